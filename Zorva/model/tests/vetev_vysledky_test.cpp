// Branch results and texts, available pressures and flow propagation of the sections, and
// the insulation choice of a branch.
#include <limits.h>
#include <string.h>

#include <string>

#include "KUIzolace.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "KUZak.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Ventil.h"
#include "Vetev.h"
#include "commdef.h"
#include "model_test_util.h"
#include "ptools.h"

namespace {

class VetevVysledkyTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        chlazeni = VychoziVetve.Chlazeni;
        jakoJedna = VychoziVetve.JakoJednaVetev;
        VychoziVetve.Chlazeni = 0;
        VychoziVetve.JakoJednaVetev = 0;
    }
    void TearDown() override
    {
        VychoziVetve.Chlazeni = chlazeni;
        VychoziVetve.JakoJednaVetev = jakoJedna;
        ModelTest::TearDown();
    }
    int chlazeni = 0, jakoJedna = 0;
};

CUsek* Privod(CVetev& v, int n, int p)
{
    return static_cast<CUsek*>(v.Novy_Usek(n, p, 0));
}

CUsek* Zpatecka(CVetev& v, int n, int p)
{
    return static_cast<CUsek*>(v.Novy_Usek(n, p, 1));
}

CSpotrebic* Spotrebic(CUsek* u)
{
    CSpotrebic* s = new CSpotrebic;
    s->typ = 2;
    s->usek = u;
    u->Spotrebic = s;
    return s;
}

} // namespace

TEST_F(VetevVysledkyTest, ResultTextsWithAndWithoutValues)
{
    CVetev v;
    v.dtVyp = NoValue;
    EXPECT_STREQ("dtvyp = ? K", v.Dej_TextDtVyp());
    v.dtVyp = 12.34;
    EXPECT_EQ(std::string("dtvyp = 12") + LocaleDecimalSeparator() + "3 K", v.Dej_TextDtVyp());
    v.dpmin1 = 0;
    EXPECT_STREQ("dpmin1 = ? Pa", v.Dej_TextDpmin1());
    v.dpmin1 = 1;
    EXPECT_STREQ("dpmin1 = 1 Pa", v.Dej_TextDpmin1());
    v.ZadDT1 = -5;
    EXPECT_STREQ("ZadDT1 = ? Pa", v.Dej_TextZadDT1());
    v.ZadDT1 = 12000;
    EXPECT_STREQ("ZadDT1 = 12000 Pa", v.Dej_TextZadDT1());
    v.tw1 = 70.0;
    EXPECT_EQ(std::string("tw1 = 70") + LocaleDecimalSeparator() + "0 °C", v.Dej_TextTw1());
}

TEST_F(VetevVysledkyTest, ReturnTemperatureAndEntryTemperature)
{
    CVetev v;
    v.tw1 = 16.0;
    v.dt = 3.0;
    VychoziVetve.Chlazeni = 1;
    EXPECT_DOUBLE_EQ(19.0, v.Dej_tw2());
    EXPECT_DOUBLE_EQ(19.0, v.tw2);
    VychoziVetve.Chlazeni = 0;
    v.dt = NoValue;
    v.tw2 = 55.0;
    EXPECT_DOUBLE_EQ(16.0, v.Dej_tw2());
    EXPECT_DOUBLE_EQ(55.0, v.tw2);
    v.tw1_H = 70.0;
    v.dt_H = NoValue;
    EXPECT_DOUBLE_EQ(70.0, v.Dej_tw2_H());
    v.dt_H = 15.0;
    EXPECT_DOUBLE_EQ(55.0, v.Dej_tw2_H());
    v.tw1_C = 7.0;
    v.dt_C = 5.0;
    EXPECT_DOUBLE_EQ(12.0, v.Dej_tw2_C());

    // A connected branch enters at the computed end of its parent's section.
    CVetev rodic;
    rodic.typ = 0;
    CUsek* s = Privod(rodic, 1, 0);
    s->tk = 68.5;
    v.typ = 0;
    v.tw1_H = 75.0;
    v.PripojnyUsek = s;
    Zpatecka(v, 1, 0)->tk = 48.5;
    EXPECT_DOUBLE_EQ(68.5, v.Dej_tw1Vstup());
    EXPECT_DOUBLE_EQ(20.0, v.Dej_dt());
    v.PripojnyUsek = nullptr;
    EXPECT_DOUBLE_EQ(26.5, v.Dej_dt());
    v.Dej_PrvniUsekZpatecky()->tk = NoValue;
    EXPECT_TRUE(IsNoValue(v.Dej_dt()));
    EXPECT_TRUE(IsNoValue(v.Dej_tkZpatecky()));
}

