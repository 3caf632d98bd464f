// The zone record: defaults, copies, the share lists, texts, the parameter copy, the road to
// the host's job document and the host's zone list.
#include <string.h>

#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;
using enbtest::Host;
using enbtest::TestovaciZdroj;

class ZonaTest : public EnbTest
{
};

TEST_F(ZonaTest, NewZoneHasItsDefaults)
{
    CZonaENB z(4);
    EXPECT_EQ(z.CisloZony, 4);
    EXPECT_STREQ(z.Nazev, "");
    EXPECT_EQ(z.TypZony, 0);
    EXPECT_EQ(z.IndexProfilu, -1);
    EXPECT_EQ(z.DruhChlazeni, 2);
    EXPECT_EQ(z.TridaHmotnosti, 2);
    EXPECT_EQ(z.Profil2020, -1);
    EXPECT_EQ(z.PocetBytu, -1);
    EXPECT_DOUBLE_EQ(z.N50V1, 4.5);
    EXPECT_DOUBLE_EQ(z.N50V2, 4.5);
    EXPECT_DOUBLE_EQ(z.N50Infiltrace1, 4.5);
    EXPECT_DOUBLE_EQ(z.UcinnostSdileniH, 80.0);
    EXPECT_DOUBLE_EQ(z.UcinnostDistribuceH, 85.0);
    EXPECT_DOUBLE_EQ(z.UcinnostSdileniHVZT, 81.0);
    EXPECT_DOUBLE_EQ(z.UcinnostDistribuceHVZT, 85.0);
    EXPECT_DOUBLE_EQ(z.UcinnostSdileniC, 91.0);
    EXPECT_DOUBLE_EQ(z.UcinnostDistribuceCVZT, 91.0);
    EXPECT_DOUBLE_EQ(z.TeplotaVnitrni, 20.0);
    EXPECT_DOUBLE_EQ(z.PodilPrirozenehoVetrani, 100.0);
    EXPECT_EQ(z.DnyChlazeni, 7);
    EXPECT_EQ(z.PodilChlazenehoObjemu, 100);
    EXPECT_EQ(z.Dokument, nullptr);
    for (int n = 1; n <= 8; n++) EXPECT_EQ(z.SumaOdSousednich(n), 0.0);
    EXPECT_EQ(z.Konstrukce.Array.Count, 0);
    EXPECT_EQ(z.GetClassID(), 1105);
    EXPECT_EQ(z.Konstrukce.GetClassID(), 1107);
    EXPECT_EQ(z.PodilyTepla.GetClassID(), 1120);
    EXPECT_EQ(z.SumyHi.GetClassID(), 1132);
    EXPECT_EQ(z.ZdrojeSFZP[0].GetClassID(), 1135);
    EXPECT_EQ(z.ReferencniZony.GetClassID(), 5001);
    EXPECT_EQ(z.PolozkyObjemu.GetClassID(), 5001);
    // The variant-2 copies start as their variant-1 fields.
    EXPECT_EQ(z.PlochaZirizuzV2, z.PlochaZirizuz);
    EXPECT_EQ(z.TeplotaRezim2V2, 20.0);
}

