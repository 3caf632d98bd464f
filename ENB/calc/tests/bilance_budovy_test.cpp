// The building balance by carrier: grouping of the records, delivered energy with the
// electricity month clamp, primary energy with the export credit, and the export items.
#include "BilanceBudovy.h"
#include "ExportHPB.h"
#include "SystemPripravyTV.h"
#include "ZdrojePrukaz.h"
#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;

// A record with a fixed energy in every month under any carrier.
class PevnyZaznam : public CHelpEnergyBase
{
public:
    PevnyZaznam(const char* kod, double mesicne, double faktorRef = 3.0) : Kod(kod), Mesicne(mesicne), FaktorRef(faktorRef) {}
    WORD GetClassID() const override { return 1; }
    CString DejZkratku() const override { return CString(Kod); }
    double DejFaktorRef() const override { return FaktorRef; }
    double DejEnergiiMesice(int, int, CZakazkaENB*, int, int, int) override { return Mesicne; }
    const char* Kod;
    double Mesicne;
    double FaktorRef;
};

class BilanceBudovy : public EnbTest {};

TEST_F(BilanceBudovy, EmptyJob)
{
    CBilanceBudovy b(*m_zakazka);
    EXPECT_NEAR(b.DejDodanouEnergii(0, 0, 0), 0.0, 1e-12);
    EXPECT_EQ(b.SkupinyEnergonositelu.Count, 0);
    EXPECT_NEAR(b.DejNeobnovitelnouPrimarniEnergii(0, 0, 0), 0.0, 1e-12);
    b.ExportEnergie.Energie[EXPORT_CHP_TEPLO] = 100.0;
    EXPECT_NEAR(b.DejNeobnovitelnouPrimarniEnergii(0, 0, 0), 10.0, 1e-9);
    EXPECT_NEAR(b.DejNeobnovitelnouPrimarniEnergii(0, 1, 0), 0.0, 1e-12);  // no credit for RB
    b.ExportEnergie.Energie[EXPORT_CHP_ELEKTRINA] = 100.0;
    EXPECT_EQ(b.DejNeobnovitelnouPrimarniEnergii(0, 0, 0), 1.0);
    EXPECT_EQ(b.DejCelkovouPrimarniEnergii(0, 1, 0), 1.0);
}

TEST_F(BilanceBudovy, ElectricityMonthsNeverNegative)
{
    m_zakazka->SeznamCerpadel.Add(new PevnyZaznam("PO", 100.0));
    PevnyZaznam* pv = new PevnyZaznam("PV", -150.0, 0.0);
    m_zakazka->SeznamFotovoltaiky.Add(pv);
    CBilanceBudovy b(*m_zakazka);
    EXPECT_NEAR(b.DejDodanouEnergii(0, 0, 0), 0.0, 1e-9);
    ASSERT_EQ(b.SkupinyEnergonositelu.Count, 1);  // carrier 14 has no producing record here
    EXPECT_EQ(b.SkupinyEnergonositelu.At(0)->TypEnergonositele, 5);
    EXPECT_NEAR(b.DejSpotrebuElektrinyMesice(3, 0), 100.0, 1e-9);
    EXPECT_NEAR(b.DejUsporuPVMesice(3, 0), -150.0, 1e-9);
    pv->Mesicne = -40.0;
    EXPECT_NEAR(b.DejDodanouEnergii(0, 0, 0), 12 * 60.0, 1e-9);
    EXPECT_NEAR(b.DejNeobnovitelnouPrimarniEnergii(0, 0, 0), 12 * 60.0 * 3.0, 1e-9);
    EXPECT_NEAR(b.DejCelkovouPrimarniEnergii(0, 0, 0), 12 * 60.0 * 3.2, 1e-9);
    // The reference building weighs each record by its own factor: 100 × 3.0 − 40 × 0.
    EXPECT_NEAR(b.DejNeobnovitelnouPrimarniEnergii(0, 1, 0), 12 * 300.0, 1e-9);
}

