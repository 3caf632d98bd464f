// The water-distribution program: start-up, exit, files handed over by the shell, About.
#include "Vamu.h"

#include <string.h>

#include "CallStack.h"
#include "ConfigVamu.h"
#include "Globals.h"
#include "HtmlDialog.h"
#include "KatalogCerpadel.h"
#include "KalmeroApp.h"
#include "MainFrm.h"
#include "PataVetve.h"
#include "ProgramLogo.h"
#include "TestVerze.h"
#include "Vychozi.h"
#include "grid.h"
#include "griddlg.h"
#include "mdidialogholder.h"
#include "printdoc.h"
#include "ptools.h"
#include "resource.h"
#include "smallctrl.h"
#include "str.h"
#include "trace.h"

char VerzeProgramuVamu[25] = "0.0";

BEGIN_MESSAGE_MAP(CVamuApp, CShellApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

CVamuApp::CVamuApp() : CShellApp(NULL, ID_HLEDAT_AKTUALIZACE), m_hPrintEngine(NULL) {}

void PripravKatalogy(const char* sdilenaSlozka)
{
    KatalogCerpadel_NastavSlozku(sdilenaSlozka);
    NastavKontroluPracBodu(KatalogCerpadel_KontrolaPracBodu);
}

BOOL CVamuApp::InitInstance()
{
    CALL_STACK_MESSAGE("CVamuApp::InitInstance()");
    TraceClient.SetProcessName("Vamu");
    TraceClient.SetThreadName("Main");
    if (!ShellStartPlatform())
        return FALSE;
    if (ConfigVamu.m_SharedFolder.IsEmpty())
        ConfigVamu.m_SharedFolder = ShellSharedFolder();
    PripravKatalogy(ConfigVamu.m_SharedFolder);
    CString root = ShellRegistryRoot(ConfigVamu.m_SharedFolder);
    // The profile is named after the program, whatever the application's name is meanwhile.
    free((void*)m_pszAppName);
    m_pszAppName = _strdup("Vamu");
    SetRegistryKey(root);
    LoadStdProfileSettings(4);

    CMainFrame* frame = new CMainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        delete frame;
        return FALSE;
    }
    m_pMainWnd = frame;

    static const structRegDirName adresare[] = {
        {"Vamu\\Zakazky", "Adresare", "Zakázky"},
        {"Vamu\\Export", "Adresare", "Soubory PDF"},
        {nullptr, nullptr, nullptr},
    };
    VytvoritAdresareProDokumenty(frame->m_hWnd, root, m_pszProfileName, adresare);
    ConfigVamu.Load();
    SetBarvyPopisku(&ConfigVamu.m_BarvyPopisku);
    PrevezmiVychoziHodnoty();
    ShellRegisterWindowClasses(m_hInstance, frame, IDR_MAINFRAME);
    if (!PDLoadEngine(ConfigVamu.m_SharedFolder, &m_hPrintEngine))
        m_hPrintEngine = NULL;

    ShellPlaceMainWindow(frame, &ConfigVamu.m_Umisteni[CConfigVamu::umHlavniOkno], m_nCmdShow);
    ShellWaitForLogo(frame);
    CString title;
    title.Format("%s %s", "Vamu", VerzeProgramuVamu);
    ShellSetProgramTitle(this, frame, title);
    if (GetHelpPath(frame->m_hWnd, "Vamu", ConfigVamu.m_szHelpPath, sizeof ConfigVamu.m_szHelpPath))
        frame->m_strHelpPath = ConfigVamu.m_szHelpPath;
    ::DragAcceptFiles(frame->m_hWnd, TRUE);
    EnableShellOpen();

    if (ConfigVamu.m_szAutoSave[0] != '\0')
        frame->LoadAutoSaveFile();
    else
        ShellOpenCommandLine(frame, m_lpCmdLine);

    CString program = ShellProgramFolder();
    CString uvod = program + "TXT\\Uvod.html";
    if (FileExists(uvod)) {
        CHtmlDialog dialog(uvod, frame, 0);
        dialog.SetSize(1000, 800, "px", 1);
        dialog.DoModal();
    }
    CString zaciname = program + "TXT\\Zaciname.rtf";
    if (ConfigVamu.m_bUvod == 0 && FileExists(zaciname))
        ConfigVamu.m_bUvod = ShellShowGettingStarted(IDD_UVOD, zaciname, frame);

    TestVerze.Inicializace(ConfigVamu.m_SharedFolder, FALSE);
    TestVerze.OnUpdateVyhledatAktualizace(TRUE, FALSE);
    return TRUE;
}

int CVamuApp::ExitInstance()
{
    ShellDeleteLeftBackup(ConfigVamu.m_szAutoSave, ConfigVamu.m_bZachovatZalohu);
    if (m_hPrintEngine != NULL) {
        PDUnloadEngine();
        m_hPrintEngine = NULL;
    }
    UvolniKatalogy();
    ConfigVamu.Save();
    SaveStdProfileSettings();
    UkonceniProgramu = 1;
    return CWinApp::ExitInstance();
}

void CVamuApp::OnAppAbout()
{
    CAboutDlg dialog;
    dialog.DoModal();
}

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

BOOL CAboutDlg::OnInitDialog()
{
    SetDlgItemText(IDC_VERZE, VerzeProgramuVamu);
    return CDialog::OnInitDialog();
}
