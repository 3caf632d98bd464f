// A branch with a sub-branch: its place in the tree, the top branch, the own circulation
// circuit and the minimum pressure over the draw-offs of both with the heater's loss.
#include <limits.h>

#include <memory>

#include "CallStack.h"
#include "KUVytoku.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vetev.h"
#include "Vychozi.h"
#include "test_util.h"

namespace {

class Soustava : public VamuTest
{
protected:
    void SetUp() override
    {
        VamuTest::SetUp();
        CallStackSkipBenchmark();
        m_zasobnik.reset(new CCallStack);
        hlavni.Cislo = 1;
        podvetev.Cislo = 2;
        vytok.p = 0.05;  // MPa
    }
    void TearDown() override
    {
        m_zasobnik.reset();
        VamuTest::TearDown();
    }
    CUsek* Usek(CVetev& v, TIdPtrArray<CUsek>& seznam, int priznaky, int cislo, CUsek* predchozi, int dpVentilu)
    {
        CUsek* u = new CUsek;
        u->Priznaky = priznaky;
        u->Cislo = cislo;
        u->Vetev = &v;
        u->Predchozi = predchozi;
        u->CisloPredchoziho = predchozi ? predchozi->Cislo : 0;
        if (predchozi) predchozi->Nasledujici.Add(u);
        CVentil* ventil = new CVentil;
        ventil->Usek = u;
        ventil->dpZadane = dpVentilu;
        u->Ventily.Array.Add(ventil);
        seznam.Array.Add(u);
        return u;
    }
    static void Vytok(CUsek* u, CKUVytoku* vyrobek)
    {
        CSpotrebic* s = new CSpotrebic;
        s->Druh = CSpotrebic::Vytok;
        s->Vyrobek = vyrobek;
        u->PripojSpotrebic(s);
    }
    void Podvetev(CUsek* u)
    {
        CSpotrebic* s = new CSpotrebic;
        s->Druh = CSpotrebic::Podvetev;
        s->Vetev = &podvetev;
        u->PripojSpotrebic(s);
        if (u->JeTV())
        {
            podvetev.UsekPripojeniTV = u;
            podvetev.Stav |= CVetev::PripojenaTV;
        }
        else
        {
            podvetev.UsekPripojeniSV = u;
            podvetev.Stav |= CVetev::PripojenaSV;
        }
    }
    std::unique_ptr<CCallStack> m_zasobnik;
    CKUVytoku vytok;
    CVetev podvetev;
    CVetev hlavni;
};

TEST_F(Soustava, MistoVeStromuAHlavniVetev)
{
    CUsek* s1 = Usek(hlavni, hlavni.UsekySV, 0, 1, nullptr, 0);
    EXPECT_TRUE(hlavni.JeSamostatna());
    EXPECT_FALSE(hlavni.MaPodrizeneVetve());
    Podvetev(s1);
    EXPECT_TRUE(hlavni.MaPodrizeneVetve());
    EXPECT_FALSE(hlavni.JeSamostatna());
    // A branch connected through SV has no sub-branches, whatever its sections carry.
    EXPECT_FALSE(podvetev.MaPodrizeneVetve());
    EXPECT_EQ(&hlavni, podvetev.Dej_HlavniVetev());
    EXPECT_EQ(&hlavni, hlavni.Dej_HlavniVetev());
    EXPECT_EQ(&podvetev, podvetev.Dej_HlavniVetev(1));  // no CV connection
    EXPECT_FALSE(hlavni.ObsahujeSablonu());

    // Own circuit: a branch on its own with CV sections has one; a connected one without a
    // branch-off of its own has none.
    EXPECT_FALSE(hlavni.MaVlastniOkruhCV());
    Usek(podvetev, podvetev.UsekyCV, CUsek::CV, 1, nullptr, 0);
    EXPECT_FALSE(podvetev.MaVlastniOkruhCV());
    CVetev samostatna;
    Usek(samostatna, samostatna.UsekyCV, CUsek::CV, 1, nullptr, 0);
    EXPECT_TRUE(samostatna.MaVlastniOkruhCV());
}

TEST_F(Soustava, PozadavekPresPodvetevSOhrivacem)
{
    // Main TV: t1 (1000 Pa) → t2 draw-off (1000 Pa) and t3 (2000 Pa) with the sub-branch, whose
    // p1 (500 Pa) feeds a draw-off. Each draw-off needs 50 kPa.
    CUsek* t1 = Usek(hlavni, hlavni.UsekyTV, CUsek::TV, 1, nullptr, 1000);
    CUsek* t2 = Usek(hlavni, hlavni.UsekyTV, CUsek::TV, 2, t1, 1000);
    CUsek* t3 = Usek(hlavni, hlavni.UsekyTV, CUsek::TV, 3, t1, 2000);
    Vytok(t2, &vytok);
    Podvetev(t3);
    CUsek* p1 = Usek(podvetev, podvetev.UsekyTV, CUsek::TV, 1, nullptr, 500);
    Vytok(p1, &vytok);
    hlavni.ZadDT1TV = 0;
    // t2: 2000 + 50 000; p1: 500 + 2000 + 1000 + 50 000 = 53 500.
    EXPECT_EQ(53500, hlavni.Update_Pmin1Soustavy(1));
    EXPECT_TRUE(p1->Priznaky & CUsek::Kriticky);
    EXPECT_FALSE(t2->Priznaky & CUsek::Kriticky);
    EXPECT_EQ(53500, hlavni.dpmin1TV);
    EXPECT_EQ(53500, hlavni.ZadDT1TV);

    // The heater section of the cold water adds its loss (4000 Pa).
    CKUVytoku ohrivac;
    ohrivac.ZdrojTUV = 1;
    CUsek* s1 = Usek(hlavni, hlavni.UsekySV, 0, 1, nullptr, 4000);
    Vytok(s1, &ohrivac);
    EXPECT_EQ(57500, hlavni.Update_Pmin1Soustavy(1));
    EXPECT_EQ(57500, hlavni.ZadDT1TV);
    // A branch without sub-branches: 0 and nothing changes.
    EXPECT_EQ(0, podvetev.Update_Pmin1Soustavy(1));
}

TEST_F(Soustava, OdbockaCVNahoreIDole)
{
    CUsek* t1 = Usek(hlavni, hlavni.UsekyTV, CUsek::TV, 1, nullptr, 0);
    CUsek* t2 = Usek(hlavni, hlavni.UsekyTV, CUsek::TV, 2, t1, 0);
    Podvetev(t2);
    CUsek* p1 = Usek(podvetev, podvetev.UsekyTV, CUsek::TV, 1, nullptr, 0);
    EXPECT_EQ(nullptr, podvetev.Dej_OdbockaCV());
    EXPECT_EQ(nullptr, hlavni.Dej_OdbockaCVPodrizene());
    // In the parent: the sub-branch finds it up its TV connection.
    t1->Priznaky |= CUsek::OdbockaCV;
    EXPECT_EQ(t1, podvetev.Dej_OdbockaCV());
    EXPECT_EQ(nullptr, hlavni.Dej_OdbockaCVPodrizene());
    // Its own comes first; the parent finds it below.
    p1->Priznaky |= CUsek::OdbockaCV;
    EXPECT_EQ(p1, podvetev.Dej_OdbockaCV());
    EXPECT_EQ(p1, hlavni.Dej_OdbockaCVPodrizene());
}

}  // namespace
