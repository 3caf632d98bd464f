// Temperatures and insulation of a branch: the start of the supply cooling in each network,
// the circulation cooling with ΔtTV, the insulation of the sections from the branch's list and
// the per-section sweeps.
#include "Vetev.h"

#include <math.h>

#include "CallStack.h"
#include "KUIzolace.h"
#include "KUTrubky.h"
#include "KUVytoku.h"
#include "Usek.h"
#include "commdef.h"

namespace {

bool Hodnota(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

void VyprazdniIzolaci(CUsek* u)
{
    u->s = 0.0;
    u->IdRadkuIzolace = 0;
    u->RadekIzolace = nullptr;
}

void NastavRadekIzolace(CUsek* u, CDNIzolace* radek)
{
    u->RadekIzolace = radek;
    u->IdRadkuIzolace = radek->Cislo;
    u->s = radek->s;
    if (radek->Rada)
    {
        u->ModelIzolace = radek->Rada;
        u->IdModeluIzolace = radek->Rada->KC;
    }
}

}  // namespace

void CVetev::NastavPocatekSV()
{
    NastavPocatekSV(tw1SV, tw1SV, tw1SV);
}

void CVetev::NastavPocatekSV(double tHoly, double tMin, double tSkut)
{
    if (CUsek* u = Dej_PrvniUsekSV()) u->Ochlazovani(tHoly, tMin, tSkut);
}

void CVetev::NastavPocatekTV()
{
    NastavPocatekTV(tw1TV, tw1TV, tw1TV);
}

void CVetev::NastavPocatekTV(double tHoly, double tMin, double tSkut)
{
    if (CUsek* u = Dej_PrvniUsekTV()) u->Ochlazovani(tHoly, tMin, tSkut);
}

void CVetev::NastavPocatekCO()
{
    NastavPocatekCO(tw1TV, tw1TV, tw1TV);
}

void CVetev::NastavPocatekCO(double tHoly, double tMin, double tSkut)
{
    if (CUsek* u = Dej_PrvniUsekCO()) u->Ochlazovani(tHoly, tMin, tSkut);
}

void CVetev::NastavTeplotuOkruhu()
{
    CUsek* cv = Dej_PrvniUsekCV();
    if (!cv) return;
    cv->OchlazovaniCV();
    if (!Hodnota(cv->tVody)) return;
    const CUsek* tv = Dej_PrvniUsekTV();
    dtTV = tv ? fabs(tv->tVody - cv->tVody) : NoValue;
}

void CVetev::PriradIzolace()
{
    CALL_STACK_MESSAGE("CVetev::PriradIzolace() V%d", Cislo);
    TIdPtrArray<CUsek>* seznamy[3] = {&UsekySV, &UsekyTV, &UsekyCV};
    for (TIdPtrArray<CUsek>* seznam : seznamy)
        for (int i = 0; i < seznam->Count; i++)
        {
            CUsek* u = seznam->Array.At(i);
            if (!u || (u->Priznaky & CUsek::Neizolovat) || !u->RadekTrubky) continue;
            const double D = u->RadekTrubky->D;
            if ((u->Priznaky & CUsek::FixS) && u->Izolace)
            {
                // A thickness chosen by hand keeps its series; only the row follows the pipe.
                const CRadaIzolace* rada = u->Izolace->Dej_Radu(u->IdModeluIzolace);
                CDNIzolace* radek = !rada                ? nullptr
                                    : rada->JeBezPrumeru() ? rada->Dej_RadekProTloustku(u->s)
                                                           : rada->Dej_RadekProPrumer(D);
                if (radek)
                    NastavRadekIzolace(u, radek);
                else
                    VyprazdniIzolaci(u);
                continue;
            }
            if (!(u->Priznaky & CUsek::FixModel) || !u->Izolace)
            {
                if (Izolace.Count == 0) continue;
                if (!u->Izolace && (Izolovat == 0 || (Izolovat == 2 && JeKoncovyUsek(u)))) continue;
                for (int j = 0; j < Izolace.Count; j++)
                {
                    CIzolace* polozka = Izolace.Array.At(j);
                    CKUIzolace* model = polozka ? polozka->Izolace : nullptr;
                    if (!model) continue;
                    CDNIzolace* radek = u->sMin > 0 ? model->Dej_RadekProPrumerATloustku(D, u->sMin) : nullptr;
                    if (!radek)
                    {
                        VyprazdniIzolaci(u);
                        continue;
                    }
                    u->Izolace = model;
                    u->KatIzolace = model->KatUdaje;
                    NastavRadekIzolace(u, radek);
                    break;
                }
                continue;
            }
            if (u->sMin > 0)
                if (CDNIzolace* radek = u->Izolace->Dej_RadekProPrumerATloustku(D, u->sMin))
                    NastavRadekIzolace(u, radek);
        }
}

void CVetev::ProvedUseky(int krok)
{
    if (krok == KrokTkusy)
    {
        CUsek* prvni[4] = {Dej_PrvniUsekSV(), Dej_PrvniUsekTV(), Dej_PrvniUsekCV(), Dej_PrvniUsekCO()};
        for (CUsek* u : prvni)
            if (u) u->UrciTkusy();
        return;
    }
    if (krok == KrokIzolace && MetodaIzolace == -1) return;
    TIdPtrArray<CUsek>* seznamy[3] = {&UsekySV, &UsekyTV, &UsekyCV};
    for (TIdPtrArray<CUsek>* seznam : seznamy)
        for (int i = 0; i < seznam->Count; i++)
        {
            CUsek* u = seznam->Array.At(i);
            if (!u) continue;
            switch (krok)
            {
            case KrokVentily:
                u->VypocitejVentily();
                break;
            case KrokZnacky:
                // The start mark and the row colours of the grids.
                u->Pocatecni = 0;
                u->BarvaTextu = -1;
                u->BarvaPozadi = -1;
                break;
            case KrokIzolace:
                u->UrciSmin();
                break;
            default:
                break;
            }
        }
}

CUsek* CVetev::Dej_OdbockaOkruhu() const
{
    for (int i = 0; i < UsekyOkruhu.Count; i++)
    {
        CUsek* u = UsekyOkruhu.Array.At(i);
        if (u && (u->Priznaky & CUsek::OdbockaCV)) return u;
    }
    return nullptr;
}

double CVetev::Dej_tk() const
{
    const CUsek* k = Dej_OdbockaOkruhu();
    return k ? k->tKon[0] : NoValue;
}
