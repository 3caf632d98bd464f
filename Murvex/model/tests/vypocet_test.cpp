// The calculation steps on sections and branches: links and renumbering refusals, T-pieces,
// section services, pressure losses against hand calculation, cooling (with the energy
// balance of every section on generated runs) and pipe, valve and insulation sizing.
#include <float.h>
#include <limits.h>
#include <math.h>

#include "KUIzolace.h"
#include "KUTrubky.h"
#include "KUVentilu.h"
#include "OdporZ.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "XKapalina.h"
#include "commdef.h"
#include "test_util.h"
#include "tracecapture.h"
#include "vetev.h"

namespace {

// A job with water and a branch whose sections the test adds, and a pipe type (λ 50, roughness
// 0.01 mm) with DN 15, 20, 25 and 32 of 18 x 1, 22 x 1, 28 x 1.5 and 35 x 1.5 mm (sizes made
// up for the test).
class Vypocet : public MurvexTest
{
protected:
    void SetUp() override
    {
        MurvexTest::SetUp();
        DodavatelKapalin predchozi = NastavDodavateleKapalin(VodaZKatalogu);
        uloha = new CUloha;
        NastavDodavateleKapalin(predchozi);
        uloha->to = 20.0;
        trubka = new CKUTrubky;
        trubka->Drsnost = 0.01;
        trubka->Vodivost = 50.0;
        const double rozmery[][3] = { { 15, 18, 1 }, { 20, 22, 1 }, { 25, 28, 1.5 }, { 32, 35, 1.5 } };
        for (const auto& r : rozmery)
        {
            CDNTrubky* dn = new CDNTrubky;
            dn->DN = (int)r[0];
            dn->D = r[1];
            dn->s = r[2];
            dn->Vlastnik = trubka;
            trubka->DNy.Array.Add(dn);
        }
        vetev = new CVetev;
        vetev->tw1 = 55.0;
        vetev->dt = 5.0;
        vetev->UlozeniPotrubi = 3;
        vetev->MetodaIzolace = 0;
        uloha->SeznamVetvi.Array.Add(vetev);
    }
    void TearDown() override
    {
        delete uloha;
        delete trubka;
        MurvexTest::TearDown();
    }
    CUsek* Pridej(bool cirkulacni, int cislo, int predchozi, int dn = 0, double L = 0.0)
    {
        CUsek* u = new CUsek;
        u->Cislo = cislo;
        u->CisloPredchozi = predchozi;
        u->Vetev = vetev;
        u->L = L;
        if (cirkulacni) u->Priznaky |= CUsek::Cirkulacni;
        if (dn)
        {
            u->TypTrubky = trubka;
            u->DNTrubky = trubka->Dej_DN(dn);
            u->DN = dn;
        }
        (cirkulacni ? vetev->UsekyC : vetev->UsekyT).Array.Add(u);
        return u;
    }
    CSpotrebic* Spotrebic(CUsek* u, double Mkgh, double dt)
    {
        CSpotrebic* s = new CSpotrebic;
        s->Druh = CSpotrebic::PodleHmotnosti;
        s->JednotkaM = 1;
        s->M = Mkgh;
        s->Priznaky = CSpotrebic::VlastniDt;
        s->dtVlastni = dt;
        s->tw1 = vetev->tw1;
        u->PripojSpotrebic(s, 0);
        return s;
    }
    static int Druhy(const CUsek* u)
    {
        // The automatic kinds of a section as decimal digits, in list order.
        int v = 0;
        for (int i = 0; i < u->Odpory.Count; i++)
            if (u->Odpory.Array.At(i)->Druh < 10) v = v * 10 + u->Odpory.Array.At(i)->Druh;
        return v;
    }
    CUloha* uloha = nullptr;
    CKUTrubky* trubka = nullptr;
    CVetev* vetev = nullptr;
};

// ---- links ----------------------------------------------------------------------------------

TEST_F(Vypocet, NumberingThatLoopsIsRefusedAndNoWalkGoesRound)
{
    // 3 starts the supply side; 1 and 2 name each other as previous section, detached from 3.
    CUsek* a = Pridej(false, 1, 2);
    CUsek* b = Pridej(false, 2, 1);
    CUsek* c = Pridej(false, 3, 0);
    a->Pvl = 100;
    b->Pvl = 200;
    Pridej(true, 1, 0);
    BoxRecorder boxy;
    vetev->PrecislujVetev();
    ASSERT_EQ(boxy.Texts().size(), 1u);
    EXPECT_EQ(boxy.Texts()[0], "Sekce přívodů obsahuje úseky zapojené do kruhu.\nÚseky kruhu jsou zobrazeny tučně.");
    EXPECT_EQ(a->Cislo, 1);
    EXPECT_EQ(c->Cislo, 3);
    EXPECT_EQ(a->Zvyrazneni + b->Zvyrazneni, 2);
    EXPECT_EQ(c->Zvyrazneni, 0);
    // The walks that follow the previous sections end instead of going round.
    tracecapture::Take();
    EXPECT_EQ(a->Dej_dpOdZacatkuVetve(), INT_MIN);
    EXPECT_EQ(a->Vypocet_LCesty(), 0.0);
    EXPECT_NE(tracecapture::Take().find("kruhu"), std::string::npos);
    a->SectiM();
    a->UrciTkusy();
    a->NastavDTku(1000);

    vetev->NulujZvyrazneni();
    EXPECT_EQ(a->Zvyrazneni, 0);
    EXPECT_EQ(a->BarvaTextu, -1);
}

TEST_F(Vypocet, LinkingAndNumberChanges)
{
    EXPECT_EQ(vetev->Stav & CVetev::StavPrazdna, 0u);
    vetev->PropojUseky();
    EXPECT_NE(vetev->Stav & CVetev::StavPrazdna, 0u);
    vetev->Typ = 2;
    CUsek* t = Pridej(false, 1, 0);
    t->CisloPropojeny = 7;  // no return section 7
    CUsek* c = Pridej(true, 1, 0);
    vetev->PropojUseky();
    EXPECT_EQ(vetev->Stav & CVetev::StavPrazdna, 0u);
    EXPECT_EQ(t->CisloPropojeny, 0);
    EXPECT_EQ(t->Propojeny, nullptr);
    t->CisloPropojeny = 1;
    vetev->PropojUseky();
    EXPECT_EQ(t->Propojeny, c);

    // A changed number reaches the followers of the supply side only, except in kind 0.
    CUsek* t2 = Pridej(false, 2, 1);
    CUsek* c2 = Pridej(true, 2, 1);
    vetev->ZmenCisloPredchozihoUseku(1, 5);
    EXPECT_EQ(t2->CisloPredchozi, 5);
    EXPECT_EQ(c2->CisloPredchozi, 1);
    vetev->Typ = 0;
    vetev->ZmenCisloPredchozihoUseku(1, 5);
    EXPECT_EQ(c2->CisloPredchozi, 5);
}

// ---- T-pieces -------------------------------------------------------------------------------

TEST_F(Vypocet, TPiecesAndCrossesFromTheMarks)
{
    struct Pripad
    {
        bool cirkulace;
        int znacky[4];  // the section, then its two or three followers
        int pocet;
        int kody[3];
        int druhy[4];  // automatic kinds of the section and of its followers
        unsigned priznak;
    } pripady[] = {
        { false, { 0, 1, 0 }, 2, { 12, 13 }, { 0, 3, 1 }, 0 },
        { true, { 0, 1, 0 }, 2, { 42, 43 }, { 0, 4, 2 }, 0 },
        { false, { 2, 1, 1 }, 2, { 22, 23 }, { 0, 5, 5 }, CUsek::TKusProtiproud },
        { true, { 3, 0, 0 }, 2, { 32, 33 }, { 0, 6, 6 }, CUsek::TKusProtiproud },
        { false, { 0, 1, 1 }, 2, { 0, 0 }, { 0, 0, 0 }, CUsek::TKusNeurcen },
        { false, { 0, 0, 0 }, 2, { 0, 0 }, { 0, 0, 0 }, CUsek::TKusNeurcen },
        { false, { 0, 1, 0, 1 }, 3, { 0, 0, 0 }, { 1, 3, 0, 3 }, CUsek::KrizNaKonci },
        { true, { 0, 1, 0, 1 }, 3, { 0, 0, 0 }, { 0, 0, 4, 0 }, CUsek::KrizNaKonci },
        { false, { 0, 1, 0, 0 }, 3, { 0, 0, 0 }, { 0, 0, 0, 0 }, CUsek::TKusNeurcen },
    };
    for (const Pripad& p : pripady)
    {
        SCOPED_TRACE(testing::Message() << p.cirkulace << " " << p.znacky[0] << p.znacky[1] << p.znacky[2]
                                        << p.znacky[3] << " n=" << p.pocet);
        vetev->UsekyT.Array.DeleteAll();
        vetev->UsekyC.Array.DeleteAll();
        CUsek* s = Pridej(p.cirkulace, 9, 0);
        s->TKus = p.znacky[0];
        CUsek* n[3];
        for (int i = 0; i < p.pocet; i++)
        {
            n[i] = Pridej(p.cirkulace, i + 1, 9);
            n[i]->TKus = p.znacky[i + 1];
            // A user's resistance is never touched.
            n[i]->NastavOdpor(21, 1);
        }
        vetev->PropojUseky();
        tracecapture::Take();
        s->UrciTkusy();
        const std::string stopa = tracecapture::Take();
        EXPECT_EQ(s->Priznaky & 0xF000u, p.priznak);
        EXPECT_EQ(Druhy(s), p.druhy[0]);
        if (p.pocet == 3 && p.priznak == CUsek::KrizNaKonci)
        {
            EXPECT_EQ(s->KodTKusu, p.cirkulace ? 2 : 1);
        }
        for (int i = 0; i < p.pocet; i++)
        {
            if (p.pocet == 2)
            {
                EXPECT_EQ(n[i]->KodTKusu, p.kody[i]);
            }
            EXPECT_EQ(Druhy(n[i]), p.druhy[i + 1]);
            EXPECT_EQ(n[i]->Dej_PocetOdporu(21), 1);
        }
        if (p.priznak == CUsek::TKusNeurcen)
        {
            EXPECT_NE(stopa.find(p.pocet == 2 ? "T-kus nelze určit. Větev=1; úseky=9, 1, 2" : "Kříž nelze určit"),
                      std::string::npos);
        }
        // The branch section of a T-piece carries the start mark bit.
        if (p.kody[0] == 12 || p.kody[0] == 42)
        {
            EXPECT_NE(n[0]->Priznaky & CUsek::TKusNaZacatku, 0u);
        }

        // The results reset takes the automatic coefficients and marks, and keeps the user's.
        for (CUsek* u : { s, n[0], n[1] })
        {
            u->NulujVysledky();
            EXPECT_EQ(Druhy(u), 0);
            EXPECT_EQ(u->KodTKusu, 0);
            EXPECT_EQ(u->Priznaky & 0xF000u, 0u);
        }
        EXPECT_EQ(n[0]->Dej_PocetOdporu(21), 1);
    }

    // The end of a circulation at its partner's appliance: kind 7, code 12; at a connected
    // branch nothing, and a mark 2 from an earlier run goes.
    vetev->UsekyT.Array.DeleteAll();
    vetev->UsekyC.Array.DeleteAll();
    CUsek* t = Pridej(false, 1, 0, 20);
    CUsek* c = Pridej(true, 1, 0, 20);
    Spotrebic(t, 100.0, 5.0);
    vetev->PropojUseky();
    c->UrciTkusy();
    EXPECT_EQ(c->TKus, 2);
    EXPECT_EQ(c->KodTKusu, 12);
    EXPECT_EQ(Druhy(c), 7);
    EXPECT_NE(c->Priznaky & CUsek::TKusNaZacatku, 0u);
    c->NulujVysledky();
    t->Spotrebic->Druh = CSpotrebic::PripojenaVetev;
    c->UrciTkusy();
    EXPECT_EQ(c->TKus, 0);
    EXPECT_EQ(Druhy(c), 0);
}

TEST_F(Vypocet, TMarksKeptInLineWithTheTree)
{
    CUsek* s = Pridej(false, 3, 0);
    CUsek* a = Pridej(false, 2, 3);
    vetev->PropojUseky();
    s->TKus = 3;
    a->TKus = 3;
    s->UpravOznaceniTkusu();
    EXPECT_EQ(a->TKus, 2);
    EXPECT_EQ(s->TKus, 1);

    CUsek* b = Pridej(false, 1, 3);
    vetev->PropojUseky();
    s->TKus = 0;
    a->TKus = b->TKus = 1;
    s->UpravOznaceniTkusu();
    EXPECT_EQ(a->TKus, 0);
    EXPECT_EQ(b->TKus, 1);
    s->TKus = 2;
    a->TKus = b->TKus = 1;
    s->UpravOznaceniTkusu();
    EXPECT_EQ(a->TKus + b->TKus, 0);
}

// ---- section services -----------------------------------------------------------------------

TEST_F(Vypocet, PressJointNarrowingsAndResistancesByKind)
{
    uloha->LisovaneSpoje = 1;
    CUsek* u = Pridej(false, 1, 0, 20);
    trubka->Dej_DN(20)->diFitinku = 0.016;
    u->NastavOdpor(21, 3);
    u->NastavOdpor(23, 1);
    u->NastavOdpor(24, 2);
    u->NastavOdpor(22, 4);  // tight bends have no joint
    u->UpravLisovaneSpoje();
    EXPECT_EQ(u->Dej_PocetOdporu(14), 7);
    u->UpravLisovaneSpoje();
    EXPECT_EQ(u->Dej_PocetOdporu(14), 7);
    int pocet14 = 0;
    for (int i = 0; i < u->Odpory.Count; i++)
        if (u->Odpory.Array.At(i)->Druh == 14)
        {
            pocet14++;
            EXPECT_STREQ(u->Odpory.Array.At(i)->Nazev, "Redukce - zůžení náhlé");
            EXPECT_EQ(u->Odpory.Array.At(i)->Zeta, 0.3);
        }
    EXPECT_EQ(pocet14, 1);
    u->NastavOdpor(14, 9);
    u->UpravLisovaneSpoje();
    EXPECT_EQ(u->Dej_PocetOdporu(14), 9);
    // Without a narrower bore nothing is added.
    CUsek* hladky = Pridej(false, 2, 1, 25);
    hladky->UpravLisovaneSpoje();
    EXPECT_EQ(hladky->Dej_PocetOdporu(14), 0);

    // Removing takes only the first resistance of the kind.
    COdporZ* druhe = new COdporZ(21);
    u->Odpory.Array.Add(druhe);
    u->NastavOdpor(21, 0);
    EXPECT_EQ(u->Dej_PocetOdporu(21), 1);
    EXPECT_EQ(u->MaOdporyUzivatele(), 1);
}

TEST_F(Vypocet, FlowSumsAndAvailablePressures)
{
    CUsek* t1 = Pridej(false, 3, 0);
    CUsek* t2 = Pridej(false, 2, 3);
    CUsek* t3 = Pridej(false, 1, 3);
    Spotrebic(t2, 100.0, 5.0);
    Spotrebic(t3, 50.0, 5.0);
    CUsek* c1 = Pridej(true, 1, 0);
    vetev->PropojUseky();
    t1->SectiM();
    EXPECT_DOUBLE_EQ(t1->M, 150.0);
    // A circulation end without an appliance takes its partner's.
    EXPECT_EQ(c1->Partner, t1);
    c1->Partner = t2;
    c1->SectiM();
    EXPECT_DOUBLE_EQ(c1->M, 100.0);

    t1->dpCesty = 1000;
    t2->dpCesty = 2500;
    t2->NastavDTku(4000);
    EXPECT_EQ(t2->DTku, 1500);
    EXPECT_EQ(t1->DTku, 3000);

    t1->M = 0.0;
    t1->Vypocet_w(985.0);
    EXPECT_TRUE(IsNoValue(t1->w));
    EXPECT_EQ(c1->ShodaSPartnerem(), 1);
    c1->L = 2.0;
    EXPECT_EQ(c1->ShodaSPartnerem(), 0);
    c1->Partner = nullptr;
    EXPECT_EQ(c1->ShodaSPartnerem(), 0);
}

// ---- pressure losses ------------------------------------------------------------------------

TEST_F(Vypocet, LossesAgreeWithHandCalculation)
{
    // DN 20, 22 x 1: d = 0.020 m, d⁴ = 1.6e-7 m⁴; 360 kg/h is G = 0.1 kg/s; ρ = 1000.
    // k = 0.8114 · 0.01 / 1000 = 8.114e-6.
    CUsek* u = Pridej(false, 1, 0, 20, 10.0);
    u->M = 360.0;
    u->Zp = 2.0;
    EXPECT_EQ(u->Dej_dpZ(1000.0), 101);  // 8.114e-6 · 2 / 1.6e-7 = 101.43
    u->NastavOdpor(21, 2);               // elbow at DN 20: ζ 1.5 each
    EXPECT_DOUBLE_EQ(u->Dej_SumaZeta(), 3.0);
    EXPECT_EQ(u->Dej_dpZ(1000.0), 254);  // · 5 = 253.56
    u->Zp = -4.0;                        // a negative entry counts nothing
    EXPECT_EQ(u->Dej_dpZ(1000.0), 152);  // · 3 = 152.14
    u->Zp = 2.0;

    // Laminar friction: w = 0.05 m/s, ν = 1e-6 gives Re 1000 and λ = 0.064;
    // R = 0.064 · 0.8114 · 0.01 / (1000 · 0.02⁵) = 162.28 Pa/m.
    u->w = 0.05;
    EXPECT_NEAR(u->Vypocet_R(1000.0, 1e-6), 162.28, 1e-9);
    EXPECT_NEAR(u->R, 162.28, 1e-9);
    // 10 m of it, the local losses, the entered valve loss and an inserted kv 2:
    // 1623 + 254 + 100 + 100 · (360/2)² / 1000 = 1977 + 3240.
    u->Pvl = 100;
    u->kvVl = 2.0;
    EXPECT_EQ(u->Dej_dp(1000.0), 1623 + 254 + 100 + 3240);

    // A valve of code 230 takes the place of the entered loss: 360² / 1000 · 100 / 1.5² plus
    // 2 kPa fixed = 5760 + 2000.
    CKUVentilu typ;
    typ.Kod = 230;
    CDNVentilu* radek = new CDNVentilu;
    radek->DN = 20;
    radek->kvs = 1.5;
    radek->CinnyTlak = 2;
    radek->Vlastnik = &typ;
    typ.DNy.Array.Add(radek);
    u->Ventil = new CVentil;
    u->Ventil->Usek = u;
    u->Ventil->Typ = &typ;
    u->Ventil->Radek = radek;
    EXPECT_EQ(u->Dej_dp(1000.0), 1623 + 254 + 7760 + 3240);
    EXPECT_DOUBLE_EQ(u->Ventil->kv, 1.5);
    delete u->Ventil;

    // Without a size row the local losses are not determined, the rest still counts.
    u->DNTrubky = nullptr;
    EXPECT_EQ(u->Dej_dpZ(1000.0), INT_MIN);
    EXPECT_EQ(u->Dej_dp(1000.0), 1623 + 100 + 3240);
}

TEST_F(Vypocet, JunctionCoefficientsInTheSum)
{
    CUsek* p = Pridej(false, 2, 0, 20);
    CUsek* u = Pridej(false, 1, 2, 20);
    vetev->PropojUseky();
    p->M = 200.0;
    u->M = 100.0;
    // Kind 5 with (M this, M previous, d this, d previous): q = 2, r = 1, ζ = 2² + 0.3.
    u->Odpory.Array.Add(new COdporZ(5));
    EXPECT_NEAR(u->Dej_SumaZeta(), 4.3, 1e-12);
    // The fixed coefficients of the branch state 0x20: kind 5 is 3.
    vetev->Stav |= 0x20;
    EXPECT_DOUBLE_EQ(u->Dej_SumaZeta(), 3.0);
    vetev->Stav &= ~0x20u;

    // The kind-7 coefficient at the end of a circulation counts: 1.5 at DN 20, so
    // 8.114e-6 · 1.5 / 1.6e-7 = 76.07 Pa at 360 kg/h.
    CUsek* c = Pridej(true, 1, 0, 20);
    c->M = 360.0;
    c->Odpory.Array.Add(new COdporZ(7));
    EXPECT_DOUBLE_EQ(c->Dej_SumaZeta(), 1.5);
    EXPECT_EQ(c->Dej_dpZ(1000.0), 76);

    // Press joints: the elbows are taken at the joint's bore 0.016 (d⁴ = 6.5536e-8),
    // the straight coefficient at the pipe's bore: 8.114e-6 · (3 / 6.5536e-8 + 2 / 1.6e-7).
    uloha->LisovaneSpoje = 1;
    trubka->Dej_DN(20)->diFitinku = 0.016;
    c->Odpory.Array.DeleteAll();
    c->NastavOdpor(21, 2);
    c->NastavOdpor(11, 1);
    c->Odpory.Array.At(1)->Zeta = 2.0;
    EXPECT_EQ(c->Dej_dpZ(1000.0), 473);  // 371.43 + 101.43
    EXPECT_NE(c->Priznaky & CUsek::LisovaneSpoje, 0u);
    // Without a narrower bore everything is at the pipe's bore and the flag stays clear.
    trubka->Dej_DN(20)->diFitinku = 0.0;
    c->Priznaky = CUsek::Cirkulacni;
    EXPECT_EQ(c->Dej_dpZ(1000.0), 254);
    EXPECT_EQ(c->Priznaky & CUsek::LisovaneSpoje, 0u);
}

TEST_F(Vypocet, PathFromTheFootVolumeAndGravity)
{
    CUsek* a = Pridej(false, 3, 0, 0, 4.0);
    CUsek* b = Pridej(false, 2, 3, 0, 6.0);
    CUsek* c = Pridej(false, 1, 2, 0, 1.5);
    a->Pvl = 100;
    b->Pvl = 200;
    c->Pvl = 300;
    vetev->PropojUseky();
    EXPECT_EQ(c->Dej_dpOdZacatkuVetve(), 600);
    EXPECT_EQ(a->dpCesty, 100);
    EXPECT_EQ(b->dpCesty, 300);
    EXPECT_DOUBLE_EQ(c->Vypocet_LCesty(), 11.5);
    EXPECT_DOUBLE_EQ(a->LCesty, 4.0);

    // Volume of 10 m of DN 20: 10 · π · 0.02² / 4.
    CUsek* v = Pridej(false, 4, 1, 20, 10.0);
    EXPECT_NEAR(v->Dej_Objem(), 10.0 * M_PI * 0.0004 / 4.0, 1e-15);

    // Storeys 1, 2, 3 of 3.0, 3.0 and 2.8 m with the appliance axis 0.5 m above each floor;
    // the job's reference height 1 m. Storey 3 lies 1 + 3.0 + 3.0 + 0.5 m up.
    uloha->hz = 1.0;
    const double vysky[] = { 3.0, 3.0, 2.8 };
    CPodlazi* podlazi[3];
    for (int i = 0; i < 3; i++)
    {
        podlazi[i] = new CPodlazi;
        podlazi[i]->Cislo = i + 1;
        podlazi[i]->KonstrukcniVyska = vysky[i];
        podlazi[i]->VyskaOsyTelesa = 0.5;
        uloha->SeznamPodlazi.Array.Add(podlazi[i]);
    }
    Spotrebic(c, 100.0, 5.0);
    c->Podlazi = podlazi[2];
    EXPECT_DOUBLE_EQ(c->Dej_Vyska(), 7.5);
    c->Podlazi = podlazi[1];
    EXPECT_DOUBLE_EQ(c->Dej_Vyska(), 4.5);
    c->Podlazi = podlazi[0];
    EXPECT_DOUBLE_EQ(c->Dej_Vyska(), 1.5);
    // Gravity: H · (ρ(50 °C) − ρ(55 °C)) · 9.81 · u.
    c->Podlazi = podlazi[2];
    vetev->u = 0.4;
    vetev->Hustota = uloha->Kapalina.DejHustotu(55.0);
    const double ro50 = uloha->Kapalina.DejHustotu(50.0);
    EXPECT_EQ(c->Dej_dpGrav(), (int)floor(7.5 * (ro50 - vetev->Hustota) * 9.81 * 0.4 + 0.5));
    EXPECT_EQ(a->Dej_dpGrav(), 0);  // no appliance
}

TEST_F(Vypocet, ApplianceZetaLossTakesTheFourthPowerOfD)
{
    // ζ 5 at d = 15 mm and 300 kg/h: 0.8114 · 5 · (300/3600)² / (ρ · 0.015⁴).
    CSpotrebic s;
    s.Druh = CSpotrebic::PodleHmotnosti;
    s.JednotkaM = 1;
    s.M = 300.0;
    s.tw1 = 55.0;
    s.DruhOdporu = 1;
    s.Hodnota = 5.0;
    s.d = 15;
    const double ro = uloha->Kapalina.DejHustotu(55.0);
    const double G = 300.0 / 3600.0;
    EXPECT_EQ(s.Dej_dp(), (int)floor(0.8114 * 5.0 * G * G / (ro * pow(0.015, 4)) + 0.5));
    EXPECT_NEAR(s.Dej_dp(), 565, 5);  // 556.5 Pa at 1000 kg/m³, so about 565 at 986
}

// ---- cooling --------------------------------------------------------------------------------

TEST_F(Vypocet, EnergyBalanceHoldsOnEverySectionOfGeneratedRuns)
{
    // Small generated runs: a supply chain of 2 to 4 sections with random lengths, flows and
    // sizes, an appliance at its end and a circulation chain back beside it, in air (iterated
    // surface) or in soil; every section must give off exactly what its water loses,
    // Q = G · c · (t_in − t_out), in each of the three cases.
    unsigned seme = 12345;
    auto nahodne = [&seme](int n) {
        seme = seme * 1103515245u + 12345u;
        return (int)((seme >> 16) % (unsigned)n);
    };
    const int dn[] = { 15, 20, 25, 32 };
    for (int beh = 0; beh < 12; beh++)
    {
        vetev->UsekyT.Array.DeleteAll();
        vetev->UsekyC.Array.DeleteAll();
        vetev->UlozeniPotrubi = beh % 3 == 0 ? 0 : -1;
        const int n = 2 + nahodne(3);
        for (int i = 0; i < n; i++)
        {
            CUsek* u = Pridej(false, n - i, i == 0 ? 0 : n - i + 1, dn[nahodne(4)], 1.0 + nahodne(60));
            u->M = 20.0 + nahodne(500);
            if (i == n - 1) Spotrebic(u, u->M, 5.0);
            u->Vypocet_w(985.0);
            CUsek* c = Pridej(true, n - i, i == 0 ? 0 : n - i + 1, dn[nahodne(4)], 1.0 + nahodne(60));
            c->M = 20.0 + nahodne(200);
            c->Vypocet_w(985.0);
        }
        vetev->PropojUseky();
        vetev->NastavVstupniTeplotu();
        vetev->Vypocet_Ochlazeni(0);
        double vstup[3] = { 55.0, 55.0, 55.0 };
        for (int i = 0; i < n; i++)
        {
            const CUsek* u = vetev->UsekyT.Array.At(i);
            SCOPED_TRACE(testing::Message() << "beh " << beh << " usek " << i);
            const double G = u->M / 3600.0;
            const double vystup[3] = { u->tk_biz, u->tk_miz, u->tk };
            const double teplo[3] = { u->Qu_biz, u->Qu_miz, u->Qu };
            for (int k = 0; k < 3; k++)
            {
                ASSERT_FALSE(IsNoValue(vystup[k]));
                const double c = uloha->Kapalina.Dej_c(vstup[k]);
                EXPECT_NEAR(teplo[k], G * c * (vstup[k] - vystup[k]), 1e-9 * fabs(teplo[k]) + 1e-9);
                EXPECT_LT(vystup[k], vstup[k]);
                EXPECT_GT(vystup[k], 20.0);
                vstup[k] = vystup[k];
            }
            // Insulation cools less than the bare pipe.
            EXPECT_GT(u->tk_miz, u->tk_biz);
            EXPECT_GT(u->sMin, 0);
        }
        // The circulation starts 5 K below the appliance's supply outlet and runs back to
        // the foot, each section taking what the one after it gives.
        const CUsek* konecT = vetev->UsekyT.Array.At(n - 1);
        EXPECT_NEAR(vetev->UsekyC.Array.At(n - 1)->tVstup_biz, konecT->tk_biz - 5.0, 1e-12);
        for (int i = n - 1; i >= 0; i--)
        {
            const CUsek* c = vetev->UsekyC.Array.At(i);
            SCOPED_TRACE(testing::Message() << "beh " << beh << " cirkulace " << i);
            const double G = c->M / 3600.0;
            const double vstupC[3] = { c->tVstup_biz, c->tVstup_miz, c->tVstup };
            const double vystup[3] = { c->tk_biz, c->tk_miz, c->tk };
            const double teplo[3] = { c->Qu_biz, c->Qu_miz, c->Qu };
            for (int k = 0; k < 3; k++)
            {
                ASSERT_FALSE(IsNoValue(vystup[k]));
                const double cp = uloha->Kapalina.Dej_c(vstupC[k]);
                EXPECT_NEAR(teplo[k], G * cp * (vstupC[k] - vystup[k]), 1e-9 * fabs(teplo[k]) + 1e-9);
                EXPECT_LT(vystup[k], vstupC[k]);
                if (i < n - 1)
                {
                    const CUsek* dalsi = vetev->UsekyC.Array.At(i + 1);
                    const double predany[3] = { dalsi->tk_biz, dalsi->tk_miz, dalsi->tk };
                    EXPECT_NEAR(vstupC[k], predany[k], 1e-12);
                }
            }
        }
        // The branch's computed difference runs from its supply inlet to its return outlet.
        EXPECT_NEAR(vetev->dtVyp, 55.0 - vetev->UsekyC.Array.At(0)->tk, 1e-12);
    }
}

TEST_F(Vypocet, CoolingEdgeCases)
{
    CUsek* nula = Pridej(false, 2, 0, 20, 0.0);
    CUsek* dlouhy = Pridej(false, 1, 2, 15, 1e6);
    nula->M = dlouhy->M = 20.0;
    dlouhy->Vypocet_w(985.0);
    vetev->PropojUseky();
    nula->Vypocet_Ochlazeni(50.0, 52.0, 54.0, 0);
    // Length 0 passes each case through unchanged and shows no heat loss.
    EXPECT_EQ(nula->tk_biz, 50.0);
    EXPECT_EQ(nula->tk_miz, 52.0);
    EXPECT_EQ(nula->tk, 54.0);
    EXPECT_TRUE(IsNoValue(nula->Qu));
    EXPECT_EQ(nula->sMin, 0);
    // A kilometre-long run at a trickle ends at the ambient temperature without leaving the
    // normal numbers.
    EXPECT_DOUBLE_EQ(dlouhy->tk_biz, 20.0);
    EXPECT_DOUBLE_EQ(dlouhy->tk, 20.0);

    // A difference to ambient near the smallest numbers: e^F times it would leave the normal
    // numbers, which traps in the program; the outlet is then the ambient temperature.
    dlouhy->L = 1000.0;
    dlouhy->tOkoli = 0.0;
    _clearfp();
    dlouhy->Vypocet_Ochlazeni(1e-300, 1e-300, 1e-300, 0);
    EXPECT_EQ(_statusfp() & _SW_UNDERFLOW, 0u);
    EXPECT_EQ(dlouhy->tk_biz, 0.0);
    dlouhy->tOkoli = NoValue;

    // No permitted loss for an unknown insulation method: the search stops at 500 mm.
    vetev->MetodaIzolace = 9;
    EXPECT_EQ(dlouhy->Dej_Upoz(), 0.0);
    dlouhy->L = 5.0;
    dlouhy->Vypocet_Ochlazeni(55.0, 55.0, 55.0, 0);
    EXPECT_EQ(dlouhy->sMin, 500);
    vetev->MetodaIzolace = 1;
    EXPECT_DOUBLE_EQ(dlouhy->Dej_Upoz(), 0.14);  // DN 15 rigid
    vetev->MetodaIzolace = 0;
    EXPECT_DOUBLE_EQ(dlouhy->Dej_Upoz(), 0.15);  // 18 mm outside

    // The end of a circulation starts 5 K below its partner's outlet, not below ambient.
    CUsek* c = Pridej(true, 1, 0, 15, 0.0);
    Spotrebic(dlouhy, 20.0, 5.0);
    c->Partner = dlouhy;
    c->M = 20.0;
    dlouhy->tk = dlouhy->tk_biz = dlouhy->tk_miz = 50.0;
    c->SmichejTeploty(0);
    EXPECT_DOUBLE_EQ(c->tVstup, 45.0);
    c->tOkoli = 47.0;
    c->SmichejTeploty(0);
    EXPECT_DOUBLE_EQ(c->tVstup, 47.0);
    EXPECT_DOUBLE_EQ(c->tVstup_biz, 47.0);
}

// ---- sizing ---------------------------------------------------------------------------------

TEST_F(Vypocet, SizingByVelocityAndValveSizes)
{
    // 360 kg/h at about 986 kg/m³: 0.51 m/s in DN 15 (d 16 mm), 0.32 in DN 20, 0.21 in DN 25.
    vetev->MetodaDN = 1;
    vetev->wMax = 0.4;
    CUsek* a = Pridej(false, 2, 0, 15);
    CUsek* b = Pridej(false, 1, 2, 15);
    CUsek* ca = Pridej(true, 2, 0, 15);
    a->M = b->M = ca->M = 360.0;
    vetev->PropojUseky();
    vetev->UrciDN();
    // a is sized first, while its follower b is still DN 15; then b by its own flow.
    EXPECT_EQ(b->DN, 20);
    EXPECT_EQ(a->DN, 20);
    EXPECT_GT(b->w, 0.3);
    EXPECT_LT(b->w, 0.4);
    EXPECT_FALSE(IsNoValue(b->R));
    // The return section takes its partner's size.
    EXPECT_EQ(ca->Partner, a);
    EXPECT_EQ(ca->DN, 20);

    // A follower of DN 25 keeps its section from a smaller size; Fix DN keeps any size.
    b->DN = 25;
    b->DNTrubky = trubka->Dej_DN(25);
    b->Priznaky |= CUsek::FixDN;
    vetev->UrciDN();
    EXPECT_EQ(a->DN, 25);
    EXPECT_EQ(b->DN, 25);
    // No size meets the limit: the largest.
    vetev->wMax = 0.01;
    vetev->UrciDN();
    EXPECT_EQ(a->DN, 32);
    // Method 0 keeps the entered size and computes w and R.
    vetev->MetodaDN = 0;
    a->DN = 15;
    a->DNTrubky = trubka->Dej_DN(15);
    vetev->UrciDN();
    EXPECT_EQ(a->DN, 15);
    EXPECT_GT(a->w, 0.5);

    // Valve rows DN 15, 20, 32: a DN 25 pipe gets 32, a DN 40 pipe also 32.
    CKUVentilu typ;
    for (int d : { 15, 20, 32 })
    {
        CDNVentilu* r = new CDNVentilu;
        r->DN = d;
        r->Cislo = d;
        r->Vlastnik = &typ;
        typ.DNy.Array.Add(r);
    }
    CDNTrubky dn40;
    dn40.DN = 40;
    for (CDNTrubky* trubkaUseku : { trubka->Dej_DN(25), &dn40 })
    {
        a->DNTrubky = trubkaUseku;
        a->Ventil = new CVentil;
        a->Ventil->Usek = a;
        a->Ventil->Typ = &typ;
        vetev->PriradDNVentilu();
        ASSERT_NE(a->Ventil->Radek, nullptr);
        EXPECT_EQ(a->Ventil->DN, 32);
        delete a->Ventil;
    }
}

}  // namespace

