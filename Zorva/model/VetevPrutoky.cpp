// Flows and outputs summed up the section trees of a branch, the hot-water design flows of
// apartment stations, velocities and the available pressures of the sections.
#include "Vetev.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include "CallStack.h"
#include "KUTrubky.h"
#include "KUZak.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "commdef.h"
#include "ptools.h"

namespace {

bool Platne(double x)
{
    return x == x && !IsNoValue(x);
}

bool Konecne(double x)
{
    return x == x && x <= 1.7976931348623157e308 && x >= -1.7976931348623157e308;
}

bool JednotrubkovaVetev(const CVetev* v)
{
    return v && (v->typ == 6 || v->typ == 7);
}

// The job's hot-water method class: -1 leaves the hot-water heating out.
int RezimTV()
{
    return Uloha ? Uloha->Dej_Rezim() : -1;
}

bool OhrevTV(const CSpotrebic* s)
{
    return (s->flags & SPOTREBIC_OHREV_TV) != 0;
}

// The branch a consumer stands for, unless it would lead back to the consumer's own branch
// (a damaged tree): a sum must never go round in a circle.
CVetev* PripojenaVetev(const CSpotrebic* s)
{
    if (!s || s->typ != 5 || !s->vetev) return nullptr;
    CVetev* vlastni = s->usek ? s->usek->Vetev : nullptr;
    if (s->vetev == vlastni || (vlastni && s->vetev->JePodrizena(vlastni))) return nullptr;
    return s->vetev;
}

// Flow of a consumer for the branch's choice of output (kg/h). A connected branch answers
// the flow it draws from its parent, computed first when it has none yet; every other
// consumer its design flow, or its real flow when the branch works with reduced outputs.
double PrutokSpotrebice(CSpotrebic* s, int MzQ)
{
    if (CVetev* b = PripojenaVetev(s))
    {
        if (!(b->Dej_M2() > 0.0)) b->Update_M(0);
        return b->Dej_M2();
    }
    if (s->typ == 5) return 0.0;
    const double m = MzQ == 1 ? s->Dej_Mskut() : s->Dej_M();
    return Platne(m) ? m : 0.0;
}

// Output of a consumer for the branch's choice (W); a connected branch answers its own.
int VykonSpotrebice(CSpotrebic* s, int MzQ)
{
    if (CVetev* b = PripojenaVetev(s))
    {
        if (b->Q < 1) b->Update_Q();
        return b->Q;
    }
    // A sub-branch consumer without a usable branch carries nothing.
    if (s->typ == 5) return 0;
    return MzQ == 1 ? s->Dej_Qskut() : s->Dej_Q();
}

template <class F> void ProSekce(TIdPtrArray<CUsek>& seznam, F&& f)
{
    for (int i = 0; i < seznam.Array.Count; i++)
        if (CUsek* u = seznam.Array.At(i)) f(u);
}

// The single first section of a side without touching the branch's marks; none for none
// or several.
CUsek* JedinyZacatek(TIdPtrArray<CUsek>& seznam)
{
    CUsek* prvni = nullptr;
    int pocet = 0;
    for (int i = 0; i < seznam.Array.Count; i++)
    {
        CUsek* u = seznam.Array.At(i);
        if (u && !u->Predchozi)
        {
            prvni = u;
            pocet++;
        }
    }
    return pocet == 1 ? prvni : nullptr;
}

void RychlostATreni(CUsek* u, double ro, double ni)
{
    if (!u->TypTrubky || u->DN < 1) return;
    u->Vypocet_w(ro);
    u->Spocti_R(ro, ni);
}

} // namespace

// ---- sums up the tree --------------------------------------------------------------------------------

