// Call stacks, bug reports, the connector and the application services. The crash tests
// start the crash child, a small program of the suite that ends by a fault, and read the
// report it leaves in the report folder.
#include <windows.h>
#include <gtest/gtest.h>
#include <shlobj.h>

#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "BugReport.h"
#include "CallStack.h"
#include "Guard.h"
#include "KalmeroApp.h"
#include "VigrelShared.h"
#include "afxseams.h"
#include "connector.h"
#include "str.h"

namespace {

// This test program is a program of the suite: the connector and the main thread's stack.
struct PullProgramStartup
{
    PullProgramStartup() { KalmeroProgramCommonInit(); }
} pullProgramStartup;

void PushOn(CCallStack& stack, const char* format, ...)
{
    va_list a;
    va_start(a, format);
    stack.Push(format, a);
    va_end(a);
}

std::vector<std::string> Records(CCallStack& stack)
{
    std::vector<std::string> result;
    stack.ResetReadPosition();
    while (const char* r = stack.NextRecord()) result.push_back(r);
    return result;
}

// Runs f on a thread of its own that has its own call stack.
void OnThreadWithStack(const std::function<void(CCallStack&)>& f)
{
    std::thread t([&] {
        CCallStack stack;
        f(stack);
    });
    t.join();
}

int FreeBytes(CCallStack& s)
{
    return static_cast<int>(s.Buffer + CALL_STACK_BUFFER_SIZE - s.Top);
}

void CollectLine(void* data, const char* text, int indent)
{
    static_cast<std::vector<std::string>*>(data)->push_back(std::string(indent ? "  " : "") + text);
}

bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    for (const auto& l : lines)
        if (l == line) return true;
    return false;
}

int IndexOf(const std::vector<std::string>& lines, const std::string& line)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == line) return static_cast<int>(i);
    return -1;
}

std::string TestFolder()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    *strrchr(path, '\\') = 0;
    return path;
}

std::string ReportFolder()
{
    char folder[MAX_PATH];
    SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
    return std::string(folder) + VIGREL_REPORT_SUBFOLDER;
}

std::set<std::string> FilesIn(const std::string& folder, const char* pattern)
{
    std::set<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((folder + "\\" + pattern).c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return names;
    do names.insert(data.cFileName);
    while (FindNextFileA(find, &data));
    FindClose(find);
    return names;
}

std::vector<std::string> ReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return lines;
    std::string text;
    char buffer[4096];
    DWORD read;
    while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read) text.append(buffer, read);
    CloseHandle(file);
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// A write to address 0 is an access violation; the 32-bit emulator under which the tests
// may run reports a fault on an unmapped page as an illegal instruction instead, without
// the access's parameters.
bool IsFaultOnAddressZero(DWORD code)
{
    return code == EXCEPTION_ACCESS_VIOLATION || code == EXCEPTION_ILLEGAL_INSTRUCTION;
}

const char* const AccessViolationLine = "  Exception: 0xC0000005 (EXCEPTION_ACCESS_VIOLATION: write on 0x00000000)";
const char* const EmulatorFaultLine = "  Exception: 0xC000001D (code 0xC000001D)";

std::string ExceptionLine(const std::vector<std::string>& report)
{
    int heading = IndexOf(report, "Exception Information:");
    return heading >= 0 && heading + 1 < (int)report.size() ? report[heading + 1] : "";
}

// What the monitor's dump says of the exception: it wrote the dump from the faulting
// thread, the exception record and the context that the program put into the shared block.
struct DumpException
{
    bool found = false;
    DWORD threadId = 0, code = 0, address = 0, contextSize = 0;
};

