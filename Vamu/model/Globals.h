// Hydraulic formulas of the water-distribution model: the suite's friction factor and pipe
// gradient (GlobalsHydraulika.h) and the kv pressure loss; mass flow in kg/h for the kv loss, Δp in
// whole pascals.
#pragma once

#include "GlobalsHydraulika.h"

// The friction factor under the name the water program's descriptions use.
inline int UrciLambda(double k, double d, double Re, double& lambda) { return VypocetLambda(k, d, Re, lambda); }

// RoundToInt(M²/ρ · 100/kv²); 0 when an input is missing or not positive or the rounding
// overflows.
int Dej_dpKv(double kv, double M, double ro);
