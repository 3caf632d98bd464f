// Pumps and fitting types of the job catalogue.
#pragma once

#include "afxstr.h"
#include "array.h"
#include "KatUdaje.h"

class CIdStream;

// A point record that pumps of the oldest files carry.
class CBodOKPV : public CRoot
{
public:
    enum { ClassID = 14862 };
    CBodOKPV();
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    CString Text;
    double Hodnota1, Hodnota2;
    int Cislo1, Cislo2;
};

class CKUCerpadla : public CRoot
{
public:
    enum { ClassID = 14861 };
    enum { PracovniBodPlatny = 0x1 };
    CKUCerpadla();
    ~CKUCerpadla() override;
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;   // class id 14861
    int Priznaky;              // bit 0: the operating point is valid
    int Hodnota3;
    int KatCislo;
    double Hv;                 // head at the operating point, kPa; 0 after reading
    double Vv;                 // flow at the operating point; 0 after reading
    CString Znacka;
    CString NazevModelu;
    CString Text9;
    CString Provedeni2;
    CString DN;
    CBodOKPV* Bod;             // owned; only for pumps read from the oldest version
    int Pocet;                 // count in the job; not stored

    CKUCerpadla(const CKUCerpadla&) = delete;
    CKUCerpadla& operator=(const CKUCerpadla&) = delete;
};

class CDNFitinku : public CRoot
{
public:
    enum { ClassID = 14852 };
    CDNFitinku();
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Hodnoty1[3];
    char Text4[21];
    char Text5[15];
    char Text6[21];
    char Text7[5];
    char Text8[21];
    double Hodnoty9[8];
    int Hodnota10;
};

class CKUFitinku : public CRoot
{
public:
    enum { ClassID = 14851 };
    CKUFitinku();
    ~CKUFitinku() override;
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;   // class id 14851
    int Hodnota2;
    char Text3[41];
    char Text4[41];
    TIdPtrArray<CDNFitinku> DNy;

    CKUFitinku(const CKUFitinku&) = delete;
    CKUFitinku& operator=(const CKUFitinku&) = delete;
};