DumpException ReadDumpException(const std::string& path)
{
    DumpException d;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return d;
    std::string data;
    char buffer[4096];
    DWORD read;
    while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read) data.append(buffer, read);
    CloseHandle(file);
    auto word = [&](size_t offset) -> DWORD {
        DWORD v = 0;
        if (offset + 4 <= data.size()) memcpy(&v, data.data() + offset, 4);
        return v;
    };
    if (data.compare(0, 4, "MDMP") != 0) return d;
    DWORD streams = word(8), directory = word(12);
    for (DWORD i = 0; i < streams; ++i)
    {
        size_t entry = directory + i * 12;
        if (word(entry) != 6) continue;  // the exception stream
        size_t rva = word(entry + 8);
        d.found = true;
        d.threadId = word(rva);
        d.code = word(rva + 8);
        d.address = word(rva + 8 + 16);
        d.contextSize = word(rva + 8 + 152);
    }
    return d;
}

struct ChildResult
{
    DWORD exitCode = 0;
    bool finished = false;
    int newReports = 0;
    std::string reportName;  // base name, without ".TXT"
    std::vector<std::string> report;
};

// Starts the crash child with a scenario and waits (with a limit) for its end and report.
ChildResult RunChild(const char* scenario)
{
    ChildResult result;
    std::string folder = ReportFolder();
    std::set<std::string> before = FilesIn(folder, "*.TXT");
    std::string exe = TestFolder() + "\\crash_child.exe";
    std::string commandLine = "\"" + exe + "\" " + scenario;
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, TestFolder().c_str(), &si, &pi))
        return result;
    CloseHandle(pi.hThread);
    result.finished = WaitForSingleObject(pi.hProcess, 240000) == WAIT_OBJECT_0;
    if (!result.finished) TerminateProcess(pi.hProcess, 99);
    GetExitCodeProcess(pi.hProcess, &result.exitCode);
    CloseHandle(pi.hProcess);
    for (const std::string& name : FilesIn(folder, "*.TXT"))
        if (!before.count(name))
        {
            ++result.newReports;
            result.reportName = name.substr(0, name.size() - 4);
            result.report = ReadLines(folder + "\\" + name);
        }
    return result;
}

}  // namespace

// --------------------------------------------------------------------------------------
// Guards

TEST(Guard, CatchesAFaultAndGoesOn)
{
    DWORD code = 0;
    int after = 0;
    volatile int* volatile address = nullptr;
    EXPECT_EQ(0, GuardedCall([&] { *address = 1; after = 1; }, &code));
    EXPECT_TRUE(IsFaultOnAddressZero(code)) << std::hex << code;
    EXPECT_EQ(0, after);
    // Nested guards: the inner one catches, the outer one sees a normal return.
    int inner = -1;
    EXPECT_EQ(1, GuardedCall([&] { inner = GuardedCall([] { RaiseException(0xE0001234, 0, 0, nullptr); }); }));
    EXPECT_EQ(0, inner);
    EXPECT_EQ(1, GuardedCall([] {}));
}

