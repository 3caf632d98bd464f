// Queries over the job's lists of technical systems, the copies of the production records and
// the carrier flags of the job.
#include "CerpadloPrukaz.h"
#include "KolektorPrukaz.h"
#include "PodilZdrojeZon.h"
#include "SystemOsvetleni.h"
#include "SystemPripravyTV.h"
#include "VyrobaPrukaz.h"
#include "ZdrojePrukaz.h"
#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;

class Seznamy : public EnbTest
{
protected:
    CZdrojTeplaPrukaz* Kotel(int cislo, int energonositel)
    {
        CZdrojTeplaPrukaz* z = new CZdrojTeplaPrukaz(cislo);
        z->TypEnergonositele = energonositel;
        m_zakazka->SeznamZdrojuTepla.Add(z);
        return z;
    }
    // 3.65 m³ a year, 55 °C from 10 °C, from the source of the number.
    CSystemPripravyTV* SystemTV(int cislo, int zdroj)
    {
        CSystemPripravyTV* s = new CSystemPripravyTV(cislo);
        s->PotrebaNaJednotku = 10.0;
        s->PocetJednotek = 1.0;
        s->PocetDnu = 365;
        s->CisloZdroje = zdroj;
        m_zakazka->SeznamSystemuTV.Add(s);
        return s;
    }
    void Podil(CZonaENB* z, int zdroj, int procent, int pouzit)
    {
        CPodilNaZdroji* p = new CPodilNaZdroji(zdroj, procent);
        p->Pouzit = pouzit;
        z->PodilyTepla.Array.Add(p);
    }
};

TEST_F(Seznamy, CollectorListQueries)
{
    CKolektorPrukaz* a = new CKolektorPrukaz;
    a->CisloSystemuTV = 2;
    a->CisloZony = 1;
    a->CisloZdroje = 3;
    strcpy(a->Pole, "Jih");
    CKolektorTNIPrukaz* b = new CKolektorTNIPrukaz;
    CKolektorTNIPrukaz* c = new CKolektorTNIPrukaz;
    c->CisloSystemuTV = 5;
    c->CisloZony = 2;
    c->CisloZdroje = 3;
    strcpy(c->Pole, "Strecha");
    for (CRoot* k : {(CRoot*)a, (CRoot*)b, (CRoot*)c}) m_zakazka->SeznamKolektoru.Add(k);

    EXPECT_EQ(JeSystemTVKolektoru(*m_zakazka, 5), 1);
    EXPECT_EQ(JeSystemTVKolektoru(*m_zakazka, 3), 0);
    EXPECT_EQ(JeZdrojKolektoru(*m_zakazka, 3), 1);
    EXPECT_EQ(JeZdrojKolektoru(*m_zakazka, 2), 0);
    // The middle collector serves no system: the second that serves one is the third.
    EXPECT_EQ(DejSystemTVKolektoru(*m_zakazka, 0), 2);
    EXPECT_EQ(DejSystemTVKolektoru(*m_zakazka, 1), 5);
    EXPECT_EQ(DejSystemTVKolektoru(*m_zakazka, 2), -1);
    EXPECT_EQ(PocetKolektoruTV(*m_zakazka), 2);
    EXPECT_EQ(PocetKolektoruTNI(*m_zakazka), 2);
    EXPECT_STREQ(DejPoleKolektoru(*m_zakazka, 2, 3), "Strecha");
    EXPECT_STREQ(DejPoleKolektoru(*m_zakazka, 2, 4), "");

    // Kinds and texts of the two methods.
    EXPECT_EQ(a->JeTNI(), 0);
    EXPECT_EQ(b->JeTNI(), 1);
    EXPECT_EQ(a->JeVypocet(), 1);
    EXPECT_EQ(b->JeVypocet(), 0);
    EXPECT_STREQ(b->DejUcelZarizeni(), "Příprava TV");
    b->UcelTNI = 1;
    EXPECT_STREQ(b->DejUcelZarizeni(), "Příprava TV a vytápění");
    b->Orientace = 1;
    EXPECT_STREQ(b->DejOrientaci(), "J15 jih +/- 15°");
    a->Orientace = 7;
    EXPECT_STREQ(a->DejOrientaci(), "JV");
    EXPECT_EQ(a->DejCisloZony(m_zakazka), 1);
    b->PocetKolektoru = 3;
    b->PlochaKolektoru = 2.5;
    EXPECT_NEAR(b->DejPlochu(), 7.5, 1e-12);
}

