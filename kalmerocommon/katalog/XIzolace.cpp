#include "XIzolace.h"

XRozmery::XRozmery()
{
    memset(static_cast<void*>(this), 0, sizeof(*this));
}

XIzolace::XIzolace()
    : Verze(VERZE), Cislo1(0), Cislo2(0), Cislo3(0), Provedeni(0), PovrchovaUprava(0), tMax(0), Cislo4(0),
      Lambda(0.0), tLambda(0), KodZavislosti(0), Hodnota2(0.0), Hodnota3(0.0), Rozmery(5, 2)
{
}

XIzolace::~XIzolace() {}

XModelIzolace::XModelIzolace() : Verze(VERZE), ModelID(0), Rady(5, 2, 1) {}

XModelIzolace::~XModelIzolace() {}

CString XModelIzolace::DejOznaceni() const
{
    CString zkratka;
    if (Rady.Count > 0 && Rady.At(0)) zkratka = Rady.At(0)->ZkratkaZnacky;
    return XOznaceni(zkratka, ModelID);
}
