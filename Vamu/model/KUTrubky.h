// Pipe types and sizes of the water job's catalogue, with the pipe sizing rules.
// Units: DN an integer size; outer diameter D and wall s in mm; inner diameters of the
// formulas in m; mass flow M in kg/s; ρ in kg/m³; w in m/s; R in Pa/m.
#pragma once

#include "afxstr.h"
#include "array.h"
#include "KatUdaje.h"

class CIdStream;
class CKUTrubky;
class XPrumer;
class XTypTrubky;

class CDNTrubky : public CRoot
{
public:
    enum { ClassID = 23832, Verze = 0 };
    CDNTrubky();
    CDNTrubky(const CDNTrubky& zdroj);
    CDNTrubky& operator=(const CDNTrubky& zdroj);
    WORD GetClassID() const override { return ClassID; }
    int operator>(const CDNTrubky& jiny) const { return DN > jiny.DN || (DN == jiny.DN && s > jiny.s); }
    int operator==(const CDNTrubky& jiny) const { return DN == jiny.DN && s == jiny.s; }

    // A size of the pipe catalogue's record; d2 from D and s.
    void NastavZKatalogu(const XPrumer& zaznam);
    // DN > 0, D > 0 and s > 0.
    bool JePlatny() const;
    // "DxS" of D and s with two decimals and the trailing zeros dropped.
    void Nastav_DxS();
    // Velocity of a volume flow in m³/s; 0 for an invalid size.
    double Dej_w(double V) const;
    // Velocity of a mass flow (kg/s) at a density; 0 for an invalid size or unusable input.
    double Dej_w(double M, double rho) const;

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Cislo1, Cislo2;
    int DN;
    double D;              // outer diameter, mm
    double s;              // wall, mm
    double d2;             // inner diameter, m
    double Hodnoty[7];
    int PotlaceniVyberu;   // never chosen by the sizing
    char Text15[15];
    char Text21[21];
    char Rozmer[21];       // "DxS"
    char Mena[5];
    double Cena;           // NoValue when not given
    char ObjednaciCislo[31];
    CKUTrubky* Typ;        // not stored
    double Delka;          // used length in the job, m; not stored
};

class CKUTrubky : public CRoot
{
public:
    enum { ClassID = 23831, Verze = 2 };
    CKUTrubky();
    CKUTrubky(const CKUTrubky& zdroj);
    CKUTrubky& operator=(const CKUTrubky& zdroj);
    WORD GetClassID() const override { return ClassID; }
    int operator==(const CKUTrubky& jiny) const { return KatUdaje == jiny.KatUdaje; }
    int operator>(const CKUTrubky& jiny) const;

    // "%3s %d" of the brand abbreviation and the catalogue number, in the designation
    // buffer shared with the other catalogue items: valid until the next designation call.
    const char* Dej_Oznaceni() const;
    int JePouzit() const;
    // A type picked in the pipe catalogue: its record, the exchange record's type number as
    // the catalogue number, the type designation as the drawing label, and its sizes in DN
    // order (a size the list refuses is dropped).
    void NastavZKatalogu(const XTypTrubky& zaznam);

    CDNTrubky* Dej_DN(int DN) const;
    CDNTrubky* Dej_DNOd(int DN) const;
    // Inner diameter (m) of the size of that DN; NoValue without one.
    double Dej_di(int DN) const;

    // Sizing by maximum velocity, by a velocity limit linear in DN, and by maximum pressure
    // gradient. ρ ≤ 0: DN -1 and none; no size fits: the last size.
    CDNTrubky* NavrhniDN_w(double dMin, double wMax, double M, double rho, double& w, int& DN) const;
    CDNTrubky* NavrhniDN_wDN(double dMin, int DN1, int DN2, double w1, double w2, double M, double rho, double& w,
                             int& DN) const;
    CDNTrubky* NavrhniDN_R(double dMin, double RMax, double M, double rho, double ni, double& w, double& R,
                           int& DN) const;
    // The velocity limit of a DN between the points (DN1, w1) and (DN2, w2); w1 when the two
    // DNs are equal.
    static double LimitW(int DN, int DN1, int DN2, double w1, double w2);

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;
    int Cislo1, Cislo2;
    char Znacka[41];
    char ZkratkaZnacky[4];
    char OznaceniTypu[41];
    char Text10[10];
    char Text15[15];
    char Text4[4];
    char PopisNaVykres[51];
    CString Text;
    double DrsnostKat;     // k_kat
    double Drsnost;        // k_vyp, used by the gradient sizing
    double Lambda, Alfa, PN, tn, tMax, tMin, C;
    double Hodnota1, Hodnota2;
    int Cisla23[5];        // fields 23 to 27
    int Pracovni;          // not stored
    int Cislo29;
    int Cisla30[8];        // fields 30 to 37
    TDirectArray<int> Pouziti;  // usage codes
    TIdPtrArray<CDNTrubky> Prumery;

private:
    bool Vhodny(const CDNTrubky* dn, double dMin) const;
};

// The one buffer of the "%3s %d" designations of valves, pipes and insulations.
const char* FormatujOznaceni(const char* zkratka, int cislo);
