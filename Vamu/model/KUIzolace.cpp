#include "KUIzolace.h"

#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "KUTrubky.h"
#include "XIzolace.h"
#include "commdef.h"
#include "idstream.h"
#include "str.h"

namespace {

template <class T>
void KopirujSeznam(TIdPtrArray<T>& cil, const TIdPtrArray<T>& zdroj)
{
    cil.Array.DeleteAll();
    for (int i = 0; i < zdroj.Array.Count; i++)
    {
        T* kopie = new T(*zdroj.Array.At(i));
        if (cil.Add(kopie) < 0)
        {
            delete kopie;
            cil.Array.ResetState();
        }
    }
}

}  // namespace

// ---- CDNIzolace ---------------------------------------------------------------------------

CDNIzolace::CDNIzolace()
    : Cislo0(0), Cislo(0), Cislo2(0), Cislo3(0), Cislo4(0), s(0.0), d2(0.0), Hodnota3(0.0), Hodnota4(0.0), Cena(0.0),
      Mena(0), Cislo5(0), Rada(nullptr), Spotreba(0.0)
{
    Text[0] = ObjednaciCislo[0] = 0;
}

CDNIzolace& CDNIzolace::operator=(const CDNIzolace& z)
{
    if (this == &z) return *this;
    Cislo0 = z.Cislo0;
    Cislo = z.Cislo;
    Cislo2 = z.Cislo2;
    Cislo3 = z.Cislo3;
    Cislo4 = z.Cislo4;
    s = z.s;
    d2 = z.d2;
    Hodnota3 = z.Hodnota3;
    Hodnota4 = z.Hodnota4;
    Cena = z.Cena;
    memcpy(Text, z.Text, sizeof Text);
    memcpy(ObjednaciCislo, z.ObjednaciCislo, sizeof ObjednaciCislo);
    Mena = z.Mena;
    Cislo5 = z.Cislo5;
    return *this;
}

void CDNIzolace::NastavZKatalogu(const XRozmery& z)
{
    Cislo0 = 0;
    Cislo = z.Cislo1;
    Cislo2 = z.Cislo2;
    Cislo3 = z.Cislo3;
    Cislo4 = z.Cislo4;
    s = SanitizeDouble(z.Tloustka);
    d2 = SanitizeDouble(z.d2);
    Hodnota3 = SanitizeDouble(z.Hodnota3);
    Hodnota4 = SanitizeDouble(z.Hodnota4);
    Cena = SanitizeDouble(z.Hodnota5);
    StrCpyN(Text, z.Text1, sizeof Text);
    StrCpyN(ObjednaciCislo, z.Text2, sizeof ObjednaciCislo);
    Mena = z.Cislo5;
    Cislo5 = z.Cislo6;
    Spotreba = 0.0;
}

BOOL CDNIzolace::Load(CIdStream& st, int)
{
    return st.Read(&Cislo0, 4) && st.Read(&Cislo, 4) && st.Read(&Cislo2, 4) && st.Read(&Cislo3, 4) &&
           st.Read(&Cislo4, 4) && st.Read(&s, 8) && st.Read(&d2, 8) && st.Read(&Hodnota3, 8) &&
           st.Read(&Hodnota4, 8) && st.Read(&Cena, 8) && st.ReadShortString(Text, sizeof Text) &&
           st.ReadShortString(ObjednaciCislo, sizeof ObjednaciCislo) && st.Read(&Mena, 4) && st.Read(&Cislo5, 4);
}

BOOL CDNIzolace::Store(CIdStream& st) const
{
    return st.Write(&Cislo0, 4) && st.Write(&Cislo, 4) && st.Write(&Cislo2, 4) && st.Write(&Cislo3, 4) &&
           st.Write(&Cislo4, 4) && st.Write(&s, 8) && st.Write(&d2, 8) && st.Write(&Hodnota3, 8) &&
           st.Write(&Hodnota4, 8) && st.Write(&Cena, 8) && st.WriteShortString(Text) &&
           st.WriteShortString(ObjednaciCislo) && st.Write(&Mena, 4) && st.Write(&Cislo5, 4);
}

// ---- CRadaIzolace -------------------------------------------------------------------------

CRadaIzolace::CRadaIzolace()
    : Cislo0(0), KC(0), Cislo2(0), Cislo3(0), Provedeni(0), PovrchovaUprava(0), tMax(0), Cislo4(0), Lambda(0.0),
      tLambda(0), KodKorekce(0), Hodnota1(0.0), Hodnota2(0.0), Radky(1, 1, 1), Izolace(nullptr)
{
    KCDos[0] = 0;
}

