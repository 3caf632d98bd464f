// Monthly heating and cooling balance of a zone after the monthly method of ČSN EN ISO 13790:
// the utilisation factors, season fractions and intermittence against independently computed
// values, and whole zones worked out by hand.
#include <math.h>

#include "BilanceBudovy.h"
#include "PodilZdrojeZon.h"
#include "ZdrojePrukaz.h"
#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;

// Mean outdoor temperatures and the irradiation of a south wall (J, 90°) used by the tests.
const double TeplotyMesicu[12] = {-2, -1, 6, 10, 12.5, 15, 18, 17, 13, 8, 3, 0};
const double OzareniJih90[12] = {50, 70, 85, 90, 95, 90, 95, 100, 90, 75, 45, 40};

bool Nehodnota(double x) { return IsNoValue(x); }

// ---------------------------------------------------------------------------------------
// The formulas by themselves

class BilanceVzorce : public testkit::FpCheckedTest
{
};

// ISO 13790, 12.2.1.1: eta = (1 − γ^a) / (1 − γ^(a+1)), evaluated here straight from the
// standard (only for moderate γ, where the powers stay small).
double EtaHNorma(double a, double g) { return (1.0 - pow(g, a)) / (1.0 - pow(g, a + 1.0)); }
double EtaCNorma(double a, double g) { return (1.0 - pow(g, -a)) / (1.0 - pow(g, -(a + 1.0))); }

TEST_F(BilanceVzorce, HeatingGainUtilisation)
{
    struct Pripad
    {
        double a, gamma, eta;
    };
    const Pripad pripady[] = {
        {5.0, 0.5, 0.984127},   // 0.96875 / 0.984375
        {5.0, 1.0, 0.833333},   // a / (a + 1)
        {5.0, 2.0, 0.492063},   // 31 / 63
        {5.0, 0.0, 1.0},        // no gains
        {5.0, -0.5, -2.0},      // a negative ratio gives 1/γ
        {30.5, 0.5, 0.0},       // above 30 the gains do not count
        {NoValue, 0.5, 0.0},
    };
    for (const Pripad& p : pripady) EXPECT_NEAR(UcinnostZiskuH(p.a, p.gamma), p.eta, 1e-6) << p.a << " " << p.gamma;
    // 30 itself still counts.
    EXPECT_NEAR(UcinnostZiskuH(30.0, 0.5), EtaHNorma(30.0, 0.5), 1e-12);
    for (double a : {1.7, 4.0556, 12.3})
        for (double g : {0.2, 0.7, 1.3, 3.1})
            EXPECT_NEAR(UcinnostZiskuH(a, g), EtaHNorma(a, g), 1e-12) << a << " " << g;
    // A huge ratio (losses almost nil) gives about 1/γ without overflowing γ^a.
    EXPECT_NEAR(UcinnostZiskuH(30.0, 1e12), 1e-12, 1e-18);
}

TEST_F(BilanceVzorce, CoolingLossUtilisationMirrorsHeating)
{
    EXPECT_NEAR(UcinnostZtratC(5.0, 2.0), 0.984127, 1e-6);
    EXPECT_NEAR(UcinnostZtratC(5.0, 1.0), 0.833333, 1e-6);
    EXPECT_NEAR(UcinnostZtratC(5.0, 0.5), 0.492063, 1e-6);
    EXPECT_EQ(UcinnostZtratC(5.0, 0.0), 1.0);
    EXPECT_EQ(UcinnostZtratC(5.0, -1.0), 1.0);
    EXPECT_EQ(UcinnostZtratC(10.5, 2.0), 0.0);
    EXPECT_NEAR(UcinnostZtratC(10.0, 2.0), EtaCNorma(10.0, 2.0), 1e-12);
    EXPECT_EQ(UcinnostZtratC(NoValue, 2.0), 0.0);
    for (double a : {1.7, 4.0556, 9.9})
        for (double g : {0.2, 0.7, 1.3, 3.1})
            EXPECT_NEAR(UcinnostZtratC(a, g), EtaCNorma(a, g), 1e-12) << a << " " << g;
    // Gains almost nil against the losses: η tends to γ, without an overflow of γ^−a.
    EXPECT_NEAR(UcinnostZtratC(10.0, 1e-12), 1e-12, 1e-18);
}

TEST_F(BilanceVzorce, SeasonFractionOfAMonth)
{
    struct Pripad
    {
        double mez, zacatek, konec, pomer, f;
    };
    const Pripad pripady[] = {
        {1.2, 1.0, 1.3, 1.3, 1.0 / 3.0},   // above the limit: 0.5 × 0.2 / 0.3
        {1.2, 1.1, 1.5, 1.1, 0.625},       // below: 0.5 + 0.5 × 0.1 / 0.4
        {1.2, 1.5, 1.1, 1.1, 0.625},       // start and end either way round
        {1.2, 0.8, 1.1, 1.0, 1.0},         // the whole month in the season
        {1.2, 1.3, 1.6, 1.4, 0.0},         // the whole month out of it
    };
    for (const Pripad& p : pripady)
        EXPECT_NEAR(PodilMesiceSezony(p.mez, p.zacatek, p.konec, p.pomer), p.f, 1e-12) << p.zacatek << " " << p.konec;
    EXPECT_TRUE(Nehodnota(PodilMesiceSezony(NoValue, 1.0, 1.3, 1.3)));
    EXPECT_TRUE(Nehodnota(PodilMesiceSezony(1.2, 1.0, NoValue, 1.3)));
    // Everything at the limit: the divisor would be 0.
    EXPECT_TRUE(Nehodnota(PodilMesiceSezony(1.2, 1.2, 1.2, 1.2)));
}

