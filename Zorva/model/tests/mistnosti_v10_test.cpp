// The V10 room archive: its records built byte by byte in every container and room version,
// read, linked and written back byte for byte; its groups, rooms, windows, radiators, links and
// storeys taken over into the job, with its floor-heating data (room values, heated areas,
// fluid, joints, floor catalogue, pipe, valve and insulation types); and damaged archives that
// must be refused cleanly.
#include <math.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "DataTalvek.h"
#include "DataV10.h"
#include "Plocha.h"
#include "Podlazi.h"
#include "KUIzolace.h"
#include "KUPdl.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "KUZakKontejner.h"
#include "KUZak.h"
#include "Smycka.h"
#include "Uloha.h"
#include "commdef.h"
#include "ptools.h"
#include "mistnosti_test_util.h"
#include "recordbytes.h"
#include "str.h"

namespace {

// The storeys, joints and fluid of the job, which a new job leaves alone, are put aside for
// each test and given back after it.
class ArchivV10 : public MistnostiTest
{
protected:
    void SetUp() override
    {
        MistnostiTest::SetUp();
        Uschovej(Uloha->Podlazi, podlazi);
        Uschovej(Uloha->Spoje, spoje);
        Uschovej(Uloha->KUPdl.Konstrukce, konstrukce);
        Uschovej(Uloha->KUPdl.Povrchy, povrchy);
        Uschovej(Uloha->KUPdl.Komponenty, komponenty);
        kapalina = Uloha->Kapalina;
    }
    void TearDown() override
    {
        Vrat(Uloha->Podlazi, podlazi);
        Vrat(Uloha->Spoje, spoje);
        Vrat(Uloha->KUPdl.Konstrukce, konstrukce);
        Vrat(Uloha->KUPdl.Povrchy, povrchy);
        Vrat(Uloha->KUPdl.Komponenty, komponenty);
        Uloha->Kapalina = kapalina;
        MistnostiTest::TearDown();
    }

private:
    template <class T> static void Uschovej(TIdPtrArray<T>& s, std::vector<T*>& v)
    {
        for (int i = 0; i < s.Count; i++) v.push_back(s.Array.At(i));
        s.Array.DetachAll();
    }
    template <class T> static void Vrat(TIdPtrArray<T>& s, std::vector<T*>& v)
    {
        s.Array.DeleteAll();
        for (T* p : v) s.Array.Add(p);
        v.clear();
    }
    std::vector<CPodlazi*> podlazi;
    std::vector<CSpoj*> spoje;
    std::vector<CKonstrukce*> konstrukce;
    std::vector<CPovrch*> povrchy;
    std::vector<CKomponent*> komponenty;
    CKapalina kapalina;
};

// ---- Records built byte by byte ---------------------------------------------------------

Rec& Seznam(Rec& r, int pocet)
{
    return r.obj(5001, 10).i32(pocet);
}

Bytes Vektor(const std::vector<Bytes>& prvky)
{
    Rec r;
    r.i32(5100).i32((int)prvky.size());
    for (const Bytes& p : prvky) r.raw(p);
    return r.b;
}

Bytes Okno(const char* id, double a, double b, double e)
{
    return Rec().obj(14854, 0).s8(id).f64(a).f64(b).f64(e).b;
}

Bytes Vazba(const char* oznaceni, int skupina, char pismeno, double q, int podil)
{
    return Rec().obj(14853, 0).s8(oznaceni).i32(skupina).u8(pismeno).f64(q).i32(podil).b;
}

Bytes Teleso(const char* soubor, int polozka, unsigned flags, const char* oznaceni, double tw1, double dt, double qtp)
{
    Rec r;
    r.obj(14855, 0).ident(14811, soubor, polozka ? 3 : 0, polozka ? 4 : 0, polozka).i32((int)flags).i32(7).s8(oznaceni).s8("deskove");
    r.f64(0.25).f64(0.5);              // 6, 7
    r.f64(20.0).f64(tw1).f64(dt);      // 8-10
    r.f64(qtp);                        // 11
    r.f64(26.0).f64(16.0).f64(3.0);    // 12-14
    r.f64(250.0);                      // 15
    r.f64(1.1).f64(1.2).f64(1.3).f64(0.95); // 16-19
    r.i32(2);                          // 20
    r.f64(1.0).f64(1.0).f64(1.0);      // 21-23
    r.i32(5);                          // 24
    return r.b;
}

// A floor-heating area with one loop and one section in each section list; every number
// field holds its own field number (the section's integers offset by its id).
Bytes Usek(int id)
{
    Rec r;
    r.obj(50119, 0);
    for (int i = 1; i <= 7; i++) r.i32(id + i);
    r.s8("u").f64(9).i32(10);
    r.f64(11).f64(12).f64(13).i32(14);
    for (int i = 15; i <= 21; i++) r.f64(i);
    r.i32(22).f64(23);
    return r.b;
}

Bytes Smycka()
{
    Rec r;
    r.obj(50120, 0);
    for (int i = 1; i <= 7; i++) r.i32(i);
    r.u8('s').s8("s1");
    for (int i = 10; i <= 16; i++) r.f64(i);
    r.i32(17).i32(18);
    for (int i = 19; i <= 24; i++) r.f64(i);
    r.i32(25);
    for (int i = 26; i <= 42; i++) r.f64(i);
    r.i32(43);
    for (int i = 44; i <= 47; i++) r.f64(i);
    r.s8("xy").i32(49);
    for (int i = 50; i <= 55; i++) r.f64(i);
    return r.b;
}

Bytes Plocha()
{
    Rec r;
    r.obj(50121, 0);
    for (int i = 1; i <= 5; i++) r.i32(i);
    r.s8("podlaha").s8("f1");
    for (int i = 8; i <= 21; i++) r.f64(i);
    r.raw(Vektor({Smycka()})).raw(Vektor({Usek(100)})).raw(Vektor({Usek(200), Usek(300)}));
    return r.b;
}

struct MistnostV10
{
    unsigned flags = 0;
    const char* cislo = "101";
    char index = 'b';
    int podlazi = 1;
    double ti = 20.0, qcm = 800.0, ap = 14.0, r1 = 4.0, r2 = 3.5, aup = 14.5;
    int td = 12;
    std::vector<Bytes> vazby, telesa, okna, plochy;

