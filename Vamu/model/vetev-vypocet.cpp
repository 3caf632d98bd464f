// The calculation steps of one branch: design flows, pipe sizes, valve sizes, hydraulics and
// the minimum pressures of cold and hot water, and the same for its circulation circuit.
#include "Vetev.h"

#include <math.h>
#include <stdio.h>

#include "CallStack.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "KUVytoku.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vychozi.h"
#include "commdef.h"
#include "trace.h"

namespace {

double Hustota(double t)
{
    return Uloha ? Uloha->Kapalina.DejHustotu(t) : NoValue;
}

double Viskozita(double t)
{
    return Uloha ? Uloha->Kapalina.Dej_ni(t) : NoValue;
}

void Hydraulika(CUsek* u, double ro, double ni)
{
    if (!u->RadekTrubky) return;
    u->UrciRychlost(ro);
    u->UrciR(ro, ni);
}

void NastavRadek(CUsek* u, CDNTrubky* radek)
{
    if (!radek) return;
    u->RadekTrubky = radek;
    u->DN = radek->DN;
}

}  // namespace

int CVetev::Dej_Uroven()
{
    // A parent chain deeper than any job's tree is a broken link, not a level.
    int uroven = 0;
    CVetev* v = this;
    for (int krok = 0; krok < 1000; krok++)
    {
        CUsek* p = (v->Stav & PripojenaSV) && v->UsekPripojeniSV   ? v->UsekPripojeniSV
                   : (v->Stav & PripojenaTV) && v->UsekPripojeniTV ? v->UsekPripojeniTV
                   : (v->Stav & PripojenaCV) && v->UsekPripojeniCV ? v->UsekPripojeniCV
                                                                   : nullptr;
        if (!p || !p->Vetev || p->Vetev == v) break;
        uroven++;
        v = p->Vetev;
    }
    Uroven = uroven;
    return Uroven;
}

void CVetev::NastavMetoduUseku()
{
    const bool vetve = Typ == 0 || Typ == 1 || Typ == 2 || Typ == 4;
    TIdPtrArray<CUsek>* seznamy[2] = {&UsekySV, &UsekyTV};
    if (vetve)
        for (TIdPtrArray<CUsek>* seznam : seznamy)
            for (int i = 0; i < seznam->Count; i++)
                if (seznam->Array.At(i)) seznam->Array.At(i)->Metoda = Typ;
    for (int i = 0; i < UsekyCV.Count; i++)
        if (UsekyCV.Array.At(i)) UsekyCV.Array.At(i)->Metoda = 4;
}

void CVetev::UrciM()
{
    UrciMSV();
    UrciMTV();
}

void CVetev::UrciMSV()
{
    if (CUsek* u = Dej_PrvniUsekSV())
    {
        u->Vypocet_Qu();
        MSV = u->M;
    }
}

void CVetev::UrciMTV()
{
    if (CUsek* u = Dej_PrvniUsekTV())
    {
        u->Vypocet_Qu();
        MTV = u->M;
    }
}

void CVetev::UrciMCV()
{
    for (int i = 0; i < UsekyOkruhu.Count; i++)
    {
        CUsek* u = UsekyOkruhu.Array.At(i);
        if (u && !(u->Priznaky & CUsek::OdbockaCV)) u->M = 0.0;
    }
    if (CUsek* u = Dej_PrvniUsekCO()) u->Vypocet_Mc();
    for (int i = 0; i < UsekyCV.Count; i++)
        if (UsekyCV.Array.At(i)) UsekyCV.Array.At(i)->M = 0.0;
    if (CUsek* u = Dej_PrvniUsekCV())
    {
        u->Vypocet_Mc();
        MCV = u->M;
    }
}

