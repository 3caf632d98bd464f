#include "Usek.h"

#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "KUTrubky.h"
#include "KUIzolace.h"
#include "KUVentil.h"
#include "KUVerze.h"
#include "Spotrebic.h"
#include "DataTalvek.h"
#include "Uloha.h"
#include "commdef.h"
#include "ptools.h"
#include "str.h"
#include "Vetev.h"
#include <stdio.h>

#include <vector>

namespace {

// Neither NaN nor the no-value.
bool Platne(double x)
{
    return x == x && !IsNoValue(x);
}

bool Kladne(double x)
{
    return Platne(x) && x > 0.0;
}

// A new section starts at the usual room temperature; without a job the ambient temperature
// falls back to it too.
const double VychoziTeplotaOkoli = 20.0;

// Flags that live only while the program runs: never taken from a file.
const unsigned PRIZNAKY_BEHU = 0x100 | 0x20000;
const unsigned PRIZNAK_ZPATECKA = 0x2;
const unsigned PRIZNAK_OBTOK = 0x10000000;

template <class T> bool NactiObjekt(CIdStream& s, T*& cil)
{
    CRoot* objekt = nullptr;
    BOOL prazdny = FALSE;
    if (!s.GetNew(objekt, &prazdny)) return false;
    if (objekt == nullptr) return true;
    cil = dynamic_cast<T*>(objekt);
    if (cil != nullptr) return true;
    // An object of another class in this place: the record is not ours.
    delete objekt;
    return false;
}

// The one text buffer of the section's text operations.
char TextUseku[256];

// "%.2f", then trailing zeros and then a trailing separator cut off.
void Orizni(char* cil, size_t velikost, double x)
{
    snprintf(cil, velikost, "%.2f", x);
    size_t n = strlen(cil);
    while (n > 0 && cil[n - 1] == '0') cil[--n] = 0;
    while (n > 0 && cil[n - 1] == ',') cil[--n] = 0;
}

} // namespace

BOOL RegistrujTridyUseku(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    return KURegistruj<CUsek>(stream, FALSE) &&
           stream.RegisterClass(COkruhTelesaJJ::ClassID, 1, IdStreamNew<COkruhTelesaJJ>,
                                IdStreamLoad<COkruhTelesaJJ>, IdStreamStore<COkruhTelesaJJ>);
}

// ---- CUsek: construction, reset, record ---------------------------------------------------------

CUsek::CUsek()
    : Spotrebic(nullptr), RegSpot(nullptr), OkruhJJ(nullptr), VentilUseku(nullptr), Odpory(1, 1, 1),
      AktivniPrvky(1, 1, 1), PasivniPrvky(1, 1, 1), Nasledujici(1, 1, 0)
{
    Inicializuj();
}

CUsek::CUsek(const CUsek& zdroj)
    : CAbstractUsek(), Spotrebic(nullptr), RegSpot(nullptr), OkruhJJ(nullptr), VentilUseku(nullptr), Odpory(1, 1, 1),
      AktivniPrvky(1, 1, 1), PasivniPrvky(1, 1, 1), Nasledujici(1, 1, 0)
{
    Inicializuj();
    *this = zdroj;
}

CUsek& CUsek::operator=(const CUsek& z)
{
    CALL_STACK_MESSAGE("CUsek::operator=(CUsek)");
    if (this == &z) return *this;
    cislo = pcislo = xcislo = 0;
    Predchozi = Protejsi = nullptr;
    Priznaky = z.Priznaky;
    cadID = z.cadID;
    delka = z.delka;
    DelkaVykres = z.DelkaVykres;
    KolenaVykres = z.KolenaVykres;
    zadany_soucinitel_Z = z.zadany_soucinitel_Z;
    Udaj3 = z.Udaj3;
    tOkoli = z.tOkoli;
    PodlaziHodnota = z.PodlaziHodnota;
    dpVl = z.dpVl;
    kvVl = z.kvVl;
    stredni_vyvod_Tkusu = z.stredni_vyvod_Tkusu;
    StrCpyN(OznaceniMistnosti, z.OznaceniMistnosti, sizeof OznaceniMistnosti);
    CisloSkupinyMistnosti = z.CisloSkupinyMistnosti;
    PismenoSkupinyMistnosti = z.PismenoSkupinyMistnosti;
    PismenoPripojky = z.PismenoPripojky;
    BarvaRadku = z.BarvaRadku;
    BarvaRadku2 = z.BarvaRadku2;
    ZnackaRadku = z.ZnackaRadku;
    ZaznamTrubky = z.ZaznamTrubky;
    ZaznamIzolace = z.ZaznamIzolace;
    DN = z.DN;
    DNIzolace = z.DNIzolace;
    RadaID = z.RadaID;
    TloustkaIzolace = z.TloustkaIzolace;
    StavIzolace = z.StavIzolace;
    Lambda0 = z.Lambda0;
    for (int i = 0; i < 5; i++) Udaj7[i] = z.Udaj7[i];
    VybranDoKompenzatoru = z.VybranDoKompenzatoru;
    BodX = z.BodX;
    Lupr = z.Lupr;
    Udaj12[0] = z.Udaj12[0];
    Udaj12[1] = z.Udaj12[1];
    Vetev = z.Vetev;
    Podlazi = z.Podlazi;
    TypTrubky = z.TypTrubky;
    RozmerTrubky = z.RozmerTrubky;
    TypIzolace = z.TypIzolace;
    R = z.R;
    w = z.w;
    tw = z.tw;
    tZacatek = z.tZacatek;
    tZacatek_biz = z.tZacatek_biz;
    tZacatek_miz = z.tZacatek_miz;
    tk = z.tk;
    tk_biz = z.tk_biz;
    tk_miz = z.tk_miz;
    Qu = z.Qu;
    Qu_biz = z.Qu_biz;
    Qu_miz = z.Qu_miz;
    ts_iz = z.ts_iz;
    ts_biz = z.ts_biz;
    ts_miz = z.ts_miz;
    s_miz = z.s_miz;
    dpCesty = z.dpCesty;
    LCesty = z.LCesty;

    if (z.RegSpot && RegSpot)
        *RegSpot = *z.RegSpot;
    else if (z.RegSpot)
    {
        RegSpot = new CRegSpot(*z.RegSpot);
        RegSpot->Usek = this;
    }
    else
    {
        delete RegSpot;
        RegSpot = nullptr;
    }
    delete VentilUseku;
    VentilUseku = nullptr;
    if (z.VentilUseku)
    {
        VentilUseku = new CVentil(*z.VentilUseku);
        VentilUseku->Usek = this;
    }
    for (int i = Odpory.Array.Count - 1; i >= 0; i--)
    {
        const COdporZ* r = Odpory.Array.At(i);
        if (r && r->typ > 10) Odpory.Array.Delete(i);
    }
    for (int i = 0; i < z.Odpory.Array.Count; i++)
    {
        const COdporZ* r = z.Odpory.Array.At(i);
        if (!r || r->typ < 10) continue;
        COdporZ* kopie = new COdporZ(*r);
        if (Odpory.Array.Add(kopie) < 0) delete kopie;
    }
    AktivniPrvky.Array.DeleteAll();
    for (int i = 0; i < z.AktivniPrvky.Array.Count; i++)
    {
        const CVentil* v = z.AktivniPrvky.Array.At(i);
        if (!v) continue;
        CVentil* kopie = new CVentil(*v);
        kopie->Usek = this;
        if (AktivniPrvky.Array.Add(kopie) < 0) delete kopie;
    }
    PasivniPrvky.Array.DeleteAll();
    for (int i = 0; i < z.PasivniPrvky.Array.Count; i++)
    {
        const CPasivniPrvek* p = z.PasivniPrvky.Array.At(i);
        if (!p) continue;
        CPasivniPrvek* kopie = new CPasivniPrvek(*p);
        kopie->Usek = this;
        if (PasivniPrvky.Array.Add(kopie) < 0) delete kopie;
    }
    return *this;
}

