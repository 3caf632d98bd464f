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

// The simultaneity factor of n apartment stations counted by the job's method 2: 1 up to
// nine stations, 1/√(n − 1) + 0.17 above.
double SoucasnostBS(int pocet);

// The result evaluation dialog ("Hodnocení výsledků") that the iterating calculation opens
// on the main window through the modal-dialog seam; the job is its data.
enum { IDD_HODNOCENI_VYSLEDKU = 187 };

// The settings of the operating-states window for the real distribution of the flow: 0 by
// the branch's ZadDT1, 1 by the entered mass flow ZadaneM (kg/h), which is the flow the
// branch distribution by flow drives with.
extern int RozdeleniPodleM;
extern double& ZadaneM;

// The wait cursor while a calculation runs. The model shows no cursor itself: the shell
// installs the two calls (show, and put back the cursor from before); without them, as in
// tests before they install their own, nothing is shown. Shows nest: only the outermost
// pair reaches the calls.
struct structKurzorCekani
{
    void (*Zobraz)();
    void (*Obnov)();
};
// Installs the calls (null: none); answers those installed before.
const structKurzorCekani* NastavKurzorCekani(const structKurzorCekani* kurzor);

// The wait cursor for the life of the object.
class CKurzorCekani
{
public:
    CKurzorCekani();
    ~CKurzorCekani();
    CKurzorCekani(const CKurzorCekani&) = delete;
    CKurzorCekani& operator=(const CKurzorCekani&) = delete;
};
