// Valve types of the job catalogue: the type (CKUVentilu), its sizes (CDNVentilu) and the five
// setting tables of a size (CNastA to CNastE), with the kv of a setting and the presetting.
#pragma once

#include "afxstr.h"
#include "array.h"
#include "KatUdaje.h"

class CIdStream;
class CDNVentilu;
class CKUVentilu;

// Largest double: "Np max" without a limit, and the required kv when none is required.
const double BezOmezeni = 1.7976931348623157e308;

// Row of table A: presetting value with its kv and control deviation.
class CNastA : public CRoot
{
public:
    enum { ClassID = 14823 };
    CNastA();
    WORD GetClassID() const override { return ClassID; }
    int operator>(const CNastA& jiny) const { return Cislo > jiny.Cislo; }
    int operator==(const CNastA& jiny) const { return Cislo == jiny.Cislo; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Cislo;             // row number (sort key)
    double Zatekani;       // leak-in coefficient for one-pipe systems
    double Nastaveni;      // presetting value
    char Provedeni[15];    // setting text
    double kv;             // kv at this setting
    double Xp;             // control deviation, K
    int Hodnota1;          // catalogue value
    double Hodnota2;       // catalogue value
};

// Row of table B.
class CNastB : public CRoot
{
public:
    enum { ClassID = 14824 };
    CNastB();
    WORD GetClassID() const override { return ClassID; }
    int operator>(const CNastB& jiny) const { return Poradi > jiny.Poradi; }
    int operator==(const CNastB& jiny) const { return Poradi == jiny.Poradi; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Poradi;            // sequence number of the setting (sort key)
    int Hodnota1;
    double Hodnota2;
    double Objem;
};

// Row of table C: flow limit and fixed pressure loss of a setting.
class CNastC : public CRoot
{
public:
    enum { ClassID = 14825 };
    CNastC();
    WORD GetClassID() const override { return ClassID; }
    int operator>(const CNastC& jiny) const { return Cislo > jiny.Cislo; }
    int operator==(const CNastC& jiny) const { return Cislo == jiny.Cislo; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Hodnota1;
    int Cislo;             // row number (sort key)
    double Nastaveni;
    char Provedeni[15];    // setting text
    char Typ[15];
    double dpMin;          // minimum pressure loss, kPa
    double Prutok;         // flow limit of the setting, l/h
};

// Row of table D: a flow regulator by its nominal flow.
class CNastD : public CRoot
{
public:
    enum { ClassID = 14826 };
    CNastD();
    WORD GetClassID() const override { return ClassID; }
    int operator>(const CNastD& jiny) const { return Cislo > jiny.Cislo; }
    int operator==(const CNastD& jiny) const { return Cislo == jiny.Cislo; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Hodnota1;
    int Cislo;             // row number (sort key)
    double Nastaveni;
    CString Provedeni;     // version
    double Vn;             // nominal flow, l/h
    CString Oznaceni;      // type designation
    double dpMin;          // minimum required available pressure, kPa
    double dpMax;          // maximum permissible available pressure, kPa
    double kv;             // kv of the fully open valve
    int Hodnota2;
    double Hodnota3;
    int Pocet;             // count in the job; not stored
    CDNVentilu* Vlastnik;  // not stored
};

// Row of table E: a hose.
class CNastE : public CRoot
{
public:
    enum { ClassID = 14827 };
    CNastE();
    WORD GetClassID() const override { return ClassID; }
    int operator>(const CNastE& jiny) const { return Cislo > jiny.Cislo; }
    int operator==(const CNastE& jiny) const { return Cislo == jiny.Cislo; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Hodnota1;
    int Cislo;             // row number (sort key)
    int DelkaHadice;       // hose length
    CString Provedeni;
    CString Oznaceni;
    double kv1m;           // kv of 1 m of hose
    double kvKoncovek;     // kv of the hose ends
    int Hodnota2;
    double Hodnota3;
    int Pocet;             // count in the job; not stored
    CDNVentilu* Vlastnik;  // not stored
};

// One size of a valve type.
class CDNVentilu : public CRoot
{
public:
    enum { ClassID = 14822 };
    CDNVentilu();
    ~CDNVentilu() override;
    WORD GetClassID() const override { return ClassID; }
    int operator>(const CDNVentilu& jiny) const { return Cislo > jiny.Cislo; }
    int operator==(const CDNVentilu& jiny) const { return Cislo == jiny.Cislo; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    // kv at the setting; may move the setting to the value actually reachable.
    double Dej_kvProNastaveni(double& nastaveni) const;
    // Presetting for a required pressure loss (Pa; 0 or less: none) and a lowest setting; the
    // text outputs hold 15 and 2 bytes. 0 when the size has no valve type.
    int Dej_Nastaveni(int dpPozadovane, double nastaveniMin, double ro, double M, double& nastaveni, double& kv,
                      double& xp, double& xpProKv, char* textNastaveni, char* znacka, int& dp) const;
    // kv at setting row n of table A (the last row beyond the rows); the kvs for kinds from
    // 201 up but 211 and 221, which have none (0); 0 without rows.
    double Dej_kvRadku(int n) const;
    // Pressure loss (Pa) of the size fully open (its largest kv) for a density and a mass
    // flow (kg/h), with the effective pressure of kinds 201 to 205.
    int Dej_dpMin(double ro, double M) const;
    // Flow regulator of table D for the flow; the text outputs hold 16, 21 and 2 bytes.
    int Dej_Nastaveni_D(double ro, double M, double& Vn, double& nastaveni, double& kv, CNastD*& radek,
                        char* provedeni, char* oznaceni, char* znacka, int& dp) const;

    int Hodnota1;
    int Cislo;             // row number (sort key within the type)
    int DN;
    int IndexDN;           // variant of the same DN, 0 for the first
    double kvs;
    double Hodnota6, Hodnota7, Hodnota8;
    int CinnyTlak;         // effective pressure, kPa
    double Hodnota10, Hodnota11, Hodnota12;
    double Vmax;           // maximum volume flow
    double NpMax;          // largest permitted presetting; BezOmezeni without a limit
    int Hodnota15, Hodnota16, Hodnota17;
    char Text18[21];
    char Rozmer[21];       // size text
    char Text20[5];
    double Hodnota21;
    int Pocet;             // count in the job; not stored
    char Poznamka[26];     // not stored
    int IndexVentilu;      // not stored
    TIdPtrArray<CNastA> NastA;
    TIdPtrArray<CNastB> NastB;
    TIdPtrArray<CNastC> NastC;
    TIdPtrArray<CNastD> NastD;
    TIdPtrArray<CNastE> NastE;
    CKUVentilu* Vlastnik;  // not stored

    CDNVentilu(const CDNVentilu&) = delete;
    CDNVentilu& operator=(const CDNVentilu&) = delete;
};

// A valve type of the job catalogue.
class CKUVentilu : public CRoot
{
public:
    enum { ClassID = 14821 };
    CKUVentilu();
    ~CKUVentilu() override;
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    // The first size with the DN and the variant index; null when none.
    CDNVentilu* Dej_DN(int dn, int indexDN) const;
    // The first size of the DN; else variant 0 of the nearest larger DN; else of the nearest
    // smaller; null when there is none.
    CDNVentilu* Dej_DNNejblizsi(int dn) const;
    int JePouzit() const;
    // "%3s %d" of the catalogue code and the type number (one shared buffer).
    const char* Dej_Oznaceni() const;

    structKatUdaje KatUdaje;  // class id 14821
    int Hodnota2;
    int CisloTypu;            // type number (= identity's type)
    int IndexKodu;            // sub-code; 22 and 32 mark flow ranges
    int CisloModelu;          // model number (= identity's model)
    int Kod;                  // kind code: the presetting rule
    char Kod2[4];
    char Text[51];
    char Znacka[51];
    char NazevModelu[51];
    char OznaceniTypu[51];
    char Provedeni[51];
    char KatKod[4];           // catalogue code (first part of the catalogue number)
    int Hodnota14, Hodnota15;
    int PouzitBezDN;          // usage without sizes; not stored
    CDNVentilu* AktualniDN;   // the size a catalogue dialog shows first; not stored
    CString Poznamka;
    TIdPtrArray<CDNVentilu> DNy;

    CKUVentilu(const CKUVentilu&) = delete;
    CKUVentilu& operator=(const CKUVentilu&) = delete;
};

// The one buffer of the designation texts of valve, pipe and insulation types.
char* OznaceniBuffer();
