// Local resistances of a section: the sum of their coefficients, the counts the grids set,
// and the sudden reductions at press joints.
#include "Usek.h"

#include "CallStack.h"

#include <math.h>

#include "KUTrubky.h"
#include "Uloha.h"
#include "Vychozi.h"
#include "commdef.h"
#include "str.h"
#include "trace.h"

namespace {

// Inner diameter of a pipe size in mm; 0 when it has none.
double PrumerMM(const CDNTrubky* radek)
{
    if (!radek || isnan(radek->D) || isnan(radek->s) || IsNoValue(radek->D) || IsNoValue(radek->s)) return 0.0;
    const double d = radek->D - 2.0 * radek->s;
    return d > 0.0 ? d : 0.0;
}

// The press fittings' inner diameter d2f in mm when the pipe is wider than it; else 0.
double ZuzeniMM(const CDNTrubky* radek)
{
    if (!radek) return 0.0;
    const double d2f = radek->Hodnoty[0];
    if (isnan(d2f) || IsNoValue(d2f) || !(d2f > 0.0)) return 0.0;
    return PrumerMM(radek) > d2f + 1e-10 ? d2f : 0.0;
}

// Inner diameter in m for the junction formulas; the fittings' one with the press-joint option.
double PrumerProOdpor(const CDNTrubky* radek)
{
    double d = PrumerMM(radek);
    if (Uloha && Uloha->LisovaneSpoje)
    {
        const double z = ZuzeniMM(radek);
        if (z > 0.0) d = z;
    }
    return d / 1000.0;
}

bool Kladne(double x)
{
    return !isnan(x) && !IsNoValue(x) && x > 0.0;
}

void Pojmenuj(COdporZ* odpor)
{
    switch (odpor->Druh)
    {
    case 14:
        StrCpyN(odpor->Nazev, "Redukce - zůžení náhlé", sizeof odpor->Nazev);
        odpor->Zeta = 0.3;
        break;
    case 21:
        StrCpyN(odpor->Nazev, "Koleno", sizeof odpor->Nazev);
        break;
    case 22:
        StrCpyN(odpor->Nazev, "Oblouk 90°  r/d = 1,5", sizeof odpor->Nazev);
        break;
    case 23:
        StrCpyN(odpor->Nazev, "Oblouk 90°  r/d = 2,5", sizeof odpor->Nazev);
        break;
    }
}

}  // namespace

double CUsek::Dej_SumaZeta() const
{
    CALL_STACK_MESSAGE("CUsek::Dej_SumaZeta()");
    const CUsek* p = Predchozi;
    const double M1 = p ? p->M : 0.0;
    const double M2 = M;
    const double d1 = p ? PrumerProOdpor(p->RadekTrubky) : 0.0;
    const double d2 = PrumerProOdpor(RadekTrubky);
    const bool proTKus = RadekTrubky && p && p->RadekTrubky && Kladne(M1) && Kladne(M2) && d1 > 0.0 && d2 > 0.0;
    double zk = 0.0;
    for (int i = 0; i < Odpory.Count; i++)
    {
        COdporZ* o = Odpory.Array.At(i);
        if (!o) continue;
        if (o->Druh >= 1 && o->Druh <= 6)
        {
            if (!proTKus) continue;
            if (o->Druh == 1 || o->Druh == 3)
                zk += o->Vypocet(M1, M2, d1, d2);
            else
                zk += o->Vypocet(M2, M1, d2, d1);
        }
        else if (o->Druh == 7)
        {
            if (RadekTrubky) zk += o->Vypocet(0.0, 0.0, d2 * 1000.0, 0.0);
        }
        else
            zk += o->Dej_Zeta(DN);
    }
    return zk;
}

int CUsek::Dej_PocetOdporu(int druh) const
{
    int n = 0;
    for (int i = 0; i < Odpory.Count; i++)
        if (Odpory.Array.At(i) && Odpory.Array.At(i)->Druh == druh) n += Odpory.Array.At(i)->Pocet;
    return n;
}

bool CUsek::MaVlastniOdpory() const
{
    for (int i = 0; i < Odpory.Count; i++)
        if (Odpory.Array.At(i) && Odpory.Array.At(i)->Druh >= 10) return true;
    return false;
}

void CUsek::NastavOdpor(int druh, int pocet)
{
    CALL_STACK_MESSAGE("CUsek::NastavOdpor(int, int)");
    int prvni = -1;
    for (int i = 0; i < Odpory.Count && prvni < 0; i++)
        if (Odpory.Array.At(i) && Odpory.Array.At(i)->Druh == druh) prvni = i;
    if (pocet == 0)
    {
        if (prvni >= 0) Odpory.Array.Delete(prvni);
        return;
    }
    if (prvni < 0 || Dej_PocetOdporu(druh) <= 0)
    {
        if (prvni >= 0)
        {
            Odpory.Array.At(prvni)->Pocet = pocet;
            return;
        }
        COdporZ* novy = new COdporZ(druh);
        novy->Pocet = pocet;
        Pojmenuj(novy);
        Odpory.Array.Add(novy);
        return;
    }
    Odpory.Array.At(prvni)->Pocet = pocet;
}

void CUsek::DoplnRedukce()
{
    CALL_STACK_MESSAGE("CUsek::DoplnRedukce()");
    if (!RadekTrubky || !(ZuzeniMM(RadekTrubky) > 0.0)) return;
    const int a = Dej_PocetOdporu(14);
    const int b = Dej_PocetOdporu(21) + Dej_PocetOdporu(23) + 1;
    if (a >= b) return;
    for (int i = 0; i < Odpory.Count; i++)
    {
        COdporZ* o = Odpory.Array.At(i);
        if (o && o->Druh == 14)
        {
            o->Pocet += b - a;
            return;
        }
    }
    COdporZ* novy = new COdporZ(14);
    novy->Pocet = b;
    Pojmenuj(novy);
    Odpory.Array.Add(novy);
}
