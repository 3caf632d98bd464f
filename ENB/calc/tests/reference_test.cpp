// The reference zone: merged reference lists, the glazing limit, the reference sums and the
// limits of U_em.
#include <math.h>
#include <string.h>

#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;

class Reference : public EnbTest
{
protected:
    void SetUp() override
    {
        EnbTest::SetUp();
        m_zakazka->VariantaVypoctu = 7;
        m_stena = Definice("SO1", 1, 0.25, 0.25, 0.3);
        m_okno = Definice("OK1", 2, 1.2, 1.2, 1.5);
        m_okno->Kod = 10;   // pieces kept on the element
        m_podlaha = Definice("PDL", 1, 0.3, 0.3, 0.45);
        m_podlaha->UNekvZadano = 1;
        m_podlaha->UNekv = 0.3;
        m_podlaha->UekvZadano[0] = m_podlaha->UekvZadano[1] = 1;
        m_podlaha->Uekv[0] = m_podlaha->Uekv[1] = 0.27;
        m_zona = Zona(1);
        m_zona->ObjemZony = 300.0;
    }
    CKonstrukceZonyENB* Okno(CDefKonstrukce* d, double x, double y)
    {
        CKonstrukceZonyENB* k = Vypln(m_zona, d, 1);
        k->XV1 = k->XV2 = x;
        k->YV1 = k->YV2 = y;
        return k;
    }
    // 100 m² of wall with 60 m² of windows, and 50 m² of floor on the ground.
    void Skupina4060()
    {
        Stena(m_zona, m_stena, 10.0, 10.0);
        Okno(m_okno, 6.0, 10.0);
        Stena(m_zona, m_podlaha, 10.0, 5.0, PROSTREDI_ZEMINA, TYP_PODLAHA);
    }
    static CKonstrukceZonyENB* Prvek(CSeznamSloucenychKonstrukciRZ& s, int i)
    {
        return dynamic_cast<CKonstrukceZonyENB*>(s.At(i));
    }
    CDefKonstrukce* m_stena = nullptr;
    CDefKonstrukce* m_okno = nullptr;
    CDefKonstrukce* m_podlaha = nullptr;
    CZonaENB* m_zona = nullptr;
};

