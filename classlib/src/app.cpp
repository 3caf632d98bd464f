// The application object: names, start and end, profile, message boxes.
#include "afxapp.h"
#include "afxmodule.h"
#include "afxseams.h"
#include <stdlib.h>
#include <string.h>
#include <stdio.h>

namespace {

CWinApp* theApp = NULL;

LPSTR Dup(LPCSTR s) { return s ? _strdup(s) : NULL; }

void Replace(LPCSTR& field, LPCSTR value)
{
    free(const_cast<LPSTR>(field));
    field = Dup(value);
}

}  // namespace

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

CWinApp::CWinApp(LPCSTR lpszAppName)
    : m_hInstance(NULL),
      m_lpCmdLine(NULL),
      m_nCmdShow(SW_SHOWNORMAL),
      m_pszAppName(Dup(lpszAppName)),
      m_pszRegistryKey(NULL),
      m_pszProfileName(NULL),
      m_pszExeName(NULL),
      m_pszHelpFilePath(NULL),
      m_pMainWnd(NULL),
      m_nExitCode(0),
      m_hAccelTable(NULL),
      m_pRecentFileList(NULL),
      m_bShellOpen(FALSE),
      m_msgCur(),
      m_ptLastMouse(),
      m_nLastMouseMsg(0)
{
    theApp = this;
}

CWinApp::~CWinApp()
{
    Replace(m_pszAppName, NULL);
    Replace(m_pszRegistryKey, NULL);
    Replace(m_pszProfileName, NULL);
    Replace(m_pszExeName, NULL);
    Replace(m_pszHelpFilePath, NULL);
    delete m_pRecentFileList;
    m_pRecentFileList = NULL;
    if (theApp == this)
        theApp = NULL;
}

CWinApp* AfxGetApp() { return theApp; }

LPCSTR AfxGetAppName() { return theApp && theApp->m_pszAppName ? theApp->m_pszAppName : ""; }

BOOL CWinApp::InitApplication() { return TRUE; }

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }


int CWinApp::DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT)
{
    return AfxShowMessageBox(GetActiveWindow(), lpszPrompt, m_pszAppName, nType);
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int nCmdShow)
{
    CWinApp* app = AfxGetApp();
    if (app == NULL)
        return -1;
    app->m_hInstance = hInstance;
    app->m_lpCmdLine = lpCmdLine;
    app->m_nCmdShow = nCmdShow;

    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(hInstance, path, MAX_PATH);
    if (n > 0 && n < MAX_PATH) {
        char* name = strrchr(path, '\\');
        name = name ? name + 1 : path;
        char* dot = strrchr(name, '.');
        if (dot)
            *dot = '\0';
        Replace(app->m_pszExeName, name);
        if (app->m_pszAppName == NULL)
            Replace(app->m_pszAppName, name);
    }
    if (app->m_pszProfileName == NULL && app->m_pszAppName != NULL) {
        CString ini(app->m_pszAppName);
        ini += ".INI";
        Replace(app->m_pszProfileName, ini);
    }

    if (!app->InitApplication() || !app->InitInstance())
        return app->ExitInstance();
    return app->Run();
}

// --- message boxes ---------------------------------------------------------------------

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp)
{
    if (CWinApp* app = AfxGetApp())
        return app->DoMessageBox(lpszText, nType, nIDHelp);
    char name[MAX_PATH] = "";
    GetModuleFileNameA(NULL, name, MAX_PATH);
    char* caption = strrchr(name, '\\');
    return AfxShowMessageBox(GetActiveWindow(), lpszText, caption ? caption + 1 : name, nType);
}

int AfxMessageBoxFrom(HINSTANCE hModule, UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    text.LoadStringFrom(hModule, nIDPrompt);
    if (nIDHelp == (UINT)-1)
        nIDHelp = nIDPrompt;
    return AfxMessageBox(text, nType, nIDHelp);
}

// --- profile ------------------------------------------------------------------------------

void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey)
{
    Replace(m_pszRegistryKey, lpszRegistryKey);
    // From now on the profile is named after the application, not an INI file.
    Replace(m_pszProfileName, m_pszAppName);
}

HKEY CWinApp::GetAppRegistryKey(BOOL bCreate)
{
    LPCSTR app = m_pszProfileName ? m_pszProfileName : m_pszAppName;
    if (m_pszRegistryKey == NULL || app == NULL)
        return NULL;
    CString path("Software\\");
    path += m_pszRegistryKey;
    path += "\\";
    path += app;
    HKEY key = NULL;
    LONG rc = bCreate ? RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, NULL, REG_OPTION_NON_VOLATILE,
                                        KEY_READ | KEY_WRITE, NULL, &key, NULL)
                      : RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &key);
    return rc == ERROR_SUCCESS ? key : NULL;
}

