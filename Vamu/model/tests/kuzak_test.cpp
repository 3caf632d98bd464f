// The job catalogue: every stored class read from a record built byte by byte and written
// back to the same bytes, the older versions with the fields they lack, and the insertion
// rules of the container.
#include <float.h>
#include <string.h>

#include <functional>
#include <string>

#include "KUZak.h"
#include "commdef.h"
#include "str.h"
#include "test_util.h"
#include "tracecapture.h"

namespace {

class KUZak : public VamuTest
{
};

bool RegistrujKatalog(CIdStream& s)
{
    return s.RegisterClass(5001, 0, TIdPtrArray<CRoot>::New, TIdPtrArray<CRoot>::Load, TIdPtrArray<CRoot>::Store) &&
           RegistrujTridyKUZak(s, 0) && RegistrujCIzolace(s, 0);
}

// Reads the bytes into a new object, writes it again and answers the bytes written.
template <class T>
Bytes TamAZpet(const std::string& cesta, const Bytes& vstup, T& objekt)
{
    EXPECT_TRUE(ReadObject(cesta + ".in", vstup, objekt, RegistrujKatalog));
    return WriteObject(cesta + ".out", objekt, RegistrujKatalog);
}

// ---- records built from the stored layouts ------------------------------------------------

Bytes NastA(int pc, double Np, const char* text, double kv, double Xp)
{
    return Rec().obj(23823, 0).i32(pc).f64(0.25).f64(Np).s8(text).f64(kv).f64(Xp).i32(3).f64(1.5).b;
}
Bytes NastB(int pc)
{
    return Rec().obj(23824, 0).i32(pc).i32(2).f64(2.5).f64(0.75).b;
}
Bytes NastC(int pc)
{
    return Rec().obj(23825, 0).i32(1).i32(pc).f64(2.0).s8("N2").s8("T1").f64(5.5).f64(250.0).b;
}
Bytes NastD(int pc, double Vn)
{
    return Rec()
        .obj(14826, 0)
        .i32(1)
        .i32(pc)
        .f64(4.0)
        .s16("Provedeni D")
        .f64(Vn)
        .s16("Regulator 15")
        .f64(10.0)
        .f64(60.0)
        .f64(2.5)
        .i32(203)
        .f64(1234.5)
        .b;
}
Bytes NastE(int pc)
{
    return Rec().obj(14827, 0).i32(1).i32(pc).i32(500).s16("Hadice").s16("H1").f64(1.2).f64(3.4).i32(203).f64(99.0).b;
}

// A valve size of the newest version (5) with one row of each table.
Bytes VelikostVentilu5(int dn)
{
    return Rec()
        .obj(23822, 5)
        .i32(0)
        .i32(11)
        .i32(dn)
        .i32(0)
        .f64(2.5)  // kvs
        .f64(1.0)
        .f64(2.0)
        .f64(3.0)
        .i32(5)  // Fc
        .f64(4.0)
        .f64(5.0)
        .f64(0.1)
        .f64(0.9)
        .f64(3.5)  // Np max
        .i32(1)
        .i32(2)
        .i32(3)
        .s8("OC-15")
        .s8("DN15 1/2")
        .s8("CZK")
        .f64(450.0)
        .s8("poznamka")
        .i32(2)
        .list(2)
        .raw(NastA(1, 1.0, "A1", 0.1, 2.0))
        .raw(NastA(2, 2.0, "A2", 0.3, 2.0))
        .list(1)
        .raw(NastB(1))
        .list(1)
        .raw(NastC(1))
        .list(1)
        .raw(NastD(1, 300.0))
        .list(1)
        .raw(NastE(1))
        .b;
}

Rec ZacatekVentilu(int verze)
{
    return Rec().obj(23821, verze).ident(23821, "ventily.kat", 4, 123, 9).i32(0).i32(123);
}

Bytes Ventil3()
{
    return ZacatekVentilu(3)
        .i32(32)  // code index
        .i32(4)
        .i32(222)
        .s8("RGK")
        .s8("katalog")
        .s8("Znacka")
        .s8("Model")
        .s8("Typ RG")
        .s8("Na vykres")
        .s8("Provedeni")
        .s8("ZN")
        .i32(6)
        .i32(7)
        .s16("poznamka typu")
        .list(1)
        .raw(VelikostVentilu5(15))
        .b;
}

// The inner diameter as its 8 stored bytes, so that a denormal one never passes through the
// floating-point unit of the test.
Bytes VelikostTrubky(int dn, double D, double s, const Bytes& d2)
{
    Rec r;
    r.obj(23832, 0).i32(1).i32(2).i32(dn).s8("2020-01-01").s8("spec").s8("").s8("CZK").s8("OC-T").f64(120.0).raw(d2);
    for (int i = 0; i < 7; i++) r.f64(0.5 * i);
    return r.f64(D).f64(s).i32(0).b;
}

Bytes Trubka(int verze, const Bytes& velikosti, int pocetVelikosti)
{
    Rec r;
    r.obj(23831, verze).ident(23831, "trubky.kat", 1, 7, 0).i32(1).i32(2).s8("Znacka trubek").s8("AB").s8("Ocel");
    if (verze >= 2) r.s8("Ocel na vykres");
    r.s8("t10").s8("t15").s8("t4").s16("text");
    r.f64(0.045);  // k_kat
    if (verze >= 1) r.f64(0.05);  // k_vyp
    for (int i = 0; i < 9; i++) r.f64(1.0 + i);
    for (int i = 0; i < 14; i++) r.i32(100 + i);
    r.i32(2).i32(5).i32(6);
    return r.list(pocetVelikosti).raw(velikosti).b;
}

Bytes Izolace(int verze)
{
    Rec r;
    r.obj(23840, verze).ident(23840, "izolace.kat", 3, 5, 0).i32(42).s16("Znacka izolace").s16("Model");
    if (verze >= 1) r.s16("Izolace na vykres");
    r.s8("IZ").list(1);
    r.obj(23841, 0).i32(0).i32(8).i32(1).i32(2).s16("t").s8("K8").s16("Typ").s16("t2").i32(3).i32(4).s16("PE");
    r.i32(95).i32(0).f64(0.04).i32(10).i32(2147483647).f64(1.0).f64(2.0).s16("a").s16("b").s16("c");
    r.list(1).obj(23842, 0).i32(0).i32(1).i32(2).i32(3).i32(4).f64(13.0).f64(28.0).f64(1.0).f64(2.0).f64(55.0);
    return r.s8("radek").s8("OC-I").i32(203).i32(9).b;
}

Bytes Fitink()
{
    Rec r;
    r.obj(23851, 0).ident(23851, "fitinky.kat", 1, 2, 3).i32(5).s8("Fitinky").s8("Mosaz").list(1);
    r.obj(23852, 0).i32(1).i32(2).i32(20).s8("druhy").s8("prvni").s8("treti").s8("CZK").s8("paty").f64(12.5);
    for (int i = 0; i < 5; i++) r.f64(10.0 + i);
    return r.f64(1.0).f64(2.0).i32(7).b;
}

Bytes Cerpadlo(int verze)
{
    Rec r;
    r.obj(23861, verze).ident(23861, "cerpadla.kat", 1, 2, 3).i32(1).i32(4).i32(55).f64(25.0).f64(1.5);
    r.s16("Znacka").s16("Nazev").s16("Krivka 3").s16("Provedeni").s16("DN 25");
    if (verze == 0) r.obj(23862, 0).s16("bod").f64(20.0).f64(1.2).i32(1).i32(2);
    return r.b;
}

Bytes Vytok(int verze, const char* oznaceni)
{
    Rec r;
    r.obj(23875, verze).i32(5).ident(23875, "vytoky.kat", 0, 0, 17).s8(oznaceni).s8("Umyvadlo").i32(1);
    if (verze >= 1) r.i32(1);
    return r.i32(15).f64(0.2).f64(0.05).f64(1.0).b;
}

Bytes Kapalina()
{
    Rec r;
    r.obj(23871, 0).ident(23871, "", 0, 0, 0).i32(3).i32(12).s8("200").s8("Glykol 30").f64(-15.0).s16("pozn");
    r.list(2);
    r.obj(23870, 0).i32(1).f64(20.0).f64(0.0).f64(1050.0).f64(3500.0).f64(0.0).f64(4.0);
    r.obj(23870, 0).i32(2).f64(60.0).f64(0.0).f64(1030.0).f64(3600.0).f64(0.0).f64(2.0);
    return r.b;
}

// ---- round trips --------------------------------------------------------------------------

TEST_F(KUZak, KazdaTridaTamAZpetBajtProBajt)
{
    struct Pripad
    {
        const char* nazev;
        Bytes bajty;
        std::function<Bytes(const std::string&, const Bytes&)> tamAZpet;
    };
    auto pres = [](auto vytvor) {
        return [vytvor](const std::string& cesta, const Bytes& b) {
            auto objekt = vytvor();
            Bytes vystup = TamAZpet(cesta, b, *objekt);
            delete objekt;
            return vystup;
        };
    };
    const Pripad pripady[] = {
        {"izolace_odkaz", Rec().obj(23843, 0).ident(23840, "izolace.kat", 3, 5, 0).b, pres([] { return new CIzolace; })},
        {"vytok", Vytok(1, "V1"), pres([] { return new CKUVytoku; })},
        {"ventil", Ventil3(), pres([] { return new CKUVentilu; })},
        {"trubka", Trubka(2, VelikostTrubky(15, 20.0, 2.0, Rec().f64(0.016).b), 1), pres([] { return new CKUTrubky; })},
        {"izolace", Izolace(1), pres([] { return new CKUIzolace; })},
        {"fitink", Fitink(), pres([] { return new CKUFitinku; })},
        {"cerpadlo", Cerpadlo(1), pres([] { return new CKUCerpadla; })},
        {"kapalina", Kapalina(), pres([] { return new CKapalina; })},
        {"katalog",
         Rec()
             .obj(14800, 0)
             .i32(77)
             .list(1)
             .raw(Vytok(1, "V1"))
             .list(1)
             .raw(Trubka(2, VelikostTrubky(15, 20.0, 2.0, Rec().f64(0.016).b), 1))
             .list(1)
             .raw(Ventil3())
             .list(1)
             .raw(Izolace(1))
             .list(1)
             .raw(Fitink())
             .list(1)
             .raw(Cerpadlo(1))
             .b,
         pres([] { return new CKUZak; })},
    };
    for (const Pripad& p : pripady)
    {
        SCOPED_TRACE(p.nazev);
        const Bytes vystup = p.tamAZpet(PathOf(p.nazev), p.bajty);
        EXPECT_EQ(vystup, p.bajty);
    }
}

TEST_F(KUZak, KatalogCteSeznamyVeSvemPoradi)
{
    CKUZak zak;
    zak.Zmeneno = 1;
    const Bytes b = Rec()
                        .obj(14800, 0)
                        .i32(77)
                        .list(0)
                        .list(1)
                        .raw(Trubka(2, VelikostTrubky(15, 20.0, 2.0, Rec().f64(0.016).b), 1))
                        .list(1)
                        .raw(Ventil3())
                        .list(0)
                        .list(0)
                        .list(0)
                        .b;
    ASSERT_TRUE(ReadObject(PathOf("poradi.bin"), b, zak, RegistrujKatalog));
    EXPECT_EQ(zak.Zmeneno, 0);
    EXPECT_EQ(zak.Hodnota, 77);
    ASSERT_EQ(zak.Trubky.Array.Count, 1);
    ASSERT_EQ(zak.Ventily.Array.Count, 1);
    const CKUVentilu* v = zak.Ventily.Array.At(0);
    EXPECT_EQ(v->IndexKodu, 32);
    EXPECT_EQ(v->Kod, 222);
    EXPECT_STREQ(v->NazevProVykres, "Na vykres");
    ASSERT_EQ(v->SeznamDN.Array.Count, 1);
    const CDNVentilu* dn = v->SeznamDN.Array.At(0);
    EXPECT_EQ(dn->Typ, v);
    EXPECT_DOUBLE_EQ(dn->NpMax, 3.5);
    EXPECT_EQ(dn->Fc, 5);
    ASSERT_EQ(dn->NastaveniD.Array.Count, 1);
    EXPECT_EQ(dn->NastaveniD.Array.At(0)->DN, dn);
    EXPECT_EQ(zak.Trubky.Array.At(0)->Prumery.Array.At(0)->Typ, zak.Trubky.Array.At(0));
}

// ---- older versions -----------------------------------------------------------------------

TEST_F(KUZak, VentilVerze0)
{
    const Bytes b = ZacatekVentilu(0)
                        .i32(4)
                        .i32(120)
                        .s8("katalog")
                        .s8("Znacka")
                        .s8("Model")
                        .s8("Typ RG")
                        .s8("Provedeni")
                        .s8("ZN")
                        .i32(6)
                        .i32(7)
                        .s16("")
                        .list(0)
                        .b;
    CKUVentilu v;
    ASSERT_TRUE(ReadObject(PathOf("ventil0.bin"), b, v, RegistrujKatalog));
    EXPECT_EQ(v.IndexKodu, 0);
    EXPECT_STREQ(v.Zkratka, "");
    EXPECT_STREQ(v.NazevProVykres, "Typ RG");
    EXPECT_EQ(v.Model, 4);
    EXPECT_EQ(v.Kod, 120);
    EXPECT_STREQ(v.ZkratkaZnacky, "ZN");
}

TEST_F(KUZak, VelikostVentiluVerze0)
{
    Rec r;
    r.obj(23822, 0).i32(0).i32(11).i32(20).f64(2.5).i32(5).f64(4.0).f64(5.0).f64(0.1).f64(0.9);
    r.i32(1).i32(2).i32(3).s8("OC").s8("DN20").s8("CZK").f64(450.0);
    r.list(1).raw(NastA(1, 1.0, "A1", 0.1, 2.0)).list(0);
    CDNVentilu dn;
    ASSERT_TRUE(ReadObject(PathOf("velikost0.bin"), r.b, dn, RegistrujKatalog));
    EXPECT_EQ(dn.DN, 20);
    EXPECT_EQ(dn.IndexDN, 0);
    EXPECT_DOUBLE_EQ(dn.kvs, 2.5);
    EXPECT_EQ(dn.NpMax, DBL_MAX);
    EXPECT_EQ(dn.NastaveniA.Array.Count, 1);
    EXPECT_EQ(dn.NastaveniC.Array.Count, 0);
    EXPECT_EQ(dn.NastaveniD.Array.Count, 0);
}

TEST_F(KUZak, TrubkaVerze0)
{
    CKUTrubky t;
    ASSERT_TRUE(ReadObject(PathOf("trubka0.bin"), Trubka(0, Bytes(), 0), t, RegistrujKatalog));
    EXPECT_DOUBLE_EQ(t.Drsnost, 1.0);
    EXPECT_DOUBLE_EQ(t.DrsnostKat, 0.045);
    EXPECT_STREQ(t.PopisNaVykres, "Ocel");
    EXPECT_DOUBLE_EQ(t.Lambda, 1.0);
    ASSERT_EQ(t.Pouziti.Count, 2);
    EXPECT_EQ(t.Pouziti.At(1), 6);
}

TEST_F(KUZak, VelikostTrubkySVadnymVnitrnimPrumerem)
{
    // A denormal, a NaN, a missing and a zero inner diameter are made again from D and s.
    const Bytes pripady[] = {
        {1, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0xF8, 0x7F},
        Rec().f64(NoValue).b,
        Rec().f64(0.0).b,
    };
    for (const Bytes& d2 : pripady)
    {
        CDNTrubky dn;
        ASSERT_TRUE(ReadObject(PathOf("velikost_trubky.bin"), VelikostTrubky(15, 20.0, 2.0, d2), dn, RegistrujKatalog));
        EXPECT_DOUBLE_EQ(dn.d2, 0.016);
        EXPECT_DOUBLE_EQ(dn.Delka, 0.0);
    }
}

TEST_F(KUZak, IzolaceVerze0)
{
    CKUIzolace iz;
    ASSERT_TRUE(ReadObject(PathOf("izolace0.bin"), Izolace(0), iz, RegistrujKatalog));
    EXPECT_STREQ((const char*)iz.PopisNaVykres, "Model");
    ASSERT_EQ(iz.Rady.Array.Count, 1);
    EXPECT_EQ(iz.Rady.Array.At(0)->Izolace, &iz);
    EXPECT_EQ(iz.Rady.Array.At(0)->Radky.Array.At(0)->Rada, iz.Rady.Array.At(0));
}

TEST_F(KUZak, CerpadloVerze0)
{
    CKUCerpadla c;
    ASSERT_TRUE(ReadObject(PathOf("cerpadlo0.bin"), Cerpadlo(0), c, RegistrujKatalog));
    ASSERT_NE(c.PracovniBod, nullptr);
    EXPECT_STREQ((const char*)c.PracovniBod->Text, "bod");
    EXPECT_DOUBLE_EQ(c.PracovniBod->Vyska, 20.0);
    EXPECT_EQ(WriteObject(PathOf("cerpadlo1.bin"), c, RegistrujKatalog), Cerpadlo(1));
}

TEST_F(KUZak, VytokVerze0)
{
    CKUVytoku v;
    ASSERT_TRUE(ReadObject(PathOf("vytok0.bin"), Vytok(0, "V1"), v, RegistrujKatalog));
    EXPECT_EQ(v.ZdrojTUV, 0);
    EXPECT_EQ(v.Smesovaci, 1);
    EXPECT_EQ(v.DN, 15);
    EXPECT_DOUBLE_EQ(v.q, 0.2);
    EXPECT_EQ(v.KatUdaje.PolozkaID, 17);
}

TEST_F(KUZak, VytokKopieADlouheTexty)
{
    CKUVytoku v;
    ASSERT_TRUE(ReadObject(PathOf("vytok_dlouhy.bin"), Vytok(1, "V123456"), v, RegistrujKatalog));
    EXPECT_STREQ(v.Oznaceni, "V1234");
    CKUVytoku kopie;
    kopie.Pocet = 4;
    kopie = v;
    EXPECT_EQ(kopie.Pocet, 4);
    EXPECT_STREQ(kopie.Oznaceni, "V1234");
    CKUVytoku male;
    StrCpyN(male.Oznaceni, "v1234", sizeof male.Oznaceni);
    EXPECT_FALSE(male == kopie);
}

// ---- the container ------------------------------------------------------------------------

CKUVentilu* NovyVentil(const char* soubor, int typ)
{
    CKUVentilu* v = new CKUVentilu;
    v->KatUdaje.ClassID = CKUVentilu::ClassID;
    StrCpyN(v->KatUdaje.Soubor, soubor, sizeof v->KatUdaje.Soubor);
    v->KatUdaje.TypID = typ;
    StrCpyN(v->Znacka, "Z", sizeof v->Znacka);
    return v;
}

TEST_F(KUZak, ZaradANajdi)
{
    CKUZak zak;
    EXPECT_EQ(zak.Zarad(NovyVentil("ventily.kat", 5)), 1);
    EXPECT_EQ(zak.Zmeneno, 1);
    zak.Zmeneno = 0;

    // The same record, the file name in other case: refused, the flag stays.
    CKUVentilu* stejny = NovyVentil("VENTILY.KAT", 5);
    EXPECT_EQ(zak.Zarad(stejny), 0);
    delete stejny;
    EXPECT_EQ(zak.Zmeneno, 0);
    EXPECT_EQ(zak.Ventily.Array.Count, 1);

    // A fitting type never enters this way.
    CKUFitinku* fitink = new CKUFitinku;
    EXPECT_EQ(zak.Zarad(fitink), 0);
    delete fitink;
    EXPECT_EQ(zak.Fitinky.Array.Count, 0);
    EXPECT_EQ(zak.Zmeneno, 0);

    tracecapture::Take();
    EXPECT_EQ(zak.Zarad(nullptr), 0);
    EXPECT_NE(tracecapture::Take().find("Pokouším se zařadit do KUZak NULL pointer"), std::string::npos);

    CKUTrubky* t = new CKUTrubky;
    StrCpyN(t->KatUdaje.Soubor, "trubky.kat", sizeof t->KatUdaje.Soubor);
    EXPECT_EQ(zak.Zarad(t), 1);

    structKatUdaje hledany;
    hledany.ClassID = CKUVentilu::ClassID;
    StrCpyN(hledany.Soubor, "Ventily.Kat", sizeof hledany.Soubor);
    hledany.TypID = 5;
    EXPECT_EQ(zak.Najdi(hledany), zak.Ventily.Array.At(0));
    hledany.ClassID = CKUTrubky::ClassID;
    EXPECT_EQ(zak.Najdi(hledany), nullptr);
    hledany.ClassID = 12345;
    EXPECT_EQ(zak.Najdi(hledany), nullptr);

    CKUZak druhy;
    druhy.PrevezmiPolozky(zak);
    EXPECT_EQ(druhy.Ventily.Array.Count, 1);
    EXPECT_EQ(druhy.Trubky.Array.Count, 1);
    EXPECT_NE(druhy.Ventily.Array.At(0), zak.Ventily.Array.At(0));
    druhy.PrevezmiPolozky(zak);  // all there already
    EXPECT_EQ(druhy.Ventily.Array.Count, 1);

    druhy.Vyprazdni();
    EXPECT_EQ(druhy.Ventily.Array.Count, 0);
    EXPECT_EQ(druhy.Zmeneno, 0);
}

TEST_F(KUZak, OznaceniPolozek)
{
    CKUTrubky t;
    StrCpyN(t.ZkratkaZnacky, "AB", sizeof t.ZkratkaZnacky);
    t.KatUdaje.TypID = 7;
    const char* prvni = t.Dej_Oznaceni();
    EXPECT_STREQ(prvni, " AB 7");
    CKUVentilu v;
    StrCpyN(v.ZkratkaZnacky, "XYZ", sizeof v.ZkratkaZnacky);
    v.KC = 12;
    EXPECT_STREQ(v.DejKC(), "XYZ 12");
    EXPECT_STREQ(prvni, "XYZ 12");  // one shared buffer
    CKUIzolace iz;
    StrCpyN(iz.ZkratkaZnacky, "I", sizeof iz.ZkratkaZnacky);
    iz.KC = 3;
    EXPECT_STREQ(iz.Dej_Oznaceni(), "  I 3");
}

TEST_F(KUZak, VychoziHodnoty)
{
    CDNVentilu dn;
    EXPECT_EQ(dn.NpMax, DBL_MAX);
    EXPECT_TRUE(IsNoValue(dn.Parametr7));
    CKUTrubky t;
    EXPECT_DOUBLE_EQ(t.DrsnostKat, 1.0);
    EXPECT_DOUBLE_EQ(t.Drsnost, 1.0);
    EXPECT_TRUE(IsNoValue(t.tMax));
    EXPECT_TRUE(IsNoValue(t.tMin));
    EXPECT_EQ(t.Cisla23[4], -1);
    EXPECT_EQ(t.Cislo29, -1);
    CKUVytoku v;
    EXPECT_STREQ(v.Oznaceni, "?");
    EXPECT_STREQ(v.Popis, "?");
    EXPECT_EQ(v.KatUdaje.ClassID, 23875);
}

}  // namespace
