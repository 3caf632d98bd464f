// Pipe types of the job and their sizes: the job's own copy of a pipe type of the pipe
// catalogue with one row per nominal size. Sections refer to a type and a size row; the
// hydraulic calculation takes the inner diameter, the roughness and the velocities here.
#pragma once

#include "KatUdaje.h"
#include "afxstr.h"
#include "array.h"

class CIdStream;
class CKUTrubky;
class XTypTrubky;
class XPrumer;

// One size of a pipe type. Rows are ordered by DN and, for equal DN, by wall thickness; two
// rows with the same DN and wall thickness are the same row.
class CDNTrubky : public CRoot
{
public:
    enum { ClassID = 14832, Verze = 0 };

    CDNTrubky();
    CDNTrubky(const CDNTrubky& zdroj);   // the used length of the copy starts at 0
    WORD GetClassID() const override { return ClassID; }

    void NastavZKatalogu(const XPrumer& zaznam);

    // DN > 0, outer diameter > 0 and wall thickness > 0.
    int JePlatny() const;
    // (d - 2 s) / 1000 in metres, without a validity test.
    double Dej_di() const;
    // The fittings' inner diameter is given, positive and smaller than the pipe's.
    bool ZuzujiTvarovky() const;
    // Flow velocity in m/s for a volume flow in m³/s, or for a mass flow (kg/s) and a density;
    // the no-value for a row that is not valid.
    double Dej_w_V(double V) const;
    double Dej_w(double M, double rho) const;
    // As Dej_w, with the fittings' inner diameter where it is given.
    double Dej_wFitinku(double M, double rho) const;
    // "22x1,5": both numbers with at most two decimals and a decimal comma; empty when either
    // is not positive. Stored in Rozmer and returned.
    const char* Nastav_DxS();

    bool operator>(const CDNTrubky& jiny) const;
    bool operator==(const CDNTrubky& jiny) const;

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int PrumerID;              // catalogue id 1
    int Rezerva;               // catalogue id 2
    int DN;
    double d1;                 // outer diameter, mm
    double s;                  // wall thickness, mm
    double d2f;                // inner diameter of the fittings, m; user-editable
    double dc;                 // outer diameter with further layers, mm
    double r1, r2;             // bend radii
    double w;                  // admissible velocity of the medium
    double m;                  // mass per metre
    double RezervaReal1, RezervaReal2;   // carried over unchanged
    int PotlaceniVyberu;       // non-zero: never chosen by the sizing
    char DatumZmeny[15];
    char Specifikace[31];
    char Rozmer[21];
    char Mena[5];
    double Cena;               // price of 1 m
    char ObjednaciCislo[31];
    CKUTrubky* Typ;            // the type that holds the row; not stored
    double PouzitaDelka;       // m, from the material totals; not stored
};

class CKUTrubky : public CRoot
{
public:
    enum { ClassID = 14831, Verze = 5 };

    CKUTrubky();
    CKUTrubky(const CKUTrubky& zdroj);
    ~CKUTrubky() override;
    WORD GetClassID() const override { return ClassID; }

    void NastavZKatalogu(const XTypTrubky& zaznam);

    // "%3s %d" of the brand abbreviation and the catalogue number.
    CString Dej_Oznaceni() const;
    bool operator>(const CKUTrubky& jiny) const;

    CDNTrubky* Dej_DN(int dn) const;
    // Inner diameter (m) of the row of that DN; the no-value when there is none.
    double Dej_di(int dn) const;
    int JePouzita() const;

    // Size proposals: the smallest suitable row, walking the rows in order and skipping
    // suppressed rows and rows narrower than dmin (m). The chosen DN (-1 for none) and the
    // velocity (and pressure gradient) go out; when no row passes, the last row is taken.
    CDNTrubky* NavrhniDN_w(double dmin, double wmax, double M, double rho, int& dn, double& w) const;
    CDNTrubky* NavrhniDN_wDN(double dmin, int DN1, int DN2, double w1, double w2, double M, double rho, int& dn,
                             double& w) const;
    CDNTrubky* NavrhniDN_R(double dmin, double Rmax, double M, double rho, double ni, int& dn, double& w,
                           double& R) const;

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;   // class id 14831; the type number is the catalogue number
    int TypID;                 // catalogue id of the type
    int KC;                    // catalogue number
    char Znacka[41];
    char ZkratkaZnacky[4];
    char NazevTypu[41];
    char PopisNaVykres[41];    // user-editable
    char PoznamkaNaVykres[51]; // user-editable
    char KCDos[10];
    char Text1[15];
    char Text2[4];
    CString Poznamka;
    double DrsnostKat;         // catalogue roughness, mm
    double Drsnost;            // roughness used by the calculation, mm; user-editable
    double Lambda;             // thermal conductivity of the material
    double Alfa;               // linear expansion coefficient
    double PN;                 // nominal pressure, bar
    double tn;                 // working temperature
    double tMax;               // short-term maximum temperature
    double tMin;               // minimum assembly temperature
    double C;                  // material constant
    double SDR;
    double S;
    int Konstrukce1;
    int Konstrukce2;
    int KyslikovaBariera;
    int Material;
    int MSR;
    int RezervaKat;            // kept in memory only, never stored
    int Zivotnost;             // service life
    int FormatKoty;            // dimension-label format; user-chosen
    int IndexZ;                // fitting-resistance index
    int Rezerva1, Rezerva2;    // stored; 0 for a new type
    int ZadavatMSR, ZadavatZivotnost, ZadavatTmax, ZadavatTmin, ZadavatSDR, ZadavatS;
    TDirectArray<int> Pouziti; // use codes; the first is shown
    TIdPtrArray<CDNTrubky> Prumery;   // owned, sorted

private:
    void NastavVlastnika();
    typedef bool (*Podminka)(const CDNTrubky& radek, double V, double M, double rho, const void* data, double& w,
                             double& R);
    CDNTrubky* Navrhni(double dmin, double M, double rho, Podminka podminka, const void* data, int& dn, double& w,
                       double& R) const;

    CKUTrubky& operator=(const CKUTrubky&) = delete;
};

// Registers both classes (newest version with its writer, then the older readers).
BOOL RegistrujTridyKUTrubky(CIdStream& stream, BOOL skip);
