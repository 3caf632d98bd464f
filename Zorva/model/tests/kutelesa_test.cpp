// Radiator records of the job: the transfer from the catalogue's exchange record, the output
// correction by radiator kind, the exponent law with its mean temperature difference, the
// cooling test and the stored versions.
//
// The outputs of the exponent law were worked out apart from the code with a calculator:
// Q = QTn · (Δt / Δtn)^n with the EN 442 nominal conditions 75/65/20 °C (Δtn = 50 K), n = 1.3,
// Δt logarithmic (tw1 − tw2) / ln((tw1 − ti) / (tw2 − ti)) while (tw2 − ti) / (tw1 − ti) is
// below 0.7 and arithmetic (tw1 + tw2) / 2 − ti from 0.7 on; correction kind 1 multiplies by
// (10 K / (tw1 − tw2))^0.0582.
#include <math.h>

#include "KUTelesa.h"
#include "KUVerze.h"
#include "XTeleso.h"
#include "commdef.h"
#include "kuzak_items_util.h"

namespace {

class KUTelesa : public ModelTest
{
};

BOOL RegistrujTelesa(CIdStream& s, BOOL skip) { return KURegistruj<CKUTelesa>(s, skip); }

// A record with the output law 1000 W at 75/65/20 °C, n = 1.3, output factor 1.
CKUTelesa Deskove(int druhKorekce)
{
    CKUTelesa t;
    t.tw1 = 75.0;
    t.tw2 = 65.0;
    t.tD = 20.0;
    t.QTn = 1000.0;
    t.n = 1.3;
    t.FaktorVykonu = 1.0;
    t.DruhKorekce = druhKorekce;
    return t;
}

void VyplnZaznam(XTeleso& x, int druhDat)
{
    strcpy(x.SouborKat, "vemtra2.p70");
    x.ModelID = 10;
    x.RadaID = 22;
    x.TelesoID = 3;
    strcpy(x.TOS, "VK 22 600/1200");
    x.Delka1 = 7.5;     // l
    x.Delka2 = 1200.0;  // mm
    x.Delka3 = 600.0;   // mm
    x.tRef1 = 75.0;
    x.tRef2 = 65.0;
    x.Hodnota10 = 20.0;
    x.QTn = 2040.0;
    x.n = 1.3;
    x.KodKorekce = 4;
    x.VariantaDat = druhDat;
    for (int i = 0; i < 5; i++)
    {
        x.Blok1[i] = 1.0 + i;
        x.Blok2[i] = 10.0 + i;
    }
    x.Blok2[0] = 120.0;   // MDef with kind 4
    x.Blok2[1] = 2500.4;  // ΔpDef
    x.Blok2[2] = 799.5;   // ΔpFix
    strcpy(x.Znacka, "Vemtra (příklad)");
    strcpy(x.Model, "Deskový radiátor s velmi dlouhým názvem modelu, který se nevejde");
    strcpy(x.Text3, "V22-0612");
    strcpy(x.Text5, "Vložka");
    x.Cislo11 = 7;
    x.Q_Ch = 300.0;
    x.n_Ch = 1.1;
}

// A stored radiator record of the given version, built field by field from the layout.
Bytes TelesoBytes(int verze)
{
    Bytes b;
    PutKatUdaje(b, 14811, "vemtra2.p70", 10, 22, 3);
    PutShortString(b, "VK 22 600/1200");
    for (int i = 1; i <= 3; i++) Put32(b, i);               // integers 1 to 3
    PutDouble(b, 75.0);                                       // catalogue tw1, tw2, ti
    PutDouble(b, 65.0);
    PutDouble(b, 20.0);
    PutDouble(b, 4.5);                                        // real 4
    for (int i = 5; i <= 8; i++) Put32(b, i);               // integers 5 to 8
    const double dvanact[12] = {9, 10, 11, 0.0075, 12, 1.2, 0.6, 13, 14, 1.0, 1.3, 0.95};
    for (double d : dvanact) PutDouble(b, d);
    Put32(b, 4);                                              // correction kind
    Put32(b, 2);                                              // pressure-loss data kind
    PutDouble(b, 3.25);                                       // parameter
    PutShortString(b, "KK");
    PutDouble(b, 75.0);                                       // tw1, tw2, tD, QTn, price
    PutDouble(b, 65.0);
    PutDouble(b, 20.0);
    PutDouble(b, 2040.0);
    PutDouble(b, 3500.0);
    for (int i = 0; i < 10; i++) PutDouble(b, 0.5 + i);     // AT and Z
    Put32(b, 15);
    if (verze >= 1) Put32(b, 4);                              // pieces in stock
    PutShortString(b, "Kč");
    PutShortString(b, "Vemtra");
    PutShortString(b, "Deskové VK");
    PutShortString(b, "22");
    PutShortString(b, "V22-0612");
    PutShortString(b, "VM");
    PutShortString(b, "text 2");
    Put32(b, 16);
    Put32(b, 33);                                             // plan code
    PutShortString(b, "Vložka");
    Put32(b, 7);
    if (verze >= 2)
    {
        Put32(b, 2500);
        PutDouble(b, 120.0);
        Put32(b, 800);
    }
    if (verze >= 3)
    {
        PutDouble(b, 14.0);
        PutDouble(b, 19.0);
        PutDouble(b, 27.0);
        PutDouble(b, 300.0);
        PutDouble(b, 1.1);
    }
    return b;
}

}  // namespace

