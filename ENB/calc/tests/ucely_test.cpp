// Delivered energy by purpose and the partial classes.
#include "SystemPripravyTV.h"
#include "UcelyENB.h"
#include "ZdrojePrukaz.h"
#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;

// An auxiliary element of a purpose with fixed monthly energies for HB and RB.
class Prvek : public CHelpEnergyBase
{
public:
    Prvek(int ucel, double hb, double rb) : Ucel(ucel), HB(hb), RB(rb) {}
    WORD GetClassID() const override { return 1; }
    int DejUcel() const override { return Ucel; }
    double DejEnergiiMesice(int e, int, CZakazkaENB*, int, int ref, int) override { return e == 5 ? (ref ? RB : HB) : 0.0; }
    int Ucel;
    double HB, RB;
};

class Ucely : public EnbTest {};

TEST_F(Ucely, EmptyBuilding)
{
    EXPECT_NEAR(DejDodanouEnergiiVytapeni(*m_zakazka, 0), 0.0, 1e-12);
    EXPECT_EQ(DejTriduVytapeni(*m_zakazka, 0), -1);
    EXPECT_EQ(DejTriduChlazeni(*m_zakazka, 0), -2);
    EXPECT_EQ(DejTriduTV(*m_zakazka, 0), -1);
    EXPECT_EQ(DejTriduVlhceni(*m_zakazka, 0), -1);
}

TEST_F(Ucely, AuxiliaryEnergyByPurpose)
{
    m_zakazka->SeznamCerpadel.Add(new Prvek(UCEL_VYTAPENI, 10.0, 20.0));
    m_zakazka->SeznamVentilatoru.Add(new Prvek(UCEL_VETRANI, 30.0, 20.0));
    m_zakazka->SeznamOstatnichPrvku.Add(new Prvek(UCEL_VLHKOST, 5.0, 50.0));
    m_zakazka->SeznamOstatnichPrvku.Add(new Prvek(UCEL_CHLAZENI, 1.0, 0.0));
    EXPECT_NEAR(DejDodanouEnergiiVytapeni(*m_zakazka, 0), 120.0, 1e-9);
    EXPECT_NEAR(DejDodanouEnergiiVytapeni(*m_zakazka, 0, 1), 240.0, 1e-9);
    EXPECT_EQ(DejTriduVytapeni(*m_zakazka, 0), 0);       // 0.5 → "A"
    EXPECT_EQ(DejTriduVetrani(*m_zakazka, 0), 3);        // 1.5 → "D"
    EXPECT_EQ(DejTriduVlhceni(*m_zakazka, 0), 2);        // always "C"
    EXPECT_EQ(DejTriduChlazeni(*m_zakazka, 0), -1);      // HB 12, RB 0
}

TEST_F(Ucely, HotWaterAgainstItsReference)
{
    m_zakazka->VariantaVypoctu = 2;
    CZdrojTeplaPrukaz* kotel = new CZdrojTeplaPrukaz(1);
    kotel->UcinnostTV = 85.0;
    m_zakazka->SeznamZdrojuTepla.Add(kotel);
    CSystemPripravyTV* s = new CSystemPripravyTV(1);
    s->PotrebaNaJednotku = 10.0;
    s->PocetJednotek = 1.0;
    s->PocetDnu = 365;
    s->CisloZdroje = 1;
    m_zakazka->SeznamSystemuTV.Add(s);
    const double q = 12 * 15.8775;
    EXPECT_NEAR(DejDodanouEnergiiTV(*m_zakazka, 0), q / 0.85, 1e-6);
    EXPECT_NEAR(DejDodanouEnergiiTV(*m_zakazka, 0, 1), q / 0.85, 1e-6);
    kotel->UcinnostTV = 90.0;                  // ratio 0.85 / 0.9 = 0.944 → "C"
    EXPECT_EQ(DejTriduTV(*m_zakazka, 0), 2);
    kotel->UcinnostTV = 200.0;                 // ratio 0.425 → "A"
    EXPECT_EQ(DejTriduTV(*m_zakazka, 0), 0);
    kotel->UcinnostTV = 50.0;                  // ratio 1.7 → "E"
    EXPECT_EQ(DejTriduTV(*m_zakazka, 0), 4);
}

}  // namespace
