// Sizing steps of a branch: pipe sizes by the branch's method with the velocity and friction
// gradient of every section, valve sizes that match their pipes, and the insulation rows
// after the minimum thickness is known.
#include "vetev.h"

#include <math.h>

#include "CallStack.h"
#include "KUIzolace.h"
#include "KUTrubky.h"
#include "KUVentilu.h"
#include "Uloha.h"
#include "commdef.h"

namespace {

bool MaHodnotu(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

// Velocity and then friction gradient of a section at its own size.
void RychlostASpad(CUsek* u, double ro, double ni)
{
    if (!u->TypTrubky || u->DN < 1) return;
    u->Vypocet_w(ro);
    u->Vypocet_R(ro, ni);
}

// The section sized by the branch's method; `partner` (return side) gives its size where it
// has the same pipe type.
void Dimenzuj(CVetev& v, CUsek* u, double ro, double ni, bool zpatecka)
{
    if (!u->TypTrubky || (u->Priznaky & CUsek::FixDN))
    {
        RychlostASpad(u, ro, ni);
        return;
    }
    if (v.MetodaDN == 0 || v.MetodaDN == 3)
    {
        // Method 3 would interpolate a limit between two job points that this program never
        // sets; such a branch keeps its sizes like method 0.
        RychlostASpad(u, ro, ni);
        return;
    }
    if (v.MetodaDN != 1 && v.MetodaDN != 2) return;
    if (zpatecka && u->Partner && u->Partner->TypTrubky == u->TypTrubky)
    {
        u->DN = u->Partner->DN;
        u->DNTrubky = u->Partner->DNTrubky;
        if (u->DNTrubky && MaHodnotu(u->M)) u->w = u->DNTrubky->Dej_w(u->M / 3600.0, ro);
        u->Vypocet_R(ro, ni);
        return;
    }
    const double minDi = u->Dej_MaxDiNasledujicich();
    const double G = MaHodnotu(u->M) ? u->M / 3600.0 : 0.0;
    double w = NoValue, R = NoValue;
    int dn = u->DN;
    if (v.MetodaDN == 1)
    {
        u->DNTrubky = u->TypTrubky->NavrhniDN_wMax(minDi, v.wMax, G, ro, w, dn);
        u->DN = dn;
        u->w = w;
        u->Vypocet_R(ro, ni);
    }
    else
    {
        u->DNTrubky = u->TypTrubky->NavrhniDN_R(minDi, v.RMax, G, ro, ni, w, R, dn);
        u->DN = dn;
        u->w = w;
        u->R = R;
    }
}

void PriradRadek(CKUVentilu* typ, CDNVentilu*& radek, int& dn, int& index, const CDNTrubky* trubka)
{
    if (!typ || radek || !trubka) return;
    CDNVentilu* r = typ->Dej_DNNejblizsi(trubka->DN);
    if (!r) return;
    radek = r;
    dn = r->DN;
    index = r->IndexDN;
}

}  // namespace

double CVetev::Dej_tw2()
{
    tw2 = Uloha && Uloha->Oteplovani == 1 ? tw1 + dt : tw1 - dt;
    return tw2;
}

int CVetev::JeKoncovyUsek(const CUsek* usek) const
{
    if (!usek) return 0;
    const TIdPtrArray<CUsek>& strana = usek->JeCirkulacni() ? UsekyC : UsekyT;
    for (int i = 0; i < strana.Count; i++)
        if (strana.Array.At(i) && strana.Array.At(i)->CisloPredchozi == usek->Cislo) return 0;
    return 1;
}

int CVetev::UrciDN()
{
    CALL_STACK_MESSAGE("CVetev::UrciDN()");
    if (!Uloha) return 1;
    const CKapalina& kapalina = Uloha->Kapalina;
    const double tw1vyp = Dej_tw1vyp();
    double t = MaHodnotu(tw1vyp) ? tw1vyp : tw1;
    double ro = kapalina.DejHustotu(t), ni = kapalina.Dej_ni(t);
    for (int i = 0; i < UsekyT.Count; i++)
        if (UsekyT.Array.At(i)) Dimenzuj(*this, UsekyT.Array.At(i), ro, ni, false);
    const CUsek* prvniZeSeznamu = UsekyT.Count > 0 ? UsekyT.Array.At(0) : nullptr;
    if (prvniZeSeznamu && MaHodnotu(prvniZeSeznamu->tk) && prvniZeSeznamu->tk > 0.0)
        t = prvniZeSeznamu->tk;
    else
        t = Dej_tw2();
    ro = kapalina.DejHustotu(t);
    ni = kapalina.Dej_ni(t);
    for (int i = 0; i < UsekyC.Count; i++)
        if (UsekyC.Array.At(i)) Dimenzuj(*this, UsekyC.Array.At(i), ro, ni, true);
    return 1;
}

void CVetev::PriradDNVentilu()
{
    CALL_STACK_MESSAGE("CVetev::PriradDNVentilu()");
    auto ventil = [](CUsek* u) {
        if (u->Ventil) PriradRadek(u->Ventil->Typ, u->Ventil->Radek, u->Ventil->DN, u->Ventil->IndexDN, u->DNTrubky);
    };
    for (int i = 0; i < UsekyT.Count; i++)
    {
        CUsek* u = UsekyT.Array.At(i);
        if (!u) continue;
        ventil(u);
        CRegSpot* rs = u->RegSpot;
        if (!rs) continue;
        PriradRadek(rs->Typ[0], rs->Radek[0], rs->DN[0], rs->IndexDN[0], u->DNTrubky);
        PriradRadek(rs->Typ[2], rs->Radek[2], rs->DN[2], rs->IndexDN[2], u->DNTrubky);
        const CUsek* partner = u->Dej_Partner();
        if (partner) PriradRadek(rs->Typ[1], rs->Radek[1], rs->DN[1], rs->IndexDN[1], partner->DNTrubky);
    }
    for (int i = 0; i < UsekyC.Count; i++)
        if (UsekyC.Array.At(i)) ventil(UsekyC.Array.At(i));
}

void CVetev::UrciIzolaciUseku()
{
    CALL_STACK_MESSAGE("CVetev::UrciIzolaciUseku()");
    auto uloz = [](CUsek* u, CDNIzolace* r) {
        u->RozmerIzolace = r;
        u->IdRadkuIzolace = r->Cislo;
        u->sIzolace = r->s;
        u->IdRadyIzolace = r->Vlastnik ? r->Vlastnik->Cislo : 0;
        u->RadaIzolace = r->Vlastnik;
    };
    auto vymaz = [](CUsek* u) {
        u->RadaIzolace = nullptr;
        u->IdRadyIzolace = 0;
        u->sIzolace = 0.0;
        u->IdRadkuIzolace = 0;
    };
    for (TIdPtrArray<CUsek>* strana : { &UsekyT, &UsekyC })
        for (int i = 0; i < strana->Count; i++)
        {
            CUsek* u = strana->Array.At(i);
            if (!u || (u->Priznaky & CUsek::Neizolovat) || !u->DNTrubky) continue;
            const double d = u->DNTrubky->D;
            if (u->Izolace && (u->Priznaky & CUsek::FixS))
            {
                u->RadaIzolace = u->Izolace->Dej_Radu(u->IdRadyIzolace);
                if (u->RadaIzolace)
                    u->RozmerIzolace = u->RadaIzolace->JeBezPrumeru()
                                           ? u->RadaIzolace->Dej_RadekProTloustku(u->sIzolace)
                                           : u->RadaIzolace->Dej_RadekProPrumer(d);
                if (u->RozmerIzolace)
                {
                    u->IdRadkuIzolace = u->RozmerIzolace->Cislo;
                    u->sIzolace = u->RozmerIzolace->s;
                }
                else
                    vymaz(u);
                continue;
            }
            if ((!u->Izolace || !(u->Priznaky & CUsek::IzolaceUzivatele)) && Izolace.Count > 0)
            {
                if (!u->Izolace && (IzolovatUseky == 0 || (IzolovatUseky == 2 && JeKoncovyUsek(u)))) continue;
                for (int k = 0; k < Izolace.Count; k++)
                {
                    CIzolace* nabidka = Izolace.Array.At(k);
                    if (!nabidka) continue;
                    if (nabidka->Izolace)
                    {
                        if (!(u->sMin > 0)) continue;
                        u->RozmerIzolace = nabidka->Izolace->Dej_RadekProTrubku(d, u->sMin);
                        if (u->RozmerIzolace)
                        {
                            u->IdentIzolace = nabidka->Izolace->KatUdaje;
                            u->Izolace = nabidka->Izolace;
                            uloz(u, u->RozmerIzolace);
                            break;
                        }
                        u->IdentIzolace = structKatUdaje();
                        u->Izolace = nullptr;
                        vymaz(u);
                    }
                    else if (u->sMin > 0 && u->Izolace)
                    {
                        u->RozmerIzolace = u->Izolace->Dej_RadekProTrubku(d, u->sMin);
                        if (u->RozmerIzolace) uloz(u, u->RozmerIzolace);
                    }
                }
                continue;
            }
            if (!u->Izolace || !(u->sMin > 0)) continue;
            u->RozmerIzolace = u->Izolace->Dej_RadekProTrubku(d, u->sMin);
            if (u->RozmerIzolace) uloz(u, u->RozmerIzolace);
        }
}