CUsek::~CUsek()
{
    UvolniVlastni();
}

void CUsek::UvolniVlastni()
{
    // A sub-branch hanging on this section must not keep pointing to it.
    if (Spotrebic && Spotrebic->typ == 5) OdpojVetev();
    delete Spotrebic;
    Spotrebic = nullptr;
    delete RegSpot;
    RegSpot = nullptr;
    delete OkruhJJ;
    OkruhJJ = nullptr;
    delete VentilUseku;
    VentilUseku = nullptr;
    Odpory.Array.DeleteAll();
    AktivniPrvky.Array.DeleteAll();
    PasivniPrvky.Array.DeleteAll();
}

void CUsek::Inicializuj()
{
    // The one-pipe circuit stays with its ring section; the reader replaces it itself.
    COkruhTelesaJJ* okruh = OkruhJJ;
    OkruhJJ = nullptr;
    UvolniVlastni();
    OkruhJJ = okruh;
    Priznaky = 0;
    cislo = pcislo = xcislo = 0;
    Udaj1 = Udaj2 = 0;
    delka = 0.0;
    M = 0.0;
    Q = 0;
    zadany_soucinitel_Z = 0.0;
    Udaj3 = 0.0;
    tOkoli = VychoziTeplotaOkoli;
    dpVl = 0;
    PismenoPripojky = 0;
    ZaznamTrubky = structKatUdaje();
    ZaznamIzolace = structKatUdaje();
    DN = DNIzolace = RadaID = 0;
    TloustkaIzolace = 0.0;
    PodlaziHodnota = NoValue;
    stredni_vyvod_Tkusu = 0;
    memset(OznaceniMistnosti, 0, sizeof OznaceniMistnosti);
    CisloSkupinyMistnosti = 0;
    PismenoSkupinyMistnosti = 0;
    BarvaRadku = BarvaRadku2 = -1;
    ZnackaRadku = 0;
    for (int i = 0; i < 5; i++) Udaj7[i] = 0;
    cadID = 0;
    Udaj8 = Udaj9 = 0;
    VybranDoKompenzatoru = BodX = 0;
    Lupr = 0.0;
    Udaj12[0] = Udaj12[1] = 0.0;
    kvVl = 0.0;
    StavIzolace = 100;
    DelkaVykres = 0.0;
    KolenaVykres = 0;
    Lambda0 = 0.0;
    Vetev = nullptr;
    Predchozi = Protejsi = Protejsi2 = nullptr;
    Nasledujici.DeleteAll();
    Mistnost = nullptr;
    Podlazi = nullptr;
    TypIzolace = nullptr;
    TypTrubky = nullptr;
    RozmerTrubky = nullptr;
    NulujVysledky();
}

void CUsek::NulujVysledky()
{
    M = 0.0;
    Q = 0;
    M_TUV = 0.0;
    M_Predchozi = Vysledek4 = Vysledek6 = 0.0;
    s_miz = 0;
    dpCesty = 0;
    LCesty = 0.0;
    DTku = 0;
    PriznakVysledku = 0;
    SymbolTKusu = 0;
    DTRS = -1;
    R = w = tw = NoValue;
    ts_biz = ts_iz = ts = ts_miz = NoValue;
    // The water starts at the branch's supply temperature and leaves at the consumers'
    // return temperature; without a branch there is nothing to start from.
    tZacatek = tk = NoValue;
    if (Vetev)
    {
        tZacatek = VychoziVetve.Chlazeni ? Vetev->tw1_C : Vetev->tw1_H;
        tk = tZacatek;
        for (const CUsek* p : {Protejsi, Protejsi2})
            if (p && p->Spotrebic)
            {
                const double dt = p->Spotrebic->Dej_dt();
                if (Platne(dt) && Platne(tk)) tk -= dt;
            }
    }
    NeuplnyUsek = 0;
    tZacatek_biz = tZacatek_miz = tk_biz = tk_miz = NoValue;
    Qu = Qu_biz = Qu_miz = NoValue;
    Priznaky &= ~(0x8u | 0x10000u | 0x1000000u | 0xF000u);
    for (int i = Odpory.Array.Count - 1; i >= 0; i--)
    {
        const COdporZ* odpor = Odpory.Array.At(i);
        if (odpor && odpor->typ < 10) Odpory.Array.Delete(i);
    }
    if (Spotrebic) Spotrebic->znacka = 0;
    // A setting the user did not fix is designed again: it loses its value and what follows
    // from it, the kv at that setting and the control deviation (the valve elements' presetting
    // outputs that start at 0). A fixed setting keeps both.
    if (RegSpot)
        for (int i = 0; i < 2; i++)
        {
            RegSpot->TextNastaveni[i][0] = 0;
            RegSpot->dp[i] = 0;
            if (RegSpot->FixNastaveni[i]) continue;
            RegSpot->Nastaveni[i] = NoValue;
            RegSpot->kv[i] = 0.0;
            RegSpot->Xp[i] = 0.0;
        }
    // The kv of an armature given by its kv is the user's entry, not a result.
    if (VentilUseku)
    {
        VentilUseku->TextNastaveni[0] = 0;
        VentilUseku->dp = 0;
        if (VentilUseku->Druh != CVentil::vdKvArmatury && !VentilUseku->FixNastaveni)
        {
            VentilUseku->kv = 0.0;
            VentilUseku->Xp = 0.0;
            VentilUseku->Nastaveni = NoValue;
            VentilUseku->Text[0] = 0;
        }
    }
    // The radiator circuit of a one-pipe ring starts again with the ring section, with its
    // T-pieces there once each.
    if (OkruhJJ) OkruhJJ->Vynuluj();
    // The hot-water records are handed over afresh by every calculation.
    PrutokyTUV.clear();
}

