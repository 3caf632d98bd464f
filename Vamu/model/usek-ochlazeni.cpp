// Cooling of the water in a section and the insulation it needs: thermal resistances of one
// metre of pipe (bare, with a given insulation, with the section's own), the Umax limit of the
// insulation rule, the minimum thickness, and the walks down the supply and circulation pipes.
// Temperature slots: [0] the section's own insulation, [1] bare pipe, [2] minimum insulation.
#include "Usek.h"

#include <math.h>

#include "CallStack.h"
#include "KUIzolace.h"
#include "KUTrubky.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Vetev.h"
#include "Vychozi.h"
#include "commdef.h"
#include "ptools.h"

namespace {

const double Pi = 3.14159265358979323846;
// Thickness at which the search for the minimum insulation gives up.
const int MaxSminPrivod = 500;
const int MaxSminCirkulace = 501;

bool Hodnota(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

bool Kladne(double x)
{
    return Hodnota(x) && x > 0.0;
}

double Uloz(double& cil, double hodnota)
{
    cil = hodnota;
    return hodnota;
}

}  // namespace

double CUsek::Dej_Umax() const
{
    if (!RadekTrubky || !Vetev) return 0.0;
    const int metoda = Vetev->MetodaIzolace;
    if (metoda == 0 || metoda == 3 || metoda == 4)
    {
        const double D = RadekTrubky->D;
        if (!Kladne(D)) return 0.0;
        static const double meze[5] = {22.0, 44.0, 80.0, 140.0, 220.0};
        static const double hodnoty[6] = {0.15, 0.18, 0.27, 0.34, 0.40, 0.50};
        int i = 0;
        while (i < 5 && !(D < meze[i])) i++;
        return hodnoty[i];
    }
    if (metoda == 1 || metoda == 2)
    {
        static const int meze[12] = {21, 26, 33, 41, 51, 66, 81, 101, 126, 151, 176, 201};
        static const double pevne[13] = {0.14, 0.17, 0.18, 0.21, 0.23, 0.25, 0.27, 0.28, 0.32, 0.36, 0.38, 0.39, 0.50};
        static const double ohebne[13] = {0.16, 0.19, 0.20, 0.24, 0.26, 0.30, 0.31, 0.32, 0.36, 0.40, 0.44, 0.46, 0.50};
        const int dn = RadekTrubky->DN;
        int i = 0;
        while (i < 12 && !(dn < meze[i])) i++;
        return metoda == 1 ? pevne[i] : ohebne[i];
    }
    return 0.0;
}

// Inner and pipe-wall resistances of the common part; false when an input is missing.
bool CUsek::ZakladOdporu(double& Ri, double& Rp, double& D, double& ta, double& t) const
{
    if (!Trubka || !Kladne(Trubka->Lambda) || !RadekTrubky || !Kladne(w)) return false;
    if (!Hodnota(RadekTrubky->D) || !Hodnota(RadekTrubky->s)) return false;
    const double d = (RadekTrubky->D - 2.0 * RadekTrubky->s) / 1000.0;
    D = RadekTrubky->D / 1000.0;
    if (!Kladne(d) || !Kladne(D) || !(D > d)) return false;
    t = tVody;
    ta = to;
    if (!Hodnota(t) || !Hodnota(ta)) return false;
    const double alfaI = 3364.0 * pow(w, 0.85) * (1.0 + 0.014 * t);
    if (!(alfaI > 0.0)) return false;
    Ri = 1.0 / (alfaI * Pi * d);
    Rp = log(D / d) / (2.0 * Pi * Trubka->Lambda);
    return true;
}

// The outer film by the placement, the total resistance and the surface temperature, settled
// for a pipe in the open air (placement -1); the surface temperature is written to ts.
double CUsek::DokonciOdpor(double Ri, double Rp, double Rins, double Dx, double ta, double t, double& ts) const
{
    const int ulozeni = Vetev ? Vetev->UlozeniIzolace : -1;
    const double povrchMin = tPovrch[3];
    double delta = Hodnota(povrchMin) ? povrchMin - ta : ta;
    auto vnejsi = [&](double dt, double& Ro) -> bool {
        if (ulozeni == 0)
            Ro = 1.11;
        else if (ulozeni == 1)
            Ro = 0.42;
        else if (ulozeni == 2)
            Ro = 0.0;
        else
        {
            const double alfaO = 9.4 + 0.053 * dt;
            if (!(alfaO > 0.0) || !Kladne(Dx)) return false;
            Ro = 1.0 / (alfaO * Pi * Dx);
        }
        return true;
    };
    double Ro = 0.0;
    if (!vnejsi(delta, Ro)) return NoValue;
    double R = Ri + Rp + Rins + Ro;
    if (!(R > 0.0)) return NoValue;
    double povrch = t - (t - ta) * (Ri + Rp + Rins) / R;
    if (!Hodnota(povrch)) return NoValue;
    for (int krok = 0; krok < 200; krok++)
    {
        if (ulozeni == -1 && !vnejsi(povrch - ta, Ro)) return NoValue;
        R = Ri + Rp + Rins + Ro;
        if (!(R > 0.0)) return NoValue;
        const double dalsi = t - (t - ta) * (Ri + Rp + Rins) / R;
        const bool hotovo = fabs(povrch - dalsi) < 0.01;
        povrch = dalsi;
        if (hotovo) break;
    }
    ts = povrch;
    return R;
}

double CUsek::Dej_RIzolaceNe()
{
    double Ri, Rp, D, ta, t;
    if (!ZakladOdporu(Ri, Rp, D, ta, t)) return NoValue;
    return DokonciOdpor(Ri, Rp, 0.0, D, ta, t, tPovrch[2]);
}

double CUsek::Dej_RIzolace(double lambda, int tloustka, bool meritko)
{
    double Ri, Rp, D, ta, t;
    if (!ZakladOdporu(Ri, Rp, D, ta, t) || !Kladne(lambda)) return NoValue;
    const double Do = D + 2.0 * tloustka / 1000.0;
    if (!Kladne(Do)) return NoValue;
    double Rins = log(Do / D) / (2.0 * Pi * lambda);
    if (meritko) Rins = Odstupnuj(Rins);
    return DokonciOdpor(Ri, Rp, Rins, Do, ta, t, tPovrch[3]);
}

double CUsek::Odstupnuj(double Rins) const
{
    if (StavIzolace == 0) return 0.0;
    if (StavIzolace < 100) return Rins * StavIzolace / 100.0;
    return Rins;
}

double CUsek::Dej_RIzolaceSkutecna(bool meritko)
{
    const CDNIzolace* radek = Izolace ? Izolace->Dej_Radek(IdModeluIzolace, IdRadkuIzolace) : nullptr;
    const CRadaIzolace* rada = Izolace ? Izolace->Dej_Radu(IdModeluIzolace) : nullptr;
    if (!radek || !rada)
    {
        const double R = Dej_RIzolaceNe();
        tPovrch[0] = tPovrch[1] = tPovrch[2];
        return R;
    }
    double Ri, Rp, D, ta, t;
    if (!ZakladOdporu(Ri, Rp, D, ta, t) || !Kladne(rada->Lambda)) return NoValue;
    const double Di = Kladne(radek->d2) ? radek->d2 / 1000.0 : D;
    const double Do = Hodnota(radek->s) ? Di + 2.0 * radek->s / 1000.0 : NoValue;
    if (!Kladne(Di) || !Kladne(Do)) return NoValue;
    double Rins = log(Do / Di) / (2.0 * Pi * rada->Lambda);
    if (meritko) Rins = Odstupnuj(Rins);
    const double R = DokonciOdpor(Ri, Rp, Rins, Do, ta, t, tPovrch[0]);
    tPovrch[1] = tPovrch[0];
    return R;
}

int CUsek::HledejSmin(int mez, double& R)
{
    const double lambda0 = Vetev ? Vetev->lambda0 : NoValue;
    int s = 1;
    R = Dej_RIzolace(lambda0, s, false);
    if (!Kladne(R)) return 0;
    const double U = Dej_Umax();
    while (U < 1.0 / R)
    {
        s++;
        if (s >= mez) break;
        const double dalsi = Dej_RIzolace(lambda0, s, false);
        if (!Kladne(dalsi)) break;
        R = dalsi;
    }
    return s;
}

void CUsek::UrciSmin()
{
    CALL_STACK_MESSAGE("CUsek::UrciSmin()");
    // The resistances read the water temperature, which a result reset leaves without a
    // value: the start temperature of the case goes there first.
    const double t = Hodnota(tZac[2]) ? tZac[2] : tZac[0];
    tVody = t;
    tOkoliPracovni = to;
    sMin = 0;
    if (!Hodnota(t)) return;
    double R = NoValue;
    int s = HledejSmin(MaxSminPrivod, R);
    if (s > 0 && Vetev && Vetev->MetodaIzolace == 4) s = RoundToInt(s * 1.5);
    sMin = s;
}

namespace {

double Teplo(double c)
{
    return Kladne(c) ? c : NoValue;
}

}  // namespace

double CUsek::Dej_cKapaliny(double t) const
{
    if (!Uloha || !Hodnota(t)) return NoValue;
    return Teplo(Uloha->Kapalina.Dej_c(t));
}

bool CUsek::Ochlad(double R, double c, double t1, double& tKonec, double* teplo)
{
    const double m = M / 3600.0;
    const double ta = to;
    if (!Kladne(R) || !Kladne(c) || !Kladne(m) || !Kladne(L) || !Hodnota(t1) || !Hodnota(ta)) return false;
    const double Rmc = R * m * c;
    const double X = -L / Rmc;
    const double e = X < -708.0 ? 0.0 : exp(X);
    tKonec = ta + (t1 - ta) * e;
    tVody = ta + (t1 - ta) * (Rmc / L) * (1.0 - e);
    if (teplo) *teplo = L / R * (tVody - ta);
    return true;
}

void CUsek::Ochlazovani(double tHoly, double tMin, double tSkut)
{
    CALL_STACK_MESSAGE("CUsek::Ochlazovani(double, double, double)");
    if (!Hodnota(tHoly) || !Hodnota(tMin) || !Hodnota(tSkut)) return;
    if (!Kladne(L))
    {
        tZac[0] = tSkut;
        tVody = tSkut;
        tKon[0] = tSkut;
        Qu = NoValue;
        tKon[1] = tHoly;
        tKon[2] = tHoly;
        sMin = 0;
    }
    else if (Kladne(M))
    {
        tZac[0] = tHoly;
        tVody = tHoly;
        tOkoliPracovni = to;
        const double Rh = Dej_RIzolaceNe();
        const double ch = Dej_cKapaliny(tHoly);
        if (Kladne(Rh) && Kladne(ch) && Ochlad(Rh, ch, tHoly, tKon[1], &Qu))
        {
            double Rmin = NoValue;
            int s = HledejSmin(MaxSminPrivod, Rmin);
            if (s > 0 && Vetev && Vetev->MetodaIzolace == 4) s = RoundToInt(s * 1.5);
            sMin = s;
            if (s > 0) Ochlad(Rmin, Dej_cKapaliny(tMin), tMin, tKon[2], nullptr);
            const double Rs = Dej_RIzolaceSkutecna(true);
            Ochlad(Rs, Dej_cKapaliny(tSkut), tSkut, tKon[0], &Qu);
        }
    }
    PredejTeploty();
}

void CUsek::PredejTeploty()
{
    const double holy = tKon[1], min = tKon[2], skut = tKon[0];
    CVetev* pod = Spotrebic && Spotrebic->Druh == CSpotrebic::Podvetev ? Spotrebic->Vetev : nullptr;
    if (pod && Vetev && !JeCV())
    {
        const bool sv = JeSV();
        const double tPod = sv ? pod->tw1SV : pod->tw1TV;
        const double tTato = sv ? Vetev->tw1SV : Vetev->tw1TV;
        CUsek* prvni = sv ? pod->Dej_PrvniUsekSV() : pod->Dej_PrvniUsekTV();
        if (prvni && prvni != this)
        {
            if (tPod == tTato)
                prvni->Ochlazovani(holy, min, skut);
            else
                prvni->Ochlazovani(tPod, tPod, tPod);
        }
    }
    if ((Priznaky & KopieVOkruhu) && Nasledujici.Count == 0 && PartnerTV && PartnerTV->Spotrebic &&
        PartnerTV->Spotrebic->Druh == CSpotrebic::Podvetev && PartnerTV->Spotrebic->Vetev && Vetev)
    {
        CVetev* podTV = PartnerTV->Spotrebic->Vetev;
        CUsek* prvni = podTV->Dej_PrvniUsekCO();
        if (prvni && prvni != this)
        {
            if (podTV->tw1TV == Vetev->tw1TV)
                prvni->Ochlazovani(holy, min, skut);
            else
                prvni->Ochlazovani(podTV->tw1TV, podTV->tw1TV, podTV->tw1TV);
        }
    }
    for (int i = 0; i < Nasledujici.Count; i++)
    {
        CUsek* dalsi = Nasledujici.At(i);
        if (dalsi && dalsi != this) dalsi->Ochlazovani(holy, min, skut);
    }
}

void CUsek::UrciVstupniTeplotyCV()
{
    CALL_STACK_MESSAGE("CUsek::UrciVstupniTeplotyCV()");
    if (Nasledujici.Count > 0)
    {
        // Where flows meet the temperatures mix by their heat capacity flows.
        double vaha[3] = {0.0, 0.0, 0.0}, soucet[3] = {0.0, 0.0, 0.0};
        for (int i = 0; i < Nasledujici.Count; i++)
        {
            CUsek* f = Nasledujici.At(i);
            if (!f || f == this || !Kladne(f->M)) continue;
            f->OchlazovaniCV();
            for (int k = 0; k < 3; k++)
            {
                const double c = Dej_cKapaliny(f->tKon[k]);
                if (!Kladne(c)) continue;
                vaha[k] += c * f->M;
                soucet[k] += c * f->M * f->tKon[k];
            }
        }
        for (int k = 0; k < 3; k++)
            if (vaha[k] != 0.0) tZac[k] = soucet[k] / vaha[k];
        return;
    }
    const CUsek* zdroj = nullptr;
    if (Spotrebic && Spotrebic->Druh == CSpotrebic::Podvetev && Spotrebic->Vetev)
        zdroj = Spotrebic->Vetev->Dej_PrvniUsekCV();
    else
    {
        zdroj = Vetev ? Vetev->Dej_UsekCO(Cislo) : nullptr;
        if (!zdroj && PartnerTV) zdroj = PartnerTV->PartnerTV;
    }
    if (!zdroj || zdroj == this) return;
    for (int k = 0; k < 3; k++) tZac[k] = zdroj->tKon[k];
}

void CUsek::OchlazovaniCV()
{
    CALL_STACK_MESSAGE("CUsek::OchlazovaniCV()");
    if (!Kladne(M)) return;
    UrciVstupniTeplotyCV();
    if (!Hodnota(tZac[1])) return;
    if (!Kladne(L))
    {
        tVody = tKon[0] = tKon[1] = tKon[2] = tZac[0];
        Qu = NoValue;
        sMin = 0;
        return;
    }
    tZac[0] = Uloz(tVody, tZac[1]);
    tPovrch[2] = tZac[1];
    tOkoliPracovni = to;
    const double Rh = Dej_RIzolaceNe();
    if (!Ochlad(Rh, Dej_cKapaliny(tZac[1]), tZac[1], tKon[1], nullptr)) return;
    if (Hodnota(tZac[2]))
    {
        double Rmin = NoValue;
        sMin = HledejSmin(MaxSminCirkulace, Rmin);
        if (sMin <= 0 || !Ochlad(Rmin, Dej_cKapaliny(tZac[2]), tZac[2], tKon[2], nullptr)) return;
    }
    if (Hodnota(tZac[0])) Ochlad(Dej_RIzolaceSkutecna(true), Dej_cKapaliny(tZac[0]), tZac[0], tKon[0], nullptr);
}
