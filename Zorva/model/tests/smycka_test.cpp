// Floor-heating loops, joints and heated areas: every stored version (records built here byte
// by byte), labels and their bounds, lengths, the loop pipe's volume and losses, copies, the
// order of sorted lists, the area's operations for the drawing, and loop consumers.
#include <limits.h>
#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include "DataTalvek.h"
#include "Globals.h"
#include "KUPdl.h"
#include "KUTrubky.h"
#include "KUZak.h"
#include "Plocha.h"
#include "Smycka.h"
#include "Spotrebic.h"
#include "Globals.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vetev.h"
#include "Ventil.h"
#include "afxseams.h"
#include "commdef.h"
#include "prvky_test_util.h"
#include "str.h"

namespace {

class SmyckaTest : public PrvkyTest
{
protected:
    void SetUp() override
    {
        PrvkyTest::SetUp();
        Uloha->Inicializuj();
    }
    void TearDown() override
    {
        Uloha->Inicializuj();
        PrvkyTest::TearDown();
    }
};

BOOL RegTridy(CIdStream& s)
{
    return RegistrujSeznam(s) && RegistrujVsechnyVerze<CUsekSmy>(s, 5) && RegistrujVsechnyVerze<CSmycka>(s, 8) &&
           RegistrujVsechnyVerze<CSpoj>(s, 1) && RegistrujVsechnyVerze<CPlocha>(s, 3);
}

// A loop record of a version; every stored value distinct.
Bytes Smycka(int verze, const char* kod = "R1")
{
    Bytes b;
    PutFrame(b, 14960, verze);
    Put32(b, 31);                    // identifier
    Put32(b, 0x880);                 // flags
    Put32(b, 4);                     // loop number
    PutString16(b, "Obývák u okna");
    PutDouble(b, 12.5);              // As
    PutDouble(b, 2.5);               // AOZ
    PutDouble(b, 10.0);              // APZ
    PutDouble(b, 900.0);             // QSp
    Put32(b, 150);                   // pitch PZ
    Put32(b, 100);                   // pitch OZ
    PutDouble(b, 40.0);              // Lpz
    PutDouble(b, 10.0);              // Loz
    PutDouble(b, 880.0);             // QAs
    if (verze >= 3) PutDouble(b, 2.2);   // value 2
    Put32(b, 1);                     // fixed drop
    PutDouble(b, 5.0);               // Lpu
    PutDouble(b, 6.0);               // Lzu
    if (verze >= 7)
    {
        PutDouble(b, 7.0);           // Lcp
        PutDouble(b, 0.0);           // Lcz
    }
    PutDouble(b, 95.0);              // M
    PutDouble(b, 4500.0);            // dpS
    PutDouble(b, 4.4);               // value 4
    PutDouble(b, 5.5);               // value 5
    PutDouble(b, 45.0);              // tw1
    PutDouble(b, 3.5);               // zeta
    PutDouble(b, 8.0);               // sigma
    PutDouble(b, 70.0);              // qpz
    PutDouble(b, 7.7);               // value 7
    if (verze == 1) PutDouble(b, 123.0);   // the value only version 1 held
    if (verze >= 2) PutShortString(b, kod);
    if (verze >= 4)
    {
        PutDouble(b, 8.8);           // value 8
        PutDouble(b, 9.9);           // value 9
    }
    if (verze >= 5)
    {
        Put32(b, 51);                // number A
        Put32(b, 52);                // number B
    }
    if (verze >= 6)
    {
        PutDouble(b, 16.0);          // cooling supply temperature
        PutDouble(b, 600.0);         // required cooling output
        PutDouble(b, 3.0);           // cooling temperature difference
    }
    if (verze >= 8)
    {
        PutDouble(b, 4100.0);        // loss for the section
        PutDouble(b, 5200.0);        // dps
        PutDouble(b, 10.1);          // value 10
    }
    return b;
}

// A loop section record of version 5.
Bytes UsekSmy(int id, double hodnota = 0.5, unsigned flags = 0x80)
{
    Bytes b;
    PutFrame(b, 14940, 5);
    PutString16(b, "u");
    PutDouble(b, hodnota);           // hodnota_1
    Put32(b, 2);                     // cislo_1
    PutDouble(b, 3000.0);            // delka_privodu
    PutDouble(b, 0.0);
    PutDouble(b, 0.0);
    Put32(b, 0);
    PutDouble(b, 0.0);
    PutDouble(b, 0.0);
    Put32(b, (int)flags);
    Put32(b, id);
    Put32(b, 7);                     // room
    Put32(b, 31);                    // loop
    PutDouble(b, 0.0);
    PutDouble(b, 0.0);
    PutDouble(b, 1.0);
    PutDouble(b, 0.0);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 0);
    return b;
}

Bytes Spoj(int verze)
{
    Bytes b;
    PutFrame(b, 14970, verze);
    Put32(b, 9);
    if (verze >= 1) Put32(b, 11);
    Put32(b, 12);
    PutString16(b, "spoj A");
    Append(b, Seznam({UsekSmy(1), UsekSmy(2)}));
    Append(b, Seznam({UsekSmy(3)}));
    return b;
}

Bytes Plocha(int verze, const std::vector<Bytes>& smycky = {})
{
    Bytes b;
    PutFrame(b, 14980, verze);
    Put32(b, 21);                                    // identifier
    PutKatUdaje(b, 16021, "PDL.KAT", 1, 2, 3);       // construction
    PutKatUdaje(b, 16023, "PDL.KAT", 4, 5, 6);       // surface
    Put32(b, 0x2);                                   // flags
    Put32(b, 77);                                    // number 2
    PutDouble(b, 14.0);                              // area
    PutDouble(b, 6.0);                               // heating under-floor temperature
    if (verze == 0) PutDouble(b, 99.0);              // dropped
    PutDouble(b, 27.0);                              // heating surface temperature
    PutDouble(b, 0.9);                               // factor
    PutDouble(b, 13.0);                              // area 2
    PutDouble(b, 1.5);                               // sections' sum
    PutDouble(b, 12.5);                              // loops' area
    PutDouble(b, 2.0);                               // value 2
    PutDouble(b, 1.0);                               // value 1
    PutDouble(b, 3.0);                               // value 3
    PutDouble(b, 4.0);                               // value 4
    PutString16(b, "Podlaha Obývák");
    PutString16(b, "F1");
    if (verze >= 2)
    {
        PutDouble(b, 20.0);                          // cooling surface temperature
        PutDouble(b, 0.5);                           // cooling value
        PutDouble(b, 23.0);                          // cooling under-floor temperature
    }
    Append(b, Seznam(smycky));
    Append(b, Seznam({UsekSmy(1)}));
    Append(b, Seznam({UsekSmy(2), UsekSmy(3)}));
    return b;
}