    Bytes Bajty(int verze) const
    {
        Rec r;
        r.obj(14852, verze).i32((int)flags).s8(cislo).s8("U-101").u8(index).i32(podlazi);
        r.s8("kancelar").s8("id-101").s8("poznamka").s8("101a");
        r.f64(ti).f64(24.0).f64(qcm).f64(300.0);                 // 10-13
        r.f64(120.0).f64(40.0).f64(1.1).f64(77.0);               // 14-17: Qv, Qpdl, Pp, HodnotaA
        r.f64(15.0).f64(5.0).f64(60.0).f64(ap);                  // 18-21: Qdjm, Qjz, Qzp, Ap
        r.i32(1).i32(2).i32(3).i32(td);                          // 22-25
        r.f64(r1).f64(r2).f64(aup).i32(1);                       // 26-29
        if (verze == 0) {
            Seznam(r, (int)vazby.size());
            for (const Bytes& b : vazby) r.raw(b);
            Seznam(r, (int)telesa.size());
            for (const Bytes& b : telesa) r.raw(b);
            Seznam(r, (int)okna.size());
            for (const Bytes& b : okna) r.raw(b);
            return r.b;
        }
        r.i32(30).i32(31).i32(32).i32(33).f64(34.0).f64(35.0).i32(36).i32(37).f64(38.0).f64(39.0);
        r.s8("regulace").f64(41.0).i32(42).i32(43);
        r.ident(50134, "konstr.knt", 1, 2, 3).ident(50135, "povrch.knt", 4, 5, 6);
        r.i32(46).i32(47).f64(48.0).i32(49);
        for (int i = 0; i < 6; i++) r.f64(50.0 + i);
        r.raw(Vektor(plochy)).raw(Vektor(vazby)).raw(Vektor(telesa)).raw(Vektor(okna));
        return r.b;
    }
};

Bytes Skupina(int cislo, char index, const std::vector<Bytes>& mistnosti)
{
    Rec r;
    r.obj(14851, 0).i32(0x10).i32(cislo).u8(index).s8("Byty");
    r.f64(-12.0).f64(70.0).f64(15.0);        // to, tw1, dt
    r.f64(25.0).f64(17.0).f64(3.0);          // cooling
    r.f64(1.3).f64(1.2).f64(1.1).f64(0.8);   // k3, k2, k1, k4
    Seznam(r, (int)mistnosti.size());
    for (const Bytes& m : mistnosti) r.raw(m);
    return r.b;
}

Bytes Podlazi(int uroven, const char* nazev, double hk)
{
    return Rec().obj(14857, 0).i32(1).s8("P").i32(uroven).s8(nazev).s8("").f64(hk).f64(0.3).b;
}

// Radiator catalogue record: 65 fields, field 33 the nominal output.
Bytes KatalogTeles(const char* soubor, int polozka, double qtn, double pole17 = 5.0)
{
    Rec r;
    r.obj(14811, 0).ident(14811, soubor, polozka ? 3 : 0, polozka ? 4 : 0, polozka).s8("VK 22");
    r.i32(1).i32(2).i32(3);
    for (int i = 6; i <= 9; i++) r.f64(i);
    for (int i = 10; i <= 13; i++) r.i32(i);
    for (int i = 14; i <= 25; i++) r.f64(i == 17 ? pole17 : i);
    r.i32(26).i32(27).f64(28.0).s8("tos");
    for (int i = 30; i <= 34; i++) r.f64(i == 33 ? qtn : i);
    for (int i = 35; i <= 44; i++) r.f64(0.5);
    r.i32(45).i32(1);
    for (int i = 47; i <= 53; i++) r.s8("t");
    r.i32(54).i32(55).s8("r").i32(57).i32(-1).f64(59.0).i32(60);
    r.f64(12.0).f64(18.0).f64(26.0).f64(0.0).f64(1.0);
    return r.b;
}

// The floor-heating data set of container version 2.
Bytes Rada(int id)
{
    Rec r;
    r.obj(50130, 0).i32(id).i32(2).i32(3).i32(4).s16("rada").s8("r").s16("a").s16("b").i32(9).i32(10);
    r.s16("c").i32(12).i32(13).f64(14.0).i32(15).i32(16).f64(17.0).f64(18.0).s16("d").s16("e").s16("f");
    Rec dn;
    dn.obj(50129, 0).i32(id * 10).i32(2).i32(3).i32(4).i32(5);
    for (int i = 0; i < 5; i++) dn.f64(i);
    dn.s8("a").s8("b").i32(13).i32(14);
    r.raw(Vektor({dn.b}));
    return r.b;
}

Bytes DNTrubky(double r10, double r18, double r19)
{
    Rec r;
    r.obj(50127, 0).i32(1).i32(2).i32(3).s8("a").s8("b").s8("c").s8("d").s8("e");
    r.f64(9.0).f64(r10);
    for (int i = 11; i <= 17; i++) r.f64(i);
    r.f64(r18).f64(r19).i32(20);
    return r.b;
}

Bytes Vrstva()
{
    return Rec().obj(50132, 0).i32(1).i32(2).f64(0.05).i32(4).f64(1.2).f64(6.0).s8("beton").b;
}

Bytes Komponent()
{
    Rec r;
    r.obj(50133, 0).i32(1).i32(2).i32(3).i32(4).i32(5).f64(6.0).f64(7.0);
    for (int i = 0; i < 5; i++) r.s8("k");
    r.i32(13).f64(14.0);
    return r.b;
}

// Field 12 of the archive's pipe type: its roughness.
double drsnostTrubky = 12.0;

Bytes PodlahoveTopeni()
{
    Rec r;
    // Fluid: item from integer 3, type from the number its first text begins with.
    r.obj(14871, 0).ident(14871, "kapaliny.knt", 1, 12, 2).i32(1).i32(2).s8("12 voda").s8("Voda tepla").f64(4.18).s8("pozn");
    r.raw(Vektor({Rec().obj(14870, 0).i32(10).f64(1).f64(2).f64(3).f64(4).f64(5).f64(6).b}));
    // Joints.
    r.raw(Vektor({Rec().obj(50122, 0).i32(1).i32(2).i32(3).s8("S1").raw(Vektor({Usek(1)})).raw(Vektor({})).b}));
    // Valve types.
    Rec a, b, dn, ventil;
    a.obj(50123, 0).i32(1).f64(2).f64(3).s8("1").f64(5).f64(6).i32(7).f64(8);
    b.obj(50124, 0).i32(1).i32(2).f64(3).f64(4);
    dn.obj(50125, 0).i32(15).i32(2).i32(3).i32(4);
    for (int i = 5; i <= 13; i++) dn.f64(i);
    dn.i32(14).i32(15).i32(16).i32(17).s8("DN15").raw(Vektor({a.b})).raw(Vektor({b.b}));
    ventil.obj(50126, 0).ident(14821, "ventily.knt", 7, 8, 9).i32(2).i32(3).i32(4).i32(5);
    for (int i = 0; i < 7; i++) ventil.s8("v");
    ventil.i32(13).i32(14).raw(Vektor({dn.b}));
    r.raw(Vektor({ventil.b}));
    // Pipe types: a list of integers, then the size rows.
    Rec trubka;
    trubka.obj(50128, 0).ident(14831, "trubky.knt", 1, 2, 3).i32(2).i32(3);
    for (int i = 0; i < 7; i++) trubka.s8("t");
    for (int i = 11; i <= 21; i++) trubka.f64(i == 12 ? drsnostTrubky : i);
    for (int i = 22; i <= 35; i++) trubka.i32(i);
    trubka.i32(2).i32(16).i32(20).raw(Vektor({DNTrubky(0.0125, 16.0, 2.0)}));
    r.raw(Vektor({trubka.b}));
    // Insulation types, each with its own series.
    auto izolace = [](int id) {
        return Rec().obj(50131, 0).ident(14840, "izolace.knt", id, 0, 0).i32(id).s8("a").s8("b").s8("c").raw(
            Vektor({Rada(id)})).b;
    };
    r.raw(Vektor({izolace(1), izolace(2)}));
    // Constructions, surfaces, components.
    Rec k;
    k.obj(50134, 0).ident(50134, "konstr.knt", 1, 2, 3).ident(0, "", 0, 0, 0).i32(3).i32(4).f64(5).f64(6).f64(7);
    k.i32(8).s8("K1").i32(10).i32(11).f64(12).i32(13).raw(Vektor({Vrstva(), Vrstva()})).raw(Vektor({Komponent()}));
    r.raw(Vektor({k.b}));
    r.raw(Vektor({Rec().obj(50135, 0).ident(50135, "povrch.knt", 4, 5, 6).i32(2).f64(0.1).s16("dlazba").raw(
        Vektor({Vrstva()})).b}));
    r.raw(Vektor({Komponent()}));
    return r.b;
}

Bytes Archiv(int verze, const std::vector<Bytes>& katalog, const std::vector<Bytes>& skupiny,
             const std::vector<Bytes>& podlazi)
{
    Rec r;
    r.obj(14850, verze);
    for (int i = 0; i < 20; i++) r.i32(i);
    if (verze >= 2) {
        r.i32(20).f64(120.0).i32(16000).i32(20000).i32(300);
        for (int i = 0; i < 17; i++) r.f64(0.5 * i);
    }
    Seznam(r, (int)katalog.size());
    for (const Bytes& b : katalog) r.raw(b);
    Seznam(r, (int)skupiny.size());
    for (const Bytes& b : skupiny) r.raw(b);
    if (verze >= 1) {
        Seznam(r, (int)podlazi.size());
        for (const Bytes& b : podlazi) r.raw(b);
    }
    if (verze >= 2) r.raw(PodlahoveTopeni());
    return r.b;
}

MistnostV10 PlnaMistnost()
{
    MistnostV10 m;
    m.vazby = {Vazba("102", -1, '0', 150.0, 40), Vazba("7", 3, 'c', 90.0, 60)};
    m.telesa = {Teleso("Radiatory.KNT", 11, 0x80000004u, "r1", 70.0, 15.0, 400.0),
                Teleso("", 0, 0, "r2", 55.0, 10.0, 300.0)};
    m.okna = {Okno("O1", 1.5, 1.2, 0.8), Okno("O2", 2.0, 1.0, 0.7)};
    m.plochy = {Plocha()};
    return m;
}

CDataV10* Precti(const Bytes& b, CString* chyba = nullptr)
{
    const std::string cesta = "model_files\\archiv.v10";
    ZapisSoubor(cesta, b);
    return CtiArchivV10(cesta.c_str(), chyba);
}

// The archive's groups and rooms into the job as a new import would add them.
void DoUlohy(CDataV10& a, char pismeno)
{
    CDataTalvek& data = Uloha->DataTalvek;
    for (int g = 0; g < a.ProvozniSkupiny.Count; g++) {
        CDataV10_ProvozniSkupina* zg = a.ProvozniSkupiny.Array.At(g);
        CProvozniSkupina* ps = new CProvozniSkupina;
        ps->Import(zg);
        ps->Index = pismeno;
        data.ProvozniSkupiny.Array.Add(ps);
        for (int i = 0; i < zg->Mistnosti.Count; i++) {
            CMistnost* m = new CMistnost(*zg->Mistnosti.Array.At(i));
            m->ProvozniSkupina = ps;
            ps->Mistnosti.Array.Add(m);
        }
    }
}

// ---- Reading in every version and taking over into the job -----------------------------

TEST_F(ArchivV10, EveryVersionReadsAndItsRoomsReachTheJob)
{
    struct Pripad
    {
        int archiv, mistnost;
        int podlazi;     // storeys read
        bool topeni;     // floor-heating data set read
    } pripady[] = {{0, 0, 0, false}, {0, 1, 0, false}, {1, 0, 1, false}, {1, 1, 1, false}, {2, 1, 1, true},
                   {2, 0, 1, true}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << "archive " << p.archiv << " room " << p.mistnost);
        Uloha->Inicializuj();
        MistnostV10 m = PlnaMistnost();
        Bytes b = Archiv(p.archiv, {KatalogTeles("radiatory.knt", 11, 1234.0)}, {Skupina(3, 'x', {m.Bajty(p.mistnost)})},
                         {Podlazi(2, "2.NP", 3.1)});
        CString chyba;
        CDataV10* a = Precti(b, &chyba);
        ASSERT_NE(nullptr, a) << (const char*)chyba;
        EXPECT_STREQ("archiv.v10", a->JmenoSouboru);
        EXPECT_EQ(p.podlazi, a->Podlazi.Count);
        EXPECT_EQ(p.topeni ? 1 : 0, a->Spoje.Pocet());
        EXPECT_EQ(p.topeni ? 0.5 : 0.0, a->Navrh[1]);
        CDataV10_Mistnost* zm = a->ProvozniSkupiny.Array.At(0)->Mistnosti.Array.At(0);
        EXPECT_EQ(p.mistnost == 1 ? 1 : 0, zm->Plochy.Pocet());
        EXPECT_EQ(p.mistnost == 1 ? 39.0 : 0.0, zm->R38[1]);
        EXPECT_EQ(p.mistnost == 1 ? 37 : 1, zm->C37); // version 0 keeps the default
        // The first radiator names the catalogue record in other letter case: linked.
        EXPECT_DOUBLE_EQ(1234.0, zm->SumaQTn());

        DoUlohy(*a, 'c');
        delete a;
        ASSERT_EQ(1, Uloha->DataTalvek.ProvozniSkupiny.Count);
        CProvozniSkupina* ps = Uloha->DataTalvek.ProvozniSkupiny.Array.At(0);
        EXPECT_EQ(3, ps->Cislo);
        EXPECT_STREQ("Byty", ps->Nazev);
        EXPECT_EQ(70.0, ps->tw1_H);
        EXPECT_EQ(55.0, ps->tw2_H); // 70 − 15
        // Stored k3, k2, k1, k4.
        EXPECT_EQ(1.1, ps->HodnotaA);
        EXPECT_EQ(1.2, ps->HodnotaB);
        EXPECT_EQ(1.3, ps->HodnotaC);
        EXPECT_EQ(0.8, ps->HodnotaD);
        EXPECT_EQ(17.0, ps->tw1_C);
        EXPECT_TRUE(ps->VolbaA & 0x10);

        ASSERT_EQ(1, ps->Mistnosti.Count);
        CMistnost* r = ps->Mistnosti.Array.At(0);
        EXPECT_STREQ("101", r->Cislo);
        EXPECT_EQ('b', r->Index);
        EXPECT_STREQ("U-101", r->UzivatelskeCislo);
        EXPECT_STREQ("kancelar", r->Popis);
        EXPECT_STREQ("poznamka", r->PoznamkaQjz);
        EXPECT_STREQ("101a", r->VytapenaZ);
        EXPECT_EQ(800.0, r->Qcm_H);
        EXPECT_EQ(300.0, r->Qcm_C);
        EXPECT_EQ(77.0, r->HodnotaA);
        EXPECT_EQ(12.0, r->td_H);
        EXPECT_EQ(14.5, r->Aup);
        EXPECT_EQ(2, r->PocetTeles);
        ASSERT_EQ(2, r->Okna.Count);
        EXPECT_STREQ("O2", r->Okna.Array.At(1)->Oznaceni);
        EXPECT_EQ(0.7, r->Okna.Array.At(1)->HodnotaE);
        EXPECT_EQ(0.0, r->Okna.Array.At(1)->HodnotaC);
        ASSERT_EQ(2, r->VytapejiciMistnosti.Count);
        EXPECT_EQ(0, r->VytapejiciMistnosti.Array.At(0)->IndexSkupiny); // '0' means none
        EXPECT_EQ('c', r->VytapejiciMistnosti.Array.At(1)->IndexSkupiny);
        EXPECT_EQ(60, r->VytapejiciMistnosti.Array.At(1)->Podil);
        ASSERT_EQ(2, r->Telesa.Count);
        CTeleso* t = r->Telesa.Array.At(0);
        EXPECT_STREQ("101b-01", t->Oznaceni);
        EXPECT_STREQ("101b-02", r->Telesa.Array.At(1)->Oznaceni);
        EXPECT_EQ(r, t->Mistnost);
        EXPECT_STREQ("Radiatory.KNT", t->KatUdaje.Soubor);
        EXPECT_EQ(11, t->KatUdaje.PolozkaID);
        EXPECT_EQ(0x1004u, t->Flags & 0x80001004u); // takes part in heating, never bit 31
        EXPECT_EQ(70.0, t->tw1_H);
        EXPECT_EQ(400.0, t->QTp_H);
        EXPECT_EQ(250.0, t->QTp_C);
        EXPECT_EQ(0.95, t->HodnotaE);
        EXPECT_EQ(5, t->VolbaG);
        EXPECT_EQ(nullptr, t->KatPolozka);
    }
}

