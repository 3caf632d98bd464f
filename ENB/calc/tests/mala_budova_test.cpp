// A small building worked out by hand from the monthly need of its zones to its class: two
// zones heated by one gas boiler, one hot-water system on the same boiler and one lighting
// system. The hand calculation is written out below with the formulas of the monthly method
// (ISO 13790) and the delivery chain; the annual figures quoted in the comments were worked out
// apart from this program and are checked within 0.5 %.
#include <math.h>

#include "BilanceBudovy.h"
#include "HodnoceniENB.h"
#include "KolektorPrukaz.h"
#include "SystemOsvetleni.h"
#include "SystemPripravyTV.h"
#include "UcelyENB.h"
#include "ZdrojePrukaz.h"
#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;

const int Hodin[12] = {744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744};
// Monthly distribution of lighting (they add up to 12).
const double Rozlozeni[12] = {1.52, 1.25, 1.04, 0.85, 0.70, 0.65, 0.65, 0.70, 0.87, 1.03, 1.24, 1.50};
const double Teploty[12] = {-3, -1, 3, 8, 13, 16, 18, 17, 13, 8, 3, -1};

// ---------------------------------------------------------------------------------------
// The hand calculation

// What one zone needs by hand: transmission and ventilation H [W/K], floor area, other gains
// [W/m²], lighting gains as a power spread over the year by the monthly distribution [kW per
// unit of distribution], heating hours a week. 20 °C inside, middle mass class (165 kJ/(m²·K)),
// no solar gains.
struct RucniZona
{
    double HT, HV, Af, JinyZisk, Osvetleni, HodinTydne;

    double Tau() const { return 165.0 * Af / ((HT + HV) * 3.6); }
    double A() const { return 1.0 + Tau() / 15.0; }
    double Ztraty(int m) const { return (HT + HV) * (20.0 - Teploty[m]) * Hodin[m] * 0.001; }
    double Zisky(int m) const { return JinyZisk * Af * Hodin[m] * 0.001 + Osvetleni * Hodin[m] * Rozlozeni[m] * 0.85; }
    double Gama(int m) const { return Ztraty(m) > 0.0 ? Zisky(m) / Ztraty(m) : 0.0; }
    // η = (1 − γ^a) / (1 − γ^(a+1)).
    double Eta(int m) const
    {
        const double g = Gama(m), a = A();
        if (g == 0.0) return 1.0;
        if (g == 1.0) return a / (a + 1.0);
        return (1.0 - pow(g, a)) / (1.0 - pow(g, a + 1.0));
    }
    // A month is left out only when γ at both its ends lies above γ_lim = (a + 1)/a.
    bool Zapocitat(int m) const
    {
        const double g = Gama(m);
        const double zacatek = (Gama((m + 11) % 12) + g) / 2.0, konec = (g + Gama((m + 1) % 12)) / 2.0;
        return fmin(zacatek, konec) <= (A() + 1.0) / A();
    }
    // Intermittent heating: 1 − 45/τ × γ × (1 − f), within [f, 1].
    double Redukce(int m) const
    {
        const double f = HodinTydne / 168.0;
        return fmin(fmax(1.0 - 45.0 / Tau() * Gama(m) * (1.0 - f), f), 1.0);
    }
    double Potreba(int m) const
    {
        if (!Zapocitat(m)) return 0.0;
        return Redukce(m) * fmax(Ztraty(m) - Eta(m) * Zisky(m), 0.0);
    }
};

// Lighting of zone 1: 600 W for 2000 + 500 h a year (occupancy and daylight factors 1) in the
// evaluated building, 10 kWh/(m²·year) over 120 m² in the reference building; a month takes
// hours × distribution / 8760 of the year.
const double OsvetleniHB = 600.0 * 2500.0 / 1000.0 / 8760.0;   // kW per unit of distribution
const double OsvetleniRB = 10.0 * 120.0 / 8760.0;

