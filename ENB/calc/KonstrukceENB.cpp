// Boundary elements of a zone: construction, copying, use counts of the definitions and the
// computed operations (areas, heat transfer, solar quantities).
#include "KonstrukceENB.h"

#include <string.h>

#include "ZakazkaENB.h"
#include "str.h"

namespace {

// Reference total solar energy transmittance and the reference movable shading for cooling.
const double GRef = 0.5;
const double FshCRef = 0.2;
// Constant factor of the effective solar collecting area.
const double FaktorAsol = 0.9;

}  // namespace

const char* TextProstredi(int kod)
{
    static const char* const texty[] = {"??", "0_vnější", "1_zemina", "2_vytápěná_zóna", "3_nevytápěná_zóna",
                                        "4_klimatizovaná_zóna", "5_zimní_zahrada", "6_zadat_teplotu",
                                        "10_vnitřní_konstrukce_budovy"};
    return kod >= 0 && kod <= 8 ? texty[kod] : nullptr;
}

const char* TextTypuKonstrukce(int typ)
{
    static const char* const texty[] = {"??", "10 stěna", "20 podlaha", "30 strop", "40 střecha",
                                        "50 průsvitná výplň", "60 neprůsvitná výplň"};
    return typ >= 0 && typ <= 6 ? texty[typ] : nullptr;
}

const char* TextOrientace(int orientace)
{
    static const char* const texty[] = {"J", "JZ", "Z", "SZ", "S", "SV", "V", "JV", "H"};
    return orientace >= 0 && orientace <= 8 ? texty[orientace] : "";
}

// =======================================================================================
// CKonstrukceZonyENB

CKonstrukceZonyENB::CKonstrukceZonyENB()
{
    memset(Oznaceni, 0, sizeof(Oznaceni));
    UVlastniV1 = 0.0;
    R = 0.0;
    Prostredi = 0;
    SousedniZona = -1;
    Typ = 0;
    BV1 = 1.0;
    XV1 = YV1 = 0.0;
    SvetovaStrana = 0;
    Sklon = 90;
    PocetVyplniV1 = 0;
    Definice = nullptr;
    ParametrCloneni = 0.67;
    VolbaCloneni = 2;
    RezervniCinitel = 1.0;
    FhorV1 = FovV1 = FfinV1 = 1.0;
    memset(Poznamka, 0, sizeof(Poznamka));
    RedukovanaPlochaV1 = 0.0;
    for (double& f : Fc) f = 1.0;
    OpravnyCinitel = 1.0;
    RedukovanaPlochaV2 = 0.0;
    TeplotaZa = 10.0;
    BV2 = 1.0;
    XV2 = YV2 = 0.0;
    PocetVyplniV2 = 0;
    for (double& r : RezervniReal) r = 0.0;
    RezervniReal[3] = 1.0;
    FhorV2 = FovV2 = FfinV2 = 1.0;
    FshHV1 = FshCV1 = FshHV2 = FshCV2 = 1.0;
    UNRef = 0.0;
    UekvRef1 = UekvRef2 = 0.0;
    PomerRef1 = PomerRef2 = 0.0;
    BRef1 = BRef2 = 0.0;
}

CKonstrukceZonyENB::CKonstrukceZonyENB(const CBaseKonstrukceENB& zdroj) : CKonstrukceZonyENB()
{
    Uekv = zdroj.Uekv;
    Klic = zdroj.Klic;
    const CKonstrukceZonyENB* k = dynamic_cast<const CKonstrukceZonyENB*>(&zdroj);
    if (k != nullptr) *this = *k;
}

