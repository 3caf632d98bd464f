// Exception guards of the common library: a call that may touch unreadable memory runs
// inside a guard and comes back with the exception code instead of ending the process.
//
//   DWORD code = 0;
//   if (!GuardedCall([&] { ... }, &code)) { /* the body raised exception `code` */ }
//
// The compiler has no structured exception handling of its own, so a vectored exception
// handler sends a fault inside a guard back to the guard's start (a jump buffer per
// guard, a chain of guards per thread). Only faults and errors are caught (codes with both
// severity bits set) and the thread-naming exception; notices that the system raises
// and handles itself (debug output, guard pages) pass untouched. Outside a guard nothing is
// caught, so an unhandled fault still reaches the process's exception filter.
#pragma once
#include <windows.h>

#include <type_traits>

struct CGuardFrame
{
    void* jump[5];             // the compiler's jump buffer
    CGuardFrame* previous;     // enclosing guard of the same thread
    void* exceptionList;       // the thread's handler chain when the guard was entered
    volatile DWORD code;       // the exception that ended the guarded body
};

// Runs body(context) inside a guard: 1 when it returned normally, 0 when an exception
// ended it (its code in *code when given).
int GuardedCallRaw(void (*body)(void*), void* context, DWORD* code);

template <class F>
int GuardedCall(F&& f, DWORD* code = nullptr)
{
    typedef typename std::remove_reference<F>::type Body;
    return GuardedCallRaw([](void* p) { (*static_cast<Body*>(p))(); }, (void*)&f, code);
}

// Copies size bytes from address to destination without ever faulting; returns the number
// of bytes copied (less than size when the memory ends being readable).
SIZE_T GuardedRead(void* destination, const void* address, SIZE_T size);

// Installs the vectored handler (done by the first guard; may be called early).
void InstallGuardHandler();