TEST_F(Seznamy, CollectorHeatOverTheList)
{
    const double ozareni[12] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};   // 780 a year
    m_zakazka->KlimaData.PridejRadek("J", 45, ozareni);
    CKolektorPrukaz* a = new CKolektorPrukaz;
    a->Sklon = 45;
    a->Plocha = 2.0;
    a->Ucinnost = 50;   // 1 kWh per kWh/m² of irradiation
    a->PodilTV[6] = 0.4;
    CKolektorPrukaz* b = new CKolektorPrukaz(*a);
    b->Plocha = 4.0;     // twice as much
    m_zakazka->SeznamKolektoru.Add(a);
    m_zakazka->SeznamKolektoru.Add(b);
    EXPECT_NEAR(a->DejOzareni(6, m_zakazka), 70.0, 1e-12);
    EXPECT_NEAR(a->DejDopadSlunceRok(m_zakazka), 1560.0, 1e-9);
    EXPECT_NEAR(DejTeploKolektoruMesice(*m_zakazka, 6), 210.0, 1e-9);
    EXPECT_NEAR(DejTeploKolektoruMesiceTV(*m_zakazka, 6), 84.0, 1e-9);
    EXPECT_NEAR(DejTeploKolektoruMesiceVytapeni(*m_zakazka, 6), 126.0, 1e-9);
    EXPECT_NEAR(DejTeploKolektoruRok(*m_zakazka), 2340.0, 1e-9);
    EXPECT_NEAR(DejTeploKolektoruRokTV(*m_zakazka), 2340.0 - 126.0, 1e-9);
    EXPECT_NEAR(DejTeploKolektoruRokVytapeni(*m_zakazka), 126.0, 1e-9);
}

TEST_F(Seznamy, UsedCollectorHeatForHeatingCountsTheZonesShares)
{
    // A zone with a continuous need: 100 W/K, 20 °C against −2 °C in January.
    const double t[12] = {-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2};
    m_zakazka->KlimaData.PridejRadek("T", 0, t);
    CZonaENB* z = Zona(1);
    z->PlochaZirizuz = 100.0;
    z->HTKonstrukce = 100.0;
    z->DobaVytapeni = 168;
    z->UcinnostSdileniH = z->UcinnostDistribuceH = 100.0;
    Kotel(1, 0);
    Podil(z, 1, 100, 1);
    CKolektorPrukaz* k = new CKolektorPrukaz;
    k->CisloZony = 1;
    k->CisloZdroje = 1;
    k->Vypocet = 0;
    for (double& q : k->ZadanyDopad) q = 10.0;   // all of it for heating below
    for (double& p : k->PodilTV) p = 0.0;
    m_zakazka->SeznamKolektoru.Add(k);
    // Every month the whole 10 kWh is used: the need is far larger.
    EXPECT_NEAR(DejVyuziteTeploKolektoruVytapeni(*m_zakazka, 0), 120.0, 1e-9);
    // A share not in use, or a zone that is not evaluated, counts nothing.
    z->PodilyTepla.Array.At(0)->Pouzit = 0;
    EXPECT_EQ(DejVyuziteTeploKolektoruVytapeni(*m_zakazka, 0), 0.0);
    z->PodilyTepla.Array.At(0)->Pouzit = 1;
    z->TypZony = TYP_ZONY_NZ;
    EXPECT_EQ(DejVyuziteTeploKolektoruVytapeni(*m_zakazka, 0), 0.0);
    z->TypZony = TYP_ZONY_POSUZOVANA;
    k->CisloZdroje = 2;   // no such source
    EXPECT_EQ(DejVyuziteTeploKolektoruVytapeni(*m_zakazka, 0), 0.0);
}

