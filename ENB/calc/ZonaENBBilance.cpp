// Monthly balance of a zone, first half: the month tables, heat transfer by transmission,
// through the ground and by ventilation, and the internal and solar gains. Energies in kWh:
// W/K × K × h × 0.001.
#include <math.h>

#include "CallStack.h"
#include "SystemOsvetleni.h"
#include "ZakazkaENB.h"
#include "ZonaENB.h"

const int TabulkaHodinMesice[12] = {744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744};
const int TabulkaDniMesice[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const int TabulkaKapacit[5] = {80, 110, 165, 260, 370};

namespace {
const char* const TextyTridHmotnosti[5] = {"velmi lehká do 200 kg/m3", "lehká do 600 kg/m3",
                                           "střední do 1000 kg/m3", "těžká do 1600 kg/m3",
                                           "velmi těžká více jak 1600 kg/m3"};
}

const char* TextTridyHmotnosti(int trida) { return trida >= 0 && trida < 5 ? TextyTridHmotnosti[trida] : nullptr; }

int PocetHodinMesice(int m) { return m >= 0 && m < 12 ? TabulkaHodinMesice[m] : 0; }

bool JeHodnotaBilance(double x) { return !isnan(x) && !IsNoValue(x); }

// ---------------------------------------------------------------------------------------
// Helpers

CReferencniZona* CZonaENB::DejReferencniZonuBilance(int varianta)
{
    if (ReferencniZony.Array.Count == 0) VytvorReferencniZonuDolvit(varianta);
    return ReferencniZony.Array.Count > 0 ? ReferencniZony.Array.At(0) : nullptr;
}

double CZonaENB::HTZony(int varianta) const
{
    if (varianta) return PlochaHranice2 * PrirazkaUem2 + HTKonstrukceV2;
    return PlochaHranice1 * PrirazkaUem1 + HTKonstrukce;
}

int CZonaENB::DejVariantuVypoctu()
{
    CZakazkaENB* d = DejDokument();
    return d != nullptr ? d->VariantaVypoctu : 0;
}

// H_V of the reference building for heating: reference forced ventilation and the natural
// ventilation of variant 1, both with the zone's profile.
double CZonaENB::HVReferencniH()
{
    CZakazkaENB* d = DejDokument();
    if (d == nullptr) return 0.0;
    const double e = d->SoucinitelZatizeniVetrem;
    const ProfilUzivani* p = DejProfil();
    const double nucene =
        p != nullptr ? ReferencniMernaZtrataNucenymVetranim(p->tUseH, e, p->Vmech, d->VypocetNZU) : 0.0;
    return nucene + MernaZtrataPrirozenymVetranimV1(e);
}

// H_V for cooling (no heat recovery) of the variant with the zone's profile; 0 without one.
double CZonaENB::HVChlazeni(int varianta)
{
    CZakazkaENB* d = DejDokument();
    const ProfilUzivani* p = DejProfil();
    if (d == nullptr || p == nullptr) return 0.0;
    return MernaZtrataVetranimChlazeni(d, p->tUseH, d->SoucinitelZatizeniVetrem, varianta, d->VypocetNZU);
}

namespace {
// W/K over the month at the temperature difference, in kWh; the no-value for an unknown
// outdoor temperature.
double Mesicne(double h, double ti, double te, int m)
{
    if (!JeHodnotaBilance(te) || !JeHodnotaBilance(h)) return NoValue;
    return h * (ti - te) * PocetHodinMesice(m) * 0.001;
}

double Soucet3(double a, double b, double c)
{
    if (!JeHodnotaBilance(a) || !JeHodnotaBilance(b) || !JeHodnotaBilance(c)) return NoValue;
    return a + b + c;
}
}  // namespace

// ---------------------------------------------------------------------------------------
// Heat transfer, heating

double CZonaENB::ZtratyProstupemH(int m, double te, int varianta, int ref)
{
    if (!ref) return Mesicne(HTZony(varianta), TeplotaVnitrni, te, m);
    CReferencniZona* r = DejReferencniZonuBilance(varianta);
    if (r == nullptr) return 0.0;
    return Mesicne(r->DejHTReferencni(varianta, DejVariantuVypoctu()), TeplotaVnitrni, te, m);
}

double CZonaENB::ZtratyZeminouH(int m, double te, int varianta, int ref)
{
    if (!ref) return Mesicne(HTZemina, TeplotaVnitrni, te, m);
    CReferencniZona* r = DejReferencniZonuBilance(varianta);
    if (r == nullptr) return 0.0;
    return Mesicne(r->DejHgReferencni(varianta, DejVariantuVypoctu()), TeplotaVnitrni, te, m);
}

double CZonaENB::ZtratyVetranimH(int m, double te, int varianta, int ref)
{
    if (!ref) return Mesicne(MernaZtrataVetranim(varianta), TeplotaVnitrni, te, m);
    if (IndexProfilu < 0) return 0.0;
    return Mesicne(HVReferencniH(), TeplotaVnitrni, te, m);
}

double CZonaENB::ZtratyCelkemH(int m, double te, int varianta, int ref)
{
    const double q = Soucet3(ZtratyProstupemH(m, te, varianta, ref), ZtratyZeminouH(m, te, varianta, ref),
                             ZtratyVetranimH(m, te, varianta, ref));
    if (!JeHodnotaBilance(q)) return NoValue;
    return q < 0.0 ? 0.0 : q;
}

// ---------------------------------------------------------------------------------------
// Heat transfer, cooling

double CZonaENB::ZtratyProstupemC(int m, double te, int varianta, int ref)
{
    if (!ref) return Mesicne(HTZony(varianta), TeplotaChlazeni, te, m);
    CReferencniZona* r = DejReferencniZonuBilance(varianta);
    if (r == nullptr) return 0.0;
    return Mesicne(r->DejHTReferencni(varianta, DejVariantuVypoctu()), TeplotaChlazeni, te, m);
}

double CZonaENB::ZtratyZeminouC(int m, double te, int varianta, int ref)
{
    if (!ref) return Mesicne(HTZemina, TeplotaChlazeni, te, m);
    CReferencniZona* r = DejReferencniZonuBilance(varianta);
    if (r == nullptr) return 0.0;
    return Mesicne(r->DejHgReferencni(varianta, DejVariantuVypoctu()), TeplotaChlazeni, te, m);
}

double CZonaENB::ZtratyVetranimC(int m, double te, int varianta, int ref)
{
    if (IndexProfilu < 0) return 0.0;
    const int vv = DejVariantuVypoctu();
    double hv;
    if (!ref)
        hv = vv < 3 ? MernaZtrataVetranim(varianta) : HVChlazeni(varianta);
    else if (vv < 3)
        hv = HVReferencniH();
    else
    {
        // The natural ventilation of variant 1 comes on top of the cooling H_V (which holds the
        // natural ventilation of the variant already).
        CZakazkaENB* d = DejDokument();
        const double e = d != nullptr ? d->SoucinitelZatizeniVetrem : 0.0;
        hv = MernaZtrataPrirozenymVetranimV1(e) + HVChlazeni(varianta);
    }
    return Mesicne(hv, TeplotaChlazeni, te, m);
}

double CZonaENB::ZtratyCelkemC(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    (void)klima;
    return Soucet3(ZtratyProstupemC(m, te, varianta, ref), ZtratyZeminouC(m, te, varianta, ref),
                   ZtratyVetranimC(m, te, varianta, ref));
}

double CZonaENB::ZtratyCelkemCRok(const CSeznamRadku* klima, int varianta, int ref)
{
    double s = 0.0;
    for (int m = 0; m < 12; m++)
    {
        const double te = klima != nullptr ? klima->DejHodnotu("T", 0, m) : NoValue;
        const double q = ZtratyCelkemC(m, te, varianta, klima, ref);
        if (JeHodnotaBilance(q) && q > 0.0) s += q;
    }
    return s;
}

// ---------------------------------------------------------------------------------------
// Gains

double CZonaENB::ZiskyOsoby(int m)
{
    const ProfilUzivani* p = DejProfil();
    if (p == nullptr) return 0.0;
    const double qocc = DejVariantuVypoctu() == 0 && IndexProfilu == 0 ? 3.0 : p->qOcc;
    return p->fOcc * qocc * PlochaZirizuz * PocetHodinMesice(m) * 0.001;
}

double CZonaENB::ZiskySpotrebice(int m)
{
    const ProfilUzivani* p = DejProfil();
    if (p == nullptr) return 0.0;
    return p->qApp * p->fApp * PlochaZirizuz * PocetHodinMesice(m) * 0.001;
}

double CZonaENB::ZiskyJine(int m) { return JinyZiskPodil * JinyZisk * PlochaZirizuz * PocetHodinMesice(m) * 0.001; }

double CZonaENB::ZiskyOsvetleni(int m, int ref)
{
    CZakazkaENB* d = DejDokument();
    if (d == nullptr) return 0.0;
    const int prehodit = d->VariantaVypoctu > 4;
    double s = 0.0;
    for (int i = 0; i < d->SeznamOsvetleni.Count; i++)
    {
        const CSystemOsvetleni* o = dynamic_cast<const CSystemOsvetleni*>(d->SeznamOsvetleni.At(i));
        if (o == nullptr || o->CisloZony != CisloZony) continue;
        s += ref ? o->DejZiskyZPrikonu(m, prehodit, d) : o->DejZiskyZProfilu(m, prehodit, d);
    }
    return s;
}

namespace {
// Solar gains of the openings of a zone: kind 0 heating, 1 cooling.
double SolarniZisky(CSeznamKonstrukciZonENB& konstrukce, int m, const CSeznamRadku* klima, int varianta, int ref,
                    int chlazeni)
{
    if (klima == nullptr) return 0.0;
    double s = 0.0;
    for (int i = 0; i < konstrukce.Array.Count; i++)
    {
        const CBaseKonstrukceENB* e = konstrukce.Array.At(i);
        if (e == nullptr || e->DejTyp() != TYP_PRUSVITNA_VYPLN) continue;
        const int o = e->DejSvetovouStranu();
        if (o < 0 || o > 8) continue;
        const double I = klima->DejHodnotu(TextOrientace(o), e->DejSklon(), m);
        if (!JeHodnotaBilance(I)) continue;
        if (!chlazeni)
        {
            if (ref)
                s += varianta ? e->DejSolarniZiskHRefV2(I) : e->DejSolarniZiskHRefV1(I);
            else
                s += varianta ? e->DejSolarniZiskHV2(I) : e->DejSolarniZiskHV1(I);
        }
        else if (ref)
            s += varianta ? e->DejSolarniZiskCRefV2(I) : e->DejSolarniZiskCRefV1(I);
        else
            s += varianta ? e->DejSolarniZiskCV2(I) : e->DejSolarniZiskCV1(I);
    }
    return s;
}
}  // namespace

double CZonaENB::ZiskySlunceH(int m, const CSeznamRadku* klima, int varianta, int ref)
{
    return SolarniZisky(Konstrukce, m, klima, varianta, ref, 0);
}

double CZonaENB::ZiskySlunceC(int m, const CSeznamRadku* klima, int varianta, int ref)
{
    return SolarniZisky(Konstrukce, m, klima, varianta, ref, 1);
}

double CZonaENB::ZiskyCelkemH(int m, const CSeznamRadku* klima, int varianta, int ref)
{
    double q = ZiskyOsoby(m) + ZiskySpotrebice(m) + ZiskyOsvetleni(m, ref) + ZiskySlunceH(m, klima, varianta, ref);
    if (!JinyZiskJenChlazeni) q += ZiskyJine(m);
    return q;
}

double CZonaENB::ZiskyCelkemC(int m, const CSeznamRadku* klima, int varianta, int ref)
{
    return ZiskyOsoby(m) + ZiskySpotrebice(m) + ZiskyJine(m) + ZiskyOsvetleni(m, ref) +
           ZiskySlunceC(m, klima, varianta, ref);
}

double CZonaENB::ZiskyCelkemCRok(const CSeznamRadku* klima, int varianta, int ref)
{
    double s = 0.0;
    for (int m = 0; m < 12; m++) s += ZiskyCelkemC(m, klima, varianta, ref);
    return s;
}
