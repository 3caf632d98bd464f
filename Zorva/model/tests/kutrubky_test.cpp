// Pipe types of the job: size rows from the catalogue, velocities and sizing, the size text,
// and the stored versions. Pipe dimensions are those of public standard tables: steel tubes
// of EN 10255 (medium series M) and copper tubes of EN 1057.
#include <math.h>

#include "KUTrubky.h"
#include "XTypTrubky.h"
#include "commdef.h"
#include "kuzak_items_util.h"

namespace {

class KUTrubky : public ModelTest
{
};

struct Rozmer
{
    int dn;
    double d, s;
};

// EN 10255, series M: DN 15 to 50.
const Rozmer Ocel[] = {{15, 21.3, 2.6}, {20, 26.9, 2.6}, {25, 33.7, 3.2}, {32, 42.4, 3.2}, {40, 48.3, 3.2}, {50, 60.3, 3.6}};

void PridejRozmer(XTypTrubky& z, int dn, double d, double s, int id = 0)
{
    XPrumer p;
    p.PrumerID = id;
    p.DN = dn;
    p.d1 = d;
    p.s = s;
    z.Prumery.Add(p);
}

void Ocelova(CKUTrubky& t)
{
    XTypTrubky z;
    strcpy(z.Znacka, "Ocel");
    strcpy(z.ZkratkaZnacky, "OC");
    strcpy(z.NazevTypu, "Ocelová závitová EN 10255 M");
    strcpy(z.SouborKat, "trubky.kat");
    z.KC = 17;
    z.Drsnost = 0.2;
    for (const Rozmer& r : Ocel) PridejRozmer(z, r.dn, r.d, r.s);
    t.NastavZKatalogu(z);
}

// The catalogue's size record gives d2f in mm; the row holds it in m like its inner diameter, so a
// press fitting narrower than the pipe is seen as one and its velocity is worked at its own bore.
TEST_F(KUTrubky, FittingDiameterFromTheCatalogueIsKeptInMetres)
{
    XTypTrubky z;
    z.KC = 9;
    PridejRozmer(z, 15, 18.0, 1.0, 1);   // di 16 mm
    z.Prumery[0].d2f = 13.6;             // press fitting bore 13.6 mm
    PridejRozmer(z, 20, 22.0, 1.0, 2);   // no fitting diameter given
    CKUTrubky t;
    t.NastavZKatalogu(z);
    ASSERT_EQ(t.Prumery.Count, 2);
    const CDNTrubky* r = t.Dej_DN(15);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->d2f, 0.0136, 1e-12);
    EXPECT_LT(r->d2f, r->Dej_di());
    // 0.1 kg/s of water at 1000 kg/m3: 4 * 1e-4 / (pi * 0.0136^2) = 0.68840 m/s in the fitting.
    EXPECT_NEAR(r->Dej_wFitinku(0.1, 1000.0), 0.68840, 1e-4);
    EXPECT_EQ(t.Dej_DN(20)->d2f, 0.0);
}

