// Call stacks: every function of the suite's own code (but the smallest) begins with
//
//   CALL_STACK_MESSAGE("CFoo::Bar(%d, %s)", index, name);
//
// which formats a short text onto the current thread's stack of texts and removes it when
// the function leaves. The stacks of all threads go into the bug report of an unhandled
// exception, and a push or pop is where other threads stop while a report is written.
//
// One CCallStack exists per thread that runs the suite's code: the main thread's is built
// at start-up, every other thread builds one as a local object of its thread function
// before any other call. A library loaded into a program uses its host's stacks through
// the thread-local slot that the connector publishes.
#pragma once
#include <windows.h>
#include <stdarg.h>

#include "array.h"

class CCallStackAbstract
{
public:
    virtual void Push(const char* format, va_list arguments) = 0;
    virtual void Pop() = 0;
};

enum
{
    CALL_STACK_BUFFER_SIZE = 5000,
    CALL_STACK_MAX_TEXT = 500,            // characters of one record's text
    CALL_STACK_MAX_RECORD = CALL_STACK_MAX_TEXT + 3
};

class CCallStack : public CCallStackAbstract
{
public:
    explicit CCallStack(int reporting = 0);
    // Virtual only for the list type's sake; the interface itself has no destructor.
    virtual ~CCallStack();

    void Push(const char* format, va_list arguments) override;
    void Pop() override;

    // The report's walk over the records, oldest first.
    void ResetReadPosition() { ReadPosition = Buffer; }
    const char* NextRecord();

    // Writes the report file of an exception (the bug-report thread or the faulting thread).
    static int CreateBugReportFile(EXCEPTION_POINTERS* exception, DWORD threadId, const char* path);

    DWORD ThreadID;
    HANDLE ThreadHandle;
    char Buffer[CALL_STACK_BUFFER_SIZE];
    char* Top;
    int SkippedCount;
    char* ReadPosition;
    BOOL First;
    volatile BOOL Reporting;

    CCallStack(const CCallStack&) = delete;
    CCallStack& operator=(const CCallStack&) = delete;

private:
    void WaitWhileStopped();
};

// The local object of CALL_STACK_MESSAGE: pushes in its constructor, pops in its destructor,
// and leaves the thread's last-error value as the function's own calls set it.
class CCallStackMessage
{
public:
    CCallStackMessage(const char* format, ...) __attribute__((format(printf, 2, 3)));
    ~CCallStackMessage();
};

#define CALL_STACK_MESSAGE_CAT2__(a, b) a##b
#define CALL_STACK_MESSAGE_CAT__(a, b) CALL_STACK_MESSAGE_CAT2__(a, b)
#define CALL_STACK_MESSAGE(...) CCallStackMessage CALL_STACK_MESSAGE_CAT__(callStackMessage__, __LINE__)(__VA_ARGS__)

// Process-wide state of the call stacks.
// The thread-local slot whose value is each thread's stack (TLS_OUT_OF_INDEXES until the
// first stack, or in a library until the connector has been opened).
extern DWORD CallStackTlsIndex;
// All stacks of the process; built in the ordered start-up before the main thread's stack.
extern TIndirectArray<CCallStack>* CallStackList;
// While set, every thread without the reporting flag stops at its next push or pop.
extern volatile LONG CallStackStopFlag;
// Number of call-stack objects and the current thread's stack (or null).
CCallStack* GetCurrentCallStack();

// A library's build: use the host's stacks through the given slot.
void UseHostCallStackSlot(DWORD slot);

// The call-stack group of the ordered start-up: the list and the main thread's stack.
void InitCallStackGroup();
void DoneCallStackGroup();

// Clears the benchmark flag so that the next first stack skips the speed benchmark (tests).
void CallStackSkipBenchmark();
