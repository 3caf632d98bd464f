// The V9 room archive: its records built byte by byte and read in their versions, written back
// byte for byte, rooms, groups and radiators taken over from it, the room data written into
// it and read back, and damaged archives that must leave everything as it was.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DataTalvek.h"
#include "DataV9.h"
#include "Globals.h"
#include "KUTelesa.h"
#include "XDataTalvek.h"
#include "commdef.h"
#include "mistnosti_test_util.h"
#include "model_test_util.h"
#include "recordbytes.h"
#include "str.h"

namespace {

using ArchivV9 = MistnostiTest;

BOOL Registruj(CIdStream& s)
{
    return RegistrujTridyV9(s);
}

// Lists of the archive carry version 10.
Rec& Seznam(Rec& r, int pocet)
{
    return r.obj(5001, 10).i32(pocet);
}

// ---- Records built byte by byte ---------------------------------------------------------

// A radiator record of the version (10 to 19): fields 1 to 75 as far as the version stored
// them, each with a value of its own.
Bytes TelesoV9(int verze, const std::vector<double>& koeficienty = {0.5, 1.5, 2.5, 3.5, 4.5}, unsigned flags = 0x1004,
               const char* kod = "ABCDE", const char* klic = "klic35", const char* text36 = "xyz")
{
    Rec r;
    r.obj(1067, verze).s8("12a-01").s8("popis2");
    for (int p = 3; p <= 10; p++) r.f64(p + 0.5);
    r.f64(0.0).f64(12.5).f64(13.5).i32(0).i32(15).i32(16).i32(17).s8("tos18").s8(kod).i32(20);
    for (int p = 21; p <= 28; p++) r.f64(p + 0.5);
    r.s8("te29").s8("tf30").s8("znacka31").s8("model32").s8("typ33").s8("m34").s8(klic).s8(text36);
    r.f64(37.5).f64(38.5).f64(39.5).f64(40.5).i32(41);
    for (double k : koeficienty) r.f64(k);
    if (verze >= 11) {
        r.s8("tg43");
        for (int p = 44; p <= 48; p++) r.f64(p + 0.5);
        r.i32(49);
    }
    if (verze >= 12) r.i32((int)flags);
    if (verze >= 13) r.s8("ta51").s8("tb52").s8("tc53").i32(54);
    if (verze >= 14) {
        r.i32(55).f64(56.5).f64(57.5).i32(58).f64(59.5).s8("rada");
        for (int i = 0; i < 5; i++) r.f64(61.5 + i);
    }
    if (verze >= 15) r.s8("t62").i32(63).i32(64);
    if (verze >= 16) r.s16("radiatory.knt");
    if (verze >= 17) r.s8("reg66").i32(67);
    if (verze >= 18) r.i32(68).f64(69.5).i32(70);
    if (verze >= 19)
        for (int p = 71; p <= 75; p++) r.f64(p + 0.5);
    return r.b;
}

// A room record of version 5 (or an older one), with windows, links and radiators given.
struct MistnostV9Bytes
{
    int verze = 5;
    const char* cislo = "12a";
    double qcm = 1000.0, qv = 200.0, pp = 1.1, qzp = 100.0, ap = 20.0, r1 = 4.0, r2 = 5.0, aup = 18.5;
    int zapocitatQv = 1, kqzp = 1;
    std::vector<Bytes> telesa, okna, vazby;

