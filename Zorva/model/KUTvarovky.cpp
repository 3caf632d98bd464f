#include "KUTvarovky.h"

#include <string.h>

#include "CallStack.h"
#include "KUVentil.h"
#include "KUVerze.h"
#include "XTypPrvkuHS.h"
#include "XTypTvarovky.h"
#include "commdef.h"
#include "idstream.h"
#include "str.h"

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

// ---- CDNTvarovky ------------------------------------------------------------------------

CDNTvarovky::CDNTvarovky()
    : ID1(0), ID2(0), DN1(0), DN2(0), DN3(0), DN4(0), d1(0.0), d2(0.0), d3(0.0), d4(0.0), Cena(0.0), Cislo(0),
      PotlaceniVyberu(0), Pocet(0), Typ(nullptr)
{
    DatumZmeny[0] = Text[0] = Specifikace[0] = Mena[0] = ObjednaciCislo[0] = '\0';
}

CDNTvarovky::CDNTvarovky(const CDNTvarovky& z) : CRoot()
{
    ID1 = z.ID1, ID2 = z.ID2;
    DN1 = z.DN1, DN2 = z.DN2, DN3 = z.DN3, DN4 = z.DN4;
    d1 = z.d1, d2 = z.d2, d3 = z.d3, d4 = z.d4;
    Cena = z.Cena;
    Cislo = z.Cislo;
    PotlaceniVyberu = z.PotlaceniVyberu;
    memcpy(DatumZmeny, z.DatumZmeny, sizeof DatumZmeny);
    memcpy(Text, z.Text, sizeof Text);
    memcpy(Specifikace, z.Specifikace, sizeof Specifikace);
    memcpy(Mena, z.Mena, sizeof Mena);
    memcpy(ObjednaciCislo, z.ObjednaciCislo, sizeof ObjednaciCislo);
    Pocet = 0;
    Typ = z.Typ;
}

void CDNTvarovky::NastavZKatalogu(const XTvarovka& z)
{
    ID1 = z.TvarovkaID;
    ID2 = z.Cislo2;
    DN1 = z.DN1, DN2 = z.DN2, DN3 = z.DN3, DN4 = z.DN4;
    Cislo = z.Delka;
    d1 = SanitizeDouble(z.d2f1);
    d2 = SanitizeDouble(z.d2f2);
    d3 = SanitizeDouble(z.d2f3);
    d4 = SanitizeDouble(z.d2f4);
    Cena = SanitizeDouble(z.Cena);
    PotlaceniVyberu = z.PotlaceniVyberu;
    StrCpyN(DatumZmeny, z.DatumZmeny, sizeof DatumZmeny);
    StrCpyN(Text, z.Rozmer, sizeof Text);
    StrCpyN(Specifikace, z.Specifikace, sizeof Specifikace);
    StrCpyN(Mena, z.Mena, sizeof Mena);
    StrCpyN(ObjednaciCislo, z.ObjednaciCislo, sizeof ObjednaciCislo);
    Pocet = 0;
}

BOOL CDNTvarovky::Load(CIdStream& st, int)
{
    BOOL ok = st.Read(&ID1, 4) && st.Read(&ID2, 4) && st.Read(&DN1, 4) && st.Read(&DN2, 4) && st.Read(&DN3, 4) &&
              st.Read(&DN4, 4) && st.Read(&Cislo, 4) && st.Read(&d1, 8) && st.Read(&d2, 8) && st.Read(&d3, 8) &&
              st.Read(&d4, 8) && st.Read(&PotlaceniVyberu, 4) && st.Read(&Cena, 8) &&
              st.ReadShortString(DatumZmeny, sizeof DatumZmeny) && st.ReadShortString(Text, sizeof Text) &&
              st.ReadShortString(Specifikace, sizeof Specifikace) && st.ReadShortString(Mena, sizeof Mena) &&
              st.ReadShortString(ObjednaciCislo, sizeof ObjednaciCislo);
    Pocet = 0;
    return ok;
}

