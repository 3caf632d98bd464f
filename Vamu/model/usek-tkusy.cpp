// T-pieces and crosses at the ends of sections: the junction items the losses are computed
// from, the consistency of the junction outlet positions, and the port sizes of a junction.
#include "Usek.h"

#include "CallStack.h"
#include "KUTrubky.h"
#include "Vetev.h"
#include "trace.h"

namespace {

bool JeOdbocka(const CUsek* u)
{
    return u->PoziceOdbocky == 1 || u->PoziceOdbocky == 3;
}

void Pridej(CUsek* u, int druh)
{
    u->Odpory.Array.Add(new COdporZ(druh));
}

// A guard against a broken tree that leads back to itself.
const int MaxHloubka = 100000;

}  // namespace

CUsek* CUsek::Dej_TVOdbockyCV() const
{
    if (!JeCV() || Nasledujici.Count != 0) return nullptr;
    CUsek* r = Vetev && (Vetev->Stav & CVetev::SitiShodne) ? Vetev->Dej_UsekTV(Cislo) : PartnerTV;
    return r && (r->Priznaky & OdbockaCV) ? r : nullptr;
}

void CUsek::UrciTkusy()
{
    UrciTkusy(MaxHloubka);
}

void CUsek::UrciTkusy(int hloubka)
{
    CALL_STACK_MESSAGE("CUsek::UrciTkusy()");
    if (hloubka <= 0) return;
    const int cisloVetve = Vetev ? Vetev->Cislo : 0;
    if (JeCV() && Nasledujici.Count == 0)
    {
        if (CUsek* r = Dej_TVOdbockyCV())
        {
            PoziceOdbocky = 1;
            if (r->Odpory.Count == 0)
            {
                Pridej(r, 1);
                r->SchemaTKusu = 11;
            }
            Pridej(this, 7);
            Priznaky |= TKus;
            SchemaTKusu = 12;
        }
        return;
    }
    if (Nasledujici.Count == 2)
    {
        CUsek* F0 = Nasledujici.At(0);
        CUsek* F1 = Nasledujici.At(1);
        if (PoziceOdbocky == 2 || PoziceOdbocky == 3)
        {
            Priznaky |= TKusDveOdbocky;
            const int druh = JeCV() ? 6 : 5;
            Pridej(F0, druh);
            Pridej(F1, druh);
            F0->SchemaTKusu = JeCV() ? 32 : 22;
            F1->SchemaTKusu = JeCV() ? 33 : 23;
        }
        else if (JeOdbocka(F0) != JeOdbocka(F1))
        {
            CUsek* odb = JeOdbocka(F0) ? F0 : F1;
            CUsek* prima = odb == F0 ? F1 : F0;
            odb->Priznaky |= TKus;
            if (JeCV())
            {
                Pridej(odb, 4);
                Pridej(prima, 2);
                odb->SchemaTKusu = 42;
                prima->SchemaTKusu = 43;
            }
            else
            {
                Pridej(prima, 1);
                Pridej(odb, 3);
                odb->SchemaTKusu = 12;
                prima->SchemaTKusu = 13;
            }
        }
        else
        {
            TRACE_ERROR("Chybně zadané uložení úseků. T-kus nelze určit. Větev=" << cisloVetve << "; úseky=" << Cislo
                                                                            << ", " << F0->Cislo << ", " << F1->Cislo);
            Priznaky |= TKusNeurcen;
        }
    }
    else if (Nasledujici.Count == 3)
    {
        int j = 0;
        for (int i = 0; i < 3; i++)
            if (JeOdbocka(Nasledujici.At(i))) j++;
        if (j == 2)
        {
            Priznaky |= Kriz;
            if (JeCV())
            {
                SchemaTKusu = 2;
                for (int i = 0; i < 3; i++)
                    if (!JeOdbocka(Nasledujici.At(i))) Pridej(Nasledujici.At(i), 4);
            }
            else
            {
                SchemaTKusu = 1;
                Pridej(this, 1);
                for (int i = 0; i < 3; i++)
                    if (JeOdbocka(Nasledujici.At(i))) Pridej(Nasledujici.At(i), 3);
            }
        }
        else
        {
            TRACE_ERROR("Nejsou označeny odbočky.\nKříž nelze určit. Větev="
                        << cisloVetve << "; úseky=" << Cislo << ", " << Nasledujici.At(0)->Cislo << ", "
                        << Nasledujici.At(1)->Cislo << ", " << Nasledujici.At(2)->Cislo);
            Priznaky |= TKusNeurcen;
        }
    }
    for (int i = 0; i < Nasledujici.Count; i++)
        if (Nasledujici.At(i) && Nasledujici.At(i) != this) Nasledujici.At(i)->UrciTkusy(hloubka - 1);
}

