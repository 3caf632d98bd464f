#include "Spotrebic.h"

#include <ctype.h>
#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "DataTalvek.h"
#include "Globals.h"
#include "KUTelesa.h"
#include "KUVerze.h"
#include "KlimaSystem.h"
#include "KUVentil.h"
#include "KUZakKontejner.h"
#include "KUZak.h"
#include "Plocha.h"
#include "Smycka.h"
#include "Ventil.h"
#include "Usek.h"
#include "Uloha.h"
#include "Vetev.h"
#include "afxseams.h"
#include "commdef.h"
#include "idstream.h"
#include "ptools.h"
#include "str.h"

namespace {

// A branch's marks that it serves one mode only.
const unsigned VETEV_JEN_TOPENI = 0x20;
const unsigned VETEV_JEN_CHLAZENI = 0x40;
// The branch's state that it hangs on a section as a consumer.
const unsigned VETEV_PRIPOJENA = 0x4;

// One buffer for the texts the consumers answer; callers copy what they keep.
char s_text[256];

bool MaHodnotu(double x)
{
    return x == x && !IsNoValue(x);
}

void PrazdneKatUdaje(structKatUdaje& k)
{
    k.ClassID = 0;
    k.Soubor[0] = 0;
    k.ModelID = k.TypID = k.PolozkaID = 0;
}

void MalaPismena(char* text, int velikost)
{
    for (int i = 0; i < velikost && text[i]; i++) text[i] = (char)tolower((unsigned char)text[i]);
}

BOOL CtiInt(CIdStream& s, int& x)
{
    return s.Read(&x, 4);
}
BOOL CtiUInt(CIdStream& s, unsigned& x)
{
    return s.Read(&x, 4);
}
BOOL CtiDouble(CIdStream& s, double& x)
{
    return s.Read(&x, 8);
}
BOOL CtiZnak(CIdStream& s, char& x)
{
    return s.Read(&x, 1);
}

// The section's branch key: branch number, branch letter, section number.
bool KlicUseku(const CUsek* u, int& cisloVetve, char& pismeno, int& cisloUseku)
{
    if (!u || !u->Vetev) return false;
    CVetev* v = u->Vetev;
    cisloVetve = v->Dej_Cislo();
    pismeno = v->Dej_Index();
    cisloUseku = u->cislo;
    return true;
}

// -1, 0, 1 as the first key is below, equal to or above the second. Consumers without a
// section (or whose section has no branch) come first, in no further order: a list must not
// touch a section that is not there.
int PorovnejKlice(const CUsek* a, const CUsek* b)
{
    int va = 0, vb = 0, ua = 0, ub = 0;
    char pa = 0, pb = 0;
    const bool ma = KlicUseku(a, va, pa, ua);
    const bool mb = KlicUseku(b, vb, pb, ub);
    if (!ma || !mb) return (int)ma - (int)mb;
    if (va != vb) return va < vb ? -1 : 1;
    if ((unsigned char)pa != (unsigned char)pb) return (unsigned char)pa < (unsigned char)pb ? -1 : 1;
    if (ua != ub) return ua < ub ? -1 : 1;
    return 0;
}

CMistnost* MistnostSmycky(const CSmycka* s)
{
    return s && s->plocha ? s->plocha->Mistnost : nullptr;
}

// The job's rooms: those the program points the consumers at, else the job's own.
CDataTalvek* DataUlohy()
{
    if (DataMistnostiUlohy) return DataMistnostiUlohy;
    return Uloha ? &Uloha->DataTalvek : nullptr;
}

// Output of the loop's supply and return pipes laid in rooms, of a mode, W.
int VykonPrivoduSmycky(const CSmycka& s, bool chlazeni)
{
    CDataTalvek* data = DataUlohy();
    return data ? data->Dej_QPrivodu(s.ID, chlazeni ? 1 : 0) : 0;
}

// Output of a loop of a mode: its area's, rounded, and its pipes' in rooms.
int VykonSmycky(const CSmycka& s, bool chlazeni)
{
    const double plocha = SanitizeDouble(chlazeni ? s.QAs_C : s.QAs);
    if (!MaHodnotu(plocha)) return RoundToInt(plocha);
    return RoundToInt(plocha) + VykonPrivoduSmycky(s, chlazeni);
}

// While the operating state is calculated, a consumer's outputs and flows count at the share
// of the branch that holds its section.
bool Pripojen(const CUsek* u)
{
    return u && u->Vetev;
}

int Skaluj(int Q, const CUsek* u)
{
    if (!ProvozniStav || !Pripojen(u)) return Q;
    return RoundToInt(Q * (double)u->Vetev->ProcentoPrutoku / 100.0);
}

double SkalujM(double M, const CUsek* u)
{
    if (!ProvozniStav || !Pripojen(u) || !MaHodnotu(M)) return M;
    return M * u->Vetev->ProcentoPrutoku / 100.0;
}

void SkupinaMistnosti(const CMistnost* m, int& cislo, char& pismeno)
{
    cislo = 0;
    pismeno = 0;
    if (m && m->ProvozniSkupina)
    {
        cislo = m->ProvozniSkupina->Cislo;
        pismeno = m->ProvozniSkupina->Index;
    }
}

// The fluid of the branch that holds the section, at a water temperature: c in J/(kg·K),
// ρ in kg/m³; NoValue without a section, branch, fluid or temperature.
double CKapaliny(const CUsek* u, double t)
{
    const CKapalina* k = u && u->Vetev ? u->Vetev->Kapalina : nullptr;
    if (!k || !MaHodnotu(t)) return NoValue;
    return SanitizeDouble(k->Dej_c(t));
}

double RoKapaliny(const CUsek* u, double t)
{
    const CKapalina* k = u && u->Vetev ? u->Vetev->Kapalina : nullptr;
    if (!k || !MaHodnotu(t)) return NoValue;
    return SanitizeDouble(k->Dej_ro(t));
}

// A one-pipe branch feeds its consumers at the section's own start temperature.
bool JeJednotrubkova(const CVetev* v)
{
    return v && (v->typ == 6 || v->typ == 7);
}

// The real output of a sub-branch: its supply sections' consumers, where positive.
int VykonPodvetve(CVetev* v)
{
    if (!v) return 0;
    double suma = 0;
    for (int i = 0; i < v->PrivodniUseky.Count; i++)
    {
        CUsek* u = v->PrivodniUseky.Array.At(i);
        if (!u || !u->Spotrebic) continue;
        const int Q = u->Spotrebic->Dej_Qskut();
        if (Q > 0) suma += Q;
    }
    return RoundToInt(suma);
}

} // namespace

// ---- Shared physics -----------------------------------------------------------------------

double TlakovaZtrataOdporu(int druh, double hodnota, int d, int dpDef, double MDef, double M, double ro)
{
    if (!MaHodnotu(hodnota) || hodnota <= 0 || !MaHodnotu(M) || !MaHodnotu(ro) || ro <= 0) return 0;
    switch (druh)
    {
    case ODPOR_AT:
        return M * M * 7.716049383 / (ro * hodnota * hodnota);
    case ODPOR_Z:
    {
        if (d <= 0) return 0;
        const double dd = (double)d * d;
        return M * M / ro * hodnota * 6.260802469e4 / (dd * dd);
    }
    case ODPOR_KV:
        return M * M / ro * 100.0 / (hodnota * hodnota);
    case ODPOR_M:
        if (MaHodnotu(MDef) && MDef > 0 && dpDef > 0) return dpDef / (MDef * MDef) * M * M;
        return 0;
    default:
        return 0;
    }
}

double StredniRozdilTeplot(double t1, double t2, double ti)
{
    if (!MaHodnotu(t1) || !MaHodnotu(t2) || !MaHodnotu(ti)) return NoValue;
    double r = 1.0;
    if (t1 != ti && !(t2 > t1)) r = (t2 - ti) / (t1 - ti);
    if (r < 0.7)
    {
        if (t2 == ti) return NoValue;
        const double podil = (t1 - ti) / (t2 - ti);
        if (!(podil > 0) || podil == 1.0) return NoValue;
        return (t1 - t2) / log(podil);
    }
    return (t1 + t2) / 2 - ti;
}

double CHledaniDtRed::Hledej(double d0)
{
    if (!MaHodnotu(d0)) return NoValue;
    double dt = d0;
    Nastav_dt(dt);
    if (Qd() < Qs())
    {
        while (Qd() < Qs())
        {
            dt += 1;
            if (dt > 50)
            {
                Nastav_dt(d0);
                return NoValue;
            }
            Nastav_dt(dt);
        }
        // The whole-kelvin step passed the point: at most ten tenths lead back to it.
        for (int krok = 0; krok < 20 && Qd() > Qs(); krok++)
        {
            dt -= 0.1;
            Nastav_dt(dt);
        }
    }
    else if (Qd() > Qs())
    {
        while (Qd() > Qs())
        {
            dt -= 1;
            if (dt < 1)
            {
                Nastav_dt(d0);
                return NoValue;
            }
            Nastav_dt(dt);
        }
        for (int krok = 0; krok < 20 && Qd() < Qs(); krok++)
        {
            dt += 0.1;
            Nastav_dt(dt);
        }
    }
    Nastav_dt(d0);
    return dt;
}

// ---- CSpotrebic: life, copies and order ------------------------------------------------------

CSpotrebic::CSpotrebic()
    : usek(nullptr), teleso(nullptr), smycka(nullptr), vetev(nullptr), panel(nullptr), klimaSystem(nullptr)
{
    Inicializuj();
}

CSpotrebic::CSpotrebic(const CSpotrebic& zdroj)
    : CAbstractSpotrebic(), usek(nullptr), teleso(nullptr), smycka(nullptr), vetev(nullptr), panel(nullptr),
      klimaSystem(nullptr)
{
    Inicializuj();
    *this = zdroj;
}

CSpotrebic::CSpotrebic(const CSpotrebicPudorysu& z)
    : usek(nullptr), teleso(nullptr), smycka(nullptr), vetev(nullptr), panel(nullptr), klimaSystem(nullptr)
{
    CALL_STACK_MESSAGE("CSpotrebic::CSpotrebic(CSpotrebicPudorysu)");
    Inicializuj();
    flags = z.flags;
    katUdaje = z.katUdaje;
    cisloSkupiny = z.cisloSkupiny;
    pismenoSkupiny = z.pismenoSkupiny;
    typ = z.typ;
    StrCpyN(oznaceni, z.oznaceni, sizeof oznaceni);
    StrCpyN(specifikace, z.specifikace, sizeof specifikace);
    StrCpyN(mistnost, z.mistnost, sizeof mistnost);
    StrCpyN(popisMistnosti, z.popisMistnosti, sizeof popisMistnosti);
    ti_H = z.ti_H;
    Q_H = z.Q_H;
    ti_C = z.ti_C;
    Q_C = z.Q_C;
    tw1 = z.tw1;
    dt_H = z.dt_H;
    dt_C = z.dt_C;
    druhOdporu = z.druhOdporu;
    pomocneCislo2 = z.pomocneCislo2;
    indexHodnoty = z.indexHodnoty;
    hodnotaOdporu = z.hodnotaOdporu;
    pomocnaHodnota = z.pomocnaHodnota;
    d = z.d;
    dpDef = z.dpDef;
    MDef = z.MDef;
    dpFix = z.dpFix;
    objem = z.objem;
    if (!KopieUndo)
    {
        teleso = z.teleso;
        smycka = z.smycka;
        panel = z.panel;
        klimaSystem = z.klimaSystem;
    }
}

CSpotrebic::~CSpotrebic()
{
    if (!(flags & SPOTREBIC_PRACOVNI_KOPIE))
    {
        if (typ == 1 && teleso)
        {
            teleso->Flags &= ~(unsigned)(TELESO_ZNACKA_40 | TELESO_ZNACKA_200 | TELESO_ZNACKA_400);
            teleso->CisloVetve = 0;
            teleso->CisloUseku = 0;
        }
        else if (typ == 6 && smycka)
        {
            smycka->flags &= ~(unsigned)(SMYCKA_SPOTREBIC | SMYCKA_SPOTREBIC_PUDORYSU | SMYCKA_Z_VYKRESU_2);
            smycka->cisloVetve = 0;
            smycka->cisloUseku = 0;
        }
        else if (typ == 7 && klimaSystem)
        {
            klimaSystem->Priznaky &= ~1u;
            klimaSystem->CisloVetve = 0;
            klimaSystem->CisloUseku = 0;
        }
    }
    if (usek && usek->Spotrebic == this) usek->Spotrebic = nullptr;
    // A sub-branch no longer hangs on the section.
    if (typ == 5 && vetev && !(flags & SPOTREBIC_PRACOVNI_KOPIE))
    {
        vetev->PripojnyUsek = nullptr;
        vetev->Stav &= ~VETEV_PRIPOJENA;
    }
}