TEST_F(ZonaTest, CopyHasElementsOfTheSameKindsAndEmptyShareLists)
{
    CZonaENB* z = Zona(3);
    StrCpyN(z->Nazev, "Byty", sizeof(z->Nazev));
    z->PlochaZirizuz = 120.0;
    z->HodnotitJako = 2;
    CDefKonstrukce* stena = Definice("SO1", 1, 0.3);
    CDefKonstrukce* okno = DefiniceVyplne("OK1", 1.0, 2.0, 1.2);
    CDefKonstrukce* vazba = Definice("PSI1", 1, 0.1);
    Stena(z, stena, 4.0, 2.5);
    Vypln(z, okno, 1);
    Stena(z, stena, 3.0, 2.5);
    Vazba(z, vazba, 6.0);
    z->NastavPodilTepla(5, 60);
    z->SumaOdSousednich(3) = 7.0;
    z->CisloZapisujiciZony = 9;
    z->HTZemina = 11.0;

    CZonaENB kopie(*z);
    ASSERT_EQ(kopie.Konstrukce.Array.Count, 4);
    const int druhy[] = {1, 1, 1, 2};
    for (int i = 0; i < 4; i++)
    {
        EXPECT_EQ(kopie.Konstrukce.Array.At(i)->DejDruh(), druhy[i]);
        EXPECT_NE(kopie.Konstrukce.Array.At(i), z->Konstrukce.Array.At(i));
        EXPECT_EQ(kopie.Konstrukce.Array.At(i)->DejKonstrukciBudovy(), z->Konstrukce.Array.At(i)->DejKonstrukciBudovy());
    }
    EXPECT_DOUBLE_EQ(kopie.Konstrukce.Array.At(2)->DejRozmerXV1(), 3.0);
    EXPECT_DOUBLE_EQ(kopie.Konstrukce.Array.At(3)->DejRozmerYV1(), 6.0);
    EXPECT_STREQ(kopie.Nazev, "Byty");
    EXPECT_EQ(kopie.CisloZony, 3);
    EXPECT_EQ(kopie.HodnotitJako, 2);
    EXPECT_DOUBLE_EQ(kopie.PlochaZirizuz, 120.0);
    EXPECT_EQ(kopie.Dokument, m_zakazka);
    EXPECT_EQ(kopie.PodilyTepla.Array.Count, 0);
    EXPECT_EQ(kopie.PodilyChlazeni.Array.Count, 0);
    EXPECT_EQ(kopie.PodilyTV.Array.Count, 0);
    EXPECT_EQ(kopie.SumaOdSousednich(3), 0.0);
    EXPECT_EQ(kopie.CisloZapisujiciZony, 0);
    EXPECT_EQ(kopie.HTZemina, 0.0);
    // Each copied construction counts as a user of its definition, and stops counting when freed.
    EXPECT_EQ(stena->PocetPouziti, 4);
}

TEST_F(ZonaTest, ShareListsAppendAndSum)
{
    CZonaENB* z = Zona(1);
    EXPECT_EQ(z->JeTeploPouzito(5), 0);
    ASSERT_EQ(z->PodilyTepla.Array.Count, 1);
    EXPECT_EQ(z->PodilyTepla.Array.At(0)->Zdroj, 5);
    EXPECT_EQ(z->PodilyTepla.Array.At(0)->Podil, 0);
    EXPECT_EQ(z->PodilyTepla.Array.At(0)->Pouzit, 0);

    CZonaENB* y = Zona(2);
    y->NastavPouzitiTepla(5, 0);
    EXPECT_EQ(y->PodilyTepla.Array.Count, 0);
    y->NastavPouzitiTepla(5, 1);
    ASSERT_EQ(y->PodilyTepla.Array.Count, 1);
    EXPECT_EQ(y->PodilyTepla.Array.At(0)->Pouzit, 1);
    y->NastavPodilTepla(5, 60);
    EXPECT_EQ(y->DejPodilTepla(5, 1), 60);
    // Only sources the job has count.
    EXPECT_EQ(y->SoucetPodiluTepla(), 0);
    m_zakazka->SeznamZdrojuTepla.Add(new TestovaciZdroj(5));
    EXPECT_EQ(y->SoucetPodiluTepla(), 60);
    m_zakazka->SeznamZdrojuTepla.DeleteAll();
    EXPECT_EQ(y->SoucetPodiluTepla(), 0);
    // Clearing the use clears the share.
    y->NastavPouzitiTepla(5, 0);
    EXPECT_EQ(y->DejPodilTepla(5, 0), 0);
    // An auxiliary zone is always fully covered.
    y->TypZony = TYP_ZONY_NZ;
    EXPECT_EQ(y->SoucetPodiluTepla(), 100);

    // An excluded zone shares no cooling; its heat share is still answered.
    z->NastavPodilChlazeni(2, 40);
    z->NastavPodilTepla(2, 30);
    z->ZonaVyrazena = 1;
    EXPECT_EQ(z->DejPodilChlazeni(2, 0), 0);
    EXPECT_EQ(z->DejPodilTepla(2, 0), 30);
    EXPECT_EQ(z->DejPodilTepla(2, 1), 0);  // not in use
}

TEST_F(ZonaTest, HotWaterUseMarksTheJobChangedOnlyWhenItChanges)
{
    CZonaENB* z = Zona(1);
    EXPECT_EQ(z->DejPouzitiTV(3), 0);
    EXPECT_EQ(z->PodilyTV.Array.Count, 0);  // the query leaves the list alone
    z->NastavPouzitiTV(3, 1);                // a new entry is no change of an existing one
    EXPECT_EQ(m_zakazka->Zmeneno, 0);
    z->NastavPouzitiTV(3, 1);
    EXPECT_EQ(m_zakazka->Zmeneno, 0);
    z->NastavPouzitiTV(3, 0);
    EXPECT_EQ(m_zakazka->Zmeneno, 1);
    EXPECT_EQ(z->DejPouzitiTV(3), 0);
}

