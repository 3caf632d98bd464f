#include "Smycka.h"

#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "DataTalvek.h"
#include "Globals.h"
#include "KUPdl.h"
#include "KUTrubky.h"
#include "KUVerze.h"
#include "KUZak.h"
#include "Plocha.h"
#include "Uloha.h"
#include "Vetev.h"
#include "commdef.h"
#include "idstream.h"
#include "ptools.h"
#include "str.h"

namespace {

const double PI = 3.14159265358979323846;

bool MaHodnotu(double x)
{
    return x == x && !IsNoValue(x);
}

// The larger of the heating length and the total length of a connection.
double Vetsi(double topna, double celkova)
{
    return topna > celkova ? topna : celkova;
}

// Room comparison: -1, 0, 1; an area without room comes first.
int PorovnejMistnosti(CMistnost* a, CMistnost* b)
{
    if (!a || !b) return (int)(a != nullptr) - (int)(b != nullptr);
    if (*a == *b) return 0;
    return *a > *b ? 1 : -1;
}

int Porovnej(int a, int b)
{
    return a == b ? 0 : (a > b ? 1 : -1);
}

CMistnost* MistnostPlochy(const CPlocha* p)
{
    return p ? p->Mistnost : nullptr;
}

} // namespace

// ---- Loop ------------------------------------------------------------------------------------

CSmycka::CSmycka()
{
    Inicializuj();
}

CSmycka::CSmycka(const CSmycka& z) : CRoot()
{
    Inicializuj();
    ID = z.ID;
    cisloA = z.cisloA;
    cisloB = z.cisloB;
    flags = z.flags;
    cislo = z.cislo;
    popis = z.popis;
    As = z.As;
    sigma = z.sigma;
    APZ = z.APZ;
    AOZ = z.AOZ;
    QSp = z.QSp;
    roztecPZ = z.roztecPZ;
    roztecOZ = z.roztecOZ;
    Lpz = z.Lpz;
    Loz = z.Loz;
    QAs = z.QAs;
    hodnota2 = z.hodnota2;
    zeta = z.zeta;
    fixSpad = z.fixSpad;
    Lpu = z.Lpu;
    Lzu = z.Lzu;
    Lcp = z.Lcp;
    Lcz = z.Lcz;
    M = z.M;
    dpS = z.dpS;
    hodnota4 = z.hodnota4;
    hodnota5 = z.hodnota5;
    tw1 = z.tw1;
    hodnota11 = z.hodnota11;
    hodnota12 = z.hodnota12;
    qpz = z.qpz;
    hodnota7 = z.hodnota7;
    memcpy(kod, z.kod, sizeof kod);
    kod[sizeof kod - 1] = 0;
    hodnota8 = z.hodnota8;
    hodnota9 = z.hodnota9;
    tw1_C = z.tw1_C;
    QSp_C = z.QSp_C;
    dt_C = z.dt_C;
    cisloVetve = z.cisloVetve;
    pismenoVetve = z.pismenoVetve;
    cisloUseku = z.cisloUseku;
    plocha = z.plocha;
}

void CSmycka::Inicializuj()
{
    ID = cisloA = cisloB = 0;
    flags = 0;
    cislo = 0;
    popis.Empty();
    As = sigma = APZ = AOZ = QSp = 0;
    roztecPZ = roztecOZ = 0;
    Lpz = Loz = QAs = hodnota2 = QAs_C = zeta = 0;
    fixSpad = 0;
    Lpu = Lzu = Lcp = Lcz = M = dpS = hodnota4 = hodnota5 = tw1 = hodnota11 = hodnota12 = qpz = hodnota7 = 0;
    kod[0] = kod[1] = kod[2] = 0;
    hodnota8 = hodnota9 = tw1_C = QSp_C = dt_C = dpUsek = dps = hodnota10 = 0;
    cisloVetve = 0;
    pismenoVetve = 0;
    cisloUseku = 0;
    tpz = pracovni1 = pracovni2 = 0;
    plocha = nullptr;
    m_text[0] = 0;
}

