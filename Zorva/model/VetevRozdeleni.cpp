// The distribution of the real flows in a branch driven by its available pressure or by a
// required flow, every consumer path balanced against one reference path.
#include <limits.h>
#include <math.h>
#include <string.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "CallStack.h"
#include "KUZak.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Ventil.h"
#include "Vetev.h"
#include "VyhodnoceniRozdeleni.h"
#include "afx.h"
#include "commdef.h"
#include "ptools.h"
#include "trace.h"

double ZadanyPrutokRozdeleni = 0.0;
int RozdeleniNekonvergovalo = 0;
int RozdeleniMaxPruchodu = 20000;

namespace {

const unsigned USEK_HOTOVO = 0x100000;
const unsigned USEK_REF = 0x200000;
const unsigned USEK_UZAVREN = 0x400000;
const unsigned USEK_PODVETEV = 0x800000;
const unsigned ZNACKY = USEK_HOTOVO | USEK_REF | USEK_UZAVREN | USEK_PODVETEV;
const unsigned ROZDELENI = 0x20;
const unsigned DOCASNA = 0x40;

// Bounds of the searches. A path whose loss does not grow with its flow (or a target no flow
// reaches) would otherwise be walked for ever; a search that meets a bound ends with the flows
// it reached, and the distribution says it did not converge. (The passes: RozdeleniMaxPruchodu.)
const int MAX_KROKU_VYVODU = 5000;

bool Cislo(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

CUsek* ZpetnyPartner(CUsek* u)
{
    return u->Protejsi ? u->Protejsi : u->Protejsi2;
}

// The top of a section's chain: up through predecessors that feed only this one.
CUsek* VrcholRetezu(CUsek* u)
{
    for (int k = 0; k < 100000 && u->Predchozi && u->Predchozi->Nasledujici.Count == 1; k++) u = u->Predchozi;
    return u;
}

void OznacRetez(CUsek* u)
{
    u->Priznaky |= USEK_HOTOVO;
    for (int k = 0; k < 100000 && u->Predchozi && u->Predchozi->Nasledujici.Count == 1; k++)
    {
        u = u->Predchozi;
        u->Priznaky |= USEK_HOTOVO;
    }
}

int ZtrataSpotrebice(CUsek* u)
{
    return u && u->Spotrebic ? u->Spotrebic->Dej_dpPriM(u->M) : 0;
}

// The direction marks of one search: the last change raised or lowered the flow.
struct Smer
{
    bool zvyseni = false;
    bool snizeni = false;
};

// One step of a flow towards a pressure: below it up, above it down; the step shrinks to a
// third each time the direction turns.
void Krok(double& M, double& s, int u, int ref, Smer& smer)
{
    if (u < ref)
    {
        if (smer.snizeni) s /= 3.0;
        M += s;
        smer.snizeni = false;
        smer.zvyseni = true;
    }
    else if (u > ref)
    {
        if (smer.zvyseni) s /= 3.0;
        M -= s;
        smer.zvyseni = false;
        smer.snizeni = true;
    }
}

// Changes the reference flow by the step towards the target: down when the controlled value
// is above it (true for `nad`), up otherwise, the step shrinking to a third when the direction
// turns and, going down, when it exceeds the flow. Below `mez` the reference is closed with
// flow 0 and true is answered.
bool ZmenReferenci(CVetev& v, CUsek* R, double& s, Smer& smer, bool nad, double mez)
{
    if (!nad)
    {
        if (smer.snizeni)
        {
            s /= 3.0;
            smer.snizeni = false;
        }
        R->M += s;
        smer.zvyseni = true;
        return false;
    }
    if (smer.zvyseni)
    {
        s /= 3.0;
        smer.zvyseni = false;
    }
    if (s > R->M) s /= 3.0;
    R->M -= s;
    smer.snizeni = true;
    if (!(R->M < mez)) return false;
    R->M = 0.0;
    R->Priznaky |= USEK_UZAVREN;
    R->Priznaky &= ~USEK_REF;
    if (CUsek* z = ZpetnyPartner(R)) z->M = 0.0;
    for (int i = 0; i < v.PrivodniUseky.Array.Count; i++)
        if (CUsek* u = v.PrivodniUseky.Array.At(i)) u->Priznaky &= ~USEK_HOTOVO;
    TRACE_INFO("   usek " << R->cislo << " uzavren (4)");
    return true;
}

// The evaluation of the distribution running on a branch, while it runs: a sub-tree taken
// out as a temporary branch is found through it and its links are put back as they were.
std::unordered_map<const CVetev*, CVyhodnoceniRozdeleni*>& BeziciHodnoceni()
{
    static std::unordered_map<const CVetev*, CVyhodnoceniRozdeleni*> bezici;
    return bezici;
}

struct RegistraceHodnoceni
{
    const CVetev* v;
    RegistraceHodnoceni(const CVetev* vetev, CVyhodnoceniRozdeleni* h) : v(vetev) { BeziciHodnoceni()[v] = h; }
    ~RegistraceHodnoceni() { BeziciHodnoceni().erase(v); }
};

// The links of a section, to put back what a temporary branch's relinking changed.
struct VazbyUseku
{
    CUsek* u;
    CUsek* predchozi;
    CUsek* protejsi;
    CUsek* protejsi2;
    CVetev* vetev;
    std::vector<CUsek*> nasledujici;
};

VazbyUseku UlozVazby(CUsek* u)
{
    VazbyUseku v{u, u->Predchozi, u->Protejsi, u->Protejsi2, u->Vetev, {}};
    for (int i = 0; i < u->Nasledujici.Count; i++) v.nasledujici.push_back(u->Nasledujici.At(i));
    return v;
}

void VratVazby(const VazbyUseku& v)
{
    CUsek* u = v.u;
    u->Predchozi = v.predchozi;
    u->Protejsi = v.protejsi;
    u->Protejsi2 = v.protejsi2;
    u->Vetev = v.vetev;
    u->Nasledujici.DetachAll();
    for (CUsek* n : v.nasledujici) u->Nasledujici.Add(n);
}

} // namespace

// ---- saving and taking over the flows ----------------------------------------------------------

void CVetev::UlozPrutoky()
{
    if (Stav & DOCASNA) return;
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
        if (CUsek* u = PrivodniUseky.Array.At(i))
        {
            u->M_Predchozi = u->M;
            u->M = 0.0;
            u->Priznaky &= ~ZNACKY;
        }
    for (int i = 0; i < ZpatecniUseky.Array.Count; i++)
        if (CUsek* u = ZpatecniUseky.Array.At(i))
        {
            u->M_Predchozi = u->M;
            u->M = 0.0;
        }
}

void CVetev::PrevezmiPrutoky()
{
    if (Stav & DOCASNA) return;
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
        if (CUsek* u = PrivodniUseky.Array.At(i))
        {
            const double m = u->M;
            u->M = u->M_Predchozi;
            u->M_Predchozi = m;
            u->Priznaky &= ~ZNACKY;
        }
    for (int i = 0; i < ZpatecniUseky.Array.Count; i++)
        if (CUsek* u = ZpatecniUseky.Array.At(i))
        {
            const double m = u->M;
            u->M = u->M_Predchozi;
            u->M_Predchozi = m;
        }
    Update_M(0);
}

CUsek* CVetev::Dej_VolnyPodusek(CUsek* s)
{
    if (!s) return nullptr;
    for (int i = 0; i < s->Nasledujici.Count; i++)
    {
        CUsek* n = s->Nasledujici.At(i);
        if (n && !(n->Priznaky & (USEK_HOTOVO | USEK_UZAVREN | USEK_PODVETEV))) return n;
    }
    return nullptr;
}

// ---- outlet paths ----------------------------------------------------------------------------

int CVetev::Nastav_Vyvod(CUsek* konec, CUsek* uzel, int ref)
{
    if (!konec || !uzel) return 0;
    Smer smer;
    konec->M = konec->M_Predchozi / 5.0;
    double s = konec->M / 3.0;
    PrenesPrutokUseku(konec);
    int u = konec->Dej_dpOkruhu(uzel->cislo);
    int kroky = 0;
    do
    {
        Krok(konec->M, s, u, ref, smer);
        PrenesPrutokUseku(konec);
        u = konec->Dej_dpOkruhu(uzel->cislo);
    } while (!(konec->M < 0.001 || abs(ref - u) < 2) && ++kroky < MAX_KROKU_VYVODU);
    if (kroky >= MAX_KROKU_VYVODU)
    {
        RozdeleniNekonvergovalo = 1;
        TRACE_ERROR("   vyvod, usek " << konec->cislo << " nekonvergoval, u_dp=" << u << ", ref_dp=" << ref);
    }
    OznacRetez(konec);
    CUsek* vrchol = VrcholRetezu(konec);
    TRACE_INFO("   nastaveny vyvod, usek " << vrchol->cislo << ", M=" << vrchol->M << ", u_dp=" << u
                                           << ", ref_dp=" << ref << ", dPs=" << ZtrataSpotrebice(vrchol));
    return 0;
}

int CVetev::Nastav_VyvodVetve(CUsek* S, int ref)
{
    if (!S) return 0;
    Smer smer;
    S->M = S->M_Predchozi / 5.0;
    double s = S->M;
    Update_wR();
    int u = Dej_dpvyp();
    int kroky = 0;
    do
    {
        Krok(S->M, s, u, ref, smer);
        Update_wR();
        u = Dej_dpvyp();
    } while (!(S->M < 0.001 || abs(ref - u) < 2) && ++kroky < MAX_KROKU_VYVODU);
    if (kroky >= MAX_KROKU_VYVODU)
    {
        RozdeleniNekonvergovalo = 1;
        TRACE_ERROR("   vyvod vetve V" << cislo << " nekonvergoval, u_dp=" << u << ", ref_dp=" << ref);
    }
    OznacRetez(S);
    CUsek* vrchol = VrcholRetezu(S);
    TRACE_INFO("   nastaveny vyvod, usek " << vrchol->cislo << ", M=" << vrchol->M << ", u_dp=" << u
                                           << ", ref_dp=" << ref << ", dPs=" << ZtrataSpotrebice(vrchol));
    return 0;
}

// ---- a sub-tree as a temporary branch -----------------------------------------------------------

int CVetev::RozdeleniPrutoku_podstrom(CUsek* vrchol, int ref, int sit)
{
    CALL_STACK_MESSAGE("CVetev::RozdeleniPrutoku_podstrom(%d, %d) V%d", vrchol ? vrchol->cislo : 0, ref, cislo);
    if (!vrchol) return 1;
    if (ref <= 0)
    {
        vrchol->M = 0.0;
        vrchol->Priznaky |= USEK_HOTOVO;
        return 1;
    }
    CVetev T;
    T.NastavDocasnou();
    T.typ = typ;
    T.cislo = vrchol->cislo + 90000;
    T.tw1 = tw1;
    T.tw2 = Dej_tw2();
    T.dt = dt;
    T.ZadDT1 = ref;
    T.u = 1.0;
    T.KatUdajeKapaliny = KatUdajeKapaliny;
    T.Kapalina = Kapalina;
    T.ro = Kapalina ? Kapalina->Dej_ro(tw1) : NoValue;

    // Within a running distribution whose branch mirrors its sides the sub-tree is known
    // without walking the whole branch, and the branch's links, current when the sub-tree is
    // taken out, are put back as they were instead of relinking the whole branch.
    auto h = BeziciHodnoceni().find(this);
    std::vector<CUsek*> podP, podZ;
    const bool poCastech = h != BeziciHodnoceni().end() && h->second->Podstrom(vrchol, podP, podZ);
    CUsek* partner = vrchol->Protejsi;
    if (poCastech)
        for (CUsek* u : podP) T.PrivodniUseky.Array.Add(u);
    else
        for (int i = 0; i < PrivodniUseky.Array.Count; i++)
        {
            CUsek* u = PrivodniUseky.Array.At(i);
            if (u && u != vrchol && u->JePredchudce(vrchol)) T.PrivodniUseky.Array.Add(u);
        }
    T.PrivodniUseky.Array.Add(vrchol);
    std::vector<VazbyUseku> vazby;
    if (poCastech)
    {
        for (CUsek* u : podP) vazby.push_back(UlozVazby(u));
        vazby.push_back(UlozVazby(vrchol));
        if (partner)
        {
            for (CUsek* u : podZ) vazby.push_back(UlozVazby(u));
            vazby.push_back(UlozVazby(partner));
        }
    }
    const int pcisloVrcholu = vrchol->pcislo;
    vrchol->Predchozi = nullptr;
    vrchol->pcislo = 0;
    int pcisloPartnera = 0;
    if (partner)
    {
        if (poCastech)
            for (CUsek* u : podZ) T.ZpatecniUseky.Array.Add(u);
        else
            for (int i = 0; i < ZpatecniUseky.Array.Count; i++)
            {
                CUsek* u = ZpatecniUseky.Array.At(i);
                if (u && u != partner && u->JePredchudce(partner)) T.ZpatecniUseky.Array.Add(u);
            }
        T.ZpatecniUseky.Array.Add(partner);
        pcisloPartnera = partner->pcislo;
        partner->Predchozi = nullptr;
        partner->pcislo = 0;
    }
    T.ObnovVazbyUseku();

    bool sPodvetvi = false;
    for (int i = 0; i < T.PrivodniUseky.Array.Count; i++)
    {
        const CUsek* u = T.PrivodniUseky.Array.At(i);
        if (u && u->Spotrebic && u->Spotrebic->typ == 5 && u->Spotrebic->vetev) sPodvetvi = true;
    }
    const int vysledek = sit ? T.RozdeleniPrutoku_v_siti()
                             : (sPodvetvi ? T.RozdeleniPrutoku_v_nv() : T.RozdeleniPrutoku_vetev());

    for (int i = 0; i < T.PrivodniUseky.Array.Count; i++)
        if (CUsek* u = T.PrivodniUseky.Array.At(i))
            if (!(u->Priznaky & (USEK_UZAVREN | USEK_PODVETEV))) u->Priznaky &= ~(USEK_HOTOVO | USEK_REF);
    vrchol->Priznaky |= USEK_HOTOVO;

    T.PrivodniUseky.Array.DetachAll();
    T.ZpatecniUseky.Array.DetachAll();
    vrchol->pcislo = pcisloVrcholu;
    if (partner) partner->pcislo = pcisloPartnera;
    if (poCastech)
        for (const VazbyUseku& v : vazby) VratVazby(v);
    else
        ObnovVazbyUseku();
    return vysledek;
}

// ---- the two branch variants --------------------------------------------------------------------

int CVetev::RozdeleniPrutoku_vetev()
{
    CALL_STACK_MESSAGE("CVetev::RozdeleniPrutoku_vetev() V%d", cislo);
    return Rozdeleni(false);
}

int CVetev::RozdeleniPrutoku_vetev_M()
{
    CALL_STACK_MESSAGE("CVetev::RozdeleniPrutoku_vetev_M() V%d", cislo);
    return Rozdeleni(true);
}

int CVetev::Rozdeleni(bool podleM)
{
    const bool docasna = (Stav & DOCASNA) != 0;
    if (!docasna) RozdeleniNekonvergovalo = 0;
    const double ulozeneU = u;
    dpvyp = 0;
    const double Z = podleM ? ZadanyPrutokRozdeleni : (double)ZadDT1;
    if (podleM)
        TRACE_INFO("##******** RozdeleniPrutoku_vetev *** V" << cislo << ", M = " << Z);
    else
        TRACE_INFO("##******** RozdeleniPrutoku_vetev *** V" << cislo << ", ZadDT1 = " << ZadDT1);
    if (typ == 1 || typ == 2)
    {
        TRACE_INFO("********** vetev " << cislo << " Tiechelmana a Nesymetrii zatim neumime");
        return 0;
    }
    if (Kapalina) ro = Kapalina->Dej_ro(tw1);
    Smer smer;
    const int delitel = docasna ? 1000 : (podleM ? 800 : 400);
    if (PrivodniUseky.Array.Count == 0)
    {
        TRACE_INFO("Ve větvi nejsou zadne useky");
        return 0;
    }
    ObnovVazbyUseku();
    bool maUzel = false;
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* u = PrivodniUseky.Array.At(i);
        if (u && u->Nasledujici.Count > 1) maUzel = true;
    }

