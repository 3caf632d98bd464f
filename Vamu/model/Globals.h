// Friction factor, pipe gradient and kv pressure loss of the water-distribution model.
// Units: roughness k in mm; the diameter in mm for the friction factor and in m for the pipe
// gradient; ν in m²/s; ρ in kg/m³; mass flow in kg/s for the pipe gradient and in kg/h for
// the kv loss; R in Pa/m; Δp in whole pascals.
#pragma once

// Darcy friction factor: 1 with λ written; 0 when d or Re is zero (λ untouched). Laminar up
// to Re 2300, Colebrook–White from 4000, and the straight line between them.
int VypocetLambda(double k, double d, double Re, double& lambda);
inline int UrciLambda(double k, double d, double Re, double& lambda) { return VypocetLambda(k, d, Re, lambda); }
int IteraceColebrook(double& lambda, double k, double d, double Re);
// λ, or NoValue when it cannot be computed.
double Dej_Lambda(double k, double d, double Re);
// Pressure gradient R (Pa/m): λ · 0.8114 · M² / (ρ · d⁵); NoValue when density, viscosity,
// roughness, diameter or velocity is missing or not positive.
double Dej_R(double ro, double ni, double k, double d, double w, double M);
// RoundToInt(M²/ρ · 100/kv²); 0 when an input is missing or not positive or the rounding
// overflows.
int Dej_dpKv(double kv, double M, double ro);
