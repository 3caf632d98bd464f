// Pressure losses of a section: friction, local resistances (with the junction coefficients
// of T-pieces and the narrower bore of press joints), valve, regulation element and inserted
// kv, the path from the branch foot, the gravity pressure and the water volume.
//
// Every coefficient becomes a pressure as 0.8114 · ζ · G² / (ρ · d⁴), G in kg/s: the
// program's losses have always been computed with 8/3.14², and results must stay comparable.
#include "Usek.h"

#include <limits.h>
#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "KUTrubky.h"
#include "KUVentilu.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "commdef.h"
#include "ptools.h"
#include "trace.h"
#include "vetev.h"

namespace {

const double KonstantaZtrat = 0.8114;
const int ZadnyTlak = INT_MIN;
// The branch state that asks for fixed T-piece coefficients instead of computed ones.
const unsigned StavPevneTkusy = 0x20;

bool MaHodnotu(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

bool Kladne(double x)
{
    return MaHodnotu(x) && x > 0.0;
}

double PevnyKoeficient(int druh)
{
    static const double hodnoty[] = { 0.6, 1.0, 2.0, 1.5, 3.0, 8.0 };
    return druh >= 1 && druh <= 6 ? hodnoty[druh - 1] : 0.0;
}

// Diameter of a section for the junction coefficient: the press-joint bore where it counts.
double PrumerProTkus(const CUsek* u)
{
    double dj = u->Dej_diLisovany();
    return MaHodnotu(dj) ? dj : u->Dej_di();
}

// Junction coefficient of a T-piece part (kinds 1 to 6) between the section and the section
// before it; 0 where a flow or a size is missing.
double KoeficientTkusu(COdporZ* o, const CUsek* u)
{
    const CUsek* p = u->Predchozi;
    if (!p || !p->DNTrubky || !u->DNTrubky || !Kladne(p->M) || !Kladne(u->M)) return 0.0;
    const double dp = PrumerProTkus(p), du = PrumerProTkus(u);
    if (o->Druh == 1 || o->Druh == 3) return o->Vypocet_Zeta(p->M, u->M, dp, du);
    return o->Vypocet_Zeta(u->M, p->M, du, dp);
}

// Sum over the resistances that `bere` accepts by kind.
template <class Filtr>
double SumaZeta(CUsek* u, Filtr bere)
{
    const bool pevne = u->Vetev && (u->Vetev->Stav & StavPevneTkusy);
    double suma = 0.0;
    for (int i = 0; i < u->Odpory.Count; i++)
    {
        COdporZ* o = u->Odpory.Array.At(i);
        if (!o || !bere(o->Druh)) continue;
        double z = 0.0;
        if (o->Druh >= 1 && o->Druh <= 6)
            z = pevne ? PevnyKoeficient(o->Druh) : KoeficientTkusu(o, u);
        else if (o->Druh == 7)
            // The end of a circulation at its appliance: the coefficient follows the size and is
            // kept on the resistance like every other junction coefficient.
            z = pevne ? 0.0 : o->Vypocet_Zeta(0.0, 0.0, (double)u->DN, 0.0);
        else
            // Every piece counts: two elbows lose twice what one does.
            z = pevne && o->Druh <= 9 ? 0.0 : o->Dej_ZetaCelkem(u->DN);
        if (MaHodnotu(z)) suma += z;
    }
    return suma;
}

// Smallest pressure loss of a valve size: the loss at its kvs.
int NejmensiZtrata(const CDNVentilu* radek, double ro, double M)
{
    if (!radek) return 0;
    return Dej_dpKv(radek->kvs, M, ro);
}

// The walk back from a section to the first section of its branch, first section first; empty
// when the numbering loops (which is traced).
int CestaKZacatku(CUsek* u, CUsek** cesta, int mez)
{
    int n = 0;
    for (CUsek* x = u; x; x = x->Predchozi)
    {
        if (n >= mez)
        {
            TRACE_ERROR("Cesta od zacatku vetve - cislovani useku se uzavira do kruhu (usek " << u->Cislo << ")");
            return 0;
        }
        cesta[n++] = x;
    }
    for (int i = 0, j = n - 1; i < j; i++, j--)
    {
        CUsek* t = cesta[i];
        cesta[i] = cesta[j];
        cesta[j] = t;
    }
    return n;
}

bool Polovicni(double cislo)
{
    return fabs(fabs(cislo - trunc(cislo)) - 0.5) < 1e-9;
}

}  // namespace

double CUsek::Dej_di() const
{
    return DNTrubky ? DNTrubky->Dej_di() : NoValue;
}

double CUsek::Dej_diLisovany() const
{
    if (!Uloha || !Uloha->LisovaneSpoje || !DNTrubky) return NoValue;
    const double dj = DNTrubky->diFitinku, di = DNTrubky->Dej_di();
    if (!Kladne(dj) || !MaHodnotu(di) || !(di - dj > 1e-10)) return NoValue;
    return dj;
}

double CUsek::Dej_HustotaVetve() const
{
    if (!Vetev) return NoValue;
    if (Kladne(Vetev->Hustota)) return Vetev->Hustota;
    return Uloha ? Uloha->Kapalina.DejHustotu(Vetev->tw1) : NoValue;
}

double CUsek::Vypocet_R(double rho, double ni)
{
    CALL_STACK_MESSAGE("CUsek::Vypocet_R(%g, %g)", rho, ni);
    if (!TypTrubky || !DNTrubky) return NoValue;
    const double d = (DNTrubky->D - 2.0 * DNTrubky->s) / 1000.0;
    if (!Kladne(d) || !Kladne(rho) || !Kladne(ni) || !Kladne(w) || !Kladne(M)) return NoValue;
    const double r = Dej_R(rho, ni, TypTrubky->Drsnost, d, w, M / 3600.0);
    if (!MaHodnotu(r)) return NoValue;
    R = r;
    return r;
}

double CUsek::Dej_SumaZeta()
{
    return SumaZeta(this, [](int) { return true; });
}

double CUsek::Dej_SumaZetaCasti(int cast)
{
    if (cast == 0) return SumaZeta(this, [](int druh) { return (druh >= 10 && druh <= 20) || druh >= 40; });
    return SumaZeta(this, [](int druh) { return druh <= 9 || (druh >= 21 && druh <= 39); });
}

int CUsek::Dej_dpZ(double rho)
{
    CALL_STACK_MESSAGE("CUsek::Dej_dpZ(%g)", rho);
    if (!Kladne(rho) || !DNTrubky || !MaHodnotu(M)) return ZadnyTlak;
    const double d = Dej_di();
    if (!Kladne(d)) return ZadnyTlak;
    const double G = M / 3600.0;
    const double k = KonstantaZtrat * G * G / rho;
    const double d4 = d * d * d * d;
    double Z = Kladne(Zp) ? k * Zp / d4 : 0.0;
    if (!Uloha || !Uloha->LisovaneSpoje)
        Z += k * Dej_SumaZeta() / d4;
    else
    {
        Z += k * Dej_SumaZetaCasti(0) / d4;
        const double z1 = Dej_SumaZetaCasti(1);
        if (MaHodnotu(z1) && z1 != 0.0)
        {
            const double dj = Dej_diLisovany();
            if (MaHodnotu(dj))
            {
                Z += k * z1 / (dj * dj * dj * dj);
                Priznaky |= LisovaneSpoje;
            }
            else
                Z += k * z1 / d4;
        }
    }
    return RoundToInt(Z);
}

int CUsek::Dej_dpZ()
{
    const double rho = Dej_HustotaVetve();
    if (!MaHodnotu(rho)) return ZadnyTlak;
    return Dej_dpZ(rho);
}

int CUsek::Dej_dp(double rho)
{
    CALL_STACK_MESSAGE("CUsek::Dej_dp(%g)", rho);
    int dp = 0;
    if (L > 0.0 && MaHodnotu(R)) dp += R > 0.0 ? RoundToInt(R * L) : 0;
    const int dpZ = Dej_dpZ(rho);
    if (dpZ != ZadnyTlak) dp += dpZ;
    if (RegSpot)
    {
        RegSpot->DejDpNastaveni(3, rho, M);
        dp += RegSpot->dp[2];
    }
    if (Ventil && Ventil->Typ && Ventil->Radek)
    {
        const int kod = Ventil->Typ->Kod;
        if (kod < 200 || kod == 221 || (kod >= 261 && kod <= 263))
            Ventil->UrciNastaveni();
        else
        {
            const double kvs = Ventil->Radek->kvs;
            const double pevna = Ventil->Radek->CinnyTlak * 1000.0;
            Ventil->dp = Kladne(kvs) && Kladne(rho) && MaHodnotu(M)
                             ? RoundToInt(M * M / rho * 100.0 / (kvs * kvs) + pevna)
                             : RoundToInt(pevna);
            Ventil->kv = kvs;
        }
        dp += Ventil->dp;
    }
    else
        dp += Pvl;
    if (kvVl > 0.0 && M > 0.0) dp += Dej_dpKv(kvVl, M, rho);
    return dp;
}

int CUsek::Dej_dp()
{
    const double rho = Dej_HustotaVetve();
    if (!MaHodnotu(rho)) return 0;
    return Dej_dp(rho);
}

int CUsek::Dej_dpSpotrebice() const
{
    if (!Spotrebic) return ZadnyTlak;
    return Vetev && Vetev->ZRedukovaneho ? Spotrebic->Dej_dpskut() : Spotrebic->Dej_dp();
}

int CUsek::Dej_dpRegSpot()
{
    CALL_STACK_MESSAGE("CUsek::Dej_dpRegSpot()");
    const double ro1 = Dej_HustotaVetve();
    if (!MaHodnotu(ro1) || !RegSpot) return 0;
    const double roB = Vetev ? Vetev->Hustota : NoValue;
    int suma = 0;
    auto ventil = [&](int i, double ro) {
        if (!RegSpot->Radek[i]) return;
        if (!RegSpot->FixNastaveni[i])
        {
            CKUVentilu* typ = RegSpot->Typ[i] ? RegSpot->Typ[i] : RegSpot->Radek[i]->Vlastnik;
            if (typ && typ->Kod == 221)
            {
                RegSpot->RadekNastaveni[i] = nullptr;
                RegSpot->Radek[i]->Dej_Nastaveni_D(roB, M, RegSpot->V[i], RegSpot->Nastaveni[i], RegSpot->kv[i],
                                                   RegSpot->RadekNastaveni[i], RegSpot->TextNastaveni[i],
                                                   RegSpot->TextRadku[i], RegSpot->Znacka[i], RegSpot->dp[i]);
                suma += RegSpot->dp[i];
            }
            else
                suma += NejmensiZtrata(RegSpot->Radek[i], ro, M);
        }
        else
        {
            RegSpot->DejDpNastaveni(i + 1, ro, M);
            suma += RegSpot->dp[i];
        }
    };
    ventil(0, ro1);
    double tr = NoValue;
    if (Vetev && Spotrebic && MaHodnotu(Vetev->tw1) && MaHodnotu(Spotrebic->Dej_dt()))
        tr = Uloha && Uloha->Oteplovani == 1 ? Vetev->tw1 + Spotrebic->Dej_dt() : Vetev->tw1 - Spotrebic->Dej_dt();
    else if (Vetev)
        tr = Vetev->Dej_tw2();
    const double ro2 = Uloha ? Uloha->Kapalina.DejHustotu(tr) : NoValue;
    ventil(1, ro2);
    return suma;
}

int CUsek::Dej_dpOdZacatkuVetve()
{
    CALL_STACK_MESSAGE("CUsek::Dej_dpOdZacatkuVetve()");
    const int mez = Dej_MezHloubky();
    CUsek** cesta = new CUsek*[mez];
    const int n = CestaKZacatku(this, cesta, mez);
    int dp = n > 0 ? 0 : ZadnyTlak;
    for (int i = 0; i < n; i++)
    {
        dp += cesta[i]->Dej_dp();
        cesta[i]->dpCesty = dp;
    }
    delete[] cesta;
    return dp;
}

double CUsek::Vypocet_LCesty()
{
    const int mez = Dej_MezHloubky();
    CUsek** cesta = new CUsek*[mez];
    const int n = CestaKZacatku(this, cesta, mez);
    double l = 0.0;
    for (int i = 0; i < n; i++)
    {
        l += cesta[i]->L;
        cesta[i]->LCesty = l;
    }
    delete[] cesta;
    return l;
}

double CUsek::Dej_Vyska() const
{
    if (!Podlazi || !Spotrebic || Spotrebic->Druh == CSpotrebic::PripojenaVetev || !Uloha) return 0.0;
    const TIdPtrArray<CPodlazi>& seznam = Uloha->SeznamPodlazi;
    const double hz = MaHodnotu(Uloha->hz) ? Uloha->hz : 0.0;
    const double cislo = Podlazi->Cislo;
    const double uroven = Podlazi->VyskaOsyTelesa;
    if (fabs(fabs(cislo) - 0.5) < 1e-9) return hz - Podlazi->KonstrukcniVyska + uroven;
    int i = -1;
    for (int k = 0; k < seznam.Count; k++)
        if (seznam.Array.At(k) == Podlazi) i = k;
    if (i > 0) i--;
    double s = 0.0;
    const bool pul = Polovicni(cislo);
    if (pul && i >= 0 && i < seznam.Count && seznam.Array.At(i))
    {
        s = seznam.Array.At(i)->KonstrukcniVyska - Podlazi->KonstrukcniVyska;
        i--;
    }
    if (cislo == 1.0) return hz + uroven;
    if (cislo < 1.0)
    {
        if (pul) i++;
        for (int k = i < 0 ? 0 : i; k < seznam.Count; k++)
        {
            const CPodlazi* p = seznam.Array.At(k);
            if (!p) continue;
            if (p->Cislo == 1.0) break;
            if (!Polovicni(p->Cislo)) s -= p->KonstrukcniVyska;
        }
        return hz + s + uroven;
    }
    for (int k = i; k >= 0 && k < seznam.Count; k--)
    {
        const CPodlazi* p = seznam.Array.At(k);
        if (!p) continue;
        if (p->Cislo < 1.0) break;
        if (!Polovicni(p->Cislo)) s += p->KonstrukcniVyska;
        if (p->Cislo == 1.0) break;
    }
    return hz + s + uroven;
}

int CUsek::Dej_dpGrav() const
{
    if (!Spotrebic || !Vetev || !Kladne(Vetev->Hustota) || !Uloha) return 0;
    const double H = Dej_Vyska();
    const double dt = Spotrebic->Dej_dt();
    if (!MaHodnotu(dt) || !MaHodnotu(Vetev->tw1) || !MaHodnotu(Vetev->u)) return 0;
    const double tr = Uloha->Oteplovani == 1 ? Vetev->tw1 + dt : Vetev->tw1 - dt;
    const double ro = Uloha->Kapalina.DejHustotu(tr);
    if (!MaHodnotu(ro)) return 0;
    return RoundToInt(H * (ro - Vetev->Hustota) * 9.81 * Vetev->u);
}

double CUsek::Dej_Objem() const
{
    const double d = Dej_di();
    if (!(L > 0.0) || !Kladne(d)) return 0.0;
    return L * M_PI * d * d / 4.0;
}

double CUsek::Dej_V() const
{
    if (!Kladne(M) || !Uloha) return 0.0;
    const double ro = Uloha->Kapalina.DejHustotu(tk);
    if (!Kladne(ro)) return 0.0;
    return M / ro * 1000.0;
}
