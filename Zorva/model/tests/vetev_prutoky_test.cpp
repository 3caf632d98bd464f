// Flows and outputs summed up the section trees, the hot-water design flows, velocities and
// the cooling of the water along the pipes with the minimal insulation.
#include <math.h>
#include <string.h>

#include "DataTalvek.h"
#include "KUTrubky.h"
#include "KUZak.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vetev.h"
#include "commdef.h"
#include "model_test_util.h"

namespace {

class VetevPrutokyTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        puvodniRezim = Uloha->BytoveStaniceVyrobce;
        puvodniChlazeni = VychoziVetve.Chlazeni;
        Uloha->BytoveStaniceVyrobce = -1;
        VychoziVetve.Chlazeni = 0;
    }
    void TearDown() override
    {
        Uloha->BytoveStaniceVyrobce = puvodniRezim;
        VychoziVetve.Chlazeni = puvodniChlazeni;
        ModelTest::TearDown();
    }
    int puvodniRezim = -1;
    int puvodniChlazeni = 0;
};

CUsek* Privod(CVetev& v, int n, int p)
{
    return static_cast<CUsek*>(v.Novy_Usek(n, p, 0));
}

CUsek* Zpatecka(CVetev& v, int n, int p)
{
    return static_cast<CUsek*>(v.Novy_Usek(n, p, 1));
}

// A consumer with a fixed design flow and output that takes part in heating.
CSpotrebic* Spotrebic(CUsek* u, double M, int Q, unsigned priznaky = 0)
{
    CSpotrebic* s = new CSpotrebic;
    s->typ = 2;
    s->flags |= SPOTREBIC_TOPI | SPOTREBIC_PEVNE_HODNOTY | priznaky;
    s->M_H = M;
    s->Q_H = Q;
    s->usek = u;
    u->Spotrebic = s;
    return s;
}

// Supply 1 → 2, 3 and the same return tree; the two leaves on the supply side carry
// consumers.
void Strom(CVetev& v, double M2, double M3)
{
    v.typ = 0;
    Privod(v, 1, 0);
    Spotrebic(Privod(v, 2, 1), M2, 1000);
    Spotrebic(Privod(v, 3, 1), M3, 2000);
    Zpatecka(v, 1, 0);
    Zpatecka(v, 2, 1);
    Zpatecka(v, 3, 1);
    v.ObnovVazbyUseku();
}

} // namespace

TEST_F(VetevPrutokyTest, FlowSumKeepsConsumerFlowsAndCopiesThemToThePartners)
{
    CVetev v;
    Strom(v, 0.0, 0.0);
    v.Dej_Usek(2)->M = 100.0;
    v.Dej_Usek(3)->M = 200.0;
    v.Dej_Usek(1)->M = 5.0;
    v.Dej_Usek(1)->SectiM();
    EXPECT_DOUBLE_EQ(300.0, v.Dej_Usek(1)->M);
    EXPECT_DOUBLE_EQ(100.0, v.Dej_UsekZpatecky(2)->M);
    EXPECT_DOUBLE_EQ(200.0, v.Dej_UsekZpatecky(3)->M);

    // A consumer section without a partner keeps its flow and copies nothing.
    v.Dej_Usek(3)->Protejsi = nullptr;
    v.Dej_UsekZpatecky(3)->M = 7.0;
    v.Dej_Usek(3)->M = 50.0;
    v.Dej_Usek(1)->SectiM();
    EXPECT_DOUBLE_EQ(150.0, v.Dej_Usek(1)->M);
    EXPECT_DOUBLE_EQ(50.0, v.Dej_Usek(3)->M);
    EXPECT_DOUBLE_EQ(7.0, v.Dej_UsekZpatecky(3)->M);
}