BOOL CDNTvarovky::Store(CIdStream& st) const
{
    return st.Write(&ID1, 4) && st.Write(&ID2, 4) && st.Write(&DN1, 4) && st.Write(&DN2, 4) && st.Write(&DN3, 4) &&
           st.Write(&DN4, 4) && st.Write(&Cislo, 4) && st.Write(&d1, 8) && st.Write(&d2, 8) && st.Write(&d3, 8) &&
           st.Write(&d4, 8) && st.Write(&PotlaceniVyberu, 4) && st.Write(&Cena, 8) && st.WriteShortString(DatumZmeny) &&
           st.WriteShortString(Text) && st.WriteShortString(Specifikace) && st.WriteShortString(Mena) &&
           st.WriteShortString(ObjednaciCislo);
}

// ---- CKUTvarovky ------------------------------------------------------------------------

CKUTvarovky::CKUTvarovky() : Cislo1(0), Cislo2(0), Pouziti(0), KodTypu(0), Cislo3(0), Polozky(10, 5, 1)
{
    KatUdaje.ClassID = 0;
    Znacka[0] = Text2[0] = Text3[0] = Text4[0] = Text5[0] = Typ[0] = Text6[0] = ZkratkaZnacky[0] = '\0';
    SouborKat[0] = VerzeKatalogu[0] = Cesta[0] = '\0';
}

CKUTvarovky::CKUTvarovky(const CKUTvarovky& z)
    : CRoot(), KatUdaje(z.KatUdaje), Cislo1(z.Cislo1), Cislo2(z.Cislo2), Pouziti(z.Pouziti), KodTypu(z.KodTypu),
      Cislo3(z.Cislo3), Poznamka(z.Poznamka), Polozky(10, 5, 1)
{
    memcpy(Znacka, z.Znacka, sizeof Znacka);
    memcpy(Text2, z.Text2, sizeof Text2);
    memcpy(Text3, z.Text3, sizeof Text3);
    memcpy(Text4, z.Text4, sizeof Text4);
    memcpy(Text5, z.Text5, sizeof Text5);
    memcpy(Typ, z.Typ, sizeof Typ);
    memcpy(Text6, z.Text6, sizeof Text6);
    memcpy(ZkratkaZnacky, z.ZkratkaZnacky, sizeof ZkratkaZnacky);
    memcpy(SouborKat, z.SouborKat, sizeof SouborKat);
    memcpy(VerzeKatalogu, z.VerzeKatalogu, sizeof VerzeKatalogu);
    memcpy(Cesta, z.Cesta, sizeof Cesta);
    for (int i = 0; i < z.Polozky.Count; i++)
    {
        const CDNTvarovky* p = z.Polozky.Array.At(i);
        if (!p) continue;
        CDNTvarovky* kopie = new CDNTvarovky(*p);
        kopie->Typ = this;
        if (Polozky.Array.Add(kopie) < 0) delete kopie;
    }
}

void CKUTvarovky::NastavVlastnika()
{
    for (int i = 0; i < Polozky.Count; i++)
        if (Polozky.Array.At(i)) Polozky.Array.At(i)->Typ = this;
}

void CKUTvarovky::NastavZKatalogu(const XTypTvarovky& z)
{
    CALL_STACK_MESSAGE("CKUTvarovky::NastavZKatalogu()");
    StrCpyN(KatUdaje.Soubor, z.SouborKat, sizeof KatUdaje.Soubor);
    KatUdaje.ClassID = ClassID;
    KatUdaje.ModelID = z.KCModelu;
    KatUdaje.TypID = z.KC;
    KodTypu = z.KodTypu;
    Cislo1 = z.Cislo2;
    Cislo2 = z.Material;
    Cislo3 = z.PotlaceniVyberu;
    Pouziti = z.Pouziti;
    StrCpyN(Znacka, z.Znacka, sizeof Znacka);
    StrCpyN(Text2, z.Model, sizeof Text2);
    StrCpyN(Text3, z.Oznaceni, sizeof Text3);
    StrCpyN(Text4, z.DatumZmeny, sizeof Text4);
    StrCpyN(Text5, z.Text2, sizeof Text5);
    StrCpyN(Typ, z.Typ, sizeof Typ);
    StrCpyN(Text6, z.Trubky, sizeof Text6);
    StrCpyN(ZkratkaZnacky, z.ZkratkaZnacky, sizeof ZkratkaZnacky);
    StrCpyN(SouborKat, z.SouborKat, sizeof SouborKat);
    StrCpyN(VerzeKatalogu, z.TextZnacky, sizeof VerzeKatalogu);
    StrCpyN(Cesta, z.GrafDok, sizeof Cesta);
    Poznamka = z.Poznamka;
    Polozky.Array.DeleteAll();
    for (int i = 0; i < z.Tvarovky.Count; i++)
    {
        CDNTvarovky* p = new CDNTvarovky;
        p->NastavZKatalogu(z.Tvarovky.At(i));
        p->Typ = this;
        // Catalogue order, no duplicate test.
        if (Polozky.Array.Add(p) < 0) delete p;
    }
}