namespace {

// Supply 1 → 2 → {3, 4} with fixed section losses (valve losses entered), return the same.
struct Strom
{
    CVetev v;
    Strom()
    {
        v.typ = 0;
        v.ZadDT1 = 10000;
        Privod(v, 1, 0)->dpVl = 100;
        Privod(v, 2, 1)->dpVl = 200;
        Privod(v, 3, 2)->dpVl = 300;
        Privod(v, 4, 2)->dpVl = 400;
        Zpatecka(v, 1, 0)->dpVl = 10;
        Zpatecka(v, 2, 1)->dpVl = 20;
        Zpatecka(v, 3, 2)->dpVl = 30;
        Zpatecka(v, 4, 2)->dpVl = 40;
        v.ObnovVazbyUseku();
        // With a density and a flow each section loses its entered valve loss.
        v.ro = 1000.0;
        for (int n = 1; n <= 4; n++) P(n)->M = Z(n)->M = 100.0;
    }
    CUsek* P(int n) { return v.Dej_Usek(n); }
    CUsek* Z(int n) { return v.Dej_UsekZpatecky(n); }
};

} // namespace

TEST_F(VetevVysledkyTest, LossBetweenTwoSectionsOfOneChain)
{
    Strom s;
    EXPECT_EQ(300 + 200, s.v.Dej_dpMeziUseky(s.P(1), s.P(3)));
    EXPECT_EQ(300, s.v.Dej_dpMeziUseky(s.P(2), s.P(3)));
    EXPECT_EQ(0, s.v.Dej_dpMeziUseky(s.P(3), s.P(3)));
    EXPECT_EQ(0, s.v.Dej_dpMeziUseky(s.P(4), s.P(3)));  // not on one chain
    EXPECT_EQ(0, s.v.Dej_dpMeziUseky(nullptr, s.P(3)));
}

TEST_F(VetevVysledkyTest, AvailablePressuresOfSections)
{
    Strom s;
    // By branches: ZadDT1 less the supply chain and the partner's return chain.
    s.P(3)->Vypocet_DTku();
    EXPECT_EQ(10000 - (300 + 200 + 100) - (30 + 20 + 10), s.P(3)->DTku);
    s.P(4)->Vypocet_DTku();
    EXPECT_EQ(10000 - (400 + 200 + 100) - (40 + 20 + 10), s.P(4)->DTku);
    // A return section is left alone.
    s.Z(3)->DTku = 77;
    s.Z(3)->Vypocet_DTku();
    EXPECT_EQ(77, s.Z(3)->DTku);

    // Without a consumer there is no regulation pressure.
    s.P(3)->Vypocet_DTRS(9000);
    EXPECT_EQ(-1, s.P(3)->DTRS);
    CSpotrebic* c = Spotrebic(s.P(3));
    c->dpFix = 1500;
    s.P(3)->dpCesty = 600;
    s.Z(3)->dpCesty = 60;
    s.P(3)->Vypocet_DTRS(9000);
    EXPECT_EQ(9000 + s.P(3)->Dej_dpGrav() - 600 - c->Dej_dp() - 60, s.P(3)->DTRS);
}

TEST_F(VetevVysledkyTest, FlowOfOneSectionCarriedUpItsChain)
{
    Strom s;
    for (int n = 1; n <= 4; n++) s.P(n)->M = s.Z(n)->M = 1.0;
    s.P(3)->M = 250.0;
    s.v.PrenesPrutokUseku(s.P(3));
    // Section 2 has two followers: the walk stops below it.
    EXPECT_DOUBLE_EQ(1.0, s.P(2)->M);
    EXPECT_DOUBLE_EQ(250.0, s.Z(3)->M);
    EXPECT_DOUBLE_EQ(1.0, s.Z(2)->M);

    // A straight chain carries it to the top on both sides.
    CVetev v;
    v.typ = 0;
    Privod(v, 1, 0);
    Privod(v, 2, 1);
    Zpatecka(v, 1, 0);
    Zpatecka(v, 2, 1);
    v.ObnovVazbyUseku();
    v.Dej_Usek(2)->M = 80.0;
    v.PrenesPrutokUseku(v.Dej_Usek(2));
    EXPECT_DOUBLE_EQ(80.0, v.Dej_Usek(1)->M);
    EXPECT_DOUBLE_EQ(80.0, v.Dej_UsekZpatecky(2)->M);
    EXPECT_DOUBLE_EQ(80.0, v.Dej_UsekZpatecky(1)->M);
}

