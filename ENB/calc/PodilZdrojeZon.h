// The share of one heat or cooling source on one zone as a technical-system record: the
// building balance makes one for each share entry in use and asks it for the energy that the
// source consumes for the zone, and the ambient energy a heat pump or compressor takes.
#pragma once

#include "HelpEnergyBase.h"

class CZonaENB;
class CSystemPripravyTV;
class CZdrojTeplaPrukaz;
class CZdrojChladuPrukaz;
class CPodilNaZdroji;

class CPodilZdrojeTeplaZon : public CHelpEnergyBase
{
public:
    enum { ClassID = 1149 };
    CZonaENB* Zona;
    CZdrojTeplaPrukaz* Zdroj;
    CPodilNaZdroji* Podil;
    // Rows that only show a value: a hot-water system of the source in place of the zone (no
    // share), or a fixed row of a page without owner and source, with its kind 0..2 (else -1).
    CSystemPripravyTV* SystemTV = nullptr;
    int DruhRadku = -1;

    CPodilZdrojeTeplaZon(CZonaENB* zona, CZdrojTeplaPrukaz* zdroj, CPodilNaZdroji* podil)
        : Zona(zona), Zdroj(zdroj), Podil(podil) {}
    CPodilZdrojeTeplaZon(CSystemPripravyTV* system, CZdrojTeplaPrukaz* zdroj)
        : Zona(nullptr), Zdroj(zdroj), Podil(nullptr), SystemTV(system) {}
    explicit CPodilZdrojeTeplaZon(int druhRadku) : Zona(nullptr), Zdroj(nullptr), Podil(nullptr), DruhRadku(druhRadku) {}
    WORD GetClassID() const override { return ClassID; }
    CString DejPopis() const override;
    int DejCisloZdroje() const override;
    int DejCisloZony(CZakazkaENB* zakazka) const override;
    CString DejZkratku() const override { return CString("ZT"); }
    double DejFaktorRef() const override { return 1.1; }
    double DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int vv8) override;
};

class CPodilZdrojeChladuZon : public CHelpEnergyBase
{
public:
    enum { ClassID = 1149 };
    CZonaENB* Zona;
    CZdrojChladuPrukaz* Zdroj;
    CPodilNaZdroji* Podil;

    CPodilZdrojeChladuZon(CZonaENB* zona, CZdrojChladuPrukaz* zdroj, CPodilNaZdroji* podil)
        : Zona(zona), Zdroj(zdroj), Podil(podil) {}
    WORD GetClassID() const override { return ClassID; }
    CString DejPopis() const override;
    int DejCisloZdroje() const override;
    int DejCisloZony(CZakazkaENB* zakazka) const override;
    CString DejZkratku() const override { return CString("ZC"); }
    double DejFaktorRef() const override { return 3.0; }
    double DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int vv8) override;
};
