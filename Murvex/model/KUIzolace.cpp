#include "KUIzolace.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "KUVentilu.h"
#include "Perzistence.h"
#include "commdef.h"
#include "idstream.h"

// ---- CDNIzolace ---------------------------------------------------------------------------

CDNIzolace::CDNIzolace() : Hodnota1(0), Cislo(0), s(0.0), di(0.0), Mnozstvi(0.0), Vlastnik(nullptr)
{
    for (int& h : Hodnoty3) h = 0;
    for (double& h : Hodnoty8) h = 0.0;
    for (int& h : Hodnoty11) h = 0;
    Text9[0] = Text10[0] = 0;
}

BOOL CDNIzolace::Load(CIdStream& st, int)
{
    BOOL ok = CtiInt(st, Hodnota1) && CtiInt(st, Cislo) && CtiInty(st, Hodnoty3, 3) && CtiDouble(st, s) &&
              CtiDouble(st, di) && CtiDouble(st, Hodnoty8, 3) && st.ReadShortString(Text9, sizeof Text9) &&
              st.ReadShortString(Text10, sizeof Text10) && CtiInty(st, Hodnoty11, 2);
    Mnozstvi = 0.0;
    return ok;
}

BOOL CDNIzolace::Store(CIdStream& st) const
{
    return PisInt(st, Hodnota1) && PisInt(st, Cislo) && PisInty(st, Hodnoty3, 3) && PisDouble(st, s) &&
           PisDouble(st, di) && PisDouble(st, Hodnoty8, 3) && st.WriteShortString(Text9) &&
           st.WriteShortString(Text10) && PisInty(st, Hodnoty11, 2);
}

// ---- CRadaIzolace -------------------------------------------------------------------------

CRadaIzolace::CRadaIzolace()
    : Hodnota1(0), Cislo(0), Hodnota3(0), Hodnota4(0), Provedeni(0), Povrch(0), tMax(0), Hodnota13(0), lambda(0.0),
      tDefinicni(0), KodPrepoctu(2147483647), Hodnota17(0.0), Hodnota18(0.0), Radky(1, 1, 1), Vlastnik(nullptr)
{
    KodDOS[0] = 0;
}

CRadaIzolace::~CRadaIzolace() {}

BOOL CRadaIzolace::Load(CIdStream& st, int)
{
    BOOL ok = CtiInt(st, Hodnota1) && CtiInt(st, Cislo) && CtiInt(st, Hodnota3) && CtiInt(st, Hodnota4) &&
              st.ReadString(Text5) && st.ReadShortString(KodDOS, sizeof KodDOS) && st.ReadString(OznaceniTypu) &&
              st.ReadString(Text8) && CtiInt(st, Provedeni) && CtiInt(st, Povrch) && st.ReadString(Material) &&
              CtiInt(st, tMax) && CtiInt(st, Hodnota13) && CtiDouble(st, lambda) && CtiInt(st, tDefinicni) &&
              CtiInt(st, KodPrepoctu) && CtiDouble(st, Hodnota17) && CtiDouble(st, Hodnota18) &&
              st.ReadString(Texty19[0]) && st.ReadString(Texty19[1]) && st.ReadString(Texty19[2]) && st.Get(Radky);
    for (int i = 0; i < Radky.Count; i++)
        if (Radky.Array.At(i)) Radky.Array.At(i)->Vlastnik = this;
    return ok;
}

BOOL CRadaIzolace::Store(CIdStream& st) const
{
    return PisInt(st, Hodnota1) && PisInt(st, Cislo) && PisInt(st, Hodnota3) && PisInt(st, Hodnota4) &&
           st.WriteString(Text5) && st.WriteShortString(KodDOS) && st.WriteString(OznaceniTypu) &&
           st.WriteString(Text8) && PisInt(st, Provedeni) && PisInt(st, Povrch) && st.WriteString(Material) &&
           PisInt(st, tMax) && PisInt(st, Hodnota13) && PisDouble(st, lambda) && PisInt(st, tDefinicni) &&
           PisInt(st, KodPrepoctu) && PisDouble(st, Hodnota17) && PisDouble(st, Hodnota18) &&
           st.WriteString(Texty19[0]) && st.WriteString(Texty19[1]) && st.WriteString(Texty19[2]) && st.Put(Radky);
}

CDNIzolace* CRadaIzolace::Dej_RadekProPrumer(double d) const
{
    CDNIzolace* vetsi = nullptr;
    for (int i = 0; i < Radky.Count; i++)
    {
        CDNIzolace* r = Radky.Array.At(i);
        if (!r || !(r->di > 0.0)) continue;
        if (r->di == d) return r;
        if (r->di > d && (!vetsi || r->di < vetsi->di)) vetsi = r;
    }
    return vetsi;
}

CDNIzolace* CRadaIzolace::Dej_RadekProTloustku(double s) const
{
    CDNIzolace *vetsi = nullptr, *mensi = nullptr;
    for (int i = 0; i < Radky.Count; i++)
    {
        CDNIzolace* r = Radky.Array.At(i);
        if (!r) continue;
        if (r->s == s) return r;
        if (r->s > s && (!vetsi || r->s < vetsi->s)) vetsi = r;
        if (r->s < s && (!mensi || r->s > mensi->s)) mensi = r;
    }
    return vetsi ? vetsi : mensi;
}

int CRadaIzolace::JeBezPrumeru() const
{
    for (int i = 0; i < Radky.Count; i++)
        if (Radky.Array.At(i) && Radky.Array.At(i)->di > 0.0) return 0;
    return 1;
}