TEST_F(KUTrubky, CatalogueTransferSortsRowsAndRefusesADuplicate)
{
    BoxRecorder boxy;
    XTypTrubky z;
    strcpy(z.ZkratkaZnacky, "CU");
    strcpy(z.NazevTypu, "Měď EN 1057");
    z.KC = 5;
    z.Drsnost = 0.0015;
    // EN 1057: 22 x 1.0, 15 x 1.0 twice, 15 x 0.8.
    PridejRozmer(z, 22, 22.0, 1.0, 1);
    PridejRozmer(z, 15, 15.0, 1.0, 2);
    PridejRozmer(z, 15, 15.0, 1.0, 3);
    PridejRozmer(z, 15, 15.0, 0.8, 4);
    CKUTrubky t;
    t.NastavZKatalogu(z);
    EXPECT_EQ(BoxRecorder::Texts(), std::vector<std::string>{"Pokus o vlozeni jiz existujiciho prvku"});
    ASSERT_EQ(t.Prumery.Count, 3);
    EXPECT_EQ(t.Prumery.Array.At(0)->PrumerID, 4);  // 15 x 0.8
    EXPECT_EQ(t.Prumery.Array.At(1)->PrumerID, 2);  // 15 x 1.0, the first of the two
    EXPECT_EQ(t.Prumery.Array.At(2)->PrumerID, 1);  // 22 x 1.0
    for (int i = 0; i < 3; i++) EXPECT_EQ(t.Prumery.Array.At(i)->Typ, &t);
    EXPECT_EQ(t.KatUdaje.ClassID, 14831);
    EXPECT_EQ(t.KatUdaje.TypID, 5);
    EXPECT_STREQ(t.PopisNaVykres, "Měď EN 1057");
    EXPECT_EQ(t.Drsnost, 0.0015);
    EXPECT_EQ(std::string(t.Dej_Oznaceni()), " CU 5");
    // Dej_DN gives the first row of a DN.
    EXPECT_EQ(t.Dej_DN(15)->PrumerID, 4);
    EXPECT_NEAR(t.Dej_di(22), 0.020, 1e-12);
    EXPECT_EQ(t.Dej_di(28), NoValue);
    EXPECT_EQ(t.Dej_DN(28), nullptr);
}

TEST_F(KUTrubky, VelocitiesOfARow)
{
    CDNTrubky r;
    r.DN = 25;
    r.d1 = 33.7;
    r.s = 3.2;
    // di = 27.3 mm; A = π/4 · 0.0273² = 5.8535e-4 m²; 0.5 kg/s of water at 1000 kg/m³.
    EXPECT_NEAR(r.Dej_di(), 0.0273, 1e-12);
    EXPECT_NEAR(r.Dej_w(0.5, 1000.0), 0.85419, 5e-5);
    EXPECT_NEAR(r.Dej_w_V(0.0005), 0.85419, 5e-5);
    // The fittings' inner diameter (here 25 mm: A = 4.9087e-4 m²) where it is given.
    r.d2f = 0.025;
    EXPECT_NEAR(r.Dej_wFitinku(0.5, 1000.0), 1.01859, 5e-5);
    r.d2f = NoValue;
    EXPECT_NEAR(r.Dej_wFitinku(0.5, 1000.0), 0.85419, 5e-5);
    // Not a valid row: no velocity.
    r.s = 0.0;
    EXPECT_EQ(r.Dej_w(0.5, 1000.0), NoValue);
    EXPECT_EQ(r.Dej_w_V(0.0005), NoValue);
    r.s = 3.2;
    r.DN = 0;
    EXPECT_EQ(r.Dej_wFitinku(0.5, 1000.0), NoValue);
    r.DN = 25;
    EXPECT_EQ(r.Dej_w(0.5, 0.0), NoValue);
}

TEST_F(KUTrubky, FittingsNarrowOnlyBelowThePipesInnerDiameter)
{
    CDNTrubky r;
    r.DN = 25;
    r.d1 = 33.7;
    r.s = 3.2; // di = 27.3 mm
    const struct
    {
        double d2f;
        bool zuzuji;
    } pripady[] = {
        {0.025, true},    // 25 mm inside the fitting
        {0.0273, false},  // the pipe's own diameter
        {0.030, false},   // wider than the pipe
        {0.0, false},     // not given
        {-0.025, false},
        {NoValue, false},
    };
    for (const auto& p : pripady) {
        r.d2f = p.d2f;
        EXPECT_EQ(r.ZuzujiTvarovky(), p.zuzuji) << p.d2f;
    }
    r.d2f = nan("");
    EXPECT_FALSE(r.ZuzujiTvarovky());
}

