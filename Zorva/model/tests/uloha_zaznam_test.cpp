// The stored job record: the layout of its settings and texts in every stored version, the
// catalogue refresh after reading the oldest versions, the refusal of a job saved with faulty
// drawing data, a long version stamp, and a record that ends early.
#include <string.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CallStack.h"
#include "ConfigZorva.h"
#include "Globals.h"
#include "RegistraceUlohy.h"
#include "SouborUlohy.h"
#include "commdef.h"
#include "Uloha.h"
#include "Prubeh.h"
#include "Vetev.h"
#include "idstream.h"
#include "model_test_util.h"
#include "vykres_test_util.h"

namespace {

class UlohaZaznam : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_zasobnik.reset(new CCallStack);
    }
    void TearDown() override
    {
        m_zasobnik.reset();
        ModelTest::TearDown();
    }

private:
    std::unique_ptr<CCallStack> m_zasobnik;
};

void PutEmptyKat(Bytes& b)
{
    Put32(b, 0);
    Put16(b, 0);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 0);
}

// Items 1 to 104 of a new job with empty texts, built by hand in the stored order; the
// layout of version 50 or of an older one (the items it lacks left out).
Bytes NovaUlohaPolozky(const CUloha& u, int priznaky, int verze = 50)
{
    Bytes b;
    for (int i = 0; i < 8; i++)
        PutShortString(b, ""); // CADID ... date
    PutShortString(b, "");     // creation version (empty in tests)
    PutShortString(b, "");     // save stamp
    Put16(b, 0);               // note
    Put16(b, 150);             // margins and binding, 0.1 mm
    Put16(b, 100);
    Put16(b, 150);
    Put16(b, 150);
    Put16(b, 100);
    Put16(b, 0); // two bytes without meaning
    Put32(b, 0); // mirror margins
    Put32(b, 1); // binding at the side
    Put16(b, 2); // landscape
    Put16(b, 9); // A4
    Put16(b, 2970);
    Put16(b, 2100);
    Put32(b, 512); // paper source
    Put32(b, 0);   // reverse order
    Put32(b, 1);   // "Souhrnné údaje"
    for (int i = 1; i < 19; i++)
        Put32(b, 0);
    for (int i = 0; i < (verze >= 48 ? 5 : 3); i++)
        Put32(b, 0); // the further print selections
    Put32(b, 0);     // heating mode
    Put32(b, u.d1);
    Put32(b, u.d2);
    PutDouble(b, u.w1);
    PutDouble(b, u.w2);
    PutDouble(b, u.u);
    PutDouble(b, u.U);
    PutDouble(b, u.tw1);
    PutDouble(b, u.dt);
    if (verze >= 43)
        PutDouble(b, u.tw1 - u.dt / 2);
    PutDouble(b, u.to);
    PutDouble(b, 0.0);   // hz
    PutDouble(b, 0.0);   // second height
    Put32(b, 1);         // DN for a maximum velocity
    PutDouble(b, 0.038); // lambda0
    PutDouble(b, 0.5);   // wmax
    PutDouble(b, 0.0);   // Rmax
    Put32(b, 0);         // cooling of the pipes
    Put32(b, 0);         // 3.RP shown
    PutDouble(b, 0.5);   // wlim
    Put32(b, 90);
    Put32(b, 25);
    Put32(b, 1); // T-pieces
    Put32(b, 1); // narrowing at pressed joints
    Put32(b, 0); // Xp
    if (verze >= 42)
        Put32(b, 0); // user room numbers
    if (verze >= 43)
        Put32(b, 0); // dt for STT
    if (verze >= 44)
        Put32(b, 0); // pipe outputs in the rooms
    PutDouble(b, 40.0);
    PutDouble(b, 5.0);
    PutDouble(b, 29.0);
    PutDouble(b, 0.0);
    Put32(b, 1); // option A
    Put32(b, priznaky);
    PutDouble(b, 5.0);
    PutDouble(b, 30.0);
    Put32(b, 1);
    Put32(b, 1);
    Put32(b, 3000);
    Put32(b, 3000);
    Put32(b, 0);  // option B
    Put32(b, 0);  // insulation label format
    Put32(b, 0);  // P/S notice
    Put32(b, 0);  // distribution kind
    Put32(b, -1); // soil
    Put32(b, -1); // apartment station kind
    if (verze >= 41)
        Put32(b, 0); // apartment stations
    if (verze >= 48) {
        PutDouble(b, 0.0);
        Put32(b, 25);
        Put32(b, 0);
        Put32(b, 5);
        Put32(b, 20);
    }
    PutDouble(b, 18.0);
    PutDouble(b, 2.0);
    PutDouble(b, 26.0);
    PutDouble(b, 18.0);
    PutDouble(b, 2.0);
    PutDouble(b, 18.0);
    PutDouble(b, 26.0);
    if (verze >= 46) {
        PutEmptyKat(b);
        PutEmptyKat(b);
        Put32(b, 0);
    }
    if (verze >= 47)
        PutEmptyKat(b); // catalogue data of a new section
    if (verze >= 49) {
        Put32(b, 0);
        Put32(b, 0);
        PutEmptyKat(b);
        PutShortString(b, "");
    }
    if (verze >= 50)
        Put32(b, 0); // option C
    return b;
}

Bytes Zapsane(const CUloha& u)
{
    const std::string cesta = "model_files\\uloha_zaznam.tmp";
    CIdStream s;
    EXPECT_TRUE(s.Open(cesta.c_str(), "wb"));
    EXPECT_TRUE(u.UlozPolozky(s));
    s.Close2();
    FILE* f = fopen(cesta.c_str(), "rb");
    Bytes b;
    int c;
    while (f && (c = fgetc(f)) != EOF)
        b.push_back((unsigned char)c);
    if (f)
        fclose(f);
    return b;
}

