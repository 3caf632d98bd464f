// The shared application object and the start-up steps.
#include "ShellApp.h"

#include <float.h>
#include <string.h>

#include "KalmeroApp.h"
#include "ProgramLogo.h"
#include "ShellMainFrame.h"
#include "TestVerze.h"
#include "gdi.h"
#include "grid.h"
#include "mdidialogholder.h"
#include "smallctrl.h"
#include "ptools.h"
#include "regtransfer.h"
#include "str.h"
#include "trace.h"

#include <richedit.h>

BEGIN_MESSAGE_MAP(CShellApp, CWinApp)
    ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnFileMru)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateFileMru)
END_MESSAGE_MAP()

CShellApp::CShellApp(LPCSTR appName, UINT updateCommand) : CWinApp(appName), m_nUpdateCommand(updateCommand) {}

CShellMainFrame* CShellApp::ShellFrame() const { return dynamic_cast<CShellMainFrame*>(m_pMainWnd); }

BOOL CShellApp::OpenDocumentFile(LPCSTR lpszFileName)
{
    KalmeroProgramLogo.Hide();
    TRACE_INFO("OpenDocumentFile(" << (lpszFileName ? lpszFileName : "") << ")");
    if (CShellMainFrame* frame = ShellFrame())
        frame->OpenFile(lpszFileName);
    return TRUE;
}

BOOL CShellApp::OnDDECommand(LPSTR lpszCommand)
{
    KalmeroProgramLogo.Hide();
    TRACE_INFO("OnDDECommand(" << (lpszCommand ? lpszCommand : "") << ")");
    return CWinApp::OnDDECommand(lpszCommand);
}

BOOL CShellApp::OnIdle(LONG lCount)
{
    BOOL more = CWinApp::OnIdle(lCount);
    TestVerze.ZobrazitVysledek();
    return more;
}

BOOL CShellApp::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    if (m_nUpdateCommand != 0 && nID == m_nUpdateCommand) {
        if (nCode == CN_COMMAND) {
            if (pHandlerInfo == nullptr)
                TestVerze.OnUpdateVyhledatAktualizace(FALSE, FALSE);
            return TRUE;
        }
        if (nCode == CN_UPDATE_COMMAND_UI && pExtra != nullptr) {
            TestVerze.OnUpdateVyhledatAktualizace((CCmdUI*)pExtra);
            return TRUE;
        }
    }
    return CWinApp::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CShellApp::OnFileMru(UINT nID)
{
    if (CShellMainFrame* frame = ShellFrame())
        frame->OnFileMruFile1(nID);
}

void CShellApp::OnUpdateFileMru(CCmdUI* pCmdUI) { OnUpdateRecentFileMenu(pCmdUI); }

// ---- start-up steps ------------------------------------------------------------------------

CString ShellProgramFolder()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    char folder[MAX_PATH];
    GetFileDirectory(path, folder);
    CString result(folder);
    AddBackslashCStr(result);
    return result;
}

CString ShellDocumentsFolder(const char* registryRoot)
{
    CString documents;
    RegTransferCString(1, registryRoot, "Path", "", "DOCUMENTS", &documents);
    if (!documents.IsEmpty())
        AddBackslashCStr(documents);
    return documents;
}

void ShellDefaultFolder(CString& folder, const CString& documents, const char* inDocuments,
                        const char* inProgram)
{
    if (!folder.IsEmpty())
        return;
    if (!documents.IsEmpty())
        folder.Format("%s%s", (LPCSTR)documents, inDocuments);
    else
        folder.Format("%s%s", (LPCSTR)ShellProgramFolder(), inProgram);
}

void ShellDefaultFolder(char* folder, size_t size, const CString& documents, const char* inDocuments,
                        const char* inProgram)
{
    if (folder[0] != '\0')
        return;
    CString text;
    ShellDefaultFolder(text, documents, inDocuments, inProgram);
    StrCpyN(folder, text, size);
}

CString ShellSharedFolder(const char* name)
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    char folder[MAX_PATH], parent[MAX_PATH];
    GetFileDirectory(path, folder);
    GetFileDirectory(folder, parent);
    CString result(parent);
    result += "\\";
    result += name;
    result += "\\";
    return result;
}

BOOL ShellStartPlatform()
{
    if (!AfxOleInit()) {
        AfxMessageBox("Chyba při volání AfxOleInit()!", MB_OK);
        return FALSE;
    }
    AfxEnableControlContainer();
    AfxInitRichEdit2();
    ShellUnmaskFloatingPoint();
    return TRUE;
}

