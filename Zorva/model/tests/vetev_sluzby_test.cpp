// The small services of a branch: its number handed to the emitters, the section marks, the
// supply temperature handed down, the level in the tree of connected branches and the
// hot-water records of apartment-station branches handed towards the source.
#include <string.h>

#include <string>

#include "DataTalvek.h"
#include "KlimaSystem.h"
#include "Smycka.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "UlohaVypocet.h"
#include "Usek.h"
#include "Vetev.h"
#include "commdef.h"
#include "model_test_util.h"

namespace {

class VetevSluzbyTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        puvodniStanice = Uloha->BytoveStaniceVyrobce;
        puvodniChlazeni = VychoziVetve.Chlazeni;
        puvodniRezim = Uloha->RezimVypoctu;
        Uloha->BytoveStaniceVyrobce = -1;
        Rezim(0);
    }
    void TearDown() override
    {
        Uloha->BytoveStaniceVyrobce = puvodniStanice;
        VychoziVetve.Chlazeni = puvodniChlazeni;
        Uloha->RezimVypoctu = puvodniRezim;
        ModelTest::TearDown();
    }
    // The job's mode: 0 heating, 1 cooling.
    static void Rezim(int chlazeni)
    {
        VychoziVetve.Chlazeni = chlazeni;
        Uloha->RezimVypoctu = chlazeni;
    }
    int puvodniStanice = -1;
    int puvodniChlazeni = 0;
    int puvodniRezim = 0;
};

CUsek* Privod(CVetev& v, int n, int p)
{
    return static_cast<CUsek*>(v.Novy_Usek(n, p, 0));
}

CUsek* Zpatecka(CVetev& v, int n, int p)
{
    return static_cast<CUsek*>(v.Novy_Usek(n, p, 1));
}

CSpotrebic* Spotrebic(CUsek* u, int typ)
{
    CSpotrebic* s = new CSpotrebic;
    s->typ = typ;
    s->usek = u;
    u->Spotrebic = s;
    return s;
}

// A run of supply sections n → n-1 → … → 1 with the same return run; section 1 starts both.
void Beh(CVetev& v, int pocet)
{
    for (int n = 1; n <= pocet; n++)
    {
        Privod(v, n, n - 1);
        Zpatecka(v, n, n - 1);
    }
    v.ObnovVazbyUseku();
}

// Supply and return 1 with 2 and 3 both following 1: two free sections.
void Vidlice(CVetev& v)
{
    for (int n = 1; n <= 3; n++)
    {
        Privod(v, n, n == 1 ? 0 : 1);
        Zpatecka(v, n, n == 1 ? 0 : 1);
    }
    v.ObnovVazbyUseku();
}

std::string Zaznamy(const CUsek* u)
{
    std::string t;
    for (const str_MTV_MTel& z : u->PrutokyTUV) t += "V" + std::to_string(z.CisloVetve) + " ";
    return t;
}

} // namespace

TEST_F(VetevSluzbyTest, NumberAndLetterReachTheEmittersOfTheSupplySections)
{
    CTeleso teleso;
    CSmycka smycka;
    CKlimaSystem system;
    {
        CVetev v;
        v.cislo = 1;
        Privod(v, 4, 0);
        Privod(v, 5, 4);
        Privod(v, 6, 4);
        Privod(v, 7, 4);
        Spotrebic(v.Dej_Usek(5), 1)->teleso = &teleso;
        Spotrebic(v.Dej_Usek(6), 6)->smycka = &smycka;
        Spotrebic(v.Dej_Usek(7), 7)->klimaSystem = &system;
        v.ObnovVazbyUseku();

        v.Nastav_Cislo(12, 'b');
        EXPECT_EQ(12, v.cislo);
        EXPECT_EQ('b', v.index);
        EXPECT_EQ(12, teleso.CisloVetve);
        EXPECT_EQ('b', teleso.IndexVetve);
        EXPECT_EQ(5, teleso.CisloUseku);
        EXPECT_EQ(12, smycka.cisloVetve);
        EXPECT_EQ('b', smycka.pismenoVetve);
        EXPECT_EQ(6, smycka.cisloUseku);
        EXPECT_EQ(12, system.CisloVetve);
        EXPECT_EQ('b', system.PismenoVetve);
        EXPECT_EQ(7, system.CisloUseku);
        EXPECT_STREQ("V12b", v.DejOznaceni());

        // Without a letter the label loses it.
        v.Nastav_Cislo(3, 0);
        EXPECT_EQ(0, teleso.IndexVetve);
        EXPECT_STREQ("V3", v.DejOznaceni());
    }
}

