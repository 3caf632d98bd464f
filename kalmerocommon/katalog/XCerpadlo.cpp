#include "XCerpadlo.h"

#include <math.h>

XBod::XBod() : Cislo1(0), Cislo2(0), Prutok(0.0), Vyska(0.0) {}

XBod::XBod(const XBod& zdroj) : CObject()
{
    *this = zdroj;
}

XBod& XBod::operator=(const XBod& zdroj)
{
    Cislo1 = zdroj.Cislo1;
    Cislo2 = zdroj.Cislo2;
    Text = zdroj.Text;
    Prutok = zdroj.Prutok;
    Vyska = zdroj.Vyska;
    return *this;
}

XBod::~XBod() {}

XCerpadlo::XCerpadlo()
    : CerpadloID(0), ModelID(0), Cislo2(0), TypID(0), PozPrutok(0.0), PozVyska(0.0), Cislo3(0)
{
    PracovniBod.Cislo1 = 0;
    PracovniBod.Cislo2 = 0;
    PracovniBod.Prutok = 0.0;
    PracovniBod.Vyska = 0.0;
}

XCerpadlo::XCerpadlo(const XCerpadlo& zdroj) : CObject()
{
    *this = zdroj;
}

XCerpadlo& XCerpadlo::operator=(const XCerpadlo& zdroj)
{
    CerpadloID = zdroj.CerpadloID;
    ModelID = zdroj.ModelID;
    Cislo2 = zdroj.Cislo2;
    TypID = zdroj.TypID;
    PozPrutok = zdroj.PozPrutok;
    PozVyska = zdroj.PozVyska;
    Cislo3 = zdroj.Cislo3;
    Text1 = zdroj.Text1;
    Text2 = zdroj.Text2;
    SouborKat = zdroj.SouborKat;
    Druh = zdroj.Druh;
    Text3 = zdroj.Text3;
    PracovniBod = zdroj.PracovniBod;
    return *this;
}

XCerpadlo::~XCerpadlo() {}

namespace {
// Positive and a real number; NaN is never compared with an ordered operator.
bool Kladne(double x)
{
    return !isnan(x) && !IsNoValue(x) && x > 0.0;
}
}  // namespace

void XCerpadlo::NastavPozadavek(double navrhovyPrutok, double tlakovyRozdil, double faktorKapaliny)
{
    // With nothing to go by, the library is asked for 1.5 m3/h at 15 kPa, the duty every
    // pump check of the suite falls back to.
    PozPrutok = Kladne(navrhovyPrutok) ? navrhovyPrutok / 1000.0 : 1.5;
    PozVyska = (Kladne(tlakovyRozdil) && Kladne(faktorKapaliny)) ? tlakovyRozdil / faktorKapaliny : 15.0;
}

void XCerpadlo::UpravPracovniBod(int vysledekKontroly)
{
    if (vysledekKontroly != 1 || Druh.IsEmpty() || Druh[0] != 'E') return;
    // A regulated pump holds the required head at the working point.
    if (isnan(PracovniBod.Vyska) || isnan(PozVyska)) return;
    if (PracovniBod.Vyska < PozVyska) PracovniBod.Vyska = PozVyska;
}