TEST_F(VetevPrutokyTest, BranchFlowsAndOutputsFromTheConsumersUp)
{
    CVetev v;
    Strom(v, 100.0, 200.0);
    v.Dej_Usek(1)->M = 999.0;
    v.Update_M(0);
    v.Update_Q();
    // Supply: the common section sums its followers and ignores a consumer of its own.
    EXPECT_DOUBLE_EQ(300.0, v.Dej_Usek(1)->M);
    EXPECT_DOUBLE_EQ(100.0, v.Dej_Usek(2)->M);
    // Return leaves take the consumer of their partner.
    EXPECT_DOUBLE_EQ(100.0, v.Dej_UsekZpatecky(2)->M);
    EXPECT_DOUBLE_EQ(200.0, v.Dej_UsekZpatecky(3)->M);
    EXPECT_DOUBLE_EQ(300.0, v.Dej_UsekZpatecky(1)->M);
    EXPECT_EQ(3000, v.Dej_Usek(1)->Q);
    EXPECT_EQ(3000, v.Q);
    EXPECT_EQ(0, v.Dej_UsekZpatecky(1)->Q);

    // The source foot scales the consumer sections, but a side with a single start is summed
    // afresh from its consumers.
    v.Pata.typ_paty = 51;
    v.KoefZdroje = 1.05;
    v.Update_M(0);
    EXPECT_DOUBLE_EQ(300.0, v.Dej_Usek(1)->M);
    EXPECT_DOUBLE_EQ(100.0, v.Dej_Usek(2)->M);

    // Two starts on the supply side: the scaled consumer flows stay.
    CVetev d;
    d.typ = 0;
    d.Pata.typ_paty = 51;
    d.KoefZdroje = 1.05;
    Spotrebic(Privod(d, 1, 0), 100.0, 1000);
    Spotrebic(Privod(d, 2, 0), 200.0, 2000);
    d.Update_M(0);
    EXPECT_NEAR(105.0, d.Dej_Usek(1)->M, 1e-9);
    EXPECT_NEAR(210.0, d.Dej_Usek(2)->M, 1e-9);
}

TEST_F(VetevPrutokyTest, HotWaterConsumerCountsOnlyWithAHotWaterMethod)
{
    CVetev v;
    Strom(v, 100.0, 200.0);
    v.Dej_Usek(3)->Spotrebic->flags |= SPOTREBIC_OHREV_TV;
    Uloha->BytoveStaniceVyrobce = -1;  // without hot water
    v.Update_M(0);
    v.Update_Q();
    EXPECT_DOUBLE_EQ(100.0, v.Dej_Usek(1)->M);
    EXPECT_DOUBLE_EQ(0.0, v.Dej_Usek(1)->M_TUV);
    EXPECT_EQ(1000, v.Q);

    Uloha->BytoveStaniceVyrobce = 0;
    v.Update_M(0);
    v.Update_Q();
    EXPECT_DOUBLE_EQ(100.0, v.Dej_Usek(1)->M);
    EXPECT_DOUBLE_EQ(200.0, v.Dej_Usek(1)->M_TUV);
    EXPECT_EQ(3000, v.Q);
}

TEST_F(VetevPrutokyTest, OnePipeBranchSectionsAreLeftAlone)
{
    CVetev v;
    Strom(v, 100.0, 200.0);
    v.typ = 6;
    v.ObnovVazbyUseku();
    v.Dej_Usek(1)->M = 42.0;
    v.Dej_Usek(1)->SectiPrutoky();
    EXPECT_DOUBLE_EQ(42.0, v.Dej_Usek(1)->M);
}

TEST_F(VetevPrutokyTest, ConnectedBranchWithHotWaterScalesItsFlowByTheTemperatureDifferences)
{
    Uloha->BytoveStaniceVyrobce = 0;
    CVetev b;  // declared first: it outlives its parent
    b.typ = 0;
    b.cislo = 2;
    Privod(b, 1, 0);
    Spotrebic(Privod(b, 2, 1), 50.0, 500, SPOTREBIC_OHREV_TV);
    Spotrebic(Privod(b, 3, 1), 400.0, 4000);
    Zpatecka(b, 1, 0);
    b.ObnovVazbyUseku();

    CVetev p;
    p.typ = 0;
    p.cislo = 1;
    CUsek* s = Privod(p, 1, 0);
    Zpatecka(p, 1, 0);
    CSpotrebic* k = new CSpotrebic;
    k->typ = 5;
    k->vetev = &b;
    k->usek = s;
    s->Spotrebic = k;
    b.PripojnyUsek = s;
    b.Stav |= 0x4;
    p.ObnovVazbyUseku();

    // The sub-branch's first section: 400 kg/h of heating and 50 kg/h of hot water.
    b.tw1 = 70.0;
    b.dtVyp = 10.0;
    b.Update_M(0);
    ASSERT_DOUBLE_EQ(400.0, b.Dej_Usek(1)->M);
    ASSERT_DOUBLE_EQ(50.0, b.Dej_Usek(1)->M_TUV);
    s->tk = 70.0;                        // the water reaches the sub-branch at 70 °C
    b.Dej_UsekZpatecky(1)->tk = 50.0;  // Dej_dt = 20 K
    s->SectiPrutoky();
    EXPECT_DOUBLE_EQ(200.0, s->M);
    EXPECT_DOUBLE_EQ(0.0, s->M_TUV);

    b.dtVyp = NoValue;
    s->SectiPrutoky();
    EXPECT_DOUBLE_EQ(0.0, s->M);
}