TEST_F(VetevSluzbyTest, QuIntoQMiMarkOfEverySection)
{
    CVetev v;
    Beh(v, 2);
    v.Dej_Usek(1)->Priznaky |= 0x10;
    v.Nastav_ZnackuUseku(1);
    for (CUsek* u : {v.Dej_Usek(1), v.Dej_Usek(2), v.Dej_UsekZpatecky(1), v.Dej_UsekZpatecky(2)})
        EXPECT_TRUE(u->Priznaky & 0x20000000u) << u->cislo;
    EXPECT_TRUE(v.Dej_Usek(1)->Priznaky & 0x10u);
    // Values other than 0 and 1 change nothing.
    v.Nastav_ZnackuUseku(2);
    v.Nastav_ZnackuUseku(-1);
    EXPECT_TRUE(v.Dej_UsekZpatecky(2)->Priznaky & 0x20000000u);
    v.Nastav_ZnackuUseku(0);
    for (CUsek* u : {v.Dej_Usek(1), v.Dej_Usek(2), v.Dej_UsekZpatecky(1), v.Dej_UsekZpatecky(2)})
        EXPECT_FALSE(u->Priznaky & 0x20000000u) << u->cislo;
    EXPECT_TRUE(v.Dej_Usek(1)->Priznaky & 0x10u);
}

TEST_F(VetevSluzbyTest, SupplyTemperatureOfTheModeReachesTheConsumers)
{
    CTeleso teleso;
    {
        CVetev v;
        Beh(v, 2);
        CSpotrebic* s = Spotrebic(v.Dej_Usek(2), 1);
        s->teleso = &teleso;
        v.tw1_H = 75.0;
        v.tw1_C = 7.0;
        v.tw1 = 0.0;

        v.Nastav_tw1();
        EXPECT_EQ(75.0, v.tw1);
        EXPECT_EQ(75.0, s->tw1);
        EXPECT_EQ(75.0, teleso.tw1_H);

        Rezim(1);
        teleso.tw1_H = 60.0;
        v.Nastav_tw1();
        EXPECT_EQ(7.0, v.tw1);
        EXPECT_EQ(7.0, teleso.tw1_C);
        EXPECT_EQ(60.0, teleso.tw1_H);
    }
}

TEST_F(VetevSluzbyTest, SupplyTemperatureHandedToEveryBranchBelow)
{
    // A feeds B and D; B feeds C. E stands apart.
    CVetev A, B, C, D, E;
    int n = 1;
    for (CVetev* v : {&A, &B, &C, &D, &E})
    {
        v->cislo = n++;
        v->tw1 = v->tw1_H = 70.0;
        v->tw1_C = 10.0;
    }
    Vidlice(A);
    Beh(B, 2);
    Beh(C, 1);
    Beh(D, 1);
    Beh(E, 1);
    ASSERT_EQ(1, A.Dej_Usek(2)->PripojVetev(&B));
    ASSERT_EQ(1, A.Dej_Usek(3)->PripojVetev(&D));
    ASSERT_EQ(1, B.Dej_Usek(2)->PripojVetev(&C));

    A.tw1 = 82.5;
    A.Predej_tw1();
    for (CVetev* v : {&B, &C, &D})
    {
        EXPECT_EQ(82.5, v->tw1) << v->cislo;
        EXPECT_EQ(82.5, v->tw1_H) << v->cislo;
        EXPECT_EQ(10.0, v->tw1_C) << v->cislo;
    }
    EXPECT_EQ(70.0, E.tw1);

    // In cooling the cooling temperature follows; a branch hands down, never up.
    Rezim(1);
    B.tw1 = 12.0;
    B.Predej_tw1();
    EXPECT_EQ(12.0, C.tw1);
    EXPECT_EQ(12.0, C.tw1_C);
    EXPECT_EQ(82.5, C.tw1_H);
    EXPECT_EQ(82.5, D.tw1);
    EXPECT_EQ(82.5, A.tw1);
}

