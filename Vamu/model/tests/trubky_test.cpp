// Pipe sizing by velocity, by a velocity limit linear in DN and by pressure gradient, and the
// choice of an insulation row. Velocities by hand: w = 4·M/(ρ·π·d²).
#include <math.h>

#include <memory>

#include "CallStack.h"
#include "KUIzolace.h"
#include "KUTrubky.h"
#include "commdef.h"
#include "test_util.h"

namespace {

const double Pi = 3.14159265358979323846;

class Trubky : public VamuTest
{
protected:
    void SetUp() override
    {
        VamuTest::SetUp();
        CallStackSkipBenchmark();
        m_zasobnik.reset(new CCallStack);
        // Inner diameters 16, 20, 26 and 32.6 mm.
        Pridej(15, 20.0, 2.0);
        Pridej(20, 25.0, 2.5);
        Pridej(25, 32.0, 3.0);
        Pridej(32, 40.0, 3.7);
    }
    void TearDown() override
    {
        m_zasobnik.reset();
        VamuTest::TearDown();
    }
    CDNTrubky* Pridej(int dn, double D, double s)
    {
        CDNTrubky* v = new CDNTrubky;
        v->DN = dn;
        v->D = D;
        v->s = s;
        v->Typ = &typ;
        EXPECT_GE(typ.Prumery.Add(v), 0);
        return v;
    }
    static double W(double M, double rho, double d) { return 4.0 * M / (rho * Pi * d * d); }
    std::unique_ptr<CCallStack> m_zasobnik;
    CKUTrubky typ;
};

TEST_F(Trubky, NavrhPodleRychlosti)
{
    struct Pripad
    {
        double dMin, wMax, M;
        int DN;
        double w;
    };
    const Pripad pripady[] = {
        // 2.49, 1.59 and 0.94 m/s: the third size
        {0.0, 1.0, 0.5, 25, W(0.5, 1000.0, 0.026)},
        {0.0, 2.5, 0.5, 15, W(0.5, 1000.0, 0.016)},
        // The smallest inner diameter leaves the first two out.
        {0.021, 3.0, 0.5, 25, W(0.5, 1000.0, 0.026)},
        // Nothing fits: the last size, with the velocity of the last one tested.
        {0.0, 0.1, 0.5, 32, W(0.5, 1000.0, 0.0326)},
    };
    for (const Pripad& p : pripady)
    {
        SCOPED_TRACE(testing::Message() << p.dMin << " " << p.wMax);
        double w = -1;
        int DN = 0;
        CDNTrubky* dn = typ.NavrhniDN_w(p.dMin, p.wMax, p.M, 1000.0, w, DN);
        ASSERT_NE(dn, nullptr);
        EXPECT_EQ(dn->DN, p.DN);
        EXPECT_EQ(DN, p.DN);
        EXPECT_NEAR(w, p.w, 1e-9);
    }
    double w = 0;
    EXPECT_NEAR(W(0.5, 1000.0, 0.016), 2.49, 0.005);
    EXPECT_NEAR(W(0.5, 1000.0, 0.020), 1.59, 0.005);
    EXPECT_NEAR(W(0.5, 1000.0, 0.026), 0.94, 0.005);
    int DN = 0;
    EXPECT_EQ(typ.NavrhniDN_w(0.0, 1.0, 0.5, 0.0, w, DN), nullptr);
    EXPECT_EQ(DN, -1);
}

TEST_F(Trubky, MezRychlostiPodleDN)
{
    struct Pripad
    {
        int DN, DN1, DN2;
        double w1, w2, mez;
    };
    const Pripad pripady[] = {
        {32, 15, 50, 0.5, 1.5, 0.5 + 17.0 / 35.0},
        {15, 15, 50, 0.5, 1.5, 0.5},
        {50, 15, 50, 0.5, 1.5, 1.5},
        // Equal limits: a constant limit, no division by zero.
        {32, 15, 50, 1.0, 1.0, 1.0},
        // Equal DNs: the first limit.
        {32, 25, 25, 0.7, 1.5, 0.7},
    };
    for (const Pripad& p : pripady)
    {
        SCOPED_TRACE(testing::Message() << p.DN << " " << p.DN1 << " " << p.DN2 << " " << p.w1 << " " << p.w2);
        EXPECT_NEAR(CKUTrubky::LimitW(p.DN, p.DN1, p.DN2, p.w1, p.w2), p.mez, 1e-12);
    }
    EXPECT_NEAR(CKUTrubky::LimitW(32, 15, 50, 0.5, 1.5), 0.986, 0.0005);

    // M = 0.5 kg/s: 2.49 > 0.5, 1.59 > 0.643, 0.94 > 0.786, 0.60 ≤ 0.986: DN 32.
    double w = -1;
    int DN = 0;
    CDNTrubky* dn = typ.NavrhniDN_wDN(0.0, 15, 50, 0.5, 1.5, 0.5, 1000.0, w, DN);
    ASSERT_NE(dn, nullptr);
    EXPECT_EQ(DN, 32);
    EXPECT_NEAR(w, W(0.5, 1000.0, 0.0326), 1e-9);
    // w1 = w2 and DN1 = DN2 size the pipe without a floating-point fault.
    EXPECT_EQ(typ.NavrhniDN_wDN(0.0, 15, 50, 1.0, 1.0, 0.5, 1000.0, w, DN)->DN, 25);
    EXPECT_EQ(typ.NavrhniDN_wDN(0.0, 25, 25, 1.0, 3.0, 0.5, 1000.0, w, DN)->DN, 25);
    EXPECT_EQ(typ.NavrhniDN_wDN(0.0, 15, 50, 0.5, 1.5, 0.5, -1.0, w, DN), nullptr);
    EXPECT_EQ(DN, -1);
}

TEST_F(Trubky, NavrhPodleSpadu)
{
    // Laminar flow, λ = 64/Re: R = 64·ν/(w·d) · 0.8114 · M²/(ρ·d⁵).
    const double M = 0.001, rho = 1000.0, ni = 1e-6;
    auto R = [&](double d) {
        const double w = W(M, rho, d);
        return 64.0 * ni / (w * d) * 0.8114 * M * M / (rho * pow(d, 5));
    };
    double w = -1, r = -1;
    int DN = 0;
    // 0.62 Pa/m at DN 15, 0.25 Pa/m at DN 20.
    CDNTrubky* dn = typ.NavrhniDN_R(0.0, 0.5, M, rho, ni, w, r, DN);
    ASSERT_NE(dn, nullptr);
    EXPECT_EQ(DN, 20);
    EXPECT_NEAR(r, R(0.020), 1e-9);
    EXPECT_NEAR(w, W(M, rho, 0.020), 1e-12);
    EXPECT_NEAR(R(0.016), 0.622, 0.001);
    // None fits: the last size.
    EXPECT_EQ(typ.NavrhniDN_R(0.0, 0.0001, M, rho, ni, w, r, DN)->DN, 32);
    EXPECT_EQ(typ.NavrhniDN_R(0.0, 0.5, M, 0.0, ni, w, r, DN), nullptr);
    EXPECT_EQ(DN, -1);
}

TEST_F(Trubky, PotlaceneVelikosti)
{
    for (int i = 0; i < typ.Prumery.Array.Count; i++) typ.Prumery.Array.At(i)->PotlaceniVyberu = 1;
    double w = -1, r = -1;
    int DN = 0;
    EXPECT_EQ(typ.NavrhniDN_w(0.0, 10.0, 0.5, 1000.0, w, DN)->DN, 32);
    EXPECT_EQ(DN, 32);
    EXPECT_EQ(typ.NavrhniDN_wDN(0.0, 15, 50, 5.0, 5.0, 0.5, 1000.0, w, DN)->DN, 32);
    EXPECT_EQ(typ.NavrhniDN_R(0.0, 1e9, 0.5, 1000.0, 1e-6, w, r, DN)->DN, 32);
}

TEST_F(Trubky, VelikostAJejiRozmer)
{
    EXPECT_EQ(typ.Dej_DN(20)->DN, 20);
    EXPECT_EQ(typ.Dej_DN(21), nullptr);
    EXPECT_EQ(typ.Dej_DNOd(21)->DN, 25);
    EXPECT_EQ(typ.Dej_DNOd(33), nullptr);
    EXPECT_NEAR(typ.Dej_di(25), 0.026, 1e-12);
    EXPECT_TRUE(IsNoValue(typ.Dej_di(40)));
    CDNTrubky* dn = typ.Dej_DN(32);
    dn->Nastav_DxS();
    EXPECT_STREQ(dn->Rozmer, "40x3.7");
    dn->D = 26.9;
    dn->s = 2.65;
    dn->Nastav_DxS();
    EXPECT_STREQ(dn->Rozmer, "26.9x2.65");
    CDNTrubky neplatny;
    EXPECT_FALSE(neplatny.JePlatny());
    EXPECT_EQ(neplatny.Dej_w(0.5, 1000.0), 0.0);
    EXPECT_EQ(dn->Dej_w(NoValue, 1000.0), 0.0);
}

CRadaIzolace* Rada(CKUIzolace& model, int cislo, double d2, double s)
{
    CRadaIzolace* r = new CRadaIzolace;
    r->KC = cislo;
    CDNIzolace* radek = new CDNIzolace;
    radek->Cislo = 1;
    radek->d2 = d2;
    radek->s = s;
    r->Radky.Add(radek);
    model.Rady.Add(r);
    return r;
}

TEST_F(Trubky, IzolacePodlePrumeruATloustky)
{
    CKUIzolace model;
    Rada(model, 1, 28.0, 9.0);
    Rada(model, 2, 28.0, 13.0);
    Rada(model, 3, 28.0, 19.0);
    Rada(model, 4, 35.0, 15.0);  // only a larger diameter: not considered
    struct Pripad
    {
        double s, vysledek;
    };
    for (const Pripad& p : {Pripad{15.0, 19.0}, Pripad{25.0, 19.0}, Pripad{13.0, 13.0}, Pripad{5.0, 9.0}})
    {
        SCOPED_TRACE(p.s);
        CDNIzolace* r = model.Dej_RadekProPrumerATloustku(28.0, p.s);
        ASSERT_NE(r, nullptr);
        EXPECT_DOUBLE_EQ(r->s, p.vysledek);
        EXPECT_DOUBLE_EQ(r->d2, 28.0);
    }
    EXPECT_EQ(model.Dej_RadekProPrumerATloustku(40.0, 13.0), nullptr);
    EXPECT_EQ(model.Dej_Radek(2, 1)->s, 13.0);
    EXPECT_EQ(model.Dej_Radek(2, 2), nullptr);
    EXPECT_EQ(model.Dej_Radu(4)->KC, 4);

    // One series without diameters: by thickness alone.
    CKUIzolace deska;
    CRadaIzolace* r = Rada(deska, 1, 0.0, 10.0);
    CDNIzolace* druhy = new CDNIzolace;
    druhy->Cislo = 2;
    druhy->s = 20.0;
    r->Radky.Add(druhy);
    EXPECT_DOUBLE_EQ(deska.Dej_RadekProPrumerATloustku(28.0, 15.0)->s, 20.0);
    EXPECT_DOUBLE_EQ(deska.Dej_RadekProPrumerATloustku(28.0, 25.0)->s, 20.0);
    EXPECT_TRUE(deska.JeBezPrumeru());
    deska.KatUdaje.TypID = -1;  // entered by the user
    EXPECT_FALSE(deska.JeBezPrumeru());
    EXPECT_FALSE(model.JeBezPrumeru());  // several series
}

}  // namespace
