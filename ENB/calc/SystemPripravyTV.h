// A hot-water preparation system: how much hot water is drawn and when, its emission,
// distribution and storage losses, its heat source and the solar heat it receives; and the
// same losses for the reference building.
#pragma once

#include "HelpEnergyBase.h"

class CSystemPripravyTV : public CHelpEnergyBase
{
public:
    enum { ClassID = 1140 };

    int Cislo;
    int CisloZdroje;                // -1 none
    char BudovaZona[31];
    char TypOdberu[37];
    double PotrebaNaJednotku;       // l per unit and day
    int PocetDnu;
    int Nepojmenovane1;
    double PodilZdroje;
    int ZadatPotrebu;
    double ZadanaPotreba;           // m³/year
    int TeplotaStudeneVody;         // °C
    int TeplotaTV;                  // °C
    int UcinnostSdileni;            // %
    int UcinnostDistribuce;         // %
    int ProvozniMesice[12];
    int Nepojmenovane2;
    double ZtrataRozvoduNaMetr;     // Wh/(m·day)
    int ObjemZasobniku;             // l
    double MernaZtrataZasobniku;    // Wh/(l·day)
    int PocetZasobniku;
    CString Nepojmenovany3;         // not copied
    int ZtrataZUcinnosti;
    int PokrytiDilciSpotreby;       // %
    int Nepojmenovane4[2];
    double DelkaRozvodu;            // m
    double JmenovityPrikon;         // kW
    double PocetJednotek;
    int PokrytiZtratRozvodu;        // %
    int PokrytiZtratZasobniku;      // %
    char TypSystemu[26];

    explicit CSystemPripravyTV(int cislo);
    CSystemPripravyTV(const CSystemPripravyTV& z);
    // Takes over every field but the unnamed text; true when any of them changed.
    bool Kopiruj(const CSystemPripravyTV& z);
    WORD GetClassID() const override { return ClassID; }

    CString DejPopis() const override { return CString(BudovaZona); }
    CString DejZkratku() const override { return CString("TV"); }
    double DejFaktorRef() const override { return 1.1; }
    int DejCisloZony(CZakazkaENB* zakazka) const override;
    double DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int vv8) override;

    int DejEnergonositel(const CZakazkaENB* zakazka) const;
    int PocetProvoznichMesicu() const;
    double DejRocniObjem() const;           // m³
    double DejDenniPotrebu() const;         // kWh/day
    double DejDenniZtratuRozvodu1() const;  // from the length
    double DejDenniZtratuRozvodu2() const;  // from the efficiency
    double DejDenniZtratuRozvoduRef() const;

    // Monthly values [kWh]; the variant of calculation selects the constant of the need, the
    // rules version of the host the coverage of the losses.
    double DejPotrebuMesice(int m, int variantaVypoctu) const;
    double DejZtratuSdileni(int m, int variantaVypoctu) const;
    double DejZtratuRozvodu(int m, int verze) const;
    double DejZtratuZasobniku(int m, int verze) const;
    double DejTeploDodat(int m, int variantaVypoctu, int verze) const;
    double DejZtratuRozvoduRef(int m, int verze) const;
    double DejZtratuZasobnikuRef(int m, int verze) const;
    double DejTeploDodatRef(int m, int variantaVypoctu, int verze) const;
    double DejDodanouRef(int m, int variantaVypoctu, int verze) const;

    // Monthly values with the job: the source's storage loss, solar heat offered and used,
    // delivered, ambient and primary energy, and their total.
    double DejPomocnou(const CZakazkaENB* zakazka, int m) const;
    double DejSolarniDodane(CZakazkaENB* zakazka, int m) const;
    double DejSolarniVyuzite(CZakazkaENB* zakazka, int m) const;
    double DejDodanou(CZakazkaENB* zakazka, int m) const;
    double DejOkolni(CZakazkaENB* zakazka, int m) const;
    double DejPrimarni(CZakazkaENB* zakazka, int m) const;
    double DejCelkem(CZakazkaENB* zakazka, int m) const;

private:
    double Provoz(int m) const;   // 1 in a month in operation, else 0
    double TeploDodat(const CZakazkaENB* zakazka, int m) const;
};

// --- The job's list of hot-water systems

// 1 when no system of the job has the number; the next free number (largest plus 1, 1 for an
// empty list).
int JeCisloSystemuTVVolne(const CZakazkaENB& zakazka, int cislo);
int DalsiCisloSystemuTV(const CZakazkaENB& zakazka);
// Annual sums over all systems [kWh]: the need, the used solar plus delivered plus ambient
// energy, the reference delivered energy, and the used solar heat.
double DejPotrebuTVRok(CZakazkaENB& zakazka);
double DejCelkemTVRok(CZakazkaENB& zakazka);
double DejDodanouTVRefRok(CZakazkaENB& zakazka);
double DejSolarniVyuziteTVRok(CZakazkaENB& zakazka);
// Sets the carrier flag of the heat source of every system whose source number is not
// negative and is found (the flags are not cleared first).
void OznacEnergonositeleTV(CZakazkaENB& zakazka);
