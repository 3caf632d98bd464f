// The job's hydraulic circuit with its elements and the expansion vessel: the formulas, the
// element losses and their stored records.
#include <limits.h>
#include <math.h>
#include <string.h>

#include "HydrOkruh.h"
#include "KUCerpadla.h"
#include "KUVerze.h"
#include "KUZak.h"
#include "Uloha.h"
#include "Vetev.h"
#include "commdef.h"
#include "model_test_util.h"
#include "prvky_test_util.h"

namespace {

// The job's fluid replaced by one of constant properties for the hand calculations.
class HydrOkruhTest : public PrvkyTest
{
protected:
    void SetUp() override
    {
        PrvkyTest::SetUp();
        puvodni = Uloha->Kapalina;
        Uloha->Kapalina.Parametry.Array.DeleteAll();
        strcpy(Uloha->Kapalina.Kod, "999");
        Radek(983.2, 4190.0, 0.47e-6);
    }
    void TearDown() override
    {
        Uloha->Kapalina = puvodni;
        PrvkyTest::TearDown();
    }
    void Radek(double ro, double c, double ni)
    {
        Uloha->Kapalina.Parametry.Array.DeleteAll();
        CParametryKapaliny* r = new CParametryKapaliny;
        r->t = 60.0;
        r->ro = ro;
        r->c = c;
        r->ni = ni;
        Uloha->Kapalina.Parametry.Array.Add(r);
    }
    CKapalina puvodni;
};

BOOL Registrace(CIdStream& s)
{
    return RegistrujSeznam(s) && KURegistruj<CHydraulickyOkruh>(s, FALSE) && KURegistruj<CPrvekHO>(s, FALSE) &&
           KURegistruj<CExpanze>(s, FALSE) && KURegistruj<CBodOKPV>(s, FALSE);
}

void PutKat276(Bytes& b, int classId, const char* soubor, int model, int typ, int polozka)
{
    Put32(b, classId);
    char jmeno[260] = {0};
    strcpy(jmeno, soubor);
    b.insert(b.end(), jmeno, jmeno + 260);
    Put32(b, model);
    Put32(b, typ);
    Put32(b, polozka);
}

} // namespace

TEST_F(HydrOkruhTest, ExpansionOfWaterAndVesselVolume)
{
    // n(80) = 0.000033461 · 70^1.5966 = 0.02954.
    EXPECT_NEAR(0.02954, CExpanze::Dej_n(80.0), 5e-6);
    EXPECT_EQ(0.0, CExpanze::Dej_n(5.0));
    EXPECT_EQ(0.0, CExpanze::Dej_n(NoValue));
    EXPECT_DOUBLE_EQ(CExpanze::Dej_n(180.0), CExpanze::Dej_n(200.0));
    EXPECT_NEAR(0.000033461 * pow(170.0, 1.5966), CExpanze::Dej_n(200.0), 1e-12);

    CExpanze e;
    EXPECT_EQ(0.0, e.Dej_Ve());  // no volume, no temperature
    e.V = 500.0;
    e.tm = 80;
    // Ve = 1.3 · 500 · 0.02954 = 19.2 dm³; Vep = 19.2 · 400 / 150 = 51.2 dm³.
    EXPECT_NEAR(19.2, e.Dej_Ve(), 0.01);
    e.pd = 150.0;
    e.phdov = 300.0;
    EXPECT_NEAR(51.2, e.Dej_Vep(), 0.05);
    e.phdov = 150.0;
    EXPECT_EQ(0.0, e.Dej_Vep());

    // ph = (Vc·pd + Ve·100) / (Vc − Ve); ps the mean of pd and ph.
    const double Ve = e.Dej_Ve();
    e.Vc = 50.0;
    const double ph = (50.0 * 150.0 + Ve * 100.0) / (50.0 - Ve);
    EXPECT_NEAR(ph, e.Dej_ph(), 1e-9);
    EXPECT_NEAR((150.0 + ph) / 2.0, e.Dej_ps(), 1e-9);
    e.Vc = Ve;
    EXPECT_EQ(0.0, e.Dej_ph());
    EXPECT_EQ(0.0, e.Dej_ps());
}

