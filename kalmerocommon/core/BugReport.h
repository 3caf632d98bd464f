// Unhandled exceptions and bug reports: the process's exception filter, the one sequence
// that handles a fault (the error monitor first, then all other threads stopped, a text
// report, exit code 1), the bug-report thread, the report writer and the record of the
// modules the process has loaded during its life.
#pragma once
#include <windows.h>

#include "array.h"

struct CBugReportRequest
{
    HANDLE StopEvent;
    HANDLE RequestEvent;
    HANDLE AnswerEvent;
    EXCEPTION_POINTERS* Exception;
    int Result;
    DWORD FaultingThread;
    const char* Path;
    HANDLE Thread;
    DWORD ThreadId;
};
extern CBugReportRequest BugReportRequest;

LONG WINAPI TopLevelExceptionFilter(EXCEPTION_POINTERS* exception);
void HandleException(EXCEPTION_POINTERS* exception) __attribute__((noreturn));
unsigned __stdcall ThreadBugReportF(void* request);

typedef void (*BugReportLineWriter)(void* data, const char* text, int indent);
void WriteBugReport(EXCEPTION_POINTERS* exception, DWORD faultingThread, BugReportLineWriter writer, void* data);
void WriteBugReportLine(HANDLE file, const char* text, int indent);

int PreventSetUnhandledExceptionFilter();
int PreventSetUnhandledExceptionFilterAux();
// Installs the filter and keeps the one it replaces (unless that is ours already).
void SetUnhandledExceptionFilterOnce(LPTOP_LEVEL_EXCEPTION_FILTER filter);
void RestorePreviousExceptionFilter();

void SetThreadName(const char* name);

// The bug-report thread with its three events (started by the first call stack).
void StartBugReportThread();
void StopBugReportThread();

// Module records.
void RecordLoadedModules();
struct CModuleInfo
{
    char* Name;
    DWORD Base;
    DWORD Size;
};
class CBugReportTimerWnd
{
public:
    static void CALLBACK TimerProc(HWND window, UINT message, UINT_PTR timer, DWORD time);
};
enum { BUG_REPORT_TIMER_ID = 12666, BUG_REPORT_TIMER_MS = 15000 };
// The module snapshot timer of the main thread (program start-up and end).
void StartBugReportTimer();
void StopBugReportTimer();
// Number of module lines recorded so far (tests).
int RecordedModuleLineCount();

// Where the faulting thread waits for the bug-report thread, and the monitor's answer
// wait; tests shorten nothing here, they only read the results.
extern char BugReportPath[MAX_PATH];
