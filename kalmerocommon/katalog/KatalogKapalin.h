// The program's bridge to the fluid catalogue library (Sorvinka.DLL in the shared folder):
// loaded on first use and kept for the process.
#pragma once

#include <windows.h>

class CWnd;
struct XKapalina;

// Asks the library, without a window (its mode 1), for the fluid named by the record (code,
// catalogue file, item number) and lets it fill the record; the library's answer, non-zero
// when found. A library that cannot be loaded is reported at each call ("Spuštění\n<path>
// \nbylo neuspěšné."), a library without its entry point once per load (it is then
// unloaded); both answer 0.
int KatalogKapalin_DejPolozku(XKapalina* zaznam, CWnd* rodic);

// Opens the library's choice of a fluid (its mode 0) over the parent window; the chosen
// fluid is written into the record and the answer is 1; 0 when the user cancels or the
// library cannot be reached (reported as above).
int KatalogKapalin_Vyber(CWnd* rodic, XKapalina* zaznam);

// The loaded library (null until the first successful load).
extern HMODULE HandleKatalogKapalin;

// The library's path: the folder above the program's folder, then "Spolecne\Sorvinka.DLL".
void KatalogKapalin_DejCestu(char* cesta, size_t velikost);
// Tests: another library path (null: the installed one); unloads a loaded library.
void KatalogKapalin_NastavCestuProTest(const char* cesta);
