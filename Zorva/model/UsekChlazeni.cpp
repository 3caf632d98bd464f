// Cooling of the water along the sections of a branch (bare pipe, designed minimal
// insulation, actual insulation), the minimal insulation thickness, and the branch's
// temperatures at its ends.
#include "Vetev.h"

#include <math.h>

#include <unordered_set>
#include <vector>

#include "CallStack.h"
#include "KUTrubky.h"
#include "KUZak.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "commdef.h"
#include "ptools.h"

namespace {

bool Platne(double x)
{
    return x == x && !IsNoValue(x);
}

bool Kladne(double x)
{
    return Platne(x) && x > 0.0;
}

bool JednotrubkovaVetev(const CVetev* v)
{
    return v && (v->typ == 6 || v->typ == 7);
}

// The thickness design stops here; the resistance stays that of one millimetre less.
const int MaxTloustka = 500;

// Below this exponent the factor would underflow: the water has reached the ambient.
const double MinExponent = -708.0;

template <class F> void ProSekce(TIdPtrArray<CUsek>& seznam, F&& f)
{
    for (int i = 0; i < seznam.Array.Count; i++)
        if (CUsek* u = seznam.Array.At(i)) f(u);
}

int Ulozeni(const CUsek& u)
{
    return u.Vetev ? u.Vetev->UlozeniPotrubi : -1;
}

double Kapacita(CUsek& u, double t)
{
    return u.Vetev ? u.Vetev->Dej_c(t) : NoValue;
}

} // namespace

structOchlazeni OchlazeniTrubky(double T1, double ta, double M, double R, double L, double c)
{
    const double Ms = M / 3600.0;
    const double x = -L / (R * Ms * c);
    const double e = x < MinExponent ? 0.0 : exp(x);
    // What is left of the difference; a remainder below the smallest normal number is none
    // (the product alone would underflow).
    const double d = T1 - ta;
    const double zbytek = (d == 0.0 || e == 0.0 || x + log(fabs(d)) < -700.0) ? 0.0 : d * e;
    structOchlazeni v;
    v.ts = ta + (R * Ms * c / L) * d * (1.0 - e);
    v.tk = ta + zbytek;
    v.Qu = (v.ts - ta) * L / R;
    return v;
}

double CUsek::NavrhTloustky(int sUcinnosti)
{
    const int ulozeni = Ulozeni(*this);
    s_miz = 1;
    double R = Dej_RTepSTloustkou(Lambda0, 1.0, sUcinnosti, ulozeni);
    const double U = Dej_Upoz(Vetev ? Vetev->MetodaIzolace : -1);
    // A resistance of 0 lets everything through (the layer grows); a missing one ends the
    // design where it stands.
    auto malo = [&](double r) { return Platne(r) && (r == 0.0 || (r > 0.0 && 1.0 / r > U)); };
    while (malo(R))
    {
        s_miz++;
        if (s_miz >= MaxTloustka) break;
        R = Dej_RTepSTloustkou(Lambda0, (double)s_miz, sUcinnosti, ulozeni);
    }
    if (Vetev && Vetev->MetodaIzolace == 4) s_miz = RoundToInt(s_miz * 1.5);
    return R;
}

