// Storey, floor surface and layer (the job's other products are in Vyrobek.h).
#pragma once

#include "AbstractModel.h"
#include "Registrace.h"
#include "Vyrobek.h"
#include "afxstr.h"
#include "KatUdaje.h"

// Storey of the building (class 14880, version 2; 1 and 0 read). The job keeps its storeys
// sorted by storey number; the drawing library reads them through CAbstractPodlazi.
class CPodlazi : public CAbstractPodlazi
{
public:
    enum { ClassID = 14880, Verze = 2 };

    // Flags of a storey.
    enum
    {
        pzVykres = 0x1,      // shown in the drawing
        pzZvyrazneni = 0x2,  // row highlighted on the storey page
        pzReferencni = 0x8,  // reference storey: its height above terrain is the job's
    };

    CPodlazi();
    ~CPodlazi() override {}
    CPodlazi& operator=(const CPodlazi& zdroj);
    WORD GetClassID() const override { return ClassID; }

    double Dej_Cislo() override;
    double Dej_Hk() override;
    double Dej_Hp() override;
    double Dej_VyskuRP() override;
    void SetFlags(unsigned maska, unsigned bity) override;
    unsigned GetFlags() override;

    void Inicializuj();

    // The sorted storey list compares storey numbers exactly.
    int operator==(const CPodlazi& jine) const { return cislo == jine.cislo; }
    int operator>(const CPodlazi& jine) const { return cislo > jine.cislo; }

    // Every reader resets the storey first; a failed read keeps what was read before it.
    BOOL Load(CIdStream& stream, int verze);
    // The name goes out as a short text: a longer name is saved with its first 255 characters.
    BOOL Store(CIdStream& stream) const;

    unsigned Priznaky;
    int Cislo2;          // copied, not stored
    double cislo;        // storey number: whole numbers for storeys, halves for mezzanines
    double Hodnota1;
    double Hodnota2;
    double UrovenGbXML;  // height level from a gbXML file, m
    double vyska_hk;     // construction height hk, m
    double vyska_hp;     // radiator axis height hp above the floor, m
    double VyskaRP;      // height RP above terrain, m (meaningful on the reference storey)
    CString Nazev;       // storey name from a gbXML file

private:
    CPodlazi(const CPodlazi&) = delete;
};

// Layer of a floor surface or of a floor construction (class 14910, version 1; 0 read).
class CVrstva : public CRoot
{
public:
    enum { ClassID = 14910, Verze = 1 };

    CVrstva();
    CVrstva(const CVrstva& zdroj);
    CVrstva& operator=(const CVrstva& zdroj);
    WORD GetClassID() const override { return ClassID; }

    // Version 0 keeps the thickness as whole millimetres (int32).
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Id;
    int Cislo1;         // copied, not stored
    int Cislo2;
    CString Nazev;
    double Lambda;      // thermal conductivity, W/(m·K)
    double R;           // thermal resistance, m²·K/W
    int Cislo3;
    double Tloustka;    // mm
};

// Floor surface of the floor-heating catalogue with its layers (class 16023, version 0).
class CPovrch : public CRoot
{
public:
    enum { ClassID = 16023, Verze = 0 };

    CPovrch();
    ~CPovrch() override;
    // Copies key, number, value and name and replaces the layers by copies of the source's.
    CPovrch& operator=(const CPovrch& zdroj);
    WORD GetClassID() const override { return ClassID; }

    // Whatever class identifier the key was stored with, it reads back as 16023.
    BOOL Load(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;
    CString Nazev;
    int Cislo;
    double Hodnota;
    TIdPtrArray<CVrstva> Vrstvy;  // owned
    int Pracovni1, Pracovni2;     // working values: neither copied nor stored
    double PolozenaPlocha;        // m², from the material totals; neither copied nor stored

private:
    CPovrch(const CPovrch&) = delete;
};

// Storey: version 2 for writing, 1 and 0 for reading; nothing with a mode other than 0.
BOOL RegistrujTridyPodlazi(CIdStream& stream, int mode);
// Layer: version 1 for writing, 0 for reading; surface: version 0. Nothing with `skip`.
BOOL RegistrujCVrstva(CIdStream& stream, BOOL skip);
BOOL RegistrujCPovrch(CIdStream& stream, BOOL skip);

// The job file's registration names the layer through the generic helper; the layer's
// versions have readers of their own.
template <> BOOL RegistrujVsechnyVerze<CVrstva>(CIdStream& stream, WORD aktualni);
