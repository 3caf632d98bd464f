#include "KUCerpadla.h"

#include <string.h>

#include "KUVerze.h"
#include "XCerpadlo.h"
#include "commdef.h"
#include "idstream.h"
#include "str.h"

// ---- CBodOKPV ---------------------------------------------------------------------------

CBodOKPV& CBodOKPV::operator=(const CBodOKPV& z)
{
    Text = z.Text;
    Vyska = z.Vyska;
    Prutok = z.Prutok;
    Cislo = z.Cislo;
    Priznak = z.Priznak;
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

// ---- CKUCerpadla ------------------------------------------------------------------------

CKUCerpadla::CKUCerpadla() : PracovniBod(nullptr)
{
    Inicializuj();
}

CKUCerpadla::CKUCerpadla(const CKUCerpadla& z)
    : CRoot(), KatUdaje(z.KatUdaje), Priznaky(z.Priznaky), Vyska(z.Vyska), Prutok(z.Prutok), Cislo(z.Cislo),
      KC(z.KC), Znacka(z.Znacka), NazevModelu(z.NazevModelu), SouborKat(z.SouborKat), Provedeni2(z.Provedeni2),
      DN(z.DN), PracovniBod(nullptr), Pocet(0)
{
}

CKUCerpadla::~CKUCerpadla() { delete PracovniBod; }

void CKUCerpadla::Inicializuj()
{
    KatUdaje = structKatUdaje();
    Priznaky = 0;
    Vyska = Prutok = 0.0;
    Cislo = KC = 0;
    Znacka.Empty();
    NazevModelu.Empty();
    SouborKat.Empty();
    Provedeni2.Empty();
    DN.Empty();
    delete PracovniBod;
    PracovniBod = nullptr;
    Pocet = 0;
}

// The pump record's strings in order: Text1 the brand, Text2 the model name, SouborKat the
// catalogue file, Druh the design, Text3 the pump's DN; its required head and flow are the
// working point.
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
    SouborKat = z.SouborKat;
    Provedeni2 = z.Druh;
    DN = z.Text3;
}

void CKUCerpadla::NaplnXCerpadlo(XCerpadlo& z) const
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

bool CKUCerpadla::operator>(const CKUCerpadla& j) const
{
    int soubor = _stricmp(KatUdaje.Soubor, j.KatUdaje.Soubor);
    if (soubor != 0) return soubor > 0;
    if (KatUdaje.ModelID != j.KatUdaje.ModelID) return KatUdaje.ModelID > j.KatUdaje.ModelID;
    if (KatUdaje.TypID != j.KatUdaje.TypID) return KatUdaje.TypID > j.KatUdaje.TypID;
    return KatUdaje.PolozkaID > j.KatUdaje.PolozkaID;
}

BOOL CKUCerpadla::Load(CIdStream& st, int verze)
{
    delete PracovniBod;
    PracovniBod = nullptr;
    BOOL ok = KatUdaje.Load(st) && st.Read(&Priznaky, 4) && st.Read(&Cislo, 4) && st.Read(&KC, 4) &&
              st.Read(&Vyska, 8) && st.Read(&Prutok, 8) && st.ReadString(Znacka) && st.ReadString(NazevModelu) &&
              st.ReadString(SouborKat) && st.ReadString(Provedeni2) && st.ReadString(DN);
    if (ok && verze == 0)
    {
        // The first pump version kept the circuit's working point inside the pump; the pump
        // owns a copy of it until the re-linking hands it on. It is made even from what could
        // be read of a damaged record; the failure stays in the result.
        CBodOKPV bod;
        ok = st.Get(bod);
        PracovniBod = new CBodOKPV(bod);
    }
    Pocet = 0;
    return ok;
}

BOOL CKUCerpadla::Store(CIdStream& st) const
{
    return KatUdaje.Store(st) && st.Write(&Priznaky, 4) && st.Write(&Cislo, 4) && st.Write(&KC, 4) &&
           st.Write(&Vyska, 8) && st.Write(&Prutok, 8) && st.WriteString(Znacka) && st.WriteString(NazevModelu) &&
           st.WriteString(SouborKat) && st.WriteString(Provedeni2) && st.WriteString(DN);
}

BOOL RegistrujTridyKUCerpadla(CIdStream& stream, BOOL skip)
{
    return KURegistruj<CBodOKPV>(stream, skip) && KURegistruj<CKUCerpadla>(stream, skip);
}
