// The circulation program: settings, job files and backups with this program's rules, the
// options pages, the keyboard routing and the start-up order seen through the trace.
#include "afxwin.h"

#include <shlobj.h>

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "ConfigMurvex.h"
#include "Kapalina.h"
#include "Dlg_UdajeProTisk.h"
#include "Globals.h"
#include "KatalogKapalin.h"
#include "KnihovnaKatalogu.h"
#include "katalogloads.h"
#include "XCerpadlo.h"
#include "XKapalina.h"
#include "MainFrm.h"
#include "Murvex.h"
#include "PS_Moznosti.h"
#include "commdef.h"
#include "idstream.h"
#include "mdidialogholder.h"
#include "printres.h"
#include "regtransfer.h"
#include "resource.h"
#include "str.h"
#include "tracecapture.h"
#include "shelltestkit.h"
#include "windriver.h"

// Declared here: the pump bridge's header names a function as this program's handle is named.
int KatalogCerpadel_KontrolaPracBodu(XCerpadlo* zaznam);

using shelltest::Boxes;
using shelltest::Exists;
using shelltest::ReadBytes;

namespace {

// A file written whole (the test fails when it cannot be).
void WriteBytes(const std::string& path, const std::string& bytes)
{
    ASSERT_TRUE(shelltest::WriteBytes(path, bytes)) << path;
}

const char kRoot[] = "KALMERO_MURVEXTEST";
// The test program's application is the program's own: its start-up runs in a test.
CMurvexApp testApp;

std::string Dir()
{
    static std::string dir = testkit::OutputDir() + "\\murvex_app";
    return dir;
}

// A job file of this program with the given signature; the job's two version texts empty.
std::string JobFile(const char* signature, const char* archiv)
{
    CUloha job;
    job.Archiv = archiv;
    job.VerzeVytvoreni[0] = job.VerzeUlozeni[0] = '\0';
    std::string path = Dir() + "\\_zapis.mxv";
    CIdStream st;
    EXPECT_TRUE(st.Open(path.c_str(), "wb"));
    EXPECT_TRUE(RegistraceTrid(st, 0));
    EXPECT_TRUE(st.WriteShortString(signature));
    EXPECT_TRUE(st.Put(job));
    EXPECT_TRUE(st.Close2());
    return ReadBytes(path);
}

void DeleteKey(const char* root) { shelltest::DeleteRegistryRoot(root); }

using testkit::CatalogueLoads;

class MurvexApp : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        free((void*)testApp.m_pszAppName);
        testApp.m_pszAppName = _strdup("Murvex");
        testApp.SetRegistryKey(kRoot);
        testApp.LoadStdProfileSettings(4);
        CreateDirectoryA(Dir().c_str(), nullptr);
        CMDIDialogHolder::RegisterClass(0);
    }
    static void TearDownTestSuite() { DeleteKey(kRoot); }
};

// ---- settings ------------------------------------------------------------------------------

TEST_F(MurvexApp, DefaultsAndRoundTrip)
{
    DeleteKey(kRoot);
    CConfigMurvex config;
    config.Load();
    EXPECT_EQ(config.m_nAutoSaveInterval, 10);
    EXPECT_EQ(config.m_d1, 0);
    EXPECT_EQ(config.m_d2, 0);
    EXPECT_DOUBLE_EQ(config.m_w1, 0.0);
    EXPECT_DOUBLE_EQ(config.m_u, 0.7);
    EXPECT_DOUBLE_EQ(config.m_UIzolace, 0.35);
    EXPECT_DOUBLE_EQ(config.m_tw1, 60.0);
    EXPECT_DOUBLE_EQ(config.m_dt, 5.0);
    EXPECT_DOUBLE_EQ(config.m_to, 20.0);
    EXPECT_EQ(config.m_nNahledSirkaObsahu, 150);
    EXPECT_EQ(config.m_Umisteni[CConfigMurvex::umHlavniOkno].length, 0u);
    EXPECT_STREQ(config.m_szKatalogExt, "P70");
    EXPECT_EQ(config.m_bUvod, 0);
    EXPECT_EQ(config.m_bZachovatZalohu, 0);
    EXPECT_EQ(config.m_nRecentFiles, 4);

    config.m_tw1 = 55.0;
    config.m_nSplitterTelUs = -12;
    config.m_bZachovatZalohu = 1;
    config.m_Umisteni[CConfigMurvex::umAVV221Seznam].length = sizeof(WINDOWPLACEMENT);
    config.m_Umisteni[CConfigMurvex::umAVV221Seznam].rcNormalPosition = {1, 2, 300, 400};
    StrCpyN(config.m_szAutoSave, "E:\\Z\\moje.~mx", 260);
    config.m_PdfFolder = "E:\\PDF\\";
    config.Save();
    CConfigMurvex again;
    again.Load();
    EXPECT_DOUBLE_EQ(again.m_tw1, 55.0);
    EXPECT_EQ(again.m_nSplitterTelUs, -12);
    EXPECT_EQ(again.m_bZachovatZalohu, 1);
    EXPECT_EQ(again.m_Umisteni[CConfigMurvex::umAVV221Seznam].rcNormalPosition.right, 300);
    EXPECT_STREQ(again.m_szAutoSave, "E:\\Z\\moje.~mx");
    EXPECT_EQ(std::string(again.m_PdfFolder), "E:\\PDF\\");

    // A stored inlet temperature that reads as not-a-number is the no-value.
    RegTransferString(0, kRoot, "Murvex\\Implicitni hodnoty", "", "tw1", (char*)"nan", 4);
    CConfigMurvex nan;
    nan.Load();
    EXPECT_TRUE(IsNoValue(nan.m_tw1));
}