// A heated area in a room, with a construction whose pipe is 17 × 2.0.
struct Sestava
{
    CMistnost mistnost;
    CPlocha plocha;
    CKonstrukce konstrukce;
    CKUTrubky trubka;
    CDNTrubky radek;
    CSmycka* smycka;

    Sestava()
    {
        StrCpyN(mistnost.Cislo, "1.02", sizeof mistnost.Cislo);
        mistnost.Index = 'a';
        plocha.Mistnost = &mistnost;
        plocha.kod = "K";
        radek.d1 = 17;
        radek.s = 2.0;
        trubka.Drsnost = 0.007;
        konstrukce.Trubka = &trubka;
        konstrukce.RadekTrubky = &radek;
        smycka = new CSmycka;
        smycka->plocha = &plocha;
        smycka->cislo = 3;
        plocha.Smycky.Array.Add(smycka);
    }
    ~Sestava()
    {
        konstrukce.Trubka = nullptr;
        konstrukce.RadekTrubky = nullptr;
    }
};

// ---- loops ---------------------------------------------------------------------------------------

TEST_F(SmyckaTest, LabelOfRoomLoopAndCodeInLowerCase)
{
    Sestava s;
    EXPECT_STREQ(s.smycka->Dej_Oznaceni(), "1.02a-03s/k");
    s.mistnost.Index = 0;
    EXPECT_STREQ(s.smycka->Dej_Oznaceni(), "1.02-03s/k");
    s.mistnost.Index = (char)0xE1;   // not a positive character code: no letter
    EXPECT_STREQ(s.smycka->Dej_Oznaceni(), "1.02-03s/k");

    // The user's room number only while a report or a consumer label is made and the setting is on.
    s.mistnost.Index = 'a';
    StrCpyN(s.mistnost.UzivatelskeCislo, "A12", sizeof s.mistnost.UzivatelskeCislo);
    Uloha->UzivatelskeCisloMistnosti = 1;
    EXPECT_STREQ(s.smycka->Dej_Oznaceni(), "1.02a-03s/k");
    SestavaNeboOznaceniSpotrebice = 1;
    EXPECT_STREQ(s.smycka->Dej_Oznaceni(), "a12-03s/k");

    s.plocha.Mistnost = nullptr;
    EXPECT_STREQ(s.smycka->Dej_Oznaceni(), "");
    CSmycka bezPlochy;
    EXPECT_STREQ(bezPlochy.Dej_Oznaceni(), "");
}

TEST_F(SmyckaTest, LabelStaysWithinItsBufferWhateverTheNumbers)
{
    struct Pripad
    {
        const char* cislo;     // room number, filled to its whole buffer when long
        char index;
        int smycka;
        std::string kod;
        const char* zacatek;   // what the label starts with
    };
    const std::string dlouhyKod(300, 'Q');
    const Pripad pripady[] = {
        {"1234567", 'z', INT_MAX, "k", "1234567z-2147483647s/k"},
        {"1234567", 'z', INT_MIN, "k", "1234567z--2147483648s/k"},
        {"1", 0, 7, dlouhyKod, "1-07s/qqqq"},
        {"1234567", 'z', INT_MIN, dlouhyKod, "1234567z--2147483648s/qq"},
        {"", 0, 0, "", "-00s/"},
    };
    for (const Pripad& p : pripady)
    {
        Sestava s;
        StrCpyN(s.mistnost.Cislo, p.cislo, sizeof s.mistnost.Cislo);
        s.mistnost.Index = p.index;
        s.smycka->cislo = p.smycka;
        s.plocha.kod = p.kod.c_str();
        const char* o = s.smycka->Dej_Oznaceni();
        EXPECT_LT(strlen(o), 64u) << p.smycka;
        EXPECT_EQ(std::string(o).substr(0, strlen(p.zacatek)), p.zacatek);
        // The room number's buffer without its terminator is cut, not read past.
        memset(s.mistnost.Cislo, '9', sizeof s.mistnost.Cislo);
        EXPECT_LT(strlen(s.smycka->Dej_Oznaceni()), 64u);
        // A user room number filling its buffer likewise.
        memset(s.mistnost.UzivatelskeCislo, 'U', sizeof s.mistnost.UzivatelskeCislo);
        Uloha->UzivatelskeCisloMistnosti = SestavaNeboOznaceniSpotrebice = 1;
        const std::string u = s.smycka->Dej_Oznaceni();
        EXPECT_LT(u.size(), 64u);
        EXPECT_EQ(u.substr(0, 11), "uuuuuuuuuu-");
        Uloha->UzivatelskeCisloMistnosti = SestavaNeboOznaceniSpotrebice = 0;

        // A consumer keeps at most 20 characters of it.
        CSpotrebic spotrebic;
        spotrebic.flags = SPOTREBIC_PRACOVNI_KOPIE;
        spotrebic = *s.smycka;
        EXPECT_LE(strlen(spotrebic.oznaceni), 20u);
        EXPECT_EQ(std::string(s.smycka->Dej_Oznaceni()).substr(0, strlen(spotrebic.oznaceni)), spotrebic.oznaceni);
        CSpotrebicPudorysu pudorys;
        pudorys = *s.smycka;
        EXPECT_LE(strlen(pudorys.oznaceni), 20u);
        pudorys.smycka = nullptr;
        spotrebic.smycka = nullptr;
    }
}

TEST_F(SmyckaTest, LengthsByKind)
{
    CSmycka s;
    s.Lpz = 40;
    s.Loz = 10;
    s.Lpu = 5;
    s.Lcp = 7;
    s.Lzu = 6;
    s.Lcz = 0;
    struct Pripad
    {
        int druh;
        double delka;
    };
    // Supply: the larger of 5 and 7; return: the larger of 6 and 0.
    for (const Pripad& p : {Pripad{1, 50}, Pripad{2, 40 + 10 + 7 + 6}, Pripad{3, 13}, Pripad{4, 7}, Pripad{5, 6},
                            Pripad{6, 0}, Pripad{0, 0}, Pripad{-1, 0}})
        EXPECT_DOUBLE_EQ(s.Dej_Delku(p.druh), p.delka) << p.druh;
    EXPECT_DOUBLE_EQ(s.Dej_Delku(2), 63.0);
}

