// Sections in their network: connecting consumers and sub-branches (and what is refused),
// editing the section lists, copies of section data, T-pieces and crosses, renumbering, the
// pressure losses summed along the network and the pipe and insulation texts. The reconnect
// and insert cases run under the checking allocator, which shows any use of a freed block.
#include <stdio.h>
#include <string.h>

#include <string>

#include "DataTalvek.h"
#include "KUIzolace.h"
#include "KUPdl.h"
#include "Plocha.h"
#include "KUTelesa.h"
#include "KUZak.h"
#include "KUZakKontejner.h"
#include "Podlazi.h"
#include "Smycka.h"
#include "afxwnd.h"
#include "Globals.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "Pripojka.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Uloha.h"
#include "Vetev.h"
#include "afxseams.h"
#include "commdef.h"
#include "hlidanapamet.h"
#include "vykres_spy.h"
#include "prvky_test_util.h"
#include "str.h"

namespace {

class UsekPripojeniTest : public PrvkyTest
{
protected:
    void SetUp() override
    {
        PrvkyTest::SetUp();
        m_vychozi = VychoziVetve;
        VychoziVetve.Chlazeni = 0;
        VychoziVetve.tw1_H = 80.0;
        VychoziVetve.dt_H = 20.0;
    }
    void TearDown() override
    {
        VychoziVetve = m_vychozi;
        PrvkyTest::TearDown();
    }
    static CUsek* Usek(CVetev& v, int cislo, int pcislo, bool zpatecka = false)
    {
        CUsek* u = new CUsek;
        u->cislo = cislo;
        u->pcislo = pcislo;
        u->Vetev = &v;
        if (zpatecka) u->Priznaky |= 0x2;
        (zpatecka ? v.ZpatecniUseky : v.PrivodniUseky).Array.Add(u);
        return u;
    }

private:
    structVychoziVetve m_vychozi;
};

// Answers every question with Yes and keeps the texts.
std::vector<std::string>& Otazky()
{
    static std::vector<std::string> t;
    return t;
}
int OdpovedAno(HWND, LPCSTR text, LPCSTR, UINT)
{
    Otazky().push_back(text ? text : "");
    return IDYES;
}

// Water as a fluid table: densities at 60 to 90 °C from the IAPWS tables.
void VodaZTabulek(CKapalina& voda)
{
    const double t[4] = {60.0, 70.0, 80.0, 90.0};
    const double ro[4] = {983.20, 977.76, 971.79, 965.31};
    for (int i = 0; i < 4; i++)
    {
        CParametryKapaliny* r = new CParametryKapaliny;
        r->t = t[i];
        r->ro = ro[i];
        r->c = 4190.0;
        r->ni = 0.4e-6;
        voda.Parametry.Array.Add(r);
    }
}

int PocetDruhu(const CUsek* u, int druh)
{
    int n = 0;
    for (int i = 0; i < u->Odpory.Array.Count; i++)
        if (u->Odpory.Array.At(i)->typ == druh) n++;
    return n;
}

// ---- sub-branches ----------------------------------------------------------------------------

TEST_F(UsekPripojeniTest, BranchBelowItsOwnDescendantIsRefusedAndNothingChanges)
{
    BoxRecorder boxy;
    CVetev A, B, C;
    A.cislo = 1;
    B.cislo = 2;
    C.cislo = 3;
    CUsek* a1 = Usek(A, 1, 0);
    CUsek* b1 = Usek(B, 1, 0);
    CUsek* c1 = Usek(C, 1, 0);
    ASSERT_EQ(a1->PripojVetev(&B), 1);
    ASSERT_EQ(b1->PripojVetev(&C), 1);
    EXPECT_TRUE(BoxRecorder::Texts().empty());

    EXPECT_EQ(c1->PripojVetev(&A), 0);
    EXPECT_EQ(b1->PripojVetev(&B), 0);
    ASSERT_EQ(BoxRecorder::Texts().size(), 2u);
    EXPECT_EQ(BoxRecorder::Texts()[0], "Nepovolená vazba.");
    EXPECT_EQ(BoxRecorder::Texts()[1], "Nepovolená vazba.");
    EXPECT_EQ(c1->Spotrebic, nullptr);
    EXPECT_EQ(A.PripojnyUsek, nullptr);
    EXPECT_EQ(A.Stav & 0x4u, 0u);
    EXPECT_EQ(b1->Spotrebic->vetev, &C);
    EXPECT_EQ(C.Dej_HlavniVetev(), &A);

    TIndirectArray<CVetev> pod(4, 4, 0);
    A.Dej_PodrizeneVetve(pod);
    ASSERT_EQ(pod.Count, 2);
    EXPECT_EQ(pod.At(0), &B);
    EXPECT_EQ(pod.At(1), &C);
    EXPECT_TRUE(A.JePodrizena(&C));
    EXPECT_FALSE(C.JePodrizena(&A));
}

// Should a damaged job hold a ring of branches, the walks over the tree still end.
TEST_F(UsekPripojeniTest, WalksOverADamagedRingEnd)
{
    CVetev A, B;
    CUsek* a1 = Usek(A, 1, 0);
    CUsek* b1 = Usek(B, 1, 0);
    ASSERT_EQ(a1->PripojVetev(&B), 1);
    // A ring made behind the checks' back.
    CSpotrebic* k = new CSpotrebic;
    k->typ = 5;
    k->vetev = &A;
    k->usek = b1;
    b1->Spotrebic = k;
    A.PripojnyUsek = b1;
    A.Stav |= 0x4;

    TIndirectArray<CVetev> pod(4, 4, 0);
    A.Dej_PodrizeneVetve(pod);
    EXPECT_EQ(pod.Count, 2);
    TIndirectArray<CSpotrebic> spotrebice(4, 4, 0);
    A.Dej_Spotrebice(spotrebice);
    EXPECT_EQ(spotrebice.Count, 0);
    EXPECT_EQ(A.Dej_QSpotrebicu(), 0);
    CVetev* h = A.Dej_HlavniVetev();
    EXPECT_TRUE(h == &A || h == &B);
}

TEST_F(UsekPripojeniTest, SubBranchTemperatureAndFootTypes)
{
    BoxRecorder boxy;
    CVetev p;
    p.tw1 = 70.0;
    CUsek* s = Usek(p, 1, 0);
    CVetev q;
    q.cislo = 2;
    q.tw1 = 70.1;
    EXPECT_EQ(s->PripojVetev(&q), 0);
    ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
    EXPECT_EQ(BoxRecorder::Texts()[0],
              "Vstupní teplota tw1 připojované větve V2 je vyšší než vstupní teplota tw1 nadřízené větve V1.\nVětev nelze pripojit.");
    q.tw1 = 70.0;
    EXPECT_EQ(s->PripojVetev(&q), 1);
    EXPECT_EQ(s->RegSpot, nullptr);
    EXPECT_EQ(s->Spotrebic->typ, 5u);
    EXPECT_STREQ(s->Spotrebic->oznaceni, "V2");

    struct Pripad
    {
        int hlavni, pripojovana, povoleno;
    };
    const Pripad pripady[] = {{51, 29, 0}, {49, 31, 0}, {50, 20, 1}, {50, 40, 1}, {51, 30, 1},
                              {20, 30, 1}, {51, -1, 1}, {53, 31, 1}, {12, 12, 1}};
    for (const Pripad& c : pripady)
    {
        BoxRecorder b;
        CVetev h, v;
        h.Pata.typ_paty = c.hlavni;
        v.Pata.typ_paty = c.pripojovana;
        EXPECT_EQ(h.KontrolaPaty(&v), c.povoleno) << c.hlavni << "/" << c.pripojovana;
        EXPECT_EQ(BoxRecorder::Texts().size(), c.povoleno ? 0u : 1u);
    }
    BoxRecorder b;
    CVetev h, v;
    h.Pata.typ_paty = 51;
    v.Pata.typ_paty = 29;
    h.KontrolaPaty(&v);
    EXPECT_EQ(BoxRecorder::Texts()[0], "Připojovaná větev V1 má typ paty 29.\nHlavní větev soustavy V1 má typ paty 51.\nV "
                                       "soustavě se zdrojem 51 - 53 smí mít podřízená větev jen patu 31 - 34.");
}

TEST_F(UsekPripojeniTest, ConnectedBranchMovesOnlyWhenConfirmed)
{
    CVetev p, q;
    q.cislo = 2;
    CUsek* s1 = Usek(p, 1, 0);
    CUsek* s2 = Usek(p, 2, 1);
    CUsek* s3 = Usek(p, 3, 1);
    p.ObnovVazbyUseku();
    {
        BoxRecorder boxy;
        EXPECT_EQ(s1->PripojVetev(&q), 0);  // not a free section
        EXPECT_EQ(BoxRecorder::Texts()[0],
                  "Pokoušíte se připojit větev V2 mezi úseky 1 a 0\nVětev lze připojit jen na volný úsek.");
        ASSERT_EQ(s2->PripojVetev(&q), 1);
        // The same branch on the same section again: nothing to ask, nothing changes.
        CSpotrebic* k = s2->Spotrebic;
        EXPECT_EQ(s2->PripojVetev(&q), 1);
        EXPECT_EQ(s2->Spotrebic, k);
        // Moving it elsewhere asks; the recorder's answer is not Yes.
        EXPECT_EQ(s3->PripojVetev(&q), 0);
        EXPECT_EQ(q.PripojnyUsek, s2);
    }
    AfxMessageBoxHandlerScope ano(OdpovedAno);
    Otazky().clear();
    EXPECT_EQ(s3->PripojVetev(&q), 1);
    ASSERT_EQ(Otazky().size(), 1u);
    EXPECT_EQ(Otazky()[0], "Odpojit větev V2 od úseku 2 větve V1?");
    EXPECT_EQ(s2->Spotrebic, nullptr);
    EXPECT_EQ(q.PripojnyUsek, s3);
    EXPECT_EQ(s3->OdpojVetev(), 1);
    EXPECT_EQ(q.PripojnyUsek, nullptr);
    EXPECT_EQ(q.Stav & 0x4u, 0u);
    EXPECT_EQ(s3->OdpojVetev(), 0);
}

TEST_F(UsekPripojeniTest, DeletingEitherSideOfAConnectionLeavesNoLinkBehind)
{
    CHlidanaPamet pamet;
    CVetev* p = new CVetev;
    CVetev q;
    CUsek* s = Usek(*p, 1, 0);
    ASSERT_EQ(s->PripojVetev(&q), 1);
    delete p;  // the parent with its section and the consumer standing for q
    EXPECT_EQ(q.PripojnyUsek, nullptr);
    EXPECT_EQ(q.Stav & 0x4u, 0u);

    // A reset takes the branch off its parent together with the consumer standing for it.
    CVetev p2, q2;
    CUsek* s2 = Usek(p2, 1, 0);
    ASSERT_EQ(s2->PripojVetev(&q2), 1);
    q2.Inicializuj();
    EXPECT_EQ(s2->Spotrebic, nullptr);
    EXPECT_EQ(q2.PripojnyUsek, nullptr);

    CVetev r;
    CVetev* podrizena = new CVetev;
    CUsek* t = Usek(r, 1, 0);
    ASSERT_EQ(t->PripojVetev(podrizena), 1);
    delete podrizena;
    EXPECT_EQ(t->Spotrebic, nullptr);
}

// ---- consumers -------------------------------------------------------------------------------

TEST_F(UsekPripojeniTest, ReconnectingTheSameConsumerKeepsIt)
{
    CHlidanaPamet pamet;
    CVetev v;
    CUsek* s = Usek(v, 1, 0);
    v.ObnovVazbyUseku();
    CSpotrebic* k = new CSpotrebic;
    k->typ = 2;
    k->Q_H = 900;
    s->PripojSpotrebic(k, 1);
    s->PripojSpotrebic(k, 1);
    EXPECT_EQ(s->Pripoj_Spotrebic(k), 1);
    EXPECT_FALSE(pamet.BylUvolnen(k));
    EXPECT_EQ(s->Spotrebic, k);
    EXPECT_EQ(k->usek, s);
    EXPECT_EQ(k->Q_H, 900);
    EXPECT_EQ(s->Udaj2, 1);
    EXPECT_NE(s->RegSpot, nullptr);
    EXPECT_TRUE(k->flags & SPOTREBIC_TOPI);

    // Another consumer replaces it, and the first one goes.
    CSpotrebic* jiny = new CSpotrebic;
    s->PripojSpotrebic(jiny, 1);
    EXPECT_TRUE(pamet.BylUvolnen(k));
    EXPECT_EQ(s->Spotrebic, jiny);
}

TEST_F(UsekPripojeniTest, ConsumersTakeTheBranchsTemperatureDifferences)
{
    CVetev v;
    v.dt_H = 15.0;
    v.dt_C = 4.0;
    CUsek* s = Usek(v, 1, 0);
    CSpotrebic* vlastni = new CSpotrebic;
    vlastni->typ = 2;
    vlastni->dt_H = 30.0;
    s->PripojSpotrebic(vlastni, 1);
    EXPECT_EQ(vlastni->dt_H, 15.0);
    EXPECT_EQ(vlastni->dt_C, 4.0);
    // Without the take-over flag the consumer keeps its own.
    CUsek* s2 = Usek(v, 2, 1);
    CSpotrebic* dalsi = new CSpotrebic;
    dalsi->typ = 2;
    dalsi->dt_H = 30.0;
    s2->PripojSpotrebic(dalsi, 0);
    EXPECT_EQ(dalsi->dt_H, 30.0);
}

TEST_F(UsekPripojeniTest, ConsumerOnlyOnAFreeSection)
{
    BoxRecorder boxy;
    CVetev v;
    CUsek* s1 = Usek(v, 1, 0);
    Usek(v, 2, 1);
    v.ObnovVazbyUseku();
    CSpotrebic* k = new CSpotrebic;
    StrCpyN(k->oznaceni, "K1", sizeof k->oznaceni);
    EXPECT_EQ(s1->Pripoj_Spotrebic(k), 0);
    EXPECT_EQ(s1->Spotrebic, nullptr);
    ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
    EXPECT_EQ(BoxRecorder::Texts()[0],
              "Pokoušíte se připojit spotřebič K1 mezi úseky 1 a 0\nSpotřebič lze připojit jen na volný úsek.");
    delete k;
}

// ---- elements ----------------------------------------------------------------------------------

struct VyberVentilu
{
    CDNVentilu* velikost;
    int model;
};
void VyplnVentil(CDialog*, void* data, void* kontext)
{
    CVentil* v = static_cast<CVentil*>(data);
    const VyberVentilu* vyber = static_cast<const VyberVentilu*>(kontext);
    v->Velikost = vyber->velikost;
    if (vyber->model) v->KatUdaje.ModelID = vyber->model;
}
void VyplnPasivni(CDialog*, void* data, void*)
{
    CPasivniPrvek* p = static_cast<CPasivniPrvek*>(data);
    p->KatUdaje.ModelID = 55;
    StrCpyN(p->KatUdaje.Soubor, "PRVKY.KAT", sizeof p->KatUdaje.Soubor);
}

TEST_F(UsekPripojeniTest, InsertingTheSameElementAgainUsesAKeptCopy)
{
    CHlidanaPamet pamet;
    CDNVentilu velikost;
    CUsek u;
    int prvni;
    {
        VyberVentilu vyber = {&velikost, 77};
        AfxModalAnswerScope odpoved(327, IDOK, VyplnVentil, &vyber);
        prvni = u.VlozPrvek(1);
        EXPECT_EQ(odpoved.Count(), 1);
    }
    ASSERT_EQ(prvni, 1);
    CAbstractPrvek* vlozeny = u.NajdiPrvek(1);
    ASSERT_NE(vlozeny, nullptr);
    EXPECT_EQ(u.OdstranPrvek(1), 1);
    EXPECT_TRUE(pamet.BylUvolnen(vlozeny));
    {
        VyberVentilu vyber = {&velikost, 0};
        AfxModalAnswerScope odpoved(327, IDOK, VyplnVentil, &vyber);
        EXPECT_EQ(u.VlozPrvek(-1), 2);
    }
    ASSERT_EQ(u.AktivniPrvky.Array.Count, 1);
    const CVentil* znovu = u.AktivniPrvky.Array.At(0);
    EXPECT_EQ(znovu->KatUdaje.ModelID, 77);
    EXPECT_EQ(znovu->Druh, 1);
    EXPECT_EQ(znovu->Usek, &u);

    // Cancelled: nothing inserted, but the number is spent.
    {
        AfxModalAnswerScope odpoved(327, IDCANCEL);
        EXPECT_EQ(u.VlozPrvek(3), -1);
    }
    {
        VyberVentilu vyber = {&velikost, 1};
        AfxModalAnswerScope odpoved(327, IDOK, VyplnVentil, &vyber);
        EXPECT_EQ(u.VlozPrvek(4), 4);
    }
    // Passive elements count from 65537.
    {
        AfxModalAnswerScope odpoved(328, IDOK, VyplnPasivni, nullptr);
        EXPECT_EQ(u.VlozPrvek(12), 0x10001);
        EXPECT_EQ(u.VlozPrvek(-1), 0x10002);
    }
    EXPECT_NE(u.NajdiPrvek(0x10002), nullptr);
    EXPECT_EQ(u.NajdiPrvek(65535), nullptr);
    for (int i = 0; i < u.AktivniPrvky.Array.Count; i++) u.AktivniPrvky.Array.At(i)->Velikost = nullptr;
}

// ---- copies ----------------------------------------------------------------------------------

TEST_F(UsekPripojeniTest, SmallSettersOfTheDrawing)
{
    CUsek u;
    u.NastavZvyrazneni(1);
    EXPECT_TRUE(u.Priznaky & 0x40000);
    u.NastavZvyrazneni(2);
    EXPECT_TRUE(u.Priznaky & 0x40000);
    u.NastavZvyrazneni(0);
    EXPECT_FALSE(u.Priznaky & 0x40000);
    u.NastavZvyrazneni(2);
    EXPECT_FALSE(u.Priznaky & 0x40000);

    u.NastavPodlazi(3.0);  // no consumer: nothing
    EXPECT_TRUE(IsNoValue(u.PodlaziHodnota));
    u.Priznaky |= 0x8000000;
    u.delka = 4.0;
    u.NastavDelkuZVykresu(12.5);
    EXPECT_EQ(u.DelkaVykres, 12.5);
    EXPECT_EQ(u.delka, 4.0);
    u.NastavDelkuZVykresu(-1.0);
    EXPECT_EQ(u.DelkaVykres, 12.5);
    u.Priznaky &= ~0x8000000u;
    u.NastavOdpor(21, 3);
    u.NastavKolenaZVykresu(0);
    EXPECT_EQ(u.Dej_PocetOdporu(21), 0);
}

TEST_F(UsekPripojeniTest, DataCopyReplacesOnlyEnteredResistances)
{
    CUsek zdroj, cil;
    zdroj.NastavOdpor(21, 2);
    zdroj.NastavOdpor(3, 1);
    zdroj.delka = 7.5;
    cil.NastavOdpor(14, 1);
    cil.NastavOdpor(5, 1);
    cil.RegSpot = new CRegSpot;
    cil.KopirujData(&zdroj);
    ASSERT_EQ(cil.Odpory.Array.Count, 2);
    EXPECT_EQ(cil.Odpory.Array.At(0)->typ, 5);
    EXPECT_EQ(cil.Odpory.Array.At(1)->typ, 21);
    EXPECT_EQ(cil.Odpory.Array.At(1)->pocet, 2);
    EXPECT_EQ(cil.delka, 7.5);
    EXPECT_EQ(cil.RegSpot, nullptr);

    CUsek kolena;
    kolena.NastavOdpor(10, 1);
    cil.KopirujData(&kolena);
    EXPECT_EQ(PocetDruhu(&cil, 21), 0);
    EXPECT_EQ(PocetDruhu(&cil, 10), 1);
    EXPECT_EQ(cil.MaZadaneOdpory(), 1);
}

TEST_F(UsekPripojeniTest, TakingOverDataMovesTheRegulationAndFromItselfDoesNothing)
{
    CHlidanaPamet pamet;
    CUsek u;
    CRegSpot* r = new CRegSpot;
    u.RegSpot = r;
    r->Usek = &u;
    u.delka = 3.0;
    u.PrevezmiData(&u);
    EXPECT_EQ(u.RegSpot, r);
    EXPECT_FALSE(pamet.BylUvolnen(r));
    EXPECT_EQ(u.delka, 3.0);

    CUsek cil;
    cil.PrevezmiData(&u);
    EXPECT_EQ(cil.RegSpot, r);
    EXPECT_EQ(r->Usek, &cil);
    EXPECT_EQ(u.RegSpot, nullptr);
    EXPECT_EQ(cil.delka, 3.0);
}

TEST_F(UsekPripojeniTest, RegulatingElementsMask)
{
    CKUVentilu typ;
    CVetev v;
    CUsek* s = Usek(v, 1, 0);
    CUsek* z = Usek(v, 1, 0, true);
    v.ObnovVazbyUseku();
    EXPECT_EQ(z->DejRegulacniPrvky(), 0);
    s->RegSpot = new CRegSpot;
    s->RegSpot->Typ[1] = &typ;
    EXPECT_EQ(z->DejRegulacniPrvky(), 1);
    EXPECT_EQ(s->DejRegulacniPrvky(), 0);
    s->RegSpot->Typ[0] = &typ;
    s->RegSpot->Typ[2] = &typ;
    EXPECT_EQ(s->DejRegulacniPrvky(), 3);
    EXPECT_EQ(z->Dej_TypRP(1), &typ);
    StrCpyN(typ.Provedeni, "rohove", sizeof typ.Provedeni);
    EXPECT_STREQ(z->Dej_ProvedeniRP(1), "rohove");
    EXPECT_STREQ(z->Dej_ProvedeniRP(4), "");
    for (int i = 0; i < 3; i++) s->RegSpot->Typ[i] = nullptr;
}

// ---- section lists --------------------------------------------------------------------------------

TEST_F(UsekPripojeniTest, NewAndAddedSectionsReportWhatTheyDid)
{
    BoxRecorder boxy;
    CVetev v;
    v.DelkaSpolecna = 4.0;
    CUsek* s = static_cast<CUsek*>(v.Novy_Usek(3, 2, 2));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->delka, 4.0);
    EXPECT_EQ(s->tk, v.tw1);
    CUsek* z = static_cast<CUsek*>(v.Novy_Usek(3, 2, 1));
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(z->Priznaky & 0x2);
    EXPECT_EQ(v.Novy_Usek(3, 1, 0), nullptr);  // number 3 is taken
    EXPECT_EQ(v.PrivodniUseky.Array.Count, 1);
    EXPECT_EQ(BoxRecorder::Texts().size(), 1u);

