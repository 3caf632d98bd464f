// The radiator circuit of a one-pipe ring on networks of kv resistances only, where every
// loss is 100·M²/(ρ·kv²) and the balance of the two paths can be worked out by hand.
#include <math.h>
#include <string.h>

#include <algorithm>
#include <string>

#include "DataTalvek.h"
#include "KUVentil.h"
#include "KUZak.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vetev.h"
#include "model_test_util.h"

namespace {

// A fluid of constant properties: ρ = 1000 kg/m³, c = 4190 J/(kg·K).
void StalaKapalina(CKapalina& k)
{
    strcpy(k.Kod, "999");
    CParametryKapaliny* r = new CParametryKapaliny;
    r->t = 50.0;
    r->ro = 1000.0;
    r->c = 4190.0;
    r->ni = 0.5e-6;
    k.Parametry.Array.Add(r);
}

// Loss of a kv resistance at ρ = 1000, as the program rounds it.
int Ztrata(double kv, double M)
{
    return (int)floor(100.0 * M * M / (1000.0 * kv * kv) + 0.5);
}

class JednotrubkaTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        StalaKapalina(kapalina);
        vetev.typ = 6;
        vetev.Kapalina = &kapalina;
        vetev.tw1_H = vetev.tw1 = 70.0;
        kruh.Vetev = &vetev;
        kruh.M = 360.0;
        kruh.tk = 70.0;
        okruh.kruh = &kruh;
        for (CUsek* s : {&okruh.usekPrivod, &okruh.usekZpatecka, &okruh.usekObtok}) s->delka = 0.0;
        okruh.usekPrivod.tOkoli = 20.0;
        // A radiator of fixed output on the circuit's supply pipe.
        teleso.Flags = TELESO_TOPI;
        spotrebic.typ = 1;
        spotrebic.teleso = &teleso;
        spotrebic.flags |= SPOTREBIC_TOPI | SPOTREBIC_PEVNE_HODNOTY;
        spotrebic.usek = &okruh.usekPrivod;
        okruh.usekPrivod.Spotrebic = &spotrebic;
    }
    void TearDown() override
    {
        okruh.usekPrivod.Spotrebic = nullptr;
        spotrebic.teleso = nullptr;
        spotrebic.usek = nullptr;
        vetev.Kapalina = nullptr;
        ModelTest::TearDown();
    }
    CKapalina kapalina;
    CVetev vetev;
    CUsek kruh;
    COkruhTelesaJJ okruh;
    CTeleso teleso;
    CSpotrebic spotrebic;
};

} // namespace

TEST_F(JednotrubkaTest, InitialStateAndTPiecesOnceEach)
{
    COkruhTelesaJJ o;
    EXPECT_EQ(1, o.usekPrivod.stredni_vyvod_Tkusu);
    EXPECT_EQ(1, o.usekZpatecka.stredni_vyvod_Tkusu);
    EXPECT_EQ(&o.usekZpatecka, o.usekPrivod.Protejsi);
    EXPECT_EQ(&o.usekPrivod, o.usekZpatecka.Protejsi);
    EXPECT_TRUE(o.usekZpatecka.Priznaky & 0x2);
    EXPECT_TRUE(o.usekObtok.Priznaky & 0x10000000);
    EXPECT_EQ(nullptr, o.kruh);
    o.Vynuluj();
    o.Vynuluj();
    EXPECT_EQ(1, o.usekPrivod.Dej_PocetOdporu(3));
    EXPECT_EQ(1, o.usekZpatecka.Dej_PocetOdporu(4));
    EXPECT_EQ(1, o.usekObtok.Dej_PocetOdporu(1));
    EXPECT_EQ(1, o.usekObtok.Dej_PocetOdporu(2));
    EXPECT_EQ(0, o.usekPrivod.Dej_PocetOdporu(4));

    // Made for a ring section: the branch's data, the ring's pipe size for the bypass.
    vetev.lambda0 = 0.04;
    kruh.DN = 25;
    COkruhTelesaJJ n(&kruh);
    EXPECT_EQ(&kruh, n.kruh);
    EXPECT_EQ(&vetev, n.usekPrivod.Vetev);
    EXPECT_EQ(0.5, n.usekPrivod.delka);
    EXPECT_EQ(0.5, n.usekZpatecka.delka);
    EXPECT_EQ(1.0, n.usekObtok.delka);
    EXPECT_EQ(25, n.usekObtok.DN);
    EXPECT_EQ(70.0, n.usekZpatecka.tZacatek);
    EXPECT_EQ(0.04, n.usekObtok.Lambda0);
}