CRadaIzolace& CRadaIzolace::operator=(const CRadaIzolace& z)
{
    if (this == &z) return *this;
    Cislo0 = z.Cislo0;
    KC = z.KC;
    Cislo2 = z.Cislo2;
    Cislo3 = z.Cislo3;
    Text1 = z.Text1;
    memcpy(KCDos, z.KCDos, sizeof KCDos);
    OznaceniTypu = z.OznaceniTypu;
    Text2 = z.Text2;
    Provedeni = z.Provedeni;
    PovrchovaUprava = z.PovrchovaUprava;
    Material = z.Material;
    tMax = z.tMax;
    Cislo4 = z.Cislo4;
    Lambda = z.Lambda;
    tLambda = z.tLambda;
    KodKorekce = z.KodKorekce;
    Hodnota1 = z.Hodnota1;
    Hodnota2 = z.Hodnota2;
    Text3 = z.Text3;
    Text4 = z.Text4;
    Text5 = z.Text5;
    KopirujSeznam(Radky, z.Radky);
    for (int i = 0; i < Radky.Array.Count; i++) Radky.Array.At(i)->Rada = this;
    return *this;
}

void CRadaIzolace::NastavZKatalogu(const XIzolace& z)
{
    Cislo0 = 0;
    KC = z.Cislo1;
    Cislo2 = z.Cislo2;
    Cislo3 = z.Cislo3;
    Text1 = z.Text6;
    StrCpyN(KCDos, z.KodTypu, sizeof KCDos);
    OznaceniTypu = z.Text1;
    Text2 = z.Text2;
    Provedeni = z.Provedeni;
    PovrchovaUprava = z.PovrchovaUprava;
    Material = z.Text3;
    tMax = z.tMax;
    Cislo4 = z.Cislo4;
    Lambda = SanitizeDouble(z.Lambda);
    tLambda = z.tLambda;
    KodKorekce = z.KodZavislosti;
    Hodnota1 = SanitizeDouble(z.Hodnota2);
    Hodnota2 = SanitizeDouble(z.Hodnota3);
    Text3 = z.Text4;
    Text4 = z.Text5;
    Text5 = z.SouborKat;
    Radky.Array.DeleteAll();
    for (int i = 0; i < z.Rozmery.Count; i++)
    {
        CDNIzolace* r = new CDNIzolace;
        r->NastavZKatalogu(z.Rozmery.At(i));
        r->Rada = this;
        if (Radky.Add(r) < 0)
        {
            delete r;
            Radky.Array.ResetState();
        }
    }
}

BOOL CRadaIzolace::Load(CIdStream& st, int)
{
    BOOL ok = st.Read(&Cislo0, 4) && st.Read(&KC, 4) && st.Read(&Cislo2, 4) && st.Read(&Cislo3, 4) &&
              st.ReadString(Text1) && st.ReadShortString(KCDos, sizeof KCDos) && st.ReadString(OznaceniTypu) &&
              st.ReadString(Text2) && st.Read(&Provedeni, 4) && st.Read(&PovrchovaUprava, 4) &&
              st.ReadString(Material) && st.Read(&tMax, 4) && st.Read(&Cislo4, 4) && st.Read(&Lambda, 8) &&
              st.Read(&tLambda, 4) && st.Read(&KodKorekce, 4) && st.Read(&Hodnota1, 8) && st.Read(&Hodnota2, 8) &&
              st.ReadString(Text3) && st.ReadString(Text4) && st.ReadString(Text5);
    if (ok)
    {
        Radky.Array.DeleteAll();
        ok = st.Get(Radky);
    }
    for (int i = 0; i < Radky.Array.Count; i++) Radky.Array.At(i)->Rada = this;
    return ok;
}

BOOL CRadaIzolace::Store(CIdStream& st) const
{
    return st.Write(&Cislo0, 4) && st.Write(&KC, 4) && st.Write(&Cislo2, 4) && st.Write(&Cislo3, 4) &&
           st.WriteString(Text1) && st.WriteShortString(KCDos) && st.WriteString(OznaceniTypu) &&
           st.WriteString(Text2) && st.Write(&Provedeni, 4) && st.Write(&PovrchovaUprava, 4) &&
           st.WriteString(Material) && st.Write(&tMax, 4) && st.Write(&Cislo4, 4) && st.Write(&Lambda, 8) &&
           st.Write(&tLambda, 4) && st.Write(&KodKorekce, 4) && st.Write(&Hodnota1, 8) && st.Write(&Hodnota2, 8) &&
           st.WriteString(Text3) && st.WriteString(Text4) && st.WriteString(Text5) && st.Put(Radky);
}

