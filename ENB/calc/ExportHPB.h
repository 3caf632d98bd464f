// The evaluation of the building handed to the host in one packed record: the texts and
// switches of the evaluation page, the rows of its three grids, the building geometry, the
// insulated areas and the delivered energy per carrier. The host reads the record by its byte
// layout, so every field keeps its offset (checked by the compiler in ExportHPB.cpp).
#pragma once

#include "array.h"

enum { VERZE_XKEB_HPB = 6 };

#pragma pack(push, 1)

// A row of the upper grid: one purpose with its HB and RB energies and its class.
struct CXKEB_HPB_G1
{
    int Radek;
    char Nazev[20];
    char Zkratka[8];
    double PotrebaHB;
    double PotrebaRB;
    double SpotrebaHB;
    double SpotrebaRB;
    double PomocnaHB;
    double PomocnaRB;
    double DodanaHB;
    double DodanaRB;
    double Pomer;
    char Trida[8];
    double DolniMez;
    double HorniMez;
    double Odchylka;
    double MernaHB;

    CXKEB_HPB_G1();
};

// A row of the lower grid: totals of delivered and primary energy and the mean U value.
struct CXKEB_HPB_G2
{
    int Radek;
    char Popis[36];
    double Uem;
    double UemNRef;
    double UemNRefNB;
    double HB;
    double RB;
    double RBNova;
    double EpR;
    double RB2015;
    double RBNula;
    double Pomer;
    char Trida[8];
    double MernaHB;
    double DolniMez;
    double HorniMez;
    double Odchylka;
    char Splnuje6[8];

    CXKEB_HPB_G2();
};

// A row of the bottom grid: the nearly-zero-energy comparison.
struct CXKEB_HPB_G3
{
    int Radek;
    char Popis[36];
    double Uem;
    double UemNRef;
    double UemNRefNula;
    double HB;
    double RBNova;
    double RBNula;
    double Pomer;
    char Trida[8];
    double MernaHB;
    char Splnuje6[8];

    CXKEB_HPB_G3();
};

// Annual energy of one carrier by the kind of record that uses it.
struct CXKEB_Energonositel
{
    int Energonositel;
    int Rezerva;
    double FaktorCelkovy;
    double FaktorNeobnovitelny;
    double ZdrojeTepla;   // heat-source shares of the zones and solar collectors
    double TeplaVoda;
    double ZdrojeChladu;
    double UpravaVzduchu;
    double Osvetleni;
    double PomocneEnergie;
    double Vyroba;        // photovoltaics and cogeneration

    CXKEB_Energonositel();
};

// Insulated and heritage-protected area of one construction group.
struct CXKEB_SkupinaKonstrukci
{
    double Zateplena;
    double Pamatkova;
};

enum { POCET_SKUPIN_KONSTRUKCI = 5 };

struct CXKEB_HPB
{
    int Verze;
    char NazevSouboru[260];
    int VariantaVypoctu;
    int HodnotitPodle6c;
    int VypocetNZEB;
    int Hodnoceni2015;
    char DruhBudovy[15];
    char ZmenaBudovy[30];
    char Varianta[30];
    char Plocha[70];
    char CelkovaPrE[25];
    char NeobnovitelnaPrE[25];
    char UemNZU[85];
    int SplnujeNZEB;
    TIndirectArray<CXKEB_HPB_G1> Radky1;
    TIndirectArray<CXKEB_HPB_G2> Radky2;
    TIndirectArray<CXKEB_HPB_G3> Radky3;
    int VypocetNZU;
    int StavajiciStav;
    char CisloZadosti[20];
    double PlochaAE;
    double Objem;
    double PlochaObalky;
    CXKEB_SkupinaKonstrukci Skupiny[POCET_SKUPIN_KONSTRUKCI];
    TIndirectArray<CXKEB_Energonositel> Energonositele;

    CXKEB_HPB();
    CXKEB_HPB(const CXKEB_HPB&) = delete;
    CXKEB_HPB& operator=(const CXKEB_HPB&) = delete;

    // Back to the state of creation: version 6, texts empty, switches 0, the existing-state
    // flag 1, areas 0 and the lists emptied (their rows deleted).
    void Vynuluj();
    // Reset, then the job's file name and the zeroed rows of the three grids (6, 4 and 2)
    // with their row numbers, as the evaluation page prepares the record.
    void Priprav(const char* nazevSouboru);
    // Copies a text into a field of the given size, cut to size - 1 characters, always
    // zero-terminated.
    static void Kopiruj(char* cil, int velikost, const char* text);
};

#pragma pack(pop)
