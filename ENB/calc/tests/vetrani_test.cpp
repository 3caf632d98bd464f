// Ventilation heat transfer of a zone: natural, forced and mixed ventilation, infiltration,
// operating time of the unit and heat recovery.
#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;

class Vetrani : public EnbTest
{
protected:
    void SetUp() override
    {
        EnbTest::SetUp();
        m_zakazka->SoucinitelZatizeniVetrem = 0.02;
        m_zona = Zona(1);
        m_zona->VnitrniObjem = 300.0;
    }
    // The naturally ventilated zone: f_p 100 %, n_p 0.5 1/h, n50 4.5 1/h.
    void Prirozena()
    {
        m_zona->ZpusobVetrani = 0;
        m_zona->PodilPrirozenehoVetrani = 100.0;
        m_zona->VymenaVzduchu = 0.5;
        m_zona->N50V1 = 4.5;
    }
    // The forced-ventilated zone: 4 units of 25 m³/h, 12 h/day of a 24 h profile, recovery
    // 80 %, 0.1 1/h outside the operating time, n50 1.5 1/h, calculation variant 7.
    void Nucena()
    {
        ProfilUzivani p = m_tabulka.Radky[0];   // "RD - obytné prostory", 25 m³/h per person
        p.tUseH = 24;
        m_zona->IndexProfilu = m_tabulka.PridejUzivatelskyProfil(p);
        m_zona->ZpusobVetrani = 1;
        m_zona->ZpusobVmech = 0;
        m_zona->PocetJednotek = 4.0;
        m_zona->DobaProvozuVZT = 12.0;
        m_zona->UcinnostZZT = 80.0;
        m_zona->VymenaMimoProvozVZT = 0.1;
        m_zona->N50V1 = 1.5;
        m_zakazka->VariantaVypoctu = 7;
    }
    CZonaENB* m_zona = nullptr;
};

TEST_F(Vetrani, NaturalVentilationWithAndWithoutInfiltration)
{
    Prirozena();
    m_zakazka->VariantaVypoctu = 0;
    EXPECT_NEAR(m_zona->PrutokN50(0.02, 0), 27.0, 1e-12);
    EXPECT_NEAR(m_zona->PrutokPrirozeny(), 150.0, 1e-12);
    EXPECT_NEAR(m_zona->MernaZtrataPrirozenymVetranim(0.02, 0), 58.41, 1e-9);
    EXPECT_EQ(m_zona->MernaZtrataNucenymVetranim(25.0, 0.02, 24, 0, 0), 0.0);
    EXPECT_EQ(m_zona->PodilNucenehoVetrani(), 0.0);
    // From variant 1 on the infiltration is not part of the natural ventilation.
    m_zakazka->VariantaVypoctu = 1;
    EXPECT_NEAR(m_zona->MernaZtrataPrirozenymVetranim(0.02, 0), 49.5, 1e-9);
    // The zone's own H_V takes e from the job and needs a profile.
    m_zakazka->VariantaVypoctu = 0;
    EXPECT_EQ(m_zona->MernaZtrataVetranim(0), 0.0);
    m_zona->IndexProfilu = 0;
    EXPECT_NEAR(m_zona->MernaZtrataVetranim(0), 58.41, 1e-9);
    EXPECT_NEAR(m_zona->DejHV(0), 58.41, 1e-9);
    // A further requirement adds its flow.
    m_zona->JinyPozadavekVetrani = 1;
    m_zona->ObjemFix = 100.0;
    EXPECT_NEAR(m_zona->MernaZtrataPrirozenymVetranim(0.02, 0), 0.33 * 277.0, 1e-9);
}