CString CKUTvarovky::Dej_Oznaceni() const
{
    CString text;
    text.Format("%3s %d", ZkratkaZnacky, KatUdaje.TypID);
    return text;
}

int CKUTvarovky::JePouzita() const
{
    for (int i = 0; i < Polozky.Count; i++)
        if (Polozky.Array.At(i) && Polozky.Array.At(i)->Pocet != 0) return 1;
    return 0;
}

CDNTvarovky* CKUTvarovky::Dej_Polozku(int id) const
{
    for (int i = 0; i < Polozky.Count; i++)
        if (Polozky.Array.At(i) && Polozky.Array.At(i)->ID2 == id) return Polozky.Array.At(i);
    return nullptr;
}

BOOL CKUTvarovky::Load(CIdStream& st, int verze)
{
    BOOL ok = KatUdaje.Load(st) && st.Read(&Cislo1, 4);
    if (ok && verze >= 1) ok = st.Read(&KodTypu, 4);
    ok = ok && st.Read(&Cislo2, 4) && st.Read(&Pouziti, 4) && st.Read(&Cislo3, 4) &&
         st.ReadShortString(Znacka, sizeof Znacka) && st.ReadShortString(Text2, sizeof Text2) &&
         st.ReadShortString(Text3, sizeof Text3) && st.ReadShortString(Text4, sizeof Text4) &&
         st.ReadShortString(Text5, sizeof Text5) && st.ReadShortString(Typ, sizeof Typ) &&
         st.ReadShortString(Text6, sizeof Text6) && st.ReadShortString(ZkratkaZnacky, sizeof ZkratkaZnacky) &&
         st.ReadString(SouborKat, sizeof SouborKat) && st.ReadShortString(VerzeKatalogu, sizeof VerzeKatalogu) &&
         st.ReadString(Cesta, sizeof Cesta) && st.ReadString(Poznamka);
    if (ok)
    {
        Polozky.Array.DeleteAll();
        ok = st.Get(Polozky);
    }
    NastavVlastnika();
    return ok;
}

BOOL CKUTvarovky::Store(CIdStream& st) const
{
    return KatUdaje.Store(st) && st.Write(&Cislo1, 4) && st.Write(&KodTypu, 4) && st.Write(&Cislo2, 4) &&
           st.Write(&Pouziti, 4) && st.Write(&Cislo3, 4) && st.WriteShortString(Znacka) && st.WriteShortString(Text2) &&
           st.WriteShortString(Text3) && st.WriteShortString(Text4) && st.WriteShortString(Text5) &&
           st.WriteShortString(Typ) && st.WriteShortString(Text6) && st.WriteShortString(ZkratkaZnacky) &&
           st.WriteString(SouborKat) && st.WriteShortString(VerzeKatalogu) && st.WriteString(Cesta) &&
           st.WriteString(Poznamka) && st.Put(Polozky);
}

// ---- CDNPasPrvku ------------------------------------------------------------------------

CDNPasPrvku::CDNPasPrvku() : Rezerva(0), IdPolozky(0), DN(0), IndexDN(0), Pocet(0), Parametr(0.0), Typ(nullptr)
{
    Text1[0] = Text2[0] = Rozmer[0] = Poznamka[0] = '\0';
}

