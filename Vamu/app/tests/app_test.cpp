// The water-distribution program: its settings in the registry, its job files through the
// shell (header cases, example jobs, file information), the main frame's title and closing,
// the options pages, and the program itself started under Wine with a command line.
#include "afxwin.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "ConfigVamu.h"
#include "Globals.h"
#include "KatalogCerpadel.h"
#include "KatalogKapalin.h"
#include "KatalogTrubek.h"
#include "KnihovnaKatalogu.h"
#include "katalogloads.h"
#include "KUCerpadla.h"
#include "MainFrm.h"
#include "PS_Moznosti.h"
#include "smallctrl.h"
#include "Vamu.h"
#include "Vetev.h"
#include "Vychozi.h"
#include "XCerpadlo.h"
#include "XKapalina.h"
#include "XTypTrubky.h"
#include "helprecorder.h"
#include "idstream.h"
#include "mdidialogholder.h"
#include "printres.h"
#include "regtransfer.h"
#include "resource.h"
#include "str.h"
#include "shelltestkit.h"
#include "windriver.h"

using shelltest::Boxes;
using shelltest::Exists;
using shelltest::ReadBytes;

namespace {

// A file written whole (the test fails when it cannot be).
void WriteBytes(const std::string& path, const std::string& bytes)
{
    ASSERT_TRUE(shelltest::WriteBytes(path, bytes)) << path;
}

const char kRoot[] = "KALMERO_VAMUTEST";
CWinApp testApp("Vamu");

std::string Dir()
{
    static std::string dir = testkit::OutputDir() + "\\vamu_app";
    return dir;
}

// A job file of this program as a writer of the job object makes it, with the given header id.
std::string JobFile(const char* header, const char* archiv)
{
    CUloha job;
    job.Archiv = archiv;
    job.Stavba = "Bytový dům";
    std::string path = Dir() + "\\_zapis.VMW";
    CIdStream st;
    EXPECT_TRUE(st.Open(path.c_str(), "wb"));
    EXPECT_TRUE(RegistraceTrid(st, 0));
    EXPECT_TRUE(st.WriteShortString(header));
    EXPECT_TRUE(st.Put(job));
    EXPECT_TRUE(st.Close2());
    return ReadBytes(path);
}

// The program's profile of the tests, removed with the test root.
void DeleteTestRoot() { shelltest::DeleteRegistryRoot(kRoot); }

// The suite's documents folder for the life of a scope (the previous value comes back).
class DocumentsScope
{
public:
    explicit DocumentsScope(const char* folder)
    {
        m_had = RegTransferCString(1, "KALMERO", "Path", "", "DOCUMENTS", &m_previous);
        HKEY key;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\KALMERO\\Path", 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key,
                            NULL) == ERROR_SUCCESS) {
            if (folder)
                RegSetValueExA(key, "DOCUMENTS", 0, REG_SZ, (const BYTE*)folder, (DWORD)strlen(folder) + 1);
            else
                RegDeleteValueA(key, "DOCUMENTS");
            RegCloseKey(key);
        }
    }
    ~DocumentsScope()
    {
        HKEY key;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\KALMERO\\Path", 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key,
                            NULL) == ERROR_SUCCESS) {
            if (m_had)
                RegSetValueExA(key, "DOCUMENTS", 0, REG_SZ, (const BYTE*)(LPCSTR)m_previous,
                               (DWORD)m_previous.GetLength() + 1);
            else
                RegDeleteValueA(key, "DOCUMENTS");
            RegCloseKey(key);
        }
    }

private:
    BOOL m_had;
    CString m_previous;
};

class VamuApp : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        testApp.SetRegistryKey(kRoot);
        testApp.LoadStdProfileSettings(4);
        CreateDirectoryA(Dir().c_str(), nullptr);
        CMDIDialogHolder::RegisterClass(0);
    }
    static void TearDownTestSuite() { DeleteTestRoot(); }
};

// ---- settings ------------------------------------------------------------------------------

