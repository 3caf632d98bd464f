// The programs' shared shell in a frame of the test's own: title, save question and backup,
// autosave by timer 1, job files through the work file, the header check, example jobs,
// backups opened as jobs, recently used files, progress, minimum size and outline resizing.
#include "afxwin.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "ShellApp.h"
#include "ShellMainFrame.h"
#include "ShellOptions.h"
#include "idstream.h"
#include "mdidialogholder.h"
#include "pconfig.h"
#include "printres.h"
#include "recordbytes.h"
#include "regtransfer.h"
#include "shell_res.h"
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

const char kRoot[] = "KALMERO_SHELLTEST";
CWinApp testApp("ShellTest");

// ---- a small job of the test ---------------------------------------------------------------

class CTestUloha : public CRoot
{
public:
    enum { ClassID = 30500 };
    CTestUloha() { Inicializuj(); }
    WORD GetClassID() const override { return ClassID; }
    void Inicializuj()
    {
        Archiv = Stavba = Misto = Projektant = Zadavatel = Datum = Poznamka = "";
        StrCpyN(NazevSouboru, "BezJmena", sizeof NazevSouboru);
        Zmeneno = 0;
        VzhledStranky = structVzhledStranky();
        VzhledStranky.nOrientace = 2;
        Verze[0] = Ulozeno[0] = 0;
        Hodnota = 0;
    }
    BOOL Load(CIdStream& st) { return st.ReadShortString(Archiv) && st.ReadShortString(Stavba) && st.Read(&Hodnota, 4); }
    BOOL Store(CIdStream& st) const { return st.WriteShortString(Archiv) && st.WriteShortString(Stavba) && st.Write(&Hodnota, 4); }

    CString Archiv, Stavba, Misto, Projektant, Zadavatel, Datum, Poznamka;
    char NazevSouboru[260];
    int Zmeneno;
    structVzhledStranky VzhledStranky;
    char Verze[20], Ulozeno[20];
    int Hodnota;
};

CRoot* NovaUloha() { return new CTestUloha; }

class CTestJob : public TShellJobTexts<CTestUloha>
{
public:
    explicit CTestJob(CTestUloha& job) : TShellJobTexts<CTestUloha>(job) {}
    void Reset() override { m_job.Inicializuj(); }
    int RegisterClasses(CIdStream& st, int) override
    {
        return st.RegisterClass(CTestUloha::ClassID, 1, NovaUloha, IdStreamLoad<CTestUloha>, IdStreamStore<CTestUloha>);
    }
    int CheckHeader(const char* id, const char* path) override
    {
        if (strlen(id) != 5 || strncmp(id, "TS", 2) != 0) {
            if (path) AfxMessageBox(CString("cizi ") + path);
            return 0;
        }
        if (atoi(id + 2) > 16) {
            if (path) AfxMessageBox(CString("novejsi ") + path);
            return 0;
        }
        return 1;
    }
    BOOL Read(CIdStream& st) override { return st.Get(m_job); }
    BOOL Write(CIdStream& st) override { return failWrite ? FALSE : st.Put(m_job); }
    CString GetVersionStamp() override { return m_job.Verze; }
    CString GetWriterStamp() override { return m_job.Ulozeno; }
    void SetWriterStamp(const char* stamp) override { StrCpyN(m_job.Ulozeno, stamp, sizeof m_job.Ulozeno); }
    BOOL failWrite = FALSE;
};

const structShellProgram TestProgram = {
    "Vamu", "Zuzirav izaz", "3.2.11", "TS016", "TSV", "~TS",
    "Test (*.TSV)|*.TSV||", "Záloha (*.~ts)|*.~ts||", "Test (*.TSV)|*.TSV||", "TSV",
    "Soubor %s\nje porušen nebo není archivem programu Vamu.", MB_ICONEXCLAMATION, ID_TEST_OPEN_BACKUP,
    20, 200, 2, 2,
    TRUE,
};

struct TestSettings
{
    char jobs[260] = "";
    char autoSave[260] = "";
    int keep = 0;
    int interval = 10;
    WINDOWPLACEMENT placement = {};
    CString pdf;
    int previewWidth = 150;
} settings;