    // The new section finds the branch's pipe type in the job's catalogue.
    CKUZak zak;
    CKUTrubky* trubky = new CKUTrubky;
    trubky->KatUdaje.ClassID = CKUTrubky::ClassID;
    StrCpyN(trubky->KatUdaje.Soubor, "TRUBKY.KAT", sizeof trubky->KatUdaje.Soubor);
    trubky->KatUdaje.TypID = 4;
    ASSERT_EQ(zak.Zarad(trubky), 1);
    CVetev katalogova;
    katalogova.KatTrubky = trubky->KatUdaje;
    KUZakUlohy = &zak;
    CUsek* sTrubkou = static_cast<CUsek*>(katalogova.Novy_Usek(8, 3, 0));
    KUZakUlohy = nullptr;
    ASSERT_NE(sTrubkou, nullptr);
    EXPECT_EQ(sTrubkou->TypTrubky, trubky);
    EXPECT_EQ(sTrubkou->ZaznamTrubky.TypID, 4);
    sTrubkou->TypTrubky = nullptr;

    CVetev spec;
    spec.Priznaky = 0x10;
    CUsek* p = static_cast<CUsek*>(spec.Novy_Usek(1, 0, 0));
    EXPECT_EQ(p->delka, 0.5);
    EXPECT_EQ(p->Priznaky & 0x8000010u, 0x8000010u);
    EXPECT_EQ(p->Dej_PocetOdporu(23), 2);