    Bytes Bajty() const
    {
        Rec r;
        r.obj(14720, verze).i32(0x40).i32(1).s8(cislo).s8("Kuchyn").i32(2).f64(20.0).f64(qcm).f64(qv).f64(pp);
        r.i32(zapocitatQv).f64(11.5).f64(0.0).i32(1).i32(14).s8("").i32(1).f64(17.5).f64(18.5).i32(19);
        r.f64(qzp).f64(ap).i32(kqzp).f64(23.5).i32(24).i32(25);
        Seznam(r, (int)telesa.size());
        for (const Bytes& t : telesa) r.raw(t);
        if (verze >= 1) {
            r.f64(r1).f64(r2);
            Seznam(r, (int)okna.size());
            for (const Bytes& o : okna) r.raw(o);
            Seznam(r, (int)vazby.size());
            for (const Bytes& v : vazby) r.raw(v);
            r.f64(31.5);
        }
        if (verze >= 3) r.i32(12);
        if (verze >= 4) r.s8("U12a");
        if (verze >= 5) r.f64(aup).i32(1);
        return r.b;
    }
};

Bytes OknoV9(int verze)
{
    Rec r;
    r.obj(1096, verze).s8("O1").f64(3.0).f64(1.0).f64(4.0).f64(2.0);
    if (verze >= 11) r.f64(5.0);
    return r.b;
}

Bytes VazbaV9(int verze, const char* oznaceni, double q)
{
    Rec r;
    r.obj(14730, verze).s8(oznaceni).f64(q);
    if (verze >= 2) r.i32(30);
    if (verze >= 1) r.i32(4).u8('b');
    return r.b;
}

Bytes SkupinaV9(int cislo, const std::vector<Bytes>& mistnosti)
{
    Rec r;
    r.obj(14710, 0).i32(cislo).u8('a').s8("Byty").f64(-15.0).f64(80.0).f64(20.0).f64(60.0).f64(1.1).f64(1.3);
    r.f64(1.2).f64(0.8).i32(5);
    Seznam(r, (int)mistnosti.size());
    for (const Bytes& m : mistnosti) r.raw(m);
    return r.b;
}

Bytes DataV9(int verze, const std::vector<Bytes>& skupiny)
{
    Rec r;
    r.obj(14700, verze).i32(1).i32(2).i32(3).i32(4).f64(5.5).f64(6.5).i32(7).i32(8).f64(9.5).f64(10.5).i32(11);
    r.i32(12).f64(13.5).f64(14.5).i32(15).i32(16).i32(17).f64(18.5).f64(19.5).i32(20).i32(21).i32(22).i32(23);
    r.i32(24).f64(25.5).f64(26.5).f64(27.5);
    for (int i = 28; i <= 38; i++) r.i32(i);
    Seznam(r, (int)skupiny.size());
    for (const Bytes& g : skupiny) r.raw(g);
    return r.b;
}


// ---- Reading and writing the archive ----------------------------------------------------

TEST_F(ArchivV9, NewestArchiveReadsAndIsWrittenBackByteForByte)
{
    MistnostV9Bytes m;
    m.telesa = {TelesoV9(19)};
    m.okna = {OknoV9(11)};
    m.vazby = {VazbaV9(2, "7b", 300.0)};
    Bytes soubor = DataV9(1, {SkupinaV9(3, {m.Bajty()})});
    // The shortest parts counted by hand: a version 1 container with its 27 values (16 ints,
    // 11 doubles: 152 bytes) and 11 switches (44 bytes) after its 4-byte frame, and an empty
    // group list of 8 bytes, is 208 bytes.
    EXPECT_EQ(208u, DataV9(1, {}).size());

    CDataV9 d;
    ASSERT_TRUE(ReadObject(PathOf("archiv.v9"), soubor, d, Registruj));
    EXPECT_EQ(6.5, d.H06);
    EXPECT_EQ(24, d.H24);
    EXPECT_EQ(28, d.Priznak[0]);
    EXPECT_EQ(29, d.Priznak[4]);
    EXPECT_EQ(0, d.Priznak[5]);
    ASSERT_EQ(1, d.ProvozniSkupiny.Count);
    CProvozniSkupinaV9* g = d.ProvozniSkupiny.Array.At(0);
    EXPECT_EQ(1.3, g->HodnotaC);
    EXPECT_EQ(1.2, g->HodnotaB);
    ASSERT_EQ(1, g->Mistnosti.Count);
    CMistnostV9* mv = g->Mistnosti.Array.At(0);
    EXPECT_STREQ("12a", mv->Cislo);
    EXPECT_EQ(18.5, mv->Aup);
    EXPECT_EQ(12, mv->td);
    ASSERT_EQ(1, mv->Telesa.Count);
    CTelesoV9* t = mv->Telesa.Array.At(0);
    EXPECT_STREQ("radiatory.knt", t->SouborKat);
    EXPECT_EQ(4u, t->Flags);
    EXPECT_EQ(75.5, t->QTc);
    EXPECT_EQ(1.0, mv->Okna.Array.At(0)->HodnotaA);
    EXPECT_EQ(30, mv->VytapejiciMistnosti.Array.At(0)->Podil);

    // Radiator flags beyond bit 2 are not kept, so the record written back carries 4.
    MistnostV9Bytes zpet = m;
    zpet.telesa = {TelesoV9(19, {0.5, 1.5, 2.5, 3.5, 4.5}, 0x4)};
    Bytes ocekavany = DataV9(1, {SkupinaV9(3, {zpet.Bajty()})});
    EXPECT_EQ(-1, PrvniRozdil(ocekavany, WriteObject(PathOf("archiv2.v9"), d, Registruj)));
}

TEST_F(ArchivV9, OlderRoomVersionsReadWithWhatTheyLacked)
{
    // Version 0: fields 1 to 25 and the radiators; no windows, links or Qpdl; Aup is Ap.
    MistnostV9Bytes m0;
    m0.verze = 0;
    m0.cislo = "101A";
    m0.telesa = {TelesoV9(10)};
    CMistnostV9 v0;
    StareMistnostiV9 = 0;
    ASSERT_TRUE(ReadObject(PathOf("m.v9"), m0.Bajty(), v0, Registruj));
    EXPECT_STREQ("101a", v0.Cislo);
    EXPECT_EQ(1, v0.Telesa.Count);
    EXPECT_EQ(0, v0.Okna.Count);
    EXPECT_TRUE(IsNoValue(v0.Qpdl));
    EXPECT_EQ(20.0, v0.Aup);
    // No dimensions stored: the area becomes the first, 1 m the second.
    EXPECT_EQ(20.0, v0.rozmer1);
    EXPECT_EQ(1.0, v0.rozmer2);
    EXPECT_EQ(1, StareMistnostiV9);

    // Version 1: the link shares of the load q = (1000 + 200) · 1.1 − 100 = 1220 W:
    // 276 / 1220 = 22.6 % → 23, 610 / 1220 = 50 %.
    MistnostV9Bytes m1;
    m1.verze = 1;
    m1.vazby = {VazbaV9(1, "101A", 276.0), VazbaV9(0, "7", 610.0)};
    m1.okna = {OknoV9(10)};
    CMistnostV9 v1;
    ASSERT_TRUE(ReadObject(PathOf("m.v9"), m1.Bajty(), v1, Registruj));
    ASSERT_EQ(2, v1.VytapejiciMistnosti.Count);
    EXPECT_EQ(23, v1.VytapejiciMistnosti.Array.At(0)->Podil);
    EXPECT_STREQ("101a", v1.VytapejiciMistnosti.Array.At(0)->Oznaceni);
    EXPECT_EQ(4, v1.VytapejiciMistnosti.Array.At(0)->CisloSkupiny);
    EXPECT_EQ(50, v1.VytapejiciMistnosti.Array.At(1)->Podil);
    EXPECT_EQ(-1, v1.VytapejiciMistnosti.Array.At(1)->CisloSkupiny);
    EXPECT_EQ(0.0, v1.Okna.Array.At(0)->HodnotaE);
    EXPECT_EQ(2.0, v1.Okna.Array.At(0)->HodnotaB);

    // Without the add-Qv switch q = 1000 · 1.1 − 100 = 1000; without KQzp q = 1320.
    m1.zapocitatQv = 0;
    CMistnostV9 bezQv;
    ASSERT_TRUE(ReadObject(PathOf("m.v9"), m1.Bajty(), bezQv, Registruj));
    EXPECT_EQ(28, bezQv.VytapejiciMistnosti.Array.At(0)->Podil); // 27.6
    m1.zapocitatQv = 1;
    m1.kqzp = 0;
    CMistnostV9 bezKQzp;
    ASSERT_TRUE(ReadObject(PathOf("m.v9"), m1.Bajty(), bezKQzp, Registruj));
    EXPECT_EQ(21, bezKQzp.VytapejiciMistnosti.Array.At(0)->Podil); // 20.9

    // Both dimensions 0 take the area; an area of 0 keeps them.
    MistnostV9Bytes m4;
    m4.verze = 4;
    m4.r1 = m4.r2 = 0.0;
    m4.ap = 35.5;
    CMistnostV9 v4;
    ASSERT_TRUE(ReadObject(PathOf("m.v9"), m4.Bajty(), v4, Registruj));
    EXPECT_EQ(35.5, v4.rozmer1);
    EXPECT_EQ(1.0, v4.rozmer2);
    EXPECT_EQ(35.5, v4.Aup);
    StareMistnostiV9 = 0;
}

TEST_F(ArchivV9, RoomsOfTheArchiveAreListedAndSumTheirNominalOutput)
{
    MistnostV9Bytes m;
    m.telesa = {TelesoV9(19), TelesoV9(19)};
    MistnostV9Bytes bez;
    bez.cislo = "13";
    CDataV9 d;
    ASSERT_TRUE(ReadObject(PathOf("archiv.v9"), DataV9(1, {SkupinaV9(3, {m.Bajty()}), SkupinaV9(4, {bez.Bajty()})}), d,
                           Registruj));
    TIndirectArray<CMistnostV9> seznam(5, 5, 0);
    d.DejMistnosti(seznam);
    ASSERT_EQ(2, seznam.Count);
    EXPECT_STREQ("13", seznam.At(1)->Cislo);
    EXPECT_EQ(0x80000040u, seznam.At(0)->Flags);
    // Two radiators of 28.5 W nominal output each.
    EXPECT_EQ(57.0, seznam.At(0)->SumaQTn());
    EXPECT_EQ(0.0, seznam.At(1)->SumaQTn());
    seznam.DetachAll();
}

TEST_F(ArchivV9, RadiatorFieldsAreCheckedOnReading)
{
    CTelesoV9 t;
    ASSERT_TRUE(ReadObject(PathOf("t.v9"), TelesoV9(10, {0.0005, 0.001, 9.99, 10.0, std::nan("")}), t, Registruj));
    EXPECT_TRUE(IsNoValue(t.AT[0]));
    EXPECT_EQ(0.001, t.AT[1]);
    EXPECT_EQ(9.99, t.AT[2]);
    EXPECT_TRUE(IsNoValue(t.AT[3]));
    EXPECT_TRUE(IsNoValue(t.AT[4]));
    EXPECT_STREQ("ABCDE", t.TextD);
    EXPECT_STREQ("klic35", t.KatKlic);
    EXPECT_STREQ("xyz", t.Text1);
    EXPECT_STREQ("", t.SouborKat);

    CTelesoV9 dlouhe;
    ASSERT_TRUE(ReadObject(PathOf("t.v9"),
                           TelesoV9(12, {1, 1, 1, 1, 1}, 0x1007, "ABCDEF", "123456789012345678901", "wxyz"), dlouhe,
                           Registruj));
    EXPECT_STREQ("", dlouhe.TextD);
    EXPECT_STREQ("", dlouhe.KatKlic);
    EXPECT_STREQ("", dlouhe.Text1);
    EXPECT_EQ(0x1007u, dlouhe.Flags);

    CTelesoV9 dvacet;
    ASSERT_TRUE(ReadObject(PathOf("t.v9"), TelesoV9(19, {1, 1, 1, 1, 1}, 0x1007, "A", "12345678901234567890", "w"),
                           dvacet, Registruj));
    EXPECT_STREQ("12345678901234567890", dvacet.KatKlic);
    EXPECT_EQ(4u, dvacet.Flags);
    EXPECT_STREQ("radiatory.knt", dvacet.SouborKat);
}

// ---- Taking over from the archive -------------------------------------------------------

TEST_F(ArchivV9, ImportedRoomsGetStoreysNumbersAndAreas)
{
    struct Pripad
    {
        const char* cislo;
        int podlazi;
        const char* ocCislo;
        int ocPodlazi;
    } pripady[] = {
        {"205", (int)0x80000000, "205", 2},   {"17", (int)0x80000000, "17", (int)0x80000000},
        {"1205", (int)0x80000000, "1205", 12}, {"abc", (int)0x80000000, "ab", (int)0x80000000},
        {"205", 3, "205", 3},                  {"12A", (int)0x80000000, "12", (int)0x80000000},
        {"A12", (int)0x80000000, "a12", (int)0x80000000},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.cislo);
        CMistnostV9 v;
        StrCpyN(v.Cislo, p.cislo, sizeof v.Cislo);
        v.Podlazi = p.podlazi;
        CMistnost m;
        m.Index = 'q';
        m.Import(&v);
        EXPECT_STREQ(p.ocCislo, m.Cislo);
        EXPECT_EQ(p.ocPodlazi, m.Podlazi);
    }
    CMistnostV9 v;
    StrCpyN(v.Cislo, "12A", sizeof v.Cislo);
    CMistnost m;
    m.Import(&v);
    EXPECT_EQ('a', m.Index);
    StrCpyN(v.Cislo, "A12", sizeof v.Cislo);
    m.Import(&v);
    EXPECT_EQ('a', m.Index); // kept from before

