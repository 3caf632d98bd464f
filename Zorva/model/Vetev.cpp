// The branch: construction, reset, copies, queries, the links between its sections and the
// editing of its section lists.
#include "Vetev.h"

#include <ctype.h>
#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <new>
#include <unordered_set>
#include <vector>

#include "CallStack.h"
#include "DataTalvek.h"
#include "Globals.h"
#include "Smycka.h"
#include "Uloha.h"
#include "Ventil.h"
#include "afxseams.h"
#include "KUTrubky.h"
#include "KUZakKontejner.h"
#include "KUZak.h"
#include "Spotrebic.h"
#include "Usek.h"
#include "commdef.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"

namespace {

bool Platne(double x)
{
    return x == x && !IsNoValue(x);
}

// The one text buffer of the branch's short texts.
char TextVetve[256];
char TextPriznaku[8];

const unsigned STAV_BEZ_USEKU = 0x1;
const unsigned STAV_BEZ_ZACATKU = 0x2;
const unsigned STAV_PRIPOJENA = 0x4;
const unsigned USEK_ZPATECKA = 0x2;

bool TypSPartnerem(int typ)
{
    return typ == 0 || typ == 3 || typ == 4 || typ == 5;
}

structBarvyBunky VychoziBarvy()
{
    structBarvyBunky b = {VychoziVetve.BarvaTextu, 0xFFFFFF, 0};
    return b;
}

} // namespace

int CVetev::KopieCeleUlohy = 0;

// ---- construction, reset ----------------------------------------------------------------------------

CVetev::CVetev() : Izolace(1, 1, 1), PrivodniUseky(1, 1, 1), ZpatecniUseky(1, 1, 1)
{
    VyskaRozdelovace = 1.0;
    PripojnyUsek = nullptr;
    Stav = 0;
    Inicializuj();
}

CVetev::CVetev(const CVetev& zdroj)
    : CAbstractVetev(), Izolace(1, 1, 1), PrivodniUseky(1, 1, 1), ZpatecniUseky(1, 1, 1)
{
    VyskaRozdelovace = 1.0;
    PripojnyUsek = nullptr;
    Stav = 0;
    Inicializuj();
    *this = zdroj;
}

CVetev::~CVetev()
{
    // The parent's consumer standing for this branch goes first, so that the parent section
    // never points to a deleted branch.
    Odpoj();
    ZpatecniUseky.Array.DeleteAll();
    PrivodniUseky.Array.DeleteAll();
}

void CVetev::Odpoj()
{
    if ((Stav & STAV_PRIPOJENA) && PripojnyUsek && PripojnyUsek->Spotrebic && PripojnyUsek->Spotrebic->typ == 5 &&
        PripojnyUsek->Spotrebic->vetev == this)
        PripojnyUsek->OdpojVetev();
}

CAbstractVetev* CVetev::Inicializuj()
{
    // A reset branch is connected nowhere: the parent's consumer standing for it goes with
    // the link, or it would point to a branch that no longer hangs there.
    Odpoj();
    const structVychoziVetve& j = VychoziVetve;
    Priznaky = 0;
    Stav = 0;
    Zmeneno = 0;
    cislo = 1;
    index = 0;
    Oznaceni[0] = 0;
    typ = 0;
    ucel = 0;
    BarvaUcelu = VychoziBarvy();
    BarvaPopisu = VychoziBarvy();
    popis.Empty();
    cadID = 0;
    BarvaRadku = 0xFFFFFF;
    Zvyrazneni = 0;
    Tisknout = 1;
    CilVyber1 = CilVyber2 = 0;
    ProcentoPrutoku = 100;
    VerzeNactena = INT_MAX;
    tw1_H = j.tw1_H;
    dt_H = j.dt_H;
    tw1_C = j.tw1_C;
    dt_C = j.dt_C;
    tw1 = j.Chlazeni ? tw1_C : tw1_H;
    dt = j.Chlazeni ? dt_C : dt_H;
    tw2 = 0.0;
    STT = tw1 - dt / 2.0;
    u = 0.0;
    dpmin1 = 0;
    ZadDT1 = 0;
    SkDT1 = 0;
    MzQ = j.MzQ;
    ZpusobDN = 3;
    wmax = 0.5;
    Rmax = 0.0;
    d1 = j.d1;
    d2 = j.d2;
    w1 = j.w1;
    w2 = j.w2;
    NastavitPartnerskyVentil = j.NastavitPartnerskyVentil;
    dpPartnerskyVentil = j.dpPartnerskyVentil;
    KoefZdroje = 1.05;
    KoefBS = 1.05;
    UdajA = 0.0;
    UdajB = 0;
    UdajC = NoValue;
    UdajD = 0;
    MetodaIzolace = j.MetodaIzolace;
    UlozeniPotrubi = j.UlozeniPotrubi;
    lambda0 = j.lambda0;
    IzolovatUseky = 0;
    Izolace.Array.DeleteAll();
    Izolace.Array.ResetState();
    NabidkaPripojky = 0;
    DelkaSpolecna = 0.0;
    KatTrubky = structKatUdaje();
    KatRozdelovac = structKatUdaje();
    KatRozdelovac2 = structKatUdaje();
    IdPdl1 = IdPdl2 = 0;
    IdSestavy = 0;
    Sestava = nullptr;
    VyskaRozdelovace = 1.0;
    ObjemAkumulatoru = 0.0;
    PrivodniUseky.Array.DeleteAll();
    PrivodniUseky.Array.ResetState();
    ZpatecniUseky.Array.DeleteAll();
    ZpatecniUseky.Array.ResetState();
    Pata.Vetev = this;
    Pata.Inicializuj();
    PosunCisel = 0;
    Uroven = 0;
    PripojnyUsek = nullptr;
    Nuluj_Vysledky();
    Trubka = nullptr;
    Kapalina = nullptr;
    KatUdajeKapaliny = j.Kapalina;
    return this;
}

int CVetev::NulujVysledkyVetve()
{
    Stav &= ~(STAV_BEZ_USEKU | STAV_BEZ_ZACATKU | 0x10u);
    Q = -1;
    M = NoValue;
    dtVyp = NoValue;
    ro = NoValue;
    UdajA = NoValue;
    UdajF = 0.0;
    Zvyrazneni = 0;
    SkDT1 = 0;
    ZaznamTUV = structTUVVetve();
    // An available pressure that only followed the requirement goes with it; an entered one stays.
    if (dpmin1 == ZadDT1) ZadDT1 = 0;
    dpmin1 = 0;
    Pata.NulujVysledky();
    for (int i = 0; i < Pata.Prvky.Array.Count; i++)
    {
        CPrvekPatyVetve* p = Pata.Prvky.Array.At(i);
        if (p && !(p->flags & 0x1))
        {
            p->Nastaveni = NoValue;
            p->kv = 0.0;
        }
    }
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
        if (PrivodniUseky.Array.At(i)) PrivodniUseky.Array.At(i)->NulujVysledky();
    for (int i = 0; i < ZpatecniUseky.Array.Count; i++)
        if (ZpatecniUseky.Array.At(i)) ZpatecniUseky.Array.At(i)->NulujVysledky();
    return 0;
}

int CVetev::Nuluj_Vysledky()
{
    return NulujVysledkyVetve();
}

void CVetev::NastavDocasnou()
{
    Stav |= 0x40;
    PrivodniUseky.Array.DeleteMode = 0;
    ZpatecniUseky.Array.DeleteMode = 0;
}

int CVetev::operator>(const CVetev& jina) const
{
    return cislo > jina.cislo || (cislo == jina.cislo && (signed char)index > (signed char)jina.index);
}

int CVetev::operator==(const CVetev& jina) const
{
    return cislo == jina.cislo && index == jina.index && typ == jina.typ;
}

const char* CVetev::DejOznaceni()
{
    if (index)
        snprintf(Oznaceni, sizeof Oznaceni, "V%d%c", cislo, index);
    else
        snprintf(Oznaceni, sizeof Oznaceni, "V%d", cislo);
    return Oznaceni;
}

// ---- copies ----------------------------------------------------------------------------------------


