// The heating program's shell: the command line's modes, the settings in the registry, the
// pages' small window routines, job files through the main frame (save and reopen, the backup
// of a run that did not end, a job held by another opener), the calculation command, and the
// start-up run in the test's own process.
#include "UlohaVypocet.h"
#include "afxwin.h"

#include <gtest/gtest.h>

#include <float.h>

#include <string>
#include <vector>

#include "DataTalvek.h"
#include "Globals.h"
#include "KUZakKontejner.h"
#include "KatalogCerpadel.h"
#include "PS_Moznosti.h"
#include "Spotrebic.h"
#include "Vetev.h"
#include "KatalogKapalin.h"
#include "XCerpadlo.h"
#include "KUPdl.h"
#include "XKapalina.h"
#include "XKomponent.h"
#include "generator_uloh.h"
#include "MainFrm.h"
#include "NastaveniZorva.h"
#include "Pomucky.h"
#include "Prubeh.h"
#include "SouborUlohy.h"
#include "ZamekSouboru.h"
#include "ZorvaApp.h"
#include "idstream.h"
#include "mdidialogholder.h"
#include "printdoc.h"
#include "printres.h"
#include "regtransfer.h"
#include "resource.h"
#include "shelltestkit.h"
#include "str.h"
#include "windriver.h"
#include "fpcheck.h"

using shelltest::Boxes;
using shelltest::Exists;
using shelltest::ReadBytes;

namespace {

const char kRoot[] = "KALMERO_ZORVATEST";
CZorvaApp testApp;

std::string Dir()
{
    static std::string dir = testkit::OutputDir() + "\\zorva_app";
    return dir;
}

void DeleteTestRoot() { shelltest::DeleteRegistryRoot(kRoot); }

// A registry value for the life of a scope (removed, or the previous value back, after it).
class RegValue
{
public:
    RegValue(HKEY hive, const char* key, const char* name, const char* value) : m_hive(hive), m_key(key), m_name(name)
    {
        HKEY k;
        if (RegCreateKeyExA(hive, key, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &k, NULL) != ERROR_SUCCESS)
            return;
        char previous[1024];
        DWORD size = sizeof previous;
        m_had = RegQueryValueExA(k, name, NULL, NULL, (BYTE*)previous, &size) == ERROR_SUCCESS;
        if (m_had)
            m_previous.assign(previous);
        RegSetValueExA(k, name, 0, REG_SZ, (const BYTE*)value, (DWORD)strlen(value) + 1);
        RegCloseKey(k);
    }
    ~RegValue()
    {
        HKEY k;
        if (RegOpenKeyExA(m_hive, m_key.c_str(), 0, KEY_ALL_ACCESS, &k) != ERROR_SUCCESS)
            return;
        if (m_had)
            RegSetValueExA(k, m_name.c_str(), 0, REG_SZ, (const BYTE*)m_previous.c_str(),
                           (DWORD)m_previous.size() + 1);
        else
            RegDeleteValueA(k, m_name.c_str());
        RegCloseKey(k);
    }

private:
    HKEY m_hive;
    std::string m_key, m_name, m_previous;
    bool m_had = false;
};

class ZorvaApp : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        free((void*)testApp.m_pszAppName);
        testApp.m_pszAppName = _strdup("ZORVA");
        testApp.SetRegistryKey(kRoot);
        testApp.LoadStdProfileSettings(4);
        // The program's entry reads its version; the tests give the same one.
        StrCpyN(VerzeProgramu, "3.2.11", sizeof VerzeProgramu);
        CreateDirectoryA(Dir().c_str(), nullptr);
        CMDIDialogHolder::RegisterClass(0);
    }
    static void TearDownTestSuite() { DeleteTestRoot(); }
    // Every test runs with the program's floating-point control word and fails on an invalid,
    // zero-divide or overflow flag raised by what it calculates.
    void SetUp() override { m_fpCheck.Begin(); }
    void TearDown() override
    {
        RezimVykresu = 0;
        RezimVykresuPud = 0;
        m_fpCheck.End();
    }

private:
    testkit::FpCheck m_fpCheck;
};

}  // namespace

// ---- command line --------------------------------------------------------------------------

TEST_F(ZorvaApp, CommandLineChoosesTheModeAndNamesTheJob)
{
    struct Case
    {
        const char* line;
        int rezim, pud;
        const char* soubor;
        const char* aplikace;
        const char* podpis;
    } cases[] = {
        {"", 0, 0, "", "ZORVA", "ZV032"},
        {"\"C:\\Moje zakazky\\Dum.zvw\"", 0, 0, "C:\\Moje zakazky\\Dum.zvw", "ZORVA", "ZV032"},
        {"-rG", 1, 0, "", "VKR", "VW032"},
        {"-rP \"C:\\a b\\Dum.vkp\"", 1, 1, "C:\\a b\\Dum.vkp", "VKRP", "VP032"},
        {"C:\\x.vkw -rG", 1, 0, "C:\\x.vkw", "VKR", "VW032"},
    };
    for (const Case& c : cases) {
        CString soubor = ZpracujPrikazovyRadek(c.line);
        EXPECT_EQ(RezimVykresu, c.rezim) << c.line;
        EXPECT_EQ(RezimVykresuPud, c.pud) << c.line;
        EXPECT_EQ(std::string(soubor), c.soubor) << c.line;
        EXPECT_STREQ(JmenoAplikace(), c.aplikace) << c.line;
        EXPECT_STREQ(ZorvaProgram().headerId, c.podpis) << c.line;
        EXPECT_STREQ(PodpisUlohy(), c.podpis) << "the shell and the job files agree";
    }
}

// ---- settings ------------------------------------------------------------------------------

TEST_F(ZorvaApp, FirstRunDefaults)
{
    DeleteTestRoot();
    RegValue docs(HKEY_CURRENT_USER, "Software\\KALMERO\\Path", "DOCUMENTS", "C:\\Dokumenty");
    ConfigZorva.tw1 = 1;
    NastaveniZorva.Load();
    // The defaults of new jobs as the options page gives them before the user changes them.
    EXPECT_EQ(ConfigZorva.d1, 10);
    EXPECT_EQ(ConfigZorva.d2, 25);
    EXPECT_DOUBLE_EQ(ConfigZorva.w1, 0.3);
    EXPECT_DOUBLE_EQ(ConfigZorva.w2, 0.45);
    EXPECT_DOUBLE_EQ(ConfigZorva.u, 0.7);
    EXPECT_DOUBLE_EQ(ConfigZorva.tw1, 75.0);
    EXPECT_DOUBLE_EQ(ConfigZorva.dt, 10.0);
    EXPECT_DOUBLE_EQ(ConfigZorva.to, 20.0);
    EXPECT_EQ(NastaveniZorva.m_bInfoTCh, 1);
    EXPECT_EQ(NastaveniZorva.m_bBarvitPodrizeneVetve, 0);
    EXPECT_EQ(NastaveniZorva.m_nAutoSaveInterval, 10);
    EXPECT_EQ(std::string(NastaveniZorva.m_szZakazky), "C:\\Dokumenty\\Zorva\\Zakazky\\");
    EXPECT_EQ(std::string(NastaveniZorva.m_PdfFolder), "C:\\Dokumenty\\Zorva\\Export\\");
    EXPECT_EQ(std::string(ConfigZorva.AdresarDXFVystup), "C:\\Dokumenty\\Zorva\\DXF\\");
    EXPECT_EQ(NastaveniZorva.m_szAutoSave[0], '\0');
}

TEST_F(ZorvaApp, SettingsRoundTripThroughTheRegistry)
{
    DeleteTestRoot();
    NastaveniZorva.Load();
    ConfigZorva.d1 = 12;
    ConfigZorva.w2 = 0.8;
    ConfigZorva.tw1 = 55.5;
    ConfigZorva.dt = 15.0;
    NastaveniZorva.m_bBarvitPodrizeneVetve = 1;
    NastaveniZorva.m_bInfoTCh = 0;
    NastaveniZorva.m_bAutorenum = 1;
    NastaveniZorva.m_strPrefixPS = "PS-";
    NastaveniZorva.m_SplitterV[1] = 321;
    StrCpyN(NastaveniZorva.m_szArchivV9, "C:\\V9\\", 260);
    WINDOWPLACEMENT& p = NastaveniZorva.m_Umisteni[CNastaveniZorva::umHlavniOkno];
    p.length = sizeof p;
    p.showCmd = SW_SHOWNORMAL;
    p.rcNormalPosition = {11, 22, 611, 522};
    NastaveniZorva.Save();

    NastaveniZorva.SetDefaults();
    ASSERT_EQ(ConfigZorva.d1, 10);
    NastaveniZorva.Load();
    EXPECT_EQ(ConfigZorva.d1, 12);
    EXPECT_DOUBLE_EQ(ConfigZorva.w2, 0.8);
    EXPECT_DOUBLE_EQ(ConfigZorva.tw1, 55.5);
    EXPECT_DOUBLE_EQ(ConfigZorva.dt, 15.0);
    EXPECT_EQ(NastaveniZorva.m_bBarvitPodrizeneVetve, 1);
    EXPECT_EQ(NastaveniZorva.m_bInfoTCh, 0);
    EXPECT_EQ(NastaveniZorva.m_bAutorenum, 1);
    EXPECT_EQ(std::string(NastaveniZorva.m_strPrefixPS), "PS-");
    EXPECT_EQ(NastaveniZorva.m_SplitterV[1], 321);
    EXPECT_EQ(std::string(NastaveniZorva.m_szArchivV9), "C:\\V9\\");
    EXPECT_EQ(NastaveniZorva.m_Umisteni[0].rcNormalPosition.right, 611);

    // The sections and names the pages and the other programs' tools read.
    HKEY key;
    std::string base = std::string("Software\\") + kRoot + "\\ZORVA\\";
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, (base + "Implicitni hodnoty").c_str(), 0, KEY_READ, &key),
              ERROR_SUCCESS);
    char text[32] = "";
    DWORD size = sizeof text, type = 0;
    EXPECT_EQ(RegQueryValueExA(key, "tw1", nullptr, &type, (BYTE*)text, &size), ERROR_SUCCESS);
    EXPECT_STREQ(text, "55.500000");
    DWORD d1 = 0;
    size = sizeof d1;
    EXPECT_EQ(RegQueryValueExA(key, "d1", nullptr, &type, (BYTE*)&d1, &size), ERROR_SUCCESS);
    EXPECT_EQ(d1, 12u);
    RegCloseKey(key);
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, (base + "Barvy").c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD barvit = 0;
    size = sizeof barvit;
    EXPECT_EQ(RegQueryValueExA(key, "Barvit podrizene vetve", nullptr, &type, (BYTE*)&barvit, &size), ERROR_SUCCESS);
    EXPECT_EQ(barvit, 1u);
    RegCloseKey(key);
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, (base + "Program").c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD info = 7;
    size = sizeof info;
    EXPECT_EQ(RegQueryValueExA(key, "Info TCh", nullptr, &type, (BYTE*)&info, &size), ERROR_SUCCESS);
    EXPECT_EQ(info, 0u);
    RegCloseKey(key);
    NastaveniZorva.SetDefaults();
}

