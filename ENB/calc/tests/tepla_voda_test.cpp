// Hot-water preparation: the monthly need by the calculation variant, the losses of the
// evaluated and the reference building, and the split between solar heat, the source and
// the surroundings.
#include "KolektorPrukaz.h"
#include "SystemPripravyTV.h"
#include "ZdrojePrukaz.h"
#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;
using enbtest::Host;

class TeplaVoda : public EnbTest
{
protected:
    void TearDown() override
    {
        Host::Verze() = 7;
        EnbTest::TearDown();
    }
    // 3.65 m³ a year over 365 days, 55 °C from 10 °C.
    static void Odber(CSystemPripravyTV& s)
    {
        s.PotrebaNaJednotku = 10.0;
        s.PocetJednotek = 1.0;
        s.PocetDnu = 365;
    }
};

// A collector with a fixed monthly heat, all of it for hot water (a new collector's share).
class TestovaciKolektor : public CKolektorPrukazBase
{
public:
    double Teplo = 0.0;
    WORD GetClassID() const override { return 1; }
    double DejTeploMesice(int, CZakazkaENB*) override { return Teplo; }
};

TEST_F(TeplaVoda, MonthlyNeedByVariant)
{
    CSystemPripravyTV s(1);
    Odber(s);
    EXPECT_NEAR(s.DejRocniObjem(), 3.65, 1e-12);
    for (int m = 0; m < 12; m++)
    {
        EXPECT_NEAR(s.DejPotrebuMesice(m, 2), 15.8775, 1e-9) << m;
        EXPECT_NEAR(s.DejPotrebuMesice(m, 3), 15.8926, 1e-4) << m;
    }
    EXPECT_NEAR(s.DejDenniPotrebu(), 10.0 * 0.001 * 1.16 * 45.0, 1e-12);
    s.ZadatPotrebu = 1;
    s.ZadanaPotreba = 7.3;
    EXPECT_NEAR(s.DejPotrebuMesice(5, 2), 2.0 * 15.8775, 1e-9);
    // Half the months: the year's volume falls on them.
    for (int m = 0; m < 12; m += 2) s.ProvozniMesice[m] = 0;
    EXPECT_NEAR(s.DejPotrebuMesice(0, 2), 0.0, 1e-12);
    EXPECT_NEAR(s.DejPotrebuMesice(1, 2), 4.0 * 15.8775, 1e-9);
}

TEST_F(TeplaVoda, NoMonthInOperationGivesZero)
{
    CSystemPripravyTV s(1);
    Odber(s);
    s.DelkaRozvodu = 20.0;
    s.ObjemZasobniku = 200;
    s.MernaZtrataZasobniku = 5.0;
    for (int& p : s.ProvozniMesice) p = 0;
    for (int m = 0; m < 12; m++)
    {
        EXPECT_NEAR(s.DejTeploDodat(m, 7, 7), 0.0, 1e-12);
        EXPECT_NEAR(s.DejDodanouRef(m, 7, 7), 0.0, 1e-12);
        EXPECT_NEAR(s.DejPomocnou(m_zakazka, m), 0.0, 1e-12);
    }
}

TEST_F(TeplaVoda, Losses)
{
    CSystemPripravyTV s(1);
    Odber(s);
    s.UcinnostSdileni = 90;
    s.DelkaRozvodu = 20.0;             // 150 Wh/(m·day) → 3 kWh a day
    s.ObjemZasobniku = 200;
    s.MernaZtrataZasobniku = 5.0;      // 1 kWh a day
    s.PokrytiZtratRozvodu = 50;
    s.PokrytiZtratZasobniku = 50;
    EXPECT_NEAR(s.DejZtratuSdileni(0, 2), 1.58775, 1e-9);
    EXPECT_NEAR(s.DejZtratuRozvodu(0, 1), 3.0 * 365 / 12, 1e-9);
    EXPECT_NEAR(s.DejZtratuRozvodu(0, 2), 1.5 * 365 / 12, 1e-9);
    EXPECT_NEAR(s.DejZtratuZasobniku(0, 1), 365.0 / 12, 1e-9);
    EXPECT_NEAR(s.DejZtratuZasobniku(0, 7), 0.5 * 365 / 12, 1e-9);
    EXPECT_NEAR(s.DejTeploDodat(0, 2, 1), 15.8775 + 1.58775 + 3.0 * 365 / 12 + 365.0 / 12, 1e-9);
    s.ZtrataZUcinnosti = 1;
    s.UcinnostDistribuce = 80;
    EXPECT_NEAR(s.DejZtratuRozvodu(0, 1), 0.2 * 0.522 * 365 / 12, 1e-9);

    // Reference: 0.15 kWh/(m·day), coverage from rules version 7 on.
    EXPECT_NEAR(s.DejZtratuRozvoduRef(0, 6), 20.0 * 0.15 * 365 / 12, 1e-9);
    EXPECT_NEAR(s.DejZtratuRozvoduRef(0, 7), 0.5 * 20.0 * 0.15 * 365 / 12, 1e-9);
    EXPECT_NEAR(s.DejDenniZtratuRozvoduRef(), 3.0, 1e-12);
}

