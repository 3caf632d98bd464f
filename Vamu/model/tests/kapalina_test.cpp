// The job's fluid: water by its closed formulas, checked against the formulas' own values and,
// for density and specific heat, within ±0.5 % of the steam table of the IAPWS-95
// formulation as the NIST Chemistry WebBook tabulates it (isobaric data at 0.101325 MPa for
// 10 and 40 °C, the saturated liquid at 200 °C); a table fluid by interpolation; the fluid
// catalogue library (its stand-in in the shared folder) for water and refreshed fluids.
#include <math.h>

#include "KatalogKapalin.h"
#include "Kapalina.h"
#include "KUZak.h"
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
    void TearDown() override
    {
        KatalogKapalin_NastavCestuProTest(nullptr);
        VamuTest::TearDown();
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

TEST_F(Kapalina, VodaZKatalogu)
{
    BoxRecorder boxy;
    CKapalina k;
    k.NastavVodu();
    EXPECT_TRUE(BoxRecorder::Texts().empty());
    EXPECT_STREQ(k.Kod, "100");
    EXPECT_STREQ(k.Nazev, "Voda");
    EXPECT_EQ(k.PolozkaID, 1);
    EXPECT_EQ(k.Parametry.Array.Count, 17);
    EXPECT_EQ(k.KatUdaje.ClassID, 23871);
    EXPECT_NE(k.KatUdaje.Soubor[0], 0);
    EXPECT_EQ(k.KatUdaje.ModelID, 0);
    EXPECT_EQ(k.KatUdaje.TypID, 0);
    EXPECT_EQ(k.KatUdaje.PolozkaID, 0);
    EXPECT_FALSE(k.JePrazdna());
    // Water keeps to its formulas, not to the catalogue's rows.
    EXPECT_NEAR(k.DejHustotu(10.0), 1003.18, 1e-9);
}

TEST_F(Kapalina, AktualizaceZKatalogu)
{
    BoxRecorder boxy;
    // A fluid that names its catalogue item is refilled from it, also when it is read.
    CKapalina k;
    StrCpyN(k.KatUdaje.Soubor, "Kapaliny.txt", sizeof k.KatUdaje.Soubor);
    k.PolozkaID = 3;
    StrCpyN(k.Kod, "330", sizeof k.Kod);
    PridejRadek(k, 1, 20.0, 1111.0, 3333.0, 9.0);
    k.Aktualizuj();
    EXPECT_TRUE(BoxRecorder::Texts().empty());
    EXPECT_STREQ(k.Nazev, "Propylénglykol 30 %");
    EXPECT_GT(k.Parametry.Array.Count, 1);
    EXPECT_NE(k.DejHustotu(20.0), 1111.0);

    Bytes b = Rec()
                  .obj(23871, 0)
                  .ident(23871, "Kapaliny.txt", 0, 0, 0)
                  .i32(0)
                  .i32(3)
                  .s8("330")
                  .s8("stara")
                  .f64(0.0)
                  .s16("")
                  .list(1)
                  .obj(23870, 0)
                  .i32(1)
                  .f64(20.0)
                  .f64(0.0)
                  .f64(1111.0)
                  .f64(3333.0)
                  .f64(0.0)
                  .f64(9.0)
                  .b;
    auto registruj = [](CIdStream& s) {
        return s.RegisterClass(5001, 0, TIdPtrArray<CRoot>::New, TIdPtrArray<CRoot>::Load,
                               TIdPtrArray<CRoot>::Store) &&
               RegistrujTridyKUZak(s, 0);
    };
    CKapalina nactena;
    ASSERT_TRUE(ReadObject(PathOf("kapalina_katalog.bin"), b, nactena, registruj));
    EXPECT_STREQ(nactena.Nazev, "Propylénglykol 30 %");

    // Without the library: water leaves the fluid empty, a stored fluid keeps its data, and
    // a fluid that names no item does not ask at all.
    KatalogKapalin_NastavCestuProTest("C:\\neni\\Spolecne\\Sorvinka.DLL");
    CKapalina voda;
    voda.NastavVodu();
    ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
    EXPECT_EQ(BoxRecorder::Texts()[0], "Spuštění\nC:\\neni\\Spolecne\\Sorvinka.DLL\nbylo neuspěšné.");
    EXPECT_TRUE(voda.JePrazdna());
    EXPECT_STREQ(voda.Kod, "");
    EXPECT_TRUE(IsNoValue(voda.DejHustotu(20.0)));
    CKapalina ulozena;
    StrCpyN(ulozena.KatUdaje.Soubor, "Kapaliny.txt", sizeof ulozena.KatUdaje.Soubor);
    StrCpyN(ulozena.Kod, "330", sizeof ulozena.Kod);
    PridejRadek(ulozena, 1, 20.0, 1111.0, 3333.0, 9.0);
    ulozena.Aktualizuj();
    EXPECT_EQ(BoxRecorder::Texts().size(), 2u);
    EXPECT_DOUBLE_EQ(ulozena.DejHustotu(20.0), 1111.0);
    CKapalina bezOdkazu;
    bezOdkazu.Aktualizuj();
    EXPECT_EQ(BoxRecorder::Texts().size(), 2u);
}

}  // namespace