int Precti(CUloha& u, const Bytes& soubor)
{
    const std::string cesta = "model_files\\uloha_cteni.tmp";
    FILE* f = fopen(cesta.c_str(), "wb");
    fwrite(soubor.data(), 1, soubor.size(), f);
    fclose(f);
    CIdStream s;
    EXPECT_TRUE(RegistrujTridyUlohy(s, 0));
    EXPECT_TRUE(s.Open(cesta.c_str(), "rb"));
    WORD ramec[2] = {0, 0};
    EXPECT_TRUE(s.Read(ramec, 4));
    EXPECT_EQ(ramec[0], 14000);
    BOOL ok = u.Nacti(s, ramec[1]);
    s.Close2();
    return ok ? 1 : 0;
}

} // namespace

TEST_F(UlohaZaznam, SettingsOfANewJobTake581Bytes)
{
    CUloha u;
    const Bytes zapsane = Zapsane(u);
    EXPECT_EQ(zapsane.size(), 581u);
    EXPECT_EQ(zapsane, NovaUlohaPolozky(u, 256));
}

TEST_F(UlohaZaznam, JobSavedWithFaultyDrawingDataIsRefused)
{
    CUloha vzor;
    Bytes soubor;
    Put16(soubor, 14000);
    Put16(soubor, 50);
    const Bytes polozky = NovaUlohaPolozky(vzor, 258);
    soubor.insert(soubor.end(), polozky.begin(), polozky.end());
    CUloha u;
    u.Stavba = "Dům";
    BoxRecorder boxy;
    EXPECT_EQ(Precti(u, soubor), 0);
    ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
    EXPECT_EQ(BoxRecorder::Texts()[0], "V uloze je chyba v datech pro výkres a nelze ji načíst.");
    EXPECT_EQ(u.Priznaky, 256); // back to a new job
    EXPECT_STREQ(u.Stavba, "");
}

// A record that ends after its settings fails; the job is then a new job that needs a
// calculation and is not changed.
TEST_F(UlohaZaznam, RecordEndingBeforeItsListsLeavesANewJob)
{
    CUloha vzor;
    Bytes soubor;
    Put16(soubor, 14000);
    Put16(soubor, 50);
    Bytes polozky = NovaUlohaPolozky(vzor, 256);
    polozky[1] = 4; // job number "Arch" instead of an empty text
    polozky.insert(polozky.begin() + 2, {'A', 'r', 'c', 'h'});
    soubor.insert(soubor.end(), polozky.begin(), polozky.end());
    CUloha u;
    u.Zmeneno = 1;
    EXPECT_EQ(Precti(u, soubor), 0);
    EXPECT_STREQ(u.CisloZakazky, "");
    EXPECT_EQ(u.Zmeneno, 0);
    EXPECT_EQ(u.ZmenenoProVypocet, 1);
    EXPECT_EQ(u.NactenaVerze, 2147483647);
}

// The head alone, as the preview reads it: a save stamp of 60 characters keeps its first
// 49 and the note after it is read from the right place.
TEST_F(UlohaZaznam, LongSaveStampIsCutAndTheNoteFollows)
{
    Bytes b;
    for (int i = 0; i < 8; i++)
        PutShortString(b, i == 3 ? "Škola" : "");
    PutShortString(b, "1.9.3");
    const std::string razitko(60, 'R');
    PutShortString(b, razitko.c_str());
    Put16(b, 4);
    b.insert(b.end(), {'T', 'e', 'x', 't'});
    const std::string cesta = "model_files\\uloha_hlava.tmp";
    WriteBytes(cesta, b);
    CIdStream s;
    ASSERT_TRUE(s.Open(cesta.c_str(), "rb"));
    CUloha u;
    EXPECT_TRUE(u.CtiHlavicku(s));
    s.Close2();
    EXPECT_STREQ(u.Stavba, "Škola");
    EXPECT_STREQ(u.VerzeZalozeni, "1.9.3");
    EXPECT_EQ(std::string(u.VerzeUlozeni), razitko.substr(0, 49));
    EXPECT_STREQ(u.Poznamka, "Text");
}

namespace {

// The lists and objects that follow the settings, each empty and in its own class's stored
// form, in the record's order: the job record's own layout is what the fixtures below check.
Bytes PrazdneSeznamy(bool zadavaneSpotrebice, const CUloha& u = CUloha())
{
    const CRoot* objekty[] = {&u.Podlazi,         &u.Vetve,     &u.Pripojky,        &u.DataTalvek,
                              &u.KUZak,           &u.Kapalina,  &u.HydraulickyOkruh, &u.KUPdl,
                              &u.SkladTeles,      &u.Expanze,   &u.Spoje,           &u.ProvozniSkupiny,
                              &u.TvarovkySpec,    &u.Vyrobky,   &u.SpotrebicePudorysu, &u.SestavyRozdelovacu,
                              &u.ZadavaneSpotrebice};
    const std::string cesta = "model_files\\uloha_seznamy.tmp";
    CIdStream s;
    EXPECT_TRUE(RegistrujTridyUlohy(s, 0));
    EXPECT_TRUE(s.Open(cesta.c_str(), "wb"));
    const int pocet = zadavaneSpotrebice ? 17 : 16;
    for (int i = 0; i < pocet; i++)
        EXPECT_TRUE(s.Put(*objekty[i])) << i;
    s.Close2();
    FILE* f = fopen(cesta.c_str(), "rb");
    Bytes b;
    int c;
    while (f && (c = fgetc(f)) != EOF)
        b.push_back((unsigned char)c);
    if (f)
        fclose(f);
    return b;
}

// A whole record of a new job under the given stored version, laid out as `rozlozeni`.
Bytes CelyZaznam(const CUloha& vzor, int verze, int rozlozeni, const CUloha& seznamy = CUloha())
{
    Bytes soubor;
    Put16(soubor, 14000);
    Put16(soubor, verze);
    const Bytes polozky = NovaUlohaPolozky(vzor, 256, rozlozeni);
    soubor.insert(soubor.end(), polozky.begin(), polozky.end());
    const Bytes objekty = PrazdneSeznamy(rozlozeni >= 45, seznamy);
    soubor.insert(soubor.end(), objekty.begin(), objekty.end());
    return soubor;
}

} // namespace

