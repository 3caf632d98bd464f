// Local resistances of a water section: coefficients by kind, the junction formulas, the sum
// over a section, the counts the grids set and the reductions at press joints.
#include <math.h>

#include "KUTrubky.h"
#include "vodni_zaznamy.h"

namespace {

class Odpory : public VamuTest
{
};

COdporZ* Odpor(CUsek& u, int druh, int pocet, double zeta = 0.0)
{
    COdporZ* o = new COdporZ(druh);
    o->Pocet = pocet;
    o->Zeta = zeta;
    u.Odpory.Array.Add(o);
    return o;
}

TEST_F(Odpory, KolenaAObloukyPodleDN)
{
    struct Pripad
    {
        int druh, DN;
        double ocekavane;
    } pripady[] = {
        {21, 20, 4.5}, {21, 50, 1.5}, {21, 10, 6.0}, {21, 4, 2.1},  // below DN 6: 3 × ζ
        {22, 15, 4.5}, {22, 25, 3.0}, {22, 40, 1.8}, {22, 80, 0.9},
        {23, 6, 3.0},  {23, 18, 1.8}, {23, 30, 1.2}, {23, 50, 0.3},
        {10, 20, 2.1}, {14, 50, 2.1},  // other kinds: count × ζ
    };
    for (const Pripad& p : pripady)
    {
        CUsek u;
        u.DN = p.DN;
        Odpor(u, p.druh, 3, 0.7);
        EXPECT_NEAR(p.ocekavane, u.Dej_SumaZeta(), 1e-12) << "druh " << p.druh << " DN " << p.DN;
    }
}

TEST_F(Odpory, VzorceOdbocek)
{
    COdporZ o(1);
    // r = 0.3: 104.7407 × 0.000742^0.3.
    EXPECT_NEAR(104.7407 * exp(0.3 * log(0.000742)), o.Vypocet(100.0, 30.0, 0.02, 0.02), 1e-9);
    EXPECT_NEAR(12.06, o.Zeta, 0.01);
    EXPECT_NEAR(9.707197 - 10.00557, o.Vypocet(100.0, 100.0, 0.02, 0.02), 1e-12);
    EXPECT_LT(o.Zeta, 0.0);

    // a = 100, b = 50, c = 0.02, d = 0.016: hand values of the formulas.
    const double a = 100.0, b = 50.0, c = 0.02, d = 0.016;
    COdporZ k2(2), k3(3), k4(4), k5(5), k6(6), k7(7), k9(9);
    EXPECT_NEAR((1.0 - 4.0) * 0.25, k2.Vypocet(a, b, c, d), 1e-12);
    EXPECT_NEAR(pow(2.0 * 0.64, 2) + 0.9, k3.Vypocet(a, b, c, d), 1e-12);
    // s = 1.5625 > 0.1, t = 0.78125, 1 − a/b = −1.
    const double zaklad = 1.0 + (1.0 - 2.0) * 0.78125 * 0.78125;
    EXPECT_NEAR(zaklad * 0.6 / (pow(2.0, 0.25) * pow(0.78125, 0.25)), k4.Vypocet(a, b, c, d), 1e-12);
    EXPECT_NEAR(pow(0.5 * 1.5625, 2) + 0.3, k5.Vypocet(a, b, c, d), 1e-12);
    EXPECT_NEAR(0.25 + pow(0.5 * 1.5625, 2) + 1.5, k6.Vypocet(a, b, c, d), 1e-12);
    EXPECT_NEAR(0.3, k5.Zeta - pow(0.5 * 1.5625, 2), 1e-12);
    // Kind 7 by the diameter in mm, not kept as ζ.
    const double pasma[][2] = {{5.0, 0.0}, {6.0, 2.0}, {17.9, 2.0}, {18.0, 1.5}, {30.0, 1.0}, {50.0, 0.5}};
    for (const auto& p : pasma) EXPECT_EQ(p[1], k7.Vypocet(0.0, 0.0, p[0], 0.0)) << p[0];
    EXPECT_EQ(0.0, k7.Zeta);
    EXPECT_EQ(0.0, k9.Vypocet(a, b, c, d));
    // Zero flows or diameters give no coefficient and no floating-point fault.
    EXPECT_EQ(0.0, k2.Vypocet(0.0, 0.0, c, d));
    EXPECT_EQ(0.0, k3.Vypocet(a, b, 0.0, 0.0));
}

// Two sections of 24 × 2 (d 20 mm) and 20 × 2 (d 16 mm), the second after the first.
struct Dvojice
{
    CKUTrubky typ;
    CDNTrubky* r20;
    CDNTrubky* r15;
    CUsek prvni, druhy;
    Dvojice()
    {
        r20 = Radek(20, 24.0);
        r15 = Radek(15, 20.0);
        prvni.RadekTrubky = r20;
        prvni.DN = 20;
        prvni.M = 100.0;
        druhy.RadekTrubky = r15;
        druhy.DN = 15;
        druhy.M = 50.0;
        druhy.Predchozi = &prvni;
    }
    CDNTrubky* Radek(int dn, double D)
    {
        CDNTrubky* r = new CDNTrubky;
        r->DN = dn;
        r->D = D;
        r->s = 2.0;
        typ.Prumery.Array.Add(r);
        return r;
    }
};

TEST_F(Odpory, SoucetSOdbockamiAPodminkami)
{
    Dvojice p;
    Odpor(p.druhy, 1, 1);
    Odpor(p.druhy, 2, 1);
    Odpor(p.druhy, 21, 2);  // 2 × 2.0 at DN 15
    Odpor(p.druhy, 7, 1);   // 16 mm: 2.0
    COdporZ k1(1), k2(2);
    const double z1 = k1.Vypocet(100.0, 50.0, 0.020, 0.016);
    const double z2 = k2.Vypocet(50.0, 100.0, 0.016, 0.020);
    EXPECT_NEAR(z1 + z2 + 4.0 + 2.0, p.druhy.Dej_SumaZeta(), 1e-12);
    EXPECT_NEAR(z1, p.druhy.Odpory.Array.At(0)->Zeta, 1e-12);

    // A preceding section without a pipe size, or no flow: the junction items add nothing.
    p.prvni.RadekTrubky = nullptr;
    EXPECT_NEAR(6.0, p.druhy.Dej_SumaZeta(), 1e-12);
    p.prvni.RadekTrubky = p.r20;
    p.prvni.M = 0.0;
    EXPECT_NEAR(6.0, p.druhy.Dej_SumaZeta(), 1e-12);
    p.druhy.Predchozi = nullptr;
    EXPECT_NEAR(6.0, p.druhy.Dej_SumaZeta(), 1e-12);
    // Without its own pipe size the kind-7 item adds nothing either.
    p.druhy.RadekTrubky = nullptr;
    EXPECT_NEAR(4.0, p.druhy.Dej_SumaZeta(), 1e-12);
}

TEST_F(Odpory, LisovaneSpojeBerouPrumerTvarovky)
{
    CUloha uloha;
    CUloha* dosavadni = Uloha;
    Uloha = &uloha;
    uloha.LisovaneSpoje = 0;
    Dvojice p;
    Odpor(p.druhy, 3, 1);
    p.r20->Hodnoty[0] = 18.0;  // press fitting of the 24 × 2 pipe: 18 mm
    COdporZ k3(3);
    const double bez = k3.Vypocet(100.0, 50.0, 0.020, 0.016);
    EXPECT_NEAR(bez, p.druhy.Dej_SumaZeta(), 1e-12);
    uloha.LisovaneSpoje = 1;
    const double s = k3.Vypocet(100.0, 50.0, 0.018, 0.016);
    EXPECT_NEAR(s, p.druhy.Dej_SumaZeta(), 1e-12);
    EXPECT_GT(fabs(s - bez), 0.01);
    Uloha = dosavadni;
}

TEST_F(Odpory, NastaveniPoctuKolen)
{
    CUsek u;
    u.NastavOdpor(21, 2);
    ASSERT_EQ(1, u.Odpory.Count);
    EXPECT_STREQ("Koleno", u.Odpory.Array.At(0)->Nazev);
    EXPECT_EQ(2, u.Dej_PocetOdporu(21));
    EXPECT_TRUE(u.MaVlastniOdpory());
    u.NastavOdpor(21, 5);
    EXPECT_EQ(1, u.Odpory.Count);
    EXPECT_EQ(5, u.Dej_PocetOdporu(21));
    u.NastavOdpor(23, 1);
    EXPECT_STREQ("Oblouk 90°  r/d = 2,5", u.Odpory.Array.At(1)->Nazev);
    u.NastavOdpor(21, 0);
    EXPECT_EQ(0, u.Dej_PocetOdporu(21));
    EXPECT_EQ(1, u.Odpory.Count);
    u.NastavOdpor(14, 1);
    EXPECT_STREQ("Redukce - zůžení náhlé", u.Odpory.Array.At(1)->Nazev);
    EXPECT_EQ(0.3, u.Odpory.Array.At(1)->Zeta);
    u.NastavOdpor(99, 0);  // nothing to remove
    EXPECT_EQ(2, u.Odpory.Count);
    CUsek prazdny;
    Odpor(prazdny, 3, 1);
    EXPECT_FALSE(prazdny.MaVlastniOdpory());
}

TEST_F(Odpory, RedukceULisovanychSpojuJenJednou)
{
    Dvojice p;
    p.r20->Hodnoty[0] = 18.0;
    p.prvni.NastavOdpor(21, 2);
    p.prvni.NastavOdpor(23, 1);
    p.prvni.DoplnRedukce();
    EXPECT_EQ(4, p.prvni.Dej_PocetOdporu(14));
    EXPECT_EQ(3, p.prvni.Odpory.Count);
    p.prvni.DoplnRedukce();
    EXPECT_EQ(4, p.prvni.Dej_PocetOdporu(14));
    EXPECT_EQ(3, p.prvni.Odpory.Count);
    // One more elbow raises the existing item.
    p.prvni.NastavOdpor(21, 3);
    p.prvni.DoplnRedukce();
    EXPECT_EQ(5, p.prvni.Dej_PocetOdporu(14));
    EXPECT_EQ(3, p.prvni.Odpory.Count);
    // A fitting as wide as the pipe, or no pipe size: nothing.
    p.druhy.NastavOdpor(21, 1);
    p.r15->Hodnoty[0] = 16.0;
    p.druhy.DoplnRedukce();
    EXPECT_EQ(0, p.druhy.Dej_PocetOdporu(14));
    p.druhy.RadekTrubky = nullptr;
    p.druhy.DoplnRedukce();
    EXPECT_EQ(0, p.druhy.Dej_PocetOdporu(14));
}

}  // namespace
