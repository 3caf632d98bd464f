#include <gtest/gtest.h>
#include <windows.h>

#include <process.h>
#include <string.h>

#include <string>
#include <vector>

#include "afxseams.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"
#include "traceviewer.h"

namespace {

// ---- the client side, run in a child process -------------------------------------------

const char LongText[] =
    "Dlouha zprava, delsi nez prvnich sto bajtu bufferu: 0123456789012345678901234567890123456789"
    "0123456789012345678901234567890123456789012345678901234567890123456789 konec";

DWORD WINAPI TracedWorker(LPVOID)
{
    TraceClient.SetThreadName("Worker");
    TRACE_INFO("from traced thread");
    return 0;
}

DWORD WINAPI UntracedWorker(LPVOID)
{
    TraceClient.SetThreadName("Unregistered");  // not sent: the thread is not known
    TRACE_ERROR("from untraced thread");
    return 0;
}

unsigned __stdcall Burst(void* parameter)
{
    const char* name = static_cast<const char*>(parameter);
    for (int i = 0; i < 50; ++i)
        TRACE_INFO("burst " << name << " " << i << " " << LongText);
    return 0;
}

void FatalBoxToTrace(LPCSTR text, LPCSTR caption)
{
    TRACE_INFO("BOX[" << caption << "]" << text);
}

volatile LONG secondFatalReturned = 0;

DWORD WINAPI SecondFatal(LPVOID)
{
    TRACE_C("druha fatalni chyba");
    secondFatalReturned = 1;
    return 0;
}

// While the first box is open, a second fatal message from another thread is sent but parks
// its thread for good.
void FatalBoxWithSecondFatal(LPCSTR text, LPCSTR caption)
{
    HANDLE second = CreateThread(NULL, 0, SecondFatal, NULL, 0, NULL);
    DWORD wait = WaitForSingleObject(second, 1500);
    CloseHandle(second);
    TRACE_INFO("second returned " << secondFatalReturned << ", thread " << (wait == WAIT_TIMEOUT ? "waits" : "ended"));
    FatalBoxToTrace(text, caption);
}

// The trace client is built before the program's own static objects, which may trace.
struct TracingStaticObject
{
    TracingStaticObject()
    {
        if (strstr(GetCommandLineA(), "--trace-child messages")) TRACE_INFO("static object");
    }
} tracingStaticObject;

LONG WINAPI CrashToTrace(EXCEPTION_POINTERS* info)
{
    const EXCEPTION_RECORD* record = info->ExceptionRecord;
    const char* address = static_cast<const char*>(record->ExceptionAddress);
    const char* crash = reinterpret_cast<const char*>(&TraceFatalCrash);
    TRACE_INFO("CRASH " << (address >= crash && address < crash + 64 ? "in" : "outside") << " TraceFatalCrash");
    ExitProcess(record->ExceptionCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

int RunTraceChild(const char* scenario)
{
    if (!TraceClient.IsConnected()) return 2;
    if (strcmp(scenario, "messages") == 0)
    {
        TraceClient.SetProcessName("Zorva");
        TraceClient.SetThreadName("Main");
        SetLastError(4321);
        TRACE_INFO("text");
        if (GetLastError() != 4321) return 3;
        TRACE_ERROR("cislo " << 42 << " hex 0x" << std::hex << 255);
        TRACE_INFO(LongText);
        HANDLE traced = CreateTracedThread(NULL, 0, TracedWorker, NULL, 0, NULL);
        WaitForSingleObject(traced, INFINITE);
        CloseHandle(traced);
        HANDLE untraced = CreateThread(NULL, 0, UntracedWorker, NULL, 0, NULL);
        WaitForSingleObject(untraced, INFINITE);
        CloseHandle(untraced);
        // A counter ahead of the real one: the next message keeps time going forward. After
        // a while the real counter has passed it again.
        LARGE_INTEGER now, frequency;
        QueryPerformanceCounter(&now);
        QueryPerformanceFrequency(&frequency);
        TraceSetLastCounter(now.QuadPart + frequency.QuadPart / 10);
        TRACE_INFO("after counter bug");
        Sleep(300);
        HANDLE bursts[2];
        bursts[0] = reinterpret_cast<HANDLE>(BeginTracedThreadEx(NULL, 0, Burst, (void*)"A", 0, NULL));
        bursts[1] = reinterpret_cast<HANDLE>(BeginTracedThreadEx(NULL, 0, Burst, (void*)"B", 0, NULL));
        WaitForMultipleObjects(2, bursts, TRUE, INFINITE);
        CloseHandle(bursts[0]);
        CloseHandle(bursts[1]);
        return 0;
    }
    AfxSetFatalTraceHandler(FatalBoxToTrace);
    SetUnhandledExceptionFilter(CrashToTrace);
    if (strcmp(scenario, "fatal") == 0)
    {
        TRACE_C("Fatalni chyba " << 7);
        return 4;  // never reached: the process ends in the crash filter
    }
    if (strcmp(scenario, "fatal2") == 0)
    {
        AfxSetFatalTraceHandler(FatalBoxWithSecondFatal);
        TRACE_C("prvni fatalni chyba");
        return 4;
    }
    if (strcmp(scenario, "runaway") == 0)
    {
        std::string text(999424, 'x');
        CString s;
        FormatCString(s, "%s", text.c_str());
        return 5;
    }
    return 1;
}

namespace {

// ---- the viewer side, in the test process ----------------------------------------------

struct ChildRun
{
    DWORD exitCode;
    DWORD processId;
};

// Starts this program as a trace client running the scenario and waits for its end.
ChildRun RunChild(const char* scenario)
{
    ChildRun run = {0xFFFFFFFF, 0};
    char exe[MAX_PATH];
    GetModuleFileNameA(NULL, exe, MAX_PATH);
    std::string command = std::string("\"") + exe + "\" --trace-child " + scenario;
    STARTUPINFOA startup = {sizeof(startup)};
    PROCESS_INFORMATION process;
    if (!CreateProcessA(exe, &command[0], NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process)) return run;
    run.processId = process.dwProcessId;
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &run.exitCode);
    else
        TerminateProcess(process.hProcess, 99);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return run;
}

// Runs the scenario under a viewer and gives the messages of the child.
std::vector<TraceViewerMessage> TraceChild(const char* scenario, CTestTraceViewer::Mode mode, DWORD* exitCode)
{
    CTestTraceViewer viewer;
    std::vector<TraceViewerMessage> messages;
    if (!viewer.Start(mode)) return messages;
    ChildRun child = RunChild(scenario);
    *exitCode = child.exitCode;
    bool ended = viewer.WaitForClientEnd(child.processId, 10000);
    viewer.Stop();
    if (ended && viewer.Connections(child.processId) == 1) messages = viewer.Messages(child.processId);
    return messages;
}

// The write to address 0 is an access violation; the 32-bit emulator under which the tests
// may run reports a fault on an unmapped page as an illegal instruction instead.
bool IsCrashCode(DWORD exitCode)
{
    return exitCode == static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION) ||
           exitCode == static_cast<DWORD>(EXCEPTION_ILLEGAL_INSTRUCTION);
}

std::string Log(const std::vector<TraceViewerMessage>& messages)
{
    std::string log;
    for (const TraceViewerMessage& m : messages)
        log += CTestTraceViewer::Describe(m).substr(0, 200) + "\n";
    return log;
}

const TraceViewerMessage* FindText(const std::vector<TraceViewerMessage>& messages, const std::string& text)
{
    for (const TraceViewerMessage& m : messages)
        if ((m.type == 0 || m.type == 1) && m.Text() == text) return &m;
    return NULL;
}

class TraceViewerTest : public testing::TestWithParam<CTestTraceViewer::Mode>
{
};

}  // namespace

TEST(Trace, WithoutViewerMessagesAreDroppedAndLastErrorKept)
{
    // Started while another test's viewer ran, this program is connected to it.
    TraceClient.Disconnect();
    ASSERT_FALSE(TraceClient.IsConnected());
    SetLastError(1234);
    TRACE_ERROR("nikdo neposloucha " << 1);
    EXPECT_EQ(GetLastError(), 1234u);
    TRACE_INFO(LongText);
    EXPECT_EQ(GetLastError(), 1234u);
    // The stream is empty for the next message.
    TraceClient.Lock();
    std::ostringstream probe;
    probe << TraceClient.Stream().rdbuf();
    EXPECT_EQ(probe.str(), "");
    TraceClient.Unlock();
}

TEST(Trace, ConnectOnRequestAndDisconnect)
{
    CTestTraceViewer viewer;
    ASSERT_TRUE(viewer.Start(CTestTraceViewer::GiveOwnHandles));
    TraceClient.Disconnect();
    ASSERT_TRUE(TraceClient.Connect(1));
    EXPECT_TRUE(TraceClient.Connect(1));
    TRACE_INFO("mezi");
    TraceClient.Disconnect();
    TRACE_INFO("po odpojeni");
    EXPECT_FALSE(TraceClient.IsConnected());
    DWORD start = GetTickCount();
    EXPECT_TRUE(viewer.WaitForClientEnd(GetCurrentProcessId(), 5000));
    EXPECT_LT(GetTickCount() - start, 2000u);  // the closed pipe is seen, not a time-out
    viewer.Stop();
    std::vector<TraceViewerMessage> m = viewer.Messages(GetCurrentProcessId());
    SCOPED_TRACE(Log(m));
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0].Text(), "Connected on user's request.");
    EXPECT_EQ(m[1].Text(), "Connect request received when already connected to Trace Server.");
    EXPECT_EQ(m[2].Text(), "mezi");
    EXPECT_EQ(m[3].Text(), "Disconnected.");
    EXPECT_EQ(viewer.Connections(GetCurrentProcessId()), 1);
}

