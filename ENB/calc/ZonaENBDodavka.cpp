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

CRetezecTepla CZonaENB::RetezecTeplaHodnot(int m, double te, const CSeznamRadku* klima, int varianta, int ref,
                                           int cisloZdroje, double podil, double ztrataDen, double podilAkumulace,
                                           double faktorVstupu, int tepelneCerpadlo, double faktorPE)
{
    CVstupTepla v;
    v.Potreba = PotrebaTepla(m, te, varianta, klima, ref);
    v.PodilVZT = PodilVZTVytapeni ? PodilVytapeniVZT * PodilProvozuVZT : 0.0;
    v.UcinnostSdileni = UcinnostSdileniH;
    v.UcinnostDistribuce = UcinnostDistribuceH;
    v.UcinnostSdileniVZT = UcinnostSdileniHVZT;
    v.UcinnostDistribuceVZT = UcinnostDistribuceHVZT;
    v.Kolektory = EnergieKolektoruVytapeni(m, cisloZdroje);
    v.ZtrataAkumulace = ZtrataAkumulaceMesice(m, DejVariantuVypoctu(), ztrataDen, podilAkumulace, ref);
    v.PodilZdroje = podil;
    v.FaktorVstupu = faktorVstupu;
    v.TepelneCerpadlo = tepelneCerpadlo;
    v.FaktorPE = faktorPE;
    v.Ref = ref;
    return SpoctiRetezecTepla(v);
}

CRetezecTepla CZonaENB::RetezecTepla(int m, double te, const CSeznamRadku* klima, int varianta, int ref,
                                     const CZdrojTeplaPrukaz& zdroj, double podil)
{
    CALL_STACK_MESSAGE("CZonaENB::RetezecTepla(%d, %d, %d, %d)", m, varianta, ref, zdroj.Cislo);
    return RetezecTeplaHodnot(m, te, klima, varianta, ref, zdroj.Cislo, podil, zdroj.DejDenniZtratuAkumulace(),
                              zdroj.PodilPokrytiAkumulace, zdroj.DejFaktorVstupuVytapeni(), zdroj.JeTepelneCerpadlo,
                              zdroj.DejFaktorPrimarniEnergie());
}

CRetezecChladu CZonaENB::RetezecChladuHodnot(int m, double te, const CSeznamRadku* klima, int varianta, int ref,
                                             double podil, int absorpcni, double faktorVstupu, double faktorPE)
{
    CVstupChladu v;
    v.Potreba = PotrebaChladu(m, te, varianta, klima, ref);
    v.PodilVZT = PodilVZTChlazeniVypocet ? PodilChlazeniVZT * PodilProvozuVZTChlazeni : 0.0;
    v.UcinnostSdileni = UcinnostSdileniC;
    v.UcinnostDistribuce = UcinnostDistribuceC;
    v.UcinnostSdileniVZT = UcinnostSdileniCVZT;
    v.UcinnostDistribuceVZT = UcinnostDistribuceCVZT;
    v.PodilZdroje = podil;
    v.FaktorVstupu = faktorVstupu;
    v.Absorpcni = absorpcni;
    v.FaktorPE = faktorPE;
    v.VariantaVypoctu = DejVariantuVypoctu();
    v.Ref = ref;
    return SpoctiRetezecChladu(v);
}

CRetezecChladu CZonaENB::RetezecChladu(int m, double te, const CSeznamRadku* klima, int varianta, int ref,
                                       const CZdrojChladuPrukaz& zdroj, double podil)
{
    CALL_STACK_MESSAGE("CZonaENB::RetezecChladu(%d, %d, %d, %d)", m, varianta, ref, zdroj.Cislo);
    return RetezecChladuHodnot(m, te, klima, varianta, ref, podil, zdroj.JeAbsorpcni, zdroj.DejFaktorVstupuChlazeni(),
                               zdroj.DejFaktorPrimarniEnergie());
}

// ---------------------------------------------------------------------------------------
// The chain step by step. Values a step does not depend on are passed neutral (k 1, f_p 1).

double CZonaENB::EnergieOtopnaSoustava(int m, double te, const CSeznamRadku* klima, int varianta, int ref)
{
    return RetezecTeplaHodnot(m, te, klima, varianta, ref, -1, 1.0, 0.0, 0.0, 1.0, 0, 1.0).Soustava;
}

double CZonaENB::EnergieVZTVytapeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref)
{
    return RetezecTeplaHodnot(m, te, klima, varianta, ref, -1, 1.0, 0.0, 0.0, 1.0, 0, 1.0).VZT;
}

double CZonaENB::ZtrataAkumulace(int m, double, const CSeznamRadku*, int, int ref, double ztrataDen, double podilAkumulace)
{
    return ZtrataAkumulaceMesice(m, DejVariantuVypoctu(), ztrataDen, podilAkumulace, ref);
}

double CZonaENB::EnergieZdrojeVytapeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref,
                                       int cisloZdroje, double podil, double ztrataDen, double podilAkumulace)
{
    return RetezecTeplaHodnot(m, te, klima, varianta, ref, cisloZdroje, podil, ztrataDen, podilAkumulace, 1.0, 0, 1.0).Zdroj;
}

double CZonaENB::SpotrebaZdrojeVytapeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref,
                                        int cisloZdroje, double podil, double ztrataDen, double podilAkumulace,
                                        double faktorVstupu)
{
    return RetezecTeplaHodnot(m, te, klima, varianta, ref, cisloZdroje, podil, ztrataDen, podilAkumulace, faktorVstupu,
                              0, 1.0)
        .Palivo;
}

double CZonaENB::OkolniEnergieKolektory(int m, double te, const CSeznamRadku* klima, int varianta, int ref,
                                        int cisloZdroje, double ztrataDen, double podilAkumulace)
{
    return RetezecTeplaHodnot(m, te, klima, varianta, ref, cisloZdroje, 1.0, ztrataDen, podilAkumulace, 1.0, 0, 1.0)
        .OkoliSC;
}

double CZonaENB::OkolniEnergieTCVytapeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref,
                                         int tepelneCerpadlo, int cisloZdroje, double podil, double ztrataDen,
                                         double podilAkumulace, double faktorVstupu)
{
    return RetezecTeplaHodnot(m, te, klima, varianta, ref, cisloZdroje, podil, ztrataDen, podilAkumulace, faktorVstupu,
                              tepelneCerpadlo, 1.0)
        .OkoliTC;
}

double CZonaENB::SpotrebaVytapeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref,
                                  int tepelneCerpadlo, int cisloZdroje, double podil, double ztrataDen,
                                  double podilAkumulace, double faktorVstupu)
{
    return RetezecTeplaHodnot(m, te, klima, varianta, ref, cisloZdroje, podil, ztrataDen, podilAkumulace, faktorVstupu,
                              tepelneCerpadlo, 1.0)
        .Spotreba;
}

double CZonaENB::NeobnovitelnaEnergieVytapeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref,
                                              int cisloZdroje, double podil, double ztrataDen, double podilAkumulace,
                                              double faktorVstupu, double faktorPE)
{
    return RetezecTeplaHodnot(m, te, klima, varianta, ref, cisloZdroje, podil, ztrataDen, podilAkumulace, faktorVstupu,
                              0, faktorPE)
        .NePrE;
}

double CZonaENB::EnergieChladiciSoustava(int m, double te, const CSeznamRadku* klima, int varianta, int ref)
{
    return RetezecChladuHodnot(m, te, klima, varianta, ref, 1.0, 0, 1.0, 1.0).Soustava;
}

double CZonaENB::EnergieVZTChlazeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref)
{
    return RetezecChladuHodnot(m, te, klima, varianta, ref, 1.0, 0, 1.0, 1.0).VZT;
}

double CZonaENB::EnergieZdrojeChlazeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref, double podil)
{
    return RetezecChladuHodnot(m, te, klima, varianta, ref, podil, 0, 1.0, 1.0).Zdroj;
}

double CZonaENB::SpotrebaZdrojeChlazeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref,
                                        double podil, int absorpcni, double faktorVstupu)
{
    return RetezecChladuHodnot(m, te, klima, varianta, ref, podil, absorpcni, faktorVstupu, 1.0).Palivo;
}

// Ambient energy is taken only by a compressor source; the chain itself counts it for a
// source that is not an absorption one.
double CZonaENB::OkolniEnergieTCChlazeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref,
                                         int kompresor, double podil, int absorpcni, double faktorVstupu)
{
    if (!kompresor) return 0.0;
    return RetezecChladuHodnot(m, te, klima, varianta, ref, podil, absorpcni, faktorVstupu, 1.0).OkoliTC;
}

double CZonaENB::SpotrebaChlazeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref, double podil,
                                  int absorpcni, double faktorVstupu)
{
    return RetezecChladuHodnot(m, te, klima, varianta, ref, podil, absorpcni, faktorVstupu, 1.0).Spotreba;
}

double CZonaENB::NeobnovitelnaEnergieChlazeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref,
                                              double podil, int absorpcni, double faktorVstupu, double faktorPE)
{
    return RetezecChladuHodnot(m, te, klima, varianta, ref, podil, absorpcni, faktorVstupu, faktorPE).NePrE;
}

namespace {
// The twelve months of a monthly operation, each with its own outdoor temperature.
template <class F>
double Rocne(const CSeznamRadku* klima, F mesic)
{
    double s = 0.0;
    for (int m = 0; m < 12; m++) s += mesic(m, TeplotaMesice(klima, m));
    return s;
}
}  // namespace

