// Small questions the pages ask the job and the edits that touch many branches at once.
#include "Uloha.h"

#include <new>
#include <vector>

#include "CallStack.h"
#include "KUIzolace.h"
#include "KUTrubky.h"
#include "KUVytoku.h"
#include "Spotrebic.h"
#include "commdef.h"

CVetev* CUloha::Dej_Vetev(int cislo) const
{
    for (int i = 0; i < SeznamVetvi.Count; i++)
        if (SeznamVetvi.Array.At(i) && SeznamVetvi.Array.At(i)->Cislo == cislo) return SeznamVetvi.Array.At(i);
    return nullptr;
}

int CUloha::Dej_VolneCisloVetve(int cislo) const
{
    // The job has fewer branches than numbers to try, so the walk ends.
    while (Dej_Vetev(cislo)) cislo++;
    return cislo;
}

namespace {

// The branch whose SV network the branch's first SV section hangs on.
CVetev* RodicSV(const CVetev* v)
{
    const CUsek* p = v->UsekPripojeniSV;
    return p && p->Vetev && p->Vetev != v ? p->Vetev : nullptr;
}

}  // namespace

void CUloha::SeberSoustavu(CVetev* vetev, TIndirectArray<CVetev>& seznam) const
{
    seznam.DetachAll();
    if (!vetev) return;
    CVetev* koren = vetev;
    CVetev* rodic = RodicSV(vetev);
    if (rodic && rodic->Typ == vetev->Typ)
    {
        koren = rodic;
        for (int krok = 0; krok < 1000; krok++)
        {
            CVetev* dalsi = RodicSV(koren);
            if (!dalsi || dalsi->Typ != vetev->Typ) break;
            koren = dalsi;
        }
    }
    for (int i = 0; i < SeznamVetvi.Count; i++)
    {
        CVetev* v = SeznamVetvi.Array.At(i);
        if (!v || v == koren || v->JeSamostatna()) continue;
        CVetev* w = RodicSV(v);
        for (int krok = 0; w && w != koren && krok < 1000; krok++) w = RodicSV(w);
        if (w == koren) seznam.Add(v);
    }
    seznam.Add(koren);
}

int CUloha::JeIzolacePouzita(const CKUIzolace* izolace) const
{
    if (!izolace) return 0;
    for (int i = 0; i < SeznamVetvi.Count; i++)
    {
        const CVetev* v = SeznamVetvi.Array.At(i);
        if (!v) continue;
        for (int j = 0; j < v->Izolace.Count; j++)
            if (v->Izolace.Array.At(j) && v->Izolace.Array.At(j)->KatUdaje == izolace->KatUdaje) return 1;
    }
    return 0;
}

int CUloha::JeTrubkaPouzita(const CKUTrubky* trubka) const
{
    for (int i = 0; i < SeznamVetvi.Count; i++)
        if (SeznamVetvi.Array.At(i) && trubka && SeznamVetvi.Array.At(i)->Trubka == trubka) return 1;
    return 0;
}

int CUloha::MaVyvazovaciVentily() const
{
    for (int i = 0; i < SeznamVetvi.Count; i++)
    {
        const CVetev* v = SeznamVetvi.Array.At(i);
        if (v && (v->Pata.ObsahujePrvek(131) || v->Pata.ObsahujePrvek(132))) return 1;
    }
    return 0;
}

int CUloha::MaVentilyVUsecich() const
{
    for (int i = 0; i < SeznamVetvi.Count; i++)
    {
        const CVetev* v = SeznamVetvi.Array.At(i);
        if (!v) continue;
        const TIdPtrArray<CUsek>* seznamy[3] = {&v->UsekySV, &v->UsekyTV, &v->UsekyCV};
        for (const TIdPtrArray<CUsek>* seznam : seznamy)
            for (int j = 0; j < seznam->Count; j++)
                if (seznam->Array.At(j) && seznam->Array.At(j)->Ventily.Count > 0) return 1;
    }
    return 0;
}

void CUloha::NastavTeplotuOkoli(double t, int jenShodne)
{
    for (int i = 0; i < SeznamVetvi.Count; i++)
    {
        CVetev* v = SeznamVetvi.Array.At(i);
        if (!v) continue;
        TIdPtrArray<CUsek>* seznamy[4] = {&v->UsekyCV, &v->UsekySV, &v->UsekyTV, &v->UsekyOkruhu};
        for (TIdPtrArray<CUsek>* seznam : seznamy)
            for (int j = 0; j < seznam->Count; j++)
            {
                CUsek* u = seznam->Array.At(j);
                if (u && (!jenShodne || u->to == to)) u->to = t;
            }
    }
    to = t;
}

int CUloha::PridejSablonu(CSablona* sablona)
{
    if (!sablona || NajdiSablonu(sablona->Oznaceni, sablona->NazevSouboru)) return 0;
    for (int i = 0; i < sablona->Vetve.Count; i++)
        if (sablona->Vetve.Array.At(i)) sablona->Vetve.Array.At(i)->Volby |= 4;
    if (SeznamSablon.Array.Add(sablona) < 0) return 0;
    return 1;
}

