// Classification: the class scale, the bounds of a class, the partial classes, the reduction
// factors of the reference building and the nearly-zero-energy test.
#include "HodnoceniENB.h"
#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;

class Hodnoceni : public EnbTest {};

TEST_F(Hodnoceni, ClassScaleIsClosedAtTheTop)
{
    struct { double pomer; int index; const char* pismeno; } pripady[] = {
        {0.0, -1, " "}, {-0.3, -1, " "}, {0.1, 0, "A"}, {0.5, 0, "A"}, {0.5000001, 1, "B"},
        {0.75, 1, "B"}, {1.0, 2, "C"}, {1.2, 3, "D"}, {1.5, 3, "D"}, {2.0, 4, "E"},
        {2.5, 5, "F"}, {2.6, 6, "G"}, {40.0, 6, "G"},
    };
    for (const auto& p : pripady)
    {
        EXPECT_EQ(DejIndexTridy(p.pomer), p.index) << p.pomer;
        EXPECT_STREQ(TridaKlasifikace(p.pomer), p.pismeno) << p.pomer;
    }
    EXPECT_STREQ(PismenoTridy(-1), " ");
    EXPECT_STREQ(PismenoTridy(-2), " ");
    EXPECT_STREQ(PismenoTridy(7), " ");
}

TEST_F(Hodnoceni, BoundsAreClosedAtTheBottom)
{
    CMezeTridy m;
    // HB exactly half of RB: letter "A", bounds of "B".
    EXPECT_NEAR(m.Urci(1000.0, 500.0), 500.0, 1e-9);
    EXPECT_NEAR(m.DejHorni(), 750.0, 1e-9);
    EXPECT_NEAR(m.DejOdchylku(500.0), 0.0, 1e-9);
    EXPECT_NEAR(m.Urci(1000.0, 200.0), 0.0, 1e-9);
    EXPECT_NEAR(m.DejHorni(), 500.0, 1e-9);
    EXPECT_NEAR(m.DejOdchylku(200.0), 200.0, 1e-9);
    EXPECT_NEAR(m.Urci(1000.0, 1200.0), 1000.0, 1e-9);
    EXPECT_NEAR(m.DejHorni(), 1500.0, 1e-9);
    // Three times RB: open class G, upper bound shown as 0, deviation 0.5 RB.
    EXPECT_NEAR(m.Urci(1000.0, 3000.0), 2500.0, 1e-9);
    EXPECT_NEAR(m.Horni, -1.0, 1e-12);
    EXPECT_NEAR(m.DejHorni(), 0.0, 1e-12);
    EXPECT_NEAR(m.DejOdchylku(3000.0), 500.0, 1e-9);
}

// A value that is exactly a bound (the product as a double holds it) belongs to the class above
// it, whatever precision the products are formed in.
TEST_F(Hodnoceni, ExactBoundsOfAnyReference)
{
    const double faktory[] = {0.75, 1.5, 2.0, 2.5};
    for (double rb : {0.4, 0.7, 0.3, 123.456, 1e-3})
        for (double k : faktory)
        {
            volatile double hb = k * rb;
            CMezeTridy m;
            volatile double dolni = m.Urci(rb, hb);
            EXPECT_EQ(dolni, hb) << rb << " " << k;
            EXPECT_EQ(m.Dolni, hb) << rb << " " << k;
        }
}

TEST_F(Hodnoceni, PartialClasses)
{
    EXPECT_EQ(DejTriduUcelu(800.0, 1000.0), 2);
    EXPECT_EQ(DejTriduUcelu(800.0, 0.0), -1);
    EXPECT_EQ(DejTriduUcelu(0.0, 1000.0), -1);
    EXPECT_EQ(DejTriduChlazeni(0.0, 0.0), -2);
    EXPECT_EQ(DejTriduChlazeni(100.0, 0.0), -1);
    EXPECT_EQ(DejTriduChlazeni(100.0, 400.0), 0);
    EXPECT_EQ(DejTriduVlhceni(0.01), 2);
    EXPECT_EQ(DejTriduVlhceni(5000.0), 2);
    EXPECT_EQ(DejTriduVlhceni(0.0), -1);
}