void CUsek::NastavZpetneOdkazy()
{
    // A consumer read with its section knows nothing of it yet: without its section it would
    // count with no output and no flow.
    if (Spotrebic) Spotrebic->usek = this;
    if (RegSpot) RegSpot->Usek = this;
    if (VentilUseku) VentilUseku->Usek = this;
    if (OkruhJJ) OkruhJJ->kruh = this;
    for (int i = 0; i < AktivniPrvky.Array.Count; i++)
        if (AktivniPrvky.Array.At(i)) AktivniPrvky.Array.At(i)->Usek = this;
    for (int i = 0; i < PasivniPrvky.Array.Count; i++)
        if (PasivniPrvky.Array.At(i)) PasivniPrvky.Array.At(i)->Usek = this;
}

BOOL CUsek::Nacti(CIdStream& s, int verze)
{
    BOOL ok = s.Read(&Priznaky, 4) && s.Read(&cislo, 4) && s.Read(&pcislo, 4) && s.Read(&xcislo, 4);
    if (ok && verze >= 11) ok = s.Read(&Udaj1, 4);
    ok = ok && s.Read(&Udaj2, 4) && s.Read(&delka, 8) && s.Read(&M, 8) && s.Read(&Q, 4) &&
         s.Read(&zadany_soucinitel_Z, 8) && s.Read(&Udaj3, 8) && s.Read(&tOkoli, 8) && s.Read(&dpVl, 4) &&
         s.Read(&PismenoPripojky, 1) && ZaznamTrubky.Load(s) && ZaznamIzolace.Load(s) && s.Read(&DN, 4) &&
         s.Read(&DNIzolace, 4) && s.Read(&RadaID, 4) && s.Read(&TloustkaIzolace, 8) &&
         s.Read(&PodlaziHodnota, 8) && s.Read(&stredni_vyvod_Tkusu, 4) &&
         s.ReadShortString(OznaceniMistnosti, sizeof OznaceniMistnosti) && s.Read(&CisloSkupinyMistnosti, 4) &&
         s.Read(&PismenoSkupinyMistnosti, 1) && s.Read(&BarvaRadku, 4) && s.Read(&BarvaRadku2, 4) &&
         s.Read(&ZnackaRadku, 4);
    for (int i = 0; i < 4 && ok && verze >= 2; i++) ok = s.Read(&Udaj7[i], 4);
    if (ok && verze >= 3) ok = s.Read(&Udaj7[4], 4);
    if (ok && verze >= 4) ok = s.Read(&cadID, 4);
    if (ok && verze >= 8) ok = s.Read(&Udaj8, 4) && s.Read(&Udaj9, 4);
    if (ok && verze >= 5)
        ok = s.Read(&VybranDoKompenzatoru, 4) && s.Read(&BodX, 4) && s.Read(&Lupr, 8) && s.Read(&Udaj12[0], 8) &&
             s.Read(&Udaj12[1], 8);
    if (ok && verze >= 6) ok = s.Read(&kvVl, 8);
    if (ok && verze >= 10) ok = s.Read(&StavIzolace, 4);
    if (ok && verze >= 12) ok = s.Read(&DelkaVykres, 8) && s.Read(&KolenaVykres, 4);
    if (ok && verze >= 13) ok = s.Read(&Lambda0, 8);
    ok = ok && NactiObjekt(s, Spotrebic) && NactiObjekt(s, RegSpot);
    if (ok && verze >= 14) ok = NactiObjekt(s, OkruhJJ);
    ok = ok && NactiObjekt(s, VentilUseku);
    if (ok && verze >= 1) ok = s.Get(Odpory);
    if (ok && verze >= 7) ok = s.Get(AktivniPrvky);
    if (verze == 7 || verze == 8)
    {
        // These versions kept the passive elements as valves: each becomes an element of the
        // passive element strips with the valve's record, size and kind.
        TIdPtrArray<CVentil> stare(1, 1, 1);
        if (ok) ok = s.Get(stare);
        for (int i = 0; i < stare.Array.Count; i++)
        {
            const CVentil* v = stare.Array.At(i);
            if (!v) continue;
            CPasivniPrvek* p = new CPasivniPrvek;
            p->KatUdaje = v->KatUdaje;
            p->KatUdaje.ClassID = 14856;
            p->DN = v->DN;
            p->CisloPrvku = v->CisloPrvku;
            p->IndexDN = v->IndexDN;
            p->Cislo2 = v->Druh;
            if (PasivniPrvky.Array.Add(p) < 0) delete p;
        }
    }
    else if (ok && verze >= 9)
        ok = s.Get(PasivniPrvky);
    return ok;
}

BOOL CUsek::Load(CIdStream& s, int verze)
{
    CALL_STACK_MESSAGE("CUsek::Load(, %d)", verze);
    Inicializuj();
    delete OkruhJJ;
    OkruhJJ = nullptr;
    BOOL ok = Nacti(s, verze);
    Priznaky &= ~PRIZNAKY_BEHU;
    // A record that ends early leaves no half-read section behind.
    if (!ok)
    {
        Inicializuj();
        delete OkruhJJ;
        OkruhJJ = nullptr;
    }
    NastavZpetneOdkazy();
    return ok;
}