// ---- insulation -----------------------------------------------------------------------------

namespace {

// An insulation type with one series per thickness (numbers 4, 5, … ; conductivity 0.04),
// each with one row for pipes of the given outer diameter.
CKUIzolace* Izolace(int typ, double prumer, std::initializer_list<double> tloustky)
{
    CKUIzolace* i = new CKUIzolace;
    i->KatUdaje.ClassID = CKUIzolace::ClassID;
    i->KatUdaje.TypID = typ;
    int cislo = 4;
    for (double s : tloustky)
    {
        CRadaIzolace* rada = new CRadaIzolace;
        rada->Cislo = cislo++;
        rada->lambda = 0.04;
        rada->Vlastnik = i;
        CDNIzolace* r = new CDNIzolace;
        r->Cislo = 1;
        r->di = prumer;
        r->s = s;
        r->Vlastnik = rada;
        rada->Radky.Array.Add(r);
        i->Rady.Array.Add(rada);
    }
    return i;
}

}  // namespace

TEST_F(Vypocet, ThermalResistancesByHand)
{
    // DN 20 (22 x 1), water at 50 °C flowing at 0.5 m/s, steel λ 50, below ground water
    // (no outer resistance): Ri = 1 / (3364 · (1 + 0.014 · 50) · 0.5^0.85 · π · 0.020),
    // Rp = ln(22/20) / (2π · 50), insulation 13 mm of λ 0.04 on 22 mm: ln(48/22) / (2π · 0.04).
    CKUIzolace* izolace = Izolace(1, 22.0, { 9.0, 13.0, 20.0 });
    CUsek* u = Pridej(false, 1, 0, 20, 10.0);
    u->w = 0.5;
    u->tStred = 50.0;
    u->Izolace = izolace;
    u->IdRadyIzolace = 5;
    u->IdRadkuIzolace = 1;
    vetev->UlozeniPotrubi = 2;
    const double Ri = 1.0 / (3364.0 * 1.7 * pow(0.5, 0.85) * M_PI * 0.020);
    const double Rp = log(22.0 / 20.0) / (2.0 * M_PI * 50.0);
    const double Riz = log(48.0 / 22.0) / (2.0 * M_PI * 0.04);
    EXPECT_NEAR(u->Dej_OdporIzolace(1), Ri + Rp + Riz, 1e-12);
    EXPECT_NEAR(u->tPovrchu, 20.0, 1e-9);  // no outer resistance: the surface is at ambient
    u->StavIzolace = 50;
    EXPECT_NEAR(u->Dej_OdporIzolace(1), Ri + Rp + Riz / 2.0, 1e-12);
    u->StavIzolace = 0;
    EXPECT_NEAR(u->Dej_OdporIzolace(1), Ri + Rp, 1e-12);
    EXPECT_NEAR(u->Dej_OdporIzolace(0), Ri + Rp + Riz, 1e-12);
    // In soil the outer resistance is 1.11.
    vetev->UlozeniPotrubi = 0;
    EXPECT_NEAR(u->Dej_OdporBezIzolace(), Ri + Rp + 1.11, 1e-12);
    // A trial insulation of 10 mm, λ 0.035, on the bare pipe.
    u->StavIzolace = 100;
    EXPECT_NEAR(u->Dej_OdporZkusebni(0.035, 10, 1), Ri + Rp + log(42.0 / 22.0) / (2.0 * M_PI * 0.035) + 1.11, 1e-12);
    delete izolace;
}

