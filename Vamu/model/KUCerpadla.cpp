#include "KUCerpadla.h"

#include <string.h>

#include "XCerpadlo.h"
#include "commdef.h"
#include "idstream.h"
#include "str.h"

namespace {

int PorovnejUdaje(const structKatUdaje& a, const structKatUdaje& b)
{
    int soubor = _stricmp(a.Soubor, b.Soubor);
    if (soubor != 0) return soubor;
    if (a.ModelID != b.ModelID) return a.ModelID > b.ModelID ? 1 : -1;
    if (a.TypID != b.TypID) return a.TypID > b.TypID ? 1 : -1;
    if (a.PolozkaID != b.PolozkaID) return a.PolozkaID > b.PolozkaID ? 1 : -1;
    return 0;
}

}  // namespace

// ---- CBodOKPV -----------------------------------------------------------------------------

CBodOKPV& CBodOKPV::operator=(const CBodOKPV& z)
{
    Cislo = z.Cislo;
    Priznak = z.Priznak;
    Text = z.Text;
    Vyska = z.Vyska;
    Prutok = z.Prutok;
    return *this;
}

BOOL CBodOKPV::Load(CIdStream& st, int)
{
    return st.ReadString(Text) && st.Read(&Vyska, 8) && st.Read(&Prutok, 8) && st.Read(&Cislo, 4) &&
           st.Read(&Priznak, 4);
}

BOOL CBodOKPV::Store(CIdStream& st) const
{
    return st.WriteString(Text) && st.Write(&Vyska, 8) && st.Write(&Prutok, 8) && st.Write(&Cislo, 4) &&
           st.Write(&Priznak, 4);
}

// ---- CKUCerpadla --------------------------------------------------------------------------

CKUCerpadla::CKUCerpadla() : Priznaky(0), Vyska(0.0), Prutok(0.0), Cislo(0), KC(0), PracovniBod(nullptr), Pocet(0)
{
    KatUdaje.ClassID = ClassID;
}

CKUCerpadla::~CKUCerpadla()
{
    delete PracovniBod;
}

CKUCerpadla& CKUCerpadla::operator=(const CKUCerpadla& z)
{
    if (this == &z) return *this;
    KatUdaje = z.KatUdaje;
    Priznaky = z.Priznaky;
    Vyska = z.Vyska;
    Prutok = z.Prutok;
    Cislo = z.Cislo;
    KC = z.KC;
    Znacka = z.Znacka;
    NazevModelu = z.NazevModelu;
    Krivka = z.Krivka;
    Provedeni2 = z.Provedeni2;
    DN = z.DN;
    delete PracovniBod;
    PracovniBod = z.PracovniBod ? new CBodOKPV(*z.PracovniBod) : nullptr;
    Pocet = z.Pocet;
    return *this;
}

void CKUCerpadla::NastavZKatalogu(const XCerpadlo& z)
{
    KatUdaje = structKatUdaje();
    KatUdaje.ClassID = ClassID;
    StrCpyN(KatUdaje.Soubor, z.SouborKat, sizeof KatUdaje.Soubor);
    KatUdaje.ModelID = z.ModelID;
    KatUdaje.TypID = z.TypID;
    KatUdaje.PolozkaID = z.CerpadloID;
    Cislo = z.Cislo3;
    KC = z.Cislo2;
    Vyska = SanitizeDouble(z.PozVyska);
    Prutok = SanitizeDouble(z.PozPrutok);
    Znacka = z.Text1;
    NazevModelu = z.Text2;
    Krivka = z.SouborKat;
    Provedeni2 = z.Druh;
    DN = z.Text3;
}

void CKUCerpadla::DejDoKatalogu(XCerpadlo& z) const
{
    z.SouborKat = KatUdaje.Soubor;
    z.ModelID = KatUdaje.ModelID;
    z.TypID = KatUdaje.TypID;
    z.CerpadloID = KatUdaje.PolozkaID;
    z.Cislo3 = Cislo;
    z.Cislo2 = KC;
    z.PozVyska = Vyska;
    z.PozPrutok = Prutok;
    z.Text1 = Znacka;
    z.Text2 = NazevModelu;
    z.Druh = Provedeni2;
    z.Text3 = DN;
}

int CKUCerpadla::operator>(const CKUCerpadla& j) const
{
    return PorovnejUdaje(KatUdaje, j.KatUdaje) > 0 ? 1 : 0;
}

BOOL CKUCerpadla::Load(CIdStream& st, int verze)
{
    delete PracovniBod;
    PracovniBod = nullptr;
    BOOL ok = KatUdaje.Load(st) && st.Read(&Priznaky, 4) && st.Read(&Cislo, 4) && st.Read(&KC, 4) &&
              st.Read(&Vyska, 8) && st.Read(&Prutok, 8) && st.ReadString(Znacka) && st.ReadString(NazevModelu) &&
              st.ReadString(Krivka) && st.ReadString(Provedeni2) && st.ReadString(DN);
    if (ok && verze == 0)
    {
        CBodOKPV bod;
        ok = st.Get(bod);
        if (ok) PracovniBod = new CBodOKPV(bod);
    }
    return ok;
}

