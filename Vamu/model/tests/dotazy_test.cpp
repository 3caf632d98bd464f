// Branch queries of the pages and the report: the velocity and gradient limits, the heat
// losses of the circulation circuit and the summary of local resistances.
#include <float.h>

#include <memory>

#include "CallStack.h"
#include "KUTrubky.h"
#include "OdporZ.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vetev.h"
#include "Vychozi.h"
#include "commdef.h"
#include "str.h"
#include "test_util.h"

namespace {

class DotazyVetve : public VamuTest
{
protected:
    void SetUp() override
    {
        VamuTest::SetUp();
        CallStackSkipBenchmark();
        m_zasobnik.reset(new CCallStack);
        dosavadni = Uloha;
        Uloha = &uloha;
    }
    void TearDown() override
    {
        Uloha = dosavadni;
        m_zasobnik.reset();
        VamuTest::TearDown();
    }
    CDNTrubky* Radek(int dn)
    {
        CDNTrubky* r = new CDNTrubky;
        r->DN = dn;
        r->D = dn + 5.0;
        r->s = 2.0;
        r->Typ = &trubka;
        trubka.Prumery.Array.Add(r);
        return r;
    }
    CUsek* Usek(TIdPtrArray<CUsek>& seznam, CDNTrubky* radek)
    {
        CUsek* u = new CUsek;
        u->Cislo = seznam.Count + 1;
        u->Vetev = &vetev;
        u->RadekTrubky = radek;
        seznam.Array.Add(u);
        return u;
    }
    static void Odpor(CUsek* u, int druh, int pocet, const char* nazev)
    {
        COdporZ* o = new COdporZ(druh);
        o->Pocet = pocet;
        StrCpyN(o->Nazev, nazev, sizeof o->Nazev);
        u->Odpory.Array.Add(o);
    }
    std::unique_ptr<CCallStack> m_zasobnik;
    CUloha uloha;
    CUloha* dosavadni = nullptr;
    CKUTrubky trubka;
    CVetev vetev;
};

TEST_F(DotazyVetve, RychlostPodleDNNeniOmezenaMeziBody)
{
    vetev.MetodaDN = 3;
    struct Pripad
    {
        int d1, d2;
        double w1, w2;
        int dn;
        double wmax;
    } pripady[] = {
        {15, 50, 0.5, 1.5, 50, 1.5},
        {15, 50, 0.5, 1.5, 85, 2.5},   // beyond the second point the line goes on
        {15, 50, 0.5, 1.5, 15, 0.5},
        {15, 50, 0.8, 0.8, 40, 0.8},   // equal velocities: that velocity, no division
        {25, 25, 0.7, 1.2, 40, 0.7},   // one DN twice: no line, the first point's velocity
    };
    for (const Pripad& p : pripady)
    {
        uloha.d1 = p.d1;
        uloha.d2 = p.d2;
        uloha.w1 = p.w1;
        uloha.w2 = p.w2;
        EXPECT_NEAR(p.wmax, vetev.Dej_wmax(p.dn), 1e-12) << p.d1 << " " << p.d2 << " " << p.dn;
    }
    EXPECT_EQ(DBL_MAX, vetev.Dej_wmax(0));
    vetev.MetodaDN = 1;
    vetev.wmax = 1.2;
    EXPECT_EQ(1.2, vetev.Dej_wmax(20));
    EXPECT_EQ(DBL_MAX, vetev.Dej_Rmax());
    vetev.MetodaDN = 2;
    vetev.Rmax = 300.0;
    EXPECT_EQ(DBL_MAX, vetev.Dej_wmax(20));
    EXPECT_EQ(300.0, vetev.Dej_Rmax());
}

TEST_F(DotazyVetve, SouhrnOdporuPocitaSekciJednou)
{
    CDNTrubky* dn20 = Radek(20);
    CDNTrubky* dn15 = Radek(15);
    // Two sections of one size, one elbow each: one line with 2.
    Odpor(Usek(vetev.UsekySV, dn20), 3, 1, "Koleno 90");
    Odpor(Usek(vetev.UsekyTV, dn20), 3, 1, "Koleno 90");
    // One section with two items of the kind (2 and 3 pieces) adds its 5 once.
    CUsek* u = Usek(vetev.UsekyCV, dn15);
    Odpor(u, 3, 2, "Koleno A");
    Odpor(u, 5, 4, "Jiny druh");
    Odpor(u, 3, 3, "Koleno B");
    // A section without a pipe size adds nothing.
    Odpor(Usek(vetev.UsekySV, nullptr), 3, 7, "Koleno 90");
    std::vector<CPrvekSouhrnu> souhrn;
    vetev.SectiPrvky(3, souhrn);
    ASSERT_EQ(2u, souhrn.size());
    EXPECT_EQ(dn15, souhrn[0].Radek);  // by DN
    EXPECT_EQ(5, souhrn[0].Pocet);
    EXPECT_STREQ("Koleno A", souhrn[0].Nazev);
    EXPECT_EQ(dn20, souhrn[1].Radek);
    EXPECT_EQ(2, souhrn[1].Pocet);
    EXPECT_EQ(3, souhrn[1].Kod);
    // Another kind goes after it in the same summary.
    vetev.SectiPrvky(5, souhrn);
    ASSERT_EQ(3u, souhrn.size());
    EXPECT_EQ(5, souhrn[2].Kod);
    EXPECT_EQ(4, souhrn[2].Pocet);
}

TEST_F(DotazyVetve, ZtratyOkruhuJenSeskutecnymPrutokem)
{
    CUsek* a = Usek(vetev.UsekyOkruhu, nullptr);
    a->Qu = 0.2;
    a->Ztraty = 10.4;
    a->ZtratyBezIzolace = 30.0;
    CUsek* b = Usek(vetev.UsekyCV, nullptr);
    b->Qu = 0.05;
    b->Ztraty = 5.2;
    b->ZtratyBezIzolace = 12.0;
    CUsek* bez = Usek(vetev.UsekyCV, nullptr);
    bez->Qu = NoValue;
    bez->Ztraty = 100.0;
    CUsek* nula = Usek(vetev.UsekyOkruhu, nullptr);
    nula->Qu = 0.0;
    nula->Ztraty = 100.0;
    EXPECT_EQ(16, vetev.Dej_TZu());      // 15.6
    EXPECT_EQ(42, vetev.Dej_TZu(1));
    EXPECT_EQ(10, vetev.Dej_TZu(2));
    EXPECT_EQ(5, vetev.Dej_TZu(3));
}

}  // namespace

