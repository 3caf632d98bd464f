// Records every help call that goes through the class library's help seam instead of
// showing help, and answers that the help was shown. Only for tests that link the class
// library.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "afxseams.h"

namespace testkit {

struct HelpRecorder
{
    struct Call
    {
        int kind;  // afxHelpHtml or afxHelpWin
        HWND window;
        std::string file;
        UINT command;
        DWORD_PTR data;
    };
    static std::vector<Call>& Calls()
    {
        static std::vector<Call> calls;
        return calls;
    }
    static BOOL Handler(int kind, HWND window, LPCSTR file, UINT command, DWORD_PTR data)
    {
        Calls().push_back({kind, window, file ? file : "", command, data});
        return TRUE;
    }
    HelpRecorder() : m_scope(Handler) { Calls().clear(); }
    AfxHelpHandlerScope m_scope;
};

}  // namespace testkit
