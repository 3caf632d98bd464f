// Helpers of the shell's tests and of the programs' shell tests: message boxes answered from
// a script and recorded, files read and written whole, a registry root of the tests removed.
#pragma once
#include <windows.h>

#include <deque>
#include <stdio.h>
#include <string>
#include <vector>

#include "afxseams.h"

namespace shelltest {

// Records every box and answers from the script (IDOK when the script is empty).
struct Boxes
{
    static std::vector<std::string>& Texts()
    {
        static std::vector<std::string> t;
        return t;
    }
    static std::deque<int>& Answers()
    {
        static std::deque<int> a;
        return a;
    }
    static int Handler(HWND, LPCSTR text, LPCSTR, UINT)
    {
        Texts().push_back(text ? text : "");
        if (Answers().empty()) return IDOK;
        int answer = Answers().front();
        Answers().pop_front();
        return answer;
    }
    Boxes() : scope(Handler)
    {
        Texts().clear();
        Answers().clear();
    }
    AfxMessageBoxHandlerScope scope;
};

inline bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

inline std::string ReadBytes(const std::string& path)
{
    std::string bytes;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return bytes;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    fclose(f);
    return bytes;
}

inline bool WriteBytes(const std::string& path, const std::string& bytes)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return fclose(f) == 0 && ok;
}

// Removes Software\<root> of the current user with everything below it.
inline void DeleteRegistryRoot(const char* root)
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
        RegDeleteTreeA(key, root);
        RegCloseKey(key);
    }
}

}  // namespace shelltest
