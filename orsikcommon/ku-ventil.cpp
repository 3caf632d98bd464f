// The valve catalogue classes of ku-ventil.h, compiled into the model of each program that
// keeps valve catalogues; KUZAK_VENT_VODA selects the water programs' form.
#include "KUVentil.h"

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "CallStack.h"
#include "Globals.h"
#ifdef KUZAK_VENT_VODA
#include "KUTrubky.h"
#endif
#include "KUVerze.h"
#include "XVentil.h"
#include "commdef.h"
#include "idstream.h"
#include "kuzak-vent.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"

using namespace ventil;

int VypocetXp = 0;  // never set in the water programs: they have no such option

namespace {

// A text of another module cut to a field of the job (the field's size counts the zero).
template <size_t N>
void NastavText(char (&cil)[N], const char* zdroj)
{
    StrCpyN(cil, zdroj ? zdroj : "", (int)N);
}

double Cislo(double x)
{
    return SanitizeDouble(x);
}

// Empties a table and fills it with copies of the rows of another, in their order.
template <class T>
void KopirujRadky(TIdPtrArray<T>& cil, const TIdPtrArray<T>& zdroj)
{
    cil.Array.DeleteAll();
    for (int i = 0; i < zdroj.Array.Count; i++)
    {
        const T* radek = zdroj.Array.At(i);
        if (!radek) continue;
        T* kopie = new T(*radek);
        if (cil.Array.Add(kopie) < 0) delete kopie;
    }
}

// Puts a row into its sorted place; a row whose number is there already is refused by the
// list (with its message) and deleted, and the list takes further rows again.
template <class T>
T* ZaradRadek(TIdPtrArray<T>& tabulka, T* radek)
{
    if (tabulka.Add(radek) < 0)
    {
        delete radek;
        tabulka.Array.ResetState();
        return nullptr;
    }
    return radek;
}

template <class T, class X>
void NaplnTabulku(TIdPtrArray<T>& tabulka, const TIndirectArray<X>& zaznamy)
{
    tabulka.Array.DeleteAll();
    for (int i = 0; i < zaznamy.Count; i++)
        if (zaznamy.At(i)) ZaradRadek(tabulka, new T(*zaznamy.At(i)));
}

// Reads a stored table into an emptied list.
template <class T>
BOOL CtiTabulku(CIdStream& stream, TIdPtrArray<T>& tabulka)
{
    tabulka.Array.DeleteAll();
    return stream.Get(tabulka);
}

// The presetting limit is stored as the largest double when there is none. The stream's gate
// for doubles would make that the no-value, below every setting, and limit the valve to its
// first row; a limit that is not a usable number means no limit.
BOOL CtiNpMax(CIdStream& stream, double& NpMax)
{
    double x = 0.0;
    if (!stream.Read(static_cast<void*>(&x), 8)) return FALSE;
    NpMax = isnan(x) || IsNoValue(x) || x > Nejvetsi ? Nejvetsi : x;
    return TRUE;
}

// Fixed shared buffers of the texts handed out by pointer.
char TextNastaveni[64];
#ifndef KUZAK_VENT_VODA
// The water programs share their buffer with the pipe and insulation catalogues.
char TextOznaceni[64];
#endif

}  // namespace

// ---- setting rows -----------------------------------------------------------------------

CNastA::CNastA() : PC(0), Alfa(0.0), Np(0.0), kv(0.0), Xp(0.0), Priznak(0), Parametr(0.0)
{
    memset(Pr, 0, sizeof Pr);
}
CNastA::CNastA(const CNastA& zdroj) : CRoot()
{
    *this = zdroj;
}
CNastA::CNastA(const XNastA& x) : CNastA()
{
    PC = x.PC;
    Alfa = Cislo(x.Alfa);
    NastavText(Pr, x.Provedeni);
    Np = Cislo(x.Np);
    kv = Cislo(x.kv);
    Xp = Cislo(x.Xp);
    Priznak = x.Cislo2;
    Parametr = Cislo(x.Hodnota6);
}
CNastA::~CNastA() {}
CNastA& CNastA::operator=(const CNastA& z)
{
    PC = z.PC;
    Alfa = z.Alfa;
    memcpy(Pr, z.Pr, sizeof Pr);
    Np = z.Np;
    kv = z.kv;
    Xp = z.Xp;
    Priznak = z.Priznak;
    Parametr = z.Parametr;
    return *this;
}
BOOL CNastA::Load(CIdStream& s)
{
    return s.Read(&PC, 4) && s.Read(&Alfa, 8) && s.Read(&Np, 8) && s.ReadShortString(Pr, sizeof Pr) &&
           s.Read(&kv, 8) && s.Read(&Xp, 8) && s.Read(&Priznak, 4) && s.Read(&Parametr, 8);
}
BOOL CNastA::Store(CIdStream& s) const
{
    return s.Write(&PC, 4) && s.Write(&Alfa, 8) && s.Write(&Np, 8) && s.WriteShortString(Pr) && s.Write(&kv, 8) &&
           s.Write(&Xp, 8) && s.Write(&Priznak, 4) && s.Write(&Parametr, 8);
}

CNastB::CNastB() : PC(0), Cislo(0), Hodnota(0.0), V(0.0) {}
CNastB::CNastB(const CNastB& zdroj) : CRoot()
{
    *this = zdroj;
}
CNastB::CNastB(const XNastB& x) : CNastB()
{
    PC = x.PC;
    Cislo = x.Cislo2;
    Hodnota = ::Cislo(x.Hodnota1);
    V = ::Cislo(x.V);
}
CNastB::~CNastB() {}
CNastB& CNastB::operator=(const CNastB& z)
{
    PC = z.PC;
    Cislo = z.Cislo;
    Hodnota = z.Hodnota;
    V = z.V;
    return *this;
}
BOOL CNastB::Load(CIdStream& s)
{
    return s.Read(&PC, 4) && s.Read(&Cislo, 4) && s.Read(&Hodnota, 8) && s.Read(&V, 8);
}
BOOL CNastB::Store(CIdStream& s) const
{
    return s.Write(&PC, 4) && s.Write(&Cislo, 4) && s.Write(&Hodnota, 8) && s.Write(&V, 8);
}