TEST_F(JednotrubkaTest, ShareOnTheGridAndTheMixedTemperature)
{
    // Radiator path kv 0.1, bypass kv 0.9: the losses 10·M1² and (10/81)·(360 − M1)² meet
    // at M1 = 36 kg/h, the tenth step of 3.6 kg/h.
    okruh.usekPrivod.kvVl = 0.1;
    okruh.usekObtok.kvVl = 0.9;
    // An output that cools 36 kg/h by 20 K: Q = 20 · 36 · 4190 / 3600 = 838 W.
    spotrebic.Q_H = 838;
    CUsek dalsi;
    dalsi.delka = 0.0;
    kruh.Nasledujici.Add(&dalsi);
    okruh.Vypocet();
    kruh.Nasledujici.DetachAll();

    EXPECT_NEAR(36.0, okruh.usekPrivod.M, 1e-9);
    EXPECT_NEAR(36.0, okruh.usekZpatecka.M, 1e-9);
    EXPECT_NEAR(324.0, okruh.usekObtok.M, 1e-9);
    EXPECT_NEAR(0.1, teleso.HodnotaI, 1e-12);
    const double dt = 838.0 / (36.0 * 4190.0) * 3600.0;
    EXPECT_NEAR(dt, teleso.dt_H, 1e-9);
    EXPECT_NEAR(70.0 - dt, okruh.usekZpatecka.tk, 1e-9);
    // (36 · 50 + 324 · 70) / 360 = 68 °C, handed to the next ring section.
    const double smes = (36.0 * (70.0 - dt) + 324.0 * 70.0) / 360.0;
    EXPECT_NEAR(68.0, smes, 0.001);
    EXPECT_NEAR(smes, dalsi.tk, 1e-9);
    EXPECT_NEAR(smes, dalsi.tk_biz, 1e-9);
}

TEST_F(JednotrubkaTest, TemperatureDropAndItsAmbientLimit)
{
    // No bypass loss: the search does not run and the radiator keeps the first step.
    okruh.usekPrivod.kvVl = 0.1;
    spotrebic.Q_H = 1000;
    okruh.Vypocet();
    EXPECT_NEAR(3.6, okruh.usekPrivod.M, 1e-12);
    // 1000 / (3.6 · 4190) · 3600 = 238.7 K would cool below the 20 °C around the pipe: 50 K.
    EXPECT_NEAR(50.0, teleso.dt_H, 1e-12);
    EXPECT_NEAR(0.01, teleso.HodnotaI, 1e-12);

    // 1000 W at 36 kg/h: 1000 / (36 · 4190) · 3600 = 23.87 K, above the ambient limit.
    okruh.usekObtok.kvVl = 0.9;
    okruh.Vypocet();
    EXPECT_NEAR(36.0, okruh.usekPrivod.M, 1e-9);
    EXPECT_NEAR(23.87, teleso.dt_H, 0.005);
    EXPECT_NEAR(1000.0 / (36.0 * 4190.0) * 3600.0, teleso.dt_H, 1e-9);
}

TEST_F(JednotrubkaTest, SearchNarrowsOnTheBalanceFromBothSides)
{
    // kv 0.1 against kv 0.8: 10·M1² = (10/64)·(360 − M1)² at M1 = 40 kg/h, off the 3.6 grid.
    // After passing it at 43.2 the search comes back by 0.36 kg/h; below the balance at 39.96
    // the paths still differ by 36 Pa, so it must turn again instead of running away.
    okruh.usekPrivod.kvVl = 0.1;
    okruh.usekObtok.kvVl = 0.8;
    spotrebic.Q_H = 838;
    okruh.Vypocet();
    const double M1 = okruh.usekPrivod.M;
    EXPECT_NEAR(40.0, M1, 0.05);
    EXPECT_LE(abs(Ztrata(0.1, M1) - Ztrata(0.8, 360.0 - M1)), 5);
    EXPECT_NEAR(360.0 - M1, okruh.usekObtok.M, 1e-9);
    EXPECT_NEAR(M1 / 360.0, teleso.HodnotaI, 1e-12);
}