TEST_F(VetevPrutokyTest, StationsHeatingWaterAtTheSameTime)
{
    // Number of records → stations counted at once.
    const int pripady[][2] = {{0, 1},    {1, 1},    {2, 2},    {4, 2},    {5, 3},    {14, 3},
                              {15, 4},   {49, 4},   {50, 5},   {75, 5},   {76, 6},   {100, 6},
                              {101, 7},  {122, 7},  {123, 8},  {148, 8},  {149, 9},  {180, 9},
                              {181, 10}, {200, 10}, {201, 11}, {500, 11}};
    CUsek u;
    for (int rezim : {0, 3})
    {
        Uloha->BytoveStaniceVyrobce = rezim;
        for (const auto& p : pripady)
        {
            u.PrutokyTUV.assign((size_t)p[0], str_MTV_MTel());
            EXPECT_EQ(p[1], u.Dej_PocetSoucasnychTUV()) << rezim << " " << p[0];
        }
    }
    Uloha->BytoveStaniceVyrobce = -1;
    EXPECT_EQ(0, u.Dej_PocetSoucasnychTUV());
}

TEST_F(VetevPrutokyTest, HotWaterDesignFlowsOfTheFirstStationsOnly)
{
    CUsek u;
    // Inserted in any order, kept by falling hot-water flow.
    const double mtv[5] = {300.0, 500.0, 100.0, 400.0, 200.0};
    for (int i = 0; i < 5; i++)
    {
        str_MTV_MTel z = {};
        z.CisloVetve = i + 1;
        z.MTV = mtv[i];
        z.MTel = 250.0;
        u.PridejPrutokTUV(z);
    }
    ASSERT_EQ(5u, u.PrutokyTUV.size());
    for (size_t i = 1; i < 5; i++) EXPECT_GE(u.PrutokyTUV[i - 1].MTV, u.PrutokyTUV[i].MTV);

    Uloha->BytoveStaniceVyrobce = 0;  // five records: three stations at once
    u.UrciPrutokyTUV();
    const double ocekavane[5] = {500.0, 400.0, 300.0, 250.0, 250.0};
    for (int i = 0; i < 5; i++) EXPECT_DOUBLE_EQ(ocekavane[i], u.PrutokyTUV[i].M) << i;
    // The section's flow is the sum of the design flows.
    EXPECT_DOUBLE_EQ(1700.0, u.Dej_M());

    Uloha->BytoveStaniceVyrobce = -1;
    u.UrciPrutokyTUV();
    for (int i = 0; i < 5; i++) EXPECT_DOUBLE_EQ(250.0, u.PrutokyTUV[i].M);
}

namespace {

struct Trubka
{
    CKUTrubky typ;
    CDNTrubky rozmer;
    Trubka(double d1, double s, int DN)
    {
        typ.Lambda = 50.0;
        typ.Drsnost = 0.045;
        rozmer.d1 = d1;
        rozmer.s = s;
        rozmer.DN = DN;
    }
    void Na(CUsek& u)
    {
        u.TypTrubky = &typ;
        u.RozmerTrubky = &rozmer;
        u.DN = rozmer.DN;
    }
};

// A fluid of constant properties: 1000 kg/m³, 4190 J/(kg·K), 0.5 mm²/s.
void Kapalina(CKapalina& k)
{
    strcpy(k.Kod, "10");
    for (double t : {0.0, 100.0})
    {
        CParametryKapaliny* r = new CParametryKapaliny;
        r->t = t;
        r->ro = 1000.0;
        r->c = 4190.0;
        r->ni = 0.5;
        k.Parametry.Array.Add(r);
    }
}

} // namespace