CNastC::CNastC() : Cislo(0), PC(0), Np(0.0), dpMin(0.0), V(0.0)
{
    memset(Pr, 0, sizeof Pr);
    memset(Text2, 0, sizeof Text2);
}
CNastC::CNastC(const CNastC& zdroj) : CRoot()
{
    *this = zdroj;
}
CNastC::CNastC(const XNastC& x) : CNastC()
{
    PC = x.PC;
    Np = ::Cislo(x.Np);
    NastavText(Pr, x.Provedeni);
    NastavText(Text2, x.Text2);
    dpMin = ::Cislo(x.dpMin);
    V = ::Cislo(x.V);
}
CNastC::~CNastC() {}
CNastC& CNastC::operator=(const CNastC& z)
{
    Cislo = z.Cislo;
    PC = z.PC;
    Np = z.Np;
    memcpy(Pr, z.Pr, sizeof Pr);
    memcpy(Text2, z.Text2, sizeof Text2);
    dpMin = z.dpMin;
    V = z.V;
    return *this;
}
BOOL CNastC::Load(CIdStream& s)
{
    return s.Read(&Cislo, 4) && s.Read(&PC, 4) && s.Read(&Np, 8) && s.ReadShortString(Pr, sizeof Pr) &&
           s.ReadShortString(Text2, sizeof Text2) && s.Read(&dpMin, 8) && s.Read(&V, 8);
}
BOOL CNastC::Store(CIdStream& s) const
{
    return s.Write(&Cislo, 4) && s.Write(&PC, 4) && s.Write(&Np, 8) && s.WriteShortString(Pr) &&
           s.WriteShortString(Text2) && s.Write(&dpMin, 8) && s.Write(&V, 8);
}

CNastD::CNastD()
    : Cislo1(0), PC(0), Np(0.0), Vn(0.0), Fc(0.0), FcH(0.0), kvs(0.0), Cislo2(0), Hodnota(0.0), PriznakNastaveni(0),
      DN(nullptr)
{
}
CNastD::CNastD(const CNastD& zdroj) : CRoot(), PriznakNastaveni(0), DN(nullptr)
{
    *this = zdroj;
}
// The exchange row carries no sequence number; the size gives one by position.
CNastD::CNastD(const XNastD& x) : CNastD()
{
    Cislo1 = x.Cislo1;
    const char* text = x.Nastaveni;
    Np = Cislo(text && *text ? atof(text) : 0.0);
    Provedeni = x.Provedeni;
    Vn = Cislo(x.Vn);
    OznaceniTypu = x.Typ;
    Fc = Cislo(x.Fc);
    FcH = Cislo(x.FcH);
    kvs = Cislo(x.kvs);
    Cislo2 = x.Cislo2;
    Hodnota = Cislo(x.Hodnota5);
}
CNastD::~CNastD() {}
CNastD& CNastD::operator=(const CNastD& z)
{
    Cislo1 = z.Cislo1;
    PC = z.PC;
    Np = z.Np;
    Provedeni = z.Provedeni;
    Vn = z.Vn;
    OznaceniTypu = z.OznaceniTypu;
    Fc = z.Fc;
    FcH = z.FcH;
    kvs = z.kvs;
    Cislo2 = z.Cislo2;
    Hodnota = z.Hodnota;
    return *this;
}
BOOL CNastD::Load(CIdStream& s)
{
    return s.Read(&Cislo1, 4) && s.Read(&PC, 4) && s.Read(&Np, 8) && s.ReadString(Provedeni) && s.Read(&Vn, 8) &&
           s.ReadString(OznaceniTypu) && s.Read(&Fc, 8) && s.Read(&FcH, 8) && s.Read(&kvs, 8) &&
           s.Read(&Cislo2, 4) && s.Read(&Hodnota, 8);
}
BOOL CNastD::Store(CIdStream& s) const
{
    return s.Write(&Cislo1, 4) && s.Write(&PC, 4) && s.Write(&Np, 8) && s.WriteString(Provedeni) &&
           s.Write(&Vn, 8) && s.WriteString(OznaceniTypu) && s.Write(&Fc, 8) && s.Write(&FcH, 8) &&
           s.Write(&kvs, 8) && s.Write(&Cislo2, 4) && s.Write(&Hodnota, 8);
}

