// The circulation over the whole job: the refusals, the iteration's ends (the 5000-cycle
// question, a circuit its flow cannot cool) and the heat balance of generated networks.
#include <limits.h>
#include <math.h>

#include <memory>
#include <string>

#include "CallStack.h"
#include "Uloha.h"
#include "Vychozi.h"
#include "commdef.h"
#include "generovana_sit.h"
#include "progressspy.h"
#include "test_util.h"
#include "tracecapture.h"

namespace {

class Cirkulace : public VamuTest
{
protected:
    void SetUp() override
    {
        VamuTest::SetUp();
        CallStackSkipBenchmark();
        m_zasobnik.reset(new CCallStack);
        dosavadni = Uloha;
        uloha.reset(new CUloha);
        Uloha = uloha.get();
    }
    void TearDown() override
    {
        Uloha = dosavadni;
        uloha.reset();
        m_zasobnik.reset();
        VamuTest::TearDown();
    }
    static bool Hodnota(double x) { return !isnan(x) && !IsNoValue(x); }

    // Every circuit and CV section of the branch and of its sub-branches.
    static void SectiZtraty(const CVetev* v, double& ztraty, int hloubka = 0)
    {
        const TIdPtrArray<CUsek>* seznamy[2] = {&v->UsekyOkruhu, &v->UsekyCV};
        for (const TIdPtrArray<CUsek>* seznam : seznamy)
            for (int i = 0; i < seznam->Count; i++)
            {
                const CUsek* u = seznam->Array.At(i);
                if (u && Hodnota(u->Qu) && u->Qu > 0.0) ztraty += u->Ztraty;
            }
        for (int i = 0; i < v->UsekyCV.Count && hloubka < 8; i++)
        {
            const CUsek* u = v->UsekyCV.Array.At(i);
            if (u && u->Spotrebic && u->Spotrebic->Druh == CSpotrebic::Podvetev && u->Spotrebic->Vetev)
                SectiZtraty(u->Spotrebic->Vetev, ztraty, hloubka + 1);
        }
    }

    // The heat the circulation water of a system gives off between the source and its return
    // is what its flow carries: M/3600 · c · (tw1TV − t of the return), and every circuit
    // ends at least as warm as the limit.
    void OverBilanci(const char* co)
    {
        SCOPED_TRACE(co);
        const double limit = uloha->tw1TV - uloha->dt;
        int soustav = 0;
        for (int i = 0; i < uloha->SeznamVetvi.Count; i++)
        {
            CVetev* v = uloha->SeznamVetvi.Array.At(i);
            if (v->Dej_OdbockaOkruhu())
            {
                ASSERT_TRUE(Hodnota(v->Dej_tk())) << "V" << v->Cislo;
                EXPECT_GE(v->Dej_tk(), limit - 1e-9) << "V" << v->Cislo;
            }
            if (v->Stav & (CVetev::PripojenaTV | CVetev::PripojenaCV)) continue;
            CUsek* prvni = v->Dej_PrvniUsekCV();
            ASSERT_NE(nullptr, prvni);
            const double M = prvni->M;
            const double tNavrat = prvni->tKon[0];
            ASSERT_GT(M, 0.0);
            ASSERT_LT(tNavrat, uloha->tw1TV);
            const double c = uloha->Kapalina.Dej_c((uloha->tw1TV + tNavrat) / 2.0);
            const double teplo = M / 3600.0 * c * (uloha->tw1TV - tNavrat);
            double ztraty = 0.0;
            SectiZtraty(v, ztraty);
            EXPECT_NEAR(teplo, ztraty, 0.01 * teplo) << "V" << v->Cislo << " M " << M << " tk " << tNavrat;
            soustav++;
        }
        EXPECT_GT(soustav, 0);
    }