TEST(Guard, ReadsUpToTheFirstUnreadableByte)
{
    SYSTEM_INFO si;
    GetSystemInfo(&si);
    BYTE* pages = static_cast<BYTE*>(VirtualAlloc(nullptr, si.dwPageSize * 2, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    ASSERT_TRUE(pages);
    DWORD old;
    VirtualProtect(pages + si.dwPageSize, si.dwPageSize, PAGE_NOACCESS, &old);
    memset(pages, 0x5A, si.dwPageSize);
    BYTE copy[28];
    EXPECT_EQ(10u, GuardedRead(copy, pages + si.dwPageSize - 10, sizeof(copy)));
    EXPECT_EQ(0x5A, copy[9]);
    EXPECT_EQ(0u, GuardedRead(copy, nullptr, 4));
    VirtualFree(pages, 0, MEM_RELEASE);
}

// --------------------------------------------------------------------------------------
// Call stacks

TEST(CallStack, TextOfFiveHundredCharactersIsKeptLongerIsReplaced)
{
    OnThreadWithStack([](CCallStack& s) {
        std::string five(500, 'a');
        PushOn(s, "%s", five.c_str());
        PushOn(s, "%s", (five + "b").c_str());
        PushOn(s, "%s and %s", (const char*)1, "more");
        std::vector<std::string> r = Records(s);
        ASSERT_EQ(3u, r.size());
        EXPECT_EQ(five, r[0]);
        EXPECT_EQ("vsprintf error in: %s", r[1]);
        EXPECT_EQ("exception in: %s and %s", r[2]);
        // A format longer than the record: the whole text is cut at 500 characters.
        std::string longFormat = std::string(600, 'f') + "%d";
        PushOn(s, longFormat.c_str(), 1);
        EXPECT_EQ(500u, strlen(Records(s)[3].c_str()));
        EXPECT_EQ(0, Records(s)[3].find("vsprintf error in: fff"));
        for (int i = 0; i < 4; ++i) s.Pop();
        EXPECT_EQ(s.Buffer, s.Top);
    });
}

TEST(CallStack, PushThatFindsNoRoomIsCountedAndItsPopMatched)
{
    OnThreadWithStack([](CCallStack& s) {
        std::string text(200, 'y');
        while (FreeBytes(s) > 504 + 203) PushOn(s, "%s", text.c_str());
        // Fill exactly to 504 free bytes: record = text + 3.
        int size = FreeBytes(s) - 504 - 3;
        ASSERT_GE(size, 0);
        PushOn(s, "%s", std::string(size, 'z').c_str());
        ASSERT_EQ(504, FreeBytes(s));
        PushOn(s, "k");  // 504 free: stored
        EXPECT_EQ(0, s.SkippedCount);
        EXPECT_EQ("k", Records(s).back());
        s.Pop();
        PushOn(s, "%s", std::string(1, 'q').c_str());
        EXPECT_EQ(0, s.SkippedCount);
        EXPECT_EQ(500, FreeBytes(s));
        s.Pop();
        // Make the free room 503 bytes.
        s.Pop();
        PushOn(s, "%s", std::string(size + 1, 'z').c_str());
        ASSERT_EQ(503, FreeBytes(s));
        char* top = s.Top;
        for (int i = 0; i < 10; ++i) PushOn(s, "x");
        EXPECT_EQ(10, s.SkippedCount);
        EXPECT_EQ(top, s.Top);

        std::vector<std::string> lines;
        EXCEPTION_RECORD record = {};
        record.ExceptionCode = 0xE0001111;
        EXCEPTION_POINTERS pointers = {&record, nullptr};
        WriteBugReport(&pointers, GetCurrentThreadId(), CollectLine, &lines);
        int own = IndexOf(lines, "  Thread with Exception (ID: 0x" + [] {
            char b[20];
            sprintf(b, "%X", (unsigned)GetCurrentThreadId());
            return std::string(b);
        }() + ")");
        ASSERT_GE(own, 0);
        int skipped = IndexOf(lines, "  Number of skipped records: 10");
        EXPECT_GT(skipped, own);
        EXPECT_EQ("  ----", lines[skipped + 1]);
        EXPECT_EQ("  Exception: 0xE0001111 (code 0xE0001111)", lines[IndexOf(lines, "Exception Information:") + 1]);
        EXPECT_EQ("End.", lines.back());

        for (int i = 0; i < 10; ++i) s.Pop();
        EXPECT_EQ(0, s.SkippedCount);
        EXPECT_EQ(top, s.Top);
        while (s.Top > s.Buffer) s.Pop();
        s.Pop();  // empty: only a trace
        EXPECT_EQ(s.Buffer, s.Top);
        EXPECT_EQ(0, s.Buffer[0]);
    });
}

TEST(CallStack, MacroKeepsTheFunctionsLastErrorAndTheMainStackIsListed)
{
    OnThreadWithStack([](CCallStack& s) {
        auto function = [] {
            CALL_STACK_MESSAGE("function(%d)", 5);
            SetLastError(1234);
        };
        SetLastError(7);
        function();
        EXPECT_EQ(1234u, GetLastError());
        EXPECT_EQ(s.Buffer, s.Top);
        EXPECT_EQ(&s, GetCurrentCallStack());
    });
    ASSERT_TRUE(CallStackList);
    ASSERT_GE(CallStackList->Count, 2);  // the main thread's and the bug-report thread's
    EXPECT_EQ(GetCurrentThreadId(), CallStackList->At(0)->ThreadID);
    EXPECT_EQ(CallStackList->At(0), GetCurrentCallStack());
    EXPECT_TRUE(BugReportRequest.Thread != nullptr);
}

TEST(CallStack, ReportingThreadPassesTheStopFlagOthersWait)
{
    std::atomic<int> stage(0);
    std::thread t([&] {
        CCallStack stack;
        stage = 1;
        while (stage != 2) Sleep(1);
        CALL_STACK_MESSAGE("stopped here");
        stage = 3;
    });
    while (stage != 1) Sleep(1);
    InterlockedExchange(&CallStackStopFlag, 1);
    GetCurrentCallStack()->Reporting = TRUE;
    stage = 2;
    {
        CALL_STACK_MESSAGE("reporting thread goes on");
    }
    Sleep(1500);
    EXPECT_EQ(2, stage.load());
    InterlockedExchange(&CallStackStopFlag, 0);
    GetCurrentCallStack()->Reporting = FALSE;
    t.join();
    EXPECT_EQ(3, stage.load());
}

TEST(Report, AccessViolationRecordRegistersAndMemoryRows)
{
    // The exception as the system describes a write to address 0, with this thread's context.
    EXCEPTION_RECORD record = {};
    record.ExceptionCode = EXCEPTION_ACCESS_VIOLATION;
    record.NumberParameters = 2;
    record.ExceptionInformation[0] = 1;
    record.ExceptionInformation[1] = 0;
    CONTEXT context = {};
    context.ContextFlags = CONTEXT_FULL;
    RtlCaptureContext(&context);
    record.ExceptionAddress = (void*)context.Eip;
    EXCEPTION_POINTERS pointers = {&record, &context};
    std::vector<std::string> l;
    WriteBugReport(&pointers, GetCurrentThreadId(), CollectLine, &l);
    EXPECT_EQ(AccessViolationLine, ExceptionLine(l));
    char address[40];
    sprintf(address, "execution address = 0x%08X (", (unsigned)context.Eip);
    EXPECT_NE(std::string::npos, l[IndexOf(l, "Exception Information:") + 2].find(address));
    int registers = IndexOf(l, "Registers:");
    ASSERT_GE(registers, 0);
    char eip[80];
    sprintf(eip, "  EIP = 0x%08X  ESP = 0x%08X", (unsigned)context.Eip, (unsigned)context.Esp);
    EXPECT_EQ(eip, l[registers + 4]);
    int dump = IndexOf(l, "Stack & Memory Dump:");
    int registerRows = IndexOf(l, "  ---- EAX, EBX, ECX, EDX, ESI, EDI, EBP, EIP:");
    // The whole stack is readable here: 32 memory rows and 16 rows of four words.
    ASSERT_EQ(dump + 1 + 32 + 16, registerRows);
    // "  %08X: " and the 28 bytes at that address, or as many as could be read.
    for (int i = dump + 1; i < dump + 33; ++i)
        EXPECT_TRUE(l[i].size() == 12u + 56u || (l[i].size() >= 23u && l[i].substr(l[i].size() - 11) == "(exception)")) << l[i];
    EXPECT_EQ(2u + 4 * 8 + 3 * 2, l[dump + 33].size()) << l[dump + 33];
    EXPECT_EQ("  00000000: (exception)", l[registerRows + 1].substr(0, 23)) << "EAX";
    int modules = IndexOf(l, "Modules:");
    ASSERT_GE(modules, 0);
    EXPECT_EQ(0, l[modules + 1].find("  0x"));
    EXPECT_NE(std::string::npos, l[modules + 1].find("kalmerocommon_crash_tests.exe"));
    int trace = IndexOf(l, "Stack Back Trace:");
    ASSERT_GE(trace, 0);
    char firstFrame[80];
    sprintf(firstFrame, "  EIP = 0x%08X kalmerocommon_crash_tests.exe", (unsigned)context.Eip);
    EXPECT_EQ(firstFrame, l[trace + 2]);
    EXPECT_NE(std::string::npos, l[trace + 3].find("kalmerocommon_crash_tests.exe")) << l[trace + 3];
    EXPECT_EQ("End.", l.back());
}

TEST(Report, ModuleUnloadedAfterASnapshotIsListedOnce)
{
    HMODULE library = LoadLibraryA("crash_testlib.dll");
    ASSERT_TRUE(library);
    RecordLoadedModules();
    int count = RecordedModuleLineCount();
    RecordLoadedModules();
    EXPECT_EQ(count, RecordedModuleLineCount());  // no line twice
    FreeLibrary(library);
    std::vector<std::string> l;
    WriteBugReport(nullptr, GetCurrentThreadId(), CollectLine, &l);
    int unloaded = IndexOf(l, "Unloaded Modules:");
    ASSERT_GE(unloaded, 0);
    EXPECT_EQ(0, l[unloaded + 1].find("  ("));
    EXPECT_NE(std::string::npos, l[unloaded + 1].find(" ms) 0x"));
    EXPECT_NE(std::string::npos, l[unloaded + 1].find("): crash_testlib.dll ("));
    EXPECT_EQ("", l[unloaded + 2]);
    int modules = IndexOf(l, "Modules:");
    for (int i = modules; i < unloaded; ++i) EXPECT_EQ(std::string::npos, l[i].find("crash_testlib.dll"));
}

// --------------------------------------------------------------------------------------
// Application services and the connector

TEST(ApplicationServices, NamedBuffersAcceptTheLimitsAndRefuseMore)
{
    const std::string name23(23, 'n'), name24(24, 'n');
    const char data[32] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                           21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
    struct Case
    {
        unsigned index;
        std::string name;
        unsigned size;
        bool stored;
    } cases[] = {
        {15, name23, 31, true}, {14, name24, 4, false}, {13, "x", 32, false}, {16, "x", 1, false}, {12, "", 0, true}};
    for (const Case& c : cases)
    {
        SetApplicationNamedBuffer(c.index < 16 ? c.index : 0, "", nullptr, 0);
        KalmeroApplication.SetApplicationNamedBuffer(c.index, c.name.c_str(), data, c.size);
        if (c.index >= 16) continue;
        EXPECT_EQ(c.stored ? c.name : "", GetApplicationNamedBufferName(c.index)) << c.index;
        EXPECT_EQ(c.stored ? (int)c.size : 0, GetApplicationNamedBufferSize(c.index)) << c.index;
    }
    EXPECT_EQ(0, memcmp(data, GetApplicationNamedBufferData(15), 31));
    std::vector<std::string> lines;
    WriteBugReport(nullptr, GetCurrentThreadId(), CollectLine, &lines);
    int heading = IndexOf(lines, "Named Application Buffers:");
    ASSERT_GE(heading, 0);
    EXPECT_EQ("  " + name23 + " (15): 0102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F", lines[heading + 1]);
    SetApplicationNamedBuffer(15, "", nullptr, 0);
}

TEST(ApplicationServices, NameIsCleanedAndCutVersionKept)
{
    SetApplicationNameAndVersion("Crash test.prog", "1.2 beta");
    EXPECT_STREQ("Crash_test_prog", GetAppShortName());
    EXPECT_STREQ("1.2 beta", GetAppShortVersion());
    DWORD start = GetApplicationStartTick();
    std::string sixty(60, 'v');
    SetApplicationNameAndVersion(sixty.c_str(), sixty.c_str());
    EXPECT_EQ(std::string(49, 'v'), GetAppShortName());
    EXPECT_EQ(std::string(49, 'v'), GetAppShortVersion());
    EXPECT_EQ(start, GetApplicationStartTick());
}

TEST(ApplicationServices, GdiPlusRunsForTheProgramsLife)
{
    EXPECT_NE(0u, GetGdiPlusToken());
    EXPECT_TRUE(GetModuleHandleA("gdiplus.dll") != nullptr);
}

namespace {
std::vector<std::string> g_Boxes;
int RecordBox(HWND, LPCSTR text, LPCSTR caption, UINT style)
{
    g_Boxes.push_back(std::string(caption ? caption : "") + "|" + (text ? text : "") + "|" + std::to_string(style));
    return IDOK;
}
int RuntimeStartStandIn()
{
    return 42;
}
}  // namespace

TEST(ApplicationServices, StartApplicationEntersTheRuntimeOnlyWithTheMonitor)
{
    AfxMessageBoxHandlerScope boxes(RecordBox);
    g_Boxes.clear();
    SetRuntimeStart(RuntimeStartStandIn);
    // No monitor where the program looks for it: the message, and the program does not start.
    VigrelNastavCestuProTest("C:\\nikde\\Vigrel.exe");
    EXPECT_EQ(0, StartApplication("Start test", "2.5"));
    ASSERT_EQ(1u, g_Boxes.size());
    EXPECT_EQ(std::string("Start_test 2.5|") + g_TextSelhaniVigrel + "|" + std::to_string(MB_OK | MB_ICONERROR), g_Boxes[0]);
    // With the monitor the run-time library's start runs and its result is the exit code.
    VigrelNastavCestuProTest(nullptr);
    g_Boxes.clear();
    EXPECT_EQ(42, StartApplication("Start test", "2.5"));
    EXPECT_TRUE(g_Boxes.empty());
    ASSERT_TRUE(DejSdilenyBlok());
    EXPECT_STREQ("Start_test", DejSdilenyBlok()->KratkyNazev);
    SetRuntimeStart(nullptr);
}

TEST(Connector, BlockHoldsVersionSlotAndApplication)
{
    char name[40];
    sprintf(name, "KALMERO_CONNECTOR_PID%d", (int)GetCurrentProcessId());
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, name);
    ASSERT_TRUE(mapping);
    const DWORD* block = static_cast<const DWORD*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 12));
    ASSERT_TRUE(block);
    EXPECT_EQ(0x078F0006u, block[0]);
    EXPECT_EQ(CallStackTlsIndex, block[1]);
    EXPECT_EQ((DWORD)(CKalmeroApplicationAbstract*)&KalmeroApplication, block[2]);
    UnmapViewOfFile(block);
    CloseHandle(mapping);
}

