// Friction factor, pipe gradient, kv loss, the job file's signature and the release of the
// catalogue libraries.
#include <math.h>

#include "Globals.h"
#include "commdef.h"
#include "test_util.h"
#include "tracecapture.h"

namespace {

class Globals : public MurvexTest
{
};

// Colebrook–White, 1/√λ = −2·log10(k/(3.71·d) + 2.51/(Re·√λ)), solved to full precision by
// fixed-point iteration on 1/√λ, independently of the program's Newton method.
double ColebrookPresne(double k, double d, double Re)
{
    double y = 7.0;
    for (int i = 0; i < 200; i++)
    {
        double dalsi = -2.0 * log10(k / (3.71 * d) + 2.51 * y / Re);
        if (fabs(dalsi - y) < 1e-14) return 1.0 / (dalsi * dalsi);
        y = dalsi;
    }
    return 1.0 / (y * y);
}

TEST_F(Globals, FrictionFactorLaminarTransitionAndTurbulent)
{
    double lambda = 0.0;
    ASSERT_EQ(VypoctiLambda(0.0015, 20.0, 2000.0, &lambda), 1);
    EXPECT_DOUBLE_EQ(lambda, 0.032);
    EXPECT_DOUBLE_EQ(Dej_Lambda(1.0, 20.0, 2300.0), 64.0 / 2300.0);

    double turbulent4000 = 0.0;
    ASSERT_EQ(Dej_LambdaColebrook(&turbulent4000, 0.0015, 20.0, 4000.0), 1);
    EXPECT_DOUBLE_EQ(Dej_Lambda(0.0015, 20.0, 4000.0), turbulent4000);
    // 3150 is half-way between 2300 and 4000: the mean of the laminar value at 3150 and the
    // turbulent value at 4000.
    EXPECT_NEAR(Dej_Lambda(0.0015, 20.0, 3150.0), (64.0 / 3150.0 + turbulent4000) / 2.0, 1e-12);
}

// Published Moody-chart values (Colebrook): Re 1e5 with k/d 0.001 gives 0.0222, a smooth pipe
// 0.0180; and across the chart the program stays within 1 % of the exact root.
TEST_F(Globals, ColebrookAgreesWithExactRootsWithinOnePercent)
{
    EXPECT_NEAR(Dej_Lambda(0.02, 20.0, 1e5), 0.0222, 0.0222 * 0.01);
    EXPECT_NEAR(Dej_Lambda(0.0, 20.0, 1e5), 0.0180, 0.0180 * 0.01);
    const double drsnosti[] = { 0.0, 0.0015, 0.05, 0.2, 1.0 };
    const double prumery[] = { 10.0, 25.0, 100.0 };
    const double reynolds[] = { 4e3, 1e4, 1e5, 1e6, 1e7 };
    for (double k : drsnosti)
        for (double d : prumery)
            for (double Re : reynolds)
            {
                double presne = ColebrookPresne(k, d, Re);
                EXPECT_NEAR(Dej_Lambda(k, d, Re) / presne, 1.0, 0.01) << "k=" << k << " d=" << d << " Re=" << Re;
            }
}

TEST_F(Globals, FrictionFactorRefusesWhatCannotBeComputed)
{
    tracecapture::Take();
    double lambda = 0.5;
    EXPECT_EQ(VypoctiLambda(0.0015, 0.0, 1e4, &lambda), 0);
    EXPECT_EQ(VypoctiLambda(0.0015, 20.0, 0.0, &lambda), 0);
    EXPECT_EQ(lambda, 0.5);
    std::string traces = tracecapture::Take();
    EXPECT_NE(traces.find("Vnitrni prumer trubky d = 0"), std::string::npos) << traces;
    EXPECT_NE(traces.find("Reynoldsovo cislo Re = 0"), std::string::npos) << traces;

    // Relative roughness above 1/10: no turbulent factor.
    EXPECT_EQ(Dej_LambdaColebrook(&lambda, 2.5, 20.0, 1e5), 0);
    EXPECT_EQ(lambda, NoValue);
    EXPECT_EQ(Dej_Lambda(2.5, 20.0, 1e5), NoValue);
    EXPECT_EQ(Dej_Lambda(2.5, 20.0, 3000.0), NoValue);
    // Missing numbers end the iteration at once instead of looping on NaN.
    EXPECT_EQ(Dej_Lambda(nan(""), 20.0, 1e5), NoValue);
    EXPECT_EQ(Dej_Lambda(0.0015, nan(""), 1e5), NoValue);
    EXPECT_EQ(Dej_Lambda(0.0015, 20.0, nan("")), NoValue);
    EXPECT_EQ(Dej_LambdaColebrook(&lambda, 0.0015, 20.0, -1e5), 0);
    EXPECT_EQ(Dej_Lambda(0.0015, 20.0, NoValue), NoValue);
}

TEST_F(Globals, PipeGradientIsDarcyWeisbachWithTheProgramsConstant)
{
    const double ro = 983.2, ni = 4.75e-7, k = 0.007, d = 0.0272, M = 0.25;
    const double w = M / ro / (M_PI * d * d / 4.0);
    const double lambda = ColebrookPresne(k, d * 1000.0, w * d / ni);
    const double R = lambda * 0.8114 * M * M / (ro * pow(d, 5));
    EXPECT_NEAR(Dej_R(ro, ni, k, d, w, M) / R, 1.0, 0.01);
    // Every first five arguments must be present and positive; a friction factor that
    // cannot be computed gives no gradient either.
    const struct
    {
        double ro, ni, k, d, w;
    } spatne[] = {
        { 0.0, ni, k, d, w }, { NoValue, ni, k, d, w }, { ro, nan(""), k, d, w }, { ro, ni, 0.0, d, w },
        { ro, ni, k, -d, w }, { ro, ni, k, d, 0.0 },    { ro, ni, 5.0, d, w },
    };
    for (const auto& p : spatne) EXPECT_EQ(Dej_R(p.ro, p.ni, p.k, p.d, p.w, M), NoValue) << p.ro << " " << p.k;
}

TEST_F(Globals, KvPressureLossFollowsTheKvLaw)
{
    // 100 · M² / (ρ · kv²): with kv 2 at 1000 kg/h of water of 1000 kg/m³, (1 m³/h / 2)² bar
    // = 0.25 bar = 25,000 Pa.
    EXPECT_EQ(Dej_dpKv(2.0, 1000.0, 1000.0), 25000);
    // 100 · 400² / (983.2 · 2.5²) = 2603.74
    EXPECT_EQ(Dej_dpKv(2.5, 400.0, 983.2), 2604);
    EXPECT_EQ(Dej_dpKv(0.0, 1000.0, 1000.0), 0);
    EXPECT_EQ(Dej_dpKv(2.0, 0.0, 1000.0), 0);
    EXPECT_EQ(Dej_dpKv(2.0, -5.0, 1000.0), 0);
    EXPECT_EQ(Dej_dpKv(2.0, 1000.0, NoValue), 0);
    EXPECT_EQ(Dej_dpKv(2.0, 1000.0, 0.0), 0);
    EXPECT_EQ(Dej_dpKv(nan(""), 1000.0, 1000.0), 0);
    // An absurd ratio ends at the largest pressure without overflowing.
    EXPECT_EQ(Dej_dpKv(1e-300, 1e10, 1000.0), 2147483647);
    EXPECT_EQ(Dej_dpKv(1.0, 1000.0, 1e-300), 2147483647);
}

TEST_F(Globals, SignatureCheck)
{
    const struct
    {
        const char* podpis;
        int vysledek;
        const char* zprava;
    } pripady[] = {
        { "MX016", 1, nullptr },
        { "MX001", 1, nullptr },
        { "ZV016", 1, nullptr },
        { "MX017", 0, "Pro načtení souboru C:\\a.mxv je třeba vyšší verze programu Murvex.\nKontaktujte firmu Kalmero" },
        { "VM016", 0, "Soubor C:\\a.mxv není souborem pro program Murvex." },
        { "MXX016", 0, "Soubor C:\\a.mxv není souborem pro program Murvex." },
        { "MX", 0, "Soubor C:\\a.mxv není souborem pro program Murvex." },
        { "", 0, "Soubor C:\\a.mxv není souborem pro program Murvex." },
        { "MX01A", 0, "Soubor C:\\a.mxv není souborem pro program Murvex." },
    };
    for (const auto& p : pripady)
    {
        BoxRecorder boxy;
        EXPECT_EQ(KontrolaHlavicky(p.podpis, "C:\\a.mxv"), p.vysledek) << p.podpis;
        if (p.zprava)
        {
            ASSERT_EQ(boxy.Texts().size(), 1u) << p.podpis;
            EXPECT_EQ(boxy.Texts()[0], p.zprava);
        }
        else
            EXPECT_TRUE(boxy.Texts().empty()) << p.podpis;
        // Without a file name the check is silent.
        BoxRecorder tichy;
        EXPECT_EQ(KontrolaHlavicky(p.podpis, nullptr), p.vysledek);
        EXPECT_TRUE(tichy.Texts().empty());
    }
    EXPECT_EQ(KontrolaHlavicky(nullptr, nullptr), 0);
}

TEST_F(Globals, CatalogueLibrariesAreReleasedOnce)
{
    EXPECT_EQ(UvolniKatalogy(), 0);
    KatalogTrubek = LoadLibraryA("version.dll");
    KatalogCerpadel = LoadLibraryA("version.dll");
    ASSERT_NE(KatalogTrubek, nullptr);
    EXPECT_EQ(UvolniKatalogy(), 1);
    EXPECT_EQ(KatalogTrubek, nullptr);
    EXPECT_EQ(KatalogCerpadel, nullptr);
    EXPECT_EQ(UvolniKatalogy(), 0);
}

}  // namespace