CNastE::CNastE()
    : Cislo1(0), PC(0), Delka(0), kvsHAD(0.0), kvsKON(0.0), Cislo2(0), Hodnota(0.0), PriznakNastaveni(0), DN(nullptr)
{
}
CNastE::CNastE(const CNastE& zdroj) : CRoot(), PriznakNastaveni(0), DN(nullptr)
{
    *this = zdroj;
}
CNastE::CNastE(const XNastE& x) : CNastE()
{
    Cislo1 = x.Cislo1;
    Delka = x.DelkaHadice;
    Provedeni = x.Provedeni;
    Typ = x.Typ;
    kvsHAD = Cislo(x.kvsHAD);
    kvsKON = Cislo(x.kvsKON);
    Cislo2 = x.Cislo2;
    Hodnota = Cislo(x.Hodnota3);
}
CNastE::~CNastE() {}
CNastE& CNastE::operator=(const CNastE& z)
{
    Cislo1 = z.Cislo1;
    PC = z.PC;
    Delka = z.Delka;
    Provedeni = z.Provedeni;
    Typ = z.Typ;
    kvsHAD = z.kvsHAD;
    kvsKON = z.kvsKON;
    Cislo2 = z.Cislo2;
    Hodnota = z.Hodnota;
    return *this;
}
BOOL CNastE::Load(CIdStream& s)
{
    return s.Read(&Cislo1, 4) && s.Read(&PC, 4) && s.Read(&Delka, 4) && s.ReadString(Provedeni) &&
           s.ReadString(Typ) && s.Read(&kvsHAD, 8) && s.Read(&kvsKON, 8) && s.Read(&Cislo2, 4) &&
           s.Read(&Hodnota, 8);
}
BOOL CNastE::Store(CIdStream& s) const
{
    return s.Write(&Cislo1, 4) && s.Write(&PC, 4) && s.Write(&Delka, 4) && s.WriteString(Provedeni) &&
           s.WriteString(Typ) && s.Write(&kvsHAD, 8) && s.Write(&kvsKON, 8) && s.Write(&Cislo2, 4) &&
           s.Write(&Hodnota, 8);
}
int CNastE::Dej_dp(double M, double rho) const
{
    return RoundToInt(Delka / 1000.0 * Dej_dpKv(kvsHAD, M, rho) + Dej_dpKv(kvsKON, M, rho));
}

// ---- CDNVentilu: data ---------------------------------------------------------------------

CDNVentilu::CDNVentilu()
    : Rezerva(0), IdPolozky(0), DN(0), IndexDN(0), Parametr1(0.0), kvs(0.0), Parametr2(0.0), Parametr3(0.0),
      Parametr4(0.0), Parametr5(0.0), Vmin(0.0), Vmax(0.0), NpMax(Nejvetsi), Fc(0), SetD(0), SetH(0), Parametr6(0),
      PriznakNastaveni(0), Parametr7(NoValue), IndexV(0), NastaveniA(1, 1, 1), NastaveniB(1, 1, 1),
      NastaveniC(1, 1, 1), NastaveniD(1, 1, 1), NastaveniE(1, 1, 1), Typ(nullptr)
{
    memset(Text1, 0, sizeof Text1);
    memset(Text2, 0, sizeof Text2);
    memset(Rozmer, 0, sizeof Rozmer);
    memset(Poznamka, 0, sizeof Poznamka);
}

CDNVentilu::CDNVentilu(const CDNVentilu& zdroj) : CDNVentilu()
{
    *this = zdroj;
}

CDNVentilu::~CDNVentilu() {}

CDNVentilu& CDNVentilu::operator=(const CDNVentilu& z)
{
    if (this == &z) return *this;
    Rezerva = z.Rezerva;
    IdPolozky = z.IdPolozky;
    DN = z.DN;
    IndexDN = z.IndexDN;
    Parametr1 = z.Parametr1;
    kvs = z.kvs;
    Parametr2 = z.Parametr2;
    Parametr3 = z.Parametr3;
    Parametr4 = z.Parametr4;
    Parametr5 = z.Parametr5;
    Vmin = z.Vmin;
    Vmax = z.Vmax;
    NpMax = z.NpMax;
    Fc = z.Fc;
    SetD = z.SetD;
    SetH = z.SetH;
    Parametr6 = z.Parametr6;
    Parametr7 = z.Parametr7;
    memcpy(Text1, z.Text1, sizeof Text1);
    memcpy(Text2, z.Text2, sizeof Text2);
    memcpy(Rozmer, z.Rozmer, sizeof Rozmer);
    memcpy(Poznamka, z.Poznamka, sizeof Poznamka);
    IndexV = z.IndexV;
    KopirujTabulky(z);
    return *this;
}

void CDNVentilu::KopirujTabulky(const CDNVentilu& z)
{
    KopirujRadky(NastaveniA, z.NastaveniA);
    KopirujRadky(NastaveniB, z.NastaveniB);
    KopirujRadky(NastaveniC, z.NastaveniC);
    KopirujRadky(NastaveniD, z.NastaveniD);
    KopirujRadky(NastaveniE, z.NastaveniE);
    NastavOdkazyRadku();
}

void CDNVentilu::NastavOdkazyRadku()
{
    for (int i = 0; i < NastaveniD.Array.Count; i++)
        if (NastaveniD.Array.At(i)) NastaveniD.Array.At(i)->DN = this;
    for (int i = 0; i < NastaveniE.Array.Count; i++)
        if (NastaveniE.Array.At(i)) NastaveniE.Array.At(i)->DN = this;
}

void CDNVentilu::NastavZKatalogu(const XDN& x)
{
    Rezerva = 0;
    IdPolozky = x.DNID;
    DN = x.DN;
    IndexDN = x.IndexDN;
    kvs = Cislo(x.kvs);
    Parametr1 = Cislo(x.Hodnota1);
    Parametr2 = Cislo(x.Hodnota2);
    Parametr3 = Cislo(x.Hodnota3);
    Parametr4 = Cislo(x.Hodnota4);
    Parametr5 = Cislo(x.Hodnota5);
    Vmin = Cislo(x.Hodnota6);
    Vmax = Cislo(x.Vmax);
    Parametr6 = x.Cislo2;
    Parametr7 = Cislo(x.Hodnota7);
    Fc = x.Fc;
    SetD = x.dpSetD;
    SetH = x.dpSetH;
    IndexV = x.IndexV;
    NastavText(Rozmer, x.Rozmer);
    NastavText(Text2, x.Rozmer2);
    NastavText(Poznamka, x.Poznamka);
    NastavText(Text1, x.Text3);
    NaplnTabulku(NastaveniA, x.NastA);
    NaplnTabulku(NastaveniB, x.NastB);
    NaplnTabulku(NastaveniC, x.NastC);
    // Rows D and E come in catalogue order without a number of their own: their position
    // numbers them, so the order of rising nominal flow is kept.
    NastaveniD.Array.DeleteAll();
    for (int i = 0; i < x.NastD.Count; i++)
    {
        if (!x.NastD.At(i)) continue;
        CNastD* radek = new CNastD(*x.NastD.At(i));
        radek->PC = i + 1;
        ZaradRadek(NastaveniD, radek);
    }
    NastaveniE.Array.DeleteAll();
    for (int i = 0; i < x.NastE.Count; i++)
    {
        if (!x.NastE.At(i)) continue;
        CNastE* radek = new CNastE(*x.NastE.At(i));
        radek->PC = i + 1;
        ZaradRadek(NastaveniE, radek);
    }
    NastavOdkazyRadku();
}

