// Flow distribution in a branch on networks of kv resistances only (every loss
// 100·M²/(ρ·kv²), ρ = 1000 kg/m³): losses grow with the square of the flow, so four times the
// available pressure must give twice every flow.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "KUTrubky.h"
#include "KUZak.h"
#include "OdporZ.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vetev.h"
#include "commdef.h"
#include "model_test_util.h"
#include "tracecapture.h"
#include "vetev_test_util.h"

namespace {

class RozdeleniTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Voda60(kapalina);
        chlazeni = VychoziVetve.Chlazeni;
        VychoziVetve.Chlazeni = 0;
        rezim = Uloha->BytoveStaniceVyrobce;
        Uloha->BytoveStaniceVyrobce = -1;
        jakoJedna = Uloha->JakoJednaVetev;
        Uloha->JakoJednaVetev = 0;
    }
    void TearDown() override
    {
        VychoziVetve.Chlazeni = chlazeni;
        Uloha->BytoveStaniceVyrobce = rezim;
        Uloha->JakoJednaVetev = jakoJedna;
        ModelTest::TearDown();
    }
    void Pripoj(CVetev& v)
    {
        v.typ = 0;
        v.cislo = 7;
        v.Kapalina = &kapalina;
        v.tw1 = v.tw1_H = 70.0;
        v.dt = v.dt_H = 20.0;
        v.u = 0.0;
    }
    // A supply section and its return partner, both of the same kv.
    void Usek(CVetev& v, int n, int p, double kv)
    {
        static_cast<CUsek*>(v.Novy_Usek(n, p, 0))->kvVl = kv;
        static_cast<CUsek*>(v.Novy_Usek(n, p, 1))->kvVl = kv;
    }
    void Spotrebic(CVetev& v, int n, double M, double kv) { SpotrebicKv(v.Dej_Usek(n), M, kv); }
    void Priprav(CVetev& v)
    {
        v.ObnovVazbyUseku();
        v.Update_M(0);
    }
    // The distributed flows of the consumer sections, after a distribution at ZadDT1.
    std::vector<double> Rozdel(CVetev& v, int zadDT1, const std::vector<int>& spotrebice)
    {
        v.ZadDT1 = zadDT1;
        EXPECT_EQ(1, v.RozdeleniPrutoku_vetev());
        std::vector<double> M;
        for (int n : spotrebice) M.push_back(v.Dej_Usek(n)->M_Predchozi);
        return M;
    }
    CKapalina kapalina;
    int chlazeni = 0, rezim = -1, jakoJedna = 0;
};

} // namespace

TEST_F(RozdeleniTest, SinglePathMeetsTheAvailablePressure)
{
    CVetev v;
    Pripoj(v);
    Usek(v, 1, 0, 2.0);
    Usek(v, 2, 1, 1.0);
    Spotrebic(v, 2, 100.0, 0.5);
    Priprav(v);
    BoxRecorder boxy;
    const std::vector<double> M = Rozdel(v, 5000, {2});
    // 0.65 · M² = 5000: M = 87.7 kg/h; the path ends within 2 Pa of ZadDT1.
    EXPECT_NEAR(sqrt(5000.0 / 0.65), M[0], 0.1);
    EXPECT_LE(abs(v.dpvyp - 5000), 2);
    // The design flows are back in M, the distributed ones in M_Predchozi.
    EXPECT_DOUBLE_EQ(100.0, v.Dej_Usek(2)->M);
    EXPECT_DOUBLE_EQ(100.0, v.Dej_UsekZpatecky(1)->M);
    EXPECT_NEAR(M[0], v.Dej_UsekZpatecky(1)->M_Predchozi, 1e-9);
    EXPECT_FALSE(v.Stav & 0x20);
    EXPECT_TRUE(BoxRecorder::Texts().empty());
}

