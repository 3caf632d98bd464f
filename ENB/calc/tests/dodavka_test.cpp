// Heat and cooling sources and the delivery chain from a zone's need to the source.
#include "DodavkaENB.h"
#include "HelpEnergyBase.h"
#include "ZdrojePrukaz.h"
#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;

class Dodavka : public EnbTest {};

TEST_F(Dodavka, SourceFactors)
{
    CZdrojTeplaPrukaz kotel(1);
    EXPECT_NEAR(kotel.DejFaktorVstupuVytapeni(), 1.25, 1e-12);
    EXPECT_EQ(kotel.DejFaktorPrimarniEnergie(), 1.1);
    kotel.UcinnostVytapeni = 0.0;
    EXPECT_NEAR(kotel.DejFaktorVstupuVytapeni(), 0.0, 1e-12);
    kotel.TypEnergonositele = ENERGONOSITEL_OSTATNI;
    kotel.FaktorNePrE = 0.5;
    EXPECT_EQ(kotel.DejFaktorPrimarniEnergie(), 0.5);

    CZdrojTeplaPrukaz tc(2);
    tc.JeTepelneCerpadlo = 1;
    tc.TopnyFaktor = 3.0;
    EXPECT_NEAR(tc.DejFaktorVstupuVytapeni(), 1.0 / 3.0, 1e-12);
    tc.SoucinitelProvozuVytapeni = 0.0;
    EXPECT_NEAR(tc.DejFaktorVstupuVytapeni(), 0.0, 1e-12);

    // Without storage the loss is 0 even with volume and specific loss filled in.
    tc.ObjemAkumulace = 500.0;
    tc.MernaZtrataAkumulace = 4.0;
    EXPECT_NEAR(tc.DejDenniZtratuAkumulace(), 0.0, 1e-12);
    tc.MaAkumulaci = 1;
    EXPECT_NEAR(tc.DejDenniZtratuAkumulace(), 2.0, 1e-12);

    CZdrojChladuPrukaz chlad(1);
    EXPECT_NEAR(chlad.DejFaktorVstupuChlazeni(), 1.0 / 2.7, 1e-12);
    EXPECT_EQ(chlad.DejFaktorPrimarniEnergie(), 3.0);
    chlad.JeAbsorpcni = 1;
    EXPECT_NEAR(chlad.DejFaktorVstupuChlazeni(), 100.0 / (0.5 * 80.0), 1e-12);
    chlad.TypEnergonositele = ENERGONOSITEL_OSTATNI;
    EXPECT_EQ(chlad.DejFaktorPrimarniEnergie(), 1.2);
}

TEST_F(Dodavka, SourceListQueries)
{
    EXPECT_EQ(DalsiCisloZdroje(m_zakazka->SeznamZdrojuTepla), 1);
    m_zakazka->SeznamZdrojuTepla.Add(new CZdrojTeplaPrukaz(3));
    CZdrojTeplaPrukaz* tc = new CZdrojTeplaPrukaz(7);
    m_zakazka->SeznamZdrojuTepla.Add(tc);
    EXPECT_EQ(DalsiCisloZdroje(m_zakazka->SeznamZdrojuTepla), 8);
    EXPECT_EQ(NajdiZdrojTepla(*m_zakazka, 7), tc);
    EXPECT_EQ(NajdiZdrojTepla(*m_zakazka, 4), nullptr);
    EXPECT_EQ(JeNektereTepelneCerpadlo(*m_zakazka), 0);
    tc->JeTepelneCerpadlo = 1;
    EXPECT_EQ(JeNektereTepelneCerpadlo(*m_zakazka), 1);

    CZonaENB* z = Zona(1);
    z->PodilyTepla.Array.DeleteAll();
    CPodilNaZdroji* p = new CPodilNaZdroji(7, 40);
    z->PodilyTepla.Array.Add(p);
    EXPECT_EQ(JeZdrojTeplaPouzit(*m_zakazka, 7), 0);  // not in use yet
    p->Pouzit = 1;
    EXPECT_EQ(JeZdrojTeplaPouzit(*m_zakazka, 7), 1);
    EXPECT_EQ(JeZdrojTeplaPouzit(*m_zakazka, 3), 0);
    z->TypZony = TYP_ZONY_POSUZOVANA + 1;
    EXPECT_EQ(JeZdrojTeplaPouzit(*m_zakazka, 7), 0);
}