    // The return of a distributor outlet feeding a panel branch takes that branch's pipe.
    CDNTrubky radek;
    radek.DN = 18;
    CVetev ra, panely;
    ra.typ = 4;
    ra.Priznaky = 0x10;
    CUsek* vyvod = Usek(ra, 2, 1);
    CUsek* ps = Usek(panely, 1, 0);
    CUsek* pz = Usek(panely, 1, 0, true);
    pz->RozmerTrubky = &radek;
    pz->DN = 18;
    CSpotrebic* panel = new CSpotrebic;
    panel->typ = 8;
    ps->PripojSpotrebic(panel, 0);
    ASSERT_EQ(vyvod->PripojVetev(&panely), 1);
    CUsek* zpet = static_cast<CUsek*>(ra.Novy_Usek(2, 1, 1));
    ASSERT_NE(zpet, nullptr);
    EXPECT_EQ(zpet->RozmerTrubky, &radek);
    EXPECT_EQ(zpet->DN, 18);
    EXPECT_EQ(zpet->delka, 0.0);
    EXPECT_EQ(zpet->Dej_PocetOdporu(23), 0);
    zpet->RozmerTrubky = pz->RozmerTrubky = nullptr;

    CUsek* cizi = new CUsek;
    cizi->cislo = 3;
    EXPECT_EQ(v.Pridej_Usek(cizi, 0), 0);
    EXPECT_EQ(v.PrivodniUseky.Array.Count, 1);
    cizi->cislo = 0;
    EXPECT_EQ(v.Pridej_Usek(cizi, 0), 0);
    cizi->cislo = 5;
    EXPECT_EQ(v.Pridej_Usek(cizi, 2), 1);
    EXPECT_EQ(cizi->Vetev, &v);
    EXPECT_EQ(v.PrivodniUseky.Array.Count + v.ZpatecniUseky.Array.Count, 2);
    EXPECT_EQ(v.Pridej_Usek(cizi, 1), 1);
    EXPECT_EQ(v.Dej_UsekZpatecky(5), cizi);

    EXPECT_EQ(v.Vyjmi_Usek(9, 0), nullptr);
    CUsek* vyjmuty = static_cast<CUsek*>(v.Vyjmi_Usek(5, 1));
    ASSERT_EQ(vyjmuty, cizi);
    EXPECT_EQ(cizi->cislo, 0);
    EXPECT_EQ(cizi->Vetev, nullptr);
    delete cizi;
}

TEST_F(UsekPripojeniTest, DeletingASupplySectionTakesItsPartner)
{
    CVetev v;
    Usek(v, 1, 0);
    Usek(v, 2, 1);
    Usek(v, 1, 0, true);
    Usek(v, 2, 1, true);
    v.ObnovVazbyUseku();
    EXPECT_EQ(v.Odeber_Usek(2, 0), 1);
    EXPECT_EQ(v.PrivodniUseky.Array.Count, 1);
    EXPECT_EQ(v.ZpatecniUseky.Array.Count, 1);
    EXPECT_EQ(v.Dej_Usek(1)->Nasledujici.Count, 0);
    EXPECT_EQ(v.Odeber_Usek(7, 1), 0);
}

TEST_F(UsekPripojeniTest, RenumberingFromTheStartKeepsTheListsSorted)
{
    BoxRecorder boxy;
    CVetev v;
    // A chain 10 - 20 - 30 with a branch-off 40 from 20.
    Usek(v, 10, 0);
    Usek(v, 20, 10);
    Usek(v, 30, 20);
    Usek(v, 40, 20);
    for (int c : {10, 20, 30, 40}) Usek(v, c, c == 10 ? 0 : (c == 20 ? 10 : 20), true);
    v.PrecislujVetev();
    EXPECT_TRUE(BoxRecorder::Texts().empty());
    for (TIdPtrArray<CUsek>* l : {&v.PrivodniUseky, &v.ZpatecniUseky})
    {
        ASSERT_EQ(l->Array.Count, 4);
        for (int i = 1; i < 4; i++) EXPECT_LT(l->Array.At(i - 1)->cislo, l->Array.At(i)->cislo);
    }
    // From the start 4; its follower 3; then the two sections after it.
    CUsek* start = v.Dej_Usek(4);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->pcislo, 0);
    EXPECT_EQ(v.Dej_Usek(3)->pcislo, 4);
    EXPECT_EQ(v.Dej_Usek(2)->pcislo, 3);
    EXPECT_EQ(v.Dej_Usek(1)->pcislo, 3);
    EXPECT_EQ(v.Dej_Usek(2)->Predchozi, v.Dej_Usek(3));
    EXPECT_EQ(v.Dej_Usek(1)->Predchozi, v.Dej_Usek(3));

    // A chain of five numbered from its start: 5, 4, 3, 2, 1, nothing left over.
    CVetev r;
    CUsek* prvni = Usek(r, 1, 0);
    for (int c = 2; c <= 5; c++) Usek(r, c, c - 1);
    r.ObnovVazbyUseku();
    EXPECT_EQ(prvni->Precisluj(5), 0);
    EXPECT_EQ(prvni->cislo, 5);

    CVetev dva;
    CUsek* a = Usek(dva, 1, 0);
    CUsek* b = Usek(dva, 2, 0);
    dva.PrecislujVetev();
    ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
    EXPECT_EQ(BoxRecorder::Texts()[0], "Sekce přívodů má víc začátků.\nKoncové úseky jsou zobrazeny tučně.");
    EXPECT_EQ(a->ZnackaRadku, 1);
    EXPECT_EQ(b->ZnackaRadku, 1);
}

// ---- T-pieces --------------------------------------------------------------------------------

TEST_F(UsekPripojeniTest, TPiecesAndCrossesByTheMarksOfTheSections)
{
    struct Pripad
    {
        bool zpatecka;
        int vlastni;
        int znacky[3];
        int pocet;
        unsigned priznak;         // flag on the section
        int druhy[3];             // kind added to each follower (0 none)
        int symboly[3];
        int vlastniDruh;          // kind added to the section itself
    };
    const Pripad pripady[] = {
        {false, 0, {1, 0}, 2, 0, {3, 1}, {12, 13}, 0},
        {false, 0, {0, 3}, 2, 0, {1, 3}, {13, 12}, 0},
        {true, 0, {1, 0}, 2, 0, {4, 2}, {42, 43}, 0},
        {false, 2, {1, 1}, 2, 0x2000, {5, 5}, {22, 23}, 0},
        {true, 3, {0, 0}, 2, 0x2000, {6, 6}, {32, 33}, 0},
        {false, 0, {1, 1}, 2, 0x8000, {0, 0}, {0, 0}, 0},
        {false, 0, {1, 0, 3}, 3, 0x4000, {3, 0, 3}, {0, 0, 0}, 1},
        {true, 0, {1, 0, 3}, 3, 0x4000, {0, 4, 0}, {0, 0, 0}, 0},
        {false, 0, {1, 0, 0}, 3, 0x8000, {0, 0, 0}, {0, 0, 0}, 0},
    };
    int n = 0;
    for (const Pripad& p : pripady)
    {
        CVetev v;
        CUsek* s = Usek(v, 1, 0, p.zpatecka);
        s->stredni_vyvod_Tkusu = p.vlastni;
        CUsek* f[3] = {};
        for (int i = 0; i < p.pocet; i++)
        {
            f[i] = Usek(v, 2 + i, 1, p.zpatecka);
            f[i]->stredni_vyvod_Tkusu = p.znacky[i];
        }
        v.ObnovVazbyUseku();
        s->UrciTkusy();
        EXPECT_EQ(s->Priznaky & 0xF000u, p.priznak) << "case " << n;
        for (int i = 0; i < p.pocet; i++)
        {
            EXPECT_EQ(f[i]->Odpory.Array.Count, p.druhy[i] ? 1 : 0) << "case " << n << " follower " << i;
            if (p.druhy[i] && f[i]->Odpory.Array.Count)
            {
                EXPECT_EQ(f[i]->Odpory.Array.At(0)->typ, p.druhy[i]);
            }
            EXPECT_EQ(f[i]->SymbolTKusu, p.symboly[i]) << "case " << n << " follower " << i;
        }
        EXPECT_EQ(PocetDruhu(s, 1), p.vlastniDruh == 1 ? 1 : 0) << "case " << n;
        n++;
    }

    // Determining twice without a reset adds the coefficients twice; the reset takes them away.
    CVetev v;
    CUsek* s = Usek(v, 1, 0);
    Usek(v, 2, 1)->stredni_vyvod_Tkusu = 1;
    Usek(v, 3, 1);
    v.UrciTkusy();
    v.UrciTkusy();
    EXPECT_EQ(PocetDruhu(v.Dej_Usek(2), 3), 2);
    v.Nuluj_Vysledky();
    EXPECT_EQ(v.Dej_Usek(2)->Odpory.Array.Count, 0);
    EXPECT_EQ(s->Priznaky & 0xF000u, 0u);
}

