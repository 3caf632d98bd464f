#include "HydrOkruh.h"

#include <limits.h>
#include <math.h>
#include <string.h>

#include <new>

#include "CallStack.h"
#include "KUCerpadla.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "KUZak.h"
#include "KatalogCerpadel.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vetev.h"
#include "XCerpadlo.h"
#include "commdef.h"
#include "idstream.h"
#include "ptools.h"
#include "trace.h"

namespace {

bool Cislo(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

bool Kladne(double x)
{
    return Cislo(x) && x > 0.0;
}

// The job's default fluid: the one every stand-alone calculation of the job uses.
const CKapalina* VychoziKapalina()
{
    return Uloha ? &Uloha->Kapalina : nullptr;
}

double Hustota(double t)
{
    const CKapalina* k = VychoziKapalina();
    return k ? k->Dej_ro(t) : NoValue;
}

double Viskozita(double t)
{
    const CKapalina* k = VychoziKapalina();
    return k ? k->Dej_ni(t) : NoValue;
}

double TeplenaKapacita(double t)
{
    const CKapalina* k = VychoziKapalina();
    return k ? k->Dej_c(t) : NoValue;
}

// M = Q / (c·Δt) · 3600 (kg/h); 0 when the product cannot divide.
double PrutokZVykonu(int Q, int dt, double t)
{
    const double x = TeplenaKapacita(t) * dt;
    if (!Cislo(x) || x == 0.0) return 0.0;
    return Q / x * 3600.0;
}

// Fixed-length texts are kept with their terminator whatever the record held.
void Ukonci(char* text, size_t velikost)
{
    text[velikost - 1] = 0;
}

BOOL CtiKatUdaje(CIdStream& s, structKatUdaje& k)
{
    // One block of 276 bytes: class, the 260-byte file name, model, type, item.
    unsigned char blok[276];
    if (!s.Read(blok, sizeof blok)) return FALSE;
    memcpy(&k.ClassID, blok, 4);
    memcpy(k.Soubor, blok + 4, 260);
    k.Soubor[259] = 0;
    memcpy(&k.ModelID, blok + 264, 4);
    memcpy(&k.TypID, blok + 268, 4);
    memcpy(&k.PolozkaID, blok + 272, 4);
    return TRUE;
}

BOOL ZapisKatUdaje(CIdStream& s, const structKatUdaje& k)
{
    unsigned char blok[276];
    memset(blok, 0, sizeof blok);
    memcpy(blok, &k.ClassID, 4);
    memcpy(blok + 4, k.Soubor, 260);
    memcpy(blok + 264, &k.ModelID, 4);
    memcpy(blok + 268, &k.TypID, 4);
    memcpy(blok + 272, &k.PolozkaID, 4);
    return s.Write(blok, sizeof blok);
}

// A temporary pipe section with the element's pipe at the flow M and the density ρ: its
// velocity, and with ν its gradient.
void PripravTrubku(CUsek& u, const CPrvekHO& p, double M, double ro, double ni)
{
    u.TypTrubky = p.trubka;
    u.RozmerTrubky = p.rozmerTrubky;
    u.DN = p.DN;
    u.delka = p.delka;
    u.M = M;
    u.zadany_soucinitel_Z = p.sumaZeta;
    u.w = NoValue;
    if (p.rozmerTrubky && Kladne(ro))
    {
        const double w = p.rozmerTrubky->Dej_w(M / 3600.0, ro);
        if (Cislo(w)) u.w = w;
    }
    if (Kladne(ni)) u.Spocti_R(ro, ni);
}

} // namespace

// ---- CPrvekHO -----------------------------------------------------------------------------------

CPrvekHO::CPrvekHO()
{
    Vynuluj();
}

CPrvekHO::CPrvekHO(const CPrvekHO& zdroj) : CRoot()
{
    *this = zdroj;
}

CPrvekHO& CPrvekHO::operator=(const CPrvekHO& z)
{
    if (this == &z) return *this;
    rezerva1 = z.rezerva1;
    druh = z.druh;
    katVyrobek = z.katVyrobek;
    DN = z.DN;
    velikost = z.velikost;
    Q = z.Q;
    dt = z.dt;
    rezerva2 = z.rezerva2;
    rezerva3 = z.rezerva3;
    rezerva4 = z.rezerva4;
    M = z.M;
    delka = z.delka;
    sumaZeta = z.sumaZeta;
    Mdef = z.Mdef;
    dpDef = z.dpDef;
    nastaveni = z.nastaveni;
    kv = z.kv;
    trubka = z.trubka;
    rozmerTrubky = z.rozmerTrubky;
    ventil = z.ventil;
    rozmerVentilu = z.rozmerVentilu;
    return *this;
}

void CPrvekHO::Vynuluj()
{
    rezerva1 = 0;
    druh = Trubka;
    katVyrobek = structKatUdaje();
    katVyrobek.ClassID = 0;
    DN = 0;
    velikost = 0;
    Q = 0;
    dt = 0;
    rezerva2 = 0;
    rezerva3 = rezerva4 = 0.0;
    M = 0.0;
    delka = 0.0;
    sumaZeta = 0.0;
    Mdef = 0;
    dpDef = 0;
    nastaveni = -1;
    kv = 0.0;
    trubka = nullptr;
    rozmerTrubky = nullptr;
    ventil = nullptr;
    rozmerVentilu = nullptr;
}

double CPrvekHO::Dej_M(double t, int zadanyPrutok)
{
    if (!zadanyPrutok) M = PrutokZVykonu(Q, dt, t);
    if (!Cislo(M) || M < 0.0) M = 0.0;
    return M;
}

int CPrvekHO::Dej_dp(double t, int zadanyPrutok)
{
    CALL_STACK_MESSAGE("CPrvekHO::Dej_dp(%g, %d)", t, zadanyPrutok);
    const double ro = Hustota(t);
    const double m = Dej_M(t, zadanyPrutok);
    switch (druh)
    {
    case Trubka:
    {
        if (!Kladne(ro)) return 0;
        CUsek u;
        PripravTrubku(u, *this, m, ro, Viskozita(t));
        const int dp = u.Dej_dpPriHustote(ro);
        return dp < 0 ? 0 : dp;
    }
    case Ventil:
    {
        const double f = rozmerVentilu ? rozmerVentilu->Fc * 1000.0 : 0.0;
        if (!(kv > 0.0) || !Kladne(ro)) return 0;
        return RoundToInt(m * m / ro * 100.0 / (kv * kv) + f);
    }
    case Zdroj:
        if (dpDef > 0 && Mdef > 0)
        {
            const double x = m / Mdef;
            return RoundToInt(x * x * dpDef);
        }
        return 0;
    default:
        return 0;
    }
}

double CPrvekHO::Dej_w(double t, int zadanyPrutok)
{
    if (druh != Trubka || !trubka || !rozmerTrubky) return 0.0;
    const double ro = Hustota(t);
    const double m = Dej_M(t, zadanyPrutok);
    if (!Kladne(ro)) return 0.0;
    const double w = rozmerTrubky->Dej_w(m / 3600.0, ro);
    return Cislo(w) ? w : 0.0;
}

const char* CPrvekHO::NazevDruhu(int d)
{
    static const char* const nazvy[3] = {"Trubka", "Ventil", "Zdroj"};
    return d >= 1 && d <= 3 ? nazvy[d - 1] : "";
}

const char* CPrvekHO::Dej_NazevDruhu() const
{
    return NazevDruhu(druh);
}

BOOL CPrvekHO::Load(CIdStream& s, int verze)
{
    CALL_STACK_MESSAGE("CPrvekHO::Load(, %d)", verze);
    Vynuluj();
    BOOL ok = s.Read(&rezerva1, 4) && s.Read(&druh, 4) && CtiKatUdaje(s, katVyrobek) && s.Read(&DN, 4);
    if (ok && verze >= 1) ok = s.Read(&velikost, 4);
    ok = ok && s.Read(&delka, 8) && s.Read(&sumaZeta, 8) && s.Read(&Mdef, 4) && s.Read(&dpDef, 4) &&
         s.Read(&Q, 4) && s.Read(&dt, 4) && s.Read(&rezerva2, 4) && s.Read(&rezerva3, 8) && s.Read(&rezerva4, 8) &&
         s.Read(&M, 8) && s.Read(&nastaveni, 4) && s.Read(&kv, 8);
    if (!ok) Vynuluj();
    return ok;
}

BOOL CPrvekHO::Store(CIdStream& s) const
{
    return s.Write(&rezerva1, 4) && s.Write(&druh, 4) && ZapisKatUdaje(s, katVyrobek) && s.Write(&DN, 4) &&
           s.Write(&velikost, 4) && s.Write(&delka, 8) && s.Write(&sumaZeta, 8) && s.Write(&Mdef, 4) &&
           s.Write(&dpDef, 4) && s.Write(&Q, 4) && s.Write(&dt, 4) && s.Write(&rezerva2, 4) && s.Write(&rezerva3, 8) &&
           s.Write(&rezerva4, 8) && s.Write(&M, 8) && s.Write(&nastaveni, 4) && s.Write(&kv, 8);
}

// ---- CHydraulickyOkruh ----------------------------------------------------------------------------

CHydraulickyOkruh::CHydraulickyOkruh() : cerpadloVyhovuje(0), pracovniBod(nullptr), prvky(1, 1, 1), cerpadlo(nullptr)
{
    Vynuluj();
}

CHydraulickyOkruh::CHydraulickyOkruh(const CHydraulickyOkruh& zdroj)
    : CRoot(), cerpadloVyhovuje(0), pracovniBod(nullptr), prvky(1, 1, 1), cerpadlo(nullptr)
{
    Vynuluj();
    *this = zdroj;
}

CHydraulickyOkruh::~CHydraulickyOkruh()
{
    delete pracovniBod;
}

void CHydraulickyOkruh::Vynuluj()
{
    M = 0.0;
    rezerva1 = 0;
    teplota = RoundToInt(VychoziVetve.tw1_H);
    dt = RoundToInt(VychoziVetve.dt_H);
    Q = 0;
    zadanyPrutok = 1;
    katCerpadlo = structKatUdaje();
    katCerpadlo.ClassID = 0;
    rezerva2 = -1;
    delete pracovniBod;
    pracovniBod = nullptr;
    prvky.Array.DeleteAll();
    cerpadlo = nullptr;
}

CHydraulickyOkruh& CHydraulickyOkruh::operator=(const CHydraulickyOkruh& z)
{
    if (this == &z) return *this;
    M = z.M;
    rezerva1 = z.rezerva1;
    teplota = z.teplota;
    dt = z.dt;
    Q = z.Q;
    zadanyPrutok = z.zadanyPrutok;
    katCerpadlo = z.katCerpadlo;
    rezerva2 = z.rezerva2;
    cerpadlo = z.cerpadlo;
    delete pracovniBod;
    pracovniBod = z.pracovniBod ? new (std::nothrow) CBodOKPV(*z.pracovniBod) : nullptr;
    prvky.Array.DeleteAll();
    for (int i = 0; i < z.prvky.Array.Count; i++)
    {
        const CPrvekHO* p = z.prvky.Array.At(i);
        if (!p) continue;
        CPrvekHO* kopie = new (std::nothrow) CPrvekHO(*p);
        if (!kopie)
        {
            TRACE_ERROR("operátor = CHydraulickyOkruh má málo paměti");
            continue;
        }
        if (prvky.Array.Add(kopie) < 0) delete kopie;
    }
    return *this;
}

void CHydraulickyOkruh::Aktualizuj_M()
{
    if (!zadanyPrutok) M = PrutokZVykonu(Q, dt, teplota);
    if (!Cislo(M) || M < 0.0) M = 0.0;
}

double CHydraulickyOkruh::Dej_M()
{
    if (prvky.Array.Count == 0) return M;
    bool prvni = true, shodne = true;
    double spolecny = 0.0;
    for (int i = 0; i < prvky.Array.Count; i++)
    {
        CPrvekHO* p = prvky.Array.At(i);
        if (!p) continue;
        const double m = p->Dej_M(teplota, zadanyPrutok);
        if (prvni)
            spolecny = m;
        else if (m != spolecny)
            shodne = false;
        prvni = false;
    }
    return (!prvni && shodne) ? spolecny : M;
}

int CHydraulickyOkruh::Dej_SumaDp(double t)
{
    long long suma = 0;
    for (int i = 0; i < prvky.Array.Count; i++)
    {
        CPrvekHO* p = prvky.Array.At(i);
        if (p) suma += p->Dej_dp(t, zadanyPrutok);
    }
    if (suma > INT_MAX) return INT_MAX;
    return (int)suma;
}

void CHydraulickyOkruh::KontrolaCerpadla()
{
    CALL_STACK_MESSAGE("CHydraulickyOkruh::KontrolaCerpadla()");
    if (!cerpadlo) return;
    XCerpadlo z;
    cerpadlo->NaplnXCerpadlo(z);
    if (pracovniBod)
    {
        z.PracovniBod.Text = pracovniBod->Text;
        z.PracovniBod.Vyska = pracovniBod->Vyska;
        z.PracovniBod.Prutok = pracovniBod->Prutok;
        z.PracovniBod.Cislo1 = pracovniBod->Cislo;
        z.PracovniBod.Cislo2 = pracovniBod->Priznak;
    }
    const int dp = Dej_SumaDp(teplota);
    z.PozVyska = dp > 0 ? dp / 1000.0 : 15.0;
    const double ro = Hustota(teplota);
    Aktualizuj_M();
    z.PozPrutok = (Kladne(ro) && M > 0.0) ? M / ro : 1.5;
    cerpadloVyhovuje = KatalogCerpadel_KontrolaPracBodu(&z);
    if (pracovniBod)
    {
        pracovniBod->Text = z.PracovniBod.Text;
        pracovniBod->Vyska = z.PracovniBod.Vyska;
        pracovniBod->Prutok = z.PracovniBod.Prutok;
        pracovniBod->Cislo = z.PracovniBod.Cislo1;
        pracovniBod->Priznak = z.PracovniBod.Cislo2;
    }
}

int CHydraulickyOkruh::PouzivaTrubku(const CKUTrubky* typ) const
{
    if (!typ) return 0;
    for (int i = 0; i < prvky.Array.Count; i++)
    {
        const CPrvekHO* p = prvky.Array.At(i);
        if (p && p->trubka == typ) return 1;
    }
    return 0;
}

int CHydraulickyOkruh::PouzivaVentil(const CKUVentilu* typ) const
{
    if (!typ) return 0;
    for (int i = 0; i < prvky.Array.Count; i++)
    {
        const CPrvekHO* p = prvky.Array.At(i);
        if (p && p->ventil == typ) return 1;
    }
    return 0;
}

void CHydraulickyOkruh::OdeberPrvek(CPrvekHO* prvek)
{
    for (int i = 0; i < prvky.Array.Count; i++)
        if (prvky.Array.At(i) == prvek)
        {
            prvky.Array.Delete(i);
            return;
        }
}

BOOL CHydraulickyOkruh::Load(CIdStream& s, int verze)
{
    CALL_STACK_MESSAGE("CHydraulickyOkruh::Load(, %d)", verze);
    Vynuluj();
    BOOL ok = s.Read(&rezerva1, 4) && s.Read(&teplota, 4) && s.Read(&dt, 4) && s.Read(&zadanyPrutok, 4) &&
              s.Read(&M, 8) && s.Read(&Q, 4) && CtiKatUdaje(s, katCerpadlo) && s.Read(&rezerva2, 4) && s.Get(prvky);
    if (ok && verze >= 1)
    {
        CRoot* bod = nullptr;
        ok = s.GetNew(bod);
        if (ok && bod)
        {
            pracovniBod = dynamic_cast<CBodOKPV*>(bod);
            if (!pracovniBod)
            {
                delete bod;
                ok = FALSE;
            }
        }
    }
    if (!ok) Vynuluj();
    return ok;
}

BOOL CHydraulickyOkruh::Store(CIdStream& s) const
{
    return s.Write(&rezerva1, 4) && s.Write(&teplota, 4) && s.Write(&dt, 4) && s.Write(&zadanyPrutok, 4) &&
           s.Write(&M, 8) && s.Write(&Q, 4) && ZapisKatUdaje(s, katCerpadlo) && s.Write(&rezerva2, 4) &&
           s.Put(prvky) && s.PutPtr(pracovniBod);
}

// ---- CExpanze -------------------------------------------------------------------------------------

CExpanze::CExpanze()
{
    Vynuluj();
}

void CExpanze::Vynuluj()
{
    strcpy(typNadoby, "?");
    objemNadoby = tlakNadoby = 0.0;
    text1[0] = text2[0] = 0;
    tm = INT_MIN;
    h = 3.0;
    umisteniCerpadla = 0;
    dpz = 0.0;
    hNB = -1.5;
    hPV = 0.0;
    pnomKotel = 0.0;
    hKotel = -1.5;
    pnomCerpadlo = 0.0;
    hCerpadlo = -1.5;
    pnomTeleso = hTeleso = 0.0;
    pnomJiny = hJiny = 0.0;
    pd = phdov = 0.0;
    V = Vc = Qp = 0.0;
    ro = NoValue;
}

CExpanze& CExpanze::operator=(const CExpanze& z)
{
    if (this == &z) return *this;
    memcpy(typNadoby, z.typNadoby, sizeof typNadoby);
    Ukonci(typNadoby, sizeof typNadoby);
    objemNadoby = z.objemNadoby;
    tlakNadoby = z.tlakNadoby;
    memcpy(text1, z.text1, sizeof text1);
    Ukonci(text1, sizeof text1);
    memcpy(text2, z.text2, sizeof text2);
    Ukonci(text2, sizeof text2);
    tm = z.tm;
    h = z.h;
    umisteniCerpadla = z.umisteniCerpadla;
    dpz = z.dpz;
    hNB = z.hNB;
    hPV = z.hPV;
    pnomKotel = z.pnomKotel;
    hKotel = z.hKotel;
    pnomCerpadlo = z.pnomCerpadlo;
    hCerpadlo = z.hCerpadlo;
    pnomTeleso = z.pnomTeleso;
    hTeleso = z.hTeleso;
    pnomJiny = z.pnomJiny;
    hJiny = z.hJiny;
    pd = z.pd;
    phdov = z.phdov;
    V = z.V;
    Vc = z.Vc;
    Qp = z.Qp;
    ro = z.ro;
    return *this;
}

namespace {

// Results are never negative nor without a value: the page shows 0 instead.
double Vysledek(double x)
{
    return (Cislo(x) && x > 0.0) ? x : 0.0;
}

} // namespace

double CExpanze::Dej_n(double t)
{
    double x = Cislo(t) ? t - 10.0 : 0.0;
    if (x < 0.0) x = 0.0;
    if (x > 170.0) x = 170.0;
    if (x == 0.0) return 0.0;
    return 0.000033461 * pow(x, 1.5966);
}

double CExpanze::Dej_Ve() const
{
    if (!(V > 0.0)) return 0.0;
    const double t = tm == INT_MIN ? NoValue : (double)tm;
    return Vysledek(1.3 * V * Dej_n(t));
}

double CExpanze::Dej_Vep() const
{
    const double Ve = Dej_Ve();
    if (!(Ve > 0.0) || !(phdov > 0.0) || !(phdov > pd)) return 0.0;
    return Vysledek(Ve * (phdov + 100.0) / (phdov - pd));
}

double CExpanze::Dej_ph() const
{
    const double Ve = Dej_Ve();
    if (!(Ve > 0.0) || !(Vc > Ve) || !(pd >= 0.0)) return 0.0;
    return Vysledek((Vc * pd + Ve * 100.0) / (Vc - Ve));
}

double CExpanze::Dej_ps() const
{
    const double ph = Dej_ph();
    if (!(pd > 0.0) || !(ph > 0.0)) return 0.0;
    return Vysledek((pd + ph) / 2.0);
}

double CExpanze::Dej_pddov() const
{
    return Vysledek(((h + hNB) * 999.6 * 9.81 / 1000.0 + dpz) * 1.1);
}

double CExpanze::Dej_pi(double pnom, double vyska) const
{
    if (!Cislo(ro)) return 0.0;
    return Vysledek(pnom + vyska * ro * 9.81 / 1000.0);
}

double CExpanze::Dej_pot() const
{
    if (!Cislo(ro)) return 0.0;
    return Vysledek(phdov - hPV * ro * 9.81 / 1000.0);
}

BOOL CExpanze::Load(CIdStream& s, int verze)
{
    CALL_STACK_MESSAGE("CExpanze::Load(, %d)", verze);
    BOOL ok = TRUE;
    if (verze >= 1)
        ok = s.ReadShortString(typNadoby, sizeof typNadoby) && s.Read(&objemNadoby, 8) && s.Read(&tlakNadoby, 8) &&
             s.ReadShortString(text1, sizeof text1) && s.ReadShortString(text2, sizeof text2);
    ok = ok && s.Read(&tm, 4);
    if (ok && verze == 0 && tm == 0) tm = INT_MIN;
    ok = ok && s.Read(&h, 8) && s.Read(&umisteniCerpadla, 4) && s.Read(&dpz, 8) && s.Read(&hNB, 8) &&
         s.Read(&hPV, 8) && s.Read(&pnomKotel, 8) && s.Read(&hKotel, 8) && s.Read(&pnomCerpadlo, 8) &&
         s.Read(&hCerpadlo, 8) && s.Read(&pnomTeleso, 8) && s.Read(&hTeleso, 8) && s.Read(&pnomJiny, 8) &&
         s.Read(&hJiny, 8);
    if (ok && verze == 0)
    {
        int p = 0;
        ok = s.Read(&p, 4);
        pd = p;
    }
    else if (ok)
        ok = s.Read(&pd, 8) && s.Read(&phdov, 8);
    ok = ok && s.Read(&V, 8) && s.Read(&Vc, 8) && s.Read(&Qp, 8);
    return ok;
}

BOOL CExpanze::Store(CIdStream& s) const
{
    return s.WriteShortString(typNadoby) && s.Write(&objemNadoby, 8) && s.Write(&tlakNadoby, 8) &&
           s.WriteShortString(text1) && s.WriteShortString(text2) && s.Write(&tm, 4) && s.Write(&h, 8) &&
           s.Write(&umisteniCerpadla, 4) && s.Write(&dpz, 8) && s.Write(&hNB, 8) && s.Write(&hPV, 8) &&
           s.Write(&pnomKotel, 8) && s.Write(&hKotel, 8) && s.Write(&pnomCerpadlo, 8) && s.Write(&hCerpadlo, 8) &&
           s.Write(&pnomTeleso, 8) && s.Write(&hTeleso, 8) && s.Write(&pnomJiny, 8) && s.Write(&hJiny, 8) &&
           s.Write(&pd, 8) && s.Write(&phdov, 8) && s.Write(&V, 8) && s.Write(&Vc, 8) && s.Write(&Qp, 8);
}
