#include "KUIzolace.h"

#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "KUVerze.h"
#include "XIzolace.h"
#include "commdef.h"
#include "idstream.h"
#include "str.h"

// ---- CDNIzolace -------------------------------------------------------------------------

CDNIzolace::CDNIzolace()
    : Cislo0(0), Radek(0), Cislo2(0), Cislo3(0), Cislo4(0), Tloustka(0.0), d2(0.0), Hodnota3(0.0), Hodnota4(0.0),
      Hodnota5(0.0), Cislo5(0), Cislo6(0), Rada(nullptr), Mnozstvi(0.0)
{
    Text1[0] = Text2[0] = '\0';
}

CDNIzolace::CDNIzolace(const CDNIzolace& z)
    : CRoot(), Cislo0(z.Cislo0), Radek(z.Radek), Cislo2(z.Cislo2), Cislo3(z.Cislo3), Cislo4(z.Cislo4),
      Tloustka(z.Tloustka), d2(z.d2), Hodnota3(z.Hodnota3), Hodnota4(z.Hodnota4), Hodnota5(z.Hodnota5),
      Cislo5(z.Cislo5), Cislo6(z.Cislo6), Rada(z.Rada), Mnozstvi(0.0)
{
    memcpy(Text1, z.Text1, sizeof Text1);
    memcpy(Text2, z.Text2, sizeof Text2);
}

void CDNIzolace::NastavZKatalogu(const XRozmery& z)
{
    Cislo0 = 0;
    Radek = z.Cislo1;
    Cislo2 = z.Cislo2;
    Cislo3 = z.Cislo3;
    Cislo4 = z.Cislo4;
    Tloustka = SanitizeDouble(z.Tloustka);
    d2 = SanitizeDouble(z.d2);
    Hodnota3 = SanitizeDouble(z.Hodnota3);
    Hodnota4 = SanitizeDouble(z.Hodnota4);
    Hodnota5 = SanitizeDouble(z.Hodnota5);
    StrCpyN(Text1, z.Text1, sizeof Text1);
    StrCpyN(Text2, z.Text2, sizeof Text2);
    Cislo5 = z.Cislo5;
    Cislo6 = z.Cislo6;
    Mnozstvi = 0.0;
}

BOOL CDNIzolace::Load(CIdStream& st, int)
{
    BOOL ok = st.Read(&Cislo0, 4) && st.Read(&Radek, 4) && st.Read(&Cislo2, 4) && st.Read(&Cislo3, 4) &&
              st.Read(&Cislo4, 4) && st.Read(&Tloustka, 8) && st.Read(&d2, 8) && st.Read(&Hodnota3, 8) &&
              st.Read(&Hodnota4, 8) && st.Read(&Hodnota5, 8) && st.ReadShortString(Text1, sizeof Text1) &&
              st.ReadShortString(Text2, sizeof Text2) && st.Read(&Cislo5, 4) && st.Read(&Cislo6, 4);
    Mnozstvi = 0.0;
    return ok;
}

BOOL CDNIzolace::Store(CIdStream& st) const
{
    return st.Write(&Cislo0, 4) && st.Write(&Radek, 4) && st.Write(&Cislo2, 4) && st.Write(&Cislo3, 4) &&
           st.Write(&Cislo4, 4) && st.Write(&Tloustka, 8) && st.Write(&d2, 8) && st.Write(&Hodnota3, 8) &&
           st.Write(&Hodnota4, 8) && st.Write(&Hodnota5, 8) && st.WriteShortString(Text1) &&
           st.WriteShortString(Text2) && st.Write(&Cislo5, 4) && st.Write(&Cislo6, 4);
}

// ---- CRadaIzolace -----------------------------------------------------------------------

CRadaIzolace::CRadaIzolace()
    : Cislo0(0), KC(0), Cislo2(0), Cislo3(0), Provedeni(0), PovrchovaUprava(0), tMax(0), Cislo4(0), Lambda(0.0),
      tLambda(0), KodPrepoctu(0), Hodnota2(0.0), Hodnota3(0.0), Rozmery(10, 5, 1), Izolace(nullptr)
{
    KCDos[0] = '\0';
}