structShellSettings ShellSettings()
{
    structShellSettings s = {settings.jobs, settings.autoSave, &settings.keep, &settings.interval,
                             &settings.placement, &settings.pdf, &settings.previewWidth};
    return s;
}

CTestUloha uloha;
CTestJob job(uloha);

const char* const Tabs[] = {"Zakázka", "Podlaží", "Větve", nullptr};

class CTestFrame : public CShellMainFrame
{
public:
    CTestFrame() : CShellMainFrame(TestProgram, ShellSettings(), job) {}
    CShellJobWindow* NewJobWindow() override { return new CShellJobWindow(IDD_TEST_JOB, IDC_TEST_TAB, Tabs, nullptr); }
    CFileInfo* NewFileInfo(CIdStream*) override { return nullptr; }
    void DeleteFileInfo(CFileInfo*) override {}
};

std::deque<std::string> g_dialogPaths;
BOOL AnswerFileDialog(BOOL, CFileInfo*, const char*, const char*, DWORD, const char*, CWnd*, CString& path)
{
    if (g_dialogPaths.empty()) return FALSE;
    path = g_dialogPaths.front().c_str();
    g_dialogPaths.pop_front();
    return !path.IsEmpty();
}

std::string Dir()
{
    static std::string dir = testkit::OutputDir() + "\\shell";
    return dir;
}

// A job file as the test job writes it: header id, class 30500 version 1, two short texts,
// one 32-bit integer.
std::string JobFile(const char* header, const char* archiv, int hodnota)
{
    std::string b;
    b += (char)strlen(header);
    b += header;
    b += std::string("\x24\x77", 2);  // 30500
    b += std::string("\x01\x00", 2);
    b += (char)strlen(archiv);
    b += archiv;
    b += '\0';  // empty building text
    b += std::string((const char*)&hodnota, 4);
    return b;
}

class Shell : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        testApp.SetRegistryKey(kRoot);
        testApp.LoadStdProfileSettings(4);
        CreateDirectoryA(Dir().c_str(), nullptr);
        CMDIDialogHolder::RegisterClass(0);
        SetShellFileDialog(AnswerFileDialog);
        frame = new CTestFrame;
        ASSERT_TRUE(frame->LoadFrame(IDR_TEST_FRAME, WS_OVERLAPPEDWINDOW));
        testApp.m_pMainWnd = frame;
        frame->SetWindowPos(nullptr, 40, 40, 1000, 720, SWP_NOZORDER);
        frame->ShowWindow(SW_SHOW);
        frame->UpdateWindow();
    }
    static void TearDownTestSuite()
    {
        SetShellFileDialog(nullptr);
        if (frame && frame->m_pMainDlg) {
            job.Modified() = 0;
            frame->CloseMainDlg();
        }
        if (frame) frame->DestroyWindow();
        frame = nullptr;
        testApp.m_pMainWnd = nullptr;
        shelltest::DeleteRegistryRoot(kRoot);
    }
    void SetUp() override
    {
        settings.autoSave[0] = '\0';
        settings.keep = 0;
        settings.interval = 10;
        StrCpyN(settings.jobs, (Dir() + "\\Zakazky").c_str(), 260);
        job.failWrite = FALSE;
        g_dialogPaths.clear();
    }
    void TearDown() override
    {
        if (frame->m_pMainDlg) {
            job.Modified() = 0;
            frame->CloseMainDlg();
        }
        frame->m_pPreview = nullptr;
    }
    // A named job with a job window.
    void OpenNamed(const std::string& path)
    {
        job.Reset();
        ASSERT_TRUE(frame->CreateMainDlg());
        StrCpyN(uloha.NazevSouboru, path.c_str(), 260);
        uloha.Archiv = "A-17";
        uloha.Hodnota = 42;
    }

    static CTestFrame* frame;
};
CTestFrame* Shell::frame = nullptr;

