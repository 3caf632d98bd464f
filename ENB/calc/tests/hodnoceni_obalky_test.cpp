// Envelope evaluation of the job: U_em of both variants against the volume-weighted reference
// values of the zones, the class scale and the required values.
#include "HodnoceniObalky.h"
#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;

class HodnoceniObalky : public EnbTest
{
protected:
    // Two evaluated zones and an adjacent unheated space:
    //   zone 1 "NB bytová", V 500 m³: wall 150 m² (U 0.4, in variant 2 0.2; U_N,20 0.3), a link
    //     of 20 m at ψ 0.1, surcharge ΔU 0.05 in use;
    //   zone 2 "ZDB ostatní", V 200 m³: wall 80 m² (U 0.25, U_N,20 0.3), floor on the ground
    //     60 m² (U 0.5, U_N,20 0.45), an internal wall 20 m² of U 1.0, surcharge 0.1 not in use;
    //   the unheated space has a wall of its own, which counts nowhere.
    void Budova()
    {
        m_zakazka->VariantaVypoctu = 7;
        CDefKonstrukce* s1 = Definice("SO1", 1, 0.4, 0.2, 0.3);
        CDefKonstrukce* s2 = Definice("SO2", 1, 0.25, 0.25, 0.3);
        CDefKonstrukce* pdl = Definice("PDL", 1, 0.5, 0.5, 0.45);
        CDefKonstrukce* vnitrni = Definice("SV", 1, 1.0, 1.0, 0.6);
        CDefKonstrukce* psi = Definice("PSI", 3, 0.1, 0.1);
        CZonaENB* z1 = Zona(1);
        z1->HodnotitJako = 0;
        z1->ObjemZony = 500.0;
        Stena(z1, s1, 15.0, 10.0);
        Vazba(z1, psi, 20.0);
        z1->LinearniVazby = 1;
        z1->PrirazkaUem1 = z1->PrirazkaUem2 = 0.05;
        CZonaENB* z2 = Zona(2);
        z2->HodnotitJako = 3;
        z2->ObjemZony = 200.0;
        Stena(z2, s2, 8.0, 10.0);
        Stena(z2, pdl, 6.0, 10.0, PROSTREDI_ZEMINA, TYP_PODLAHA);
        Stena(z2, vnitrni, 4.0, 5.0, PROSTREDI_VNITRNI);
        z2->PrirazkaUem1 = z2->PrirazkaUem2 = 0.1;
        CZonaENB* z3 = Zona(3, TYP_ZONY_E);
        Stena(z3, s1, 10.0, 10.0);
        // The pages bring the envelope sums up to date before they evaluate.
        for (CZonaENB* z : {z1, z2, z3}) z->AktualizujRedukovanouPlochu(1);
    }
};

TEST_F(HodnoceniObalky, TwoZonesByHand)
{
    Budova();
    CHodnoceniObalky h(m_zakazka);
    EXPECT_EQ(h.Spocitej(0), 1);
    // Reference of zone 1: H_NT 150 × 0.3 = 45, A 150, U_em,N,20 0.32; new residential:
    // 0.8 × 0.32 = 0.256 (below 0.5) both as the new reference and as U_em,Ref,Z.
    // Zone 2: H_NT 80 × 0.3 + 60 × 0.45 = 51, A 140, U_em,N,20 = 51/140 + 0.02 = 0.3842857;
    // new reference 0.8 × that = 0.3074286, U_em,Ref,Z the value itself (other categories).
    const double n2 = 51.0 / 140.0 + 0.02;
    const double nbRef = (0.256 * 500.0 + 0.8 * n2 * 200.0) / 700.0;
    const double refZ = (0.256 * 500.0 + n2 * 200.0) / 700.0;
    EXPECT_NEAR(h.UemNBRef[0], nbRef, 1e-12);
    EXPECT_NEAR(h.UemNBRef[1], nbRef, 1e-12);
    EXPECT_NEAR(h.UemRefZ[0], refZ, 1e-12);
    EXPECT_NEAR(nbRef, 0.2706939, 1e-7);
    // H_T,1 = 0.4 × 150 + 0.25 × 80 + 0.1 × 20 = 82 (the internal wall left out), H_g 30;
    // A_z 290, only zone 1 uses its surcharge: ΔU = 150 × 0.05 / 290; A of the reference
    // zones 290. U_em,1 = (30 + 82 + 7.5) / 290; variant 2 with the wall at 0.2: H_T 52.
    EXPECT_NEAR(h.Uem[0], 119.5 / 290.0, 1e-12);
    EXPECT_NEAR(h.Uem[1], 89.5 / 290.0, 1e-12);

    // 0.412069 / 0.270694 = 1.522: class E between 1.5 R and 2.0 R.
    EXPECT_STREQ(h.TridaObalky(0), "E");
    EXPECT_NEAR(h.DolniMezTridy(0), 1.5 * nbRef, 1e-12);
    EXPECT_NEAR(h.HorniMezTridy(), 2.0 * nbRef, 1e-12);
    EXPECT_NEAR(h.VzdalenostOdDolniMeze(), 119.5 / 290.0 - 1.5 * nbRef, 1e-12);
    // Variant 2: 1.140 R, class D.
    EXPECT_STREQ(h.TridaObalky(1), "D");
    EXPECT_NEAR(h.HorniMezTridy(), 1.5 * nbRef, 1e-12);

    EXPECT_STREQ(h.SplnujeText(0), "NE");
    EXPECT_STREQ(h.SplnujeText(1), "NE");
    EXPECT_NEAR(h.PozadovanaUem(1, 0), refZ, 1e-12);
    EXPECT_NEAR(h.PozadovanaUem(1, 1), refZ * 0.8, 1e-12);
    EXPECT_DOUBLE_EQ(h.PozadovanaUemNula(1, 0), refZ * (0.7 / 0.8));
    EXPECT_DOUBLE_EQ(h.PozadovanaUemNula(0, 1), refZ * 0.7);
    EXPECT_EQ(h.SplnujePozadavekNula(0, 0), 0);
}

