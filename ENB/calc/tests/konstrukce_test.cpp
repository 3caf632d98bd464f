// Boundary elements: defaults, copies and use counts, heat transfer split by the ground,
// solar areas, links.
#include <math.h>

#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;

class Konstrukce : public EnbTest
{
};

TEST_F(Konstrukce, NewConstructionDefaults)
{
    CKonstrukceZonyENB k;
    EXPECT_EQ(k.DejRedukovanouPlochuV1(), 0.0);
    EXPECT_EQ(k.DejRedukovanouPlochuV2(), 0.0);
    EXPECT_EQ(k.DejBV1(), 1.0);
    EXPECT_EQ(k.DejBV2(), 1.0);
    EXPECT_EQ(k.DejSklon(), 90);
    EXPECT_EQ(k.DejSvetovouStranu(), 0);
    EXPECT_STREQ(TextOrientace(k.DejSvetovouStranu()), "J");
    EXPECT_EQ(k.DejProstredi(), 0);
    EXPECT_STREQ(TextProstredi(k.DejProstredi()), "??");
    EXPECT_EQ(k.DejCisloSousedniZony(), -1);
    EXPECT_TRUE(IsNoValue(k.Uekv));
    EXPECT_EQ(k.DejSoucetFc(), 12.0);
    EXPECT_EQ(k.DejTeplotuZaKonstrukci(), 10.0);
    EXPECT_EQ(k.GetClassID(), 1108);
    EXPECT_EQ(k.DejDruh(), 1);
    CVazbaENB v;
    EXPECT_EQ(v.GetClassID(), 1130);
    EXPECT_EQ(v.DejDruh(), 2);
    EXPECT_EQ(v.DejProstredi(), 1);
    EXPECT_EQ(v.DejSvetovouStranu(), -1);
    CSumaHiZony s;
    EXPECT_EQ(s.CisloZony, -1);
    EXPECT_EQ(s.GetClassID(), 1119);
    CPodilNaZdroji p(3, 40);
    EXPECT_EQ(p.GetClassID(), 1119);
    EXPECT_EQ(p.Pouzit, 0);
}

TEST_F(Konstrukce, HeatTransferIsSplitBetweenGroundAndTheRest)
{
    CDefKonstrukce* d = Definice("PDL", 1, 0.4, 0.3);
    d->UAlternativni = 0.5;
    CKonstrukceZonyENB k;
    k.NastavKonstrukciBudovy(d);
    k.RedukovanaPlochaV1 = 10.0;
    k.RedukovanaPlochaV2 = 8.0;
    k.BV1 = 0.5;
    k.BV2 = 0.25;
    k.OpravnyCinitel = 0.8;
    const struct
    {
        int prostredi;
        bool zemina;
    } pripady[] = {{PROSTREDI_ZEMINA, true}, {PROSTREDI_VNEJSI, false}, {PROSTREDI_NEVYTAPENA, false}};
    for (const auto& p : pripady)
    {
        k.Prostredi = p.prostredi;
        const double h1 = 0.4 * 10 * 0.5, h1alt = 0.5 * 10 * 0.5, h2 = 0.3 * 8 * 0.25;
        EXPECT_NEAR(k.DejHV1(), p.zemina ? 0.0 : h1, 1e-12) << p.prostredi;
        EXPECT_NEAR(k.DejHZeminaV1(), p.zemina ? h1 : 0.0, 1e-12) << p.prostredi;
        EXPECT_NEAR(k.DejHAlternativniV1(), p.zemina ? 0.0 : h1alt, 1e-12);
        EXPECT_NEAR(k.DejHZeminaAlternativniV1(), p.zemina ? h1alt : 0.0, 1e-12);
        EXPECT_NEAR(k.DejHV2(), p.zemina ? 0.0 : h2, 1e-12);
        EXPECT_NEAR(k.DejHZeminaV2(), p.zemina ? h2 : 0.0, 1e-12);
        EXPECT_NEAR(k.DejHOpravenyV1(), p.zemina ? 0.0 : 0.4 * 10 * 0.8, 1e-12);
        EXPECT_NEAR(k.DejHOpravenyZeminaV2(), p.zemina ? 0.3 * 8 * 0.8 : 0.0, 1e-12);
        EXPECT_NEAR(k.DejHBezBV1(), p.zemina ? 0.0 : 4.0, 1e-12);
        EXPECT_NEAR(k.DejHZeminaBezBV2(), p.zemina ? 2.4 : 0.0, 1e-12);
    }
    // A neighbouring zone keeps the element out of the exterior transfer only.
    k.Prostredi = PROSTREDI_NEVYTAPENA;
    k.SousedniZona = 2;
    EXPECT_NEAR(k.DejHV1(), 2.0, 1e-12);
    EXPECT_EQ(k.DejHVenkovniV1(), 0.0);
    k.SousedniZona = -1;
    EXPECT_NEAR(k.DejHVenkovniV1(), 2.0, 1e-12);
    EXPECT_NEAR(k.DejHVenkovniV2(), 0.6, 1e-12);
}

