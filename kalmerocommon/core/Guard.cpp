#include "Guard.h"

#include <string.h>

namespace {

DWORD g_GuardSlot = TLS_OUT_OF_INDEXES;
PVOID g_Handler = nullptr;
volatile LONG g_InstallLock = 0;

const DWORD ThreadNamingException = 0x406D1388;

void* ReadExceptionList()
{
    void* list;
    __asm__ volatile("movl %%fs:0, %0" : "=r"(list));
    return list;
}

void WriteExceptionList(void* list)
{
    __asm__ volatile("movl %0, %%fs:0" : : "r"(list) : "memory");
}

// Where a faulting thread continues: on its own stack, below the faulting frame. Leaves
// the innermost guard and jumps back into GuardedCallRaw.
__attribute__((noinline, noreturn)) void GuardResume()
{
    CGuardFrame* frame = static_cast<CGuardFrame*>(TlsGetValue(g_GuardSlot));
    TlsSetValue(g_GuardSlot, frame->previous);
    // Handler records registered by code inside the body lie on the stack we leave.
    WriteExceptionList(frame->exceptionList);
    __builtin_longjmp(frame->jump, 1);
}

LONG CALLBACK GuardHandler(EXCEPTION_POINTERS* info)
{
    if (g_GuardSlot == TLS_OUT_OF_INDEXES) return EXCEPTION_CONTINUE_SEARCH;
    DWORD code = info->ExceptionRecord->ExceptionCode;
    bool error = (code & 0xC0000000u) == 0xC0000000u;
    if (!error && code != ThreadNamingException) return EXCEPTION_CONTINUE_SEARCH;
    DWORD lastError = GetLastError();
    CGuardFrame* frame = static_cast<CGuardFrame*>(TlsGetValue(g_GuardSlot));
    SetLastError(lastError);
    if (!frame) return EXCEPTION_CONTINUE_SEARCH;
    frame->code = code;
    CONTEXT* context = info->ContextRecord;
    // Continue in GuardResume with a stack pointer safely below the faulting frame (a
    // stack overflow leaves little room, so not far below either).
    DWORD esp = (context->Esp - 64) & ~15u;
    context->Esp = esp - 4;  // as if GuardResume had been called
    context->Eip = (DWORD)(void*)&GuardResume;
    return EXCEPTION_CONTINUE_EXECUTION;
}

}  // namespace

void InstallGuardHandler()
{
    if (g_Handler) return;
    while (InterlockedExchange(&g_InstallLock, 1) != 0) Sleep(0);
    if (!g_Handler)
    {
        if (g_GuardSlot == TLS_OUT_OF_INDEXES) g_GuardSlot = TlsAlloc();
        g_Handler = AddVectoredExceptionHandler(1, GuardHandler);
    }
    InterlockedExchange(&g_InstallLock, 0);
}

__attribute__((noinline)) int GuardedCallRaw(void (*body)(void*), void* context, DWORD* code)
{
    InstallGuardHandler();
    if (g_GuardSlot == TLS_OUT_OF_INDEXES || !g_Handler)
    {
        body(context);
        return 1;
    }
    CGuardFrame frame;
    frame.code = 0;
    DWORD lastError = GetLastError();
    frame.previous = static_cast<CGuardFrame*>(TlsGetValue(g_GuardSlot));
    frame.exceptionList = ReadExceptionList();
    SetLastError(lastError);
    if (__builtin_setjmp(frame.jump) == 0)
    {
        TlsSetValue(g_GuardSlot, &frame);
        body(context);
        TlsSetValue(g_GuardSlot, frame.previous);
        return 1;
    }
    if (code) *code = frame.code;
    return 0;
}

SIZE_T GuardedRead(void* destination, const void* address, SIZE_T size)
{
    // Page by page: only committed pages that may be read are touched, and the copy itself
    // runs in a guard for what the page information does not tell (a page freed meanwhile).
    const BYTE* from = static_cast<const BYTE*>(address);
    BYTE* to = static_cast<BYTE*>(destination);
    SIZE_T done = 0;
    while (done < size)
    {
        MEMORY_BASIC_INFORMATION info;
        if (!VirtualQuery(from + done, &info, sizeof(info)) || info.State != MEM_COMMIT) break;
        DWORD p = info.Protect & 0xFF;
        bool readable = p == PAGE_READONLY || p == PAGE_READWRITE || p == PAGE_WRITECOPY || p == PAGE_EXECUTE_READ ||
                        p == PAGE_EXECUTE_READWRITE || p == PAGE_EXECUTE_WRITECOPY;
        if (!readable || (info.Protect & PAGE_GUARD)) break;
        SIZE_T inRegion = (const BYTE*)info.BaseAddress + info.RegionSize - (from + done);
        SIZE_T piece = size - done < inRegion ? size - done : inRegion;
        const BYTE* src = from + done;
        BYTE* dst = to + done;
        if (!GuardedCall([&] {
                for (SIZE_T i = 0; i < piece; ++i) dst[i] = ((const volatile BYTE*)src)[i];
            }))
            break;
        done += piece;
    }
    return done;
}