// The least insulation thickness against the plain search that tries every millimetre from 1
// in turn, each trial starting from the surface temperature the previous one left: the same
// thickness, the same trial resistance and the same surface temperature behind, bit for bit,
// for every placement (fixed outer resistances and those following the surface), insulation
// method, state, conductivity and flow, with answers at 1 mm, between and at the 500 mm bound.
TEST_F(Vypocet, LeastInsulationThicknessAsTheMillimetreSearch)
{
    CUsek* u = Pridej(false, 1, 0, 15, 10.0);
    u->tStred = 52.0;
    auto poMilimetrech = [u](double lambda, int stav, double& R) {
        int s = 1;
        R = u->Dej_OdporZkusebni(lambda, s, stav);
        while (!IsNoValue(R) && R > 0.0 && u->Dej_Upoz() < 1.0 / R)
        {
            s++;
            if (s >= 500) break;
            R = u->Dej_OdporZkusebni(lambda, s, stav);
        }
        return s;
    };
    const int dny[] = { 15, 32 };
    const int ulozeni[] = { -1, 0, 1, 2, 3 };
    const int metody[] = { 0, 1, 9 };
    const double lambdy[] = { 0.0005, 0.02, 0.04, 0.5, 5.0 };
    const int stavy[][2] = { { 0, 100 }, { 1, 100 }, { 1, 40 }, { 1, 0 } };
    const double rychlosti[] = { 0.05, 1.5 };
    int naJednom = 0, mezi = 0, naMezi = 0;
    for (int dn : dny)
        for (int ul : ulozeni)
            for (int metoda : metody)
                for (double lambda : lambdy)
                    for (const auto& stav : stavy)
                        for (double w : rychlosti)
                        {
                            SCOPED_TRACE(testing::Message() << "DN " << dn << " placement " << ul << " method "
                                                            << metoda << " lambda " << lambda << " state "
                                                            << stav[0] << "/" << stav[1] << " w " << w);
                            u->DNTrubky = trubka->Dej_DN(dn);
                            u->DN = dn;
                            vetev->UlozeniPotrubi = ul;
                            vetev->MetodaIzolace = metoda;
                            u->StavIzolace = stav[1];
                            u->w = w;
                            u->tPovrchuZk = 31.0;
                            double Rref = NoValue;
                            const int sRef = poMilimetrech(lambda, stav[0], Rref);
                            const double povrchRef = u->tPovrchuZk;
                            u->tPovrchuZk = 31.0;
                            double R = 0.0;
                            const int s = u->Dej_MinimalniTloustku(lambda, stav[0], R);
                            EXPECT_EQ(s, sRef);
                            EXPECT_EQ(R, Rref);
                            EXPECT_EQ(u->tPovrchuZk, povrchRef);
                            if (sRef == 1)
                                naJednom++;
                            else if (sRef == 500)
                                naMezi++;
                            else
                                mezi++;
                        }
    EXPECT_GT(naJednom, 0);
    EXPECT_GT(mezi, 100);
    EXPECT_GT(naMezi, 0);
}