    double E = 0.0;
    bool vyhodnoceno = false;
    // Within a pass an outlet or a sub-tree changes only its own sections and the sums above
    // it: the evaluation after it covers just those (see CVyhodnoceniRozdeleni).
    CVyhodnoceniRozdeleni hodnoceni(*this, podleM);
    RegistraceHodnoceni registrace(this, &hodnoceni);
    auto Vyhodnot = [&](CUsek* zmeneny) {
        E = hodnoceni.Po(zmeneny);
        vyhodnoceno = true;
    };
    auto Preruseni = [&]() { return podleM ? E - Z > 0.01 : E - Z > 2.0; };
    // The search stopped (its step used up, or no reference left after a pass) with the last
    // value outside the accepted band: the flows stay, but they are no solution and the user
    // is told so, as for a search that met its bound.
    auto MimoPasmo = [&]() {
        if (docasna) return;
        RozdeleniNekonvergovalo = 1;
        if (podleM)
            TRACE_ERROR("***** V" << cislo << " rozdeleni skoncilo mimo pasmo, Mvyp = " << E << ", zadane_M = " << Z);
        else
            TRACE_ERROR("***** V" << cislo << " rozdeleni skoncilo mimo pasmo, dpVyp = " << E << ", ZadDT1 = " << Z);
    };
    auto Dokonci = [&]() -> int {
        if (docasna) return 1;
        int d;
        if (!podleM && vyhodnoceno)
            d = (int)E;
        else
            d = Dej_dpvyp();
        Nastav_DT_RS(d);
        u = ulozeneU;
        dpvyp = d;
        Stav &= ~ROZDELENI;
        PrevezmiPrutoky();
        if (RozdeleniNekonvergovalo)
        {
            CString t;
            t.Format("Rozdělení průtoků ve větvi %s nekonvergovalo.\nVýsledné průtoky jsou jen přibližné.", DejOznaceni());
            AfxMessageBox(t, MB_OK | MB_ICONWARNING);
            RozdeleniNekonvergovalo = 0;
        }
        return 1;
    };

