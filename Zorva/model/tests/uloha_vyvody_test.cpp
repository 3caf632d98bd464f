// The job's list of distributor outlets with their results, and the areas laid with each
// floor construction and floor surface in the material totals.
#include <math.h>
#include <string.h>

#include "KUTrubky.h"
#include "KUVentil.h"
#include "KUZak.h"
#include "Plocha.h"
#include "Spotrebic.h"
#include "TabulkyVykresu.h"
#include "Uloha.h"
#include "Usek.h"
#include "Ventil.h"
#include "Vetev.h"
#include "commdef.h"
#include "model_test_util.h"

namespace {

class UlohaVyvody : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        strcpy(kapalina.Kod, "999");
        CParametryKapaliny* r = new CParametryKapaliny;
        r->t = 60.0;
        r->ro = 1000.0;
        r->c = 4190.0;
        r->ni = 0.5e-6;
        kapalina.Parametry.Array.Add(r);
        chlazeni = VychoziVetve.Chlazeni;
        VychoziVetve.Chlazeni = 0;
        puvodniRezim = Uloha->BytoveStaniceVyrobce;
        Uloha->BytoveStaniceVyrobce = -1;
        reference = Uloha->NastavitVentilRefSpotrebice;
        Uloha->NastavitVentilRefSpotrebice = 0;
    }
    void TearDown() override
    {
        VychoziVetve.Chlazeni = chlazeni;
        Uloha->BytoveStaniceVyrobce = puvodniRezim;
        Uloha->NastavitVentilRefSpotrebice = reference;
        ModelTest::TearDown();
    }
    CVetev* Vetev(CUloha& u, int cislo, int typ)
    {
        CVetev* v = new CVetev;
        v->cislo = cislo;
        v->typ = typ;
        v->Kapalina = &kapalina;
        v->tw1 = v->tw1_H = 70.0;
        v->dt = v->dt_H = 20.0;
        v->ZpusobDN = 0;
        u.Vetve.Array.Add(v);
        return v;
    }
    CUsek* Usek(CVetev* v, int n, int p, int zpatecka, double kv)
    {
        CUsek* u = static_cast<CUsek*>(v->Novy_Usek(n, p, zpatecka));
        u->kvVl = kv;
        return u;
    }
    // A consumer of a fixed design flow whose loss is that of a kv.
    static void Spotrebic(CUsek* u, double M, double kv)
    {
        CSpotrebic* s = new CSpotrebic;
        s->typ = 2;
        s->flags |= SPOTREBIC_TOPI | SPOTREBIC_PEVNE_HODNOTY;
        s->M_H = M;
        s->Q_H = 1000;
        s->tw1 = 70.0;
        s->dt_H = 20.0;
        s->druhOdporu = ODPOR_KV;
        s->hodnotaOdporu = kv;
        s->usek = u;
        u->Spotrebic = s;
    }
    CKapalina kapalina;
    int chlazeni = 0, puvodniRezim = -1, reference = 0;
};

// Loss of a kv resistance at ρ = 1000 kg/m³ (Pa).
double Kv(double kv, double M)
{
    return 100.0 * M * M / (1000.0 * kv * kv);
}

} // namespace