TEST_F(VamuApp, FirstRunDefaultsAndFoldersUnderTheDocumentsFolder)
{
    DeleteTestRoot();
    DocumentsScope documents("C:\\Dokumenty");
    CConfigVamu config;
    config.Load();
    EXPECT_EQ(config.m_d1, 10);
    EXPECT_EQ(config.m_d2, 50);
    EXPECT_DOUBLE_EQ(config.m_w1, 0.5);
    EXPECT_DOUBLE_EQ(config.m_w2, 1.0);
    EXPECT_DOUBLE_EQ(config.m_tw1SV, 10.0);
    EXPECT_DOUBLE_EQ(config.m_tw1TV, 50.0);
    EXPECT_DOUBLE_EQ(config.m_to, 20.0);
    EXPECT_DOUBLE_EQ(config.m_dt, 5.0);
    EXPECT_DOUBLE_EQ(config.m_u, 1.0);
    EXPECT_DOUBLE_EQ(config.m_UIzolace, 0.35);
    EXPECT_EQ(config.m_nAutoSaveInterval, 10);
    EXPECT_EQ(config.m_nNahledSirkaObsahu, 150);
    EXPECT_EQ(config.m_bUseJobWorkArea, 1);
    EXPECT_EQ(config.m_bUkazovatHodVypo, 1);
    EXPECT_EQ(config.m_bZachovatZalohu, 0);
    EXPECT_EQ(config.m_nRecentFiles, 4);
    EXPECT_STREQ(config.m_szKatalogExt, "P70");
    EXPECT_EQ(config.m_Umisteni[CConfigVamu::umHlavniOkno].length, 0u);
    EXPECT_STREQ(config.m_szZakazky, "C:\\Dokumenty\\Vamu\\Zakazky\\");
    EXPECT_EQ(std::string(config.m_PdfFolder), "C:\\Dokumenty\\Vamu\\Export\\");
    EXPECT_STREQ(config.m_szSablony, "C:\\Dokumenty\\Vamu\\Sablony\\");
    // The label colours start as the suite's: black units, blue 160 abbreviations and quantities.
    EXPECT_EQ(config.m_BarvyPopisku.unitColour, RGB(0, 0, 0));
    EXPECT_EQ(config.m_BarvyPopisku.quantityColour, RGB(0, 0, 160));
    EXPECT_EQ(config.m_BarvyPopisku.colourUnits, 0);
    EXPECT_EQ(config.m_BarvyPopisku.colourQuantities, 1);
}

TEST_F(VamuApp, WithoutDocumentsFolderTheFoldersLieInTheProgramFolder)
{
    DeleteTestRoot();
    DocumentsScope documents(nullptr);
    CConfigVamu config;
    config.Load();
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string folder(exe);
    folder = folder.substr(0, folder.rfind('\\') + 1);
    EXPECT_EQ(std::string(config.m_szZakazky), folder + "Zakazky\\");
    EXPECT_EQ(std::string(config.m_PdfFolder), folder + "PDF\\");
    EXPECT_EQ(std::string(config.m_szSablony), folder + "Sablony\\");
}

