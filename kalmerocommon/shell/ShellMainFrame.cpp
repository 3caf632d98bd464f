// The shared main frame: job window life, job files with backups and autosave, the file and
// job-data commands, page and printer setup, progress, own resizing and closing.
#include "ShellMainFrame.h"

#include <stdio.h>

#include <algorithm>
#include <string.h>

#include "CallStack.h"
#include "Dlg_UdajeProTisk.h"
#include "KalmeroApp.h"
#include "KalmeroFileDialog.h"
#include "PageSetup.h"
#include "PrinterData.h"
#include "idstream.h"
#include "pconfig.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"

int g_nShellClosing = 0;

namespace {

BOOL SystemFileDialog(BOOL open, CFileInfo* info, const char* defaultExtension, const char* initialFolder, DWORD flags,
                      const char* filter, CWnd* parent, CString& path)
{
    CKalmeroFileDialog dialog(open, info, defaultExtension, nullptr, initialFolder, flags, filter, parent);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    path = dialog.GetPathName();
    return TRUE;
}

ShellFileDialogProc g_fileDialog = SystemFileDialog;

const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

const AfxProgressMessages progressMessages = {WM_SHELL_PROGRESS_OPEN, WM_SHELL_PANE_TEXT, WM_SHELL_PROGRESS_RANGE,
                                              WM_SHELL_PROGRESS_POS, WM_SHELL_PROGRESS_STEP, WM_SHELL_PROGRESS_CLOSE};

// The minimum size of the main window.
const int MinWidth = 800, MinHeight = 600;

}  // namespace

ShellFileDialogProc SetShellFileDialog(ShellFileDialogProc proc)
{
    ShellFileDialogProc previous = g_fileDialog;
    g_fileDialog = proc ? proc : SystemFileDialog;
    return previous;
}

BEGIN_MESSAGE_MAP(CShellMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_COMMAND(ID_FILE_PAGE_SETUP, OnPageSetup)
    ON_COMMAND(32771, OnFileZakazka)
    ON_COMMAND(ID_HELP, OnHelp)
    ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateAlways)
    ON_UPDATE_COMMAND_UI(ID_FILE_CLOSE, OnUpdateJobCommand)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateJobCommand)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateJobCommand)
    ON_UPDATE_COMMAND_UI(32771, OnUpdateJobCommand)
    ON_UPDATE_COMMAND_UI(ID_FILE_PAGE_SETUP, OnUpdatePrintCommand)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_SETUP, OnUpdatePrintCommand)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdatePrintCommand)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, OnUpdatePrintCommand)
END_MESSAGE_MAP()

CShellMainFrame::CShellMainFrame(const structShellProgram& program, const structShellSettings& settings, CShellJob& job)
    : m_program(program), m_settings(settings), m_job(job), m_pMainDlg(nullptr), m_pPreview(nullptr),
      m_nGripBottom(0), m_nGripRight(0), m_nGripTop(0), m_nGripLeft(0), m_bOutlineResize(TRUE), m_bDragging(FALSE),
      m_bEdgeRight(FALSE), m_bEdgeBottom(FALSE), m_bEdgeTop(FALSE), m_bEdgeLeft(FALSE), m_frameSize(0, 0),
      m_newRect(0, 0, 0, 0), m_lastRect(0, 0, 0, 0), m_nAutoSaveTimer(0), m_pClosingFlag(&g_nShellClosing),
      m_progressSink(progressMessages), m_pPreviousSink(nullptr)
{
}

CShellMainFrame::~CShellMainFrame()
{
    if (m_pPreviousSink != nullptr && AfxGetProgressSink() == &m_progressSink)
        AfxSetProgressSink(m_pPreviousSink);
    DestroyPrintDocument();
    if (PrintEngineLoaded())
        CleanPrintSettings();
}

BOOL CShellMainFrame::PrintEngineLoaded() const { return KPVBindingStage() == KPVStageBound; }

CString CShellMainFrame::WriterStamp() const { return CString(m_program.version); }

CString CShellMainFrame::JobDataName() { return CString(m_job.FileName()); }

// ---- creation ------------------------------------------------------------------------------

int CShellMainFrame::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CMDIFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT | TBSTYLE_TRANSPARENT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY, CRect(0, 0, 0, 0),
                               AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(128))
        return -1;
    if (!m_wndReBar.Create(this, RBS_BANDBORDERS, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP,
                           AFX_IDW_REBAR) ||
        !m_wndReBar.AddBar(&m_wndToolBar, NULL, NULL, RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP))
        return -1;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(indicators, (int)(sizeof indicators / sizeof indicators[0])))
        return -1;
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    if (*m_settings.autoSaveInterval > 0)
        m_nAutoSaveTimer = SetTimer(SHELL_AUTOSAVE_TIMER, (UINT)*m_settings.autoSaveInterval * 60000u);
    m_progressSink.m_hWnd = m_hWnd;
    m_pPreviousSink = AfxSetProgressSink(&m_progressSink);
    return 0;
}