    if (!maUzel)
    {
        CUsek* S = nullptr;
        for (int i = 0; i < PrivodniUseky.Array.Count && !S; i++)
        {
            CUsek* u = PrivodniUseky.Array.At(i);
            if (u && u->Spotrebic && !(u->Spotrebic->typ == 5)) S = u;
        }
        if (!S)
        {
            TRACE_INFO("Ve větvi neni usek se spotrebicem ");
            return 0;
        }
        UlozPrutoky();
        Stav |= ROZDELENI;
        if (!podleM)
        {
            Nastav_VyvodVetve(S, ZadDT1);
            E = Dej_dpvyp();
            vyhodnoceno = true;
        }
        else
        {
            S->M = Z;
            Update_wR();
        }
        return Dokonci();
    }

    UlozPrutoky();
    Stav |= ROZDELENI;
    int pruchody = 0;
    for (;;)
    {
        CUsek* R = Dej_RefUsek();
        if (!R)
        {
            if (pruchody > 0) MimoPasmo();
            return Dokonci();
        }
        R->Priznaky |= USEK_HOTOVO | USEK_REF;
        R->M = R->M_Predchozi / 2.0;
        double s = R->M_Predchozi / 5.0;
        bool uzavren = false;
        while (!uzavren)
        {
            if (++pruchody > RozdeleniMaxPruchodu)
            {
                RozdeleniNekonvergovalo = 1;
                TRACE_ERROR("***** VYPOCET UKONCEN PO " << RozdeleniMaxPruchodu << " PRUCHODECH, V" << cislo);
                return Dokonci();
            }
            hodnoceni.Zneplatni();
            OznacRetez(R);
            PrenesPrutokUseku(R);
            CUsek* N = VrcholRetezu(R)->Predchozi;
            int ref = N ? R->Dej_dpOkruhu(N->cislo) : 0;
            while (N)
            {
                if (CUsek* K = Dej_VolnyPodusek(N))
                {
                    CUsek* konec = K;
                    for (int k = 0; k < 100000 && konec->Nasledujici.Count == 1; k++) konec = konec->Nasledujici.At(0);
                    if (konec->Nasledujici.Count > 1)
                        RozdeleniPrutoku_podstrom(K, ref, 0);
                    else
                        Nastav_Vyvod(konec, N, ref);
                    Vyhodnot(K);
                    if (Preruseni())
                    {
                        if (podleM)
                            TRACE_INFO("***** Preruseno pro MVyp = " << E << " > Zadane_M = " << Z);
                        else
                            TRACE_INFO("***** Preruseno pro dpVyp = " << E << " > ZadDT1 = " << Z);
                        break;
                    }
                    continue;
                }
                OznacRetez(N);
                Vyhodnot(nullptr);
                if (Preruseni())
                {
                    if (podleM)
                        TRACE_INFO("***** Preruseno pro MVyp = " << E << " > Zadane M = " << Z);
                    else
                        TRACE_INFO("***** Preruseno pro dpVyp = " << E << " > ZadDT1 = " << Z);
                    break;
                }
                N = VrcholRetezu(N)->Predchozi;
                ref = N ? R->Dej_dpOkruhu(N->cislo) : 0;
            }

            // Accepted only from below: a result above the target is never taken.
            double T;
            if (podleM)
                T = std::max(Z / delitel, 0.01);
            else
                T = std::max(ZadDT1 / delitel, 2);
            E = hodnoceni.Cele();
            vyhodnoceno = true;
            if (E <= Z && fabs(Z - E) < T)
            {
                if (podleM)
                    TRACE_INFO("***** Hotova vetev " << cislo << ", Mvyp=" << E << ", Zadane M =" << Z
                                                     << ", odchylka = " << Z - E);
                else
                    TRACE_INFO("***** Hotova vetev " << cislo << ", dpvyp=" << E << ", ZadDT1=" << Z
                                                     << ", odchylka = " << Z - E << ", M=" << M);
                KontrolaRozdeleni();
                return Dokonci();
            }
            if (podleM)
                TRACE_INFO("             Mvyp = " << E << " != zadane_M = " << Z << ", odchylka = " << E - Z);
            else
                TRACE_INFO("             dpVyp = " << E << " != ZadDT1 = " << Z << ", odchylka = " << E - Z);
            if (ZmenReferenci(*this, R, s, smer, E > Z, 0.001))
            {
                uzavren = true;
                continue;
            }
            R->Priznaky |= USEK_HOTOVO;
            if (s < 0.001)
            {
                TRACE_INFO("***** VYPOCET UKONCEN PROTOZE  krok_ref = " << s);
                MimoPasmo();
                return Dokonci();
            }
            for (int i = 0; i < PrivodniUseky.Array.Count; i++)
                if (CUsek* u = PrivodniUseky.Array.At(i))
                    if (!(u->Priznaky & (USEK_REF | USEK_PODVETEV)))
                    {
                        u->M = 0.0;
                        u->Priznaky &= ~USEK_HOTOVO;
                    }
            for (int i = 0; i < ZpatecniUseky.Array.Count; i++)
                if (CUsek* u = ZpatecniUseky.Array.At(i)) u->M = 0.0;
            if (CUsek* z = ZpetnyPartner(R)) z->M = R->M;
            TRACE_INFO("***** dalsi kolo ref usek " << R->cislo << " ma nyni M=" << R->M);
        }
    }
}

