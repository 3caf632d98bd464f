// Valve characteristic and presetting: the kv at a setting, the smallest loss, the setting
// for a required loss (towards the more open and, for the reference valve, the more closed
// setting), the setting for a kv and the nominal-flow rule of the flow regulators. Expected
// values are worked out by hand from kvPozad = M·√(100/(Δp·ρ)) and Δp = 100·M²/(ρ·kv²).
#include <limits.h>
#include <math.h>

#include <memory>
#include <string>
#include <vector>

#include "CallStack.h"
#include "KUVentil.h"
#include "commdef.h"
#include "model_test_util.h"
#include "tracecapture.h"

namespace {

struct Radek
{
    double Np, kv, Xp;
    const char* Pr;
};

class Ventil : public ModelTest
{
protected:
    // The program's threads carry a call stack, which the calculation's entries go on.
    void SetUp() override
    {
        ModelTest::SetUp();
        CallStackSkipBenchmark();
        m_zasobnik.reset(new CCallStack);
    }
    void TearDown() override
    {
        VypocetXp = 0;
        m_zasobnik.reset();
        ModelTest::TearDown();
    }
    std::unique_ptr<CCallStack> m_zasobnik;
    // A size DN 15 of a type of the code, with table A rows numbered from 1.
    CDNVentilu* Velikost(int kod, const std::vector<Radek>& radky, int dn = 15, int index = 0)
    {
        typ.Kod = kod;
        CDNVentilu* v = new CDNVentilu;
        v->DN = dn;
        v->IndexDN = index;
        int pc = 1;
        for (const Radek& r : radky)
        {
            CNastA* a = new CNastA;
            a->PC = pc++;
            a->Np = r.Np;
            a->kv = r.kv;
            a->Xp = r.Xp;
            if (r.Pr) strcpy(a->Pr, r.Pr);
            v->NastaveniA.Add(a);
        }
        EXPECT_GE(typ.ZaradDN(v), 0);
        return v;
    }
    CKUVentilu typ;
};

struct Nastaveni
{
    double Np = -1, kv = -1, Xp = -1, XpVyp = NoValue;
    char text[32] = "";
    char znacka[4] = "";
    int dp = -1;
    int vysledek = -1;
};

Nastaveni Nastav(const CDNVentilu& v, int dpPozad, double M, double NpMin = 0.0, double rho = 1000.0)
{
    Nastaveni n;
    n.vysledek = v.Dej_Nastaveni(dpPozad, NpMin, rho, M, &n.Np, &n.kv, &n.Xp, &n.XpVyp, n.text, n.znacka, &n.dp);
    return n;
}

Nastaveni NastavRef(const CDNVentilu& v, int dpPozad, double M, bool reference = true)
{
    Nastaveni n;
    strcpy(n.znacka, reference ? "R" : "");
    n.vysledek = v.Dej_Nastaveni2(dpPozad, 0.0, 1000.0, M, &n.Np, &n.kv, &n.Xp, &n.XpVyp, n.text, n.znacka, &n.dp);
    return n;
}

const std::vector<Radek> Tri = { { 1, 0.5, 0 }, { 2, 1.0, 0 }, { 3, 1.5, 0 } };
const std::vector<Radek> Ctyri = { { 1, 0.5, 0 }, { 2, 1.0, 0 }, { 3, 1.5, 0 }, { 4, 2.0, 0 } };

// ---- characteristic ---------------------------------------------------------------------

TEST_F(Ventil, KvAtASettingByCode)
{
    struct Pripad
    {
        int kod;
        std::vector<Radek> radky;
        double Np, NpPo, kv;
    };
    const std::vector<Radek> r120 = { { 1, 0.1, 0 }, { 2, 0.2, 0 }, { 3, 0.3, 0 } };
    const std::vector<Radek> r12 = { { 1, 0.1, 0 }, { 2, 0.3, 0 } };
    const Pripad pripady[] = {
        { 120, r120, 1.4, 2.0, 0.2 },
        { 120, r120, 0.5, 1.0, 0.1 },
        { 120, r120, 7.0, 3.0, 0.3 },
        { 121, r12, 1.44, 1.4, 0.18 },
        { 121, r12, 1.45, 1.5, 0.2 },
        { 122, r12, 1.3, 1.4, 0.18 },  // five steps of 0.04; the first x not below Np
        { 122, r12, 1.6, 1.6, 0.22 },  // 1 + 3·0.2 is reached, not passed to 1.8
        { 122, r12, 1.2, 1.2, 0.14 },
        { 122, { { 1.0, 0.1, 0 }, { 1.1, 0.2, 0 } }, 1.05, 1.1, 0.2 },  // one step, onto the row
        { 125, r12, 1.2, 1.5, 0.2 },
        { 125, { { 1, 0.1, 0 }, { 3, 0.5, 0 } }, 2.9, 3.0, 0.5 },  // four half steps end on the row
        { 129, { { 1, 0.1, 0 }, { 3, 0.5, 0 } }, 2.5, 2.5, 0.4 },
        { 110, r120, 2.5, 2.5, 0.1 },
        { 126, r120, 2.0, 2.0, 0.0 },
        { 180, r120, 2.0, 2.0, 0.0 },
    };
    for (const Pripad& p : pripady)
    {
        typ.SeznamDN.Array.DeleteAll();
        CDNVentilu* v = Velikost(p.kod, p.radky);
        double Np = p.Np;
        EXPECT_NEAR(v->Dej_kvProNastaveni(Np), p.kv, 1e-12) << p.kod << " Np " << p.Np;
        EXPECT_NEAR(Np, p.NpPo, 1e-12) << p.kod << " Np " << p.Np;
    }
    // Above 200 the kvs whatever the setting; nothing for 211, 221 and a setting without value.
    typ.SeznamDN.Array.DeleteAll();
    CDNVentilu* v = Velikost(205, {});
    v->kvs = 2.5;
    double Np = 40.0;
    EXPECT_EQ(v->Dej_kvProNastaveni(Np), 2.5);
    typ.Kod = 211;
    EXPECT_EQ(v->Dej_kvProNastaveni(Np), 0.0);
    typ.Kod = 205;
    Np = NoValue;
    EXPECT_EQ(v->Dej_kvProNastaveni(Np), 0.0);
    Np = NAN;
    EXPECT_EQ(v->Dej_kvProNastaveni(Np), 0.0);
}

TEST_F(Ventil, ThermostaticRowsAtTwoKelvin)
{
    CDNVentilu* v = Velikost(138, { { 0, 0.3, 1.0 }, { 0, 0.5, 2.0 }, { 0, 0.8, 3.0 } });
    double Np = 5.0;
    EXPECT_EQ(v->Dej_kvProNastaveni(Np), 0.5);
    EXPECT_EQ(Np, 5.0);
    double hodnota = 0;
    EXPECT_STREQ(v->Dej_TextNastaveni(1, &hodnota), "Xp= 2.00");
    EXPECT_EQ(hodnota, 2.0);
    EXPECT_STREQ(v->Dej_TextNastaveni(3, &hodnota), "");

    typ.SeznamDN.Array.DeleteAll();
    v = Velikost(158, { { 1, 0.2, 1.0 }, { 2, 0.4, 2.0 }, { 3, 0.6, 2.0 }, { 4, 0.9, 3.0 } });
    Np = 2.5;
    EXPECT_EQ(v->Dej_kvProNastaveni(Np), 0.6);
    EXPECT_EQ(Np, 3.0);
    Np = 3.5;  // no rated row reaches it: the last rated one
    EXPECT_EQ(v->Dej_kvProNastaveni(Np), 0.6);
    EXPECT_EQ(Np, 3.0);
}

TEST_F(Ventil, RowsTextsAndMiddleSetting)
{
    CDNVentilu* v = Velikost(120, { { 1, 0.1, 0 }, { 2, 0.2, 0 }, { 0, 0.7, 0 } });
    EXPECT_EQ(v->Dej_kvRadku(1), 0.2);
    EXPECT_EQ(v->Dej_kvRadku(INT_MAX), 0.7);  // beyond the last row: the last row
    EXPECT_EQ(v->Dej_kvRadku(2), 0.0);        // a row without setting, Alfa and Xp
    double hodnota = -1;
    EXPECT_STREQ(v->Dej_TextNastaveni(0, &hodnota), "Np= 1.00");
    EXPECT_EQ(hodnota, 1.0);
    v->kvs = 3.0;
    typ.Kod = 205;
    EXPECT_EQ(v->Dej_kvRadku(INT_MAX), 3.0);
    typ.Kod = 211;
    EXPECT_EQ(v->Dej_kvRadku(INT_MAX), 0.0);
    typ.Kod = 221;
    EXPECT_EQ(v->Dej_kvRadku(INT_MAX), 0.0);
    typ.Kod = 202;
    EXPECT_STREQ(v->Dej_TextNastaveni(5, &hodnota), "Np=1");
    EXPECT_EQ(hodnota, 1.0);
    typ.Kod = 180;
    EXPECT_STREQ(v->Dej_TextNastaveni(2, &hodnota), "Np=2");
    EXPECT_EQ(hodnota, 2.0);

    // Row-numbered valves.
    typ.SeznamDN.Array.DeleteAll();
    v = Velikost(181, { { 1.0, 0.1, 0 }, { 2.04, 0.2, 0 } });
    CNastA* radek = nullptr;
    EXPECT_EQ(v->NajdiRadekNp(2.0, &radek), 1);
    ASSERT_NE(radek, nullptr);
    EXPECT_EQ(radek->PC, 2);
    EXPECT_EQ(v->NajdiRadekNp(NoValue, &radek), 0);
    EXPECT_EQ(v->NajdiRadekNp(3.0, &radek), 0);
    EXPECT_EQ(v->Dej_RadekCislo(1, &radek), 1);
    EXPECT_EQ(radek->PC, 2);
    EXPECT_EQ(v->Dej_RadekCislo(2, &radek), 0);
    EXPECT_EQ(v->Dej_RadekCislo(-1, &radek), 0);

    // Middle setting of code 129: of two rows their mean, of three the middle row.
    typ.SeznamDN.Array.DeleteAll();
    v = Velikost(129, { { 1, 0.1, 0 }, { 3, 0.5, 0 } });
    double Np = 0, kv = 0;
    EXPECT_EQ(v->Dej_StredniNastaveni(&Np, &kv), 1);
    EXPECT_DOUBLE_EQ(Np, 2.0);
    EXPECT_NEAR(kv, 0.3, 1e-12);
    CNastA* treti = new CNastA;
    treti->PC = 3;
    treti->Np = 5;
    treti->kv = 0.9;
    v->NastaveniA.Add(treti);
    EXPECT_EQ(v->Dej_StredniNastaveni(&Np, &kv), 1);
    EXPECT_EQ(Np, 3.0);
    EXPECT_DOUBLE_EQ(kv, 0.5);
    typ.Kod = 120;
    EXPECT_EQ(v->Dej_StredniNastaveni(&Np, &kv), 0);
}

TEST_F(Ventil, SmallestLossAtTheMostOpenAllowedSetting)
{
    CDNVentilu* v = Velikost(120, Tri);
    EXPECT_EQ(v->Dej_dpMin(1000.0, 500.0), 11111);  // kv 1.5
    v->NpMax = 2.5;
    EXPECT_EQ(v->Dej_dpMin(1000.0, 500.0), 25000);  // kv 1.0
    v->NpMax = 0.5;
    EXPECT_EQ(v->Dej_dpMin(1000.0, 500.0), 100000);  // the first row whatever the limit
    EXPECT_EQ(v->Dej_dpMin(0.0, 500.0), 0);

    // Without the computed Xp only rated rows count.
    typ.SeznamDN.Array.DeleteAll();
    v = Velikost(138, { { 0, 0.3, 1.0 }, { 0, 0.5, 2.0 }, { 0, 1.0, 3.0 } });
    EXPECT_EQ(v->Dej_dpMin(1000.0, 100.0), 4000);  // kv 0.5
    VypocetXp = 1;
    EXPECT_EQ(v->Dej_dpMin(1000.0, 100.0), 1000);  // kv 1.0

    // Fixed kv: 205 adds the fixed pressure, 201 to 203 do not.
    typ.SeznamDN.Array.DeleteAll();
    v = Velikost(201, {});
    v->kvs = 1.0;
    v->Fc = 10;
    EXPECT_EQ(v->Dej_dpMin(1000.0, 1000.0), 100000);
    typ.Kod = 205;
    EXPECT_EQ(v->Dej_dpMin(1000.0, 1000.0), 110000);
    v->kvs = 0.0;  // no kvs, no density: the fixed part only, never a division by zero
    EXPECT_EQ(v->Dej_dpMin(1000.0, 1000.0), 10000);
    v->kvs = 1.0;
    EXPECT_EQ(v->Dej_dpMin(0.0, 1000.0), 10000);

    // 211: the loss of the first row whose flow limit lies above M; 1 Pa above all of them.
    typ.SeznamDN.Array.DeleteAll();
    v = Velikost(211, { { 100, 5, 0 }, { 300, 8, 0 } });
    EXPECT_EQ(v->Dej_dpMin(1000.0, 200.0), 8000);
    EXPECT_EQ(v->Dej_dpMin(1000.0, 400.0), 1);
}

TEST_F(Ventil, SmallestLossOfFlowTablesFromTheHighestVariant)
{
    typ.Kod = 167;
    for (int index = 0; index < 2; index++)
    {
        CDNVentilu* v = new CDNVentilu;
        v->DN = 15;
        v->IndexDN = index;
        for (int j = 0; j < 2; j++)
        {
            CNastC* c = new CNastC;
            c->PC = j + 1;
            c->V = 100.0 * (j + 1) * (index + 1);
            c->dpMin = 10.0 * (index + 1) + (j == 0 ? 5.0 : 2.0);  // the larger loss first
            v->NastaveniC.Add(c);
        }
        ASSERT_GE(typ.ZaradDN(v), 0);
    }
    const CDNVentilu* prvni = typ.Dej_DN(15, 0);
    EXPECT_EQ(prvni->Dej_dpMin(1000.0, 100.0), 22000);  // the last row of variant 1
    typ.Kod = 169;
    EXPECT_EQ(prvni->Dej_dpMin(1000.0, 100.0), 25000);  // the largest of variant 1
}

// ---- presetting towards the more open setting -------------------------------------------

TEST_F(Ventil, PresettingOfDiscreteSettings)
{
    struct Pripad
    {
        double NpMax, NpMin;
        int dpPozad;
        double Np, kv;
        const char* znacka;
        int dp;
    };
    const double bez = 1.7976931348623157e308;
    const Pripad pripady[] = {
        { bez, 0, 10000, 3, 1.5, "H", 11111 },   // kvPozad 1.581 above every row
        { bez, 0, 40000, 2, 1.0, "", 25000 },    // kvPozad 0.7906
        { 2.5, 0, 15000, 2, 1.0, "X", 25000 },   // kvPozad 1.291; the row with Np 3 lies above NpMax
        { bez, 2, 100000, 3, 1.5, "O", 11111 },  // kvPozad 0.5 raised to kv(2) = 1.0
        { bez, 0, 1000000, 1, 0.5, "D", 100000 },  // kvPozad 0.158 below the first row
        { bez, 0, 0, 3, 1.5, "H", 11111 },       // no requirement: as open as possible
        { 2.5, 0, 0, 2, 1.0, "X", 25000 },
        { 0.5, 0, 40000, 1, 0.5, "X", 100000 },  // a limit below the first setting: the first row
    };
    for (const Pripad& p : pripady)
    {
        typ.SeznamDN.Array.DeleteAll();
        CDNVentilu* v = Velikost(120, Tri);
        v->NpMax = p.NpMax;
        Nastaveni n = Nastav(*v, p.dpPozad, 500.0, p.NpMin);
        EXPECT_EQ(n.vysledek, 1);
        EXPECT_EQ(n.Np, p.Np) << p.dpPozad << " " << p.NpMax;
        EXPECT_EQ(n.kv, p.kv) << p.dpPozad << " " << p.NpMax;
        EXPECT_STREQ(n.znacka, p.znacka) << p.dpPozad << " " << p.NpMax;
        EXPECT_EQ(n.dp, p.dp) << p.dpPozad << " " << p.NpMax;
        EXPECT_EQ(n.XpVyp, NoValue);  // untouched by the table codes
    }
    // 126 takes the setting text of the row.
    typ.SeznamDN.Array.DeleteAll();
    CDNVentilu* v = Velikost(126, { { 1, 0.5, 0, "N1" }, { 2, 1.0, 0, "N2" }, { 3, 1.5, 0, "N3" } });
    Nastaveni n = Nastav(*v, 40000, 500.0);
    EXPECT_STREQ(n.text, "N2");
    EXPECT_EQ(n.dp, 25000);
}

TEST_F(Ventil, PresettingOfSteppedAndContinuousSettings)
{
    // 129: the exact kv, the setting interpolated (kvPozad 1.0 at 25 kPa and 500 kg/h).
    CDNVentilu* v = Velikost(129, { { 1, 0.5, 0 }, { 3, 1.5, 0 } });
    Nastaveni n = Nastav(*v, 25000, 500.0);
    EXPECT_NEAR(n.Np, 2.0, 1e-12);
    EXPECT_NEAR(n.kv, 1.0, 1e-12);
    EXPECT_EQ(n.dp, 25000);
    EXPECT_STREQ(n.znacka, "");

    // 121: steps of 0.1 up to the first kv not below kvPozad 0.25 (16 kPa at 100 kg/h).
    typ.SeznamDN.Array.DeleteAll();
    v = Velikost(121, { { 1, 0.2, 0 }, { 2, 0.4, 0 } });
    n = Nastav(*v, 16000, 100.0);
    EXPECT_NEAR(n.Np, 1.3, 1e-12);
    EXPECT_NEAR(n.kv, 0.26, 1e-12);
    EXPECT_EQ(n.dp, 14793);

    // 122: kvPozad 0.2 (25 kPa at 100 kg/h) is reached at the third step, 1.6.
    typ.SeznamDN.Array.DeleteAll();
    v = Velikost(122, { { 1, 0.1, 0 }, { 2, 0.3, 0 } });
    n = Nastav(*v, 25000, 100.0);
    EXPECT_EQ(n.Np, 1.6);
    EXPECT_NEAR(n.kv, 0.22, 1e-12);
    EXPECT_EQ(n.dp, 20661);
    v->NpMax = 1.6;
    n = Nastav(*v, 25000, 100.0);
    EXPECT_STREQ(n.znacka, "X");

    // 125: half steps; kvPozad 0.25 (16 kPa at 100 kg/h) between kv 0.2 and 0.3.
    typ.SeznamDN.Array.DeleteAll();
    v = Velikost(125, { { 1, 0.1, 0 }, { 2, 0.3, 0 } });
    n = Nastav(*v, 16000, 100.0);
    EXPECT_EQ(n.Np, 2.0);
    EXPECT_NEAR(n.kv, 0.3, 1e-12);
    EXPECT_STREQ(n.znacka, "H");  // the last row's setting reached
}

TEST_F(Ventil, PresettingOfThermostaticValves)
{
    // kvPozad 0.4 at 6250 Pa and 100 kg/h.
    CDNVentilu* v = Velikost(138, { { 1, 0.3, 1.0 }, { 2, 0.5, 2.0 }, { 3, 0.8, 3.0 } });
    Nastaveni n = Nastav(*v, 6250, 100.0);
    EXPECT_EQ(n.Xp, 2.0);
    EXPECT_EQ(n.kv, 0.5);
    EXPECT_EQ(n.Np, 0.0);
    EXPECT_NEAR(n.XpVyp, 1.5, 1e-12);
    EXPECT_EQ(n.dp, 4000);
    VypocetXp = 1;
    n = Nastav(*v, 6250, 100.0);
    EXPECT_EQ(n.Np, 2.0);
    EXPECT_NEAR(n.kv, 0.4, 1e-12);
    EXPECT_NEAR(n.Xp, 1.5, 1e-12);
    EXPECT_NEAR(n.XpVyp, 1.5, 1e-12);
    EXPECT_EQ(n.dp, 6250);
    EXPECT_STREQ(n.znacka, "");
    n = Nastav(*v, 0, 100.0);  // no requirement: the last row
    EXPECT_EQ(n.kv, 0.8);
    EXPECT_STREQ(n.znacka, "H");
    VypocetXp = 0;

    // 158 and 148: rated rows only; kvPozad 0.5 (4000 Pa at 100 kg/h).
    const std::vector<Radek> radky = { { 1, 0.2, 2.0, "N1" }, { 2, 0.4, 2.0, "N2" }, { 3, 0.6, 2.0, "N3" } };
    typ.SeznamDN.Array.DeleteAll();
    v = Velikost(158, radky);
    n = Nastav(*v, 4000, 100.0);
    EXPECT_EQ(n.Np, 3.0);
    EXPECT_EQ(n.kv, 0.6);
    EXPECT_EQ(n.Xp, 2.0);
    EXPECT_NEAR(n.XpVyp, 1.5, 1e-12);
    EXPECT_STREQ(n.znacka, "H");
    EXPECT_EQ(n.dp, 2778);
    typ.Kod = 148;
    n = Nastav(*v, 4000, 100.0);
    EXPECT_STREQ(n.text, "N3");
    EXPECT_EQ(n.Np, 0.0);
    EXPECT_EQ(n.kv, 0.6);
    v->NpMax = 2.0;
    n = Nastav(*v, 4000, 100.0);
    EXPECT_EQ(n.Np, 2.0);
    EXPECT_STREQ(n.text, "N2");
    EXPECT_STREQ(n.znacka, "X");

    // 130: the rated row, no setting.
    typ.Kod = 130;
    v->NpMax = 1.7976931348623157e308;
    n = Nastav(*v, 4000, 100.0);
    EXPECT_EQ(n.kv, 0.2);
    EXPECT_EQ(n.Np, 0.0);
}

TEST_F(Ventil, PresettingByFlowFixedKvAndFlowLimit)
{
    // 167 and 169: rows (V 100 l/h, 2 kPa) and (V 300 l/h, 4 kPa).
    typ.Kod = 167;
    CDNVentilu* v = new CDNVentilu;
    v->DN = 15;
    for (int j = 0; j < 2; j++)
    {
        CNastC* c = new CNastC;
        c->PC = j + 1;
        c->Np = j + 1;
        c->V = j == 0 ? 100.0 : 300.0;
        c->dpMin = j == 0 ? 2.0 : 4.0;
        strcpy(c->Pr, j == 0 ? "P1" : "P2");
        v->NastaveniC.Add(c);
    }
    ASSERT_GE(typ.ZaradDN(v), 0);
    struct Pripad
    {
        int kod;
        double M;
        const char* text;
        double Np;
        const char* znacka;
        int dp;
    };
    const Pripad pripady[] = {
        { 167, 50, "P1", 1, "<", 2000 },  { 167, 200, "P2", 2, "", 4000 }, { 167, 400, "P2", 2, ">", 4000 },
        { 169, 200, "", 1, "", 3000 },    { 169, 50, "", 1, "?", 2000 },   { 169, 400, "", 2, "?", 4000 },
    };
    for (const Pripad& p : pripady)
    {
        typ.Kod = p.kod;
        Nastaveni n = Nastav(*v, 10000, p.M);
        EXPECT_STREQ(n.text, p.text) << p.kod << " " << p.M;
        EXPECT_EQ(n.Np, p.Np) << p.kod << " " << p.M;
        EXPECT_STREQ(n.znacka, p.znacka) << p.kod << " " << p.M;
        EXPECT_EQ(n.dp, p.dp) << p.kod << " " << p.M;
    }
    // With a larger variant of the DN the flow above the table is only the most open row.
    CDNVentilu* vetsi = new CDNVentilu(*v);
    vetsi->IndexDN = 1;
    ASSERT_GE(typ.ZaradDN(vetsi), 0);
    typ.Kod = 167;
    EXPECT_STREQ(Nastav(*v, 10000, 400).znacka, "H");
    // No density: no flow to look up, and no division by zero.
    Nastaveni n = Nastav(*v, 10000, 200, 0.0, 0.0);
    EXPECT_EQ(n.dp, 0);
    EXPECT_STREQ(n.znacka, "");

    // Fixed kv: 2 m³/h and 5 kPa at 1000 kg/h: 25 000 + 5 000 Pa.
    typ.SeznamDN.Array.DeleteAll();
    v = Velikost(201, {});
    v->kvs = 2.0;
    v->Fc = 5;
    n = Nastav(*v, 10000, 1000.0);
    EXPECT_EQ(n.Np, 1.0);
    EXPECT_EQ(n.kv, 2.0);
    EXPECT_EQ(n.dp, 30000);
    typ.Kod = 205;  // the setting as per cent of Vmax (m³/h)
    v->Vmax = 2.0;
    n = Nastav(*v, 10000, 1000.0);
    EXPECT_EQ(n.Np, 50.0);
    EXPECT_EQ(n.dp, 30000);
    v->kvs = 0.0;  // a size without kvs: the fixed pressure only
    n = Nastav(*v, 10000, 1000.0);
    EXPECT_EQ(n.dp, 5000);
    v->kvs = 1e-200;  // a kvs whose square vanishes counts as none
    n = Nastav(*v, 10000, 1000.0);
    EXPECT_EQ(n.dp, 5000);
    v->kvs = 2.0;
    n = Nastav(*v, 10000, 1000.0, 0.0, 0.0);  // no density
    EXPECT_EQ(n.dp, 5000);
    EXPECT_EQ(n.Np, 0.0);

    // 211: the row whose flow limit lies above M.
    typ.SeznamDN.Array.DeleteAll();
    v = Velikost(211, { { 100, 5, 0 }, { 300, 8, 0 } });
    n = Nastav(*v, 10000, 200.0);
    EXPECT_EQ(n.Np, 300.0);
    EXPECT_EQ(n.dp, 8000);
    EXPECT_EQ(n.kv, 0.0);
}

TEST_F(Ventil, ASizeWithoutTypeOrRowsGetsNoSetting)
{
    CDNVentilu samotna;
    CNastA* a = new CNastA;
    a->PC = 1;
    a->Np = 1;
    a->kv = 1;
    samotna.NastaveniA.Add(a);
    tracecapture::Session::Instance().Begin();
    tracecapture::Take();
    Nastaveni n = Nastav(samotna, 10000, 500.0, 2.0);
    EXPECT_EQ(n.vysledek, 0);
    EXPECT_EQ(n.Np, 0.0);
    EXPECT_EQ(n.kv, 0.0);
    EXPECT_EQ(n.dp, 0);
    EXPECT_STREQ(n.znacka, "");
    EXPECT_EQ(NastavRef(samotna, 10000, 500.0).vysledek, 0);
    EXPECT_EQ(samotna.Dej_NastaveniProKv(1.0), NoValue);
    EXPECT_EQ(tracecapture::Take(), "DN ventilu nezna typ\nDN ventilu nezna typ\nDN ventilu nezna typ\n");

    CDNVentilu* v = Velikost(120, {});
    n = Nastav(*v, 10000, 500.0);
    EXPECT_EQ(n.vysledek, 1);
    EXPECT_EQ(n.kv, 0.0);
    EXPECT_EQ(n.dp, 0);
    EXPECT_EQ(v->Dej_NastaveniProKv(1.0), NoValue);
}

// ---- reference valve and presetting for a kv --------------------------------------------

TEST_F(Ventil, ReferenceValveRoundsTowardsTheMoreClosedSetting)
{
    // kvPozad 1.2 at 1000 Pa and 120 kg/h; the row with kv 1.5 would lose only 640 Pa.
    struct Pripad
    {
        int kod;
        int dpPozad;
        double M;
        double Np, kv;
        const char* znacka;
        int dp;
    };
    const Pripad pripady[] = {
        { 120, 1000, 120, 2.0, 1.0, "", 1440 },
        { 129, 1000, 120, 2.4, 1.2, "", 1000 },
        { 121, 1000, 120, 2.0, 1.0, "", 1440 },
        { 122, 1000, 120, 2.0, 1.0, "", 1440 },
        { 125, 1000, 120, 2.0, 1.0, "", 1440 },
        { 120, 1000, 160, 4.0, 2.0, "H", 640 },  // kvPozad 1.6 between the last two rows
        { 120, 0, 120, 4.0, 2.0, "H", 360 },
        { 120, 1000000, 120, 1.0, 0.5, "D", 5760 },  // kvPozad 0.12 below every row
        // kvPozad 1.4997 at 149.97 kg/h: the row with kv 1.5 loses 999.6 Pa, which rounds to
        // the required 1000, so the steps start from that row itself, downwards.
        { 120, 1000, 149.97, 2.0, 1.0, "", 2249 },
        { 121, 1000, 149.97, 2.9, 1.45, "", 1070 },
        { 125, 1000, 149.97, 2.5, 1.25, "", 1439 },
        { 129, 1000, 149.97, 2.9994, 1.4997, "", 1000 },
    };
    for (const Pripad& p : pripady)
    {
        typ.SeznamDN.Array.DeleteAll();
        CDNVentilu* v = Velikost(p.kod, Ctyri);
        Nastaveni n = NastavRef(*v, p.dpPozad, p.M);
        EXPECT_EQ(n.vysledek, 1);
        EXPECT_NEAR(n.Np, p.Np, 1e-12) << p.kod << " " << p.M;
        EXPECT_NEAR(n.kv, p.kv, 1e-12) << p.kod << " " << p.M;
        EXPECT_STREQ(n.znacka, p.znacka) << p.kod << " " << p.M;
        EXPECT_EQ(n.dp, p.dp) << p.kod << " " << p.M;
    }
    // Without the reference mark the rounding is that of the ordinary presetting.
    typ.SeznamDN.Array.DeleteAll();
    CDNVentilu* v = Velikost(120, Ctyri);
    EXPECT_EQ(NastavRef(*v, 1000, 120, false).Np, 3.0);
    EXPECT_EQ(Nastav(*v, 1000, 120).Np, 3.0);

    // 138 with the computed Xp: the most open row, and the Xp of the exact kv from 2 K.
    typ.SeznamDN.Array.DeleteAll();
    v = Velikost(138, { { 1, 0.3, 1.0 }, { 2, 0.5, 2.0 }, { 3, 0.8, 3.0 } });
    VypocetXp = 1;
    Nastaveni n = NastavRef(*v, 6250, 100.0);  // kvPozad 0.4
    EXPECT_EQ(n.Np, 3.0);
    EXPECT_EQ(n.kv, 0.8);
    EXPECT_NEAR(n.XpVyp, 2.5, 1e-12);
    EXPECT_STREQ(n.znacka, "H");

    // 158 from the most open rated row down: the first below kvPozad 0.5.
    typ.SeznamDN.Array.DeleteAll();
    VypocetXp = 0;
    v = Velikost(158, { { 1, 0.2, 2.0 }, { 2, 0.4, 2.0 }, { 3, 0.6, 2.0 } });
    n = NastavRef(*v, 4000, 100.0);
    EXPECT_EQ(n.Np, 2.0);
    EXPECT_EQ(n.kv, 0.4);
    EXPECT_STREQ(n.znacka, "");
}

TEST_F(Ventil, PresettingForAGivenKv)
{
    struct Pripad
    {
        int kod;
        std::vector<Radek> radky;
        double kv, Np;
    };
    const Pripad pripady[] = {
        { 120, Tri, 1.2, 3.0 },  // the first row above the kv
        { 120, Tri, 2.0, 3.0 },
        { 120, Tri, 0.2, 1.0 },
        { 129, { { 1, 0.5, 0 }, { 3, 1.5, 0 } }, 1.0, 2.0 },
        { 121, { { 1, 0.2, 0 }, { 2, 0.4, 0 } }, 0.25, 1.3 },
        { 122, { { 1, 0.1, 0 }, { 2, 0.3, 0 } }, 0.2, 1.6 },
        { 110, Tri, 9.0, 1.0 },
        { 126, Tri, 1.2, NoValue },
        { 130, { { 1, 0.5, 2.0 } }, 0.4, NoValue },
        { 138, { { 1, 0.5, 2.0 } }, 0.4, NoValue },
        { 148, { { 1, 0.2, 2.0 }, { 2, 0.4, 2.0 } }, 0.3, NoValue },  // rated rows give texts
        { 158, { { 1, 0.2, 2.0 }, { 2, 0.4, 2.0 } }, 0.3, 2.0 },
        { 205, {}, 1.0, NoValue },
        { 201, {}, 1.0, 1.0 },
        { 211, Tri, 1.0, NoValue },
    };
    for (const Pripad& p : pripady)
    {
        typ.SeznamDN.Array.DeleteAll();
        CDNVentilu* v = Velikost(p.kod, p.radky);
        EXPECT_NEAR(v->Dej_NastaveniProKv(p.kv), p.Np, 1e-12) << p.kod << " kv " << p.kv;
    }
    typ.SeznamDN.Array.DeleteAll();
    CDNVentilu* v = Velikost(120, Tri);
    EXPECT_EQ(v->Dej_NastaveniProKv(NoValue), NoValue);
    v->NpMax = 2.5;
    EXPECT_EQ(v->Dej_NastaveniProKv(1.2), 2.0);
}

// ---- nominal-flow presetting ------------------------------------------------------------

struct NastaveniD
{
    double Vn = -1, Np = -1, kvs = -1;
    CNastD* radek = nullptr;
    char text[32] = "x";
    char oznaceni[32] = "x";
    char znacka[4] = "x";
    int dp = -1;
};

CDNVentilu* VelikostD(CKUVentilu& typ, int dn, int index, const std::vector<double>& Vn, double Vmin = 0.0,
                      double Vmax = 0.0)
{
    CDNVentilu* v = new CDNVentilu;
    v->DN = dn;
    v->IndexDN = index;
    v->Vmin = Vmin;
    v->Vmax = Vmax;
    for (size_t i = 0; i < Vn.size(); i++)
    {
        CNastD* d = new CNastD;
        d->PC = (int)i + 1;
        d->Np = (double)(i + 1);
        d->Vn = Vn[i];
        d->Fc = 15.0;
        d->Provedeni.Format("N%d/%d", dn, (int)i + 1);
        d->OznaceniTypu = "Regulátor průtoku";
        d->DN = v;
        v->NastaveniD.Add(d);
    }
    EXPECT_GE(typ.ZaradDN(v), 0);
    return v;
}

TEST_F(Ventil, NominalFlowPresetting)
{
    typ.Kod = 222;
    CDNVentilu* v = VelikostD(typ, 15, 0, { 300.0, 600.0 });
    NastaveniD d;
    EXPECT_EQ(v->Dej_Nastaveni_D(1000.0, 400.0, &d.Vn, &d.Np, &d.kvs, &d.radek, d.text, d.oznaceni, d.znacka, &d.dp), 1);
    EXPECT_EQ(d.Vn, 600.0);
    EXPECT_EQ(d.Np, 2.0);
    EXPECT_EQ(d.dp, 15000);  // kvs 0: only the pressure the regulator needs
    EXPECT_EQ(d.radek, v->NastaveniD.Array.At(1));
    EXPECT_STREQ(d.text, "N15/2");
    EXPECT_STREQ(d.oznaceni, "Regulátor průtoku");
    EXPECT_STREQ(d.znacka, "");
    v->NastaveniD.Array.At(1)->kvs = 2.0;  // + 160 000/1000 · 100/4
    EXPECT_EQ(v->Dej_Nastaveni_D(1000.0, 400.0, &d.Vn, &d.Np, &d.kvs, &d.radek, d.text, d.oznaceni, d.znacka, &d.dp), 1);
    EXPECT_EQ(d.dp, 19000);
    EXPECT_EQ(d.kvs, 2.0);

    // No row takes the flow.
    EXPECT_EQ(v->Dej_Nastaveni_D(1000.0, 700.0, &d.Vn, &d.Np, &d.kvs, &d.radek, d.text, d.oznaceni, d.znacka, &d.dp), 0);
    EXPECT_STREQ(d.znacka, "?");
    EXPECT_EQ(d.dp, 0);
    typ.IndexKodu = 22;
    EXPECT_EQ(v->Dej_Nastaveni_D(1000.0, 4000.0, &d.Vn, &d.Np, &d.kvs, &d.radek, d.text, d.oznaceni, d.znacka, &d.dp), 0);
    EXPECT_STREQ(d.znacka, "!");

    // Code index 32 accepts 90 to 3750 kg/h: a fitting row still carries the mark.
    typ.Kod = 221;
    typ.IndexKodu = 32;
    EXPECT_EQ(v->Dej_Nastaveni_D(1000.0, 80.0, &d.Vn, &d.Np, &d.kvs, &d.radek, d.text, d.oznaceni, d.znacka, &d.dp), 1);
    EXPECT_STREQ(d.znacka, "!");
    EXPECT_EQ(d.Vn, 300.0);

    // Fixed kv of codes 201 to 203.
    typ.Kod = 203;
    v->kvs = 2.0;
    v->Fc = 5;
    EXPECT_EQ(v->Dej_Nastaveni_D(1000.0, 1000.0, &d.Vn, &d.Np, &d.kvs, &d.radek, d.text, d.oznaceni, d.znacka, &d.dp), 1);
    EXPECT_EQ(d.dp, 30000);
    EXPECT_EQ(d.Np, 1.0);
    EXPECT_EQ(d.kvs, 2.0);

    // No density, no type.
    tracecapture::Session::Instance().Begin();
    tracecapture::Take();
    EXPECT_EQ(v->Dej_Nastaveni_D(NoValue, 100.0, &d.Vn, &d.Np, &d.kvs, &d.radek, d.text, d.oznaceni, d.znacka, &d.dp), 0);
    EXPECT_EQ(v->Dej_Nastaveni_D(0.0, 100.0, &d.Vn, &d.Np, &d.kvs, &d.radek, d.text, d.oznaceni, d.znacka, &d.dp), 0);
    CDNVentilu samotna;
    EXPECT_EQ(samotna.Dej_Nastaveni_D(1000.0, 100.0, &d.Vn, &d.Np, &d.kvs, &d.radek, d.text, d.oznaceni, d.znacka, &d.dp), 0);
    EXPECT_EQ(tracecapture::Take(),
              "CDNVentilu::Dej_Nastaveni_D(), neni urceno Ro, nastaveni nelze urcit.\n"
              "CDNVentilu::Dej_Nastaveni_D(), neni urceno Ro, nastaveni nelze urcit.\n"
              "DN ventilu nezna typ\n");
}

TEST_F(Ventil, NominalFlowChoosesTheSize)
{
    // Code 221 with the size chosen by the calculation.
    typ.Kod = 221;
    typ.IndexKodu = 31;
    VelikostD(typ, 15, 0, { 200.0, 400.0 });
    CDNVentilu* dn20 = VelikostD(typ, 20, 0, { 800.0 });
    NastaveniD d;
    EXPECT_EQ(typ.Dej_NastaveniDN_D(1000.0, 500.0, &d.Vn, &d.Np, &d.kvs, &d.radek, d.text, d.oznaceni, d.znacka, &d.dp), 1);
    ASSERT_NE(d.radek, nullptr);
    EXPECT_EQ(d.radek->DN, dn20);
    EXPECT_EQ(d.Vn, 800.0);
    EXPECT_STREQ(d.znacka, "");
    // Above every row: the most open row of the largest size, marked only outside the product's range.
    EXPECT_EQ(typ.Dej_NastaveniDN_D(1000.0, 2000.0, &d.Vn, &d.Np, &d.kvs, &d.radek, d.text, d.oznaceni, d.znacka, &d.dp), 1);
    EXPECT_EQ(d.Vn, 800.0);
    EXPECT_STREQ(d.znacka, "");
    EXPECT_EQ(typ.Dej_NastaveniDN_D(1000.0, 4000.0, &d.Vn, &d.Np, &d.kvs, &d.radek, d.text, d.oznaceni, d.znacka, &d.dp), 1);
    EXPECT_STREQ(d.znacka, "!");
    CKUVentilu prazdny;
    EXPECT_EQ(prazdny.Dej_NastaveniDN_D(1000.0, 500.0, &d.Vn, &d.Np, &d.kvs, &d.radek, d.text, d.oznaceni, d.znacka, &d.dp), 0);
    EXPECT_STREQ(d.znacka, "?");

    // Code 225: DN 15 has the variants 10 and 30 kPa, DN 20 the variant 30; 20 kPa are needed.
    CKUVentilu reg;
    reg.Kod = 225;
    VelikostD(reg, 15, 10, { 1000.0 }, 0.0, 1000.0);
    VelikostD(reg, 15, 30, { 1000.0 }, 0.0, 100.0);
    CDNVentilu* dn20v30 = VelikostD(reg, 20, 30, { 1000.0 }, 0.0, 1000.0);
    CDNVentilu* vybrana = nullptr;
    EXPECT_EQ(reg.VyberDN_Nastaveni_D(1000.0, 500.0, 20000, &d.Vn, &d.Np, &d.kvs, &vybrana, &d.radek, d.text,
                                      d.oznaceni, d.znacka, &d.dp), 1);
    EXPECT_EQ(vybrana, dn20v30);
    EXPECT_EQ(d.Vn, 1000.0);
    // A flow inside DN 15's 30 kPa variant takes that one.
    EXPECT_EQ(reg.VyberDN_Nastaveni_D(1000.0, 50.0, 20000, &d.Vn, &d.Np, &d.kvs, &vybrana, &d.radek, d.text,
                                      d.oznaceni, d.znacka, &d.dp), 1);
    EXPECT_EQ(vybrana, reg.Dej_DN(15, 30));
    // Nothing suits: nothing is set.
    vybrana = nullptr;
    d.Vn = -7;
    EXPECT_EQ(reg.VyberDN_Nastaveni_D(1000.0, 5000.0, 20000, &d.Vn, &d.Np, &d.kvs, &vybrana, &d.radek, d.text,
                                      d.oznaceni, d.znacka, &d.dp), 0);
    EXPECT_EQ(vybrana, nullptr);
    EXPECT_EQ(d.Vn, -7);
    EXPECT_EQ(reg.VyberDN_Nastaveni_D(1000.0, 0.0, 20000, &d.Vn, &d.Np, &d.kvs, &vybrana, &d.radek, d.text,
                                      d.oznaceni, d.znacka, &d.dp), 0);
}

}  // namespace