TEST_F(UsekPripojeniTest, BranchOffsOnTheWayUpAndTheFarthestConsumer)
{
    CVetev v;
    CUsek* u[7] = {};
    const int pred[7] = {0, 0, 1, 2, 2, 3, 3};
    for (int c = 1; c <= 6; c++) u[c] = Usek(v, c, pred[c]);
    for (int c : {4, 5, 6})
    {
        CSpotrebic* k = new CSpotrebic;
        u[c]->PripojSpotrebic(k, 0);
    }
    v.ObnovVazbyUseku();
    int n = 0;
    EXPECT_EQ(u[5]->PocetOdbocekKUseku(u[2], n), 2);
    n = 0;
    EXPECT_EQ(u[4]->PocetOdbocekKUseku(u[1], n), 1);
    n = 0;
    EXPECT_EQ(u[4]->PocetOdbocekKUseku(u[3], n), 0);
    EXPECT_EQ(u[1]->NejvzdalenejsiSpotrebic(), u[5]);
    EXPECT_EQ(u[6]->NejvzdalenejsiSpotrebic(), nullptr);

    u[3]->Priznaky |= 0x100000;
    EXPECT_EQ(u[2]->PrvniNasledujici(), u[4]);
    EXPECT_EQ(u[2]->KoncovyUsekStanice(), nullptr);
    u[5]->Priznaky |= 0x100000;
    EXPECT_EQ(u[2]->KoncovyUsekStanice(), u[5]);
    EXPECT_EQ(u[1]->NejvzdalenejsiSpotrebic(), u[6]);
    EXPECT_TRUE(u[5]->JePredchudce(u[2]));
    EXPECT_FALSE(u[2]->JePredchudce(u[5]));
    int kroky = 0;
    EXPECT_EQ(u[5]->KontrolaCyklu(kroky, 0), 1);
    EXPECT_EQ(kroky, 3);
    // A predecessor chain that closes on itself is found, and the walks up still end.
    u[1]->Predchozi = u[5];
    kroky = 0;
    EXPECT_EQ(u[5]->KontrolaCyklu(kroky, 0), 0);
    n = 0;
    EXPECT_EQ(u[5]->PocetOdbocekKUseku(u[6], n), 0);
    EXPECT_GT(u[5]->Dej_LOdZacatkuVetve(), -1.0);
    u[1]->Predchozi = nullptr;
}

TEST_F(UsekPripojeniTest, TPieceMarksAreNormalised)
{
    CVetev v;
    CUsek* s = Usek(v, 1, 0);
    CUsek* a = Usek(v, 2, 1);
    CUsek* b = Usek(v, 3, 1);
    v.ObnovVazbyUseku();
    a->stredni_vyvod_Tkusu = b->stredni_vyvod_Tkusu = 1;
    s->UpravStredniVyvody();
    EXPECT_EQ(a->stredni_vyvod_Tkusu, 0);
    EXPECT_EQ(b->stredni_vyvod_Tkusu, 1);
    s->stredni_vyvod_Tkusu = 3;
    s->UpravStredniVyvody();
    EXPECT_EQ(b->stredni_vyvod_Tkusu, 0);

    CUsek* jediny = Usek(v, 4, 2);
    v.ObnovVazbyUseku();
    jediny->stredni_vyvod_Tkusu = 3;
    a->stredni_vyvod_Tkusu = 3;
    a->UpravStredniVyvody();
    EXPECT_EQ(jediny->stredni_vyvod_Tkusu, 2);
    EXPECT_EQ(a->stredni_vyvod_Tkusu, 1);
}

TEST_F(UsekPripojeniTest, ConnectionsToNarrowerFittings)
{
    CDNTrubky radek;
    radek.d1 = 28.0;
    radek.s = 1.5;  // inner 25 mm
    radek.d2f = 0.020;
    CUsek u;
    u.RozmerTrubky = &radek;
    u.NastavOdpor(21, 2);
    u.NastavOdpor(23, 1);
    u.NastavOdpor(22, 3);
    u.NastavPripojeniNaTvarovky();
    EXPECT_EQ(u.Dej_PocetOdporu(8), 4);
    radek.d2f = 0.025;
    CUsek stejny;
    stejny.RozmerTrubky = &radek;
    stejny.NastavPripojeniNaTvarovky();
    EXPECT_EQ(stejny.Dej_PocetOdporu(8), 0);
    // A size row without a fitting bore (0 from a catalogue that gives none) has nothing to narrow:
    // read back from a job file the same row holds the pipe's own bore and gets no connections,
    // so a fresh row must not get them either.
    radek.d2f = 0.0;
    CUsek bez;
    bez.RozmerTrubky = &radek;
    bez.NastavOdpor(21, 2);
    bez.NastavPripojeniNaTvarovky();
    EXPECT_EQ(bez.Dej_PocetOdporu(8), 0);
    u.RozmerTrubky = stejny.RozmerTrubky = bez.RozmerTrubky = nullptr;
}

// ---- pressure losses along the network -------------------------------------------------------------

TEST_F(UsekPripojeniTest, PathSumsCrossIntoTheParentBranch)
{
    // Each section: friction 2 m × 100 Pa/m = 200 Pa and an entered valve loss of 50 Pa.
    auto nastav = [](CUsek* u, double L) {
        u->delka = L;
        u->R = 100.0;
        u->dpVl = 50;
        u->M = 100.0;
    };
    CVetev A, B;
    A.ro = B.ro = 977.8;
    CUsek* a1 = Usek(A, 1, 0);
    CUsek* a2 = Usek(A, 2, 1);
    CUsek* a3 = Usek(A, 3, 2);
    CUsek* z1 = Usek(A, 1, 0, true);
    CUsek* z2 = Usek(A, 2, 1, true);
    CUsek* z3 = Usek(A, 3, 2, true);
    for (CUsek* u : {a1, a2, a3, z1, z2, z3}) nastav(u, 2.0);
    A.ObnovVazbyUseku();
    EXPECT_EQ(a3->Dej_dp(), 250);
    EXPECT_EQ(a3->Dej_dpOdZacatkuVetve(), 750);
    EXPECT_EQ(a2->dpCesty, 500);
    EXPECT_DOUBLE_EQ(a3->Dej_LOdZacatkuVetve(), 6.0);
    // The circuit from section 3 back to section 1: the losses of 3 and 2.
    EXPECT_EQ(a3->Dej_dpOkruhu(1), 500);
    EXPECT_EQ(a3->Dej_dpOkruhuKUseku(a1), 500);
    EXPECT_EQ(a3->Dej_dpOkruhuKUseku(nullptr), 0);

    CUsek* b1 = Usek(B, 1, 0);
    CUsek* bz = Usek(B, 1, 0, true);
    nastav(b1, 1.0);
    nastav(bz, 1.0);
    B.ObnovVazbyUseku();
    ASSERT_EQ(a3->PripojVetev(&B), 1);
    a3->M = 100.0;
    // 150 of its own plus 750 up to the source.
    EXPECT_EQ(b1->Dej_dpOdZdroje(), 900);
    EXPECT_EQ(b1->Dej_dpCesty(), 900);
    EXPECT_EQ(b1->dpCesty, 900);
    EXPECT_DOUBLE_EQ(b1->Dej_LOdZdroje(), 7.0);
    EXPECT_EQ(bz->Dej_dpOdZdroje(), 900);
    // The foot of the connected branch adds its primary elements: a kv element of kv 1 at
    // 100 kg/h and 971.79 kg/m³ (water at 80 °C): 100 × 100² / 971.79 = 1029 Pa.
    CKapalina voda;
    VodaZTabulek(voda);
    B.Kapalina = &voda;
    B.tw1 = 80.0;
    CPrvekPatyVetve* kv = new CPrvekPatyVetve;
    kv->typ_prvku = 149;
    kv->kv = 1.0;
    kv->PrimSek = 1;
    B.Pata.Prvky.Array.Add(kv);
    B.Pata.NastavVazbyPrvku();
    EXPECT_EQ(b1->Dej_dpOdZdroje(), 900 + 1029);
    EXPECT_EQ(b1->Dej_dpCesty(), 900 + 1029);
    B.Pata.Prvky.Array.DeleteAll();
    B.Kapalina = nullptr;
    // Without the parent's return partner the return path has no start: 0, stored value kept.
    a3->Protejsi = nullptr;
    bz->dpCesty = 123;
    EXPECT_EQ(bz->Dej_dpOdZdroje(), 0);
    EXPECT_EQ(bz->Dej_dpCesty(), 123);
    // Without a usable density nothing is summed.
    A.ro = NoValue;
    EXPECT_EQ(a1->Dej_dp(), 0);
    EXPECT_EQ(a1->Dej_dpZVetve(), (int)0x80000000);
    EXPECT_EQ(a1->Dej_dpSpotrebice(), (int)0x80000000);
}

TEST_F(UsekPripojeniTest, HeightAboveTheSourceAndGravityPressure)
{
    CPodlazi p0, p1, p15, p2;
    p0.cislo = 0.0;
    p0.vyska_hk = 3.0;
    p0.vyska_hp = 0.2;
    p1.cislo = 1.0;
    p1.vyska_hk = 3.2;
    p15.cislo = 1.5;
    p15.vyska_hk = 1.4;
    p15.vyska_hp = 0.3;
    p2.cislo = 2.0;
    p2.vyska_hk = 3.0;
    p2.vyska_hp = 0.25;
    TIndirectArray<CAbstractPodlazi> podlazi(4, 4, 0);
    for (CPodlazi* p : {&p0, &p1, &p15, &p2}) podlazi.Add(p);
    VychoziVetve.VyskaZdroje = 0.5;

    CVetev v;
    CUsek* s = Usek(v, 1, 0);
    EXPECT_EQ(s->Dej_VyskuNadZdrojem(&podlazi), 0.0);  // no consumer
    CSpotrebic* k = new CSpotrebic;
    k->typ = 2;
    s->PripojSpotrebic(k, 0);
    s->Podlazi = &p2;
    // Source 0.5 m + the whole storeys below (3.0 + 3.2) + the connection height 0.25 m.
    EXPECT_DOUBLE_EQ(s->Dej_VyskuNadZdrojem(&podlazi), 6.95);
    // A mezzanine: (3.2 - 1.4) from the storey below it, then the whole storeys below that.
    s->Podlazi = &p15;
    EXPECT_DOUBLE_EQ(s->Dej_VyskuNadZdrojem(&podlazi), 0.5 + 1.8 + 3.0 + 0.3);
    TIndirectArray<CAbstractPodlazi> jenMezipatro(1, 1, 0);
    jenMezipatro.Add(&p15);
    EXPECT_DOUBLE_EQ(s->Dej_VyskuNadZdrojem(&jenMezipatro), 0.5 - 1.4 + 0.3);
    EXPECT_EQ(s->Dej_VyskuNadZdrojem(nullptr), 0.0);

    // Water 80/70 °C, 6.95 m: (977.76 - 971.79) kg/m³ × 9.81 × 6.95 m = 407 Pa (densities of
    // water from the IAPWS tables at 70 and 80 °C, given to the fluid as its table).
    CKapalina voda;
    VodaZTabulek(voda);
    v.Kapalina = &voda;
    v.tw1 = 80.0;
    v.ro = 971.79;
    v.u = 1.0;
    k->dt_H = 10.0;
    EXPECT_NEAR(s->Dej_dpGravPriVysce(6.95), 407, 5);
    v.u = 0.5;
    EXPECT_NEAR(s->Dej_dpGravPriVysce(6.95), 204, 3);
    v.ro = NoValue;
    EXPECT_EQ(s->Dej_dpGravPriVysce(6.95), 0);
    v.Kapalina = nullptr;
    s->Podlazi = nullptr;
}

