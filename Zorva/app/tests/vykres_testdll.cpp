// A drawing library for the tests: answers the version question, takes the print engine and
// notes every call of its start and end of drawing support, and its unloading, in the file
// the variable ZORVA_VYKRES_ZAPIS names. The variable ZORVA_VYKRES_VERZE "0" makes it answer
// the version question with 0.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

void Zapis(const char* text)
{
    char soubor[MAX_PATH] = "";
    if (GetEnvironmentVariableA("ZORVA_VYKRES_ZAPIS", soubor, sizeof soubor) == 0)
        return;
    FILE* f = fopen(soubor, "ab");
    if (!f)
        return;
    fputs(text, f);
    fputs("\n", f);
    fclose(f);
}

}  // namespace

extern "C" __declspec(dllexport) int DejVerziDll(int dotaz, char* verze)
{
    char hodnota[8] = "";
    if (GetEnvironmentVariableA("ZORVA_VYKRES_VERZE", hodnota, sizeof hodnota) && strcmp(hodnota, "0") == 0)
        return 0;
    if (dotaz != 46)
        return 0;
    strcpy(verze, "4.5.6");
    return 1;
}

extern "C" __declspec(dllexport) void WINAPI InicializaceKPVProDLL(HMODULE engine)
{
    Zapis(engine ? "KPV" : "KPV 0");
}

extern "C" __declspec(dllexport) int StartGDIPlus(int start)
{
    Zapis(start ? "StartGDIPlus(1)" : "StartGDIPlus(0)");
    return 1;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_DETACH)
        Zapis("uvolneni");
    return TRUE;
}