const char* CSmycka::Dej_Oznaceni()
{
    m_text[0] = 0;
    CMistnost* r = MistnostPlochy(plocha);
    if (!r) return m_text;
    // The room's fields are copied bounded: a damaged number must not run past its buffer,
    // and the code is cut where the label's buffer ends.
    char cisloMistnosti[sizeof r->Cislo];
    StrCpyN(cisloMistnosti, r->Cislo, sizeof cisloMistnosti);
    const char* kodPlochy = plocha->kod;
    if (SestavaNeboOznaceniSpotrebice && Uloha->UzivatelskeCisloMistnosti)
    {
        char ucm[sizeof r->UzivatelskeCislo];
        StrCpyN(ucm, r->UzivatelskeCislo, sizeof ucm);
        snprintf(m_text, sizeof m_text, "%s-%02ds/%s", ucm, cislo, kodPlochy);
    }
    else if ((signed char)r->Index <= 0)
        snprintf(m_text, sizeof m_text, "%s-%02ds/%s", cisloMistnosti, cislo, kodPlochy);
    else
        snprintf(m_text, sizeof m_text, "%s%c-%02ds/%s", cisloMistnosti, r->Index, cislo, kodPlochy);
    CharLowerBuffA(m_text, (DWORD)strlen(m_text));
    return m_text;
}

double CSmycka::Dej_Delku(int druh) const
{
    const double privod = Vetsi(Lpu, Lcp);
    const double zpatecka = Vetsi(Lzu, Lcz);
    switch (druh)
    {
    case 1: return Lpz + Loz;
    case 2: return Lpz + Loz + privod + zpatecka;
    case 3: return privod + zpatecka;
    case 4: return privod;
    case 5: return zpatecka;
    default: return 0;
    }
}

CDNTrubky* CSmycka::Dej_RozmerTrubky() const
{
    if (!plocha || !plocha->Konstrukce) return nullptr;
    return plocha->Konstrukce->RadekTrubky;
}

bool CSmycka::Trubka(double& d, double& k) const
{
    d = k = 0;
    if (!plocha || !plocha->Konstrukce) return false;
    const CKonstrukce* kon = plocha->Konstrukce;
    if (!kon->Trubka || !kon->RadekTrubky) return false;
    d = (kon->RadekTrubky->d1 - 2 * kon->RadekTrubky->s) / 1000;
    k = kon->Trubka->Drsnost;
    return true;
}

double CSmycka::Dej_Objem() const
{
    const double L = Dej_Delku(1);
    if (!MaHodnotu(L) || !(L > 0)) return 0;
    const CDNTrubky* r = Dej_RozmerTrubky();
    if (!r) return 0;
    const double d = (r->d1 - 2 * r->s) / 1000;
    if (!MaHodnotu(d) || !(d > 0)) return 0;
    return L * PI * d * d / 4;
}

double CSmycka::Dej_R(double ro, double ni) const
{
    double d, k;
    if (!Trubka(d, k)) return NoValue;
    if (!MaHodnotu(d) || !(d > 0) || !MaHodnotu(ro) || !(ro > 0) || !MaHodnotu(ni) || !(ni > 0)) return NoValue;
    if (!MaHodnotu(M)) return NoValue;
    const double Ms = M / 3600;
    const double w = 4 / (PI * d * d) * Ms / ro;
    if (!(w > 0)) return NoValue;
    return ::Dej_R(ro, ni, k, d, w, Ms);
}

int CSmycka::Dej_MistniZtratu(double ro) const
{
    const CDNTrubky* r = Dej_RozmerTrubky();
    if (!r) return INT_MIN;
    const double d = (r->d1 - 2 * r->s) / 1000;
    // A row without a diameter, or a fluid without density, has no loss to give either.
    if (!MaHodnotu(d) || !(d > 0) || !MaHodnotu(ro) || !(ro > 0) || !MaHodnotu(M) || !MaHodnotu(zeta))
        return INT_MIN;
    const double Ms = M / 3600;
    return RoundToInt(Ms * Ms / ro * (zeta * 0.8114 / (d * d * d * d)));
}

