// Job catalogue items of the programs that keep valve catalogues (the heating program and the
// water programs): valve types, their sizes and the sizes' setting tables, with the valve
// characteristic. The presetting searches of a size live in kuzak-vent and kuzak-vent2.
// Each program includes this through its own KUVentil.h and compiles ku-ventil.cpp into its
// model; KUZAK_VENT_VODA selects the water programs' form (their class ids, versions and
// field widths), the heating program's form is the default.
//
// Units: kv and kvs in m³/h at 1 bar, mass flow M in kg/h, density ρ in kg/m³, flows of the
// setting tables in l/h, catalogue pressures in kPa, computed pressure losses in whole Pa.
#pragma once

#include "afxstr.h"
#include "array.h"
#include "KatUdaje.h"

class CIdStream;
class CKUVentilu;
class CDNVentilu;
class XVentil;
class XDN;
class XNastA;
class XNastB;
class XNastC;
class XNastD;
class XNastE;

namespace kuventil {
#ifdef KUZAK_VENT_VODA
// The water programs keep their own class ids of the type, the size and tables A to C
// (tables D and E share the heating program's), older versions of the type and the size,
// and one character less of a table C setting text. They read the catalogue number of a
// catalogue valve type from six characters of its type identifier, the heating program from
// five (XVentil::DejKC).
enum { IdTypu = 23821, IdDN = 23822, IdA = 23823, IdB = 23824, IdC = 23825 };
enum { VerzeTypu = 3, VerzeDN = 5, DelkaPrC = 15, ZnakyKC = 6 };
#else
enum { IdTypu = 14821, IdDN = 14822, IdA = 14823, IdB = 14824, IdC = 14825 };
enum { VerzeTypu = 4, VerzeDN = 6, DelkaPrC = 16, ZnakyKC = 5 };
#endif
}  // namespace kuventil

// "počítat Xp u ventilů s kódem 138, 158": valves of codes 138 and 158 are computed with the
// control deviation that consumes the available pressure instead of 2 K. Set by the heating
// program's calculation-parameter page; one process-wide flag. The water program has no such
// option: there the flag stays 0.
extern int VypocetXp;

