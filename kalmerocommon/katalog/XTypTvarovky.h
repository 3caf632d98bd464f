// Exchange records of the fittings catalogue: a fitting type with its fittings.
#pragma once

#include "XZaznam.h"

// One fitting (one size) of a fitting type (336 bytes).
class XTvarovka : public CObject
{
public:
    XTvarovka();
    XTvarovka(const XTvarovka& zdroj);
    XTvarovka& operator=(const XTvarovka& zdroj);
    virtual ~XTvarovka();

    int TvarovkaID;            // 0x004 fitting identifier within the catalogue
    int Cislo2;                // 0x008
    int DN1;                   // 0x00c first connection size
    int DN2;                   // 0x010
    int DN3;                   // 0x014
    int DN4;                   // 0x018
    double d2f1;               // 0x020 inner diameters of the connections, mm
    double d2f2;               // 0x028
    double d2f3;               // 0x030
    double d2f4;               // 0x038
    int Delka;                 // 0x040 length, mm
    int PotlaceniVyberu;       // 0x044 selection suppressed (1), from the fitting's type
    char DatumZmeny[15];       // 0x048 date of the last change
    char Rozmer[128];          // 0x057 size text
    char Specifikace[51];      // 0x0d7
    char ObjednaciCislo[51];   // 0x10a order number
    char Mena[11];             // 0x13d currency (the job keeps 4 characters)
    double Cena;               // 0x148 price per piece; the no-value when not given
};

template <>
inline void TDirectArray<XTvarovka>::DisposeItem(XTvarovka* item)
{
    item->~XTvarovka();
}

// A fitting type with its fittings (888 bytes). The query names the catalogue file, the
// model number and the type number.
class XTypTvarovky : public CObject
{
public:
    XTypTvarovky();
    virtual ~XTypTvarovky();

    // The version mark the fittings catalogue accepts; deliberately not the length.
    enum { ZNACKA = 1224 };

    // Before every reuse: the mark, -1 as the chosen fitting, numbers, texts, the string
    // and the fitting list empty.
    void Inicializuj();

    // "%3s %d": brand abbreviation and catalogue number of the type.
    CString DejOznaceni() const;

    int Verze;                 // 0x004 version mark
    int Cislo2;                // 0x008 type number 2 (the job keeps it)
    int KodTypu;               // 0x00c type code ("Kód typu"); less than 1 none
    int VybranaTvarovka;       // 0x010 fitting chosen in a fitting selection; -1 none
    int KC;                    // 0x014 catalogue number of the type ("KC")
    int KCModelu;              // 0x018 catalogue number of the model
    int Material;              // 0x01c index; less than 1 none
    int Pouziti;               // 0x020 usage index; less than 1 none
    int PotlaceniVyberu;       // 0x024 selection suppressed (1)
    char Znacka[41];           // 0x028 brand
    char Model[41];            // 0x051 model name
    char Oznaceni[41];         // 0x07a type designation ("Označení typu")
    char DatumZmeny[15];       // 0x0a3 type text 1 (date of the last change)
    char Typ[21];              // 0x0b2 type ("Typ")
    char Text2[31];            // 0x0c7 type text 2
    char Trubky[51];           // 0x0e6 pipes the type fits ("Trubky")
    char ZkratkaZnacky[4];     // 0x119 brand abbreviation
    char SouborKat[260];       // 0x11d catalogue file
    char GrafDok[260];         // 0x221 picture of the type
    char TextZnacky[51];       // 0x325 brand text
    CString Poznamka;          // 0x358 type text 3
    TDirectArray<XTvarovka> Tvarovky;   // 0x35c fittings

private:
    XTypTvarovky(const XTypTvarovky&) = delete;
    XTypTvarovky& operator=(const XTypTvarovky&) = delete;
};

// The fittings catalogue's check of a record its caller passes: only the mark 1224 is
// accepted (a missing record passes). Refusal shows "Nesprávná verze EXE nebo DLL ".
BOOL XPlatnyZaznam(const XTypTvarovky* zaznam);