CRadaIzolace::CRadaIzolace(const CRadaIzolace& z)
    : CRoot(), Cislo0(z.Cislo0), KC(z.KC), Cislo2(z.Cislo2), Cislo3(z.Cislo3), Znacka(z.Znacka),
      OznaceniTypu(z.OznaceniTypu), Text(z.Text), Provedeni(z.Provedeni), PovrchovaUprava(z.PovrchovaUprava),
      Material(z.Material), tMax(z.tMax), Cislo4(z.Cislo4), Lambda(z.Lambda), tLambda(z.tLambda),
      KodPrepoctu(z.KodPrepoctu), Hodnota2(z.Hodnota2), Hodnota3(z.Hodnota3), Text4(z.Text4), Text5(z.Text5),
      SouborKat(z.SouborKat), Rozmery(10, 5, 1), Izolace(z.Izolace)
{
    memcpy(KCDos, z.KCDos, sizeof KCDos);
    for (int i = 0; i < z.Rozmery.Count; i++)
    {
        const CDNIzolace* r = z.Rozmery.Array.At(i);
        if (!r) continue;
        CDNIzolace* kopie = new CDNIzolace(*r);
        kopie->Rada = this;
        if (Rozmery.Array.Add(kopie) < 0) delete kopie;
    }
}

void CRadaIzolace::NastavVlastnika()
{
    for (int i = 0; i < Rozmery.Count; i++)
        if (Rozmery.Array.At(i)) Rozmery.Array.At(i)->Rada = this;
}

void CRadaIzolace::NastavZKatalogu(const XIzolace& z)
{
    Cislo0 = 0;
    KC = z.Cislo1;
    Cislo2 = z.Cislo2;
    Cislo3 = z.Cislo3;
    Znacka = z.Text6;
    StrCpyN(KCDos, z.KodTypu, sizeof KCDos);
    OznaceniTypu = z.Text1;
    Text = z.Text2;
    Provedeni = z.Provedeni;
    PovrchovaUprava = z.PovrchovaUprava;
    Material = z.Text3;
    tMax = z.tMax;
    Cislo4 = z.Cislo4;
    Lambda = SanitizeDouble(z.Lambda);
    tLambda = z.tLambda;
    KodPrepoctu = z.KodZavislosti;
    Hodnota2 = SanitizeDouble(z.Hodnota2);
    Hodnota3 = SanitizeDouble(z.Hodnota3);
    Text4 = z.Text4;
    Text5 = z.Text5;
    SouborKat = z.SouborKat;
    Rozmery.Array.DeleteAll();
    for (int i = 0; i < z.Rozmery.Count; i++)
    {
        CDNIzolace* r = new CDNIzolace;
        r->NastavZKatalogu(z.Rozmery.At(i));
        r->Rada = this;
        if (Rozmery.Add(r) < 0)
        {
            // A row number already taken: the list said so; the transfer goes on.
            delete r;
            Rozmery.Array.ResetState();
        }
    }
}

CDNIzolace* CRadaIzolace::Dej_RadekProPrumer(double d) const
{
    CDNIzolace* nejblizsi = nullptr;
    for (int i = 0; i < Rozmery.Count; i++)
    {
        CDNIzolace* r = Rozmery.Array.At(i);
        if (!r) continue;
        if (r->d2 == d) return r;
        if (r->d2 > d && (!nejblizsi || r->d2 < nejblizsi->d2)) nejblizsi = r;
    }
    return nejblizsi;
}

CDNIzolace* CRadaIzolace::Dej_RadekProTloustku(double t) const
{
    CDNIzolace* vyssi = nullptr;
    CDNIzolace* nizsi = nullptr;
    for (int i = 0; i < Rozmery.Count; i++)
    {
        CDNIzolace* r = Rozmery.Array.At(i);
        if (!r) continue;
        if (r->Tloustka == t) return r;
        if (r->Tloustka > t && (!vyssi || r->Tloustka < vyssi->Tloustka)) vyssi = r;
        if (r->Tloustka < t && (!nizsi || r->Tloustka > nizsi->Tloustka)) nizsi = r;
    }
    return vyssi ? vyssi : nizsi;
}