TEST_F(Vetrani, ForcedVentilationWithHeatRecovery)
{
    Nucena();
    const ProfilUzivani& p = m_tabulka.Radky[m_zona->IndexProfilu];
    EXPECT_NEAR(m_zona->FaktorDobyProvozuVZT(24), 0.5, 1e-12);
    EXPECT_NEAR(m_zona->PrutokVZT(p.Vmech, 0.02, 24, 0, 0), 50.0, 1e-12);
    EXPECT_NEAR(m_zona->PrutokMimoProvozVZT(24, 0.02, 0), 24.0, 1e-12);
    EXPECT_NEAR(m_zona->MernaZtrataNucenymVetranim(p.Vmech, 0.02, 24, 0, 0), 11.22, 1e-9);
    EXPECT_EQ(m_zona->MernaZtrataPrirozenymVetranim(0.02, 0), 0.0);
    EXPECT_NEAR(m_zona->MernaZtrataVetranim(0), 11.22, 1e-9);
    // Cooling: no recovery.
    EXPECT_NEAR(m_zona->PrutokVZTChlazeni(m_zakazka, 0), 50.0, 1e-12);
    EXPECT_NEAR(m_zona->MernaZtrataNucenymVetranimChlazeni(m_zakazka, 24, 0.02, 0), 24.42, 1e-9);
    EXPECT_NEAR(m_zona->MernaZtrataVetranimChlazeni(m_zakazka, 24, 0.02, 0, 0), 24.42, 1e-9);
    // Reference: 60 % recovery for a small unit, plus nothing natural.
    EXPECT_NEAR(m_zona->ReferencniMernaZtrataNucenymVetranim(24, 0.02, p.Vmech, 0), 0.33 * (50.0 * 0.4 + 24.0), 1e-9);
    EXPECT_NEAR(m_zona->ReferencniMernaZtrataVetranim(), 0.33 * 44.0, 1e-9);
}

TEST_F(Vetrani, OlderVariantsAddTheInfiltrationToTheUnitFlow)
{
    Nucena();
    m_zakazka->VariantaVypoctu = 1;
    // (V_n50 9 + V_tot 100) · 0.5
    EXPECT_NEAR(m_zona->PrutokVZT(25.0, 0.02, 24, 0, 0), 54.5, 1e-12);
    EXPECT_NEAR(m_zona->PrutokVZTChlazeni(m_zakazka, 0), 54.5, 1e-12);
    // The subsidy calculation takes 0.3 1/h of the volume in place of the unit's flow.
    EXPECT_NEAR(m_zona->PrutokVZT(25.0, 0.02, 24, 0, 1), (9.0 + 90.0) * 0.5, 1e-12);
    m_zakazka->VariantaVypoctu = 7;
    EXPECT_NEAR(m_zona->PrutokVZT(25.0, 0.02, 24, 0, 1), 45.0 + 9.0, 1e-12);
    // The variant-2 n50 only changes the infiltration.
    m_zona->N50V2 = 3.0;
    EXPECT_NEAR(m_zona->PrutokN50(0.02, 1), 18.0, 1e-12);
    EXPECT_NEAR(m_zona->PrutokMimoProvozVZT(24, 0.02, 1), 33.0, 1e-12);
}

TEST_F(Vetrani, ReferenceRecoveryByTheSizeOfTheUnit)
{
    Nucena();
    m_zona->ZpusobVmech = 1;
    const struct
    {
        double prutok;
        int bezZZT;
        double ucinnost;
    } pripady[] = {{7500.0, 0, 60.0}, {8000.0, 0, 40.0}, {8000.0, 1, 0.0}, {100.0, 1, 0.0}};
    for (const auto& p : pripady)
    {
        m_zona->VmechJednotky = p.prutok;
        m_zona->BezZZT = p.bezZZT;
        EXPECT_EQ(m_zona->ReferencniUcinnostZZT(0.0), p.ucinnost) << p.prutok << " " << p.bezZZT;
    }
    // 8000 m³/h entered per unit of the profile gives the same.
    m_zona->ZpusobVmech = 0;
    m_zona->BezZZT = 0;
    m_zona->PocetJednotek = 320.0;
    EXPECT_EQ(m_zona->ReferencniUcinnostZZT(25.0), 40.0);
    m_zona->PocetJednotek = 300.0;
    EXPECT_EQ(m_zona->ReferencniUcinnostZZT(25.0), 60.0);
}

