#include "KatalogKapalin.h"

#include "KnihovnaKatalogu.h"
#include "Sorvinka.h"

HMODULE HandleKatalogKapalin = NULL;

namespace {

KnihovnaKatalogu knihovna(HandleKatalogKapalin, SORVINKA_DLL);

// The library's entry, the library loaded on first use; null after the failure was shown.
SorvinkaOtevriKatalog OtevriKatalog()
{
    return reinterpret_cast<SorvinkaOtevriKatalog>(
        knihovna.DejFunkci(SORVINKA_OTEVRI_KATALOG, "Funkce GetProcAddress-KatalogKapalin-OtevriKatalog nebyla úspěšná"));
}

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
    SorvinkaOtevriKatalog otevri = OtevriKatalog();
    // The program has no GDI set, colour record or environment record for this library.
    return otevri ? otevri(1, zaznam, nullptr, nullptr, rodic, nullptr) : 0;
}

int KatalogKapalin_Vyber(CWnd* rodic, XKapalina* zaznam)
{
    SorvinkaOtevriKatalog otevri = OtevriKatalog();
    return otevri ? otevri(0, zaznam, nullptr, nullptr, rodic, nullptr) : 0;
}
