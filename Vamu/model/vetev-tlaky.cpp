// Pressure requirements of a branch: the minimum pressure at its start for each network with
// its critical section, and the available pressures of the circulation at its foot.
#include "Vetev.h"

#include <limits.h>
#include <math.h>

#include "CallStack.h"
#include "Globals.h"
#include "KUCerpadla.h"
#include "Spotrebic.h"
#include "Usek.h"
#include "commdef.h"
#include "ptools.h"

int CVetev::Update_Pmin1Sit(TIdPtrArray<CUsek>& seznam, int* dpmin1, int* zadDT1)
{
    CALL_STACK_MESSAGE("CVetev::Update_Pmin1() V%d", Cislo);
    int max = INT_MIN;
    CUsek* kriticky = nullptr;
    for (int i = 0; i < seznam.Count; i++)
    {
        CUsek* u = seznam.Array.At(i);
        if (!u) continue;
        if (dpmin1) u->Priznaky &= ~CUsek::Kriticky;
        if (!u->Spotrebic) continue;
        u->Dej_LCesty();
        const int tlak = u->Dej_PozadovanyTlak();
        const double hodnota = (double)u->Dej_dpCesty() + (tlak == INT_MIN ? 0 : tlak) + u->Dej_dpGeo();
        const int v = hodnota >= INT_MAX ? INT_MAX : hodnota <= INT_MIN ? INT_MIN + 1 : (int)hodnota;
        // A tie stays with the first section.
        if (v > max)
        {
            max = v;
            kriticky = u;
        }
    }
    if (dpmin1) *dpmin1 = max;
    if (zadDT1 && *zadDT1 < max) *zadDT1 = max;
    if (kriticky) kriticky->Priznaky |= CUsek::Kriticky;
    return max;
}

int CVetev::Update_Pmin1SV()
{
    return Update_Pmin1Sit(UsekySV, &dpmin1SV, &ZadDT1SV);
}

int CVetev::Update_Pmin1TV()
{
    return Update_Pmin1Sit(UsekyTV, &dpmin1TV, &ZadDT1TV);
}

void CVetev::OznacKritickyUsek(int tv)
{
    TIdPtrArray<CUsek>& seznam = tv ? UsekyTV : UsekySV;
    bool podvetve = false;
    for (int i = 0; i < UsekySV.Count && !podvetve; i++)
    {
        const CUsek* u = UsekySV.Array.At(i);
        podvetve = u && u->Spotrebic && u->Spotrebic->Druh == CSpotrebic::Podvetev;
    }
    if (!(Stav & PripojenaSV) && !podvetve)
    {
        Update_Pmin1Sit(seznam, nullptr, nullptr);
        return;
    }
    CUsek* kriticky = nullptr;
    if (MaPodrizeneVetve() && Pmin1Soustavy(tv, kriticky, 0) != INT_MIN && kriticky)
        kriticky->Priznaky |= CUsek::Kriticky;
}

int CVetev::Dej_dpmin2() const
{
    return (Stav & PripojenaCV) ? INT_MIN : Pata.dpmin2;
}

void CVetev::UrciSkDT2CV()
{
    CALL_STACK_MESSAGE("CVetev::UrciSkDT2CV()");
    CUsek* okruh = nullptr;
    if (UsekPripojeniTV && UsekPripojeniTV->Vetev)
        okruh = UsekPripojeniTV->Vetev->Dej_UsekCO(UsekPripojeniTV->Cislo);
    if (okruh)
    {
        int ztrata = okruh->Dej_dpCesty();
        if (UsekPripojeniCV) ztrata += UsekPripojeniCV->Dej_dpCesty();
        SkDT2CV = UsekPripojeniTV->Vetev->ZadDT1CV - ztrata;
    }
    else if (Pata.Cerpadlo && Pata.PracovniBod)
        SkDT2CV = RoundToInt(Pata.PracovniBod->Vyska * 1000.0);
}

void CVetev::UrciSkDT1CV()
{
    CALL_STACK_MESSAGE("CVetev::UrciSkDT1CV()");
    if (SkDT2CV != INT_MIN)
    {
        int a = 0, b = 0;
        const CPrvekPatyVetve* vv = Pata.Dej_Prvek(131);
        if (vv)
        {
            a = vv->Dej_dp();
            b = Dej_dpKv(vv->kv, MCV, roTV);
        }
        SkDT1CV = SkDT2CV + a - b - Pata.Dej_dp();
    }
    else if (!Pata.Cerpadlo)
        SkDT1CV = INT_MIN;
}

void CVetev::UrciDTVV()
{
    if (SkDT2CV != INT_MIN) DTVV = SkDT2CV - Pata.dpmin2;
}

int CVetev::Dej_OdchylkaVV() const
{
    if (DTVV == INT_MIN) return INT_MIN;
    int a = 0, b = 0;
    const CPrvekPatyVetve* vv = Pata.Dej_Prvek(131);
    if (vv && !isnan(vv->Nastaveni) && !IsNoValue(vv->Nastaveni) && vv->Nastaveni > 0.0)
    {
        a = vv->Dej_dp();
        b = Dej_dpKv(vv->kv, MCV, roTV);
    }
    return DTVV + a - b;
}

