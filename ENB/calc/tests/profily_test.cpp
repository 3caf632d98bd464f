// Zone-use profiles: the two built-in tables, the working table of a job with its user
// profiles and the zones' row numbers.
#include <string.h>

#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;

class Profily : public EnbTest
{
protected:
    void PridejUzivatelsky(const char* nazev, int vzor = 5)
    {
        ProfilUzivani p = StandardniProfily(1)[vzor];
        strcpy(p.NazevProfilu, nazev);
        m_zakazka->UzivatelskeProfily.Add(new CUzivatelskyProfilDolvit(p));
    }
};

TEST_F(Profily, SpotValuesOfBothTables)
{
    const ProfilUzivani* nove = StandardniProfily(1);
    const ProfilUzivani* stare = StandardniProfily(0);
    for (const ProfilUzivani* t : {nove, stare})
    {
        EXPECT_STREQ(t[0].NazevProfilu, "RD - obytné prostory");
        EXPECT_STREQ(t[2].NazevProfilu, "BD - obytné prostory");
        EXPECT_EQ(t[0].Em, 90);
        EXPECT_EQ(t[2].Em, 90);
        EXPECT_EQ(t[0].KategorieProfilu, 1);
        EXPECT_EQ(t[46].KategorieProfilu, 10);
        EXPECT_STREQ(t[46].NazevProfilu, "RD - NZÚ");
        EXPECT_STREQ(t[20].NazevProfilu, "ZZ - sály");
        EXPECT_STREQ(t[5].MernaJednotka, "osoby");
        EXPECT_STREQ(t[1].MernaJednotka, "plocha");
        EXPECT_EQ(t[5].Obsazenost, 10.0);
        EXPECT_EQ(t[5].Vmech, 35.0);
        EXPECT_EQ(t[35].ThetaIHC, -2);
        EXPECT_EQ(t[35].ThetaIH, 28);
        EXPECT_EQ(t[45].tUseT, 124);
        EXPECT_EQ(t[43].Ftn, 0.6);
        EXPECT_EQ(t[36].qOcc, 23.0);
    }
    // Where the older table differs.
    EXPECT_EQ(nove[20].WLA, 1308.2);
    EXPECT_EQ(stare[20].WLA, 2.0);
    EXPECT_EQ(nove[0].tUseH, 17);
    EXPECT_EQ(stare[0].tUseH, 24);
    EXPECT_EQ(nove[46].tVMech, 17);
    EXPECT_EQ(stare[46].tVMech, 24);
    EXPECT_EQ(nove[2].nD, 0.3);
    EXPECT_EQ(stare[2].nD, 0.5);
    EXPECT_EQ(nove[4].Em, 30);
    EXPECT_EQ(stare[4].Em, 50);
    EXPECT_EQ(nove[1].tUseH, stare[1].tUseH);
}

TEST_F(Profily, WorkingTableFollowsTheCalculationVariant)
{
    CTabulkaProfilu t;
    m_zakazka->VariantaVypoctu = 4;   // VV6
    t.Vytvor(*m_zakazka);
    EXPECT_EQ(t.Radky[20].WLA, 2.0);
    EXPECT_EQ(m_zakazka->TabulkaProfilu, t.Radky);
    m_zakazka->VariantaVypoctu = 5;   // VV7
    t.Vytvor(*m_zakazka);
    EXPECT_EQ(t.Radky[20].WLA, 1308.2);
    t.NactiStarsiProfily();
    EXPECT_EQ(t.Radky[20].WLA, 2.0);
    // Without user profiles every row after the standard ones is free.
    EXPECT_EQ(t.Pocet, 47);
    for (int i = 47; i < KAPACITA_TABULKY_PROFILU; i++) EXPECT_EQ(t.Radky[i].KategorieProfilu, -1) << i;
    EXPECT_EQ(m_zakazka->Zmeneno, 0);
}

TEST_F(Profily, UserProfilesFollowTheStandardRows)
{
    PridejUzivatelsky("Můj profil", 6);
    CTabulkaProfilu t;
    t.Vytvor(*m_zakazka);
    EXPECT_EQ(t.Pocet, 48);
    EXPECT_STREQ(t.Radky[47].NazevProfilu, "Můj profil");
    EXPECT_EQ(t.Radky[47].KategorieProfilu, 3);
    EXPECT_EQ(t.Radky[48].KategorieProfilu, -1);
    EXPECT_EQ(m_zakazka->UzivatelskeProfily.At(0)->GetClassID(), 1136);
}

TEST_F(Profily, JobWithFewerStandardRowsMovesItsZones)
{
    PridejUzivatelsky("U1");
    m_zakazka->PocetStandardnichProfilu = 46;
    CZonaENB* z = Zona(1);
    z->IndexProfilu = 46;
    CZonaENB* s = Zona(2);
    s->IndexProfilu = 3;
    CTabulkaProfilu t;
    t.Vytvor(*m_zakazka);
    EXPECT_EQ(m_zakazka->PocetStandardnichProfilu, 47);
    EXPECT_EQ(z->IndexProfilu, 47);
    EXPECT_STREQ(t.Radky[z->IndexProfilu].NazevProfilu, "U1");
    EXPECT_EQ(s->IndexProfilu, 3);
    EXPECT_EQ(m_zakazka->Zmeneno, 1);
}

TEST_F(Profily, DeletingAUserProfileRenumbersTheZones)
{
    PridejUzivatelsky("U1");
    PridejUzivatelsky("U2");
    PridejUzivatelsky("U3");
    CTabulkaProfilu t;
    t.Vytvor(*m_zakazka);
    CZonaENB* a = Zona(1);
    CZonaENB* b = Zona(2);
    a->IndexProfilu = 48;
    b->IndexProfilu = 49;
    EXPECT_EQ(t.OdstranUzivatelskyProfil(*m_zakazka, 47), 1);
    EXPECT_EQ(a->IndexProfilu, 47);
    EXPECT_EQ(b->IndexProfilu, 48);
    EXPECT_STREQ(t.Radky[a->IndexProfilu].NazevProfilu, "U2");
    EXPECT_STREQ(t.Radky[b->IndexProfilu].NazevProfilu, "U3");
    EXPECT_EQ(t.Radky[49].KategorieProfilu, -1);
    EXPECT_EQ(t.Pocet, 49);
    EXPECT_EQ(m_zakazka->Zmeneno, 1);
    // Standard rows and free rows are no user rows.
    EXPECT_EQ(t.OdstranUzivatelskyProfil(*m_zakazka, 5), 0);
    EXPECT_EQ(t.OdstranUzivatelskyProfil(*m_zakazka, 49), 0);
    // Written back in row order.
    t.UlozUzivatelskeProfily(*m_zakazka);
    ASSERT_EQ(m_zakazka->UzivatelskeProfily.Count, 2);
    EXPECT_STREQ(m_zakazka->UzivatelskeProfily.At(0)->Profil.NazevProfilu, "U2");
    EXPECT_STREQ(m_zakazka->UzivatelskeProfily.At(1)->Profil.NazevProfilu, "U3");
}

TEST_F(Profily, AtMostTwentyUserProfiles)
{
    for (int i = 0; i < 22; i++) PridejUzivatelsky("U");
    CTabulkaProfilu t;
    t.Vytvor(*m_zakazka);
    EXPECT_EQ(t.Pocet, KAPACITA_TABULKY_PROFILU);
    EXPECT_EQ(t.PridejUzivatelskyProfil(t.Radky[0]), -1);
    EXPECT_EQ(t.Pocet, KAPACITA_TABULKY_PROFILU);
}

}  // namespace
