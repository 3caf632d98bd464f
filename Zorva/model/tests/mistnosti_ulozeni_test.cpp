// The stored room data: the newest records written and read back byte for byte, every older
// room version read into the right members with what its reader completes, and the older
// records of the container, group, link, window and radiator.
//
// The records are built here byte by byte from the record tables, with a kind for every
// position of the newest room record; this code knows nothing of the readers.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "DataTalvek.h"
#include "Plocha.h"
#include "Globals.h"
#include "Uloha.h"
#include "RegistraceUlohy.h"
#include "commdef.h"
#include "mistnosti_test_util.h"
#include "model_test_util.h"
#include "recordbytes.h"

namespace {

using UlozeniMistnosti = MistnostiTest;

BOOL Registruj(CIdStream& s)
{
    return RegistrujTridyUlohy(s, 0);
}


// ---- The room record, position by position ----------------------------------------------

// The kind of each position 1..84 of the newest room record: i int, d double, c char,
// t short text, k catalogue reference, l list.
char Druh(int p)
{
    static const std::set<int> inty = {1,  2,  7,  12, 15, 16, 18, 21, 24, 26, 27, 35, 36, 37,
                                       38, 40, 41, 43, 57, 58, 60, 61, 65, 68, 69, 70, 71};
    static const std::set<int> texty = {3, 4, 5, 6, 17, 46, 76, 77, 78};
    if (inty.count(p)) return 'i';
    if (texty.count(p)) return 't';
    if (p == 28) return 'c';
    if (p == 47 || p == 48) return 'k';
    if (p >= 79) return 'l';
    return 'd';
}

// The distinctive value the fixtures store at a position.
int IntNa(int p)
{
    return p == 1 ? 0x1001 : 1000 + p;
}
double DoubleNa(int p)
{
    return p + 0.25;
}
std::string TextNa(int p)
{
    return p == 3 ? "k12" : "t" + std::to_string(p);
}

std::string Dbl(double x)
{
    char t[40];
    snprintf(t, sizeof t, "%.17g", x);
    return t;
}
std::string Kat(const structKatUdaje& k)
{
    return std::to_string(k.ClassID) + "|" + k.Soubor + "|" + std::to_string(k.ModelID) + "|" +
           std::to_string(k.TypID) + "|" + std::to_string(k.PolozkaID);
}

// The fixture's value at a position as text, in the form of Clen below.
std::string Ulozeno(int p)
{
    switch (Druh(p)) {
    case 'i': return std::to_string(IntNa(p));
    case 'd': return Dbl(DoubleNa(p));
    case 't': return TextNa(p);
    case 'c': return "c";
    case 'k': return std::to_string(14900 + p) + "|kat" + std::to_string(p) + ".knp|" + std::to_string(p) + "|" +
                     std::to_string(p + 1) + "|" + std::to_string(p + 2);
    case 'l': return p <= 81 ? "n1" : "n0"; // one link, window and radiator; other lists empty
    }
    return "";
}

// The room member at a position as text (lists by their counts).
std::string Clen(CMistnost& m, int p)
{
    const int inty[] = {0, (int)m.Flags, m.VolbaC};
    switch (p) {
    case 1: case 2: return std::to_string(inty[p]);
    case 3: return m.Cislo;
    case 4: return m.UzivatelskeCislo;
    case 5: return m.Popis;
    case 6: return m.PoznamkaQjz;
    case 7: return std::to_string(m.Podlazi);
    case 8: return Dbl(m.ti_H);
    case 9: return Dbl(m.Qcm_H);
    case 10: return Dbl(m.Qv_H);
    case 11: return Dbl(m.Pp_H);
    case 12: case 40: return std::to_string(m.ZapocitatQv);
    case 13: return Dbl(m.HodnotaA);
    case 14: return Dbl(m.Qdjm);
    case 15: return std::to_string(m.PocetOken);
    case 16: return std::to_string(m.VolbaA);
    case 17: return m.VytapenaZ;
    case 18: return std::to_string(m.PocetTeles);
    case 19: return Dbl(m.HodnotaB);
    case 20: return Dbl(m.HodnotaC);
    case 21: return std::to_string(m.VolbaD);
    case 22: return Dbl(m.Qzp_H);
    case 23: return Dbl(m.Ap);
    case 24: return std::to_string(m.KQzp);
    case 25: return Dbl(m.Qjz);
    case 26: return std::to_string(m.VolbaE);
    case 27: return std::to_string(m.VolbaG);
    case 28: return m.Index ? std::string(1, m.Index) : std::string("\\0");
    case 29: return Dbl(m.td_H);
    case 30: return Dbl(m.tp);
    case 31: return Dbl(m.tpm_H);
    case 32: return Dbl(m.An1);
    case 33: return Dbl(m.rozmer1);
    case 34: return Dbl(m.rozmer2);
    case 35: return std::to_string(m.VolbaH);
    case 36: return std::to_string(m.VolbaI);
    case 37: return std::to_string(m.cadID);
    case 38: return std::to_string(m.IdB);
    case 39: return Dbl(m.Qpdl);
    case 41: return std::to_string(m.VolbaF);
    case 42: return Dbl(m.Aup);
    case 43: return std::to_string(m.PouzitAup);
    case 44: return Dbl(m.DelkaDilatacniPasky);
    case 45: return Dbl(m.DelkaDilatacniListy);
    case 46: return m.RegulaceMistnosti;
    case 47: return Kat(m.KatKonstrukce);
    case 48: return Kat(m.KatPovrch);
    case 49: return Dbl(m.ti_C);
    case 50: return Dbl(m.Qcm_C);
    case 51: return Dbl(m.Qv_C);
    case 52: return Dbl(m.Pp_C);
    case 53: return Dbl(m.HodnotaD_C);
    case 54: return Dbl(m.HodnotaE_C);
    case 55: return Dbl(m.td_C);
    case 56: return Dbl(m.tpm_C);
    case 57: return std::to_string(m.VolbaJ);
    case 58: return std::to_string(m.VolbaK);
    case 59: return Dbl(m.qcm);
    case 60: return std::to_string(m.QcmZPlochy);
    case 61: return std::to_string(m.VolbaL);
    case 62: return Dbl(m.HodnotaF);
    case 63: return Dbl(m.HodnotaG);
    case 64: return Dbl(m.HodnotaH);
    case 65: return std::to_string(m.RezimM);
    case 66: return Dbl(m.PlochaKS);
    case 67: return Dbl(m.PodilPlochyKS);
    case 68: return std::to_string(m.QPKS_H);
    case 69: return std::to_string(m.QPKS_C);
    case 70: return std::to_string(m.VetsiPrutokOkruhu);
    case 71: return std::to_string(m.VolbaKS);
    case 72: return Dbl(m.tw1KS_H);
    case 73: return Dbl(m.dtKS_H);
    case 74: return Dbl(m.tw1KS_C);
    case 75: return Dbl(m.dtKS_C);
    case 76: return (const char*)m.GbXmlID;
    case 77: return (const char*)m.GbXmlNazev;
    case 78: return (const char*)m.GbXmlPopis;
    case 79: return "n" + std::to_string(m.VytapejiciMistnosti.Count);
    case 80: return "n" + std::to_string(m.Okna.Count);
    case 81: return "n" + std::to_string(m.Telesa.Count);
    case 82: return "n" + std::to_string(m.Plochy.Count);
    case 83: return "n" + std::to_string(m.Panely.Count);
    case 84: return "n" + std::to_string(m.KlimaSystemy.Count);
    }
    return "?";
}

// One element of each of the first three lists: a link of version 2 (heat flow 50 W), a
// window of version 1 and a radiator of version 6; the other lists empty.
void PridejSeznam(Rec& r, int p)
{
    if (p == 79)
        r.list(1).obj(14730, 2).s8("7a").f64(50.0).i32(40).i32(3).u8('b');
    else if (p == 80)
        r.list(1).obj(14740, 1).s8("O1").f64(1.5).f64(2.5).f64(3.5).f64(4.5).f64(5.5);
    else if (p == 81) {
        r.list(1).obj(14810, 6).ident(14811, "tel.knt", 1, 2, 3).i32(0).f64(20.0).f64(70.0).f64(20.0).f64(1.0);
        r.i32(1).s8("x").s8("popis").f64(2.0).f64(3.0).s8("g");
        for (int i = 0; i < 5; i++) r.f64(10.0 + i);
        r.i32(0).f64(800.0).f64(1.0).f64(1.0).f64(1.0).i32(0).f64(4.0);
        r.b.insert(r.b.end(), 6, 0);
        r.i32(0).f64(5.0).s8("").s8("").f64(0.5).i32(77).i32(0x1000).i32(0).i32(0).i32(0);
        r.f64(16.0).f64(2.0).f64(0.0).f64(0.35);
    } else
        r.list(0);
}

// The record of a room version: the positions it stored, in its order; 85 is the value of the
// former floor surface, 86 its three lists.
const std::map<int, std::string> PoziceVerzi = {
    {0, "1-3,5,7-27,81"},
    {1, "1-3,5,7-37,47-48,81,86"},
    {2, "1-3,5,7-37,47-48,39-41,79-81,86"},
    {3, "1-3,5-37,47-48,39-41,79-81,86"},
    {4, "1-3,5-32,85,33-37,47-48,39-41,79-81,86"},
    {5, "1-3,5-32,85,33-37,47-48,39-41,79-81,86"},
    {6, "1-32,85,33-37,47-48,39-41,79-81,86"},
    {7, "1-32,85,33-37,47-48,39-43,79-81,86"},
    {8, "1-32,85,33-38,47-48,39-43,79-81,86"},
    {9, "1-32,85,33-38,47-48,39-46,79-81,86"},
    {10, "1-46,79-82"},
    {11, "1-46,79-82"},
    {12, "1-48,79-82"},
    {13, "1-53,79-82"},
    {14, "1-54,79-82"},
    {15, "1-56,79-82"},
    {16, "1-58,79-82"},
    {17, "1-58,66,79-82"},
    {18, "1-58,66,59-60,79-82"},
    {19, "1-60,65-75,79-82,84"},
    {21, "1-58,66,59-64,79-83"},
    {22, "1-75,79-84"},
    {23, "1-84"},
};

std::vector<int> Pozice(const std::string& popis)
{
    std::vector<int> v;
    size_t i = 0;
    while (i < popis.size()) {
        size_t konec = popis.find(',', i);
        if (konec == std::string::npos) konec = popis.size();
        std::string kus = popis.substr(i, konec - i);
        size_t pomlcka = kus.find('-');
        int od = std::stoi(kus), po = pomlcka == std::string::npos ? od : std::stoi(kus.substr(pomlcka + 1));
        for (int p = od; p <= po; p++) v.push_back(p);
        i = konec + 1;
    }
    return v;
}

// The fields of the positions, with the distinctive values.
Bytes TeloPozic(const std::string& popis)
{
    Rec r;
    for (int p : Pozice(popis)) {
        if (p == 85) {
            r.f64(85.25);
            continue;
        }
        if (p == 86) {
            r.list(0).list(0).list(0);
            continue;
        }
        switch (Druh(p)) {
        case 'i': r.i32(IntNa(p)); break;
        case 'd': r.f64(DoubleNa(p)); break;
        case 't': r.s8(TextNa(p).c_str()); break;
        case 'c': r.u8('c'); break;
        case 'k': r.ident(14900 + p, ("kat" + std::to_string(p) + ".knp").c_str(), p, p + 1, p + 2); break;
        case 'l': PridejSeznam(r, p); break;
        }
    }
    return r.b;
}

// The body of a room record of the version with the distinctive values.
Bytes TeloMistnosti(int verze)
{
    return TeloPozic(PoziceVerzi.at(verze));
}

Bytes ZaznamMistnosti(int verze)
{
    Rec r;
    r.obj(14720, verze).raw(TeloMistnosti(verze));
    return r.b;
}

// What the reader of the version must give at each position.
std::map<int, std::string> Ocekavane(int verze)
{
    CMistnost nova;
    std::map<int, std::string> o;
    for (int p = 1; p <= 84; p++) o[p] = Clen(nova, p);
    std::vector<int> pozice = Pozice(PoziceVerzi.at(verze));
    for (int p : pozice)
        if (p <= 84) o[p] = Ulozeno(p);
    // Positions 12 and 40 are one member: the later one in the record stays.
    bool ma40 = std::count(pozice.begin(), pozice.end(), 40) > 0;
    o[12] = o[40] = ma40 ? "1040" : "1012";
    // Version 0 stores no letter, so its label is the number alone.
    if (verze == 0) {
        o[4] = "k12";
        o[36] = "2";
        o[82] = "n1"; // the floor surface that every version 0 room gets
    }
    if (verze == 1) o[36] = "2";
    // Versions up to 6 have no adjusted area of their own.
    if (verze <= 6) o[42] = Dbl(23.25);
    // The panel-system values of releases that did not store them, with the 2 K of cooling.
    if (verze <= 18) {
        o[65] = "0";
        if (verze <= 16) o[66] = Dbl(23.25);
        o[67] = Dbl(0.7);
        o[68] = o[69] = "0";
        o[72] = Dbl(38.0);
        o[73] = Dbl(5.0);
        o[74] = Dbl(16.0);
        o[75] = Dbl(2.0);
    }
    return o;
}

TEST_F(UlozeniMistnosti, RecordBuilderAgreesWithTheHandCountedSizes)
{
    // Version 0 with empty texts and an empty radiator list: 11 ints (44 bytes), 11 doubles
    // (88), 3 empty texts (3), one empty list (8) = 143 bytes.
    // Version 23 with empty texts and catalogue names: 27 ints (108), 1 char, 9 empty texts,
    // 2 references of 4 + 2 + 12 bytes (36), 6 empty lists (48) and 39 doubles (312) = 514.
    int ints = 0, doubles = 0, texty = 0, katy = 0, seznamy = 0, znaky = 0;
    for (int p = 1; p <= 84; p++) switch (Druh(p)) {
        case 'i': ints++; break;
        case 'd': doubles++; break;
        case 't': texty++; break;
        case 'k': katy++; break;
        case 'l': seznamy++; break;
        case 'c': znaky++; break;
        }
    EXPECT_EQ(27, ints);
    EXPECT_EQ(39, doubles);
    EXPECT_EQ(9, texty);
    EXPECT_EQ(2, katy);
    EXPECT_EQ(6, seznamy);
    EXPECT_EQ(1, znaky);
    EXPECT_EQ(26u, Pozice(PoziceVerzi.at(0)).size());
    EXPECT_EQ(84u, Pozice(PoziceVerzi.at(23)).size());

    // A new room is written in 4 + 514 bytes.
    CMistnost nova;
    Bytes zapsano = WriteObject(PathOf("nova_mistnost.bin"), nova, Registruj);
    EXPECT_EQ(518u, zapsano.size());
}

TEST_F(UlozeniMistnosti, EveryRoomVersionReadsIntoTheRightMembers)
{
    for (const auto& verze : PoziceVerzi) {
        SCOPED_TRACE("room version " + std::to_string(verze.first));
        CMistnost m;
        ASSERT_TRUE(ReadObject(PathOf("mistnost.bin"), ZaznamMistnosti(verze.first), m, Registruj));
        std::map<int, std::string> o = Ocekavane(verze.first);
        for (int p = 1; p <= 84; p++) EXPECT_EQ(o[p], Clen(m, p)) << "position " << p;
    }
}

TEST_F(UlozeniMistnosti, OlderRoomWithNullListsReadsTheRestOfItsRecord)
{
    // A version 9 room whose radiator list and first loop list are null objects.
    Rec r;
    r.obj(14720, 9);
    Bytes telo = TeloPozic("1-32,85,33-38,47-48,39-46,79-80");
    r.raw(telo).null().null().list(0).list(0);
    CMistnost m;
    ASSERT_TRUE(ReadObject(PathOf("mistnost.bin"), r.b, m, Registruj));
    EXPECT_EQ(0, m.Telesa.Count);
    EXPECT_EQ(1, m.Okna.Count);
    EXPECT_STREQ("t46", m.RegulaceMistnosti);
}

// A loop supply section record of version 5 whose area value is `plocha`.
Bytes UsekSmycky(double plocha)
{
    Rec r;
    r.obj(14940, 5).s16("").f64(plocha).i32(1).f64(0.0).f64(0.0).f64(0.0).i32(0).f64(0.0).f64(0.0).i32(0);
    r.i32(31).i32(0).i32(7).f64(0.0).f64(0.0).f64(1.0).f64(0.0).i32(0).i32(0).i32(0).i32(0);
    return r.b;
}

Bytes Mistnost23(std::map<int, Bytes> zmeny);

// A heated-area record of version 3: kind 0, the area given, its sections' and loops' sums
// stored as 9.5 and 8.5, no loops and the given supply sections.
Bytes Plocha(double plocha, const std::vector<Bytes>& useky = {})
{
    Rec r;
    r.obj(14980, 3).i32(5).ident(16021, "konstrukce.kpd", 1, 2, 3).ident(16023, "povrch.kpd", 4, 5, 6).i32(0x12);
    r.i32(0).f64(plocha).f64(8.0).f64(27.0).f64(0.5).f64(3.0).f64(9.5).f64(8.5).f64(0.0).f64(0.0).f64(0.0).f64(0.0);
    r.s16("").s16("F5").f64(19.0).f64(0.0).f64(24.0).list(0).list((int)useky.size());
    for (const Bytes& u : useky) r.raw(u);
    r.list(0);
    return r.b;
}

TEST_F(UlozeniMistnosti, OldestRoomsGetTheirFloorSurface)
{
    const double znacka = 2.2250738585072014e-308;
    Uloha->Priznaky = 0;
    Uloha->tpm = 28.5;
    // Version 0 always: the room's area (version 0 has no unusable area), the job's surface
    // temperature, the room's temperature below the floor and the mark of the output to fill.
    CMistnost m0;
    ASSERT_TRUE(ReadObject(PathOf("mistnost.bin"), ZaznamMistnosti(0), m0, Registruj));
    ASSERT_EQ(1, m0.Plochy.Count);
    CPlocha* f = m0.Plochy.Array.At(0);
    EXPECT_STREQ("f1", f->kod);
    EXPECT_EQ(0, f->Cislo2);
    EXPECT_EQ(0, f->ID);
    EXPECT_EQ(23.25, f->Plocha);
    EXPECT_EQ(23.25, f->Plocha2);
    EXPECT_EQ(1.0, f->Faktor);
    EXPECT_EQ(28.5, f->tPovrchu);
    EXPECT_EQ(m0.td_H, f->tPodPodlahou);
    EXPECT_EQ(znacka, f->Hodnota3);
    EXPECT_EQ(&m0, f->Mistnost);

    // Versions 1 to 9 only when their surface lists hold something: the surface is then a
    // copy of what was read, with the room's floor references and the area less An1.
    CMistnost prazdna;
    ASSERT_TRUE(ReadObject(PathOf("mistnost.bin"), ZaznamMistnosti(4), prazdna, Registruj));
    EXPECT_EQ(0, prazdna.Plochy.Count);
    Rec r;
    r.obj(14720, 6).raw(TeloPozic("1-32,85,33-37,47-48,39-41,79-81")).list(0).list(1).raw(UsekSmycky(2.5)).list(0);
    CMistnost m6;
    ASSERT_TRUE(ReadObject(PathOf("mistnost.bin"), r.b, m6, Registruj));
    ASSERT_EQ(1, m6.Plochy.Count);
    f = m6.Plochy.Array.At(0);
    EXPECT_STREQ("f1", f->kod);
    ASSERT_EQ(1, f->Useky1.Count);
    EXPECT_EQ(7, f->Useky1.Array.At(0)->IDSmycky);
    EXPECT_EQ(2.5, f->SumaUseku);
    EXPECT_EQ(85.25, f->Hodnota1);
    // Aup = Ap 23.25 (version 6) less An1 32.25: the area a room record of that age left.
    EXPECT_EQ(23.25 - 32.25, f->Plocha);
    EXPECT_STREQ("kat47.knp", f->KatKonstrukce.Soubor);
    EXPECT_STREQ("kat48.knp", f->KatPovrch.Soubor);
    EXPECT_EQ(m6.td_H, f->tPodPodlahou);
    EXPECT_EQ(29.25, m6.td_H);
    // The oldest records do not tell the floor-heating exchange about their surfaces.
    EXPECT_EQ(0, Uloha->Priznaky);
}

TEST_F(UlozeniMistnosti, RoomsOfVersionTenCompleteTheirSingleSurface)
{
    struct
    {
        int verze;
        double an1, plocha;
    } pripady[] = {{10, 2.0, 16.0}, {10, 0.0, 18.0}, {11, 2.0, 20.0}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.verze);
        Uloha->Priznaky = 0;
        Uloha->tpm = 28.5;
        Rec r;
        r.obj(14720, p.verze).raw(TeloPozic("1-31"));
        r.f64(p.an1).raw(TeloPozic("33-41")).f64(18.0).raw(TeloPozic("43-46,79-81"));
        r.list(1).raw(Plocha(20.0, {UsekSmycky(2.5), UsekSmycky(1.5)}));
        CMistnost m;
        ASSERT_TRUE(ReadObject(PathOf("mistnost.bin"), r.b, m, Registruj));
        ASSERT_EQ(1, m.Plochy.Count);
        CPlocha* f = m.Plochy.Array.At(0);
        EXPECT_EQ(p.plocha, f->Plocha);
        EXPECT_EQ(0x2u, f->Flags);
        EXPECT_STREQ("konstrukce.kpd", m.KatKonstrukce.Soubor);
        EXPECT_EQ(6, m.KatPovrch.PolozkaID);
        EXPECT_EQ(0x20, Uloha->Priznaky & 0x20);
        if (p.verze == 10) {
            EXPECT_EQ(p.plocha, f->Plocha2);
            EXPECT_EQ(1.0, f->Faktor);
            EXPECT_EQ(28.5, f->tPovrchu);
            EXPECT_EQ(29.25, f->tPodPodlahou);
            EXPECT_EQ(4.0, f->SumaUseku); // the sections' areas 2.5 + 1.5
            EXPECT_EQ(2.2250738585072014e-308, f->Hodnota3);
        } else {
            EXPECT_EQ(3.0, f->Plocha2);
            EXPECT_EQ(27.0, f->tPovrchu);
        }
    }
    // The newest record marks the job too, and keeps its surface as stored.
    Uloha->Priznaky = 0;
    CMistnost m23;
    ASSERT_TRUE(ReadObject(PathOf("mistnost.bin"), Mistnost23({{82, Rec().list(1).raw(Plocha(20.0)).b}}), m23,
                           Registruj));
    ASSERT_EQ(1, m23.Plochy.Count);
    EXPECT_EQ(20.0, m23.Plochy.Array.At(0)->Plocha);
    EXPECT_EQ(0x20, Uloha->Priznaky);
    // A room without surfaces leaves the job's flag word as it was.
    Uloha->Priznaky = 0x100;
    CMistnost bez;
    ASSERT_TRUE(ReadObject(PathOf("mistnost.bin"), ZaznamMistnosti(12), bez, Registruj));
    EXPECT_EQ(0x100, Uloha->Priznaky);
}