CUsek* CVetev::Dej_UsekOhrivace() const
{
    for (int i = 0; i < UsekySV.Count; i++)
        if (UsekySV.Array.At(i) && UsekySV.Array.At(i)->JeZdrojTV()) return UsekySV.Array.At(i);
    return nullptr;
}

int CVetev::MaPodrizenyOkruhBezOhrivace() const
{
    for (int i = 0; i < UsekyTV.Count; i++)
    {
        const CUsek* u = UsekyTV.Array.At(i);
        if (!u || !u->Spotrebic || u->Spotrebic->Druh != CSpotrebic::Podvetev || !u->Spotrebic->Vetev) continue;
        const CVetev* p = u->Spotrebic->Vetev;
        bool odbocka = false;
        for (int j = 0; j < p->UsekyOkruhu.Count && !odbocka; j++)
            odbocka = p->UsekyOkruhu.Array.At(j) && (p->UsekyOkruhu.Array.At(j)->Priznaky & CUsek::OdbockaCV);
        if (odbocka && !p->Dej_UsekOhrivace()) return 1;
    }
    return 0;
}

int CVetev::Update_Pmin1Soustavy(int tv)
{
    CALL_STACK_MESSAGE("CVetev::Update_Pmin1() V%d", Cislo);
    if (!MaPodrizeneVetve()) return 0;
    CUsek* kriticky = nullptr;
    const int max = Pmin1Soustavy(tv, kriticky, 1);
    int& dpmin1 = tv ? dpmin1TV : dpmin1SV;
    int& zadDT1 = tv ? ZadDT1TV : ZadDT1SV;
    dpmin1 = max;
    if (zadDT1 < max) zadDT1 = max;
    if (kriticky) kriticky->Priznaky |= CUsek::Kriticky;
    return max;
}

int CVetev::Pmin1Soustavy(int tv, CUsek*& kriticky, int nulovat)
{
    CUsek* prvni = tv ? Dej_PrvniUsekTV() : Dej_PrvniUsekSV();
    TIndirectArray<CUsek> koncove(16, 16, 0);
    if (prvni) prvni->SeberKoncoveUseky(koncove, 0);
    int max = INT_MIN;
    kriticky = nullptr;
    for (int i = 0; i < koncove.Count; i++)
    {
        CUsek* u = koncove.At(i);
        if (!u) continue;
        if (nulovat) u->Priznaky &= ~CUsek::Kriticky;
        u->Dej_LCestySoustavy();
        double hodnota = u->Dej_dpCestySoustavy();
        if (u->Spotrebic && u->Spotrebic->Druh != CSpotrebic::Podvetev)
        {
            const int tlak = u->Dej_PozadovanyTlak();
            hodnota += (tlak == INT_MIN ? 0 : tlak) + u->Dej_dpGeo();
        }
        const int v = hodnota >= INT_MAX ? INT_MAX : hodnota <= INT_MIN ? INT_MIN + 1 : (int)hodnota;
        if (v > max)
        {
            max = v;
            kriticky = u;
        }
    }
    koncove.DetachAll();
    // The hot water is made from the cold water of the heater section: its loss is on the way.
    if (tv && max != INT_MIN)
        if (CUsek* ohrivac = Dej_UsekOhrivace()) max += ohrivac->Dej_dp(roSV);
    return max;
}

int CVetev::Update_Pmin1CV()
{
    CALL_STACK_MESSAGE("CVetev::Update_Pmin1() V%d", Cislo);
    int max = INT_MIN;
    CUsek* kriticky = nullptr;
    for (int i = 0; i < UsekyOkruhu.Count; i++)
    {
        CUsek* u = UsekyOkruhu.Array.At(i);
        if (!u) continue;
        u->Priznaky &= ~CUsek::Kriticky;
        double hodnota;
        CUsek* partner = nullptr;
        if (u->Priznaky & CUsek::OdbockaCV)
        {
            u->Dej_LCesty();
            hodnota = (double)u->Dej_dpCesty() - u->Dej_dpGeo();
            partner = (Stav & SitiShodne) ? Dej_UsekCV(u->Cislo) : u->PartnerCV;
        }
        else if (u->PartnerTV && u->PartnerTV->Spotrebic && u->PartnerTV->Spotrebic->Druh == CSpotrebic::Podvetev &&
                 u->PartnerTV->Spotrebic->Vetev)
        {
            CVetev* podvetev = u->PartnerTV->Spotrebic->Vetev;
            u->Dej_LCesty();
            hodnota = (double)u->Dej_dpCesty() + podvetev->Pata.dpmin2 - u->Dej_dpGeo();
            partner = (Stav & SitiShodne) ? Dej_UsekCV(u->Cislo) : podvetev->UsekPripojeniCV;
        }
        else
            continue;
        if (partner) hodnota += partner->Dej_dpCesty();
        const int v = hodnota >= INT_MAX ? INT_MAX : hodnota <= INT_MIN ? INT_MIN + 1 : (int)hodnota;
        if (v > max)
        {
            max = v;
            kriticky = u;
        }
    }
    if (ZadDT1CV == dpmin1CV || !MaPodrizenyOkruhBezOhrivace()) ZadDT1CV = 0;
    dpmin1CV = max;
    if (ZadDT1CV < max) ZadDT1CV = max;
    if (kriticky) kriticky->Priznaky |= CUsek::Kriticky;
    return max;
}