TEST_P(TraceViewerTest, ViewerReceivesHeadersAndData)
{
    DWORD exitCode = 0;
    std::vector<TraceViewerMessage> m = TraceChild("messages", GetParam(), &exitCode);
    SCOPED_TRACE(Log(m));
    EXPECT_EQ(exitCode, 0u);  // 3: the last-error value changed
    ASSERT_GE(m.size(), 5u);

    EXPECT_EQ(m[0].type, 0u);
    EXPECT_EQ(m[0].Text(), "Connected.");
    EXPECT_EQ(m[0].order, 0);

    EXPECT_EQ(m[1].Text(), "static object");
    m.erase(m.begin() + 1);

    EXPECT_EQ(m[1].type, 2u);
    EXPECT_EQ(m[1].data, std::string("Zorva", 6));
    EXPECT_EQ(m[1].fileLength, 0u);
    EXPECT_EQ(m[1].line, 0);
    EXPECT_EQ(m[1].time.wYear, 0);
    EXPECT_EQ(m[1].timeStamp, 0.0);
    EXPECT_EQ(m[2].type, 3u);
    EXPECT_EQ(m[2].data, std::string("Main", 5));
    EXPECT_EQ(m[2].order, 0);

    // The message: header, then "file\0text\0".
    const TraceViewerMessage& text = m[3];
    EXPECT_EQ(text.type, 0u);
    EXPECT_EQ(text.order, 0);  // the main thread was registered first
    EXPECT_EQ(text.fileLength, strlen(__FILE__) + 1);
    EXPECT_EQ(text.data, std::string(__FILE__) + '\0' + "text" + '\0');
    EXPECT_EQ(text.dataLength, text.data.size());
    EXPECT_GT(text.line, 0);
    EXPECT_GT(text.time.wYear, 2000);
    EXPECT_GT(text.timeStamp, 0.0);
    EXPECT_EQ(m[3].threadId, m[0].threadId);

    EXPECT_EQ(m[4].type, 1u);
    EXPECT_EQ(m[4].Text(), "cislo 42 hex 0xff");
    EXPECT_EQ(m[4].line, text.line + 2);

    ASSERT_TRUE(FindText(m, LongText));

    const TraceViewerMessage* traced = FindText(m, "from traced thread");
    ASSERT_TRUE(traced);
    EXPECT_EQ(traced->order, 1);
    EXPECT_NE(traced->threadId, m[0].threadId);
    bool workerNamed = false, unregisteredNamed = false;
    for (const TraceViewerMessage& x : m)
    {
        if (x.type == 3 && x.data == std::string("Worker", 7)) workerNamed = x.order == 1;
        if (x.type == 3 && x.data == std::string("Unregistered", 13)) unregisteredNamed = true;
    }
    EXPECT_TRUE(workerNamed);
    EXPECT_FALSE(unregisteredNamed);
    const TraceViewerMessage* untraced = FindText(m, "from untraced thread");
    ASSERT_TRUE(untraced);
    EXPECT_EQ(untraced->order, -1);
    EXPECT_EQ(untraced->type, 1u);

    // The counter went backwards: the warning comes before the text, and the time stamp is
    // the last good value plus one.
    const char warning[] = "[Performance Counter BUG detected! Using last good PC value]: ";
    const TraceViewerMessage* bug = FindText(m, std::string(warning) + "after counter bug");
    ASSERT_TRUE(bug);
    EXPECT_GT(bug->timeStamp, (bug - 1)->timeStamp + 50.0);
    EXPECT_LT((bug + 1)->timeStamp, bug->timeStamp + 5000.0);
    int warnings = 0;
    for (const TraceViewerMessage& x : m)
        warnings += x.data.find(warning) != std::string::npos;
    EXPECT_EQ(warnings, 1);
    for (size_t i = 1; i < m.size(); ++i)
    {
        if (m[i].type <= 1 && m[i - 1].type <= 1)
        {
            EXPECT_GE(m[i].timeStamp, m[i - 1].timeStamp) << i;
        }
    }

    // Two threads at the same time: every message complete, each thread's in its order.
    int next[2] = {0, 0};
    for (const TraceViewerMessage& x : m)
    {
        std::string t = x.Text();
        if (t.compare(0, 6, "burst ") != 0) continue;
        int who = t[6] == 'A' ? 0 : 1;
        EXPECT_EQ(t, "burst " + std::string(1, t[6]) + " " + std::to_string(next[who]) + " " + LongText);
        EXPECT_EQ(x.order, who == 0 ? 2 : 3);
        ++next[who];
    }
    EXPECT_EQ(next[0], 50);
    EXPECT_EQ(next[1], 50);
    // The client says goodbye when the process ends.
    EXPECT_EQ(m.back().Text(), "Disconnected.");
}

