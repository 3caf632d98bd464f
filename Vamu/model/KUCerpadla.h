// Pumps and fitting types of the water job's catalogue.
#pragma once

#include "afxstr.h"
#include "array.h"
#include "KatUdaje.h"

class CIdStream;
class XCerpadlo;

// A working point: setting text, head (kPa), volume flow (m³/h).
class CBodOKPV : public CRoot
{
public:
    enum { ClassID = 23862, Verze = 0 };
    CBodOKPV() : Cislo(0), Priznak(0), Vyska(0.0), Prutok(0.0) {}
    CBodOKPV(const CBodOKPV& zdroj) : CBodOKPV() { *this = zdroj; }
    CBodOKPV& operator=(const CBodOKPV& zdroj);
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Cislo, Priznak;
    CString Text;
    double Vyska;
    double Prutok;
};

class CKUCerpadla : public CRoot
{
public:
    enum { ClassID = 23861, Verze = 1 };
    CKUCerpadla();
    CKUCerpadla(const CKUCerpadla& zdroj) : CKUCerpadla() { *this = zdroj; }
    ~CKUCerpadla() override;
    CKUCerpadla& operator=(const CKUCerpadla& zdroj);
    WORD GetClassID() const override { return ClassID; }
    int operator==(const CKUCerpadla& jiny) const { return KatUdaje == jiny.KatUdaje; }
    // By catalogue file (without regard to case), then model, type and item number.
    int operator>(const CKUCerpadla& jiny) const;
    // A pump picked in the pump catalogue: its record, numbers, working point and texts.
    void NastavZKatalogu(const XCerpadlo& zaznam);
    // The pump as the pump catalogue's working-point check takes it.
    void DejDoKatalogu(XCerpadlo& zaznam) const;
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;
    int Priznaky;       // bit 0: a pump entered with its own working point
    double Vyska;       // kPa
    double Prutok;      // m³/h
    int Cislo;
    int KC;
    // The strings in stored order; the pump exchange record carries the curve designation
    // where it carries its file name.
    CString Znacka, NazevModelu, Krivka, Provedeni2, DN;
    CBodOKPV* PracovniBod;  // owned; read from version 0 only
    int Pocet;              // not stored
};

class CDNFitinku : public CRoot
{
public:
    enum { ClassID = 23852, Verze = 0 };
    CDNFitinku();
    CDNFitinku(const CDNFitinku& zdroj) : CDNFitinku() { *this = zdroj; }
    CDNFitinku& operator=(const CDNFitinku& zdroj);
    WORD GetClassID() const override { return ClassID; }
    int operator>(const CDNFitinku& jiny) const { return DN > jiny.DN; }
    int operator==(const CDNFitinku& jiny) const { return DN == jiny.DN; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Cislo1, Cislo2, DN;
    double Prvni[2];
    double Dalsi[5];
    int Cislo3;
    char Text15[15];
    char Text21a[21];
    char Text21b[21];
    char Mena[5];
    double Cena;
    char ObjednaciCislo[21];
};

class CKUFitinku : public CRoot
{
public:
    enum { ClassID = 23851, Verze = 0 };
    CKUFitinku();
    // Copies only the record and the number.
    CKUFitinku(const CKUFitinku& zdroj) : CKUFitinku() { *this = zdroj; }
    CKUFitinku& operator=(const CKUFitinku& zdroj);
    WORD GetClassID() const override { return ClassID; }
    int operator==(const CKUFitinku& jiny) const { return KatUdaje == jiny.KatUdaje; }
    int operator>(const CKUFitinku& jiny) const;
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;
    int Cislo;
    char Text1[41];
    char Text2[41];
    TIdPtrArray<CDNFitinku> Prumery;
};