TEST_F(ZonaTest, ShareListQueriesCountOnlySharesInUse)
{
    CZonaENB* z = Zona(1);
    z->NastavPodilTepla(4, 0);
    z->NastavPouzitiTepla(4, 1);
    z->NastavPodilTepla(7, 50);
    EXPECT_EQ(z->PodilyTepla.JeZdrojPouzit(4), 0);
    EXPECT_EQ(z->PodilyTepla.SoucetPodiluZdroje(4), 0);
    EXPECT_EQ(z->PodilyTepla.JeZdrojPouzit(7), 0);
    EXPECT_EQ(z->PodilyTepla.SoucetPodiluZdroje(7), 0);
    z->NastavPouzitiTepla(7, 1);
    EXPECT_EQ(z->PodilyTepla.JeZdrojPouzit(7), 1);
    EXPECT_EQ(z->PodilyTepla.SoucetPodiluZdroje(7), 50);
    // Auxiliary zones do not count towards a source.
    CZonaENB* e = Zona(2, TYP_ZONY_E);
    e->NastavPouzitiTepla(7, 1);
    e->NastavPodilTepla(7, 30);
    EXPECT_EQ(m_zakazka->SeznamZon.SoucetPodiluNaZdrojiTepla(7), 50);
}

TEST_F(ZonaTest, PopisZonyNamesTheZoneIntoTheCallersBuffer)
{
    CZonaENB* z = Zona(3);
    StrCpyN(z->Nazev, "Byty", sizeof(z->Nazev));
    char a[80], b[80];
    EXPECT_STREQ(z->PopisZony(m_zakazka->TabulkaProfilu, "NB bytová", a, sizeof(a)), "3 - Byty - -- - NB bytová");
    z->IndexProfilu = 2;
    z->PopisZony(m_zakazka->TabulkaProfilu, "NB ostatní", b, sizeof(b));
    // Two callers keep their own texts.
    EXPECT_STREQ(a, "3 - Byty - -- - NB bytová");
    EXPECT_STREQ(b, "3 - Byty - BD - obytné prostory - NB ostatní");
    EXPECT_STREQ((LPCSTR)z->PopisZony(m_zakazka->TabulkaProfilu, "x"), "3 - Byty - BD - obytné prostory - x");
    char kratky[8];
    EXPECT_STREQ(z->PopisZony(nullptr, "NB bytová", kratky, sizeof(kratky)), "3 - Byt");
}

TEST_F(ZonaTest, NameDefaultsToTheNumber)
{
    CZonaENB z(12);
    EXPECT_STREQ(z.DejNazev(), "Zóna 12");
    EXPECT_STREQ(z.Nazev, "Zóna 12");
    EXPECT_STREQ(z.DejDruhChlazeniText(), "nechlazená");
    EXPECT_STREQ(z.DejDruhVetraniText(), "přirozené");
    EXPECT_STREQ(z.DejDruhVytapeniText(), "");
}

TEST_F(ZonaTest, ParameterCopyLeavesListsAndSumsAlone)
{
    CZonaENB* cil = Zona(1);
    CDefKonstrukce* d = Definice("SO1", 1, 0.3);
    Stena(cil, d, 2.0, 2.0);
    cil->NastavPodilTepla(1, 100);
    cil->HTKonstrukce = 12.5;
    cil->PrirazkaUem1 = 0.05;
    cil->ZonaVyrazena = 1;

    CZonaENB zdroj(7);
    StrCpyN(zdroj.Nazev, "Kanceláře", sizeof(zdroj.Nazev));
    zdroj.TeplotaVnitrni = 22.0;
    zdroj.IndexProfilu = 5;
    zdroj.HodnotitJako = 1;
    zdroj.VnitrniObjem = 300.0;
    zdroj.UcinnostDistribuceCVZT = 77.0;
    zdroj.PocetBytu = 4;
    zdroj.PrirazkaUem1 = 0.1;
    zdroj.ZonaVyrazena = 0;

    cil->KopirujParametry(zdroj);
    EXPECT_EQ(cil->CisloZony, 7);
    EXPECT_STREQ(cil->Nazev, "Kanceláře");
    EXPECT_DOUBLE_EQ(cil->TeplotaVnitrni, 22.0);
    EXPECT_EQ(cil->IndexProfilu, 5);
    EXPECT_EQ(cil->HodnotitJako, 1);
    EXPECT_DOUBLE_EQ(cil->VnitrniObjem, 300.0);
    EXPECT_DOUBLE_EQ(cil->UcinnostDistribuceCVZT, 77.0);
    EXPECT_EQ(cil->PocetBytu, 4);
    // Not parameters of the dialog.
    EXPECT_DOUBLE_EQ(cil->PrirazkaUem1, 0.05);
    EXPECT_EQ(cil->ZonaVyrazena, 1);
    EXPECT_DOUBLE_EQ(cil->HTKonstrukce, 12.5);
    EXPECT_EQ(cil->Konstrukce.Array.Count, 1);
    EXPECT_EQ(cil->PodilyTepla.Array.Count, 1);
}

