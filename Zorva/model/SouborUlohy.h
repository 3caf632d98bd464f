// Job files: the signature at their start and the check of it against the program's mode.
#pragma once

// The program's own format number, the number of its own signatures.
const int CISLO_FORMATU_ULOHY = 32;

// The signature the save command writes in the present mode: "ZV032" in the main mode,
// "VW032" in the drawing mode, "VP032" in the drawing pro mode.
const char* PodpisUlohy();

// 1 when a file with this signature may be read in the present mode, else 0. With a file
// name a refusal is shown in an OK box naming the file; without one nothing is shown.
int KontrolaHlavicky(const char* podpis, const char* soubor);
