#include "KUTrubky.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "KUVerze.h"
#include "XTypTrubky.h"
#include "commdef.h"
#include "idstream.h"
#include "ptools.h"
#include "str.h"

namespace {

const double Pi = 3.14159265358979323846;

// A number that is neither NaN nor the no-value.
bool JeCislo(double x) { return !isnan(x) && !IsNoValue(x); }

// 4 / (π di²) · V; the no-value for an unusable diameter.
double Rychlost(double di, double V)
{
    if (!JeCislo(di) || di <= 0.0 || !JeCislo(V)) return NoValue;
    return 4.0 / (Pi * di * di) * V;
}

// "%.2f" in the user's numeric conventions, trailing zeros and then a trailing separator
// removed.
void FormatujRozmer(double x, char* vystup, int velikost)
{
    FormatBuffer(vystup, velikost, "%.2f", x);
    int n = (int)strlen(vystup);
    while (n > 0 && vystup[n - 1] == '0') vystup[--n] = '\0';
    while (n > 0 && (vystup[n - 1] == ',' || vystup[n - 1] == '.')) vystup[--n] = '\0';
}

}  // namespace

// ---- CDNTrubky --------------------------------------------------------------------------

CDNTrubky::CDNTrubky()
    : PrumerID(0), Rezerva(0), DN(0), d1(0.0), s(0.0), d2f(0.0), dc(0.0), r1(0.0), r2(0.0), w(0.0), m(0.0),
      RezervaReal1(0.0), RezervaReal2(0.0), PotlaceniVyberu(0), Cena(0.0), Typ(nullptr), PouzitaDelka(0.0)
{
    DatumZmeny[0] = Specifikace[0] = Rozmer[0] = Mena[0] = ObjednaciCislo[0] = '\0';
}

CDNTrubky::CDNTrubky(const CDNTrubky& z) : CRoot()
{
    PrumerID = z.PrumerID;
    Rezerva = z.Rezerva;
    DN = z.DN;
    d1 = z.d1;
    s = z.s;
    d2f = z.d2f;
    dc = z.dc;
    r1 = z.r1;
    r2 = z.r2;
    w = z.w;
    m = z.m;
    RezervaReal1 = z.RezervaReal1;
    RezervaReal2 = z.RezervaReal2;
    PotlaceniVyberu = z.PotlaceniVyberu;
    memcpy(DatumZmeny, z.DatumZmeny, sizeof DatumZmeny);
    memcpy(Specifikace, z.Specifikace, sizeof Specifikace);
    memcpy(Rozmer, z.Rozmer, sizeof Rozmer);
    memcpy(Mena, z.Mena, sizeof Mena);
    Cena = z.Cena;
    memcpy(ObjednaciCislo, z.ObjednaciCislo, sizeof ObjednaciCislo);
    Typ = z.Typ;
    PouzitaDelka = 0.0;
}

void CDNTrubky::NastavZKatalogu(const XPrumer& z)
{
    PrumerID = z.PrumerID;
    Rezerva = z.Rezerva;
    DN = z.DN;
    d1 = SanitizeDouble(z.d1);
    s = SanitizeDouble(z.s);
    // The catalogue gives the fittings' inner diameter in mm; the row keeps it in m, the unit of
    // Dej_di, with which the narrowing and the fittings' velocity compare and compute it.
    d2f = SanitizeDouble(z.d2f);
    if (JeCislo(d2f) && d2f > 0.0) d2f /= 1000.0;
    dc = SanitizeDouble(z.dc);
    r1 = SanitizeDouble(z.r1);
    r2 = SanitizeDouble(z.r2);
    w = SanitizeDouble(z.w);
    m = SanitizeDouble(z.m);
    RezervaReal1 = SanitizeDouble(z.RezervaReal1);
    RezervaReal2 = SanitizeDouble(z.RezervaReal2);
    PotlaceniVyberu = z.PotlaceniVyberu;
    StrCpyN(DatumZmeny, z.DatumZmeny, sizeof DatumZmeny);
    StrCpyN(Specifikace, z.Specifikace, sizeof Specifikace);
    StrCpyN(Rozmer, z.Rozmer, sizeof Rozmer);
    StrCpyN(Mena, z.Mena, sizeof Mena);
    Cena = SanitizeDouble(z.Cena);
    StrCpyN(ObjednaciCislo, z.ObjednaciCislo, sizeof ObjednaciCislo);
    PouzitaDelka = 0.0;
}