void CVetev::UrciDNUseku(CUsek* u, double ro, double ni, int cv)
{
    if (!u || !u->Trubka) return;
    if ((u->Priznaky & CUsek::FixDN) || MetodaDN == 0)
    {
        Hydraulika(u, ro, ni);
        return;
    }
    const double Ms = u->M / 3600.0;
    const double dMin = u->Dej_dMin();
    double w = NoValue, R = NoValue;
    int dn = 0;
    switch (MetodaDN)
    {
    case 1:
    {
        if (!cv && u->JeTV())
        {
            // Hot water that carries the same flow in the same pipe as its cold twin needs
            // no search of its own.
            const CUsek* sv = Dej_UsekSV(u->Cislo);
            if (sv && sv->M == u->M && sv->Trubka == u->Trubka && !(sv->Priznaky & CUsek::FixDN) && sv->RadekTrubky)
            {
                NastavRadek(u, sv->RadekTrubky);
                Hydraulika(u, ro, ni);
                return;
            }
        }
        const double limit = cv ? (Uloha ? Uloha->wCV : NoValue) : wmax;
        NastavRadek(u, u->Trubka->NavrhniDN_w(dMin, limit, Ms, ro, w, dn));
        u->w = w;
        u->UrciR(ro, ni);
        break;
    }
    case 2:
        NastavRadek(u, u->Trubka->NavrhniDN_R(dMin, Rmax, Ms, ro, ni, w, R, dn));
        u->w = w;
        u->R = R;
        break;
    case 3:
        if (Uloha) NastavRadek(u, u->Trubka->NavrhniDN_wDN(dMin, Uloha->d1, Uloha->d2, Uloha->w1, Uloha->w2, Ms, ro, w, dn));
        u->w = w;
        u->UrciR(ro, ni);
        break;
    default:
        return;
    }
    if (cv) return;
    // A draw-off fitting of a larger size takes the pipe of its size.
    const CSpotrebic* s = u->Spotrebic;
    if (s && s->Druh == CSpotrebic::Vytok && s->Vyrobek && s->Vyrobek->DN > u->DN)
        if (CDNTrubky* radek = u->Trubka->Dej_DNOd(s->Vyrobek->DN))
        {
            NastavRadek(u, radek);
            Hydraulika(u, ro, ni);
        }
}

int CVetev::UrciDN()
{
    CALL_STACK_MESSAGE("CVetev::UrciDN()");
    const double niSV = Viskozita(tw1SV), niTV = Viskozita(tw1TV);
    for (int i = 0; i < UsekySV.Count; i++) UrciDNUseku(UsekySV.Array.At(i), roSV, niSV, 0);
    for (int i = 0; i < UsekyTV.Count; i++) UrciDNUseku(UsekyTV.Array.At(i), roTV, niTV, 0);
    return 1;
}

int CVetev::UrciDNCV()
{
    CALL_STACK_MESSAGE("CVetev::UrciDNCV()");
    const double ni = Viskozita(tw1TV);
    for (int i = 0; i < UsekyCV.Count; i++) UrciDNUseku(UsekyCV.Array.At(i), roTV, ni, 1);
    return 1;
}

void CVetev::PriradVentily()
{
    TIdPtrArray<CUsek>* seznamy[3] = {&UsekySV, &UsekyTV, &UsekyCV};
    for (TIdPtrArray<CUsek>* seznam : seznamy)
        for (int i = 0; i < seznam->Count; i++)
        {
            CUsek* u = seznam->Array.At(i);
            if (!u) continue;
            for (int j = 0; j < u->Ventily.Count; j++)
            {
                CVentil* v = u->Ventily.Array.At(j);
                if (!v || !v->Typ || v->Velikost) continue;
                if (CDNVentilu* velikost = v->Typ->Dej_DNNejblizsi(u->DN))
                {
                    v->Velikost = velikost;
                    v->DN = velikost->DN;
                    v->IndexDN = velikost->IndexDN;
                }
            }
        }
}