TEST_F(VamuApp, SettingsRoundTripThroughTheRegistry)
{
    DeleteTestRoot();
    DocumentsScope documents("C:\\Dokumenty");
    CConfigVamu config;
    config.Load();
    for (int i = 0; i < CConfigVamu::PocetUmisteni; ++i) {
        WINDOWPLACEMENT& p = config.m_Umisteni[i];
        p.length = sizeof p;
        p.showCmd = SW_SHOWNORMAL;
        p.rcNormalPosition = {10 + i, 20 + i, 500 + i, 400 + i};
    }
    // One layout for every grid: a view of its own name with one column each.
    for (int i = 0; i < CConfigVamu::PocetMrizek; ++i) {
        CGridViewConfiguration* view = new CGridViewConfiguration;
        StrCpyN(view->m_szName, CConfigVamu::NazvyMrizek[i], sizeof view->m_szName);
        CGridColumnConfiguration* column = new CGridColumnConfiguration();
        column->nID = 100 + i;
        column->nWidth = 40 + i;
        column->nCurrentUnit = -1;
        column->nAlignment = GRDA_RIGHT;
        view->Add(column);
        config.m_Mrizky[i].Add(view);
    }
    config.m_d1 = 15;
    config.m_w2 = 1.25;
    config.m_tw1TV = 55.5;
    config.m_nAutoSaveInterval = 3;
    config.m_bZachovatZalohu = 1;
    config.m_BarvyPopisku.quantityColour = RGB(10, 20, 30);
    config.m_CustomColors[15] = RGB(1, 2, 3);
    StrCpyN(config.m_szKatalogExt, "Q71", 4);
    config.m_PdfFolder = "E:\\Moje PDF\\";
    StrCpyN(config.m_szAutoSave, "E:\\Z\\Dum.~VM", 260);
    config.Save();

    CConfigVamu again;
    again.Load();
    for (int i = 0; i < CConfigVamu::PocetUmisteni; ++i) {
        EXPECT_EQ(again.m_Umisteni[i].rcNormalPosition.left, 10 + i) << CConfigVamu::NazvyUmisteni[i];
        EXPECT_EQ(again.m_Umisteni[i].rcNormalPosition.bottom, 400 + i) << CConfigVamu::NazvyUmisteni[i];
    }
    for (int i = 0; i < CConfigVamu::PocetMrizek; ++i) {
        const char* name = CConfigVamu::NazvyMrizek[i];
        CGridConfiguration* layout = again.Mrizka(name);
        ASSERT_NE(layout, nullptr) << name;
        int size = config.m_Mrizky[i].GetStoredSize();
        ASSERT_EQ(layout->GetStoredSize(), size) << name;
        std::string written(size, '\0'), read(size, '\0');
        config.m_Mrizky[i].Write((BYTE*)&written[0]);
        layout->Write((BYTE*)&read[0]);
        EXPECT_EQ(read, written) << name;
    }
    EXPECT_EQ(again.m_d1, 15);
    EXPECT_DOUBLE_EQ(again.m_w2, 1.25);
    EXPECT_DOUBLE_EQ(again.m_tw1TV, 55.5);
    EXPECT_EQ(again.m_nAutoSaveInterval, 3);
    EXPECT_EQ(again.m_bZachovatZalohu, 1);
    EXPECT_EQ(again.m_BarvyPopisku.quantityColour, RGB(10, 20, 30));
    EXPECT_EQ(again.m_CustomColors[15], RGB(1, 2, 3));
    EXPECT_STREQ(again.m_szKatalogExt, "Q71");
    EXPECT_STREQ(again.m_szAutoSave, "E:\\Z\\Dum.~VM");
    EXPECT_EQ(std::string(again.m_PdfFolder), "E:\\Moje PDF\\") << "a folder the user set is never replaced";
    CString stored;
    EXPECT_TRUE(RegTransferCString(1, kRoot, "Vamu\\Implicitni hodnoty", "", "w2", &stored));
    EXPECT_EQ(std::string(stored), "1.250000");
}

// ---- job files -----------------------------------------------------------------------------

TEST_F(VamuApp, HeaderCases)
{
    struct Case
    {
        const char* header;
        int result;
        const char* message;
    } cases[] = {
        {"VM016", 1, nullptr},
        {"VM015", 1, nullptr},
        {"VM017", 0, "Pro načtení souboru %s je třeba vyšší verze programu Vamu."},
        {"RX016", 0, "Soubor %s není souborem pro program Vamu."},
        {"VMX016", 0, "Soubor %s není souborem pro program Vamu."},
    };
    for (const Case& c : cases) {
        std::string path = Dir() + "\\Hlavicka" + c.header + ".VMW";
        WriteBytes(path, JobFile(c.header, c.header));
        UlohaVamu.Inicializuj();
        Boxes boxes;
        EXPECT_EQ(CtiUlohu(path.c_str(), UlohaVamu), c.result) << c.header;
        if (c.message) {
            ASSERT_EQ(Boxes::Texts().size(), 1u) << c.header;
            CString expected;
            expected.Format(c.message, path.c_str());
            EXPECT_EQ(Boxes::Texts()[0].rfind((LPCSTR)expected, 0), 0u) << Boxes::Texts()[0];
        }
        else {
            EXPECT_TRUE(Boxes::Texts().empty()) << c.header;
            EXPECT_EQ(std::string(UlohaVamu.Archiv), c.header);
            EXPECT_EQ(std::string(UlohaVamu.NazevSouboru), path);
        }
    }
    // The job data of a file that is not a job of this program: corrupt.
    std::string bad = Dir() + "\\Porusena.VMW";
    WriteBytes(bad, JobFile("VM016", "x").substr(0, 20));
    Boxes boxes;
    EXPECT_EQ(CtiUlohu(bad.c_str(), UlohaVamu), 0);
    ASSERT_EQ(Boxes::Texts().size(), 1u);
    EXPECT_EQ(Boxes::Texts()[0], "Soubor " + bad + "\nje porušen nebo není archivem programu Vamu.");
}