TEST_F(KUTelesa, CatalogueTransferTakesTheBlockByPressureLossKind)
{
    XTeleso x;
    VyplnZaznam(x, 4);
    CKUTelesa t;
    t.Priznaky = 1;
    t.PocetNaSklade = 9;
    t.NastavZKatalogu(x);
    EXPECT_EQ(t.KatUdaje.ClassID, 14811);
    EXPECT_STREQ(t.KatUdaje.Soubor, "vemtra2.p70");
    EXPECT_EQ(t.KatUdaje.ModelID, 10);
    EXPECT_EQ(t.KatUdaje.TypID, 22);
    EXPECT_EQ(t.KatUdaje.PolozkaID, 3);
    EXPECT_DOUBLE_EQ(t.LT, 1.2);
    EXPECT_DOUBLE_EQ(t.Rozmer2, 0.6);
    EXPECT_DOUBLE_EQ(t.Objem, 0.0075);
    EXPECT_DOUBLE_EQ(t.MDef, 120.0);
    EXPECT_EQ(t.dpDef, 2500);
    EXPECT_EQ(t.dpFix, 800);   // 799.5 half away from zero
    for (int i = 0; i < 5; i++) EXPECT_EQ(t.Z[i], 0.0) << i;
    EXPECT_DOUBLE_EQ(t.AT[1], 2.0);
    EXPECT_EQ(t.Dej_DruhParametru(), 3);
    EXPECT_STREQ(t.KatKlic, "V22-0612");
    EXPECT_EQ(strlen(t.Model), 40u);   // cut to its width
    EXPECT_STREQ(t.NazevRegPrvku, "Vložka");
    EXPECT_EQ(t.CisloRegPrvku, 7);
    EXPECT_EQ(t.Priznaky, 0);
    EXPECT_EQ(t.PocetNaSklade, 1);
    EXPECT_EQ(t.UmiChladit(), 1);

    XTeleso z;
    VyplnZaznam(z, 2);
    CKUTelesa t2;
    t2.NastavZKatalogu(z);
    EXPECT_DOUBLE_EQ(t2.Z[0], 120.0);
    EXPECT_DOUBLE_EQ(t2.Z[4], 14.0);
    EXPECT_EQ(t2.MDef, NoValue);
    EXPECT_EQ(t2.dpDef, -1);
    EXPECT_EQ(t2.dpFix, 0);
    EXPECT_EQ(t2.Dej_DruhParametru(), 1);
}

TEST_F(KUTelesa, ParameterKindsAndCooling)
{
    struct
    {
        int druh, druhParametru;
        double parametr;
    } pripady[] = {{0, 0, 2.0}, {1, 0, 7.0}, {2, 1, 7.0}, {3, 2, 7.0}, {4, 3, 7.0}, {5, 0, 7.0}};
    for (const auto& p : pripady)
    {
        CKUTelesa t;
        t.AT[1] = 2.0;
        t.ParametrTlakoveZtraty = 7.0;
        t.DruhTlakoveZtraty = p.druh;
        EXPECT_EQ(t.Dej_DruhParametru(), p.druhParametru) << p.druh;
        EXPECT_EQ(t.Dej_ParametrTlakoveZtraty(), p.parametr) << p.druh;
    }

    CKUTelesa t;
    EXPECT_EQ(t.UmiChladit(), 0);   // a new record has no cooling output
    t.QTc = 250.0;
    EXPECT_EQ(t.UmiChladit(), 1);
    t.tw2_C = 12.0;                 // 12 and 12: no difference
    EXPECT_EQ(t.UmiChladit(), 0);
    t.tw2_C = 18.0;
    t.n_C = NoValue;
    EXPECT_EQ(t.UmiChladit(), 0);
    t.n_C = 1.0;
    t.tD_C = 0.0;
    EXPECT_EQ(t.UmiChladit(), 0);
}