TEST_F(ArchivV10, NewestArchiveIsWrittenBackByteForByte)
{
    MistnostV10 m = PlnaMistnost();
    Bytes b = Archiv(2, {KatalogTeles("radiatory.knt", 11, 1234.0)}, {Skupina(3, 'x', {m.Bajty(1)})},
                     {Podlazi(2, "2.NP", 3.1), Podlazi(-1, "1.PP", 2.8)});
    CDataV10* a = Precti(b);
    ASSERT_NE(nullptr, a);
    Bytes zpet = WriteObject(PathOf("zpet.v10"), *a, RegistrujTridyVx);
    EXPECT_EQ(-1, PrvniRozdil(b, zpet));
    delete a;
}

TEST_F(ArchivV10, FloorHeatingRecordsKeepTheirOwnChildren)
{
    CDataV10* a = Precti(Archiv(2, {}, {}, {}));
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(12, a->Kapalina.K(1).TypID);
    EXPECT_EQ(2, a->Kapalina.K(1).PolozkaID);
    EXPECT_EQ(1, a->Kapalina.V(8).Pocet());
    ASSERT_EQ(2, a->Izolace.Pocet());
    for (int i = 0; i < 2; i++) {
        CVektorVx& rady = a->Izolace.At(i)->V(6);
        ASSERT_EQ(1, rady.Pocet());
        CZaznamVx* rada = static_cast<TVektorVx<CRadaIzolace_Pramlo>&>(rady).At(0);
        EXPECT_EQ(i + 1, rada->I(1));
        ASSERT_EQ(1, rada->V(22).Pocet());
        EXPECT_EQ((i + 1) * 10, static_cast<TVektorVx<CDNIzolace_Pramlo>&>(rada->V(22)).At(0)->I(1));
    }
    CKUTrubky_Pramlo* tr = a->Trubky.At(0);
    EXPECT_EQ((std::vector<int>{16, 20}), tr->L(36));
    EXPECT_EQ(1, tr->V(37).Pocet());
    EXPECT_EQ(2, a->Konstrukce.At(0)->V(14).Pocet());
    EXPECT_EQ(1, a->Konstrukce.At(0)->V(15).Pocet());
    EXPECT_EQ(9, a->Ventily.At(0)->K(1).PolozkaID);
    EXPECT_EQ(0, a->Ventily.At(0)->Nestorovane);
    delete a;

    // A pipe size row without its inner diameter gets it from the outer one and the wall:
    // (20 − 2·2) / 1000 = 0.016 m; with no wall it stays; a stored one is never recomputed.
    struct
    {
        double r10, r18, r19, ocekavano;
    } radky[] = {{0.0, 20.0, 2.0, 0.016}, {0.0, 20.0, 0.0, 0.0}, {0.02, 20.0, 2.0, 0.02}, {NoValue, 20.0, 2.0, 0.016}};
    for (auto& r : radky) {
        CDNTrubky_Pramlo dn;
        ASSERT_TRUE(ReadObject(PathOf("dn.bin"), DNTrubky(r.r10, r.r18, r.r19), dn, RegistrujTridyVx));
        EXPECT_DOUBLE_EQ(r.ocekavano, dn.D(10));
    }
}

