#include "KatalogTrubek.h"

#include "KnihovnaKatalogu.h"
#include "Stolvik.h"

HMODULE HandleKatalogTrubek = NULL;

namespace {

KnihovnaKatalogu knihovna(HandleKatalogTrubek, STOLVIK_DLL);

}  // namespace

void KatalogTrubek_DejCestu(char* cesta, size_t velikost)
{
    knihovna.DejCestu(cesta, velikost);
}

void KatalogTrubek_NastavCestuProTest(const char* cesta)
{
    knihovna.NastavCestuProTest(cesta);
}

int KatalogTrubek(XTypTrubky* zaznam)
{
    StolvikDejPolozku dej = reinterpret_cast<StolvikDejPolozku>(
        knihovna.DejFunkci(STOLVIK_DEJ_POLOZKU, "Funkce GetProcAddress-KatalogTrubek-DejPolozku nebyla úspěšná"));
    if (!dej) return 0;
    // The program hands no environment record over: the library keeps its own format.
    return dej(0, zaznam, nullptr);
}
