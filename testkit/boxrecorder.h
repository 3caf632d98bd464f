// Records every message box that goes through the class library's seam instead of
// showing it, and answers OK. Only for tests that link the class library.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "afxseams.h"

namespace testkit {

struct MessageBoxRecorder
{
    static std::vector<std::string>& Texts()
    {
        static std::vector<std::string> texts;
        return texts;
    }
    static int Handler(HWND, LPCSTR text, LPCSTR, UINT)
    {
        Texts().push_back(text ? text : "");
        return IDOK;
    }
    MessageBoxRecorder() : m_scope(Handler) { Texts().clear(); }
    AfxMessageBoxHandlerScope m_scope;
};

}  // namespace testkit