TEST_F(ArchivV10, LinkingLabelsAndCatalogueChecks)
{
    MistnostV10 m = PlnaMistnost();
    m.telesa.push_back(Teleso("radiatory.knt", 12, 0, "r3", 70.0, 15.0, 400.0)); // no such record
    MistnostV10 m2;
    m2.cislo = "12";
    m2.index = 'B';
    // Field 17 negative reads as 0; two equal records: the first is linked.
    Bytes b = Archiv(1,
                     {KatalogTeles("RADIATORY.knt", 11, 500.0, -5.0), KatalogTeles("radiatory.knt", 11, 700.0),
                      KatalogTeles("", 0, 900.0)},
                     {Skupina(1, 0, {m.Bajty(1), m2.Bajty(1)})}, {});
    CDataV10* a = Precti(b);
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(0.0, a->KatalogTeles.Array.At(0)->D(17));
    EXPECT_EQ(5.0, a->KatalogTeles.Array.At(1)->D(17));
    CDataV10_ProvozniSkupina* g = a->ProvozniSkupiny.Array.At(0);
    CDataV10_Mistnost* zm = g->Mistnosti.Array.At(0);
    EXPECT_EQ(a->KatalogTeles.Array.At(0), zm->Telesa.At(0)->KatPolozka);
    EXPECT_EQ(nullptr, zm->Telesa.At(1)->KatPolozka); // empty reference never linked
    EXPECT_EQ(nullptr, zm->Telesa.At(2)->KatPolozka);
    EXPECT_DOUBLE_EQ(500.0, zm->SumaQTn());
    EXPECT_EQ(zm, g->NajdiMistnost("101b"));
    EXPECT_EQ(nullptr, g->NajdiMistnost("101"));
    EXPECT_EQ(g->Mistnosti.Array.At(1), g->NajdiMistnost("12"));
    delete a;
}