// ---- the job window ------------------------------------------------------------------------

BOOL CShellMainFrame::CreateMainDlg()
{
    if (m_pMainDlg != nullptr) {
        m_pMainDlg->UpdateContents();
        SetAppTitle();
        return TRUE;
    }
    CShellJobWindow* dialog = NewJobWindow();
    if (dialog != nullptr)
        dialog->m_pFrame = this;
    if (dialog == nullptr || !dialog->Create(dialog->m_nTemplateId, this)) {
        if (dialog != nullptr) {
            if (dialog->m_hWnd != NULL)
                dialog->DestroyWindow();
            delete dialog;
        }
        AfxMessageBox("Nedostatek pameti", MB_OK);
        m_pMainDlg = nullptr;
        return FALSE;
    }
    m_pMainDlg = dialog;
    SetAppTitle();
    return TRUE;
}

void CShellMainFrame::RemoveBackup(BOOL onlyWhenExists, BOOL alsoPrevious)
{
    char* name = m_settings.autoSaveFile;
    if (*name == '\0')
        return;
    if (onlyWhenExists && GetFileAttributesA(name) == INVALID_FILE_ATTRIBUTES)
        return;
    if (*m_settings.keepBackup == 0)
        ShellDeleteBackup(name);
    if (alsoPrevious) {
        CString previous(name);
        previous += "~";
        ShellDeleteBackup(previous);
    }
    *name = '\0';
}

BOOL CShellMainFrame::CleanMainDlg()
{
    CALL_STACK_MESSAGE("CMainFrame::CleanMainDlg()");
    if (m_pMainDlg == nullptr) {
        m_job.Reset();
        return TRUE;
    }
    if (!m_pMainDlg->QuerySave())
        return FALSE;
    if (m_job.Modified()) {
        CString text;
        text.Format("Mají se změny provedené v souboru %s uložit?", m_job.FileName());
        int answer = AfxMessageBox(text, MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL)
            return FALSE;
        if (answer == IDYES && !SaveFile())
            return FALSE;
    }
    // The backup goes only now that the job is really given up (a cancelled question keeps
    // both the modified job and its backup).
    if (*m_settings.keepBackup == 0 && *m_settings.autoSaveFile != '\0')
        RemoveBackup(FALSE, FALSE);
    SetOpenedFileName(nullptr);
    m_job.Reset();
    if (m_pMainDlg != nullptr && m_pMainDlg->m_hWnd != NULL)
        m_pMainDlg->SendMessage(WM_SHELL_REFRESH, 0, 0);
    SetAppTitle();
    return TRUE;
}

BOOL CShellMainFrame::CloseMainDlg()
{
    CALL_STACK_MESSAGE("CMainFrame::CloseMainDlg()");
    if (m_pMainDlg == nullptr)
        return TRUE;
    if (!CleanMainDlg())
        return FALSE;
    CShellJobWindow* dialog = m_pMainDlg;
    m_pMainDlg = nullptr;
    dialog->m_pFrame = nullptr;
    if (dialog->m_hWnd != NULL && ::IsWindow(dialog->m_hWnd)) {
        if (CMDIDialogHolder* holder = dialog->GetHolder())
            holder->DestroyWindow();
        else
            dialog->DestroyWindow();
    }
    RemoveBackup(TRUE, TRUE);
    SetOpenedFileName(nullptr);
    SetAppTitle();
    return TRUE;
}

CString CShellMainFrame::BuildTitle() const
{
    CString title;
    if (m_pMainDlg != nullptr) {
        char name[260];
        GetFileTitle(m_job.FileName(), name);
        title = name;
        if (m_pPreview != nullptr)
            title += " (náhled)";
        title += " - ";
    }
    title += m_program.titleName;
    title += " ";
    title += m_program.version;
    return title;
}

void CShellMainFrame::SetAppTitle()
{
    CString title = BuildTitle();
    if (m_hWnd != NULL)
        ::SetWindowTextA(m_hWnd, title);
}

// ---- job files -----------------------------------------------------------------------------

int CShellMainFrame::CtiUlohu(const char* path)
{
    return ShellCtiUlohu(path, m_job, m_program, m_settings.jobsFolder);
}