    // A missing area from the dimensions 4.0 and 3.5; with one missing 1.0.
    CMistnostV9 a;
    a.Ap = NoValue;
    a.rozmer1 = 4.0;
    a.rozmer2 = 3.5;
    CMistnost ma;
    ma.Import(&a);
    EXPECT_DOUBLE_EQ(14.0, ma.Ap);
    // The archive has no adjusted area: the room's area rounded to hundredths.
    EXPECT_DOUBLE_EQ(14.0, ma.Aup);
    EXPECT_DOUBLE_EQ(14.0, ma.PlochaKS);
    EXPECT_EQ(2.0, ma.dtKS_C);
    a.rozmer2 = NoValue;
    CMistnost mb;
    mb.Import(&a);
    EXPECT_EQ(1.0, mb.Ap);
}

TEST_F(ArchivV9, ImportTakesFlagsValuesAndWindows)
{
    CMistnostV9 v;
    StrCpyN(v.Cislo, "12", sizeof v.Cislo);
    v.Flags = 0xC0000001u | 0x4;
    v.Qcm_H = 900.0;
    v.HodnotaA = 77.0;
    v.VolbaG = 5;
    v.td = 12;
    v.Aup = 20.504;
    v.Ap = 21.0;
    for (int i = 0; i < 2; i++) {
        COknoV9* o = new COknoV9;
        StrCpyN(o->Oznaceni, i ? "O2" : "O1", sizeof o->Oznaceni);
        o->HodnotaE = 5.0 + i;
        v.Okna.Array.Add(o);
    }
    CMistnost m;
    m.Flags = 0x10;
    m.Okna.Array.Add(new COkno);
    m.Okna.Array.Add(new COkno);
    m.Okna.Array.Add(new COkno);
    m.Import(&v);
    EXPECT_EQ(0x00C00011u, m.Flags);
    // A room without a value of its own takes the new Qcm_H; one with a value the archive's.
    EXPECT_EQ(900.0, m.HodnotaA);
    m.Import(&v);
    EXPECT_EQ(77.0, m.HodnotaA);
    EXPECT_EQ(1, m.VolbaG);
    EXPECT_EQ(1, m.VolbaI);
    EXPECT_EQ(12.0, m.td_H);
    EXPECT_DOUBLE_EQ(20.5, m.Aup);
    EXPECT_TRUE(IsNoValue(m.HodnotaB));
    ASSERT_EQ(2, m.Okna.Count);
    EXPECT_EQ(2, m.PocetOken);
    EXPECT_STREQ("O2", m.Okna.Array.At(1)->Oznaceni);
    EXPECT_EQ(6.0, m.Okna.Array.At(1)->HodnotaE);

    // A room assigned to a plan area keeps its adjusted area.
    CMistnost pudorys;
    pudorys.Flags = MISTNOST_PUDORYS;
    pudorys.Aup = 33.0;
    pudorys.Import(&v);
    EXPECT_EQ(33.0, pudorys.Aup);
}

