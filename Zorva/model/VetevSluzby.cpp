// Small services of a branch that pages, dialogs and the calculation use: its number and
// letter handed to the emitters, the section marks, the supply temperature handed to the
// consumers and to the branches below, the level in the tree of connected branches and the
// hot-water record of an apartment-station branch handed to the sections on the way to the
// source.
#include <string.h>

#include <vector>

#include "CallStack.h"
#include "DataTalvek.h"
#include "KlimaSystem.h"
#include "Smycka.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vetev.h"
#include "VetevPruchody.h"
#include "commdef.h"
#include "str.h"

namespace {

// Marks of a section: counted into the room's QMi, highlighted.
const unsigned ZNACKA_QU_DO_QMI = 0x20000000u;
const unsigned ZNACKA_ZVYRAZNENI = 0x40000u;

bool Chlazeni()
{
    return VychoziVetve.Chlazeni != 0;
}

// A walk along sections that never gives one section the record twice: a damaged tree (a
// branch connected below itself) cannot make it run for ever, and a section reached again
// by the return walk does not count the same branch's hot water a second time.
class PredaniTUV
{
public:
    explicit PredaniTUV(const str_MTV_MTel& zaznam) : m_zaznam(zaznam) {}
    // False when the section already has the record.
    bool Predej(CUsek* u)
    {
        for (CUsek* h : m_hotove)
            if (h == u) return false;
        m_hotove.push_back(u);
        u->PridejPrutokTUV(m_zaznam);
        return true;
    }

private:
    const str_MTV_MTel& m_zaznam;
    std::vector<CUsek*> m_hotove;
};

// The return section that belongs to a supply section: its second partner, else its partner.
CUsek* ZpatecniProtejsek(const CUsek* u)
{
    return u->Protejsi2 ? u->Protejsi2 : u->Protejsi;
}

} // namespace

void CVetev::Nastav_M(double m)
{
    ProUsekySeznamu(PrivodniUseky, [m](CUsek* u) { u->M = m; });
    ProUsekySeznamu(ZpatecniUseky, [m](CUsek* u) { u->M = m; });
}

void CVetev::Nastav_Cislo(int n, char c)
{
    cislo = n;
    index = c;
    ProUsekySeznamu(PrivodniUseky, [&](CUsek* u) {
        CSpotrebic* s = u->Spotrebic;
        if (!s) return;
        if (s->teleso)
        {
            s->teleso->CisloUseku = u->cislo;
            s->teleso->CisloVetve = n;
            s->teleso->IndexVetve = c;
        }
        if (s->smycka)
        {
            s->smycka->cisloUseku = u->cislo;
            s->smycka->cisloVetve = n;
            s->smycka->pismenoVetve = c;
        }
        if (s->klimaSystem)
        {
            s->klimaSystem->CisloUseku = u->cislo;
            s->klimaSystem->CisloVetve = n;
            s->klimaSystem->PismenoVetve = c;
        }
    });
}

void CVetev::Nastav_ZnackuUseku(int v)
{
    if (v != 0 && v != 1) return;
    auto nastav = [v](CUsek* u) {
        if (v)
            u->Priznaky |= ZNACKA_QU_DO_QMI;
        else
            u->Priznaky &= ~ZNACKA_QU_DO_QMI;
    };
    ProUsekySeznamu(PrivodniUseky, nastav);
    ProUsekySeznamu(ZpatecniUseky, nastav);
}

void CVetev::Nastav_tw1()
{
    tw1 = Chlazeni() ? tw1_C : tw1_H;
    if (typ == 6 || typ == 7)
    {
        Vypocet_TeplotJednotrubky();
        return;
    }
    ProUsekySeznamu(PrivodniUseky, [&](CUsek* u) {
        if (u->Spotrebic) u->Spotrebic->Nastav_tw1(tw1);
    });
}

