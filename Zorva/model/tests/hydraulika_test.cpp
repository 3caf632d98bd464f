// Friction factor, pipe gradient and kv loss: the program's own golden values, and the
// comparison with independent references.
#include <math.h>
#include <stdint.h>

#include "Globals.h"
#include "OdporZ.h"
#include "commdef.h"
#include "model_test_util.h"
#include "tracecapture.h"

namespace {

class Hydraulika : public ModelTest
{
};

// The kv loss 100 · M² / (ρ · kv²) of values far out of range (a damaged job: a kv of 1e-300,
// a flow of 7.7e262 kg/h) raises no floating-point flag, underflow included: a vanishing kv or
// density, or an enormous flow, gives the largest loss; a vanishing flow or an enormous kv none.
TEST_F(Hydraulika, KvLossOfAbsurdValuesStaysInRange)
{
    const struct
    {
        double kv, M, ro;
        int ocekavano;
    } pripady[] = {
        {1e-300, 100.0, 1000.0, INT32_MAX}, {1.0, 7.7e262, 1000.0, INT32_MAX}, {1.0, 100.0, 1e-300, INT32_MAX},
        {1e-7, 1.0, 1000.0, INT32_MAX},     {1e300, 100.0, 1000.0, 0},         {1.0, 1e-300, 1000.0, 0},
        {1.0, 100.0, 1e300, 0},             {1e60, 1.0, 1000.0, 0},
        {1.0, 1000.0, 1000.0, 100000},  // 100 · 1000² / (1000 · 1²)
    };
    _clearfp();
    for (const auto& p : pripady)
        EXPECT_EQ(p.ocekavano, Dej_dpKv(p.kv, p.M, p.ro)) << p.kv << " " << p.M << " " << p.ro;
    EXPECT_EQ(0u, _statusfp() & (_SW_UNDERFLOW | _SW_OVERFLOW | _SW_ZERODIVIDE | _SW_INVALID));
}

// Values the program has always given; results must stay exactly these.
TEST_F(Hydraulika, GoldenValuesOfTheProgram)
{
    struct Pripad
    {
        const char* co;
        double spocteno, ocekavano, tolerance;
    };
    double lambda = 0.0;
    const Pripad pripady[] = {
        // Four Newton steps; the converged root 0.0309984 is not the answer.
        { "lambda k=0.0015 d=20 Re=1e4", Dej_Lambda(0.0015, 20.0, 10000.0), 0.0309959, 5e-8 },
        { "lambda Re=3150 (transition)", Dej_Lambda(0.0015, 20.0, 3150.0), 0.030150, 5e-7 },
        { "lambda Re=4000", Dej_Lambda(0.0015, 20.0, 4000.0), 0.039983, 5e-7 },
        { "lambda Re=2300 laminar", Dej_Lambda(0.0015, 20.0, 2300.0), 64.0 / 2300.0, 0.0 },
        { "R", Dej_R(1000.0, 1e-6, 0.0015, 0.02, 0.5, 0.15), 176.84, 0.005 },
        { "dp kv=2.5 M=400", (double)Dej_dpKv(2.5, 400.0, 983.2), 2604.0, 0.0 },
        { "dp kv=1 M=1000", (double)Dej_dpKv(1.0, 1000.0, 1000.0), 100000.0, 0.0 },
        { "dp kv=0", (double)Dej_dpKv(0.0, 400.0, 983.2), 0.0, 0.0 },
        { "dp M=0", (double)Dej_dpKv(2.5, 0.0, 983.2), 0.0, 0.0 },
        { "dp rho=0", (double)Dej_dpKv(2.5, 400.0, 0.0), 0.0, 0.0 },
        { "dp rho=NoValue", (double)Dej_dpKv(2.5, 400.0, NoValue), 0.0, 0.0 },
        { "R M=0", Dej_R(1000.0, 1e-6, 0.0015, 0.02, 0.5, 0.0), 0.0, 0.0 },
        { "R w=0", Dej_R(1000.0, 1e-6, 0.0015, 0.02, 0.0, 0.15), NoValue, 0.0 },
        { "R rho=NoValue", Dej_R(NoValue, 1e-6, 0.0015, 0.02, 0.5, 0.15), NoValue, 0.0 },
        { "R rho=0", Dej_R(0.0, 1e-6, 0.0015, 0.02, 0.5, 0.15), NoValue, 0.0 },
        { "R d=0", Dej_R(1000.0, 1e-6, 0.0015, 0.0, 0.5, 0.15), NoValue, 0.0 },
        { "R nu=NaN", Dej_R(1000.0, nan(""), 0.0015, 0.02, 0.5, 0.15), NoValue, 0.0 },
        { "R smooth pipe k=0", Dej_R(1000.0, 1e-6, 0.0, 0.02, 0.5, 0.15), NoValue, 0.0 },
        { "lambda d=0", Dej_Lambda(0.0015, 0.0, 10000.0), NoValue, 0.0 },
        { "lambda Re=0", Dej_Lambda(0.0015, 20.0, 0.0), NoValue, 0.0 },
        { "lambda d=0 Re=0", Dej_Lambda(0.0015, 0.0, 0.0), NoValue, 0.0 },
        { "VypocetLambda d=0 status", (double)VypocetLambda(0.0015, 0.0, 1e4, lambda), 0.0, 0.0 },
    };
    for (const Pripad& p : pripady) EXPECT_NEAR(p.spocteno, p.ocekavano, p.tolerance) << p.co;

    // A smooth pipe is a valid friction factor (only the gradient refuses it).
    EXPECT_GT(Dej_Lambda(0.0, 20.0, 1e5), 0.0);
    // The transition is continuous at both ends.
    EXPECT_NEAR(Dej_Lambda(0.0015, 20.0, 2300.0001), 64.0 / 2300.0, 1e-8);
    EXPECT_NEAR(Dej_Lambda(0.0015, 20.0, 3999.9999), Dej_Lambda(0.0015, 20.0, 4000.0), 1e-8);
    // λ stays untouched when nothing can be computed.
    lambda = 0.5;
    EXPECT_EQ(VypocetLambda(0.0015, 20.0, 0.0, lambda), 0);
    EXPECT_EQ(lambda, 0.5);
}

// Colebrook–White (C. F. Colebrook, "Turbulent flow in pipes, with particular reference to the
// transition region between the smooth and rough pipe laws", J. Inst. Civil Eng. 11 (1939)
// 133–156), 1/√λ = −2·log10(k/(3.71·d) + 2.51/(Re·√λ)), solved here to full precision by
// fixed-point iteration on 1/√λ, independently of the program's Newton method.
double ColebrookPresne(double k, double d, double Re)
{
    double y = 7.0;  // 1/√λ
    for (int i = 0; i < 200; i++)
    {
        double dalsi = -2.0 * log10(k / (3.71 * d) + 2.51 * y / Re);
        if (fabs(dalsi - y) < 1e-14) return 1.0 / (dalsi * dalsi);
        y = dalsi;
    }
    return 1.0 / (y * y);
}

TEST_F(Hydraulika, TurbulentFrictionFactorAgreesWithExactColebrookWithinHalfAPercent)
{
    const double drsnosti[] = { 0.0015, 0.007, 0.05, 0.2, 1.0, 3.0 };
    const double prumery[] = { 10.0, 20.0, 50.0, 100.0, 300.0 };
    const double reynolds[] = { 4e3, 6e3, 1e4, 3e4, 1e5, 3e5, 1e6, 3e6, 1e7 };
    double nejhorsi = 0.0;
    for (double k : drsnosti)
        for (double d : prumery)
            for (double Re : reynolds)
            {
                double presne = ColebrookPresne(k, d, Re);
                double program = Dej_Lambda(k, d, Re);
                double odchylka = fabs(program / presne - 1.0);
                nejhorsi = fmax(nejhorsi, odchylka);
                EXPECT_LT(odchylka, 0.005) << "k=" << k << " d=" << d << " Re=" << Re << " exact " << presne
                                           << " program " << program;
            }
    RecordProperty("worst_relative_difference", std::to_string(nejhorsi));
}

// Hagen–Poiseuille: λ = 64/Re for laminar flow in a round pipe, whatever the roughness.
TEST_F(Hydraulika, LaminarFrictionFactorIs64OverRe)
{
    for (double Re : { 1.0, 10.0, 500.0, 1000.0, 2000.0, 2300.0 })
        for (double k : { 0.0015, 1.0 }) EXPECT_DOUBLE_EQ(Dej_Lambda(k, 20.0, Re), 64.0 / Re) << Re;
}

// The gradient is the Darcy–Weisbach law R = λ/d · ρw²/2 with the program's 8/3.14².
TEST_F(Hydraulika, GradientIsDarcyWeisbachWithTheProgramsConstant)
{
    const double ro = 983.2, ni = 4.75e-7, k = 0.007, d = 0.0272;
    const double M = 0.25;                      // kg/s
    const double w = M / ro / (3.14159265358979 * d * d / 4.0);
    const double lambda = Dej_Lambda(k, d * 1000.0, w * d / ni);
    const double darcy = lambda / d * ro * w * w / 2.0;
    EXPECT_NEAR(Dej_R(ro, ni, k, d, w, M) / darcy, 0.8114 / (8.0 / (M_PI * M_PI)), 1e-12);
}

// Zero diameter or Reynolds number is an information message of the trace, never a box; the
// diameter is checked first. The gradient and the kv loss never trace.
TEST_F(Hydraulika, ZeroDiameterOrReynoldsNumberIsTracedAsInformation)
{
    BoxRecorder boxy;
    tracecapture::Take();
    Dej_Lambda(0.0015, 0.0, 0.0);
    std::vector<tracecapture::Message> zpravy = tracecapture::Session::Instance().TakeMessages();
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].text, "Colebrook - Vnitrni prumer trubky d = 0");
    EXPECT_EQ(zpravy[0].type, 0u);
    EXPECT_NE(zpravy[0].file.find("Globals"), std::string::npos) << zpravy[0].file;

    Dej_Lambda(0.0015, 20.0, 0.0);
    EXPECT_EQ(tracecapture::Take(), "Colebrook - Reynoldsovo cislo Re = 0\n");

    Dej_R(1000.0, 1e-6, 0.0015, 0.0, 0.5, 0.15);
    Dej_dpKv(0.0, 400.0, 983.2);
    EXPECT_EQ(tracecapture::Take(), "");
    EXPECT_TRUE(BoxRecorder::Texts().empty());
    tracecapture::Session::Instance().End();
}

TEST_F(Hydraulika, RoomDataSourceByCode)
{
    SeznamZdrojuDat.DeleteAll();
    EXPECT_EQ(IndexZdrojeDat('A'), -1);
    for (char kod : { 'A', 'B', 'A' }) SeznamZdrojuDat.Add(new structZdrojDat{ CString("zdroj"), kod });
    EXPECT_EQ(IndexZdrojeDat('A'), 0);
    EXPECT_EQ(IndexZdrojeDat('B'), 1);
    EXPECT_EQ(IndexZdrojeDat('C'), -1);
    SeznamZdrojuDat.DeleteAll();
}

TEST_F(Hydraulika, NegativeRoughnessEndsWithoutATrap)
{
    double lambda = 0.0;
    EXPECT_EQ(VypocetLambda(-5.0, 20.0, 1e5, lambda), 1);
    EXPECT_FALSE(isnan(lambda));
}

}  // namespace
