// Solar collectors: the simple method from the climate data or entered values, and the
// efficiency curve, carrier temperature and relative loss of the TNI method.
#include <direct.h>
#include <stdio.h>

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

namespace {

using enbtest::EnbTest;

// The collector climate files written into a folder of the test's own, removed afterwards.
class KlimaKolektoru : public EnbTest
{
protected:
    void SetUp() override
    {
        EnbTest::SetUp();
        _mkdir(m_slozka);
        _mkdir(Cesta(""));
    }
    void TearDown() override
    {
        for (const char* s : {"13_tes_730392.txt", "12_HTm_730302.txt", "12_GTm_730302.txt"}) remove(Cesta(s));
        _rmdir(Cesta(""));
        _rmdir(m_slozka);
        EnbTest::TearDown();
    }
    const char* Cesta(const char* soubor)
    {
        snprintf(m_cesta, sizeof(m_cesta), "%s\\KlimadataKolektor\\%s", m_slozka, soubor);
        return m_cesta;
    }
    void Zapis(const char* soubor, const char* text)
    {
        FILE* f = fopen(Cesta(soubor), "w");
        ASSERT_NE(f, nullptr);
        fputs(text, f);
        fclose(f);
    }
    // tes: 7 °C in January, −1.5 °C (decimal comma) in February; G and H of the plane J15 at
    // 45°: 500 W/m² and 100 kWh/m² in January, other rows around it that must not be taken.
    void ZapisVse()
    {
        Zapis("13_tes_730392.txt",
              "KLIMDATA 2\n1\ntes;7;-1,5;3;8;13;16;18;17;13;8;3;0;\ndny;31;28;31;30;31;30;31;31;30;31;30;31;\n");
        Zapis("12_HTm_730302.txt",
              "KLIMDATA HT\n1\n# plane J15\nJ0;45;90;1;1;1;1;1;1;1;1;1;1;1;\nJ15;30;80;1;1;1;1;1;1;1;1;1;1;1;\n"
              "J15;45;100;110;120;130;140;150;160;170;180;190;200;210\n");
        Zapis("12_GTm_730302.txt", "KLIMDATA GTm\n1\nJ15;45;500;0;0;0;0;0;0;0;0;0;0;0;\n");
    }