// Setting table A: the characteristic rows of the thermostatic and presetting valves.
class CNastA : public CRoot
{
public:
    enum { ClassID = kuventil::IdA };
    CNastA();
    CNastA(const CNastA& zdroj);
    explicit CNastA(const XNastA& zaznam);
    ~CNastA() override;
    CNastA& operator=(const CNastA& zdroj);
    WORD GetClassID() const override { return ClassID; }
    int operator>(const CNastA& jiny) const { return PC > jiny.PC; }
    int operator==(const CNastA& jiny) const { return PC == jiny.PC; }
    BOOL Load(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    int PC;            // sequence number, sort key
    double Alfa;       // flow-in coefficient of one-pipe systems
    char Pr[15];       // setting label (the setting text of codes 126 and 148)
    double Np;         // presetting; for code 211 the flow limit in kg/h
    double kv;         // kv at this setting; for code 211 the pressure loss in kPa
    double Xp;         // control deviation in K at which kv holds
    int Priznak;       // pieces of the job set to this row (material totals); stored
    double Parametr;
};

// Setting table B: volume settings; carried and stored only.
class CNastB : public CRoot
{
public:
    enum { ClassID = kuventil::IdB };
    CNastB();
    CNastB(const CNastB& zdroj);
    explicit CNastB(const XNastB& zaznam);
    ~CNastB() override;
    CNastB& operator=(const CNastB& zdroj);
    WORD GetClassID() const override { return ClassID; }
    int operator>(const CNastB& jiny) const { return PC > jiny.PC; }
    int operator==(const CNastB& jiny) const { return PC == jiny.PC; }
    BOOL Load(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    int PC;
    int Cislo;
    double Hodnota;
    double V;
};

// Setting table C: flow-dependent presetting of codes 167 and 169.
class CNastC : public CRoot
{
public:
    enum { ClassID = kuventil::IdC };
    CNastC();
    CNastC(const CNastC& zdroj);
    explicit CNastC(const XNastC& zaznam);
    ~CNastC() override;
    CNastC& operator=(const CNastC& zdroj);
    WORD GetClassID() const override { return ClassID; }
    int operator>(const CNastC& jiny) const { return PC > jiny.PC; }
    int operator==(const CNastC& jiny) const { return PC == jiny.PC; }
    BOOL Load(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    int Cislo;
    int PC;
    double Np;
    char Pr[kuventil::DelkaPrC];  // setting text
    char Text2[15];
    double dpMin;      // kPa
    double V;          // l/h
};

// Setting table D: nominal-flow rows of codes 221, 222 and 225.
class CNastD : public CRoot
{
public:
    enum { ClassID = 14826 };
    CNastD();
    CNastD(const CNastD& zdroj);
    explicit CNastD(const XNastD& zaznam);
    ~CNastD() override;
    CNastD& operator=(const CNastD& zdroj);
    WORD GetClassID() const override { return ClassID; }
    int operator>(const CNastD& jiny) const { return PC > jiny.PC; }
    int operator==(const CNastD& jiny) const { return PC == jiny.PC; }
    BOOL Load(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    int Cislo1;
    int PC;
    double Np;             // the setting, the number of the catalogue's setting text
    CString Provedeni;     // setting text
    double Vn;             // nominal flow, l/h
    CString OznaceniTypu;
    double Fc;             // smallest available pressure needed, kPa
    double FcH;            // largest admitted available pressure, kPa
    double kvs;            // kv of the fully open fitting
    int Cislo2;
    double Hodnota;
    int PriznakNastaveni;  // pieces of the job set to this row; not stored
    CDNVentilu* DN;        // owning size; not stored
};

// Setting table E: pressure hoses.
class CNastE : public CRoot
{
public:
    enum { ClassID = 14827 };
    CNastE();
    CNastE(const CNastE& zdroj);
    explicit CNastE(const XNastE& zaznam);
    ~CNastE() override;
    CNastE& operator=(const CNastE& zdroj);
    WORD GetClassID() const override { return ClassID; }
    int operator>(const CNastE& jiny) const { return PC > jiny.PC; }
    int operator==(const CNastE& jiny) const { return PC == jiny.PC; }
    BOOL Load(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;
    // RoundToInt(Delka/1000 · Δp(kvsHAD) + Δp(kvsKON)) at the flow and density.
    int Dej_dp(double M, double rho) const;

    int Cislo1;
    int PC;
    int Delka;             // hose length, mm
    CString Provedeni;
    CString Typ;           // type designation
    double kvsHAD;         // kv of 1 m of hose
    double kvsKON;         // kv of the hose ends
    int Cislo2;
    double Hodnota;
    int PriznakNastaveni;  // not stored
    CDNVentilu* DN;        // not stored
};

// One size (DN and variant) of a valve type with its hydraulic data and setting tables.
class CDNVentilu : public CRoot
{
public:
    enum { ClassID = kuventil::IdDN, Verze = kuventil::VerzeDN };

    CDNVentilu();
    CDNVentilu(const CDNVentilu& zdroj);
    ~CDNVentilu() override;
    CDNVentilu& operator=(const CDNVentilu& zdroj);
    WORD GetClassID() const override { return ClassID; }

    void NastavZKatalogu(const XDN& zaznam);

    // Order of a type's sizes: by DN, then by variant.
    int operator>(const CDNVentilu& jiny) const;
    int operator==(const CDNVentilu& jiny) const;
    int operator<(const CDNVentilu& jiny) const;

    // The type's valve code, 0 without a type.
    int Kod() const;
    int MaViceVariant() const;
    // 1 when the flow is in the permissible range (only code 205 has one).
    int JePrutokVRozsahu(double rho, double M) const;

    // ---- characteristic ----
    // kv at the presetting Np; Np may move to the setting actually reachable.
    double Dej_kvProNastaveni(double& Np) const;
    // kv of setting row n; 2147483647 asks for the most open row.
    double Dej_kvRadku(int n) const;
    // Pressure loss in Pa at the most open setting allowed.
    int Dej_dpMin(double rho, double M) const;
    // Text of setting row n in a buffer shared by all calls, with its value (may be null).
    const char* Dej_TextNastaveni(int n, double* hodnota) const;
    int Dej_RadekCislo(int n, CNastA** radek) const;
    int NajdiRadekNp(double Np, CNastA** radek) const;
    int Dej_StredniNastaveni(double* Np, double* kv) const;