void NezobrazovatPriste(CDialog*, void* data, void* kontext)
{
    structUpozorneniTW1* u = static_cast<structUpozorneniTW1*>(data);
    static_cast<std::vector<std::string>*>(kontext)->push_back((const char*)u->Text);
    u->Nezobrazovat = 1;
}

TEST_F(UsekPripojeniTest, RadiatorsConnectWithTheirMarksOutputsAndWarning)
{
    CVetev v;
    v.tw1 = v.tw1_H = 80.0;
    v.dt_H = 20.0;
    CUsek* s = Usek(v, 1, 0);
    CTeleso t;
    t.QTp_H = 900.0;
    t.Flags = TELESO_ZNACKA_200 | TELESO_ZNACKA_400;
    s->PripojTeleso(&t);
    ASSERT_NE(s->Spotrebic, nullptr);
    EXPECT_EQ(s->Spotrebic->typ, 1u);
    EXPECT_EQ(s->Spotrebic->teleso, &t);
    EXPECT_EQ(t.QTp_H, 900.0);
    EXPECT_EQ(s->Spotrebic->Dej_Q_T(), 900);
    EXPECT_EQ(t.QTp_C, 20.0);  // a cooling output below 20 W is raised
    EXPECT_TRUE(t.Flags & 0x1000);
    EXPECT_FALSE(t.Flags & (TELESO_ZNACKA_200 | TELESO_ZNACKA_400));

    // Without an output of its own and without a room: at least 50 W.
    CTeleso maly;
    maly.QTp_H = 10.0;
    CUsek* s2 = Usek(v, 2, 1);
    s2->PripojTeleso(&maly);
    EXPECT_EQ(maly.QTp_H, 50.0);
    EXPECT_EQ(s2->Spotrebic->Dej_Q_T(), 50);

    // A catalogue radiator specified for 70/55 on an 80/60 branch: the warning once, then
    // not again after "Příště nezobrazovat".
    CKUTelesa polozka;
    CTeleso katalogove;
    katalogove.KatPolozka = &polozka;
    katalogove.QTp_H = 700.0;
    katalogove.tw1_H = 70.0;
    katalogove.dt_H = 15.0;
    std::vector<std::string> texty;
    CUsek::NezobrazovatUpozorneniTW1 = 0;
    {
        AfxModalAnswerScope upozorneni(IDD_UPOZORNENI_TW1, IDOK, NezobrazovatPriste, &texty);
        CUsek* s3 = Usek(v, 3, 1);
        s3->PripojTeleso(&katalogove);
        CUsek* s4 = Usek(v, 4, 1);
        CTeleso dalsi;
        dalsi.KatPolozka = &polozka;
        dalsi.tw1_H = 70.0;
        s4->PripojTeleso(&dalsi);
        EXPECT_EQ(upozorneni.Count(), 1);
        s4->OdpojSpotrebic();
    }
    ASSERT_EQ(texty.size(), 1u);
    EXPECT_EQ(texty[0].find("Specifikace tělesa byla provedenena pro teploty 70/55\nTěleso je připojováno na větev která má "
                            "teploty 80/"),
              0u);
    EXPECT_EQ(CUsek::NezobrazovatUpozorneniTW1, 1);
    CUsek::NezobrazovatUpozorneniTW1 = 0;
    // The radiator specified from the catalogue keeps its own temperature difference.
    EXPECT_EQ(katalogove.dt_H, 15.0);
    v.Dej_Usek(3)->OdpojSpotrebic();
    s->OdpojSpotrebic();
    s2->OdpojSpotrebic();
}

TEST_F(UsekPripojeniTest, LoopSectionsTakeThePipeOfTheFloor)
{
    CKUTrubky typ;
    typ.KatUdaje.TypID = 17;
    CDNTrubky* radek = new CDNTrubky;
    radek->DN = 16;
    radek->Typ = &typ;
    typ.Prumery.Array.Add(radek);
    CKonstrukce podlaha;
    podlaha.RadekTrubky = radek;
    CPlocha plocha;
    plocha.Konstrukce = &podlaha;
    CSmycka l;
    l.plocha = &plocha;
    l.tw1 = 80.0;

    CVetev v;
    v.tw1 = v.tw1_H = 80.0;
    CUsek* s = Usek(v, 1, 0);
    CUsek* z = Usek(v, 1, 0, true);
    v.ObnovVazbyUseku();
    CSpotrebic* k = new CSpotrebic;
    k->usek = s;
    *k = l;
    k->usek = nullptr;
    ASSERT_EQ(s->Pripoj_Spotrebic(k), 1);
    EXPECT_EQ(s->RozmerTrubky, radek);
    EXPECT_EQ(s->DN, 16);
    EXPECT_EQ(s->TypTrubky, &typ);
    EXPECT_EQ(s->ZaznamTrubky.TypID, 17);
    EXPECT_TRUE(s->Priznaky & 0x10);
    EXPECT_EQ(z->RozmerTrubky, radek);  // the return partner in a branch of type 0
    EXPECT_TRUE(z->Priznaky & 0x10);

    // In the drawing modes the relinking gives the loop's pipe again.
    s->RozmerTrubky = z->RozmerTrubky = nullptr;
    const int kresleni = VychoziVetve.RezimKresleni;
    VychoziVetve.RezimKresleni = 1;
    v.ObnovVazbyUseku();
    VychoziVetve.RezimKresleni = kresleni;
    EXPECT_EQ(s->RozmerTrubky, radek);
    EXPECT_EQ(z->RozmerTrubky, radek);
    s->RozmerTrubky = z->RozmerTrubky = nullptr;
    s->TypTrubky = z->TypTrubky = nullptr;
    plocha.Konstrukce = nullptr;
}

int OdpovedNe(HWND, LPCSTR text, LPCSTR, UINT)
{
    Otazky().push_back(text ? text : "");
    return IDNO;
}

TEST_F(UsekPripojeniTest, LoopsConnectWithTheirMarksAndTemperatureWarning)
{
    BoxRecorder boxy;
    CSmycka l;
    l.tw1 = 75.0;
    CVetev v;
    v.tw1 = v.tw1_H = 80.0;
    CUsek* s = Usek(v, 1, 0);
    s->delka = 123.0;
    CUsek::InfoDelkySmycek = 1;
    s->PripojSmycku(&l, 1);
    ASSERT_NE(s->Spotrebic, nullptr);
    EXPECT_EQ(s->Spotrebic->typ, 6u);
    EXPECT_EQ(s->Spotrebic->smycka, &l);
    EXPECT_TRUE(l.flags & 0x800);
    ASSERT_EQ(BoxRecorder::Texts().size(), 2u);
    EXPECT_EQ(BoxRecorder::Texts()[0],
              "Délky přívodů ke smyčce budou při výpočtu nahrazeny hodnotami Lpu a Lzu zadanými na kartě Návrh smyček.");
    // Every point of the warning is a comma.
    EXPECT_EQ(BoxRecorder::Texts()[1].find("Větev V1 má zadánu teplotu tw1 = 80,0 °C,\nsmyčka "), 0u);
    EXPECT_NE(BoxRecorder::Texts()[1].find("tr = 75,0 °C"), std::string::npos);
    EXPECT_EQ(BoxRecorder::Texts()[1].find('.'), std::string::npos);
    EXPECT_EQ(CUsek::InfoDelkySmycek, 0);

    // Once shown, the length information stays away; the same temperature warns of nothing.
    CSmycka l2;
    l2.tw1 = 80.0;
    CUsek* s2 = Usek(v, 2, 1);
    s2->delka = 123.0;
    s2->PripojSmycku(&l2, 1);
    EXPECT_EQ(BoxRecorder::Texts().size(), 2u);
    CUsek::InfoDelkySmycek = 1;
}

TEST_F(UsekPripojeniTest, LoopTemperatureQuestionOfTheBranch)
{
    CSmycka l;
    l.tw1 = 80.0;
    CVetev v;
    v.tw1 = 80.0;
    CUsek* s = Usek(v, 1, 0);
    {
        BoxRecorder boxy;
        s->PripojSmycku(&l, 0);
        EXPECT_EQ(v.DotazTeplotaSmycek(nullptr), 0);
        EXPECT_TRUE(BoxRecorder::Texts().empty());
    }
    l.tw1 = 75.0;
    {
        BoxRecorder boxy;
        CWnd okno;
        EXPECT_EQ(v.DotazTeplotaSmycek(&okno), IDOK);
        ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
        EXPECT_EQ(BoxRecorder::Texts()[0].find("Smyčka připojená k větvi V1 byla počítána pro vstupní teplotou\ntr = 75"), 0u);
    }
    Otazky().clear();
    ZmenaUlohy = 0;
    {
        // "No" recalculates the program's job; with a fluid of its own (and no branches) it
        // passes its input check without a message of its own.
        const structKatUdaje kapalina = Uloha->Kapalina.KatUdaje;
        Uloha->Kapalina.KatUdaje.ClassID = 14871;
        strcpy(Uloha->Kapalina.KatUdaje.Soubor, "kapaliny.kat");
        Uloha->Kapalina.KatUdaje.PolozkaID = 100;
        AfxMessageBoxHandlerScope ne(OdpovedNe);
        EXPECT_EQ(v.DotazTeplotaSmycek(nullptr), 0);
        Uloha->Kapalina.KatUdaje = kapalina;
    }
    EXPECT_EQ(ZmenaUlohy, 1);
    ASSERT_EQ(Otazky().size(), 1u);
    EXPECT_EQ(Otazky()[0].find("Smyčka připojená k větvi V1 byla počítána pro vstupní teplotou tr = 75"), 0u);
    {
        AfxMessageBoxHandlerScope ano(OdpovedAno);
        AfxModalAnswerScope parametry(IDD_PARAMETRY_VETVE, IDCANCEL);
        EXPECT_EQ(v.DotazTeplotaSmycek(nullptr), 0);
        EXPECT_EQ(parametry.Count(), 1);
    }
    // Leaving the branch and coming back: the loop is marked while it is out.
    CUsek* venku = static_cast<CUsek*>(v.Vyjmi_Usek(1, 0));
    ASSERT_EQ(venku, s);
    EXPECT_TRUE(l.flags & 0x200);
    BoxRecorder boxy;
    venku->cislo = 1;
    EXPECT_EQ(v.Pridej_Usek(venku, 0), 1);
    EXPECT_FALSE(l.flags & 0x200);
    ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
    EXPECT_EQ(BoxRecorder::Texts()[0].find("Na rozdělovač V1 byla připojena smyčka "), 0u);
    ZmenaUlohy = 0;
}

// ---- connections ---------------------------------------------------------------------------------

