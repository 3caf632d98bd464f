// The job's fluid: water by its closed formulas, checked against the formulas' own values and,
// for density and specific heat, within ±0.5 % of the IAPWS-IF97 steam table (liquid water
// at 0.1 MPa for 10 and 40 °C, saturated liquid for 200 °C); a table fluid by interpolation.
#include <math.h>

#include "Kapalina.h"
#include "commdef.h"
#include "str.h"
#include "test_util.h"

namespace {

class Kapalina : public VamuTest
{
protected:
    void SetUp() override
    {
        VamuTest::SetUp();
        StrCpyN(voda.Kod, "100", sizeof voda.Kod);
    }
    static void PridejRadek(CKapalina& k, int cislo, double t, double ro, double c, double ni)
    {
        CParametryKapaliny* r = new CParametryKapaliny;
        r->Cislo = cislo;
        r->t = t;
        r->ro = ro;
        r->c = c;
        r->ni = ni;
        ASSERT_GE(k.Parametry.Add(r), 0);
    }
    CKapalina voda;
};

struct PripadVody
{
    double t;
    double ro, c, ni;      // the formulas' values
    double roTab, cTab;    // steam table (0 where not compared)
};

TEST_F(Kapalina, Voda)
{
    const PripadVody pripady[] = {
        {10.0, 1006.0 - 0.26 * 10 - 0.0022 * 100, 4210.0 - 1.363 * 10 + 0.014 * 100, exp(0.498 - 0.0236 * 10) * 1e-6,
         999.70, 4195.5},
        {40.0, 1006.0 - 0.26 * 40 - 0.0022 * 1600, 4210.0 - 1.363 * 40 + 0.014 * 1600, exp(0.498 - 0.0236 * 40) * 1e-6,
         992.22, 4179.6},
        // Just above 40 °C the power form: the two forms do not meet.
        {40.001, 1006.0 - 0.26 * 40.001 - 0.0022 * 40.001 * 40.001,
         4210.0 - 1.363 * 40.001 + 0.014 * 40.001 * 40.001, 19.8 * pow(40.001, -0.915) * 1e-6, 0.0, 0.0},
        // Density and heat capacity stop at 200 °C; the viscosity does not.
        {250.0, 1006.0 - 0.26 * 200 - 0.0022 * 40000, 4210.0 - 1.363 * 200 + 0.014 * 40000,
         19.8 * pow(250.0, -0.915) * 1e-6, 864.7, 4497.0},
    };
    for (const PripadVody& p : pripady)
    {
        SCOPED_TRACE(testing::Message() << p.t << " °C");
        EXPECT_NEAR(voda.DejHustotu(p.t), p.ro, 1e-9);
        EXPECT_NEAR(voda.Dej_c(p.t), p.c, 1e-9);
        EXPECT_NEAR(voda.Dej_ni(p.t), p.ni, 1e-15);
        if (p.roTab > 0.0)
        {
            EXPECT_NEAR(voda.DejHustotu(p.t), p.roTab, 0.005 * p.roTab);
            EXPECT_NEAR(voda.Dej_c(p.t), p.cTab, 0.005 * p.cTab);
        }
    }
    EXPECT_NEAR(voda.Dej_ni(40.0), 0.6402e-6, 0.0001e-6);
    EXPECT_NEAR(voda.Dej_ni(40.001), 0.6773e-6, 0.0001e-6);
    // Below 0 °C and without a temperature: the values of 0 °C.
    EXPECT_DOUBLE_EQ(voda.DejHustotu(-5.0), 1006.0);
    EXPECT_DOUBLE_EQ(voda.DejHustotu(NoValue), 1006.0);
    EXPECT_DOUBLE_EQ(voda.Dej_c(NoValue), 4210.0);
    EXPECT_TRUE(IsNoValue(voda.Dej_ni(NoValue)));
}

TEST_F(Kapalina, Tabulka)
{
    CKapalina k;
    StrCpyN(k.Kod, "200", sizeof k.Kod);
    EXPECT_TRUE(IsNoValue(k.DejHustotu(20.0)));  // no rows
    PridejRadek(k, 1, 20.0, 1050.0, 3500.0, 4.0);
    EXPECT_DOUBLE_EQ(k.DejHustotu(20.0), 1050.0);
    EXPECT_TRUE(IsNoValue(k.DejHustotu(25.0)));  // one row, another temperature
    PridejRadek(k, 2, 60.0, 1030.0, 3600.0, 2.0);
    EXPECT_DOUBLE_EQ(k.DejHustotu(40.0), 1040.0);
    EXPECT_DOUBLE_EQ(k.DejHustotu(20.0), 1050.0);
    EXPECT_DOUBLE_EQ(k.Dej_c(30.0), 3525.0);
    EXPECT_NEAR(k.Dej_ni(50.0), 2.5e-6, 1e-18);
    // Above the last row the row above is (0, 0): the line through (0, 0) and (60, 1030).
    EXPECT_NEAR(k.DejHustotu(80.0), 1030.0 * 80.0 / 60.0, 1e-9);
    double tMin = -1, tMax = -1;
    EXPECT_EQ(k.Dej_RozsahTeplot(tMin, tMax), 1);
    EXPECT_DOUBLE_EQ(tMin, 20.0);
    EXPECT_DOUBLE_EQ(tMax, 60.0);
    // Two rows of one temperature: the first one found answers.
    PridejRadek(k, 3, 60.0, 1020.0, 3600.0, 2.0);
    EXPECT_DOUBLE_EQ(k.DejHustotu(60.0), 1030.0);
}

TEST_F(Kapalina, PrazdnaAVyprazdneni)
{
    CKapalina k;
    EXPECT_TRUE(k.JePrazdna());
    EXPECT_EQ(k.KatUdaje.ClassID, 23871);
    double a = 5, b = 6;
    EXPECT_EQ(k.Dej_RozsahTeplot(a, b), 0);
    EXPECT_EQ(a, 5);
    StrCpyN(k.KatUdaje.Soubor, "kapaliny.kat", sizeof k.KatUdaje.Soubor);
    EXPECT_TRUE(k.JePrazdna());  // no rows
    PridejRadek(k, 1, 20.0, 1050.0, 3500.0, 4.0);
    EXPECT_FALSE(k.JePrazdna());
    CKapalina kopie(k);
    EXPECT_EQ(kopie.Parametry.Array.Count, 1);
    EXPECT_NE(kopie.Parametry.Array.At(0), k.Parametry.Array.At(0));
    k.Vyprazdni();
    EXPECT_TRUE(k.JePrazdna());
    EXPECT_EQ(k.Parametry.Array.Count, 0);
    EXPECT_EQ(k.KatUdaje.ClassID, 23871);
}

}  // namespace