TEST_F(VetevVysledkyTest, NetworkFlowSumDescendsIntoConnectedBranches)
{
    CVetev b;  // outlives its parent
    b.typ = 0;
    Privod(b, 1, 0);
    Spotrebic(Privod(b, 2, 1));
    Spotrebic(Privod(b, 3, 1));
    Zpatecka(b, 1, 0);
    Zpatecka(b, 2, 1);
    Zpatecka(b, 3, 1);
    b.ObnovVazbyUseku();
    b.Dej_Usek(2)->M = 120.0;
    b.Dej_Usek(3)->M = 80.0;

    CVetev p;
    p.typ = 0;
    CUsek* s = Privod(p, 1, 0);
    CUsek* z = Zpatecka(p, 1, 0);
    CSpotrebic* k = new CSpotrebic;
    k->typ = 5;
    k->vetev = &b;
    k->usek = s;
    s->Spotrebic = k;
    b.PripojnyUsek = s;
    b.Stav |= 0x4;
    p.ObnovVazbyUseku();

    s->SectiMSit();
    EXPECT_DOUBLE_EQ(200.0, b.Dej_Usek(1)->M);
    EXPECT_DOUBLE_EQ(200.0, b.M);
    EXPECT_DOUBLE_EQ(200.0, s->M);
    EXPECT_DOUBLE_EQ(200.0, z->M);
    EXPECT_DOUBLE_EQ(200.0, p.M);
}

TEST_F(VetevVysledkyTest, ReferenceSectionNeedsABranchNode)
{
    // One straight run: no node, no reference section.
    CVetev v;
    v.typ = 0;
    Privod(v, 1, 0);
    Spotrebic(Privod(v, 2, 1));
    v.ObnovVazbyUseku();
    EXPECT_EQ(nullptr, v.Dej_RefUsek());

    // Below a node the consumer section counts; on equal counts the first in list order wins.
    Strom s;
    Spotrebic(s.P(3));
    Spotrebic(s.P(4));
    EXPECT_EQ(s.P(3), s.v.Dej_RefUsek());
    EXPECT_EQ(s.P(3), s.v.Dej_RefUsekSite());
    // A closed section is no candidate.
    s.P(3)->Priznaky |= 0x400000;
    EXPECT_EQ(s.P(4), s.v.Dej_RefUsek());
    // The variant for sections without flow skips one that already has a flow.
    s.P(4)->M = 10.0;
    EXPECT_EQ(nullptr, s.v.Dej_RefUsekNV());
}

TEST_F(VetevVysledkyTest, CircuitPressureDifferenceTakesTheLargestCircuit)
{
    CVetev prazdna;
    prazdna.typ = 0;
    EXPECT_EQ(INT_MIN, prazdna.Dej_dpvyp());
    Strom s;
    CSpotrebic* a = Spotrebic(s.P(3));
    CSpotrebic* b = Spotrebic(s.P(4));
    a->dpFix = 3000;
    b->dpFix = 1000;
    // Path to the end of the section + consumer − gravity + return path of the partner.
    const int k3 = 600 + a->Dej_dpPriM(100.0) - s.P(3)->Dej_dpGrav() + 60;
    const int k4 = 700 + b->Dej_dpPriM(100.0) - s.P(4)->Dej_dpGrav() + 70;
    ASSERT_NE(k3, k4);
    EXPECT_EQ(k3 > k4 ? k3 : k4, s.v.Dej_dpvyp());
}

namespace {

// Insulation type with one series (KC 5) of rows by inner diameter.
struct Izolace
{
    CKUIzolace typ;
    CRadaIzolace* rada;
    Izolace(std::initializer_list<std::pair<double, double>> rozmery)
    {
        rada = new CRadaIzolace;
        rada->KC = 5;
        int n = 1;
        for (const auto& r : rozmery)
        {
            CDNIzolace* d = new CDNIzolace;
            d->Radek = n++;
            d->d2 = r.first;
            d->Tloustka = r.second;
            d->Rada = rada;
            rada->Rozmery.Array.Add(d);
        }
        typ.Rady.Array.Add(rada);
    }
};

} // namespace