int CDNVentilu::operator>(const CDNVentilu& j) const
{
    return DN > j.DN || (DN == j.DN && IndexDN > j.IndexDN);
}
int CDNVentilu::operator==(const CDNVentilu& j) const
{
    return DN == j.DN && IndexDN == j.IndexDN;
}
int CDNVentilu::operator<(const CDNVentilu& j) const
{
    return DN < j.DN || (DN == j.DN && IndexDN < j.IndexDN);
}

int CDNVentilu::Kod() const
{
    return Typ ? Typ->Kod : 0;
}

int CDNVentilu::MaViceVariant() const
{
    return Typ ? Typ->MaViceVariantDN(DN) : 0;
}

int CDNVentilu::JePrutokVRozsahu(double rho, double M) const
{
    if (!(M > 0.0)) return 1;
    if (Kod() == 205 && Kladne(rho))
    {
        double V = M / rho;
        return Vmin <= V && V <= Vmax ? 1 : 0;
    }
    return 1;
}

// ---- CDNVentilu: characteristic ---------------------------------------------------------

double CDNVentilu::Dej_kvProNastaveni(double& Np) const
{
    if (!Platne(Np)) return 0.0;
    const int kod = Kod();
    if (kod == 211 || kod == 221) return 0.0;
    if (kod > 200) return kvs;
    const int n = NastaveniA.Array.Count;
    switch (kod)
    {
    case 110:
        return n > 0 ? A(0)->kv : 0.0;
    case 120:
    case 121:
    case 122:
    case 125:
    case 129:
    case 223:
    {
        if (n == 0) return 0.0;
        int i = 0;
        while (i < n && A(i)->Np < Np) i++;
        if (i == n)
        {
            Np = A(n - 1)->Np;
            return A(n - 1)->kv;
        }
        if (i == 0)
        {
            Np = A(0)->Np;
            return A(0)->kv;
        }
        const CNastA* a = A(i - 1);
        const CNastA* b = A(i);
        const double rozdil = b->Np - a->Np;  // positive: a lies below Np, b at or above it
        switch (kod)
        {
        case 120:
            Np = b->Np;
            return b->kv;
        case 121:
            // One decimal, halves upwards; the hair added keeps 1.45 from becoming 1.4.
            Np = trunc((Np + 0.05) * 10.0 + 1e-9) / 10.0;
            return rozdil > 0.0 ? a->kv + (b->kv - a->kv) * (Np - a->Np) / rozdil : a->kv;
        case 122:
        case 125:
        {
            const double sirka = kod == 122 ? 0.2 : 0.5;
            const int s = PocetKroku(rozdil, sirka);
            const double krok = (b->kv - a->kv) / s;
            int k = 0;
            while (k < s && Krok(a->Np, b->Np, sirka, k, s) < Np - 1e-9) k++;
            Np = Krok(a->Np, b->Np, sirka, k, s);
            return k >= s ? b->kv : a->kv + k * krok;
        }
        default:  // 129, 223
            return rozdil > 0.0 ? (b->kv - a->kv) * (Np - a->Np) / rozdil + a->kv : a->kv;
        }
    }
    case 138:
    {
        if (n == 0) return 0.0;
        for (int i = 0; i < n; i++)
            if (fabs(A(i)->Xp - 2.0) < 0.001) return A(i)->kv;
        return A(n - 1)->kv;
    }
    case 158:
    {
        if (n == 0) return 0.0;
        const CNastA* radek = nullptr;
        for (int i = 0; i < n && !radek; i++)
            if (XpRadek(A(i)->Xp) && A(i)->Np >= Np) radek = A(i);
        for (int i = n - 1; i >= 1 && !radek; i--)
            if (XpRadek(A(i)->Xp)) radek = A(i);
        if (!radek) radek = A(0);
        Np = radek->Np;
        return radek->kv;
    }
    default:
        return 0.0;
    }
}

double CDNVentilu::Dej_kvRadku(int n) const
{
    const int kod = Kod();
    const int pocet = NastaveniA.Array.Count;
    if (kod < 200 && n >= 0 && pocet > 0)
    {
        const CNastA* radek = n < pocet ? A(n) : A(pocet - 1);
        if (n < pocet && radek->Np <= 0.0 && radek->Alfa <= 0.0 && radek->Xp <= 0.0) return 0.0;
        return radek->kv;
    }
    if (kod == 211 || kod == 221 || kod <= 200) return 0.0;
    return kvs;
}

const CDNVentilu* CDNVentilu::NejvyssiVarianta() const
{
    if (!Typ) return nullptr;
    const CDNVentilu* dn = Typ->Dej_DN(DN, 0);
    if (!dn) return nullptr;
    for (int v = 0; v < INT_MAX; v++)
    {
        const CDNVentilu* dalsi = Typ->Dej_DN(DN, v + 1);
        if (!dalsi) break;
        dn = dalsi;
    }
    return dn;
}

