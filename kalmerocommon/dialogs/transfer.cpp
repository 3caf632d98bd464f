// Value transfer between dialogs and their data.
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
