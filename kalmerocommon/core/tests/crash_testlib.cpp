// A library of the suite as the crash tests see it: it opens its host's connector and
// pushes on the host's call stacks.
#include <windows.h>

#include "CallStack.h"
#include "KalmeroApp.h"
#include "connector.h"

KALMERO_LIBRARY_CONNECTOR();

extern "C" __declspec(dllexport) int TestLibConnected()
{
    return KalmeroLibraryConnector.IsConnected();
}

// Pushes its text and calls back into the host while the text is on the stack.
extern "C" __declspec(dllexport) void TestLibRun(int value, void (*callback)(void*), void* data)
{
    CALL_STACK_MESSAGE("TestLibRun(%d) in the test library", value);
    GetKalmeroApplication()->SetApplicationNamedBuffer(3, "testlib", "\x01\x02\xAB", 3);
    callback(data);
}