TEST_F(RozdeleniTest, TwoEqualParallelConsumersShareTheFlow)
{
    // 1 (kv 2) feeds 2 and 3 (kv 1, consumers kv 0.5): each path 0.6·m², the trunk 0.2·m²;
    // 0.8·m² = 5000 gives m = 79.06 kg/h. Accepted only from below, within 5000/400 = 12 Pa.
    CVetev v;
    Pripoj(v);
    Usek(v, 1, 0, 2.0);
    Usek(v, 2, 1, 1.0);
    Usek(v, 3, 1, 1.0);
    Spotrebic(v, 2, 100.0, 0.5);
    Spotrebic(v, 3, 100.0, 0.5);
    Priprav(v);
    const std::vector<double> M = Rozdel(v, 5000, {2, 3});
    EXPECT_LE(v.dpvyp, 5000);
    EXPECT_GT(v.dpvyp, 5000 - 12);
    EXPECT_NEAR(sqrt(5000.0 / 0.8), M[0], 0.1);
    // The other path within 2 Pa of the reference's loss from the node: 0.6·m².
    EXPECT_LE(fabs(0.6 * M[0] * M[0] - 0.6 * M[1] * M[1]), 2.5);

    // At 400 Pa the tolerance is 2 Pa (400/400 = 1, raised to 2).
    Rozdel(v, 400, {2, 3});
    EXPECT_LE(v.dpvyp, 400);
    EXPECT_GE(v.dpvyp, 398);
}

class RozdeleniSiteTest : public RozdeleniTest
{
public:
    using RozdeleniTest::Pripoj;
    using RozdeleniTest::Spotrebic;
    using RozdeleniTest::Usek;
};

namespace {

// Networks for the metamorphic test, each with its consumer sections.
struct Sit
{
    const char* nazev;
    std::function<void(RozdeleniSiteTest&, CVetev&)> stavba;
    std::vector<int> spotrebice;
};

} // namespace

TEST_F(RozdeleniSiteTest, FourTimesThePressureGivesTwiceTheFlows)
{
    const std::vector<Sit> site = {
        {"single path",
         [](RozdeleniSiteTest& s, CVetev& v) {
             s.Usek(v, 1, 0, 2.0);
             s.Usek(v, 2, 1, 1.0);
             s.Spotrebic(v, 2, 100.0, 0.5);
         },
         {2}},
        {"two unequal consumers",
         [](RozdeleniSiteTest& s, CVetev& v) {
             s.Usek(v, 1, 0, 2.0);
             s.Usek(v, 2, 1, 1.0);
             s.Usek(v, 3, 1, 0.7);
             s.Spotrebic(v, 2, 100.0, 0.5);
             s.Spotrebic(v, 3, 150.0, 0.8);
         },
         {2, 3}},
        {"node below a node, the other side a sub-tree",
         [](RozdeleniSiteTest& s, CVetev& v) {
             s.Usek(v, 1, 0, 3.0);
             s.Usek(v, 2, 1, 1.5);
             s.Usek(v, 3, 1, 1.5);
             for (int n : {4, 5}) s.Usek(v, n, 2, 1.0);
             for (int n : {6, 7}) s.Usek(v, n, 3, 1.0);
             for (int n : {4, 5, 6, 7}) s.Spotrebic(v, n, 100.0, 0.5);
         },
         {4, 5, 6, 7}},
    };
    for (const Sit& sit : site)
    {
        SCOPED_TRACE(sit.nazev);
        CVetev a, b;
        for (CVetev* v : {&a, &b})
        {
            Pripoj(*v);
            sit.stavba(*this, *v);
            Priprav(*v);
        }
        const std::vector<double> Ma = Rozdel(a, 4000, sit.spotrebice);
        const std::vector<double> Mb = Rozdel(b, 16000, sit.spotrebice);
        for (size_t i = 0; i < Ma.size(); i++)
        {
            ASSERT_GT(Ma[i], 1.0);
            // Both results lie below their targets within 1/400 of them: the flows within a
            // few tenths of a percent of the exact ratio.
            EXPECT_NEAR(2.0, Mb[i] / Ma[i], 0.01) << "consumer " << sit.spotrebice[i];
        }
    }
}

