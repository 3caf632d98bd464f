// Usage counts of the job catalogue and of a template's catalogue copy: how many fittings,
// valves and pumps the network uses, the lengths of the pipe sizes and the quantities of the
// insulation rows, recounted from scratch from the network for the catalogue pages and the
// product list of the report.
#include "Uloha.h"

#include "CallStack.h"
#include "KUCerpadla.h"
#include "KUIzolace.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "KUVytoku.h"
#include "Spotrebic.h"
#include "commdef.h"

namespace {

const double Pi = 3.141592653589793;

bool JeVentilPaty(int kod)
{
    return (kod >= 111 && kod <= 115) || (kod >= 121 && kod <= 123) || kod == 131 || kod == 132 || kod == 139 ||
           kod == 141 || kod == 142;
}

void Vynuluj(CKUZak& kuzak)
{
    for (int i = 0; i < kuzak.Ventily.Count; i++)
    {
        CKUVentilu* typ = kuzak.Ventily.Array.At(i);
        if (!typ) continue;
        typ->PriznakNastaveni = 0;
        for (int j = 0; j < typ->SeznamDN.Count; j++)
        {
            CDNVentilu* dn = typ->SeznamDN.Array.At(j);
            if (!dn) continue;
            dn->PriznakNastaveni = 0;
            for (int k = 0; k < dn->NastaveniA.Count; k++)
                if (dn->NastaveniA.Array.At(k)) dn->NastaveniA.Array.At(k)->Priznak = 0;
            for (int k = 0; k < dn->NastaveniD.Count; k++)
                if (dn->NastaveniD.Array.At(k)) dn->NastaveniD.Array.At(k)->PriznakNastaveni = 0;
            for (int k = 0; k < dn->NastaveniE.Count; k++)
                if (dn->NastaveniE.Array.At(k)) dn->NastaveniE.Array.At(k)->PriznakNastaveni = 0;
        }
    }
    for (int i = 0; i < kuzak.Trubky.Count; i++)
        if (CKUTrubky* t = kuzak.Trubky.Array.At(i))
            for (int j = 0; j < t->Prumery.Count; j++)
                if (t->Prumery.Array.At(j)) t->Prumery.Array.At(j)->Delka = 0.0;
    for (int i = 0; i < kuzak.Izolace.Count; i++)
        if (CKUIzolace* iz = kuzak.Izolace.Array.At(i))
            for (int j = 0; j < iz->Rady.Count; j++)
                if (CRadaIzolace* r = iz->Rady.Array.At(j))
                    for (int k = 0; k < r->Radky.Count; k++)
                        if (r->Radky.Array.At(k)) r->Radky.Array.At(k)->Spotreba = 0.0;
    for (int i = 0; i < kuzak.Cerpadla.Count; i++)
        if (kuzak.Cerpadla.Array.At(i)) kuzak.Cerpadla.Array.At(i)->Pocet = 0;
    for (int i = 0; i < kuzak.Vytoky.Count; i++)
        if (kuzak.Vytoky.Array.At(i)) kuzak.Vytoky.Array.At(i)->Pocet = 0;
}

// A valve of a section: the type's mark and its size; in the job, a size of kind 211 counts
// per presetting row that the valve is set to.
void SectiVentil(const CVentil* v, bool sablona)
{
    if (!v || !v->Typ) return;
    v->Typ->PriznakNastaveni = 1;
    CDNVentilu* dn = v->Typ->Dej_DN(v->DN, v->IndexDN);
    if (!dn) return;
    if (sablona || v->Typ->Kod != 211)
    {
        dn->PriznakNastaveni++;
        return;
    }
    for (int k = 0; k < dn->NastaveniA.Count; k++)
    {
        CNastA* radek = dn->NastaveniA.Array.At(k);
        if (radek && radek->Np == v->Nastaveni)
        {
            radek->Priznak++;
            dn->PriznakNastaveni++;
        }
    }
}

void SectiUsek(const CUsek* u, bool sablona)
{
    if (u->RadekTrubky) u->RadekTrubky->Delka += u->L;
    CDNIzolace* radek = u->Izolace ? u->Izolace->Dej_Radek(u->IdModeluIzolace, u->IdRadkuIzolace) : nullptr;
    if (radek)
    {
        if (u->Izolace->KatUdaje.TypID == -1 || radek->d2 > 0.0)
            radek->Spotreba += u->L;
        else if (radek->Rada && radek->Rada->JeBezPrumeru() && u->RadekTrubky)
            // Boards are bought by the area round the pipe.
            radek->Spotreba += Pi * (u->RadekTrubky->D + radek->s) / 1000.0 * u->L;
    }
    for (int i = 0; i < u->Ventily.Count; i++) SectiVentil(u->Ventily.Array.At(i), sablona);
}

// One branch into the counters of the catalogue its items point to; templates used by its
// cold-water sections count one use each.
void SectiVetev(const CVetev* v, const CKUZak& kuzak, int jenTisk, bool sablona)
{
    for (int i = 0; i < v->Pata.Prvky.Count; i++)
    {
        const CPrvekPatyVetve* p = v->Pata.Prvky.Array.At(i);
        if (!p) continue;
        if (JeVentilPaty(p->Kod) && p->Ventil)
        {
            p->Ventil->PriznakNastaveni = 1;
            if (CDNVentilu* dn = p->Ventil->Dej_DN(p->Velikost, p->Velikost2)) dn->PriznakNastaveni++;
        }
        else if (p->Kod == CPrvekPatyVetve::KodTrubky && p->Trubka)
        {
            if (CDNTrubky* radek = p->Trubka->Dej_DN(p->Velikost)) radek->Delka += p->Delka;
        }
    }
    const TIdPtrArray<CUsek>* seznamy[3] = {&v->UsekySV, &v->UsekyTV, &v->UsekyCV};
    for (int s = 0; s < 3; s++)
        for (int i = 0; i < seznamy[s]->Count; i++)
        {
            const CUsek* u = seznamy[s]->Array.At(i);
            if (!u || (jenTisk && (u->Priznaky & CUsek::NeVyrobky))) continue;
            const CSpotrebic* sp = u->Spotrebic;
            if (sp && s < 2 && sp->Druh == CSpotrebic::Vytok && sp->Vyrobek)
                // A mixing draw-off counts once, on its cold-water section.
                if (s == 0 || !sp->Vyrobek->Smesovaci) sp->Vyrobek->Pocet++;
            if (sp && s == 0 && sp->Druh == CSpotrebic::Sablona && sp->Sablona_) sp->Sablona_->Pouziti++;
            SectiUsek(u, sablona);
        }
    if (CKUCerpadla* c = dynamic_cast<CKUCerpadla*>(kuzak.Najdi(v->Pata.KatCerpadlo))) c->Pocet++;
}

}  // namespace