TEST_F(KUTelesa, CopyLeavesFlagsAndPieceCounts)
{
    XTeleso x;
    VyplnZaznam(x, 2);
    CKUTelesa a;
    a.NastavZKatalogu(x);
    a.Priznaky = 1;
    a.PocetNaSiti = 3;
    a.PocetVMistnostech = 4;
    a.PocetNaSklade = 5;
    CKUTelesa b(a);
    EXPECT_STREQ(b.TOS, a.TOS);
    EXPECT_EQ(b.QTn, 2040.0);
    EXPECT_EQ(b.KatUdaje, a.KatUdaje);
    EXPECT_EQ(b.Priznaky, 0);
    EXPECT_EQ(b.PocetNaSiti, 0);
    EXPECT_EQ(b.PocetVMistnostech, 0);
    EXPECT_EQ(b.PocetNaSklade, 1);

    CKUTelesa c;
    c.PocetNaSklade = 8;
    c.Kopiruj(a);
    EXPECT_EQ(c.QTn, 2040.0);
    EXPECT_EQ(c.PocetNaSklade, 8);
}

TEST_F(KUTelesa, ComparisonsBySpecificationAndByNames)
{
    CKUTelesa a, b;
    strcpy(a.KatUdaje.Soubor, "vemtra2.p70");
    strcpy(b.KatUdaje.Soubor, "vemtra2.p70");
    strcpy(a.TOS, "VK 22");
    strcpy(b.TOS, "VK 22");
    a.KatUdaje.PolozkaID = 1;
    b.KatUdaje.PolozkaID = 2;
    EXPECT_TRUE(a == b);
    strcpy(b.KatUdaje.Soubor, "VEMTRA2.P70");
    EXPECT_FALSE(a == b);   // case counts

    strcpy(a.Znacka, "Alfa");
    strcpy(b.Znacka, "Beta");
    EXPECT_TRUE(b > a);
    EXPECT_FALSE(a > b);
    strcpy(b.Znacka, "Alfa");
    strcpy(a.Model, "M");
    strcpy(b.Model, "M");
    strcpy(a.Typ, "22");
    strcpy(b.Typ, "11");
    EXPECT_TRUE(a > b);
}

// The Part's own examples and the edges of the correction.
TEST_F(KUTelesa, OutputCorrectionByKind)
{
    // No water cooling: 1.0 for every kind.
    for (int druh = 0; druh <= 14; druh++)
    {
        CKUTelesa t = Deskove(druh);
        EXPECT_EQ(t.Dej_KorekciVykonu(1.0, 60.0, 60.0), 1.0) << druh;
        EXPECT_EQ(t.Dej_KorekciVykonu(1.0, 15.0, 18.0), 1.0) << druh;   // cooling: tw1 below tw2
    }
    CKUTelesa t = Deskove(4);
    EXPECT_EQ(t.Dej_KorekciVykonu(1.0, 70.0, 60.0), 0.95);   // m = 85.98 kg/h
    EXPECT_EQ(t.KorekceVykonu, 0.95);
    EXPECT_EQ(t.Dej_KorekciVykonu(1.0, 70.0, 65.0), 1.0);    // m = 171.97 kg/h
    EXPECT_EQ(t.KorekceVykonu, 1.0);

    CKUTelesa s = Deskove(7);
    s.QTn = 581.5;   // m = 581.5 / (10 · 1.163) = 50 kg/h
    EXPECT_NEAR(s.Dej_KorekciVykonu(1.0, 70.0, 60.0), 0.94, 1e-12);

    CKUTelesa k1 = Deskove(1);
    k1.tw2 = 55.0;   // Δn = 20 K, Δ = 10 K
    EXPECT_NEAR(k1.Dej_KorekciVykonu(1.0, 70.0, 60.0), 1.0412, 5e-5);

    // The laws of the flow at m = 1000 / 11.63 = 85.98 kg/h, evaluated with a calculator.
    struct
    {
        int druh;
        double korekce;
    } pripady[] = {{5, 1.0}, {6, 1.0}, {8, 0.804665}, {9, 0.728158}, {10, 0.803844}, {11, 0.916726}, {12, 0.85},
                   {13, 1.0}, {14, 1.0}, {0, 1.0}};
    for (const auto& p : pripady)
    {
        CKUTelesa r = Deskove(p.druh);
        EXPECT_NEAR(r.Dej_KorekciVykonu(1.0, 70.0, 60.0), p.korekce, 1e-6) << p.druh;
    }
    CKUTelesa k13 = Deskove(13);
    EXPECT_EQ(k13.Dej_KorekciVykonu(1.0, 70.0, 65.0), 1.1);

    // Nominal temperatures without a drop: 1.0 and the stored correction untouched.
    CKUTelesa bez = Deskove(2);
    bez.tw2 = 75.0;
    bez.KorekceVykonu = 0.5;
    EXPECT_EQ(bez.Dej_KorekciVykonu(1.0, 70.0, 60.0), 1.0);
    EXPECT_EQ(bez.KorekceVykonu, 0.5);
}

