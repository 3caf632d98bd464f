// One-pipe branches (rider rings "JJ" with radiator circuits, valve rings "JV"), the
// temperature differences of a branch and their iteration towards the mean radiator
// temperature.
#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "DataTalvek.h"
#include "KUVentil.h"
#include "KUZak.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Ventil.h"
#include "Vetev.h"
#include "afx.h"
#include "commdef.h"
#include "ptools.h"
#include "trace.h"

namespace {

bool Cislo(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

bool Jednotrubkova(const CVetev& v)
{
    return v.typ == 6 || v.typ == 7;
}

bool Chlazeni()
{
    return VychoziVetve.Chlazeni != 0;
}

int BezOchlazeni()
{
    return Uloha && Uloha->VypocetOchlazovani ? 0 : 1;
}

// Output of a radiator: at the operating temperatures when it has catalogue data, else the
// stored one.
double VykonTelesa(CTeleso& t)
{
    if (t.KatPolozka) return t.Dej_QTr_T();
    return Cislo(t.QTp_H) ? t.QTp_H : 0.0;
}

CTeleso* TelesoUseku(const CUsek* u)
{
    return u && u->Spotrebic ? u->Spotrebic->teleso : nullptr;
}

double dtTelesa(const CTeleso& t)
{
    return Chlazeni() ? t.dt_C : t.dt_H;
}

void Nastav_dtTelesa(CTeleso& t, double dt)
{
    if (Chlazeni())
        t.dt_C = dt;
    else
        t.dt_H = dt;
}

} // namespace

int CVetev::Dej_QJednotrubky()
{
    double Q = 0.0;
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* u = PrivodniUseky.Array.At(i);
        if (!u) continue;
        if (typ == 7)
        {
            if (CTeleso* t = TelesoUseku(u)) Q += VykonTelesa(*t);
        }
        else if (typ == 6 && u->OkruhJJ)
        {
            if (CTeleso* t = TelesoUseku(&u->OkruhJJ->usekPrivod))
                if (Cislo(t->QTp_H)) Q += t->QTp_H;
        }
    }
    return RoundToInt(Q);
}

double CVetev::Vypocet_MJednotrubky()
{
    if (!Jednotrubkova(*this)) return M;
    const double Q = Dej_QJednotrubky();
    const double c = Dej_c(tw1_H);
    const double x = Cislo(c) && Cislo(dt) ? c * dt : 0.0;
    double m = x != 0.0 ? Q / x * 3600.0 : 0.0;
    if (!Cislo(m) || m < 0.0) m = 0.0;
    for (TIdPtrArray<CUsek>* seznam : {&PrivodniUseky, &ZpatecniUseky})
        for (int i = 0; i < seznam->Array.Count; i++)
            if (CUsek* u = seznam->Array.At(i)) u->M = m;
    M = m;
    return m;
}

void CVetev::Vypocet_TeplotJednotrubky()
{
    CALL_STACK_MESSAGE("CVetev::Vypocet_TeplotJednotrubky() V%d", cislo);
    if (!Jednotrubkova(*this) || PrivodniUseky.Array.Count == 0) return;
    double Qb = Dej_QJednotrubky();
    if (!(Qb > 0.0)) return;
    double m = Vypocet_MJednotrubky();
    const bool sOchlazenim = Uloha && Uloha->VypocetOchlazovani;
    CUsek* s = PrivodniUseky.Array.At(0);
    double tZac = tw1;
    double QrPredchozi = 0.0;
    // The ring visits each section once; a damaged chain that closes on itself still ends.
    for (int krok = 0; s && krok < PrivodniUseky.Array.Count; krok++)
    {
        if (krok == 0 || typ == 7)
        {
            s->tZacatek = tZac;
            if (sOchlazenim)
                s->Ochlazeni(tZac);
            else
                s->tk = tZac;
        }
        if (typ == 7)
        {
            double Qr = QrPredchozi;
            CTeleso* t = TelesoUseku(s);
            if (t)
            {
                s->Spotrebic->Nastav_tw1(s->tk);
                for (int kolo = 0; kolo < 3; kolo++)
                {
                    Qr = VykonTelesa(*t);
                    const double c = Dej_c(s->tk);
                    const double podil = Cislo(t->HodnotaI) ? t->HodnotaI : 0.0;
                    const double x = Cislo(c) ? c * m * podil : 0.0;
                    if (x == 0.0) return;
                    s->Spotrebic->Nastav_dt(Qr / x * 3600.0);
                    m = Vypocet_MJednotrubky();
                }
            }
            QrPredchozi = Qr;
            Qb = Dej_QJednotrubky();
            tZac = Qb > 0.0 ? s->tk - Qr * dt / Qb : s->tk;
        }
        else if (s->OkruhJJ)
            s->OkruhJJ->Vypocet();
        s->Q = RoundToInt(Qb);
        s = s->Nasledujici.Count > 0 ? s->Nasledujici.At(0) : nullptr;
    }
    for (int i = 0; i < ZpatecniUseky.Array.Count; i++)
        if (CUsek* u = ZpatecniUseky.Array.At(i)) u->Q = RoundToInt(Qb);
}

