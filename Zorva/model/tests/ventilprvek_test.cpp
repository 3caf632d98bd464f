// Valve elements and the regulation record of a consumer: pressure losses, presetting design
// in a section, texts, copies and every stored version (records built here byte by byte).
// Expected pressure losses are worked out by hand from Δp = M²/ρ · 100/kv² (M in kg/h).
#include <string.h>

#include <string>
#include <vector>

#include "KUVentil.h"
#include "KUZak.h"
#include "Ventil.h"
#include "commdef.h"
#include "prvky_test_util.h"
#include "ptools.h"
#include "str.h"

namespace {

class VentilPrvekTest : public PrvkyTest
{
};

struct Bod
{
    double Np, kv;
};

CDNVentilu* Velikost(int dn, int index, const std::vector<Bod>& radky, int fc = 0)
{
    CDNVentilu* v = new CDNVentilu;
    v->DN = dn;
    v->IndexDN = index;
    v->Fc = fc;
    for (size_t i = 0; i < radky.size(); i++)
    {
        CNastA* a = new CNastA;
        a->PC = (int)i + 1;
        a->Np = radky[i].Np;
        a->kv = radky[i].kv;
        v->NastaveniA.Add(a);
    }
    return v;
}

// A valve type of a model with linear presetting rows between the given points.
void Typ(CKUVentilu& typ, int model, const char* nazev = "V1")
{
    typ.Kod = model;
    StrCpyN(typ.NazevProVykres, nazev, sizeof typ.NazevProVykres);
    StrCpyN(typ.OznaceniTypu, "RTD-N 15", sizeof typ.OznaceniTypu);
    StrCpyN(typ.Provedeni, "přímý", sizeof typ.Provedeni);
    StrCpyN(typ.PoznamkaNaVykres, "s předregulací", sizeof typ.PoznamkaNaVykres);
}

void Vloz(CVentil& v, CKUVentilu& typ, int dn, int index)
{
    v.Typ = &typ;
    v.Velikost = typ.Dej_DN(dn, index);
    v.DN = dn;
    v.IndexDN = index;
}

// The number as the labels print it with the user's decimal separator.
std::string Cislo(const char* cela, const char* desetinna)
{
    return std::string(cela) + LocaleDecimalSeparator() + desetinna;
}

TEST_F(VentilPrvekTest, ArmatureGivenByKvLosesByItsKvAndIsNeverDesigned)
{
    CVentil v;
    EXPECT_EQ(v.Druh, -1);
    v.Druh = CVentil::vdKvArmatury;
    v.kv = 2.5;
    v.VypocetZtraty(1000.0, 500.0);
    EXPECT_EQ(v.dp, 4000);  // 500² / 1000 · 100 / 2.5²

    structUsekPrvku u;
    u.M = 900.0;
    u.ro = 1000.0;
    u.dpVl = 100;
    v.Vypocet(u);
    EXPECT_EQ(v.dp, 4000);
    StrCpyN(v.Text, "Měřič tepla", sizeof v.Text);
    EXPECT_STREQ(v.DejTyp(), "KV armatury");
    EXPECT_STREQ(v.DejPopisNaVykres(), "Měřič tepla");
}

TEST_F(VentilPrvekTest, DensitiesOfTheSection)
{
    CKapalina voda;
    StrCpyN(voda.Kod, "100", sizeof voda.Kod);
    structUsekPrvku u;
    u.Kapalina = &voda;
    u.tw1 = 80.0;
    u.dt = 20.0;
    // Water: ρ = 1006 − 0.26 t − 0.0022 t².
    EXPECT_NEAR(u.Dej_roVentilu(), 1006.0 - 0.26 * 80 - 0.0022 * 6400, 1e-9);
    u.Zpatecka = 1;
    EXPECT_NEAR(u.Dej_roVentilu(), 1006.0 - 0.26 * 60 - 0.0022 * 3600, 1e-9);
    u.tk = 70.0;
    EXPECT_NEAR(u.Dej_roVentilu(), 1006.0 - 0.26 * 70 - 0.0022 * 4900, 1e-9);
    EXPECT_NEAR(u.Dej_roZpatecky(), 1006.0 - 0.26 * 60 - 0.0022 * 3600, 1e-9);
    u.MaSpotrebic = 1;
    u.dtSpotrebice = 30.0;
    EXPECT_NEAR(u.Dej_roZpatecky(), 1006.0 - 0.26 * 50 - 0.0022 * 2500, 1e-9);
}

TEST_F(VentilPrvekTest, WrongIndexIsReportedWithSectionAndBranch)
{
    BoxRecorder boxy;
    CKUVentilu typ;
    Typ(typ, 129);
    typ.ZaradDN(Velikost(15, 1, {{1, 0.5}, {10, 5.0}}));
    typ.ZaradDN(Velikost(15, 2, {{1, 0.5}, {10, 5.0}}));
    CVentil v;
    v.Druh = CVentil::vdVentil;
    Vloz(v, typ, 15, 2);
    structUsekPrvku u;
    u.Cislo = 7;
    u.OznaceniVetve = "V3a";
    u.M = 500.0;
    u.ro = 1000.0;
    u.dpVl = 2000;
    v.Vypocet(u);
    ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
    EXPECT_EQ(BoxRecorder::Texts()[0],
              "V ůseku 7 větve V3a je chybně zadany ventil.\n Ma-li DN vice indexu, pak musi začínat indexem 0");
    EXPECT_EQ(v.IndexDN, 0);
    EXPECT_EQ(v.Velikost, nullptr);
    EXPECT_EQ(v.dp, 0);
}

TEST_F(VentilPrvekTest, DesignStepsThroughTheVariantsWhileTheLargestKvIsNotEnough)
{
    BoxRecorder boxy;
    CKUVentilu typ;
    Typ(typ, 129);
    typ.ZaradDN(Velikost(15, 0, {{1, 0.2}, {10, 1.0}}));
    typ.ZaradDN(Velikost(15, 1, {{1, 0.5}, {10, 2.0}}));
    typ.ZaradDN(Velikost(15, 2, {{1, 1.0}, {10, 6.0}}));
    CVentil v;
    v.Druh = CVentil::vdVentil;
    Vloz(v, typ, 15, 1);  // set back to variant 0 first
    structUsekPrvku u;
    u.M = 500.0;
    u.ro = 1000.0;
    u.dpVl = 1000;  // needs kv = 500 · √(100 / (1000 · 1000)) = 5
    v.Vypocet(u);
    EXPECT_TRUE(BoxRecorder::Texts().empty());
    EXPECT_EQ(v.IndexDN, 2);
    EXPECT_EQ(v.Velikost, typ.Dej_DN(15, 2));
    EXPECT_NEAR(v.kv, 5.0, 1e-9);
    EXPECT_EQ(v.dp, 1000);
    EXPECT_NE(v.Znacka[0], 'H');
    // Setting interpolated between (1; 1.0) and (10; 6.0).
    EXPECT_NEAR(v.Nastaveni, 1.0 + (5.0 - 1.0) / 5.0 * 9.0, 1e-9);

    // Without a further variant the mark stays 'H' on the last one.
    u.dpVl = 100;  // kv 15.8, more than any variant has
    v.Vypocet(u);
    EXPECT_EQ(v.Znacka[0], 'H');
    EXPECT_EQ(v.IndexDN, 2);
}

TEST_F(VentilPrvekTest, FixedSettingLosesAtTheDensityOfTheSectionEnd)
{
    CKapalina voda;
    StrCpyN(voda.Kod, "100", sizeof voda.Kod);
    CKUVentilu typ;
    Typ(typ, 129);
    typ.ZaradDN(Velikost(15, 0, {{1, 1.0}, {10, 10.0}}, 1));
    CVentil v;
    v.Druh = CVentil::vdVentil;
    Vloz(v, typ, 15, 0);
    v.FixNastaveni = 1;
    v.Nastaveni = 5.5;  // kv 5.5 on the line from (1; 1) to (10; 10)
    structUsekPrvku u;
    u.Kapalina = &voda;
    u.tw1 = 80.0;
    u.dt = 20.0;
    u.tk = 70.0;
    u.M = 500.0;
    u.ro = 1000.0;
    u.dpVl = 20000;  // not asked for: the setting is fixed
    v.Vypocet(u);
    const double ro = 1006.0 - 0.26 * 70 - 0.0022 * 4900;
    EXPECT_EQ(v.Nastaveni, 5.5);
    EXPECT_NEAR(v.kv, 5.5, 1e-12);
    EXPECT_EQ(v.dp, RoundToInt(500.0 * 500.0 / ro * 100.0 / (5.5 * 5.5)) + 1000);
}

TEST_F(VentilPrvekTest, PressureHoseLosesByItsLengthRow)
{
    CKUVentilu typ;
    Typ(typ, 262);
    CDNVentilu* velikost = Velikost(15, 0, {});
    CNastE* radek = new CNastE;
    radek->PC = 1;
    radek->Delka = 5000;
    radek->kvsHAD = 4.0;
    radek->kvsKON = 2.0;
    radek->Typ = "Hadice 5 m";
    radek->Provedeni = "nerez";
    velikost->NastaveniE.Add(radek);
    typ.ZaradDN(velikost);
    CVentil v;
    v.Druh = CVentil::vdHadice;
    Vloz(v, typ, 15, 0);
    v.Delka = 5000;
    v.VypocetZtraty(1000.0, 500.0);
    // Δp(4) = 1562.5 → 1563, Δp(2) = 6250: 5 · 1563 + 1.5 · 6250 = 17190.
    EXPECT_EQ(v.dp, 17190);
    EXPECT_EQ(v.Nastaveni, 4.0);
    EXPECT_EQ(v.kv2, 2.0);
    EXPECT_STREQ(v.Text, "Hadice 5 m");
    EXPECT_STREQ(v.TextNastaveni, "nerez");
    EXPECT_STREQ(v.DejDelku(), "L = 5000 mm");
    EXPECT_STREQ(v.DejPopisNaVykres(), "V1");

    // No row of that length: the entered values as they are.
    v.Delka = 3000;
    v.Nastaveni = 3.0;
    v.kv2 = 1.0;
    v.VypocetZtraty(1000.0, 500.0);
    // Δp(3) = 2777.8 → 2778, Δp(1) = 25000: RoundToInt(3 · 2778 + 1.5 · 25000) = 45834.
    EXPECT_EQ(v.dp, 45834);
}

// A nominal-flow type: rows of rising nominal flow (l/h), each with its kvs.
void TypPrutoku(CKUVentilu& typ, int podtyp)
{
    Typ(typ, 221);
    typ.IndexKodu = podtyp;
    CDNVentilu* velikost = Velikost(15, 0, {});
    velikost->kvs = 1.5;
    const double vn[3] = {100.0, 300.0, 600.0};
    const double kvs[3] = {0.5, 1.0, 2.0};
    for (int i = 0; i < 3; i++)
    {
        CNastD* r = new CNastD;
        r->PC = i + 1;
        r->Vn = vn[i];
        r->Np = i + 1;
        r->kvs = kvs[i];
        r->Provedeni = "N";
        r->OznaceniTypu = "AV 15";
        r->DN = velikost;
        velikost->NastaveniD.Add(r);
    }
    typ.ZaradDN(velikost);
}

// The pressure-loss run answers for the flow and density it is given, not for its section's.
TEST_F(VentilPrvekTest, LossOfAFlowRangeValveUsesItsArguments)
{
    CKUVentilu rozsah;
    TypPrutoku(rozsah, 21);
    CVentil v;
    v.Druh = CVentil::vdVentil;
    v.Typ = &rozsah;
    v.VypocetZtraty(1000.0, 250.0);  // 250 l/h: the 300 l/h row
    EXPECT_EQ(v.Vn, 300.0);
    EXPECT_EQ(v.kv, 1.0);
    EXPECT_EQ(v.Velikost, rozsah.Dej_DN(15, 0));
    EXPECT_EQ(v.DN, 15);
    EXPECT_EQ(v.dp, 6250);  // 250² / 1000 · 100 / 1²
    v.VypocetZtraty(1000.0, 500.0);  // 500 l/h: the 600 l/h row
    EXPECT_EQ(v.Vn, 600.0);
    EXPECT_EQ(v.dp, 6250);  // 500² / 1000 · 100 / 2²

    CKUVentilu hustota;
    TypPrutoku(hustota, 0);
    CVentil w;
    w.Druh = CVentil::vdVentil;
    Vloz(w, hustota, 15, 0);
    w.VypocetZtraty(1000.0, 50.0);
    EXPECT_EQ(w.Vn, 100.0);
    EXPECT_EQ(w.dp, 1000);  // 50² / 1000 · 100 / 0.5²
    w.VypocetZtraty(1000.0, 250.0);
    EXPECT_EQ(w.Vn, 300.0);
    EXPECT_EQ(w.dp, 6250);
    EXPECT_STREQ(w.DejTyp(), "AV 15");
}

TEST_F(VentilPrvekTest, SettingAndDrawingTexts)
{
    CKUVentilu t129;
    Typ(t129, 129);
    t129.ZaradDN(Velikost(15, 0, {{1, 0.5}, {10, 5.0}}));
    CVentil v;
    v.Druh = CVentil::vdVentil;
    Vloz(v, t129, 15, 0);
    v.Nastaveni = 3.5;
    EXPECT_EQ(std::string(v.DejNastaveni()), Cislo("3", "5ot."));
    v.Nastaveni = 3.0;
    EXPECT_STREQ(v.DejNastaveni(), "3ot.");
    v.Nastaveni = NoValue;
    EXPECT_STREQ(v.DejNastaveni(), "ot.");
    v.Nastaveni = 0.0;
    EXPECT_STREQ(v.DejNastaveni(), "0ot.");
    EXPECT_STREQ(v.DejDN(), "DN 15");
    EXPECT_STREQ(v.DejTyp(), "RTD-N 15");
    EXPECT_STREQ(v.DejProvedeni(), "přímý");
    EXPECT_STREQ(v.DejPoznamku(), "s předregulací");
    EXPECT_STREQ(v.DejDelku(), "");
    v.Velikost = nullptr;
    v.Nastaveni = 3.5;
    EXPECT_EQ(std::string(v.DejNastaveni()), "Np " + Cislo("3", "50 ot."));

    CKUVentilu t110;
    Typ(t110, 110);
    t110.ZaradDN(Velikost(15, 0, {{1, 1.0}}));
    Vloz(v, t110, 15, 0);
    v.Nastaveni = 4.0;
    EXPECT_STREQ(v.DejPopisNaVykres(), "V1/15");
    CKUVentilu t205;
    Typ(t205, 205);
    t205.ZaradDN(Velikost(15, 0, {}));
    Vloz(v, t205, 15, 0);
    v.Nastaveni = 40.0;
    EXPECT_STREQ(v.DejPopisNaVykres(), "V1/15/40%");
    EXPECT_STREQ(v.DejNastaveni(), "40%");
    v.Druh = CVentil::vdKohout;  // the setting is labelled on kind 1 only
    EXPECT_STREQ(v.DejPopisNaVykres(), "V1/15");
    v.Druh = CVentil::vdHadice;
    EXPECT_STREQ(v.DejPopisNaVykres(), "V1");
    // A size row with its own designation names the type.
    v.Velikost->IndexV = 101;
    StrCpyN(v.Velikost->Poznamka, "Vlastní 15", sizeof v.Velikost->Poznamka);
    EXPECT_STREQ(v.DejTyp(), "Vlastní 15");
}

TEST_F(VentilPrvekTest, CopyOfAValveElement)
{
    CKUVentilu typ;
    Typ(typ, 129);
    typ.ZaradDN(Velikost(15, 0, {{1, 0.5}, {10, 5.0}}));
    CVentil a;
    a.Id = 3;
    a.Druh = CVentil::vdVentil;
    Vloz(a, typ, 15, 0);
    a.CisloPrvku = 4;
    a.Nastaveni = 2.5;
    a.FixNastaveni = 1;
    a.kv = 1.7;
    a.dp = 900;
    a.Vn = 12.0;
    StrCpyN(a.Znacka, "X", sizeof a.Znacka);
    StrCpyN(a.Text, "vlastní", sizeof a.Text);
    CVentil b;
    b.Id = 9;
    b = a;
    EXPECT_EQ(b.Id, 9);
    EXPECT_EQ(b.Typ, &typ);
    EXPECT_EQ(b.Velikost, a.Velikost);
    EXPECT_EQ(b.CisloPrvku, 4);
    EXPECT_EQ(b.Nastaveni, 2.5);
    EXPECT_EQ(b.FixNastaveni, 1);
    EXPECT_STREQ(b.Text, "vlastní");
    EXPECT_EQ(b.kv, 0.0);
    EXPECT_EQ(b.dp, 0);
    EXPECT_EQ(b.Vn, 0.0);
    EXPECT_STREQ(b.Znacka, "");
    a.Druh = CVentil::vdKvArmatury;
    CVentil c(a);
    EXPECT_EQ(c.kv, 1.7);
    EXPECT_EQ(c.Id, 0);
}

// ---- stored versions of the valve element -------------------------------------------------

Bytes Ventil(int verze, int druh, double druheKv)
{
    Bytes b;
    PutFrame(b, 14820, verze);
    Put32(b, 41);  // identifier
    PutKatUdaje(b, 14821, "VENTILY.KAT", 5, 6, 7);
    Put32(b, 20);  // DN
    if (verze >= 3) Put32(b, 3);  // element number
    if (verze >= 1) Put32(b, 1);  // DN index
    PutDouble(b, 4.5);            // setting
    PutDouble(b, druheKv);
    Put32(b, 2500);               // length
    Put32(b, 1);                  // fixed setting
    if (verze >= 2) PutShortString(b, "Vodoměr");
    if (verze >= 4) Put32(b, druh);
    return b;
}

BOOL RegVentil(CIdStream& s)
{
    return RegistrujCVentil(s, FALSE) && RegistrujCRegSpot(s, FALSE);
}

TEST_F(VentilPrvekTest, EveryValveVersionReads)
{
    for (int verze = 0; verze <= 5; verze++)
    {
        SCOPED_TRACE(verze);
        CVentil v;
        ASSERT_TRUE(Nacti(Ventil(verze, 4, 0.75), v, RegVentil));
        EXPECT_EQ(v.Id, 41);
        EXPECT_STREQ(v.KatUdaje.Soubor, "VENTILY.KAT");
        EXPECT_EQ(v.DN, 20);
        EXPECT_EQ(v.CisloPrvku, verze >= 3 ? 3 : 0);
        EXPECT_EQ(v.IndexDN, verze >= 1 ? 1 : 0);
        EXPECT_EQ(v.Nastaveni, 4.5);
        EXPECT_EQ(v.kv2, 0.75);
        EXPECT_EQ(v.Delka, 2500);
        EXPECT_EQ(v.FixNastaveni, 1);
        EXPECT_STREQ(v.Text, verze >= 2 ? "Vodoměr" : "");
        EXPECT_EQ(v.Druh, verze >= 4 ? 4 : -1);
    }
    CVentil v;
    ASSERT_TRUE(Nacti(Ventil(5, 4, 0.75), v, RegVentil));
    EXPECT_EQ(Zapis(v, RegVentil), Ventil(5, 4, 0.75));

    // Kind 6: the kv travels in the slot of the second kv, from version 5 on.
    CVentil kv6;
    ASSERT_TRUE(Nacti(Ventil(5, 6, 2.5), kv6, RegVentil));
    EXPECT_EQ(kv6.kv, 2.5);
    EXPECT_EQ(kv6.kv2, 0.0);
    EXPECT_EQ(Zapis(kv6, RegVentil), Ventil(5, 6, 2.5));
    CVentil kv4;
    ASSERT_TRUE(Nacti(Ventil(4, 6, 2.5), kv4, RegVentil));
    EXPECT_EQ(kv4.kv, 0.0);
    EXPECT_EQ(kv4.kv2, 2.5);

    Bytes useknuty = Ventil(5, 4, 0.75);
    useknuty.pop_back();
    CVentil u;
    EXPECT_FALSE(Nacti(useknuty, u, RegVentil));
}

// ---- the regulation record ------------------------------------------------------------------

class RegSpotTest : public VentilPrvekTest
{
protected:
    void SetUp() override
    {
        VentilPrvekTest::SetUp();
        StrCpyN(m_voda.Kod, "100", sizeof m_voda.Kod);
        Typ(m_t1, 129, "RP1");
        m_t1.ZaradDN(Velikost(15, 0, {{1, 0.5}, {10, 10.0}}));
        Typ(m_t2, 129, "RP2");
        m_t2.ZaradDN(Velikost(15, 0, {{1, 1.0}, {10, 10.0}}));
        m_r.Typ[0] = &m_t1;
        m_r.Velikost[0] = m_t1.Dej_DN(15, 0);
        m_r.DN[0] = 15;
        m_r.Typ[1] = &m_t2;
        m_r.Velikost[1] = m_t2.Dej_DN(15, 0);
        m_r.DN[1] = 15;
        m_u.M = 500.0;
        m_u.ro = 1000.0;
        m_u.Kapalina = &m_voda;
        m_u.tw1 = 80.0;
        m_u.dt = 20.0;
        m_u.DTRS = 5001;
        m_u.Priznaky2Vetve = &m_priznaky;
    }
    CKapalina m_voda;
    CKUVentilu m_t1, m_t2;
    CRegSpot m_r;
    structUsekPrvku m_u;
    unsigned m_priznaky = 0;
};

TEST_F(RegSpotTest, FreeElementsShareTheAvailablePressure)
{
    struct Pripad
    {
        int dpMax1;
        int dp1, dp2;
    };
    // Half of 5001 Pa for 1.RP, the rest for 2.RP; a limit of 1.RP lowers its half; 0 is none.
    const Pripad pripady[] = {{10000, 2500, 2501}, {2000, 2000, 3001}, {0, 2500, 2501}};
    for (const Pripad& p : pripady)
    {
        SCOPED_TRACE(p.dpMax1);
        m_r.dpMax1 = p.dpMax1;
        m_r.Vypocet(m_u);
        EXPECT_EQ(m_r.dp[0], p.dp1);
        EXPECT_EQ(m_r.dp[1], p.dp2);
        EXPECT_EQ(m_priznaky, 0u);
    }
}

TEST_F(RegSpotTest, FixedReturnFittingLeavesTheRestToTheSupplyValve)
{
    // Return fitting fixed at the setting 5.5: kv = 1 + (5.5 − 1) / 9 · 9 = 5.5.
    m_r.FixNastaveni[1] = 1;
    m_r.Nastaveni[1] = 5.5;
    m_r.Vypocet(m_u);
    const double ro = 1006.0 - 0.26 * 60 - 0.0022 * 3600;  // water at tw1 − Δt
    const int dp2 = RoundToInt(500.0 * 500.0 / ro * 100.0 / (5.5 * 5.5));
    EXPECT_EQ(m_r.dp[1], dp2);
    EXPECT_STREQ(m_r.Znacka[1], "F");
    EXPECT_EQ(m_r.dp[0], 5001 - dp2);

    // More than the available pressure: 1.RP is asked for nothing, never for a negative loss.
    m_u.DTRS = 500;
    m_r.Vypocet(m_u);
    EXPECT_EQ(m_r.dp[1], dp2);
    EXPECT_EQ(m_r.Znacka[0][0], 'H');  // the most open setting
}

TEST_F(RegSpotTest, OutOfRangeMarkFlagsTheBranch)
{
    // A flow-table valve whose smallest row is meant for 1000 l/h gets 500 l/h: below range.
    CKUVentilu t167;
    Typ(t167, 167);
    CDNVentilu* velikost = Velikost(15, 0, {});
    CNastC* radek = new CNastC;
    radek->PC = 1;
    radek->V = 1000.0;
    radek->Np = 1.0;
    radek->dpMin = 3.0;
    StrCpyN(radek->Pr, "1", sizeof radek->Pr);
    velikost->NastaveniC.Add(radek);
    t167.ZaradDN(velikost);
    m_r.Typ[0] = &t167;
    m_r.Velikost[0] = velikost;
    m_priznaky = 0x1;
    m_r.Vypocet(m_u);
    EXPECT_EQ(m_r.Znacka[0][0], '<');
    EXPECT_EQ(m_r.dp[0], 3000);
    EXPECT_EQ(m_priznaky, 0x11u);
}

TEST_F(RegSpotTest, LossOfEachElement)
{
    m_r.Nastaveni[0] = 10.0;
    m_r.VypocetZtraty1(1000.0, 500.0);
    EXPECT_EQ(m_r.dp[0], 250);  // kv 10: 250 · 100 / 100
    m_r.Nastaveni[1] = 1.0;
    m_r.VypocetZtraty2(1000.0, 500.0);
    EXPECT_EQ(m_r.dp[1], 25000);  // kv 1
    // 3.RP with its entered setting and the fixed part of its size.
    CKUVentilu t3;
    Typ(t3, 129);
    t3.ZaradDN(Velikost(15, 0, {{1, 2.0}, {10, 5.0}}, 2));
    m_r.Typ[2] = &t3;
    m_r.Velikost[2] = t3.Dej_DN(15, 0);
    m_r.Nastaveni3 = 10.0;
    m_r.VypocetZtraty3(1000.0, 500.0);
    EXPECT_EQ(m_r.dp[2], 1000 + 2000);  // kv 5: 250 · 100 / 25, plus 2 kPa
    // Without a size nothing but an entered kv counts.
    CRegSpot prazdny;
    prazdny.VypocetZtraty2(1000.0, 500.0);
    EXPECT_EQ(prazdny.dp[1], 0);
    EXPECT_TRUE(prazdny.MaTypVentilu(0) == false);
    EXPECT_TRUE(m_r.MaTypVentilu(129));
    EXPECT_FALSE(m_r.MaTypVentilu(205));

    CKUVentilu rozsah;
    TypPrutoku(rozsah, 31);
    m_r.Typ[0] = &rozsah;
    m_r.VypocetZtraty1(1000.0, 250.0);
    EXPECT_EQ(m_r.Vn[0], 300.0);
    EXPECT_EQ(m_r.dp[0], 6250);
}

Bytes RegSpot(int verze)
{
    Bytes b;
    PutFrame(b, 14310, verze);
    Put32(b, 12);
    for (int i = 0; i < 3; i++) PutKatUdaje(b, 14821, "VENTILY.KAT", 1, 10 + i, 0);
    for (int i = 0; i < 3; i++) Put32(b, 15 + 5 * i);
    if (verze >= 1)
        for (int i = 0; i < 3; i++) Put32(b, i);
    if (verze >= 2)
        for (int i = 0; i < 3; i++) PutShortString(b, i == 1 ? "Šroubení" : "");
    for (int i = 0; i < 3; i++) PutDouble(b, 1.5 + i);
    for (int i = 0; i < 3; i++) Put32(b, i == 2);
    Put32(b, 8000);
    PutDouble(b, 0.5);
    PutDouble(b, 3.5);
    if (verze >= 3) Put32(b, 4);
    return b;
}

TEST_F(RegSpotTest, EveryRegulationVersionReads)
{
    for (int verze = 0; verze <= 3; verze++)
    {
        SCOPED_TRACE(verze);
        CRegSpot r;
        ASSERT_TRUE(Nacti(RegSpot(verze), r, RegVentil));
        EXPECT_EQ(r.Id, 12);
        EXPECT_EQ(r.KatUdaje[2].TypID, 12);
        EXPECT_EQ(r.DN[1], 20);
        EXPECT_EQ(r.IndexDN[2], verze >= 1 ? 2 : 0);
        EXPECT_STREQ(r.Text[1], verze >= 2 ? "Šroubení" : "");
        EXPECT_EQ(r.Nastaveni[2], 3.5);
        EXPECT_EQ(r.FixNastaveni[2], 1);
        EXPECT_EQ(r.dpMax1, 8000);
        EXPECT_EQ(r.NpMin2, 0.5);
        EXPECT_EQ(r.Nastaveni3, 3.5);
        EXPECT_EQ(r.PoziceRadku1, verze >= 3 ? 4 : -1);
    }
    CRegSpot r;
    ASSERT_TRUE(Nacti(RegSpot(3), r, RegVentil));
    EXPECT_EQ(Zapis(r, RegVentil), RegSpot(3));

    // The copy leaves identifier, flow limits and owner.
    r.Vn[0] = 5.0;
    CRegSpot kopie;
    kopie.Id = 99;
    kopie = r;
    EXPECT_EQ(kopie.Id, 99);
    EXPECT_EQ(kopie.Vn[0], 0.0);
    EXPECT_EQ(kopie.PoziceRadku1, 4);
    EXPECT_STREQ(kopie.Text[1], "Šroubení");

    kopie.InicializujPrvek(1);
    EXPECT_EQ(kopie.dpMax1, 10000);
    EXPECT_EQ(kopie.PoziceRadku1, -1);
    EXPECT_TRUE(IsNoValue(kopie.Nastaveni[0]));
    EXPECT_EQ(kopie.Nastaveni[1], 2.5);
    kopie.InicializujPrvek(4);  // nothing
    EXPECT_EQ(kopie.Nastaveni[1], 2.5);
}

}  // namespace
