// Cooling and insulation of a water section: the Umax table, the thermal resistances, the
// minimum insulation thickness and the cooling of supply and circulation sections, against
// resistances and end temperatures worked out here from the textbook formulas.
#include <math.h>

#include "KUIzolace.h"
#include "KUTrubky.h"
#include "ptools.h"
#include "vodni_zaznamy.h"

namespace {

const double Pi = 3.14159265358979323846;

// A 24 × 2 steel-like pipe (d 20 mm, λp 0.4) at 0.5 m/s, 360 kg/h, 20 °C around, in loose
// soil (fixed outer resistance 1.11) unless a test says otherwise.
class Ochlazeni : public VamuTest
{
protected:
    CUloha uloha;
    CUloha* dosavadni;
    CKUTrubky typ;
    CDNTrubky* radek;
    CVetev vetev;
    CUsek* u;

    void SetUp() override
    {
        VamuTest::SetUp();
        dosavadni = Uloha;
        Uloha = &uloha;
        typ.Lambda = 0.4;
        radek = new CDNTrubky;
        radek->DN = 20;
        radek->D = 24.0;
        radek->s = 2.0;
        typ.Prumery.Array.Add(radek);
        vetev.MetodaIzolace = 0;
        vetev.UlozeniIzolace = 0;
        vetev.lambda0 = 0.035;
        vetev.tw1SV = vetev.tw1TV = 55.0;
        u = Novy(0);
    }
    void TearDown() override
    {
        Uloha = dosavadni;
        VamuTest::TearDown();
    }
    CUsek* Novy(int druh)
    {
        CUsek* n = new CUsek;
        n->Priznaky = druh;
        n->Vetev = &vetev;
        n->Trubka = &typ;
        n->RadekTrubky = radek;
        n->DN = 20;
        n->M = 360.0;
        n->w = 0.5;
        n->to = 20.0;
        n->L = 10.0;
        (druh == CUsek::CV ? vetev.UsekyCV : druh == CUsek::TV ? vetev.UsekyTV : vetev.UsekySV).Array.Add(n);
        return n;
    }
    // Inner film and wall at water temperature t.
    static double RiRp(double t)
    {
        const double alfa = 3364.0 * pow(0.5, 0.85) * (1.0 + 0.014 * t);
        return 1.0 / (alfa * Pi * 0.02) + log(0.024 / 0.02) / (2.0 * Pi * 0.4);
    }
    static double Vrstva(double lambda, double s) { return log((0.024 + 2.0 * s / 1000.0) / 0.024) / (2.0 * Pi * lambda); }
    // Smallest thickness whose loss per metre and kelvin keeps within U.
    static int Smin(double t, double U)
    {
        int s = 1;
        while (s < 500 && U < 1.0 / (RiRp(t) + Vrstva(0.035, s) + 1.11)) s++;
        return s;
    }
};

TEST_F(Ochlazeni, UmaxPodleMetodyAPrumeru)
{
    struct Pripad
    {
        int metoda, DN;
        double D, U;
    } pripady[] = {
        {1, 25, 32.0, 0.17}, {0, 32, 42.4, 0.18}, {5, 25, 32.0, 0.0}, {-1, 25, 32.0, 0.0},
        {0, 10, 21.9, 0.15}, {3, 15, 22.0, 0.18}, {4, 200, 220.0, 0.50}, {0, 10, 0.0, 0.0},
        {1, 20, 25.0, 0.14}, {1, 21, 25.0, 0.17}, {1, 200, 219.0, 0.39}, {1, 201, 219.0, 0.50},
        {2, 20, 25.0, 0.16}, {2, 65, 76.0, 0.30}, {2, 175, 200.0, 0.44},
    };
    for (const Pripad& p : pripady)
    {
        vetev.MetodaIzolace = p.metoda;
        radek->DN = p.DN;
        radek->D = p.D;
        EXPECT_EQ(p.U, u->Dej_Umax()) << p.metoda << " DN " << p.DN << " D " << p.D;
    }
    u->RadekTrubky = nullptr;
    vetev.MetodaIzolace = 0;
    EXPECT_EQ(0.0, u->Dej_Umax());
}

TEST_F(Ochlazeni, OdporyIzolaceAJejiStav)
{
    u->tVody = 55.0;
    const double holy = RiRp(55.0) + 1.11;
    EXPECT_NEAR(holy, u->Dej_RIzolaceNe(), 1e-9);
    const double izol = Vrstva(0.04, 30.0);
    EXPECT_NEAR(holy + izol, u->Dej_RIzolace(0.04, 30, false), 1e-9);
    u->StavIzolace = 50;
    EXPECT_NEAR(holy + 0.5 * izol, u->Dej_RIzolace(0.04, 30, true), 1e-9);
    EXPECT_NEAR(holy + izol, u->Dej_RIzolace(0.04, 30, false), 1e-9);
    u->StavIzolace = 0;
    EXPECT_NEAR(holy, u->Dej_RIzolace(0.04, 30, true), 1e-9);

    // In the open air the outer film follows the surface temperature until it settles.
    vetev.UlozeniIzolace = -1;
    u->StavIzolace = 100;
    const double R = u->Dej_RIzolace(0.04, 30, false);
    const double Do = 0.084;
    const double ts = u->tPovrch[3];
    const double Ro = 1.0 / ((9.4 + 0.053 * (ts - 20.0)) * Pi * Do);
    EXPECT_NEAR(RiRp(55.0) + izol + Ro, R, 0.001 * R);
    EXPECT_NEAR(55.0 - 35.0 * (RiRp(55.0) + izol) / R, ts, 0.02);
    EXPECT_GT(ts, 20.0);
    EXPECT_LT(ts, 25.0);

    // The section's own insulation by its model and row: 20 mm of λ 0.04, the layer from the
    // row's own inner diameter.
    CKUIzolace izolace;
    CRadaIzolace* rada = new CRadaIzolace;
    rada->KC = 3;
    rada->Lambda = 0.04;
    CDNIzolace* r = new CDNIzolace;
    r->Cislo = 7;
    r->s = 20.0;
    r->d2 = 25.0;
    rada->Radky.Array.Add(r);
    izolace.Rady.Array.Add(rada);
    vetev.UlozeniIzolace = 0;
    u->Izolace = &izolace;
    u->IdModeluIzolace = 3;
    u->IdRadkuIzolace = 7;
    u->StavIzolace = 50;
    const double vrstva = log(0.065 / 0.025) / (2.0 * Pi * 0.04);
    EXPECT_NEAR(holy + 0.5 * vrstva, u->Dej_RIzolaceSkutecna(true), 1e-9);
    EXPECT_EQ(u->tPovrch[0], u->tPovrch[1]);
    u->IdRadkuIzolace = 8;  // no such row: the bare pipe
    EXPECT_NEAR(holy, u->Dej_RIzolaceSkutecna(true), 1e-9);
    u->Izolace = nullptr;

    // Missing inputs give no value and no floating-point fault.
    u->w = 0.0;
    EXPECT_TRUE(IsNoValue(u->Dej_RIzolaceNe()));
    u->w = 0.5;
    u->tVody = NoValue;
    EXPECT_TRUE(IsNoValue(u->Dej_RIzolace(0.04, 30, false)));
}

TEST_F(Ochlazeni, MinimalniTloustkaPoNulovaniVysledku)
{
    u->NulujVysledky();
    ASSERT_TRUE(IsNoValue(u->tVody));
    u->w = 0.5;  // the calculation gives the velocity before the insulation
    u->tZac[2] = 55.0;
    u->UrciSmin();
    const int s = Smin(55.0, 0.18);  // D 24 mm: Umax 0.18
    EXPECT_GT(s, 1);
    EXPECT_LT(s, 500);
    EXPECT_EQ(s, u->sMin);
    vetev.MetodaIzolace = 4;
    u->UrciSmin();
    EXPECT_EQ(RoundToInt(s * 1.5), u->sMin);
    // A limit never met stops at 500 mm; without any start temperature there is no thickness.
    vetev.MetodaIzolace = 5;
    u->UrciSmin();
    EXPECT_EQ(500, u->sMin);
    u->tZac[0] = u->tZac[2] = NoValue;
    u->UrciSmin();
    EXPECT_EQ(0, u->sMin);
}

TEST_F(Ochlazeni, UsekPrivoduRucnimVypoctem)
{
    CUsek* dalsi = Novy(0);
    dalsi->L = 0.0;
    u->Nasledujici.Add(dalsi);
    const double c = uloha.Kapalina.Dej_c(55.0);
    u->Ochlazovani(55.0, 55.0, 55.0);
    // Bare pipe: t_end = ta + (t1 − ta)·exp(−L/(R·m·c)).
    const double Rh = RiRp(55.0) + 1.11;
    const double kon = 20.0 + 35.0 * exp(-10.0 / (Rh * 0.1 * c));
    EXPECT_NEAR(kon, u->tKon[1], 1e-9);
    EXPECT_LT(u->tKon[1], 55.0);
    EXPECT_GT(u->tKon[1], 54.0);
    // The minimum insulation keeps more of the heat; each case leaves its mean temperature as
    // the water temperature the next case starts its film from.
    const double stred = 20.0 + 35.0 * (Rh * 0.1 * c / 10.0) * (1.0 - exp(-10.0 / (Rh * 0.1 * c)));
    const int s = Smin(stred, 0.18);
    EXPECT_EQ(s, u->sMin);
    const double Rm = RiRp(stred) + Vrstva(0.035, s) + 1.11;
    EXPECT_NEAR(20.0 + 35.0 * exp(-10.0 / (Rm * 0.1 * c)), u->tKon[2], 1e-9);
    EXPECT_GT(u->tKon[2], u->tKon[1]);
    const double stredM = 20.0 + 35.0 * (Rm * 0.1 * c / 10.0) * (1.0 - exp(-10.0 / (Rm * 0.1 * c)));
    // No insulation of its own: the actual case is the bare pipe; its heat flow is kept in the
    // design-flow field.
    const double Rs = RiRp(stredM) + 1.11;
    const double konS = 20.0 + 35.0 * exp(-10.0 / (Rs * 0.1 * c));
    EXPECT_NEAR(konS, u->tKon[0], 1e-9);
    const double stredS = 20.0 + 35.0 * (Rs * 0.1 * c / 10.0) * (1.0 - exp(-10.0 / (Rs * 0.1 * c)));
    EXPECT_NEAR(10.0 / Rs * (stredS - 20.0), u->Qu, 1e-6);

    // The zero-length follower ends where it starts; its minimum case takes the bare value.
    EXPECT_EQ(u->tKon[0], dalsi->tKon[0]);
    EXPECT_EQ(u->tKon[1], dalsi->tKon[1]);
    EXPECT_EQ(u->tKon[1], dalsi->tKon[2]);
    EXPECT_EQ(0, dalsi->sMin);
    EXPECT_TRUE(IsNoValue(dalsi->Qu));
    u->Nasledujici.DetachAll();
}

TEST_F(Ochlazeni, NulovyPrutokAObrovskaDelka)
{
    u->M = 0.0;
    u->tKon[0] = u->tKon[1] = u->tKon[2] = NoValue;
    u->Ochlazovani(55.0, 55.0, 55.0);
    EXPECT_TRUE(IsNoValue(u->tKon[1]));
    u->M = 360.0;
    u->L = 1e9;  // the exponent falls below −708: the water reaches the ambient temperature
    u->Ochlazovani(55.0, 55.0, 55.0);
    EXPECT_EQ(20.0, u->tKon[1]);
    EXPECT_EQ(20.0, u->tKon[0]);
    // No value to start from: nothing happens.
    u->tKon[1] = 33.0;
    u->Ochlazovani(NoValue, 55.0, 55.0);
    EXPECT_EQ(33.0, u->tKon[1]);
}

TEST_F(Ochlazeni, CirkulaceSmesujeAKonciNa501)
{
    // Two circulation ends meet in one section of zero length.
    CUsek* spol = Novy(CUsek::CV);
    spol->L = 0.0;
    spol->M = 300.0;
    CUsek* a = Novy(CUsek::CV);
    CUsek* b = Novy(CUsek::CV);
    a->M = 100.0;
    b->M = 200.0;
    a->L = b->L = 0.0;
    a->Cislo = 1;
    b->Cislo = 2;
    spol->Nasledujici.Add(a);
    spol->Nasledujici.Add(b);
    // Each end takes its start from the circuit section of its number.
    CUsek* o1 = new CUsek;
    o1->Cislo = 1;
    o1->tKon[0] = o1->tKon[1] = o1->tKon[2] = 50.0;
    CUsek* o2 = new CUsek;
    o2->Cislo = 2;
    o2->tKon[0] = o2->tKon[1] = o2->tKon[2] = 44.0;
    vetev.UsekyOkruhu.Array.Add(o1);
    vetev.UsekyOkruhu.Array.Add(o2);
    spol->OchlazovaniCV();
    EXPECT_EQ(50.0, a->tKon[0]);
    EXPECT_EQ(44.0, b->tKon[2]);
    const double c1 = uloha.Kapalina.Dej_c(50.0), c2 = uloha.Kapalina.Dej_c(44.0);
    const double smes = (c1 * 100.0 * 50.0 + c2 * 200.0 * 44.0) / (c1 * 100.0 + c2 * 200.0);
    EXPECT_NEAR(smes, spol->tZac[1], 1e-12);
    EXPECT_NEAR(smes, spol->tKon[0], 1e-12);
    EXPECT_TRUE(IsNoValue(spol->Qu));

    // With length, and a limit never met: the circulation search stops at 501 mm.
    vetev.MetodaIzolace = 5;
    spol->L = 10.0;
    spol->OchlazovaniCV();
    EXPECT_EQ(501, spol->sMin);
    EXPECT_LT(spol->tKon[1], smes);
    EXPECT_GT(spol->tKon[2], spol->tKon[1]);
    // No flow: nothing.
    spol->M = 0.0;
    spol->tKon[1] = 1.0;
    spol->OchlazovaniCV();
    EXPECT_EQ(1.0, spol->tKon[1]);
    spol->Nasledujici.DetachAll();
}

}  // namespace

