// The heating program's main frame.
#include "MainFrm.h"

#include <string.h>

#include "CallStack.h"

#include "Globals.h"
#include "NastaveniZorva.h"
#include "Prubeh.h"
#include "RegistraceUlohy.h"
#include "SouborUlohy.h"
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

}  // namespace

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

CZorvaFileInfo::CZorvaFileInfo(CIdStream* stream)
    : CShellFileInfo(stream, &m_adapter, ZorvaProgram(), FALSE), m_adapter(m_uloha)
{
    Register();
}

// ---- main job window -----------------------------------------------------------------------

const char* const CDlg_Main::Zalozky[PocetZalozek + 1] = {
    "Zakázka", "Místnosti a tělesa", "Podlaží", "Přípojky", "Větve", "Zadání úseků", "Úseky", "Spotřebiče",
    "Paty větví", "Expanze", "Hydraulický okruh", "Kompenzátory", "Přepočet Kv", "Jednotrubka V",
    "Jednotrubka J", "Spotřebiče T/Ch", nullptr};

CDlg_Main::CDlg_Main(CWnd* frame)
    : CShellJobWindow(IDD_DLG_MAIN, IDC_MAIN_TAB, Zalozky, &NastaveniZorva.m_Umisteni[CNastaveniZorva::umHlavniDialog])
{
    m_pParentWnd = frame;
    m_bSetIcon = FALSE;
    m_pFillWorkArea = &NastaveniZorva.m_bUseJobWorkArea;
}

LRESULT CDlg_Main::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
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
    // A full refresh first ties the consumers to the branches that feed them again.
    if (message == WM_ZORVA_OBNOVIT && wParam == 0 && Uloha != nullptr)
        Uloha->LinkSpotrebice();
    if (message == WM_INITDIALOG)
        g_oknoUlohy = m_hWnd;
    else if (message == WM_DESTROY && g_oknoUlohy == m_hWnd)
        g_oknoUlohy = NULL;
    return CShellJobWindow::WindowProc(message, wParam, lParam);
}

// ---- frame ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CMainFrame, CShellMainFrame)
    ON_COMMAND(ID_VYPOCET, OnVypocet)
    ON_UPDATE_COMMAND_UI(ID_VYPOCET, OnUpdateJobCommand)
    ON_COMMAND(ID_FORUM, OnForumCommand)
    ON_UPDATE_COMMAND_UI(ID_OTEVRIT_ZALOHU, OnUpdateAlways)
END_MESSAGE_MAP()

CMainFrame::CMainFrame()
    : CShellMainFrame(ZorvaProgram(), ShellSettingsOf(NastaveniZorva), m_zorvaJob), m_zorvaJob(UlohaZorva)
{
    m_pClosingFlag = &UkoncovaniProgramu;
    m_strForumAddress = "https://forum.kalmero.cz/zorva";
    Uloha = &UlohaZorva;
    NastavObnovuOknaUlohy(ObnovOkno);
    g_hlavniRam = this;
    NastavZpravyHlavnimuOknu(ZpravaRamu);
}

CMainFrame::~CMainFrame()
{
    NastavObnovuOknaUlohy(nullptr);
    g_oknoUlohy = NULL;
    if (g_hlavniRam == this) {
        NastavZpravyHlavnimuOknu(nullptr);
        g_hlavniRam = nullptr;
    }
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

int CMainFrame::CtiUlohu(const char* path) { return ::CtiUlohu(path, &UlohaZorva); }

int CMainFrame::WriteJobFile(const char* path) { return ::UlozUlohu(path, &UlohaZorva); }

void CMainFrame::OnVypocet()
{
    CALL_STACK_MESSAGE("CMainFrame::OnVypocet()");
    if (m_pMainDlg == nullptr)
        return;
    TRACE_INFO("Vypocet ulohy");
    int ok = SpustVypocetUlohy(&UlohaZorva);
    TRACE_INFO("Vypocet ulohy skoncil " << ok);
    if (m_pMainDlg != nullptr)
        m_pMainDlg->SendMessage(WM_ZORVA_OBNOVIT, (WPARAM)-2, 0);
}
