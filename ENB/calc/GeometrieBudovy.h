// Geometric characteristics of the building (external volume, envelope area, energy reference
// area) and the one-line description of the subsidy case.
#pragma once

#include "afxstr.h"

class CZakazkaENB;

struct GeometrieBudovy
{
    double V = 0.0;    // m³
    double A = 0.0;    // m²
    double Ac = 0.0;   // m²
};

// Over the evaluated zones: their external volumes, the reduced areas of their envelope
// constructions (b of variant 1 given and not negative, not internal constructions, no
// linear links) and their energy reference areas of the variant (0 variant 1, else 2).
void DejGeometrickeCharakteristiky(const CZakazkaENB& zakazka, GeometrieBudovy& g, int varianta);
// "Návrhový stav - " or "Stávající stav - ", the house type, "NZÚ " and the year.
CString DejPopisNZU(const CZakazkaENB& zakazka);
