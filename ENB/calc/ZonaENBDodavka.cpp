// Delivered energy of a zone per heat and cooling source: the zone gathers its need, its
// efficiencies, the collector heat and the source's values, and runs the chain.
#include <math.h>

#include "KolektorPrukaz.h"
#include "ZakazkaENB.h"
#include "ZdrojePrukaz.h"
#include "ZonaENB.h"
#include "CallStack.h"
#include "commdef.h"

namespace {

double TeplotaMesice(const CSeznamRadku* klima, int m) { return klima != nullptr ? klima->DejHodnotu("T", 0, m) : NoValue; }

bool Platna(double x) { return x == x && !IsNoValue(x); }

}  // namespace

double CZonaENB::EnergieKolektoruVytapeni(int m, int cisloZdroje)
{
    CZakazkaENB* d = DejDokument();
    if (d == nullptr) return 0.0;
    double q = 0.0;
    for (int i = 0; i < d->SeznamKolektoru.Count; i++)
    {
        CKolektorPrukazBase* k = dynamic_cast<CKolektorPrukazBase*>(d->SeznamKolektoru.At(i));
        if (k != nullptr && k->CisloZdroje == cisloZdroje && k->CisloZony == CisloZony)
            q += k->DejTeploMesiceVytapeni(m, d);
    }
    return q;
}

CRetezecTepla CZonaENB::RetezecTepla(int m, double te, const CSeznamRadku* klima, int varianta, int ref,
                                     const CZdrojTeplaPrukaz& zdroj, double podil)
{
    CALL_STACK_MESSAGE("CZonaENB::RetezecTepla(%d, %d, %d, %d)", m, varianta, ref, zdroj.Cislo);
    CVstupTepla v;
    v.Potreba = PotrebaTepla(m, te, varianta, klima, ref);
    v.PodilVZT = PodilVZTVytapeni ? PodilVytapeniVZT * PodilProvozuVZT : 0.0;
    v.UcinnostSdileni = UcinnostSdileniH;
    v.UcinnostDistribuce = UcinnostDistribuceH;
    v.UcinnostSdileniVZT = UcinnostSdileniHVZT;
    v.UcinnostDistribuceVZT = UcinnostDistribuceHVZT;
    v.Kolektory = EnergieKolektoruVytapeni(m, zdroj.Cislo);
    v.ZtrataAkumulace = ZtrataAkumulaceMesice(m, DejVariantuVypoctu(), zdroj.DejDenniZtratuAkumulace(),
                                              zdroj.PodilPokrytiAkumulace, ref);
    v.PodilZdroje = podil;
    v.FaktorVstupu = zdroj.DejFaktorVstupuVytapeni();
    v.TepelneCerpadlo = zdroj.JeTepelneCerpadlo;
    v.FaktorPE = zdroj.DejFaktorPrimarniEnergie();
    v.Ref = ref;
    return SpoctiRetezecTepla(v);
}

CRetezecChladu CZonaENB::RetezecChladu(int m, double te, const CSeznamRadku* klima, int varianta, int ref,
                                       const CZdrojChladuPrukaz& zdroj, double podil)
{
    CALL_STACK_MESSAGE("CZonaENB::RetezecChladu(%d, %d, %d, %d)", m, varianta, ref, zdroj.Cislo);
    CVstupChladu v;
    v.Potreba = PotrebaChladu(m, te, varianta, klima, ref);
    v.PodilVZT = PodilVZTChlazeniVypocet ? PodilChlazeniVZT * PodilProvozuVZTChlazeni : 0.0;
    v.UcinnostSdileni = UcinnostSdileniC;
    v.UcinnostDistribuce = UcinnostDistribuceC;
    v.UcinnostSdileniVZT = UcinnostSdileniCVZT;
    v.UcinnostDistribuceVZT = UcinnostDistribuceCVZT;
    v.PodilZdroje = podil;
    v.FaktorVstupu = zdroj.DejFaktorVstupuChlazeni();
    v.Absorpcni = zdroj.JeAbsorpcni;
    v.FaktorPE = zdroj.DejFaktorPrimarniEnergie();
    v.VariantaVypoctu = DejVariantuVypoctu();
    v.Ref = ref;
    return SpoctiRetezecChladu(v);
}

double CZonaENB::SpotrebaPodiluTepla(int m, const CSeznamRadku* klima, int i, int varianta, int ref)
{
    if (i < 0 || i >= PodilyTepla.Count) return 0.0;
    const CPodilNaZdroji* p = PodilyTepla.Array.At(i);
    if (p == nullptr || !p->Pouzit || p->Podil < 1 || p->Zdroj < 0) return NoValue;
    CZakazkaENB* d = DejDokument();
    const CZdrojTeplaPrukaz* z = d != nullptr ? NajdiZdrojTepla(*d, p->Zdroj) : nullptr;
    if (z == nullptr) return 0.0;
    return RetezecTepla(m, TeplotaMesice(klima, m), klima, varianta, ref, *z, p->Podil / 100.0).Spotreba;
}

double CZonaENB::SpotrebaPodiluChladu(int m, const CSeznamRadku* klima, int i, int varianta, int ref)
{
    if (!ZonaChlazena) return 0.0;
    if (i < 0 || i >= PodilyChlazeni.Count) return 0.0;
    const CPodilNaZdroji* p = PodilyChlazeni.Array.At(i);
    if (p == nullptr || !p->Pouzit || p->Podil < 1 || p->Zdroj < 0) return NoValue;
    CZakazkaENB* d = DejDokument();
    const CZdrojChladuPrukaz* z = d != nullptr ? NajdiZdrojChladu(*d, p->Zdroj) : nullptr;
    if (z == nullptr) return 0.0;
    return RetezecChladu(m, TeplotaMesice(klima, m), klima, varianta, ref, *z, p->Podil / 100.0).Spotreba;
}

double CZonaENB::SpotrebaPodiluTeplaRok(const CSeznamRadku* klima, int i, int varianta, int ref)
{
    double s = 0.0;
    for (int m = 0; m < 12; m++)
    {
        const double q = SpotrebaPodiluTepla(m, klima, i, varianta, ref);
        if (Platna(q)) s += q;
    }
    return s;
}

double CZonaENB::SpotrebaPodiluChladuRok(const CSeznamRadku* klima, int i, int varianta, int ref)
{
    double s = 0.0;
    for (int m = 0; m < 12; m++)
    {
        const double q = SpotrebaPodiluChladu(m, klima, i, varianta, ref);
        if (Platna(q)) s += q;
    }
    return s;
}

double CZonaENB::VazenaUcinnostSdileniH() const
{
    const double x = PodilVZTVytapeni ? PodilVytapeniVZT : 0.0;
    return (1.0 - x) * UcinnostSdileniH + x * UcinnostSdileniHVZT;
}

double CZonaENB::VazenaUcinnostDistribuceH() const
{
    const double x = PodilVZTVytapeni ? PodilVytapeniVZT : 0.0;
    return (1.0 - x) * UcinnostDistribuceH + x * UcinnostDistribuceHVZT;
}
