// Small questions the pages ask the job and the edits that touch many branches at once.
#include "Uloha.h"

#include "CallStack.h"
#include "KUIzolace.h"
#include "KUTrubky.h"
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