CVetev& CVetev::operator=(const CVetev& z)
{
    CALL_STACK_MESSAGE("CVetev::operator=()");
    if (this == &z) return *this;
    Priznaky = z.Priznaky;
    Zmeneno = z.Zmeneno;
    cislo = z.cislo;
    index = z.index;
    ucel = z.ucel;
    typ = z.typ;
    BarvaUcelu = z.BarvaUcelu;
    BarvaPopisu = z.BarvaPopisu;
    tw1 = z.tw1;
    tw2 = z.tw2;
    dt = z.dt;
    dtVyp = z.dtVyp;
    tw1_H = z.tw1_H;
    tw1_C = z.tw1_C;
    dt_H = z.dt_H;
    dt_C = z.dt_C;
    u = z.u;
    UdajA = z.UdajA;
    dpmin1 = z.dpmin1;
    ZadDT1 = z.ZadDT1;
    SkDT1 = z.SkDT1;
    wmax = z.wmax;
    Rmax = z.Rmax;
    lambda0 = z.lambda0;
    MzQ = z.MzQ;
    ZpusobDN = z.ZpusobDN;
    KatTrubky = z.KatTrubky;
    Trubka = z.Trubka;
    KatUdajeKapaliny = z.KatUdajeKapaliny;
    if (!KopieCeleUlohy) Kapalina = z.Kapalina;
    MetodaIzolace = z.MetodaIzolace;
    UlozeniPotrubi = z.UlozeniPotrubi;

    Izolace.Array.DeleteAll();
    for (int i = 0; i < z.Izolace.Array.Count; i++)
    {
        const CIzolace* iz = z.Izolace.Array.At(i);
        if (!iz) continue;
        CIzolace* kopie = new (std::nothrow) CIzolace;
        if (!kopie) continue;
        kopie->KatUdaje = iz->KatUdaje;
        kopie->Cislo = iz->Cislo;
        if (Izolace.Array.Add(kopie) < 0) delete kopie;
    }

    IdSestavy = z.IdSestavy;
    Sestava = z.Sestava;
    popis = z.popis;
    NabidkaPripojky = z.NabidkaPripojky;
    UdajB = z.UdajB;
    DelkaSpolecna = z.DelkaSpolecna;
    IzolovatUseky = z.IzolovatUseky;
    KatRozdelovac = z.KatRozdelovac;
    KatRozdelovac2 = z.KatRozdelovac2;
    IdPdl1 = z.IdPdl1;
    IdPdl2 = z.IdPdl2;
    cadID = z.cadID;
    UdajC = z.UdajC;
    UdajD = z.UdajD;
    KoefBS = z.KoefBS;
    UdajF = z.UdajF;
    FixTw1 = z.FixTw1;
    // The extreme consumers name consumers of the sections this copy replaces.
    MinSpotrebic = MaxSpotrebic = nullptr;

    Pata = z.Pata;
    Pata.Vetev = this;

    VerzeNactena = z.VerzeNactena;
    ObjemAkumulatoru = z.ObjemAkumulatoru;
    VyskaRozdelovace = z.VyskaRozdelovace;

    // The sections in the source's order, with their numbers; the supply sections carry
    // their consumers over, the return sections their renumbered rooms.
    const int posun = z.PosunCisel;
    for (int strana = 0; strana < 2; strana++)
    {
        TIdPtrArray<CUsek>& cil = strana == 0 ? PrivodniUseky : ZpatecniUseky;
        const TIdPtrArray<CUsek>& zdroj = strana == 0 ? z.PrivodniUseky : z.ZpatecniUseky;
        cil.Array.DeleteAll();
        cil.Array.ResetState();
        for (int i = 0; i < zdroj.Array.Count; i++)
        {
            const CUsek* s = zdroj.Array.At(i);
            if (!s) continue;
            CUsek* c = new (std::nothrow) CUsek(*s);
            if (!c)
            {
                TRACE_ERROR("operátor = CVetev má málo paměti");
                continue;
            }
            c->cislo = s->cislo;
            c->pcislo = s->pcislo;
            c->xcislo = s->xcislo;
            c->Vetev = this;
            if (strana == 0)
                c->PrevezmiSpotrebicKopie(*s, posun, false);
            else if (posun != 0)
                c->PrecislujMistnost(posun);
            if (cil.Array.Add(c) < 0) delete c;
        }
    }
    ObnovVazbyUseku();
    return *this;
}

CAbstractUsek* CVetev::Pridej_KopiiUseku(CAbstractUsek* zdroj)
{
    const CUsek* s = dynamic_cast<const CUsek*>(zdroj);
    if (!s) return nullptr;
    CUsek* c = new (std::nothrow) CUsek(*s);
    if (!c) return nullptr;
    c->cislo = s->cislo;
    c->pcislo = s->pcislo;
    c->xcislo = s->xcislo;
    c->Vetev = this;
    TIdPtrArray<CUsek>* seznam;
    if (c->Priznaky & USEK_ZPATECKA)
    {
        if (PosunCisel != 0) c->PrecislujMistnost(PosunCisel);
        seznam = &ZpatecniUseky;
    }
    else
    {
        c->PrevezmiSpotrebicKopie(*s, PosunCisel, true);
        seznam = &PrivodniUseky;
    }
    if (seznam->Add(c) < 0) seznam->Array.ResetState();
    return c;
}

// ---- simple operations of the interface -------------------------------------------------------------

int CVetev::Dej_Cislo()
{
    return cislo;
}

char CVetev::Dej_Index()
{
    return index;
}

CAbstractVetev* CVetev::Nastav_Priznaky(unsigned maska, unsigned hodnoty)
{
    Priznaky = (Priznaky & ~maska) | (maska & hodnoty);
    return this;
}

unsigned CVetev::Dej_Priznaky()
{
    return Zvyrazneni ? (Priznaky | 0x1u) : Priznaky;
}

CAbstractUsek* CVetev::Najdi_Usek(int c, int zpatecka)
{
    return zpatecka ? Dej_UsekZpatecky(c) : Dej_Usek(c);
}

CAbstractVetev* CVetev::Nastav_Typ(int t)
{
    typ = t;
    return this;
}

CAbstractVetev* CVetev::Zrus_PosunCisel()
{
    PosunCisel = 0;
    return this;
}

CAbstractVetev* CVetev::Nastav_IdSestavy(int id)
{
    IdSestavy = id;
    return this;
}

CAbstractVetev* CVetev::Nastav_VyskaRozdelovace(double vyska)
{
    VyskaRozdelovace = vyska;
    return this;
}

int CVetev::VyberPatu(int, int)
{
    return AfxMessageBox("Vybíram patu", MB_OK);
}

// ---- queries -----------------------------------------------------------------------------------------

CUsek* CVetev::Dej_Usek(int c) const
{
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* s = PrivodniUseky.Array.At(i);
        if (!s) continue;
        if (s->cislo == c) return s;
        if (s->OkruhJJ && s->OkruhJJ->usekPrivod.cislo == c) return &s->OkruhJJ->usekPrivod;
    }
    return nullptr;
}

CUsek* CVetev::Dej_UsekZpatecky(int c) const
{
    for (int i = 0; i < ZpatecniUseky.Array.Count; i++)
    {
        CUsek* s = ZpatecniUseky.Array.At(i);
        if (s && s->cislo == c) return s;
    }
    return nullptr;
}

int CVetev::Dej_IndexUseku(int c) const
{
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
        if (PrivodniUseky.Array.At(i) && PrivodniUseky.Array.At(i)->cislo == c) return i;
    return -1;
}

int CVetev::Dej_IndexUsekuZpatecky(int c) const
{
    for (int i = 0; i < ZpatecniUseky.Array.Count; i++)
        if (ZpatecniUseky.Array.At(i) && ZpatecniUseky.Array.At(i)->cislo == c) return i;
    return -1;
}

namespace {

CUsek* PrvniUsekStrany(CVetev& v, TIdPtrArray<CUsek>& seznam)
{
    v.Stav &= ~STAV_BEZ_ZACATKU;
    if (seznam.Array.Count == 0) return nullptr;
    v.ObnovVazbyUseku();
    int pocet = 0;
    CUsek* posledni = nullptr;
    for (int i = 0; i < seznam.Array.Count; i++)
    {
        CUsek* s = seznam.Array.At(i);
        if (s && !s->Predchozi)
        {
            pocet++;
            posledni = s;
        }
    }
    if (pocet == 1) return posledni;
    v.Stav |= STAV_BEZ_ZACATKU;
    return nullptr;
}

} // namespace