TEST_F(BilanceVzorce, ReductionForIntermittentOperation)
{
    EXPECT_NEAR(RedukcePrerusovanehoProvozu(60.0, 0.5, 0.5), 0.8125, 1e-12);   // 1 − 0.75 × 0.5 × 0.5
    EXPECT_NEAR(RedukcePrerusovanehoProvozu(10.0, 2.0, 0.5), 0.5, 1e-12);      // raised to the time share
    EXPECT_NEAR(RedukcePrerusovanehoProvozu(60.0, -1.0, 0.5), 1.0, 1e-12);     // lowered to 1
    EXPECT_NEAR(RedukcePrerusovanehoProvozu(60.0, 0.5, 1.0), 1.0, 1e-12);      // continuous operation
    EXPECT_TRUE(Nehodnota(RedukcePrerusovanehoProvozu(0.0, 0.5, 0.5)));
    EXPECT_TRUE(Nehodnota(RedukcePrerusovanehoProvozu(NoValue, 0.5, 0.5)));
    EXPECT_TRUE(Nehodnota(RedukcePrerusovanehoProvozu(60.0, NoValue, 0.5)));
}

TEST_F(BilanceVzorce, MonthTables)
{
    int hodin = 0;
    for (int m = 0; m < 12; m++) hodin += PocetHodinMesice(m);
    EXPECT_EQ(hodin, 8760);
    EXPECT_EQ(PocetHodinMesice(1), 672);
    EXPECT_EQ(PocetHodinMesice(12), 0);
    EXPECT_EQ(TabulkaDniMesice[1], 28);
    EXPECT_EQ(TabulkaKapacit[2], 165);
    EXPECT_STREQ(TextTridyHmotnosti(4), "velmi těžká více jak 1600 kg/m3");
    EXPECT_EQ(TextTridyHmotnosti(5), nullptr);
}

// ---------------------------------------------------------------------------------------
// A zone

class Bilance : public EnbTest
{
protected:
    void SetUp() override
    {
        EnbTest::SetUp();
        m_zakazka->VariantaVypoctu = 7;
        m_klima = &m_zakazka->KlimaData;
        m_klima->PridejRadek("T", 0, TeplotyMesicu);
        m_zona = Zona(1);
        m_zona->PlochaZirizuz = 100.0;
        m_zona->TridaHmotnosti = 2;
    }
    // The simple zone: H_T 100 W/K, no ground, no ventilation, 10 W/m² of other gains over
    // 100 m², 20 °C for heating and cooling: γ = 1000 / (100 × (20 − θe)) = 10 / (20 − θe) in
    // every month, τ = 165 × 100 / (100 × 3.6) = 45.833 h, a = 4.0556, γ_lim = 1.24658.
    void Jednoducha(bool sProfilem)
    {
        m_zona->HTKonstrukce = 100.0;
        m_zona->JinyZisk = 10.0;
        m_zona->JinyZiskPodil = 1.0;
        m_zona->DobaVytapeni = 168;
        if (sProfilem)
        {
            // A profile without gains of its own (the cooling side needs one).
            ProfilUzivani p = m_tabulka.Radky[0];
            p.qOcc = p.fOcc = p.fApp = 0.0;
            p.qApp = 0;
            m_zona->IndexProfilu = m_tabulka.PridejUzivatelskyProfil(p);
        }
    }
    // The zone worked out by hand: H_T = 200 × 0.02 + 80 = 84 W/K, H_g = 10 W/K, natural
    // ventilation 0.33 × 300 × 0.5 = 49.5 W/K, profile gains 0.7 × 1.5 and 3 × 0.5 W/m², other
    // gains 8 W/m², two south windows of 2 × 1.5 m (frame 30 %, g 0.6: A_sol 1.134 m² each),
    // heating 84 h a week, cooling 5 days a week, 26 °C for cooling.
    void RucneSpocitana()
    {
        m_zona->PlochaHranice1 = 200.0;
        m_zona->PrirazkaUem1 = 0.02;
        m_zona->HTKonstrukce = 80.0;
        m_zona->HTZemina = 10.0;
        m_zona->TeplotaChlazeni = 26.0;
        m_zakazka->SoucinitelZatizeniVetrem = 0.02;
        m_zona->ZpusobVetrani = 0;
        m_zona->VnitrniObjem = 300.0;
        m_zona->PodilPrirozenehoVetrani = 100.0;
        m_zona->VymenaVzduchu = 0.5;
        m_zona->N50V1 = 4.5;
        ProfilUzivani p = m_tabulka.Radky[0];
        p.qOcc = 1.5;
        p.fOcc = 0.7;
        p.qApp = 3;
        p.fApp = 0.5;
        m_zona->IndexProfilu = m_tabulka.PridejUzivatelskyProfil(p);
        m_zona->JinyZisk = 8.0;
        m_zona->JinyZiskPodil = 1.0;
        m_zona->DobaVytapeni = 84;
        m_zona->DnyChlazeni = 5;
        m_klima->PridejRadek("J", 90, OzareniJih90);
        m_ram.PodilRamu = 30.0;
        CDefKonstrukce* d = DefiniceVyplne("OK1", 2.0, 1.5, 1.2);
        d->OknoV1 = &m_ram;
        d->GV1 = 0.6;
        CKonstrukceZonyENB* okno = Vypln(m_zona, d, 2);
        okno->XV1 = 2.0;
        okno->YV1 = 1.5;
        okno->SvetovaStrana = 0;
        okno->Sklon = 90;
        m_okno = okno;
    }
    double T(int m) const { return TeplotyMesicu[m]; }

