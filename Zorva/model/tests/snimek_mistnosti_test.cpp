// Room and group snapshots across the heat-loss data update: what a snapshot takes from a
// room, which room gets it back, and that no room's heated areas or panel circuits are lost
// or freed while a room still holds them.
#include <string.h>

#include <memory>

#include "CallStack.h"
#include "SnimekMistnosti.h"
#include "Uloha.h"
#include "hlidanapamet.h"
#include "model_test_util.h"

namespace {

class SnimekTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_zasobnik.reset(new CCallStack);
        m_puvodni = Uloha;
        m_uloha.reset(new CUloha);
        Uloha = m_uloha.get();
    }
    void TearDown() override
    {
        m_uloha.reset();
        Uloha = m_puvodni;
        m_zasobnik.reset();
        ModelTest::TearDown();
    }

    static CProvozniSkupina* Skupina(TIdPtrArray<CProvozniSkupina>& seznam, int cislo, char index, const char* text)
    {
        CProvozniSkupina* ps = new CProvozniSkupina;
        ps->Cislo = cislo;
        ps->Index = index;
        strcpy(ps->Text, text);
        EXPECT_GE(seznam.Add(ps), 0);
        return ps;
    }
    static CMistnost* Mistnost(CProvozniSkupina* ps, const char* cislo, char index = 0, int telesa = 0)
    {
        CMistnost* m = new CMistnost;
        strcpy(m->Cislo, cislo);
        m->Index = index;
        for (int i = 0; i < telesa; i++)
        {
            CTeleso* t = new CTeleso;
            t->HodnotaI = 0.5 + i;  // flow share
            t->cadID = 900 + i;
            t->Mistnost = m;
            m->Telesa.Array.Add(t);
        }
        EXPECT_GE(ps->PridejMistnost(m), 0);
        return m;
    }
    static CPlocha* Plocha(CMistnost* m)
    {
        CPlocha* p = new CPlocha;
        p->Mistnost = m;
        m->Plochy.Array.Add(p);
        return p;
    }
    static CKlimaSystem* Okruh(CMistnost* m)
    {
        CKlimaSystem* k = new CKlimaSystem;
        k->Mistnost = m;
        m->KlimaSystemy.Array.Add(k);
        return k;
    }

    std::unique_ptr<CUloha> m_uloha;

private:
    CUloha* m_puvodni = nullptr;
    std::unique_ptr<CCallStack> m_zasobnik;
};

TEST_F(SnimekTest, FillingTakesTheRoomsAreasAndCircuitsInTheirOrderAndCopiesItsValues)
{
    TIdPtrArray<CProvozniSkupina> skupiny(1, 1, 1);
    CProvozniSkupina* ps = Skupina(skupiny, 3, 'b', "");
    CMistnost* m = Mistnost(ps, "12", 'a', 3);
    CPlocha* p1 = Plocha(m);
    CPlocha* p2 = Plocha(m);
    CKlimaSystem* k = Okruh(m);
    m->td_H = 8.0;
    m->An1 = 2.5;
    m->Aup = 14.0;
    m->PouzitAup = 1;
    m->DelkaDilatacniPasky = 16.5;
    m->DelkaDilatacniListy = 4.0;
    m->cadID = 4711;
    m->QPKS_H = 650;
    m->GbXmlID = "space-12a";
    strcpy(m->RegulaceMistnosti, "Termostat");

    CSaveDataPdl_Mi s;
    EXPECT_DOUBLE_EQ(s.fs, 0.7);
    EXPECT_EQ(s.TrubkaPrivodu, 1);
    EXPECT_DOUBLE_EQ(s.tw1KS_H, 38.0);
    EXPECT_DOUBLE_EQ(s.dtKS_C, 2.0);
    s = *m;

    EXPECT_EQ(s.CisloSkupiny, 3);
    EXPECT_EQ(s.IndexSkupiny, 'b');
    EXPECT_STREQ(s.Cislo, "12");
    EXPECT_EQ(s.Index, 'a');
    EXPECT_DOUBLE_EQ(s.td, 8.0);
    EXPECT_DOUBLE_EQ(s.Ldp, 16.5);
    EXPECT_EQ(s.cadID, 4711);
    EXPECT_EQ(s.QpKS_H, 650);
    EXPECT_STREQ(s.Text, "Termostat");
    EXPECT_EQ(std::string(s.GbXmlID), "space-12a");

    ASSERT_EQ(s.Telesa.Count, 3);
    EXPECT_DOUBLE_EQ(s.Telesa.At(2)->PodilPrutoku, 2.5);
    EXPECT_EQ(s.Telesa.At(1)->Cele1, 901);

    ASSERT_EQ(s.Plochy.Count, 2);
    EXPECT_EQ(s.Plochy.At(0), p1);
    EXPECT_EQ(s.Plochy.At(1), p2);
    ASSERT_EQ(s.KlimaSystemy.Count, 1);
    EXPECT_EQ(s.KlimaSystemy.At(0), k);
    EXPECT_EQ(m->Plochy.Array.Count, 0);
    EXPECT_EQ(m->KlimaSystemy.Array.Count, 0);

    // Back into the room: the areas and circuits are the room's again, in their order.
    *m = s;
    ASSERT_EQ(m->Plochy.Array.Count, 2);
    EXPECT_EQ(m->Plochy.Array.At(0), p1);
    EXPECT_EQ(m->Plochy.Array.At(1), p2);
    EXPECT_EQ(m->KlimaSystemy.Array.At(0), k);
    EXPECT_EQ(s.Plochy.Count, 0);
    EXPECT_EQ(s.KlimaSystemy.Count, 0);
}