TEST_F(UsekPripojeniTest, SectionTakesOverAConnectionAndStillMatchesIt)
{
    CKUTrubky trubky;
    CDNTrubky* dn20 = new CDNTrubky;
    dn20->DN = 20;
    trubky.Prumery.Array.Add(dn20);
    CKUVentilu ventil, jednotrubkovy;
    ventil.Model = 150;
    jednotrubkovy.Model = 181;
    CDNVentilu velikost;
    CPripojka c;
    c.Pismeno = 'A';
    c.Privod.Delka = 3.0;
    c.Privod.ZadanaSumaZeta = 1.5;
    c.Privod.DN = 20;
    c.TrubkaP = &trubky;
    COdporZ* kolena = new COdporZ(21);
    kolena->pocet = 2;
    c.OdporyP.Array.Add(kolena);
    c.TypRP1 = &ventil;
    c.VelikostRP1 = &velikost;
    c.DNRP[0] = 15;
    c.dpMax1 = 8000;
    c.VentilyZ.Array.Add(new CVentil);

    CVetev v;
    CUsek* s = Usek(v, 1, 0);
    v.ObnovVazbyUseku();
    *s = c;
    EXPECT_EQ(s->PismenoPripojky, 'A');
    EXPECT_EQ(s->delka, 3.0);
    EXPECT_EQ(s->DN, 20);
    EXPECT_EQ(s->RozmerTrubky, dn20);
    EXPECT_TRUE(s->Priznaky & 0x10);
    EXPECT_EQ(s->zadany_soucinitel_Z, 1.5);
    EXPECT_EQ(s->Dej_PocetOdporu(21), 2);
    ASSERT_NE(s->RegSpot, nullptr);
    EXPECT_EQ(s->RegSpot->Typ[0], &ventil);
    EXPECT_EQ(s->RegSpot->Velikost[0], &velikost);
    EXPECT_EQ(s->RegSpot->DN[0], 15);
    EXPECT_EQ(s->RegSpot->dpMax1, 8000);
    EXPECT_EQ(s->ShodujeSeSPripojkou(c), 1);
    // Calculated T-pieces and a reduction added later do not make it another connection.
    s->NastavOdpor(3, 1);
    s->NastavOdpor(14, 1);
    EXPECT_EQ(s->ShodujeSeSPripojkou(c), 1);
    s->NastavOdpor(21, 3);
    EXPECT_EQ(s->ShodujeSeSPripojkou(c), 0);
    s->NastavOdpor(21, 2);
    s->delka = 4.0;
    EXPECT_EQ(s->ShodujeSeSPripojkou(c), 0);

    // A one-pipe valve is not taken into an ordinary branch.
    c.TypRP1 = &jednotrubkovy;
    CUsek* t = Usek(v, 2, 1);
    *t = c;
    ASSERT_NE(t->RegSpot, nullptr);
    EXPECT_EQ(t->RegSpot->Typ[0], nullptr);

    // A return section of a one-pipe branch: its supply partner's regulation stays, its own
    // elements are replaced.
    CVetev j;
    j.typ = 7;
    CUsek* sj = Usek(j, 1, 0);
    CUsek* zj = Usek(j, 1, 0, true);
    j.ObnovVazbyUseku();
    c.TypRP2 = &ventil;
    *zj = c;
    EXPECT_EQ(sj->RegSpot, nullptr);
    ASSERT_EQ(zj->AktivniPrvky.Array.Count, 1);
    EXPECT_EQ(zj->AktivniPrvky.Array.At(0)->Usek, zj);
    EXPECT_EQ(zj->JePrazdny(), 0);
    CUsek prazdny;
    EXPECT_EQ(prazdny.JePrazdny(), 1);
    for (CUsek* u : {s, t})
        for (int i = 0; i < 3; i++) u->RegSpot->Typ[i] = nullptr;
}

// ---- texts ----------------------------------------------------------------------------------------

TEST_F(UsekPripojeniTest, PipeAndInsulationTexts)
{
    CKUTrubky typ;
    StrCpyN(typ.ZkratkaZnacky, "CU", sizeof typ.ZkratkaZnacky);
    typ.KatUdaje.TypID = 12;
    StrCpyN(typ.NazevTypu, "Měď", sizeof typ.NazevTypu);
    CDNTrubky radek;
    radek.DN = 15;
    radek.d1 = 18.0;
    radek.s = 1.0;
    CUsek u;
    EXPECT_STREQ(u.DejNazevTrubky(1), "");
    EXPECT_STREQ(u.DejRozmerTrubky(), "");
    u.TypTrubky = &typ;
    u.RozmerTrubky = &radek;
    EXPECT_STREQ(u.DejNazevTrubky(1), "Měď");
    EXPECT_STREQ(u.DejNazevTrubky(0), " CU 12");
    struct Pripad
    {
        int format;
        const char* text;
    };
    for (const Pripad& p : {Pripad{0, "DN 15"}, Pripad{2, " CU 12/DN 15"}, Pripad{4, " CU 12DN15"}, Pripad{9, ""}})
    {
        typ.FormatKoty = p.format;
        EXPECT_STREQ(u.DejRozmerTrubky(), p.text) << p.format;
    }
    radek.s = 0.0;
    typ.FormatKoty = 2;
    EXPECT_STREQ(u.DejRozmerTrubky(), "");

    EXPECT_STREQ(u.DejOznaceniIzolace(), "");
    EXPECT_STREQ(u.DejPopisIzolace(), "bez izolace");
    u.Priznaky |= 0x2000000;
    EXPECT_STREQ(u.DejPopisIzolace(), "neizolovat");
    CKUIzolace izolace;
    u.TypIzolace = &izolace;
    EXPECT_STREQ(u.DejPopisIzolace(), "nenalezena");
    EXPECT_STREQ(u.DejTextIzolace(), "");
    u.TypTrubky = nullptr;
    u.RozmerTrubky = nullptr;
    u.TypIzolace = nullptr;
}

} // namespace

// ---- least regulation losses ----------------------------------------------------------------------

TEST_F(UsekPripojeniTest, LeastRegulationLossesAtTheMostOpenSettings)
{
    // Two sizes of a plain kvs valve: 1.RP kvs 1.0, 2.RP kvs 2.0; 200 kg/h through the section.
    CKUVentilu typ;
    typ.Kod = 201;
    CDNVentilu dn1, dn2;
    dn1.Typ = dn2.Typ = &typ;
    dn1.kvs = 1.0;
    dn2.kvs = 2.0;
    CKapalina voda;
    VodaZTabulek(voda);
    CVetev v;
    v.Kapalina = &voda;
    v.tw1 = 80.0;
    v.dt = 20.0;
    v.ro = 971.79;
    CUsek* s = Usek(v, 1, 0);
    s->M = 200.0;
    EXPECT_EQ(s->NavrhniRPVetve(), 0);  // no regulation record
    s->RegSpot = new CRegSpot;
    CRegSpot& r = *s->RegSpot;
    r.Typ[0] = r.Typ[1] = &typ;
    r.Velikost[0] = &dn1;
    r.Velikost[1] = &dn2;
    // 1.RP at 80 °C: 200² / 971.79 × 100 / 1.0² = 4116.1 Pa.
    // 2.RP without a consumer at tw2 = 80 − 20 = 60 °C (983.20 kg/m³): 200² / 983.20 × 100 / 2.0² = 1017.1 Pa.
    EXPECT_EQ(s->NavrhniRPVetve(), 4116 + 1017);
    EXPECT_EQ(r.dp[0], 4116);
    EXPECT_EQ(r.dp[1], 1017);
    // A heating consumer of Δt 10 K puts the return fitting at 70 °C (977.76 kg/m³):
    // 200² / 977.76 × 100 / 4 = 1022.7 Pa.
    CSpotrebic* k = new CSpotrebic;
    k->typ = 2;
    k->dt_H = 10.0;
    s->PripojSpotrebic(k, 0);
    s->M = 200.0;  // the consumer brought no flow of its own
    EXPECT_EQ(s->NavrhniRPVetve(), 4116 + 1023);
    // An explicit density drives the elements without their own presetting rule: at 965.31
    // (90 °C) 1.RP gives 200² / 965.31 × 100 = 4143.7 Pa.
    EXPECT_EQ(s->NavrhniRP(965.31), 4144 + 1023);
    // Cooling warms the return water: supply 60 °C, consumer Δt 10 K → 70 °C again (1023 Pa);
    // 1.RP at the explicit 971.79 stays 4116 Pa.
    ASSERT_NE(Uloha, nullptr);
    const int rezim = Uloha->RezimVypoctu;
    Uloha->RezimVypoctu = 1;
    VychoziVetve.Chlazeni = 1;
    k->dt_C = 10.0;
    v.tw1 = 60.0;
    EXPECT_EQ(s->NavrhniRP(971.79), 4116 + 1023);
    VychoziVetve.Chlazeni = 0;
    Uloha->RezimVypoctu = rezim;
    v.tw1 = 80.0;
    // Without a size 1.RP adds nothing; 2.RP still counts.
    r.Velikost[0] = nullptr;
    r.dp[0] = 777;
    EXPECT_EQ(s->NavrhniRPVetve(), 1023);
    // Without a size of 2.RP only 1.RP counts.
    r.Velikost[0] = &dn1;
    r.Velikost[1] = nullptr;
    EXPECT_EQ(s->NavrhniRPVetve(), 4116);
    // No usable density: nothing.
    EXPECT_EQ(s->NavrhniRP(0.0), 0);
    EXPECT_EQ(s->NavrhniRP(NoValue), 0);
    for (int i = 0; i < 3; i++)
    {
        r.Typ[i] = nullptr;
        r.Velikost[i] = nullptr;
    }
    dn1.Typ = dn2.Typ = nullptr;
    v.Kapalina = nullptr;
}

TEST_F(UsekPripojeniTest, OnePipeValveRowFollowsTheRadiatorShare)
{
    // A one-pipe valve whose rows give flow-in coefficients 20, 35 and 50 %.
    CKUVentilu typ;
    typ.Kod = 181;
    CDNVentilu dn;
    dn.Typ = &typ;
    const double alfa[3] = {20.0, 35.0, 50.0}, kv[3] = {0.8, 1.0, 1.2};
    for (int i = 0; i < 3; i++)
    {
        CNastA* r = new CNastA;
        r->PC = i + 1;
        r->Alfa = alfa[i];
        r->kv = kv[i];
        dn.NastaveniA.Array.Add(r);
    }
    CTeleso t;
    CVetev v;
    CUsek* s = Usek(v, 1, 0);
    s->RegSpot = new CRegSpot;
    s->RegSpot->Usek = s;
    s->RegSpot->Typ[0] = &typ;
    s->RegSpot->Velikost[0] = &dn;
    auto pripoj = [&](double podil) {
        t.HodnotaI = podil;
        CSpotrebic* k = new CSpotrebic;
        k->typ = 1;
        k->teleso = &t;
        s->PripojSpotrebic(k, 0);
    };
    // 0.35 → 35 %: the second row; the share stays.
    pripoj(0.35);
    EXPECT_EQ(s->RegSpot->PoziceRadku1, 1);
    EXPECT_EQ(s->RegSpot->RadekNastaveni[0], dn.NastaveniA.Array.At(1));
    EXPECT_DOUBLE_EQ(s->RegSpot->kv[0], 1.0);
    EXPECT_DOUBLE_EQ(t.HodnotaI, 0.35);
    // 0.505 rounds to 51 %: no row; the first row holds and the radiator takes its 20 %.
    pripoj(0.505);
    EXPECT_EQ(s->RegSpot->PoziceRadku1, 0);
    EXPECT_DOUBLE_EQ(s->RegSpot->kv[0], 0.8);
    EXPECT_DOUBLE_EQ(t.HodnotaI, 0.2);
    // 0.495 rounds to 50 %: the third row.
    pripoj(0.495);
    EXPECT_EQ(s->RegSpot->PoziceRadku1, 2);
    EXPECT_DOUBLE_EQ(s->RegSpot->kv[0], 1.2);
    // Another valve kind is left alone.
    typ.Kod = 180;
    pripoj(0.35);
    EXPECT_EQ(s->RegSpot->PoziceRadku1, 2);
    typ.Kod = 181;
    // A consumer without a radiator asks for 0 %: the first row.
    CSpotrebic* bez = new CSpotrebic;
    bez->typ = 2;
    s->PripojSpotrebic(bez, 0);
    EXPECT_EQ(s->RegSpot->PoziceRadku1, 0);
    s->RegSpot->Typ[0] = nullptr;
    s->RegSpot->Velikost[0] = nullptr;
    s->RegSpot->RadekNastaveni[0] = nullptr;
    dn.Typ = nullptr;
}