CKonstrukceZonyENB& CKonstrukceZonyENB::operator=(const CKonstrukceZonyENB& z)
{
    if (this == &z) return *this;
    StrCpyN(Oznaceni, z.Oznaceni, sizeof(Oznaceni));
    UVlastniV1 = z.UVlastniV1;
    R = z.R;
    Prostredi = z.Prostredi;
    SousedniZona = z.SousedniZona;
    Typ = z.Typ;
    BV1 = z.BV1;
    XV1 = z.XV1;
    YV1 = z.YV1;
    SvetovaStrana = z.SvetovaStrana;
    Sklon = z.Sklon;
    PocetVyplniV1 = z.PocetVyplniV1;
    ParametrCloneni = z.ParametrCloneni;
    VolbaCloneni = z.VolbaCloneni;
    RezervniCinitel = z.RezervniCinitel;
    FhorV1 = z.FhorV1;
    FovV1 = z.FovV1;
    FfinV1 = z.FfinV1;
    StrCpyN(Poznamka, z.Poznamka, sizeof(Poznamka));
    RedukovanaPlochaV1 = z.RedukovanaPlochaV1;
    memcpy(Fc, z.Fc, sizeof(Fc));
    OpravnyCinitel = z.OpravnyCinitel;
    RedukovanaPlochaV2 = z.RedukovanaPlochaV2;
    TeplotaZa = z.TeplotaZa;
    BV2 = z.BV2;
    XV2 = z.XV2;
    YV2 = z.YV2;
    PocetVyplniV2 = z.PocetVyplniV2;
    memcpy(RezervniReal, z.RezervniReal, sizeof(RezervniReal));
    FhorV2 = z.FhorV2;
    FovV2 = z.FovV2;
    FfinV2 = z.FfinV2;
    FshHV1 = z.FshHV1;
    FshCV1 = z.FshCV1;
    FshHV2 = z.FshHV2;
    FshCV2 = z.FshCV2;
    UNRef = z.UNRef;
    UekvRef1 = z.UekvRef1;
    UekvRef2 = z.UekvRef2;
    PomerRef1 = z.PomerRef1;
    PomerRef2 = z.PomerRef2;
    BRef1 = z.BRef1;
    BRef2 = z.BRef2;
    NastavKonstrukciBudovy(z.Definice);
    return *this;
}

CKonstrukceZonyENB::~CKonstrukceZonyENB()
{
    if (Definice != nullptr && Definice->PocetPouziti > 0) Definice->PocetPouziti--;
}

void CKonstrukceZonyENB::NastavKonstrukciBudovy(CDefKonstrukce* def)
{
    Definice = def;
    if (def != nullptr && Klic >= 0) def->PocetPouziti++;
}

void CKonstrukceZonyENB::NastavOznaceni(const char* text)
{
    StrCpyN(Oznaceni, text != nullptr ? text : "", sizeof(Oznaceni));
}

int CKonstrukceZonyENB::DejDruhKonstrukceBudovy() const { return Definice ? Definice->DejDruh() : 0; }
int CKonstrukceZonyENB::DejKodKonstrukceBudovy() const { return Definice ? Definice->DejKod() : 0; }
const char* CKonstrukceZonyENB::DejPopisV1() const { return Definice ? Definice->DejPopisV1() : ""; }
const char* CKonstrukceZonyENB::DejPopisV2() const { return Definice ? Definice->DejPopisV2() : ""; }
double CKonstrukceZonyENB::DejUV1() const { return Definice ? Definice->DejUV1() : UVlastniV1; }
double CKonstrukceZonyENB::DejUV2() const { return Definice ? Definice->DejUV2() : 0.0; }
double CKonstrukceZonyENB::DejGV1() const { return Definice ? Definice->DejGV1() : 0.0; }
double CKonstrukceZonyENB::DejGV2() const { return Definice ? Definice->DejGV2() : 0.0; }
double CKonstrukceZonyENB::DejUN20() const { return Definice ? Definice->DejUN20() : 0.0; }
double CKonstrukceZonyENB::DejUgV1() const { return Definice ? Definice->DejUgV1() : 0.0; }
double CKonstrukceZonyENB::DejUfV1() const { return Definice ? Definice->DejUfV1() : 0.0; }
double CKonstrukceZonyENB::DejUgV2() const { return Definice ? Definice->DejUgV2() : 0.0; }
double CKonstrukceZonyENB::DejUfV2() const { return Definice ? Definice->DejUfV2() : 0.0; }
double CKonstrukceZonyENB::DejUrec20() const { return Definice ? Definice->DejUrec20() : 0.0; }
double CKonstrukceZonyENB::DejVelicinuBudovyA() const { return Definice ? Definice->DejVelicinuA() : 0.0; }
double CKonstrukceZonyENB::DejVelicinuBudovyB() const { return Definice ? Definice->DejVelicinuB() : 0.0; }
double CKonstrukceZonyENB::DejVelicinuBudovyC() const { return Definice ? Definice->DejVelicinuC() : 0.0; }
int CKonstrukceZonyENB::DejPriznakPozadavku() const { return Definice ? Definice->DejPriznakPozadavku() : 0; }
int CKonstrukceZonyENB::DejSVT() const { return Definice ? Definice->DejSVT() : 0; }
double CKonstrukceZonyENB::DejHodnotuPlochy() const { return Definice ? Definice->DejVelicinuA() : 0.0; }

