// Delivered energy and partial classes by purpose.
#include "UcelyENB.h"

#include "HelpEnergyBase.h"
#include "HodnoceniENB.h"
#include "HostENB.h"
#include "SystemOsvetleni.h"
#include "SystemPripravyTV.h"
#include "ZakazkaENB.h"
#include "ZonaENB.h"
#include "commdef.h"

namespace {

double SoucetPodilu(CZakazkaENB& j, int varianta, int ref, int prepinac, bool chlad)
{
    if (prepinac) j.SeznamZon.NastavPrepinacReference(1);
    double s = 0.0;
    for (int i = 0; i < j.SeznamZon.Count; i++)
    {
        CZonaENB* z = j.SeznamZon.At(i);
        if (z->TypZony != TYP_ZONY_POSUZOVANA) continue;
        if (chlad && !z->ZonaChlazena) continue;
        const CSeznamZonPodilu& podily = chlad ? z->PodilyChlazeni : z->PodilyTepla;
        for (int k = 0; k < podily.Count; k++)
        {
            const CPodilNaZdroji* p = podily.Array.At(k);
            if (p == nullptr || !p->Pouzit || p->Podil < 1 || p->Zdroj < 0) continue;
            s += chlad ? z->SpotrebaPodiluChladuRok(&j.KlimaData, k, varianta, ref)
                       : z->SpotrebaPodiluTeplaRok(&j.KlimaData, k, varianta, ref);
        }
    }
    if (prepinac) j.SeznamZon.NastavPrepinacReference(0);
    return s;
}

CSystemPripravyTV* SystemTV(CZakazkaENB& j, int i) { return dynamic_cast<CSystemPripravyTV*>(j.SeznamSystemuTV.At(i)); }

}  // namespace

double SoucetSpotrebyTeplaRok(CZakazkaENB& zakazka, int varianta, int ref, int prepinac)
{
    return SoucetPodilu(zakazka, varianta, ref, prepinac, false);
}

double SoucetSpotrebyChladuRok(CZakazkaENB& zakazka, int varianta, int ref, int prepinac)
{
    return SoucetPodilu(zakazka, varianta, ref, prepinac, true);
}

double PomocnaEnergieUcelu(CZakazkaENB& j, int ucel, int varianta, int ref)
{
    return RocniPomocnaEnergie(j.SeznamCerpadel, ucel, varianta, ref) + RocniPomocnaEnergie(j.SeznamVentilatoru, ucel, varianta, ref) +
           RocniPomocnaEnergie(j.SeznamOstatnichPrvku, ucel, varianta, ref);
}

double DejDodanouEnergiiVytapeni(CZakazkaENB& j, int varianta, int ref)
{
    return PomocnaEnergieUcelu(j, UCEL_VYTAPENI, varianta, ref) + SoucetSpotrebyTeplaRok(j, varianta, ref, 0);
}

double DejDodanouEnergiiChlazeni(CZakazkaENB& j, int varianta, int ref)
{
    return PomocnaEnergieUcelu(j, UCEL_CHLAZENI, varianta, ref) + SoucetSpotrebyChladuRok(j, varianta, ref, 0);
}

double DejDodanouEnergiiTV(CZakazkaENB& j, int varianta, int ref)
{
    double q = PomocnaEnergieUcelu(j, UCEL_TEPLA_VODA, varianta, ref);
    for (int i = 0; i < j.SeznamSystemuTV.Count; i++)
    {
        CSystemPripravyTV* s = SystemTV(j, i);
        if (s == nullptr) continue;
        for (int m = 0; m < 12; m++)
            q += ref ? s->DejDodanouRef(m, j.VariantaVypoctu, EnbDejVerziVypoctu()) : s->DejCelkem(&j, m);
    }
    return q;
}

double DejDodanouEnergiiVetrani(CZakazkaENB& j, int varianta, int ref) { return PomocnaEnergieUcelu(j, UCEL_VETRANI, varianta, ref); }

double DejDodanouEnergiiVlhceni(CZakazkaENB& j, int varianta, int ref) { return PomocnaEnergieUcelu(j, UCEL_VLHKOST, varianta, ref); }

double DejEnergiiOsvetleni(CZakazkaENB& j, int ref)
{
    const int druh = j.VariantaVypoctu >= 5 ? 1 : 0;
    return ref ? SpotrebaOsvetleniZPrikonu(j.SeznamOsvetleni, druh, &j) : SpotrebaOsvetleniZProfilu(j.SeznamOsvetleni, druh, &j);
}

double DejDodanouEnergiiOsvetleni(CZakazkaENB& j, int varianta, int ref)
{
    return DejEnergiiOsvetleni(j, ref) + RocniPomocnaEnergie(j.SeznamOstatnichPrvku, UCEL_OSVETLENI, varianta, ref);
}

int DejTriduVytapeni(CZakazkaENB& j, int v) { return DejTriduUcelu(DejDodanouEnergiiVytapeni(j, v, 0), DejDodanouEnergiiVytapeni(j, v, 1)); }

int DejTriduChlazeni(CZakazkaENB& j, int v) { return DejTriduChlazeni(DejDodanouEnergiiChlazeni(j, v, 0), DejDodanouEnergiiChlazeni(j, v, 1)); }

int DejTriduTV(CZakazkaENB& j, int v) { return DejTriduUcelu(DejDodanouEnergiiTV(j, v, 0), DejDodanouEnergiiTV(j, v, 1)); }

int DejTriduVetrani(CZakazkaENB& j, int v) { return DejTriduUcelu(DejDodanouEnergiiVetrani(j, v, 0), DejDodanouEnergiiVetrani(j, v, 1)); }

int DejTriduVlhceni(CZakazkaENB& j, int v) { return DejTriduVlhceni(DejDodanouEnergiiVlhceni(j, v, 0)); }

int DejTriduOsvetleni(CZakazkaENB& j, int) { return DejTriduUcelu(DejEnergiiOsvetleni(j, 0), DejEnergiiOsvetleni(j, 1)); }
