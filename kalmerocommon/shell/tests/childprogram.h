// A program of the suite started by a test as the user would start it (a command line under
// Wine), watched through its top-level windows and ended by messages.
#pragma once
#include <windows.h>

#include <string>

#include "windriver.h"

namespace shelltest {

class ChildProgram
{
public:
    ~ChildProgram() { Kill(); }

    // exe: a path relative to the tests folder's parent ("Vamu\\Vamu.exe").
    bool Start(const char* exe, const std::string& arguments)
    {
        char self[MAX_PATH];
        GetModuleFileNameA(nullptr, self, MAX_PATH);
        std::string root(self);
        root = root.substr(0, root.rfind('\\'));
        root = root.substr(0, root.rfind('\\') + 1);
        std::string path = root + exe;
        std::string command = "\"" + path + "\"";
        if (!arguments.empty()) command += " " + arguments;
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        std::string folder = path.substr(0, path.rfind('\\'));
        return CreateProcessA(path.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si,
                              &m_info) != 0;
    }

    // A visible top-level window of the program of the class (null: any) whose caption is
    // `caption` (null: any); null after the timeout.
    HWND WaitWindow(const char* className, const char* caption, DWORD timeoutMs = 30000)
    {
        HWND found = nullptr;
        testkit::WaitFor(
            [&] {
                found = Find(className, caption);
                return found != nullptr;
            },
            timeoutMs);
        return found;
    }

    struct FindData
    {
        DWORD pid;
        const char* className;
        const char* caption;
        HWND found;
    };
    static BOOL CALLBACK FindProc(HWND h, LPARAM l)
    {
        FindData* d = (FindData*)l;
        DWORD pid = 0;
        GetWindowThreadProcessId(h, &pid);
        if (pid != d->pid || !IsWindowVisible(h)) return TRUE;
        char text[256] = "", cls[64] = "";
        GetWindowTextA(h, text, sizeof text);
        GetClassNameA(h, cls, sizeof cls);
        if (d->className && strcmp(cls, d->className) != 0) return TRUE;
        if (d->caption && strcmp(text, d->caption) != 0) return TRUE;
        d->found = h;
        return FALSE;
    }
    HWND Find(const char* className, const char* caption)
    {
        FindData d = {m_info.dwProcessId, className, caption, nullptr};
        EnumWindows(FindProc, (LPARAM)&d);
        return d.found;
    }

    // The texts of the static controls of a message box.
    static std::string BoxText(HWND box)
    {
        std::string all;
        for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            char cls[32] = "";
            GetClassNameA(c, cls, sizeof cls);
            if (_stricmp(cls, "Static") == 0) all += testkit::GetText(c);
        }
        return all;
    }

    bool WaitExit(DWORD timeoutMs = 30000)
    {
        if (m_info.hProcess == nullptr) return true;
        DWORD start = GetTickCount();
        while (WaitForSingleObject(m_info.hProcess, 50) == WAIT_TIMEOUT) {
            testkit::PumpPending();
            if (GetTickCount() - start > timeoutMs) return false;
        }
        return true;
    }

    void Kill()
    {
        if (m_info.hProcess) {
            if (WaitForSingleObject(m_info.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(m_info.hProcess, 1);
            CloseHandle(m_info.hProcess);
            CloseHandle(m_info.hThread);
        }
        m_info = PROCESS_INFORMATION();
    }

    PROCESS_INFORMATION m_info = {};
};

// A registry value for the life of a scope (null: absent); the previous value comes back.
class RegValueScope
{
public:
    RegValueScope(HKEY hive, const char* key, const char* name, const char* value)
        : m_hive(hive), m_key(key), m_name(name)
    {
        HKEY k;
        if (RegOpenKeyExA(hive, key, 0, KEY_READ, &k) == ERROR_SUCCESS) {
            char buffer[1024];
            DWORD size = sizeof buffer, type = 0;
            if (RegQueryValueExA(k, name, nullptr, &type, (BYTE*)buffer, &size) == ERROR_SUCCESS && type == REG_SZ) {
                m_had = true;
                m_previous.assign(buffer, size ? size - 1 : 0);
            }
            RegCloseKey(k);
        }
        Set(value);
    }
    ~RegValueScope() { Set(m_had ? m_previous.c_str() : nullptr); }

private:
    void Set(const char* value)
    {
        HKEY k;
        if (RegCreateKeyExA(m_hive, m_key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr) != ERROR_SUCCESS)
            return;
        if (value)
            RegSetValueExA(k, m_name.c_str(), 0, REG_SZ, (const BYTE*)value, (DWORD)strlen(value) + 1);
        else
            RegDeleteValueA(k, m_name.c_str());
        RegCloseKey(k);
    }
    HKEY m_hive;
    std::string m_key, m_name, m_previous;
    bool m_had = false;
};

}  // namespace shelltest