TEST_F(Seznamy, CopiesTakeEveryField)
{
    CFotovoltaickySystem pv;
    strcpy(pv.Nazev, "PV1");
    strcpy(pv.TypZarizeni, "monokrystal");
    pv.Plocha = 20.0;
    pv.CisloZony = 2;
    pv.Dodava = 1;
    pv.Vypocet = 1;
    pv.Orientace = 7;
    pv.Sklon = 30;
    pv.FaktorStineni = 0.9;
    pv.SoucinitelVykonu = 150.0;
    pv.SoucinitelIntegrace = 0.8;
    pv.VyuzitiMesice[3] = 0;
    pv.FaktorMesice[4] = 0.5;
    pv.ZadanaVyroba[5] = 12.0;
    pv.MimoBudovu[6] = 3.0;
    CFotovoltaickySystem kopie(pv);
    EXPECT_STREQ(kopie.Nazev, "PV1");
    EXPECT_STREQ(kopie.TypZarizeni, "monokrystal");
    EXPECT_EQ(kopie.Plocha, 20.0);
    EXPECT_EQ(kopie.CisloZony, 2);
    EXPECT_EQ(kopie.Dodava, 1);
    EXPECT_EQ(kopie.Vypocet, 1);
    EXPECT_EQ(kopie.Orientace, 7);
    EXPECT_EQ(kopie.Sklon, 30);
    EXPECT_EQ(kopie.FaktorStineni, 0.9);
    EXPECT_EQ(kopie.SoucinitelVykonu, 150.0);
    EXPECT_EQ(kopie.SoucinitelIntegrace, 0.8);
    EXPECT_EQ(kopie.VyuzitiMesice[3], 0);
    EXPECT_EQ(kopie.FaktorMesice[4], 0.5);
    EXPECT_EQ(kopie.ZadanaVyroba[5], 12.0);
    EXPECT_EQ(kopie.MimoBudovu[6], 3.0);
    CFotovoltaickySystem jiny;
    jiny.Kopiruj(pv);
    EXPECT_EQ(jiny.DejRocniExport(), 3.0);

    CKogeneracniSystem chp;
    strcpy(chp.Nazev, "KJ");
    strcpy(chp.UcelZarizeni, "teplo");
    chp.Dodava = 1;
    chp.Vypocet = 1;
    chp.VyuzitiMesice[0] = 0;
    chp.FaktorMesice[1] = 0.7;
    chp.ZadanaVyroba[1] = 100.0;
    CKogeneracniSystem k2(chp);
    EXPECT_STREQ(k2.Nazev, "KJ");
    EXPECT_STREQ(k2.UcelZarizeni, "teplo");
    EXPECT_EQ(k2.Dodava, 1);
    EXPECT_EQ(k2.Vypocet, 1);
    EXPECT_EQ(k2.VyuzitiMesice[0], 0);
    EXPECT_NEAR(k2.DejRocniVyrobu(), 70.0, 1e-12);

    CKolektorTNIPrukaz t;
    strcpy(t.Pole, "P1");
    t.CisloSystemuTV = 4;
    t.CisloZdroje = 2;
    t.CisloZony = 3;
    t.Sklon = 60;
    t.Orientace = 2;
    t.PodilTV[11] = 0.3;
    t.VyuzitiMesice[10] = 0;
    t.DelkaRozvodu = 12.0;
    t.MernaZtrataRozvodu = 8.0;
    t.PrikonCerpadel = 45.0;
    t.UcelTNI = 1;
    t.TeplotaOtopneVody = 50.0;
    t.Nepojmenovane1 = 9;
    strcpy(t.TypKolektoru, "plochy");
    t.PlochaKolektoru = 2.1;
    t.OptickaUcinnost = 0.78;
    t.SoucinitelA1 = 3.2;
    t.SoucinitelA2 = 0.012;
    t.PocetKolektoru = 6;
    t.PotrebaTV = 3000.0;
    t.PotrebaVytapeni = 9000.0;
    t.Odchylka = 30;
    CKolektorTNIPrukaz t2(t);
    EXPECT_STREQ(t2.Pole, "P1");
    EXPECT_EQ(t2.CisloSystemuTV, 4);
    EXPECT_EQ(t2.CisloZdroje, 2);
    EXPECT_EQ(t2.CisloZony, 3);
    EXPECT_EQ(t2.Sklon, 60);
    EXPECT_EQ(t2.Orientace, 2);
    EXPECT_EQ(t2.PodilTV[11], 0.3);
    EXPECT_EQ(t2.VyuzitiMesice[10], 0);
    EXPECT_EQ(t2.DelkaRozvodu, 12.0);
    EXPECT_EQ(t2.MernaZtrataRozvodu, 8.0);
    EXPECT_EQ(t2.PrikonCerpadel, 45.0);
    EXPECT_EQ(t2.UcelTNI, 1);
    EXPECT_EQ(t2.TeplotaOtopneVody, 50.0);
    EXPECT_EQ(t2.Nepojmenovane1, 9);
    EXPECT_STREQ(t2.TypKolektoru, "plochy");
    EXPECT_EQ(t2.PlochaKolektoru, 2.1);
    EXPECT_EQ(t2.OptickaUcinnost, 0.78);
    EXPECT_EQ(t2.SoucinitelA1, 3.2);
    EXPECT_EQ(t2.SoucinitelA2, 0.012);
    EXPECT_EQ(t2.PocetKolektoru, 6);
    EXPECT_EQ(t2.PotrebaTV, 3000.0);
    EXPECT_EQ(t2.PotrebaVytapeni, 9000.0);
    EXPECT_EQ(t2.Odchylka, 30);

    CKolektorPrukaz s;
    strcpy(s.UcelZarizeni, "TV");
    strcpy(s.TypZarizeni, "trubicovy");
    s.Plocha = 5.0;
    s.FaktorStineni = 0.8;
    s.KorekceVyuziti = 0.9;
    s.Ucinnost = 40;
    s.ZadanyDopad[2] = 33.0;
    s.Vypocet = 0;
    s.CisloZdroje = 7;
    CKolektorPrukaz s2;
    s2.Kopiruj(s);
    EXPECT_STREQ(s2.UcelZarizeni, "TV");
    EXPECT_STREQ(s2.TypZarizeni, "trubicovy");
    EXPECT_EQ(s2.Plocha, 5.0);
    EXPECT_EQ(s2.FaktorStineni, 0.8);
    EXPECT_EQ(s2.KorekceVyuziti, 0.9);
    EXPECT_EQ(s2.Ucinnost, 40);
    EXPECT_EQ(s2.ZadanyDopad[2], 33.0);
    EXPECT_EQ(s2.Vypocet, 0);
    EXPECT_EQ(s2.CisloZdroje, 7);
}