void CVetev::PrepocitejHydrauliku()
{
    const double niSV = Viskozita(tw1SV), niTV = Viskozita(tw1TV);
    for (int i = 0; i < UsekySV.Count; i++)
        if (CUsek* u = UsekySV.Array.At(i))
            if (u->Trubka) u->UrciR(roSV, niSV);
    for (int i = 0; i < UsekyTV.Count; i++)
        if (CUsek* u = UsekyTV.Array.At(i))
            if (u->Trubka) u->UrciR(roTV, niTV);
}

void CVetev::VypocitejVentily()
{
    TIdPtrArray<CUsek>* seznamy[3] = {&UsekySV, &UsekyTV, &UsekyCV};
    for (TIdPtrArray<CUsek>* seznam : seznamy)
        for (int i = 0; i < seznam->Count; i++)
            if (seznam->Array.At(i)) seznam->Array.At(i)->VypocitejVentily();
}

int CVetev::Vypocet()
{
    CALL_STACK_MESSAGE("CVetev::Vypocet() V%d", Cislo);
    char text[80];
    snprintf(text, sizeof text, " --- Vypocet vetve V%d; vetev ma uroven = %d", Cislo, Dej_Uroven());
    TRACE_INFO(text);
    roSV = Hustota(tw1SV);
    roTV = Hustota(tw1TV);
    UrciM();
    const int vysledek = UrciDN();
    PriradVentily();
    PrepocitejHydrauliku();
    VypocitejVentily();
    if (!MaPodrizeneVetve())
    {
        Update_Pmin1SV();
        Update_Pmin1TV();
    }
    else
    {
        Update_Pmin1Soustavy(0);
        Update_Pmin1Soustavy(1);
    }
    return vysledek;
}

int CVetev::VypocetCO()
{
    CALL_STACK_MESSAGE("CVetev::VypocetCO() V%d", Cislo);
    char text[80];
    snprintf(text, sizeof text, " --- Vypocet CO vetve V%d; vetev ma uroven = %d", Cislo, Dej_Uroven());
    TRACE_INFO(text);
    roTV = Hustota(tw1TV);
    UrciMCV();
    const int vysledek = UrciDNCV();
    PriradVentily();
    PrepocitejHydrauliku();
    VypocitejVentily();
    Update_Pmin1CV();
    return vysledek;
}

void CVetev::NastavTeploty()
{
    TIdPtrArray<CUsek>* seznamy[3] = {&UsekySV, &UsekyTV, &UsekyCV};
    for (TIdPtrArray<CUsek>* seznam : seznamy)
        for (int i = 0; i < seznam->Count; i++)
        {
            CUsek* u = seznam->Array.At(i);
            if (!u) continue;
            const double t = u->JeSV() ? tw1SV : tw1TV;
            for (int k = 0; k < 3; k++) u->tZac[k] = u->tKon[k] = t;
        }
}

void CVetev::ZtratyOkruhu()
{
    CALL_STACK_MESSAGE("CVetev::ZtratyOkruhu()");
    TIdPtrArray<CUsek>* seznamy[2] = {&UsekyOkruhu, &UsekyCV};
    for (TIdPtrArray<CUsek>* seznam : seznamy)
        for (int i = 0; i < seznam->Count; i++)
        {
            CUsek* u = seznam->Array.At(i);
            if (!u) continue;
            if (isnan(u->Qu) || IsNoValue(u->Qu) || !(u->Qu > 0.0)) continue;
            const double dt = u->tVody - u->Dej_to();
            if (isnan(dt) || IsNoValue(u->tVody) || IsNoValue(u->Dej_to()) || isnan(u->L) || IsNoValue(u->L)) continue;
            // A resistance that cannot be worked out leaves the loss as it was.
            const double Ri = u->Dej_RIzolaceSkutecna(false);
            const double R0 = u->Dej_RIzolaceNe();
            if (!isnan(Ri) && !IsNoValue(Ri) && Ri > 0.0) u->Ztraty = dt * u->L / Ri;
            if (!isnan(R0) && !IsNoValue(R0) && R0 > 0.0) u->ZtratyBezIzolace = dt * u->L / R0;
        }
}
