// Hydraulics of a section: velocity, friction gradient, local and valve losses, the water
// column up to the draw-off, and the lengths and losses summed along the path.
#include "Usek.h"

#include "CallStack.h"

#include <limits.h>
#include <math.h>

#include "Globals.h"
#include "KUTrubky.h"
#include "Podlazi.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Vetev.h"
#include "Vychozi.h"
#include "commdef.h"
#include "ptools.h"
#include "trace.h"

namespace {

const double Pi = 3.14159265358979323846;

bool Kladne(double x)
{
    return !isnan(x) && !IsNoValue(x) && x > 0.0;
}

// Inner diameter of the section's pipe size in m; 0 when there is none to use.
double VnitrniPrumer(const CDNTrubky* radek)
{
    if (!radek || isnan(radek->D) || isnan(radek->s) || IsNoValue(radek->D) || IsNoValue(radek->s)) return 0.0;
    double d = (radek->D - 2.0 * radek->s) / 1000.0;
    return Kladne(d) ? d : 0.0;
}

}  // namespace

double CUsek::Dej_M() const
{
    return M;
}

double CUsek::Dej_to() const
{
    return to;
}

double CUsek::Dej_roVetve() const
{
    if (!Vetev || !Uloha) return NoValue;
    return Uloha->Kapalina.DejHustotu(JeSV() ? Vetev->tw1SV : Vetev->tw1TV);
}

void CUsek::UrciRychlost(double ro)
{
    CALL_STACK_MESSAGE("CUsek::UrciRychlost(double)");
    w = NoValue;
    if (!Kladne(ro) || !Trubka || !RadekTrubky) return;
    if (!(VnitrniPrumer(RadekTrubky) > 0.0)) return;
    if (!Kladne(M)) return;
    w = RadekTrubky->Dej_w(M / 3600.0, ro);
}

double CUsek::UrciR(double ro, double ni)
{
    CALL_STACK_MESSAGE("CUsek::UrciR(double, double)");
    if (!Trubka || !RadekTrubky) return NoValue;
    const double d = VnitrniPrumer(RadekTrubky);
    if (!(d > 0.0) || !Kladne(ro) || !Kladne(ni) || !Kladne(w) || !Kladne(M)) return NoValue;
    const double r = Dej_R(ro, ni, Trubka->Drsnost, d, w, M / 3600.0);
    if (IsNoValue(r) || isnan(r)) return NoValue;
    R = r;
    return R;
}

int CUsek::Dej_dpZ(double ro)
{
    CALL_STACK_MESSAGE("CUsek::Dej_dpZ(double)");
    if (!RadekTrubky) return INT_MIN;
    const double d = VnitrniPrumer(RadekTrubky);
    // Without a usable diameter, density or flow there is nothing to lose.
    if (!(d > 0.0) || !Kladne(ro) || !Kladne(M)) return 0;
    const double zp = Kladne(Zp) ? Zp : 0.0;
    const double zk = Dej_SumaZeta();
    const double q = M / 3600.0;
    return RoundToInt(q * q / ro * (zk + zp) * 0.8114 / (d * d * d * d));
}

int CUsek::Dej_dpZ()
{
    return Dej_dpZ(Dej_roVetve());
}

void CUsek::VypocitejVentily()
{
    for (int i = 0; i < Ventily.Count; i++)
        if (Ventily.Array.At(i)) Ventily.Array.At(i)->Vypocet();
}

int CUsek::Dej_PocetVentiluSDN() const
{
    int pocet = 0;
    for (int i = 0; i < Ventily.Count; i++)
        if (Ventily.Array.At(i) && Ventily.Array.At(i)->Velikost) pocet++;
    return pocet;
}

int CUsek::Dej_dpVentilu()
{
    int dp = 0;
    for (int i = 0; i < Ventily.Count; i++)
    {
        CVentil* v = Ventily.Array.At(i);
        if (!v) continue;
        v->Vypocet();
        if (v->dp > 0)
            dp += v->dp;
        else if (v->dpZadane > 0)
            dp += v->dpZadane;
    }
    return dp;
}

int CUsek::Dej_dpVentiluZadane() const
{
    int dp = 0;
    for (int i = 0; i < Ventily.Count; i++)
        if (Ventily.Array.At(i) && Ventily.Array.At(i)->dpZadane > 0) dp += Ventily.Array.At(i)->dpZadane;
    return dp;
}

int CUsek::Dej_dpVentiluVypoctene() const
{
    int dp = 0;
    for (int i = 0; i < Ventily.Count; i++)
        if (Ventily.Array.At(i) && Ventily.Array.At(i)->dp > 0) dp += Ventily.Array.At(i)->dp;
    return dp;
}

