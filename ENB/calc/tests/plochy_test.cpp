// Reduced boundary areas, heat-transfer sums of a zone and the zone queries built on them.
#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;

class Plochy : public EnbTest
{
protected:
    void SetUp() override
    {
        EnbTest::SetUp();
        m_stena = Definice("SO1", 1, 0.3, 0.2);
        m_okno = DefiniceVyplne("OK1", 1.0, 2.0, 1.2);
        m_okno->Kod = 5;
        m_zona = Zona(1);
    }
    CDefKonstrukce* m_stena = nullptr;
    CDefKonstrukce* m_okno = nullptr;
    CZonaENB* m_zona = nullptr;
};

TEST_F(Plochy, WindowReducesItsWall)
{
    CKonstrukceZonyENB* stena = Stena(m_zona, m_stena, 5.0, 2.0);
    CKonstrukceZonyENB* okno = Vypln(m_zona, m_okno, 1);
    EXPECT_EQ(m_zona->AktualizujRedukovanouPlochu(0), 1);
    EXPECT_DOUBLE_EQ(stena->DejRedukovanouPlochuV1(), 8.0);
    EXPECT_DOUBLE_EQ(okno->DejRedukovanouPlochuV1(), 2.0);
    EXPECT_DOUBLE_EQ(m_zona->PlochaHranice1, 10.0);
    EXPECT_DOUBLE_EQ(m_zona->PlochaHranice2, 10.0);
    EXPECT_EQ(stena->DejPocetVyplniV1(), 1);
    // 0.3 · 8 + 1.2 · 2 for the active variant 1; variant 2 takes U2 = 0.2 of the wall.
    EXPECT_NEAR(m_zona->HTKonstrukce, 4.8, 1e-12);
    EXPECT_NEAR(m_zona->HTKonstrukceV1, 4.8, 1e-12);
    EXPECT_NEAR(m_zona->HTKonstrukceV2, 0.2 * 8 + 1.2 * 2, 1e-12);
    EXPECT_NEAR(m_zona->HCelkem, 4.8, 1e-12);
    // The surcharge counts on the whole boundary area.
    m_zona->PrirazkaUem1 = 0.05;
    m_zona->AktualizujRedukovanouPlochu(0);
    EXPECT_NEAR(m_zona->HCelkemV1, 4.8 + 0.5, 1e-12);
    EXPECT_NEAR(m_zona->DejUemZony(0), 5.3 / 10.0, 1e-12);
}

TEST_F(Plochy, WallWithoutVariantFactorTakesItsWindowOut)
{
    CKonstrukceZonyENB* stena = Stena(m_zona, m_stena, 5.0, 2.0);
    Vypln(m_zona, m_okno, 1);
    stena->BV1 = 0.0;
    m_zona->AktualizujRedukovanouPlochu(0);
    EXPECT_EQ(m_zona->PlochaHranice1, 0.0);
    EXPECT_EQ(m_zona->HTKonstrukceV1, 0.0);
    EXPECT_EQ(m_zona->HTKonstrukce, 0.0);
    EXPECT_NEAR(m_zona->HTKonstrukceV2, 0.2 * 8 + 1.2 * 2, 1e-12);
}

TEST_F(Plochy, WindowBeforeAnyWallBelongsToNoWall)
{
    CZonaENB* e = Zona(2, TYP_ZONY_E);
    CKonstrukceZonyENB* okno = Vypln(m_zona, m_okno, 1, PROSTREDI_NEVYTAPENA);
    okno->SousedniZona = 2;
    Stena(m_zona, m_stena, 5.0, 2.0);
    m_zona->AktualizujRedukovanouPlochu(0);
    EXPECT_DOUBLE_EQ(okno->DejRedukovanouPlochuV1(), 2.0);
    EXPECT_DOUBLE_EQ(m_zona->PlochaHranice1, 10.0);
    EXPECT_NEAR(m_zona->HTKonstrukce, 3.0, 1e-12);   // the wall alone, unreduced
    EXPECT_DOUBLE_EQ(e->SumaOdSousednich(5), 2.0);
    EXPECT_DOUBLE_EQ(e->SumaOdSousednich(1), 2.4);
}

