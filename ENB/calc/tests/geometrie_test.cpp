// Building geometry from the evaluated zones and the subsidy description.
#include "GeometrieBudovy.h"
#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;

class Geometrie : public EnbTest {};

TEST_F(Geometrie, EnvelopeOfTheEvaluatedZones)
{
    GeometrieBudovy g;
    DejGeometrickeCharakteristiky(*m_zakazka, g, 0);
    EXPECT_NEAR(g.V + g.A + g.Ac, 0.0, 1e-12);

    CDefKonstrukce* d = Definice("SO1", 1, 0.3, 0.2);
    CZonaENB* z = Zona(1);
    z->ObjemZony = 400.0;
    z->PlochaAE1 = 100.0;
    z->PlochaAE2 = 90.0;
    CKonstrukceZonyENB* stena = Stena(z, d, 5.0, 2.0);
    CKonstrukceZonyENB* nulaB = Stena(z, d, 2.0, 2.0);
    CKonstrukceZonyENB* bezB = Stena(z, d, 3.0, 2.0);
    CKonstrukceZonyENB* vnitrni = Stena(z, d, 4.0, 2.0, PROSTREDI_VNITRNI);
    Vazba(z, d, 50.0);
    ASSERT_EQ(z->AktualizujRedukovanouPlochu(0), 1);
    stena->BV1 = 1.0;
    nulaB->BV1 = 0.0;
    bezB->BV1 = NoValue;
    vnitrni->BV1 = 1.0;
    CZonaENB* pomocna = Zona(2, TYP_ZONY_POSUZOVANA + 1);
    pomocna->ObjemZony = 1000.0;
    pomocna->PlochaAE1 = 1000.0;
    Stena(pomocna, d, 10.0, 10.0);

    DejGeometrickeCharakteristiky(*m_zakazka, g, 0);
    EXPECT_NEAR(g.V, 400.0, 1e-9);
    EXPECT_NEAR(g.Ac, 100.0, 1e-9);
    EXPECT_NEAR(g.A, stena->DejRedukovanouPlochuV1() + nulaB->DejRedukovanouPlochuV1(), 1e-9);
    EXPECT_NEAR(g.A, 14.0, 1e-9);
    DejGeometrickeCharakteristiky(*m_zakazka, g, 1);
    EXPECT_NEAR(g.Ac, 90.0, 1e-9);
}

TEST_F(Geometrie, SubsidyDescription)
{
    m_zakazka->NovyStav = 1;
    m_zakazka->DruhBudovy = 1;
    m_zakazka->RokNZU = 2;
    EXPECT_STREQ((LPCSTR)DejPopisNZU(*m_zakazka), "Návrhový stav - rodinný dům - NZÚ 2015");
    m_zakazka->NovyStav = 0;
    m_zakazka->DruhBudovy = 3;
    m_zakazka->RokNZU = 0;
    EXPECT_STREQ((LPCSTR)DejPopisNZU(*m_zakazka), "Stávající stav - NZÚ 2013");
    m_zakazka->DruhBudovy = 2;
    m_zakazka->RokNZU = 7;
    EXPECT_STREQ((LPCSTR)DejPopisNZU(*m_zakazka), "Stávající stav - bytový dům - NZÚ ");
}

}  // namespace