TEST_F(HydrOkruhTest, SystemPressures)
{
    CExpanze e;
    // Reset: h = 3.0, hNB = −1.5, dpz = 0: 1.5 · 999.6 · 9.81 / 1000 · 1.1 = 16.18 kPa.
    EXPECT_NEAR(16.18, e.Dej_pddov(), 0.005);
    e.h = 1.0;
    e.hNB = -2.0;
    EXPECT_EQ(0.0, e.Dej_pddov());  // never negative

    // Without a density the element and safety-valve pressures are 0.
    EXPECT_EQ(0.0, e.Dej_pi(300.0, 2.0));
    EXPECT_EQ(0.0, e.Dej_pot());
    e.ro = 1000.0;
    e.phdov = 300.0;
    e.hPV = 2.0;
    EXPECT_NEAR(300.0 + 2.0 * 1000.0 * 9.81 / 1000.0, e.Dej_pi(300.0, 2.0), 1e-9);
    EXPECT_NEAR(300.0 - 2.0 * 9.81, e.Dej_pot(), 1e-9);
}

TEST_F(HydrOkruhTest, ElementLossesByKind)
{
    CPrvekHO v;
    v.druh = CPrvekHO::Ventil;
    v.kv = 2.5;
    v.M = 400.0;
    // 400² / 983.2 · 100 / 2.5² = 2603.7 Pa.
    EXPECT_EQ(2604, v.Dej_dp(60.0, 1));
    v.kv = 0.0;
    EXPECT_EQ(0, v.Dej_dp(60.0, 1));

    CPrvekHO z;
    z.druh = CPrvekHO::Zdroj;
    z.Mdef = 500;
    z.dpDef = 10000;
    z.M = 250.0;
    EXPECT_EQ(2500, z.Dej_dp(60.0, 1));
    z.Mdef = 0;
    EXPECT_EQ(0, z.Dej_dp(60.0, 1));

    // A pipe without pipe data has no friction; its loss is 0.
    CPrvekHO t;
    t.M = 100.0;
    t.delka = 10.0;
    EXPECT_EQ(0, t.Dej_dp(60.0, 1));
    EXPECT_EQ(0.0, t.Dej_w(60.0, 1));

    CPrvekHO jiny;
    jiny.druh = 7;
    jiny.M = 100.0;
    EXPECT_EQ(0, jiny.Dej_dp(60.0, 1));
    EXPECT_STREQ("Trubka", CPrvekHO::NazevDruhu(1));
    EXPECT_STREQ("Ventil", CPrvekHO::NazevDruhu(2));
    EXPECT_STREQ("Zdroj", CPrvekHO::NazevDruhu(3));
    EXPECT_STREQ("", CPrvekHO::NazevDruhu(0));
    EXPECT_STREQ("", CPrvekHO::NazevDruhu(4));
}

TEST_F(HydrOkruhTest, FlowsFromOutputAndTheCircuitsFlow)
{
    CHydraulickyOkruh o;
    EXPECT_EQ(1, o.zadanyPrutok);
    EXPECT_EQ(-1, o.rezerva2);
    o.M = -5.0;
    o.Aktualizuj_M();
    EXPECT_EQ(0.0, o.M);

    // M = Q / (c·Δt) · 3600 = 1000 / (4190 · 20) · 3600 = 42.96 kg/h.
    o.zadanyPrutok = 0;
    o.Q = 1000;
    o.dt = 20;
    o.teplota = 60;
    o.Aktualizuj_M();
    EXPECT_NEAR(1000.0 / (4190.0 * 20.0) * 3600.0, o.M, 1e-9);
    o.dt = 0;
    o.Aktualizuj_M();
    EXPECT_EQ(0.0, o.M);

    // The elements' flows shown when they agree exactly, else the circuit's own.
    o.zadanyPrutok = 1;
    o.M = 77.0;
    EXPECT_EQ(77.0, o.Dej_M());
    CPrvekHO* a = new CPrvekHO;
    CPrvekHO* b = new CPrvekHO;
    a->M = 100.0;
    b->M = 100.0;
    o.prvky.Array.Add(a);
    o.prvky.Array.Add(b);
    EXPECT_EQ(100.0, o.Dej_M());
    b->M = 100.0000001;
    EXPECT_EQ(77.0, o.Dej_M());

    // Sum of the losses: a valve 2604 Pa and a source 2500 Pa at their own flows.
    a->druh = CPrvekHO::Ventil;
    a->kv = 2.5;
    a->M = 400.0;
    b->druh = CPrvekHO::Zdroj;
    b->Mdef = 500;
    b->dpDef = 10000;
    b->M = 250.0;
    EXPECT_EQ(2604 + 2500, o.Dej_SumaDp(60.0));

    // An element's flow from its output when the circuit's flow is computed.
    CPrvekHO* c = new CPrvekHO;
    c->druh = CPrvekHO::Zdroj;
    c->Q = 2000;
    c->dt = 10;
    c->Mdef = 100;
    c->dpDef = 1000;
    const double Mc = 2000.0 / (4190.0 * 10.0) * 3600.0;
    EXPECT_EQ((int)floor(Mc * Mc / 10000.0 * 1000.0 + 0.5), c->Dej_dp(60.0, 0));
    EXPECT_NEAR(Mc, c->M, 1e-9);
    delete c;

    // Removing an element deletes it; one not in the list changes nothing.
    CPrvekHO cizi;
    o.OdeberPrvek(&cizi);
    EXPECT_EQ(2, o.prvky.Array.Count);
    o.OdeberPrvek(a);
    EXPECT_EQ(1, o.prvky.Array.Count);
    EXPECT_EQ(b, o.prvky.Array.At(0));
}

