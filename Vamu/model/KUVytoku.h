// Draw-off fittings of the job catalogue and the insulation reference of sections and
// branches: both name a catalogue item through its identity record.
#pragma once

#include "afxstr.h"
#include "array.h"
#include "KatUdaje.h"

class CIdStream;
class CKUIzolace;

// An insulation reference: the record only; the job links it to its catalogue item.
class CIzolace : public CRoot
{
public:
    enum { ClassID = 23843, Verze = 0 };
    CIzolace() : Izolace(nullptr) {}
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;
    CKUIzolace* Izolace;  // not stored
};

// Registers the insulation reference (version 0); nothing with skip.
BOOL RegistrujCIzolace(CIdStream& stream, BOOL skip);

// A draw-off fitting: nominal flow, required pressure and simultaneity of a tap or outlet.
class CKUVytoku : public CRoot
{
public:
    enum { ClassID = 23875, Verze = 1 };
    CKUVytoku();
    CKUVytoku(const CKUVytoku& zdroj) : CKUVytoku() { *this = zdroj; }
    // Fields 1 to 10; the count in the job stays.
    CKUVytoku& operator=(const CKUVytoku& zdroj);
    WORD GetClassID() const override { return ClassID; }
    // Ordered and told apart by the designation (locale-aware, case-sensitive).
    int operator==(const CKUVytoku& jiny) const;
    int operator>(const CKUVytoku& jiny) const;

    void Inicializuj();
    BOOL Load0(CIdStream& stream) { return Nacti(stream, 0); }
    BOOL Load1(CIdStream& stream) { return Nacti(stream, 1); }
    BOOL Store(CIdStream& stream) const;
    // Registers version 1 with its writer and the reader of version 0; nothing with skip.
    static BOOL Registrace(CIdStream& stream, BOOL skip);

    int Hodnota;            // kept with the item
    structKatUdaje KatUdaje;  // the third number is the catalogue number "KC"
    char Oznaceni[6];
    char Popis[41];
    int Smesovaci;          // on cold and hot water
    int ZdrojTUV;           // hot-water source (version 1)
    int DN;
    double q;               // l/s
    double p;               // MPa
    double fi;              // simultaneity
    int Pocet;              // count in the job; not stored

private:
    BOOL Nacti(CIdStream& stream, int verze);
};