TEST_F(VetevPrutokyTest, VelocityFromFlowDiameterAndDensity)
{
    Trubka t(22.0, 1.0, 20);  // di = 20 mm
    CUsek u;
    t.Na(u);
    u.M = 360.0;
    u.Vypocet_w(1000.0);
    // 4 · 0.1 kg/s / (π · 0.02² m² · 1000 kg/m³) = 0.3183 m/s
    EXPECT_NEAR(0.318, u.w, 0.0005);

    u.Vypocet_w(0.0);
    EXPECT_TRUE(IsNoValue(u.w));
    u.Vypocet_w(NoValue);
    EXPECT_TRUE(IsNoValue(u.w));
    u.Vypocet_w(1000.0);
    u.M = 0.0;
    u.Vypocet_w(1000.0);
    EXPECT_TRUE(IsNoValue(u.w));
    u.M = 360.0;
    u.RozmerTrubky = nullptr;
    u.Vypocet_w(1000.0);
    EXPECT_TRUE(IsNoValue(u.w));
}

TEST_F(VetevPrutokyTest, CoolingOfTheWorkedExample)
{
    // x = −20 / (2 · 0.1 · 4190) = −0.0238663; e = 0.9764163.
    const structOchlazeni v = OchlazeniTrubky(70.0, 20.0, 360.0, 2.0, 20.0, 4190.0);
    EXPECT_NEAR(68.82, v.tk, 0.005);
    EXPECT_NEAR(69.41, v.ts, 0.005);
    EXPECT_NEAR(494.1, v.Qu, 0.05);
    // The loss is the heat the water gives up: Ms · c · (T1 − tk).
    EXPECT_NEAR(0.1 * 4190.0 * (70.0 - v.tk), v.Qu, 1e-6);
}

TEST_F(VetevPrutokyTest, CoolingFollowsTheExponentialLawOverLengthsAndFlows)
{
    // tw = ta + (t1 − ta) · exp(−U · L / (M · c)) with U = 1/R per metre and M in kg/s; the
    // loss balances the heat the flow carries off.
    const double ta = 15.0, t1 = 80.0, R = 1.6, c = 4180.0;
    for (double L : {0.5, 20.0, 150.0, 1000.0})
        for (double Mh : {10.0, 360.0, 5000.0})
        {
            const double m = Mh / 3600.0;
            const double ocekavana = ta + (t1 - ta) * exp(-(1.0 / R) * L / (m * c));
            const structOchlazeni v = OchlazeniTrubky(t1, ta, Mh, R, L, c);
            EXPECT_NEAR(ocekavana, v.tk, 1e-9) << L << " m, " << Mh << " kg/h";
            EXPECT_NEAR(m * c * (t1 - v.tk), v.Qu, 1e-6 * (1.0 + fabs(v.Qu))) << L << " m, " << Mh << " kg/h";
            EXPECT_GT(v.ts, v.tk);
            EXPECT_LT(v.ts, t1);
        }
}

TEST_F(VetevPrutokyTest, VeryLongPipeWithATinyFlowEndsAtTheAmbientWithoutUnderflow)
{
    // The program traps underflow; here its flag is watched instead.
    _clearfp();
    // x = −1e6 / (1 · (0.001/3600) · 4190) is far below −708.
    const structOchlazeni v = OchlazeniTrubky(70.0, 20.0, 0.001, 1.0, 1.0e6, 4190.0);
    EXPECT_DOUBLE_EQ(20.0, v.tk);
    // Just above −708 with a tiny difference the remainder would fall below the normal range.
    // x = −L / (R · Ms · c) = −707 with Ms · c = 1 W/K: Ms = 1/4190 kg/s.
    const structOchlazeni w = OchlazeniTrubky(20.00001, 20.0, 3600.0 / 4190.0, 1.0, 707.0, 4190.0);
    EXPECT_DOUBLE_EQ(20.0, w.tk);
    // The whole difference is given off: Ms · c · (T1 − ta) = 1 W/K · 0.00001 K.
    EXPECT_NEAR(0.00001, w.Qu, 1e-12);
    EXPECT_EQ(0u, _statusfp() & _SW_UNDERFLOW);
}