void CVetev::KontrolaRozdeleni()
{
    TRACE_INFO("***** kontrola rozdeleni dps k pate vetve");
    const double roP = Kapalina ? Kapalina->Dej_ro(tw1) : NoValue;
    const double roZ = Kapalina ? Kapalina->Dej_ro(Dej_tw2()) : NoValue;
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* s = PrivodniUseky.Array.At(i);
        if (!s || !s->Spotrebic) continue;
        int dps = s->Dej_dpOdZacatkuVetve();
        int dpu = s->Dej_dp();
        if (CRegSpot* r = s->RegSpot)
        {
            if (Cislo(roP) && roP > 0.0) r->VypocetZtraty1(roP, s->M);
            if (Cislo(roZ) && roZ > 0.0) r->VypocetZtraty2(roZ, s->M);
            const int d = r->dp[0] + r->dp[1];
            dps += d;
            dpu += d;
        }
        const int sp = s->Spotrebic->Dej_dpPriM(s->M) - s->Dej_dpGrav();
        dps += sp;
        dpu += sp;
        CUsek* z2 = s->Protejsi2 ? s->Protejsi2 : s->Protejsi;
        if (z2) dps += z2->Dej_dpOdZacatkuVetve();
        CUsek* z = ZpetnyPartner(s);
        const int Puz = dpu + (z ? z->Dej_dp() : 0) - s->Dej_dp();
        TRACE_INFO("***** Spotrebic " << s->Spotrebic->Dej_Nazev() << ", dps = " << dps << ", dpu = " << dpu
                                      << ", Puz = " << Puz);
    }
}

