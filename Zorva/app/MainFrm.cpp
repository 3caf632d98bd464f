// The heating program's main frame.
#include "MainFrm.h"

#include <string.h>

#include "CallStack.h"

#include "DataTalvek.h"
#include "Globals.h"
#include "KUCerpadla.h"
#include "KUZakKontejner.h"
#include "KatalogCerpadel.h"
#include "PS_Moznosti.h"
#include "Podlahovka.h"
#include "KUPdl.h"
#include "KatalogKapalin.h"
#include "KatalogTeles.h"
#include "KatalogTrubek.h"
#include "XKomponent.h"
#include "XCerpadlo.h"
#include "XKapalina.h"
#include "preview.h"
#include "ptools.h"
#include "NastaveniZorva.h"
#include "ShellJob.h"
#include "Prubeh.h"
#include "RegistraceUlohy.h"
#include "SouborUlohy.h"
#include "UlohaVypocet.h"
#include "Spotrebic.h"
#include "idstream.h"
#include "resource.h"
#include "str.h"
#include "trace.h"

CUloha UlohaZorva;

namespace {

// The three modes differ in names, signature and extensions; the present mode's record is
// chosen when asked, after the command line has set the mode.
const structShellProgram ProgramZorva = {
    "Zorva",
    "ZORVA",
    "3.2.11",
    "ZV032",
    "zvw",
    "~ZV",
    "Zorva (*.zvw)|*.zvw||",
    "Záloha Zorva (*.~zv; *.~zv~)|*.~zv?||",
    "Zorva (*.zvw)|*.zvw||",
    "zvw",
    "Soubor %s\nje porušen nebo není archivem programu ZORVA.",
    MB_ICONEXCLAMATION,
    ID_OTEVRIT_ZALOHU,
    20, 200, 2, 2,
    TRUE,
};

const structShellProgram ProgramVKR = {
    "Zorva",
    "VKR",
    "3.2.11",
    "VW032",
    "vkw",
    "~VK",
    "VKR (*.vkw)|*.vkw||",
    "Záloha VKR (*.~vk; *.~vk~)|*.~vk?||",
    "VKR (*.vkw)|*.vkw||",
    "vkw",
    "Soubor %s\nje porušen nebo není archivem programu VKR.",
    MB_ICONEXCLAMATION,
    ID_OTEVRIT_ZALOHU,
    20, 200, 2, 2,
    TRUE,
};

const structShellProgram ProgramVKRP = {
    "Zorva",
    "VKRP",
    "3.2.11",
    "VP032",
    "vkp",
    "~VK",
    "VKRP (*.vkp)|*.vkp||",
    "Záloha VKRP (*.~vk; *.~vk~)|*.~vk?||",
    "VKRP (*.vkp)|*.vkp||",
    "vkp",
    "Soubor %s\nje porušen nebo není archivem programu VKRP.",
    MB_ICONEXCLAMATION,
    ID_OTEVRIT_ZALOHU,
    20, 200, 2, 2,
    TRUE,
};

int VlastniVypocet(CUloha* uloha) { return uloha != nullptr ? uloha->Vypocet_ulohy(1) : 0; }

VypocetUlohyFn g_vypocet = VlastniVypocet;

BOOL VlastniVyberAdresare(CWnd* rodic, const char* vyzva, const char* pocatek, char* vysledek)
{
    return GetTargetDirectory(rodic ? rodic->m_hWnd : NULL, "Hledání", vyzva, vysledek, FALSE, pocatek);
}

VyberAdresareFn g_vyberAdresare = VlastniVyberAdresare;

// The model's refresh requests go to the main job window of the frame that lives.
HWND g_oknoUlohy = NULL;
void ObnovOkno(WPARAM wParam, LPARAM lParam)
{
    if (g_oknoUlohy != NULL && ::IsWindow(g_oknoUlohy))
        ::SendMessageA(g_oknoUlohy, WM_ZORVA_OBNOVIT, wParam, lParam);
}

// The job's long operations report to the main frame that lives.
CMainFrame* g_hlavniRam = nullptr;
LRESULT ZpravaRamu(UINT zprava, WPARAM wParam, LPARAM lParam)
{
    if (g_hlavniRam == nullptr || !::IsWindow(g_hlavniRam->m_hWnd))
        return 0;
    return g_hlavniRam->SendMessage(zprava, wParam, lParam);
}

// The makers of the job's modeless windows, by template.
struct structTvurce
{
    UINT sablona;
    TvurceOknaUlohy tvurce;
};
structTvurce g_tvurci[] = {{IDD_USEKY_ZADANI_VKR, nullptr}, {IDD_SPOTREBIC_VKR, nullptr}, {IDD_VETVE, nullptr}};

TvurceOknaUlohy* Tvurce(UINT sablona)
{
    for (structTvurce& t : g_tvurci)
        if (t.sablona == sablona)
            return &t.tvurce;
    return nullptr;
}

}  // namespace