CUsek* CVetev::Dej_PrvniUsek()
{
    return PrvniUsekStrany(*this, PrivodniUseky);
}

CUsek* CVetev::Dej_PrvniUsekZpatecky()
{
    return PrvniUsekStrany(*this, ZpatecniUseky);
}

int CVetev::Dej_VolneCislo(int start) const
{
    int n = (typ == 4) ? 1 : start;
    while (Dej_IndexUseku(n) >= 0) n++;
    return n;
}

int CVetev::Dej_VolneCisloZpatecky(int start) const
{
    int n = start;
    while (Dej_IndexUsekuZpatecky(n) >= 0) n++;
    return n;
}

int CVetev::Dej_ZapocitatQu() const
{
    int s = 0, bez = 0;
    for (const TIdPtrArray<CUsek>* seznam : {&PrivodniUseky, &ZpatecniUseky})
        for (int i = 0; i < seznam->Array.Count; i++)
        {
            const CUsek* u = seznam->Array.At(i);
            if (!u) continue;
            if (u->Priznaky & 0x20000000)
                s++;
            else
                bez++;
        }
    if (s == 0) return 0;
    return bez == 0 ? 1 : 2;
}

CVetev* CVetev::Dej_HlavniVetev()
{
    // A tree of branches has at most as many levels as there are branches; a broken chain
    // (a branch above itself) ends the walk instead of looping.
    CVetev* v = this;
    for (int krok = 0; krok < 100000; krok++)
    {
        if (!(v->Stav & STAV_PRIPOJENA) || !v->PripojnyUsek || !v->PripojnyUsek->Vetev) return v;
        CVetev* nad = v->PripojnyUsek->Vetev;
        if (nad == this) return v;
        v = nad;
    }
    return v;
}

namespace {

CVetev* PodVetev(const CUsek* s)
{
    if (!s || !s->Spotrebic || s->Spotrebic->typ != 5) return nullptr;
    return s->Spotrebic->vetev;
}

// Walks the tree of connected branches depth first; every branch is visited once, so a
// damaged tree (a branch connected below itself) cannot make the walk run for ever.
template <class F> void ProjdiStrom(CVetev* koren, F&& naUseku)
{
    TIndirectArray<CVetev> navstivene(8, 8, 0);
    struct Pomocnik
    {
        TIndirectArray<CVetev>& nav;
        F& f;
        void Jdi(CVetev* v)
        {
            for (int i = 0; i < nav.Count; i++)
                if (nav.At(i) == v) return;
            nav.Add(v);
            for (int i = 0; i < v->PrivodniUseky.Array.Count; i++)
            {
                CUsek* s = v->PrivodniUseky.Array.At(i);
                if (!s || !s->Spotrebic) continue;
                CVetev* pod = PodVetev(s);
                if (f(s, pod)) Jdi(pod);
            }
        }
    } p{navstivene, naUseku};
    p.Jdi(koren);
}

} // namespace

void CVetev::Dej_TelesaVetve(TIndirectArray<CSpotrebic>& seznam)
{
    ProjdiStrom(this, [&](CUsek* s, CVetev* pod) {
        if (pod) return true;
        if (s->Spotrebic->typ == 1 && s->Spotrebic->teleso) seznam.Add(s->Spotrebic);
        return false;
    });
}

void CVetev::Dej_Spotrebice(TIndirectArray<CSpotrebic>& seznam)
{
    ProjdiStrom(this, [&](CUsek* s, CVetev* pod) {
        if (pod) return true;
        seznam.Add(s->Spotrebic);
        return false;
    });
}

void CVetev::Dej_PodrizeneVetve(TIndirectArray<CVetev>& seznam)
{
    ProjdiStrom(this, [&](CUsek*, CVetev* pod) {
        if (!pod) return false;
        seznam.Add(pod);
        return true;
    });
}

void CVetev::Dej_UsekySpotrebicu(TIndirectArray<CUsek>& seznam)
{
    ProjdiStrom(this, [&](CUsek* s, CVetev* pod) {
        if (pod) return true;
        seznam.Add(s);
        return false;
    });
}

bool CVetev::JePodrizena(const CVetev* jina)
{
    if (!jina) return false;
    if (jina == this) return true;
    bool nalezena = false;
    ProjdiStrom(this, [&](CUsek*, CVetev* pod) {
        if (!pod) return false;
        if (pod == jina) nalezena = true;
        return !nalezena;
    });
    return nalezena;
}

double CVetev::Dej_M1()
{
    CUsek* s = Dej_PrvniUsek();
    return s ? s->Dej_M() : 0.0;
}

double CVetev::Dej_M2()
{
    double M1 = Dej_M1();
    if (!PripojnyUsek) return M1;
    if (!Platne(dtVyp)) return M1;
    double d = Dej_dt();
    if (Platne(d) && d != 0.0) return M1 * dtVyp / d;
    return M1;
}

double CVetev::Dej_M2Usek()
{
    if (!Dej_PrvniUsek()) return 0.0;
    return Dej_M2();
}

namespace {

// The loop's further output that the branch counts on top of the consumer's own: the value a
// loop keeps beside its area output (its stored "value 2", W); 0 when it holds none.
double DalsiVykonSmycky(const CSpotrebic* k)
{
    if (!k || k->typ != 6 || !k->smycka) return 0.0;
    const double q = k->smycka->hodnota2;
    return Platne(q) ? q : 0.0;
}

} // namespace

int CVetev::Dej_QSpotrebicu()
{
    double suma = 0.0;
    ProjdiStrom(this, [&](CUsek* s, CVetev* pod) {
        if (pod) return true;
        suma += (MzQ == 1) ? s->Spotrebic->Dej_Qskut() : s->Spotrebic->Dej_Q();
        suma += DalsiVykonSmycky(s->Spotrebic);
        return false;
    });
    return RoundToInt(suma);
}

int CVetev::Dej_QSmycek()
{
    double suma = 0.0;
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        const CUsek* s = PrivodniUseky.Array.At(i);
        if (s) suma += DalsiVykonSmycky(s->Spotrebic);
    }
    return RoundToInt(suma);
}

double CVetev::Dej_MUlozeny()
{
    // Before a flow distribution the sections keep their flow here, afterwards the
    // distributed one.
    CUsek* s = Dej_PrvniUsek();
    return s && Platne(s->M_Predchozi) ? s->M_Predchozi : 0.0;
}

int CVetev::Dej_QskutSpotrebicu()
{
    int suma = 0;
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* s = PrivodniUseky.Array.At(i);
        if (!s || !s->Spotrebic) continue;
        const int q = VychoziVetve.Chlazeni ? s->Spotrebic->Vypocet_Qskut_Ch() : s->Spotrebic->Vypocet_Qskut_T();
        if (q > 0) suma += q;
    }
    return suma;
}

namespace {

// Order of the resistance totals: kind, pipe type, DN of the row.
int PorovnejSouhrn(const SouhrnOdporu& a, int druh, const CDNTrubky* radek)
{
    if (a.Druh != druh) return a.Druh < druh ? -1 : 1;
    if (a.dnTrubky == radek) return 0;
    const CKUTrubky* ta = a.dnTrubky ? a.dnTrubky->Typ : nullptr;
    const CKUTrubky* tb = radek ? radek->Typ : nullptr;
    if (ta && tb && ta != tb)
    {
        if (*ta > *tb) return 1;
        if (*tb > *ta) return -1;
    }
    const int da = a.dnTrubky ? a.dnTrubky->DN : 0, db = radek ? radek->DN : 0;
    if (da != db) return da < db ? -1 : 1;
    // Rows of the same DN in different types that order alike stay apart by address.
    return a.dnTrubky < radek ? -1 : 1;
}

} // namespace

