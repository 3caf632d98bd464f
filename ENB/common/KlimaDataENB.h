// The job's monthly climate data as the certificate reads it: rows of twelve monthly values,
// each row keyed by a code text and an integer ("T" with 0 for the mean outdoor temperature,
// the orientation codes "J" .. "H" with the tilt in degrees for the irradiation on a plane).
#pragma once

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
