// Consumers on a branch: participation and temperatures from the branch, design and real mass
// flows, real outputs of entered flows and of sub-branches, pressure losses at the design, the
// real and a given flow, the labels of outputs, flows and regulation elements, the status bits
// and the consumer's dialogs.
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "DataTalvek.h"
#include "Globals.h"
#include "KUPdl.h"
#include "KUTelesa.h"
#include "KUTrubky.h"
#include "KlimaSystem.h"
#include "KUVentil.h"
#include "KUZak.h"
#include "KUZakKontejner.h"
#include "Plocha.h"
#include "Podlazi.h"
#include "Smycka.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "vykres_spy.h"
#include "Usek.h"
#include "Ventil.h"
#include "Vetev.h"
#include "afxseams.h"
#include "commdef.h"
#include "prvky_test_util.h"
#include "ptools.h"
#include "str.h"

namespace {

// A fluid of constant properties: ρ 1000 kg/m³, c 4000 J/(kg·K), ν 1 mm²/s.
void StalaKapalina(CKapalina& k)
{
    strcpy(k.Kod, "10");
    for (double t : {0.0, 100.0})
    {
        CParametryKapaliny* r = new CParametryKapaliny;
        r->t = t;
        r->ro = 1000;
        r->c = 4000;
        r->ni = 1.0;
        k.Parametry.Array.Add(r);
    }
}

// An entered consumer on a section of a two-pipe branch: supply 70 °C heating, 15 °C cooling.
class NaVetviTest : public PrvkyTest
{
protected:
    void SetUp() override
    {
        PrvkyTest::SetUp();
        Uloha->Inicializuj();
        m_vychozi = VychoziVetve;
        StalaKapalina(kapalina);
        vetev.reset(new CVetev);
        vetev->Kapalina = &kapalina;
        vetev->tw1_H = 70;
        vetev->tw1_C = 15;
        usek.reset(new CUsek);
        usek->Vetev = vetev.get();
        usek->tZacatek = 70;
        usek->tOkoli = 20;
        s.usek = usek.get();
        s.typ = 2;
        s.flags = SPOTREBIC_TOPI;
        s.Q_H = 1000;
        s.dt_H = 10;
        s.dt_C = 5;
    }
    void TearDown() override
    {
        s.usek = nullptr;
        usek->Spotrebic = nullptr;
        usek.reset();
        vetev.reset();
        VychoziVetve = m_vychozi;
        ToleranceObarveni = 0;
        ProvozniStav = 0;
        ZmenaUlohy = PotrebaPrepoctu = 0;
        Uloha->Inicializuj();
        PrvkyTest::TearDown();
    }
    CKapalina kapalina;
    std::unique_ptr<CVetev> vetev;
    std::unique_ptr<CUsek> usek;
    CSpotrebic s;

private:
    structVychoziVetve m_vychozi;
};

TEST_F(NaVetviTest, TemperaturesAndParticipationFromTheBranch)
{
    EXPECT_EQ(s.Dej_tw1_T(), 70.0);
    EXPECT_EQ(s.Dej_tw1_Ch(), 15.0);
    vetev->typ = 6;   // one-pipe: the section's start temperature
    usek->tZacatek = 64;
    EXPECT_EQ(s.Dej_tw1_T(), 64.0);
    s.usek = nullptr;
    s.tw1 = 55;
    EXPECT_EQ(s.Dej_tw1_T(), 55.0);
    s.usek = usek.get();

    s.flags = SPOTREBIC_TOPI | SPOTREBIC_CHLADI;
    EXPECT_TRUE(s.JeTopeni());
    EXPECT_TRUE(s.JeChlazeni());
    vetev->Priznaky = 0x20;   // heating only
    EXPECT_TRUE(s.JeTopeni());
    EXPECT_FALSE(s.JeChlazeni());
    vetev->Priznaky = 0x40;   // cooling only
    EXPECT_FALSE(s.JeTopeni());
    EXPECT_TRUE(s.JeChlazeni());
}

TEST_F(NaVetviTest, DesignFlowOfAnEnteredOutput)
{
    // 1000 W / (10 K · 4000 J/(kg·K)) = 0.025 kg/s = 90 kg/h.
    EXPECT_NEAR(s.Dej_M_Jedn(), 90.0, 1e-9);
    EXPECT_NEAR(s.Dej_M(), 90.0, 1e-9);
    EXPECT_NEAR(s.Dej_M_T(), 90.0, 1e-9);
    EXPECT_NEAR(s.Dej_Mskut(), 90.0, 1e-9);
    s.jednotkaM = 0;   // kg/s
    EXPECT_NEAR(s.Dej_M_Jedn(), 0.025, 1e-12);
    EXPECT_NEAR(s.Dej_M(), 90.0, 1e-9);
    s.jednotkaM = 1;

    s.flags |= SPOTREBIC_PEVNE_HODNOTY;
    s.M_H = 123;
    EXPECT_EQ(s.Dej_M(), 123.0);
    s.flags = SPOTREBIC_CHLADI;   // takes no part in heating
    EXPECT_EQ(s.Dej_M(), 0.0);
    s.flags = SPOTREBIC_TOPI;
    s.usek = nullptr;             // no section
    EXPECT_EQ(s.Dej_M(), 0.0);
    s.usek = usek.get();
    s.dt_H = 0;                   // Δt · c = 0
    EXPECT_EQ(s.Dej_M(), 0.0);
}

TEST_F(NaVetviTest, EnteredFlowsAndTheirOutputs)
{
    // Kind 3 in cooling mode with kg/s: M = M_C · 3600.
    Uloha->RezimVypoctu = 1;
    s.typ = 3;
    s.flags = SPOTREBIC_CHLADI;
    s.jednotkaM = 0;
    s.M_C = 0.05;
    EXPECT_NEAR(s.Dej_M(), 180.0, 1e-9);
    Uloha->RezimVypoctu = 0;

    // Kind 3 heating, 90 kg/h: c · M · Δt / 3600 = 4000 · 90 · 10 / 3600 = 1000 W.
    s.flags = SPOTREBIC_TOPI;
    s.jednotkaM = 1;
    s.M_H = 90;
    EXPECT_EQ(s.Vypocet_Qskut_T(), 1000);
    EXPECT_EQ(s.Dej_Q_T(), 1000);
    EXPECT_NEAR(s.Dej_M(), 90.0, 1e-9);
    s.M_H = NoValue;
    EXPECT_EQ(s.Vypocet_Qskut_T(), -1);
    EXPECT_EQ(s.Dej_M(), 0.0);

    // Kind 4, 0.05 l/s: Δt · ρ · V · c / 1000 = 10 · 1000 · 0.05 · 4000 / 1000 = 2000 W;
    // the flow is ρ · V in the unit of V.
    s.typ = 4;
    s.V = 0.05;
    s.jednotkaV = 0;
    EXPECT_EQ(s.Vypocet_Qskut_T(), 2000);
    EXPECT_NEAR(s.Dej_M_Jedn(), 50.0, 1e-9);
    s.jednotkaV = 1;   // m³/h: 10 · 1000 · 0.05 · 4000 / 3600 = 555.6 → 556 W
    EXPECT_EQ(s.Vypocet_Qskut_T(), 556);

    // At a supply temperature a caller tries: the mean temperature difference is not asked
    // of kinds 3 and 4, but t1 must stay above Δt.
    s.typ = 3;
    s.M_H = 90;
    EXPECT_EQ(s.VypocetQPri_tw1_T(60), 1000);
    EXPECT_EQ(s.VypocetQPri_tw1_T(8), -1);
}

TEST_F(NaVetviTest, PressureLossesAtTheDesignAndTheRealFlow)
{
    // 4000 W at Δt 10 K: M = 4000 / (10 · 4000) · 3600 = 360 kg/h.
    s.Q_H = 4000;
    s.druhOdporu = ODPOR_AT;
    s.hodnotaOdporu = 1.0;
    EXPECT_EQ(s.Dej_dp(), 1000);        // 360² · 7.716049383 / 1000
    s.druhOdporu = ODPOR_KV;
    EXPECT_EQ(s.Dej_dpskut(), 12960);   // 360² · 100 / 1000
    s.dpFix = 40;
    EXPECT_EQ(s.Dej_dp(), 13000);
    EXPECT_EQ(s.Dej_dpPriM(360), 13000);
    EXPECT_EQ(s.Dej_dpPriM(0), 0);      // no flow: no fixed loss either

    // Without a resistance value only the fixed loss stays at the design flow.
    s.hodnotaOdporu = NoValue;
    s.dpFix = 500;
    EXPECT_EQ(s.Dej_dp(), 500);
    EXPECT_EQ(s.Dej_dpskut(), 0);
    // The zeta form without a diameter gives nothing, not even the fixed loss.
    s.druhOdporu = ODPOR_Z;
    s.hodnotaOdporu = 5;
    s.d = 0;
    EXPECT_EQ(s.Dej_dp(), 0);
    // Without a fluid there is no density to work with.
    vetev->Kapalina = nullptr;
    s.d = 15;
    EXPECT_EQ(s.Dej_dp(), 0);
    EXPECT_EQ(s.Dej_dpskut(), 0);
}

TEST_F(NaVetviTest, SubBranchConsumer)
{
    CVetev pod;
    pod.dt_H = 15;
    pod.Q = 1500;
    pod.dpmin1 = 7000;
    const int vykony[] = {700, 300, -1};
    for (int Q : vykony)
    {
        CUsek* u = new CUsek;
        u->Vetev = &pod;
        CSpotrebic* c = new CSpotrebic;
        c->flags = SPOTREBIC_TOPI;
        if (Q < 0)
            c->typ = 1;   // a radiator consumer without its radiator: no output
        else
            c->Q_H = Q;
        c->usek = u;
        u->Spotrebic = c;
        pod.PrivodniUseky.Array.Add(u);
    }
    s.typ = 5;
    s.flags = 0;
    s.vetev = &pod;
    EXPECT_TRUE(s.JeTopeni());
    EXPECT_EQ(s.Dej_Q_T(), 1500);
    EXPECT_EQ(s.Dej_dt_T(), 15.0);
    // The sum of the positive real outputs of its consumers.
    EXPECT_EQ(s.Vypocet_Qskut_T(), 1000);
    pod.Priznaky = 0x40;   // the sub-branch cools only
    EXPECT_FALSE(s.JeTopeni());
    pod.Priznaky = 0;

    // As one branch the sub-branch's minimal pressure difference; behind a heat source none.
    Uloha->JakoJednaVetev = 1;
    EXPECT_EQ(s.Dej_dp(), 7000);
    vetev->Pata.typ_paty = 51;
    EXPECT_EQ(s.Dej_dp(), 0);

    // The consumer that goes lets the sub-branch go.
    pod.PripojnyUsek = usek.get();
    pod.Stav |= 0x4;
    {
        CSpotrebic* c = new CSpotrebic;
        c->typ = 5;
        c->vetev = &pod;
        delete c;
    }
    EXPECT_EQ(pod.PripojnyUsek, nullptr);
    EXPECT_EQ(pod.Stav & 0x4, 0u);
    s.vetev = nullptr;
}

// A loop of 63 m (40 + 10 in the area, 7 supply, 6 return) in pipe 17 × 2 with ζ 10.
struct SmyckaNaUseku
{
    CMistnost mistnost;
    CPlocha plocha;
    CKonstrukce konstrukce;
    CKUTrubky trubka;
    CDNTrubky radek;
    CSmycka* smycka;
    SmyckaNaUseku()
    {
        StrCpyN(mistnost.Cislo, "2", sizeof mistnost.Cislo);
        plocha.Mistnost = &mistnost;
        plocha.kod = "f1";
        radek.d1 = 17;
        radek.s = 2;
        konstrukce.Trubka = &trubka;
        konstrukce.RadekTrubky = &radek;
        plocha.Konstrukce = &konstrukce;
        smycka = new CSmycka;
        smycka->plocha = &plocha;
        smycka->cislo = 1;
        smycka->Lpz = 40;
        smycka->Loz = 10;
        smycka->Lpu = 5;
        smycka->Lcp = 7;
        smycka->Lzu = 6;
        smycka->zeta = 10;
        smycka->sigma = 10;
        smycka->M = 50;
        smycka->flags = SMYCKA_TOPENI;
        plocha.Smycky.Array.Add(smycka);
    }
    ~SmyckaNaUseku()
    {
        konstrukce.Trubka = nullptr;
        konstrukce.RadekTrubky = nullptr;
    }
};

TEST_F(NaVetviTest, LoopConsumerLossesAtTheLoopsAndAGivenFlow)
{
    SmyckaNaUseku sm;
    s = *sm.smycka;
    // At 36 kg/h, laminar in d = 0.013 m with ν 1 mm²/s: R = 14.280 Pa/m (see the loop tests);
    // the whole loop 63 · 14.280 = 900 Pa plus the local 28 Pa.
    EXPECT_EQ(s.Dej_dpPriM(36), 928);
    EXPECT_EQ(sm.smycka->M, 50.0);   // the loop has its own flow back
    // At the loop's own flow over the area's 50 m: w = 0.10464 m/s, Re = 1360.3,
    // λ = 64/Re = 0.047048, R = 0.047048·0.8114·(50/3600)²/(1000·3.71293e-10) = 19.833 Pa/m,
    // 50 · 19.836 = 992 Pa; local (50/3600)²/1000·10·0.8114/0.013⁴ = 54.8 → 55 Pa.
    EXPECT_EQ(s.Dej_dp(), 992 + 55);
    EXPECT_NEAR(s.Dej_M(), 50.0, 1e-12);
    s.smycka = nullptr;
}

TEST_F(NaVetviTest, LabelsOfOutputsFlowsAndTemperatures)
{
    s.Q_H = 4000;   // 360 kg/h
    EXPECT_STREQ(s.DejTextQ(), "Qp = 4000 W");
    EXPECT_STREQ(s.DejTextM(), "M = 360.0 kg/h");
    vetev->MzQ = 1;   // the branch works with the reduced outputs
    EXPECT_STREQ(s.DejTextQ(), "Qr = 4000 W");
    vetev->MzQ = 0;
    usek->M = 360;
    EXPECT_STREQ(s.DejTextV(), "V=360.0 l/h");
    usek->tZacatek = NoValue;
    EXPECT_STREQ(s.DejTextV(), "");
    usek->tZacatek = 70;

    // Not taking part in the job's cooling mode.
    Uloha->RezimVypoctu = 1;
    EXPECT_STREQ(s.DejTextQ(), "Qs = 0 W");
    EXPECT_STREQ(s.DejTextM(), "M = 0 kg/h");
    Uloha->RezimVypoctu = 0;

    SmyckaNaUseku sm;
    sm.smycka->fixSpad = 1;
    sm.smycka->sigma = 5;
    sm.smycka->QAs = 750;
    CSpotrebic c;
    c.usek = usek.get();
    c = *sm.smycka;
    EXPECT_STREQ(c.DejText_dt(), "dt = 5.0 K   Fix");
    EXPECT_STREQ(c.DejTextQ(), "Qp = 750 W");
    EXPECT_STREQ(c.DejTextM(), "M = 50.0 kg/h");
    EXPECT_STREQ(c.DejTextTyp(), "Sm 17x2.0 (50.0/63.0 m)");
    EXPECT_STREQ(c.specifikace, "Sm 17x2.0 (50.0/63.0 m)");
    EXPECT_DOUBLE_EQ(c.DejRozmer1(), 63.0);
    EXPECT_STREQ(c.DejText_dpS(), "dpS = 0 Pa");
    sm.smycka->M = 0;
    EXPECT_STREQ(c.DejTextM(), "M = ? kg/h");
    // The loop's volume flow needs the job's fluid.
    EXPECT_STREQ(c.DejTextV(), "V=? l/min");
    sm.smycka->M = 60;
    sm.smycka->tw1 = 40;
    KapalinaUlohy = &kapalina;
    EXPECT_STREQ(c.DejTextV(), "V=1.00 l/min");   // 60 / 1000 · 1000 / 60
    KapalinaUlohy = nullptr;
    c.usek = nullptr;
}

// The decimal separator as the user's settings give it.
std::string Cislo(const char* text)
{
    std::string s = text;
    const size_t tecka = s.find('.');
    if (tecka != std::string::npos) s.replace(tecka, 1, LocaleDecimalSeparator());
    return s;
}

TEST_F(NaVetviTest, RegulationElementLabels)
{
    EXPECT_STREQ(s.DejTextRP1(0), "");   // no regulation record
    usek->RegSpot = new CRegSpot;
    CRegSpot& r = *usek->RegSpot;
    EXPECT_STREQ(s.DejTextRP1(0), "");   // no valve type

    CKUVentilu typ;
    StrCpyN(typ.OznaceniTypu, "RV", sizeof typ.OznaceniTypu);
    typ.Kod = 205;
    CDNVentilu* dn15 = new CDNVentilu;
    dn15->DN = 15;
    dn15->kvs = 1.25;
    ASSERT_GE(typ.ZaradDN(dn15), 0);
    r.Typ[0] = &typ;
    EXPECT_STREQ(s.DejTextRP1(0), "RV/?");
    r.Velikost[0] = dn15;
    r.Nastaveni[0] = 2.5;
    EXPECT_EQ(std::string(s.DejTextRP1(0)), Cislo("RV/15/2.5%"));
    r.Nastaveni[0] = 0;
    EXPECT_STREQ(s.DejTextRP1(0), "RV/15/0%");
    r.Nastaveni[0] = NoValue;
    EXPECT_STREQ(s.DejTextRP1(0), "RV/15%");
    r.kv[0] = 0.4;
    EXPECT_EQ(std::string(s.DejTextRP1(1)), Cislo("RV/15/0.400%"));
    r.kv[0] = 0;
    EXPECT_STREQ(s.DejTextRP1(1), "RV/15/0%");

    // A second size of DN 15: the kvs forms; 2.RP with one decimal.
    CDNVentilu* dn15b = new CDNVentilu;
    dn15b->DN = 15;
    dn15b->IndexDN = 1;
    dn15b->kvs = 2.5;
    ASSERT_GE(typ.ZaradDN(dn15b), 0);
    typ.Kod = 110;
    EXPECT_STREQ(s.DejTextRP1(0), "RV/15 kvs1.25");
    r.Typ[1] = &typ;
    r.Velikost[1] = dn15;
    r.Nastaveni[1] = 3.0;
    typ.Kod = 300;
    EXPECT_STREQ(s.DejTextRP2(0), "RV/15 kvs1.25 /3");
    typ.Kod = 129;
    EXPECT_STREQ(s.DejTextRP2(0), "RV/15 kvs1.25 /3ot.");
    EXPECT_STREQ(s.DejTextRP2(1), "RV/15 kvs1.25 /0 ");

    // Model 221 names the element by its own text.
    typ.Kod = 221;
    StrCpyN(r.Text[2], "Vlastni", sizeof r.Text[2]);
    r.Typ[2] = &typ;
    r.Velikost[2] = dn15;
    r.Nastaveni[2] = NoValue;
    EXPECT_STREQ(s.DejTextRP3(0), "Vlastni/15/1.25");
    typ.IndexKodu = 23;
    EXPECT_STREQ(s.DejTextRP3(0), "RV/15");
    r.Typ[0] = r.Typ[1] = r.Typ[2] = nullptr;
    r.Velikost[0] = r.Velikost[1] = r.Velikost[2] = nullptr;
}

TEST_F(NaVetviTest, StatusAndDeviationLabels)
{
    usek->RegSpot = new CRegSpot;
    CRegSpot& r = *usek->RegSpot;
    usek->DTRS = 3000;
    r.dp[1] = 1200;
    r.dpMax1 = 2000;
    CDNVentilu dn;
    r.Velikost[0] = &dn;
    EXPECT_STREQ(s.DejTextOdchylka(), "Odchylka = 1800 Pa");
    EXPECT_EQ(s.Dej_Status(), 0x1 | 0x10);
    EXPECT_STREQ(s.DejText_dp1max(), "dp1max 2000 < DTRS 3000");
    ToleranceObarveni = 1800;   // not above the tolerance
    EXPECT_EQ(s.Dej_Status(), 0);
    EXPECT_STREQ(s.DejText_dp1max(), "");
    usek->Priznaky |= USEK_ZVYRAZNENY;
    EXPECT_EQ(s.Dej_Status(), 0x2);
    usek->DTRS = -1;
    EXPECT_STREQ(s.DejTextOdchylka(), "Odchylka = ? Pa");
    r.Velikost[0] = nullptr;
}

struct Zaznam
{
    int pocet = 0;
    int pozice = 99;
    double tw1 = 0;
    CVetev* vetevUseku = nullptr;
};

void Vypln(CDialog*, void* data, void* kontext)
{
    structEditaceSpotrebice* e = static_cast<structEditaceSpotrebice*>(data);
    Zaznam* z = static_cast<Zaznam*>(kontext);
    z->pocet++;
    z->pozice = e->Pozice;
    z->tw1 = e->Spotrebic->Dej_tw1_T();
    z->vetevUseku = e->Spotrebic->usek ? e->Spotrebic->usek->Vetev : nullptr;
    e->Spotrebic->Q_H = 1234;
}

TEST_F(NaVetviTest, DialogsOfTheConsumer)
{
    Zaznam z;
    {
        AfxModalAnswerScope odpoved(IDD_SPOTREBIC, IDOK, Vypln, &z);
        EXPECT_EQ(s.Edituj(2, nullptr), 1);
    }
    EXPECT_EQ(z.pocet, 1);
    EXPECT_EQ(z.pozice, 2);
    EXPECT_EQ(s.Q_H, 1234);
    EXPECT_EQ(ZmenaUlohy, 1);
    EXPECT_EQ(PotrebaPrepoctu, 1);

    // A consumer that cools gets the dialog of both modes; Cancel marks nothing.
    ZmenaUlohy = PotrebaPrepoctu = 0;
    s.flags |= SPOTREBIC_CHLADI;
    {
        AfxModalAnswerScope odpoved(IDD_SPOTREBIC_TCH, IDCANCEL);
        EXPECT_EQ(s.Edituj(0, nullptr), IDCANCEL);
        EXPECT_EQ(odpoved.Count(), 1);
    }
    EXPECT_EQ(ZmenaUlohy, 0);

    // A working copy is edited on a branch of its own at the job's supply temperature; its
    // section keeps its branch.
    Uloha->tw1 = 65;
    CSpotrebic kopie(s);
    kopie.flags |= SPOTREBIC_PRACOVNI_KOPIE;
    kopie.usek = usek.get();
    Zaznam zk;
    {
        AfxModalAnswerScope odpoved(IDD_SPOTREBIC_TCH, IDOK, Vypln, &zk);
        EXPECT_EQ(kopie.Edituj(0, nullptr), 1);
    }
    EXPECT_EQ(zk.pozice, -1);
    EXPECT_EQ(zk.tw1, 65.0);
    EXPECT_NE(zk.vetevUseku, vetev.get());
    EXPECT_EQ(usek->Vetev, vetev.get());
    EXPECT_EQ(kopie.vetev, nullptr);
    kopie.usek = nullptr;
    // Without a section a working copy opens nothing.
    {
        AfxModalAnswerScope odpoved(IDD_SPOTREBIC_TCH, IDOK);
        EXPECT_EQ(kopie.Edituj(0, nullptr), 0);
        EXPECT_EQ(odpoved.Count(), 0);
    }

    // A loop consumer gets the loop dialog.
    SmyckaNaUseku sm;
    CSpotrebic c;
    c = *sm.smycka;
    {
        AfxModalAnswerScope odpoved(IDD_SMYCKA, IDOK);
        EXPECT_EQ(c.Edituj(0, nullptr), 1);
        EXPECT_EQ(odpoved.Count(), 1);
    }
}

TEST_F(NaVetviTest, PlanConsumerTakesTheEditsOnlyOnOk)
{
    CSpotrebicPudorysu p;
    p.Q_H = 500;
    p.idPrvku = 77;
    p.pismenoPripojky = 'c';
    Zaznam z;
    {
        AfxModalAnswerScope odpoved(IDD_SPOTREBIC, IDCANCEL, Vypln, &z);
        p.Edituj(nullptr);
    }
    EXPECT_EQ(z.pocet, 1);
    EXPECT_EQ(p.Q_H, 500);
    {
        AfxModalAnswerScope odpoved(IDD_SPOTREBIC, IDOK, Vypln, &z);
        p.Edituj(nullptr);
    }
    EXPECT_EQ(p.Q_H, 1234);
    EXPECT_EQ(p.idPrvku, 77);
    EXPECT_EQ(p.pismenoPripojky, 'c');
    EXPECT_EQ(p.flags & SPOTREBIC_PRACOVNI_KOPIE, 0u);
}

TEST_F(NaVetviTest, LinkFindsTheRegulationValvesAgain)
{
    CKUZak kuzak;
    CKUVentilu* typ = new CKUVentilu;
    typ->KatUdaje.ClassID = CKUVentilu::ClassID;
    StrCpyN(typ->KatUdaje.Soubor, "VENTILY.KAT", sizeof typ->KatUdaje.Soubor);
    typ->KatUdaje.PolozkaID = 5;
    typ->Kod = 181;
    CDNVentilu* dn = new CDNVentilu;
    dn->DN = 15;
    for (int i = 0; i < 3; i++)
    {
        CNastA* radek = new CNastA;
        radek->PC = i + 1;
        dn->NastaveniA.Array.Add(radek);
    }
    ASSERT_GE(typ->ZaradDN(dn), 0);
    ASSERT_EQ(kuzak.Zarad(typ), 1);

    usek->RegSpot = new CRegSpot;
    CRegSpot& r = *usek->RegSpot;
    r.KatUdaje[0] = typ->KatUdaje;
    r.DN[0] = 15;
    r.IndexDN[0] = 0;
    r.KatUdaje[1] = typ->KatUdaje;
    r.DN[1] = 20;   // a size the type does not have
    r.KatUdaje[2].ClassID = CKUVentilu::ClassID;
    StrCpyN(r.KatUdaje[2].Soubor, "JINY.KAT", sizeof r.KatUdaje[2].Soubor);
    r.PoziceRadku1 = 1;

    s.Link();   // nothing to link without the job's catalogue
    EXPECT_EQ(r.Typ[0], nullptr);
    KUZakUlohy = &kuzak;
    EXPECT_EQ(s.Link(), 1);
    EXPECT_EQ(r.Typ[0], typ);
    EXPECT_EQ(r.Velikost[0], dn);
    EXPECT_EQ(r.RadekNastaveni[0], dn->NastaveniA.Array.At(1));
    EXPECT_EQ(r.Typ[1], typ);
    EXPECT_EQ(r.Velikost[1], nullptr);
    EXPECT_EQ(r.Typ[2], nullptr);
    EXPECT_EQ(r.Velikost[2], nullptr);

    // Model 181 keeps its row only for a position before the last row.
    r.RadekNastaveni[0] = nullptr;
    r.PoziceRadku1 = 2;
    s.Link();
    EXPECT_EQ(r.RadekNastaveni[0], nullptr);
    // Model 180 takes the first row.
    typ->Kod = 180;
    s.Link();
    EXPECT_EQ(r.RadekNastaveni[0], dn->NastaveniA.Array.At(0));
    EXPECT_EQ(r.PoziceRadku1, 0);
    KUZakUlohy = nullptr;
    for (int i = 0; i < 3; i++)
    {
        r.Typ[i] = nullptr;
        r.Velikost[i] = nullptr;
        r.RadekNastaveni[i] = nullptr;
    }
}

TEST_F(NaVetviTest, PanelCircuitTakenByAConsumer)
{
    CKlimaSystem k;
    CMistnost m;
    CProvozniSkupina ps;
    ps.Cislo = 4;
    ps.Index = 'd';
    m.ProvozniSkupina = &ps;
    k.Mistnost = &m;
    vetev->cislo = 3;
    vetev->index = 'b';
    usek->cislo = 12;
    {
        CSpotrebic c;
        c.usek = usek.get();
        c = k;
        EXPECT_EQ(c.typ, 7u);
        EXPECT_EQ(c.idPrvku, 1);
        EXPECT_EQ(c.klimaSystem, &k);
        EXPECT_EQ(c.cisloSkupiny, 4);
        EXPECT_EQ(c.pismenoSkupiny, 'd');
        EXPECT_EQ(k.Priznaky & CKlimaSystem::PRIPOJEN, (unsigned)CKlimaSystem::PRIPOJEN);
        EXPECT_EQ(k.CisloVetve, 3);
        EXPECT_EQ(k.PismenoVetve, 'b');
        EXPECT_EQ(k.CisloUseku, 12);
        c.usek = nullptr;
    }
    // The consumer that goes releases the circuit.
    EXPECT_EQ(k.Priznaky & CKlimaSystem::PRIPOJEN, 0u);
    EXPECT_EQ(k.CisloVetve, 0);
    EXPECT_EQ(k.CisloUseku, 0);
    m.ProvozniSkupina = nullptr;
}

TEST_F(NaVetviTest, RadiatorOnAOnePipeRingTakesItsShareOfTheRingFlow)
{
    CTeleso teleso;
    CMistnost m;
    teleso.Mistnost = &m;
    teleso.Flags = TELESO_TOPI;
    teleso.QTp_H = 1000;
    teleso.dt_H = 10;
    s.typ = 1;
    s.teleso = &teleso;
    s.flags = SPOTREBIC_PRACOVNI_KOPIE;
    // Two-pipe: from its output, 1000 / (10 · 4000) · 3600 = 90 kg/h.
    EXPECT_NEAR(s.Dej_M(), 90.0, 1e-9);
    // One-pipe ring of 360 kg/h at its start, share 0.1: 36 kg/h.
    vetev->typ = 7;
    usek->M = 360;
    vetev->PrivodniUseky.Array.Add(usek.get());
    vetev->ObnovVazbyUseku();
    teleso.HodnotaI = 0.1;
    EXPECT_NEAR(s.Dej_M(), 36.0, 1e-9);
    EXPECT_NEAR(s.Dej_Mskut(), 36.0, 1e-9);
    teleso.HodnotaI = 0;   // no share: from its output again
    usek->tZacatek = 70;
    EXPECT_NEAR(s.Dej_M(), 90.0, 1e-9);
    vetev->PrivodniUseky.Array.DetachAll();
    s.teleso = nullptr;
}

TEST_F(NaVetviTest, FlowsOfPanelCircuitsAndPanels)
{
    CKlimaSystem k;
    k.M_H = 120;
    k.M_C = NoValue;
    s.typ = 7;
    s.flags = SPOTREBIC_PRACOVNI_KOPIE;
    s.klimaSystem = &k;
    EXPECT_TRUE(s.JeTopeni());          // its heating flow is above 0
    EXPECT_FALSE(s.JeChlazeni());
    EXPECT_EQ(s.Dej_M(), 120.0);
    EXPECT_EQ(s.Dej_M_T(), 120.0);
    EXPECT_EQ(s.Dej_M_Ch(), 0.0);       // no cooling flow: 0, not the no-value
    EXPECT_EQ(s.Dej_Mskut_Ch(), 0.0);
    s.klimaSystem = nullptr;

    // A panel: its flow of the mode for the current-mode design flow and the heating real
    // flow; nothing for the others.
    CKUPanelGIH polozka;
    polozka.Rozmer1 = 1000;
    polozka.Rozmer2 = 600;
    polozka.q_H = 100;   // 60 W: the panel heats
    CPanel p;
    p.Polozka = &polozka;
    p.M_H = 80;
    s.typ = 8;
    s.panel = &p;
    s.flags = SPOTREBIC_PRACOVNI_KOPIE | SPOTREBIC_TOPI;
    EXPECT_EQ(s.Dej_M_Jedn(), 80.0);
    EXPECT_EQ(s.Dej_M_T(), 0.0);
    EXPECT_EQ(s.Dej_M_Ch(), 0.0);
    EXPECT_EQ(s.Dej_Mskut_T(), 80.0);
    EXPECT_EQ(s.Dej_Mskut_Ch(), 0.0);
    EXPECT_EQ(s.Dej_Mskut_Jedn(), 0.0);
    p.Polozka = nullptr;   // no output: takes no part
    EXPECT_EQ(s.Dej_M_Jedn(), 0.0);
    s.panel = nullptr;
}

// The operating state with a branch share of 50 %: a radiator of 1234 W counts 617 W; an
// entered output of 1000 W at 10 K counts 500 W and its flow follows that output once,
// 500 / (10 · 4000) · 3600 = 45 kg/h; an entered flow counts half; a sub-branch's output
// counts as it is; a consumer without a section has no design output.
TEST_F(NaVetviTest, OperatingStateCountsAtTheBranchShare)
{
    vetev->ProcentoPrutoku = 50;
    EXPECT_EQ(s.Dej_Q_T(), 1000);
    EXPECT_NEAR(s.Dej_M(), 90.0, 1e-9);
    ProvozniStav = 1;
    EXPECT_EQ(s.Dej_Q_T(), 500);
    EXPECT_NEAR(s.Dej_M(), 45.0, 1e-9);

    CMistnost m;
    CTeleso t;
    t.Mistnost = &m;
    t.Flags = TELESO_TOPI;
    t.QTp_H = 1234;
    CSpotrebic r;
    r.flags = SPOTREBIC_PRACOVNI_KOPIE;
    r.typ = 1;
    r.teleso = &t;
    r.usek = usek.get();
    EXPECT_EQ(r.Dej_Q_T(), 617);
    r.usek = nullptr;
    EXPECT_EQ(r.Dej_Q_T(), 0);
    ProvozniStav = 0;
    EXPECT_EQ(r.Dej_Q_T(), 1234);
    r.teleso = nullptr;

    ProvozniStav = 1;
    s.typ = 3;
    s.M_H = 200;
    EXPECT_NEAR(s.Dej_M(), 100.0, 1e-9);

    CVetev pod;
    pod.Q = 1500;
    s.typ = 5;
    s.vetev = &pod;
    EXPECT_EQ(s.Dej_Q_T(), 1500);
    s.vetev = nullptr;
}

// Without a start temperature of its section a consumer's real output is computed from the
// supply temperature, unless the job calculates the cooling of the water in the pipes.
// Entered flow 90 kg/h at 10 K: 4000 × 90 × 10 / 3600 = 1000 W.
TEST_F(NaVetviTest, RealOutputWithoutAStartTemperature)
{
    s.typ = 3;
    s.M_H = 90;
    usek->tZacatek = NoValue;
    EXPECT_EQ(s.Vypocet_Qskut_T(), 1000);
    Uloha->VypocetOchlazovani = 1;
    EXPECT_EQ(s.Vypocet_Qskut_T(), -1);
    usek->tZacatek = 70;
    EXPECT_EQ(s.Vypocet_Qskut_T(), 1000);
}

// The section learns the consumer's storey and the job's storey of that number.
TEST_F(NaVetviTest, StoreyOfTheSection)
{
    CPodlazi* druhe = new CPodlazi;
    druhe->cislo = 2;
    Uloha->Podlazi.Array.Add(druhe);
    strcpy(s.mistnost, "204");   // a room label of three characters: its first digit
    s.NastavPodlaziUseku();
    EXPECT_EQ(usek->PodlaziHodnota, 2.0);
    EXPECT_EQ(usek->Podlazi, druhe);
    strcpy(s.mistnost, "7");
    s.NastavPodlaziUseku();
    EXPECT_EQ(usek->PodlaziHodnota, 7.0);
    EXPECT_EQ(usek->Podlazi, nullptr);
}

// A sub-branch consumer: evaluated branch by branch it loses the pressure its sub-branch's foot
// requires, at any flow; a sub-branch without an output or a flow computes them first. Its one
// consumer gives 800 W at 10 K, which is 800 / (10 · 4000) · 3600 = 72 kg/h.
TEST_F(NaVetviTest, SubBranchFootRequirementAndRecomputedValues)
{
    CVetev pod;
    pod.Kapalina = &kapalina;
    pod.tw1_H = 70;
    pod.dpmin1 = 7000;
    pod.Pata.ZadDT2 = 12000;
    CUsek* u = new CUsek;
    u->Vetev = &pod;
    u->tZacatek = 70;
    u->tOkoli = 20;
    CSpotrebic* c = new CSpotrebic;
    c->flags = SPOTREBIC_TOPI;
    c->Q_H = 800;
    c->dt_H = 10;
    c->usek = u;
    u->Spotrebic = c;
    pod.PrivodniUseky.Array.Add(u);
    pod.ObnovVazbyUseku();
    s.typ = 5;
    s.vetev = &pod;
    EXPECT_EQ(s.Dej_dp(), 12000);
    EXPECT_EQ(s.Dej_dpPriM(350), 12000);
    Uloha->JakoJednaVetev = 1;
    EXPECT_EQ(s.Dej_dp(), 7000);
    Uloha->JakoJednaVetev = 0;

    pod.Q = 0;
    EXPECT_EQ(s.Dej_Q_T(), 800);
    EXPECT_EQ(pod.Q, 800);
    EXPECT_NEAR(s.Dej_M(), 72.0, 1e-9);
    EXPECT_NEAR(u->M, 72.0, 1e-9);
    s.vetev = nullptr;
}

// A panel-circuit consumer names itself by its circuit, finds it again by that label and
// loses the circuit's pressure: the circuit of 12.5 m2 at 163.4 kg/h loses 4917 Pa in its
// area, 2630 Pa in its smooth supply lines of 8 m and 575 Pa in its connectors of 1.75 m;
// at 100 kg/h 2694 + 985 + 215 Pa (the panel circuit tests work them out).
TEST_F(NaVetviTest, PanelCircuitConsumerNamesLinksAndLoses)
{
    CDataTalvek data;
    CProvozniSkupina* ps = new CProvozniSkupina;
    ps->Cislo = 4;
    ps->Index = 'd';
    data.ProvozniSkupiny.Array.Add(ps);
    CMistnost* m = new CMistnost;
    strcpy(m->Cislo, "5");
    ASSERT_GE(ps->PridejMistnost(m), 0);
    CKlimaSystem* k = new CKlimaSystem;
    k->Mistnost = m;
    k->Druh = 2;
    k->Plocha = 12.5;
    k->M_H = 163.4;
    k->DelkaPrivodu = 8;
    k->ZpusobSpojeni = 1;
    k->DelkaSpojek = 1.5;
    k->PridavekSpojek = 0.25;
    k->TypSpojek = 2;
    m->KlimaSystemy.Array.Add(k);
    CDataTalvek* bylo = DataMistnostiUlohy;
    DataMistnostiUlohy = &data;
    {
        CSpotrebic c;
        c.usek = usek.get();
        c = *k;
        EXPECT_STREQ(c.oznaceni, "5-01C-Bk");
        EXPECT_STREQ(c.Dej_Nazev(), "5-01C-Bk");
        EXPECT_STREQ(c.DejTextTyp(), "Viduz 12.5 m2");
        EXPECT_STREQ(c.specifikace, "Viduz 12.5 m2");
        EXPECT_EQ(c.Dej_dp(), 4917 + 2630 + 575);
        EXPECT_EQ(c.Dej_dpskut(), 4917 + 2630 + 575);
        EXPECT_EQ(c.Dej_dpPriM(100), 2694 + 985 + 215);
        EXPECT_EQ(k->M_H, 163.4);   // its own flow back
        Uloha->RezimVypoctu = 1;    // cooling: the cooling flow and losses
        k->M_C = 100;
        EXPECT_EQ(c.Dej_dp(), 2694 + 985 + 215);
        Uloha->RezimVypoctu = 0;

        c.klimaSystem = nullptr;
        c.NastavOznaceni("5-01c-bk");   // case does not count
        EXPECT_EQ(c.Link(), 1);
        EXPECT_EQ(c.klimaSystem, k);
        c.cisloSkupiny = 3;
        EXPECT_EQ(c.Link(), 0);
        EXPECT_EQ(c.klimaSystem, nullptr);
        c.usek = nullptr;
    }
    DataMistnostiUlohy = bylo;
}

// A panel consumer names itself by its panel and loses the panel's pressure of the mode at
// the branch's density: 0.6 m2 at 80 kg/h heating, 4066 Pa (the panel tests work it out).
TEST_F(NaVetviTest, PanelConsumerNamesItselfAndLoses)
{
    CMistnost m;
    strcpy(m.Cislo, "8");
    m.Index = 'c';
    CKUPanelGIH polozka;
    polozka.Nazev = "Panel 1000";
    polozka.Rozmer1 = 1000;
    polozka.Rozmer2 = 600;
    polozka.q_H = 100;
    CPanel* p = new CPanel;
    p->Mistnost = &m;
    p->Polozka = &polozka;
    p->M_H = 80;
    m.Panely.Array.Add(p);
    s.typ = 8;
    s.panel = p;
    s.flags = SPOTREBIC_PRACOVNI_KOPIE;
    EXPECT_STREQ(s.Dej_Nazev(), "8c-01W");
    EXPECT_STREQ(s.DejTextTyp(), "Panel 1000");
    EXPECT_EQ(s.Dej_dp(), 4066);
    Uloha->RezimVypoctu = 1;   // the panel has no cooling flow
    EXPECT_EQ(s.Dej_dp(), 0);
    Uloha->RezimVypoctu = 0;
    vetev->Kapalina = nullptr; // no density: no loss
    EXPECT_EQ(s.Dej_dp(), 0);
    vetev->Kapalina = &kapalina;

    CSpotrebicPudorysu plan;
    plan.typ = 8;
    plan.panel = p;
    EXPECT_STREQ(plan.DejTextNazev(), "8c-01W");
    EXPECT_STREQ(plan.DejTextTyp(), "Panel 1000");
    plan.panel = nullptr;
    s.panel = nullptr;
}

// With a loaded drawing the edited working copy's section gets its consumer texts anew, and
// an edited plan consumer is redrawn whatever the dialog answers; without one nothing is
// told.
TEST_F(NaVetviTest, EditsAreShownInTheLoadedDrawing)
{
    VykresSpy vykres;
    Uloha->GrafModul = &vykres;
    CSpotrebic kopie(s);
    kopie.flags |= SPOTREBIC_PRACOVNI_KOPIE;
    kopie.usek = usek.get();
    CSpotrebicPudorysu p;
    {
        AfxModalAnswerScope a(IDD_SPOTREBIC, IDCANCEL);
        AfxModalAnswerScope b(IDD_SPOTREBIC_TCH, IDCANCEL);
        kopie.Edituj(0, nullptr);
        p.Edituj(nullptr);
        EXPECT_TRUE(vykres.useky.empty());
        EXPECT_TRUE(vykres.spotrebice.empty());
        HandleVykresu = (HMODULE)1;
        kopie.Edituj(0, nullptr);
        p.Edituj(nullptr);
        HandleVykresu = NULL;
    }
    ASSERT_EQ(vykres.useky.size(), 1u);
    EXPECT_EQ(vykres.useky[0], usek.get());
    ASSERT_EQ(vykres.spotrebice.size(), 1u);
    EXPECT_EQ(vykres.spotrebice[0], &p);
    kopie.usek = nullptr;
    Uloha->GrafModul = nullptr;
}

// A loop's outputs take in its pipes laid in rooms: the rooms hold two supply sections of the
// loop (heating 100 + 50 W, cooling 30 + 10 W) and one of another loop.
TEST_F(NaVetviTest, LoopOutputsTakeInItsPipesInRooms)
{
    SmyckaNaUseku sm;
    sm.smycka->ID = 31;
    sm.smycka->QAs = 750;
    sm.smycka->QAs_C = 200;
    sm.smycka->flags = SMYCKA_TOPENI | SMYCKA_CHLAZENI;
    CDataTalvek data;
    CProvozniSkupina* ps = new CProvozniSkupina;
    data.ProvozniSkupiny.Array.Add(ps);
    CMistnost* m = new CMistnost;
    ASSERT_GE(ps->PridejMistnost(m), 0);
    CPlocha* p = new CPlocha;
    m->Plochy.Array.Add(p);
    const int smycky[] = {31, 31, 32};
    const double topi[] = {100, 50, 400};
    const double chladi[] = {30, 10, 90};
    for (int i = 0; i < 3; i++)
    {
        CUsekSmy* u = new CUsekSmy;
        u->IDSmycky = smycky[i];
        u->hodnota_2 = topi[i];
        u->hodnota_3 = chladi[i];
        (i == 0 ? p->Useky0 : p->Useky1).Array.Add(u);
    }
    CDataTalvek* bylo = DataMistnostiUlohy;
    DataMistnostiUlohy = &data;
    {
        CSpotrebic c;
        c.flags = SPOTREBIC_PRACOVNI_KOPIE;
        c.typ = 6;
        c.smycka = sm.smycka;
        c.usek = usek.get();
        EXPECT_EQ(c.Dej_Q_T(), 900);
        EXPECT_EQ(c.Dej_Q_Ch(), 240);
        EXPECT_STREQ(c.DejTextQpr(), "Qpr = 150 W");
        Uloha->RezimVypoctu = 1;
        EXPECT_STREQ(c.DejTextQpr(), "Qpr = 40 W");
        Uloha->RezimVypoctu = 0;
        c.usek = nullptr;

        CSpotrebicPudorysu plan;
        plan.typ = 6;
        plan.smycka = sm.smycka;
        EXPECT_STREQ(plan.DejTextQ(), "Qs = 900 W");
        EXPECT_STREQ(plan.DejTextQpr(), "Qpr = 150 W");
        plan.smycka = nullptr;
        plan.typ = 2;
        EXPECT_STREQ(plan.DejTextQpr(), "");
    }
    DataMistnostiUlohy = bylo;
}

} // namespace