void CUsek::SectiPrutoky()
{
    if (JednotrubkovaVetev(Vetev)) return;
    M = 0.0;
    M_TUV = 0.0;
    if (Nasledujici.Count > 0)
    {
        for (int i = 0; i < Nasledujici.Count; i++)
        {
            CUsek* n = Nasledujici.At(i);
            if (!n) continue;
            n->SectiPrutoky();
            M += n->M;
            M_TUV += n->M_TUV;
        }
    }
    else
    {
        CSpotrebic* s = Spotrebic;
        bool zpatecka = false;
        if (!s && Protejsi && Protejsi->Spotrebic)
        {
            s = Protejsi->Spotrebic;
            zpatecka = true;
        }
        else if (!s && Protejsi2 && Protejsi2->Spotrebic)
        {
            s = Protejsi2->Spotrebic;
            zpatecka = true;
        }
        if (CVetev* b = PripojenaVetev(s))
        {
            CUsek* z = zpatecka ? b->Dej_PrvniUsekZpatecky() : b->Dej_PrvniUsek();
            if (!z)
                M = 0.0;
            else if (z->M_TUV > 0.0)
            {
                const double d = b->Dej_dt();
                M = (Platne(b->dtVyp) && Platne(d) && d != 0.0) ? b->dtVyp / d * z->M : 0.0;
            }
            else
            {
                if (b->Dej_M2() <= 0.0) b->Update_M(0);
                M = b->Dej_M2();
            }
            M_TUV = 0.0;
        }
        else if (s && s->typ != 5)
        {
            const int MzQ = Vetev ? Vetev->MzQ : 0;
            if (OhrevTV(s))
            {
                if (RezimTV() != -1) M_TUV = PrutokSpotrebice(s, MzQ);
            }
            else
                M = PrutokSpotrebice(s, MzQ);
        }
    }
    if (!Konecne(M)) M = 0.0;
}

void CUsek::SectiVykony()
{
    Q = 0;
    if (Nasledujici.Count > 0)
    {
        for (int i = 0; i < Nasledujici.Count; i++)
        {
            CUsek* n = Nasledujici.At(i);
            if (!n) continue;
            n->SectiVykony();
            Q += n->Q;
        }
        return;
    }
    if (!Spotrebic) return;
    if (RezimTV() == -1 && OhrevTV(Spotrebic)) return;
    Q = VykonSpotrebice(Spotrebic, Vetev ? Vetev->MzQ : 0);
}

int CUsek::Dej_PocetSoucasnychTUV() const
{
    const int r = RezimTV();
    if (r != 0 && r != 3) return 0;
    return TridaStanic((int)PrutokyTUV.size());
}

void CUsek::PridejPrutokTUV(const str_MTV_MTel& zaznam)
{
    auto misto = std::find_if(PrutokyTUV.begin(), PrutokyTUV.end(),
                              [&](const str_MTV_MTel& z) { return z.MTV < zaznam.MTV; });
    PrutokyTUV.insert(misto, zaznam);
}

void CUsek::UrciPrutokyTUV()
{
    const int a = RezimTV();
    if (a == -1)
    {
        for (str_MTV_MTel& z : PrutokyTUV) z.M = z.MTel;
        return;
    }
    if (a != 0 && a != 3) return;
    const size_t n = (size_t)Dej_PocetSoucasnychTUV();
    for (size_t i = 0; i < PrutokyTUV.size(); i++)
    {
        str_MTV_MTel& z = PrutokyTUV[i];
        z.M = (i < n && z.MTV > z.MTel) ? z.MTV : z.MTel;
    }
}

void CVetev::Update_M(int vynulovatPodrizene)
{
    CALL_STACK_MESSAGE("CVetev::Update_M(%d)", vynulovatPodrizene);
    // One-pipe branches sum their rings in their own routine.
    if (JednotrubkovaVetev(this))
    {
        Vypocet_MJednotrubky();
        return;
    }
    ProSekce(PrivodniUseky, [&](CUsek* u) {
        CSpotrebic* s = u->Spotrebic;
        if (!s)
        {
            u->M = 0.0;
            return;
        }
        if (vynulovatPodrizene && s->typ == 5 && s->vetev) s->vetev->M = 0.0;
        if (s->typ != 5 && OhrevTV(s))
            u->M_TUV = RezimTV() == -1 ? 0.0 : PrutokSpotrebice(s, MzQ);
        else
            u->M = PrutokSpotrebice(s, MzQ);
        if (Pata.typ_paty == 51 && Platne(KoefZdroje)) u->M *= KoefZdroje;
    });
    ProSekce(ZpatecniUseky, [](CUsek* u) { u->M = 0.0; });
    if (CUsek* p = Dej_PrvniUsek()) p->SectiPrutoky();
    if (CUsek* z = Dej_PrvniUsekZpatecky()) z->SectiPrutoky();
}