void CSpotrebic::Inicializuj()
{
    flags = 0;
    idPrvku = 0;
    PrazdneKatUdaje(katUdaje);
    cisloSkupiny = 0;
    pismenoSkupiny = 0;
    typ = 2;
    jednotkaM = 1;
    V = NoValue;
    jednotkaV = 0;
    oznaceni[0] = specifikace[0] = mistnost[0] = popisMistnosti[0] = 0;
    ti_H = NoValue;
    ti_C = Uloha->toChlazeni;
    Q_H = Q_C = 50;
    pomocneCislo = 0;
    M_H = M_C = NoValue;
    objem = 0;
    tw1 = NoValue;
    dt_H = NoValue;
    dt_C = 2.0;
    dt_red = NoValue;
    d = -1;
    dpDef = -1;
    MDef = NoValue;
    dpFix = 0;
    druhOdporu = ODPOR_M;
    indexHodnoty = 1;
    pomocneCislo2 = 0;
    hodnotaOdporu = NoValue;
    pomocnaHodnota = NoValue;
    cislo = 0;
    znacka = 0;
    pomocneCislo3 = 100;
    teleso = nullptr;
    smycka = nullptr;
    vetev = nullptr;
    panel = nullptr;
    klimaSystem = nullptr;
}

CSpotrebic& CSpotrebic::operator=(const CSpotrebic& z)
{
    CALL_STACK_MESSAGE("CSpotrebic::operator=(CSpotrebic)");
    if (this == &z) return *this;
    flags = z.flags;
    idPrvku = z.idPrvku;
    katUdaje = z.katUdaje;
    cisloSkupiny = z.cisloSkupiny;
    pismenoSkupiny = z.pismenoSkupiny;
    typ = z.typ;
    StrCpyN(oznaceni, z.oznaceni, sizeof oznaceni);
    StrCpyN(specifikace, z.specifikace, sizeof specifikace);
    StrCpyN(mistnost, z.mistnost, sizeof mistnost);
    StrCpyN(popisMistnosti, z.popisMistnosti, sizeof popisMistnosti);
    ti_H = z.ti_H;
    ti_C = z.ti_C;
    Q_H = z.Q_H;
    Q_C = z.Q_C;
    pomocneCislo = z.pomocneCislo;
    M_H = z.M_H;
    M_C = z.M_C;
    jednotkaM = z.jednotkaM;
    V = z.V;
    jednotkaV = z.jednotkaV;
    cislo = z.cislo;
    tw1 = z.tw1;
    dt_H = z.dt_H;
    dt_C = z.dt_C;
    druhOdporu = z.druhOdporu;
    pomocneCislo2 = z.pomocneCislo2;
    indexHodnoty = z.indexHodnoty;
    hodnotaOdporu = z.hodnotaOdporu;
    pomocnaHodnota = z.pomocnaHodnota;
    d = z.d;
    dpDef = z.dpDef;
    MDef = z.MDef;
    dpFix = z.dpFix;
    objem = z.objem;
    pomocneCislo3 = z.pomocneCislo3;
    znacka = 0;
    usek = nullptr;
    if (!KopieUndo)
    {
        teleso = z.teleso;
        smycka = z.smycka;
        vetev = z.vetev;
        panel = z.panel;
        klimaSystem = z.klimaSystem;
    }
    return *this;
}

void CSpotrebic::NastavOznaceni(const char* text)
{
    StrCpyN(oznaceni, text ? text : "", sizeof oznaceni);
}

const char* CSpotrebic::Dej_Nazev() const
{
    if (typ == 1 && teleso)
    {
        const char* n = teleso->DejOznaceni();
        return n ? n : "";
    }
    if (typ == 6 && smycka) return smycka->Dej_Oznaceni();
    if (typ == 7 && klimaSystem) return klimaSystem->DejOznaceni(Uloha->UzivatelskeCisloMistnosti);
    if (typ == 5 && vetev) return vetev->DejOznaceni();
    if (typ == 8 && panel) return panel->DejOznaceni(Uloha->UzivatelskeCisloMistnosti);
    return oznaceni;
}

int CSpotrebic::operator==(const CSpotrebic& jiny) const
{
    if (flags & SPOTREBIC_PODLE_NAZVU) return lstrcmpA(Dej_Nazev(), jiny.Dej_Nazev()) == 0;
    if (flags & SPOTREBIC_PODLE_CISLA) return cislo == jiny.cislo;
    return PorovnejKlice(usek, jiny.usek) == 0;
}

int CSpotrebic::operator>(const CSpotrebic& jiny) const
{
    if (flags & SPOTREBIC_PODLE_NAZVU) return lstrcmpA(Dej_Nazev(), jiny.Dej_Nazev()) > 0;
    if (flags & SPOTREBIC_PODLE_CISLA) return cislo > jiny.cislo;
    return PorovnejKlice(usek, jiny.usek) > 0;
}

// ---- CSpotrebic: stored form ----------------------------------------------------------------

BOOL CSpotrebic::Nacti(CIdStream& s, int verze)
{
    BOOL ok = CtiUInt(s, flags) && CtiInt(s, idPrvku) && katUdaje.Load(s) && CtiInt(s, cisloSkupiny) &&
              CtiZnak(s, pismenoSkupiny) && CtiUInt(s, typ) && s.ReadShortString(oznaceni, sizeof oznaceni) &&
              s.ReadShortString(specifikace, sizeof specifikace) && s.ReadShortString(mistnost, sizeof mistnost) &&
              s.ReadShortString(popisMistnosti, sizeof popisMistnosti) && CtiInt(s, Q_H) && CtiDouble(s, M_H) &&
              CtiDouble(s, V) && CtiInt(s, jednotkaM) && CtiInt(s, jednotkaV) && CtiDouble(s, ti_H) &&
              CtiDouble(s, tw1) && CtiDouble(s, dt_H) && CtiUInt(s, druhOdporu) && CtiInt(s, pomocneCislo2) &&
              CtiInt(s, indexHodnoty) && CtiDouble(s, hodnotaOdporu) && CtiDouble(s, pomocnaHodnota) &&
              CtiInt(s, d) && CtiInt(s, dpDef) && CtiDouble(s, MDef);
    if (ok && verze >= 1) ok = CtiInt(s, dpFix);
    if (ok && verze >= 2) ok = CtiInt(s, cislo);
    if (ok && verze >= 3) ok = CtiInt(s, pomocneCislo3);
    if (ok && verze >= 4) ok = CtiInt(s, pomocneCislo);
    if (ok && verze >= 5) ok = CtiInt(s, Q_C) && CtiDouble(s, ti_C) && CtiDouble(s, dt_C);
    if (ok && verze >= 6) ok = CtiDouble(s, objem);
    if (ok && verze >= 7) ok = CtiDouble(s, M_C);
    return ok;
}

BOOL CSpotrebic::Load(CIdStream& s, int verze)
{
    CALL_STACK_MESSAGE("CSpotrebic::Load%d()", verze);
    teleso = nullptr;
    smycka = nullptr;
    Inicializuj();
    const BOOL ok = Nacti(s, verze);
    if (!ok) Inicializuj();
    if (cisloSkupiny > 800) pismenoSkupiny = 0;
    if (typ == 6 && oznaceni[0] && !strchr(oznaceni, '/'))
    {
        char s2[64];
        snprintf(s2, sizeof s2, "%s/f1", oznaceni);
        StrCpyN(oznaceni, s2, sizeof oznaceni);
    }
    if ((typ == 1 || typ == 6) && oznaceni[0]) MalaPismena(oznaceni, sizeof oznaceni);
    if ((verze == 5 || verze == 6) && typ == 3 && (flags & SPOTREBIC_CHLADI) && !(flags & SPOTREBIC_TOPI) &&
        MaHodnotu(M_H))
    {
        M_C = M_H;
        M_H = NoValue;
    }
    return ok;
}

BOOL CSpotrebic::Store(CIdStream& s) const
{
    CALL_STACK_MESSAGE("CSpotrebic::Store()");
    return s.Write(&flags, 4) && s.Write(&idPrvku, 4) && katUdaje.Store(s) && s.Write(&cisloSkupiny, 4) &&
           s.Write(&pismenoSkupiny, 1) && s.Write(&typ, 4) && s.WriteShortString(oznaceni) &&
           s.WriteShortString(specifikace) && s.WriteShortString(mistnost) && s.WriteShortString(popisMistnosti) &&
           s.Write(&Q_H, 4) && s.Write(&M_H, 8) && s.Write(&V, 8) && s.Write(&jednotkaM, 4) &&
           s.Write(&jednotkaV, 4) && s.Write(&ti_H, 8) && s.Write(&tw1, 8) && s.Write(&dt_H, 8) &&
           s.Write(&druhOdporu, 4) && s.Write(&pomocneCislo2, 4) && s.Write(&indexHodnoty, 4) &&
           s.Write(&hodnotaOdporu, 8) && s.Write(&pomocnaHodnota, 8) && s.Write(&d, 4) && s.Write(&dpDef, 4) &&
           s.Write(&MDef, 8) && s.Write(&dpFix, 4) && s.Write(&cislo, 4) && s.Write(&pomocneCislo3, 4) &&
           s.Write(&pomocneCislo, 4) && s.Write(&Q_C, 4) && s.Write(&ti_C, 8) && s.Write(&dt_C, 8) &&
           s.Write(&objem, 8) && s.Write(&M_C, 8);
}

BOOL RegistrujTridySpotrebice(CIdStream& stream, int mode)
{
    return KURegistruj<CSpotrebic>(stream, mode != 0);
}

// ---- CSpotrebic: numbers ----------------------------------------------------------------------

bool CSpotrebic::JeTopeni() const
{
    if (usek && usek->Vetev && (usek->Vetev->Priznaky & VETEV_JEN_CHLAZENI)) return false;
    if (typ == 5 && vetev) return !(vetev->Priznaky & VETEV_JEN_CHLAZENI);
    if (typ == 1 && teleso) return (teleso->Flags & TELESO_TOPI) != 0;
    if (typ == 6 && smycka) return (smycka->flags & SMYCKA_TOPENI) != 0;
    if (typ == 7 && klimaSystem) return MaHodnotu(klimaSystem->M_H) && klimaSystem->M_H > 0;
    if (typ == 8 && panel) return panel->DejQ_H() > 0;
    return (flags & SPOTREBIC_TOPI) != 0;
}

bool CSpotrebic::JeChlazeni() const
{
    if (usek && usek->Vetev && (usek->Vetev->Priznaky & VETEV_JEN_TOPENI)) return false;
    if (typ == 5 && vetev) return !(vetev->Priznaky & VETEV_JEN_TOPENI);
    if (typ == 1 && teleso) return (teleso->Flags & TELESO_CHLADI) != 0;
    if (typ == 6 && smycka) return (smycka->flags & SMYCKA_CHLAZENI) != 0;
    if (typ == 7 && klimaSystem) return MaHodnotu(klimaSystem->M_C) && klimaSystem->M_C > 0;
    if (typ == 8 && panel) return panel->DejQ_C() > 0;
    return (flags & SPOTREBIC_CHLADI) != 0;
}

int CSpotrebic::Dej_dpPriM(double M, double ro) const
{
    CALL_STACK_MESSAGE("CSpotrebic::Dej_dpPriM(%g, %g)", M, ro);
    M = SanitizeDouble(M);
    ro = SanitizeDouble(ro);
    if (!MaHodnotu(hodnotaOdporu) || hodnotaOdporu <= 0 || !MaHodnotu(ro) || ro == 0) return 0;
    int dp = 0;
    if (druhOdporu != ODPOR_M || dpDef >= 1)
        dp = RoundToInt(TlakovaZtrataOdporu((int)druhOdporu, hodnotaOdporu, d, dpDef, MDef, M, ro));
    if (MaHodnotu(M) && M > 0 && dpFix > 0) dp += dpFix;
    return dp;
}

double CSpotrebic::Dej_Objem() const
{
    if (teleso && teleso->KatPolozka)
    {
        const double v = SanitizeDouble(teleso->KatPolozka->Objem);
        if (MaHodnotu(v) && v > 0) return v;
    }
    if (smycka) return smycka->Dej_Objem();
    if ((typ == 2 || typ == 3) && MaHodnotu(objem) && objem > 0) return objem;
    return 0;
}

double CSpotrebic::DejPodlazi() const
{
    const char* m = mistnost;
    if (typ == 1 && teleso && teleso->Mistnost) return teleso->Mistnost->Podlazi;
    if (typ == 6 && MistnostSmycky(smycka)) return MistnostSmycky(smycka)->Podlazi;
    if (typ == 8 && panel && panel->Mistnost) return panel->Mistnost->Podlazi;
    if (typ == 7 && klimaSystem && klimaSystem->Mistnost) return klimaSystem->Mistnost->Podlazi;
    if (!m[0]) return NoValue;
    char cislice[3] = {m[0], strlen(m) > 3 ? m[1] : (char)0, 0};
    return atoi(cislice);
}

bool CSpotrebic::KontrolaTeplot(double tw1_, double dt, double ti, int rezim) const
{
    if (typ == 0 || typ == 5) return true;
    if (!MaHodnotu(tw1_) || !MaHodnotu(dt) || !MaHodnotu(ti)) return false;
    if (rezim == 1) return ti >= tw1_ + dt;
    return tw1_ - dt >= ti;
}

// ---- CSpotrebic: texts ------------------------------------------------------------------------