TEST_F(JednotrubkaTest, NothingWithoutRadiatorOrRingFlow)
{
    okruh.usekPrivod.kvVl = 0.1;
    okruh.usekObtok.kvVl = 0.9;
    spotrebic.Q_H = 838;
    kruh.M = 0.0;
    const double podil = teleso.HodnotaI;
    okruh.Vypocet();
    EXPECT_EQ(0.0, okruh.usekPrivod.M);
    EXPECT_EQ(podil, teleso.HodnotaI);
    kruh.M = 360.0;
    okruh.usekPrivod.Spotrebic = nullptr;
    okruh.Vypocet();
    EXPECT_EQ(0.0, okruh.usekPrivod.M);
}

// ---- one-pipe valve rings ("JV") ---------------------------------------------------------------

namespace {

// Ring 1 → 2 with a 1000 W radiator on each section taking half of the ring flow, the return
// 1; every section a kv 0.5 resistance. ρ = 1000, c = 4190.
class JVTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        StalaKapalina(kapalina);
        ochlazovani = Uloha->VypocetOchlazovani;
        Uloha->VypocetOchlazovani = 0;
        chlazeni = VychoziVetve.Chlazeni;
        VychoziVetve.Chlazeni = 0;
        v.typ = 7;
        v.cislo = 4;
        v.Kapalina = &kapalina;
        v.tw1 = v.tw1_H = 70.0;
        v.dt = v.dt_H = 20.0;
        for (int n = 1; n <= 2; n++)
        {
            CUsek* u = static_cast<CUsek*>(v.Novy_Usek(n, n - 1, 0));
            u->kvVl = 0.5;
            u->delka = 0.0;
            telesa[n - 1].Flags = TELESO_TOPI;
            telesa[n - 1].QTp_H = 1000.0;
            telesa[n - 1].HodnotaI = 0.5;
            telesa[n - 1].dt_H = 20.0;
            CSpotrebic* s = new CSpotrebic;
            s->typ = 1;
            s->flags |= SPOTREBIC_TOPI;
            s->teleso = &telesa[n - 1];
            s->usek = u;
            u->Spotrebic = s;
        }
        CUsek* z = static_cast<CUsek*>(v.Novy_Usek(1, 0, 1));
        z->kvVl = 0.5;
        z->delka = 0.0;
        v.ObnovVazbyUseku();
    }
    void TearDown() override
    {
        for (int n = 1; n <= 2; n++) v.Dej_Usek(n)->Spotrebic->teleso = nullptr;
        v.Kapalina = nullptr;
        Uloha->VypocetOchlazovani = ochlazovani;
        VychoziVetve.Chlazeni = chlazeni;
        ModelTest::TearDown();
    }
    // The ring's requirement at dt: three kv 0.5 losses at M = 2000 / (4190·dt) · 3600.
    static int Pozadavek(double dt)
    {
        const double M = 2000.0 / (4190.0 * dt) * 3600.0;
        return 3 * Ztrata(0.5, M);
    }
    CKapalina kapalina;
    CTeleso telesa[2];
    CVetev v;
    int ochlazovani = 0, chlazeni = 0;
};

} // namespace

