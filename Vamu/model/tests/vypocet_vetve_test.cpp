// The calculation steps of a branch: its level, the design-flow method of its sections, the
// pipe sizing by velocity with the hot-water twin and the draw-off's size, and valve sizes.
#include <math.h>

#include <memory>

#include "CallStack.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "KUVytoku.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vetev.h"
#include "Vychozi.h"
#include "commdef.h"
#include "test_util.h"

namespace {

class VypocetVetve : public VamuTest
{
protected:
    void SetUp() override
    {
        VamuTest::SetUp();
        CallStackSkipBenchmark();
        m_zasobnik.reset(new CCallStack);
        dosavadni = Uloha;
        Uloha = &uloha;
        trubka.Drsnost = 0.0015;
        Radek(15, 18.0, 2.0);   // d 14 mm
        Radek(20, 24.0, 2.0);   // d 20 mm
        Radek(25, 30.0, 2.5);   // d 25 mm
        vetev.roSV = vetev.roTV = 1000.0;
        vetev.tw1SV = 10.0;
        vetev.tw1TV = 55.0;
        vetev.MetodaDN = 1;
        vetev.wmax = 1.0;
    }
    void TearDown() override
    {
        Uloha = dosavadni;
        m_zasobnik.reset();
        VamuTest::TearDown();
    }
    void Radek(int dn, double D, double s)
    {
        CDNTrubky* r = new CDNTrubky;
        r->DN = dn;
        r->D = D;
        r->s = s;
        r->d2 = (D - 2.0 * s) / 1000.0;
        r->Typ = &trubka;
        trubka.Prumery.Array.Add(r);
    }
    CUsek* Usek(TIdPtrArray<CUsek>& seznam, int priznaky, int cislo, double M)
    {
        CUsek* u = new CUsek;
        u->Priznaky = priznaky;
        u->Cislo = cislo;
        u->Vetev = &vetev;
        u->Trubka = &trubka;
        u->M = M;
        seznam.Array.Add(u);
        return u;
    }
    std::unique_ptr<CCallStack> m_zasobnik;
    CUloha uloha;
    CUloha* dosavadni = nullptr;
    CKUTrubky trubka;
    CVetev vetev;
};

TEST_F(VypocetVetve, RychlostVoliPrvniVyhovujiciDN)
{
    // 720 kg/h at 1000 kg/m³ is 0.2 l/s: 1.30 m/s in DN 15, 0.637 m/s in DN 20.
    CUsek* s2 = Usek(vetev.UsekySV, 0, 2, 720.0);
    vetev.UrciDN();
    EXPECT_EQ(20, s2->DN);
    EXPECT_NEAR(0.0002 / (3.14159265358979 * 0.01 * 0.01), s2->w, 1e-6);
    EXPECT_GT(s2->R, 0.0);
    // A limit of 1.5 m/s lets DN 15 through.
    vetev.wmax = 1.5;
    vetev.UrciDN();
    EXPECT_EQ(15, s2->DN);
}

TEST_F(VypocetVetve, VytokZvetsujeDNATeplaVodaPrebiraDNStudene)
{
    CKUVytoku vytok;
    vytok.DN = 25;
    CUsek* s1 = Usek(vetev.UsekySV, 0, 1, 720.0);
    CSpotrebic* sp = new CSpotrebic;
    sp->Druh = CSpotrebic::Vytok;
    sp->Vyrobek = &vytok;
    s1->PripojSpotrebic(sp);
    // The twin with the same flow takes the cold-water size; another flow searches its own.
    CUsek* t1 = Usek(vetev.UsekyTV, CUsek::TV, 1, 720.0);
    CUsek* t2 = Usek(vetev.UsekyTV, CUsek::TV, 2, 720.0);
    vetev.UrciDN();
    EXPECT_EQ(25, s1->DN);  // the velocity rule gives 20, the fitting needs 25
    EXPECT_NEAR(0.0002 / (3.14159265358979 * 0.0125 * 0.0125), s1->w, 1e-6);
    EXPECT_EQ(25, t1->DN);
    EXPECT_EQ(s1->RadekTrubky, t1->RadekTrubky);
    EXPECT_EQ(20, t2->DN);  // no SV section 2
    // A hand-entered size stays.
    CUsek* s3 = Usek(vetev.UsekySV, CUsek::FixDN, 3, 720.0);
    s3->RadekTrubky = trubka.Prumery.Array.At(0);
    s3->DN = 15;
    vetev.UrciDN();
    EXPECT_EQ(15, s3->DN);
}

TEST_F(VypocetVetve, UrovenAMetodaUseku)
{
    CVetev podvetev, podpodvetev;
    CUsek* s = Usek(vetev.UsekySV, 0, 1, 0.0);
    CUsek* p = new CUsek;
    p->Vetev = &podvetev;
    podvetev.UsekySV.Array.Add(p);
    podvetev.UsekPripojeniSV = s;
    podvetev.Stav |= CVetev::PripojenaSV;
    podpodvetev.UsekPripojeniTV = p;
    podpodvetev.Stav |= CVetev::PripojenaTV;
    EXPECT_EQ(0, vetev.Dej_Uroven());
    EXPECT_EQ(1, podvetev.Dej_Uroven());
    EXPECT_EQ(2, podpodvetev.Dej_Uroven());
    EXPECT_EQ(2, podpodvetev.Uroven);

    CUsek* t = Usek(vetev.UsekyTV, CUsek::TV, 1, 0.0);
    CUsek* c = Usek(vetev.UsekyCV, CUsek::CV, 1, 0.0);
    s->Metoda = t->Metoda = 3;
    vetev.Typ = 5;  // "N": the sections keep their own
    vetev.NastavMetoduUseku();
    EXPECT_EQ(3, s->Metoda);
    EXPECT_EQ(3, t->Metoda);
    EXPECT_EQ(4, c->Metoda);
    vetev.Typ = 1;
    vetev.NastavMetoduUseku();
    EXPECT_EQ(1, s->Metoda);
    EXPECT_EQ(1, t->Metoda);
}

TEST_F(VypocetVetve, VentilBezVelikostiDostaneVelikostPodleDN)
{
    CKUVentilu typ;
    typ.Kod = 120;
    for (int dn : {15, 20, 25})
    {
        CDNVentilu* v = new CDNVentilu;
        v->DN = dn;
        ASSERT_GE(typ.ZaradDN(v), 0);
    }
    CUsek* s1 = Usek(vetev.UsekySV, 0, 1, 720.0);
    s1->DN = 20;
    CVentil* ventil = new CVentil;
    ventil->Usek = s1;
    ventil->NastavTyp(&typ);
    s1->Ventily.Array.Add(ventil);
    vetev.PriradVentily();
    ASSERT_NE(nullptr, ventil->Velikost);
    EXPECT_EQ(20, ventil->DN);
    EXPECT_EQ(20, ventil->Velikost->DN);
}

}  // namespace

