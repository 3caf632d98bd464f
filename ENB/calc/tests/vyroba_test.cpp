// Photovoltaics and cogeneration: production, the cap by the building's own consumption,
// the offset of grid electricity and their groups in the building balance.
#include "BilanceBudovy.h"
#include "SystemPripravyTV.h"
#include "VyrobaPrukaz.h"
#include "ZdrojePrukaz.h"
#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;

// An auxiliary element taking a fixed amount of grid electricity every month.
class Spotrebic : public CHelpEnergyBase
{
public:
    explicit Spotrebic(double q) : Q(q) {}
    WORD GetClassID() const override { return 1; }
    CString DejZkratku() const override { return CString("PO"); }
    double DejEnergiiMesice(int e, int, CZakazkaENB*, int, int ref, int) override { return e == 5 && !ref ? Q : 0.0; }
    double Q;
};

class Vyroba : public EnbTest
{
protected:
    static CFotovoltaickySystem* PV(double mesicne)
    {
        CFotovoltaickySystem* pv = new CFotovoltaickySystem;
        for (double& q : pv->ZadanaVyroba) q = mesicne;
        return pv;
    }
};

TEST_F(Vyroba, PhotovoltaicProduction)
{
    CFotovoltaickySystem pv;
    for (double& q : pv.ZadanaVyroba) q = 100.0;
    pv.FaktorStineni = 0.9;
    pv.FaktorMesice[0] = 0.5;
    pv.MimoBudovu[0] = 5.0;
    pv.MimoBudovu[1] = NoValue;  // counts as 0
    EXPECT_NEAR(pv.DejVyrobuDistr(0, m_zakazka), 40.0, 1e-9);
    EXPECT_NEAR(pv.DejVyrobuDistr(1, m_zakazka), 90.0, 1e-9);
    EXPECT_NEAR(pv.DejRocniVyrobu(m_zakazka), 40.0 + 5.0 + 11 * 90.0, 1e-9);
    EXPECT_NEAR(pv.DejRocniExport(), 5.0, 1e-9);
    pv.MimoBudovu[2] = 1000.0;
    EXPECT_NEAR(pv.DejVyrobuDistr(2, m_zakazka), 0.0, 1e-12);
    // From the climate data: value × area × K_PV × f_PV / 1000; nothing for a month not in use.
    const double ozareni[12] = {30, 50, 80, 110, 140, 150, 155, 135, 95, 60, 30, 22};
    m_zakazka->KlimaData.PridejRadek("J", 45, ozareni);
    pv.Vypocet = 1;
    pv.Sklon = 45;
    pv.Plocha = 20.0;
    pv.SoucinitelVykonu = 150.0;
    pv.SoucinitelIntegrace = 0.75;
    EXPECT_NEAR(pv.DejReferencniVyrobu(5, m_zakazka), 150.0 * 20.0 * 150.0 * 0.75 / 1000.0, 1e-9);
    pv.VyuzitiMesice[5] = 0;
    EXPECT_NEAR(pv.DejReferencniVyrobu(5, m_zakazka), 0.0, 1e-12);
    pv.Orientace = 4;  // "S": no such row
    EXPECT_NEAR(pv.DejReferencniVyrobu(6, m_zakazka), 0.0, 1e-12);
}

TEST_F(Vyroba, PhotovoltaicsCappedByConsumption)
{
    m_zakazka->SeznamCerpadel.Add(new Spotrebic(100.0));
    CFotovoltaickySystem* pv1 = PV(150.0);
    CFotovoltaickySystem* pv2 = PV(150.0);
    m_zakazka->SeznamFotovoltaiky.Add(pv1);
    m_zakazka->SeznamFotovoltaiky.Add(pv2);
    CBilanceBudovy b(*m_zakazka);
    b.SestavSkupinyEnergonositelu();
    ASSERT_EQ(b.SkupinyEnergonositelu.Count, 2);
    EXPECT_EQ(b.SkupinyEnergonositelu.At(1)->TypEnergonositele, 14);
    EXPECT_NEAR(pv1->DejEnergiiMesice(14, 0, m_zakazka, 0, 0, 1), 100.0, 1e-9);
    EXPECT_NEAR(pv1->DejEnergiiMesice(5, 0, m_zakazka, 0, 0, 1), -100.0, 1e-9);
    EXPECT_NEAR(pv1->DejEnergiiMesice(14, 0, m_zakazka, 0, 1, 1), 0.0, 1e-12);
    EXPECT_NEAR(pv1->DejEnergiiMesice(0, 0, m_zakazka, 0, 0, 1), 0.0, 1e-12);
    // Grid months clamp to 0; the second system adds nothing once the first covers a month.
    EXPECT_NEAR(b.DejDodanouEnergiiSkupiny(*b.SkupinyEnergonositelu.At(0), 0, 0), 0.0, 1e-9);
    EXPECT_NEAR(b.DejDodanouEnergiiSkupiny(*b.SkupinyEnergonositelu.At(1), 0, 0), 1200.0, 1e-9);
    pv1->Dodava = 1;
    EXPECT_NEAR(pv1->DejEnergiiMesice(14, 0, m_zakazka, 0, 0, 1), 0.0, 1e-12);
    EXPECT_NEAR(pv1->DejEnergiiMesice(5, 0, m_zakazka, 0, 0, 1), 0.0, 1e-12);
}