void CVetev::SectiOdpory(int druh, TIndirectArray<SouhrnOdporu>& seznam, int bezVyrobku)
{
    for (TIdPtrArray<CUsek>* l : {&PrivodniUseky, &ZpatecniUseky})
        for (int i = 0; i < l->Array.Count; i++)
        {
            CUsek* s = l->Array.At(i);
            if (!s || !s->RozmerTrubky) continue;
            if (bezVyrobku && (s->Priznaky & 0x400)) continue;
            for (int k = 0; k < s->Odpory.Array.Count; k++)
            {
                const COdporZ* r = s->Odpory.Array.At(k);
                if (!r || r->typ != druh) continue;
                int lo = 0, hi = seznam.Count - 1, poz = seznam.Count;
                SouhrnOdporu* nalezeny = nullptr;
                while (lo <= hi)
                {
                    const int m = (lo + hi) / 2;
                    const int c = PorovnejSouhrn(*seznam.At(m), druh, s->RozmerTrubky);
                    if (c == 0)
                    {
                        nalezeny = seznam.At(m);
                        break;
                    }
                    if (c < 0)
                        lo = m + 1;
                    else
                        hi = m - 1;
                }
                if (nalezeny)
                {
                    nalezeny->Pocet += r->pocet;
                    continue;
                }
                poz = lo;
                if (seznam.State != etNone) continue;
                SouhrnOdporu* novy = new (std::nothrow) SouhrnOdporu;
                if (!novy) continue;
                novy->dnTrubky = s->RozmerTrubky;
                novy->Druh = druh;
                StrCpyN(novy->Nazev, r->nazev, sizeof novy->Nazev);
                novy->Pocet = r->pocet;
                seznam.Insert(poz, novy);
                if (seznam.State != etNone) delete novy;
            }
        }
}

namespace {

// Rounded sum of one heat output of every section (supply and return) where it is above 0.
int SoucetVykonu(const CVetev& v, double CUsek::*vykon)
{
    double suma = 0.0;
    for (const TIdPtrArray<CUsek>* seznam : {&v.PrivodniUseky, &v.ZpatecniUseky})
        for (int i = 0; i < seznam->Array.Count; i++)
        {
            const CUsek* s = seznam->Array.At(i);
            if (s && Platne(s->*vykon) && s->*vykon > 0.0) suma += s->*vykon;
        }
    return RoundToInt(suma);
}

} // namespace

namespace {

// Order of the fitting totals: pipe type of the first row, then the DNs of the four rows.
bool PredchaziTvarovka(const SouhrnTvarovek& a, const SouhrnTvarovek& b)
{
    const CKUTrubky* ta = a.Rozmery[0] ? a.Rozmery[0]->Typ : nullptr;
    const CKUTrubky* tb = b.Rozmery[0] ? b.Rozmery[0]->Typ : nullptr;
    if (ta && tb && ta != tb)
    {
        if (*tb > *ta) return true;
        if (*ta > *tb) return false;
    }
    for (int i = 0; i < 4; i++)
    {
        const int da = a.Rozmery[i] ? a.Rozmery[i]->DN : 0, db = b.Rozmery[i] ? b.Rozmery[i]->DN : 0;
        if (da != db) return da < db;
    }
    return false;
}

// Adds one fitting total: counted with an equal one, else inserted in order.
void PridejTvarovku(TIndirectArray<SouhrnTvarovek>& seznam, const SouhrnTvarovek& t)
{
    for (int i = 0; i < seznam.Count; i++)
    {
        SouhrnTvarovek* e = seznam.At(i);
        bool stejne = e->Rozmery[0] == t.Rozmery[0] && e->Rozmery[1] == t.Rozmery[1] && e->Rozmery[2] == t.Rozmery[2];
        // A T-piece (three rows) and a cross (four) are never the same fitting.
        if (stejne) stejne = (e->Rozmery[3] == nullptr) == (t.Rozmery[3] == nullptr) && e->Rozmery[3] == t.Rozmery[3];
        if (stejne)
        {
            e->Pocet++;
            return;
        }
    }
    int poz = 0;
    while (poz < seznam.Count && !PredchaziTvarovka(t, *seznam.At(poz))) poz++;
    if (seznam.State != etNone)
    {
        seznam.ResetState();
        return;
    }
    SouhrnTvarovek* novy = new (std::nothrow) SouhrnTvarovek(t);
    if (!novy) return;
    seznam.Insert(poz, novy);
    if (seznam.State != etNone)
    {
        delete novy;
        seznam.ResetState();
    }
}

} // namespace

void CVetev::SectiTvarovky(TIndirectArray<SouhrnTvarovek>& seznam)
{
    for (int strana = 0; strana < 2; strana++)
    {
        TIdPtrArray<CUsek>& l = strana == 0 ? PrivodniUseky : ZpatecniUseky;
        bool konec = false;
        for (int i = 0; i < l.Array.Count && !konec; i++)
        {
            CUsek* s = l.Array.At(i);
            if (!s) continue;
            int kody[2] = {0, 0};
            if (s->Priznaky & 0x1000) kody[0] = 0x1000;
            if (s->Priznaky & 0x2000)
                kody[1] = 0x2000;
            else if (s->Priznaky & 0x4000)
                kody[1] = 0x4000;
            for (int kod : kody)
            {
                if (!kod) continue;
                SouhrnTvarovek t = {{nullptr, nullptr, nullptr, nullptr}, 1};
                if (!s->DejRozmeryTKusu(kod, t.Rozmery))
                {
                    konec = true;
                    break;
                }
                PridejTvarovku(seznam, t);
            }
        }
        // A failed filling ends the supply side, and the whole count on the return side.
        if (konec && strana == 1) return;
    }
}

int CVetev::Dej_Qu() const
{
    return SoucetVykonu(*this, &CUsek::Qu);
}

int CVetev::Dej_QuBiz() const
{
    return SoucetVykonu(*this, &CUsek::Qu_biz);
}

double CVetev::Dej_ObjemTrubek()
{
    double suma = 0.0;
    for (TIdPtrArray<CUsek>* seznam : {&PrivodniUseky, &ZpatecniUseky})
        for (int i = 0; i < seznam->Array.Count; i++)
        {
            CUsek* s = seznam->Array.At(i);
            if (!s || !s->RozmerTrubky || !(Platne(s->delka) && s->delka > 0.0)) continue;
            double d = s->RozmerTrubky->Dej_di();
            if (Platne(d) && d > 0.0) suma += 3.14159265358979323846 * d * d / 4.0 * s->delka;
        }
    return suma;
}

double CVetev::Dej_ObjemSpotrebicu()
{
    double suma = 0.0;
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* s = PrivodniUseky.Array.At(i);
        if (s && s->Spotrebic)
        {
            double o = s->Spotrebic->Dej_Objem();
            if (Platne(o)) suma += o;
        }
    }
    return suma;
}

double CVetev::Dej_Objem()
{
    double o = Dej_ObjemTrubek() + Dej_ObjemSpotrebicu();
    if (Platne(ObjemAkumulatoru) && ObjemAkumulatoru > 0.0) o += ObjemAkumulatoru;
    return o;
}

int CVetev::JeZadDT1Platny() const
{
    return (SkDT1 <= 0 || ZadDT1 == SkDT1) ? 1 : 0;
}

double CVetev::Dej_Stabilita()
{
    if (VychoziVetve.JakoJednaVetev || !(Stav & STAV_PRIPOJENA)) return NoValue;
    CVetev* h = Dej_HlavniVetev();
    if (!h || !PripojnyUsek) return NoValue;
    if (h->Pata.typ_paty >= 51 && h->Pata.typ_paty <= 53) return NoValue;
    double b = PripojnyUsek->Dej_dpOdZdroje();
    CUsek* z = PripojnyUsek->Protejsi ? PripojnyUsek->Protejsi : PripojnyUsek->Protejsi2;
    if (z) b += z->Dej_dpOdZdroje();
    double x = (h->ZadDT1 != 0) ? (h->ZadDT1 - b) / h->ZadDT1 : 0.0;
    return x > 0.0 ? sqrt(x) : NoValue;
}

int CVetev::Dej_dpJednotrubky()
{
    int suma = 0;
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* s = PrivodniUseky.Array.At(i);
        if (!s) continue;
        s->Priznaky &= ~0x8u;
        suma += s->Dej_dpPriHustote(ro);
        if (s->RegSpot && Platne(ro) && ro > 0.0)
        {
            s->RegSpot->VypocetZtraty1(ro, s->Dej_M());
            suma += s->RegSpot->dp[0];
        }
    }
    for (int i = 0; i < ZpatecniUseky.Array.Count; i++)
        if (ZpatecniUseky.Array.At(i)) suma += ZpatecniUseky.Array.At(i)->Dej_dpPriHustote(ro);
    return suma;
}

