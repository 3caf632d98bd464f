// Building geometry and the subsidy description.
#include "GeometrieBudovy.h"

#include "ZakazkaENB.h"
#include "ZonaENB.h"
#include "commdef.h"

void DejGeometrickeCharakteristiky(const CZakazkaENB& zakazka, GeometrieBudovy& g, int varianta)
{
    g = GeometrieBudovy();
    for (int i = 0; i < zakazka.SeznamZon.Count; i++)
    {
        const CZonaENB* z = zakazka.SeznamZon.At(i);
        if (z->TypZony != TYP_ZONY_POSUZOVANA) continue;
        g.V += z->ObjemZony;
        g.Ac += varianta == 0 ? z->PlochaAE1 : z->PlochaAE2;
        for (int k = 0; k < z->Konstrukce.Count; k++)
        {
            const CBaseKonstrukceENB* p = z->Konstrukce.Array.At(k);
            if (p == nullptr || p->DejDruh() != 1 || p->DejProstredi() == PROSTREDI_VNITRNI) continue;
            const double b = p->DejBV1();
            // The no-value and NaN fail this test too.
            if (b != b || IsNoValue(b) || b < 0.0) continue;
            g.A += varianta == 0 ? p->DejRedukovanouPlochuV1() : p->DejRedukovanouPlochuV2();
        }
    }
}

CString DejPopisNZU(const CZakazkaENB& zakazka)
{
    CString s(zakazka.NovyStav ? "Návrhový stav - " : "Stávající stav - ");
    if (zakazka.DruhBudovy == 1) s += "rodinný dům - ";
    else if (zakazka.DruhBudovy == 2) s += "bytový dům - ";
    s += "NZÚ ";
    static const char* const roky[4] = {"2013", "2014", "2015", "2016"};
    if (zakazka.RokNZU >= 0 && zakazka.RokNZU < 4) s += roky[zakazka.RokNZU];
    return s;
}