    CSeznamRadku* m_klima = nullptr;
    CZonaENB* m_zona = nullptr;
    CKonstrukceZonyENB* m_okno = nullptr;
    COknoDefENB m_ram = {0.0};
};

TEST_F(Bilance, TimeConstantAndLimitRatio)
{
    Jednoducha(false);
    EXPECT_NEAR(m_zona->CasovaKonstantaH(0, T(0), 0, 0), 45.8333, 1e-4);
    EXPECT_NEAR(m_zona->ParametrAH(0, T(0), 0, 0), 4.0556, 1e-4);
    EXPECT_NEAR(m_zona->MezniPomerH(0, T(0), 0, 0), 5.05556 / 4.05556, 1e-5);
    // Cooling needs a profile.
    EXPECT_TRUE(Nehodnota(m_zona->CasovaKonstantaC(0, T(0), 0, 0)));
    // Nothing to transfer heat: no time constant.
    m_zona->HTKonstrukce = 0.0;
    EXPECT_TRUE(Nehodnota(m_zona->CasovaKonstantaH(0, T(0), 0, 0)));
    EXPECT_TRUE(Nehodnota(m_zona->ParametrAH(0, T(0), 0, 0)));
    EXPECT_EQ(m_zona->ZiskyUcinnostH(0, T(0), 0, m_klima, 0), 0.0);
    // A very heavy zone of small losses: τ = 370 × 100 / 3.6 = 10278 h, a far above 30; the
    // whole transfer becomes need.
    m_zona->HTKonstrukce = 1.0;
    m_zona->TridaHmotnosti = 4;
    EXPECT_EQ(m_zona->ZiskyUcinnostH(0, T(0), 0, m_klima, 0), 0.0);
    EXPECT_NEAR(m_zona->PotrebaTeplaTrvala(0, T(0), 0, m_klima, 0), m_zona->ZtratyCelkemH(0, T(0), 0, 0), 1e-9);
}

TEST_F(Bilance, HeatingSeasonFractionsWithTheYearWrappingRound)
{
    Jednoducha(false);
    // γ = 10 / (20 − θe): December 0.5, January 10/22, February 10/21.
    EXPECT_NEAR(m_zona->PomerZiskuH(0, T(0), 0, m_klima, 0), 10.0 / 22.0, 1e-12);
    EXPECT_NEAR(m_zona->PomerZiskuHZacatek(0, T(0), 0, m_klima, 0), (0.5 + 10.0 / 22.0) / 2.0, 1e-12);
    EXPECT_NEAR(m_zona->PomerZiskuHKonec(11, T(11), 0, m_klima, 0), (0.5 + 10.0 / 22.0) / 2.0, 1e-12);
    EXPECT_NEAR(m_zona->PomerZiskuHMin(0, T(0), 0, m_klima, 0), (10.0 / 22.0 + 10.0 / 21.0) / 2.0, 1e-12);
    EXPECT_NEAR(m_zona->PomerZiskuHMax(0, T(0), 0, m_klima, 0), (0.5 + 10.0 / 22.0) / 2.0, 1e-12);
    EXPECT_EQ(m_zona->PodilMesiceH(0, T(0), 0, m_klima, 0), 1.0);
    // April γ 1.0 between March 0.714 and May 1.333: still wholly heated.
    EXPECT_EQ(m_zona->PodilMesiceH(3, T(3), 0, m_klima, 0), 1.0);
    // May γ 4/3 above γ_lim, start (1 + 4/3)/2: f = 0.5 × (γ_lim − 7/6) / (4/3 − 7/6).
    const double lim = 1.0 + 1.0 / (1.0 + 165.0 * 100.0 / 360.0 / 15.0);
    EXPECT_NEAR(m_zona->PodilMesiceH(4, T(4), 0, m_klima, 0), 0.5 * (lim - 7.0 / 6.0) / (4.0 / 3.0 - 7.0 / 6.0), 1e-9);
    // July, γ 5 between 2 and 10/3: outside the season. It counts in variant 0 only.
    EXPECT_EQ(m_zona->PodilMesiceH(6, T(6), 0, m_klima, 0), 0.0);
    EXPECT_EQ(m_zona->ZapocitatMesicH(6, T(6), 0, m_klima, 0), 0.0);
    EXPECT_EQ(m_zona->PotrebaTepla(6, T(6), 0, m_klima, 0), 0.0);
    m_zakazka->VariantaVypoctu = 0;
    EXPECT_EQ(m_zona->ZapocitatMesicH(6, T(6), 0, m_klima, 0), 1.0);
    // Q_ht 100 × 2 × 744 Wh, gains 744 kWh, γ = 5, a = 4.0556: η = (1 − 5^a)/(1 − 5^(a+1)).
    const double a = 1.0 + 165.0 * 100.0 / 360.0 / 15.0;
    const double eta = (1.0 - pow(5.0, a)) / (1.0 - pow(5.0, a + 1.0));
    EXPECT_NEAR(m_zona->PotrebaTepla(6, T(6), 0, m_klima, 0), 148.8 - eta * 744.0, 1e-9);
}

