// A lighting system of the certified building: its area, operation profile, controls and
// either its installed power or its specific annual consumption. It gives the evaluation the
// monthly electricity of lighting and the zone balance the heat gains of the zone it is
// assigned to. Two kinds of values: from the profile's specific consumption and from the
// power; every monthly and annual operation of one kind takes a flag that gives the other.
#pragma once

#include "HelpEnergyBase.h"

struct ProfilUzivani;

// Monthly distribution factors of lighting, January .. December (they add up to 12).
extern const double TabulkaRozlozeniOsvetleni[12];

class CSystemOsvetleni : public CHelpEnergyBase
{
public:
    enum { ClassID = 1151 };

    char Typ[31];               // "Typ soustavy"
    int VlivObsazenosti;        // 0 manual (FOR), 1 automatic (FOA)
    int VlivDennihoSvetla;      // 0 manual (FDR), 1 photocell (FDF), 2 photocell with sensing (FDFS)
    int ProfilProvozu;          // row of the job's profile table, -1 none
    double Osvetlenost;         // E_m [lx]
    double SoudobeOsvetleni;    // F_LA
    double FaktorZisku;         // F_LH
    double MernyPrikon;         // p_L,lx [W/(m²·lx)]
    int ZadatMernouSpotrebu;
    double MernaSpotreba;       // W_LA entered [kWh/(m²·year)]
    double Plocha;              // A_os [m²]
    int CisloZony;              // zone receiving the heat gains, -1 none
    int ZadatPrikon;
    double Prikon;              // P_n entered [W]

    CSystemOsvetleni();
    CSystemOsvetleni(const CSystemOsvetleni& zdroj);
    CSystemOsvetleni& operator=(const CSystemOsvetleni& zdroj);
    void Kopiruj(const CSystemOsvetleni& zdroj) { *this = zdroj; }

    WORD GetClassID() const override { return ClassID; }
    CString DejPopis() const override { return CString(Typ); }
    int DejCisloZony(CZakazkaENB*) const override { return CisloZony; }
    CString DejZkratku() const override { return CString("OS"); }
    double DejFaktorRef() const override { return 3.0; }
    // Below calculation variant 5 the evaluated building takes the profile kind and the
    // reference building the power kind; from 5 on the other way round. The carrier is not read.
    double DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int vv8) override;

    // The job's profile row of the system; null without one. The job is asked of the host
    // when none is given.
    const ProfilUzivani* DejProfil(CZakazkaENB* zakazka = nullptr) const;
    // Equivalent operating hours per year; sDennimSvetlem 0 leaves the daylight factor out.
    double DejHodinyProvozu(int sDennimSvetlem, CZakazkaENB* zakazka = nullptr) const;
    // Average power P_n [W].
    double DejPrumernyPrikon() const;
    // Specific annual consumption W_LA [kWh/(m²·year)].
    double DejMernouSpotrebu(CZakazkaENB* zakazka = nullptr) const;

    // Annual and monthly consumption [kWh]: from the profile and from the power.
    double DejSpotrebuZProfilu(int jinyDruh = 0, CZakazkaENB* zakazka = nullptr) const;
    double DejSpotrebuZPrikonu(int jinyDruh = 0, CZakazkaENB* zakazka = nullptr) const;
    double DejSpotrebuMesiceZProfilu(int m, int jinyDruh = 0, CZakazkaENB* zakazka = nullptr) const;
    double DejSpotrebuMesiceZPrikonu(int m, int jinyDruh = 0, CZakazkaENB* zakazka = nullptr) const;
    // Heat gains [kWh]: monthly and annual, of either kind.
    double DejZiskyZProfilu(int m, int jinyDruh = 0, CZakazkaENB* zakazka = nullptr) const;
    double DejZiskyZPrikonu(int m, int jinyDruh = 0, CZakazkaENB* zakazka = nullptr) const;
    double DejZiskyRokZProfilu(int jinyDruh = 0, CZakazkaENB* zakazka = nullptr) const;
    double DejZiskyRokZPrikonu(int jinyDruh = 0, CZakazkaENB* zakazka = nullptr) const;

    // Display values: specific consumption from the power [kWh/(m²·year)], specific power of
    // the profile consumption [W/(m²·lx)], average power of the profile consumption [W] and
    // specific power of an entered P_n [W/(m²·lx)]; 0 where a divisor is 0.
    double DejMernouSpotrebuZPrikonu(CZakazkaENB* zakazka = nullptr) const;
    double DejMernyPrikonZProfilu(CZakazkaENB* zakazka = nullptr) const;
    double DejPrumernyPrikonZProfilu(CZakazkaENB* zakazka = nullptr) const;
    double DejMernyPrikonZadany() const;

private:
    double SpotrebaZProfilu(CZakazkaENB* zakazka) const;
    double SpotrebaZPrikonu(CZakazkaENB* zakazka) const;
    double MesicZProfilu(int m, CZakazkaENB* zakazka) const;
    double MesicZPrikonu(int m, CZakazkaENB* zakazka) const;
};

// Annual consumption of all lighting systems of a list, of either kind [kWh].
double SpotrebaOsvetleniZProfilu(const TIndirectArray<CRoot>& seznam, int jinyDruh, CZakazkaENB* zakazka = nullptr);
double SpotrebaOsvetleniZPrikonu(const TIndirectArray<CRoot>& seznam, int jinyDruh, CZakazkaENB* zakazka = nullptr);
// 1 when some lighting system of the list gives its heat gains to the zone number.
int DavaOsvetleniZiskyZone(const TIndirectArray<CRoot>& seznam, int cisloZony);
