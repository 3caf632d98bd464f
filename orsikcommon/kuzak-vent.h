// What the valve characteristic and the presetting searches share: the tests of a number
// and of a rated row, the required kv and the steps between two rows of a table.
#pragma once

#include <float.h>
#include <math.h>

#include "commdef.h"

namespace ventil {

// The largest double: as open as possible, or no limit of the presetting.
const double Nejvetsi = DBL_MAX;

// Below this a kv is no kv at all: its square would vanish under a division.
const double MinKv = 1e-9;

inline bool Platne(double x)
{
    return !isnan(x) && !IsNoValue(x) && x <= DBL_MAX && x >= -DBL_MAX;
}
inline bool Kladne(double x)
{
    return Platne(x) && x > 0.0;
}

// A row rated at the control deviation of 2 K, the ends of the band counted or not.
inline bool XpRadek(double Xp)
{
    return Xp >= 1.999 && Xp <= 2.001;
}
inline bool XpRadekUvnitr(double Xp)
{
    return Xp > 1.999 && Xp < 2.001;
}

// The kv that loses exactly dpPozad (Pa) at M (kg/h): the inverse of the kv pressure loss;
// the largest double without a requirement or a density.
inline double KvPozadovane(int dpPozad, double rho, double M)
{
    if (dpPozad < 1 || !Kladne(rho) || !Platne(M)) return Nejvetsi;
    return M * sqrt(100.0 / ((double)dpPozad * rho));
}

// Number of steps of the given width between two settings: the quotient truncated, but a
// quotient a hair below a whole number (3 · 0.2 is not 0.6 in binary) counts as that number;
// at least 1.
inline int PocetKroku(double rozdil, double krok)
{
    double q = rozdil / krok;
    if (!(q > 0.0)) return 1;
    if (q > 1e6) q = 1e6;
    int s = (int)floor(q + 1e-9);
    return s < 1 ? 1 : s;
}
// The same, rounded to the nearest whole number.
inline int PocetKrokuZaokrouhlene(double rozdil, double krok)
{
    double q = rozdil / krok;
    if (!(q > 0.0)) return 1;
    if (q > 1e6) q = 1e6;
    int s = (int)floor(q + 0.5);
    return s < 1 ? 1 : s;
}

// Setting after k of s steps from a towards b: the k-th multiple of the width (kept to the
// micro-unit, so 1 + 3 · 0.2 is 1.6), and b itself after the last step.
inline double Krok(double a, double b, double sirka, int k, int s)
{
    if (k >= s) return b;
    double x = a + k * sirka;
    return floor(x * 1e6 + 0.5) / 1e6;
}

}  // namespace ventil