TEST_F(Plochy, FillLargerThanItsWallFailsButFillsTheSums)
{
    CKonstrukceZonyENB* stena = Stena(m_zona, m_stena, 1.0, 1.0);
    Vypln(m_zona, m_okno, 1);
    EXPECT_EQ(m_zona->AktualizujRedukovanouPlochu(0), 0);
    EXPECT_DOUBLE_EQ(stena->DejRedukovanouPlochuV1(), -1.0);
    EXPECT_DOUBLE_EQ(m_zona->PlochaHranice1, 1.0);
    EXPECT_NEAR(m_zona->HTKonstrukce, -0.3 + 2.4, 1e-12);
    EXPECT_NEAR(m_zona->HCelkemV1, -0.3 + 2.4, 1e-12);
    EXPECT_EQ(m_zakazka->VariantaPoslednihoPrepoctu, 0);
}

TEST_F(Plochy, AdjacentUnheatedSpaceGetsTheWallsGrossArea)
{
    CZonaENB* e = Zona(2, TYP_ZONY_E);
    m_stena->VelicinaA = 2.0;   // per-area value
    CKonstrukceZonyENB* stena = Stena(m_zona, m_stena, 5.0, 2.0, PROSTREDI_NEVYTAPENA);
    stena->SousedniZona = 2;
    CKonstrukceZonyENB* okno = Vypln(m_zona, m_okno, 1, PROSTREDI_NEVYTAPENA);
    okno->SousedniZona = 2;
    m_zona->AktualizujRedukovanouPlochu(0);
    EXPECT_EQ(e->CisloZapisujiciZony, 1);
    EXPECT_DOUBLE_EQ(e->SumaOdSousednich(5), 10.0);
    // U · A: the wall 0.3 · 8, the window 1.2 · 2.
    EXPECT_NEAR(e->SumaOdSousednich(1), 4.8, 1e-12);
    EXPECT_NEAR(e->SumaOdSousednich(2), 4.8, 1e-12);
    EXPECT_NEAR(e->SumaOdSousednich(3), 0.2 * 8 + 1.2 * 2, 1e-12);
    EXPECT_NEAR(e->SumaOdSousednich(7), 20.0, 1e-12);   // wall's per-area value on its gross area
    for (int n : {4, 6, 8}) EXPECT_EQ(e->SumaOdSousednich(n), 0.0);

    // An unheated zone collects into its own sums; the next recomputation clears the old ones.
    e->TypZony = TYP_ZONY_NZ;
    m_zona->AktualizujRedukovanouPlochu(0);
    EXPECT_EQ(e->SumaOdSousednich(1), 0.0);
    EXPECT_EQ(e->SumaOdSousednich(5), 0.0);
    EXPECT_NEAR(e->SumaOdSousednich(4), 4.8, 1e-12);
    EXPECT_DOUBLE_EQ(e->SumaOdSousednich(6), 10.0);
    EXPECT_DOUBLE_EQ(e->SumaOdSousednich(8), 20.0);
}

TEST_F(Plochy, HeatedNeighbourGetsItsRowAndLeavesTheTransmission)
{
    CZonaENB* soused = Zona(2);
    CKonstrukceZonyENB* stena = Stena(m_zona, m_stena, 5.0, 2.0, PROSTREDI_VYTAPENA);
    stena->SousedniZona = 2;
    Stena(m_zona, m_stena, 2.0, 2.0);
    m_zona->AktualizujRedukovanouPlochu(0);
    ASSERT_EQ(m_zona->SumyHi.Array.Count, 1);
    EXPECT_EQ(m_zona->SumyHi.Array.At(0)->CisloZony, 2);
    EXPECT_NEAR(m_zona->SumyHi.DejHi(2), 3.0, 1e-12);
    // The shared wall is taken out of the active transmission, the outer wall stays.
    EXPECT_NEAR(m_zona->HTKonstrukce, 1.2, 1e-12);
    EXPECT_NEAR(m_zona->HTKonstrukceV2, 0.2 * 4, 1e-12);
    EXPECT_EQ(soused->CisloZapisujiciZony, 1);
    // A second run starts the rows afresh.
    m_zona->AktualizujRedukovanouPlochu(0);
    EXPECT_EQ(m_zona->SumyHi.Array.Count, 1);
    EXPECT_NEAR(m_zona->SumyHi.DejHi(2), 3.0, 1e-12);
}