// ---- job files -----------------------------------------------------------------------------

TEST_F(MurvexApp, SignatureCases)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        int result;
        const char* message;
    } cases[] = {
        {"Nova.mxv", JobFile("MX016", "16"), 1, nullptr},
        {"Nula.mxv", JobFile("MX000", "0"), 1, nullptr},
        {"Zaloha.~mx", JobFile("MX016", "z"), 1, nullptr},
        {"Vyssi.mxv", JobFile("MX017", "17"), 0, "Pro načtení souboru %s je třeba vyšší verze programu Murvex."},
        {"Cizi.mxv", JobFile("RX016", "r"), 0, "Soubor %s není souborem pro program Murvex."},
        // The heating program's prefix passes the check; its job object is not this program's.
        {"Topeni.mxv", std::string("\x05ZV016\xE8\x03\x00\x00", 10), 0,
         "Soubor %s\nbyl pořízen vyšší verzí programu Murvex, nebo je porušen, nebo není archivem programu Murvex."},
        {"Text.txt", JobFile("MX016", "t"), 0, nullptr},
    };
    for (const Case& c : cases) {
        std::string path = Dir() + "\\" + c.name;
        WriteBytes(path, c.bytes);
        Boxes boxes;
        EXPECT_EQ(CtiUlohu(path.c_str(), UlohaMurvex), c.result) << c.name;
        if (c.message) {
            ASSERT_EQ(Boxes::Texts().size(), 1u) << c.name;
            CString expected;
            expected.Format(c.message, path.c_str());
            EXPECT_EQ(Boxes::Texts()[0].rfind((LPCSTR)expected, 0), 0u) << Boxes::Texts()[0];
        }
        else
            EXPECT_TRUE(Boxes::Texts().empty()) << c.name;
    }
}

TEST_F(MurvexApp, ExampleJobAndFileInformation)
{
    std::string examples = Dir() + "\\priklady";
    CreateDirectoryA(examples.c_str(), nullptr);
    std::string example = examples + "\\Vzor1.mxv";
    WriteBytes(example, JobFile("MX016", "Vzor"));
    CString saved = ConfigMurvex.m_szZakazky;
    StrCpyN(ConfigMurvex.m_szZakazky, "E:\\Dok\\Zakazky", 260);
    EXPECT_EQ(CtiUlohu(example.c_str(), UlohaMurvex), 1);
    EXPECT_STREQ(UlohaMurvex.NazevSouboru, "E:\\Dok\\Zakazky\\vzor1.mxv");
    StrCpyN(ConfigMurvex.m_szZakazky, saved, 260);

    CIdStream stream;
    CMurvexFileInfo info(&stream);
    EXPECT_EQ(info.ReadFileInfo(example.c_str()), 1);
    EXPECT_EQ(std::string(info.m_Archive), "Vzor");
    EXPECT_EQ(std::string(info.m_Version), "?\?/?\?");
    // Backups are described too.
    std::string backup = Dir() + "\\Vzor1.~mx";
    CopyFileA(example.c_str(), backup.c_str(), FALSE);
    EXPECT_EQ(info.ReadFileInfo(backup.c_str()), 1);
    EXPECT_EQ(std::string(info.m_Archive), "Vzor");
}

