// Boundary elements of a certificate zone: constructions (walls, floors, ceilings, roofs,
// translucent and opaque fills) and linear thermal links, with the small records that travel
// with them. Every element describes its boundary in two variants (existing state and design
// state). The order of the virtual operations is shared with the host's copy of these classes,
// so it is fixed: callers ask DejDruh and use the operations; the base answers neutral values.
#pragma once

#include "array.h"
#include "commdef.h"

class CDefKonstrukce;

// Environment behind an element.
enum
{
    PROSTREDI_NEZADANO = 0,       // "??"
    PROSTREDI_VNEJSI = 1,         // "0_vnější"
    PROSTREDI_ZEMINA = 2,         // "1_zemina"
    PROSTREDI_VYTAPENA = 3,       // "2_vytápěná_zóna"
    PROSTREDI_NEVYTAPENA = 4,     // "3_nevytápěná_zóna"
    PROSTREDI_KLIMATIZOVANA = 5,  // "4_klimatizovaná_zóna"
    PROSTREDI_ZIMNI_ZAHRADA = 6,  // "5_zimní_zahrada"
    PROSTREDI_TEPLOTA = 7,        // "6_zadat_teplotu"
    PROSTREDI_VNITRNI = 8,        // "10_vnitřní_konstrukce_budovy"
};

// Construction types; 7 marks, while a reference zone is built, a window after a roof.
enum
{
    TYP_NEZADANO = 0,
    TYP_STENA = 1,
    TYP_PODLAHA = 2,
    TYP_STROP = 3,
    TYP_STRECHA = 4,
    TYP_PRUSVITNA_VYPLN = 5,
    TYP_NEPRUSVITNA_VYPLN = 6,
    TYP_VYPLN_ZA_STRECHOU = 7,
};

// Texts of the environment codes 0..8 and of the construction types 0..6; null outside.
const char* TextProstredi(int kod);
const char* TextTypuKonstrukce(int typ);
const char* TextOrientace(int orientace);  // "J" .. "H", empty for -1

class CBaseKonstrukceENB : public CRoot
{
public:
    double Uekv;   // cached equivalent U; the no-value when not known
    int Klic;      // number of the owning zone; a negative key keeps the element out of the
                   // use count of its definition

    CBaseKonstrukceENB() : Uekv(NoValue), Klic(0) {}
    ~CBaseKonstrukceENB() override {}

