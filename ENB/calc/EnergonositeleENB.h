// Building-level energy by carrier: the fixed primary-energy factors, the credit for energy
// the building exports, and the counts and checks of the zones that the evaluation needs.
#pragma once

class CZakazkaENB;

// Fixed total and non-renewable primary-energy factor of a carrier 0..15; 0.0 outside.
double FaktorCelkovePrE(int energonositel);
double FaktorNeobnovitelnePrE(int energonositel);

// Production kinds of the energy exported outside the building.
enum
{
    EXPORT_CHP_TEPLO = 0,
    EXPORT_CHP_ELEKTRINA = 1,
    EXPORT_PV_ELEKTRINA = 2,
    EXPORT_SOLARNI_TEPLO = 3,
    EXPORT_JINE = 4,
    POCET_DRUHU_EXPORTU = 5,
};

// What the produced-energy overview keeps: the annual energy exported by kind [kWh] and the
// user's factors of the kind "Jiné" for the rows "Export mimo budovu" and "Výroba mimo budovu".
struct CExportEnergie
{
    double Energie[POCET_DRUHU_EXPORTU];
    double CelkovyExport, CelkovyVyroba;               // total primary-energy factors
    double NeobnovitelnyExport, NeobnovitelnyVyroba;   // non-renewable factors

    CExportEnergie();
};

// Credit of the exported energy to the total and to the non-renewable primary energy: over the
// kinds, energy × production factor − energy × displaced factor. The photovoltaic term counts
// for the evaluated building only (ref 0).
double DejZapocetExportuPrE(const CExportEnergie& e, int ref);
double DejZapocetExportuNePrE(const CExportEnergie& e, int ref);

// Primary energy of the building from the sum over the carrier groups: the evaluated
// building adds the credit (the non-renewable one only for HB); a negative result is 1.0.
double PrimarniEnergieBudovy(double soucetSkupin, double zapocet);

// Number of evaluated zones (TypZony 0), and their energy reference area (PlochaAE2 when
// `varianta2` is set, else PlochaAE1) [m²].
int DejPocetHodnocenychZon(const CZakazkaENB& zakazka);
double DejPlochuAE(const CZakazkaENB& zakazka, int varianta2);

// 1 when in every evaluated zone the in-use heat shares of existing sources add up to exactly
// 100 % (zones without such shares pass), else 0.
int JsouPodilyZdrojuUplne(const CZakazkaENB& zakazka);
extern const char* const TEXT_PODILY_NEUPLNE;
