// The working list of special fittings that the fittings page edits: the T-pieces, crosses
// and elbows the network has now, with the fitting rows the user chose before for equal
// entries, and the entries the network cannot give (reducers, couplings, kept entries).
#include "CallStack.h"
#include "PasivniPrvek.h"
#include "Uloha.h"
#include "str.h"

void CUloha::PripravTvarovkySpec()
{
    CALL_STACK_MESSAGE("CUloha::PripravTvarovkySpec()");
    TvarovkySpecPracovni.DeleteAll();

    {
        TIndirectArray<SouhrnTvarovek> tkusy(16, 16, 1);
        for (int i = 0; i < Vetve.Array.Count; i++)
            if (CVetev* v = Vetve.Array.At(i))
                v->SectiTvarovky(tkusy);
        for (int i = 0; i < tkusy.Count; i++) {
            const SouhrnTvarovek* s = tkusy.At(i);
            if (!s)
                continue;
            Tkus t;
            for (int k = 0; k < 4; k++)
                t.Trubky[k] = s->Rozmery[k];
            t.Pocet = s->Pocet;
            CTvarovkaSpec* n = new CTvarovkaSpec;
            n->NastavZTKusu(t);
            if (TvarovkySpecPracovni.Add(n) < 0)
                delete n;
        }
        tkusy.DeleteAll();
    }

    // Elbows grouped by kind over the whole network: 21, then 22, then 23.
    {
        TIndirectArray<SouhrnOdporu> kolena(16, 16, 1);
        for (int druh = 21; druh <= 23; druh++)
            for (int i = 0; i < Vetve.Array.Count; i++)
                if (CVetev* v = Vetve.Array.At(i))
                    v->SectiOdpory(druh, kolena, 0);
        for (int i = 0; i < kolena.Count; i++) {
            const SouhrnOdporu* s = kolena.At(i);
            if (!s)
                continue;
            Koleno k;
            k.Trubka = s->dnTrubky;
            k.Druh = s->Druh;
            StrCpyN(k.Provedeni, s->Nazev, sizeof k.Provedeni);
            k.Pocet = s->Pocet;
            CTvarovkaSpec* n = new CTvarovkaSpec;
            n->NastavZKolena(k);
            if (TvarovkySpecPracovni.Add(n) < 0)
                delete n;
        }
        kolena.DeleteAll();
    }

    // Earlier choices of equal fittings carry over; reducers and couplings are never a source.
    for (int i = 0; i < TvarovkySpecPracovni.Count; i++) {
        CTvarovkaSpec* n = TvarovkySpecPracovni.At(i);
        for (int j = 0; n && j < TvarovkySpec.Array.Count; j++) {
            const CTvarovkaSpec* e = TvarovkySpec.Array.At(j);
            if (e && !e->MaStejnouTrubku() && !e->JeRedukce() && e->Radek && *n == *e)
                n->NastavSpecifikaci(*e->Radek);
        }
    }

    for (int j = 0; j < TvarovkySpec.Array.Count; j++) {
        const CTvarovkaSpec* e = TvarovkySpec.Array.At(j);
        if (!e || !((e->Priznaky & 0x4) || e->MaStejnouTrubku() || e->JeRedukce()))
            continue;
        CTvarovkaSpec* kopie = new CTvarovkaSpec(*e);
        if (TvarovkySpecPracovni.Add(kopie) < 0)
            delete kopie;
    }
}