namespace {

struct Sit
{
    CKapalina kapalina;
    Trubka trubka{22.0, 1.0, 20};
    CVetev v;
    CUsek* s1;
    CUsek* s2;
    Sit()
    {
        Kapalina(kapalina);
        v.typ = 0;
        v.Kapalina = &kapalina;
        v.tw1 = 70.0;
        v.dt = 20.0;
        v.MetodaIzolace = 0;
        v.UlozeniPotrubi = 0;  // loose soil: a fixed outer resistance
        s1 = Privod(v, 1, 0);
        s2 = Privod(v, 2, 1);
        Spotrebic(s2, 360.0, 8000);
        for (CUsek* u : {s1, s2})
        {
            trubka.Na(*u);
            u->delka = 20.0;
            u->tOkoli = 20.0;
            u->M = 360.0;
            u->w = 0.318;
            u->Lambda0 = 0.04;
        }
        v.ObnovVazbyUseku();
    }
};

} // namespace

TEST_F(VetevPrutokyTest, SupplyCoolingOfASectionMatchesTheLawForItsResistance)
{
    Sit n;
    // The resistance the section computes for its actual state at the start temperature.
    n.s1->tw = 70.0;
    const double R = n.s1->Dej_RTepSIzolaci(1, n.v.UlozeniPotrubi);
    ASSERT_GT(R, 0.0);
    n.v.OchlazeniPrivodu();
    const double ocekavana = 20.0 + 50.0 * exp(-20.0 / (R * 0.1 * 4190.0));
    EXPECT_NEAR(ocekavana, n.s1->tk, 1e-6);
    EXPECT_NEAR(0.1 * 4190.0 * (70.0 - n.s1->tk), n.s1->Qu, 1e-6);
    // The bare pipe loses at least as much as the actual one; the designed state lies between.
    EXPECT_LE(n.s1->tk_biz, n.s1->tk + 1e-9);
    EXPECT_GT(n.s1->s_miz, 0);
    EXPECT_GE(n.s1->tk_miz, n.s1->tk_biz);
    // The next section starts where this one ends and hands its end to its consumer.
    EXPECT_DOUBLE_EQ(n.s1->tk, n.s2->tZacatek);
    EXPECT_LT(n.s2->tk, n.s1->tk);
    EXPECT_DOUBLE_EQ(n.s2->tk, n.s2->Spotrebic->tw1);
}

TEST_F(VetevPrutokyTest, ZeroLengthAndZeroFlowRaiseNoFlags)
{
    Sit n;
    n.s1->delka = 0.0;
    n.s1->s_miz = 7;
    n.s1->OchlazeniPrivod(70.0, 69.0, 68.0, 0);
    EXPECT_DOUBLE_EQ(68.0, n.s1->tk);
    EXPECT_DOUBLE_EQ(70.0, n.s1->tk_biz);
    EXPECT_DOUBLE_EQ(69.0, n.s1->tk_miz);
    EXPECT_TRUE(IsNoValue(n.s1->Qu));
    EXPECT_TRUE(IsNoValue(n.s1->Qu_biz));
    EXPECT_TRUE(IsNoValue(n.s1->Qu_miz));
    EXPECT_EQ(0, n.s1->s_miz);
    EXPECT_DOUBLE_EQ(68.0, n.s2->tZacatek);

    // Zero flow: nothing is computed, the earlier end temperatures stay.
    Sit m;
    m.s1->M = 0.0;
    m.s1->tk = 55.0;
    m.s1->OchlazeniPrivod(70.0, 70.0, 70.0, 0);
    EXPECT_DOUBLE_EQ(55.0, m.s1->tk);
    m.s1->Ochlazeni(70.0);
    EXPECT_DOUBLE_EQ(55.0, m.s1->tk);
    m.s1->OchlazeniZpatecka(0);
    EXPECT_DOUBLE_EQ(55.0, m.s1->tk);
    // A start temperature without value stops at once.
    m.s1->OchlazeniPrivod(NoValue, 70.0, 70.0, 0);
    EXPECT_DOUBLE_EQ(55.0, m.s1->tk);
}