TEST_F(JVTest, RingFlowTemperaturesAndRadiatorDrops)
{
    const double M = 2000.0 / (4190.0 * 20.0) * 3600.0;
    EXPECT_EQ(2000, v.Dej_QJednotrubky());
    EXPECT_NEAR(M, v.Vypocet_MJednotrubky(), 1e-9);
    EXPECT_NEAR(M, v.Dej_UsekZpatecky(1)->M, 1e-9);
    v.Vypocet_TeplotJednotrubky();
    // Each radiator takes M/2 and 1000 W: 1000 / (4190 · M/2) · 3600 = 20 K; the second
    // radiator starts at 70 − 1000 · 20 / 2000 = 60 °C.
    EXPECT_NEAR(70.0, v.Dej_Usek(1)->tk, 1e-9);
    EXPECT_NEAR(60.0, v.Dej_Usek(2)->tk, 1e-9);
    EXPECT_NEAR(60.0, v.Dej_Usek(2)->Spotrebic->tw1, 1e-9);
    // The radiator itself is told its supply temperature.
    EXPECT_NEAR(60.0, telesa[1].tw1_H, 1e-9);
    EXPECT_NEAR(20.0, v.Dej_Usek(1)->Spotrebic->Dej_dt(), 1e-9);
    EXPECT_EQ(2000, v.Dej_Usek(2)->Q);
    EXPECT_EQ(2000, v.Dej_UsekZpatecky(1)->Q);
    // The requirement of the ring is the sum of all its sections.
    v.ro = 1000.0;
    EXPECT_EQ(Pozadavek(20.0), v.Dej_dpJednotrubky());
}

TEST_F(JVTest, WithoutOutputTheRingKeepsItsTemperatures)
{
    telesa[0].QTp_H = 0.0;
    telesa[1].QTp_H = 0.0;
    v.Dej_Usek(2)->tk = 55.0;
    v.Vypocet_TeplotJednotrubky();
    EXPECT_EQ(55.0, v.Dej_Usek(2)->tk);
    EXPECT_EQ(0.0, v.Vypocet_MJednotrubky());
    EXPECT_EQ(0.0, v.Dej_Usek(1)->M);
}

TEST_F(JVTest, TemperatureDifferenceForTheAvailablePressure)
{
    BoxRecorder boxy;
    // 8859 Pa at 20 K; 5000 Pa needs about 20 · √(8859/5000) = 26.6 K.
    ASSERT_EQ(8859, Pozadavek(20.0));
    v.ZadDT1 = 5000;
    v.dpmin1 = 0;
    v.Nastav_dtPodleZadDT1();
    EXPECT_NEAR(26.6, v.dt, 0.1);
    EXPECT_LE(abs(5000 - Pozadavek(v.dt)), 10);
    EXPECT_EQ(Pozadavek(v.dt), v.dpmin1);
    // A requirement that ends above the entered pressure raises it.
    EXPECT_EQ(std::max(5000, Pozadavek(v.dt)), v.ZadDT1);
    EXPECT_TRUE(BoxRecorder::Texts().empty());

    // Within 10 Pa already: dt stays.
    const double dt = v.dt;
    v.Nastav_dtPodleZadDT1();
    EXPECT_EQ(dt, v.dt);
}

TEST_F(JVTest, UnreachablePressureEndsWithAMessage)
{
    BoxRecorder boxy;
    // No dt gives a negative requirement: the search rises for a bounded number of steps.
    v.ZadDT1 = -100;
    v.Nastav_dtPodleZadDT1();
    ASSERT_EQ(1u, BoxRecorder::Texts().size());
    EXPECT_NE(std::string::npos, BoxRecorder::Texts()[0].find("nekonvergoval"));
    EXPECT_GT(v.dt, 20.0);

    // A ring without losses never reaches 5000 Pa: dt falls but stays above 0.
    BoxRecorder dalsi;
    for (CUsek* u : {v.Dej_Usek(1), v.Dej_Usek(2), v.Dej_UsekZpatecky(1)}) u->kvVl = 0.0;
    v.dt = 20.0;
    v.ZadDT1 = 5000;
    v.Nastav_dtPodleZadDT1();
    ASSERT_EQ(1u, BoxRecorder::Texts().size());
    EXPECT_GT(v.dt, 0.0);
}