// ---- a branch that feeds connected sub-branches ------------------------------------------------

double CVetev::Dej_M2Ulozeny()
{
    CUsek* s = Dej_PrvniUsek();
    const double M1 = s ? s->M_Predchozi : 0.0;
    if (!PripojnyUsek || !Cislo(dtVyp)) return M1;
    const double d = Dej_dt();
    if (Cislo(d) && d != 0.0) return M1 * dtVyp / d;
    return M1;
}

namespace {

bool JeHotovyNeboUzavreny(const CUsek* u)
{
    return u && (u->Priznaky & (USEK_HOTOVO | USEK_UZAVREN));
}

bool LeziPod(const CUsek* u, const CUsek* horni)
{
    int k = 0;
    for (const CUsek* p = u->Predchozi; p && k < 100000; p = p->Predchozi, k++)
        if (p == horni) return true;
    return false;
}

// The known path below a node: its first finished sub-section when it has a consumer, else the
// first finished consumer section below that sub-section.
CUsek* RefUsekUzlu(CVetev& v, CUsek* uzel)
{
    CUsek* prvni = nullptr;
    for (int i = 0; i < uzel->Nasledujici.Count && !prvni; i++)
        if (JeHotovyNeboUzavreny(uzel->Nasledujici.At(i))) prvni = uzel->Nasledujici.At(i);
    if (!prvni) return nullptr;
    if (prvni->Spotrebic) return prvni;
    for (int i = 0; i < v.PrivodniUseky.Array.Count; i++)
    {
        CUsek* u = v.PrivodniUseky.Array.At(i);
        if (u && u->Spotrebic && JeHotovyNeboUzavreny(u) && LeziPod(u, prvni)) return u;
    }
    return nullptr;
}

} // namespace