double CVetev::Dej_Rmax() const
{
    return ZpusobDN == 2 ? Rmax : 1.7976931348623157e308;
}

const char* CVetev::Dej_TextPriznaku()
{
    TextPriznaku[0] = 0;
    if (Stav & STAV_BEZ_USEKU) strcat(TextPriznaku, "0");
    if (Stav & STAV_BEZ_ZACATKU) strcat(TextPriznaku, "V");
    return TextPriznaku;
}

const char* CVetev::Dej_TextQ()
{
    snprintf(TextVetve, sizeof TextVetve, "Q = %d W", Q);
    return TextVetve;
}

const char* CVetev::Dej_TextM1()
{
    double m = Dej_M1();
    if (m > 0.0)
        snprintf(TextVetve, sizeof TextVetve, "M1 = %.1f kg/h", m);
    else
        snprintf(TextVetve, sizeof TextVetve, "M1 = ? kg/h");
    return TextVetve;
}

const char* CVetev::Dej_TextPata()
{
    if (Pata.typ_paty == -1)
        snprintf(TextVetve, sizeof TextVetve, "Pata = nepřiřazena");
    else
        snprintf(TextVetve, sizeof TextVetve, "Pata = %d", Pata.typ_paty);
    return TextVetve;
}

const char* CVetev::Dej_TextTw1()
{
    FormatBuffer(TextVetve, sizeof TextVetve, "tw1 = %.1f °C", tw1);
    return TextVetve;
}

const char* CVetev::Dej_TextDtVyp()
{
    if (!Platne(dtVyp))
        StrCpyN(TextVetve, "dtvyp = ? K", sizeof TextVetve);
    else
        FormatBuffer(TextVetve, sizeof TextVetve, "dtvyp = %.1f K", dtVyp);
    return TextVetve;
}

const char* CVetev::Dej_TextDpmin1()
{
    if (dpmin1 <= 0)
        StrCpyN(TextVetve, "dpmin1 = ? Pa", sizeof TextVetve);
    else
        snprintf(TextVetve, sizeof TextVetve, "dpmin1 = %d Pa", dpmin1);
    return TextVetve;
}

const char* CVetev::Dej_TextZadDT1()
{
    if (ZadDT1 <= 0)
        StrCpyN(TextVetve, "ZadDT1 = ? Pa", sizeof TextVetve);
    else
        snprintf(TextVetve, sizeof TextVetve, "ZadDT1 = %d Pa", ZadDT1);
    return TextVetve;
}

int CVetev::Dej_Udaj(int druh, int& format, double& realne, int& cele, CString& text)
{
    format = 0;
    realne = 0.0;
    cele = 0;
    text.Empty();
    switch (druh)
    {
    case 1:
        format = 4;
        realne = tw1;
        break;
    case 2:
        format = 4;
        realne = dtVyp;
        if (realne < 0.0) format |= 1;
        break;
    case 3:
        format = 4;
        realne = Dej_M1();
        if (realne < 0.0) format |= 1;
        break;
    case 4:
        format = 2;
        cele = dpmin1;
        if (cele < 0) format |= 1;
        break;
    case 5:
        format = 2;
        cele = ZadDT1;
        if (cele < 0) format |= 1;
        break;
    case 6:
        format = 2;
        cele = Dej_QSpotrebicu();
        if (cele < 0) format |= 1;
        break;
    default:
        break;
    }
    return 1;
}

int CVetev::Dej_ZbytekDT(CAbstractUsek* a, CAbstractUsek* b, int& tlak, char& znacka)
{
    CUsek* u1 = dynamic_cast<CUsek*>(a);
    CUsek* u2 = dynamic_cast<CUsek*>(b);
    if (!u1 || !u2) return 0;
    const bool z1 = (u1->Priznaky & USEK_ZPATECKA) != 0, z2 = (u2->Priznaky & USEK_ZPATECKA) != 0;
    if (z1 == z2) return 0;
    CUsek* q = z1 ? u2 : u1;
    CUsek* r = z1 ? u1 : u2;
    int p;
    if (VychoziVetve.JakoJednaVetev)
    {
        CVetev* h = Dej_HlavniVetev();
        p = h ? h->ZadDT1 : ZadDT1;
        for (int strana = 0; strana < 2; strana++)
        {
            // Up the chain and through the parents' sections; each section once.
            std::unordered_set<CUsek*> hotove;
            CUsek* u = strana == 0 ? q : r;
            while (u && (int)hotove.size() < 100000)
            {
                if (!hotove.insert(u).second) break;
                p -= u->Dej_dp();
                if (u->Predchozi)
                    u = u->Predchozi;
                else if (u->Vetev && u->Vetev->PripojnyUsek)
                    u = strana == 0 ? u->Vetev->PripojnyUsek : u->Vetev->PripojnyUsek->Protejsi;
                else
                    u = nullptr;
            }
        }
    }
    else
    {
        p = ZadDT1;
        for (CUsek* zacatek : {q, r})
        {
            int krok = 0;
            for (CUsek* u = zacatek; u && krok < 100000; u = u->Predchozi, krok++) p -= u->Dej_dp();
        }
    }
    tlak = p;
    znacka = JeZadDT1Platny() ? 0 : 1;
    return 1;
}

// ---- links between the sections -----------------------------------------------------------------------

namespace {

// Sections of one list ordered by a number (their own or their previous one's), each number's
// sections kept in list order: a lookup costs log n instead of a pass over the list.
class IndexUseku
{
public:
    void Napln(TIdPtrArray<CUsek>& seznam, bool podlePredchoziho)
    {
        polozky.clear();
        polozky.reserve(seznam.Array.Count);
        for (int i = 0; i < seznam.Array.Count; i++)
            if (CUsek* s = seznam.Array.At(i)) Pridej(podlePredchoziho ? s->pcislo : s->cislo, s);
        Serad();
    }
    void Pridej(int cislo, CUsek* s) { polozky.push_back({cislo, (int)polozky.size(), s}); }
    void Serad()
    {
        std::sort(polozky.begin(), polozky.end(), [](const Polozka& a, const Polozka& b) {
            return a.cislo != b.cislo ? a.cislo < b.cislo : a.poradi < b.poradi;
        });
    }
    void Rozsah(int cislo, int& od, int& po) const
    {
        auto mensi = [](const Polozka& a, int c) { return a.cislo < c; };
        auto vetsi = [](int c, const Polozka& a) { return c < a.cislo; };
        od = (int)(std::lower_bound(polozky.begin(), polozky.end(), cislo, mensi) - polozky.begin());
        po = (int)(std::upper_bound(polozky.begin() + od, polozky.end(), cislo, vetsi) - polozky.begin());
    }
    CUsek* Prvni(int cislo) const
    {
        int od, po;
        Rozsah(cislo, od, po);
        return od < po ? polozky[od].usek : nullptr;
    }
    CUsek* Posledni(int cislo) const
    {
        int od, po;
        Rozsah(cislo, od, po);
        return od < po ? polozky[po - 1].usek : nullptr;
    }
    CUsek* Usek(int k) const { return polozky[k].usek; }

private:
    struct Polozka
    {
        int cislo;
        int poradi;
        CUsek* usek;
    };
    std::vector<Polozka> polozky;
};

} // namespace