    virtual int DejDruh() const { return 0; }
    virtual int DejTyp() const { return 0; }
    virtual int DejDruhKonstrukceBudovy() const { return 0; }
    virtual int DejKodKonstrukceBudovy() const { return 0; }
    virtual const char* DejOznaceni() const { return ""; }
    virtual CDefKonstrukce* DejKonstrukciBudovy() const { return nullptr; }
    virtual const char* DejPopisV1() const { return ""; }
    virtual const char* DejPopisV2() const { return ""; }
    virtual double DejUV1() const { return 0.0; }
    virtual double DejUV2() const { return 0.0; }
    virtual double DejR() const { return 0.0; }
    virtual double DejBV1() const { return 0.0; }
    virtual double DejBV2() const { return 0.0; }
    virtual double DejOpravnyCinitel() const { return 0.0; }
    virtual double DejRozmerXV1() const { return 0.0; }
    virtual double DejRozmerYV1() const { return 0.0; }
    virtual double DejRozmerXV2() const { return 0.0; }
    virtual double DejRozmerYV2() const { return 0.0; }
    virtual int DejSvetovouStranu() const { return -1; }
    virtual int DejSklon() const { return 0; }
    virtual int DejProstredi() const { return 0; }
    virtual double DejRedukovanouPlochuV1() const { return 0.0; }
    virtual double DejRedukovanouPlochuV2() const { return 0.0; }
    virtual double DejGV1() const { return 0.0; }
    virtual double DejSoucetFc() const { return 0.0; }
    virtual double DejFhorV1() const { return 0.0; }
    virtual double DejFovV1() const { return 0.0; }
    virtual double DejFfinV1() const { return 0.0; }
    virtual double DejFhorV2() const { return 0.0; }
    virtual double DejFovV2() const { return 0.0; }
    virtual double DejFfinV2() const { return 0.0; }
    virtual int DejPocetVyplniV1() const { return 0; }
    virtual int DejPocetVyplniV2() const { return 0; }
    virtual int DejCisloSousedniZony() const { return -1; }
    virtual const char* DejPoznamku() const { return nullptr; }
    virtual double DejVelicinuBudovyA() const { return 0.0; }
    virtual double DejVelicinuBudovyB() const { return 0.0; }
    virtual double DejPlochuV1() const { return 0.0; }
    virtual double DejPlochuV2() const { return 0.0; }
    virtual double DejPlochuSklaV1() const { return 0.0; }
    virtual double DejPlochuSklaV2() const { return 0.0; }
    virtual double DejFshV1() const { return 0.0; }
    virtual double DejFshV2() const { return 0.0; }
    virtual double DejPodilRamuV1() const { return 0.0; }
    virtual double DejPodilRamuV2() const { return 0.0; }
    virtual double DejPodilRamuOkna() const { return 0.0; }
    virtual double DejUcinnouSolarniPlochuV1() const { return 0.0; }
    virtual double DejUcinnouSolarniPlochuV2() const { return 0.0; }
    virtual double DejHV1() const { return 0.0; }
    virtual double DejHAlternativniV1() const { return 0.0; }
    virtual double DejHV2() const { return 0.0; }
    virtual double DejHZeminaV1() const { return 0.0; }
    virtual double DejHZeminaAlternativniV1() const { return 0.0; }
    virtual double DejHZeminaV2() const { return 0.0; }
    virtual double DejHOpravenyV1() const { return 0.0; }
    virtual double DejHOpravenyV2() const { return 0.0; }
    virtual double RezervaA() const { return 0.0; }
    virtual double RezervaB() const { return 0.0; }
    virtual double DejHBezBV1() const { return 0.0; }
    virtual double DejHBezBV2() const { return 0.0; }
    virtual double DejHOpravenyZeminaV1() const { return 0.0; }
    virtual double DejHOpravenyZeminaV2() const { return 0.0; }
    virtual void NastavKonstrukciBudovy(CDefKonstrukce* def) { (void)def; }
    virtual double DejHVenkovniV1() const { return 0.0; }
    virtual double DejHVenkovniV2() const { return 0.0; }
    virtual double DejGV2() const { return 0.0; }
    virtual double DejUN20() const { return 0.0; }
    virtual double RezervaC() const { return 0.0; }
    virtual double DejUgV1() const { return 0.0; }
    virtual double DejUfV1() const { return 0.0; }
    virtual double DejUgV2() const { return 0.0; }
    virtual double DejUfV2() const { return 0.0; }
    virtual double DejUrec20() const { return 0.0; }
    virtual void NastavRozmerXV1(double x) { (void)x; }
    virtual void NastavRozmerYV1(double y) { (void)y; }
    virtual void NastavRozmerXV2(double x) { (void)x; }
    virtual void NastavRozmerYV2(double y) { (void)y; }
    virtual void PrepocitejPlochuV1() {}
    virtual void PrepocitejPlochuV2() {}
    virtual void NastavPocetVyplniV1(int n) { (void)n; }
    virtual void NastavPocetVyplniV2(int n) { (void)n; }
    virtual void NastavRedukovanouPlochuV1(double a) { (void)a; }
    virtual void NastavRedukovanouPlochuV2(double a) { (void)a; }
    virtual void PrictiRedukovanouPlochuV1(double d) { (void)d; }
    virtual void PrictiRedukovanouPlochuV2(double d) { (void)d; }
    virtual void NastavHodnotuA(double v) { (void)v; }
    virtual void NastavHodnotuB(double v) { (void)v; }
    virtual double DejTeplotuZaKonstrukci() const { return 0.0; }
    virtual double DejHZeminaBezBV1() const { return 0.0; }
    virtual double DejHZeminaBezBV2() const { return 0.0; }
    virtual void NastavSvetovouStranu(int o) { (void)o; }
    virtual void NastavBV1(double b) { (void)b; }
    virtual void NastavBV2(double b) { (void)b; }
    virtual double DejFshHV1() const { return 0.0; }
    virtual double DejFshHV2() const { return 0.0; }
    virtual double DejFshCV1() const { return 0.0; }
    virtual double DejFshCV2() const { return 0.0; }
    virtual double DejAsolHV1() const { return 0.0; }
    virtual double DejAsolHV2() const { return 0.0; }
    virtual double DejAsolHRefV1() const { return 0.0; }
    virtual double DejAsolHRefV2() const { return 0.0; }
    virtual double DejAsolCV1() const { return 0.0; }
    virtual double DejAsolCV2() const { return 0.0; }
    virtual double DejAsolCRefV1() const { return 0.0; }
    virtual double DejAsolCRefV2() const { return 0.0; }
    virtual double DejSolarniZiskHV1(double I) const { (void)I; return 0.0; }
    virtual double DejSolarniZiskHV2(double I) const { (void)I; return 0.0; }
    virtual double DejSolarniZiskHRefV1(double I) const { (void)I; return 0.0; }
    virtual double DejSolarniZiskHRefV2(double I) const { (void)I; return 0.0; }
    virtual double DejSolarniZiskCV1(double I) const { (void)I; return 0.0; }
    virtual double DejSolarniZiskCV2(double I) const { (void)I; return 0.0; }
    virtual double DejSolarniZiskCRefV1(double I) const { (void)I; return 0.0; }
    virtual double DejSolarniZiskCRefV2(double I) const { (void)I; return 0.0; }
    virtual int DejPriznakPozadavku() const { return 0; }
    virtual CBaseKonstrukceENB* NastavBNaJednu(int varianta2) { (void)varianta2; return this; }
    virtual int DejSVT() const { return 0; }
    virtual double DejVelicinuBudovyC() const { return 0.0; }

