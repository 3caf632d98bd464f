// Zorva.exe started under Wine as the user starts it: a second start on a job that the first
// one holds is told who holds it; a backup left by a run that did not end is offered first;
// the plain start shows the main window with its bars.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "Globals.h"
#include "SouborUlohy.h"
#include "Uloha.h"
#include "childprogram.h"
#include "windriver.h"

using shelltest::ChildProgram;
using shelltest::RegValueScope;

namespace {

std::string Folder()
{
    static std::string dir = testkit::OutputDir() + "\\zorva_program";
    return dir;
}

void WriteJob(const std::string& path)
{
    CUloha job;
    job.Inicializuj();
    RezimVykresu = RezimVykresuPud = 0;
    ASSERT_EQ(UlozUlohu(path.c_str(), &job), 1) << path;
}

// What every start needs so that no first-run question or missing-help box stops it.
class ZorvaProgram : public testing::Test
{
protected:
    void SetUp() override
    {
        HKEY key;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\KALMERO", 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
            RegDeleteTreeA(key, "ZORVA");
            RegCloseKey(key);
        }
        CreateDirectoryA(Folder().c_str(), nullptr);
        CreateDirectoryA((Folder() + "\\Dokumenty").c_str(), nullptr);
        FILE* f = fopen((Folder() + "\\Zorva.chm").c_str(), "wb");
        if (f) fclose(f);
    }
    std::string documents = Folder() + "\\Dokumenty\\";
    RegValueScope docs{HKEY_CURRENT_USER, "Software\\KALMERO\\Path", "DOCUMENTS", documents.c_str()};
    std::string helpFolder = Folder();
    RegValueScope help{HKEY_LOCAL_MACHINE, "Software\\KALMERO\\Common\\Path", "HELP", helpFolder.c_str()};
};

// Closes the job-data dialog a program shows after opening a job, then the program.
void CloseProgram(ChildProgram& program, HWND frame)
{
    if (HWND jobData = program.Find("#32770", "Údaje o zakázce"))
        PostMessageA(jobData, WM_COMMAND, IDCANCEL, 0);
    testkit::WaitFor([&] { return program.Find("#32770", "Údaje o zakázce") == nullptr; }, 10000);
    PostMessageA(frame, WM_CLOSE, 0, 0);
    bool ended = program.WaitExit();
    if (!ended) testkit::Screenshot("zorva_program_not_ended");
    EXPECT_TRUE(ended);
}

TEST_F(ZorvaProgram, SecondStartOnAHeldJobIsToldWhoHoldsIt)
{
    std::string path = Folder() + "\\Drzena zakazka.zvw";
    WriteJob(path);
    ChildProgram first;
    ASSERT_TRUE(first.Start("Zorva\\Zorva.exe", "\"" + path + "\""));
    HWND frame1 = first.WaitWindow(nullptr, "Drzena zakazka - ZORVA 3.2.11");
    ASSERT_NE(frame1, nullptr) << "the first start opened the job";

    ChildProgram second;
    ASSERT_TRUE(second.Start("Zorva\\Zorva.exe", "\"" + path + "\""));
    HWND box = second.WaitWindow("#32770", nullptr);
    ASSERT_NE(box, nullptr);
    std::string text = ChildProgram::BoxText(box);
    testkit::Screenshot("zorva_program_held");
    EXPECT_EQ(text.rfind("Soubor:\n" + path + "\nje otevřený na:\nNázev PC: ", 0), 0u) << text;
    EXPECT_NE(text.find("Jméno uživatele: "), std::string::npos) << text;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(testkit::WaitFor([&] { return !IsWindow(box); }));
    HWND frame2 = second.WaitWindow(nullptr, "Drzena zakazka - ZORVA 3.2.11");
    ASSERT_NE(frame2, nullptr) << "the second start still shows the job";
    CloseProgram(second, frame2);
    CloseProgram(first, frame1);
    // The opened job is the first of the recently used files.
    HKEY key;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\KALMERO\\ZORVA\\Recent File List", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    char file1[MAX_PATH] = "";
    DWORD size = sizeof file1, type = 0;
    EXPECT_EQ(RegQueryValueExA(key, "File1", nullptr, &type, (BYTE*)file1, &size), ERROR_SUCCESS);
    EXPECT_EQ(_stricmp(file1, path.c_str()), 0) << file1;
    RegCloseKey(key);
}

