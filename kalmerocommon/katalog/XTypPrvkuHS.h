// Exchange records of the hydraulic-element catalogue: an element type with its elements.
#pragma once

#include "XZaznam.h"

// One element of a hydraulic-element type (304 bytes).
class XPrvekHS : public CObject
{
public:
    XPrvekHS();
    XPrvekHS(const XPrvekHS& zdroj);
    XPrvekHS& operator=(const XPrvekHS& zdroj);
    virtual ~XPrvekHS();

    int PrvekID;               // 0x004 element identifier within the catalogue
    int Cislo2;                // 0x008
    int ID;                    // 0x00c identification number ("ID")
    int DN;                    // 0x010
    int PotlaceniVyberu;       // 0x014 selection suppressed (1), from the element's type
    double Cena;               // 0x018 price per piece; the no-value when not given
    char Nazev[128];           // 0x020 name ("Nazev")
    char Parametry[51];        // 0x0a0 ("Parametry")
    char ObjednaciCislo[51];   // 0x0d3 order number
    char Jednotky[21];         // 0x106 units ("Jednotky")
    char Mena[5];              // 0x11b currency
    char DatumZmeny[16];       // 0x120 date of the last change
};

template <>
inline void TDirectArray<XPrvekHS>::DisposeItem(XPrvekHS* item)
{
    item->~XPrvekHS();
}

// A hydraulic-element type with its elements (1068 bytes). The query names the catalogue
// file, the model number and the type number.
class XTypPrvkuHS : public CObject
{
public:
    XTypPrvkuHS();
    virtual ~XTypPrvkuHS();

    // The version mark the hydraulic-element catalogue accepts; not the length.
    enum { ZNACKA = 1372 };

    // Before every reuse: the mark, -1 as the chosen element, numbers, texts, the string
    // and the element list empty.
    void Inicializuj();

    int Verze;                 // 0x004 version mark
    int Cislo2;                // 0x008
    int Cislo3;                // 0x00c
    int VybranyPrvek;          // 0x010 element chosen in an element selection; -1 none
    int KC;                    // 0x014 catalogue number of the type
    int KCModelu;              // 0x018 catalogue number of the model
    int Cislo4;                // 0x01c
    int Cislo5;                // 0x020
    int PotlaceniVyberu;       // 0x024 selection suppressed (1)
    char Znacka[128];          // 0x028 brand
    char Model[128];           // 0x0a8 model name
    char Popis[128];           // 0x128 type description ("Popis typu")
    char DatumZmeny[15];       // 0x1a8 type text 1 (date of the last change)
    char Typ[21];              // 0x1b7 type text 2
    char ZkratkaZnacky[4];     // 0x1cc brand abbreviation
    char SouborKat[260];       // 0x1d0 catalogue file
    char GrafDok[260];         // 0x2d4 picture of the type
    char TextZnacky[51];       // 0x3d8 brand text
    CString Poznamka;          // 0x40c type text 3
    TDirectArray<XPrvekHS> Prvky;   // 0x410 elements

private:
    XTypPrvkuHS(const XTypPrvkuHS&) = delete;
    XTypPrvkuHS& operator=(const XTypPrvkuHS&) = delete;
};

// The hydraulic-element catalogue's check of a record its caller passes: only the mark
// 1372 is accepted (a missing record passes). Refusal shows "Nesprávná verze EXE nebo DLL ".
BOOL XPlatnyZaznam(const XTypPrvkuHS* zaznam);