    // Non-virtual helpers of the zone code.
    void NastavCisloZony(int cislo) { Klic = cislo; }
    double DejB(int varianta) const { return varianta ? DejBV2() : DejBV1(); }
    double DejRedukovanouPlochu(int varianta) const { return varianta ? DejRedukovanouPlochuV2() : DejRedukovanouPlochuV1(); }
    double DejU(int varianta) const { return varianta ? DejUV2() : DejUV1(); }
};

// A construction on the zone boundary.
class CKonstrukceZonyENB : public CBaseKonstrukceENB
{
public:
    enum { ClassID = 1108 };

    char Oznaceni[10];
    double UVlastniV1;         // U used without a definition
    double R;
    int Prostredi;
    int SousedniZona;          // -1 none
    int Typ;                   // 0..6 (7 while a reference zone is built)
    double BV1;
    double XV1, YV1;
    int SvetovaStrana;         // 0..8, -1 none
    int Sklon;                 // degrees
    int PocetVyplniV1;
    CDefKonstrukce* Definice;  // not owned, use-counted
    double ParametrCloneni;
    int VolbaCloneni;
    double RezervniCinitel;
    double FhorV1, FovV1, FfinV1;
    char Poznamka[26];
    double RedukovanaPlochaV1;
    double Fc[12];
    double OpravnyCinitel;
    double RedukovanaPlochaV2;
    double TeplotaZa;
    double BV2;
    double XV2, YV2;
    int PocetVyplniV2;
    double RezervniReal[7];
    double FhorV2, FovV2, FfinV2;
    double FshHV1, FshCV1, FshHV2, FshCV2;
    // Reference values written while the zone's reference zone is built.
    double UNRef;
    double UekvRef1, UekvRef2;
    double PomerRef1, PomerRef2;
    double BRef1, BRef2;

    CKonstrukceZonyENB();
    CKonstrukceZonyENB(const CBaseKonstrukceENB& zdroj);
    CKonstrukceZonyENB(const CKonstrukceZonyENB& zdroj) : CKonstrukceZonyENB(static_cast<const CBaseKonstrukceENB&>(zdroj)) {}
    CKonstrukceZonyENB& operator=(const CKonstrukceZonyENB& zdroj);
    ~CKonstrukceZonyENB() override;

    WORD GetClassID() const override { return ClassID; }