double CKonstrukceZonyENB::DejSoucetFc() const
{
    double s = 0.0;
    for (double f : Fc) s += f;
    return s;
}

double CKonstrukceZonyENB::DejPodilRamuV1() const
{
    const COknoDefENB* o = Definice ? Definice->DejOknoV1() : nullptr;
    return o ? o->PodilRamu : 1.0;
}

double CKonstrukceZonyENB::DejPodilRamuV2() const
{
    const COknoDefENB* o = Definice ? Definice->DejOknoV2() : nullptr;
    return o ? o->PodilRamu : 1.0;
}

double CKonstrukceZonyENB::DejPodilRamuOkna() const
{
    const COknoDefENB* o = Definice ? Definice->DejOkno() : nullptr;
    return o ? o->PodilRamu : 1.0;
}

// Heat transfer: the ground part (environment "1_zemina") and the rest are apart, so a caller
// adds the two for the whole. Without a definition there is no U and the terms are 0.
double CKonstrukceZonyENB::DejHV1() const { return Definice && !NaZemine() ? DejUV1() * RedukovanaPlochaV1 * BV1 : 0.0; }
double CKonstrukceZonyENB::DejHAlternativniV1() const
{
    return Definice && !NaZemine() ? Definice->DejUAlternativni() * RedukovanaPlochaV1 * BV1 : 0.0;
}
double CKonstrukceZonyENB::DejHV2() const { return Definice && !NaZemine() ? DejUV2() * RedukovanaPlochaV2 * BV2 : 0.0; }
double CKonstrukceZonyENB::DejHZeminaV1() const { return Definice && NaZemine() ? DejUV1() * RedukovanaPlochaV1 * BV1 : 0.0; }
double CKonstrukceZonyENB::DejHZeminaAlternativniV1() const
{
    return Definice && NaZemine() ? Definice->DejUAlternativni() * RedukovanaPlochaV1 * BV1 : 0.0;
}
double CKonstrukceZonyENB::DejHZeminaV2() const { return Definice && NaZemine() ? DejUV2() * RedukovanaPlochaV2 * BV2 : 0.0; }
double CKonstrukceZonyENB::DejHOpravenyV1() const
{
    return Definice && !NaZemine() ? DejUV1() * RedukovanaPlochaV1 * OpravnyCinitel : 0.0;
}
double CKonstrukceZonyENB::DejHOpravenyV2() const
{
    return Definice && !NaZemine() ? DejUV2() * RedukovanaPlochaV2 * OpravnyCinitel : 0.0;
}
double CKonstrukceZonyENB::DejHBezBV1() const { return Definice && !NaZemine() ? DejUV1() * RedukovanaPlochaV1 : 0.0; }
double CKonstrukceZonyENB::DejHBezBV2() const { return Definice && !NaZemine() ? DejUV2() * RedukovanaPlochaV2 : 0.0; }
double CKonstrukceZonyENB::DejHOpravenyZeminaV1() const
{
    return Definice && NaZemine() ? DejUV1() * RedukovanaPlochaV1 * OpravnyCinitel : 0.0;
}
double CKonstrukceZonyENB::DejHOpravenyZeminaV2() const
{
    return Definice && NaZemine() ? DejUV2() * RedukovanaPlochaV2 * OpravnyCinitel : 0.0;
}
double CKonstrukceZonyENB::DejHVenkovniV1() const
{
    return Definice && !NaZemine() && SousedniZona < 0 ? DejUV1() * RedukovanaPlochaV1 * BV1 : 0.0;
}
double CKonstrukceZonyENB::DejHVenkovniV2() const
{
    return Definice && !NaZemine() && SousedniZona < 0 ? DejUV2() * RedukovanaPlochaV2 * BV2 : 0.0;
}
double CKonstrukceZonyENB::DejHZeminaBezBV1() const { return Definice && NaZemine() ? DejUV1() * RedukovanaPlochaV1 : 0.0; }
double CKonstrukceZonyENB::DejHZeminaBezBV2() const { return Definice && NaZemine() ? DejUV2() * RedukovanaPlochaV2 : 0.0; }

