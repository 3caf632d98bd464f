// The program's bridge to the floor-heating engine (Pramlo.DLL in the shared folder): one
// module handle for the whole process, loaded on first need, and the exchange calls that
// hand the job's loops to the engine and take its answers back.
#pragma once

#include <windows.h>

class CUloha;

// The loaded engine, null until the first successful load. The exchange calls free it and
// clear it when an export they need is missing; a later call loads it again.
extern HMODULE hPramloDLL;

// The engine's path: the folder above the program's folder, then "\spolecne\Pramlo.DLL".
void Podlahovka_DejCestu(char* cesta, size_t velikost);
// Tests: another engine path (null or empty: the installed one); frees a loaded engine.
void Podlahovka_NastavCestuProTest(const char* cesta);

// The process-wide handle, loading the engine when it is not loaded yet; a failed load is
// reported ("Spuštění Pramlo.DLL bylo neuspěšné.") at every call and answers null.
HMODULE Podlahovka_Nacti();
// Frees the engine at the end of the program (or of a test).
void Podlahovka_Uvolni();

// Calculates every floor-heating loop of the job in the engine and, when the engine answers
// nonzero, takes its results over into the loops (output, mass flow). The job's other data
// stay as they are. Answers the engine's answer (0 also when the engine is not available).
int VypocetSmycek(CUloha* uloha);

// Opens the engine's loop design for the job with the two values (the engine's own), over the
// program's main window: the engine first gets the handles of the loaded catalogue libraries
// when it asks for them; a missing design export is reported and the engine freed.
void VypocetSmycky(CUloha* uloha, int a, int b);
// Opens the engine's loop-spacing view over the job's loops, passing the parameter on.
void ZobrazitRozteceSmycky(CUloha* uloha, int parametr);
