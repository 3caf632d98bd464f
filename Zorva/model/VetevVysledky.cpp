// Results a branch gives from its own data and its sections: the pressure loss between two
// sections, the pressure difference of its consumer circuits, its temperature difference,
// the consumer with the lowest ratio of real to design output and the reference sections of
// the flow distribution.
#include "Vetev.h"

#include <float.h>
#include <limits.h>
#include <math.h>

#include "CallStack.h"
#include "KUZak.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Ventil.h"
#include "commdef.h"

namespace {

bool Platne(double x)
{
    return x == x && !IsNoValue(x);
}

// Chains are walked at most as far as a network can have sections, so a damaged chain that
// closes on itself still ends.
const int MaxKroku = 100000;

CVetev* PodVetevUseku(const CUsek* u)
{
    return (u && u->Spotrebic && u->Spotrebic->typ == 5) ? u->Spotrebic->vetev : nullptr;
}

// Density of the branch's fluid at t; the no-value without one.
double Hustota(const CVetev& v, double t)
{
    if (!v.Kapalina || !Platne(t)) return NoValue;
    return v.Kapalina->Dej_ro(t);
}

// Branch nodes between a section and the target above it: a section counts when the section
// before it has more than one follower. 0 when the target is never met.
int PocetUzlu(CUsek* od, const CUsek* cil)
{
    int pocet = 0;
    CUsek* u = od;
    for (int krok = 0; u && krok < MaxKroku; krok++)
    {
        if (u == cil) return pocet;
        CUsek* p = u->Predchozi;
        if (!p && u->Vetev && (u->Vetev->Stav & 0x4)) p = u->Vetev->PripojnyUsek;
        if (p && p->Nasledujici.Count > 1) pocet++;
        u = p;
    }
    return 0;
}

bool Kandidat(const CUsek* u)
{
    return u && u->Spotrebic && !(u->Priznaky & (0x100000u | 0x400000u | 0x800000u));
}

} // namespace

int CVetev::Dej_dpMeziUseky(CAbstractUsek* horni, CAbstractUsek* dolni)
{
    CUsek* a = dynamic_cast<CUsek*>(horni);
    CUsek* b = dynamic_cast<CUsek*>(dolni);
    if (!a || !b || a == b) return 0;
    int suma = 0;
    CUsek* u = b;
    for (int krok = 0; u && krok < MaxKroku; krok++)
    {
        if (u == a) return suma;
        suma += u->Dej_dp();
        u = u->Predchozi;
    }
    return 0;
}

double CVetev::Dej_dt()
{
    CUsek* z = Dej_PrvniUsekZpatecky();
    if (!z || !Platne(z->tk)) return NoValue;
    const double t1 = Dej_tw1Vstup();
    if (!Platne(t1)) return NoValue;
    return fabs(t1 - z->tk);
}

int CVetev::Dej_dpvyp()
{
    CALL_STACK_MESSAGE("CVetev::Dej_dpvyp()");
    const double roP = Hustota(*this, tw1);
    // The return water at tw2: below tw1 in heating, above it in cooling.
    const double roZ = Platne(dt) ? Hustota(*this, Dej_tw2()) : NoValue;
    int nejvetsi = INT_MIN;
    // The consumers' paths share their sections: each section's loss summed once.
    CDpOdZacatkuVetve odZacatku;
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* s = PrivodniUseky.Array.At(i);
        if (!s || !s->Spotrebic) continue;
        int v = odZacatku.Dej(s);
        if (CRegSpot* r = s->RegSpot)
        {
            if (Platne(roP) && roP > 0.0) r->VypocetZtraty1(roP, s->M);
            if (Platne(roZ) && roZ > 0.0) r->VypocetZtraty2(roZ, s->M);
            v += (r->Typ[0] ? r->dp[0] : 0) + (r->Typ[1] ? r->dp[1] : 0);
        }
        if (CVetev* b = PodVetevUseku(s))
            v += b->Pata.ZadDT2;
        else
            v += s->Spotrebic->Dej_dpPriM(s->M);
        v -= s->Dej_dpGrav();
        if (s->Protejsi2)
            v += odZacatku.Dej(s->Protejsi2);
        else if (s->Protejsi)
            v += odZacatku.Dej(s->Protejsi);
        if (v > nejvetsi) nejvetsi = v;
    }
    return nejvetsi;
}

namespace {

// Loss from the source to the end of the section through the network: up the section's own
// chain, then at the start of a connected branch (after its foot elements on the supply side)
// on at the section it hangs on, or at that section's return partner; kept in dpCesty.
int DpOdZdrojeVSiti(CUsek* usek)
{
    if (!usek) return 0;
    const bool zpatecka = (usek->Priznaky & 0x2) != 0;
    int suma = 0;
    CUsek* u = usek;
    for (int krok = 0; u && krok < MaxKroku; krok++)
    {
        suma += u->Dej_dp();
        if (u->Predchozi)
        {
            u = u->Predchozi;
            continue;
        }
        CVetev* v = u->Vetev;
        if (!v || !(v->Stav & 0x4) || !v->PripojnyUsek) break;
        if (!zpatecka)
            for (int i = 0; i < v->Pata.Prvky.Array.Count; i++)
                if (CPrvekPatyVetve* p = v->Pata.Prvky.Array.At(i)) suma += p->Dej_dp();
        u = zpatecka ? v->PripojnyUsek->Protejsi : v->PripojnyUsek;
    }
    usek->dpCesty = suma;
    return suma;
}

} // namespace

