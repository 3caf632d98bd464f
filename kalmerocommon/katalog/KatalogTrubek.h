// The program's bridge to the pipe catalogue library (Stolvik.DLL in the shared folder):
// loaded on first use and kept for the process.
#pragma once

#include <windows.h>

class XTypTrubky;

// Asks the library, without a window, for the pipe type named by the record (catalogue file
// name and catalogue number) and lets it fill the record; the library's answer, non-zero when
// filled. A library that cannot be loaded is reported at each call ("Spuštění\n<path>\nbylo
// neuspěšné."), a library without its entry point once per load ("Funkce GetProcAddress-
// KatalogTrubek-DejPolozku nebyla úspěšná"; it is then unloaded); both answer 0.
int KatalogTrubek(XTypTrubky* zaznam);

// The loaded library (null until the first successful load).
extern HMODULE HandleKatalogTrubek;

// The library's path: the shared folder, then "Stolvik.DLL".
void KatalogTrubek_DejCestu(char* cesta, size_t velikost);
// Tests: another library path (null: the installed one); unloads a loaded library.
void KatalogTrubek_NastavCestuProTest(const char* cesta);