TEST_F(KUTrubky, SizeText)
{
    const struct
    {
        double d, s;
        const char* text;
    } pripady[] = {{22.0, 1.5, "22x1,5"}, {108.0, 3.6, "108x3,6"}, {21.3, 2.6, "21,3x2,6"}, {28.0, 1.0, "28x1"},
                   {33.7, 3.25, "33,7x3,25"}, {0.0, 1.5, ""}, {22.0, 0.0, ""}};
    for (const auto& p : pripady)
    {
        CDNTrubky r;
        strcpy(r.Rozmer, "staré");
        r.d1 = p.d;
        r.s = p.s;
        EXPECT_STREQ(r.Nastav_DxS(), p.text) << p.d << " " << p.s;
        EXPECT_STREQ(r.Rozmer, p.text);
    }
}

// 0.5 kg/s of water (1000 kg/m³) in the steel series, worked by hand from w = 4V/(π di²):
// DN 15 2.456, DN 20 1.352, DN 25 0.854, DN 32 0.491, DN 40 0.369, DN 50 0.226 m/s.
TEST_F(KUTrubky, SizingByVelocity)
{
    CKUTrubky t;
    Ocelova(t);
    int dn = 0;
    double w = 0.0;
    const struct
    {
        double dmin, wmax;
        int dn;
        double w;
    } pripady[] = {{0.0, 1.0, 25, 0.8542}, {0.0, 1.5, 20, 1.3520}, {0.03, 1.0, 32, 0.4912},
                   {0.0, 0.1, 50, 0.2258},  // nothing passes: the last row
                   {0.0, 2.4559, 20, 1.3520}};
    for (const auto& p : pripady)
    {
        CDNTrubky* r = t.NavrhniDN_w(p.dmin, p.wmax, 0.5, 1000.0, dn, w);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->DN, p.dn) << p.wmax;
        EXPECT_EQ(dn, p.dn);
        EXPECT_NEAR(w, p.w, 5e-4) << p.wmax;
    }
    // A suppressed row is skipped even where it would do.
    t.Dej_DN(25)->PotlaceniVyberu = 1;
    ASSERT_NE(t.NavrhniDN_w(0.0, 1.0, 0.5, 1000.0, dn, w), nullptr);
    EXPECT_EQ(dn, 32);
    // Admissible velocity growing with the size: 0.5 m/s at DN 15 to 1.5 m/s at DN 50, so
    // DN 20 may have 0.643, DN 32 0.986 (DN 25 suppressed) -> DN 32 at 0.491.
    ASSERT_NE(t.NavrhniDN_wDN(0.0, 15, 50, 0.5, 1.5, 0.5, 1000.0, dn, w), nullptr);
    EXPECT_EQ(dn, 32);
    EXPECT_NEAR(w, 0.4912, 5e-4);
    // No rows or no density: no row.
    CKUTrubky prazdna;
    EXPECT_EQ(prazdna.NavrhniDN_w(0.0, 1.0, 0.5, 1000.0, dn, w), nullptr);
    EXPECT_EQ(dn, -1);
    double R = 0.0;
    EXPECT_EQ(t.NavrhniDN_R(0.0, 100.0, 0.5, 0.0, 1e-6, dn, w, R), nullptr);
    EXPECT_EQ(dn, -1);
    EXPECT_EQ(prazdna.NavrhniDN_wDN(0.0, 15, 15, 0.5, 0.5, 0.5, 1000.0, dn, w), nullptr);
}

// By pressure gradient: the row must stay below the limit; the gradient grows as the pipe
// gets narrower, so a looser limit takes a smaller size.
TEST_F(KUTrubky, SizingByPressureGradient)
{
    CKUTrubky t;
    Ocelova(t);
    int dnVolne = 0, dnPrisne = 0;
    double w = 0.0, R1 = 0.0, R2 = 0.0;
    ASSERT_NE(t.NavrhniDN_R(0.0, 1000.0, 0.5, 1000.0, 1e-6, dnVolne, w, R1), nullptr);
    ASSERT_NE(t.NavrhniDN_R(0.0, 100.0, 0.5, 1000.0, 1e-6, dnPrisne, w, R2), nullptr);
    EXPECT_LT(dnVolne, dnPrisne);
    EXPECT_LE(R1, 1000.0);
    EXPECT_LE(R2, 100.0);
    EXPECT_GT(R1, R2);
}

