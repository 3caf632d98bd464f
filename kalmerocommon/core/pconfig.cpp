// Settings objects and their transfer through the application's profile.
#include "pconfig.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "afxapp.h"
#include "commdef.h"
#include "grid.h"
#include "str.h"

namespace {

// The number at the start of a profile text (C locale: '.' is the decimal point), passed
// through the one gate for numbers from outside. "nan" and "inf" are recognised here
// explicitly, because not every run-time library's strtod reads them.
double ParseStoredDouble(const char* text)
{
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    const char* q = (*p == '+' || *p == '-') ? p + 1 : p;
    if (_strnicmp(q, "nan", 3) == 0 || _strnicmp(q, "inf", 3) == 0)
        return NoValue;
    double value = strtod(p, NULL);  // 0 when the text holds no number
    value = SanitizeDouble(value);
    return IsNoValue(value) ? NoValue : value;
}

CString FormatDouble(double value)
{
    // A NaN or an infinity has no portable "%f" text; it is kept as the no-value.
    value = SanitizeDouble(value);
    char text[400];
    snprintf(text, sizeof(text), "%f", value);
    return CString(text);
}

CString FormatPlacement(const WINDOWPLACEMENT& p)
{
    char text[260];
    snprintf(text, sizeof(text), "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", (int)p.length, (int)p.flags, (int)p.showCmd,
             (int)p.ptMinPosition.x, (int)p.ptMinPosition.y, (int)p.ptMaxPosition.x, (int)p.ptMaxPosition.y,
             (int)p.rcNormalPosition.left, (int)p.rcNormalPosition.top, (int)p.rcNormalPosition.right,
             (int)p.rcNormalPosition.bottom);
    return CString(text);
}

// Reads up to `count` comma-separated integers; returns how many were read.
int ParseIntegers(const char* text, int* values, int count)
{
    const char* p = text;
    int n = 0;
    while (n < count) {
        char* end = NULL;
        long v = strtol(p, &end, 10);
        if (end == p)
            break;
        values[n++] = (int)v;
        p = end;
        while (*p == ' ')
            ++p;
        if (*p != ',')
            break;
        ++p;
    }
    return n;
}

}  // namespace

BOOL CConfigTransfer::TransferInt(const char* section, const char* name, int* value)
{
    CWinApp* app = AfxGetApp();
    if (app == NULL || value == NULL)
        return FALSE;
    if (direction == Save)
        return app->WriteProfileInt(section, name, *value);
    if (direction != Load)
        return FALSE;
    *value = (int)app->GetProfileInt(section, name, *value);
    return TRUE;
}

BOOL CConfigTransfer::TransferCString(const char* section, const char* name, CString* value)
{
    CWinApp* app = AfxGetApp();
    if (app == NULL || value == NULL)
        return FALSE;
    if (direction == Save)
        return app->WriteProfileString(section, name, *value);
    if (direction != Load)
        return FALSE;
    *value = app->GetProfileString(section, name, NULL);
    return TRUE;
}

BOOL CConfigTransfer::TransferString(const char* section, const char* name, char* buffer, int size)
{
    CWinApp* app = AfxGetApp();
    if (app == NULL || buffer == NULL || size <= 0)
        return FALSE;
    if (direction == Save) {
        CString text(buffer, StrLen(buffer) < size ? StrLen(buffer) : size - 1);
        return app->WriteProfileString(section, name, text);
    }
    if (direction != Load)
        return FALSE;
    CString text = app->GetProfileString(section, name, buffer);
    StrCpyN(buffer, text, size);
    return TRUE;
}

BOOL CConfigTransfer::TransferDouble(const char* section, const char* name, double* value)
{
    CWinApp* app = AfxGetApp();
    if (app == NULL || value == NULL)
        return FALSE;
    if (direction == Save)
        return app->WriteProfileString(section, name, FormatDouble(*value));
    if (direction != Load)
        return FALSE;
    CString text = app->GetProfileString(section, name, FormatDouble(*value));
    *value = ParseStoredDouble(text);
    return TRUE;
}

