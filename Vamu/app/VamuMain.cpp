// The program's application object and its entry, which runs before the run-time library.
#include "KalmeroApp.h"
#include "Vamu.h"
#include "str.h"

CVamuApp theApp;

extern "C" int WinMainCRTStartup();

extern "C" int KalmeroEntry()
{
    KalmeroProgramCommonInit();
    SetRuntimeStart(WinMainCRTStartup);
    StrCpyN(VerzeProgramuVamu, "3.2.11", sizeof VerzeProgramuVamu);
    return StartApplication("Vamu", "3.2.11");
}
