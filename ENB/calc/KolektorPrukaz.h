// What the zones and the building balance read of a solar collector: the zone and heat source
// it serves (by their numbers, -1 for none), the hot-water system it serves with the monthly
// share of its heat for hot water, and its useful heat. The collector methods derive from it.
#pragma once

#include "HelpEnergyBase.h"

class CKolektorPrukazBase : public CHelpEnergyBase
{
public:
    int VyuzitiMesice[12] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    char Pole[10] = "";
    int Sklon = 0;
    int Orientace = 0;
    int CisloZony = -1;
    int CisloSystemuTV = -1;
    int CisloZdroje = -1;
    double DelkaRozvodu = 0.0;          // m
    double MernaZtrataRozvodu = 0.0;    // Wh/(m·day)
    double PrikonCerpadel = 0.0;        // W

    // Share of the collector heat of each month that goes to hot water.
    double PodilTV[12] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};

    // Useful collector heat in month m [kWh], and its parts for hot water and for heating.
    virtual double DejTeploMesice(int m, CZakazkaENB* zakazka) = 0;
    double DejTeploMesiceTV(int m, CZakazkaENB* zakazka);
    double DejTeploMesiceVytapeni(int m, CZakazkaENB* zakazka);
    CString DejZkratku() const override { return CString("KO"); }
    // The heat of the collectors of this zone and source counted in the zone's balance
    // (whatever the carrier asked); 0.0 when the zone or the source no longer exists.
    double DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int vv8) override;
    double DejFaktorRef() const override { return 3.0; }
};

// Collector by the simple method: the incident solar energy from the climate data or entered,
// times shading, use correction and efficiency.
class CKolektorPrukaz : public CKolektorPrukazBase
{
public:
    enum { ClassID = 1148 };

    char UcelZarizeni[31];
    char TypZarizeni[41];
    double Plocha;              // m²
    double FaktorStineni;
    double KorekceVyuziti;
    int Ucinnost;               // %
    double ZadanyDopad[12];     // kWh
    int Vypocet;                // 1 from the climate data, 0 entered

    CKolektorPrukaz();
    WORD GetClassID() const override { return ClassID; }
    CString DejPopis() const override { return CString(TypZarizeni); }

    double DejDopadSlunce(int m, const CZakazkaENB* zakazka) const;
    double DejTeploMesice(int m, CZakazkaENB* zakazka) override;
};

// Collector after the TNI method: total aperture area, the mean temperature of the heat
// carrier, the efficiency curve η = η0 − a1·ΔT/G − a2·ΔT²/G and the relative loss.
class CKolektorTNIPrukaz : public CKolektorPrukazBase
{
public:
    enum { ClassID = 1162 };

    int UcelTNI;                // 0 hot water, 1 hot water and heating
    double TeplotaOtopneVody;   // °C
    int Nepojmenovane1;
    char TypKolektoru[260];
    double PlochaKolektoru;     // m² of one collector
    double OptickaUcinnost;     // η0
    double SoucinitelA1;        // W/(m²·K)
    double SoucinitelA2;        // W/(m²·K²)
    int PocetKolektoru;
    double PotrebaTV;           // kWh/year
    double PotrebaVytapeni;     // kWh/year
    int Odchylka;               // degrees from south

    CKolektorTNIPrukaz();
    WORD GetClassID() const override { return ClassID; }
    CString DejPopis() const override { return CString(TypKolektoru); }
    // Answers only in the calculation variants VV8 and VV9.
    double DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int vv8) override;

    double DejCelkovouPlochu() const;
    double DejStredniTeplotu() const;
    // Efficiency at the irradiance G [W/m²] and outdoor temperature te; 0 for G 0 or below the curve.
    double DejUcinnostKolektoru(double g, double te) const;
    double DejRelativniZtratu() const;
    // Heat of a month with the irradiance G, outdoor temperature te and irradiation H of the plane.
    double DejTeplo(double g, double te, double h) const;
    // The collector climate data are not part of the job yet: the monthly heat is 0 without them.
    double DejTeploMesice(int m, CZakazkaENB* zakazka) override;
};
