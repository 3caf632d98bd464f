// The command target and the application object.
//
// This part has no windows: the application object holds the program's names, its
// start and end (InitInstance/ExitInstance) and the profile (settings in the registry).
// The window classes extend CCmdTarget and CWinApp with message maps, the message
// loop and the main window.
#pragma once
#include "afxobject.h"
#include "afxstr.h"

class CLASSLIB_API CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() {}
    virtual ~CCmdTarget() {}
};

class CLASSLIB_API CWinApp : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinApp)
public:
    // The one application object of the process; the name may be set later through
    // m_pszAppName (a string on the C run-time heap, freed by the application object).
    explicit CWinApp(LPCSTR lpszAppName = NULL);
    virtual ~CWinApp();

    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // Runs the program after a successful InitInstance; returns the exit code. Without
    // windows there is nothing to run, so it ends the instance at once.
    virtual int Run();
    // Every AfxMessageBox of the application comes here.
    virtual int DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt);

    // Profile: with a registry key the settings live in the current user's hive under
    // Software\<registry key>\<application name>\<section>; without one in the INI file
    // m_pszProfileName.
    void SetRegistryKey(LPCSTR lpszRegistryKey);
    // The key is a string resource of the calling module.
    void SetRegistryKey(UINT nIDRegistryKey)
    {
        CString key;
        key.LoadString(nIDRegistryKey);
        SetRegistryKey(key);
    }

    UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);
    CString GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault = NULL);
    // A null entry removes the whole section; a null value removes the entry.
    BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue);
    // *ppData is allocated with new[]; the caller frees it with delete[].
    BOOL GetProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE* ppData, UINT* pBytes);
    BOOL WriteProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE pData, UINT nBytes);

    // The keys Software\<registry key>\<application name> and its section; the caller
    // closes them. Null when there is no registry key or the key cannot be opened.
    HKEY GetAppRegistryKey(BOOL bCreate = TRUE);
    HKEY GetSectionKey(LPCSTR lpszSection, BOOL bCreate = TRUE);

    HINSTANCE m_hInstance;
    LPSTR m_lpCmdLine;
    int m_nCmdShow;
    LPCSTR m_pszAppName;       // the application's name (caption of its message boxes)
    LPCSTR m_pszRegistryKey;   // root of the profile in the registry
    LPCSTR m_pszProfileName;   // profile name: the application's name, or the INI file
    LPCSTR m_pszExeName;       // the executable's name without folder and extension
    LPCSTR m_pszHelpFilePath;
};

// The application object of the process (the program's); null before it is made.
CLASSLIB_API CWinApp* AfxGetApp();
CLASSLIB_API LPCSTR AfxGetAppName();

// The program's start: fills the application object, runs InitInstance and Run, and
// ends with ExitInstance. Returns the exit code.
CLASSLIB_API int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
