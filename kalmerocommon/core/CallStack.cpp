#include "CallStack.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "BugReport.h"
#include "Guard.h"
#include "str.h"
#include "trace.h"

DWORD CallStackTlsIndex = TLS_OUT_OF_INDEXES;
TIndirectArray<CCallStack>* CallStackList = nullptr;
volatile LONG CallStackStopFlag = 0;

namespace {

CRITICAL_SECTION g_ListLock;
bool g_ListLockCreated = false;
bool g_Benchmark = true;

void BenchmarkCallStkTestFunction(int i, const char* text)
{
    CALL_STACK_MESSAGE("BenchmarkCallStkTestFunction(%d, %s)", i, text);
}

void RunBenchmark()
{
    HANDLE thread = GetCurrentThread();
    SetThreadPriority(thread, THREAD_PRIORITY_TIME_CRITICAL);
    LARGE_INTEGER frequency, start, now;
    if (QueryPerformanceFrequency(&frequency) && frequency.QuadPart > 0)
    {
        QueryPerformanceCounter(&start);
        LONGLONG limit = frequency.QuadPart / 10;  // 100 ms
        LONGLONG batches = 0;
        do
        {
            for (int i = 0; i < 1000; ++i) BenchmarkCallStkTestFunction(i, "this is just speed measurement");
            ++batches;
            QueryPerformanceCounter(&now);
        } while (now.QuadPart - start.QuadPart < limit);
        LONGLONG elapsedMs = (now.QuadPart - start.QuadPart) * 1000 / frequency.QuadPart;
        if (elapsedMs <= 0) elapsedMs = 1;
        LONGLONG rate = batches * 1000 * 100 / elapsedMs;
        TRACE_INFO("CCallStack::CCallStack(): Speed Benchmark: " << (long long)rate << " calls in " << 100 << "ms");
    }
    SetThreadPriority(thread, THREAD_PRIORITY_NORMAL);
}

}  // namespace

CCallStack* GetCurrentCallStack()
{
    if (CallStackTlsIndex == TLS_OUT_OF_INDEXES) return nullptr;
    DWORD lastError = GetLastError();
    CCallStack* stack = static_cast<CCallStack*>(TlsGetValue(CallStackTlsIndex));
    SetLastError(lastError);
    return stack;
}

void UseHostCallStackSlot(DWORD slot)
{
    CallStackTlsIndex = slot;
}

void CallStackSkipBenchmark()
{
    g_Benchmark = false;
}

CCallStack::CCallStack(int reporting)
{
    Reporting = reporting;
    First = FALSE;
    if (CallStackTlsIndex == TLS_OUT_OF_INDEXES)
    {
        CallStackTlsIndex = TlsAlloc();
        First = TRUE;
    }
    TlsSetValue(CallStackTlsIndex, this);
    if (!g_ListLockCreated)
    {
        InitializeCriticalSection(&g_ListLock);
        g_ListLockCreated = true;
    }
    ThreadID = GetCurrentThreadId();
    ThreadHandle = nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &ThreadHandle, 0, FALSE,
                         DUPLICATE_SAME_ACCESS))
    {
        ThreadHandle = nullptr;
        TRACE_ERROR("DuplicateHandle failed.");
    }
    EnterCriticalSection(&g_ListLock);
    if (CallStackList) CallStackList->Add(this);
    LeaveCriticalSection(&g_ListLock);

    Top = Buffer;
    ReadPosition = Buffer;
    Buffer[0] = 0;
    SkippedCount = 0;

    if (First)
    {
        StartBugReportThread();
        SetUnhandledExceptionFilterOnce(TopLevelExceptionFilter);
        PreventSetUnhandledExceptionFilter();
    }
    if (g_Benchmark)
    {
        g_Benchmark = false;
        RunBenchmark();
    }
}

CCallStack::~CCallStack()
{
    if (g_ListLockCreated)
    {
        EnterCriticalSection(&g_ListLock);
        bool found = false;
        if (CallStackList)
        {
            for (int i = 0; i < CallStackList->Count; ++i)
                if (CallStackList->At(i) == this)
                {
                    CallStackList->Detach(i);
                    found = true;
                    break;
                }
        }
        LeaveCriticalSection(&g_ListLock);
        if (!found) TRACE_ERROR("This should never happen.");
    }
    if (ThreadHandle) CloseHandle(ThreadHandle);
    ThreadHandle = nullptr;
    if (CallStackTlsIndex != TLS_OUT_OF_INDEXES && TlsGetValue(CallStackTlsIndex) == this)
        TlsSetValue(CallStackTlsIndex, nullptr);
    if (First)
    {
        RestorePreviousExceptionFilter();
        StopBugReportThread();
        if (g_ListLockCreated)
        {
            DeleteCriticalSection(&g_ListLock);
            g_ListLockCreated = false;
        }
        TlsFree(CallStackTlsIndex);
        CallStackTlsIndex = TLS_OUT_OF_INDEXES;
    }
}

