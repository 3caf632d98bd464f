#include "XKapalina.h"

#include <stddef.h>

// The record carries class-library objects, so it is not standard-layout; its layout is
// still fixed by the compiler and checked here.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(sizeof(XParametr) == 56, "XParametr is 56 bytes");
static_assert(offsetof(XParametr, t) == 8 && offsetof(XParametr, ni) == 48, "XParametr layout");
static_assert(sizeof(XKapalina) == 96, "XKapalina is 96 bytes");
static_assert(offsetof(XKapalina, Nazev) == 12 && offsetof(XKapalina, BodTuhnuti) == 40 &&
                  offsetof(XKapalina, PolozkaID) == 48 && offsetof(XKapalina, SouborKat) == 52 &&
                  offsetof(XKapalina, Text1) == 56 && offsetof(XKapalina, Parametry) == 60,
              "XKapalina layout");

XKapalina::XKapalina() : Velikost(VELIKOST), Verze(0), BodTuhnuti(0.0), PolozkaID(0), Parametry(10, 1, 1)
{
    memset(Kod, 0, sizeof Kod);
    memset(Nazev, 0, sizeof Nazev);
}

XKapalina::~XKapalina() {}

void XKapalina::Inicializuj()
{
    Velikost = VELIKOST;
    Verze = 0;
    memset(Kod, 0, sizeof Kod);
    memset(Nazev, 0, sizeof Nazev);
    BodTuhnuti = 0.0;
    PolozkaID = 0;
    SouborKat.Empty();
    Text1.Empty();
    Parametry.DeleteAll();
}

XParametr* XKapalina::PridejRadek(double t, double hodnota2, double ro, double c, double hodnota5, double ni)
{
    XParametr* radek = new XParametr;
    memset(radek, 0, sizeof *radek);
    radek->Velikost = XParametr::VELIKOST;
    radek->t = t;
    radek->Hodnota2 = hodnota2;
    radek->ro = ro;
    radek->c = c;
    radek->Hodnota5 = hodnota5;
    radek->ni = ni;
    if (Parametry.Add(radek) < 0)
    {
        delete radek;
        return nullptr;
    }
    return radek;
}