// Versions 86 and 50 share the layout of 50; version 83 is the layout of 47 (no further
// print selections 4 and 5, no hot-water items, no later catalogue items and no option C).
// A misread item would shift every later one and fail the lists.
TEST_F(UlohaZaznam, StoredVersionsReadWithTheirLayouts)
{
    CUloha vzor;
    vzor.tw1 = 82.0;
    vzor.to = -15.0;
    const struct
    {
        int verze, rozlozeni;
    } pripady[] = {{86, 50}, {50, 50}, {83, 47}, {46, 46}, {45, 45}, {44, 44}, {43, 43}, {42, 42}, {41, 41}, {40, 40}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.verze);
        CUloha u;
        u.VolbaC = 7; // a version without option C leaves the reset value
        EXPECT_EQ(Precti(u, CelyZaznam(vzor, p.verze, p.rozlozeni)), 1);
        EXPECT_EQ(u.NactenaVerze, p.rozlozeni);
        EXPECT_EQ(u.tw1, 82.0);
        EXPECT_EQ(u.to, -15.0);
        EXPECT_EQ(u.tdChlazeni, 26.0);
        EXPECT_EQ(u.Zmeneno, 0);
        EXPECT_EQ(u.ZmenenoProVypocet, 1);
    }
}

// Infinite and absurd doubles in a file become the no-value before anything uses them.
TEST_F(UlohaZaznam, InfiniteAndHugeDoublesBecomeTheNoValue)
{
    CUloha vzor;
    vzor.w1 = std::numeric_limits<double>::infinity();
    vzor.w2 = -std::numeric_limits<double>::infinity();
    vzor.u = 1e200;
    CUloha u;
    EXPECT_EQ(Precti(u, CelyZaznam(vzor, 50, 50)), 1);
    EXPECT_EQ(u.w1, NoValue);
    EXPECT_EQ(u.w2, NoValue);
    EXPECT_EQ(u.u, NoValue);
    EXPECT_EQ(u.U, vzor.U);
}

namespace {

void PutKat(Bytes& b, int trida, const char* soubor, int model, int typ, int polozka)
{
    Put32(b, trida);
    Put16(b, (int)strlen(soubor));
    b.insert(b.end(), soubor, soubor + strlen(soubor));
    Put32(b, model);
    Put32(b, typ);
    Put32(b, polozka);
}

// Owned objects put in place of the null frames of the room data and the job catalogue.
struct VlozeneObjekty
{
    Bytes dataMistnosti, katalog;
};

// A job record of layout version v (0 to 50) with distinctive values, stored under the
// version `ulozena` (80 to 86 carry the layouts of 44 to 50), laid out from the record's own
// tables: the items of version 0, with each version's insertions applied in turn. Every
// owned list and object is a null frame unless given. Without texts (catalogue file names
// included) the record has the layout's least size.
Bytes Zaznam(int ulozena, int v, bool texty, int priznaky, int rezim, const VlozeneObjekty& vlozene)
{
    Bytes b;
    Put16(b, 14000);
    Put16(b, ulozena);
    for (int i = 0; i < 8; i++)
        PutShortString(b, texty && i == 3 ? "Škola Říčany" : ""); // code page 1250 bytes
    PutShortString(b, texty ? "1.0" : "");
    PutShortString(b, "");
    Put16(b, texty ? 4 : 0);
    if (texty)
        b.insert(b.end(), {'p', 'o', 'z', 'n'});
    Put16(b, 111); // left margin
    for (int i = 0; i < 4; i++)
        Put16(b, 100);
    Put16(b, 0);
    Put32(b, 0);
    Put32(b, 0);
    Put16(b, 2);
    Put16(b, 9);
    Put16(b, 2970);
    Put16(b, 2100);
    Put32(b, 0);
    Put32(b, 0);
    // Print selections in their stored order, each 1 except the summary (0).
    if (v >= 26)
        Put32(b, 0);
    if (v >= 27)
        Put32(b, 1);
    Put32(b, 1);
    Put32(b, 1);
    if (v >= 6)
        Put32(b, 1);
    if (v >= 5)
        Put32(b, 1);
    for (int i = 0; i < 6; i++)
        Put32(b, 1);
    if (v >= 7)
        Put32(b, 1);
    if (v >= 13)
        Put32(b, 1);
    if (v >= 16)
        Put32(b, 1); // floor heating
    if (v >= 38)
        Put32(b, 1); // loops
    if (v >= 16)
        Put32(b, 1); // floor heating by branches
    if (v >= 17)
        Put32(b, 1);
    if (v >= 20)
        Put32(b, 1); // expansion
    if (v >= 28) {
        Put32(b, 1);
        Put32(b, 1);
    }
    if (v >= 35)
        Put32(b, 1); // special fittings
    if (v >= 48) {
        Put32(b, 1); // apartment stations: branches
        Put32(b, 1); // apartment stations: the source
    }
    Put32(b, rezim); // 0 heating, 1 cooling
    Put32(b, 33);
    Put32(b, 66);
    for (double d : {0.7, 1.1, 0.6, 1.5, 77.0, 17.0})
        PutDouble(b, d);
    if (v >= 43)
        PutDouble(b, 61.5); // mean radiator temperature
    for (double d : {22.0, 1.25, 2.5})
        PutDouble(b, d);
    Put32(b, 2);
    PutDouble(b, 0.041);
    PutDouble(b, 0.9);
    PutDouble(b, 150.0);
    Put32(b, 1); // cooling of the medium
    if (v >= 1)
        Put32(b, 0); // third regulating element
    if (v >= 2)
        PutDouble(b, 0.8);
    if (v >= 3) {
        Put32(b, 80);
        Put32(b, 20);
    }
    if (v >= 4)
        Put32(b, 0); // T-pieces
    if (v == 10 || v == 11)
        Put32(b, 0x12345678); // ignored
    if (v >= 10)
        Put32(b, 0); // narrowing
    if (v >= 25)
        Put32(b, 1); // Xp
    if (v >= 42)
        Put32(b, 1); // user room numbers
    if (v >= 43)
        Put32(b, 1); // dt for the mean radiator temperature
    if (v >= 44)
        Put32(b, 1); // pipe outputs in the rooms
    if (v >= 9)
        for (double d : {45.0, 6.0, 27.0, 12.0})
            PutDouble(b, d);
    if (v >= 14)
        Put32(b, 3);
    if (v >= 15)
        Put32(b, priznaky);
    if (v >= 18 && v <= 32) {
        for (int i = 0; i < 8; i++)
            b.push_back(0xFF); // an ignored double: a NaN
    }
    if (v >= 18) {
        PutDouble(b, 4.0);
        PutDouble(b, 25.0);
    }
    if (v >= 18 && v <= 32)
        Put32(b, -7); // ignored
    if (v >= 23) {
        Put32(b, 0);
        Put32(b, 0);
        Put32(b, 2500);
        Put32(b, 2600);
    }
    if (v >= 24) {
        Put32(b, 2);
        Put32(b, 1);
    }
    if (v >= 26)
        Put32(b, 1);
    if (v >= 29) {
        Put32(b, 2);
        Put32(b, 3);
    }
    if (v >= 32)
        Put32(b, 4);
    if (v >= 41)
        Put32(b, 1); // apartment stations
    if (v >= 48) {
        PutDouble(b, 12.5); // reduced source output
        Put32(b, 30);       // drop at the storage tank
        Put32(b, 40);       // volume of the lower distribution
        Put32(b, 7);        // boiler start
        Put32(b, 25);       // peak time
    }
    if (v >= 39)
        for (double d : {16.0, 3.0, 27.0, 17.0, 4.0, 19.0, 25.0})
            PutDouble(b, d);
    if (v >= 46) {
        PutKat(b, 14811, texty ? "k1.p70" : "", 1, 2, 3);
        PutKat(b, 14821, texty ? "k2.kat" : "", 4, 5, 6);
        Put32(b, 7);
    }
    if (v >= 47)
        PutKat(b, 14831, texty ? "t.kat" : "", 8, 9, 10);
    if (v >= 49) {
        Put32(b, 11);
        Put32(b, 12);
        PutKat(b, 14841, texty ? "i.kat" : "", 13, 14, 15);
        PutShortString(b, texty ? "dopl" : "");
    }
    if (v >= 50)
        Put32(b, 5); // option C
    int objektu = 7;
    for (int od : {8, 11, 19, 30, 31, 34, 36, 37, 40, 45})
        if (v >= od)
            objektu++;
    for (int i = 0; i < objektu; i++) {
        const Bytes* objekt = i == 3 ? &vlozene.dataMistnosti : i == 4 ? &vlozene.katalog : nullptr;
        if (objekt && !objekt->empty()) {
            b.insert(b.end(), objekt->begin(), objekt->end());
            continue;
        }
        Put16(b, 0);
        Put16(b, 0xFFFF);
    }
    return b;
}

Bytes StaryZaznam(int v, bool texty, int priznaky = 256 | 8, int rezim = 0)
{
    return Zaznam(v, v, texty, priznaky, rezim, VlozeneObjekty());
}

} // namespace