double CRadaIzolace::Dej_JednotnouTloustku() const
{
    const CDNIzolace* prvni = nullptr;
    for (int i = 0; i < Rozmery.Count; i++)
    {
        const CDNIzolace* r = Rozmery.Array.At(i);
        if (!r) continue;
        if (!prvni)
            prvni = r;
        else if (r->Tloustka != prvni->Tloustka)
            return 0.0;
    }
    return prvni ? prvni->Tloustka : 0.0;
}

int CRadaIzolace::JeBezPrumeru() const
{
    for (int i = 0; i < Rozmery.Count; i++)
    {
        const CDNIzolace* r = Rozmery.Array.At(i);
        if (r && r->d2 > 0.0) return 0;
    }
    return 1;
}

int CRadaIzolace::MaRadyPodlePrumeru() const
{
    const CDNIzolace* prvni = Rozmery.Count > 0 ? Rozmery.Array.At(0) : nullptr;
    if (!prvni) return 0;
    for (int i = 0; i < Rozmery.Count; i++)
    {
        const CDNIzolace* r = Rozmery.Array.At(i);
        if (r && r->Tloustka != prvni->Tloustka && r->d2 > 0.0) return 1;
    }
    return 0;
}

BOOL CRadaIzolace::Load(CIdStream& st, int)
{
    BOOL ok = st.Read(&Cislo0, 4) && st.Read(&KC, 4) && st.Read(&Cislo2, 4) && st.Read(&Cislo3, 4) &&
              st.ReadString(Znacka) && st.ReadShortString(KCDos, sizeof KCDos) && st.ReadString(OznaceniTypu) &&
              st.ReadString(Text) && st.Read(&Provedeni, 4) && st.Read(&PovrchovaUprava, 4) &&
              st.ReadString(Material) && st.Read(&tMax, 4) && st.Read(&Cislo4, 4) && st.Read(&Lambda, 8) &&
              st.Read(&tLambda, 4) && st.Read(&KodPrepoctu, 4) && st.Read(&Hodnota2, 8) && st.Read(&Hodnota3, 8) &&
              st.ReadString(Text4) && st.ReadString(Text5) && st.ReadString(SouborKat);
    if (ok)
    {
        Rozmery.Array.DeleteAll();
        ok = st.Get(Rozmery);
    }
    NastavVlastnika();
    return ok;
}

BOOL CRadaIzolace::Store(CIdStream& st) const
{
    return st.Write(&Cislo0, 4) && st.Write(&KC, 4) && st.Write(&Cislo2, 4) && st.Write(&Cislo3, 4) &&
           st.WriteString(Znacka) && st.WriteShortString(KCDos) && st.WriteString(OznaceniTypu) &&
           st.WriteString(Text) && st.Write(&Provedeni, 4) && st.Write(&PovrchovaUprava, 4) &&
           st.WriteString(Material) && st.Write(&tMax, 4) && st.Write(&Cislo4, 4) && st.Write(&Lambda, 8) &&
           st.Write(&tLambda, 4) && st.Write(&KodPrepoctu, 4) && st.Write(&Hodnota2, 8) && st.Write(&Hodnota3, 8) &&
           st.WriteString(Text4) && st.WriteString(Text5) && st.WriteString(SouborKat) && st.Put(Rozmery);
}

// ---- CKUIzolace -------------------------------------------------------------------------

CKUIzolace::CKUIzolace() : KC(0), Cislo(0), Rady(4, 4, 1)
{
    KatUdaje.ClassID = ClassID;
    ZkratkaZnacky[0] = '\0';
}

CKUIzolace::CKUIzolace(const XModelIzolace& model) : CKUIzolace()
{
    NastavZKatalogu(model);
}