TEST_F(VetevVysledkyTest, InsulationChoiceOfASection)
{
    CDNTrubky trubka;
    trubka.d1 = 22.0;
    trubka.s = 1.0;
    Izolace iz({{22.0, 20.0}, {28.0, 25.0}});

    CVetev v;
    v.typ = 0;
    CUsek* u = Privod(v, 1, 0);
    u->RozmerTrubky = &trubka;
    u->TypIzolace = &iz.typ;
    u->Priznaky |= 0x20;  // thickness fixed
    u->RadaID = 5;
    v.Urceni_Izolace();
    EXPECT_EQ(1, u->DNIzolace);  // the 22 mm row
    EXPECT_DOUBLE_EQ(20.0, u->TloustkaIzolace);

    // A not-insulated section is left as it is.
    u->DNIzolace = 9;
    u->Priznaky |= 0x2000000;
    v.Urceni_Izolace();
    EXPECT_EQ(9, u->DNIzolace);

    // The type fixed: the row for the designed thickness; nothing without one.
    u->Priznaky = 0x80;
    u->DNIzolace = 0;
    u->s_miz = 0;
    v.Urceni_Izolace();
    EXPECT_EQ(0, u->DNIzolace);
    u->s_miz = 22;
    u->RadaID = 0;
    v.Urceni_Izolace();
    // The type's own row search for the pipe and the thickness decides the row.
    const CDNIzolace* hledany = iz.typ.Dej_RadekProPrumerATloustku(22.0, 22);
    ASSERT_NE(nullptr, hledany);
    EXPECT_EQ(hledany->Radek, u->DNIzolace);
    EXPECT_DOUBLE_EQ(hledany->Tloustka, u->TloustkaIzolace);
    EXPECT_EQ(5, u->RadaID);
    u->TypIzolace = nullptr;
}

TEST_F(VetevVysledkyTest, CircuitPressureDifferenceOverANetwork)
{
    CVetev b;  // outlives its parent
    b.typ = 0;
    b.ro = 1000.0;
    CUsek* b1 = Privod(b, 1, 0);
    b1->dpVl = 50;
    CUsek* br1 = Zpatecka(b, 1, 0);
    br1->dpVl = 5;
    b1->M = br1->M = 100.0;
    CSpotrebic* c = Spotrebic(b1);
    c->dpFix = 1000;
    CPrvekPatyVetve* zdroj = new CPrvekPatyVetve;
    zdroj->typ_prvku = 171;
    zdroj->PrimSek = 1;
    zdroj->MDef = 100;
    zdroj->dpDef = 4000;  // 4000 Pa at the branch's 100 kg/h
    zdroj->Pata = &b.Pata;
    b.Pata.Prvky.Array.Add(zdroj);
    b.ObnovVazbyUseku();

    CVetev p;
    p.typ = 0;
    p.ro = 1000.0;
    CUsek* p1 = Privod(p, 1, 0);
    p1->dpVl = 100;
    CUsek* pr1 = Zpatecka(p, 1, 0);
    pr1->dpVl = 10;
    p1->M = pr1->M = 100.0;
    CSpotrebic* k = new CSpotrebic;
    k->typ = 5;
    k->vetev = &b;
    k->usek = p1;
    p1->Spotrebic = k;
    b.PripojnyUsek = p1;
    b.Stav |= 0x4;
    p.ObnovVazbyUseku();

    // Supply: 50 + the foot's 4000 + 100; return: 5 + 10; the consumer at its flow.
    const int ocekavany = 50 + 4000 + 100 + c->Dej_dpPriM(100.0) - b1->Dej_dpGrav() + 5 + 10;
    EXPECT_EQ(ocekavany, p.Dej_dpvypSite());
    EXPECT_EQ(4150, b1->dpCesty);
    CVetev prazdna;
    EXPECT_EQ(INT_MIN, prazdna.Dej_dpvypSite());
}