CDNIzolace* CRadaIzolace::Dej_RadekProPrumer(double d) const
{
    CDNIzolace* vetsi = nullptr;
    for (int i = 0; i < Radky.Array.Count; i++)
    {
        CDNIzolace* r = Radky.Array.At(i);
        if (r->d2 == d) return r;
        if (r->d2 > d && (!vetsi || r->d2 < vetsi->d2)) vetsi = r;
    }
    return vetsi;
}

CDNIzolace* CRadaIzolace::Dej_RadekProTloustku(double s) const
{
    CDNIzolace* vetsi = nullptr;
    CDNIzolace* mensi = nullptr;
    for (int i = 0; i < Radky.Array.Count; i++)
    {
        CDNIzolace* r = Radky.Array.At(i);
        if (r->s == s) return r;
        if (r->s > s && (!vetsi || r->s < vetsi->s)) vetsi = r;
        if (r->s < s && (!mensi || r->s > mensi->s)) mensi = r;
    }
    return vetsi ? vetsi : mensi;
}

double CRadaIzolace::Dej_JednotnouTloustku() const
{
    if (Radky.Array.Count == 0) return 0.0;
    const double s = Radky.Array.At(0)->s;
    for (int i = 1; i < Radky.Array.Count; i++)
        if (Radky.Array.At(i)->s != s) return 0.0;
    return s;
}

bool CRadaIzolace::JeBezPrumeru() const
{
    for (int i = 0; i < Radky.Array.Count; i++)
        if (Radky.Array.At(i)->d2 > 0.0) return false;
    return true;
}

// ---- CKUIzolace ---------------------------------------------------------------------------

CKUIzolace::CKUIzolace() : KC(0), Rady(1, 1, 1)
{
    KatUdaje.ClassID = ClassID;
    ZkratkaZnacky[0] = 0;
}

CKUIzolace& CKUIzolace::operator=(const CKUIzolace& z)
{
    if (this == &z) return *this;
    KatUdaje = z.KatUdaje;
    KC = z.KC;
    Znacka = z.Znacka;
    NazevModelu = z.NazevModelu;
    PopisNaVykres = z.PopisNaVykres;
    memcpy(ZkratkaZnacky, z.ZkratkaZnacky, sizeof ZkratkaZnacky);
    KopirujSeznam(Rady, z.Rady);
    for (int i = 0; i < Rady.Array.Count; i++) Rady.Array.At(i)->Izolace = this;
    return *this;
}

int CKUIzolace::operator>(const CKUIzolace& jiny) const
{
    CString tato = Dej_Oznaceni();
    CString druha = jiny.Dej_Oznaceni();
    return strcmp((const char*)tato, (const char*)druha) > 0 ? 1 : 0;
}

const char* CKUIzolace::Dej_Oznaceni() const
{
    return FormatujOznaceni(ZkratkaZnacky, KC);
}

int CKUIzolace::JePouzit() const
{
    for (int i = 0; i < Rady.Array.Count; i++)
    {
        const CRadaIzolace* r = Rady.Array.At(i);
        for (int j = 0; j < r->Radky.Array.Count; j++)
            if (r->Radky.Array.At(j)->Spotreba > 0.0) return 1;
    }
    return 0;
}

void CKUIzolace::NastavZKatalogu(const XModelIzolace& z)
{
    CALL_STACK_MESSAGE("CKUIzolace::NastavZKatalogu()");
    const XIzolace* prvni = z.Rady.Count > 0 ? z.Rady.At(0) : nullptr;
    KatUdaje = structKatUdaje();
    KatUdaje.ClassID = ClassID;
    KatUdaje.ModelID = z.ModelID;
    if (prvni) StrCpyN(KatUdaje.Soubor, prvni->SouborKat, sizeof KatUdaje.Soubor);
    KC = z.ModelID;
    Znacka = prvni ? (const char*)prvni->Text6 : "";
    StrCpyN(ZkratkaZnacky, prvni ? (const char*)prvni->ZkratkaZnacky : "", sizeof ZkratkaZnacky);
    // The model record's own string is the model's name.
    NazevModelu = z.SouborKat;
    PopisNaVykres = NazevModelu;
    Rady.Array.DeleteAll();
    for (int i = 0; i < z.Rady.Count; i++)
    {
        if (!z.Rady.At(i)) continue;
        CRadaIzolace* r = new CRadaIzolace;
        r->NastavZKatalogu(*z.Rady.At(i));
        r->Izolace = this;
        if (Rady.Add(r) < 0)
        {
            delete r;
            Rady.Array.ResetState();
        }
    }
}