void CCallStack::WaitWhileStopped()
{
    while (!Reporting && CallStackStopFlag) Sleep(1000);
}

void CCallStack::Push(const char* format, va_list arguments)
{
    WaitWhileStopped();
    if (Buffer + CALL_STACK_BUFFER_SIZE - Top <= CALL_STACK_MAX_RECORD)
    {
        ++SkippedCount;
        return;
    }
    char* text = Top;
    int length = -1;
    DWORD code = 0;
    const char* prefix = nullptr;
    if (!GuardedCall([&] { length = vsnprintf(text, CALL_STACK_MAX_TEXT + 1, format, arguments); }, &code))
        prefix = "exception in: ";
    else if (length < 0 || length > CALL_STACK_MAX_TEXT)
        prefix = "vsprintf error in: ";
    if (prefix)
    {
        int prefixLength = StrLen(prefix);
        memcpy(text, prefix, prefixLength);
        // The format itself is readable: it is the caller's literal.
        StrCpyN(text + prefixLength, format ? format : "", CALL_STACK_MAX_TEXT + 1 - prefixLength);
    }
    length = StrLen(text);
    unsigned short stored = static_cast<unsigned short>(length);
    memcpy(text + length + 1, &stored, sizeof(stored));
    Top = text + length + 3;
    *Top = 0;
}

void CCallStack::Pop()
{
    WaitWhileStopped();
    if (SkippedCount > 0)
    {
        --SkippedCount;
        return;
    }
    if (Top > Buffer)
    {
        unsigned short length;
        memcpy(&length, Top - 2, sizeof(length));
        Top -= length + 3;
        *Top = 0;
        return;
    }
    TRACE_ERROR("Incorrect call to CCallStack::Pop()!");
}

const char* CCallStack::NextRecord()
{
    if (ReadPosition < Buffer || ReadPosition >= Top) return nullptr;
    const char* text = ReadPosition;
    ReadPosition += StrLen(text) + 3;
    return text;
}

CCallStackMessage::CCallStackMessage(const char* format, ...)
{
    DWORD lastError = GetLastError();
    CCallStackAbstract* stack =
        CallStackTlsIndex == TLS_OUT_OF_INDEXES ? nullptr : static_cast<CCallStackAbstract*>(TlsGetValue(CallStackTlsIndex));
    if (stack)
    {
        va_list arguments;
        va_start(arguments, format);
        stack->Push(format, arguments);
        va_end(arguments);
    }
    else
    {
        TRACE_ERROR("Invalid use of CALL_STACK_MESSAGE: call-stack object was not defined in this thread. Format=\""
                    << (format ? format : "") << "\"");
    }
    SetLastError(lastError);
}

CCallStackMessage::~CCallStackMessage()
{
    DWORD lastError = GetLastError();
    CCallStackAbstract* stack =
        CallStackTlsIndex == TLS_OUT_OF_INDEXES ? nullptr : static_cast<CCallStackAbstract*>(TlsGetValue(CallStackTlsIndex));
    if (stack)
        stack->Pop();
    else
        TRACE_ERROR("Invalid use of CALL_STACK_MESSAGE: call-stack object was not defined in this thread.");
    SetLastError(lastError);
}

namespace {
// The call-stack group's objects: built in place, so that their order is the group's, and
// destroyed at exit in reverse order.
alignas(TIndirectArray<CCallStack>) char g_ListStorage[sizeof(TIndirectArray<CCallStack>)];
alignas(CCallStack) char g_MainStackStorage[sizeof(CCallStack)];
CCallStack* g_MainStack = nullptr;
}  // namespace

void InitCallStackGroup()
{
    if (CallStackList) return;
    CallStackList = new (g_ListStorage) TIndirectArray<CCallStack>(10, 10, 0);
    g_MainStack = new (g_MainStackStorage) CCallStack(0);
}

void DoneCallStackGroup()
{
    if (g_MainStack)
    {
        g_MainStack->~CCallStack();
        g_MainStack = nullptr;
    }
    if (CallStackList)
    {
        TIndirectArray<CCallStack>* list = CallStackList;
        CallStackList = nullptr;
        list->~TIndirectArray<CCallStack>();
    }
}
