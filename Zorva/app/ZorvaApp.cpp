// The heating program: start-up, exit, About.
#include "ZorvaApp.h"

#include <commctrl.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "HtmlDialog.h"
#include "KalmeroApp.h"
#include "MainFrm.h"
#include "KatalogCerpadel.h"
#include "NastaveniZorva.h"
#include "Podlahovka.h"
#include "SouborUlohy.h"
#include "TabulkyVykresu.h"
#include "TestVerze.h"
#include "kpvbind.h"
#include "printdoc.h"
#include "ptools.h"
#include "resource.h"
#include "str.h"
#include "trace.h"

CStringArray KrokyStartu;

int& PudorysnyRezim = RezimVykresu;
double& VychoziTi = VychoziTeplotaMistnosti;
COLORREF BarvaVarovani = RGB(255, 0, 0);
CString CestaSpolecne;
CString CestaNapovedy;
HWND OknoKatalogTeles = NULL;

void KrokStartu(const char* krok)
{
    TRACE_INFO("Start: " << krok);
    KrokyStartu.Add(krok);
}

CString ZpracujPrikazovyRadek(const char* radek)
{
    RezimVykresu = 0;
    RezimVykresuPud = 0;
    CString zbytek(radek ? radek : "");
    int pozice;
    if ((pozice = zbytek.Find("-rP")) >= 0) {
        RezimVykresu = 1;
        RezimVykresuPud = 1;
        zbytek.Delete(pozice, 3);
    }
    else if ((pozice = zbytek.Find("-rG")) >= 0) {
        RezimVykresu = 1;
        zbytek.Delete(pozice, 3);
    }
    zbytek.Remove('"');
    zbytek.Trim();
    return zbytek;
}

const char* JmenoAplikace()
{
    if (RezimVykresuPud)
        return "VKRP";
    if (RezimVykresu)
        return "VKR";
    return "ZORVA";
}

// ---- drawing library -----------------------------------------------------------------------

namespace {

typedef int(__cdecl* DejVerziDllFn)(int dotaz, char* verze);
typedef int(__cdecl* StartGDIPlusFn)(int start);

StartGDIPlusFn g_startGDIPlus = nullptr;

// The library answers 1 and its version for this question.
const int DOTAZ_VERZE = 46;

}  // namespace

