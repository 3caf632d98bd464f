// Insulation types of the job catalogue: the type, its series and their rows by inner
// diameter and thickness.
#pragma once

#include "afxstr.h"
#include "array.h"
#include "KatUdaje.h"

class CIdStream;
class CRadaIzolace;
class CKUIzolace;

class CDNIzolace : public CRoot
{
public:
    enum { ClassID = 14842 };
    CDNIzolace();
    WORD GetClassID() const override { return ClassID; }
    int operator>(const CDNIzolace& jiny) const { return Cislo > jiny.Cislo; }
    int operator==(const CDNIzolace& jiny) const { return Cislo == jiny.Cislo; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Hodnota1;
    int Cislo;              // row number: sort key and row identifier
    int Hodnoty3[3];
    double s;               // thickness, mm
    double di;              // inner diameter, mm (0 when the row has none)
    double Hodnoty8[3];
    char Text9[21];
    char Text10[21];
    int Hodnoty11[2];
    double Mnozstvi;        // length (m) or area (m²) used in the job; not stored
    CRadaIzolace* Vlastnik; // not stored
};

class CRadaIzolace : public CRoot
{
public:
    enum { ClassID = 14841 };
    CRadaIzolace();
    ~CRadaIzolace() override;
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    // The row with this inner diameter, else the one with the nearest larger; null when none.
    CDNIzolace* Dej_RadekProPrumer(double d) const;
    // The row with this thickness, else the nearest thicker, else the nearest thinner.
    CDNIzolace* Dej_RadekProTloustku(double s) const;
    // 1 when no row has an inner diameter.
    int JeBezPrumeru() const;
    // 1 when a row with an inner diameter has another thickness than the first row.
    int MaRuzneTloustky() const;

    int Hodnota1;
    int Cislo;              // catalogue number, the series identifier
    int Hodnota3, Hodnota4;
    CString Text5;
    char KodDOS[4];
    CString OznaceniTypu;
    CString Text8;
    int Provedeni;          // index into the design code list
    int Povrch;             // index into the surface code list
    CString Material;
    int tMax;               // maximum operating temperature, °C
    int Hodnota13;
    double lambda;          // thermal conductivity, W/(m·K)
    int tDefinicni;         // definition temperature of the conductivity, °C
    int KodPrepoctu;        // temperature dependence of the conductivity; 2147483647 none
    double Hodnota17, Hodnota18;
    CString Texty19[3];
    TIdPtrArray<CDNIzolace> Radky;
    CKUIzolace* Vlastnik;   // not stored

    CRadaIzolace(const CRadaIzolace&) = delete;
    CRadaIzolace& operator=(const CRadaIzolace&) = delete;
};

class CKUIzolace : public CRoot
{
public:
    enum { ClassID = 14840 };
    CKUIzolace();
    ~CKUIzolace() override;
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    // "%3s %d" of the catalogue code and the model number (one shared buffer).
    const char* Dej_Oznaceni() const;
    int operator>(const CKUIzolace& jiny) const;
    CRadaIzolace* Dej_Radu(int idRady) const;
    CDNIzolace* Dej_Radek(int idRady, int idRadku) const;
    // The row for a pipe of the diameter (mm) and the wanted thickness (mm).
    CDNIzolace* Dej_RadekProTrubku(double prumer, int tloustka) const;
    int JeBezPrumeru() const;
    int MaRadyPodlePrumeru() const;
    int JePouzita() const;

    structKatUdaje KatUdaje;   // class id 14840; type -1 for an insulation entered by the user
    int CisloModelu;
    CString Znacka;
    CString NazevModelu;
    char KatKod[4];
    TIdPtrArray<CRadaIzolace> Rady;

    CKUIzolace(const CKUIzolace&) = delete;
    CKUIzolace& operator=(const CKUIzolace&) = delete;
};
