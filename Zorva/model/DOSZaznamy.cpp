// Readers of the section records of the DOS-era job and drawing files.
#include "DOSZaznamy.h"

#include <string.h>

#include "idstream.h"

namespace {

// ---- stored values ----------------------------------------------------------------------------------

BOOL Longint(CIdStream& s, int& v)
{
    return s.Read(&v, 4);
}

BOOL Longinty(CIdStream& s, int n)
{
    int v;
    for (int i = 0; i < n; i++)
        if (!Longint(s, v)) return FALSE;
    return TRUE;
}

BOOL Wordy(CIdStream& s, int n)
{
    int v;
    for (int i = 0; i < n; i++)
        if (!s.ReadWord(v)) return FALSE;
    return TRUE;
}

BOOL Shortinty(CIdStream& s, int n)
{
    int v;
    for (int i = 0; i < n; i++)
        if (!s.ReadShortInt(v)) return FALSE;
    return TRUE;
}

BOOL Realy(CIdStream& s, int n)
{
    double v;
    for (int i = 0; i < n; i++)
        if (!s.ReadReal48(v)) return FALSE;
    return TRUE;
}

BOOL Bajty(CIdStream& s, int n)
{
    unsigned char b[32];
    return n <= (int)sizeof b && s.Read(b, (WORD)n);
}

// text(k): a length byte and that many characters, kept up to k.
BOOL Text(CIdStream& s, char* cil, int k)
{
    return s.ReadDosShortString(cil, (BYTE)(k + 1));
}

BOOL Texty(CIdStream& s, int k, int n)
{
    char t[256];
    for (int i = 0; i < n; i++)
        if (!Text(s, t, k)) return FALSE;
    return TRUE;
}

// string[k]: always a length byte and k characters.
BOOL Retezec(CIdStream& s, char* cil, int k)
{
    return s.ReadDosString(cil, (BYTE)(k + 1));
}

BOOL Retezce(CIdStream& s, int k, int n)
{
    char t[256];
    for (int i = 0; i < n; i++)
        if (!Retezec(s, t, k)) return FALSE;
    return TRUE;
}

// ---- lists and objects -----------------------------------------------------------------------------

BOOL Pridej(TSeznamDOS& seznam, CRoot* objekt)
{
    if (seznam.Add(objekt) >= 0 && seznam.State == etNone) return TRUE;
    delete objekt;
    return FALSE;
}

// A word that nothing reads, the count, then the objects.
BOOL PocitanySeznam(CIdStream& s, TSeznamDOS& seznam)
{
    int nic, pocet;
    if (!s.ReadWord(nic) || !s.ReadWord(pocet)) return FALSE;
    for (int i = 0; i < pocet; i++)
    {
        CRoot* o = nullptr;
        if (!s.GetNew(o) || !Pridej(seznam, o)) return FALSE;
    }
    return TRUE;
}

// Objects up to and including the empty one.
BOOL UkoncenySeznam(CIdStream& s, TSeznamDOS& seznam)
{
    for (;;)
    {
        CRoot* o = nullptr;
        BOOL prazdny = FALSE;
        if (!s.GetNew(o, &prazdny)) return FALSE;
        if (prazdny || !o) return TRUE;
        if (!Pridej(seznam, o)) return FALSE;
    }
}

// The tail that follows some lists: a longint and a text(20).
BOOL Konec(CIdStream& s)
{
    char t[21];
    int v;
    return Longint(s, v) && Text(s, t, 20);
}

enum FormaSeznamu
{
    POCITANY,
    POCITANY_S_KONCEM,
    UKONCENY_S_KONCEM,
};

// A list announced by its header: another code, or the version 0xFFFF, stands for an absent
// list, after which nothing more of it is stored.
BOOL SeznamSHlavickou(CIdStream& s, int kod, FormaSeznamu forma, TSeznamDOS& seznam)
{
    int k, verze;
    if (!s.ReadWord(k) || !s.ReadWord(verze)) return FALSE;
    if (k != kod || verze == 0xFFFF) return TRUE;
    switch (forma)
    {
    case POCITANY: return PocitanySeznam(s, seznam);
    case POCITANY_S_KONCEM: return PocitanySeznam(s, seznam) && Konec(s);
    case UKONCENY_S_KONCEM: return UkoncenySeznam(s, seznam) && Konec(s);
    }
    return FALSE;
}

// The same for a list that nothing uses: read and dropped.
BOOL ZahozenySeznam(CIdStream& s, int kod, FormaSeznamu forma)
{
    TSeznamDOS docasny(4, 4, 1);
    return SeznamSHlavickou(s, kod, forma, docasny);
}

BOOL Objekt(CIdStream& s, CRoot*& cil)
{
    delete cil;
    cil = nullptr;
    return s.GetNew(cil);
}

BOOL ZahozenyObjekt(CIdStream& s)
{
    CRoot* o = nullptr;
    BOOL ok = s.GetNew(o);
    delete o;
    return ok;
}

void Zrus(CRoot*& o)
{
    delete o;
    o = nullptr;
}

// The stream's store function of the records: they are never written.
BOOL Neuklada(const CRoot*, CIdStream&)
{
    return TRUE;
}

template <class T>
BOOL NactiBezVerze(CRoot* o, CIdStream& s)
{
    return static_cast<T*>(o)->Nacti(s);
}

template <class T, int Verze>
BOOL NactiVerzi(CRoot* o, CIdStream& s)
{
    return static_cast<T*>(o)->Nacti(s, Verze);
}

template <class T>
BOOL Registruj(CIdStream& s)
{
    return s.RegisterClass(T::ClassID, 0, IdStreamNew<T>, NactiBezVerze<T>, Neuklada);
}

template <class T>
BOOL RegistrujDveVerze(CIdStream& s)
{
    return s.RegisterLoad(T::ClassID, 0, IdStreamNew<T>, NactiVerzi<T, 0>) &&
           s.RegisterClass(T::ClassID, 1, IdStreamNew<T>, NactiVerzi<T, 1>, Neuklada);
}

} // namespace

