// Zone-use profiles: one row of the profile table, the user profile the job keeps, the two
// built-in standard tables and the working table the zones index by their profile number.
#pragma once

#include "array.h"

class CZakazkaENB;

enum
{
    POCET_STANDARDNICH_PROFILU = 47,   // standard rows at the head of every table
    MAX_UZIVATELSKYCH_PROFILU = 20,    // room for user rows after them
    KAPACITA_TABULKY_PROFILU = POCET_STANDARDNICH_PROFILU + MAX_UZIVATELSKYCH_PROFILU,
};

// One row of a profile table. -1 marks a value that does not apply; a row of kind -1 is free.
struct ProfilUzivani
{
    int KategorieProfilu;   // 1 RD, 2 BD, 3 AB, 4 VZ, 5 ZZ, 6 UZ, 7 SZ, 8 OZ, 9 Ostatní, 10 "RD - NZÚ"
    char NazevProfilu[50];
    int tPoc;               // start of operation [h]
    int tKon;               // end of operation [h]
    int tUseH;              // daily operating time t_use,h [h/day]
    int tUseD;              // operating days [days/year]
    int tUseT;              // weekly operating time [h/week]
    double Obsazenost;      // floor area per person [m²/person]
    int ThetaIH;            // heating design temperature [°C]
    int ThetaIHMimo;        // the same outside operating hours
    int tHH;                // heating operating time [h/day]
    int ThetaIC;            // cooling temperature of the monthly calculation [°C]
    int ThetaIHC;           // cooling design temperature [°C]
    int ThetaINC;           // the same outside operating hours
    int tCH;                // cooling operating time [h/day]
    double Vmech;           // minimum air flow per unit [m³/h]
    char MernaJednotka[10]; // "osoby" or "plocha"
    double nMin;            // minimum air change [1/h]
    double nD;              // recommended air change [1/h]
    int tVMech;             // operating time of the ventilation unit [h/day]
    double XiZima;          // specific humidity in winter [g/kg]
    double XiLeto;          // specific humidity in summer [g/kg]
    double Mw;              // moisture production [g/(h·m²)]
    double qOcc;            // heat gain from persons [W/m²]
    double fOcc;            // presence time share
    int qApp;               // heat gain from appliances [W/m²]
    double fApp;            // appliance time share
    int tD;                 // yearly use time with daylight [h]
    int tN;                 // yearly use time without daylight [h]
    int Em;                 // maintained illuminance [lx]
    double kA;
    double cA;
    double kIndex;
    double Ftn;
    double FDR;
    double FDF;
    double FDFS;
    double FFOR;
    double FOA;
    double WLA;             // specific yearly lighting consumption [kWh/(m²·year)]

    // Units of the forced ventilation for a floor area: the area divided by the floor area
    // per person, 0 when the profile counts no persons.
    double DejPocetJednotek(double plocha) const { return Obsazenost != 0.0 ? plocha / Obsazenost : 0.0; }
};

// A user profile as the job document keeps it.
class CUzivatelskyProfilDolvit : public CRoot
{
public:
    enum { ClassID = 1136 };
    ProfilUzivani Profil;

    explicit CUzivatelskyProfilDolvit(const ProfilUzivani& radek) : Profil(radek) {}
    WORD GetClassID() const override { return ClassID; }
};

class CSeznamUzivatelskychProfilu : public TIndirectArray<CUzivatelskyProfilDolvit>
{
public:
    CSeznamUzivatelskychProfilu() : TIndirectArray<CUzivatelskyProfilDolvit>(5, 5, 1) {}
};

// The 47 rows of the built-in table: the newer one (VV7 to VV9) or the older one (VV2 to VV6).
const ProfilUzivani* StandardniProfily(int novejsi);
// The newer table serves the calculation variants from 5 (VV7) on.
inline int NovejsiProfilyProVariantu(int variantaVypoctu) { return variantaVypoctu >= 5; }

// The working table: the standard rows of the job's variant, then the job's user profiles,
// then free rows up to the capacity. The building page owns it for the life of the
// certificate window and publishes it in the job document.
class CTabulkaProfilu
{
public:
    ProfilUzivani Radky[KAPACITA_TABULKY_PROFILU];
    int Pocet;   // used rows (standard and user)

    CTabulkaProfilu();

    // Builds the table for the job: standard rows of its variant, its user profiles (at most
    // MAX_UZIVATELSKYCH_PROFILU), free rows; moves the zones' profile numbers up when the job
    // assumed fewer standard rows, and publishes the table in the job document.
    void Vytvor(CZakazkaENB& zakazka);
    void NactiStarsiProfily();
    void NactiNovejsiProfily();
    // Appends a copy of a row as a user profile; -1 (nothing changed) when all user rows are used.
    int PridejUzivatelskyProfil(const ProfilUzivani& vzor);
    // Deletes a used user row; the zones' numbers above it move down. 0 when the row is no used
    // user row.
    int OdstranUzivatelskyProfil(CZakazkaENB& zakazka, int radek);
    // Writes the used user rows back into the job's list of user profiles.
    void UlozUzivatelskeProfily(CZakazkaENB& zakazka) const;
};
