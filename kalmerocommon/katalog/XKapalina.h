// Exchange record of the fluid catalogue: a heat-transfer fluid with its property rows.
// Plain records without a table of virtual functions: the first field is the size mark.
#pragma once

#include "XZaznam.h"

// One property row of a fluid at one temperature (56 bytes). The doubles stand at the
// same offsets as in the job's own row (CParametryKapaliny), so that rows are copied
// value by value.
struct XParametr
{
    enum { VELIKOST = 56 };

    int Velikost;        // 0x00 record size, 56
    int Rezerva;         // 0x04
    double t;            // 0x08 temperature of the row, °C
    double Hodnota2;     // 0x10 second value of the row
    double ro;           // 0x18 density, kg/m³
    double c;            // 0x20 specific heat capacity, J/(kg·K)
    double Hodnota5;     // 0x28 fifth value of the row
    double ni;           // 0x30 kinematic viscosity, mm²/s
};

// A fluid (96 bytes).
struct XKapalina
{
    enum { VELIKOST = 96 };

    XKapalina();
    ~XKapalina();

    // Before every reuse: the mark, version 0, empty code and name, freezing point 0,
    // item 0, empty texts, no rows (the list stays usable).
    void Inicializuj();
    // Appends a row with the given values; the record owns it.
    XParametr* PridejRadek(double t, double hodnota2, double ro, double c, double hodnota5, double ni);

    int Velikost;                      // 0x00 record size, 96
    int Verze;                         // 0x04 0
    char Kod[4];                       // 0x08 fluid code as decimal text ("100" is water)
    char Nazev[21];                    // 0x0c fluid name
    double BodTuhnuti;                 // 0x28 freezing point, °C
    int PolozkaID;                     // 0x30 item identifier within the catalogue
    CString SouborKat;                 // 0x34 catalogue file
    CString Text1;                     // 0x38 description
    TIndirectArray<XParametr> Parametry;   // 0x3c property rows, owned (Base 10, Delta 1)

    XKapalina(const XKapalina&) = delete;
    XKapalina& operator=(const XKapalina&) = delete;
};
