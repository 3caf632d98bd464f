#include "CerpadloPrukaz.h"

#include <string.h>

#include "HostENB.h"

namespace {
const double StarsiFaktory[3] = {1.0, 1.2, 1.85};
const double NovejsiFaktory[3] = {0.54, 0.83, 1.0};
}  // namespace

double FaktorRegulaceCerpadla(int typRegulace, int novejsi)
{
    if (typRegulace < 0 || typRegulace > 2) return 1.0;
    return novejsi ? NovejsiFaktory[typRegulace] : StarsiFaktory[typRegulace];
}

CCerpadloPrukaz::CCerpadloPrukaz()
    : Ucel(UCEL_VYTAPENI), TypRegulace(0), Prikon(0.0), Pocet(1), DobaProvozu(168.0), FaktorRegulace(1.0), CisloZony(-1)
{
    memset(Umisteni, 0, sizeof(Umisteni));
}

CCerpadloPrukaz::CCerpadloPrukaz(const CCerpadloPrukaz& zdroj) : CHelpEnergyBase() { *this = zdroj; }

CCerpadloPrukaz& CCerpadloPrukaz::operator=(const CCerpadloPrukaz& zdroj)
{
    if (this == &zdroj) return *this;
    Ucel = zdroj.Ucel;
    TypRegulace = zdroj.TypRegulace;
    memcpy(Umisteni, zdroj.Umisteni, sizeof(Umisteni));
    Umisteni[sizeof(Umisteni) - 1] = 0;
    Prikon = zdroj.Prikon;
    Pocet = zdroj.Pocet;
    DobaProvozu = zdroj.DobaProvozu;
    FaktorRegulace = zdroj.FaktorRegulace;
    CisloZony = zdroj.CisloZony;
    return *this;
}

double CCerpadloPrukaz::DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int vv8)
{
    (void)energonositel, (void)zakazka, (void)varianta, (void)vv8;
    const double p = DejProcentoProvozu(m, ref) / 100.0;
    const double zaklad = DejHodinMesice(m) * DejPodilProvozu() * Prikon * Pocet * 0.001 * p;
    if (ref) return zaklad;
    FaktorRegulace = FaktorRegulaceCerpadla(TypRegulace, EnbDejVerziVypoctu() >= 2);
    return zaklad * FaktorRegulace;
}