namespace {

TEST_F(Ochlazeni, PodvetevPokracujeZKoncovychTeplotNeboZeSveVstupni)
{
    CVetev pod;  // outlives the appliance that carries it
    pod.MetodaIzolace = 0;
    pod.UlozeniIzolace = 0;
    pod.lambda0 = 0.035;
    CUsek* p1 = new CUsek;
    p1->Vetev = &pod;
    p1->Cislo = 1;
    p1->L = 0.0;  // zero length: it ends where it starts
    p1->M = 100.0;
    pod.UsekySV.Array.Add(p1);
    CSpotrebic* sp = new CSpotrebic;
    sp->Druh = CSpotrebic::Podvetev;
    sp->Vetev = &pod;
    u->PripojSpotrebic(sp);

    pod.tw1SV = 55.0;  // the same inlet temperature: the cooled water goes on
    u->Ochlazovani(55.0, 55.0, 55.0);
    EXPECT_EQ(u->tKon[0], p1->tKon[0]);
    EXPECT_EQ(u->tKon[1], p1->tKon[1]);
    EXPECT_LT(p1->tKon[1], 55.0);
    pod.tw1SV = 12.0;  // a sub-branch of its own temperature starts from it
    u->Ochlazovani(55.0, 55.0, 55.0);
    EXPECT_EQ(12.0, p1->tKon[0]);
    EXPECT_EQ(12.0, p1->tKon[1]);
    EXPECT_EQ(12.0, p1->tKon[2]);
    sp->Vetev = nullptr;
}

}  // namespace
