#include "OdporZ.h"

#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "Perzistence.h"
#include "commdef.h"
#include "idstream.h"
#include "str.h"

COdporZ::COdporZ()
{
    Inicializuj();
}

COdporZ::COdporZ(int druh)
{
    Inicializuj();
    Druh = druh;
}

COdporZ::COdporZ(const COdporZ& zdroj) : CRoot()
{
    Inicializuj();
    Rezerva = zdroj.Rezerva;
    Druh = zdroj.Druh;
    Zeta = zdroj.Zeta;
    Pocet = zdroj.Pocet;
    NastavNazev(zdroj.Nazev);
}

COdporZ::~COdporZ() {}

void COdporZ::Inicializuj()
{
    Rezerva = 0;
    Druh = 0;
    Zeta = 0.0;
    Pocet = 1;
    memset(Nazev, 0, sizeof Nazev);
}

void COdporZ::NastavNazev(const char* nazev)
{
    StrCpyN(Nazev, nazev ? nazev : "", DelkaNazvu + 1);
}

double COdporZ::Dej_Zeta(int dn) const
{
    static const double tabulka[3][4] = {
        { 2.0, 1.5, 1.0, 0.5 },  // 21 elbow
        { 1.5, 1.0, 0.6, 0.3 },  // 22 bend r/d 1.5
        { 1.0, 0.6, 0.4, 0.1 },  // 23 bend r/d 2.5
    };
    if (Druh < 21 || Druh > 23 || dn <= 5) return Zeta;
    int sloupec = dn <= 17 ? 0 : dn <= 29 ? 1 : dn <= 49 ? 2 : 3;
    return tabulka[Druh - 21][sloupec];
}

double COdporZ::Dej_ZetaCelkem(int dn) const
{
    return Pocet * Dej_Zeta(dn);
}

double COdporZ::Vypocet_Zeta(double M1, double M2, double d1, double d2)
{
    CALL_STACK_MESSAGE("COdporZ::Vypocet_Zeta(%g, %g, %g, %g)", M1, M2, d1, d2);
    Zeta = 0.0;
    if (Druh < 1 || Druh > 7) return 0.0;
    if (Druh == 7)
    {
        // Kept like the other junction coefficients: a coefficient that is only answered
        // would count 0 wherever the section's losses are summed from the list.
        if (isnan(d1)) return 0.0;
        if (d1 >= 6.0 && d1 < 18.0) Zeta = 2.0;
        else if (d1 >= 18.0 && d1 < 30.0) Zeta = 1.5;
        else if (d1 >= 30.0 && d1 < 50.0) Zeta = 1.0;
        else if (d1 >= 50.0) Zeta = 0.5;
        return Zeta;
    }
    // The quotients need positive flows and diameters; the T-piece evaluation passes only
    // such, anything else gives no coefficient instead of a division by zero.
    auto kladne = [](double x) { return !isnan(x) && !IsNoValue(x) && x > 0.0; };
    if (!kladne(M1) || !kladne(M2) || !kladne(d1) || !kladne(d2)) return 0.0;
    const double q = M2 / M1, p = M1 / M2, r = d1 / d2;
    double z = 0.0;
    switch (Druh)
    {
    case 1: z = q < 0.5 ? 104.7407 * pow(0.000742, q) : 9.707197 - 10.00557 * sqrt(q); break;
    case 2: z = (1.0 - p * p) * q * q; break;
    case 3:
    {
        double a = (1.0 / r) * (1.0 / r) * p;
        z = a * a + 0.9;
        break;
    }
    case 4:
    {
        double rq = r * r * q;
        double s = (1.0 - 2.0 * (1.0 - p) * (1.0 - p)) * rq * rq + 1.0;
        z = r * r > 0.1 ? s * 0.6 / (pow(p, 0.25) * pow(rq, 0.25)) : s;
        break;
    }
    case 5:
    {
        double rq = r * r * q;
        z = rq * rq + 0.3;
        break;
    }
    case 6:
    {
        double rq = r * r * q;
        z = q * q + rq * rq + 3.0 * (1.0 - q);
        break;
    }
    }
    Zeta = z;
    return z;
}

BOOL COdporZ::Load(CIdStream& st, int verze)
{
    Inicializuj();
    BOOL ok = CtiInt(st, Rezerva) && CtiInt(st, Druh) && CtiDouble(st, Zeta) && CtiInt(st, Pocet);
    if (ok && verze >= 1) ok = st.ReadShortString(Nazev, DelkaNazvu + 1);
    return ok;
}

BOOL COdporZ::Store(CIdStream& st) const
{
    return PisInt(st, Rezerva) && PisInt(st, Druh) && PisDouble(st, Zeta) && PisInt(st, Pocet) &&
           st.WriteShortString(Nazev);
}

int RegistraceOdporu(CIdStream& st, int rezim)
{
    if (rezim != 0) return 1;
    return RegistrujTridu<COdporZ, 1>(st);
}
