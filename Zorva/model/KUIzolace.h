// Insulation types of the job: the job's own copy of an insulation model of the insulation
// catalogue with its series and their sizes, and the record by which a branch or section
// names the insulation chosen for it.
#pragma once

#include "KatUdaje.h"
#include "afxstr.h"
#include "array.h"

class CIdStream;
class CKUIzolace;
class CRadaIzolace;
class XModelIzolace;
class XIzolace;
struct XRozmery;

// One size of a series: a thickness and the inner diameter (0 for board insulation).
// Sizes are ordered by their row numbers.
class CDNIzolace : public CRoot
{
public:
    enum { ClassID = 14842, Verze = 0 };

    CDNIzolace();
    CDNIzolace(const CDNIzolace& zdroj);   // the used quantity of the copy starts at 0
    WORD GetClassID() const override { return ClassID; }
    void NastavZKatalogu(const XRozmery& zaznam);

    bool operator>(const CDNIzolace& jiny) const { return Radek > jiny.Radek; }
    bool operator==(const CDNIzolace& jiny) const { return Radek == jiny.Radek; }

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Cislo0;               // 0 from the catalogue
    int Radek;                // row number, the sort key
    int Cislo2, Cislo3, Cislo4;
    double Tloustka;          // mm
    double d2;                // inner diameter, mm; 0 for board insulation
    double Hodnota3, Hodnota4, Hodnota5;
    char Text1[31];
    char Text2[31];
    int Cislo5, Cislo6;
    CRadaIzolace* Rada;       // owner; not stored
    double Mnozstvi;          // used length (m) or area (m²); not stored
};

class CRadaIzolace : public CRoot
{
public:
    enum { ClassID = 14841, Verze = 0, BezPrepoctu = 2147483647 };

    CRadaIzolace();
    CRadaIzolace(const CRadaIzolace& zdroj);
    WORD GetClassID() const override { return ClassID; }
    void NastavZKatalogu(const XIzolace& zaznam);

    // The size of that inner diameter, else the one with the smallest inner diameter above it.
    CDNIzolace* Dej_RadekProPrumer(double d) const;
    // The size of that thickness, else the thinnest above it, else the thickest below it.
    CDNIzolace* Dej_RadekProTloustku(double t) const;
    // The thickness all sizes share; 0 when they differ or there are none.
    double Dej_JednotnouTloustku() const;
    // Board insulation: no size has an inner diameter.
    int JeBezPrumeru() const;
    // Some size of another thickness than the first has an inner diameter.
    int MaRadyPodlePrumeru() const;

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Cislo0;                // 0 from the catalogue
    int KC;                    // catalogue number of the series
    int Cislo2, Cislo3;
    CString Znacka;
    char KCDos[4];
    CString OznaceniTypu;
    CString Text;
    int Provedeni;             // index into the design codes
    int PovrchovaUprava;       // index into the surface codes
    CString Material;
    int tMax;                  // maximum operating temperature, °C
    int Cislo4;
    double Lambda;             // W/(m·K)
    int tLambda;               // definition temperature of λ, °C
    int KodPrepoctu;           // conversion of λ with temperature; BezPrepoctu for none
    double Hodnota2, Hodnota3;
    CString Text4, Text5;
    CString SouborKat;         // catalogue path
    TIdPtrArray<CDNIzolace> Rozmery;   // owned, sorted by row number
    CKUIzolace* Izolace;       // owner; not stored

private:
    void NastavVlastnika();
    CRadaIzolace& operator=(const CRadaIzolace&) = delete;
};

class CKUIzolace : public CRoot
{
public:
    enum { ClassID = 14840, Verze = 3 };

    CKUIzolace();
    explicit CKUIzolace(const XModelIzolace& model);
    CKUIzolace(const CKUIzolace& zdroj);
    WORD GetClassID() const override { return ClassID; }
    void NastavZKatalogu(const XModelIzolace& model);

    // "%3s %d" of the brand abbreviation and the catalogue number.
    CString Dej_Oznaceni() const;
    bool operator>(const CKUIzolace& jiny) const;
    // User-entered insulation: type number -1.
    int JeUzivatelska() const { return KatUdaje.TypID == -1; }
    int JePouzita() const;
    CRadaIzolace* Dej_Radu(int kc) const;
    CDNIzolace* Dej_Radek(int kc, int radek) const;
    int MaRaduSKC_DOS(const char* kc) const;
    int JeBezPrumeru() const;
    int MaRadyPodlePrumeru() const;
    // The size for a pipe of outer diameter d (mm) and a wanted thickness t (mm).
    CDNIzolace* Dej_RadekProPrumerATloustku(double d, int t) const;

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;   // class id 14840; model number = catalogue number
    int KC;
    CString Znacka;
    CString NazevModelu;
    CString PopisNaVykres;     // user-editable
    CString PoznamkaNaVykres;  // user-editable
    char ZkratkaZnacky[4];
    int Cislo;                 // 0 for a new type; stored
    TIdPtrArray<CRadaIzolace> Rady;   // owned, in catalogue order

private:
    void NastavVlastnika();
    CKUIzolace& operator=(const CKUIzolace&) = delete;
};

// The insulation chosen for a branch or section: the identity of the job's insulation type
// (empty when none is chosen).
class CIzolace : public CRoot
{
public:
    enum { ClassID = 14844, Verze = 0 };

    CIzolace() : Cislo(0) {}
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;
    int Cislo;                 // not stored
};

// The three job catalogue classes (the branch code registers CIzolace on its own).
BOOL RegistrujTridyKUIzolace(CIdStream& stream, BOOL skip);
BOOL RegistrujCIzolace(CIdStream& stream, BOOL skip);