// Archive fields 30 to 55 of the fixture room hold their own numbers, so each job member shows
// which archive field it took.
TEST_F(ArchivV10, StoreysAndTheRoomsFloorHeatingValuesReachTheJob)
{
    CPodlazi* stare = new CPodlazi;
    stare->cislo = 2.0;
    stare->Priznaky = 0x2;
    Uloha->Podlazi.Add(stare);
    int predtim = Uloha->Podlazi.Count;
    MistnostV10 m;
    CDataV10* a = Precti(Archiv(1, {}, {Skupina(1, 0, {m.Bajty(1)})},
                                {Podlazi(5, "5.NP", 3.3), Podlazi(2, "2.NP", 3.1), Podlazi(-1, "1.PP", 2.8)}));
    ASSERT_NE(nullptr, a);
    PrevezmiPodlaziV10(Uloha->Podlazi, *a);
    ASSERT_EQ(predtim + 2, Uloha->Podlazi.Count);
    for (int i = 1; i < Uloha->Podlazi.Count; i++)
        EXPECT_LT(Uloha->Podlazi.Array.At(i - 1)->cislo, Uloha->Podlazi.Array.At(i)->cislo);
    EXPECT_EQ(0x3u, stare->Priznaky); // flags added
    EXPECT_STREQ("2.NP", (const char*)stare->Nazev);
    EXPECT_EQ(3.1, stare->vyska_hk);
    EXPECT_EQ(0.3, stare->vyska_hp);
    CPodlazi* sklep = nullptr;
    for (int i = 0; i < Uloha->Podlazi.Count; i++)
        if (Uloha->Podlazi.Array.At(i)->cislo == -1.0) sklep = Uloha->Podlazi.Array.At(i);
    ASSERT_NE(nullptr, sklep);
    EXPECT_EQ(1u, sklep->Priznaky);
    EXPECT_STREQ("1.PP", (const char*)sklep->Nazev);

    CDataV10_Mistnost* zm = a->ProvozniSkupiny.Array.At(0)->Mistnosti.Array.At(0);
    CMistnost r(*zm);
    PrevezmiPodlahoveTopeniV10(r, *zm);
    EXPECT_EQ(31, r.VolbaA);
    EXPECT_EQ(32, r.VolbaC);
    EXPECT_EQ(33, r.VolbaG);
    EXPECT_EQ(34.0, r.tp);
    EXPECT_EQ(35.0, r.An1);
    EXPECT_EQ(36, r.VolbaH);
    EXPECT_EQ(37, r.VolbaI);
    EXPECT_EQ(38.0, r.DelkaDilatacniPasky);
    EXPECT_EQ(39.0, r.DelkaDilatacniListy);
    EXPECT_STREQ("regulace", r.RegulaceMistnosti);
    EXPECT_EQ(41.0, r.Qd);
    EXPECT_EQ(42, r.cadID);
    EXPECT_EQ(43, r.IdB);
    EXPECT_STREQ("konstr.knt", r.KatKonstrukce.Soubor);
    EXPECT_EQ(3, r.KatKonstrukce.PolozkaID);
    EXPECT_EQ(6, r.KatPovrch.PolozkaID);
    EXPECT_EQ(46, r.VolbaJ);
    EXPECT_EQ(47, r.VolbaK);
    EXPECT_EQ(48.0, r.qcm);
    EXPECT_EQ(49, r.QcmZPlochy);
    EXPECT_EQ(50.0, r.Qv_C);
    EXPECT_EQ(51.0, r.Pp_C);
    EXPECT_EQ(52.0, r.HodnotaD_C);
    EXPECT_EQ(53.0, r.HodnotaE_C);
    EXPECT_EQ(54.0, r.td_C);
    EXPECT_EQ(55.0, r.tpm_C);

    // The heated floor areas, their loops and sections, field by field.
    PrevezmiPlochyV10(r, *zm);
    ASSERT_EQ(0, r.Plochy.Count); // the fixture room has none
    delete a;

    MistnostV10 sp = PlnaMistnost();
    a = Precti(Archiv(2, {}, {Skupina(1, 0, {sp.Bajty(1)})}, {}));
    ASSERT_NE(nullptr, a);
    zm = a->ProvozniSkupiny.Array.At(0)->Mistnosti.Array.At(0);
    CMistnost s(*zm);
    PrevezmiPlochyV10(s, *zm);
    ASSERT_EQ(1, s.Plochy.Count);
    CPlocha* p = s.Plochy.Array.At(0);
    EXPECT_EQ(&s, p->Mistnost);
    EXPECT_EQ(1, p->ID);
    EXPECT_EQ(16021, p->KatKonstrukce.ClassID);
    EXPECT_EQ(3, p->KatKonstrukce.PolozkaID);
    EXPECT_EQ(16023, p->KatPovrch.ClassID);
    EXPECT_EQ(4, p->KatPovrch.PolozkaID);
    EXPECT_EQ(2u, p->Flags);
    EXPECT_EQ(5, p->Cislo2);
    EXPECT_EQ(9.0, p->Plocha);
    EXPECT_EQ(16.0, p->Hodnota2);
    EXPECT_EQ(8.0, p->Hodnota1);
    EXPECT_EQ(18.0, p->Hodnota4);
    EXPECT_STREQ("podlaha", (const char*)p->Nazev);
    EXPECT_STREQ("f1", (const char*)p->kod);
    EXPECT_EQ(21.0, p->tPodPodlahou_C);
    ASSERT_EQ(1, p->Smycky.Count);
    CSmycka* sm = p->Smycky.Array.At(0);
    EXPECT_EQ(p, sm->plocha);
    EXPECT_EQ(3, sm->cislo);
    EXPECT_STREQ("s1", (const char*)sm->popis);
    EXPECT_EQ(12.0, sm->As);
    EXPECT_EQ(15.0, sm->AOZ);
    EXPECT_EQ(14.0, sm->APZ);
    EXPECT_EQ(17, sm->roztecPZ);
    EXPECT_EQ(23.0, sm->hodnota2);
    EXPECT_EQ(25, sm->fixSpad);
    EXPECT_EQ(33.0, sm->hodnota4);
    EXPECT_EQ(35.0, sm->tw1);
    EXPECT_EQ(24.0, sm->zeta);
    EXPECT_EQ(13.0, sm->sigma);
    EXPECT_EQ(39.0, sm->hodnota7);
    EXPECT_STREQ("xy", sm->kod);
    EXPECT_EQ(10.0, sm->hodnota8);
    EXPECT_EQ(6, sm->cisloA);
    EXPECT_EQ(7, sm->cisloB);
    EXPECT_EQ(55.0, sm->hodnota10);
    ASSERT_EQ(1, p->Useky1.Count);
    ASSERT_EQ(2, p->Useky0.Count);
    CUsekSmy* u = p->Useky1.Array.At(0);
    EXPECT_STREQ("u", (const char*)u->text);
    EXPECT_EQ(9.0, u->hodnota_1);
    EXPECT_EQ(10, u->cislo_1);
    EXPECT_EQ(101, u->flags);
    EXPECT_EQ(102, u->ID);
    EXPECT_EQ(104, u->IDSmycky);
    EXPECT_EQ(21.0, u->hodnota_9);  // the two values change places
    EXPECT_EQ(20.0, u->hodnota_10);
    EXPECT_EQ(22, u->cislo_3);
    EXPECT_EQ(107, u->cislo_6);
    EXPECT_EQ(302, p->Useky0.Array.At(1)->ID);
    delete a;
}