    int DejDruh() const override { return 1; }
    int DejTyp() const override { return Typ; }
    int DejDruhKonstrukceBudovy() const override;
    int DejKodKonstrukceBudovy() const override;
    const char* DejOznaceni() const override { return Oznaceni; }
    CDefKonstrukce* DejKonstrukciBudovy() const override { return Definice; }
    const char* DejPopisV1() const override;
    const char* DejPopisV2() const override;
    double DejUV1() const override;
    double DejUV2() const override;
    double DejR() const override { return R; }
    double DejBV1() const override { return BV1; }
    double DejBV2() const override { return BV2; }
    double DejOpravnyCinitel() const override { return OpravnyCinitel; }
    double DejRozmerXV1() const override { return XV1; }
    double DejRozmerYV1() const override { return YV1; }
    double DejRozmerXV2() const override { return XV2; }
    double DejRozmerYV2() const override { return YV2; }
    int DejSvetovouStranu() const override { return SvetovaStrana; }
    int DejSklon() const override { return Sklon; }
    int DejProstredi() const override { return Prostredi; }
    double DejRedukovanouPlochuV1() const override { return RedukovanaPlochaV1; }
    double DejRedukovanouPlochuV2() const override { return RedukovanaPlochaV2; }
    double DejGV1() const override;
    double DejSoucetFc() const override;
    double DejFhorV1() const override { return FhorV1; }
    double DejFovV1() const override { return FovV1; }
    double DejFfinV1() const override { return FfinV1; }
    double DejFhorV2() const override { return FhorV2; }
    double DejFovV2() const override { return FovV2; }
    double DejFfinV2() const override { return FfinV2; }
    int DejPocetVyplniV1() const override { return PocetVyplniV1; }
    int DejPocetVyplniV2() const override { return PocetVyplniV2; }
    int DejCisloSousedniZony() const override { return SousedniZona; }
    const char* DejPoznamku() const override { return Poznamka; }
    double DejVelicinuBudovyA() const override;
    double DejVelicinuBudovyB() const override;
    double DejPlochuV1() const override { return XV1 * YV1; }
    double DejPlochuV2() const override { return XV2 * YV2; }
    double DejPlochuSklaV1() const override { return (1.0 - DejPodilRamuV1() / 100.0) * DejPlochuV1(); }
    double DejPlochuSklaV2() const override { return (1.0 - DejPodilRamuV2() / 100.0) * DejPlochuV2(); }
    double DejFshV1() const override { return FhorV1 * FovV1 * FfinV1; }
    double DejFshV2() const override { return FhorV2 * FovV2 * FfinV2; }
    double DejPodilRamuV1() const override;
    double DejPodilRamuV2() const override;
    double DejPodilRamuOkna() const override;
    double DejUcinnouSolarniPlochuV1() const override { return DejPlochuSklaV1() * DejFshV1() * DejGV1(); }
    double DejUcinnouSolarniPlochuV2() const override { return DejPlochuSklaV2() * DejFshV2() * DejGV2(); }
    double DejHV1() const override;
    double DejHAlternativniV1() const override;
    double DejHV2() const override;
    double DejHZeminaV1() const override;
    double DejHZeminaAlternativniV1() const override;
    double DejHZeminaV2() const override;
    double DejHOpravenyV1() const override;
    double DejHOpravenyV2() const override;
    double DejHBezBV1() const override;
    double DejHBezBV2() const override;
    double DejHOpravenyZeminaV1() const override;
    double DejHOpravenyZeminaV2() const override;
    void NastavKonstrukciBudovy(CDefKonstrukce* def) override;
    double DejHVenkovniV1() const override;
    double DejHVenkovniV2() const override;
    double DejGV2() const override;
    double DejUN20() const override;
    double DejUgV1() const override;
    double DejUfV1() const override;
    double DejUgV2() const override;
    double DejUfV2() const override;
    double DejUrec20() const override;
    void NastavRozmerXV1(double x) override { XV1 = x; }
    void NastavRozmerYV1(double y) override { YV1 = y; }
    void NastavRozmerXV2(double x) override { XV2 = x; }
    void NastavRozmerYV2(double y) override { YV2 = y; }
    void PrepocitejPlochuV1() override { RedukovanaPlochaV1 = XV1 * YV1; }
    void PrepocitejPlochuV2() override { RedukovanaPlochaV2 = XV2 * YV2; }
    void NastavPocetVyplniV1(int n) override { PocetVyplniV1 = n; }
    void NastavPocetVyplniV2(int n) override { PocetVyplniV2 = n; }
    void NastavRedukovanouPlochuV1(double a) override { RedukovanaPlochaV1 = a; }
    void NastavRedukovanouPlochuV2(double a) override { RedukovanaPlochaV2 = a; }
    void PrictiRedukovanouPlochuV1(double d) override { RedukovanaPlochaV1 += d; }
    void PrictiRedukovanouPlochuV2(double d) override { RedukovanaPlochaV2 += d; }
    void NastavHodnotuA(double v) override { RezervniReal[3] = v; }
    void NastavHodnotuB(double v) override { RezervniReal[6] = v; }
    double DejTeplotuZaKonstrukci() const override { return TeplotaZa; }
    double DejHZeminaBezBV1() const override;
    double DejHZeminaBezBV2() const override;
    void NastavSvetovouStranu(int o) override { SvetovaStrana = o; }
    void NastavBV1(double b) override { BV1 = b; }
    void NastavBV2(double b) override { BV2 = b; }
    double DejFshHV1() const override { return FshHV1; }
    double DejFshHV2() const override { return FshHV2; }
    double DejFshCV1() const override { return FshCV1; }
    double DejFshCV2() const override { return FshCV2; }
    double DejAsolHV1() const override;
    double DejAsolHV2() const override;
    double DejAsolHRefV1() const override;
    double DejAsolHRefV2() const override;
    double DejAsolCV1() const override;
    double DejAsolCV2() const override;
    double DejAsolCRefV1() const override;
    double DejAsolCRefV2() const override;
    double DejSolarniZiskHV1(double I) const override { return PocetVyplniV1 * DejAsolHV1() * I; }
    double DejSolarniZiskHV2(double I) const override { return PocetVyplniV2 * DejAsolHV2() * I; }
    double DejSolarniZiskHRefV1(double I) const override { return PocetVyplniV1 * DejAsolHRefV1() * I; }
    double DejSolarniZiskHRefV2(double I) const override { return PocetVyplniV2 * DejAsolHRefV2() * I; }
    double DejSolarniZiskCV1(double I) const override { return PocetVyplniV1 * DejAsolCV1() * I; }
    double DejSolarniZiskCV2(double I) const override { return PocetVyplniV2 * DejAsolCV2() * I; }
    double DejSolarniZiskCRefV1(double I) const override { return PocetVyplniV1 * DejAsolCRefV1() * I; }
    double DejSolarniZiskCRefV2(double I) const override { return PocetVyplniV2 * DejAsolCRefV2() * I; }
    int DejPriznakPozadavku() const override;
    CBaseKonstrukceENB* NastavBNaJednu(int varianta2) override;
    int DejSVT() const override;
    double DejVelicinuBudovyC() const override;
    virtual double DejUcinnouSolarniPlochuFwV1() const { return DejUcinnouSolarniPlochuV1() * 0.9; }
    virtual double DejUcinnouSolarniPlochuFwV2() const { return DejUcinnouSolarniPlochuV2() * 0.9; }