TEST_F(Bilance, CoolingSeasonFractionOnTheLossGainRatio)
{
    Jednoducha(true);
    // λ = 1/γ = (20 − θe) / 10: February 2.1, March 1.4, April 1.0.
    EXPECT_NEAR(m_zona->PomerZtratCZacatek(2, T(2), 0, m_klima, 0), 1.75, 1e-12);
    EXPECT_NEAR(m_zona->PomerZtratCKonec(2, T(2), 0, m_klima, 0), 1.2, 1e-12);
    EXPECT_NEAR(m_zona->PomerZtratCMin(2, T(2), 0, m_klima, 0), 1.2, 1e-12);
    EXPECT_NEAR(m_zona->PomerZtratCMax(2, T(2), 0, m_klima, 0), 1.75, 1e-12);
    const double lim = 1.0 + 1.0 / (1.0 + 165.0 * 100.0 / 360.0 / 15.0);
    EXPECT_NEAR(m_zona->MezniPomerC(2, T(2), 0, 0), lim, 1e-12);
    EXPECT_NEAR(m_zona->PodilMesiceC(2, T(2), 0, m_klima, 0), 0.5 * (lim - 1.2) / (1.4 - 1.2), 1e-9);
    // Summer wholly cooled, January not at all.
    EXPECT_EQ(m_zona->PodilMesiceC(6, T(6), 0, m_klima, 0), 1.0);
    EXPECT_EQ(m_zona->PodilMesiceC(0, T(0), 0, m_klima, 0), 0.0);
    EXPECT_EQ(m_zona->ZapocitatMesicC(0, T(0), 0, m_klima, 0), 0.0);
    // A month without cooling gains (γ_C 0) has no fraction and drops out of the annual sum.
    m_zona->JinyZisk = 0.0;
    EXPECT_EQ(m_zona->PomerZiskuC(6, T(6), 0, m_klima, 0), 0.0);
    EXPECT_TRUE(Nehodnota(m_zona->PodilMesiceC(6, T(6), 0, m_klima, 0)));
    EXPECT_TRUE(Nehodnota(m_zona->PotrebaChladu(6, T(6), 0, m_klima, 0)));
    EXPECT_EQ(m_zona->PotrebaChladuRok(m_klima, 0, 0), 0.0);
}

TEST_F(Bilance, NoTransferMeansNoNeed)
{
    Jednoducha(false);
    // Outdoors as warm as inside: Q_H,ht 0, γ 0, η 1, no continuous need.
    EXPECT_EQ(m_zona->ZtratyCelkemH(0, 20.0, 0, 0), 0.0);
    EXPECT_EQ(m_zona->PomerZiskuH(0, 20.0, 0, m_klima, 0), 0.0);
    EXPECT_EQ(m_zona->ZiskyUcinnostH(0, 20.0, 0, m_klima, 0), 1.0);
    EXPECT_EQ(m_zona->PotrebaTeplaTrvala(0, 20.0, 0, m_klima, 0), 0.0);
    // Warmer outside: the heating transfer stays 0, the cooling one goes negative.
    EXPECT_EQ(m_zona->ZtratyCelkemH(0, 25.0, 0, 0), 0.0);
    EXPECT_NEAR(m_zona->ZtratyCelkemC(0, 25.0, 0, m_klima, 0), -100.0 * 5.0 * 0.744, 1e-9);
    // Cooling transfer 0: γ_C is 1.
    EXPECT_EQ(m_zona->PomerZiskuC(0, 20.0, 0, m_klima, 0), 1.0);
}