TEST_F(JVTest, BranchTemperatureDifferencesAndTheRadiatorRelaxation)
{
    // Only the radiators with the branch's present dt follow it.
    telesa[1].dt_H = 15.0;
    v.Nastav_dt(25.0, 1);
    EXPECT_EQ(25.0, telesa[0].dt_H);
    EXPECT_EQ(15.0, telesa[1].dt_H);
    EXPECT_EQ(25.0, v.dt);
    EXPECT_EQ(25.0, v.dt_H);
    EXPECT_EQ(70.0 - 12.5, v.STT);

    // a = tk − dt/2 = 70 − 10 = 60 above STT 55: c = 2 · (70 − 55) = 30, dt += 0.3 · |20 − 30|.
    v.Dej_Usek(1)->tk = 70.0;
    v.Dej_Usek(2)->tk = 55.0;
    telesa[0].dt_H = 20.0;
    telesa[1].dt_H = 40.0;
    v.STT = 55.0;
    v.Uprav_dtTeles();
    EXPECT_NEAR(23.0, telesa[0].dt_H, 1e-12);
    // a = 55 − 20 = 35 below STT: c = 2 · 0 → at least 1, dt −= 0.3 · |40 − 1| = 28.3.
    EXPECT_NEAR(28.3, telesa[1].dt_H, 1e-12);
    // Held within 1 to 30 K.
    telesa[1].dt_H = 90.0;
    v.Uprav_dtTeles();
    EXPECT_EQ(30.0, telesa[1].dt_H);
}

TEST_F(JVTest, TheBranchsSumsAndCoolingGoThroughTheOnePipeRoutines)
{
    // The branch's own entry points hand a one-pipe branch to its ring routines: the ring
    // flow 2000 / (4190 · 20) · 3600 kg/h, the output 2000 W and the walk to 60 °C.
    const double M = 2000.0 / (4190.0 * 20.0) * 3600.0;
    v.Update_M(0);
    EXPECT_NEAR(M, v.Dej_UsekZpatecky(1)->M, 1e-9);
    v.Q = 0;
    v.Update_Q();
    EXPECT_EQ(2000, v.Q);
    v.OchlazeniPrivodu();
    EXPECT_NEAR(60.0, v.Dej_Usek(2)->tk, 1e-9);
    // The return starts after the last radiator (its partner): 60 − 1000 · 20 / 2000 = 50 °C.
    CUsek* z = v.Dej_UsekZpatecky(1);
    ASSERT_EQ(v.Dej_Usek(2), z->Protejsi2);
    z->TeplotyNaZacatkuZpatecky(1);
    EXPECT_NEAR(50.0, z->tZacatek, 1e-9);
    // The last radiator giving 1500 of the ring's 2500 W: 60 − 1500 · 20 / 2500 = 48 °C.
    telesa[1].QTp_H = 1500.0;
    v.Dej_Usek(2)->tk = 60.0;
    z->TeplotyNaZacatkuZpatecky(1);
    EXPECT_NEAR(48.0, z->tZacatek, 1e-9);
}

