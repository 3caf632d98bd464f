// The pipe catalogue library (the stand-in in the shared folder) through the program's
// bridge: a type handed over without a window, the library's own refusals, and the bridge's
// texts when the library or its entry point is missing.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "KatalogCerpadel.h"
#include "KatalogTrubek.h"
#include "KnihovnaKatalogu.h"
#include "Stolvik.h"
#include "XCerpadlo.h"
#include "XTypTrubky.h"
#include "boxrecorder.h"

namespace {

std::string PlnaCesta(const char* relativni)
{
    char plna[MAX_PATH] = "";
    GetFullPathNameA(relativni, MAX_PATH, plna, nullptr);
    return plna;
}

class KatalogTrubekTest : public ::testing::Test
{
protected:
    void TearDown() override { KatalogTrubek_NastavCestuProTest(nullptr); }
    testkit::MessageBoxRecorder boxy;
};

void Dotaz(XTypTrubky& z, int kc, const char* nazev)
{
    z.Inicializuj();
    z.KC = kc;
    strcpy(z.SouborKat, STOLVIK_KATALOG);
    strcpy(z.NazevTypu, nazev);
}

// The folder the loaded library lies in, with its closing backslash.
std::string SlozkaKnihovny()
{
    char cesta[MAX_PATH] = "";
    GetModuleFileNameA(HandleKatalogTrubek, cesta, MAX_PATH);
    std::string s = cesta;
    return s.substr(0, s.rfind('\\') + 1);
}

}  // namespace

TEST_F(KatalogTrubekTest, TypeWithItsSizesIsHandedOverFromTheSharedFolder)
{
    char cesta[MAX_PATH] = "";
    KatalogTrubek_DejCestu(cesta, sizeof cesta);
    EXPECT_EQ(0, _stricmp(cesta, (PlnaCesta("..\\Spolecne") + "\\Stolvik.DLL").c_str())) << cesta;

    XTypTrubky z;
    Dotaz(z, 1, "");
    ASSERT_EQ(1, KatalogTrubek(&z));
    HMODULE prvni = HandleKatalogTrubek;
    ASSERT_NE(nullptr, prvni);
    EXPECT_EQ(11, z.TypID);
    EXPECT_EQ(1, z.KC);
    EXPECT_STREQ("Ocelová trubka (příklad)", z.NazevTypu);
    EXPECT_STREQ("Příklad trubky", z.Znacka);
    EXPECT_STREQ("PRI", z.ZkratkaZnacky);
    EXPECT_STREQ(STOLVIK_KATALOG, z.SouborKat);
    EXPECT_EQ(624, z.Velikost);
    EXPECT_EQ(0.2, z.Drsnost);
    EXPECT_EQ(10.0, z.PN);
    ASSERT_EQ(3, z.Prumery.Count);
    EXPECT_EQ(15, z.Prumery.At(0).DN);
    EXPECT_EQ(21.3, z.Prumery.At(0).d1);
    EXPECT_EQ(2.6, z.Prumery.At(0).s);
    EXPECT_EQ(102, z.Prumery.At(1).PrumerID);
    EXPECT_STREQ("33.7x3.2", z.Prumery.At(2).Rozmer);

    // Asked again, the record is filled afresh (not appended to) by the library kept loaded.
    ASSERT_EQ(1, KatalogTrubek(&z));
    EXPECT_EQ(3, z.Prumery.Count);
    EXPECT_EQ(prvni, HandleKatalogTrubek);

    // A type without sizes is handed over all the same.
    Dotaz(z, 3, "");
    EXPECT_EQ(1, KatalogTrubek(&z));
    EXPECT_STREQ("Trubka bez rozměrů (příklad)", z.NazevTypu);
    EXPECT_EQ(0, z.Prumery.Count);
    EXPECT_TRUE(boxy.Texts().empty());
}

TEST_F(KatalogTrubekTest, CatalogueFileIsNamedWithoutRegardToCase)
{
    XTypTrubky z;
    Dotaz(z, 2, "");
    strcpy(z.SouborKat, "pRIKLADY.p70");
    ASSERT_EQ(1, KatalogTrubek(&z));
    EXPECT_EQ(12, z.TypID);
    EXPECT_STREQ("Měděná trubka (příklad)", z.NazevTypu);
    EXPECT_TRUE(boxy.Texts().empty());

    // A name that differs in more than case is another catalogue.
    Dotaz(z, 2, "");
    strcpy(z.SouborKat, "Priklady.P71");
    EXPECT_EQ(0, KatalogTrubek(&z));
    EXPECT_EQ(1u, boxy.Texts().size());
    EXPECT_EQ(0, z.TypID);
}

TEST_F(KatalogTrubekTest, LibraryRefusesAnUnknownTypeAndARecordOfAnotherSize)
{
    XTypTrubky z;
    Dotaz(z, 9, "Neznámá");
    EXPECT_EQ(0, KatalogTrubek(&z));
    ASSERT_EQ(1u, boxy.Texts().size());
    EXPECT_EQ("V souboru:\n" + SlozkaKnihovny() + "Katalogy_p\\Trubky\\Priklady.P70\nnebyl nalezen typ 9 Neznámá.",
              boxy.Texts()[0]);
    // The record stays as the caller made it.
    EXPECT_STREQ("Neznámá", z.NazevTypu);
    EXPECT_EQ(0, z.TypID);

    boxy.Texts().clear();
    Dotaz(z, 1, "");
    z.Velikost = 600;
    EXPECT_EQ(0, KatalogTrubek(&z));
    ASSERT_EQ(1u, boxy.Texts().size());
    EXPECT_EQ("Nesprávná verze EXE nebo DLL ", boxy.Texts()[0]);
    EXPECT_EQ(0, z.TypID);

    boxy.Texts().clear();
    EXPECT_EQ(0, KatalogTrubek(nullptr));
    EXPECT_TRUE(boxy.Texts().empty());

    StolvikDejNazevKatalogu nazev =
        reinterpret_cast<StolvikDejNazevKatalogu>(GetProcAddress(HandleKatalogTrubek, STOLVIK_DEJ_NAZEV_KATALOGU));
    ASSERT_NE(nullptr, nazev);
    char text[16] = "";
    EXPECT_EQ(0, nazev(text));
    EXPECT_STREQ("Trubky", text);
}