// A flow that comes out negative or is no number would make a power of a negative number (or
// of nothing); those laws answer 1.0, the limits take their lower branch, and no
// floating-point fault is raised (the fixture checks the flags).
TEST_F(KUTelesa, OutputCorrectionWithoutAUsableFlow)
{
    for (int druh = 8; druh <= 11; druh++)
    {
        CKUTelesa t = Deskove(druh);
        t.QTn = -500.0;
        EXPECT_EQ(t.Dej_KorekciVykonu(1.0, 70.0, 60.0), 1.0) << druh;
        EXPECT_EQ(t.KorekceVykonu, 1.0) << druh;
        CKUTelesa u = Deskove(druh);
        EXPECT_EQ(u.Dej_KorekciVykonu(-2.0, 70.0, 60.0), 1.0) << druh;
    }
    struct
    {
        int druh;
        double korekce;
    } pripady[] = {{4, 0.95}, {5, 0.95}, {6, 0.95}, {7, 1.0}, {8, 1.0}, {11, 1.0}, {12, 0.85}, {13, 1.0}};
    for (const auto& p : pripady)
    {
        CKUTelesa t = Deskove(p.druh);
        t.QTn = NoValue;
        EXPECT_EQ(t.Dej_KorekciVykonu(3.0, 70.0, 60.0), p.korekce) << p.druh;
        CKUTelesa u = Deskove(p.druh);
        EXPECT_EQ(u.Dej_KorekciVykonu(nan(""), 70.0, 60.0), p.korekce) << p.druh;
    }
    CKUTelesa t = Deskove(1);
    EXPECT_EQ(t.Dej_KorekciVykonu(1.0, NoValue, 60.0), 1.0);
    EXPECT_EQ(t.Dej_KorekciVykonu(1.0, 70.0, nan("")), 1.0);
}

// Outputs at operating temperatures against the exponent law worked out apart.
TEST_F(KUTelesa, OutputFollowsTheExponentLawWithTheMeanDifferenceRule)
{
    struct
    {
        double tw1, tw2, ti;
        int druh0, druh1;   // W, correction kinds 0 and 1
    } pripady[] = {
        {75, 65, 20, 1000, 1000},   // x = 0.818, arithmetic, the nominal point
        {55, 45, 20, 515, 515},     // x = 0.714, arithmetic Δt 30
        {70, 55, 20, 810, 791},     // x = 0.700 exactly: arithmetic Δt 42.5 (logarithmic gives 798)
        {90, 70, 20, 1267, 1217},   // x = 0.714, arithmetic Δt 60
        {60, 40, 20, 489, 470},     // x = 0.5, logarithmic Δt 28.854
        {80, 50, 20, 829, 778},     // x = 0.5, logarithmic Δt 43.281
        {45, 30, 22, 195, 190},     // x = 0.348, logarithmic Δt 14.204
        {50, 30, 24, 185, 177},     // x = 0.231, logarithmic Δt 13.639
    };
    for (const auto& p : pripady)
    {
        CKUTelesa t0 = Deskove(0);
        CKUTelesa t1 = Deskove(1);
        EXPECT_EQ(t0.Dej_VykonVytapeni(p.tw1, p.tw1 - p.tw2, p.ti, 1.0), p.druh0) << p.tw1 << "/" << p.tw2;
        EXPECT_EQ(t1.Dej_VykonVytapeni(p.tw1, p.tw1 - p.tw2, p.ti, 1.0), p.druh1) << p.tw1 << "/" << p.tw2;
    }
    CKUTelesa t = Deskove(0);
    t.FaktorVykonu = 0.9;
    EXPECT_EQ(t.Dej_VykonVytapeni(55, 10, 20, 0.5), 232);   // 514.75 · 0.9 · 0.5 = 231.6
    EXPECT_NEAR(t.Dej_PomerVykonu(60, 20, 20), 0.489333, 1e-6);

    // No output: supply not above the drop, return at room temperature, supply below the room,
    // no exponent, no nominal difference.
    EXPECT_EQ(t.Dej_PomerVykonu(20, 20, 10), 0.0);
    EXPECT_EQ(t.Dej_PomerVykonu(40, 20, 20), 0.0);
    EXPECT_EQ(t.Dej_PomerVykonu(15, 5, 20), 0.0);
    EXPECT_EQ(t.Dej_PomerVykonu(NoValue, 5, 20), 0.0);
    CKUTelesa bezN = Deskove(0);
    bezN.n = 0.0;
    EXPECT_EQ(bezN.Dej_VykonVytapeni(75, 10, 20, 1.0), 0);
    CKUTelesa velkeN = Deskove(0);
    velkeN.n = 5000.0;   // the power would leave the range of numbers
    EXPECT_EQ(velkeN.Dej_VykonVytapeni(55, 10, 20, 1.0), 0);
    EXPECT_EQ(velkeN.Dej_VykonVytapeni(95, 10, 20, 1.0), 0);
    CKUTelesa bezDtn = Deskove(0);
    bezDtn.tD = 70.0;
    EXPECT_EQ(bezDtn.Dej_VykonVytapeni(75, 10, 20, 1.0), 0);
}