TEST_F(SmyckaTest, TypeTextWithAndWithoutPipe)
{
    Sestava s;
    s.smycka->Lpz = 40;
    s.smycka->Loz = 10;
    s.plocha.Konstrukce = &s.konstrukce;
    EXPECT_STREQ(s.smycka->Dej_TextTypu(), "Sm 17x2.0 (50.0/50.0 m)");
    s.plocha.Konstrukce = nullptr;
    EXPECT_STREQ(s.smycka->Dej_TextTypu(), "Sm   (50.0/50.0 m)");
}

TEST_F(SmyckaTest, LoopWithoutConstructionHasNoPipe)
{
    Sestava s;
    s.smycka->Lpz = 40;
    s.smycka->M = 360;
    s.smycka->zeta = 10;
    EXPECT_EQ(s.smycka->Dej_RozmerTrubky(), nullptr);
    EXPECT_EQ(s.smycka->Dej_Objem(), 0.0);
    EXPECT_EQ(s.smycka->Dej_R(1000, 1e-6), NoValue);
    EXPECT_EQ(s.smycka->Dej_MistniZtratu(1000), INT_MIN);
    CKapalina k;
    EXPECT_EQ(s.smycka->Dej_Ztratu(&k, 55, 16, 2), 0);
    // A size row without a diameter gives no loss either (and divides by nothing).
    s.plocha.Konstrukce = &s.konstrukce;
    s.radek.d1 = 4;
    EXPECT_EQ(s.smycka->Dej_MistniZtratu(1000), INT_MIN);
    EXPECT_EQ(s.smycka->Dej_Objem(), 0.0);
}

TEST_F(SmyckaTest, VolumeAndLossesOfTheLoopPipe)
{
    Sestava s;
    s.plocha.Konstrukce = &s.konstrukce;
    s.smycka->Lpz = 40;
    s.smycka->Loz = 10;
    s.smycka->Lpu = 5;
    s.smycka->Lcp = 7;
    s.smycka->Lzu = 6;
    // d = (17 − 2·2)/1000 = 0.013 m; 50 m × π·0.013²/4 = 0.0066366 m³.
    EXPECT_NEAR(s.smycka->Dej_Objem(), 50 * 3.14159265 * 0.013 * 0.013 / 4, 1e-9);
    EXPECT_NEAR(s.smycka->Dej_Objem(), 0.0066366, 1e-7);

    // 36 kg/h = 0.01 kg/s; ρ 1000, ν 1e-6: w = 0.01/(1000·π·0.013²/4) = 0.075339 m/s,
    // Re = 0.075339·0.013/1e-6 = 979.4, laminar λ = 64/Re = 0.065346;
    // R = λ·0.8114·M²/(ρ·d⁵) = 0.065346·0.8114·1e-4/(1000·3.71293e-10) = 14.280 Pa/m.
    s.smycka->M = 36;
    EXPECT_NEAR(s.smycka->Dej_R(1000, 1e-6), 14.280, 0.002);
    // Local loss: (0.01)²/1000 · (10·0.8114/0.013⁴) = 1e-7 · 2.84094e8 = 28.4 → 28 Pa.
    s.smycka->zeta = 10;
    EXPECT_EQ(s.smycka->Dej_MistniZtratu(1000), 28);
    // 360 kg/h: 1e-5 · 2.84094e8 = 2840.9 → 2841 Pa.
    s.smycka->M = 360;
    EXPECT_EQ(s.smycka->Dej_MistniZtratu(1000), 2841);
    EXPECT_EQ(s.smycka->Dej_MistniZtratu(0), INT_MIN);

    // The loss of the whole loop (63 m) with a fluid of constant properties:
    // 63 · 14.280 = 899.6 → 900, plus 28 = 928 Pa; over the area's 50 m: 714 + 28 = 742.
    CKapalina k;
    strcpy(k.Kod, "10");
    for (double t : {0.0, 100.0})
    {
        CParametryKapaliny* r = new CParametryKapaliny;
        r->t = t;
        r->ro = 1000;
        r->c = 4180;
        r->ni = 1.0;   // mm²/s
        k.Parametry.Array.Add(r);
    }
    s.smycka->M = 36;
    s.smycka->sigma = 10;
    EXPECT_EQ(s.smycka->Dej_Ztratu(&k, 55, 16, 2), 928);
    EXPECT_EQ(s.smycka->Dej_Ztratu(&k, 55, 16, 1), 742);
    // Without a mass flow the pipe gives no gradient; the local loss stays (0 Pa).
    s.smycka->M = 0;
    EXPECT_EQ(s.smycka->Dej_Ztratu(&k, 55, 16, 2), 0);
}

TEST_F(SmyckaTest, EveryStoredVersionReads)
{
    for (int v = 0; v <= 8; v++)
    {
        CSmycka s;
        ASSERT_TRUE(Nacti(Smycka(v), s, RegTridy)) << v;
        EXPECT_EQ(s.ID, 31);
        EXPECT_EQ(s.flags, 0x880u);
        EXPECT_EQ(s.cislo, 4);
        EXPECT_STREQ((const char*)s.popis, "Obývák u okna");
        EXPECT_EQ(s.As, 12.5);
        EXPECT_EQ(s.AOZ, 2.5);
        EXPECT_EQ(s.APZ, 10.0);
        EXPECT_EQ(s.QSp, 900.0);
        EXPECT_EQ(s.roztecPZ, 150);
        EXPECT_EQ(s.roztecOZ, 100);
        EXPECT_EQ(s.Lpz, 40.0);
        EXPECT_EQ(s.Loz, 10.0);
        EXPECT_EQ(s.QAs, 880.0);
        EXPECT_EQ(s.hodnota2, v >= 3 ? 2.2 : 0.0);
        EXPECT_EQ(s.fixSpad, 1);
        EXPECT_EQ(s.Lpu, 5.0);
        EXPECT_EQ(s.Lzu, 6.0);
        EXPECT_EQ(s.Lcp, v >= 7 ? 7.0 : 0.0);
        EXPECT_EQ(s.M, 95.0);
        EXPECT_EQ(s.dpS, 4500.0);
        EXPECT_EQ(s.hodnota4, 4.4);
        EXPECT_EQ(s.hodnota5, 5.5);
        EXPECT_EQ(s.tw1, 45.0);
        EXPECT_EQ(s.zeta, 3.5);
        EXPECT_EQ(s.sigma, 8.0);
        EXPECT_EQ(s.qpz, 70.0);
        EXPECT_EQ(s.hodnota7, 7.7);
        EXPECT_STREQ(s.kod, v >= 2 ? "R1" : "");
        EXPECT_EQ(s.hodnota8, v >= 4 ? 8.8 : 0.0);
        EXPECT_EQ(s.cisloA, v >= 5 ? 51 : 0);
        EXPECT_EQ(s.cisloB, v >= 5 ? 52 : 0);
        EXPECT_EQ(s.tw1_C, v >= 6 ? 16.0 : 0.0);
        EXPECT_EQ(s.QSp_C, v >= 6 ? 600.0 : 0.0);
        EXPECT_EQ(s.dt_C, v >= 6 ? 3.0 : 0.0);
        EXPECT_EQ(s.dpUsek, v >= 8 ? 4100.0 : 0.0);
        EXPECT_EQ(s.dps, v >= 8 ? 5200.0 : 0.0);
        EXPECT_EQ(s.hodnota10, v >= 8 ? 10.1 : 0.0);
    }
}