    const char* m_slozka = "enb_klima_kolektoru_test";
    char m_cesta[300];
};

TEST_F(KlimaKolektoru, ReadsTheThreeFiles)
{
    ZapisVse();
    CKlimaDataProKolektorTNI k;
    EXPECT_EQ(k.NactiKlimadata(m_slozka), 1);
    EXPECT_EQ(k.DejTes(0), 7.0);
    EXPECT_EQ(k.DejTes(1), -1.5);
    EXPECT_EQ(k.dny[1], 28);
    EXPECT_EQ(k.htm.Count, 3);
    EXPECT_EQ(k.DejHTm(0, 45, 15), 100.0);
    EXPECT_EQ(k.DejHTm(10, 45, 15), 200.0);
    // The last value without its ";" reads as 0.
    EXPECT_EQ(k.DejHTm(11, 45, 15), 0.0);
    EXPECT_EQ(k.DejHTm(0, 30, 15), 80.0);
    EXPECT_EQ(k.DejHTm(0, 45, 0), 90.0);
    EXPECT_EQ(k.DejHTm(0, 45, 30), 0.0);   // no such row
    EXPECT_EQ(k.DejGTm(0, 45, 15), 500.0);
    // A folder given with its backslash comes to the same files.
    char slozka[64];
    snprintf(slozka, sizeof(slozka), "%s\\", m_slozka);
    CKlimaDataProKolektorTNI k2;
    EXPECT_EQ(k2.NactiKlimadata(slozka), 1);
    EXPECT_EQ(k2.DejGTm(0, 45, 15), 500.0);
}

TEST_F(KlimaKolektoru, MissingOrForeignFiles)
{
    CKlimaDataProKolektorTNI k;
    EXPECT_EQ(k.NactiKlimadata(m_slozka), 0);
    EXPECT_EQ(k.DejTes(0), 0.0);
    // A wrong marker refuses the temperatures; missing tables leave the lookups at 0.
    Zapis("13_tes_730392.txt", "KLIMDAT\n1\ntes;7;\n");
    EXPECT_EQ(k.NactiKlimadata(m_slozka), 0);
    Zapis("13_tes_730392.txt", "KLIMDATA\n1\ntes;7;8;9;10;11;12;13;14;15;16;17;18;\n");
    EXPECT_EQ(k.NactiKlimadata(m_slozka), 1);
    EXPECT_EQ(k.DejTes(11), 18.0);
    EXPECT_EQ(k.htm.Count, 0);
    EXPECT_EQ(k.DejGTm(0, 45, 15), 0.0);
    // A table whose version line is not "1" brings no rows.
    Zapis("12_HTm_730302.txt", "KLIMDATA HT\n2\nJ15;45;100;\n");
    EXPECT_EQ(k.NactiKlimadata(m_slozka), 1);
    EXPECT_EQ(k.htm.Count, 0);
}

// January: G 500 W/m², te 7 °C, H 100 kWh/m²; tk,m = 8 × 11000 / 4000 + 25 = 47 °C,
// η = 0.8 − 3.5 × 40/500 − 0.015 × 1600/500 = 0.472, p = 0.26/8 + 100 × 8/4000 = 0.2325:
// Q = 0.7675 × 8 × 100 × 0.472 × 0.9 = 260.8272 kWh.
TEST_F(KlimaKolektoru, TniCollectorMonthByHand)
{
    ZapisVse();
    CKolektorTNIPrukaz k;
    k.PocetKolektoru = 4;
    k.PlochaKolektoru = 2.0;
    k.PotrebaTV = 4000.0;
    k.OptickaUcinnost = 0.8;
    k.SoucinitelA1 = 3.5;
    k.SoucinitelA2 = 0.015;
    k.Sklon = 45;
    k.Odchylka = 15;
    // Without the job's collector climate data there is no heat.
    EXPECT_EQ(k.DejTeploMesice(0, m_zakazka), 0.0);
    m_zakazka->KlimaDataKolektoru = new CKlimaDataProKolektorTNI;
    ASSERT_EQ(m_zakazka->KlimaDataKolektoru->NactiKlimadata(m_slozka), 1);
    EXPECT_NEAR(k.DejTeploMesice(0, m_zakazka), 260.8272, 1e-9);
    EXPECT_NEAR(k.DejDopadSlunce(0, m_zakazka), 260.8272, 1e-9);
    // The month flags do not enter; February has G 0: no efficiency, no heat.
    k.VyuzitiMesice[0] = 0;
    EXPECT_NEAR(k.DejTeploMesice(0, m_zakazka), 260.8272, 1e-9);
    EXPECT_EQ(k.DejTeploMesice(1, m_zakazka), 0.0);
    EXPECT_NEAR(k.DejTeploRok(m_zakazka), 260.8272, 1e-9);
    k.PodilTV[0] = 0.25;
    EXPECT_NEAR(k.DejTeploRokTV(m_zakazka), 65.2068, 1e-9);
    EXPECT_NEAR(k.DejTeploRokVytapeni(m_zakazka), 195.6204, 1e-9);
}

// The TNI collector supports the heating of a zone with the half of its January heat that does
// not go to hot water; the zone's demand is far larger, so all of it is used (VV8 and later).
TEST_F(KlimaKolektoru, TniCollectorInTheZonesChain)
{
    ZapisVse();
    m_zakazka->KlimaDataKolektoru = new CKlimaDataProKolektorTNI;
    ASSERT_EQ(m_zakazka->KlimaDataKolektoru->NactiKlimadata(m_slozka), 1);
    const double t[12] = {-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2};
    m_zakazka->KlimaData.PridejRadek("T", 0, t);
    CZonaENB* z = Zona(1);
    z->PlochaZirizuz = 100.0;
    z->HTKonstrukce = 200.0;
    z->DobaVytapeni = 168;
    CZdrojTeplaPrukaz* kotel = new CZdrojTeplaPrukaz(1);
    m_zakazka->SeznamZdrojuTepla.Add(kotel);
    CKolektorTNIPrukaz* k = new CKolektorTNIPrukaz;
    k->PocetKolektoru = 4;
    k->PlochaKolektoru = 2.0;
    k->PotrebaTV = 4000.0;
    k->OptickaUcinnost = 0.8;
    k->SoucinitelA1 = 3.5;
    k->SoucinitelA2 = 0.015;
    k->Sklon = 45;
    k->Odchylka = 15;
    k->CisloZony = 1;
    k->CisloZdroje = 1;
    k->PodilTV[0] = 0.5;
    m_zakazka->SeznamKolektoru.Add(k);
    EXPECT_NEAR(z->EnergieKolektoruVytapeni(0, 1), 130.4136, 1e-9);
    EXPECT_NEAR(k->DejEnergiiMesice(ENERGONOSITEL_TEPLO_SC, 0, m_zakazka, 0, 0, 1), 130.4136, 1e-9);
    EXPECT_EQ(k->DejEnergiiMesice(ENERGONOSITEL_TEPLO_SC, 0, m_zakazka, 0, 0, 0), 0.0);
}

}  // namespace
