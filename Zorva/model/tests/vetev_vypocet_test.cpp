// The branch calculation on networks of kv resistances only: every loss is 100·M²/(ρ·kv²)
// with ρ = 1000 kg/m³, so the sums, the requirement and the pressures left to the consumers
// are worked out by hand below.
#include <limits.h>
#include <math.h>
#include <string.h>

#include "KUTrubky.h"
#include "KUVentil.h"
#include "KUZak.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Ventil.h"
#include "Vetev.h"
#include "commdef.h"
#include "model_test_util.h"

namespace {

// Loss of a kv resistance at ρ = 1000 kg/m³, rounded half away from zero.
int Kv(double kv, double M)
{
    return (int)floor(100.0 * M * M / (1000.0 * kv * kv) + 0.5);
}

class VetevVypocetTest : public ModelTest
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
        jakoJedna = Uloha->JakoJednaVetev;
        Uloha->JakoJednaVetev = 0;
    }
    void TearDown() override
    {
        VychoziVetve.Chlazeni = chlazeni;
        Uloha->BytoveStaniceVyrobce = puvodniRezim;
        Uloha->NastavitVentilRefSpotrebice = reference;
        Uloha->JakoJednaVetev = jakoJedna;
        ModelTest::TearDown();
    }
    void Pripoj(CVetev& v)
    {
        v.typ = 0;
        v.Kapalina = &kapalina;
        v.tw1 = v.tw1_H = 70.0;
        v.dt = v.dt_H = 20.0;
        v.ZpusobDN = 0;
    }
    CUsek* Privod(CVetev& v, int n, int p, double kv)
    {
        CUsek* u = static_cast<CUsek*>(v.Novy_Usek(n, p, 0));
        u->kvVl = kv;
        return u;
    }
    CUsek* Zpatecka(CVetev& v, int n, int p, double kv)
    {
        CUsek* u = static_cast<CUsek*>(v.Novy_Usek(n, p, 1));
        u->kvVl = kv;
        return u;
    }
    // A consumer of a fixed design flow whose loss is that of a kv.
    CSpotrebic* Spotrebic(CUsek* u, double M, double kv)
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
        return s;
    }
    // Supply 1 → 2, 3 with the same return tree; consumers on 2 (100 kg/h) and 3 (200 kg/h).
    void Strom(CVetev& v, double kvS3 = 2.0, double kvSp3 = 1.0)
    {
        Pripoj(v);
        Privod(v, 1, 0, 2.0);
        Spotrebic(Privod(v, 2, 1, 1.0), 100.0, 0.5);
        Spotrebic(Privod(v, 3, 1, kvS3), 200.0, kvSp3);
        Zpatecka(v, 1, 0, 2.0);
        Zpatecka(v, 2, 1, 1.0);
        Zpatecka(v, 3, 1, 4.0);
        v.ObnovVazbyUseku();
        v.Update_M(0);
    }
    CKapalina kapalina;
    int chlazeni = 0, puvodniRezim = -1, reference = 0, jakoJedna = 0;
};

} // namespace