// ---- main frame ----------------------------------------------------------------------------

class MurvexFrame : public MurvexApp
{
protected:
    void SetUp() override
    {
        frame = new CMainFrame;
        ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
        testApp.m_pMainWnd = frame;
        frame->ShowWindow(SW_SHOW);
        StrCpyN(ConfigMurvex.m_szZakazky, (Dir() + "\\Zakazky").c_str(), 260);
        ConfigMurvex.m_szAutoSave[0] = '\0';
    }
    void TearDown() override
    {
        SetShellFileDialog(nullptr);
        if (frame->m_hWnd) {
            UlohaMurvex.Zmeneno = 0;
            frame->CloseMainDlg();
            frame->DestroyWindow();
        }
        testApp.m_pMainWnd = nullptr;
        ZaviraniHlavnihoOkna = 0;
    }
    CMainFrame* frame = nullptr;
};

// Closing the main window frees the fluid and pump libraries the shared bridges
// loaded, each once; the application's exit (UvolniKatalogy again) frees nothing more.
TEST_F(MurvexApp, ClosingTheMainWindowFreesTheBridgesLibrariesOnce)
{
    UvolniKatalogy();
    CatalogueLoads catalogues;
    CMainFrame* frame = new CMainFrame;
    ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
    testApp.m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOW);
    ConfigMurvex.m_szAutoSave[0] = '\0';
    // (The records go before the libraries do: what a library filled in was made by its code.)
    Boxes boxes;
    {
        XKapalina voda;
        XNastavText(voda.Kod, "100");
        EXPECT_NE(KatalogKapalin_DejPolozku(&voda, nullptr), 0);
        XCerpadlo cerpadlo;
        KatalogCerpadel_KontrolaPracBodu(&cerpadlo);
    }
    EXPECT_NE(KatalogKapalin, (HMODULE)NULL) << "the program's fluid handle is the bridge's";
    EXPECT_NE(KatalogCerpadel, (HMODULE)NULL);
    EXPECT_EQ(catalogues.loads.size(), 2u) << catalogues.Paths();

    UlohaMurvex.Zmeneno = 0;
    frame->SendMessage(WM_CLOSE);  // the frame deletes itself
    testkit::PumpPending();
    testApp.m_pMainWnd = nullptr;
    ZaviraniHlavnihoOkna = 0;
    catalogues.ExpectEveryLoadFreedOnce("main window closed");
    EXPECT_EQ(HandleKatalogKapalin, (HMODULE)NULL);
    EXPECT_EQ(KatalogCerpadel, (HMODULE)NULL);
    EXPECT_EQ(UvolniKatalogy(), 0) << "nothing left to free";
    catalogues.ExpectEveryLoadFreedOnce("after the application's exit");
}

TEST_F(MurvexFrame, BackupNames)
{
    StrCpyN(UlohaMurvex.NazevSouboru, "D:\\Data\\Moje.mxv", 260);
    EXPECT_EQ(std::string(frame->BackupName()), "d:\\data\\moje.~mx");
    StrCpyN(UlohaMurvex.NazevSouboru, "bezjmena", 260);
    EXPECT_EQ(std::string(frame->BackupName()), Dir() + "\\Zakazky\\BezJmena.~MX");
    // A job saved under another extension never has itself as its backup.
    StrCpyN(UlohaMurvex.NazevSouboru, "D:\\Data\\Moje.abc", 260);
    EXPECT_EQ(std::string(frame->BackupName()), "d:\\data\\moje.abc.~mx");
    char name[260] = "D:\\Data\\Moje.~mx";
    frame->NameFromBackup(name);
    EXPECT_STREQ(name, "d:\\data\\moje.mxv");
}

std::deque<std::string> g_paths;
BOOL AnswerFileDialog(BOOL, CFileInfo*, const char*, const char*, DWORD, const char*, CWnd*, CString& path)
{
    if (g_paths.empty()) return FALSE;
    path = g_paths.front().c_str();
    g_paths.pop_front();
    return !path.IsEmpty();
}