TEST_F(SmyckaTest, CurrentVersionRoundTripsAndOlderOnesWriteTheCurrentForm)
{
    CSmycka s;
    ASSERT_TRUE(Nacti(Smycka(8), s, RegTridy));
    EXPECT_EQ(Zapis(s, RegTridy), Smycka(8));

    // Version 1 with its extra value: written back as version 8 without it, the fields it
    // lacks at their defaults.
    CSmycka v1;
    ASSERT_TRUE(Nacti(Smycka(1), v1, RegTridy));
    // Version 8 of the same values with the later fields at 0 and an empty code.
    Bytes cely;
    {
        CSmycka nula;
        ASSERT_TRUE(Nacti(Smycka(0), nula, RegTridy));
        cely = Zapis(nula, RegTridy);
    }
    EXPECT_EQ(Zapis(v1, RegTridy), cely);
    EXPECT_EQ(cely.size(), Smycka(8).size() - 2);   // the code "R1" is empty
}

TEST_F(SmyckaTest, LongShortCodeIsCutAndTheStreamGoesOn)
{
    CSmycka s;
    ASSERT_TRUE(Nacti(Smycka(8, "ABCDE"), s, RegTridy));
    EXPECT_STREQ(s.kod, "AB");
    EXPECT_EQ(s.hodnota10, 10.1);   // the fields after the code are read from their place
}

TEST_F(SmyckaTest, RecordThatEndsEarlyFails)
{
    Bytes b = Smycka(8);
    b.resize(b.size() - 4);
    CSmycka s;
    EXPECT_FALSE(Nacti(b, s, RegTridy));
}

TEST_F(SmyckaTest, CopyLeavesOutResultsAndWorkingValues)
{
    CSmycka z;
    ASSERT_TRUE(Nacti(Smycka(8), z, RegTridy));
    CPlocha plocha;
    z.plocha = &plocha;
    z.QAs_C = 500;
    z.hodnota11 = 11;
    z.hodnota12 = 12;
    z.cisloVetve = 3;
    z.pismenoVetve = 'c';
    z.cisloUseku = 8;
    z.tpz = 29;
    z.pracovni1 = z.pracovni2 = 1;
    CSmycka k(z);
    k.plocha = nullptr;
    // Every stored field but the two losses and value 10 comes back.
    Bytes ocekavane = Zapis(z, RegTridy, "z.bin");
    Bytes kopie = Zapis(k, RegTridy, "k.bin");
    ASSERT_EQ(kopie.size(), ocekavane.size());
    const size_t konec = ocekavane.size() - 24;
    EXPECT_EQ(Bytes(kopie.begin(), kopie.begin() + konec), Bytes(ocekavane.begin(), ocekavane.begin() + konec));
    EXPECT_EQ(k.dpUsek, 0.0);
    EXPECT_EQ(k.dps, 0.0);
    EXPECT_EQ(k.hodnota10, 0.0);
    EXPECT_EQ(k.QAs_C, 0.0);
    EXPECT_EQ(k.tpz, 0.0);
    EXPECT_EQ(k.pracovni1, 0.0);
    EXPECT_EQ(k.hodnota11, 11.0);
    EXPECT_EQ(k.hodnota12, 12.0);
    EXPECT_EQ(k.cisloVetve, 3);
    EXPECT_EQ(k.pismenoVetve, 'c');
    EXPECT_EQ(k.cisloUseku, 8);
    CSmycka k2(z);
    EXPECT_EQ(k2.plocha, &plocha);
}

TEST_F(SmyckaTest, OrderByRoomAndNumberOrByNetworkPosition)
{
    CMistnost m1, m2;
    StrCpyN(m1.Cislo, "1", sizeof m1.Cislo);
    StrCpyN(m2.Cislo, "2", sizeof m2.Cislo);
    CPlocha p1, p2;
    p1.Mistnost = &m1;
    p2.Mistnost = &m2;
    CSmycka a, b;
    a.plocha = &p2;   // room 2, branch 1 section 5
    a.cislo = 1;
    a.cisloVetve = 1;
    a.cisloUseku = 5;
    b.plocha = &p1;   // room 1, branch 2 section 1
    b.cislo = 2;
    b.cisloVetve = 2;
    b.cisloUseku = 1;
    EXPECT_TRUE(a > b);          // by room
    EXPECT_FALSE(b > a);
    a.flags = b.flags = SMYCKA_PODLE_SITE;
    EXPECT_FALSE(a > b);         // branch 1 before branch 2 whatever the rooms
    EXPECT_TRUE(b > a);
    b.cisloVetve = 1;
    EXPECT_FALSE(b > a);         // section 1 before section 5
    EXPECT_TRUE(a > b);

    CSmycka c;
    c.plocha = &p2;
    c.cislo = 1;
    a.flags = 0;
    EXPECT_TRUE(a == c);
    c.cislo = 2;
    EXPECT_FALSE(a == c);
    EXPECT_TRUE(c > a);
    c.cislo = 1;
    a.flags = SMYCKA_PODLE_SITE;
    EXPECT_FALSE(a == c);        // other branch and section
    CSmycka bezPlochy;
    EXPECT_FALSE(bezPlochy > a); // a loop without area comes first
}