TEST_F(ZorvaApp, EveryGridOfThePagesHasItsStoredLayout)
{
    const char* names[] = {"Vetve UsZad", "Useky zadani p", "Vetve Us",   "Useky",       "Vetve p",
                           "Podlazi",     "Pripojky p",     "Pripojky z", "HydrOkr",     "Okruh telesa J",
                           "Sklad teles", "Te1",            "Spotrebice zadavane"};
    for (const char* name : names)
        EXPECT_NE(NastaveniZorva.Mrizka(name), nullptr) << name;
    EXPECT_EQ(NastaveniZorva.Mrizka("Neni"), nullptr);
}

// ---- window routines of the pages -----------------------------------------------------------

namespace {

// A plain window with a combo box, a list box and a label, for the routines to work on.
class ControlsWindow
{
public:
    ControlsWindow()
    {
        m_wnd.CreateEx(0, "STATIC", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(10, 10, 400, 300), nullptr, 0);
        m_combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 5, 5, 200, 200,
                                  m_wnd.m_hWnd, (HMENU)101, nullptr, nullptr);
        m_list = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_USETABSTOPS, 5, 40, 200, 100,
                                 m_wnd.m_hWnd, (HMENU)102, nullptr, nullptr);
        m_label = CreateWindowExA(0, "STATIC", "Je nutno spustit výpočet", WS_CHILD | WS_VISIBLE, 5, 150, 200, 20,
                                  m_wnd.m_hWnd, (HMENU)IDC_UPOZORNENI_VYPOCET, nullptr, nullptr);
    }
    ~ControlsWindow() { m_wnd.DestroyWindow(); }
    CWnd m_wnd;
    HWND m_combo, m_list, m_label;
};

}  // namespace

TEST_F(ZorvaApp, ComboEntriesAreFoundByTheirData)
{
    ControlsWindow w;
    EXPECT_EQ(PridejPolozkuComboSData(&w.m_wnd, 101, "Měď", 7), 0);
    EXPECT_EQ(PridejPolozkuComboSData(&w.m_wnd, 101, "Ocel", 12), 1);
    EXPECT_EQ(PridejPolozkuComboSData(&w.m_wnd, 101, "Plast", 0xFFFFFFFFu), 2);
    EXPECT_LT(PridejPolozkuComboSData(&w.m_wnd, 999, "Nic", 1), 0) << "no such combo box";

    EXPECT_TRUE(VyberPolozkuComboSData(&w.m_wnd, 101, 12));
    EXPECT_EQ(SendMessageA(w.m_combo, CB_GETCURSEL, 0, 0), 1);
    EXPECT_TRUE(VyberPolozkuComboSData(&w.m_wnd, 101, 0xFFFFFFFFu));
    EXPECT_EQ(SendMessageA(w.m_combo, CB_GETCURSEL, 0, 0), 2);
    EXPECT_FALSE(VyberPolozkuComboSData(&w.m_wnd, 101, 5));
    EXPECT_EQ(SendMessageA(w.m_combo, CB_GETCURSEL, 0, 0), CB_ERR) << "no entry stays chosen";
    EXPECT_FALSE(VyberPolozkuComboSData(&w.m_wnd, 999, 7));
}

TEST_F(ZorvaApp, ListWidthIsTheWidestTabbedLineWithScrollBarAndEdges)
{
    ControlsWindow w;
    CListBox list;
    list.Attach(w.m_list);
    const int chrome = GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE);
    EXPECT_EQ(DejSirkuSeznamu(&list, 0, nullptr), chrome) << "an empty list";

    int stops[] = {60};
    SendMessageA(w.m_list, LB_ADDSTRING, 0, (LPARAM) "a\tb");
    SendMessageA(w.m_list, LB_ADDSTRING, 0, (LPARAM) "Velmi dlouhý řádek\tx");
    // The expected width measured independently: the longest line with the same stops and font.
    HDC dc = GetDC(w.m_list);
    HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageA(w.m_list, WM_GETFONT, 0, 0));
    const char* longest = "Velmi dlouhý řádek\tx";
    int expected = LOWORD(GetTabbedTextExtentA(dc, longest, (int)strlen(longest), 1, stops));
    SelectObject(dc, old);
    ReleaseDC(w.m_list, dc);
    EXPECT_EQ(DejSirkuSeznamu(&list, 1, stops), expected + chrome);
    EXPECT_EQ(DejSirkuSeznamu(nullptr, 0, nullptr), 0);
    list.Detach();
}

TEST_F(ZorvaApp, RecalculationWarningIsRedOnlyWhenBranchesNeedACalculation)
{
    ControlsWindow w;
    RECT r;
    GetClientRect(w.m_label, &r);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, r.right, r.bottom);
    HGDIOBJ old = SelectObject(dc, bitmap);
    auto redPixels = [&] {
        int red = 0;
        for (int y = 0; y < r.bottom; ++y)
            for (int x = 0; x < r.right; ++x)
                if (GetPixel(dc, x, y) == RGB(255, 0, 0)) ++red;
        return red;
    };
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_STATIC;
    dis.CtlID = IDC_UPOZORNENI_VYPOCET;
    dis.hwndItem = w.m_label;
    dis.hDC = dc;
    dis.rcItem = r;
    struct Case
    {
        BOOL vetve, nutno;
        bool red;
    } cases[] = {{TRUE, TRUE, true}, {TRUE, FALSE, false}, {FALSE, TRUE, false}, {FALSE, FALSE, false}};
    for (const Case& c : cases) {
        KresliUpozorneniNaVypocet(&w.m_wnd, IDC_UPOZORNENI_VYPOCET, &dis, c.vetve, c.nutno);
        EXPECT_EQ(redPixels() > 0, c.red) << c.vetve << c.nutno;
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    // Repainting a control that is not there does nothing.
    PrekresliPolozku(&w.m_wnd, 4242);
    PrekresliPolozku(&w.m_wnd, IDC_UPOZORNENI_VYPOCET);
}

// ---- main frame ----------------------------------------------------------------------------

namespace {

class ZorvaFrame : public ZorvaApp
{
protected:
    void SetUp() override
    {
        ZorvaApp::SetUp();
        frame = new CMainFrame;
        ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
        testApp.m_pMainWnd = frame;
        frame->SetWindowPos(nullptr, 20, 20, 1000, 720, SWP_NOZORDER);
        frame->ShowWindow(SW_SHOW);
        CreateDirectoryA((Dir() + "\\Zakazky").c_str(), nullptr);
        StrCpyN(NastaveniZorva.m_szZakazky, (Dir() + "\\Zakazky\\").c_str(), 260);
        NastaveniZorva.m_szAutoSave[0] = '\0';
        // As after the program's start: new jobs take the fluid catalogue's water.
        StartDokoncen = 1;
    }
    void TearDown() override
    {
        if (frame->m_hWnd) {
            UlohaZorva.Zmeneno = 0;
            frame->CloseMainDlg();
            frame->DestroyWindow();
        }
        testApp.m_pMainWnd = nullptr;
        UkoncovaniProgramu = 0;
        if (ZamekUlohy) {
            CloseHandle(ZamekUlohy);
            ZamekUlohy = NULL;
        }
        UlohaZamcena = 0;
        ZorvaApp::TearDown();
    }
    CMainFrame* frame = nullptr;
};

}  // namespace

TEST_F(ZorvaFrame, BarsAndTheJobWindowWithItsPagesInOrder)
{
    HWND rebar = ::GetDlgItem(frame->m_hWnd, 0xE804);
    ASSERT_NE(rebar, (HWND)NULL) << "rebar";
    EXPECT_EQ(::GetDlgCtrlID(frame->m_wndToolBar.m_hWnd), 0xE800);
    EXPECT_EQ(::GetParent(frame->m_wndToolBar.m_hWnd), rebar) << "the tool bar lies in the rebar";
    EXPECT_NE(::GetDlgItem(frame->m_hWnd, 0xE801), (HWND)NULL) << "status bar";
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    ASSERT_NE(frame->m_pMainDlg, nullptr);
    EXPECT_EQ(jobData.Count(), 1) << "a new job asks for its job data at once";
    const char* tabs[] = {"Zakázka",      "Místnosti a tělesa", "Podlaží",         "Přípojky",
                          "Větve",        "Zadání úseků",       "Úseky",           "Spotřebiče",
                          "Paty větví",   "Expanze",            "Hydraulický okruh", "Kompenzátory",
                          "Přepočet Kv",  "Jednotrubka V",      "Jednotrubka J",   "Spotřebiče T/Ch"};
    ASSERT_EQ(frame->m_pMainDlg->TabCount(), 16);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(std::string(frame->m_pMainDlg->TabText(i)), tabs[i]) << i;
    EXPECT_EQ(testkit::GetText(frame->m_hWnd), "BezJmena - ZORVA 3.2.11");
    testkit::Screenshot("zorva_frame_job");
}