TEST_F(ZonaTest, ZoneAsksTheHostForTheJobOnce)
{
    CZonaENB z(1);
    EXPECT_EQ(z.DejDokument(), m_zakazka);
    EXPECT_EQ(z.DejDokument(), m_zakazka);
    EXPECT_EQ(Host::DotazyNaZakazku(), 1);
    EXPECT_EQ(EnbDejVerziVypoctu(), 7);
    // Without a host answer the zone has no job and its job queries answer nothing.
    Host::Zakazka() = nullptr;
    CZonaENB bez(2);
    EXPECT_EQ(bez.DejDokument(), nullptr);
    EXPECT_EQ(bez.SoucetPodiluTepla(), 0);
    EXPECT_EQ(bez.DejHV(0), 0.0);
    EXPECT_EQ(bez.AktualizujRedukovanouPlochu(0), 1);
}

TEST_F(ZonaTest, ListFindsCreatesAndCountsZones)
{
    CSeznamZonENB& s = m_zakazka->SeznamZon;
    EXPECT_EQ(s.DejPrvniHodnocenouZonu(), nullptr);
    EXPECT_EQ(s.DejPosuzovanouZonu(0), nullptr);
    EXPECT_EQ(s.PrvniZonaBezProfilu(), -1);
    Zona(1, TYP_ZONY_E);
    Zona(2, TYP_ZONY_NZ);
    CZonaENB* a = Zona(3);
    CZonaENB* b = Zona(4);
    EXPECT_EQ(s.PrvniZonaBezProfilu(), 3);
    a->IndexProfilu = 0;
    EXPECT_EQ(s.PrvniZonaBezProfilu(), 4);
    EXPECT_EQ(s.DejZonu(4), b);
    EXPECT_EQ(s.DejZonu(9), nullptr);
    EXPECT_EQ(s.DejIndexZony(3), 2);
    EXPECT_EQ(s.DejPrvniHodnocenouZonu(), a);
    EXPECT_EQ(s.PocetPosuzovanychZon(), 2);
    EXPECT_EQ(s.DejPosuzovanouZonu(0), a);
    EXPECT_EQ(s.DejPosuzovanouZonu(1), b);
    EXPECT_EQ(s.DejPosuzovanouZonu(2), nullptr);
    CZonaENB* nova = s.DejNeboVytvorZonu(8);
    EXPECT_EQ(s.Count, 5);
    EXPECT_EQ(nova->CisloZony, 8);
    EXPECT_EQ(s.DejNeboVytvorZonu(8), nova);
    s.NastavPrepinacReference(1);
    EXPECT_EQ(b->PrepinacReference, 1);
    // Category of the profile by its name.
    EXPECT_EQ(s.DejKategoriiProfilu(a), 0);   // "RD - obytné prostory"
    a->IndexProfilu = 2;
    EXPECT_EQ(s.DejKategoriiProfilu(a), 1);
    a->IndexProfilu = 5;
    EXPECT_EQ(s.DejKategoriiProfilu(a), 2);
}

TEST_F(ZonaTest, EvaluationCategoriesMustBelongToOneGroup)
{
    CSeznamZonENB& s = m_zakazka->SeznamZon;
    EXPECT_EQ(m_zakazka->ZkontrolujHodnoceniZon(nullptr), 1);   // no zones
    Zona(1, TYP_ZONY_E);
    EXPECT_EQ(m_zakazka->ZkontrolujHodnoceniZon(nullptr), 0);   // only auxiliary zones
    CZonaENB* a = Zona(2);
    CZonaENB* b = Zona(3);
    a->HodnotitJako = 0;   // NB bytová
    b->HodnotitJako = 3;   // ZDB ostatní
    EXPECT_EQ(m_zakazka->ZkontrolujHodnoceniZon(nullptr), 0);
    CZonaENB upravovana(3);
    upravovana.HodnotitJako = 1;   // NB ostatní
    EXPECT_EQ(m_zakazka->ZkontrolujHodnoceniZon(&upravovana), 1);
    // Two zones of changes of a completed building pass, unless only new buildings are allowed.
    a->HodnotitJako = 2;
    EXPECT_EQ(s.ZkontrolujHodnoceni(nullptr, 0), 1);
    m_zakazka->VypocetNZEB = 1;
    EXPECT_EQ(m_zakazka->ZkontrolujHodnoceniZon(nullptr), 0);
    a->HodnotitJako = b->HodnotitJako = 1;
    EXPECT_EQ(m_zakazka->ZkontrolujHodnoceniZon(nullptr), 1);
}

