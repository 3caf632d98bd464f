// Entry point of Skevor.dll. The library is an extension module of the host's class
// library: including the module header registers it with the class library for as long
// as it is loaded, so that its resources are found after the host's.
#include <windows.h>

#include "afxmodule.h"
#include "trace.h"

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        // The trace viewer shows the library's messages under its own name; the thread that
        // loads it is the one the library's trace client knows.
        TraceClient.SetProcessName("Skevor");
        TraceClient.SetThreadName("Dll");
    }
    return TRUE;
}