void CUsek::UpravPoziceTkusu()
{
    const int n = Nasledujici.Count;
    if (n < 2 || n > 3)
    {
        for (int i = 0; i < n; i++)
        {
            CUsek* f = Nasledujici.At(i);
            if (f->PoziceOdbocky == 1)
                f->PoziceOdbocky = 0;
            else if (f->PoziceOdbocky == 3)
                f->PoziceOdbocky = 2;
        }
        if (PoziceOdbocky == 2)
            PoziceOdbocky = 0;
        else if (PoziceOdbocky == 3)
            PoziceOdbocky = 1;
    }
    else if (n == 2)
    {
        if (PoziceOdbocky == 2 || PoziceOdbocky == 3)
            Nasledujici.At(0)->PoziceOdbocky = Nasledujici.At(1)->PoziceOdbocky = 0;
        else if (Nasledujici.At(0)->PoziceOdbocky == 1 && Nasledujici.At(1)->PoziceOdbocky == 1)
            Nasledujici.At(0)->PoziceOdbocky = 0;
    }
}

// The sections of the ports of a junction in the order of the proposal; false when the mark
// or the network does not describe one.
bool CUsek::UsekyTkusu(int znacka, const CUsek* useky[4]) const
{
    for (int i = 0; i < 4; i++) useky[i] = nullptr;
    if (const CUsek* r = Dej_TVOdbockyCV())
    {
        useky[0] = r;
        useky[1] = this;
        useky[2] = r;
        return true;
    }
    if (znacka == TKus)
    {
        if (!Predchozi) return false;
        useky[0] = Predchozi;
        useky[1] = this;
        const TIndirectArray<CUsek>& f = Predchozi->Nasledujici;
        if (f.Count > 0) useky[2] = f.Count >= 2 && f.At(0) == this ? f.At(1) : f.At(0);
        return true;
    }
    if (znacka == TKusDveOdbocky)
    {
        if (Nasledujici.Count < 2) return false;
        useky[0] = Nasledujici.At(0);
        useky[1] = this;
        useky[2] = Nasledujici.At(1);
        return true;
    }
    if (znacka == Kriz && Nasledujici.Count == 3)
    {
        useky[0] = this;
        for (int i = 0; i < 3; i++)
        {
            const CUsek* f = Nasledujici.At(i);
            if (!JeOdbocka(f))
            {
                if (!useky[2]) useky[2] = f;
            }
            else if (!useky[1])
                useky[1] = f;
            else if (!useky[3])
                useky[3] = f;
        }
        return true;
    }
    return false;
}

void CUsek::Dej_DNTkusu(int znacka, int* dn) const
{
    const CUsek* useky[4];
    if (!dn || !UsekyTkusu(znacka, useky)) return;
    const bool kriz = znacka == Kriz && !Dej_TVOdbockyCV();
    for (int i = 0; i < 4; i++)
        if (useky[i] && (i < 3 || kriz)) dn[i] = useky[i]->DN;
    // The wider run first: the main port, or the first of the two branch-offs of a cross.
    const int a = kriz ? 1 : 0, b = kriz ? 3 : 2;
    if (!Dej_TVOdbockyCV() && dn[a] < dn[b])
    {
        const int x = dn[a];
        dn[a] = dn[b];
        dn[b] = x;
    }
}

int CUsek::Dej_TkusTrubky(int znacka, CDNTrubky* radky[4]) const
{
    const CUsek* useky[4];
    if (!radky || !UsekyTkusu(znacka, useky)) return 1;
    for (int i = 0; i < 4; i++)
        if (useky[i] && !useky[i]->RadekTrubky) return 0;
    const bool kriz = znacka == Kriz && !Dej_TVOdbockyCV();
    for (int i = 0; i < 4; i++)
        if (useky[i] && (i < 3 || kriz)) radky[i] = useky[i]->RadekTrubky;
    const int a = kriz ? 1 : 0, b = kriz ? 3 : 2;
    if (!Dej_TVOdbockyCV() && radky[a] && radky[b] && radky[a]->DN < radky[b]->DN)
    {
        CDNTrubky* x = radky[a];
        radky[a] = radky[b];
        radky[b] = x;
    }
    return 1;
}