void ShellRegisterWindowClasses(HINSTANCE instance, CWnd* main, UINT iconId)
{
    g_GdiSet.Create();
    CGrid::RegisterClass(instance);
    CODStatic::RegisterClass(instance);
    SetGridDialogParent(main->m_hWnd);
    RegisterStandardUnits();
    CMDIDialogHolder::RegisterClass(iconId);
}

void ShellDeleteLeftBackup(char* autoSaveFile, int keepBackup)
{
    if (keepBackup == 0 && autoSaveFile[0] != '\0' && !::DeleteFileA(autoSaveFile))
        TRACE_ERROR("Zálozni soubor " << autoSaveFile << " nejde zrusit");
    autoSaveFile[0] = '\0';
}

CString ShellRegistryRoot(const char* sharedFolder)
{
    CString root;
    if (!DejNazevRegistru(sharedFolder, root) || root.IsEmpty())
        root = "KALMERO";
    return root;
}

void ShellUnmaskFloatingPoint()
{
    _clearfp();
    _controlfp(_controlfp(0, 0) & ~(_EM_INVALID | _EM_ZERODIVIDE | _EM_OVERFLOW | _EM_UNDERFLOW), _MCW_EM);
}

void ShellPlaceMainWindow(CWnd* main, const WINDOWPLACEMENT* placement, int showCommand)
{
    if (placement != nullptr && placement->length != 0) {
        main->SetWindowPlacement(placement);
        return;
    }
    main->SetWindowPos(nullptr, 0, 0, 800, 600, SWP_NOMOVE | SWP_NOZORDER);
    main->ShowWindow(showCommand);
    main->UpdateWindow();
}

void ShellWaitForLogo(CWnd* main)
{
    main->EnableWindow(FALSE);
    KalmeroProgramLogo.HideDelayed();
    TRACE_INFO("KalmeroProgramLogo.WaitForHide();");
    KalmeroProgramLogo.WaitForHide();
    main->EnableWindow(TRUE);
}

void ShellSetProgramTitle(CWinApp* app, CWnd* main, const char* title)
{
    SetAppTitle(title);
    free((void*)app->m_pszAppName);
    app->m_pszAppName = _strdup(title);
    main->SetWindowText(title);
}

BOOL ShellOpenCommandLine(CShellMainFrame* frame, const char* commandLine)
{
    if (commandLine == nullptr || *commandLine == '\0')
        return FALSE;
    CString line(commandLine);
    line.Remove('"');
    TRACE_INFO("m_lpCmdLine " << commandLine);
    char path[260];
    if (NormalizePath(line, path, sizeof path) == 0)
        return FALSE;
    frame->OpenFile(path);
    return TRUE;
}

// ---- getting started -----------------------------------------------------------------------

namespace {

DWORD CALLBACK ReadRtf(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* read)
{
    DWORD got = 0;
    BOOL ok = ::ReadFile((HANDLE)cookie, buffer, (DWORD)size, &got, nullptr);
    *read = (LONG)got;
    return ok ? 0 : 1;
}

}  // namespace

CDlg_Uvod::CDlg_Uvod(UINT templateId, const char* path, CWnd* parent)
    : CDialog(templateId, parent), m_path(path), m_nNeotevirat(0)
{
}

BOOL CDlg_Uvod::OnInitDialog()
{
    CDialog::OnInitDialog();
    HANDLE file = ::CreateFileA(m_path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        EDITSTREAM stream = {(DWORD_PTR)file, 0, ReadRtf};
        ::SendDlgItemMessageA(m_hWnd, SHELL_IDC_UVOD_TEXT, EM_STREAMIN, SF_RTF, (LPARAM)&stream);
        ::CloseHandle(file);
    }
    return TRUE;
}

void CDlg_Uvod::OnOK()
{
    m_nNeotevirat = IsDlgButtonChecked(SHELL_IDC_UVOD_NEOTEVIRAT) ? 1 : 0;
    CDialog::OnOK();
}

void CDlg_Uvod::OnCancel()
{
    m_nNeotevirat = IsDlgButtonChecked(SHELL_IDC_UVOD_NEOTEVIRAT) ? 1 : 0;
    CDialog::OnCancel();
}

int ShellShowGettingStarted(UINT templateId, const char* rtfPath, CWnd* parent)
{
    AfxInitRichEdit2();
    CDlg_Uvod dialog(templateId, rtfPath, parent);
    dialog.DoModal();
    return dialog.m_nNeotevirat;
}