TEST_F(KUTelesa, EveryStoredVersionReadsBack)
{
    for (int verze = 0; verze <= 3; verze++)
    {
        SCOPED_TRACE(verze);
        Bytes b;
        PutHlavicka(b, 14811, verze);
        Append(b, TelesoBytes(verze));
        std::string cesta = PathOf("teleso.bin");
        WriteBytes(cesta, b);
        CKUTelesa t;
        ASSERT_TRUE(NactiObjekt(cesta, t, RegistrujTelesa));
        EXPECT_STREQ(t.KatUdaje.Soubor, "vemtra2.p70");
        EXPECT_STREQ(t.TOS, "VK 22 600/1200");
        EXPECT_EQ(t.Cislo3, 3);
        EXPECT_EQ(t.Hodnota4, 4.5);
        EXPECT_EQ(t.Objem, 0.0075);
        EXPECT_EQ(t.n, 1.3);
        EXPECT_EQ(t.KorekceVykonu, 0.95);
        EXPECT_EQ(t.DruhKorekce, 4);
        EXPECT_EQ(t.ParametrTlakoveZtraty, 3.25);
        EXPECT_EQ(t.QTn, 2040.0);
        EXPECT_EQ(t.Z[4], 9.5);
        EXPECT_STREQ(t.Mena, "Kč");
        EXPECT_STREQ(t.Text2, "text 2");
        EXPECT_EQ(t.KodVykresu, 33);
        EXPECT_EQ(t.CisloRegPrvku, 7);
        EXPECT_EQ(t.PocetNaSklade, verze >= 1 ? 4 : 1);
        EXPECT_EQ(t.dpDef, verze >= 2 ? 2500 : -1);
        if (verze >= 2)
            EXPECT_EQ(t.MDef, 120.0);
        else
            EXPECT_EQ(t.MDef, NoValue);
        EXPECT_EQ(t.dpFix, verze >= 2 ? 800 : 0);
        EXPECT_EQ(t.tw1_C, verze >= 3 ? 14.0 : 12.0);
        EXPECT_EQ(t.tw2_C, verze >= 3 ? 19.0 : 18.0);
        EXPECT_EQ(t.tD_C, verze >= 3 ? 27.0 : 26.0);
        EXPECT_EQ(t.QTc, verze >= 3 ? 300.0 : 0.0);
        EXPECT_EQ(t.n_C, verze >= 3 ? 1.1 : 1.0);
        EXPECT_EQ(t.UmiChladit(), verze >= 3 ? 1 : 0);
    }
}

TEST_F(KUTelesa, CurrentVersionRoundTripsByteForByte)
{
    Bytes b;
    PutHlavicka(b, 14811, 3);
    Append(b, TelesoBytes(3));
    std::string cesta = PathOf("teleso3.bin");
    WriteBytes(cesta, b);
    CKUTelesa t;
    ASSERT_TRUE(NactiObjekt(cesta, t, RegistrujTelesa));
    std::string druha = PathOf("teleso3b.bin");
    ASSERT_TRUE(UlozObjekt(druha, t, RegistrujTelesa));
    EXPECT_EQ(ReadBytes(druha), b);
}