TEST_F(RozdeleniSiteTest, SymmetricSubTreeEndsWithEqualFlows)
{
    // The reference is consumer 4 (two nodes above it, the first in the list); 3 with its own
    // node is distributed as a temporary branch against the reference's loss from node 1.
    CVetev v;
    Pripoj(v);
    Usek(v, 1, 0, 3.0);
    Usek(v, 2, 1, 1.5);
    Usek(v, 3, 1, 1.5);
    for (int n : {4, 5}) Usek(v, n, 2, 1.0);
    for (int n : {6, 7}) Usek(v, n, 3, 1.0);
    for (int n : {4, 5, 6, 7}) Spotrebic(v, n, 100.0, 0.5);
    Priprav(v);
    const std::vector<double> M = Rozdel(v, 6000, {4, 5, 6, 7});
    for (double m : M) EXPECT_NEAR(M[0], m, 0.01 * M[0]);
    // After the temporary branch the sections are the branch's own again.
    for (int n : {3, 6, 7}) EXPECT_EQ(&v, v.Dej_Usek(n)->Vetev);
    EXPECT_EQ(v.Dej_Usek(3), v.Dej_Usek(6)->Predchozi);
    EXPECT_EQ(1, v.Dej_Usek(3)->pcislo);
    EXPECT_EQ(2, v.Dej_Usek(3)->Nasledujici.Count);
}

TEST_F(RozdeleniTest, RefusedBranchesChangeNothing)
{
    CVetev v;
    Pripoj(v);
    v.typ = 1;
    Usek(v, 1, 0, 1.0);
    Spotrebic(v, 1, 100.0, 0.5);
    Priprav(v);
    v.ZadDT1 = 5000;
    EXPECT_EQ(0, v.RozdeleniPrutoku_vetev());
    EXPECT_DOUBLE_EQ(100.0, v.Dej_Usek(1)->M);
    EXPECT_FALSE(v.Stav & 0x20);
    CVetev prazdna;
    Pripoj(prazdna);
    EXPECT_EQ(0, prazdna.RozdeleniPrutoku_vetev());
}

TEST_F(RozdeleniTest, PathWithoutLossEndsWithAMessage)
{
    // No loss anywhere: the flow rises for ever without the bound.
    CVetev v;
    Pripoj(v);
    Usek(v, 1, 0, 0.0);
    Spotrebic(v, 1, 100.0, 0.0);
    Priprav(v);
    BoxRecorder boxy;
    v.ZadDT1 = 5000;
    EXPECT_EQ(1, v.RozdeleniPrutoku_vetev());
    ASSERT_EQ(1u, BoxRecorder::Texts().size());
    EXPECT_NE(std::string::npos, BoxRecorder::Texts()[0].find("nekonvergovalo"));
    EXPECT_FALSE(v.Stav & 0x20);
    EXPECT_DOUBLE_EQ(100.0, v.Dej_Usek(1)->M);
}