    // ---- presetting (orsikcommon/kuzak-vent, kuzak-vent2) ----
    // Setting for a required pressure loss: rounds towards the more open setting.
    int Dej_Nastaveni(int dpPozad, double NpMin, double rho, double M, double* Np, double* kv, double* Xp,
                      double* XpVyp, char* text, char* znacka, int* dpVentilu) const;
    // The reference consumer's variant (a mark buffer starting with 'R' on entry asks for the
    // reference mode): rounds towards the more closed setting.
    int Dej_Nastaveni2(int dpPozad, double NpMin, double rho, double M, double* Np, double* kv, double* Xp,
                       double* XpVyp, char* text, char* znacka, int* dpVentilu) const;
    // The presetting at which the size reaches the kv; NoValue when there is none.
    double Dej_NastaveniProKv(double kvPozad) const;
    // Nominal-flow rule of codes 201 to 203, 221, 222 and 225.
    int Dej_Nastaveni_D(double rho, double M, double* Vn, double* Np, double* kvs, CNastD** radek, char* text,
                        char* oznaceni, char* znacka, int* dpVentilu) const;

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Rezerva;
    int IdPolozky;
    int DN;
    int IndexDN;           // variant; for regulators of code 225 a pressure difference in kPa
    double Parametr1;
    double kvs;
    double Parametr2, Parametr3, Parametr4, Parametr5;
    double Vmin;
    double Vmax;
    double NpMax;          // largest presetting allowed; the largest double: no limit
    int Fc;                // fixed pressure in kPa added to the kv loss
    int SetD, SetH;
    int Parametr6;
    int PriznakNastaveni;  // pieces of this size in the job; not stored
    double Parametr7;
    char Text1[5];
    char Text2[21];
    char Rozmer[21];
    char Poznamka[26];
    int IndexV;
    TIdPtrArray<CNastA> NastaveniA;
    TIdPtrArray<CNastB> NastaveniB;
    TIdPtrArray<CNastC> NastaveniC;
    TIdPtrArray<CNastD> NastaveniD;
    TIdPtrArray<CNastE> NastaveniE;
    CKUVentilu* Typ;       // owning type; not stored

    // What a presetting search works out before it is handed to the caller.
    struct Vysledek
    {
        double Np, kv, Xp, XpVyp;
        bool XpVypNastaveno;
        char text[16];
        char znacka[2];
        int dp;
        bool nalezeno;  // a row (or a fixed rule) gave the setting
        Vysledek();
        void Oznac(char znak);  // a mark once set stays
    };

private:
    void KopirujTabulky(const CDNVentilu& zdroj);
    void NastavOdkazyRadku();
    const CNastA* A(int i) const { return NastaveniA.Array.At(i); }
    const CNastC* C(int i) const { return NastaveniC.Array.At(i); }
    const CDNVentilu* NejvyssiVarianta() const;
    // What both presetting entries share: the kv the loss asks for, raised to the kv of the
    // lowest setting allowed (mark 'O'), the search and its handing over; 0 without a type.
    int NastaveniProDp(bool reference, int dpPozad, double NpMin, double rho, double M, double* Np, double* kv,
                       double* Xp, double* XpVyp, char* text, char* znacka, int* dpVentilu) const;
    // The shared body of both presetting searches; reference: rounding towards the more
    // closed setting (Dej_Nastaveni2).
    void Nastaveni(bool reference, double kvPozad, int dpPozad, double rho, double M, Vysledek& v) const;
    void NastaveniTabulka(bool reference, double kvPozad, int dpPozad, double rho, double M, Vysledek& v) const;
    void NastaveniXp(bool reference, double kvPozad, Vysledek& v) const;
    void NastaveniPrutok(double rho, double M, Vysledek& v) const;
    void VysledekXpRadku(int b, double kvPozad, Vysledek& v) const;
    void XpVypProti(int i, double kvPozad, Vysledek& v) const;
    // RoundToInt(M²/ρ · 100/kvs² + 1000 · Fc); only the fixed part when kvs or ρ is missing.
    int DpKvsFc(double M, double rho) const;
    static void Vydej(const Vysledek& v, double* Np, double* kv, double* Xp, double* XpVyp, char* text,
                      char* znacka, int* dpVentilu);
    friend class CKUVentilu;
};

// A valve product of the job's catalogue with its sizes.
class CKUVentilu : public CRoot
{
public:
    enum { ClassID = kuventil::IdTypu, Verze = kuventil::VerzeTypu };