// ---- job files -------------------------------------------------------------------------------------

BOOL CDOSZorva_Usecka::Nacti(CIdStream& s)
{
    return Longinty(s, 2) && Wordy(s, 10);
}

BOOL CDOSZorva_Text::Nacti(CIdStream& s)
{
    return Longinty(s, 2) && Wordy(s, 6) && Texty(s, 254, 1) && Shortinty(s, 2);
}

void CDOSZorva_Ventil::Inicializuj()
{
    kod[0] = dn[0] = 0;
}

BOOL CDOSZorva_Ventil::Nacti(CIdStream& s, int verze)
{
    Inicializuj();
    BOOL ok = Longinty(s, 1) && Text(s, kod, 3) && Realy(s, 5) && Texty(s, 5, 1) && Texty(s, 4, 1) && Texty(s, 7, 5) &&
              Text(s, dn, 3) && Realy(s, 1) && Wordy(s, 1);
    if (ok && verze >= 1) ok = Texty(s, 49, 1) && Realy(s, 1) && Bajty(s, 14);
    return ok;
}

void CDOSZorva_PouzFitinek::Inicializuj()
{
    priznaky = 0;
    nazev[0] = kod[0] = 0;
    dzeta = 0.0;
    pocet = 0;
}

BOOL CDOSZorva_PouzFitinek::Nacti(CIdStream& s)
{
    Inicializuj();
    return s.ReadWord(priznaky) && Retezce(s, 6, 1) && Text(s, nazev, 25) && Text(s, kod, 3) && Texty(s, 6, 3) &&
           s.ReadReal48(dzeta) && s.ReadShortInt(pocet);
}

void CDOSZorva_Zatez::Inicializuj()
{
    priznaky = 0;
    texty.DeleteAll();
    nazev[0] = 0;
    udajZateze = 0;
}

BOOL CDOSZorva_Zatez::Nacti(CIdStream& s, int verze)
{
    Inicializuj();
    BOOL ok = Longint(s, priznaky) && Longinty(s, 1) && Wordy(s, 9) &&
              SeznamSHlavickou(s, 2024, POCITANY_S_KONCEM, texty) && ZahozenyObjekt(s) && Text(s, nazev, 8) &&
              Texty(s, 254, 2) && Longint(s, udajZateze) && Wordy(s, 1) && Shortinty(s, 2) && Realy(s, 4) &&
              Shortinty(s, 1);
    if (ok && verze >= 1) ok = Shortinty(s, 1) && Bajty(s, 10);
    return ok && ZahozenyObjekt(s) && Shortinty(s, 1);
}

// ---- what both families share -------------------------------------------------------------------

structZpateckaDOS::structZpateckaDOS() : ventil(nullptr)
{
    InicializujUdaje();
}

structZpateckaDOS::~structZpateckaDOS()
{
    Zrus(ventil);
}

void structZpateckaDOS::InicializujUdaje()
{
    dn[0] = prumerIzolace[0] = 0;
    udajZpatecky1 = udajZpatecky2 = 0;
    delka = udajZpatecky3 = 0.0;
    Zrus(ventil);
}

BOOL structZpateckaDOS::NactiUdaje(CIdStream& s)
{
    return Retezec(s, dn, 3) && Retezec(s, prumerIzolace, 3) && Retezce(s, 3, 2) && s.ReadShortInt(udajZpatecky1) &&
           Longint(s, udajZpatecky2) && s.ReadReal48(delka) && s.ReadReal48(udajZpatecky3) && Realy(s, 1) &&
           Bajty(s, 1) && Realy(s, 6) && Longinty(s, 1) && Objekt(s, ventil);
}

