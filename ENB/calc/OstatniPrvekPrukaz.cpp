#include "OstatniPrvekPrukaz.h"

#include <string.h>

COstatniPrvekPrukaz::COstatniPrvekPrukaz()
    : Prirazeni(UCEL_VYTAPENI), Prikon(0.0), PocetKusu(1), DobaProvozu(168.0), Zona(-1)
{
    memset(Umisteni, 0, sizeof(Umisteni));
}

COstatniPrvekPrukaz::COstatniPrvekPrukaz(const COstatniPrvekPrukaz& zdroj) : CHelpEnergyBase() { *this = zdroj; }

COstatniPrvekPrukaz& COstatniPrvekPrukaz::operator=(const COstatniPrvekPrukaz& zdroj)
{
    if (this == &zdroj) return *this;
    Prirazeni = zdroj.Prirazeni;
    memcpy(Umisteni, zdroj.Umisteni, sizeof(Umisteni));
    Umisteni[sizeof(Umisteni) - 1] = 0;
    Prikon = zdroj.Prikon;
    PocetKusu = zdroj.PocetKusu;
    DobaProvozu = zdroj.DobaProvozu;
    Zona = zdroj.Zona;
    return *this;
}

double COstatniPrvekPrukaz::DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref,
                                             int vv8)
{
    (void)energonositel, (void)zakazka, (void)varianta, (void)vv8;
    const double p = DejProcentoProvozu(m, ref) / 100.0;
    return DejHodinMesice(m) * DejPodilProvozu() * Prikon * PocetKusu * 0.001 * p;
}