TEST_F(HydrOkruhTest, CopyResetAndProductUse)
{
    CHydraulickyOkruh o;
    o.Q = 5;
    o.pracovniBod = new CBodOKPV;
    o.pracovniBod->Vyska = 12.5;
    CKUTrubky trubka;
    CKUVentilu ventil;
    CPrvekHO* p = new CPrvekHO;
    p->trubka = &trubka;
    p->rezerva3 = 4.5;
    o.prvky.Array.Add(p);
    EXPECT_EQ(1, o.PouzivaTrubku(&trubka));
    EXPECT_EQ(0, o.PouzivaVentil(&ventil));
    EXPECT_EQ(0, o.PouzivaTrubku(nullptr));

    CHydraulickyOkruh k(o);
    ASSERT_EQ(1, k.prvky.Array.Count);
    EXPECT_NE(p, k.prvky.Array.At(0));
    EXPECT_EQ(&trubka, k.prvky.Array.At(0)->trubka);
    EXPECT_EQ(4.5, k.prvky.Array.At(0)->rezerva3);
    ASSERT_NE(nullptr, k.pracovniBod);
    EXPECT_NE(o.pracovniBod, k.pracovniBod);
    EXPECT_EQ(12.5, k.pracovniBod->Vyska);
    EXPECT_EQ(5, k.Q);

    k.Vynuluj();
    EXPECT_EQ(0, k.prvky.Array.Count);
    EXPECT_EQ(nullptr, k.pracovniBod);
    EXPECT_EQ(0, k.Q);

    // Without a pump the check changes nothing.
    k.cerpadloVyhovuje = 7;
    k.KontrolaCerpadla();
    EXPECT_EQ(7, k.cerpadloVyhovuje);
}

TEST_F(HydrOkruhTest, ExpansionRecords)
{
    // Version 0: tm stored as 0 means not entered; pd an integer; phdov and the type data
    // keep their reset values.
    Bytes v0;
    PutFrame(v0, 14450, 0);
    Put32(v0, 0);
    PutDouble(v0, 4.0);
    Put32(v0, 1);
    for (double d : {2.5, -1.0, 6.0, 300.0, -1.0, 400.0, -1.5, 500.0, 0.5, 600.0, 0.25}) PutDouble(v0, d);
    Put32(v0, 150);
    for (double d : {800.0, 35.0, 24.0}) PutDouble(v0, d);
    CExpanze e;
    ASSERT_TRUE(Nacti(v0, e, Registrace));
    EXPECT_EQ(INT_MIN, e.tm);
    EXPECT_EQ(4.0, e.h);
    EXPECT_EQ(1, e.umisteniCerpadla);
    EXPECT_EQ(2.5, e.dpz);
    EXPECT_EQ(-1.0, e.hNB);
    EXPECT_EQ(6.0, e.hPV);
    EXPECT_EQ(300.0, e.pnomKotel);
    EXPECT_EQ(0.25, e.hJiny);
    EXPECT_EQ(150.0, e.pd);
    EXPECT_EQ(0.0, e.phdov);
    EXPECT_STREQ("?", e.typNadoby);
    EXPECT_EQ(800.0, e.V);
    EXPECT_EQ(35.0, e.Vc);
    EXPECT_EQ(24.0, e.Qp);

    // Version 1 is written and read back byte for byte.
    Bytes v1;
    PutFrame(v1, 14450, 1);
    PutShortString(v1, "NG 50");
    PutDouble(v1, 50.0);
    PutDouble(v1, 150.0);
    PutShortString(v1, "A");
    PutShortString(v1, "");
    Put32(v1, 70);
    PutDouble(v1, 9.0);
    Put32(v1, 0);
    for (double d : {1.0, -1.5, 2.0, 300.0, -1.5, 600.0, -1.5, 400.0, 0.0, 0.0, 0.0}) PutDouble(v1, d);
    for (double d : {120.0, 250.0, 900.0, 40.0, 30.0}) PutDouble(v1, d);
    CExpanze f;
    ASSERT_TRUE(Nacti(v1, f, Registrace));
    EXPECT_STREQ("NG 50", f.typNadoby);
    EXPECT_EQ(70, f.tm);
    EXPECT_EQ(250.0, f.phdov);
    EXPECT_EQ(v1, Zapis(f, Registrace));
}