void CVetev::Update_Q()
{
    CALL_STACK_MESSAGE("CVetev::Update_Q()");
    // One-pipe branches answer their radiators' sum in their own routine.
    if (JednotrubkovaVetev(this))
    {
        Q = Dej_QJednotrubky();
        return;
    }
    ProSekce(PrivodniUseky, [&](CUsek* u) { u->Q = u->Spotrebic ? VykonSpotrebice(u->Spotrebic, MzQ) : 0; });
    ProSekce(ZpatecniUseky, [](CUsek* u) { u->Q = 0; });
    if (CUsek* p = Dej_PrvniUsek())
    {
        p->SectiVykony();
        Q = p->Q;
    }
}

void CVetev::UrciPrutokyTUV()
{
    ProSekce(PrivodniUseky, [](CUsek* u) { u->UrciPrutokyTUV(); });
    ProSekce(ZpatecniUseky, [](CUsek* u) { u->UrciPrutokyTUV(); });
}

// ---- flow propagation and velocities ----------------------------------------------------------------

void CUsek::SectiM()
{
    if (Nasledujici.Count > 0)
    {
        M = 0.0;
        for (int i = 0; i < Nasledujici.Count; i++)
        {
            CUsek* n = Nasledujici.At(i);
            if (!n) continue;
            n->SectiM();
            M += n->M;
        }
        return;
    }
    if (Spotrebic && Protejsi) Protejsi->M = M;
}

void CUsek::SectiMSit()
{
    if (Nasledujici.Count > 0)
    {
        M = 0.0;
        for (int i = 0; i < Nasledujici.Count; i++)
        {
            CUsek* n = Nasledujici.At(i);
            if (!n) continue;
            n->SectiMSit();
            M += n->M;
        }
    }
    else if (Spotrebic)
    {
        if (CVetev* b = PripojenaVetev(Spotrebic))
        {
            // A branch below itself would never end the descent.
            if (b != Vetev && !(Vetev && b->JePodrizena(Vetev)))
            {
                if (CUsek* p = b->Dej_PrvniUsek()) p->SectiMSit();
                if (CUsek* z = b->Dej_PrvniUsekZpatecky()) z->SectiMSit();
            }
            M = b->Dej_M2();
        }
        if (Protejsi) Protejsi->M = M;
    }
    if (!Predchozi && Vetev)
    {
        Vetev->M = M;
        if (Vetev->PripojnyUsek && (Vetev->Stav & 0x4))
        {
            Vetev->PripojnyUsek->M = M;
            if (Vetev->PripojnyUsek->Protejsi) Vetev->PripojnyUsek->Protejsi->M = M;
        }
    }
}

void CUsek::Vypocet_w(double ro)
{
    w = NoValue;
    if (!Platne(ro) || ro <= 0.0 || !TypTrubky || !RozmerTrubky) return;
    const double di = (RozmerTrubky->d1 - 2.0 * RozmerTrubky->s) / 1000.0;
    if (!Platne(di) || di <= 0.0) return;
    const double m = Dej_M();
    if (!Platne(m) || m <= 0.0) return;
    w = 4.0 * (m / 3600.0) / (3.141592653589793 * di * di * ro);
}

namespace {

// Density and kinematic viscosity of a branch's fluid at t; false without a fluid or value.
bool Vlastnosti(CVetev& v, double t, double& ro, double& ni)
{
    if (!v.Kapalina || !Platne(t)) return false;
    ro = v.Kapalina->Dej_ro(t);
    ni = v.Kapalina->Dej_ni(t);
    return Platne(ro) && ro > 0.0 && Platne(ni) && ni > 0.0;
}

void RychlostiVetve(CVetev& v)
{
    double ro, ni;
    if (Vlastnosti(v, v.tw1, ro, ni)) ProSekce(v.PrivodniUseky, [&](CUsek* u) { RychlostATreni(u, ro, ni); });
    if (Platne(v.dt) && Vlastnosti(v, v.tw1 - v.dt, ro, ni))
        ProSekce(v.ZpatecniUseky, [&](CUsek* u) { RychlostATreni(u, ro, ni); });
}

} // namespace

void CVetev::Update_wR()
{
    ObnovVazbyUseku();
    if (CUsek* p = JedinyZacatek(PrivodniUseky))
    {
        p->SectiM();
        M = p->Dej_M();
    }
    if (CUsek* z = JedinyZacatek(ZpatecniUseky)) z->SectiM();
    RychlostiVetve(*this);
}

