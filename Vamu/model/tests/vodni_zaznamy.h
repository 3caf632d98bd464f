// Hand-made stored records of the water job's classes, field by field in their stored
// layouts, for the tests of the records, the job and the templates.
#pragma once

#include <algorithm>

#include "Spotrebic.h"
#include "Uloha.h"
#include "Vychozi.h"
#include "commdef.h"
#include "str.h"
#include "test_util.h"

inline bool RegistrujUlohu(CIdStream& s)
{
    return RegistraceTrid(s, 0) != 0;
}

inline Rec PrazdnyOdkaz(Rec r)
{
    return r.ident(0, "", 0, 0, 0);
}

// Local resistance, version 0.
inline Bytes OdporZ(int druh, const char* nazev, double zeta, int pocet)
{
    return Rec().obj(23890, 0).i32(0x11).i32(druh).f64(zeta).i32(pocet).s8(nazev).b;
}

// Valve of a section in its version (0 to 2).
inline Bytes Ventil(int verze, int index)
{
    Rec r;
    r.obj(23820, verze).i32(5).ident(23821, "ventily.kat", 1, 2, 3).i32(20).i32(index).f64(2.5).f64(0.0).i32(10000)
        .i32(1).i32(1500);
    if (verze >= 1) r.s8("N 2,5");
    if (verze >= 2) r.f64(1.6).i32(0).s16("Kulovy kohout");
    return r.b;
}

// Appliance, version 0 or 1.
inline Bytes Spotrebic(int verze, int druh, const char* odkaz, const char* popis = "Umyvadlo u okna")
{
    Rec r;
    r.obj(23400, verze).i32(0).i32(1).ident(druh == 1 ? 23875 : 0, druh == 1 ? "vytoky.kat" : "", 0, 0, druh == 1 ? 7 : 0)
        .i32(druh).s8("12a").s8(odkaz);
    if (verze >= 1) r.s8(popis);
    r.s8("VL").s8("1.05").s8("Koupelna").f64(0.0).f64(20.0).f64(10.0).f64(NoValue).f64(NoValue).i32(-1);
    return r.b;
}

// Section in its version (0 to 2), without or with an appliance record, valves and
// resistances given as ready records.
inline Bytes Usek(int verze, int priznaky, int cislo, int predchozi, const Bytes& spotrebic = Bytes(),
                  const std::vector<Bytes>& ventily = {}, const std::vector<Bytes>& odpory = {}, int cisloTV = 0,
                  double podlazi = NoValue)
{
    Rec r;
    r.obj(23300, verze).i32(priznaky).i32(cislo).i32(predchozi);
    if (verze >= 1) r.i32(0).i32(0).i32(cisloTV);
    r.i32(spotrebic.empty() ? 0 : 1).f64(4.5).f64(0.2).f64(1.0).f64(720.0).f64(1.5).f64(18.0).i32(0)
        .ident(23831, "trubky.kat", 1, 4, 0).ident(23840, "izolace.kat", 2, 0, 0).i32(20).i32(3).i32(1).f64(13.0)
        .f64(podlazi).i32(3).i32(0).s8("105").i32(-1).i32(-1).i32(predchozi == 0).i32(0).i32(0);
    if (verze >= 2) r.i32(80);
    if (spotrebic.empty())
        r.null();
    else
        r.raw(spotrebic);
    r.list((int)ventily.size());
    for (const Bytes& v : ventily) r.raw(v);
    r.list((int)odpory.size());
    for (const Bytes& o : odpory) r.raw(o);
    return r.b;
}

// Foot element, version 0 or 1.
inline Bytes PrvekPaty(int verze, int kod, double delka)
{
    Rec r;
    r.obj(23210, verze).i32(0).i32(kod).i32(0).ident(23821, "ventily.kat", 1, 2, 0).i32(25);
    if (verze >= 1) r.i32(1);
    r.f64(delka).f64(0.0).i32(0).i32(0);
    return r.b;
}

// Branch foot, version 0 or 1, with the given elements and no working point.
inline Bytes Pata(int verze, int druh, const std::vector<Bytes>& prvky)
{
    Rec r;
    r.obj(23200, verze).i32(0).i32(druh).i32(3000).i32(0).f64(0.0).ident(0, "", 0, 0, 0).i32(-1).list((int)prvky.size());
    for (const Bytes& p : prvky) r.raw(p);
    if (verze >= 1) r.null();
    return r.b;
}

struct SeznamyUseku
{
    std::vector<Bytes> SV, TV, CV, CO;
};

// Branch in its version (0 to 5).
inline Bytes Vetev(int verze, int cislo, const SeznamyUseku& useky, double faktor = 1.0, double tw1TV = 55.0,
                   bool izolace = true)
{
    Rec r;
    r.obj(23100, verze).i32(0).i32(0).i32(cislo).i32(1).f64(10.0).f64(tw1TV).f64(faktor).f64(NoValue);
    // Δpmin1CV (the seventh) is reset by the reader of a branch without CV sections.
    for (int i = 0; i < 9; i++) r.i32(i == 6 && useky.CV.empty() ? 0 : 1000 * (i + 1));
    r.i32(2).ident(23831, "trubky.kat", 1, 4, 0);
    if (verze <= 4) r.ident(23840, "izolace.kat", 2, 0, 0);
    r.s16("Stoupacka A").f64(1.0).f64(0.04).f64(1.0).f64(150.0).i32(1);
    if (verze >= 1) r.i32(0).i32(5000);
    if (verze >= 2) r.i32(0).i32(1);
    if (verze >= 3) r.f64(12.5);
    r.raw(Pata(1, -1, {}));
    const std::vector<Bytes>* seznamy[3] = { &useky.SV, &useky.TV, &useky.CV };
    for (const std::vector<Bytes>* s : seznamy)
    {
        r.list((int)s->size());
        for (const Bytes& u : *s) r.raw(u);
    }
    if (verze >= 1)
    {
        r.list((int)useky.CO.size());
        for (const Bytes& u : useky.CO) r.raw(u);
    }
    if (verze >= 5 && izolace) r.list(1).obj(23843, 0).ident(23840, "izolace.kat", 2, 0, 0);
    if (verze >= 5 && !izolace) r.list(0);
    return r.b;
}