TEST_F(Reference, ExcessGlazingBecomesAnElementOfItsOwn)
{
    Skupina4060();
    EXPECT_EQ(m_zona->VytvorReferencniZonuDolvit(0), 1);
    ASSERT_EQ(m_zona->ReferencniZony.Array.Count, 2);
    CReferencniZona* r = m_zona->ReferencniZony.Array.At(0);
    EXPECT_EQ(r->RozsahRZ, 0);
    EXPECT_EQ(m_zona->ReferencniZony.Array.At(1)->RozsahRZ, 1);
    EXPECT_EQ(r->KonstrukceZony.Count, 3);
    CSeznamSloucenychKonstrukciRZ& s = r->KonstrukceRefV1;
    ASSERT_EQ(s.Count, 4);
    EXPECT_STREQ(Prvek(s, 0)->DejOznaceni(), "10stena");
    EXPECT_DOUBLE_EQ(Prvek(s, 0)->DejRedukovanouPlochuV1(), 40.0);
    EXPECT_STREQ(Prvek(s, 1)->DejOznaceni(), "50vypln");
    EXPECT_DOUBLE_EQ(Prvek(s, 1)->DejRedukovanouPlochuV1(), 50.0);
    // The split was noted at the floor, the final element: it goes to the end.
    EXPECT_EQ(Prvek(s, 2)->DejProstredi(), PROSTREDI_ZEMINA);
    EXPECT_STREQ(Prvek(s, 3)->DejOznaceni(), "50vypln50");
    EXPECT_DOUBLE_EQ(Prvek(s, 3)->DejRedukovanouPlochuV1(), 10.0);
    EXPECT_DOUBLE_EQ(Prvek(s, 3)->UNRef, 0.3);
    EXPECT_DOUBLE_EQ(Prvek(s, 3)->BRef1, 1.0);
    // The floor's reference factor is U_ekv / U_N,20 = 0.27 / 0.45.
    EXPECT_NEAR(Prvek(s, 2)->PomerRef1, 0.6, 1e-12);
    EXPECT_NEAR(Prvek(s, 2)->BRef1, 0.6, 1e-12);
    // 40 · 0.3 + 50 · 1.5 + 10 · 0.3 + 50 · 0.6 · 0.45
    EXPECT_NEAR(r->HNT[0], 103.5, 1e-9);
    EXPECT_NEAR(r->PlochaRef[0], 150.0, 1e-9);
    EXPECT_NEAR(r->AV[0], 0.5, 1e-12);
    EXPECT_NEAR(r->UemN20[0], 0.71, 1e-12);
    EXPECT_NEAR(r->HNT[1], 103.5, 1e-9);
    EXPECT_EQ(r->ChybiUN, 0);
    EXPECT_EQ(r->ChybiZemina, 0);
    EXPECT_DOUBLE_EQ(r->E1, 1.0);
    // Residential: the limit 0.5 · e1.
    EXPECT_DOUBLE_EQ(r->MaxUemN20[0], 0.5);
    EXPECT_NEAR(r->UemRefZ[0], 0.5, 1e-12);
    // The evaluated zone: 100 m² of wall, 50 of floor; 40 · 0.25 + 60 · 1.2 + 50 · 0.3.
    EXPECT_NEAR(r->PlochaZony[0], 150.0, 1e-12);
    EXPECT_NEAR(r->HZony[0], 97.0, 1e-9);
    EXPECT_NEAR(r->DejUem(0), 97.0 / 150.0, 1e-12);
    EXPECT_NEAR(m_zona->PlochaKonstrukciRef1, 40.0 + 60.0 + 50.0, 1e-9);
    // Reference heat transfer by calculation variant.
    EXPECT_NEAR(r->DejHTReferencni(0, 0), 90.0, 1e-9);
    EXPECT_NEAR(r->DejHgReferencni(0, 0), 13.5, 1e-9);
    EXPECT_NEAR(r->DejHTReferencni(0, 1), 0.8 * (103.5 + 3.0), 1e-9);
    EXPECT_NEAR(r->DejHTReferencni(0, 2), 150.0 * 0.5, 1e-9);
    EXPECT_EQ(r->DejHgReferencni(0, 2), 0.0);
}

TEST_F(Reference, NonResidentialLimitFollowsTheShapeFactor)
{
    Skupina4060();
    m_zona->HodnotitJako = 1;
    m_zona->VytvorReferencniZonuDolvit(0);
    CReferencniZona* r = m_zona->ReferencniZony.Array.At(0);
    // 0.8 · (103.5 / 150 + 0.02) = 0.568, below the limit 0.3 + 0.15 / 0.5 of A/V = 0.5.
    EXPECT_NEAR(r->UemRefZ[0], 0.568, 1e-12);
    EXPECT_NEAR(r->MaxUemN20[0], 0.568, 1e-12);
    // A small volume, A/V 1.5, limits it to 0.45.
    m_zona->ObjemZony = 100.0;
    m_zona->VytvorReferencniZonuDolvit(0);
    EXPECT_NEAR(m_zona->ReferencniZony.Array.At(0)->UemRefZ[0], 0.45, 1e-12);
}

TEST_F(Reference, LargestWindowGoesLastAndGivesUpTheExcess)
{
    CDefKonstrukce* okno2 = Definice("OK2", 2, 1.4, 1.4, 1.7);
    okno2->Kod = 10;
    Stena(m_zona, m_stena, 10.0, 10.0);
    Okno(m_okno, 4.0, 10.0);   // 40 m², U_N,20 1.5: sorts first
    Okno(okno2, 2.0, 10.0);    // 20 m², U_N,20 1.7
    Stena(m_zona, m_podlaha, 10.0, 5.0, PROSTREDI_ZEMINA, TYP_PODLAHA);
    m_zona->VytvorReferencniZonuDolvit(0);
    CSeznamSloucenychKonstrukciRZ& s = m_zona->ReferencniZony.Array.At(0)->KonstrukceRefV1;
    ASSERT_EQ(s.Count, 5);
    EXPECT_EQ(Prvek(s, 1)->DejKonstrukciBudovy(), okno2);
    EXPECT_DOUBLE_EQ(Prvek(s, 1)->DejRedukovanouPlochuV1(), 20.0);
    EXPECT_EQ(Prvek(s, 2)->DejKonstrukciBudovy(), m_okno);
    EXPECT_DOUBLE_EQ(Prvek(s, 2)->DejRedukovanouPlochuV1(), 30.0);
    EXPECT_EQ(Prvek(s, 3)->DejProstredi(), PROSTREDI_ZEMINA);
    EXPECT_STREQ(Prvek(s, 4)->DejOznaceni(), "50vypln50");
    EXPECT_DOUBLE_EQ(Prvek(s, 4)->DejRedukovanouPlochuV1(), 10.0);
}