TEST_F(UlozeniMistnosti, OlderVersionsComputeTheLinkShareFromTheDesignLoad)
{
    // Design load (9.25 + 10.25) · 11.25 − 22.25 = 197.125 W; the link's 50 W is 25.4 %.
    for (int verze : {2, 3, 4, 5, 23}) {
        CMistnost m;
        ASSERT_TRUE(ReadObject(PathOf("mistnost.bin"), ZaznamMistnosti(verze), m, Registruj));
        ASSERT_EQ(1, m.VytapejiciMistnosti.Count);
        CVytapejiciMistnost* v = m.VytapejiciMistnosti.Array.At(0);
        EXPECT_EQ(verze <= 4 ? 25 : 40, v->Podil) << "version " << verze;
        EXPECT_STREQ("7a", v->Oznaceni);
    }
}

TEST_F(UlozeniMistnosti, RoomVersionTwentyHasNoReader)
{
    CMistnost m;
    EXPECT_FALSE(ReadObject(PathOf("mistnost.bin"), Rec().obj(14720, 20).raw(TeloMistnosti(22)).b, m, Registruj));
    CMistnost m19;
    EXPECT_TRUE(ReadObject(PathOf("mistnost.bin"), ZaznamMistnosti(19), m19, Registruj));
}

// A version 23 room with the values of a case changed; empty lists and catalogue references
// unless changed.
Bytes Mistnost23(std::map<int, Bytes> zmeny)
{
    Rec r;
    r.obj(14720, 23);
    Bytes telo;
    for (int p = 1; p <= 84; p++) {
        if (zmeny.count(p)) {
            r.raw(zmeny[p]);
            continue;
        }
        Rec jedna;
        switch (Druh(p)) {
        // The two positions of ZapocitatQv agree, as the writer stores them.
        case 'i': jedna.i32(IntNa(p == 12 ? 40 : p)); break;
        case 'd': jedna.f64(DoubleNa(p)); break;
        case 't': jedna.s8(TextNa(p).c_str()); break;
        case 'c': jedna.u8('c'); break;
        case 'k': jedna.ident(0, "", 0, 0, 0); break;
        case 'l': jedna.list(0); break;
        }
        r.raw(jedna.b);
    }
    return r.b;
}
Bytes D(double x)
{
    return Rec().f64(x).b;
}
Bytes T(const char* t)
{
    return Rec().s8(t).b;
}

