// Passive elements and special fittings: copies, texts, ways, order and the stored versions
// (records built here byte by byte).
#include <string.h>

#include "KUTrubky.h"
#include "KUTvarovky.h"
#include "PasivniPrvek.h"
#include "prvky_test_util.h"
#include "str.h"

namespace {

class PasivniPrvekTest : public PrvkyTest
{
};

BOOL RegPasivni(CIdStream& s)
{
    return RegistrujCPasivniPrvek(s, FALSE) && RegistrujCTvarovkaSpec(s, FALSE);
}

Bytes Pasivni()
{
    Bytes b;
    PutFrame(b, 14855, 0);
    PutKatUdaje(b, 14856, "PRVKYHS.KAT", 3, 120, 7);
    Put32(b, 99);       // first integer
    Put32(b, 20);       // DN
    Put32(b, 0x10002);  // element number
    Put32(b, 1);        // DN index
    Put32(b, 55);       // second integer
    return b;
}

TEST_F(PasivniPrvekTest, PassiveElementStoredCopiedAndLabelled)
{
    CPasivniPrvek p;
    EXPECT_EQ(p.KatUdaje.ClassID, 14856);
    ASSERT_TRUE(Nacti(Pasivni(), p, RegPasivni));
    EXPECT_STREQ(p.KatUdaje.Soubor, "PRVKYHS.KAT");
    EXPECT_EQ(p.Cislo1, 99);
    EXPECT_EQ(p.DN, 20);
    EXPECT_EQ(p.CisloPrvku, 0x10002);
    EXPECT_EQ(p.IndexDN, 1);
    EXPECT_EQ(p.Cislo2, 55);
    EXPECT_EQ(Zapis(p, RegPasivni), Pasivni());

    // A copy into a section keeps record, sizes and number; its first integer stays 0.
    CPasivniPrvek kopie(p);
    EXPECT_EQ(kopie.Cislo1, 0);
    EXPECT_EQ(kopie.CisloPrvku, 0x10002);
    EXPECT_EQ(kopie.DN, 20);
    EXPECT_EQ(kopie.IndexDN, 1);
    EXPECT_EQ(kopie.Cislo2, 55);
    EXPECT_TRUE(kopie.KatUdaje == p.KatUdaje);

    // Texts: empty without type and row; the type's texts and the row's DN with them.
    EXPECT_STREQ(p.DejDN(), "");
    EXPECT_STREQ(p.DejTyp(), "");
    EXPECT_STREQ(p.DejNastaveni(), "");
    CKUPasPrvku typ;
    StrCpyN(typ.OznaceniTypu, "Filtr FY", sizeof typ.OznaceniTypu);
    StrCpyN(typ.NazevProVykres, "FY", sizeof typ.NazevProVykres);
    StrCpyN(typ.PoznamkaNaVykres, "s vypouštěním", sizeof typ.PoznamkaNaVykres);
    CDNPasPrvku radek;
    radek.DN = 25;
    p.TypPrvku = &typ;
    p.RadekPrvku = &radek;
    EXPECT_STREQ(p.DejTyp(), "Filtr FY");
    EXPECT_STREQ(p.DejDN(), "DN 25");
    EXPECT_STREQ(p.DejPopisNaVykres(), "FY");
    EXPECT_STREQ(p.DejPoznamku(), "s vypouštěním");
    EXPECT_STREQ(p.DejProvedeni(), "");
    EXPECT_STREQ(p.DejDelku(), "");
    EXPECT_STREQ(p.DejNastaveni(), "");
}

CTvarovkaSpec Tvarovka(int druh, int dn1, int dn2, int dn3, int dn4, CDNTrubky* r1, CDNTrubky* r2,
                       CDNTrubky* r3 = nullptr, CDNTrubky* r4 = nullptr)
{
    CTvarovkaSpec t;
    t.Druh = druh;
    t.DN[0] = dn1;
    t.DN[1] = dn2;
    t.DN[2] = dn3;
    t.DN[3] = dn4;
    t.RadkyTrubek[0] = r1;
    t.RadkyTrubek[1] = r2;
    t.RadkyTrubek[2] = r3;
    t.RadkyTrubek[3] = r4;
    return t;
}

TEST_F(PasivniPrvekTest, FittingWaysReductionsAndOrder)
{
    CKUTrubky cu, pe;
    StrCpyN(cu.ZkratkaZnacky, "CU", sizeof cu.ZkratkaZnacky);
    cu.KC = 1;
    StrCpyN(pe.ZkratkaZnacky, "PE", sizeof pe.ZkratkaZnacky);
    pe.KC = 2;
    CDNTrubky cu15, cu20, pe15;
    cu15.DN = 15;
    cu15.Typ = &cu;
    cu20.DN = 20;
    cu20.Typ = &cu;
    pe15.DN = 15;
    pe15.Typ = &pe;

    CTvarovkaSpec redukce = Tvarovka(0, 20, 15, 0, 0, &cu20, &cu15);
    EXPECT_EQ(redukce.PocetCest(), 2);
    EXPECT_TRUE(redukce.JeRedukce());
    EXPECT_FALSE(redukce.MaStejnouTrubku());
    CTvarovkaSpec spojka = Tvarovka(0, 20, 20, 0, 0, &cu20, &cu20);
    EXPECT_FALSE(spojka.JeRedukce());
    EXPECT_TRUE(spojka.MaStejnouTrubku());
    EXPECT_EQ(Tvarovka(0, 0, 15, 15, 15, nullptr, nullptr).PocetCest(), 0);
    EXPECT_EQ(Tvarovka(0, 20, 15, 15, 0, &cu20, &cu15, &cu15).PocetCest(), 3);
    EXPECT_EQ(Tvarovka(0, 20, 15, 15, 15, &cu20, &cu15, &cu15, &cu15).PocetCest(), 4);
    // An elbow of two equal sizes is neither a reduction nor a straight joint.
    CTvarovkaSpec koleno = Tvarovka(21, 15, 15, 0, 0, &cu15, &cu15);
    EXPECT_FALSE(koleno.JeRedukce());
    EXPECT_FALSE(koleno.MaStejnouTrubku());

    // Two elbows of kinds 21 and 22 on one pipe row: equal, ordered by kind.
    CTvarovkaSpec oblouk = Tvarovka(22, 15, 15, 0, 0, &cu15, &cu15);
    EXPECT_TRUE(koleno == oblouk);
    EXPECT_TRUE(oblouk > koleno);
    EXPECT_FALSE(koleno > oblouk);
    // Same kind: pipe type, then DN.
    EXPECT_TRUE(Tvarovka(21, 15, 15, 0, 0, &pe15, &pe15) > koleno);
    EXPECT_TRUE(Tvarovka(21, 20, 20, 0, 0, &cu20, &cu20) > koleno);
    EXPECT_FALSE(koleno > Tvarovka(21, 20, 20, 0, 0, &cu20, &cu20));
    // More ways sort first.
    CTvarovkaSpec tkus = Tvarovka(0, 20, 15, 15, 0, &cu20, &cu15, &cu15);
    EXPECT_TRUE(koleno > tkus);
    EXPECT_FALSE(tkus > koleno);
    CTvarovkaSpec kriz = Tvarovka(0, 20, 15, 15, 15, &cu20, &cu15, &cu15, &cu15);
    EXPECT_TRUE(tkus > kriz);
    // T-pieces of one type by their DNs way by way.
    CTvarovkaSpec tkus2 = Tvarovka(0, 20, 20, 15, 0, &cu20, &cu20, &cu15);
    EXPECT_TRUE(tkus2 > tkus);
    EXPECT_FALSE(tkus > tkus2);
    EXPECT_FALSE(tkus == tkus2);
    EXPECT_FALSE(tkus > tkus);
    EXPECT_TRUE(Tvarovka(0, 15, 15, 15, 0, &pe15, &pe15, &pe15) > tkus2);
}

TEST_F(PasivniPrvekTest, FittingFromTotalsAndSpecification)
{
    CKUTrubky cu;
    cu.KatUdaje.ClassID = 14831;
    StrCpyN(cu.KatUdaje.Soubor, "TRUBKY.KAT", sizeof cu.KatUdaje.Soubor);
    cu.KatUdaje.TypID = 8;
    CDNTrubky cu15, cu20;
    cu15.DN = 15;
    cu15.Typ = &cu;
    cu20.DN = 20;
    cu20.Typ = &cu;

    Koleno k = {&cu15, 23, "", 6};
    StrCpyN(k.Provedeni, "lisovací", sizeof k.Provedeni);
    CTvarovkaSpec t;
    t.NastavZKolena(k);
    EXPECT_EQ(t.Druh, 23);
    EXPECT_STREQ(t.Provedeni, "lisovací");
    EXPECT_EQ(t.DN[0], 15);
    EXPECT_EQ(t.DN[1], 15);
    EXPECT_EQ(t.PocetCest(), 2);
    EXPECT_TRUE(t.Trubky[1] == cu.KatUdaje);
    EXPECT_EQ(t.RadkyTrubek[1], &cu15);
    EXPECT_EQ(t.Pocet, 6);

    Tkus tk = {{&cu20, &cu15, &cu15, nullptr}, 3};
    CTvarovkaSpec t2;
    t2.NastavZTKusu(tk);
    EXPECT_EQ(t2.PocetCest(), 3);
    EXPECT_EQ(t2.DN[0], 20);
    EXPECT_EQ(t2.DN[3], 0);
    EXPECT_TRUE(t2.Trubky[2] == cu.KatUdaje);
    EXPECT_EQ(t2.Pocet, 3);

    CKUTvarovky typ;
    typ.KatUdaje.ClassID = 14851;
    StrCpyN(typ.KatUdaje.Soubor, "TVAROVKY.KAT", sizeof typ.KatUdaje.Soubor);
    CDNTvarovky radek;
    radek.Typ = &typ;
    radek.ID2 = 4711;
    StrCpyN(radek.Specifikace, "T-kus 20x15x15", sizeof radek.Specifikace);
    StrCpyN(radek.Text, "lisovací mosaz", sizeof radek.Text);
    t2.NastavSpecifikaci(radek);
    EXPECT_TRUE(t2.Specifikace == typ.KatUdaje);
    EXPECT_EQ(t2.CisloSpecifikace, 4711);
    EXPECT_STREQ(t2.Specifikace1, "T-kus 20x15x15");
    EXPECT_STREQ(t2.Specifikace2, "lisovací mosaz");
}

Bytes Tvarovka0()
{
    Bytes b;
    PutFrame(b, 14853, 0);
    Put32(b, 0x4);   // flags
    Put32(b, 22);    // kind
    PutKatUdaje(b, 14851, "TVAROVKY.KAT", 1, 2, 3);
    Put32(b, 77);    // specification number
    Put32(b, 12);    // count
    PutShortString(b, "lisovací");
    PutShortString(b, "Oblouk 15");
    PutShortString(b, "Cu");
    Put32(b, 15);
    Put32(b, 15);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 123456);  // read and dropped
    for (int i = 0; i < 4; i++) PutKatUdaje(b, i < 2 ? 14831 : 0, i < 2 ? "TRUBKY.KAT" : "", 0, i < 2 ? 8 : 0, 0);
    return b;
}