TEST_F(UsekPripojeniTest, ResultResetClearsDesignedSettingsButNotFixedOnes)
{
    CVetev v;
    CUsek* s = Usek(v, 1, 0);
    s->RegSpot = new CRegSpot;
    CRegSpot& r = *s->RegSpot;
    for (int i = 0; i < 2; i++)
    {
        r.Nastaveni[i] = 3.0 + i;
        r.kv[i] = 0.5 + i;
        r.Xp[i] = 2.0;
        r.dp[i] = 1200 + i;
        StrCpyN(r.TextNastaveni[i], "3", sizeof r.TextNastaveni[i]);
    }
    r.FixNastaveni[1] = 1;
    s->VentilUseku = new CVentil;
    CVentil& vl = *s->VentilUseku;
    vl.Druh = CVentil::vdVentil;
    vl.Nastaveni = 2.5;
    vl.kv = 1.6;
    vl.Xp = 1.0;
    vl.dp = 900;
    StrCpyN(vl.TextNastaveni, "2,5", sizeof vl.TextNastaveni);
    StrCpyN(vl.Text, "radek", sizeof vl.Text);

    s->NulujVysledky();
    // 1.RP designed: everything back; 2.RP fixed: keeps its setting, kv and deviation.
    EXPECT_TRUE(IsNoValue(r.Nastaveni[0]));
    EXPECT_DOUBLE_EQ(r.kv[0], 0.0);
    EXPECT_DOUBLE_EQ(r.Xp[0], 0.0);
    EXPECT_DOUBLE_EQ(r.Nastaveni[1], 4.0);
    EXPECT_DOUBLE_EQ(r.kv[1], 1.5);
    EXPECT_DOUBLE_EQ(r.Xp[1], 2.0);
    for (int i = 0; i < 2; i++)
    {
        EXPECT_EQ(r.dp[i], 0);
        EXPECT_STREQ(r.TextNastaveni[i], "");
    }
    EXPECT_TRUE(IsNoValue(vl.Nastaveni));
    EXPECT_DOUBLE_EQ(vl.kv, 0.0);
    EXPECT_DOUBLE_EQ(vl.Xp, 0.0);
    EXPECT_EQ(vl.dp, 0);
    EXPECT_STREQ(vl.TextNastaveni, "");
    EXPECT_STREQ(vl.Text, "");

    // An armature given by its kv keeps the kv the user entered.
    vl.Druh = CVentil::vdKvArmatury;
    vl.kv = 4.0;
    vl.dp = 500;
    StrCpyN(vl.Text, "vlastni", sizeof vl.Text);
    s->NulujVysledky();
    EXPECT_DOUBLE_EQ(vl.kv, 4.0);
    EXPECT_STREQ(vl.Text, "vlastni");
    EXPECT_EQ(vl.dp, 0);
}

// ---- the storey, the drawing and the consumers of the floor plan ------------------------------------------

namespace {

// Takes the object out of an owning list without deleting it.
template <class T>
void Vyjmi(TIdPtrArray<T>& seznam, const T* polozka)
{
    for (int i = 0; i < seznam.Array.Count; i++)
        if (seznam.Array.At(i) == polozka)
        {
            seznam.Array.Detach(i);
            return;
        }
}

} // namespace

static std::vector<std::pair<WPARAM, LPARAM>>& Obnovy()
{
    static std::vector<std::pair<WPARAM, LPARAM>> o;
    return o;
}
static void ZapisObnovu(WPARAM w, LPARAM l)
{
    Obnovy().push_back({w, l});
}

TEST_F(UsekPripojeniTest, JobWindowIsRefreshedUnlessTheExchangeImportRuns)
{
    Obnovy().clear();
    ObnovaOknaUlohy byla = NastavObnovuOknaUlohy(ZapisObnovu);
    CVetev v;
    CUsek* s = Usek(v, 1, 0);
    s->PripojSpotrebic(new CSpotrebic, 1);
    ImportVERIZE = 1;
    s->PripojSpotrebic(new CSpotrebic, 1);
    ImportVERIZE = 0;
    NastavObnovuOknaUlohy(byla);
    ASSERT_EQ(Obnovy().size(), 1u);
    EXPECT_EQ(Obnovy()[0].first, (WPARAM)123);
    EXPECT_EQ(Obnovy()[0].second, (LPARAM)0);
}

TEST_F(UsekPripojeniTest, ConsumerFindsItsStoreyAndTheLoadedDrawingIsTold)
{
    VykresSpy vykres;
    Uloha->GrafModul = &vykres;
    CPodlazi p1, p3;
    p1.cislo = 1.0;
    p3.cislo = 3.0;
    Uloha->Podlazi.Array.Add(&p1);
    Uloha->Podlazi.Array.Add(&p3);
    CVetev v;
    CUsek* s = Usek(v, 1, 0);
    CSpotrebic* a = new CSpotrebic;
    StrCpyN(a->mistnost, "3b", sizeof a->mistnost);  // a short label: storey of its first digit
    s->PripojSpotrebic(a, 1);
    EXPECT_DOUBLE_EQ(s->PodlaziHodnota, 3.0);
    EXPECT_EQ(s->Podlazi, &p3);
    EXPECT_TRUE(vykres.useky.empty());  // no drawing library loaded

    // A storey the job lacks leaves the section without one; a loaded drawing is told.
    HandleVykresu = (HMODULE)1;
    CUsek* t = Usek(v, 2, 0);
    CSpotrebic* b = new CSpotrebic;
    StrCpyN(b->mistnost, "1204", sizeof b->mistnost);  // a longer one: its first two digits
    t->PripojSpotrebic(b, 1);
    HandleVykresu = NULL;
    Uloha->GrafModul = nullptr;
    Vyjmi(Uloha->Podlazi, &p1);
    Vyjmi(Uloha->Podlazi, &p3);
    EXPECT_DOUBLE_EQ(t->PodlaziHodnota, 12.0);
    EXPECT_EQ(t->Podlazi, nullptr);
    ASSERT_EQ(vykres.useky.size(), 1u);
    EXPECT_EQ(vykres.useky[0], t);
}

TEST_F(UsekPripojeniTest, PlanConsumerTakesItsConnectionTypeAndStopsWaiting)
{
    BoxRecorder boxy;
    CHlidanaPamet pamet;
    CKUVentilu jednotrubkovy;
    jednotrubkovy.Kod = jednotrubkovy.Model = 181;
    CPripojka* c = new CPripojka;
    c->Pismeno = 'B';
    c->Privod.Delka = 3.0;
    c->Zpatecka.Delka = 4.0;
    c->TypRP1 = &jednotrubkovy;
    Uloha->Pripojky.Array.Add(c);
    CSpotrebicPudorysu* cekajici = new CSpotrebicPudorysu;
    cekajici->idPrvku = 5;
    CSpotrebicPudorysu* jiny = new CSpotrebicPudorysu;
    jiny->idPrvku = 6;
    Uloha->SpotrebicePudorysu.Array.Add(cekajici);
    Uloha->SpotrebicePudorysu.Array.Add(jiny);
    const int prepocet = PotrebaPrepoctu;
    PotrebaPrepoctu = 0;

    // A plan consumer of the same identifier as the waiting one: the waiting one goes, the
    // lower-case code finds connection B, which both sections of the pair take.
    CSpotrebicPudorysu p;
    p.idPrvku = 5;
    p.pismenoPripojky = 'b';
    CVetev v;
    CUsek* s = Usek(v, 1, 0);
    CUsek* z = Usek(v, 1, 0, true);
    v.ObnovVazbyUseku();
    ASSERT_EQ(s->Pripoj_Spotrebic(&p), 1);
    EXPECT_TRUE(pamet.BylUvolnen(cekajici));
    ASSERT_EQ(Uloha->SpotrebicePudorysu.Count, 1);
    EXPECT_EQ(Uloha->SpotrebicePudorysu.Array.At(0), jiny);
    EXPECT_EQ(s->PismenoPripojky, 'B');
    EXPECT_EQ(z->PismenoPripojky, 'B');
    EXPECT_DOUBLE_EQ(s->delka, 3.0);
    EXPECT_DOUBLE_EQ(z->delka, 4.0);
    EXPECT_TRUE(s->Priznaky & 0x200);  // 3 m and 4 m: the pair differs
    EXPECT_EQ(PotrebaPrepoctu, 1);
    // The one-pipe valve is told about and not taken into a branch of type 0.
    ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
    EXPECT_EQ(BoxRecorder::Texts()[0], "Ve vybrané přípojce je ventil určený pouze pro jednotrubkové systémy.\nV jiném "
                                       "systému (než jednotrubka) nebude přiřazen.");
    ASSERT_NE(s->RegSpot, nullptr);
    EXPECT_EQ(s->RegSpot->Typ[0], nullptr);

    // The waiting entry itself handed in: it leaves the list and stays the caller's.
    CVetev v2;
    CUsek* s2 = Usek(v2, 1, 0);
    ASSERT_EQ(s2->Pripoj_Spotrebic(jiny), 1);
    EXPECT_EQ(Uloha->SpotrebicePudorysu.Count, 0);
    EXPECT_FALSE(pamet.BylUvolnen(jiny));
    EXPECT_EQ(s2->PismenoPripojky, 0);  // no code
    delete jiny;

    // Code 0 clears the code, the fixed DN (unless the branch has the special set), the
    // regulation's valve data and every resistance; the partner loses its code, its fixed DN
    // when the section has none now, and its resistances. An unknown code clears both codes.
    struct Pripad
    {
        unsigned priznakyVetve;
        char kod;
        bool pevnyDN;
    } pripady[] = {{0, 0, false}, {0x10, 0, true}, {0, 'Z', true}};
    for (const Pripad& k : pripady)
    {
        CVetev w;
        w.Priznaky = k.priznakyVetve;
        CUsek* a = Usek(w, 1, 0);
        CUsek* r = Usek(w, 1, 0, true);
        w.ObnovVazbyUseku();
        for (CUsek* u : {a, r})
        {
            u->PismenoPripojky = 'B';
            u->Priznaky |= 0x10;
            u->NastavOdpor(21, 2);
        }
        a->RegSpot = new CRegSpot;
        a->RegSpot->Usek = a;
        a->RegSpot->DN[0] = 15;
        CSpotrebicPudorysu q;
        q.idPrvku = 9;
        q.pismenoPripojky = k.kod;
        ASSERT_EQ(a->Pripoj_Spotrebic(&q), 1);
        EXPECT_EQ(a->PismenoPripojky, 0) << k.kod;
        EXPECT_EQ(r->PismenoPripojky, 0) << k.kod;
        EXPECT_EQ((a->Priznaky & 0x10) != 0, k.pevnyDN) << k.priznakyVetve << k.kod;
        EXPECT_EQ((r->Priznaky & 0x10) != 0, k.pevnyDN) << k.priznakyVetve << k.kod;
        const int zbyle = k.kod ? 1 : 0;  // an unknown code leaves the resistances alone
        EXPECT_EQ(a->Odpory.Array.Count, zbyle) << k.kod;
        EXPECT_EQ(r->Odpory.Array.Count, zbyle) << k.kod;
        EXPECT_EQ(a->RegSpot->DN[0], k.kod ? 15 : 0) << k.kod;
    }
    EXPECT_TRUE(BoxRecorder::Texts().size() == 1u);
    Uloha->Pripojky.Array.Delete(Uloha->Pripojky.Array.Count - 1);
    PotrebaPrepoctu = prepocet;
}

