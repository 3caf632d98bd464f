// Links between the sections of a branch: the pointers rebuilt from the stored numbers, the
// renumbering from the foot outwards, and the fix-ups after reading older branches.
#include "vetev.h"

#include <unordered_map>
#include <vector>

#include <math.h>

#include "CallStack.h"
#include "afxseams.h"
#include "commdef.h"
#include "trace.h"

void CVetev::PropojUseky()
{
    Stav &= ~(unsigned)StavPrazdna;
    if (UsekyT.Count == 0 && UsekyC.Count == 0) Stav |= StavPrazdna;
    auto propoj = [this](TIdPtrArray<CUsek>& strana, TIdPtrArray<CUsek>& druha, bool cirkulace) {
        for (int i = 0; i < strana.Count; i++)
        {
            CUsek* u = strana.Array.At(i);
            if (!u) continue;
            u->Propojeny = nullptr;
            u->Predchozi = nullptr;
            u->Nasledujici.DetachAll();
            u->Vetev = this;
            if (Typ == 1 || Typ == 2)
            {
                CUsek* nalezeny = nullptr;
                if (u->CisloPropojeny > 0)
                    for (int j = 0; j < druha.Count && !nalezeny; j++)
                        if (druha.Array.At(j) && druha.Array.At(j)->Cislo == u->CisloPropojeny) nalezeny = druha.Array.At(j);
                u->Propojeny = nalezeny;
                if (!nalezeny) u->CisloPropojeny = 0;
            }
            else if (Typ == 0 || Typ == 4 || Typ == 5 || (Typ == 3 && !cirkulace))
                // A position the other list lacks leaves the section without partner.
                u->Partner = i < druha.Count ? druha.Array.At(i) : nullptr;
        }
        // Previous and following sections by number, through two indexes of the side (the
        // last section of a number is the previous one; the following keep the list order),
        // so that a side of many sections is linked in one pass.
        std::unordered_map<int, CUsek*> podleCisla;
        std::unordered_map<int, std::vector<CUsek*>> podlePredchoziho;
        for (int j = 0; j < strana.Count; j++)
        {
            CUsek* s = strana.Array.At(j);
            if (!s) continue;
            podleCisla[s->Cislo] = s;
            podlePredchoziho[s->CisloPredchozi].push_back(s);
        }
        for (int i = 0; i < strana.Count; i++)
        {
            CUsek* u = strana.Array.At(i);
            if (!u) continue;
            if (u->CisloPredchozi != u->Cislo)
            {
                auto p = podleCisla.find(u->CisloPredchozi);
                if (p != podleCisla.end()) u->Predchozi = p->second;
            }
            auto n = podlePredchoziho.find(u->Cislo);
            if (n == podlePredchoziho.end()) continue;
            for (CUsek* s : n->second)
                if (s->Cislo != u->Cislo) u->Nasledujici.Add(s);
        }
    };
    propoj(UsekyT, UsekyC, false);
    propoj(UsekyC, UsekyT, true);
    Pata.Vetev = this;
    Pata.NastavVlastnikaPrvku();
}

void CVetev::AktualizujPredchoziUseky(CUsek* usek)
{
    if (!usek) return;
    TIdPtrArray<CUsek>& strana = usek->JeCirkulacni() ? UsekyC : UsekyT;
    for (int i = 0; i < strana.Count; i++)
    {
        CUsek* u = strana.Array.At(i);
        if (u && u->Predchozi == usek) u->CisloPredchozi = usek->Cislo;
    }
}