int CVetev::Dej_dpvypSite()
{
    CALL_STACK_MESSAGE("CVetev::Dej_dpvypSite()");
    TIndirectArray<CUsek> useky(8, 8, 0);
    Dej_UsekySpotrebicu(useky);
    const double roP = Hustota(*this, tw1);
    // The return water at tw2: below tw1 in heating, above it in cooling.
    const double roZ = Platne(dt) ? Hustota(*this, Dej_tw2()) : NoValue;
    int nejvetsi = INT_MIN;
    for (int i = 0; i < useky.Count; i++)
    {
        CUsek* s = useky.At(i);
        if (!s || !s->Spotrebic) continue;
        int v = DpOdZdrojeVSiti(s);
        if (!PodVetevUseku(s))
        {
            const double M = s->Dej_M();
            if (CRegSpot* r = s->RegSpot)
            {
                if (Platne(roP) && roP > 0.0) r->VypocetZtraty1(roP, M);
                if (Platne(roZ) && roZ > 0.0) r->VypocetZtraty2(roZ, M);
                v += (r->Typ[0] ? r->dp[0] : 0) + (r->Typ[1] ? r->dp[1] : 0);
            }
            v += s->Spotrebic->Dej_dpPriM(M);
            v -= s->Dej_dpGrav();
        }
        if (s->Protejsi2)
            v += DpOdZdrojeVSiti(s->Protejsi2);
        else if (s->Protejsi)
            v += DpOdZdrojeVSiti(s->Protejsi);
        if (v > nejvetsi) nejvetsi = v;
    }
    useky.DetachAll();
    return nejvetsi;
}

double CVetev::Dej_MinPomerQ(CSpotrebic** spotrebic)
{
    TIndirectArray<CSpotrebic> telesa(8, 8, 0);
    Dej_TelesaVetve(telesa);
    double nejmensi = DBL_MAX;
    const bool ochlazovani = Uloha && Uloha->VypocetOchlazovani;
    for (int i = 0; i < telesa.Count; i++)
    {
        CSpotrebic* c = telesa.At(i);
        if (!c) continue;
        if (!ochlazovani && c->usek) c->usek->tk = tw1;
        const int q = c->Vypocet_Qskut();
        // A consumer without a design output has no ratio to offer.
        const int Qd = c->Dej_Q();
        if (q <= 0 || Qd <= 0) continue;
        const double pomer = (double)q / Qd;
        if (pomer < nejmensi)
        {
            nejmensi = pomer;
            if (spotrebic) *spotrebic = c;
        }
    }
    telesa.DetachAll();
    return nejmensi;
}

namespace {

CUsek* NejvzdalenejsiKandidat(CVetev& v, CUsek* cil, bool bezPodvetvi)
{
    CUsek* nejlepsi = nullptr;
    int nejvice = 0;
    for (int i = 0; i < v.PrivodniUseky.Array.Count; i++)
    {
        CUsek* u = v.PrivodniUseky.Array.At(i);
        if (!Kandidat(u)) continue;
        if (bezPodvetvi && (PodVetevUseku(u) || u->M > 0.0)) continue;
        const int n = PocetUzlu(u, cil);
        if (n > nejvice)
        {
            nejvice = n;
            nejlepsi = u;
        }
    }
    return nejlepsi;
}

} // namespace

CUsek* CVetev::Dej_RefUsek()
{
    CUsek* prvni = Dej_PrvniUsek();
    return prvni ? NejvzdalenejsiKandidat(*this, prvni, false) : nullptr;
}

CUsek* CVetev::Dej_RefUsekNV()
{
    CUsek* prvni = Dej_PrvniUsek();
    return prvni ? NejvzdalenejsiKandidat(*this, prvni, true) : nullptr;
}

CUsek* CVetev::Dej_RefUsekSite()
{
    CUsek* prvni = Dej_PrvniUsek();
    int pocet = 0;
    return prvni ? Hledej_RefUsekSite(prvni, &pocet) : nullptr;
}

CUsek* CVetev::Hledej_RefUsekSite(CUsek* cil, int* pocet)
{
    static int hloubka = 0;
    CUsek* nejlepsi = nullptr;
    int nejvice = 0;
    if (hloubka < 1000)
    {
        hloubka++;
        for (int i = 0; i < PrivodniUseky.Array.Count; i++)
        {
            CUsek* u = PrivodniUseky.Array.At(i);
            if (!Kandidat(u)) continue;
            CUsek* kandidat = u;
            int n = 0;
            if (CVetev* b = PodVetevUseku(u))
            {
                if (b == this) continue;
                kandidat = b->Hledej_RefUsekSite(cil, &n);
            }
            else
                n = PocetUzlu(u, cil);
            if (kandidat && n > nejvice)
            {
                nejvice = n;
                nejlepsi = kandidat;
            }
        }
        hloubka--;
    }
    if (pocet) *pocet = nejlepsi ? nejvice : 0;
    return nejlepsi;
}