Bytes Seznam(int p)
{
    Rec r;
    PridejSeznam(r, p);
    return r.b;
}

TEST_F(UlozeniMistnosti, NewestRoomRoundTripsByteForByte)
{
    Bytes kat = Rec().ident(14901, "podlaha.knp", 4, 5, 6).b;
    Bytes zaznam = Mistnost23({{47, kat}, {48, kat}, {79, Seznam(79)}, {80, Seznam(80)}, {81, Seznam(81)}});
    CMistnost m;
    ASSERT_TRUE(ReadObject(PathOf("mistnost.bin"), zaznam, m, Registruj));
    EXPECT_EQ(-1, PrvniRozdil(zaznam, WriteObject(PathOf("mistnost_zpet.bin"), m, Registruj)));
}

TEST_F(UlozeniMistnosti, ReadRoomsGetAreasNumbersAndMarksNormalised)
{
    const double nan = std::nan("");
    struct Pripad
    {
        const char* nazev;
        std::map<int, Bytes> zmeny;
        double ap, aup;
        const char* cislo;
        char index;
    } pripady[] = {
        {"area from the dimensions", {{23, D(0.0)}, {33, D(4.0)}, {34, D(5.0)}, {42, D(0.0)}}, 20.0, 20.0, "k12", 'c'},
        {"second dimension 0", {{23, D(0.0)}, {33, D(4.0)}, {34, D(0.0)}}, 1.0, 42.25, "k12", 'c'},
        {"first dimension undefined", {{23, D(nan)}, {33, D(NoValue)}, {34, D(5.0)}}, 1.0, 42.25, "k12", 'c'},
        {"number with a letter", {{3, T("12B")}}, 23.25, 42.25, "12", 'b'},
        {"letter alone", {{3, T("B")}}, 23.25, 42.25, "", 'b'},
        {"empty number", {{3, T("")}}, 23.25, 42.25, "", 'c'},
        {"number ending with a letter with a diacritic", {{3, T("12\xe8")}}, 23.25, 42.25, "12\xe8", 'c'},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        CMistnost m;
        ASSERT_TRUE(ReadObject(PathOf("mistnost.bin"), Mistnost23(p.zmeny), m, Registruj));
        EXPECT_DOUBLE_EQ(p.ap, m.Ap);
        EXPECT_DOUBLE_EQ(p.aup, m.Aup);
        EXPECT_STREQ(p.cislo, m.Cislo);
        EXPECT_EQ(p.index, m.Index);
    }

    // The marks of a negative free area and of a plan room are dropped; an undefined
    // expansion length reads 0.
    CMistnost m;
    ASSERT_TRUE(ReadObject(PathOf("mistnost.bin"),
                           Mistnost23({{1, Rec().i32(0x40801).b}, {44, D(nan)}, {45, D(NoValue)}}), m, Registruj));
    EXPECT_EQ(0x1u, m.Flags);
    EXPECT_EQ(0.0, m.DelkaDilatacniPasky);
    EXPECT_EQ(0.0, m.DelkaDilatacniListy);
}