TEST_F(Konstrukce, WithoutDefinitionOnlyTheOwnUIsLeft)
{
    CKonstrukceZonyENB k;
    k.UVlastniV1 = 0.7;
    k.XV1 = 2.0;
    k.YV1 = 1.5;
    k.RedukovanaPlochaV1 = 3.0;
    k.PocetVyplniV1 = 1;
    EXPECT_EQ(k.DejUV1(), 0.7);
    EXPECT_EQ(k.DejUV2(), 0.0);
    EXPECT_EQ(k.DejPodilRamuV1(), 1.0);
    EXPECT_NEAR(k.DejPlochuSklaV1(), 0.99 * 3.0, 1e-12);
    EXPECT_EQ(k.DejGV1(), 0.0);
    for (double a : {k.DejAsolHV1(), k.DejAsolCV1(), k.DejAsolHRefV1(), k.DejAsolCRefV1(), k.DejAsolHRefV2()})
        EXPECT_EQ(a, 0.0);
    EXPECT_EQ(k.DejHV1(), 0.0);
    EXPECT_EQ(k.DejSolarniZiskHV1(100.0), 0.0);
    EXPECT_EQ(k.DejUN20(), 0.0);
}

TEST_F(Konstrukce, SolarCollectingAreasOfAWindow)
{
    CDefKonstrukce* d = DefiniceVyplne("OK1", 2.0, 1.5, 1.2);
    COknoDefENB ram = {30.0};
    d->OknoV1 = &ram;
    d->GV1 = 0.6;
    CKonstrukceZonyENB k;
    k.NastavKonstrukciBudovy(d);
    k.XV1 = 2.0;
    k.YV1 = 1.5;
    k.PocetVyplniV1 = 2;
    EXPECT_NEAR(k.DejPlochuSklaV1(), 2.1, 1e-12);
    EXPECT_NEAR(k.DejUcinnouSolarniPlochuV1(), 1.26, 1e-12);
    EXPECT_NEAR(k.DejAsolHV1(), 1.134, 1e-12);
    EXPECT_NEAR(k.DejAsolCRefV1(), 0.189, 1e-12);
    EXPECT_NEAR(k.DejAsolHRefV1(), 2.1 * 0.5 * 0.9, 1e-12);
    EXPECT_NEAR(k.DejUcinnouSolarniPlochuFwV1(), 1.26 * 0.9, 1e-12);
    // Two windows and an irradiation of 50 kWh/m².
    EXPECT_NEAR(k.DejSolarniZiskHV1(50.0), 2 * 1.134 * 50.0, 1e-9);
    // Shading and movable shading scale it.
    k.FhorV1 = 0.5;
    k.FshHV1 = 0.8;
    k.FshCV1 = 0.4;
    EXPECT_NEAR(k.DejFshV1(), 0.5, 1e-12);
    EXPECT_NEAR(k.DejAsolHV1(), 0.6 * 0.5 * 2.1 * 0.8 * 0.9, 1e-12);
    EXPECT_NEAR(k.DejAsolCV1(), 0.6 * 0.5 * 2.1 * 0.4 * 0.9, 1e-12);
}

