#include "KUTrubky.h"

#include <float.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "XTypTrubky.h"
#include "KUVerze.h"
#include "commdef.h"
#include "idstream.h"
#include "ptools.h"
#include "str.h"

namespace {

const double Pi = 3.14159265358979323846;

char TextOznaceni[64];

bool MaHodnotu(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

// A dimension with two decimals, the trailing zeros and a bare decimal point dropped.
void FormatujRozmer(double x, char* text, size_t velikost)
{
    snprintf(text, velikost, "%.2f", x);
    char* tecka = strchr(text, '.');
    if (!tecka) return;
    char* konec = text + strlen(text) - 1;
    while (konec > tecka && *konec == '0') *konec-- = 0;
    if (konec == tecka) *konec = 0;
}

// Zero or a normal number (not a denormal, an infinity or a NaN), by the bits alone.
bool JeNormalniCislo(const double& x)
{
    unsigned long long bity = 0;
    memcpy(&bity, &x, sizeof bity);
    const unsigned exponent = (unsigned)((bity >> 52) & 0x7FF);
    const unsigned long long mantisa = bity & 0xFFFFFFFFFFFFFULL;
    if (exponent == 0x7FF) return false;
    return exponent != 0 || mantisa == 0;
}

}  // namespace

const char* FormatujOznaceni(const char* zkratka, int cislo)
{
    snprintf(TextOznaceni, sizeof TextOznaceni, "%3s %d", zkratka ? zkratka : "", cislo);
    return TextOznaceni;
}

// ---- CDNTrubky ----------------------------------------------------------------------------

CDNTrubky::CDNTrubky()
    : Cislo1(0), Cislo2(0), DN(0), D(0.0), s(0.0), d2(0.0), PotlaceniVyberu(0), Cena(NoValue), Typ(nullptr),
      Delka(0.0)
{
    for (double& h : Hodnoty) h = 0.0;
    Text15[0] = Text21[0] = Rozmer[0] = Mena[0] = ObjednaciCislo[0] = 0;
}

CDNTrubky::CDNTrubky(const CDNTrubky& zdroj) : CDNTrubky()
{
    *this = zdroj;
}

CDNTrubky& CDNTrubky::operator=(const CDNTrubky& z)
{
    if (this == &z) return *this;
    Cislo1 = z.Cislo1;
    Cislo2 = z.Cislo2;
    DN = z.DN;
    D = z.D;
    s = z.s;
    d2 = z.d2;
    memcpy(Hodnoty, z.Hodnoty, sizeof Hodnoty);
    PotlaceniVyberu = z.PotlaceniVyberu;
    memcpy(Text15, z.Text15, sizeof Text15);
    memcpy(Text21, z.Text21, sizeof Text21);
    memcpy(Rozmer, z.Rozmer, sizeof Rozmer);
    memcpy(Mena, z.Mena, sizeof Mena);
    Cena = z.Cena;
    memcpy(ObjednaciCislo, z.ObjednaciCislo, sizeof ObjednaciCislo);
    return *this;  // the owner and the used length stay the copy's own
}

void CDNTrubky::NastavZKatalogu(const XPrumer& z)
{
    Cislo1 = z.PrumerID;
    Cislo2 = z.Rezerva;
    DN = z.DN;
    D = SanitizeDouble(z.d1);
    s = SanitizeDouble(z.s);
    const double hodnoty[7] = {z.d2f, z.dc, z.r1, z.r2, z.w, z.m, z.RezervaReal1};
    for (int i = 0; i < 7; i++) Hodnoty[i] = SanitizeDouble(hodnoty[i]);
    PotlaceniVyberu = z.PotlaceniVyberu;
    StrCpyN(Text15, z.DatumZmeny, sizeof Text15);
    StrCpyN(Text21, z.Specifikace, sizeof Text21);
    StrCpyN(Mena, z.Mena, sizeof Mena);
    Cena = SanitizeDouble(z.Cena);
    StrCpyN(ObjednaciCislo, z.ObjednaciCislo, sizeof ObjednaciCislo);
    d2 = JePlatny() ? (D - 2.0 * s) / 1000.0 : NoValue;
    Nastav_DxS();
    Delka = 0.0;
}

bool CDNTrubky::JePlatny() const
{
    return DN > 0 && MaHodnotu(D) && D > 0.0 && MaHodnotu(s) && s > 0.0;
}

void CDNTrubky::Nastav_DxS()
{
    Rozmer[0] = 0;
    if (!MaHodnotu(D) || !MaHodnotu(s) || !(D > 0.0) || !(s > 0.0) || D > 1e6 || s > 1e6) return;
    char d[32], t[32];
    FormatujRozmer(D, d, sizeof d);
    FormatujRozmer(s, t, sizeof t);
    snprintf(Rozmer, sizeof Rozmer, "%sx%s", d, t);
}

double CDNTrubky::Dej_w(double V) const
{
    if (!JePlatny() || !MaHodnotu(V)) return 0.0;
    const double d = (D - 2.0 * s) / 1000.0;
    if (!(d > 0.0)) return 0.0;
    return 4.0 / (Pi * d * d) * V;
}

double CDNTrubky::Dej_w(double M, double rho) const
{
    if (!MaHodnotu(M) || !MaHodnotu(rho) || !(M > 0.0) || !(rho > 0.0)) return 0.0;
    return Dej_w(M / rho);
}

BOOL CDNTrubky::Load(CIdStream& st, int)
{
    BOOL ok = st.Read(&Cislo1, 4) && st.Read(&Cislo2, 4) && st.Read(&DN, 4) &&
              st.ReadShortString(Text21, sizeof Text21) && st.ReadShortString(Text15, sizeof Text15) &&
              st.ReadShortString(Rozmer, sizeof Rozmer) && st.ReadShortString(Mena, sizeof Mena) &&
              st.ReadShortString(ObjednaciCislo, sizeof ObjednaciCislo) && st.Read(&Cena, 8) &&
              st.Read(static_cast<void*>(&d2), 8);
    for (int i = 0; ok && i < 7; i++) ok = st.Read(&Hodnoty[i], 8);
    ok = ok && st.Read(&D, 8) && st.Read(&s, 8) && st.Read(&PotlaceniVyberu, 4);
    // The inner diameter is taken as stored; what cannot be a diameter is made again from
    // the outer diameter and the wall. Its class is told from the bits, so that a denormal
    // or a NaN never reaches the floating-point unit.
    if (!JeNormalniCislo(d2)) d2 = NoValue;
    if ((IsNoValue(d2) || !(d2 > 0.0)) && MaHodnotu(D) && MaHodnotu(s) && D > 0.0 && s > 0.0)
        d2 = (D - 2.0 * s) / 1000.0;
    Delka = 0.0;
    return ok;
}

BOOL CDNTrubky::Store(CIdStream& st) const
{
    BOOL ok = st.Write(&Cislo1, 4) && st.Write(&Cislo2, 4) && st.Write(&DN, 4) && st.WriteShortString(Text21) &&
              st.WriteShortString(Text15) && st.WriteShortString(Rozmer) && st.WriteShortString(Mena) &&
              st.WriteShortString(ObjednaciCislo) && st.Write(&Cena, 8) && st.Write(&d2, 8);
    for (int i = 0; ok && i < 7; i++) ok = st.Write(&Hodnoty[i], 8);
    return ok && st.Write(&D, 8) && st.Write(&s, 8) && st.Write(&PotlaceniVyberu, 4);
}

// ---- CKUTrubky ----------------------------------------------------------------------------

CKUTrubky::CKUTrubky()
    : Cislo1(0), Cislo2(0), DrsnostKat(1.0), Drsnost(1.0), Lambda(0.0), Alfa(0.0), PN(0.0), tn(0.0), tMax(NoValue),
      tMin(NoValue), C(0.0), Hodnota1(1.0), Hodnota2(1.0), Pracovni(0), Cislo29(-1), Pouziti(4, 4), Prumery(1, 1, 1)
{
    KatUdaje.ClassID = ClassID;
    Znacka[0] = ZkratkaZnacky[0] = OznaceniTypu[0] = Text10[0] = Text15[0] = Text4[0] = PopisNaVykres[0] = 0;
    for (int& c : Cisla23) c = 0;
    Cisla23[4] = -1;
    for (int& c : Cisla30) c = 0;
}

CKUTrubky::CKUTrubky(const CKUTrubky& zdroj) : CKUTrubky()
{
    *this = zdroj;
}

CKUTrubky& CKUTrubky::operator=(const CKUTrubky& z)
{
    if (this == &z) return *this;
    KatUdaje = z.KatUdaje;
    Cislo1 = z.Cislo1;
    Cislo2 = z.Cislo2;
    memcpy(Znacka, z.Znacka, sizeof Znacka);
    memcpy(ZkratkaZnacky, z.ZkratkaZnacky, sizeof ZkratkaZnacky);
    memcpy(OznaceniTypu, z.OznaceniTypu, sizeof OznaceniTypu);
    memcpy(Text10, z.Text10, sizeof Text10);
    memcpy(Text15, z.Text15, sizeof Text15);
    memcpy(Text4, z.Text4, sizeof Text4);
    memcpy(PopisNaVykres, z.PopisNaVykres, sizeof PopisNaVykres);
    Text = z.Text;
    DrsnostKat = z.DrsnostKat;
    Drsnost = z.Drsnost;
    Lambda = z.Lambda;
    Alfa = z.Alfa;
    PN = z.PN;
    tn = z.tn;
    tMax = z.tMax;
    tMin = z.tMin;
    C = z.C;
    Hodnota1 = z.Hodnota1;
    Hodnota2 = z.Hodnota2;
    memcpy(Cisla23, z.Cisla23, sizeof Cisla23);
    Pracovni = 0;
    Cislo29 = z.Cislo29;
    memcpy(Cisla30, z.Cisla30, sizeof Cisla30);
    Pouziti.DeleteAll();
    for (int i = 0; i < z.Pouziti.Count; i++) Pouziti.Add(z.Pouziti.At(i));
    Prumery.Array.DeleteAll();
    for (int i = 0; i < z.Prumery.Array.Count; i++)
    {
        CDNTrubky* kopie = new CDNTrubky(*z.Prumery.Array.At(i));
        kopie->Typ = this;
        if (Prumery.Add(kopie) < 0)
        {
            delete kopie;
            Prumery.Array.ResetState();
        }
    }
    return *this;
}

int CKUTrubky::operator>(const CKUTrubky& jiny) const
{
    // Both designations come from the one shared buffer: keep the first.
    CString tato = Dej_Oznaceni();
    CString druha = jiny.Dej_Oznaceni();
    return strcmp((const char*)tato, (const char*)druha) > 0 ? 1 : 0;
}

const char* CKUTrubky::Dej_Oznaceni() const
{
    return FormatujOznaceni(ZkratkaZnacky, KatUdaje.TypID);
}

int CKUTrubky::JePouzit() const
{
    for (int i = 0; i < Prumery.Array.Count; i++)
        if (Prumery.Array.At(i)->Delka > 0.0) return 1;
    return 0;
}

void CKUTrubky::NastavZKatalogu(const XTypTrubky& z)
{
    CALL_STACK_MESSAGE("CKUTrubky::NastavZKatalogu()");
    KatUdaje = structKatUdaje();
    KatUdaje.ClassID = ClassID;
    StrCpyN(KatUdaje.Soubor, z.SouborKat, sizeof KatUdaje.Soubor);
    KatUdaje.TypID = z.KC;
    Cislo1 = z.TypID;
    Cislo2 = z.Rezerva;
    StrCpyN(Znacka, z.Znacka, sizeof Znacka);
    StrCpyN(ZkratkaZnacky, z.ZkratkaZnacky, sizeof ZkratkaZnacky);
    StrCpyN(OznaceniTypu, z.NazevTypu, sizeof OznaceniTypu);
    StrCpyN(Text10, z.KCDos, sizeof Text10);
    StrCpyN(Text15, z.DatumZmeny, sizeof Text15);
    StrCpyN(Text4, z.Kod, sizeof Text4);
    StrCpyN(PopisNaVykres, OznaceniTypu, sizeof PopisNaVykres);
    Text = z.Poznamka;
    DrsnostKat = SanitizeDouble(z.Drsnost);
    Drsnost = DrsnostKat;
    Lambda = SanitizeDouble(z.Lambda);
    Alfa = SanitizeDouble(z.Alfa);
    PN = SanitizeDouble(z.PN);
    tn = SanitizeDouble(z.tn);
    tMax = SanitizeDouble(z.tMax);
    tMin = SanitizeDouble(z.tMin);
    C = SanitizeDouble(z.C);
    Hodnota1 = SanitizeDouble(z.SDR);
    Hodnota2 = SanitizeDouble(z.S);
    const int cisla23[5] = {z.Konstrukce1, z.Konstrukce2, z.KyslikovaBariera, z.Material, z.MSR};
    memcpy(Cisla23, cisla23, sizeof Cisla23);
    Cislo29 = z.Zivotnost;
    const int cisla30[8] = {z.IndexZ, z.ZadavatMSR, z.ZadavatZivotnost, z.ZadavatTmax,
                            z.ZadavatTmin, z.ZadavatSDR, z.ZadavatS, 0};
    memcpy(Cisla30, cisla30, sizeof Cisla30);
    Pracovni = 0;
    Pouziti.DeleteAll();
    for (int i = 0; i < z.Pouziti.Count; i++) Pouziti.Add(z.Pouziti.At(i));
    Prumery.Array.DeleteAll();
    for (int i = 0; i < z.Prumery.Count; i++)
    {
        CDNTrubky* dn = new CDNTrubky;
        dn->NastavZKatalogu(z.Prumery.At(i));
        dn->Typ = this;
        if (Prumery.Add(dn) < 0)
        {
            delete dn;
            Prumery.Array.ResetState();
        }
    }
}

CDNTrubky* CKUTrubky::Dej_DN(int DN) const
{
    for (int i = 0; i < Prumery.Array.Count; i++)
        if (Prumery.Array.At(i) && Prumery.Array.At(i)->DN == DN) return Prumery.Array.At(i);
    return nullptr;
}

CDNTrubky* CKUTrubky::Dej_DNOd(int DN) const
{
    for (int i = 0; i < Prumery.Array.Count; i++)
        if (Prumery.Array.At(i) && Prumery.Array.At(i)->DN >= DN) return Prumery.Array.At(i);
    return nullptr;
}

double CKUTrubky::Dej_di(int DN) const
{
    const CDNTrubky* dn = Dej_DN(DN);
    if (!dn || !MaHodnotu(dn->D) || !MaHodnotu(dn->s)) return NoValue;
    return (dn->D - 2.0 * dn->s) / 1000.0;
}

bool CKUTrubky::Vhodny(const CDNTrubky* dn, double dMin) const
{
    if (!dn || dn->PotlaceniVyberu) return false;
    const double di = Dej_di(dn->DN);
    if (IsNoValue(di)) return false;
    return !(MaHodnotu(dMin) && di < dMin);
}

double CKUTrubky::LimitW(int DN, int DN1, int DN2, double w1, double w2)
{
    // Equal points give no slope: the first limit holds for every DN.
    if (DN1 == DN2) return w1;
    return w1 + (double)(DN - DN1) * (w2 - w1) / (double)(DN2 - DN1);
}

CDNTrubky* CKUTrubky::NavrhniDN_w(double dMin, double wMax, double M, double rho, double& w, int& DN) const
{
    CALL_STACK_MESSAGE("CKUTrubky::NavrhniDN_w(%g, %g, %g, %g)", dMin, wMax, M, rho);
    if (!MaHodnotu(rho) || !(rho > 0.0))
    {
        DN = -1;
        return nullptr;
    }
    for (int i = 0; i < Prumery.Array.Count; i++)
    {
        CDNTrubky* dn = Prumery.Array.At(i);
        if (!Vhodny(dn, dMin)) continue;
        w = dn->Dej_w(M, rho);
        if (wMax >= w)
        {
            DN = dn->DN;
            return dn;
        }
    }
    if (Prumery.Array.Count == 0) return nullptr;
    CDNTrubky* posledni = Prumery.Array.At(Prumery.Array.Count - 1);
    DN = posledni->DN;
    return posledni;
}

CDNTrubky* CKUTrubky::NavrhniDN_wDN(double dMin, int DN1, int DN2, double w1, double w2, double M, double rho,
                                    double& w, int& DN) const
{
    CALL_STACK_MESSAGE("CKUTrubky::NavrhniDN_wDN(%g, %d, %d, %g, %g, %g, %g)", dMin, DN1, DN2, w1, w2, M, rho);
    if (!MaHodnotu(rho) || !(rho > 0.0))
    {
        DN = -1;
        return nullptr;
    }
    for (int i = 0; i < Prumery.Array.Count; i++)
    {
        CDNTrubky* dn = Prumery.Array.At(i);
        if (!Vhodny(dn, dMin)) continue;
        w = dn->Dej_w(M, rho);
        if (LimitW(dn->DN, DN1, DN2, w1, w2) >= w)
        {
            DN = dn->DN;
            return dn;
        }
    }
    if (Prumery.Array.Count == 0) return nullptr;
    CDNTrubky* posledni = Prumery.Array.At(Prumery.Array.Count - 1);
    DN = posledni->DN;
    return posledni;
}

CDNTrubky* CKUTrubky::NavrhniDN_R(double dMin, double RMax, double M, double rho, double ni, double& w, double& R,
                                  int& DN) const
{
    CALL_STACK_MESSAGE("CKUTrubky::NavrhniDN_R(%g, %g, %g, %g, %g)", dMin, RMax, M, rho, ni);
    if (!MaHodnotu(rho) || !(rho > 0.0))
    {
        DN = -1;
        return nullptr;
    }
    for (int i = 0; i < Prumery.Array.Count; i++)
    {
        CDNTrubky* dn = Prumery.Array.At(i);
        if (!Vhodny(dn, dMin)) continue;
        w = dn->Dej_w(M, rho);
        R = Dej_R(rho, ni, Drsnost, (dn->D - 2.0 * dn->s) / 1000.0, w, M);
        if (!IsNoValue(R) && RMax >= R)
        {
            DN = dn->DN;
            return dn;
        }
    }
    if (Prumery.Array.Count == 0) return nullptr;
    CDNTrubky* posledni = Prumery.Array.At(Prumery.Array.Count - 1);
    DN = posledni->DN;
    return posledni;
}

BOOL CKUTrubky::Load(CIdStream& st, int verze)
{
    *this = CKUTrubky();
    BOOL ok = KatUdaje.Load(st) && st.Read(&Cislo1, 4) && st.Read(&Cislo2, 4) &&
              st.ReadShortString(Znacka, sizeof Znacka) && st.ReadShortString(ZkratkaZnacky, sizeof ZkratkaZnacky) &&
              st.ReadShortString(OznaceniTypu, sizeof OznaceniTypu);
    if (ok && verze >= 2) ok = st.ReadShortString(PopisNaVykres, sizeof PopisNaVykres);
    ok = ok && st.ReadShortString(Text10, sizeof Text10) && st.ReadShortString(Text15, sizeof Text15) &&
         st.ReadShortString(Text4, sizeof Text4) && st.ReadString(Text) && st.Read(&DrsnostKat, 8);
    if (ok && verze >= 1) ok = st.Read(&Drsnost, 8);
    ok = ok && st.Read(&Lambda, 8) && st.Read(&Alfa, 8) && st.Read(&PN, 8) && st.Read(&tn, 8) && st.Read(&tMax, 8) &&
         st.Read(&tMin, 8) && st.Read(&C, 8) && st.Read(&Hodnota1, 8) && st.Read(&Hodnota2, 8) &&
         st.Read(&Cisla30[0], 4) && st.Read(&Cisla30[1], 4);
    for (int i = 0; ok && i < 5; i++) ok = st.Read(&Cisla23[i], 4);
    ok = ok && st.Read(&Cislo29, 4);
    for (int i = 2; ok && i < 8; i++) ok = st.Read(&Cisla30[i], 4);
    int pocet = 0;
    ok = ok && st.Read(&pocet, 4);
    for (int i = 0; ok && i < pocet; i++)
    {
        int kod = 0;
        ok = st.Read(&kod, 4);
        if (ok) Pouziti.Add(kod);
    }
    if (ok)
    {
        Prumery.Array.DeleteAll();
        ok = st.Get(Prumery);
    }
    if (verze < 2) StrCpyN(PopisNaVykres, OznaceniTypu, sizeof PopisNaVykres);
    for (int i = 0; i < Prumery.Array.Count; i++)
        if (Prumery.Array.At(i)) Prumery.Array.At(i)->Typ = this;
    return ok;
}

BOOL CKUTrubky::Store(CIdStream& st) const
{
    BOOL ok = KatUdaje.Store(st) && st.Write(&Cislo1, 4) && st.Write(&Cislo2, 4) && st.WriteShortString(Znacka) &&
              st.WriteShortString(ZkratkaZnacky) && st.WriteShortString(OznaceniTypu) &&
              st.WriteShortString(PopisNaVykres) && st.WriteShortString(Text10) && st.WriteShortString(Text15) &&
              st.WriteShortString(Text4) && st.WriteString(Text) && st.Write(&DrsnostKat, 8) &&
              st.Write(&Drsnost, 8) && st.Write(&Lambda, 8) && st.Write(&Alfa, 8) && st.Write(&PN, 8) &&
              st.Write(&tn, 8) && st.Write(&tMax, 8) && st.Write(&tMin, 8) && st.Write(&C, 8) &&
              st.Write(&Hodnota1, 8) && st.Write(&Hodnota2, 8) && st.Write(&Cisla30[0], 4) &&
              st.Write(&Cisla30[1], 4);
    for (int i = 0; ok && i < 5; i++) ok = st.Write(&Cisla23[i], 4);
    ok = ok && st.Write(&Cislo29, 4);
    for (int i = 2; ok && i < 8; i++) ok = st.Write(&Cisla30[i], 4);
    const int pocet = Pouziti.Count;
    ok = ok && st.Write(&pocet, 4);
    for (int i = 0; ok && i < pocet; i++) ok = st.Write(&Pouziti.At(i), 4);
    return ok && st.Put(Prumery);
}