void CShellMainFrame::StopAutoSaveTimer()
{
    KillTimer(SHELL_AUTOSAVE_TIMER);
    m_nAutoSaveTimer = 0;
}

void CShellMainFrame::RestartAutoSaveTimer()
{
    StopAutoSaveTimer();
    if (*m_settings.autoSaveInterval > 0 && m_hWnd != NULL)
        m_nAutoSaveTimer = SetTimer(SHELL_AUTOSAVE_TIMER, (UINT)*m_settings.autoSaveInterval * 60000u);
}

int CShellMainFrame::UlozUlohu(const char* path)
{
    CALL_STACK_MESSAGE("CMainFrame::UlozUlohu( %s )", path ? path : "");
    if (path == nullptr || strlen(path) < 5)
        return 0;
    BOOL backup = strchr(path, '~') != nullptr;
    CWaitCursor wait;
    m_wndStatusBar.SetPaneText(0, backup ? "Ukládám záložní soubor" : "Ukládám zakázku");
    int ok = WriteJobFile(path);
    m_wndStatusBar.SetPaneText(0, "");
    if (!ok)
        return 0;
    if (!backup) {
        m_job.Modified() = 0;
        if (*m_settings.autoSaveFile != '\0') {
            RemoveBackup(TRUE, TRUE);
            *m_settings.autoSaveFile = '\0';
            RestartAutoSaveTimer();
        }
    }
    return 1;
}

int CShellMainFrame::WriteJobFile(const char* path)
{
    CIdStream stream;
    BOOL ok = stream.Open(path, "wb", TRUE);
    if (ok && m_job.RegisterClasses(stream, 0)) {
        m_job.SetWriterStamp(WriterStamp());
        ok = stream.WriteShortString(m_program.headerId) && m_job.Write(stream);
    }
    else
        ok = FALSE;
    // A job that could not be written whole must not replace the target: the stream is
    // told, so that closing drops the work file.
    if (!ok && stream.Status == idsOK)
        stream.SetStatus(idsWrite, 0);
    if (!stream.Close2())
        ok = FALSE;
    if (!ok) {
        CString text;
        text.Format("Nepodařilo se uložit soubor:\n%s\n%s", path, (LPCSTR)stream.GetErrnoText());
        AfxShowMessageBox(m_hWnd, text, stream.GetStatusText(), MB_OK | MB_ICONWARNING);
        return 0;
    }
    return 1;
}

CString CShellMainFrame::BackupName()
{
    const char* name = m_job.FileName();
    CString backup;
    if (!ShellIsUnnamed(name)) {
        backup = name;
        if (backup.GetLength() >= 3)
            backup = backup.Left(backup.GetLength() - 3);
        backup += m_program.backupExtension;
    }
    else {
        CString folder(m_settings.jobsFolder);
        AddBackslashCStr(folder);
        backup.Format("%s%s.%s", (LPCSTR)folder, "BezJmena", m_program.backupExtension);
    }
    return backup;
}

void CShellMainFrame::NameFromBackup(char* fileName)
{
    int length = (int)strlen(fileName);
    if (length >= 3)
        StrCpyN(fileName + length - 3, m_program.jobExtension, 4);
}

BOOL CShellMainFrame::JobNameFromBackupPath(const char* path, CString& name)
{
    CString lower(path), marker(".");
    lower.MakeLower();
    marker += m_program.backupExtension;
    marker.MakeLower();
    if (lower.Find(marker) <= 0)
        return FALSE;
    CString job(".");
    job += m_program.jobExtension;
    job.MakeLower();
    lower.Replace(marker, job);
    lower.TrimRight('~');
    name = lower;
    return TRUE;
}

void CShellMainFrame::UlozZalohu()
{
    CALL_STACK_MESSAGE("UlozZalohu( )");
    CString name = BackupName();
    if (name.IsEmpty())
        return;
    StrCpyN(m_settings.autoSaveFile, name, 260);
    CConfigTransfer(CConfigTransfer::Save).TransferString("Adresare", "AutoSave soubor", m_settings.autoSaveFile, 260);
    if (m_program.previousBackup && GetFileAttributesA(name) != INVALID_FILE_ATTRIBUTES) {
        CString previous = name + "~";
        if (GetFileAttributesA(previous) != INVALID_FILE_ATTRIBUTES && !::DeleteFileA(previous))
            TRACE_ERROR("Zálozni soubor " << (LPCSTR)previous << " nejde zrusit");
        if (!::MoveFileA(name, previous))
            TRACE_ERROR("Zálozni soubor " << (LPCSTR)name << " nejde prejmenovat");
    }
    TRACE_INFO("Ukladam zalohu \"" << (LPCSTR)name << "\"");
    UlozUlohu(name);
}