TEST(Connector, LibraryPushesOnTheHostsStackAndStoresInTheHostsBuffers)
{
    HMODULE library = LoadLibraryA("crash_testlib.dll");
    ASSERT_TRUE(library);
    typedef int (*ConnectedFn)();
    typedef void (*RunFn)(int, void (*)(void*), void*);
    auto connected = (ConnectedFn)(void*)GetProcAddress(library, "TestLibConnected");
    auto run = (RunFn)(void*)GetProcAddress(library, "TestLibRun");
    ASSERT_TRUE(connected && run);
    EXPECT_EQ(1, connected());
    std::vector<std::string> lines;
    {
        CALL_STACK_MESSAGE("host test(%s)", "before the library");
        run(7, [](void* data) { WriteBugReport(nullptr, GetCurrentThreadId(), CollectLine, data); }, &lines);
    }
    int own = IndexOf(lines, "  host test(before the library)");
    ASSERT_GE(own, 0);
    EXPECT_EQ("  TestLibRun(7) in the test library", lines[own + 1]);
    EXPECT_TRUE(Contains(lines, "  testlib (3): 0102AB"));
    EXPECT_STREQ("testlib", GetApplicationNamedBufferName(3));
    SetApplicationNamedBuffer(3, "", nullptr, 0);
    FreeLibrary(library);
}