CDNPasPrvku::CDNPasPrvku(const CDNPasPrvku& z)
    : CRoot(), Rezerva(z.Rezerva), IdPolozky(z.IdPolozky), DN(z.DN), IndexDN(z.IndexDN), Pocet(0),
      Parametr(z.Parametr), Typ(z.Typ)
{
    memcpy(Text1, z.Text1, sizeof Text1);
    memcpy(Text2, z.Text2, sizeof Text2);
    memcpy(Rozmer, z.Rozmer, sizeof Rozmer);
    memcpy(Poznamka, z.Poznamka, sizeof Poznamka);
}

BOOL CDNPasPrvku::Load(CIdStream& st, int)
{
    BOOL ok = st.Read(&Rezerva, 4) && st.Read(&IdPolozky, 4) && st.Read(&DN, 4) && st.Read(&IndexDN, 4) &&
              st.ReadShortString(Text2, sizeof Text2) && st.ReadShortString(Rozmer, sizeof Rozmer) &&
              st.ReadShortString(Text1, sizeof Text1) && st.Read(&Parametr, 8) &&
              st.ReadShortString(Poznamka, sizeof Poznamka);
    Pocet = 0;
    return ok;
}

BOOL CDNPasPrvku::Store(CIdStream& st) const
{
    return st.Write(&Rezerva, 4) && st.Write(&IdPolozky, 4) && st.Write(&DN, 4) && st.Write(&IndexDN, 4) &&
           st.WriteShortString(Text2) && st.WriteShortString(Rozmer) && st.WriteShortString(Text1) &&
           st.Write(&Parametr, 8) && st.WriteShortString(Poznamka);
}

// ---- CKUPasPrvku ------------------------------------------------------------------------

CKUPasPrvku::CKUPasPrvku() : Priznaky(0), KC(0), Model(0), Kod(0), IndexKodu(0), Rozmery(10, 5, 1)
{
    KatUdaje.ClassID = 0;
    DalsiText[0] = Znacka[0] = NazevModelu[0] = OznaceniTypu[0] = NazevProVykres[0] = PoznamkaNaVykres[0] = '\0';
    Provedeni[0] = ZkratkaZnacky[0] = '\0';
}

CKUPasPrvku::CKUPasPrvku(const CKUPasPrvku& z)
    : CRoot(), KatUdaje(z.KatUdaje), Priznaky(z.Priznaky), KC(z.KC), Model(z.Model), Kod(z.Kod),
      IndexKodu(z.IndexKodu), Poznamka(z.Poznamka), Rozmery(10, 5, 1)
{
    memcpy(DalsiText, z.DalsiText, sizeof DalsiText);
    memcpy(Znacka, z.Znacka, sizeof Znacka);
    memcpy(NazevModelu, z.NazevModelu, sizeof NazevModelu);
    memcpy(OznaceniTypu, z.OznaceniTypu, sizeof OznaceniTypu);
    memcpy(NazevProVykres, z.NazevProVykres, sizeof NazevProVykres);
    memcpy(PoznamkaNaVykres, z.PoznamkaNaVykres, sizeof PoznamkaNaVykres);
    memcpy(Provedeni, z.Provedeni, sizeof Provedeni);
    memcpy(ZkratkaZnacky, z.ZkratkaZnacky, sizeof ZkratkaZnacky);
    for (int i = 0; i < z.Rozmery.Count; i++)
    {
        const CDNPasPrvku* r = z.Rozmery.Array.At(i);
        if (!r) continue;
        CDNPasPrvku* kopie = new CDNPasPrvku(*r);
        kopie->Typ = this;
        if (Rozmery.Array.Add(kopie) < 0) delete kopie;
    }
}