    // Non-virtual members of the zone code.
    void NastavTypKonstrukce(int typ) { Typ = typ; }
    void NastavOznaceni(const char* text);
    // The per-area value of the definition used for auxiliary zones (0 without one).
    double DejHodnotuPlochy() const;
    double DejPlochuKusu() const { return XV1 * YV1; }

private:
    bool NaZemine() const { return Prostredi == PROSTREDI_ZEMINA; }
};

// A linear thermal link.
class CVazbaENB : public CBaseKonstrukceENB
{
public:
    enum { ClassID = 1130 };

    char Oznaceni[10];
    int Prostredi;             // 1 exterior, 2 ground, 3 heated zone, 4 unheated zone
    double PsiV1;
    double BV1;
    double BV2;
    double Delka;
    double OpravnyCinitel;
    CDefKonstrukce* Definice;  // the link definition; not owned
    double PsiV2;

    CVazbaENB();
    CVazbaENB(const CVazbaENB& zdroj);
    explicit CVazbaENB(CDefKonstrukce* definice);
    CVazbaENB& operator=(const CVazbaENB&) = delete;

    WORD GetClassID() const override { return ClassID; }

    int DejDruh() const override { return 2; }
    const char* DejOznaceni() const override { return Oznaceni; }
    CDefKonstrukce* DejKonstrukciBudovy() const override { return Definice; }
    const char* DejPopisV1() const override;
    double DejUV1() const override { return PsiV1; }
    double DejUV2() const override;
    double DejBV1() const override { return BV1; }
    double DejBV2() const override { return BV2; }
    double DejOpravnyCinitel() const override { return OpravnyCinitel; }
    double DejRozmerXV1() const override { return 1.0; }
    double DejRozmerYV1() const override { return Delka; }
    double DejRozmerXV2() const override { return 1.0; }
    double DejRozmerYV2() const override { return Delka; }
    int DejProstredi() const override { return Prostredi; }
    double DejRedukovanouPlochuV1() const override { return Delka; }
    double DejRedukovanouPlochuV2() const override { return Delka; }
    const char* DejPoznamku() const override { return ""; }
    double DejHV1() const override { return NaZemine() ? 0.0 : PsiV1 * Delka * BV1; }
    double DejHAlternativniV1() const override { return NaZemine() ? 0.0 : PsiV1 * Delka * BV2; }
    double DejHV2() const override { return NaZemine() ? 0.0 : DejUV2() * Delka * BV2; }
    double DejHZeminaV1() const override { return NaZemine() ? PsiV1 * Delka * BV1 : 0.0; }
    double DejHZeminaV2() const override { return NaZemine() ? DejUV2() * Delka * BV2 : 0.0; }
    double DejHOpravenyV1() const override { return PsiV1 * Delka * OpravnyCinitel; }
    double DejHOpravenyV2() const override { return DejUV2() * Delka * OpravnyCinitel; }
    double DejHBezBV1() const override { return PsiV1 * Delka; }
    double DejHBezBV2() const override { return DejUV2() * Delka; }
    void NastavKonstrukciBudovy(CDefKonstrukce* def) override { Definice = def; }
    double DejHVenkovniV1() const override { return DejHV1(); }
    double DejHVenkovniV2() const override { return DejHV2(); }
    double DejUgV1() const override;
    double DejUfV1() const override;
    double DejUgV2() const override;
    double DejUfV2() const override;
    void NastavRozmerYV1(double y) override { Delka = y; }
    void PrictiRedukovanouPlochuV1(double d) override { Delka += d; }
    void PrictiRedukovanouPlochuV2(double d) override { Delka += d; }
    void NastavBV1(double b) override { BV1 = b; }
    void NastavBV2(double b) override { BV2 = b; }
    CBaseKonstrukceENB* NastavBNaJednu(int varianta2) override;
    double DejVelicinuBudovyC() const override;

private:
    bool NaZemine() const { return Prostredi == PROSTREDI_ZEMINA; }
};

