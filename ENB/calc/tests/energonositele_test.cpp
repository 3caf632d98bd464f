// Building energy by carrier: the fixed primary-energy factors, the export credit, the
// primary energy of an empty building, the zone counts and the check of the heat shares.
#include "EnergonositeleENB.h"
#include "HelpEnergyBase.h"
#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;
using enbtest::TestovaciZdroj;

class Energonositele : public EnbTest
{
protected:
    static void Podil(CZonaENB* z, int zdroj, int procent, int pouzit = 1)
    {
        CPodilNaZdroji* p = new CPodilNaZdroji(zdroj, procent);
        p->Pouzit = pouzit;
        z->PodilyTepla.Array.Add(p);
    }
};

TEST_F(Energonositele, FixedFactors)
{
    EXPECT_EQ(FaktorCelkovePrE(0), 1.1);
    EXPECT_EQ(FaktorNeobnovitelnePrE(0), 1.1);
    EXPECT_EQ(FaktorCelkovePrE(5), 3.2);
    EXPECT_EQ(FaktorNeobnovitelnePrE(5), 3.0);
    EXPECT_EQ(FaktorCelkovePrE(6), 1.2);
    EXPECT_EQ(FaktorNeobnovitelnePrE(6), 0.2);
    EXPECT_EQ(FaktorNeobnovitelnePrE(9), 0.3);
    EXPECT_EQ(FaktorCelkovePrE(12), 1.0);
    EXPECT_EQ(FaktorNeobnovitelnePrE(13), 0.0);
    EXPECT_EQ(FaktorCelkovePrE(15), 1.1);
    EXPECT_EQ(FaktorCelkovePrE(16), 0.0);
    EXPECT_EQ(FaktorNeobnovitelnePrE(-1), 0.0);
    // The non-renewable column is the carrier factor of the records.
    for (int e = 0; e < 16; e++) EXPECT_EQ(FaktorNeobnovitelnePrE(e), FaktorEnergonositele(e)) << e;
}

// The credit written out: total 0·E12 − 2.1·E22 − 2.2·E32 − 0.1·E42 + E52·(Fe + Fv), non-renewable
// 0.1·E12 − 1.9·E22 − 3.0·E32 − 1.0·E42 + E52·(Fe + Fv); photovoltaics only for HB.
TEST_F(Energonositele, ExportCreditCoefficients)
{
    struct { int druh; double pe, nepe, peRef, nepeRef; } pripady[] = {
        {EXPORT_CHP_TEPLO, 0.0, 0.1, 0.0, 0.1},
        {EXPORT_CHP_ELEKTRINA, -2.1, -1.9, -2.1, -1.9},
        {EXPORT_PV_ELEKTRINA, -2.2, -3.0, 0.0, 0.0},
        {EXPORT_SOLARNI_TEPLO, -0.1, -1.0, -0.1, -1.0},
    };
    for (const auto& p : pripady)
    {
        CExportEnergie e;
        e.Energie[p.druh] = 1000.0;
        EXPECT_NEAR(DejZapocetExportuPrE(e, 0), 1000.0 * p.pe, 1e-9) << p.druh;
        EXPECT_NEAR(DejZapocetExportuNePrE(e, 0), 1000.0 * p.nepe, 1e-9) << p.druh;
        EXPECT_NEAR(DejZapocetExportuPrE(e, 1), 1000.0 * p.peRef, 1e-9) << p.druh;
        EXPECT_NEAR(DejZapocetExportuNePrE(e, 1), 1000.0 * p.nepeRef, 1e-9) << p.druh;
    }
    CExportEnergie e;
    e.Energie[EXPORT_JINE] = 200.0;
    e.CelkovyExport = 0.5;
    e.CelkovyVyroba = -1.5;
    e.NeobnovitelnyExport = 0.25;
    e.NeobnovitelnyVyroba = 0.5;
    EXPECT_NEAR(DejZapocetExportuPrE(e, 0), -200.0, 1e-9);
    EXPECT_NEAR(DejZapocetExportuNePrE(e, 1), 150.0, 1e-9);
}

TEST_F(Energonositele, EmptyBuildingPrimaryEnergyIsTheCredit)
{
    CExportEnergie e;
    EXPECT_EQ(DejPocetHodnocenychZon(*m_zakazka), 0);
    EXPECT_NEAR(PrimarniEnergieBudovy(0.0, DejZapocetExportuNePrE(e, 0)), 0.0, 1e-12);
    e.Energie[EXPORT_CHP_TEPLO] = 100.0;
    EXPECT_NEAR(PrimarniEnergieBudovy(0.0, DejZapocetExportuNePrE(e, 0)), 10.0, 1e-9);
    e.Energie[EXPORT_PV_ELEKTRINA] = 100.0;  // credit −290: reported as 1.0, not 0
    EXPECT_EQ(PrimarniEnergieBudovy(0.0, DejZapocetExportuNePrE(e, 0)), 1.0);
    EXPECT_EQ(PrimarniEnergieBudovy(250.0, -260.0), 1.0);
    EXPECT_NEAR(PrimarniEnergieBudovy(250.0, -200.0), 50.0, 1e-9);
}

TEST_F(Energonositele, EvaluatedZonesAndTheirArea)
{
    CZonaENB* a = Zona(1);
    CZonaENB* b = Zona(2);
    CZonaENB* c = Zona(3, TYP_ZONY_POSUZOVANA + 1);
    a->PlochaAE1 = 100.0;
    a->PlochaAE2 = 110.0;
    b->PlochaAE1 = 50.0;
    b->PlochaAE2 = 55.0;
    c->PlochaAE1 = 1000.0;
    c->PlochaAE2 = 1000.0;
    EXPECT_EQ(DejPocetHodnocenychZon(*m_zakazka), 2);
    EXPECT_NEAR(DejPlochuAE(*m_zakazka, 0), 150.0, 1e-9);
    EXPECT_NEAR(DejPlochuAE(*m_zakazka, 1), 165.0, 1e-9);
}

TEST_F(Energonositele, HeatSharesComplete)
{
    m_zakazka->SeznamZdrojuTepla.Add(new TestovaciZdroj(1));
    m_zakazka->SeznamZdrojuTepla.Add(new TestovaciZdroj(2));
    CZonaENB* a = Zona(1);
    a->PodilyTepla.Array.DeleteAll();
    EXPECT_EQ(JsouPodilyZdrojuUplne(*m_zakazka), 1);  // no shares at all pass
    Podil(a, 1, 60);
    Podil(a, 2, 40);
    EXPECT_EQ(JsouPodilyZdrojuUplne(*m_zakazka), 1);
    a->PodilyTepla.Array.At(1)->Podil = 30;
    EXPECT_EQ(JsouPodilyZdrojuUplne(*m_zakazka), 0);
    a->PodilyTepla.Array.At(1)->Pouzit = 0;  // 60 alone of the shares in use
    EXPECT_EQ(JsouPodilyZdrojuUplne(*m_zakazka), 0);

    // A zone whose only share names a deleted source passes; an auxiliary zone is not checked.
    CZonaENB* b = Zona(2);
    b->PodilyTepla.Array.DeleteAll();
    Podil(b, 9, 50);
    a->PodilyTepla.Array.DeleteAll();
    EXPECT_EQ(JsouPodilyZdrojuUplne(*m_zakazka), 1);
    CZonaENB* c = Zona(3, TYP_ZONY_POSUZOVANA + 1);
    c->PodilyTepla.Array.DeleteAll();
    Podil(c, 1, 10);
    EXPECT_EQ(JsouPodilyZdrojuUplne(*m_zakazka), 1);
}

}  // namespace
