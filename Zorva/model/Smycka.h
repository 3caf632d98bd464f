// Floor-heating loop, joint and loop section.
#pragma once

#include "Registrace.h"
#include "afxstr.h"

// Floor-heating loop of a heated area (class 14960, version 8; 7 to 0 read).
class CSmycka : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14960)
};

// Joint of loops (class 14970, version 1; 0 read).
class CSpoj : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14970)
};

// Supply or return section of a loop (class 14940, version 5; 4 to 0 read).
// A plain record of a pipe run between loops and their manifold; most values come from the
// floor-heating exchange and are kept, copied and stored as they are.
class CUsekSmy : public CRoot
{
public:
    enum { ClassID = 14940, Verze = 5 };

    CUsekSmy();
    CUsekSmy(const CUsekSmy& zdroj);
    ~CUsekSmy() override {}
    // Everything but the flags and the working value hodnota_11.
    CUsekSmy& operator=(const CUsekSmy& zdroj);
    WORD GetClassID() const override { return ClassID; }

    void Inicializuj();

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    unsigned flags;             // 0x80: made from the plan
    int ID;
    int IDMistnosti;
    int IDSmycky;
    int cislo_4, cislo_5, cislo_6;
    CString text;
    double hodnota_1;
    int cislo_1;
    double delka_privodu;       // m
    double hodnota_2, hodnota_3;
    int cislo_2;
    double hodnota_4, hodnota_5, hodnota_6;
    double hodnota_7;           // working value: copied, not stored
    double hodnota_8, hodnota_9, hodnota_10;
    int cislo_3;
    double hodnota_11;          // working value: neither copied nor stored
};

// Version 5 for writing, 4 to 0 for reading, each through the reader of its version.
template <> BOOL RegistrujVsechnyVerze<CUsekSmy>(CIdStream& stream, WORD aktualni);