TEST_F(ArchivV9, RadiatorsAndGroupsFromTheArchive)
{
    struct
    {
        double t1, t2, tw1, dt;
    } teploty[] = {{55.0, 70.0, 55.0, 15.0}, {70.0, 55.0, 70.0, 15.0}};
    for (const auto& p : teploty) {
        CTelesoV9 v;
        v.Teplota1 = p.t1;
        v.Teplota2 = p.t2;
        v.Flags = 0x80000004u;
        StrCpyN(v.SouborKat, "radiatory.knt", sizeof v.SouborKat);
        v.PolozkaID = 9;
        CTeleso t(v);
        EXPECT_EQ(p.tw1, t.tw1_H);
        EXPECT_EQ(p.dt, t.dt_H);
        EXPECT_EQ(0x1004u, t.Flags);
        EXPECT_EQ(14811, t.KatUdaje.ClassID);
        EXPECT_STREQ("radiatory.knt", t.KatUdaje.Soubor);
        EXPECT_EQ(9, t.KatUdaje.PolozkaID);
        EXPECT_EQ(nullptr, t.KatPolozka);
    }

    CProvozniSkupinaV9 gv;
    gv.Cislo = 4;
    gv.Index = 'z';
    StrCpyN(gv.Nazev, "Kancelare", sizeof gv.Nazev);
    gv.tw1_H = 70.0;
    gv.dt_H = 20.0;
    gv.tw2_H = 50.0;
    gv.VolbaA = 0x2;
    CProvozniSkupina g;
    g.Index = 'c';
    g.VolbaA = 0x1;
    StrCpyN(g.Text, "text", sizeof g.Text);
    g.Import(&gv);
    EXPECT_EQ(4, g.Cislo);
    EXPECT_EQ('c', g.Index);
    EXPECT_STREQ("Kancelare", g.Nazev);
    EXPECT_EQ(20.0, g.dt_H);
    EXPECT_EQ(0x3, g.VolbaA);
    EXPECT_STREQ("text", g.Text);
}