TEST_F(Seznamy, HotWaterListOperations)
{
    EXPECT_EQ(DalsiCisloSystemuTV(*m_zakazka), 1);
    Kotel(1, 0);
    CSystemPripravyTV* a = SystemTV(1, 1);
    SystemTV(4, 1);
    EXPECT_EQ(JeCisloSystemuTVVolne(*m_zakazka, 4), 0);
    EXPECT_EQ(JeCisloSystemuTVVolne(*m_zakazka, 2), 1);
    EXPECT_EQ(DalsiCisloSystemuTV(*m_zakazka), 5);
    // VV9: each month 3.65/12 × 45 × 1.1611 kWh per system; the boiler at 80 %.
    m_zakazka->VariantaVypoctu = 7;
    const double potreba = 3.65 * 45.0 * 1.1611;
    EXPECT_NEAR(DejPotrebuTVRok(*m_zakazka), 2.0 * potreba, 1e-9);
    EXPECT_NEAR(DejCelkemTVRok(*m_zakazka), 2.0 * potreba / 0.8, 1e-9);
    EXPECT_NEAR(DejDodanouTVRefRok(*m_zakazka), 2.0 * potreba / 0.85, 1e-9);
    EXPECT_EQ(DejSolarniVyuziteTVRok(*m_zakazka), 0.0);
    // Solar heat for the first system: 10 kWh a month used.
    CKolektorPrukaz* k = new CKolektorPrukaz;
    k->CisloSystemuTV = a->Cislo;
    k->Vypocet = 0;
    k->Plocha = 1.0;
    for (double& q : k->ZadanyDopad) q = 10.0;
    m_zakazka->SeznamKolektoru.Add(k);
    const double t[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    m_zakazka->KlimaData.PridejRadek("T", 0, t);
    EXPECT_NEAR(DejSolarniVyuziteTVRok(*m_zakazka), 120.0, 1e-9);
    EXPECT_NEAR(DejCelkemTVRok(*m_zakazka), 120.0 + (2.0 * potreba - 120.0) / 0.8, 1e-9);
}

TEST_F(Seznamy, CarrierFlagsOfTheJob)
{
    EXPECT_EQ(JeCisloZdrojeVolne(m_zakazka->SeznamZdrojuTepla, 1), 1);
    Kotel(1, 0);    // gas, used by the zone
    Kotel(2, 3);    // used only by a share not in use
    Kotel(3, 7);    // a hot-water system's source
    Kotel(4, 9);    // nothing uses it
    EXPECT_EQ(JeCisloZdrojeVolne(m_zakazka->SeznamZdrojuTepla, 3), 0);
    CZonaENB* z = Zona(1);
    Podil(z, 1, 60, 1);
    Podil(z, 2, 40, 0);
    SystemTV(1, 3);
    SystemTV(2, -1);
    SystemTV(3, 8);   // a source that does not exist
    for (int& p : m_zakazka->PouziteEnergonositele) p = 1;
    ZjistiPouziteEnergonositele(*m_zakazka);
    for (int e = 0; e < POCET_ENERGONOSITELU; e++)
        EXPECT_EQ(m_zakazka->PouziteEnergonositele[e], (e == 0 || e == 7) ? 1 : 0) << e;
    // An auxiliary element or a lighting system brings electricity.
    m_zakazka->SeznamOsvetleni.Add(new CSystemOsvetleni);
    ZjistiPouziteEnergonositele(*m_zakazka);
    EXPECT_EQ(m_zakazka->PouziteEnergonositele[5], 1);
    m_zakazka->SeznamOsvetleni.DeleteAll();
    m_zakazka->SeznamCerpadel.Add(new CCerpadloPrukaz);
    ZjistiPouziteEnergonositele(*m_zakazka);
    EXPECT_EQ(m_zakazka->PouziteEnergonositele[5], 1);
    // A zone that is not evaluated does not mark its source.
    z->TypZony = TYP_ZONY_NZ;
    ZjistiPouziteEnergonositele(*m_zakazka);
    EXPECT_EQ(m_zakazka->PouziteEnergonositele[0], 0);
}

}  // namespace

