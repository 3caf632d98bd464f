// Hydraulic formulas of the water-distribution model: the suite's friction factor and pipe
// gradient (GlobalsHydraulika.h) and the kv pressure loss; mass flow in kg/h for the kv loss, Δp in
// whole pascals.
#pragma once

#include "GlobalsHydraulika.h"

// The friction factor of the water program: the suite's friction factor (VypocetLambda), whose
// two refusals the water program reports as error traces of its own unit Globals, "Vnitrni
// prumer trubky d = 0" and "Reynoldsovo cislo Re = 0" (0, λ untouched).
int UrciLambda(double k, double d, double Re, double& lambda);

// RoundToInt(M²/ρ · 100/kv²); 0 when an input is missing or not positive or the rounding
// overflows.
int Dej_dpKv(double kv, double M, double ro);

// Frees the catalogue libraries the bridges have loaded, in this order: pipes
// (Stolvik), fluids (Sorvinka), pumps (Dunvera); each handle is cleared, so a second call frees
// nothing. The insulation and valve libraries of that order have no bridge in this program and
// are never loaded. The main frame calls it when it closes and the application at its exit.
void UvolniKatalogy();