// Sum of the heat-transfer coefficients towards one adjacent zone.
class CSumaHiZony : public CRoot
{
public:
    enum { ClassID = 1119 };
    int CisloZony;
    double Hi;
    CSumaHiZony() : CisloZony(-1), Hi(0.0) {}
    CSumaHiZony(int cislo, double h) : CisloZony(cislo), Hi(h) {}
    WORD GetClassID() const override { return ClassID; }
};

// A zone's share on a heat or cooling source or a hot-water system.
class CPodilNaZdroji : public CRoot
{
public:
    enum { ClassID = 1119 };
    int Zdroj;
    int Podil;   // per cent
    int Pouzit;
    CPodilNaZdroji(int zdroj, int podil) : Zdroj(zdroj), Podil(podil), Pouzit(0) {}
    WORD GetClassID() const override { return ClassID; }
};

// Heat source of the subsidy calculation; its records come with the subsidy calculation, the
// zone only keeps the lists that hold them.
class CZdrojTeplaSFZP : public CRoot
{
};

// Item of the zone volume calculation.
class CPolozkyObjemu : public CRoot
{
public:
    enum { ClassID = 1098 };
    double a2, b2, a1, b1, h, v1, v2;
    int TypTvaru;
    char Poznamka[31];
    CPolozkyObjemu();
    CPolozkyObjemu(const CPolozkyObjemu& zdroj);
    WORD GetClassID() const override { return ClassID; }
};

// ---------------------------------------------------------------------------------------
// Member lists of a zone (owning, id-indexed persistent lists of the common library)

template <class T, int Base, int Delta, int Id>
class TSeznamZonyENB : public TIdPtrArray<T>
{
public:
    TSeznamZonyENB() : TIdPtrArray<T>(Base, Delta, 1) {}
    WORD GetClassID() const override { return Id; }
};

typedef TSeznamZonyENB<CBaseKonstrukceENB, 5, 2, 1107> CSeznamKonstrukciZonENB;
typedef TSeznamZonyENB<CSumaHiZony, 2, 1, 1132> CSeznamZonHiBase;
typedef TSeznamZonyENB<CZdrojTeplaSFZP, 3, 1, 1135> CSeznamZdrojuTeplaSFZP;
typedef TSeznamZonyENB<CPolozkyObjemu, 5, 2, 5001> CSeznamPolozekObjemu;

class CSeznamZonPodilu : public TSeznamZonyENB<CPodilNaZdroji, 2, 1, 1120>
{
public:
    // The first entry of the source; null when none.
    CPodilNaZdroji* Najdi(int zdroj) const;
    // 1 when some entry with the source is in use with a share above 0 (searched from the last).
    int JeZdrojPouzit(int zdroj) const;
    // Sum of the shares in use with the source.
    int SoucetPodiluZdroje(int zdroj) const;
};

class CSeznamZonHi : public CSeznamZonHiBase
{
public:
    // Adds h to the row of the zone, or appends a row (zone, h).
    void PridejHi(int cisloZony, double h);
    // The sum towards the zone; 0 when there is no row.
    double DejHi(int cisloZony) const;
};
