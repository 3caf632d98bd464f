// The command target and the application object.
//
// This part has no windows: the application object holds the program's names, its
// start and end (InitInstance/ExitInstance) and the profile (settings in the registry).
// The window classes extend CCmdTarget and CWinApp with message maps, the message
// loop and the main window.
#pragma once
#include "afxobject.h"
#include "afxstr.h"

class CCmdTarget;
class CCmdUI;
class CWnd;
struct AFX_MSGMAP_ENTRY;

// One entry of a message map. The macros of afxmsg.h make each entry with its own small
// dispatch function, which unpacks the parameters and calls the handler with its own
// signature, so the table needs no list of signatures. pfn answers TRUE when the message
// was handled and leaves the result in *pResult.
typedef BOOL (*AFX_DISPATCH)(CCmdTarget* pTarget, const AFX_MSGMAP_ENTRY* pEntry, UINT nMsg,
                             WPARAM wParam, LPARAM lParam, LRESULT* pResult);
struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;   // the message (a reflected one: WM_REFLECT_BASE + message); 0 ends the table
    UINT nCode;      // notification code for WM_COMMAND and WM_NOTIFY
    UINT nID;        // first control or command identifier
    UINT nLastID;    // last one (a range); equal to nID for one identifier
    AFX_DISPATCH pfn;
};
struct AFX_MSGMAP
{
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// What OnCmdMsg is asked for: a command (CN_COMMAND), a control notification of
// WM_COMMAND (its code), a notification of WM_NOTIFY (AFX_NOTIFY_CODE of its code, pExtra
// an AFX_NOTIFY) or the update of a command (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI).
enum { CN_COMMAND = 0, CN_UPDATE_COMMAND_UI = -1 };
struct AFX_NOTIFY
{
    LRESULT* pResult;
    NMHDR* pNMHDR;
};
// A WM_NOTIFY code as OnCmdMsg gets it: the code in the low word, WM_NOTIFY in the high
// word, so that no notification code can be taken for a command or an update.
#define AFX_NOTIFY_CODE(code) ((int)MAKELONG((WORD)(code), WM_NOTIFY))
#define AFX_IS_NOTIFY_CODE(nCode) (HIWORD((UINT)(nCode)) == WM_NOTIFY)
// pHandlerInfo of OnCmdMsg: only asks whether a target has a handler (it is not called);
// the target that has it is filled in.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget;
};

class CLASSLIB_API CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() {}
    virtual ~CCmdTarget() {}

    // Routes a command (nCode CN_COMMAND), an update (CN_UPDATE_COMMAND_UI) or a control
    // notification (nCode = BN_CLICKED, EN_CHANGE, ...; for WM_NOTIFY AFX_NOTIFY_CODE of the
    // NMHDR code and pExtra an AFX_NOTIFY) through the message map. TRUE when an entry
    // took it. With pHandlerInfo it only answers whether there is an entry.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);
    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_MSGMAP* GetThisMessageMap();

    // Finds the entry for the message (and code and identifier) in the map chain,
    // the most derived class first; null when none.
    static const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* pMap, UINT nMsg, UINT nCode, UINT nID);
};