TvurceOknaUlohy NastavTvurceOknaUlohy(UINT sablona, TvurceOknaUlohy tvurce)
{
    TvurceOknaUlohy* misto = Tvurce(sablona);
    if (misto == nullptr)
        return nullptr;
    TvurceOknaUlohy predchozi = *misto;
    *misto = tvurce;
    return predchozi;
}

const structShellProgram& ZorvaProgram()
{
    if (RezimVykresuPud)
        return ProgramVKRP;
    if (RezimVykresu)
        return ProgramVKR;
    return ProgramZorva;
}

VypocetUlohyFn NastavVypocetUlohy(VypocetUlohyFn funkce)
{
    VypocetUlohyFn predchozi = g_vypocet;
    g_vypocet = funkce ? funkce : VlastniVypocet;
    return predchozi;
}

int SpustVypocetUlohy(CUloha* uloha) { return g_vypocet(uloha); }

VyberAdresareFn NastavVyberAdresare(VyberAdresareFn funkce)
{
    VyberAdresareFn predchozi = g_vyberAdresare;
    g_vyberAdresare = funkce ? funkce : VlastniVyberAdresare;
    return predchozi;
}

// ---- the job as the shell sees it -----------------------------------------------------------

void CZorvaJob::Reset()
{
    m_job.Inicializuj();
    if (&m_job != &UlohaZorva)
        return;
    if (ZamekUlohy != NULL) {
        ::CloseHandle(ZamekUlohy);
        ZamekUlohy = NULL;
    }
    UlohaZamcena = 0;
}

int CZorvaJob::RegisterClasses(CIdStream& stream, int mode) { return RegistrujTridyUlohy(stream, mode); }

int CZorvaJob::CheckHeader(const char* headerId, const char* path) { return KontrolaHlavicky(headerId, path); }

BOOL CZorvaJob::Read(CIdStream& stream) { return stream.Get(m_job); }

BOOL CZorvaJob::Write(CIdStream& stream) { return stream.Put(m_job); }

void CZorvaJob::SetWriterStamp(const char* stamp) { StrCpyN(m_job.VerzeUlozeni, stamp, sizeof m_job.VerzeUlozeni); }

void CZorvaJob::GetTexts(structShellJobTexts& t)
{
    t.archiv = m_job.CisloZakazky;
    t.stavba = m_job.Stavba;
    t.misto = m_job.Misto;
    t.projektant = m_job.Projektant;
    t.zadavatel = m_job.Investor;
    t.datum = m_job.Datum;
    t.poznamka = m_job.Poznamka;
}

void CZorvaJob::SetTexts(const structShellJobTexts& t)
{
    m_job.CisloZakazky = t.archiv;
    m_job.Stavba = t.stavba;
    m_job.Misto = t.misto;
    m_job.Projektant = t.projektant;
    m_job.Investor = t.zadavatel;
    m_job.Datum = t.datum;
    m_job.Poznamka = t.poznamka;
}

// ---- main job window -----------------------------------------------------------------------

const char* const CDlg_Main::Zalozky[PocetZalozek + 1] = {
    "Zakázka", "Místnosti a tělesa", "Podlaží", "Přípojky", "Větve", "Zadání úseků", "Úseky", "Spotřebiče",
    "Paty větví", "Expanze", "Hydraulický okruh", "Kompenzátory", "Přepočet Kv", "Jednotrubka V",
    "Jednotrubka J", "Spotřebiče T/Ch", nullptr};

