// Technical-system records: the record base and the carriers, pumps, fans, other auxiliary
// elements and lighting systems with their monthly energy.
#include "CerpadloPrukaz.h"
#include "OstatniPrvekPrukaz.h"
#include "SystemOsvetleni.h"
#include "VentilatorPrukaz.h"
#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;
using enbtest::Host;

class Zaznamy : public EnbTest
{
protected:
    void TearDown() override
    {
        Host::Verze() = 7;
        EnbTest::TearDown();
    }
};

// A record that keeps every answer of the base.
class ZakladniZaznam : public CHelpEnergyBase
{
public:
    WORD GetClassID() const override { return 1; }
};

TEST_F(Zaznamy, BaseAnswers)
{
    ZakladniZaznam z;
    const int hodiny[12] = {744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744};
    for (int m = 0; m < 12; m++) EXPECT_EQ(z.DejHodinMesice(m), hodiny[m]) << m;
    EXPECT_EQ(z.DejUcel(), 0);
    EXPECT_EQ(z.DejPrikon(), 0.0);
    EXPECT_EQ(z.DejPodilProvozu(), 0.0);
    EXPECT_EQ(z.DejPocet(), 0);
    EXPECT_EQ(z.DejEnergiiMesice(5, 0, m_zakazka, 0, 0, 1), 0.0);
    EXPECT_STREQ((LPCSTR)z.DejNazev(), " ");
    EXPECT_STREQ((LPCSTR)z.DejPopis(), " ");
    EXPECT_STREQ((LPCSTR)z.DejZkratku(), " ");
    EXPECT_EQ(z.DejCisloZdroje(), -1);
    EXPECT_EQ(z.DejCisloZony(m_zakazka), -1);
    EXPECT_EQ(z.DejFaktorRef(), 0.0);
    EXPECT_EQ(z.DejFaktorRegulace(), 1.0);
    EXPECT_EQ(z.DejProcentoProvozu(3, 1), 100.0);
}

TEST_F(Zaznamy, EnergyCarriers)
{
    EXPECT_STREQ(NazevEnergonositele(5), "Elektřina ze sítě");
    EXPECT_STREQ(DlouhyNazevEnergonositele(5), "Elektřina");
    EXPECT_EQ(FaktorEnergonositele(5), 3.0);
    EXPECT_STREQ(NazevEnergonositele(4), "LTO");
    EXPECT_STREQ(DlouhyNazevEnergonositele(4), "Topný olej");
    EXPECT_STREQ(DlouhyNazevEnergonositele(11), "Jiná paliva nebo jiný typ zásobování, uveďte: ");
    EXPECT_EQ(FaktorEnergonositele(9), 0.3);
    EXPECT_EQ(FaktorEnergonositele(15), 1.1);
    EXPECT_EQ(FaktorEnergonositele(13), 0.0);
    EXPECT_EQ(NazevEnergonositele(16), nullptr);
    EXPECT_EQ(NazevEnergonositele(-1), nullptr);
    EXPECT_EQ(FaktorEnergonositele(16), 0.0);
}

// ---------------------------------------------------------------------------------------
// Pumps

TEST_F(Zaznamy, PumpFebruaryWithContinuousControl)
{
    CCerpadloPrukaz c;
    c.Prikon = 100.0;
    // 672 × 1 × 100 × 1 × 0.54 × 0.001
    EXPECT_NEAR(c.DejEnergiiMesice(5, 1, nullptr, 0, 0, 1), 36.288, 1e-9);
    EXPECT_EQ(c.FaktorRegulace, 0.54);
    // The reference building runs without the factor.
    EXPECT_NEAR(c.DejEnergiiMesice(5, 1, nullptr, 0, 1, 1), 67.2, 1e-9);
    EXPECT_STREQ((LPCSTR)c.DejZkratku(), "PO");
    EXPECT_EQ(c.GetClassID(), 1143);
    EXPECT_EQ(c.DejFaktorRef(), 3.0);
    EXPECT_EQ(c.DejPodilProvozu(), 1.0);
}