BOOL CUsek::Store(CIdStream& s) const
{
    CALL_STACK_MESSAGE("CUsek::Store");
    BOOL ok = s.Write(&Priznaky, 4) && s.Write(&cislo, 4) && s.Write(&pcislo, 4) && s.Write(&xcislo, 4) &&
              s.Write(&Udaj1, 4) && s.Write(&Udaj2, 4) && s.Write(&delka, 8) && s.Write(&M, 8) && s.Write(&Q, 4) &&
              s.Write(&zadany_soucinitel_Z, 8) && s.Write(&Udaj3, 8) && s.Write(&tOkoli, 8) && s.Write(&dpVl, 4) &&
              s.Write(&PismenoPripojky, 1) && ZaznamTrubky.Store(s) && ZaznamIzolace.Store(s) && s.Write(&DN, 4) &&
              s.Write(&DNIzolace, 4) && s.Write(&RadaID, 4) && s.Write(&TloustkaIzolace, 8) &&
              s.Write(&PodlaziHodnota, 8) && s.Write(&stredni_vyvod_Tkusu, 4) &&
              s.WriteShortString(OznaceniMistnosti) && s.Write(&CisloSkupinyMistnosti, 4) &&
              s.Write(&PismenoSkupinyMistnosti, 1) && s.Write(&BarvaRadku, 4) && s.Write(&BarvaRadku2, 4) &&
              s.Write(&ZnackaRadku, 4);
    for (int i = 0; i < 5 && ok; i++) ok = s.Write(&Udaj7[i], 4);
    ok = ok && s.Write(&cadID, 4) && s.Write(&Udaj8, 4) && s.Write(&Udaj9, 4) && s.Write(&VybranDoKompenzatoru, 4) &&
         s.Write(&BodX, 4) && s.Write(&Lupr, 8) && s.Write(&Udaj12[0], 8) && s.Write(&Udaj12[1], 8) &&
         s.Write(&kvVl, 8) && s.Write(&StavIzolace, 4) && s.Write(&DelkaVykres, 8) && s.Write(&KolenaVykres, 4) &&
         s.Write(&Lambda0, 8);
    // The consumer, its regulation and the one-pipe circuit belong to the supply side.
    const bool zpatecka = (Priznaky & PRIZNAK_ZPATECKA) != 0;
    ok = ok && s.PutPtr(zpatecka ? nullptr : Spotrebic) && s.PutPtr(zpatecka ? nullptr : RegSpot) &&
         s.PutPtr(zpatecka ? nullptr : OkruhJJ) && s.PutPtr(VentilUseku) && s.Put(Odpory) && s.Put(AktivniPrvky) &&
         s.Put(PasivniPrvky);
    return ok;
}

// ---- hydraulics -----------------------------------------------------------------------------------

double CUsek::Spocti_R(double ro, double ni)
{
    CALL_STACK_MESSAGE("CUsek::Spocti_R(%g, %g)", ro, ni);
    if (!TypTrubky || !RozmerTrubky) return NoValue;
    const double d1 = RozmerTrubky->d1, st = RozmerTrubky->s;
    if (!Platne(d1) || !Platne(st)) return NoValue;
    const double d = (d1 - 2.0 * st) / 1000.0;
    const double m = Dej_M();
    if (!Kladne(ro) || !Kladne(ni) || !Kladne(d) || !Kladne(w) || !Kladne(m)) return NoValue;
    const double k = Platne(TypTrubky->Drsnost) ? TypTrubky->Drsnost : 0.0;
    const double r = Dej_R(ro, ni, k, d, w, m / 3600.0);
    if (!Platne(r)) return NoValue;
    R = r;
    return R;
}

int CUsek::PouzitD2f = 0;

double CUsek::Dej_diTvarovky(double d) const
{
    if (PouzitD2f && RozmerTrubky && Kladne(RozmerTrubky->d2f) && RozmerTrubky->d2f + 1e-10 < d) return RozmerTrubky->d2f;
    return d;
}

double CUsek::SumaZeta(int skupina, bool rozdeleni)
{
    double suma = 0.0;
    const int vyrobce = TypTrubky ? TypTrubky->IndexZ : 0;
    for (int i = 0; i < Odpory.Array.Count; i++)
    {
        COdporZ* r = Odpory.Array.At(i);
        if (!r) continue;
        const int k = r->typ;
        if (skupina == 0 && !((k >= 10 && k <= 20) || k >= 40)) continue;
        if (skupina > 0 && !((k >= 1 && k <= 9) || (k >= 21 && k <= 39))) continue;
        if (rozdeleni)
        {
            static const double pevne[7] = {0.0, 0.6, 1.0, 2.0, 1.5, 3.0, 8.0};
            if (k >= 1 && k <= 6) suma += pevne[k];
            continue;
        }
        if (k >= 1 && k <= 6)
        {
            CUsek* jiny = (k == 2 && (Priznaky & PRIZNAK_OBTOK)) ? Protejsi2 : Predchozi;
            if (!jiny || !RozmerTrubky || !jiny->RozmerTrubky) continue;
            const double mTento = Dej_M(), mJiny = jiny->Dej_M();
            if (!(mTento > 0.0) || !(mJiny > 0.0)) continue;
            const double dTento = Dej_diTvarovky(Dej_di()), dJiny = jiny->Dej_diTvarovky(jiny->Dej_di());
            if (!Kladne(dTento) || !Kladne(dJiny)) continue;
            if (k == 1 || k == 3)
                suma += r->Spocti_ZetaTKusu(mJiny, mTento, dJiny, dTento);
            else
                suma += r->Spocti_ZetaTKusu(mTento, mJiny, dTento, dJiny);
            continue;
        }
        const double z = r->Dej_Zeta(vyrobce, DN);
        if (Platne(z)) suma += z;
    }
    return suma;
}

namespace {

// While its branch distributes the flows, a section's coefficients stay fixed per kind: the
// T-pieces do not follow the flows the distribution is still searching for.
bool RozdeleniBezi(const CUsek* u)
{
    return u->Vetev && (u->Vetev->Stav & 0x20);
}

} // namespace

double CUsek::Dej_SumaZeta()
{
    return SumaZeta(-1, RozdeleniBezi(this));
}

double CUsek::Dej_SumaZetaSkupiny(int skupina)
{
    return SumaZeta(skupina < 0 ? 0 : skupina, RozdeleniBezi(this));
}

int CUsek::Dej_dpZ(double ro)
{
    CALL_STACK_MESSAGE("CUsek::Dej_dpZ(%g)", ro);
    const int bezVysledku = (int)0x80000000;
    // A zero density or diameter would divide: no result rather than a trap.
    if (!Kladne(ro) || !RozmerTrubky) return bezVysledku;
    const double d = Dej_di();
    if (!Kladne(d)) return bezVysledku;
    const double mh = Dej_M();
    if (!Platne(mh)) return bezVysledku;
    const double m = mh / 3600.0;
    const double zp = Kladne(zadany_soucinitel_Z) ? zadany_soucinitel_Z : 0.0;
    double Z;
    if (!PouzitD2f)
        Z = (Dej_SumaZeta() + zp) * 0.8114 / pow(d, 4) * m * m / ro;
    else
    {
        Z = Dej_SumaZetaSkupiny(0) * 0.8114 / pow(d, 4) * m * m / ro;
        const double zf = Dej_SumaZetaSkupiny(1) + zp;
        if (zf != 0.0)
        {
            double df = d;
            if (Kladne(RozmerTrubky->d2f) && d > RozmerTrubky->d2f + 1e-10)
            {
                df = RozmerTrubky->d2f;
                Priznaky |= 0x10000;
            }
            Z += zf * 0.8114 / pow(df, 4) * m * m / ro;
        }
    }
    return RoundToInt(Z);
}

