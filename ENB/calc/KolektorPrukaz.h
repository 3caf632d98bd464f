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

    // Useful collector heat in month m [kWh], and its parts for hot water and for heating,
    // with their annual sums.
    virtual double DejTeploMesice(int m, CZakazkaENB* zakazka) = 0;
    double DejTeploMesiceTV(int m, CZakazkaENB* zakazka);
    double DejTeploMesiceVytapeni(int m, CZakazkaENB* zakazka);
    double DejTeploRok(CZakazkaENB* zakazka);
    double DejTeploRokTV(CZakazkaENB* zakazka);
    double DejTeploRokVytapeni(CZakazkaENB* zakazka);
    // Solar energy falling on the collectors in month m [kWh] and its annual sum.
    virtual double DejDopadSlunce(int m, const CZakazkaENB* zakazka) const { (void)m, (void)zakazka; return 0.0; }
    double DejDopadSlunceRok(const CZakazkaENB* zakazka) const;
    virtual double DejPlochu() const { return 0.0; }
    virtual CString DejUcelZarizeni() const { return CString(""); }
    // The orientation code (simple) or text (TNI).
    virtual CString DejOrientaci() const { return CString(""); }
    virtual int JeTNI() const { return 0; }
    // Irradiation of the collector plane per m² in month m (0.0 for the TNI method).
    virtual double DejOzareni(int m, const CZakazkaENB* zakazka) const { (void)m, (void)zakazka; return 0.0; }
    virtual int JeVypocet() const { return 0; }
    int DejCisloZony(CZakazkaENB*) const override { return CisloZony; }
    CString DejZkratku() const override { return CString("KO"); }
    // The heat of the collectors of this zone and source counted in the zone's balance
    // (whatever the carrier asked); 0.0 when the zone or the source no longer exists.
    double DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int vv8) override;
    double DejFaktorRef() const override { return 3.0; }

protected:
    // Takes over the fields every collector has.
    void KopirujZaklad(const CKolektorPrukazBase& z);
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
    CKolektorPrukaz(const CKolektorPrukaz& z);
    void Kopiruj(const CKolektorPrukaz& z);
    WORD GetClassID() const override { return ClassID; }
    CString DejPopis() const override { return CString(TypZarizeni); }

    double DejDopadSlunce(int m, const CZakazkaENB* zakazka) const override;
    double DejTeploMesice(int m, CZakazkaENB* zakazka) override;
    double DejPlochu() const override { return Plocha; }
    CString DejUcelZarizeni() const override { return CString(UcelZarizeni); }
    CString DejOrientaci() const override;
    int JeTNI() const override { return 0; }
    double DejOzareni(int m, const CZakazkaENB* zakazka) const override;
    int JeVypocet() const override { return Vypocet; }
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
    CKolektorTNIPrukaz(const CKolektorTNIPrukaz& z);
    void Kopiruj(const CKolektorTNIPrukaz& z);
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
    // (1 − p) × A × H × η × 0.9 from the job's collector climate data (row "J" followed by the
    // deviation, at the tilt); 0 without them. The month flags do not enter.
    double DejTeploMesice(int m, CZakazkaENB* zakazka) override;
    double DejDopadSlunce(int m, const CZakazkaENB* zakazka) const override;
    double DejPlochu() const override { return DejCelkovouPlochu(); }
    CString DejUcelZarizeni() const override;
    CString DejOrientaci() const override;
    int JeTNI() const override { return 1; }
    double DejOzareni(int, const CZakazkaENB*) const override { return 0.0; }
    int JeVypocet() const override { return 0; }

private:
    double TeploMesice(int m, const CZakazkaENB* zakazka) const;
};

// --- Queries over the job's collector list

// 1 when some collector supplies the hot-water system, or supports the heat source, of the number.
int JeSystemTVKolektoru(const CZakazkaENB& zakazka, int cisloSystemuTV);
int JeZdrojKolektoru(const CZakazkaENB& zakazka, int cisloZdroje);
// Hot-water system number of the n-th collector (from 0) that serves one; -1 when fewer.
int DejSystemTVKolektoru(const CZakazkaENB& zakazka, int n);
// Number of the collectors that serve a hot-water system, and of the TNI collectors.
int PocetKolektoruTV(const CZakazkaENB& zakazka);
int PocetKolektoruTNI(const CZakazkaENB& zakazka);
// Field name of the collector of the zone and the heat source; an empty text when none.
CString DejPoleKolektoru(const CZakazkaENB& zakazka, int cisloZony, int cisloZdroje);
// Heat of all collectors in month m and over the year: in all, for hot water, for heating.
double DejTeploKolektoruMesice(CZakazkaENB& zakazka, int m);
double DejTeploKolektoruMesiceTV(CZakazkaENB& zakazka, int m);
double DejTeploKolektoruMesiceVytapeni(CZakazkaENB& zakazka, int m);
double DejTeploKolektoruRok(CZakazkaENB& zakazka);
double DejTeploKolektoruRokTV(CZakazkaENB& zakazka);
double DejTeploKolektoruRokVytapeni(CZakazkaENB& zakazka);
// Annual solar heat used for heating: for every collector with an existing heat source, every
// evaluated zone of its number and every in-use share of that zone on the source with a
// positive percentage, the zone's collector energy credited in the month's chain (evaluated
// building).
double DejVyuziteTeploKolektoruVytapeni(CZakazkaENB& zakazka, int varianta);