// ---- The room data into the archive and back ---------------------------------------------

TEST_F(ArchivV9, ExportThenImportKeepsTheRoomValues)
{
    CDataTalvek data;
    data.Udaj05 = 5.5;
    data.Udaj06 = 6.5;
    data.Udaj14 = 14.5;
    CProvozniSkupina* g = new CProvozniSkupina;
    g->Cislo = 3;
    g->Index = 'a';
    data.ProvozniSkupiny.Array.Add(g);
    struct
    {
        const char* cislo;
        char index;
        double td;
        int ocTd;
    } mistnosti[] = {{"12", 'a', 12.5, 13}, {"13", 0, -0.5, -1}, {"14", 0, NoValue, (int)0x80000000}};
    for (const auto& p : mistnosti) {
        CMistnost* m = new CMistnost;
        StrCpyN(m->Cislo, p.cislo, sizeof m->Cislo);
        m->Index = p.index;
        m->Ap = 20.0;
        m->Aup = 18.5;
        m->td_H = p.td;
        m->Flags = MISTNOST_PUDORYS | 0x1;
        CTeleso* t = new CTeleso;
        t->tw1_H = 75.0;
        t->dt_H = 15.0;
        t->Flags = 0x1044;
        t->QTp_H = 640.0;
        StrCpyN(t->KatUdaje.Soubor, "radiatory.knt", sizeof t->KatUdaje.Soubor);
        t->KatUdaje.ModelID = 2;
        m->Telesa.Array.Add(t);
        COkno* o = new COkno;
        StrCpyN(o->Oznaceni, "O1", sizeof o->Oznaceni);
        o->HodnotaD = 4.0;
        m->Okna.Array.Add(o);
        g->PridejMistnost(m);
    }
    data.ObnovUkazatele();

    CDataV9 archiv;
    EXPECT_EQ(1, data.DejV9(&archiv));
    EXPECT_EQ(6.5, archiv.H05);
    EXPECT_EQ(5.5, archiv.H06);
    EXPECT_EQ(14.5, archiv.H09);
    CString chyba;
    ASSERT_TRUE(UlozArchivV9(PathOf("export.v9").c_str(), archiv, &chyba));
    CDataV9 zpet;
    ASSERT_TRUE(CtiArchivV9(PathOf("export.v9").c_str(), zpet, &chyba)) << (const char*)chyba;
    EXPECT_STREQ("export.v9", zpet.JmenoSouboru);
    ASSERT_EQ(1, zpet.ProvozniSkupiny.Count);
    CProvozniSkupinaV9* gv = zpet.ProvozniSkupiny.Array.At(0);
    ASSERT_EQ(3, gv->Mistnosti.Count);
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(mistnosti[i].cislo);
        CMistnostV9* mv = gv->Mistnosti.Array.At(i);
        EXPECT_EQ(mistnosti[i].ocTd, mv->td);
        EXPECT_EQ(0x1u, mv->Flags);
        ASSERT_EQ(1, mv->Telesa.Count);
        EXPECT_EQ(90.0, mv->Telesa.Array.At(0)->Teplota2);
        EXPECT_EQ(0x4u, mv->Telesa.Array.At(0)->Flags);

        CMistnost m;
        m.Import(mv);
        EXPECT_STREQ(mistnosti[i].cislo, m.Cislo);
        EXPECT_EQ(mistnosti[i].index, m.Index);
        EXPECT_EQ(18.5, m.Ap);
        EXPECT_EQ(18.5, m.Aup);
        EXPECT_EQ(1, m.Okna.Count);
        EXPECT_EQ(4.0, m.Okna.Array.At(0)->HodnotaD);
        CTeleso t(*mv->Telesa.Array.At(0));
        EXPECT_EQ(75.0, t.tw1_H);
        EXPECT_EQ(15.0, t.dt_H);
        EXPECT_EQ(640.0, t.QTp_H);
        EXPECT_STREQ("radiatory.knt", t.KatUdaje.Soubor);
        EXPECT_EQ(2, t.KatUdaje.ModelID);
    }
    EXPECT_STREQ("12a-01", gv->Mistnosti.Array.At(0)->Telesa.Array.At(0)->Oznaceni);
}

