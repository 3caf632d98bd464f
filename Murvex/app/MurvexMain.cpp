// The program's application object and its entry, which runs before the run-time library.
#include "Globals.h"
#include "KalmeroApp.h"
#include "Murvex.h"
#include "Uloha.h"
#include "str.h"

CMurvexApp theApp;

extern "C" int WinMainCRTStartup();

extern "C" int VstupProgramu()
{
    KalmeroProgramCommonInit();
    SetRuntimeStart(WinMainCRTStartup);
    StrCpyN(VerzeProgramu, "2.1.8", 20);
    return StartApplication("Murvex", "2.1.8");
}