TEST_F(Vypocet, InsulationRowsFromTheBranchList)
{
    CKUIzolace* prvni = Izolace(1, 15.0, { 9.0 });  // no row for a 22 mm pipe
    CKUIzolace* druha = Izolace(2, 22.0, { 9.0, 13.0, 20.0 });
    for (CKUIzolace* typ : { prvni, druha })
    {
        CIzolace* nabidka = new CIzolace;
        nabidka->Izolace = typ;
        vetev->Izolace.Array.Add(nabidka);
    }
    vetev->IzolovatUseky = 2;
    CUsek* a = Pridej(false, 2, 0, 20);
    CUsek* konec = Pridej(false, 1, 2, 20);
    CUsek* nechat = Pridej(true, 1, 0, 20);
    CUsek* bezMin = Pridej(true, 2, 1, 20);
    vetev->PropojUseky();
    a->sMin = konec->sMin = nechat->sMin = 11;
    nechat->Priznaky |= CUsek::Neizolovat;
    vetev->UrciIzolaciUseku();
    // The first type has no row for the pipe; the second's nearest thicker row is taken.
    EXPECT_EQ(a->Izolace, druha);
    ASSERT_NE(a->RozmerIzolace, nullptr);
    EXPECT_EQ(a->sIzolace, 13.0);
    EXPECT_EQ(a->IdRadkuIzolace, 1);
    EXPECT_EQ(a->IdRadyIzolace, 5);
    // An end section without insulation type takes nothing from the list under method 2.
    EXPECT_EQ(konec->Izolace, nullptr);
    EXPECT_EQ(konec->sIzolace, 0.0);
    EXPECT_EQ(nechat->Izolace, nullptr);
    EXPECT_EQ(bezMin->Izolace, nullptr);

    // "Fix s" keeps the chosen series whatever the minimum thickness.
    a->Priznaky |= CUsek::FixS;
    a->IdRadyIzolace = 4;
    a->sMin = 30;
    vetev->UrciIzolaciUseku();
    EXPECT_EQ(a->sIzolace, 9.0);
    EXPECT_EQ(a->RadaIzolace, druha->Dej_Radu(4));
    delete prvni;
    delete druha;
}