TEST_F(MurvexFrame, OpenedBackupBecomesModifiedJobAndSaveAsIsOffered)
{
    std::string backup = Dir() + "\\Moje.~mx";
    WriteBytes(backup, JobFile("MX016", "Obnova"));
    SetShellFileDialog(AnswerFileDialog);
    g_paths = {backup, ""};
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    EXPECT_EQ(frame->NactiUlohu(1), 1);
    CString expected((Dir() + "\\Moje.mxv").c_str());
    expected.MakeLower();
    EXPECT_EQ(std::string(UlohaMurvex.NazevSouboru), std::string(expected));
    EXPECT_EQ(UlohaMurvex.Zmeneno, 1);
    EXPECT_TRUE(g_paths.empty()) << "the save-as dialog was shown";
    EXPECT_EQ(jobData.Count(), 1);
    // Closing the job closes its window too.
    UlohaMurvex.Zmeneno = 0;
    EXPECT_TRUE(frame->CloseMainDlg());
    EXPECT_EQ(frame->m_pMainDlg, nullptr);
    EXPECT_EQ(testkit::GetText(frame->m_hWnd), "Murvex 2.1.8");
}

struct JobDataSeen
{
    std::string zakazka, projektant;
};

void FillJobData(CDialog* dialog, void*, void* context)
{
    CDlg_UdajeProTisk* data = static_cast<CDlg_UdajeProTisk*>(dialog);
    JobDataSeen* seen = static_cast<JobDataSeen*>(context);
    seen->zakazka = (LPCSTR)data->m_pageZakazky.m_strZakazka;
    seen->projektant = (LPCSTR)data->m_pageZakazky.m_strProjektant;
    data->m_pageZakazky.m_strStavba = "Nová stavba";
}

TEST_F(MurvexFrame, JobDataShowTheFileNameAndTakeChangedTexts)
{
    std::string path = Dir() + "\\Udaje.mxv";
    WriteBytes(path, JobFile("MX016", "U"));
    JobDataSeen seen;
    {
        AfxModalAnswerScope cancel(IDD_UDAJE_PRO_TISK, IDCANCEL);
        frame->OpenFile(path.c_str());
    }
    ASSERT_NE(frame->m_pMainDlg, nullptr);
    UlohaMurvex.Projektant = "Ing. Kos";
    UlohaMurvex.Zmeneno = 0;
    AfxModalAnswerScope ok(IDD_UDAJE_PRO_TISK, IDOK, FillJobData, &seen);
    frame->UdajeZakazky();
    EXPECT_EQ(seen.zakazka, "Udaje.mxv") << "the job file's name without its folder";
    EXPECT_EQ(seen.projektant, "Ing. Kos");
    EXPECT_EQ(std::string(UlohaMurvex.Stavba), "Nová stavba");
    EXPECT_EQ(UlohaMurvex.Zmeneno, 1);
}

TEST_F(MurvexFrame, ShellOpenAndDroppedFilesOpenTheJob)
{
    std::string path = Dir() + "\\Dde zakazka.mxv";
    WriteBytes(path, JobFile("MX016", "DDE"));
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    std::string command = "[open(\"" + path + "\")]";
    EXPECT_TRUE(testApp.OnDDECommand(&command[0]));
    EXPECT_EQ(testkit::GetText(frame->m_hWnd), "Dde zakazka - Murvex 2.1.8");
    EXPECT_EQ(std::string(UlohaMurvex.Archiv), "DDE");
    std::string unknown = "[print(\"x\")]";
    EXPECT_FALSE(testApp.OnDDECommand(&unknown[0]));

    std::string dropped = Dir() + "\\Pretazena.mxv";
    WriteBytes(dropped, JobFile("MX016", "Drop"));
    // The shell's drop record: DROPFILES and the paths, each ended by a zero, then a zero.
    size_t size = sizeof(DROPFILES) + dropped.size() + 2;
    HGLOBAL memory = GlobalAlloc(GHND, size);
    DROPFILES* files = (DROPFILES*)GlobalLock(memory);
    files->pFiles = sizeof(DROPFILES);
    memcpy((char*)files + sizeof(DROPFILES), dropped.c_str(), dropped.size());
    GlobalUnlock(memory);
    frame->SendMessage(WM_DROPFILES, (WPARAM)memory);
    EXPECT_EQ(std::string(UlohaMurvex.Archiv), "Drop");
    EXPECT_EQ(jobData.Count(), 2);
}