CDlg_Main::CDlg_Main(CWnd* frame)
    : CShellJobWindow(IDD_DLG_MAIN, IDC_MAIN_TAB, Zalozky, &NastaveniZorva.m_Umisteni[CNastaveniZorva::umHlavniDialog]),
      m_hStrankaVykresu(NULL), m_pZadaniUseku(nullptr), m_pPaleta(nullptr), m_pSeznamVetvi(nullptr)
{
    m_pParentWnd = frame;
    m_bSetIcon = FALSE;
    m_pFillWorkArea = &NastaveniZorva.m_bUseJobWorkArea;
}

CDlg_Main::~CDlg_Main()
{
    ZnicOkno(m_pZadaniUseku);
    ZnicOkno(m_pPaleta);
    ZnicOkno(m_pSeznamVetvi);
}

void CDlg_Main::ZnicOkno(CWnd*& okno)
{
    CWnd* o = okno;
    okno = nullptr;
    if (o == nullptr)
        return;
    if (o->m_hWnd != NULL && ::IsWindow(o->m_hWnd))
        o->DestroyWindow();
    delete o;
}

CWnd* CDlg_Main::OtevriOkno(CWnd*& okno, UINT sablona, WPARAM parametr)
{
    if (okno != nullptr && (okno->m_hWnd == NULL || !::IsWindow(okno->m_hWnd)))
        ZnicOkno(okno);
    if (okno == nullptr) {
        TvurceOknaUlohy* tvurce = Tvurce(sablona);
        if (tvurce == nullptr || *tvurce == nullptr)
            return nullptr;
        okno = (*tvurce)(this, parametr);
        if (okno == nullptr)
            return nullptr;
        if (okno->m_hWnd == NULL) {
            delete okno;
            okno = nullptr;
            return nullptr;
        }
    }
    okno->ShowWindow(SW_SHOW);
    return okno;
}

LRESULT CDlg_Main::PosliStranceVykresu(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_hStrankaVykresu == NULL || !::IsWindow(m_hStrankaVykresu))
        return 0;
    return ::SendMessageA(m_hStrankaVykresu, message, wParam, lParam);
}