CKUIzolace::CKUIzolace(const CKUIzolace& z)
    : CRoot(), KatUdaje(z.KatUdaje), KC(z.KC), Znacka(z.Znacka), NazevModelu(z.NazevModelu),
      PopisNaVykres(z.PopisNaVykres), PoznamkaNaVykres(z.PoznamkaNaVykres), Cislo(z.Cislo), Rady(4, 4, 1)
{
    memcpy(ZkratkaZnacky, z.ZkratkaZnacky, sizeof ZkratkaZnacky);
    for (int i = 0; i < z.Rady.Count; i++)
    {
        const CRadaIzolace* r = z.Rady.Array.At(i);
        if (!r) continue;
        CRadaIzolace* kopie = new CRadaIzolace(*r);
        kopie->Izolace = this;
        if (Rady.Array.Add(kopie) < 0) delete kopie;
    }
}

void CKUIzolace::NastavVlastnika()
{
    for (int i = 0; i < Rady.Count; i++)
        if (Rady.Array.At(i)) Rady.Array.At(i)->Izolace = this;
}

namespace {

// The file name of a catalogue path: what follows the last backslash or colon.
const char* JmenoSouboru(const char* cesta)
{
    const char* jmeno = cesta;
    for (const char* p = cesta; *p; p++)
        if (*p == '\\' || *p == ':') jmeno = p + 1;
    return jmeno;
}

}  // namespace

void CKUIzolace::NastavZKatalogu(const XModelIzolace& model)
{
    CALL_STACK_MESSAGE("CKUIzolace::NastavZKatalogu()");
    KatUdaje.ClassID = ClassID;
    KatUdaje.ModelID = model.ModelID;
    KC = model.ModelID;
    // The model's string is its name (the record keeps it where other records keep a file).
    NazevModelu = model.SouborKat;
    if (PopisNaVykres.IsEmpty()) PopisNaVykres = NazevModelu;
    ZkratkaZnacky[0] = '\0';
    Rady.Array.DeleteAll();
    for (int i = 0; i < model.Rady.Count; i++)
    {
        const XIzolace* x = model.Rady.At(i);
        if (!x) continue;
        CRadaIzolace* r = new CRadaIzolace;
        r->NastavZKatalogu(*x);
        r->Izolace = this;
        if (Rady.Array.Add(r) < 0)
        {
            delete r;
            Rady.Array.ResetState();
            continue;
        }
        if (i == 0)
        {
            StrCpyN(KatUdaje.Soubor, JmenoSouboru(x->SouborKat), sizeof KatUdaje.Soubor);
            Znacka = x->Text6;
            StrCpyN(ZkratkaZnacky, x->ZkratkaZnacky, sizeof ZkratkaZnacky);
        }
    }
}

CString CKUIzolace::Dej_Oznaceni() const
{
    CString text;
    text.Format("%3s %d", ZkratkaZnacky, KC);
    return text;
}

bool CKUIzolace::operator>(const CKUIzolace& jiny) const { return strcmp(Dej_Oznaceni(), jiny.Dej_Oznaceni()) > 0; }

int CKUIzolace::JePouzita() const
{
    for (int i = 0; i < Rady.Count; i++)
    {
        const CRadaIzolace* r = Rady.Array.At(i);
        if (!r) continue;
        for (int j = 0; j < r->Rozmery.Count; j++)
        {
            const CDNIzolace* d = r->Rozmery.Array.At(j);
            if (d && d->Mnozstvi > 0.0) return 1;
        }
    }
    return 0;
}

CRadaIzolace* CKUIzolace::Dej_Radu(int kc) const
{
    for (int i = 0; i < Rady.Count; i++)
        if (Rady.Array.At(i) && Rady.Array.At(i)->KC == kc) return Rady.Array.At(i);
    return nullptr;
}

CDNIzolace* CKUIzolace::Dej_Radek(int kc, int radek) const
{
    for (int i = 0; i < Rady.Count; i++)
    {
        const CRadaIzolace* r = Rady.Array.At(i);
        if (!r || r->KC != kc) continue;
        for (int j = 0; j < r->Rozmery.Count; j++)
            if (r->Rozmery.Array.At(j) && r->Rozmery.Array.At(j)->Radek == radek) return r->Rozmery.Array.At(j);
    }
    return nullptr;
}

int CKUIzolace::MaRaduSKC_DOS(const char* kc) const
{
    for (int i = 0; i < Rady.Count; i++)
        if (Rady.Array.At(i) && strcmp(Rady.Array.At(i)->KCDos, kc ? kc : "") == 0) return 1;
    return 0;
}

