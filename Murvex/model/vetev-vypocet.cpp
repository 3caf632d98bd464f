// Branch calculation: section flows and outputs from the appliances, the pressure the branch
// needs at its start and its distribution to every appliance's regulation, the foot's
// requirement, the available pressures the foot leaves for the branch, the foot's second
// info, the pressure losses of the foot's elements and the presetting of its valves.
// Integer pressures are Pa with INT_MIN for "not determined"; they are combined only through
// TlakSoucet and TlakRozdil, which keep that mark.
#include "vetev.h"

#include <float.h>
#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "KUCerpadla.h"
#include "KUTrubky.h"
#include "KUVentilu.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "commdef.h"
#include "ptools.h"
#include "trace.h"

namespace {

bool MaHodnotu(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

bool Kladne(double x)
{
    return MaHodnotu(x) && x > 0.0;
}

bool Mezi(int x, int od, int po)
{
    return x >= od && x <= po;
}

double HustotaPri(double t)
{
    return Uloha ? Uloha->Kapalina.DejHustotu(t) : NoValue;
}

// kv pressure loss with the fixed part of the size row; 0 without a usable kv.
int ZtrataKv(double kv, double M, double ro, int pevnaKPa)
{
    if (!Kladne(kv) || !Kladne(ro) || !MaHodnotu(M)) return 0;
    return RoundToInt(100.0 / (kv * kv) * M * M / ro + pevnaKPa * 1000.0);
}

int KodTypu(const CDNVentilu* r)
{
    return r && r->Vlastnik ? r->Vlastnik->Kod : 0;
}

// Path loss from the branch's start to the section (each section on the way keeps its own
// in dpCesty); INT_MIN without a section or where the numbering loops.
int DpNaCeste(CUsek* u)
{
    if (!u) return INT_MIN;
    return u->Dej_dpOdZacatkuVetve();
}

}  // namespace

// ---- foot elements --------------------------------------------------------------------------

int CPrvekPatyVetve::Dej_dp()
{
    CALL_STACK_MESSAGE("CPrvekPatyVetve::Dej_dp()");
    CVetev* v = Dej_Vetev();
    if (!v || !Uloha) return 0;
    const double t = VCirkulaci ? v->tw1 - v->dt : v->tw1;
    const double ro = HustotaPri(t);
    const double ni = Uloha->Kapalina.Dej_ni(t);
    double M = 0.0;
    const int typPaty = Paty ? Paty->Typ : -1;
    if (PS == 1)
        M = v->Dej_M2();
    else if (PS == 2)
        M = (Typ == 121 && typPaty == 33) || (Typ == 122 && typPaty == 32) || (Typ == 123 && typPaty == 33) ? v->Dej_M2()
                                                                                                              : v->M1;
    if (!MaHodnotu(M)) M = 0.0;
    if (Mezi(Typ, 111, 115) || Mezi(Typ, 121, 123) || Typ == 141 || Typ == 142)
    {
        if (!RadekVentilu) return 0;
        if (KodTypu(RadekVentilu) == 221)
        {
            int dp = 0;
            double Vn = 0.0;
            RadekNastaveni = nullptr;
            CNastD* radek = nullptr;
            memset(RezervaText, 0, sizeof RezervaText);
            RezervaB = 0;
            char znacka[2] = "";
            RadekVentilu->Dej_Nastaveni_D(ro, M, Vn, Np, kv, radek, RezervaText, TextNastaveni, znacka, dp);
            RadekNastaveni = radek;
            RezervaB = (unsigned char)znacka[0];
            return dp;
        }
        return Kladne(RadekVentilu->kvs) ? ZtrataKv(RadekVentilu->kvs, M, ro, RadekVentilu->CinnyTlak) : 0;
    }
    if (Typ == 131 || Typ == 132)
    {
        const double kvMax = RadekVentilu ? RadekVentilu->Dej_kvRadku(INT_MAX) : 0.0;
        return Kladne(kvMax) ? ZtrataKv(kvMax, M, ro, RadekVentilu->CinnyTlak) : 0;
    }
    if (Typ == 149) return Kladne(kv) ? ZtrataKv(kv, M, ro, 0) : 0;
    if (Typ == 151)
    {
        if (!TypTrubky || !RadekTrubky || !Kladne(ro)) return 0;
        CUsek docasny;
        docasny.TypTrubky = TypTrubky;
        docasny.DNTrubky = RadekTrubky;
        docasny.DN = DN;
        docasny.L = MaHodnotu(L) ? L : 0.0;
        docasny.M = M;
        docasny.Vypocet_w(ro);
        docasny.Vypocet_R(ro, ni);
        double dp = 0.0;
        if (MaHodnotu(docasny.R) && docasny.L > 0.0) dp += docasny.R * docasny.L;
        const double di = RadekTrubky->Dej_di();
        if (MaHodnotu(Zeta) && Kladne(di))
        {
            const double G = M / 3600.0;
            dp += 0.8114 * Zeta * G * G / (ro * di * di * di * di);
        }
        const int vysledek = RoundToInt(dp);
        return vysledek < 0 ? 0 : vysledek;
    }
    if (Typ == 171 || Typ == 172)
    {
        if (MDef > 0 && dpDef > 0) return RoundToInt(dpDef * (M / MDef) * (M / MDef));
        return 0;
    }
    return 0;
}

// ---- foot -----------------------------------------------------------------------------------

namespace {

int SumaOkruhu(const CPataVetve& pata, int ps)
{
    int suma = 0;
    for (int i = 0; i < pata.Prvky.Count; i++)
    {
        CPrvekPatyVetve* p = pata.Prvky.Array.At(i);
        if (p && p->PS == ps) suma = TlakSoucet(suma, p->Dej_dp());
    }
    return suma;
}

}  // namespace

void CPataVetve::NulujVysledky()
{
    if (dpmin2 == dpPaty) dpPaty = 0;
    Info2 = 0;
    Vysledek1 = 0;
    Vysledek2 = 0;
    for (int i = 0; i < Prvky.Count; i++)
    {
        CPrvekPatyVetve* p = Prvky.Array.At(i);
        if (!p) continue;
        p->Np = NoValue;
        if (p->Typ != 149) p->kv = 0.0;
    }
}

int CPataVetve::Dej_dpPrimar() const
{
    return SumaOkruhu(*this, 1);
}

int CPataVetve::Dej_dpSekundar() const
{
    return SumaOkruhu(*this, 2);
}

int CPataVetve::Dej_dpVP() const
{
    CPrvekPatyVetve* p = Dej_Prvek(131);
    return p ? p->Dej_dp() : 0;
}

void CPataVetve::UrciDpmin2()
{
    const int zad = Vetev ? Vetev->ZadDT1 : 0;
    if (Mezi(Typ, 11, 19) || Typ == 41 || Typ == 51)
        dpmin2 = TlakSoucet(Dej_dpPrimar(), zad);
    else if (Mezi(Typ, 21, 24))
        dpmin2 = Dej_dpPrimar();
    else if (Mezi(Typ, 31, 34))
        dpmin2 = 0;
    else if (Typ == 52 || Typ == 53 || Typ == -1)
        dpmin2 = zad;
    dpPaty = dpmin2;
}

void CPataVetve::UrciInfo2()
{
    if (!Vetev) return;
    Vetev->UrciSkDT1();
    const bool vp = ObsahujePrvek(131) != 0;
    const int odchylka = Vetev->Dej_OdchylkaVP();
    if (!vp && odchylka != INT_MIN && odchylka > 0) Info2 = 1;
    const bool regulator = ObsahujePrvek(111) || ObsahujePrvek(112) || ObsahujePrvek(113) || ObsahujePrvek(114);
    if (Vetev->ZadDT1 < Vetev->SkDT1)
        Info2 = regulator ? 2 : 1;
    else if (Vetev->SkDT1 < Vetev->ZadDT1 && regulator)
        Info2 = 3;
    if (vp && odchylka != INT_MIN && odchylka > 0) Info2 = Dej_Prvek(131)->RadekVentilu ? 5 : 6;
}

void CPataVetve::NastavVentily()
{
    CALL_STACK_MESSAGE("CPataVetve::NastavVentily()");
    if (!Vetev) return;
    CVetev& v = *Vetev;
    auto nastav = [&v](CPrvekPatyVetve* p, int dp, double M) {
        if (dp == INT_MIN || !MaHodnotu(M)) return;
        double xp = 0.0, xpProKv = 0.0;
        char text[16] = "", znacka[2] = "";
        int ztrata = 0;
        p->RadekVentilu->Dej_Nastaveni(dp, 0.0, v.Hustota, M, p->Np, p->kv, xp, xpProKv, text, znacka, ztrata);
        memcpy(p->TextNastaveni, text, sizeof text);
    };
    auto prvek = [this](int kod) {
        CPrvekPatyVetve* p = Dej_Prvek(kod);
        return p && p->RadekVentilu ? p : nullptr;
    };
    if (CPrvekPatyVetve* p = prvek(131))
    {
        const double M = v.Dej_M2();
        nastav(p, TlakSoucet(p->RadekVentilu->Dej_dpMin(v.Hustota, M), v.Dej_DTVV()), M);
    }
    if (CPrvekPatyVetve* p = prvek(132))
        nastav(p, TlakSoucet(p->RadekVentilu->Dej_dpMin(v.Hustota, v.M1), v.Dej_RezervaCerpadla()), v.M1);
    if (v.ZadDT1 >= 0)
    {
        if (CPrvekPatyVetve* p = prvek(133)) nastav(p, v.ZadDT1, v.M1);
        if (CPrvekPatyVetve* p = prvek(134))
        {
            int dp = Dej_dpPrimar();
            for (int kod : { 121, 122 })
                if (CPrvekPatyVetve* q = Dej_Prvek(kod)) dp = TlakSoucet(dp, q->Dej_dp());
            const CVetev* hlavni = v.Dej_HlavniVetev();
            const int typHlavni = hlavni ? hlavni->Pata.Typ : -1;
            if (typHlavni == 53) dp = TlakSoucet(dp, TlakSoucet(hlavni->Pata.Dej_dpSekundar(), hlavni->Pata.Dej_dpPrimar()));
            if ((typHlavni == 52 || typHlavni == 53) && v.Pripojeni) dp = TlakSoucet(dp, v.Pripojeni->Dej_dpOdZdroje());
            nastav(p, dp, v.M1 - v.Dej_M2());
        }
    }
}

// ---- branch ---------------------------------------------------------------------------------

double CVetev::Dej_dt() const
{
    const CUsek* prvniC = nullptr;
    for (int i = 0; i < UsekyC.Count && !prvniC; i++)
        if (UsekyC.Array.At(i) && !UsekyC.Array.At(i)->Predchozi) prvniC = UsekyC.Array.At(i);
    const double t1 = Dej_tw1();
    if (!prvniC || !MaHodnotu(prvniC->tk) || !MaHodnotu(t1)) return NoValue;
    return fabs(t1 - prvniC->tk);
}

double CVetev::Dej_M2() const
{
    if (!Pripojeni) return M1;
    const double skutecny = Dej_dt();
    if (MaHodnotu(dtVyp) && MaHodnotu(skutecny) && skutecny != 0.0) return dtVyp / skutecny * M1;
    return M1;
}

int CVetev::Vypocet()
{
    CALL_STACK_MESSAGE("CVetev::Vypocet()");
    Hustota = HustotaPri(tw1);
    const int r = UrciDN();
    PriradDNVentilu();
    Update_Pmin1();
    return r;
}

void CVetev::Update_M(int vynulovatPripojene)
{
    CALL_STACK_MESSAGE("CVetev::Update_M(%d)", vynulovatPripojene);
    for (int i = 0; i < UsekyT.Count; i++)
    {
        CUsek* u = UsekyT.Array.At(i);
        if (!u) continue;
        CSpotrebic* s = u->Spotrebic;
        if (!s)
        {
            u->M = 0.0;
            continue;
        }
        if (vynulovatPripojene && s->Druh == CSpotrebic::PripojenaVetev && s->Vetev && s->Vetev != this) s->Vetev->M1 = 0.0;
        const double m = ZRedukovaneho ? s->Dej_Mskutkgh() : s->Dej_Mkgh();
        u->M = MaHodnotu(m) ? m : 0.0;
        if (Pata.Typ == 51 && MaHodnotu(KoefZdroje)) u->M *= KoefZdroje;
    }
    for (int i = 0; i < UsekyC.Count; i++)
        if (UsekyC.Array.At(i)) UsekyC.Array.At(i)->M = 0.0;
    if (CUsek* prvni = Dej_PrvniUsek())
    {
        prvni->SectiM();
        M1 = prvni->M;
    }
    if (CUsek* prvni = Dej_PrvniUsekZpatecky()) prvni->SectiM();
    Vypocet_w();
}

void CVetev::Vypocet_w()
{
    const double ro1 = HustotaPri(tw1), ro2 = HustotaPri(Dej_tw2());
    for (int i = 0; i < UsekyT.Count; i++)
    {
        CUsek* u = UsekyT.Array.At(i);
        if (u && u->TypTrubky && u->DNTrubky) u->Vypocet_w(ro1);
    }
    for (int i = 0; i < UsekyC.Count; i++)
    {
        CUsek* u = UsekyC.Array.At(i);
        if (u && u->TypTrubky && u->DNTrubky) u->Vypocet_w(ro2);
    }
}

void CVetev::Update_Q()
{
    for (int i = 0; i < UsekyT.Count; i++)
    {
        CUsek* u = UsekyT.Array.At(i);
        if (!u) continue;
        u->Q = u->Spotrebic ? (ZRedukovaneho ? u->Spotrebic->Dej_Qskut() : u->Spotrebic->Dej_Q()) : 0;
    }
    for (int i = 0; i < UsekyC.Count; i++)
        if (UsekyC.Array.At(i)) UsekyC.Array.At(i)->Q = 0;
    if (CUsek* prvni = Dej_PrvniUsek())
    {
        prvni->SectiQ();
        Q = prvni->Q;
    }
}

namespace {

// The path loss of the section's other side: its linked section, else its partner.
int DpDruheStrany(CUsek* u, bool odZdroje)
{
    CUsek* druhy = u->Propojeny ? u->Propojeny : u->Partner;
    if (!druhy) return 0;
    if (odZdroje)
    {
        druhy->Vypocet_LCestyOdZdroje();
        return druhy->Vypocet_dpOdZdroje();
    }
    druhy->Vypocet_LCesty();
    return DpNaCeste(druhy);
}

// DTku over the appliance sections once dpmin1 is known.
void RozdelDTku(CVetev& v, CUsek* const* useky, int pocet)
{
    if (v.dpmin1 == INT_MIN) return;
    for (int i = 0; i < pocet; i++)
    {
        CUsek* u = useky[i];
        if (!u || !u->Spotrebic) continue;
        u->NastavDTku(v.dpmin1);
        int b = TlakRozdil(v.dpmin1, TlakSoucet(TlakSoucet(u->dpCesty, u->Dej_dpSpotrebice()), u->DTRS));
        CUsek* zpet = u->Partner ? u->Partner : u->Propojeny;
        if (zpet && b != INT_MIN) zpet->NastavDTkuZpet(b);
    }
}

}  // namespace

int CVetev::Update_Pmin1()
{
    CALL_STACK_MESSAGE("CVetev::Update_Pmin1()");
    int maximum = INT_MIN;
    CUsek* kriticky = nullptr;
    for (int i = 0; i < UsekyT.Count; i++)
    {
        CUsek* u = UsekyT.Array.At(i);
        if (!u) continue;
        u->Priznaky &= ~(unsigned)CUsek::Vypocteny;
        if (!u->Spotrebic) continue;
        u->Vypocet_LCesty();
        const int cesta = DpNaCeste(u);
        int r = TlakSoucet(cesta, u->Dej_dpRegSpot());
        r = TlakSoucet(r, u->Dej_dpSpotrebice());
        r = TlakRozdil(r, u->Dej_dpGrav());
        r = TlakSoucet(r, DpDruheStrany(u, false));
        if (r != INT_MIN && r > maximum)
        {
            maximum = r;
            kriticky = u;
        }
    }
    dpmin1 = maximum;
    if (maximum != INT_MIN && ZadDT1 < maximum) ZadDT1 = maximum;
    if (kriticky) kriticky->Priznaky |= CUsek::Vypocteny;
    Pata.dpPaty = 0;
    Pata.UrciDpmin2();
    for (int i = 0; i < UsekyT.Count; i++)
    {
        CUsek* u = UsekyT.Array.At(i);
        if (!u) continue;
        if (u->Spotrebic) u->Vypocet_DTRS(ZadDT1);
        u->PrepocitejVentily();
    }
    RozdelDTku(*this, &UsekyT.Array.At(0), UsekyT.Count);
    return maximum;
}

int CVetev::Vypocet_JakoJednaVetev()
{
    CALL_STACK_MESSAGE("CVetev::Vypocet_JakoJednaVetev()");
    if (!MaPodrizeneVetve()) return 0;
    TIndirectArray<CUsek> useky(16, 16, 0);
    SeberUsekySeSpotrebici(useky);
    int maximum = INT_MIN;
    CUsek* kriticky = nullptr;
    for (int i = 0; i < useky.Count; i++)
    {
        CUsek* u = useky.At(i);
        u->Priznaky &= ~(unsigned)CUsek::Vypocteny;
        u->Vypocet_LCestyOdZdroje();
        int r = TlakSoucet(u->Vypocet_dpOdZdroje(), u->Dej_dpRegSpot());
        if (!(u->Spotrebic && u->Spotrebic->Druh == CSpotrebic::PripojenaVetev))
            r = TlakRozdil(TlakSoucet(r, u->Dej_dpSpotrebice()), u->Dej_dpGrav());
        r = TlakSoucet(r, DpDruheStrany(u, true));
        if (r != INT_MIN && r > maximum)
        {
            maximum = r;
            kriticky = u;
        }
    }
    dpmin1 = maximum;
    if (maximum != INT_MIN && ZadDT1 < maximum) ZadDT1 = maximum;
    if (kriticky) kriticky->Priznaky |= CUsek::Vypocteny;
    Pata.UrciDpmin2();
    for (int i = 0; i < useky.Count; i++)
    {
        CUsek* u = useky.At(i);
        u->Vypocet_DTRS(ZadDT1);
        u->PrepocitejVentily();
    }
    RozdelDTku(*this, &useky.At(0), useky.Count);
    return maximum;
}

int CVetev::Dej_SkDT2() const
{
    const int typ = Pata.Typ;
    if (!Pripojeni && typ != 41 && typ != 51) return 0;
    if (Mezi(typ, 31, 34) || typ == 52 || typ == 53) return 0;
    if (typ == 41 || typ == 51)
    {
        if (Pata.Cerpadlo && Pata.BodCerpadla && MaHodnotu(Pata.BodCerpadla->Hodnota1))
            return RoundToInt(Pata.BodCerpadla->Hodnota1 * 1000.0);
        return 0;
    }
    if (!(Stav & StavPripojena) || !Pripojeni) return 0;
    return TlakSoucet(Pripojeni->DTRS, Pata.dpPaty);
}

int CVetev::Dej_DTVV() const
{
    const int typ = Pata.Typ;
    if (!(Mezi(typ, 11, 19) || Mezi(typ, 21, 24) || Mezi(typ, 31, 34) || typ == 41 || typ == 51 || typ == -1)) return 0;
    const int d = TlakRozdil(Dej_SkDT2(), Pata.dpPaty);
    return d == INT_MIN || d < 0 ? 0 : d;
}

int CVetev::Dej_OdchylkaVP() const
{
    int a = 0;
    const CPrvekPatyVetve* p = Pata.Dej_Prvek(131);
    if (p && Pata.Dej_NastaveniPrvku131() > 0.0) a = Dej_dpKv(p->kv, Dej_M2(), Hustota);
    return TlakRozdil(TlakSoucet(Dej_DTVV(), Pata.Dej_dpVP()), a);
}

void CVetev::UrciSkDT1()
{
    const int typ = Pata.Typ;
    if (Mezi(typ, 11, 14) || typ == 41 || typ == 51)
    {
        auto dolni = [](const CPrvekPatyVetve* p) { return p->RadekVentilu ? p->RadekVentilu->Hodnota15 * 1000 : 0; };
        auto rozsah = [this](const CPrvekPatyVetve* p) {
            if (!p->RadekVentilu) return 0;
            const int lo = p->RadekVentilu->Hodnota15 * 1000, hi = p->RadekVentilu->Hodnota16 * 1000;
            return ZadDT1 < lo ? lo : ZadDT1 > hi ? hi : ZadDT1;
        };
        for (int kod : { 111, 112, 113, 114, 131 })
        {
            const CPrvekPatyVetve* p = Pata.Dej_Prvek(kod);
            if (!p) continue;
            if (kod == 111 || kod == 113)
                SkDT1 = dolni(p);
            else if (kod == 112 || kod == 114)
                SkDT1 = rozsah(p);
            else
            {
                const int dtvv = Dej_DTVV(), skdt2 = Dej_SkDT2();
                SkDT1 = dtvv == INT_MIN || skdt2 == INT_MIN
                            ? 0
                            : TlakRozdil(TlakRozdil(TlakSoucet(Dej_OdchylkaVP(), skdt2), dtvv), Pata.Dej_dpPrimar());
                if (SkDT1 == INT_MIN) SkDT1 = 0;
            }
            return;
        }
        const int skdt2 = Dej_SkDT2();
        SkDT1 = skdt2 == INT_MIN ? 0 : TlakRozdil(skdt2, Pata.Dej_dpPrimar());
        if (SkDT1 == INT_MIN) SkDT1 = 0;
        return;
    }
    if (Mezi(typ, 15, 19) || Mezi(typ, 21, 24) || Mezi(typ, 31, 34))
        SkDT1 = ZadDT1;
    else if (typ == -1)
    {
        SkDT1 = TlakRozdil(Dej_SkDT2(), Pata.Dej_dpPrimar());
        if (SkDT1 == INT_MIN) SkDT1 = 0;
    }
    else
        SkDT1 = 0;
}

int CVetev::UrciUroven()
{
    // Each step goes one parent up; a chain longer than the job's branches loops, and the
    // input check refuses such a job.
    const int mez = Uloha ? Uloha->SeznamVetvi.Count + 1 : 100000;
    int uroven = 0;
    const CVetev* w = this;
    while ((w->Stav & StavPripojena) && w->Pripojeni && w->Pripojeni->Vetev && w->Pripojeni->Vetev != w && uroven <= mez)
    {
        w = w->Pripojeni->Vetev;
        uroven++;
    }
    Uroven = uroven;
    return uroven;
}

// ---- sections -------------------------------------------------------------------------------

void CUsek::Vypocet_DTRS(int dpMax)
{
    if (!Spotrebic)
    {
        DTRS = -1;
        return;
    }
    int d = TlakRozdil(dpMax, dpCesty);
    d = TlakRozdil(d, TlakRozdil(Dej_dpSpotrebice(), Dej_dpGrav()));
    CUsek* druhy = Partner ? Partner : Propojeny;
    if (druhy) d = TlakRozdil(d, druhy->dpCesty);
    DTRS = d;
}

void CUsek::PrepocitejVentily()
{
    CALL_STACK_MESSAGE("CUsek::PrepocitejVentily()");
    const double roB = Vetev ? Vetev->Hustota : NoValue;
    if (Ventil && Ventil->Typ && Ventil->Radek && (Ventil->Typ->Kod == 205 || Ventil->Typ->Kod == 221))
    {
        CVentil& v = *Ventil;
        if (KodTypu(v.Radek) == 221 || v.Typ->Kod == 221)
        {
            v.RadekNastaveni = nullptr;
            v.Radek->Dej_Nastaveni_D(roB, M, v.V, v.Nastaveni, v.kv, v.RadekNastaveni, v.TextNastaveni, v.TextRadku,
                                     v.Znacka, v.dp);
        }
        else
            v.Radek->Dej_Nastaveni(0, 0.0, roB, M, v.Nastaveni, v.kv, v.NastaveniRadku, v.NastaveniInterpolovane,
                                   v.TextNastaveni, v.Znacka, v.dp);
    }
    if (!RegSpot) return;
    CRegSpot& r = *RegSpot;
    const bool kriticky = (Priznaky & Vypocteny) != 0;
    if (!kriticky || (Vetev && Vetev->dpmin1 < Vetev->ZadDT1) || r.MaTypVentilu(167) || r.MaTypVentilu(169))
    {
        r.UrciNastaveni();
        return;
    }
    // The most unfavourable appliance of a branch that has no surplus: its valves stay open.
    auto otevreny = [&r, this](int i, double ro) {
        CKUVentilu* typ = r.Typ[i] ? r.Typ[i] : r.Radek[i]->Vlastnik;
        if (typ && typ->Kod == 221)
        {
            r.RadekNastaveni[i] = nullptr;
            r.Radek[i]->Dej_Nastaveni_D(ro, M, r.V[i], r.Nastaveni[i], r.kv[i], r.RadekNastaveni[i], r.TextNastaveni[i],
                                        r.TextRadku[i], r.Znacka[i], r.dp[i]);
        }
        else
            r.Radek[i]->Dej_Nastaveni(0, 0.0, ro, M, r.Nastaveni[i], r.kv[i], r.NastaveniRadku[i],
                                      r.NastaveniInterpolovane[i], r.TextNastaveni[i], r.Znacka[i], r.dp[i]);
    };
    if (r.Radek[0])
    {
        if (r.FixNastaveni[0])
        {
            r.DejDpNastaveni(1, roB, M);
            strcpy(r.Znacka[0], "F");
        }
        else if (strcmp(r.Znacka[0], "N") != 0)
            otevreny(0, roB);
    }
    if (r.Radek[1])
    {
        double t = NoValue;
        if (Vetev && Spotrebic && MaHodnotu(Spotrebic->Dej_dt()))
            t = Uloha && Uloha->Oteplovani == 1 ? Vetev->tw1 + Spotrebic->Dej_dt() : Vetev->tw1 - Spotrebic->Dej_dt();
        else if (Vetev)
            t = Vetev->Dej_tw2();
        const double ro2 = HustotaPri(t);
        if (r.FixNastaveni[1])
        {
            strcpy(r.Znacka[1], "F");
            r.DejDpNastaveni(2, ro2, M);
        }
        else
        {
            CKUVentilu* typ = r.Typ[1] ? r.Typ[1] : r.Radek[1]->Vlastnik;
            otevreny(1, typ && typ->Kod == 221 ? roB : ro2);
        }
    }
}

namespace {

// The sections from the source down to the section: each branch's own path, then up to the
// section of the parent that the branch hangs on. Depth-bounded against a looping chain.
template <class Krok>
void PoCesteOdZdroje(CUsek* u, Krok krok, int hloubka)
{
    if (!u || hloubka > 1000) return;
    CVetev* v = u->Vetev;
    if (v && (v->Stav & CVetev::StavPripojena) && v->Pripojeni && v->Pripojeni->Vetev != v)
        PoCesteOdZdroje(v->Pripojeni, krok, hloubka + 1);
    krok(u, hloubka == 0);
}

}  // namespace

double CUsek::Vypocet_LCestyOdZdroje()
{
    double pred = 0.0;
    PoCesteOdZdroje(this, [&pred](CUsek* x, bool posledni) {
        const double l = x->Vypocet_LCesty();
        if (!posledni) pred += l;
    }, 0);
    LCesty = pred + LCesty;
    return LCesty;
}

int CUsek::Vypocet_dpOdZdroje()
{
    int pred = 0;
    int vlastni = 0;
    PoCesteOdZdroje(this, [&](CUsek* x, bool posledni) {
        const int dp = x->Dej_dpOdZacatkuVetve();
        if (posledni)
            vlastni = dp;
        else
            pred = TlakSoucet(pred, dp);
    }, 0);
    // The parents' losses are added to every section of this branch's path.
    if (pred != 0 && pred != INT_MIN)
    {
        const int mez = Dej_MezHloubky();
        CUsek* x = this;
        for (int krok = 0; x && krok <= mez; krok++, x = x->Predchozi) x->dpCesty = TlakSoucet(x->dpCesty, pred);
    }
    return TlakSoucet(vlastni, pred);
}

int CUsek::Dej_dpOdZdroje()
{
    int suma = 0;
    PoCesteOdZdroje(this, [&suma](CUsek* x, bool) { suma = TlakSoucet(suma, x->Dej_dpOdZacatkuVetve()); }, 0);
    return suma;
}
