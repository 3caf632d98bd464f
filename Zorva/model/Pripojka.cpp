#include "Pripojka.h"

#include <string.h>

#include "CallStack.h"
#include "KUIzolace.h"
#include "KUTrubky.h"
#include "KUTvarovky.h"
#include "KUVentil.h"
#include "KUVerze.h"
#include "OdporZ.h"
#include "PasivniPrvek.h"
#include "Ventil.h"
#include "commdef.h"
#include "idstream.h"
#include "str.h"

namespace {

// The pipe and insulation records of a part go out as their fixed image: class id, the
// 260 bytes of the name (zero-filled after its end), model, type and item.
BOOL ZapisObraz(CIdStream& s, const structKatUdaje& k)
{
    char soubor[260];
    memset(soubor, 0, sizeof soubor);
    StrCpyN(soubor, k.Soubor, sizeof soubor);
    return s.Write(&k.ClassID, 4) && s.Write(soubor, sizeof soubor) && s.Write(&k.ModelID, 4) &&
           s.Write(&k.TypID, 4) && s.Write(&k.PolozkaID, 4);
}

BOOL CtiObraz(CIdStream& s, structKatUdaje& k)
{
    BOOL ok = s.Read(&k.ClassID, 4) && s.Read(k.Soubor, sizeof k.Soubor) && s.Read(&k.ModelID, 4) &&
              s.Read(&k.TypID, 4) && s.Read(&k.PolozkaID, 4);
    // A name without its terminator in the file still ends inside the field.
    k.Soubor[sizeof k.Soubor - 1] = 0;
    return ok;
}

BOOL CtiCast(CIdStream& s, structCastPripojky& c)
{
    return s.Read(&c.Delka, 8) && s.Read(&c.ZadanaSumaZeta, 8) && s.Read(&c.Realne, 8) && CtiObraz(s, c.Trubka) &&
           CtiObraz(s, c.Izolace) && s.Read(&c.DN, 4) && s.Read(&c.Cele, 4);
}

BOOL ZapisCast(CIdStream& s, const structCastPripojky& c)
{
    return s.Write(&c.Delka, 8) && s.Write(&c.ZadanaSumaZeta, 8) && s.Write(&c.Realne, 8) &&
           ZapisObraz(s, c.Trubka) && ZapisObraz(s, c.Izolace) && s.Write(&c.DN, 4) && s.Write(&c.Cele, 4);
}

template <class T, class Kopie>
void KopirujSeznam(TIdPtrArray<T>& cil, const TIdPtrArray<T>& zdroj, Kopie kopie)
{
    cil.Array.DeleteAll();
    for (int i = 0; i < zdroj.Array.Count; i++)
    {
        const T* polozka = zdroj.Array.At(i);
        if (!polozka) continue;
        T* nova = kopie(*polozka);
        if (cil.Array.Add(nova) < 0)
        {
            delete nova;
            break;
        }
    }
}

double Zk(const TIdPtrArray<COdporZ>& odpory, const CKUTrubky* trubka, int DN)
{
    const int vyrobce = trubka ? trubka->IndexZ : 0;
    double suma = 0.0;
    for (int i = 0; i < odpory.Array.Count; i++)
        if (odpory.Array.At(i)) suma += odpory.Array.At(i)->Dej_Zeta(vyrobce, DN);
    return suma;
}

int Pocet(const TIdPtrArray<COdporZ>& odpory, int druh)
{
    int pocet = 0;
    for (int i = 0; i < odpory.Array.Count; i++)
    {
        const COdporZ* odpor = odpory.Array.At(i);
        if (odpor && odpor->typ == druh) pocet += odpor->pocet;
    }
    return pocet;
}

int NastavPocet(TIdPtrArray<COdporZ>& odpory, int druh, int pocet)
{
    int prvni = -1;
    for (int i = 0; i < odpory.Array.Count && prvni < 0; i++)
        if (odpory.Array.At(i) && odpory.Array.At(i)->typ == druh) prvni = i;
    if (pocet == 0)
    {
        if (prvni >= 0) odpory.Array.Delete(prvni);
        return 0;
    }
    if (Pocet(odpory, druh) <= 0)
    {
        COdporZ* odpor = new COdporZ;
        odpor->typ = druh;
        odpor->pocet = pocet;
        const char* nazev = nullptr;
        switch (druh)
        {
        case 8:
            nazev = "Připojení na tvarovku @sz@n8";
            odpor->dzeta = 0.0;
            break;
        case 14:
            nazev = "Redukce - zůžení náhlé";
            odpor->dzeta = 0.3;
            break;
        case 21:
            nazev = "Koleno";
            odpor->dzeta = 0.0;
            break;
        case 22:
            nazev = "Oblouk 90°  r/d = 1,5";
            odpor->dzeta = 0.0;
            break;
        case 23:
            nazev = "Oblouk 90°  r/d = 2,5";
            odpor->dzeta = 0.0;
            break;
        default:
            break;
        }
        if (nazev) StrCpyN(odpor->nazev, nazev, sizeof odpor->nazev);
        if (odpory.Array.Add(odpor) < 0) delete odpor;
        return 0;
    }
    if (prvni >= 0) odpory.Array.At(prvni)->pocet = pocet;
    return 0;
}

}  // namespace