void CVetev::ObnovVazbyUseku()
{
    Stav &= ~STAV_BEZ_USEKU;
    const int nP = PrivodniUseky.Array.Count, nZ = ZpatecniUseky.Array.Count;
    if (nP == 0 && nZ == 0) Stav |= STAV_BEZ_USEKU;

    // Every evaluation of a distribution relinks the branch: the links come from indexes by
    // number built once per list, not from comparing every two sections. A number repeated in a
    // list (an old file may hold that) links as before: the previous section is the last one of
    // that number, the following ones all of them in list order.
    IndexUseku cisla[2], rodice[2], partneri[2];
    for (int strana = 0; strana < 2; strana++)
    {
        TIdPtrArray<CUsek>& seznam = strana == 0 ? PrivodniUseky : ZpatecniUseky;
        cisla[strana].Napln(seznam, false);
        rodice[strana].Napln(seznam, true);
        if (typ == 1 || typ == 2)
        {
            // The partner found as Dej_Usek / Dej_UsekZpatecky would find it: the first of its
            // number, on the supply side also a single-pipe circuit's supply section.
            IndexUseku& x = partneri[strana];
            for (int i = 0; i < seznam.Array.Count; i++)
            {
                CUsek* s = seznam.Array.At(i);
                if (!s) continue;
                x.Pridej(s->cislo, s);
                if (strana == 0 && s->OkruhJJ) x.Pridej(s->OkruhJJ->usekPrivod.cislo, &s->OkruhJJ->usekPrivod);
            }
            x.Serad();
        }
    }

    for (int strana = 0; strana < 2; strana++)
    {
        TIdPtrArray<CUsek>& vlastni = strana == 0 ? PrivodniUseky : ZpatecniUseky;
        TIdPtrArray<CUsek>& druha = strana == 0 ? ZpatecniUseky : PrivodniUseky;
        for (int i = 0; i < vlastni.Array.Count; i++)
        {
            CUsek* s = vlastni.Array.At(i);
            if (!s) continue;
            s->Protejsi = s->Protejsi2 = s->Predchozi = nullptr;
            s->Nasledujici.DetachAll();
            s->Vetev = this;
            if (druha.Array.Count > 0)
            {
                if (TypSPartnerem(typ))
                {
                    // Lists of unequal length pair only where both have a section.
                    if (i < druha.Array.Count) s->Protejsi = druha.Array.At(i);
                }
                else if ((typ == 1 || typ == 2) && s->xcislo > 0)
                {
                    CUsek* p = partneri[1 - strana].Prvni(s->xcislo);
                    if (!p)
                        s->xcislo = 0;
                    else if (p->xcislo != s->cislo)
                        s->xcislo = 0;
                    else
                        s->Protejsi2 = p;
                }
            }
            if (s->pcislo != s->cislo) s->Predchozi = cisla[strana].Posledni(s->pcislo);
            int od, po;
            rodice[strana].Rozsah(s->cislo, od, po);
            for (int k = od; k < po; k++)
            {
                CUsek* t = rodice[strana].Usek(k);
                if (t->cislo != s->cislo) s->Nasledujici.Add(t);
            }
        }
    }

    if ((typ == 6 || typ == 7) && nP > 0 && nZ > 0)
    {
        CUsek* posledni = PrivodniUseky.Array.At(nP - 1);
        CUsek* prvni = ZpatecniUseky.Array.At(0);
        if (posledni && prvni)
        {
            posledni->Protejsi2 = prvni;
            prvni->Protejsi2 = posledni;
        }
    }

    if (typ == 6)
        for (int i = 0; i < nP; i++)
        {
            CUsek* s = PrivodniUseky.Array.At(i);
            if (!s || !s->OkruhJJ) continue;
            COkruhTelesaJJ* o = s->OkruhJJ;
            o->usekPrivod.Predchozi = s;
            o->usekObtok.Predchozi = s;
            if (s->Nasledujici.Count == 1)
            {
                o->usekZpatecka.Predchozi = s->Nasledujici.At(0);
                o->usekObtok.Protejsi2 = s->Nasledujici.At(0);
            }
            else if (s->Protejsi2)
            {
                o->usekZpatecka.Predchozi = s->Protejsi2;
                o->usekObtok.Protejsi2 = s->Protejsi2;
            }
            o->usekPrivod.Vetev = o->usekZpatecka.Vetev = o->usekObtok.Vetev = this;
        }

    Pata.Vetev = this;
    Pata.NastavVazbyPrvku();

    // In the drawing modes a loop's supply section (and its partner) takes the loop's pipe.
    if (VychoziVetve.RezimKresleni)
        for (int i = 0; i < nP; i++)
        {
            CUsek* s = PrivodniUseky.Array.At(i);
            if (!s || !s->Spotrebic || s->Spotrebic->typ != 6 || !s->Spotrebic->smycka) continue;
            CDNTrubky* R = s->Spotrebic->smycka->Dej_RozmerTrubky();
            if (!R) continue;
            for (CUsek* u : {s, TypSPartnerem(typ) ? s->Protejsi : nullptr})
            {
                if (!u) continue;
                u->RozmerTrubky = R;
                u->DN = R->DN;
                u->Priznaky |= 0x10;
                u->TypTrubky = R->Typ;
                if (R->Typ) u->ZaznamTrubky = R->Typ->KatUdaje;
            }
        }
}

void CVetev::OznacNeuplneUseky()
{
    for (int strana = 0; strana < 2; strana++)
    {
        TIdPtrArray<CUsek>& seznam = strana == 0 ? PrivodniUseky : ZpatecniUseky;
        for (int i = 0; i < seznam.Array.Count; i++)
        {
            CUsek* s = seznam.Array.At(i);
            if (!s) continue;
            const CUsek* nositel = strana == 0 ? s : s->Protejsi;
            bool smycka = nositel && nositel->Spotrebic && nositel->Spotrebic->typ == 6;
            // A length that is not a number counts as entered.
            bool bezDelky = !(s->delka > 0.0) && s->delka == s->delka && !smycka;
            if (!s->TypTrubky || bezDelky)
                s->NeuplnyUsek = 1;
            else
            {
                s->NeuplnyUsek = 0;
                if (s->delka > 0.0 && !(Priznaky & 0x10))
                {
                    double z = s->zadany_soucinitel_Z;
                    bool bezZ = !(z == z) || IsNoValue(z) || !(z > 0.0);
                    if (bezZ && s->Odpory.Array.Count == 0) s->NeuplnyUsek = 1;
                }
            }
        }
    }
}

int CVetev::DotazTeplotaSmycek(CWnd* okno)
{
    const bool chlazeni = VychoziVetve.Chlazeni != 0;
    int pocet = 0;
    double tr = NoValue;
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* s = PrivodniUseky.Array.At(i);
        if (!s || !s->Spotrebic || s->Spotrebic->typ != 6 || !s->Spotrebic->smycka) continue;
        const double t = chlazeni ? s->Spotrebic->smycka->tw1_C : s->Spotrebic->smycka->tw1;
        // A temperature that is not a number differs from every branch temperature.
        if (t == tw1) continue;
        pocet++;
        tr = t;
    }
    if (pocet == 0) return 0;
    CString text;
    if (okno)
    {
        if (pocet == 1)
            FormatCString(text,
                          "Smyčka připojená k větvi V%d byla počítána pro vstupní teplotou\ntr = %.1f°C.\nPokud zvolíte povel ANO, "
                          "vložíte zadanou hodnotu\ntw1 = %.1f°C\n jako vstupní teplotu pro výpočet smyčky.\nVýkon smyčky a "
                          "její teplotní spád bude přepočítán a je potřeba si ověřit jejich nové hodnoty.\nPoužít teplotu tw1 "
                          "větve pro přepočet smyčky?",
                          cislo, tr, tw1);
        else
            FormatCString(text,
                          "Smyčky připojené k větvi V%d byly počítány s jinou vstupní teplotou.\nPokud zvolíte povel ANO, vložíte "
                          "zadanou hodnotu\ntw1 = %.1f°C\njako vstupní teplotu pro výpočet smyček.\nVýkony smyček a jejich "
                          "teplotní spády budou přepočítány a je potřeba si ověřit jejich nové hodnoty.\nPoužít teplotu tw1 větve "
                          "pro přepočet smyček?",
                          cislo, tw1);
        return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION);
    }
    if (pocet == 1)
        FormatCString(text,
                      "Smyčka připojená k větvi V%d byla počítána pro vstupní teplotou tr = %.1f°C.\nStisknutím NE bude výkon "
                      "smyčky a její teplotní spád přepočítán na teplotu tw1 = %.1f°C a bude potřeba si ověřit jejich nové "
                      "hodnoty.\nStisknutím ANO se otevře okno Parametry větve a budete mít možnost upravit teplotu tw1 "
                      "větve.\nPřejete si upravit teplotu tw1 větve?",
                      cislo, tr, tw1);
    else
        FormatCString(text,
                      "Smyčky připojené k větvi V%d byly počítány s jinou vstupní teplotou.\nPokud zvolíte povel NE, budou výkony "
                      "smyček a jejich teplotní spády přepočítány na teplotu tw1 = %.1f°C a bude potřeba si ověřit jejich nové "
                      "hodnoty.\nStisknutím ANO se otevře se okno Parametry větve a budete mít možnost upravit teplotu tw1 "
                      "větve.\nPřejete si upravit teplotu tw1 větve?",
                      cislo, tw1);
    if (AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES)
        OtevriParametry(-1, nullptr);
    else
    {
        ZmenaUlohy = 1;
        if (Uloha) Uloha->Vypocet_ulohy(1);
    }
    return 0;
}

