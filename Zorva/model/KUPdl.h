// The job's floor-heating catalogue: floor constructions with their layers and components,
// floor surfaces and loose components. The floor surfaces and the layers are in Podlazi.h.
#pragma once

#include "KatUdaje.h"
#include "Podlazi.h"
#include "afxstr.h"
#include "array.h"

class CIdStream;
class CKUTrubky;
class CDNTrubky;
class XKomponent;

// Component of the floor-heating catalogue, also the item of the job catalogue's component
// list (class 14950, version 4; 3 to 0 read).
class CKomponent : public CRoot
{
public:
    enum { ClassID = 14950, Verze = 4 };
    enum { MenaZadna = 0, MenaKc = 1, MenaSk = 2, MenaEuro = 3 };

    CKomponent();
    // Every member but the count of pieces, which starts at 0.
    CKomponent(const CKomponent& zdroj);
    CKomponent& operator=(const CKomponent& zdroj);
    WORD GetClassID() const override { return ClassID; }

    // Identity (class 14950, no file, the model and item numbers), numbers, texts, currency and
    // price from the catalogue's item; number C becomes 1.
    void NastavZKatalogu(const XKomponent& zaznam);

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;
    int CisloA;
    int PolozkaCislo;         // item number
    int ModelCislo;           // model number
    CString Znacka;           // "Značka"
    CString ObjCislo;         // "Obj. čís."
    CString Popis;            // "Popis"
    CString Typ;              // "Typ"
    CString Rozmer;           // "Rozměr"
    double RealB;
    int CisloC;
    int CisloD;
    double RealE;
    int Mena;                 // currency code
    double Cena;              // price per piece ("Cena")
    double PocetKusu;         // pieces in the job, from the material totals; not stored
};

// Floor construction with the heating pipe, its layers and components (class 16021,
// version 5; 4 to 0 read).
class CKonstrukce : public CRoot
{
public:
    enum { ClassID = 16021, Verze = 5 };

    CKonstrukce();
    // Every stored member and the name; the layers and components as new copies; no pipe
    // pointers (the re-linking sets them).
    CKonstrukce(const CKonstrukce& zdroj);
    WORD GetClassID() const override { return ClassID; }

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;          // class id 16021
    structKatUdaje OdkazTrubky;       // the job catalogue's pipe type of the heating pipe
    CString Nazev;
    CString Text2;                    // not stored
    int Cislo1;
    int Cislo2;
    int Cislo3;
    double Real1;
    double Real2;
    int DNTrubky;                     // size of the heating pipe within its type
    double Real3;
    int Cislo5;
    double Real4;
    int Cislo6;
    CKUTrubky* Trubka;                // set by the re-linking; not stored
    CDNTrubky* RadekTrubky;           // set by the re-linking; not stored
    TIdPtrArray<CVrstva> Vrstvy;      // owned
    TIdPtrArray<CKomponent> Komponenty;   // owned
    double PolozenaPlocha;            // m², from the material totals; not stored

private:
    CKonstrukce& operator=(const CKonstrukce&) = delete;
};

// The floor-heating catalogue container of the job (class 14900, version 1; 0 read).
class CKUPdl : public CRoot
{
public:
    enum { ClassID = 14900, Verze = 1 };

    CKUPdl();
    WORD GetClassID() const override { return ClassID; }

    // Changed flag and reserved word 0, the three lists emptied with their items.
    void Inicializuj();
    // The first item whose identity equals the record (16021 constructions, 16023 surfaces,
    // 14950 components), or null.
    CRoot* Najdi(const structKatUdaje& udaje) const;
    // 1: appended, the container owns the item; 0: refused (null, another class, an equal item
    // present, or a failed append), the caller keeps it.
    int Zarad(CRoot* polozka);
    // Copies of every construction, surface and component of the other container, through
    // Zarad; refused copies are deleted.
    void KopirujData(const CKUPdl& zdroj);

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    mutable int Zmeneno;              // not stored
    int Rezerva;
    TIdPtrArray<CKonstrukce> Konstrukce;
    TIdPtrArray<CPovrch> Povrchy;
    TIdPtrArray<CKomponent> Komponenty;

private:
    CKUPdl(const CKUPdl&) = delete;
    CKUPdl& operator=(const CKUPdl&) = delete;
};

// The container, the floor surface, the construction and the component; nothing with a mode
// other than 0.
BOOL RegistrujTridyKUPdl(CIdStream& stream, int mode);