structCastPripojky::structCastPripojky()
    : Delka(0.0), ZadanaSumaZeta(NoValue), Realne(NoValue), DN(0), Cele(0)
{
}

// ---- CPripojka --------------------------------------------------------------------------

CPripojka::CPripojka()
    : Id(0), Rezerva(0), OdporyP(1, 1, 1), OdporyZ(1, 1, 1), VentilyP(1, 1, 1), PasivniP(1, 1, 1),
      VentilyZ(1, 1, 1), PasivniZ(1, 1, 1)
{
    Inicializuj();
}

CPripojka::CPripojka(const CPripojka& zdroj) : CPripojka()
{
    *this = zdroj;
}

CPripojka::~CPripojka()
{
    OdporyP.Array.DeleteAll();
    OdporyZ.Array.DeleteAll();
    VentilyP.Array.DeleteAll();
    PasivniP.Array.DeleteAll();
    VentilyZ.Array.DeleteAll();
    PasivniZ.Array.DeleteAll();
}

void CPripojka::Inicializuj()
{
    Id = 0;
    Cislo = 0;
    Pismeno = 'A';
    memset(Popis, 0, sizeof Popis);
    Rezerva = 0;
    Privod = structCastPripojky();
    Zpatecka = structCastPripojky();
    for (int i = 0; i < 7; i++) VlastniHodnoty[i] = 0;
    for (int i = 0; i < 3; i++)
    {
        KatUdajeRP[i] = structKatUdaje();
        DNRP[i] = 0;
        IndexDNRP[i] = 0;
    }
    dpMax1 = 10000;
    NpMin2 = 0.0;
    Nastaveni3 = 0.0;
    OdporyP.Array.DeleteAll();
    OdporyZ.Array.DeleteAll();
    VentilyP.Array.DeleteAll();
    PasivniP.Array.DeleteAll();
    VentilyZ.Array.DeleteAll();
    PasivniZ.Array.DeleteAll();
    TrubkaP = nullptr;
    IzolaceP = nullptr;
    TrubkaZ = nullptr;
    IzolaceZ = nullptr;
    TypRP1 = nullptr;
    VelikostRP1 = nullptr;
    TypRP3 = nullptr;
    VelikostRP3 = nullptr;
    TypRP2 = nullptr;
    VelikostRP2 = nullptr;
}