BOOL NactiKnihovnuVykresu(const char* sdilenaSlozka, CWnd* okno, HMODULE tiskovyModul)
{
    CString cesta(sdilenaSlozka);
    cesta += RezimVykresuPud ? "VKRPUD.dll" : "VKR.dll";
    HMODULE knihovna = ::LoadLibraryA(cesta);
    CString duvod;
    if (knihovna == NULL)
        duvod = "nebyla nalezena";
    else {
        DejVerziDllFn verze = (DejVerziDllFn)::GetProcAddress(knihovna, "DejVerziDll");
        char text[64] = "";
        if (verze == nullptr || verze(DOTAZ_VERZE, text) != 1)
            duvod = "má nesprávnou verzi";
        else {
            StrCpyN(VerzeVykresu, text, sizeof VerzeVykresu);
            if (tiskovyModul != NULL)
                KPVHandToLibrary(knihovna, tiskovyModul);
            g_startGDIPlus = (StartGDIPlusFn)::GetProcAddress(knihovna, "StartGDIPlus");
            if (g_startGDIPlus)
                g_startGDIPlus(1);
            HandleVykresu = knihovna;
            return TRUE;
        }
        ::FreeLibrary(knihovna);
    }
    CString zprava;
    zprava.Format("Knihovna výkresu\n%s\n%s. Program bude pracovat bez výkresu.", (LPCSTR)cesta, (LPCSTR)duvod);
    TRACE_ERROR((LPCSTR)zprava);
    AfxShowMessageBox(okno ? okno->m_hWnd : NULL, zprava, "Chyba", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

void UvolniKnihovnuVykresu()
{
    if (HandleVykresu == NULL)
        return;
    if (g_startGDIPlus)
        g_startGDIPlus(0);
    g_startGDIPlus = nullptr;
    ::FreeLibrary(HandleVykresu);
    HandleVykresu = NULL;
}

// ---- application ---------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZorvaApp, CShellApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

CZorvaApp::CZorvaApp() : CShellApp(NULL, ID_HLEDAT_AKTUALIZACE), m_hPrintEngine(NULL) {}

BOOL CZorvaApp::InitInstance()
{
    CALL_STACK_MESSAGE("CZorvaApp::InitInstance()");
    TraceClient.SetProcessName("Zorva");
    TraceClient.SetThreadName("Main");
    KrokyStartu.RemoveAll();

    // OLE and the common controls, then the floating-point faults trap.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_COOL_CLASSES};
    ::InitCommonControlsEx(&controls);
    if (!ShellStartPlatform())
        return FALSE;
    KrokStartu("OLE");
    KrokStartu("FP");

    CString soubor = ZpracujPrikazovyRadek(m_lpCmdLine);
    KrokStartu("PrikazovyRadek");

    CMainFrame* frame = new CMainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        delete frame;
        return FALSE;
    }
    m_pMainWnd = frame;
    KrokStartu("HlavniRam");

    if (NastaveniZorva.m_SharedFolder.IsEmpty())
        NastaveniZorva.m_SharedFolder = ShellSharedFolder();
    CestaSpolecne = NastaveniZorva.m_SharedFolder;
    KatalogCerpadel_NastavSlozku(CestaSpolecne);
    CString root = ShellRegistryRoot(NastaveniZorva.m_SharedFolder);
    // The settings find the user's folders under the same root.
    NastaveniZorva.m_strRegistryRoot = root;
    free((void*)m_pszAppName);
    m_pszAppName = _strdup(JmenoAplikace());
    SetRegistryKey(root);
    LoadStdProfileSettings(4);
    KrokStartu("Registry");

    static const structRegDirName adresare[] = {
        {"Zorva\\Zakazky", "Adresare", "Zakázky"},
        {"Zorva\\Export", "Adresare", "Soubory PDF"},
        {"Zorva\\DXF", "Adresare", "DXF vystup"},
        {nullptr, nullptr, nullptr},
    };
    VytvoritAdresareProDokumenty(frame->m_hWnd, root, m_pszProfileName, adresare);
    KrokStartu("Adresare");

    NastaveniZorva.Load();
    SetBarvyPopisku(&NastaveniZorva.m_BarvyPopisku);
    PredejNastaveniModelu();
    if (!NastaveniZorva.m_strTemp.IsEmpty() && !DirectoryExists(NastaveniZorva.m_strTemp))
        CreateFolderPath(frame->m_hWnd, NastaveniZorva.m_strTemp);
    KrokStartu("Nastaveni");

    ShellRegisterWindowClasses(m_hInstance, frame, IDR_MAINFRAME);
    // The tables the drawing library and the reports ask the job for.
    RegistrujTabulkyVykresu();
    KrokStartu("TridyOken");

    if (!PDLoadEngine(ShellProgramFolder(), &m_hPrintEngine))
        m_hPrintEngine = NULL;
    if (RezimVykresu) {
        NactiKnihovnuVykresu(NastaveniZorva.m_SharedFolder, frame, m_hPrintEngine);
        KrokStartu("Vykres");
    }
    KrokStartu("TiskovyModul");

    ShellPlaceMainWindow(frame, &NastaveniZorva.m_Umisteni[CNastaveniZorva::umHlavniOkno], m_nCmdShow);
    ShellWaitForLogo(frame);
    CString title;
    title.Format("%s %s", JmenoAplikace(), VerzeProgramu);
    ShellSetProgramTitle(this, frame, title);
    if (GetHelpPath(frame->m_hWnd, "Zorva", NastaveniZorva.m_szHelpPath, sizeof NastaveniZorva.m_szHelpPath)) {
        frame->m_strHelpPath = NastaveniZorva.m_szHelpPath;
        CestaNapovedy = NastaveniZorva.m_szHelpPath;
    }
    ::DragAcceptFiles(frame->m_hWnd, TRUE);
    EnableShellOpen();
    KrokStartu("Umisteni");

    // A backup left by a run that did not end is offered before anything else is opened.
    if (NastaveniZorva.m_szAutoSave[0] != '\0')
        frame->LoadAutoSaveFile();
    else if (!ShellOpenCommandLine(frame, soubor) && NastaveniZorva.m_bOpenLastJob && m_pRecentFileList != nullptr &&
             m_pRecentFileList->GetSize() > 0) {
        // Without a job of its own the program goes on with the last one, where it still is.
        CString posledni = (*m_pRecentFileList)[0];
        if (!posledni.IsEmpty() && FileExists(posledni))
            frame->OpenFile(posledni);
    }
    KrokStartu("Uloha");

    CString program = ShellProgramFolder();
    CString uvod = program + "TXT\\Uvod.html";
    if (FileExists(uvod)) {
        CHtmlDialog dialog(uvod, frame, 0);
        dialog.SetSize(1000, 800, "px", 1);
        dialog.DoModal();
    }
    CString zaciname = program + "TXT\\Zaciname.rtf";
    if (NastaveniZorva.m_bUvod == 0 && FileExists(zaciname))
        NastaveniZorva.m_bUvod = ShellShowGettingStarted(IDD_UVOD, zaciname, frame);
    KrokStartu("Uvod");

    TestVerze.Inicializace(NastaveniZorva.m_SharedFolder, FALSE);
    TestVerze.OnUpdateVyhledatAktualizace(TRUE, FALSE);
    KrokStartu("Aktualizace");
    StartDokoncen = 1;
    return TRUE;
}

int CZorvaApp::ExitInstance()
{
    ShellDeleteLeftBackup(NastaveniZorva.m_szAutoSave, NastaveniZorva.m_bZachovatZalohu);
    if (ZamekUlohy != NULL) {
        ::CloseHandle(ZamekUlohy);
        ZamekUlohy = NULL;
    }
    // The libraries the program loaded go first, the drawing library last of them: it uses
    // the print engine while it ends.
    Podlahovka_Uvolni();
    UvolniKatalogy();
    UvolniKnihovnuVykresu();
    if (m_hPrintEngine != NULL) {
        PDUnloadEngine();
        m_hPrintEngine = NULL;
    }
    NastaveniZorva.Save();
    SaveStdProfileSettings();
    UkoncovaniProgramu = 1;
    return CWinApp::ExitInstance();
}

void CZorvaApp::OnAppAbout()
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
