// Cell values of the evaluation tables: the reduced reference by calculation variant, the
// ratios, the compliance texts and an upper-table row of the export record.
#include <string.h>

#include "ExportHPB.h"
#include "TabulkyHodnoceni.h"
#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;

class Tabulky : public EnbTest
{
protected:
    void SetUp() override
    {
        EnbTest::SetUp();
        h.NePrEHB = 900.0;
        h.NePrERB = 1000.0;
        h.NePrERBNova = 1000.0;
        h.NePrERBP = 1200.0;
        n.FaktorRB2015 = 0.9;
        n.FaktorNZEB = 0.8;
        n.FaktorSnizeniBudovy = 0.8;
    }
    CHodnotyTabulky h;
    CNastaveniHodnoceni n;
};

TEST_F(Tabulky, RB2015ByVariantBand)
{
    struct { int vv; double ocekavano; } pripady[] = {{0, 900.0}, {2, 900.0}, {3, 1080.0}, {6, 1080.0}, {7, 777.0}, {8, 777.0}};
    for (const auto& p : pripady)
    {
        n.VariantaVypoctu = p.vv;
        double v = 0.0;
        ASSERT_TRUE(HodnotaRB2015(n, h, 777.0, v)) << p.vv;
        EXPECT_NEAR(v, p.ocekavano, 1e-9) << p.vv;
    }
    n.VypocetNZEB = 1;
    double v = 0.0;
    EXPECT_FALSE(HodnotaRB2015(n, h, 777.0, v));
}

TEST_F(Tabulky, NonRenewableRatio)
{
    double v = 0.0;
    n.VariantaVypoctu = 5;
    ASSERT_TRUE(PomerNePrE(n, h, v));
    EXPECT_NEAR(v, 0.9, 1e-12);
    n.Hodnoceni2015 = 1;
    ASSERT_TRUE(PomerNePrE(n, h, v));
    EXPECT_NEAR(v, 1.0, 1e-12);
    n.Hodnoceni2015 = 0;
    n.VypocetNZEB = 1;
    ASSERT_TRUE(PomerNePrE(n, h, v));
    EXPECT_NEAR(v, 900.0 / 800.0, 1e-12);
    n.VariantaVypoctu = 7;  // from VV 7 against the new reference alone
    h.NePrERBNova = 600.0;
    ASSERT_TRUE(PomerNePrE(n, h, v));
    EXPECT_NEAR(v, 1.5, 1e-12);
    h.NePrERBNova = 0.0;
    EXPECT_FALSE(PomerNePrE(n, h, v));
    h.NePrERB = 0.0;
    EXPECT_FALSE(PomerNePrE(n, h, v));
}

TEST_F(Tabulky, ComplianceAndNearlyZeroColumns)
{
    h.DodanaHB = 500.0;
    h.DodanaRBP = 500.0;
    EXPECT_STREQ(Splnuje6Dodana(h), "ANO");
    h.DodanaHB = 500.5;
    EXPECT_STREQ(Splnuje6Dodana(h), "NE");
    EXPECT_STREQ(Splnuje6NePrE(n, h, 850.0), "ANO");  // against RB 1200
    n.Hodnoceni2015 = 1;
    EXPECT_STREQ(Splnuje6NePrE(n, h, 850.0), "NE");   // against the RB2015 value
    n.VypocetNZEB = 1;
    EXPECT_EQ(Splnuje6NePrE(n, h, 850.0), nullptr);

    n.VypocetNZEB = 0;
    EXPECT_NEAR(HodnotaRBNula(n, h, 700.0), 0.0, 1e-12);
    n.VypocetNZEB = 1;
    n.VariantaVypoctu = 6;
    EXPECT_NEAR(HodnotaRBNula(n, h, 700.0), 960.0, 1e-9);
    n.VariantaVypoctu = 7;
    EXPECT_NEAR(HodnotaRBNula(n, h, 700.0), 700.0, 1e-9);

    double v = 0.0;
    n.VariantaVypoctu = 6;
    ASSERT_TRUE(SpodniRB2015(n, h, v));
    EXPECT_NEAR(v, 900.0, 1e-9);
    ASSERT_TRUE(SpodniRBNula(n, h, v));
    EXPECT_NEAR(v, 800.0, 1e-9);
    ASSERT_TRUE(SpodniPomer(n, h, v));
    EXPECT_NEAR(v, 900.0 / 800.0, 1e-12);
    n.VariantaVypoctu = 7;  // values the lower table has not computed yet stay empty
    EXPECT_FALSE(SpodniRB2015(n, h, v));
    EXPECT_FALSE(SpodniRBNula(n, h, v));
    EXPECT_FALSE(MernaEnergie(100.0, 0.0, v));
    ASSERT_TRUE(MernaEnergie(100.0, 40.0, v));
    EXPECT_NEAR(v, 2.5, 1e-12);
}

TEST_F(Tabulky, UpperRowIntoTheExportRecord)
{
    CXKEB_HPB_G1 r;
    VyplnRadekHorni(r, 1000.0, 2000.0, 50.0, 80.0, 150.0);
    EXPECT_NEAR(r.DodanaHB, 1050.0, 1e-9);
    EXPECT_NEAR(r.DodanaRB, 2080.0, 1e-9);
    EXPECT_NEAR(r.Pomer, 1050.0 / 2080.0, 1e-12);
    EXPECT_STREQ(r.Trida, "B");
    EXPECT_NEAR(r.DolniMez, 1040.0, 1e-9);
    EXPECT_NEAR(r.HorniMez, 1560.0, 1e-9);
    EXPECT_NEAR(r.Odchylka, 10.0, 1e-9);
    EXPECT_NEAR(r.MernaHB, 7.0, 1e-9);
    // No reference energy: no ratio, no class, bounds 0 and the deviation the HB value.
    VyplnRadekHorni(r, 0.0, 0.0, 30.0, 0.0, 0.0);
    EXPECT_NEAR(r.Pomer, 0.0, 1e-12);
    EXPECT_STREQ(r.Trida, "");
    EXPECT_NEAR(r.DolniMez, 0.0, 1e-12);
    EXPECT_NEAR(r.HorniMez, 0.0, 1e-12);
    EXPECT_NEAR(r.Odchylka, 30.0, 1e-9);
    EXPECT_NEAR(r.MernaHB, 0.0, 1e-12);
}

}  // namespace