TEST_F(UsekPripojeniTest, ReleasingADrawnLoopTakesItOutOfItsArea)
{
    CHlidanaPamet pamet;
    CPlocha plocha;
    CSmycka* nakreslena = new CSmycka;
    nakreslena->flags = SMYCKA_Z_VYKRESU;
    nakreslena->plocha = &plocha;
    CSmycka* zadana = new CSmycka;
    zadana->plocha = &plocha;
    plocha.Smycky.Array.Add(nakreslena);
    plocha.Smycky.Array.Add(zadana);
    CSpotrebicPudorysu* pudorys = new CSpotrebicPudorysu;
    pudorys->typ = 6;
    pudorys->smycka = nakreslena;
    Uloha->SpotrebicePudorysu.Array.Add(pudorys);
    CVetev v;
    CUsek* s = Usek(v, 1, 0);
    CUsek* t = Usek(v, 2, 0);
    s->PripojSmycku(nakreslena, 0);
    t->PripojSmycku(zadana, 0);
    ASSERT_NE(s->Spotrebic, nullptr);

    s->OdpojSpotrebic();
    EXPECT_EQ(s->Spotrebic, nullptr);
    EXPECT_TRUE(pamet.BylUvolnen(nakreslena));
    ASSERT_EQ(plocha.Smycky.Count, 1);
    EXPECT_EQ(plocha.Smycky.Array.At(0), zadana);
    EXPECT_EQ(pudorys->smycka, nullptr);
    // A loop entered with its room stays in its area.
    t->OdpojSpotrebic();
    EXPECT_EQ(t->Spotrebic, nullptr);
    EXPECT_EQ(plocha.Smycky.Count, 1);
    EXPECT_FALSE(pamet.BylUvolnen(zadana));
    Vyjmi(Uloha->SpotrebicePudorysu, pudorys);
    delete pudorys;
}

// ---- apartment stations ----------------------------------------------------------------------------

TEST_F(UsekPripojeniTest, StationsKeepTheirOrderByBothFlows)
{
    CUsek u;
    // (branch, MTV, MTel) in the order of adding; the list falls by MTV, then by MTel, and a
    // record equal to one before it comes after it.
    const struct
    {
        int cislo;
        double mtv, mtel;
    } pridane[] = {{1, 100.0, 50.0}, {2, 200.0, 10.0}, {3, 100.0, 80.0}, {4, 100.0, 50.0}, {5, 50.0, 90.0}};
    for (const auto& p : pridane)
    {
        str_MTV_MTel z = {};
        z.CisloVetve = p.cislo;
        snprintf(z.Text, sizeof z.Text, "V%d", p.cislo);
        z.MTV = p.mtv;
        z.MTel = p.mtel;
        z.M = 77.0;  // the template's design flow is not taken
        u.PridejStanici(z);
    }
    const int poradi[] = {2, 3, 1, 4, 5};
    ASSERT_EQ(u.PrutokyTUV.size(), 5u);
    for (int i = 0; i < 5; i++)
    {
        EXPECT_EQ(u.PrutokyTUV[i].CisloVetve, poradi[i]) << i;
        EXPECT_DOUBLE_EQ(u.PrutokyTUV[i].M, 0.0) << i;
    }
    EXPECT_STREQ(u.PrutokyTUV[0].Text, "V2");
    // A branch text of 50 characters is kept whole.
    str_MTV_MTel dlouhy = {};
    memset(dlouhy.Text, 'x', 50);
    u.PridejStanici(dlouhy);
    EXPECT_EQ(strlen(u.PrutokyTUV.back().Text), 50u);
}

// ---- the section tree in a view ----------------------------------------------------------------------

namespace {

struct PolozkaStromu
{
    void* rodic;
    std::string text;
    CUsek* usek;
    bool tucne;
};

// Keeps the items; an item is answered as its position from 1.
class StromSpy : public IStromUseku
{
public:
    void* Vloz(void* rodic, const char* text, CUsek* usek, bool tucne) override
    {
        polozky.push_back({rodic, text, usek, tucne});
        return (void*)(intptr_t)polozky.size();
    }
    std::vector<PolozkaStromu> polozky;
};

} // namespace

TEST_F(UsekPripojeniTest, SectionTreeShowsEachSectionOnceWithItsConsumer)
{
    CVetev v;
    CUsek* s3 = Usek(v, 3, 0);
    CUsek* s2 = Usek(v, 2, 3);
    Usek(v, 1, 3);
    CUsek* z2 = Usek(v, 2, 3, true);
    v.ObnovVazbyUseku();
    s3->Priznaky |= 0x8;  // on the critical path: bold
    CSpotrebic* k = new CSpotrebic;
    StrCpyN(k->oznaceni, "K2", sizeof k->oznaceni);
    s2->PripojSpotrebic(k, 1);
    z2->Protejsi = s2;
    ASSERT_EQ(s3->Nasledujici.Count, 2);

    StromSpy strom;
    s3->VlozDoStromu((void*)99, strom);
    ASSERT_EQ(strom.polozky.size(), 3u);
    EXPECT_EQ(strom.polozky[0].rodic, (void*)99);
    EXPECT_EQ(strom.polozky[0].text, "3p");  // it has following sections: no end mark
    EXPECT_TRUE(strom.polozky[0].tucne);
    for (int i = 1; i < 3; i++)
    {
        const PolozkaStromu& p = strom.polozky[i];
        EXPECT_EQ(p.rodic, (void*)1);
        EXPECT_EQ(p.usek, s3->Nasledujici.At(i - 1));
        EXPECT_EQ(p.text, p.usek == s2 ? "2p - K2" : "1p - ?");
        EXPECT_FALSE(p.tucne);
    }
    // A return section shows its supply partner's consumer.
    EXPECT_STREQ((const char*)z2->DejTextStromu(), "2z - K2");

    // A tree damaged into a ring shows each section once.
    s2->Nasledujici.Add(s3);
    StromSpy kruh;
    s3->VlozDoStromu(nullptr, kruh);
    EXPECT_EQ(kruh.polozky.size(), 3u);
    s2->Nasledujici.DetachAll();
}

namespace {

// The elements dialog as the user leaves it: changed or not, and which section it was shown.
struct OdpovedPrvku
{
    int zmena;
    CUsek* videny;
};
void VyplnPrvky(CDialog*, void* data, void* kontext)
{
    OdpovedPrvku* o = static_cast<OdpovedPrvku*>(kontext);
    structPrvkyUseku* z = static_cast<structPrvkyUseku*>(data);
    o->videny = z->Usek;
    z->Zmena = o->zmena;
}

} // namespace

TEST_F(UsekPripojeniTest, ElementsDialogMarksTheJobOnlyWhenItChangedSomething)
{
    const int zmena = ZmenaUlohy, prepocet = PotrebaPrepoctu;
    CUsek u;
    for (int zmenil : {0, 1})
    {
        ZmenaUlohy = PotrebaPrepoctu = 0;
        OdpovedPrvku o = {zmenil, nullptr};
        AfxModalAnswerScope odpoved(IDD_PRVKY_USEKU, IDOK, VyplnPrvky, &o);
        CAbstractUsek& a = u;
        EXPECT_EQ(a.OtevriPrvky(), zmenil);
        EXPECT_EQ(odpoved.Count(), 1);
        EXPECT_EQ(o.videny, &u);
        EXPECT_EQ(ZmenaUlohy, zmenil);
        EXPECT_EQ(PotrebaPrepoctu, zmenil);
    }
    ZmenaUlohy = zmena;
    PotrebaPrepoctu = prepocet;
}

TEST_F(UsekPripojeniTest, PanelSubBranchGivesItsPipeSizeToTheSection)
{
    CKUTrubky typ;
    CDNTrubky* dn16 = new CDNTrubky;
    dn16->DN = 16;
    dn16->Typ = &typ;
    typ.Prumery.Array.Add(dn16);
    CDNTrubky vlastni;
    vlastni.DN = 25;
    for (unsigned priznakyVetve : {0x10u, 0u})
    {
        CVetev q;
        q.cislo = 2;
        q.tw1 = q.tw1_H = 70.0;
        CUsek* prvni = Usek(q, 1, 0);
        q.ObnovVazbyUseku();
        prvni->DN = 16;
        prvni->RozmerTrubky = dn16;
        CSpotrebic* panel = new CSpotrebic;
        panel->typ = 8;
        panel->usek = prvni;
        prvni->Spotrebic = panel;

        CVetev v;
        v.cislo = 1;
        v.tw1 = v.tw1_H = 80.0;
        v.Priznaky = priznakyVetve;
        CUsek* s = Usek(v, 1, 0);
        CUsek* z = Usek(v, 1, 0, true);
        v.ObnovVazbyUseku();
        for (CUsek* u : {s, z})
        {
            u->Priznaky |= 0x10 | 0x8000000;
            u->delka = 5.0;
            u->DelkaVykres = 7.0;
            u->NastavOdpor(23, 2);
            u->NastavOdpor(21, 1);
            u->DN = 25;
            u->RozmerTrubky = &vlastni;
        }
        ASSERT_EQ(s->PripojVetev(&q), 1);
        const bool prevzal = priznakyVetve != 0;
        EXPECT_EQ(s->DN, prevzal ? 16 : 25);
        EXPECT_EQ(s->RozmerTrubky, prevzal ? dn16 : &vlastni);
        EXPECT_EQ(z->DN, 25);  // the return side keeps its own pipe
        EXPECT_EQ(z->RozmerTrubky, &vlastni);
        for (CUsek* u : {s, z})
        {
            EXPECT_EQ((u->Priznaky & (0x10 | 0x8000000)) == 0, prevzal);
            EXPECT_DOUBLE_EQ(u->delka, prevzal ? 7.0 : 5.0);
            EXPECT_EQ(u->Dej_PocetOdporu(23), prevzal ? 0 : 2);
            EXPECT_EQ(u->Dej_PocetOdporu(21), 1);
        }
        s->OdpojVetev();
        for (CUsek* u : {s, z}) u->RozmerTrubky = nullptr;
        prvni->RozmerTrubky = nullptr;
    }
}