TEST_F(KatalogTrubekTest, MissingLibraryAndMissingEntryPoint)
{
    CreateDirectoryA("trubky_files", NULL);
    const std::string cesta = PlnaCesta("trubky_files\\Stolvik.DLL");
    DeleteFileA(cesta.c_str());
    KatalogTrubek_NastavCestuProTest(cesta.c_str());
    XTypTrubky z;
    Dotaz(z, 1, "");
    EXPECT_EQ(0, KatalogTrubek(&z));
    EXPECT_EQ(0, KatalogTrubek(&z));
    ASSERT_EQ(2u, boxy.Texts().size());
    EXPECT_EQ("Spuštění\n" + cesta + "\nbylo neuspěšné.", boxy.Texts()[0]);
    EXPECT_EQ(boxy.Texts()[0], boxy.Texts()[1]);
    EXPECT_EQ(nullptr, HandleKatalogTrubek);

    // A library of that name without the entry point: reported, and unloaded again.
    ASSERT_TRUE(CopyFileA("katalog_testdll.dll", cesta.c_str(), FALSE));
    boxy.Texts().clear();
    EXPECT_EQ(0, KatalogTrubek(&z));
    ASSERT_EQ(1u, boxy.Texts().size());
    EXPECT_EQ("Funkce GetProcAddress-KatalogTrubek-DejPolozku nebyla úspěšná", boxy.Texts()[0]);
    EXPECT_EQ(nullptr, HandleKatalogTrubek);
    KatalogTrubek_NastavCestuProTest(nullptr);
    DeleteFileA(cesta.c_str());
}

namespace {

// The loader seam: every load and free of the bridges passes through the installed loader,
// also the free after a missing entry point; null members put the system's functions back.
int nacteni = 0, uvolneni = 0;
HMODULE PocitejNacteni(const char* cesta)
{
    nacteni++;
    return LoadLibraryA(cesta);
}
BOOL PocitejUvolneni(HMODULE h)
{
    uvolneni++;
    return FreeLibrary(h);
}

}  // namespace

TEST_F(KatalogTrubekTest, LoaderSeamSeesEveryLoadAndFree)
{
    UvolniKnihovnuKatalogu(HandleKatalogTrubek);
    UvolniKatalogCerpadel();
    nacteni = uvolneni = 0;
    ZavadecKnihovenKatalogu dosavadni =
        NastavZavadecKnihovenKatalogu(ZavadecKnihovenKatalogu{PocitejNacteni, PocitejUvolneni});
    // (A record the library filled is gone before the library is freed: its arrays' items were
    // made by the library's code.)
    {
        XTypTrubky z;
        Dotaz(z, 1, "");
        KatalogTrubek(&z);
        KatalogTrubek(&z);  // kept loaded: no second load
        XCerpadlo c;
        KatalogCerpadel_KontrolaPracBodu(&c);
    }
    EXPECT_EQ(2, nacteni);
    EXPECT_EQ(0, uvolneni);
    EXPECT_TRUE(UvolniKnihovnuKatalogu(HandleKatalogTrubek));
    EXPECT_FALSE(UvolniKnihovnuKatalogu(HandleKatalogTrubek)) << "nothing loaded: nothing freed";
    UvolniKatalogCerpadel();
    UvolniKatalogCerpadel();
    EXPECT_EQ(2, uvolneni);

    // A library without the entry point is freed through the seam as well.
    CreateDirectoryA("trubky_files", NULL);
    const std::string cesta = PlnaCesta("trubky_files\\Stolvik.DLL");
    ASSERT_TRUE(CopyFileA("katalog_testdll.dll", cesta.c_str(), FALSE));
    KatalogTrubek_NastavCestuProTest(cesta.c_str());
    {
        XTypTrubky z;
        Dotaz(z, 1, "");
        EXPECT_EQ(0, KatalogTrubek(&z));
    }
    EXPECT_EQ(3, nacteni);
    EXPECT_EQ(3, uvolneni);
    KatalogTrubek_NastavCestuProTest(nullptr);
    DeleteFileA(cesta.c_str());

    ZavadecKnihovenKatalogu vraceny = NastavZavadecKnihovenKatalogu(ZavadecKnihovenKatalogu{nullptr, nullptr});
    EXPECT_EQ(vraceny.Nacti, &PocitejNacteni);
    {
        XTypTrubky z;
        Dotaz(z, 1, "");
        KatalogTrubek(&z);
    }
    EXPECT_EQ(3, nacteni) << "the system's loader again";
    UvolniKnihovnuKatalogu(HandleKatalogTrubek);
    EXPECT_EQ(3, uvolneni);
    NastavZavadecKnihovenKatalogu(dosavadni);
}