// Need 1000 kWh, no air handling, efficiencies 80 % and 85 %: QH,heat = 1000 / 0.68.
TEST_F(Dodavka, HeatChainOfABoilerAndItsReference)
{
    CVstupTepla v;
    v.Potreba = 1000.0;
    v.UcinnostSdileni = 80.0;
    v.UcinnostDistribuce = 85.0;
    v.PodilZdroje = 0.5;
    v.FaktorVstupu = 1.25;
    v.FaktorPE = 1.1;
    const double heat = 1000.0 / 0.68;
    CRetezecTepla r = SpoctiRetezecTepla(v);
    EXPECT_NEAR(r.Soustava, heat, 1e-9);
    EXPECT_NEAR(r.VZT, 0.0, 1e-12);
    EXPECT_NEAR(r.Zdroj, heat * 0.5, 1e-9);
    EXPECT_NEAR(r.Palivo, heat * 0.5 * 1.25, 1e-9);
    EXPECT_NEAR(r.OkoliTC, 0.0, 1e-12);
    EXPECT_NEAR(r.Spotreba, heat * 0.5 * 1.25, 1e-9);
    EXPECT_NEAR(r.NePrE, heat * 0.5 * 1.25 * 1.1, 1e-9);

    v.Ref = 1;
    v.UcinnostSdileni = 95.0;  // the reference ignores the zone's water-system efficiencies
    v.ZtrataAkumulace = 0.0;
    r = SpoctiRetezecTepla(v);
    EXPECT_NEAR(r.Soustava, heat, 1e-9);
    EXPECT_NEAR(r.Palivo, heat * 0.5 / 0.8, 1e-9);
    EXPECT_NEAR(r.Spotreba, heat * 0.5 / 0.8, 1e-9);
    EXPECT_NEAR(r.NePrE, heat * 0.5 / 0.8 * 1.1, 1e-9);
}

TEST_F(Dodavka, HeatPumpAndAirHandling)
{
    CVstupTepla v;
    v.Potreba = 1000.0;
    v.PodilVZT = 0.4 * 0.5;
    v.UcinnostSdileni = 80.0;
    v.UcinnostDistribuce = 85.0;
    v.UcinnostSdileniVZT = 90.0;
    v.UcinnostDistribuceVZT = 100.0;
    v.ZtrataAkumulace = 20.0;
    v.FaktorVstupu = 0.25;
    v.TepelneCerpadlo = 1;
    v.FaktorPE = 3.0;
    CRetezecTepla r = SpoctiRetezecTepla(v);
    const double heat = 800.0 / 0.68, ahu = 200.0 / 0.9, zdroj = 20.0 + heat + ahu;
    EXPECT_NEAR(r.Soustava, heat, 1e-9);
    EXPECT_NEAR(r.VZT, ahu, 1e-9);
    EXPECT_NEAR(r.Zdroj, zdroj, 1e-9);
    EXPECT_NEAR(r.Palivo, 0.25 * zdroj, 1e-9);
    EXPECT_NEAR(r.OkoliTC, 0.75 * zdroj, 1e-9);
    EXPECT_NEAR(r.Spotreba, zdroj, 1e-9);
    EXPECT_NEAR(r.NePrE, 0.75 * zdroj, 1e-9);
    // The reference building counts no ambient energy.
    v.Ref = 1;
    r = SpoctiRetezecTepla(v);
    EXPECT_NEAR(r.OkoliTC, 0.0, 1e-12);
}

TEST_F(Dodavka, CollectorSurplusCoversTheDemand)
{
    CVstupTepla v;
    v.Potreba = 340.0;
    v.UcinnostSdileni = 80.0;
    v.UcinnostDistribuce = 85.0;
    v.ZtrataAkumulace = 10.0;
    v.Kolektory = 2000.0;
    CRetezecTepla r = SpoctiRetezecTepla(v);
    EXPECT_NEAR(r.OkoliSC, 10.0 + 500.0, 1e-9);
    EXPECT_NEAR(r.Zdroj, 0.0, 1e-12);
    EXPECT_NEAR(r.Spotreba, 510.0, 1e-9);
    v.Kolektory = 100.0;
    r = SpoctiRetezecTepla(v);
    EXPECT_NEAR(r.OkoliSC, 100.0, 1e-9);
    EXPECT_NEAR(r.Zdroj, 410.0, 1e-9);
    EXPECT_NEAR(r.Spotreba, 510.0, 1e-9);  // fuel 410 at k = 1 plus the collector heat
}

TEST_F(Dodavka, NeedThatIsTheNoValueCountsAsZero)
{
    CVstupTepla v;
    v.Potreba = NoValue;
    v.ZtrataAkumulace = 31.0;
    CRetezecTepla r = SpoctiRetezecTepla(v);
    EXPECT_NEAR(r.Soustava, 0.0, 1e-12);
    EXPECT_NEAR(r.Zdroj, 31.0, 1e-9);
    v.UcinnostSdileni = 0.0;  // a zero efficiency gives 0, not a division by zero
    v.Potreba = 100.0;
    r = SpoctiRetezecTepla(v);
    EXPECT_NEAR(r.Soustava, 0.0, 1e-12);
}

