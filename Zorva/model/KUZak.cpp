#include "KUZak.h"

#include <math.h>
#include <string.h>

#include "KatalogKapalin.h"
#include "XKapalina.h"
#include "commdef.h"
#include "idstream.h"
#include "str.h"

// ---- CParametryKapaliny -----------------------------------------------------------------

CParametryKapaliny::CParametryKapaliny() : Znacka(0), t(0.0), Hodnota2(0.0), ro(0.0), c(0.0), Hodnota5(0.0), ni(0.0) {}

CParametryKapaliny::CParametryKapaliny(const CParametryKapaliny& zdroj) : CRoot()
{
    *this = zdroj;
}

CParametryKapaliny::~CParametryKapaliny() {}

CParametryKapaliny& CParametryKapaliny::operator=(const CParametryKapaliny& zdroj)
{
    Znacka = zdroj.Znacka;
    t = zdroj.t;
    Hodnota2 = zdroj.Hodnota2;
    ro = zdroj.ro;
    c = zdroj.c;
    Hodnota5 = zdroj.Hodnota5;
    ni = zdroj.ni;
    return *this;
}

BOOL CParametryKapaliny::Load(CIdStream& stream)
{
    return stream.Read(&Znacka, 4) && stream.Read(&t, 8) && stream.Read(&Hodnota2, 8) && stream.Read(&ro, 8) &&
           stream.Read(&c, 8) && stream.Read(&Hodnota5, 8) && stream.Read(&ni, 8);
}

BOOL CParametryKapaliny::Store(CIdStream& stream) const
{
    return stream.Write(&Znacka, 4) && stream.Write(&t, 8) && stream.Write(&Hodnota2, 8) && stream.Write(&ro, 8) &&
           stream.Write(&c, 8) && stream.Write(&Hodnota5, 8) && stream.Write(&ni, 8);
}

// ---- CKapalina --------------------------------------------------------------------------

int KodKapalinyJakoCislo(const char* kod)
{
    int cislo = 0;
    for (const char* p = kod; p && *p >= '0' && *p <= '9' && cislo < 100000000; p++) cislo = cislo * 10 + (*p - '0');
    return cislo;
}

CKapalina::CKapalina() : Parametry(1, 1, 1)
{
    Inicializuj();
}

CKapalina::CKapalina(const CKapalina& zdroj) : CRoot(), Parametry(1, 1, 1)
{
    Inicializuj();
    *this = zdroj;
}

CKapalina::~CKapalina() {}

void CKapalina::Inicializuj()
{
    KatUdaje = structKatUdaje();
    KatUdaje.ClassID = ClassID;
    CisloA = 0;
    PolozkaID = 0;
    memset(Kod, 0, sizeof Kod);
    memset(Nazev, 0, sizeof Nazev);
    Hodnota = 0.0;
    Popis.Empty();
    Parametry.Array.DeleteAll();
}

void CKapalina::KopirujRadky(const CKapalina& zdroj)
{
    Parametry.Array.DeleteAll();
    for (int i = 0; i < zdroj.Parametry.Array.Count; i++)
    {
        const CParametryKapaliny* radek = zdroj.Parametry.Array.At(i);
        if (!radek) continue;
        CParametryKapaliny* kopie = new CParametryKapaliny(*radek);
        if (Parametry.Array.Add(kopie) < 0) delete kopie;
    }
}

CKapalina& CKapalina::operator=(const CKapalina& zdroj)
{
    if (this == &zdroj) return *this;
    KatUdaje = zdroj.KatUdaje;
    CisloA = zdroj.CisloA;
    PolozkaID = zdroj.PolozkaID;
    memcpy(Kod, zdroj.Kod, sizeof Kod);
    memcpy(Nazev, zdroj.Nazev, sizeof Nazev);
    Hodnota = zdroj.Hodnota;
    Popis = zdroj.Popis;
    KopirujRadky(zdroj);
    return *this;
}