void CUsek::OchlazeniPrivod(double tBiz, double tMiz, double t, int prevzitTeplotu)
{
    if (!Platne(tBiz) || !Platne(tMiz) || !Platne(t)) return;
    const double L = delka;
    if (Platne(L) && L != 0.0)
    {
        const double m = Dej_M();
        const double ta = Dej_tOkoli();
        const int ulozeni = Ulozeni(*this);
        tZacatek = tw = tBiz;
        ts_miz = ta;
        const double Rb = Dej_RTepBezIzolace(ulozeni);
        const double cb = Kapacita(*this, tBiz);
        if (Kladne(m) && Kladne(Rb) && Kladne(cb) && Platne(ta))
        {
            structOchlazeni v = OchlazeniTrubky(tBiz, ta, m, Rb, L, cb);
            tk_biz = v.tk;
            Qu_biz = v.Qu;
            tw = v.ts;

            tZacatek = tw = tMiz;
            ts_miz = ta;
            const double Rm = NavrhTloustky(1);
            const double cm = Kapacita(*this, tMiz);
            if (Kladne(Rm) && Kladne(cm))
            {
                v = OchlazeniTrubky(tMiz, ta, m, Rm, L, cm);
                tk_miz = v.tk;
                Qu_miz = v.Qu;
                tw = v.ts;
            }

            tZacatek = tw = t;
            ts_miz = ta;
            const double Ri = Dej_RTepSIzolaci(1, ulozeni);
            const double ci = Kapacita(*this, t);
            if (Kladne(Ri) && Kladne(ci))
            {
                v = OchlazeniTrubky(t, ta, m, Ri, L, ci);
                tk = v.tk;
                Qu = v.Qu;
                tw = v.ts;
            }
        }
    }
    else
    {
        tZacatek = tw = tk = t;
        tk_biz = tBiz;
        tk_miz = tMiz;
        Qu = Qu_biz = Qu_miz = NoValue;
        s_miz = 0;
    }
    if (JednotrubkovaVetev(Vetev)) return;
    if (Spotrebic)
    {
        if (Spotrebic->typ == 5 && Spotrebic->vetev)
        {
            CVetev* b = Spotrebic->vetev;
            // A branch below itself would never end the walk.
            if (b != Vetev && !(Vetev && b->JePodrizena(Vetev)))
            {
                if ((Vetev && b->tw1 == Vetev->tw1) || prevzitTeplotu)
                    b->OchlazeniOdRodice(tk_biz, tk_miz, tk, prevzitTeplotu);
                else
                    b->OchlazeniPrivodu();
            }
        }
        else if (Spotrebic->typ != 5)
            Spotrebic->Nastav_tw1(tk);
    }
    for (int i = 0; i < Nasledujici.Count; i++)
        if (CUsek* n = Nasledujici.At(i)) n->OchlazeniPrivod(tk_biz, tk_miz, tk, prevzitTeplotu);
}

void CUsek::Ochlazeni(double t1)
{
    if (!Platne(t1)) return;
    const double L = delka;
    if (Platne(L) && L != 0.0)
    {
        tZacatek = tw = t1;
        const double ta = Dej_tOkoli();
        ts_miz = ta;
        const double R = Dej_RTepSIzolaci(1, Ulozeni(*this));
        const double c = Kapacita(*this, t1);
        const double m = Dej_M();
        if (Kladne(R) && Kladne(c) && Kladne(m) && Platne(ta))
        {
            structOchlazeni v = OchlazeniTrubky(t1, ta, m, R, L, c);
            tk = v.tk;
            Qu = v.Qu;
            tw = v.ts;
        }
    }
    else
    {
        tZacatek = tw = tk = t1;
        Qu = NoValue;
    }
    if (JednotrubkovaVetev(Vetev)) return;
    if (Spotrebic) Spotrebic->Nastav_tw1(tk);
    for (int i = 0; i < Nasledujici.Count; i++)
        if (CUsek* n = Nasledujici.At(i)) n->Ochlazeni(tk);
}