TEST_F(Reference, WindowsAfterARoofAreNoWallGlazing)
{
    CDefKonstrukce* strecha = Definice("STR", 1, 0.2, 0.2, 0.24);
    Stena(m_zona, m_stena, 10.0, 10.0);
    Okno(m_okno, 3.0, 10.0);
    Stena(m_zona, strecha, 10.0, 10.0, PROSTREDI_VNEJSI, TYP_STRECHA);
    Okno(m_okno, 8.0, 10.0);   // skylight, 80 m²
    m_zona->VytvorReferencniZonuDolvit(0);
    CSeznamSloucenychKonstrukciRZ& s = m_zona->ReferencniZony.Array.At(0)->KonstrukceRefV1;
    ASSERT_EQ(s.Count, 4);
    for (int i = 0; i < s.Count; i++) EXPECT_STRNE(Prvek(s, i)->DejOznaceni(), "50vypln50");
    // Wall, window of the wall, roof, and the skylight last with its type back.
    EXPECT_STREQ(Prvek(s, 1)->DejOznaceni(), "50vypln");
    EXPECT_DOUBLE_EQ(Prvek(s, 1)->DejRedukovanouPlochuV1(), 30.0);
    EXPECT_EQ(Prvek(s, 3)->DejTyp(), TYP_PRUSVITNA_VYPLN);
    EXPECT_STREQ(Prvek(s, 3)->DejOznaceni(), "OK1");
    EXPECT_DOUBLE_EQ(Prvek(s, 3)->DejRedukovanouPlochuV1(), 80.0);
}

TEST_F(Reference, ElementWithoutTypeRecordCountsAreaButNoHeat)
{
    CKonstrukceZonyENB* k = Stena(m_zona, nullptr, 2.0, 2.0);
    k->RedukovanaPlochaV1 = k->RedukovanaPlochaV2 = 4.0;
    Stena(m_zona, m_stena, 2.0, 5.0);
    m_zona->VytvorReferencniZonuDolvit(0);
    CReferencniZona* r = m_zona->ReferencniZony.Array.At(0);
    EXPECT_NEAR(r->PlochaRef[0], 14.0, 1e-12);
    EXPECT_NEAR(r->HNT[0], 10.0 * 0.3, 1e-12);
}

TEST_F(Reference, WallsWithFactorOneMerge)
{
    Stena(m_zona, m_stena, 2.0, 5.0);
    Stena(m_zona, m_stena, 3.0, 5.0);
    m_zona->VytvorReferencniZonuDolvit(0);
    CSeznamSloucenychKonstrukciRZ& s = m_zona->ReferencniZony.Array.At(0)->KonstrukceRefV1;
    ASSERT_EQ(s.Count, 1);
    EXPECT_DOUBLE_EQ(s.At(0)->DejRedukovanouPlochuV1(), 25.0);
    EXPECT_EQ(m_zona->ReferencniZony.Array.At(0)->KonstrukceRefV2.Count, 1);
}

