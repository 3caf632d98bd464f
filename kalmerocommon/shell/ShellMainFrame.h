// The main frame the suite's programs share: an MDI frame with the tool bar in a rebar, the
// status bar with a progress bar while a calculation runs, at most one main job window and
// at most one print preview. It owns the job's life as the user sees it: new, open (dialog,
// recently used list, backup, command line, shell, drop), the save question, save and save
// as, the backup copy with its autosave timer, the job-data dialog, page and printer setup,
// the window title, and its own resizing with a drag outline and a minimum size.
//
// A program derives its CMainFrame from it and says what differs: its names and file
// conventions (structShellProgram), its settings (structShellSettings), its job (CShellJob)
// and its main job window (NewJobWindow), and the few rules that differ between programs
// (virtual operations below).
#pragma once
#include "afxwin.h"

#include "PToolBar.h"
#include "ShellJob.h"
#include "ShellJobWindow.h"
#include "printdoc.h"

class CFileInfo;
class CPreviewDlg;  // the print preview (an MDI child of the frame)

// Private messages of the frame.
enum
{
    WM_SHELL_REFRESH = 50184,         // to the job window: refresh (wParam 0 reset, 1 item added)
    WM_SHELL_CATALOGUE_ITEM = 50185,  // a catalogue library hands a picked item
    WM_SHELL_HIDE_TOOLBAR = 50239,
    WM_SHELL_NEXT_PAGE = 50374,       // Ctrl+Tab (wParam 1 forward, 0 back)
    WM_SHELL_IS_PREVIEW = 50375,      // answered non-zero by the print preview
    WM_SHELL_RESTORE_JOB = 50476,     // the preview has closed
    WM_SHELL_PROGRESS_OPEN = 50580,   // lParam the text
    WM_SHELL_PROGRESS_CLOSE = 50581,
    WM_SHELL_PROGRESS_RANGE = 50582,  // lParam the upper bound
    WM_SHELL_PROGRESS_STEP = 50583,
    WM_SHELL_PROGRESS_POS = 50584,    // lParam the position
    WM_SHELL_PANE_TEXT = 50596,       // wParam the pane, lParam the text
    WM_SHELL_JOB_WINDOW_GONE = 50677,
    WM_SHELL_GET_JOB_WINDOW = 50678,
};

enum { SHELL_AUTOSAVE_TIMER = 1 };

// The closing flag of a frame whose program has none of its own.
extern int g_nShellClosing;

// Every open and save dialog of the shell goes through one function, so that tests answer it:
// TRUE and the chosen path when the user chose a file.
typedef BOOL (*ShellFileDialogProc)(BOOL open, CFileInfo* info, const char* defaultExtension, const char* initialFolder,
                                    DWORD flags, const char* filter, CWnd* parent, CString& path);
ShellFileDialogProc SetShellFileDialog(ShellFileDialogProc proc);

class CShellMainFrame : public CMDIFrameWnd
{
public:
    CShellMainFrame(const structShellProgram& program, const structShellSettings& settings, CShellJob& job);
    virtual ~CShellMainFrame();

    // ---- the job window ------------------------------------------------------------------
    BOOL CreateMainDlg();
    // Ends the work on the job (pages, save question, backup) and leaves an empty job; the
    // job window stays. FALSE when the user keeps the job.
    BOOL CleanMainDlg();
    // CleanMainDlg, then the job window goes.
    BOOL CloseMainDlg();
    void SetAppTitle();
    CString BuildTitle() const;
    CShellJobWindow* GetMainDlg() const { return m_pMainDlg; }

    // ---- job files -----------------------------------------------------------------------
    // Reads a job file into the job; 1 on success (after a refusal its reason was shown).
    virtual int CtiUlohu(const char* path);
    // Writes the job; a path with '~' is a backup write. 1 on success.
    int UlozUlohu(const char* path);
    // The write itself (signature and job through a work file, its failure shown); 1 on
    // success. A program with its own job files writes them here.
    virtual int WriteJobFile(const char* path);
    void UlozZalohu();
    void AutoSave();
    void LoadAutoSaveFile();
    // The backup name of the open job.
    virtual CString BackupName();
    // The job name a backup read at start-up gets back ("Dum.~VM" gives "Dum.VMW").
    virtual void NameFromBackup(char* fileName);
    // The job name "Otevřít zálohu..." gives a backup path; FALSE when the path is not one.
    virtual BOOL JobNameFromBackupPath(const char* path, CString& name);