TEST_F(VetevSluzbyTest, LevelCountsTheParentsUpToTheSource)
{
    CVetev A, B, C;
    int n = 1;
    for (CVetev* v : {&A, &B, &C})
    {
        v->cislo = n++;
        v->tw1 = v->tw1_H = 70.0;
        v->Uroven = 9;
    }
    Beh(A, 2);
    Beh(B, 2);
    Beh(C, 1);
    EXPECT_EQ(0, B.Nastav_Uroven());
    EXPECT_EQ(0, B.Uroven);
    ASSERT_EQ(1, A.Dej_Usek(2)->PripojVetev(&B));
    ASSERT_EQ(1, B.Dej_Usek(2)->PripojVetev(&C));
    A.Uroven = B.Uroven = 9;
    EXPECT_EQ(2, C.Nastav_Uroven());
    EXPECT_EQ(2, C.Uroven);
    EXPECT_EQ(1, B.Uroven);
    EXPECT_EQ(0, A.Uroven);

    // A parent link without the connected mark counts as no parent.
    C.Stav &= ~0x4u;
    EXPECT_EQ(0, C.Nastav_Uroven());
    C.Stav |= 0x4u;

    // A damaged tree whose parents come back round: the walk ends and every branch on it has
    // a level.
    A.Stav |= 0x4u;
    A.PripojnyUsek = C.Dej_Usek(1);
    EXPECT_EQ(2, C.Nastav_Uroven());
    EXPECT_EQ(1, B.Uroven);
    EXPECT_EQ(0, A.Uroven);
    A.Stav &= ~0x4u;
    A.PripojnyUsek = nullptr;
}

namespace {

// A main branch P (supply and return 1 ← 2 ← 3 ← 4, section 4 and 3 free) with the station
// branch S connected on section 4 and a second station branch T on section 3; S feeds the
// branch G of its own on its section 2.
struct SitStanic
{
    CVetev P, S, T, G;
    SitStanic()
    {
        int n = 1;
        for (CVetev* v : {&P, &S, &T, &G})
        {
            v->cislo = n++;
            v->tw1 = v->tw1_H = 70.0;
        }
        Beh(P, 4);
        // P: 1 → 2 → 3 and 2 → 4, so that 3 and 4 are both free ends.
        P.Dej_Usek(4)->pcislo = 2;
        P.Dej_UsekZpatecky(4)->pcislo = 2;
        P.ObnovVazbyUseku();
        Beh(S, 2);
        Beh(T, 1);
        Beh(G, 1);
        S.ucel = 3;
        T.ucel = 3;
        G.ucel = 3;
        S.popis = "Byt 1";
        EXPECT_EQ(1, P.Dej_Usek(4)->PripojVetev(&S));
        EXPECT_EQ(1, P.Dej_Usek(3)->PripojVetev(&T));
        EXPECT_EQ(1, S.Dej_Usek(2)->PripojVetev(&G));
        // The first supply section of each station branch: hot-water flow and heating flow.
        Prvni(S, 400.0, 150.0);
        Prvni(T, 600.0, 200.0);
        Prvni(G, 500.0, 120.0);
    }
    static void Prvni(CVetev& v, double MTV, double M)
    {
        v.Dej_Usek(1)->M_TUV = MTV;
        v.Dej_Usek(1)->M = M;
    }
};

} // namespace