TEST_F(Bilance, WholeZoneJanuaryHeatingByHand)
{
    RucneSpocitana();
    const int m = 0;
    const double te = T(m);   // −2 °C, 744 h, Δθ 22 K
    EXPECT_NEAR(m_zona->ZtratyProstupemH(m, te, 0, 0), 1374.912, 1e-9);   // 84 × 22 × 0.744
    EXPECT_NEAR(m_zona->ZtratyZeminouH(m, te, 0, 0), 163.68, 1e-9);
    EXPECT_NEAR(m_zona->ZtratyVetranimH(m, te, 0, 0), 810.216, 1e-9);
    EXPECT_NEAR(m_zona->ZtratyCelkemH(m, te, 0, 0), 2348.808, 1e-9);
    EXPECT_NEAR(m_zona->ZiskyOsoby(m), 78.12, 1e-9);
    EXPECT_NEAR(m_zona->ZiskySpotrebice(m), 111.6, 1e-9);
    EXPECT_NEAR(m_zona->ZiskyJine(m), 595.2, 1e-9);
    EXPECT_EQ(m_zona->ZiskyOsvetleni(m, 0), 0.0);
    EXPECT_NEAR(m_zona->ZiskySlunceH(m, m_klima, 0, 0), 113.4, 1e-9);   // 2 × 1.134 × 50
    EXPECT_NEAR(m_zona->ZiskyCelkemH(m, m_klima, 0, 0), 898.32, 1e-9);
    // γ 0.382458, τ = 165 × 100 / (143.5 × 3.6) = 31.9396 h, a 3.12931, η 0.968902.
    EXPECT_NEAR(m_zona->PomerZiskuH(m, te, 0, m_klima, 0), 0.38245783, 1e-8);
    EXPECT_NEAR(m_zona->CasovaKonstantaH(m, te, 0, 0), 31.9396051, 1e-6);
    EXPECT_NEAR(m_zona->ParametrAH(m, te, 0, 0), 3.12930701, 1e-8);
    EXPECT_NEAR(m_zona->ZiskyUcinnostH(m, te, 0, m_klima, 0), 0.96890238, 1e-8);
    EXPECT_NEAR(m_zona->PotrebaTeplaTrvala(m, te, 0, m_klima, 0), 1478.4236, 1478.4236 * 0.005);
    EXPECT_EQ(m_zona->PodilMesiceH(m, te, 0, m_klima, 0), 1.0);
    // 84 h a week: a_red = 1 − 45/τ × γ × 0.5 = 0.730576.
    EXPECT_NEAR(m_zona->RedukceH(m, te, 0, m_klima, 0), 0.73057585, 1e-8);
    EXPECT_NEAR(m_zona->PotrebaTepla(m, te, 0, m_klima, 0), 1080.1006, 1080.1006 * 0.005);
    EXPECT_NEAR(m_zona->PotrebaTepla(m, te, 0, m_klima, 0), 1080.100583, 1e-5);
}

TEST_F(Bilance, WholeZoneJulyCoolingByHand)
{
    RucneSpocitana();
    const int m = 6;
    const double te = T(m);   // 18 °C against 26 °C
    EXPECT_NEAR(m_zona->ZtratyProstupemC(m, te, 0, 0), 84.0 * 8.0 * 0.744, 1e-9);
    EXPECT_NEAR(m_zona->ZtratyZeminouC(m, te, 0, 0), 10.0 * 8.0 * 0.744, 1e-9);
    // From variant 3 on cooling takes the ventilation without heat recovery: here natural only.
    EXPECT_NEAR(m_zona->ZtratyVetranimC(m, te, 0, 0), 49.5 * 8.0 * 0.744, 1e-9);
    EXPECT_NEAR(m_zona->ZtratyCelkemC(m, te, 0, m_klima, 0), 854.112, 1e-9);
    EXPECT_NEAR(m_zona->ZiskySlunceC(m, m_klima, 0, 0), 2.0 * 1.134 * 95.0, 1e-9);
    EXPECT_NEAR(m_zona->ZiskyCelkemC(m, m_klima, 0, 0), 1000.38, 1e-9);
    EXPECT_NEAR(m_zona->PomerZiskuC(m, te, 0, m_klima, 0), 1.17125155, 1e-8);
    EXPECT_NEAR(m_zona->ZtratyUcinnostC(m, te, 0, m_klima, 0), 0.81401473, 1e-8);
    EXPECT_NEAR(m_zona->PotrebaChladuTrvala(m, te, 0, m_klima, 0), 305.120253, 1e-5);
    EXPECT_EQ(m_zona->PodilMesiceC(m, te, 0, m_klima, 0), 1.0);
    // 5 days a week: 1 − 45/τ × γ × 2/7 falls below 5/7 and is raised to it.
    EXPECT_NEAR(m_zona->RedukceC(m, te, 0, m_klima, 0), 5.0 / 7.0, 1e-12);
    EXPECT_NEAR(m_zona->PotrebaChladu(m, te, 0, m_klima, 0), 217.943038, 1e-5);
    // Other gains for cooling only: heating loses them, cooling keeps them.
    m_zona->JinyZiskJenChlazeni = 1;
    EXPECT_NEAR(m_zona->ZiskyCelkemH(0, m_klima, 0, 0), 898.32 - 595.2, 1e-9);
    EXPECT_NEAR(m_zona->ZiskyCelkemC(m, m_klima, 0, 0), 1000.38, 1e-9);
}