TEST_F(VamuApp, ExampleJobIsRenamedIntoTheJobsFolder)
{
    std::string examples = Dir() + "\\Program\\Priklady\\Byt";
    CreateDirectoryA((Dir() + "\\Program").c_str(), nullptr);
    CreateDirectoryA((Dir() + "\\Program\\Priklady").c_str(), nullptr);
    CreateDirectoryA(examples.c_str(), nullptr);
    std::string example = examples + "\\Ukazka.VMW";
    WriteBytes(example, JobFile("VM016", "Vzor"));
    CString saved = ConfigVamu.m_szZakazky;
    StrCpyN(ConfigVamu.m_szZakazky, "D:\\Zakazky", 260);
    EXPECT_EQ(CtiUlohu(example.c_str(), UlohaVamu), 1);
    EXPECT_STREQ(UlohaVamu.NazevSouboru, "D:\\Zakazky\\byt\\ukazka.vmw");
    ConfigVamu.m_szZakazky[0] = '\0';
    EXPECT_EQ(CtiUlohu(example.c_str(), UlohaVamu), 1);
    EXPECT_STREQ(UlohaVamu.NazevSouboru, "BezJmena");
    StrCpyN(ConfigVamu.m_szZakazky, saved, 260);
}

TEST_F(VamuApp, FileInformationShowsTextsAndStamps)
{
    CUloha job;
    job.Archiv = "A-1";
    job.Stavba = "Škola";
    job.Misto = "Brno";
    job.Projektant = "Ing. Novák";
    job.Zadavatel = "Město";
    job.Datum = "1.2.2026";
    job.Poznamka = "Poznámka";
    StrCpyN(job.UlozenoVerzi, "3.2.11/KALMERO", 20);
    std::string path = Dir() + "\\Info.VMW";
    CIdStream st;
    ASSERT_TRUE(st.Open(path.c_str(), "wb"));
    ASSERT_TRUE(RegistraceTrid(st, 0));
    ASSERT_TRUE(st.WriteShortString("VM016"));
    ASSERT_TRUE(st.Put(job));
    ASSERT_TRUE(st.Close2());

    CIdStream dialogStream;
    CVamuFileInfo info(&dialogStream);
    EXPECT_EQ(info.ReadFileInfo(path.c_str()), 1);
    EXPECT_EQ(std::string(info.m_Archive), "A-1");
    EXPECT_EQ(std::string(info.m_Building), "Škola");
    EXPECT_EQ(std::string(info.m_Place), "Brno");
    EXPECT_EQ(std::string(info.m_Designer), "Ing. Novák");
    EXPECT_EQ(std::string(info.m_Investor), "Město");
    EXPECT_EQ(std::string(info.m_Date), "1.2.2026");
    EXPECT_EQ(std::string(info.m_Note), "Poznámka");
    EXPECT_EQ(std::string(info.m_Version), "?\?/3.2.11/KALMERO");
    // Backups are not described; a missing file gives 0.
    std::string backup = Dir() + "\\Info.~VM";
    CopyFileA(path.c_str(), backup.c_str(), FALSE);
    EXPECT_EQ(info.ReadFileInfo(backup.c_str()), 1);
    EXPECT_EQ(std::string(info.m_Archive), "");
    EXPECT_EQ(info.ReadFileInfo((Dir() + "\\Nic.VMW").c_str()), 0);
}

// ---- main frame ----------------------------------------------------------------------------

