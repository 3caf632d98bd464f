#include "SouborUlohy.h"

#include <stdlib.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "afxseams.h"
#include "afxstr.h"

namespace {

void Odmitni(const char* format, const char* soubor)
{
    if (!soubor)
        return;
    CString text;
    text.Format(format, soubor);
    AfxMessageBox(text, MB_OK);
}

} // namespace

const char* PodpisUlohy()
{
    if (RezimVykresuPud)
        return "VP032";
    if (RezimVykresu)
        return "VW032";
    return "ZV032";
}

int KontrolaHlavicky(const char* podpis, const char* soubor)
{
    CALL_STACK_MESSAGE("KontrolaHlavicky()");
    const char* p = podpis ? podpis : "";
    if (strcmp(p, "VKR20") == 0)
        return 1;
    const bool dos = strncmp(p, "ZVD", 3) == 0;
    if (RezimVykresuPud) {
        if (strncmp(p, "VP", 2) != 0) {
            Odmitni("Soubor %s není souborem pro program VKRP.", soubor);
            return 0;
        }
    } else if (RezimVykresu) {
        if (strncmp(p, "VW", 2) != 0) {
            Odmitni("Soubor %s není souborem pro program VKR.", soubor);
            return 0;
        }
    } else if (strncmp(p, "ZV", 2) != 0) {
        Odmitni("Soubor %s není souborem pro program ZORVA.", soubor);
        return 0;
    }
    // The format number: the last two characters of a DOS-era signature, the last three of
    // any other; a signature too short for its number has none.
    const size_t delka = strlen(p);
    const size_t cislic = dos ? 2 : 3;
    const int cislo = delka >= cislic ? atoi(p + delka - cislic) : 0;
    if (cislo > CISLO_FORMATU_ULOHY) {
        Odmitni("Pro načtení souboru %s je třeba vyšší verze programu ZORVA.\nKontaktujte firmu Kalmero",
                soubor);
        return 0;
    }
    return 1;
}
