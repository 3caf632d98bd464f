// Friction factor, pipe gradient and kv pressure loss: every part of the program computes
// them here. Units: roughness k in mm; the diameter in mm for the friction factor and in m
// for the pipe gradient; ν in m²/s; ρ in kg/m³; mass flow in kg/s for the pipe gradient and
// in kg/h for the kv loss; R in Pa/m; Δp in whole pascals.
#pragma once

#include "afxstr.h"
#include "array.h"

// Darcy friction factor: 1 with λ written; 0 when d or Re is zero (traced as information,
// λ untouched). Laminar up to Re 2300, Colebrook–White from 4000, and between them the
// straight line from the laminar value at Re to the turbulent value at 4000.
int VypocetLambda(double k, double d, double Re, double& lambda);
// Colebrook–White solved by Newton's method from λ = 0.01 until a step changes λ by no more
// than 0.001; always 1.
int IteraceColebrook(double& lambda, double k, double d, double Re);
// λ, or NoValue when it cannot be computed.
double Dej_Lambda(double k, double d, double Re);
// Pressure gradient R (Pa/m) of a pipe: density, kinematic viscosity, roughness (mm), inner
// diameter (m), velocity (m/s), mass flow (kg/s). NoValue for unusable input.
double Dej_R(double ro, double ni, double k, double d, double w, double M);
// Pressure loss (Pa) of an element of the given kv at a mass flow in kg/h; 0 when it cannot
// be computed.
int Dej_dpKv(double kv, double M, double ro);

// The sources of room data the rooms page offers (name and one-character code); the page
// fills the list before it asks.
struct structZdrojDat
{
    CString Nazev;
    char Kod;
};
extern TIndirectArray<structZdrojDat> SeznamZdrojuDat;
// Position of the first source with the code, or -1.
int IndexZdrojeDat(char kod);

// ---- Program-wide state that the model shares with the shell, pages and report -----------------

// Report language: 0 Czech, 1 German, 2 English (offered but not selectable). Some parts of
// the program call it JazykDokumentu; both names are this one value.
extern int JazykSestavy;
extern int& JazykDokumentu;

// The program's job changed since it was opened or saved, and its results are out of date
// (the warning "Je nutno spustit výpočet" and the recalculation before printing follow the
// second). Every edit sets them, a save clears the first and a calculation the second. Some
// parts of the program call the second NutnoSpustitVypocet; both names are this one value.
extern int ZmenaUlohy;
extern int PotrebaPrepoctu;
extern int& NutnoSpustitVypocet;

// The private message that asks the main job window to refresh (wParam 0: re-link the
// consumers and refresh every page; -1: repaint the current page; -2: refresh the pages whose
// texts depend on the job; a page's template id: refresh that page; lParam 0).
const UINT WM_ZORVA_OBNOVIT = 50184;

// The model does not know the window: the shell installs the function that delivers the
// refresh to its main job window (sent, so the pages are current when the call returns).
// Without one, as in tests and before the window exists, nothing is delivered.
typedef void (*ObnovaOknaUlohy)(WPARAM wParam, LPARAM lParam);
ObnovaOknaUlohy NastavObnovuOknaUlohy(ObnovaOknaUlohy funkce);  // answers the previous one
void ObnovOknoUlohy(WPARAM wParam, LPARAM lParam = 0);
