// Exchange record of the component catalogue: one floor-heating or distributor component as
// the component catalogue library hands it over (message 50185, wParam 11). 64 bytes.
#pragma once

#include "XZaznam.h"

class XKomponent : public CObject
{
public:
    XKomponent() : CisloA(0), ModelCislo(0), PolozkaCislo(0), Rezerva1(0), Rezerva2(0), Rezerva3(0), Mena(0), Cena(0.0)
    {
    }

    int CisloA;          // 0x04 first number of the item
    int ModelCislo;      // 0x08 model number
    int PolozkaCislo;    // 0x0c item number
    CString Znacka;      // 0x10 brand
    CString ObjCislo;    // 0x14 order number
    CString Popis;       // 0x18 description
    CString Typ;         // 0x1c type
    CString Rozmer;      // 0x20 dimension
    int Rezerva1;        // 0x24
    int Rezerva2;        // 0x28
    int Rezerva3;        // 0x2c
    int Mena;            // 0x30 currency: 0 none, 1 "Kč", 2 "Sk", 3 "Euro"
    double Cena;         // 0x38 price per piece
};