TEST_F(Plochy, LinkClosesTheWallBeforeIt)
{
    CDefKonstrukce* psi = Definice("PSI", 3, 0.1, 0.05);
    CKonstrukceZonyENB* stena = Stena(m_zona, m_stena, 5.0, 2.0);
    CVazbaENB* vazba = Vazba(m_zona, psi, 10.0);
    CKonstrukceZonyENB* okno = Vypln(m_zona, m_okno, 1);
    m_zona->AktualizujRedukovanouPlochu(0);
    EXPECT_DOUBLE_EQ(stena->DejRedukovanouPlochuV1(), 10.0);
    EXPECT_DOUBLE_EQ(okno->DejRedukovanouPlochuV1(), 2.0);
    EXPECT_EQ(stena->DejPocetVyplniV1(), 0);
    EXPECT_DOUBLE_EQ(vazba->PsiV1, 0.1);
    EXPECT_DOUBLE_EQ(vazba->PsiV2, 0.05);
    // Wall 3.0 and link 1.0; the window after the link adds nothing.
    EXPECT_NEAR(m_zona->HTKonstrukce, 4.0, 1e-12);
    EXPECT_NEAR(m_zona->HTKonstrukceV2, 2.0 + 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(m_zona->PlochaHranice1, 10.0);
}

TEST_F(Plochy, GroundIsCountedApart)
{
    CDefKonstrukce* podlaha = Definice("PDL", 1, 0.4);
    Stena(m_zona, podlaha, 10.0, 5.0, PROSTREDI_ZEMINA, TYP_PODLAHA);
    Stena(m_zona, m_stena, 5.0, 2.0);
    m_zona->AktualizujRedukovanouPlochu(0);
    EXPECT_NEAR(m_zona->HTKonstrukce, 3.0, 1e-12);
    EXPECT_NEAR(m_zona->HTZemina, 20.0, 1e-12);
    EXPECT_NEAR(m_zona->HTZeminaV1, 20.0, 1e-12);
    EXPECT_NEAR(m_zona->HCelkem, 3.0, 1e-12);
    EXPECT_NEAR(m_zona->HCelkemZemina, 23.0, 1e-12);
    EXPECT_NEAR(m_zona->DejMernouZtratu(), 23.0, 1e-12);
    EXPECT_NEAR(m_zona->DejUemZony(0), 23.0 / 60.0, 1e-12);
}

TEST_F(Plochy, ActiveVariantTwoTakesTheVariantTwoTerms)
{
    CKonstrukceZonyENB* stena = Stena(m_zona, m_stena, 5.0, 2.0);
    stena->XV2 = 4.0;
    m_zona->PrirazkaUem2 = 0.1;
    m_zakazka->AktivniVarianta = 1;
    m_zona->AktualizujRedukovanouPlochu(0);
    EXPECT_DOUBLE_EQ(m_zona->PlochaHranice2, 8.0);
    EXPECT_NEAR(m_zona->HTKonstrukce, 0.2 * 8, 1e-12);
    EXPECT_NEAR(m_zona->HCelkem, 1.6 + 0.8, 1e-12);
    EXPECT_NEAR(m_zona->HCelkemV1, 3.0, 1e-12);
    EXPECT_EQ(m_zakazka->VariantaPoslednihoPrepoctu, 1);
    // A missing variant-2 dimension takes the variant-1 one.
    stena->XV2 = NoValue;
    m_zona->AktualizujRedukovanouPlochu(0);
    EXPECT_DOUBLE_EQ(stena->XV2, 5.0);
    EXPECT_DOUBLE_EQ(m_zona->PlochaHranice2, 10.0);
}

TEST_F(Plochy, InternalConstructionsAreLeftOutUnderTheNewRules)
{
    Stena(m_zona, m_stena, 5.0, 2.0, PROSTREDI_VNITRNI);
    Stena(m_zona, m_stena, 2.0, 2.0);
    m_zona->AktualizujRedukovanouPlochu(1);
    EXPECT_DOUBLE_EQ(m_zona->PlochaHranice1, 4.0);
    m_zona->AktualizujRedukovanouPlochu(0);
    EXPECT_DOUBLE_EQ(m_zona->PlochaHranice1, 14.0);
}

TEST_F(Plochy, ElementsWithoutTypeAreSkipped)
{
    Stena(m_zona, nullptr, 5.0, 2.0);
    CKonstrukceZonyENB* k = Stena(m_zona, m_stena, 2.0, 2.0);
    k->YV1 = NoValue;
    EXPECT_EQ(m_zona->AktualizujRedukovanouPlochu(0), 1);
    EXPECT_EQ(k->YV1, 0.0);
    EXPECT_EQ(m_zona->PlochaHranice1, 0.0);
    EXPECT_DOUBLE_EQ(m_zona->PlochaHranice2, 4.0);
}

TEST_F(Plochy, PieceFillsKeepTheirDimensions)
{
    CDefKonstrukce* dvere = Definice("DV", 2, 2.0);
    dvere->Kod = 10;
    Stena(m_zona, m_stena, 5.0, 2.0);
    CKonstrukceZonyENB* d = Vypln(m_zona, dvere, 2, PROSTREDI_VNEJSI, TYP_NEPRUSVITNA_VYPLN);
    d->XV1 = 0.9;
    d->YV1 = 2.0;
    m_zona->AktualizujRedukovanouPlochu(0);
    EXPECT_NEAR(d->DejRedukovanouPlochuV1(), 3.6, 1e-12);
    EXPECT_NEAR(m_zona->Konstrukce.Array.At(0)->DejRedukovanouPlochuV1(), 6.4, 1e-12);
    EXPECT_EQ(m_zona->Konstrukce.Array.At(0)->DejPocetVyplniV1(), 2);
}

TEST_F(Plochy, TemperatureFactorOfTheZone)
{
    const struct
    {
        double teplota, e1;
    } pripady[] = {{18, 1.0}, {20, 1.0}, {22, 1.0}, {12, 1.75}, {24, 0.8}, {40, 0.75}, {4, 0.75}, {15, 16.0 / 11.0}};
    for (const auto& p : pripady)
    {
        m_zona->TeplotaVnitrni = p.teplota;
        EXPECT_NEAR(m_zona->DejSoucinitelTypuZony(), p.e1, 1e-12) << p.teplota;
    }
    m_zona->TeplotaVnitrni = 20.0;
    EXPECT_NEAR(m_zona->DejUemPozadavek(1.0, 1.0, 2.0), 1.4, 1e-12);
    EXPECT_EQ(m_zona->DejUemPozadavek(1.0, 1.0, 0.0), 0.0);
}

TEST_F(Plochy, PersonsFromTheFloorArea)
{
    ProfilUzivani p = m_tabulka.Radky[5];
    p.Obsazenost = 30.0;
    const int radek = m_tabulka.PridejUzivatelskyProfil(p);
    ASSERT_EQ(radek, 47);
    m_zona->PlochaZirizuz = 100.0;
    EXPECT_EQ(m_zona->DejPocetOsob(), 0);   // no profile
    m_zona->IndexProfilu = radek;
    EXPECT_EQ(m_zona->DejPocetOsob(), 3);
    EXPECT_NEAR(m_zona->DejPocetOsobReal(), 100.0 / 30.0, 1e-12);
    EXPECT_NEAR(m_tabulka.Radky[radek].DejPocetJednotek(100.0), 100.0 / 30.0, 1e-12);
    m_zona->ZonaVyrazena = 1;
    EXPECT_EQ(m_zona->DejPocetOsob(), 0);
    m_zona->ZonaVyrazena = 0;
    m_zona->IndexProfilu = 1;   // a profile that counts no persons
    EXPECT_EQ(m_zona->DejPocetOsob(), 0);
    EXPECT_EQ(m_tabulka.Radky[1].DejPocetJednotek(100.0), 0.0);
}

TEST_F(Plochy, InfiltrationFlow)
{
    m_zona->ObjemInfiltrace = 300.0;
    m_zona->N50Infiltrace1 = 4.5;
    m_zona->RozdilPrutoku = 135.0;
    m_zona->SoucinitelF = 15.0;
    EXPECT_EQ(m_zona->DejPrutokInfiltrace(0), 0.0);   // no e
    m_zona->SoucinitelE = 0.07;
    // a = 1350, q = 0.01, d = 1 + 0.15 / 0.07
    EXPECT_NEAR(m_zona->DejPrutokInfiltrace(0), 94.5 / (1.0 + 0.15 / 0.07), 1e-9);
    EXPECT_NEAR(m_zona->DejPrutokInfiltrace(1), 0.0, 1e-12);   // no variant-2 volume
    m_zona->ObjemInfiltraceV2 = 100.0;
    m_zona->N50Infiltrace2 = 1.0;
    m_zona->RozdilPrutoku = 0.0;
    EXPECT_NEAR(m_zona->DejPrutokInfiltrace(1), 7.0, 1e-12);
}

TEST_F(Plochy, AuxiliaryZoneVentilatesByItsOwnAirChange)
{
    CZonaENB* e = Zona(2, TYP_ZONY_NZ);
    e->ObjemPomocneZony = 200.0;
    e->VymenaPomocneZony = 0.5;
    EXPECT_DOUBLE_EQ(e->DejPrutokPomocneZony(), 100.0);
    EXPECT_NEAR(e->DejHV(0), 33.0, 1e-12);
    e->ZonaVyrazena = 1;
    EXPECT_EQ(e->DejHV(0), 0.0);
    EXPECT_EQ(m_zona->DejPrutokPomocneZony(), 0.0);
}

TEST_F(Plochy, ReductionFactorsFromAnAdjacentUnheatedSpace)
{
    CZonaENB* e = Zona(2, TYP_ZONY_E);
    CDefKonstrukce* d = Definice("SE", 1, 0.5);
    CKonstrukceZonyENB* stena = Stena(m_zona, d, 5.0, 2.0, PROSTREDI_NEVYTAPENA);
    stena->SousedniZona = 2;
    e->HCelkemV1 = 5.0;
    // The neighbour's sum 1 is 0.5 · 10 after this zone's recomputation: b = 5 / (5 + 5).
    EXPECT_NEAR(m_zona->DejBPresE(e, 0.5), 0.25, 1e-12);
    m_zona->PrepocitejB(0);
    EXPECT_NEAR(stena->BV1, 0.5, 1e-12);
    EXPECT_NEAR(stena->Uekv, 0.25, 1e-12);
    EXPECT_NEAR(m_zona->HTKonstrukce, 2.5, 1e-12);

    // Towards an unheated zone the neighbour's whole H with the ground counts.
    e->TypZony = TYP_ZONY_NZ;
    e->HCelkemZemina = 15.0;
    m_zona->AktualizujRedukovanouPlochu(1);
    EXPECT_NEAR(m_zona->DejBPresNZ(e, 0.5), 0.5 * 15.0 / (15.0 + 5.0), 1e-12);
    // Without a neighbour H the factor is 0, never a division by zero.
    e->HCelkemZemina = 0.0;
    EXPECT_NEAR(m_zona->DejBPresNZ(e, 0.5), 0.0, 1e-12);
    e->SumaOdSousednich(4) = 0.0;
    CZonaENB prazdna(9);
    prazdna.TypZony = TYP_ZONY_NZ;
    EXPECT_EQ(m_zona->DejBPresNZ(&prazdna, 0.5), 0.0);
}

TEST_F(Plochy, EquivalentUOfTheDefinitionSetsB)
{
    CDefKonstrukce* d = Definice("SEQ", 1, 0.5, 0.4);
    d->UekvZadano[1] = 1;
    d->Uekv[1] = 0.1;
    CKonstrukceZonyENB* stena = Stena(m_zona, d, 5.0, 2.0);
    m_zona->PrepocitejB(1);
    EXPECT_NEAR(stena->BV2, 0.25, 1e-12);
    EXPECT_EQ(stena->BV1, 1.0);
    // Auxiliary zones keep their factors.
    CZonaENB* e = Zona(2, TYP_ZONY_E);
    CKonstrukceZonyENB* s2 = Stena(e, d, 1.0, 1.0);
    e->PrepocitejB(1);
    EXPECT_EQ(s2->BV2, 1.0);
}

TEST_F(Plochy, TurningWrapsTheOrientations)
{
    CDefKonstrukce* psi = Definice("PSI", 3, 0.1);
    std::vector<CKonstrukceZonyENB*> k;
    for (int o = 0; o <= 8; o++)
    {
        k.push_back(Stena(m_zona, m_stena, 1.0, 1.0));
        k.back()->SvetovaStrana = o;
    }
    Vazba(m_zona, psi, 1.0);
    CKonstrukceZonyENB* bez = Stena(m_zona, m_stena, 1.0, 1.0);
    bez->SvetovaStrana = -1;
    m_zona->OtocKonstrukce(1, 3);   // by two eighths
    const int ocekavano[] = {6, 7, 0, 1, 2, 3, 4, 5, 8};
    for (int o = 0; o <= 8; o++) EXPECT_EQ(k[o]->SvetovaStrana, ocekavano[o]) << o;
    EXPECT_EQ(bez->SvetovaStrana, -1);
    m_zona->OtocKonstrukce(3, 1);
    for (int o = 0; o <= 8; o++) EXPECT_EQ(k[o]->SvetovaStrana, o);
    // More than a full circle still ends inside the compass.
    m_zona->OtocKonstrukce(0, 17);
    EXPECT_EQ(k[0]->SvetovaStrana, 7);
    EXPECT_EQ(k[7]->SvetovaStrana, 6);
}

TEST_F(Plochy, RelinkingTypesDropsConstructionsWithoutOne)
{
    testkit::MessageBoxRecorder boxy;
    CKonstrukceZonyENB* a = Stena(m_zona, nullptr, 1.0, 1.0);
    a->NastavOznaceni("SO1");
    CKonstrukceZonyENB* b = Stena(m_zona, nullptr, 1.0, 1.0);
    b->NastavOznaceni("XX9");
    CKonstrukceZonyENB* c = Stena(m_zona, nullptr, 1.0, 1.0);
    c->NastavOznaceni("YY");
    CDefKonstrukce* psi = Definice("PSI", 3, 0.1);
    Vazba(m_zona, psi, 1.0);
    m_zona->ObnovTypyKonstrukci(m_zakazka->SeznamTypuKonstrukci);
    ASSERT_EQ(m_zona->Konstrukce.Array.Count, 2);
    EXPECT_EQ(m_zona->Konstrukce.Array.At(0), a);
    EXPECT_EQ(a->Definice, m_stena);
    EXPECT_EQ(m_zona->Konstrukce.Array.At(1)->DejDruh(), 2);
    ASSERT_EQ(boxy.Texts().size(), 1u);
    EXPECT_EQ(boxy.Texts()[0],
              "V zóně č.1 byly odstraněny některé konstrukce na hranici zóny z důvodu nekompatibility dat s předchozí verzí programu.");
    // Nothing to remove: no message.
    m_zona->ObnovTypyKonstrukci(m_zakazka->SeznamTypuKonstrukci);
    EXPECT_EQ(boxy.Texts().size(), 1u);
}

TEST_F(Plochy, ListRecomputesEveryZone)
{
    Stena(m_zona, m_stena, 5.0, 2.0);
    CZonaENB* b = Zona(2);
    Stena(b, m_stena, 1.0, 2.0);
    m_zakazka->SeznamZon.AktualizujRedukovanePlochy(0);
    EXPECT_DOUBLE_EQ(m_zona->PlochaHranice1, 10.0);
    EXPECT_DOUBLE_EQ(b->PlochaHranice1, 2.0);
    EXPECT_NEAR(m_zona->DejRedukovanouPlochuKonstrukci(), 10.0, 1e-12);
}

}  // namespace