void CUsek::TeplotyNaZacatkuZpatecky(int bezOchlazeni)
{
    if (!Vetev || Vetev->typ == 6) return;
    const bool chlazeni = VychoziVetve.Chlazeni != 0;
    auto omez = [&](double ta) {
        if (!Platne(ta)) return;
        for (double* t : {&tZacatek, &tZacatek_biz, &tZacatek_miz})
        {
            if (!Platne(*t)) continue;
            if (!chlazeni && *t < ta) *t = ta;
            if (chlazeni && *t > ta) *t = ta;
        }
    };
    if (Vetev->typ == 7)
    {
        // After a radiator the ring carries the supply less the radiator's share of the
        // branch's drop; without one the return starts at the branch's return temperature.
        tZacatek = Vetev->tw1 - Vetev->dt;
        CSpotrebic* sp = Protejsi2 ? Protejsi2->Spotrebic : nullptr;
        CTeleso* tel = sp && sp->typ == 1 ? sp->teleso : nullptr;
        if (tel && Platne(Protejsi2->tk) && Platne(Vetev->dt))
        {
            const double Qr = tel->KatPolozka ? tel->Dej_QTr_T() : (Platne(tel->QTp_H) ? tel->QTp_H : 0.0);
            const int QB = Vetev->Dej_QJednotrubky();
            if (QB > 0) tZacatek = Protejsi2->tk - Qr * Vetev->dt / QB;
        }
        tZacatek_biz = tZacatek_miz = tZacatek;
        const bool podvetev = Protejsi2 && Protejsi2->Spotrebic && Protejsi2->Spotrebic->typ == 5;
        if (!podvetev) omez(Dej_tOkoli());
        return;
    }
    if (Nasledujici.Count > 0)
    {
        double vaha[3] = {0.0, 0.0, 0.0}, suma[3] = {0.0, 0.0, 0.0};
        for (int i = 0; i < Nasledujici.Count; i++)
        {
            CUsek* n = Nasledujici.At(i);
            if (!n) continue;
            const double m = n->Dej_M();
            if (!Kladne(m)) continue;
            n->OchlazeniZpatecka(bezOchlazeni);
            const double konce[3] = {n->tk, n->tk_biz, n->tk_miz};
            for (int k = 0; k < 3; k++)
            {
                if (!Platne(konce[k])) continue;
                const double c = Kapacita(*n, konce[k]);
                if (!Platne(c)) continue;
                vaha[k] += m * c;
                suma[k] += m * c * konce[k];
            }
        }
        double* cile[3] = {&tZacatek, &tZacatek_biz, &tZacatek_miz};
        for (int k = 0; k < 3; k++)
            if (vaha[k] != 0.0) *cile[k] = suma[k] / vaha[k];
        return;
    }
    const double ta = Dej_tOkoli();
    CUsek* P = (Protejsi && Protejsi->Spotrebic) ? Protejsi : ((Protejsi2 && Protejsi2->Spotrebic) ? Protejsi2 : nullptr);
    if (!P) return;
    double d = P->Spotrebic->Dej_dt();
    if (!Platne(d)) return;
    if (chlazeni) d = -d;
    if (Platne(P->tk)) tZacatek = P->tk - d;
    if (Platne(P->tk_biz)) tZacatek_biz = P->tk_biz - d;
    if (Platne(P->tk_miz)) tZacatek_miz = P->tk_miz - d;
    if (P->Spotrebic->typ == 5) return;
    omez(ta);
}

