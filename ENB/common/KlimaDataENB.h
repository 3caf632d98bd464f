// The job's monthly climate data as the certificate reads it: rows of twelve monthly values,
// each row keyed by a code text and an integer ("T" with 0 for the mean outdoor temperature,
// the orientation codes "J" .. "H" with the tilt in degrees for the irradiation on a plane).
#pragma once

#include <stdio.h>
#include <string.h>

#include "array.h"
#include "commdef.h"

// One row; the host keeps and saves the rows, the certificate only reads them.
struct CRadekKlimatu
{
    char Kod[8];
    int Cislo;
    double Hodnoty[12];

    CRadekKlimatu(const char* kod, int cislo) : Cislo(cislo)
    {
        memset(Kod, 0, sizeof(Kod));
        if (kod != nullptr) strncpy(Kod, kod, sizeof(Kod) - 1);
        for (double& h : Hodnoty) h = NoValue;
    }
};

// Owning list of the rows; the lookup takes the first row whose code and integer both match.
class CSeznamRadku : public TIndirectArray<CRadekKlimatu>
{
public:
    CSeznamRadku() : TIndirectArray<CRadekKlimatu>(12, 4, 1) {}

    // The month's (0..11) value of the row, or the no-value when no row matches.
    double DejHodnotu(const char* kod, int cislo, int mesic) const
    {
        if (kod == nullptr || mesic < 0 || mesic > 11) return NoValue;
        for (int i = 0; i < Count; i++)
        {
            const CRadekKlimatu* r = At(i);
            if (r != nullptr && r->Cislo == cislo && strcmp(r->Kod, kod) == 0) return r->Hodnoty[mesic];
        }
        return NoValue;
    }
    // Appends a row with the twelve values (read values go through SanitizeDouble).
    CRadekKlimatu* PridejRadek(const char* kod, int cislo, const double* hodnoty)
    {
        CRadekKlimatu* r = new CRadekKlimatu(kod, cislo);
        for (int m = 0; m < 12; m++) r->Hodnoty[m] = hodnoty != nullptr ? SanitizeDouble(hodnoty[m]) : NoValue;
        if (Add(r) < 0)
        {
            delete r;
            return nullptr;
        }
        return r;
    }
};

// The climate data of the solar collector method: the monthly mean outdoor temperatures "tes",
// the days of each month "dny", and two tables of rows keyed "J" followed by the deviation from
// south (J0, J15, J30, J45) and the tilt: the irradiance G (gtm) and the monthly irradiation H
// of the plane (htm). All values are 0 until read. The job keeps one, read once from the
// host's folder "KlimadataKolektor\" (NactiKlimadata, in the calculation library).
class CKlimaDataProKolektorTNI
{
public:
    struct RADEK_HT
    {
        char Kod[4];
        int Cislo;
        double Hodnoty[12];
    };

    // Owning list of the rows in file order.
    class CSeznamRadku : public TIndirectArray<RADEK_HT>
    {
    public:
        CSeznamRadku() : TIndirectArray<RADEK_HT>(5, 5, 1) {}
        // The month's value of the row "J<j>" with the number; 0 when none.
        double DejHodnotu(int mesic, int cislo, int j) const
        {
            if (mesic < 0 || mesic > 11) return 0.0;
            char kod[16];
            snprintf(kod, sizeof(kod), "J%d", j);
            for (int i = 0; i < Count; i++)
            {
                const RADEK_HT* r = At(i);
                if (r != nullptr && r->Cislo == cislo && strcmp(r->Kod, kod) == 0) return r->Hodnoty[mesic];
            }
            return 0.0;
        }
    };

    double tes[12];
    int dny[12];
    CSeznamRadku gtm;
    CSeznamRadku htm;

    CKlimaDataProKolektorTNI()
    {
        for (int m = 0; m < 12; m++)
        {
            tes[m] = 0.0;
            dny[m] = 0;
        }
    }

    // Reads the three files of the folder "KlimadataKolektor\" below the host's folder: 1 when
    // the file of the temperatures could be opened and carries its marker, else 0; the two
    // tables of rows are read after it and do not change the answer.
    int NactiKlimadata(const char* slozkaHostitele);

    double DejGTm(int mesic, int cislo, int j) const { return gtm.DejHodnotu(mesic, cislo, j); }
    double DejHTm(int mesic, int cislo, int j) const { return htm.DejHodnotu(mesic, cislo, j); }
    double DejTes(int mesic) const { return mesic >= 0 && mesic < 12 ? tes[mesic] : 0.0; }

    CKlimaDataProKolektorTNI(const CKlimaDataProKolektorTNI&) = delete;
    CKlimaDataProKolektorTNI& operator=(const CKlimaDataProKolektorTNI&) = delete;
};