TEST_F(Shell, TitleShowsJobAndPreview)
{
    EXPECT_EQ(std::string(frame->BuildTitle()), "Zuzirav izaz 3.2.11");
    OpenNamed("C:\\Zakazky\\Dum.TSV");
    frame->SetAppTitle();
    EXPECT_EQ(testkit::GetText(frame->m_hWnd), "Dum - Zuzirav izaz 3.2.11");
    frame->m_pPreview = frame;  // the title only asks whether a preview is open
    EXPECT_EQ(std::string(frame->BuildTitle()), "Dum (náhled) - Zuzirav izaz 3.2.11");
    frame->m_pPreview = nullptr;
    // A name with two dots is cut at its first.
    StrCpyN(uloha.NazevSouboru, "C:\\moje.zakazka.TSV", 260);
    EXPECT_EQ(std::string(frame->BuildTitle()), "moje - Zuzirav izaz 3.2.11");
    ASSERT_NE(frame->m_pMainDlg, nullptr);
    EXPECT_EQ(frame->m_pMainDlg->TabCount(), 3);
    EXPECT_EQ(std::string(frame->m_pMainDlg->TabText(1)), "Podlaží");
    testkit::Screenshot("shell_frame_job");
}

TEST_F(Shell, CancelledSaveQuestionKeepsJobAndBackup)
{
    std::string backup = Dir() + "\\Otazka.~TS";
    WriteBytes(backup, "zaloha");
    OpenNamed(Dir() + "\\Otazka.TSV");
    StrCpyN(settings.autoSave, backup.c_str(), 260);
    job.Modified() = 1;
    {
        Boxes boxes;
        Boxes::Answers().push_back(IDCANCEL);
        EXPECT_FALSE(frame->CleanMainDlg());
        ASSERT_EQ(Boxes::Texts().size(), 1u);
        EXPECT_EQ(Boxes::Texts()[0], "Mají se změny provedené v souboru " + Dir() + "\\Otazka.TSV uložit?");
    }
    // Nothing was given up: the job, its flag and its backup stay.
    EXPECT_EQ(std::string(uloha.Archiv), "A-17");
    EXPECT_EQ(job.Modified(), 1);
    EXPECT_TRUE(Exists(backup));
    EXPECT_EQ(std::string(settings.autoSave), backup);
    {
        Boxes boxes;
        Boxes::Answers().push_back(IDNO);
        EXPECT_TRUE(frame->CleanMainDlg());
    }
    EXPECT_FALSE(Exists(backup));
    EXPECT_EQ(settings.autoSave[0], '\0');
    EXPECT_EQ(std::string(uloha.NazevSouboru), "BezJmena");
    EXPECT_EQ(std::string(uloha.Archiv), "");
    EXPECT_NE(frame->m_pMainDlg, nullptr) << "cleaning keeps the job window";
    EXPECT_EQ(frame->m_pMainDlg->m_nLastRefresh, 0) << "the pages were told that the job was reset";
}

TEST_F(Shell, CancelledOpenKeepsTheBackupOfTheModifiedJob)
{
    std::string other = Dir() + "\\Jina.TSV";
    WriteBytes(other, JobFile("TS016", "Jina", 1));
    std::string backup = Dir() + "\\Rozdelana.~TS";
    WriteBytes(backup, "zaloha");
    OpenNamed(Dir() + "\\Rozdelana.TSV");
    StrCpyN(settings.autoSave, backup.c_str(), 260);
    job.Modified() = 1;
    g_dialogPaths = {other};
    Boxes boxes;
    Boxes::Answers().push_back(IDCANCEL);
    EXPECT_EQ(frame->NactiUlohu(0), 0);
    EXPECT_EQ(Boxes::Texts().size(), 1u) << "the save question";
    EXPECT_TRUE(Exists(backup)) << "the job stays, and so does its backup";
    EXPECT_EQ(std::string(settings.autoSave), backup);
    EXPECT_EQ(std::string(uloha.Archiv), "A-17");
}