// --------------------------------------------------------------------------------------
// The crash path, in the crash child

TEST(CrashPath, AccessViolationGivesMonitorDumpReportAndExitCode1)
{
    ChildResult r = RunChild("av");
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(1u, r.exitCode);
    ASSERT_FALSE(r.report.empty());
    const auto& l = r.report;
    // The monitor chose the name and wrote its dump from the block.
    // The monitor names the report after the short name the start function put in the block.
    EXPECT_EQ(0, r.reportName.find("CRASHCHILD_")) << r.reportName;
    DumpException monitor = ReadDumpException(ReportFolder() + "\\" + r.reportName + ".DMP");
    ASSERT_TRUE(monitor.found) << r.reportName;
    char expected[120];
    sprintf(expected, "  Thread with Exception (ID: 0x%X)", (unsigned)monitor.threadId);
    EXPECT_GE(IndexOf(r.report, expected), 0) << expected;
    sprintf(expected, "  Exception: 0x%X (", (unsigned)monitor.code);
    EXPECT_EQ(0, ExceptionLine(r.report).find(expected));
    sprintf(expected, "execution address = 0x%08X", (unsigned)monitor.address);
    EXPECT_NE(std::string::npos, r.report[IndexOf(r.report, "Exception Information:") + 2].find(expected));
    EXPECT_EQ(sizeof(CONTEXT), monitor.contextSize);
    EXPECT_EQ("Dokument o chybe v programu KALMERO", l[0]);
    EXPECT_EQ(0, l[2].find("CrashChild "));
    EXPECT_EQ("Crash child of the common library tests", l[3]);
    // The CD number is the first word of the shared folder's CisloCD.txt.
    std::vector<std::string> cd = ReadLines(TestFolder() + "\\..\\Spolecne\\CisloCD.txt");
    ASSERT_FALSE(cd.empty());
    EXPECT_EQ("CisloCD: " + cd[0].substr(0, cd[0].find_first_of(" \t\n")), l[4]);
    std::string exceptionLine = ExceptionLine(l);
    EXPECT_TRUE(exceptionLine == AccessViolationLine || exceptionLine == EmulatorFaultLine) << exceptionLine;
    int stacks = IndexOf(l, "Call Stacks:");
    ASSERT_GE(stacks, 0);
    EXPECT_EQ(0, l[stacks + 1].find("  Thread with Exception (ID: 0x"));
    EXPECT_EQ("  main(av)", l[stacks + 2]);
    EXPECT_TRUE(Contains(l, "  Number of skipped records: 6"));
    EXPECT_TRUE(Contains(l, "  Worker() of the crash child"));
    int registers = IndexOf(l, "Registers:");
    ASSERT_GE(registers, 0);
    EXPECT_EQ(0, l[registers + 1].find("  EAX = 0x"));
    EXPECT_EQ(0, l[registers + 4].find("  EIP = 0x"));
    int dump = IndexOf(l, "Stack & Memory Dump:");
    ASSERT_GE(dump, 0);
    EXPECT_EQ(0, l[dump + 1].find("  "));
    EXPECT_TRUE(Contains(l, "  ---- EAX, EBX, ECX, EDX, ESI, EDI, EBP, EIP:"));
    EXPECT_TRUE(Contains(l, "  child buffer (0): 123456"));
    int modules = IndexOf(l, "Modules:");
    ASSERT_GE(modules, 0);
    EXPECT_NE(std::string::npos, l[modules + 1].find("crash_child.exe"));
    EXPECT_GE(IndexOf(l, "Unloaded Modules:"), 0);
    EXPECT_GE(IndexOf(l, "Stack Back Trace:"), 0);
    EXPECT_TRUE(Contains(l, "Opened File: C:\\zakazky\\test.zrv"));
    EXPECT_EQ("End.", l.back());
}