CRadaIzolace* CKUIzolace::Dej_Radu(int cislo) const
{
    for (int i = 0; i < Rady.Array.Count; i++)
        if (Rady.Array.At(i)->KC == cislo) return Rady.Array.At(i);
    return nullptr;
}

CDNIzolace* CKUIzolace::Dej_Radek(int rada, int radek) const
{
    for (int i = 0; i < Rady.Array.Count; i++)
    {
        const CRadaIzolace* r = Rady.Array.At(i);
        if (r->KC != rada) continue;
        for (int j = 0; j < r->Radky.Array.Count; j++)
            if (r->Radky.Array.At(j)->Cislo == radek) return r->Radky.Array.At(j);
    }
    return nullptr;
}

bool CKUIzolace::JeBezPrumeru() const
{
    if (KatUdaje.TypID == -1 || Rady.Array.Count != 1) return false;
    return Rady.Array.At(0)->JeBezPrumeru();
}

bool CKUIzolace::MaRadyPodlePrumeru() const
{
    if (Rady.Array.Count != 1) return false;
    const CRadaIzolace* r = Rady.Array.At(0);
    if (r->Radky.Array.Count == 0) return false;
    const double s0 = r->Radky.Array.At(0)->s;
    for (int i = 0; i < r->Radky.Array.Count; i++)
    {
        const CDNIzolace* d = r->Radky.Array.At(i);
        if (d->s != s0 && d->d2 > 0.0) return true;
    }
    return false;
}

CDNIzolace* CKUIzolace::Dej_RadekProPrumerATloustku(double d, double s) const
{
    CALL_STACK_MESSAGE("CKUIzolace::Dej_RadekProPrumerATloustku(%g, %g)", d, s);
    if (Rady.Array.Count == 1 && Rady.Array.At(0)->JeBezPrumeru()) return Rady.Array.At(0)->Dej_RadekProTloustku(s);
    TIndirectArray<CDNIzolace> radky(4, 4, 0);
    for (int i = 0; i < Rady.Array.Count; i++)
    {
        CDNIzolace* r = Rady.Array.At(i)->Dej_RadekProPrumer(d);
        if (r && r->s > 0.0) radky.Add(r);
    }
    if (radky.Count == 0) return nullptr;
    double nejmensi = radky.At(0)->d2;
    for (int i = 1; i < radky.Count; i++)
        if (radky.At(i)->d2 < nejmensi) nejmensi = radky.At(i)->d2;
    CDNIzolace* vetsi = nullptr;
    CDNIzolace* mensi = nullptr;
    for (int i = 0; i < radky.Count; i++)
    {
        CDNIzolace* r = radky.At(i);
        if (r->d2 != nejmensi) continue;
        if (r->s == s) return r;
        if (r->s > s && (!vetsi || r->s < vetsi->s)) vetsi = r;
        if (r->s < s && (!mensi || r->s > mensi->s)) mensi = r;
    }
    return vetsi ? vetsi : mensi;
}

BOOL CKUIzolace::Load(CIdStream& st, int verze)
{
    *this = CKUIzolace();
    BOOL ok = KatUdaje.Load(st) && st.Read(&KC, 4) && st.ReadString(Znacka) && st.ReadString(NazevModelu);
    if (ok && verze >= 1) ok = st.ReadString(PopisNaVykres);
    ok = ok && st.ReadShortString(ZkratkaZnacky, sizeof ZkratkaZnacky);
    if (ok)
    {
        Rady.Array.DeleteAll();
        ok = st.Get(Rady);
    }
    if (verze < 1) PopisNaVykres = NazevModelu;
    for (int i = 0; i < Rady.Array.Count; i++) Rady.Array.At(i)->Izolace = this;
    return ok;
}

BOOL CKUIzolace::Store(CIdStream& st) const
{
    return KatUdaje.Store(st) && st.Write(&KC, 4) && st.WriteString(Znacka) && st.WriteString(NazevModelu) &&
           st.WriteString(PopisNaVykres) && st.WriteShortString(ZkratkaZnacky) && st.Put(Rady);
}