// The requests of the drawing library and of the pages for the job's windows.
LRESULT CDlg_Main::ZpravaVykresu(UINT message, WPARAM wParam, LPARAM lParam, BOOL& obslouzeno)
{
    obslouzeno = TRUE;
    switch (message) {
    case WM_ZORVA_SPOTREBIC_USEKU: {
        CSpotrebic spotrebic;
        structSpotrebicVKR zadani = {(CUsek*)lParam, &spotrebic, 0};
        if (AfxDoModal(IDD_SPOTREBIC_VKR, this, &zadani) == IDOK)
            SendMessage(WM_ZORVA_OBNOVIT, 0, 0);
        return 1;
    }
    case WM_ZORVA_NOVY_SPOTREBIC_PUD: {
        CSpotrebic spotrebic;
        structSpotrebicVKR zadani = {nullptr, &spotrebic, 0};
        if (AfxDoModal(IDD_SPOTREBIC_VKR, this, &zadani) != IDOK || !zadani.zvolen || Uloha == nullptr)
            return 0;
        CSpotrebicPudorysu* novy = new CSpotrebicPudorysu(spotrebic);
        novy->idPrvku = (int)wParam;
        if (Uloha->SpotrebicePudorysu.Array.Add(novy) < 0) {
            delete novy;
            return 0;
        }
        Uloha->Zmeneno = 1;
        return (LRESULT)novy;
    }
    case WM_ZORVA_ZADANI_USEKU: {
        CWnd* okno = OtevriOkno(m_pZadaniUseku, IDD_USEKY_ZADANI_VKR, wParam);
        return okno != nullptr ? (LRESULT)okno->m_hWnd : 0;
    }
    case WM_ZORVA_ZAVRI_ZADANI_USEKU:
        if (m_pZadaniUseku != nullptr) {
            PosliStranceVykresu(WM_ZORVA_KONEC_OKNA, 0, (LPARAM)m_pZadaniUseku->m_hWnd);
            ZnicOkno(m_pZadaniUseku);
        }
        return 1;
    case WM_ZORVA_UKAZ_USEK:
        if (wParam == 1)
            PosliStranceVykresu(WM_ZORVA_UKAZ_USEK, 0, lParam);
        else
            // The section result page focuses the section.
            for (int i = 0; i < m_nTabs; ++i)
                if (m_pages[i] != nullptr && m_pages[i]->m_hWnd != NULL &&
                    m_pages[i]->GetTemplateId() == SablonaVysledkuUseku && lParam != 0)
                    m_pages[i]->SendMessage(WM_ZORVA_UKAZ_USEK, 0, lParam);
        return 1;
    case WM_ZORVA_KONEC_UKAZANI_USEKU:
        PosliStranceVykresu(WM_ZORVA_KONEC_OKNA, 0, lParam);
        return 1;
    case WM_ZORVA_PALETA_SPOTREBICU: {
        CWnd* okno = OtevriOkno(m_pPaleta, IDD_SPOTREBIC_VKR, (WPARAM)m_hStrankaVykresu);
        return okno != nullptr ? (LRESULT)okno->m_hWnd : 0;
    }
    case WM_ZORVA_PALETA_KONEC:
        if (m_pPaleta != nullptr) {
            PosliStranceVykresu(WM_ZORVA_KONEC_OKNA, 1, (LPARAM)m_pPaleta->m_hWnd);
            ZnicOkno(m_pPaleta);
        }
        return 1;
    case WM_ZORVA_PALETA_SKRYTA:
    case WM_ZORVA_PALETA_ZNOVU:
        if (m_pPaleta == nullptr || m_pPaleta->m_hWnd == NULL)
            return 0;
        m_pPaleta->SendMessage(message, wParam, lParam);
        m_pPaleta->ShowWindow(SW_SHOW);
        return 1;
    case WM_ZORVA_SEZNAM_VETVI: {
        CWnd* okno = OtevriOkno(m_pSeznamVetvi, IDD_VETVE, 0);
        return okno != nullptr ? (LRESULT)okno->m_hWnd : 0;
    }
    case WM_ZORVA_OKNO_MISTNOSTI:
        return 0;
    default:
        obslouzeno = FALSE;
        return 0;
    }
}

void CDlg_Main::UpdateContents()
{
    CShellJobWindow::UpdateContents();
    if (CPDialog* zadani = dynamic_cast<CPDialog*>(m_pZadaniUseku))
        if (zadani->m_hWnd != NULL)
            zadani->UpdateContents();
}

LRESULT CDlg_Main::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    BOOL obslouzeno = FALSE;
    LRESULT odpoved = ZpravaVykresu(message, wParam, lParam, obslouzeno);
    if (obslouzeno)
        return odpoved;
    // 1 is the frame's own "an item was added" (no page has such a template): every page.
    if (message == WM_ZORVA_OBNOVIT && wParam != 0 && wParam != 1) {
        ++m_nRefreshes;
        m_nLastRefresh = (int)wParam;
        const int kdo = (int)wParam;
        const int aktualni = m_wndTab.m_hWnd != NULL ? m_wndTab.m_nCurrentPage : -1;
        for (int i = 0; i < m_nTabs; ++i) {
            CPDialog* stranka = m_pages[i];
            if (stranka == nullptr || stranka->m_hWnd == NULL)
                continue;
            if (kdo == -2) {
                // Every page but the asking one takes the job's data again.
                if ((LPARAM)stranka->GetTemplateId() != lParam)
                    stranka->UpdateContents();
            }
            else if ((kdo == -1 && i == aktualni) || (kdo > 0 && stranka->GetTemplateId() == (UINT)kdo)) {
                stranka->Invalidate();
                stranka->UpdateWindow();
            }
        }
        return 1;
    }
    // A full refresh first ties the consumers to the branches that feed them again and hands
    // the job's defaults of new branches to the model.
    if (message == WM_ZORVA_OBNOVIT && wParam == 0 && Uloha != nullptr) {
        Uloha->LinkSpotrebice();
        PredejNastaveniModelu();
    }
    if (message == WM_INITDIALOG) {
        g_oknoUlohy = m_hWnd;
        PredejNastaveniModelu();
    }
    else if (message == WM_DESTROY) {
        if (g_oknoUlohy == m_hWnd)
            g_oknoUlohy = NULL;
        // The undo steps belong to the job as this window shows it.
        if (Uloha != nullptr) {
            Uloha->DelUnDoBuff();
            Uloha->DelReDoBuff();
        }
        ZnicOkno(m_pZadaniUseku);
        ZnicOkno(m_pPaleta);
        ZnicOkno(m_pSeznamVetvi);
    }
    return CShellJobWindow::WindowProc(message, wParam, lParam);
}