int CVetev::OtevriParametry(int argument, CWnd* rodic)
{
    structDialogVetve zaznam = {this, argument, 0};
    const INT_PTR vysledek = AfxDoModal(IDD_PARAMETRY_VETVE, rodic, &zaznam);
    if (vysledek == IDOK)
    {
        ZmenaUlohy |= (int)zaznam.Zmeny;
        PotrebaPrepoctu |= (int)zaznam.Zmeny;
    }
    return (int)vysledek;
}

void CVetev::OtevriPatu(CWnd* rodic)
{
    structDialogVetve zaznam = {this, 0, 0};
    AfxDoModal(IDD_PATA_VETVE, rodic, &zaznam);
    ZmenaUlohy |= (int)zaznam.Zmeny;
    PotrebaPrepoctu |= (int)zaznam.Zmeny;
}

// ---- section list editing ----------------------------------------------------------------------------

CAbstractUsek* CVetev::Novy_Usek(int n, int p, unsigned f)
{
    TRACE_INFO("Novy_Usek: Cislo " << n << "; PCislo " << p << "; flags " << f
                                    << ((f & 1) ? " zpatecka" : " privod") << ((f & 2) ? " spolecny" : " pripojka"));
    CUsek* s = new (std::nothrow) CUsek;
    if (!s) return nullptr;
    s->cislo = n;
    s->pcislo = p;
    s->Vetev = this;
    const bool zpatecka = (f & 1) != 0, spolecny = (f & 2) != 0;
    if (Priznaky & 0x10)
    {
        // The return of a distributor's outlet that feeds a panel branch takes that branch's
        // pipe; other connection sections are short ones with two bends. The job's special
        // pipe set has no source yet: the section takes no pipe from it.
        CUsek* privod = (zpatecka && !spolecny && typ == 4) ? Dej_Usek(n) : nullptr;
        CVetev* panelova = (privod && privod->Spotrebic && privod->Spotrebic->typ == 5) ? privod->Spotrebic->vetev : nullptr;
        CUsek* vzor = (panelova && panelova->MaPanely()) ? panelova->Dej_PrvniUsekZpatecky() : nullptr;
        if (vzor && vzor->RozmerTrubky)
        {
            s->DN = vzor->DN;
            s->RozmerTrubky = vzor->RozmerTrubky;
        }
        else if (!spolecny)
        {
            s->Priznaky |= 0x10 | 0x8000000;
            s->delka = 0.5;
            s->NastavOdpor(23, 2);
        }
    }
    else
    {
        s->ZaznamTrubky = KatTrubky;
        s->TypTrubky = KUZakUlohy ? dynamic_cast<CKUTrubky*>(KUZakUlohy->Najdi(KatTrubky)) : nullptr;
    }
    if ((IzolovatUseky == 1 || (IzolovatUseky == 2 && spolecny)) && Izolace.Array.Count > 0 &&
        Izolace.Array.At(0))
    {
        s->ZaznamIzolace = Izolace.Array.At(0)->KatUdaje;
        s->TypIzolace = KUZakUlohy ? dynamic_cast<CKUIzolace*>(KUZakUlohy->Najdi(s->ZaznamIzolace)) : nullptr;
    }
    s->Lambda0 = lambda0;
    if (!(Priznaky & 0x10) && spolecny) s->delka = DelkaSpolecna;
    TIdPtrArray<CUsek>& seznam = zpatecka ? ZpatecniUseky : PrivodniUseky;
    if (zpatecka)
        s->Priznaky |= USEK_ZPATECKA;
    else
        s->tk = tw1;
    if (seznam.Add(s) < 0)
    {
        // A section of that number is there already: the new one would belong to nobody.
        seznam.Array.ResetState();
        delete s;
        return nullptr;
    }
    return s;
}

int CVetev::Pridej_Usek(CAbstractUsek* abstraktni, int strana)
{
    CUsek* s = dynamic_cast<CUsek*>(abstraktni);
    if (!s) return 0;
    s->Vetev = this;
    TRACE_INFO("Pridej " << (strana ? "zpatecku " : "privod ") << " cislo " << s->cislo << " Pcislo " << s->pcislo
                         << " do V" << cislo << " delka useku = " << s->delka);
    if (s->cislo == 0) return 0;
    s->NulujVysledky();
    if (s->Spotrebic)
    {
        // The radiator is on a branch again.
        if (s->Spotrebic->typ == 1 && s->Spotrebic->teleso) s->Spotrebic->teleso->Flags &= ~(unsigned)TELESO_ZNACKA_400;
        CSmycka* l = s->Spotrebic->typ == 6 ? s->Spotrebic->smycka : nullptr;
        if (l)
        {
            const double tl = VychoziVetve.Chlazeni ? l->tw1_C : l->tw1;
            if (tw1 != tl)
            {
                CString t;
                FormatCString(t,
                              "Na rozdělovač V%d byla připojena smyčka %s\nTeplota rozdělovače %.1f °C je jiná než návrhová "
                              "teplota smyčky %.f °C.\nTeplota smyčky bude nastavena na teplotu rozdělovače.\nVýkon smyčky a "
                              "její teplotní spád bude přepočítán a je potřeba si ověřit jejich nové hodnoty.",
                              cislo, s->Spotrebic->Dej_Nazev(), tw1, tl);
                AfxMessageBox(t, MB_OK);
            }
            l->flags &= ~0x200u;
        }
        if (VychoziVetve.RezimPudorysu) s->Spotrebic->flags &= ~0x40u;
    }
    if (strana == 0)
        s->Priznaky &= ~USEK_ZPATECKA;
    else if (strana == 1)
        s->Priznaky |= USEK_ZPATECKA;
    else
        return 1;
    TIdPtrArray<CUsek>& seznam = strana == 0 ? PrivodniUseky : ZpatecniUseky;
    if (seznam.Add(s) < 0)
    {
        seznam.Array.ResetState();
        return 0;
    }
    return 1;
}

CAbstractUsek* CVetev::Vyjmi_Usek(int n, int strana)
{
    if (strana != 0 && strana != 1) return nullptr;
    TIdPtrArray<CUsek>& seznam = strana == 0 ? PrivodniUseky : ZpatecniUseky;
    for (int i = 0; i < seznam.Array.Count; i++)
    {
        CUsek* s = seznam.Array.At(i);
        if (!s || s->cislo != n) continue;
        TRACE_INFO("Vyjmi " << (strana ? "zpatecku" : "privod") << " cislo " << n << " z V" << cislo
                            << " delka useku = " << s->delka);
        seznam.Array.Detach(i);
        // Nothing of the branch may keep pointing at the section that leaves it.
        for (TIdPtrArray<CUsek>* l : {&PrivodniUseky, &ZpatecniUseky})
            for (int k = 0; k < l->Array.Count; k++)
            {
                CUsek* t = l->Array.At(k);
                if (!t) continue;
                if (t->Predchozi == s) t->Predchozi = nullptr;
                if (t->Protejsi == s) t->Protejsi = nullptr;
                if (t->Protejsi2 == s) t->Protejsi2 = nullptr;
                for (int j = t->Nasledujici.Count - 1; j >= 0; j--)
                    if (t->Nasledujici.At(j) == s) t->Nasledujici.Detach(j);
            }
        if (s->Spotrebic)
        {
            if (s->Spotrebic->typ == 1 && s->Spotrebic->teleso) s->Spotrebic->teleso->Flags |= TELESO_ZNACKA_400;
            if (s->Spotrebic->typ == 6 && s->Spotrebic->smycka) s->Spotrebic->smycka->flags |= 0x200;
            if (VychoziVetve.RezimPudorysu) s->Spotrebic->flags |= 0x40;
        }
        s->cislo = s->pcislo = s->xcislo = s->Udaj1 = 0;
        s->Vetev = nullptr;
        s->Predchozi = s->Protejsi = s->Protejsi2 = nullptr;
        s->Nasledujici.DetachAll();
        return s;
    }
    TRACE_INFO("Vyjmi " << (strana ? "zpatecku" : "privod") << " cislo " << n << " z V" << cislo
                        << " - usek nenalezen");
    return nullptr;
}

