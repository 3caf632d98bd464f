// Ventilation heat transfer of a zone: natural ventilation of the share f_p of the volume,
// forced ventilation by an air-handling unit in the rest, infiltration at 50 Pa, a fixed
// further requirement, the unit's operating time and heat recovery. Air flows in m³/h, heat
// transfer in W/K; 0.33 Wh/(m³·K) is the volumetric heat capacity of air.
#include "CallStack.h"
#include "ZakazkaENB.h"
#include "ZonaENB.h"

namespace {
const double CAir = 0.33;
const double VelkaJednotka = 7500.0;   // m³/h: above it the reference recovery is 40 %
}  // namespace

double CZonaENB::ObjemProVetrani() const
{
    return VypocetVnitrnihoObjemu == 1 ? PlochaZirizuz * SvetlaVyska : VnitrniObjem;
}

double CZonaENB::PrutokN50(double e, int varianta) const
{
    return ObjemProVetrani() * (varianta ? N50V2 : N50V1) * e;
}

double CZonaENB::PrutokPrirozeny() const
{
    return ObjemProVetrani() * PodilPrirozenehoVetrani / 100.0 * VymenaVzduchu;
}

double CZonaENB::PodilNucenehoVetrani() const
{
    switch (ZpusobVetrani)
    {
    case 1: return 100.0;
    case 2: return 100.0 - PodilPrirozenehoVetrani;
    default: return 0.0;
    }
}

double CZonaENB::FaktorDobyProvozuVZT(int t) const
{
    return t != 0 ? DobaProvozuVZT / t : 0.0;
}

double CZonaENB::MernaZtrataPrirozenymVetranim(double e, int varianta)
{
    if (ZpusobVetrani == 1) return 0.0;
    CZakazkaENB* d = DejDokument();
    const int v = d != nullptr ? d->VariantaVypoctu : 0;
    const double kp = v == 0 ? 1.0 : 0.0;
    const double vfix = JinyPozadavekVetrani ? ObjemFix : 0.0;
    return CAir * (kp * PrutokN50(e, varianta) + PrutokPrirozeny() + vfix);
}

// Air flow of the unit: entered as a total, or the profile's flow per unit times the units.
double CZonaENB::MechanickyPrutok(double vmech) const
{
    return ZpusobVmech == 1 ? VmechJednotky : vmech * PocetJednotek;
}

double CZonaENB::PrutokVZT(double vmech, double e, int t, int varianta, int nzu)
{
    if (ZpusobVetrani == 0) return 0.0;
    CZakazkaENB* d = DejDokument();
    const int v = d != nullptr ? d->VariantaVypoctu : 0;
    const double fahu = FaktorDobyProvozuVZT(t);
    const double vn50 = PrutokN50(e, varianta);
    if (nzu)
    {
        if (v < 2) return (vn50 + 0.3 * ObjemProVetrani()) * fahu;
        return 0.3 * ObjemProVetrani() * fahu + vn50;
    }
    const double vtot = MechanickyPrutok(vmech);
    if (v < 2) return (vn50 + vtot) * fahu;
    return vtot * fahu;
}

double CZonaENB::PrutokVZTChlazeni(CZakazkaENB* zakazka, int varianta)
{
    if (zakazka == nullptr) zakazka = DejDokument();
    if (zakazka == nullptr || zakazka->TabulkaProfilu == nullptr || IndexProfilu < 0 || IndexProfilu >= KAPACITA_TABULKY_PROFILU)
        return 0.0;
    const ProfilUzivani& p = zakazka->TabulkaProfilu[IndexProfilu];
    const double vtot = MechanickyPrutok(p.Vmech);
    const double fahu = FaktorDobyProvozuVZT(p.tUseH);
    if (zakazka->VariantaVypoctu < 2) return (PrutokN50(zakazka->SoucinitelZatizeniVetrem, varianta) + vtot) * fahu;
    return vtot * fahu;
}

double CZonaENB::PrutokMimoProvozVZT(int t, double e, int varianta) const
{
    const double fahu = FaktorDobyProvozuVZT(t);
    return (PrutokN50(e, varianta) + ObjemProVetrani() * VymenaMimoProvozVZT * (1.0 - fahu)) * PodilNucenehoVetrani() / 100.0;
}

double CZonaENB::MernaZtrataNucenymVetranim(double vmech, double e, int t, int varianta, int nzu)
{
    if (ZpusobVetrani == 0) return 0.0;
    const double vn = PrutokVZT(vmech, e, t, varianta, nzu);
    const double vp = PrutokMimoProvozVZT(t, e, varianta);
    return CAir * (vn * (1.0 - UcinnostZZT / 100.0) + vp);
}

double CZonaENB::ReferencniUcinnostZZT(double vmech) const
{
    if (BezZZT) return 0.0;
    return MechanickyPrutok(vmech) > VelkaJednotka ? 40.0 : 60.0;
}

double CZonaENB::ReferencniMernaZtrataNucenymVetranim(int t, double e, double vmech, int nzu)
{
    if (ZpusobVetrani == 0) return 0.0;
    const double vn = PrutokVZT(vmech, e, t, 0, nzu);
    const double vp = PrutokMimoProvozVZT(t, e, 0);
    return CAir * (vn * (1.0 - ReferencniUcinnostZZT(vmech) / 100.0) + vp);
}

double CZonaENB::MernaZtrataNucenymVetranimChlazeni(CZakazkaENB* zakazka, int t, double e, int varianta)
{
    return CAir * (PrutokVZTChlazeni(zakazka, varianta) + PrutokMimoProvozVZT(t, e, varianta));
}

double CZonaENB::MernaZtrataVetranimChlazeni(CZakazkaENB* zakazka, int t, double e, int varianta, int nzu)
{
    (void)nzu;
    return MernaZtrataPrirozenymVetranim(e, varianta) + MernaZtrataNucenymVetranimChlazeni(zakazka, t, e, varianta);
}

double CZonaENB::MernaZtrataVetranim(int varianta)
{
    CZakazkaENB* d = DejDokument();
    if (ZonaVyrazena || d == nullptr || d->TabulkaProfilu == nullptr) return 0.0;
    const ProfilUzivani* p = DejProfil();
    if (JePomocna() || p == nullptr) return 0.0;
    const double e = d->SoucinitelZatizeniVetrem;
    return MernaZtrataNucenymVetranim(p->Vmech, e, p->tUseH, varianta, d->VypocetNZU) +
           MernaZtrataPrirozenymVetranim(e, varianta);
}

double CZonaENB::ReferencniMernaZtrataVetranim()
{
    CZakazkaENB* d = DejDokument();
    if (ZonaVyrazena || d == nullptr || d->TabulkaProfilu == nullptr) return 0.0;
    const ProfilUzivani* p = DejProfil();
    if (JePomocna() || p == nullptr) return 0.0;
    const double e = d->SoucinitelZatizeniVetrem;
    double h = ReferencniMernaZtrataNucenymVetranim(p->tUseH, e, p->Vmech, d->VypocetNZU);
    if (d->VariantaVypoctu >= 4) h += MernaZtrataPrirozenymVetranimV1(e);
    return h;
}
