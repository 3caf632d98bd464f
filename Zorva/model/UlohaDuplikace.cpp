// Duplication of a branch with the rooms its consumers stand for: the new rooms are numbered
// by an increment (room 105 with 100 becomes 205), get new identifiers for themselves, their
// radiators, loops and loop sections, and rooms that exist already under the new numbers take
// over the data of their source rooms.
#include "Uloha.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "Plocha.h"
#include "afxseams.h"
#include "ptools.h"
#include "str.h"

namespace {

template <class F> void ProjdiMistnosti(CUloha& uloha, F funkce)
{
    for (int s = 0; s < uloha.DataTalvek.ProvozniSkupiny.Array.Count; s++)
    {
        CProvozniSkupina* skupina = uloha.DataTalvek.ProvozniSkupiny.Array.At(s);
        if (!skupina) continue;
        for (int m = 0; m < skupina->Mistnosti.Array.Count; m++)
            if (skupina->Mistnosti.Array.At(m)) funkce(skupina->Mistnosti.Array.At(m));
    }
}

template <class F> void ProjdiUsekySmycek(CMistnost* mistnost, F funkce)
{
    for (int p = 0; p < mistnost->Plochy.Array.Count; p++)
    {
        CPlocha* plocha = mistnost->Plochy.Array.At(p);
        if (!plocha) continue;
        for (int i = 0; i < plocha->Useky1.Array.Count; i++)
            if (plocha->Useky1.Array.At(i)) funkce(plocha->Useky1.Array.At(i), 1);
        for (int i = 0; i < plocha->Useky0.Array.Count; i++)
            if (plocha->Useky0.Array.At(i)) funkce(plocha->Useky0.Array.At(i), 0);
    }
}

void PridejJednou(TIndirectArray<CMistnost>& seznam, CMistnost* mistnost)
{
    if (!mistnost) return;
    for (int i = 0; i < seznam.Count; i++)
        if (seznam.At(i) == mistnost) return;
    seznam.Add(mistnost);
}

// The label of a room numbered d with the room's letter.
void Oznaceni(char* text, size_t velikost, int d, char pismeno)
{
    if (pismeno)
        snprintf(text, velikost, "%d%c", d, pismeno);
    else
        snprintf(text, velikost, "%d", d);
}

char PismenoSkupiny(CMistnost* m)
{
    return m->ProvozniSkupina ? m->ProvozniSkupina->Index : 0;
}

}  // namespace

CAbstractVetev* CUloha::DuplikujVetev(int cislo, char pismeno, int druh, CAbstractVetev* abstraktni)
{
    CALL_STACK_MESSAGE("CUloha::DuplikujVetev(%d)", cislo);
    if (!abstraktni) return nullptr;
    CVetev* zdroj = dynamic_cast<CVetev*>(Dej_Vetev(abstraktni->Dej_Cislo(), abstraktni->Dej_Index()));
    if (!zdroj) return nullptr;
    structDuplikaceVetve zaznam = {zdroj->cislo, zdroj->index, 0};
    if (AfxDoModal(IDD_DUPL_VETEV, NULL, &zaznam) != IDOK) return nullptr;
    const int znacka = (zdroj->Dej_Priznaky() & 0x10) ? 1 : 0;
    CVetev* nova = dynamic_cast<CVetev*>(NovaVetev(cislo, pismeno, druh, znacka, zdroj));
    if (!nova) return nullptr;
    DuplikujMistnostiVetve(zdroj, zaznam.Prirustek);
    nova->PosunCisel = zaznam.Prirustek;
    return nova;
}