TEST_F(RozdeleniTest, ParentBranchSetsItsPathsAgainstTheSubBranchsFlow)
{
    // Sub-branch V8: one path, Σk = 0.1 + 0.4 + 0.1 = 0.6; at 5000 Pa F = √(5000/0.6).
    CVetev pod;
    Pripoj(pod);
    pod.cislo = 8;
    Usek(pod, 1, 0, 1.0);
    Spotrebic(pod, 1, 100.0, 0.5);
    Priprav(pod);
    pod.ZadDT1 = 5000;
    ASSERT_EQ(1, pod.RozdeleniPrutoku_vetev());
    const double F = pod.Dej_Usek(1)->M_Predchozi;
    EXPECT_NEAR(sqrt(5000.0 / 0.6), F, 0.1);

    // Parent V7: 1 (kv 2) feeds 2 (kv 1, the sub-branch) and 3 (kv 1, a consumer kv 0.5).
    CVetev v;
    Pripoj(v);
    Usek(v, 1, 0, 2.0);
    Usek(v, 2, 1, 1.0);
    Usek(v, 3, 1, 1.0);
    Spotrebic(v, 3, 100.0, 0.5);
    CUsek* s2 = v.Dej_Usek(2);
    CSpotrebic* k = new CSpotrebic;
    k->typ = 5;
    k->vetev = &pod;
    k->usek = s2;
    s2->Spotrebic = k;
    pod.PripojnyUsek = s2;
    pod.Stav |= 0x4;
    pod.dtVyp = NoValue;
    Priprav(v);
    pod.ObnovVazbyUseku();
    EXPECT_DOUBLE_EQ(F, pod.Dej_M2Ulozeny());
    EXPECT_EQ(1, v.RozdeleniPrutoku_v_nv());
    // The sub-branch's section carries its flow; the radiator's circuit from node 1
    // (0.6·m²) meets the sub-branch's path from the node (0.1·F² there and back) within 2 Pa.
    EXPECT_NEAR(F, s2->M_Predchozi, 1e-9);
    const double m = v.Dej_Usek(3)->M_Predchozi;
    EXPECT_NEAR(F / sqrt(3.0), m, 0.1);
    EXPECT_LE(fabs(0.6 * m * m - 0.2 * F * F), 3.0);
    EXPECT_FALSE(v.Stav & 0x20);

    s2->Spotrebic->vetev = nullptr;
    pod.PripojnyUsek = nullptr;
}

TEST_F(RozdeleniTest, NetworkWithTheReferenceInASubBranch)
{
    // V1: 1 (kv 2) feeds 2 (kv 1, consumer kv 0.5) and 3 (kv 1, the sub-branch V2).
    // V2: 1 (kv 1) feeds 2 and 3 (kv 1, consumers kv 0.5). The deepest consumers are in V2.
    CVetev hlavni, pod;
    Pripoj(hlavni);
    Pripoj(pod);
    hlavni.cislo = 1;
    pod.cislo = 2;
    Usek(hlavni, 1, 0, 2.0);
    Usek(hlavni, 2, 1, 1.0);
    Usek(hlavni, 3, 1, 1.0);
    Spotrebic(hlavni, 2, 100.0, 0.5);
    Usek(pod, 1, 0, 1.0);
    Usek(pod, 2, 1, 1.0);
    Usek(pod, 3, 1, 1.0);
    Spotrebic(pod, 2, 100.0, 0.5);
    Spotrebic(pod, 3, 100.0, 0.5);
    CUsek* s3 = hlavni.Dej_Usek(3);
    CSpotrebic* k = new CSpotrebic;
    k->typ = 5;
    k->vetev = &pod;
    k->usek = s3;
    s3->Spotrebic = k;
    pod.PripojnyUsek = s3;
    pod.Stav |= 0x4;
    Priprav(pod);
    Priprav(hlavni);
    CUsek* ref = hlavni.Dej_RefUsekSite();
    ASSERT_NE(nullptr, ref);
    EXPECT_EQ(&pod, ref->Vetev);

    // What the job's step does around the network's distribution.
    BoxRecorder boxy;
    for (CVetev* v : {&hlavni, &pod})
    {
        v->UlozPrutoky();
        v->Stav |= 0x20;
    }
    hlavni.ZadDT1 = 6000;
    EXPECT_EQ(1, hlavni.RozdeleniPrutoku_v_siti());
    for (CVetev* v : {&pod, &hlavni})
    {
        v->PrevezmiPrutoky();
        v->Stav &= ~0x20u;
    }
    EXPECT_LE(hlavni.dpvyp, 6000);
    EXPECT_GT(hlavni.dpvyp, 6000 - 30);
    const double a = pod.Dej_Usek(2)->M_Predchozi, b = pod.Dej_Usek(3)->M_Predchozi;
    EXPECT_GT(a, 1.0);
    EXPECT_NEAR(a, b, 0.01 * a);
    EXPECT_GT(hlavni.Dej_Usek(2)->M_Predchozi, 1.0);
    EXPECT_TRUE(BoxRecorder::Texts().empty());

    s3->Spotrebic->vetev = nullptr;
    pod.PripojnyUsek = nullptr;
}