TEST_F(Shell, ClosingTheJobWindowAsksToSaveAndTheFrameForgetsIt)
{
    OpenNamed(Dir() + "\\Okno.TSV");
    job.Modified() = 1;
    CMDIDialogHolder* holder = frame->m_pMainDlg->GetHolder();
    ASSERT_NE(holder, nullptr);
    HWND window = holder->m_hWnd;
    Boxes boxes;
    Boxes::Answers().push_back(IDCANCEL);
    holder->SendMessage(WM_CLOSE);
    EXPECT_EQ(Boxes::Texts().size(), 1u);
    EXPECT_TRUE(::IsWindow(window));
    EXPECT_NE(frame->m_pMainDlg, nullptr);
    Boxes::Answers().push_back(IDNO);
    holder->SendMessage(WM_CLOSE);
    testkit::WaitFor([&] { return !::IsWindow(window); });
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(frame->m_pMainDlg, nullptr) << "no pointer to a window that is gone";
    EXPECT_EQ(testkit::GetText(frame->m_hWnd), "Zuzirav izaz 3.2.11");
    EXPECT_EQ(std::string(uloha.NazevSouboru), "BezJmena");
}

TEST_F(Shell, TimerOneWritesBackupsAndSaveRemovesThem)
{
    std::string path = Dir() + "\\Dum.TSV";
    DeleteFileA(path.c_str());
    DeleteFileA((Dir() + "\\Dum.~TS").c_str());
    DeleteFileA((Dir() + "\\Dum.~TS~").c_str());
    OpenNamed(path);
    job.Modified() = 1;
    frame->SendMessage(WM_TIMER, 1);
    std::string backup = Dir() + "\\Dum.~TS";
    ASSERT_TRUE(Exists(backup));
    EXPECT_EQ(ReadBytes(backup), JobFile("TS016", "A-17", 42));
    EXPECT_EQ(std::string(settings.autoSave), backup);
    CString stored;
    EXPECT_TRUE(RegTransferCString(1, kRoot, "ShellTest\\Adresare", "", "AutoSave soubor", &stored));
    EXPECT_EQ(std::string(stored), backup) << "the name is in the registry at once";
    EXPECT_EQ(job.Modified(), 1) << "a backup leaves the job modified";
    EXPECT_EQ(std::string(uloha.Ulozeno), "3.2.11");

    uloha.Hodnota = 43;
    frame->SendMessage(WM_TIMER, 1);
    EXPECT_EQ(ReadBytes(backup), JobFile("TS016", "A-17", 43)) << "newest";
    EXPECT_EQ(ReadBytes(backup + "~"), JobFile("TS016", "A-17", 42)) << "the one before";

    EXPECT_EQ(frame->SaveFile(), 1);
    EXPECT_EQ(ReadBytes(path), JobFile("TS016", "A-17", 43));
    EXPECT_FALSE(Exists(backup));
    EXPECT_FALSE(Exists(backup + "~"));
    EXPECT_EQ(settings.autoSave[0], '\0');
    EXPECT_EQ(job.Modified(), 0);
    EXPECT_EQ(std::string((*testApp.m_pRecentFileList)[0]), path);
}

TEST_F(Shell, TimerWithoutJobWindowWritesNothing)
{
    EXPECT_EQ(frame->m_pMainDlg, nullptr);
    frame->SendMessage(WM_TIMER, 1);
    EXPECT_EQ(settings.autoSave[0], '\0');
}

TEST_F(Shell, FailedWriteLeavesTargetIntact)
{
    std::string path = Dir() + "\\Puvodni.TSV";
    WriteBytes(path, "puvodni obsah");
    OpenNamed(path);
    job.Modified() = 1;
    job.failWrite = TRUE;
    Boxes boxes;
    EXPECT_EQ(frame->UlozUlohu(path.c_str()), 0);
    EXPECT_EQ(ReadBytes(path), "puvodni obsah");
    ASSERT_EQ(Boxes::Texts().size(), 1u);
    EXPECT_EQ(Boxes::Texts()[0].rfind("Nepodařilo se uložit soubor:\n" + path + "\n", 0), 0u) << Boxes::Texts()[0];
    EXPECT_EQ(job.Modified(), 1);
    // A path of fewer than five characters is never written, without a message.
    EXPECT_EQ(frame->UlozUlohu("a.b"), 0);
    EXPECT_EQ(Boxes::Texts().size(), 1u);
}