namespace {

// The exact Colebrook–White root by bisection on 1/√λ (k and d in mm).
double Colebrook(double k, double d, double Re)
{
    double lo = 1.0, hi = 30.0;
    for (int i = 0; i < 200; i++)
    {
        const double x = 0.5 * (lo + hi);
        if (x + 2.0 * log10(k / (3.71 * d) + 2.51 * x / Re) > 0.0)
            hi = x;
        else
            lo = x;
    }
    const double x = 0.5 * (lo + hi);
    return 1.0 / (x * x);
}

// Friction gradient in Pa/m of a volume flow V (m³/s) in a pipe of inner diameter d (m).
double SpadRucne(double V, double d, double ro, double ni)
{
    const double w = V / (3.14159265358979 * d * d / 4.0);
    const double lambda = Colebrook(0.0015, d * 1000.0, w * d / ni);
    return lambda / d * ro * w * w / 2.0;
}

TEST_F(VypocetVetve, MalaVetevStudeneVodyJakoRucne)
{
    // s1 (10 m) feeds s2 (4 m, 0.2 l/s at 0.1 MPa) and s3 (6 m, 0.15 l/s at 0.05 MPa);
    // method A: s1 carries √(0.2² + 0.15²) = 0.25 l/s.
    CKUVytoku a, b;
    a.q = 0.2;
    a.p = 0.1;
    a.DN = 15;
    b.q = 0.15;
    b.p = 0.05;
    b.DN = 15;
    b.KatUdaje.TypID = 2;
    CUsek* s1 = Usek(vetev.UsekySV, 0, 1, 0.0);
    CUsek* s2 = Usek(vetev.UsekySV, 0, 2, 0.0);
    CUsek* s3 = Usek(vetev.UsekySV, 0, 3, 0.0);
    s2->CisloPredchoziho = s3->CisloPredchoziho = 1;
    s1->L = 10.0;
    s2->L = 4.0;
    s3->L = 6.0;
    for (auto p : {std::make_pair(s2, &a), std::make_pair(s3, &b)})
    {
        CSpotrebic* sp = new CSpotrebic;
        sp->Druh = CSpotrebic::Vytok;
        sp->Vyrobek = p.second;
        p.first->PripojSpotrebic(sp);
    }
    vetev.Typ = 0;
    vetev.NastavMetoduUseku();
    vetev.Vypocet();

    const double ro = uloha.Kapalina.DejHustotu(10.0);
    const double ni = uloha.Kapalina.Dej_ni(10.0);
    EXPECT_NEAR(0.25 * 3.6 * ro, vetev.MSV, 0.01 * 0.25 * 3.6 * ro);
    // Sizes by 1 m/s: 0.25 l/s gives 1.62 m/s in DN 15, so DN 20; 0.2 l/s 1.30 m/s, so DN 20;
    // 0.15 l/s 0.97 m/s fits DN 15.
    EXPECT_EQ(20, s1->DN);
    EXPECT_EQ(20, s2->DN);
    EXPECT_EQ(15, s3->DN);
    const double R1 = SpadRucne(0.25e-3, 0.020, ro, ni);
    const double R2 = SpadRucne(0.20e-3, 0.020, ro, ni);
    const double R3 = SpadRucne(0.15e-3, 0.014, ro, ni);
    EXPECT_NEAR(R1, s1->R, 0.01 * R1);
    EXPECT_NEAR(R2, s2->R, 0.01 * R2);
    EXPECT_NEAR(R3, s3->R, 0.01 * R3);
    // Required pressure at the start: the larger of the two paths with the draw-off's need.
    const double p2 = 10.0 * R1 + 4.0 * R2 + 100000.0;
    const double p3 = 10.0 * R1 + 6.0 * R3 + 50000.0;
    const double ztrata = (p2 > p3 ? p2 - 100000.0 : p3 - 50000.0);
    const double pmin = p2 > p3 ? p2 : p3;
    EXPECT_NEAR(pmin, vetev.dpmin1SV, 0.01 * ztrata);
    EXPECT_TRUE(((p2 > p3 ? s2 : s3)->Priznaky & CUsek::Kriticky) != 0);
    EXPECT_EQ(vetev.dpmin1SV, vetev.ZadDT1SV);
}

TEST_F(VypocetVetve, ZtratyOkruhuJenUsekuSPrutokem)
{
    trubka.Lambda = 50.0;
    auto usek = [&](TIdPtrArray<CUsek>& seznam, int priznaky, double Qu) {
        CUsek* u = Usek(seznam, priznaky, seznam.Count + 1, 100.0);
        u->RadekTrubky = trubka.Prumery.Array.At(1);
        u->DN = 20;
        u->w = 0.3;
        u->L = 8.0;
        u->to = 20.0;
        u->tVody = 55.0;
        u->Qu = Qu;
        u->Ztraty = u->ZtratyBezIzolace = -7.0;
        return u;
    };
    CUsek* okruh = usek(vetev.UsekyOkruhu, CUsek::TV, 0.1);
    CUsek* cv = usek(vetev.UsekyCV, CUsek::CV, 0.05);
    CUsek* bez = usek(vetev.UsekyCV, CUsek::CV, 0.0);
    vetev.ZtratyOkruhu();
    for (CUsek* u : {okruh, cv})
    {
        const double R0 = u->Dej_RIzolaceNe();
        ASSERT_FALSE(IsNoValue(R0));
        // (55 − 20) K × 8 m / R of the bare pipe.
        EXPECT_NEAR(35.0 * 8.0 / R0, u->ZtratyBezIzolace, 1e-9);
    }
    EXPECT_EQ(-7.0, bez->ZtratyBezIzolace);  // no flow, no loss worked out

    vetev.NastavTeploty();
    EXPECT_EQ(55.0, cv->tZac[0]);
    EXPECT_EQ(55.0, cv->tKon[2]);
}

}  // namespace