TEST_F(UlozeniMistnosti, TruncatedRoomFailsWithoutNormalising)
{
    // A version 13 record that ends inside its cooling block: nothing is completed.
    CMistnost m;
    EXPECT_FALSE(ReadObject(PathOf("mistnost.bin"), Rec().obj(14720, 13).i32(0x801).raw(TeloPozic("2-50")).b, m,
                            Registruj));
    EXPECT_EQ(0x801u, m.Flags);
}

// ---- Links, windows, radiators ---------------------------------------------------------

TEST_F(UlozeniMistnosti, OlderLinksAndWindowsReadWithTheirDefaults)
{
    CVytapejiciMistnost v0;
    ASSERT_TRUE(ReadObject(PathOf("vazba.bin"), Rec().obj(14730, 0).s8("12A").f64(300.0).b, v0, Registruj));
    EXPECT_STREQ("12A", v0.Oznaceni);
    EXPECT_EQ(-1, v0.CisloSkupiny);
    EXPECT_EQ(0, v0.IndexSkupiny);
    EXPECT_EQ(0, v0.Podil);
    EXPECT_EQ(300.0, v0.Qzjm);

    CVytapejiciMistnost v1;
    ASSERT_TRUE(ReadObject(PathOf("vazba.bin"), Rec().obj(14730, 1).s8("12A").f64(300.0).i32(4).u8('d').b, v1,
                           Registruj));
    EXPECT_STREQ("12a", v1.Oznaceni);
    EXPECT_EQ(4, v1.CisloSkupiny);
    EXPECT_EQ('d', v1.IndexSkupiny);
    EXPECT_EQ(0, v1.Podil);

    COkno o;
    o.HodnotaE = 9.0;
    ASSERT_TRUE(
        ReadObject(PathOf("okno.bin"), Rec().obj(14740, 0).s8("O7").f64(3.0).f64(1.0).f64(4.0).f64(2.0).b, o, Registruj));
    EXPECT_STREQ("O7", o.Oznaceni);
    EXPECT_EQ(1.0, o.HodnotaA);
    EXPECT_EQ(2.0, o.HodnotaB);
    EXPECT_EQ(3.0, o.HodnotaC);
    EXPECT_EQ(4.0, o.HodnotaD);
    EXPECT_EQ(0.0, o.HodnotaE);

    // The newest window and link round-trip byte for byte.
    Bytes okno = Rec().obj(14740, 1).s8("O7").f64(3.0).f64(1.0).f64(4.0).f64(2.0).f64(5.0).b;
    COkno o1;
    ASSERT_TRUE(ReadObject(PathOf("okno.bin"), okno, o1, Registruj));
    EXPECT_EQ(okno, WriteObject(PathOf("okno2.bin"), o1, Registruj));
    Bytes vazba = Rec().obj(14730, 2).s8("12a").f64(300.0).i32(30).i32(4).u8('d').b;
    CVytapejiciMistnost v2;
    ASSERT_TRUE(ReadObject(PathOf("vazba.bin"), vazba, v2, Registruj));
    EXPECT_EQ(vazba, WriteObject(PathOf("vazba2.bin"), v2, Registruj));
}