TEST_F(ZorvaFrame, SavedJobReopensIdentical)
{
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    UlohaZorva.Stavba = "Bytový dům Na Výsluní";
    UlohaZorva.CisloZakazky = "Z-17";
    UlohaZorva.Misto = "Brno";
    UlohaZorva.Projektant = "Ing. Novák";
    UlohaZorva.Investor = "SVJ";
    UlohaZorva.Poznamka = "první\r\ndruhý řádek";
    UlohaZorva.Zmeneno = 1;
    std::string path = Dir() + "\\Zakazky\\Dum.zvw";
    std::string again = Dir() + "\\Zakazky\\Dum2.zvw";
    DeleteFileA(path.c_str());
    ASSERT_EQ(frame->UlozUlohu(path.c_str()), 1);
    EXPECT_EQ(UlohaZorva.Zmeneno, 0) << "saved";
    std::string bytes = ReadBytes(path);
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(bytes.substr(0, 6), std::string("\x05ZV032", 6)) << "the main mode's signature first";

    // Reopened in an emptied job, the job is the same and writes itself byte for byte again.
    UlohaZorva.Inicializuj();
    ASSERT_EQ(std::string(UlohaZorva.Stavba), "");
    frame->CloseMainDlg();
    if (ZamekUlohy) {
        CloseHandle(ZamekUlohy);
        ZamekUlohy = NULL;
    }
    frame->OpenFile(path.c_str());
    ASSERT_NE(frame->m_pMainDlg, nullptr);
    EXPECT_EQ(testkit::GetText(frame->m_hWnd), "Dum - ZORVA 3.2.11");
    EXPECT_NE(ZamekUlohy, (HANDLE)NULL) << "the open job is locked";
    ASSERT_EQ(frame->UlozUlohu(again.c_str()), 1);
    EXPECT_EQ(ReadBytes(again), bytes);
}

// A job opened from a folder of supplied examples takes the user's job folder as its place, or
// no name without one, so that saving never overwrites the example.
TEST_F(ZorvaFrame, JobFromTheExamplesFolderTakesTheJobFolder)
{
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    UlohaZorva.Stavba = "Příklad";
    const std::string slozka = Dir() + "\\priklady";
    CreateDirectoryA(slozka.c_str(), nullptr);
    const std::string path = slozka + "\\vzor.zvw";
    DeleteFileA(path.c_str());
    ASSERT_EQ(frame->UlozUlohu(path.c_str()), 1);
    auto zavri = [] {
        if (ZamekUlohy) {
            CloseHandle(ZamekUlohy);
            ZamekUlohy = NULL;
        }
    };
    zavri();
    UlohaZorva.Inicializuj();
    ASSERT_EQ(frame->CtiUlohu(path.c_str()), 1);
    EXPECT_EQ(std::string(UlohaZorva.Stavba), "Příklad");
    EXPECT_EQ(0, lstrcmpiA(UlohaZorva.ArchivniJmeno, (Dir() + "\\Zakazky\\vzor.zvw").c_str()))
        << UlohaZorva.ArchivniJmeno;
    zavri();
    const std::string zakazky = NastaveniZorva.m_szZakazky;
    NastaveniZorva.m_szZakazky[0] = '\0';
    ASSERT_EQ(frame->CtiUlohu(path.c_str()), 1);
    EXPECT_STREQ("BezJmena", UlohaZorva.ArchivniJmeno);
    StrCpyN(NastaveniZorva.m_szZakazky, zakazky.c_str(), 260);
    zavri();
    UlohaZorva.Zmeneno = 0;
}

TEST_F(ZorvaFrame, BackupOfARunThatDidNotEndIsOfferedAtTheNextStart)
{
    std::string backup = Dir() + "\\Zakazky\\BezJmena.~ZV";
    DeleteFileA(backup.c_str());
    DeleteFileA((backup + "~").c_str());
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    UlohaZorva.Stavba = "Záloha";
    frame->SendMessage(WM_TIMER, SHELL_AUTOSAVE_TIMER);
    ASSERT_TRUE(Exists(backup));
    EXPECT_EQ(std::string(NastaveniZorva.m_szAutoSave), backup);
    std::string bytes = ReadBytes(backup);

    // The run ends without closing the job; the next start finds the backup's name.
    UlohaZorva.Zmeneno = 0;
    frame->CloseMainDlg();
    UlohaZorva.Inicializuj();
    StrCpyN(NastaveniZorva.m_szAutoSave, backup.c_str(), 260);
    shelltest::WriteBytes(backup, bytes);
    Boxes boxes;
    Boxes::Answers().push_back(IDYES);
    frame->LoadAutoSaveFile();
    ASSERT_GE(Boxes::Texts().size(), 1u);
    EXPECT_EQ(Boxes::Texts()[0], "Mám načíst záložní soubor \"BezJmena\"");
    EXPECT_EQ(std::string(UlohaZorva.ArchivniJmeno), Dir() + "\\Zakazky\\BezJmena.zvw") << "named as a job file";
    ASSERT_NE(frame->m_pMainDlg, nullptr);
}

TEST_F(ZorvaFrame, SecondOpenerOfAHeldJobIsToldWhoHoldsItAndCannotSave)
{
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    UlohaZorva.Stavba = "Držená";
    std::string path = Dir() + "\\Zakazky\\Drzena.zvw";
    ASSERT_EQ(frame->UlozUlohu(path.c_str()), 1);
    // The first opener holds the job's lock file.
    HANDLE holder = ZamkniSoubor(path.c_str(), "lockzv");
    ASSERT_NE(holder, (HANDLE)NULL);
    frame->CloseMainDlg();
    {
        Boxes boxes;
        frame->OpenFile(path.c_str());
        ASSERT_GE(Boxes::Texts().size(), 1u);
        const std::string& text = Boxes::Texts()[0];
        EXPECT_EQ(text.rfind("Soubor:\n" + path + "\nje otevřený na:\nNázev PC: ", 0), 0u) << text;
        EXPECT_NE(text.find("Jméno uživatele: "), std::string::npos) << text;
    }
    EXPECT_EQ(std::string(UlohaZorva.ArchivniJmeno), path) << "the job can still be read";
    std::string before = ReadBytes(path);
    UlohaZorva.Stavba = "Změněná";
    EXPECT_EQ(frame->UlozUlohu(path.c_str()), 0) << "the holder's file is not overwritten";
    EXPECT_EQ(ReadBytes(path), before);
    CloseHandle(holder);

    // Closed, the job gives up its lock; a new job may be saved again.
    std::string lock = Dir() + "\\Zakazky\\Drzena.lockzv";
    frame->OpenFile(path.c_str());
    ASSERT_NE(ZamekUlohy, (HANDLE)NULL);
    EXPECT_TRUE(Exists(lock));
    UlohaZorva.Zmeneno = 0;
    frame->CloseMainDlg();
    EXPECT_EQ(ZamekUlohy, (HANDLE)NULL);
    EXPECT_FALSE(Exists(lock)) << "the lock file went with the job";
    frame->OnFileNew();
    EXPECT_EQ(frame->UlozUlohu((Dir() + "\\Zakazky\\Nova.zvw").c_str()), 1);
}

TEST_F(ZorvaFrame, CalculationCommandRunsTheJobsCalculationAndRefreshesThePages)
{
    static int calls;
    static CUloha* seen;
    calls = 0;
    seen = nullptr;
    VypocetUlohyFn previous = NastavVypocetUlohy([](CUloha* u) {
        ++calls;
        seen = u;
        return 1;
    });
    frame->SendMessage(WM_COMMAND, ID_VYPOCET);
    EXPECT_EQ(calls, 0) << "no job window, no calculation";
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    int refreshes = frame->m_pMainDlg->m_nRefreshes;
    frame->SendMessage(WM_COMMAND, ID_VYPOCET);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, &UlohaZorva);
    EXPECT_EQ(frame->m_pMainDlg->m_nRefreshes, refreshes + 1);
    EXPECT_EQ(frame->m_pMainDlg->m_nLastRefresh, -2);
    NastavVypocetUlohy(previous);
}

TEST_F(ZorvaFrame, CalculationShowsItsProgressInTheStatusBarAndAsksForTheBackup)
{
    struct Seen
    {
        bool bar = false;
        int pos = -1;
        std::string pane;
    };
    static Seen seen;
    static CMainFrame* ram;
    seen = Seen();
    ram = frame;
    VypocetUlohyFn previous = NastavVypocetUlohy([](CUloha*) {
        UlozAutomatickouZalohu();
        PrubehOtevri("Probíhá výpočet            ");
        PrubehPozice(40);
        seen.bar = ram->m_wndProgress.m_hWnd != NULL && ::GetParent(ram->m_wndProgress.m_hWnd) == ram->m_wndStatusBar.m_hWnd;
        if (seen.bar) seen.pos = ram->m_wndProgress.GetPos();
        seen.pane = (LPCSTR)ram->m_wndStatusBar.GetPaneText(0);
        PrubehZavri();
        return 1;
    });
    std::string backup = Dir() + "\\Zakazky\\BezJmena.~ZV";
    DeleteFileA(backup.c_str());
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    frame->SendMessage(WM_COMMAND, ID_VYPOCET);
    EXPECT_TRUE(seen.bar) << "a progress bar in the status bar while the calculation runs";
    EXPECT_EQ(seen.pos, 40);
    EXPECT_EQ(seen.pane, "Probíhá výpočet            ");
    EXPECT_EQ(frame->m_wndProgress.m_hWnd, (HWND)NULL) << "gone at the end";
    EXPECT_TRUE(Exists(backup)) << "the calculation's backup request was saved";
    frame->SendMessage(WM_ZORVA_TEXT_STAVU, 0, (LPARAM) "Hotovo");
    EXPECT_EQ(std::string(frame->m_wndStatusBar.GetPaneText(0)), "Hotovo");
    NastavVypocetUlohy(previous);
    UlohaZorva.Zmeneno = 0;
}