class VamuFrame : public VamuApp
{
protected:
    void SetUp() override
    {
        frame = new CMainFrame;
        ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
        testApp.m_pMainWnd = frame;
        frame->SetWindowPos(nullptr, 20, 20, 1000, 720, SWP_NOZORDER);
        frame->ShowWindow(SW_SHOW);
        StrCpyN(ConfigVamu.m_szZakazky, (Dir() + "\\Zakazky\\").c_str(), 260);
        ConfigVamu.m_szAutoSave[0] = '\0';
    }
    void TearDown() override
    {
        if (frame->m_hWnd) {
            UlohaVamu.Zmeneno = 0;
            frame->CloseMainDlg();
            frame->DestroyWindow();
        }
        testApp.m_pMainWnd = nullptr;
        UkonceniProgramu = 0;
    }
    CMainFrame* frame = nullptr;
};

using testkit::CatalogueLoads;

// Closing the program frees every catalogue library the bridges loaded, once; the
// application's exit (UvolniKatalogy again) then frees nothing more.
TEST_F(VamuApp, ClosingTheProgramFreesEveryLoadedCatalogueLibraryOnce)
{
    UvolniKatalogy();  // what earlier tests of this process left loaded
    CatalogueLoads counter;
    CMainFrame* frame = new CMainFrame;
    ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
    testApp.m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOW);
    StrCpyN(ConfigVamu.m_szZakazky, (Dir() + "\\Zakazky\\").c_str(), 260);
    ConfigVamu.m_szAutoSave[0] = '\0';
    {
        AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
        frame->OnFileNew();
    }
    // The bridges load the pipe, fluid and pump libraries of the shared folder.
    // (The records go before the libraries do: what a library filled in was made by its code.)
    Boxes boxes;
    {
        XKapalina kapalina;
        XNastavText(kapalina.Kod, "100");
        KatalogKapalin_DejPolozku(&kapalina, nullptr);
        XTypTrubky trubka;
        KatalogTrubek(&trubka);
        XCerpadlo cerpadlo;
        KatalogCerpadel_KontrolaPracBodu(&cerpadlo);
    }
    EXPECT_NE(HandleKatalogKapalin, (HMODULE)NULL);
    EXPECT_NE(HandleKatalogTrubek, (HMODULE)NULL);
    EXPECT_NE(HandleKatalogCerpadel, (HMODULE)NULL);
    EXPECT_EQ(counter.loads.size(), 3u) << "three libraries loaded";
    EXPECT_TRUE(counter.frees.empty());

    UlohaVamu.Zmeneno = 0;
    frame->SendMessage(WM_CLOSE);  // the frame deletes itself
    testkit::PumpPending();
    testApp.m_pMainWnd = nullptr;
    UkonceniProgramu = 0;
    for (const auto& load : counter.loads)
        EXPECT_EQ(counter.frees[load.first], load.second) << "every load freed once when the program closes";
    EXPECT_EQ(HandleKatalogKapalin, (HMODULE)NULL);
    EXPECT_EQ(HandleKatalogTrubek, (HMODULE)NULL);
    EXPECT_EQ(HandleKatalogCerpadel, (HMODULE)NULL);

    // The application's exit frees nothing twice.
    UvolniKatalogy();
    for (const auto& load : counter.loads) EXPECT_EQ(counter.frees[load.first], load.second);
    EXPECT_EQ(counter.frees.size(), counter.loads.size()) << "nothing freed that was not loaded";
    std::string loaded;
    for (const std::string& path : counter.paths) loaded += path + "\n";
    EXPECT_NE(loaded.find("Stolvik"), std::string::npos) << loaded;
    EXPECT_NE(loaded.find("Sorvinka"), std::string::npos) << loaded;
    EXPECT_NE(loaded.find("Dunvera"), std::string::npos) << loaded;
}

