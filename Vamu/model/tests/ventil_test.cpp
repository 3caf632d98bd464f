// The valve of a section: kv and pressure loss by the kind of its type, the walk up the size
// variants, the bad-variant message and the pressure hoses.
#include <memory>

#include "CallStack.h"
#include "KUVentil.h"
#include "Uloha.h"
#include "Usek.h"
#include "Ventil.h"
#include "Vetev.h"
#include "Vychozi.h"
#include "commdef.h"
#include "ptools.h"
#include "test_util.h"

namespace {

class VentilUseku : public VamuTest
{
protected:
    void SetUp() override
    {
        VamuTest::SetUp();
        CallStackSkipBenchmark();
        m_zasobnik.reset(new CCallStack);
        vetev.Cislo = 3;
        vetev.roSV = 1000.0;
        usek.Cislo = 7;
        usek.Vetev = &vetev;
        usek.M = 500.0;
    }
    void TearDown() override
    {
        usek.Ventily.Array.DeleteAll();
        m_zasobnik.reset();
        VamuTest::TearDown();
    }
    // A size of the type with a kind-120 table of kv values (presettings 1, 2, ...).
    CDNVentilu* Velikost(int dn, int index, const std::vector<double>& kv)
    {
        CDNVentilu* v = new CDNVentilu;
        v->DN = dn;
        v->IndexDN = index;
        int pc = 1;
        for (double k : kv)
        {
            CNastA* a = new CNastA;
            a->PC = pc;
            a->Np = pc++;
            a->kv = k;
            v->NastaveniA.Add(a);
        }
        EXPECT_GE(typ.ZaradDN(v), 0);
        return v;
    }
    CVentil* Ventil()
    {
        CVentil* v = new CVentil;
        v->Usek = &usek;
        usek.Ventily.Array.Add(v);
        return v;
    }
    std::unique_ptr<CCallStack> m_zasobnik;
    CVetev vetev;
    CUsek usek;
    CKUVentilu typ;
};

TEST_F(VentilUseku, ZadaneKvDavaZtratuPriHustote1000)
{
    CVentil* v = Ventil();
    v->FixKv = 1;
    v->kvZadane = 2.5;
    // 100 × 500² / (1000 × 2.5²) = 4000 Pa.
    v->UrciDp(1000.0, 500.0);
    EXPECT_EQ(2.5, v->kv);
    EXPECT_EQ(4000, v->dp);
    // No flow, no loss.
    v->UrciDp(1000.0, 0.0);
    EXPECT_EQ(0, v->dp);
    // The section adds what the valve works out; with a job, at the density at tw1SV.
    CUloha uloha;
    CUloha* dosavadni = Uloha;
    Uloha = &uloha;
    vetev.tw1SV = 10.0;
    const double ro = uloha.Kapalina.DejHustotu(10.0);
    ASSERT_GT(ro, 990.0);
    EXPECT_EQ(RoundToInt(100.0 * 250000.0 / (ro * 6.25)), usek.Dej_dpVentilu());
    Uloha = dosavadni;
}

TEST_F(VentilUseku, VelikostBezTabulkyDavaKvZRadkuAPevnyTlak)
{
    // Any other kind with a presetting entered by hand: the kv of the presetting plus the
    // size's fixed pressure in kPa.
    typ.Kod = 120;
    CDNVentilu* dn = Velikost(20, 0, {1.0, 2.0, 2.5, 4.0});
    dn->Fc = 2;
    CVentil* v = Ventil();
    v->NastavDN(dn);
    EXPECT_EQ(&usek, v->Usek);
    EXPECT_EQ(&typ, v->Typ);
    EXPECT_EQ(20, v->DN);
    v->Nastaveni = 3.0;
    v->FixNastaveni = 1;
    v->UrciDp(1000.0, 500.0);
    EXPECT_EQ(2.5, v->kv);
    EXPECT_EQ(2000 + 4000, v->dp);
}

TEST_F(VentilUseku, PozadovanaZtrataVoliRadekVelikostiNula)
{
    typ.Kod = 120;
    CDNVentilu* nula = Velikost(20, 0, {1.0, 2.0, 3.0, 4.0});
    CDNVentilu* jedna = Velikost(20, 1, {5.0, 6.0, 7.0});
    CVentil* v = Ventil();
    v->NastavDN(jedna);
    EXPECT_EQ(1, v->IndexDN);
    // 4000 Pa at 500 kg/h needs kv 2.5: the first more open row, kv 3, of index 0;
    // 100 × 500² / (1000 × 9) = 2777.8 Pa.
    v->dpZadane = 4000;
    v->Vypocet();
    EXPECT_EQ(nula, v->Velikost);
    EXPECT_EQ(0, v->IndexDN);
    EXPECT_EQ(3.0, v->kv);
    EXPECT_EQ(3.0, v->Nastaveni);
    EXPECT_NE('H', v->Znacka);
    EXPECT_EQ(2778, v->dp);
}

TEST_F(VentilUseku, ZnackaHPosouvaNaDalsiIndexDokudExistuje)
{
    typ.Kod = 120;
    Velikost(20, 0, {1.0, 2.0});
    Velikost(20, 1, {3.0, 4.0});
    CDNVentilu* posledni = Velikost(20, 2, {5.0, 6.0});
    Velikost(25, 3, {7.0, 8.0});  // another DN is never taken
    CVentil* v = Ventil();
    v->NastavDN(typ.Dej_DN(20, 0));
    // Without a required loss every size answers its most open row with the mark 'H'.
    v->Vypocet();
    EXPECT_EQ(posledni, v->Velikost);
    EXPECT_EQ(2, v->IndexDN);
    EXPECT_EQ('H', v->Znacka);
    EXPECT_EQ(6.0, v->kv);
    // 100 × 500² / (1000 × 36) = 694.4 Pa.
    EXPECT_EQ(694, v->dp);
}

TEST_F(VentilUseku, RadaBezIndexuNulaHlasiJednouZaVypocet)
{
    testkit::MessageBoxRecorder boxy;
    typ.Kod = 120;
    CDNVentilu* jedna = Velikost(20, 1, {1.0, 2.0});
    CVentil* v = Ventil();
    v->NastavDN(jedna);
    v->dpZadane = 3000;
    // Every query of the section's loss recalculates its valves.
    EXPECT_EQ(3000, usek.Dej_dpVentilu());
    EXPECT_EQ(3000, usek.Dej_dp(1000.0));
    v->Vypocet();
    EXPECT_EQ(0, v->dp);
    EXPECT_EQ(nullptr, v->Velikost);
    ASSERT_EQ(1u, boxy.Texts().size());
    EXPECT_EQ(std::string("V ůseku 7 větve 3 je chybně zadany ventil.\n Ma-li DN vice indexu, pak musi začínat "
                          "indexem 0"),
              boxy.Texts()[0]);
    // The next calculation resets the results and tells again.
    v->NastavDN(jedna);
    v->dpZadane = 3000;
    usek.NulujVysledky();
    v->Vypocet();
    EXPECT_EQ(2u, boxy.Texts().size());
}

TEST_F(VentilUseku, TlakovaHadiceZRadkuDelkyNeboZeZadanychHodnot)
{
    typ.Kod = 262;
    CDNVentilu* dn = Velikost(15, 0, {});
    CNastE* e = new CNastE;
    e->PC = 1;
    e->Delka = 500;
    e->kvsHAD = 5.0;
    e->kvsKON = 2.5;
    e->Provedeni = "Hadice 500";
    e->Typ = "H15";
    dn->NastaveniE.Add(e);
    CVentil* v = Ventil();
    v->NastavDN(dn);
    v->n = 2000;
    v->Nastaveni = 4.0;
    v->Hodnota2 = 2.0;
    // No row of length 2000: 2 × 100 × 500²/(1000 × 16) + 1.5 × 100 × 500²/(1000 × 4)
    // = 2 × 1563 + 1.5 × 6250 = 12501 Pa (each loss rounded first).
    v->UrciDp(1000.0, 500.0);
    EXPECT_EQ(12501, v->dp);
    // Length 500 takes the row: 0.5 × 1000 + 1.5 × 4000 = 6500 Pa.
    v->n = 500;
    v->UrciDp(1000.0, 500.0);
    EXPECT_EQ(5.0, v->Nastaveni);
    EXPECT_EQ(2.5, v->Hodnota2);
    EXPECT_STREQ("Hadice 500", v->TextNastaveni);
    EXPECT_STREQ("H15", v->TextNastaveni2);
    EXPECT_EQ(6500, v->dp);
    v->UrciDp(1000.0, 0.0);
    EXPECT_EQ(0, v->dp);
    // The section calculates a hose at the density at tw1SV (no job: no density, no loss).
    v->Vypocet();
    EXPECT_EQ(0, v->dp);
}

TEST_F(VentilUseku, NovyTypHadiceRusiNastaveni)
{
    CKUVentilu hadice;
    hadice.Kod = 263;
    CVentil* v = Ventil();
    v->Nastaveni = 3.0;
    v->Hodnota2 = 1.0;
    v->n = 700;
    v->Znacka = 'H';
    v->NastavTyp(&hadice);
    EXPECT_EQ(&usek, v->Usek);
    EXPECT_EQ(0.0, v->Nastaveni);
    EXPECT_EQ(0.0, v->Hodnota2);
    EXPECT_EQ(0, v->n);
    EXPECT_EQ(0, v->Znacka);
    // Any other kind starts from the defaults.
    CKUVentilu jiny;
    jiny.Kod = 120;
    v->NastavTyp(&jiny);
    EXPECT_TRUE(IsNoValue(v->Nastaveni));
    EXPECT_EQ(10000, v->n);
}

}  // namespace
