// Interface of the radiator catalogue library Sobrak.dll (shared folder). The programs load
// it by name and bind its exports by name; this header declares every entry point that the
// heating model uses, once.
#pragma once

#include <windows.h>

struct XTeleso;

// DejPolozku(mode, radiator record, environment record of the calling program or none),
// standard calling convention. Without a window: the radiator named by the record's
// catalogue file (without regard to case) and its catalogue key, or, with an empty key, by
// the file and the model, type and item identifiers; fills the record and answers 1, or 0
// when the catalogue has no such radiator. The mode is not used. A record whose first field
// is not 880 is refused with 0.
typedef int(__stdcall* SobrakDejPolozku)(int rezim, XTeleso* zaznam, const void* prostredi);

#define SOBRAK_DLL "Sobrak.DLL"
#define SOBRAK_DEJ_POLOZKU "DejPolozku"
// The catalogue data file beside the library.
#define SOBRAK_SOUBOR "Telesa.txt"