TEST_F(ArchivV10, FluidAndJointsReplaceTheJobs)
{
    Uloha->Spoje.Array.Add(new CSpoj);
    Uloha->Spoje.Array.Add(new CSpoj);
    CDataV10* a = Precti(Archiv(2, {}, {}, {}));
    ASSERT_NE(nullptr, a);
    PrevezmiKapalinuASpojeV10(*Uloha, *a);
    CKapalina& k = Uloha->Kapalina;
    EXPECT_STREQ("kapaliny.knt", k.KatUdaje.Soubor);
    EXPECT_EQ(12, k.KatUdaje.TypID);
    EXPECT_EQ(1, k.CisloA);
    EXPECT_EQ(2, k.PolozkaID);
    EXPECT_STREQ("12 ", k.Kod); // at most 3 characters
    EXPECT_STREQ("Voda tepla", k.Nazev);
    EXPECT_EQ(4.18, k.Hodnota);
    EXPECT_STREQ("pozn", (const char*)Uloha->Poznamka);
    ASSERT_EQ(1, k.Parametry.Count);
    CParametryKapaliny* r = k.Parametry.Array.At(0);
    EXPECT_EQ(10, r->Znacka);
    EXPECT_EQ(1.0, r->t);
    EXPECT_EQ(3.0, r->ro);
    EXPECT_EQ(6.0, r->ni);
    ASSERT_EQ(1, Uloha->Spoje.Count);
    CSpoj* s = Uloha->Spoje.Array.At(0);
    EXPECT_EQ(2, s->ID);
    EXPECT_EQ(3, s->cislo1);
    EXPECT_EQ(1, s->cislo2);
    EXPECT_STREQ("S1", (const char*)s->text);
    ASSERT_EQ(1, s->Useky1.Count);
    EXPECT_EQ(3, s->Useky1.Array.At(0)->ID); // section of id offset 1: its integer 2
    EXPECT_EQ(0, s->Useky2.Count);
    delete a;

    // An archive without the data set leaves the job without joints and property rows.
    a = Precti(Archiv(1, {}, {}, {}));
    ASSERT_NE(nullptr, a);
    PrevezmiKapalinuASpojeV10(*Uloha, *a);
    EXPECT_EQ(0, Uloha->Spoje.Count);
    EXPECT_EQ(0, Uloha->Kapalina.Parametry.Count);
    EXPECT_STREQ("", Uloha->Kapalina.Kod);
    delete a;
}

TEST_F(ArchivV10, FloorCatalogueIsReplacedByTheArchives)
{
    CKonstrukce* stara = new CKonstrukce;
    stara->KatUdaje.ClassID = 16021;
    StrCpyN(stara->KatUdaje.Soubor, "stara.knt", sizeof stara->KatUdaje.Soubor);
    ASSERT_TRUE(Uloha->KUPdl.Zarad(stara));
    CDataV10* a = Precti(Archiv(2, {}, {}, {}));
    ASSERT_NE(nullptr, a);
    PrevezmiKatalogPodlahV10(Uloha->KUPdl, *a);
    CKUPdl& kat = Uloha->KUPdl;
    ASSERT_EQ(1, kat.Konstrukce.Count);
    CKonstrukce* k = kat.Konstrukce.Array.At(0);
    EXPECT_EQ(16021, k->KatUdaje.ClassID);
    EXPECT_STREQ("konstr.knt", k->KatUdaje.Soubor);
    EXPECT_EQ(3, k->KatUdaje.PolozkaID);
    EXPECT_EQ(3, k->Cislo1);
    EXPECT_EQ(7.0, k->Real3);
    EXPECT_EQ(8, k->Cislo3);
    EXPECT_STREQ("K1", (const char*)k->Nazev);
    EXPECT_EQ(10, k->DNTrubky);
    EXPECT_EQ(13, k->Cislo6);
    ASSERT_EQ(2, k->Vrstvy.Count);
    CVrstva* v = k->Vrstvy.Array.At(1);
    EXPECT_EQ(1, v->Id);
    EXPECT_EQ(0.05, v->Tloustka);
    EXPECT_EQ(1.2, v->R);
    EXPECT_EQ(6.0, v->Lambda);
    EXPECT_STREQ("beton", (const char*)v->Nazev);
    ASSERT_EQ(1, k->Komponenty.Count);
    CKomponent* c = k->Komponenty.Array.At(0);
    EXPECT_EQ(1, c->KatUdaje.PolozkaID);
    EXPECT_EQ(1, c->CisloA);
    EXPECT_EQ(2, c->PolozkaCislo);
    EXPECT_EQ(5, c->Mena);
    EXPECT_EQ(7.0, c->Cena);
    EXPECT_EQ(13, c->CisloC);
    EXPECT_EQ(14.0, c->RealB);
    ASSERT_EQ(1, kat.Povrchy.Count);
    CPovrch* p = kat.Povrchy.Array.At(0);
    EXPECT_EQ(16023, p->KatUdaje.ClassID);
    EXPECT_EQ(6, p->KatUdaje.PolozkaID);
    EXPECT_EQ(2, p->Cislo);
    EXPECT_STREQ("dlazba", (const char*)p->Nazev);
    EXPECT_EQ(1, p->Vrstvy.Count);
    EXPECT_EQ(1, kat.Komponenty.Count);
    delete a;

    // Constructions held before are gone even when the archive has none.
    a = Precti(Archiv(1, {}, {}, {}));
    ASSERT_NE(nullptr, a);
    PrevezmiKatalogPodlahV10(Uloha->KUPdl, *a);
    EXPECT_EQ(0, kat.Konstrukce.Count);
    EXPECT_EQ(0, kat.Povrchy.Count);
    EXPECT_EQ(0, kat.Komponenty.Count);
    delete a;
}

TEST_F(ArchivV10, PipeTypesTheCatalogueLacksAreAdded)
{
    // A catalogue of its own: the job's keeps what other tests put there.
    CKUZak zak;
    struct
    {
        double drsnost, ocekavana;
    } pripady[] = {{12.0, 12.0}, {100.0, 100.0}, {0.0, 0.0}, {150.0, 11.0}, {-1.0, 11.0}};
    for (auto& p : pripady) {
        SCOPED_TRACE(p.drsnost);
        zak.Inicializuj();
        drsnostTrubky = p.drsnost;
        std::unique_ptr<CDataV10> a(Precti(Archiv(2, {}, {}, {})));
        drsnostTrubky = 12.0;
        ASSERT_NE(nullptr, a.get());
        PrevezmiTypyTrubekV10(zak, *a);
        structKatUdaje k;
        k.ClassID = 14831;
        StrCpyN(k.Soubor, "TRUBKY.knt", sizeof k.Soubor);
        k.ModelID = 1;
        k.TypID = 2;
        k.PolozkaID = 3;
        CKUTrubky* t = dynamic_cast<CKUTrubky*>(zak.Najdi(k));
        ASSERT_NE(nullptr, t);
        EXPECT_EQ(p.ocekavana, t->Drsnost);
        EXPECT_EQ(11.0, t->DrsnostKat);
        EXPECT_EQ(2, t->TypID);
        EXPECT_EQ(13.0, t->Lambda);
        EXPECT_EQ(21.0, t->S);
        EXPECT_EQ(22, t->Rezerva1);
        EXPECT_EQ(28, t->MSR);
        EXPECT_EQ(29, t->Zivotnost);
        EXPECT_EQ(35, t->ZadavatS);
        ASSERT_EQ(1, t->Prumery.Count);
        CDNTrubky* r = t->Prumery.Array.At(0);
        EXPECT_EQ(t, r->Typ);
        EXPECT_EQ(3, r->DN);
        EXPECT_EQ(0.0125, r->d2f);
        EXPECT_EQ(16.0, r->d1);
        EXPECT_EQ(2.0, r->s);
        EXPECT_EQ(20, r->PotlaceniVyberu);

        // A second import finds the type and adds nothing.
        PrevezmiTypyTrubekV10(zak, *a);
        EXPECT_EQ(t, zak.Najdi(k));
        EXPECT_EQ(1, t->Prumery.Count);
    }
}

