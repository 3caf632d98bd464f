// Radiator types of the job: the job's own copy of one radiator of a catalogue with its
// output law (nominal output at nominal temperatures, exponent, correction kind), its
// hydraulic data, price and cooling data. The room radiators point at these records and ask
// them for the correction of their output at operating temperatures.
#pragma once

#include "KatUdaje.h"
#include "array.h"

class CIdStream;
struct XTeleso;

// The members of a radiator record, apart from the persistent object so that they copy as
// one.
struct KUTelesaData
{
    structKatUdaje KatUdaje;   // class id 14811
    char TOS[31];              // specification text
    int Priznaky;              // not stored
    int Cislo1, Cislo2, Cislo3;
    double tw1Kat, tw2Kat, tiKat;   // catalogue supply, return and room temperature, °C
    double Hodnota4;
    int Cislo5, Cislo6, Cislo7, Cislo8;
    double Hodnota9, Hodnota10, Hodnota11;
    double Objem;              // water volume, m³
    double Hodnota12;
    double LT;                 // length, m
    double Rozmer2;            // second dimension, m
    double Hodnota13, Hodnota14;
    double FaktorVykonu;       // output factor
    double n;                  // exponent of the output law
    double KorekceVykonu;      // the last correction computed
    int DruhKorekce;           // 0 to 13
    int DruhTlakoveZtraty;     // 0, 1 AT; 2 Z; 3 kv; 4 defined flow
    double ParametrTlakoveZtraty;
    char KratkyKod[6];
    double tw1, tw2, tD;       // nominal temperatures of the output law, °C
    double QTn;                // output at tw1, tw2, tD, W
    double Cena;               // price per piece
    double AT[5];              // AT[1] is AT15
    double Z[5];               // Z[1] is Z15
    int Cislo15;
    char Mena[5];
    char Znacka[21];
    char Model[41];
    char Typ[27];              // type designation
    char KatKlic[31];          // the maker's item key
    char Text1[4];
    char Text2[16];
    int Cislo16;
    int KodVykresu;            // handed to the drawing library with the radiator
    int PocetNaSiti;           // pieces connected to sections; material totals, not stored
    int PocetVMistnostech;     // pieces in rooms; material totals, not stored
    int PocetNaSklade;         // pieces in stock; 1 in every record but the stock's
    char NazevRegPrvku[51];    // the radiator's own regulation element
    int CisloRegPrvku;         // -1: the radiator has none
    int dpDef;                 // pressure loss at the defined flow, Pa
    double MDef;               // defined mass flow, kg/h
    int dpFix;                 // fixed pressure loss, Pa
    double n_C;                // cooling exponent
    double tw1_C, tw2_C, tD_C; // cooling temperatures of the output law, °C
    double QTc;                // cooling output at tw1_C, tw2_C, tD_C, W
};

class CKUTelesa : public CRoot, public KUTelesaData
{
public:
    enum { ClassID = 14811, Verze = 3 };
    // Flag bit: the last refresh from the catalogue files did not find the radiator.
    enum { NenalezenVKatalogu = 0x1 };

    CKUTelesa();
    // Every member but the flags and the three piece counts (the copy is a new record there).
    CKUTelesa(const CKUTelesa& zdroj);
    WORD GetClassID() const override { return ClassID; }

    // Back to a new record.
    void Inicializuj();
    // Every member but the flags and the three piece counts, which stay as they are.
    void Kopiruj(const CKUTelesa& zdroj);
    // A new record filled from the exchange record. With pressure-loss data kind 4 the second
    // block of the record holds MDef, ΔpDef and ΔpFix instead of the Z values.
    void NastavZKatalogu(const XTeleso& zaznam);

    // Equal: the same catalogue file and specification text, case counting.
    int operator==(const CKUTelesa& jiny) const;
    // By brand, then model, then type designation in the user's order; the longer text wins
    // when all three are equal.
    int operator>(const CKUTelesa& jiny) const;

    // AT15 for pressure-loss data kind 0, the parameter value for every other kind.
    double Dej_ParametrTlakoveZtraty() const;
    // The consumer's parameter kind: 2 -> 1 (Z), 3 -> 2 (kv), 4 -> 3 (defined flow), else 0 (AT).
    int Dej_DruhParametru() const;
    // 1 when the cooling data allow a cooling output.
    int UmiChladit() const;

    // Correction of the exponent-law output for the ratio r at the operating supply and
    // return temperatures, by the record's correction kind; kept in KorekceVykonu as well.
    // 1.0 where the water does not cool down or the nominal temperatures leave no drop.
    double Dej_KorekciVykonu(double r, double tw1, double tw2);

    // Ratio of the exponent law for the supply temperature tw1, the water cooling dt and the
    // room temperature ti: ((Δt / Δtn)^n), Δt logarithmic while (tw2 - ti) / (tw1 - ti) is
    // below 0.7, arithmetic from there on; Δtn arithmetic from the nominal temperatures.
    // 0 where the law gives no output (tw1 not above dt, no exponent, no positive difference).
    double Dej_PomerVykonu(double tw1, double dt, double ti) const;
    // Heating output in whole watts: QTn × correction × output factor × the caller's own
    // factors × ratio; 0 where the ratio is 0.
    int Dej_VykonVytapeni(double tw1, double dt, double ti, double faktory);

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;
};