TEST_F(ZorvaProgram, LeftOverBackupIsOfferedAtTheNextStart)
{
    std::string left = Folder() + "\\Zbytek.~ZV";
    WriteJob(left);
    RegValueScope leftOver(HKEY_CURRENT_USER, "Software\\KALMERO\\ZORVA\\Adresare", "AutoSave soubor", left.c_str());
    ChildProgram program;
    ASSERT_TRUE(program.Start("Zorva\\Zorva.exe", ""));
    HWND box = program.WaitWindow("#32770", nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ChildProgram::BoxText(box), "Mám načíst záložní soubor \"Zbytek\"");
    PostMessageA(box, WM_COMMAND, IDYES, 0);
    ASSERT_TRUE(testkit::WaitFor([&] { return !IsWindow(box); }));
    HWND frame = program.WaitWindow(nullptr, "Zbytek - ZORVA 3.2.11");
    ASSERT_NE(frame, nullptr) << "the backup was read and named as a job file";
    CloseProgram(program, frame);
}

TEST_F(ZorvaProgram, WithoutAJobOfItsOwnTheLastJobIsOpenedWhenSoSet)
{
    std::string path = Folder() + "\\Posledni.zvw";
    WriteJob(path);
    RegValueScope last(HKEY_CURRENT_USER, "Software\\KALMERO\\ZORVA\\Recent File List", "File1", path.c_str());
    {
        ChildProgram program;
        ASSERT_TRUE(program.Start("Zorva\\Zorva.exe", ""));
        HWND frame = program.WaitWindow(nullptr, "Posledni - ZORVA 3.2.11");
        ASSERT_NE(frame, nullptr) << "the last job is open";
        CloseProgram(program, frame);
    }
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\KALMERO\\ZORVA\\Program", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    DWORD off = 0;
    RegSetValueExA(key, "Otevřít předešlou zakázku", 0, REG_DWORD, (const BYTE*)&off, sizeof off);
    RegCloseKey(key);
    ChildProgram program;
    ASSERT_TRUE(program.Start("Zorva\\Zorva.exe", ""));
    HWND frame = program.WaitWindow(nullptr, "ZORVA 3.2.11");
    ASSERT_NE(frame, nullptr) << "switched off, the program starts empty";
    CloseProgram(program, frame);
}

TEST_F(ZorvaProgram, PlainStartShowsTheMainWindowWithItsBars)
{
    ChildProgram program;
    ASSERT_TRUE(program.Start("Zorva\\Zorva.exe", ""));
    HWND frame = program.WaitWindow(nullptr, "ZORVA 3.2.11");
    ASSERT_NE(frame, nullptr);
    testkit::Pump(500);
    EXPECT_EQ(program.Find("#32770", nullptr), nullptr) << "no box";
    HWND rebar = GetDlgItem(frame, 0xE804);
    ASSERT_NE(rebar, nullptr);
    EXPECT_NE(GetDlgItem(rebar, 0xE800), nullptr) << "the tool bar in the rebar";
    EXPECT_NE(GetDlgItem(frame, 0xE801), nullptr) << "the status bar";
    RECT r;
    GetWindowRect(frame, &r);
    EXPECT_EQ(r.right - r.left, 800) << "without a stored placement the window is 800 x 600";
    testkit::Screenshot("zorva_program_start");
    CloseProgram(program, frame);
    HKEY key;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\KALMERO\\ZORVA\\Implicitni hodnoty", 0, KEY_READ, &key),
              ERROR_SUCCESS)
        << "the exit saved the settings";
    RegCloseKey(key);
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\KALMERO\\ZORVA\\Umístění oken", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    DWORD type = 0, size = 0;
    EXPECT_EQ(RegQueryValueExA(key, "Hlavní okno programu", nullptr, &type, nullptr, &size), ERROR_SUCCESS)
        << "and the main window's placement";
    RegCloseKey(key);
}

}  // namespace
