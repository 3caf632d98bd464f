#include "KUVentilu.h"

#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "Perzistence.h"
#include "commdef.h"
#include "idstream.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"

namespace {

bool MaHodnotu(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

void NastavVlastnikyRadku(CDNVentilu* dn)
{
    for (int i = 0; i < dn->NastD.Count; i++)
        if (dn->NastD.Array.At(i)) dn->NastD.Array.At(i)->Vlastnik = dn;
    for (int i = 0; i < dn->NastE.Count; i++)
        if (dn->NastE.Array.At(i)) dn->NastE.Array.At(i)->Vlastnik = dn;
}

}  // namespace

char* OznaceniBuffer()
{
    static char buffer[64];
    return buffer;
}

// ---- setting rows -------------------------------------------------------------------------

CNastA::CNastA() : Cislo(0), Zatekani(0.0), Nastaveni(0.0), kv(0.0), Xp(0.0), Hodnota1(0), Hodnota2(0.0)
{
    Provedeni[0] = 0;
}

BOOL CNastA::Load(CIdStream& s, int)
{
    return CtiInt(s, Cislo) && CtiDouble(s, Zatekani) && CtiDouble(s, Nastaveni) &&
           s.ReadShortString(Provedeni, sizeof Provedeni) && CtiDouble(s, kv) && CtiDouble(s, Xp) &&
           CtiInt(s, Hodnota1) && CtiDouble(s, Hodnota2);
}

BOOL CNastA::Store(CIdStream& s) const
{
    return PisInt(s, Cislo) && PisDouble(s, Zatekani) && PisDouble(s, Nastaveni) && s.WriteShortString(Provedeni) &&
           PisDouble(s, kv) && PisDouble(s, Xp) && PisInt(s, Hodnota1) && PisDouble(s, Hodnota2);
}

CNastB::CNastB() : Poradi(0), Hodnota1(0), Hodnota2(0.0), Objem(0.0) {}

BOOL CNastB::Load(CIdStream& s, int)
{
    return CtiInt(s, Poradi) && CtiInt(s, Hodnota1) && CtiDouble(s, Hodnota2) && CtiDouble(s, Objem);
}

BOOL CNastB::Store(CIdStream& s) const
{
    return PisInt(s, Poradi) && PisInt(s, Hodnota1) && PisDouble(s, Hodnota2) && PisDouble(s, Objem);
}

CNastC::CNastC() : Hodnota1(0), Cislo(0), Nastaveni(0.0), dpMin(0.0), Prutok(0.0)
{
    Provedeni[0] = 0;
    Typ[0] = 0;
}

BOOL CNastC::Load(CIdStream& s, int)
{
    return CtiInt(s, Hodnota1) && CtiInt(s, Cislo) && CtiDouble(s, Nastaveni) &&
           s.ReadShortString(Provedeni, sizeof Provedeni) && s.ReadShortString(Typ, sizeof Typ) &&
           CtiDouble(s, dpMin) && CtiDouble(s, Prutok);
}

BOOL CNastC::Store(CIdStream& s) const
{
    return PisInt(s, Hodnota1) && PisInt(s, Cislo) && PisDouble(s, Nastaveni) && s.WriteShortString(Provedeni) &&
           s.WriteShortString(Typ) && PisDouble(s, dpMin) && PisDouble(s, Prutok);
}

CNastD::CNastD()
    : Hodnota1(0), Cislo(0), Nastaveni(0.0), Vn(0.0), dpMin(0.0), dpMax(0.0), kv(0.0), Hodnota2(0), Hodnota3(0.0),
      Pocet(0), Vlastnik(nullptr)
{
}

BOOL CNastD::Load(CIdStream& s, int)
{
    return CtiInt(s, Hodnota1) && CtiInt(s, Cislo) && CtiDouble(s, Nastaveni) && s.ReadString(Provedeni) &&
           CtiDouble(s, Vn) && s.ReadString(Oznaceni) && CtiDouble(s, dpMin) && CtiDouble(s, dpMax) &&
           CtiDouble(s, kv) && CtiInt(s, Hodnota2) && CtiDouble(s, Hodnota3);
}

BOOL CNastD::Store(CIdStream& s) const
{
    return PisInt(s, Hodnota1) && PisInt(s, Cislo) && PisDouble(s, Nastaveni) && s.WriteString(Provedeni) &&
           PisDouble(s, Vn) && s.WriteString(Oznaceni) && PisDouble(s, dpMin) && PisDouble(s, dpMax) &&
           PisDouble(s, kv) && PisInt(s, Hodnota2) && PisDouble(s, Hodnota3);
}

CNastE::CNastE()
    : Hodnota1(0), Cislo(0), DelkaHadice(0), kv1m(0.0), kvKoncovek(0.0), Hodnota2(0), Hodnota3(0.0), Pocet(0),
      Vlastnik(nullptr)
{
}

BOOL CNastE::Load(CIdStream& s, int)
{
    return CtiInt(s, Hodnota1) && CtiInt(s, Cislo) && CtiInt(s, DelkaHadice) && s.ReadString(Provedeni) &&
           s.ReadString(Oznaceni) && CtiDouble(s, kv1m) && CtiDouble(s, kvKoncovek) && CtiInt(s, Hodnota2) &&
           CtiDouble(s, Hodnota3);
}

BOOL CNastE::Store(CIdStream& s) const
{
    return PisInt(s, Hodnota1) && PisInt(s, Cislo) && PisInt(s, DelkaHadice) && s.WriteString(Provedeni) &&
           s.WriteString(Oznaceni) && PisDouble(s, kv1m) && PisDouble(s, kvKoncovek) && PisInt(s, Hodnota2) &&
           PisDouble(s, Hodnota3);
}

// ---- CDNVentilu ---------------------------------------------------------------------------

CDNVentilu::CDNVentilu()
    : Hodnota1(0), Cislo(0), DN(0), IndexDN(0), kvs(0.0), Hodnota6(0.0), Hodnota7(0.0), Hodnota8(0.0), CinnyTlak(0),
      Hodnota10(0.0), Hodnota11(0.0), Hodnota12(0.0), Vmax(0.0), NpMax(BezOmezeni), Hodnota15(0), Hodnota16(0),
      Hodnota17(0), Hodnota21(NoValue), Pocet(0), IndexVentilu(0), NastA(1, 1, 1), NastB(1, 1, 1), NastC(1, 1, 1),
      NastD(1, 1, 1), NastE(1, 1, 1), Vlastnik(nullptr)
{
    Text18[0] = 0;
    Rozmer[0] = 0;
    Text20[0] = 0;
    Poznamka[0] = 0;
}

CDNVentilu::~CDNVentilu() {}

BOOL CDNVentilu::Load(CIdStream& s, int verze)
{
    BOOL ok = CtiInt(s, Hodnota1) && CtiInt(s, Cislo) && CtiInt(s, DN);
    if (ok && verze >= 2) ok = CtiInt(s, IndexDN);
    ok = ok && CtiDouble(s, kvs);
    if (ok && verze >= 1) ok = CtiDouble(s, Hodnota6) && CtiDouble(s, Hodnota7) && CtiDouble(s, Hodnota8);
    ok = ok && CtiInt(s, CinnyTlak) && CtiDouble(s, Hodnota10) && CtiDouble(s, Hodnota11) &&
         CtiDouble(s, Hodnota12) && CtiDouble(s, Vmax);
    if (ok && verze >= 4) ok = CtiDouble(s, NpMax);
    ok = ok && CtiInt(s, Hodnota15) && CtiInt(s, Hodnota16) && CtiInt(s, Hodnota17) &&
         s.ReadShortString(Text18, sizeof Text18) && s.ReadShortString(Rozmer, sizeof Rozmer) &&
         s.ReadShortString(Text20, sizeof Text20) && CtiDouble(s, Hodnota21) && s.Get(NastA) && s.Get(NastB);
    if (ok && verze >= 3) ok = s.Get(NastC);
    if (ok && verze >= 5) ok = s.Get(NastD) && s.Get(NastE);
    if (ok) NastavVlastnikyRadku(this);
    return ok;
}

BOOL CDNVentilu::Store(CIdStream& s) const
{
    return PisInt(s, Hodnota1) && PisInt(s, Cislo) && PisInt(s, DN) && PisInt(s, IndexDN) && PisDouble(s, kvs) &&
           PisDouble(s, Hodnota6) && PisDouble(s, Hodnota7) && PisDouble(s, Hodnota8) && PisInt(s, CinnyTlak) &&
           PisDouble(s, Hodnota10) && PisDouble(s, Hodnota11) && PisDouble(s, Hodnota12) && PisDouble(s, Vmax) &&
           PisDouble(s, NpMax) && PisInt(s, Hodnota15) && PisInt(s, Hodnota16) && PisInt(s, Hodnota17) &&
           s.WriteShortString(Text18) && s.WriteShortString(Rozmer) && s.WriteShortString(Text20) &&
           PisDouble(s, Hodnota21) && s.Put(NastA) && s.Put(NastB) && s.Put(NastC) && s.Put(NastD) && s.Put(NastE);
}

double CDNVentilu::Dej_kvProNastaveni(double& nastaveni) const
{
    CALL_STACK_MESSAGE("CDNVentilu::Dej_kvProNastaveni(%g)", nastaveni);
    if (!MaHodnotu(nastaveni) || !Vlastnik) return 0.0;
    const int kod = Vlastnik->Kod;
    if (kod == 211 || kod == 221) return 0.0;
    if (kod > 200) return kvs;
    const TIndirectArray<CNastA>& a = NastA.Array;
    const int n = a.Count;
    if (kod == 110) return n > 0 ? a.At(0)->kv : 0.0;
    if (kod == 120 || kod == 121 || kod == 122 || kod == 125 || kod == 129 || kod == 223)
    {
        // An empty table gives no kv and leaves the setting as it was.
        if (n == 0) return 0.0;
        if (kod == 121) nastaveni = (double)(int)((nastaveni + 0.05) * 10.0) / 10.0;
        int i = 0;
        while (i < n && a.At(i)->Nastaveni < nastaveni) i++;
        const bool zaPoslednim = i >= n;
        if (zaPoslednim) i = n - 1;
        if (zaPoslednim || i == 0)
        {
            nastaveni = a.At(i)->Nastaveni;
            return a.At(i)->kv;
        }
        const CNastA* m = a.At(i - 1);
        const CNastA* r = a.At(i);
        switch (kod)
        {
        case 120:
            nastaveni = r->Nastaveni;
            return r->kv;
        case 121:
        case 129:
        case 223:
        {
            double rozdil = r->Nastaveni - m->Nastaveni;
            if (rozdil == 0.0) return m->kv;
            return m->kv + (r->kv - m->kv) * (nastaveni - m->Nastaveni) / rozdil;
        }
        case 122:
        {
            // Whole steps of 0.2 between the rows; the tolerance keeps 1.0 / 0.2 at 5 steps
            // where the quotient comes out a hair below 5.
            int k = (int)((r->Nastaveni - m->Nastaveni) / 0.2 + 1e-9);
            double krok = k > 0 ? (r->kv - m->kv) / k : 0.0;
            double n0 = m->Nastaveni, kv0 = m->kv;
            while (nastaveni > n0 && k >= 1)
            {
                n0 += 0.2;
                kv0 += krok;
                k--;
            }
            nastaveni = n0;
            return kv0;
        }
        case 125:
        {
            double krok = (r->kv - m->kv) / 2.0;
            double n0 = m->Nastaveni, kv0 = m->kv;
            // Two half steps reach the upper row; the count keeps a setting beyond it from
            // stepping on.
            for (int k = 0; nastaveni > n0 && k < 2; k++)
            {
                n0 += 0.5;
                kv0 += krok;
            }
            nastaveni = n0;
            return kv0;
        }
        }
    }
    if (kod == 138)
    {
        for (int i = 0; i < n; i++)
            if (fabs(a.At(i)->Xp - 2.0) <= 0.001) return a.At(i)->kv;
        return n > 0 ? a.At(n - 1)->kv : 0.0;
    }
    if (kod == 158)
    {
        for (int i = 0; i < n; i++)
        {
            const CNastA* r = a.At(i);
            if (r->Xp >= 1.999 && r->Xp <= 2.001 && r->Nastaveni >= nastaveni)
            {
                nastaveni = r->Nastaveni;
                return r->kv;
            }
        }
        if (n == 0) return 0.0;
        int i = n - 1;
        while (i > 0 && !(a.At(i)->Xp >= 1.999 && a.At(i)->Xp <= 2.001)) i--;
        nastaveni = a.At(i)->Nastaveni;
        return a.At(i)->kv;
    }
    return 0.0;
}

// ---- CKUVentilu ---------------------------------------------------------------------------

CKUVentilu::CKUVentilu()
    : Hodnota2(0), CisloTypu(0), IndexKodu(0), CisloModelu(0), Kod(0), Hodnota14(0), Hodnota15(0), PouzitBezDN(0),
      AktualniDN(nullptr), DNy(1, 1, 1)
{
    KatUdaje.ClassID = ClassID;
    Kod2[0] = Text[0] = Znacka[0] = NazevModelu[0] = OznaceniTypu[0] = Provedeni[0] = KatKod[0] = 0;
}

CKUVentilu::~CKUVentilu() {}

BOOL CKUVentilu::Load(CIdStream& s, int verze)
{
    BOOL ok = KatUdaje.Load(s) && CtiInt(s, Hodnota2) && CtiInt(s, CisloTypu);
    if (ok && verze >= 2) ok = CtiInt(s, IndexKodu);
    ok = ok && CtiInt(s, CisloModelu) && CtiInt(s, Kod);
    if (ok && verze >= 1) ok = s.ReadShortString(Kod2, sizeof Kod2);
    ok = ok && s.ReadShortString(Text, sizeof Text) && s.ReadShortString(Znacka, sizeof Znacka) &&
         s.ReadShortString(NazevModelu, sizeof NazevModelu) && s.ReadShortString(OznaceniTypu, sizeof OznaceniTypu) &&
         s.ReadShortString(Provedeni, sizeof Provedeni) && s.ReadShortString(KatKod, sizeof KatKod) &&
         CtiInt(s, Hodnota14) && CtiInt(s, Hodnota15) && s.ReadString(Poznamka) && s.Get(DNy);
    for (int i = 0; i < DNy.Count; i++)
        if (DNy.Array.At(i)) DNy.Array.At(i)->Vlastnik = this;
    return ok;
}

BOOL CKUVentilu::Store(CIdStream& s) const
{
    return KatUdaje.Store(s) && PisInt(s, Hodnota2) && PisInt(s, CisloTypu) && PisInt(s, IndexKodu) &&
           PisInt(s, CisloModelu) && PisInt(s, Kod) && s.WriteShortString(Kod2) && s.WriteShortString(Text) &&
           s.WriteShortString(Znacka) && s.WriteShortString(NazevModelu) && s.WriteShortString(OznaceniTypu) &&
           s.WriteShortString(Provedeni) && s.WriteShortString(KatKod) && PisInt(s, Hodnota14) &&
           PisInt(s, Hodnota15) && s.WriteString(Poznamka) && s.Put(DNy);
}

CDNVentilu* CKUVentilu::Dej_DN(int dn, int indexDN) const
{
    for (int i = 0; i < DNy.Count; i++)
    {
        CDNVentilu* v = DNy.Array.At(i);
        if (v && v->DN == dn && v->IndexDN == indexDN) return v;
    }
    return nullptr;
}

CDNVentilu* CKUVentilu::Dej_DNNejblizsi(int dn) const
{
    bool vetsi = false, mensi = false;
    int dnVetsi = 0, dnMensi = 0;
    for (int i = 0; i < DNy.Count; i++)
    {
        CDNVentilu* v = DNy.Array.At(i);
        if (!v) continue;
        if (v->DN == dn) return v;
        if (v->DN > dn && (!vetsi || v->DN < dnVetsi))
        {
            vetsi = true;
            dnVetsi = v->DN;
        }
        if (v->DN < dn && (!mensi || v->DN > dnMensi))
        {
            mensi = true;
            dnMensi = v->DN;
        }
    }
    if (vetsi) return dnVetsi > 0 ? Dej_DN(dnVetsi, 0) : nullptr;
    if (mensi) return Dej_DN(dnMensi, 0);
    return nullptr;
}

int CKUVentilu::JePouzit() const
{
    for (int i = 0; i < DNy.Count; i++)
        if (DNy.Array.At(i) && DNy.Array.At(i)->Pocet > 0) return 1;
    return PouzitBezDN;
}

const char* CKUVentilu::Dej_Oznaceni() const
{
    char* buffer = OznaceniBuffer();
    snprintf(buffer, 64, "%3s %d", KatKod, CisloTypu);
    return buffer;
}

double CDNVentilu::Dej_kvRadku(int n) const
{
    const int kod = Vlastnik ? Vlastnik->Kod : 0;
    if (kod == 211 || kod == 221) return 0.0;
    if (kod >= 201) return kvs;
    if (NastA.Count == 0) return 0.0;
    if (n < 0) n = 0;
    if (n >= NastA.Count) n = NastA.Count - 1;
    const CNastA* r = NastA.Array.At(n);
    return r && !isnan(r->kv) && !IsNoValue(r->kv) ? r->kv : 0.0;
}

int CDNVentilu::Dej_dpMin(double ro, double M) const
{
    double kv = Dej_kvRadku(INT_MAX);
    if (!(kv > 0.0)) kv = kvs;
    const int kod = Vlastnik ? Vlastnik->Kod : 0;
    const int pevna = kod >= 201 && kod <= 205 ? CinnyTlak * 1000 : 0;
    return Dej_dpKv(kv, M, ro) + pevna;
}