BOOL CConfigTransfer::TransferColor(const char* section, const char* name, COLORREF* value)
{
    CWinApp* app = AfxGetApp();
    if (app == NULL || value == NULL)
        return FALSE;
    if (direction == Save) {
        char text[64];
        snprintf(text, sizeof(text), "%d,%d,%d", (int)GetRValue(*value), (int)GetGValue(*value),
                 (int)GetBValue(*value));
        return app->WriteProfileString(section, name, text);
    }
    if (direction != Load)
        return FALSE;
    CString text = app->GetProfileString(section, name, NULL);
    if (text.IsEmpty())
        return FALSE;
    int rgb[3];
    if (ParseIntegers(text, rgb, 3) != 3)
        return FALSE;
    for (int c : rgb)
        if (c < 0 || c > 255)
            return FALSE;
    *value = (COLORREF)rgb[0] | ((COLORREF)rgb[1] << 8) | ((COLORREF)rgb[2] << 16);
    return TRUE;
}

BOOL CConfigTransfer::TransferPlacement(const char* section, const char* name, WINDOWPLACEMENT* value)
{
    CWinApp* app = AfxGetApp();
    if (app == NULL || value == NULL)
        return FALSE;
    if (direction == Save)
        return app->WriteProfileString(section, name, FormatPlacement(*value));
    if (direction != Load)
        return FALSE;
    CString text = app->GetProfileString(section, name, FormatPlacement(*value));
    int v[11];
    if (ParseIntegers(text, v, 11) == 11) {
        value->length = (UINT)v[0];
        value->flags = (UINT)v[1];
        value->showCmd = (UINT)v[2];
        value->ptMinPosition.x = v[3];
        value->ptMinPosition.y = v[4];
        value->ptMaxPosition.x = v[5];
        value->ptMaxPosition.y = v[6];
        value->rcNormalPosition.left = v[7];
        value->rcNormalPosition.top = v[8];
        value->rcNormalPosition.right = v[9];
        value->rcNormalPosition.bottom = v[10];
    }
    return FALSE;
}

BOOL CConfigTransfer::TransferGridConfig(const char* section, const char* name, CGridConfiguration* value)
{
    CWinApp* app = AfxGetApp();
    if (app == NULL || value == NULL)
        return FALSE;
    if (direction == Save) {
        BYTE* block = NULL;
        int size = 0;
        if (!value->Serialize(&block, &size))
            return FALSE;
        BOOL written = app->WriteProfileBinary(section, name, block, (UINT)size);
        free(block);
        return written;
    }
    if (direction != Load)
        return FALSE;
    LPBYTE data = NULL;
    UINT bytes = 0;
    if (!app->GetProfileBinary(section, name, &data, &bytes) || data == NULL)
        return FALSE;
    value->Empty();
    const BYTE* cursor = data;
    BOOL read = value->Read(&cursor, data + bytes) ? TRUE : FALSE;
    if (read)
        value->m_bValid = 1;
    else
        value->Empty();
    delete[] data;
    return read;
}

CPConfig::CPConfig()
    : m_nRecentFiles(0),
      m_bOpenLastJob(0),
      m_bUseJobWorkArea(0),
      m_bOfferRecentNames(0),
      m_bConfirmDelete(0),
      m_bEnterAsTab(0),
      m_bBeginner(0)
{
    memset(&m_MainWindowPlacement, 0, sizeof(m_MainWindowPlacement));
    memset(&m_WindowPlacement, 0, sizeof(m_WindowPlacement));
    memset(m_CustomColors, 0, sizeof(m_CustomColors));
}

CPConfig::~CPConfig() {}

BOOL CPConfig::Load()
{
    CConfigTransfer t(CConfigTransfer::Load);
    SetDefaults();
    Transfer(t);
    return TRUE;
}

BOOL CPConfig::Save()
{
    CConfigTransfer t(CConfigTransfer::Save);
    Transfer(t);
    return TRUE;
}