TEST_F(JVTest, ValveRowOfEachRadiatorFollowsItsFlowShare)
{
    // A one-pipe valve (kind 181) of one size whose rows let 30, 50 and 70 % of the ring flow
    // into the radiator, and a valve of another kind with the same rows.
    auto Typ = [](int kod) {
        CKUVentilu* t = new CKUVentilu;
        t->Kod = kod;
        CDNVentilu* dn = new CDNVentilu;
        dn->DN = 15;
        dn->IndexDN = 2;
        const double alfa[] = {30.0, 50.0, 70.0};
        for (int i = 0; i < 3; i++)
        {
            CNastA* r = new CNastA;
            r->PC = i + 1;
            r->Alfa = alfa[i];
            r->Np = i + 1.0;
            r->kv = 0.2 + 0.1 * i;
            dn->NastaveniA.Array.Add(r);
        }
        t->SeznamDN.Array.Add(dn);
        return t;
    };
    CKUVentilu* jednotrubkovy = Typ(181);
    CKUVentilu* jiny = Typ(150);
    CDNVentilu* dn = jednotrubkovy->SeznamDN.Array.At(0);
    struct Pripad
    {
        CKUVentilu* typ;
        double podil;
        int radek;
        double novyPodil;
    } pripady[] = {
        {jednotrubkovy, 0.5, 1, 0.5},   // 50 % is the second row
        {jednotrubkovy, 0.704, 2, 0.7}, // rounded to 70 %: the row's share is taken over
        {jednotrubkovy, 0.45, 0, 0.3},  // no row of 45 %: the first row, and its share
        {jiny, 0.45, 0, 0.45},          // another kind keeps the radiator's share
    };
    for (const Pripad& p : pripady)
    {
        CUsek* u = v.Dej_Usek(1);
        u->RegSpot = new CRegSpot;
        u->RegSpot->Usek = u;
        u->RegSpot->Typ[0] = p.typ;
        telesa[0].HodnotaI = p.podil;
        v.Vypocet_Jednotrubka();
        const CRegSpot& r = *u->RegSpot;
        CDNVentilu* velikost = p.typ->SeznamDN.Array.At(0);
        EXPECT_EQ(velikost, r.Velikost[0]);
        EXPECT_EQ(15, r.DN[0]);
        EXPECT_EQ(2, r.IndexDN[0]);
        EXPECT_EQ(p.radek, r.PoziceRadku1) << p.podil;
        EXPECT_EQ(velikost->NastaveniA.Array.At(p.radek), r.RadekNastaveni[0]);
        EXPECT_EQ(p.radek + 1.0, r.Nastaveni[0]);
        EXPECT_NEAR(0.2 + 0.1 * p.radek, r.kv[0], 1e-12);
        EXPECT_NEAR(p.novyPodil, telesa[0].HodnotaI, 1e-12) << p.podil;
        delete u->RegSpot;
        u->RegSpot = nullptr;
    }

    // A radiator whose valve row is already designed is left as it is.
    CUsek* u = v.Dej_Usek(1);
    u->RegSpot = new CRegSpot;
    u->RegSpot->Usek = u;
    u->RegSpot->Typ[0] = jednotrubkovy;
    u->RegSpot->RadekNastaveni[0] = dn->NastaveniA.Array.At(2);
    telesa[0].HodnotaI = 0.5;
    v.Vypocet_Jednotrubka();
    EXPECT_EQ(nullptr, u->RegSpot->Velikost[0]);
    EXPECT_EQ(dn->NastaveniA.Array.At(2), u->RegSpot->RadekNastaveni[0]);
    EXPECT_EQ(0.5, telesa[0].HodnotaI);
    delete u->RegSpot;
    u->RegSpot = nullptr;
    delete jednotrubkovy;
    delete jiny;
}

TEST_F(JVTest, RingOfOneSectionIsWalkedOnce)
{
    // One radiator of 1000 W taking the whole ring flow 1000 / (4190 · 20) · 3600 kg/h: its
    // drop is the branch's 20 K and the ring starts and stays at 70 °C. A section that names
    // itself as its follower (a damaged chain) is still walked once, and the walk ends.
    CTeleso teleso;
    teleso.Flags = TELESO_TOPI;
    teleso.QTp_H = 1000.0;
    teleso.HodnotaI = 1.0;
    teleso.dt_H = 5.0;
    {
        CVetev jedna;
        jedna.typ = 7;
        jedna.Kapalina = &kapalina;
        jedna.tw1 = jedna.tw1_H = 70.0;
        jedna.dt = jedna.dt_H = 20.0;
        CUsek* u = static_cast<CUsek*>(jedna.Novy_Usek(1, 0, 0));
        CSpotrebic* s = new CSpotrebic;
        s->typ = 1;
        s->flags |= SPOTREBIC_TOPI;
        s->teleso = &teleso;
        s->usek = u;
        u->Spotrebic = s;
        CUsek* z = static_cast<CUsek*>(jedna.Novy_Usek(1, 0, 1));
        jedna.ObnovVazbyUseku();
        u->Nasledujici.Add(u);
        jedna.Vypocet_TeplotJednotrubky();
        u->Nasledujici.DetachAll();
        EXPECT_NEAR(1000.0 / (4190.0 * 20.0) * 3600.0, u->M, 1e-9);
        EXPECT_EQ(70.0, u->tZacatek);
        EXPECT_EQ(70.0, u->tk);
        EXPECT_NEAR(70.0, s->tw1, 1e-12);
        EXPECT_NEAR(20.0, teleso.dt_H, 1e-9);
        EXPECT_EQ(1000, u->Q);
        EXPECT_EQ(1000, z->Q);
        u->Spotrebic->teleso = nullptr;
    }
}
