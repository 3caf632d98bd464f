#include "KUTrubky.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "KUVentilu.h"
#include "Perzistence.h"
#include "commdef.h"
#include "idstream.h"

namespace {

bool MaHodnotu(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

const double Pi = 3.14159265358979323846;

// "%.2f" without trailing zeros and then without a trailing decimal sign.
void CisloBezNul(char* buffer, size_t velikost, double x)
{
    snprintf(buffer, velikost, "%.2f", x);
    size_t n = strlen(buffer);
    while (n > 0 && buffer[n - 1] == '0') buffer[--n] = 0;
    if (n > 0 && (buffer[n - 1] == ',' || buffer[n - 1] == '.')) buffer[--n] = 0;
}

}  // namespace

// ---- CDNTrubky ----------------------------------------------------------------------------

CDNTrubky::CDNTrubky()
    : Hodnota1(0), Hodnota2(0), DN(0), Hodnota9(NoValue), diFitinku(NoValue), D(0.0), s(0.0), PotlacitVyber(0),
      Delka(0.0), Vlastnik(nullptr)
{
    Text4[0] = Text5[0] = Rozmer[0] = Text7[0] = Text8[0] = 0;
    for (double& h : Hodnoty11) h = 0.0;
    Hodnoty11[1] = NoValue;
    Hodnoty11[2] = NoValue;
}

BOOL CDNTrubky::Load(CIdStream& st, int)
{
    BOOL ok = CtiInt(st, Hodnota1) && CtiInt(st, Hodnota2) && CtiInt(st, DN) &&
              st.ReadShortString(Text4, sizeof Text4) && st.ReadShortString(Text5, sizeof Text5) &&
              st.ReadShortString(Rozmer, sizeof Rozmer) && st.ReadShortString(Text7, sizeof Text7) &&
              st.ReadShortString(Text8, sizeof Text8) && CtiDouble(st, Hodnota9) && CtiDouble(st, diFitinku) &&
              CtiDouble(st, Hodnoty11, 7) && CtiDouble(st, D) && CtiDouble(st, s) && CtiInt(st, PotlacitVyber);
    if (ok && !(MaHodnotu(diFitinku) && diFitinku > 0.0) && MaHodnotu(D) && MaHodnotu(s) && D > 0.0 && s > 0.0)
        diFitinku = (D - 2.0 * s) / 1000.0;
    Delka = 0.0;
    return ok;
}

BOOL CDNTrubky::Store(CIdStream& st) const
{
    return PisInt(st, Hodnota1) && PisInt(st, Hodnota2) && PisInt(st, DN) && st.WriteShortString(Text4) &&
           st.WriteShortString(Text5) && st.WriteShortString(Rozmer) && st.WriteShortString(Text7) &&
           st.WriteShortString(Text8) && PisDouble(st, Hodnota9) && PisDouble(st, diFitinku) &&
           PisDouble(st, Hodnoty11, 7) && PisDouble(st, D) && PisDouble(st, s) && PisInt(st, PotlacitVyber);
}

int CDNTrubky::JePlatny() const
{
    return DN > 0 && MaHodnotu(D) && MaHodnotu(s) && D > 0.0 && s > 0.0;
}

double CDNTrubky::Dej_di() const
{
    return JePlatny() ? (D - 2.0 * s) / 1000.0 : NoValue;
}

double CDNTrubky::Dej_w(double V) const
{
    double di = Dej_di();
    if (!MaHodnotu(di) || !(di > 0.0) || !MaHodnotu(V)) return NoValue;
    return 4.0 * V / (Pi * di * di);
}

double CDNTrubky::Dej_w(double M, double ro) const
{
    if (!MaHodnotu(M) || !MaHodnotu(ro) || !(ro > 0.0)) return NoValue;
    return Dej_w(M / ro);
}

void CDNTrubky::Nastav_DxS()
{
    if (!(MaHodnotu(D) && MaHodnotu(s) && D > 0.0 && s > 0.0))
    {
        Rozmer[0] = 0;
        return;
    }
    char d[32], t[32];
    CisloBezNul(d, sizeof d, D);
    CisloBezNul(t, sizeof t, s);
    snprintf(Rozmer, sizeof Rozmer, "%sx%s", d, t);
}

// ---- CKUTrubky ----------------------------------------------------------------------------

CKUTrubky::CKUTrubky()
    : Hodnota2(0), CisloTypu(0), DrsnostKat(1.0), Drsnost(1.0), Vodivost(0.0), Roztaznost(0.0), Pn(0.0),
      tPracovni(0.0), tKratkodoba(NoValue), tMontazMin(NoValue), MaterialovaKonstanta(0.0), Hodnota20(1.0),
      Hodnota21(1.0), HodnotaNeukladana(0), Pouziti(1, 1), DNy(1, 1, 1)
{
    KatUdaje.ClassID = ClassID;
    Znacka[0] = KatKod[0] = OznaceniTypu[0] = Text7[0] = Text8[0] = Text9[0] = 0;
    for (int& h : Hodnoty22) h = 0;
    for (int& h : Hodnoty23) h = 0;
    for (int& h : Hodnoty24) h = 0;
    Hodnoty23[4] = -1;
    Hodnoty23[5] = -1;
}

CKUTrubky::~CKUTrubky() {}

BOOL CKUTrubky::Load(CIdStream& st, int verze)
{
    BOOL ok = KatUdaje.Load(st) && CtiInt(st, Hodnota2) && CtiInt(st, CisloTypu) &&
              st.ReadShortString(Znacka, sizeof Znacka) && st.ReadShortString(KatKod, sizeof KatKod) &&
              st.ReadShortString(OznaceniTypu, sizeof OznaceniTypu) && st.ReadShortString(Text7, sizeof Text7) &&
              st.ReadShortString(Text8, sizeof Text8) && st.ReadShortString(Text9, sizeof Text9) &&
              st.ReadString(Text10) && CtiDouble(st, DrsnostKat);
    if (ok)
    {
        if (verze >= 1)
            ok = CtiDouble(st, Drsnost);
        else
            Drsnost = DrsnostKat;
    }
    ok = ok && CtiDouble(st, Vodivost) && CtiDouble(st, Roztaznost) && CtiDouble(st, Pn) &&
         CtiDouble(st, tPracovni) && CtiDouble(st, tKratkodoba) && CtiDouble(st, tMontazMin) &&
         CtiDouble(st, MaterialovaKonstanta) && CtiDouble(st, Hodnota20) && CtiDouble(st, Hodnota21) &&
         CtiInty(st, Hodnoty22, 2) && CtiInty(st, Hodnoty23, 6) && CtiInty(st, Hodnoty24, 6);
    int pocet = 0;
    ok = ok && CtiInt(st, pocet);
    if (ok)
    {
        Pouziti.DeleteAll();
        // The count is only what the file claims: every code is read from the stream, and the
        // first read that fails ends the loop.
        for (int i = 0; ok && i < pocet; i++)
        {
            int kod = 0;
            ok = CtiInt(st, kod);
            if (ok) Pouziti.Add(kod);
        }
    }
    ok = ok && st.Get(DNy);
    for (int i = 0; i < DNy.Count; i++)
        if (DNy.Array.At(i)) DNy.Array.At(i)->Vlastnik = this;
    return ok;
}

BOOL CKUTrubky::Store(CIdStream& st) const
{
    BOOL ok = KatUdaje.Store(st) && PisInt(st, Hodnota2) && PisInt(st, CisloTypu) && st.WriteShortString(Znacka) &&
              st.WriteShortString(KatKod) && st.WriteShortString(OznaceniTypu) && st.WriteShortString(Text7) &&
              st.WriteShortString(Text8) && st.WriteShortString(Text9) && st.WriteString(Text10) &&
              PisDouble(st, DrsnostKat) && PisDouble(st, Drsnost) && PisDouble(st, Vodivost) &&
              PisDouble(st, Roztaznost) && PisDouble(st, Pn) && PisDouble(st, tPracovni) &&
              PisDouble(st, tKratkodoba) && PisDouble(st, tMontazMin) && PisDouble(st, MaterialovaKonstanta) &&
              PisDouble(st, Hodnota20) && PisDouble(st, Hodnota21) && PisInty(st, Hodnoty22, 2) &&
              PisInty(st, Hodnoty23, 6) && PisInty(st, Hodnoty24, 6) && PisInt(st, Pouziti.Count);
    for (int i = 0; ok && i < Pouziti.Count; i++) ok = PisInt(st, Pouziti.At(i));
    return ok && st.Put(DNy);
}

CDNTrubky* CKUTrubky::Dej_DN(int dn) const
{
    for (int i = 0; i < DNy.Count; i++)
        if (DNy.Array.At(i) && DNy.Array.At(i)->DN == dn) return DNy.Array.At(i);
    return nullptr;
}

double CKUTrubky::Dej_di(int dn) const
{
    CDNTrubky* r = Dej_DN(dn);
    return r ? r->Dej_di() : NoValue;
}

int CKUTrubky::JePouzita() const
{
    for (int i = 0; i < DNy.Count; i++)
        if (DNy.Array.At(i) && DNy.Array.At(i)->Delka > 0.0) return 1;
    return 0;
}

const char* CKUTrubky::Dej_Oznaceni() const
{
    char* buffer = OznaceniBuffer();
    snprintf(buffer, 64, "%3s %d", KatKod, CisloTypu);
    return buffer;
}

namespace {

// The walk shared by the three sizing rules; `prochazi` decides for one size and its velocity.
template <class Pravidlo>
CDNTrubky* Navrhni(const CKUTrubky& typ, double minDi, double M, double ro, double& w, int& dn, Pravidlo prochazi)
{
    if (!MaHodnotu(ro) || !(ro > 0.0))
    {
        dn = -1;
        return nullptr;
    }
    CDNTrubky* posledni = nullptr;
    for (int i = 0; i < typ.DNy.Count; i++)
    {
        CDNTrubky* r = typ.DNy.Array.At(i);
        if (!r) continue;
        posledni = r;
        if (r->PotlacitVyber) continue;
        double di = typ.Dej_di(r->DN);
        if (!MaHodnotu(di) || (MaHodnotu(minDi) && di < minDi)) continue;
        w = r->Dej_w(M, ro);
        if (MaHodnotu(w) && prochazi(*r, w))
        {
            dn = r->DN;
            return r;
        }
    }
    if (posledni) dn = posledni->DN;
    return posledni;
}

}  // namespace

CDNTrubky* CKUTrubky::NavrhniDN_wLin(double minDi, int dn1, int dn2, double w1, double w2, double M, double ro,
                                     double& w, int& dn) const
{
    CALL_STACK_MESSAGE("CKUTrubky::NavrhniDN_wLin(%g, %d, %d, %g, %g, %g, %g)", minDi, dn1, dn2, w1, w2, M, ro);
    return Navrhni(*this, minDi, M, ro, w, dn, [&](const CDNTrubky& r, double wr) {
        // Two equal DN points leave a flat limit.
        double limit = dn2 != dn1 ? w1 + (double)(r.DN - dn1) * (w2 - w1) / (double)(dn2 - dn1) : w1;
        return wr <= limit;
    });
}

CDNTrubky* CKUTrubky::NavrhniDN_wMax(double minDi, double wMax, double M, double ro, double& w, int& dn) const
{
    CALL_STACK_MESSAGE("CKUTrubky::NavrhniDN_wMax(%g, %g, %g, %g)", minDi, wMax, M, ro);
    return Navrhni(*this, minDi, M, ro, w, dn, [&](const CDNTrubky&, double wr) { return wr <= wMax; });
}

CDNTrubky* CKUTrubky::NavrhniDN_R(double minDi, double RMax, double M, double ro, double ni, double& w, double& R,
                                  int& dn) const
{
    CALL_STACK_MESSAGE("CKUTrubky::NavrhniDN_R(%g, %g, %g, %g, %g)", minDi, RMax, M, ro, ni);
    return Navrhni(*this, minDi, M, ro, w, dn, [&](const CDNTrubky& r, double wr) {
        R = Dej_R(ro, ni, Drsnost, r.Dej_di(), wr, M);
        return MaHodnotu(R) && R <= RMax;
    });
}