void CShellMainFrame::AutoSave()
{
    CALL_STACK_MESSAGE("AutoSave()");
    StopAutoSaveTimer();
    UlozZalohu();
    RestartAutoSaveTimer();
}

void CShellMainFrame::LoadAutoSaveFile()
{
    CALL_STACK_MESSAGE("LoadAutoSaveFile( )");
    char title[260];
    GetFileTitle(m_settings.autoSaveFile, title);
    CString backup(m_settings.autoSaveFile);
    if (!EndJob())
        return;
    SetOpenedFileName(backup);
    CString question;
    question.Format("Mám načíst záložní soubor \"%s\"", title);
    if (AfxMessageBox(question, MB_YESNO) == IDYES && CtiUlohu(backup) && CreateMainDlg()) {
        NameFromBackup(m_job.FileName());
        SetAppTitle();
        UdajeZakazky();
        return;
    }
    SetOpenedFileName(nullptr);
}

// ---- commands ------------------------------------------------------------------------------

BOOL CShellMainFrame::RunFileDialog(BOOL open, const char* filter, const char* defaultExtension, const char* folder,
                                    DWORD flags, CString& path)
{
    CIdStream stream;
    CFileInfo* info = NewFileInfo(&stream);
    BOOL chosen = g_fileDialog(open, info, defaultExtension, folder, flags, filter, this, path);
    DeleteFileInfo(info);
    return chosen;
}

void CShellMainFrame::OnFileNew()
{
    if (EndJob() && (m_job.Reset(), CreateMainDlg()))
        UdajeZakazky();
}

void CShellMainFrame::OnFileOpen() { NactiUlohu(0); }

int CShellMainFrame::NactiUlohu(int kind)
{
    CALL_STACK_MESSAGE("CMainFrame::NactiUlohu()");
    CString path;
    if (!RunFileDialog(TRUE, kind == 0 ? m_program.openFilter : m_program.backupFilter, nullptr, m_settings.jobsFolder,
                       OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST, path))
        return 0;
    // The backup goes only once the open job is given up: a cancelled save question keeps
    // the modified job and its backup together.
    if (!EndJob())
        return 0;
    RemoveBackup(TRUE, TRUE);
    SetOpenedFileName(path);
    if (!CtiUlohu(path) || !CreateMainDlg()) {
        SetOpenedFileName(nullptr);
        m_job.Reset();
        EndJob();
        return 1;
    }
    CString caption(path);
    if (kind == 1) {
        CString name;
        if (JobNameFromBackupPath(path, name)) {
            StrCpyN(m_job.FileName(), name, 260);
            m_job.Modified() = 1;
        }
        caption.MakeLower();
    }
    else
        AfxGetApp()->AddToRecentFileList(path);
    SetAppTitle();
    if (m_pMainDlg != nullptr)
        m_pMainDlg->SetTitle(kind == 1 ? m_job.FileName() : (LPCSTR)caption);
    UdajeZakazky();
    if (kind == 1)
        SaveFileAs();
    UlozZalohu();
    return 1;
}

void CShellMainFrame::OpenFile(const char* path)
{
    CALL_STACK_MESSAGE("CMainFrame::OpenFile(%s)", path);
    if (!EndJob())
        return;
    TRACE_INFO("CMainFrame::OpenFile - " << path);
    SetOpenedFileName(path);
    if (!CtiUlohu(path) || !CreateMainDlg()) {
        SetOpenedFileName(nullptr);
        m_job.Reset();
        EndJob();
        return;
    }
    char name[260];
    StrCpyN(name, m_job.FileName(), sizeof name);
    m_pMainDlg->UpdateContents();
    if (GetFileAttributesA(name) == INVALID_FILE_ATTRIBUTES) {
        // An example job that the reader moved into the jobs folder: written there at once,
        // so that the examples folder is never written to. Its folder may not exist yet.
        char folder[260];
        GetFileDirectory(name, folder);
        if (folder[0] != '\0')
            CreateFolderPath(m_hWnd, folder);
        UlozUlohu(name);
    }
    if (GetFileAttributesA(name) != INVALID_FILE_ATTRIBUTES)
        AfxGetApp()->AddToRecentFileList(name);
    SetAppTitle();
    m_pMainDlg->SetTitle(name);
    UdajeZakazky();
    if (m_pMainDlg != nullptr && AsksForNameAfterOpen())
        SaveFileAs();
}