int CDNTrubky::JePlatny() const { return DN > 0 && d1 > 0.0 && s > 0.0; }

double CDNTrubky::Dej_di() const { return (d1 - 2.0 * s) / 1000.0; }

bool CDNTrubky::ZuzujiTvarovky() const { return JeCislo(d2f) && d2f > 0.0 && d2f + 1e-10 < Dej_di(); }

double CDNTrubky::Dej_w_V(double V) const
{
    if (!JePlatny()) return NoValue;
    return Rychlost(Dej_di(), V);
}

double CDNTrubky::Dej_w(double M, double rho) const
{
    if (!JePlatny() || !JeCislo(M) || !JeCislo(rho) || rho == 0.0) return NoValue;
    return Rychlost(Dej_di(), M / rho);
}

double CDNTrubky::Dej_wFitinku(double M, double rho) const
{
    if (!JePlatny() || !JeCislo(M) || !JeCislo(rho) || rho == 0.0) return NoValue;
    double di = JeCislo(d2f) && d2f > 0.0 ? d2f : Dej_di();
    return Rychlost(di, M / rho);
}

const char* CDNTrubky::Nastav_DxS()
{
    Rozmer[0] = '\0';
    if (d1 > 0.0 && s > 0.0)
    {
        char d[32], t[32];
        FormatujRozmer(d1, d, sizeof d);
        FormatujRozmer(s, t, sizeof t);
        snprintf(Rozmer, sizeof Rozmer, "%sx%s", d, t);
    }
    return Rozmer;
}

bool CDNTrubky::operator>(const CDNTrubky& j) const { return DN > j.DN || (DN == j.DN && s > j.s); }

bool CDNTrubky::operator==(const CDNTrubky& j) const { return DN == j.DN && s == j.s; }

BOOL CDNTrubky::Load(CIdStream& st, int)
{
    BOOL ok = st.Read(&PrumerID, 4) && st.Read(&Rezerva, 4) && st.Read(&DN, 4) &&
              st.ReadShortString(Specifikace, sizeof Specifikace) && st.ReadShortString(DatumZmeny, sizeof DatumZmeny) &&
              st.ReadShortString(Rozmer, sizeof Rozmer) && st.ReadShortString(Mena, sizeof Mena) &&
              st.ReadShortString(ObjednaciCislo, sizeof ObjednaciCislo) && st.Read(&Cena, 8) && st.Read(&d2f, 8) &&
              st.Read(&dc, 8) && st.Read(&r1, 8) && st.Read(&r2, 8) && st.Read(&w, 8) && st.Read(&m, 8) &&
              st.Read(&RezervaReal1, 8) && st.Read(&RezervaReal2, 8) && st.Read(&d1, 8) && st.Read(&s, 8) &&
              st.Read(&PotlaceniVyberu, 4);
    PouzitaDelka = 0.0;
    if ((!JeCislo(d2f) || d2f <= 0.0) && d1 > 0.0 && s > 0.0) d2f = Dej_di();
    return ok;
}

BOOL CDNTrubky::Store(CIdStream& st) const
{
    return st.Write(&PrumerID, 4) && st.Write(&Rezerva, 4) && st.Write(&DN, 4) && st.WriteShortString(Specifikace) &&
           st.WriteShortString(DatumZmeny) && st.WriteShortString(Rozmer) && st.WriteShortString(Mena) &&
           st.WriteShortString(ObjednaciCislo) && st.Write(&Cena, 8) && st.Write(&d2f, 8) && st.Write(&dc, 8) &&
           st.Write(&r1, 8) && st.Write(&r2, 8) && st.Write(&w, 8) && st.Write(&m, 8) && st.Write(&RezervaReal1, 8) &&
           st.Write(&RezervaReal2, 8) && st.Write(&d1, 8) && st.Write(&s, 8) && st.Write(&PotlaceniVyberu, 4);
}

// ---- CKUTrubky --------------------------------------------------------------------------