TEST_F(VetevSluzbyTest, HotWaterRecordsReachEverySectionOnTheWayToTheSource)
{
    SitStanic s;
    s.S.Predej_PrutokyTUV();
    s.T.Predej_PrutokyTUV();
    s.G.Predej_PrutokyTUV();

    // S (record 400/150) on P's section 4, T (600/200) on 3, G (500/120) below S. Supply
    // paths: S1, P4, P2, P1; T1, P3, P2, P1; G1, S2, S1, P4, P2, P1. Return paths the same
    // through the partners, ordered by falling hot-water flow in each section.
    EXPECT_EQ("V4 V2 ", Zaznamy(s.S.Dej_Usek(1)));
    EXPECT_EQ("V4 V2 ", Zaznamy(s.S.Dej_UsekZpatecky(1)));
    EXPECT_EQ("V4 ", Zaznamy(s.S.Dej_Usek(2)));
    EXPECT_EQ("V4 ", Zaznamy(s.S.Dej_UsekZpatecky(2)));
    EXPECT_EQ("V4 ", Zaznamy(s.G.Dej_Usek(1)));
    EXPECT_EQ("V3 ", Zaznamy(s.T.Dej_UsekZpatecky(1)));
    EXPECT_EQ("V4 V2 ", Zaznamy(s.P.Dej_Usek(4)));
    EXPECT_EQ("V4 V2 ", Zaznamy(s.P.Dej_UsekZpatecky(4)));
    EXPECT_EQ("V3 ", Zaznamy(s.P.Dej_Usek(3)));
    EXPECT_EQ("V3 ", Zaznamy(s.P.Dej_UsekZpatecky(3)));
    for (int c : {1, 2})
    {
        EXPECT_EQ("V3 V4 V2 ", Zaznamy(s.P.Dej_Usek(c))) << c;
        EXPECT_EQ("V3 V4 V2 ", Zaznamy(s.P.Dej_UsekZpatecky(c))) << c;
    }
    const str_MTV_MTel& z = s.P.Dej_Usek(1)->PrutokyTUV[2];
    EXPECT_EQ(2, z.CisloVetve);
    EXPECT_STREQ("Byt 1", z.Text);
    EXPECT_EQ(400.0, z.MTV);
    EXPECT_EQ(150.0, z.MTel);
    EXPECT_EQ(2, s.S.ZaznamTUV.CisloVetve);
    EXPECT_EQ(400.0, s.S.ZaznamTUV.M_TV);
    EXPECT_EQ(150.0, s.S.ZaznamTUV.M);

    // The next calculation starts from sections without records.
    s.P.Nuluj_Vysledky();
    s.S.Nuluj_Vysledky();
    EXPECT_TRUE(s.P.Dej_Usek(1)->PrutokyTUV.empty());
    EXPECT_TRUE(s.P.Dej_UsekZpatecky(4)->PrutokyTUV.empty());
    EXPECT_TRUE(s.S.Dej_Usek(2)->PrutokyTUV.empty());
    EXPECT_EQ(0, s.S.ZaznamTUV.CisloVetve);
    EXPECT_EQ(0.0, s.S.ZaznamTUV.M_TV);
    EXPECT_STREQ("", s.S.ZaznamTUV.Text);
}

TEST_F(VetevSluzbyTest, WhichBranchesHandOnTheirHotWater)
{
    // Purpose 3 always; 4 and 5 never; any other only without branches of its own.
    struct Pripad
    {
        int ucelS;
        int ucelG;
        const char* uP1;
    } pripady[] = {
        {3, 3, "V4 V2 "},
        {4, 3, "V4 "},
        {5, 3, "V4 "},
        {0, 3, "V4 "},
        {0, 0, "V4 "},
        {3, 4, "V2 "},
        {1, 5, ""},
    };
    for (const Pripad& p : pripady)
    {
        SitStanic s;
        s.S.ucel = p.ucelS;
        s.G.ucel = p.ucelG;
        s.S.Predej_PrutokyTUV();
        s.G.Predej_PrutokyTUV();
        EXPECT_EQ(p.uP1, Zaznamy(s.P.Dej_Usek(1))) << p.ucelS << " " << p.ucelG;
    }
}