namespace {

// The numbers of the sections named in the trace's closing texts, in order.
std::vector<int> UzavreneUseky(const std::vector<tracecapture::Message>& zpravy)
{
    std::vector<int> cisla;
    for (const tracecapture::Message& m : zpravy)
    {
        int c = 0;
        if (sscanf(m.text.c_str(), "   usek %d uzavren (4)", &c) == 1) cisla.push_back(c);
    }
    return cisla;
}

bool ObsahujeText(const std::vector<tracecapture::Message>& zpravy, const std::string& text)
{
    for (const tracecapture::Message& m : zpravy)
        if (m.text.find(text) != std::string::npos) return true;
    return false;
}

} // namespace

// Node 1 feeds consumers 2 and 3; section 1 has a fixed loss of 30 000 Pa at any flow, more
// than the 20 000 Pa available: whatever flow a reference takes, the branch needs more than
// it has, so every reference is driven down to nothing and closed.
TEST_F(RozdeleniTest, NetworkReferencesTakingTurnsEndWithTheMessage)
{
    CVetev v;
    Pripoj(v);
    Usek(v, 1, 0, 2.0);
    Usek(v, 2, 1, 1.0);
    Usek(v, 3, 1, 1.0);
    Spotrebic(v, 2, 100.0, 0.5);
    Spotrebic(v, 3, 100.0, 0.5);
    v.Dej_Usek(1)->dpVl = 30000;
    Priprav(v);
    v.ZadDT1 = 20000;

    // The network variant opens closed sections again at every pass reset: 2 closes, 3 is the
    // reference and its passes open 2 again, 3 closes, 2 is chosen again, and so on. Only the
    // bound on the passes ends it, with the warning through the message box.
    // (Here after 50 passes instead of 20 000, so that the test traces less.)
    BoxRecorder boxy;
    tracecapture::Take();
    v.UlozPrutoky();
    v.Stav |= 0x20;
    const int mez = RozdeleniMaxPruchodu;
    RozdeleniMaxPruchodu = 50;
    EXPECT_EQ(1, v.RozdeleniPrutoku_v_siti());
    RozdeleniMaxPruchodu = mez;
    v.PrevezmiPrutoky();
    const std::vector<tracecapture::Message> stopa = tracecapture::Session::Instance().TakeMessages();
    const std::vector<int> uzavrene = UzavreneUseky(stopa);
    // About eight passes drive a reference from half its flow below 0.1 kg/h: some six closings.
    ASSERT_GT(uzavrene.size(), 4u);
    // 2 and 3 take turns: each closing names the other section than the one before.
    for (size_t i = 0; i < uzavrene.size(); i++)
    {
        ASSERT_TRUE(uzavrene[i] == 2 || uzavrene[i] == 3) << i;
        if (i > 0) ASSERT_NE(uzavrene[i - 1], uzavrene[i]) << i;
    }
    EXPECT_TRUE(ObsahujeText(stopa, "***** VYPOCET UKONCEN PO 50 PRUCHODECH, V7"));
    ASSERT_EQ(1u, BoxRecorder::Texts().size());
    EXPECT_NE(std::string::npos, BoxRecorder::Texts()[0].find("nekonvergovalo"));
    EXPECT_FALSE(v.Stav & 0x20);

    // The branch variant keeps a closed section closed: after 2 and 3 no reference is left and
    // the distribution ends above its target. That is no solution: the user is told so, and
    // the flows reached stay.
    BoxRecorder::Texts().clear();
    EXPECT_EQ(1, v.RozdeleniPrutoku_vetev());
    const std::vector<tracecapture::Message> stopa2 = tracecapture::Session::Instance().TakeMessages();
    EXPECT_EQ((std::vector<int>{2, 3}), UzavreneUseky(stopa2));
    EXPECT_TRUE(ObsahujeText(stopa2, "***** V7 rozdeleni skoncilo mimo pasmo, dpVyp = "));
    EXPECT_GT(v.dpvyp, 20000);
    ASSERT_EQ(1u, BoxRecorder::Texts().size());
    EXPECT_NE(std::string::npos, BoxRecorder::Texts()[0].find("Rozdělení průtoků ve větvi"));
    EXPECT_NE(std::string::npos, BoxRecorder::Texts()[0].find("nekonvergovalo"));
    EXPECT_FALSE(v.Stav & 0x20);
    tracecapture::Session::Instance().End();
}

