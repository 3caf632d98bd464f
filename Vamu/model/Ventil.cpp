#include "Ventil.h"

#include "KUVentil.h"
#include "KUVerze.h"
#include "commdef.h"
#include "idstream.h"
#include "str.h"

CVentil::CVentil() : Usek(nullptr)
{
    Inicializuj();
}

CVentil::CVentil(const CVentil& zdroj) : CVentil()
{
    *this = zdroj;
}

CVentil::CVentil(CDNVentilu* velikost) : CVentil()
{
    NastavDN(velikost);
}

CVentil::CVentil(CKUVentilu* typ) : CVentil()
{
    NastavTyp(typ);
}

void CVentil::Inicializuj()
{
    Rezerva = 0;
    KatUdaje = structKatUdaje();
    DN = 0;
    IndexDN = 0;
    Nastaveni = NoValue;
    Hodnota2 = 0.0;
    n = 10000;
    FixNastaveni = 0;
    dpZadane = 0;
    TextNastaveni[0] = 0;
    kvZadane = 0.0;
    FixKv = 0;
    Popis.Empty();
    Typ = nullptr;
    Velikost = nullptr;
    Usek = nullptr;
    Pracovni = 0;
    Pracovni1 = 0.0;
    Pracovni2 = NoValue;
    HodnotaRadku = 0.0;
    kv = 0.0;
    dp = 0;
    TextNastaveni2[0] = 0;
    Znacka = 0;
    ChybaOhlasena = 0;
}

CVentil& CVentil::operator=(const CVentil& zdroj)
{
    if (this == &zdroj) return *this;
    Inicializuj();
    KatUdaje = zdroj.KatUdaje;
    DN = zdroj.DN;
    IndexDN = zdroj.IndexDN;
    Pracovni1 = zdroj.Pracovni1;
    Pracovni2 = zdroj.Pracovni2;
    Nastaveni = zdroj.Nastaveni;
    Hodnota2 = zdroj.Hodnota2;
    n = zdroj.n;
    FixNastaveni = zdroj.FixNastaveni;
    dpZadane = zdroj.dpZadane;
    StrCpyN(TextNastaveni, zdroj.TextNastaveni, sizeof TextNastaveni);
    kvZadane = zdroj.kvZadane;
    FixKv = zdroj.FixKv;
    Popis = zdroj.Popis;
    Typ = zdroj.Typ;
    Velikost = zdroj.Velikost;
    return *this;
}

void CVentil::NastavDN(CDNVentilu* velikost)
{
    CUsek* vlastnik = Usek;
    Inicializuj();
    Usek = vlastnik;
    if (!velikost) return;
    if (velikost->Typ) KatUdaje = velikost->Typ->KatUdaje;
    Typ = velikost->Typ;
    Velikost = velikost;
    DN = velikost->DN;
    IndexDN = velikost->IndexDN;
}

void CVentil::NastavTyp(CKUVentilu* typ)
{
    CUsek* vlastnik = Usek;
    Inicializuj();
    Usek = vlastnik;
    if (!typ) return;
    KatUdaje = typ->KatUdaje;
    Typ = typ;
    if (typ->Kod >= 261 && typ->Kod <= 263)
    {
        Nastaveni = 0.0;
        Hodnota2 = 0.0;
        n = 0;
        Znacka = 0;
        TextNastaveni[0] = 0;
    }
}

void CVentil::NulujVysledky()
{
    Znacka = 0;
    ChybaOhlasena = 0;
    dp = 0;
    if (!FixNastaveni)
    {
        Nastaveni = 0.0;
        Pracovni1 = 0.0;
        kv = 0.0;
        TextNastaveni2[0] = 0;
    }
}

BOOL CVentil::Load(CIdStream& st, int verze)
{
    Inicializuj();
    BOOL ok = st.Read(&Rezerva, 4) && KatUdaje.Load(st) && st.Read(&DN, 4) && st.Read(&IndexDN, 4) &&
              st.Read(&Nastaveni, 8) && st.Read(&Hodnota2, 8) && st.Read(&n, 4) && st.Read(&FixNastaveni, 4) &&
              st.Read(&dpZadane, 4);
    if (ok && verze >= 1) ok = st.ReadShortString(TextNastaveni, sizeof TextNastaveni);
    if (ok && verze >= 2) ok = st.Read(&kvZadane, 8) && st.Read(&FixKv, 4) && st.ReadString(Popis);
    // The variant is found again from the DN when the valve is calculated.
    IndexDN = 0;
    return ok;
}

BOOL CVentil::Store(CIdStream& st) const
{
    return st.Write(&Rezerva, 4) && KatUdaje.Store(st) && st.Write(&DN, 4) && st.Write(&IndexDN, 4) &&
           st.Write(&Nastaveni, 8) && st.Write(&Hodnota2, 8) && st.Write(&n, 4) && st.Write(&FixNastaveni, 4) &&
           st.Write(&dpZadane, 4) && st.WriteShortString(TextNastaveni) && st.Write(&kvZadane, 8) &&
           st.Write(&FixKv, 4) && st.WriteString(Popis);
}

BOOL RegistrujVentil(CIdStream& stream, BOOL skip)
{
    return KURegistruj<CVentil>(stream, skip);
}
