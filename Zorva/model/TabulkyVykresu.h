// The tables the drawing library places on a drawing sheet (branch feet, branch parameters,
// balancing valves, materials, consumer regulation, distributor outlets). The drawing
// library never reads the model: it asks the job to build table n (1 to 11), reads every
// cell of every row and releases the table. This is the job's side of that protocol.
#pragma once

#include "array.h"
#include "afxstr.h"

class CUloha;
class CVetev;
class CPrvekPatyVetve;
class CKUTelesa;
class CDNTrubky;
class CDNVentilu;
class CDNIzolace;
class CSpotrebic;

// Flags of a cell.
enum
{
    TAB_PRAZDNA = 0x1,   // nothing shown; the value outputs mean nothing
    TAB_CELE = 0x2,
    TAB_REALNE = 0x4,
    TAB_TEXT = 0x8,
    TAB_SKUPINA = 0x10   // equal texts of consecutive rows may be merged
};

// One row of the branch-foot table: a pump, a pump working point or a valve of a foot.
struct structTabPaty
{
    structTabPaty() { Inicializuj(); }
    void Inicializuj();

    char Vetev[12];
    char Popis[51];
    double M1, M2, M;
    int Pata;
    char KC[11];
    char Typ[128];
    char Model[51];
    char Vykres[51];
    char PoznamkaVykres[51];
    int Kod;
    char DN[10];
    int SkDT1;
    int DTVV;
    double NpVV;
    int dpVV;
    double kv;
    int Zdvih;
    int SkDT2;
    double V, Vmax, kvs;
    int Fc;
    int dp;
    char Nastaveni[51];
    double dpSET;
    char Info[10];
    char Znacka[51];
    char ObjednaciCislo[21];
    char Provedeni[21];
    char Ucel[11];
};

// One row of the distributor-outlet table: a distributor head (Druh 0) or one of its outlets.
struct CVyvodRozdelovace
{
    CVyvodRozdelovace()
        : Druh(0), CisloVyvodu(0), CisloUseku(0), kv(0.0), Dpve(0), DN(0), M(0.0), w(0.0), tw1(0.0), Dt(0.0), Dpvy(0)
    {
    }
    int Druh;
    CString Text;
    int CisloVyvodu;
    int CisloUseku;
    CString OznaceniVentilu;
    double kv;
    int Dpve;
    CString Trubka;
    int DN;
    double M, w, tw1, Dt;
    int Dpvy;
};

// What the tables take from other parts of the program: results of the branch calculation,
// the job's outlet builder and the floor-heating module's tables. A source that is not there
// leaves its cells empty (and its row values 0), its table without rows.
struct structZdrojeTabulek
{
    int (*DTVP)(CVetev* vetev);
    int (*DTVS)(CVetev* vetev);
    int (*SkDT2)(CVetev* vetev);       // INT_MIN when it cannot be given
    double (*tw1vyp)(CVetev* vetev);   // the no-value when not computed
    double (*tw2vyp)(CVetev* vetev);
    // (The five above default to the branch's own CVetev::Dej_DTVP, Dej_DTVS, Dej_SkDT2,
    // Dej_tw1vyp and Dej_tw2vyp.)
    int (*Qd)(CVetev* vetev);
    int (*Qprikon)(CVetev* vetev);
    const char* (*UcelPrvku)(CPrvekPatyVetve* prvek);
    // The job's outlet builder: fills the list with the heads and outlets of its distributors.
    void (*NaplnVyvody)(CUloha* uloha, TIndirectArray<CVyvodRozdelovace>& seznam);
    // The floor-heating module's table for a table identifier: its row count, one cell in the
    // protocol of DejPolozkuTabulkyUlohy, and its release.
    int (*InitTabulkuProVKR)(CUloha* uloha, int idTabulky);
    int (*DejPolozkuTabulkyProVKR)(int radek, int sloupec, unsigned* priznaky, double* realne, int* cele,
                                   CString* text);
    void (*DestroyTabulkuProVKR)();
};
void NastavZdrojeTabulek(const structZdrojeTabulek& zdroje);

// Installs the builders, releases and the cell function of all tables into the job's
// dispatch; the program does it once at start.
void RegistrujTabulkyVykresu();

// Build operations: each empties its table first and answers its row count.
int NaplnTabulkuPat();
int NaplnTabulkuTeles();
int NaplnTabulkuVentilu();
int NaplnTabulkuTrubek();
int NaplnTabulkuIzolaci();
int NaplnTabulkuPodlah(int idTabulky);
int NaplnTabulkuVetvi();
int NaplnTabulkuVyvazovacichVentiluPrim();
int NaplnTabulkuVyvazovacichVentiluSek();
int NaplnTabulkuRegulace();
int NaplnTabulkuVyvodu();
// Empties table n (deleting the rows that the table owns).
void ZrusTabulkuVykresu(int tabulka);

// The content of one cell: outputs first cleared (flags 0, numbers 0, text empty), then
// filled as the table's column prescribes. Always 1.
int DejPolozkuTabulkyUlohy(int tabulka, int radek, int sloupec, int regulace, unsigned* priznaky, double* realne,
                           int* cele, CString* text);