TEST_F(ZorvaFrame, DrawingLibrarysRequestsForTheErrorCopyAndTheToolBar)
{
    std::string path = Dir() + "\\Zakazky\\Vadna.zvw";
    std::string copy = Dir() + "\\Zakazky\\Vadna-plocha.ChybaVKR";
    DeleteFileA(copy.c_str());
    EXPECT_EQ(frame->SendMessage(WM_ZORVA_CHYBOVA_KOPIE, 0, (LPARAM) "plocha"), 0) << "no job window, no copy";
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    ASSERT_EQ(frame->UlozUlohu(path.c_str()), 1);
    StrCpyN(UlohaZorva.ArchivniJmeno, path.c_str(), sizeof UlohaZorva.ArchivniJmeno);  // as "save as" names it
    EXPECT_EQ(frame->SendMessage(WM_ZORVA_CHYBOVA_KOPIE, 0, (LPARAM) "plocha"), 1);
    EXPECT_TRUE(Exists(copy));

    frame->SendMessage(50239);
    EXPECT_FALSE(frame->m_wndToolBar.IsWindowVisible());
    frame->SendMessage(WM_ZORVA_UKAZ_NASTROJE);
    EXPECT_TRUE(frame->m_wndToolBar.IsWindowVisible());
}

TEST_F(ZorvaFrame, ModelRefreshRequestsReachTheJobWindow)
{
    ObnovOknoUlohy(0);  // no job window: nothing happens
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    int refreshes = frame->m_pMainDlg->m_nRefreshes;
    ObnovOknoUlohy((WPARAM)-1);
    EXPECT_EQ(frame->m_pMainDlg->m_nRefreshes, refreshes + 1);
    EXPECT_EQ(frame->m_pMainDlg->m_nLastRefresh, -1);
}

// ---- drawing library -----------------------------------------------------------------------

namespace {

// The tests' drawing library in a shared folder of its own under the mode's file name.
std::string DrawingFolder(const char* name)
{
    std::string folder = Dir() + "\\Vykres\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string lib(self);
    lib = lib.substr(0, lib.rfind('\\') + 1) + "zorva_vykres_testdll.dll";
    EXPECT_TRUE(CopyFileA(lib.c_str(), (folder + name).c_str(), FALSE)) << lib;
    return folder;
}

}  // namespace

TEST_F(ZorvaApp, DrawingLibraryGetsThePrintEngineAndEndsItsDrawingBeforeItIsFreed)
{
    struct Case
    {
        int pud;
        const char* name;
    } cases[] = {{0, "VKR.dll"}, {1, "VKRPUD.dll"}};
    for (const Case& c : cases) {
        std::string folder = DrawingFolder(c.name);
        std::string log = Dir() + "\\vykres.log";
        DeleteFileA(log.c_str());
        SetEnvironmentVariableA("ZORVA_VYKRES_ZAPIS", log.c_str());
        RezimVykresu = 1;
        RezimVykresuPud = c.pud;
        Boxes boxes;
        ASSERT_TRUE(NactiKnihovnuVykresu(folder.c_str(), nullptr, GetModuleHandleA(nullptr))) << c.name;
        EXPECT_TRUE(Boxes::Texts().empty());
        EXPECT_NE(HandleVykresu, (HMODULE)NULL);
        EXPECT_STREQ(VerzeVykresu, "4.5.6");
        UvolniKnihovnuVykresu();
        EXPECT_EQ(HandleVykresu, (HMODULE)NULL);
        EXPECT_EQ(ReadBytes(log), "KPV\nStartGDIPlus(1)\nStartGDIPlus(0)\nuvolneni\n") << c.name;
        SetEnvironmentVariableA("ZORVA_VYKRES_ZAPIS", nullptr);
    }
}

TEST_F(ZorvaApp, DrawingLibraryOfAnotherVersionIsFreedAndTheProgramGoesOnWithoutIt)
{
    std::string folder = DrawingFolder("VKR.dll");
    std::string log = Dir() + "\\vykres.log";
    DeleteFileA(log.c_str());
    SetEnvironmentVariableA("ZORVA_VYKRES_ZAPIS", log.c_str());
    SetEnvironmentVariableA("ZORVA_VYKRES_VERZE", "0");
    RezimVykresu = 1;
    Boxes boxes;
    EXPECT_FALSE(NactiKnihovnuVykresu(folder.c_str(), nullptr, GetModuleHandleA(nullptr)));
    SetEnvironmentVariableA("ZORVA_VYKRES_VERZE", nullptr);
    SetEnvironmentVariableA("ZORVA_VYKRES_ZAPIS", nullptr);
    ASSERT_EQ(Boxes::Texts().size(), 1u);
    EXPECT_EQ(Boxes::Texts()[0], "Knihovna výkresu\n" + folder + "VKR.dll\nmá nesprávnou verzi. Program bude pracovat bez výkresu.");
    EXPECT_EQ(HandleVykresu, (HMODULE)NULL);
    EXPECT_EQ(ReadBytes(log), "uvolneni\n") << "nothing started, and freed";
}

// ---- start-up ------------------------------------------------------------------------------

TEST_F(ZorvaApp, StartUpInItsOrderInTheDrawingModeWithoutTheDrawingLibrary)
{
    // A shared folder of its own whose registration file names the registry root.
    std::string shared = Dir() + "\\Spolecne\\";
    CreateDirectoryA(shared.c_str(), nullptr);
    CreateDirectoryA((shared + "Registrace").c_str(), nullptr);
    ASSERT_TRUE(shelltest::WriteBytes(shared + "Registrace\\register.txt", "KALMERO\r\nKALMERO_ZORVASTART\r\n"));
    shelltest::DeleteRegistryRoot("KALMERO_ZORVASTART");
    RegValue docs(HKEY_CURRENT_USER, "Software\\KALMERO\\Path", "DOCUMENTS", (Dir() + "\\Dokumenty\\").c_str());
    CreateDirectoryA((Dir() + "\\Dokumenty").c_str(), nullptr);
    FILE* help = fopen((Dir() + "\\Zorva.chm").c_str(), "wb");
    if (help) fclose(help);
    // The help file is looked for under the registry root the registration file names.
    RegValue helpPath(HKEY_LOCAL_MACHINE, "Software\\KALMERO_ZORVASTART\\Common\\Path", "HELP", Dir().c_str());
    // The suite's user-data folder, whose temporary folder the start makes.
    std::string data = Dir() + "\\Data\\";
    RemoveDirectoryA((data + "Temp").c_str());
    RegValue appData(HKEY_LOCAL_MACHINE, "Software\\KALMERO_ZORVASTART\\Common\\Path", "APPDATA", data.c_str());
    NastaveniZorva.m_SharedFolder = shared.c_str();

    char line[] = "-rG";
    testApp.m_lpCmdLine = line;
    testApp.m_nCmdShow = SW_SHOW;
    unsigned int controlBefore = _controlfp(0, 0);
    BOOL started;
    {
        Boxes boxes;
        started = testApp.InitInstance();
        bool toldOfDrawing = false;
        for (const std::string& t : Boxes::Texts())
            if (t.find("Knihovna výkresu") == 0 && t.find("VKR.dll") != std::string::npos &&
                t.find("Program bude pracovat bez výkresu.") != std::string::npos)
                toldOfDrawing = true;
        EXPECT_TRUE(toldOfDrawing) << "the drawing mode without its library says so";
    }
    unsigned int control = _controlfp(0, 0);
    _controlfp(controlBefore, _MCW_EM);
    ASSERT_TRUE(started) << "and goes on";
    EXPECT_EQ(control & (_EM_INVALID | _EM_ZERODIVIDE | _EM_OVERFLOW | _EM_UNDERFLOW), 0u) << "faults trap";

    std::vector<std::string> steps;
    for (int i = 0; i < KrokyStartu.GetSize(); ++i) steps.push_back((LPCSTR)KrokyStartu[i]);
    std::vector<std::string> expected = {"OLE",       "FP",       "PrikazovyRadek", "HlavniRam",
                                         "Registry",  "Adresare", "Nastaveni",      "TridyOken",
                                         "Vykres",    "TiskovyModul", "Umisteni",   "Uloha",
                                         "Uvod",      "Aktualizace"};
    EXPECT_EQ(steps, expected);
    EXPECT_STREQ(testApp.m_pszRegistryKey, "KALMERO_ZORVASTART");
    EXPECT_STREQ(testApp.m_pszProfileName, "VKR");
    EXPECT_EQ(HandleVykresu, (HMODULE)NULL);
    EXPECT_EQ(PudorysnyRezim, 1) << "one flag under both names";
    EXPECT_EQ(std::string(CestaSpolecne), shared);
    EXPECT_EQ(std::string(CestaNapovedy), Dir() + "\\Zorva.chm");
    EXPECT_EQ(std::string(NastaveniZorva.m_strTemp), data + "Temp\\");
    EXPECT_TRUE(shelltest::Exists(data + "Temp")) << "made at start";
    EXPECT_EQ(std::string(NastaveniZorva.AdresarKatalogu()), std::string(NastaveniZorva.m_strDokumenty) + "Katalogy_M\\");
    CWnd* main = testApp.m_pMainWnd;
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(testkit::GetText(main->m_hWnd), "VKR 3.2.11");
    testkit::Screenshot("zorva_start_vkr");

    testApp.ExitInstance();
    main->DestroyWindow();
    testApp.m_pMainWnd = nullptr;
    UkoncovaniProgramu = 0;
    // The exit kept the settings under the registry root and the mode's application name.
    HKEY key;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\KALMERO_ZORVASTART\\VKR\\Implicitni hodnoty", 0, KEY_READ,
                            &key),
              ERROR_SUCCESS);
    RegCloseKey(key);
    shelltest::DeleteRegistryRoot("KALMERO_ZORVASTART");
    // Back to the test's own profile.
    free((void*)testApp.m_pszAppName);
    testApp.m_pszAppName = _strdup("ZORVA");
    testApp.SetRegistryKey(kRoot);
    NastaveniZorva.m_SharedFolder.Empty();
    NastaveniZorva.m_strRegistryRoot = "KALMERO";
}

// ---- the model's view of the program ---------------------------------------------------------