TEST_F(VetevVypocetTest, RequirementCriticalConsumerAndPressuresLeft)
{
    CVetev v;
    Strom(v);
    EXPECT_EQ(1, v.Vypocet());
    EXPECT_DOUBLE_EQ(1000.0, v.ro);

    // Path to consumer 2: supply 1 and 2, consumer, return 2 and 1.
    const int s1 = Kv(2.0, 300.0), s2 = Kv(1.0, 100.0), s3 = Kv(2.0, 200.0);
    const int z1 = Kv(2.0, 300.0), z2 = Kv(1.0, 100.0), z3 = Kv(4.0, 200.0);
    const int sp2 = Kv(0.5, 100.0), sp3 = Kv(1.0, 200.0);
    const int v2 = s1 + s2 + sp2 + z1 + z2;  // 2250 + 1000 + 4000 + 2250 + 1000 = 10500
    const int v3 = s1 + s3 + sp3 + z1 + z3;  // 2250 + 1000 + 4000 + 2250 + 250 = 9750
    ASSERT_EQ(10500, v2);
    ASSERT_EQ(9750, v3);
    EXPECT_EQ(s1 + s2, v.Dej_Usek(2)->dpCesty);
    EXPECT_EQ(z1 + z3, v.Dej_UsekZpatecky(3)->dpCesty);
    EXPECT_EQ(v2, v.dpmin1);
    EXPECT_EQ(v2, v.ZadDT1);
    EXPECT_TRUE(v.Dej_Usek(2)->Priznaky & 0x8);
    EXPECT_FALSE(v.Dej_Usek(3)->Priznaky & 0x8);
    // Pressure left for the regulation: ZadDT1 − own path − consumer − return path.
    EXPECT_EQ(0, v.Dej_Usek(2)->DTRS);
    EXPECT_EQ(v2 - (s1 + s3) - sp3 - (z1 + z3), v.Dej_Usek(3)->DTRS);
    EXPECT_EQ(750, v.Dej_Usek(3)->DTRS);
    // The foot without a type needs what the branch needs.
    EXPECT_EQ(v2, v.Pata.dpmin2);

    // An entered higher ZadDT1 stays and leaves every consumer more.
    v.ZadDT1 = 12000;
    v.Update_Pmin1();
    EXPECT_EQ(v2, v.dpmin1);
    EXPECT_EQ(12000, v.ZadDT1);
    EXPECT_EQ(12000 - v2, v.Dej_Usek(2)->DTRS);
    EXPECT_EQ(12000 - v2 + 750, v.Dej_Usek(3)->DTRS);
    // The available pressure handed down by hand: P − path − consumer at its flow − return.
    v.Nastav_DT_RS(11000);
    EXPECT_EQ(11000 - (s1 + s2) - sp2 - (z1 + z2), v.Dej_Usek(2)->DTRS);
    EXPECT_EQ(11000 - (s1 + s3) - sp3 - (z1 + z3), v.Dej_Usek(3)->DTRS);

    // Clearing the results with ZadDT1 different from dpmin1 keeps ZadDT1.
    v.Nuluj_Vysledky();
    EXPECT_EQ(0, v.dpmin1);
    EXPECT_EQ(12000, v.ZadDT1);
}

TEST_F(VetevVypocetTest, CriticalConsumerMovesWithTheLosses)
{
    // Consumer 3 behind a narrower supply (kv 1): 2250 + 4000 + 4000 + 2250 + 250 = 12750.
    CVetev v;
    Strom(v, 1.0);
    v.Vypocet();
    const int v3 = Kv(2.0, 300.0) + Kv(1.0, 200.0) + Kv(1.0, 200.0) + Kv(2.0, 300.0) + Kv(4.0, 200.0);
    EXPECT_EQ(12750, v3);
    EXPECT_EQ(v3, v.dpmin1);
    EXPECT_TRUE(v.Dej_Usek(3)->Priznaky & 0x8);
    EXPECT_FALSE(v.Dej_Usek(2)->Priznaky & 0x8);
    EXPECT_EQ(0, v.Dej_Usek(3)->DTRS);
    EXPECT_EQ(v3 - 10500, v.Dej_Usek(2)->DTRS);
}

TEST_F(VetevVypocetTest, OnATieTheEarlierSectionIsCritical)
{
    // Consumer 3: supply kv 2, consumer kv 2 (1000 Pa), return kv 4 (250):
    // 2250 + 1000 + 1000 + 2250 + 250 = 6750; consumer 2 made equal with a consumer kv that
    // gives 6750 − (2250 + 1000 + 2250 + 1000) = 250 Pa: kv 2.
    CVetev v;
    Strom(v, 2.0, 2.0);
    v.Dej_Usek(2)->Spotrebic->hodnotaOdporu = 2.0;
    v.Vypocet();
    EXPECT_EQ(Kv(2.0, 100.0), 250);
    EXPECT_EQ(6750, v.dpmin1);
    EXPECT_TRUE(v.Dej_Usek(2)->Priznaky & 0x8);
    EXPECT_FALSE(v.Dej_Usek(3)->Priznaky & 0x8);
}

TEST_F(VetevVypocetTest, BranchWithoutConsumersNeedsNothing)
{
    CVetev v;
    Pripoj(v);
    Privod(v, 1, 0, 2.0);
    Zpatecka(v, 1, 0, 2.0);
    v.ObnovVazbyUseku();
    v.ZadDT1 = 5000;
    v.dpmin1 = 10;
    EXPECT_EQ(0, v.Update_Pmin1());
    EXPECT_EQ(0, v.dpmin1);
    EXPECT_EQ(5000, v.ZadDT1);
    // dpmin1 equal to ZadDT1: both follow the new requirement.
    v.ZadDT1 = 0;
    v.dpmin1 = 0;
    v.Update_Pmin1();
    EXPECT_EQ(0, v.ZadDT1);
}