int CVetev::RozdeleniPrutoku_v_nv()
{
    CALL_STACK_MESSAGE("CVetev::RozdeleniPrutoku_v_nv() V%d", cislo);
    const bool docasna = (Stav & DOCASNA) != 0;
    if (!docasna) RozdeleniNekonvergovalo = 0;
    dpvyp = 0;
    const double ulozeneU = u;
    TRACE_INFO("##******** RozdeleniPrutoku v nv " << cislo);
    if (typ == 1 || typ == 2)
    {
        TRACE_INFO("********** vetev " << cislo << " Tiechelmana a Nesymetrii zatim neumime");
        return 0;
    }
    Stav |= ROZDELENI;
    if (Kapalina) ro = Kapalina->Dej_ro(tw1);
    UlozPrutoky();
    ObnovVazbyUseku();
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* s = PrivodniUseky.Array.At(i);
        if (!s || !s->Spotrebic || s->Spotrebic->typ != 5 || !s->Spotrebic->vetev) continue;
        CVetev* S = s->Spotrebic->vetev;
        const double F = S->Dej_M2Ulozeny();
        s->M = F;
        if (CUsek* z = ZpetnyPartner(s)) z->M = F;
        s->Priznaky |= USEK_HOTOVO | USEK_UZAVREN | USEK_PODVETEV;
        TRACE_INFO("   V useku " << s->cislo << " nastaveno M podrizene vetve V" << S->cislo);
    }
    Update_wR();

    auto Dokonci = [&](int vysledek) {
        u = ulozeneU;
        Stav &= ~ROZDELENI;
        dpvyp = Dej_dpvyp();
        if (!docasna) Nastav_DT_RS(dpvyp);
        PrevezmiPrutoky();
        if (!docasna && RozdeleniNekonvergovalo)
        {
            CString t;
            t.Format("Rozdělení průtoků ve větvi %s nekonvergovalo.\nVýsledné průtoky jsou jen přibližné.", DejOznaceni());
            AfxMessageBox(t, MB_OK | MB_ICONWARNING);
            RozdeleniNekonvergovalo = 0;
        }
        return vysledek;
    };

    CUsek* start = Dej_RefUsekNV();
    if (!start) return Dokonci(0);
    CUsek* r = VrcholRetezu(start);
    CUsek* s = r->Predchozi;
    CUsek* p = s ? RefUsekUzlu(*this, s) : nullptr;
    // Up to the first node that has a known path below it.
    for (int k = 0; s && !p && k < 100000; k++)
    {
        r = VrcholRetezu(s);
        if (!r->Predchozi) return Dokonci(1);
        s = r->Predchozi;
        p = RefUsekUzlu(*this, s);
    }
    if (!s || !p) return Dokonci(1);

    int predS = -1, predR = -1, predP = -1;
    // Every node is finished once and every open sub-section set once: a bounded walk.
    for (int kolo = 0; r && s && p && kolo < RozdeleniMaxPruchodu; kolo++)
    {
        const int c = p->Dej_dpOkruhu(s->cislo);
        TRACE_INFO("--Uzel " << s->cislo << ", usek " << r->cislo << ", ref usek uzlu " << p->cislo << ", M = "
                             << p->M << ", dp_uz = " << c);
        if (s->cislo == predS && r->cislo == predR && p->cislo == predP && c == 0 && p->M == 0.0)
        {
            Update_wR();
            return Dokonci(1);
        }
        predS = s->cislo;
        predR = r->cislo;
        predP = p->cislo;
        CUsek* konec = r;
        for (int k = 0; k < 100000 && konec->Nasledujici.Count == 1; k++) konec = konec->Nasledujici.At(0);
        if (konec->Nasledujici.Count > 1)
            RozdeleniPrutoku_podstrom(r, c, 0);
        else
            Nastav_Vyvod(konec, s, c);
        Update_wR();
        r = Dej_VolnyPodusek(s);
        while (!r)
        {
            OznacRetez(s);
            CUsek* vrchol = VrcholRetezu(s);
            if (!vrchol->Predchozi) return Dokonci(1);
            s = vrchol->Predchozi;
            p = RefUsekUzlu(*this, s);
            r = Dej_VolnyPodusek(s);
        }
        if (!p) break;
    }
    return Dokonci(1);
}

// ---- the whole network of a main branch ---------------------------------------------------------