TEST_F(ZorvaFrame, FileDialogDescribesAJobFileWithoutTouchingTheOpenJob)
{
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    UlohaZorva.Stavba = "Škola";
    UlohaZorva.CisloZakazky = "Z-42";
    UlohaZorva.Projektant = "Ing. Malá";
    std::string path = Dir() + "\\Zakazky\\Skola.zvw";
    ASSERT_EQ(frame->UlozUlohu(path.c_str()), 1);
    std::string damaged = Dir() + "\\Zakazky\\Vadna.zvw";
    shelltest::WriteBytes(damaged, std::string("\x05ZV032\x01", 7));
    UlohaZorva.Stavba = "Otevřená";

    CFileInfo* info = frame->NewFileInfo(nullptr);
    ASSERT_NE(info, nullptr);
    info->GetFileInfo(path.c_str());
    EXPECT_EQ(std::string(info->m_Building), "Škola");
    EXPECT_EQ(std::string(info->m_Archive), "Z-42");
    EXPECT_EQ(std::string(info->m_Designer), "Ing. Malá");
    info->Clear();
    info->GetFileInfo(damaged.c_str());
    EXPECT_EQ(std::string(info->m_Building), "") << "a damaged file gives no texts";
    info->Clear();
    info->GetFileInfo(path.c_str());
    EXPECT_EQ(std::string(info->m_Building), "Škola") << "and spoils nothing for the next one";
    frame->DeleteFileInfo(info);
    EXPECT_EQ(std::string(UlohaZorva.Stavba), "Otevřená") << "the open job is not touched";
    UlohaZorva.Zmeneno = 0;
}

TEST_F(ZorvaFrame, ModelFindsTheProgramsJobAndItsSettings)
{
    EXPECT_EQ(KapalinaUlohy, &UlohaZorva.Kapalina);
    EXPECT_EQ(KUZakUlohy, &UlohaZorva.KUZak);
    EXPECT_EQ(DataMistnostiUlohy, &UlohaZorva.DataTalvek);
    EXPECT_EQ(&DataMistnostiProgramu(), &UlohaZorva.DataTalvek);

    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    // The job's parameters reach the defaults of new branches with every full refresh.
    UlohaZorva.tw1 = 62.0;
    UlohaZorva.dt = 12.0;
    UlohaZorva.d1 = 16;
    NastaveniZorva.m_nToleranceObarveni = 350;
    frame->m_pMainDlg->SendMessage(WM_ZORVA_OBNOVIT, 0, 0);
    EXPECT_DOUBLE_EQ(VychoziVetve.tw1_H, 62.0);
    EXPECT_DOUBLE_EQ(VychoziVetve.dt_H, 12.0);
    EXPECT_EQ(VychoziVetve.d1, 16);
    EXPECT_EQ(ToleranceObarveni, 350);
    NastaveniZorva.m_nToleranceObarveni = 0;
    PredejNastaveniModelu();
    EXPECT_EQ(ToleranceObarveni, 0);
    UlohaZorva.Zmeneno = 0;
}

// The model's long runs show the wait cursor through the frame and put back the cursor from
// before; nested runs change it once.
TEST_F(ZorvaFrame, LongRunsOfTheModelShowTheWaitCursor)
{
    const HCURSOR sipka = ::LoadCursor(NULL, IDC_ARROW);
    const HCURSOR cekani = ::LoadCursor(NULL, IDC_WAIT);
    ::SetCursor(sipka);
    {
        CKurzorCekani vypocet;
        EXPECT_EQ(::GetCursor(), cekani);
        {
            CKurzorCekani vnoreny;
            EXPECT_EQ(::GetCursor(), cekani);
        }
        EXPECT_EQ(::GetCursor(), cekani);
    }
    EXPECT_EQ(::GetCursor(), sipka);
}

// ---- the drawing library's requests for the job's windows -------------------------------------

namespace {

// A window standing for the drawing page: it keeps the messages it gets.
struct Recorder
{
    struct Msg
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    static std::vector<Msg>& Seen()
    {
        static std::vector<Msg> seen;
        return seen;
    }
    static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
    {
        if (m >= 50000 && m < 53000) {
            Seen().push_back({m, wp, lp});
            return 1;
        }
        return DefWindowProcA(w, m, wp, lp);
    }
    Recorder()
    {
        WNDCLASSA c = {};
        c.lpfnWndProc = Proc;
        c.hInstance = GetModuleHandleA(nullptr);
        c.lpszClassName = "ZorvaTestRecorder";
        RegisterClassA(&c);
        Seen().clear();
        hwnd = CreateWindowExA(0, "ZorvaTestRecorder", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    }
    ~Recorder() { DestroyWindow(hwnd); }
    HWND hwnd;
};

// The makers of the job's modeless windows in the tests: a plain window, counted.
int g_made = 0;
WPARAM g_param = 0;
CWnd* MakeWindow(CWnd* parent, WPARAM param)
{
    ++g_made;
    g_param = param;
    CWnd* w = new CWnd;
    w->CreateEx(0, "STATIC", "okno", WS_POPUP, CRect(0, 0, 50, 50), parent, 0);
    return w;
}

}  // namespace

TEST_F(ZorvaFrame, SectionInputWindowIsMadeOnceShownAgainAndEndedWithTheDrawingPageTold)
{
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    CDlg_Main* dlg = static_cast<CDlg_Main*>(frame->m_pMainDlg);
    EXPECT_EQ(dlg->SendMessage(WM_ZORVA_ZADANI_USEKU, 6, 0), 0) << "no maker: no window";
    Recorder page;
    dlg->m_hStrankaVykresu = page.hwnd;
    TvurceOknaUlohy previous = NastavTvurceOknaUlohy(IDD_USEKY_ZADANI_VKR, MakeWindow);
    g_made = 0;
    HWND first = (HWND)dlg->SendMessage(WM_ZORVA_ZADANI_USEKU, 6, 0);
    ASSERT_NE(first, (HWND)NULL);
    EXPECT_EQ(g_param, 6u) << "the field code";
    EXPECT_TRUE(IsWindowVisible(first));
    ShowWindow(first, SW_HIDE);
    HWND again = (HWND)dlg->SendMessage(WM_ZORVA_ZADANI_USEKU, 1, 0);
    EXPECT_EQ(again, first) << "the same window, shown again";
    EXPECT_TRUE(IsWindowVisible(first));
    EXPECT_EQ(g_made, 1);

    // The pages show a section in the plan through the drawing page, and end that display.
    int section = 0;
    EXPECT_EQ(dlg->SendMessage(WM_ZORVA_UKAZ_USEK, 1, (LPARAM)&section), 1);
    EXPECT_EQ(dlg->SendMessage(WM_ZORVA_KONEC_UKAZANI_USEKU, 0, (LPARAM)first), 1);
    EXPECT_EQ(dlg->SendMessage(WM_ZORVA_ZAVRI_ZADANI_USEKU, 0, 0), 1);
    EXPECT_FALSE(IsWindow(first)) << "ended";
    EXPECT_EQ(dlg->m_pZadaniUseku, nullptr);
    ASSERT_EQ(Recorder::Seen().size(), 3u);
    EXPECT_EQ(Recorder::Seen()[0].message, 52182u);
    EXPECT_EQ(Recorder::Seen()[0].wParam, 0u);
    EXPECT_EQ(Recorder::Seen()[0].lParam, (LPARAM)&section);
    EXPECT_EQ(Recorder::Seen()[1].message, 52183u);
    EXPECT_EQ(Recorder::Seen()[1].lParam, (LPARAM)first);
    EXPECT_EQ(Recorder::Seen()[2].message, 52183u);
    EXPECT_EQ(Recorder::Seen()[2].wParam, 0u);
    EXPECT_EQ(Recorder::Seen()[2].lParam, (LPARAM)first);
    EXPECT_EQ(dlg->SendMessage(WM_ZORVA_OKNO_MISTNOSTI, 0, 0), 0) << "no room window in this program";

    // A window still open goes with the job window.
    HWND open = (HWND)dlg->SendMessage(WM_ZORVA_ZADANI_USEKU, 0, 0);
    ASSERT_TRUE(IsWindow(open));
    dlg->m_hStrankaVykresu = NULL;
    frame->CloseMainDlg();
    EXPECT_FALSE(IsWindow(open));
    NastavTvurceOknaUlohy(IDD_USEKY_ZADANI_VKR, previous);
}

TEST_F(ZorvaFrame, PaletteAndBranchListAreKeptAndThePaletteEndsWithTheDrawingPageTold)
{
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    CDlg_Main* dlg = static_cast<CDlg_Main*>(frame->m_pMainDlg);
    Recorder page;
    dlg->m_hStrankaVykresu = page.hwnd;
    TvurceOknaUlohy p1 = NastavTvurceOknaUlohy(IDD_SPOTREBIC_VKR, MakeWindow);
    TvurceOknaUlohy p2 = NastavTvurceOknaUlohy(IDD_VETVE, MakeWindow);
    g_made = 0;
    HWND palette = (HWND)dlg->SendMessage(WM_ZORVA_PALETA_SPOTREBICU, 0, 0);
    ASSERT_NE(palette, (HWND)NULL);
    EXPECT_EQ(g_param, (WPARAM)page.hwnd) << "made with the drawing page's window";
    EXPECT_EQ((HWND)dlg->SendMessage(WM_ZORVA_PALETA_SPOTREBICU, 0, 0), palette);
    ShowWindow(palette, SW_HIDE);
    EXPECT_EQ(dlg->SendMessage(WM_ZORVA_PALETA_ZNOVU, 0, 0), 1);
    EXPECT_TRUE(IsWindowVisible(palette)) << "shown again";
    HWND list = (HWND)dlg->SendMessage(WM_ZORVA_SEZNAM_VETVI, 0, 0);
    ASSERT_NE(list, (HWND)NULL);
    EXPECT_NE(list, palette);
    EXPECT_EQ((HWND)dlg->SendMessage(WM_ZORVA_SEZNAM_VETVI, 0, 0), list);
    EXPECT_EQ(g_made, 2);
    EXPECT_EQ(dlg->SendMessage(WM_ZORVA_PALETA_KONEC, 0, 0), 1);
    EXPECT_FALSE(IsWindow(palette));
    ASSERT_EQ(Recorder::Seen().size(), 1u);
    EXPECT_EQ(Recorder::Seen()[0].message, 52183u);
    EXPECT_EQ(Recorder::Seen()[0].wParam, 1u);
    EXPECT_EQ(Recorder::Seen()[0].lParam, (LPARAM)palette);
    EXPECT_EQ(dlg->SendMessage(WM_ZORVA_PALETA_SKRYTA, 0, 0), 0) << "no palette any more";
    dlg->m_hStrankaVykresu = NULL;
    frame->CloseMainDlg();
    EXPECT_FALSE(IsWindow(list));
    NastavTvurceOknaUlohy(IDD_SPOTREBIC_VKR, p1);
    NastavTvurceOknaUlohy(IDD_VETVE, p2);
}

namespace {

void ChooseEmitter(CDialog*, void* data, void*)
{
    structSpotrebicVKR* z = static_cast<structSpotrebicVKR*>(data);
    z->zvolen = 1;
    z->spotrebic->Q_H = 1234;
}

}  // namespace

TEST_F(ZorvaFrame, ConsumerDialogOfThePlanForASectionAndForANewPlanConsumer)
{
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    CDlg_Main* dlg = frame->m_pMainDlg ? static_cast<CDlg_Main*>(frame->m_pMainDlg) : nullptr;
    ASSERT_NE(dlg, nullptr);
    const int before = UlohaZorva.SpotrebicePudorysu.Count;
    {
        AfxModalAnswerScope cancel(IDD_SPOTREBIC_VKR, IDCANCEL);
        int refreshes = dlg->m_nRefreshes;
        EXPECT_EQ(dlg->SendMessage(WM_ZORVA_SPOTREBIC_USEKU, 0, 0), 1);
        EXPECT_EQ(dlg->m_nRefreshes, refreshes) << "cancelled: no refresh";
        EXPECT_EQ(dlg->SendMessage(WM_ZORVA_NOVY_SPOTREBIC_PUD, 77, 0), 0) << "cancelled: no consumer";
        EXPECT_EQ(cancel.Count(), 2);
    }
    {
        AfxModalAnswerScope okWithout(IDD_SPOTREBIC_VKR, IDOK);
        int refreshes = dlg->m_nRefreshes;
        EXPECT_EQ(dlg->SendMessage(WM_ZORVA_SPOTREBIC_USEKU, 0, 0), 1);
        EXPECT_EQ(dlg->m_nRefreshes, refreshes + 1) << "O&K refreshes the pages";
        EXPECT_EQ(dlg->SendMessage(WM_ZORVA_NOVY_SPOTREBIC_PUD, 77, 0), 0) << "no emitter chosen: no consumer";
    }
    EXPECT_EQ(UlohaZorva.SpotrebicePudorysu.Count, before);
    AfxModalAnswerScope chosen(IDD_SPOTREBIC_VKR, IDOK, ChooseEmitter, nullptr);
    UlohaZorva.Zmeneno = 0;
    CSpotrebicPudorysu* novy = (CSpotrebicPudorysu*)dlg->SendMessage(WM_ZORVA_NOVY_SPOTREBIC_PUD, 77, 0);
    ASSERT_NE(novy, nullptr);
    EXPECT_EQ(novy->idPrvku, 77);
    EXPECT_EQ(novy->Q_H, 1234) << "made from the dialog's consumer";
    ASSERT_EQ(UlohaZorva.SpotrebicePudorysu.Count, before + 1);
    EXPECT_EQ(UlohaZorva.SpotrebicePudorysu.Array.At(before), novy) << "the job owns it";
    EXPECT_EQ(UlohaZorva.Zmeneno, 1);
    UlohaZorva.Zmeneno = 0;
}

// ---- options, catalogues, loops, print sets ---------------------------------------------------

TEST_F(ZorvaFrame, OptionsSheetTakesTheDefaultsOfNewJobsAndTheColouringTolerance)
{
    NastaveniZorva.SetDefaults();
    CPS_Moznosti sheet("Možnosti", frame, CPS_Moznosti::StrankaVychozi);
    ASSERT_TRUE(sheet.Create(frame));
    testkit::PumpPending();
    HWND page = sheet.m_ppVychozi.m_hWnd;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(testkit::GetItemText(page, IDC_TW1), "75,0");
    EXPECT_EQ(testkit::GetItemText(page, IDC_W2), "0,45");
    ::SetDlgItemTextA(page, IDC_TW1, "55,5");
    ::SetDlgItemTextA(page, IDC_D2, "32");
    ASSERT_TRUE(sheet.m_ppVychozi.TransferData(1));
    EXPECT_DOUBLE_EQ(ConfigZorva.tw1, 55.5);
    EXPECT_EQ(ConfigZorva.d2, 32);

    sheet.SetActivePage(CPS_Moznosti::StrankaTisk);
    testkit::PumpPending();
    HWND tisk = sheet.m_ppTisk.m_hWnd;
    ASSERT_NE(tisk, nullptr);
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(tisk, IDC_JAZYK_GB))) << "no English reports";
    EXPECT_EQ(testkit::GetItemText(tisk, IDC_OKRAJ_LEVY), "150");
    ::CheckRadioButton(tisk, IDC_JAZYK_CZ, IDC_JAZYK_GB, IDC_JAZYK_DE);
    ::SetDlgItemTextA(tisk, IDC_VAZBA, "120");
    ASSERT_TRUE(sheet.m_ppTisk.TransferData(1));
    EXPECT_EQ(JazykDokumentu, 1);
    EXPECT_EQ(ConfigZorva.Vazba, 120);

    sheet.SetActivePage(CPS_Moznosti::StrankaProgram);
    testkit::PumpPending();
    HWND program = sheet.m_ppProgram.m_hWnd;
    ASSERT_NE(program, nullptr);
    ::SetDlgItemTextA(program, IDC_TOLERANCE_OBARVENI, "400");
    ::CheckDlgButton(program, IDC_UZIVATELSKE_CISLO, BST_CHECKED);
    ASSERT_TRUE(sheet.m_ppProgram.TransferData(1));
    EXPECT_EQ(NastaveniZorva.m_nToleranceObarveni, 400);
    EXPECT_EQ(NastaveniZorva.m_bUzivatelskeCisloMistnosti, 1);
    testkit::Screenshot("zorva_options_program");
    sheet.DestroyWindow();
    PredejNastaveniModelu();
    EXPECT_EQ(ToleranceObarveni, 400) << "the drawing's colouring takes it";

    // The page of new jobs and the new defaults survive the registry.
    NastaveniZorva.Save();
    NastaveniZorva.SetDefaults();
    NastaveniZorva.Load();
    EXPECT_EQ(ConfigZorva.Vazba, 120);
    EXPECT_DOUBLE_EQ(ConfigZorva.tw1, 55.5);
    NastaveniZorva.SetDefaults();
    NastaveniZorva.Save();
    JazykDokumentu = 0;
    PredejNastaveniModelu();
}

