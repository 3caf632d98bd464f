// Value transfer between dialogs and their data, and the registry helpers.
#include "transfer.h"

#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "afxseams.h"
#include "commdef.h"
#include "str.h"
#include "trace.h"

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

// ---- dialog value transfer --------------------------------------------------------------

// ---- dialog value transfer --------------------------------------------------------------

char* FormatDialogDouble(double value, const char* format, char* buffer, int size)
{
    if (buffer == NULL || size <= 0)
        return buffer;
    buffer[0] = '\0';
    if (isnan(value) || IsNoValue(value) || format == NULL)
        return buffer;
    snprintf(buffer, size, format, value);
    char* point = strchr(buffer, '.');
    if (point != NULL)
        *point = DialogDecimalSeparator;
    return buffer;
}

double ParseDialogDouble(const char* text)
{
    char buffer[64];
    StrCpyN(buffer, text ? text : "", sizeof buffer);
    // Blanks at both ends (spaces, tabs, line breaks) do not count.
    char* begin = buffer;
    while (*begin != '\0' && (unsigned char)*begin <= ' ')
        ++begin;
    char* end = begin + strlen(begin);
    while (end > begin && (unsigned char)end[-1] <= ' ')
        *--end = '\0';
    if (*begin == '\0')
        return NoValue;
    char* comma = strchr(begin, DialogDecimalSeparator);
    if (comma != NULL)
        *comma = '.';
    double value;
    if (sscanf(begin, "%lf", &value) != 1)
        return NoValue;
    return SanitizeDouble(value);
}

CTransfer::CTransfer(int direction_, HWND dialogWnd_)
    : failId(INT_MAX), direction(direction_), dialogWnd(dialogWnd_), notifyWnd(NULL), notifyMsg(0), notifyParam(0),
      silent(FALSE)
{
}

BOOL CTransfer::GetControl(HWND* control, int id, BOOL force)
{
    if (!force && failId != INT_MAX)
        return FALSE;
    HWND h = ::GetDlgItem(dialogWnd, id);
    if (h != NULL) {
        if (control != NULL)
            *control = h;
        return TRUE;
    }
    failId = id;
    return FALSE;
}

void CTransfer::Check(int id, int* value)
{
    HWND h;
    if (!GetControl(&h, id, FALSE))
        return;
    if (direction == 0)
        ::SendMessageA(h, BM_SETCHECK, (WPARAM)*value, 0);
    else
        *value = (int)::SendMessageA(h, BM_GETCHECK, 0, 0);
}

void CTransfer::Radio(int id, int buttonValue, int* value)
{
    HWND h;
    if (!GetControl(&h, id, FALSE))
        return;
    if (direction == 0)
        ::SendMessageA(h, BM_SETCHECK, *value == buttonValue ? BST_CHECKED : BST_UNCHECKED, 0);
    else if (::SendMessageA(h, BM_GETCHECK, 0, 0) == BST_CHECKED)
        *value = buttonValue;
}

namespace {

void SetFieldText(HWND h, int limit, const char* text, BOOL select)
{
    ::SendMessageA(h, EM_LIMITTEXT, (WPARAM)limit, 0);
    ::SendMessageA(h, WM_SETTEXT, 0, (LPARAM)text);
    if (select)
        ::SendMessageA(h, EM_SETSEL, 0, -1);
}

// The leading decimal number of a text, 0 when there is none; numbers beyond an int are
// held at its limits.
int LeadingInt(const char* text)
{
    long long v = strtoll(text, NULL, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return (int)v;
}

int ReadInt(HWND h)
{
    char text[16];
    ::GetWindowTextA(h, text, sizeof text);
    return LeadingInt(text);
}

double ReadDouble(HWND h)
{
    char text[32];
    ::GetWindowTextA(h, text, sizeof text);
    return ParseDialogDouble(text);
}

}  // namespace

void CTransfer::TextInt(int id, int* value, BOOL select)
{
    HWND h;
    if (!GetControl(&h, id, FALSE))
        return;
    if (direction == 0) {
        char text[16];
        snprintf(text, sizeof text, "%d", *value);
        SetFieldText(h, 15, text, select);
    } else {
        *value = ReadInt(h);
    }
}

void CTransfer::TextDouble(int id, double* value, const char* format, BOOL select)
{
    HWND h;
    if (!GetControl(&h, id, FALSE))
        return;
    if (direction == 0) {
        char text[40];
        FormatDialogDouble(*value, format, text, sizeof text);
        SetFieldText(h, 30, text, select);
    } else {
        *value = ReadDouble(h);
    }
}

void CTransfer::Text(int id, char* buffer, int size, BOOL select)
{
    HWND h;
    if (!GetControl(&h, id, FALSE)) {
        TRACE_INFO("Control s ctrlID " << id << " neni v dialogu");
        return;
    }
    if (buffer == NULL || size <= 0)
        return;
    if (direction == 0) {
        SetFieldText(h, size - 1, buffer, select);
    } else {
        buffer[0] = '\0';
        ::SendMessageA(h, WM_GETTEXT, (WPARAM)size, (LPARAM)buffer);
        buffer[size - 1] = '\0';
    }
}

void CTransfer::TextCString(int id, CString* text, int maxLength, BOOL select)
{
    if (text == NULL || maxLength <= 0)
        return;
    if (direction == 0) {
        HWND h;
        if (!GetControl(&h, id, FALSE)) {
            TRACE_INFO("Control s ctrlID " << id << " neni v dialogu");
            return;
        }
        SetFieldText(h, maxLength - 1, *text, select);
    } else {
        char* buffer = text->GetBuffer(maxLength);
        buffer[0] = '\0';
        Text(id, buffer, maxLength, select);
        text->ReleaseBuffer();
    }
}

void CTransfer::RangeFailure(int id, const char* text)
{
    if (notifyWnd != NULL && !silent)
        ::SendMessageA(notifyWnd, notifyMsg, notifyParam, 0);
    if (!silent)
        AfxMessageBox(text, MB_OK);
    failId = id;
}

void CTransfer::RangeInt(int id, int min, int max)
{
    HWND h;
    if (direction != 1 || !GetControl(&h, id, FALSE))
        return;
    int value = ReadInt(h);
    if (value >= min && value <= max)
        return;
    char text[128];
    snprintf(text, sizeof text, "Hodnota musí být v rozsahu %d až %d", min, max);
    RangeFailure(id, text);
}

void CTransfer::RangeDouble(int id, double min, double max, const char* format)
{
    HWND h;
    if (direction != 1 || !GetControl(&h, id, FALSE))
        return;
    double value = ReadDouble(h);
    if (!IsNoValue(value) && value >= min && value <= max)
        return;
    char low[24], high[24], text[128];
    FormatDialogDouble(min, format, low, sizeof low);
    FormatDialogDouble(max, format, high, sizeof high);
    snprintf(text, sizeof text, "Hodnota musí být v rozsahu %s až %s", low, high);
    RangeFailure(id, text);
}
