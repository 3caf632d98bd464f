// The pump catalogue library (the stand-in in the shared folder) through the programs' bridge:
// loading by full path once, the failures' texts, and the working-point check's answers.
#include <gtest/gtest.h>
#include <math.h>

#include <string>

#include "Dunvera.h"
#include "KatalogCerpadel.h"
#include "XCerpadlo.h"
#include "boxrecorder.h"

namespace {

std::string PlnaCesta(const char* relativni)
{
    char plna[MAX_PATH] = "";
    GetFullPathNameA(relativni, MAX_PATH, plna, nullptr);
    return plna;
}

// Test programs run in <root>\tests, the shared folder is <root>\Spolecne.
std::string SdilenaSlozka()
{
    return PlnaCesta("..\\Spolecne");
}

class KatalogCerpadelTest : public ::testing::Test
{
protected:
    void SetUp() override { KatalogCerpadel_NastavSlozku(SdilenaSlozka().c_str()); }
    void TearDown() override { KatalogCerpadel_NastavSlozku(nullptr); }
    testkit::MessageBoxRecorder boxy;
};

// Example pump 101 of the stand-in: H = 40 − 4·Q² (kPa, m³/h).
XCerpadlo Cerpadlo101(double H, double Q)
{
    XCerpadlo z;
    z.CerpadloID = 101;
    z.SouborKat = DUNVERA_SOUBOR;
    z.PozVyska = H;
    z.PozPrutok = Q;
    return z;
}

// The head at which the system curve through (Q, H) cuts the curve 40 − 4·q² at q: on the
// curve H·(q/Q)² = 40 − 4·q², so H = Q²·(40/q² − 4).
double VyskaProBod(double Q, double q)
{
    return Q * Q * (40.0 / (q * q) - 4.0);
}

}  // namespace

TEST_F(KatalogCerpadelTest, LoadedOnceByFullPathFromTheSharedFolder)
{
    char cesta[MAX_PATH] = "";
    KatalogCerpadel_DejCestu(cesta, sizeof cesta);
    EXPECT_EQ(std::string(cesta), SdilenaSlozka() + "\\Dunvera.DLL");
    XCerpadlo z = Cerpadlo101(20.0, 1.0);
    EXPECT_EQ(1, KatalogCerpadel_KontrolaPracBodu(&z));
    HMODULE prvni = HandleKatalogCerpadel;
    ASSERT_NE(nullptr, prvni);
    char nactena[MAX_PATH] = "";
    GetModuleFileNameA(prvni, nactena, MAX_PATH);
    EXPECT_EQ(0, _stricmp(nactena, cesta)) << nactena;
    EXPECT_EQ(1, KatalogCerpadel_KontrolaPracBodu(&z));
    EXPECT_EQ(prvni, HandleKatalogCerpadel);
    EXPECT_TRUE(boxy.Texts().empty());
    // Without a folder set, the folder "Spolecne" beside the program's folder: the same file.
    KatalogCerpadel_NastavSlozku(nullptr);
    KatalogCerpadel_DejCestu(cesta, sizeof cesta);
    EXPECT_EQ(0, _stricmp(cesta, (SdilenaSlozka() + "\\Dunvera.DLL").c_str())) << cesta;
}

TEST_F(KatalogCerpadelTest, MarginOfTheWorkingFlow)
{
    // Required 2.0 m³/h; the working point falls 0.005 m³/h short: accepted (tolerance
    // 0.01); 0.02 short: refused. The working point comes back in the record.
    struct Pripad
    {
        double q;
        int odpoved;
    } pripady[] = { { 1.995, 1 }, { 1.98, 0 }, { 2.3, 1 } };
    for (const Pripad& p : pripady)
    {
        const double H = VyskaProBod(2.0, p.q);
        XCerpadlo z = Cerpadlo101(H, 2.0);
        EXPECT_EQ(p.odpoved, KatalogCerpadel_KontrolaPracBodu(&z)) << p.q;
        EXPECT_NEAR(z.PracovniBod.Prutok, p.q, 1e-9);
        EXPECT_NEAR(z.PracovniBod.Vyska, 40.0 - 4.0 * p.q * p.q, 1e-9);
        EXPECT_EQ(101, z.PracovniBod.Cislo1);
        EXPECT_FALSE(z.PracovniBod.Text.IsEmpty());
    }
    // Past the curve's end (3.0 m³/h) the pump runs at its end point, 40 − 36 = 4 kPa.
    XCerpadlo z = Cerpadlo101(1.0, 4.0);
    EXPECT_EQ(0, KatalogCerpadel_KontrolaPracBodu(&z));
    EXPECT_NEAR(z.PracovniBod.Prutok, 3.0, 1e-12);
    EXPECT_NEAR(z.PracovniBod.Vyska, 4.0, 1e-12);
}

