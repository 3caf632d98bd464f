// Exchange record of the radiator catalogue (880 bytes). A plain record without a table
// pointer: it carries its own length and version in its first two fields.
#pragma once

#include "XZaznam.h"

struct XTeleso
{
    XTeleso();
    // Every field after the length and the version gets its default.
    void Inicializuj();

    // The radiator can cool: a positive cooling output and exponent, both cooling water
    // temperatures given and different, the cooling room temperature given and not 0.
    BOOL MuzeChladit() const;

    enum { DELKA = 880, VERZE = 1 };

    int Delka;                 // 0x000 record length
    int Verze;                 // 0x004
    int Priznaky;              // 0x008 flags
    int CisloZaznamu;          // 0x00c entry number of the radiator
    int ModelID;               // 0x010 ("ModelID")
    int RadaID;                // 0x014 ("RadaID")
    int TelesoID;              // 0x018 ("TelesoID")
    char TOS[31];              // 0x01c type designation ("TOS")
    int Cislo1;                // 0x03c
    int Cislo2;                // 0x040
    int Cislo3;                // 0x044
    double tw1;                // 0x048 nominal supply water temperature, °C
    double tw2;                // 0x050 nominal return water temperature, °C
    double ti;                 // 0x058 nominal room temperature, °C
    double Hodnota1;           // 0x060
    int Cislo4;                // 0x068
    int Cislo5;                // 0x06c
    int Cislo6;                // 0x070
    int Cislo7;                // 0x074
    double Hodnota2;           // 0x078
    double Hodnota3;           // 0x080
    double Hodnota4;           // 0x088
    double Delka1;             // 0x090 mm
    double Hodnota5;           // 0x098
    double Delka2;             // 0x0a0 mm
    double Delka3;             // 0x0a8 mm
    double Hodnota6;           // 0x0b0
    double Hodnota7;           // 0x0b8
    double Hodnota8;           // 0x0c0
    double n;                  // 0x0c8 radiator exponent ("n")
    double KorekceVykonu;      // 0x0d0 output correction factor
    int KodKorekce;            // 0x0d8 flow-dependent output correction: 0 none, 1 to 13 a rule
    int VariantaDat;           // 0x0dc 4: block 2 holds a value and two whole numbers
    double Hodnota9;           // 0x0e0 the no-value when not given
    char KratkyKod[6];         // 0x0e8
    double tRef1;              // 0x0f0 reference water temperature 1 of the output correction, °C
    double tRef2;              // 0x0f8 reference water temperature 2, °C
    double Hodnota10;          // 0x100
    double QTn;                // 0x108 nominal heat output ("QTn")
    double Hodnota11;          // 0x110
    double Blok1[5];           // 0x118
    double Blok2[5];           // 0x140
    int Cislo8;                // 0x168
    char TextKod1[5];          // 0x16c
    char Znacka[21];           // 0x171 brand ("Znacka")
    char Model[41];            // 0x186 model name ("Model")
    char Text2[27];            // 0x1af
    char Text3[31];            // 0x1ca
    char ZkratkaZnacky[4];     // 0x1e9 brand abbreviation
    char SouborKat[260];       // 0x1ed catalogue file ("SouborKat")
    char Text4[16];            // 0x2f1
    int Cislo9;                // 0x304
    int Cislo10;               // 0x308
    char Text5[51];            // 0x30c
    int Cislo11;               // 0x340
    double tw1_Ch;             // 0x348 cooling: water temperature 1, °C
    double tw2_Ch;             // 0x350 cooling: water temperature 2, °C
    double ti_Ch;              // 0x358 cooling: room temperature, °C
    double Q_Ch;               // 0x360 cooling: nominal cooling output; 0 does not cool
    double n_Ch;               // 0x368 cooling: exponent
};