TEST_F(Bilance, AnnualSums)
{
    RucneSpocitana();
    double teplo = 0.0, chlad = 0.0, trvala = 0.0, zisky = 0.0, ztraty = 0.0;
    for (int m = 0; m < 12; m++)
    {
        teplo += m_zona->PotrebaTepla(m, T(m), 0, m_klima, 0);
        chlad += m_zona->PotrebaChladu(m, T(m), 0, m_klima, 0);
        trvala += m_zona->PotrebaTeplaTrvala(m, T(m), 0, m_klima, 0);
        zisky += m_zona->ZiskyCelkemC(m, m_klima, 0, 0);
        // The cooling transfer 143.5 W/K × (26 − θe) is positive in every month here.
        ztraty += m_zona->ZtratyCelkemC(m, T(m), 0, m_klima, 0);
    }
    EXPECT_NEAR(m_zona->PotrebaTeplaRok(m_klima, 0, 0), teplo, 1e-6);
    EXPECT_NEAR(m_zona->PotrebaChladuRok(m_klima, 0, 0), chlad, 1e-6);
    EXPECT_NEAR(m_zona->PotrebaTeplaTrvalaRok(m_klima, 0, 0), trvala, 1e-6);
    EXPECT_NEAR(m_zona->ZiskyCelkemCRok(m_klima, 0, 0), zisky, 1e-6);
    EXPECT_NEAR(m_zona->ZtratyCelkemCRok(m_klima, 0, 0), ztraty, 1e-6);
    EXPECT_GT(teplo, 1080.0);
    // No May temperature: May and its neighbours have no need and drop out of the sum.
    m_klima->At(0)->Hodnoty[4] = NoValue;
    double bezKvetna = 0.0;
    for (int m = 0; m < 12; m++)
    {
        const double q = m_zona->PotrebaTepla(m, m_klima->DejHodnotu("T", 0, m), 0, m_klima, 0);
        if (m >= 3 && m <= 5)
            EXPECT_TRUE(Nehodnota(q)) << m;
        else
            bezKvetna += q;
    }
    EXPECT_NEAR(m_zona->PotrebaTeplaRok(m_klima, 0, 0), bezKvetna, 1e-6);
    // Without climate data nothing is summed.
    EXPECT_EQ(m_zona->PotrebaTeplaRok(nullptr, 0, 0), 0.0);
}

TEST_F(Bilance, WindowWithoutIrradiationDataIsSkipped)
{
    RucneSpocitana();
    CKonstrukceZonyENB* sever = new CKonstrukceZonyENB(*m_okno);
    sever->SvetovaStrana = 4;   // "S": no row in the climate data
    m_zona->Konstrukce.Array.Add(sever);
    CKonstrukceZonyENB* sikmo = new CKonstrukceZonyENB(*m_okno);
    sikmo->Sklon = 45;          // "J" at 45°: no row either
    m_zona->Konstrukce.Array.Add(sikmo);
    EXPECT_NEAR(m_zona->ZiskySlunceH(0, m_klima, 0, 0), 113.4, 1e-9);
    // A row for the north wall brings it in.
    const double sever90[12] = {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20};
    m_klima->PridejRadek("S", 90, sever90);
    EXPECT_NEAR(m_zona->ZiskySlunceH(0, m_klima, 0, 0), 113.4 + 2.0 * 1.134 * 20.0, 1e-9);
    EXPECT_EQ(m_zona->ZiskySlunceH(0, nullptr, 0, 0), 0.0);
}

TEST_F(Bilance, UncontrolledEmissionTakesNoGainsInTheEvaluatedBuilding)
{
    RucneSpocitana();
    m_zona->BezRegulaceOS = 1;
    EXPECT_EQ(m_zona->ZiskyUcinnostH(0, T(0), 0, m_klima, 0), 0.0);
    EXPECT_NEAR(m_zona->PotrebaTeplaTrvala(0, T(0), 0, m_klima, 0), m_zona->ZtratyCelkemH(0, T(0), 0, 0), 1e-9);
    EXPECT_NEAR(m_zona->PotrebaTeplaTrvala(0, T(0), 0, m_klima, 0), 2348.808, 1e-9);
    // The reference building still uses its gains.
    EXPECT_GT(m_zona->ZiskyUcinnostH(0, T(0), 0, m_klima, 1), 0.5);
    EXPECT_LT(m_zona->PotrebaTeplaTrvala(0, T(0), 0, m_klima, 1), m_zona->ZtratyCelkemH(0, T(0), 0, 1));
}