void CShellMainFrame::OnFileMruFile1(UINT command)
{
    CALL_STACK_MESSAGE("CMainFrame::OnFileMruFile1(0x%X)", command);
    CRecentFileList* list = AfxGetApp()->m_pRecentFileList;
    int index = (int)command - ID_FILE_MRU_FILE1;
    if (list == nullptr || index < 0 || index >= list->GetSize())
        return;
    CString path = (*list)[index];
    if (!EndJob())
        return;
    SetOpenedFileName(path);
    if (CtiUlohu(path) && CreateMainDlg()) {
        AfxGetApp()->AddToRecentFileList(path);
        SetAppTitle();
        m_pMainDlg->SetTitle(m_job.FileName());
        UdajeZakazky();
        UlozZalohu();
        return;
    }
    SetOpenedFileName(nullptr);
    m_job.Reset();
    EndJob();
    list->Remove(index);
}

int CShellMainFrame::SaveFile()
{
    char name[260];
    StrCpyN(name, m_job.FileName(), sizeof name);
    if (!ShellIsUnnamed(name)) {
        int result = UlozUlohu(name);
        if (result)
            AfxGetApp()->AddToRecentFileList(name);
        return result;
    }
    return SaveFileAs();
}

int CShellMainFrame::SaveFileAs()
{
    CString folder;
    if (!ShellIsUnnamed(m_job.FileName())) {
        char directory[260];
        GetFileDirectory(m_job.FileName(), directory);
        folder = directory;
    }
    else
        folder = m_settings.jobsFolder;
    AddBackslashCStr(folder);
    CString path;
    if (!RunFileDialog(FALSE, m_program.saveFilter, m_program.defaultExtension, folder,
                       OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, path))
        return 0;
    SetOpenedFileName(path);
    int result = UlozUlohu(path);
    if (result) {
        AfxGetApp()->AddToRecentFileList(path);
        StrCpyN(m_job.FileName(), path, 260);
        SetAppTitle();
        if (m_pMainDlg != nullptr)
            m_pMainDlg->SetTitle(path);
    }
    else
        SetOpenedFileName(nullptr);
    return result;
}

void CShellMainFrame::OnFileSave()
{
    if (m_pMainDlg != nullptr && m_pMainDlg->QuerySave())
        SaveFile();
}

void CShellMainFrame::OnFileSaveAs()
{
    if (m_pMainDlg != nullptr && m_pMainDlg->QuerySave())
        SaveFileAs();
}

void CShellMainFrame::OnFileZakazka()
{
    if (m_pMainDlg != nullptr)
        UdajeZakazky();
}

void CShellMainFrame::UdajeZakazky()
{
    CALL_STACK_MESSAGE("UdajeZakazky()");
    CDlg_UdajeProTisk dialog(this);
    structShellJobTexts texts;
    m_job.GetTexts(texts);
    if (texts.projektant.IsEmpty()) {
        structAutorData author;
        ReadAutorData(PrintDataRegistryRoot(), author);
        texts.projektant = author.projektant;
        m_job.SetTexts(texts);
    }
    CPage_UdajeZakazky& page = dialog.m_pageZakazky;
    page.m_strProjektant = texts.projektant;
    page.m_strZadavatel = texts.zadavatel;
    page.m_strStavba = texts.stavba;
    page.m_strMisto = texts.misto;
    page.m_strDatum = texts.datum;
    page.m_strArchiv = texts.archiv;
    page.m_strPoznamka = texts.poznamka;
    page.m_strDalsi = m_job.GetWriterStamp();
    page.m_strZakazka = JobDataName();
    if (dialog.DoModal() != IDOK)
        return;
    structShellJobTexts changed = texts;
    const CString* mine[] = {&texts.poznamka, &texts.projektant, &texts.zadavatel, &texts.stavba,
                             &texts.misto, &texts.datum, &texts.archiv};
    const CString* theirs[] = {&page.m_strPoznamka, &page.m_strProjektant, &page.m_strZadavatel, &page.m_strStavba,
                               &page.m_strMisto, &page.m_strDatum, &page.m_strArchiv};
    CString* targets[] = {&changed.poznamka, &changed.projektant, &changed.zadavatel, &changed.stavba,
                          &changed.misto, &changed.datum, &changed.archiv};
    for (int i = 0; i < 7; ++i) {
        if (mine[i]->Compare(*theirs[i]) != 0)
            m_job.Modified() = 1;
        *targets[i] = *theirs[i];
    }
    m_job.SetTexts(changed);
}

BOOL CShellMainFrame::CreatePrintDocument()
{
    if (!PrintEngineLoaded())
        return FALSE;
    if (m_printDocument.Document() != nullptr)
        return TRUE;
    CWaitCursor wait;
    return m_printDocument.Create(m_job.PageAppearance()) != nullptr;
}

