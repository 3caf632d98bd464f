// The suite's utilities as separate processes: the error monitor Vigrel.exe with the
// client of the common library, and the tool program Wendor.exe.
//
// This test program is also its own helper: started with SUITE_UTILITIES_CHILD in its
// environment it plays a monitor that records what it was given, or a program that
// crashes, and ends before any test runs.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>
#include <stdio.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "VigrelShared.h"
#include "windriver.h"

namespace {

const char* const ChildVariable = "SUITE_UTILITIES_CHILD";

std::string OwnPath()
{
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    return exe;
}

std::string SharedFolderFile(const char* name)
{
    std::string exe = OwnPath();
    std::string root = exe.substr(0, exe.find_last_of('\\'));
    root = root.substr(0, root.find_last_of('\\'));
    return root + "\\Spolecne\\" + name;
}

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// --- the helper roles -------------------------------------------------------------

std::string g_ChildResult;

// Plays the monitor: records the command line, the working folder and what the block
// named by the argument holds.
void RecordingMonitor()
{
    std::ostringstream out;
    char folder[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, folder);
    out << "cmd=" << GetCommandLineA() << "\ndir=" << folder << "\n";
    if (__argc > 1) {
        HANDLE mapping = OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, __argv[1]);
        auto* block = mapping ? (CVigrelShared*)MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, VIGREL_SHARED_SIZE) : nullptr;
        if (block) {
            DWORD flags = 0;
            out << "name=" << __argv[1] << "\nversion=" << block->Verze << "\nprogram=" << block->CestaProgramu
                << "\nreports=" << block->AdresarHlaseni << "\nnamecd=" << block->NazevACisloCD
                << "\nid=" << block->IdInstalace << "\npid=" << block->IdProcesu
                << "\nprocess=" << (GetProcessId(block->hProces) == block->IdProcesu)
                << "\nevents=" << (GetHandleInformation(block->hUdalostPozadavek, &flags) &&
                                   GetHandleInformation(block->hUdalostOdpoved, &flags) &&
                                   GetHandleInformation(block->hUdalostHlaseni, &flags))
                << "\n";
        }
    }
    WriteFile(g_ChildResult, out.str());
}

LONG WINAPI CrashFilter(EXCEPTION_POINTERS* exception)
{
    char path[MAX_PATH];
    PredejHlaseni(exception, path);
    WriteFile(g_ChildResult, path);
    ExitProcess(1);
}

// Plays a program of the suite that crashes.
void CrashingProgram()
{
    if (!SpustVigrel()) {
        WriteFile(g_ChildResult, "no monitor");
        ExitProcess(2);
    }
    SetUnhandledExceptionFilter(CrashFilter);
    volatile int* nowhere = nullptr;
    *nowhere = 1;
}

struct ChildRole
{
    ChildRole()
    {
        char role[MAX_PATH * 2];
        DWORD n = GetEnvironmentVariableA(ChildVariable, role, sizeof(role));
        if (n == 0 || n >= sizeof(role))
            return;
        std::string r = role;
        size_t colon = r.find('|');
        g_ChildResult = r.substr(colon + 1);
        if (r.compare(0, colon, "record") == 0)
            RecordingMonitor();
        else if (r.compare(0, colon, "crash") == 0)
            CrashingProgram();
        ExitProcess(0);
    }
} g_ChildRole;

// --- helpers of the tests -----------------------------------------------------------

// A process that ends when the test is done with it.
struct Process
{
    PROCESS_INFORMATION pi = {};
    ~Process()
    {
        if (pi.hProcess) {
            TerminateProcess(pi.hProcess, 99);
            WaitForSingleObject(pi.hProcess, 5000);
            CloseHandle(pi.hProcess);
            CloseHandle(pi.hThread);
        }
    }
    bool Start(const std::string& exe, const std::string& args, DWORD flags = 0)
    {
        std::string cmd = "\"" + exe + "\"" + (args.empty() ? "" : " " + args);
        STARTUPINFOA si = {sizeof(si)};
        si.dwFlags = STARTF_USESHOWWINDOW;
        si.wShowWindow = SW_SHOWNORMAL;
        return CreateProcessA(exe.c_str(), &cmd[0], nullptr, nullptr, TRUE, flags, nullptr, nullptr, &si, &pi) != 0;
    }
    // Exit code, or 259 (still active) when it did not end in time.
    DWORD WaitExit(DWORD ms)
    {
        WaitForSingleObject(pi.hProcess, ms);
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(pi.hProcess, &code);
        return code;
    }
};