void CUloha::OdeberPodlazi(CPodlazi* podlazi)
{
    for (int i = 0; i < SeznamPodlazi.Count; i++)
        if (SeznamPodlazi.Array.At(i) == podlazi)
        {
            SeznamPodlazi.Array.Delete(i);
            Zmeneno = 1;
            return;
        }
}

namespace {

bool Nesymetricka(const CVetev* v)
{
    return v && (v->Volby & CVetev::Nesymetrie);
}

// The sub-branch a section's appliance carries; none for any other appliance.
CVetev* Podvetev(const CUsek* u)
{
    return u && u->Spotrebic && u->Spotrebic->Druh == CSpotrebic::Podvetev ? u->Spotrebic->Vetev : nullptr;
}

// The walk from a section up its preceding sections and, at a first section, on into the
// section of the parent branch it hangs on (bounded: links in a ring end it).
template <class F>
void ProjdiKeZdroji(CUsek* u, F f)
{
    for (int krok = 0; u && krok < 1000000; krok++)
    {
        f(u);
        if (u->Predchozi)
            u = u->Predchozi;
        else
        {
            CVetev* v = u->Vetev;
            CUsek* p = v ? v->UsekPripojeniSV : nullptr;
            u = p != u ? p : nullptr;
        }
    }
}

template <class F>
void ProVetvePodleUrovni(CUloha& uloha, F f)
{
    const int max = uloha.Dej_MaxUroven();
    for (int L = max; L >= 0; L--)
        for (int i = 0; i < uloha.SeznamVetvi.Count; i++)
        {
            CVetev* v = uloha.SeznamVetvi.Array.At(i);
            if (v && v->Uroven == L) f(v);
        }
}

void VyjmiZeSeznamu(TIdPtrArray<CUsek>& seznam, CUsek* u)
{
    for (int i = 0; i < seznam.Count; i++)
        if (seznam.Array.At(i) == u)
        {
            seznam.Array.Delete(i);
            return;
        }
}

}  // namespace

void CUloha::AktualizujUsekyTV()
{
    CALL_STACK_MESSAGE("CUloha::AktualizujUsekyTV()");
    std::vector<CUsek*> sv;
    for (int i = 0; i < SeznamVetvi.Count; i++)
    {
        CVetev* v = SeznamVetvi.Array.At(i);
        if (!v || Nesymetricka(v)) continue;
        for (int j = 0; j < v->UsekySV.Count; j++)
        {
            CUsek* u = v->UsekySV.Array.At(j);
            if (u && !(u->Spotrebic && u->Spotrebic->Druh == CSpotrebic::Podvetev)) sv.push_back(u);
        }
    }
    for (CUsek* s : sv)
    {
        const CSpotrebic* sp = s->Spotrebic;
        if (!sp || !sp->Vyrobek || !sp->Vyrobek->Smesovaci) continue;
        // A mixing draw-off needs hot water all the way from the source.
        ProjdiKeZdroji(s, [&](CUsek* u) {
            CVetev* v = u->Vetev;
            if (!v || Nesymetricka(Podvetev(u)) || v->Dej_UsekTV(u->Cislo)) return;
            CUsek* t = new (std::nothrow) CUsek;
            if (!t) return;
            t->KopirujVse(u);
            t->Priznaky |= CUsek::TV;
            t->Vetev = v;
            u->MaTV = 1;
            if (u->Spotrebic)
                if (CSpotrebic* kopie = new (std::nothrow) CSpotrebic(*u->Spotrebic))
                {
                    t->PripojSpotrebic(kopie);
                    if (kopie->Druh == CSpotrebic::Podvetev && u->Spotrebic->Vetev)
                    {
                        kopie->Vetev = u->Spotrebic->Vetev;
                        kopie->Vetev->PripojKUseku(t);
                    }
                }
            if (v->UsekyTV.Array.Add(t) < 0) delete t;
        });
    }
    for (int i = 0; i < SeznamVetvi.Count; i++)
        if (SeznamVetvi.Array.At(i)) SeznamVetvi.Array.At(i)->Propoj(6);
    UrciUrovne();
    ProVetvePodleUrovni(*this, [](CVetev* v) {
        if (Nesymetricka(v)) return;
        for (int j = 0; j < v->UsekySV.Count; j++)
        {
            CUsek* s = v->UsekySV.Array.At(j);
            CUsek* t = s ? v->Dej_UsekTV(s->Cislo) : nullptr;
            if (!t) continue;
            const CSpotrebic* sp = s->Spotrebic;
            bool odebrat;
            if (!sp)
                odebrat = v->JeKoncovyUsek(s) || (!t->Spotrebic && t->Nasledujici.Count == 0);
            else if (sp->Druh == CSpotrebic::Vytok)
                odebrat = !sp->Vyrobek || !sp->Vyrobek->Smesovaci;
            else if (sp->Druh == CSpotrebic::Podvetev && sp->Vetev && sp->Vetev->Dej_PrvniUsekSV())
            {
                CVetev* pod = sp->Vetev;
                const bool tv = pod->Dej_UsekTV(pod->Dej_PrvniUsekSV()->Cislo) != nullptr;
                odebrat = !tv || v->Dej_UsekOhrivace();
            }
            else
                odebrat = !t->Spotrebic && t->Nasledujici.Count == 0;
            if (!odebrat) continue;
            VyjmiZeSeznamu(v->UsekyTV, t);
            v->Propoj(2);
            s->MaTV = 0;
        }
    });
    for (int i = 0; i < SeznamVetvi.Count; i++)
        if (SeznamVetvi.Array.At(i)) SeznamVetvi.Array.At(i)->Propoj(6);
    Zmeneno = NeplatneVysledky = NeplatneVysledkyCV = 1;
}