CPripojka& CPripojka::operator=(const CPripojka& z)
{
    CALL_STACK_MESSAGE("CPripojka::operator=()");
    if (this == &z) return *this;
    Id = z.Id;
    Cislo = z.Cislo;
    Pismeno = z.Pismeno;
    StrCpyN(Popis, z.Popis, sizeof Popis);
    Privod = z.Privod;
    Zpatecka = z.Zpatecka;
    for (int i = 0; i < 7; i++) VlastniHodnoty[i] = z.VlastniHodnoty[i];
    for (int i = 0; i < 3; i++)
    {
        KatUdajeRP[i] = z.KatUdajeRP[i];
        DNRP[i] = z.DNRP[i];
        IndexDNRP[i] = z.IndexDNRP[i];
    }
    dpMax1 = z.dpMax1;
    NpMin2 = z.NpMin2;
    Nastaveni3 = z.Nastaveni3;
    TrubkaP = z.TrubkaP;
    IzolaceP = z.IzolaceP;
    TrubkaZ = z.TrubkaZ;
    IzolaceZ = z.IzolaceZ;
    TypRP1 = z.TypRP1;
    VelikostRP1 = z.VelikostRP1;
    TypRP3 = z.TypRP3;
    VelikostRP3 = z.VelikostRP3;
    TypRP2 = z.TypRP2;
    VelikostRP2 = z.VelikostRP2;
    auto odpor = [](const COdporZ& o) { return new COdporZ(o); };
    auto ventil = [](const CVentil& v) { return new CVentil(static_cast<const CAbstractPrvek&>(v)); };
    auto pasivni = [](const CPasivniPrvek& p) { return new CPasivniPrvek(static_cast<const CAbstractPrvek&>(p)); };
    KopirujSeznam(OdporyP, z.OdporyP, odpor);
    KopirujSeznam(OdporyZ, z.OdporyZ, odpor);
    KopirujSeznam(VentilyP, z.VentilyP, ventil);
    KopirujSeznam(PasivniP, z.PasivniP, pasivni);
    KopirujSeznam(VentilyZ, z.VentilyZ, ventil);
    KopirujSeznam(PasivniZ, z.PasivniZ, pasivni);
    return *this;
}

double CPripojka::DejZk_p() const
{
    return Zk(OdporyP, TrubkaP, Privod.DN);
}

double CPripojka::DejZk_z() const
{
    return Zk(OdporyZ, TrubkaZ, Zpatecka.DN);
}

int CPripojka::DejPocet_p(int druh) const
{
    return Pocet(OdporyP, druh);
}

int CPripojka::DejPocet_z(int druh) const
{
    return Pocet(OdporyZ, druh);
}

int CPripojka::NastavPocet_p(int druh, int pocet)
{
    return NastavPocet(OdporyP, druh, pocet);
}

int CPripojka::NastavPocet_z(int druh, int pocet)
{
    return NastavPocet(OdporyZ, druh, pocet);
}

bool CPripojka::PouzivaTrubku(const CKUTrubky* typ) const
{
    return typ && (typ == TrubkaP || typ == TrubkaZ);
}

bool CPripojka::PouzivaIzolaci(const CKUIzolace* typ) const
{
    return typ && (typ == IzolaceP || typ == IzolaceZ);
}

bool CPripojka::PouzivaVentil(const CKUVentilu* typ) const
{
    if (!typ) return false;
    const void* hledany = typ;
    for (int i = 0; i < VentilyP.Array.Count; i++)
        if (VentilyP.Array.At(i) && VentilyP.Array.At(i)->Typ == typ) return true;
    for (int i = 0; i < PasivniP.Array.Count; i++)
        if (PasivniP.Array.At(i) && (const void*)PasivniP.Array.At(i)->TypPrvku == hledany) return true;
    for (int i = 0; i < VentilyZ.Array.Count; i++)
        if (VentilyZ.Array.At(i) && VentilyZ.Array.At(i)->Typ == typ) return true;
    for (int i = 0; i < PasivniZ.Array.Count; i++)
        if (PasivniZ.Array.At(i) && (const void*)PasivniZ.Array.At(i)->TypPrvku == hledany) return true;
    return typ == TypRP1 || typ == TypRP2 || typ == TypRP3;
}