CKUTrubky::CKUTrubky() : Pouziti(4, 4), Prumery(10, 5, 1)
{
    TypID = KC = 0;
    Znacka[0] = ZkratkaZnacky[0] = NazevTypu[0] = PopisNaVykres[0] = PoznamkaNaVykres[0] = '\0';
    KCDos[0] = Text1[0] = Text2[0] = '\0';
    DrsnostKat = Drsnost = 1.0;
    Lambda = Alfa = PN = tn = 0.0;
    tMax = tMin = NoValue;
    C = 0.0;
    SDR = S = 1.0;
    Konstrukce1 = Konstrukce2 = KyslikovaBariera = Material = 0;
    MSR = -1;
    RezervaKat = 0;
    Zivotnost = -1;
    FormatKoty = IndexZ = Rezerva1 = Rezerva2 = 0;
    ZadavatMSR = ZadavatZivotnost = ZadavatTmax = ZadavatTmin = ZadavatSDR = ZadavatS = 0;
}

CKUTrubky::CKUTrubky(const CKUTrubky& z) : CRoot(), Pouziti(4, 4), Prumery(10, 5, 1)
{
    KatUdaje = z.KatUdaje;
    TypID = z.TypID;
    KC = z.KC;
    memcpy(Znacka, z.Znacka, sizeof Znacka);
    memcpy(ZkratkaZnacky, z.ZkratkaZnacky, sizeof ZkratkaZnacky);
    memcpy(NazevTypu, z.NazevTypu, sizeof NazevTypu);
    memcpy(PopisNaVykres, z.PopisNaVykres, sizeof PopisNaVykres);
    memcpy(PoznamkaNaVykres, z.PoznamkaNaVykres, sizeof PoznamkaNaVykres);
    memcpy(KCDos, z.KCDos, sizeof KCDos);
    memcpy(Text1, z.Text1, sizeof Text1);
    memcpy(Text2, z.Text2, sizeof Text2);
    Poznamka = z.Poznamka;
    DrsnostKat = z.DrsnostKat;
    Drsnost = z.Drsnost;
    Lambda = z.Lambda;
    Alfa = z.Alfa;
    PN = z.PN;
    tn = z.tn;
    tMax = z.tMax;
    tMin = z.tMin;
    C = z.C;
    SDR = z.SDR;
    S = z.S;
    Konstrukce1 = z.Konstrukce1;
    Konstrukce2 = z.Konstrukce2;
    KyslikovaBariera = z.KyslikovaBariera;
    Material = z.Material;
    MSR = z.MSR;
    RezervaKat = z.RezervaKat;
    Zivotnost = z.Zivotnost;
    FormatKoty = z.FormatKoty;
    IndexZ = z.IndexZ;
    Rezerva1 = z.Rezerva1;
    Rezerva2 = z.Rezerva2;
    ZadavatMSR = z.ZadavatMSR;
    ZadavatZivotnost = z.ZadavatZivotnost;
    ZadavatTmax = z.ZadavatTmax;
    ZadavatTmin = z.ZadavatTmin;
    ZadavatSDR = z.ZadavatSDR;
    ZadavatS = z.ZadavatS;
    for (int i = 0; i < z.Pouziti.Count; i++) Pouziti.Add(z.Pouziti.At(i));
    for (int i = 0; i < z.Prumery.Count; i++)
    {
        const CDNTrubky* radek = z.Prumery.Array.At(i);
        if (!radek) continue;
        CDNTrubky* kopie = new CDNTrubky(*radek);
        kopie->Typ = this;
        if (Prumery.Array.Add(kopie) < 0) delete kopie;
    }
}

CKUTrubky::~CKUTrubky() {}

void CKUTrubky::NastavVlastnika()
{
    for (int i = 0; i < Prumery.Count; i++)
        if (Prumery.Array.At(i)) Prumery.Array.At(i)->Typ = this;
}