TEST(CrashPath, InternalExceptionsCarryTheirTexts)
{
    ChildResult r = RunChild("crtip");
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(1u, r.exitCode);
    int crtip = IndexOf(r.report, "CRTIP Error");
    ASSERT_GE(crtip, 0);
    EXPECT_EQ("  Exception: 0xE0EA4321 (KALMERO Internal exception)", r.report[IndexOf(r.report, "Exception Information:") + 1]);
    EXPECT_EQ("  Kontrola v CRT zachytila chybné parametry ve volání funkce.\n  Pokud problém nenajdete na základě call "
              "stacku, navoďte\n  chybu v Debug verzi, která zobrazí podrobné informace k chybě.",
              r.report[crtip + 1]);
    EXPECT_EQ("End.", r.report.back());

    r = RunChild("rtc");
    EXPECT_EQ(1u, r.exitCode);
    int rtc = IndexOf(r.report, "RTC Error");
    ASSERT_GE(rtc, 0);
    ASSERT_GT(r.report.size(), rtc + 5u);
    EXPECT_EQ("  Error Number: 3", r.report[rtc + 1]);
    EXPECT_EQ("  Description: Run-Time Check Failure", r.report[rtc + 2]);
    EXPECT_EQ("  Line: #12", r.report[rtc + 3]);
    EXPECT_EQ("  File: child.cpp", r.report[rtc + 4]);
    EXPECT_EQ("  Module: child.exe", r.report[rtc + 5]);
}