TEST_F(VetevVysledkyTest, InsulationFromTheBranchListTriesTheTypesInOrder)
{
    ASSERT_EQ(0, Uloha->KUZak.Izolace.Array.Count);
    CDNTrubky trubka;
    trubka.d1 = 22.0;
    trubka.s = 1.0;
    // The first type has no row for this pipe, the second one a row of 30 mm.
    auto typ = [](int cislo, double prumer, double tloustka) {
        CKUIzolace* t = new CKUIzolace;
        t->KatUdaje.ClassID = CKUIzolace::ClassID;
        strcpy(t->KatUdaje.Soubor, "izolace.kat");
        t->KatUdaje.ModelID = cislo;
        CRadaIzolace* r = new CRadaIzolace;
        r->KC = cislo;
        CDNIzolace* d = new CDNIzolace;
        d->Radek = 1;
        d->d2 = prumer;
        d->Tloustka = tloustka;
        d->Rada = r;
        r->Rozmery.Array.Add(d);
        t->Rady.Array.Add(r);
        return t;
    };
    CKUIzolace* tenka = typ(1, 10.0, 30.0);
    CKUIzolace* silna = typ(2, 22.0, 30.0);
    ASSERT_EQ(1, Uloha->KUZak.Zarad(tenka));
    ASSERT_EQ(1, Uloha->KUZak.Zarad(silna));

    CVetev v;
    v.typ = 0;
    for (CKUIzolace* t : {tenka, silna})
    {
        CIzolace* z = new CIzolace;
        z->KatUdaje = t->KatUdaje;
        v.Izolace.Array.Add(z);
    }
    v.IzolovatUseky = 1;
    CUsek* u = Privod(v, 1, 0);
    u->RozmerTrubky = &trubka;
    u->s_miz = 25;
    v.Urceni_Izolace();
    ASSERT_EQ(nullptr, tenka->Dej_RadekProPrumerATloustku(21.0, 25));
    ASSERT_NE(nullptr, silna->Dej_RadekProPrumerATloustku(21.0, 25));
    EXPECT_EQ(silna, u->TypIzolace);
    EXPECT_EQ(2, u->ZaznamIzolace.ModelID);
    EXPECT_EQ(2, u->RadaID);
    EXPECT_EQ(1, u->DNIzolace);
    EXPECT_DOUBLE_EQ(30.0, u->TloustkaIzolace);

    // Without a designed thickness nothing is chosen.
    Privod(v, 2, 1)->RozmerTrubky = &trubka;
    v.Dej_Usek(2)->DNIzolace = 4;
    v.Urceni_Izolace();
    EXPECT_EQ(4, v.Dej_Usek(2)->DNIzolace);

    // All but the connections: an end section without a type of its own gets none.
    v.IzolovatUseky = 2;
    CUsek* konec = v.Dej_Usek(2);
    konec->s_miz = 25;
    konec->DNIzolace = 4;
    v.Urceni_Izolace();
    EXPECT_EQ(nullptr, konec->TypIzolace);
    EXPECT_EQ(4, konec->DNIzolace);
    u->TypIzolace = nullptr;
    Uloha->KUZak.Izolace.Array.DeleteAll();
}

// The consumer's second regulation element counts at the return water's density: at tw2 =
// tw1 + dt in cooling (20 + 10 = 30 °C). Water of code "100": ρ(t) = 1006 − 0.26 t − 0.0022 t²,
// ρ(20) = 999.92, ρ(30) = 996.22 kg/m³. A kv of 1 at 1000 kg/h: 100 · 1000² / (ρ · 1²) Pa,
// 100008 Pa at ρ(20) and 100379 Pa at ρ(30) (the mistaken tw1 − dt = 10 °C would give 99683).
TEST_F(VetevVysledkyTest, ReturnElementCountsAtTheReturnDensityInCooling)
{
    VychoziVetve.Chlazeni = 1;
    CKapalina voda;
    strcpy(voda.Kod, "100");
    for (int sit = 0; sit < 2; sit++)
    {
        CVetev v;
        v.typ = 0;
        v.Kapalina = &voda;
        v.tw1 = 20.0;
        v.dt = 10.0;
        CUsek* s = Privod(v, 1, 0);
        CUsek* z = Zpatecka(v, 1, 0);
        s->M = z->M = 1000.0;
        CSpotrebic* c = Spotrebic(s);
        c->dpFix = 0;
        CKUVentilu typ;
        typ.Kod = 300;
        s->RegSpot = new CRegSpot;
        s->RegSpot->Usek = s;
        s->RegSpot->Typ[0] = &typ;
        s->RegSpot->Typ[1] = &typ;
        s->RegSpot->kv[0] = 1.0;
        s->RegSpot->kv[1] = 1.0;
        v.ObnovVazbyUseku();
        const int celkem = sit ? v.Dej_dpvypSite() : v.Dej_dpvyp();
        EXPECT_EQ(100379, s->RegSpot->dp[1]) << (sit ? "network" : "branch");
        EXPECT_EQ(100008, s->RegSpot->dp[0]) << (sit ? "network" : "branch");
        EXPECT_EQ(100008 + 100379 + c->Dej_dpPriM(1000.0) - s->Dej_dpGrav(), celkem);
        s->RegSpot->Typ[0] = s->RegSpot->Typ[1] = nullptr;
    }
}