// The builder against the least sizes of the layouts (the frame of 4 bytes not counted); of
// version 50 the items before the 17 lists and objects take 581 bytes.
TEST_F(UlohaZaznam, OldLayoutsHaveTheirLeastSizes)
{
    EXPECT_EQ(StaryZaznam(0, false).size() - 4, 224u);
    EXPECT_EQ(StaryZaznam(24, false).size() - 4, 388u);
    EXPECT_EQ(StaryZaznam(25, false).size() - 4, 392u);
    EXPECT_EQ(StaryZaznam(39, false).size() - 4, 496u);
    EXPECT_EQ(StaryZaznam(50, false).size() - 4 - 17 * 4, 581u);
    EXPECT_EQ(StaryZaznam(32, false).size() - StaryZaznam(33, false).size(), 12u);
    EXPECT_EQ(StaryZaznam(11, false).size() - StaryZaznam(12, false).size(), 4u);
}

// Every stored version, 0 to 50 and 80 to 86, reads to the right members; what a version
// lacks keeps the value of a new job (the three print selections the reset leaves keep what
// the job held). The texts are of code page 1250 in every version and are read unchanged.
TEST_F(UlohaZaznam, EveryVersionReadsToItsMembers)
{
    std::vector<std::pair<int, int>> verze; // stored version, its layout
    for (int v = 0; v <= 50; v++)
        verze.push_back({v, v});
    for (int v = 80; v <= 85; v++)
        verze.push_back({v, v - 36});
    verze.push_back({86, 50});
    for (const auto& vv : verze) {
        const int v = vv.second;
        SCOPED_TRACE(vv.first);
        CUloha u;
        u.Inicializuj();
        u.TiskDalsi[0] = u.TiskDalsi[1] = u.TiskDalsi[2] = 9;
        ASSERT_EQ(Precti(u, Zaznam(vv.first, v, true, 256 | 8, 0, VlozeneObjekty())), 1);
        EXPECT_EQ(u.NactenaVerze, v);
        EXPECT_STREQ(u.Stavba, "Škola Říčany");
        EXPECT_STREQ(u.VerzeZalozeni, "1.0");
        EXPECT_STREQ(u.Poznamka, "pozn");
        EXPECT_EQ(u.VzhledStranky.nOkrajLevy, 111);
        EXPECT_EQ(u.Tisk[0], v >= 26 ? 0 : 1);
        EXPECT_EQ(u.Tisk[1], v >= 27 ? 1 : 0);
        EXPECT_EQ(u.Tisk[2], 1);
        EXPECT_EQ(u.Tisk[4], v >= 6 ? 1 : 0);
        EXPECT_EQ(u.Tisk[5], v >= 5 ? 1 : 0);
        EXPECT_EQ(u.Tisk[11], 1);
        EXPECT_EQ(u.Tisk[12], v >= 7 ? 1 : 0);
        EXPECT_EQ(u.Tisk[13], v >= 13 ? 1 : 0);
        EXPECT_EQ(u.Tisk[14], v >= 16 ? 1 : 0);
        EXPECT_EQ(u.Tisk[15], v >= 38 ? 1 : 0);
        EXPECT_EQ(u.Tisk[16], v >= 16 ? 1 : 0);
        EXPECT_EQ(u.Tisk[17], v >= 17 ? 1 : 0);
        EXPECT_EQ(u.Tisk[18], v >= 20 ? 1 : 0);
        EXPECT_EQ(u.TiskDalsi[0], v >= 28 ? 1 : 9);
        EXPECT_EQ(u.TiskDalsi[2], v >= 35 ? 1 : 9);
        EXPECT_EQ(u.TiskDalsi[3], v >= 48 ? 1 : 0);
        EXPECT_EQ(u.TiskDalsi[4], v >= 48 ? 1 : 0);
        EXPECT_EQ(u.d1, 33);
        EXPECT_EQ(u.d2, 66);
        EXPECT_EQ(u.tw1, 77.0);
        EXPECT_EQ(u.dt, 17.0);
        // Before 43 the mean radiator temperature is the supply temperature less half the drop.
        EXPECT_EQ(u.tStredni, v >= 43 ? 61.5 : 77.0 - 8.5);
        EXPECT_EQ(u.to, 22.0);
        EXPECT_EQ(u.DruhaVyska, 2.5);
        EXPECT_EQ(u.UrceniDN, 2);
        EXPECT_EQ(u.RMax, 150.0);
        EXPECT_EQ(u.VypocetOchlazovani, 1);
        EXPECT_EQ(u.Zobrazovat3RP, v >= 1 ? 0 : 1);
        EXPECT_EQ(u.wLim, v >= 2 ? 0.8 : 0.5);
        EXPECT_EQ(u.HodnoceniQssQsp, v >= 3 ? 80 : 90);
        EXPECT_EQ(u.HodnoceniOdchylka, v >= 3 ? 20 : 25);
        EXPECT_EQ(u.TkusySoucinitelOdporu, v >= 4 ? 0 : 1);
        EXPECT_EQ(u.ZuzeniLisovanychSpoju, v >= 10 ? 0 : 1);
        EXPECT_EQ(u.XpVentilu138a158, v >= 25 ? 1 : 0);
        EXPECT_EQ(u.UzivatelskeCisloMistnosti, v >= 42 ? 1 : 0);
        EXPECT_EQ(u.StredniTeplotaTelesa, v >= 43 ? 1 : 0);
        EXPECT_EQ(u.ZapocitatQu, v >= 44 ? 1 : 0);
        EXPECT_EQ(u.tr, v >= 9 ? 45.0 : 40.0);
        EXPECT_EQ(u.td, v >= 9 ? 12.0 : 0.0);
        EXPECT_EQ(u.VolbaA, v >= 14 ? 3 : 1);
        EXPECT_EQ(u.Priznaky, v >= 15 ? (256 | 8) : 256);
        EXPECT_EQ(u.dt3Min, v >= 18 ? 4.0 : 5.0);
        EXPECT_EQ(u.dt3Max, v >= 18 ? 25.0 : 30.0);
        EXPECT_EQ(u.NastavitVentilRefSpotrebice, v >= 23 ? 0 : 1);
        EXPECT_EQ(u.dpVentilRefSpotrebice, v >= 23 ? 2500 : 3000);
        EXPECT_EQ(u.dpPartnerskyVentil, v >= 23 ? 2600 : 3000);
        EXPECT_EQ(u.VolbaB, v >= 24 ? 2 : 0);
        EXPECT_EQ(u.FormatKotyIzolace, v >= 24 ? 1 : 0);
        EXPECT_EQ(u.NezobrazovatUpozorneniPS, v >= 26 ? 1 : 0);
        EXPECT_EQ(u.MetodaIzolace, v >= 29 ? 2 : 0);
        EXPECT_EQ(u.UlozeniPotrubi, v >= 29 ? 3 : -1);
        EXPECT_EQ(u.BytoveStaniceVyrobce, v >= 32 ? 4 : -1);
        EXPECT_EQ(u.BytoveStanice, v >= 41 ? 1 : 0);
        EXPECT_EQ(u.Qzdr2, v >= 48 ? 12.5 : 0.0);
        EXPECT_EQ(u.dtZasobniku, v >= 48 ? 30 : 25);
        EXPECT_EQ(u.VR, v >= 48 ? 40 : 0);
        EXPECT_EQ(u.Tas, v >= 48 ? 7 : 5);
        EXPECT_EQ(u.DobaSpicky, v >= 48 ? 25 : 20);
        EXPECT_EQ(u.tw1Chlazeni, v >= 39 ? 16.0 : 18.0);
        EXPECT_EQ(u.tdChlazeni, v >= 39 ? 25.0 : 26.0);
        EXPECT_EQ(u.KatUdaje1.ClassID, v >= 46 ? 14811 : 0);
        EXPECT_STREQ(u.KatUdaje1.Soubor, v >= 46 ? "k1.p70" : "");
        EXPECT_EQ(u.KatUdaje1.PolozkaID, v >= 46 ? 3 : 0);
        EXPECT_STREQ(u.KatUdaje2.Soubor, v >= 46 ? "k2.kat" : "");
        EXPECT_EQ(u.KatUdaje2.ModelID, v >= 46 ? 4 : 0);
        EXPECT_EQ(u.KatCislo1, v >= 46 ? 7 : 0);
        EXPECT_STREQ(u.KatUdajeNovehoUseku.Soubor, v >= 47 ? "t.kat" : "");
        EXPECT_EQ(u.KatUdajeNovehoUseku.TypID, v >= 47 ? 9 : 0);
        EXPECT_EQ(u.KatCislo2, v >= 49 ? 11 : 0);
        EXPECT_EQ(u.KatCislo3, v >= 49 ? 12 : 0);
        EXPECT_STREQ(u.KatUdaje4.Soubor, v >= 49 ? "i.kat" : "");
        EXPECT_EQ(u.KatUdaje4.PolozkaID, v >= 49 ? 15 : 0);
        EXPECT_STREQ(u.DoplnkovyText, v >= 49 ? "dopl" : "");
        EXPECT_EQ(u.VolbaC, v >= 50 ? 5 : 0);
        EXPECT_EQ(u.Zmeneno, 0);
        EXPECT_EQ(u.ZmenenoProVypocet, 1);
    }
}

