// Undo and redo of the job: each step is a whole copy of the job together with the drawing
// library's copy of its own state, which the job only keeps and hands back.
#include "Uloha.h"
#include "UlohaInterni.h"

#include <new>

#include "CallStack.h"
#include "Globals.h"

namespace {

const int HloubkaUnDo = 5;

// The lists live as long as the process: made on first use and never destroyed, so that no
// job copy is torn down after the objects it refers to at the end of the program.
TIndirectArray<CUloha>& SeznamUnDo()
{
    static TIndirectArray<CUloha>* seznam = new TIndirectArray<CUloha>(HloubkaUnDo + 1, 1, 1);
    return *seznam;
}

TIndirectArray<CUloha>& SeznamReDo()
{
    static TIndirectArray<CUloha>* seznam = new TIndirectArray<CUloha>(HloubkaUnDo + 1, 1, 1);
    return *seznam;
}

// Raises a process-wide switch for the life of a scope.
class CPrepinac
{
public:
    explicit CPrepinac(int& prepinac) : m_prepinac(prepinac) { m_prepinac = 1; }
    ~CPrepinac() { m_prepinac = 0; }
    CPrepinac(const CPrepinac&) = delete;
    CPrepinac& operator=(const CPrepinac&) = delete;

private:
    int& m_prepinac;
};

// A copy of the job for a step, with the companion stored in it; null when it cannot be made.
CUloha* KopieKroku(const CUloha& uloha, CAbstractGrafModul* kopieVykresu)
{
    CUloha* kopie = new (std::nothrow) CUloha(uloha);
    if (!kopie)
        return nullptr;
    kopie->DoplnKopiiProUndo(uloha);
    kopie->GrafModul = kopieVykresu;
    return kopie;
}

// Puts the newest step of the list into the job and answers its companion.
CAbstractGrafModul* ObnovKrok(CUloha& uloha, TIndirectArray<CUloha>& seznam)
{
    if (seznam.Count == 0)
        return nullptr;
    CUloha* krok = seznam.At(0);
    seznam.Detach(0);
    if (!krok)
        return nullptr;
    uloha = *krok;
    uloha.DoplnKopiiProUndo(*krok);
    CAbstractGrafModul* kopieVykresu = krok->GrafModul;
    krok->GrafModul = nullptr;
    delete krok;
    return kopieVykresu;
}

void SmazVse(TIndirectArray<CUloha>& seznam)
{
    CPrepinac mazani(MazaniUndo);
    seznam.DeleteAll();
}

void DoplnUseky(TIdPtrArray<CUsek>& cil, const TIdPtrArray<CUsek>& zdroj)
{
    for (int i = 0; i < cil.Array.Count && i < zdroj.Array.Count; i++) {
        CUsek* c = cil.Array.At(i);
        const CUsek* z = zdroj.Array.At(i);
        if (!c || !z || c->cislo != z->cislo)
            continue;
        // The consumer goes back as it was: attaching it anew would take the branch's
        // temperatures and its flow over into it.
        if (z->Spotrebic && !c->Spotrebic) {
            CSpotrebic* kopie = new (std::nothrow) CSpotrebic(*z->Spotrebic);
            if (kopie) {
                c->Spotrebic = kopie;
                kopie->usek = c;
            }
        }
        c->M = z->M;
        c->Q = z->Q;
    }
}

} // namespace

// The whole-job copy leaves out what a saved job recomputes or what a copy for another use
// must not take; a step of undo has to give back the job exactly as it was.
void CUloha::DoplnKopiiProUndo(const CUloha& z)
{
    if (this == &z)
        return;
    tStredni = z.tStredni;
    StredniTeplotaTelesa = z.StredniTeplotaTelesa;
    ZapocitatQu = z.ZapocitatQu;
    UzivatelskeCisloMistnosti = z.UzivatelskeCisloMistnosti;
    KopirujSeznam(TvarovkySpec, z.TvarovkySpec, KopieKonstruktorem<CTvarovkaSpec>);
    KopirujSeznam(ZadavaneSpotrebice, z.ZadavaneSpotrebice, KopieKonstruktorem<CSpotrebic>);
    // A section copy leaves its flow and output and most consumers to the next calculation and
    // re-linking; a step keeps them as they were.
    for (int i = 0; i < Vetve.Array.Count && i < z.Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        const CVetev* zv = z.Vetve.Array.At(i);
        if (!v || !zv || v->cislo != zv->cislo || v->index != zv->index)
            continue;
        DoplnUseky(v->PrivodniUseky, zv->PrivodniUseky);
        DoplnUseky(v->ZpatecniUseky, zv->ZpatecniUseky);
    }
    // The stock counts of the job's radiator stock go with the records, in the same order.
    for (int i = 0; i < SkladTeles.Array.Count && i < z.SkladTeles.Array.Count; i++) {
        CKUTelesa* t = SkladTeles.Array.At(i);
        const CKUTelesa* zt = z.SkladTeles.Array.At(i);
        if (t && zt)
            t->PocetNaSklade = zt->PocetNaSklade;
    }
}

void CUloha::MakeUnDo(CAbstractGrafModul* kopieVykresu)
{
    CALL_STACK_MESSAGE("CUloha::MakeUnDo()");
    CUloha* kopie;
    {
        CPrepinac undo(KopieUndo);
        kopie = KopieKroku(*this, kopieVykresu);
    }
    if (!kopie)
        return;
    TIndirectArray<CUloha>& undo = SeznamUnDo();
    undo.Insert(0, kopie);
    if (undo.Count > HloubkaUnDo) {
        CPrepinac mazani(MazaniUndo);
        undo.Delete(HloubkaUnDo);
    }
}

CAbstractGrafModul* CUloha::UnDo(CAbstractGrafModul* kopieVykresu)
{
    CALL_STACK_MESSAGE("CUloha::UnDo()");
    CPrepinac undo(KopieUndo);
    CUloha* kopie = KopieKroku(*this, kopieVykresu);
    if (!kopie)
        return nullptr;
    SeznamReDo().Insert(0, kopie);
    return ObnovKrok(*this, SeznamUnDo());
}

// With nothing to redo there is nothing to keep: the job stays as it is and the companion
// stays the caller's.
CAbstractGrafModul* CUloha::ReDo(CAbstractGrafModul* kopieVykresu)
{
    CALL_STACK_MESSAGE("CUloha::ReDo()");
    if (SeznamReDo().Count == 0)
        return nullptr;
    CPrepinac undo(KopieUndo);
    CUloha* kopie = KopieKroku(*this, kopieVykresu);
    if (!kopie)
        return nullptr;
    SeznamUnDo().Insert(0, kopie);
    return ObnovKrok(*this, SeznamReDo());
}

void CUloha::DelReDoBuff()
{
    SmazVse(SeznamReDo());
}

void CUloha::DelUnDoBuff()
{
    SmazVse(SeznamUnDo());
}

void CUloha::DelLastUnDo()
{
    TIndirectArray<CUloha>& undo = SeznamUnDo();
    if (undo.Count == 0)
        return;
    CPrepinac mazani(MazaniUndo);
    undo.Delete(0);
}

int CUloha::Dej_PocetReDo()
{
    return SeznamReDo().Count;
}

int CUloha::Dej_PocetUnDo()
{
    return SeznamUnDo().Count;
}