int CRadaIzolace::MaRuzneTloustky() const
{
    if (Radky.Count == 0 || !Radky.Array.At(0)) return 0;
    double prvni = Radky.Array.At(0)->s;
    for (int i = 0; i < Radky.Count; i++)
    {
        CDNIzolace* r = Radky.Array.At(i);
        if (r && r->di > 0.0 && r->s != prvni) return 1;
    }
    return 0;
}

// ---- CKUIzolace ---------------------------------------------------------------------------

CKUIzolace::CKUIzolace() : CisloModelu(0), Rady(1, 1, 1)
{
    KatUdaje.ClassID = ClassID;
    KatKod[0] = 0;
}

CKUIzolace::~CKUIzolace() {}

BOOL CKUIzolace::Load(CIdStream& st, int)
{
    BOOL ok = KatUdaje.Load(st) && CtiInt(st, CisloModelu) && st.ReadString(Znacka) && st.ReadString(NazevModelu) &&
              st.ReadShortString(KatKod, sizeof KatKod) && st.Get(Rady);
    for (int i = 0; i < Rady.Count; i++)
        if (Rady.Array.At(i)) Rady.Array.At(i)->Vlastnik = this;
    return ok;
}

BOOL CKUIzolace::Store(CIdStream& st) const
{
    return KatUdaje.Store(st) && PisInt(st, CisloModelu) && st.WriteString(Znacka) && st.WriteString(NazevModelu) &&
           st.WriteShortString(KatKod) && st.Put(Rady);
}

const char* CKUIzolace::Dej_Oznaceni() const
{
    char* buffer = OznaceniBuffer();
    snprintf(buffer, 64, "%3s %d", KatKod, CisloModelu);
    return buffer;
}

int CKUIzolace::operator>(const CKUIzolace& jiny) const
{
    char tento[64];
    snprintf(tento, sizeof tento, "%s", Dej_Oznaceni());
    return strcmp(tento, jiny.Dej_Oznaceni()) > 0;
}

CRadaIzolace* CKUIzolace::Dej_Radu(int idRady) const
{
    for (int i = 0; i < Rady.Count; i++)
        if (Rady.Array.At(i) && Rady.Array.At(i)->Cislo == idRady) return Rady.Array.At(i);
    return nullptr;
}

CDNIzolace* CKUIzolace::Dej_Radek(int idRady, int idRadku) const
{
    for (int i = 0; i < Rady.Count; i++)
    {
        CRadaIzolace* rada = Rady.Array.At(i);
        if (!rada || rada->Cislo != idRady) continue;
        for (int j = 0; j < rada->Radky.Count; j++)
            if (rada->Radky.Array.At(j) && rada->Radky.Array.At(j)->Cislo == idRadku) return rada->Radky.Array.At(j);
    }
    return nullptr;
}

CDNIzolace* CKUIzolace::Dej_RadekProTrubku(double prumer, int tloustka) const
{
    CALL_STACK_MESSAGE("CKUIzolace::Dej_RadekProTrubku(%g, %d)", prumer, tloustka);
    if (Rady.Count == 1 && Rady.Array.At(0) && Rady.Array.At(0)->JeBezPrumeru())
        return Rady.Array.At(0)->Dej_RadekProTloustku(tloustka);
    // One row for the diameter from each series, of those the ones with the smallest inner
    // diameter, and of them the best thickness.
    double nejmensi = 0.0;
    bool nalezeno = false;
    for (int i = 0; i < Rady.Count; i++)
    {
        CDNIzolace* r = Rady.Array.At(i) ? Rady.Array.At(i)->Dej_RadekProPrumer(prumer) : nullptr;
        if (!r || !(r->s > 0.0)) continue;
        if (!nalezeno || r->di < nejmensi) nejmensi = r->di;
        nalezeno = true;
    }
    if (!nalezeno) return nullptr;
    CDNIzolace *vetsi = nullptr, *mensi = nullptr;
    for (int i = 0; i < Rady.Count; i++)
    {
        CDNIzolace* r = Rady.Array.At(i) ? Rady.Array.At(i)->Dej_RadekProPrumer(prumer) : nullptr;
        if (!r || !(r->s > 0.0) || r->di != nejmensi) continue;
        if (r->s == tloustka) return r;
        if (r->s > tloustka && (!vetsi || r->s < vetsi->s)) vetsi = r;
        if (r->s < tloustka && (!mensi || r->s > mensi->s)) mensi = r;
    }
    return vetsi ? vetsi : mensi;
}

int CKUIzolace::JeBezPrumeru() const
{
    if (KatUdaje.TypID == -1 || Rady.Count != 1 || !Rady.Array.At(0)) return 0;
    return Rady.Array.At(0)->JeBezPrumeru();
}

int CKUIzolace::MaRadyPodlePrumeru() const
{
    if (Rady.Count != 1 || !Rady.Array.At(0)) return 0;
    return Rady.Array.At(0)->MaRuzneTloustky();
}

int CKUIzolace::JePouzita() const
{
    for (int i = 0; i < Rady.Count; i++)
    {
        CRadaIzolace* rada = Rady.Array.At(i);
        if (!rada) continue;
        for (int j = 0; j < rada->Radky.Count; j++)
            if (rada->Radky.Array.At(j) && rada->Radky.Array.At(j)->Mnozstvi > 0.0) return 1;
    }
    return 0;
}