std::string TempFolder(const char* name)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string folder = std::string(temp) + name + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

// A block made by the test itself, for a monitor started by the test: watched process,
// version and report folder as each test needs them.
struct TestBlock
{
    HANDLE mapping = nullptr;
    CVigrelShared* block = nullptr;
    char name[32] = "";
    Process watched;

    explicit TestBlock(const std::string& reportFolder)
    {
        mapping = VytvorMapovaniVigrel(0x900 + (GetTickCount() & 0xFF), name);
        block = (CVigrelShared*)MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, VIGREL_SHARED_SIZE);
        InicializujSdilenyBlok(block);
        strcpy(block->AdresarHlaseni, reportFolder.c_str());
        strcpy(block->KratkyNazev, "Test_Prog");
        strcpy(block->NazevACisloCD, "Test_Prog-CD31.2");
        // The watched program: a suspended copy of this test program, so that the test
        // decides when it ends.
        watched.Start(OwnPath(), "", CREATE_SUSPENDED);
        HANDLE inheritable = nullptr;
        DuplicateHandle(GetCurrentProcess(), watched.pi.hProcess, GetCurrentProcess(), &inheritable,
                        SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, TRUE, 0);
        block->hProces = inheritable;
        block->IdProcesu = watched.pi.dwProcessId;
    }
    ~TestBlock()
    {
        UnmapViewOfFile(block);
        CloseHandle(mapping);
    }
    bool StartMonitor(Process& monitor) { return monitor.Start(SharedFolderFile("Vigrel.exe"), std::string("\"") + name + "\""); }
};

bool IsUpperCaseName(const std::string& name)
{
    if (name.empty())
        return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

std::string Field(const std::string& text, const std::string& key)
{
    size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos)
        at = text.compare(0, key.size() + 1, key + "=") == 0 ? 0 : std::string::npos;
    else
        ++at;
    if (at == std::string::npos)
        return "<missing>";
    at += key.size() + 1;
    return text.substr(at, text.find('\n', at) - at);
}

}  // namespace

// --- the client starting the monitor --------------------------------------------------

TEST(Vigrel, ClientStartsTheMonitorWithTheBlocksNameInQuotes)
{
    std::string result = TempFolder("vigrel-record") + "\\record.txt";
    DeleteFileA(result.c_str());
    std::string exe = OwnPath();
    SetEnvironmentVariableA(ChildVariable, ("record|" + result).c_str());
    VigrelNastavCestuProTest(exe.c_str());
    ASSERT_EQ(1, SpustVigrel());
    VigrelNastavCestuProTest(nullptr);
    SetEnvironmentVariableA(ChildVariable, nullptr);
    for (int i = 0; i < 200 && ReadFile(result).find("events=") == std::string::npos; ++i)
        Sleep(100);

    std::string record = ReadFile(result);
    CVigrelShared* block = DejSdilenyBlok();
    ASSERT_NE(nullptr, block);
    std::string name = Field(record, "name");
    EXPECT_EQ(0u, name.find("Vigrel")) << record;
    EXPECT_EQ("\"" + exe + "\" \"" + name + "\"", Field(record, "cmd"));
    EXPECT_EQ(exe.substr(0, exe.find_last_of('\\')), Field(record, "dir"));
    EXPECT_EQ("5", Field(record, "version"));
    EXPECT_EQ(exe, Field(record, "program"));
    EXPECT_EQ(block->AdresarHlaseni, Field(record, "reports"));
    EXPECT_EQ(std::string(block->KratkyNazev) + "-CD" + "!CisloCD!", Field(record, "namecd"));
    EXPECT_EQ(std::to_string(GetCurrentProcessId()), Field(record, "pid"));
    EXPECT_EQ(std::to_string(block->IdInstalace), Field(record, "id"));
    EXPECT_NE("0", Field(record, "id"));
    // The monitor reaches our process and events through the inherited handles.
    EXPECT_EQ("1", Field(record, "process"));
    EXPECT_EQ("1", Field(record, "events"));
}