void CUloha::DuplikujMistnostiVetve(CVetev* zdroj, int n)
{
    CALL_STACK_MESSAGE("CUloha::DuplikujMistnostiVetve(%d)", n);
    DuplikaceVetve = 1;
    if (zdroj && n != 0)
    {
        // Consumers of other branches that the copies' labels would clash with go.
        for (int i = 0; i < zdroj->PrivodniUseky.Array.Count; i++)
        {
            CUsek* usek = zdroj->PrivodniUseky.Array.At(i);
            CSpotrebic* s = usek ? usek->Spotrebic : nullptr;
            CTeleso* t = s ? s->teleso : nullptr;
            CMistnost* m = t ? t->Mistnost : nullptr;
            if (!m) continue;
            int p = 0;
            while (p < m->Telesa.Array.Count && m->Telesa.Array.At(p) != t) p++;
            const int d = n + atoi(m->Cislo);
            char oznaceni[32];
            if (m->Index)
                snprintf(oznaceni, sizeof oznaceni, "%d%c-%02d", d, m->Index, p + 1);
            else
                snprintf(oznaceni, sizeof oznaceni, "%d-%02d", d, p + 1);
            CSpotrebic* stary = Dej_Spotrebic(oznaceni, PismenoSkupiny(m));
            CUsek* drzitel = stary ? stary->usek : nullptr;
            if (drzitel && drzitel->Spotrebic == stary)
            {
                drzitel->Spotrebic = nullptr;
                delete stary;
            }
        }

        // The source rooms, each once: the rooms of the radiators, the rooms of the loops and
        // the rooms whose loop sections lead to those loops.
        TIndirectArray<CMistnost> zdrojove(16, 16, 0);
        for (int i = 0; i < zdroj->PrivodniUseky.Array.Count; i++)
        {
            CUsek* usek = zdroj->PrivodniUseky.Array.At(i);
            CSpotrebic* s = usek ? usek->Spotrebic : nullptr;
            if (!s) continue;
            if (s->teleso)
                PridejJednou(zdrojove, s->teleso->Mistnost);
            else if (s->smycka && s->smycka->plocha && s->smycka->plocha->Mistnost)
            {
                CMistnost* r = s->smycka->plocha->Mistnost;
                PridejJednou(zdrojove, r);
                ProjdiMistnosti(*this, [&](CMistnost* jina) {
                    int vede = 0;
                    ProjdiUsekySmycek(jina, [&](CUsekSmy* us, int) {
                        for (int p = 0; p < r->Plochy.Array.Count && !vede; p++)
                        {
                            CPlocha* plocha = r->Plochy.Array.At(p);
                            if (plocha && plocha->NajdiSmycku(us->IDSmycky)) vede = 1;
                        }
                    });
                    if (vede) PridejJednou(zdrojove, jina);
                });
            }
        }

        ObnovCitaceID();
        const int T = Dej_NoveIDMistnosti();

        for (int i = 0; i < zdrojove.Count; i++)
        {
            CMistnost* S = zdrojove.At(i);
            const int d = n + atoi(S->Cislo);
            char nove[32];
            Oznaceni(nove, sizeof nove, d, S->Index);
            CMistnost* cil = Dej_MistnostSkupiny(nove, PismenoSkupiny(S));
            char ulozene[sizeof S->Cislo];
            StrCpyN(ulozene, S->Cislo, sizeof ulozene);
            snprintf(S->Cislo, sizeof S->Cislo, "%d", d);
            if (cil)
            {
                int prevzit = cil->Telesa.Count == 0;
                if (!prevzit)
                {
                    char text[300];
                    snprintf(text, sizeof text,
                             "Místnost %s již existuje a obsahuje tělesa.\nChcete aby tato tělesa byla zrušena a nahrazena "
                             "kopií těles z mistnosti %s",
                             nove, ulozene);
                    prevzit = AfxMessageBox(text, MB_YESNO) == IDYES;
                }
                if (prevzit)
                {
                    // The room stays in its own group under its own identifier: the source's
                    // would leave two rooms of one identifier and a group link to a list that
                    // does not hold the room.
                    CProvozniSkupina* skupina = cil->ProvozniSkupina;
                    const int id = cil->cadID;
                    S->Flags |= MISTNOST_DUPLIKUJE_SE;
                    *cil = *S;
                    S->Flags &= ~(unsigned)MISTNOST_DUPLIKUJE_SE;
                    cil->ProvozniSkupina = skupina;
                    cil->cadID = id;
                }
            }
            else
            {
                S->Flags &= ~(unsigned)MISTNOST_DUPLIKUJE_SE;
                CMistnost* nova = new CMistnost(*S);
                if (nova)
                {
                    nova->cadID = Dej_NoveIDMistnosti();
                    char oznaceniNove[16];
                    StrCpyN(oznaceniNove, nova->DejOznaceni(), sizeof oznaceniNove);
                    ProjdiUsekySmycek(nova, [&](CUsekSmy* us, int privod) {
                        us->text = oznaceniNove;
                        us->ID = Dej_NoveIDUsekuSmycky(privod);
                        us->IDMistnosti = nova->cadID;
                    });
                    // Appended: the source still carries the new number at this moment, so
                    // the ordered insert would take the copy for the source itself.
                    CProvozniSkupina* skupina = S->ProvozniSkupina;
                    nova->ProvozniSkupina = skupina;
                    if (skupina && skupina->Mistnosti.Array.Add(nova) >= 0)
                        cil = nova;
                    else
                        delete nova;
                }
            }
            if (cil && d > 99) cil->Podlazi = d / 100;
            StrCpyN(S->Cislo, ulozene, sizeof S->Cislo);
        }

        // New identifiers of the radiators and loops of the new rooms; the loop sections of
        // the new rooms follow their loops.
        TIndirectArray<CMistnost> noveMistnosti(16, 16, 0);
        ProjdiMistnosti(*this, [&](CMistnost* m) {
            if (m->cadID >= T) noveMistnosti.Add(m);
        });
        for (int i = 0; i < noveMistnosti.Count; i++)
        {
            CMistnost* m = noveMistnosti.At(i);
            if (m->cadID <= T) continue;
            for (int t = 0; t < m->Telesa.Array.Count; t++)
                if (m->Telesa.Array.At(t)) m->Telesa.Array.At(t)->cadID = Dej_NoveIDTelesa();
            for (int p = 0; p < m->Plochy.Array.Count; p++)
            {
                CPlocha* plocha = m->Plochy.Array.At(p);
                if (!plocha) continue;
                for (int k = 0; k < plocha->Smycky.Array.Count; k++)
                {
                    CSmycka* smycka = plocha->Smycky.Array.At(k);
                    if (!smycka) continue;
                    const int stare = smycka->ID;
                    smycka->ID = Dej_NoveIDSmycky();
                    for (int j = 0; j < noveMistnosti.Count; j++)
                        ProjdiUsekySmycek(noveMistnosti.At(j), [&](CUsekSmy* us, int) {
                            if (us->IDSmycky == stare) us->IDSmycky = smycka->ID;
                        });
                }
            }
        }
        // Loop sections of the new rooms whose loop no room holds any more are dropped.
        for (int i = 0; i < noveMistnosti.Count; i++)
        {
            CMistnost* m = noveMistnosti.At(i);
            for (int p = 0; p < m->Plochy.Array.Count; p++)
            {
                CPlocha* plocha = m->Plochy.Array.At(p);
                if (!plocha) continue;
                TIdPtrArray<CUsekSmy>* seznamy[2] = {&plocha->Useky1, &plocha->Useky0};
                for (TIdPtrArray<CUsekSmy>* seznam : seznamy)
                    for (int k = seznam->Array.Count - 1; k >= 0; k--)
                    {
                        CUsekSmy* us = seznam->Array.At(k);
                        if (!us) continue;
                        int drzena = 0;
                        ProjdiMistnosti(*this, [&](CMistnost* jina) {
                            for (int q = 0; q < jina->Plochy.Array.Count && !drzena; q++)
                                if (jina->Plochy.Array.At(q) && jina->Plochy.Array.At(q)->NajdiSmycku(us->IDSmycky))
                                    drzena = 1;
                        });
                        if (!drzena) seznam->Array.Delete(k);
                    }
            }
        }
    }
    DataTalvek.ObnovUkazatele();
    if (zdroj) zdroj->PosunCisel = n;
    DuplikaceVetve = 0;
}