int CDNVentilu::Dej_dpMin(double rho, double M) const
{
    const int kod = Kod();
    const int n = NastaveniA.Array.Count;
    double kv = 0.0;
    switch (kod)
    {
    case 110:
        kv = n > 0 ? A(0)->kv : 0.0;
        break;
    case 120:
    case 121:
    case 122:
    case 125:
    case 129:
    case 223:
    case 138:
    case 148:
    case 158:
    {
        if (n == 0) break;
        const bool jenXp = (kod == 138 || kod == 148 || kod == 158) && !VypocetXp;
        int i = n - 1;
        for (; i >= 1; i--)
        {
            if (jenXp && !XpRadek(A(i)->Xp)) continue;
            if (A(i)->Np <= NpMax) break;
        }
        kv = A(i < 1 ? 0 : i)->kv;
        break;
    }
    case 167:
    {
        const CDNVentilu* dn = NejvyssiVarianta();
        if (!dn || NastaveniC.Array.Count == 0 || dn->NastaveniC.Array.Count == 0) return 0;
        return RoundToInt(1000.0 * dn->C(dn->NastaveniC.Array.Count - 1)->dpMin);
    }
    case 169:
    {
        const CDNVentilu* dn = NejvyssiVarianta();
        if (!dn) return 0;
        double nejvetsi = 0.0;
        for (int i = 0; i < dn->NastaveniC.Array.Count; i++)
            if (dn->C(i)->dpMin > nejvetsi) nejvetsi = dn->C(i)->dpMin;
        return RoundToInt(1000.0 * nejvetsi);
    }
    case 201:
    case 202:
    case 203:
        kv = kvs;
        break;
    case 205:
        if (!Kladne(rho) || !(kvs > MinKv) || !Platne(M)) return RoundToInt(1000.0 * Fc);
        return RoundToInt(M * M / rho * 100.0 / (kvs * kvs) + 1000.0 * Fc);
    case 211:
        for (int i = 0; i < n; i++)
            if (A(i)->Np > M) return RoundToInt(1000.0 * A(i)->kv);
        return 1;
    default:
        return 0;
    }
    return kv > 0.0 ? Dej_dpKv(kv, M, rho) : 0;
}

const char* CDNVentilu::Dej_TextNastaveni(int n, double* hodnota) const
{
    TextNastaveni[0] = 0;
    if (hodnota) *hodnota = 0.0;
    const int kod = Kod();
    const int pocet = NastaveniA.Array.Count;
    if (kod == 180 || kod == 181)
    {
        snprintf(TextNastaveni, sizeof TextNastaveni, "Np=%d", n);
        if (hodnota) *hodnota = n;
    }
    else if (kod != 211 && n >= 0 && n < pocet)
    {
        const CNastA* r = A(n);
        if (r->Np > 0.0)
        {
            snprintf(TextNastaveni, sizeof TextNastaveni, "Np=%5.2f", r->Np);
            if (hodnota) *hodnota = r->Np;
        }
        else if (r->Alfa > 0.0)
        {
            snprintf(TextNastaveni, sizeof TextNastaveni, "Alfa=%5.2f", r->Alfa);
            if (hodnota) *hodnota = r->Alfa;
        }
        else if (r->Xp > 0.0)
        {
            snprintf(TextNastaveni, sizeof TextNastaveni, "Xp=%5.2f", r->Xp);
            if (hodnota) *hodnota = r->Xp;
        }
    }
    else if (kod == 201 || kod == 202 || kod == 203)
    {
        strcpy(TextNastaveni, "Np=1");
        if (hodnota) *hodnota = 1.0;
    }
    return TextNastaveni;
}

int CDNVentilu::Dej_RadekCislo(int n, CNastA** radek) const
{
    const int kod = Kod();
    if ((kod != 180 && kod != 181) || n < 0 || n >= NastaveniA.Array.Count) return 0;
    if (radek) *radek = NastaveniA.Array.At(n);
    return 1;
}

int CDNVentilu::NajdiRadekNp(double Np, CNastA** radek) const
{
    const int kod = Kod();
    if ((kod != 180 && kod != 181) || NastaveniA.Array.Count == 0 || !Kladne(Np)) return 0;
    const double hledane = RoundToDecimals(Np, 1);
    for (int i = 0; i < NastaveniA.Array.Count; i++)
    {
        if (RoundToDecimals(A(i)->Np, 1) == hledane)
        {
            if (radek) *radek = NastaveniA.Array.At(i);
            return 1;
        }
    }
    return 0;
}

int CDNVentilu::Dej_StredniNastaveni(double* Np, double* kv) const
{
    const int c = NastaveniA.Array.Count;
    if (Kod() != 129 || c == 0) return 0;
    double stred = c % 2 ? A(c / 2)->Np : (A(c / 2 - 1)->Np + A(c / 2)->Np) / 2.0;
    double k = Dej_kvProNastaveni(stred);
    if (Np) *Np = stred;
    if (kv) *kv = k;
    return 1;
}

// ---- CDNVentilu: stored form ------------------------------------------------------------