Bytes Tvarovka1()
{
    Bytes b;
    PutFrame(b, 14853, 1);
    Put32(b, 0x4);
    Put32(b, 0);
    PutKatUdaje(b, 14851, "TVAROVKY.KAT", 1, 2, 3);
    Put32(b, 77);
    Put32(b, 2);
    PutShortString(b, "");
    PutShortString(b, "Redukce 20/15");
    PutShortString(b, "Cu");
    PutKatUdaje(b, 14851, "TVAROVKY.KAT", 1, 2, 4);
    Put32(b, 78);
    PutShortString(b, "press");
    PutShortString(b, "Vsuvka");
    PutShortString(b, "Ms");
    Put32(b, 20);
    Put32(b, 15);
    Put32(b, 0);
    Put32(b, 0);
    for (int i = 0; i < 4; i++) PutKatUdaje(b, i < 2 ? 14831 : 0, i < 2 ? "TRUBKY.KAT" : "", 0, i < 2 ? 8 : 0, 0);
    return b;
}

TEST_F(PasivniPrvekTest, FittingVersions)
{
    CTvarovkaSpec t;
    ASSERT_TRUE(Nacti(Tvarovka0(), t, RegPasivni));
    EXPECT_EQ(t.Priznaky, 0x4);
    EXPECT_EQ(t.Druh, 22);
    EXPECT_EQ(t.CisloSpecifikace, 77);
    EXPECT_EQ(t.Pocet, 12);
    EXPECT_STREQ(t.Provedeni, "lisovací");
    EXPECT_STREQ(t.Specifikace1, "Oblouk 15");
    EXPECT_STREQ(t.Specifikace2, "Cu");
    EXPECT_EQ(t.DN[1], 15);
    EXPECT_EQ(t.PocetCest(), 2);
    EXPECT_STREQ(t.Trubky[1].Soubor, "TRUBKY.KAT");
    EXPECT_EQ(t.Trubky[1].TypID, 8);
    EXPECT_EQ(t.Specifikace_2.ClassID, 0);
    EXPECT_EQ(t.CisloSpecifikace_2, 0);
    EXPECT_STREQ(t.Provedeni_2, "");
    EXPECT_STREQ(t.Specifikace1_2, "");

    CTvarovkaSpec u;
    ASSERT_TRUE(Nacti(Tvarovka1(), u, RegPasivni));
    EXPECT_EQ(u.CisloSpecifikace_2, 78);
    EXPECT_STREQ(u.Specifikace1_2, "Vsuvka");
    EXPECT_TRUE(u.JeRedukce());
    EXPECT_EQ(Zapis(u, RegPasivni), Tvarovka1());

    // A version 0 record written again comes out as version 1 without the dropped value.
    Bytes zapsano = Zapis(t, RegPasivni);
    CTvarovkaSpec zpet;
    ASSERT_TRUE(Nacti(zapsano, zpet, RegPasivni));
    // Without the dropped value (4 bytes), with an empty second specification (record 18, number 4, texts 3).
    EXPECT_EQ(zapsano.size(), Tvarovka0().size() - 4 + 18 + 4 + 3);
    EXPECT_EQ(zpet.Druh, 22);
    EXPECT_EQ(zpet.DN[0], 15);

    CTvarovkaSpec kopie(u);
    EXPECT_EQ(kopie.CisloSpecifikace_2, 78);
    EXPECT_STREQ(kopie.Specifikace2_2, "Ms");
}

}  // namespace