void CKapalina::NastavZKatalogu(const XKapalina& zaznam)
{
    Inicializuj();
    KatUdaje.ClassID = ClassID;
    char kod[4];
    StrCpyN(kod, zaznam.Kod, sizeof kod);
    KatUdaje.TypID = KodKapalinyJakoCislo(kod);
    KatUdaje.PolozkaID = zaznam.PolozkaID;
    StrCpyN(KatUdaje.Soubor, zaznam.SouborKat, sizeof KatUdaje.Soubor);
    PolozkaID = zaznam.PolozkaID;
    StrCpyN(Kod, kod, sizeof Kod);
    char nazev[sizeof zaznam.Nazev + 1];
    memcpy(nazev, zaznam.Nazev, sizeof zaznam.Nazev);
    nazev[sizeof zaznam.Nazev] = 0;
    StrCpyN(Nazev, nazev, sizeof Nazev);
    // Numbers handed over by another module pass the same gate as numbers read from a file.
    Hodnota = SanitizeDouble(zaznam.BodTuhnuti);
    Popis = zaznam.Text1;
    for (int i = 0; i < zaznam.Parametry.Count; i++)
    {
        const XParametr* x = zaznam.Parametry.At(i);
        if (!x) continue;
        CParametryKapaliny* radek = new CParametryKapaliny;
        radek->Znacka = 0;
        radek->t = SanitizeDouble(x->t);
        radek->Hodnota2 = SanitizeDouble(x->Hodnota2);
        radek->ro = SanitizeDouble(x->ro);
        radek->c = SanitizeDouble(x->c);
        radek->Hodnota5 = SanitizeDouble(x->Hodnota5);
        radek->ni = SanitizeDouble(x->ni);
        if (Parametry.Array.Add(radek) < 0) delete radek;
    }
}

void CKapalina::NastavVodu()
{
    XKapalina zaznam;
    XNastavText(zaznam.Kod, "100");
    if (KatalogKapalin_DejPolozku(&zaznam, nullptr))
        NastavZKatalogu(zaznam);
    else
        Inicializuj();
}

void CKapalina::Aktualizuj()
{
    if (JePrazdnyOdkazNaKatalog(KatUdaje)) return;
    XKapalina zaznam;
    zaznam.SouborKat = KatUdaje.Soubor;
    zaznam.PolozkaID = PolozkaID;
    XNastavText(zaznam.Kod, Kod);
    if (KatalogKapalin_DejPolozku(&zaznam, nullptr)) NastavZKatalogu(zaznam);
}

int CKapalina::JeVoda() const
{
    return strcmp(Kod, "100") == 0;
}

int CKapalina::JePrazdna() const
{
    return JePrazdnyOdkazNaKatalog(KatUdaje);
}

double CKapalina::DejZTabulky(double t, Sloupec sloupec) const
{
    double tL = 0.0, vL = 0.0, tU = 0.0, vU = 0.0;
    bool maDolni = false, maHorni = false;
    double vzdalenostDolni = 0.0, vzdalenostHorni = 0.0;
    for (int i = 0; i < Parametry.Array.Count; i++)
    {
        const CParametryKapaliny* radek = Parametry.Array.At(i);
        if (!radek) continue;
        double v = sloupec == sC ? radek->c : sloupec == sRo ? radek->ro : radek->ni * 1e-6;
        if (radek->ni == NoValue && sloupec == sNi) v = NoValue;
        if (radek->t <= t && (!maDolni || t - radek->t < vzdalenostDolni))
        {
            maDolni = true;
            vzdalenostDolni = t - radek->t;
            tL = radek->t;
            vL = v;
        }
        if (radek->t >= t && (!maHorni || radek->t - t < vzdalenostHorni))
        {
            maHorni = true;
            vzdalenostHorni = radek->t - t;
            tU = radek->t;
            vU = v;
        }
    }
    if (vL == 0.0 && vU > 0.0) return vU;
    if ((vU == 0.0 && vL > 0.0) || vL == vU) return vL;
    if (tU == tL) return NoValue;
    return vL + (t - tL) * (vU - vL) / (tU - tL);
}