TEST_F(VetevPrutokyTest, InsulationDesignStopsAt500AndMethod4AddsHalf)
{
    Sit n;
    // A method outside 0 to 4 allows no coefficient: the design runs to its cap.
    n.v.MetodaIzolace = 7;
    n.s1->tZacatek = 70.0;
    n.s1->NavrhIzolace();
    EXPECT_EQ(500, n.s1->s_miz);

    // Method 0 gives a thickness below the cap; method 4 the same design × 1.5, rounded.
    n.v.MetodaIzolace = 0;
    n.s1->NavrhIzolace();
    const int s0 = n.s1->s_miz;
    ASSERT_GT(s0, 1);
    ASSERT_LT(s0, 500);
    // The designed layer meets the allowed coefficient 0.18 W/(m·K) (outer diameter 22 mm,
    // from 22 up to 44 mm), one millimetre less does not.
    n.s1->tw = 70.0;
    EXPECT_LE(1.0 / n.s1->Dej_RTepSTloustkou(0.04, s0, 0, 0), 0.18 + 1e-12);
    EXPECT_GT(1.0 / n.s1->Dej_RTepSTloustkou(0.04, s0 - 1, 0, 0), 0.18);
    n.v.MetodaIzolace = 4;  // the same table as method 0
    n.s1->NavrhIzolace();
    EXPECT_EQ((int)floor(s0 * 1.5 + 0.5), n.s1->s_miz);
}

TEST_F(VetevPrutokyTest, ReturnStartTemperaturesAreHeldAtTheAmbient)
{
    Sit n;
    CUsek* r1 = Zpatecka(n.v, 1, 0);
    CUsek* r2 = Zpatecka(n.v, 2, 1);
    for (CUsek* u : {r1, r2})
    {
        n.trubka.Na(*u);
        u->delka = 20.0;
        u->tOkoli = 20.0;
        u->M = 360.0;
        u->w = 0.318;
        u->Lambda0 = 0.04;
    }
    n.v.ObnovVazbyUseku();
    n.s2->Spotrebic->dt_H = 60.0;  // would leave the water below the room
    n.v.OchlazeniPrivodu();
    n.v.OchlazeniZpatecky(0);
    EXPECT_DOUBLE_EQ(20.0, r2->tZacatek);
    EXPECT_DOUBLE_EQ(20.0, r2->tZacatek_biz);
    // The branch's difference runs from the supply start to the return end.
    EXPECT_NEAR(fabs(70.0 - r1->tk), n.v.dtVyp, 1e-12);

    // Without cooling only the start temperatures are mixed.
    n.s2->Spotrebic->dt_H = 20.0;
    n.v.OchlazeniZpatecky(1);
    ASSERT_GT(n.s2->tk - 20.0, 20.0);
    EXPECT_NEAR(n.s2->tk - 20.0, r2->tk, 1e-12);
    EXPECT_NEAR(r2->tk, r1->tk, 1e-9);
}

namespace {

// A parent whose second supply section feeds a sub-branch of one section.
struct Podsit
{
    CKapalina kapalina;
    Trubka trubka{22.0, 1.0, 20};
    CVetev b;  // declared first: it outlives its parent
    CVetev p;
    CUsek* p1;
    CUsek* p2;
    CUsek* b1;
    static void Priprav(Trubka& t, CUsek* u)
    {
        t.Na(*u);
        u->delka = 20.0;
        u->tOkoli = 20.0;
        u->M = 360.0;
        u->w = 0.318;
        u->Lambda0 = 0.04;
    }
    Podsit()
    {
        Kapalina(kapalina);
        for (CVetev* v : {&b, &p})
        {
            v->typ = 0;
            v->Kapalina = &kapalina;
            v->UlozeniPotrubi = 0;
        }
        b.cislo = 2;
        b1 = Privod(b, 1, 0);
        Spotrebic(b1, 360.0, 8000);
        Priprav(trubka, b1);
        b.ObnovVazbyUseku();

        p.cislo = 1;
        p1 = Privod(p, 1, 0);
        p2 = Privod(p, 2, 1);
        Priprav(trubka, p1);
        Priprav(trubka, p2);
        CSpotrebic* k = new CSpotrebic;
        k->typ = 5;
        k->vetev = &b;
        k->usek = p2;
        p2->Spotrebic = k;
        b.PripojnyUsek = p2;
        b.Stav |= 0x4;
        p.ObnovVazbyUseku();
    }
};

} // namespace