// ---- frame ---------------------------------------------------------------------------------

namespace {

// The wait cursor of the model's long runs: the cursor from before is put back at the end.
HCURSOR kurzorPredVypoctem = NULL;

void ZobrazKurzorCekani()
{
    kurzorPredVypoctem = ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
}

void ObnovKurzor()
{
    ::SetCursor(kurzorPredVypoctem);
    kurzorPredVypoctem = NULL;
}

const structKurzorCekani KurzorCekaniRamu = {ZobrazKurzorCekani, ObnovKurzor};

} // namespace

BEGIN_MESSAGE_MAP(CMainFrame, CShellMainFrame)
    ON_COMMAND(ID_VYPOCET, OnVypocet)
    ON_UPDATE_COMMAND_UI(ID_VYPOCET, OnUpdateJobCommand)
    ON_COMMAND(ID_FORUM, OnForumCommand)
    ON_COMMAND(ID_MOZNOSTI, OnMoznosti)
    ON_UPDATE_COMMAND_UI(ID_MOZNOSTI, OnUpdateAlways)
    ON_COMMAND(ID_KATALOG_CERPADEL, OnKatalogCerpadel)
    ON_UPDATE_COMMAND_UI(ID_KATALOG_CERPADEL, OnUpdateJobCommand)
    ON_COMMAND(ID_KATALOG_CERPADEL_EDIT, OnKatalogCerpadelProhlizeni)
    ON_UPDATE_COMMAND_UI(ID_KATALOG_CERPADEL_EDIT, OnUpdateAlways)
    ON_COMMAND(ID_EXPORT_VERIZE, OnFileSaveEXPCAD)
    ON_UPDATE_COMMAND_UI(ID_EXPORT_VERIZE, OnUpdateJobCommand)
    ON_COMMAND(ID_KATALOG_KAPALIN, OnKatalogKapalin)
    ON_UPDATE_COMMAND_UI(ID_KATALOG_KAPALIN, OnUpdateJobCommand)
    ON_UPDATE_COMMAND_UI(ID_OTEVRIT_ZALOHU, OnUpdateAlways)
END_MESSAGE_MAP()

CMainFrame::CMainFrame()
    : CShellMainFrame(ZorvaProgram(), ShellSettingsOf(NastaveniZorva), m_zorvaJob), m_zorvaJob(UlohaZorva)
{
    m_pClosingFlag = &UkoncovaniProgramu;
    m_strForumAddress = "https://forum.kalmero.cz/zorva";
    Uloha = &UlohaZorva;
    // The model's parts that look across the whole job find it through these.
    KapalinaUlohy = &UlohaZorva.Kapalina;
    KUZakUlohy = &UlohaZorva.KUZak;
    DataMistnostiUlohy = &UlohaZorva.DataTalvek;
    PredejNastaveniModelu();
    NastavObnovuOknaUlohy(ObnovOkno);
    g_hlavniRam = this;
    NastavZpravyHlavnimuOknu(ZpravaRamu);
    NastavKurzorCekani(&KurzorCekaniRamu);
}

CMainFrame::~CMainFrame()
{
    NastavObnovuOknaUlohy(nullptr);
    g_oknoUlohy = NULL;
    if (KapalinaUlohy == &UlohaZorva.Kapalina)
        KapalinaUlohy = nullptr;
    if (KUZakUlohy == &UlohaZorva.KUZak)
        KUZakUlohy = nullptr;
    if (DataMistnostiUlohy == &UlohaZorva.DataTalvek)
        DataMistnostiUlohy = nullptr;
    if (g_hlavniRam == this) {
        NastavZpravyHlavnimuOknu(nullptr);
        g_hlavniRam = nullptr;
    }
    const structKurzorCekani* kurzor = NastavKurzorCekani(nullptr);
    if (kurzor != &KurzorCekaniRamu)
        NastavKurzorCekani(kurzor);
}

