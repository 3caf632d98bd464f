// Registry helpers for single values.
#include "regtransfer.h"

#include <string.h>

#include "str.h"

// ---- registry helpers -------------------------------------------------------------------

namespace {

// Opens the key of a value for reading in the hive of the mode (1 or 2).
HKEY OpenForReading(int mode, const char* root, const char* section, const char* subsection)
{
    CString path;
    MakeRegKeyPath(root, section, subsection, path);
    HKEY key = NULL;
    HKEY hive = mode == 2 ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    if (RegOpenKeyExA(hive, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return NULL;
    return key;
}

HKEY OpenForWriting(const char* root, const char* section, const char* subsection)
{
    CString path;
    MakeRegKeyPath(root, section, subsection, path);
    HKEY key = NULL;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_WRITE, NULL, &key,
                        NULL) != ERROR_SUCCESS)
        return NULL;
    return key;
}

// Reads a string value into `text`. Values of other types are refused; the stored data need
// not end with a zero (the registry does not enforce it), so the text is cut at its first
// zero and terminated here.
BOOL ReadString(int mode, const char* root, const char* section, const char* subsection,
                const char* valueName, CString& text)
{
    HKEY key = OpenForReading(mode, root, section, subsection);
    if (key == NULL)
        return FALSE;
    BOOL ok = FALSE;
    DWORD type = 0, size = 0;
    if (RegQueryValueExA(key, valueName, NULL, &type, NULL, &size) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ) && size < 0x7FFFFFF0u) {
        char* data = new char[size + 1];
        DWORD got = size;
        // A value that grew between the two calls gives ERROR_MORE_DATA and is not taken.
        if (RegQueryValueExA(key, valueName, NULL, &type, (LPBYTE)data, &got) == ERROR_SUCCESS &&
            (type == REG_SZ || type == REG_EXPAND_SZ) && got <= size) {
            data[got] = 0;
            text = data;  // stops at the first zero
            ok = TRUE;
        }
        delete[] data;
    }
    RegCloseKey(key);
    return ok;
}

BOOL WriteValue(const char* root, const char* section, const char* subsection, const char* valueName,
                DWORD type, const BYTE* data, DWORD size)
{
    HKEY key = OpenForWriting(root, section, subsection);
    if (key == NULL)
        return FALSE;
    BOOL ok = RegSetValueExA(key, valueName, 0, type, data, size) == ERROR_SUCCESS;
    RegCloseKey(key);
    return ok;
}

}  // namespace

void MakeRegKeyPath(const char* root, const char* section, const char* subsection, CString& path)
{
    path = "Software\\";
    path += root ? root : "";
    if (section && *section) {
        path += "\\";
        path += section;
    }
    if (subsection && *subsection) {
        path += "\\";
        path += subsection;
    }
}

BOOL RegKeyExists(HKEY hive, const char* subKey)
{
    HKEY key = NULL;
    if (RegOpenKeyExA(hive, subKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return FALSE;
    RegCloseKey(key);
    return TRUE;
}

BOOL RegTransferCString(int mode, const char* root, const char* section, const char* subsection,
                        const char* valueName, CString* value)
{
    if (value == NULL)
        return FALSE;
    if (mode == 0) {
        const char* text = *value;
        return WriteValue(root, section, subsection, valueName, REG_SZ, (const BYTE*)text,
                          (DWORD)strlen(text) + 1);
    }
    if (mode != 1 && mode != 2)
        return FALSE;
    CString text;
    if (!ReadString(mode, root, section, subsection, valueName, text))
        return FALSE;
    *value = text;
    return TRUE;
}

BOOL RegTransferString(int mode, const char* root, const char* section, const char* subsection,
                       const char* valueName, char* buffer, int size)
{
    if (buffer == NULL)
        return FALSE;
    if (mode == 0) {
        // The buffer's text, never more than the buffer holds.
        int length = 0;
        while (length < size && buffer[length] != 0)
            ++length;
        CString text(buffer, length);
        return WriteValue(root, section, subsection, valueName, REG_SZ, (const BYTE*)(const char*)text,
                          (DWORD)length + 1);
    }
    if ((mode != 1 && mode != 2) || size <= 0)
        return FALSE;
    CString text;
    if (!ReadString(mode, root, section, subsection, valueName, text))
        return FALSE;
    StrCpyN(buffer, text, size);
    return TRUE;
}

BOOL RegTransferDword(int mode, const char* root, const char* section, const char* subsection,
                      const char* valueName, void* value)
{
    if (value == NULL)
        return FALSE;
    if (mode == 0)
        return WriteValue(root, section, subsection, valueName, REG_DWORD, (const BYTE*)value, sizeof(DWORD));
    if (mode != 1 && mode != 2)
        return FALSE;
    HKEY key = OpenForReading(mode, root, section, subsection);
    if (key == NULL)
        return FALSE;
    BOOL ok = FALSE;
    DWORD type = 0, size = 0;
    if (RegQueryValueExA(key, valueName, NULL, &type, NULL, &size) == ERROR_SUCCESS && type == REG_DWORD &&
        size == sizeof(DWORD)) {
        DWORD data = 0;
        size = sizeof(data);
        if (RegQueryValueExA(key, valueName, NULL, &type, (LPBYTE)&data, &size) == ERROR_SUCCESS &&
            type == REG_DWORD && size == sizeof(DWORD)) {
            memcpy(value, &data, sizeof(data));
            ok = TRUE;
        }
    }
    RegCloseKey(key);
    return ok;
}