TEST_F(KatalogCerpadelTest, AnswersThatAreNotEvaluated)
{
    // A pump of another catalogue file or one the catalogue does not know is not judged: it
    // does not suit (0; any answer but 0 and 1 would mean a replaced pump) and the record
    // keeps its pump.
    XCerpadlo jinySoubor = Cerpadlo101(20.0, 1.0);
    jinySoubor.SouborKat = "jiny.kat";
    jinySoubor.PracovniBod.Vyska = 7.0;
    EXPECT_EQ(0, KatalogCerpadel_KontrolaPracBodu(&jinySoubor));
    EXPECT_STREQ("jiny.kat", (const char*)jinySoubor.SouborKat);
    EXPECT_EQ(101, jinySoubor.CerpadloID);
    EXPECT_EQ(7.0, jinySoubor.PracovniBod.Vyska);
    XCerpadlo neznamy = Cerpadlo101(20.0, 1.0);
    neznamy.CerpadloID = 999;
    EXPECT_EQ(0, KatalogCerpadel_KontrolaPracBodu(&neznamy));
    EXPECT_EQ(999, neznamy.CerpadloID);
    EXPECT_STREQ(DUNVERA_SOUBOR, (const char*)neznamy.SouborKat);
    // A required point that is not a positive pair is refused and the point left alone.
    XCerpadlo nulovy = Cerpadlo101(0.0, 1.0);
    nulovy.PracovniBod.Vyska = 7.0;
    EXPECT_EQ(0, KatalogCerpadel_KontrolaPracBodu(&nulovy));
    EXPECT_EQ(7.0, nulovy.PracovniBod.Vyska);
    EXPECT_EQ(0, KatalogCerpadel_KontrolaPracBodu(nullptr));
}

TEST_F(KatalogCerpadelTest, RecordOfAPumpWithoutWindow)
{
    XCerpadlo z0 = Cerpadlo101(10.0, 1.0);
    ASSERT_EQ(1, KatalogCerpadel_KontrolaPracBodu(&z0));
    DunveraOtevriKatalog otevri =
        reinterpret_cast<DunveraOtevriKatalog>(GetProcAddress(HandleKatalogCerpadel, DUNVERA_OTEVRI_KATALOG));
    ASSERT_NE(nullptr, otevri);
    XCerpadlo z;
    z.CerpadloID = 201;
    EXPECT_EQ(1, otevri(1, &z, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(20, z.ModelID);
    EXPECT_EQ('E', z.Druh[0]);
    EXPECT_STREQ(DUNVERA_SOUBOR, (const char*)z.SouborKat);
    EXPECT_NE(-1, z.Text2.Find("příklad"));
    z.CerpadloID = 5;
    EXPECT_EQ(0, otevri(1, &z, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(KatalogCerpadelTest, MissingLibraryAndMissingEntryPoint)
{
    CreateDirectoryA("cerpadla_files", NULL);
    KatalogCerpadel_NastavSlozku(PlnaCesta("cerpadla_files").c_str());
    DeleteFileA("cerpadla_files\\Dunvera.DLL");
    XCerpadlo z = Cerpadlo101(20.0, 1.0);
    EXPECT_EQ(0, KatalogCerpadel_KontrolaPracBodu(&z));
    EXPECT_EQ(0, KatalogCerpadel_KontrolaPracBodu(&z));
    ASSERT_EQ(2u, boxy.Texts().size());
    EXPECT_EQ("Spuštění Dunvera.DLL bylo neuspěšné.", boxy.Texts()[0]);
    EXPECT_EQ(nullptr, HandleKatalogCerpadel);

    // A library of that name without the entry point: reported, and unloaded again.
    ASSERT_TRUE(CopyFileA("katalog_testdll.dll", "cerpadla_files\\Dunvera.DLL", FALSE));
    boxy.Texts().clear();
    EXPECT_EQ(0, KatalogCerpadel_KontrolaPracBodu(&z));
    ASSERT_EQ(1u, boxy.Texts().size());
    EXPECT_EQ("Funkce GetProcAddress-KatalogCerpadel-KontrolaPracBodu nebyla úspěšná", boxy.Texts()[0]);
    EXPECT_EQ(nullptr, HandleKatalogCerpadel);
    KatalogCerpadel_NastavSlozku(nullptr);
    DeleteFileA("cerpadla_files\\Dunvera.DLL");

    // No folder at all: nothing is loaded and nothing shown.
    boxy.Texts().clear();
    KatalogCerpadel_NastavSlozku("");
    EXPECT_EQ(0, KatalogCerpadel_KontrolaPracBodu(&z));
    EXPECT_TRUE(boxy.Texts().empty());
}