namespace {

std::vector<std::string> textyPrubehu;

LRESULT ZaznamenejPrubeh(UINT zprava, WPARAM, LPARAM l)
{
    if (zprava == WM_PRUBEH_OTEVRI)
        textyPrubehu.push_back((const char*)l);
    return 0;
}

// An owned object as the stream writes it, framed.
Bytes Objekt(const CRoot& objekt)
{
    const std::string cesta = "model_files\\uloha_objekt.tmp";
    CIdStream s;
    EXPECT_TRUE(RegistrujTridyUlohy(s, 0));
    EXPECT_TRUE(s.Open(cesta.c_str(), "wb"));
    EXPECT_TRUE(s.Put(objekt));
    s.Close2();
    FILE* f = fopen(cesta.c_str(), "rb");
    Bytes b;
    int c;
    while (f && (c = fgetc(f)) != EOF)
        b.push_back((unsigned char)c);
    if (f)
        fclose(f);
    return b;
}

// A job catalogue with one radiator record of the superseded maker file (10/22/1, 1.0 W) and
// room data whose one room has a radiator of that item, each as the stream writes it.
VlozeneObjekty KatalogSeStarymTelesem()
{
    structKatUdaje stara;
    stara.ClassID = 14811;
    strcpy(stara.Soubor, "VEMTRA1.P70");
    stara.ModelID = 10;
    stara.TypID = 22;
    stara.PolozkaID = 1;
    VlozeneObjekty vlozene;
    CKUZak katalog;
    CKUTelesa* t = new CKUTelesa;
    t->KatUdaje = stara;
    strcpy(t->TOS, "stary text");
    t->QTn = 1.0;
    EXPECT_EQ(katalog.Zarad(t), 1);
    vlozene.katalog = Objekt(katalog);
    CDataTalvek data;
    CProvozniSkupina* skupina = new CProvozniSkupina;
    skupina->Cislo = 1;
    CMistnost* mistnost = new CMistnost;
    strcpy(mistnost->Cislo, "101");
    CTeleso* teleso = new CTeleso;
    teleso->KatUdaje = stara;
    mistnost->Telesa.Array.Add(teleso);
    skupina->Mistnosti.Array.Add(mistnost);
    data.ProvozniSkupiny.Array.Add(skupina);
    vlozene.dataMistnosti = Objekt(data);
    return vlozene;
}

} // namespace