TEST_F(ArchivV9, RadiatorWithCatalogueEntryCarriesItsType)
{
    CKUTelesa k;
    StrCpyN(k.KatUdaje.Soubor, "kat.knt", sizeof k.KatUdaje.Soubor);
    k.KatUdaje.PolozkaID = 17;
    StrCpyN(k.Typ, "22/600", sizeof k.Typ);
    k.QTn = 1234.0;
    k.n = 1.33;
    k.Hodnota12 = 0.0;
    k.LT = 1.2;
    CDataTalvek data;
    CProvozniSkupina* g = new CProvozniSkupina;
    data.ProvozniSkupiny.Array.Add(g);
    CMistnost* m = new CMistnost;
    StrCpyN(m->Cislo, "1", sizeof m->Cislo);
    CTeleso* t = new CTeleso;
    t->KatPolozka = &k;
    m->Telesa.Array.Add(t);
    g->PridejMistnost(m);
    CDataV9 archiv;
    data.DejV9(&archiv);
    CTelesoV9* tv = archiv.ProvozniSkupiny.Array.At(0)->Mistnosti.Array.At(0)->Telesa.Array.At(0);
    EXPECT_STREQ("kat.knt", tv->SouborKat);
    EXPECT_EQ(17, tv->PolozkaID);
    EXPECT_STREQ("22/600", tv->Typ);
    EXPECT_EQ(1234.0, tv->QTn);
    EXPECT_EQ(1.33, tv->n);
    EXPECT_EQ(1.2, tv->LT);
    EXPECT_EQ(CTelesoV9().Rozmer1, tv->Rozmer1);
    t->KatPolozka = nullptr;
}

// ---- Damaged archives --------------------------------------------------------------------