// While a branch distributes its flows its sections' T-pieces count fixed coefficients: a
// kind-1 T-piece is then exactly an entered coefficient of 0.6, whatever the flows.
TEST_F(RozdeleniTest, TPiecesCountFixedCoefficientsWhileDistributing)
{
    CKUTrubky trubka;
    trubka.Drsnost = 0.045;
    CDNTrubky rozmer;
    rozmer.d1 = 21.3;
    rozmer.s = 2.6;
    rozmer.DN = 15;
    auto postav = [&](CVetev& v, bool tkus) {
        Pripoj(v);
        Usek(v, 1, 0, 2.0);
        Usek(v, 2, 1, 1.0);
        Usek(v, 3, 1, 1.0);
        Spotrebic(v, 2, 100.0, 0.5);
        Spotrebic(v, 3, 150.0, 0.8);
        for (int n : {1, 2, 3})
            for (CUsek* u : {v.Dej_Usek(n), v.Dej_UsekZpatecky(n)})
            {
                u->TypTrubky = &trubka;
                u->RozmerTrubky = &rozmer;
                u->DN = rozmer.DN;
            }
        CUsek* u = v.Dej_Usek(2);
        if (tkus)
        {
            u->Odpory.Array.Add(new COdporZ(1));
            // An elbow counts nothing while the flows are distributed.
            COdporZ* koleno = new COdporZ(21);
            koleno->dzeta = 1.0;
            u->Odpory.Array.Add(koleno);
        }
        else
            u->zadany_soucinitel_Z = 0.6;
        Priprav(v);
    };
    CVetev a, b;
    postav(a, true);
    postav(b, false);
    CUsek* u = a.Dej_Usek(2);
    // Outside a distribution the T-piece follows the flows of section 1 and of its own.
    const double mimo = u->Dej_SumaZeta();
    EXPECT_NE(0.6, mimo);
    a.Stav |= 0x20;
    EXPECT_DOUBLE_EQ(0.6, u->Dej_SumaZeta());
    EXPECT_DOUBLE_EQ(0.6, u->Dej_SumaZetaSkupiny(1));
    EXPECT_DOUBLE_EQ(0.0, u->Dej_SumaZetaSkupiny(0));
    a.Stav &= ~0x20u;
    EXPECT_DOUBLE_EQ(mimo, u->Dej_SumaZeta());

    BoxRecorder boxy;
    const std::vector<double> Ma = Rozdel(a, 6000, {2, 3});
    const std::vector<double> Mb = Rozdel(b, 6000, {2, 3});
    ASSERT_GT(Ma[0], 1.0);
    for (size_t i = 0; i < Ma.size(); i++) EXPECT_EQ(Ma[i], Mb[i]) << i;
    EXPECT_EQ(a.dpvyp, b.dpvyp);
    // Finished, the branch is out of the distribution state and the T-piece follows the flows again.
    EXPECT_FALSE(a.Stav & 0x20);
    EXPECT_DOUBLE_EQ(mimo, u->Dej_SumaZeta());
    a.Kapalina = b.Kapalina = nullptr;
}
