// Local resistances: ζ by kind, DN band, fitting maker and T-piece formula; the stored
// record in all its versions.
#include <math.h>

#include "OdporZ.h"
#include "commdef.h"
#include "idstream.h"
#include "model_test_util.h"

namespace {

class OdporZ : public ModelTest
{
};

COdporZ Polozka(int typ, double dzeta = 0.0, int index = 0, int pocet = 1)
{
    COdporZ o(typ);
    o.dzeta = dzeta;
    o.index_trubky = index;
    o.pocet = pocet;
    return o;
}

TEST_F(OdporZ, CoefficientsOfOnePieceAndOfTheCount)
{
    struct Pripad
    {
        const char* co;
        COdporZ polozka;
        int vyrobce, DN;
        double zeta;
    };
    const Pripad pripady[] = {
        { "elbow, maker 1 DN 20", Polozka(21), 1, 20, 2.9 },
        { "elbow, no maker, band 18..30", Polozka(21), 0, 20, 1.5 },
        { "elbow, maker 1 without a DN 25 row", Polozka(21), 1, 25, 1.5 },
        { "elbow to circulation, DN 5", Polozka(7), 0, 5, 0.0 },
        { "elbow DN 5 keeps its own", Polozka(21, 0.0), 0, 5, 0.0 },
        { "elbow DN 5 keeps its own 0.7", Polozka(21, 0.7), 0, 5, 0.7 },
        { "connection DN 15", Polozka(8), 0, 15, 2.0 },
        { "connection DN 14 (inclusive)", Polozka(8), 0, 14, 2.5 },
        { "connection DN 15 with pipe index", Polozka(8, 0.0, 3), 1, 15, 2.0 },
        { "connection above 50", Polozka(8), 0, 65, 0.1 },
        { "arc on maker 2 is the band", Polozka(23), 2, 16, 1.0 },
        { "reduction maker 2 DN 64", Polozka(14, 0.3), 2, 64, 0.5 },
        { "reduction maker 2 DN 63", Polozka(14, 0.3), 2, 63, 0.3 },
        { "bend DN 32", Polozka(22), 0, 32, 0.6 },
        { "kind 7 with pipe index uses the elbow table", Polozka(7, 0.0, 1), 1, 20, 2.9 },
        { "fixed kind", Polozka(43, 2.0), 1, 20, 2.0 },
        { "band DN 50", Polozka(21), 0, 50, 0.5 },
    };
    for (const Pripad& p : pripady) EXPECT_DOUBLE_EQ(p.polozka.Dej_ZetaKusu(p.vyrobce, p.DN), p.zeta) << p.co;

    EXPECT_NEAR(Polozka(22, 0.0, 0, 3).Dej_Zeta(0, 32), 1.8, 1e-12);
    EXPECT_DOUBLE_EQ(Polozka(21, 0.0, 0, 2).Dej_Zeta(1, 20), 5.8);
}

TEST_F(OdporZ, TPieceFormulas)
{
    COdporZ t1(1);
    // Q = 0.5 takes the root branch, just below the exponential one; they do not meet.
    EXPECT_NEAR(t1.Spocti_ZetaTKusu(2.0, 1.0, 1.0, 1.0), 2.632, 5e-4);
    EXPECT_NEAR(t1.dzeta, 2.632, 5e-4);
    EXPECT_NEAR(t1.Spocti_ZetaTKusu(2.0, 0.999999, 1.0, 1.0), 2.853, 5e-4);

    // Q = q2/q1, D = d1/d2, u = D²·Q; the values are worked out by hand from the formulas:
    //   q1 300, q2 200, d 0.02/0.025: Q 2/3, D² 0.64, u 0.42667, q1/q2 1.5
    //   q1 100, q2 400, d 0.03/0.02:  Q 4, D² 2.25, u 9, q1/q2 0.25
    //   q1 100, q2 10, d 0.02/0.02:   Q 0.1, D² 1, u 0.1, q1/q2 10
    struct Pripad
    {
        double q1, q2, d1, d2;
        double zeta[6];  // kinds 1 to 6
    };
    const Pripad pripady[] = {
        {300.0, 200.0, 0.02, 0.025, {1.537683305, -0.5555555556, 6.393164063, 0.7318799562, 0.4820444444, 1.626488889}},
        {100.0, 400.0, 0.03, 0.02, {-10.303943, 15.0, 0.912345679, -4.470318781, 81.3, 88.0}},
        {100.0, 10.0, 0.02, 0.02, {50.9513696, -0.99, 100.9, -0.366, 0.31, 2.72}},
    };
    for (const Pripad& p : pripady)
        for (int typ = 1; typ <= 6; typ++)
        {
            COdporZ o(typ);
            o.dzeta = 7.0;
            double expected = p.zeta[typ - 1];
            EXPECT_NEAR(o.Spocti_ZetaTKusu(p.q1, p.q2, p.d1, p.d2), expected, 1e-8 * fmax(1.0, fabs(expected)))
                << "typ " << typ << ", q1 " << p.q1;
            EXPECT_NEAR(o.dzeta, expected, 1e-8 * fmax(1.0, fabs(expected))) << typ;
        }
    // A kind outside 1-6 stores and returns 0.
    COdporZ t11(11);
    t11.dzeta = 7.0;
    EXPECT_EQ(t11.Spocti_ZetaTKusu(300.0, 200.0, 0.02, 0.025), 0.0);
    EXPECT_EQ(t11.dzeta, 0.0);
    // D² not above 0.1 takes the plain form b = 1 + (1 - 2·0.5²)·(0.1·2/3)² = 1.0022222.
    COdporZ t4(4);
    EXPECT_NEAR(t4.Spocti_ZetaTKusu(300.0, 200.0, sqrt(0.1), 1.0), 1.0022222222, 1e-9);
    // No flow: no coefficient, and no trap on the division.
    EXPECT_EQ(t4.Spocti_ZetaTKusu(0.0, 200.0, 0.02, 0.025), 0.0);
}

TEST_F(OdporZ, OlderEntriesAndMakerTable)
{
    COdporZ koleno("20 Koleno", 0.8, 2);
    EXPECT_EQ(koleno.typ, 22);
    EXPECT_STREQ(koleno.nazev, "Koleno");
    EXPECT_EQ(koleno.pocet, 2);
    EXPECT_EQ(COdporZ("3  Kotel", 2.5, 1).typ, 43);
    EXPECT_EQ(COdporZ("45 Ventil", 1.0, 1).typ, 52);
    EXPECT_EQ(COdporZ("56 Ventil", 1.0, 1).typ, 66);
    EXPECT_EQ(COdporZ("15 Nic", 1.0, 3).typ, 0);
    EXPECT_EQ(COdporZ("15 Nic", 1.0, 3).pocet, 1);
    EXPECT_EQ(COdporZ("", 1.0, 3).typ, 0);

    EXPECT_EQ(MaVyrobceDruh(23), 1);
    EXPECT_EQ(MaVyrobceDruh(8), 0);
    TIndirectArray<CVyrobce> seznam(1, 1, 0);
    VyrobciSDruhem(14, seznam);
    ASSERT_EQ(seznam.Count, 2);
    EXPECT_EQ(seznam.At(0)->Cislo, 1);
    VyrobciSDruhem(23, seznam);
    ASSERT_EQ(seznam.Count, 1);
    EXPECT_STREQ((LPCSTR)seznam.At(0)->Nazev, "HENCO");
    EXPECT_EQ(DejZetaVyrobce(2, 23, 20), 0.85);
    EXPECT_EQ(DejZetaVyrobce(3, 21, 20), 0.0);
}

// ---- stored record ----------------------------------------------------------------------

Bytes Zaznam(int verze, int typ, double dzeta, const char* nazev, int index)
{
    Bytes b;
    Put16(b, COdporZ::ClassID);
    Put16(b, verze);
    Put32(b, 77);          // rezerva
    Put32(b, typ);
    PutDouble(b, dzeta);
    Put32(b, 4);           // pocet
    if (verze >= 1) PutShortString(b, nazev);
    if (verze >= 2) Put32(b, index);
    return b;
}

bool Nacti(const std::string& cesta, COdporZ& polozka)
{
    CIdStream s;
    if (!RegistrujOdporZ(s, FALSE) || !s.Open(cesta.c_str(), "rb")) return false;
    BOOL ok = s.Get(polozka);
    return s.Close2() && ok;
}

TEST_F(OdporZ, OlderVersionsReadBack)
{
    const std::string cesta = PathOf("odpor.bin");
    struct Pripad
    {
        int verze, typ;
        const char* ulozeno;
        const char* nazev;
        int index;
    };
    const Pripad pripady[] = {
        { 0, 21, "", "", 0 },
        { 1, 43, "Otopné těleso", "Otopné těleso", 0 },
        { 1, 22, "Koleno", "Ohyb 90°  r/d = 1,5", 0 },
        { 2, 21, "Koleno", "Koleno", 5 },
        { 2, 22, "Koleno", "Ohyb 90°  r/d = 1,5", 5 },
        { 2, 13, "Redukce se zbytečně dlouhým popisem, který se nevejde", "Redukce se zbytečně dlouhým po", 1 },
    };
    for (const Pripad& p : pripady)
    {
        WriteBytes(cesta, Zaznam(p.verze, p.typ, 1.25, p.ulozeno, p.index));
        COdporZ o(99);
        o.index_trubky = 9;
        ASSERT_TRUE(Nacti(cesta, o)) << p.verze << " " << p.ulozeno;
        EXPECT_EQ(o.rezerva, 77);
        EXPECT_EQ(o.typ, p.typ);
        EXPECT_EQ(o.dzeta, 1.25);
        EXPECT_EQ(o.pocet, 4);
        EXPECT_STREQ(o.nazev, p.nazev) << p.verze;
        EXPECT_EQ(o.index_trubky, p.index) << p.verze;
    }
    // A NaN coefficient is read as the no-value.
    WriteBytes(cesta, Zaznam(2, 11, nan(""), "x", 0));
    COdporZ o;
    ASSERT_TRUE(Nacti(cesta, o));
    EXPECT_EQ(o.dzeta, NoValue);
    // A record cut short stops the reading.
    Bytes kratky = Zaznam(2, 11, 0.5, "x", 0);
    kratky.resize(kratky.size() - 2);
    WriteBytes(cesta, kratky);
    EXPECT_FALSE(Nacti(cesta, o));
}

TEST_F(OdporZ, CurrentVersionRoundTripsByteForByte)
{
    COdporZ o(24);
    o.rezerva = -3;
    o.dzeta = 2.0;
    o.pocet = 6;
    o.index_trubky = 12;
    strcpy(o.nazev, "Spojka lisovaná");
    const std::string prvni = PathOf("odpor1.bin"), druhy = PathOf("odpor2.bin");
    {
        CIdStream s;
        ASSERT_TRUE(RegistrujOdporZ(s, FALSE));
        ASSERT_TRUE(s.Open(prvni.c_str(), "wb"));
        s.Put(o);
        ASSERT_TRUE(s.Close2());
    }
    Bytes ocekavano = Zaznam(2, 24, 2.0, "Spojka lisovaná", 12);
    ocekavano[4] = 0xFD, ocekavano[5] = ocekavano[6] = ocekavano[7] = 0xFF;  // rezerva -3
    ocekavano[20] = 6;                                                       // pocet
    EXPECT_EQ(ReadBytes(prvni), ocekavano);

    COdporZ nactena;
    ASSERT_TRUE(Nacti(prvni, nactena));
    {
        CIdStream s;
        ASSERT_TRUE(RegistrujOdporZ(s, FALSE));
        ASSERT_TRUE(s.Open(druhy.c_str(), "wb"));
        s.Put(nactena);
        ASSERT_TRUE(s.Close2());
    }
    EXPECT_EQ(ReadBytes(druhy), ReadBytes(prvni));

    CIdStream s;
    EXPECT_TRUE(RegistrujOdporZ(s, TRUE));
    EXPECT_EQ(s.Registrations.Count, 0);
}

}  // namespace
