// Interface of the pipe catalogue library Stolvik.dll (shared folder). The programs load it
// by name and bind its exports by name; this header declares the entry points that hand a
// pipe type over without a window, once.
#pragma once

#include <windows.h>

class XTypTrubky;

// DejPolozku(not used, pipe-type record, environment record of the calling program or none),
// standard calling convention. Without a window: the pipe type named by the record's
// catalogue file name and catalogue number; fills the record (its file name given back
// unchanged) and answers 1. A type the file does not hold is reported in a warning box
// captioned "Katalog trubek" ("V souboru:\n<path>\nnebyl nalezen typ <number> <name>.") and
// answers 0; a record whose size field is not 624 is refused with "Nesprávná verze EXE nebo
// DLL " and 0; no record: 0.
typedef int(__stdcall* StolvikDejPolozku)(int nepouzito, XTypTrubky* zaznam, const void* prostredi);
// DejNazevKatalogu(text of at least 7 bytes): the text becomes "Trubky"; answers 0.
typedef int(__stdcall* StolvikDejNazevKatalogu)(char* nazev);

#define STOLVIK_DLL "Stolvik.DLL"
#define STOLVIK_DEJ_POLOZKU "DejPolozku"
#define STOLVIK_DEJ_NAZEV_KATALOGU "DejNazevKatalogu"
// The catalogue data file beside the library, and the catalogue file name of its types.
#define STOLVIK_SOUBOR "Trubky.txt"
#define STOLVIK_KATALOG "Priklady.P70"
