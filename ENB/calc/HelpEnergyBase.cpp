// The record base, the carriers and the share of a month an auxiliary element runs.
#include "HelpEnergyBase.h"

#include "HostENB.h"
#include "ZakazkaENB.h"
#include "ZonaENB.h"

namespace {

struct Energonositel
{
    const char* Nazev;
    const char* DlouhyNazev;
    double Faktor;
};

const Energonositel Energonositele[POCET_ENERGONOSITELU] = {
    {"Zemní plyn", "Zemní plyn", 1.1},
    {"Černé uhlí", "Černé uhlí", 1.1},
    {"Hnědé uhlí", "Hnědé uhlí", 1.1},
    {"Propan-butan/LPG", "Propan-butan/LPG", 1.2},
    {"LTO", "Topný olej", 1.2},
    {"Elektřina ze sítě", "Elektřina", 3.0},
    {"Dřevěné pelety", "Dřevěné peletky", 0.2},
    {"Kusové dřevo", "Kusové dřevo, dřevní štěpka", 0.1},
    {"CZT s více jak 80% OZE", "Soustava zásobování tepelnou energií (dálkové teplo), podíl OZE nad 80%", 0.1},
    {"CZT s 50-80% OZE", "Soustava zásobování tepelnou energií (dálkové teplo), podíl OZE nad 50% do 80%", 0.3},
    {"CZT do 50% OZE", "Soustava zásobování tepelnou energií (dálkové teplo), podíl OZE do 50% včetně", 1.0},
    {"Ostatní", "Jiná paliva nebo jiný typ zásobování, uveďte: ", 1.2},
    {"Teplo - SC", "Teplo - SC", 0.0},
    {"Energie okolí", "Energie okolí", 0.0},
    {"Elektřina z PV", "Elektřina z PV", 0.0},
    {"Elektřina z CHP", "Elektřina z CHP", 1.1},
};

bool PlatnyEnergonositel(int e) { return e >= 0 && e < POCET_ENERGONOSITELU; }

}  // namespace

const char* NazevEnergonositele(int e) { return PlatnyEnergonositel(e) ? Energonositele[e].Nazev : nullptr; }

const char* DlouhyNazevEnergonositele(int e)
{
    return PlatnyEnergonositel(e) ? Energonositele[e].DlouhyNazev : nullptr;
}

double FaktorEnergonositele(int e) { return PlatnyEnergonositel(e) ? Energonositele[e].Faktor : 0.0; }

int HodinMesice(int m) { return PocetHodinMesice(m); }

double ProcentoProvozuPrvku(int ucel, int cisloZony, int m, int ref)
{
    if (cisloZony < 0 || (ucel != UCEL_VYTAPENI && ucel != UCEL_CHLAZENI)) return 100.0;
    CZakazkaENB* d = EnbDejZakazku();
    if (d == nullptr || d->VariantaVypoctu == 0) return 100.0;
    CZonaENB* z = d->SeznamZon.DejZonu(cisloZony);
    if (z == nullptr) return 100.0;
    const double te = d->KlimaData.DejHodnotu("T", 0, m);
    const double f = ucel == UCEL_VYTAPENI ? z->PodilMesiceH(m, te, 0, &d->KlimaData, ref)
                                           : z->PodilMesiceC(m, te, 0, &d->KlimaData, ref);
    // A zone that cannot tell its fraction leaves the element running the whole month.
    if (!JeHodnotaBilance(f)) return 100.0;
    return 100.0 * f;
}

double RocniPomocnaEnergie(const TIndirectArray<CRoot>& seznam, int ucel, int varianta, int ref)
{
    double suma = 0.0;
    for (int i = 0; i < seznam.Count; i++)
    {
        CHelpEnergyBase* r = dynamic_cast<CHelpEnergyBase*>(seznam.At(i));
        if (r == nullptr || r->DejUcel() != ucel) continue;
        for (int m = 0; m < 12; m++) suma += r->DejEnergiiMesice(ENERGONOSITEL_ELEKTRINA, m, nullptr, varianta, ref, 1);
    }
    return suma;
}