// Effective solar collecting areas: A_sol = g · F_s · A_glass · F_sh · 0.9; the reference
// building takes g = 0.5 and, for cooling, the movable shading 0.2.
double CKonstrukceZonyENB::DejAsolHV1() const { return DejGV1() * DejFshV1() * DejPlochuSklaV1() * FshHV1 * FaktorAsol; }
double CKonstrukceZonyENB::DejAsolHV2() const { return DejGV2() * DejFshV2() * DejPlochuSklaV2() * FshHV2 * FaktorAsol; }
double CKonstrukceZonyENB::DejAsolCV1() const { return DejGV1() * DejFshV1() * DejPlochuSklaV1() * FshCV1 * FaktorAsol; }
double CKonstrukceZonyENB::DejAsolCV2() const { return DejGV2() * DejFshV2() * DejPlochuSklaV2() * FshCV2 * FaktorAsol; }
// A construction without a definition is no glazing of the reference building either.
double CKonstrukceZonyENB::DejAsolHRefV1() const { return Definice ? DejFshV1() * DejPlochuSklaV1() * FshHV1 * GRef * FaktorAsol : 0.0; }
double CKonstrukceZonyENB::DejAsolHRefV2() const { return Definice ? DejFshV2() * DejPlochuSklaV2() * FshHV2 * GRef * FaktorAsol : 0.0; }
double CKonstrukceZonyENB::DejAsolCRefV1() const { return Definice ? DejFshV1() * DejPlochuSklaV1() * FshCRef * GRef * FaktorAsol : 0.0; }
double CKonstrukceZonyENB::DejAsolCRefV2() const { return Definice ? DejFshV2() * DejPlochuSklaV2() * FshCRef * GRef * FaktorAsol : 0.0; }

CBaseKonstrukceENB* CKonstrukceZonyENB::NastavBNaJednu(int varianta2)
{
    if (varianta2 != 0)
        BV2 = 1.0;
    else
        BV1 = 1.0;
    return this;
}

// =======================================================================================
// CVazbaENB

CVazbaENB::CVazbaENB()
{
    memset(Oznaceni, 0, sizeof(Oznaceni));
    Prostredi = 1;
    PsiV1 = 0.0;
    BV1 = BV2 = 1.0;
    Delka = 0.0;
    OpravnyCinitel = 1.0;
    Definice = nullptr;
    PsiV2 = 0.0;
}

// The copy starts with a fresh base part: its equivalent U is not known yet.
CVazbaENB::CVazbaENB(const CVazbaENB& z) : CBaseKonstrukceENB()
{
    StrCpyN(Oznaceni, z.Oznaceni, sizeof(Oznaceni));
    Prostredi = z.Prostredi;
    PsiV1 = z.PsiV1;
    BV1 = z.BV1;
    BV2 = z.BV2;
    Delka = z.Delka;
    OpravnyCinitel = z.OpravnyCinitel;
    Definice = z.Definice;
    PsiV2 = z.PsiV2;
}