// The recently used files of the File menu (at most nSize paths, the newest first), kept in
// the profile section "Recent File List" as "File1", "File2", ...
class CLASSLIB_API CRecentFileList
{
public:
    CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize);
    ~CRecentFileList();
    int GetSize() const { return m_nSize; }
    // The path at nIndex; empty when there is none.
    CString& operator[](int nIndex) { return m_arrNames[nIndex]; }
    // Puts the path at the top (a path already listed, compared without case, moves there).
    void Add(LPCSTR lpszPathName);
    void Remove(int nIndex);
    void ReadList();
    void WriteList();
    // The menu items nStart.. of the menu that holds pCmdUI's item show the paths as
    // "&1 path"; without any path the one item shows its text and is disabled.
    void UpdateMenu(CCmdUI* pCmdUI);

    UINT m_nStart;
    CString m_strSectionName;
    CString m_strEntryFormat;
    CString m_strOriginal;  // the menu item's text while the list is empty
    int m_nSize;
    CString* m_arrNames;

    CRecentFileList(const CRecentFileList&) = delete;
    CRecentFileList& operator=(const CRecentFileList&) = delete;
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
    // Runs the program after a successful InitInstance; returns the exit code. With a
    // main window (m_pMainWnd) the message loop runs until WM_QUIT, then ExitInstance;
    // without one there is nothing to run and the instance ends at once.
    virtual int Run();
    // Idle work between messages; lCount counts the calls since the last message.
    // TRUE asks for more idle time.
    virtual BOOL OnIdle(LONG lCount);
    // Offers a message to the windows from the target up to the main window, then to the
    // application; TRUE when one of them took it (it is not dispatched then).
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Gets and dispatches one message; FALSE at WM_QUIT.
    virtual BOOL PumpMessage();
    // Messages that do not start a new idle period (mouse moves that did not move, the
    // caret blink timer).
    virtual BOOL IsIdleMessage(MSG* pMsg);
    // Opens a file the shell, a drop or DDE handed over; TRUE when the request was handled.
    // The base has no documents and answers FALSE.
    virtual BOOL OpenDocumentFile(LPCSTR lpszFileName);
    // A DDE execute string of the shell: [open("path")] ends in OpenDocumentFile. TRUE when
    // the command was understood.
    virtual BOOL OnDDECommand(LPSTR lpszCommand);
    // Adds the path to the recently used files (nothing without LoadStdProfileSettings).
    virtual void AddToRecentFileList(LPCSTR lpszPathName);
    // Reads the recently used files (nMaxMRU of them) from the profile; the list is written
    // back by SaveStdProfileSettings and by every change of it.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    // The main window answers the shell's DDE conversation (topic "system", service the
    // executable's name) from now on.
    void EnableShellOpen() { m_bShellOpen = TRUE; }
    // Handler of the recently used files' menu item (ID_FILE_MRU_FILE1).
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    // Every AfxMessageBox of the application comes here.
    virtual int DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt);
    // The exit command (ID_APP_EXIT): closes the main window.
    void OnAppExit();
    // Help from the program's help file (m_pszHelpFilePath) for the main window, through the
    // help seam (afxseams.h): HTML help with an HH_ command (0x000F: HH_HELP_CONTEXT, dwData
    // the context), or the old WinHelp with a HELP_ command.
    void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F);
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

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
    CWnd* m_pMainWnd;          // the main window: the message loop ends when it is gone
    int m_nExitCode;           // wParam of WM_QUIT
    // Keys of the whole program: after the windows let a key pass, this table turns it
    // into a command of the main window. Null: none. The application does not own it.
    HACCEL m_hAccelTable;
    CRecentFileList* m_pRecentFileList;  // null until LoadStdProfileSettings
    BOOL m_bShellOpen;

private:
    MSG m_msgCur;
    POINT m_ptLastMouse;
    UINT m_nLastMouseMsg;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const override;
};

// Offers the message to the windows from its target up through the parents (each
// CWnd::PreTranslateMessage) up to and including pStop; TRUE when one took it.
CLASSLIB_API BOOL AfxPreTranslateMessage(MSG* pMsg, HWND hWndStop);

// OLE for the process (OleInitialize); FALSE when it cannot be had.
CLASSLIB_API BOOL AfxOleInit();
// Containment of OLE controls: the suite's dialogs hold none, so there is nothing to do.
inline void AfxEnableControlContainer() {}
// Loads the rich-edit control library (version 2 and later) once; FALSE when it is missing.
CLASSLIB_API BOOL AfxInitRichEdit2();

// The application object of the process (the program's); null before it is made.
CLASSLIB_API CWinApp* AfxGetApp();
CLASSLIB_API LPCSTR AfxGetAppName();

// The program's start: fills the application object, runs InitInstance and Run, and
// ends with ExitInstance. Returns the exit code.
CLASSLIB_API int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