TEST_F(Dodavka, StorageLossFromVariant2)
{
    EXPECT_NEAR(ZtrataAkumulaceMesice(0, 1, 2.0, 50.0, 0), 0.0, 1e-12);
    EXPECT_NEAR(ZtrataAkumulaceMesice(0, 2, 2.0, 50.0, 0), 31.0, 1e-9);
    EXPECT_NEAR(ZtrataAkumulaceMesice(1, 7, 2.0, 100.0, 0), 56.0, 1e-9);
    EXPECT_NEAR(ZtrataAkumulaceMesice(0, 7, 2.0, 100.0, 1), 0.0, 1e-12);
    EXPECT_NEAR(ZtrataAkumulaceMesice(12, 7, 2.0, 100.0, 0), 0.0, 1e-12);
}

TEST_F(Dodavka, CoolingChain)
{
    CVstupChladu v;
    v.Potreba = 722.5;
    v.UcinnostSdileni = 85.0;
    v.UcinnostDistribuce = 85.0;
    v.FaktorVstupu = 1.0 / 3.0;
    v.FaktorPE = 3.0;
    CRetezecChladu r = SpoctiRetezecChladu(v);
    EXPECT_NEAR(r.Soustava, 1000.0, 1e-9);
    EXPECT_NEAR(r.Palivo, 1000.0 / 3.0, 1e-9);
    EXPECT_NEAR(r.OkoliTC, 2000.0 / 3.0, 1e-9);  // compressor in variant 0
    EXPECT_NEAR(r.Spotreba, 1000.0, 1e-9);
    EXPECT_NEAR(r.NePrE, 1000.0, 1e-9);
    v.VariantaVypoctu = 1;
    r = SpoctiRetezecChladu(v);
    EXPECT_NEAR(r.OkoliTC, 0.0, 1e-12);
    EXPECT_NEAR(r.Spotreba, 1000.0 / 3.0, 1e-9);
    // Reference: /2.7 for a compressor, ×2 for an absorption source, primary factor 3.0.
    v.Ref = 1;
    r = SpoctiRetezecChladu(v);
    EXPECT_NEAR(r.Zdroj, 1000.0, 1e-9);
    EXPECT_NEAR(r.Palivo, 1000.0 / 2.7, 1e-9);
    v.Absorpcni = 1;
    r = SpoctiRetezecChladu(v);
    EXPECT_NEAR(r.Palivo, 2000.0, 1e-9);
    EXPECT_NEAR(r.NePrE, 6000.0, 1e-9);
}

TEST_F(Dodavka, ShareEntriesOfAZone)
{
    CZonaENB* z = Zona(1);
    z->PodilyTepla.Array.DeleteAll();
    EXPECT_NEAR(z->SpotrebaPodiluTepla(0, &m_zakazka->KlimaData, 0, 0, 0), 0.0, 1e-12);  // past the end
    CPodilNaZdroji* p = new CPodilNaZdroji(4, 50);
    z->PodilyTepla.Array.Add(p);
    EXPECT_TRUE(IsNoValue(z->SpotrebaPodiluTepla(0, &m_zakazka->KlimaData, 0, 0, 0)));  // not in use
    p->Pouzit = 1;
    EXPECT_NEAR(z->SpotrebaPodiluTepla(0, &m_zakazka->KlimaData, 0, 0, 0), 0.0, 1e-12);  // no source 4
    p->Podil = 0;
    EXPECT_TRUE(IsNoValue(z->SpotrebaPodiluTepla(0, &m_zakazka->KlimaData, 0, 0, 0)));
    EXPECT_NEAR(z->SpotrebaPodiluTeplaRok(&m_zakazka->KlimaData, 0, 0, 0), 0.0, 1e-12);
    z->ZonaChlazena = 0;
    EXPECT_NEAR(z->SpotrebaPodiluChladu(0, &m_zakazka->KlimaData, 0, 0, 0), 0.0, 1e-12);
}

TEST_F(Dodavka, WeightedEfficiencies)
{
    CZonaENB* z = Zona(1);
    z->UcinnostSdileniH = 80.0;
    z->UcinnostSdileniHVZT = 100.0;
    z->UcinnostDistribuceH = 90.0;
    z->UcinnostDistribuceHVZT = 70.0;
    z->PodilVytapeniVZT = 0.25;
    z->PodilVZTVytapeni = 0;
    EXPECT_NEAR(z->VazenaUcinnostSdileniH(), 80.0, 1e-9);
    z->PodilVZTVytapeni = 1;
    EXPECT_NEAR(z->VazenaUcinnostSdileniH(), 85.0, 1e-9);
    EXPECT_NEAR(z->VazenaUcinnostDistribuceH(), 85.0, 1e-9);
}

}  // namespace