TEST_F(VetevPrutokyTest, SupplyCoolingContinuesIntoConnectedBranches)
{
    // Same supply temperature: the sub-branch starts where its feeding section ends.
    Podsit s;
    s.p.tw1 = s.b.tw1 = 70.0;
    s.p.OchlazeniPrivodu();
    EXPECT_DOUBLE_EQ(s.p2->tk, s.b1->tZacatek);
    EXPECT_DOUBLE_EQ(70.0, s.b.tw1);

    // Its own, different temperature: it starts from that one.
    Podsit t;
    t.p.tw1 = 70.0;
    t.b.tw1 = 60.0;
    t.p.OchlazeniPrivodu();
    EXPECT_DOUBLE_EQ(60.0, t.b1->tZacatek);
    // Carrying the temperatures down overwrites it with what reaches it.
    t.p.PrenesTeploty();
    EXPECT_DOUBLE_EQ(t.p2->tk, t.b.tw1);
    EXPECT_DOUBLE_EQ(t.p2->tk, t.b1->tZacatek);
    EXPECT_LT(t.b.tw1, 70.0);
}

TEST_F(VetevPrutokyTest, VelocitiesAndGradientsOfABranch)
{
    Podsit s;
    s.p.tw1 = 70.0;
    s.p.dt = 20.0;
    CUsek* r1 = Zpatecka(s.p, 1, 0);
    CUsek* r2 = Zpatecka(s.p, 2, 1);
    Podsit::Priprav(s.trubka, r1);
    Podsit::Priprav(s.trubka, r2);
    s.p.ObnovVazbyUseku();
    s.p2->M = 720.0;
    s.p.Update_wR();
    // The common section carries its only follower's flow; the partner takes it over.
    EXPECT_DOUBLE_EQ(720.0, s.p1->M);
    EXPECT_DOUBLE_EQ(720.0, s.p.M);
    EXPECT_DOUBLE_EQ(720.0, r2->M);
    // 4 · 0.2 kg/s / (π · 0.02² · 1000) = 0.6366 m/s; the gradient follows the velocity.
    EXPECT_NEAR(0.6366, s.p1->w, 1e-4);
    EXPECT_GT(s.p1->R, 0.0);
    EXPECT_NEAR(0.6366, r1->w, 1e-4);

    // Without a fluid nothing is recomputed and nothing faults.
    s.p1->w = 1.0;
    s.p.Kapalina = nullptr;
    s.p.Update_wR();
    EXPECT_DOUBLE_EQ(1.0, s.p1->w);
}

TEST_F(VetevPrutokyTest, DamagedTreeOfBranchesDoesNotSumInACircle)
{
    // Two branches each hanging on the other: the sums end, the circle counts nothing.
    CVetev a, b;
    for (CVetev* v : {&a, &b})
    {
        v->typ = 0;
        CUsek* s = Privod(*v, 1, 0);
        Spotrebic(Privod(*v, 2, 1), 100.0, 1000);
        CUsek* k = Privod(*v, 3, 1);
        (void)s;
        CSpotrebic* c = new CSpotrebic;
        c->typ = 5;
        c->vetev = v == &a ? &b : &a;
        c->usek = k;
        k->Spotrebic = c;
        v->ObnovVazbyUseku();
    }
    a.Update_M(0);
    a.Update_Q();
    EXPECT_DOUBLE_EQ(100.0, a.Dej_Usek(1)->M);
    EXPECT_DOUBLE_EQ(0.0, a.Dej_Usek(3)->M);
    EXPECT_EQ(1000, a.Q);
    // Unhook before the branches go, so that neither reaches into the other.
    for (CVetev* v : {&a, &b})
    {
        CUsek* k = v->Dej_Usek(3);
        k->Spotrebic->vetev = nullptr;
        k->Spotrebic->typ = 2;
    }
}