TEST_F(MurvexFrame, CtrlTabMovesTheJobWindowsTabs)
{
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    ASSERT_NE(frame->m_pMainDlg, nullptr);
    frame->SetActiveWindow();
    testkit::PumpPending();
    ASSERT_EQ(::GetActiveWindow(), frame->m_hWnd);
    HWND tab = frame->m_pMainDlg->m_wndTab.m_hWnd;
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(TabCtrl_GetCurSel(tab), 0);
    BYTE keys[256];
    GetKeyboardState(keys);
    BYTE saved = keys[VK_CONTROL];
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    MSG msg = {frame->m_hWnd, WM_KEYDOWN, VK_TAB, 0};
    EXPECT_TRUE(testApp.PreTranslateMessage(&msg)) << "the key is consumed";
    keys[VK_CONTROL] = saved;
    SetKeyboardState(keys);
    EXPECT_TRUE(testkit::WaitFor([&] { return TabCtrl_GetCurSel(tab) == 1; }, 3000)) << "one tab forward: Větve";
}

TEST_F(MurvexFrame, CtrlF4WithoutChildIsConsumed)
{
    frame->SetActiveWindow();
    testkit::PumpPending();
    MSG msg = {frame->m_hWnd, WM_KEYDOWN, VK_F4, 0};
    BYTE keys[256];
    GetKeyboardState(keys);
    BYTE saved = keys[VK_CONTROL];
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    EXPECT_TRUE(testApp.PreTranslateMessage(&msg));
    keys[VK_CONTROL] = saved;
    SetKeyboardState(keys);
    EXPECT_TRUE(::IsWindow(frame->m_hWnd));
}

TEST_F(MurvexFrame, OptionsKeepAnEmptiedTemperatureAndDriveTheTimer)
{
    ConfigMurvex.m_tw1 = 60.0;
    ConfigMurvex.m_nAutoSaveInterval = 10;
    CPS_Moznosti sheet("Možnosti", frame, 2);
    ASSERT_TRUE(sheet.Create(frame));
    testkit::PumpPending();
    HWND page = sheet.m_ppVychozi.m_hWnd;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(testkit::GetItemText(page, IDC_TW1), "60,0");
    EXPECT_EQ(testkit::GetItemText(page, IDC_U_IZOLACE), "0,35");
    ::SetDlgItemTextA(page, IDC_TW1, "");
    ::SetDlgItemTextA(page, IDC_DT, "7,5");
    ASSERT_TRUE(sheet.m_ppVychozi.TransferData(1));
    EXPECT_DOUBLE_EQ(ConfigMurvex.m_tw1, 60.0) << "an emptied field keeps the value";
    EXPECT_DOUBLE_EQ(ConfigMurvex.m_dt, 7.5);
    testkit::Screenshot("murvex_options_defaults");

    sheet.SetActivePage(3);
    testkit::PumpPending();
    HWND backupPage = sheet.m_ppAutoSave.m_hWnd;
    ASSERT_NE(backupPage, nullptr);
    ::SetDlgItemTextA(backupPage, IDC_AUTOSAVE_INTERVAL, "0");
    ASSERT_TRUE(sheet.m_ppAutoSave.TransferData(1));
    EXPECT_FALSE(::KillTimer(frame->m_hWnd, 1));
    ::SetDlgItemTextA(backupPage, IDC_AUTOSAVE_INTERVAL, "15");
    ASSERT_TRUE(sheet.m_ppAutoSave.TransferData(1));
    EXPECT_EQ(ConfigMurvex.m_nAutoSaveInterval, 15);
    EXPECT_TRUE(::KillTimer(frame->m_hWnd, 1));
    sheet.DestroyWindow();
    ConfigMurvex.m_nAutoSaveInterval = 10;
    ConfigMurvex.m_dt = 5.0;
}