CVazbaENB::CVazbaENB(CDefKonstrukce* definice) : CVazbaENB()
{
    if (definice != nullptr)
    {
        StrCpyN(Oznaceni, definice->DejOznaceni(), sizeof(Oznaceni));
        PsiV1 = definice->DejUZadane();
        PsiV2 = definice->DejUV2();
    }
    Definice = definice;
}

const char* CVazbaENB::DejPopisV1() const { return Definice ? Definice->DejPopisV1() : ""; }
double CVazbaENB::DejUV2() const { return Definice ? Definice->DejUV2() : PsiV1; }
double CVazbaENB::DejUgV1() const { return Definice ? Definice->DejUgV1() : 0.0; }
double CVazbaENB::DejUfV1() const { return Definice ? Definice->DejUfV1() : 0.0; }
double CVazbaENB::DejUgV2() const { return Definice ? Definice->DejUgV2() : 0.0; }
double CVazbaENB::DejUfV2() const { return Definice ? Definice->DejUfV2() : 0.0; }
double CVazbaENB::DejVelicinuBudovyC() const { return Definice ? Definice->DejVelicinuC() : 0.0; }

CBaseKonstrukceENB* CVazbaENB::NastavBNaJednu(int varianta2)
{
    if (varianta2 != 0)
        BV2 = 1.0;
    else
        BV1 = 1.0;
    return this;
}

// =======================================================================================
// Small records and lists

CPolozkyObjemu::CPolozkyObjemu() : a2(0), b2(0), a1(0), b1(0), h(0), v1(0), v2(0), TypTvaru(0)
{
    memset(Poznamka, 0, sizeof(Poznamka));
}

CPolozkyObjemu::CPolozkyObjemu(const CPolozkyObjemu& z)
    : CRoot(), a2(z.a2), b2(z.b2), a1(z.a1), b1(z.b1), h(z.h), v1(z.v1), v2(z.v2), TypTvaru(z.TypTvaru)
{
    StrCpyN(Poznamka, z.Poznamka, sizeof(Poznamka));
}

CPodilNaZdroji* CSeznamZonPodilu::Najdi(int zdroj) const
{
    for (int i = 0; i < Array.Count; i++)
    {
        CPodilNaZdroji* p = Array.At(i);
        if (p != nullptr && p->Zdroj == zdroj) return p;
    }
    return nullptr;
}

int CSeznamZonPodilu::JeZdrojPouzit(int zdroj) const
{
    for (int i = Array.Count - 1; i >= 0; i--)
    {
        const CPodilNaZdroji* p = Array.At(i);
        if (p != nullptr && p->Zdroj == zdroj && p->Pouzit && p->Podil > 0) return 1;
    }
    return 0;
}

int CSeznamZonPodilu::SoucetPodiluZdroje(int zdroj) const
{
    int s = 0;
    for (int i = 0; i < Array.Count; i++)
    {
        const CPodilNaZdroji* p = Array.At(i);
        if (p != nullptr && p->Zdroj == zdroj && p->Pouzit && p->Podil > 0) s += p->Podil;
    }
    return s;
}

void CSeznamZonHi::PridejHi(int cisloZony, double h)
{
    for (int i = 0; i < Array.Count; i++)
    {
        CSumaHiZony* s = Array.At(i);
        if (s != nullptr && s->CisloZony == cisloZony)
        {
            s->Hi += h;
            return;
        }
    }
    Array.Add(new CSumaHiZony(cisloZony, h));
}

double CSeznamZonHi::DejHi(int cisloZony) const
{
    for (int i = 0; i < Array.Count; i++)
    {
        const CSumaHiZony* s = Array.At(i);
        if (s != nullptr && s->CisloZony == cisloZony) return s->Hi;
    }
    return 0.0;
}