TEST_F(HodnoceniObalky, ComplianceFollowsThePassedOrTheStoredVariant)
{
    Budova();
    CHodnoceniObalky h(m_zakazka);
    h.Spocitej(1);
    EXPECT_EQ(h.Varianta, 1);
    EXPECT_EQ(m_zakazka->AktivniVarianta, 1);
    h.Uem[0] = 0.2;
    h.Uem[1] = 0.5;
    h.UemRefZ[0] = 0.3;
    h.UemRefZ[1] = 0.25;
    EXPECT_STREQ(h.SplnujeText(0), "ANO");
    EXPECT_STREQ(h.SplnujeText(1), "NE");
    // The required values take the variant of the last computation, whatever is passed.
    EXPECT_DOUBLE_EQ(h.PozadovanaUem(0, 1), 0.25 * 0.8);
    h.Uem[1] = 0.175;
    EXPECT_EQ(h.SplnujePozadavekNula(0, 1), 1);   // 0.175 = 0.25 × 0.7
    h.Uem[1] = 0.1751;
    EXPECT_EQ(h.SplnujePozadavekNula(0, 1), 0);
    // Equal values comply.
    h.Uem[0] = 0.3;
    EXPECT_STREQ(h.SplnujeText(0), "ANO");
}

TEST_F(HodnoceniObalky, ClassBounds)
{
    CHodnoceniObalky h(m_zakazka);
    h.Spocitej(0);
    h.UemNBRef[0] = 0.4;
    struct Pripad
    {
        double uem;
        const char* trida;
        double dolni, horni;
    };
    const Pripad pripady[] = {
        {0.0, "A", 0.0, 0.26},
        {0.7 * 0.4, "B", 0.26, 0.32},
        {0.65 * 0.4, "B", 0.26, 0.32},   // the lower bound belongs to the class
        {0.8 * 0.4, "C", 0.32, 0.4},     // 0.8 R in double is a little above 0.32
        {0.9999, "F", 0.8, 1.0},
        {2.5 * 0.4, "G", 1.0, 0.0},      // 2.5 R and above: no upper bound
        {-0.1, "G", 1.0, 0.0},
    };
    for (const Pripad& p : pripady)
    {
        h.Uem[0] = p.uem;
        EXPECT_STREQ(h.TridaObalky(0), p.trida) << p.uem;
        EXPECT_NEAR(h.DolniMezTridy(0), p.dolni, 1e-12) << p.uem;
        EXPECT_NEAR(h.HorniMezTridy(), p.horni, 1e-12) << p.uem;
    }
    // The class letter itself leaves the upper bound of class G at 2.5 R.
    h.Uem[0] = 5.0;
    EXPECT_STREQ(h.TridaObalky(0), "G");
    EXPECT_NEAR(h.HorniMez, 1.0, 1e-12);
    EXPECT_NEAR(h.DolniMez, 1.0, 1e-12);
    EXPECT_NEAR(h.VzdalenostOdDolniMeze(), 4.0, 1e-12);
}

TEST_F(HodnoceniObalky, JobWithoutEvaluatedZones)
{
    CZonaENB* nz = Zona(1, TYP_ZONY_NZ);
    Stena(nz, Definice("SO1", 1, 0.4, 0.4, 0.3), 10.0, 10.0);
    nz->AktualizujRedukovanouPlochu(1);
    CHodnoceniObalky h(m_zakazka);
    EXPECT_EQ(h.Spocitej(0), 1);
    for (int v = 0; v < 2; v++)
    {
        EXPECT_EQ(h.Uem[v], 0.0);
        EXPECT_EQ(h.UemNBRef[v], 0.0);
        EXPECT_EQ(h.UemRefZ[v], 0.0);
    }
    EXPECT_EQ(h.DolniMezTridy(0), 0.0);
    EXPECT_EQ(h.HorniMez, -1.0);
    EXPECT_EQ(h.HorniMezTridy(), 0.0);
    EXPECT_STREQ(h.TridaObalky(0), "G");
    EXPECT_STREQ(h.SplnujeText(0), "ANO");
    EXPECT_EQ(nz->ReferencniZony.Array.Count, 0);
}

}  // namespace
