// Entry point of Skevor.dll. The library is an extension module of the host's class
// library: including the module header registers it with the class library for as long
// as it is loaded, so that its resources are found after the host's.
#include <windows.h>

#include "afxmodule.h"
#include "tracehook.h"

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        SkevorTraceNames("Skevor", "Dll");
    return TRUE;
}