TEST_F(Shell, ReaderChecksExtensionHeaderAndBody)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        int result;
        const char* message;  // start of the box text, null: no box
    } cases[] = {
        {"Stara.TSV", JobFile("TS015", "S", 1), 1, nullptr},
        {"Zaloha.~TS", JobFile("TS016", "Z", 2), 1, nullptr},
        {"Novejsi.TSV", JobFile("TS017", "N", 3), 0, "novejsi "},
        {"Cizi.TSV", JobFile("RX016", "C", 4), 0, "cizi "},
        {"Jiny.txt", JobFile("TS016", "J", 5), 0, nullptr},
        {"Porusena.TSV", JobFile("TS016", "P", 6).substr(0, 12), 0, "Soubor "},
        {"Prazdna.TSV", std::string(), 0, "Chyba při ověřování souboru "},
    };
    for (const Case& c : cases) {
        std::string path = Dir() + "\\" + c.name;
        WriteBytes(path, c.bytes);
        job.Reset();
        uloha.Archiv = "predtim";
        Boxes boxes;
        EXPECT_EQ(frame->CtiUlohu(path.c_str()), c.result) << c.name;
        if (c.message) {
            ASSERT_EQ(Boxes::Texts().size(), 1u) << c.name;
            EXPECT_EQ(Boxes::Texts()[0].rfind(c.message, 0), 0u) << Boxes::Texts()[0];
        }
        else
            EXPECT_TRUE(Boxes::Texts().empty()) << c.name;
        if (c.result) {
            EXPECT_EQ(std::string(uloha.NazevSouboru), path);
        }
    }
    Boxes boxes;
    std::string missing = Dir() + "\\Chybi.TSV";
    EXPECT_EQ(frame->CtiUlohu(missing.c_str()), 0);
    ASSERT_EQ(Boxes::Texts().size(), 1u);
    EXPECT_EQ(Boxes::Texts()[0].rfind("Nepodařilo se otevřít soubor:\n" + missing + "\n", 0), 0u);
}

TEST_F(Shell, ExampleJobIsNamedInJobsFolderAndWrittenThere)
{
    EXPECT_EQ(std::string(ShellJobNameForPath("C:\\Program\\Priklady\\Byt\\Ukazka.VMW", "D:\\Zakazky\\")),
              "D:\\Zakazky\\byt\\ukazka.vmw");
    EXPECT_EQ(std::string(ShellJobNameForPath("C:\\Program\\Priklady\\Byt\\Ukazka.VMW", "")), "BezJmena");
    EXPECT_EQ(std::string(ShellJobNameForPath("C:\\Data\\Ukazka.VMW", "D:\\Zakazky\\")), "C:\\Data\\Ukazka.VMW");

    std::string examples = Dir() + "\\Priklady";
    CreateDirectoryA(examples.c_str(), nullptr);
    CreateDirectoryA((examples + "\\Byt").c_str(), nullptr);
    std::string example = examples + "\\Byt\\Ukazka.TSV";
    WriteBytes(example, JobFile("TS016", "Vzor", 7));
    // The jobs folder and its subfolder do not exist yet: the copy's folder is made.
    std::string jobs = Dir() + "\\NoveZakazky";
    RemoveDirectoryA((jobs + "\\byt").c_str());
    DeleteFileA((jobs + "\\byt\\ukazka.tsv").c_str());
    RemoveDirectoryA((jobs + "\\byt").c_str());
    RemoveDirectoryA(jobs.c_str());
    StrCpyN(settings.jobs, jobs.c_str(), 260);
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    frame->OpenFile(example.c_str());
    std::string copy = jobs + "\\byt\\ukazka.tsv";
    EXPECT_EQ(std::string(uloha.NazevSouboru), copy);
    EXPECT_EQ(ReadBytes(copy), JobFile("TS016", "Vzor", 7));
    EXPECT_EQ(ReadBytes(example), JobFile("TS016", "Vzor", 7)) << "the example stays as it was";
    EXPECT_EQ(std::string((*testApp.m_pRecentFileList)[0]), copy);
    EXPECT_EQ(jobData.Count(), 1) << "the job data are asked for";
    EXPECT_EQ(settings.autoSave[0], '\0') << "no backup after opening by name";
}

