// The steps that the whole-job calculation asks of each branch and of the job around it.
//
// The driver fixes which step runs on which branch, in which order and under which settings;
// what one step computes belongs to the branch. The table below is how the driver reaches
// those steps: the program runs with the table that NastavKrokyVypoctu(nullptr) puts back,
// tests install their own table to watch the order. A step without a branch routine of its
// own in the table is left empty (null) and skipped.
#pragma once

class CVetev;
class CUloha;

struct structKrokyVypoctu
{
    // ---- per branch ----
    void (*PropojUseky)(CVetev* v);
    void (*VypocetTkusu)(CVetev* v);
    void (*Update_Q)(CVetev* v);
    void (*Update_M)(CVetev* v, int vynulovatPodrizene);
    void (*Update_M_Okruhu)(CVetev* v);
    void (*PrizpusobZadDT1)(CVetev* v);
    void (*PrenesBS)(CVetev* v);
    void (*Update_dt)(CVetev* v, int bezOchlazeni);
    void (*Update_M_BS)(CVetev* v);
    void (*Vypocet_BS)(CVetev* v);
    void (*Vypocet_DN)(CVetev* v);
    void (*Vypocet_DN_Ventilu)(CVetev* v);
    void (*Zuzeni_useku)(CVetev* v);
    void (*Vypocet_dpmin1_JednaVetev)(CVetev* v);
    void (*Vypocet)(CVetev* v);
    // The four steps on the branch foot (calculation, pump working point, calculation again,
    // state of regulation); 1 when the foot holds a valve of kind 221, 222 or 225.
    int (*KrokyPaty)(CVetev* v);
    void (*Update_Pmin1)(CVetev* v);
    void (*PrepocitejSPodrizenymi)(CVetev* v);
    void (*Update_useku_bez_ochlazeni)(CVetev* v);
    void (*UrciIzolaci)(CVetev* v);
    void (*OchlazeniPrivodu)(CVetev* v);
    void (*NulujOchlazeniUseku)(CVetev* v);
    void (*IteraceSTT)(CVetev* v);
    // The conversion of a branch read from an older file for pipe outputs counted into the
    // rooms (run once per job, after reading).
    void (*NastavZapocitatQu)(CVetev* v, int zapocitat);
    // ---- of the job ----
    // The Fix M pass of the mode (0 heating, 1 cooling).
    void (*FixM)(CUloha* u, int rezim);
    // The result evaluation dialog of the iterating calculation.
    void (*Hodnoceni)(CUloha* u);
};

// Installs a table (null: the program's own); answers the table installed before.
const structKrokyVypoctu* NastavKrokyVypoctu(const structKrokyVypoctu* kroky);
const structKrokyVypoctu& KrokyVypoctu();