BOOL CPripojka::Nacti(CIdStream& s, int verze)
{
    BOOL ok = s.Read(&Id, 4);
    if (ok && verze >= 3) ok = s.Read(&Cislo, 4);
    ok = ok && s.Read(&Pismeno, 1);
    ok = ok && s.Read(&Rezerva, 4) && s.ReadShortString(Popis, sizeof Popis);
    ok = ok && CtiCast(s, Privod) && CtiCast(s, Zpatecka);
    for (int i = 0; i < 7 && ok; i++) ok = s.Read(&VlastniHodnoty[i], 4);
    if (verze >= 5)
    {
        for (int i = 0; i < 3 && ok; i++) ok = KatUdajeRP[i].Load(s);
        for (int i = 0; i < 3 && ok; i++) ok = s.Read(&DNRP[i], 4);
        for (int i = 0; i < 3 && ok; i++) ok = s.Read(&IndexDNRP[i], 4);
        ok = ok && s.Read(&dpMax1, 4) && s.Read(&NpMin2, 8) && s.Read(&Nastaveni3, 8);
        return ok && s.Get(OdporyP) && s.Get(OdporyZ) && s.Get(VentilyP) && s.Get(PasivniP) && s.Get(VentilyZ) &&
               s.Get(PasivniZ);
    }
    if (verze >= 1)
        ok = ok && KatUdajeRP[0].Load(s) && KatUdajeRP[1].Load(s) && s.Read(&DNRP[0], 4) && s.Read(&DNRP[1], 4) &&
             s.Read(&IndexDNRP[0], 4) && s.Read(&IndexDNRP[1], 4) && s.Read(&dpMax1, 4) && s.Read(&NpMin2, 8);
    if (verze >= 2) ok = ok && s.Get(OdporyP) && s.Get(OdporyZ);
    if (verze >= 4) ok = ok && s.Get(VentilyP) && s.Get(PasivniP) && s.Get(VentilyZ) && s.Get(PasivniZ);
    // Connections older than their catalogue number take it from their letter.
    if (ok && verze <= 2) Cislo = (unsigned char)Pismeno + 904;
    return ok;
}

BOOL CPripojka::Load(CIdStream& s, int verze)
{
    CALL_STACK_MESSAGE("CPripojka::Load(, %d)", verze);
    Inicializuj();
    if (Nacti(s, verze)) return TRUE;
    Inicializuj();
    return FALSE;
}

BOOL CPripojka::Store(CIdStream& s) const
{
    BOOL ok = s.Write(&Id, 4) && s.Write(&Cislo, 4) && s.Write(&Pismeno, 1) && s.Write(&Rezerva, 4) &&
              s.WriteShortString(Popis) && ZapisCast(s, Privod) && ZapisCast(s, Zpatecka);
    for (int i = 0; i < 7 && ok; i++) ok = s.Write(&VlastniHodnoty[i], 4);
    for (int i = 0; i < 3 && ok; i++) ok = KatUdajeRP[i].Store(s);
    for (int i = 0; i < 3 && ok; i++) ok = s.Write(&DNRP[i], 4);
    for (int i = 0; i < 3 && ok; i++) ok = s.Write(&IndexDNRP[i], 4);
    return ok && s.Write(&dpMax1, 4) && s.Write(&NpMin2, 8) && s.Write(&Nastaveni3, 8) && s.Put(OdporyP) &&
           s.Put(OdporyZ) && s.Put(VentilyP) && s.Put(PasivniP) && s.Put(VentilyZ) && s.Put(PasivniZ);
}

BOOL RegistrujTridyPripojky(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    return KURegistruj<CPripojka>(stream, FALSE);
}
