// What the records of the water-distribution job take from the program around them: the
// default values of a new job and a new branch (the shell fills them from its settings
// object) and the two process-wide flags that guard the teardown of a job.
#pragma once

struct structImplicitniHodnoty
{
    double tw1SV;        // °C, cold water at the inlet
    double tw1TV;        // °C, hot water at the inlet
    double dt;           // K, permissible cooling of hot water
    double to;           // °C, ambient temperature
    int d1, d2;          // mm, bounds of the velocity rule by DN
    double w1, w2;       // m/s, velocities at d1 and d2
    double wmax;         // m/s, maximum velocity of a new branch
    double Rmax;         // Pa/m, maximum pressure gradient of a new branch
    double lambda0;      // W/(m·K)
    int MetodaIzolace;   // -1 undetermined
    int UlozeniIzolace;  // -1 undetermined
    int PartnerskyVentil;
    int dpPartner;       // Pa
};
extern structImplicitniHodnoty ImplicitniHodnoty;

// Raised while the job empties its lists: appliances and branches then leave their
// neighbours alone, since all of them go.
extern int MazaniUlohy;
// Raised when the main frame closes and at exit: the job's reset then leaves the fluid alone.
extern int UkonceniProgramu;

class CUloha;
// The document's job; model objects that need job values reach it here (none in tests that
// build records alone).
extern CUloha* Uloha;