namespace {

TEST_F(DotazyVetve, SouhrnTvarovekSecteShodneTkusy)
{
    // A 32 run with branches 20 and 25, in SV and again in TV: one T-piece counted twice.
    CDNTrubky* r32 = Radek(32);
    CDNTrubky* r20 = Radek(20);
    CDNTrubky* r25 = Radek(25);
    auto sit = [&](TIdPtrArray<CUsek>& seznam, int druh) {
        CUsek* s = Usek(seznam, r32);
        CUsek* f0 = Usek(seznam, r20);
        CUsek* f1 = Usek(seznam, r25);
        for (CUsek* u : {s, f0, f1})
        {
            u->Priznaky |= druh;
            u->DN = u->RadekTrubky->DN;
        }
        f0->CisloPredchoziho = f1->CisloPredchoziho = s->Cislo;
        f0->PoziceOdbocky = 1;
        f0->Priznaky |= CUsek::TKus;
        return f0;
    };
    sit(vetev.UsekySV, 0);
    sit(vetev.UsekyTV, CUsek::TV);
    vetev.Propoj(6);
    std::vector<CTvarovkaSouhrnu> souhrn;
    vetev.SectiTvarovky(souhrn);
    ASSERT_EQ(1u, souhrn.size());
    EXPECT_EQ(2, souhrn[0].Pocet);
    ASSERT_NE(nullptr, souhrn[0].Konce[0]);
    EXPECT_EQ(32, souhrn[0].Konce[0]->DN);
    EXPECT_EQ(nullptr, souhrn[0].Konce[3]);
    // A section of the junction without pipe size ends the pass over its list.
    vetev.UsekyTV.Array.At(0)->RadekTrubky = nullptr;
    souhrn.clear();
    vetev.SectiTvarovky(souhrn);
    ASSERT_EQ(1u, souhrn.size());
    EXPECT_EQ(1, souhrn[0].Pocet);
}

}  // namespace