TEST_F(MurvexFrame, FoldersAndColoursPagesStoreTheirValues)
{
    StrCpyN(ConfigMurvex.m_szZakazky, "C:\\Zakazky", 260);
    ConfigMurvex.m_BarvyPopisku.colourQuantities = 1;
    ConfigMurvex.m_BarvyPopisku.quantityColour = RGB(0, 0, 160);
    {
        CPS_Moznosti sheet("Možnosti", frame, 0);
        ASSERT_TRUE(sheet.Create(frame));
        testkit::PumpPending();
        HWND folders = sheet.m_ppAdresare.m_hWnd;
        ASSERT_NE(folders, nullptr);
        EXPECT_EQ(testkit::GetItemText(folders, IDC_ADR_ZAKAZKY), "C:\\Zakazky\\") << "shown with a backslash";
        ::SetDlgItemTextA(folders, IDC_ADR_ZAKAZKY, "D:\\Nove");
        ASSERT_TRUE(sheet.m_ppAdresare.TransferData(1));
        EXPECT_STREQ(ConfigMurvex.m_szZakazky, "D:\\Nove") << "stored as typed";

        sheet.SetActivePage(1);
        testkit::PumpPending();
        HWND colours = sheet.m_ppBarvy.m_hWnd;
        ASSERT_NE(colours, nullptr);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(colours, IDC_BARVA_VELICINY)));
        testkit::Click(colours, IDC_BARVY_VELICINY);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(colours, IDC_BARVA_VELICINY))) << "unticked: its button is off";
        sheet.m_ppBarvy.m_btnQuantity.SetColor(RGB(200, 10, 10));
        ASSERT_TRUE(sheet.m_ppBarvy.TransferData(1));
        EXPECT_EQ(ConfigMurvex.m_BarvyPopisku.colourQuantities, 0);
        EXPECT_EQ(ConfigMurvex.m_BarvyPopisku.quantityColour, RGB(200, 10, 10)) << "the colour is stored all the same";
        sheet.DestroyWindow();
    }
    CPS_Moznosti again("Možnosti", frame, 0);
    ASSERT_TRUE(again.Create(frame));
    testkit::PumpPending();
    EXPECT_EQ(testkit::GetItemText(again.m_ppAdresare.m_hWnd, IDC_ADR_ZAKAZKY), "D:\\Nove\\");
    again.DestroyWindow();
    ConfigMurvex.m_BarvyPopisku.colourQuantities = 1;
    ConfigMurvex.m_BarvyPopisku.quantityColour = RGB(0, 0, 160);
}

TEST(MurvexNote, LinesWithoutIndentationAndEmptyLines)
{
    std::string path = Dir() + "\\Poznamka.txt";
    CreateDirectoryA(Dir().c_str(), nullptr);
    WriteBytes(path, "  první řádek\n\n\t druhý\n   \n");
    EXPECT_EQ(std::string(NactiPoznamku(path.c_str())), "první řádek\ndruhý\n");
    WriteBytes(path, "   \n\n");
    EXPECT_EQ(std::string(NactiPoznamku(path.c_str())), "");
}

// ---- start-up ------------------------------------------------------------------------------

