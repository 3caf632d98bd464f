#include "KatalogTeles.h"

#include "KnihovnaKatalogu.h"
#include "Sobrak.h"

HMODULE HandleKatalogTeles = NULL;

namespace {

KnihovnaKatalogu knihovna(HandleKatalogTeles, SOBRAK_DLL);
CteniUKatalogu cteniUKatalogu = nullptr;

}  // namespace

void KatalogTeles_DejCestu(char* cesta, size_t velikost)
{
    knihovna.DejCestu(cesta, velikost);
}

void KatalogTeles_NastavCestuProTest(const char* cesta)
{
    knihovna.NastavCestuProTest(cesta);
}

int KatalogTeles_ZVD(int /*nepouzito*/, XTeleso* zaznam)
{
    SobrakDejPolozku dej = reinterpret_cast<SobrakDejPolozku>(
        knihovna.DejFunkci(SOBRAK_DEJ_POLOZKU, "Funkce GetProcAddress-KatalogTeles-DejPolozku nebyla úspěšná"));
    if (!dej) return 0;
    return dej(1, zaznam, nullptr);
}

CteniUKatalogu NastavCteniUKatalogu(CteniUKatalogu funkce)
{
    CteniUKatalogu predchozi = cteniUKatalogu;
    cteniUKatalogu = funkce;
    return predchozi;
}

int NactiTelesoZUKatalogu(XTeleso* zaznam)
{
    return cteniUKatalogu && zaznam ? cteniUKatalogu(zaznam) : 0;
}