void CVetev::Predej_tw1()
{
    TIndirectArray<CVetev> podrizene(8, 8, 0);
    Dej_PodrizeneVetve(podrizene);
    const bool chlazeni = Chlazeni();
    for (int i = 0; i < podrizene.Count; i++)
    {
        CVetev* v = podrizene.At(i);
        if (!v || v == this) continue;
        v->tw1 = tw1;
        if (chlazeni)
            v->tw1_C = tw1;
        else
            v->tw1_H = tw1;
    }
    podrizene.DetachAll();
}

int CVetev::Nastav_Uroven()
{
    // The chain of parents up to a branch fed from a source. A chain that comes back to a
    // branch already on it (a damaged tree) ends there, as if that branch were fed from a
    // source: every branch gets a level and the walk ends.
    std::vector<CVetev*> cesta;
    CVetev* v = this;
    for (;;)
    {
        bool znovu = false;
        for (CVetev* b : cesta)
            if (b == v) znovu = true;
        if (znovu) break;
        cesta.push_back(v);
        if (!(v->Stav & 0x4) || !v->PripojnyUsek || !v->PripojnyUsek->Vetev) break;
        v = v->PripojnyUsek->Vetev;
    }
    int uroven = 0;
    for (size_t i = cesta.size(); i-- > 0; uroven++)
        cesta[i]->Uroven = uroven;
    return Uroven;
}

void CVetev::Predej_PrutokyTUV()
{
    CALL_STACK_MESSAGE("CVetev::Predej_PrutokyTUV() V%d", cislo);
    if (!(ucel == 3 || (ucel != 4 && ucel != 5 && !MaPripojeneVetve()))) return;
    CUsek* f = Dej_PrvniUsek();
    if (!f) return;

    ZaznamTUV.CisloVetve = cislo;
    StrCpyN(ZaznamTUV.Text, popis, sizeof ZaznamTUV.Text);
    ZaznamTUV.M_TV = f->M_TUV;
    ZaznamTUV.M = f->M;
    const int rezim = Uloha ? Uloha->Dej_Rezim() : -1;
    if ((rezim == 0 || rezim == 3) && ZaznamTUV.M > ZaznamTUV.M_TV) ZaznamTUV.M_TV = 0.0;

    // The sections' copy; its design flow starts at the heating flow until the sections
    // choose their design flows.
    str_MTV_MTel zaznam = {};
    zaznam.CisloVetve = ZaznamTUV.CisloVetve;
    StrCpyN(zaznam.Text, ZaznamTUV.Text, sizeof zaznam.Text);
    zaznam.MTV = ZaznamTUV.M_TV;
    zaznam.MTel = ZaznamTUV.M;
    zaznam.M = ZaznamTUV.M;

    PredaniTUV predani(zaznam);
    predani.Predej(f);
    if (CUsek* z = Dej_PrvniUsekZpatecky()) predani.Predej(z);
    if (!PripojnyUsek) return;

    // Up the supply side into the parents, to the source.
    for (CUsek* s = PripojnyUsek; s;)
    {
        if (!predani.Predej(s)) break;
        if (s->Predchozi)
            s = s->Predchozi;
        else
            s = s->Vetev ? s->Vetev->PripojnyUsek : nullptr;
    }
    // Up the return side the same way.
    CUsek* r = ZpatecniProtejsek(PripojnyUsek);
    if (!r) r = PripojnyUsek;
    while (r)
    {
        if (!predani.Predej(r)) break;
        if (r->Predchozi)
            r = r->Predchozi;
        else
        {
            CUsek* rodic = r->Vetev ? r->Vetev->PripojnyUsek : nullptr;
            r = rodic ? ZpatecniProtejsek(rodic) : nullptr;
        }
    }
}

void CVetev::Nuluj_UdajF()
{
    UdajF = 0.0;
}

int CVetev::JeOznacena()
{
    if (Zvyrazneni) return 1;
    int oznacena = 0;
    auto zkus = [&](CUsek* u) {
        if (u->Priznaky & ZNACKA_ZVYRAZNENI) oznacena = 1;
    };
    ProUsekySeznamu(PrivodniUseky, zkus);
    ProUsekySeznamu(ZpatecniUseky, zkus);
    return oznacena;
}