structUsekPrvku CUsek::DejUdajeProPrvky(double ro)
{
    // The branch's fluid and temperatures join these once the section knows its branch.
    structUsekPrvku u;
    u.Cislo = cislo;
    u.M = Dej_M();
    u.tk = tk;
    u.Zpatecka = (Priznaky & PRIZNAK_ZPATECKA) != 0;
    u.dpVl = dpVl;
    u.DTRS = DTRS;
    u.MaSpotrebic = Spotrebic != nullptr;
    u.ro = ro;
    // Without the branch's fluid and temperatures a valve has no density to work with and
    // would lose nothing.
    if (Vetev)
    {
        u.tw1 = Vetev->tw1;
        u.dt = Vetev->dt;
        u.Kapalina = Vetev->Kapalina;
        u.OznaceniVetve = Vetev->DejOznaceni();
    }
    if (Spotrebic) u.dtSpotrebice = Spotrebic->Dej_dt();
    return u;
}

int CUsek::Dej_dpPriHustote(double ro)
{
    CALL_STACK_MESSAGE("CUsek::Dej_dpPriHustote(%g)", ro);
    const double m = Dej_M();
    if (!Kladne(ro) || !Kladne(m)) return 0;
    double dp = 0.0;
    if (Kladne(delka) && Kladne(R)) dp += RoundToInt(delka * R);
    const int dpZ = Dej_dpZ(ro);
    if (dpZ != (int)0x80000000) dp += dpZ;
    if (RegSpot)
    {
        RegSpot->VypocetZtraty3(ro, m);
        dp += RegSpot->dp[2];
    }
    if (VentilUseku && VentilUseku->Typ && VentilUseku->Velikost)
    {
        const int model = VentilUseku->Model();
        if (model < 200 || model == 221 || (model >= 261 && model <= 263))
            VentilUseku->Vypocet(DejUdajeProPrvky(ro));
        else
        {
            const CDNVentilu* r = VentilUseku->Velikost;
            const double kvs = r->kvs;
            const double kvCast = Kladne(kvs) ? m * m / ro * 100.0 / (kvs * kvs) : 0.0;
            VentilUseku->dp = RoundToInt(kvCast + 1000.0 * r->Fc);
            VentilUseku->kv = kvs;
        }
        dp += VentilUseku->dp;
    }
    else
        dp += dpVl;
    for (int i = 0; i < AktivniPrvky.Array.Count; i++)
    {
        CVentil* v = AktivniPrvky.Array.At(i);
        if (!v) continue;
        v->VypocetZtraty(ro, m);
        dp += v->dp;
    }
    if (Kladne(kvVl)) dp += Dej_dpKv(kvVl, m, ro);
    // Far beyond any real network; keeps the sum inside an int.
    if (dp > 2147483647.0) return 2147483647;
    if (dp < -2147483647.0) return -2147483647;
    return (int)dp;
}

int CUsek::TridaStanic(int n)
{
    static const int meze[10] = {1, 4, 14, 49, 75, 100, 122, 148, 180, 200};
    int trida = 1;
    while (trida <= 10 && n > meze[trida - 1]) trida++;
    return trida;
}

int CUsek::NastavOdpor(int druh, int pocet)
{
    if (pocet == 0)
    {
        for (int i = 0; i < Odpory.Array.Count;)
        {
            const COdporZ* r = Odpory.Array.At(i);
            if (r && r->typ == druh)
                Odpory.Array.Delete(i);
            else
                i++;
        }
        return 0;
    }
    for (int i = 0; i < Odpory.Array.Count; i++)
    {
        COdporZ* r = Odpory.Array.At(i);
        if (r && r->typ == druh)
        {
            r->pocet = pocet;
            return 0;
        }
    }
    COdporZ* r = new COdporZ(druh);
    r->pocet = pocet;
    const char* text = "";
    switch (druh)
    {
    case 8: text = "Připojení na tvarovku @sz@n8"; break;
    case 14: text = "Redukce - zůžení náhlé"; r->dzeta = 0.3; break;
    case 21: text = "Koleno"; break;
    case 22: text = "Oblouk 90°  r/d = 1,5"; break;
    case 23: text = "Oblouk 90°  r/d = 2,5"; break;
    }
    StrCpyN(r->nazev, text, sizeof r->nazev);
    if (Odpory.Array.Add(r) < 0) delete r;
    return 0;
}

int CUsek::Dej_PocetOdporu(int druh) const
{
    int pocet = 0;
    for (int i = 0; i < Odpory.Array.Count; i++)
    {
        const COdporZ* r = Odpory.Array.At(i);
        if (r && r->typ == druh) pocet += r->pocet;
    }
    return pocet;
}

double CUsek::Dej_Objem()
{
    if (!Kladne(delka)) return 0.0;
    const double d = Dej_di();
    if (!Kladne(d)) return 0.0;
    return 3.14159265358979 * d * d / 4.0 * delka;
}

double CUsek::Dej_tOkoli() const
{
    // The room of the connected consumer, of the return partner's consumer, of the supply
    // partner's consumer; else the section's room; else its own value; else the job's default.
    const CUsek* mozne[] = {this, Protejsi2, Protejsi};
    for (const CUsek* u : mozne)
        if (u && u->Spotrebic)
        {
            const double ti = u->Spotrebic->Dej_ti();
            if (Platne(ti)) return ti;
        }
    if (Mistnost)
    {
        const double ti = Uloha && Uloha->RezimVypoctu == 1 ? Mistnost->ti_C : Mistnost->ti_H;
        if (Platne(ti)) return ti;
    }
    if (Platne(tOkoli)) return tOkoli;
    if (Uloha && Platne(Uloha->to)) return Uloha->to;
    return VychoziTeplotaOkoli;
}

double CUsek::Dej_Prodlouzeni()
{
    if (!TypTrubky || !Kladne(delka)) return 0.0;
    const double ta = Dej_tOkoli();
    if (!Platne(ta) || !Platne(tw) || !Platne(TypTrubky->Alfa)) return 0.0;
    return delka * TypTrubky->Alfa * (tw - ta) / 1000.0;
}