// A distributor (section 1) with the outlets 2 and 3; outlet 2 feeds a consumer of 100 kg/h
// itself, outlet 3 one of 200 kg/h through section 5. The outlet loss is the consumer's
// circuit back to the outlet: the consumer, and the sections behind the outlet there and back.
TEST_F(UlohaVyvody, OutletsOfADistributorWithTheirResults)
{
    CUloha u;
    CVetev* v = Vetev(u, 1, 0);
    Usek(v, 1, 0, 0, 2.0);
    CUsek* s2 = Usek(v, 2, 1, 0, 1.0);
    CUsek* s3 = Usek(v, 3, 1, 0, 2.0);
    CUsek* s5 = Usek(v, 5, 3, 0, 2.0);
    Spotrebic(s2, 100.0, 0.5);
    Spotrebic(s5, 200.0, 1.0);
    Usek(v, 1, 0, 1, 2.0);
    CUsek* z2 = Usek(v, 2, 1, 1, 1.0);
    Usek(v, 3, 1, 1, 1.0);
    Usek(v, 5, 3, 1, 4.0);
    v->ObnovVazbyUseku();
    v->Update_M(0);
    ASSERT_EQ(1, v->Vypocet());

    // What the calculation would leave on the outlets, set here to be seen in the rows.
    CKUVentilu typ;
    strcpy(typ.OznaceniTypu, "VK 15");
    CDNVentilu velikost;
    velikost.Typ = &typ;
    CVentil* ventil = new CVentil;
    ventil->Velikost = &velikost;
    ventil->kv = 1.6;
    ventil->dp = 391;
    s2->VentilUseku = ventil;
    s2->w = 0.42;
    s2->tZacatek = 70.0;
    z2->tk = 52.5;
    s3->Udaj1 = 7;
    s3->tZacatek = NoValue;
    CKUTrubky trubka;
    strcpy(trubka.NazevTypu, "Ocel");
    CDNTrubky radek;
    radek.DN = 20;
    s3->TypTrubky = &trubka;
    s3->RozmerTrubky = &radek;
    v->ro = 0.0;

    // A one-pipe branch with a distributor gives no rows and keeps its density.
    CVetev* jj = Vetev(u, 2, 6);
    Usek(jj, 1, 0, 0, 1.0);
    Usek(jj, 2, 1, 0, 1.0);
    Usek(jj, 3, 1, 0, 1.0);
    jj->ObnovVazbyUseku();
    jj->ro = 5.0;

    TIndirectArray<structVyvodRozdelovace> radky(4, 4, 1);
    u.DejVyvodyRozdelovacu(radky);
    ASSERT_EQ(3, radky.Count);
    const structVyvodRozdelovace* h = radky.At(0);
    EXPECT_EQ(0, h->Druh);
    EXPECT_STREQ("Rozdělovač větve V1", h->Popis);
    EXPECT_TRUE(IsNoValue(h->tVstup));

    const structVyvodRozdelovace* a = radky.At(1);
    EXPECT_EQ(1, a->Druh);
    EXPECT_STREQ("Vývod", a->Popis);
    EXPECT_EQ(1, a->CisloVyvodu); // no number of its own: its place, 1
    EXPECT_EQ(2, a->CisloUseku);
    EXPECT_STREQ("VK 15", a->Ventil);
    EXPECT_EQ(1.6, a->kvVentilu);
    EXPECT_EQ(391, a->dpVentilu);
    EXPECT_STREQ("", a->Trubka);
    EXPECT_EQ(0, a->DN);
    EXPECT_DOUBLE_EQ(100.0, a->M);
    EXPECT_EQ(0.42, a->w);
    EXPECT_EQ(70.0, a->tVstup);
    EXPECT_EQ(17.5, a->Spad); // |70 − 52.5|
    // Consumer 0.5 at 100 kg/h: 100·100²/(1000·0.25) = 4000 Pa; the outlet itself not counted.
    EXPECT_EQ((int)Kv(0.5, 100.0), a->dpVyvodu);
    EXPECT_EQ(4000, a->dpVyvodu);

    const structVyvodRozdelovace* b = radky.At(2);
    EXPECT_EQ(7, b->CisloVyvodu);
    EXPECT_EQ(3, b->CisloUseku);
    EXPECT_STREQ("", b->Ventil);
    EXPECT_EQ(0.0, b->kvVentilu);
    EXPECT_STREQ("Ocel", b->Trubka);
    EXPECT_EQ(20, b->DN);
    EXPECT_DOUBLE_EQ(200.0, b->M);
    EXPECT_TRUE(IsNoValue(b->tVstup));
    EXPECT_TRUE(IsNoValue(b->Spad));
    // Consumer 1.0 at 200 kg/h 4000 Pa, supply 5 (kv 2) 1000 Pa, return 5 (kv 4) 250 Pa.
    EXPECT_EQ(4000 + 1000 + 250, b->dpVyvodu);

    EXPECT_EQ(1000.0, v->ro);
    EXPECT_EQ(5.0, jj->ro);

    // The drawing table's rows come from the same list when no other source is installed.
    TIndirectArray<CVyvodRozdelovace> tabulka(4, 4, 1);
    NaplnVyvodyRozdelovacu(&u, tabulka);
    ASSERT_EQ(3, tabulka.Count);
    EXPECT_EQ(7, tabulka.At(2)->CisloVyvodu);
    EXPECT_EQ(5250, tabulka.At(2)->Dpvy);
    EXPECT_EQ(17.5, tabulka.At(1)->Dt);

    s2->VentilUseku = nullptr;
    delete ventil;
    s3->TypTrubky = nullptr;
    s3->RozmerTrubky = nullptr;
    for (int i = 0; i < u.Vetve.Array.Count; i++)
        u.Vetve.Array.At(i)->Kapalina = nullptr;
}