CMistnost* CSpotrebic::DejMistnostEmitoru() const
{
    if (typ == 1 && teleso) return teleso->Mistnost;
    if (typ == 6) return MistnostSmycky(smycka);
    if (typ == 8 && panel) return panel->Mistnost;
    if (typ == 7 && klimaSystem) return klimaSystem->Mistnost;
    return nullptr;
}

const char* CSpotrebic::DejTextMistnosti()
{
    char m[sizeof mistnost > 16 ? sizeof mistnost : 16];
    StrCpyN(m, mistnost, sizeof m);
    if (CMistnost* r = DejMistnostEmitoru())
    {
        if (Uloha->UzivatelskeCisloMistnosti)
            StrCpyN(m, r->UzivatelskeCislo, (int)(sizeof r->UzivatelskeCislo < sizeof m ? sizeof r->UzivatelskeCislo : sizeof m));
        else
            StrCpyN(m, r->DejOznaceni(), sizeof m);
    }
    snprintf(s_text, sizeof s_text, "-%s-", m);
    return s_text;
}

const char* CSpotrebic::DejTextNazev()
{
    const int bylo = SestavaNeboOznaceniSpotrebice;
    SestavaNeboOznaceniSpotrebice = 1;
    const char* n = Dej_Nazev();
    StrCpyN(s_text, n ? n : "", 255);
    SestavaNeboOznaceniSpotrebice = bylo;
    return s_text;
}

const char* CSpotrebic::DejTextTyp()
{
    return Dej_Typ();
}

const char* CSpotrebic::DejOznaceniMistnosti() const
{
    if (CMistnost* r = DejMistnostEmitoru()) return r->DejOznaceni();
    return mistnost;
}

const char* CSpotrebic::DejUzivCisloMistnosti() const
{
    if (CMistnost* r = DejMistnostEmitoru()) return r->UzivatelskeCislo;
    return mistnost;
}

const char* CSpotrebic::DejPopisMistnosti() const
{
    if (CMistnost* r = DejMistnostEmitoru()) return r->Popis;
    return popisMistnosti;
}

// The emitters' type texts are kept in specifikace, from where they are answered.
int CSpotrebic::DejKodKatalogu() const
{
    if (!teleso) return -2;
    return teleso->KatUdaje.Soubor[0] ? teleso->KatUdaje.PolozkaID : -1;
}

const char* CSpotrebic::Dej_Typ()
{
    if (typ == 1) return teleso && teleso->KatPolozka ? teleso->KatPolozka->Typ : "";
    if (typ == 2 || typ == 3) return specifikace[0] ? specifikace : "Spec. ???";
    if (typ == 6 && smycka)
    {
        StrCpyN(specifikace, smycka->Dej_TextTypu(), sizeof specifikace);
        return specifikace;
    }
    if (typ == 7 && klimaSystem)
    {
        StrCpyN(specifikace, klimaSystem->DejSpecifikaci(), sizeof specifikace);
        return specifikace;
    }
    if (typ == 8 && panel)
    {
        StrCpyN(specifikace, panel->DejSpecifikaci(), sizeof specifikace);
        return specifikace;
    }
    return "";
}

const char* CSpotrebic::DejTextPismeno()
{
    s_text[0] = 0;
    if (!usek || !usek->PismenoPripojky) return s_text;
    const unsigned char p = (unsigned char)usek->PismenoPripojky;
    if (p & 0x80)
        snprintf(s_text, sizeof s_text, "%cu", (char)(p & 0x7F));
    else
        snprintf(s_text, sizeof s_text, "%c", (char)p);
    return s_text;
}

void CSpotrebic::NastavCislo(int c)
{
    cislo = c;
}

void CSpotrebic::NastavPodlaziUseku()
{
    if (!usek) return;
    usek->PodlaziHodnota = DejPodlazi();
    usek->Podlazi = Uloha ? Uloha->Dej_PodlaziVeVysce(usek->PodlaziHodnota) : nullptr;
}

// ---- CSpotrebicPudorysu -----------------------------------------------------------------------

CSpotrebicPudorysu::CSpotrebicPudorysu() : typ(2), teleso(nullptr), smycka(nullptr), panel(nullptr), klimaSystem(nullptr)
{
    Inicializuj();
}

CSpotrebicPudorysu::CSpotrebicPudorysu(const CSpotrebicPudorysu& zdroj)
    : CAbstractSpotrebicPud(), typ(2), teleso(nullptr), smycka(nullptr), panel(nullptr), klimaSystem(nullptr)
{
    Inicializuj();
    *this = zdroj;
}

CSpotrebicPudorysu::CSpotrebicPudorysu(const CSpotrebic& zdroj)
    : typ(2), teleso(nullptr), smycka(nullptr), panel(nullptr), klimaSystem(nullptr)
{
    Inicializuj();
    *this = zdroj;
}

CSpotrebicPudorysu::~CSpotrebicPudorysu()
{
    if (typ == 1 && teleso) teleso->Flags &= ~(unsigned)(TELESO_ZNACKA_200 | TELESO_ZNACKA_400);
}

void CSpotrebicPudorysu::Inicializuj()
{
    // The emitter is released by the kind it was taken as, not by the default kind.
    const unsigned bylTyp = typ;
    flags = 0;
    idPrvku = 0;
    PrazdneKatUdaje(katUdaje);
    cisloSkupiny = 0;
    pismenoSkupiny = 0;
    typ = 2;
    oznaceni[0] = specifikace[0] = mistnost[0] = popisMistnosti[0] = 0;
    ti_H = NoValue;
    Q_H = 50;
    tw1 = NoValue;
    dt_H = NoValue;
    pismenoPripojky = 0;
    ti_C = NoValue;
    Q_C = 50;
    dt_C = NoValue;
    objem = 0;
    d = -1;
    dpDef = -1;
    MDef = NoValue;
    dpFix = 0;
    druhOdporu = ODPOR_M;
    indexHodnoty = 1;
    pomocneCislo2 = 0;
    hodnotaOdporu = NoValue;
    pomocnaHodnota = NoValue;
    if (teleso)
        teleso->Flags &= ~(unsigned)TELESO_ZNACKA_200;
    else if (bylTyp == 6 && smycka)
        smycka->flags &= ~(unsigned)SMYCKA_SPOTREBIC_PUDORYSU;
    else if (bylTyp == 7 && klimaSystem)
        klimaSystem->Priznaky &= ~0x20u;
    else if (bylTyp == 8 && panel)
        panel->Priznaky &= ~0x20u;
    teleso = nullptr;
    smycka = nullptr;
    panel = nullptr;
    klimaSystem = nullptr;
}

CSpotrebicPudorysu& CSpotrebicPudorysu::operator=(const CSpotrebicPudorysu& z)
{
    CALL_STACK_MESSAGE("CSpotrebicPudorysu::operator=(CSpotrebicPudorysu)");
    if (this == &z) return *this;
    flags = z.flags;
    idPrvku = z.idPrvku;
    katUdaje = z.katUdaje;
    cisloSkupiny = z.cisloSkupiny;
    pismenoSkupiny = z.pismenoSkupiny;
    typ = z.typ;
    StrCpyN(oznaceni, z.oznaceni, sizeof oznaceni);
    StrCpyN(specifikace, z.specifikace, sizeof specifikace);
    StrCpyN(mistnost, z.mistnost, sizeof mistnost);
    StrCpyN(popisMistnosti, z.popisMistnosti, sizeof popisMistnosti);
    ti_H = z.ti_H;
    Q_H = z.Q_H;
    tw1 = z.tw1;
    dt_H = z.dt_H;
    pismenoPripojky = z.pismenoPripojky;
    ti_C = z.ti_C;
    Q_C = z.Q_C;
    dt_C = z.dt_C;
    objem = z.objem;
    d = z.d;
    dpDef = z.dpDef;
    MDef = z.MDef;
    dpFix = z.dpFix;
    druhOdporu = z.druhOdporu;
    indexHodnoty = z.indexHodnoty;
    pomocneCislo2 = z.pomocneCislo2;
    hodnotaOdporu = z.hodnotaOdporu;
    pomocnaHodnota = z.pomocnaHodnota;
    if (!KopieUndo)
    {
        teleso = z.teleso;
        smycka = z.smycka;
        panel = z.panel;
        klimaSystem = z.klimaSystem;
        if (teleso) teleso->Flags |= TELESO_ZNACKA_200;
    }
    return *this;
}

CSpotrebicPudorysu& CSpotrebicPudorysu::operator=(const CSpotrebic& z)
{
    CALL_STACK_MESSAGE("CSpotrebicPudorysu::operator=(CSpotrebic)");
    flags = z.flags;
    katUdaje = z.katUdaje;
    cisloSkupiny = z.cisloSkupiny;
    pismenoSkupiny = z.pismenoSkupiny;
    typ = z.typ;
    StrCpyN(oznaceni, z.oznaceni, sizeof oznaceni);
    StrCpyN(specifikace, z.specifikace, sizeof specifikace);
    StrCpyN(mistnost, z.mistnost, sizeof mistnost);
    StrCpyN(popisMistnosti, z.popisMistnosti, sizeof popisMistnosti);
    ti_H = z.ti_H;
    Q_H = z.Q_H;
    tw1 = z.tw1;
    dt_H = z.dt_H;
    ti_C = z.ti_C;
    Q_C = z.Q_C;
    dt_C = z.dt_C;
    objem = z.objem;
    d = z.d;
    dpDef = z.dpDef;
    MDef = z.MDef;
    dpFix = z.dpFix;
    druhOdporu = z.druhOdporu;
    indexHodnoty = z.indexHodnoty;
    pomocneCislo2 = z.pomocneCislo2;
    hodnotaOdporu = z.hodnotaOdporu;
    pomocnaHodnota = z.pomocnaHodnota;
    if (!KopieUndo)
    {
        teleso = z.teleso;
        smycka = z.smycka;
        if (teleso) teleso->Flags |= TELESO_ZNACKA_200;
    }
    return *this;
}

BOOL CSpotrebicPudorysu::Nacti(CIdStream& s, int verze)
{
    BOOL ok = CtiUInt(s, flags) && CtiInt(s, idPrvku) && katUdaje.Load(s) && CtiInt(s, cisloSkupiny) &&
              CtiZnak(s, pismenoSkupiny) && CtiUInt(s, typ) && s.ReadShortString(oznaceni, sizeof oznaceni) &&
              s.ReadShortString(specifikace, sizeof specifikace) && s.ReadShortString(mistnost, sizeof mistnost) &&
              s.ReadShortString(popisMistnosti, sizeof popisMistnosti) && CtiInt(s, Q_H) && CtiDouble(s, ti_H) &&
              CtiDouble(s, tw1) && CtiDouble(s, dt_H) && CtiZnak(s, pismenoPripojky);
    if (ok && verze >= 1) ok = CtiInt(s, Q_C) && CtiDouble(s, ti_C) && CtiDouble(s, dt_C);
    if (ok && verze >= 2)
        ok = CtiUInt(s, druhOdporu) && CtiInt(s, pomocneCislo2) && CtiInt(s, indexHodnoty) &&
             CtiDouble(s, hodnotaOdporu) && CtiDouble(s, pomocnaHodnota) && CtiInt(s, d) && CtiInt(s, dpDef) &&
             CtiDouble(s, MDef) && CtiInt(s, dpFix) && CtiDouble(s, objem);
    return ok;
}

BOOL CSpotrebicPudorysu::Load(CIdStream& s, int verze)
{
    CALL_STACK_MESSAGE("CSpotrebicPudorysu::Load%d()", verze);
    teleso = nullptr;
    smycka = nullptr;
    Inicializuj();
    const BOOL ok = Nacti(s, verze);
    if (!ok)
    {
        Inicializuj();
        return FALSE;
    }
    if (cisloSkupiny > 800) pismenoSkupiny = 0;
    if ((typ == 1 || typ == 6) && oznaceni[0]) MalaPismena(oznaceni, sizeof oznaceni);
    return TRUE;
}

BOOL CSpotrebicPudorysu::Store(CIdStream& s) const
{
    CALL_STACK_MESSAGE("CSpotrebicPudorysu::Store()");
    return s.Write(&flags, 4) && s.Write(&idPrvku, 4) && katUdaje.Store(s) && s.Write(&cisloSkupiny, 4) &&
           s.Write(&pismenoSkupiny, 1) && s.Write(&typ, 4) && s.WriteShortString(oznaceni) &&
           s.WriteShortString(specifikace) && s.WriteShortString(mistnost) && s.WriteShortString(popisMistnosti) &&
           s.Write(&Q_H, 4) && s.Write(&ti_H, 8) && s.Write(&tw1, 8) && s.Write(&dt_H, 8) &&
           s.Write(&pismenoPripojky, 1) && s.Write(&Q_C, 4) && s.Write(&ti_C, 8) && s.Write(&dt_C, 8) &&
           s.Write(&druhOdporu, 4) && s.Write(&pomocneCislo2, 4) && s.Write(&indexHodnoty, 4) &&
           s.Write(&hodnotaOdporu, 8) && s.Write(&pomocnaHodnota, 8) && s.Write(&d, 4) && s.Write(&dpDef, 4) &&
           s.Write(&MDef, 8) && s.Write(&dpFix, 4) && s.Write(&objem, 8);
}