void CUsek::OchlazeniZpatecka(int bezOchlazeni)
{
    const double m = Dej_M();
    if (!Kladne(m)) return;
    TeplotyNaZacatkuZpatecky(bezOchlazeni);
    if (bezOchlazeni)
    {
        tk = tZacatek;
        return;
    }
    if (!Platne(tZacatek_biz)) return;
    const double L = delka;
    if (!Platne(L) || L == 0.0)
    {
        tw = tk = tZacatek;
        tk_biz = tZacatek_biz;
        tk_miz = tZacatek_miz;
        Qu = Qu_biz = Qu_miz = NoValue;
        s_miz = 0;
        return;
    }
    const double T0 = tZacatek;
    const double ta = Dej_tOkoli();
    const int ulozeni = Ulozeni(*this);
    if (!Platne(ta)) return;

    tZacatek = tw = tZacatek_biz;
    ts_miz = ta;
    const double Rb = Dej_RTepBezIzolace(ulozeni);
    const double cb = Kapacita(*this, tZacatek_biz);
    if (!Kladne(Rb) || !Kladne(cb))
    {
        tZacatek = T0;
        return;
    }
    structOchlazeni v = OchlazeniTrubky(tZacatek_biz, ta, m, Rb, L, cb);
    tk_biz = v.tk;
    Qu_biz = v.Qu;
    tw = v.ts;

    if (!Platne(tZacatek_miz))
    {
        tZacatek = T0;
        return;
    }
    tZacatek = tw = tZacatek_miz;
    ts_miz = ta;
    const double Rm = NavrhTloustky(0);
    const double cm = Kapacita(*this, tZacatek_miz);
    if (Kladne(Rm) && Kladne(cm))
    {
        v = OchlazeniTrubky(tZacatek_miz, ta, m, Rm, L, cm);
        tk_miz = v.tk;
        Qu_miz = v.Qu;
        tw = v.ts;
    }

    tZacatek = T0;
    if (!Platne(T0)) return;
    tw = T0;
    ts_miz = ta;
    const double Ri = Dej_RTepSIzolaci(1, ulozeni);
    const double ci = Kapacita(*this, T0);
    if (Kladne(Ri) && Kladne(ci))
    {
        v = OchlazeniTrubky(T0, ta, m, Ri, L, ci);
        tk = v.tk;
        Qu = v.Qu;
        tw = v.ts;
    }
    tZacatek = T0;
}

void CUsek::NavrhIzolace()
{
    tw = Platne(tZacatek_miz) ? tZacatek_miz : tZacatek;
    ts_miz = Dej_tOkoli();
    s_miz = 1;
    const double R = Dej_RTepSTloustkou(Lambda0, 1.0, 0, Ulozeni(*this));
    if (!Platne(R))
    {
        s_miz = 0;
        return;
    }
    NavrhTloustky(0);
}

namespace {

// The clearing of one section alone; it depends on nothing but the section's own data.
void NulujZtratyUseku(CUsek& u)
{
    u.Dej_RTepSIzolaci(1, Ulozeni(u));
    u.Dej_M();
    u.Qu = 0.0;
}

// The section and the sections that continue from it, each once.
void NulujZtratyStromu(CUsek* u, std::unordered_set<CUsek*>& hotove)
{
    std::vector<CUsek*> zbyva(1, u);
    while (!zbyva.empty())
    {
        CUsek* s = zbyva.back();
        zbyva.pop_back();
        if (!hotove.insert(s).second) continue;
        NulujZtratyUseku(*s);
        for (int i = s->Nasledujici.Count; i-- > 0;)
            if (CUsek* n = s->Nasledujici.At(i)) zbyva.push_back(n);
    }
}

} // namespace

void CUsek::NulujZtraty()
{
    std::unordered_set<CUsek*> hotove;
    NulujZtratyStromu(this, hotove);
}

// ---- the branch ---------------------------------------------------------------------------------------

void CVetev::OchlazeniPrivodu()
{
    CALL_STACK_MESSAGE("CVetev::OchlazeniPrivodu()");
    if (typ == 6 || typ == 7)
    {
        // The ring temperatures come from the one-pipe walk; the insulation follows them.
        Vypocet_TeplotJednotrubky();
        NavrhIzolace();
        return;
    }
    if (CUsek* s = Dej_PrvniUsek()) s->OchlazeniPrivod(tw1, tw1, tw1, 0);
}

void CVetev::OchlazeniOdRodice(double tBiz, double tMiz, double t, int prevzitTeplotu)
{
    if (prevzitTeplotu) tw1 = t;
    if (typ == 6 || typ == 7)
    {
        Vypocet_TeplotJednotrubky();
        NavrhIzolace();
        return;
    }
    if (CUsek* s = Dej_PrvniUsek()) s->OchlazeniPrivod(tBiz, tMiz, t, prevzitTeplotu);
}