TEST_F(ZonaTest, ProfileNumbersMoveWithTheTable)
{
    CSeznamZonENB& s = m_zakazka->SeznamZon;
    CZonaENB* a = Zona(1);
    CZonaENB* b = Zona(2);
    a->IndexProfilu = 47;
    b->IndexProfilu = 49;
    EXPECT_EQ(s.JeProfilPouzit(49), 1);
    EXPECT_EQ(s.JeProfilPouzit(48), 0);
    EXPECT_EQ(s.OdstranProfil(47), 2);   // a standard row: nothing moves
    EXPECT_EQ(b->IndexProfilu, 49);
    EXPECT_EQ(s.OdstranProfil(48), 2);
    EXPECT_EQ(a->IndexProfilu, 47);
    EXPECT_EQ(b->IndexProfilu, 48);
    s.PosunProfily(47, 46);
    EXPECT_EQ(a->IndexProfilu, 48);
    EXPECT_EQ(b->IndexProfilu, 49);
}

TEST_F(ZonaTest, AverageTemperatureWeightsByVolume)
{
    CSeznamZonENB& s = m_zakazka->SeznamZon;
    CZonaENB* a = Zona(1);
    CZonaENB* b = Zona(2);
    EXPECT_EQ(s.DejPrumernouTeplotu(), 0.0);   // no volumes
    a->VnitrniObjem = 100.0;
    a->TeplotaVnitrni = 20.0;
    b->VnitrniObjem = 300.0;
    b->TeplotaVnitrni = 16.0;
    EXPECT_DOUBLE_EQ(s.DejPrumernouTeplotu(), 17.0);
    a->PlochaAE1 = 50.0;
    b->PlochaAE1 = 70.0;
    b->PlochaAE2 = 10.0;
    EXPECT_DOUBLE_EQ(s.DejPlochuAE(0), 120.0);
    EXPECT_DOUBLE_EQ(s.DejPlochuAE(1), 10.0);
}

}  // namespace

namespace {

using enbtest::EnbTest;

class ZonaSeznam : public EnbTest
{
};

TEST_F(ZonaSeznam, DisconnectingASourceClearsTheShares)
{
    CZonaENB* a = Zona(1);
    CZonaENB* b = Zona(2);
    a->NastavPouzitiChlazeni(4, 1);
    a->NastavPodilChlazeni(4, 70);
    a->NastavPouzitiTepla(4, 1);
    a->NastavPodilTepla(4, 70);
    m_zakazka->SeznamZon.OdpojZdrojChlazeni(4);
    m_zakazka->SeznamZon.OdpojZdrojTepla(4);
    EXPECT_EQ(a->DejPodilChlazeni(4, 0), 0);
    EXPECT_EQ(a->JeChlazeniPouzito(4), 0);
    EXPECT_EQ(a->DejPodilTepla(4, 0), 0);
    EXPECT_EQ(a->JeTeploPouzito(4), 0);
    // A zone without a cooling share gets one, not used; no heat share is created.
    ASSERT_EQ(b->PodilyChlazeni.Array.Count, 1);
    EXPECT_EQ(b->PodilyChlazeni.Array.At(0)->Pouzit, 0);
    EXPECT_EQ(b->PodilyTepla.Array.Count, 0);
}

TEST_F(ZonaSeznam, CuttingToOneDecimal)
{
    EXPECT_NEAR(OrizniNaDesetiny(12.34), 12.3, 1e-12);
    EXPECT_NEAR(OrizniNaDesetiny(12.29999999), 12.3, 1e-12);
    EXPECT_NEAR(OrizniNaDesetiny(-1.27), -1.2, 1e-12);
    EXPECT_EQ(OrizniNaDesetiny(0.0), 0.0);
    EXPECT_TRUE(IsNoValue(OrizniNaDesetiny(NoValue)));
}

}  // namespace