double CKapalina::Dej_c(double t) const
{
    if (isnan(t) || IsNoValue(t)) return NoValue;
    if (JeVoda() && t >= 0.0 && t <= 200.0) return 4210.0 - 1.363 * t + 0.014 * t * t;
    return DejZTabulky(t, sC);
}

double CKapalina::Dej_ro(double t) const
{
    if (isnan(t) || IsNoValue(t)) return NoValue;
    if (JeVoda() && t >= 10.0 && t <= 200.0) return 1006.0 - 0.26 * t - 0.0022 * t * t;
    return DejZTabulky(t, sRo);
}

double CKapalina::Dej_ni(double t) const
{
    if (isnan(t) || IsNoValue(t)) return NoValue;
    if (JeVoda() && t >= 10.0 && t <= 40.0) return exp(0.498 - 0.0236 * t) * 1e-6;
    if (JeVoda() && t > 40.0 && t <= 200.0) return 19.8 * pow(t, -0.915) * 1e-6;
    return DejZTabulky(t, sNi);
}

int CKapalina::Dej_RozsahTeplot(double& tMin, double& tMax) const
{
    bool nalezeno = false;
    double nejnizsi = 0.0, nejvyssi = 0.0;
    for (int i = 0; i < Parametry.Array.Count; i++)
    {
        const CParametryKapaliny* radek = Parametry.Array.At(i);
        if (!radek) continue;
        if (!nalezeno || radek->t < nejnizsi) nejnizsi = radek->t;
        if (!nalezeno || radek->t > nejvyssi) nejvyssi = radek->t;
        nalezeno = true;
    }
    if (!nalezeno) return 0;
    tMin = nejnizsi;
    tMax = nejvyssi;
    return 1;
}

BOOL CKapalina::Load(CIdStream& stream)
{
    BOOL ok = KatUdaje.Load(stream) && stream.Read(&CisloA, 4) && stream.Read(&PolozkaID, 4) &&
              stream.ReadShortString(Kod, sizeof Kod) && stream.ReadShortString(Nazev, sizeof Nazev) &&
              stream.Read(&Hodnota, 8) && stream.ReadString(Popis);
    if (ok)
    {
        Parametry.Array.DeleteAll();
        ok = stream.Get(Parametry);
    }
    // An opened job takes the fluid data of the installed catalogue where it still has the fluid.
    Aktualizuj();
    KatUdaje.PolozkaID = PolozkaID;
    KatUdaje.TypID = KodKapalinyJakoCislo(Kod);
    return ok;
}

BOOL CKapalina::Store(CIdStream& stream) const
{
    return KatUdaje.Store(stream) && stream.Write(&CisloA, 4) && stream.Write(&PolozkaID, 4) &&
           stream.WriteShortString(Kod) && stream.WriteShortString(Nazev) && stream.Write(&Hodnota, 8) &&
           stream.WriteString(Popis) && stream.Put(Parametry);
}

BOOL RegistrujCParametryKapaliny(CIdStream& stream, BOOL skip)
{
    if (skip) return TRUE;
    return stream.RegisterClass(CParametryKapaliny::ClassID, 0, IdStreamNew<CParametryKapaliny>,
                                IdStreamLoad<CParametryKapaliny>, IdStreamStore<CParametryKapaliny>);
}

BOOL RegistrujCKapalina(CIdStream& stream, BOOL skip)
{
    if (skip) return TRUE;
    return stream.RegisterClass(CKapalina::ClassID, 0, IdStreamNew<CKapalina>, IdStreamLoad<CKapalina>,
                                IdStreamStore<CKapalina>);
}
