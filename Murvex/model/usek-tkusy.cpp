// T-pieces and crosses of the section tree: what fitting joins a section to its followers,
// the automatic junction coefficients that stand for it, and the user's T marks kept in line
// with the tree.
#include "Usek.h"

#include <stdio.h>

#include "CallStack.h"
#include "Spotrebic.h"
#include "afxstr.h"
#include "trace.h"
#include "vetev.h"

namespace {

bool ZnackaZacatku(int tkus)
{
    return tkus == 1 || tkus == 3;
}

bool ZnackaKonce(int tkus)
{
    return tkus == 2 || tkus == 3;
}

void PridejKoeficient(CUsek* u, int druh)
{
    if (!u) return;
    COdporZ* o = new COdporZ(druh);
    if (u->Odpory.Array.Add(o) < 0) delete o;
}

void UrciTkusyPodstromu(CUsek* s, int hloubka);

}  // namespace

void CUsek::UpravOznaceniTkusu()
{
    const int n = Nasledujici.Count;
    if (n != 2 && n != 3)
    {
        for (int i = 0; i < n; i++)
        {
            CUsek* c = Nasledujici.At(i);
            if (c->TKus == 1) c->TKus = 0;
            else if (c->TKus == 3) c->TKus = 2;
        }
        if (TKus == 2) TKus = 0;
        else if (TKus == 3) TKus = 1;
        return;
    }
    if (n == 2)
    {
        CUsek* c0 = Nasledujici.At(0);
        CUsek* c1 = Nasledujici.At(1);
        if (ZnackaKonce(TKus))
            c0->TKus = c1->TKus = 0;
        else if (c0->TKus == 1 && c1->TKus == 1)
            c0->TKus = 0;
    }
}

void CUsek::UrciTkusy()
{
    CALL_STACK_MESSAGE("CUsek::UrciTkusy()");
    UrciTkusyPodstromu(this, 0);
}

namespace {

void UrciTkusyPodstromu(CUsek* s, int hloubka)
{
    if (hloubka > s->Dej_MezHloubky())
    {
        TRACE_ERROR("UrciTkusy - useky vetve tvori kruh");
        return;
    }
    const bool cirkulace = s->JeCirkulacni();
    const int n = s->Nasledujici.Count;
    const int cisloVetve = s->Vetev ? s->Vetev->Cislo : 0;
    if (cirkulace && n == 0)
    {
        const CUsek* p = s->Partner ? s->Partner : s->Propojeny;
        if (p && p->Spotrebic && p->Spotrebic->Druh != CSpotrebic::PripojenaVetev)
        {
            s->TKus = 2;
            PridejKoeficient(s, 7);
            s->Priznaky |= CUsek::TKusNaZacatku;
            s->KodTKusu = 12;
            return;
        }
        if (s->TKus == 2) s->TKus = 0;
    }
    if (n == 2)
    {
        CUsek* c0 = s->Nasledujici.At(0);
        CUsek* c1 = s->Nasledujici.At(1);
        if (ZnackaKonce(s->TKus))
        {
            s->Priznaky |= CUsek::TKusProtiproud;
            PridejKoeficient(c0, cirkulace ? 6 : 5);
            PridejKoeficient(c1, cirkulace ? 6 : 5);
            c0->KodTKusu = cirkulace ? 32 : 22;
            c1->KodTKusu = cirkulace ? 33 : 23;
        }
        else if (ZnackaZacatku(c0->TKus) != ZnackaZacatku(c1->TKus))
        {
            CUsek* odbocka = ZnackaZacatku(c0->TKus) ? c0 : c1;
            CUsek* prubezny = odbocka == c0 ? c1 : c0;
            PridejKoeficient(prubezny, cirkulace ? 2 : 1);
            PridejKoeficient(odbocka, cirkulace ? 4 : 3);
            odbocka->Priznaky |= CUsek::TKusNaZacatku;
            odbocka->KodTKusu = cirkulace ? 42 : 12;
            prubezny->KodTKusu = cirkulace ? 43 : 13;
        }
        else
        {
            CString zprava;
            zprava.Format("Chybně zadané uložení úseků. T-kus nelze určit. Větev=%d; úseky=%d, %d, %d", cisloVetve,
                          s->Cislo, c0->Cislo, c1->Cislo);
            TRACE_INFO((const char*)zprava);
            s->Priznaky |= CUsek::TKusNeurcen;
        }
    }
    else if (n == 3)
    {
        int oznacene = 0;
        for (int i = 0; i < 3; i++)
            if (ZnackaZacatku(s->Nasledujici.At(i)->TKus)) oznacene++;
        if (oznacene != 2)
        {
            CString zprava;
            zprava.Format("Nejsou označeny odbočky.\nKříž nelze určit. Větev=%d; úseky=%d, %d, %d, %d", cisloVetve,
                          s->Cislo, s->Nasledujici.At(0)->Cislo, s->Nasledujici.At(1)->Cislo,
                          s->Nasledujici.At(2)->Cislo);
            TRACE_INFO((const char*)zprava);
            s->Priznaky |= CUsek::TKusNeurcen;
        }
        else
        {
            s->Priznaky |= CUsek::KrizNaKonci;
            if (!cirkulace)
            {
                s->KodTKusu = 1;
                PridejKoeficient(s, 1);
                for (int i = 0; i < 3; i++)
                    if (ZnackaZacatku(s->Nasledujici.At(i)->TKus)) PridejKoeficient(s->Nasledujici.At(i), 3);
            }
            else
            {
                s->KodTKusu = 2;
                for (int i = 0; i < 3; i++)
                    if (!ZnackaZacatku(s->Nasledujici.At(i)->TKus)) PridejKoeficient(s->Nasledujici.At(i), 4);
            }
        }
    }
    for (int i = 0; i < n; i++) UrciTkusyPodstromu(s->Nasledujici.At(i), hloubka + 1);
}

}  // namespace
