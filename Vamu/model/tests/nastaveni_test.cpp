// Valve sizes of the water program: the nearest size, the nominal-flow presetting of the flow
// regulators and the presetting for a required pressure loss. Expected values are worked out
// by hand: q = 1000·M/ρ (l/h), Δp = 100·M²/(ρ·kv²) + 1000·Fc, kv_req = M·√(100/(ρ·Δp)),
// which at ρ = 1000 and Δp = 100000 Pa is M/1000.
#include <string.h>

#include <memory>
#include <vector>

#include "CallStack.h"
#include "KUVentil.h"
#include "commdef.h"
#include "ptools.h"
#include "test_util.h"
#include "tracecapture.h"

namespace {

class Ventil : public VamuTest
{
protected:
    void SetUp() override
    {
        VamuTest::SetUp();
        CallStackSkipBenchmark();
        m_zasobnik.reset(new CCallStack);
    }
    void TearDown() override
    {
        m_zasobnik.reset();
        VamuTest::TearDown();
    }
    CDNVentilu* Velikost(int dn, int index = 0)
    {
        CDNVentilu* v = new CDNVentilu;
        v->DN = dn;
        v->IndexDN = index;
        EXPECT_GE(typ.ZaradDN(v), 0);
        return v;
    }
    std::unique_ptr<CCallStack> m_zasobnik;
    CKUVentilu typ;
};

struct RadekD
{
    double Np, Vn, Fc, kvs;
    const char* provedeni;
    const char* oznaceni;
};

void PridejD(CDNVentilu* v, const std::vector<RadekD>& radky)
{
    int pc = 1;
    for (const RadekD& r : radky)
    {
        CNastD* d = new CNastD;
        d->PC = pc++;
        d->Np = r.Np;
        d->Vn = r.Vn;
        d->Fc = r.Fc;
        d->kvs = r.kvs;
        d->Provedeni = r.provedeni;
        d->OznaceniTypu = r.oznaceni;
        v->NastaveniD.Add(d);
    }
}

void PridejA(CDNVentilu* v, const std::vector<std::vector<double>>& radky)  // {Np, kv, Xp}
{
    int pc = 1;
    for (const auto& r : radky)
    {
        CNastA* a = new CNastA;
        a->PC = pc++;
        a->Np = r[0];
        a->kv = r[1];
        a->Xp = r.size() > 2 ? r[2] : 0.0;
        v->NastaveniA.Add(a);
    }
}

const std::vector<RadekD> TriRadky = {
    {1.0, 300.0, 12.5, 0.0, "P1", "REG 15 A"},
    {2.0, 600.0, 10.0, 2.0, "P2", "REG 15 B"},
    {3.0, 900.0, 8.0, 4.0, "P3", "REG 15 C"},
};

TEST_F(Ventil, NejblizsiVelikost)
{
    EXPECT_EQ(typ.Dej_DNNejblizsi(32), nullptr);  // no sizes
    CDNVentilu* dn25 = Velikost(25);
    CDNVentilu* dn40 = Velikost(40);
    EXPECT_EQ(typ.Dej_DNNejblizsi(32), dn40);
    EXPECT_EQ(typ.Dej_DNNejblizsi(25), dn25);
    EXPECT_EQ(typ.Dej_DNNejblizsi(50), dn40);  // none above: the largest below

    CKUVentilu maly;
    CDNVentilu* a = new CDNVentilu;
    a->DN = 15;
    CDNVentilu* b = new CDNVentilu;
    b->DN = 20;
    maly.ZaradDN(a);
    maly.ZaradDN(b);
    EXPECT_EQ(maly.Dej_DNNejblizsi(32), b);

    // The DN found has only another DN index: none.
    CKUVentilu varianty;
    CDNVentilu* c = new CDNVentilu;
    c->DN = 50;
    c->IndexDN = 1;
    varianty.ZaradDN(c);
    EXPECT_EQ(varianty.Dej_DNNejblizsi(32), nullptr);
    EXPECT_EQ(varianty.Dej_DN(50, 1), c);
}

struct PripadD
{
    int kod;
    int indexKodu;
    double M;
    int vysledek;
    double Vn, Np, kvs;
    const char* znacka;
    int dp;
};

TEST_F(Ventil, NastaveniPodleJmenovitehoPrutoku)
{
    const PripadD pripady[] = {
        // q = 500 l/h: the 600 l/h row; 10 kPa + 100·500²/(1000·2²) = 10000 + 6250
        {222, 0, 500.0, 1, 600.0, 2.0, 2.0, "", 16250},
        {221, 0, 500.0, 1, 600.0, 2.0, 2.0, "", 16250},
        {225, 0, 500.0, 1, 600.0, 2.0, 2.0, "", 16250},
        // A row without kvs loses its Fc only.
        {222, 0, 200.0, 1, 300.0, 1.0, 0.0, "", 12500},
        // Beyond the table: nothing, "?".
        {222, 0, 950.0, 0, 0.0, 0.0, 0.0, "?", 0},
        // Out of the range of the code index: "!" with or without a row.
        {222, 32, 80.0, 1, 300.0, 1.0, 0.0, "!", 12500},
        {222, 32, 950.0, 0, 0.0, 0.0, 0.0, "?", 0},
        {222, 32, 3800.0, 0, 0.0, 0.0, 0.0, "!", 0},
        {222, 22, 3900.0, 0, 0.0, 0.0, 0.0, "!", 0},
        {222, 22, 850.0, 1, 900.0, 3.0, 4.0, "", RoundToInt(8000.0 + 100.0 * 850.0 * 850.0 / (1000.0 * 16.0))},
        // Thermostatic heads of the fixed kvs: 100·500²/(1000·2²) + 5 kPa, presetting 1.
        {201, 0, 500.0, 1, 0.0, 1.0, 2.0, "", 11250},
        // Another kind: nothing, no mark.
        {120, 0, 500.0, 0, 0.0, 0.0, 0.0, "", 0},
    };
    for (const PripadD& p : pripady)
    {
        SCOPED_TRACE(testing::Message() << "kod " << p.kod << " index " << p.indexKodu << " M " << p.M);
        CKUVentilu t;
        t.Kod = p.kod;
        t.IndexKodu = p.indexKodu;
        CDNVentilu* v = new CDNVentilu;
        v->DN = 15;
        v->kvs = 2.0;
        v->Fc = 5;
        t.ZaradDN(v);
        PridejD(v, TriRadky);
        double Vn = -1, Np = -1, kvs = -1;
        CNastD* radek = nullptr;
        char text[32] = "x", oznaceni[32] = "x", znacka[4] = "x";
        int dp = -1;
        const int vysledek = v->Dej_Nastaveni_D(1000.0, p.M, &Vn, &Np, &kvs, &radek, text, oznaceni, znacka, &dp);
        EXPECT_EQ(vysledek, p.vysledek);
        EXPECT_DOUBLE_EQ(Vn, p.Vn);
        EXPECT_DOUBLE_EQ(Np, p.Np);
        EXPECT_DOUBLE_EQ(kvs, p.kvs);
        EXPECT_STREQ(znacka, p.znacka);
        EXPECT_EQ(dp, p.dp);
        if (p.Vn > 0.0)
        {
            ASSERT_NE(radek, nullptr);
            EXPECT_DOUBLE_EQ(radek->Vn, p.Vn);
            EXPECT_STREQ(text, (const char*)radek->Provedeni);
            EXPECT_STREQ(oznaceni, (const char*)radek->OznaceniTypu);
        }
        else if (p.kod != 201)
        {
            EXPECT_STREQ(text, "");
            EXPECT_STREQ(oznaceni, "");
        }
    }
}

TEST_F(Ventil, NastaveniPodleJmenovitehoPrutokuBereDvacetZnakuOznaceni)
{
    typ.Kod = 222;
    CDNVentilu* v = Velikost(15);
    PridejD(v, {{1.0, 300.0, 10.0, 0.0, "Provedeni dlouhe 18", "ABCDEFGHIJKLMNOPQRSTUVWXY"}});
    double Vn, Np, kvs;
    char text[32], oznaceni[32], znacka[4];
    int dp;
    ASSERT_EQ(v->Dej_Nastaveni_D(1000.0, 100.0, &Vn, &Np, &kvs, nullptr, text, oznaceni, znacka, &dp), 1);
    EXPECT_STREQ(oznaceni, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_STREQ(text, "Provedeni dlouh");
}

TEST_F(Ventil, NastaveniPodleJmenovitehoPrutokuBezHustotyATypu)
{
    typ.Kod = 222;
    CDNVentilu* v = Velikost(15);
    PridejD(v, TriRadky);
    double Vn = -1, Np = -1, kvs = -1;
    char text[32] = "x", oznaceni[32] = "x", znacka[4] = "x";
    int dp = -1;
    tracecapture::Take();
    EXPECT_EQ(v->Dej_Nastaveni_D(NoValue, 500.0, &Vn, &Np, &kvs, nullptr, text, oznaceni, znacka, &dp), 0);
    EXPECT_NE(tracecapture::Take().find("CDNVentilu::Dej_Nastaveni_D(), neni urceno Ro, nastaveni nelze urcit."),
              std::string::npos);
    EXPECT_EQ(dp, 0);
    EXPECT_STREQ(znacka, "");
    CDNVentilu bezTypu(*v);
    bezTypu.Typ = nullptr;
    EXPECT_EQ(bezTypu.Dej_Nastaveni_D(1000.0, 500.0, &Vn, &Np, &kvs, nullptr, text, oznaceni, znacka, &dp), 0);
    EXPECT_NE(tracecapture::Take().find("DN ventilu nezna typ"), std::string::npos);
}

struct PripadA
{
    const char* nazev;
    int kod;
    double NpMax;
    double NpPevne;
    double M;  // kv_req = M / 1000 at Δp 100000 Pa
    double Np, kv;
    const char* znacka;
};

TEST_F(Ventil, NastaveniProPozadovanouZtratu)
{
    const std::vector<std::vector<double>> dvaRadky = {{1.0, 0.10}, {2.0, 0.30}};
    const std::vector<std::vector<double>> ctyriRadky = {{1.0, 0.1}, {2.0, 0.3}, {3.0, 0.5}, {4.0, 0.7}};
    const double bezMeze = 1.7976931348623157e308;
    struct Radek
    {
        PripadA p;
        const std::vector<std::vector<double>>* radky;
    };
    const Radek pripady[] = {
        // n = 10 steps of 0.1 and 0.02 in kv; three steps reach 0.16 > 0.15
        {{"121 po krocich", 121, bezMeze, 0.0, 150.0, 1.3, 0.16, ""}, &dvaRadky},
        // 1 + (2 - 1)·(0.2 - 0.1)/(0.3 - 0.1)
        {{"129 interpolace", 129, bezMeze, 0.0, 200.0, 1.5, 0.2, ""}, &dvaRadky},
        {{"120 prvni radek", 120, bezMeze, 0.0, 50.0, 1.0, 0.1, "D"}, &ctyriRadky},
        {{"120 nad posledni", 120, bezMeze, 0.0, 900.0, 4.0, 0.7, "H"}, &ctyriRadky},
        {{"120 radek nad kv", 120, bezMeze, 0.0, 400.0, 3.0, 0.5, ""}, &ctyriRadky},
        // Np max 3: row 4 lies above it, row 3 is taken with "X".
        {{"120 Np max", 120, 3.0, 0.0, 600.0, 3.0, 0.5, "X"}, &ctyriRadky},
        // A fixed presetting 3 (kv 0.5) above kv_req 0.3: kv_req 0.5, "O", and the "H" of
        // the last row does not replace it.
        {{"120 pevne nastaveni", 120, bezMeze, 3.0, 300.0, 4.0, 0.7, "O"}, &ctyriRadky},
        // Np max below the first row: no row at all.
        {{"120 Np max pod prvnim radkem", 120, 0.5, 0.0, 300.0, 0.0, 0.0, ""}, &ctyriRadky},
        {{"129 Np max pod prvnim radkem", 129, 0.5, 0.0, 300.0, 0.0, 0.0, ""}, &ctyriRadky},
        // No row rated at 2 K.
        {{"130 bez Xp 2", 130, bezMeze, 0.0, 300.0, 0.0, 0.0, ""}, &ctyriRadky},
    };
    for (const Radek& r : pripady)
    {
        const PripadA& p = r.p;
        SCOPED_TRACE(p.nazev);
        CKUVentilu t;
        t.Kod = p.kod;
        CDNVentilu* v = new CDNVentilu;
        v->DN = 15;
        v->NpMax = p.NpMax;
        t.ZaradDN(v);
        PridejA(v, *r.radky);
        double Np = -1, kv = -1, Xp = -1, XpVyp = 7.0;
        char text[32] = "x", znacka[4] = "x";
        int dp = -1;
        EXPECT_EQ(v->Dej_Nastaveni(100000, p.NpPevne, 1000.0, p.M, &Np, &kv, &Xp, &XpVyp, text, znacka, &dp), 1);
        EXPECT_NEAR(Np, p.Np, 1e-9);
        EXPECT_NEAR(kv, p.kv, 1e-9);
        EXPECT_STREQ(znacka, p.znacka);
        EXPECT_DOUBLE_EQ(XpVyp, 7.0);  // kept where nothing sets it
        // The loss of the kv found at the flow.
        EXPECT_EQ(dp, p.kv > 0.0 ? RoundToInt(100.0 * p.M * p.M / (1000.0 * p.kv * p.kv)) : 0);
    }
}

TEST_F(Ventil, NastaveniBezRadkuC)
{
    for (int kod : {167, 169})
    {
        CKUVentilu t;
        t.Kod = kod;
        CDNVentilu* v = new CDNVentilu;
        v->DN = 15;
        t.ZaradDN(v);
        double Np = -1, kv = -1, Xp = -1, XpVyp = 0;
        char text[32] = "x", znacka[4] = "x";
        int dp = -1;
        EXPECT_EQ(v->Dej_Nastaveni(10000, 0.0, 1000.0, 300.0, &Np, &kv, &Xp, &XpVyp, text, znacka, &dp), 1);
        EXPECT_EQ(Np, 0.0);
        EXPECT_EQ(dp, 0);
        EXPECT_STREQ(znacka, "");
    }
}

TEST_F(Ventil, NastaveniBezTypu)
{
    CDNVentilu v;
    double Np = -1, kv = -1, Xp = -1, XpVyp = 0;
    char text[32] = "x", znacka[4] = "x";
    int dp = -1;
    tracecapture::Take();
    EXPECT_EQ(v.Dej_Nastaveni(10000, 0.0, 1000.0, 300.0, &Np, &kv, &Xp, &XpVyp, text, znacka, &dp), 0);
    EXPECT_NE(tracecapture::Take().find("DN ventilu nezna typ"), std::string::npos);
    EXPECT_EQ(Np, 0.0);
    EXPECT_EQ(kv, 0.0);
    EXPECT_STREQ(znacka, "");
}

}  // namespace