BOOL RegistrujTridySpotrebicePudorysu(CIdStream& stream, int mode)
{
    return KURegistruj<CSpotrebicPudorysu>(stream, mode != 0);
}

// The room of the radiator, of the loop's area or of the panel.
static CMistnost* MistnostPudorysu(const CSpotrebicPudorysu& p)
{
    if (p.teleso) return p.teleso->Mistnost;
    if (p.typ == 6 && p.smycka) return MistnostSmycky(p.smycka);
    if (p.panel) return p.panel->Mistnost;
    return nullptr;
}

const char* CSpotrebicPudorysu::DejTextMistnosti()
{
    char m[16];
    StrCpyN(m, mistnost, sizeof m);
    if (CMistnost* r = MistnostPudorysu(*this)) StrCpyN(m, r->DejOznaceni(), sizeof m);
    snprintf(s_text, sizeof s_text, "-%s-", m);
    return s_text;
}

const char* CSpotrebicPudorysu::DejTextTyp()
{
    if (typ == 2 || typ == 3) return specifikace[0] ? specifikace : "Spec. ???";
    if (typ == 6 && smycka)
    {
        StrCpyN(specifikace, smycka->Dej_TextTypu(), sizeof specifikace);
        return specifikace;
    }
    if (typ == 8 && panel)
    {
        StrCpyN(specifikace, panel->DejSpecifikaci(), sizeof specifikace);
        return specifikace;
    }
    return "";
}

const char* CSpotrebicPudorysu::DejTextPismeno()
{
    s_text[0] = pismenoPripojky;
    s_text[1] = 0;
    return s_text;
}

// The output of a loop's pipes in rooms for the job's mode.
static const char* TextQpr(unsigned typ, const CSmycka* smycka)
{
    s_text[0] = 0;
    if (typ == 6 && smycka)
    {
        const int Q = VykonPrivoduSmycky(*smycka, Uloha && Uloha->RezimVypoctu == 1);
        if (Q >= 0) snprintf(s_text, sizeof s_text, "Qpr = %d W", Q);
    }
    return s_text;
}

const char* CSpotrebic::DejTextQpr()
{
    return TextQpr(typ, smycka);
}

const char* CSpotrebicPudorysu::DejTextQpr()
{
    return TextQpr(typ, smycka);
}

// ---- CSpotrebic: radiator consumers -----------------------------------------------------------

namespace {

// The consumer's resistance from the radiator's catalogue record.
void OdporZKatalogu(CSpotrebic& s, const CKUTelesa* kat)
{
    if (kat)
    {
        s.druhOdporu = (unsigned)kat->Dej_DruhParametru();
        s.hodnotaOdporu = SanitizeDouble(kat->Dej_ParametrTlakoveZtraty());
    }
    else
    {
        s.druhOdporu = ODPOR_AT;
        s.hodnotaOdporu = NoValue;
    }
}

// A radiator that cannot cool keeps heating instead.
void ChlazeniNaTopeni(CTeleso& t, const CKUTelesa* kat)
{
    if (kat && !kat->UmiChladit() && (t.Flags & TELESO_CHLADI))
    {
        t.Flags &= ~(unsigned)TELESO_CHLADI;
        t.Flags |= TELESO_TOPI;
    }
}

bool NeumiChladit(const CTeleso* t)
{
    return t && t->KatPolozka && !t->KatPolozka->UmiChladit();
}

int RezimUlohy()
{
    return Uloha->RezimVypoctu == 1 ? 1 : 0;
}

class CHledaniUSpotrebice : public CHledaniDtRed
{
public:
    explicit CHledaniUSpotrebice(CSpotrebic& s) : m_s(s) {}
    int Qd() override { return m_s.Dej_Q_T(); }
    int Qs() override { return m_s.Vypocet_Qskut_T(); }
    void Nastav_dt(double dt) override
    {
        m_s.dt_red = dt;
        m_s.Nastav_dt_T(dt);
    }

private:
    CSpotrebic& m_s;
};

// The same search in the job's current mode.
class CHledaniVRezimu : public CHledaniDtRed
{
public:
    explicit CHledaniVRezimu(CSpotrebic& s) : m_s(s) {}
    int Qd() override { return m_s.Dej_Q(); }
    int Qs() override { return m_s.Vypocet_Qskut(); }
    void Nastav_dt(double dt) override
    {
        m_s.dt_red = dt;
        m_s.Nastav_dt(dt);
    }

private:
    CSpotrebic& m_s;
};

} // namespace

void CSpotrebic::Vypocet_dtRed()
{
    CALL_STACK_MESSAGE("CSpotrebic::Vypocet_dtRed()");
    dt_red = NoValue;
    if (!teleso || !teleso->KatPolozka) return;
    const double d0 = Dej_dt();
    if (!MaHodnotu(d0))
    {
        flags &= ~(unsigned)SPOTREBIC_DT_RED;
        return;
    }
    flags |= SPOTREBIC_DT_RED;
    CHledaniVRezimu hledani(*this);
    const double vysledek = hledani.Hledej(d0);
    flags &= ~(unsigned)SPOTREBIC_DT_RED;
    Nastav_dt(d0);
    dt_red = vysledek;
}

void CSpotrebic::Nastav_ti(double hodnota)
{
    if (RezimUlohy() == 1)
        Nastav_ti_Ch(hodnota);
    else
        Nastav_ti_T(hodnota);
}

void CSpotrebic::Nastav_tw1(double hodnota)
{
    tw1 = hodnota;
    if (RezimUlohy() == 1)
        Nastav_tw1_Ch(hodnota);
    else
        Nastav_tw1_T(hodnota);
}

void CSpotrebic::Nastav_tw1_T(double hodnota)
{
    tw1 = hodnota;
    if (typ == 1 && teleso)
        teleso->tw1_H = hodnota;
    else if (typ == 6 && smycka)
        smycka->tw1 = hodnota;
    else if (typ == 7 && klimaSystem)
        klimaSystem->tw1_H = hodnota;
    else if (typ == 8 && panel)
        panel->tw1_H = hodnota;
}

void CSpotrebic::Nastav_tw1_Ch(double hodnota)
{
    if (typ == 1 && teleso)
        teleso->tw1_C = hodnota;
    else if (typ == 6 && smycka)
        smycka->tw1_C = hodnota;
    else if (typ == 7 && klimaSystem)
        klimaSystem->tw1_C = hodnota;
    else if (typ == 8 && panel)
        panel->tw1_C = hodnota;
}

double CSpotrebic::Dej_SoucinitelVykonu() const
{
    if (RezimUlohy() == 1) return 1.0;
    const double t1 = SanitizeDouble(Dej_tw1());
    const double ti = SanitizeDouble(Dej_ti());
    const double dt = SanitizeDouble(Dej_dt());
    if (!MaHodnotu(t1) || !MaHodnotu(ti) || !MaHodnotu(dt) || t1 <= dt) return 1.0;
    const double dT = StredniRozdilTeplot(t1, t1 - dt, ti);
    if (!MaHodnotu(dT)) return 1.0;
    if (typ != 1 || !teleso || !teleso->KatPolozka || JePrazdnyOdkazNaKatalog(teleso->KatUdaje)) return 1.0;
    const CKUTelesa* k = teleso->KatPolozka;
    const double dTn = (k->tw1 + k->tw2) / 2 - k->tD;
    const double u = (k->n > 0 && dTn > 0 && dT > 0) ? pow(dT / dTn, k->n) : 1.0;
    return k->FaktorVykonu * teleso->f1 * teleso->f2 * teleso->f3 * k->KorekceVykonu * u;
}

CSpotrebic& CSpotrebic::operator=(CTeleso& t)
{
    CALL_STACK_MESSAGE("CSpotrebic::operator=(CTeleso)");
    idPrvku = 1;
    katUdaje = t.KatUdaje;
    cisloSkupiny = 0;
    pismenoSkupiny = 0;
    if (t.Mistnost && t.Mistnost->ProvozniSkupina)
    {
        cisloSkupiny = t.Mistnost->ProvozniSkupina->Cislo;
        pismenoSkupiny = t.Mistnost->ProvozniSkupina->Index;
    }
    typ = 1;
    teleso = &t;
    smycka = nullptr;
    vetev = nullptr;
    panel = nullptr;
    klimaSystem = nullptr;
    NastavOznaceni(t.DejOznaceni());
    indexHodnoty = 0;
    OdporZKatalogu(*this, t.KatPolozka);
    ChlazeniNaTopeni(t, t.KatPolozka);
    if (usek && (usek->Priznaky & USEK_SPOTREBIC_V_PUDORYSU))
        t.Flags |= TELESO_ZNACKA_200;
    else
    {
        t.Flags |= TELESO_ZNACKA_40;
        int cisloVetve = 0, cisloUseku = 0;
        char pismeno = 0;
        if (KlicUseku(usek, cisloVetve, pismeno, cisloUseku))
        {
            t.CisloVetve = cisloVetve;
            t.IndexVetve = pismeno;
            t.CisloUseku = cisloUseku;
        }
    }
    return *this;
}

void CSpotrebic::NastavKatalogTelesa(const CKUTelesa& zaznam)
{
    if (!teleso) return;
    StrCpyN(teleso->KatUdaje.Soubor, zaznam.KatUdaje.Soubor, sizeof teleso->KatUdaje.Soubor);
    teleso->KatUdaje.ModelID = zaznam.KatUdaje.ModelID;
    teleso->KatUdaje.TypID = zaznam.KatUdaje.TypID;
    teleso->KatUdaje.PolozkaID = zaznam.KatUdaje.PolozkaID;
    indexHodnoty = 0;
    OdporZKatalogu(*this, &zaznam);
    znacka = 0;
    ChlazeniNaTopeni(*teleso, &zaznam);
}

void CSpotrebic::NastavChlazeni(bool zapnout)
{
    if (typ == 1 && teleso)
    {
        if (zapnout)
        {
            if (!NeumiChladit(teleso)) teleso->Flags |= TELESO_CHLADI;
        }
        else
        {
            teleso->Flags &= ~(unsigned)TELESO_CHLADI;
            teleso->Flags |= TELESO_TOPI;
        }
        return;
    }
    if (typ == 5) return;
    if (zapnout)
        flags |= SPOTREBIC_CHLADI;
    else
        flags = (flags & ~(unsigned)SPOTREBIC_CHLADI) | SPOTREBIC_TOPI;
}

void CSpotrebic::NastavTopeni(bool zapnout)
{
    if (typ == 1 && teleso)
    {
        if (zapnout)
            teleso->Flags |= TELESO_TOPI;
        else if (!NeumiChladit(teleso))
        {
            teleso->Flags &= ~(unsigned)TELESO_TOPI;
            teleso->Flags |= TELESO_CHLADI;
        }
        return;
    }
    if (typ == 5) return;
    if (zapnout)
        flags |= SPOTREBIC_TOPI;
    else
        flags = (flags & ~(unsigned)SPOTREBIC_TOPI) | SPOTREBIC_CHLADI;
}

void CSpotrebic::Nastav_Q(int W)
{
    if (W <= 0) return;
    if (RezimUlohy() == 1)
        Nastav_Q_Ch(W);
    else
        Nastav_Q_T(W);
}

void CSpotrebic::Nastav_Q_T(int W)
{
    Q_H = W;
    if (typ == 1 && teleso) teleso->QTp_H = W;
}

void CSpotrebic::Nastav_Q_Ch(int W)
{
    Q_C = W;
    if (typ == 1 && teleso) teleso->QTp_C = W;
}

void CSpotrebic::Nastav_dt(double hodnota)
{
    if (RezimUlohy() == 1)
        Nastav_dt_Ch(hodnota);
    else
        Nastav_dt_T(hodnota);
}

void CSpotrebic::Nastav_dt_T(double hodnota)
{
    if (typ == 1 && teleso) teleso->dt_H = hodnota;
    dt_H = hodnota;
}

void CSpotrebic::Nastav_dt_Ch(double hodnota)
{
    if (typ == 1 && teleso) teleso->dt_C = hodnota;
    dt_C = hodnota;
}

void CSpotrebic::Nastav_ti_T(double hodnota)
{
    if (typ == 1 && teleso && teleso->Mistnost) teleso->Mistnost->ti_H = hodnota;
    ti_H = hodnota;
}

void CSpotrebic::Nastav_ti_Ch(double hodnota)
{
    if (typ == 1 && teleso && teleso->Mistnost) teleso->Mistnost->ti_C = hodnota;
    ti_C = hodnota;
}

double CSpotrebic::Dej_ti_T() const
{
    if (typ == 1 && teleso && teleso->Mistnost) return teleso->Mistnost->ti_H;
    if (typ == 6 && MistnostSmycky(smycka)) return MistnostSmycky(smycka)->ti_H;
    if ((typ == 2 || typ == 3) && MaHodnotu(ti_H)) return ti_H;
    if (typ == 7 && klimaSystem && klimaSystem->Mistnost) return klimaSystem->Mistnost->ti_H;
    if (usek && MaHodnotu(usek->tOkoli)) return usek->tOkoli;
    return Uloha->to;
}

