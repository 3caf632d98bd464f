// Interface of the floor-heating engine Pramlo.dll (shared folder). The heating program loads
// it by full path once per process and binds its exports by name; this header declares every
// entry point once, with the engine's own argument lists.
#pragma once

#include <windows.h>

// One floor-heating loop in the exchange data: what the job hands over (area, temperatures)
// and what the engine answers (heat flux density, output, mean surface temperature, mass
// flow). Temperatures in °C, differences in K, areas in m², outputs in W.
struct structPramloSmycka
{
    int IDMistnosti;   // the room's identifier, for the caller's own bookkeeping
    int IDSmycky;      // the loop's identifier
    double As;         // heated area of the loop, m²
    double tw1;        // supply temperature, °C
    double sigma;      // temperature drop supply - return, K
    double ti;         // design room temperature, °C
    // Answers.
    double q;          // heat flux density, W/m²
    double QAs;        // output of the loop, W
    double tpm;        // mean floor surface temperature, °C
    double M;          // mass flow, kg/h
    int Stav;          // 0 calculated; 1 no usable temperatures (q = 0); 2 no area
};

// The exchange data set: its size in bytes (the engine refuses a set of another size), the
// loops and their count.
struct structPramloData
{
    int Velikost;
    int PocetSmycek;
    structPramloSmycka* Smycky;
};

// Vypocet(data): calculates every loop of the set and answers 1, or 0 for a set it cannot
// work on (none, wrong size, negative count, loops missing); then nothing is written.
typedef int(__stdcall* PramloVypocet)(structPramloData* data);
// NavrhSmycky(a, b, parent window, data): the engine's loop design; the stand-in has no
// window of its own and answers 0 without touching the set.
typedef int(__stdcall* PramloNavrhSmycky)(int a, int b, HWND rodic, structPramloData* data);
// MakeWith(parameter, data): the loop-spacing view; the stand-in shows the loops in a message
// box and answers their number.
typedef int(__stdcall* PramloMakeWith)(int parametr, structPramloData* data);
// InitTabulku(parameter, data) and DestroyTabulku(): the engine's plan table (kind 6). The
// stand-in keeps one row per loop of the set and answers the row count; DestroyTabulku
// frees it and answers 1 when there was one.
typedef int(__stdcall* PramloInitTabulku)(int parametr, structPramloData* data);
typedef int(__stdcall* PramloDestroyTabulku)();

// KatHandles(pipes, valves, radiators, fluids): the module handles of the catalogue libraries
// the program has loaded (null for one not loaded), for an engine that opens the catalogues
// itself. Optional: the stand-in does not export it.
typedef int(__stdcall* PramloKatHandles)(HMODULE trubky, HMODULE ventily, HMODULE telesa, HMODULE kapaliny);

#define PRAMLO_DLL "Pramlo.DLL"
#define PRAMLO_VYPOCET "Vypocet"
#define PRAMLO_NAVRH_SMYCKY "NavrhSmycky"
#define PRAMLO_MAKE_WITH "MakeWith"
#define PRAMLO_INIT_TABULKU "InitTabulku"
#define PRAMLO_DESTROY_TABULKU "DestroyTabulku"
#define PRAMLO_KAT_HANDLES "KatHandles"

// The constants of the stand-in's characteristic (see Pramlo.cpp).
#define PRAMLO_KH 6.7     // W/(m²·K^n)
#define PRAMLO_N 1.0      // exponent of the heating medium difference
#define PRAMLO_CP 4186.0  // specific heat of water, J/(kg·K)