TEST_F(Reference, MergedListOrderAndMerging)
{
    CSeznamSloucenychKonstrukciRZ s;
    CDefKonstrukce* d = Definice("X", 1, 0.3, 0.3, 0.3);
    auto prvek = [&](int prostredi, int typ, double b, double plocha, double un20 = 0.3) {
        CDefKonstrukce* def = d;
        if (un20 != 0.3) def = Definice("Y", 1, 0.3, 0.3, un20);
        CKonstrukceZonyENB* k = new CKonstrukceZonyENB;
        k->NastavKonstrukciBudovy(def);
        k->Prostredi = prostredi;
        k->Typ = typ;
        k->BV1 = k->BV2 = b;
        k->RedukovanaPlochaV1 = k->RedukovanaPlochaV2 = plocha;
        return k;
    };
    s.ZaradV1(prvek(1, TYP_STENA, 0.5, 10.0));
    s.ZaradV1(prvek(1, TYP_STENA, 0.5, 20.0));   // b not 1: kept apart, after the first
    s.ZaradV1(prvek(1, TYP_STENA, 1.0, 5.0));
    s.ZaradV1(prvek(1, TYP_STENA, 1.0, 7.0));    // merged into the previous one
    s.ZaradV1(prvek(1, TYP_VYPLN_ZA_STRECHOU, 1.0, 1.0));
    s.ZaradV1(prvek(1, TYP_NEZADANO, 1.0, 1.0));
    s.ZaradV1(prvek(1, TYP_STRECHA, 1.0, 1.0));
    s.ZaradV1(prvek(1, TYP_PRUSVITNA_VYPLN, 1.0, 1.0));
    s.ZaradV1(prvek(1, TYP_NEPRUSVITNA_VYPLN, 1.0, 1.0));
    s.ZaradV1(prvek(1, TYP_PODLAHA, 1.0, 1.0));
    s.ZaradV1(prvek(1, TYP_STENA, 1.0, 3.0, 0.2));   // smaller U_N,20 first
    s.ZaradV1(prvek(0, TYP_STRECHA, 1.0, 2.0));      // smaller environment: to the front
    const struct
    {
        int prostredi, typ;
        double b, plocha;
    } ocekavano[] = {{0, TYP_STRECHA, 1.0, 2.0},          {1, TYP_STENA, 1.0, 3.0},
                     {1, TYP_STENA, 0.5, 10.0},           {1, TYP_STENA, 0.5, 20.0},
                     {1, TYP_STENA, 1.0, 12.0},           {1, TYP_NEPRUSVITNA_VYPLN, 1.0, 1.0},
                     {1, TYP_PRUSVITNA_VYPLN, 1.0, 1.0},  {1, TYP_PODLAHA, 1.0, 1.0},
                     {1, TYP_STRECHA, 1.0, 1.0},          {1, TYP_NEZADANO, 1.0, 1.0},
                     {1, TYP_VYPLN_ZA_STRECHOU, 1.0, 1.0}};
    ASSERT_EQ(s.Count, (int)(sizeof(ocekavano) / sizeof(ocekavano[0])));
    for (int i = 0; i < s.Count; i++)
    {
        EXPECT_EQ(s.At(i)->DejProstredi(), ocekavano[i].prostredi) << i;
        EXPECT_EQ(s.At(i)->DejTyp(), ocekavano[i].typ) << i;
        EXPECT_EQ(s.At(i)->DejBV1(), ocekavano[i].b) << i;
        EXPECT_DOUBLE_EQ(s.At(i)->DejRedukovanouPlochuV1(), ocekavano[i].plocha) << i;
    }
    EXPECT_EQ(dynamic_cast<CKonstrukceZonyENB*>(s.At(4))->BRef1, 1.0);
}

TEST_F(Reference, BaseValueOfTheReferenceUem)
{
    CReferencniZona r(0);
    r.Zona = m_zona;
    r.PlochaRef[0] = 100.0;
    r.HNT[0] = 80.0;   // H / A = 0.8
    m_zona->HodnotitJako = 0;
    EXPECT_NEAR(r.DejUemZaklad(0, 0.8), 0.5, 1e-12);   // 0.656 capped
    m_zona->HodnotitJako = 1;
    r.HNT[0] = 150.0;   // 1.5 + 0.02
    const struct
    {
        double av, ocekavano;
    } pripady[] = {{0.1, 1.05}, {1.5, 0.45}, {0.0, 1.52}, {0.5, 0.6}};
    for (const auto& p : pripady)
    {
        r.AV[0] = p.av;
        EXPECT_NEAR(r.DejUemZaklad(0, 1.0), p.ocekavano, 1e-12) << p.av;
    }
    m_zona->HodnotitJako = 3;
    EXPECT_NEAR(r.DejUemZaklad(0, 1.0), 1.52, 1e-12);
    // No area: only the surcharge term.
    EXPECT_NEAR(r.DejUemZaklad(1, 1.0), 0.02, 1e-12);
    EXPECT_EQ(r.DejUem(1), 0.0);
    // Nearly-zero and new-building references.
    r.E1 = 2.0;
    EXPECT_NEAR(r.DejUemNula(0), 0.7 * 1.52 * 2.0, 1e-12);
    EXPECT_NEAR(r.DejUemRefNB(0), 1.52 * 2.0, 1e-12);
    EXPECT_NEAR(r.DejUemNBRef(0), 0.8 * 1.52 * 2.0, 1e-12);
    m_zona->PrepinacReference = 1;
    EXPECT_NEAR(r.DejUemNBRef(0), 1.52 * 2.0, 1e-12);
}

