// The circulation program: start-up, exit, keyboard routing, About.
#include "Murvex.h"

#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "ConfigMurvex.h"
#include "Globals.h"
#include "Kapalina.h"
#include "KalmeroApp.h"
#include "KatalogKapalin.h"
#include "MainFrm.h"
#include "ProgramLogo.h"
#include "TestVerze.h"
#include "grid.h"
#include "mdidialogholder.h"
#include "printdoc.h"
#include "ptools.h"
#include "resource.h"
#include "smallctrl.h"
#include "str.h"
#include "trace.h"

BEGIN_MESSAGE_MAP(CMurvexApp, CShellApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_PRINT_SETUP, OnPrintSetupApp)
END_MESSAGE_MAP()

// No name of its own: the class library takes it from the string resource of the program.
CMurvexApp::CMurvexApp() : CShellApp(NULL, ID_HLEDAT_AKTUALIZACE), m_bPrintEngine(0), m_hPrintEngine(NULL) {}

CString NactiPoznamku(const char* path)
{
    CString text;
    FILE* f = fopen(path, "rt");
    if (f == nullptr)
        return text;
    char line[1024];
    while (fgets(line, sizeof line, f)) {
        char* p = line;
        while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
        size_t n = strlen(p);
        while (n > 0 && (p[n - 1] == '\n' || p[n - 1] == '\r')) p[--n] = '\0';
        if (*p == '\0')
            continue;
        text += p;
        text += "\n";
    }
    fclose(f);
    return text;
}

namespace {
// The job's fluid asks the fluid catalogue library through this bridge.
int KapalinaZKatalogu(XKapalina* zaznam)
{
    return KatalogKapalin_DejPolozku(zaznam, nullptr);
}
}  // namespace

BOOL CMurvexApp::InitInstance()
{
    CALL_STACK_MESSAGE("CMurvexApp::InitInstance()");
    TraceClient.SetProcessName("Murvex");
    TraceClient.SetThreadName("Main");
    if (!ShellStartPlatform())
        return FALSE;
    NastavDodavateleKapalin(KapalinaZKatalogu);
    if (ConfigMurvex.m_SharedFolder.IsEmpty())
        ConfigMurvex.m_SharedFolder = ShellSharedFolder();
    CString root = ShellRegistryRoot(ConfigMurvex.m_SharedFolder);
    CString name;
    name.LoadString(IDS_APP_TITLE);
    if (!name.IsEmpty()) {
        free((void*)m_pszAppName);
        m_pszAppName = _strdup(name);
    }
    SetRegistryKey(root);
    LoadStdProfileSettings(4);

    CMainFrame* frame = new CMainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        delete frame;
        return FALSE;
    }
    m_pMainWnd = frame;

    static const structRegDirName adresare[] = {
        {"MURVEX\\Zakazky", "Adresare", "Zakázky"},
        {"MURVEX\\Export", "Adresare", "Soubory PDF"},
        {nullptr, nullptr, nullptr},
    };
    VytvoritAdresareProDokumenty(frame->m_hWnd, root, m_pszProfileName, adresare);
    ConfigMurvex.Load();
    SetBarvyPopisku(&ConfigMurvex.m_BarvyPopisku);
    PrevezmiVychoziHodnoty();
    ShellRegisterWindowClasses(m_hInstance, frame, IDR_MAINFRAME);

    ShellPlaceMainWindow(frame, &ConfigMurvex.m_Umisteni[CConfigMurvex::umHlavniOkno], m_nCmdShow);
    ShellWaitForLogo(frame);
    CString title;
    title.Format("%s %s", "Murvex", VerzeProgramu);
    ShellSetProgramTitle(this, frame, title);
    if (GetHelpPath(frame->m_hWnd, "Murvex", ConfigMurvex.m_szHelpPath, sizeof ConfigMurvex.m_szHelpPath))
        frame->m_strHelpPath = ConfigMurvex.m_szHelpPath;
    ::DragAcceptFiles(frame->m_hWnd, TRUE);
    EnableShellOpen();
    m_bPrintEngine = PDLoadEngine(ConfigMurvex.m_SharedFolder, &m_hPrintEngine) ? 1 : 0;

    if (ConfigMurvex.m_szAutoSave[0] != '\0')
        frame->LoadAutoSaveFile();
    else
        ShellOpenCommandLine(frame, m_lpCmdLine);

    CString program = ShellProgramFolder();
    CString poznamka = program + "Poznamka.txt";
    if (FILE* f = fopen(poznamka, "rt")) {
        fclose(f);
        AfxMessageBox(NactiPoznamku(poznamka), MB_OK);
    }
    CString zaciname = program + "TXT\\Zaciname.rtf";
    if (ConfigMurvex.m_bUvod == 0 && FileExists(zaciname))
        ConfigMurvex.m_bUvod = ShellShowGettingStarted(IDD_UVOD, zaciname, frame);

    TestVerze.Inicializace(ConfigMurvex.m_SharedFolder, FALSE);
    TestVerze.OnUpdateVyhledatAktualizace(TRUE, FALSE);
    return TRUE;
}

int CMurvexApp::ExitInstance()
{
    ShellDeleteLeftBackup(ConfigMurvex.m_szAutoSave, ConfigMurvex.m_bZachovatZalohu);
    ConfigMurvex.Save();
    SaveStdProfileSettings();
    if (m_bPrintEngine) {
        PDUnloadEngine();
        m_bPrintEngine = 0;
    }
    UvolniKatalogy();
    ZaviraniHlavnihoOkna = 1;
    return CWinApp::ExitInstance();
}

BOOL CMurvexApp::PreTranslateMessage(MSG* pMsg)
{
    CMDIFrameWnd* main = dynamic_cast<CMDIFrameWnd*>(m_pMainWnd);
    if (main != nullptr && main->m_hWnd != NULL && pMsg->message == WM_KEYDOWN && GetKeyState(VK_CONTROL) < 0) {
        HWND active = ::GetActiveWindow();
        if (pMsg->wParam == VK_TAB) {
            WPARAM forward = GetKeyState(VK_SHIFT) < 0 ? 0 : 1;
            if (active == main->m_hWnd) {
                if (CMDIChildWnd* child = main->MDIGetActive())
                    child->PostMessage(WM_SHELL_NEXT_PAGE, forward);
                return TRUE;
            }
            if (active != NULL && ::SendMessageA(active, WM_SHELL_NEXT_PAGE, forward, 0) > 0)
                return TRUE;
        }
        else if (pMsg->wParam == VK_F4) {
            if (active == main->m_hWnd)
                if (CMDIChildWnd* child = main->MDIGetActive())
                    child->PostMessage(WM_CLOSE);
            return TRUE;
        }
    }
    return CShellApp::PreTranslateMessage(pMsg);
}

void CMurvexApp::OnAppAbout()
{
    CAboutDlg dialog;
    dialog.DoModal();
}

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

BOOL CAboutDlg::OnInitDialog()
{
    SetDlgItemText(IDC_VERZE, VerzeProgramu);
    return CDialog::OnInitDialog();
}
