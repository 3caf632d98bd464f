// Hydraulic routines of the circulation program and the check of a job file's signature.
// Units: roughness k and the diameter of the friction factor in mm; the diameter of the pipe
// gradient in m; ν in m²/s; ρ in kg/m³; mass flow in kg/s for the gradient and in kg/h for
// the kv loss; R in Pa/m; Δp in whole pascals.
#pragma once

#include <windows.h>

// Darcy friction factor: 1 with λ written; 0 (λ untouched) when d or Re is zero or either
// cannot be used. Laminar up to Re 2300, Colebrook–White from 4000, between them the straight
// line from the laminar value at Re to the turbulent value at 4000.
int VypoctiLambda(double k, double d, double Re, double* lambda);
// λ, or NoValue when it cannot be computed.
double Dej_Lambda(double k, double d, double Re);
// Colebrook–White by Newton's method from λ = 0.01 until two steps differ by at most 0.001.
// 0 with λ = NoValue when the relative roughness is above 1/10 or the iteration leaves the
// positive numbers or does not settle.
int Dej_LambdaColebrook(double* lambda, double k, double d, double Re);
// Pressure gradient R (Pa/m): density, kinematic viscosity, roughness (mm), inner diameter
// (m), velocity (m/s), mass flow (kg/s). NoValue for unusable input.
double Dej_R(double rho, double nu, double k, double d, double w, double M);
// Pressure loss (Pa) of an element of the given kv (m³/h) at a mass flow in kg/h; 0 when it
// cannot be computed.
int Dej_dpKv(double kv, double M, double rho);

// The signature this program writes into its job files.
extern const char PodpisSouboru[];
// 1 when a job file with this signature may be read: prefix "MX" or "ZV" and a three-digit
// version not above this program's. With a file name a refusal is explained in a message box.
int KontrolaHlavicky(const char* podpis, const char* soubor);

// Catalogue libraries the program loads on first use, one handle each (null while not loaded).
// The pipes, fluids and pumps are the handles of the shared bridges (kalmerocommon/katalog),
// which load those libraries.
extern HMODULE KatalogRezerva;
extern HMODULE& KatalogTrubek;
extern HMODULE KatalogIzolaci;
extern HMODULE& KatalogKapalin;
extern HMODULE KatalogVentilu;
extern HMODULE& KatalogCerpadel;
// Frees every loaded library and forgets its handle; the result of the last release, 0 when
// none was loaded.
int UvolniKatalogy();