// ---- joints ---------------------------------------------------------------------------------------

TEST_F(SmyckaTest, JointVersionsCopyAndRoundTrip)
{
    for (int v = 0; v <= 1; v++)
    {
        CSpoj s;
        ASSERT_TRUE(Nacti(Spoj(v), s, RegTridy)) << v;
        EXPECT_EQ(s.ID, 9);
        EXPECT_EQ(s.cislo1, v >= 1 ? 11 : 0);
        EXPECT_EQ(s.cislo2, 12);
        EXPECT_STREQ((const char*)s.text, "spoj A");
        ASSERT_EQ(s.Useky1.Count, 2);
        ASSERT_EQ(s.Useky2.Count, 1);
        EXPECT_EQ(s.Useky1.Array.At(1)->ID, 2);
        EXPECT_EQ(s.Useky2.Array.At(0)->ID, 3);
    }
    CSpoj s;
    ASSERT_TRUE(Nacti(Spoj(1), s, RegTridy));
    EXPECT_EQ(Zapis(s, RegTridy), Spoj(1));
    CSpoj k(s);
    ASSERT_EQ(k.Useky1.Count, 2);
    EXPECT_NE(k.Useky1.Array.At(0), s.Useky1.Array.At(0));   // new sections
    EXPECT_EQ(k.Useky1.Array.At(0)->ID, 1);
    // A copy does not carry the sections' flags; otherwise it writes the same record.
    for (int i = 0; i < k.Useky1.Count; i++) k.Useky1.Array.At(i)->flags = 0x80;
    k.Useky2.Array.At(0)->flags = 0x80;
    EXPECT_EQ(Zapis(k, RegTridy), Spoj(1));
}

// ---- heated areas ---------------------------------------------------------------------------------

TEST_F(SmyckaTest, AreaVersionsReadCodeInLowerCaseAndOldOnesMarked)
{
    for (int v = 0; v <= 3; v++)
    {
        CPlocha p;
        ASSERT_TRUE(Nacti(Plocha(v, {Smycka(8)}), p, RegTridy)) << v;
        EXPECT_EQ(p.ID, 21);
        EXPECT_EQ(p.KatKonstrukce.PolozkaID, 3);
        EXPECT_EQ(p.KatPovrch.ModelID, 4);
        EXPECT_EQ(p.Flags, v < 3 ? 0x2002u : 0x2u);
        EXPECT_EQ(p.Cislo2, 77);
        EXPECT_EQ(p.Plocha, 14.0);
        EXPECT_EQ(p.tPodPodlahou, 6.0);
        EXPECT_EQ(p.tPovrchu, 27.0);   // the version-0 value in between is dropped
        EXPECT_EQ(p.Faktor, 0.9);
        EXPECT_EQ(p.Plocha2, 13.0);
        EXPECT_EQ(p.SumaUseku, 1.5);
        EXPECT_EQ(p.PlochaSmycek, 12.5);
        EXPECT_EQ(p.Hodnota2, 2.0);
        EXPECT_EQ(p.Hodnota1, 1.0);
        EXPECT_EQ(p.Hodnota3, 3.0);
        EXPECT_EQ(p.Hodnota4, 4.0);
        EXPECT_STREQ((const char*)p.Nazev, "Podlaha Obývák");
        EXPECT_STREQ((const char*)p.kod, "f1");
        if (v >= 2)
        {
            EXPECT_EQ(p.tPovrchu_C, 20.0);
            EXPECT_EQ(p.HodnotaChlazeni, 0.5);
            EXPECT_EQ(p.tPodPodlahou_C, 23.0);
        }
        ASSERT_EQ(p.Smycky.Count, 1);
        EXPECT_EQ(p.Smycky.Array.At(0)->plocha, &p);
        EXPECT_EQ(p.Useky1.Count, 1);
        EXPECT_EQ(p.Useky0.Count, 2);
    }
}

TEST_F(SmyckaTest, AreaCurrentVersionRoundTrips)
{
    CPlocha p;
    ASSERT_TRUE(Nacti(Plocha(3, {Smycka(8)}), p, RegTridy));
    Bytes ocekavane = Plocha(3, {Smycka(8)});
    // The code was stored in upper case and reads back lower case; the rest is unchanged.
    const size_t kde = std::string(ocekavane.begin(), ocekavane.end()).find("F1");
    ASSERT_NE(kde, std::string::npos);
    ocekavane[kde] = 'f';
    EXPECT_EQ(Zapis(p, RegTridy), ocekavane);
}

TEST_F(SmyckaTest, NewAreaTakesTheJobsTemperatures)
{
    Uloha->td = 5;
    Uloha->tpm = 28;
    Uloha->tpmChlazeni = 19;
    Uloha->tdChlazeni = 24;
    CPlocha p;
    EXPECT_EQ(p.Flags, 0x2u);
    EXPECT_EQ(p.tPodPodlahou, 5.0);
    EXPECT_EQ(p.tPovrchu, 28.0);
    EXPECT_EQ(p.tPovrchu_C, 19.0);
    EXPECT_EQ(p.tPodPodlahou_C, 24.0);
    EXPECT_EQ(p.Faktor, 1.0);
    EXPECT_EQ(p.Plocha2, 5.0);
    p.Nastav_Plochu(12.5);
    EXPECT_EQ(p.Dej_Plochu(), 12.5);
    EXPECT_EQ(p.Plocha2, 12.5);
    EXPECT_EQ(p.Faktor, 1.0);
    p.SetFlags(0x802, 0x800);
    EXPECT_EQ(p.Flags, 0x800u);
}

TEST_F(SmyckaTest, AreaCopySumsItsLoopsAndCountingSections)
{
    CPlocha z;
    ASSERT_TRUE(Nacti(Plocha(3, {Smycka(8)}), z, RegTridy));
    // Kind-1 list: 0.5; kind-0 list: 0.5 and 0.5. One left out by flag 0x40, one without value.
    z.Useky0.Array.At(0)->flags |= 0x40;
    z.Useky0.Array.At(1)->hodnota_1 = NoValue;
    CMistnost m;
    z.Mistnost = &m;
    CPlocha k(z);
    EXPECT_EQ(k.SumaUseku, 0.5);
    EXPECT_EQ(k.PlochaSmycek, 12.5);
    EXPECT_EQ(k.Mistnost, nullptr);
    ASSERT_EQ(k.Smycky.Count, 1);
    EXPECT_NE(k.Smycky.Array.At(0), z.Smycky.Array.At(0));
    EXPECT_EQ(k.Smycky.Array.At(0)->plocha, &k);
    EXPECT_EQ(k.Useky0.Count, 2);
    EXPECT_STREQ((const char*)k.kod, "f1");
    EXPECT_EQ(k.tPovrchu, 27.0);
    // Sections: 1 × 3000 × 2 counts in each of three sections × 0.001 = 18 m.
    EXPECT_DOUBLE_EQ(k.Dej_DelkuUseku(), 18.0);
}