TEST(CrashPath, LaterFilterOfOtherCodeDoesNotReplaceOurs)
{
    ChildResult r = RunChild("filter");
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(1u, r.exitCode);  // 77 would be the other filter, 3 a previous filter shown
    ASSERT_FALSE(r.report.empty());
    EXPECT_EQ("End.", r.report.back());
}

TEST(CrashPath, TwoThreadsFaultingAtOnceGiveOneReport)
{
    ChildResult r = RunChild("twofaults");
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(1u, r.exitCode);
    EXPECT_EQ(1, r.newReports);
    ASSERT_FALSE(r.report.empty());
    EXPECT_EQ("End.", r.report.back());
}

TEST(CrashPath, TraceLockHeldElsewhereDoesNotHoldUpTheReport)
{
    ChildResult r = RunChild("tracelock");
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(1u, r.exitCode);
    EXPECT_TRUE(Contains(r.report, "  WriteToNull(0)"));
    ASSERT_FALSE(r.report.empty());
    EXPECT_EQ("End.", r.report.back());
}

TEST(CrashPath, LibraryCallStackInTheHostsReport)
{
    ChildResult r = RunChild("library");
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(1u, r.exitCode);
    int main = IndexOf(r.report, "  main(library)");
    ASSERT_GE(main, 0);
    EXPECT_EQ("  TestLibRun(7) in the test library", r.report[main + 1]);
    EXPECT_EQ("  WriteToNull(0)", r.report[main + 2]);
    EXPECT_TRUE(Contains(r.report, "  testlib (3): 0102AB"));
}