TEST_F(ArchivV9, DamagedArchiveIsRefusedAndChangesNothing)
{
    MistnostV9Bytes m;
    m.telesa = {TelesoV9(19)};
    m.okna = {OknoV9(11)};
    m.vazby = {VazbaV9(2, "7b", 300.0)};
    Bytes dobry = DataV9(1, {SkupinaV9(3, {m.Bajty()})});

    // An archive that already holds a group, as a page keeps one between commands.
    CDataV9 archiv;
    archiv.ProvozniSkupiny.Array.Add(new CProvozniSkupinaV9);
    archiv.ProvozniSkupiny.Array.At(0)->Cislo = 99;
    archiv.H01 = 4242;
    auto nezmeneny = [&]() {
        return archiv.ProvozniSkupiny.Count == 1 && archiv.ProvozniSkupiny.Array.At(0)->Cislo == 99 &&
               archiv.H01 == 4242;
    };

    // Every cut of the file short of its end.
    for (size_t delka = 0; delka < dobry.size(); delka += 7) {
        WriteBytes(PathOf("poskozeny.v9"), Bytes(dobry.begin(), dobry.begin() + delka));
        CString chyba;
        EXPECT_FALSE(CtiArchivV9(PathOf("poskozeny.v9").c_str(), archiv, &chyba)) << delka;
        EXPECT_FALSE(chyba.IsEmpty());
        ASSERT_TRUE(nezmeneny()) << delka;
    }

    struct Pripad
    {
        const char* nazev;
        Bytes bajty;
    } pripady[] = {
        {"another class first", Rec().obj(14701, 1).raw(Bytes(dobry.begin() + 4, dobry.end())).b},
        {"a job file's list version", [&] {
             Bytes b = dobry;
             b[200 + 2] = 0; // the group list's version 10 -> 0 (the list follows 200 bytes)
             return b;
         }()},
        {"a group count far beyond the file", [&] {
             Bytes b = dobry;
             b[204] = b[205] = b[206] = 0xFF;
             b[207] = 0x7F;
             return b;
         }()},
        {"a negative radiator count", DataV9(1, {SkupinaV9(3, {[] {
                                                 Rec r;
                                                 r.obj(14720, 0).i32(0).i32(1).s8("1").s8("").i32(0);
                                                 for (int i = 0; i < 4; i++) r.f64(1.0);
                                                 r.i32(0).f64(1.0).f64(1.0).i32(0).i32(0).s8("").i32(0).f64(1.0);
                                                 r.f64(1.0).i32(0).f64(1.0).f64(1.0).i32(0).f64(1.0).i32(0).i32(0);
                                                 Seznam(r, -1);
                                                 return r.b;
                                             }()})})},
        {"a catalogue name longer than its field", [&] {
             MistnostV9Bytes d = m;
             Bytes t = TelesoV9(19);
             std::string dlouhy(300, 'k');
             // The 16-bit name of field 65 sits before fields 66 to 75 (1 + 5 + 4 + 4 + 8 + 4
             // + 40 = 66 bytes) at the end of the record.
             size_t pozice = t.size() - 66 - 2 - strlen("radiatory.knt");
             Bytes nove(t.begin(), t.begin() + pozice);
             Rec jmeno;
             jmeno.s16(dlouhy.c_str());
             nove.insert(nove.end(), jmeno.b.begin(), jmeno.b.end());
             nove.insert(nove.end(), t.end() - 66, t.end());
             d.telesa = {nove};
             return DataV9(1, {SkupinaV9(3, {d.Bajty()})});
         }()},
        {"an unknown radiator version", [&] {
             MistnostV9Bytes d = m;
             d.telesa = {TelesoV9(19)};
             d.telesa[0][2] = 20;
             return DataV9(1, {SkupinaV9(3, {d.Bajty()})});
         }()},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        WriteBytes(PathOf("poskozeny.v9"), p.bajty);
        CString chyba;
        EXPECT_FALSE(CtiArchivV9(PathOf("poskozeny.v9").c_str(), archiv, &chyba));
        EXPECT_FALSE(chyba.IsEmpty());
        EXPECT_TRUE(nezmeneny());
    }

    // Not-a-number and infinite values are no damage: they read as the no-value, and the
    // room taken over from them computes without a floating-point fault.
    MistnostV9Bytes divne = m;
    divne.qcm = std::nan("");
    divne.ap = INFINITY;
    divne.aup = -INFINITY;
    divne.pp = std::nan("");
    WriteBytes(PathOf("divny.v9"), DataV9(1, {SkupinaV9(3, {divne.Bajty()})}));
    CDataV9 d;
    ASSERT_TRUE(CtiArchivV9(PathOf("divny.v9").c_str(), d));
    CMistnostV9* mv = d.ProvozniSkupiny.Array.At(0)->Mistnosti.Array.At(0);
    EXPECT_TRUE(IsNoValue(mv->Qcm_H));
    EXPECT_TRUE(IsNoValue(mv->Ap));
    CMistnost room;
    room.Import(mv);
    EXPECT_DOUBLE_EQ(20.0, room.Ap); // from the dimensions 4 and 5
    EXPECT_DOUBLE_EQ(20.0, room.Aup);
    // Qcm and Pp without value count 0: (0 + 200) · 0 − 100.
    EXPECT_EQ(-100.0, room.DejQZatez());
}

// ---- The outside module's data ------------------------------------------------------------

