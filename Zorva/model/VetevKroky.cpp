// Branch steps of the whole-job calculation that concern the whole tree around the branch:
// the apartment-station records, the pass without cooling, the pipe-output mark and what the
// tw1 search asks of a branch.
#include "Vetev.h"
#include "VetevPruchody.h"

#include <float.h>
#include <math.h>
#include <string.h>

#include <unordered_set>

#include "CallStack.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "UlohaVypocet.h"
#include "Usek.h"
#include "commdef.h"

namespace {

bool Platne(double x)
{
    return x == x && !IsNoValue(x);
}

// A damaged tree must never make a walk go round: every section is visited once at most.
const int MaxUseku = 100000;

// The supply walk without cooling: every section starts and ends at the same temperature.
void PrivodBezOchlazeni(CUsek* prvni, double t)
{
    std::unordered_set<CUsek*> hotove;
    std::vector<CUsek*> zasobnik(1, prvni);
    while (!zasobnik.empty() && (int)hotove.size() < MaxUseku)
    {
        CUsek* u = zasobnik.back();
        zasobnik.pop_back();
        if (!hotove.insert(u).second) continue;
        u->tZacatek = u->tw = u->tk = t;
        u->Qu = 0.0;
        u->NavrhIzolace();
        u->tk = u->tw = t;
        for (int i = u->Nasledujici.Count - 1; i >= 0; i--)
            if (CUsek* n = u->Nasledujici.At(i)) zasobnik.push_back(n);
    }
}

} // namespace

double SoucasnostBS(int pocet)
{
    if (pocet <= 9) return 1.0;
    return 1.0 / sqrt((double)(pocet - 1)) + 0.17;
}

void CVetev::Vypocet_BS()
{
    CALL_STACK_MESSAGE("CVetev::Vypocet_BS() V%d", cislo);
    Nuluj_UdajF();
    if ((Stav & 0x4) || ucel == 3 || ucel == 4 || ucel == 5) return;
    CUsek* p = Dej_PrvniUsek();
    if (!p || p->PrutokyTUV.empty()) return;
    for (const str_MTV_MTel& z : p->PrutokyTUV)
        UdajF += z.MTV > z.MTel ? z.MTV : z.MTel;
    if (Uloha && Uloha->Dej_Rezim() == 2) UdajF *= SoucasnostBS((int)p->PrutokyTUV.size());
}

void CVetev::Update_useku_bez_ochlazeni()
{
    CALL_STACK_MESSAGE("CVetev::Update_useku_bez_ochlazeni() V%d", cislo);
    if (CUsek* p = Dej_PrvniUsek())
        if (Platne(tw1)) PrivodBezOchlazeni(p, tw1);
    Dej_PrvniUsekZpatecky();
    ProUsekySeznamu(ZpatecniUseky, [](CUsek* u) {
        if (!Platne(u->tZacatek)) return;
        u->tw = u->tk = u->tZacatek;
        u->Qu = 0.0;
        u->NavrhIzolace();
        u->tw = u->tk = u->tZacatek;
    });
}

// The calculation's "count the pipe output into the room" is the sections' QMi mark.
void CVetev::NastavZapocitatQu(int zapnout)
{
    Nastav_ZnackuUseku(zapnout);
}

void CVetev::OchlazeniPrivoduTw1()
{
    CALL_STACK_MESSAGE("CVetev::OchlazeniPrivoduTw1() V%d", cislo);
    if (CUsek* s = Dej_PrvniUsek()) s->OchlazeniPrivod(tw1, tw1, tw1, 0);
}

double CVetev::Dej_PomerVykonu(CSpotrebic*& nejhorsi)
{
    TIndirectArray<CSpotrebic> telesa(8, 8, 0);
    Dej_TelesaVetve(telesa);
    const bool ochlazovani = Uloha && Uloha->VypocetOchlazovani;
    double nejmensi = DBL_MAX;
    for (int i = 0; i < telesa.Count; i++)
    {
        CSpotrebic* c = telesa.At(i);
        if (!c) continue;
        if (!ochlazovani && c->usek) c->usek->tZacatek = tw1;
        const int q = c->Vypocet_Qskut();
        const int qn = c->Dej_Q();
        // A radiator without a design output has no ratio to offer.
        if (q <= 0 || qn <= 0) continue;
        const double pomer = (double)q / qn;
        if (pomer < nejmensi)
        {
            nejmensi = pomer;
            nejhorsi = c;
        }
    }
    telesa.DetachAll();
    return nejmensi;
}