// A job of version 20 or older refreshes the radiator records of its catalogue after the
// read, with the progress display, and carries their identities into the rooms' radiators;
// from version 21 on the stored catalogue data stay. The superseded maker file lives on in
// its successor (the catalogue stand-in gives its item 10/22/1 with 1700 W). The read job
// is not modified, and the cooling conversion has run once (a second run would have put the
// program's default into the cooling supply temperature).
TEST_F(UlohaZaznam, VersionsUpTo20RefreshTheirRadiatorCatalogueData)
{
    const VlozeneObjekty vlozene = KatalogSeStarymTelesem();
    ASSERT_NE(ConfigZorva.tw1, 77.0);
    const ZpravaHlavnimuOknu predchozi = NastavZpravyHlavnimuOknu(ZaznamenejPrubeh);
    for (int v : {0, 11, 20, 21, 24}) {
        SCOPED_TRACE(v);
        textyPrubehu.clear();
        CUloha u;
        u.Inicializuj();
        ASSERT_EQ(Precti(u, Zaznam(v, v, true, 256, 1, vlozene)), 1);
        ASSERT_EQ(u.KUZak.Telesa.Count, 1);
        const CKUTelesa* t = u.KUZak.Telesa.Array.At(0);
        ASSERT_EQ(u.DataTalvek.ProvozniSkupiny.Array.Count, 1);
        const CProvozniSkupina* skupina = u.DataTalvek.ProvozniSkupiny.Array.At(0);
        ASSERT_EQ(skupina->Mistnosti.Array.Count, 1);
        const CMistnost* mistnost = skupina->Mistnosti.Array.At(0);
        ASSERT_EQ(mistnost->Telesa.Array.Count, 1);
        const CTeleso* teleso = mistnost->Telesa.Array.At(0);
        if (v <= 20) {
            EXPECT_STREQ(t->KatUdaje.Soubor, "vemtra2.p70");
            EXPECT_EQ(t->QTn, 1700.0);
            EXPECT_STREQ(t->KatKlic, "V22-0610");
            EXPECT_STREQ(teleso->KatUdaje.Soubor, "vemtra2.p70");
            EXPECT_EQ(teleso->KatUdaje.PolozkaID, 1);
            ASSERT_EQ(textyPrubehu.size(), 1u);
            EXPECT_EQ(textyPrubehu[0], "Probíhá aktualizace katalogových údajů těles");
        } else {
            EXPECT_STREQ(t->KatUdaje.Soubor, "VEMTRA1.P70");
            EXPECT_EQ(t->QTn, 1.0);
            EXPECT_STREQ(teleso->KatUdaje.Soubor, "VEMTRA1.P70");
            EXPECT_TRUE(textyPrubehu.empty());
        }
        EXPECT_EQ(u.tw1Chlazeni, 77.0);
        EXPECT_EQ(u.dtChlazeni, 17.0);
        EXPECT_EQ(u.tw1, ConfigZorva.tw1);
        EXPECT_EQ(u.Zmeneno, 0);
        EXPECT_EQ(u.ZmenenoProVypocet, 1);
    }
    NastavZpravyHlavnimuOknu(predchozi);
}