TEST_F(Shell, BackupOpensAsModifiedJobAndAsksWhereToSave)
{
    CString name;
    EXPECT_TRUE(frame->JobNameFromBackupPath("D:\\Data\\Dum.~TS~", name));
    EXPECT_EQ(std::string(name), "d:\\data\\dum.tsv");
    EXPECT_FALSE(frame->JobNameFromBackupPath("D:\\Data\\Dum.TSV", name));

    std::string backup = Dir() + "\\Obnova.~TS~";
    WriteBytes(backup, JobFile("TS016", "Obnova", 9));
    g_dialogPaths = {backup, ""};  // the open dialog, then the save-as dialog is cancelled
    AfxModalAnswerScope jobData(IDD_UDAJE_PRO_TISK, IDCANCEL);
    EXPECT_EQ(frame->NactiUlohu(1), 1);
    std::string lower = Dir() + "\\Obnova.TSV";
    CString expected(lower.c_str());
    expected.MakeLower();
    EXPECT_EQ(std::string(uloha.NazevSouboru), std::string(expected));
    EXPECT_EQ(job.Modified(), 1);
    EXPECT_TRUE(g_dialogPaths.empty()) << "save as was offered";
    EXPECT_EQ(std::string(uloha.Archiv), "Obnova");
}

TEST_F(Shell, UnreadableRecentFileIsRemoved)
{
    std::string missing = Dir() + "\\Smazana.TSV";
    DeleteFileA(missing.c_str());
    testApp.AddToRecentFileList(missing.c_str());
    ASSERT_EQ(std::string((*testApp.m_pRecentFileList)[0]), missing);
    Boxes boxes;
    frame->OnFileMruFile1(ID_FILE_MRU_FILE1);
    EXPECT_EQ(Boxes::Texts().size(), 1u);
    EXPECT_NE(std::string((*testApp.m_pRecentFileList)[0]), missing);
}

TEST_F(Shell, EndOfSessionAsksAndCancelKeepsRunning)
{
    OpenNamed(Dir() + "\\Konec.TSV");
    job.Modified() = 1;
    Boxes boxes;
    Boxes::Answers().push_back(IDCANCEL);
    EXPECT_EQ(frame->SendMessage(WM_QUERYENDSESSION), 0);
    EXPECT_EQ(Boxes::Texts().size(), 1u);
    EXPECT_NE(frame->m_pMainDlg, nullptr);
    Boxes::Answers().push_back(IDNO);
    EXPECT_EQ(frame->SendMessage(WM_QUERYENDSESSION), 1);
    EXPECT_EQ(frame->m_pMainDlg, nullptr);
}

TEST_F(Shell, ProgressPositionComesInLParam)
{
    frame->SendMessage(WM_SHELL_PROGRESS_POS, 0, 70);  // before the bar: nothing
    EXPECT_EQ(frame->m_wndProgress.m_hWnd, nullptr);
    frame->SendMessage(WM_SHELL_PROGRESS_OPEN, 0, (LPARAM) "Výpočet");
    ASSERT_NE(frame->m_wndProgress.m_hWnd, nullptr);
    EXPECT_EQ(std::string(frame->m_wndStatusBar.GetPaneText(0)), "Výpočet");
    frame->SendMessage(WM_SHELL_PROGRESS_POS, 5, 70);
    EXPECT_EQ(frame->m_wndProgress.GetPos(), 70);
    frame->SendMessage(WM_SHELL_PROGRESS_STEP);
    EXPECT_EQ(frame->m_wndProgress.GetPos(), 71);
    frame->SendMessage(WM_SHELL_PANE_TEXT, 0, (LPARAM) "Větev 3");
    EXPECT_EQ(std::string(frame->m_wndStatusBar.GetPaneText(0)), "Větev 3");
    testkit::Screenshot("shell_progress");
    frame->SendMessage(WM_SHELL_PROGRESS_CLOSE);
    EXPECT_EQ(frame->m_wndProgress.m_hWnd, nullptr);
    EXPECT_EQ(std::string(frame->m_wndStatusBar.GetPaneText(0)), "");
}