void CVetev::Update_wRSit()
{
    ObnovVazbyUseku();
    if (CUsek* p = JedinyZacatek(PrivodniUseky))
    {
        p->SectiMSit();
        M = p->M;
    }
    if (CUsek* z = JedinyZacatek(ZpatecniUseky)) z->SectiMSit();
    RychlostiVetve(*this);
    TIndirectArray<CVetev> podrizene(8, 8, 0);
    Dej_PodrizeneVetve(podrizene);
    for (int i = 0; i < podrizene.Count; i++)
        if (podrizene.At(i) && podrizene.At(i) != this) RychlostiVetve(*podrizene.At(i));
    podrizene.DetachAll();
}

void CVetev::PrenesPrutokUseku(CUsek* usek)
{
    if (!usek) return;
    double roP = NoValue, niP = NoValue, roZ = NoValue, niZ = NoValue;
    const bool privod = Vlastnosti(*this, tw1, roP, niP);
    const bool zpatecka = Platne(dt) && Vlastnosti(*this, tw1 - dt, roZ, niZ);
    auto obnov = [&](CUsek* u, bool vratna) {
        if (!u->TypTrubky || u->DN <= 0) return;
        if (vratna ? !zpatecka : !privod) return;
        u->Vypocet_w(vratna ? roZ : roP);
        u->Spocti_R(vratna ? roZ : roP, vratna ? niZ : niP);
    };
    const double m = usek->M;
    obnov(usek, false);
    // Up the chain while each section above feeds only this one.
    CUsek* T = usek;
    for (int krok = 0; krok < 100000 && T->Predchozi && T->Predchozi->Nasledujici.Count == 1; krok++)
    {
        T = T->Predchozi;
        T->M = m;
        obnov(T, false);
    }
    CUsek* r = usek->Protejsi ? usek->Protejsi : (usek->Protejsi2 ? usek->Protejsi2 : T);
    r->M = m;
    obnov(r, true);
    for (int krok = 0; krok < 100000 && r->Predchozi && r->Predchozi->Nasledujici.Count == 1; krok++)
    {
        r = r->Predchozi;
        r->M = m;
        obnov(r, true);
    }
}

// ---- available pressures ------------------------------------------------------------------------------

void CUsek::Vypocet_DTku()
{
    if ((Priznaky & 0x2) || !Vetev) return;
    int a = 0;
    if (!VychoziVetve.JakoJednaVetev)
    {
        a = Vetev->ZadDT1;
        int krok = 0;
        for (CUsek* u = this; u && krok < 100000; u = u->Predchozi, krok++) a -= u->Dej_dp();
        CUsek* q = Protejsi ? Protejsi : Protejsi2;
        krok = 0;
        for (CUsek* u = q; u && krok < 100000; u = u->Predchozi, krok++) a -= u->Dej_dp();
    }
    else
    {
        CVetev* h = Vetev->Dej_HlavniVetev();
        a = h->ZadDT1 - Dej_dp();
        // Supply side: up to the top branch, through the connection sections.
        CUsek* u = this;
        for (int krok = 0; krok < 100000; krok++)
        {
            CUsek* dalsi = u->Predchozi;
            if (!dalsi && u->Vetev && u->Vetev != h && (u->Vetev->Stav & 0x4)) dalsi = u->Vetev->PripojnyUsek;
            if (!dalsi) break;
            a -= dalsi->Dej_dp();
            u = dalsi;
        }
        // Return side from the partner, on from each branch start at its connection's partner.
        u = Protejsi;
        if (u) a -= u->Dej_dp();
        for (int krok = 0; u && krok < 100000; krok++)
        {
            CUsek* dalsi = u->Predchozi;
            if (!dalsi && u->Vetev && u->Vetev != h && (u->Vetev->Stav & 0x4) && u->Vetev->PripojnyUsek)
                dalsi = u->Vetev->PripojnyUsek->Protejsi;
            if (!dalsi) break;
            a -= dalsi->Dej_dp();
            u = dalsi;
        }
    }
    DTku = a;
}

void CUsek::Vypocet_DTRS(int dtPata)
{
    if (JednotrubkovaVetev(Vetev) || !Spotrebic)
    {
        DTRS = -1;
        return;
    }
    const CUsek* z = Protejsi ? Protejsi : Protejsi2;
    const int dpSpotrebice = (Vetev && Vetev->MzQ == 1) ? Spotrebic->Dej_dpskut() : Spotrebic->Dej_dp();
    DTRS = dtPata + Dej_dpGrav() - dpCesty - dpSpotrebice - (z ? z->dpCesty : 0);
}
