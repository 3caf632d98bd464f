// Vamu.exe started under Wine as the user starts it: a job named on the command line (quoted,
// with blanks) opens; a missing one is ignored; a backup left by a run that did not end is
// offered before the command line is looked at.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "childprogram.h"
#include "idstream.h"
#include "Uloha.h"
#include "windriver.h"

using shelltest::ChildProgram;
using shelltest::RegValueScope;

namespace {

std::string Folder()
{
    static std::string dir = testkit::OutputDir() + "\\vamu_program";
    return dir;
}

void WriteJob(const std::string& path)
{
    CUloha job;
    job.Archiv = "Z-1";
    CIdStream st;
    ASSERT_TRUE(st.Open(path.c_str(), "wb"));
    ASSERT_TRUE(RegistraceTrid(st, 0));
    ASSERT_TRUE(st.WriteShortString("VM016"));
    ASSERT_TRUE(st.Put(job));
    ASSERT_TRUE(st.Close2());
}

// What every start needs so that no first-run question or missing-help box stops it.
class VamuProgram : public testing::Test
{
protected:
    void SetUp() override
    {
        // Every start is a first start of the program's settings (no placement, no backup).
        HKEY key;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\KALMERO", 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
            RegDeleteTreeA(key, "Vamu");
            RegCloseKey(key);
        }
        CreateDirectoryA(Folder().c_str(), nullptr);
        CreateDirectoryA((Folder() + "\\Dokumenty").c_str(), nullptr);
        FILE* f = fopen((Folder() + "\\Vamu.chm").c_str(), "wb");
        if (f) fclose(f);
    }
    std::string documents = Folder() + "\\Dokumenty\\";
    RegValueScope docs{HKEY_CURRENT_USER, "Software\\KALMERO\\Path", "DOCUMENTS", documents.c_str()};
    std::string helpFolder = Folder();
    RegValueScope help{HKEY_LOCAL_MACHINE, "Software\\KALMERO\\Common\\Path", "HELP", helpFolder.c_str()};
    RegValueScope backup{HKEY_CURRENT_USER, "Software\\KALMERO\\Vamu\\Adresare", "AutoSave soubor", ""};
};

// Closes the job-data dialog the program shows after opening a job, then the program.
void CloseProgram(ChildProgram& program, HWND frame)
{
    if (HWND jobData = program.Find("#32770", "Údaje o zakázce"))
        PostMessageA(jobData, WM_COMMAND, IDCANCEL, 0);
    testkit::WaitFor([&] { return program.Find("#32770", "Údaje o zakázce") == nullptr; }, 10000);
    PostMessageA(frame, WM_CLOSE, 0, 0);
    bool ended = program.WaitExit();
    if (!ended) testkit::Screenshot("vamu_program_not_ended");
    EXPECT_TRUE(ended);
}

TEST_F(VamuProgram, QuotedPathWithBlanksOpensTheJob)
{
    CreateDirectoryA((Folder() + "\\Moje zakazky").c_str(), nullptr);
    std::string path = Folder() + "\\Moje zakazky\\Dum.VMW";
    WriteJob(path);
    ChildProgram program;
    ASSERT_TRUE(program.Start("Vamu\\Vamu.exe", "\"" + path + "\""));
    HWND frame = program.WaitWindow(nullptr, "Dum - Zuzirav izaz 3.2.11");
    ASSERT_NE(frame, nullptr) << "the job of the command line is open";
    EXPECT_NE(program.WaitWindow("#32770", "Údaje o zakázce", 10000), nullptr) << "its job data are asked for";
    testkit::Screenshot("vamu_program_job");
    CloseProgram(program, frame);
}