// Stored rows and types, built byte by byte from the record tables.
Bytes RadekV0(int dn, double d, double s, double d2f)
{
    Bytes b;
    PutHlavicka(b, 14832, 0);
    Put32(b, 7);  // catalogue id 1
    Put32(b, 8);  // catalogue id 2
    Put32(b, dn);
    PutShortString(b, "spec");
    PutShortString(b, "1.1.2020");
    PutShortString(b, "");  // size text
    PutShortString(b, "CZK");
    PutShortString(b, "OBJ-1");
    PutDouble(b, 125.5);  // price
    PutDouble(b, d2f);
    for (int i = 0; i < 7; i++) PutDouble(b, 0.0);  // dc, r1, r2, w, m, two further values
    PutDouble(b, d);
    PutDouble(b, s);
    Put32(b, 0);  // selection suppressed
    return b;
}

Bytes TypVerze(int verze)
{
    Bytes b;
    PutHlavicka(b, 14831, verze);
    PutKatUdaje(b, 14831, "trubky.kat", 0, 12, 0);
    Put32(b, 99);  // catalogue id
    Put32(b, 12);  // catalogue number
    PutShortString(b, "Značka");
    PutShortString(b, "ZN");
    PutShortString(b, "Typ trubky");
    if (verze >= 2) PutShortString(b, "Popis");
    if (verze >= 3) PutShortString(b, "Pozn");
    PutShortString(b, "DOS1");
    PutShortString(b, "t1");
    PutShortString(b, "t2");
    PutString(b, "poznámka");
    PutDouble(b, 0.05);               // catalogue roughness
    if (verze >= 1) PutDouble(b, 0.07);   // calculation roughness
    for (int i = 0; i < 9; i++) PutDouble(b, 1.0 + i);  // conductivity ... S
    for (int i = 0; i < 14; i++) Put32(b, 100 + i);      // reserved, constructions ... six flags
    if (verze >= 4) Put32(b, 3);      // dimension format
    if (verze >= 5) Put32(b, 4);      // fitting-resistance index
    Put32(b, 2);                      // two use codes
    Put32(b, 11);
    Put32(b, 12);
    PutHlavicka(b, 5001, 0);
    Put32(b, 1);
    Append(b, RadekV0(25, 28.0, 1.5, 0.0));
    return b;
}

TEST_F(KUTrubky, EveryStoredVersionReadsBack)
{
    const std::string cesta = PathOf("trubky.bin");
    for (int verze = 0; verze <= 5; verze++)
    {
        WriteBytes(cesta, TypVerze(verze));
        CKUTrubky t;
        ASSERT_TRUE(NactiObjekt(cesta, t, RegistrujTridyKUTrubky)) << verze;
        EXPECT_STREQ(t.NazevTypu, "Typ trubky");
        EXPECT_STREQ(t.PopisNaVykres, verze <= 1 ? "Typ trubky" : "Popis") << verze;
        EXPECT_STREQ(t.PoznamkaNaVykres, verze >= 3 ? "Pozn" : "") << verze;
        EXPECT_EQ(t.Drsnost, verze >= 1 ? 0.07 : 1.0) << verze;
        EXPECT_EQ(t.DrsnostKat, 0.05);
        EXPECT_EQ(t.S, 9.0);
        EXPECT_EQ(t.ZadavatS, 113);
        EXPECT_EQ(t.FormatKoty, verze >= 4 ? 3 : 0) << verze;
        EXPECT_EQ(t.IndexZ, verze >= 5 ? 4 : 0) << verze;
        ASSERT_EQ(t.Pouziti.Count, 2);
        EXPECT_EQ(t.Pouziti.At(1), 12);
        ASSERT_EQ(t.Prumery.Count, 1);
        const CDNTrubky* r = t.Prumery.Array.At(0);
        EXPECT_EQ(r->Typ, &t);
        // A fitting diameter of 0 becomes the inner diameter of 28 x 1.5.
        EXPECT_NEAR(r->d2f, 0.025, 1e-12);
        EXPECT_EQ(r->Cena, 125.5);
        EXPECT_STREQ(r->Mena, "CZK");
    }
    // A record cut short fails.
    Bytes kratky = TypVerze(5);
    kratky.resize(kratky.size() - 3);
    WriteBytes(cesta, kratky);
    CKUTrubky t;
    EXPECT_FALSE(NactiObjekt(cesta, t, RegistrujTridyKUTrubky));
    // A use-code count that cannot be right stops the reading.
    Bytes spatny = TypVerze(5);
    size_t konecPouziti = spatny.size() - RadekV0(25, 28.0, 1.5, 0.0).size() - 8 - 12;
    spatny[konecPouziti] = 0xFF, spatny[konecPouziti + 1] = 0xFF, spatny[konecPouziti + 2] = 0xFF,
    spatny[konecPouziti + 3] = 0x7F;
    WriteBytes(cesta, spatny);
    CKUTrubky t2;
    EXPECT_FALSE(NactiObjekt(cesta, t2, RegistrujTridyKUTrubky));
}