int CVetev::RozdeleniPrutoku_vetev_v_siti(CUsek* N0, int ref_dp)
{
    CALL_STACK_MESSAGE("CVetev::RozdeleniPrutoku_vetev_v_siti(, %d) V%d", ref_dp, cislo);
    dpvyp = 0;
    Stav |= ROZDELENI;
    TRACE_INFO("##******** RozdeleniPrutoku_vetev_v_siti *** V" << cislo << ", ref_dp = " << ref_dp);
    if (typ == 1 || typ == 2)
    {
        TRACE_INFO("********** vetev " << cislo << " Tiechelmana a Nesymetrii zatim neumime");
        return 0;
    }
    if (Kapalina) ro = Kapalina->Dej_ro(tw1);
    Smer smer;
    if (!PripojnyUsek || !N0)
    {
        TRACE_ERROR("Toto by nemelo nastat");
        return 0;
    }
    if (PrivodniUseky.Array.Count == 0)
    {
        TRACE_INFO("Ve větvi nejsou zadne useky");
        return 0;
    }
    ObnovVazbyUseku();
    bool maUzel = false;
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
        if (CUsek* u = PrivodniUseky.Array.At(i)) maUzel = maUzel || u->Nasledujici.Count > 1;
    if (!maUzel)
    {
        TRACE_INFO("Ve větvi musi byt alespon 1 rozboceni");
        return 0;
    }
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
        if (CUsek* u = PrivodniUseky.Array.At(i))
        {
            u->M = 0.0;
            u->Priznaky &= ~(USEK_HOTOVO | USEK_REF);
        }
    for (int i = 0; i < ZpatecniUseky.Array.Count; i++)
        if (CUsek* u = ZpatecniUseky.Array.At(i)) u->M = 0.0;

    // The requirement of the sub-branch at the parent's node N0.
    auto Pozadavek = [&]() -> double {
        long long e = (long long)Dej_dpvyp() + Pata.Dej_dpPrvku1() + Pata.Dej_dpPrvku2();
        PripojnyUsek->M = Dej_M2();
        PrenesPrutokUseku(PripojnyUsek);
        e += PripojnyUsek->Dej_dpOkruhu(N0->cislo);
        return (double)e;
    };
    const double Z = ref_dp;
    const int T = std::max(ref_dp / 1000, 2);
    double E = 0.0;
    int pruchody = 0;
    for (;;)
    {
        CUsek* R = Dej_RefUsek();
        if (!R) return 1;
        R->Priznaky |= USEK_HOTOVO | USEK_REF;
        R->M = R->M_Predchozi / 2.0;
        double s = R->M_Predchozi / 5.0;
        bool uzavren = false;
        while (!uzavren)
        {
            if (++pruchody > RozdeleniMaxPruchodu)
            {
                RozdeleniNekonvergovalo = 1;
                TRACE_ERROR("***** VYPOCET UKONCEN PO " << RozdeleniMaxPruchodu << " PRUCHODECH, V" << cislo);
                return 1;
            }
            OznacRetez(R);
            PrenesPrutokUseku(R);
            CUsek* N = VrcholRetezu(R)->Predchozi;
            int ref = N ? R->Dej_dpOkruhu(N->cislo) : 0;
            while (N)
            {
                if (CUsek* K = Dej_VolnyPodusek(N))
                {
                    CUsek* konec = K;
                    for (int k = 0; k < 100000 && konec->Nasledujici.Count == 1; k++) konec = konec->Nasledujici.At(0);
                    if (konec->Nasledujici.Count > 1)
                        RozdeleniPrutoku_podstrom(K, ref, 0);
                    else
                        Nastav_Vyvod(konec, N, ref);
                    continue;
                }
                OznacRetez(N);
                Update_wR();
                E = Pozadavek();
                if (E - Z > 2.0)
                {
                    TRACE_INFO("***** Preruseno pro dpVyp = " << E << " > ref_dp = " << ref_dp);
                    break;
                }
                N = VrcholRetezu(N)->Predchozi;
                ref = N ? R->Dej_dpOkruhu(N->cislo) : 0;
            }
            E = Pozadavek();
            if (E <= Z && fabs(Z - E) < T)
            {
                TRACE_INFO("***** Hotova vetev " << cislo << ", dpvyp=" << E << ", ref_dp=" << ref_dp
                                                 << ", odchylka = " << E - Z << ", M=" << M);
                return 1;
            }
            TRACE_INFO("             dpVyp = " << E << " != ref_dp = " << ref_dp << ", odchylka = " << E - Z);
            if (ZmenReferenci(*this, R, s, smer, E > Z, 0.1))
            {
                uzavren = true;
                continue;
            }
            R->Priznaky |= USEK_HOTOVO;
            if (s < 0.001)
            {
                TRACE_INFO("***** VYPOCET UKONCEN PROTOZE  krok_ref = " << s);
                return 1;
            }
            for (int i = 0; i < PrivodniUseky.Array.Count; i++)
                if (CUsek* u = PrivodniUseky.Array.At(i))
                    if (!(u->Priznaky & USEK_REF))
                    {
                        u->M = 0.0;
                        u->Priznaky &= ~USEK_HOTOVO;
                    }
            for (int i = 0; i < ZpatecniUseky.Array.Count; i++)
                if (CUsek* u = ZpatecniUseky.Array.At(i)) u->M = 0.0;
            if (CUsek* z = ZpetnyPartner(R)) z->M = R->M;
            TRACE_INFO("***** dalsi kolo ref usek " << R->cislo << " ma nyni M=" << R->M);
        }
    }
}

int CVetev::RozdeleniPrutoku_v_siti()
{
    CALL_STACK_MESSAGE("CVetev::RozdeleniPrutoku_v_siti() V%d", cislo);
    return RozdeleniSit(false);
}

int CVetev::RozdeleniPrutoku_v_siti_M()
{
    CALL_STACK_MESSAGE("CVetev::RozdeleniPrutoku_v_siti_M() V%d", cislo);
    return RozdeleniSit(true);
}