void CVetev::Vypocet_Jednotrubka()
{
    CALL_STACK_MESSAGE("CVetev::Vypocet_Jednotrubka() V%d", cislo);
    if (typ == 7)
        for (int i = 0; i < PrivodniUseky.Array.Count; i++)
        {
            CUsek* u = PrivodniUseky.Array.At(i);
            CTeleso* t = TelesoUseku(u);
            CRegSpot* r = u ? u->RegSpot : nullptr;
            if (!t || !r || !r->Typ[0] || r->RadekNastaveni[0]) continue;
            CKUVentilu* typVentilu = r->Typ[0];
            if (!r->Velikost[0] && typVentilu->SeznamDN.Array.Count == 1 && typVentilu->SeznamDN.Array.At(0))
            {
                // The numbers go with the size: the record finds its size by them after loading.
                r->Velikost[0] = typVentilu->SeznamDN.Array.At(0);
                r->DN[0] = r->Velikost[0]->DN;
                r->IndexDN[0] = r->Velikost[0]->IndexDN;
            }
            CDNVentilu* d = r->Velikost[0];
            if (!d || d->NastaveniA.Array.Count == 0) continue;
            const int a = RoundToInt((Cislo(t->HodnotaI) ? t->HodnotaI : 0.0) * 100.0);
            int vybrany = 0;
            for (int k = 0; k < d->NastaveniA.Array.Count; k++)
            {
                const CNastA* radek = d->NastaveniA.Array.At(k);
                if (radek && RoundToInt(radek->Alfa) == a)
                {
                    vybrany = k;
                    break;
                }
            }
            CNastA* radek = d->NastaveniA.Array.At(vybrany);
            if (!radek) continue;
            r->PoziceRadku1 = vybrany;
            r->RadekNastaveni[0] = radek;
            r->Nastaveni[0] = radek->Np;
            r->kv[0] = radek->kv;
            if (typVentilu->Kod == 180 || typVentilu->Kod == 181) t->HodnotaI = radek->Alfa / 100.0;
        }

    const double M0 = Vypocet_MJednotrubky();
    if (Kapalina)
        for (TIdPtrArray<CUsek>* seznam : {&PrivodniUseky, &ZpatecniUseky})
            for (int i = 0; i < seznam->Array.Count; i++)
                if (CUsek* u = seznam->Array.At(i))
                {
                    const double t = Cislo(u->tk) ? u->tk : tw1;
                    u->Vypocet_w(Kapalina->Dej_ro(t));
                    u->Spocti_R(Kapalina->Dej_ro(t), Kapalina->Dej_ni(t));
                }
    double predtim = M0;
    Vypocet_TeplotJednotrubky();
    double m = Dej_M1();
    for (int opakovani = 0; opakovani < 6 && fabs(predtim - m) > fabs(M0) / 1000.0; opakovani++)
    {
        predtim = m;
        Vypocet_TeplotJednotrubky();
        m = Dej_M1();
    }
    Urceni_DN();
}