TEST_F(Reference, TemperatureFactorOfTheReferenceZone)
{
    Stena(m_zona, m_stena, 2.0, 5.0);
    const struct
    {
        int variantaVypoctu;
        double teplota, e1;
    } pripady[] = {{7, 20.0, 1.0}, {7, 15.0, 16.0 / 11.0}, {7, 4.0, 0.0},         {3, 17.9, 16.0 / 13.0},
                   {7, 17.9, 16.0 / 13.9}, {3, 22.5, 1.0}, {7, 22.5, 16.0 / 18.5}};
    for (const auto& p : pripady)
    {
        m_zakazka->VariantaVypoctu = p.variantaVypoctu;
        m_zona->TeplotaVnitrni = p.teplota;
        m_zona->VytvorReferencniZonuDolvit(0);
        EXPECT_NEAR(m_zona->ReferencniZony.Array.At(0)->E1, p.e1, 1e-12) << p.variantaVypoctu << " " << p.teplota;
    }
    // Nearly zero: no upper bound.
    m_zakazka->VypocetNZEB = 1;
    m_zona->VytvorReferencniZonuDolvit(0);
    EXPECT_EQ(m_zona->ReferencniZony.Array.At(0)->E1, 1.0);
    // The residential limit follows e1.
    m_zakazka->VypocetNZEB = 0;
    m_zona->TeplotaVnitrni = 15.0;
    m_zona->VytvorReferencniZonuDolvit(0);
    CReferencniZona* r = m_zona->ReferencniZony.Array.At(0);
    EXPECT_NEAR(r->UemRefZ[0], (0.8 * r->UemN20[0] < 0.5 ? 0.8 * r->UemN20[0] : 0.5) * 16.0 / 11.0, 1e-12);
    EXPECT_NEAR(r->UemN20[0], 0.32, 1e-12);
    // Other categories: U_em,N,20 · e1.
    m_zona->HodnotitJako = 3;
    m_zona->VytvorReferencniZonuDolvit(0);
    r = m_zona->ReferencniZony.Array.At(0);
    EXPECT_NEAR(r->UemRefZ[0], 0.32 * 16.0 / 11.0, 1e-12);
    EXPECT_NEAR(r->MaxUemN20[0], 0.32 * 16.0 / 11.0, 1e-12);
}

TEST_F(Reference, VariantTwoCallLeavesTheSecondVariantActive)
{
    Skupina4060();
    m_zakazka->AktivniVarianta = 1;
    m_zona->VytvorReferencniZonuDolvit(1);
    EXPECT_EQ(m_zakazka->AktivniVarianta, 1);
    m_zakazka->AktivniVarianta = 0;
    m_zona->VytvorReferencniZonuDolvit(1);
    EXPECT_EQ(m_zakazka->AktivniVarianta, 1);
    m_zakazka->AktivniVarianta = 0;
    m_zona->VytvorReferencniZonuDolvit(0);
    EXPECT_EQ(m_zakazka->AktivniVarianta, 0);
    // The rebuild replaces the reference zones; the zone's own elements stay.
    EXPECT_EQ(m_zona->ReferencniZony.Array.Count, 2);
    EXPECT_EQ(m_zona->Konstrukce.Array.Count, 3);
}

TEST_F(Reference, MissingNormValuesAndGroundDataAreFlagged)
{
    m_stena->UN20 = 0.38;
    m_podlaha->UNekvZadano = 0;
    Skupina4060();
    m_zona->VytvorReferencniZonuDolvit(0);
    CReferencniZona* r = m_zona->ReferencniZony.Array.At(0);
    EXPECT_EQ(r->ChybiUN, 1);
    EXPECT_EQ(r->ChybiZemina, 1);
}