TEST_F(SnimekTest, UpdateGivesEachRoomItsOwnSnapshotAndTheGroupOnlyItsText)
{
    CDataTalvek& data = Uloha->DataTalvek;
    CProvozniSkupina* a = Skupina(data.ProvozniSkupiny, 1, 'a', "Byty");
    CProvozniSkupina* b = Skupina(data.ProvozniSkupiny, 2, 0, "Obchody");
    CMistnost* a101 = Mistnost(a, "101", 0, 3);
    CMistnost* b101 = Mistnost(b, "101", 0, 3);
    CPlocha* plochaA = Plocha(a101);
    CKlimaSystem* okruhA = Okruh(a101);
    CPlocha* plochaB = Plocha(b101);
    a101->An1 = 1.5;
    b101->An1 = 3.0;

    TIdPtrArray<CProvozniSkupina> nove(1, 1, 1);
    CProvozniSkupina* na = Skupina(nove, 1, 'a', "");
    na->to_H = -15.0;
    CProvozniSkupina* nb = Skupina(nove, 2, 0, "");
    CMistnost* n101a = Mistnost(na, "101", 0, 2);  // came back with two radiators
    CMistnost* n101b = Mistnost(nb, "101", 0, 4);  // and with four
    Plocha(n101a);  // an area of the new room is replaced by the saved one

    CHlidanaPamet hlidka;
    EXPECT_EQ(PrevedDataMistnosti(data, nove), 0);
    EXPECT_EQ(nove.Count, 0);
    ASSERT_EQ(data.ProvozniSkupiny.Count, 2);
    EXPECT_STREQ(na->Text, "Byty");
    EXPECT_DOUBLE_EQ(na->to_H, -15.0);
    EXPECT_STREQ(nb->Text, "Obchody");

    ASSERT_EQ(n101a->Plochy.Array.Count, 1);
    EXPECT_EQ(n101a->Plochy.Array.At(0), plochaA);
    EXPECT_EQ(plochaA->Mistnost, n101a);
    ASSERT_EQ(n101a->KlimaSystemy.Array.Count, 1);
    EXPECT_EQ(n101a->KlimaSystemy.Array.At(0), okruhA);
    EXPECT_EQ(okruhA->Mistnost, n101a);
    EXPECT_DOUBLE_EQ(n101a->An1, 1.5);
    ASSERT_EQ(n101b->Plochy.Array.Count, 1);
    EXPECT_EQ(n101b->Plochy.Array.At(0), plochaB);
    EXPECT_EQ(n101b->KlimaSystemy.Array.Count, 0);
    EXPECT_DOUBLE_EQ(n101b->An1, 3.0);
    EXPECT_FALSE(hlidka.BylUvolnen(plochaA));
    EXPECT_FALSE(hlidka.BylUvolnen(okruhA));
    EXPECT_FALSE(hlidka.BylUvolnen(plochaB));

    // Radiators: the first ones take the saved values, a fourth keeps its own.
    EXPECT_DOUBLE_EQ(n101a->Telesa.Array.At(1)->HodnotaI, 1.5);
    EXPECT_DOUBLE_EQ(n101b->Telesa.Array.At(2)->HodnotaI, 2.5);
    EXPECT_DOUBLE_EQ(n101b->Telesa.Array.At(3)->HodnotaI, 3.5);
    EXPECT_EQ(n101b->Telesa.Array.At(3)->cadID, 903);
}