double CVetev::Nastav_dtPodleZadDT1()
{
    CALL_STACK_MESSAGE("CVetev::Nastav_dtPodleZadDT1() V%d", cislo);
    NastavPripojeniNaTvarovky();
    if (Jednotrubkova(*this))
    {
        if (!Cislo(ro) && Kapalina) ro = Kapalina->Dej_ro(tw1);
        Vypocet_Jednotrubka();
        int b = Dej_dpJednotrubky();
        bool nahoru = b > ZadDT1;
        double krok = nahoru ? 0.1 : -0.1;
        // The requirement falls as dt rises. The search walks in steps of 0.1 K, turning back
        // with a tenth of the step each time it passes ZadDT1. A requirement that no dt above
        // 0 can meet would walk for ever: the search keeps dt positive and gives up after a
        // bounded number of steps, and says so.
        const int maxKroku = 5000;
        int kroky = 0;
        bool konec = abs(ZadDT1 - b) <= 10;
        while (!konec && kroky < maxKroku)
        {
            bool prekrocen = false;
            while (abs(ZadDT1 - b) > 10 && kroky < maxKroku)
            {
                if (!(dt + krok > 0.0))
                {
                    kroky = maxKroku;
                    break;
                }
                dt += krok;
                kroky++;
                Vypocet_Jednotrubka();
                OchlazeniZpatecky(BezOchlazeni());
                b = Dej_dpJednotrubky();
                prekrocen = nahoru ? b < ZadDT1 : b > ZadDT1;
                if (prekrocen) break;
            }
            if (fabs(krok) > 0.0001 && abs(ZadDT1 - b) > 10 && prekrocen)
            {
                krok /= -10.0;
                nahoru = !nahoru;
            }
            else
                konec = true;
        }
        OchlazeniZpatecky(BezOchlazeni());
        b = Dej_dpJednotrubky();
        if (kroky >= maxKroku && abs(ZadDT1 - b) > 10)
        {
            CString t;
            t.Format("Teplotní spád jednotrubkové větve %s pro zadaný tlak ZadDT1 = %d Pa nelze určit, výpočet "
                     "nekonvergoval.\nPoslední spád dt = %.2f K dává tlakovou ztrátu %d Pa.",
                     DejOznaceni(), ZadDT1, dt, b);
            TRACE_ERROR("Nastav_dtPodleZadDT1: V" << cislo << " nekonvergoval");
            AfxMessageBox(t, MB_OK | MB_ICONWARNING);
        }
    }
    // The requirement of the branch at its final dt, whatever its type.
    Update_Pmin1();
    return M;
}

void CVetev::Nastav_dt(double v, int jenShodne)
{
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* u = PrivodniUseky.Array.At(i);
        if (!u || !u->Spotrebic) continue;
        if (jenShodne && u->Spotrebic->Dej_dt() != dt) continue;
        u->Spotrebic->Nastav_dt(v);
    }
    if (Chlazeni())
    {
        STT = tw1_C + v / 2.0;
        dt_C = v;
    }
    else
    {
        dt_H = v;
        STT = tw1_H - v / 2.0;
    }
    dt = v;
}

void CVetev::Nastav_dt_Ch(double v, int jenShodne)
{
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* u = PrivodniUseky.Array.At(i);
        if (!u || !u->Spotrebic) continue;
        if (jenShodne && u->Spotrebic->Dej_dt_Ch() != dt) continue;
        u->Spotrebic->Nastav_dt_Ch(v);
    }
    dt_C = v;
    dt = v;
    STT = tw1_C + v / 2.0;
}

void CVetev::Uprav_dtTeles()
{
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* u = PrivodniUseky.Array.At(i);
        if (!u || !u->Spotrebic || u->Spotrebic->typ != 1 || !u->Spotrebic->teleso) continue;
        CTeleso& t = *u->Spotrebic->teleso;
        double d = dtTelesa(t);
        if (!Cislo(d) || !Cislo(u->tk) || !Cislo(STT)) continue;
        const double a = u->tk - d / 2.0;
        if (!(fabs(a - STT) > 0.1)) continue;
        double c = 2.0 * (u->tk - STT);
        if (c < 1.0) c = 1.0;
        if (a < STT)
            d -= 0.3 * fabs(d - c);
        else
            d += 0.3 * fabs(d - c);
        if (d < 1.0) d = 1.0;
        if (d > 30.0) d = 30.0;
        Nastav_dtTelesa(t, d);
    }
}

void CVetev::Prepocet_Prutoku()
{
    Update_M(0);
    OchlazeniPrivodu();
    OchlazeniZpatecky(0);
}

void CVetev::Iterace_dtTeles()
{
    CALL_STACK_MESSAGE("CVetev::Iterace_dtTeles() V%d", cislo);
    const bool samostatna = JeSamostatna() != 0;
    auto Soucet = [&]() {
        if (samostatna) return Dej_M1();
        double s = 0.0;
        if (Uloha)
            for (int i = 0; i < Uloha->Vetve.Array.Count; i++)
            {
                CVetev* v = Uloha->Vetve.Array.At(i);
                if (v && v->MaPodrizeneVetve()) s += v->Dej_M1();
            }
        return s;
    };
    double zmena = 1.0;
    for (int kolo = 0; kolo < 100 && zmena > 0.001; kolo++)
    {
        const double pred = Soucet();
        Uprav_dtTeles();
        if (samostatna)
            Prepocet_Prutoku();
        else if (Uloha)
            Uloha->Vypocet_Ochlazeni();
        zmena = fabs(pred - Soucet());
    }
}
