// Exchange records of the pump catalogue: the pump with its required duty, and the
// working point the pump library finds for it.
#pragma once

#include "XZaznam.h"

// A pump working point (32 bytes).
class XBod : public CObject
{
public:
    XBod();
    XBod(const XBod& zdroj);
    XBod& operator=(const XBod& zdroj);
    virtual ~XBod();

    int Cislo1;        // 0x04 kept with the working point
    int Cislo2;        // 0x08
    CString Text;      // 0x0c
    double Prutok;     // 0x10 flow at the working point
    double Vyska;      // 0x18 head at the working point
};

// A pump of the pump catalogue with the required duty and the resulting working point
// (96 bytes).
class XCerpadlo : public CObject
{
public:
    XCerpadlo();
    XCerpadlo(const XCerpadlo& zdroj);
    XCerpadlo& operator=(const XCerpadlo& zdroj);
    virtual ~XCerpadlo();

    // The duty the program asks for: the design flow divided by 1000 (1.5 m3/h when it is
    // not positive) and the required pressure difference divided by the fluid's factor
    // (15 kPa when either is not positive).
    void NastavPozadavek(double navrhovyPrutok, double tlakovyRozdil, double faktorKapaliny);
    // After the library's answer: for a pump whose kind text begins with "E", a working
    // head below the required head is raised to it when the working-point check answered 1.
    void UpravPracovniBod(int vysledekKontroly);

    int CerpadloID;      // 0x04 pump identifier within the catalogue
    int ModelID;         // 0x08
    int Cislo2;          // 0x0c pump number 2
    int TypID;           // 0x10
    double PozPrutok;    // 0x18 required flow
    double PozVyska;     // 0x20 required head
    int Cislo3;          // 0x28 further number kept by the job
    CString Text1;       // 0x2c
    CString Text2;       // 0x30
    CString SouborKat;   // 0x34 catalogue file
    CString Druh;        // 0x38 kind text
    CString Text3;       // 0x3c
    XBod PracovniBod;    // 0x40 working point found by the pump library
};