int CVetev::RozdeleniSit(bool podleM)
{
    const bool docasna = (Stav & DOCASNA) != 0;
    if (!docasna) RozdeleniNekonvergovalo = 0;
    const double ulozeneU = u;
    dpvyp = 0;
    Stav |= ROZDELENI;
    const double Z = podleM ? ZadanyPrutokRozdeleni : (double)ZadDT1;
    if (podleM)
        TRACE_INFO("##******** RozdeleniPrutoku v siti****** V" << cislo << ", Zadane M = " << Z);
    else
        TRACE_INFO("##******** RozdeleniPrutoku v siti****** V" << cislo << ", ZadDT1 = " << ZadDT1);
    if (typ == 1 || typ == 2)
    {
        TRACE_INFO("********** vetev " << cislo << " Tiechelmana a Nesymetrii zatim neumime");
        return 0;
    }
    Smer smer;
    const int delitel = docasna ? 1000 : (podleM ? 500 : 200);
    if (PrivodniUseky.Array.Count == 0)
    {
        TRACE_INFO("Ve větvi nejsou zadne useky");
        return 0;
    }
    // The branches of the network: this one and every branch whose top branch it is.
    TIndirectArray<CVetev> site(8, 8, 0);
    site.Add(this);
    Dej_PodrizeneVetve(site);

    double E = 0.0;
    bool vyhodnoceno = false;
    auto Hodnota = [&]() { return podleM ? Dej_M1() : (double)Dej_dpvypSite(); };
    auto Preruseni = [&]() { return podleM ? E - Z > 0.01 : E - Z > 2.0; };
    auto MimoPasmo = [&]() {
        if (docasna) return;
        RozdeleniNekonvergovalo = 1;
        if (podleM)
            TRACE_ERROR("***** V" << cislo << " rozdeleni v siti skoncilo mimo pasmo, MVyp = " << E << ", Zadane M = " << Z);
        else
            TRACE_ERROR("***** V" << cislo << " rozdeleni v siti skoncilo mimo pasmo, dpVyp = " << E << ", ZadDT1 = " << Z);
    };
    auto Dokonci = [&]() -> int {
        site.DetachAll();
        if (docasna) return 1;
        int d = podleM ? Dej_dpvyp() : (vyhodnoceno ? (int)E : Dej_dpvypSite());
        Nastav_DT_RS(d);
        u = ulozeneU;
        dpvyp = d;
        Stav &= ~ROZDELENI;
        if (RozdeleniNekonvergovalo)
        {
            CString t;
            t.Format("Rozdělení průtoků ve větvi %s nekonvergovalo.\nVýsledné průtoky jsou jen přibližné.", DejOznaceni());
            AfxMessageBox(t, MB_OK | MB_ICONWARNING);
            RozdeleniNekonvergovalo = 0;
        }
        return 1;
    };

    int pruchody = 0;
    for (;;)
    {
        CUsek* R = Dej_RefUsekSite();
        if (!R)
        {
            if (pruchody > 0) MimoPasmo();
            return Dokonci();
        }
        R->Priznaky |= USEK_HOTOVO | USEK_REF;
        R->M = R->M_Predchozi / 2.0;
        double s = R->M_Predchozi / 5.0;
        bool uzavren = false;
        while (!uzavren)
        {
            // The pass reset opens closed references again, so references can take turns for
            // ever: the passes are counted.
            if (++pruchody > RozdeleniMaxPruchodu)
            {
                RozdeleniNekonvergovalo = 1;
                TRACE_ERROR("***** VYPOCET UKONCEN PO " << RozdeleniMaxPruchodu << " PRUCHODECH, V" << cislo);
                return Dokonci();
            }
            OznacRetez(R);
            PrenesPrutokUseku(R);
            CUsek* N = VrcholRetezu(R)->Predchozi;
            int ref = N ? R->Dej_dpOkruhuKUseku(N) : 0;
            while (N)
            {
                if (CUsek* K = Dej_VolnyPodusek(N))
                {
                    CUsek* konec = K;
                    for (int k = 0; k < 100000 && konec->Nasledujici.Count == 1; k++) konec = konec->Nasledujici.At(0);
                    CVetev* S = konec->Spotrebic && konec->Spotrebic->typ == 5 ? konec->Spotrebic->vetev : nullptr;
                    if (konec->Nasledujici.Count > 1 || (S && S->MaPripojeneVetve()))
                        RozdeleniPrutoku_podstrom(K, ref, 1);
                    else if (S)
                    {
                        const int P = R->Dej_dpOkruhuKUseku(N);
                        S->RozdeleniPrutoku_vetev_v_siti(N, P);
                        Update_wRSit();
                        konec->Priznaky |= USEK_HOTOVO;
                    }
                    else
                        Nastav_Vyvod(konec, N, ref);
                    continue;
                }
                OznacRetez(N);
                CUsek* posledni = VrcholRetezu(N);
                if (!posledni->Predchozi && posledni->Vetev && posledni->Vetev->PripojnyUsek)
                {
                    OznacRetez(posledni->Vetev->PripojnyUsek);
                    posledni = VrcholRetezu(posledni->Vetev->PripojnyUsek);
                }
                Update_wRSit();
                E = Hodnota();
                vyhodnoceno = true;
                if (Preruseni())
                {
                    if (podleM)
                        TRACE_INFO("***** Preruseno pro MVyp = " << E << " > Zadadane M1 = " << Z);
                    else
                        TRACE_INFO("***** Preruseno pro dpVyp = " << E << " > ZadDT1 = " << Z);
                    break;
                }
                N = posledni->Predchozi;
                ref = N ? R->Dej_dpOkruhuKUseku(N) : 0;
            }

            double T;
            if (podleM)
                T = std::max(Z / delitel, 0.01);
            else
                T = std::max(ZadDT1 / delitel, 2);
            E = Hodnota();
            vyhodnoceno = true;
            if (E <= Z && fabs(Z - E) < T)
            {
                if (podleM)
                    TRACE_INFO("***** Hotova vetev " << cislo << ", Mvyp=" << E << ", Zadane M =" << Z
                                                     << ", odchylka = " << E - Z);
                else
                    TRACE_INFO("***** Hotova vetev " << cislo << ", dpvyp=" << E << ", ZadDT1=" << Z
                                                     << ", odchylka = " << Z - E << ", M=" << M);
                return Dokonci();
            }
            if (podleM)
                TRACE_INFO("             MVyp = " << E << " != Zadane M = " << Z << ", odchylka = " << E - Z);
            else
                TRACE_INFO("             dpVyp = " << E << " != ZadDT1 = " << Z << ", odchylka = " << E - Z);
            if (ZmenReferenci(*this, R, s, smer, E > Z, 0.1))
            {
                uzavren = true;
                continue;
            }
            R->Priznaky |= USEK_HOTOVO;
            if (s < 0.001)
            {
                TRACE_INFO("***** VYPOCET UKONCEN PROTOZE  krok_ref = " << s);
                MimoPasmo();
                return Dokonci();
            }
            // Pass reset over the whole network; closed sections open again.
            for (int b = 0; b < (docasna ? 1 : site.Count); b++)
            {
                CVetev* v = site.At(b);
                if (!v) continue;
                for (int i = 0; i < v->PrivodniUseky.Array.Count; i++)
                    if (CUsek* u = v->PrivodniUseky.Array.At(i))
                        if (u != R)
                        {
                            u->M = 0.0;
                            u->Priznaky &= ~(USEK_HOTOVO | USEK_REF | USEK_UZAVREN);
                        }
                if (!docasna)
                    for (int i = 0; i < v->ZpatecniUseky.Array.Count; i++)
                        if (CUsek* u = v->ZpatecniUseky.Array.At(i)) u->M = 0.0;
            }
            if (CUsek* z = ZpetnyPartner(R)) z->M = R->M;
            TRACE_INFO("***** dalsi kolo ref usek " << R->cislo << " ma nyni M=" << R->M);
        }
    }
}
