// The application object the suite's programs share, and the start-up steps they all take
// (each program runs them in its own order from its InitInstance).
#pragma once
#include "afxwin.h"

class CShellMainFrame;

class CShellApp : public CWinApp
{
public:
    // updateCommand: the menu command of the user's update search.
    explicit CShellApp(LPCSTR appName, UINT updateCommand);

    // The main frame, when the main window is one.
    CShellMainFrame* ShellFrame() const;

    // Closes the start-up logo at once, traces the request and opens the file in the frame.
    virtual BOOL OpenDocumentFile(LPCSTR lpszFileName) override;
    virtual BOOL OnDDECommand(LPSTR lpszCommand) override;
    // The class library's idle work, then one idle step of the update search.
    virtual BOOL OnIdle(LONG lCount) override;
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;

    void OnFileMru(UINT nID);
    void OnUpdateFileMru(CCmdUI* pCmdUI);

    UINT m_nUpdateCommand;

protected:
    DECLARE_MESSAGE_MAP()
};

// ---- start-up steps ------------------------------------------------------------------------

// The shared folder of the installation: the folder above the program's folder followed by
// "\<name>\" (start-up spells it "Spolecne", the settings "spolecne").
CString ShellSharedFolder(const char* name = "Spolecne");
// OLE, the control containment and the rich-edit control, then the floating-point exceptions
// unmasked; FALSE (after its message) when OLE cannot be had.
BOOL ShellStartPlatform();
// The shared GDI set and the window classes every program registers at start-up: the grid,
// the owner-drawn static, the grid's dialogs' parent, the physical units and the frame of the
// MDI dialogs (with the program's icon).
void ShellRegisterWindowClasses(HINSTANCE instance, CWnd* main, UINT iconId);
// At exit: the backup a run leaves is deleted unless backups are kept; the name is emptied.
void ShellDeleteLeftBackup(char* autoSaveFile, int keepBackup);
// The program's folder with a trailing backslash.
CString ShellProgramFolder();
// The user's documents folder as the installation keeps it (registry root, "Path",
// "DOCUMENTS"), with a trailing backslash; empty when none is set.
CString ShellDocumentsFolder(const char* registryRoot);
// A folder setting left empty gets its default: <documents><inDocuments> when there is a
// documents folder, else <program folder><inProgram>.
void ShellDefaultFolder(CString& folder, const CString& documents, const char* inDocuments,
                        const char* inProgram);
void ShellDefaultFolder(char* folder, size_t size, const CString& documents, const char* inDocuments,
                        const char* inProgram);
// The registry root from the shared folder's registration file, "KALMERO" without one.
CString ShellRegistryRoot(const char* sharedFolder);
// Clears the floating-point status and unmasks invalid, zero-divide, overflow and underflow.
void ShellUnmaskFloatingPoint();
// A stored placement of non-zero length is applied; otherwise the window is sized to
// 800 x 600 where it is and shown with the start-up show command.
void ShellPlaceMainWindow(CWnd* main, const WINDOWPLACEMENT* placement, int showCommand);
// Disables the main window while the start-up logo closes itself, then enables it again.
void ShellWaitForLogo(CWnd* main);
// "<name> <version>": the bug reports' title, the application's name, the window's text.
void ShellSetProgramTitle(CWinApp* app, CWnd* main, const char* title);
// The command line's job: double quotes removed; opened in the frame when the file exists.
// TRUE when a file was opened.
BOOL ShellOpenCommandLine(CShellMainFrame* frame, const char* commandLine);

// The getting-started window: the dialog `templateId` (the program's; a rich-edit control
// SHELL_IDC_UVOD_TEXT shows the RTF file, the check box SHELL_IDC_UVOD_NEOTEVIRAT "příště
// neotevirat") shown modally; the check box's state (1: do not open it again).
enum { SHELL_IDC_UVOD_TEXT = 1000, SHELL_IDC_UVOD_NEOTEVIRAT = 1001 };
int ShellShowGettingStarted(UINT templateId, const char* rtfPath, CWnd* parent);

// The getting-started dialog itself.
class CDlg_Uvod : public CDialog
{
public:
    CDlg_Uvod(UINT templateId, const char* path, CWnd* parent);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    CString m_path;
    int m_nNeotevirat;  // the check box "příště neotevirat" when the dialog ended
};
