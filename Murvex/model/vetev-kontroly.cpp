// Checks of a branch: the input check before a calculation (ends of the numbering,
// temperatures against the parent and sub-branches, links, pipe sizes, regulation elements,
// insulation method) and the flow-range check of flow-limited fittings after it.
#include "vetev.h"

#include <math.h>
#include <stdarg.h>
#include <stdio.h>

#include "CallStack.h"
#include "KUVentilu.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "afxseams.h"
#include "commdef.h"

namespace {

// Shows a formatted check message when asked to; always answers 0 (the check failed).
int Chyba(int hlasit, const char* format, ...)
{
    if (!hlasit) return 0;
    char text[1024];
    va_list argumenty;
    va_start(argumenty, format);
    vsnprintf(text, sizeof text, format, argumenty);
    va_end(argumenty);
    AfxMessageBox(text, MB_OK);
    return 0;
}

// A fitting whose kv covers the supply and the return fitting together.
bool Sdruzena(const CKUVentilu* typ)
{
    return typ && typ->IndexKodu == 3;
}

// Flow range (l/h) of a flow-limited fitting: the flows of its first and last setting row.
bool Rozsah(const CDNVentilu* r, double& od, double& po)
{
    if (!r || r->NastC.Count == 0) return false;
    od = r->NastC.Array.At(0)->Prutok;
    po = r->NastC.Array.At(r->NastC.Count - 1)->Prutok;
    return true;
}

bool Druh169(const CKUVentilu* typ, const CDNVentilu* radek)
{
    const CKUVentilu* t = typ ? typ : radek ? radek->Vlastnik : nullptr;
    return t && radek && t->Kod == 169;
}

}  // namespace

int CVetev::MaPodrizeneVetve() const
{
    if (Stav & StavPripojena) return 0;
    for (int i = 0; i < UsekyT.Count; i++)
    {
        const CUsek* u = UsekyT.Array.At(i);
        if (u && u->Spotrebic && u->Spotrebic->Druh == CSpotrebic::PripojenaVetev) return 1;
    }
    return 0;
}

int CVetev::JePripojenaKoncova() const
{
    if (!(Stav & StavPripojena) || UsekyT.Count == 0) return 0;
    for (int i = 0; i < UsekyT.Count; i++)
    {
        const CUsek* u = UsekyT.Array.At(i);
        if (u && u->Spotrebic && u->Spotrebic->Druh == CSpotrebic::PripojenaVetev) return 0;
    }
    return 1;
}

int CVetev::KontrolaVetve(int hlasit)
{
    CALL_STACK_MESSAGE("CVetev::KontrolaVetve(%d)", hlasit);
    Dej_PrvniUsek();
    const bool viceT = (Stav & StavViceZacatku) != 0;
    Dej_PrvniUsekZpatecky();
    const bool viceC = (Stav & StavViceZacatku) != 0;
    if (viceT || viceC)
        return Chyba(hlasit, "Větev V%d má více konců.\nVýpočet nelze provést.\nJe třeba opravit číslování úseků na kartě Zadání úseků.",
                     Cislo);
    const bool pripojena = (Stav & StavPripojena) && Pripojeni;
    if (Uloha && Uloha->MetodaVypoctu == 1 && pripojena &&
        (Pata.ObsahujePrvek(111) || Pata.ObsahujePrvek(112) || Pata.ObsahujePrvek(113) || Pata.ObsahujePrvek(114) ||
         Pata.ObsahujePrvek(115)))
        return Chyba(hlasit,
                     "Na patě větve V%d je instalován regulátor diferenčního tlaku.\nVýpočet lze provádět jen metodou \"po větvích\"",
                     Cislo);
    if (Pripojeni && Pripojeni->Vetev && tw1 > Pripojeni->Vetev->tw1)
        return Chyba(hlasit,
                     "Vstupní teplota tw1=%.1f°C připojené větve V%d nemůže být vyšší\nnež vstupní teplota tw1=%.1f°C nadřízené větve V%d.\nVýpočet nelze provést.",
                     tw1, Cislo, Pripojeni->Vetev->tw1, Pripojeni->Vetev->Cislo);
    for (int i = 0; i < UsekyT.Count; i++)
    {
        const CUsek* u = UsekyT.Array.At(i);
        const CVetev* pod = u && u->Spotrebic && u->Spotrebic->Druh == CSpotrebic::PripojenaVetev ? u->Spotrebic->Vetev : nullptr;
        if (pod && pod->tw1 > tw1)
            return Chyba(hlasit,
                         "Vstupní teplota tw1=%.1f°C nadřízené větve V%d nemůže být nižší\nnež vstupní teplota tw1=%.1f°C podřízené větve V%d.\nVýpočet nelze provést.",
                         tw1, Cislo, pod->tw1, pod->Cislo);
    }
    if ((Typ == 1 || Typ == 2) && !KontrolaPropojeni(hlasit)) return 0;
    for (int i = 0; i < UsekyT.Count; i++)
    {
        CUsek* u = UsekyT.Array.At(i);
        if (!u) continue;
        if (!u->DNTrubky)
            return Chyba(hlasit, "V úseku %dT větve V%d není určené DN trubky.\nVýpočet nelze provést.", u->Cislo, Cislo);
        if (const CRegSpot* r = u->RegSpot)
        {
            const int cisloVetve = u->Vetev ? u->Vetev->Cislo : Cislo;
            if (r->Typ[0] && Sdruzena(r->Typ[0]) && r->Typ[1])
                return Chyba(hlasit,
                             "Úsek %d větve V%d.\n Jako 1.RP je použita armatura, jejíž hodnota kv zahrnuje přívodní i zpětnou armaturu.\nVe vstupním poli pro 2.RP nesmí být nic zadáno.\n Výpočet nelze provést.",
                             u->Cislo, cisloVetve);
            if (r->Typ[0] && r->Typ[1] && Sdruzena(r->Typ[1]))
                return Chyba(hlasit,
                             "Úsek %d větve V%d.\n Jako 2.RP je použita armatura, jejíž hodnota kv zahrnuje přívodní i zpětnou armaturu.\nVe vstupním poli pro 1.RP nesmí být nic zadáno.\n Výpočet nelze provést.",
                             u->Cislo, cisloVetve);
        }
        u->LambdaNavrh = lambda0;
        if (u->L < 0.0) u->L = 0.0;
    }
    for (int i = 0; i < UsekyC.Count; i++)
    {
        CUsek* u = UsekyC.Array.At(i);
        if (!u) continue;
        if (!u->DNTrubky)
            return Chyba(hlasit, "V úseku %dC větve V%d není určené DN trubky.\nVýpočet nelze provést.", u->Cislo, Cislo);
        u->LambdaNavrh = lambda0;
        if (u->L < 0.0) u->L = 0.0;
    }
    if (MetodaIzolace < 0 || (MetodaIzolace > 0 && UlozeniPotrubi < 0))
        return Chyba(hlasit,
                     "Větev V%d nemá určenou metodu pro výpočet izolace.\nVýpočet nelze provést.\nMetodu lze nastavit v okně Parametry větve nebo na kartě zakázka.",
                     Cislo);
    return 1;
}

