// The job catalogue: inserts and look-ups, every stored class in every version it reads, the
// round trip of the current versions, and the calculations of its items.
#include <math.h>

#include "Globals.h"
#include "KUZak.h"
#include "Kapalina.h"
#include "XKapalina.h"
#include "commdef.h"
#include "test_util.h"
#include "tracecapture.h"

namespace {

class KUZak : public MurvexTest
{
};

bool RegistrujKatalog(CIdStream& s)
{
    return s.RegisterClass(5001, 0, TIdPtrArray<CRoot>::New, TIdPtrArray<CRoot>::Load, TIdPtrArray<CRoot>::Store) &&
           RegistrujTridyKUZak(s, 0);
}

// ---- records built from the stored layouts ------------------------------------------------

Bytes NastA(int cislo, double nastaveni, const char* text, double kv, double xp)
{
    return Rec().obj(14823, 0).i32(cislo).f64(0.25).f64(nastaveni).s8(text).f64(kv).f64(xp).i32(7).f64(1.5).b;
}
Bytes NastB(int poradi) { return Rec().obj(14824, 0).i32(poradi).i32(3).f64(2.5).f64(0.75).b; }
Bytes NastC(int cislo, double nastaveni, double dpMin, double prutok)
{
    return Rec().obj(14825, 0).i32(1).i32(cislo).f64(nastaveni).s8("N1").s8("T").f64(dpMin).f64(prutok).b;
}
Bytes NastD(int cislo, double vn)
{
    return Rec()
        .obj(14826, 0)
        .i32(1)
        .i32(cislo)
        .f64(2.0)
        .s16("prov")
        .f64(vn)
        .s16("typ D")
        .f64(15.0)
        .f64(150.0)
        .f64(1.6)
        .i32(4)
        .f64(9.5)
        .b;
}
Bytes NastE(int cislo)
{
    return Rec().obj(14827, 0).i32(1).i32(cislo).i32(500).s16("hadice").s16("H-1").f64(3.2).f64(2.1).i32(5).f64(6.5).b;
}

// A valve size in the given version, with one row in every table that version has.
Bytes DNVentilu(int verze, int cislo, int dn, int indexDN, double kvs)
{
    Rec r;
    r.obj(14822, verze).i32(0).i32(cislo).i32(dn);
    if (verze >= 2) r.i32(indexDN);
    r.f64(kvs);
    if (verze >= 1) r.f64(6.0).f64(7.0).f64(8.0);
    r.i32(20).f64(10.0).f64(11.0).f64(12.0).f64(1.25);
    if (verze >= 4) r.f64(4.5);
    r.i32(15).i32(16).i32(17).s8("text18").s8("DN 15 G1/2").s8("t20").f64(21.0);
    r.list(1).raw(NastA(1, 1.0, "1", 0.3, 2.0)).list(1).raw(NastB(1));
    if (verze >= 3) r.list(1).raw(NastC(1, 1.0, 10.0, 100.0));
    if (verze >= 5) r.list(1).raw(NastD(1, 200.0)).list(1).raw(NastE(1));
    return r.b;
}

Bytes KUVentilu(int verze, const char* soubor, int model, int typ, const Bytes& dny, int pocetDN)
{
    Rec r;
    r.obj(14821, verze).ident(14821, soubor, model, typ, 0).i32(0).i32(typ);
    if (verze >= 2) r.i32(22);
    r.i32(model).i32(120);
    if (verze >= 1) r.s8("K2");
    r.s8("text").s8("Znacka").s8("Model").s8("Typ V").s8("Provedeni").s8("VEN").i32(14).i32(15).s16("pozn");
    r.list(pocetDN).raw(dny);
    return r.b;
}

Bytes DNTrubky(int dn, double D, double s, double di, int potlacit = 0)
{
    Rec r;
    r.obj(14832, 0).i32(1).i32(2).i32(dn).s8("t4").s8("t5").s8("28x1,5").s8("t7").s8("t8").f64(9.0).f64(di);
    for (int i = 0; i < 7; i++) r.f64(11.0 + i);
    r.f64(D).f64(s).i32(potlacit);
    return r.b;
}

Bytes KUTrubky(int verze, const char* soubor, int typ, const Bytes& dny, int pocetDN)
{
    Rec r;
    r.obj(14831, verze).ident(14831, soubor, 0, typ, 0).i32(0).i32(typ).s8("Znacka trubky").s8("TRU").s8("Oznaceni");
    r.s8("t7").s8("t8").s8("t9").s16("t10").f64(0.0015);
    if (verze >= 1) r.f64(0.007);
    r.f64(0.35).f64(0.018).f64(10.0).f64(70.0).f64(95.0).f64(-5.0).f64(1.1).f64(1.0).f64(1.0);
    r.i32(22).i32(23);
    for (int i = 0; i < 12; i++) r.i32(100 + i);
    r.i32(2).i32(7).i32(9);
    r.list(pocetDN).raw(dny);
    return r.b;
}

Bytes DNIzolace(int cislo, double s, double di)
{
    return Rec()
        .obj(14842, 0)
        .i32(1)
        .i32(cislo)
        .i32(3)
        .i32(4)
        .i32(5)
        .f64(s)
        .f64(di)
        .f64(8.0)
        .f64(9.0)
        .f64(10.0)
        .s8("t11")
        .s8("t12")
        .i32(13)
        .i32(14)
        .b;
}

Bytes RadaIzolace(int cislo, const Bytes& radky, int pocet)
{
    return Rec()
        .obj(14841, 0)
        .i32(1)
        .i32(cislo)
        .i32(3)
        .i32(4)
        .s16("t5")
        .s8("DOS")
        .s16("Oznaceni")
        .s16("t8")
        .i32(2)
        .i32(1)
        .s16("PE")
        .i32(100)
        .i32(13)
        .f64(0.04)
        .i32(10)
        .i32(2147483647)
        .f64(17.0)
        .f64(18.0)
        .s16("a")
        .s16("b")
        .s16("c")
        .list(pocet)
        .raw(radky)
        .b;
}

Bytes KUIzolace(const char* soubor, int model, const Bytes& rady, int pocet)
{
    return Rec()
        .obj(14840, 0)
        .ident(14840, soubor, model, 0, 0)
        .i32(model)
        .s16("Znacka izolace")
        .s16("Model izolace")
        .s8("IZO")
        .list(pocet)
        .raw(rady)
        .b;
}

Bytes KUFitinku()
{
    Rec dn;
    dn.obj(14852, 0).i32(1).i32(2).i32(3).s8("a").s8("b").s8("c").s8("d").s8("e");
    for (int i = 0; i < 8; i++) dn.f64(i + 0.5);
    dn.i32(9);
    return Rec().obj(14851, 0).ident(14851, "fit.p70", 1, 2, 3).i32(4).s8("fitink").s8("text").list(1).raw(dn.b).b;
}

Bytes KUCerpadla(int verze, const char* soubor, double hv)
{
    Rec r;
    r.obj(14861, verze).ident(14861, soubor, 5, 6, 7).i32(1).i32(3).i32(44).f64(hv).f64(hv).s16("Znacka");
    r.s16("Model").s16("t9").s16("P2").s16("DN 25");
    if (verze == 0) r.obj(14862, 0).s16("OKPV").f64(1.5).f64(2.5).i32(3).i32(4);
    return r.b;
}

Bytes KUZakV1(const Bytes& trubky, int nt, const Bytes& ventily, int nv, const Bytes& izolace, int ni,
              const Bytes& fitinky, int nf, const Bytes& cerpadla, int nc)
{
    return Rec()
        .obj(14800, 1)
        .i32(42)
        .list(nt)
        .raw(trubky)
        .list(nv)
        .raw(ventily)
        .list(ni)
        .raw(izolace)
        .list(nf)
        .raw(fitinky)
        .list(nc)
        .raw(cerpadla)
        .b;
}

// A catalogue of every class in its current version.
Bytes PlnyKatalog()
{
    Bytes trubka = KUTrubky(1, "trubky.p70", 11, DNTrubky(20, 28.0, 1.5, 0.025), 1);
    Bytes ventil = KUVentilu(2, "ventily.p70", 3, 12345, DNVentilu(5, 1, 15, 0, 1.6), 1);
    Bytes izolace = KUIzolace("izolace.p70", 8, RadaIzolace(2, DNIzolace(1, 20.0, 22.0), 1), 1);
    Bytes cerpadlo = KUCerpadla(1, "cerpadla.p70", 0.0);
    return KUZakV1(trubka, 1, ventil, 1, izolace, 1, KUFitinku(), 1, cerpadlo, 1);
}

// ---- container ----------------------------------------------------------------------------

CKUVentilu* NovyVentil(const char* soubor, int model, int typ, int polozka)
{
    CKUVentilu* v = new CKUVentilu;
    strcpy(v->KatUdaje.Soubor, soubor);
    v->KatUdaje.ModelID = model;
    v->KatUdaje.TypID = typ;
    v->KatUdaje.PolozkaID = polozka;
    return v;
}

TEST_F(KUZak, InsertRefusesCopiesNullAndFittings)
{
    CKUZak zak;
    CKUVentilu* prvni = NovyVentil("Ventily.P70", 1, 2, 3);
    EXPECT_EQ(zak.Zarad(prvni), 1);
    EXPECT_EQ(zak.Zmeneno, 1);
    // The same item under another letter case of the file name is a copy.
    CKUVentilu* kopie = NovyVentil("VENTILY.p70", 1, 2, 3);
    EXPECT_EQ(zak.Zarad(kopie), 0);
    delete kopie;
    // One identifier apart: another item.
    for (int i = 0; i < 3; i++)
    {
        CKUVentilu* jiny = NovyVentil("ventily.p70", 1 + (i == 0), 2 + (i == 1), 3 + (i == 2));
        EXPECT_EQ(zak.Zarad(jiny), 1);
    }
    EXPECT_EQ(zak.Ventily.Count, 4);
    EXPECT_EQ(zak.Ventily.Array.At(0), prvni);  // in the order of insertion

    structKatUdaje hledany = prvni->KatUdaje;
    EXPECT_EQ(zak.Najdi(hledany), prvni);
    hledany.ClassID = CKUTrubky::ClassID;
    EXPECT_EQ(zak.Najdi(hledany), nullptr);
    hledany.ClassID = 9999;
    EXPECT_EQ(zak.Najdi(hledany), nullptr);

    CKUFitinku* fitink = new CKUFitinku;
    EXPECT_EQ(zak.Zarad(fitink), 0);
    EXPECT_EQ(zak.Fitinky.Count, 0);
    delete fitink;

    CKUTrubky* trubka = new CKUTrubky;
    CKUIzolace* izolace = new CKUIzolace;
    CKUCerpadla* cerpadlo = new CKUCerpadla;
    EXPECT_EQ(zak.Zarad(trubka), 1);
    EXPECT_EQ(zak.Zarad(izolace), 1);
    EXPECT_EQ(zak.Zarad(cerpadlo), 1);
    EXPECT_EQ(zak.Najdi(trubka->KatUdaje), trubka);
    EXPECT_EQ(zak.Najdi(cerpadlo->KatUdaje), cerpadlo);

    tracecapture::Take();
    EXPECT_EQ(zak.Zarad(nullptr), 0);
    EXPECT_NE(tracecapture::Take().find("Pokouším se zařadit do KUZak NULL pointer"), std::string::npos);

    zak.Rezerva = 5;
    zak.Vyprazdni();
    EXPECT_EQ(zak.Ventily.Count + zak.Trubky.Count + zak.Izolace.Count + zak.Cerpadla.Count, 0);
    EXPECT_EQ(zak.Rezerva, 0);
    EXPECT_EQ(zak.Zmeneno, 0);
}

TEST_F(KUZak, RegistrationWithSkipRegistersNothing)
{
    CIdStream s;
    EXPECT_EQ(RegistrujTridyKUZak(s, 1), 1);
    EXPECT_EQ(s.Registrations.Count, 0);
    EXPECT_EQ(RegistrujTridyKUZak(s, 0), 1);
    // 19 classes, with the older versions 14800 v0, 14821 v1 v0, 14822 v4..v0, 14831 v0, 14861 v0.
    EXPECT_EQ(s.Registrations.Count, 19 + 1 + 2 + 5 + 1 + 1);
    // A second registration of the same classes fails.
    EXPECT_EQ(RegistrujTridyKUZak(s, 0), 0);
}

TEST_F(KUZak, CurrentVersionsReadAndRoundTripByteForByte)
{
    const Bytes soubor = PlnyKatalog();
    CKUZak zak;
    zak.Zmeneno = 1;
    ASSERT_TRUE(ReadObject(PathOf("kuzak_v1.bin"), soubor, zak, RegistrujKatalog));
    EXPECT_EQ(zak.Zmeneno, 0);
    EXPECT_EQ(zak.Rezerva, 42);
    ASSERT_EQ(zak.Trubky.Count, 1);
    ASSERT_EQ(zak.Ventily.Count, 1);
    ASSERT_EQ(zak.Izolace.Count, 1);
    ASSERT_EQ(zak.Fitinky.Count, 1);
    ASSERT_EQ(zak.Cerpadla.Count, 1);

    const CKUTrubky* t = zak.Trubky.Array.At(0);
    EXPECT_STREQ(t->KatUdaje.Soubor, "trubky.p70");
    EXPECT_EQ(t->CisloTypu, 11);
    EXPECT_DOUBLE_EQ(t->DrsnostKat, 0.0015);
    EXPECT_DOUBLE_EQ(t->Drsnost, 0.007);
    EXPECT_EQ(t->Hodnoty24[5], 111);
    ASSERT_EQ(t->Pouziti.Count, 2);
    EXPECT_EQ(t->Pouziti.At(1), 9);
    ASSERT_EQ(t->DNy.Count, 1);
    EXPECT_EQ(t->DNy.Array.At(0)->Vlastnik, t);
    EXPECT_DOUBLE_EQ(t->Dej_di(20), 0.025);

    const CKUVentilu* v = zak.Ventily.Array.At(0);
    EXPECT_EQ(v->IndexKodu, 22);
    EXPECT_EQ(v->Kod, 120);
    EXPECT_STREQ(v->Kod2, "K2");
    EXPECT_STREQ(v->Dej_Oznaceni(), "VEN 12345");
    const CDNVentilu* dn = v->DNy.Array.At(0);
    EXPECT_EQ(dn->Vlastnik, v);
    EXPECT_EQ(dn->CinnyTlak, 20);
    EXPECT_DOUBLE_EQ(dn->NpMax, 4.5);
    EXPECT_STREQ(dn->Rozmer, "DN 15 G1/2");
    ASSERT_EQ(dn->NastD.Count, 1);
    EXPECT_EQ(dn->NastD.Array.At(0)->Vlastnik, dn);
    EXPECT_EQ(dn->NastE.Array.At(0)->Vlastnik, dn);
    EXPECT_STREQ((const char*)dn->NastD.Array.At(0)->Oznaceni, "typ D");

    const CKUIzolace* iz = zak.Izolace.Array.At(0);
    EXPECT_STREQ((const char*)iz->Znacka, "Znacka izolace");
    EXPECT_EQ(iz->Dej_Radek(2, 1)->Vlastnik, iz->Dej_Radu(2));
    EXPECT_EQ(iz->Dej_Radu(2)->Vlastnik, iz);

    const CKUCerpadla* c = zak.Cerpadla.Array.At(0);
    EXPECT_EQ(c->Priznaky & CKUCerpadla::PracovniBodPlatny, 1);
    EXPECT_STREQ((const char*)c->DN, "DN 25");
    EXPECT_EQ(c->Bod, nullptr);

    zak.Zmeneno = 1;
    EXPECT_EQ(WriteObject(PathOf("kuzak_v1_out.bin"), zak, RegistrujKatalog), soubor);
    EXPECT_EQ(zak.Zmeneno, 0);

    // Items read from a file keep their order; later inserts go to the end, and fitting types
    // that came from the file are found.
    CKUVentilu* novy = NovyVentil("novy.p70", 1, 1, 1);
    EXPECT_EQ(zak.Zarad(novy), 1);
    EXPECT_EQ(zak.Ventily.Array.At(1), novy);
    EXPECT_EQ(zak.Najdi(zak.Fitinky.Array.At(0)->KatUdaje), zak.Fitinky.Array.At(0));
}

// Every older version of a valve size, read into the current program.
TEST_F(KUZak, OlderValveSizesAndTypes)
{
    for (int verze = 0; verze <= 5; verze++)
    {
        Bytes soubor = KUVentilu(2, "v.p70", 1, 2, DNVentilu(verze, 1, 25, 1, 2.5), 1);
        CKUVentilu v;
        ASSERT_TRUE(ReadObject(PathOf("dnv.bin"), soubor, v, RegistrujKatalog)) << verze;
        ASSERT_EQ(v.DNy.Count, 1);
        const CDNVentilu* dn = v.DNy.Array.At(0);
        EXPECT_EQ(dn->DN, 25);
        EXPECT_DOUBLE_EQ(dn->kvs, 2.5);
        EXPECT_EQ(dn->IndexDN, verze >= 2 ? 1 : 0) << verze;
        EXPECT_DOUBLE_EQ(dn->Hodnota6, verze >= 1 ? 6.0 : 0.0) << verze;
        EXPECT_DOUBLE_EQ(dn->Hodnota8, verze >= 1 ? 8.0 : 0.0) << verze;
        EXPECT_DOUBLE_EQ(dn->NpMax, verze >= 4 ? 4.5 : BezOmezeni) << verze;
        EXPECT_EQ(dn->CinnyTlak, 20) << verze;
        EXPECT_STREQ(dn->Rozmer, "DN 15 G1/2");
        EXPECT_EQ(dn->NastA.Count, 1);
        EXPECT_EQ(dn->NastC.Count, verze >= 3 ? 1 : 0) << verze;
        EXPECT_EQ(dn->NastD.Count, verze >= 5 ? 1 : 0) << verze;
        EXPECT_EQ(dn->NastE.Count, verze >= 5 ? 1 : 0) << verze;
    }
    for (int verze = 0; verze <= 2; verze++)
    {
        Bytes soubor = KUVentilu(verze, "v.p70", 1, 2, DNVentilu(5, 1, 25, 0, 2.5), 1);
        CKUVentilu v;
        ASSERT_TRUE(ReadObject(PathOf("kuv.bin"), soubor, v, RegistrujKatalog)) << verze;
        EXPECT_EQ(v.IndexKodu, verze >= 2 ? 22 : 0);
        EXPECT_STREQ(v.Kod2, verze >= 1 ? "K2" : "");
        EXPECT_STREQ(v.KatKod, "VEN");
        EXPECT_EQ(v.Hodnota15, 15);
        EXPECT_STREQ((const char*)v.Poznamka, "pozn");
        ASSERT_EQ(v.DNy.Count, 1);
        EXPECT_EQ(v.DNy.Array.At(0)->Vlastnik, &v);
    }
}

TEST_F(KUZak, OlderPipesPumpsAndCatalogue)
{
    // A version-0 pipe type takes its calculation roughness from the catalogue roughness; a
    // size without an inner diameter for fittings gets (D - 2 s) / 1000.
    {
        Bytes soubor = KUTrubky(0, "t.p70", 3, Rec().raw(DNTrubky(15, 18.0, 1.0, NoValue)).raw(DNTrubky(20, 22.0, 1.0, 0.0)).b, 2);
        CKUTrubky t;
        ASSERT_TRUE(ReadObject(PathOf("kut0.bin"), soubor, t, RegistrujKatalog));
        EXPECT_DOUBLE_EQ(t.Drsnost, 0.0015);
        EXPECT_DOUBLE_EQ(t.DrsnostKat, 0.0015);
        EXPECT_DOUBLE_EQ(t.Vodivost, 0.35);
        EXPECT_DOUBLE_EQ(t.DNy.Array.At(0)->diFitinku, 0.016);
        EXPECT_DOUBLE_EQ(t.DNy.Array.At(1)->diFitinku, 0.020);
    }
    // A pump written with a valid operating point reads back with head and flow 0 and the
    // flag still set; the oldest version keeps its point record.
    for (int verze = 0; verze <= 1; verze++)
    {
        CKUCerpadla c;
        ASSERT_TRUE(ReadObject(PathOf("cerp.bin"), KUCerpadla(verze, "c.p70", 35.0), c, RegistrujKatalog));
        EXPECT_EQ(c.Hv, 0.0);
        EXPECT_EQ(c.Vv, 0.0);
        EXPECT_EQ(c.Priznaky, 1);
        EXPECT_EQ(c.KatCislo, 44);
        if (verze == 0)
        {
            ASSERT_NE(c.Bod, nullptr);
            EXPECT_STREQ((const char*)c.Bod->Text, "OKPV");
            EXPECT_EQ(c.Bod->Cislo2, 4);
        }
        else
            EXPECT_EQ(c.Bod, nullptr);
    }
    // A version-0 catalogue has one more list (any registered items) after the reserved
    // value; its items are dropped.
    {
        Bytes soubor = Rec()
                           .obj(14800, 0)
                           .i32(7)
                           .list(2)
                           .raw(KUCerpadla(1, "x.p70", 0.0))
                           .raw(KUFitinku())
                           .list(0)
                           .list(1)
                           .raw(KUVentilu(2, "v.p70", 1, 2, Bytes(), 0))
                           .list(0)
                           .list(0)
                           .list(0)
                           .b;
        CKUZak zak;
        ASSERT_TRUE(ReadObject(PathOf("kuzak_v0.bin"), soubor, zak, RegistrujKatalog));
        EXPECT_EQ(zak.Rezerva, 7);
        EXPECT_EQ(zak.Ventily.Count, 1);
        EXPECT_EQ(zak.Cerpadla.Count, 0);
        EXPECT_EQ(zak.Fitinky.Count, 0);
    }
}

// A damaged count of use codes, and a catalogue cut short anywhere, end the read with the
// stream's failure instead of looping or crashing.
TEST_F(KUZak, DamagedFilesStopAtTheFirstFailure)
{
    Bytes trubka = KUTrubky(1, "t.p70", 3, Bytes(), 0);
    // The use-code count stands before the two codes (8 bytes) and the empty size list (8 bytes).
    size_t mistoPoctu = trubka.size() - (8 + 8 + 4);
    trubka[mistoPoctu] = 0xFF;
    trubka[mistoPoctu + 1] = 0xFF;
    trubka[mistoPoctu + 2] = 0xFF;
    trubka[mistoPoctu + 3] = 0x7F;
    CKUTrubky t;
    EXPECT_FALSE(ReadObject(PathOf("kut_bad.bin"), trubka, t, RegistrujKatalog));

    const Bytes cely = PlnyKatalog();
    for (size_t delka = 0; delka < cely.size(); delka += 37)
    {
        CKUZak zak;
        Bytes kratsi(cely.begin(), cely.begin() + delka);
        EXPECT_FALSE(ReadObject(PathOf("kuzak_cut.bin"), kratsi, zak, RegistrujKatalog)) << delka;
    }
}

// ---- valve types --------------------------------------------------------------------------

CDNVentilu* PridejDN(CKUVentilu& typ, int cislo, int dn, int index)
{
    CDNVentilu* r = new CDNVentilu;
    r->Cislo = cislo;
    r->DN = dn;
    r->IndexDN = index;
    r->Vlastnik = &typ;
    typ.DNy.Array.Add(r);
    return r;
}

void PridejA(CDNVentilu& dn, double nastaveni, double kv, double xp = 0.0, const char* text = "")
{
    CNastA* r = new CNastA;
    r->Cislo = dn.NastA.Count + 1;
    r->Nastaveni = nastaveni;
    r->kv = kv;
    r->Xp = xp;
    strcpy(r->Provedeni, text);
    dn.NastA.Array.Add(r);
}

TEST_F(KUZak, NearestValveSize)
{
    CKUVentilu jen40v1;
    EXPECT_EQ(jen40v1.Dej_DNNejblizsi(32), nullptr);
    CDNVentilu* dn40v1 = PridejDN(jen40v1, 1, 40, 1);
    EXPECT_EQ(jen40v1.Dej_DNNejblizsi(32), nullptr);  // the nearest DN has no variant 0
    EXPECT_EQ(jen40v1.Dej_DNNejblizsi(40), dn40v1);   // an exact DN whatever its variant

    CKUVentilu jen25;
    CDNVentilu* dn25 = PridejDN(jen25, 1, 25, 0);
    EXPECT_EQ(jen25.Dej_DNNejblizsi(32), dn25);

    CKUVentilu typ;
    PridejDN(typ, 1, 25, 0);
    PridejDN(typ, 2, 40, 1);
    CDNVentilu* dn40 = PridejDN(typ, 3, 40, 0);
    PridejDN(typ, 4, 50, 0);
    EXPECT_EQ(typ.Dej_DNNejblizsi(32), dn40);
    EXPECT_EQ(typ.Dej_DN(40, 0), dn40);
    EXPECT_EQ(typ.Dej_DN(40, 2), nullptr);
    EXPECT_EQ(typ.JePouzit(), 0);
    typ.PouzitBezDN = 1;
    EXPECT_EQ(typ.JePouzit(), 1);
    typ.PouzitBezDN = 0;
    dn40->Pocet = 1;
    EXPECT_EQ(typ.JePouzit(), 1);
}

TEST_F(KUZak, KvAtASetting)
{
    CKUVentilu typ;
    CDNVentilu* dn = PridejDN(typ, 1, 15, 0);
    dn->kvs = 1.6;
    PridejA(*dn, 1.0, 0.3, 2.0);
    PridejA(*dn, 2.0, 0.5, 2.0);
    const struct
    {
        int kod;
        double nastaveni, noveNastaveni, kv;
    } pripady[] = {
        { 121, 1.26, 1.3, 0.36 },   // brought to one decimal, then linear
        { 122, 1.5, 1.6, 0.42 },    // k = 5, step 0.04, three steps
        { 125, 1.2, 1.5, 0.4 },     // one half step
        { 129, 1.25, 1.25, 0.35 },  // linear
        { 120, 1.5, 2.0, 0.5 },     // the upper row
        { 120, 0.5, 1.0, 0.3 },     // below the first row: the first row
        { 129, 3.0, 2.0, 0.5 },     // above the last row: the last row
        { 110, 7.0, 7.0, 0.3 },     // the first row
        { 138, 7.0, 7.0, 0.3 },     // the first 2 K row
        { 158, 1.5, 2.0, 0.5 },     // the first 2 K row at or above the setting
        { 201, 1.0, 1.0, 1.6 },     // kvs
        { 211, 1.0, 1.0, 0.0 },
        { 221, 1.0, 1.0, 0.0 },
        { 126, 1.0, 1.0, 0.0 },
        { 130, 1.0, 1.0, 0.0 },
        { 148, 1.0, 1.0, 0.0 },
        { 167, 1.0, 1.0, 0.0 },
    };
    for (const auto& p : pripady)
    {
        typ.Kod = p.kod;
        double nastaveni = p.nastaveni;
        EXPECT_NEAR(dn->Dej_kvProNastaveni(nastaveni), p.kv, 1e-12) << p.kod;
        EXPECT_NEAR(nastaveni, p.noveNastaveni, 1e-12) << p.kod;
    }
    typ.Kod = 129;
    double chybi = NoValue;
    EXPECT_EQ(dn->Dej_kvProNastaveni(chybi), 0.0);
    chybi = nan("");
    EXPECT_EQ(dn->Dej_kvProNastaveni(chybi), 0.0);
}

struct Nastaveni
{
    double nastaveni = -1, kv = -1, xp = -1, xpProKv = -1;
    char text[15] = "x";
    char znacka[2] = "x";
    int dp = -1;
    int vysledek = -1;
};

Nastaveni Predregulace(const CDNVentilu& dn, int dpPoz, double min, double ro, double M)
{
    Nastaveni n;
    n.vysledek = dn.Dej_Nastaveni(dpPoz, min, ro, M, n.nastaveni, n.kv, n.xp, n.xpProKv, n.text, n.znacka, n.dp);
    return n;
}

// A required loss giving kvReq 0.5 at 1000 kg/m³ and 100 kg/h: 100 · 100² / (1000 · 0.25) = 4000 Pa.
const int dpPro05 = 4000;

TEST_F(KUZak, PresettingFromTableA)
{
    CKUVentilu typ;
    typ.Kod = 120;
    CDNVentilu* dn = PridejDN(typ, 1, 15, 0);
    for (int i = 1; i <= 4; i++) PridejA(*dn, i, 0.2 * i);

    Nastaveni n = Predregulace(*dn, dpPro05, 0.0, 1000.0, 100.0);
    EXPECT_EQ(n.vysledek, 1);
    EXPECT_DOUBLE_EQ(n.nastaveni, 3.0);
    EXPECT_DOUBLE_EQ(n.kv, 0.6);
    EXPECT_STREQ(n.znacka, "");
    EXPECT_EQ(n.dp, Dej_dpKv(0.6, 100.0, 1000.0));
    EXPECT_EQ(n.dp, 2778);  // 100 · 100² / (1000 · 0.36)

    // Without a requirement: the last row and "H".
    n = Predregulace(*dn, 0, 0.0, 1000.0, 100.0);
    EXPECT_DOUBLE_EQ(n.nastaveni, 4.0);
    EXPECT_STREQ(n.znacka, "H");

    // Below the first row's kv: the first row and "D".
    n = Predregulace(*dn, 1000000, 0.0, 1000.0, 100.0);
    EXPECT_DOUBLE_EQ(n.nastaveni, 1.0);
    EXPECT_STREQ(n.znacka, "D");

    // A lowest setting whose kv exceeds the requirement raises it and marks "O".
    n = Predregulace(*dn, 1000000, 2.0, 1000.0, 100.0);
    EXPECT_DOUBLE_EQ(n.nastaveni, 3.0);
    EXPECT_STREQ(n.znacka, "O");

    typ.Kod = 129;
    n = Predregulace(*dn, dpPro05, 0.0, 1000.0, 100.0);
    EXPECT_NEAR(n.nastaveni, 2.5, 1e-12);
    EXPECT_NEAR(n.kv, 0.5, 1e-12);
    EXPECT_EQ(n.dp, dpPro05);

    typ.Kod = 120;
    dn->NpMax = 2.0;
    n = Predregulace(*dn, dpPro05, 0.0, 1000.0, 100.0);
    EXPECT_DOUBLE_EQ(n.nastaveni, 2.0);
    EXPECT_DOUBLE_EQ(n.kv, 0.4);
    EXPECT_STREQ(n.znacka, "X");

    dn->NpMax = BezOmezeni;
    dn->NastA.Array.Delete(3);
    n = Predregulace(*dn, dpPro05, 0.0, 1000.0, 100.0);
    EXPECT_DOUBLE_EQ(n.nastaveni, 3.0);
    EXPECT_STREQ(n.znacka, "H");

    // Steps of 0.1 from the row below until the kv reaches the requirement.
    typ.Kod = 121;
    n = Predregulace(*dn, dpPro05, 0.0, 1000.0, 100.0);
    EXPECT_NEAR(n.nastaveni, 2.5, 1e-9);
    EXPECT_NEAR(n.kv, 0.5, 1e-9);

    CDNVentilu sirotek;
    tracecapture::Take();
    n = Predregulace(sirotek, dpPro05, 0.0, 1000.0, 100.0);
    EXPECT_EQ(n.vysledek, 0);
    EXPECT_EQ(n.kv, 0.0);
    EXPECT_NE(tracecapture::Take().find("DN ventilu nezna typ"), std::string::npos);
}

TEST_F(KUZak, PresettingOfFlowLimitsAndFixedValves)
{
    CKUVentilu typ;
    typ.Kod = 169;
    CDNVentilu* dn = PridejDN(typ, 1, 15, 0);
    for (int i = 1; i <= 3; i++)
    {
        CNastC* r = new CNastC;
        r->Cislo = i;
        r->Nastaveni = i;
        r->Prutok = 100.0 * i;
        r->dpMin = 10.0 * i;
        dn->NastC.Array.Add(r);
    }
    // V = M · 1000 / ρ: 150 l/h lies half-way between the first two rows.
    Nastaveni n = Predregulace(*dn, 0, 0.0, 1000.0, 150.0);
    EXPECT_EQ(n.dp, 15000);
    EXPECT_DOUBLE_EQ(n.nastaveni, 1.0);
    EXPECT_STREQ(n.znacka, "");
    n = Predregulace(*dn, 0, 0.0, 1000.0, 50.0);
    EXPECT_EQ(n.dp, 10000);
    EXPECT_STREQ(n.znacka, "?");
    n = Predregulace(*dn, 0, 0.0, 1000.0, 400.0);
    EXPECT_EQ(n.dp, 30000);
    EXPECT_STREQ(n.znacka, "?");

    typ.Kod = 167;
    n = Predregulace(*dn, 0, 0.0, 1000.0, 150.0);
    EXPECT_EQ(n.dp, 20000);
    EXPECT_STREQ(n.text, "");
    EXPECT_STREQ(n.znacka, "");
    n = Predregulace(*dn, 0, 0.0, 1000.0, 50.0);
    EXPECT_STREQ(n.znacka, "<");
    n = Predregulace(*dn, 0, 0.0, 1000.0, 400.0);
    EXPECT_STREQ(n.znacka, ">");
    PridejDN(typ, 2, 15, 1);
    n = Predregulace(*dn, 0, 0.0, 1000.0, 400.0);
    EXPECT_STREQ(n.znacka, "H");

    // Fixed kvs plus the effective pressure: 100 · 1000² / (1000 · 2²) + 20 kPa.
    typ.Kod = 201;
    dn->kvs = 2.0;
    dn->CinnyTlak = 20;
    n = Predregulace(*dn, 0, 0.0, 1000.0, 1000.0);
    EXPECT_EQ(n.dp, 25000 + 20000);
    EXPECT_DOUBLE_EQ(n.nastaveni, 1.0);
    EXPECT_DOUBLE_EQ(n.kv, 2.0);
}

TEST_F(KUZak, FlowRegulatorFromTableD)
{
    CKUVentilu typ;
    typ.Kod = 221;
    typ.IndexKodu = 32;
    CDNVentilu* dn = PridejDN(typ, 1, 15, 0);
    for (int i = 1; i <= 2; i++)
    {
        CNastD* r = new CNastD;
        r->Cislo = i;
        r->Vn = 100.0 * i;
        r->Nastaveni = i;
        r->kv = 2.0;
        r->dpMin = 10.0;
        r->Provedeni = "P";
        r->Oznaceni = "O";
        r->Vlastnik = dn;
        dn->NastD.Array.Add(r);
    }
    double Vn, nastaveni, kv;
    CNastD* radek;
    char provedeni[16], oznaceni[21], znacka[2];
    int dp;
    // 150 kg/h of 1000 kg/m³ = 150 l/h: the second row.
    EXPECT_EQ(dn->Dej_Nastaveni_D(1000.0, 150.0, Vn, nastaveni, kv, radek, provedeni, oznaceni, znacka, dp), 1);
    EXPECT_EQ(radek, dn->NastD.Array.At(1));
    EXPECT_DOUBLE_EQ(Vn, 200.0);
    EXPECT_DOUBLE_EQ(nastaveni, 2.0);
    EXPECT_EQ(dp, 10563);  // 100 · 150² / (1000 · 2²) = 562.5, plus 10 kPa
    EXPECT_STREQ(znacka, "");
    // A code index 32 regulator below 90 kg/h is outside its range even when a row covers it.
    EXPECT_EQ(dn->Dej_Nastaveni_D(1000.0, 80.0, Vn, nastaveni, kv, radek, provedeni, oznaceni, znacka, dp), 1);
    EXPECT_STREQ(znacka, "!");
    // Above every nominal flow.
    EXPECT_EQ(dn->Dej_Nastaveni_D(1000.0, 300.0, Vn, nastaveni, kv, radek, provedeni, oznaceni, znacka, dp), 0);
    EXPECT_STREQ(znacka, "?");
    EXPECT_EQ(radek, nullptr);
    tracecapture::Take();
    EXPECT_EQ(dn->Dej_Nastaveni_D(NoValue, 150.0, Vn, nastaveni, kv, radek, provedeni, oznaceni, znacka, dp), 0);
    EXPECT_NE(tracecapture::Take().find("neni urceno Ro"), std::string::npos);
}

// ---- pipes --------------------------------------------------------------------------------

CDNTrubky* PridejTrubku(CKUTrubky& typ, int dn, double D, double s)
{
    CDNTrubky* r = new CDNTrubky;
    r->DN = dn;
    r->D = D;
    r->s = s;
    r->Vlastnik = &typ;
    typ.DNy.Array.Add(r);
    return r;
}

TEST_F(KUZak, PipeSizesVelocityAndSizing)
{
    CKUTrubky typ;
    CDNTrubky* r = PridejTrubku(typ, 25, 28.0, 1.5);
    // 4 · 0.001 / (π · 0.025²) = 2.0372 m/s
    EXPECT_NEAR(r->Dej_w(0.001), 2.0372, 0.0001);
    EXPECT_NEAR(r->Dej_w(1.0, 1000.0), 2.0372, 0.0001);
    EXPECT_EQ(r->Dej_w(1.0, 0.0), NoValue);
    r->Nastav_DxS();
    EXPECT_STREQ(r->Rozmer, "28x1.5");
    CDNTrubky jina;
    jina.D = 22.0;
    jina.s = 1.0;
    jina.Nastav_DxS();
    EXPECT_STREQ(jina.Rozmer, "22x1");
    EXPECT_EQ(jina.Dej_w(0.001), NoValue);  // no DN: not a valid size

    // Sizes whose velocities at the flow are 1.2, 0.7 and 0.45 m/s: inner diameters from
    // d = √(4 V / (π w)) with V = 0.0003 m³/s.
    typ.DNy.Array.DeleteAll();
    const double V = 0.0003;
    const double rychlosti[] = { 1.2, 0.7, 0.45 };
    const int dny[] = { 15, 20, 25 };
    for (int i = 0; i < 3; i++)
    {
        double di = sqrt(4.0 * V / (M_PI * rychlosti[i])) * 1000.0;
        PridejTrubku(typ, dny[i], di + 2.0, 1.0);
    }
    double w = 0.0;
    int dn = 0;
    EXPECT_EQ(typ.NavrhniDN_wMax(0.0, 0.8, V * 1000.0, 1000.0, w, dn), typ.DNy.Array.At(1));
    EXPECT_EQ(dn, 20);
    EXPECT_NEAR(w, 0.7, 1e-9);
    EXPECT_EQ(typ.NavrhniDN_wMax(0.0, 0.3, V * 1000.0, 1000.0, w, dn), typ.DNy.Array.At(2));
    EXPECT_EQ(dn, 25);
    // A minimum inner diameter skips the smaller sizes.
    EXPECT_EQ(typ.NavrhniDN_wMax(typ.Dej_di(25), 5.0, V * 1000.0, 1000.0, w, dn), typ.DNy.Array.At(2));
    // A suppressed size is never chosen.
    typ.DNy.Array.At(1)->PotlacitVyber = 1;
    EXPECT_EQ(typ.NavrhniDN_wMax(0.0, 0.8, V * 1000.0, 1000.0, w, dn), typ.DNy.Array.At(2));
    EXPECT_EQ(dn, 25);
    // The limit growing from 0.5 at DN 15 to 1.1 at DN 25 is 0.8 at DN 20: DN 20 suppressed.
    EXPECT_EQ(typ.NavrhniDN_wLin(0.0, 15, 25, 0.5, 1.1, V * 1000.0, 1000.0, w, dn), typ.DNy.Array.At(2));
    typ.DNy.Array.At(1)->PotlacitVyber = 0;
    // Growing to 0.85 it is 0.675 at DN 20, below its 0.7.
    EXPECT_EQ(typ.NavrhniDN_wLin(0.0, 15, 25, 0.5, 0.85, V * 1000.0, 1000.0, w, dn), typ.DNy.Array.At(2));
    EXPECT_EQ(typ.NavrhniDN_wLin(0.0, 15, 25, 0.5, 1.1, V * 1000.0, 1000.0, w, dn), typ.DNy.Array.At(1));
    // Gradient limit: the first size whose gradient stays below it.
    double R = 0.0;
    double Rvelky = Dej_R(1000.0, 1e-6, typ.Drsnost, typ.Dej_di(20), 0.7, V * 1000.0);
    EXPECT_EQ(typ.NavrhniDN_R(0.0, Rvelky, V * 1000.0, 1000.0, 1e-6, w, R, dn), typ.DNy.Array.At(1));
    EXPECT_DOUBLE_EQ(R, Rvelky);
    EXPECT_EQ(typ.NavrhniDN_wMax(0.0, 0.8, V * 1000.0, 0.0, w, dn), nullptr);
    EXPECT_EQ(dn, -1);
}

// ---- insulation ---------------------------------------------------------------------------

CRadaIzolace* PridejRadu(CKUIzolace& typ, int cislo)
{
    CRadaIzolace* r = new CRadaIzolace;
    r->Cislo = cislo;
    r->Vlastnik = &typ;
    typ.Rady.Array.Add(r);
    return r;
}

CDNIzolace* PridejRadek(CRadaIzolace& rada, double di, double s)
{
    CDNIzolace* r = new CDNIzolace;
    r->Cislo = rada.Radky.Count + 1;
    r->di = di;
    r->s = s;
    r->Vlastnik = &rada;
    rada.Radky.Array.Add(r);
    return r;
}

TEST_F(KUZak, InsulationRowForAPipe)
{
    CKUIzolace typ;
    CRadaIzolace* a = PridejRadu(typ, 1);
    CRadaIzolace* b = PridejRadu(typ, 2);
    PridejRadek(*a, 22.0, 20.0);
    CDNIzolace* a28 = PridejRadek(*a, 28.0, 20.0);
    PridejRadek(*b, 22.0, 30.0);
    CDNIzolace* b28 = PridejRadek(*b, 28.0, 30.0);
    EXPECT_EQ(typ.Dej_RadekProTrubku(25.0, 25), b28);
    EXPECT_EQ(typ.Dej_RadekProTrubku(25.0, 40), b28);
    EXPECT_EQ(typ.Dej_RadekProTrubku(25.0, 20), a28);
    EXPECT_EQ(typ.Dej_RadekProTrubku(35.0, 20), nullptr);
    EXPECT_EQ(typ.Dej_Radek(2, 2), b28);
    EXPECT_EQ(typ.Dej_Radek(3, 1), nullptr);
    EXPECT_EQ(typ.JePouzita(), 0);
    b28->Mnozstvi = 2.0;
    EXPECT_EQ(typ.JePouzita(), 1);

    // A single series without diameters answers by thickness alone.
    CKUIzolace deska;
    CRadaIzolace* rada = PridejRadu(deska, 1);
    PridejRadek(*rada, 0.0, 10.0);
    CDNIzolace* s30 = PridejRadek(*rada, 0.0, 30.0);
    EXPECT_EQ(deska.Dej_RadekProTrubku(25.0, 20), s30);
    EXPECT_EQ(deska.JeBezPrumeru(), 1);
    deska.KatUdaje.TypID = -1;
    EXPECT_EQ(deska.JeBezPrumeru(), 0);

    // A two-letter code is right-aligned, so it sorts before a three-letter one.
    CKUIzolace dve, tri;
    strcpy(dve.KatKod, "AB");
    strcpy(tri.KatKod, "ABC");
    dve.CisloModelu = tri.CisloModelu = 5;
    EXPECT_STREQ(dve.Dej_Oznaceni(), " AB 5");
    EXPECT_TRUE(tri > dve);
    EXPECT_FALSE(dve > tri);
}

// ---- fluid --------------------------------------------------------------------------------

void PridejVlastnosti(CKapalina& k, double t, double ro, double c, double ni)
{
    CParametryKapaliny* r = new CParametryKapaliny;
    r->t = t;
    r->ro = ro;
    r->c = c;
    r->ni = ni;
    k.Parametry.Array.Add(r);
}

int VodaZKatalogu(XKapalina* zaznam)
{
    if (strncmp(zaznam->Kod, "100", 3) != 0) return 0;
    XNastavText(zaznam->Nazev, "Voda");
    zaznam->SouborKat = "kapaliny.p70";
    zaznam->PolozkaID = 1;
    zaznam->PridejRadek(0.0, 0.0, 999.8, 4217.0, 0.0, 1.79);
    zaznam->PridejRadek(20.0, 0.0, 998.2, 4182.0, 0.0, 1.0);
    return 1;
}

TEST_F(KUZak, FluidProperties)
{
    CKapalina voda;
    NastavDodavateleKapalin(VodaZKatalogu);
    voda.NastavVodu();
    NastavDodavateleKapalin(nullptr);
    ASSERT_TRUE(voda.JeVoda());
    EXPECT_STREQ(voda.Nazev, "Voda");
    EXPECT_NEAR(voda.DejHustotu(20.0), 999.92, 1e-9);
    EXPECT_NEAR(voda.DejHustotu(80.0), 971.12, 1e-9);
    // Below the formula's range the rows answer: 5 °C between 999.8 and 998.2.
    EXPECT_NEAR(voda.DejHustotu(5.0), 999.4, 1e-9);
    EXPECT_NEAR(voda.DejHustotu(-3.0), 999.8, 1e-9);
    EXPECT_EQ(voda.DejHustotu(NoValue), NoValue);
    EXPECT_NEAR(voda.Dej_c(50.0), 4176.85, 1e-9);
    EXPECT_NEAR(voda.Dej_c(NoValue), 4210.0, 1e-9);
    EXPECT_NEAR(voda.Dej_ni(40.0), exp(0.498 - 0.0236 * 40.0) * 1e-6, 1e-18);
    EXPECT_NEAR(voda.Dej_ni(41.0), 19.8 * pow(41.0, -0.915) * 1e-6, 1e-18);

    CKapalina glykol;
    PridejVlastnosti(glykol, 0.0, 1050.0, 3500.0, 5.0);
    PridejVlastnosti(glykol, 20.0, 1040.0, 3600.0, 3.0);
    EXPECT_NEAR(glykol.DejHustotu(10.0), 1045.0, 1e-9);
    EXPECT_NEAR(glykol.DejHustotu(-10.0), 1050.0, 1e-9);
    EXPECT_NEAR(glykol.DejHustotu(30.0), 1040.0, 1e-9);
    EXPECT_NEAR(glykol.Dej_ni(10.0), 4e-6, 1e-15);

    // Without the catalogue the fluid stays empty and every table property is 0.
    CKapalina prazdna;
    prazdna.NastavVodu();
    EXPECT_FALSE(prazdna.JeVoda());
    EXPECT_EQ(prazdna.DejHustotu(20.0), 0.0);
    EXPECT_EQ(prazdna.Dej_c(20.0), 0.0);

    // The fluid round-trips.
    Bytes soubor = WriteObject(PathOf("kapalina.bin"), voda, RegistrujKatalog);
    ASSERT_FALSE(soubor.empty());
    CKapalina zpet;
    ASSERT_TRUE(ReadObject(PathOf("kapalina2.bin"), soubor, zpet, RegistrujKatalog));
    EXPECT_STREQ(zpet.Kod, "100");
    EXPECT_EQ(zpet.Parametry.Count, 2);
    EXPECT_EQ(WriteObject(PathOf("kapalina3.bin"), zpet, RegistrujKatalog), soubor);
}

}  // namespace