void CKUTrubky::NastavZKatalogu(const XTypTrubky& z)
{
    CALL_STACK_MESSAGE("CKUTrubky::NastavZKatalogu()");
    KatUdaje = structKatUdaje();
    KatUdaje.ClassID = ClassID;
    KatUdaje.TypID = z.KC;
    StrCpyN(KatUdaje.Soubor, z.SouborKat, sizeof KatUdaje.Soubor);
    TypID = z.TypID;
    KC = z.KC;
    StrCpyN(Znacka, z.Znacka, sizeof Znacka);
    StrCpyN(ZkratkaZnacky, z.ZkratkaZnacky, sizeof ZkratkaZnacky);
    StrCpyN(NazevTypu, z.NazevTypu, sizeof NazevTypu);
    StrCpyN(KCDos, z.KCDos, sizeof KCDos);
    StrCpyN(Text1, z.DatumZmeny, sizeof Text1);
    StrCpyN(Text2, z.Kod, sizeof Text2);
    Poznamka = z.Poznamka;
    if (PopisNaVykres[0] == '\0') StrCpyN(PopisNaVykres, NazevTypu, sizeof PopisNaVykres);
    DrsnostKat = SanitizeDouble(z.Drsnost);
    Drsnost = DrsnostKat;
    Lambda = SanitizeDouble(z.Lambda);
    Alfa = SanitizeDouble(z.Alfa);
    PN = SanitizeDouble(z.PN);
    tn = SanitizeDouble(z.tn);
    tMax = SanitizeDouble(z.tMax);
    tMin = SanitizeDouble(z.tMin);
    C = SanitizeDouble(z.C);
    SDR = SanitizeDouble(z.SDR);
    S = SanitizeDouble(z.S);
    Konstrukce1 = z.Konstrukce1;
    Konstrukce2 = z.Konstrukce2;
    KyslikovaBariera = z.KyslikovaBariera;
    Material = z.Material;
    MSR = z.MSR;
    RezervaKat = z.Rezerva;
    Zivotnost = z.Zivotnost;
    IndexZ = z.IndexZ;
    ZadavatMSR = z.ZadavatMSR;
    ZadavatZivotnost = z.ZadavatZivotnost;
    ZadavatTmax = z.ZadavatTmax;
    ZadavatTmin = z.ZadavatTmin;
    ZadavatSDR = z.ZadavatSDR;
    ZadavatS = z.ZadavatS;
    Pouziti.DeleteAll();
    for (int i = 0; i < z.Pouziti.Count; i++) Pouziti.Add(z.Pouziti.At(i));
    Prumery.Array.DeleteAll();
    for (int i = 0; i < z.Prumery.Count; i++)
    {
        CDNTrubky* radek = new CDNTrubky;
        radek->NastavZKatalogu(z.Prumery.At(i));
        radek->Typ = this;
        if (Prumery.Add(radek) < 0)
        {
            // A size with the DN and wall thickness of a row already taken: the list said so.
            delete radek;
            Prumery.Array.ResetState();
        }
    }
}

CString CKUTrubky::Dej_Oznaceni() const
{
    CString text;
    text.Format("%3s %d", ZkratkaZnacky, KatUdaje.TypID);
    return text;
}

bool CKUTrubky::operator>(const CKUTrubky& jiny) const
{
    return strcmp(Dej_Oznaceni(), jiny.Dej_Oznaceni()) > 0;
}

CDNTrubky* CKUTrubky::Dej_DN(int dn) const
{
    for (int i = 0; i < Prumery.Count; i++)
    {
        CDNTrubky* radek = Prumery.Array.At(i);
        if (radek && radek->DN == dn) return radek;
    }
    return nullptr;
}

double CKUTrubky::Dej_di(int dn) const
{
    const CDNTrubky* radek = Dej_DN(dn);
    return radek ? radek->Dej_di() : NoValue;
}

int CKUTrubky::JePouzita() const
{
    for (int i = 0; i < Prumery.Count; i++)
    {
        const CDNTrubky* radek = Prumery.Array.At(i);
        if (radek && radek->PouzitaDelka > 0.0) return 1;
    }
    return 0;
}

CDNTrubky* CKUTrubky::Navrhni(double dmin, double M, double rho, Podminka podminka, const void* data, int& dn,
                              double& w, double& R) const
{
    dn = -1;
    w = NoValue;
    R = NoValue;
    if (Prumery.Count == 0 || !JeCislo(rho) || rho <= 0.0 || !JeCislo(M)) return nullptr;
    const double V = M / rho;
    CDNTrubky* posledni = nullptr;
    double wPosledni = NoValue, RPosledni = NoValue;
    for (int i = 0; i < Prumery.Count; i++)
    {
        CDNTrubky* radek = Prumery.Array.At(i);
        if (!radek) continue;
        if (radek->PotlaceniVyberu) continue;
        double di = Dej_di(radek->DN);
        if (JeCislo(dmin) && JeCislo(di) && dmin > di) continue;
        double wr = NoValue, Rr = NoValue;
        bool vyhovuje = podminka(*radek, V, M, rho, data, wr, Rr);
        posledni = radek;
        wPosledni = wr;
        RPosledni = Rr;
        if (vyhovuje)
        {
            dn = radek->DN;
            w = wr;
            R = Rr;
            return radek;
        }
    }
    // Nothing passed: the last row of the list, with its own values.
    CDNTrubky* konec = Prumery.Array.At(Prumery.Count - 1);
    if (!konec) return nullptr;
    if (konec != posledni)
    {
        podminka(*konec, V, M, rho, data, wPosledni, RPosledni);
    }
    dn = konec->DN;
    w = wPosledni;
    R = RPosledni;
    return konec;
}