TEST_F(Vypocet, OldBranchesGetTheirTMarksRepaired)
{
    // The list in its stored order, by number.
    CUsek* b = Pridej(false, 1, 3);
    CUsek* a = Pridej(false, 2, 3);
    CUsek* s = Pridej(false, 3, 0);
    Spotrebic(a, 50.0, 5.0);
    Spotrebic(b, 50.0, 5.0);
    vetev->PropojUseky();
    vetev->UpravPoNacteni();
    // Both followers carry an appliance, so both were marked; only the second keeps it.
    EXPECT_EQ(s->TKus, 0);
    EXPECT_EQ(b->TKus, 0);
    EXPECT_EQ(a->TKus, 1);
}

TEST_F(Vypocet, CirculationMixesItsInflowsByHeatCapacity)
{
    CUsek* c = Pridej(true, 3, 0, 20, 0.0);
    CUsek* x = Pridej(true, 2, 3, 20, 0.0);
    CUsek* y = Pridej(true, 1, 3, 20, 0.0);
    vetev->PropojUseky();
    c->M = 400.0;
    x->M = 100.0;
    y->M = 300.0;
    // The two inflows end their circulation at fixed temperatures (their partners' outlets
    // less the appliances' drop); here they have no partner and start where they were set.
    x->tVstup = x->tVstup_biz = x->tVstup_miz = 40.0;
    y->tVstup = y->tVstup_biz = y->tVstup_miz = 44.0;
    c->Vypocet_OchlazeniZpet(0);
    EXPECT_EQ(x->tk, 40.0);
    EXPECT_EQ(y->tk, 44.0);
    const double c40 = uloha->Kapalina.Dej_c(40.0), c44 = uloha->Kapalina.Dej_c(44.0);
    const double ocekavana = (100.0 * c40 * 40.0 + 300.0 * c44 * 44.0) / (100.0 * c40 + 300.0 * c44);
    EXPECT_NEAR(c->tVstup, ocekavana, 1e-12);
    EXPECT_NEAR(c->tVstup_biz, ocekavana, 1e-12);
    EXPECT_NEAR(c->tk, ocekavana, 1e-12);  // length 0
    // Without cooling only the actual case is passed on.
    c->Vypocet_OchlazeniZpet(1);
    EXPECT_NEAR(c->tk, ocekavana, 1e-12);
}