structUsekDOS::structUsekDOS() : zpatecka(nullptr), zatez(nullptr), ventil(nullptr)
{
    InicializujUdaje();
}

structUsekDOS::~structUsekDOS()
{
    Zrus(zpatecka);
    Zrus(zatez);
    Zrus(ventil);
}

void structUsekDOS::InicializujUdaje()
{
    cislo = pcislo = xcislo = 0;
    Zrus(zpatecka);
    Zrus(zatez);
    udajUseku1 = 0.0;
    izolace[0] = prumerIzolace[0] = potrubi[0] = dn[0] = 0;
    delka = udajUseku2 = udajUseku3 = 0.0;
    udajUseku4 = udajUseku5 = udajUseku6 = 0;
    udajUseku7 = udajUseku8 = 0.0;
    Zrus(ventil);
}

BOOL structUsekDOS::NactiUdaje(CIdStream& s)
{
    char t[16];
    return s.ReadWord(cislo) && s.ReadWord(pcislo) && s.ReadWord(xcislo) && Objekt(s, zpatecka) && Objekt(s, zatez) &&
           Text(s, t, 8) && s.ReadReal48(udajUseku1) && Bajty(s, 1) && Retezec(s, izolace, 3) &&
           Retezec(s, prumerIzolace, 3) && Retezec(s, potrubi, 3) && Retezce(s, 3, 1) && Retezec(s, dn, 3) &&
           Realy(s, 1) && s.ReadReal48(delka) && s.ReadReal48(udajUseku2) && s.ReadReal48(udajUseku3) &&
           Longint(s, udajUseku4) && Longint(s, udajUseku5) && s.ReadShortInt(udajUseku6) && Realy(s, 3) &&
           s.ReadReal48(udajUseku7) && s.ReadReal48(udajUseku8) && Realy(s, 6) && Bajty(s, 14) && Objekt(s, ventil) &&
           ZahozenyObjekt(s) && ZahozenyObjekt(s);
}

// ---- job files, continued ----------------------------------------------------------------------------

void CDOSZorva_Zpatecka::Inicializuj()
{
    priznaky = 0;
    fitinky.DeleteAll();
    InicializujUdaje();
}

BOOL CDOSZorva_Zpatecka::Nacti(CIdStream& s, int verze)
{
    Inicializuj();
    BOOL ok = Longint(s, priznaky) && Longinty(s, 1) && Wordy(s, 6);
    if (ok)
    {
        if (verze >= 1)
            ok = SeznamSHlavickou(s, 2025, POCITANY, fitinky);
        else
        {
            // The oldest version kept its fittings in a list that nothing understands now.
            TSeznamDOS docasny(4, 4, 1);
            ok = UkoncenySeznam(s, docasny);
        }
    }
    return ok && NactiUdaje(s);
}

void CDOSZorva_Usek::Inicializuj()
{
    priznaky = 0;
    usecky.DeleteAll();
    fitinky.DeleteAll();
    InicializujUdaje();
}

BOOL CDOSZorva_Usek::Nacti(CIdStream& s)
{
    Inicializuj();
    return Longint(s, priznaky) && Longinty(s, 1) && Wordy(s, 6) &&
           SeznamSHlavickou(s, 2020, UKONCENY_S_KONCEM, usecky) && SeznamSHlavickou(s, 2025, POCITANY, fitinky) &&
           ZahozenySeznam(s, 2020, UKONCENY_S_KONCEM) && ZahozenyObjekt(s) && NactiUdaje(s);
}

BOOL CDOSZorva_VyslUseku::Nacti(CIdStream& s)
{
    return Realy(s, 8) && Longinty(s, 1);
}

BOOL CDOSZorva_VyslZateze::Nacti(CIdStream& s)
{
    return Wordy(s, 1) && Realy(s, 2) && Wordy(s, 3) && Texty(s, 16, 1);
}

BOOL RegistrujTridyDOSUseku(CIdStream& s)
{
    return Registruj<CDOSZorva_Usecka>(s) && Registruj<CDOSZorva_Text>(s) && RegistrujDveVerze<CDOSZorva_Zatez>(s) &&
           RegistrujDveVerze<CDOSZorva_Zpatecka>(s) && Registruj<CDOSZorva_Usek>(s) &&
           Registruj<CDOSZorva_VyslZateze>(s) && Registruj<CDOSZorva_VyslUseku>(s) &&
           RegistrujDveVerze<CDOSZorva_Ventil>(s) && Registruj<CDOSZorva_PouzFitinek>(s);
}

// ---- drawing files ----------------------------------------------------------------------------------

BOOL CDOSVKR_Zaklad::Nacti(CIdStream& s)
{
    priznaky = 0;
    return Longint(s, priznaky) && Longinty(s, 1) && Wordy(s, 8);
}