TEST(Vigrel, MonitorAnswersTheProgramsPendingReportsRequest)
{
    ASSERT_EQ(1, SpustVigrel());
    CVigrelShared* block = DejSdilenyBlok();
    VigrelNastavLimityCekani(60000, 60000);
    DWORD start = GetTickCount();
    PozadejOdeslaniHlaseni();
    EXPECT_LT(GetTickCount() - start, 30000u) << "answered, not timed out";
    // Only the monitor resets the request after it has dealt with it.
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(block->hUdalostHlaseni, 0));
}

// --- the monitor ------------------------------------------------------------------------

TEST(Vigrel, ReportRequestGetsADumpAndANameBeforeTheAnswer)
{
    std::string folder = TempFolder("vigrel-request") + "\\Dokumenty o chybach";
    TestBlock t(folder);
    Process monitor;
    ASSERT_TRUE(t.StartMonitor(monitor));
    t.block->IdVlaknaVyjimky = t.watched.pi.dwThreadId;
    t.block->Vyjimka.ExceptionCode = EXCEPTION_ACCESS_VIOLATION;
    SetEvent(t.block->hUdalostPozadavek);
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(t.block->hUdalostOdpoved, 60000));

    std::string name = t.block->NazevHlaseni;
    EXPECT_TRUE(IsUpperCaseName(name)) << name;
    EXPECT_EQ(0u, name.find("TEST_PROG_")) << name;
    EXPECT_EQ("MDMP", ReadFile(folder + "\\" + name + ".DMP").substr(0, 4))
        << "the monitor made the report folder and its dump";

    // The program ends (as after its text report): the monitor ends too.
    TerminateProcess(t.watched.pi.hProcess, 1);
    EXPECT_EQ(0u, monitor.WaitExit(30000));
}

TEST(Vigrel, ReportNamesAreUniqueInTheFolder)
{
    std::string folder = TempFolder("vigrel-unique");
    // Names are made of the short name and the time: two in one second must differ.
    std::string names[2];
    for (int i = 0; i < 2; ++i) {
        TestBlock t(folder);
        Process monitor;
        ASSERT_TRUE(t.StartMonitor(monitor));
        SetEvent(t.block->hUdalostPozadavek);
        ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(t.block->hUdalostOdpoved, 60000));
        names[i] = t.block->NazevHlaseni;
        TerminateProcess(t.watched.pi.hProcess, 1);
        monitor.WaitExit(30000);
    }
    EXPECT_NE(names[0], names[1]);
    EXPECT_TRUE(Exists(folder + "\\" + names[0] + ".DMP"));
    EXPECT_TRUE(Exists(folder + "\\" + names[1] + ".DMP"));
}

TEST(Vigrel, MonitorWatchesUntilTheProgramEnds)
{
    TestBlock t(TempFolder("vigrel-watch"));
    Process monitor;
    ASSERT_TRUE(t.StartMonitor(monitor));
    // A pending-reports request is answered and the watch goes on.
    SetEvent(t.block->hUdalostHlaseni);
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(t.block->hUdalostOdpoved, 60000));
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(t.block->hUdalostHlaseni, 0));
    EXPECT_EQ((DWORD)STILL_ACTIVE, monitor.WaitExit(1000));

    TerminateProcess(t.watched.pi.hProcess, 0);
    EXPECT_EQ(0u, monitor.WaitExit(30000));
}

TEST(Vigrel, MonitorRefusesABlockOfAnotherVersion)
{
    for (DWORD version : {4u, 6u, 0u}) {
        TestBlock t(TempFolder("vigrel-version"));
        t.block->Verze = version;
        SetEvent(t.block->hUdalostHlaseni);
        Process monitor;
        ASSERT_TRUE(t.StartMonitor(monitor));
        EXPECT_EQ(1u, monitor.WaitExit(30000)) << version;
        EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(t.block->hUdalostOdpoved, 0)) << version;
    }
}

TEST(Vigrel, CrashingProgramGetsADumpAndAReportName)
{
    std::string result = TempFolder("vigrel-crash") + "\\crash.txt";
    DeleteFileA(result.c_str());
    SetEnvironmentVariableA(ChildVariable, ("crash|" + result).c_str());
    Process program;
    bool started = program.Start(OwnPath(), "");
    SetEnvironmentVariableA(ChildVariable, nullptr);
    ASSERT_TRUE(started);
    EXPECT_EQ(1u, program.WaitExit(90000));

    std::string path = ReadFile(result);
    char local[MAX_PATH];
    ASSERT_TRUE(SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, local)));
    std::string folder = std::string(local) + "\\KALMERO\\Dokumenty o chybach\\";
    ASSERT_EQ(0u, path.find(folder)) << path;
    ASSERT_GT(path.size(), folder.size() + 4);
    ASSERT_EQ(".TXT", path.substr(path.size() - 4));
    std::string name = path.substr(folder.size(), path.size() - folder.size() - 4);
    EXPECT_TRUE(IsUpperCaseName(name)) << name;
    std::string dump = ReadFile(folder + name + ".DMP");
    EXPECT_EQ("MDMP", dump.substr(0, 4)) << "a minidump of the crashed program";
    DeleteFileA((folder + name + ".DMP").c_str());
}

