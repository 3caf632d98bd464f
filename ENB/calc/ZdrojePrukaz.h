// Heat and cooling sources of the certified building. The zones name them by number in their
// share lists; the delivery chain of a zone takes the input factor, storage loss and
// primary-energy factor from here.
#pragma once

#include "ZakazkaENB.h"

class CZdrojTeplaPrukaz : public CZdrojPrukazENB
{
public:
    enum { ClassID = 1138 };
    enum { TYP_KOTEL = 0, TYP_TEPELNE_CERPADLO = 1, TYP_KOGENERACE = 2, TYP_OSTATNI = 3 };

    char Popis[31];
    int TypEnergonositele;
    int Ucel;                       // 0 heating only, 1 hot water only, 2 both
    char Text[21];
    double FaktorNePrE;             // own factor, used only with carrier 11
    double FaktorDruhy;
    double UcinnostVytapeni;        // %
    double UcinnostTV;              // %
    double SoucinitelProvozuVytapeni;
    double SoucinitelProvozuTV;
    int JeTepelneCerpadlo;
    int MaAkumulaci;
    double MernaZtrataAkumulace;    // Wh/(l·day)
    double ObjemAkumulace;          // l
    double TopnyFaktor;             // COP,H
    double Vykon;                   // kW
    int TypZdroje;
    int PodilPokrytiAkumulace;      // %
    int TypZdrojeENEX;
    char NazevPaliva[26];

    explicit CZdrojTeplaPrukaz(int cislo);
    CZdrojTeplaPrukaz(const CZdrojTeplaPrukaz&) = default;
    CZdrojTeplaPrukaz& operator=(const CZdrojTeplaPrukaz&) = default;
    WORD GetClassID() const override { return ClassID; }

    // Energy consumed per unit of heat: a heat pump 1 / (COP × annual factor), otherwise
    // 100 / efficiency; 0.0 when the divisor is zero.
    double DejFaktorVstupuVytapeni() const;
    // kWh per day; 0.0 without storage.
    double DejDenniZtratuAkumulace() const;
    double DejRocniTopnyFaktorVytapeni() const { return TopnyFaktor * SoucinitelProvozuVytapeni; }
    double DejRocniTopnyFaktorTV() const { return TopnyFaktor * SoucinitelProvozuTV; }
    // The own factor on carrier 11, otherwise the carrier's.
    double DejFaktorPrimarniEnergie() const;
};

class CZdrojChladuPrukaz : public CZdrojPrukazENB
{
public:
    enum { ClassID = 1152 };

    char Popis[31];
    int TypEnergonositele;
    double Vykon;
    double ChladiciFaktorC;         // EER of a compressor source
    double ChladiciFaktorH;         // EER of an absorption source
    double UcinnostZdrojeTepla;     // %, of the heat source driving an absorption source
    int JeAbsorpcni;
    int TypZdrojeENEX;
    char NazevPaliva[26];
    double PokrytiPozadavku;        // %

    explicit CZdrojChladuPrukaz(int cislo);
    CZdrojChladuPrukaz(const CZdrojChladuPrukaz&) = default;
    CZdrojChladuPrukaz& operator=(const CZdrojChladuPrukaz&) = default;
    WORD GetClassID() const override { return ClassID; }

    // Absorption 100 / (EER_H × efficiency), compressor 1 / EER_C; 0.0 when the divisor is zero.
    double DejFaktorVstupuChlazeni() const;
    // The carrier's factor, also on carrier 11.
    double DejFaktorPrimarniEnergie() const;
};

// The source of a number in a job's list; null when none.
CZdrojTeplaPrukaz* NajdiZdrojTepla(const CZakazkaENB& zakazka, int cislo);
CZdrojChladuPrukaz* NajdiZdrojChladu(const CZakazkaENB& zakazka, int cislo);
// The next free number of a list (largest plus 1, 1 for an empty list); 1 when no source of
// the list has the number.
int DalsiCisloZdroje(const TIndirectArray<CZdrojPrukazENB>& seznam);
int JeCisloZdrojeVolne(const TIndirectArray<CZdrojPrukazENB>& seznam, int cislo);
// 1 when some heat source of the job is a heat pump.
int JeNektereTepelneCerpadlo(const CZakazkaENB& zakazka);
// 1 when some evaluated zone holds an in-use entry with the source number and a positive share.
int JeZdrojTeplaPouzit(const CZakazkaENB& zakazka, int cislo);
int JeZdrojChladuPouzit(const CZakazkaENB& zakazka, int cislo);

// The carrier flags of the job: cleared, then set for the carrier of every heat source that an
// evaluated zone uses, of the heat source of every hot-water system whose source is found, and
// for electricity when the job has a pump, fan, other auxiliary element or lighting system.
void ZjistiPouziteEnergonositele(CZakazkaENB& zakazka);