CKUPasPrvku::CKUPasPrvku(const CKUVentilu& v)
    : CRoot(), KatUdaje(v.KatUdaje), Priznaky(v.Priznaky), KC(v.KC), Model(v.Model), Kod(v.Kod),
      IndexKodu(v.IndexKodu), Poznamka(v.Poznamka), Rozmery(10, 5, 1)
{
    KatUdaje.ClassID = ClassID;
    StrCpyN(DalsiText, v.DalsiText, sizeof DalsiText);
    StrCpyN(Znacka, v.Znacka, sizeof Znacka);
    StrCpyN(NazevModelu, v.NazevModelu, sizeof NazevModelu);
    StrCpyN(OznaceniTypu, v.OznaceniTypu, sizeof OznaceniTypu);
    StrCpyN(NazevProVykres, v.NazevProVykres, sizeof NazevProVykres);
    StrCpyN(PoznamkaNaVykres, v.PoznamkaNaVykres, sizeof PoznamkaNaVykres);
    StrCpyN(Provedeni, v.Provedeni, sizeof Provedeni);
    StrCpyN(ZkratkaZnacky, v.ZkratkaZnacky, sizeof ZkratkaZnacky);
    for (int i = 0; i < v.SeznamDN.Count; i++)
    {
        const CDNVentilu* dn = v.SeznamDN.Array.At(i);
        if (!dn) continue;
        CDNPasPrvku* r = new CDNPasPrvku;
        r->Rezerva = dn->Rezerva;
        r->IdPolozky = dn->IdPolozky;
        r->DN = dn->DN;
        r->IndexDN = dn->IndexDN;
        r->Parametr = dn->Parametr7;
        StrCpyN(r->Text1, dn->Text1, sizeof r->Text1);
        StrCpyN(r->Text2, dn->Text2, sizeof r->Text2);
        StrCpyN(r->Rozmer, dn->Rozmer, sizeof r->Rozmer);
        StrCpyN(r->Poznamka, dn->Poznamka, sizeof r->Poznamka);
        r->Typ = this;
        // In the valve type's order, without sorting.
        if (Rozmery.Array.Add(r) < 0) delete r;
    }
}

void CKUPasPrvku::NastavVlastnika()
{
    for (int i = 0; i < Rozmery.Count; i++)
        if (Rozmery.Array.At(i)) Rozmery.Array.At(i)->Typ = this;
}

// The hydraulic-element record carries the model and type numbers as integers (0x18 and
// 0x14), the type description as the type designation and its sizes as XPrvekHS items.
void CKUPasPrvku::NastavZKatalogu(const XTypPrvkuHS& z)
{
    CALL_STACK_MESSAGE("CKUPasPrvku::NastavZKatalogu()");
    KatUdaje = structKatUdaje();
    KatUdaje.ClassID = ClassID;
    StrCpyN(KatUdaje.Soubor, JmenoSouboru(z.SouborKat), sizeof KatUdaje.Soubor);
    KatUdaje.ModelID = z.KCModelu;
    KatUdaje.TypID = z.KC;
    KatUdaje.PolozkaID = 0;
    Priznaky = 0;
    KC = KatUdaje.TypID;
    Model = KatUdaje.ModelID;
    Kod = z.Cislo2;
    IndexKodu = z.Cislo3;
    StrCpyN(DalsiText, z.DatumZmeny, sizeof DalsiText);
    StrCpyN(Znacka, z.Znacka, sizeof Znacka);
    StrCpyN(NazevModelu, z.Model, sizeof NazevModelu);
    StrCpyN(OznaceniTypu, z.Popis, sizeof OznaceniTypu);
    StrCpyN(Provedeni, z.Typ, sizeof Provedeni);
    StrCpyN(ZkratkaZnacky, z.ZkratkaZnacky, sizeof ZkratkaZnacky);
    Poznamka = z.Poznamka;
    if (NazevProVykres[0] == '\0') StrCpyN(NazevProVykres, OznaceniTypu, sizeof NazevProVykres);
    Rozmery.Array.DeleteAll();
    for (int i = 0; i < z.Prvky.Count; i++)
    {
        const XPrvekHS& x = z.Prvky.At(i);
        CDNPasPrvku* r = new CDNPasPrvku;
        r->IdPolozky = x.PrvekID;
        r->DN = x.DN;
        r->IndexDN = x.Cislo2;
        r->Parametr = SanitizeDouble(x.Cena);
        StrCpyN(r->Text2, x.Parametry, sizeof r->Text2);
        StrCpyN(r->Rozmer, x.Nazev, sizeof r->Rozmer);
        StrCpyN(r->Text1, x.Mena, sizeof r->Text1);
        StrCpyN(r->Poznamka, x.Jednotky, sizeof r->Poznamka);
        r->Typ = this;
        if (Rozmery.Add(r) < 0)
        {
            // An item number already taken: the list said so; the transfer goes on.
            delete r;
            Rozmery.Array.ResetState();
        }
    }
}

