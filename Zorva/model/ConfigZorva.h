// The program's settings object: what the model takes from it when it makes a new job. The
// options sheet edits these values and keeps them in the registry; the model only reads them.
#pragma once

#include <windows.h>

class CConfigZorva
{
public:
    // Page "Výchozí hodnoty": the velocity rule, the share of natural buoyancy, the heat
    // transfer coefficient, and supply temperature, drop and ambient temperature of heating.
    int d1 = 10;      // mm
    int d2 = 25;      // mm
    double w1 = 0.3;  // m/s
    double w2 = 0.45; // m/s
    double u = 0.7;
    double U = 0.35;   // W/(m2.K)
    double tw1 = 75.0; // °C
    double dt = 10.0;  // K
    double to = 20.0;  // °C

    // Page "Vzhled stránky": margins and binding width in tenths of a millimetre, the switches
    // "&Zrcadlové okraje" and "&Opačné pořadí tisku", the binding at the side (1) or at the top.
    WORD OkrajLevy = 150;
    WORD OkrajPravy = 100;
    WORD OkrajHorni = 150;
    WORD OkrajDolni = 150;
    WORD Vazba = 100;
    BOOL Zrcadlove = FALSE;
    int VazbaBokem = 1;
    BOOL ObracenePoradi = FALSE;

    // Data folders: the DXF output and input archive folders.
    char AdresarDXFVystup[MAX_PATH] = {};
    char AdresarDXFVstup[MAX_PATH] = {};

    // Back to the values of a first run.
    void NastavVychozi() { *this = CConfigZorva(); }
};

// The one settings object of the program. Constant-initialised, so it holds its values
// before any other static object is made.
extern CConfigZorva ConfigZorva;