// Zone 1: wall 150 m² of U 0.35 (U_N,20 0.30), 300 m³ ventilated naturally at 0.5 h⁻¹
// (0.33 × 300 × 0.5 = 49.5 W/K), 120 m², other gains 3 W/m², the lighting, heated all week.
// Its reference building: U_em = min(0.8 × (0.30 + 0.02), 0.5) = 0.256 over the same 150 m².
const RucniZona Zona1HB = {0.35 * 150.0, 49.5, 120.0, 3.0, OsvetleniHB, 168.0};
const RucniZona Zona1RB = {0.256 * 150.0, 49.5, 120.0, 3.0, OsvetleniRB, 168.0};
// Zone 2: wall 96 m² of U 0.25 (U_N,20 0.30), 200 m³ at 0.5 h⁻¹ (33 W/K), 80 m², other gains
// 4 W/m², heated 84 hours a week.
const RucniZona Zona2HB = {0.25 * 96.0, 33.0, 80.0, 4.0, 0.0, 84.0};
const RucniZona Zona2RB = {0.256 * 96.0, 33.0, 80.0, 4.0, 0.0, 84.0};

// Hot water: 36.5 m³ a year from 10 to 55 °C, 20 m of pipes losing 100 Wh/(m·day) every day of
// the year; the reference pipes lose 150 Wh/(m·day). No storage.
const double PotrebaTV = 36.5 / 12.0 * 45.0 * 1.1611;          // 158.9256 kWh a month
const double RozvodyTV = 20.0 * 100.0 * 0.001 * 365.0 / 12.0;   // 60.8333
const double RozvodyTVRef = 20.0 * 0.15 * 365.0 / 12.0;         // 91.25

// The chain: emission 90 % × distribution 95 %, the boiler at 90 % (k = 100/90), every zone
// wholly on it; the reference building 0.68 and 0.8; the reference hot water / 0.85.
double PalivoHB(double potreba) { return potreba / 0.855 * (100.0 / 90.0); }
double PalivoRB(double potreba) { return potreba / 0.68 / 0.8; }

// ---------------------------------------------------------------------------------------
// The same building in the program

class MalaBudova : public EnbTest
{
protected:
    void SetUp() override
    {
        EnbTest::SetUp();
        m_zakazka->VariantaVypoctu = 7;
        m_zakazka->KlimaData.PridejRadek("T", 0, Teploty);

        ProfilUzivani p = m_tabulka.Radky[0];
        p.qOcc = p.fOcc = p.fApp = 0.0;
        p.qApp = 0;
        p.tD = 2000;
        p.tN = 500;
        p.FFOR = p.FDR = 1.0;
        p.WLA = 10.0;
        const int profil = m_tabulka.PridejUzivatelskyProfil(p);

        CDefKonstrukce* so1 = Definice("SO1", 1, 0.35, 0.35, 0.30);
        CDefKonstrukce* so2 = Definice("SO2", 1, 0.25, 0.25, 0.30);
        m_z1 = Zona(1);
        Zaklad(m_z1, profil, 120.0, 300.0, 3.0, 168);
        Stena(m_z1, so1, 20.0, 7.5);
        m_z2 = Zona(2);
        Zaklad(m_z2, profil, 80.0, 200.0, 4.0, 84);
        Stena(m_z2, so2, 16.0, 6.0);

        CZdrojTeplaPrukaz* kotel = new CZdrojTeplaPrukaz(1);
        kotel->TypEnergonositele = ENERGONOSITEL_ZEMNI_PLYN;
        kotel->UcinnostVytapeni = kotel->UcinnostTV = 90.0;
        m_zakazka->SeznamZdrojuTepla.Add(kotel);
        for (CZonaENB* z : {m_z1, m_z2})
        {
            CPodilNaZdroji* podil = new CPodilNaZdroji(1, 100);
            podil->Pouzit = 1;
            z->PodilyTepla.Array.Add(podil);
        }

        CSystemPripravyTV* tv = new CSystemPripravyTV(1);
        tv->CisloZdroje = 1;
        tv->ZadatPotrebu = 1;
        tv->ZadanaPotreba = 36.5;
        tv->PocetDnu = 365;
        tv->DelkaRozvodu = 20.0;
        tv->ZtrataRozvoduNaMetr = 100.0;
        m_zakazka->SeznamSystemuTV.Add(tv);

        CSystemOsvetleni* os = new CSystemOsvetleni;
        os->CisloZony = 1;
        os->ProfilProvozu = profil;
        os->ZadatPrikon = 1;
        os->Prikon = 600.0;
        os->Plocha = 120.0;
        m_zakazka->SeznamOsvetleni.Add(os);

        // The pages bring the envelope sums up to date before they compute.
        for (CZonaENB* z : {m_z1, m_z2}) z->AktualizujRedukovanouPlochu(1);
    }
    static void Zaklad(CZonaENB* z, int profil, double plocha, double objem, double jinyZisk, int hodinTydne)
    {
        z->IndexProfilu = profil;
        z->HodnotitJako = 0;
        z->PlochaZirizuz = plocha;
        z->TridaHmotnosti = 2;
        z->ObjemZony = objem * 1.2;
        z->ZpusobVetrani = 0;
        z->VnitrniObjem = objem;
        z->PodilPrirozenehoVetrani = 100.0;
        z->VymenaVzduchu = 0.5;
        z->JinyZisk = jinyZisk;
        z->JinyZiskPodil = 1.0;
        z->DobaVytapeni = hodinTydne;
        z->UcinnostSdileniH = 90.0;
        z->UcinnostDistribuceH = 95.0;
    }
    double Potreba(CZonaENB* z, int m, int ref) { return z->PotrebaTepla(m, Teploty[m], 0, &m_zakazka->KlimaData, ref); }

