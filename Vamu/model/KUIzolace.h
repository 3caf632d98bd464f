// Insulation models of the water job's catalogue: a model holds series, a series its rows
// (thickness and the pipe diameter the row is made for).
#pragma once

#include "afxstr.h"
#include "array.h"
#include "KatUdaje.h"

class CIdStream;
class CRadaIzolace;
class CKUIzolace;
struct XRozmery;
class XIzolace;
class XModelIzolace;

class CDNIzolace : public CRoot
{
public:
    enum { ClassID = 23842, Verze = 0 };
    CDNIzolace();
    CDNIzolace(const CDNIzolace& zdroj) : CDNIzolace() { *this = zdroj; }
    CDNIzolace& operator=(const CDNIzolace& zdroj);
    WORD GetClassID() const override { return ClassID; }
    int operator>(const CDNIzolace& jiny) const { return Cislo > jiny.Cislo; }
    int operator==(const CDNIzolace& jiny) const { return Cislo == jiny.Cislo; }
    void NastavZKatalogu(const XRozmery& zaznam);
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Cislo0, Cislo, Cislo2, Cislo3, Cislo4;  // Cislo: row number
    double s;          // thickness, mm
    double d2;         // inner diameter, mm; 0 or less: any pipe
    double Hodnota3, Hodnota4;
    double Cena;
    char Text[21];
    char ObjednaciCislo[21];
    int Mena;
    int Cislo5;
    CRadaIzolace* Rada;  // not stored
    double Spotreba;     // not stored
};

class CRadaIzolace : public CRoot
{
public:
    enum { ClassID = 23841, Verze = 0 };
    CRadaIzolace();
    CRadaIzolace(const CRadaIzolace& zdroj) : CRadaIzolace() { *this = zdroj; }
    CRadaIzolace& operator=(const CRadaIzolace& zdroj);
    WORD GetClassID() const override { return ClassID; }
    int operator>(const CRadaIzolace& jiny) const { return KC > jiny.KC; }
    int operator==(const CRadaIzolace& jiny) const { return KC == jiny.KC; }
    void NastavZKatalogu(const XIzolace& zaznam);
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    // The row of exactly this inner diameter, else of the nearest larger one.
    CDNIzolace* Dej_RadekProPrumer(double d) const;
    // Exactly this thickness, else the nearest larger, else the nearest smaller.
    CDNIzolace* Dej_RadekProTloustku(double s) const;
    double Dej_JednotnouTloustku() const;
    bool JeBezPrumeru() const;

    int Cislo0;
    int KC;                  // series number
    int Cislo2, Cislo3;
    CString Text1;
    char KCDos[4];
    CString OznaceniTypu;
    CString Text2;
    int Provedeni;
    int PovrchovaUprava;
    CString Material;
    int tMax;
    int Cislo4;
    double Lambda;
    int tLambda;
    int KodKorekce;
    double Hodnota1, Hodnota2;
    CString Text3, Text4, Text5;
    TIdPtrArray<CDNIzolace> Radky;
    CKUIzolace* Izolace;     // not stored
};

class CKUIzolace : public CRoot
{
public:
    enum { ClassID = 23840, Verze = 1 };
    CKUIzolace();
    CKUIzolace(const CKUIzolace& zdroj) : CKUIzolace() { *this = zdroj; }
    CKUIzolace& operator=(const CKUIzolace& zdroj);
    WORD GetClassID() const override { return ClassID; }
    int operator==(const CKUIzolace& jiny) const { return KatUdaje == jiny.KatUdaje; }
    int operator>(const CKUIzolace& jiny) const;

    const char* Dej_Oznaceni() const;
    int JePouzit() const;
    // A model picked in the insulation catalogue: the model number as the catalogue number;
    // the brand, its abbreviation and the catalogue file from the first series.
    void NastavZKatalogu(const XModelIzolace& zaznam);
    CRadaIzolace* Dej_Radu(int cislo) const;
    CDNIzolace* Dej_Radek(int rada, int radek) const;
    CDNIzolace* Dej_RadekProPrumerATloustku(double d, double s) const;
    bool JeBezPrumeru() const;
    bool MaRadyPodlePrumeru() const;

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;   // type number -1: entered by the user
    int KC;
    CString Znacka;
    CString NazevModelu;
    CString PopisNaVykres;
    char ZkratkaZnacky[4];
    TIdPtrArray<CRadaIzolace> Rady;
};