TEST_F(VamuProgram, MissingFileIsIgnoredWithoutMessage)
{
    ChildProgram program;
    ASSERT_TRUE(program.Start("Vamu\\Vamu.exe", "\"" + Folder() + "\\Chybi.VMW\""));
    HWND frame = program.WaitWindow(nullptr, "Vamu 3.2.11");
    ASSERT_NE(frame, nullptr);
    testkit::Pump(1000);
    EXPECT_EQ(program.Find("#32770", nullptr), nullptr) << "no box";
    testkit::Screenshot("vamu_program_empty");
    RECT r;
    GetWindowRect(frame, &r);
    EXPECT_EQ(r.right - r.left, 800) << "without a stored placement the window is 800 x 600";
    EXPECT_EQ(r.bottom - r.top, 600);
    CloseProgram(program, frame);
    // The exit saved the settings: the first run's defaults are in the profile now.
    HKEY key;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\KALMERO\\Vamu\\Implicitni hodnoty", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    DWORD d1 = 0, size = sizeof d1, type = 0;
    EXPECT_EQ(RegQueryValueExA(key, "d1", nullptr, &type, (BYTE*)&d1, &size), ERROR_SUCCESS);
    EXPECT_EQ(d1, 10u);
    char w1[32] = "";
    size = sizeof w1;
    EXPECT_EQ(RegQueryValueExA(key, "w1", nullptr, &type, (BYTE*)w1, &size), ERROR_SUCCESS);
    EXPECT_STREQ(w1, "0.500000");
    RegCloseKey(key);
}

TEST_F(VamuProgram, WithoutPrintEngineTheProgramStillStarts)
{
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string root(self);
    root = root.substr(0, root.rfind('\\'));
    root = root.substr(0, root.rfind('\\') + 1);
    std::string engine = root + "Spolecne\\KPV.dll", away = engine + ".pryc";
    ASSERT_TRUE(MoveFileA(engine.c_str(), away.c_str()));
    ChildProgram program;
    bool started = program.Start("Vamu\\Vamu.exe", "");
    HWND box = started ? program.WaitWindow("#32770", nullptr) : nullptr;
    std::string text = box ? ChildProgram::BoxText(box) : std::string();
    if (box) PostMessageA(box, WM_COMMAND, IDOK, 0);
    HWND frame = nullptr;
    if (box) {
        testkit::WaitFor([&] { return !IsWindow(box); });
        frame = program.WaitWindow(nullptr, "Vamu 3.2.11");
    }
    MoveFileA(away.c_str(), engine.c_str());
    ASSERT_TRUE(started);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(text.rfind("Nepodařilo se inicializovat knihovnu KPV.DLL.", 0), 0u) << text;
    ASSERT_NE(frame, nullptr) << "the program goes on without printing";
    CloseProgram(program, frame);
}

TEST_F(VamuProgram, LeftOverBackupIsOfferedBeforeTheCommandLine)
{
    std::string job = Folder() + "\\Prace.VMW";
    std::string left = Folder() + "\\Zbytek.~VM";
    WriteJob(job);
    WriteJob(left);
    RegValueScope leftOver(HKEY_CURRENT_USER, "Software\\KALMERO\\Vamu\\Adresare", "AutoSave soubor", left.c_str());
    ChildProgram program;
    ASSERT_TRUE(program.Start("Vamu\\Vamu.exe", "\"" + job + "\""));
    HWND box = program.WaitWindow("#32770", nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ChildProgram::BoxText(box), "Mám načíst záložní soubor \"Zbytek\"");
    PostMessageA(box, WM_COMMAND, IDNO, 0);
    // The box's caption is the program's title too: the frame is the one left.
    ASSERT_TRUE(testkit::WaitFor([&] { return !IsWindow(box); }));
    HWND frame = program.WaitWindow(nullptr, "Vamu 3.2.11");
    ASSERT_NE(frame, nullptr) << "the command line's job was not opened";
    testkit::Pump(500);
    EXPECT_EQ(program.Find(nullptr, "Prace - Zuzirav izaz 3.2.11"), nullptr);
    CloseProgram(program, frame);
    EXPECT_FALSE(GetFileAttributesA(left.c_str()) != INVALID_FILE_ATTRIBUTES) << "the exit removes the backup";
}

}  // namespace