// The radiator record of a version: positions 1 to 33, then what each version added.
Bytes Teleso(int verze, double sn2, unsigned flags)
{
    Rec r;
    r.obj(14810, verze).ident(14811, "radiatory.knt", 11, 12, 13).i32(6).f64(7.5).f64(8.5).f64(9.5).f64(10.5);
    r.i32(11).s8("12-01").s8("popis13").f64(14.5).f64(15.5).s8("tg16");
    for (int i = 17; i <= 21; i++) r.f64(i + 0.5);
    r.i32(22).f64(23.5).f64(24.5).f64(25.5).f64(26.5).i32(27).f64(28.5);
    const char textD[6] = {'d', '2', '9', 0, 0, 0};
    r.b.insert(r.b.end(), textD, textD + 6);
    r.i32(30).f64(31.5).s8("te32").s8("tf33");
    if (verze >= 1) r.f64(sn2);
    if (verze >= 2) r.i32(35);
    if (verze >= 3) r.i32((int)flags).i32(37);
    if (verze >= 4) r.i32(38).i32(39);
    if (verze >= 5) r.f64(40.5).f64(41.5).f64(42.5);
    if (verze >= 6) r.f64(43.5);
    return r.b;
}

TEST_F(UlozeniMistnosti, EveryRadiatorVersionReadsItsPositions)
{
    CTeleso nove;
    for (int verze = 0; verze <= 6; verze++) {
        SCOPED_TRACE("radiator version " + std::to_string(verze));
        CTeleso t;
        ASSERT_TRUE(ReadObject(PathOf("teleso.bin"), Teleso(verze, 34.5, 0x1004), t, Registruj));
        EXPECT_STREQ("radiatory.knt", t.KatUdaje.Soubor);
        EXPECT_EQ(13, t.KatUdaje.PolozkaID);
        EXPECT_STREQ("12-01", t.Oznaceni);
        EXPECT_EQ(21.5, t.Hodnoty[4]);
        EXPECT_EQ(0, memcmp(t.TextD, "d29", 4));
        EXPECT_STREQ("tf33", t.TextF);
        EXPECT_EQ(verze >= 1 ? 34.5 : nove.Sn2, t.Sn2);
        EXPECT_EQ(verze >= 2 ? 35 : nove.cadID, t.cadID);
        EXPECT_EQ(verze >= 3 ? 0x1004u : nove.Flags, t.Flags);
        EXPECT_EQ(verze >= 4 ? 39 : nove.IdC, t.IdC);
        EXPECT_EQ(verze >= 5 ? 42.5 : nove.QTp_C, t.QTp_C);
        EXPECT_EQ(verze >= 6 ? 43.5 : nove.HodnotaI, t.HodnotaI);
    }
    for (double sn2 : {-5.0, std::nan(""), NoValue}) {
        CTeleso t;
        ASSERT_TRUE(ReadObject(PathOf("teleso.bin"), Teleso(4, sn2, 0), t, Registruj));
        EXPECT_EQ(0.0, t.Sn2);
    }
}