namespace {

struct MezW
{
    double wmax;
};
struct MezWDN
{
    int DN1, DN2;
    double w1, w2;
};
struct MezR
{
    double Rmax, ni, k;
};

bool PodminkaW(const CDNTrubky& radek, double V, double, double, const void* data, double& w, double&)
{
    w = radek.Dej_w_V(V);
    return JeCislo(w) && !(w > static_cast<const MezW*>(data)->wmax);
}

bool PodminkaWDN(const CDNTrubky& radek, double V, double, double, const void* data, double& w, double&)
{
    const MezWDN& mez = *static_cast<const MezWDN*>(data);
    w = radek.Dej_w_V(V);
    // Equal limits of DN give no slope: the first velocity then holds for every size.
    double wDov = mez.DN2 == mez.DN1 ? mez.w1
                                     : mez.w1 + (radek.DN - mez.DN1) * (mez.w2 - mez.w1) / (double)(mez.DN2 - mez.DN1);
    return JeCislo(w) && !(w > wDov);
}

bool PodminkaR(const CDNTrubky& radek, double V, double M, double rho, const void* data, double& w, double& R)
{
    const MezR& mez = *static_cast<const MezR*>(data);
    w = radek.Dej_w_V(V);
    R = NoValue;
    if (!JeCislo(w)) return false;
    R = Dej_R(rho, mez.ni, mez.k, radek.Dej_di(), w, M);
    return JeCislo(R) && !(R > mez.Rmax);
}

}  // namespace

CDNTrubky* CKUTrubky::NavrhniDN_w(double dmin, double wmax, double M, double rho, int& dn, double& w) const
{
    CALL_STACK_MESSAGE("CKUTrubky::NavrhniDN_w(%g, %g, %g, %g)", dmin, wmax, M, rho);
    MezW mez = {wmax};
    double R;
    return Navrhni(dmin, M, rho, PodminkaW, &mez, dn, w, R);
}

CDNTrubky* CKUTrubky::NavrhniDN_wDN(double dmin, int DN1, int DN2, double w1, double w2, double M, double rho,
                                    int& dn, double& w) const
{
    CALL_STACK_MESSAGE("CKUTrubky::NavrhniDN_wDN(%g, %d, %d, %g, %g, %g, %g)", dmin, DN1, DN2, w1, w2, M, rho);
    MezWDN mez = {DN1, DN2, w1, w2};
    double R;
    return Navrhni(dmin, M, rho, PodminkaWDN, &mez, dn, w, R);
}

CDNTrubky* CKUTrubky::NavrhniDN_R(double dmin, double Rmax, double M, double rho, double ni, int& dn, double& w,
                                  double& R) const
{
    CALL_STACK_MESSAGE("CKUTrubky::NavrhniDN_R(%g, %g, %g, %g, %g)", dmin, Rmax, M, rho, ni);
    MezR mez = {Rmax, ni, Drsnost};
    return Navrhni(dmin, M, rho, PodminkaR, &mez, dn, w, R);
}