BOOL CDNVentilu::Load(CIdStream& s, int verze)
{
#ifdef KUZAK_VENT_VODA
    // The water programs' versions 0 to 4 are laid out as the heating program's; their newest
    // one adds the note, the valve index and the D and E tables together.
    if (verze >= 5) verze = 6;
#endif
    CKUVentilu* typ = Typ;
    *this = CDNVentilu();
    Typ = typ;
    BOOL ok = s.Read(&Rezerva, 4) && s.Read(&IdPolozky, 4) && s.Read(&DN, 4);
    if (ok && verze >= 2) ok = s.Read(&IndexDN, 4);
    ok = ok && s.Read(&kvs, 8);
    if (ok && verze >= 1) ok = s.Read(&Parametr2, 8) && s.Read(&Parametr3, 8) && s.Read(&Parametr4, 8);
    ok = ok && s.Read(&Fc, 4) && s.Read(&Parametr5, 8) && s.Read(&Parametr1, 8) && s.Read(&Vmin, 8) &&
         s.Read(&Vmax, 8);
    if (ok && verze >= 4) ok = CtiNpMax(s, NpMax);
    ok = ok && s.Read(&SetD, 4) && s.Read(&SetH, 4) && s.Read(&Parametr6, 4) &&
         s.ReadShortString(Text2, sizeof Text2) && s.ReadShortString(Rozmer, sizeof Rozmer) &&
         s.ReadShortString(Text1, sizeof Text1) && s.Read(&Parametr7, 8);
    if (ok && verze >= 6) ok = s.ReadShortString(Poznamka, sizeof Poznamka) && s.Read(&IndexV, 4);
    ok = ok && CtiTabulku(s, NastaveniA) && CtiTabulku(s, NastaveniB);
    if (ok && verze >= 3) ok = CtiTabulku(s, NastaveniC);
    if (ok && verze >= 5) ok = CtiTabulku(s, NastaveniD) && CtiTabulku(s, NastaveniE);
    NastavOdkazyRadku();
    return ok;
}

BOOL CDNVentilu::Store(CIdStream& s) const
{
    return s.Write(&Rezerva, 4) && s.Write(&IdPolozky, 4) && s.Write(&DN, 4) && s.Write(&IndexDN, 4) &&
           s.Write(&kvs, 8) && s.Write(&Parametr2, 8) && s.Write(&Parametr3, 8) && s.Write(&Parametr4, 8) &&
           s.Write(&Fc, 4) && s.Write(&Parametr5, 8) && s.Write(&Parametr1, 8) && s.Write(&Vmin, 8) &&
           s.Write(&Vmax, 8) && s.Write(&NpMax, 8) && s.Write(&SetD, 4) && s.Write(&SetH, 4) &&
           s.Write(&Parametr6, 4) && s.WriteShortString(Text2) && s.WriteShortString(Rozmer) &&
           s.WriteShortString(Text1) && s.Write(&Parametr7, 8) && s.WriteShortString(Poznamka) &&
           s.Write(&IndexV, 4) && s.Put(NastaveniA) && s.Put(NastaveniB) && s.Put(NastaveniC) &&
           s.Put(NastaveniD) && s.Put(NastaveniE);
}

// ---- CKUVentilu -------------------------------------------------------------------------

CKUVentilu::CKUVentilu()
    : Priznaky(0), KC(0), Model(0), Kod(0), IndexKodu(0), Parametr1(0), Parametr2(0), PriznakNastaveni(0),
      SeznamDN(1, 1, 1), Pracovni(0)
{
    memset(Zkratka, 0, sizeof Zkratka);
    memset(DalsiText, 0, sizeof DalsiText);
    memset(Znacka, 0, sizeof Znacka);
    memset(NazevModelu, 0, sizeof NazevModelu);
    memset(OznaceniTypu, 0, sizeof OznaceniTypu);
    memset(NazevProVykres, 0, sizeof NazevProVykres);
#ifndef KUZAK_VENT_VODA
    memset(PoznamkaNaVykres, 0, sizeof PoznamkaNaVykres);
#endif
    memset(Provedeni, 0, sizeof Provedeni);
    memset(ZkratkaZnacky, 0, sizeof ZkratkaZnacky);
}

CKUVentilu::CKUVentilu(const CKUVentilu& zdroj) : CKUVentilu()
{
    *this = zdroj;
}

CKUVentilu::~CKUVentilu() {}

CKUVentilu& CKUVentilu::operator=(const CKUVentilu& z)
{
    if (this == &z) return *this;
    KatUdaje = z.KatUdaje;
    Priznaky = z.Priznaky;
    KC = z.KC;
    Model = z.Model;
    Kod = z.Kod;
    IndexKodu = z.IndexKodu;
    memcpy(Zkratka, z.Zkratka, sizeof Zkratka);
    memcpy(DalsiText, z.DalsiText, sizeof DalsiText);
    memcpy(Znacka, z.Znacka, sizeof Znacka);
    memcpy(NazevModelu, z.NazevModelu, sizeof NazevModelu);
    memcpy(OznaceniTypu, z.OznaceniTypu, sizeof OznaceniTypu);
    memcpy(NazevProVykres, z.NazevProVykres, sizeof NazevProVykres);
#ifndef KUZAK_VENT_VODA
    memcpy(PoznamkaNaVykres, z.PoznamkaNaVykres, sizeof PoznamkaNaVykres);
#endif
    memcpy(Provedeni, z.Provedeni, sizeof Provedeni);
    memcpy(ZkratkaZnacky, z.ZkratkaZnacky, sizeof ZkratkaZnacky);
    Parametr1 = z.Parametr1;
    Parametr2 = z.Parametr2;
    Poznamka = z.Poznamka;
    Pracovni = 0;
    KopirujDN(z);
    return *this;
}

void CKUVentilu::KopirujDN(const CKUVentilu& z)
{
    SeznamDN.Array.DeleteAll();
    for (int i = 0; i < z.SeznamDN.Array.Count; i++)
    {
        const CDNVentilu* dn = z.SeznamDN.Array.At(i);
        if (!dn) continue;
        CDNVentilu* kopie = new CDNVentilu(*dn);
        kopie->Typ = this;
        if (SeznamDN.Array.Add(kopie) < 0) delete kopie;
    }
}

