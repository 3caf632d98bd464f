// Monthly balance of a zone, second half: gain/loss ratios, time constant and utilisation
// factors (monthly method of ČSN EN ISO 13790), the share of each month in the heating and
// cooling season, the reduction for intermittent operation, and the needs with their annual
// sums.
#include <math.h>

#include "CallStack.h"
#include "ZakazkaENB.h"
#include "ZonaENB.h"

namespace {
const double Tau0 = 15.0;       // h
const double KapacitaRef = 165.0;
const double MezAH = 30.0;
const double MezAC = 10.0;

double TeplotaMesice(const CSeznamRadku* klima, int m)
{
    return klima != nullptr ? klima->DejHodnotu("T", 0, m) : NoValue;
}

int Predchozi(int m) { return (m + 11) % 12; }
int Nasledujici(int m) { return (m + 1) % 12; }

double Prumer(double a, double b)
{
    if (!JeHodnotaBilance(a) || !JeHodnotaBilance(b)) return NoValue;
    return (a + b) / 2.0;
}

double Mensi(double a, double b)
{
    if (!JeHodnotaBilance(a) || !JeHodnotaBilance(b)) return NoValue;
    return a < b ? a : b;
}

double Vetsi(double a, double b)
{
    if (!JeHodnotaBilance(a) || !JeHodnotaBilance(b)) return NoValue;
    return a > b ? a : b;
}

double Prevracena(double g)
{
    if (!JeHodnotaBilance(g) || g == 0.0) return NoValue;
    return 1.0 / g;
}

double ParametrA(double tau)
{
    if (!JeHodnotaBilance(tau)) return NoValue;
    return 1.0 + tau / Tau0;
}

double MezniPomer(double a)
{
    if (!JeHodnotaBilance(a) || a == 0.0) return NoValue;
    return (a + 1.0) / a;
}

double CasovaKonstanta(double kapacita, double plocha, double h)
{
    if (!JeHodnotaBilance(h) || h == 0.0) return NoValue;
    return kapacita * plocha / h;
}

double ZapocitatMesic(double f, int variantaVypoctu)
{
    if (!JeHodnotaBilance(f)) return NoValue;
    return variantaVypoctu > 0 && f == 0.0 ? 0.0 : 1.0;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Pure formulas

double UcinnostZiskuH(double a, double g)
{
    if (!JeHodnotaBilance(a) || a > MezAH) return 0.0;
    if (!JeHodnotaBilance(g)) return 0.0;
    if (g == 1.0) return a / (a + 1.0);
    if (g < 0.0) return 1.0 / g;
    if (g == 0.0) return 1.0;
    // (1 − γ^a) / (1 − γ^(a+1)); above 1 divided through by γ^a, so that no power overflows.
    double citatel, jmenovatel;
    if (g < 1.0)
    {
        citatel = 1.0 - pow(g, a);
        jmenovatel = 1.0 - pow(g, a + 1.0);
    }
    else
    {
        const double r = pow(1.0 / g, a);
        citatel = r - 1.0;
        jmenovatel = r - g;
    }
    return jmenovatel == 0.0 ? 0.0 : citatel / jmenovatel;
}

double UcinnostZtratC(double a, double g)
{
    if (!JeHodnotaBilance(a) || a > MezAC) return 0.0;
    if (!JeHodnotaBilance(g)) return 0.0;
    if (g == 1.0) return a / (a + 1.0);
    if (g <= 0.0) return 1.0;
    // (1 − γ^−a) / (1 − γ^−(a+1)); below 1 multiplied through by γ^(a+1).
    double citatel, jmenovatel;
    if (g > 1.0)
    {
        citatel = 1.0 - pow(1.0 / g, a);
        jmenovatel = 1.0 - pow(1.0 / g, a + 1.0);
    }
    else
    {
        const double r = pow(g, a + 1.0);
        citatel = r - g;
        jmenovatel = r - 1.0;
    }
    return jmenovatel == 0.0 ? 0.0 : citatel / jmenovatel;
}

double PodilMesiceSezony(double mez, double zacatek, double konec, double pomer)
{
    if (!JeHodnotaBilance(mez) || !JeHodnotaBilance(zacatek) || !JeHodnotaBilance(konec) || !JeHodnotaBilance(pomer))
        return NoValue;
    const double mn = zacatek < konec ? zacatek : konec;
    const double mx = zacatek < konec ? konec : zacatek;
    if (mx < mez) return 1.0;
    if (mn > mez) return 0.0;
    if (pomer > mez)
    {
        const double d = pomer - mn;
        return d == 0.0 ? NoValue : 0.5 * (mez - mn) / d;
    }
    const double d = mx - pomer;
    return d == 0.0 ? NoValue : 0.5 + 0.5 * (mez - pomer) / d;
}

double RedukcePrerusovanehoProvozu(double tau, double g, double podil)
{
    if (!JeHodnotaBilance(tau) || tau == 0.0 || !JeHodnotaBilance(g)) return NoValue;
    double a = 1.0 - (45.0 / tau) * g * (1.0 - podil);
    if (a < podil) a = podil;
    if (a > 1.0) a = 1.0;
    return a;
}

// ---------------------------------------------------------------------------------------
// Ratios and dynamics

double CZonaENB::PomerZiskuH(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    const double ht = ZtratyCelkemH(m, te, varianta, ref);
    if (!JeHodnotaBilance(ht)) return NoValue;
    if (ht == 0.0) return 0.0;
    return ZiskyCelkemH(m, klima, varianta, ref) / ht;
}

double CZonaENB::PomerZiskuC(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    const double ht = ZtratyCelkemC(m, te, varianta, klima, ref);
    if (!JeHodnotaBilance(ht)) return NoValue;
    if (ht == 0.0) return 1.0;
    return ZiskyCelkemC(m, klima, varianta, ref) / ht;
}

double CZonaENB::CasovaKonstantaH(int m, double te, int varianta, int ref)
{
    (void)m, (void)te;
    const int vv = DejVariantuVypoctu();
    if (!ref)
    {
        if (TridaHmotnosti < 0 || TridaHmotnosti > 4) return NoValue;
        const double hg = varianta ? HTZeminaV2 : HTZemina;
        const double h = (HTZony(varianta) + hg + MernaZtrataVetranim(varianta)) * 3.6;
        return CasovaKonstanta(TabulkaKapacit[TridaHmotnosti], PlochaZirizuz, h);
    }
    CReferencniZona* r = DejReferencniZonuBilance(varianta);
    if (r == nullptr) return NoValue;
    const double hv = vv < 3 ? MernaZtrataVetranim(varianta) : ReferencniMernaZtrataVetranim();
    const double h = (r->DejHTReferencni(varianta, vv) + r->DejHgReferencni(varianta, vv) + hv) * 3.6;
    return CasovaKonstanta(KapacitaRef, PlochaZirizuz, h);
}

double CZonaENB::CasovaKonstantaC(int m, double te, int varianta, int ref)
{
    (void)m, (void)te;
    if (IndexProfilu < 0) return NoValue;
    const int vv = DejVariantuVypoctu();
    const double hv = vv < 3 ? MernaZtrataVetranim(varianta) : HVChlazeni(varianta);
    if (!ref)
    {
        if (TridaHmotnosti < 0 || TridaHmotnosti > 4) return NoValue;
        const double hg = varianta ? HTZeminaV2 : HTZemina;
        const double h = (HTZony(varianta) + hg + hv) * 3.6;
        return CasovaKonstanta(TabulkaKapacit[TridaHmotnosti], PlochaZirizuz, h);
    }
    CReferencniZona* r = DejReferencniZonuBilance(varianta);
    if (r == nullptr) return NoValue;
    const double h = (r->DejHTReferencni(varianta, vv) + r->DejHgReferencni(varianta, vv) + hv) * 3.6;
    return CasovaKonstanta(KapacitaRef, PlochaZirizuz, h);
}

double CZonaENB::ParametrAH(int m, double te, int varianta, int ref)
{
    return ParametrA(CasovaKonstantaH(m, te, varianta, ref));
}

double CZonaENB::ParametrAC(int m, double te, int varianta, int ref)
{
    return ParametrA(CasovaKonstantaC(m, te, varianta, ref));
}

double CZonaENB::ZiskyUcinnostH(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    const double a = ParametrAH(m, te, varianta, ref);
    if (!JeHodnotaBilance(a) || a > MezAH) return 0.0;
    // Without control of the emission system the gains do not lower the evaluated need.
    if (!ref && BezRegulaceOS == 1) return 0.0;
    return UcinnostZiskuH(a, PomerZiskuH(m, te, varianta, klima, ref));
}

double CZonaENB::ZtratyUcinnostC(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    const double a = ParametrAC(m, te, varianta, ref);
    if (!JeHodnotaBilance(a) || a > MezAC) return 0.0;
    return UcinnostZtratC(a, PomerZiskuC(m, te, varianta, klima, ref));
}

double CZonaENB::PotrebaTeplaTrvala(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    const double ht = ZtratyCelkemH(m, te, varianta, ref);
    if (!JeHodnotaBilance(ht)) return NoValue;
    const double q = ht - ZiskyUcinnostH(m, te, varianta, klima, ref) * ZiskyCelkemH(m, klima, varianta, ref);
    return q < 0.0 ? 0.0 : q;
}

double CZonaENB::PotrebaChladuTrvala(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    const double ht = ZtratyCelkemC(m, te, varianta, klima, ref);
    if (!JeHodnotaBilance(ht)) return NoValue;
    const double q = ZiskyCelkemC(m, klima, varianta, ref) - ZtratyUcinnostC(m, te, varianta, klima, ref) * ht;
    return q < 0.0 ? 0.0 : q;
}

double CZonaENB::PotrebaTeplaTrvalaRok(const CSeznamRadku* klima, int varianta, int ref)
{
    double s = 0.0;
    for (int m = 0; m < 12; m++)
    {
        const double q = PotrebaTeplaTrvala(m, TeplotaMesice(klima, m), varianta, klima, ref);
        if (JeHodnotaBilance(q)) s += q;
    }
    return s;
}

double CZonaENB::PotrebaChladuTrvalaRok(const CSeznamRadku* klima, int varianta, int ref)
{
    double s = 0.0;
    for (int m = 0; m < 12; m++)
    {
        const double q = PotrebaChladuTrvala(m, TeplotaMesice(klima, m), varianta, klima, ref);
        if (JeHodnotaBilance(q)) s += q;
    }
    return s;
}

// ---------------------------------------------------------------------------------------
// Heating season: the gain/loss ratio at the month's start and end (means with the
// neighbouring months, December before January and January after December) against the
// limit ratio.

double CZonaENB::PomerZiskuHMesice(int m, int varianta, const CSeznamRadku* klima, int ref)
{
    return PomerZiskuH(m, TeplotaMesice(klima, m), varianta, klima, ref);
}

double CZonaENB::MezniPomerH(int m, double te, int varianta, int ref)
{
    return MezniPomer(ParametrAH(m, te, varianta, ref));
}

double CZonaENB::PomerZiskuHZacatek(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    return Prumer(PomerZiskuHMesice(Predchozi(m), varianta, klima, ref), PomerZiskuH(m, te, varianta, klima, ref));
}

double CZonaENB::PomerZiskuHKonec(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    return Prumer(PomerZiskuH(m, te, varianta, klima, ref), PomerZiskuHMesice(Nasledujici(m), varianta, klima, ref));
}

double CZonaENB::PomerZiskuHMin(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    return Mensi(PomerZiskuHZacatek(m, te, varianta, klima, ref), PomerZiskuHKonec(m, te, varianta, klima, ref));
}

double CZonaENB::PomerZiskuHMax(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    return Vetsi(PomerZiskuHZacatek(m, te, varianta, klima, ref), PomerZiskuHKonec(m, te, varianta, klima, ref));
}

double CZonaENB::PodilMesiceH(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    return PodilMesiceSezony(MezniPomerH(m, te, varianta, ref), PomerZiskuHZacatek(m, te, varianta, klima, ref),
                             PomerZiskuHKonec(m, te, varianta, klima, ref), PomerZiskuH(m, te, varianta, klima, ref));
}

double CZonaENB::ZapocitatMesicH(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    return ZapocitatMesic(PodilMesiceH(m, te, varianta, klima, ref), DejVariantuVypoctu());
}

// ---------------------------------------------------------------------------------------
// Cooling season: the same on the loss/gain ratio 1/γ_C.

double CZonaENB::PomerZtratCMesice(int m, int varianta, const CSeznamRadku* klima, int ref)
{
    return Prevracena(PomerZiskuC(m, TeplotaMesice(klima, m), varianta, klima, ref));
}

double CZonaENB::MezniPomerC(int m, double te, int varianta, int ref)
{
    return MezniPomer(ParametrAC(m, te, varianta, ref));
}

double CZonaENB::PomerZtratCZacatek(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    return Prumer(PomerZtratCMesice(Predchozi(m), varianta, klima, ref),
                  Prevracena(PomerZiskuC(m, te, varianta, klima, ref)));
}

double CZonaENB::PomerZtratCKonec(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    return Prumer(Prevracena(PomerZiskuC(m, te, varianta, klima, ref)),
                  PomerZtratCMesice(Nasledujici(m), varianta, klima, ref));
}

double CZonaENB::PomerZtratCMin(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    return Mensi(PomerZtratCZacatek(m, te, varianta, klima, ref), PomerZtratCKonec(m, te, varianta, klima, ref));
}

double CZonaENB::PomerZtratCMax(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    return Vetsi(PomerZtratCZacatek(m, te, varianta, klima, ref), PomerZtratCKonec(m, te, varianta, klima, ref));
}

double CZonaENB::PodilMesiceC(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    return PodilMesiceSezony(MezniPomerC(m, te, varianta, ref), PomerZtratCZacatek(m, te, varianta, klima, ref),
                             PomerZtratCKonec(m, te, varianta, klima, ref),
                             Prevracena(PomerZiskuC(m, te, varianta, klima, ref)));
}

double CZonaENB::ZapocitatMesicC(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    return ZapocitatMesic(PodilMesiceC(m, te, varianta, klima, ref), DejVariantuVypoctu());
}

// ---------------------------------------------------------------------------------------
// Intermittent operation and the needs

double CZonaENB::RedukceH(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    return RedukcePrerusovanehoProvozu(CasovaKonstantaH(m, te, varianta, ref), PomerZiskuH(m, te, varianta, klima, ref),
                                       PodilDobyVytapeni(DobaVytapeni));
}

double CZonaENB::RedukceC(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    // The residential reference building is not cooled.
    if (ref && (HodnotitJako == 0 || HodnotitJako == 2 || HodnotitJako == 4)) return 0.0;
    return RedukcePrerusovanehoProvozu(CasovaKonstantaC(m, te, varianta, ref), PomerZiskuC(m, te, varianta, klima, ref),
                                       DnyChlazeni / 7.0);
}

double CZonaENB::PotrebaTepla(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    const double a = RedukceH(m, te, varianta, klima, ref);
    const double z = ZapocitatMesicH(m, te, varianta, klima, ref);
    const double q = PotrebaTeplaTrvala(m, te, varianta, klima, ref);
    if (!JeHodnotaBilance(a) || !JeHodnotaBilance(z) || !JeHodnotaBilance(q)) return NoValue;
    return a * q * z;
}

double CZonaENB::PotrebaChladu(int m, double te, int varianta, const CSeznamRadku* klima, int ref)
{
    const double a = RedukceC(m, te, varianta, klima, ref);
    const double z = ZapocitatMesicC(m, te, varianta, klima, ref);
    const double q = PotrebaChladuTrvala(m, te, varianta, klima, ref);
    if (!JeHodnotaBilance(a) || !JeHodnotaBilance(z) || !JeHodnotaBilance(q)) return NoValue;
    return a * q * z;
}

double CZonaENB::PotrebaTeplaRok(const CSeznamRadku* klima, int varianta, int ref)
{
    CALL_STACK_MESSAGE("CZonaENB::PotrebaTeplaRok(%d, %d)", varianta, ref);
    double s = 0.0;
    for (int m = 0; m < 12; m++)
    {
        const double q = PotrebaTepla(m, TeplotaMesice(klima, m), varianta, klima, ref);
        if (JeHodnotaBilance(q)) s += q;
    }
    return s;
}

double CZonaENB::PotrebaChladuRok(const CSeznamRadku* klima, int varianta, int ref)
{
    CALL_STACK_MESSAGE("CZonaENB::PotrebaChladuRok(%d, %d)", varianta, ref);
    double s = 0.0;
    for (int m = 0; m < 12; m++)
    {
        const double q = PotrebaChladu(m, TeplotaMesice(klima, m), varianta, klima, ref);
        if (JeHodnotaBilance(q)) s += q;
    }
    return s;
}

// ---------------------------------------------------------------------------------------
// Sums over the zone list

double CSeznamZonENB::SoucetPotrebyTeplaRok(int varianta, const CSeznamRadku* klima, int ref) const
{
    double s = 0.0;
    for (int i = 0; i < Count; i++)
    {
        CZonaENB* z = At(i);
        if (z != nullptr && z->TypZony == TYP_ZONY_POSUZOVANA) s += z->PotrebaTeplaRok(klima, varianta, ref);
    }
    return s;
}

double CSeznamZonENB::SoucetPotrebyChladuRok(const CSeznamRadku* klima, int varianta, int ref) const
{
    double s = 0.0;
    for (int i = 0; i < Count; i++)
    {
        CZonaENB* z = At(i);
        if (z != nullptr && z->TypZony == TYP_ZONY_POSUZOVANA && z->ZonaChlazena)
            s += z->PotrebaChladuRok(klima, varianta, ref);
    }
    return s;
}

CZonaENB* CSeznamZonENB::DejZonuKonstrukce(const CBaseKonstrukceENB* konstrukce) const
{
    if (konstrukce == nullptr) return nullptr;
    for (int i = 0; i < Count; i++)
    {
        CZonaENB* z = At(i);
        if (z == nullptr) continue;
        for (int j = 0; j < z->Konstrukce.Array.Count; j++)
            if (z->Konstrukce.Array.At(j) == konstrukce) return z;
    }
    return nullptr;
}