TEST_F(ArchivV10, InsulationTypesTheCatalogueLacksAreAdded)
{
    CKUZak zak;
    std::unique_ptr<CDataV10> a(Precti(Archiv(2, {}, {}, {})));
    ASSERT_NE(nullptr, a.get());
    for (int kolo = 0; kolo < 2; kolo++) {
        // The second import finds both types and adds nothing.
        PrevezmiTypyIzolaceV10(zak, *a);
        for (int id = 1; id <= 2; id++) {
            SCOPED_TRACE(id);
            structKatUdaje k;
            k.ClassID = 14840;
            StrCpyN(k.Soubor, "izolace.knt", sizeof k.Soubor);
            k.ModelID = id;
            CKUIzolace* iz = dynamic_cast<CKUIzolace*>(zak.Najdi(k));
            ASSERT_NE(nullptr, iz);
            EXPECT_EQ(id, iz->KC);
            EXPECT_STREQ("a", (const char*)iz->Znacka);
            EXPECT_STREQ("c", iz->ZkratkaZnacky);
            ASSERT_EQ(1, iz->Rady.Count);
            CRadaIzolace* r = iz->Rady.Array.At(0);
            EXPECT_EQ(iz, r->Izolace);
            EXPECT_EQ(id, r->Cislo0);
            EXPECT_STREQ("rada", (const char*)r->Znacka);
            EXPECT_STREQ("r", r->KCDos);
            EXPECT_STREQ("c", (const char*)r->Material);
            EXPECT_EQ(12, r->tMax);
            EXPECT_EQ(14.0, r->Lambda);
            EXPECT_EQ(18.0, r->Hodnota3);
            EXPECT_STREQ("f", (const char*)r->SouborKat);
            ASSERT_EQ(1, r->Rozmery.Count);
            CDNIzolace* d = r->Rozmery.Array.At(0);
            EXPECT_EQ(r, d->Rada);
            EXPECT_EQ(id * 10, d->Cislo0);
            EXPECT_EQ(1.0, d->d2);
            EXPECT_EQ(4.0, d->Hodnota5);
            EXPECT_STREQ("b", d->Text2);
            EXPECT_EQ(14, d->Cislo5); // archive field 13 is not taken
            EXPECT_EQ(14, d->Cislo6);
        }
    }
}

TEST_F(ArchivV10, ValveTypesTheCatalogueLacksAreAdded)
{
    CKUZak zak;
    std::unique_ptr<CDataV10> a(Precti(Archiv(2, {}, {}, {})));
    ASSERT_NE(nullptr, a.get());
    structKatUdaje k;
    k.ClassID = 14821;
    StrCpyN(k.Soubor, "ventily.knt", sizeof k.Soubor);
    k.ModelID = 7;
    k.TypID = 8;
    k.PolozkaID = 9;
    for (int kolo = 0; kolo < 2; kolo++) {
        // The second import finds the type by its whole reference and adds nothing.
        PrevezmiTypyVentiluV10(zak, *a);
        CKUVentilu* v = dynamic_cast<CKUVentilu*>(zak.Najdi(k));
        ASSERT_NE(nullptr, v);
        EXPECT_EQ(9, v->KatUdaje.PolozkaID);
        EXPECT_EQ(2, v->Priznaky);
        EXPECT_EQ(3, v->KC);
        EXPECT_EQ(4, v->Model);
        EXPECT_EQ(5, v->Kod);
        EXPECT_STREQ("v", v->Zkratka);
        EXPECT_STREQ("v", v->ZkratkaZnacky);
        ASSERT_EQ(1, v->SeznamDN.Count);
        CDNVentilu* d = v->SeznamDN.Array.At(0);
        EXPECT_EQ(v, d->Typ);
        EXPECT_EQ(15, d->Rezerva);
        EXPECT_EQ(3, d->DN);
        EXPECT_EQ(5.0, d->kvs);
        EXPECT_EQ(8.0, d->Parametr4);
        EXPECT_EQ(14, d->Fc);
        EXPECT_EQ(9.0, d->Parametr5);
        EXPECT_EQ(10.0, d->Parametr1);
        EXPECT_EQ(11.0, d->NpMax);
        EXPECT_EQ(12.0, d->Vmin);
        EXPECT_EQ(13.0, d->Vmax);
        EXPECT_EQ(15, d->SetD);
        EXPECT_EQ(17, d->Parametr6);
        EXPECT_STREQ("DN15", d->Rozmer);
        ASSERT_EQ(1, d->NastaveniA.Count);
        EXPECT_STREQ("1", d->NastaveniA.Array.At(0)->Pr);
        EXPECT_EQ(8.0, d->NastaveniA.Array.At(0)->Parametr);
        ASSERT_EQ(1, d->NastaveniB.Count);
        EXPECT_EQ(4.0, d->NastaveniB.Array.At(0)->V);
    }
}

// ---- Taking a V10 room over into an existing room ----------------------------------------

TEST_F(ArchivV10, ImportIntoARoomSplitsTheNumberAndFillsWhatIsMissing)
{
    struct
    {
        const char* cislo;
        int podlazi;
        double ap, r1, r2;
        const char* ocCislo;
        char ocIndex;
        int ocPodlazi;
        double ocAp;
    } pripady[] = {
        {"12A", (int)0x80000000, 0.0, 4.0, 3.5, "12", 'a', (int)0x80000000, 14.0},
        {"205", (int)0x80000000, NoValue, 4.0, NoValue, "205", 'q', 2, 1.0},
        {"1205", (int)0x80000000, 20.0, 0.0, 0.0, "1205", 'q', 12, 20.0},
        {"A12", 5, 20.0, 0.0, 0.0, "a12", 'q', 5, 20.0},
    };
    for (auto& p : pripady) {
        SCOPED_TRACE(p.cislo);
        MistnostV10 m;
        m.cislo = p.cislo;
        m.podlazi = p.podlazi;
        m.ap = p.ap;
        m.r1 = p.r1;
        m.r2 = p.r2;
        m.aup = NoValue;
        m.flags = 0xC0000004u | 0x100;
        m.okna = {Okno("O1", 1.0, 2.0, 0.6)};
        CDataV10* a = Precti(Archiv(0, {}, {Skupina(1, 0, {m.Bajty(1)})}, {}));
        ASSERT_NE(nullptr, a);
        CDataV10_Mistnost* zm = a->ProvozniSkupiny.Array.At(0)->Mistnosti.Array.At(0);
        CMistnost r;
        r.Index = 'q';
        r.Podlazi = (int)0x80000000;
        r.Import(zm);
        EXPECT_STREQ(p.ocCislo, r.Cislo);
        EXPECT_EQ(p.ocIndex, r.Index);
        EXPECT_EQ(p.ocPodlazi, r.Podlazi);
        EXPECT_DOUBLE_EQ(p.ocAp, r.Ap);
        EXPECT_DOUBLE_EQ(RoundToDecimals(p.ocAp, 2), r.Aup); // missing archive area: Ap
        EXPECT_EQ(0x00C00100u, r.Flags);
        EXPECT_STREQ("id-101", (const char*)r.GbXmlID);
        EXPECT_EQ(800.0, r.HodnotaA); // the room had no value of its own: Qcm_H
        EXPECT_EQ(0, r.PocetTeles);   // no radiators, one window, into an existing room
        EXPECT_EQ(1, r.PocetOken);
        EXPECT_EQ(0.7, r.PodilPlochyKS);
        EXPECT_EQ(0, r.Telesa.Count);
        delete a;
    }

    // The same room built new wants one radiator under each window.
    MistnostV10 m;
    m.okna = {Okno("O1", 1.0, 2.0, 0.6)};
    m.flags = 0x400 | 0x8;
    CDataV10* a = Precti(Archiv(0, {}, {Skupina(1, 0, {m.Bajty(1)})}, {}));
    ASSERT_NE(nullptr, a);
    CMistnost nova(*a->ProvozniSkupiny.Array.At(0)->Mistnosti.Array.At(0));
    EXPECT_EQ((int)0x80000000, nova.PocetTeles);
    EXPECT_EQ(0x8u, nova.Flags);
    delete a;
}