void CKUVentilu::NastavZKatalogu(const XVentil& x)
{
    CALL_STACK_MESSAGE("CKUVentilu::NastavZKatalogu()");
    // The catalogue number is what the first characters of the type identifier say, as many
    // as the program's form reads.
    const int cislo = x.DejKC(kuventil::ZnakyKC);
    const char* cesta = x.SouborKat;
    if (!cesta) cesta = "";
    std::vector<char> soubor(strlen(cesta) + 1, 0);
    GetFileName(cesta, soubor.data());
    KatUdaje = structKatUdaje();
    KatUdaje.ClassID = ClassID;
    StrCpyN(KatUdaje.Soubor, soubor.data(), sizeof KatUdaje.Soubor);
    KatUdaje.ModelID = x.DejModel();
    KatUdaje.TypID = cislo;
    KatUdaje.PolozkaID = x.VentilID;

    Priznaky = 0;
    KC = cislo;
    Model = KatUdaje.ModelID;
    Kod = x.Kod;
    IndexKodu = x.Cislo2;
    NastavText(Zkratka, x.Text2);
    NastavText(DalsiText, x.Text3);
    // The catalogue's first text is the whole note, and the further text when none came.
    if (!DalsiText[0]) NastavText(DalsiText, x.Text1);
    NastavText(Znacka, x.Text5);
    NastavText(NazevModelu, x.Text6);
    NastavText(OznaceniTypu, x.Oznaceni);
    NastavText(Provedeni, x.Provedeni);
    NastavText(ZkratkaZnacky, x.ZkratkaZnacky);
    Parametr1 = x.Cislo3;
    Parametr2 = x.Cislo4;
    Poznamka = x.Text1;
#ifdef KUZAK_VENT_VODA
    StrCpyN(NazevProVykres, OznaceniTypu, sizeof NazevProVykres);
#else
    if (!NazevProVykres[0]) StrCpyN(NazevProVykres, OznaceniTypu, sizeof NazevProVykres);
#endif
    Pracovni = 0;

    SeznamDN.Array.DeleteAll();
    for (int i = 0; i < x.DNs.Count; i++)
    {
        if (!x.DNs.At(i)) continue;
        CDNVentilu* dn = new CDNVentilu;
        dn->NastavZKatalogu(*x.DNs.At(i));
        if (ZaradDN(dn) < 0) delete dn;
    }
}

int CKUVentilu::ZaradDN(CDNVentilu* dn)
{
    int pozice = SeznamDN.Add(dn);
    if (pozice < 0)
    {
        SeznamDN.Array.ResetState();
        return -1;
    }
    dn->Typ = this;
    return pozice;
}

CDNVentilu* CKUVentilu::Dej_DN(int dn, int indexDN) const
{
    for (int i = 0; i < SeznamDN.Array.Count; i++)
    {
        CDNVentilu* v = SeznamDN.Array.At(i);
        if (v && v->DN == dn && v->IndexDN == indexDN) return v;
    }
    return nullptr;
}

CDNVentilu* CKUVentilu::Dej_DNIndexMin(int dn, int dpPa) const
{
    bool nalezeno = false;
    int nejmensi = 0;
    for (int i = 0; i < SeznamDN.Array.Count; i++)
    {
        const CDNVentilu* v = SeznamDN.Array.At(i);
        if (!v || v->DN != dn || (double)v->IndexDN * 1000.0 < (double)dpPa) continue;
        if (!nalezeno || v->IndexDN < nejmensi) nejmensi = v->IndexDN;
        nalezeno = true;
    }
    return nalezeno ? Dej_DN(dn, nejmensi) : nullptr;
}

int CKUVentilu::Dej_DalsiDN(int dn) const
{
    int dalsi = INT_MAX;
    for (int i = 0; i < SeznamDN.Array.Count; i++)
    {
        const CDNVentilu* v = SeznamDN.Array.At(i);
        if (v && v->DN > dn && v->DN < dalsi) dalsi = v->DN;
    }
    return dalsi;
}

CDNVentilu* CKUVentilu::Dej_NejblizsiDN(int dn) const
{
    bool maVetsi = false, maMensi = false;
    int b = 0, c = 0;
    for (int i = 0; i < SeznamDN.Array.Count; i++)
    {
        CDNVentilu* v = SeznamDN.Array.At(i);
        if (!v) continue;
        if (v->DN == dn) return v;
        if (v->DN > dn && (!maVetsi || v->DN < b))
        {
            b = v->DN;
            maVetsi = true;
        }
        if (v->DN < dn && (!maMensi || v->DN > c))
        {
            c = v->DN;
            maMensi = true;
        }
    }
    if (maVetsi) return b > 0 ? Dej_DN(b, 0) : nullptr;
    return maMensi ? Dej_DN(c, 0) : nullptr;
}

int CKUVentilu::MaViceVariantDN(int dn) const
{
    int pocet = 0;
    for (int i = 0; i < SeznamDN.Array.Count; i++)
        if (SeznamDN.Array.At(i) && SeznamDN.Array.At(i)->DN == dn) pocet++;
    return pocet > 1 ? 1 : 0;
}

const char* CKUVentilu::Dej_Oznaceni() const
{
#ifdef KUZAK_VENT_VODA
    return FormatujOznaceni(ZkratkaZnacky, KC);
#else
    snprintf(TextOznaceni, sizeof TextOznaceni, "%3s %d", ZkratkaZnacky, KC);
    return TextOznaceni;
#endif
}

