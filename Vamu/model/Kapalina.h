// The job's fluid: water by closed formulas (code "100"), any other fluid by its table of
// properties over temperature.
#pragma once

#include "afxstr.h"
#include "array.h"
#include "KatUdaje.h"

class CIdStream;
struct XKapalina;

// One row of a fluid's property table.
class CParametryKapaliny : public CRoot
{
public:
    enum { ClassID = 23870, Verze = 0 };
    CParametryKapaliny();
    CParametryKapaliny(const CParametryKapaliny& zdroj) : CParametryKapaliny() { *this = zdroj; }
    CParametryKapaliny& operator=(const CParametryKapaliny& zdroj);
    WORD GetClassID() const override { return ClassID; }
    int operator>(const CParametryKapaliny& jiny) const { return Cislo > jiny.Cislo; }
    int operator==(const CParametryKapaliny& jiny) const { return Cislo == jiny.Cislo; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Cislo;        // row number
    double t;         // °C
    double Hodnota2;
    double ro;        // kg/m³
    double c;         // J/(kg·K)
    double Hodnota5;
    double ni;        // 10⁻⁶ m²/s
};

class CKapalina : public CRoot
{
public:
    enum { ClassID = 23871, Verze = 0 };
    CKapalina();
    CKapalina(const CKapalina& zdroj);
    CKapalina& operator=(const CKapalina& zdroj);
    WORD GetClassID() const override { return ClassID; }

    // Properties at t °C: ρ in kg/m³, c in J/(kg·K), ν in m²/s. NoValue where the table
    // gives none.
    double DejHustotu(double t) const;
    double Dej_c(double t) const;
    double Dej_ni(double t) const;
    // 1 with the lowest and highest row temperature; 0 (outputs untouched) without rows.
    int Dej_RozsahTeplot(double& tMin, double& tMax) const;
    // No catalogue item named or no rows.
    int JePrazdna() const;
    int JeVoda() const;

    void Vyprazdni();
    void NastavZKatalogu(const XKapalina& zaznam);
    // Water from the fluid catalogue; an empty fluid when the catalogue has none.
    void NastavVodu();
    // Fresh data from the fluid catalogue for a fluid that names a catalogue item.
    void Aktualizuj();

    // Reading ends with Aktualizuj.
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;
    int Cislo;
    int PolozkaID;          // fluid number in the catalogue
    char Kod[4];            // "100" is water
    char Nazev[21];
    double BodTuhnuti;      // °C
    CString Poznamka;
    TIdPtrArray<CParametryKapaliny> Parametry;

private:
    enum Sloupec { sRo, sC, sNi };
    double Tabulka(double t, Sloupec sloupec) const;
};