void CShellMainFrame::DestroyPrintDocument() { m_printDocument.Destroy(); }

BOOL CShellMainFrame::PredPreviewCheck()
{
    if (m_pMainDlg == nullptr)
        return FALSE;
    structVzhledStranky* page = m_job.PageAppearance();
    if (page->nOrientace != 2) {
        int answer = AfxMessageBox("Pro správný vzhled tisku je nutné nastavení orientace stránky na šířku.\n"
                                   "Nastavit na orientaci na šířku?",
                                   MB_YESNOCANCEL);
        if (answer == IDCANCEL)
            return FALSE;
        if (answer == IDYES)
            page->nOrientace = 2;
    }
    return m_pMainDlg->QuerySave();
}

void CShellMainFrame::OnPageSetup()
{
    if (m_pPreview == nullptr && !CreatePrintDocument())
        return;
    CPageSetupDlg sheet(this, m_job.PageAppearance(), m_printDocument.Document(), nullptr, nullptr, TRUE);
    if (sheet.DoModal() != IDOK)
        return;
    m_job.Modified() = 1;
    PDSetPageMargins(m_printDocument.Document(), m_job.PageAppearance());
}

void CShellMainFrame::OnPrintSetup()
{
    CALL_STACK_MESSAGE("CMainFrame::OnPageSetup()");
    if (m_pPreview == nullptr && !CreatePrintDocument())
        return;
    PSSelectOutputDeviceA(m_printDocument.Document(), 0, nullptr);
    PrinterData().ReadPrinterPage(m_job.PageAppearance());
    m_job.Modified() = 1;
}

void CShellMainFrame::ClosePreview()
{
    if (m_pPreview == nullptr)
        return;
    if (m_pPreview->m_hWnd != NULL)
        m_pPreview->DestroyWindow();
    m_pPreview = nullptr;
    DestroyPrintDocument();
    ShowControlBar(&m_wndToolBar, TRUE);
    SetAppTitle();
}

void CShellMainFrame::OnForum()
{
    if (!m_strForumAddress.IsEmpty())
        ::ShellExecuteA(m_hWnd, "open", m_strForumAddress, nullptr, nullptr, SW_SHOWNORMAL);
}

void CShellMainFrame::OnUpdateJobCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pMainDlg != nullptr); }

void CShellMainFrame::OnUpdatePrintCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pMainDlg != nullptr && PrintEngineLoaded());
}

