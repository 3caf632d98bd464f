#include "OdporZ.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "idstream.h"
#include "str.h"

COdporZ::COdporZ()
{
    Vynuluj();
}

COdporZ::COdporZ(int novyTyp)
{
    Vynuluj();
    typ = novyTyp;
}

COdporZ::COdporZ(const COdporZ& zdroj) : CRoot()
{
    Vynuluj();
    *this = zdroj;
}

COdporZ::COdporZ(const char* staryText, double staraDzeta, int staryPocet)
{
    NastavZeStarehoZaznamu(staryText, staraDzeta, staryPocet);
}

COdporZ::~COdporZ() {}

COdporZ& COdporZ::operator=(const COdporZ& zdroj)
{
    if (this == &zdroj) return *this;
    rezerva = zdroj.rezerva;
    typ = zdroj.typ;
    memcpy(nazev, zdroj.nazev, sizeof nazev);
    nazev[sizeof nazev - 1] = 0;
    dzeta = zdroj.dzeta;
    pocet = zdroj.pocet;
    index_trubky = zdroj.index_trubky;
    return *this;
}

void COdporZ::Vynuluj()
{
    rezerva = 0;
    typ = 0;
    memset(nazev, 0, sizeof nazev);
    dzeta = 0.0;
    pocet = 1;
    index_trubky = 0;
}

namespace {

// Old codes of the local-resistance entries and the kinds they became: codes od..do map to
// kinds from `prvni` on (one kind per code), or all to the one kind when `jeden` is set.
struct StaryKod
{
    int od, po, prvni;
    bool jeden;
};
const StaryKod StareKody[] = {
    { 1, 5, 41, false },  { 6, 11, 11, false }, { 20, 23, 22, true },  { 24, 27, 23, true },
    { 28, 31, 21, true }, { 32, 40, 31, false }, { 41, 43, 71, false }, { 44, 48, 51, false },
    { 49, 53, 61, false }, { 54, 58, 66, true }, { 59, 63, 81, false }, { 64, 66, 86, true },
};

const char* const NazevOhybu = "Ohyb 90°  r/d = 1,5";

double PasmoKolena(int DN)
{
    if (DN < 18) return 2.0;
    if (DN < 30) return 1.5;
    if (DN < 50) return 1.0;
    return 0.5;
}

double PasmoOhybu(int DN)
{
    if (DN < 18) return 1.5;
    if (DN < 30) return 1.0;
    if (DN < 50) return 0.6;
    return 0.3;
}

double PasmoOblouku(int DN)
{
    if (DN < 18) return 1.0;
    if (DN < 30) return 0.6;
    if (DN < 50) return 0.4;
    return 0.1;
}

double PasmoPripojeni(int DN)
{
    if (DN <= 14) return 2.5;
    if (DN <= 16) return 2.0;
    if (DN <= 18) return 1.5;
    if (DN <= 20) return 0.95;
    if (DN <= 26) return 0.35;
    if (DN <= 32) return 0.25;
    if (DN <= 50) return 0.2;
    return 0.1;
}

}  // namespace

void COdporZ::NastavZeStarehoZaznamu(const char* staryText, double staraDzeta, int staryPocet)
{
    Vynuluj();
    if (!staryText || staryText[0] == 0) return;
    int kod = atoi(staryText);
    int novyTyp = 0;
    for (const StaryKod& s : StareKody)
        if (kod >= s.od && kod <= s.po) novyTyp = s.jeden ? s.prvni : s.prvni + (kod - s.od);
    if (novyTyp == 0) return;
    typ = novyTyp;
    dzeta = staraDzeta;
    pocet = staryPocet;
    if (StrLen(staryText) > 3) StrCpyN(nazev, staryText + 3, sizeof nazev);
}

