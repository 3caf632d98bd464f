// Exchange records of the insulation catalogue: a model with its series, a series with
// its thickness rows.
#pragma once

#include "XZaznam.h"

// One thickness row of an insulation series (120 bytes, a plain record without a table
// pointer). The filling party sets every field; the constructor clears them.
struct XRozmery
{
    XRozmery();

    int Rezerva1;           // 0x00 not read by the programs
    int Cislo1;             // 0x04
    int Cislo2;             // 0x08
    int Cislo3;             // 0x0c
    int Cislo4;             // 0x10
    double Tloustka;        // 0x18 insulation thickness, mm
    double d2;              // 0x20 inner diameter of the insulation, mm
    double Hodnota3;        // 0x28
    double Hodnota4;        // 0x30
    double Hodnota5;        // 0x38
    char Text1[21];         // 0x40
    char Text2[23];         // 0x55
    int Cislo5;             // 0x6c
    int Cislo6;             // 0x70
    int Rezerva2;           // 0x74 not read by the programs
};

// One insulation series (kind of insulation within a model) with its thickness rows
// (136 bytes).
class XIzolace : public CObject
{
public:
    XIzolace();
    virtual ~XIzolace();

    enum { VERZE = 1 };
    enum { BEZ_ZAVISLOSTI = 2147483647 };   // no temperature dependence of the conductivity

    int Verze;              // 0x04
    int Cislo1;             // 0x08
    int Cislo2;             // 0x0c
    int Cislo3;             // 0x10
    CString KodTypu;        // 0x14 type designation code (the job keeps 3 characters)
    CString Text1;          // 0x18
    CString Text2;          // 0x1c
    int Provedeni;          // 0x20 design code ("Provedení")
    int PovrchovaUprava;    // 0x24 surface finish code ("Povrchová úprava")
    CString Text3;          // 0x28
    int tMax;               // 0x2c maximum operating temperature, °C
    int Cislo4;             // 0x30
    double Lambda;          // 0x38 thermal conductivity, W/(m·K)
    int tLambda;            // 0x40 reference temperature of the conductivity, °C
    int KodZavislosti;      // 0x44 code of the temperature dependence, BEZ_ZAVISLOSTI for none
    double Hodnota2;        // 0x48
    double Hodnota3;        // 0x50
    CString Text4;          // 0x58
    CString Text5;          // 0x5c
    CString SouborKat;      // 0x60 catalogue file
    CString Text6;          // 0x64
    CString ZkratkaZnacky;  // 0x68 brand abbreviation
    TDirectArray<XRozmery> Rozmery;   // 0x6c thickness rows

private:
    XIzolace(const XIzolace&) = delete;
    XIzolace& operator=(const XIzolace&) = delete;
};

// An insulation model (type) with its series (48 bytes). The query names the catalogue
// file and the model identifier.
class XModelIzolace : public CObject
{
public:
    XModelIzolace();
    virtual ~XModelIzolace();

    enum { VERZE = 1 };

    // The job's designation of the type: "%3s %d" with the first series' brand
    // abbreviation (blank without series) and the model identifier.
    CString DejOznaceni() const;

    int Verze;                        // 0x04
    CString SouborKat;                // 0x08 catalogue file ("SouborKat")
    int ModelID;                      // 0x0c ("ModelID")
    TIndirectArray<XIzolace> Rady;    // 0x10 series, owned

private:
    XModelIzolace(const XModelIzolace&) = delete;
    XModelIzolace& operator=(const XModelIzolace&) = delete;
};