int CSmycka::Dej_Ztratu(const CKapalina* kapalina, double tw1Topeni, double tw1Chlazeni, int druh) const
{
    CALL_STACK_MESSAGE("CSmycka::Dej_Ztratu(, %d)", druh);
    const double t = Uloha->RezimVypoctu == 1 ? tw1Chlazeni + dt_C / 2 : tw1Topeni - sigma / 2;
    double ro = NoValue, ni = NoValue;
    if (kapalina && MaHodnotu(t))
    {
        ro = kapalina->Dej_ro(t);
        ni = kapalina->Dej_ni(t);
    }
    const int Z = Dej_MistniZtratu(ro);
    const double R = Dej_R(ro, ni);
    const double L = Dej_Delku(druh);
    int F = 0;
    if (MaHodnotu(L) && L > 0 && MaHodnotu(R) && R > 0) F = RoundToInt(L * R);
    return Z == INT_MIN ? F : F + Z;
}

int CSmycka::Dej_Ztratu(const CVetev& vetev, int druh) const
{
    return Dej_Ztratu(vetev.Kapalina, vetev.tw1_H, vetev.tw1_C, druh);
}

const char* CSmycka::Dej_TextTypu() const
{
    static char text[128];
    char trubka[48] = " ";
    const CDNTrubky* r = Dej_RozmerTrubky();
    if (r && r->d1 > 0 && r->s > 0 && r->d1 < 1e9 && r->s < 1e9) snprintf(trubka, sizeof trubka, "%.fx%.1f", r->d1, r->s);
    snprintf(text, sizeof text, "Sm %s (%.1f/%.1f m)", trubka, Lpz + Loz, Dej_Delku(2));
    return text;
}

int CSmycka::operator==(const CSmycka& j) const
{
    if ((flags & SMYCKA_PODLE_SITE) && (cisloVetve != j.cisloVetve || cisloUseku != j.cisloUseku)) return 0;
    return PorovnejMistnosti(MistnostPlochy(plocha), MistnostPlochy(j.plocha)) == 0 && cislo == j.cislo;
}

int CSmycka::operator>(const CSmycka& j) const
{
    int c = 0;
    if (flags & SMYCKA_PODLE_SITE)
    {
        c = Porovnej(cisloVetve, j.cisloVetve);
        if (c == 0) c = Porovnej(cisloUseku, j.cisloUseku);
    }
    if (c == 0) c = PorovnejMistnosti(MistnostPlochy(plocha), MistnostPlochy(j.plocha));
    if (c == 0) c = Porovnej(cislo, j.cislo);
    return c > 0;
}

BOOL CSmycka::Load(CIdStream& s, int verze)
{
    CALL_STACK_MESSAGE("CSmycka::Load%d()", verze);
    Inicializuj();
    BOOL ok = s.Read(&ID, 4) && s.Read(&flags, 4) && s.Read(&cislo, 4) && s.ReadString(popis) &&
              s.Read(&As, 8) && s.Read(&AOZ, 8) && s.Read(&APZ, 8) && s.Read(&QSp, 8) && s.Read(&roztecPZ, 4) &&
              s.Read(&roztecOZ, 4) && s.Read(&Lpz, 8) && s.Read(&Loz, 8) && s.Read(&QAs, 8);
    if (ok && verze >= 3) ok = s.Read(&hodnota2, 8);
    ok = ok && s.Read(&fixSpad, 4) && s.Read(&Lpu, 8) && s.Read(&Lzu, 8);
    if (ok && verze >= 7) ok = s.Read(&Lcp, 8) && s.Read(&Lcz, 8);
    ok = ok && s.Read(&M, 8) && s.Read(&dpS, 8) && s.Read(&hodnota4, 8) && s.Read(&hodnota5, 8) &&
         s.Read(&tw1, 8) && s.Read(&zeta, 8) && s.Read(&sigma, 8) && s.Read(&qpz, 8) && s.Read(&hodnota7, 8);
    if (ok && verze == 1)
    {
        // A value only this version held; nothing uses it.
        double zbytek;
        ok = s.Read(&zbytek, 8);
    }
    if (ok && verze >= 2) ok = s.ReadShortString(kod, sizeof kod);
    if (ok && verze >= 4) ok = s.Read(&hodnota8, 8) && s.Read(&hodnota9, 8);
    if (ok && verze >= 5) ok = s.Read(&cisloA, 4) && s.Read(&cisloB, 4);
    if (ok && verze >= 6) ok = s.Read(&tw1_C, 8) && s.Read(&QSp_C, 8) && s.Read(&dt_C, 8);
    if (ok && verze >= 8) ok = s.Read(&dpUsek, 8) && s.Read(&dps, 8) && s.Read(&hodnota10, 8);
    return ok;
}

