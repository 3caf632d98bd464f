#include "VentilatorPrukaz.h"

#include <string.h>

namespace {
const double PsfpReferencni = 1750.0;   // W·s/m³
}

CVentilatorPrukaz::CVentilatorPrukaz()
    : Prirazeni(UCEL_VYTAPENI), TypVentilatoru(0), Psfp(0.0), Prutok(0.0), PocetKusu(1), DobaProvozu(168.0), fpctl(1.0),
      Zona(-1), PrutokKopie(0.0), ZadaniPrutoku(0), ZadanPrikon(1), PokrytiVetrani(0.0)
{
    memset(Umisteni, 0, sizeof(Umisteni));
}

CVentilatorPrukaz::CVentilatorPrukaz(const CVentilatorPrukaz& zdroj) : CHelpEnergyBase() { *this = zdroj; }

CVentilatorPrukaz& CVentilatorPrukaz::operator=(const CVentilatorPrukaz& zdroj)
{
    if (this == &zdroj) return *this;
    Prirazeni = zdroj.Prirazeni;
    TypVentilatoru = zdroj.TypVentilatoru;
    memcpy(Umisteni, zdroj.Umisteni, sizeof(Umisteni));
    Umisteni[sizeof(Umisteni) - 1] = 0;
    Psfp = zdroj.Psfp;
    Prutok = zdroj.Prutok;
    PocetKusu = zdroj.PocetKusu;
    DobaProvozu = zdroj.DobaProvozu;
    fpctl = zdroj.fpctl;
    Zona = zdroj.Zona;
    PrutokKopie = zdroj.PrutokKopie;
    ZadaniPrutoku = zdroj.ZadaniPrutoku;
    ZadanPrikon = zdroj.ZadanPrikon;
    PokrytiVetrani = zdroj.PokrytiVetrani;
    return *this;
}

double CVentilatorPrukaz::DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref,
                                           int vv8)
{
    (void)energonositel, (void)zakazka, (void)varianta, (void)vv8;
    const double p = DejProcentoProvozu(m, ref) / 100.0;
    const double zaklad = DejHodinMesice(m) * DejPodilProvozu() * Prutok * PocetKusu * p;
    if (ref) return zaklad * PsfpReferencni * 0.001;
    return zaklad * Psfp * fpctl * 0.001;
}
