// Sections made from the section records of the DOS-era job and drawing files. The records
// are written here byte by byte from their field tables; the reals are the 6-byte reals of
// the DOS compilers, each worked out by hand next to its value.
#include <string.h>

#include <string>

#include "DOSZaznamy.h"
#include "Usek.h"
#include "idstream.h"
#include "prvky_test_util.h"
#include "recordbytes.h"

namespace {

// The 6-byte real: exponent byte e (bias 129), then the 39-bit fraction f, least significant
// byte first, the sign in the top bit of the last byte: value = 2^(e-129) * (1 + f / 2^39).
struct Real48
{
    unsigned char b[6];
};
// 0: e = 0.
const Real48 R_0 = {{0, 0, 0, 0, 0, 0}};
// 0.5 = 2^-1 * 1: e = 128, f = 0.
const Real48 R_0_5 = {{0x80, 0, 0, 0, 0, 0}};
// 1.5 = 2^0 * 1.5: e = 129, f = 0.5 * 2^39 = 2^38, bit 6 of the last byte.
const Real48 R_1_5 = {{0x81, 0, 0, 0, 0, 0x40}};
// 2.5 = 2^1 * 1.25: e = 130, f = 2^37.
const Real48 R_2_5 = {{0x82, 0, 0, 0, 0, 0x20}};
// 3 = 2^1 * 1.5: e = 130, f = 2^38.
const Real48 R_3 = {{0x82, 0, 0, 0, 0, 0x40}};
// 12 = 2^3 * 1.5: e = 132, f = 2^38.
const Real48 R_12 = {{0x84, 0, 0, 0, 0, 0x40}};
// 20 = 2^4 * 1.25: e = 133, f = 2^37.
const Real48 R_20 = {{0x85, 0, 0, 0, 0, 0x20}};
// 87.25 = 349 / 4 = 2^6 * 349/256: f = 93/256 * 2^39 = 93 * 2^31; 93 = 0x5D, so bit 31 is set
// (byte 4 = 0x80) and f >> 32 = 46 = 0x2E.
const Real48 R_87_25 = {{0x87, 0, 0, 0, 0x80, 0x2E}};
// 350 = 2^8 * 1.3671875 = 2^8 * (1 + 47/128): f = 47 * 2^32, byte 5 = 0x2F.
const Real48 R_350 = {{0x89, 0, 0, 0, 0, 0x2F}};
// 1499.5 = 2999 / 2 = 2^10 * 2999/2048: f = 951/2048 * 2^39 = 951 * 2^28 = 0x3B7 << 28, so
// byte 4 = 0x70 and byte 5 = 0x3B.
const Real48 R_1499_5 = {{0x8B, 0, 0, 0, 0x70, 0x3B}};
// -3: as 3 with the sign bit.
const Real48 R_minus3 = {{0x82, 0, 0, 0, 0, 0xC0}};

// The pieces of the old records.
struct Dos : Rec
{
    Dos& i32(int v)
    {
        Rec::i32(v);
        return *this;
    }
    Dos& i16(int v)
    {
        Rec::i16(v);
        return *this;
    }
    Dos& u8(int v)
    {
        Rec::u8(v);
        return *this;
    }
    Dos& obj(int classId, int version)
    {
        Rec::obj(classId, version);
        return *this;
    }
    Dos& null()
    {
        Rec::null();
        return *this;
    }
    Dos& raw(const Bytes& other)
    {
        Rec::raw(other);
        return *this;
    }
    Dos& real(const Real48& r)
    {
        b.insert(b.end(), r.b, r.b + 6);
        return *this;
    }
    Dos& reals(int n)
    {
        for (int i = 0; i < n; i++) real(R_0);
        return *this;
    }
    Dos& words(int n)
    {
        for (int i = 0; i < n; i++) i16(0);
        return *this;
    }
    Dos& zeros(int n)
    {
        for (int i = 0; i < n; i++) u8(0);
        return *this;
    }
    // shortint: one signed byte.
    Dos& sh(int v) { return u8(v & 0xFF); }
    // string[k]: a length byte and always k characters.
    Dos& str(int k, const char* s)
    {
        size_t n = strlen(s);
        u8((int)n);
        b.insert(b.end(), s, s + n);
        return zeros(k - (int)n);
    }
    // text(k): a length byte and the characters.
    Dos& txt(const char* s)
    {
        Rec::s8(s);
        return *this;
    }
    // List header: code and version.
    Dos& header(int code, int version) { return i16(code).i16(version); }
    // The tail after some lists: a longint and a text(20).
    Dos& tail() { return i32(0).txt("konec"); }
    Dos& end() { return null(); }
    Dos& add(const Dos& d) { return raw(d.b); }
};

// A line item of the job file (2001): two longints and ten words.
Dos UseckaZorva()
{
    Dos d;
    d.obj(2001, 0).i32(5).i32(6).words(10);
    return d;
}

// A text item of the job file (2003).
Dos TextZorva()
{
    Dos d;
    d.obj(2003, 0).i32(0).i32(0).words(6).txt("popis").sh(1).sh(2);
    return d;
}

// A used fitting (2111): flags word, string[6], text(25) name, text(3) code, three text(6),
// ζ, count.
Dos Fitinka(int priznaky, const char* nazev, const char* kod, const Real48& dzeta, int pocet)
{
    Dos d;
    d.obj(2111, 0).i16(priznaky).str(6, "xx").txt(nazev).txt(kod).txt("a").txt("").txt("b").real(dzeta).sh(pocet);
    return d;
}

// A valve (2102, version 0).
Dos Ventil()
{
    Dos d;
    d.obj(2102, 0).i32(0).txt("V1").reals(5).txt("ab").txt("c").txt("").txt("").txt("").txt("").txt("").txt("15").reals(1).words(1);
    return d;
}

// "Oblouček 90°" in the DOS code page: č is 0x87, ° is 0xF8.
const char NazevDos[] = "Oblou\x87" "ek 90\xF8";

// Return pipe of the job file (2012, version 1): flags 0x10 and 0x80, one fitting of the old
// code 29 (an elbow), DN "25", insulated diameter "60", 18 °C, 2500 Pa, 20 m, ζ 1.5.
Dos ZpateckaZorva(int verze)
{
    Dos d;
    d.obj(2012, verze).i32(0x10 | 0x80).i32(0).words(6);
    if (verze >= 1)
        d.header(2025, 0).i16(0).i16(1).add(Fitinka(2, "Koleno", "A29", R_0_5, 4));
    else
        d.add(Fitinka(2, "Koleno", "A29", R_0_5, 4)).end();  // the oldest list: no header
    d.str(3, "25").str(3, "60").str(3, "").str(3, "").sh(18).i32(2500).real(R_20).real(R_1_5).reals(1).zeros(1).reals(6).i32(0).null();
    return d;
}

// Load of the job file (2011, version 1).
Dos ZatezZorva()
{
    Dos d;
    d.obj(2011, 1).i32(0x100).i32(0).words(9).header(2024, 0).i16(0).i16(1).add(TextZorva()).tail();
    d.null().txt("1-01").txt("").txt("").i32(0).words(1).sh(0).sh(0).reals(4).sh(0).sh(0).zeros(10).null().sh(0);
    return d;
}

// Section of the job file (2013): number 7 after 6, third number 12; flags 0x40, 0x8000000 and
// 0x40000000; a line, four fittings (two marked for the calculation, one of them without a
// code), an absent list, a result record, the return pipe, the load, storey 3, DN "20",
// insulated diameter "48", 12 m, ζ 2.5, Q 1499.5 W, 4321 Pa, -5 °C, 350 kg/h, 87.25 Pa/m.
Dos UsekZorva(bool sZpateckou = true, bool seZatezi = true, int verzeZpatecky = 1)
{
    Dos d;
    d.obj(2013, 0).i32(0x40 | 0x8000000 | 0x40000000).i32(0).words(6);
    d.header(2020, 0).add(UseckaZorva()).end().tail();
    d.header(2025, 0).i16(0).i16(4);
    d.add(Fitinka(2, NazevDos, "A7", R_1_5, 2));    // old code 7: kind 12
    d.add(Fitinka(0, "nepocitat", "A7", R_1_5, 1)); // not marked
    d.add(Fitinka(2, "bez kodu", "", R_1_5, 1));    // no code: no resistance
    d.add(Fitinka(3, "Ohyb", "B22", R_2_5, 3));     // old code 22: kind 22
    d.header(2020, 0xFFFF);                          // absent: nothing more of it
    d.obj(2018, 0).reals(8).i32(0);                  // section results, dropped
    d.i16(7).i16(6).i16(12);
    if (sZpateckou)
        d.add(ZpateckaZorva(verzeZpatecky));
    else
        d.null();
    if (seZatezi)
        d.add(ZatezZorva());
    else
        d.null();
    d.txt("abc").real(R_3).zeros(1).str(3, "I01").str(3, "48").str(3, "P02").str(3, "").str(3, "20");
    d.reals(1).real(R_12).real(R_2_5).real(R_1499_5).i32(4321).i32(0).sh(-5).reals(3).real(R_350).real(R_87_25);
    d.reals(6).zeros(14).add(Ventil()).null().null();
    return d;
}

// Reads one section record and checks that the reader stopped right before the mark after it.
template <class T>
bool CtiZaznam(const Bytes& zaznam, T& usek, BOOL (*registruj)(CIdStream&), const char* soubor)
{
    Dos d;
    d.raw(zaznam).i32(0x5A5A5A5A);
    if (!ZapisSoubor(std::string("model_files\\") + soubor, d.b)) return false;
    CIdStream s;
    if (!registruj(s) || !s.Open((std::string("model_files\\") + soubor).c_str(), "rb")) return false;
    BOOL ok = s.Get(usek);
    int znacka = 0;
    ok = ok && s.Read(&znacka, 4) && znacka == 0x5A5A5A5A;
    return s.Close2() && ok;
}

class UsekDOSTest : public PrvkyTest
{
};

TEST_F(UsekDOSTest, JobFileSectionRecordIsReadWithItsObjects)
{
    CDOSZorva_Usek z;
    ASSERT_TRUE(CtiZaznam(UsekZorva().b, z, RegistrujTridyDOSUseku, "dos_usek.bin"));
    EXPECT_EQ(z.cislo, 7);
    EXPECT_EQ(z.pcislo, 6);
    EXPECT_EQ(z.xcislo, 12);
    EXPECT_EQ(z.usecky.Count, 1);
    ASSERT_EQ(z.fitinky.Count, 4);
    const CDOSZorva_PouzFitinek* f = dynamic_cast<const CDOSZorva_PouzFitinek*>(z.fitinky.At(0));
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(f->nazev, "Oblouček 90°");  // converted to code page 1250
    EXPECT_STREQ(f->kod, "A7");
    EXPECT_DOUBLE_EQ(f->dzeta, 1.5);
    EXPECT_EQ(f->pocet, 2);
    EXPECT_STREQ(z.dn, "20");
    EXPECT_STREQ(z.prumerIzolace, "48");
    EXPECT_STREQ(z.potrubi, "P02");
    EXPECT_EQ(z.udajUseku6, -5);
    const CDOSZorva_Zatez* zatez = dynamic_cast<const CDOSZorva_Zatez*>(z.zatez);
    ASSERT_NE(zatez, nullptr);
    EXPECT_STREQ(zatez->nazev, "1-01");
    EXPECT_EQ(zatez->texty.Count, 1);
    const CDOSZorva_Ventil* v = dynamic_cast<const CDOSZorva_Ventil*>(z.ventil);
    ASSERT_NE(v, nullptr);
    EXPECT_STREQ(v->kod, "V1");
    EXPECT_STREQ(v->dn, "15");
}

TEST_F(UsekDOSTest, SupplySectionFromTheJobFile)
{
    CDOSZorva_Usek z;
    ASSERT_TRUE(CtiZaznam(UsekZorva().b, z, RegistrujTridyDOSUseku, "dos_privod.bin"));
    CUsek u;
    u.Priznaky = 0x80000000u;  // what the section held before goes
    u.NactiZDOS(&z, 0);
    EXPECT_EQ(u.cislo, 7);
    EXPECT_EQ(u.pcislo, 6);
    EXPECT_EQ(u.xcislo, 12);
    // 0x40: fixed DN and T-piece 1; 0x40000000: fixed insulation; 0x8000000: T-piece at the
    // end, 2, the later mark winning.
    EXPECT_EQ(u.Priznaky, 0x10u | 0x20u | 0x1000u | 0x2000u);
    EXPECT_EQ(u.stredni_vyvod_Tkusu, 2);
    EXPECT_DOUBLE_EQ(u.delka, 12.0);
    EXPECT_DOUBLE_EQ(u.zadany_soucinitel_Z, 2.5);
    EXPECT_DOUBLE_EQ(u.tOkoli, -5.0);
    EXPECT_EQ(u.dpVl, 4321);
    EXPECT_EQ(u.DN, 20);
    EXPECT_EQ(u.DNIzolace, 48);
    EXPECT_DOUBLE_EQ(u.M, 350.0);
    EXPECT_EQ(u.Q, 1500);  // 1499.5 rounded half away from zero
    EXPECT_DOUBLE_EQ(u.R, 87.25);
    EXPECT_DOUBLE_EQ(u.PodlaziHodnota, 3.0);
    // The two marked fittings with a code, in order: old code 7 is kind 12, 22 is kind 22.
    ASSERT_EQ(u.Odpory.Array.Count, 2);
    const COdporZ* a = u.Odpory.Array.At(0);
    EXPECT_EQ(a->typ, 12);
    EXPECT_DOUBLE_EQ(a->dzeta, 1.5);
    EXPECT_EQ(a->pocet, 2);
    EXPECT_STREQ(a->nazev, "Oblouček 90°");
    const COdporZ* b = u.Odpory.Array.At(1);
    EXPECT_EQ(b->typ, 22);
    EXPECT_DOUBLE_EQ(b->dzeta, 2.5);
    EXPECT_EQ(b->pocet, 3);
    EXPECT_STREQ(b->nazev, "Ohyb");
}

TEST_F(UsekDOSTest, ReturnSectionFromTheReturnPipe)
{
    CDOSZorva_Usek z;
    ASSERT_TRUE(CtiZaznam(UsekZorva().b, z, RegistrujTridyDOSUseku, "dos_zpatecka.bin"));
    CUsek u;
    u.NactiZDOS(&z, 1);
    EXPECT_EQ(u.cislo, 7);
    EXPECT_EQ(u.pcislo, 6);
    EXPECT_EQ(u.xcislo, 0);  // the supply section's own
    // Return flag; the pipe's 0x10 fixed DN and 0x80 T-piece 3; the record's 0x8000000 T-piece
    // at the end with 2, which comes later and wins. The record's 0x40 is a supply mark.
    EXPECT_EQ(u.Priznaky, 0x2u | 0x10u | 0x3000u);
    EXPECT_EQ(u.stredni_vyvod_Tkusu, 2);
    EXPECT_DOUBLE_EQ(u.delka, 20.0);
    EXPECT_DOUBLE_EQ(u.zadany_soucinitel_Z, 1.5);
    EXPECT_DOUBLE_EQ(u.tOkoli, 18.0);
    EXPECT_EQ(u.dpVl, 2500);
    EXPECT_EQ(u.DN, 25);
    EXPECT_EQ(u.DNIzolace, 60);
    EXPECT_DOUBLE_EQ(u.M, 0.0);  // flows and outputs belong to the supply side
    EXPECT_EQ(u.Q, 0);
    ASSERT_EQ(u.Odpory.Array.Count, 1);
    EXPECT_EQ(u.Odpory.Array.At(0)->typ, 21);  // old code 29: elbow
    EXPECT_DOUBLE_EQ(u.Odpory.Array.At(0)->dzeta, 0.5);
    EXPECT_EQ(u.Odpory.Array.At(0)->pocet, 4);
}

TEST_F(UsekDOSTest, MissingReturnPipeLoadOrRecord)
{
    CDOSZorva_Usek z;
    ASSERT_TRUE(CtiZaznam(UsekZorva(false, false).b, z, RegistrujTridyDOSUseku, "dos_bez.bin"));
    EXPECT_EQ(z.zpatecka, nullptr);
    EXPECT_EQ(z.zatez, nullptr);
    CUsek u;
    u.delka = 99.0;
    u.NactiZDOS(&z, 1);
    // Only the numbers: no return flag, no values; no load, no T-piece entry.
    EXPECT_EQ(u.cislo, 7);
    EXPECT_EQ(u.pcislo, 6);
    EXPECT_EQ(u.Priznaky, 0u);
    EXPECT_EQ(u.stredni_vyvod_Tkusu, 0);
    EXPECT_DOUBLE_EQ(u.delka, 0.0);
    // Without a load the supply marks still set the T-piece values that their rows give.
    u.NactiZDOS(&z, 0);
    EXPECT_EQ(u.stredni_vyvod_Tkusu, 2);
    u.NactiZDOS(static_cast<const CDOSZorva_Usek*>(nullptr), 0);
    EXPECT_EQ(u.cislo, 0);
    EXPECT_DOUBLE_EQ(u.delka, 0.0);
    EXPECT_EQ(u.Odpory.Array.Count, 0);
}

// The mark bits of both formats, on records made in memory: section flags and T-piece value.
TEST_F(UsekDOSTest, MarkBitsOfBothFormats)
{
    const struct
    {
        int format, zpatecka;
        unsigned zaznam, cast;
        bool zatez;
        unsigned priznaky;
        int tkus;
    } pripady[] = {
        // first format, supply: 0x40 is the fixed DN and T-piece 1 at once
        {1, 0, 0x40, 0, false, 0x1010, 1},
        {1, 0, 0x80, 0, true, 0x3000, 3},
        {1, 0, 0x4000000, 0, false, 0x1000, 1},
        {1, 0, 0x40000000, 0, false, 0x20, 0},
        {1, 0, 0, 0, true, 0, 1},
        // first format, return: the pipe's own word, then the record's
        {1, 1, 0, 0x200, false, 0x22, 0},
        {1, 1, 0x4000000, 0x40, false, 0x1002, 1},
        {1, 1, 0x40, 0x80, false, 0x3002, 3},
        // second format, supply: only flags; the T-piece value is the load's
        {2, 0, 0x2000, 0, false, 0x1000, 0},
        {2, 0, 0x800000, 0, true, 0x3000, 1},
        {2, 0, 0x40 | 0x2000000, 0, false, 0x2010, 0},
        // second format, return
        {2, 1, 0, 0x80, false, 0x1002, 1},
        {2, 1, 0x2000000, 0x100, false, 0x3002, 2},
        {2, 1, 0, 0x40, false, 0x2, 0},
    };
    for (const auto& k : pripady)
    {
        CUsek u;
        if (k.format == 1)
        {
            CDOSZorva_Usek z;
            z.priznaky = (int)k.zaznam;
            CDOSZorva_Zpatecka* c = new CDOSZorva_Zpatecka;
            c->priznaky = (int)k.cast;
            z.zpatecka = c;
            if (k.zatez) z.zatez = new CDOSZorva_Zatez;
            u.NactiZDOS(&z, k.zpatecka);
        }
        else
        {
            CDOSVKR_Usek z;
            z.priznaky = (int)k.zaznam;
            CDOSVKR_Zpatecka* c = new CDOSVKR_Zpatecka;
            c->priznaky = (int)k.cast;
            z.zpatecka = c;
            if (k.zatez) z.zatez = new CDOSVKR_Zatez;
            u.NactiZDOS2(&z, k.zpatecka);
        }
        EXPECT_EQ(u.Priznaky, k.priznaky) << k.format << " " << k.zpatecka << " " << std::hex << k.zaznam << " " << k.cast;
        EXPECT_EQ(u.stredni_vyvod_Tkusu, k.tkus) << k.format << " " << k.zpatecka << " " << std::hex << k.zaznam;
    }
}

TEST_F(UsekDOSTest, OldestReturnPipeDropsItsFittings)
{
    CDOSZorva_Usek z;
    ASSERT_TRUE(CtiZaznam(UsekZorva(true, true, 0).b, z, RegistrujTridyDOSUseku, "dos_zpatecka0.bin"));
    CUsek u;
    u.NactiZDOS(&z, 1);
    EXPECT_EQ(u.Odpory.Array.Count, 0);
    EXPECT_DOUBLE_EQ(u.delka, 20.0);  // the fields after the dropped list are in place
    EXPECT_EQ(u.DN, 25);
}

TEST_F(UsekDOSTest, RecordEndingInsideFails)
{
    Bytes b = UsekZorva().b;
    b.resize(b.size() - 30);
    ZapisSoubor("model_files\\dos_kratky.bin", b);
    CIdStream s;
    ASSERT_TRUE(RegistrujTridyDOSUseku(s));
    ASSERT_TRUE(s.Open("model_files\\dos_kratky.bin", "rb"));
    CDOSZorva_Usek z;
    EXPECT_FALSE(s.Get(z));
    s.Close2();
}

// ---- drawing files -------------------------------------------------------------------------------------

// The base fields of every drawing element: flags, a longint and eight words.
Dos& Zaklad(Dos& d, int priznaky)
{
    d.i32(priznaky).i32(0);
    return d.words(8);
}

// A placed element's own fields after its base: the graphics lists, here with a line and a
// circle in them, and its outline.
Dos& Prvek(Dos& d)
{
    d.words(2).reals(1).words(8).sh(0).i32(0).i32(0);
    d.header(2024, 0).i16(0).i16(0).tail();
    d.header(2024, 0xFFFF);
    Dos usecka;
    usecka.obj(2001, 0);
    Zaklad(usecka, 0).words(4);
    Dos kruh;
    kruh.obj(2002, 0);
    Zaklad(kruh, 0).words(6);
    d.header(2020, 0).add(usecka).add(kruh).end().tail();
    d.header(2020, 0).end().tail();
    Dos obrys;
    obrys.obj(2051, 0);
    Zaklad(obrys, 0).txt("obrys").words(5).header(2020, 0).add(usecka).end().tail();
    return d.add(obrys);
}

Dos ZatezVKR()
{
    Dos d;
    d.obj(2011, 0);
    Zaklad(d, 0x100);
    Prvek(d).txt("2-03").txt("KC").txt("spec").i32(0).words(1).sh(0).sh(0).reals(4).sh(0).null().sh(0);
    return d;
}

// Return pipe of a drawing (2012): flags 0x10 and 0x100 (T-piece 3), DN "32", 18 °C, 2500 Pa,
// 20 m, ζ 3, one fitting of the old code 29.
Dos ZpateckaVKR()
{
    Dos d;
    d.obj(2012, 0);
    Zaklad(d, 0x10 | 0x100).header(2020, 0).end().tail();
    d.str(3, "32").str(3, "76").str(3, "").str(3, "").sh(18).i32(2500).real(R_20).real(R_3).reals(1).zeros(1).reals(6).i32(0).null();
    d.header(2026, 0).i16(0).i16(1).add(Fitinka(2, "Koleno", "A29", R_0_5, 1));
    return d;
}

// Section of a drawing (2013): flags 0x40 (fixed DN), 0x2000 and 0x800000 (T-piece marks of
// the drawing) and 0x1000000; DN "15", 8 m, ζ -3, 350 kg/h.
Dos UsekVKR()
{
    Dos d;
    d.obj(2013, 0);
    Zaklad(d, 0x40 | 0x2000 | 0x800000 | 0x1000000);
    Dos text;
    text.obj(2003, 0);
    Zaklad(text, 0).txt("T").sh(0).sh(0).words(2);
    d.header(2020, 0).add(text).end().tail().header(2020, 0xFFFF);
    d.header(2026, 0).i16(0).i16(1).add(Fitinka(2, NazevDos, "A7", R_1_5, 1));
    d.header(2020, 0xFFFF).header(2020, 0).end().tail().header(2020, 0xFFFF);
    d.null().null();
    d.i16(3).i16(2).i16(9).add(ZpateckaVKR()).add(ZatezVKR());
    d.txt("").real(R_1_5).zeros(1).str(3, "").str(3, "").str(3, "").str(3, "").str(3, "15");
    d.reals(1).real(R_12).real(R_minus3).real(R_0).i32(0).i32(0).sh(20).reals(3).real(R_350).real(R_0);
    d.reals(6).zeros(14).null().null().null();
    return d;
}

TEST_F(UsekDOSTest, SectionsFromADrawingFile)
{
    CDOSVKR_Usek z;
    ASSERT_TRUE(CtiZaznam(UsekVKR().b, z, RegistrujTridyDOSVKRUseku, "vkr_usek.bin"));
    const CDOSVKR_Zatez* zatez = dynamic_cast<const CDOSVKR_Zatez*>(z.zatez);
    ASSERT_NE(zatez, nullptr);
    EXPECT_STREQ(zatez->nazev, "2-03");
    EXPECT_STREQ((const char*)zatez->specifikaceRadiatoru, "spec");

    CUsek p;
    p.NactiZDOS2(&z, 0);
    EXPECT_EQ(p.cislo, 3);
    EXPECT_EQ(p.pcislo, 2);
    EXPECT_EQ(p.xcislo, 9);
    // 0x40 fixed DN; 0x2000, 0x800000 and 0x1000000 the T-piece marks, which leave the value
    // of the load (1).
    EXPECT_EQ(p.Priznaky, 0x10u | 0x1000u | 0x3000u);
    EXPECT_EQ(p.stredni_vyvod_Tkusu, 1);
    EXPECT_EQ(p.DN, 15);
    EXPECT_DOUBLE_EQ(p.delka, 12.0);
    EXPECT_DOUBLE_EQ(p.zadany_soucinitel_Z, -3.0);
    EXPECT_DOUBLE_EQ(p.tOkoli, 20.0);
    EXPECT_DOUBLE_EQ(p.M, 350.0);
    EXPECT_DOUBLE_EQ(p.PodlaziHodnota, 1.5);
    ASSERT_EQ(p.Odpory.Array.Count, 1);
    EXPECT_EQ(p.Odpory.Array.At(0)->typ, 12);
    EXPECT_STREQ(p.Odpory.Array.At(0)->nazev, "Oblouček 90°");

    CUsek r;
    r.NactiZDOS2(&z, 1);
    // The pipe's 0x10 and 0x100 (T-piece 3), then the record's 0x1000000 (T-piece 1) wins.
    EXPECT_EQ(r.Priznaky, 0x2u | 0x10u | 0x3000u);
    EXPECT_EQ(r.stredni_vyvod_Tkusu, 1);
    EXPECT_EQ(r.DN, 32);
    EXPECT_EQ(r.DNIzolace, 76);
    EXPECT_DOUBLE_EQ(r.delka, 20.0);
    EXPECT_DOUBLE_EQ(r.zadany_soucinitel_Z, 3.0);
    EXPECT_DOUBLE_EQ(r.tOkoli, 18.0);
    EXPECT_EQ(r.dpVl, 2500);
    ASSERT_EQ(r.Odpory.Array.Count, 1);
    EXPECT_EQ(r.Odpory.Array.At(0)->typ, 21);
}

} // namespace