TEST_F(Bilance, ReferenceBuilding)
{
    RucneSpocitana();
    // Reference ventilation for heating: reference forced ventilation (none here) and the
    // natural ventilation of variant 1; it needs no reference zone.
    EXPECT_NEAR(m_zona->ZtratyVetranimH(0, T(0), 0, 1), 810.216, 1e-9);
    EXPECT_EQ(m_zona->ReferencniZony.Array.Count, 0);
    // The transmission does: the first question builds it.
    const double qt = m_zona->ZtratyProstupemH(0, T(0), 0, 1);
    ASSERT_GT(m_zona->ReferencniZony.Array.Count, 0);
    CReferencniZona* r = m_zona->ReferencniZony.Array.At(0);
    const int pocet = m_zona->ReferencniZony.Array.Count;
    // Its coefficients come from the reference zone, which is kept for later questions.
    EXPECT_NEAR(qt, r->DejHTReferencni(0, 7) * 22.0 * 0.744, 1e-9);
    EXPECT_NEAR(m_zona->ZtratyZeminouH(0, T(0), 0, 1), r->DejHgReferencni(0, 7) * 22.0 * 0.744, 1e-9);
    EXPECT_EQ(m_zona->ReferencniZony.Array.Count, pocet);
    EXPECT_EQ(m_zona->ReferencniZony.Array.At(0), r);
    // Reference glazing: g 0.5 → 2 × 2.1 × 0.5 × 0.9 × 50.
    EXPECT_NEAR(m_zona->ZiskySlunceH(0, m_klima, 0, 1), 2.0 * 0.945 * 50.0, 1e-9);
    // The reference time constant: middle mass class and the reference coefficients.
    const double hv = m_zona->ReferencniMernaZtrataVetranim();
    const double h = (r->DejHTReferencni(0, 7) + r->DejHgReferencni(0, 7) + hv) * 3.6;
    EXPECT_NEAR(m_zona->CasovaKonstantaH(0, T(0), 0, 1), 165.0 * 100.0 / h, 1e-9);
    // Cooling in the residential reference building is not counted.
    for (int kategorie : {0, 2, 4})
    {
        m_zona->HodnotitJako = kategorie;
        EXPECT_EQ(m_zona->RedukceC(6, T(6), 0, m_klima, 1), 0.0) << kategorie;
        EXPECT_EQ(m_zona->PotrebaChladuRok(m_klima, 0, 1), 0.0) << kategorie;
    }
    m_zona->HodnotitJako = 1;
    const double a = m_zona->RedukceC(6, T(6), 0, m_klima, 1);
    EXPECT_GE(a, 5.0 / 7.0);
    EXPECT_LE(a, 1.0);
    // A zone without a profile has no reference ventilation.
    m_zona->IndexProfilu = -1;
    EXPECT_EQ(m_zona->ZtratyVetranimH(0, T(0), 0, 1), 0.0);
    EXPECT_EQ(m_zona->ZtratyVetranimC(0, T(0), 0, 1), 0.0);
}

TEST_F(Bilance, OccupantGainsOfTheFirstProfileInVariantZero)
{
    RucneSpocitana();
    m_zona->IndexProfilu = 0;
    const ProfilUzivani& p = m_tabulka.Radky[0];
    m_zakazka->VariantaVypoctu = 0;
    EXPECT_NEAR(m_zona->ZiskyOsoby(0), p.fOcc * 3.0 * 100.0 * 0.744, 1e-9);
    m_zakazka->VariantaVypoctu = 1;
    EXPECT_NEAR(m_zona->ZiskyOsoby(0), p.fOcc * p.qOcc * 100.0 * 0.744, 1e-9);
    m_zona->IndexProfilu = -1;
    EXPECT_EQ(m_zona->ZiskyOsoby(0), 0.0);
    EXPECT_EQ(m_zona->ZiskySpotrebice(0), 0.0);
}

}  // namespace