TEST_F(BilanceBudovy, HotWaterGroupsAndExportItems)
{
    CZdrojTeplaPrukaz* kotel = new CZdrojTeplaPrukaz(1);
    kotel->UcinnostTV = 100.0;
    m_zakazka->SeznamZdrojuTepla.Add(kotel);
    CZdrojTeplaPrukaz* tc = new CZdrojTeplaPrukaz(2);  // a heat pump nobody uses
    tc->JeTepelneCerpadlo = 1;
    tc->TypEnergonositele = 5;
    m_zakazka->SeznamZdrojuTepla.Add(tc);
    m_zakazka->VariantaVypoctu = 2;
    CSystemPripravyTV* tv = new CSystemPripravyTV(1);
    tv->PotrebaNaJednotku = 10.0;
    tv->PocetJednotek = 1.0;
    tv->PocetDnu = 365;
    tv->CisloZdroje = 1;
    m_zakazka->SeznamSystemuTV.Add(tv);
    m_zakazka->SeznamOsvetleni.Add(new PevnyZaznam("OS", 10.0));

    CBilanceBudovy b(*m_zakazka);
    int pouzite[16];
    b.OznacEnergonositele(pouzite);
    EXPECT_EQ(pouzite[0], 1);
    EXPECT_EQ(pouzite[5], 1);
    EXPECT_EQ(pouzite[13], 1);  // marked by the heat pump, but its group stays empty
    b.SestavSkupinyEnergonositelu();
    ASSERT_EQ(b.SkupinyEnergonositelu.Count, 2);
    EXPECT_EQ(b.SkupinyEnergonositelu.At(0)->TypEnergonositele, 0);
    EXPECT_EQ(b.SkupinyEnergonositelu.At(1)->TypEnergonositele, 5);
    const double tvRok = 12 * 15.8775;
    EXPECT_NEAR(b.DejDodanouEnergii(0, 0, 0), tvRok + 120.0, 1e-6);
    EXPECT_NEAR(b.DejNeobnovitelnouPrimarniEnergii(0, 0, 0), tvRok * 1.1 + 120.0 * 3.0, 1e-6);

    CXKEB_HPB zaznam;
    b.NaplnEnergonositeleExportu(zaznam);
    ASSERT_EQ(zaznam.Energonositele.Count, 2);
    const CXKEB_Energonositel* plyn = zaznam.Energonositele.At(0);
    EXPECT_EQ(plyn->Energonositel, 0);
    EXPECT_EQ(plyn->FaktorCelkovy, 1.1);
    EXPECT_NEAR(plyn->TeplaVoda, tvRok, 1e-6);
    EXPECT_NEAR(plyn->Osvetleni, 0.0, 1e-12);
    const CXKEB_Energonositel* el = zaznam.Energonositele.At(1);
    EXPECT_EQ(el->Energonositel, 5);
    EXPECT_EQ(el->FaktorCelkovy, 3.2);
    EXPECT_EQ(el->FaktorNeobnovitelny, 3.0);
    EXPECT_NEAR(el->Osvetleni, 120.0, 1e-9);

    // The heat pump heating the water fills the ambient-energy group.
    tv->CisloZdroje = 2;
    tc->TopnyFaktor = 3.0;
    b.SestavSkupinyEnergonositelu();
    ASSERT_EQ(b.SkupinyEnergonositelu.Count, 2);
    EXPECT_EQ(b.SkupinyEnergonositelu.At(1)->TypEnergonositele, 13);
    EXPECT_NEAR(b.DejDodanouEnergiiSkupiny(*b.SkupinyEnergonositelu.At(1), 0, 0), tvRok * 2.0 / 3.0, 1e-6);
    EXPECT_NEAR(b.DejDodanouEnergii(0, 0, 0), tvRok + 120.0, 1e-6);
}

}  // namespace