TEST_F(ZorvaFrame, PumpPickedInTheCatalogueJoinsTheJobsCatalogueOnce)
{
    XCerpadlo pump;
    pump.SouborKat = "Dunvera-priklady.kat";
    pump.ModelID = 3;
    pump.TypID = 4;
    pump.CerpadloID = 12;
    EXPECT_EQ(frame->SendMessage(50185, 5, (LPARAM)&pump), 0) << "no job window";
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    const int before = UlohaZorva.KUZak.Cerpadla.Count;
    UlohaZorva.Zmeneno = 0;
    frame->SendMessage(50185, 5, (LPARAM)&pump);
    ASSERT_EQ(UlohaZorva.KUZak.Cerpadla.Count, before + 1);
    CKUCerpadla* taken = UlohaZorva.KUZak.Cerpadla.Array.At(before);
    EXPECT_EQ(taken->KatUdaje.PolozkaID, 12);
    EXPECT_STREQ(taken->KatUdaje.Soubor, "Dunvera-priklady.kat");
    EXPECT_EQ(UlohaZorva.Zmeneno, 1);
    frame->SendMessage(50185, 5, (LPARAM)&pump);
    EXPECT_EQ(UlohaZorva.KUZak.Cerpadla.Count, before + 1) << "an equal pump is there already";
    frame->SendMessage(50185, 1, (LPARAM)&pump);
    EXPECT_EQ(UlohaZorva.KUZak.Cerpadla.Count, before + 1) << "not a pump";
    UlohaZorva.Zmeneno = 0;
}

TEST_F(ZorvaFrame, PumpCatalogueCommandReportsAMissingLibrary)
{
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    std::string nowhere = Dir() + "\\Nikde\\";
    KatalogCerpadel_NastavSlozku(nowhere.c_str());
    {
        Boxes boxes;
        frame->SendMessage(WM_COMMAND, ID_KATALOG_CERPADEL);
        ASSERT_EQ(Boxes::Texts().size(), 1u);
        EXPECT_NE(Boxes::Texts()[0].find("Dunvera.DLL"), std::string::npos) << Boxes::Texts()[0];
    }
    KatalogCerpadel_NastavSlozku(nullptr);
}

TEST_F(ZorvaFrame, DrawingLibrarysLoopRequestCalculatesTheLoopsAndRefreshes)
{
    EXPECT_EQ(frame->SendMessage(WM_ZORVA_VYPOCET_SMYCEK, 0, 0), 1);
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    int refreshes = frame->m_pMainDlg->m_nRefreshes;
    Boxes boxes;
    EXPECT_EQ(frame->SendMessage(WM_ZORVA_VYPOCET_SMYCEK, 0, 0), 1);
    EXPECT_EQ(frame->m_pMainDlg->m_nRefreshes, refreshes + 1);
    EXPECT_EQ(frame->m_pMainDlg->m_nLastRefresh, -1);
}

TEST_F(ZorvaFrame, PrintSetWithoutThePrintEngineIsRefused)
{
    CSestavy set;
    EXPECT_FALSE(frame->FillPrintDocument(&set)) << "no job window";
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    EXPECT_FALSE(frame->FillPrintDocument(nullptr));
    if (!frame->PrintEngineLoaded()) {
        EXPECT_FALSE(frame->FillPrintDocument(&set)) << "no print engine";
    }
}

// ---- the whole-job calculation on a generated job ---------------------------------------------