int CUsek::Dej_dp(double ro)
{
    CALL_STACK_MESSAGE("CUsek::Dej_dp(double)");
    const int a = Dej_dpZ(ro);
    int b = 0;
    if (Kladne(L) && Kladne(R)) b = RoundToInt(R * L);
    int dp = a == INT_MIN ? b : a + b;
    return dp + Dej_dpVentilu();
}

int CUsek::Dej_dp()
{
    return Dej_dp(Dej_roVetve());
}

int CUsek::Dej_dpGeo() const
{
    CALL_STACK_MESSAGE("CUsek::Dej_dpGeo()");
    if (!Spotrebic || Spotrebic->Druh == CSpotrebic::Podvetev || !Podlazi || !Vetev) return 0;
    const double h0 = Uloha ? Uloha->hPodlazi : 0.0;
    int i = -1;
    int pocet = 0;
    if (Uloha)
    {
        pocet = Uloha->SeznamPodlazi.Count;
        for (int k = 0; k < pocet && i < 0; k++)
            if (Uloha->SeznamPodlazi.Array.At(k) == Podlazi) i = k;
    }
    if (i < 0) i = pocet;
    const int j = i - 1;
    double h = 0.0;
    if (Podlazi->Cislo != floor(Podlazi->Cislo) && j >= 0 && j < pocet)
        h = Uloha->SeznamPodlazi.Array.At(j)->KonstrukcniVyska - Podlazi->KonstrukcniVyska;
    for (int k = j; k >= 0 && k < pocet; k--)
    {
        const CPodlazi* p = Uloha->SeznamPodlazi.Array.At(k);
        if (p && p->Cislo == floor(p->Cislo)) h += p->KonstrukcniVyska;
    }
    const double H = SanitizeDouble(h0) + h + Podlazi->VyskaOsy;
    const double ro = JeSV() ? Vetev->roSV : Vetev->roTV;
    if (!Kladne(ro) || isnan(H) || IsNoValue(H)) return 0;
    const double faktor = Kladne(Vetev->Faktor) ? Vetev->Faktor : 1.0;
    return RoundToInt(H * ro * 9.81 * faktor);
}

double CUsek::Dej_V() const
{
    if (!Kladne(M) || !Vetev || !Uloha) return 0.0;
    const double t = JeSV() ? Vetev->tw1SV : JeTV() ? Vetev->tw1TV : Vetev->tw1TV2;
    const double ro = Uloha->Kapalina.DejHustotu(t);
    if (!Kladne(ro)) return 0.0;
    return M / ro * 1000.0;
}

double CUsek::Dej_Objem() const
{
    const double d = VnitrniPrumer(RadekTrubky);
    if (!Kladne(L) || !(d > 0.0)) return 0.0;
    return L * Pi * d * d / 4.0;
}

namespace {

double DelkaUseku(const CUsek* u)
{
    return !isnan(u->L) && !IsNoValue(u->L) ? u->L : 0.0;
}

// A guard against a broken chain that leads back to itself.
const int MaxHloubka = 100000;

}  // namespace

double CUsek::Dej_LCesty()
{
    double l = DelkaUseku(this);
    int n = 0;
    for (CUsek* p = Predchozi; p && p != this && n < MaxHloubka; p = p->Predchozi, n++) l += DelkaUseku(p);
    LCesty = l;
    return LCesty;
}

CUsek* CUsek::Dej_NadrazenyUsek() const
{
    if (!Vetev) return nullptr;
    if (JeTV())
    {
        CUsek* p = Vetev->UsekPripojeniTV;
        if ((Priznaky & KopieVOkruhu) && p && p->PartnerTV) return p->PartnerTV;
        return p;
    }
    return JeCV() ? Vetev->UsekPripojeniCV : Vetev->UsekPripojeniSV;
}

double CUsek::Dej_LCestySoustavy()
{
    double l = DelkaUseku(this);
    if (Predchozi && Predchozi != this)
        l += Predchozi->Dej_LCestySoustavy();
    else if (CUsek* p = Dej_NadrazenyUsek())
        if (p != this) l += p->Dej_LCestySoustavy();
    LCesty = l;
    return LCesty;
}

int CUsek::Dej_dpCesty()
{
    int dp = Dej_dp();
    if (Predchozi && Predchozi != this) dp += Predchozi->Dej_dpCesty();
    dpCesty = dp;
    return dpCesty;
}

int CUsek::Dej_dpCestySoustavy()
{
    int dp = Dej_dp();
    if (Predchozi && Predchozi != this)
        dp += Predchozi->Dej_dpCestySoustavy();
    else if (CUsek* p = Dej_NadrazenyUsek())
        if (p != this) dp += p->Dej_dpCestySoustavy();
    dpCesty = dp;
    return dpCesty;
}
