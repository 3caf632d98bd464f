// Heat loss and cooling of the water along the sections: thermal resistance per metre of the
// bare pipe, of the pipe with its insulation and with a trial insulation, the permitted heat
// loss, the minimum insulation thickness, and the walks of the supply and the circulation
// sides in three cases side by side (bare pipe, minimum insulation, actual insulation).
#include "Usek.h"

#include <math.h>

#include "CallStack.h"
#include "KUIzolace.h"
#include "KUTrubky.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "commdef.h"
#include "ptools.h"
#include "trace.h"
#include "vetev.h"

namespace {

bool MaHodnotu(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

bool Kladne(double x)
{
    return MaHodnotu(x) && x > 0.0;
}

// Nesting of the walks through connected branches; a chain of branches that leads back into
// itself ends here.
int HloubkaVetvi = 0;
const int MaxHloubkaVetvi = 1000;

// Below this exponent the outlet is the ambient temperature: e^F times a small temperature
// difference would leave the normal numbers (and the program traps on the underflow).
const double MezExponentu = -600.0;

struct VysledekPripadu
{
    double tStred, tk, Qu;
};

// Cooling of one case along the section: length L (m), resistance per metre R, mass flow G
// (kg/s), specific heat c, inlet tin and ambient to. The heat given off equals G·c·(tin − tk).
VysledekPripadu Ochlad(double L, double R, double G, double c, double tin, double to)
{
    const double rgc = R * G * c;
    const double F = -L / rgc;
    const double rozdil = tin - to;
    double e = 0.0;
    if (rozdil != 0.0 && F >= MezExponentu && F + log(fabs(rozdil)) >= MezExponentu) e = exp(F);
    VysledekPripadu v;
    v.tStred = to + rozdil * (1.0 - e) * rgc / L;
    v.tk = to + rozdil * e;
    v.Qu = L / R * (v.tStred - to);
    return v;
}

// The parts shared by the three resistances. Riz is the insulation's own resistance (0 on the
// bare pipe) and D the outer diameter in m; θs goes to `povrch`.
double Odpor(CUsek& u, double Riz, double D, double& povrch)
{
    if (!u.TypTrubky || !Kladne(u.TypTrubky->Vodivost) || !u.DNTrubky) return NoValue;
    const double d1 = u.DNTrubky->D / 1000.0, di = u.DNTrubky->Dej_di();
    if (!Kladne(d1) || !Kladne(di) || !Kladne(u.w) || !Kladne(D)) return NoValue;
    const double t = u.tStred, to = u.Dej_tOkoli();
    if (!MaHodnotu(t) || !MaHodnotu(to)) return NoValue;
    const double ai = 3364.0 * (1.0 + 0.014 * t) * pow(u.w, 0.85);
    if (!(ai > 0.0)) return NoValue;
    const double Ri = 1.0 / (ai * M_PI * di);
    const double Rp = log(d1 / di) / (2.0 * M_PI * u.TypTrubky->Vodivost);
    const int ulozeni = u.Vetev ? u.Vetev->UlozeniPotrubi : -1;
    auto vnejsi = [D](double dTheta) {
        const double ae = 9.4 + 0.053 * dTheta;
        return ae > 0.0 ? 1.0 / (ae * M_PI * D) : 0.0;
    };
    double Re;
    if (ulozeni == 0)
        Re = 1.11;
    else if (ulozeni == 1)
        Re = 0.42;
    else if (ulozeni == 2)
        Re = 0.0;
    else
        Re = vnejsi(MaHodnotu(u.tPovrchuZk) ? u.tPovrchuZk - to : to);
    const double vnitrni = Ri + Rp + Riz;
    double R = vnitrni + Re;
    double theta = t - (t - to) * vnitrni / R;
    if (ulozeni == -1)
    {
        // The outer coefficient follows the surface temperature; it settles in a few steps.
        for (int krok = 0; krok < 100; krok++)
        {
            Re = vnejsi(theta - to);
            R = vnitrni + Re;
            const double nove = t - (t - to) * vnitrni / R;
            const bool hotovo = fabs(nove - theta) < 0.01;
            theta = nove;
            if (hotovo) break;
        }
    }
    povrch = theta;
    return R;
}

// Resistance per metre of an insulation layer between two diameters (m); the state of the
// insulation in per cent takes its share (0 none, from 100 whole).
double OdporVrstvy(double Din, double Dout, double lambda, int stav)
{
    if (stav <= 0) return 0.0;
    const double R = log(Dout / Din) / (2.0 * M_PI * lambda);
    return stav < 100 ? R * stav / 100.0 : R;
}

// The three cases of one section from their inlet temperatures (the no-value skips a case);
// `stavMin` passes the insulation state to the minimum-thickness search.
void Pripady(CUsek& u, double tA, double tB, double tC, int stavMin)
{
    CVetev* v = u.Vetev;
    const double to = u.Dej_tOkoli();
    const double G = u.M / 3600.0;
    u.tVstup = u.tStred = tA;
    u.tPovrchu = to;
    const double Rb = u.Dej_OdporBezIzolace();
    const double cA = v ? v->Dej_c(tA) : NoValue;
    if (!Kladne(u.M) || !Kladne(Rb) || !Kladne(cA) || !MaHodnotu(to)) return;
    VysledekPripadu b = Ochlad(u.L, Rb, G, cA, tA, to);
    u.tk_biz = b.tk;
    u.Qu_biz = b.Qu;

    if (MaHodnotu(tB))
    {
        u.tVstup = u.tStred = tB;
        u.tPovrchu = to;
        double R = NoValue;
        u.sMin = u.Dej_MinimalniTloustku(u.LambdaNavrh, stavMin, R);
        if (v && v->MetodaIzolace == 4) u.sMin = RoundToInt(1.5 * u.sMin);
        const double cB = v->Dej_c(tB);
        if (Kladne(R) && Kladne(cB))
        {
            VysledekPripadu m = Ochlad(u.L, R, G, cB, tB, to);
            u.tk_miz = m.tk;
            u.Qu_miz = m.Qu;
        }
    }
    if (MaHodnotu(tC))
    {
        u.tVstup = u.tStred = tC;
        u.tPovrchu = to;
        const double R = u.Dej_OdporIzolace(1);
        const double cC = v->Dej_c(tC);
        if (Kladne(R) && Kladne(cC))
        {
            VysledekPripadu a = Ochlad(u.L, R, G, cC, tC, to);
            u.tStred = a.tStred;
            u.tk = a.tk;
            u.Qu = a.Qu;
        }
    }
}

void Ochlazeni(CUsek& u, double tA, double tB, double tC, int vynutit, int hloubka);
void OchlazeniZpet(CUsek& u, int bezOchlazeni, int hloubka);

void Smichej(CUsek& u, int bezOchlazeni, int hloubka)
{
    if (u.Nasledujici.Count > 0)
    {
        double suma[3] = { 0, 0, 0 }, vahy[3] = { 0, 0, 0 };
        for (int i = 0; i < u.Nasledujici.Count; i++)
        {
            CUsek* n = u.Nasledujici.At(i);
            if (!Kladne(n->M)) continue;
            OchlazeniZpet(*n, bezOchlazeni, hloubka + 1);
            const double t[3] = { n->tk, n->tk_biz, n->tk_miz };
            for (int k = 0; k < 3; k++)
            {
                if (!MaHodnotu(t[k])) continue;
                const double c = u.Vetev ? u.Vetev->Dej_c(t[k]) : NoValue;
                if (!MaHodnotu(c)) continue;
                suma[k] += n->M * c * t[k];
                vahy[k] += n->M * c;
            }
        }
        double* cil[3] = { &u.tVstup, &u.tVstup_biz, &u.tVstup_miz };
        for (int k = 0; k < 3; k++)
            if (vahy[k] != 0.0) *cil[k] = suma[k] / vahy[k];
        return;
    }
    const CUsek* p = nullptr;
    if (u.Partner && u.Partner->Spotrebic)
        p = u.Partner;
    else if (u.Propojeny && u.Propojeny->Spotrebic)
        p = u.Propojeny;
    const bool oteplovani = Uloha && Uloha->Oteplovani == 1;
    if (p)
    {
        double delta = p->Spotrebic->Dej_dt();
        if (!MaHodnotu(delta)) delta = 0.0;
        if (oteplovani) delta = -delta;
        if (MaHodnotu(p->tk)) u.tVstup = p->tk - delta;
        if (MaHodnotu(p->tk_biz)) u.tVstup_biz = p->tk_biz - delta;
        if (MaHodnotu(p->tk_miz)) u.tVstup_miz = p->tk_miz - delta;
    }
    if (p && p->Spotrebic->Druh == CSpotrebic::PripojenaVetev) return;
    const double to = u.Dej_tOkoli();
    if (!MaHodnotu(to)) return;
    for (double* t : { &u.tVstup, &u.tVstup_biz, &u.tVstup_miz })
    {
        if (!MaHodnotu(*t)) continue;
        if (!oteplovani && *t < to) *t = to;
        if (oteplovani && *t > to) *t = to;
    }
}

void OchlazeniZpet(CUsek& u, int bezOchlazeni, int hloubka)
{
    if (hloubka > u.Dej_MezHloubky())
    {
        TRACE_ERROR("Vypocet_OchlazeniZpet - useky vetve tvori kruh");
        return;
    }
    if (!Kladne(u.M)) return;
    Smichej(u, bezOchlazeni, hloubka);
    if (bezOchlazeni)
    {
        u.tk = u.tVstup;
        return;
    }
    if (!MaHodnotu(u.tVstup_biz)) return;
    if (u.L == 0.0)
    {
        u.tk = u.tVstup;
        u.tk_biz = u.tVstup_biz;
        u.tk_miz = u.tVstup_miz;
        u.tStred = u.tVstup;
        u.Qu = u.Qu_biz = u.Qu_miz = NoValue;
        u.sMin = 0;
        return;
    }
    const double tC = u.tVstup;
    Pripady(u, u.tVstup_biz, u.tVstup_miz, tC, 0);
}

void Ochlazeni(CUsek& u, double tA, double tB, double tC, int vynutit, int hloubka)
{
    if (!MaHodnotu(tA) || !MaHodnotu(tB) || !MaHodnotu(tC)) return;
    if (hloubka > u.Dej_MezHloubky())
    {
        TRACE_ERROR("Vypocet_Ochlazeni - useky vetve tvori kruh");
        return;
    }
    if (u.L == 0.0)
    {
        u.tVstup = u.tStred = u.tk = tC;
        u.tk_biz = tA;
        u.tk_miz = tB;
        u.Qu = u.Qu_biz = u.Qu_miz = NoValue;
        u.sMin = 0;
    }
    else
        Pripady(u, tA, tB, tC, 1);
    if (u.Spotrebic)
    {
        CVetev* pripojena = u.Spotrebic->Druh == CSpotrebic::PripojenaVetev ? u.Spotrebic->Vetev : nullptr;
        if (pripojena && pripojena != u.Vetev)
        {
            if (HloubkaVetvi < MaxHloubkaVetvi)
            {
                HloubkaVetvi++;
                if ((u.Vetev && pripojena->tw1 == u.Vetev->tw1) || vynutit)
                    pripojena->NastavVstupniTeploty(u.tk_biz, u.tk_miz, u.tk, vynutit);
                else
                    pripojena->NastavVstupniTeplotu();
                HloubkaVetvi--;
            }
            else
                TRACE_ERROR("Vypocet_Ochlazeni - pripojene vetve tvori kruh");
        }
        else if (u.Spotrebic->Druh != CSpotrebic::PripojenaVetev && MaHodnotu(u.tk))
            u.Spotrebic->Nastav_tw1(u.tk);
    }
    for (int i = 0; i < u.Nasledujici.Count; i++)
        Ochlazeni(*u.Nasledujici.At(i), u.tk_biz, u.tk_miz, u.tk, vynutit, hloubka + 1);
}

}  // namespace

double CUsek::Dej_OdporBezIzolace()
{
    if (!DNTrubky) return NoValue;
    double theta = NoValue;
    const double R = Odpor(*this, 0.0, DNTrubky->D / 1000.0, theta);
    if (MaHodnotu(R)) tPovrchuBiz = theta;
    return R;
}

double CUsek::Dej_OdporIzolace(int stav)
{
    const CDNIzolace* radek = Izolace ? Izolace->Dej_Radek(IdRadyIzolace, IdRadkuIzolace) : nullptr;
    const CRadaIzolace* rada = radek ? radek->Vlastnik : nullptr;
    if (!radek || !rada || !DNTrubky)
    {
        const double R = Dej_OdporBezIzolace();
        tPovrchu = tPovrchu2 = tPovrchuBiz;
        return R;
    }
    const double Din = radek->di > 0.0 ? radek->di / 1000.0 : DNTrubky->D / 1000.0;
    const double Dout = Din + 2.0 * radek->s / 1000.0;
    if (!Kladne(Din) || !Kladne(Dout) || !Kladne(rada->lambda)) return NoValue;
    double theta = NoValue;
    const double R = Odpor(*this, OdporVrstvy(Din, Dout, rada->lambda, stav ? StavIzolace : 100), Dout, theta);
    if (MaHodnotu(R)) tPovrchu = tPovrchu2 = theta;
    return R;
}

double CUsek::Dej_OdporZkusebni(double lambda, int s, int stav)
{
    if (!DNTrubky || !Kladne(lambda)) return NoValue;
    const double Din = DNTrubky->D / 1000.0;
    const double Dout = Din + 2.0 * s / 1000.0;
    if (!Kladne(Din) || !Kladne(Dout)) return NoValue;
    double theta = NoValue;
    const double R = Odpor(*this, OdporVrstvy(Din, Dout, lambda, stav ? StavIzolace : 100), Dout, theta);
    if (MaHodnotu(R)) tPovrchuZk = theta;
    return R;
}

int CUsek::Dej_MinimalniTloustku(double lambda, int stav, double& R)
{
    const double upoz = Dej_Upoz();
    const int mez = 500;
    const int ulozeni = Vetev ? Vetev->UlozeniPotrubi : -1;
    int s = 1;
    R = Dej_OdporZkusebni(lambda, s, stav);
    auto staci = [upoz](double Rs) { return !Kladne(Rs) || !(upoz < 1.0 / Rs); };
    if (ulozeni < 0 || ulozeni > 2)
    {
        // The outer resistance follows the surface temperature of the previous trial, so
        // every millimetre is tried in turn.
        while (!staci(R))
        {
            s++;
            if (s >= mez) break;
            R = Dej_OdporZkusebni(lambda, s, stav);
        }
        return s;
    }
    // A fixed outer resistance: a trial's resistance depends on its thickness alone and does
    // not fall as the layer grows, so halving the millimetres between a thickness that is not
    // enough and one that is finds the same first thickness; the last trial is repeated at
    // the answer (or at the last millimetre below the bound) to leave the same surface
    // temperature behind.
    if (staci(R)) return s;
    int nestaci = 1, hranice = mez;
    while (hranice - nestaci > 1)
    {
        const int zkouska = nestaci + (hranice - nestaci) / 2;
        if (staci(Dej_OdporZkusebni(lambda, zkouska, stav)))
            hranice = zkouska;
        else
            nestaci = zkouska;
    }
    R = Dej_OdporZkusebni(lambda, hranice < mez ? hranice : mez - 1, stav);
    return hranice;
}

double CUsek::Dej_Upoz() const
{
    if (!DNTrubky) return 0.0;
    const int metoda = Vetev ? Vetev->MetodaIzolace : -1;
    static const int kroky[] = { 20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 175, 200 };
    static const double tuhe[] = { 0.14, 0.17, 0.18, 0.21, 0.23, 0.25, 0.27, 0.28, 0.32, 0.36, 0.38, 0.39, 0.50 };
    static const double ohebne[] = { 0.16, 0.19, 0.20, 0.24, 0.26, 0.30, 0.31, 0.32, 0.36, 0.40, 0.44, 0.46, 0.50 };
    if (metoda == 0 || metoda == 3 || metoda == 4)
    {
        const double d1 = DNTrubky->D;
        if (!Kladne(d1)) return 0.0;
        if (d1 < 22.0) return 0.15;
        if (d1 < 44.0) return 0.18;
        if (d1 < 80.0) return 0.27;
        if (d1 < 140.0) return 0.34;
        if (d1 < 220.0) return 0.40;
        return 0.50;
    }
    if (metoda == 1 || metoda == 2)
    {
        int i = 0;
        while (i < 12 && DNTrubky->DN > kroky[i]) i++;
        return metoda == 1 ? tuhe[i] : ohebne[i];
    }
    return 0.0;
}

void CUsek::Vypocet_Ochlazeni(double tA, double tB, double tC, int vynutit)
{
    CALL_STACK_MESSAGE("CUsek::Vypocet_Ochlazeni(%g, %g, %g, %d)", tA, tB, tC, vynutit);
    Ochlazeni(*this, tA, tB, tC, vynutit, 0);
}

void CUsek::Vypocet_OchlazeniZpet(int bezOchlazeni)
{
    CALL_STACK_MESSAGE("CUsek::Vypocet_OchlazeniZpet(%d)", bezOchlazeni);
    OchlazeniZpet(*this, bezOchlazeni, 0);
}

void CUsek::SmichejTeploty(int bezOchlazeni)
{
    Smichej(*this, bezOchlazeni, 0);
}

// ---- the branch's starts of the walks -----------------------------------------------------

double CVetev::Dej_c(double t) const
{
    return Uloha ? Uloha->Kapalina.Dej_c(t) : NoValue;
}

void CVetev::NastavVstupniTeplotu()
{
    CUsek* prvni = Dej_PrvniUsek();
    if (prvni) prvni->Vypocet_Ochlazeni(tw1, tw1, tw1, 0);
}

void CVetev::NastavVstupniTeploty(double t1, double t2, double t3, int vynutit)
{
    CUsek* prvni = Dej_PrvniUsek();
    if (prvni) prvni->Vypocet_Ochlazeni(t1, t2, t3, vynutit);
}

void CVetev::Vypocet_Ochlazeni(int pripad)
{
    CALL_STACK_MESSAGE("CVetev::Vypocet_Ochlazeni(%d)", pripad);
    CUsek* prvniC = Dej_PrvniUsekZpatecky();
    if (!prvniC) return;
    prvniC->Vypocet_OchlazeniZpet(pripad);
    CUsek* prvniT = Dej_PrvniUsek();
    if (prvniT && MaHodnotu(prvniC->tk) && MaHodnotu(prvniT->tVstup)) dtVyp = fabs(prvniT->tVstup - prvniC->tk);
}

void CVetev::Vypocet_TKusu()
{
    CALL_STACK_MESSAGE("CVetev::Vypocet_TKusu()");
    if (CUsek* prvni = Dej_PrvniUsek()) prvni->UrciTkusy();
    if (CUsek* prvni = Dej_PrvniUsekZpatecky()) prvni->UrciTkusy();
}