TEST_F(SmyckaTest, AreaSectionsForTheDrawing)
{
    CUloha uloha;
    CUloha* byla = Uloha;
    Uloha = &uloha;
    CPlocha p;
    CMistnost m;
    m.cadID = 44;
    p.Mistnost = &m;
    const int a = p.NovyUsekSmycky(9, 1, 2.5);
    const int b = p.NovyUsekSmycky(10, 0, 3.5);
    ASSERT_EQ(p.Useky1.Count, 1);
    ASSERT_EQ(p.Useky0.Count, 1);
    const CUsekSmy* u = p.Useky1.Array.At(0);
    EXPECT_EQ(u->ID, a);
    EXPECT_EQ(u->flags & 0x80, 0x80u);
    EXPECT_EQ(u->IDMistnosti, 44);
    EXPECT_EQ(u->IDSmycky, 9);
    EXPECT_EQ(u->delka_privodu, 2.5);
    EXPECT_EQ(p.Useky0.Array.At(0)->ID, b);

    // Supply and return sections count apart: the second supply section is number 2.
    const int c = p.NovyUsekSmycky(11, 1, 1.0);
    EXPECT_EQ(c, a + 1);
    EXPECT_EQ(p.JeUsekSmycky(c, 1), 1);
    EXPECT_EQ(p.JeUsekSmycky(c, 7), 1);    // any kind but 0 is the kind-1 list
    EXPECT_EQ(p.JeUsekSmycky(c, 0), 0);
    p.ZrusUsekSmycky(c, 1);
    p.NastavPocetUseku(a, 1, 4);
    EXPECT_EQ(p.DejPocetUseku(a, 1), 4);
    EXPECT_EQ(p.DejPocetUseku(a, 2), 0);   // only kinds 0 and 1
    p.NastavPocetUseku(a, 2, 9);
    EXPECT_EQ(p.DejPocetUseku(a, 1), 4);
    EXPECT_EQ(p.DejPocetUseku(12345, 1), 0);
    p.NastavDelkuUseku(a, 3, 6.0);
    EXPECT_EQ(p.Useky1.Array.At(0)->delka_privodu, 6.0);
    p.ZrusUsekSmycky(a, 2);                // kind 2 works on the kind-1 list
    EXPECT_EQ(p.Useky1.Count, 0);
    p.ZrusUsekSmycky(12345, 0);
    EXPECT_EQ(p.Useky0.Count, 1);
    Uloha = byla;
}

TEST_F(SmyckaTest, AreaCreatesChangesAndDeletesLoops)
{
    CUloha uloha;
    CUloha* byla = Uloha;
    Uloha = &uloha;
    CPlocha p;
    structParametrySmycky r = {};
    r.Roztec = 150;
    r.IdSmycky = 0;
    r.Priznaky = 0x80;
    r.Cislo = 2;
    r.Plocha2 = 1.5;
    r.As = 9.0;
    const int id = p.NovaSmycka(r, nullptr);
    ASSERT_EQ(p.Smycky.Count, 1);
    CSmycka* s = p.Smycky.Array.At(0);
    EXPECT_EQ(s->ID, id);
    // Drawn without a section, the loop stands in the floor plan.
    ASSERT_EQ(uloha.SpotrebicePudorysu.Count, 1);
    CSpotrebicPudorysu* naPudorysu = uloha.SpotrebicePudorysu.Array.At(0);
    EXPECT_EQ(naPudorysu->typ, 6u);
    EXPECT_EQ(naPudorysu->smycka, s);
    EXPECT_EQ(naPudorysu->idPrvku, id);
    EXPECT_EQ(s->flags & SMYCKA_SPOTREBIC_PUDORYSU, (unsigned)SMYCKA_SPOTREBIC_PUDORYSU);
    s->flags &= ~(unsigned)SMYCKA_SPOTREBIC_PUDORYSU;
    EXPECT_EQ(s->flags, 0x80u | 0x800u);   // heating mode
    EXPECT_EQ(s->cislo, 2);
    EXPECT_EQ(s->As, 9.0);
    EXPECT_EQ(s->AOZ, 1.5);
    EXPECT_EQ(s->roztecPZ, 150);
    EXPECT_EQ(s->roztecOZ, 100);
    EXPECT_EQ(s->plocha, &p);
    EXPECT_EQ(p.Flags & 0x1000, 0u);

    Uloha->RezimVypoctu = 1;
    r.Priznaky = 0x400000;
    p.NovaSmycka(r, nullptr);
    EXPECT_EQ(p.Smycky.Array.At(1)->flags, 0x400000u | 0x400u | SMYCKA_SPOTREBIC_PUDORYSU);
    EXPECT_EQ(p.Flags & 0x1000, 0x1000u);

    p.Flags = 0;
    structParametrySmycky z = {};
    z.IdSmycky = s->ID;
    z.Priznaky = 0x400080;
    z.Cislo = 5;
    z.Plocha2 = 0;
    z.As = 11;
    EXPECT_EQ(p.ZmenSmycku(z), 1);
    EXPECT_EQ(s->flags, 0x400080u);
    EXPECT_EQ(s->cislo, 5);
    EXPECT_EQ(s->As, 11.0);
    EXPECT_EQ(s->AOZ, 0.0);
    EXPECT_EQ(p.Flags, 0x1000u);
    z.IdSmycky = 98765;
    EXPECT_EQ(p.ZmenSmycku(z), 0);

    EXPECT_EQ(p.ZrusSmycku(98765), 0);
    const int druha = p.Smycky.Array.At(1)->ID;
    EXPECT_NE(druha, id);
    ASSERT_EQ(uloha.SpotrebicePudorysu.Count, 2);
    EXPECT_EQ(p.ZrusSmycku(s->ID), 1);
    ASSERT_EQ(p.Smycky.Count, 1);
    EXPECT_EQ(p.Smycky.Array.At(0)->ID, druha);
    // Its plan consumer went with it; the other loop's stays.
    ASSERT_EQ(uloha.SpotrebicePudorysu.Count, 1);
    EXPECT_EQ(uloha.SpotrebicePudorysu.Array.At(0)->idPrvku, druha);
    uloha.SpotrebicePudorysu.Array.DeleteAll();
    Uloha = byla;
}