void CShellMainFrame::OnUpdateAlways(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

// ---- progress ------------------------------------------------------------------------------

BOOL CShellMainFrame::CreateProgress(const char* text)
{
    DestroyProgress();
    if (m_wndStatusBar.m_hWnd == NULL)
        return FALSE;
    CClientDC dc(&m_wndStatusBar);
    HGDIOBJ old = ::SelectObject(dc.m_hDC, (HFONT)m_wndStatusBar.SendMessage(WM_GETFONT));
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(dc.m_hDC, text, (int)strlen(text), &size);
    ::SelectObject(dc.m_hDC, old);
    m_wndStatusBar.SetPaneText(0, text);
    CRect pane;
    m_wndStatusBar.GetItemRect(0, &pane);
    CRect bar(size.cx + m_program.progressLeft, pane.top + m_program.progressTop,
              size.cx + m_program.progressLeft + m_program.progressWidth, pane.bottom - m_program.progressBottom);
    if (!m_wndProgress.Create(WS_CHILD | WS_VISIBLE | PBS_SMOOTH, bar, &m_wndStatusBar, 1))
        return FALSE;
    m_wndProgress.SetRange(0, 100);
    m_wndProgress.SetStep(1);
    return TRUE;
}

void CShellMainFrame::DestroyProgress()
{
    if (m_wndProgress.m_hWnd != NULL)
        m_wndProgress.DestroyWindow();
}

// ---- messages ------------------------------------------------------------------------------

BOOL CShellMainFrame::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_SHELL_CATALOGUE_ITEM:
        if (lParam != 0 && TakeCatalogueItem(wParam, lParam)) {
            if (m_pMainDlg != nullptr && m_pMainDlg->m_hWnd != NULL)
                m_pMainDlg->SendMessage(WM_SHELL_REFRESH, 1, 0);
            m_job.Modified() = 1;
        }
        *pResult = 0;
        return TRUE;
    case WM_SHELL_HIDE_TOOLBAR:
        ShowControlBar(&m_wndToolBar, FALSE);
        *pResult = 1;
        return TRUE;
    case WM_SHELL_RESTORE_JOB:
        if (m_pMainDlg != nullptr && m_pMainDlg->GetHolder() != nullptr)
            m_pMainDlg->GetHolder()->ShowWindow(SW_RESTORE);
        *pResult = 1;
        return TRUE;
    case WM_SHELL_PROGRESS_OPEN:
        CreateProgress(lParam ? (const char*)lParam : "");
        break;
    case WM_SHELL_PROGRESS_CLOSE:
        m_wndStatusBar.SetPaneText(0, "");
        DestroyProgress();
        break;
    case WM_SHELL_PROGRESS_RANGE:
        if (m_wndProgress.m_hWnd != NULL) {
            m_wndProgress.SetRange32(0, (int)lParam);
            m_wndProgress.SetStep(1);
        }
        break;
    case WM_SHELL_PROGRESS_STEP:
        if (m_wndProgress.m_hWnd != NULL)
            m_wndProgress.StepIt();
        break;
    case WM_SHELL_PROGRESS_POS:
        // The calculation sends the position in lParam.
        if (m_wndProgress.m_hWnd != NULL)
            m_wndProgress.SetPos((int)lParam);
        break;
    case WM_SHELL_PANE_TEXT:
        m_wndStatusBar.SetPaneText((int)wParam, lParam ? (const char*)lParam : "");
        break;
    case WM_SHELL_JOB_WINDOW_GONE:
        if (lParam == 0 || (CShellJobWindow*)lParam == m_pMainDlg) {
            m_pMainDlg = nullptr;
            SetAppTitle();
        }
        break;
    case WM_SHELL_GET_JOB_WINDOW:
        *pResult = (LRESULT)m_pMainDlg;
        return TRUE;
    case WM_GETMINMAXINFO: {
        MINMAXINFO* info = (MINMAXINFO*)lParam;
        info->ptMinTrackSize.x = MinWidth;
        info->ptMinTrackSize.y = MinHeight;
        *pResult = 0;
        return TRUE;
    }
    case WM_COMMAND:
        if (HIWORD(wParam) == 0 || HIWORD(wParam) == 1) {
            UINT id = LOWORD(wParam);
            if (id == m_program.openBackupCommand) {
                NactiUlohu(1);
                *pResult = 1;
                return TRUE;
            }
            if (id == ID_FILE_CLOSE) {
                *pResult = CloseMainDlg();
                return TRUE;
            }
            if (id == ID_FILE_PRINT_SETUP) {
                OnPrintSetup();
                *pResult = 1;
                return TRUE;
            }
        }
        break;
    case WM_TIMER:
        if (wParam == SHELL_AUTOSAVE_TIMER && m_pMainDlg != nullptr)
            AutoSave();
        *pResult = 1;
        return TRUE;
    case WM_QUERYENDSESSION:
        FreeCatalogues();
        if (m_pPreview != nullptr)
            ClosePreview();
        *pResult = CloseMainDlg();
        return TRUE;
    case WM_NCLBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        if (OnOutlineMessage(message, wParam, lParam, pResult))
            return TRUE;
        break;
    default:
        break;
    }
    return CMDIFrameWnd::OnWndMsg(message, wParam, lParam, pResult);
}

void CShellMainFrame::OnHelp() { WinHelp(0x20000 + 128, HELP_CONTEXT); }

void CShellMainFrame::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    CString topic = m_strHelpPath;
    CString page("::/");
    page += m_program.name;
    page += ".html";
    if (nCmd == HELP_CONTEXT) {
        DWORD_PTR context = dwData >= 0x20000 ? dwData - 0x20000 : dwData;
        topic += context == 20203 ? CString("::/3Nahled.html") : page;
    }
    else if (nCmd == HELP_FINDER)
        topic += page;
    AfxHtmlHelp(m_hWnd, topic, 0 /* HH_DISPLAY_TOPIC */, 0);
}

// ---- own resizing --------------------------------------------------------------------------

CRect CShellMainFrame::OutlineAt(CPoint p) const
{
    CRect r = m_newRect;
    if (m_bEdgeRight)
        r.right = std::max(p.x + m_nGripRight, r.left + MinWidth);
    if (m_bEdgeBottom)
        r.bottom = std::max(p.y + m_nGripBottom, r.top + MinHeight);
    if (m_bEdgeTop)
        r.top = std::min(p.y - m_nGripTop, r.bottom - MinHeight);
    if (m_bEdgeLeft)
        r.left = std::min(p.x - m_nGripLeft, r.right - MinWidth);
    return r;
}