INSTANTIATE_TEST_SUITE_P(BothHandOvers, TraceViewerTest,
                         testing::Values(CTestTraceViewer::TakeClientHandles, CTestTraceViewer::GiveOwnHandles));

TEST(Trace, FatalMessageShowsBoxThenCrashesWithAccessViolation)
{
    DWORD exitCode = 0;
    std::vector<TraceViewerMessage> m = TraceChild("fatal", CTestTraceViewer::TakeClientHandles, &exitCode);
    SCOPED_TRACE(Log(m));
    EXPECT_TRUE(IsCrashCode(exitCode));
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[1].type, 1u);
    EXPECT_EQ(m[1].Text(), "Fatalni chyba 7");
    // The box (through the class library's seam) names the file and line, then the
    // process writes to address 0.
    std::string box = m[2].Text();
    std::string expected = "BOX[TRACE_C - Fatal Error]TRACE_C message received!\n\nFile: " + m[1].File() +
                           "\nLine: " + std::to_string(m[1].line) + "\n\nMessage: Fatalni chyba 7\n\nTRACE_C message means";
    EXPECT_EQ(box.substr(0, expected.size()), expected);
    EXPECT_NE(box.find("use Ctrl+C key."), std::string::npos);
    EXPECT_EQ(m[3].Text(), "CRASH in TraceFatalCrash");
}