int CKUIzolace::JeBezPrumeru() const
{
    if (JeUzivatelska() || Rady.Count != 1 || !Rady.Array.At(0)) return 0;
    return Rady.Array.At(0)->JeBezPrumeru();
}

int CKUIzolace::MaRadyPodlePrumeru() const
{
    if (Rady.Count != 1 || !Rady.Array.At(0)) return 0;
    return Rady.Array.At(0)->MaRadyPodlePrumeru();
}

CDNIzolace* CKUIzolace::Dej_RadekProPrumerATloustku(double d, int t) const
{
    CALL_STACK_MESSAGE("CKUIzolace::Dej_RadekProPrumerATloustku(%g, %d)", d, t);
    if (Rady.Count == 1 && Rady.Array.At(0) && Rady.Array.At(0)->JeBezPrumeru())
        return Rady.Array.At(0)->Dej_RadekProTloustku(t);
    // Candidates: per series the size for the diameter, with a thickness.
    TDirectArray<CDNIzolace*> kandidati(8, 8);
    double nejmensi = 0.0;
    for (int i = 0; i < Rady.Count; i++)
    {
        const CRadaIzolace* r = Rady.Array.At(i);
        CDNIzolace* k = r ? r->Dej_RadekProPrumer(d) : nullptr;
        if (!k || !(k->Tloustka > 0.0)) continue;
        if (kandidati.Count == 0 || k->d2 < nejmensi) nejmensi = k->d2;
        kandidati.Add(k);
    }
    CDNIzolace* vyssi = nullptr;
    CDNIzolace* nizsi = nullptr;
    for (int i = 0; i < kandidati.Count; i++)
    {
        CDNIzolace* k = kandidati.At(i);
        if (k->d2 > nejmensi) continue;
        if (k->Tloustka == t) return k;
        if (k->Tloustka > t && (!vyssi || k->Tloustka < vyssi->Tloustka)) vyssi = k;
        if (k->Tloustka < t && (!nizsi || k->Tloustka > nizsi->Tloustka)) nizsi = k;
    }
    return vyssi ? vyssi : nizsi;
}

BOOL CKUIzolace::Load(CIdStream& st, int verze)
{
    BOOL ok = KatUdaje.Load(st) && st.Read(&KC, 4) && st.ReadString(Znacka) && st.ReadString(NazevModelu);
    if (ok && verze >= 1) ok = st.ReadString(PopisNaVykres);
    if (ok && verze >= 2) ok = st.ReadString(PoznamkaNaVykres);
    ok = ok && st.ReadShortString(ZkratkaZnacky, sizeof ZkratkaZnacky);
    if (ok && verze >= 3) ok = st.Read(&Cislo, 4);
    if (ok)
    {
        Rady.Array.DeleteAll();
        ok = st.Get(Rady);
    }
    if (verze == 0) PopisNaVykres = NazevModelu;
    NastavVlastnika();
    return ok;
}

BOOL CKUIzolace::Store(CIdStream& st) const
{
    return KatUdaje.Store(st) && st.Write(&KC, 4) && st.WriteString(Znacka) && st.WriteString(NazevModelu) &&
           st.WriteString(PopisNaVykres) && st.WriteString(PoznamkaNaVykres) && st.WriteShortString(ZkratkaZnacky) &&
           st.Write(&Cislo, 4) && st.Put(Rady);
}

// ---- CIzolace ---------------------------------------------------------------------------

BOOL CIzolace::Load(CIdStream& st, int) { return KatUdaje.Load(st); }

BOOL CIzolace::Store(CIdStream& st) const { return KatUdaje.Store(st); }

BOOL RegistrujTridyKUIzolace(CIdStream& stream, BOOL skip)
{
    return KURegistruj<CKUIzolace>(stream, skip) && KURegistruj<CRadaIzolace>(stream, skip) &&
           KURegistruj<CDNIzolace>(stream, skip);
}

BOOL RegistrujCIzolace(CIdStream& stream, BOOL skip) { return KURegistruj<CIzolace>(stream, skip); }