BOOL CSmycka::Store(CIdStream& s) const
{
    CALL_STACK_MESSAGE("CSmycka::Store()");
    return s.Write(&ID, 4) && s.Write(&flags, 4) && s.Write(&cislo, 4) && s.WriteString(popis) &&
           s.Write(&As, 8) && s.Write(&AOZ, 8) && s.Write(&APZ, 8) && s.Write(&QSp, 8) && s.Write(&roztecPZ, 4) &&
           s.Write(&roztecOZ, 4) && s.Write(&Lpz, 8) && s.Write(&Loz, 8) && s.Write(&QAs, 8) &&
           s.Write(&hodnota2, 8) && s.Write(&fixSpad, 4) && s.Write(&Lpu, 8) && s.Write(&Lzu, 8) &&
           s.Write(&Lcp, 8) && s.Write(&Lcz, 8) && s.Write(&M, 8) && s.Write(&dpS, 8) && s.Write(&hodnota4, 8) &&
           s.Write(&hodnota5, 8) && s.Write(&tw1, 8) && s.Write(&zeta, 8) && s.Write(&sigma, 8) &&
           s.Write(&qpz, 8) && s.Write(&hodnota7, 8) && s.WriteShortString(kod) && s.Write(&hodnota8, 8) &&
           s.Write(&hodnota9, 8) && s.Write(&cisloA, 4) && s.Write(&cisloB, 4) && s.Write(&tw1_C, 8) &&
           s.Write(&QSp_C, 8) && s.Write(&dt_C, 8) && s.Write(&dpUsek, 8) && s.Write(&dps, 8) &&
           s.Write(&hodnota10, 8);
}

template <> BOOL RegistrujVsechnyVerze<CSmycka>(CIdStream& stream, WORD /*aktualni*/)
{
    return KURegistruj<CSmycka>(stream, FALSE);
}

// ---- Joint -----------------------------------------------------------------------------------

CSpoj::CSpoj() : ID(0), cislo1(0), cislo2(0), Useky1(1, 1, 1), Useky2(1, 1, 1) {}

CSpoj::CSpoj(const CSpoj& z)
    : CRoot(), ID(z.ID), cislo1(z.cislo1), cislo2(z.cislo2), text(z.text), Useky1(1, 1, 1), Useky2(1, 1, 1)
{
    for (int i = 0; i < z.Useky1.Count; i++)
        if (z.Useky1.Array.At(i))
        {
            CUsekSmy* u = new CUsekSmy(*z.Useky1.Array.At(i));
            if (Useky1.Array.Add(u) < 0) delete u;
        }
    for (int i = 0; i < z.Useky2.Count; i++)
        if (z.Useky2.Array.At(i))
        {
            CUsekSmy* u = new CUsekSmy(*z.Useky2.Array.At(i));
            if (Useky2.Array.Add(u) < 0) delete u;
        }
}

CSpoj::~CSpoj()
{
    Useky1.Array.DeleteAll();
    Useky2.Array.DeleteAll();
}

BOOL CSpoj::Load(CIdStream& s, int verze)
{
    CALL_STACK_MESSAGE("CSpoj::Load%d()", verze);
    ID = cislo1 = cislo2 = 0;
    text.Empty();
    Useky1.Array.DeleteAll();
    Useky2.Array.DeleteAll();
    BOOL ok = s.Read(&ID, 4);
    if (ok && verze >= 1) ok = s.Read(&cislo1, 4);
    return ok && s.Read(&cislo2, 4) && s.ReadString(text) && s.Get(Useky1) && s.Get(Useky2);
}

BOOL CSpoj::Store(CIdStream& s) const
{
    CALL_STACK_MESSAGE("CSpoj::Store()");
    return s.Write(&ID, 4) && s.Write(&cislo1, 4) && s.Write(&cislo2, 4) && s.WriteString(text) && s.Put(Useky1) &&
           s.Put(Useky2);
}

template <> BOOL RegistrujVsechnyVerze<CSpoj>(CIdStream& stream, WORD /*aktualni*/)
{
    return KURegistruj<CSpoj>(stream, FALSE);
}