double CSpotrebic::Dej_ti_Ch() const
{
    if (typ == 1 && teleso && teleso->Mistnost) return teleso->Mistnost->ti_C;
    if (typ == 6 && MistnostSmycky(smycka)) return MistnostSmycky(smycka)->ti_C;
    if ((typ == 2 || typ == 3) && MaHodnotu(ti_C)) return ti_C;
    if (typ == 7 && klimaSystem && klimaSystem->Mistnost) return klimaSystem->Mistnost->ti_C;
    if (usek && MaHodnotu(usek->tOkoli)) return usek->tOkoli;
    return Uloha->toChlazeni;
}

double CSpotrebic::Dej_ti() const
{
    return RezimUlohy() == 1 ? Dej_ti_Ch() : Dej_ti_T();
}

// On a branch the branch's supply temperature (the section's start temperature on a
// one-pipe branch); off a branch the emitter's, else the own one.
double CSpotrebic::Dej_tw1_T() const
{
    if (usek && usek->Vetev) return JeJednotrubkova(usek->Vetev) ? usek->tZacatek : usek->Vetev->tw1_H;
    if (typ == 1 && teleso) return teleso->tw1_H;
    if (typ == 6 && smycka) return smycka->tw1;
    if (typ == 7 && klimaSystem) return klimaSystem->tw1_H;
    if (typ == 8 && panel) return panel->tw1_H;
    return tw1;
}

double CSpotrebic::Dej_dt_T() const
{
    if (typ == 1 && teleso) return teleso->dt_H;
    if (typ == 6 && smycka) return smycka->sigma;
    if (typ == 7 && klimaSystem) return klimaSystem->dt_H;
    if (typ == 5 && vetev)
    {
        const double d = vetev->Dej_dt();
        return MaHodnotu(d) ? d : vetev->dt_H;
    }
    return dt_H;
}

double CSpotrebic::Dej_dt_Ch() const
{
    if (typ == 1 && teleso) return teleso->dt_C;
    if (typ == 6 && smycka) return smycka->dt_C;
    if (typ == 7 && klimaSystem) return klimaSystem->dt_C;
    if (typ == 5 && vetev)
    {
        const double d = vetev->Dej_dt();
        return MaHodnotu(d) ? d : vetev->dt_C;
    }
    return dt_C;
}

double CSpotrebic::Dej_dt() const
{
    if (flags & SPOTREBIC_DT_RED) return dt_red;
    return RezimUlohy() == 1 ? Dej_dt_Ch() : Dej_dt_T();
}

// The output of a sub-branch, recomputed first while it has none.
static int VykonVetve(CVetev* v)
{
    if (!v) return 0;
    if (v->Dej_Q() < 1) v->Update_Q();
    return v->Dej_Q();
}

int CSpotrebic::Dej_Q_T() const
{
    if (!JeTopeni()) return 0;
    if (ProvozniStav && !Pripojen(usek)) return 0;
    if (flags & SPOTREBIC_PEVNE_HODNOTY) return Q_H;
    if (typ == 1 && teleso) return Skaluj(RoundToInt(SanitizeDouble(teleso->QTp_H)), usek);
    if (typ == 6 && smycka) return Skaluj(VykonSmycky(*smycka, false), usek);
    if (typ == 7 && klimaSystem) return Skaluj(klimaSystem->Q_H, usek);
    if (typ == 8 && panel) return Skaluj(RoundToInt(SanitizeDouble(panel->DejQ_H())), usek);
    if (typ == 5) return VykonVetve(vetev);
    if (typ == 2 || typ == 3) return Dej_Qskut_T();
    return Skaluj(Q_H, usek);
}

int CSpotrebic::Vypocet_Qskut_T() const
{
    CALL_STACK_MESSAGE("CSpotrebic::Vypocet_Qskut_T()");
    if (!JeTopeni()) return 0;
    // An entered output is its own real output; in the operating state it too counts at the
    // branch's share, or a closed branch would still draw it.
    if (typ == 2 && RezimUlohy() != 1) return SkutecnyVykon(Q_H);
    if (!usek) return -1;
    double t1 = SanitizeDouble(usek->tZacatek);
    if (!MaHodnotu(t1))
    {
        // With the cooling of the water in the pipes the start temperature is a result: without
        // it there is nothing to compute with.
        if (Uloha && Uloha->VypocetOchlazovani) return -1;
        t1 = SanitizeDouble(Dej_tw1_T());
    }
    const double dt = SanitizeDouble(Dej_dt());
    return VykonTopeni(t1, SanitizeDouble(Dej_ti()), dt, dt);
}

int CSpotrebic::VypocetQPri_tw1_T(double t1) const
{
    CALL_STACK_MESSAGE("CSpotrebic::VypocetQPri_tw1_T(%g)", t1);
    if (!JeTopeni()) return 0;
    if (typ == 2 && RezimUlohy() != 1) return SkutecnyVykon(Q_H);
    if (!usek) return -1;
    return VykonTopeni(SanitizeDouble(t1), SanitizeDouble(Dej_ti_T()), SanitizeDouble(Dej_dt_T()),
                       SanitizeDouble(Dej_dt()));
}

// A real output of at least 1 W counts at the branch's share in the operating state; a
// sub-branch's output is the sum of its own consumers' and is taken as it is.
int CSpotrebic::SkutecnyVykon(int Q) const
{
    return typ != 5 && Q >= 1 ? Skaluj(Q, usek) : Q;
}

int CSpotrebic::VykonTopeni(double t1, double ti, double dt, double dtZadany) const
{
    return SkutecnyVykon(VykonTopeniDruhu(t1, ti, dt, dtZadany));
}

int CSpotrebic::VykonTopeniDruhu(double t1, double ti, double dt, double dtZadany) const
{
    if (!MaHodnotu(t1) || !MaHodnotu(dt) || !MaHodnotu(ti) || !(t1 > dt)) return -1;
    const double dT = StredniRozdilTeplot(t1, t1 - dt, ti);
    if (!MaHodnotu(dT)) return -1;
    switch (typ)
    {
    case 1:
    {
        const CKUTelesa* k = teleso ? teleso->KatPolozka : nullptr;
        if (!k || !(k->n > 0) || !(dT > 0)) return -1;
        const double dTn = (k->tw1 + k->tw2) / 2 - k->tD;
        if (!(dTn > 0)) return -1;
        const double Q = k->QTn * k->FaktorVykonu * teleso->f1 * teleso->f2 * teleso->f3 * k->KorekceVykonu *
                         pow(dT / dTn, k->n);
        return RoundToInt(SanitizeDouble(Q));
    }
    case 2:
        return Q_H;
    case 3:
    case 4:
        return VykonZPrutoku(t1, dtZadany, false);
    case 5:
        return VykonPodvetve(vetev);
    case 6:
        return smycka ? VykonSmycky(*smycka, false) : -1;
    case 7:
        return klimaSystem ? RoundToInt(SanitizeDouble(klimaSystem->DejQ_H())) : -1;
    case 8:
        return panel ? RoundToInt(SanitizeDouble(panel->DejQ_H())) : -1;
    default:
        return -1;
    }
}

int CSpotrebic::VykonZPrutoku(double t1, double dt, bool chlazeni) const
{
    const double c = CKapaliny(usek, t1);
    double Q = NoValue;
    if (typ == 3)
    {
        const double Ms = chlazeni ? M_C : M_H;
        if (MaHodnotu(Ms) && MaHodnotu(c) && MaHodnotu(dt)) Q = c * Ms * dt / (jednotkaM == 1 ? 3600.0 : 1.0);
    }
    else
    {
        const double ro = RoKapaliny(usek, t1);
        if (MaHodnotu(V) && MaHodnotu(c) && MaHodnotu(ro) && MaHodnotu(dt))
            Q = dt * ro * V * c / (jednotkaV == 1 ? 3600.0 : 1000.0);
    }
    if (!MaHodnotu(SanitizeDouble(Q))) return -1;
    return RoundToInt(Q);
}

void CSpotrebic::Vypocet_dtRed_T()
{
    CALL_STACK_MESSAGE("CSpotrebic::Vypocet_dtRed_T()");
    dt_red = NoValue;
    if (!teleso || !teleso->KatPolozka) return;
    const double d0 = Dej_dt_T();
    if (!MaHodnotu(d0))
    {
        flags &= ~(unsigned)SPOTREBIC_DT_RED;
        return;
    }
    flags |= SPOTREBIC_DT_RED;
    CHledaniUSpotrebice hledani(*this);
    const double vysledek = hledani.Hledej(d0);
    flags &= ~(unsigned)SPOTREBIC_DT_RED;
    Nastav_dt_T(d0);
    dt_red = vysledek;
}

int CSpotrebic::Dej_Q_Ch() const
{
    if (!JeChlazeni()) return 0;
    if (ProvozniStav && !Pripojen(usek)) return 0;
    if (typ == 1 && teleso) return Skaluj(RoundToInt(SanitizeDouble(teleso->QTp_C)), usek);
    if (typ == 6 && smycka) return Skaluj(VykonSmycky(*smycka, true), usek);
    if (typ == 7 && klimaSystem) return Skaluj(klimaSystem->Q_C, usek);
    if (typ == 8 && panel) return Skaluj(RoundToInt(SanitizeDouble(panel->DejQ_C())), usek);
    if (typ == 5) return VykonVetve(vetev);
    if (typ == 2 || typ == 3) return Dej_Qskut_Ch();
    return Skaluj(Q_C, usek);
}

int CSpotrebic::Dej_Q() const
{
    return RezimUlohy() == 1 ? Dej_Q_Ch() : Dej_Q_T();
}

int CSpotrebic::Dej_Qskut_T() const
{
    return JeTopeni() && usek && usek->Vetev ? Vypocet_Qskut_T() : 0;
}

int CSpotrebic::Link()
{
    CALL_STACK_MESSAGE("CSpotrebic::Link()");
    switch (typ)
    {
    case 1:
        teleso = DataUlohy() ? DataUlohy()->NajdiTeleso(oznaceni, cisloSkupiny, pismenoSkupiny) : nullptr;
        return teleso != nullptr;
    case 6:
        smycka = DataUlohy() ? DataUlohy()->NajdiSmycku(oznaceni, cisloSkupiny, pismenoSkupiny) : nullptr;
        return smycka != nullptr;
    case 7:
        klimaSystem = DataUlohy() ? DataUlohy()->NajdiKlimaSystem(oznaceni, cisloSkupiny, pismenoSkupiny) : nullptr;
        return klimaSystem != nullptr;
    default:
        if (usek && usek->RegSpot && KUZakUlohy) LinkRegulace(*usek->RegSpot, *KUZakUlohy);
        return 1;
    }
}

// The regulation elements find their valve types and sizes in the job catalogue again; 1.RP
// of the table models takes its table row.
void CSpotrebic::LinkRegulace(CRegSpot& r, const CKUZak& kuzak)
{
    CALL_STACK_MESSAGE("CSpotrebic::LinkRegulace()");
    for (int i = 0; i < 3; i++)
    {
        r.Typ[i] = dynamic_cast<CKUVentilu*>(kuzak.Najdi(r.KatUdaje[i]));
        r.Velikost[i] = r.Typ[i] ? r.Typ[i]->Dej_DN(r.DN[i], r.IndexDN[i]) : nullptr;
    }
    if (!r.Typ[0] || !r.Velikost[0]) return;
    const TIdPtrArray<CNastA>& radky = r.Velikost[0]->NastaveniA;
    if (r.Typ[0]->Kod == 180 && radky.Count >= 1)
    {
        r.RadekNastaveni[0] = radky.Array.At(0);
        r.PoziceRadku1 = 0;
    }
    else if (r.Typ[0]->Kod == 181 && radky.Count >= 1 && r.PoziceRadku1 >= 0 && r.PoziceRadku1 < radky.Count - 1)
        r.RadekNastaveni[0] = radky.Array.At(r.PoziceRadku1);
}

const CKUZak* KUZakUlohy = nullptr;

CSpotrebic& CSpotrebic::operator=(CKlimaSystem& k)
{
    CALL_STACK_MESSAGE("CSpotrebic::operator=(CKlimaSystem)");
    idPrvku = 1;
    PrazdneKatUdaje(katUdaje);
    SkupinaMistnosti(k.Mistnost, cisloSkupiny, pismenoSkupiny);
    typ = 7;
    teleso = nullptr;
    smycka = nullptr;
    vetev = nullptr;
    panel = nullptr;
    klimaSystem = &k;
    NastavOznaceni(k.DejOznaceni());
    k.Priznaky |= CKlimaSystem::PRIPOJEN;
    int cisloVetve = 0, cisloUseku = 0;
    char pismeno = 0;
    if (KlicUseku(usek, cisloVetve, pismeno, cisloUseku))
    {
        k.CisloVetve = cisloVetve;
        k.PismenoVetve = pismeno;
        k.CisloUseku = cisloUseku;
    }
    return *this;
}

// ---- texts that need the numbers --------------------------------------------------------------

namespace {

const char* Text(const char* format, ...)
{
    va_list a;
    va_start(a, format);
    vsnprintf(s_text, sizeof s_text, format, a);
    va_end(a);
    return s_text;
}

const char* Prazdny()
{
    s_text[0] = 0;
    return s_text;
}

} // namespace