int CKUVentilu::MaNastaveni() const
{
    if (Kod == 211)
    {
        for (int i = 0; i < SeznamDN.Array.Count; i++)
        {
            const CDNVentilu* dn = SeznamDN.Array.At(i);
            for (int j = 0; dn && j < dn->NastaveniA.Array.Count; j++)
                if (dn->NastaveniA.Array.At(j)->Priznak > 0) return 1;
        }
    }
    else
    {
        for (int i = 0; i < SeznamDN.Array.Count; i++)
        {
            const CDNVentilu* dn = SeznamDN.Array.At(i);
            if (!dn) continue;
            if (dn->NastaveniD.Array.Count > 0)
            {
                for (int j = 0; j < dn->NastaveniD.Array.Count; j++)
                    if (dn->NastaveniD.Array.At(j)->PriznakNastaveni > 0) return 1;
            }
            else if (dn->NastaveniE.Array.Count > 0)
            {
                for (int j = 0; j < dn->NastaveniE.Array.Count; j++)
                    if (dn->NastaveniE.Array.At(j)->PriznakNastaveni > 0) return 1;
            }
            else if (dn->PriznakNastaveni > 0)
                return 1;
        }
    }
    return PriznakNastaveni;
}

#ifdef KUZAK_VENT_VODA
int CKUVentilu::JePouzit() const
{
    for (int i = 0; i < SeznamDN.Array.Count; i++)
        if (SeznamDN.Array.At(i) && SeznamDN.Array.At(i)->PriznakNastaveni > 0) return 1;
    return PriznakNastaveni;
}
#endif

int CKUVentilu::operator>(const CKUVentilu& j) const
{
    int znacka = lstrcmpA(Znacka, j.Znacka);
    if (znacka != 0) return znacka > 0 ? 1 : 0;
    return lstrcmpA(OznaceniTypu, j.OznaceniTypu) > 0 ? 1 : 0;
}

BOOL CKUVentilu::Load(CIdStream& s, int verze)
{
    *this = CKUVentilu();
    BOOL ok = KatUdaje.Load(s) && s.Read(&Priznaky, 4) && s.Read(&KC, 4);
    if (ok && verze >= 2) ok = s.Read(&IndexKodu, 4);
    ok = ok && s.Read(&Model, 4) && s.Read(&Kod, 4);
    if (ok && verze >= 1) ok = s.ReadShortString(Zkratka, sizeof Zkratka);
    ok = ok && s.ReadShortString(DalsiText, sizeof DalsiText) && s.ReadShortString(Znacka, sizeof Znacka) &&
         s.ReadShortString(NazevModelu, sizeof NazevModelu) && s.ReadShortString(OznaceniTypu, sizeof OznaceniTypu);
    if (ok && verze >= 3) ok = s.ReadShortString(NazevProVykres, sizeof NazevProVykres);
#ifndef KUZAK_VENT_VODA
    if (ok && verze >= 4) ok = s.ReadShortString(PoznamkaNaVykres, sizeof PoznamkaNaVykres);
#endif
    ok = ok && s.ReadShortString(Provedeni, sizeof Provedeni) && s.ReadShortString(ZkratkaZnacky, sizeof ZkratkaZnacky) &&
         s.Read(&Parametr1, 4) && s.Read(&Parametr2, 4) && s.ReadString(Poznamka);
    if (verze <= 2) StrCpyN(NazevProVykres, OznaceniTypu, sizeof NazevProVykres);
    if (ok)
    {
        SeznamDN.Array.DeleteAll();
        ok = s.Get(SeznamDN);
    }
    for (int i = 0; i < SeznamDN.Array.Count; i++)
        if (SeznamDN.Array.At(i)) SeznamDN.Array.At(i)->Typ = this;
    return ok;
}

BOOL CKUVentilu::Store(CIdStream& s) const
{
    return KatUdaje.Store(s) && s.Write(&Priznaky, 4) && s.Write(&KC, 4) && s.Write(&IndexKodu, 4) &&
           s.Write(&Model, 4) && s.Write(&Kod, 4) && s.WriteShortString(Zkratka) && s.WriteShortString(DalsiText) &&
           s.WriteShortString(Znacka) && s.WriteShortString(NazevModelu) && s.WriteShortString(OznaceniTypu) &&
           s.WriteShortString(NazevProVykres) &&
#ifndef KUZAK_VENT_VODA
           s.WriteShortString(PoznamkaNaVykres) &&
#endif
           s.WriteShortString(Provedeni) && s.WriteShortString(ZkratkaZnacky) && s.Write(&Parametr1, 4) &&
           s.Write(&Parametr2, 4) && s.WriteString(Poznamka) && s.Put(SeznamDN);
}

// ---- registration -----------------------------------------------------------------------


BOOL RegistrujTridyKUVentilu(CIdStream& s, BOOL skip)
{
    if (skip) return TRUE;
    // The newest version of each class with its writer first, then its older versions newest
    // first, each only while every earlier registration succeeded.
    return KURegistruj<CKUVentilu>(s, FALSE) && KURegistruj<CDNVentilu>(s, FALSE) &&
           s.RegisterClass(CNastA::ClassID, 0, IdStreamNew<CNastA>, IdStreamLoad<CNastA>, IdStreamStore<CNastA>) &&
           s.RegisterClass(CNastB::ClassID, 0, IdStreamNew<CNastB>, IdStreamLoad<CNastB>, IdStreamStore<CNastB>) &&
           s.RegisterClass(CNastC::ClassID, 0, IdStreamNew<CNastC>, IdStreamLoad<CNastC>, IdStreamStore<CNastC>) &&
           s.RegisterClass(CNastD::ClassID, 0, IdStreamNew<CNastD>, IdStreamLoad<CNastD>, IdStreamStore<CNastD>) &&
           s.RegisterClass(CNastE::ClassID, 0, IdStreamNew<CNastE>, IdStreamLoad<CNastE>, IdStreamStore<CNastE>);
}