// The job's consumer of a deleted loop forgets it, and its section's regulation loses the
// loop's supply valve and return fitting; the union stays.
TEST_F(SmyckaTest, DeletedLoopReleasesItsConsumer)
{
    CUloha uloha;
    CUloha* byla = Uloha;
    Uloha = &uloha;
    CVetev* v = new CVetev;
    uloha.Vetve.Array.Add(v);
    CUsek* u = new CUsek;
    u->Vetev = v;
    v->PrivodniUseky.Array.Add(u);
    u->RegSpot = new CRegSpot;
    for (int i = 0; i < 3; i++) u->RegSpot->DN[i] = 15;
    {
        CPlocha p;
        structParametrySmycky r = {};
        r.Cislo = 1;
        const int id = p.NovaSmycka(r, u);
        ASSERT_NE(u->Spotrebic, nullptr);
        EXPECT_EQ(uloha.SpotrebicePudorysu.Count, 0);   // on a section: no plan consumer
        EXPECT_EQ(p.ZrusSmycku(id), 1);
        EXPECT_EQ(p.Smycky.Count, 0);
        EXPECT_EQ(u->Spotrebic->smycka, nullptr);
        EXPECT_EQ(u->RegSpot->DN[0], 0);
        EXPECT_EQ(u->RegSpot->DN[1], 0);
        EXPECT_EQ(u->RegSpot->DN[2], 15);
    }
    Uloha = byla;
}

TEST_F(SmyckaTest, NewLoopOnASectionGetsTheSectionsConsumer)
{
    CMistnost m;
    StrCpyN(m.Cislo, "3", sizeof m.Cislo);
    CPlocha p;
    p.Mistnost = &m;
    p.kod = "f2";
    CUsek u;
    structParametrySmycky r = {};
    r.Cislo = 1;
    p.NovaSmycka(r, &u);
    ASSERT_NE(u.Spotrebic, nullptr);
    CSmycka* s = p.Smycky.Array.At(0);
    EXPECT_EQ(u.Spotrebic->typ, 6u);
    EXPECT_EQ(u.Spotrebic->smycka, s);
    EXPECT_EQ(u.Spotrebic->usek, &u);
    EXPECT_STREQ(u.Spotrebic->oznaceni, "3-01s/f2");
    EXPECT_EQ(s->flags & SMYCKA_SPOTREBIC, (unsigned)SMYCKA_SPOTREBIC);
    // The consumer lets go of the loop when it goes.
    delete u.Spotrebic;
    EXPECT_EQ(u.Spotrebic, nullptr);
    EXPECT_EQ(s->flags & (SMYCKA_SPOTREBIC | SMYCKA_SPOTREBIC_PUDORYSU | SMYCKA_Z_VYKRESU_2), 0u);
}

struct Volba
{
    CKonstrukce* konstrukce;
    CPovrch* povrch;
};

void VyplnVolbu(CDialog*, void* data, void* kontext)
{
    structVolbaKonstrukce* v = static_cast<structVolbaKonstrukce*>(data);
    const Volba* volba = static_cast<const Volba*>(kontext);
    v->Konstrukce = volba->konstrukce;
    v->Povrch = volba->povrch;
}

TEST_F(SmyckaTest, ChoiceOfConstructionAndSurface)
{
    CPlocha p;
    CKonstrukce k;
    k.KatUdaje.PolozkaID = 5;
    StrCpyN(k.KatUdaje.Soubor, "PDL.KAT", sizeof k.KatUdaje.Soubor);
    CPovrch pov;
    pov.KatUdaje.PolozkaID = 8;
    Volba volba = {&k, &pov};
    {
        AfxModalAnswerScope odpoved(IDD_KONSTRUKCE_A_POVRCH, IDCANCEL, VyplnVolbu, &volba);
        EXPECT_EQ(p.VyberKonstrukciAPovrch(), 0);
        EXPECT_EQ(p.Konstrukce, nullptr);
    }
    {
        AfxModalAnswerScope odpoved(IDD_KONSTRUKCE_A_POVRCH, IDOK, VyplnVolbu, &volba);
        EXPECT_EQ(p.VyberKonstrukciAPovrch(), 1);
        EXPECT_EQ(odpoved.Count(), 1);
    }
    EXPECT_EQ(p.Konstrukce, &k);
    EXPECT_EQ(p.Povrch, &pov);
    EXPECT_EQ(p.Flags & 0x800, 0x800u);
    int povrch = 0, konstrukce = 0;
    p.DejIDKonstrukceAPovrchu(povrch, konstrukce);
    EXPECT_EQ(povrch, 8);
    EXPECT_EQ(konstrukce, 5);
    // The same construction again: no change mark.
    p.Flags = 0;
    {
        AfxModalAnswerScope odpoved(IDD_KONSTRUKCE_A_POVRCH, IDOK, VyplnVolbu, &volba);
        p.VyberKonstrukciAPovrch();
    }
    EXPECT_EQ(p.Flags & 0x800, 0u);
    // Nothing chosen: both keys cleared.
    Volba nic = {nullptr, nullptr};
    {
        AfxModalAnswerScope odpoved(IDD_KONSTRUKCE_A_POVRCH, IDOK, VyplnVolbu, &nic);
        p.VyberKonstrukciAPovrch();
    }
    EXPECT_EQ(p.Konstrukce, nullptr);
    EXPECT_EQ(p.KatKonstrukce.PolozkaID, 0);
    EXPECT_EQ(p.KatPovrch.PolozkaID, 0);
}

// ---- loop consumers ------------------------------------------------------------------------------