TEST_F(UlozeniMistnosti, RadiatorRoundTripsAndDropsTheRunningMark)
{
    Bytes zaznam = Teleso(6, 0.75, 0x1004);
    CTeleso t;
    ASSERT_TRUE(ReadObject(PathOf("teleso.bin"), zaznam, t, Registruj));
    EXPECT_EQ(zaznam, WriteObject(PathOf("teleso2.bin"), t, Registruj));
    t.Flags |= 0x40;
    EXPECT_EQ(zaznam, WriteObject(PathOf("teleso3.bin"), t, Registruj));
    EXPECT_EQ(0x1044u, t.Flags);
}

// ---- Groups and the container ----------------------------------------------------------

// A group record with its rooms (each a version 23 room record).
Bytes Skupina(int verze, int cislo, const std::vector<Bytes>& mistnosti)
{
    Rec r;
    r.obj(14710, verze).i32(cislo).u8('a').s8("Byty").s16("Text skupiny").f64(-15.0).f64(80.0).f64(20.0).f64(60.0);
    r.f64(1.1).f64(1.3).f64(1.2).f64(0.8).i32(5);
    if (verze >= 1) r.f64(25.0).f64(15.0).f64(3.0);
    r.list((int)mistnosti.size());
    for (const Bytes& m : mistnosti) r.raw(m);
    return r.b;
}