double CUsek::RTep(double Riz, double Do, bool sVrstvou, int ulozeni, double& tsVysledek)
{
    const double pi = 3.14159265358979;
    if (!TypTrubky || !RozmerTrubky || !Kladne(TypTrubky->Lambda)) return NoValue;
    const double D = RozmerTrubky->d1 / 1000.0, d = Dej_di();
    if (!Kladne(D) || !Kladne(d) || !(D > d) || !Kladne(w) || !Platne(tw)) return NoValue;
    const double ta = Dej_tOkoli();
    if (!Platne(ta) || !Kladne(Do)) return NoValue;
    const double ai = 3364.0 * pow(w, 0.85) * (1.0 + 0.014 * tw);
    if (!(ai > 0.0)) return NoValue;
    const double Ri = 1.0 / (ai * pi * d);
    const double Rp = log(D / d) / (2.0 * pi * TypTrubky->Lambda);
    const double vnitrni = Ri + Rp + (sVrstvou ? Riz : 0.0);
    auto vnejsi = [&](double delta) -> double {
        if (ulozeni == 0) return 1.11;
        if (ulozeni == 1) return 0.42;
        if (ulozeni == 2) return 0.0;
        const double ae = 9.4 + 0.053 * delta;
        // A surface far colder than the air gives no transfer coefficient.
        return ae > 0.0 ? 1.0 / (pi * Do * ae) : NoValue;
    };
    double delta = Platne(ts_miz) ? ts_miz - ta : ta;
    double Re = vnejsi(delta);
    if (!Platne(Re)) return NoValue;
    double Rc = vnitrni + Re;
    double t = tw - vnitrni / Rc * (tw - ta);
    tsVysledek = t;
    if (ulozeni == -1 || (ulozeni < 0 || ulozeni > 2))
    {
        for (int krok = 0; krok < 200; krok++)
        {
            Re = vnejsi(t - ta);
            if (!Platne(Re)) return NoValue;
            Rc = vnitrni + Re;
            const double nova = tw - vnitrni / Rc * (tw - ta);
            tsVysledek = nova;
            const bool konec = fabs(nova - t) < 0.01;
            t = nova;
            if (konec) break;
        }
    }
    return Rc;
}

double CUsek::Dej_RTepBezIzolace(int ulozeni)
{
    const double D = RozmerTrubky ? RozmerTrubky->d1 / 1000.0 : 0.0;
    double t = NoValue;
    const double r = RTep(0.0, D, false, ulozeni, t);
    if (Platne(r)) ts_biz = t;
    return r;
}

double CUsek::Dej_RTepSTloustkou(double lambda, double s, int stav, int ulozeni)
{
    const double pi = 3.14159265358979;
    if (!RozmerTrubky || !Kladne(lambda) || !Platne(s) || s < 0.0) return NoValue;
    const double D = RozmerTrubky->d1 / 1000.0;
    if (!Kladne(D)) return NoValue;
    const double Do = D + 2.0 * (double)(int)s / 1000.0;
    double Riz = log(Do / D) / (2.0 * pi * lambda);
    if (stav)
    {
        if (StavIzolace <= 0)
            Riz = 0.0;
        else if (StavIzolace < 100)
            Riz = Riz * StavIzolace / 100.0;
    }
    double t = NoValue;
    const double r = RTep(Riz, Do, true, ulozeni, t);
    if (Platne(r)) ts_miz = t;
    return r;
}

double CUsek::Dej_RTepSIzolaci(int stav, int ulozeni)
{
    const double pi = 3.14159265358979;
    const CDNIzolace* rozmer = TypIzolace ? TypIzolace->Dej_Radek(RadaID, DNIzolace) : nullptr;
    const double lambdaIz = rozmer && rozmer->Rada ? rozmer->Rada->Lambda : NoValue;
    if (!rozmer || !RozmerTrubky || !Kladne(lambdaIz) || !Platne(rozmer->Tloustka))
    {
        const double r = Dej_RTepBezIzolace(ulozeni);
        ts_iz = ts = ts_biz;
        return r;
    }
    double D = RozmerTrubky->d1 / 1000.0;
    if (Kladne(rozmer->d2)) D = rozmer->d2 / 1000.0;
    if (!Kladne(D)) return NoValue;
    const double Do = D + 2.0 * rozmer->Tloustka / 1000.0;
    double Riz = log(Do / D) / (2.0 * pi * lambdaIz);
    if (stav)
    {
        if (StavIzolace <= 0)
            Riz = 0.0;
        else if (StavIzolace < 100)
            Riz = Riz * StavIzolace / 100.0;
    }
    double t = NoValue;
    const double r = RTep(Riz, Do, true, ulozeni, t);
    if (Platne(r)) ts_iz = ts = t;
    return r;
}

namespace {

// The regulation record whose elements this section regulates with: its own, or on a return
// section the partner's.
CRegSpot* RegulaceUseku(CUsek& u, int druh, int& prvek)
{
    prvek = druh == 1 ? 0 : 2;
    if (!(u.Priznaky & PRIZNAK_ZPATECKA)) return u.RegSpot;
    CUsek* p = u.Protejsi ? u.Protejsi : u.Protejsi2;
    if (druh == 1) prvek = 1;
    return p ? p->RegSpot : nullptr;
}

} // namespace

int CUsek::Dej_dpRP(int druh)
{
    if (druh == 5)
    {
        int suma = 0;
        for (int i = 0; i < AktivniPrvky.Array.Count; i++)
        {
            const CVentil* v = AktivniPrvky.Array.At(i);
            if (v && v->Typ && v->dp > 0) suma += v->dp;
        }
        return suma;
    }
    if (druh == 4) return VentilUseku && VentilUseku->Typ && VentilUseku->dp > 0 ? VentilUseku->dp : 0;
    if (druh != 1 && druh != 2) return 0;
    int i;
    const CRegSpot* r = RegulaceUseku(*this, druh, i);
    return r && r->Typ[i] && r->dp[i] > 0 ? r->dp[i] : 0;
}

double CUsek::Dej_kvRP(int druh)
{
    if (druh == 4) return VentilUseku && VentilUseku->Typ && Kladne(VentilUseku->kv) ? VentilUseku->kv : 0.0;
    if (druh != 1 && druh != 2) return 0.0;
    int i;
    const CRegSpot* r = RegulaceUseku(*this, druh, i);
    return r && r->Typ[i] && Kladne(r->kv[i]) ? r->kv[i] : 0.0;
}