    std::unique_ptr<CCallStack> m_zasobnik;
    std::unique_ptr<CUloha> uloha;
    CUloha* dosavadni = nullptr;
};

TEST_F(Cirkulace, BilanceNezavislychOkruhu)
{
    for (unsigned seed : {1u, 7u, 42u})
    {
        uloha.reset(new CUloha);
        Uloha = uloha.get();
        generator::Sit sit(*uloha, seed);
        for (int i = 0; i < 3; i++) sit.NezavislyOkruh(12 + 5 * i);
        BoxRecorder boxy;
        testkit::ProgressSpy prubeh;
        ASSERT_EQ(1, uloha->Vypocet_ulohy()) << (BoxRecorder::Texts().empty() ? "" : BoxRecorder::Texts()[0]);
        EXPECT_EQ(0, prubeh.Depth());
        EXPECT_EQ(0, uloha->NeplatneVysledkyCV);
        OverBilanci(("seed " + std::to_string(seed)).c_str());
        // Each circuit's flow came from 10000 kg/h halved n times, then raised by 0.5 kg/h
        // steps until its cooling was within Δt.
        for (int i = 0; i < uloha->SeznamVetvi.Count; i++)
        {
            const CVetev* v = uloha->SeznamVetvi.Array.At(i);
            const double M = v->Dej_OdbockaOkruhu()->McOdbocky;
            bool cesta = false;
            for (int n = 0; n < 60 && !cesta; n++)
            {
                const double kroky = (M - 10000.0 / pow(2.0, n)) / 0.5;
                cesta = kroky > -1e-9 && fabs(kroky - floor(kroky + 0.5)) < 1e-6;
            }
            EXPECT_TRUE(cesta) << "V" << v->Cislo << " " << M;
            EXPECT_LE(v->tw1TV - v->Dej_tk(), uloha->dt) << "V" << v->Cislo;
        }
    }
}

TEST_F(Cirkulace, BilancePodrizenychOkruhu)
{
    for (unsigned seed : {3u, 11u})
    {
        uloha.reset(new CUloha);
        Uloha = uloha.get();
        generator::Sit sit(*uloha, seed);
        sit.Soustava(15, 3, 10);
        BoxRecorder boxy;
        testkit::ProgressSpy prubeh;
        ASSERT_EQ(1, uloha->Vypocet_ulohy()) << (BoxRecorder::Texts().empty() ? "" : BoxRecorder::Texts()[0]);
        EXPECT_EQ(0, prubeh.Depth());
        OverBilanci(("seed " + std::to_string(seed)).c_str());
    }
}

}  // namespace