BOOL CMainFrame::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_ULOZ_ZALOHU:
        if (m_pMainDlg != nullptr)
            UlozZalohu();
        *pResult = 0;
        return TRUE;
    case WM_ZORVA_CHYBOVA_KOPIE:
        *pResult = m_pMainDlg != nullptr ? UlozChybovouKopii(&UlohaZorva, (const char*)lParam) : 0;
        return TRUE;
    case WM_ZORVA_UKAZ_NASTROJE:
        ShowControlBar(&m_wndToolBar, TRUE);
        *pResult = 1;
        return TRUE;
    case WM_ZORVA_VYPOCET_SMYCEK:
        if (m_pMainDlg != nullptr) {
            VypocetSmycek(&UlohaZorva);
            m_pMainDlg->SendMessage(WM_ZORVA_OBNOVIT, (WPARAM)-1, 0);
        }
        *pResult = 1;
        return TRUE;
    case WM_ZORVA_TEXT_STAVU:
        m_wndStatusBar.SetPaneText(0, lParam ? (const char*)lParam : "");
        *pResult = 0;
        return TRUE;
    default:
        return CShellMainFrame::OnWndMsg(message, wParam, lParam, pResult);
    }
}

CShellJobWindow* CMainFrame::NewJobWindow() { return new CDlg_Main(this); }

CFileInfo* CMainFrame::NewFileInfo(CIdStream* stream) { return new CZorvaFileInfo(stream); }

void CMainFrame::DeleteFileInfo(CFileInfo* info) { delete static_cast<CZorvaFileInfo*>(info); }

CString CMainFrame::WriterStamp() const { return CString(VerzeProgramu); }

BOOL CMainFrame::AsksForNameAfterOpen()
{
    char soubor[MAX_PATH] = "";
    GetFileName(UlohaZorva.ArchivniJmeno, soubor);
    CString jmeno(soubor);
    jmeno.MakeLower();
    return jmeno.Find("bezjmena") >= 0;
}

int CMainFrame::CtiUlohu(const char* path)
{
    CWaitCursor cekani;
    const int ok = ::CtiUlohu(path, &UlohaZorva);
    // A supplied example is not saved over: the job takes the user's job folder (or no name).
    if (ok && path) {
        const CString jmeno = ShellJobNameForPath(path, NastaveniZorva.m_szZakazky);
        if (jmeno.Compare(path) != 0)
            UlohaZorva.SetFileName(jmeno);
    }
    return ok;
}

int CMainFrame::WriteJobFile(const char* path) { return ::UlozUlohu(path, &UlohaZorva); }

void CMainFrame::OnVypocet()
{
    CALL_STACK_MESSAGE("CMainFrame::OnVypocet()");
    if (m_pMainDlg == nullptr)
        return;
    TRACE_INFO("Vypocet ulohy");
    PredejNastaveniModelu();
    int ok = SpustVypocetUlohy(&UlohaZorva);
    TRACE_INFO("Vypocet ulohy skoncil " << ok);
    if (m_pMainDlg != nullptr)
        m_pMainDlg->SendMessage(WM_ZORVA_OBNOVIT, (WPARAM)-2, 0);
}

void CMainFrame::OnMoznosti()
{
    CPS_Moznosti sheet("Možnosti", this, 0);
    if (ShellRunOptionsSheet(sheet) == IDOK)
        PredejNastaveniModelu();
}

void CMainFrame::OnKatalogCerpadel()
{
    if (m_pMainDlg == nullptr)
        return;
    XCerpadlo zaznam;
    KatalogCerpadel(this, &zaznam);
}

void CMainFrame::OnKatalogCerpadelProhlizeni() { KatalogCerpadel_Edit(this); }