const char* CSpotrebic::DejText_ti()
{
    const double ti = SanitizeDouble(Dej_ti());
    if (!MaHodnotu(ti)) return Prazdny();
    return Text("%.0f°C", ti);
}

const char* CSpotrebic::DejText_tiMistnost()
{
    const double ti = SanitizeDouble(Dej_ti());
    if (!MaHodnotu(ti)) return Prazdny();
    const char* popis = DejPopisMistnosti();
    if (popis && popis[0]) return Text("%.0f°C - %s", ti, popis);
    return Text("%.0f°C", ti);
}

const char* CSpotrebic::DejTextQTp()
{
    const int Q = Dej_Q();
    return Q > 0 ? Text("QTp = %d W", Q) : Prazdny();
}

const char* CSpotrebic::DejTextQTr()
{
    const int Q = Dej_Qskut();
    return Q > 0 ? Text("QTr = %d W", Q) : Prazdny();
}

const char* CSpotrebic::DejText_dt()
{
    const double dt = SanitizeDouble(Dej_dt());
    if (!MaHodnotu(dt) || !(dt > 0) || dt > 1e9) return Prazdny();
    Text("dt = %.1f K", dt);
    if (typ == 6 && smycka && smycka->fixSpad) StrCpyN(s_text + strlen(s_text), "   Fix", 64);
    return s_text;
}

double CSpotrebic::DejRozmer1()
{
    if (teleso && teleso->KatPolozka) return teleso->KatPolozka->LT * 1000;
    if (typ == 6 && smycka) return smycka->Dej_Delku(2);
    if (typ == 7 && klimaSystem) return klimaSystem->Rozmer1;
    return 0;
}

int CSpotrebic::DejRozmer2()
{
    if (teleso && teleso->KatPolozka) return RoundToInt(teleso->KatPolozka->Rozmer2 * 1000);
    return 0;
}

int CSpotrebic::DejKodTelesa()
{
    return teleso && teleso->KatPolozka ? teleso->KatPolozka->KodVykresu : 0;
}

const char* CSpotrebicPudorysu::DejText_ti()
{
    CMistnost* r = MistnostPudorysu(*this);
    if (!r) return Prazdny();
    const double ti = SanitizeDouble(r->ti_H);
    return MaHodnotu(ti) && fabs(ti) < 1e9 ? Text("%.0f°C", ti) : Prazdny();
}

const char* CSpotrebicPudorysu::DejTextNazev()
{
    if (typ == 1 && teleso) return Text("%.255s", teleso->DejOznaceni());
    if (typ == 6 && smycka) return Text("%.255s", smycka->Dej_Oznaceni());
    if (typ == 8 && panel) return Text("%.255s", panel->DejOznaceni(Uloha->UzivatelskeCisloMistnosti));
    return Prazdny();
}

const char* CSpotrebicPudorysu::DejTextQ()
{
    if (typ == 1 && teleso)
    {
        const int Q = RoundToInt(SanitizeDouble(teleso->QTp_H));
        if (Q > 0) return Text("Qp = %d W", Q);
    }
    else if (typ == 6 && smycka)
    {
        const int Q = VykonSmycky(*smycka, false);
        if (Q > 0) return Text("Qs = %d W", Q);
    }
    else if (typ == 8 && panel)
    {
        const int Q = RoundToInt(SanitizeDouble(panel->DejQ_H()));
        if (Q > 0) return Text("Q = %d W", Q);
    }
    return Prazdny();
}

const char* CSpotrebicPudorysu::DejText_dt()
{
    double dt = NoValue;
    if (typ == 1 && teleso)
        dt = SanitizeDouble(teleso->dt_H);
    else if (typ == 6 && smycka)
        dt = SanitizeDouble(smycka->sigma);
    if (!MaHodnotu(dt) || !(dt > 0) || dt > 1e9) return Prazdny();
    Text("dt = %.1f K", dt);
    if (typ == 6 && smycka->fixSpad) StrCpyN(s_text + strlen(s_text), "   Fix", 64);
    return s_text;
}

double CSpotrebicPudorysu::DejRozmer1()
{
    if (teleso && teleso->KatPolozka) return teleso->KatPolozka->LT * 1000;
    if (typ == 6 && smycka) return smycka->Dej_Delku(2);
    return 0;
}

int CSpotrebicPudorysu::DejRozmer2()
{
    if (teleso && teleso->KatPolozka) return RoundToInt(teleso->KatPolozka->Rozmer2 * 1000);
    return 0;
}

int CSpotrebicPudorysu::DejKodTelesa()
{
    return teleso && teleso->KatPolozka ? teleso->KatPolozka->KodVykresu : 0;
}

// ---- deviation, status and the output label -----------------------------------------------------

// The pressure the section leaves to the consumer's regulation after 2.RP and 3.RP, Pa;
// false without a section or when the section has no available pressure.
static bool Odchylka(const CUsek* u, int& odchylka)
{
    if (!u || u->DTRS < 0) return false;
    odchylka = u->DTRS;
    if (u->RegSpot)
    {
        if (u->RegSpot->dp[1] > 0) odchylka -= u->RegSpot->dp[1];
        if (u->RegSpot->dp[2] > 0) odchylka -= u->RegSpot->dp[2];
    }
    return true;
}

const char* CSpotrebic::DejTextOdchylka()
{
    int odchylka = 0;
    if (!Odchylka(usek, odchylka) || odchylka < 0) return Text("Odchylka = ? Pa");
    return Text("Odchylka = %d Pa", odchylka);
}

int CSpotrebic::Dej_Status()
{
    if (!usek) return 0;
    int status = 0;
    if (typ == 1 && teleso)
    {
        if (teleso->KatPolozka)
        {
            const double Qr = SanitizeDouble(teleso->QTp_H);
            if (MaHodnotu(Qr) && Qr - Qr / 100 > Dej_Qskut()) status |= 0x4;
        }
        if (teleso->Flags & 0x8000) status |= 0x40;
    }
    if (typ == 6 && smycka)
    {
        status |= 0x8;
        if (smycka->flags & SMYCKA_Z_VYKRESU) status |= 0x20;
        if (smycka->flags & SMYCKA_STAV_40) status |= 0x40;
    }
    int odchylka = 0;
    if (Odchylka(usek, odchylka) && odchylka > ToleranceObarveni)
    {
        status |= 0x1;
        if (usek->RegSpot && usek->RegSpot->dpMax1 < usek->DTRS) status |= 0x10;
    }
    if (usek->Priznaky & USEK_ZVYRAZNENY) status |= 0x2;
    return status;
}

int CSpotrebic::Dej_Qskut() const
{
    return RezimUlohy() == 1 ? Dej_Qskut_Ch() : Dej_Qskut_T();
}

int CSpotrebic::Dej_Qskut_Ch() const
{
    return JeChlazeni() && usek && usek->Vetev ? Vypocet_Qskut_Ch() : 0;
}

int CSpotrebic::Vypocet_Qskut_Ch() const
{
    CALL_STACK_MESSAGE("CSpotrebic::Vypocet_Qskut_Ch()");
    if (!JeChlazeni()) return 0;
    if (typ == 2 && RezimUlohy() == 1) return SkutecnyVykon(Q_C);
    if (!usek || !MaHodnotu(SanitizeDouble(usek->tZacatek))) return -1;
    return VykonChlazeni(SanitizeDouble(Dej_tw1_Ch()));
}

int CSpotrebic::VypocetQPri_tw1_Ch(double t1) const
{
    CALL_STACK_MESSAGE("CSpotrebic::VypocetQPri_tw1_Ch(%g)", t1);
    if (!JeChlazeni()) return 0;
    if (typ == 2 && RezimUlohy() == 1) return SkutecnyVykon(Q_C);
    if (!usek) return -1;
    return VykonChlazeni(SanitizeDouble(t1));
}

int CSpotrebic::VykonChlazeni(double t1) const
{
    return SkutecnyVykon(VykonChlazeniDruhu(t1));
}

int CSpotrebic::VykonChlazeniDruhu(double t1) const
{
    const double ti = SanitizeDouble(Dej_ti_Ch());
    const double dt = SanitizeDouble(Dej_dt_Ch());
    switch (typ)
    {
    case 1:
    {
        const CKUTelesa* k = teleso ? teleso->KatPolozka : nullptr;
        if (!k || !(k->n_C > 0)) return -1;
        if (!MaHodnotu(t1) || !MaHodnotu(ti) || !MaHodnotu(dt)) return -1;
        const double dTn = (k->tw1_C + k->tw2_C) / 2 - k->tD_C;
        if (!MaHodnotu(dTn) || dTn == 0) return -1;
        const double t2 = t1 + dt;   // the water warms up
        const double Q = k->QTc * k->FaktorVykonu * teleso->f1 * teleso->f2 * teleso->f3 *
                         pow(fabs(((t1 + t2) / 2 - ti) / dTn), k->n_C);
        return RoundToInt(SanitizeDouble(Q));
    }
    case 2:
        return Q_C;
    case 3:
    case 4:
        return VykonZPrutoku(t1, SanitizeDouble(Dej_dt()), true);
    case 5:
        return VykonPodvetve(vetev);
    case 6:
        return smycka ? VykonSmycky(*smycka, true) : -1;
    case 7:
        return klimaSystem ? RoundToInt(SanitizeDouble(klimaSystem->DejQ_C())) : -1;
    case 8:
        return panel ? RoundToInt(SanitizeDouble(panel->DejQ_C())) : -1;
    default:
        return -1;
    }
}

int CSpotrebic::Vypocet_Qskut() const
{
    return RezimUlohy() == 1 ? Vypocet_Qskut_Ch() : Vypocet_Qskut_T();
}

// The last text that applies stands.
const char* CSpotrebic::DejTextQ()
{
    const bool ucast = RezimUlohy() == 1 ? JeChlazeni() : JeTopeni();
    if (!ucast) return Text("Qs = 0 W");
    s_text[0] = 0;
    if (typ == 6)
    {
        const int Q = Dej_Qskut();
        if (Q > 0) Text("Qs = %d W", Q);
    }
    else if (typ == 8)
    {
        const int Q = Dej_Qskut();
        if (Q > 0) Text("Qpn = %d W", Q);
    }
    if (typ == 7)
    {
        const int Q = Dej_Qskut();
        if (Q > 0) Text("Qks = %d W", Q);
    }
    else if (usek && usek->Vetev && usek->Vetev->MzQ)
    {
        const int Q = Dej_Qskut();
        if (Q > 0) Text("Qr = %d W", Q);
    }
    else
    {
        const int Q = Dej_Q();
        if (Q > 0) Text("Qp = %d W", Q);
    }
    return s_text;
}

const char* CSpotrebic::DejTextM()
{
    if (!(RezimUlohy() == 1 ? JeChlazeni() : JeTopeni())) return Text("M = 0 kg/h");
    if (typ == 6)
    {
        if (smycka && smycka->M > 0 && smycka->M < 1e15) return Text("M = %.1f kg/h", smycka->M);
        return Text("M = ? kg/h");
    }
    const double M = usek && usek->Vetev && usek->Vetev->MzQ ? Dej_Mskut() : Dej_M();
    if (MaHodnotu(M) && M > 0 && M < 1e15) return Text("M = %.1f kg/h", M);
    return Text("M = ? kg/h");
}

const char* CSpotrebic::DejTextV()
{
    if (typ == 6)
    {
        // The loop's flow at the density of the job's own fluid at the loop's supply temperature.
        if (!smycka || !MaHodnotu(smycka->tw1) || !(smycka->M > 0)) return Text("V=? l/min");
        const double ro = KapalinaUlohy ? SanitizeDouble(KapalinaUlohy->Dej_ro(smycka->tw1)) : NoValue;
        if (!MaHodnotu(ro) || !(ro > 0)) return Text("V=? l/min");
        const double V_ = smycka->M / ro * 1000 / 60;
        return V_ > 0 && V_ < 1e15 ? Text("V=%.2f l/min", V_) : Text("V=? l/min");
    }
    if (typ == 5 || !usek || !usek->Vetev) return Prazdny();
    const double t = SanitizeDouble(usek->tZacatek);
    if (!MaHodnotu(t)) return Prazdny();
    const double ro = RoKapaliny(usek, t);
    const double M = SanitizeDouble(usek->Dej_M());
    if (!MaHodnotu(ro) || !(ro > 0) || !MaHodnotu(M)) return Text("V=? l/h");
    const double V_ = M / ro * 1000;
    return V_ > 0 && V_ < 1e15 ? Text("V=%.1f l/h", V_) : Text("V=? l/h");
}

const char* CSpotrebic::DejText_dp1max()
{
    if (!usek || usek->DTRS < 0 || !usek->RegSpot || !usek->RegSpot->Velikost[0]) return Prazdny();
    const CRegSpot& r = *usek->RegSpot;
    int odchylka = usek->DTRS;
    if (r.dp[1] >= 1) odchylka -= r.dp[1];
    if (r.dp[2] > 0) odchylka -= r.dp[2];
    if (r.dpMax1 < usek->DTRS && odchylka - ToleranceObarveni > 0)
        return Text("dp1max %d < DTRS %d", r.dpMax1, usek->DTRS);
    return Prazdny();
}