CString CKUPasPrvku::Dej_Oznaceni() const
{
    CString text;
    text.Format("%3s %d", ZkratkaZnacky, KC);
    return text;
}

bool CKUPasPrvku::operator>(const CKUPasPrvku& jiny) const
{
    int znacka = strcmp(Znacka, jiny.Znacka);
    return znacka > 0 || (znacka == 0 && strcmp(OznaceniTypu, jiny.OznaceniTypu) > 0);
}

CDNPasPrvku* CKUPasPrvku::Dej_RadekKatalogu(int dn, int index) const
{
    for (int i = 0; i < Rozmery.Count; i++)
    {
        CDNPasPrvku* r = Rozmery.Array.At(i);
        if (r && r->DN == dn && r->IndexDN == index) return r;
    }
    return nullptr;
}

int CKUPasPrvku::JePouzity() const
{
    for (int i = 0; i < Rozmery.Count; i++)
        if (Rozmery.Array.At(i) && Rozmery.Array.At(i)->Pocet > 0) return 1;
    return 0;
}

BOOL CKUPasPrvku::Load(CIdStream& st, int)
{
    BOOL ok = KatUdaje.Load(st) && st.Read(&Priznaky, 4) && st.Read(&KC, 4) && st.Read(&IndexKodu, 4) &&
              st.Read(&Model, 4) && st.Read(&Kod, 4) && st.ReadShortString(DalsiText, sizeof DalsiText) &&
              st.ReadShortString(Znacka, sizeof Znacka) && st.ReadShortString(NazevModelu, sizeof NazevModelu) &&
              st.ReadShortString(OznaceniTypu, sizeof OznaceniTypu) &&
              st.ReadShortString(NazevProVykres, sizeof NazevProVykres) &&
              st.ReadShortString(PoznamkaNaVykres, sizeof PoznamkaNaVykres) &&
              st.ReadShortString(Provedeni, sizeof Provedeni) &&
              st.ReadShortString(ZkratkaZnacky, sizeof ZkratkaZnacky) && st.ReadString(Poznamka);
    if (ok)
    {
        Rozmery.Array.DeleteAll();
        ok = st.Get(Rozmery);
    }
    NastavVlastnika();
    return ok;
}

BOOL CKUPasPrvku::Store(CIdStream& st) const
{
    return KatUdaje.Store(st) && st.Write(&Priznaky, 4) && st.Write(&KC, 4) && st.Write(&IndexKodu, 4) &&
           st.Write(&Model, 4) && st.Write(&Kod, 4) && st.WriteShortString(DalsiText) && st.WriteShortString(Znacka) &&
           st.WriteShortString(NazevModelu) && st.WriteShortString(OznaceniTypu) &&
           st.WriteShortString(NazevProVykres) && st.WriteShortString(PoznamkaNaVykres) &&
           st.WriteShortString(Provedeni) && st.WriteShortString(ZkratkaZnacky) && st.WriteString(Poznamka) &&
           st.Put(Rozmery);
}

BOOL RegistrujTridyKUTvarovky(CIdStream& stream, BOOL skip)
{
    return KURegistruj<CKUTvarovky>(stream, skip) && KURegistruj<CDNTvarovky>(stream, skip);
}

BOOL RegistrujTridyKUPasPrvku(CIdStream& stream, BOOL skip)
{
    return KURegistruj<CKUPasPrvku>(stream, skip) && KURegistruj<CDNPasPrvku>(stream, skip);
}
