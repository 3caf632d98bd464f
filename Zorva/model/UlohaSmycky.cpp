// Look-ups of floor-heating loops by their labels within the operating groups of the job's
// rooms.
#include <string.h>

#include "Plocha.h"
#include "Smycka.h"
#include "Uloha.h"
#include "str.h"

namespace {

// Calls `f(skupina, plocha, smycka)` for every loop of the groups with the letter, in order,
// until it answers true; answers that loop.
template <class F> CSmycka* ProSmyckySkupin(CDataTalvek& data, char pismenoSkupiny, F f)
{
    for (int i = 0; i < data.ProvozniSkupiny.Array.Count; i++) {
        CProvozniSkupina* skupina = data.ProvozniSkupiny.Array.At(i);
        if (!skupina || skupina->Index != pismenoSkupiny)
            continue;
        for (int j = 0; j < skupina->Mistnosti.Array.Count; j++) {
            CMistnost* m = skupina->Mistnosti.Array.At(j);
            for (int k = 0; m && k < m->Plochy.Array.Count; k++) {
                CPlocha* p = m->Plochy.Array.At(k);
                for (int l = 0; p && l < p->Smycky.Array.Count; l++) {
                    CSmycka* s = p->Smycky.Array.At(l);
                    if (s && f(skupina, p, s))
                        return s;
                }
            }
        }
    }
    return nullptr;
}

} // namespace

CSmycka* CUloha::Dej_SmyckuSkupiny(const char* oznaceni, char pismenoSkupiny)
{
    if (!oznaceni)
        return nullptr;
    return ProSmyckySkupin(DataTalvek, pismenoSkupiny, [&](CProvozniSkupina*, CPlocha*, CSmycka* s) {
        return StrICmp(s->Dej_Oznaceni(), oznaceni) == 0;
    });
}

CSmycka* CUloha::Dej_Smycku(const char* oznaceni, int cisloSkupiny, char pismenoSkupiny)
{
    if (!oznaceni)
        return nullptr;
    return ProSmyckySkupin(DataTalvek, pismenoSkupiny, [&](CProvozniSkupina* skupina, CPlocha* p, CSmycka* s) {
        if (strcmp(s->Dej_Oznaceni(), oznaceni) != 0)
            return false;
        // The group of the area's own room decides; an area not yet linked to its room
        // belongs to the group it is listed in.
        CProvozniSkupina* skupinaMistnosti =
            p->Mistnost && p->Mistnost->ProvozniSkupina ? p->Mistnost->ProvozniSkupina : skupina;
        return skupinaMistnosti->Cislo == cisloSkupiny;
    });
}
