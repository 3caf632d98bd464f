// Exchange records of the valve catalogue: a valve type with its sizes, each size with
// its setting rows of kinds A to E.
#pragma once

#include "XZaznam.h"

// Setting A: the presetting of a valve (72 bytes). The fields marked "set by the
// filling party" are cleared by the constructor.
class XNastA : public CObject
{
public:
    XNastA();
    XNastA(const XNastA& zdroj);
    XNastA& operator=(const XNastA& zdroj);
    virtual ~XNastA();

    enum { VERZE = 1 };

    int Verze;                 // 0x04
    int PC;                    // 0x08 sequence number of the setting ("PC")
    double Alfa;               // 0x10 flow-in factor for one-pipe systems (set by the filling party)
    double Np;                 // 0x18 presetting ("Np")
    double kv;                 // 0x20 kv at this setting ("kv")
    double Xp;                 // 0x28 control deviation ("Xp")
    int Cislo2;                // 0x30
    double Hodnota6;           // 0x38
    CString Provedeni;         // 0x40 variant ("Provedení")
};

// Setting B: a volume setting (32 bytes).
class XNastB : public CObject
{
public:
    XNastB();
    XNastB(const XNastB& zdroj);
    XNastB& operator=(const XNastB& zdroj);
    virtual ~XNastB();

    enum { VERZE = 1 };

    int Verze;                 // 0x04
    int PC;                    // 0x08 sequence number of the setting ("PC")
    int Cislo2;                // 0x0c (set by the filling party)
    double Hodnota1;           // 0x10
    double V;                  // 0x18 volume ("V")
};

// Setting C (48 bytes).
class XNastC : public CObject
{
public:
    XNastC();
    XNastC(const XNastC& zdroj);
    XNastC& operator=(const XNastC& zdroj);
    virtual ~XNastC();

    enum { VERZE = 1 };

    int Verze;                 // 0x04
    int PC;                    // 0x08 sequence number of the setting ("PC")
    double Np;                 // 0x10 setting ("Np")
    CString Provedeni;         // 0x18 variant ("Provedení")
    CString Text2;             // 0x1c
    double dpMin;              // 0x20 minimum pressure loss
    double V;                  // 0x28 volume ("V")
};

// Setting D: regulators with a required differential pressure (80 bytes).
class XNastD : public CObject
{
public:
    XNastD();
    XNastD(const XNastD& zdroj);
    XNastD& operator=(const XNastD& zdroj);
    virtual ~XNastD();

    enum { VERZE = 1 };

    // The setting as the program writes it: "%.3f".
    void NastavNastaveni(double nastaveni);

    int Verze;                 // 0x04
    int Cislo1;                // 0x08
    CString Nastaveni;         // 0x0c setting as text
    CString Provedeni;         // 0x10 variant ("Provedení")
    double Vn;                 // 0x18 nominal flow ("Vn")
    CString Typ;               // 0x20 type designation ("Typ")
    double Fc;                 // 0x28 minimum required differential pressure ("Fc")
    double FcH;                // 0x30 maximum permitted differential pressure ("FcH")
    double kvs;                // 0x38 kvs of the fully open fitting ("kvs")
    int Cislo2;                // 0x40
    double Hodnota5;           // 0x48
};

// Setting E: hose connections (56 bytes).
class XNastE : public CObject
{
public:
    XNastE();
    XNastE(const XNastE& zdroj);
    XNastE& operator=(const XNastE& zdroj);
    virtual ~XNastE();

    enum { VERZE = 1 };

    int Verze;                 // 0x04
    int Cislo1;                // 0x08
    int DelkaHadice;           // 0x0c hose length
    CString Provedeni;         // 0x10 variant ("Provedeni")
    CString Typ;               // 0x14 type designation ("Typ")
    double kvsHAD;             // 0x18 kv of 1 m of hose ("kvsHAD")
    double kvsKON;             // 0x20 kv of the hose ends ("kvsKON")
    int Cislo2;                // 0x28
    double Hodnota3;           // 0x30
};

// One size of a valve type with its setting rows (288 bytes). A size normally holds
// rows of one kind only.
class XDN : public CObject
{
public:
    XDN();
    virtual ~XDN();

