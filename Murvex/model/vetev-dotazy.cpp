// Derived values of a branch, its foot and the foot's elements that the pages, the report and
// the calculation read: section lookups, temperatures, heat losses, volume, sizing limits,
// the pump's duty, the regulator's state, and the report's summaries of elbows and T-pieces.
#include "vetev.h"

#include <float.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "KUCerpadla.h"
#include "KUTrubky.h"
#include "KUVentilu.h"
#include "OdporZ.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "commdef.h"
#include "ptools.h"
#include "str.h"

namespace {

bool MaHodnotu(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

int Index(const TIdPtrArray<CUsek>& seznam, int cislo)
{
    for (int i = 0; i < seznam.Count; i++)
        if (seznam.Array.At(i) && seznam.Array.At(i)->Cislo == cislo) return i;
    return -1;
}

int VolneCislo(const TIdPtrArray<CUsek>& seznam, int n)
{
    // Each taken number moves the answer at most once, so the count of the side bounds it.
    for (int k = 0; k <= seznam.Count; k++, n++)
        if (Index(seznam, n) < 0) return n;
    return n;
}

// Sum of a heat loss over the sections of the sides, only determined values above 0.
int SumaTepla(const CVetev& v, double CUsek::*clen, bool zasobovaci, bool cirkulacni)
{
    double suma = 0.0;
    auto pricti = [&](const TIdPtrArray<CUsek>& seznam) {
        for (int i = 0; i < seznam.Count; i++)
        {
            const CUsek* u = seznam.Array.At(i);
            if (u && MaHodnotu(u->*clen) && u->*clen > 0.0) suma += u->*clen;
        }
    };
    if (zasobovaci) pricti(v.UsekyT);
    if (cirkulacni) pricti(v.UsekyC);
    return RoundToInt(suma);
}

bool Mezi(int x, int od, int po)
{
    return x >= od && x <= po;
}

// The connected branch's collection of supply sections with an appliance (a sub-branch's
// appliance replaced by the sub-branch's own collection). The depth stops a chain of
// connections that comes back to itself.
void Seber(CVetev& v, TIndirectArray<CUsek>& seznam, int hloubka)
{
    for (int i = 0; i < v.UsekyT.Count; i++)
    {
        CUsek* u = v.UsekyT.Array.At(i);
        if (!u || !u->Spotrebic) continue;
        CVetev* pod = u->Spotrebic->Druh == CSpotrebic::PripojenaVetev ? u->Spotrebic->Vetev : nullptr;
        if (pod && pod != &v && hloubka < 1000)
            Seber(*pod, seznam, hloubka + 1);
        else
            seznam.Add(u);
    }
}

// The job's value; a missing job counts as 0.
int MetodaVypoctu()
{
    return Uloha ? Uloha->MetodaVypoctu : 0;
}

}  // namespace

// ---- section lookups ------------------------------------------------------------------------

int CVetev::Dej_IndexUseku(int cislo) const
{
    return Index(UsekyT, cislo);
}

int CVetev::Dej_IndexUsekuCV(int cislo) const
{
    return Index(UsekyC, cislo);
}

CUsek* CVetev::Dej_UsekTV(int cislo) const
{
    const int i = Index(UsekyT, cislo);
    return i < 0 ? nullptr : UsekyT.Array.At(i);
}

CUsek* CVetev::Dej_UsekCV(int cislo) const
{
    const int i = Index(UsekyC, cislo);
    return i < 0 ? nullptr : UsekyC.Array.At(i);
}

int CVetev::Dej_VolneCislo(int n) const
{
    return VolneCislo(UsekyT, n);
}

int CVetev::Dej_VolneCisloCV(int n) const
{
    return VolneCislo(UsekyC, n);
}

void CVetev::SeberUsekySeSpotrebici(TIndirectArray<CUsek>& seznam)
{
    Seber(*this, seznam, 0);
}

// ---- branch values --------------------------------------------------------------------------

double CVetev::Dej_tw1() const
{
    if ((Stav & StavPripojena) && Pripojeni) return Pripojeni->tk;
    return tw1;
}

int CVetev::Dej_Qu() const
{
    return SumaTepla(*this, &CUsek::Qu, true, true);
}

int CVetev::Dej_Qu_biz() const
{
    return SumaTepla(*this, &CUsek::Qu_biz, true, true);
}

int CVetev::Dej_QuT() const
{
    return SumaTepla(*this, &CUsek::Qu, true, false);
}

int CVetev::Dej_QuC() const
{
    return SumaTepla(*this, &CUsek::Qu, false, true);
}

double CVetev::Dej_Objem() const
{
    double objem = 0.0;
    for (const TIdPtrArray<CUsek>* strana : { &UsekyT, &UsekyC })
        for (int i = 0; i < strana->Count; i++)
            if (strana->Array.At(i))
            {
                const double v = strana->Array.At(i)->Dej_Objem();
                if (MaHodnotu(v)) objem += v;
            }
    return objem;
}

double CVetev::Dej_RMax() const
{
    return MetodaDN == 2 ? RMax : DBL_MAX;
}

double CVetev::Dej_wMax(int dn) const
{
    if (MetodaDN == 1) return wMax;
    if (MetodaDN == 3 && dn > 0 && Uloha)
    {
        // A new job has both points at 0 (no page sets them): with the two points on one DN
        // there is no line between them, and the limit is that of the first point.
        if (Uloha->DimN1 == Uloha->DimN0) return Uloha->DimV0;
        return Uloha->DimV0 + (dn - Uloha->DimN0) * (Uloha->DimV1 - Uloha->DimV0) / (Uloha->DimN1 - Uloha->DimN0);
    }
    return DBL_MAX;
}

int CVetev::Dej_dpCerpadla() const
{
    const int typ = Pata.Typ;
    if (Mezi(typ, 21, 24)) return TlakSoucet(Pata.Dej_dpSekundar(), ZadDT1);
    if (typ == 41 || typ == 51) return Pata.dpmin2;
    if (!Mezi(typ, 31, 34)) return 0;
    const CVetev* hlavni = Dej_HlavniVetev();
    const int typHlavni = hlavni ? hlavni->Pata.Typ : -1;
    if (typHlavni != 51 && typHlavni != 52 && typHlavni != 53) return 0;
    int dp = TlakSoucet(TlakSoucet(Pata.Dej_dpSekundar(), ZadDT1), Pata.Dej_dpPrimar());
    if ((typHlavni == 52 || typHlavni == 53) && Pripojeni)
    {
        dp = TlakSoucet(dp, Pripojeni->Dej_dpOdZdroje());
        CUsek* druhy = Pripojeni->Partner ? Pripojeni->Partner : Pripojeni->Propojeny;
        if (druhy) dp = TlakSoucet(dp, druhy->Dej_dpOdZdroje());
    }
    if (typHlavni == 52 && hlavni != this)
        dp = TlakSoucet(dp, TlakSoucet(hlavni->Pata.Dej_dpSekundar(), hlavni->Pata.Dej_dpPrimar()));
    return dp == INT_MIN ? 0 : dp;
}

int CVetev::Dej_RezervaCerpadla() const
{
    if (!Mezi(Pata.Typ, 21, 39) || !Pata.Cerpadlo || !Pata.BodCerpadla) return 0;
    const double vyska = Pata.BodCerpadla->Hodnota1;
    if (!MaHodnotu(vyska)) return 0;
    const int rezerva = TlakRozdil(RoundToInt(vyska * 1000.0), Dej_dpCerpadla());
    return rezerva > 0 ? rezerva : 0;
}

int CVetev::Dej_dpPatyTisk() const
{
    const int typ = Pata.Typ;
    if (typ == 17) return ZadDT1;
    if (typ != 32 && typ != 33) return 0;
    const CVetev* hlavni = Dej_HlavniVetev();
    if (!hlavni) return 0;
    int dp = Pata.Dej_dpPrimar();
    for (int kod : { 121, 122 })
        if (CPrvekPatyVetve* p = Pata.Dej_Prvek(kod)) dp = TlakSoucet(dp, p->Dej_dp());
    if (hlavni->Pata.Typ == 53) dp = TlakSoucet(dp, TlakSoucet(hlavni->Pata.Dej_dpPrimar(), hlavni->Pata.Dej_dpSekundar()));
    if ((hlavni->Pata.Typ == 52 || hlavni->Pata.Typ == 53) && Pripojeni) dp = TlakSoucet(dp, Pripojeni->Dej_dpOdZdroje());
    return dp > 0 ? dp : 0;
}

// ---- foot values ----------------------------------------------------------------------------

namespace {

double NastaveniPrvku(const CPataVetve& pata, int kod)
{
    const CPrvekPatyVetve* p = pata.Dej_Prvek(kod);
    return p && MaHodnotu(p->Np) ? p->Np : 0.0;
}

}  // namespace

double CPataVetve::Dej_NastaveniPrvku131() const
{
    return NastaveniPrvku(*this, 131);
}

double CPataVetve::Dej_NastaveniPrvku132() const
{
    return NastaveniPrvku(*this, 132);
}

int CPataVetve::Dej_StavRegulatoru() const
{
    const CPrvekPatyVetve* p = nullptr;
    for (int kod : { 111, 112, 113, 114, 115 })
        if ((p = Dej_Prvek(kod)) != nullptr) break;
    if (!p) return 0;
    const CDNVentilu* r = p->RadekVentilu;
    if (!r) return 2;
    if (!(r->Vmax > 0.0)) return 1;
    const double V = Vetev && Vetev->Hustota > 0.0 && MaHodnotu(Vetev->Hustota) ? Vetev->M1 / Vetev->Hustota : 0.0;
    const int zad = Vetev ? Vetev->ZadDT1 : 0;
    const double p_kPa = MetodaVypoctu() != 0 || zad <= 0 ? 0.0 : zad / 1000.0;
    if (V > r->Vmax || p_kPa > r->Hodnota16) return 2;
    if (p_kPa < r->Hodnota15) return 3;
    return 1;
}

// ---- foot element values --------------------------------------------------------------------

CVetev* CPrvekPatyVetve::Dej_Vetev() const
{
    return Paty ? Paty->Vetev : nullptr;
}

const char* CPrvekPatyVetve::Dej_Nazev() const
{
    const structTypPrvkuPaty* t = NajdiTypPrvkuPaty(Typ);
    return t ? t->Nazev : "";
}

const char* CPrvekPatyVetve::Dej_RozsahNastaveni() const
{
    static char text[32];
    text[0] = 0;
    if (Typ < 111 || Typ > 115 || !RadekVentilu) return text;
    // A regulator's size row keeps its setting range (kPa) in its first two catalogue integers.
    const int od = RadekVentilu->Hodnota15, po = RadekVentilu->Hodnota16;
    if (od == po)
        snprintf(text, sizeof text, "%d", od);
    else
        snprintf(text, sizeof text, "%d - %d", od, po);
    return text;
}

double CPrvekPatyVetve::Dej_M() const
{
    const CVetev* v = Dej_Vetev();
    if (!v) return 0.0;
    if (PS == 1) return v->Dej_M2();
    if (PS == 2) return v->M1;
    return 0.0;
}

int CPrvekPatyVetve::Dej_DNUseku() const
{
    const CVetev* v = Dej_Vetev();
    if (!v) return 0;
    const CUsek* u = nullptr;
    if (PS == 1)
    {
        u = v->Pripojeni;
        if (u && VCirkulaci) u = u->Propojeny ? u->Propojeny : u->Partner;
    }
    else if (PS == 2)
    {
        CVetev* vv = const_cast<CVetev*>(v);
        u = VCirkulaci ? vv->Dej_PrvniUsekZpatecky() : vv->Dej_PrvniUsek();
    }
    return u && u->DN > 0 ? u->DN : 0;
}

double CPrvekPatyVetve::Dej_V() const
{
    const double M = Dej_M();
    if (!(M > 0.0) || !Uloha) return 0.0;
    const CVetev* v = Dej_Vetev();
    double t = v ? v->tw1 : NoValue;
    // The section whose DN the element reports gives the temperature where it is known.
    if (v)
    {
        const CUsek* u = nullptr;
        if (PS == 1)
        {
            u = v->Pripojeni;
            if (u && VCirkulaci) u = u->Propojeny ? u->Propojeny : u->Partner;
        }
        else if (PS == 2)
        {
            const TIdPtrArray<CUsek>& strana = VCirkulaci ? v->UsekyC : v->UsekyT;
            for (int i = 0; i < strana.Count && !u; i++)
                if (strana.Array.At(i) && !strana.Array.At(i)->Predchozi) u = strana.Array.At(i);
        }
        if (u && MaHodnotu(u->tk)) t = u->tk;
    }
    const double ro = Uloha->Kapalina.DejHustotu(t);
    if (!MaHodnotu(ro) || !(ro > 0.0)) return 0.0;
    return M / ro * 1000.0;
}

double CPrvekPatyVetve::Dej_w(double M, double hustota) const
{
    if (!(M > 0.0) || !RadekVentilu || !MaHodnotu(hustota) || !(hustota > 0.0) || RadekVentilu->DN <= 0) return 0.0;
    const double d = RadekVentilu->DN / 1000.0;
    return (M / 3600.0) / hustota * 4.0 / (M_PI * d * d);
}

double DejTepelnouKapacitu(double t)
{
    return Uloha ? Uloha->Kapalina.Dej_c(t) : NoValue;
}

// ---- report summaries -----------------------------------------------------------------------

namespace {

// Pipe types in a fixed order: by their catalogue identification.
int PorovnejTypy(const CKUTrubky* a, const CKUTrubky* b)
{
    if (a == b) return 0;
    if (!a || !b) return a ? 1 : -1;
    const structKatUdaje &x = a->KatUdaje, &y = b->KatUdaje;
    if (x.ModelID != y.ModelID) return x.ModelID > y.ModelID ? 1 : -1;
    if (x.TypID != y.TypID) return x.TypID > y.TypID ? 1 : -1;
    const int s = strcmp(x.Soubor, y.Soubor);
    if (s != 0) return s > 0 ? 1 : -1;
    return a > b ? 1 : -1;
}

int Dn(const CDNTrubky* r)
{
    return r ? r->DN : 0;
}

}  // namespace

int Koleno::operator>(const Koleno& jine) const
{
    if (Druh != jine.Druh) return Druh > jine.Druh;
    const int typy = PorovnejTypy(RadekTrubky ? RadekTrubky->Vlastnik : nullptr,
                                  jine.RadekTrubky ? jine.RadekTrubky->Vlastnik : nullptr);
    if (typy != 0) return typy > 0;
    return Dn(RadekTrubky) > Dn(jine.RadekTrubky);
}

int Tkus::operator>(const Tkus& jiny) const
{
    const int typy = PorovnejTypy(Radky[0] ? Radky[0]->Vlastnik : nullptr, jiny.Radky[0] ? jiny.Radky[0]->Vlastnik : nullptr);
    if (typy != 0) return typy > 0;
    for (int i = 0; i < 4; i++)
        if (Dn(Radky[i]) != Dn(jiny.Radky[i])) return Dn(Radky[i]) > Dn(jiny.Radky[i]);
    return 0;
}

int Tkus::operator==(const Tkus& jiny) const
{
    const int n = Radky[3] && jiny.Radky[3] ? 4 : 3;
    for (int i = 0; i < n; i++)
        if (Radky[i] != jiny.Radky[i]) return 0;
    return 1;
}

void CVetev::SectiOdpory(int druh, TIdPtrArray<Koleno>& seznam) const
{
    for (const TIdPtrArray<CUsek>* strana : { &UsekyT, &UsekyC })
        for (int i = 0; i < strana->Count; i++)
        {
            const CUsek* u = strana->Array.At(i);
            if (!u || !u->DNTrubky) continue;
            for (int k = 0; k < u->Odpory.Count; k++)
            {
                const COdporZ* o = u->Odpory.Array.At(k);
                if (!o || o->Druh != druh) continue;
                Koleno* nove = new Koleno;
                nove->RadekTrubky = u->DNTrubky;
                nove->Druh = druh;
                StrCpyN(nove->Nazev, o->Nazev, 31);
                nove->Pocet = o->Pocet;
                int pozice = 0;
                if (seznam.Find(nove, &pozice))
                {
                    seznam.Array.At(pozice)->Pocet += o->Pocet;
                    delete nove;
                }
                else
                    seznam.Array.Insert(pozice, nove);
            }
        }
}

void CVetev::SectiTkusy(TIdPtrArray<Tkus>& seznam) const
{
    auto pridej = [&seznam](const CUsek* u, int priznak) {
        Tkus* novy = new Tkus;
        u->Dej_TrubkyTKusu(priznak, novy->Radky);
        for (int i = 0; i < seznam.Count; i++)
            if (*seznam.Array.At(i) == *novy)
            {
                seznam.Array.At(i)->Pocet++;
                delete novy;
                return;
            }
        int pozice = 0;
        seznam.Find(novy, &pozice);
        seznam.Array.Insert(pozice, novy);
        if (seznam.Array.State != 0) delete novy;
    };
    for (const TIdPtrArray<CUsek>* strana : { &UsekyT, &UsekyC })
        for (int i = 0; i < strana->Count; i++)
        {
            const CUsek* u = strana->Array.At(i);
            if (!u) continue;
            if (u->Priznaky & CUsek::TKusNaZacatku) pridej(u, CUsek::TKusNaZacatku);
            if (u->Priznaky & CUsek::TKusProtiproud)
                pridej(u, CUsek::TKusProtiproud);
            else if (u->Priznaky & CUsek::KrizNaKonci)
                pridej(u, CUsek::KrizNaKonci);
        }
}