TEST_F(Konstrukce, LinkAreaIsItsLength)
{
    CDefKonstrukce* d = Definice("PSI", 3, 0.2, 0.1);
    d->UZadane = 0.15;
    strcpy(d->PopisV1, "kout");
    CVazbaENB v(d);
    EXPECT_STREQ(v.DejOznaceni(), "PSI");
    EXPECT_EQ(v.PsiV1, 0.15);
    EXPECT_EQ(v.PsiV2, 0.1);
    EXPECT_STREQ(v.DejPopisV1(), "kout");
    v.Delka = 4.0;
    EXPECT_EQ(v.DejPlochuV1(), 0.0);
    EXPECT_EQ(v.DejRedukovanouPlochuV1(), 4.0);
    EXPECT_EQ(v.DejRozmerXV1(), 1.0);
    v.PrictiRedukovanouPlochuV1(1.0);
    v.PrictiRedukovanouPlochuV2(0.5);
    EXPECT_EQ(v.DejRedukovanouPlochuV2(), 5.5);
    v.BV1 = 0.5;
    EXPECT_NEAR(v.DejHV1(), 0.15 * 5.5 * 0.5, 1e-12);
    EXPECT_NEAR(v.DejHV2(), 0.1 * 5.5, 1e-12);
    EXPECT_EQ(v.DejHZeminaV1(), 0.0);
    v.Prostredi = PROSTREDI_ZEMINA;
    EXPECT_EQ(v.DejHV1(), 0.0);
    EXPECT_NEAR(v.DejHZeminaV1(), 0.15 * 5.5 * 0.5, 1e-12);
    EXPECT_NEAR(v.DejHZeminaV2(), 0.1 * 5.5, 1e-12);
    // Without a definition variant 2 takes psi of variant 1.
    CVazbaENB bez;
    bez.PsiV1 = 0.3;
    EXPECT_EQ(bez.DejUV2(), 0.3);
}

TEST_F(Konstrukce, LinkCopyKeepsItsDefinitionButNotItsEquivalentU)
{
    CDefKonstrukce* d = Definice("PSI", 3, 0.2);
    CVazbaENB v(d);
    v.Uekv = 0.5;
    v.Delka = 3.0;
    v.BV2 = 0.7;
    CVazbaENB kopie(v);
    EXPECT_EQ(kopie.Definice, d);
    EXPECT_EQ(kopie.PsiV1, v.PsiV1);
    EXPECT_EQ(kopie.Delka, 3.0);
    EXPECT_EQ(kopie.BV2, 0.7);
    EXPECT_TRUE(IsNoValue(kopie.Uekv));
    EXPECT_EQ(d->PocetPouziti, 0);   // links do not count
}

TEST_F(Konstrukce, UseCountersRiseAndFallSymmetrically)
{
    CDefKonstrukce* d = Definice("SO1", 1, 0.3);
    {
        CKonstrukceZonyENB zdroj;
        zdroj.Klic = -1;
        zdroj.NastavKonstrukciBudovy(d);
        EXPECT_EQ(d->PocetPouziti, 0);   // a negative key does not count
        CKonstrukceZonyENB cil;
        cil = zdroj;
        EXPECT_EQ(d->PocetPouziti, 1);
        EXPECT_EQ(cil.Klic, 0);          // assignment leaves the key
        CKonstrukceZonyENB* kopie = new CKonstrukceZonyENB(zdroj);
        EXPECT_EQ(kopie->Klic, -1);      // the copy constructor takes it over
        EXPECT_EQ(d->PocetPouziti, 1);
        delete kopie;
        EXPECT_EQ(d->PocetPouziti, 0);
    }
    // Destroying never takes the counter below 0.
    EXPECT_EQ(d->PocetPouziti, 0);
}

TEST_F(Konstrukce, FactorOneForAVariant)
{
    CKonstrukceZonyENB k;
    k.BV1 = k.BV2 = 0.3;
    EXPECT_EQ(k.NastavBNaJednu(1), &k);
    EXPECT_EQ(k.BV2, 1.0);
    EXPECT_EQ(k.BV1, 0.3);
    CVazbaENB v;
    v.BV1 = 0.2;
    v.NastavBNaJednu(0);
    EXPECT_EQ(v.BV1, 1.0);
}

TEST_F(Konstrukce, HeatSumsPerNeighbour)
{
    CSeznamZonHi s;
    s.PridejHi(2, 1.5);
    s.PridejHi(3, 1.0);
    s.PridejHi(2, -0.5);
    EXPECT_EQ(s.Array.Count, 2);
    EXPECT_EQ(s.DejHi(2), 1.0);
    EXPECT_EQ(s.DejHi(3), 1.0);
    EXPECT_EQ(s.DejHi(4), 0.0);
}

}  // namespace