TEST(Trace, SecondFatalMessageWhileTheBoxIsOpenNeverReturns)
{
    DWORD exitCode = 0;
    std::vector<TraceViewerMessage> m = TraceChild("fatal2", CTestTraceViewer::TakeClientHandles, &exitCode);
    SCOPED_TRACE(Log(m));
    EXPECT_TRUE(IsCrashCode(exitCode));
    ASSERT_EQ(m.size(), 6u);
    EXPECT_EQ(m[1].Text(), "prvni fatalni chyba");
    EXPECT_EQ(m[2].Text(), "druha fatalni chyba");
    EXPECT_EQ(m[2].type, 1u);
    EXPECT_EQ(m[3].Text(), "second returned 0, thread waits");
    EXPECT_NE(m[4].Text().find("Message: prvni fatalni chyba"), std::string::npos);
    EXPECT_EQ(m[5].Text(), "CRASH in TraceFatalCrash");
}

TEST(Trace, RunawayFormattedTextIsFatal)
{
    DWORD exitCode = 0;
    std::vector<TraceViewerMessage> m = TraceChild("runaway", CTestTraceViewer::TakeClientHandles, &exitCode);
    SCOPED_TRACE(Log(m));
    EXPECT_TRUE(IsCrashCode(exitCode));
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[1].Text(), "Prilis velky buffer, pravdepodobne jde o chybu.");
    EXPECT_EQ(m[1].type, 1u);
    EXPECT_NE(m[2].Text().find("Message: Prilis velky buffer"), std::string::npos);
    EXPECT_EQ(m[3].Text(), "CRASH in TraceFatalCrash");
}