TEST_F(Vetrani, UnitWithoutOperatingHoursLeavesTheWholeAirChangeOutside)
{
    Nucena();
    EXPECT_EQ(m_zona->FaktorDobyProvozuVZT(0), 0.0);
    EXPECT_EQ(m_zona->PrutokVZT(25.0, 0.02, 0, 0, 0), 0.0);
    EXPECT_NEAR(m_zona->PrutokMimoProvozVZT(0, 0.02, 0), 9.0 + 30.0, 1e-12);
}

TEST_F(Vetrani, MixedVentilationSplitsTheVolume)
{
    Nucena();
    m_zona->ZpusobVetrani = 2;
    m_zona->PodilPrirozenehoVetrani = 40.0;
    m_zona->VymenaVzduchu = 0.5;
    EXPECT_EQ(m_zona->PodilNucenehoVetrani(), 60.0);
    EXPECT_NEAR(m_zona->PrutokMimoProvozVZT(24, 0.02, 0), 24.0 * 0.6, 1e-12);
    const double hvp = 0.33 * (300.0 * 0.4 * 0.5);   // no infiltration from variant 1 on
    EXPECT_NEAR(m_zona->MernaZtrataPrirozenymVetranim(0.02, 0), hvp, 1e-9);
    const double hvn = 0.33 * (50.0 * 0.2 + 24.0 * 0.6);
    EXPECT_NEAR(m_zona->MernaZtrataVetranim(0), hvn + hvp, 1e-9);
    // From variant 4 on the reference adds the natural part of variant 1.
    EXPECT_NEAR(m_zona->ReferencniMernaZtrataVetranim(), 0.33 * (50.0 * 0.4 + 24.0 * 0.6) + hvp, 1e-9);
    m_zakazka->VariantaVypoctu = 3;
    EXPECT_NEAR(m_zona->ReferencniMernaZtrataVetranim(), 0.33 * (50.0 * 0.4 + 24.0 * 0.6), 1e-9);
}

TEST_F(Vetrani, AuxiliaryExcludedOrProfilelessZonesHaveNoVentilationTransfer)
{
    Nucena();
    EXPECT_GT(m_zona->MernaZtrataVetranim(0), 0.0);
    m_zona->TypZony = TYP_ZONY_E;
    EXPECT_EQ(m_zona->MernaZtrataVetranim(0), 0.0);
    EXPECT_EQ(m_zona->ReferencniMernaZtrataVetranim(), 0.0);
    m_zona->TypZony = TYP_ZONY_POSUZOVANA;
    m_zona->ZonaVyrazena = 1;
    EXPECT_EQ(m_zona->MernaZtrataVetranim(0), 0.0);
    EXPECT_EQ(m_zona->DejHV(0), 0.0);
    m_zona->ZonaVyrazena = 0;
    m_zona->IndexProfilu = -1;
    EXPECT_EQ(m_zona->MernaZtrataVetranim(0), 0.0);
    EXPECT_EQ(m_zona->PrutokVZTChlazeni(m_zakazka, 0), 0.0);
    // A job without a profile table.
    m_zona->IndexProfilu = 0;
    m_zakazka->TabulkaProfilu = nullptr;
    EXPECT_EQ(m_zona->MernaZtrataVetranim(0), 0.0);
}

TEST_F(Vetrani, VolumeFromFloorAreaAndClearHeight)
{
    m_zona->PlochaZirizuz = 80.0;
    m_zona->SvetlaVyska = 2.6;
    EXPECT_EQ(m_zona->ObjemProVetrani(), 300.0);
    m_zona->VypocetVnitrnihoObjemu = 1;
    EXPECT_NEAR(m_zona->ObjemProVetrani(), 208.0, 1e-12);
}

}  // namespace