// A first section with a single follower is no distributor.
TEST_F(UlohaVyvody, SingleFollowerIsNoDistributor)
{
    CUloha u;
    CVetev* v = Vetev(u, 4, 3);
    Usek(v, 1, 0, 0, 1.0);
    Usek(v, 2, 1, 0, 1.0);
    v->ObnovVazbyUseku();
    TIndirectArray<structVyvodRozdelovace> radky(4, 4, 1);
    u.DejVyvodyRozdelovacu(radky);
    EXPECT_EQ(0, radky.Count);
    v->Kapalina = nullptr;
}

// Every heated area of a room with an area adds its own area to its construction and to its
// surface; a second run gives the same totals.
TEST_F(UlohaVyvody, LaidAreaOfConstructionsAndSurfaces)
{
    CUloha u;
    CKonstrukce* k = new CKonstrukce;
    u.KUPdl.Konstrukce.Array.Add(k);
    CPovrch* dlazba = new CPovrch;
    CPovrch* parkety = new CPovrch;
    u.KUPdl.Povrchy.Array.Add(dlazba);
    u.KUPdl.Povrchy.Array.Add(parkety);
    CProvozniSkupina* g = new CProvozniSkupina(-12.0, 75.0, 20.0);
    u.DataTalvek.ProvozniSkupiny.Array.Add(g);
    CMistnost* m = new CMistnost;
    m->Ap = 30.0;
    g->Mistnosti.Array.Add(m);
    CMistnost* bezPlochy = new CMistnost;
    bezPlochy->Ap = 0.0;
    g->Mistnosti.Array.Add(bezPlochy);
    struct
    {
        CMistnost* mistnost;
        double plocha;
        CKonstrukce* konstrukce;
        CPovrch* povrch;
    } plochy[] = {{m, 12.5, k, dlazba}, {m, 7.25, nullptr, dlazba}, {m, 4.0, k, parkety}, {bezPlochy, 9.0, k, parkety}};
    for (auto& p : plochy) {
        CPlocha* a = new CPlocha;
        a->Plocha = p.plocha;
        a->Konstrukce = p.konstrukce;
        a->Povrch = p.povrch;
        p.mistnost->Plochy.Array.Add(a);
    }
    for (int kolo = 0; kolo < 2; kolo++) {
        u.SpocitejMaterial(0);
        EXPECT_EQ(12.5 + 4.0, k->PolozenaPlocha) << kolo;
        EXPECT_EQ(12.5 + 7.25, dlazba->PolozenaPlocha) << kolo;
        EXPECT_EQ(4.0, parkety->PolozenaPlocha) << kolo;
    }
    // The surface's total is no part of its copy.
    CPovrch kopie;
    kopie = *dlazba;
    EXPECT_EQ(0.0, kopie.PolozenaPlocha);
}