// The flow a section answers by its branch's purpose: a hot-water branch its hot-water flow, a
// station branch its own flow when there is one, any other branch its own flow.
TEST_F(VetevPrutokyTest, SectionFlowFollowsTheBranchPurpose)
{
    const struct
    {
        int ucel;
        double M, M_TUV, ocekavany;
    } pripady[] = {
        {0, 100.0, 40.0, 100.0}, {5, 100.0, 40.0, 40.0}, {5, 0.0, 40.0, 40.0}, {3, 100.0, 40.0, 100.0},
        {3, 0.0, 40.0, 40.0},    {3, NAN, 40.0, 40.0},   {3, -5.0, 40.0, 40.0}, {4, 0.0, 40.0, 0.0},
    };
    for (const auto& p : pripady)
    {
        CVetev v;
        v.ucel = p.ucel;
        CUsek* u = Privod(v, 1, 0);
        u->M = p.M;
        u->M_TUV = p.M_TUV;
        EXPECT_DOUBLE_EQ(p.ocekavany, u->Dej_M()) << "purpose " << p.ucel << ", M " << p.M;
        // A flow without value is cleared on the way.
        EXPECT_FALSE(u->M != u->M) << p.ucel;
    }
    // Without a branch the section's own flow.
    CUsek sam;
    sam.M = 70.0;
    sam.M_TUV = 30.0;
    EXPECT_DOUBLE_EQ(70.0, sam.Dej_M());
}

// The ambient temperature comes from the nearest source that has one: the section's consumer,
// the consumer of the return partner, of the supply partner, the section's room, its own value,
// the job's default.
TEST_F(VetevPrutokyTest, AmbientTemperatureTakesTheNearestSource)
{
    const double puvodni = Uloha->to;
    Uloha->to = 12.0;
    CVetev v;
    CUsek* u = Privod(v, 1, 0);
    CUsek* p2 = Zpatecka(v, 2, 0);
    CUsek* p1 = Zpatecka(v, 3, 0);
    u->Protejsi2 = p2;
    u->Protejsi = p1;
    u->tOkoli = NoValue;
    CMistnost mistnost;
    mistnost.ti_H = 18.0;
    // Job default only.
    EXPECT_DOUBLE_EQ(12.0, u->Dej_tOkoli());
    u->tOkoli = 16.0;
    EXPECT_DOUBLE_EQ(16.0, u->Dej_tOkoli());
    u->Mistnost = &mistnost;
    EXPECT_DOUBLE_EQ(18.0, u->Dej_tOkoli());
    Spotrebic(p1, 100.0, 1000)->ti_H = 22.0;
    EXPECT_DOUBLE_EQ(22.0, u->Dej_tOkoli());
    Spotrebic(p2, 100.0, 1000)->ti_H = 24.0;
    EXPECT_DOUBLE_EQ(24.0, u->Dej_tOkoli());
    Spotrebic(u, 100.0, 1000)->ti_H = 15.0;
    EXPECT_DOUBLE_EQ(15.0, u->Dej_tOkoli());
    u->Mistnost = nullptr;

    // A section under a connected sub-branch (a consumer of kind 5) without its own value takes
    // the job's default room temperature, even in a room.
    CVetev w;
    CUsek* n = Privod(w, 1, 0);
    n->tOkoli = NoValue;
    n->Mistnost = &mistnost;
    Spotrebic(n, 100.0, 1000)->typ = 5;
    EXPECT_DOUBLE_EQ(12.0, n->Dej_tOkoli());
    n->Mistnost = nullptr;
    Uloha->to = puvodni;
}

// A supply section without its own ambient temperature, consumer or room cools towards the
// job's default room temperature: with ta = 5 °C the law of the pipe gives
// tk = ta + (t1 − ta) · exp(−L / (R · M · c)) for the section's resistance R.
TEST_F(VetevPrutokyTest, CoolingTakesTheJobDefaultAmbientTemperature)
{
    const double puvodni = Uloha->to;
    Uloha->to = 5.0;
    Sit n;
    n.s1->tOkoli = NoValue;
    n.s1->tw = 70.0;
    const double R = n.s1->Dej_RTepSIzolaci(1, n.v.UlozeniPotrubi);
    ASSERT_GT(R, 0.0);
    n.v.OchlazeniPrivodu();
    const double ocekavana = 5.0 + 65.0 * exp(-20.0 / (R * 0.1 * 4190.0));
    EXPECT_NEAR(ocekavana, n.s1->tk, 1e-6);
    EXPECT_NEAR(0.1 * 4190.0 * (70.0 - n.s1->tk), n.s1->Qu, 1e-6);
    // Elongation against the same ambient: 20 m × 0.012 mm/(m·K) × (70 − 5) K = 0.0156 m.
    n.trubka.typ.Alfa = 0.012;
    n.s1->tw = 70.0;
    EXPECT_NEAR(0.0156, n.s1->Dej_Prodlouzeni(), 1e-12);
    Uloha->to = puvodni;
}
