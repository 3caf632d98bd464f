// The job's two stand-alone calculations: the hydraulic circuit (a pump and a series of
// elements in one closed loop) and the expansion vessel. Both use the job's default fluid.
//
// Units: mass flows kg/h, pressure losses whole Pa, temperatures °C, expansion pressures kPa
// (gauge), heights m above the manometric plane, volumes dm³.
#pragma once

#include "KatUdaje.h"
#include "Registrace.h"
#include "array.h"

class CBodOKPV;
class CKUCerpadla;
class CKUTrubky;
class CDNTrubky;
class CKUVentilu;
class CDNVentilu;

// Element of a hydraulic circuit (class 14010, version 1; 0 read).
class CPrvekHO : public CRoot
{
public:
    enum { ClassID = 14010, Verze = 1 };
    enum { Trubka = 1, Ventil = 2, Zdroj = 3 };

    CPrvekHO();
    // Every field, the product references too.
    CPrvekHO(const CPrvekHO& zdroj);
    CPrvekHO& operator=(const CPrvekHO& zdroj);
    WORD GetClassID() const override { return ClassID; }

    void Vynuluj();

    // Mass flow at t: computed from Q and dt when the circuit's flow is not entered; a
    // negative flow becomes 0.
    double Dej_M(double t, int zadanyPrutok);
    // Pressure loss (Pa) at t; 0 when the element lacks the data of its kind.
    int Dej_dp(double t, int zadanyPrutok);
    // Velocity (m/s) of a pipe element with pipe type and size row; else 0.
    double Dej_w(double t, int zadanyPrutok);
    // "Trubka", "Ventil", "Zdroj"; "" for another kind.
    const char* Dej_NazevDruhu() const;
    static const char* NazevDruhu(int druh);

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int rezerva1;
    int druh;
    structKatUdaje katVyrobek;
    int DN;
    int velikost;
    int Q;                     // W
    int dt;                    // K
    int rezerva2;
    double rezerva3, rezerva4;
    double M;                  // kg/h
    double delka;              // m
    double sumaZeta;
    int Mdef;                  // kg/h
    int dpDef;                 // Pa
    int nastaveni;             // -1 none
    double kv;                 // m³/h
    CKUTrubky* trubka;         // job catalogue; not stored
    CDNTrubky* rozmerTrubky;
    CKUVentilu* ventil;
    CDNVentilu* rozmerVentilu;
};

// Hydraulic circuit (class 14020, version 1; 0 read).
class CHydraulickyOkruh : public CRoot
{
public:
    enum { ClassID = 14020, Verze = 1 };

    CHydraulickyOkruh();
    CHydraulickyOkruh(const CHydraulickyOkruh& zdroj);
    ~CHydraulickyOkruh() override;
    CHydraulickyOkruh& operator=(const CHydraulickyOkruh& zdroj);
    WORD GetClassID() const override { return ClassID; }

    // Every field to its reset value; the working point and the elements deleted.
    void Vynuluj();
    // The computed flow from Q and dt when the flow is not entered; never negative.
    void Aktualizuj_M();
    // The flow to show: the elements' common flow, else M.
    double Dej_M();
    // Sum of the elements' losses at t (Pa).
    int Dej_SumaDp(double t);
    // Asks the pump catalogue whether the chosen pump delivers the circuit's head and flow.
    void KontrolaCerpadla();
    int PouzivaTrubku(const CKUTrubky* typ) const;
    int PouzivaVentil(const CKUVentilu* typ) const;
    void OdeberPrvek(CPrvekHO* prvek);

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    double M;                  // kg/h
    int rezerva1;
    int teplota;               // °C
    int dt;                    // K
    int Q;                     // W
    int zadanyPrutok;          // 1 M entered, 0 computed from Q and dt
    structKatUdaje katCerpadlo;
    int rezerva2;
    int cerpadloVyhovuje;      // answer of the last pump check; not stored
    CBodOKPV* pracovniBod;     // owned
    TIdPtrArray<CPrvekHO> prvky;  // owned, in flow order
    CKUCerpadla* cerpadlo;     // job catalogue; not stored
};

// Expansion vessel (class 14450, version 1; 0 read).
class CExpanze : public CRoot
{
public:
    enum { ClassID = 14450, Verze = 1 };

    CExpanze();
    CExpanze(const CExpanze& zdroj) : CRoot() { *this = zdroj; }
    CExpanze& operator=(const CExpanze& zdroj);
    WORD GetClassID() const override { return ClassID; }

    void Vynuluj();

    // Relative expansion of water from 10 °C to t.
    static double Dej_n(double t);
    // Expansion volume, closed-vessel volume (dm³), highest operating pressure with the chosen
    // vessel, operating pressure, lowest permitted pressure (kPa), the permitted pressure at
    // the manometric plane of an element and the opening pressure of the safety valve. Every
    // result that would be negative or not a number is 0.
    double Dej_Ve() const;
    double Dej_Vep() const;
    double Dej_ph() const;
    double Dej_ps() const;
    double Dej_pddov() const;
    double Dej_pi(double pnom, double vyska) const;
    double Dej_pot() const;

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    char typNadoby[21];
    double objemNadoby;
    double tlakNadoby;
    char text1[16];
    char text2[16];
    int tm;                    // °C; INT_MIN not entered
    double h;
    int umisteniCerpadla;
    double dpz;
    double hNB;
    double hPV;
    double pnomKotel, hKotel;
    double pnomCerpadlo, hCerpadlo;
    double pnomTeleso, hTeleso;
    double pnomJiny, hJiny;
    double pd;
    double phdov;
    double V;
    double Vc;
    double Qp;                 // kW
    double ro;                 // kg/m³; set by the page before it calculates; not stored
};