namespace {

using enbtest::EnbTest;

class PodilyZobrazeni : public EnbTest
{
};

// Rows of the pages that show a hot-water system of a source, or a fixed row, as share records.
TEST_F(PodilyZobrazeni, HotWaterOwnerAndFixedRows)
{
    CZdrojTeplaPrukaz zdroj(3);
    CSystemPripravyTV tv(5);
    CPodilZdrojeTeplaZon radek(&tv, &zdroj);
    EXPECT_EQ(radek.DejCisloZony(m_zakazka), 5);
    EXPECT_EQ(radek.DejCisloZdroje(), 3);
    EXPECT_STREQ(radek.DejPopis(), " ");
    EXPECT_EQ(radek.DejEnergiiMesice(0, 0, m_zakazka, 0, 0, 1), 0.0);
    CPodilZdrojeTeplaZon pevny(2);
    EXPECT_EQ(pevny.DruhRadku, 2);
    EXPECT_EQ(pevny.DejCisloZony(m_zakazka), -1);
    EXPECT_EQ(pevny.DejCisloZdroje(), -1);
    EXPECT_STREQ(pevny.DejPopis(), " ");
    EXPECT_EQ(pevny.GetClassID(), 1149);
    // A zone's name is answered as stored, even empty.
    CZonaENB* z = Zona(1);
    CPodilZdrojeTeplaZon podil(z, &zdroj, nullptr);
    EXPECT_STREQ(podil.DejPopis(), "");
    EXPECT_EQ(podil.DejCisloZony(m_zakazka), 1);
}

}  // namespace
