// Helpers shared by the tests of paths, registry helpers and settings.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "afxseams.h"

namespace pathstest {

// Root name of the test's own registry keys (Software\<root> of the current user, and of the
// local machine for the helpers that read it).
constexpr const char* kRoot = "KalmeroZkouska10";

// Records every message box and answers with a scripted answer (IDOK when none is left).
struct BoxRecorder
{
    struct Box
    {
        std::string text, caption;
        UINT type;
    };
    std::vector<Box> boxes;
    std::vector<int> answers;

    BoxRecorder() : scope(Handler) { Current() = this; }
    ~BoxRecorder() { Current() = nullptr; }

    static BoxRecorder*& Current()
    {
        static BoxRecorder* current = nullptr;
        return current;
    }
    static int Handler(HWND, LPCSTR text, LPCSTR caption, UINT type)
    {
        BoxRecorder* r = Current();
        if (!r)
            return IDCANCEL;
        r->boxes.push_back({text ? text : "", caption ? caption : "", type});
        if (r->answers.empty())
            return IDOK;
        int answer = r->answers.front();
        r->answers.erase(r->answers.begin());
        return answer;
    }

private:
    AfxMessageBoxHandlerScope scope;
};

// A fresh folder of the test under the temporary folder (emptied first).
std::string FreshFolder(const char* name);
// Removes a folder with everything in it.
void RemoveTree(const std::string& folder);
// Writes a file with the given bytes.
void WriteFileBytes(const std::string& path, const std::string& bytes);
// Removes the test's registry keys from both hives.
void RemoveTestKeys();

}  // namespace pathstest