void CUloha::NastavOdbockuCV(CUsek* S, int hodnota)
{
    CALL_STACK_MESSAGE("CUloha::NastavOdbockuCV(%d)", hodnota);
    if (!S || !S->Vetev) return;
    for (int i = 0; i < SeznamVetvi.Count; i++)
    {
        CVetev* v = SeznamVetvi.Array.At(i);
        if (!v || Nesymetricka(v)) continue;
        for (int j = v->UsekyCV.Count - 1; j > 0; j--)
        {
            CUsek* c = v->UsekyCV.Array.At(j);
            for (int k = 0; c && k < j; k++)
                if (v->UsekyCV.Array.At(k) && v->UsekyCV.Array.At(k)->Cislo == c->Cislo)
                {
                    v->OdeberUsek(c);
                    break;
                }
        }
    }
    CVetev* vetev = S->Vetev;
    for (int j = 0; j < vetev->UsekySV.Count; j++)
        if (CUsek* s = vetev->UsekySV.Array.At(j))
        {
            s->Rezerva2 = 0;
            if (CUsek* t = vetev->Dej_UsekTV(s->Cislo)) t->Priznaky &= ~CUsek::OdbockaCV;
        }
    for (int j = 0; j < vetev->UsekySV.Count; j++)
        if (CUsek* s = vetev->UsekySV.Array.At(j))
            if (!vetev->Dej_UsekTV(s->Cislo))
                if (CUsek* c = vetev->Dej_UsekCV(s->Cislo)) vetev->OdeberUsek(c);
    S->Rezerva2 = hodnota;
    if (hodnota)
    {
        vetev->Propoj(6);
        ProjdiKeZdroji(S, [](CUsek* u) {
            CVetev* v = u->Vetev;
            if (!v || v->Dej_UsekCV(u->Cislo)) return;
            const CUsek* t = v->Dej_UsekTV(u->Cislo);
            if (!t) return;
            CUsek* c = new (std::nothrow) CUsek;
            if (!c) return;
            c->Priznaky = CUsek::CV;
            c->Cislo = t->Cislo;
            c->CisloPredchoziho = t->CisloPredchoziho;
            c->Vetev = v;
            c->KatTrubka = t->KatTrubka;
            c->KatIzolace = t->KatIzolace;
            c->Trubka = t->Trubka;
            c->RadekTrubky = t->RadekTrubky;
            c->DN = t->DN;
            c->Izolace = t->Izolace;
            c->ModelIzolace = t->ModelIzolace;
            c->RadekIzolace = t->RadekIzolace;
            c->IdModeluIzolace = t->IdModeluIzolace;
            c->IdRadkuIzolace = t->IdRadkuIzolace;
            c->L = t->L;
            if (v->UsekyCV.Array.Add(c) < 0) delete c;
        });
        for (int i = 0; i < SeznamVetvi.Count; i++)
            if (SeznamVetvi.Array.At(i)) SeznamVetvi.Array.At(i)->Propoj(6);
    }
    UrciUrovne();
    ProVetvePodleUrovni(*this, [](CVetev* v) {
        if (Nesymetricka(v)) return;
        for (int j = 0; j < v->UsekySV.Count; j++)
        {
            CUsek* s = v->UsekySV.Array.At(j);
            CUsek* c = s && !s->Rezerva2 ? v->Dej_UsekCV(s->Cislo) : nullptr;
            if (!c) continue;
            bool odebrat;
            if (CVetev* pod = Podvetev(s))
            {
                CUsek* prvni = pod->Dej_PrvniUsekSV();
                odebrat = (prvni && !pod->Dej_UsekCV(prvni->Cislo)) || pod->Dej_UsekOhrivace();
            }
            else
                odebrat = c->PartnerTV && !c->PartnerTV->Spotrebic && c->Nasledujici.Count == 0;
            if (!odebrat) continue;
            VyjmiZeSeznamu(v->UsekyCV, c);
            v->Propoj(4);
            s->Rezerva2 = 0;
        }
    });
    for (int i = 0; i < SeznamVetvi.Count; i++)
        if (SeznamVetvi.Array.At(i)) SeznamVetvi.Array.At(i)->Propoj(6);
    Zmeneno = NeplatneVysledky = NeplatneVysledkyCV = 1;
}