void CVetev::PrecislujVetev()
{
    CALL_STACK_MESSAGE("CVetev::PrecislujVetev()");
    if (UsekyT.Count == 0) return;
    PropojUseky();
    // Marks the start sections of a side (those without a previous section) and answers the
    // last of them and their count.
    auto zacatky = [](TIdPtrArray<CUsek>& strana, int& pocet) {
        CUsek* posledni = nullptr;
        pocet = 0;
        for (int i = 0; i < strana.Count; i++)
        {
            CUsek* u = strana.Array.At(i);
            if (!u) continue;
            u->Zvyrazneni = u->Predchozi ? 0 : 1;
            if (!u->Predchozi)
            {
                pocet++;
                posledni = u;
            }
        }
        return posledni;
    };
    const struct
    {
        TIdPtrArray<CUsek>* strana;
        const char* viceKoncu;
        const char* chyba;
        const char* cyklus;
    } strany[] = {
        { &UsekyT, "Sekce přívodů má více konců.\nKoncové úseky jsou zobrazeny tučně.",
          " PrecislujVetev - chyba  v seznamu P úseků",
          "Sekce přívodů obsahuje úseky zapojené do kruhu.\nÚseky kruhu jsou zobrazeny tučně." },
        { &UsekyC, "Sekce zpáteček má více konců.\nKoncové úseky jsou zobrazeny tučně.",
          " PrecislujVetev - chyba v seznamu Z úseků",
          "Sekce zpáteček obsahuje úseky zapojené do kruhu.\nÚseky kruhu jsou zobrazeny tučně." },
    };
    for (const auto& s : strany)
    {
        int pocet = 0;
        CUsek* zacatek = zacatky(*s.strana, pocet);
        // Numbers that lead back to themselves would keep every walk of the tree going round;
        // such a side is shown to the user and left as it is.
        if (OznacCyklus(s.strana == &UsekyC))
        {
            AfxMessageBox(s.cyklus, MB_OK);
            return;
        }
        if (pocet == 0)
        {
            TRACE_ERROR(" PrecislujVetev - tohle by nemelo nastat");
            return;
        }
        if (pocet > 1)
        {
            AfxMessageBox(s.viceKoncu, MB_OK);
            return;
        }
        zacatek->Zvyrazneni = 0;
        if (zacatek->Precisluj(s.strana->Count) != 0) TRACE_ERROR(s.chyba);
    }
    PropojUseky();
}

void CVetev::UpravPoNacteni()
{
    for (int i = 0; i < UsekyT.Count; i++)
    {
        CUsek* u = UsekyT.Array.At(i);
        if (!u) continue;
        u->TKus = u->Spotrebic ? 1 : 0;
        u->Priznaky &= ~(unsigned)CUsek::StaraVerze;
        u->UpravOznaceniTkusu();
    }
    for (int i = 0; i < UsekyC.Count; i++)
    {
        CUsek* u = UsekyC.Array.At(i);
        if (!u) continue;
        u->TKus = (u->Partner && u->Partner->Spotrebic) || (u->Propojeny && u->Propojeny->Spotrebic) ? 1 : 0;
        u->Priznaky &= ~(unsigned)CUsek::StaraVerze;
        u->UpravOznaceniTkusu();
    }
}

void CVetev::OznacOdlisneUseky()
{
    if (Typ != 0 && Typ != 3 && Typ != 4 && Typ != 5) return;
    for (int i = 0; i < UsekyT.Count; i++)
    {
        CUsek* u = UsekyT.Array.At(i);
        if (u && u->Partner && !u->ShodaSPartnerem()) u->Priznaky |= CUsek::EditovatCirkulaci;
    }
}

void CVetev::ZmenCisloPredchozihoUseku(int stare, int nove)
{
    for (int i = 0; i < UsekyT.Count; i++)
        if (UsekyT.Array.At(i) && UsekyT.Array.At(i)->CisloPredchozi == stare) UsekyT.Array.At(i)->CisloPredchozi = nove;
    if (Typ != 0) return;
    for (int i = 0; i < UsekyC.Count; i++)
        if (UsekyC.Array.At(i) && UsekyC.Array.At(i)->CisloPredchozi == stare) UsekyC.Array.At(i)->CisloPredchozi = nove;
}

void CVetev::NulujZvyrazneni()
{
    for (TIdPtrArray<CUsek>* strana : { &UsekyT, &UsekyC })
        for (int i = 0; i < strana->Count; i++)
        {
            CUsek* u = strana->Array.At(i);
            if (!u) continue;
            u->Zvyrazneni = 0;
            u->BarvaTextu = u->BarvaPozadi = -1;
        }
}

