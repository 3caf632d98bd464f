// What the bridges to the catalogue libraries in the shared folder have in common: the
// library's full path, loading it on first use (the handle is kept for the process in the
// bridge's own global, which other code reads), its entry points, and freeing it again.
#pragma once

#include <stddef.h>
#include <windows.h>

#include "afxstr.h"

// The full path of the library file `soubor` in `slozka` (a backslash put between when the
// folder has none at its end); empty when the folder is empty.
void CestaKnihovnyKatalogu(CString slozka, const char* soubor, char* cesta, size_t velikost);

// Frees a loaded library and clears its handle; a null handle stays as it is. The result of
// the release (FALSE for a null handle).
BOOL UvolniKnihovnuKatalogu(HMODULE& knihovna);

// Loads a catalogue library by its full path; every bridge loads through here.
HMODULE NactiKnihovnuKatalogu(const char* cesta);

// The loader seam: every catalogue library the bridges load and free goes through these two
// functions (LoadLibraryA and FreeLibrary unless a test puts its own, for instance to count).
struct ZavadecKnihovenKatalogu
{
    HMODULE (*Nacti)(const char* cesta);
    BOOL (*Uvolni)(HMODULE knihovna);
};
// Installs a loader (a null member: the system's function); returns the one installed before.
ZavadecKnihovenKatalogu NastavZavadecKnihovenKatalogu(const ZavadecKnihovenKatalogu& zavadec);

// A catalogue library loaded from the shared folder (or from a path tests set), whose
// failures are shown through the application's message box.
class KnihovnaKatalogu
{
public:
    // `knihovna` is the bridge's global handle; `soubor` the library's file name.
    constexpr KnihovnaKatalogu(HMODULE& knihovna, const char* soubor)
        : m_Knihovna(knihovna), m_Soubor(soubor), m_CestaProTest{}
    {
    }

    // The path tests set, else the shared folder followed by the file name; empty when
    // there is no shared folder.
    void DejCestu(char* cesta, size_t velikost) const;
    // Tests: another library path (null: the installed one); unloads a loaded library.
    void NastavCestuProTest(const char* cesta);

    // The entry point `jmeno`, the library loaded first when needed. A library that cannot
    // be loaded is reported at each call ("Spuštění\n<path>\nbylo neuspěšné."); a missing
    // entry point is reported with `textChybi` and the library freed, so that the next call
    // loads it afresh. Null in both cases.
    FARPROC DejFunkci(const char* jmeno, const char* textChybi);

private:
    HMODULE& m_Knihovna;
    const char* m_Soubor;
    char m_CestaProTest[MAX_PATH];
};