    CZonaENB* m_z1 = nullptr;
    CZonaENB* m_z2 = nullptr;
};

TEST_F(MalaBudova, MonthlyNeedsOfTheZones)
{
    // The heat-transfer coefficients the hand calculation starts from.
    EXPECT_NEAR(m_z1->HTKonstrukce, 52.5, 1e-9);
    EXPECT_NEAR(m_z1->MernaZtrataVetranim(0), 49.5, 1e-9);
    EXPECT_NEAR(m_z2->HTKonstrukce, 24.0, 1e-9);
    EXPECT_NEAR(m_z2->MernaZtrataVetranim(0), 33.0, 1e-9);
    // January of zone 1 by hand: Q_ht = 102 × 23 × 0.744 = 1745.424 kWh; gains 0.36 × 744 =
    // 267.84 plus lighting 744 × 1.52 × 0.171233 × 0.85 = 164.60; τ = 19800 / 367.2 = 53.92 h.
    EXPECT_NEAR(Zona1HB.Ztraty(0), 1745.424, 1e-9);
    EXPECT_NEAR(m_z1->ZtratyCelkemH(0, Teploty[0], 0, 0), 1745.424, 1e-9);
    EXPECT_NEAR(m_z1->ZiskyCelkemH(0, &m_zakazka->KlimaData, 0, 0), Zona1HB.Zisky(0), 1e-9);
    EXPECT_NEAR(m_z1->CasovaKonstantaH(0, Teploty[0], 0, 0), Zona1HB.Tau(), 1e-9);
    EXPECT_NEAR(Potreba(m_z1, 0, 0), 1313.5215, 1313.5215 * 0.005);

    const RucniZona* rucne[2][2] = {{&Zona1HB, &Zona1RB}, {&Zona2HB, &Zona2RB}};
    CZonaENB* zony[2] = {m_z1, m_z2};
    for (int z = 0; z < 2; z++)
        for (int ref = 0; ref < 2; ref++)
            for (int m = 0; m < 12; m++)
            {
                const double q = rucne[z][ref]->Potreba(m);
                EXPECT_NEAR(Potreba(zony[z], m, ref), q, 1e-6 + q * 1e-9) << "zone " << z + 1 << " ref " << ref << " month " << m;
            }
    // Annual needs, worked out apart: 6840.06, 5616.54 (reference), 3206.55, 3256.17 kWh. The
    // summer months stay out of the season (July in both zones, August as well except in the
    // evaluated zone 1, where August still touches the season).
    EXPECT_NEAR(m_z1->PotrebaTeplaRok(&m_zakazka->KlimaData, 0, 0), 6840.06, 6840.06 * 0.005);
    EXPECT_NEAR(m_z1->PotrebaTeplaRok(&m_zakazka->KlimaData, 0, 1), 5616.54, 5616.54 * 0.005);
    EXPECT_NEAR(m_z2->PotrebaTeplaRok(&m_zakazka->KlimaData, 0, 0), 3206.55, 3206.55 * 0.005);
    EXPECT_NEAR(m_z2->PotrebaTeplaRok(&m_zakazka->KlimaData, 0, 1), 3256.17, 3256.17 * 0.005);
    EXPECT_EQ(Potreba(m_z1, 6, 0), 0.0);
    EXPECT_GT(Potreba(m_z1, 7, 0), 0.0);
    EXPECT_EQ(Potreba(m_z1, 7, 1), 0.0);
}