TEST_F(VetevVypocetTest, ValveOfASectionWithoutConsumerIsWorkedOutAndCounted)
{
    // A 1 m pressure hose (model 261) in the trunk: 300 kg/h at ρ 1000 through kv 2 per metre
    // and kv 4 for its ends: 100·300²/(1000·2²) + 100·300²/(1000·4²) = 2250 + 562.5 → 2813 Pa.
    CKUVentilu typ;
    typ.Kod = 261;
    CDNVentilu* dn = new CDNVentilu;
    dn->DN = 15;
    CNastE* hadice = new CNastE;
    hadice->PC = 1;
    hadice->Delka = 1000;
    hadice->kvsHAD = 2.0;
    hadice->kvsKON = 4.0;
    dn->NastaveniE.Array.Add(hadice);
    typ.SeznamDN.Array.Add(dn);
    {
        CVetev v;
        Pripoj(v);
        CUsek* u = Privod(v, 1, 0, 0.0);
        Zpatecka(v, 1, 0, 0.0);
        v.ObnovVazbyUseku();
        u->M = 300.0;
        u->VentilUseku = new CVentil;
        u->VentilUseku->Usek = u;
        u->VentilUseku->Typ = &typ;
        u->VentilUseku->Velikost = dn;
        u->VentilUseku->Delka = 1000;
        u->VentilUseku->dp = 0;
        v.ro = 1000.0;
        EXPECT_EQ(0, v.Update_Pmin1());
        EXPECT_EQ(2813, u->VentilUseku->dp);
        // The valve's loss is the section's loss on every path through it.
        u->VentilUseku->dp = 0;
        EXPECT_EQ(2813, u->Dej_dp());
        EXPECT_EQ(2813, u->Dej_dpOdZacatkuVetve());
    }
}

TEST_F(VetevVypocetTest, OnePipeRequirementIsTheSumOfAllSections)
{
    CVetev v;
    Pripoj(v);
    v.typ = 7;
    Privod(v, 1, 0, 2.0)->M = 300.0;
    Privod(v, 2, 1, 1.0)->M = 300.0;
    Zpatecka(v, 1, 0, 4.0)->M = 300.0;
    v.ObnovVazbyUseku();
    v.Dej_Usek(2)->Priznaky |= 0x8;
    EXPECT_EQ(Kv(2.0, 300.0) + Kv(1.0, 300.0) + Kv(4.0, 300.0), v.Update_Pmin1());
    EXPECT_EQ(2250 + 9000 + 563, v.dpmin1);
    EXPECT_FALSE(v.Dej_Usek(2)->Priznaky & 0x8);
}

namespace {

// Rows of a pipe type: outer diameter and wall (mm); inner diameters 10, 16, 20, 25 mm.
void TypTrubky(CKUTrubky& t)
{
    const struct { int dn; double d, s; } rady[] = {{10, 12.0, 1.0}, {15, 18.0, 1.0}, {20, 22.0, 1.0}, {25, 28.0, 1.5}};
    for (const auto& r : rady)
    {
        CDNTrubky* p = new CDNTrubky;
        p->DN = r.dn;
        p->d1 = r.d;
        p->s = r.s;
        t.Prumery.Add(p);
        p->Typ = &t;
    }
    t.Drsnost = 0.007;
}

double Rychlost(double M, double di)
{
    return M / 3600.0 / 1000.0 / (3.14159265358979 * di * di / 4.0);
}

} // namespace