TEST_F(KUTrubky, CurrentVersionRoundTripsByteForByte)
{
    const std::string cesta = PathOf("trubky5.bin"), druha = PathOf("trubky5b.bin");
    WriteBytes(cesta, TypVerze(5));
    CKUTrubky t;
    ASSERT_TRUE(NactiObjekt(cesta, t, RegistrujTridyKUTrubky));
    ASSERT_TRUE(UlozObjekt(druha, t, RegistrujTridyKUTrubky));
    // The size row was stored with a fitting diameter of 0, which reading made 0.025.
    Bytes ocekavano = TypVerze(5);
    Bytes radek0 = RadekV0(25, 28.0, 1.5, 0.0), radek1 = RadekV0(25, 28.0, 1.5, 0.025);
    ocekavano.resize(ocekavano.size() - radek0.size());
    Append(ocekavano, radek1);
    EXPECT_EQ(ReadBytes(druha), ocekavano);
    // A copy is the same type with rows of its own.
    CKUTrubky kopie(t);
    ASSERT_EQ(kopie.Prumery.Count, 1);
    EXPECT_NE(kopie.Prumery.Array.At(0), t.Prumery.Array.At(0));
    EXPECT_EQ(kopie.Prumery.Array.At(0)->Typ, &kopie);
    ASSERT_TRUE(UlozObjekt(cesta, kopie, RegistrujTridyKUTrubky));
    EXPECT_EQ(ReadBytes(cesta), ocekavano);
}

TEST_F(KUTrubky, NewTypeAndUse)
{
    CKUTrubky t;
    EXPECT_EQ(t.Drsnost, 1.0);
    EXPECT_EQ(t.DrsnostKat, 1.0);
    EXPECT_EQ(t.SDR, 1.0);
    EXPECT_EQ(t.tMax, NoValue);
    EXPECT_EQ(t.MSR, -1);
    EXPECT_EQ(t.Zivotnost, -1);
    EXPECT_EQ(t.JePouzita(), 0);
    Ocelova(t);
    EXPECT_EQ(t.JePouzita(), 0);
    t.Dej_DN(40)->PouzitaDelka = 12.5;
    EXPECT_EQ(t.JePouzita(), 1);
    CKUTrubky kopie(t);
    EXPECT_EQ(kopie.JePouzita(), 0);
    // Types sort by their designation.
    CKUTrubky a, b;
    strcpy(a.ZkratkaZnacky, "CU");
    a.KatUdaje.TypID = 5;
    strcpy(b.ZkratkaZnacky, "PE");
    b.KatUdaje.TypID = 5;
    EXPECT_TRUE(b > a);
    EXPECT_FALSE(a > b);
}

}  // namespace
