// The branch foot's calculations and the branch's pressure requirements: element losses, the
// pump held against its defaults, the evaluation, the available pressure from the pump and
// the critical section of a network.
#include <limits.h>

#include <memory>

#include "CallStack.h"
#include "KUCerpadla.h"
#include "KUVentil.h"
#include "KUVytoku.h"
#include "PataVetve.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vetev.h"
#include "Vychozi.h"
#include "commdef.h"
#include "ptools.h"
#include "test_util.h"

namespace {

class PataTest : public VamuTest
{
protected:
    void SetUp() override
    {
        VamuTest::SetUp();
        CallStackSkipBenchmark();
        m_zasobnik.reset(new CCallStack);
        dosavadni = Uloha;
        Uloha = &uloha;
        vetev.tw1TV = 55.0;
        vetev.MCV = 500.0;
        vetev.Pata.Vetev = &vetev;
        ro = uloha.Kapalina.DejHustotu(55.0);
    }
    void TearDown() override
    {
        Uloha = dosavadni;
        m_zasobnik.reset();
        VamuTest::TearDown();
    }
    CPrvekPatyVetve* Prvek(int kod)
    {
        CPrvekPatyVetve* p = new CPrvekPatyVetve;
        p->Kod = kod;
        p->Pata = &vetev.Pata;
        vetev.Pata.Prvky.Array.Add(p);
        return p;
    }
    std::unique_ptr<CCallStack> m_zasobnik;
    CUloha uloha;
    CUloha* dosavadni = nullptr;
    CVetev vetev;
    double ro = 0.0;
};

TEST_F(PataTest, ZtratyPrvkuPodleDruhu)
{
    ASSERT_GT(ro, 980.0);
    ASSERT_LT(ro, 990.0);
    // kv 2.5 at 500 kg/h: 500² / ρ × 100 / 6.25 = 4 000 000 / ρ.
    CPrvekPatyVetve* kv = Prvek(149);
    kv->kv = 2.5;
    EXPECT_EQ(RoundToInt(4000000.0 / ro), kv->Dej_dp());
    // A source defined by 10 kPa at 1000 kg/h: a quarter of it at 500 kg/h.
    CPrvekPatyVetve* zdroj = Prvek(171);
    zdroj->dpDef = 10000;
    zdroj->MDef = 1000;
    EXPECT_EQ(2500, zdroj->Dej_dp());
    // A regulator adds its working pressure in kPa to the kvs loss.
    CKUVentilu typ;
    typ.Kod = 120;
    CDNVentilu* velikost = new CDNVentilu;
    velikost->DN = 20;
    velikost->kvs = 2.5;
    velikost->Fc = 5;
    ASSERT_GE(typ.ZaradDN(velikost), 0);
    CPrvekPatyVetve* rdt = Prvek(111);
    rdt->Polozka = velikost;
    EXPECT_EQ(RoundToInt(4000000.0 / ro + 5000.0), rdt->Dej_dp());
    // Without a product, a kv or a definition nothing is lost.
    EXPECT_EQ(0, Prvek(141)->Dej_dp());
    EXPECT_EQ(0, Prvek(172)->Dej_dp());
    const int soucet = RoundToInt(4000000.0 / ro) + 2500 + RoundToInt(4000000.0 / ro + 5000.0);
    EXPECT_EQ(soucet, vetev.Pata.Dej_dp());
    EXPECT_EQ(soucet, vetev.Pata.Dej_dpSkutecne());
    vetev.ZadDT1CV = 3000;
    vetev.Pata.UrciPozadavek();
    EXPECT_EQ(soucet + 3000, vetev.Pata.dpmin2);
    // No circulation flow worked out: no losses.
    vetev.MCV = NoValue;
    EXPECT_EQ(0, vetev.Pata.Dej_dp());
}

TEST_F(PataTest, CerpadloBezPozadavkuProti15kPaA1m3h)
{
    CKUCerpadla cerpadlo;
    cerpadlo.Priznaky = 1;  // entered by hand with its own working point
    vetev.Pata.Cerpadlo = &cerpadlo;
    vetev.Pata.PracovniBod = new CBodOKPV;
    vetev.MCV = 0.0;  // no flow: 1.5 m³/h
    vetev.Pata.dpmin2 = 0;  // no requirement: 15 kPa
    struct Pripad
    {
        double H, V;
        int vyhovuje;
    } pripady[] = {{15.0, 1.5, 1}, {14.9, 1.5, 0}, {15.0, 1.48, 0}, {20.0, 3.0, 1}};
    for (const Pripad& p : pripady)
    {
        cerpadlo.Vyska = p.H;
        cerpadlo.Prutok = p.V;
        vetev.Pata.CerpadloVyhovuje = -1;
        vetev.Pata.KontrolaCerpadla();
        EXPECT_EQ(p.vyhovuje, vetev.Pata.CerpadloVyhovuje) << p.H << " " << p.V;
        EXPECT_EQ(p.H, vetev.Pata.PracovniBod->Vyska);
    }
    // A requirement of 18 kPa makes 15 kPa too little.
    vetev.Pata.dpmin2 = 18000;
    cerpadlo.Vyska = 17.0;
    cerpadlo.Prutok = 1.5;
    vetev.Pata.KontrolaCerpadla();
    EXPECT_EQ(0, vetev.Pata.CerpadloVyhovuje);
    // The pump's head is the available pressure at a foot without a parent: 25.5 kPa.
    vetev.Pata.PracovniBod->Vyska = 25.5;
    vetev.UrciSkDT2CV();
    EXPECT_EQ(25500, vetev.SkDT2CV);
}

TEST_F(PataTest, VyhodnoceniPodlePrebytkuTlaku)
{
    vetev.Pata.dpmin2 = 10000;
    vetev.SkDT2CV = 15000;
    vetev.UrciDTVV();
    EXPECT_EQ(5000, vetev.DTVV);
    EXPECT_EQ(5000, vetev.Dej_OdchylkaVV());
    vetev.Pata.Vyhodnot();
    EXPECT_EQ(4, vetev.Pata.Vyhodnoceni);  // pressure left and no balancing valve
    CPrvekPatyVetve* vv = Prvek(131);
    vetev.Pata.Vyhodnot();
    EXPECT_EQ(6, vetev.Pata.Vyhodnoceni);  // a balancing valve without a product
    vetev.DTVV = 0;
    vetev.Pata.Vyhodnot();
    EXPECT_EQ(0, vetev.Pata.Vyhodnoceni);
    vetev.DTVV = INT_MIN;
    EXPECT_EQ(INT_MIN, vetev.Dej_OdchylkaVV());
    (void)vv;
    // SkDT1CV: the available pressure less the foot's losses (a valve without product: 0).
    vetev.UrciSkDT1CV();
    EXPECT_EQ(15000, vetev.SkDT1CV);
    vetev.SkDT2CV = INT_MIN;
    vetev.UrciSkDT1CV();
    EXPECT_EQ(INT_MIN, vetev.SkDT1CV);
}

TEST_F(PataTest, KritickyUsekPriShodeZustavaPrvni)
{
    CKUVytoku a, b;
    a.p = 0.05;   // MPa
    b.p = 0.049;
    auto usek = [&](int cislo, CUsek* predchozi, int dpVentilu, CKUVytoku* vytok) {
        CUsek* u = new CUsek;
        u->Cislo = cislo;
        u->Vetev = &vetev;
        u->Predchozi = predchozi;
        CVentil* v = new CVentil;
        v->Usek = u;
        v->dpZadane = dpVentilu;
        u->Ventily.Array.Add(v);
        if (vytok)
        {
            CSpotrebic* s = new CSpotrebic;
            s->Druh = CSpotrebic::Vytok;
            s->Vyrobek = vytok;
            u->PripojSpotrebic(s);
        }
        vetev.UsekySV.Array.Add(u);
        return u;
    };
    CUsek* u1 = usek(1, nullptr, 1000, nullptr);
    // 1000 + 1000 + 50 000 and 1000 + 2000 + 49 000: both 52 000 Pa.
    CUsek* u2 = usek(2, u1, 1000, &a);
    CUsek* u3 = usek(3, u1, 2000, &b);
    vetev.ZadDT1SV = 40000;
    EXPECT_EQ(52000, vetev.Update_Pmin1SV());
    EXPECT_EQ(52000, vetev.dpmin1SV);
    EXPECT_EQ(52000, vetev.ZadDT1SV);
    EXPECT_TRUE(u2->Priznaky & CUsek::Kriticky);
    EXPECT_FALSE(u3->Priznaky & CUsek::Kriticky);
    // A higher entered pressure stays.
    vetev.ZadDT1SV = 60000;
    vetev.Update_Pmin1SV();
    EXPECT_EQ(60000, vetev.ZadDT1SV);
    // No draw-off in the network: none, and the entered pressure is kept.
    vetev.ZadDT1TV = 1234;
    EXPECT_EQ(INT_MIN, vetev.Update_Pmin1TV());
    EXPECT_EQ(INT_MIN, vetev.dpmin1TV);
    EXPECT_EQ(1234, vetev.ZadDT1TV);
}

TEST_F(PataTest, VyvazovaciVentilSeNastaviNaPrebytek)
{
    CKUVentilu typ;
    typ.Kod = 120;
    CDNVentilu* velikost = new CDNVentilu;
    velikost->DN = 20;
    for (int i = 1; i <= 4; i++)
    {
        CNastA* a = new CNastA;
        a->PC = i;
        a->Np = i;
        a->kv = i;
        velikost->NastaveniA.Add(a);
    }
    ASSERT_GE(typ.ZaradDN(velikost), 0);
    CPrvekPatyVetve* vv = Prvek(131);
    vv->Polozka = velikost;
    vetev.roTV = 1000.0;
    vetev.MCV = 500.0;
    // No pressure left over for the valve: nothing is set.
    vetev.DTVV = -1;
    vetev.Pata.NavrhniVV();
    EXPECT_TRUE(IsNoValue(vv->Nastaveni));
    // Fully open the valve loses 100 × 500² / (1000 × 16) = 1563 Pa; with 3000 Pa more it has to
    // lose 4563 Pa, kv 500 × √(100 / 4 563 000) = 2.34: the next more open row, kv 3.
    vetev.DTVV = 3000;
    vetev.Pata.NavrhniVV();
    EXPECT_EQ(3.0, vv->Nastaveni);
    EXPECT_EQ(3.0, vv->kv);
    EXPECT_EQ(3.0, vetev.Pata.Dej_NastaveniPrvku131());
}

}  // namespace