double CZonaENB::EnergieKolektoruVytapeniRok(const CSeznamRadku* klima, int cisloZdroje)
{
    return Rocne(klima, [&](int m, double) { return EnergieKolektoruVytapeni(m, cisloZdroje); });
}

double CZonaENB::EnergieZdrojeVytapeniRok(const CSeznamRadku* klima, int varianta, int ref, int cisloZdroje,
                                          double podil, double ztrataDen, double podilAkumulace)
{
    return Rocne(klima, [&](int m, double te) {
        return EnergieZdrojeVytapeni(m, te, klima, varianta, ref, cisloZdroje, podil, ztrataDen, podilAkumulace);
    });
}

double CZonaENB::SpotrebaZdrojeVytapeniRok(const CSeznamRadku* klima, int varianta, int ref, int cisloZdroje,
                                           double podil, double ztrataDen, double podilAkumulace, double faktorVstupu)
{
    return Rocne(klima, [&](int m, double te) {
        return SpotrebaZdrojeVytapeni(m, te, klima, varianta, ref, cisloZdroje, podil, ztrataDen, podilAkumulace,
                                      faktorVstupu);
    });
}

double CZonaENB::OkolniEnergieKolektoryRok(const CSeznamRadku* klima, int varianta, int ref, int cisloZdroje,
                                           double ztrataDen, double podilAkumulace)
{
    return Rocne(klima, [&](int m, double te) {
        return OkolniEnergieKolektory(m, te, klima, varianta, ref, cisloZdroje, ztrataDen, podilAkumulace);
    });
}

double CZonaENB::OkolniEnergieTCVytapeniRok(const CSeznamRadku* klima, int varianta, int ref, int tepelneCerpadlo,
                                            int cisloZdroje, double podil, double ztrataDen, double podilAkumulace,
                                            double faktorVstupu)
{
    return Rocne(klima, [&](int m, double te) {
        return OkolniEnergieTCVytapeni(m, te, klima, varianta, ref, tepelneCerpadlo, cisloZdroje, podil, ztrataDen,
                                       podilAkumulace, faktorVstupu);
    });
}

double CZonaENB::SpotrebaVytapeniRok(const CSeznamRadku* klima, int varianta, int ref, int tepelneCerpadlo,
                                     int cisloZdroje, double podil, double ztrataDen, double podilAkumulace,
                                     double faktorVstupu)
{
    return Rocne(klima, [&](int m, double te) {
        return SpotrebaVytapeni(m, te, klima, varianta, ref, tepelneCerpadlo, cisloZdroje, podil, ztrataDen,
                                podilAkumulace, faktorVstupu);
    });
}

double CZonaENB::NeobnovitelnaEnergieVytapeniRok(const CSeznamRadku* klima, int varianta, int ref, int cisloZdroje,
                                                 double podil, double ztrataDen, double podilAkumulace,
                                                 double faktorVstupu, double faktorPE)
{
    return Rocne(klima, [&](int m, double te) {
        return NeobnovitelnaEnergieVytapeni(m, te, klima, varianta, ref, cisloZdroje, podil, ztrataDen, podilAkumulace,
                                            faktorVstupu, faktorPE);
    });
}

double CZonaENB::EnergieZdrojeChlazeniRok(const CSeznamRadku* klima, int varianta, int ref, double podil)
{
    return Rocne(klima, [&](int m, double te) { return EnergieZdrojeChlazeni(m, te, klima, varianta, ref, podil); });
}

double CZonaENB::SpotrebaZdrojeChlazeniRok(const CSeznamRadku* klima, int varianta, int ref, double podil,
                                           int absorpcni, double faktorVstupu)
{
    return Rocne(klima, [&](int m, double te) {
        return SpotrebaZdrojeChlazeni(m, te, klima, varianta, ref, podil, absorpcni, faktorVstupu);
    });
}

double CZonaENB::OkolniEnergieTCChlazeniRok(const CSeznamRadku* klima, int varianta, int ref, int kompresor,
                                            double podil, int absorpcni, double faktorVstupu)
{
    return Rocne(klima, [&](int m, double te) {
        return OkolniEnergieTCChlazeni(m, te, klima, varianta, ref, kompresor, podil, absorpcni, faktorVstupu);
    });
}

double CZonaENB::SpotrebaChlazeniRok(const CSeznamRadku* klima, int varianta, int ref, double podil, int absorpcni,
                                     double faktorVstupu)
{
    return Rocne(klima, [&](int m, double te) {
        return SpotrebaChlazeni(m, te, klima, varianta, ref, podil, absorpcni, faktorVstupu);
    });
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