// ---- regulation elements -----------------------------------------------------------------------

namespace {

// The setting as a label shows it: "/" and the value with the decimals of the element, the
// trailing zeros and the separator they leave removed; "/0" for exactly 0; nothing without value.
void TextNastaveni(double np, const char* format, char* text, int velikost)
{
    text[0] = 0;
    if (!MaHodnotu(np)) return;
    if (np == 0)
    {
        StrCpyN(text, "/0", velikost);
        return;
    }
    if (np < 0 || np > 1e9) return;
    FormatBuffer(text, velikost, format, np);
    int n = (int)strlen(text);
    while (n > 1 && text[n - 1] == '0') text[--n] = 0;
    while (n > 1 && text[n - 1] == ',') text[--n] = 0;
    const char* oddelovac = LocaleDecimalSeparator();
    const int delka = oddelovac ? (int)strlen(oddelovac) : 0;
    if (delka > 0 && n > delka && strcmp(text + n - delka, oddelovac) == 0) text[n - delka] = 0;
}

} // namespace

const char* CSpotrebic::DejTextRP(int i, int kv)
{
    if (!usek || !usek->RegSpot) return Prazdny();
    const CRegSpot& r = *usek->RegSpot;
    const CKUVentilu* typVentilu = r.Typ[i];
    const CDNVentilu* velikost = r.Velikost[i];
    if (!typVentilu) return Prazdny();
    char N[sizeof typVentilu->OznaceniTypu];
    StrCpyN(N, typVentilu->OznaceniTypu, sizeof N);
    if (!velikost) return Text("%s/?", N);

    char S[40];
    S[0] = 0;
    if (!kv)
        TextNastaveni(r.Nastaveni[i], i == 0 ? "/%.2f" : "/%.1f", S, sizeof S);
    else if (MaHodnotu(r.kv[i]) && r.kv[i] > 0 && r.kv[i] < 1e9)
        FormatBuffer(S, sizeof S, "/%.3f", r.kv[i]);
    else
        StrCpyN(S, "/0", sizeof S);
    const int model = typVentilu->Kod;
    const char* E = (!kv && !(model == 129 && typVentilu->IndexKodu == 11)) ? "ot." : " ";
    const int DN = velikost->DN;
    const double K = velikost->kvs;
    const bool sKvs = typVentilu->MaViceVariantDN(DN) != 0 && MaHodnotu(K) && fabs(K) < 1e9;
    char vlastni[sizeof r.Text[0]];
    StrCpyN(vlastni, r.Text[i], sizeof vlastni);
    char nastaveni[sizeof r.TextNastaveni[0]];
    StrCpyN(nastaveni, r.TextNastaveni[i], sizeof nastaveni);

    if (model == 221)
    {
        if (typVentilu->IndexKodu == 23) return Text("%s/%d%s", N, DN, S);
        if (MaHodnotu(K) && K > 0 && K < 1e9) return Text("%s/%d/%.2f%s", vlastni, DN, K, S);
        return Text("%s/%d%s", vlastni, DN, S);
    }
    switch (model)
    {
    case 110:
        return sKvs ? Text("%s/%d kvs%.2f", N, DN, K) : Text("%s/%d", N, DN);
    case 129:
    case 223:
        return sKvs ? Text("%s/%d kvs%.2f %s%s", N, DN, K, S, E) : Text("%s/%d%s%s", N, DN, S, E);
    case 167:
        return sKvs ? Text("%s/%d kvs%.2f %s/%s", N, DN, K, S, nastaveni) : Text("%s/%d%s/%s", N, DN, S, nastaveni);
    case 205:
        return sKvs ? Text("%s/%d kvs%.2f %s%%", N, DN, K, S) : Text("%s/%d%s%%", N, DN, S);
    default:
        return sKvs ? Text("%s/%d kvs%.2f %s", N, DN, K, S) : Text("%s/%d%s", N, DN, S);
    }
}

const char* CSpotrebic::DejTextRP1(int kv)
{
    return DejTextRP(0, kv);
}

const char* CSpotrebic::DejTextRP2(int kv)
{
    return DejTextRP(1, kv);
}

const char* CSpotrebic::DejTextRP3(int kv)
{
    return DejTextRP(2, kv);
}

double CSpotrebic::Dej_tw1_Ch() const
{
    if (usek && usek->Vetev) return JeJednotrubkova(usek->Vetev) ? usek->tZacatek : usek->Vetev->tw1_C;
    if (typ == 1 && teleso) return teleso->tw1_C;
    if (typ == 6 && smycka) return smycka->tw1_C;
    if (typ == 7 && klimaSystem) return klimaSystem->tw1_C;
    if (typ == 8 && panel) return panel->tw1_C;
    return tw1;
}

double CSpotrebic::Dej_tw1() const
{
    return RezimUlohy() == 1 ? Dej_tw1_Ch() : Dej_tw1_T();
}

bool CSpotrebic::KontrolaTeplot() const
{
    return KontrolaTeplot(SanitizeDouble(Dej_tw1()), SanitizeDouble(Dej_dt()), SanitizeDouble(Dej_ti()),
                          RezimUlohy());
}

// ---- loop consumers ----------------------------------------------------------------------------

int ToleranceObarveni = 0;
int ProvozniStav = 0;

CSpotrebic& CSpotrebic::operator=(CSmycka& s)
{
    CALL_STACK_MESSAGE("CSpotrebic::operator=(CSmycka)");
    idPrvku = 1;
    PrazdneKatUdaje(katUdaje);
    SkupinaMistnosti(MistnostSmycky(&s), cisloSkupiny, pismenoSkupiny);
    typ = 6;
    teleso = nullptr;
    vetev = nullptr;
    panel = nullptr;
    klimaSystem = nullptr;
    smycka = &s;
    NastavOznaceni(s.Dej_Oznaceni());
    if (usek && (usek->Priznaky & USEK_SPOTREBIC_V_PUDORYSU))
        s.flags |= SMYCKA_SPOTREBIC_PUDORYSU;
    else
        s.flags |= SMYCKA_SPOTREBIC;
    return *this;
}

CSpotrebicPudorysu& CSpotrebicPudorysu::operator=(CSmycka& s)
{
    CALL_STACK_MESSAGE("CSpotrebicPudorysu::operator=(CSmycka)");
    PrazdneKatUdaje(katUdaje);
    SkupinaMistnosti(MistnostSmycky(&s), cisloSkupiny, pismenoSkupiny);
    typ = 6;
    smycka = &s;
    StrCpyN(oznaceni, s.Dej_Oznaceni(), sizeof oznaceni);
    s.flags |= SMYCKA_SPOTREBIC_PUDORYSU;
    s.cisloVetve = 0;
    s.pismenoVetve = 0;
    s.cisloUseku = 0;
    return *this;
}

// A loop that takes its geometry from the drawing takes these values from it.
void CSpotrebic::NastavPlochuSmycky(double plocha)
{
    if (typ == 6 && smycka && (smycka->flags & SMYCKA_Z_VYKRESU)) smycka->As = plocha;
}

void CSpotrebic::NastavPlochu2Smycky(double plocha)
{
    if (typ == 6 && smycka && (smycka->flags & SMYCKA_Z_VYKRESU)) smycka->AOZ = plocha;
}

void CSpotrebic::NastavPripojeniSmycky(double delka, int privod)
{
    if (typ == 6 && smycka && (smycka->flags & SMYCKA_Z_VYKRESU))
    {
        if (privod)
            smycka->Lcp = delka;
        else
            smycka->Lcz = delka;
    }
}

void CSpotrebicPudorysu::NastavPlochuSmycky(double plocha)
{
    if (typ == 6 && smycka && (smycka->flags & SMYCKA_Z_VYKRESU)) smycka->As = plocha;
}

void CSpotrebicPudorysu::NastavPlochu2Smycky(double plocha)
{
    if (typ == 6 && smycka && (smycka->flags & SMYCKA_Z_VYKRESU)) smycka->AOZ = plocha;
}

void CSpotrebicPudorysu::NastavPripojeniSmycky(double delka, int privod)
{
    if (typ == 6 && smycka)
    {
        if (privod)
            smycka->Lcp = delka;
        else
            smycka->Lcz = delka;
    }
}

const char* CSpotrebic::DejTextQAs()
{
    if (typ == 6 && smycka)
    {
        const double Q = SanitizeDouble(RezimUlohy() == 1 ? smycka->QAs_C : smycka->QAs);
        if (MaHodnotu(Q) && Q >= 0) return Text("QAs = %.0f W", Q);
    }
    return Prazdny();
}

const char* CSpotrebicPudorysu::DejTextQAs()
{
    if (typ == 6 && smycka)
    {
        const double Q = SanitizeDouble(RezimUlohy() == 1 ? smycka->QAs_C : smycka->QAs);
        if (MaHodnotu(Q) && Q >= 0) return Text("QAs = %.0f W", Q);
    }
    return Prazdny();
}

const char* CSpotrebic::DejText_dpS()
{
    if (typ == 6 && smycka && MaHodnotu(SanitizeDouble(smycka->dpS)) && fabs(smycka->dpS) < 1e15)
        return Text("dpS = %.0f Pa", smycka->dpS);
    return Text("dpS = ? Pa");
}

const char* CSpotrebic::DejTextAs()
{
    if (typ == 6 && smycka && smycka->As > 0 && smycka->As < 1e15) return Text("As = %.1f m2", smycka->As);
    return Text("As = ? m2");
}

const char* CSpotrebicPudorysu::DejTextAs()
{
    if (typ == 6 && smycka && smycka->As > 0 && smycka->As < 1e15) return Text("As = %.1f m2", smycka->As);
    return Text("As = ? m2");
}

const char* CSpotrebic::DejTextR()
{
    if (typ == 6 && smycka)
    {
        if (smycka->AOZ > 0) return Text("R=%d/%d mm", smycka->roztecPZ, smycka->roztecOZ);
        return Text("R=%d mm", smycka->roztecPZ);
    }
    return Prazdny();
}

const char* CSpotrebicPudorysu::DejTextR()
{
    if (typ == 6 && smycka)
    {
        if (smycka->AOZ > 0) return Text("R = %d mm / %d mm", smycka->roztecPZ, smycka->roztecOZ);
        return Text("R = %d mm", smycka->roztecPZ);
    }
    return Prazdny();
}

int CSpotrebic::DejRoztec(int druha)
{
    if (typ == 6 && smycka) return druha ? smycka->roztecOZ : smycka->roztecPZ;
    return 0;
}

int CSpotrebicPudorysu::DejRoztec(int druha)
{
    if (typ == 6 && smycka) return druha ? smycka->roztecOZ : smycka->roztecPZ;
    return 0;
}

int CSpotrebicPudorysu::Dej_Status()
{
    if (typ == 6 && smycka) return (smycka->flags & SMYCKA_Z_VYKRESU) ? 3 : 1;
    return 0;
}

// ---- mass flows and pressure losses ------------------------------------------------------------

// Flow of an entered output Q at the temperature difference and supply temperature of a mode,
// in the consumer's unit; 0 when it cannot be formed or would be negative.
double CSpotrebic::PrutokZVykonu(int Q, double dt, double tw1_) const
{
    const double c = CKapaliny(usek, tw1_);
    if (!MaHodnotu(dt) || !MaHodnotu(c)) return 0;
    const double jmenovatel = dt * c;
    if (jmenovatel == 0) return 0;
    const double F = Q / jmenovatel * (jednotkaM == 1 ? 3600.0 : 1.0);
    return F > 0 ? F : 0;
}

// The design (skutecny false) or real flow of a mode (1 cooling, 0 heating), at the branch's
// share in the operating state. A flow made from an output is made from the output that
// already counts at that share, and a sub-branch that has to recompute its flows answers the
// new flow as it is.
double CSpotrebic::Prutok(int rezim, bool skutecny) const
{
    const bool chlazeni = rezim == 1;
    switch (typ)
    {
    case 1:
        // On a one-pipe ring the radiator takes its share of the ring's flow.
        if (teleso && usek && JeJednotrubkova(usek->Vetev) && MaHodnotu(teleso->HodnotaI) && teleso->HodnotaI > 0)
        {
            const double M1 = SanitizeDouble(usek->Vetev->Dej_M1());
            return MaHodnotu(M1) ? SkalujM(M1 * teleso->HodnotaI, usek) : 0;
        }
        // fall through
    case 2:
    {
        int Q;
        if (skutecny)
            Q = chlazeni ? Dej_Qskut_Ch() : Dej_Qskut_T();
        else
            Q = chlazeni ? Dej_Q_Ch() : Dej_Q_T();
        return PrutokZVykonu(Q, chlazeni ? Dej_dt_Ch() : Dej_dt_T(), chlazeni ? Dej_tw1_Ch() : Dej_tw1_T());
    }
    case 3:
    {
        const double Ms = chlazeni ? M_C : M_H;
        return MaHodnotu(Ms) ? SkalujM(Ms, usek) : 0;
    }
    case 4:
    {
        const double ro = RoKapaliny(usek, chlazeni ? Dej_tw1_Ch() : Dej_tw1_T());
        return MaHodnotu(ro) && MaHodnotu(V) ? SkalujM(ro * V, usek) : 0;
    }
    case 5:
    {
        if (!vetev) return 0;
        const double M2 = SanitizeDouble(vetev->Dej_M2());
        const bool prepocitat = skutecny ? !MaHodnotu(M2) || M2 < 0 : !(MaHodnotu(M2) && M2 > 0);
        if (prepocitat)
        {
            vetev->Update_M(0);
            const double nove = SanitizeDouble(vetev->Dej_M2());
            return MaHodnotu(nove) ? nove : 0;
        }
        return SkalujM(M2, usek);
    }
    case 6:
        return smycka && MaHodnotu(smycka->M) ? SkalujM(smycka->M, usek) : 0;
    case 7:
    {
        if (!klimaSystem) return 0;
        const double Mk = SanitizeDouble(chlazeni ? klimaSystem->M_C : klimaSystem->M_H);
        return MaHodnotu(Mk) ? SkalujM(Mk, usek) : 0;
    }
    default:
        return 0;
    }
}