int CVetev::OznacCyklus(int cirkulacni)
{
    CALL_STACK_MESSAGE("CVetev::OznacCyklus(%d)", cirkulacni);
    TIdPtrArray<CUsek>& strana = cirkulacni ? UsekyC : UsekyT;
    const int n = strana.Count;
    if (n == 0) return 0;
    // Depth-first walk over the following sections with three colours (0 unvisited, 1 on the
    // current path, 2 done); an edge back to the current path closes a loop. The walk keeps
    // its own stack, so a long run cannot exhaust the program's stack.
    auto pozice = [&strana, n](const CUsek* u) {
        for (int i = 0; i < n; i++)
            if (strana.Array.At(i) == u) return i;
        return -1;
    };
    int* barva = new int[n];
    int* zasobnik = new int[n];
    int* dalsi = new int[n];
    for (int i = 0; i < n; i++) barva[i] = 0;
    int cyklusOd = -1, cyklusDo = -1, hloubka = 0;
    for (int start = 0; start < n && cyklusOd < 0; start++)
    {
        if (barva[start] != 0 || !strana.Array.At(start)) continue;
        zasobnik[0] = start;
        dalsi[0] = 0;
        barva[start] = 1;
        hloubka = 1;
        while (hloubka > 0 && cyklusOd < 0)
        {
            const int i = zasobnik[hloubka - 1];
            const CUsek* u = strana.Array.At(i);
            if (dalsi[hloubka - 1] >= u->Nasledujici.Count)
            {
                barva[i] = 2;
                hloubka--;
                continue;
            }
            const int j = pozice(u->Nasledujici.At(dalsi[hloubka - 1]++));
            if (j < 0 || barva[j] == 2) continue;
            if (barva[j] == 1)
            {
                cyklusOd = j;
                cyklusDo = hloubka - 1;
                break;
            }
            barva[j] = 1;
            zasobnik[hloubka] = j;
            dalsi[hloubka] = 0;
            hloubka++;
        }
    }
    if (cyklusOd >= 0)
    {
        for (int i = 0; i < n; i++)
            if (strana.Array.At(i)) strana.Array.At(i)->Zvyrazneni = 0;
        // The loop is the part of the current path from the section met again to its end.
        int k = cyklusDo;
        while (k >= 0 && zasobnik[k] != cyklusOd) k--;
        for (int m = k < 0 ? 0 : k; m <= cyklusDo; m++) strana.Array.At(zasobnik[m])->Zvyrazneni = 1;
        TRACE_ERROR("Cislovani useku vetve " << Cislo << " se uzavira do kruhu");
    }
    delete[] barva;
    delete[] zasobnik;
    delete[] dalsi;
    return cyklusOd >= 0 ? 1 : 0;
}

namespace {

CUsek* PrvniUsekStrany(CVetev& v, TIdPtrArray<CUsek>& strana)
{
    v.Stav &= ~(unsigned)CVetev::StavViceZacatku;
    if (strana.Count == 0) return nullptr;
    v.PropojUseky();
    CUsek* prvni = nullptr;
    int pocet = 0;
    for (int i = 0; i < strana.Count; i++)
    {
        CUsek* u = strana.Array.At(i);
        if (!u || u->Predchozi) continue;
        prvni = u;
        pocet++;
    }
    if (pocet == 1) return prvni;
    v.Stav |= CVetev::StavViceZacatku;
    return nullptr;
}

}  // namespace

CUsek* CVetev::Dej_PrvniUsek()
{
    return PrvniUsekStrany(*this, UsekyT);
}

CUsek* CVetev::Dej_PrvniUsekZpatecky()
{
    return PrvniUsekStrany(*this, UsekyC);
}

double CVetev::Dej_tw1vyp()
{
    const CUsek* prvni = Dej_PrvniUsek();
    if (!prvni || isnan(prvni->tVstup) || IsNoValue(prvni->tVstup)) return NoValue;
    return prvni->tVstup;
}