TEST_F(Vyroba, CogenerationTakesWhatPhotovoltaicsLeave)
{
    m_zakazka->SeznamCerpadel.Add(new Spotrebic(100.0));
    m_zakazka->SeznamFotovoltaiky.Add(PV(60.0));
    CKogeneracniSystem* chp = new CKogeneracniSystem;
    for (double& q : chp->ZadanaVyroba) q = 50.0;
    chp->VyuzitiMesice[3] = 0;
    chp->FaktorMesice[4] = 0.5;
    m_zakazka->SeznamKogenerace.Add(chp);
    EXPECT_NEAR(chp->DejVyrobuMesice(3), 0.0, 1e-12);
    EXPECT_NEAR(chp->DejVyrobuMesice(4), 25.0, 1e-12);
    EXPECT_NEAR(chp->DejRocniVyrobu(), 10 * 50.0 + 25.0, 1e-9);
    CBilanceBudovy b(*m_zakazka);
    b.SestavSkupinyEnergonositelu();
    ASSERT_EQ(b.SkupinyEnergonositelu.Count, 3);
    EXPECT_EQ(b.SkupinyEnergonositelu.At(2)->TypEnergonositele, 15);
    EXPECT_NEAR(chp->DejEnergiiMesice(15, 0, m_zakazka, 0, 0, 1), 40.0, 1e-9);
    EXPECT_NEAR(chp->DejEnergiiMesice(5, 0, m_zakazka, 0, 0, 1), -40.0, 1e-9);
    EXPECT_NEAR(chp->DejEnergiiMesice(15, 4, m_zakazka, 0, 0, 1), 25.0, 1e-9);
    // Grid: 100 − 60 − 40 = 0 in the ten full months, 100 − 60 − 25 = 15 in May, 40 in April.
    EXPECT_NEAR(b.DejDodanouEnergiiSkupiny(*b.SkupinyEnergonositelu.At(0), 0, 0), 15.0 + 40.0, 1e-9);
}

}  // namespace

namespace {

TEST_F(Vyroba, ProductionSums)
{
    m_zakazka->SeznamCerpadel.Add(new Spotrebic(100.0));
    CFotovoltaickySystem* pv = PV(60.0);
    pv->MimoBudovu[0] = 10.0;
    m_zakazka->SeznamFotovoltaiky.Add(pv);
    CKogeneracniSystem* chp = new CKogeneracniSystem;
    for (double& q : chp->ZadanaVyroba) q = 50.0;
    m_zakazka->SeznamKogenerace.Add(chp);
    CBilanceBudovy b(*m_zakazka);
    // January: 60 − 10 used by the building; then 60 in each of the other months.
    EXPECT_NEAR(b.DejElektrinuFotovoltaiky(), 50.0 + 11 * 60.0, 1e-9);
    EXPECT_NEAR(b.DejExportFotovoltaiky(), 10.0, 1e-9);
    // What PV leaves: 50 in January (capped by 50 of production), 40 in the other months.
    EXPECT_NEAR(b.DejElektrinuKogenerace(), 50.0 + 11 * 40.0, 1e-9);
    chp->Dodava = 1;
    EXPECT_NEAR(b.DejElektrinuKogenerace(), 0.0, 1e-12);

    // Cogeneration heat: the hot water heated by a cogeneration source at 100 %.
    m_zakazka->VariantaVypoctu = 2;
    CZdrojTeplaPrukaz* k = new CZdrojTeplaPrukaz(1);
    k->TypZdroje = CZdrojTeplaPrukaz::TYP_KOGENERACE;
    k->UcinnostTV = 100.0;
    m_zakazka->SeznamZdrojuTepla.Add(k);
    CSystemPripravyTV* tv = new CSystemPripravyTV(1);
    tv->PotrebaNaJednotku = 10.0;
    tv->PocetJednotek = 1.0;
    tv->PocetDnu = 365;
    tv->CisloZdroje = 1;
    m_zakazka->SeznamSystemuTV.Add(tv);
    EXPECT_NEAR(b.DejTeploKogenerace(0), 12 * 15.8775, 1e-6);
    k->TypZdroje = CZdrojTeplaPrukaz::TYP_KOTEL;
    EXPECT_NEAR(b.DejTeploKogenerace(0), 0.0, 1e-12);
}

}  // namespace
