// Consumer connections: resistance counts of the parts, coefficient sums, copies, use of
// catalogue items and every stored version (records built here byte by byte).
#include <string.h>

#include "KUTrubky.h"
#include "KUVentil.h"
#include "OdporZ.h"
#include "PasivniPrvek.h"
#include "Pripojka.h"
#include "Ventil.h"
#include "prvky_test_util.h"
#include "str.h"

namespace {

class PripojkaTest : public PrvkyTest
{
};

BOOL RegPripojka(CIdStream& s)
{
    return RegistrujSeznam(s) && RegistrujOdporZ(s, FALSE) && RegistrujCVentil(s, FALSE) &&
           RegistrujCPasivniPrvek(s, FALSE) && RegistrujCPripojka(s, FALSE);
}

// The fixed 276-byte image of a catalogue record.
void PutObraz(Bytes& b, int classId, const char* soubor, int model, int typ, int polozka)
{
    Put32(b, classId);
    char jmeno[260];
    memset(jmeno, 0, sizeof jmeno);
    strcpy(jmeno, soubor);
    b.insert(b.end(), jmeno, jmeno + 260);
    Put32(b, model);
    Put32(b, typ);
    Put32(b, polozka);
}

void PutCast(Bytes& b, double delka, int dn)
{
    PutDouble(b, delka);
    PutDouble(b, 1.25);   // entered ζ sum
    PutDouble(b, -2.0);   // real
    PutObraz(b, 14831, "TRUBKY.KAT", 1, 2, 3);
    PutObraz(b, 14841, "IZOLACE.KAT", 4, 5, 6);
    Put32(b, dn);
    Put32(b, 77);         // integer
}

Bytes Odpor(int typ, const char* nazev, double dzeta, int pocet)
{
    Bytes b;
    PutFrame(b, 14890, 2);
    Put32(b, 0);
    Put32(b, typ);
    PutDouble(b, dzeta);
    Put32(b, pocet);
    PutShortString(b, nazev);
    Put32(b, 0);
    return b;
}

Bytes Ventil5()
{
    Bytes b;
    PutFrame(b, 14820, 5);
    Put32(b, 0);
    PutKatUdaje(b, 14821, "VENTILY.KAT", 1, 2, 3);
    Put32(b, 15);
    Put32(b, 1);
    Put32(b, 0);
    PutDouble(b, 2.5);
    PutDouble(b, 0.0);
    Put32(b, 10000);
    Put32(b, 0);
    PutShortString(b, "");
    Put32(b, 1);
    return b;
}

Bytes Pasivni0()
{
    Bytes b;
    PutFrame(b, 14855, 0);
    PutKatUdaje(b, 14856, "PRVKYHS.KAT", 1, 2, 3);
    Put32(b, 0);
    Put32(b, 20);
    Put32(b, 0x10001);
    Put32(b, 0);
    Put32(b, 0);
    return b;
}

Bytes Pripojka(int verze)
{
    Bytes b;
    PutFrame(b, 14350, verze);
    Put32(b, 5);  // identifier
    if (verze >= 3) Put32(b, 1234);
    b.push_back('B');
    Put32(b, 66);  // reserved
    PutShortString(b, "Radiátor spodem");
    PutCast(b, 1.5, 15);
    PutCast(b, 1.75, 20);
    for (int i = 0; i < 7; i++) Put32(b, i == 3);
    if (verze >= 1)
    {
        const int pocetRP = verze >= 5 ? 3 : 2;
        for (int i = 0; i < pocetRP; i++) PutKatUdaje(b, 14821, "VENTILY.KAT", 1, 20 + i, 0);
        for (int i = 0; i < pocetRP; i++) Put32(b, 10 + 5 * i);
        for (int i = 0; i < pocetRP; i++) Put32(b, i);
        Put32(b, 7000);
        PutDouble(b, 0.5);
        if (verze >= 5) PutDouble(b, 2.5);
    }
    if (verze >= 2)
    {
        Append(b, Seznam({Odpor(21, "Koleno", 0.0, 2)}));
        Append(b, Seznam({Odpor(14, "Redukce - zůžení náhlé", 0.3, 1), Odpor(23, "Oblouk 90°  r/d = 2,5", 0.0, 4)}));
    }
    if (verze >= 4)
    {
        Append(b, Seznam({Ventil5()}));
        Append(b, Seznam({}));
        Append(b, Seznam({}));
        Append(b, Seznam({Pasivni0()}));
    }
    return b;
}

TEST_F(PripojkaTest, EveryVersionReads)
{
    for (int verze = 0; verze <= 5; verze++)
    {
        SCOPED_TRACE(verze);
        CPripojka p;
        ASSERT_TRUE(Nacti(Pripojka(verze), p, RegPripojka));
        EXPECT_EQ(p.Id, 5);
        EXPECT_EQ(p.Pismeno, 'B');
        // Older connections take their number from the letter: 'B' (66) + 904.
        EXPECT_EQ(p.Cislo, verze >= 3 ? 1234 : 970);
        EXPECT_EQ(p.Rezerva, 66);
        EXPECT_STREQ(p.Popis, "Radiátor spodem");
        EXPECT_EQ(p.Privod.Delka, 1.5);
        EXPECT_EQ(p.Zpatecka.DN, 20);
        EXPECT_STREQ(p.Zpatecka.Izolace.Soubor, "IZOLACE.KAT");
        EXPECT_EQ(p.Zpatecka.Izolace.PolozkaID, 6);
        EXPECT_EQ(p.Privod.Cele, 77);
        EXPECT_EQ(p.VlastniHodnoty[3], 1);
        EXPECT_EQ(p.DNRP[1], verze >= 1 ? 15 : 0);
        EXPECT_EQ(p.dpMax1, verze >= 1 ? 7000 : 10000);
        EXPECT_EQ(p.DNRP[2], verze >= 5 ? 20 : 0);
        EXPECT_EQ(p.Nastaveni3, verze >= 5 ? 2.5 : 0.0);
        EXPECT_EQ(p.OdporyZ.Array.Count, verze >= 2 ? 2 : 0);
        EXPECT_EQ(p.VentilyP.Array.Count, verze >= 4 ? 1 : 0);
        EXPECT_EQ(p.PasivniZ.Array.Count, verze >= 4 ? 1 : 0);
        EXPECT_EQ(p.DejPocet_z(23), verze >= 2 ? 4 : 0);
    }
    CPripojka p;
    ASSERT_TRUE(Nacti(Pripojka(5), p, RegPripojka));
    EXPECT_EQ(Zapis(p, RegPripojka), Pripojka(5));

    // A cut record leaves the connection at its defaults.
    Bytes useknuty = Pripojka(5);
    useknuty.resize(useknuty.size() - 10);
    CPripojka q;
    EXPECT_FALSE(Nacti(useknuty, q, RegPripojka));
    EXPECT_EQ(q.Pismeno, 'A');
    EXPECT_EQ(q.Id, 0);
    EXPECT_EQ(q.OdporyP.Array.Count, 0);
    EXPECT_EQ(q.VentilyP.Array.Count, 0);
}

TEST_F(PripojkaTest, ElbowAndOtherCounts)
{
    CPripojka p;
    EXPECT_EQ(p.NastavPocet_p(21, 3), 0);
    ASSERT_EQ(p.OdporyP.Array.Count, 1);
    EXPECT_STREQ(p.OdporyP.Array.At(0)->nazev, "Koleno");
    EXPECT_EQ(p.OdporyP.Array.At(0)->dzeta, 0.0);
    EXPECT_EQ(p.DejPocet_p(21), 3);
    p.NastavPocet_p(21, 5);
    ASSERT_EQ(p.OdporyP.Array.Count, 1);
    EXPECT_EQ(p.DejPocet_p(21), 5);
    p.NastavPocet_p(21, 0);
    EXPECT_EQ(p.OdporyP.Array.Count, 0);
    EXPECT_EQ(p.NastavPocet_p(21, 0), 0);
    EXPECT_EQ(p.OdporyP.Array.Count, 0);

    p.NastavPocet_z(14, 2);
    ASSERT_EQ(p.OdporyZ.Array.Count, 1);
    EXPECT_STREQ(p.OdporyZ.Array.At(0)->nazev, "Redukce - zůžení náhlé");
    EXPECT_EQ(p.OdporyZ.Array.At(0)->dzeta, 0.3);
    EXPECT_EQ(p.DejPocet_p(14), 0);
    p.NastavPocet_z(23, 1);
    EXPECT_STREQ(p.OdporyZ.Array.At(1)->nazev, "Oblouk 90°  r/d = 2,5");
    p.NastavPocet_z(22, 1);
    EXPECT_STREQ(p.OdporyZ.Array.At(2)->nazev, "Oblouk 90°  r/d = 1,5");
    p.NastavPocet_z(8, 1);
    EXPECT_STREQ(p.OdporyZ.Array.At(3)->nazev, "Připojení na tvarovku @sz@n8");
    p.NastavPocet_z(5, 6);
    COdporZ vychozi;
    ASSERT_EQ(p.OdporyZ.Array.Count, 5);
    EXPECT_STREQ(p.OdporyZ.Array.At(4)->nazev, vychozi.nazev);
    EXPECT_EQ(p.OdporyZ.Array.At(4)->dzeta, vychozi.dzeta);
    EXPECT_EQ(p.OdporyZ.Array.At(4)->typ, 5);
    EXPECT_EQ(p.DejPocet_z(5), 6);
}

TEST_F(PripojkaTest, CoefficientSumsUseTheFittingMakerOfThePipe)
{
    CPripojka p;
    p.Privod.DN = 20;
    p.NastavPocet_p(14, 2);
    p.NastavPocet_p(21, 3);
    EXPECT_EQ(p.DejZk_z(), 0.0);
    const double bezVyrobce =
        p.OdporyP.Array.At(0)->Dej_Zeta(0, 20) + p.OdporyP.Array.At(1)->Dej_Zeta(0, 20);
    EXPECT_EQ(p.DejZk_p(), bezVyrobce);
    EXPECT_NEAR(p.OdporyP.Array.At(0)->Dej_Zeta(0, 20), 0.6, 1e-12);  // 2 × 0.3
    CKUTrubky trubka;
    trubka.IndexZ = 2;
    p.TrubkaP = &trubka;
    EXPECT_EQ(p.DejZk_p(), p.OdporyP.Array.At(0)->Dej_Zeta(2, 20) + p.OdporyP.Array.At(1)->Dej_Zeta(2, 20));
}

TEST_F(PripojkaTest, CopyKeepsTheReservedFieldAndCopiesTheLists)
{
    CPripojka a;
    ASSERT_TRUE(Nacti(Pripojka(5), a, RegPripojka));
    CPripojka b;
    b.Rezerva = 3;
    b.NastavPocet_p(22, 9);
    b = a;
    EXPECT_EQ(b.Rezerva, 3);
    EXPECT_EQ(b.Cislo, 1234);
    EXPECT_STREQ(b.Popis, "Radiátor spodem");
    EXPECT_EQ(b.DejPocet_p(22), 0);
    ASSERT_EQ(b.OdporyZ.Array.Count, 2);
    EXPECT_NE(b.OdporyZ.Array.At(0), a.OdporyZ.Array.At(0));
    EXPECT_EQ(b.OdporyZ.Array.At(1)->typ, 23);
    ASSERT_EQ(b.VentilyP.Array.Count, 1);
    EXPECT_NE(b.VentilyP.Array.At(0), a.VentilyP.Array.At(0));
    EXPECT_EQ(b.VentilyP.Array.At(0)->Nastaveni, 2.5);
    ASSERT_EQ(b.PasivniZ.Array.Count, 1);
    EXPECT_EQ(b.PasivniZ.Array.At(0)->CisloPrvku, 0x10001);
    b.Rezerva = a.Rezerva;
    EXPECT_EQ(Zapis(b, RegPripojka), Pripojka(5));

    CPripojka c(a);
    EXPECT_EQ(c.Rezerva, 0);
    EXPECT_EQ(c.DejPocet_z(23), 4);
}

TEST_F(PripojkaTest, UseOfCatalogueItems)
{
    CKUVentilu rp3, jiny;
    CKUTrubky trubka;
    CPripojka p;
    EXPECT_FALSE(p.PouzivaVentil(&rp3));
    p.TypRP3 = &rp3;
    EXPECT_TRUE(p.PouzivaVentil(&rp3));
    EXPECT_FALSE(p.PouzivaVentil(&jiny));
    CVentil* v = new CVentil;
    v->Typ = &jiny;
    p.VentilyZ.Array.Add(v);
    EXPECT_TRUE(p.PouzivaVentil(&jiny));
    EXPECT_FALSE(p.PouzivaTrubku(&trubka));
    p.TrubkaZ = &trubka;
    EXPECT_TRUE(p.PouzivaTrubku(&trubka));
    EXPECT_FALSE(p.PouzivaIzolaci(nullptr));
}

}  // namespace