    enum { VERZE = 3 };
    // What the job keeps of the size texts.
    enum { KAP_ROZMER = 20, KAP_ROZMER2 = 20, KAP_POZNAMKA = 25, KAP_TEXT3 = 4 };

    int Verze;                 // 0x004
    int DNID;                  // 0x008 size identifier within the catalogue
    int IndexDN;               // 0x00c index of the size ("Index DN")
    double kvs;                // 0x010 flow coefficient of the fully open valve ("kvs")
    double Hodnota2;           // 0x018
    double Hodnota3;           // 0x020
    double Hodnota4;           // 0x028
    double Hodnota5;           // 0x030
    double Hodnota1;           // 0x038
    double Hodnota6;           // 0x040
    double Vmax;               // 0x048 maximum volume flow
    int DN;                    // 0x050 DN of the valve ("DN")
    int Cislo2;                // 0x054
    CString Rozmer;            // 0x058 size text ("Rozměr ventilu")
    CString Rozmer2;           // 0x05c
    CString Poznamka;          // 0x060 note ("Poznámka")
    int IndexV;                // 0x064 valve index ("IndexV")
    double Hodnota7;           // 0x068
    int dpSetD;                // 0x070 lower limit of the regulator setting
    int dpSetH;                // 0x074 upper limit of the regulator setting
    int Fc;                    // 0x078 active pressure
    CString Text3;             // 0x07c
    TIndirectArray<XNastA> NastA;   // 0x080 owned setting rows
    TIndirectArray<XNastB> NastB;   // 0x0a0
    TIndirectArray<XNastC> NastC;   // 0x0c0
    TIndirectArray<XNastD> NastD;   // 0x0e0
    TIndirectArray<XNastE> NastE;   // 0x100

private:
    XDN(const XDN&) = delete;
    XDN& operator=(const XDN&) = delete;
};

// A valve type with its sizes (152 bytes). The query names the catalogue file, the model
// identifiers, the type identifier text and the valve identifier.
class XVentil : public CObject
{
public:
    XVentil();
    virtual ~XVentil();

    enum { VERZE = 3 };
    // What the job keeps of the valve texts (the first text is kept whole, and as the
    // description of KAP_POPIS characters when the job has none).
    enum { KAP_POPIS = 50, KAP_TEXT2 = 3, KAP_TEXT = 50 };

    // The type's model: the first model identifier, 0 when the list is empty.
    int DejModel() const;
    // The type's catalogue number: the decimal number in the type identifier text; 0 for
    // a text that is no number or one out of range.
    int DejKC() const;
    // The catalogue number a program's job catalogue takes: the number that the first
    // `znaku` characters of the type identifier text say. How many a program reads is its
    // own (the valve catalogue's program form states it once); the rest of the text is not
    // looked at. 0 as above, and for znaku <= 0.
    int DejKC(int znaku) const;
    // "%3s %d": brand abbreviation and catalogue number.
    CString DejOznaceni() const;

    int Verze;                 // 0x04
    int VentilID;              // 0x08 valve identifier ("VentilID")
    double Hodnota1;           // 0x10 the no-value when not given
    double Hodnota2;           // 0x18 the no-value when not given
    int Kod;                   // 0x20 valve kind code ("Kód"), e.g. 167, 221, 222
    int Cislo2;                // 0x24
    CString Text1;             // 0x28
    CString Text2;             // 0x2c
    CString TypID;             // 0x30 type identifier ("TypID"), a decimal number as text
    CString Text3;             // 0x34
    CString Oznaceni;          // 0x38 designation ("Označení")
    CString Text4;             // 0x3c
    CString SouborKat;         // 0x40 catalogue file ("SouborKat")
    CString ZkratkaZnacky;     // 0x44 brand abbreviation
    CString Text5;             // 0x48
    CString Text6;             // 0x4c
    CString Provedeni;         // 0x50 variant ("Provedení")
    int Cislo3;                // 0x54
    int Cislo4;                // 0x58
    TIndirectArray<XDN> DNs;            // 0x5c sizes, owned
    TDirectArray<int> ModelID;          // 0x7c model identifiers ("ModelID")

private:
    XVentil(const XVentil&) = delete;
    XVentil& operator=(const XVentil&) = delete;
};