TEST_F(Zaznamy, PumpControlFactorFollowsTheRulesVersion)
{
    CCerpadloPrukaz c;
    c.Prikon = 100.0;
    c.TypRegulace = 2;   // no speed control
    c.Pocet = 2;
    c.DobaProvozu = 84.0;
    struct Pripad
    {
        int verze;
        double faktor;
    };
    for (const Pripad& p : {Pripad{1, 1.85}, Pripad{2, 1.0}, Pripad{7, 1.0}})
    {
        Host::Verze() = p.verze;
        // January: 744 × 0.5 × 100 × 2 × f × 0.001
        EXPECT_NEAR(c.DejEnergiiMesice(5, 0, nullptr, 0, 0, 1), 74.4 * p.faktor, 1e-9) << p.verze;
        EXPECT_EQ(c.DejFaktorRegulace(), p.faktor);
        EXPECT_NEAR(c.DejEnergiiMesice(5, 0, nullptr, 0, 1, 1), 74.4, 1e-9) << p.verze;
    }
    Host::Verze() = 1;
    c.TypRegulace = 1;
    c.DejEnergiiMesice(5, 0, nullptr, 0, 0, 1);
    EXPECT_EQ(c.FaktorRegulace, 1.2);
    EXPECT_EQ(FaktorRegulaceCerpadla(1, 1), 0.83);
}

TEST_F(Zaznamy, PumpCopy)
{
    CCerpadloPrukaz c;
    c.Ucel = UCEL_CHLAZENI;
    strcpy(c.Umisteni, "kotelna");
    c.Prikon = 45.0;
    c.Pocet = 3;
    c.CisloZony = 2;
    CCerpadloPrukaz kopie(c);
    EXPECT_STREQ((LPCSTR)kopie.DejNazev(), "kotelna");
    EXPECT_EQ(kopie.DejUcel(), UCEL_CHLAZENI);
    EXPECT_EQ(kopie.DejPrikon(), 45.0);
    EXPECT_EQ(kopie.DejPocet(), 3);
    EXPECT_EQ(kopie.DejCisloZony(nullptr), 2);
    CCerpadloPrukaz jina;
    jina.Kopiruj(c);
    EXPECT_STREQ(jina.Umisteni, "kotelna");
}

// ---------------------------------------------------------------------------------------
// Fans and other elements

TEST_F(Zaznamy, FanEvaluatedAndReference)
{
    CVentilatorPrukaz v;
    for (int m = 0; m < 12; m++) EXPECT_EQ(v.DejEnergiiMesice(5, m, nullptr, 0, 0, 1), 0.0);
    EXPECT_EQ(v.DejPodilProvozu(), 1.0);
    EXPECT_EQ(v.ZadanPrikon, 1);
    v.Prutok = 0.5;
    v.Psfp = 1000.0;
    EXPECT_EQ(v.DejPrikon(), 500.0);
    v.fpctl = 0.83;
    // 744 × 1 × 0.5 × 1000 × 1 × 0.83 × 0.001
    EXPECT_NEAR(v.DejEnergiiMesice(5, 0, nullptr, 0, 0, 1), 308.76, 1e-9);
    // Reference: 744 × 1 × 0.5 × 1 × 1.75, whatever P_sfp and f_p,ctl.
    EXPECT_NEAR(v.DejEnergiiMesice(5, 0, nullptr, 0, 1, 1), 651.0, 1e-9);
    v.Psfp = 3000.0;
    v.fpctl = 1.0;
    EXPECT_NEAR(v.DejEnergiiMesice(5, 0, nullptr, 0, 1, 1), 651.0, 1e-9);
    EXPECT_EQ(v.GetClassID(), 1144);
    CVentilatorPrukaz kopie(v);
    EXPECT_EQ(kopie.Psfp, 3000.0);
    EXPECT_EQ(kopie.ZadanPrikon, 1);
}

TEST_F(Zaznamy, OtherElement)
{
    COstatniPrvekPrukaz o;
    EXPECT_EQ(o.DejEnergiiMesice(5, 0, nullptr, 0, 0, 1), 0.0);
    o.Prikon = 100.0;
    o.PocetKusu = 2;
    o.DobaProvozu = 84.0;
    EXPECT_NEAR(o.DejEnergiiMesice(5, 0, nullptr, 0, 0, 1), 74.4, 1e-9);
    EXPECT_NEAR(o.DejEnergiiMesice(5, 1, nullptr, 0, 0, 1), 67.2, 1e-9);
    EXPECT_NEAR(o.DejEnergiiMesice(5, 1, nullptr, 0, 1, 1), 67.2, 1e-9);
    EXPECT_EQ(o.DejFaktorRegulace(), 1.0);
    EXPECT_EQ(o.GetClassID(), 1147);
    EXPECT_STREQ((LPCSTR)o.DejZkratku(), "PO");
}