    // ---- commands ------------------------------------------------------------------------
    void OnFileNew();
    int NactiUlohu(int kind);
    void OpenFile(const char* path);
    void OnFileMruFile1(UINT command);
    int SaveFile();
    int SaveFileAs();
    void UdajeZakazky();
    void OnFileZakazka();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileOpen();
    void OnPageSetup();
    void OnPrintSetup();
    BOOL PredPreviewCheck();
    BOOL CreatePrintDocument();
    void DestroyPrintDocument();
    void ClosePreview();
    void OnForum();
    void OnUpdateJobCommand(CCmdUI* pCmdUI);
    void OnUpdatePrintCommand(CCmdUI* pCmdUI);
    void OnUpdateAlways(CCmdUI* pCmdUI);

    // ---- progress ------------------------------------------------------------------------
    BOOL CreateProgress(const char* text);
    void DestroyProgress();

    // Timer 1 with the setting's interval; stopped for an interval of 0.
    void RestartAutoSaveTimer();
    void StopAutoSaveTimer();

    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The help command: the frame's context.
    void OnHelp();
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnClose();

    // ---- what a program adds --------------------------------------------------------------
    // The program's main job window (not yet created); null when it cannot be made.
    virtual CShellJobWindow* NewJobWindow() = 0;
    // The program's file information for the open and save dialogs (the caller deletes it
    // with DeleteFileInfo).
    virtual CFileInfo* NewFileInfo(CIdStream* stream) = 0;
    virtual void DeleteFileInfo(CFileInfo* info) = 0;
    // The ending of the job that the open commands run first: CleanMainDlg where the job
    // window stays, CloseMainDlg where it goes.
    virtual BOOL EndJob() { return CleanMainDlg(); }
    // A job opened by name (OpenFile) that is to be saved under a name of its own at once
    // ("save as" follows the job-data dialog). None by default.
    virtual BOOL AsksForNameAfterOpen() { return FALSE; }
    // The job's name the job-data dialog shows.
    virtual CString JobDataName();
    // The writer stamp a write puts into the job.
    virtual CString WriterStamp() const;
    // A catalogue library handed a picked item (50185); the frame then refreshes the job
    // window and marks the job modified when this answers TRUE.
    virtual BOOL TakeCatalogueItem(WPARAM kind, LPARAM record) { (void)kind; (void)record; return FALSE; }
    // Frees the catalogue libraries (closing, end of session).
    virtual void FreeCatalogues() {}
    // The print engine is loaded.
    virtual BOOL PrintEngineLoaded() const;

    const structShellProgram& m_program;
    structShellSettings m_settings;
    CShellJob& m_job;

    CShellJobWindow* m_pMainDlg;
    CWnd* m_pPreview;  // the print preview window while it is open
    CPrintDocumentHolder m_printDocument;
    // Own resizing with a drag outline.
    int m_nGripBottom, m_nGripRight, m_nGripTop, m_nGripLeft;
    BOOL m_bOutlineResize;
    BOOL m_bDragging;
    BOOL m_bEdgeRight, m_bEdgeBottom, m_bEdgeTop, m_bEdgeLeft;
    CDC m_dragDC;
    CSize m_frameSize;
    CRect m_newRect, m_lastRect;
    UINT_PTR m_nAutoSaveTimer;
    CStatusBar m_wndStatusBar;
    CPToolBar m_wndToolBar;
    CReBar m_wndReBar;
    CProgressCtrl m_wndProgress;
    // The help file path (filled at start-up).
    CString m_strHelpPath;
    CString m_strForumAddress;
    // The program's closing flag: raised while the frame closes, lowered when closing stops.
    int* m_pClosingFlag;
    // The model's progress reports become the frame's progress messages while the frame
    // exists (the sink that was installed before comes back after it).
    CProgressMessageSink m_progressSink;
    CProgressSink* m_pPreviousSink;

protected:
    CRect OutlineAt(CPoint screen) const;
    void DrawOutline(const CRect& rect, const CRect* last);
    BOOL OnOutlineMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL RunFileDialog(BOOL open, const char* filter, const char* defaultExtension, const char* folder, DWORD flags,
                       CString& path);
    // Deletes the backup named in the settings (unless it is kept) and, with alsoPrevious,
    // the previous one; empties the setting.
    void RemoveBackup(BOOL onlyWhenExists, BOOL alsoPrevious);

    DECLARE_MESSAGE_MAP()
};