TEST_F(VetevSluzbyTest, HotWaterRecordOfAStationMethodDropsAFlowBelowTheHeatingFlow)
{
    // With the station methods of class 0 and 3 a record whose heating flow exceeds its
    // hot-water flow carries no hot-water flow; without a station method it keeps it.
    struct Pripad
    {
        int vyrobce;
        double M;
        double ocekavaneMTV;
    } pripady[] = {
        {0, 500.0, 0.0}, {0, 400.0, 400.0}, {0, 300.0, 400.0}, {3, 500.0, 0.0},
        {15, 401.0, 0.0}, {-1, 500.0, 400.0}, {7, 500.0, 400.0},
    };
    for (const Pripad& p : pripady)
    {
        Uloha->BytoveStaniceVyrobce = p.vyrobce;
        SitStanic s;
        s.S.Dej_Usek(1)->M = p.M;
        s.S.Predej_PrutokyTUV();
        ASSERT_EQ(1u, s.P.Dej_Usek(1)->PrutokyTUV.size());
        EXPECT_EQ(p.ocekavaneMTV, s.P.Dej_Usek(1)->PrutokyTUV[0].MTV) << p.vyrobce << " " << p.M;
        EXPECT_EQ(p.M, s.P.Dej_Usek(1)->PrutokyTUV[0].MTel);
    }
}

TEST_F(VetevSluzbyTest, HotWaterRecordTextIsCutToFiftyCharacters)
{
    SitStanic s;
    const std::string dlouhy(60, 'x');
    s.S.popis = dlouhy.c_str();
    s.S.Predej_PrutokyTUV();
    EXPECT_EQ(std::string(50, 'x'), s.S.ZaznamTUV.Text);
    ASSERT_EQ(1u, s.P.Dej_Usek(1)->PrutokyTUV.size());
    EXPECT_EQ(std::string(50, 'x'), s.P.Dej_Usek(1)->PrutokyTUV[0].Text);
}

TEST_F(VetevSluzbyTest, ParentSectionWithoutReturnPartnerCountsTheRecordOnce)
{
    // Without a return partner the return walk would start on the parent's supply section
    // and hand the same record to the supply sections a second time.
    SitStanic s;
    CUsek* p4 = s.P.Dej_Usek(4);
    CUsek* z4 = s.P.Dej_UsekZpatecky(4);
    p4->Protejsi = p4->Protejsi2 = nullptr;
    z4->Protejsi = z4->Protejsi2 = nullptr;
    s.S.Predej_PrutokyTUV();
    for (int c : {1, 2, 4}) EXPECT_EQ("V2 ", Zaznamy(s.P.Dej_Usek(c))) << c;
    EXPECT_EQ("", Zaznamy(z4));
    EXPECT_EQ("", Zaznamy(s.P.Dej_UsekZpatecky(1)));
}

TEST_F(VetevSluzbyTest, HotWaterWalkEndsInADamagedTree)
{
    // P hangs below its own sub-branch S: the walk up must still come to an end, each section
    // holding the record once.
    SitStanic s;
    s.P.Stav |= 0x4u;
    s.P.PripojnyUsek = s.S.Dej_Usek(2);
    s.S.Predej_PrutokyTUV();
    EXPECT_EQ("V2 ", Zaznamy(s.S.Dej_Usek(2)));
    EXPECT_EQ("V2 ", Zaznamy(s.P.Dej_Usek(1)));
    EXPECT_EQ("V2 ", Zaznamy(s.P.Dej_UsekZpatecky(1)));
    s.P.Stav &= ~0x4u;
    s.P.PripojnyUsek = nullptr;
}