TEST_F(UlozeniMistnosti, GroupsDropDuplicateRoomsAndFillTheirTemperature)
{
    Bytes prvni = Mistnost23({{3, T("12")}, {28, Rec().u8('b').b}, {8, D(std::nan(""))}, {1, Rec().i32(0x201).b}});
    Bytes druha = Mistnost23({{3, T("12B")}, {28, Rec().u8(0).b}, {5, T("druha")}});
    Bytes treti = Mistnost23({{3, T("3")}, {8, D(NoValue)}});
    for (int verze : {0, 1}) {
        SCOPED_TRACE("group version " + std::to_string(verze));
        CProvozniSkupina g;
        ASSERT_TRUE(ReadObject(PathOf("skupina.bin"), Skupina(verze, 7, {prvni, druha, treti}), g, Registruj));
        ASSERT_EQ(2, g.Mistnosti.Count);
        CMistnost* a = g.Mistnosti.Array.At(0);
        EXPECT_STREQ("12", a->Cislo);
        EXPECT_EQ('b', a->Index);
        EXPECT_STREQ("t5", a->Popis);
        EXPECT_EQ(0x1u, a->Flags);
        EXPECT_EQ(&g, a->ProvozniSkupina);
        EXPECT_EQ(-15.0, a->ti_H);
        EXPECT_EQ(-15.0, g.Mistnosti.Array.At(1)->ti_H);
        EXPECT_EQ('a', g.Index);
        EXPECT_EQ(1.3, g.HodnotaC);
        CProvozniSkupina nova;
        EXPECT_EQ(verze == 1 ? 25.0 : nova.ti_C, g.ti_C);
        EXPECT_EQ(verze == 1 ? 3.0 : nova.dt_C, g.dt_C);
    }
    CProvozniSkupina g800, g799;
    ASSERT_TRUE(ReadObject(PathOf("skupina.bin"), Skupina(1, 800, {}), g800, Registruj));
    ASSERT_TRUE(ReadObject(PathOf("skupina.bin"), Skupina(1, 799, {}), g799, Registruj));
    EXPECT_EQ(0, g800.Index);
    EXPECT_EQ('a', g799.Index);
}