BOOL CKUTrubky::Load(CIdStream& st, int verze)
{
    BOOL ok = KatUdaje.Load(st) && st.Read(&TypID, 4) && st.Read(&KC, 4) &&
              st.ReadShortString(Znacka, sizeof Znacka) && st.ReadShortString(ZkratkaZnacky, sizeof ZkratkaZnacky) &&
              st.ReadShortString(NazevTypu, sizeof NazevTypu);
    if (ok && verze >= 2) ok = st.ReadShortString(PopisNaVykres, sizeof PopisNaVykres);
    if (ok && verze >= 3) ok = st.ReadShortString(PoznamkaNaVykres, sizeof PoznamkaNaVykres);
    ok = ok && st.ReadShortString(KCDos, sizeof KCDos) && st.ReadShortString(Text1, sizeof Text1) &&
         st.ReadShortString(Text2, sizeof Text2) && st.ReadString(Poznamka) && st.Read(&DrsnostKat, 8);
    if (ok && verze >= 1) ok = st.Read(&Drsnost, 8);
    ok = ok && st.Read(&Lambda, 8) && st.Read(&Alfa, 8) && st.Read(&PN, 8) && st.Read(&tn, 8) &&
         st.Read(&tMax, 8) && st.Read(&tMin, 8) && st.Read(&C, 8) && st.Read(&SDR, 8) && st.Read(&S, 8) &&
         st.Read(&Rezerva1, 4) && st.Read(&Rezerva2, 4) && st.Read(&Konstrukce1, 4) && st.Read(&Konstrukce2, 4) &&
         st.Read(&KyslikovaBariera, 4) && st.Read(&Material, 4) && st.Read(&MSR, 4) && st.Read(&Zivotnost, 4) &&
         st.Read(&ZadavatMSR, 4) && st.Read(&ZadavatZivotnost, 4) && st.Read(&ZadavatTmax, 4) &&
         st.Read(&ZadavatTmin, 4) && st.Read(&ZadavatSDR, 4) && st.Read(&ZadavatS, 4);
    if (ok && verze >= 4) ok = st.Read(&FormatKoty, 4);
    if (ok && verze >= 5) ok = st.Read(&IndexZ, 4);
    int pocet = 0;
    ok = ok && st.Read(&pocet, 4);
    Pouziti.DeleteAll();
    // A count that cannot be right stops the reading instead of driving the loop.
    if (ok && (pocet < 0 || pocet > 10000))
    {
        st.SetStatus(idsRead, 0);
        ok = FALSE;
    }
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
    if (verze <= 1) StrCpyN(PopisNaVykres, NazevTypu, sizeof PopisNaVykres);
    NastavVlastnika();
    return ok;
}

BOOL CKUTrubky::Store(CIdStream& st) const
{
    BOOL ok = KatUdaje.Store(st) && st.Write(&TypID, 4) && st.Write(&KC, 4) && st.WriteShortString(Znacka) &&
              st.WriteShortString(ZkratkaZnacky) && st.WriteShortString(NazevTypu) &&
              st.WriteShortString(PopisNaVykres) && st.WriteShortString(PoznamkaNaVykres) &&
              st.WriteShortString(KCDos) && st.WriteShortString(Text1) && st.WriteShortString(Text2) &&
              st.WriteString(Poznamka) && st.Write(&DrsnostKat, 8) && st.Write(&Drsnost, 8) && st.Write(&Lambda, 8) &&
              st.Write(&Alfa, 8) && st.Write(&PN, 8) && st.Write(&tn, 8) && st.Write(&tMax, 8) &&
              st.Write(&tMin, 8) && st.Write(&C, 8) && st.Write(&SDR, 8) && st.Write(&S, 8) &&
              st.Write(&Rezerva1, 4) && st.Write(&Rezerva2, 4) && st.Write(&Konstrukce1, 4) &&
              st.Write(&Konstrukce2, 4) && st.Write(&KyslikovaBariera, 4) && st.Write(&Material, 4) &&
              st.Write(&MSR, 4) && st.Write(&Zivotnost, 4) && st.Write(&ZadavatMSR, 4) &&
              st.Write(&ZadavatZivotnost, 4) && st.Write(&ZadavatTmax, 4) && st.Write(&ZadavatTmin, 4) &&
              st.Write(&ZadavatSDR, 4) && st.Write(&ZadavatS, 4) && st.Write(&FormatKoty, 4) && st.Write(&IndexZ, 4);
    int pocet = Pouziti.Count;
    ok = ok && st.Write(&pocet, 4);
    for (int i = 0; ok && i < pocet; i++) ok = st.Write(&Pouziti.At(i), 4);
    return ok && st.Put(Prumery);
}

BOOL RegistrujTridyKUTrubky(CIdStream& stream, BOOL skip)
{
    return KURegistruj<CKUTrubky>(stream, skip) && KURegistruj<CDNTrubky>(stream, skip);
}