TEST_F(Zaznamy, AnnualAuxiliaryEnergyOfAPurpose)
{
    TIndirectArray<CRoot> seznam(5, 5, 1);
    COstatniPrvekPrukaz* o = new COstatniPrvekPrukaz;
    o->Prirazeni = UCEL_TEPLA_VODA;
    o->Prikon = 100.0;
    o->PocetKusu = 2;
    o->DobaProvozu = 84.0;
    seznam.Add(o);
    CCerpadloPrukaz* c = new CCerpadloPrukaz;
    c->Prikon = 100.0;
    seznam.Add(c);
    // 8760 × 0.5 × 100 × 2 × 0.001
    EXPECT_NEAR(RocniPomocnaEnergie(seznam, UCEL_TEPLA_VODA, 0, 0), 876.0, 1e-9);
    // 8760 × 100 × 0.54 × 0.001
    EXPECT_NEAR(RocniPomocnaEnergie(seznam, UCEL_VYTAPENI, 0, 0), 473.04, 1e-9);
    EXPECT_EQ(RocniPomocnaEnergie(seznam, UCEL_VETRANI, 0, 0), 0.0);
}

// The elements of a zone run in the months the zone is heated or cooled. The zone: H_T 100
// W/K, 10 W/m² of other gains over 100 m², 20 °C: γ = 10 / (20 − θe); July (18 °C, γ 5 between
// 2 and 3.33) lies outside the heating season, January (−2 °C) wholly inside.
class PomocnePrvkyZony : public Zaznamy
{
protected:
    void SetUp() override
    {
        Zaznamy::SetUp();
        const double t[12] = {-2, -1, 6, 10, 12.5, 15, 18, 17, 13, 8, 3, 0};
        m_zakazka->KlimaData.PridejRadek("T", 0, t);
        m_zakazka->VariantaVypoctu = 7;
        CZonaENB* z = Zona(3);
        z->PlochaZirizuz = 100.0;
        z->HTKonstrukce = 100.0;
        z->JinyZisk = 10.0;
        z->JinyZiskPodil = 1.0;
        z->DobaVytapeni = 168;
    }
};

TEST_F(PomocnePrvkyZony, ElementsRunOnlyInTheZonesHeatingMonths)
{
    CCerpadloPrukaz c;
    c.Prikon = 100.0;
    c.CisloZony = 3;
    EXPECT_EQ(c.DejProcentoProvozu(6, 0), 0.0);
    EXPECT_EQ(c.DejEnergiiMesice(5, 6, nullptr, 0, 0, 1), 0.0);
    EXPECT_EQ(c.DejProcentoProvozu(0, 0), 100.0);
    EXPECT_NEAR(c.DejEnergiiMesice(5, 0, nullptr, 0, 0, 1), 744.0 * 0.1 * 0.54, 1e-9);
    // Hot water runs all year whatever the zone.
    c.Ucel = UCEL_TEPLA_VODA;
    EXPECT_EQ(c.DejProcentoProvozu(6, 0), 100.0);
    // So does everything in calculation variant 0, and an element of a zone that is not there.
    c.Ucel = UCEL_VYTAPENI;
    m_zakazka->VariantaVypoctu = 0;
    EXPECT_EQ(c.DejProcentoProvozu(6, 0), 100.0);
    m_zakazka->VariantaVypoctu = 7;
    c.CisloZony = 9;
    EXPECT_EQ(c.DejProcentoProvozu(6, 0), 100.0);

    CVentilatorPrukaz v;
    v.Prutok = 0.5;
    v.Psfp = 1000.0;
    v.Zona = 3;
    EXPECT_EQ(v.DejEnergiiMesice(5, 6, nullptr, 0, 0, 1), 0.0);
    v.Prirazeni = UCEL_VETRANI;
    EXPECT_NEAR(v.DejEnergiiMesice(5, 6, nullptr, 0, 0, 1), 372.0, 1e-9);

    COstatniPrvekPrukaz o;
    o.Prikon = 10.0;
    o.Zona = 3;
    EXPECT_EQ(o.DejEnergiiMesice(5, 6, nullptr, 0, 0, 1), 0.0);
    EXPECT_NEAR(o.DejEnergiiMesice(5, 0, nullptr, 0, 0, 1), 7.44, 1e-9);
}