// 400 l takes 7 Wh/(l·day), 401 l takes 5; count × volume × days / months in whole numbers.
TEST_F(TeplaVoda, ReferenceStorageLossSplitsAt400Litres)
{
    CSystemPripravyTV s(1);
    Odber(s);
    s.ObjemZasobniku = 400;
    // 400 × 365 / 12 = 12166.67 → 12166
    EXPECT_NEAR(s.DejZtratuZasobnikuRef(0, 6), 12166 * 7 * 0.001, 1e-9);
    s.ObjemZasobniku = 401;
    // 401 × 365 / 12 = 12197.08 → 12197
    EXPECT_NEAR(s.DejZtratuZasobnikuRef(0, 6), 12197 * 5 * 0.001, 1e-9);
    s.PokrytiZtratZasobniku = 50;
    EXPECT_NEAR(s.DejZtratuZasobnikuRef(0, 6), 12197 * 5 * 0.001, 1e-9);
    EXPECT_NEAR(s.DejZtratuZasobnikuRef(0, 7), 0.5 * 12197 * 5 * 0.001, 1e-9);
    s.PokrytiZtratZasobniku = 100;
    EXPECT_NEAR(s.DejDodanouRef(0, 2, 6), (15.8775 + 12197 * 5 * 0.001) / 0.85, 1e-9);
}