TEST(CrashPath, FloatingPointTrapsWhereTheProgramDividesAndTheReportCompletes)
{
    ChildResult r = RunChild("fpu");
    ASSERT_TRUE(r.finished);
    // Where the processor raises no trap (the 32-bit emulator) the division must still have left
    // its zero-divide flag: the fault is seen, only the trap's report cannot be had.
    ASSERT_NE(6u, r.exitCode) << "the division by zero raised neither a trap nor the zero-divide flag";
    if (r.exitCode == 5)
        return;
    EXPECT_EQ(1u, r.exitCode);
    ASSERT_FALSE(r.report.empty());
    std::string line = r.report[IndexOf(r.report, "Exception Information:") + 1];
    EXPECT_EQ("  Exception: 0xC000008E (EXCEPTION_FLT_DIVIDE_BY_ZERO)", line);
    EXPECT_TRUE(Contains(r.report, "  Divide(1, 0)"));
    EXPECT_EQ("End.", r.report.back());
}

TEST(CrashPath, FatalTraceEndsThroughTheReport)
{
    ChildResult r = RunChild("tracec");
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(1u, r.exitCode);
    std::string exceptionLine = ExceptionLine(r.report);
    EXPECT_TRUE(exceptionLine == AccessViolationLine || exceptionLine == EmulatorFaultLine) << exceptionLine;
    EXPECT_EQ("End.", r.report.back());
}