TEST_F(MalaBudova, FromNeedToClass)
{
    double potrebaHB = 0.0, potrebaRB = 0.0, svetloHB = 0.0, svetloRB = 0.0;
    for (int m = 0; m < 12; m++)
    {
        potrebaHB += Zona1HB.Potreba(m) + Zona2HB.Potreba(m);
        potrebaRB += Zona1RB.Potreba(m) + Zona2RB.Potreba(m);
        svetloHB += OsvetleniHB * Hodin[m] * Rozlozeni[m];
        svetloRB += OsvetleniRB * Hodin[m] * Rozlozeni[m];
    }
    const double vytapeniHB = PalivoHB(potrebaHB), vytapeniRB = PalivoRB(potrebaRB);
    const double tvHB = 12.0 * (PotrebaTV + RozvodyTV) / 0.9, tvRB = 12.0 * (PotrebaTV + RozvodyTVRef) / 0.85;
    // Worked out apart: heating 13056.02 / 16310.13, hot water 2930.12 / 3531.89, lighting
    // 1498.52 / 1198.82 kWh (the distribution weighted by the hours adds up to 8751.36 h).
    EXPECT_NEAR(vytapeniHB, 13056.02, 13056.02 * 0.005);
    EXPECT_NEAR(vytapeniRB, 16310.13, 16310.13 * 0.005);
    EXPECT_NEAR(tvHB, 2930.12, 0.01);
    EXPECT_NEAR(svetloHB, 1498.52, 0.01);

    // Purpose by purpose.
    EXPECT_NEAR(DejDodanouEnergiiVytapeni(*m_zakazka, 0, 0), vytapeniHB, vytapeniHB * 1e-9);
    EXPECT_NEAR(DejDodanouEnergiiVytapeni(*m_zakazka, 0, 1), vytapeniRB, vytapeniRB * 1e-9);
    EXPECT_NEAR(DejDodanouEnergiiTV(*m_zakazka, 0, 0), tvHB, 1e-6);
    EXPECT_NEAR(DejDodanouEnergiiTV(*m_zakazka, 0, 1), tvRB, 1e-6);

    // The building: gas (heating and hot water) and electricity (lighting).
    CBilanceBudovy b(*m_zakazka);
    const double dodanaHB = b.DejDodanouEnergii(0, 0, 0);
    ASSERT_EQ(b.SkupinyEnergonositelu.Count, 2);
    EXPECT_EQ(b.SkupinyEnergonositelu.At(0)->TypEnergonositele, ENERGONOSITEL_ZEMNI_PLYN);
    EXPECT_EQ(b.SkupinyEnergonositelu.At(1)->TypEnergonositele, ENERGONOSITEL_ELEKTRINA);
    EXPECT_EQ(b.SkupinyEnergonositelu.At(0)->Systemy.Count, 3);   // two zone shares and the hot water
    const double nePrEHB = b.DejNeobnovitelnouPrimarniEnergii(0, 0, 0);
    const double dodanaRB = b.DejDodanouEnergii(0, 1, 1);
    const double nePrERB = b.DejNeobnovitelnouPrimarniEnergii(0, 1, 1);

    const double rucneDodanaHB = vytapeniHB + tvHB + svetloHB;
    const double rucneDodanaRB = vytapeniRB + tvRB + svetloRB;
    // Gas 1.1 and electricity 3.0; the reference building the records' own factors: 1.1 for
    // the zone shares and the hot water, 3.0 for lighting.
    const double rucneNePrEHB = 1.1 * (vytapeniHB + tvHB) + 3.0 * svetloHB;
    const double rucneNePrERB = 1.1 * (vytapeniRB + tvRB) + 3.0 * svetloRB;
    // Worked out apart: 17484.66 and 21040.83 kWh delivered, 22080.32 and 25422.67 kWh of
    // non-renewable primary energy.
    EXPECT_NEAR(dodanaHB, 17484.66, 17484.66 * 0.005);
    EXPECT_NEAR(dodanaRB, 21040.83, 21040.83 * 0.005);
    EXPECT_NEAR(nePrEHB, 22080.32, 22080.32 * 0.005);
    EXPECT_NEAR(nePrERB, 25422.67, 25422.67 * 0.005);
    EXPECT_NEAR(dodanaHB, rucneDodanaHB, rucneDodanaHB * 1e-9);
    EXPECT_NEAR(dodanaRB, rucneDodanaRB, rucneDodanaRB * 1e-9);
    EXPECT_NEAR(nePrEHB, rucneNePrEHB, rucneNePrEHB * 1e-9);
    EXPECT_NEAR(nePrERB, rucneNePrERB, rucneNePrERB * 1e-9);

    // The class: 22080.32 / 25422.67 = 0.8685, "C" (above 0.75, not above 1.0).
    const double pomer = nePrEHB / nePrERB;
    EXPECT_NEAR(pomer, 0.8685, 0.0001);
    EXPECT_STREQ(TridaKlasifikace(pomer), "C");
    // Partial classes: heating 0.8005 "C", hot water 0.8296 "C"; lighting by the annual values
    // 600 W × 2500 h = 1500 kWh against 10 × 120 = 1200 kWh, 1.25 "D".
    EXPECT_EQ(DejTriduVytapeni(*m_zakazka, 0), 2);
    EXPECT_EQ(DejTriduTV(*m_zakazka, 0), 2);
    EXPECT_NEAR(DejEnergiiOsvetleni(*m_zakazka, 0), 1500.0, 1e-9);
    EXPECT_NEAR(DejEnergiiOsvetleni(*m_zakazka, 1), 1200.0, 1e-9);
    EXPECT_EQ(DejTriduOsvetleni(*m_zakazka, 0), 3);
    // No cooling at all.
    EXPECT_EQ(DejTriduChlazeni(*m_zakazka, 0), -2);
}

