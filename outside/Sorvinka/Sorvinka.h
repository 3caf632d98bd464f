// Interface of the fluid catalogue library Sorvinka.dll (shared folder). The programs load
// it by name and bind its exports by name; this header declares every entry point once.
#pragma once

#include <windows.h>

class CWnd;
struct XKapalina;

// OtevriKatalog(mode, fluid record, ten GDI values, colour record, parent window,
// environment record of the calling program), standard calling convention.
//   mode 1: look the fluid up without a window: by the record's item number (and, when
//           given, its code), else by its code; fills the record and answers 1, or 0 when
//           the catalogue has no such fluid.
//   mode 0: the choice of a fluid in a plain list window; the chosen fluid is handed back
//           in the record (answer 1); cancelled: 0. Never used by tests.
// The record's first field must be 96; another size is refused with 0.
typedef int(__stdcall* SorvinkaOtevriKatalog)(int rezim, XKapalina* zaznam, const int* gdi, void* barvy,
                                               CWnd* rodic, const void* prostredi);

#define SORVINKA_DLL "Sorvinka.DLL"
#define SORVINKA_OTEVRI_KATALOG "OtevriKatalog"
// The catalogue data file beside the library.
#define SORVINKA_SOUBOR "Kapaliny.txt"