namespace {

using enbtest::EnbTest;

class SeznamZonBilance : public EnbTest
{
};

TEST_F(SeznamZonBilance, SumsOverTheEvaluatedZonesAndTheZoneOfAnElement)
{
    m_zakazka->VariantaVypoctu = 7;
    m_zakazka->KlimaData.PridejRadek("T", 0, TeplotyMesicu);
    CSeznamRadku* klima = &m_zakazka->KlimaData;
    // Two zones of the simple kind, one of them cooled, and an auxiliary zone.
    CZonaENB* zony[3] = {Zona(1), Zona(2), Zona(3, TYP_ZONY_E)};
    for (CZonaENB* z : zony)
    {
        z->PlochaZirizuz = 100.0;
        z->HTKonstrukce = 100.0;
        z->JinyZisk = 10.0;
        z->JinyZiskPodil = 1.0;
        z->DobaVytapeni = 168;
        ProfilUzivani p = m_tabulka.Radky[0];
        p.qOcc = p.fOcc = p.fApp = 0.0;
        p.qApp = 0;
        z->IndexProfilu = m_tabulka.PridejUzivatelskyProfil(p);
    }
    zony[1]->HTKonstrukce = 50.0;
    zony[1]->ZonaChlazena = 1;
    zony[0]->ZonaChlazena = 0;
    const double teplo = zony[0]->PotrebaTeplaRok(klima, 0, 0) + zony[1]->PotrebaTeplaRok(klima, 0, 0);
    EXPECT_GT(zony[2]->PotrebaTeplaRok(klima, 0, 0), 0.0);
    EXPECT_NEAR(m_zakazka->SeznamZon.SoucetPotrebyTeplaRok(0, klima, 0), teplo, 1e-9);
    const double chlad = zony[1]->PotrebaChladuRok(klima, 0, 0);
    EXPECT_GT(chlad, 0.0);
    EXPECT_NEAR(m_zakazka->SeznamZon.SoucetPotrebyChladuRok(klima, 0, 0), chlad, 1e-9);

    CDefKonstrukce* d = Definice("ST1", 1, 0.3);
    CKonstrukceZonyENB* k = Stena(zony[1], d, 4.0, 2.5);
    EXPECT_EQ(m_zakazka->SeznamZon.DejZonuKonstrukce(k), zony[1]);
    CKonstrukceZonyENB cizi(*k);
    EXPECT_EQ(m_zakazka->SeznamZon.DejZonuKonstrukce(&cizi), nullptr);
    EXPECT_EQ(m_zakazka->SeznamZon.DejZonuKonstrukce(nullptr), nullptr);
}

// The January need of the zone worked out by hand (1080.100583 kWh) carried through the chain:
// water system 80 % × 85 %, half of it from a gas boiler at 80 % (k = 1.25), half from a heat
// pump at COP 4 (k = 0.25).
TEST_F(Bilance, JanuaryNeedThroughTheDeliveryChain)
{
    RucneSpocitana();
    m_zona->UcinnostSdileniH = 80.0;
    m_zona->UcinnostDistribuceH = 85.0;
    CZdrojTeplaPrukaz* kotel = new CZdrojTeplaPrukaz(1);
    m_zakazka->SeznamZdrojuTepla.Add(kotel);
    CZdrojTeplaPrukaz* tc = new CZdrojTeplaPrukaz(2);
    tc->JeTepelneCerpadlo = 1;
    tc->TopnyFaktor = 4.0;
    tc->TypEnergonositele = 5;
    m_zakazka->SeznamZdrojuTepla.Add(tc);
    m_zona->PodilyTepla.Array.DeleteAll();
    CPodilNaZdroji* p1 = new CPodilNaZdroji(1, 50);
    CPodilNaZdroji* p2 = new CPodilNaZdroji(2, 50);
    p1->Pouzit = p2->Pouzit = 1;
    m_zona->PodilyTepla.Array.Add(p1);
    m_zona->PodilyTepla.Array.Add(p2);

    const double heat = 1080.100583 / 0.68;
    const CRetezecTepla r = m_zona->RetezecTepla(0, T(0), m_klima, 0, 0, *kotel, 0.5);
    EXPECT_NEAR(r.Soustava, heat, 1e-4);
    EXPECT_NEAR(r.Zdroj, heat * 0.5, 1e-4);
    EXPECT_NEAR(r.Palivo, heat * 0.5 * 1.25, 1e-4);
    EXPECT_NEAR(r.NePrE, heat * 0.5 * 1.25 * 1.1, 1e-4);
    EXPECT_NEAR(m_zona->SpotrebaPodiluTepla(0, m_klima, 0, 0, 0), heat * 0.5 * 1.25, 1e-4);
    // Heat pump: electricity a quarter, surroundings three quarters of its half.
    EXPECT_NEAR(m_zona->SpotrebaPodiluTepla(0, m_klima, 1, 0, 0), heat * 0.5, 1e-4);

    CPodilZdrojeTeplaZon podilKotle(m_zona, kotel, p1);
    CPodilZdrojeTeplaZon podilTC(m_zona, tc, p2);
    EXPECT_EQ(podilKotle.GetClassID(), 1149);
    EXPECT_EQ(CPodilZdrojeChladuZon(m_zona, nullptr, nullptr).GetClassID(), 1149);
    EXPECT_EQ(podilKotle.DejCisloZdroje(), 1);
    EXPECT_EQ(podilKotle.DejCisloZony(m_zakazka), 1);
    EXPECT_NEAR(podilKotle.DejEnergiiMesice(0, 0, m_zakazka, 0, 0, 1), heat * 0.5 * 1.25, 1e-4);
    EXPECT_NEAR(podilTC.DejEnergiiMesice(5, 0, m_zakazka, 0, 0, 1), heat * 0.5 * 0.25, 1e-4);
    EXPECT_NEAR(podilTC.DejEnergiiMesice(13, 0, m_zakazka, 0, 0, 1), heat * 0.5 * 0.75, 1e-4);
    EXPECT_NEAR(podilTC.DejEnergiiMesice(13, 0, m_zakazka, 0, 1, 1), 0.0, 1e-12);
    EXPECT_NEAR(podilTC.DejEnergiiMesice(12, 0, m_zakazka, 0, 0, 1), 0.0, 1e-12);

    // The building groups the shares under gas, electricity and ambient energy.
    CBilanceBudovy b(*m_zakazka);
    b.SestavSkupinyEnergonositelu();
    ASSERT_EQ(b.SkupinyEnergonositelu.Count, 3);
    EXPECT_EQ(b.SkupinyEnergonositelu.At(0)->TypEnergonositele, 0);
    EXPECT_EQ(b.SkupinyEnergonositelu.At(1)->TypEnergonositele, 5);
    EXPECT_EQ(b.SkupinyEnergonositelu.At(2)->TypEnergonositele, 13);
    EXPECT_EQ(b.PodilyZdrojuTeplaZon.Count, 3);
}

}  // namespace