    CKUVentilu();
    CKUVentilu(const CKUVentilu& zdroj);
    ~CKUVentilu() override;
    CKUVentilu& operator=(const CKUVentilu& zdroj);
    WORD GetClassID() const override { return ClassID; }

    void NastavZKatalogu(const XVentil& zaznam);
    // Puts a size into its sorted place and sets its type; -1 (the size stays the caller's)
    // when a size of the same DN and variant is there already, which the list reports.
    int ZaradDN(CDNVentilu* dn);

    CDNVentilu* Dej_DN(int dn, int indexDN) const;
    CDNVentilu* Dej_DNIndexMin(int dn, int dpPa) const;
    int Dej_DalsiDN(int dn) const;
    CDNVentilu* Dej_NejblizsiDN(int dn) const;
#ifdef KUZAK_VENT_VODA
    // The size of exactly this DN, else the nearest DN above, else the nearest below; then
    // the size of that DN with DN index 0 (none when it has no such index).
    CDNVentilu* Dej_DNNejblizsi(int dn) const { return Dej_NejblizsiDN(dn); }
#endif
    int MaViceVariantDN(int dn) const;
    // "%3s %d" of the brand abbreviation and the catalogue number, in a shared buffer.
    const char* Dej_Oznaceni() const;
#ifdef KUZAK_VENT_VODA
    const char* DejKC() const { return Dej_Oznaceni(); }
    // A size of the type is in use, else the usage fallback.
    int JePouzit() const;
#endif
    int MaNastaveni() const;
    // The report's order: by brand, then by type designation.
    int operator>(const CKUVentilu& jiny) const;
#ifdef KUZAK_VENT_VODA
    // The same catalogue item.
    int operator==(const CKUVentilu& jiny) const { return KatUdaje == jiny.KatUdaje; }
#endif

    int Dej_NastaveniDN_D(double rho, double M, double* Vn, double* Np, double* kvs, CNastD** radek, char* text,
                          char* oznaceni, char* znacka, int* dpVentilu) const;
    int VyberDN_Nastaveni_D(double rho, double M, int dpPa, double* Vn, double* Np, double* kvs, CDNVentilu** dn,
                            CNastD** radek, char* text, char* oznaceni, char* znacka, int* dpVentilu) const;

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;
    int Priznaky;          // bit 0: a connection type uses it; bit 1: the hydraulic circuit does
    int KC;
    int Model;
    int Kod;
    int IndexKodu;
    char Zkratka[4];
    char DalsiText[51];
    char Znacka[51];
    char NazevModelu[51];
    char OznaceniTypu[51];
    char NazevProVykres[51];
#ifndef KUZAK_VENT_VODA
    char PoznamkaNaVykres[51];  // the heating program's only
#endif
    char Provedeni[51];
    char ZkratkaZnacky[4];
    int Parametr1;
    int Parametr2;
    int PriznakNastaveni;  // in use in the network (material totals); not stored
    CString Poznamka;
    TIdPtrArray<CDNVentilu> SeznamDN;
    int Pracovni;          // transient; not stored

private:
    void KopirujDN(const CKUVentilu& zdroj);
};

// Registers the valve classes (kuventil::IdTypu to IdC, 14826, 14827), newest version with
// its writer first, then the readers of the older versions; skip: register nothing and
// answer success. Reading needs the common list (class 5001) registered as well.
BOOL RegistrujTridyKUVentilu(CIdStream& stream, BOOL skip);