// The container record: version 1 stores all 41 settings, version 0 lacks positions 7 to 9.
Bytes Data(int verze, const std::vector<Bytes>& skupiny)
{
    Rec r;
    r.obj(14700, verze).i32(101).i32(103).i32(102).i32(104).f64(105.5).f64(106.5);
    if (verze >= 1) r.i32(107).i32(108).f64(109.5);
    r.i32(110).i32(111).f64(114.5).f64(112.5).i32(113).i32(115).f64(118.5).f64(116.5).i32(117).i32(119).i32(120);
    r.f64(123.5).f64(121.5).i32(122).i32(124).i32(125).i32(126).i32(1).f64(127.5).f64(128.5).f64(129.5);
    for (int p : {1, 5, 9, 2, 3, 13, 15, 4, 8, 16, 12}) r.i32(200 + p);
    r.list((int)skupiny.size());
    for (const Bytes& g : skupiny) r.raw(g);
    return r.b;
}

TEST_F(UlozeniMistnosti, ContainerReadsBothVersionsAndRoundTrips)
{
    Bytes sTelesem = ZaznamMistnosti(23);
    Bytes bezSeznamu = Mistnost23({{3, T("k13")}});
    for (int verze : {0, 1}) {
        SCOPED_TRACE("container version " + std::to_string(verze));
        CDataTalvek d;
        ASSERT_TRUE(ReadObject(PathOf("data.bin"), Data(verze, {Skupina(1, 2, {sTelesem, bezSeznamu})}), d, Registruj));
        CDataTalvek nova;
        EXPECT_EQ(101, d.Udaj01);
        EXPECT_EQ(102, d.Udaj02);
        EXPECT_EQ(103, d.Udaj03);
        EXPECT_EQ(105.5, d.Udaj05);
        EXPECT_EQ(verze ? 107 : nova.Udaj07, d.Udaj07);
        EXPECT_EQ(verze ? 109.5 : nova.Udaj09, d.Udaj09);
        EXPECT_EQ(112.5, d.Udaj12);
        EXPECT_EQ(114.5, d.Udaj14);
        EXPECT_EQ(121.5, d.Udaj21);
        EXPECT_EQ(123.5, d.Udaj23);
        EXPECT_EQ(1, d.RezimVykresu);
        EXPECT_EQ(129.5, d.Udaj29);
        for (int p = 1; p <= 16; p++) {
            bool ulozen = p != 6 && p != 7 && p != 10 && p != 11 && p != 14;
            EXPECT_EQ(ulozen ? 200 + p : nova.Priznak[p - 1], d.Priznak[p - 1]) << "switch " << p;
        }
        ASSERT_EQ(1, d.ProvozniSkupiny.Count);
        CProvozniSkupina* g = d.ProvozniSkupiny.Array.At(0);
        ASSERT_EQ(2, g->Mistnosti.Count);
        // The back pointers and the radiator labels are renewed after the read.
        CMistnost* m = g->Mistnosti.Array.At(0);
        ASSERT_EQ(1, m->Telesa.Count);
        EXPECT_EQ(m, m->Telesa.Array.At(0)->Mistnost);
        EXPECT_EQ(g, m->ProvozniSkupina);
        EXPECT_STREQ("k12c-01", m->Telesa.Array.At(0)->Oznaceni);
    }

    // Rooms without lists keep every byte through a read and a write; the heat flow to other
    // rooms and the heated-from text are worked out again from the links after the read (none
    // here: 0 and empty).
    Bytes zaznam = Data(1, {Skupina(1, 2, {Mistnost23({{14, D(0.0)}, {17, T("")}})}), Skupina(1, 3, {})});
    CDataTalvek d;
    ASSERT_TRUE(ReadObject(PathOf("data.bin"), zaznam, d, Registruj));
    EXPECT_EQ(-1, PrvniRozdil(zaznam, WriteObject(PathOf("data2.bin"), d, Registruj)));
}

} // namespace