// A room renumbered in the heat-loss data keeps what this program added to it when it still
// carries its drawing or gbXML identifier; a room that is gone takes its areas with it.
TEST_F(SnimekTest, RenumberedRoomKeepsItsAreasAndCircuitsByItsIdentifier)
{
    CDataTalvek& data = Uloha->DataTalvek;
    CProvozniSkupina* a = Skupina(data.ProvozniSkupiny, 1, 0, "");
    CMistnost* m103 = Mistnost(a, "103");
    m103->cadID = 77;
    CPlocha* plocha = Plocha(m103);
    CKlimaSystem* okruh = Okruh(m103);
    CMistnost* m104 = Mistnost(a, "104");
    m104->GbXmlID = "sp-104";
    CPlocha* plocha104 = Plocha(m104);
    CMistnost* zruseny = Mistnost(a, "105");
    CPlocha* ztracena = Plocha(zruseny);

    TIdPtrArray<CProvozniSkupina> nove(1, 1, 1);
    CProvozniSkupina* n = Skupina(nove, 1, 0, "");
    CMistnost* m203 = Mistnost(n, "203");
    m203->cadID = 77;
    CMistnost* m204 = Mistnost(n, "204");
    m204->GbXmlID = "sp-104";

    CHlidanaPamet hlidka;
    EXPECT_EQ(PrevedDataMistnosti(data, nove), 1);
    ASSERT_EQ(m203->Plochy.Array.Count, 1);
    EXPECT_EQ(m203->Plochy.Array.At(0), plocha);
    EXPECT_EQ(plocha->Mistnost, m203);
    ASSERT_EQ(m203->KlimaSystemy.Array.Count, 1);
    EXPECT_EQ(m203->KlimaSystemy.Array.At(0), okruh);
    ASSERT_EQ(m204->Plochy.Array.Count, 1);
    EXPECT_EQ(m204->Plochy.Array.At(0), plocha104);
    EXPECT_FALSE(hlidka.BylUvolnen(plocha));
    EXPECT_FALSE(hlidka.BylUvolnen(okruh));
    EXPECT_TRUE(hlidka.BylUvolnen(ztracena));
}

TEST_F(SnimekTest, RoomWithoutAreasCircuitsOrRadiatorsStaysWithoutThem)
{
    CDataTalvek& data = Uloha->DataTalvek;
    CProvozniSkupina* a = Skupina(data.ProvozniSkupiny, 1, 0, "");
    Mistnost(a, "1");
    TIdPtrArray<CProvozniSkupina> nove(1, 1, 1);
    CProvozniSkupina* n = Skupina(nove, 1, 0, "");
    CMistnost* m = Mistnost(n, "1");
    Plocha(m);  // the module's room had an area: the empty snapshot replaces it

    CSaveDataPdl_Mi prazdny;
    CMistnost puvodni;
    prazdny = puvodni;
    EXPECT_EQ(prazdny.Telesa.Count, 0);
    EXPECT_EQ(prazdny.Plochy.Count, 0);
    EXPECT_EQ(prazdny.KlimaSystemy.Count, 0);

    EXPECT_EQ(PrevedDataMistnosti(data, nove), 0);
    EXPECT_EQ(m->Plochy.Array.Count, 0);
    EXPECT_EQ(m->KlimaSystemy.Array.Count, 0);
}

}  // namespace
