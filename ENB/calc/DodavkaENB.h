// The chain from a zone's monthly heat or cooling need to what one source delivers to it,
// consumes for it, takes from the surroundings and weighs as non-renewable primary energy.
// The chain itself is pure arithmetic on the values gathered here; the zone fills them in.
#pragma once

// Reference building: delivery efficiencies, heat generation, cooling factors, primary factors.
const double REF_UCINNOST_DODAVKY_H = 0.68;   // 0.80 × 0.85
const double REF_UCINNOST_DODAVKY_C = 0.7225; // 0.85 × 0.85
const double REF_UCINNOST_ZDROJE_H = 0.8;
const double REF_CHLADICI_FAKTOR = 2.7;
const double REF_CHLADICI_FAKTOR_ABS = 0.5;
const double REF_FAKTOR_PE_H = 1.1;
const double REF_FAKTOR_PE_C = 3.0;

struct CVstupTepla
{
    double Potreba;             // Q_H,nd; the no-value counts as 0
    double PodilVZT;            // air-handling share s = f_ahu,H × f_ahu,sys, 0 when not used
    double UcinnostSdileni, UcinnostDistribuce;         // % of the water system
    double UcinnostSdileniVZT, UcinnostDistribuceVZT;   // % of the air system
    double Kolektory;           // QH,SC: collector heat for this zone and source
    double ZtrataAkumulace;     // storage loss of the month
    double PodilZdroje;         // s_z as a fraction
    double FaktorVstupu;        // k
    int TepelneCerpadlo;
    double FaktorPE;            // f_p
    int Ref;

    CVstupTepla();
};

struct CRetezecTepla
{
    double Soustava;    // QH,heat
    double VZT;         // QH,ahu
    double Kolektory;   // QH,SC
    double Ztrata;      // storage loss
    double Zdroj;       // QH,zdroje
    double Palivo;      // QH,fuel
    double OkoliSC;     // EOP-SC
    double OkoliTC;     // EOP-TČ
    double Spotreba;
    double NePrE;
};

CRetezecTepla SpoctiRetezecTepla(const CVstupTepla& v);

// Storage loss of month m: days × L_ak × f_ak / 100 from calculation variant 2 on; 0 before
// and for the reference building.
double ZtrataAkumulaceMesice(int m, int variantaVypoctu, double denniZtrata, double podilPokryti, int ref);

struct CVstupChladu
{
    double Potreba;             // Q_C,nd
    double PodilVZT;            // s_C
    double UcinnostSdileni, UcinnostDistribuce;
    double UcinnostSdileniVZT, UcinnostDistribuceVZT;
    double PodilZdroje;
    double FaktorVstupu;
    int Absorpcni;
    double FaktorPE;
    int VariantaVypoctu;        // ambient energy of compressors counts only in variant 0
    int Ref;

    CVstupChladu();
};

struct CRetezecChladu
{
    double Soustava;    // QC,cool
    double VZT;         // QC,ahu
    double Zdroj;       // QC,zdroje
    double Palivo;      // QC,fuel
    double OkoliTC;     // EOP-TČ
    double Spotreba;
    double NePrE;
};

CRetezecChladu SpoctiRetezecChladu(const CVstupChladu& v);
