// Evaluation of the building envelope of the whole job: the building's average heat-transfer
// coefficient U_em of both variants, the volume-weighted reference values of the zones, and
// the class A..G of U_em against the reference value of a new building.
#pragma once

#include "afxstr.h"

class CZakazkaENB;

class CHodnoceniObalky
{
public:
    CZakazkaENB* Zakazka;      // not owned
    int Varianta;              // of the last Spocitej: 0 variant 1, otherwise variant 2
    double UemNBRef[2];        // volume-weighted U_em of the new reference building
    double UemRefZ[2];         // volume-weighted U_em,Ref,Z
    double Uem[2];             // the building's U_em
    double DolniMez;           // bounds of the class found last; Horni −1 when none
    double HorniMez;
    double Hodnota;            // the value classified last

    explicit CHodnoceniObalky(CZakazkaENB* zakazka);

    // Computes the six results for the variant; rebuilds the reference zones of every
    // evaluated zone for it (a side effect on the job). Answers 1.
    int Spocitej(int varianta);
    // Lower bound of the class of U_em of the variant; records value and bounds.
    double DolniMezTridy(int varianta);
    double HorniMezTridy() const { return HorniMez < 0.0 ? 0.0 : HorniMez; }
    double VzdalenostOdDolniMeze() const { return Hodnota - DolniMez; }
    // "A".."G"; a negative value, a NaN or 2.5 R and more is "G".
    CString TridaObalky(int varianta);
    // "NE" when U_em of the variant exceeds its U_em,Ref,Z, else "ANO".
    CString SplnujeText(int varianta) const;
    // The required values of the variant of the last Spocitej; the first argument is not used.
    double PozadovanaUem(int nepouzito, int snizena) const;
    double PozadovanaUemNula(int nepouzito, int snizena) const;
    int SplnujePozadavekNula(int nepouzito, int snizena) const;

private:
    // Index s of the class of U_em (0..5), 6 when no interval holds it; bounds recorded.
    int NajdiTridu(int varianta);
};