TEST_F(Shell, ModelProgressReachesTheStatusBar)
{
    {
        CProgressScope progress("Výpočet rozvodu");
        ASSERT_NE(frame->m_wndProgress.m_hWnd, nullptr);
        EXPECT_EQ(std::string(frame->m_wndStatusBar.GetPaneText(0)), "Výpočet rozvodu");
        progress.SetPos(40);
        EXPECT_EQ(frame->m_wndProgress.GetPos(), 40);
    }
    EXPECT_EQ(frame->m_wndProgress.m_hWnd, nullptr);
}

TEST_F(Shell, FrameKeepsItsMinimumSize)
{
    MINMAXINFO info = {};
    frame->SendMessage(WM_GETMINMAXINFO, 0, (LPARAM)&info);
    EXPECT_EQ(info.ptMinTrackSize.x, 800);
    EXPECT_EQ(info.ptMinTrackSize.y, 600);

    // The bottom-right corner dragged far up and left stops at 800 x 600 without a move.
    frame->SetWindowPos(nullptr, 40, 40, 1000, 720, SWP_NOZORDER);
    CRect before;
    frame->GetWindowRect(&before);
    CPoint corner(before.right - 2, before.bottom - 2);
    frame->SendMessage(WM_NCLBUTTONDOWN, HTBOTTOMRIGHT, MAKELPARAM(corner.x, corner.y));
    CPoint to(before.left + 100, before.top + 100);
    frame->ScreenToClient(&to);
    frame->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(to.x, to.y));
    frame->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    CRect after;
    frame->GetWindowRect(&after);
    EXPECT_EQ(after.Width(), 800);
    EXPECT_EQ(after.Height(), 600);
    EXPECT_EQ(after.TopLeft(), before.TopLeft());

    // The top-left corner dragged down and right keeps the right and bottom edges.
    frame->SetWindowPos(nullptr, 40, 40, 1000, 720, SWP_NOZORDER);
    frame->GetWindowRect(&before);
    corner = CPoint(before.left + 2, before.top + 2);
    frame->SendMessage(WM_NCLBUTTONDOWN, HTTOPLEFT, MAKELPARAM(corner.x, corner.y));
    to = CPoint(before.right - 50, before.bottom - 50);
    frame->ScreenToClient(&to);
    frame->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(to.x, to.y));
    frame->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    frame->GetWindowRect(&after);
    EXPECT_EQ(after.Width(), 800);
    EXPECT_EQ(after.Height(), 600);
    EXPECT_EQ(after.BottomRight(), before.BottomRight());
    frame->SetWindowPos(nullptr, 40, 40, 1000, 720, SWP_NOZORDER);
}

