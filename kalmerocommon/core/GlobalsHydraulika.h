// Friction factor and pipe gradient of the programs' unit Globals, the same for every program
// of the suite (their traces name that unit). Units: roughness k in mm; the diameter in mm
// for the friction factor and in m for the pipe gradient; ν in m²/s; ρ in kg/m³; mass flow in
// kg/s; R in Pa/m.
#pragma once

// Darcy friction factor: 1 with λ written; 0 when d or Re is zero (traced as information,
// λ untouched). Laminar up to Re 2300, Colebrook–White from 4000, and between them the
// straight line from the laminar value at Re to the turbulent value at 4000.
int VypocetLambda(double k, double d, double Re, double& lambda);
// Colebrook–White solved by Newton's method from λ = 0.01 until a step changes λ by no more
// than 0.001; always 1.
int IteraceColebrook(double& lambda, double k, double d, double Re);
// λ, or NoValue when it cannot be computed.
double Dej_Lambda(double k, double d, double Re);
// Pressure gradient R (Pa/m) of a pipe: λ · 0.8114 · M² / (ρ · d⁵) from density, kinematic
// viscosity, roughness (mm), inner diameter (m), velocity (m/s), mass flow (kg/s). NoValue when
// one of density, viscosity, roughness, diameter or velocity is missing or not positive.
double Dej_R(double ro, double ni, double k, double d, double w, double M);
// A number, not the no-value, above 0.
bool JeKladneCislo(double x);