// A record that fails to read refreshes nothing: the job is a new job (one of version 0
// also shows the third regulating element).
TEST_F(UlohaZaznam, FailedReadOfAnOldVersionRefreshesNothing)
{
    const ZpravaHlavnimuOknu predchozi = NastavZpravyHlavnimuOknu(ZaznamenejPrubeh);
    for (int v : {0, 20}) {
        SCOPED_TRACE(v);
        textyPrubehu.clear();
        Bytes zaznam = StaryZaznam(v, true);
        zaznam.resize(zaznam.size() - 2); // ends inside the last null frame
        CUloha u;
        u.Inicializuj();
        EXPECT_EQ(Precti(u, zaznam), 0);
        EXPECT_TRUE(textyPrubehu.empty());
        EXPECT_STREQ(u.Stavba, "");
        EXPECT_EQ(u.NactenaVerze, 2147483647);
        EXPECT_EQ(u.Zmeneno, 0);
        EXPECT_EQ(u.ZmenenoProVypocet, 1);
        EXPECT_EQ(u.Zobrazovat3RP, v == 0 ? 1 : 0);
    }
    NastavZpravyHlavnimuOknu(predchozi);
}

// Older versions opened as job files, through the reader registered for each stored
// version: the cooling temperatures move once and the catalogue refresh of the versions up
// to 20 runs once; the stored version is the layout's.
TEST_F(UlohaZaznam, OldJobFilesOpenThroughTheirVersionsReaders)
{
    ASSERT_NE(ConfigZorva.tw1, 77.0);
    const struct
    {
        int ulozena, rozlozeni;
    } pripady[] = {{0, 0}, {20, 20}, {38, 38}};
    const VlozeneObjekty vlozene = KatalogSeStarymTelesem();
    const ZpravaHlavnimuOknu predchozi = NastavZpravyHlavnimuOknu(ZaznamenejPrubeh);
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.ulozena);
        textyPrubehu.clear();
        Bytes soubor;
        PutShortString(soubor, "ZV032");
        const Bytes zaznam = Zaznam(p.ulozena, p.rozlozeni, true, 256, 1, vlozene);
        soubor.insert(soubor.end(), zaznam.begin(), zaznam.end());
        const std::string cesta = PathOf("stara.zvw");
        WriteBytes(cesta, soubor);
        BoxRecorder boxy;
        CUloha u;
        ASSERT_EQ(CtiUlohu(cesta.c_str(), &u), 1);
        if (ZamekUlohy)
            CloseHandle(ZamekUlohy);
        ZamekUlohy = NULL;
        EXPECT_TRUE(BoxRecorder::Texts().empty());
        EXPECT_EQ(u.NactenaVerze, p.rozlozeni);
        EXPECT_STREQ(u.Stavba, "Škola Říčany");
        EXPECT_EQ(u.tw1Chlazeni, 77.0);
        EXPECT_EQ(u.dtChlazeni, 17.0);
        EXPECT_EQ(u.tw1, ConfigZorva.tw1);
        EXPECT_EQ(u.dt, ConfigZorva.dt);
        EXPECT_EQ(u.tStredni, ConfigZorva.tw1 - ConfigZorva.dt / 2);
        EXPECT_EQ(u.Zobrazovat3RP, p.rozlozeni == 0 ? 1 : 0);
        EXPECT_EQ(u.Zmeneno, 0);
        // The catalogue refresh of the oldest versions, once.
        EXPECT_EQ(textyPrubehu.size(), p.rozlozeni <= 20 ? 1u : 0u);
        ASSERT_EQ(u.KUZak.Telesa.Count, 1);
        EXPECT_EQ(u.KUZak.Telesa.Array.At(0)->QTn, p.rozlozeni <= 20 ? 1700.0 : 1.0);
    }
    NastavZpravyHlavnimuOknu(predchozi);
}

// The drawing part follows the record from version 22 on. It is read only while the drawing
// library is loaded, the job has a drawing module and no rooms are being taken over from the
// file; otherwise it stays unread and the job is read all the same.
TEST_F(UlohaZaznam, DrawingPartOfOlderVersionsFrom22On)
{
    VykresSCislem vykres;
    const HMODULE puvodni = HandleVykresu;
    const struct
    {
        int verze;
        bool knihovna, prevzeti;
        int precteno;
    } pripady[] = {{21, true, false, 0}, {22, true, false, 1}, {24, true, false, 1},
                   {22, false, false, 0}, {22, true, true, 0}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.verze);
        Bytes soubor = StaryZaznam(p.verze, true);
        soubor.insert(soubor.end(), {7, 0, 0, 0});
        vykres.precteno = 0;
        HandleVykresu = p.knihovna ? (HMODULE)1 : NULL;
        ImportMistnosti = p.prevzeti ? 1 : 0;
        CUloha u;
        u.Inicializuj();
        u.GrafModul = &vykres;
        EXPECT_EQ(Precti(u, soubor), 1);
        EXPECT_EQ(vykres.precteno, p.precteno);
        EXPECT_STREQ(u.Stavba, "Škola Říčany");
        u.GrafModul = nullptr;
    }
    ImportMistnosti = 0;
    HandleVykresu = puvodni;

    // A drawing part that ends early fails the read of a version 22 job.
    Bytes kratky = StaryZaznam(22, true);
    kratky.insert(kratky.end(), {7, 0});
    HandleVykresu = (HMODULE)1;
    CUloha u;
    u.Inicializuj();
    u.GrafModul = &vykres;
    EXPECT_EQ(Precti(u, kratky), 0);
    EXPECT_STREQ(u.Stavba, "");
    u.GrafModul = nullptr;
    HandleVykresu = puvodni;
}