TEST_F(Shell, RecentFilesMoveToTopAndFillTheMenu)
{
    CRecentFileList list(ID_FILE_MRU_FILE1, "Recent Test", "File%d", 4);
    list.Add("C:\\a.TSV");
    list.Add("C:\\b.TSV");
    list.Add("c:\\A.tsv");  // the same file: moves to the top
    EXPECT_EQ(std::string(list[0]), "c:\\A.tsv");
    EXPECT_EQ(std::string(list[1]), "C:\\b.TSV");
    EXPECT_EQ(std::string(list[2]), "");
    CRecentFileList again(ID_FILE_MRU_FILE1, "Recent Test", "File%d", 4);
    again.ReadList();
    EXPECT_EQ(std::string(again[1]), "C:\\b.TSV") << "kept in the profile";
    list.Remove(0);
    EXPECT_EQ(std::string(list[0]), "C:\\b.TSV");

    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_FILE_NEW, "&Nový");
    menu.AppendMenu(MF_STRING, ID_FILE_MRU_FILE1, "S&eznam souborů");
    menu.AppendMenu(MF_STRING, ID_APP_EXIT, "&Konec");
    list.Add("C:\\c.TSV");
    CCmdUI state;
    state.m_pMenu = &menu;
    state.m_nIndex = 1;
    state.m_nIndexMax = 3;
    list.UpdateMenu(&state);
    char text[128];
    ASSERT_EQ(::GetMenuItemCount(menu), 4);
    GetMenuStringA(menu, 1, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&1 C:\\c.TSV");
    GetMenuStringA(menu, 2, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&2 C:\\b.TSV");
    EXPECT_EQ(state.m_nIndex, 2u);
    EXPECT_EQ(state.m_nIndexMax, 4u);
}

TEST_F(Shell, NormalizePathGivesFullPathOfExistingFiles)
{
    std::string path = Dir() + "\\Cesta.TSV";
    WriteBytes(path, "x");
    std::string slashed = path;
    for (char& c : slashed)
        if (c == '\\') c = '/';
    char buffer[260];
    EXPECT_EQ(NormalizePath(slashed.c_str(), buffer, sizeof buffer), (int)path.size());
    EXPECT_STRCASEEQ(buffer, path.c_str());
    EXPECT_EQ(NormalizePath((Dir() + "\\Nic.TSV").c_str(), buffer, sizeof buffer), 0);
}

// A settings object that lists only the shared start switches and the PDF folder.
class CStartSwitchesConfig : public CPConfig
{
public:
    void SetDefaults() override {}
    void Transfer(CConfigTransfer t) override
    {
        ShellTransferStartSwitches(t, *this);
        ShellTransferKeptFolder(t, "Adresare", "Soubory PDF", m_PdfFolder);
    }
};

TEST_F(Shell, StartSwitchesAndPdfFolderGoUnderTheirNamesAndAMissingFolderIsKept)
{
    CStartSwitchesConfig saved;
    saved.m_bOpenLastJob = 0;
    saved.m_bOfferRecentNames = 1;
    saved.m_nRecentFiles = 7;
    saved.m_bConfirmDelete = 0;
    saved.m_bEnterAsTab = 1;
    saved.m_bBeginner = 0;
    saved.m_PdfFolder = "C:\\Vystupy\\PDF\\";
    saved.Transfer(CConfigTransfer(CConfigTransfer::Save));

    EXPECT_EQ(testApp.GetProfileInt("Program", "Otevřít předešlou zakázku", -1), 0);
    EXPECT_EQ(testApp.GetProfileInt("Program", "Nabízet název posledních souborů", -1), 1);
    EXPECT_EQ(testApp.GetProfileInt("Program", "Počet posledních souborů", -1), 7);
    EXPECT_EQ(testApp.GetProfileInt("Program", "Potvrzovat mazání položek", -1), 0);
    EXPECT_EQ(testApp.GetProfileInt("Program", "Používat Enter jako Tab", -1), 1);
    EXPECT_EQ(testApp.GetProfileInt("Program", "Uživatel je začátečník", -1), 0);
    EXPECT_STREQ((const char*)testApp.GetProfileString("Adresare", "Soubory PDF", "<none>"), "C:\\Vystupy\\PDF\\");

    CStartSwitchesConfig loaded;
    loaded.m_bOpenLastJob = loaded.m_bConfirmDelete = loaded.m_bBeginner = 1;
    loaded.m_PdfFolder = "D:\\Jinde\\";
    loaded.Transfer(CConfigTransfer(CConfigTransfer::Load));
    EXPECT_EQ(loaded.m_bOpenLastJob, 0);
    EXPECT_EQ(loaded.m_bOfferRecentNames, 1);
    EXPECT_EQ(loaded.m_nRecentFiles, 7);
    EXPECT_EQ(loaded.m_bConfirmDelete, 0);
    EXPECT_EQ(loaded.m_bEnterAsTab, 1);
    EXPECT_EQ(loaded.m_bBeginner, 0);
    EXPECT_STREQ((const char*)loaded.m_PdfFolder, "C:\\Vystupy\\PDF\\");

    // A folder value that is not there leaves the folder as it was.
    CString folder = "D:\\Jinde\\";
    CConfigTransfer load(CConfigTransfer::Load);
    ShellTransferKeptFolder(load, "Adresare", "Slozka, ktera neni", folder);
    EXPECT_STREQ((const char*)folder, "D:\\Jinde\\");
}

}  // namespace
