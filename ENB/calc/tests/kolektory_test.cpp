// Solar collectors: the simple method from the climate data or entered values, and the
// efficiency curve, carrier temperature and relative loss of the TNI method.
#include "KolektorPrukaz.h"
#include "ZdrojePrukaz.h"
#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;

class Kolektory : public EnbTest {};

TEST_F(Kolektory, SimpleCollector)
{
    const double ozareni[12] = {40, 60, 90, 120, 150, 160, 165, 145, 100, 70, 40, 30};
    m_zakazka->KlimaData.PridejRadek("J", 45, ozareni);
    CKolektorPrukaz k;
    EXPECT_STREQ((LPCSTR)k.DejZkratku(), "KO");
    EXPECT_EQ(k.DejFaktorRef(), 3.0);
    EXPECT_EQ(k.GetClassID(), 1148);
    k.Sklon = 45;
    k.Plocha = 6.0;
    k.FaktorStineni = 0.9;
    k.KorekceVyuziti = 0.8;
    k.Ucinnost = 50;
    EXPECT_NEAR(k.DejDopadSlunce(6, m_zakazka), 990.0, 1e-9);
    EXPECT_NEAR(k.DejTeploMesice(6, m_zakazka), 990.0 * 0.9 * 0.8 * 0.5, 1e-9);
    k.PodilTV[6] = 0.25;
    EXPECT_NEAR(k.DejTeploMesiceTV(6, m_zakazka), 0.25 * 356.4, 1e-9);
    EXPECT_NEAR(k.DejTeploMesiceVytapeni(6, m_zakazka), 0.75 * 356.4, 1e-9);
    // Entered values, but not in a month out of use.
    k.Vypocet = 0;
    k.ZadanyDopad[2] = 500.0;
    EXPECT_NEAR(k.DejDopadSlunce(2, m_zakazka), 500.0, 1e-9);
    k.VyuzitiMesice[2] = 0;
    EXPECT_NEAR(k.DejDopadSlunce(2, m_zakazka), 0.0, 1e-12);
}

TEST_F(Kolektory, CollectorEnergyNeedsItsZoneAndSource)
{
    CKolektorPrukaz k;
    k.CisloZony = 1;
    k.CisloZdroje = 1;
    EXPECT_NEAR(k.DejEnergiiMesice(12, 0, m_zakazka, 0, 0, 1), 0.0, 1e-12);  // neither exists
    Zona(1);
    EXPECT_NEAR(k.DejEnergiiMesice(12, 0, m_zakazka, 0, 0, 1), 0.0, 1e-12);  // no source
    CKolektorTNIPrukaz t;
    EXPECT_EQ(t.GetClassID(), 1162);
    EXPECT_NEAR(t.DejEnergiiMesice(12, 0, m_zakazka, 0, 0, 0), 0.0, 1e-12);
}

TEST_F(Kolektory, TniCarrierTemperatureAndLoss)
{
    CKolektorTNIPrukaz k;
    EXPECT_NEAR(k.DejStredniTeplotu(), 25.0, 1e-12);  // hot water, no need given
    EXPECT_NEAR(k.DejRelativniZtratu(), 0.0, 1e-12);
    k.PocetKolektoru = 4;
    k.PlochaKolektoru = 2.0;
    EXPECT_NEAR(k.DejCelkovouPlochu(), 8.0, 1e-12);
    EXPECT_NEAR(k.DejRelativniZtratu(), 0.0, 1e-12);  // still no hot-water need
    k.PotrebaTV = 4000.0;
    EXPECT_NEAR(k.DejStredniTeplotu(), 8.0 * 11000.0 / 4000.0 + 25.0, 1e-9);  // 47 °C
    EXPECT_NEAR(k.DejRelativniZtratu(), 0.26 / 8.0 + 100.0 * 8.0 / 4000.0, 1e-12);
    k.UcelTNI = 1;
    k.PotrebaVytapeni = 12000.0;
    k.TeplotaOtopneVody = 45.0;
    EXPECT_NEAR(k.DejStredniTeplotu(), 8.0 * 8000.0 / 16000.0 + 35.0 + 2.0, 1e-9);  // 41 °C
}

// η = 0.8 − 3.5 × 40 / 500 − 0.015 × 1600 / 500 = 0.8 − 0.28 − 0.048 = 0.472 at tk,m 47 °C, te 7 °C.
TEST_F(Kolektory, TniEfficiencyCurveByHand)
{
    CKolektorTNIPrukaz k;
    k.PocetKolektoru = 4;
    k.PlochaKolektoru = 2.0;
    k.PotrebaTV = 4000.0;
    k.OptickaUcinnost = 0.8;
    k.SoucinitelA1 = 3.5;
    k.SoucinitelA2 = 0.015;
    EXPECT_NEAR(k.DejUcinnostKolektoru(500.0, 7.0), 0.472, 1e-12);
    EXPECT_NEAR(k.DejUcinnostKolektoru(0.0, 7.0), 0.0, 1e-12);
    EXPECT_NEAR(k.DejUcinnostKolektoru(50.0, 7.0), 0.0, 1e-12);  // below the curve
    const double p = 0.26 / 8.0 + 0.2;
    EXPECT_NEAR(k.DejTeplo(500.0, 7.0, 100.0), (1.0 - p) * 8.0 * 100.0 * 0.472 * 0.9, 1e-9);
}

}  // namespace
