// Job catalogue items: the heat-transfer fluid with its property table.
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
    enum { ClassID = 14870 };

    CParametryKapaliny();
    CParametryKapaliny(const CParametryKapaliny& zdroj);
    ~CParametryKapaliny() override;
    CParametryKapaliny& operator=(const CParametryKapaliny& zdroj);

    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    int Znacka;          // 0 for rows from the catalogue; stored and copied
    double t;            // temperature, °C
    double Hodnota2;     // further value of the catalogue row; stored and copied
    double ro;           // density, kg/m³
    double c;            // specific heat capacity, J/(kg·K)
    double Hodnota5;     // further value of the catalogue row; stored and copied
    double ni;           // kinematic viscosity, mm²/s
};

// A heat-transfer fluid of the fluid catalogue. Water (code "100") takes its properties
// from built-in formulas inside their ranges; everything else comes from the table.
class CKapalina : public CRoot
{
public:
    enum { ClassID = 14871 };

    CKapalina();
    CKapalina(const CKapalina& zdroj);
    ~CKapalina() override;
    CKapalina& operator=(const CKapalina& zdroj);

    WORD GetClassID() const override { return ClassID; }

    void Inicializuj();
    void NastavZKatalogu(const XKapalina& zaznam);
    // Water from the fluid catalogue; an empty fluid when the catalogue has none.
    void NastavVodu();
    // Fresh data from the fluid catalogue where it still has the fluid; otherwise unchanged.
    void Aktualizuj();

    // Properties at t °C: J/(kg·K), kg/m³, m²/s. NoValue for a temperature without value;
    // outside the table the nearest row's value; 0 without any row.
    double Dej_c(double t) const;
    double Dej_ro(double t) const;
    double Dej_ni(double t) const;
    // 1 with the lowest and highest row temperature; 0 (outputs untouched) without rows.
    int Dej_RozsahTeplot(double& tMin, double& tMax) const;
    int JePrazdna() const;
    // 1 when the code is exactly "100".
    int JeVoda() const;

    // Reading ends with a refresh from the fluid catalogue (Aktualizuj).
    BOOL Load(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;                  // class id 14871, file, model, type (the code as a number), item
    int CisloA;                               // 0 from the catalogue; stored and copied
    int PolozkaID;                            // item number of the fluid in its catalogue
    char Kod[4];                              // fluid code; "100" is water
    char Nazev[21];
    double Hodnota;                           // number given by the catalogue; stored and copied
    CString Popis;                            // text given by the catalogue
    TIdPtrArray<CParametryKapaliny> Parametry;   // owned, in catalogue order

private:
    enum Sloupec { sC, sRo, sNi };
    double DejZTabulky(double t, Sloupec sloupec) const;
    void KopirujRadky(const CKapalina& zdroj);
};

// The code as a decimal number: leading digits only, 0 when there are none.
int KodKapalinyJakoCislo(const char* kod);

// Registrations of version 0 (the only one). Reading a fluid needs the common list
// (class 5001) registered as well.
BOOL RegistrujCParametryKapaliny(CIdStream& stream, BOOL skip);
BOOL RegistrujCKapalina(CIdStream& stream, BOOL skip);