BOOL CKUCerpadla::Store(CIdStream& st) const
{
    return KatUdaje.Store(st) && st.Write(&Priznaky, 4) && st.Write(&Cislo, 4) && st.Write(&KC, 4) &&
           st.Write(&Vyska, 8) && st.Write(&Prutok, 8) && st.WriteString(Znacka) && st.WriteString(NazevModelu) &&
           st.WriteString(Krivka) && st.WriteString(Provedeni2) && st.WriteString(DN);
}

// ---- CDNFitinku ---------------------------------------------------------------------------

CDNFitinku::CDNFitinku() : Cislo1(0), Cislo2(0), DN(0), Cislo3(0), Cena(0.0)
{
    Prvni[0] = Prvni[1] = 0.0;
    for (double& d : Dalsi) d = 0.0;
    Text15[0] = Text21a[0] = Text21b[0] = Mena[0] = ObjednaciCislo[0] = 0;
}

CDNFitinku& CDNFitinku::operator=(const CDNFitinku& z)
{
    if (this == &z) return *this;
    Cislo1 = z.Cislo1;
    Cislo2 = z.Cislo2;
    DN = z.DN;
    memcpy(Prvni, z.Prvni, sizeof Prvni);
    memcpy(Dalsi, z.Dalsi, sizeof Dalsi);
    Cislo3 = z.Cislo3;
    memcpy(Text15, z.Text15, sizeof Text15);
    memcpy(Text21a, z.Text21a, sizeof Text21a);
    memcpy(Text21b, z.Text21b, sizeof Text21b);
    memcpy(Mena, z.Mena, sizeof Mena);
    Cena = z.Cena;
    memcpy(ObjednaciCislo, z.ObjednaciCislo, sizeof ObjednaciCislo);
    return *this;
}

// Stored: the three numbers; the texts second, first, third, fourth, fifth; the price; the
// five values; the first two values; the last number.
BOOL CDNFitinku::Load(CIdStream& st, int)
{
    BOOL ok = st.Read(&Cislo1, 4) && st.Read(&Cislo2, 4) && st.Read(&DN, 4) &&
              st.ReadShortString(Text21a, sizeof Text21a) && st.ReadShortString(Text15, sizeof Text15) &&
              st.ReadShortString(Text21b, sizeof Text21b) && st.ReadShortString(Mena, sizeof Mena) &&
              st.ReadShortString(ObjednaciCislo, sizeof ObjednaciCislo) && st.Read(&Cena, 8);
    for (int i = 0; ok && i < 5; i++) ok = st.Read(&Dalsi[i], 8);
    return ok && st.Read(&Prvni[0], 8) && st.Read(&Prvni[1], 8) && st.Read(&Cislo3, 4);
}

BOOL CDNFitinku::Store(CIdStream& st) const
{
    BOOL ok = st.Write(&Cislo1, 4) && st.Write(&Cislo2, 4) && st.Write(&DN, 4) && st.WriteShortString(Text21a) &&
              st.WriteShortString(Text15) && st.WriteShortString(Text21b) && st.WriteShortString(Mena) &&
              st.WriteShortString(ObjednaciCislo) && st.Write(&Cena, 8);
    for (int i = 0; ok && i < 5; i++) ok = st.Write(&Dalsi[i], 8);
    return ok && st.Write(&Prvni[0], 8) && st.Write(&Prvni[1], 8) && st.Write(&Cislo3, 4);
}

// ---- CKUFitinku ---------------------------------------------------------------------------

CKUFitinku::CKUFitinku() : Cislo(0), Prumery(1, 1, 1)
{
    KatUdaje.ClassID = ClassID;
    Text1[0] = Text2[0] = 0;
}

CKUFitinku& CKUFitinku::operator=(const CKUFitinku& z)
{
    if (this == &z) return *this;
    KatUdaje = z.KatUdaje;
    Cislo = z.Cislo;
    return *this;
}

int CKUFitinku::operator>(const CKUFitinku& j) const
{
    return PorovnejUdaje(KatUdaje, j.KatUdaje) > 0 ? 1 : 0;
}

BOOL CKUFitinku::Load(CIdStream& st, int)
{
    BOOL ok = KatUdaje.Load(st) && st.Read(&Cislo, 4) && st.ReadShortString(Text1, sizeof Text1) &&
              st.ReadShortString(Text2, sizeof Text2);
    if (ok)
    {
        Prumery.Array.DeleteAll();
        ok = st.Get(Prumery);
    }
    return ok;
}

BOOL CKUFitinku::Store(CIdStream& st) const
{
    return KatUdaje.Store(st) && st.Write(&Cislo, 4) && st.WriteShortString(Text1) && st.WriteShortString(Text2) &&
           st.Put(Prumery);
}