TEST_F(HydrOkruhTest, CircuitAndElementRecords)
{
    // An element of version 0 (no size index), then the circuit of version 1 with it.
    Bytes p0;
    PutFrame(p0, 14010, 0);
    Put32(p0, 3);                                   // rezerva1
    Put32(p0, 2);                                   // druh
    PutKat276(p0, 14821, "VENT.KAT", 1, 2, 3);
    Put32(p0, 20);                                  // DN
    PutDouble(p0, 12.5);                            // delka
    PutDouble(p0, 1.5);                             // sumaZeta
    Put32(p0, 500);
    Put32(p0, 10000);
    Put32(p0, 1200);                                // Q
    Put32(p0, 20);                                  // dt
    Put32(p0, 4);
    PutDouble(p0, 0.5);
    PutDouble(p0, 0.25);
    PutDouble(p0, 360.0);                           // M
    Put32(p0, 2);                                   // nastaveni
    PutDouble(p0, 1.6);                             // kv
    CPrvekHO p;
    p.velikost = 9;
    ASSERT_TRUE(Nacti(p0, p, Registrace));
    EXPECT_EQ(0, p.velikost);
    EXPECT_EQ(2, p.druh);
    EXPECT_STREQ("VENT.KAT", p.katVyrobek.Soubor);
    EXPECT_EQ(3, p.katVyrobek.PolozkaID);
    EXPECT_EQ(12.5, p.delka);
    EXPECT_EQ(360.0, p.M);
    EXPECT_EQ(1.6, p.kv);

    Bytes p1;
    PutFrame(p1, 14010, 1);
    Put32(p1, 3);
    Put32(p1, 2);
    PutKat276(p1, 14821, "VENT.KAT", 1, 2, 3);
    Put32(p1, 20);
    Put32(p1, 5);                                   // velikost
    PutDouble(p1, 12.5);
    PutDouble(p1, 1.5);
    Put32(p1, 500);
    Put32(p1, 10000);
    Put32(p1, 1200);
    Put32(p1, 20);
    Put32(p1, 4);
    PutDouble(p1, 0.5);
    PutDouble(p1, 0.25);
    PutDouble(p1, 360.0);
    Put32(p1, 2);
    PutDouble(p1, 1.6);

    Bytes o1;
    PutFrame(o1, 14020, 1);
    Put32(o1, 8);                                   // rezerva1
    Put32(o1, 65);                                  // teplota
    Put32(o1, 15);                                  // dt
    Put32(o1, 0);                                   // zadanyPrutok
    PutDouble(o1, 410.0);
    Put32(o1, 7000);                                // Q
    PutKat276(o1, 14861, "CERP.KAT", 4, 5, 6);
    Put32(o1, -1);
    Append(o1, Seznam({p1}));
    PutNull(o1);                                    // no working point
    CHydraulickyOkruh o;
    ASSERT_TRUE(Nacti(o1, o, Registrace));
    EXPECT_EQ(65, o.teplota);
    EXPECT_EQ(0, o.zadanyPrutok);
    EXPECT_EQ(7000, o.Q);
    EXPECT_STREQ("CERP.KAT", o.katCerpadlo.Soubor);
    ASSERT_EQ(1, o.prvky.Array.Count);
    EXPECT_EQ(5, o.prvky.Array.At(0)->velikost);
    EXPECT_EQ(nullptr, o.pracovniBod);
    EXPECT_EQ(o1, Zapis(o, Registrace));

    // Version 0 has no working point; a failed read leaves the circuit reset.
    Bytes o0(o1.begin(), o1.end() - 4);
    o0[2] = 0;
    CHydraulickyOkruh n;
    ASSERT_TRUE(Nacti(o0, n, Registrace));
    EXPECT_EQ(1, n.prvky.Array.Count);
    Bytes kratky(o1.begin(), o1.begin() + 20);
    CHydraulickyOkruh m;
    m.Q = 3;
    EXPECT_FALSE(Nacti(kratky, m, Registrace));
    EXPECT_EQ(0, m.Q);
    EXPECT_EQ(0, m.prvky.Array.Count);
}