TEST_F(SmyckaTest, LoopConsumerAsksItsLoop)
{
    Sestava s;
    s.smycka->flags = SMYCKA_TOPENI | SMYCKA_Z_VYKRESU | SMYCKA_STAV_40;
    s.smycka->QAs = 880.4;
    s.smycka->sigma = 8;
    s.smycka->tw1 = 45;
    s.smycka->As = 12.5;
    s.smycka->AOZ = 2;
    s.smycka->roztecPZ = 150;
    s.smycka->roztecOZ = 100;
    s.mistnost.ti_H = 22;
    CUsek u;
    CSpotrebic c;
    c.usek = &u;
    c = *s.smycka;
    c.usek = &u;
    EXPECT_EQ(c.typ, 6u);
    EXPECT_EQ(c.idPrvku, 1);
    EXPECT_STREQ(c.oznaceni, "1.02a-03s/k");
    EXPECT_TRUE(c.JeTopeni());
    EXPECT_FALSE(c.JeChlazeni());
    EXPECT_EQ(c.Dej_ti_T(), 22.0);
    EXPECT_EQ(c.Dej_tw1_T(), 45.0);
    EXPECT_EQ(c.Dej_dt_T(), 8.0);
    EXPECT_EQ(c.Dej_Q_T(), 880);
    EXPECT_STREQ(c.DejTextNazev(), "1.02a-03s/k");
    EXPECT_STREQ(c.DejTextQAs(), "QAs = 880 W");
    EXPECT_STREQ(c.DejTextAs(), "As = 12.5 m2");
    EXPECT_STREQ(c.DejTextR(), "R=150/100 mm");
    EXPECT_EQ(c.DejRoztec(1), 100);
    EXPECT_EQ(c.DejRoztec(0), 150);
    u.DTRS = -1;
    EXPECT_EQ(c.Dej_Status(), 0x8 | 0x20 | 0x40);

    // The drawing's areas reach a loop that takes its geometry from the drawing.
    c.NastavPlochuSmycky(13.0);
    c.NastavPlochu2Smycky(0.0);
    c.NastavPripojeniSmycky(4.0, 1);
    c.NastavPripojeniSmycky(3.0, 0);
    EXPECT_EQ(s.smycka->As, 13.0);
    EXPECT_STREQ(c.DejTextR(), "R=150 mm");
    EXPECT_EQ(s.smycka->Lcp, 4.0);
    EXPECT_EQ(s.smycka->Lcz, 3.0);
    s.smycka->flags &= ~(unsigned)SMYCKA_Z_VYKRESU;
    c.NastavPlochuSmycky(20.0);
    EXPECT_EQ(s.smycka->As, 13.0);
    c.usek = nullptr;
    u.Spotrebic = nullptr;
}

TEST_F(SmyckaTest, LoopConsumerFindsItsLoopAgain)
{
    CDataTalvek data;
    CProvozniSkupina* ps = new CProvozniSkupina;
    ps->Cislo = 2;
    ps->Index = 'b';
    ASSERT_GE(data.ProvozniSkupiny.Add(ps), 0);
    CMistnost* m = new CMistnost;
    strcpy(m->Cislo, "5");
    ASSERT_GE(ps->PridejMistnost(m), 0);
    CPlocha* p = new CPlocha;
    p->kod = "f1";
    p->Mistnost = m;
    m->Plochy.Array.Add(p);
    for (int i = 1; i <= 2; i++)
    {
        CSmycka* s = new CSmycka;
        s->cislo = i;
        s->plocha = p;
        p->Smycky.Array.Add(s);
    }
    CDataTalvek* bylo = DataMistnostiUlohy;
    DataMistnostiUlohy = &data;

    CSpotrebic c;
    c.flags = SPOTREBIC_PRACOVNI_KOPIE;
    c.typ = 6;
    c.cisloSkupiny = 2;
    c.pismenoSkupiny = 'b';
    c.NastavOznaceni("5-02S/F1");
    EXPECT_EQ(c.Link(), 1);
    EXPECT_EQ(c.smycka, p->Smycky.Array.At(1));
    c.pismenoSkupiny = 'c';
    EXPECT_EQ(c.Link(), 0);
    EXPECT_EQ(c.smycka, nullptr);

    DataMistnostiUlohy = bylo;
}

TEST_F(SmyckaTest, PlanConsumerStandsForTheLoop)
{
    Sestava s;
    s.smycka->cisloVetve = 4;
    s.smycka->cisloUseku = 6;
    s.smycka->flags = SMYCKA_Z_VYKRESU;
    s.smycka->roztecPZ = 200;
    CSpotrebicPudorysu p;
    p.flags = 0x100;
    p.idPrvku = 33;
    p = *s.smycka;
    EXPECT_EQ(p.typ, 6u);
    EXPECT_EQ(p.flags, 0x100u);
    EXPECT_EQ(p.idPrvku, 33);
    EXPECT_STREQ(p.oznaceni, "1.02a-03s/k");
    EXPECT_EQ(s.smycka->flags & SMYCKA_SPOTREBIC_PUDORYSU, (unsigned)SMYCKA_SPOTREBIC_PUDORYSU);
    EXPECT_EQ(s.smycka->cisloVetve, 0);
    EXPECT_EQ(s.smycka->cisloUseku, 0);
    EXPECT_EQ(p.Dej_Status(), 3);
    EXPECT_STREQ(p.DejTextR(), "R = 200 mm");
    EXPECT_EQ(p.DejRoztec(0), 200);
    p.NastavPripojeniSmycky(2.5, 0);
    EXPECT_EQ(s.smycka->Lcz, 2.5);
    s.mistnost.ti_H = 22;
    s.smycka->QAs = 640.4;
    s.smycka->sigma = 6;
    s.smycka->fixSpad = 1;
    s.smycka->Lpz = 30;
    EXPECT_STREQ(p.DejTextNazev(), "1.02a-03s/k");
    EXPECT_STREQ(p.DejTextMistnosti(), "-1.02a-");
    EXPECT_STREQ(p.DejText_ti(), "22°C");
    EXPECT_STREQ(p.DejTextQ(), "Qs = 640 W");
    EXPECT_STREQ(p.DejText_dt(), "dt = 6.0 K   Fix");
    EXPECT_DOUBLE_EQ(p.DejRozmer1(), 32.5);   // 30 in the area, 2.5 return
    EXPECT_STREQ(p.DejTextTyp(), "Sm   (30.0/32.5 m)");
    // Letting go clears the plan-consumer mark.
    p.Inicializuj();
    EXPECT_EQ(s.smycka->flags & SMYCKA_SPOTREBIC_PUDORYSU, 0u);
    EXPECT_EQ(p.smycka, nullptr);
}

} // namespace