void CMainFrame::OnFileSaveEXPCAD()
{
    CALL_STACK_MESSAGE("CMainFrame::OnFileSaveEXPCAD()");
    if (m_pMainDlg == nullptr)
        return;
    char slozka[MAX_PATH] = "";
    if (!g_vyberAdresare(this, "Adresář pro export těles do VERIZE", NastaveniZorva.m_szArchivVERIZE, slozka) ||
        slozka[0] == '\0')
        return;
    AddBackslash(slozka);
    StrCpyN(NastaveniZorva.m_szArchivVERIZE, slozka, sizeof NastaveniZorva.m_szArchivVERIZE);
    char jmeno[MAX_PATH] = "";
    GetFileTitle(UlohaZorva.ArchivniJmeno, jmeno);
    CString soubor;
    soubor.Format("%s%s.CAD", slozka, jmeno);
    UlohaZorva.ExportTelesProVERIZE(soubor);
}

void CMainFrame::OnKatalogKapalin()
{
    if (m_pMainDlg == nullptr)
        return;
    XKapalina zaznam;
    if (KatalogKapalin_Vyber(this, &zaznam) == 1)
        SendMessage(WM_SHELL_CATALOGUE_ITEM, 3, (LPARAM)&zaznam);
}

namespace {

// The item into the job's catalogue unless an equal one is there; TRUE when it went in.
template <class T> BOOL Zarad(T* polozka)
{
    if (UlohaZorva.KUZak.Najdi(polozka->KatUdaje) != nullptr || !UlohaZorva.KUZak.Zarad(polozka)) {
        delete polozka;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

BOOL CMainFrame::TakeCatalogueItem(WPARAM kind, LPARAM record)
{
    if (record == 0 || m_pMainDlg == nullptr)
        return FALSE;
    if (kind == 5) {
        CKUCerpadla* cerpadlo = new CKUCerpadla;
        cerpadlo->NastavZKatalogu(*(const XCerpadlo*)record);
        return Zarad(cerpadlo);
    }
    if (kind == 3) {
        CKapalina* kapalina = new CKapalina;
        kapalina->NastavZKatalogu(*(const XKapalina*)record);
        return Zarad(kapalina);
    }
    if (kind == 11) {
        CKomponent* komponenta = new CKomponent;
        komponenta->NastavZKatalogu(*(const XKomponent*)record);
        return Zarad(komponenta);
    }
    return FALSE;
}

void UvolniKatalogy()
{
    UvolniKatalogCerpadel();
    HMODULE* knihovny[] = {&HandleKatalogKapalin, &HandleKatalogTeles, &HandleKatalogTrubek};
    for (HMODULE* knihovna : knihovny)
        if (*knihovna != NULL) {
            ::FreeLibrary(*knihovna);
            *knihovna = NULL;
        }
}

void CMainFrame::FreeCatalogues() { UvolniKatalogy(); }

BOOL CMainFrame::FillPrintDocument(CSestavy* sestava)
{
    CALL_STACK_MESSAGE("CMainFrame::FillPrintDocument()");
    if (sestava == nullptr || m_pMainDlg == nullptr)
        return FALSE;
    if (!CreatePrintDocument())
        return FALSE;
    {
        CWaitCursor cekani;
        // The set prints results: a job changed since its last calculation is calculated first.
        if (PotrebaPrepoctu) {
            VypocetProTisk = 1;
            SpustVypocetUlohy(&UlohaZorva);
            VypocetProTisk = 0;
        }
        if (!VytvorSestavu(sestava, m_printDocument.Document()))
            return FALSE;
    }
    ZobrazNahled();
    return TRUE;
}

BOOL CMainFrame::ZobrazNahled()
{
    if (m_pPreview != nullptr || m_printDocument.Document() == nullptr)
        return FALSE;
    CPreviewDlg* nahled = new CPreviewDlg(m_wndReBar.m_hWnd, NastaveniZorva.m_PdfFolder, m_printDocument.Contents(),
                                          &NastaveniZorva.m_nNahledSirkaObsahu, TRUE, TRUE);
    nahled->SetDocument(m_printDocument.Document());
    if (!nahled->Create(this)) {
        delete nahled;
        return FALSE;
    }
    m_pPreview = nahled;
    ShowControlBar(&m_wndToolBar, FALSE);
    SetAppTitle();
    return TRUE;
}
