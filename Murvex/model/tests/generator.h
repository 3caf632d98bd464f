// Generated circulation jobs for the tests and the benchmark: a main branch whose trunk feeds
// connected end branches (or stand-alone end branches without a main branch), every section
// with a pipe of its own, hot water at 55 °C, 5 K permitted drop, ambient 20 °C. The numbers
// are chosen from a fixed seed, so a run is repeatable.
#pragma once

#include <stdio.h>
#include <string.h>

#include "KUTrubky.h"
#include "Kapalina.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "vetev.h"

namespace generator {

struct Nahoda
{
    unsigned seme;
    int Cislo(int n)
    {
        seme = seme * 1103515245u + 12345u;
        return (int)((seme >> 16) % (unsigned)n);
    }
};

// A pipe type (steel, λ 50 W/(m·K), roughness 0.01 mm) with DN 15 to 50, sizes made up for the
// tests (outer diameter x wall in mm).
inline CKUTrubky* Trubka()
{
    CKUTrubky* trubka = new CKUTrubky;
    trubka->Drsnost = 0.01;
    trubka->Vodivost = 50.0;
    const double rozmery[][3] = { { 15, 18, 1 }, { 20, 22, 1 }, { 25, 28, 1.5 }, { 32, 35, 1.5 }, { 40, 42, 1.5 }, { 50, 54, 2 } };
    for (const auto& r : rozmery)
    {
        CDNTrubky* dn = new CDNTrubky;
        dn->DN = (int)r[0];
        dn->D = r[1];
        dn->s = r[2];
        dn->Vlastnik = trubka;
        trubka->DNy.Array.Add(dn);
    }
    return trubka;
}

inline void Parametry(CUloha& u)
{
    u.to = 20.0;
    u.tw1 = 55.0;
    u.dt = 5.0;
    u.MetodaVypoctu = 0;
    u.OptimalizovatM = 1;
    u.LisovaneSpoje = 0;
}

inline CVetev* Vetev(CUloha& u, int cislo, int ulozeni)
{
    CVetev* v = new CVetev;
    v->Cislo = cislo;
    v->Typ = 0;
    v->tw1 = u.tw1;
    v->dt = u.dt;
    v->MetodaDN = 0;
    v->MetodaIzolace = 0;
    v->UlozeniPotrubi = ulozeni;
    v->IzolovatUseky = 0;
    u.SeznamVetvi.Add(v);
    return v;
}

// One section on each side with the same number and previous number (the sides pair up by
// their place in the lists).
inline CUsek* Usek(CVetev& v, CKUTrubky* trubka, int cislo, int predchozi, int dn, double L)
{
    CUsek* vysledek = nullptr;
    for (int strana = 0; strana < 2; strana++)
    {
        CUsek* u = new CUsek;
        u->Cislo = cislo;
        u->CisloPredchozi = predchozi;
        u->Vetev = &v;
        u->L = L;
        if (strana) u->Priznaky |= CUsek::Cirkulacni;
        u->TypTrubky = trubka;
        u->DNTrubky = trubka->Dej_DN(dn);
        u->DN = dn;
        (strana ? v.UsekyC : v.UsekyT).Add(u);
        if (!strana) vysledek = u;
    }
    return vysledek;
}

// The circulation appliance at the far end: a mass flow that takes no heat.
inline CSpotrebic* Cirkulace(CUsek* u)
{
    CSpotrebic* s = new CSpotrebic;
    s->Druh = CSpotrebic::PodleHmotnosti;
    s->JednotkaM = 1;
    s->M = 1.0;
    s->Priznaky = CSpotrebic::VlastniDt;
    s->dtVlastni = 0.0;
    s->tw1 = u->Vetev ? u->Vetev->tw1 : 55.0;
    u->PripojSpotrebic(s, 0);
    return s;
}

inline CSpotrebic* Pripojena(CUsek* u, int cislo)
{
    CSpotrebic* s = new CSpotrebic;
    s->Druh = CSpotrebic::PripojenaVetev;
    snprintf(s->Oznaceni, sizeof s->Oznaceni, "V%d", cislo);
    u->PripojSpotrebic(s, 0);
    return s;
}

// A chain of n sections numbered n (at the foot) down to 1 (the far end, with the circulation
// appliance).
inline void Retez(CVetev& v, CKUTrubky* trubka, Nahoda& r, int n, int dnOd)
{
    static const int dn[] = { 15, 20, 25, 32, 40, 50 };
    for (int k = n; k >= 1; k--)
    {
        const int i = dnOd + (k * 2 > n ? 1 : 0);
        CUsek* u = Usek(v, trubka, k, k == n ? 0 : k + 1, dn[i > 5 ? 5 : i], 3.0 + r.Cislo(8));
        if (k == 1) Cirkulace(u);
    }
}

// A main branch V1 whose trunk of `vetvi` sections carries one side section per connected end
// branch V2 ... V(vetvi + 1), each of `useku` sections. Sections on both sides: 2 · (2 · vetvi
// + vetvi · useku).
inline void Sit(CUloha& u, CKUTrubky* trubka, int vetvi, int useku, unsigned seme)
{
    Parametry(u);
    Nahoda r = { seme };
    CVetev* hlavni = Vetev(u, 1, r.Cislo(2) ? 0 : -1);
    hlavni->Priznaky |= CVetev::Nadrazena;
    // The trunk: numbers 2·vetvi (at the foot) down to vetvi + 1; side section j (1 ... vetvi)
    // hangs on trunk section vetvi + j.
    for (int k = 2 * vetvi; k > vetvi; k--)
        Usek(*hlavni, trubka, k, k == 2 * vetvi ? 0 : k + 1, k - vetvi > vetvi / 2 ? 50 : 40, 2.0 + r.Cislo(6));
    for (int j = 1; j <= vetvi; j++)
    {
        CUsek* bocni = Usek(*hlavni, trubka, j, vetvi + j, 25, 1.0 + r.Cislo(4));
        Pripojena(bocni, j + 1);
        CVetev* v = Vetev(u, j + 1, r.Cislo(3) - 1);
        Retez(*v, trubka, r, useku, r.Cislo(2));
    }
    LinkSpotrebice(u);
    for (int i = 0; i < u.SeznamVetvi.Count; i++) u.SeznamVetvi.Array.At(i)->PropojUseky();
}

// Stand-alone end branches V1 ... V(vetvi), each a chain of `useku` sections.
inline void Samostatne(CUloha& u, CKUTrubky* trubka, int vetvi, int useku, unsigned seme)
{
    Parametry(u);
    Nahoda r = { seme };
    for (int j = 1; j <= vetvi; j++)
    {
        CVetev* v = Vetev(u, j, r.Cislo(3) - 1);
        Retez(*v, trubka, r, useku, r.Cislo(3));
    }
    for (int i = 0; i < u.SeznamVetvi.Count; i++) u.SeznamVetvi.Array.At(i)->PropojUseky();
}

}  // namespace generator
