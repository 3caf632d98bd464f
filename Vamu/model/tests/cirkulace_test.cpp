// The circulation over the whole job: the refusals, the iteration's ends (the 5000-cycle
// question, a circuit its flow cannot cool) and the heat balance of generated networks.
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