TEST(MurvexStartUp, OrderOfTheStepsSeenThroughTheTrace)
{
    // The program's own start-up in this process: the registry root of the installation, a
    // documents folder and a help file so that no first-run question stops it.
    std::string docs = Dir() + "\\Dokumenty";
    CreateDirectoryA(Dir().c_str(), nullptr);
    CreateDirectoryA(docs.c_str(), nullptr);
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\KALMERO\\Path", 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL),
              ERROR_SUCCESS);
    char previous[MAX_PATH] = "";
    DWORD size = sizeof previous, type = 0;
    BOOL hadPrevious = RegQueryValueExA(key, "DOCUMENTS", NULL, &type, (BYTE*)previous, &size) == ERROR_SUCCESS;
    RegSetValueExA(key, "DOCUMENTS", 0, REG_SZ, (const BYTE*)docs.c_str(), (DWORD)docs.size() + 1);
    RegCloseKey(key);
    std::string job = Dir() + "\\Start.mxv";
    WriteBytes(job, JobFile("MX016", "Start"));
    // The note and the getting-started text beside the program (this test program's folder).
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string folder(self);
    folder = folder.substr(0, folder.rfind('\\') + 1);
    std::string note = folder + "Poznamka.txt", txt = folder + "TXT", rtf = txt + "\\Zaciname.rtf";
    WriteBytes(note, "   Pozor:\n\n  nová verze\n");
    CreateDirectoryA(txt.c_str(), nullptr);
    WriteBytes(rtf, "{\\rtf1 Začínáme}");
    // A user who has not ticked the getting-started window yet.
    HKEY program;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\KALMERO\\Murvex\\Program", 0, KEY_ALL_ACCESS, &program) ==
        ERROR_SUCCESS) {
        RegDeleteValueA(program, "uvod");
        RegCloseKey(program);
    }
    AfxModalAnswerScope uvod(IDD_UVOD, IDOK,
                             [](CDialog* d, void*, void*) { static_cast<CDlg_Uvod*>(d)->m_nNeotevirat = 1; }, nullptr);
    std::string commandLine = "\"" + job + "\"";

    UvolniKatalogy();  // what earlier tests of this process left loaded
    CatalogueLoads catalogues;
    tracecapture::Take();
    Boxes boxes;  // the missing help file is told in a box
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    testApp.m_lpCmdLine = &commandLine[0];
    testApp.m_pMainWnd = nullptr;
    ASSERT_TRUE(testApp.InitInstance());
    std::string traces = tracecapture::Take();
    ASSERT_NE(testApp.m_pMainWnd, nullptr);
    EXPECT_EQ(testkit::GetText(testApp.m_pMainWnd->m_hWnd), "Start - Murvex 2.1.8");
    size_t logo = traces.find("KalmeroProgramLogo.WaitForHide();");
    size_t line = traces.find("m_lpCmdLine " + commandLine);
    size_t open = traces.find("CMainFrame::OpenFile - " + job);
    EXPECT_NE(logo, std::string::npos) << traces;
    EXPECT_NE(line, std::string::npos) << traces;
    EXPECT_NE(open, std::string::npos) << traces;
    EXPECT_LT(logo, line);
    EXPECT_LT(line, open);
    EXPECT_EQ(jobData.Count(), 1);
    EXPECT_EQ(std::string(testApp.m_pszProfileName), "Murvex");
    bool noteShown = false;
    for (const std::string& text : Boxes::Texts()) noteShown = noteShown || text == "Pozor:\nnová verze\n";
    EXPECT_TRUE(noteShown) << "the note file's lines without indentation";
    EXPECT_EQ(uvod.Count(), 1);
    EXPECT_EQ(ConfigMurvex.m_bUvod, 1) << "ticked once: not shown again";
    {
        // A new job's water comes from the fluid catalogue library in the shared folder: below
        // 10 °C its rows answer (IAPWS-95 density at 5 °C: 999.97 kg/m³).
        CKapalina voda;
        voda.NastavVodu();
        EXPECT_TRUE(voda.JeVoda());
        EXPECT_GT(voda.Parametry.Count, 0);
        EXPECT_NEAR(voda.DejHustotu(5.0), 999.97, 0.01);
    }
    DeleteFileA(note.c_str());
    DeleteFileA(rtf.c_str());
    RemoveDirectoryA(txt.c_str());
    testkit::Screenshot("murvex_startup");

    CMainFrame* frame = static_cast<CMainFrame*>(testApp.m_pMainWnd);
    UlohaMurvex.Zmeneno = 0;
    frame->SendMessage(WM_CLOSE);
    testkit::PumpPending();
    testApp.m_pMainWnd = nullptr;
    // The fluid library the shared bridge loaded for the new job's water is freed
    // when the main window closes, and the application's exit frees nothing twice.
    EXPECT_NE(catalogues.Paths().find("Sorvinka"), std::string::npos) << catalogues.Paths();
    catalogues.ExpectEveryLoadFreedOnce("main window closed");
    EXPECT_EQ(KatalogKapalin, (HMODULE)NULL);
    EXPECT_EQ(HandleKatalogKapalin, (HMODULE)NULL);
    testApp.ExitInstance();
    catalogues.ExpectEveryLoadFreedOnce("after the application's exit");
    testApp.m_lpCmdLine = nullptr;
    RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\KALMERO\\Path", 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL);
    if (hadPrevious)
        RegSetValueExA(key, "DOCUMENTS", 0, REG_SZ, (const BYTE*)previous, (DWORD)strlen(previous) + 1);
    else
        RegDeleteValueA(key, "DOCUMENTS");
    RegCloseKey(key);
    // The program's own profile lives under the installation's root.
    CString stored;
    EXPECT_TRUE(RegTransferCString(1, "KALMERO", "Murvex\\Implicitni hodnoty", "", "tw1", &stored));
}

}  // namespace