// The chain of zone 1 step by step in January, with the source's values passed in: a storage
// losing 2 kWh a day of which 50 % counts (31 kWh in January), half of the zone on the source.
TEST_F(MalaBudova, TheChainStepByStep)
{
    const CSeznamRadku* k = &m_zakazka->KlimaData;
    const double te = Teploty[0];
    const double q = Zona1HB.Potreba(0), qRef = Zona1RB.Potreba(0);
    EXPECT_NEAR(m_z1->EnergieOtopnaSoustava(0, te, k, 0, 0), q / 0.855, 1e-6);
    EXPECT_NEAR(m_z1->EnergieOtopnaSoustava(0, te, k, 0, 1), qRef / 0.68, 1e-6);
    EXPECT_EQ(m_z1->EnergieVZTVytapeni(0, te, k, 0, 0), 0.0);
    EXPECT_NEAR(m_z1->ZtrataAkumulace(0, te, k, 0, 0, 2.0, 50.0), 31.0, 1e-12);
    EXPECT_EQ(m_z1->ZtrataAkumulace(0, te, k, 0, 1, 2.0, 50.0), 0.0);
    const double zdroj = (31.0 + q / 0.855) * 0.5;
    EXPECT_NEAR(m_z1->EnergieZdrojeVytapeni(0, te, k, 0, 0, 1, 0.5, 2.0, 50.0), zdroj, 1e-6);
    EXPECT_NEAR(m_z1->SpotrebaZdrojeVytapeni(0, te, k, 0, 0, 1, 0.5, 2.0, 50.0, 1.25), zdroj * 1.25, 1e-6);
    EXPECT_NEAR(m_z1->NeobnovitelnaEnergieVytapeni(0, te, k, 0, 0, 1, 0.5, 2.0, 50.0, 1.25, 1.1), zdroj * 1.25 * 1.1, 1e-6);
    // A heat pump at k = 0.25: three quarters from the surroundings, the whole as consumption.
    EXPECT_NEAR(m_z1->OkolniEnergieTCVytapeni(0, te, k, 0, 0, 1, 1, 0.5, 2.0, 50.0, 0.25), zdroj * 0.75, 1e-6);
    EXPECT_NEAR(m_z1->SpotrebaVytapeni(0, te, k, 0, 0, 1, 1, 0.5, 2.0, 50.0, 0.25), zdroj, 1e-6);
    EXPECT_EQ(m_z1->OkolniEnergieTCVytapeni(0, te, k, 0, 0, 0, 1, 0.5, 2.0, 50.0, 0.25), 0.0);
    // The reference building: no storage loss, the fuel / 0.8 and 1.1.
    EXPECT_NEAR(m_z1->SpotrebaZdrojeVytapeni(0, te, k, 0, 1, 1, 0.5, 2.0, 50.0, 1.25), qRef / 0.68 * 0.5 / 0.8, 1e-6);
    EXPECT_NEAR(m_z1->NeobnovitelnaEnergieVytapeni(0, te, k, 0, 1, 1, 0.5, 2.0, 50.0, 1.25, 3.0),
                qRef / 0.68 * 0.5 / 0.8 * 1.1, 1e-6);

    // Annual forms: the boiler's whole year for zone 1.
    double rok = 0.0;
    for (int m = 0; m < 12; m++) rok += Zona1HB.Potreba(m);
    EXPECT_NEAR(m_z1->SpotrebaZdrojeVytapeniRok(k, 0, 0, 1, 1.0, 0.0, 0.0, 100.0 / 90.0), PalivoHB(rok), 1e-6);
    EXPECT_NEAR(m_z1->EnergieZdrojeVytapeniRok(k, 0, 0, 1, 1.0, 0.0, 0.0), rok / 0.855, 1e-6);
    EXPECT_NEAR(m_z1->SpotrebaVytapeniRok(k, 0, 0, 0, 1, 1.0, 0.0, 0.0, 100.0 / 90.0), PalivoHB(rok), 1e-6);
    EXPECT_NEAR(m_z1->NeobnovitelnaEnergieVytapeniRok(k, 0, 0, 1, 1.0, 0.0, 0.0, 100.0 / 90.0, 1.1), PalivoHB(rok) * 1.1, 1e-6);
    EXPECT_NEAR(m_z1->OkolniEnergieTCVytapeniRok(k, 0, 0, 1, 1, 1.0, 0.0, 0.0, 0.25), rok / 0.855 * 0.75, 1e-6);
}