void CShellMainFrame::DrawOutline(const CRect& rect, const CRect* last)
{
    HDC screen = ::GetDC(NULL);
    if (screen == NULL)
        return;
    if (m_dragDC.Attach(screen)) {
        m_dragDC.DrawDragRect(&rect, m_frameSize, last, m_frameSize);
        m_dragDC.Detach();
    }
    ::ReleaseDC(NULL, screen);
}

BOOL CShellMainFrame::OnOutlineMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (!m_bOutlineResize)
        return FALSE;
    if (message == WM_NCLBUTTONDOWN) {
        m_bEdgeRight = m_bEdgeBottom = m_bEdgeTop = m_bEdgeLeft = FALSE;
        switch (wParam) {
        case HTLEFT: m_bEdgeLeft = TRUE; break;
        case HTRIGHT: m_bEdgeRight = TRUE; break;
        case HTTOP: m_bEdgeTop = TRUE; break;
        case HTTOPLEFT: m_bEdgeLeft = m_bEdgeTop = TRUE; break;
        case HTTOPRIGHT: m_bEdgeRight = m_bEdgeTop = TRUE; break;
        case HTBOTTOM: m_bEdgeBottom = TRUE; break;
        case HTBOTTOMLEFT: m_bEdgeLeft = m_bEdgeBottom = TRUE; break;
        case HTBOTTOMRIGHT: m_bEdgeRight = m_bEdgeBottom = TRUE; break;
        default: return FALSE;
        }
        CPoint p((short)LOWORD(lParam), (short)HIWORD(lParam));
        m_bDragging = TRUE;
        SetCapture();
        GetWindowRect(&m_newRect);
        m_nGripRight = m_newRect.right - p.x;
        m_nGripBottom = m_newRect.bottom - p.y;
        m_nGripTop = p.y - m_newRect.top;
        m_nGripLeft = p.x - m_newRect.left;
        m_lastRect = m_newRect;
        m_frameSize = CSize(GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME));
        DrawOutline(m_newRect, nullptr);
        *pResult = 0;
        return TRUE;
    }
    if (!m_bDragging)
        return FALSE;
    if (message == WM_MOUSEMOVE) {
        CPoint p((short)LOWORD(lParam), (short)HIWORD(lParam));
        ClientToScreen(&p);
        CRect r = OutlineAt(p);
        DrawOutline(r, &m_lastRect);
        m_lastRect = r;
        return FALSE;
    }
    if (message == WM_LBUTTONUP) {
        TRACE_INFO("WM_LBUTTONUP");
        m_bDragging = FALSE;
        ReleaseCapture();
        CPoint p((short)LOWORD(lParam), (short)HIWORD(lParam));
        ClientToScreen(&p);
        CRect r = OutlineAt(p);
        DrawOutline(m_lastRect, nullptr);
        UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
        if (!m_bEdgeTop && !m_bEdgeLeft)
            flags |= SWP_NOMOVE;
        SetWindowPos(nullptr, r.left, r.top, r.Width(), r.Height(), flags);
        m_newRect = r;
        *pResult = 0;
        return TRUE;
    }
    if (message == WM_CAPTURECHANGED) {
        *pResult = 0;
        return TRUE;
    }
    return FALSE;
}

// ---- closing -------------------------------------------------------------------------------

void CShellMainFrame::OnClose()
{
    *m_pClosingFlag = 1;
    CMDIChildWnd* active = MDIGetActive();
    if (active != nullptr && active->SendMessage(WM_SHELL_IS_PREVIEW) != 0) {
        active->DestroyWindow();
        m_pPreview = nullptr;
        DestroyPrintDocument();
        SendMessageToDescendants(WM_SHELL_RESTORE_JOB);
        ShowControlBar(&m_wndToolBar, TRUE);
        *m_pClosingFlag = 0;
        return;
    }
    if (m_pPreview != nullptr) {
        ClosePreview();
        *m_pClosingFlag = 0;
        return;
    }
    if (m_pMainDlg != nullptr && !CloseMainDlg()) {
        *m_pClosingFlag = 0;
        return;
    }
    StopAutoSaveTimer();
    for (HWND child = ::GetWindow(m_hWndMDIClient, GW_CHILD); child != NULL;) {
        HWND next = ::GetWindow(child, GW_HWNDNEXT);
        if (::GetWindow(child, GW_OWNER) == NULL)
            ::SendMessageA(m_hWndMDIClient, WM_MDIDESTROY, (WPARAM)child, 0);
        child = next;
    }
    FreeCatalogues();
    m_settings.mainPlacement->length = sizeof(WINDOWPLACEMENT);
    GetWindowPlacement(m_settings.mainPlacement);
    CMDIFrameWnd::OnClose();
}