double CSpotrebic::Dej_M_Jedn() const
{
    if (!(RezimUlohy() == 1 ? JeChlazeni() : JeTopeni()) || !usek) return 0;
    if (flags & SPOTREBIC_PEVNE_HODNOTY) return SkalujM(M_H, usek);
    if (typ == 8)
    {
        const double Mp = panel ? SanitizeDouble(RezimUlohy() == 1 ? panel->M_C : panel->M_H) : 0;
        return MaHodnotu(Mp) ? SkalujM(Mp, usek) : 0;
    }
    return Prutok(RezimUlohy(), false);
}

double CSpotrebic::Dej_M_T() const
{
    return typ == 8 ? 0 : Prutok(0, false);
}

double CSpotrebic::Dej_M_Ch() const
{
    return typ == 8 ? 0 : Prutok(1, false);
}

// The real flows turn a negative or missing result into 0.
static double NezapornyPrutok(double M)
{
    return M == M && !IsNoValue(M) && M > 0 ? M : 0;
}

double CSpotrebic::Dej_Mskut_Jedn() const
{
    if (!(RezimUlohy() == 1 ? JeChlazeni() : JeTopeni())) return 0;
    if (flags & SPOTREBIC_PEVNE_HODNOTY) return SkalujM(M_H, usek);
    if (typ == 8) return 0;
    return NezapornyPrutok(Prutok(RezimUlohy(), true));
}

double CSpotrebic::Dej_Mskut_T() const
{
    if (typ == 8)
        return panel ? NezapornyPrutok(SkalujM(SanitizeDouble(RezimUlohy() == 1 ? panel->M_C : panel->M_H), usek)) : 0;
    return NezapornyPrutok(Prutok(0, true));
}

double CSpotrebic::Dej_Mskut_Ch() const
{
    if (typ == 8) return 0;
    return NezapornyPrutok(Prutok(1, true));
}

double CSpotrebic::Dej_M() const
{
    if (flags & SPOTREBIC_PEVNE_HODNOTY) return M_H;
    return Dej_M_Jedn() * (jednotkaM == 1 ? 1.0 : 3600.0);
}

double CSpotrebic::Dej_Mskut() const
{
    return Dej_Mskut_Jedn() * (jednotkaM == 1 ? 1.0 : 3600.0);
}

// The sub-branch's loss as the network sees it: none behind a heat source; evaluated branch by
// branch, the pressure difference the sub-branch's foot requires; as one branch, the
// sub-branch's minimal pressure difference.
int CSpotrebic::ZtrataPodvetve() const
{
    if (usek && usek->Vetev && usek->Vetev->Pata.typ_paty > 50) return 0;
    if (Uloha && Uloha->JakoJednaVetev) return vetev->dpmin1;
    return vetev->Pata.ZadDT2;
}

// The job's mode for the panels: 0 heating, 1 cooling, -1 any other.
static int RezimPanelu()
{
    if (!Uloha) return 0;
    return Uloha->RezimVypoctu == 0 || Uloha->RezimVypoctu == 1 ? Uloha->RezimVypoctu : -1;
}

// The panel circuit's loss and its connection's in the job's mode, at its flow of that mode.
int CSpotrebic::ZtrataKlimaSystemu() const
{
    switch (RezimPanelu())
    {
    case 0:
        return klimaSystem->DejDp_H() + klimaSystem->DejDpPripojeni_H();
    case 1:
        return klimaSystem->DejDp_C() + klimaSystem->DejDpPripojeni_C();
    default:
        return 0;
    }
}

int CSpotrebic::ZtrataPanelu(double ro) const
{
    switch (RezimPanelu())
    {
    case 0:
        return panel->DejDp_H(ro);
    case 1:
        return panel->DejDp_C(ro);
    default:
        return 0;
    }
}

int CSpotrebic::Dej_dp() const
{
    CALL_STACK_MESSAGE("CSpotrebic::Dej_dp()");
    const double M = Dej_M();
    const double ro = RoKapaliny(usek, SanitizeDouble(Dej_tw1()));
    if (typ == 5 && vetev) return ZtrataPodvetve();
    if (typ == 6 && smycka)
    {
        if (!MaHodnotu(ro) || ro == 0) return 0;
        return ZtrataSmycky(1);
    }
    if (typ == 8 && panel) return !MaHodnotu(ro) || ro == 0 ? 0 : ZtrataPanelu(ro);
    if (typ == 7 && klimaSystem) return !MaHodnotu(ro) || ro == 0 ? 0 : ZtrataKlimaSystemu();
    int dp = 0;
    if (MaHodnotu(hodnotaOdporu) && hodnotaOdporu > 0)
    {
        if (!MaHodnotu(ro) || ro == 0) return 0;
        if (druhOdporu == ODPOR_Z && d == 0) return 0;
        dp = RoundToInt(TlakovaZtrataOdporu((int)druhOdporu, hodnotaOdporu, d, dpDef, MDef, M, ro));
    }
    if (MaHodnotu(M) && M >= 0 && dpFix > 0) dp += dpFix;
    return dp;
}

int CSpotrebic::Dej_dpskut() const
{
    CALL_STACK_MESSAGE("CSpotrebic::Dej_dpskut()");
    const double M = Dej_Mskut();
    const double ro = RoKapaliny(usek, SanitizeDouble(Dej_tw1()));
    if (!MaHodnotu(ro)) return 0;
    if (typ == 5 && vetev) return ZtrataPodvetve();
    if (typ == 6 && smycka) return ro == 0 ? 0 : ZtrataSmycky(1);
    if (typ == 8 && panel) return ro == 0 ? 0 : ZtrataPanelu(ro);
    if (typ == 7 && klimaSystem) return ro == 0 ? 0 : ZtrataKlimaSystemu();
    if (!MaHodnotu(hodnotaOdporu) || hodnotaOdporu <= 0 || ro == 0) return 0;
    if (druhOdporu == ODPOR_Z && d == 0) return 0;
    int dp = RoundToInt(TlakovaZtrataOdporu((int)druhOdporu, hodnotaOdporu, d, dpDef, MDef, M, ro));
    if (MaHodnotu(M) && M >= 0 && dpFix > 0) dp += dpFix;
    return dp;
}

// The loop's loss over a length kind with the fluid and temperatures of the section's branch.
int CSpotrebic::ZtrataSmycky(int druh) const
{
    const CVetev* v = usek ? usek->Vetev : nullptr;
    if (!smycka || !v) return 0;
    return smycka->Dej_Ztratu(*v, druh);
}

int CSpotrebic::Dej_dpPriM(double M) const
{
    CALL_STACK_MESSAGE("CSpotrebic::Dej_dpPriM(%g)", M);
    if (typ == 5 && vetev) return vetev->Pata.ZadDT2;
    if (typ == 7 && klimaSystem)
    {
        // The circuit is asked at the given flow of the job's mode and gets its own flow back.
        const int rezim = RezimPanelu();
        if (rezim < 0) return 0;
        double& Mk = rezim == 1 ? klimaSystem->M_C : klimaSystem->M_H;
        const double vlastni = Mk;
        Mk = M;
        const int dp = ZtrataKlimaSystemu();
        Mk = vlastni;
        return dp;
    }
    if (typ == 6 && smycka)
    {
        // The loop is asked at the given flow and then gets its own flow back.
        const double vlastni = smycka->M;
        smycka->M = M;
        const int dp = ZtrataSmycky(2);
        smycka->M = vlastni;
        return dp;
    }
    return Dej_dpPriM(M, RoKapaliny(usek, SanitizeDouble(Dej_tw1())));
}

int CSpotrebic::Dej_Qkat() const
{
    if (!(RezimUlohy() == 1 ? JeChlazeni() : JeTopeni())) return 0;
    if (teleso && teleso->KatPolozka)
        return RoundToInt(SanitizeDouble(RezimUlohy() == 1 ? teleso->KatPolozka->QTc : teleso->KatPolozka->QTn));
    return Dej_Q();
}

// ---- editing ----------------------------------------------------------------------------------

// The drawing interface when the program runs with a loaded drawing library, else none.
static CAbstractGrafModul* NactenyVykres()
{
    return HandleVykresu && Uloha ? Uloha->GrafModul : nullptr;
}

const CKapalina* KapalinaUlohy = nullptr;

int EditujSpotrebic(CSpotrebic& s, int pozice, CWnd* rodic)
{
    CALL_STACK_MESSAGE("EditujSpotrebic(, %d)", pozice);
    UINT sablona = IDD_SPOTREBIC;
    if (s.typ == 6 && s.smycka)
        sablona = IDD_SMYCKA;
    else if (s.typ == 7 && s.klimaSystem)
        sablona = IDD_KLIMA_SYSTEM;
    else if (RezimUlohy() == 1 || s.JeChlazeni())
        sablona = IDD_SPOTREBIC_TCH;
    structEditaceSpotrebice zaznam = {&s, pozice};
    const INT_PTR vysledek = AfxDoModal(sablona, rodic, &zaznam);
    if (vysledek != IDOK) return (int)vysledek;
    ZmenaUlohy = 1;
    PotrebaPrepoctu = 1;
    return 1;
}

int CSpotrebic::Edituj(int pozice, CWnd* rodic)
{
    CALL_STACK_MESSAGE("CSpotrebic::Edituj(%d)", pozice);
    if (!(flags & SPOTREBIC_PRACOVNI_KOPIE)) return EditujSpotrebic(*this, pozice, rodic);
    if (!usek) return 0;
    // A working copy is edited on a branch of its own whose supply temperature is the
    // emitter's (or the job's); the section keeps its own branch and links.
    CVetev docasna;
    if (typ == 1 && teleso)
        docasna.tw1_H = teleso->tw1_H;
    else if (typ == 6 && smycka)
        docasna.tw1_H = smycka->tw1;
    else
        docasna.tw1_H = Uloha->tw1;
    docasna.tw1 = docasna.tw1_H;
    CVetev* puvodni = usek->Vetev;
    if (puvodni) docasna.Kapalina = puvodni->Kapalina;
    docasna.PrivodniUseky.Array.Add(usek);
    CVetev* byla = vetev;
    vetev = &docasna;
    usek->Vetev = &docasna;
    const int vysledek = EditujSpotrebic(*this, -1, rodic);
    // The drawing shows the section's consumer: it takes the new texts.
    if (CAbstractGrafModul* vykres = NactenyVykres()) vykres->ObnovTextySpotrebice(usek);
    usek->Vetev = puvodni;
    vetev = byla;
    docasna.PrivodniUseky.Array.DetachAll();
    return vysledek;
}

void CSpotrebicPudorysu::Edituj(CWnd* rodic)
{
    CALL_STACK_MESSAGE("CSpotrebicPudorysu::Edituj()");
    CSpotrebic docasny(*this);
    CVetev vetev;
    CUsek usek;
    if (docasny.typ == 1 && docasny.teleso)
        vetev.tw1_H = docasny.teleso->tw1_H;
    else if (typ == 6 && smycka)
        vetev.tw1_H = smycka->tw1;
    else
        vetev.tw1_H = Uloha->tw1;
    vetev.tw1 = vetev.tw1_H;
    vetev.PrivodniUseky.Array.Add(&usek);
    usek.Vetev = &vetev;
    docasny.usek = &usek;
    docasny.vetev = &vetev;
    // The temporary consumer only borrows the emitter: its end must leave the marks alone.
    docasny.flags |= SPOTREBIC_PRACOVNI_KOPIE;
    const int vysledek = EditujSpotrebic(docasny, -1, rodic);
    docasny.flags &= ~(unsigned)SPOTREBIC_PRACOVNI_KOPIE;
    if (vysledek == 1) *this = docasny;
    // Whatever the answer, the drawing redraws its symbol.
    if (CAbstractGrafModul* vykres = NactenyVykres()) vykres->ObnovTeleso(this);
    docasny.flags |= SPOTREBIC_PRACOVNI_KOPIE;
    docasny.usek = nullptr;
    docasny.vetev = nullptr;
    usek.Vetev = nullptr;
    vetev.PrivodniUseky.Array.DetachAll();
}