namespace {

TEST_F(Cirkulace, OdmitnutiDelkyAVicehlavnichVetvi)
{
    {
        generator::Sit sit(*uloha, 5u);
        sit.NezavislyOkruh(8);
        CVetev* v2 = sit.NezavislyOkruh(8);
        v2->Dej_UsekCV(1)->L = 0.0;
        BoxRecorder boxy;
        EXPECT_EQ(0, uloha->Vypocet_ulohy());
        ASSERT_FALSE(BoxRecorder::Texts().empty());
        EXPECT_EQ("Není zadána délka úseku 1CV větve V2. Výpočet nelze provést.", BoxRecorder::Texts().back());
    }
    uloha.reset(new CUloha);
    Uloha = uloha.get();
    {
        generator::Sit sit(*uloha, 5u);
        sit.Soustava(6, 1, 5);
        sit.Soustava(6, 1, 5);
        BoxRecorder boxy;
        EXPECT_EQ(0, uloha->Vypocet_ulohy());
        ASSERT_FALSE(BoxRecorder::Texts().empty());
        EXPECT_EQ("V zakázce je více hlavních větví. Výpočet nelze provést.", BoxRecorder::Texts().back());
    }
}

// Surroundings as warm as the hot water, or warmer, never cool a circuit by the threshold:
// lowering the flow ends, as a circuit whose flow does not change its end temperature.
TEST_F(Cirkulace, OkoliUTeplotyTeleVodyKonci)
{
    struct Pripad
    {
        bool podrizene;
        double to;
        const char* zprava;
    } pripady[] = {
        {false, 52.0, "Chyba v zadani. Cirkulace nelze pocitat. Zmena M neovlivnuje tk"},
        {false, 60.0, "Chyba v zadani. Cirkulace nelze pocitat. Zmena M neovlivnuje tk"},
        {true, 54.5, "Chyba v zadani. Cirkulace nelze pocitat. Zmena M nevlivnuje tk"},
        {true, 58.0, "Chyba v zadani. Cirkulace nelze pocitat. Zmena M nevlivnuje tk"},
    };
    for (const Pripad& p : pripady)
    {
        SCOPED_TRACE(p.to);
        uloha.reset(new CUloha);
        Uloha = uloha.get();
        generator::Nastaveni n;
        n.to = p.to;
        generator::Sit sit(*uloha, 9u, n);
        if (p.podrizene)
            sit.Soustava(8, 2, 6);
        else
            sit.NezavislyOkruh(10);
        uloha->NeplatneVysledkyCV = 1;
        BoxRecorder boxy;
        testkit::ProgressSpy prubeh;
        tracecapture::Take();
        EXPECT_EQ(1, uloha->Vypocet_vc());
        const std::string stopa = tracecapture::Take();
        EXPECT_NE(std::string::npos, stopa.find(p.zprava)) << stopa;
        EXPECT_EQ(0, prubeh.Depth());
        EXPECT_EQ(0, uloha->NeplatneVysledkyCV);
    }
}

// The iteration stops when the warmest circuit ends within Δt/10 of the limit when the flows
// are to be optimised, within Δt otherwise.
TEST_F(Cirkulace, PresnostOptimalizace)
{
    for (int optimalizovat : {0, 1})
    {
        SCOPED_TRACE(optimalizovat);
        uloha.reset(new CUloha);
        Uloha = uloha.get();
        generator::Sit sit(*uloha, 21u);
        sit.Soustava(12, 3, 9);
        uloha->OptimalizovatM = optimalizovat;
        BoxRecorder boxy;
        ASSERT_EQ(1, uloha->Vypocet_ulohy());
        EXPECT_TRUE(BoxRecorder::Texts().empty());
        const double limit = uloha->tw1TV - uloha->dt;
        const CVetev* H = uloha->Dej_VetevMaxTk();
        ASSERT_NE(nullptr, H);
        EXPECT_LE(H->Dej_tk() - limit, optimalizovat ? uloha->dt / 10.0 : uloha->dt);
        for (int i = 0; i < uloha->SeznamVetvi.Count; i++)
        {
            const CVetev* v = uloha->SeznamVetvi.Array.At(i);
            if (v->Dej_OdbockaOkruhu()) EXPECT_GE(v->Dej_tk(), limit);
            // A step is never below 1 kg/h and no control flow below the minimum.
            if (v->Stav & CVetev::PripojenaTV)
            {
                EXPECT_GE(v->Rezerva, 1.0);
                EXPECT_GE(v->Dej_OdbockaOkruhu()->McOdbocky, v->McMin);
            }
        }
        OverBilanci("po optimalizaci");
    }
}

// After 5000 cycles the user is asked whether to go on; No keeps the flows reached and the
// calculation finishes its remaining steps.
TEST_F(Cirkulace, Otazka5000CykluNe)
{
    // The test asks after 40 cycles.
    EXPECT_EQ(5000, DavkaCyklu);
    const int davka = DavkaCyklu;
    DavkaCyklu = 40;
    generator::Nastaveni n;
    n.dt = 0.0003;
    generator::Sit sit(*uloha, 4u, n);
    sit.Soustava(6, 2, 5);
    BoxRecorder boxy;  // answers OK, which is not Yes
    testkit::ProgressSpy prubeh;
    const int vysledek = uloha->Vypocet_vc();
    DavkaCyklu = davka;
    EXPECT_EQ(1, vysledek);
    ASSERT_EQ(1u, BoxRecorder::Texts().size());
    EXPECT_EQ("Proběhlo 40 cyklů výpočtu cirkulační vody. Výpočet nebyl dokončen.\n"
              "Pokračovat ve výpočtu dalších 40 cyklů?",
              BoxRecorder::Texts()[0]);
    EXPECT_EQ(0, prubeh.Depth());
    EXPECT_EQ(0, uloha->NeplatneVysledkyCV);
    // The remaining steps ran: circulation sizes, the feet's pressures and the heat losses.
    CVetev* hlavni = uloha->SeznamVetvi.Array.At(0);
    EXPECT_NE(INT_MIN, hlavni->dpmin1CV);
    EXPECT_GT(hlavni->Dej_PrvniUsekCO()->Ztraty, 0.0);
    bool zaznam = false;
    for (const std::string& r : prubeh.lines) zaznam = zaznam || r.find("počet cyklů 41") != std::string::npos;
    EXPECT_TRUE(zaznam);
}

}  // namespace

