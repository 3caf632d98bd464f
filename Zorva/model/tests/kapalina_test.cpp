// Fluids: water formulas against published steam-table values, the table look-up, the
// stored record, and the fluid catalogue library (the stand-in in the shared folder).
#include <math.h>

#include "KUZak.h"
#include "KatalogKapalin.h"
#include "XKapalina.h"
#include "commdef.h"
#include "idstream.h"
#include "model_test_util.h"

namespace {

class Kapalina : public ModelTest
{
protected:
    void TearDown() override
    {
        KatalogKapalin_NastavCestuProTest(nullptr);
        ModelTest::TearDown();
    }
};

CKapalina Voda()
{
    CKapalina k;
    strcpy(k.Kod, "100");
    return k;
}

void PridejRadek(CKapalina& k, double t, double ro, double c, double ni)
{
    CParametryKapaliny* r = new CParametryKapaliny;
    r->t = t;
    r->ro = ro;
    r->c = c;
    r->ni = ni;
    k.Parametry.Array.Add(r);
}

// Liquid water at 0.101325 MPa: density and isobaric heat capacity from the IAPWS-95
// formulation, viscosity from the IAPWS 2008 formulation, as tabulated by the NIST Chemistry
// WebBook (Thermophysical Properties of Fluid Systems, water, isobaric data).
struct ParniTabulka
{
    double t, ro, c, mu;  // °C, kg/m³, J/(kg·K), µPa·s
};
const ParniTabulka Voda1bar[] = {
    { 10, 999.70, 4195.5, 1306.0 }, { 20, 998.21, 4184.4, 1001.6 }, { 30, 995.65, 4180.1, 797.22 },
    { 40, 992.22, 4179.6, 652.73 }, { 50, 988.03, 4181.5, 546.52 }, { 60, 983.20, 4185.1, 466.50 },
    { 70, 977.76, 4190.2, 404.43 }, { 80, 971.79, 4196.9, 354.94 }, { 90, 965.31, 4205.3, 314.88 },
};

// The built-in formulas are the program's own, kept as they are; these are the bounds within
// which they follow the steam tables between 10 and 90 °C (largest differences found: density
// +0.35 % at 10 °C, heat capacity −0.17 % at 70 °C, viscosity −2.7 % at 40 °C).
TEST_F(Kapalina, WaterFormulasFollowTheSteamTables)
{
    const CKapalina voda = Voda();
    for (const ParniTabulka& p : Voda1bar)
    {
        const double ni = p.mu * 1e-6 / p.ro;
        EXPECT_LT(fabs(voda.Dej_ro(p.t) / p.ro - 1.0), 0.0035) << p.t;
        EXPECT_LT(fabs(voda.Dej_c(p.t) / p.c - 1.0), 0.0025) << p.t;
        EXPECT_LT(fabs(voda.Dej_ni(p.t) / ni - 1.0), 0.03) << p.t;
    }
}

TEST_F(Kapalina, PropertiesByFormulaAndByTable)
{
    CKapalina voda = Voda();
    PridejRadek(voda, 0.0, 999.84, 4219.9, 1.7914);
    PridejRadek(voda, 5.0, 999.97, 4205.4, 1.5183);
    PridejRadek(voda, 10.0, 999.70, 4195.5, 1.3064);
    EXPECT_DOUBLE_EQ(voda.Dej_c(20.0), 4210.0 - 1.363 * 20.0 + 0.014 * 400.0);
    EXPECT_DOUBLE_EQ(voda.Dej_c(5.0), 4210.0 - 1.363 * 5.0 + 0.014 * 25.0);
    EXPECT_DOUBLE_EQ(voda.Dej_ro(5.0), 999.97);
    EXPECT_DOUBLE_EQ(voda.Dej_ni(5.0), 1.5183e-6);
    EXPECT_NEAR(voda.Dej_ro(7.5), (999.97 + 999.70) / 2.0, 1e-9);
    EXPECT_NEAR(voda.Dej_ni(40.0), 6.4018e-7, 5e-11);
    EXPECT_NEAR(voda.Dej_ni(40.000001), 6.773e-7, 5e-10);
    EXPECT_EQ(voda.Dej_c(NoValue), NoValue);
    EXPECT_EQ(voda.Dej_ro(nan("")), NoValue);

    CKapalina glykol;
    strcpy(glykol.Kod, "10");  // not water: the formulas apply only to "100"
    PridejRadek(glykol, 0.0, 1050.0, 3600.0, 4.0);
    PridejRadek(glykol, 20.0, 1040.0, 3700.0, 2.0);
    struct Pripad
    {
        double t, ro;
    };
    for (const Pripad& p : { Pripad{ 10.0, 1045.0 }, Pripad{ -5.0, 1050.0 }, Pripad{ 30.0, 1040.0 },
                             Pripad{ 20.0, 1040.0 }, Pripad{ 0.0, 1050.0 } })
        EXPECT_DOUBLE_EQ(glykol.Dej_ro(p.t), p.ro) << p.t;
    EXPECT_DOUBLE_EQ(glykol.Dej_ni(10.0), 3.0e-6);
    EXPECT_DOUBLE_EQ(glykol.Dej_c(25.0), 3700.0);
    double tMin = 99.0, tMax = 99.0;
    EXPECT_EQ(glykol.Dej_RozsahTeplot(tMin, tMax), 1);
    EXPECT_EQ(tMin, 0.0);
    EXPECT_EQ(tMax, 20.0);

    CKapalina prazdna;
    EXPECT_EQ(prazdna.Dej_ro(20.0), 0.0);
    EXPECT_EQ(prazdna.Dej_ni(20.0), 0.0);
    EXPECT_EQ(prazdna.Dej_RozsahTeplot(tMin, tMax), 0);
    EXPECT_EQ(tMin, 0.0);
    EXPECT_EQ(prazdna.JePrazdna(), 1);
    EXPECT_EQ(prazdna.KatUdaje.ClassID, CKapalina::ClassID);
}

TEST_F(Kapalina, WaterComesFromTheCatalogueLibrary)
{
    BoxRecorder boxy;
    CKapalina voda;
    voda.NastavVodu();
    EXPECT_TRUE(BoxRecorder::Texts().empty());
    EXPECT_STREQ(voda.Kod, "100");
    EXPECT_STREQ(voda.Nazev, "Voda");
    EXPECT_EQ(voda.PolozkaID, 1);
    EXPECT_EQ(voda.KatUdaje.TypID, 100);
    EXPECT_EQ(voda.KatUdaje.PolozkaID, 1);
    EXPECT_EQ(voda.JePrazdna(), 0);
    EXPECT_EQ(voda.Parametry.Array.Count, 17);
    // Below 10 °C the table of the catalogue (IAPWS-95 values at 5 °C).
    EXPECT_DOUBLE_EQ(voda.Dej_ro(5.0), 999.97);
    EXPECT_DOUBLE_EQ(voda.Dej_ni(5.0), 1.5183e-6);
    double tMin = 0, tMax = 0;
    EXPECT_EQ(voda.Dej_RozsahTeplot(tMin, tMax), 1);
    EXPECT_EQ(tMin, 0.0);
    EXPECT_EQ(tMax, 130.0);
    const std::string soubor = voda.KatUdaje.Soubor;
    EXPECT_EQ(soubor.substr(soubor.size() - 12), "Kapaliny.txt");

    // Every mixture of the catalogue has rows that are usable for a calculation.
    for (int id = 2; id <= 4; id++)
    {
        XKapalina z;
        z.PolozkaID = id;
        ASSERT_EQ(KatalogKapalin_DejPolozku(&z, nullptr), 1) << id;
        CKapalina k;
        k.NastavZKatalogu(z);
        EXPECT_GE(k.Parametry.Array.Count, 6);
        EXPECT_GT(k.Dej_ro(20.0), 1000.0);
        EXPECT_GT(k.Dej_c(20.0), 3000.0);
        EXPECT_GT(k.Dej_ni(20.0), 1e-6);
    }
    XKapalina neni;
    XNastavText(neni.Kod, "999");
    EXPECT_EQ(KatalogKapalin_DejPolozku(&neni, nullptr), 0);
}

bool Uloz(const std::string& cesta, const CKapalina& k)
{
    CIdStream s;
    if (!s.RegisterClass(5001, 0, TIdPtrArray<CRoot>::New, TIdPtrArray<CRoot>::Load, TIdPtrArray<CRoot>::Store) ||
        !RegistrujCKapalina(s, FALSE) || !RegistrujCParametryKapaliny(s, FALSE) || !s.Open(cesta.c_str(), "wb"))
        return false;
    s.Put(k);
    return s.Close2();
}

bool Nacti(const std::string& cesta, CKapalina& k)
{
    CIdStream s;
    if (!s.RegisterClass(5001, 0, TIdPtrArray<CRoot>::New, TIdPtrArray<CRoot>::Load, TIdPtrArray<CRoot>::Store) ||
        !RegistrujCKapalina(s, FALSE) || !RegistrujCParametryKapaliny(s, FALSE) || !s.Open(cesta.c_str(), "rb"))
        return false;
    BOOL ok = s.Get(k);
    return s.Close2() && ok;
}

TEST_F(Kapalina, AFluidReadFromAJobTakesTheRowsOfTheCatalogue)
{
    BoxRecorder boxy;
    // A propylene glycol saved long ago with a single (outdated) row.
    CKapalina stara;
    stara.KatUdaje.ClassID = CKapalina::ClassID;
    strcpy(stara.KatUdaje.Soubor, "Kapaliny.txt");
    stara.PolozkaID = 3;
    strcpy(stara.Kod, "330");
    strcpy(stara.Nazev, "PG 30 (starý)");
    stara.CisloA = 5;
    stara.Popis = "uloženo dříve";
    PridejRadek(stara, 20.0, 1111.0, 3333.0, 9.0);
    const std::string cesta = PathOf("kapalina.bin");
    ASSERT_TRUE(Uloz(cesta, stara));

    CKapalina nactena;
    ASSERT_TRUE(Nacti(cesta, nactena));
    EXPECT_EQ(nactena.Parametry.Array.Count, 6);
    EXPECT_DOUBLE_EQ(nactena.Dej_ro(20.0), 1026.0);
    EXPECT_STREQ(nactena.Nazev, "Propylénglykol 30 %");
    EXPECT_EQ(nactena.KatUdaje.TypID, 330);
    EXPECT_EQ(nactena.KatUdaje.PolozkaID, 3);

    // A fluid the catalogue no longer has keeps what the job stored.
    stara.PolozkaID = 42;
    ASSERT_TRUE(Uloz(cesta, stara));
    CKapalina ztracena;
    ASSERT_TRUE(Nacti(cesta, ztracena));
    ASSERT_EQ(ztracena.Parametry.Array.Count, 1);
    EXPECT_DOUBLE_EQ(ztracena.Dej_ro(20.0), 1111.0);
    EXPECT_EQ(ztracena.CisloA, 5);
    EXPECT_STREQ((LPCSTR)ztracena.Popis, "uloženo dříve");
    EXPECT_EQ(ztracena.KatUdaje.PolozkaID, 42);
    EXPECT_TRUE(BoxRecorder::Texts().empty());

    // What the catalogue gave round-trips byte for byte.
    CKapalina voda;
    voda.NastavVodu();
    const std::string druha = PathOf("kapalina2.bin");
    ASSERT_TRUE(Uloz(cesta, voda));
    CKapalina kopie;
    ASSERT_TRUE(Nacti(cesta, kopie));
    ASSERT_TRUE(Uloz(druha, kopie));
    EXPECT_EQ(ReadBytes(druha), ReadBytes(cesta));
    EXPECT_GT(ReadBytes(cesta).size(), 17u * 60u);
}

TEST_F(Kapalina, AMissingLibraryIsReportedOncePerCall)
{
    BoxRecorder boxy;
    KatalogKapalin_NastavCestuProTest("C:\\neni\\Spolecne\\Sorvinka.DLL");
    CKapalina voda;
    voda.NastavVodu();
    ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
    EXPECT_EQ(BoxRecorder::Texts()[0], "Spuštění\nC:\\neni\\Spolecne\\Sorvinka.DLL\nbylo neuspěšné.");
    EXPECT_EQ(voda.JePrazdna(), 1);
    EXPECT_STREQ(voda.Kod, "");
    EXPECT_EQ(voda.Dej_ro(20.0), 0.0);

    // A fluid read from a job keeps its stored data.
    CKapalina k;
    k.KatUdaje.PolozkaID = 3;
    k.PolozkaID = 3;
    strcpy(k.Kod, "330");
    PridejRadek(k, 20.0, 1111.0, 3333.0, 9.0);
    k.Aktualizuj();
    EXPECT_EQ(BoxRecorder::Texts().size(), 2u);
    EXPECT_DOUBLE_EQ(k.Dej_ro(20.0), 1111.0);

    // A library without the entry point.
    BoxRecorder::Texts().clear();
    KatalogKapalin_NastavCestuProTest("kernel32.dll");
    XKapalina z;
    EXPECT_EQ(KatalogKapalin_DejPolozku(&z, nullptr), 0);
    ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
    EXPECT_EQ(BoxRecorder::Texts()[0], "Funkce GetProcAddress-KatalogKapalin-OtevriKatalog nebyla úspěšná");
    EXPECT_EQ(HandleKatalogKapalin, (HMODULE)NULL);
}

// The record crosses into the library and back: the library refuses a record of another size,
// and a filled record can be reset and filled again.
TEST_F(Kapalina, ExchangeRecordWithTheLibrary)
{
    BoxRecorder boxy;
    XKapalina z;
    XNastavText(z.Kod, "100");
    ASSERT_EQ(KatalogKapalin_DejPolozku(&z, nullptr), 1);
    EXPECT_EQ(z.Parametry.Count, 17);
    EXPECT_EQ(z.Velikost, 96);
    z.Inicializuj();
    EXPECT_EQ(z.Parametry.Count, 0);
    EXPECT_STREQ(z.Kod, "");
    EXPECT_TRUE(z.SouborKat.IsEmpty());
    z.PolozkaID = 2;
    ASSERT_EQ(KatalogKapalin_DejPolozku(&z, nullptr), 1);
    EXPECT_STREQ(z.Kod, "230");
    EXPECT_EQ(z.BodTuhnuti, -15.0);
    EXPECT_EQ(z.Parametry.At(0)->Velikost, 56);
    EXPECT_TRUE(BoxRecorder::Texts().empty());

    // A code that disagrees with the item number finds nothing.
    XKapalina jiny;
    jiny.PolozkaID = 2;
    XNastavText(jiny.Kod, "100");
    EXPECT_EQ(KatalogKapalin_DejPolozku(&jiny, nullptr), 0);

    XKapalina cizi;
    cizi.Velikost = 95;
    XNastavText(cizi.Kod, "100");
    EXPECT_EQ(KatalogKapalin_DejPolozku(&cizi, nullptr), 0);
    ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
    EXPECT_EQ(BoxRecorder::Texts()[0], "Nesprávná verze EXE nebo DLL ");
    EXPECT_EQ(cizi.Parametry.Count, 0);
}

TEST_F(Kapalina, CopyTakesEveryMemberAndNewRows)
{
    CKapalina a;
    a.KatUdaje.PolozkaID = 3;
    strcpy(a.KatUdaje.Soubor, "Kapaliny.txt");
    a.CisloA = 7;
    a.PolozkaID = 3;
    strcpy(a.Kod, "330");
    strcpy(a.Nazev, "PG");
    a.Hodnota = -13.0;
    a.Popis = "popis";
    PridejRadek(a, 0.0, 1032.0, 3830.0, 4.6);
    PridejRadek(a, 20.0, 1026.0, 3870.0, 2.44);
    CKapalina b;
    PridejRadek(b, 50.0, 1.0, 1.0, 1.0);
    b = a;
    EXPECT_TRUE(b.KatUdaje == a.KatUdaje);
    EXPECT_EQ(b.CisloA, 7);
    EXPECT_STREQ(b.Kod, "330");
    EXPECT_STREQ(b.Nazev, "PG");
    EXPECT_EQ(b.Hodnota, -13.0);
    EXPECT_STREQ((LPCSTR)b.Popis, "popis");
    ASSERT_EQ(b.Parametry.Array.Count, 2);
    EXPECT_NE(b.Parametry.Array.At(0), a.Parametry.Array.At(0));
    EXPECT_EQ(b.Parametry.Array.At(1)->ro, 1026.0);
    CKapalina c(a);
    EXPECT_EQ(c.Dej_ro(10.0), 1029.0);
}

TEST_F(Kapalina, IdentityRecord)
{
    structKatUdaje a, b;
    strcpy(a.Soubor, "Kapaliny.TXT");
    strcpy(b.Soubor, "kapaliny.txt");
    a.ClassID = 14871;
    a.TypID = b.TypID = 330;
    EXPECT_EQ(a == b, 1);
    b.PolozkaID = 1;
    EXPECT_EQ(a == b, 0);
    EXPECT_EQ(JePrazdnyOdkazNaKatalog(structKatUdaje()), 1);
    EXPECT_EQ(JePrazdnyOdkazNaKatalog(a), 0);
    EXPECT_EQ(KodKapalinyJakoCislo("100"), 100);
    EXPECT_EQ(KodKapalinyJakoCislo("1a0"), 1);
    EXPECT_EQ(KodKapalinyJakoCislo("x"), 0);

    // Stored form: class id, 16-bit-length name, model, type, item.
    const std::string cesta = PathOf("katudaje.bin");
    {
        CIdStream s;
        ASSERT_TRUE(s.Open(cesta.c_str(), "wb"));
        EXPECT_TRUE(a.Store(s));
        ASSERT_TRUE(s.Close2());
    }
    Bytes ocekavano;
    Put32(ocekavano, 14871);
    Put16(ocekavano, 12);
    ocekavano.insert(ocekavano.end(), a.Soubor, a.Soubor + 12);
    Put32(ocekavano, 0);
    Put32(ocekavano, 330);
    Put32(ocekavano, 0);
    EXPECT_EQ(ReadBytes(cesta), ocekavano);
    {
        structKatUdaje c;
        CIdStream s;
        ASSERT_TRUE(s.Open(cesta.c_str(), "rb"));
        EXPECT_TRUE(c.Load(s));
        EXPECT_TRUE(s.Close2());
        EXPECT_EQ(c == a, 1);
        EXPECT_EQ(c.ClassID, 14871);
    }
    // A name of 260 characters does not fit the record: the stream fails with status 4.
    Bytes dlouhy;
    Put32(dlouhy, 14871);
    Put16(dlouhy, 260);
    dlouhy.insert(dlouhy.end(), 260, 'x');
    for (int i = 0; i < 3; i++) Put32(dlouhy, 1);
    WriteBytes(cesta, dlouhy);
    structKatUdaje c;
    CIdStream s;
    ASSERT_TRUE(s.Open(cesta.c_str(), "rb"));
    EXPECT_FALSE(c.Load(s));
    EXPECT_EQ(s.Status, 4);
    s.Close2();
}

}  // namespace
