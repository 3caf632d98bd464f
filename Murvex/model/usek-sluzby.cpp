// Services of a section around its results: local resistances by kind, the narrowings of
// press joints, flow and output sums over the subtree, the available pressures at the section
// ends, the velocity, and small queries the pages use.
#include "Usek.h"

#include <math.h>

#include "CallStack.h"
#include "KUTrubky.h"
#include "KUVentilu.h"
#include "Spotrebic.h"
#include "commdef.h"
#include "trace.h"
#include "vetev.h"

namespace {

bool MaHodnotu(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

// Mass flow (kg/h) and output of an appliance as the branch wants them: from the reduced
// output when it says so, else from the required output.
double PrutokSpotrebice(const CUsek* u, const CSpotrebic* s)
{
    return u->Vetev && u->Vetev->ZRedukovaneho ? s->Dej_Mskutkgh() : s->Dej_Mkgh();
}

int VykonSpotrebice(const CUsek* u, const CSpotrebic* s)
{
    return u->Vetev && u->Vetev->ZRedukovaneho ? s->Dej_Qskut() : s->Dej_Q();
}

void SectiM(CUsek* u, int hloubka)
{
    if (hloubka > u->Dej_MezHloubky())
    {
        TRACE_ERROR("SectiM - useky vetve tvori kruh");
        return;
    }
    u->M = 0.0;
    if (u->Nasledujici.Count > 0)
    {
        for (int i = 0; i < u->Nasledujici.Count; i++)
        {
            CUsek* n = u->Nasledujici.At(i);
            SectiM(n, hloubka + 1);
            if (MaHodnotu(n->M)) u->M += n->M;
        }
        return;
    }
    const CSpotrebic* s = u->Spotrebic;
    if (!s && u->Partner) s = u->Partner->Spotrebic;
    if (!s && u->Propojeny) s = u->Propojeny->Spotrebic;
    if (!s) return;
    double m = PrutokSpotrebice(u, s);
    if (MaHodnotu(m)) u->M = m;
}

void SectiQ(CUsek* u, int hloubka)
{
    if (hloubka > u->Dej_MezHloubky())
    {
        TRACE_ERROR("SectiQ - useky vetve tvori kruh");
        return;
    }
    u->Q = 0;
    if (u->Nasledujici.Count > 0)
    {
        for (int i = 0; i < u->Nasledujici.Count; i++)
        {
            CUsek* n = u->Nasledujici.At(i);
            SectiQ(n, hloubka + 1);
            u->Q += n->Q;
        }
        return;
    }
    if (u->Spotrebic) u->Q = VykonSpotrebice(u, u->Spotrebic);
}

void NastavBarvu(CUsek* u, int barva, int hloubka)
{
    if (hloubka > u->Dej_MezHloubky()) return;
    for (int i = 0; i < u->Nasledujici.Count; i++) NastavBarvu(u->Nasledujici.At(i), barva, hloubka + 1);
    u->BarvaTextu = barva;
}

// Count and coefficient sum of the user's resistances (kinds above 9) at the section's DN.
void OdporyUzivatele(const CUsek* u, int& pocet, double& suma)
{
    pocet = 0;
    suma = 0.0;
    for (int i = 0; i < u->Odpory.Count; i++)
    {
        const COdporZ* o = u->Odpory.Array.At(i);
        if (!o || o->Druh <= 9) continue;
        pocet += o->Pocet;
        suma += o->Dej_ZetaCelkem(u->DN);
    }
}

}  // namespace

int CUsek::Dej_MezHloubky() const
{
    if (!Vetev) return 100000;
    return (JeCirkulacni() ? Vetev->UsekyC.Count : Vetev->UsekyT.Count) + 1;
}

void CUsek::NastavOdpor(int druh, int pocet)
{
    if (pocet == 0)
    {
        for (int i = 0; i < Odpory.Count; i++)
            if (Odpory.Array.At(i) && Odpory.Array.At(i)->Druh == druh)
            {
                Odpory.Array.Delete(i);
                return;
            }
        return;
    }
    if (Dej_PocetOdporu(druh) <= 0)
    {
        COdporZ* o = new COdporZ(druh);
        o->Pocet = pocet;
        switch (druh)
        {
        case 14:
            o->NastavNazev("Redukce - zůžení náhlé");
            o->Zeta = 0.3;
            break;
        case 21: o->NastavNazev("Koleno"); break;
        case 22: o->NastavNazev("Oblouk 90°  r/d = 1,5"); break;
        case 23: o->NastavNazev("Oblouk 90°  r/d = 2,5"); break;
        }
        if (Odpory.Array.Add(o) < 0) delete o;
        return;
    }
    for (int i = 0; i < Odpory.Count; i++)
        if (Odpory.Array.At(i) && Odpory.Array.At(i)->Druh == druh)
        {
            Odpory.Array.At(i)->Pocet = pocet;
            return;
        }
}

void CUsek::UpravLisovaneSpoje()
{
    CALL_STACK_MESSAGE("CUsek::UpravLisovaneSpoje()");
    if (!DNTrubky) return;
    const double dj = DNTrubky->diFitinku;
    const double di = DNTrubky->Dej_di();
    if (!MaHodnotu(dj) || !MaHodnotu(di) || !(di - dj > 1e-10)) return;
    // Every elbow, wide bend and coupling narrows the bore once more, and the pipe's own
    // joint at the end does too; the tight bend is a moulded piece without a joint.
    const int n = Dej_PocetOdporu(21) + Dej_PocetOdporu(23) + Dej_PocetOdporu(24) + 1;
    if (Dej_PocetOdporu(14) < n) NastavOdpor(14, n);
}

void CUsek::SectiM()
{
    ::SectiM(this, 0);
}

void CUsek::SectiQ()
{
    ::SectiQ(this, 0);
}

void CUsek::NastavDTku(int tlak)
{
    // The previous sections lead to the branch's first section; the count of the side bounds
    // the walk where the numbering loops.
    const int mez = Dej_MezHloubky();
    CUsek* u = this;
    for (int krok = 0; u && krok <= mez; krok++, u = u->Predchozi) u->DTku = TlakRozdil(tlak, u->dpCesty);
}

void CUsek::NastavDTkuZpet(int tlak)
{
    const int mez = Dej_MezHloubky();
    CUsek* u = this;
    for (int krok = 0; u && krok <= mez; krok++, u = u->Predchozi)
    {
        int dp = u->Dej_dp();
        u->DTku = TlakRozdil(tlak, dp);
        tlak = u->DTku;
    }
}

void CUsek::Vypocet_w(double hustota)
{
    w = NoValue;
    if (!MaHodnotu(hustota) || !(hustota > 0.0) || !TypTrubky || !DNTrubky) return;
    const double di = DNTrubky->Dej_di();
    if (!MaHodnotu(di) || !(di > 0.0) || !MaHodnotu(M) || !(M > 0.0)) return;
    w = DNTrubky->Dej_w(M / 3600.0, hustota);
}

void CUsek::NastavBarvuTextu(int barva)
{
    NastavBarvu(this, barva, 0);
}

int CUsek::Dej_Ventily() const
{
    int vysledek = 0;
    if (RegSpot)
    {
        if (RegSpot->Typ[0]) vysledek |= 1;
        if (RegSpot->Typ[2]) vysledek |= 2;
    }
    else if (JeCirkulacni())
    {
        const CUsek* druhy = Partner ? Partner : Propojeny;
        if (druhy && druhy->RegSpot && druhy->RegSpot->Typ[1]) vysledek |= 1;
    }
    if (Ventil && Ventil->Typ) vysledek |= 4;
    return vysledek;
}

int CUsek::MaOdporyUzivatele() const
{
    for (int i = 0; i < Odpory.Count; i++)
        if (Odpory.Array.At(i) && Odpory.Array.At(i)->Druh > 9) return 1;
    return 0;
}

int CUsek::ShodaSPartnerem() const
{
    if (!Partner) return 0;
    int pu = 0, pp = 0;
    double su = 0.0, sp = 0.0;
    OdporyUzivatele(this, pu, su);
    OdporyUzivatele(Partner, pp, sp);
    return L == Partner->L && Zp == Partner->Zp && DNTrubky == Partner->DNTrubky && pu == pp && su == sp ? 1 : 0;
}
