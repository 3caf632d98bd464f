// Photovoltaic systems and cogeneration units: the electricity they produce in a month, the
// part the building itself uses (carriers 14 and 15) and the grid electricity it saves
// (carrier 5, negative).
#pragma once

#include "HelpEnergyBase.h"

class CFotovoltaickySystem : public CHelpEnergyBase
{
public:
    enum { ClassID = 1154 };

    char Nazev[11];
    char TypZarizeni[41];
    char UcelZarizeni[31];
    double Plocha;
    int CisloZony;
    int Dodava;                 // 0 into the building
    int Vypocet;                // 1 from the climate data, 0 entered
    int Orientace;              // 0..8
    int Sklon;
    double FaktorStineni;
    double SoucinitelVykonu;    // W/m²
    double SoucinitelIntegrace;
    int VyuzitiMesice[12];
    double FaktorMesice[12];
    double ZadanaVyroba[12];    // kWh
    double MimoBudovu[12];      // kWh supplied outside the building

    CFotovoltaickySystem();
    CFotovoltaickySystem(const CFotovoltaickySystem& z);
    // Takes over every field.
    void Kopiruj(const CFotovoltaickySystem& z);
    WORD GetClassID() const override { return ClassID; }
    CString DejPopis() const override { return CString(Nazev); }
    int DejCisloZony(CZakazkaENB*) const override { return CisloZony; }
    CString DejZkratku() const override { return CString("PV"); }
    double DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int vv8) override;

    // Reference production Q_PV,100 of the month, the production used in the building and the
    // annual production (used plus supplied outside) [kWh].
    double DejReferencniVyrobu(int m, const CZakazkaENB* zakazka) const;
    double DejVyrobuDistr(int m, const CZakazkaENB* zakazka) const;
    double DejRocniVyrobu(const CZakazkaENB* zakazka) const;
    double DejRocniExport() const;
};

class CKogeneracniSystem : public CHelpEnergyBase
{
public:
    enum { ClassID = 1156 };

    char Nazev[11];
    char TypZarizeni[41];
    char UcelZarizeni[31];
    int Dodava;
    int Vypocet;
    int VyuzitiMesice[12];
    double FaktorMesice[12];
    double ZadanaVyroba[12];

    CKogeneracniSystem();
    CKogeneracniSystem(const CKogeneracniSystem& z);
    void Kopiruj(const CKogeneracniSystem& z);
    WORD GetClassID() const override { return ClassID; }
    CString DejPopis() const override { return CString(Nazev); }
    CString DejZkratku() const override { return CString("CHP"); }
    double DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int vv8) override;

    double DejVyrobuMesice(int m) const;
    double DejRocniVyrobu() const;
};

// Orientation codes of the climate rows: "J", "JZ", "Z", "SZ", "S", "SV", "V", "JV", "H".
const char* KodOrientace(int orientace);