TEST(Vigrel, MissingArgumentShowsAWarningAndEnds)
{
    Process monitor;
    ASSERT_TRUE(monitor.Start(SharedFolderFile("Vigrel.exe"), ""));
    HWND box = testkit::WaitForWindow("Vigrel", "#32770", 30000);
    ASSERT_NE(nullptr, box);
    // The box gets its caption before its text.
    const char* text = "Program Vigrel.exe slouží pro hlášení chyb";
    testkit::WaitFor([&] { return testkit::GetItemText(box, 0xFFFF).find(text) != std::string::npos; });
    EXPECT_NE(std::string::npos, testkit::GetItemText(box, 0xFFFF).find(text));
    testkit::WaitForPainted(box);
    testkit::Screenshot("vigrel-missing-argument");
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(1u, monitor.WaitExit(30000));
}

// --- earlier reports ------------------------------------------------------------------

// Sending reports to the maker is not part of this monitor: reports of earlier crashes
// stay in the report folder, and the program still gets its answer.
TEST(Vigrel, EarlierReportsStayInTheFolder)
{
    std::string folder = TempFolder("vigrel-earlier");
    WriteFile(folder + "\\ZORVA_2.TXT", "report");
    TestBlock t(folder);
    Process monitor;
    ASSERT_TRUE(t.StartMonitor(monitor));
    SetEvent(t.block->hUdalostHlaseni);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(t.block->hUdalostOdpoved, 60000));
    EXPECT_TRUE(Exists(folder + "\\ZORVA_2.TXT"));
}

// --- the tool program ------------------------------------------------------------------

namespace {
const char* const TextNoServer = "Nepodařilo se spojit se serverem s aktualizacemi programů KALMERO.";

// Waits for the tool program's message box, checks who shows it and what it says, and
// closes it.
void ExpectNoServerBox(DWORD ownerPid)
{
    HWND box = testkit::WaitForWindow("Wendor", "#32770", 60000);
    ASSERT_NE(nullptr, box);
    DWORD pid = 0;
    GetWindowThreadProcessId(box, &pid);
    EXPECT_EQ(ownerPid, pid);
    // The box gets its caption before its text.
    testkit::WaitFor([&] { return testkit::GetItemText(box, 0xFFFF).find(TextNoServer) == 0; });
    EXPECT_EQ(0u, testkit::GetItemText(box, 0xFFFF).find(TextNoServer));
    testkit::WaitForPainted(box);
    testkit::Screenshot("wendor-no-server");
    PostMessageA(box, WM_COMMAND, IDOK, 0);
}
}  // namespace

TEST(Wendor, AutomaticUpdateReportsThatTheServerIsOutOfReachAndEnds)
{
    for (const char* argument : {"/a", "-auto"}) {
        Process tool;
        ASSERT_TRUE(tool.Start(SharedFolderFile("Wendor.exe"), argument));
        ExpectNoServerBox(tool.pi.dwProcessId);
        EXPECT_EQ(0u, tool.WaitExit(30000)) << argument;
    }
}

TEST(Wendor, SecondStartHandsItsRequestToTheRunningInstance)
{
    Process first;
    ASSERT_TRUE(first.Start(SharedFolderFile("Wendor.exe"), ""));
    HWND window = testkit::WaitForWindow("Wendor", "WendorHlavniOkno", 60000);
    ASSERT_NE(nullptr, window);

    Process second;
    ASSERT_TRUE(second.Start(SharedFolderFile("Wendor.exe"), "/a"));
    EXPECT_EQ(0u, second.WaitExit(30000)) << "the second start ends after handing over";
    ExpectNoServerBox(first.pi.dwProcessId);
    EXPECT_EQ(0u, first.WaitExit(30000));
}
