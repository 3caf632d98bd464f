#include "KatalogKapalin.h"

#include "KnihovnaKatalogu.h"
#include "Sorvinka.h"

HMODULE HandleKatalogKapalin = NULL;

namespace {

KnihovnaKatalogu knihovna(HandleKatalogKapalin, SORVINKA_DLL);

}  // namespace

void KatalogKapalin_DejCestu(char* cesta, size_t velikost)
{
    knihovna.DejCestu(cesta, velikost);
}

void KatalogKapalin_NastavCestuProTest(const char* cesta)
{
    knihovna.NastavCestuProTest(cesta);
}

int KatalogKapalin_DejPolozku(XKapalina* zaznam, CWnd* rodic)
{
    SorvinkaOtevriKatalog otevri = reinterpret_cast<SorvinkaOtevriKatalog>(
        knihovna.DejFunkci(SORVINKA_OTEVRI_KATALOG, "Funkce GetProcAddress-KatalogKapalin-OtevriKatalog nebyla úspěšná"));
    if (!otevri) return 0;
    // The program has no GDI set, colour record or environment record for this library.
    return otevri(1, zaznam, nullptr, nullptr, rodic, nullptr);
}