TEST_F(PomocnePrvkyZony, CoolingElementWithoutAnAnswerOfTheZoneRunsAllMonth)
{
    // The zone has no profile, so it cannot tell its cooling fraction.
    CCerpadloPrukaz c;
    c.Ucel = UCEL_CHLAZENI;
    c.Prikon = 100.0;
    c.CisloZony = 3;
    EXPECT_EQ(c.DejProcentoProvozu(6, 0), 100.0);
    EXPECT_NEAR(c.DejEnergiiMesice(5, 6, nullptr, 0, 0, 1), 744.0 * 0.1 * 0.54, 1e-9);
}

// ---------------------------------------------------------------------------------------
// Lighting

class Osvetleni : public Zaznamy
{
protected:
    void SetUp() override
    {
        Zaznamy::SetUp();
        ProfilUzivani p = m_tabulka.Radky[0];
        p.tD = 2000;
        p.tN = 500;
        p.FDR = 1.0;
        p.FDF = 0.8;
        p.FDFS = 0.7;
        p.FFOR = 1.0;
        p.FOA = 0.9;
        p.WLA = 20.0;
        m_profil = m_tabulka.PridejUzivatelskyProfil(p);
        m_system.Plocha = 50.0;
        m_system.ProfilProvozu = m_profil;
        m_system.VlivObsazenosti = 1;     // F_O 0.9
        m_system.VlivDennihoSvetla = 1;   // F_D 0.8
    }
    int m_profil = -1;
    CSystemOsvetleni m_system;
};

// Hand values: t = 0.9 × 2000 × 0.8 + 0.9 × 500 = 1890 h (2250 h without F_D); P_n = 0.05 ×
// 50 × 110 × 0.36 = 99 W; W_L,P = 99 × 1890 / 1000 = 187.11 kWh; W_L,A = 20 × 50 = 1000 kWh.
const double LedenZProfilu = 744.0 * 1.52 * 1000.0 / 8760.0;
const double LedenZPrikonu = 744.0 * 2250.0 * 99.0 * 1.52 / 1000.0 / 8760.0;

TEST_F(Osvetleni, NewRecordAndAveragePower)
{
    CSystemOsvetleni s;
    EXPECT_EQ(s.GetClassID(), 1151);
    EXPECT_STREQ((LPCSTR)s.DejZkratku(), "OS");
    EXPECT_EQ(s.DejFaktorRef(), 3.0);
    EXPECT_EQ(s.DejCisloZony(nullptr), -1);
    s.Plocha = 1.0;
    EXPECT_NEAR(s.DejPrumernyPrikon(), 1.98, 1e-12);
    s.Plocha = 50.0;
    EXPECT_NEAR(s.DejPrumernyPrikon(), 99.0, 1e-9);
    s.ZadatPrikon = 1;
    s.Prikon = 198.0;
    EXPECT_EQ(s.DejPrumernyPrikon(), 198.0);
    EXPECT_NEAR(s.DejMernyPrikonZadany(), 0.1, 1e-12);   // 198 / (50 × 110 × 0.36)
    s.Plocha = 0.0;
    EXPECT_EQ(s.DejMernyPrikonZadany(), 0.0);
}

TEST_F(Osvetleni, HoursConsumptionAndGains)
{
    EXPECT_NEAR(m_system.DejHodinyProvozu(1), 1890.0, 1e-9);
    EXPECT_NEAR(m_system.DejHodinyProvozu(0), 2250.0, 1e-9);
    EXPECT_NEAR(m_system.DejSpotrebuZPrikonu(), 187.11, 1e-9);
    EXPECT_NEAR(m_system.DejSpotrebuZProfilu(), 1000.0, 1e-9);
    EXPECT_NEAR(m_system.DejSpotrebuZProfilu(1), 187.11, 1e-9);
    EXPECT_NEAR(m_system.DejSpotrebuMesiceZProfilu(0), LedenZProfilu, 1e-9);
    EXPECT_NEAR(m_system.DejSpotrebuMesiceZPrikonu(0), LedenZPrikonu, 1e-9);
    EXPECT_NEAR(m_system.DejZiskyZProfilu(0), 0.85 * LedenZProfilu, 1e-9);
    EXPECT_NEAR(m_system.DejZiskyZPrikonu(0), 0.85 * LedenZPrikonu, 1e-9);
    EXPECT_NEAR(m_system.DejZiskyZPrikonu(0, 1), 0.85 * LedenZProfilu, 1e-9);
    // The months weigh h_m / 8760 × f_m, which add up to 8751.36 / 8760, not quite 1.
    EXPECT_NEAR(m_system.DejZiskyRokZProfilu(), 0.85 * 1000.0 * 8751.36 / 8760.0, 1e-9);
    // Display values.
    EXPECT_NEAR(m_system.DejMernouSpotrebuZPrikonu(), 187.11 / 50.0, 1e-12);
    EXPECT_NEAR(m_system.DejPrumernyPrikonZProfilu(), 1000.0 * 1000.0 / 1890.0, 1e-9);
    EXPECT_NEAR(m_system.DejMernyPrikonZProfilu(), 1000.0 * 1000.0 / (1890.0 * 50.0 * 110.0 * 0.36), 1e-12);
}