TEST_F(Hodnoceni, ReductionFactorsOfTheBuilding)
{
    struct { int druh, zmena; double rb2015, nzeb; } pripady[] = {
        {0, 0, 0.9, 0.75}, {1, 0, 0.9, 0.8}, {2, 0, 0.92, 0.9},
        {0, 1, 0.97, 0.75}, {1, 1, 0.97, 0.8}, {2, 1, 0.97, 0.9},
    };
    for (const auto& p : pripady)
    {
        m_zakazka->DruhBudovy = p.druh;
        m_zakazka->ZmenaBudovy = p.zmena;
        EXPECT_EQ(DejFaktorRB2015(*m_zakazka), p.rb2015) << p.druh << "/" << p.zmena;
        EXPECT_EQ(DejFaktorNZEB(*m_zakazka), p.nzeb) << p.druh;
        m_zakazka->VypocetNZEB = m_zakazka->Hodnoceni2015 = 0;
        EXPECT_EQ(DejFaktorSnizeniBudovy(*m_zakazka), 1.0);
        m_zakazka->Hodnoceni2015 = 1;
        EXPECT_EQ(DejFaktorSnizeniBudovy(*m_zakazka), p.rb2015);
        m_zakazka->VypocetNZEB = 1;  // both set: the nearly-zero factor wins
        EXPECT_EQ(DejFaktorSnizeniBudovy(*m_zakazka), p.nzeb);
    }
}

TEST_F(Hodnoceni, ZoneFactorFollowsItsProfileAndEvaluation)
{
    CZonaENB* z = Zona(1);
    m_zakazka->DruhBudovy = KATEGORIE_OSTATNI;
    EXPECT_EQ(KategorieProfilu("RD rodinný dům"), KATEGORIE_RD);
    EXPECT_EQ(KategorieProfilu("BD bytový dům"), KATEGORIE_BD);
    EXPECT_EQ(KategorieProfilu("Kanceláře"), KATEGORIE_OSTATNI);
    EXPECT_EQ(KategorieProfilu(nullptr), KATEGORIE_OSTATNI);
    EXPECT_EQ(DejFaktorSnizeniZony(*m_zakazka, KATEGORIE_RD, *z), 1.0);
    m_zakazka->Hodnoceni2015 = 1;
    z->HodnotitJako = 1;
    EXPECT_EQ(DejFaktorSnizeniZony(*m_zakazka, KATEGORIE_RD, *z), 0.9);
    EXPECT_EQ(DejFaktorSnizeniZony(*m_zakazka, KATEGORIE_OSTATNI, *z), 0.92);
    z->HodnotitJako = 2;
    EXPECT_EQ(DejFaktorSnizeniZony(*m_zakazka, KATEGORIE_RD, *z), 0.97);
    m_zakazka->VypocetNZEB = 1;
    EXPECT_EQ(DejFaktorSnizeniZony(*m_zakazka, KATEGORIE_RD, *z), 0.75);
    EXPECT_EQ(DejFaktorSnizeniZony(*m_zakazka, KATEGORIE_BD, *z), 0.8);
}

TEST_F(Hodnoceni, NearlyZeroEnergyTest)
{
    m_zakazka->DruhBudovy = KATEGORIE_BD;  // factor 0.8
    EXPECT_EQ(SplnujeNZEB(*m_zakazka, 800.0, 1000.0), 1);
    EXPECT_EQ(SplnujeNZEB(*m_zakazka, 800.5, 1000.0), 0);
    EXPECT_EQ(SplnujeNZEB(*m_zakazka, 0.0, 0.0), 1);
}

}  // namespace