TEST_F(Reference, UseCountsReturnWhenTheReferenceZonesGo)
{
    Skupina4060();
    const int pred = m_stena->PocetPouziti;
    m_zona->VytvorReferencniZonuDolvit(0);
    m_zona->ReferencniZony.Array.DeleteAll();
    EXPECT_EQ(m_stena->PocetPouziti, pred);
}

}  // namespace

namespace {

using enbtest::EnbTest;

class PlochyKategorii : public EnbTest
{
};

TEST_F(PlochyKategorii, AreasByTypeAndCategory)
{
    CDefKonstrukce* stena = Definice("SO1", 1, 0.3);
    stena->KodTypu = 51011;                      // category 0
    CDefKonstrukce* stenaB = Definice("SO2", 1, 0.3);
    stenaB->KodTypu = 51012;
    stenaB->DruhB = 1;
    CDefKonstrukce* strecha = Definice("STR", 1, 0.2);
    strecha->KodTypu = 51420;                    // category 1
    CDefKonstrukce* jina = Definice("JIN", 1, 0.2);
    jina->KodTypu = 12345;                       // category 4
    CDefKonstrukce* nepocitat = Definice("NEP", 1, 0.2);
    nepocitat->KodTypu = 51011;
    nepocitat->ZapocitatPlochu = 0;
    CZonaENB* z = Zona(1);
    Stena(z, stena, 3.0, 4.14);      // 12.42
    Stena(z, stena, 1.0, 1.0);       //  1.00: the type's line sums to 13.42, cut to 13.4
    Stena(z, stenaB, 2.0, 2.5);      //  5.00 of kind B
    Stena(z, strecha, 10.0, 1.27);   // 12.7
    Stena(z, jina, 1.0, 2.0);
    Stena(z, nepocitat, 5.0, 5.0);
    Stena(z, stena, 5.0, 5.0, PROSTREDI_VNITRNI);   // internal: not on the envelope
    CZonaENB* e = Zona(2, TYP_ZONY_E);
    Stena(e, stena, 5.0, 5.0);                      // auxiliary zone: not counted
    for (int i = 0; i < m_zakazka->SeznamZon.Count; i++) m_zakazka->SeznamZon.At(i)->AktualizujRedukovanouPlochu(0);

    CSeznamKPloch seznam;
    m_zakazka->SectiPlochyKonstrukci(seznam);
    EXPECT_EQ(seznam.Count, 4);
    EXPECT_NEAR(m_zakazka->PlochyKategorii[0], 13.4, 1e-12);
    EXPECT_NEAR(m_zakazka->PlochyKategorii[5], 5.0, 1e-12);
    EXPECT_NEAR(m_zakazka->PlochyKategorii[1], 12.7, 1e-12);
    EXPECT_NEAR(m_zakazka->PlochyKategorii[4], 2.0, 1e-12);
    EXPECT_EQ(m_zakazka->PlochyKategorii[2], 0.0);
    EXPECT_EQ(m_zakazka->PlochyKategorii[3], 0.0);
    // The zones keep their elements.
    EXPECT_EQ(z->Konstrukce.Array.Count, 7);

    unsigned char zaznam[800] = {0};
    m_zakazka->ExportujPlochy(zaznam);
    double a0, b0, a1;
    memcpy(&a0, zaznam + 712, 8);
    memcpy(&b0, zaznam + 720, 8);
    memcpy(&a1, zaznam + 728, 8);
    EXPECT_NEAR(a0, 13.4, 1e-12);
    EXPECT_NEAR(b0, 5.0, 1e-12);
    EXPECT_NEAR(a1, 12.7, 1e-12);
}

TEST_F(PlochyKategorii, ReferenceHeatTransferUnderItsOtherNames)
{
    CReferencniZona r(0);
    r.HNT[0] = 60.0;
    r.PlochaRef[0] = 100.0;
    r.E1 = 1.0;
    EXPECT_NEAR(r.DejHTRefPozadovane(0), 0.8 * 62.0, 1e-12);
    EXPECT_NEAR(r.DejHTRefNB(0), 0.8 * 0.62 * 100.0, 1e-12);
    EXPECT_NEAR(r.DejHTRef(0, 2), r.DejHTRefNB(0), 1e-12);
    EXPECT_EQ(r.DejHTRefZemina(0, 2), 0.0);
}

}  // namespace