// The program's start-up installs the pump catalogue's check of the working point: a catalogue
// pump of a branch foot is then judged by the pump catalogue library in the shared folder (the
// stand-in's example pump DV 25-40 suits the default requirement of 15 kPa and 1.5 m³/h); without
// it the pump stays not evaluated (0).
TEST_F(VamuApp, StartUpInstallsThePumpCatalogueCheck)
{
    CKUCerpadla cerpadlo;
    StrCpyN(cerpadlo.KatUdaje.Soubor, "Dunvera-priklady.kat", sizeof cerpadlo.KatUdaje.Soubor);
    cerpadlo.KatUdaje.ModelID = 10;
    cerpadlo.KatUdaje.TypID = 1;
    cerpadlo.KatUdaje.PolozkaID = 101;
    cerpadlo.Znacka = "DV 25-40 (příklad)";
    CVetev v;
    v.Pata.Vetev = &v;
    v.Pata.Cerpadlo = &cerpadlo;
    v.Pata.PracovniBod = new CBodOKPV;
    Boxes boxes;

    PripravKatalogy(nullptr);  // as InitInstance does, with the default shared folder
    FunkceKontrolaPracBodu installed = NastavKontroluPracBodu(nullptr);
    EXPECT_EQ(installed, &KatalogCerpadel_KontrolaPracBodu);
    NastavKontroluPracBodu(installed);
    v.Pata.KontrolaCerpadla();
    EXPECT_EQ(v.Pata.CerpadloVyhovuje, 1) << "the catalogue judged the pump";
    EXPECT_GT(v.Pata.PracovniBod->Prutok, 1.5) << "the catalogue's working point";
    EXPECT_NE(HandleKatalogCerpadel, (HMODULE)NULL);
    // A pump the catalogue does not have: the catalogue cannot judge it, so it does not suit
    // (0), and the pump keeps its own data.
    cerpadlo.KatUdaje.PolozkaID = 999;
    v.Pata.KontrolaCerpadla();
    EXPECT_EQ(v.Pata.CerpadloVyhovuje, 0);
    EXPECT_EQ(cerpadlo.KatUdaje.PolozkaID, 999);
    EXPECT_STREQ(cerpadlo.KatUdaje.Soubor, "Dunvera-priklady.kat");
    EXPECT_TRUE(Boxes::Texts().empty());

    // The folder given at start-up is the one the library is taken from.
    char path[MAX_PATH] = "";
    PripravKatalogy("C:\\KALMERO\\Spolecne");
    KatalogCerpadel_DejCestu(path, sizeof path);
    EXPECT_EQ(std::string(path), "C:\\KALMERO\\Spolecne\\Dunvera.DLL");
    KatalogCerpadel_NastavSlozku(nullptr);
    NastavKontroluPracBodu(nullptr);
}

// A control that is not there is left alone; one that is there is repainted.
TEST_F(VamuFrame, RepaintOfOneDialogItem)
{
    PrekresliPolozku(nullptr, 1);
    PrekresliPolozku(frame, 4242);
    HWND label = ::CreateWindowA("STATIC", "Upozornění", WS_CHILD | WS_VISIBLE, 10, 10, 200, 20, frame->m_hWnd,
                                 (HMENU)(INT_PTR)4243, nullptr, nullptr);
    ASSERT_NE(label, nullptr);
    ::ValidateRect(label, nullptr);
    PrekresliPolozku(frame, 4243);
    RECT update;
    EXPECT_FALSE(::GetUpdateRect(label, &update, FALSE)) << "painted at once, nothing left to paint";
    ::DestroyWindow(label);
}

