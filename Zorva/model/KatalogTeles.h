// The program's bridges to the radiator catalogues: the maker's radiator catalogue library
// (Sobrak.DLL in the shared folder, loaded on first use and kept for the process) and the
// user-defined consumer catalogue.
#pragma once

#include <windows.h>

struct XTeleso;

// Asks the library, without a window (its mode 1), for the radiator named by the record
// (catalogue file and catalogue key, or file and identifiers) and lets it fill the record;
// the library's answer, non-zero when found. The first argument is not used. A library that
// cannot be loaded is reported at each call ("Spuštění\n<path>\nbylo neuspěšné."), a library
// without its entry point once per load (it is then unloaded); both answer 0.
int KatalogTeles_ZVD(int nepouzito, XTeleso* zaznam);

// The loaded library (null until the first successful load).
extern HMODULE HandleKatalogTeles;

// The library's path: the folder above the program's folder, then "Spolecne\Sobrak.DLL".
void KatalogTeles_DejCestu(char* cesta, size_t velikost);
// Tests: another library path (null: the installed one); unloads a loaded library.
void KatalogTeles_NastavCestuProTest(const char* cesta);

// The user-defined consumer catalogue ("U_katalog.M70") is read by the catalogue dialogs;
// they install their reader here. It fills the record for the record's model, type and item
// identifiers and answers 1, or 0 when the catalogue has no such item. Without a reader every
// item counts as not found.
typedef int (*CteniUKatalogu)(XTeleso* zaznam);
CteniUKatalogu NastavCteniUKatalogu(CteniUKatalogu funkce);  // answers the previous one
int NactiTelesoZUKatalogu(XTeleso* zaznam);
