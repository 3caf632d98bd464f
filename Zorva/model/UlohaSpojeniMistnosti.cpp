// Re-joining a room split into lettered parts ("12a", "12b", ...): the parts' heated areas
// go back into the room under new names and the parts disappear.
#include "Uloha.h"

#include <stdio.h>

#include "CallStack.h"
#include "Plocha.h"
#include "Smycka.h"
#include "str.h"

void CUloha::SpojRozdeleneMistnosti(CMistnost* mistnost)
{
    CALL_STACK_MESSAGE("CUloha::SpojRozdeleneMistnosti()");
    if (!mistnost)
        return;
    char oznaceni[16];
    StrCpyN(oznaceni, mistnost->DejOznaceni(), sizeof oznaceni);
    const int cisloSkupiny = mistnost->ProvozniSkupina ? mistnost->ProvozniSkupina->Cislo : 0;
    const char pismenoSkupiny = mistnost->ProvozniSkupina ? mistnost->ProvozniSkupina->Index : 0;

    TIndirectArray<CMistnost> casti(4, 4, 1);
    for (char pismeno = 'a'; pismeno <= 'z'; pismeno++) {
        char nazevCasti[20];
        snprintf(nazevCasti, sizeof nazevCasti, "%s%c", oznaceni, pismeno);
        if (CMistnost* cast = VyjmiMistnost(nazevCasti, cisloSkupiny, pismenoSkupiny))
            casti.Add(cast);
    }

    mistnost->Plochy.Array.DeleteAll();
    int n = 1;
    for (int c = 0; c < casti.Count; c++) {
        CMistnost* cast = casti.At(c);
        while (cast && cast->Plochy.Array.Count > 0) {
            CPlocha* plocha = cast->Plochy.Array.At(0);
            cast->Plochy.Array.Detach(0);
            if (!plocha)
                continue;
            for (int i = 0; i < plocha->Useky1.Array.Count; i++)
                if (CUsekSmy* us = plocha->Useky1.Array.At(i))
                    us->text = oznaceni;
            for (int i = 0; i < plocha->Useky0.Array.Count; i++)
                if (CUsekSmy* us = plocha->Useky0.Array.At(i))
                    us->text = oznaceni;
            char nazev[16];
            snprintf(nazev, sizeof nazev, "f%d", n);
            for (int i = 0; i < plocha->Smycky.Array.Count; i++) {
                CSmycka* smycka = plocha->Smycky.Array.At(i);
                if (!smycka)
                    continue;
                CSpotrebic* spotrebic = Dej_SpotrebicSkupiny(smycka->Dej_Oznaceni(), cisloSkupiny, pismenoSkupiny);
                if (spotrebic) {
                    char popis[64];
                    snprintf(popis, sizeof popis, "%s-%02ds/%s", oznaceni, smycka->cislo, nazev);
                    StrCpyN(spotrebic->oznaceni, popis, sizeof spotrebic->oznaceni);
                }
            }
            plocha->Nazev = nazev;
            n++;
            plocha->Mistnost = mistnost;
            if (mistnost->Plochy.Array.Add(plocha) < 0)
                delete plocha;
        }
    }
    mistnost->Flags &= ~0x10000u;
}