double CUsek::Dej_NastaveniRP(int druh)
{
    if (druh == 4)
    {
        if (!VentilUseku) return NoValue;
        const int model = VentilUseku->Model();
        // Pressure hoses are set by their length.
        if (model >= 261 && model <= 263) return (double)VentilUseku->Delka;
        return Platne(VentilUseku->Nastaveni) && VentilUseku->Nastaveni >= 0.0 ? VentilUseku->Nastaveni : NoValue;
    }
    if (druh != 1 && druh != 2) return NoValue;
    int i;
    const CRegSpot* r = RegulaceUseku(*this, druh, i);
    return r && Platne(r->Nastaveni[i]) && r->Nastaveni[i] >= 0.0 ? r->Nastaveni[i] : NoValue;
}

double CUsek::Dej_LOdZacatkuVetve()
{
    // Every section on the way keeps its own path length. A chain is walked at most as far as
    // a branch can have sections, so a damaged chain that closes on itself still ends.
    std::vector<CUsek*> cesta;
    for (CUsek* u = this; u && cesta.size() < 100000; u = u->Predchozi) cesta.push_back(u);
    double suma = 0.0;
    for (size_t i = cesta.size(); i-- > 0;)
    {
        if (Platne(cesta[i]->delka)) suma += cesta[i]->delka;
        cesta[i]->LCesty = suma;
    }
    return LCesty;
}

double CUsek::Dej_MaxDiNasledujicich()
{
    double nejvetsi = 0.0;
    for (int i = 0; i < Nasledujici.Count; i++)
    {
        CUsek* n = Nasledujici.At(i);
        if (!n || !n->RozmerTrubky) continue;
        const double d = n->Dej_di();
        if (Platne(d) && d > nejvetsi) nejvetsi = d;
    }
    return nejvetsi;
}

double CUsek::Upoz(int volba, double D, int dn)
{
    if (volba == 0 || volba == 3 || volba == 4)
    {
        if (!Platne(D) || D <= 0.0) return 0.0;
        if (D < 22.0) return 0.15;
        if (D < 44.0) return 0.18;
        if (D < 80.0) return 0.27;
        if (D < 140.0) return 0.34;
        if (D < 220.0) return 0.40;
        return 0.50;
    }
    if (volba != 1 && volba != 2) return 0.0;
    static const int meze[12] = {20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 175, 200};
    static const double pevne[13] = {0.14, 0.17, 0.18, 0.21, 0.23, 0.25, 0.27, 0.28, 0.32, 0.36, 0.38, 0.39, 0.50};
    static const double ohebne[13] = {0.16, 0.19, 0.20, 0.24, 0.26, 0.30, 0.31, 0.32, 0.36, 0.40, 0.44, 0.46, 0.50};
    int i = 0;
    while (i < 12 && dn > meze[i]) i++;
    return volba == 1 ? pevne[i] : ohebne[i];
}

double CUsek::Dej_Upoz(int volba) const
{
    if (!RozmerTrubky) return 0.0;
    return Upoz(volba, RozmerTrubky->d1, RozmerTrubky->DN);
}

// ---- Operations of the interface ------------------------------------------------------------------
// The rest answer neutral values and change nothing until they are built.

void CUsek::NastavCisla(int c, int pc)
{
    cislo = c;
    pcislo = pc;
}

void CUsek::NastavXCislo(int x)
{
    xcislo = x;
}

void CUsek::NastavUdaj1(int udaj)
{
    Udaj1 = udaj;
}

void CUsek::NastavTKus(int vyvod)
{
    stredni_vyvod_Tkusu = vyvod;
}

void CUsek::NastavPodlazi(double hodnota)
{
    if (Spotrebic) PodlaziHodnota = hodnota;
}

void CUsek::NastavDelkuZVykresu(double L)
{
    if (!Platne(L) || L < 0.0) return;
    DelkaVykres = L;
    if (!(Priznaky & 0x8000000)) delka = L;
}

void CUsek::NastavKolenaZVykresu(int pocet)
{
    KolenaVykres = pocet;
    if (!(Priznaky & 0x8000000)) NastavOdpor(21, pocet);
}

void CUsek::DejIdentifikaci(int& cisloVetve, char& pismenoVetve, int& zpatecka, int& c, int& pc)
{
    cisloVetve = Vetev ? Vetev->Dej_Cislo() : 0;
    pismenoVetve = Vetev ? Vetev->Dej_Index() : 0;
    zpatecka = (Priznaky & PRIZNAK_ZPATECKA) ? 1 : 0;
    c = cislo;
    pc = pcislo;
}

int CUsek::DejStavKresleni()
{
    int stav = 0;
    if (PriznakVysledku != 0) stav |= 0x1;
    if (Priznaky & 0x40000) stav |= 0x8;
    if (!(Priznaky & 0x2000000)) stav |= 0x10;
    if (VentilUseku && VentilUseku->Typ)
    {
        const int model = VentilUseku->Model();
        stav |= (model >= 261 && model <= 263) ? 0x2 : 0x4;
    }
    return stav;
}

void CUsek::NastavIzolovat(int izolovat)
{
    // Bit 0x10 insulates the section again; anything else marks it not insulated and drops its
    // insulation.
    if (izolovat & 0x10)
    {
        Priznaky &= ~0x2000000u;
        return;
    }
    Priznaky |= 0x2000000u;
    ZaznamIzolace = structKatUdaje();
    TypIzolace = nullptr;
    DNIzolace = 0;
    RadaID = 0;
    TloustkaIzolace = 0.0;
}

const char* CUsek::DejTextDN()
{
    if (!RozmerTrubky)
        StrCpyN(TextUseku, "DN ?", sizeof TextUseku);
    else
        snprintf(TextUseku, sizeof TextUseku, "DN %d%s", RozmerTrubky->DN, (Priznaky & 0x10) ? " fix" : "");
    return TextUseku;
}

double CUsek::Dej_di()
{
    return RozmerTrubky ? RozmerTrubky->Dej_di() : 0.0;
}

double CUsek::Dej_Delku()
{
    return delka;
}

const char* CUsek::DejNazevTrubky(int volba)
{
    TextUseku[0] = 0;
    if (!TypTrubky) return TextUseku;
    if (volba == 1)
        StrCpyN(TextUseku, TypTrubky->NazevTypu, sizeof TextUseku);
    else
        StrCpyN(TextUseku, TypTrubky->Dej_Oznaceni(), sizeof TextUseku);
    return TextUseku;
}