HKEY CWinApp::GetSectionKey(LPCSTR lpszSection, BOOL bCreate)
{
    if (lpszSection == NULL)
        return NULL;
    HKEY app = GetAppRegistryKey(bCreate);
    if (app == NULL)
        return NULL;
    HKEY key = NULL;
    LONG rc = bCreate ? RegCreateKeyExA(app, lpszSection, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                                        NULL, &key, NULL)
                      : RegOpenKeyExA(app, lpszSection, 0, KEY_READ, &key);
    RegCloseKey(app);
    return rc == ERROR_SUCCESS ? key : NULL;
}

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault)
{
    if (m_pszRegistryKey == NULL)
        return GetPrivateProfileIntA(lpszSection, lpszEntry, nDefault, m_pszProfileName);
    HKEY key = GetSectionKey(lpszSection, FALSE);
    if (key == NULL)
        return nDefault;
    DWORD type = 0, value = 0, size = sizeof value;
    LONG rc = RegQueryValueExA(key, lpszEntry, NULL, &type, reinterpret_cast<LPBYTE>(&value), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value)
        return nDefault;
    return value;
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue)
{
    if (m_pszRegistryKey == NULL) {
        char text[16];
        snprintf(text, sizeof text, "%d", nValue);
        return WritePrivateProfileStringA(lpszSection, lpszEntry, text, m_pszProfileName);
    }
    HKEY key = GetSectionKey(lpszSection, TRUE);
    if (key == NULL)
        return FALSE;
    DWORD value = (DWORD)nValue;
    LONG rc = RegSetValueExA(key, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault)
{
    if (m_pszRegistryKey == NULL) {
        CString value;
        for (int size = 256;; size *= 2) {
            DWORD n = GetPrivateProfileStringA(lpszSection, lpszEntry, lpszDefault ? lpszDefault : "",
                                               value.GetBuffer(size), size, m_pszProfileName);
            value.ReleaseBuffer(n);
            if ((int)n < size - 2 || size > (1 << 20))
                return value;
        }
    }
    CString value(lpszDefault);
    HKEY key = GetSectionKey(lpszSection, FALSE);
    if (key == NULL)
        return value;
    DWORD type = 0, size = 0;
    if (RegQueryValueExA(key, lpszEntry, NULL, &type, NULL, &size) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ)) {
        CString text;
        LPSTR buf = text.GetBuffer(size + 1);
        DWORD got = size;
        if (RegQueryValueExA(key, lpszEntry, NULL, &type, reinterpret_cast<LPBYTE>(buf), &got) == ERROR_SUCCESS) {
            buf[got < size ? got : size] = '\0';  // a stored value may lack its zero
            text.ReleaseBuffer();
            value = text;
        }
    }
    RegCloseKey(key);
    return value;
}

BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue)
{
    if (m_pszRegistryKey == NULL)
        return WritePrivateProfileStringA(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
    if (lpszEntry == NULL || lpszValue == NULL) {
        // Removing: nothing is created on the way.
        HKEY app = GetAppRegistryKey(FALSE);
        if (app == NULL)
            return FALSE;
        LONG rc;
        if (lpszEntry == NULL) {
            rc = RegDeleteKeyA(app, lpszSection);
        } else {
            HKEY key = NULL;
            rc = RegOpenKeyExA(app, lpszSection, 0, KEY_SET_VALUE, &key);
            if (rc == ERROR_SUCCESS) {
                rc = RegDeleteValueA(key, lpszEntry);
                RegCloseKey(key);
            }
        }
        RegCloseKey(app);
        return rc == ERROR_SUCCESS;
    }
    HKEY key = GetSectionKey(lpszSection, TRUE);
    if (key == NULL)
        return FALSE;
    LONG rc = RegSetValueExA(key, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                             (DWORD)strlen(lpszValue) + 1);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

BOOL CWinApp::GetProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE* ppData, UINT* pBytes)
{
    if (ppData == NULL || pBytes == NULL)
        return FALSE;
    *ppData = NULL;
    *pBytes = 0;
    if (m_pszRegistryKey == NULL) {
        // In an INI file the bytes are kept as two hexadecimal digits each.
        CString text = GetProfileString(lpszSection, lpszEntry, NULL);
        int n = text.GetLength() / 2;
        if (n == 0)
            return FALSE;
        LPBYTE data = new BYTE[n];
        for (int i = 0; i < n; ++i) {
            char pair[3] = {text[2 * i], text[2 * i + 1], 0};
            data[i] = (BYTE)strtoul(pair, NULL, 16);
        }
        *ppData = data;
        *pBytes = n;
        return TRUE;
    }
    HKEY key = GetSectionKey(lpszSection, FALSE);
    if (key == NULL)
        return FALSE;
    DWORD type = 0, size = 0;
    BOOL ok = FALSE;
    if (RegQueryValueExA(key, lpszEntry, NULL, &type, NULL, &size) == ERROR_SUCCESS && type == REG_BINARY &&
        size > 0) {
        LPBYTE data = new BYTE[size];
        DWORD got = size;
        if (RegQueryValueExA(key, lpszEntry, NULL, &type, data, &got) == ERROR_SUCCESS && got == size) {
            *ppData = data;
            *pBytes = size;
            ok = TRUE;
        } else {
            delete[] data;
        }
    }
    RegCloseKey(key);
    return ok;
}

BOOL CWinApp::WriteProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE pData, UINT nBytes)
{
    if (m_pszRegistryKey == NULL) {
        CString text;
        LPSTR p = text.GetBuffer(nBytes * 2 + 1);
        for (UINT i = 0; i < nBytes; ++i)
            snprintf(p + 2 * i, 3, "%02X", pData[i]);
        text.ReleaseBuffer(nBytes * 2);
        return WriteProfileString(lpszSection, lpszEntry, text);
    }
    HKEY key = GetSectionKey(lpszSection, TRUE);
    if (key == NULL)
        return FALSE;
    LONG rc = RegSetValueExA(key, lpszEntry, 0, REG_BINARY, pData, nBytes);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}
