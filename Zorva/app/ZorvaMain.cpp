// The program's application object and its entry, which runs before the run-time library.
#include "Globals.h"
#include "KalmeroApp.h"
#include "ZorvaApp.h"
#include "str.h"

CZorvaApp theApp;

extern "C" int WinMainCRTStartup();

extern "C" int KalmeroEntry()
{
    KalmeroProgramCommonInit();
    SetRuntimeStart(WinMainCRTStartup);
    StrCpyN(VerzeProgramu, "3.2.11", sizeof VerzeProgramu);
    return StartApplication("Zorva", "3.2.11");
}
