#include "OdporZ.h"

#include <math.h>

#include "KUVerze.h"
#include "idstream.h"
#include "str.h"

void COdporZ::Inicializuj()
{
    Priznaky = 0;
    Druh = 0;
    Nazev[0] = 0;
    Zeta = 0.0;
    Pocet = 1;
}

COdporZ& COdporZ::operator=(const COdporZ& zdroj)
{
    if (this == &zdroj) return *this;
    Priznaky = zdroj.Priznaky;
    Druh = zdroj.Druh;
    Zeta = zdroj.Zeta;
    Pocet = zdroj.Pocet;
    StrCpyN(Nazev, zdroj.Nazev, sizeof Nazev);
    return *this;
}

BOOL COdporZ::Load(CIdStream& st, int verze)
{
    (void)verze;
    Inicializuj();
    return st.Read(&Priznaky, 4) && st.Read(&Druh, 4) && st.Read(&Zeta, 8) && st.Read(&Pocet, 4) &&
           st.ReadShortString(Nazev, sizeof Nazev);
}

BOOL COdporZ::Store(CIdStream& st) const
{
    return st.Write(&Priznaky, 4) && st.Write(&Druh, 4) && st.Write(&Zeta, 8) && st.Write(&Pocet, 4) &&
           st.WriteShortString(Nazev);
}

BOOL RegistrujOdporZ(CIdStream& stream, BOOL skip)
{
    return KURegistruj<COdporZ>(stream, skip);
}

namespace {

// Index of the DN band 6-17, 18-29, 30-49, 50 and above; -1 below 6.
int PasmoDN(double dn)
{
    if (!(dn >= 6.0)) return -1;
    if (dn < 18.0) return 0;
    if (dn < 30.0) return 1;
    if (dn < 50.0) return 2;
    return 3;
}

bool Pouzitelne(double x)
{
    return !isnan(x) && x > -1e300 && x < 1e300 && x != 0.0;
}

}  // namespace

double COdporZ::Dej_Zeta(int DN) const
{
    static const double koleno[4] = {2.0, 1.5, 1.0, 0.5};
    static const double ohyb15[4] = {1.5, 1.0, 0.6, 0.3};
    static const double oblouk25[4] = {1.0, 0.6, 0.4, 0.1};
    const int pasmo = PasmoDN(DN);
    const double zeta = isnan(Zeta) ? 0.0 : Zeta;
    if (pasmo >= 0)
    {
        if (Druh == 21) return Pocet * koleno[pasmo];
        if (Druh == 22) return Pocet * ohyb15[pasmo];
        if (Druh == 23) return Pocet * oblouk25[pasmo];
    }
    return Pocet * zeta;
}

double COdporZ::Vypocet(double a, double b, double c, double d)
{
    double z = 0.0;
    if (Druh == 7)
    {
        static const double podlePrumeru[4] = {2.0, 1.5, 1.0, 0.5};
        const int pasmo = PasmoDN(c);
        return pasmo >= 0 ? podlePrumeru[pasmo] : 0.0;
    }
    if (Druh < 1 || Druh > 6) return 0.0;
    // The callers pass flows and diameters above 0; anything else gives no coefficient.
    if (!Pouzitelne(a) || !Pouzitelne(b) || !Pouzitelne(c) || !Pouzitelne(d)) return 0.0;
    switch (Druh)
    {
    case 1:
    {
        const double r = b / a;
        z = r >= 0.5 ? 9.707197 - 10.00557 * sqrt(r) : 104.7407 * pow(0.000742, r);
        break;
    }
    case 2:
        z = (1.0 - (a / b) * (a / b)) * (b / a) * (b / a);
        break;
    case 3:
    {
        const double x = (a / b) * (d / c) * (d / c);
        z = x * x + 0.9;
        break;
    }
    case 4:
    {
        const double s = (c / d) * (c / d);
        const double t = (b / a) * s;
        const double u = 1.0 - a / b;
        const double zaklad = 1.0 + (1.0 - 2.0 * u * u) * t * t;
        z = s > 0.1 && a / b > 0.0 && t > 0.0 ? zaklad * 0.6 / (pow(a / b, 0.25) * pow(t, 0.25)) : zaklad;
        break;
    }
    case 5:
    {
        const double x = (b / a) * (c / d) * (c / d);
        z = x * x + 0.3;
        break;
    }
    case 6:
    {
        const double x = (b / a) * (c / d) * (c / d);
        z = (b / a) * (b / a) + x * x + 3.0 * (1.0 - b / a);
        break;
    }
    }
    Zeta = z;
    return z;
}