TEST_F(VetevVypocetTest, PipeSizeByVelocityLimit)
{
    CKUTrubky trubka;
    TypTrubky(trubka);
    CVetev v;
    Pripoj(v);
    v.ZpusobDN = 1;
    v.wmax = 0.5;
    CUsek* a = Privod(v, 1, 0, 0.0);
    CUsek* b = Privod(v, 2, 0, 0.0);
    CUsek* c = Privod(v, 3, 0, 0.0);
    CUsek* za = Zpatecka(v, 1, 0, 0.0);
    for (CUsek* u : {a, b, c, za}) u->TypTrubky = &trubka;
    // 300 kg/h: di 10 mm gives 1.06 m/s, di 16 mm 0.41 m/s → DN 15.
    Spotrebic(a, 300.0, 1.0);
    // 600 kg/h: 0.83 m/s in DN 15, 0.53 m/s in DN 20, 0.34 m/s in DN 25 → DN 25.
    Spotrebic(b, 600.0, 1.0);
    // Fixed by the user without a size: no velocity, no gradient.
    Spotrebic(c, 300.0, 1.0);
    c->Priznaky |= 0x10;
    c->DN = 0;
    v.ObnovVazbyUseku();
    v.Update_M(0);
    ASSERT_DOUBLE_EQ(300.0, za->Dej_M());
    v.Urceni_DN();
    EXPECT_EQ(15, a->DN);
    EXPECT_EQ(trubka.Dej_DN(15), a->RozmerTrubky);
    EXPECT_NEAR(Rychlost(300.0, 0.016), a->w, 1e-9);
    EXPECT_GT(a->R, 0.0);
    EXPECT_EQ(25, b->DN);
    EXPECT_NEAR(Rychlost(600.0, 0.025), b->w, 1e-9);
    EXPECT_EQ(0, c->DN);
    EXPECT_TRUE(IsNoValue(c->w));
    EXPECT_TRUE(IsNoValue(c->R));
    // The return pipe takes its supply partner's size.
    EXPECT_EQ(15, za->DN);
    EXPECT_EQ(a->RozmerTrubky, za->RozmerTrubky);

    // Above every row's limit the last row is taken.
    v.wmax = 0.1;
    v.Urceni_DN();
    EXPECT_EQ(25, a->DN);
    // Sizing method 0 keeps the chosen size and only recomputes the velocity.
    v.ZpusobDN = 0;
    a->M = 150.0;
    v.Urceni_DN();
    EXPECT_EQ(25, a->DN);
    EXPECT_NEAR(Rychlost(150.0, 0.025), a->w, 1e-9);
}

TEST_F(VetevVypocetTest, MainBranchWithItsSubBranchAsOneNetwork)
{
    // V1: supply 1 (kv 2) feeding V2, return 1 (kv 2). V2: supply 1 (kv 1) with a consumer of
    // kv 0.5, return 1 (kv 1). Every flow 100 kg/h: kv 2 → 250 Pa, kv 1 → 1000, kv 0.5 → 4000.
    CVetev hlavni, pod;
    Pripoj(hlavni);
    Pripoj(pod);
    hlavni.cislo = 1;
    pod.cislo = 2;
    CUsek* h1 = Privod(hlavni, 1, 0, 2.0);
    CUsek* hz = Zpatecka(hlavni, 1, 0, 2.0);
    CUsek* p1 = Privod(pod, 1, 0, 1.0);
    CUsek* pz = Zpatecka(pod, 1, 0, 1.0);
    Spotrebic(p1, 100.0, 0.5);
    CSpotrebic* k = new CSpotrebic;
    k->typ = 5;
    k->vetev = &pod;
    k->usek = h1;
    h1->Spotrebic = k;
    pod.PripojnyUsek = h1;
    pod.Stav |= 0x4;
    hlavni.ObnovVazbyUseku();
    pod.ObnovVazbyUseku();
    for (CUsek* u : {h1, hz, p1, pz}) u->M = 100.0;
    hlavni.ro = pod.ro = 1000.0;
    ASSERT_TRUE(hlavni.MaPodrizeneVetve());
    EXPECT_EQ(0, pod.Update_Pmin1_JednaVetev());  // feeds no branch

    // Through the parent: 1000 + 250 to the consumer, 4000 in it, 1000 + 250 back.
    const int v = Kv(1.0, 100.0) + Kv(2.0, 100.0) + Kv(0.5, 100.0) + Kv(1.0, 100.0) + Kv(2.0, 100.0);
    EXPECT_EQ(6500, v);
    EXPECT_EQ(v, hlavni.Update_Pmin1_JednaVetev());
    EXPECT_EQ(v, hlavni.dpmin1);
    EXPECT_EQ(v, hlavni.ZadDT1);
    EXPECT_TRUE(p1->Priznaky & 0x8);
    EXPECT_EQ(1250, p1->dpCesty);
    EXPECT_EQ(0, p1->DTRS);
    // An entered surplus goes to the consumer in the sub-branch.
    hlavni.ZadDT1 = 8000;
    hlavni.Update_Pmin1_JednaVetev();
    EXPECT_EQ(1500, p1->DTRS);

    h1->Spotrebic->vetev = nullptr;
    pod.PripojnyUsek = nullptr;
}