namespace {

// The progress messages the main frame gets while the calculation runs.
std::vector<std::pair<UINT, LPARAM>> g_progress;
HWND g_progressFrame = NULL;
LRESULT CALLBACK WatchProgress(int code, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* m = (const CWPSTRUCT*)lParam;
    if (code == HC_ACTION && m->hwnd == g_progressFrame && m->message >= 50580 && m->message <= 50596)
        g_progress.push_back({m->message, m->message == 50584 ? m->lParam : 0});
    return CallNextHookEx(NULL, code, wParam, lParam);
}

// A generated branch of the job: a comb of `teeth` trunk sections, each feeding the next one
// and a consumer section with a heating consumer of fixed flow and a kv resistance, supply and
// return alike; the sections are kv resistances (no pipes).
void CombBranch(CUloha& job, int teeth)
{
    CVetev* v = new CVetev;
    v->typ = 0;
    v->cislo = 1;
    v->tw1 = v->tw1_H = 70.0;
    v->dt = v->dt_H = 20.0;
    v->u = 0.0;
    job.Vetve.Array.Add(v);
    int previous = 0;
    for (int i = 0; i < teeth; i++) {
        const int trunk = 2 * i + 1, outlet = 2 * i + 2;
        for (int side = 0; side < 2; side++) {
            static_cast<CUsek*>(v->Novy_Usek(trunk, previous, side))->kvVl = 2.0 * (teeth - i);
            static_cast<CUsek*>(v->Novy_Usek(outlet, trunk, side))->kvVl = 1.0;
        }
        CUsek* u = v->Dej_Usek(outlet);
        CSpotrebic* s = new CSpotrebic;
        s->typ = 2;
        s->flags |= SPOTREBIC_TOPI | SPOTREBIC_PEVNE_HODNOTY;
        s->M_H = 50.0;
        s->Q_H = 1000;
        s->tw1 = 70.0;
        s->dt_H = 20.0;
        s->druhOdporu = ODPOR_KV;
        s->hodnotaOdporu = 0.5;
        s->usek = u;
        u->Spotrebic = s;
        previous = trunk;
    }
    v->ObnovVazbyUseku();
}

}  // namespace

namespace {

// Saves the job, closes it and opens the file again as the user does; the job's bytes.
std::string SaveAndReopen(CMainFrame* frame, const std::string& path)
{
    EXPECT_EQ(frame->UlozUlohu(path.c_str()), 1);
    std::string bytes = ReadBytes(path);
    UlohaZorva.Zmeneno = 0;
    frame->CloseMainDlg();
    if (ZamekUlohy) {
        CloseHandle(ZamekUlohy);
        ZamekUlohy = NULL;
    }
    EXPECT_EQ(UlohaZorva.Vetve.Array.Count, 0);
    frame->OpenFile(path.c_str());
    return bytes;
}

}  // namespace

TEST_F(ZorvaFrame, CalculationCommandOnAGeneratedJobShowsProgressAndLeavesResults)
{
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    ASSERT_FALSE(UlohaZorva.Kapalina.JePrazdna()) << "a new job has the catalogue's water";
    CombBranch(UlohaZorva, 6);
    UlohaZorva.VypocetOchlazovani = 0;
    // The generated job as the program holds it once it has been saved and opened.
    SaveAndReopen(frame, Dir() + "\\Zakazky\\Hrebinek0.zvw");
    ASSERT_NE(frame->m_pMainDlg, nullptr);
    ASSERT_EQ(UlohaZorva.Vetve.Array.Count, 1);
    CVetev* v = UlohaZorva.Vetve.Array.At(0);
    ASSERT_EQ(v->PrivodniUseky.Array.Count, 12);
    g_progress.clear();
    g_progressFrame = frame->m_hWnd;
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, WatchProgress, NULL, GetCurrentThreadId());
    ASSERT_NE(hook, (HHOOK)NULL);
    Boxes boxes;
    frame->SendMessage(WM_COMMAND, ID_VYPOCET);
    UnhookWindowsHookEx(hook);
    for (const std::string& t : Boxes::Texts()) ADD_FAILURE() << "box: " << t;

    // Progress: opened, moved up to 100 and closed; the bar is gone afterwards.
    ASSERT_FALSE(g_progress.empty());
    EXPECT_EQ(g_progress.front().first, 50580u);
    EXPECT_EQ(g_progress.back().first, 50581u);
    bool reached100 = false;
    for (auto& p : g_progress)
        if (p.first == 50584 && p.second == 100) reached100 = true;
    EXPECT_TRUE(reached100);
    EXPECT_EQ(frame->m_wndProgress.m_hWnd, (HWND)NULL);
    EXPECT_EQ(UlohaZorva.ZmenenoProVypocet, 0) << "the results are up to date";

    // Results in the model: every consumer's section carries its fixed 50 kg/h, each trunk
    // section the sum of the consumers behind it (the first one all six), and the branch has
    // the pressure difference its most distant consumer needs.
    for (int i = 0; i < 6; i++) {
        CUsek* trunk = v->Dej_Usek(2 * i + 1);
        CUsek* outlet = v->Dej_Usek(2 * i + 2);
        ASSERT_NE(trunk, nullptr);
        ASSERT_NE(outlet, nullptr);
        EXPECT_NEAR(outlet->M, 50.0, 1e-9) << "outlet " << i;
        EXPECT_NEAR(trunk->M, 50.0 * (6 - i), 1e-9) << "trunk " << i;
        EXPECT_GT(trunk->Dej_dp(), 0) << "trunk " << i;
    }
    EXPECT_GT(v->dpmin1, 0);
    const int dpmin1 = v->dpmin1;
    testkit::Screenshot("zorva_calculated");

    // The calculated job saved by the program reopens identical: written again, byte for byte.
    std::string bytes = SaveAndReopen(frame, Dir() + "\\Zakazky\\Hrebinek.zvw");
    ASSERT_NE(frame->m_pMainDlg, nullptr);
    ASSERT_EQ(UlohaZorva.Vetve.Array.Count, 1);
    EXPECT_EQ(UlohaZorva.Vetve.Array.At(0)->dpmin1, dpmin1) << "the results come back";
    std::string again = Dir() + "\\Zakazky\\Hrebinek2.zvw";
    ASSERT_EQ(frame->UlozUlohu(again.c_str()), 1);
    EXPECT_TRUE(ReadBytes(again) == bytes) << "the reopened job writes itself differently";
    UlohaZorva.Zmeneno = 0;
}

TEST_F(ZorvaFrame, FluidChosenInTheCatalogueJoinsTheJobsCatalogueOnce)
{
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    // A fluid other than the new job's water, as the catalogue's choice hands it over.
    XKapalina fluid;
    StrCpyN(fluid.Kod, "230", sizeof fluid.Kod);
    ASSERT_EQ(KatalogKapalin_DejPolozku(&fluid, nullptr), 1);
    const int before = UlohaZorva.KUZak.Kapaliny.Count;
    UlohaZorva.Zmeneno = 0;
    frame->SendMessage(50185, 3, (LPARAM)&fluid);
    ASSERT_EQ(UlohaZorva.KUZak.Kapaliny.Count, before + 1);
    EXPECT_EQ(UlohaZorva.KUZak.Kapaliny.Array.At(before)->KatUdaje.PolozkaID, fluid.PolozkaID);
    EXPECT_EQ(UlohaZorva.Zmeneno, 1);
    frame->SendMessage(50185, 3, (LPARAM)&fluid);
    EXPECT_EQ(UlohaZorva.KUZak.Kapaliny.Count, before + 1) << "an equal fluid is there already";
    UlohaZorva.Zmeneno = 0;
}

TEST_F(ZorvaFrame, FluidCatalogueCommandReportsAMissingLibrary)
{
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    std::string nowhere = Dir() + "\\Nikde\\Sorvinka.DLL";
    KatalogKapalin_NastavCestuProTest(nowhere.c_str());
    const int before = UlohaZorva.KUZak.Kapaliny.Count;
    {
        Boxes boxes;
        frame->SendMessage(WM_COMMAND, ID_KATALOG_KAPALIN);
        ASSERT_EQ(Boxes::Texts().size(), 1u);
        EXPECT_EQ(Boxes::Texts()[0], "Spuštění\n" + nowhere + "\nbylo neuspěšné.");
    }
    EXPECT_EQ(UlohaZorva.KUZak.Kapaliny.Count, before);
    KatalogKapalin_NastavCestuProTest(nullptr);
}

TEST_F(ZorvaApp, EveryDialogsWindowAndGridHasItsStoredPlaceAndLayout)
{
    const char* placements[] = {"Hlavní okno programu", "NavReg", "KUVent", "KatTzu", "Useky VKR spec",
                                "Sestavy rozdelovacu", "Tiskove sestavy", "Vlozene prvky useku"};
    for (const char* name : placements) EXPECT_NE(NastaveniZorva.Umisteni(name), nullptr) << name;
    EXPECT_EQ(NastaveniZorva.Umisteni("Neni"), nullptr);
    EXPECT_EQ(NastaveniZorva.Umisteni("Hlavní okno programu"),
              &NastaveniZorva.m_Umisteni[CNastaveniZorva::umHlavniOkno]);
    const char* grids[] = {"Rozdelovace Grid S", "Useky komp", "Tiskove sestavy paty", "Vyber DNVe", "Ve4",
                           "KatTZU", "KonvIz3", "ZamenyTr", "Useky VKR"};
    for (const char* name : grids) EXPECT_NE(NastaveniZorva.Mrizka(name), nullptr) << name;
    // Each name once: a layout is found under its own name only.
    for (int i = 0; i < CNastaveniZorva::PocetMrizek; ++i)
        EXPECT_EQ(NastaveniZorva.Mrizka(CNastaveniZorva::NazvyMrizek[i]), &NastaveniZorva.m_Mrizky[i])
            << CNastaveniZorva::NazvyMrizek[i];
}

namespace {

std::string g_chosenFolder;
std::string g_offeredFolder;
BOOL AnswerFolder(CWnd*, const char*, const char* start, char* result)
{
    g_offeredFolder = start ? start : "";
    if (g_chosenFolder.empty()) return FALSE;
    StrCpyN(result, g_chosenFolder.c_str(), MAX_PATH);
    return TRUE;
}

}  // namespace