TEST_F(VamuFrame, TitleOfAnOpenedJobAndOfThePreview)
{
    std::string path = Dir() + "\\Dum.VMW";
    WriteBytes(path, JobFile("VM016", "Dům"));
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OpenFile(path.c_str());
    ASSERT_NE(frame->m_pMainDlg, nullptr);
    EXPECT_EQ(testkit::GetText(frame->m_hWnd), "Dum - Zuzirav izaz 3.2.11");
    frame->m_pPreview = frame;
    frame->SetAppTitle();
    EXPECT_EQ(testkit::GetText(frame->m_hWnd), "Dum (náhled) - Zuzirav izaz 3.2.11");
    frame->m_pPreview = nullptr;
    frame->SetAppTitle();
    EXPECT_EQ(jobData.Count(), 1);
    ASSERT_EQ(frame->m_pMainDlg->TabCount(), 8);
    const char* tabs[] = {"Zakázka", "Podlaží", "Větve", "Zadání úseků", "Úseky", "Úseky CV", "Výtoky", "Paty větví CV"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(std::string(frame->m_pMainDlg->TabText(i)), tabs[i]);
    testkit::Screenshot("vamu_frame_job");
}

TEST_F(VamuFrame, CloseAsksToSaveAndCancelKeepsTheProgram)
{
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    ASSERT_NE(frame->m_pMainDlg, nullptr);
    EXPECT_EQ(jobData.Count(), 1) << "a new job asks for its job data at once";
    UlohaVamu.Zmeneno = 1;
    Boxes boxes;
    Boxes::Answers().push_back(IDCANCEL);
    frame->SendMessage(WM_CLOSE);
    ASSERT_EQ(Boxes::Texts().size(), 1u);
    EXPECT_EQ(Boxes::Texts()[0], "Mají se změny provedené v souboru BezJmena uložit?");
    EXPECT_TRUE(::IsWindow(frame->m_hWnd));
    EXPECT_EQ(UkonceniProgramu, 0) << "closing stopped";
}

TEST_F(VamuFrame, AutosaveOfAnUnnamedJobGoesToTheJobsFolder)
{
    CreateDirectoryA((Dir() + "\\Zakazky").c_str(), nullptr);
    std::string backup = Dir() + "\\Zakazky\\BezJmena.~VM";
    DeleteFileA(backup.c_str());
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    frame->SendMessage(WM_TIMER, 1);
    EXPECT_TRUE(Exists(backup));
    EXPECT_EQ(std::string(ConfigVamu.m_szAutoSave), backup);
    std::string bytes = ReadBytes(backup);
    EXPECT_EQ(bytes.substr(0, 10), std::string("\x05VM016\xD8\x59\x05\x00", 10)) << "header, class 23000, version 5";

    // At the next start the backup is offered and gets the name of a job file.
    UlohaVamu.Zmeneno = 0;
    frame->CloseMainDlg();
    StrCpyN(ConfigVamu.m_szAutoSave, backup.c_str(), 260);
    WriteBytes(backup, bytes);
    Boxes boxes;
    Boxes::Answers().push_back(IDYES);
    frame->LoadAutoSaveFile();
    ASSERT_EQ(Boxes::Texts().size(), 1u);
    EXPECT_EQ(Boxes::Texts()[0], "Mám načíst záložní soubor \"BezJmena\"");
    EXPECT_EQ(std::string(UlohaVamu.NazevSouboru), Dir() + "\\Zakazky\\BezJmena.VMW");
    EXPECT_EQ(jobData.Count(), 2);
}

TEST_F(VamuFrame, PickedPipeIsTakenOnceAndMarksTheJobEachTime)
{
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    ASSERT_NE(frame->m_pMainDlg, nullptr);
    int before = UlohaVamu.KUZak.Trubky.Array.Count;
    XTypTrubky typ;
    StrCpyN(typ.SouborKat, "TRUBKY.KAT", sizeof typ.SouborKat);
    StrCpyN(typ.ZkratkaZnacky, "ABC", sizeof typ.ZkratkaZnacky);
    typ.KC = 17;
    typ.TypID = 3;
    UlohaVamu.Zmeneno = 0;
    frame->SendMessage(WM_SHELL_CATALOGUE_ITEM, 1, (LPARAM)&typ);
    EXPECT_EQ(UlohaVamu.KUZak.Trubky.Array.Count, before + 1);
    EXPECT_EQ(UlohaVamu.Zmeneno, 1);
    EXPECT_EQ(frame->m_pMainDlg->m_nLastRefresh, 1) << "the pages were told an item was added";
    UlohaVamu.Zmeneno = 0;
    frame->SendMessage(WM_SHELL_CATALOGUE_ITEM, 1, (LPARAM)&typ);
    EXPECT_EQ(UlohaVamu.KUZak.Trubky.Array.Count, before + 1) << "held already";
    EXPECT_EQ(UlohaVamu.Zmeneno, 1) << "modified all the same";

    typ.Velikost = 600;
    UlohaVamu.Zmeneno = 0;
    Boxes boxes;
    frame->SendMessage(WM_SHELL_CATALOGUE_ITEM, 1, (LPARAM)&typ);
    ASSERT_EQ(Boxes::Texts().size(), 1u);
    EXPECT_EQ(Boxes::Texts()[0], "Nesprávná verze EXE nebo Stolvik.DLL");
    EXPECT_EQ(UlohaVamu.Zmeneno, 0);
    frame->SendMessage(WM_SHELL_CATALOGUE_ITEM, 1, 0);  // no record: nothing
    EXPECT_EQ(Boxes::Texts().size(), 1u);
}

TEST_F(VamuFrame, HelpTopicsAndLandscapeQuestion)
{
    testkit::HelpRecorder help;
    frame->m_strHelpPath = "C:\\Help\\Vamu.chm";
    frame->WinHelp(0x20000 + 20203, HELP_CONTEXT);
    frame->WinHelp(0x20000 + 128, HELP_CONTEXT);
    frame->WinHelp(0, HELP_FINDER);
    frame->WinHelp(0, HELP_CONTENTS + 100);
    ASSERT_EQ(testkit::HelpRecorder::Calls().size(), 4u);
    EXPECT_EQ(testkit::HelpRecorder::Calls()[0].file, "C:\\Help\\Vamu.chm::/3Nahled.html");
    EXPECT_EQ(testkit::HelpRecorder::Calls()[1].file, "C:\\Help\\Vamu.chm::/Vamu.html");
    EXPECT_EQ(testkit::HelpRecorder::Calls()[2].file, "C:\\Help\\Vamu.chm::/Vamu.html");
    EXPECT_EQ(testkit::HelpRecorder::Calls()[3].file, "C:\\Help\\Vamu.chm");

    EXPECT_FALSE(frame->PredPreviewCheck()) << "no job window";
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OnFileNew();
    UlohaVamu.VzhledStranky.nOrientace = 1;
    Boxes boxes;
    Boxes::Answers() = {IDCANCEL, IDNO, IDYES};
    EXPECT_FALSE(frame->PredPreviewCheck());
    EXPECT_TRUE(frame->PredPreviewCheck());
    EXPECT_EQ(UlohaVamu.VzhledStranky.nOrientace, 1) << "No keeps the portrait page";
    EXPECT_TRUE(frame->PredPreviewCheck());
    EXPECT_EQ(UlohaVamu.VzhledStranky.nOrientace, 2);
    EXPECT_TRUE(frame->PredPreviewCheck()) << "landscape: no question";
    EXPECT_EQ(Boxes::Texts().size(), 3u);
}

// ---- options -------------------------------------------------------------------------------

TEST_F(VamuFrame, OptionsShowDecimalCommaAndAutosaveIntervalDrivesTimerOne)
{
    ConfigVamu.m_w1 = 0.5;
    ConfigVamu.m_UIzolace = 0.35;
    ConfigVamu.m_nAutoSaveInterval = 10;
    CPS_Moznosti sheet("Možnosti", frame, 2);
    ASSERT_TRUE(sheet.Create(frame));
    testkit::PumpPending();
    HWND page = sheet.m_ppVychozi.m_hWnd;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(testkit::GetItemText(page, IDC_W1), "0,50");
    EXPECT_EQ(testkit::GetItemText(page, IDC_U_IZOLACE), "0,35");
    EXPECT_EQ(testkit::GetItemText(page, IDC_TW1SV), "10,0");
    testkit::Screenshot("vamu_options_defaults");

    sheet.SetActivePage(3);
    testkit::PumpPending();
    HWND backupPage = sheet.m_ppAutoSave.m_hWnd;
    ASSERT_NE(backupPage, nullptr);
    EXPECT_EQ(testkit::GetItemText(backupPage, IDC_AUTOSAVE_INTERVAL), "10");
    ::SetDlgItemTextA(backupPage, IDC_AUTOSAVE_INTERVAL, "0");
    ASSERT_TRUE(sheet.m_ppAutoSave.TransferData(1));
    EXPECT_EQ(ConfigVamu.m_nAutoSaveInterval, 0);
    EXPECT_FALSE(::KillTimer(frame->m_hWnd, 1)) << "an interval of 0 stops the automatic backups at once";
    ::SetDlgItemTextA(backupPage, IDC_AUTOSAVE_INTERVAL, "5");
    ASSERT_TRUE(sheet.m_ppAutoSave.TransferData(1));
    EXPECT_EQ(ConfigVamu.m_nAutoSaveInterval, 5);
    EXPECT_TRUE(::KillTimer(frame->m_hWnd, 1)) << "5 starts them again";
    sheet.DestroyWindow();
    ConfigVamu.m_nAutoSaveInterval = 10;
}

}  // namespace