TEST_F(TeplaVoda, BoilerHeatPumpAndSolarSplit)
{
    m_zakazka->VariantaVypoctu = 2;
    Host::Verze() = 7;
    CZdrojTeplaPrukaz* kotel = new CZdrojTeplaPrukaz(1);
    kotel->TypEnergonositele = 0;
    kotel->UcinnostTV = 90.0;
    m_zakazka->SeznamZdrojuTepla.Add(kotel);
    CZdrojTeplaPrukaz* tc = new CZdrojTeplaPrukaz(2);
    tc->JeTepelneCerpadlo = 1;
    tc->TopnyFaktor = 3.0;
    tc->TypEnergonositele = 5;
    m_zakazka->SeznamZdrojuTepla.Add(tc);

    CSystemPripravyTV s(1);
    Odber(s);
    const double q = 15.8775;
    EXPECT_NEAR(s.DejDodanou(m_zakazka, 0), 0.0, 1e-12);  // no source
    EXPECT_EQ(s.DejEnergonositel(m_zakazka), 0);
    s.CisloZdroje = 1;
    EXPECT_NEAR(s.DejDodanou(m_zakazka, 0), q / 0.9, 1e-9);
    EXPECT_NEAR(s.DejOkolni(m_zakazka, 0), 0.0, 1e-12);
    EXPECT_NEAR(s.DejPrimarni(m_zakazka, 0), 1.1 * q / 0.9, 1e-9);
    EXPECT_NEAR(s.DejEnergiiMesice(0, 0, m_zakazka, 0, 0, 0), q / 0.9, 1e-9);
    EXPECT_NEAR(s.DejEnergiiMesice(0, 0, m_zakazka, 0, 1, 0), q / 0.85, 1e-9);

    // Heat pump at COP 3: one third electricity, two thirds from the surroundings.
    s.CisloZdroje = 2;
    EXPECT_EQ(s.DejEnergonositel(m_zakazka), 5);
    EXPECT_NEAR(s.DejDodanou(m_zakazka, 0), q / 3.0, 1e-9);
    EXPECT_NEAR(s.DejOkolni(m_zakazka, 0), 2.0 * q / 3.0, 1e-9);
    EXPECT_NEAR(s.DejCelkem(m_zakazka, 0), q, 1e-9);
    EXPECT_NEAR(s.DejEnergiiMesice(13, 0, m_zakazka, 0, 0, 0), 2.0 * q / 3.0, 1e-9);
    EXPECT_NEAR(s.DejEnergiiMesice(13, 0, m_zakazka, 0, 1, 0), 0.0, 1e-12);

    // Solar heat above the need: all of it solar, nothing from the source.
    TestovaciKolektor* k = new TestovaciKolektor;
    k->CisloSystemuTV = 1;
    k->Teplo = 100.0;
    m_zakazka->SeznamKolektoru.Add(k);
    EXPECT_NEAR(s.DejSolarniDodane(m_zakazka, 0), 100.0, 1e-9);
    EXPECT_NEAR(s.DejSolarniVyuzite(m_zakazka, 0), q, 1e-9);
    EXPECT_NEAR(s.DejDodanou(m_zakazka, 0), 0.0, 1e-12);
    EXPECT_NEAR(s.DejOkolni(m_zakazka, 0), 0.0, 1e-12);
    EXPECT_NEAR(s.DejEnergiiMesice(12, 0, m_zakazka, 0, 1, 0), q, 1e-9);
    k->Teplo = 5.0;
    EXPECT_NEAR(s.DejSolarniVyuzite(m_zakazka, 0), 5.0, 1e-9);
    EXPECT_NEAR(s.DejDodanou(m_zakazka, 0), (q - 5.0) / 3.0, 1e-9);
}

TEST_F(TeplaVoda, SourceStorageLossBeforeVariant2)
{
    CZdrojTeplaPrukaz* kotel = new CZdrojTeplaPrukaz(1);
    kotel->MaAkumulaci = 1;
    kotel->ObjemAkumulace = 300.0;
    kotel->MernaZtrataAkumulace = 4.0;  // 1.2 kWh a day
    m_zakazka->SeznamZdrojuTepla.Add(kotel);
    CSystemPripravyTV s(1);
    Odber(s);
    s.CisloZdroje = 1;
    m_zakazka->VariantaVypoctu = 1;
    EXPECT_NEAR(s.DejPomocnou(m_zakazka, 0), 1.2 * 365 / 12, 1e-9);
    m_zakazka->VariantaVypoctu = 2;
    EXPECT_NEAR(s.DejPomocnou(m_zakazka, 0), 0.0, 1e-12);
}

TEST_F(TeplaVoda, ZoneCopyAndRecordAnswers)
{
    CSystemPripravyTV s(4);
    strcpy(s.BudovaZona, "Byt 1");
    EXPECT_STREQ((LPCSTR)s.DejPopis(), "Byt 1");
    EXPECT_STREQ((LPCSTR)s.DejZkratku(), "TV");
    EXPECT_EQ(s.DejFaktorRef(), 1.1);
    EXPECT_STREQ(s.TypSystemu, "lokální");
    EXPECT_EQ(s.DejCisloZony(m_zakazka), -1);
    CZonaENB* z = Zona(3);
    CPodilNaZdroji* p = new CPodilNaZdroji(4, 100);
    z->PodilyTV.Array.Add(p);
    EXPECT_EQ(s.DejCisloZony(m_zakazka), -1);
    p->Pouzit = 1;
    EXPECT_EQ(s.DejCisloZony(m_zakazka), 3);

    CSystemPripravyTV kopie(s);
    EXPECT_STREQ(kopie.BudovaZona, "Byt 1");
    EXPECT_FALSE(kopie.Kopiruj(s));
    s.ProvozniMesice[7] = 0;
    EXPECT_TRUE(kopie.Kopiruj(s));
    EXPECT_EQ(kopie.ProvozniMesice[7], 0);
}

}  // namespace