const char* CUsek::DejRozmerTrubky()
{
    TextUseku[0] = 0;
    if (!TypTrubky) return TextUseku;
    const int format = TypTrubky->FormatKoty;
    if (format == 0)
    {
        if (RozmerTrubky) snprintf(TextUseku, sizeof TextUseku, "DN %d", RozmerTrubky->DN);
        return TextUseku;
    }
    if (format < 1 || format > 5 || !RozmerTrubky || !Kladne(RozmerTrubky->d1) || !Kladne(RozmerTrubky->s))
        return TextUseku;
    char D[32], t[32];
    Orizni(D, sizeof D, RozmerTrubky->d1);
    Orizni(t, sizeof t, RozmerTrubky->s);
    const CString T = TypTrubky->Dej_Oznaceni();
    switch (format)
    {
    case 1: snprintf(TextUseku, sizeof TextUseku, "%sx%s", D, t); break;
    case 2: snprintf(TextUseku, sizeof TextUseku, "%s/DN %d", (const char*)T, RozmerTrubky->DN); break;
    case 3: snprintf(TextUseku, sizeof TextUseku, "%s/%sx%s", (const char*)T, D, t); break;
    case 4: snprintf(TextUseku, sizeof TextUseku, "%sDN%d", (const char*)T, RozmerTrubky->DN); break;
    case 5: snprintf(TextUseku, sizeof TextUseku, "%s%sx%s", (const char*)T, D, t); break;
    }
    return TextUseku;
}

const char* CUsek::DejDxS()
{
    TextUseku[0] = 0;
    if (RozmerTrubky && Kladne(RozmerTrubky->d1) && Kladne(RozmerTrubky->s))
    {
        char D[32], s[32];
        Orizni(D, sizeof D, RozmerTrubky->d1);
        Orizni(s, sizeof s, RozmerTrubky->s);
        snprintf(TextUseku, sizeof TextUseku, "%sx%s", D, s);
    }
    return TextUseku;
}

namespace {

// Inner diameter and thickness of an insulation size, each trimmed, "x" between them.
void RozmeryIzolace(char* cil, size_t velikost, const CDNIzolace* r)
{
    cil[0] = 0;
    char a[32], b[32];
    bool prumer = false;
    if (Kladne(r->d2))
    {
        Orizni(a, sizeof a, r->d2);
        StrCpyN(cil, a, (int)velikost);
        prumer = true;
    }
    if (Kladne(r->Tloustka))
    {
        Orizni(b, sizeof b, r->Tloustka);
        size_t n = strlen(cil);
        snprintf(cil + n, velikost - n, "%s%s", prumer ? "x" : "", b);
    }
}

} // namespace

int CUsek::TextIzolace = 0;

const char* CUsek::DejOznaceniIzolace()
{
    TextUseku[0] = 0;
    if (TypIzolace) StrCpyN(TextUseku, TypIzolace->Dej_Oznaceni(), sizeof TextUseku);
    return TextUseku;
}

const char* CUsek::DejTextIzolace()
{
    TextUseku[0] = 0;
    const CDNIzolace* r = TypIzolace ? TypIzolace->Dej_Radek(RadaID, DNIzolace) : nullptr;
    if (!r) return TextUseku;
    char rozmery[96];
    RozmeryIzolace(rozmery, sizeof rozmery, r);
    const CString o = TypIzolace->Dej_Oznaceni();
    if (TextIzolace == 0)
        StrCpyN(TextUseku, rozmery, sizeof TextUseku);
    else if (TextIzolace == 1)
        snprintf(TextUseku, sizeof TextUseku, "%s/%s", (const char*)o, rozmery);
    else if (TextIzolace == 2)
        snprintf(TextUseku, sizeof TextUseku, "%s%s", (const char*)o, rozmery);
    return TextUseku;
}

const char* CUsek::DejPopisIzolace()
{
    TextUseku[0] = 0;
    const CDNIzolace* r = TypIzolace ? TypIzolace->Dej_Radek(RadaID, DNIzolace) : nullptr;
    if (r)
    {
        char rozmery[96];
        RozmeryIzolace(rozmery, sizeof rozmery, r);
        snprintf(TextUseku, sizeof TextUseku, "%s/%s", (const char*)TypIzolace->Dej_Oznaceni(), rozmery);
    }
    else if (RozmerTrubky && TypIzolace)
        StrCpyN(TextUseku, "nenalezena", sizeof TextUseku);
    else if (Priznaky & 0x2000000)
        StrCpyN(TextUseku, "neizolovat", sizeof TextUseku);
    else if (!TypIzolace)
        StrCpyN(TextUseku, "bez izolace", sizeof TextUseku);
    return TextUseku;
}

int CUsek::Dej_DTku()
{
    return DTku;
}

double CUsek::Dej_w()
{
    return w;
}

double CUsek::Dej_M()
{
    if (!Platne(M)) M = 0.0;
    // A section that carries the hot water of apartment stations answers their design flows.
    if (!PrutokyTUV.empty())
    {
        double suma = 0.0;
        for (const str_MTV_MTel& z : PrutokyTUV)
            if (Platne(z.M)) suma += z.M;
        return suma;
    }
    // A hot-water branch ("BSTV") carries the hot-water flow; a station branch ("BS") its own
    // flow when it has one, else the hot-water flow.
    if (Vetev && Vetev->ucel == 5) return Platne(M_TUV) ? M_TUV : 0.0;
    if (Vetev && Vetev->ucel == 3) return M > 0.0 ? M : (Platne(M_TUV) ? M_TUV : 0.0);
    return M;
}

int CUsek::Dej_Q()
{
    return Q;
}

int CUsek::OtevriUsek(int /*pozice*/, CWnd* /*rodic*/)
{
    return 0;
}

int CUsek::OtevriRegulaci(int /*pozice*/, CWnd* /*rodic*/)
{
    return 0;
}

void CUsek::NastavZvyrazneni(int zvyraznit)
{
    // Only 0 and 1 mean something; any other value leaves the selection as it is.
    if (zvyraznit == 1)
        Priznaky |= 0x40000;
    else if (zvyraznit == 0)
        Priznaky &= ~0x40000u;
}

void CUsek::OtevriPrvek(int /*idPrvku*/) {}

int CUsek::OtevriPrvky()
{
    return EditujPrvky();
}

// ---- COkruhTelesaJJ ------------------------------------------------------------------------------

COkruhTelesaJJ::COkruhTelesaJJ() : kruh(nullptr)
{
    Inicializuj();
}

BOOL COkruhTelesaJJ::Load(CIdStream& s)
{
    BOOL ok = s.Get(usekPrivod) && s.Get(usekZpatecka) && s.Get(usekObtok);
    usekPrivod.Protejsi = &usekZpatecka;
    usekZpatecka.Protejsi = &usekPrivod;
    usekObtok.Priznaky |= PRIZNAK_OBTOK;
    return ok;
}

BOOL COkruhTelesaJJ::Store(CIdStream& s) const
{
    return s.Put(usekPrivod) && s.Put(usekZpatecka) && s.Put(usekObtok);
}
