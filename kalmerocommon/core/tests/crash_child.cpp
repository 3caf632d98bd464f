// A small program of the suite for the crash tests: it starts like every program (its own
// entry, the common start function, the error monitor) and then ends as its argument says.
#include <windows.h>
#include <float.h>
#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "KalmeroApp.h"
#include "afxseams.h"
#include "trace.h"

KALMERO_PROGRAM_ENTRY("CrashChild", mainCRTStartup)

namespace {

LONG WINAPI ForeignFilter(EXCEPTION_POINTERS*)
{
    TerminateProcess(GetCurrentProcess(), 77);
    return EXCEPTION_EXECUTE_HANDLER;
}

void FatalBoxStandIn(LPCSTR, LPCSTR) {}

__attribute__((noinline)) void WriteToNull(int depth)
{
    CALL_STACK_MESSAGE("WriteToNull(%d)", depth);
    if (depth > 0)
    {
        WriteToNull(depth - 1);
        return;
    }
    volatile int* volatile address = nullptr;
    *address = 42;
}

__attribute__((noinline)) double Divide(double a, double b)
{
    CALL_STACK_MESSAGE("Divide(%g, %g)", a, b);
    volatile double r = a / b;
    return r + 1.0;
}

char g_Filler[401];

__attribute__((noinline)) void FillAndCrash(int depth)
{
    if (!g_Filler[0]) memset(g_Filler, 'x', 400);
    CALL_STACK_MESSAGE("FillAndCrash(%d) %s", depth, g_Filler);
    if (GetCurrentCallStack()->SkippedCount >= 3)
        WriteToNull(2);
    else
        FillAndCrash(depth + 1);
}

HANDLE g_Go = nullptr;

DWORD WINAPI SecondFault(LPVOID)
{
    CCallStack stack;
    CALL_STACK_MESSAGE("SecondFault()");
    WaitForSingleObject(g_Go, INFINITE);
    WriteToNull(0);
    return 0;
}

DWORD WINAPI HoldTraceLock(LPVOID)
{
    TraceClient.Lock();
    Sleep(INFINITE);
    return 0;
}

DWORD WINAPI Worker(LPVOID)
{
    CCallStack stack;
    CALL_STACK_MESSAGE("Worker() of the crash child");
    Sleep(INFINITE);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    AfxSetFatalTraceHandler(FatalBoxStandIn);
    const char* scenario = argc > 1 ? argv[1] : "";
    CALL_STACK_MESSAGE("main(%s)", scenario);
    SetAppTitle("Crash child of the common library tests");
    SetOpenedFileName("C:\\zakazky\\test.zrv");
    SetApplicationNamedBuffer(0, "child buffer", "\x12\x34\x56", 3);
    HANDLE worker = CreateTracedThread(nullptr, 0, Worker, nullptr, 0, nullptr);
    Sleep(200);
    (void)worker;

    if (strcmp(scenario, "av") == 0)
    {
        // A main-thread stack filled up: the last pushes find no room and are counted.
        FillAndCrash(0);
    }
    else if (strcmp(scenario, "filter") == 0)
    {
        LPTOP_LEVEL_EXCEPTION_FILTER previous = SetUnhandledExceptionFilter(ForeignFilter);
        if (previous) return 3;
        WriteToNull(0);
    }
    else if (strcmp(scenario, "crtip") == 0)
    {
        InvalidParameterHandler(nullptr, nullptr, nullptr, 0, 0);
    }
    else if (strcmp(scenario, "rtc") == 0)
    {
        RtcErrorHandler(1, L"child.cpp", 12, L"child.exe", L"format", 3);
    }
    else if (strcmp(scenario, "fpu") == 0)
    {
        _controlfp(_MCW_EM & ~(_EM_INVALID | _EM_ZERODIVIDE | _EM_OVERFLOW | _EM_UNDERFLOW), _MCW_EM);
        _clearfp();
        Divide(1.0, 0.0);
        // Still here: the processor raised no trap (the 32-bit emulator). The status word must
        // still show the same fault: 5 with the zero-divide flag, 6 without it.
        return (_statusfp() & 0x08 /* zero-divide */) ? 5 : 6;
    }
    else if (strcmp(scenario, "tracec") == 0)
    {
        TRACE_C("Fatalni chyba v testu");
    }
    else if (strcmp(scenario, "twofaults") == 0)
    {
        // Two threads fault at the same moment: one report.
        g_Go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        CreateTracedThread(nullptr, 0, SecondFault, nullptr, 0, nullptr);
        Sleep(200);
        SetEvent(g_Go);
        WriteToNull(0);
    }
    else if (strcmp(scenario, "tracelock") == 0)
    {
        // Another thread holds the trace lock for good when the fault comes.
        CreateThread(nullptr, 0, HoldTraceLock, nullptr, 0, nullptr);
        Sleep(200);
        WriteToNull(1);
    }
    else if (strcmp(scenario, "library") == 0)
    {
        HMODULE library = LoadLibraryA("crash_testlib.dll");
        typedef void (*RunFn)(int, void (*)(void*), void*);
        RunFn run = library ? (RunFn)(void*)GetProcAddress(library, "TestLibRun") : nullptr;
        if (!run) return 4;
        run(7, [](void*) { WriteToNull(0); }, nullptr);
    }
    return 2;
}