// A collector supports zone 1's heating with 50 kWh a month: it covers at most the month's
// demand (QH,heat here), and the zone's source gives the rest.
TEST_F(MalaBudova, CollectorHeatInTheChain)
{
    CKolektorPrukaz* kolektor = new CKolektorPrukaz;
    kolektor->CisloZony = 1;
    kolektor->CisloZdroje = 1;
    kolektor->Vypocet = 0;
    for (double& q : kolektor->ZadanyDopad) q = 50.0;
    for (double& p : kolektor->PodilTV) p = 0.0;
    m_zakazka->SeznamKolektoru.Add(kolektor);
    const CSeznamRadku* k = &m_zakazka->KlimaData;
    double okoli = 0.0, zdroj = 0.0;
    for (int m = 0; m < 12; m++)
    {
        const double pozadavek = Zona1HB.Potreba(m) / 0.855;
        okoli += fmin(50.0, pozadavek);
        zdroj += fmax(pozadavek - 50.0, 0.0);
    }
    EXPECT_NEAR(m_z1->EnergieKolektoruVytapeniRok(k, 1), 600.0, 1e-9);
    EXPECT_EQ(m_z1->EnergieKolektoruVytapeniRok(k, 2), 0.0);
    EXPECT_NEAR(m_z1->OkolniEnergieKolektoryRok(k, 0, 0, 1, 0.0, 0.0), okoli, 1e-6);
    EXPECT_NEAR(m_z1->EnergieZdrojeVytapeniRok(k, 0, 0, 1, 1.0, 0.0, 0.0), zdroj, 1e-6);
    // July has no demand: the collector heat goes unused.
    EXPECT_EQ(m_z1->OkolniEnergieKolektory(6, Teploty[6], k, 0, 0, 1, 0.0, 0.0), 0.0);
    // The list's used heat for heating, and the collector in the building's solar-heat group.
    EXPECT_NEAR(DejVyuziteTeploKolektoruVytapeni(*m_zakazka, 0), okoli, 1e-6);
    CBilanceBudovy b(*m_zakazka);
    b.SestavSkupinyEnergonositelu();
    ASSERT_EQ(b.SkupinyEnergonositelu.Count, 3);
    EXPECT_EQ(b.SkupinyEnergonositelu.At(2)->TypEnergonositele, ENERGONOSITEL_TEPLO_SC);
    EXPECT_NEAR(b.DejDodanouEnergiiSkupiny(*b.SkupinyEnergonositelu.At(2), 0, 0), okoli, 1e-6);
}