void CVetev::PrenesTeploty()
{
    if (CUsek* s = Dej_PrvniUsek()) s->OchlazeniPrivod(tw1, tw1, tw1, 1);
}

void CVetev::OchlazeniZpatecky(int bezOchlazeni)
{
    CALL_STACK_MESSAGE("CVetev::OchlazeniZpatecky(%d)", bezOchlazeni);
    CUsek* r = Dej_PrvniUsekZpatecky();
    if (!r) return;
    r->OchlazeniZpatecka(bezOchlazeni);
    CUsek* s = Dej_PrvniUsek();
    if (Platne(r->tk) && s && Platne(s->tZacatek))
        dtVyp = fabs(s->tZacatek - r->tk);
    else
        dtVyp = NoValue;
}

void CVetev::NavrhIzolace()
{
    ProSekce(PrivodniUseky, [](CUsek* u) { u->NavrhIzolace(); });
    ProSekce(ZpatecniUseky, [](CUsek* u) { u->NavrhIzolace(); });
}

void CVetev::NulujZtraty()
{
    // Every section clears its subtree; a section the branch reached already (the clearing
    // gives the same again) is not cleared once more for each section above it.
    std::unordered_set<CUsek*> hotove;
    ProSekce(PrivodniUseky, [&hotove](CUsek* u) { NulujZtratyStromu(u, hotove); });
    ProSekce(ZpatecniUseky, [&hotove](CUsek* u) { NulujZtratyStromu(u, hotove); });
}

double CVetev::Dej_c(double t)
{
    if (Kapalina) return Kapalina->Dej_c(t);
    if (Uloha) return Uloha->Kapalina.Dej_c(t);
    return NoValue;
}

double CVetev::Dej_tw1Vstup()
{
    if (PripojnyUsek && Platne(PripojnyUsek->tk)) return PripojnyUsek->tk;
    return VychoziVetve.Chlazeni ? tw1_C : tw1_H;
}

double CVetev::Dej_tkZpatecky()
{
    CUsek* r = Dej_PrvniUsekZpatecky();
    return (r && Platne(r->tk)) ? r->tk : NoValue;
}

double CVetev::Dej_tkZpateckyUlozena()
{
    CUsek* r = Dej_PrvniUsekZpatecky();
    return r ? r->tk : NoValue;
}

double CVetev::Dej_tZacPrivodu()
{
    CUsek* s = Dej_PrvniUsek();
    return s ? s->tZacatek : NoValue;
}

double CVetev::Dej_tw1vyp()
{
    const double t = Dej_tZacPrivodu();
    return Platne(t) ? t : NoValue;
}

double CVetev::Dej_tw2vyp()
{
    return Dej_tkZpatecky();
}

double CVetev::Dej_tw2()
{
    if (!Platne(dt)) return tw1;
    tw2 = VychoziVetve.Chlazeni ? tw1 + dt : tw1 - dt;
    return tw2;
}

double CVetev::Dej_tw2_H() const
{
    return Platne(dt_H) ? tw1_H - dt_H : tw1_H;
}

double CVetev::Dej_tw2_C() const
{
    return Platne(dt_C) ? tw1_C + dt_C : tw1_C;
}

int CVetev::JeKoncovyUsek(const CUsek* usek) const
{
    if (!usek) return 0;
    const bool zpatecka = (usek->Priznaky & 0x2) != 0;
    // A one-pipe ring ends at each of its radiators and never on its return.
    if (typ == 6 || typ == 7) return zpatecka ? 0 : 1;
    const TIdPtrArray<CUsek>& seznam = zpatecka ? ZpatecniUseky : PrivodniUseky;
    for (int i = 0; i < seznam.Array.Count; i++)
    {
        const CUsek* u = seznam.Array.At(i);
        if (u && u != usek && u->pcislo == usek->cislo) return 0;
    }
    return 1;
}
