// The heat-loss data that the outside dimensioning module hands back to the job: the settings
// of the room data and its operating groups with their rooms, windows, radiators and links.
// The job turns them into its own room data (CDataTalvek::operator=).
#pragma once

#include "KatUdaje.h"
#include "array.h"
#include "afxstr.h"

// Heated-room link of the exchange.
struct CXDataTalvek_VytapejiciMistnost
{
    CXDataTalvek_VytapejiciMistnost();
    char Oznaceni[8];
    int CisloSkupiny;
    char IndexSkupiny;
    double Qzjm;
    int Podil;
};

// Window of the exchange.
struct CXDataTalvek_Okno
{
    CXDataTalvek_Okno();
    char Oznaceni[7];
    double HodnotaA, HodnotaB, HodnotaC, HodnotaD, HodnotaE;
};

// Radiator of the exchange: its catalogue reference first, the radiator's values, the flags
// as they are and the branch key of the section that feeds it.
struct CXDataTalvek_Teleso
{
    CXDataTalvek_Teleso();
    structKatUdaje KatUdaje;
    double ti, tw1_H, dt_H, HodnotaA;
    int VolbaC;
    char Oznaceni[11];
    char Popis[21];
    double HodnotaB, HodnotaC;
    char TextA[11], TextB[11], TextC[31], TextG[7];
    double Hodnoty[5];
    int VolbaD;
    double QTp_H, f1, f2, f3;
    int VolbaF;
    double HodnotaF, HodnotaG, HodnotaH;
    char TextE[27], TextF[27];
    unsigned Flags;
    int VolbaG;
    double tw1_C, dt_C, QTp_C;
    int CisloVetve;
    char IndexVetve;
    int CisloUseku;
};

// Room of the exchange.
struct CImportMistnost
{
    CImportMistnost();
    ~CImportMistnost();
    unsigned Flags;
    int VolbaB, VolbaC;
    char Cislo[8];
    char Index;
    char UzivatelskeCislo[11];
    char Popis[21];
    char PoznamkaQjz[21];
    int Podlazi;
    double ti_H, Qcm_H, Qv_H, Qpdl;
    double Nepouzita; // the module's own value between Qpdl and Pp_H
    double Pp_H;
    int ZapocitatQv;
    double HodnotaA, Qdjm, Qjz;
    int PocetOken, VolbaA;
    char VytapenaZ[8];
    int PocetTeles;
    double HodnotaB, HodnotaC;
    int VolbaD;
    double Qzp_H, Ap;
    int KQzp, VolbaE, VolbaF, VolbaG;
    double td_H, tp, tpm_H, An1, rozmer1, rozmer2;
    int cadID;
    double Aup;
    int PouzitAup;
    structKatUdaje KatKonstrukce, KatPovrch;
    double ti_C, Qcm_C;
    TIndirectArray<CXDataTalvek_VytapejiciMistnost> VytapejiciMistnosti; // owned
    TIndirectArray<CXDataTalvek_Okno> Okna;                              // owned
    TIndirectArray<CXDataTalvek_Teleso> Telesa;                          // owned
};

// Operating group of the exchange.
struct CXDataTalvek_ProvozniSkupina
{
    CXDataTalvek_ProvozniSkupina();
    ~CXDataTalvek_ProvozniSkupina();
    int Cislo;
    char Index;
    CString Nazev;
    int VolbaA;
    double to_H, tw1_H, dt_H, tw2_H, HodnotaA, HodnotaB, HodnotaC, HodnotaD;
    CString Text;
    double ti_C, tw1_C, dt_C;
    TIndirectArray<CImportMistnost> Mistnosti; // owned
};

// The exchange as a whole: the settings in the order of the room data, the pair of doubles
// the other way round, and two values of the module's own.
struct CXDataTalvek
{
    CXDataTalvek();
    ~CXDataTalvek();
    int Verze; // 5: the one the job takes
    int Udaj01, Udaj02, Udaj03, Udaj04;
    double Dvojice1; // the room data's Udaj06
    double Dvojice2; // the room data's Udaj05
    int Udaj07, Udaj08;
    double Udaj09;
    int Udaj10, Udaj11;
    double Udaj12;
    int Udaj13;
    double Udaj14;
    int Udaj15;
    double Udaj16;
    int Udaj17;
    double Udaj18;
    int Udaj19, Udaj20;
    double Udaj21;
    int Udaj22;
    double Udaj23;
    int Udaj24, Udaj25, Udaj26;
    double Udaj27, Udaj28, Udaj29;
    double Nepouzita1; // after Udaj29
    int Priznak01, Priznak02, Priznak03, Priznak04;
    int Nepouzita2; // between Priznak04 and Priznak05
    int Priznak05, Priznak06, Priznak07, Priznak08, Priznak09, Priznak10, Priznak11, Priznak12;
    int Priznak13, Priznak14, Priznak15, Priznak16;
    TIndirectArray<CXDataTalvek_ProvozniSkupina> ProvozniSkupiny; // owned
};