double COdporZ::Dej_ZetaKusu(int vyrobce, int DN) const
{
    double z = 0.0;
    switch (typ)
    {
    case 7:
        if (index_trubky > 0 && (z = DejZetaVyrobce(vyrobce, 21, DN)) > 0.0) return z;
        return DN < 6 ? 0.0 : PasmoKolena(DN);
    case 8:
        if (index_trubky > 0 && (z = DejZetaVyrobce(vyrobce, 8, DN)) > 0.0) return z;
        return PasmoPripojeni(DN);
    case 14:
        if (vyrobce > 0 && (z = DejZetaVyrobce(vyrobce, 14, DN)) > 0.0) return z;
        return dzeta;
    case 21:
        if (vyrobce > 0 && (z = DejZetaVyrobce(vyrobce, 21, DN)) > 0.0) return z;
        return DN < 6 ? dzeta : PasmoKolena(DN);
    case 22:
        return DN < 6 ? dzeta : PasmoOhybu(DN);
    case 23:
        return DN < 6 ? dzeta : PasmoOblouku(DN);
    default:
        return dzeta;
    }
}

double COdporZ::Dej_Zeta(int vyrobce, int DN) const
{
    return (double)(unsigned)pocet * Dej_ZetaKusu(vyrobce, DN);
}

double COdporZ::Spocti_ZetaTKusu(double q1, double q2, double d1, double d2)
{
    double z = 0.0;
    if (typ >= 1 && typ <= 6)
    {
        // Every divisor is open here: a zero flow or diameter gives no coefficient at all
        // rather than a trap (the section asks only with positive values).
        if (!(q1 > 0.0) || !(q2 > 0.0) || !(d1 > 0.0) || !(d2 > 0.0))
        {
            dzeta = 0.0;
            return 0.0;
        }
        double Q = q2 / q1;
        double D = d1 / d2;
        double u = pow(D, 2) * Q;
        switch (typ)
        {
        case 1:
            z = Q < 0.5 ? 104.7407 * pow(0.000742, Q) : 9.707197 - 10.00557 * sqrt(Q);
            break;
        case 2:
            z = (1.0 - pow(q1 / q2, 2)) * pow(Q, 2);
            break;
        case 3:
            z = pow(pow(d2 / d1, 2) * q1 / q2, 2) + 0.9;
            break;
        case 4:
        {
            double b = 1.0 + (1.0 - 2.0 * pow(1.0 - q1 / q2, 2)) * pow(u, 2);
            z = pow(D, 2) > 0.1 ? b * 0.6 / (pow(q1 / q2, 0.25) * pow(u, 0.25)) : b;
            break;
        }
        case 5:
            z = pow(u, 2) + 0.3;
            break;
        case 6:
            z = pow(Q, 2) + pow(u, 2) + 3.0 * (1.0 - Q);
            break;
        }
    }
    dzeta = z;
    return z;
}

// ---- persistence ------------------------------------------------------------------------

BOOL COdporZ::Load0(CIdStream& stream)
{
    Vynuluj();
    return stream.Read(&rezerva, 4) && stream.Read(&typ, 4) && stream.Read(&dzeta, 8) && stream.Read(&pocet, 4);
}

BOOL COdporZ::Load1(CIdStream& stream)
{
    BOOL ok = Load0(stream) && stream.ReadShortString(nazev, sizeof nazev);
    if (ok && typ == 22) StrCpyN(nazev, NazevOhybu, sizeof nazev);
    return ok;
}

BOOL COdporZ::Load2(CIdStream& stream)
{
    BOOL ok = Load0(stream) && stream.ReadShortString(nazev, sizeof nazev) && stream.Read(&index_trubky, 4);
    if (ok && typ == 22) StrCpyN(nazev, NazevOhybu, sizeof nazev);
    return ok;
}

BOOL COdporZ::Store(CIdStream& stream) const
{
    return stream.Write(&rezerva, 4) && stream.Write(&typ, 4) && stream.Write(&dzeta, 8) &&
           stream.Write(&pocet, 4) && stream.WriteShortString(nazev) && stream.Write(&index_trubky, 4);
}

namespace {

BOOL NactiVerzi0(CRoot* objekt, CIdStream& stream)
{
    return static_cast<COdporZ*>(objekt)->Load0(stream);
}
BOOL NactiVerzi1(CRoot* objekt, CIdStream& stream)
{
    return static_cast<COdporZ*>(objekt)->Load1(stream);
}

}  // namespace