BOOL CDOSVKR_Usecka::Nacti(CIdStream& s)
{
    return CDOSVKR_Zaklad::Nacti(s) && Wordy(s, 4);
}

BOOL CDOSVKR_Kruh::Nacti(CIdStream& s)
{
    return CDOSVKR_Zaklad::Nacti(s) && Wordy(s, 6);
}

BOOL CDOSVKR_Text::Nacti(CIdStream& s)
{
    return CDOSVKR_Zaklad::Nacti(s) && Texty(s, 254, 1) && Shortinty(s, 2) && Wordy(s, 2);
}

BOOL CDOSVKR_OZatez::Nacti(CIdStream& s)
{
    return CDOSVKR_Zaklad::Nacti(s) && Texty(s, 254, 1) && Wordy(s, 5) && ZahozenySeznam(s, 2020, UKONCENY_S_KONCEM);
}

BOOL CDOSVKR_Prvek::Nacti(CIdStream& s)
{
    return CDOSVKR_Zaklad::Nacti(s) && Wordy(s, 2) && Realy(s, 1) && Wordy(s, 8) && Shortinty(s, 1) &&
           Longinty(s, 2) && ZahozenySeznam(s, 2024, POCITANY_S_KONCEM) && ZahozenySeznam(s, 2024, POCITANY_S_KONCEM) &&
           ZahozenySeznam(s, 2020, UKONCENY_S_KONCEM) && ZahozenySeznam(s, 2020, UKONCENY_S_KONCEM) &&
           ZahozenyObjekt(s);
}

void CDOSVKR_Zatez::Inicializuj()
{
    priznaky = 0;
    nazev[0] = 0;
    kcRadiatoru.Empty();
    specifikaceRadiatoru.Empty();
    udajZateze = 0;
}

BOOL CDOSVKR_Zatez::Nacti(CIdStream& s, int verze)
{
    Inicializuj();
    char t[256];
    BOOL ok = CDOSVKR_Prvek::Nacti(s) && Text(s, nazev, 8) && Text(s, t, 254);
    if (ok) kcRadiatoru = t;
    ok = ok && Text(s, t, 254);
    if (ok) specifikaceRadiatoru = t;
    ok = ok && Longint(s, udajZateze) && Wordy(s, 1) && Shortinty(s, 2) && Realy(s, 4) && Shortinty(s, 1);
    if (ok && verze >= 1) ok = Shortinty(s, 1) && Bajty(s, 10);
    return ok && ZahozenyObjekt(s) && Shortinty(s, 1);
}

void CDOSVKR_Zpatecka::Inicializuj()
{
    priznaky = 0;
    InicializujUdaje();
    fitinky.DeleteAll();
}

BOOL CDOSVKR_Zpatecka::Nacti(CIdStream& s)
{
    Inicializuj();
    return CDOSVKR_Zaklad::Nacti(s) && ZahozenySeznam(s, 2020, UKONCENY_S_KONCEM) && NactiUdaje(s) &&
           SeznamSHlavickou(s, 2026, POCITANY, fitinky);
}

void CDOSVKR_Usek::Inicializuj()
{
    priznaky = 0;
    fitinky.DeleteAll();
    InicializujUdaje();
}

BOOL CDOSVKR_Usek::Nacti(CIdStream& s)
{
    Inicializuj();
    return CDOSVKR_Zaklad::Nacti(s) && ZahozenySeznam(s, 2020, UKONCENY_S_KONCEM) &&
           ZahozenySeznam(s, 2020, UKONCENY_S_KONCEM) && SeznamSHlavickou(s, 2026, POCITANY, fitinky) &&
           ZahozenySeznam(s, 2020, UKONCENY_S_KONCEM) && ZahozenySeznam(s, 2020, UKONCENY_S_KONCEM) &&
           ZahozenySeznam(s, 2020, UKONCENY_S_KONCEM) && ZahozenyObjekt(s) && ZahozenyObjekt(s) && NactiUdaje(s);
}

BOOL RegistrujTridyDOSVKRUseku(CIdStream& s)
{
    return Registruj<CDOSVKR_Zaklad>(s) && Registruj<CDOSVKR_Usecka>(s) && Registruj<CDOSVKR_Kruh>(s) &&
           Registruj<CDOSVKR_Text>(s) && Registruj<CDOSVKR_OZatez>(s) && Registruj<CDOSVKR_Prvek>(s) &&
           RegistrujDveVerze<CDOSVKR_Zatez>(s) && Registruj<CDOSVKR_Zpatecka>(s) && Registruj<CDOSVKR_Usek>(s) &&
           RegistrujDveVerze<CDOSZorva_Ventil>(s) && Registruj<CDOSZorva_PouzFitinek>(s);
}