namespace {

// The circuit lists: copies of the TV sections from each branch-off back to the source
// through the parents, each pointing to its TV section and back.
TEST_F(Cirkulace, OkruhyOdOdbockyKeZdroji)
{
    generator::Sit sit(*uloha, 13u);
    CVetev* hlavni = sit.Soustava(8, 2, 6);
    for (int i = 0; i < uloha->SeznamVetvi.Count; i++) uloha->SeznamVetvi.Array.At(i)->Propoj(6);
    uloha->VytvorOkruhy();
    for (int i = 0; i < uloha->SeznamVetvi.Count; i++)
    {
        CVetev* v = uloha->SeznamVetvi.Array.At(i);
        SCOPED_TRACE(v->Cislo);
        // Marked: exactly the TV sections on the way from a branch-off (here or below) back.
        for (int j = 0; j < v->UsekyTV.Count; j++)
        {
            CUsek* t = v->UsekyTV.Array.At(j);
            bool naCeste = false;
            for (int k = 0; k < uloha->SeznamVetvi.Count && !naCeste; k++)
            {
                CVetev* w = uloha->SeznamVetvi.Array.At(k);
                CUsek* u = nullptr;
                for (int m = 0; m < w->UsekyTV.Count; m++)
                    if (w->UsekyTV.Array.At(m)->Priznaky & CUsek::OdbockaCV) u = w->UsekyTV.Array.At(m);
                while (u && !naCeste)
                {
                    naCeste = u == t;
                    u = u->Predchozi ? u->Predchozi : u->Vetev->UsekPripojeniTV;
                }
            }
            EXPECT_EQ(naCeste, (t->Priznaky & CUsek::MaKopiiVOkruhu) != 0) << t->Cislo;
            CUsek* kopie = v->Dej_UsekCO(t->Cislo);
            EXPECT_EQ(naCeste, kopie != nullptr) << t->Cislo;
            if (!kopie) continue;
            EXPECT_NE(0, kopie->Priznaky & CUsek::KopieVOkruhu);
            EXPECT_EQ(t->CisloPredchoziho, kopie->CisloPredchoziho);
            EXPECT_EQ(t, kopie->PartnerTV);
            EXPECT_EQ(kopie, t->PartnerTV);
            EXPECT_EQ(t->L, kopie->L);
        }
    }
    EXPECT_GT(hlavni->UsekyOkruhu.Count, 0);
    // Built again, the lists do not grow.
    const int pocet = hlavni->UsekyOkruhu.Count;
    uloha->VytvorOkruhy();
    EXPECT_EQ(pocet, hlavni->UsekyOkruhu.Count);
}

// Among the circuits that hang on others, the coldest and the warmest end; a tie goes to the
// first in list order, and a branch with its own circuit is not one of them.
TEST_F(Cirkulace, NejstudenejsiANejteplejsiOkruh)
{
    CUsek pripojeni;
    double tk[] = {50.0, 48.0, 48.0, 52.0, 52.0, 40.0};
    for (int i = 0; i < 6; i++)
    {
        CVetev* v = new CVetev;
        v->Cislo = i + 1;
        uloha->SeznamVetvi.Array.Add(v);
        CUsek* k = new CUsek;
        k->Priznaky = CUsek::TV | CUsek::KopieVOkruhu | CUsek::OdbockaCV;
        k->tKon[0] = tk[i];
        v->UsekyOkruhu.Array.Add(k);
        if (i < 5) v->UsekPripojeniTV = &pripojeni;
        else v->UsekyCV.Array.Add(new CUsek);  // its own circuit: not compared
    }
    EXPECT_EQ(2, uloha->Dej_VetevMinTk()->Cislo);
    EXPECT_EQ(4, uloha->Dej_VetevMaxTk()->Cislo);
    for (int i = 0; i < 6; i++) uloha->SeznamVetvi.Array.At(i)->UsekPripojeniTV = nullptr;
}

}  // namespace