// A room stored under version 20 (a version without a reader) makes the whole job
// unreadable: the job is a new job afterwards. The same room under version 23 reads.
TEST_F(UlohaZaznam, RoomOfVersion20MakesTheJobUnreadable)
{
    VlozeneObjekty vlozene = KatalogSeStarymTelesem();
    vlozene.katalog.clear();
    // The room's frame: class 14720, version 23.
    const unsigned char ramec[] = {0x80, 0x39, 23, 0};
    auto it = std::search(vlozene.dataMistnosti.begin(), vlozene.dataMistnosti.end(), ramec, ramec + 4);
    ASSERT_NE(it, vlozene.dataMistnosti.end());
    for (int verze : {23, 20}) {
        SCOPED_TRACE(verze);
        it[2] = (unsigned char)verze;
        CUloha u;
        u.Inicializuj();
        const int precteno = Precti(u, Zaznam(24, 24, true, 256, 0, vlozene));
        EXPECT_EQ(precteno, verze == 23 ? 1 : 0);
        EXPECT_EQ(u.DataTalvek.ProvozniSkupiny.Array.Count, verze == 23 ? 1 : 0);
        EXPECT_STREQ(u.Stavba, verze == 23 ? "Škola Říčany" : "");
        EXPECT_EQ(u.NactenaVerze, verze == 23 ? 24 : 2147483647);
        EXPECT_EQ(u.ZmenenoProVypocet, 1);
    }
}

// The faulty-drawing mark exists from version 36 on: a version 36 record with it is refused,
// a version 35 record with the same bit is read.
TEST_F(UlohaZaznam, FaultyDrawingMarkFromVersion36)
{
    BoxRecorder boxy;
    CUloha u;
    u.Inicializuj();
    EXPECT_EQ(Precti(u, StaryZaznam(36, true, 256 | 2)), 0);
    ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
    EXPECT_EQ(BoxRecorder::Texts()[0], "V uloze je chyba v datech pro výkres a nelze ji načíst.");
    EXPECT_STREQ(u.Stavba, "");
    EXPECT_EQ(u.Priznaky, 256);

    CUloha w;
    w.Inicializuj();
    EXPECT_EQ(Precti(w, StaryZaznam(35, true, 256 | 2)), 1);
    EXPECT_EQ(w.Priznaky, 256 | 2);
    EXPECT_STREQ(w.Stavba, "Škola Říčany");
    EXPECT_EQ(BoxRecorder::Texts().size(), 1u);
}

// Before 39 a cooling job held its cooling supply temperature and drop in the heating pair:
// they move to the cooling pair and the heating pair takes the program's defaults; the mean
// radiator temperature (stored from 43 on) is the supply temperature less half the drop.
TEST_F(UlohaZaznam, OldCoolingJobsMoveTheirTemperatures)
{
    const double tw1 = ConfigZorva.tw1, dt = ConfigZorva.dt;
    ASSERT_NE(tw1, 77.0);
    {
        SCOPED_TRACE("38 cooling");
        CUloha u;
        u.Inicializuj();
        ASSERT_EQ(Precti(u, StaryZaznam(38, true, 256, 1)), 1);
        EXPECT_EQ(u.tw1Chlazeni, 77.0);
        EXPECT_EQ(u.dtChlazeni, 17.0);
        EXPECT_EQ(u.tw1, tw1);
        EXPECT_EQ(u.dt, dt);
        EXPECT_EQ(u.tStredni, tw1 - dt / 2);
        EXPECT_EQ(u.toChlazeni, 26.0);
    }
    {
        SCOPED_TRACE("38 heating");
        CUloha u;
        u.Inicializuj();
        ASSERT_EQ(Precti(u, StaryZaznam(38, true, 256, 0)), 1);
        EXPECT_EQ(u.tw1, 77.0);
        EXPECT_EQ(u.dt, 17.0);
        EXPECT_EQ(u.tStredni, 77.0 - 8.5);
        const double chlazeni[] = {u.tw1Chlazeni, u.dtChlazeni, u.toChlazeni, u.trChlazeni,
                                   u.sigmaChlazeni, u.tpmChlazeni, u.tdChlazeni};
        const double ocekavane[] = {18.0, 2.0, 26.0, 18.0, 2.0, 18.0, 26.0};
        for (int i = 0; i < 7; i++)
            EXPECT_EQ(chlazeni[i], ocekavane[i]) << i;
    }
    {
        SCOPED_TRACE("39 cooling");
        CUloha u;
        u.Inicializuj();
        ASSERT_EQ(Precti(u, StaryZaznam(39, true, 256, 1)), 1);
        EXPECT_EQ(u.tw1, 77.0);
        EXPECT_EQ(u.dt, 17.0);
        EXPECT_EQ(u.tw1Chlazeni, 16.0);
        EXPECT_EQ(u.dtChlazeni, 3.0);
    }
}

// Before 43 the mean radiator temperature was not stored: the job's and every branch's are
// the supply temperature less half the drop.
TEST_F(UlohaZaznam, MeanRadiatorTemperatureOfRecordsBefore43)
{
    CUloha vzor;
    vzor.tw1 = 80.0;
    vzor.dt = 20.0;
    CUloha seSeznamy;
    CVetev* v = new CVetev;
    v->cislo = 1;
    v->tw1 = 60.0;
    v->dt = 10.0;
    v->STT = 1.0;
    seSeznamy.Vetve.Array.Add(v);
    for (int verze : {42, 43}) {
        SCOPED_TRACE(verze);
        CUloha u;
        u.Inicializuj();
        ASSERT_EQ(Precti(u, CelyZaznam(vzor, verze, verze, seSeznamy)), 1);
        ASSERT_EQ(u.Vetve.Array.Count, 1);
        EXPECT_EQ(u.Vetve.Array.At(0)->STT, verze < 43 ? 55.0 : 1.0);
        EXPECT_EQ(u.tStredni, 70.0); // stored from 43 on as the same value
    }
}
