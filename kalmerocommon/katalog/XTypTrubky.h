// Exchange records of the pipe catalogue: a pipe type with its sizes.
#pragma once

#include "XZaznam.h"

// One size of a pipe type (200 bytes).
class XPrumer : public CObject
{
public:
    XPrumer();
    XPrumer(const XPrumer& zdroj);
    XPrumer& operator=(const XPrumer& zdroj);
    virtual ~XPrumer();

    int PrumerID;              // 0x04 size identifier within the catalogue
    int Rezerva;               // 0x08 size number 2
    int DN;                    // 0x0c designation of the size ("DN")
    double d1;                 // 0x10 outer diameter, mm ("d1")
    double s;                  // 0x18 wall thickness, mm ("s")
    double d2f;                // 0x20 inner diameter of the fittings, mm ("d2f")
    double dc;                 // 0x28 outer diameter with further layers, mm ("dc")
    double r1;                 // 0x30 bend radius, mm; the no-value when not given
    double r2;                 // 0x38 bend radius, mm; the no-value when not given
    double w;                  // 0x40 permitted flow velocity of the medium
    double m;                  // 0x48 mass per metre
    double RezervaReal1;       // 0x50
    double RezervaReal2;       // 0x58
    int PotlaceniVyberu;       // 0x60 selection suppressed (1)
    char DatumZmeny[15];       // 0x64 date of the last change
    char Specifikace[21];      // 0x73
    char Rozmer[21];           // 0x88 size text d1 × s
    char Mena[11];             // 0x9d currency
    double Cena;               // 0xa8 price per metre; the no-value when not given
    char ObjednaciCislo[24];   // 0xb0 order number
};

// A size list releases its items in place through their destructor.
template <>
inline void TDirectArray<XPrumer>::DisposeItem(XPrumer* item)
{
    item->~XPrumer();
}

// A pipe type with its sizes (624 bytes). The query names the catalogue file and the
// catalogue number of the type (or the older catalogue number with the brand
// abbreviation).
class XTypTrubky : public CObject
{
public:
    XTypTrubky();
    virtual ~XTypTrubky();

    enum { ZNACKA = 624 };   // size/version mark the pipe catalogue checks

    // Before every reuse: the mark, every default, empty texts and lists.
    void Inicializuj();

    // "%3s %d": brand abbreviation and catalogue number.
    CString DejOznaceni() const;

    int Velikost;              // 0x004 size/version mark
    int TypID;                 // 0x008 type identifier within the catalogue
    int KC;                    // 0x00c catalogue number of the type ("KC")
    char Znacka[41];           // 0x010 brand ("Znacka")
    char NazevTypu[41];        // 0x039 type designation ("NazevTypu")
    char KCDos[10];            // 0x062 catalogue number of the DOS-era catalogue
    char DatumZmeny[15];       // 0x06c type text 1 (date of the last change)
    char Kod[4];               // 0x07b type text 2 (type code)
    char ZkratkaZnacky[4];     // 0x07f brand abbreviation ("ZkratkaZnacky")
    char SouborKat[260];       // 0x083 catalogue file ("SouborKat")
    CString Poznamka;          // 0x188 type text 3
    double Drsnost;            // 0x190 roughness k ("drsnost")
    double Lambda;             // 0x198 thermal conductivity of the pipe material ("lambda")
    double Alfa;               // 0x1a0 linear expansion coefficient ("alfa")
    double PN;                 // 0x1a8 nominal pressure for tn, bar
    double tn;                 // 0x1b0 working temperature, °C
    double tMax;               // 0x1b8 short-term working temperature, °C; no-value when not given
    double tMin;               // 0x1c0 minimum assembly temperature, °C; no-value when not given
    double C;                  // 0x1c8 material constant ("C")
    double SDR;                // 0x1d0 pressure criterion SDR
    double S;                  // 0x1d8 pressure criterion S
    int Konstrukce1;           // 0x1e0 index into the catalogue's construction texts
    int Konstrukce2;           // 0x1e4
    int KyslikovaBariera;      // 0x1e8 index into the catalogue's barrier texts
    int Material;              // 0x1ec index
    int MSR;                   // 0x1f0 -1 none
    int Rezerva;               // 0x1f4 type number 2
    int Zivotnost;             // 0x1f8 lifetime of the operating conditions; -1 none
    int IndexZ;                // 0x1fc index for the resistance of fittings ("IndexZ")
    int ZadavatMSR;            // 0x200 flags: the value is entered (1)
    int ZadavatZivotnost;      // 0x204
    int ZadavatTmax;           // 0x208
    int ZadavatTmin;           // 0x20c
    int ZadavatSDR;            // 0x210
    int ZadavatS;              // 0x214
    TDirectArray<int> Pouziti;         // 0x218 usage codes
    TDirectArray<int> Vrstvy;          // 0x234 layer codes
    TDirectArray<XPrumer> Prumery;     // 0x250 sizes

private:
    XTypTrubky(const XTypTrubky&) = delete;
    XTypTrubky& operator=(const XTypTrubky&) = delete;
};

// The pipe catalogue's check of a record its caller passes: only the mark 624 is accepted
// (a missing record passes). Refusal shows "Nesprávná verze EXE nebo DLL ".
BOOL XPlatnyZaznam(const XTypTrubky* zaznam);