TEST_F(Osvetleni, EnteredSpecificConsumption)
{
    m_system.ZadatMernouSpotrebu = 1;
    m_system.MernaSpotreba = 10.0;
    m_zakazka->VariantaVypoctu = 4;
    EXPECT_EQ(m_system.DejMernouSpotrebu(), 10.0);
    m_zakazka->VariantaVypoctu = 5;
    EXPECT_EQ(m_system.DejMernouSpotrebu(), 20.0);
    // The profile kind takes the entered value whatever the variant.
    EXPECT_NEAR(m_system.DejSpotrebuZProfilu(), 500.0, 1e-9);
    // Without a profile: the profile kind still spreads it over the months, the power kind is 0.
    m_system.ProfilProvozu = -1;
    EXPECT_EQ(m_system.DejHodinyProvozu(1), 0.0);
    EXPECT_EQ(m_system.DejMernouSpotrebu(), 0.0);
    double rok = 0.0;
    for (int m = 0; m < 12; m++)
    {
        rok += m_system.DejSpotrebuMesiceZProfilu(m);
        EXPECT_EQ(m_system.DejSpotrebuMesiceZPrikonu(m), 0.0);
    }
    EXPECT_NEAR(m_system.DejSpotrebuZProfilu(), 500.0, 1e-9);
    EXPECT_NEAR(rok, 500.0 * 8751.36 / 8760.0, 1e-9);
}

TEST_F(Osvetleni, RolesSwapAtVV7)
{
    m_zakazka->VariantaVypoctu = 4;   // VV6
    EXPECT_NEAR(m_system.DejEnergiiMesice(0, 0, nullptr, 0, 0, 0), LedenZProfilu, 1e-9);
    EXPECT_NEAR(m_system.DejEnergiiMesice(0, 0, nullptr, 0, 1, 0), LedenZPrikonu, 1e-9);
    m_zakazka->VariantaVypoctu = 5;   // VV7
    EXPECT_NEAR(m_system.DejEnergiiMesice(0, 0, m_zakazka, 0, 0, 0), LedenZPrikonu, 1e-9);
    EXPECT_NEAR(m_system.DejEnergiiMesice(0, 0, m_zakazka, 0, 1, 0), LedenZProfilu, 1e-9);

    // The zone's lighting gains swap the same way.
    CZonaENB* z = Zona(2);
    CSystemOsvetleni* s = new CSystemOsvetleni(m_system);
    s->CisloZony = 2;
    m_zakazka->SeznamOsvetleni.Add(s);
    CSystemOsvetleni* jinde = new CSystemOsvetleni(m_system);
    jinde->CisloZony = 5;
    m_zakazka->SeznamOsvetleni.Add(jinde);
    m_zakazka->VariantaVypoctu = 4;
    EXPECT_NEAR(z->ZiskyOsvetleni(0, 0), 0.85 * LedenZProfilu, 1e-9);
    EXPECT_NEAR(z->ZiskyOsvetleni(0, 1), 0.85 * LedenZPrikonu, 1e-9);
    m_zakazka->VariantaVypoctu = 5;
    EXPECT_NEAR(z->ZiskyOsvetleni(0, 0), 0.85 * LedenZPrikonu, 1e-9);
    EXPECT_NEAR(z->ZiskyOsvetleni(0, 1), 0.85 * LedenZProfilu, 1e-9);
    EXPECT_EQ(DavaOsvetleniZiskyZone(m_zakazka->SeznamOsvetleni, 2), 1);
    EXPECT_EQ(DavaOsvetleniZiskyZone(m_zakazka->SeznamOsvetleni, 3), 0);
    EXPECT_NEAR(SpotrebaOsvetleniZProfilu(m_zakazka->SeznamOsvetleni, 0), 2000.0, 1e-9);
    EXPECT_NEAR(SpotrebaOsvetleniZPrikonu(m_zakazka->SeznamOsvetleni, 0), 2.0 * 187.11, 1e-9);
}

}  // namespace
