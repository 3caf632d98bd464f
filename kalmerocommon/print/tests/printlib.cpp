// A library that prints, as the drawing library does: it receives its host's engine through
// InicializaceKPVProDLL and keeps a binding of its own.
#include <windows.h>

#include "kpvbind.h"

extern "C" {

__declspec(dllexport) void WINAPI InicializaceKPVProDLL(HMODULE engine)
{
    KPVLibraryInit(engine);
}

__declspec(dllexport) int __cdecl PrintLibStage(void)
{
    return KPVBindingStage();
}

__declspec(dllexport) HMODULE __cdecl PrintLibModule(void)
{
    return KPVModule();
}

// A document made through the library's own binding.
__declspec(dllexport) int __cdecl PrintLibMakeDocument(void)
{
    KPVDOC document = PSCreateDocument();
    if (!document) return 0;
    PSDestroyDocument(document);
    return 1;
}
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_DETACH) KPVDetach();
    return TRUE;
}