int CVetev::KontrolaPropojeni(int hlasit)
{
    PropojUseky();
    for (int i = 0; i < UsekyT.Count; i++)
    {
        const CUsek* u = UsekyT.Array.At(i);
        if (u && u->Spotrebic && !u->Propojeny)
            return Chyba(hlasit, "Úsek %d větve V%d není propojen se zpáteční sekcí.", u->Cislo, Cislo);
    }
    for (int i = 0; i < UsekyC.Count; i++)
    {
        const CUsek* u = UsekyC.Array.At(i);
        if (u && JeKoncovyUsek(u) && !u->Propojeny)
            return Chyba(hlasit, "Úsek %d zpáteční sekce větve V%d není připojen ke spotřebiči", u->Cislo, Cislo);
    }
    return 1;
}

int CVetev::KontrolaPrutokuArmatur(int hlasit)
{
    CALL_STACK_MESSAGE("CVetev::KontrolaPrutokuArmatur(%d)", hlasit);
    const double ro = Uloha ? Uloha->Kapalina.DejHustotu(tw1) : NoValue;
    if (isnan(ro) || IsNoValue(ro) || !(ro > 0.0)) return 1;
    static const char* const Zasobovaci =
        "Úsek %d větve V%d má průtok %.2f l/h.\nV úseku je použita armatura, která vyžaduje průtok v rozsahu %.2f l/h - %.2f l/h.\nPro průtok mimo meze určené výrobcem, nelze armaturu použít.\nPrůtok v úseku lze upravit změnou teplotního spadu spotřebiče.";
    static const char* const Zpetna =
        "Úsek %dz větve V%d má průtok %.2f l/h.\nV úseku je použita armatura, která vyžaduje průtok v rozsahu %.2f l/h - %.2f l/h.\nPro průtok mimo meze určené výrobcem, nelze armaturu použít.\nPrůtok v úseku lze upravit změnou teplotního spadu spotřebiče.";
    // A fitting without setting rows has no range and is passed over.
    auto mimo = [&](const CUsek* u, const CDNVentilu* r, const char* format) {
        double od = 0.0, po = 0.0;
        if (!Rozsah(r, od, po)) return false;
        const double V = (isnan(u->M) || IsNoValue(u->M) ? 0.0 : u->M) * 1000.0 / ro;
        // The ends belong to the range: a flow that differs from an end by rounding alone is
        // that end.
        const double eps = 1e-9 * (fabs(od) + fabs(po) + 1.0);
        if (!(V < od - eps) && !(V > po + eps)) return false;
        Chyba(hlasit, format, u->Cislo, Cislo, V, od, po);
        return true;
    };
    for (int i = 0; i < UsekyT.Count; i++)
    {
        const CUsek* u = UsekyT.Array.At(i);
        if (!u) continue;
        if (const CRegSpot* r = u->RegSpot)
            for (int k = 0; k < 3; k++)
                if (Druh169(r->Typ[k], r->Radek[k]))
                {
                    if (mimo(u, r->Radek[k], k == 1 ? Zpetna : Zasobovaci)) return 0;
                    break;
                }
        if (u->Ventil && Druh169(u->Ventil->Typ, u->Ventil->Radek) && mimo(u, u->Ventil->Radek, Zasobovaci)) return 0;
    }
    for (int i = 0; i < UsekyC.Count; i++)
    {
        const CUsek* u = UsekyC.Array.At(i);
        if (u && u->Ventil && Druh169(u->Ventil->Typ, u->Ventil->Radek) && mimo(u, u->Ventil->Radek, Zpetna)) return 0;
    }
    return 1;
}