// ---- Damaged archives --------------------------------------------------------------------

// The good archive that the damage tests spoil, after one group of another archive has been
// taken into the job; a refused archive must leave that group as it is.
Bytes DobryArchivVedleSkupiny()
{
    MistnostV10 m = PlnaMistnost();
    DoUlohy(*std::unique_ptr<CDataV10>(Precti(Archiv(0, {}, {Skupina(9, 0, {MistnostV10().Bajty(0)})}, {}))), 'a');
    return Archiv(2, {KatalogTeles("radiatory.knt", 11, 1234.0)}, {Skupina(3, 'x', {m.Bajty(1)})},
                  {Podlazi(2, "2.NP", 3.1)});
}

bool SkupinaJeNezmenena()
{
    CDataTalvek& d = Uloha->DataTalvek;
    return d.ProvozniSkupiny.Count == 1 && d.ProvozniSkupiny.Array.At(0)->Cislo == 9 &&
           d.ProvozniSkupiny.Array.At(0)->Mistnosti.Count == 1;
}

TEST_F(ArchivV10, ArchiveCutShortAnywhereIsRefusedAndChangesNothing)
{
    const Bytes dobry = DobryArchivVedleSkupiny();
    auto nezmenena = SkupinaJeNezmenena;
    ASSERT_TRUE(nezmenena());

    // Cuts of the file short of its end: every length through the header and the catalogue list
    // (244 bytes and its records), then every third length (each residue of the 2-, 4- and
    // 8-byte fields), and the file less its last byte.
    std::vector<size_t> delky;
    for (size_t d = 0; d < dobry.size(); d += d < 400 ? 1 : 3) delky.push_back(d);
    delky.push_back(dobry.size() - 1);
    for (size_t delka : delky) {
        CString chyba;
        CDataV10* a = Precti(Bytes(dobry.begin(), dobry.begin() + delka), &chyba);
        EXPECT_EQ(nullptr, a) << delka;
        delete a;
        EXPECT_FALSE(chyba.IsEmpty()) << delka;
    }
    ASSERT_TRUE(nezmenena());
}

TEST_F(ArchivV10, DamagedArchiveIsRefusedAndChangesNothing)
{
    const Bytes dobry = DobryArchivVedleSkupiny();
    auto nezmenena = SkupinaJeNezmenena;
    ASSERT_TRUE(nezmenena());


    // Offsets in the good file: header 4 + 21·4 + 8 + 3·4 + 17·8 = 244, then the catalogue list.
    const size_t katalog = 244;
    auto zmen = [&](size_t kde, std::initializer_list<unsigned char> bajty) {
        Bytes b = dobry;
        size_t i = kde;
        for (unsigned char c : bajty) b[i++] = c;
        return b;
    };
    auto vRoomVektoru = [&](Bytes vazba) {
        MistnostV10 d = PlnaMistnost();
        d.vazby = {vazba};
        return Archiv(2, {}, {Skupina(3, 'x', {d.Bajty(1)})}, {});
    };
    MistnostV10 bezVektoru = PlnaMistnost();
    bezVektoru.okna.clear();
    Bytes spatnaZnacka = Archiv(1, {}, {Skupina(3, 'x', {bezVektoru.Bajty(1)})}, {});
    // The windows' marker is the last 8 bytes before the storeys' list (an empty list: 8 bytes).
    spatnaZnacka[spatnaZnacka.size() - 16] = 0xDB; // 5100 -> 5083
    Bytes zapornyPocet = spatnaZnacka;
    zapornyPocet[zapornyPocet.size() - 16] = 0xEC; // 5100 again
    for (size_t i = 12; i >= 9; i--) zapornyPocet[zapornyPocet.size() - i] = 0xFF; // count -1
    // The bases of the damaged variants read whole.
    for (const Bytes& zaklad : {spatnaZnacka, vRoomVektoru(Vazba("1", 1, 'a', 1.0, 1))}) {
        Bytes b = zaklad;
        if (b.size() == spatnaZnacka.size()) b[b.size() - 16] = 0xEC;
        std::unique_ptr<CDataV10> a(Precti(b));
        EXPECT_NE(nullptr, a.get());
    }
    struct Pripad
    {
        const char* nazev;
        Bytes bajty;
    } pripady[] = {
        {"another class first", zmen(0, {0x03, 0x3A})}, // 14850 -> 14851
        {"an unknown container version", zmen(2, {3})},
        {"a job file's list version", zmen(katalog + 2, {0})},
        {"a catalogue count far beyond the file", zmen(katalog + 4, {0xFF, 0xFF, 0xFF, 0x7F})},
        {"a negative catalogue count", zmen(katalog + 4, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"a storey where a group belongs", Archiv(1, {}, {Podlazi(1, "x", 1.0)}, {})},
        {"a room where a link belongs", vRoomVektoru(MistnostV10().Bajty(1))},
        {"a null record in a vector", vRoomVektoru(Rec().null().b)},
        {"a window vector marker other than 5100", spatnaZnacka},
        {"a negative window count", zapornyPocet},
        {"a catalogue name of 260 characters", [] {
             MistnostV10 d;
             std::string dlouhy(260, 'k');
             d.telesa = {Teleso(dlouhy.c_str(), 1, 0, "x", 1.0, 1.0, 1.0)};
             return Archiv(2, {}, {Skupina(3, 'x', {d.Bajty(1)})}, {});
         }()},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        CString chyba;
        CDataV10* a = Precti(p.bajty, &chyba);
        EXPECT_EQ(nullptr, a);
        delete a;
        EXPECT_FALSE(chyba.IsEmpty());
        EXPECT_TRUE(nezmenena());
    }

    // Not-a-number and infinite values are no damage: the stream reads them as the no-value,
    // and a room taken over from them computes without a floating-point fault.
    MistnostV10 divne;
    divne.qcm = std::nan("");
    divne.ap = INFINITY;
    divne.aup = -INFINITY;
    divne.r1 = std::nan("");
    divne.ti = -INFINITY;
    CDataV10* a = Precti(Archiv(1, {}, {Skupina(3, 'x', {divne.Bajty(1)})}, {}));
    ASSERT_NE(nullptr, a);
    CDataV10_Mistnost* zm = a->ProvozniSkupiny.Array.At(0)->Mistnosti.Array.At(0);
    EXPECT_TRUE(IsNoValue(zm->Qcm_H));
    EXPECT_TRUE(IsNoValue(zm->Ap));
    CMistnost r;
    r.Import(zm);
    EXPECT_TRUE(IsNoValue(r.Qcm_H));
    EXPECT_EQ(1.0, r.Ap);  // no area and one dimension missing
    EXPECT_EQ(1.0, r.Aup); // no adjusted area: Ap
    CMistnost nova(*zm);
    EXPECT_TRUE(IsNoValue(nova.Qcm_H));
    delete a;
}

} // namespace