TEST_F(ArchivV9, OutsideModulesDataReplaceTheRoomData)
{
    CXDataTalvek x;
    x.Udaj01 = 1;
    x.Dvojice1 = 6.5;
    x.Dvojice2 = 5.5;
    x.Udaj29 = 29.5;
    x.Nepouzita1 = 99.0;
    x.Priznak05 = 55;
    x.Priznak16 = 66;
    CXDataTalvek_ProvozniSkupina* g = new CXDataTalvek_ProvozniSkupina;
    g->Cislo = 3;
    g->Index = 'a';
    g->Nazev = "Byty v patre";
    g->Text = "Text skupiny";
    g->tw1_H = 70.0;
    g->tw2_H = 55.0;
    g->dt_H = 15.0;
    x.ProvozniSkupiny.Add(g);
    CImportMistnost* s = new CImportMistnost;
    StrCpyN(s->Cislo, "101", sizeof s->Cislo);
    s->Index = 'b';
    s->Flags = 0x401;
    s->Qcm_H = 1234.0;
    s->Pp_H = 1.0;
    s->Qpdl = 10.0;
    s->Nepouzita = 77.0;
    s->Aup = 18.5;
    CXDataTalvek_VytapejiciMistnost* v = new CXDataTalvek_VytapejiciMistnost;
    StrCpyN(v->Oznaceni, "102", sizeof v->Oznaceni);
    v->Podil = 33;
    s->VytapejiciMistnosti.Add(v);
    CXDataTalvek_Okno* o = new CXDataTalvek_Okno;
    StrCpyN(o->Oznaceni, "O1", sizeof o->Oznaceni);
    o->HodnotaE = 5.0;
    s->Okna.Add(o);
    for (int i = 0; i < 2; i++) {
        CXDataTalvek_Teleso* t = new CXDataTalvek_Teleso;
        StrCpyN(t->Oznaceni, "x", sizeof t->Oznaceni);
        t->Flags = 0x80001044u;
        t->CisloVetve = 4;
        t->IndexVetve = 'c';
        t->CisloUseku = 7 + i;
        t->tw1_H = 70.0;
        t->dt_H = 20.0;
        t->HodnotaF = 3.0;
        s->Telesa.Add(t);
    }
    g->Mistnosti.Add(s);
    CImportMistnost* x102 = new CImportMistnost;
    StrCpyN(x102->Cislo, "102", sizeof x102->Cislo);
    g->Mistnosti.Add(x102);

    RezimVykresu = 1;
    CDataTalvek d;
    d.ProvozniSkupiny.Array.Add(new CProvozniSkupina);
    d = x;
    RezimVykresu = 0;
    EXPECT_EQ(5.5, d.Udaj05);
    EXPECT_EQ(6.5, d.Udaj06);
    EXPECT_EQ(29.5, d.Udaj29);
    EXPECT_EQ(1, d.RezimVykresu);
    EXPECT_EQ(55, d.Priznak[4]);
    EXPECT_EQ(66, d.Priznak[15]);
    ASSERT_EQ(1, d.ProvozniSkupiny.Count);
    CProvozniSkupina* pg = d.ProvozniSkupiny.Array.At(0);
    EXPECT_STREQ("Text skupiny", pg->Text);
    EXPECT_EQ(15.0, pg->dt_H);
    ASSERT_EQ(2, pg->Mistnosti.Count);
    CMistnost* m = pg->Mistnosti.Array.At(0);
    EXPECT_STREQ("101", m->Cislo);
    EXPECT_EQ('b', m->Index);
    EXPECT_EQ(0x1u, m->Flags);
    EXPECT_EQ(10.0, m->Qpdl);
    EXPECT_EQ(1.0, m->Pp_H);
    EXPECT_EQ(18.5, m->Aup);
    EXPECT_EQ(pg, m->ProvozniSkupina);
    EXPECT_EQ(1, m->Okna.Count);
    EXPECT_EQ(5.0, m->Okna.Array.At(0)->HodnotaE);
    ASSERT_EQ(2, m->Telesa.Count);
    CTeleso* t = m->Telesa.Array.At(1);
    EXPECT_STREQ("101b-02", t->Oznaceni);
    EXPECT_EQ(m, t->Mistnost);
    EXPECT_EQ(0x80001044u, t->Flags);
    EXPECT_EQ(8, t->CisloUseku);
    EXPECT_EQ('c', t->IndexVetve);
    EXPECT_EQ(3.0, t->HodnotaF);
    EXPECT_TRUE(IsNoValue(t->HodnotaE));
    EXPECT_EQ(0, t->VolbaA);
    // The link's 33 % of 1234 W: room 102 gives 407 W to room 101.
    EXPECT_EQ(407.0, pg->Mistnosti.Array.At(1)->Qdjm);
    ASSERT_EQ(1, m->VytapejiciMistnosti.Count);
    EXPECT_EQ(3, m->VytapejiciMistnosti.Array.At(0)->CisloSkupiny);
    EXPECT_EQ(407.0, m->VytapejiciMistnosti.Array.At(0)->Qzjm);
}

} // namespace