TEST_F(ZorvaFrame, RadiatorExportForVerizeGoesIntoTheChosenFolderUnderTheJobsName)
{
    std::string folder = Dir() + "\\Verize";
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string file = folder + "\\Dum.CAD";
    DeleteFileA(file.c_str());
    VyberAdresareFn previous = NastavVyberAdresare(AnswerFolder);
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    StrCpyN(UlohaZorva.ArchivniJmeno, (Dir() + "\\Zakazky\\Dum.zvw").c_str(), sizeof UlohaZorva.ArchivniJmeno);
    StrCpyN(NastaveniZorva.m_szArchivVERIZE, "C:\\Archiv VERIZE\\", 260);
    g_chosenFolder.clear();
    frame->SendMessage(WM_COMMAND, ID_EXPORT_VERIZE);
    EXPECT_EQ(g_offeredFolder, "C:\\Archiv VERIZE\\") << "the archive is offered";
    EXPECT_FALSE(Exists(file)) << "cancelled: nothing written";
    g_chosenFolder = folder;
    frame->SendMessage(WM_COMMAND, ID_EXPORT_VERIZE);
    EXPECT_TRUE(Exists(file));
    EXPECT_EQ(std::string(NastaveniZorva.m_szArchivVERIZE), folder + "\\") << "remembered";
    NastavVyberAdresare(previous);
    NastaveniZorva.m_szArchivVERIZE[0] = '\0';
}

TEST_F(ZorvaFrame, FloorHeatingComponentPickedInTheCatalogueJoinsTheJobsCatalogue)
{
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    XKomponent component;
    component.ModelCislo = 4;
    component.PolozkaCislo = 17;
    component.Popis = "Rozdělovač 6 okruhů";
    const int before = UlohaZorva.KUZak.Komponenty.Count;
    frame->SendMessage(50185, 11, (LPARAM)&component);
    ASSERT_EQ(UlohaZorva.KUZak.Komponenty.Count, before + 1);
    EXPECT_EQ(UlohaZorva.KUZak.Komponenty.Array.At(before)->KatUdaje.PolozkaID, 17);
    frame->SendMessage(50185, 11, (LPARAM)&component);
    EXPECT_EQ(UlohaZorva.KUZak.Komponenty.Count, before + 1) << "once";
    UlohaZorva.Zmeneno = 0;
}

TEST_F(ZorvaFrame, PrintSetFillsTheDocumentAndOpensThePreview)
{
    // The print engine the program takes from its own folder.
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string folder(self);
    folder = folder.substr(0, folder.rfind('\\'));
    folder = folder.substr(0, folder.rfind('\\') + 1) + "Zorva\\";
    HMODULE engine = nullptr;
    ASSERT_TRUE(PDLoadEngine(folder.c_str(), &engine)) << folder;
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    UlohaZorva.VzhledStranky.nOrientace = 2;
    CSestavy set;
    set.Vzhled = &UlohaZorva.VzhledStranky;
    set.Stavba = "Škola";
    CTabulkaSestavy* table = new CTabulkaSestavy;
    table->Nazev = "Úseky";
    CSloupecSestavy* column = new CSloupecSestavy;
    column->Titulek = "Úsek";
    table->Sloupce.Add(column);
    CRadekSestavy* row = new CRadekSestavy;
    CPolozkaSestavy* cell = new CPolozkaSestavy;
    cell->Druh = CPolozkaSestavy::Text;
    cell->Retezec = "1";
    row->Polozky.Add(cell);
    table->Radky.Add(row);
    set.Tabulky.Add(table);
    PotrebaPrepoctu = 0;
    {
        Boxes boxes;
        EXPECT_TRUE(frame->FillPrintDocument(&set));
        for (const std::string& t : Boxes::Texts()) ADD_FAILURE() << "box: " << t;
    }
    EXPECT_NE(frame->m_printDocument.Document(), nullptr);
    ASSERT_NE(frame->m_pPreview, nullptr) << "the preview shows the document";
    EXPECT_NE(testkit::GetText(frame->m_hWnd).find("(náhled)"), std::string::npos) << testkit::GetText(frame->m_hWnd);
    testkit::Pump(300);
    testkit::Screenshot("zorva_print_set_preview");
    frame->ClosePreview();
    EXPECT_EQ(frame->m_pPreview, nullptr);
    EXPECT_EQ(frame->m_printDocument.Document(), nullptr);
    UlohaZorva.Zmeneno = 0;
    PDUnloadEngine();
}

namespace {

std::string g_saveAsAnswer;
int g_saveAsAsked = 0;
BOOL AnswerSaveAs(BOOL open, CFileInfo*, const char*, const char*, DWORD, const char*, CWnd*, CString& path)
{
    if (open) return FALSE;
    ++g_saveAsAsked;
    if (g_saveAsAnswer.empty()) return FALSE;
    path = g_saveAsAnswer.c_str();
    return TRUE;
}

}  // namespace

TEST_F(ZorvaFrame, JobOpenedUnderAnUnnamedFileNameIsSavedUnderANameOfItsOwn)
{
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    std::string folder = Dir() + "\\BezJmena slozka";
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string unnamed = folder + "\\Kopie bezjmena.zvw";
    std::string named = folder + "\\Jmeno.zvw";
    std::string plain = folder + "\\Dum.zvw";
    DeleteFileA(named.c_str());
    ASSERT_EQ(frame->UlozUlohu(unnamed.c_str()), 1);
    ASSERT_EQ(frame->UlozUlohu(plain.c_str()), 1);
    ShellFileDialogProc previous = SetShellFileDialog(AnswerSaveAs);
    g_saveAsAsked = 0;
    g_saveAsAnswer.clear();
    frame->OpenFile(plain.c_str());
    EXPECT_EQ(g_saveAsAsked, 0) << "a folder's name does not count";

    g_saveAsAnswer = named;
    frame->OpenFile(unnamed.c_str());
    EXPECT_EQ(g_saveAsAsked, 1) << "the name holds \"BezJmena\" in another letter case";
    EXPECT_TRUE(Exists(named));
    EXPECT_EQ(std::string(UlohaZorva.ArchivniJmeno), named);
    SetShellFileDialog(previous);
    UlohaZorva.Zmeneno = 0;
}

TEST_F(ZorvaFrame, ClosingTheJobWindowDropsTheUndoStepsAndClosingFreesTheCatalogues)
{
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    EXPECT_NE(HandleKatalogKapalin, (HMODULE)NULL) << "the new job's water came from the fluid catalogue";
    UlohaZorva.MakeUnDo(nullptr);
    UlohaZorva.Stavba = "Po kroku";
    UlohaZorva.MakeUnDo(nullptr);
    ASSERT_EQ(UlohaZorva.Dej_PocetUnDo(), 2);
    UlohaZorva.Zmeneno = 0;
    frame->CloseMainDlg();
    EXPECT_EQ(UlohaZorva.Dej_PocetUnDo(), 0);
    EXPECT_EQ(UlohaZorva.Dej_PocetReDo(), 0);
    frame->FreeCatalogues();
    EXPECT_EQ(HandleKatalogKapalin, (HMODULE)NULL);
    EXPECT_EQ(HandleKatalogCerpadel, (HMODULE)NULL);
}

TEST_F(ZorvaFrame, CalculationCommandOnAGeneratedWholeJobAndTheJobReopensWithTheSameResults)
{
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    UlohaZorva.KUZak.Inicializuj();
    structParametryGeneratoru p;
    p.useku = 200;
    const structGenerovanaUloha g = GenerujUlohu(UlohaZorva, p);
    ASSERT_GT(g.spotrebicu, 0);
    g_progress.clear();
    g_progressFrame = frame->m_hWnd;
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, WatchProgress, NULL, GetCurrentThreadId());
    {
        Boxes boxes;
        frame->SendMessage(WM_COMMAND, ID_VYPOCET);
        for (const std::string& t : Boxes::Texts()) ADD_FAILURE() << "box: " << t;
    }
    UnhookWindowsHookEx(hook);
    ASSERT_FALSE(g_progress.empty());
    EXPECT_EQ(g_progress.front().first, 50580u);
    EXPECT_EQ(g_progress.back().first, 50581u);
    EXPECT_EQ(frame->m_wndProgress.m_hWnd, (HWND)NULL);
    // Each radiator's flow is its output over c·Δt (c = 4190 J/(kg·K) of the water table at
    // 70 °C, Δt = 20 K); the main branch's first section carries them all.
    const double M = (double)g.vykon * 3600.0 / (4190.0 * 20.0);
    CVetev* main = UlohaZorva.Vetve.Array.At(0);
    EXPECT_NEAR(main->Dej_Usek(1)->M, M, M * 1e-9);
    EXPECT_GT(main->dpmin1, 0);

    // Saved and opened again and calculated, the job gives every result that the same
    // generated job gives on its second calculation (the first one leaves valve presettings
    // behind that the second starts from, as the saved job keeps them).
    CUloha reference;
    reference.Inicializuj();
    reference.KUZak.Inicializuj();
    GenerujUlohu(reference, p);
    {
        Boxes boxes;
        ASSERT_EQ(reference.Vypocet_ulohy(0), 1);
        ASSERT_EQ(reference.Vypocet_ulohy(0), 1);
    }
    Uloha = &UlohaZorva;
    std::string path = Dir() + "\\Zakazky\\Generovana.zvw";
    {
        Boxes boxes;  // the pipe catalogue may say that it does not hold the job's own pipe type
        SaveAndReopen(frame, path);
    }
    ASSERT_NE(frame->m_pMainDlg, nullptr);
    {
        Boxes boxes;
        frame->SendMessage(WM_COMMAND, ID_VYPOCET);
        for (const std::string& t : Boxes::Texts()) ADD_FAILURE() << "box: " << t;
    }
    EXPECT_TRUE(VysledkyUlohy(UlohaZorva) == VysledkyUlohy(reference)) << "the reopened job calculates to other results";

    // As the program holds it once read, the job writes itself byte for byte again.
    std::string once, twice;
    {
        Boxes boxes;
        once = SaveAndReopen(frame, Dir() + "\\Zakazky\\Generovana2.zvw");
        ASSERT_EQ(frame->UlozUlohu((Dir() + "\\Zakazky\\Generovana3.zvw").c_str()), 1);
        twice = ReadBytes(Dir() + "\\Zakazky\\Generovana3.zvw");
    }
    EXPECT_TRUE(once == twice) << "the reopened job writes itself differently";
    UlohaZorva.Zmeneno = 0;
}