void CSablona::SpocitejPouziti()
{
    CALL_STACK_MESSAGE("CSablona::SpocitejPouziti()");
    Vynuluj(KUZak);
    for (int i = 0; i < Vetve.Count; i++)
        if (const CVetev* v = Vetve.Array.At(i)) SectiVetev(v, KUZak, 0, true);
}

void CUloha::SpocitejPouziti(int jenTisk)
{
    CALL_STACK_MESSAGE("CUloha::SpocitejPouziti(%d)", jenTisk);
    Vynuluj(KUZak);
    for (int i = 0; i < SeznamSablon.Count; i++)
        if (CSablona* s = SeznamSablon.Array.At(i))
        {
            s->SpocitejPouziti();
            s->Pouziti = 0;
        }
    for (int i = 0; i < SeznamVetvi.Count; i++)
    {
        const CVetev* v = SeznamVetvi.Array.At(i);
        if (v && (!jenTisk || v->DoSouctu)) SectiVetev(v, KUZak, jenTisk, false);
    }
    // Each use of a template brings its whole network into the job's totals.
    for (int i = 0; i < SeznamSablon.Count; i++)
    {
        CSablona* s = SeznamSablon.Array.At(i);
        if (!s) continue;
        s->SpocitejPouziti();
        const int n = s->Pouziti;
        for (int j = 0; j < s->KUZak.Vytoky.Count; j++)
        {
            const CKUVytoku* vt = s->KUZak.Vytoky.Array.At(j);
            if (CKUVytoku* cil = vt ? dynamic_cast<CKUVytoku*>(KUZak.Najdi(vt->KatUdaje)) : nullptr)
                cil->Pocet += n * vt->Pocet;
        }
        for (int j = 0; j < s->KUZak.Trubky.Count; j++)
        {
            const CKUTrubky* t = s->KUZak.Trubky.Array.At(j);
            CKUTrubky* cil = t ? dynamic_cast<CKUTrubky*>(KUZak.Najdi(t->KatUdaje)) : nullptr;
            if (!cil) continue;
            for (int k = 0; k < t->Prumery.Count; k++)
            {
                const CDNTrubky* r = t->Prumery.Array.At(k);
                if (!r || !(r->Delka > 0.0)) continue;
                for (int m = 0; m < cil->Prumery.Count; m++)
                    if (CDNTrubky* rc = cil->Prumery.Array.At(m))
                        if (rc->DN == r->DN)
                        {
                            rc->Delka += n * r->Delka;
                            break;
                        }
            }
        }
        for (int j = 0; j < s->KUZak.Ventily.Count; j++)
        {
            const CKUVentilu* t = s->KUZak.Ventily.Array.At(j);
            CKUVentilu* cil = t ? dynamic_cast<CKUVentilu*>(KUZak.Najdi(t->KatUdaje)) : nullptr;
            if (!cil) continue;
            for (int k = 0; k < t->SeznamDN.Count; k++)
            {
                const CDNVentilu* d = t->SeznamDN.Array.At(k);
                if (!d || d->PriznakNastaveni <= 0) continue;
                if (CDNVentilu* dc = cil->Dej_DN(d->DN, d->IndexDN)) dc->PriznakNastaveni += n * d->PriznakNastaveni;
            }
        }
        for (int j = 0; j < s->KUZak.Izolace.Count; j++)
        {
            const CKUIzolace* iz = s->KUZak.Izolace.Array.At(j);
            CKUIzolace* cil = iz ? dynamic_cast<CKUIzolace*>(KUZak.Najdi(iz->KatUdaje)) : nullptr;
            if (!cil) continue;
            for (int k = 0; k < iz->Rady.Count; k++)
            {
                const CRadaIzolace* r = iz->Rady.Array.At(k);
                if (!r) continue;
                for (int m = 0; m < r->Radky.Count; m++)
                {
                    const CDNIzolace* d = r->Radky.Array.At(m);
                    if (!d || !(d->Spotreba > 0.0)) continue;
                    if (CDNIzolace* dc = cil->Dej_Radek(r->KC, d->Cislo)) dc->Spotreba += n * d->Spotreba;
                }
            }
        }
    }
}