int CVetev::Smaz_Usek(CUsek* s)
{
    if (!s) return 0;
    if (s->Protejsi2)
    {
        s->Protejsi2->xcislo = 0;
        s->Protejsi2->Protejsi2 = nullptr;
    }
    TIdPtrArray<CUsek>& seznam = (s->Priznaky & USEK_ZPATECKA) ? ZpatecniUseky : PrivodniUseky;
    for (int i = 0; i < seznam.Array.Count; i++)
    {
        if (seznam.Array.At(i) != s) continue;
        if (!(s->Priznaky & USEK_ZPATECKA) && (typ == 0 || typ == 4 || typ == 5) && s->Protejsi)
        {
            CUsek* partner = s->Protejsi;
            s->Protejsi = nullptr;
            Smaz_Usek(partner);
            i = -1;
            // The partner's removal may have moved this section's place.
            for (int k = 0; k < seznam.Array.Count; k++)
                if (seznam.Array.At(k) == s) i = k;
            if (i < 0) return 0;
        }
        // Links of the other sections to the deleted one end with it.
        for (TIdPtrArray<CUsek>* l : {&PrivodniUseky, &ZpatecniUseky})
            for (int k = 0; k < l->Array.Count; k++)
            {
                CUsek* t = l->Array.At(k);
                if (!t || t == s) continue;
                if (t->Predchozi == s) t->Predchozi = nullptr;
                if (t->Protejsi == s) t->Protejsi = nullptr;
                if (t->Protejsi2 == s) t->Protejsi2 = nullptr;
                for (int j = t->Nasledujici.Count - 1; j >= 0; j--)
                    if (t->Nasledujici.At(j) == s) t->Nasledujici.Detach(j);
            }
        seznam.Array.Delete(i);
        return 1;
    }
    return 0;
}

int CVetev::Odeber_Usek(int n, int strana)
{
    return Smaz_Usek(strana ? Dej_UsekZpatecky(n) : Dej_Usek(n));
}

void CVetev::Nastav_PCisla(CUsek* s)
{
    if (!s) return;
    TIdPtrArray<CUsek>& seznam = (s->Priznaky & USEK_ZPATECKA) ? ZpatecniUseky : PrivodniUseky;
    for (int i = 0; i < seznam.Array.Count; i++)
    {
        CUsek* t = seznam.Array.At(i);
        if (t && t->Predchozi == s) t->pcislo = s->cislo;
    }
}

void CVetev::Zmen_PCislo(int a, int b)
{
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
        if (PrivodniUseky.Array.At(i) && PrivodniUseky.Array.At(i)->pcislo == a) PrivodniUseky.Array.At(i)->pcislo = b;
    if (TypSPartnerem(typ))
        for (int i = 0; i < ZpatecniUseky.Array.Count; i++)
            if (ZpatecniUseky.Array.At(i) && ZpatecniUseky.Array.At(i)->pcislo == a)
                ZpatecniUseky.Array.At(i)->pcislo = b;
}

void CVetev::Nuluj_ZnackyTisku()
{
    for (TIdPtrArray<CUsek>* l : {&PrivodniUseky, &ZpatecniUseky})
        for (int i = 0; i < l->Array.Count; i++)
        {
            CUsek* s = l->Array.At(i);
            if (!s) continue;
            s->ZnackaRadku = 0;
            s->BarvaRadku = -1;
            s->BarvaRadku2 = -1;
        }
}

namespace {

// Numbers a section and, depth first, the sections after it; the later ones in the list get
// the higher numbers. Each section is numbered once, so a damaged tree cannot loop.
int Precisluj(CVetev& v, TIdPtrArray<CUsek>& seznam, CUsek* s, int k, TIndirectArray<CUsek>& hotove)
{
    for (int i = 0; i < hotove.Count; i++)
        if (hotove.At(i) == s) return k;
    hotove.Add(s);
    s->cislo = k;
    v.Nastav_PCisla(s);
    k--;
    TIndirectArray<CUsek> poradi(4, 4, 0);
    for (int i = seznam.Array.Count - 1; i >= 0; i--)
        for (int j = 0; j < s->Nasledujici.Count; j++)
            if (s->Nasledujici.At(j) == seznam.Array.At(i)) poradi.Add(seznam.Array.At(i));
    for (int i = 0; i < poradi.Count; i++) k = Precisluj(v, seznam, poradi.At(i), k, hotove);
    return k;
}

} // namespace

void CVetev::PrecislujVetev()
{
    if (PrivodniUseky.Array.Count == 0) return;
    ObnovVazbyUseku();
    for (int strana = 0; strana < 2; strana++)
    {
        TIdPtrArray<CUsek>& seznam = strana == 0 ? PrivodniUseky : ZpatecniUseky;
        int zacatku = 0;
        CUsek* zacatek = nullptr;
        for (int i = 0; i < seznam.Array.Count; i++)
        {
            CUsek* s = seznam.Array.At(i);
            if (!s) continue;
            s->ZnackaRadku = s->Predchozi ? 0 : 1;
            if (!s->Predchozi)
            {
                zacatku++;
                zacatek = s;
            }
        }
        if (zacatku == 0)
        {
            TRACE_ERROR(" PrecislujVetev - tohle by nemelo nastat");
            return;
        }
        if (zacatku > 1)
        {
            AfxMessageBox(strana == 0 ? "Sekce přívodů má víc začátků.\nKoncové úseky jsou zobrazeny tučně."
                                      : "Sekce zpáteček má víc začátků.\nKoncové úseky jsou zobrazeny tučně.",
                          MB_OK);
            return;
        }
        zacatek->ZnackaRadku = 0;
        TIndirectArray<CUsek> hotove(8, 8, 0);
        int n = seznam.Array.Count;
        int zbytek = PrecislujOdZacatku(seznam, zacatek, n, hotove);
        if (zbytek != 0)
            TRACE_ERROR((strana == 0 ? " PrecislujVetev - chyba  v seznamu P úseků" : " PrecislujVetev - chyba v seznamu Z úseků"));
        if (strana == 1) ObnovVazbyUseku();
    }
}

int CVetev::PrecislujOdZacatku(TIdPtrArray<CUsek>& seznam, CUsek* zacatek, int pocet, TIndirectArray<CUsek>& hotove)
{
    int zbytek = Precisluj(*this, seznam, zacatek, pocet, hotove);
    // The lists are kept in the order of the numbers.
    SeradPodleCisel(seznam);
    return zbytek;
}

void CVetev::SeradPodleCisel(TIdPtrArray<CUsek>& seznam)
{
    // Insertion sort keeps equal numbers in their order.
    TIndirectArray<CUsek>& a = seznam.Array;
    for (int i = 1; i < a.Count; i++)
    {
        CUsek* x = a.At(i);
        int j = i - 1;
        while (j >= 0 && a.At(j)->cislo > x->cislo)
        {
            a.At(j + 1) = a.At(j);
            j--;
        }
        a.At(j + 1) = x;
    }
}

void CVetev::ObnovStredniVyvody()
{
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* s = PrivodniUseky.Array.At(i);
        if (s) s->stredni_vyvod_Tkusu = s->Spotrebic ? 1 : 0;
    }
    for (int i = 0; i < ZpatecniUseky.Array.Count; i++)
    {
        CUsek* s = ZpatecniUseky.Array.At(i);
        if (!s) continue;
        bool ma = (s->Protejsi && s->Protejsi->Spotrebic) || (s->Protejsi2 && s->Protejsi2->Spotrebic);
        s->stredni_vyvod_Tkusu = ma ? 1 : 0;
    }
    for (TIdPtrArray<CUsek>* l : {&PrivodniUseky, &ZpatecniUseky})
        for (int i = 0; i < l->Array.Count; i++)
        {
            CUsek* s = l->Array.At(i);
            if (!s) continue;
            s->Priznaky &= ~0x800u;
            s->UpravStredniVyvody();
        }
}
