// A storey of the building in the water-distribution job: sections find the storey of their
// draw-off by its level.
#pragma once

#include "afxstr.h"
#include "array.h"

class CIdStream;

class CPodlazi : public CRoot
{
public:
    enum { ClassID = 23880, Verze = 0 };
    CPodlazi() { Inicializuj(); }
    WORD GetClassID() const override { return ClassID; }
    void Inicializuj();
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    double Cislo;             // level; a fractional part marks an intermediate level
    double KonstrukcniVyska;  // m
    double VyskaOsy;          // m, appliance axis above the floor
    CString Nazev;
};

// Class 23880 version 0; nothing with skip.
BOOL RegistrujPodlazi(CIdStream& stream, BOOL skip);