// Cooling of zone 1 (kept at 20 °C) in July through a compressor at EER 2.7 covering half of it.
TEST_F(MalaBudova, CoolingChainStepByStep)
{
    m_z1->ZonaChlazena = 1;
    m_z1->TeplotaChlazeni = 20.0;
    const CSeznamRadku* k = &m_zakazka->KlimaData;
    const double te = Teploty[6];
    const double q = m_z1->PotrebaChladu(6, te, 0, k, 0);
    ASSERT_GT(q, 0.0);
    const double soustava = q / (0.91 * 0.91);
    EXPECT_NEAR(m_z1->EnergieChladiciSoustava(6, te, k, 0, 0), soustava, 1e-6);
    EXPECT_EQ(m_z1->EnergieVZTChlazeni(6, te, k, 0, 0), 0.0);
    EXPECT_NEAR(m_z1->EnergieZdrojeChlazeni(6, te, k, 0, 0, 0.5), soustava * 0.5, 1e-6);
    EXPECT_NEAR(m_z1->SpotrebaZdrojeChlazeni(6, te, k, 0, 0, 0.5, 0, 1.0 / 2.7), soustava * 0.5 / 2.7, 1e-6);
    EXPECT_NEAR(m_z1->SpotrebaChlazeni(6, te, k, 0, 0, 0.5, 0, 1.0 / 2.7), soustava * 0.5 / 2.7, 1e-6);
    EXPECT_NEAR(m_z1->NeobnovitelnaEnergieChlazeni(6, te, k, 0, 0, 0.5, 0, 1.0 / 2.7, 3.0), soustava * 0.5 / 2.7 * 3.0, 1e-6);
    // Ambient energy of a compressor counts only in the first calculation variant.
    EXPECT_EQ(m_z1->OkolniEnergieTCChlazeni(6, te, k, 0, 0, 1, 0.5, 0, 1.0 / 2.7), 0.0);
    // Its reference building: an absorption source takes twice the cooling.
    const double qRef = m_z1->PotrebaChladu(6, te, 0, k, 1);
    EXPECT_NEAR(m_z1->SpotrebaZdrojeChlazeni(6, te, k, 0, 1, 1.0, 1, 1.0), qRef / 0.7225 * 2.0, 1e-6);
    double rok = 0.0;
    for (int m = 0; m < 12; m++)
    {
        const double qm = m_z1->PotrebaChladu(m, Teploty[m], 0, k, 0);
        if (JeHodnotaBilance(qm)) rok += qm;
    }
    EXPECT_NEAR(m_z1->EnergieZdrojeChlazeniRok(k, 0, 0, 1.0), rok / (0.91 * 0.91), 1e-6);
    EXPECT_NEAR(m_z1->SpotrebaChlazeniRok(k, 0, 0, 1.0, 0, 0.5), rok / (0.91 * 0.91) * 0.5, 1e-6);
    EXPECT_NEAR(m_z1->SpotrebaZdrojeChlazeniRok(k, 0, 0, 1.0, 0, 0.5), rok / (0.91 * 0.91) * 0.5, 1e-6);
    EXPECT_EQ(m_z1->OkolniEnergieTCChlazeniRok(k, 0, 0, 1, 1.0, 0, 0.5), 0.0);
    m_zakazka->VariantaVypoctu = 0;
    EXPECT_NEAR(m_z1->OkolniEnergieTCChlazeni(6, te, k, 0, 0, 1, 0.5, 0, 1.0 / 2.7),
                m_z1->EnergieZdrojeChlazeni(6, te, k, 0, 0, 0.5) * (1.0 - 1.0 / 2.7), 1e-6);
    EXPECT_EQ(m_z1->OkolniEnergieTCChlazeni(6, te, k, 0, 0, 0, 0.5, 0, 1.0 / 2.7), 0.0);
}

}  // namespace