namespace {

// Two zones, one "RD" and one of another category, each with its own pump: the reference
// value is reduced zone by zone with the zone's own category.
TEST_F(BilanceBudovy, ReducedReferenceZoneByZone)
{
    class PrvekZony : public PevnyZaznam
    {
    public:
        PrvekZony(int zona, double q) : PevnyZaznam("PO", q), Zona(zona) {}
        int DejCisloZony(CZakazkaENB*) const override { return Zona; }
        int Zona;
    };
    CZonaENB* rd = Zona(1);
    CZonaENB* jina = Zona(2);
    ProfilUzivani p = m_tabulka.Radky[0];
    strcpy(p.NazevProfilu, "RD test");
    rd->IndexProfilu = m_tabulka.PridejUzivatelskyProfil(p);
    strcpy(p.NazevProfilu, "Kanceláře test");
    jina->IndexProfilu = m_tabulka.PridejUzivatelskyProfil(p);
    m_zakazka->SeznamCerpadel.Add(new PrvekZony(1, 10.0));
    m_zakazka->SeznamCerpadel.Add(new PrvekZony(2, 20.0));
    m_zakazka->SeznamCerpadel.Add(new PrvekZony(-1, 5.0));   // the whole building: no zone's

    CBilanceBudovy b(*m_zakazka);
    EXPECT_NEAR(b.DejNePrEZony(5, 1, 1, 0), 12 * 10.0 * 3.0, 1e-9);
    EXPECT_NEAR(b.DejNePrEZony(5, 2, 0, 0), 12 * 20.0 * 3.0, 1e-9);
    EXPECT_NEAR(b.DejNePrEZony(12, 1, 0, 0), 0.0, 1e-12);
    EXPECT_NEAR(b.DejNePrEZony(16, 1, 0, 0), 0.0, 1e-12);
    EXPECT_NEAR(b.DejRedukovanouNePrERB(0), 360.0 + 720.0, 1e-9);
    m_zakazka->Hodnoceni2015 = 1;   // RD 0.9, other 0.92 for new buildings
    EXPECT_NEAR(b.DejRedukovanouNePrERB(0), 360.0 * 0.9 + 720.0 * 0.92, 1e-9);
    m_zakazka->VypocetNZEB = 1;     // RD 0.75, other 0.9
    EXPECT_NEAR(b.DejRedukovanouNePrERB(0), 360.0 * 0.75 + 720.0 * 0.9, 1e-9);
}

TEST_F(BilanceBudovy, AmbientEnergyMarks)
{
    CBilanceBudovy b(*m_zakazka);
    EXPECT_EQ(b.VyuzivaEnergiiOkoliVytapeni(), 0);
    EXPECT_EQ(b.VyuzivaEnergiiOkoliTV(), 0);
    CZdrojChladuPrukaz* c = new CZdrojChladuPrukaz(1);
    m_zakazka->SeznamZdrojuChladu.Add(c);
    int p[16];
    m_zakazka->VariantaVypoctu = 3;
    b.OznacEnergonositele(p);
    EXPECT_EQ(p[13], 1);   // the job's flag is 0
    b.ZjistiEnergonositeleStranky(p);
    EXPECT_EQ(p[13], 0);
    m_zakazka->VariantaVypoctu = 0;
    b.ZjistiEnergonositeleStranky(p);
    EXPECT_EQ(p[13], 1);

    CZdrojTeplaPrukaz* tc = new CZdrojTeplaPrukaz(1);
    tc->JeTepelneCerpadlo = 1;
    m_zakazka->SeznamZdrojuTepla.Add(tc);
    CSystemPripravyTV* tv = new CSystemPripravyTV(1);
    tv->CisloZdroje = 1;
    m_zakazka->SeznamSystemuTV.Add(tv);
    EXPECT_EQ(b.VyuzivaEnergiiOkoliTV(), 1);
    EXPECT_EQ(b.VyuzivaEnergiiOkoliVytapeni(), 0);
    CZonaENB* z = Zona(1);
    z->PodilyTepla.Array.DeleteAll();
    CPodilNaZdroji* s = new CPodilNaZdroji(1, 100);
    s->Pouzit = 1;
    z->PodilyTepla.Array.Add(s);
    EXPECT_EQ(b.VyuzivaEnergiiOkoliVytapeni(), 1);
}

}  // namespace