TEST_F(VetevSluzbyTest, HighlightOfTheBranchOrOfAnySection)
{
    CVetev v;
    Beh(v, 2);
    v.Dej_Usek(1)->Priznaky |= 0x20000000u;  // another mark
    EXPECT_EQ(0, v.JeOznacena());
    v.Zvyrazneni = 1;
    EXPECT_EQ(1, v.JeOznacena());
    v.Zvyrazneni = 0;
    v.Dej_UsekZpatecky(2)->NastavZvyrazneni(1);
    EXPECT_EQ(1, v.JeOznacena());
    v.Dej_UsekZpatecky(2)->NastavZvyrazneni(0);
    v.Dej_Usek(2)->NastavZvyrazneni(1);
    EXPECT_EQ(1, v.JeOznacena());

    v.UdajF = 3.5;
    v.Nuluj_UdajF();
    EXPECT_EQ(0.0, v.UdajF);
}

TEST_F(VetevSluzbyTest, EndSectionsOfEachSide)
{
    CVetev v;
    Vidlice(v);
    v.Nastav_M(123.5);
    for (TIdPtrArray<CUsek>* l : {&v.PrivodniUseky, &v.ZpatecniUseky})
        for (int i = 0; i < l->Array.Count; i++) EXPECT_EQ(123.5, l->Array.At(i)->M);

    struct Pripad
    {
        int typ;
        CUsek* usek;
        int koncovy;
    } pripady[] = {
        {0, nullptr, 0},
        {0, v.Dej_Usek(1), 0},          // 2 and 3 continue from it
        {0, v.Dej_Usek(2), 1},
        {0, v.Dej_UsekZpatecky(1), 0},
        {0, v.Dej_UsekZpatecky(3), 1},
        {7, v.Dej_Usek(1), 1},          // a one-pipe ring ends at every supply section
        {6, v.Dej_Usek(1), 1},
        {7, v.Dej_UsekZpatecky(3), 0},  // and never on its return
        {6, v.Dej_UsekZpatecky(2), 0},
        {7, nullptr, 0},
    };
    for (const Pripad& p : pripady)
    {
        v.typ = p.typ;
        EXPECT_EQ(p.koncovy, v.JeKoncovyUsek(p.usek)) << p.typ << " " << (p.usek ? p.usek->cislo : -1);
    }
}

namespace {

int& PocetVykonu()
{
    static int n = 0;
    return n;
}
void SpocitejVykon(CVetev*)
{
    PocetVykonu()++;
}

} // namespace

TEST_F(VetevSluzbyTest, RadiatorIterationOfANetworkRecalculatesTheJobsCooling)
{
    // A branch that feeds another one leaves the recalculation to the job's cooling
    // calculation, which asks every branch of the job for its outputs. Nothing changes the
    // flows here, so one round does.
    CUloha uloha;
    CUloha* puvodni = Uloha;
    Uloha = &uloha;
    structKrokyVypoctu kroky = {};
    kroky.Update_Q = SpocitejVykon;
    const structKrokyVypoctu* predchozi = NastavKrokyVypoctu(&kroky);
    PocetVykonu() = 0;
    {
        CVetev* A = new CVetev;
        CVetev* B = new CVetev;
        A->cislo = 1;
        B->cislo = 2;
        for (CVetev* v : {A, B})
        {
            v->tw1 = v->tw1_H = 70.0;
            Beh(*v, 2);
            uloha.Vetve.Array.Add(v);
        }
        ASSERT_EQ(1, A->Dej_Usek(2)->PripojVetev(B));
        A->Dej_Usek(1)->M = 100.0;
        A->Iterace_dtTeles();
        EXPECT_EQ(2, PocetVykonu());
        A->Dej_Usek(2)->OdpojVetev();
    }
    NastavKrokyVypoctu(predchozi);
    Uloha = puvodni;
}
