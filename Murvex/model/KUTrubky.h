// Pipe types of the job catalogue and their sizes, with the flow velocity and the three
// automatic sizing rules of the calculation.
#pragma once

#include "afxstr.h"
#include "array.h"
#include "KatUdaje.h"

class CIdStream;
class CKUTrubky;

class CDNTrubky : public CRoot
{
public:
    enum { ClassID = 14832 };
    CDNTrubky();
    WORD GetClassID() const override { return ClassID; }
    // Sorted by DN, then by wall thickness.
    int operator>(const CDNTrubky& jiny) const { return DN > jiny.DN || (DN == jiny.DN && s > jiny.s); }
    int operator==(const CDNTrubky& jiny) const { return DN == jiny.DN && s == jiny.s; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    // DN, outer diameter and wall all above 0.
    int JePlatny() const;
    // (D - 2 s) / 1000 in m; NoValue for a size that is not valid.
    double Dej_di() const;
    // Velocity (m/s) of a volume flow (m³/s), or of a mass flow (kg/s) at a density.
    double Dej_w(double V) const;
    double Dej_w(double M, double ro) const;
    // "28x1,5": outer diameter and wall with two decimals and trailing zeros dropped.
    void Nastav_DxS();

    int Hodnota1, Hodnota2;
    int DN;
    char Text4[21];
    char Text5[15];
    char Rozmer[21];        // size text, outer diameter x wall
    char Text7[5];
    char Text8[31];
    double Hodnota9;
    double diFitinku;       // inner diameter for fittings, m
    double Hodnoty11[7];
    double D;               // outer diameter, mm
    double s;               // wall thickness, mm
    int PotlacitVyber;      // nonzero: automatic sizing skips the size
    double Delka;           // used length in the job; not stored
    CKUTrubky* Vlastnik;    // not stored
};

class CKUTrubky : public CRoot
{
public:
    enum { ClassID = 14831 };
    CKUTrubky();
    ~CKUTrubky() override;
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    CDNTrubky* Dej_DN(int dn) const;
    // Inner diameter (m) of the size with the DN; NoValue when there is none.
    double Dej_di(int dn) const;
    int JePouzita() const;
    const char* Dej_Oznaceni() const;

    // Sizing: the first size (not suppressed, inner diameter not below minDi) that passes the
    // rule; the last size of the list when none does. A density not above 0 gives DN -1 and
    // no size. Mass flow in kg/s.
    CDNTrubky* NavrhniDN_wLin(double minDi, int dn1, int dn2, double w1, double w2, double M, double ro, double& w,
                              int& dn) const;
    CDNTrubky* NavrhniDN_wMax(double minDi, double wMax, double M, double ro, double& w, int& dn) const;
    CDNTrubky* NavrhniDN_R(double minDi, double RMax, double M, double ro, double ni, double& w, double& R,
                           int& dn) const;

    structKatUdaje KatUdaje;   // class id 14831
    int Hodnota2;
    int CisloTypu;
    char Znacka[41];
    char KatKod[4];
    char OznaceniTypu[41];
    char Text7[10];
    char Text8[15];
    char Text9[4];
    CString Text10;
    double DrsnostKat;         // roughness of the catalogue, mm
    double Drsnost;            // roughness of the calculation, mm
    double Vodivost;           // conductivity coefficient of the material
    double Roztaznost;
    double Pn;
    double tPracovni;
    double tKratkodoba;
    double tMontazMin;
    double MaterialovaKonstanta;
    double Hodnota20, Hodnota21;
    int Hodnoty22[2];
    int Hodnoty23[6];
    int Hodnoty24[6];
    int HodnotaNeukladana;
    TDirectArray<int> Pouziti;  // use codes
    TIdPtrArray<CDNTrubky> DNy;

    CKUTrubky(const CKUTrubky&) = delete;
    CKUTrubky& operator=(const CKUTrubky&) = delete;
};