BOOL RegistrujOdporZ(CIdStream& stream, BOOL skip)
{
    if (skip) return TRUE;
    return stream.RegisterClass(COdporZ::ClassID, 2, IdStreamNew<COdporZ>,
                                [](CRoot* o, CIdStream& s) { return static_cast<COdporZ*>(o)->Load2(s); },
                                IdStreamStore<COdporZ>) &&
           stream.RegisterLoad(COdporZ::ClassID, 1, IdStreamNew<COdporZ>, NactiVerzi1) &&
           stream.RegisterLoad(COdporZ::ClassID, 0, IdStreamNew<COdporZ>, NactiVerzi0);
}

// ---- fitting makers ---------------------------------------------------------------------

CVyrobce::CVyrobce(int cislo, const char* nazev) : Cislo(cislo), Nazev(nazev), Tvarovky(1, 1, 1) {}

CVyrobce::~CVyrobce() {}

TIndirectArray<CVyrobce> SeznamVyrobcu(1, 1, 1);

namespace {

void PridejRadu(CVyrobce* vyrobce, int typ, const int* rozmery, const double* hodnoty, int pocet)
{
    for (int i = 0; i < pocet; i++) vyrobce->Tvarovky.Add(new CTvarovka{ typ, rozmery[i], hodnoty[i] });
}

struct NaplneniVyrobcu
{
    NaplneniVyrobcu() { NaplnSeznamVyrobcu(); }
};
NaplneniVyrobcu naplneniVyrobcu;

}  // namespace

void NaplnSeznamVyrobcu()
{
    if (SeznamVyrobcu.Count > 0) return;
    static const int rozmery[] = { 14, 16, 18, 20, 26, 32, 40, 50, 64 };
    static const double alpex14[] = { 2.0, 1.3, 1.1, 1.0, 0.9, 0.8, 0.8, 0.6, 0.6 };
    static const double alpex21[] = { 5.0, 3.6, 3.4, 2.9, 2.4, 2.1, 1.9, 1.5, 1.4 };
    static const double henco14[] = { 4.2, 3.4, 2.8, 2.05, 1.4, 1.0, 0.8, 0.55, 0.5 };
    static const double henco23[] = { 1.5, 1.25, 1.1, 0.85, 0.7 };

    CVyrobce* alpex = new CVyrobce(1, "Alpex (Ivar)");
    PridejRadu(alpex, 14, rozmery, alpex14, 9);
    PridejRadu(alpex, 21, rozmery, alpex21, 9);
    SeznamVyrobcu.Add(alpex);

    CVyrobce* henco = new CVyrobce(2, "HENCO");
    PridejRadu(henco, 14, rozmery, henco14, 9);
    PridejRadu(henco, 21, rozmery, henco14, 9);
    PridejRadu(henco, 23, rozmery, henco23, 5);
    SeznamVyrobcu.Add(henco);
}

double DejZetaVyrobce(int vyrobce, int typ, int rozmer)
{
    for (int i = 0; i < SeznamVyrobcu.Count; i++)
    {
        const CVyrobce* v = SeznamVyrobcu.At(i);
        if (!v || v->Cislo != vyrobce) continue;
        for (int j = 0; j < v->Tvarovky.Count; j++)
        {
            const CTvarovka* t = v->Tvarovky.At(j);
            if (t && t->typ == typ && t->rozmer == rozmer) return t->dzeta;
        }
    }
    return 0.0;
}

int MaVyrobceDruh(int typ)
{
    for (int i = 0; i < SeznamVyrobcu.Count; i++)
    {
        const CVyrobce* v = SeznamVyrobcu.At(i);
        for (int j = 0; v && j < v->Tvarovky.Count; j++)
            if (v->Tvarovky.At(j) && v->Tvarovky.At(j)->typ == typ) return 1;
    }
    return 0;
}

void VyrobciSDruhem(int typ, TIndirectArray<CVyrobce>& seznam)
{
    seznam.DeleteAll();
    for (int i = 0; i < SeznamVyrobcu.Count; i++)
    {
        CVyrobce* v = SeznamVyrobcu.At(i);
        for (int j = 0; v && j < v->Tvarovky.Count; j++)
            if (v->Tvarovky.At(j) && v->Tvarovky.At(j)->typ == typ)
            {
                seznam.Add(v);
                break;
            }
    }
}
