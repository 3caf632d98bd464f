// Whole job files: a job with branches, sections and rooms saved by the save command reads
// back whole and saves again to the same bytes; every truncated or damaged copy of such a
// file reads to a clean failure that leaves a new job.
#include <string.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CallStack.h"
#include "DataTalvek.h"
#include "Globals.h"
#include "HydrOkruh.h"
#include "RegistraceUlohy.h"
#include "SouborUlohy.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "NahledUlohy.h"
#include "Usek.h"
#include "Vetev.h"
#include "idstream.h"
#include "abstract_ops.h"
#include "vykres_test_util.h"
#include "model_test_util.h"

namespace {

BOOL Precti(CIdStream& s, const std::string& cesta, CUloha& u);

class UlohaSoubor : public ModelTest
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

    // Reads damaged copies of a small job, each through the same stream and job object: a copy
    // that is refused leaves the job empty. `kopie` makes the i-th copy (false: no more copies);
    // `musiSelhat` says whether the i-th copy must be refused. Answers how many copies were read.
    template <class Kopie, class MusiSelhat>
    static int PrectiPoskozene(const std::string& pokus, Kopie kopie, MusiSelhat musiSelhat)
    {
        BoxRecorder boxy;
        int nactenych = 0;
        CUloha u;
        CIdStream s;
        EXPECT_TRUE(RegistrujTridyUlohy(s, 0));
        Bytes b;
        for (size_t i = 0; kopie(i, b); i++) {
            WriteBytes(pokus, b);
            const BOOL ok = Precti(s, pokus, u);
            if (musiSelhat(i)) {
                EXPECT_FALSE(ok) << "copy " << i << ", " << b.size() << " bytes";
                if (ok) return nactenych;
            }
            if (ok) {
                nactenych++;
                continue;
            }
            EXPECT_EQ(u.Vetve.Array.Count, 0) << i;
            EXPECT_EQ(u.DataTalvek.ProvozniSkupiny.Array.Count, 0) << i;
            EXPECT_EQ(u.HydraulickyOkruh.M, 0.0) << i;
            EXPECT_STREQ(u.Stavba, "") << i;
            if (u.Vetve.Array.Count || u.DataTalvek.ProvozniSkupiny.Array.Count) return nactenych;
        }
        return nactenych;
    }


private:
    std::unique_ptr<CCallStack> m_zasobnik;
};

CUsek* Usek(CVetev* v, int cislo, double delka, int zpatecka = 0)
{
    CUsek* u = new CUsek;
    u->cislo = cislo;
    u->Vetev = v;
    u->delka = delka;
    u->tOkoli = 20.0;
    (zpatecka ? v->ZpatecniUseky : v->PrivodniUseky).Array.Add(u);
    return u;
}

// A small job: a named building, one branch with two supply and one return section and a
// radiator on the first, one operating group with a room, a circuit and a vessel.
void MalaUloha(CUloha& u)
{
    u.Stavba = "Škola";
    u.Projektant = "Novák";
    u.Poznamka = "Poznámka k úloze";
    u.tw1 = 75.0;
    CVetev* v = new CVetev;
    v->cislo = 1;
    v->tw1 = 70.0;
    u.Vetve.Array.Add(v);
    CUsek* s1 = Usek(v, 1, 5.5);
    Usek(v, 2, 3.25);
    Usek(v, 1, 5.5, 1);
    CSpotrebic* sp = new CSpotrebic;
    sp->typ = 1;
    strcpy(sp->oznaceni, "101-01");
    sp->cisloSkupiny = 1;
    sp->pismenoSkupiny = 'a';
    sp->usek = s1;
    s1->Spotrebic = sp;

    CProvozniSkupina* ps = new CProvozniSkupina;
    ps->Cislo = 1;
    ps->Index = 'a';
    u.DataTalvek.ProvozniSkupiny.Array.Add(ps);
    CMistnost* m = new CMistnost;
    strcpy(m->Cislo, "101");
    ps->PridejMistnost(m);
    // The radiator the consumer stands for.
    CTeleso* teleso = new CTeleso;
    teleso->Mistnost = m;
    m->Telesa.Array.Add(teleso);
    strcpy(sp->oznaceni, teleso->DejOznaceni());

    u.HydraulickyOkruh.M = 1234.5;
    u.HydraulickyOkruh.zadanyPrutok = 1;
    u.Expanze.objemNadoby = 80.0;
    strcpy(u.Expanze.typNadoby, "N 80");
}

// The job read as the job reader reads it: signature, then the job object, through a stream
// with the job's registrations.
BOOL Precti(CIdStream& s, const std::string& cesta, CUloha& u)
{
    if (!s.Open(cesta.c_str(), "rb"))
        return FALSE;
    char podpis[7] = "";
    BOOL ok = s.ReadShortString(podpis, sizeof podpis) && KontrolaHlavicky(podpis, nullptr);
    u.Inicializuj();
    ok = ok && s.Get(u);
    s.Close2();
    return ok;
}

BOOL Precti(const std::string& cesta, CUloha& u)
{
    CIdStream s;
    return RegistrujTridyUlohy(s, 0) && Precti(s, cesta, u);
}

} // namespace

TEST_F(UlohaSoubor, WholeJobReadsBackAndSavesToTheSameBytes)
{
    const std::string cesta = PathOf("mala.zvw"), znovu = PathOf("znovu.zvw");
    CUloha puvodni;
    MalaUloha(puvodni);
    ASSERT_EQ(UlozUlohu(cesta.c_str(), &puvodni), 1);

    CUloha u;
    ASSERT_TRUE(Precti(cesta, u));
    EXPECT_EQ(u.NactenaVerze, 50); // version 86 is read in the layout of 50
    EXPECT_STREQ(u.Stavba, "Škola");
    EXPECT_STREQ(u.Poznamka, "Poznámka k úloze");
    EXPECT_EQ(u.tw1, 75.0);
    ASSERT_EQ(u.Vetve.Array.Count, 1);
    CVetev* v = u.Vetve.Array.At(0);
    EXPECT_EQ(v->tw1, 70.0);
    ASSERT_EQ(v->PrivodniUseky.Array.Count, 2);
    ASSERT_EQ(v->ZpatecniUseky.Array.Count, 1);
    EXPECT_EQ(v->PrivodniUseky.Array.At(1)->delka, 3.25);
    ASSERT_NE(v->PrivodniUseky.Array.At(0)->Spotrebic, nullptr);
    ASSERT_EQ(u.DataTalvek.ProvozniSkupiny.Array.Count, 1);
    CProvozniSkupina* ps = u.DataTalvek.ProvozniSkupiny.Array.At(0);
    ASSERT_EQ(ps->Mistnosti.Array.Count, 1);
    EXPECT_STREQ(ps->Mistnosti.Array.At(0)->Cislo, "101");
    ASSERT_EQ(ps->Mistnosti.Array.At(0)->Telesa.Array.Count, 1);
    EXPECT_STREQ(v->PrivodniUseky.Array.At(0)->Spotrebic->oznaceni,
                 ps->Mistnosti.Array.At(0)->Telesa.Array.At(0)->DejOznaceni());
    EXPECT_EQ(u.HydraulickyOkruh.M, 1234.5);
    EXPECT_EQ(u.Expanze.objemNadoby, 80.0);
    EXPECT_STREQ(u.Expanze.typNadoby, "N 80");

    // The job as read (the after-load update gave it what every read job has) saves to a
    // file that reads and saves again to the same bytes.
    ASSERT_EQ(UlozUlohu(znovu.c_str(), &u), 1);
    CUloha w;
    ASSERT_TRUE(Precti(znovu, w));
    const std::string potreti = PathOf("potreti.zvw");
    ASSERT_EQ(UlozUlohu(potreti.c_str(), &w), 1);
    EXPECT_EQ(ReadBytes(potreti), ReadBytes(znovu));
}

// The copy of a job carries the circuit and the vessel; the reset empties them.
TEST_F(UlohaSoubor, CopyCarriesAndResetClearsCircuitAndVessel)
{
    CUloha u;
    u.HydraulickyOkruh.M = 500.0;
    u.HydraulickyOkruh.prvky.Array.Add(new CPrvekHO);
    u.Expanze.objemNadoby = 25.0;
    CUloha kopie(u);
    EXPECT_EQ(kopie.HydraulickyOkruh.M, 500.0);
    ASSERT_EQ(kopie.HydraulickyOkruh.prvky.Array.Count, 1);
    EXPECT_NE(kopie.HydraulickyOkruh.prvky.Array.At(0), u.HydraulickyOkruh.prvky.Array.At(0));
    EXPECT_EQ(kopie.Expanze.objemNadoby, 25.0);
    u.Inicializuj();
    EXPECT_EQ(u.HydraulickyOkruh.M, 0.0);
    EXPECT_EQ(u.HydraulickyOkruh.prvky.Array.Count, 0);
    CExpanze nova;
    EXPECT_EQ(u.Expanze.objemNadoby, nova.objemNadoby);
}

// A job cut short anywhere is refused and leaves the job empty: every length through the head
// and the first records, then every third length (cuts at each residue of the 2-, 4- and
// 8-byte fields).
TEST_F(UlohaSoubor, TruncatedJobsReadToACleanFailure)
{
    const std::string cesta = PathOf("vzor.zvw"), pokus = PathOf("pokus.zvw");
    {
        CUloha u;
        MalaUloha(u);
        ASSERT_EQ(UlozUlohu(cesta.c_str(), &u), 1);
    }
    const Bytes vzor = ReadBytes(cesta);
    ASSERT_GT(vzor.size(), 700u);
    std::vector<size_t> delky;
    for (size_t d = 0; d < vzor.size(); d += d < 400 ? 1 : 3) delky.push_back(d);
    delky.push_back(vzor.size() - 1);
    PrectiPoskozene(
        pokus,
        [&](size_t i, Bytes& b) {
            if (i >= delky.size()) return false;
            b.assign(vzor.begin(), vzor.begin() + delky[i]);
            return true;
        },
        [](size_t) { return true; });
}

// Bytes changed at random places: each copy is read or refused cleanly (a refused one leaves
// the job empty), never a crash.
TEST_F(UlohaSoubor, DamagedJobsReadToACleanFailure)
{
    const std::string cesta = PathOf("vzor.zvw"), pokus = PathOf("pokus.zvw");
    {
        CUloha u;
        MalaUloha(u);
        ASSERT_EQ(UlozUlohu(cesta.c_str(), &u), 1);
    }
    const Bytes vzor = ReadBytes(cesta);
    std::mt19937 nahoda(20261217);
    const int poskozenych = 1500;
    const int nactenych = PrectiPoskozene(
        pokus,
        [&](size_t i, Bytes& b) {
            if (i >= (size_t)poskozenych) return false;
            b = vzor;
            const int zmen = 1 + (int)(nahoda() % 4);
            for (int z = 0; z < zmen; z++) b[nahoda() % b.size()] = (unsigned char)nahoda();
            return true;
        },
        [](size_t) { return false; });
    // Most changes fall into numbers and texts, which read; some hit the structure.
    EXPECT_GT(nactenych, 0);
    EXPECT_LT(nactenych, poskozenych);
}

// The preview: the head texts of each job file, each file read on its own, so that a damaged
// or newer file between two good ones leaves the later one's texts whole; nothing is shown.
TEST_F(UlohaSoubor, PreviewReadsEachFileOnItsOwn)
{
    const std::string dobra = PathOf("nahled.zvw"), poskozena = PathOf("poskozena.zvw"),
                      novejsi = PathOf("novejsi.zvw"), textova = PathOf("nahled.txt"), dos = PathOf("stara.zvd");
    {
        CUloha u;
        MalaUloha(u);
        u.CisloZakazky = "A-12";
        StrCpyN(u.VerzeZalozeni, "2.1", sizeof u.VerzeZalozeni);
        char verze[sizeof VerzeProgramu];
        memcpy(verze, VerzeProgramu, sizeof verze);
        StrCpyN(VerzeProgramu, "9.8", sizeof VerzeProgramu); // the save stamps the job with it
        const int ulozena = UlozUlohu(dobra.c_str(), &u);
        memcpy(VerzeProgramu, verze, sizeof verze);
        ASSERT_EQ(ulozena, 1);
    }
    Bytes b = ReadBytes(dobra);
    WriteBytes(poskozena, Bytes(b.begin(), b.begin() + 16)); // the head ends in the building's name
    b[5] = '3';                                                // "ZV033": a newer format
    WriteBytes(novejsi, b);
    WriteBytes(textova, ReadBytes(dobra));
    WriteBytes(dos, Bytes{1, 2, 3});

    BoxRecorder boxy;
    CNahledUlohy info;
    const struct
    {
        const std::string& soubor;
        int vysledek;
        bool texty;
    } pripady[] = {{dobra, 1, true},  {poskozena, 1, false}, {dobra, 1, true},
                   {novejsi, 1, false}, {dobra, 1, true},    {textova, 0, false},
                   {dos, 1, false},     {PathOf("neni.zvw"), 1, false}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.soubor);
        info.Clear();
        EXPECT_EQ(info.CtiInfo(p.soubor.c_str()), p.vysledek);
        if (p.texty) {
            EXPECT_STREQ(info.m_Archive, "A-12");
            EXPECT_STREQ(info.m_Building, "Škola");
            EXPECT_STREQ(info.m_Designer, "Novák");
            EXPECT_STREQ(info.m_Version, "2.1/9.8");
            EXPECT_STREQ(info.m_Note, "Poznámka k úloze");
        } else {
            EXPECT_STREQ(info.m_Building, "");
            EXPECT_STREQ(info.m_Version, "");
        }
    }
    EXPECT_TRUE(BoxRecorder::Texts().empty());
}


// With the drawing library there, the drawing part after the record is read; a job saved
// without one (the library failed to load) ends with its record and still reads; a drawing
// part that ends early fails the read.
TEST_F(UlohaSoubor, DrawingPartAfterTheRecord)
{
    const std::string bez = PathOf("bezvykresu.zvw"), s = PathOf("svykresem.zvw"), kratky = PathOf("kratky.zvw");
    {
        CUloha u;
        MalaUloha(u);
        ASSERT_EQ(UlozUlohu(bez.c_str(), &u), 1);
    }
    Bytes b = ReadBytes(bez);
    b.insert(b.end(), {7, 0, 0, 0});
    WriteBytes(s, b);
    b.resize(b.size() - 2);
    WriteBytes(kratky, b);

    VykresSCislem vykres;
    const HMODULE puvodni = HandleVykresu;
    HandleVykresu = (HMODULE)1;
    {
        CUloha u;
        u.GrafModul = &vykres;
        EXPECT_TRUE(Precti(bez, u));
        EXPECT_EQ(vykres.precteno, 0);
        EXPECT_EQ(u.Vetve.Array.Count, 1);
        EXPECT_TRUE(Precti(s, u));
        EXPECT_EQ(vykres.precteno, 1);
        EXPECT_EQ(u.Vetve.Array.Count, 1);
        EXPECT_FALSE(Precti(kratky, u));
        EXPECT_EQ(vykres.precteno, 2);
        EXPECT_EQ(u.Vetve.Array.Count, 0);
        u.GrafModul = nullptr;
    }
    HandleVykresu = puvodni;
}

// A job started after the program's start holds the default fluid in its catalogue; opening
// its file (into a reset job, which holds that fluid again) keeps the fluid once, and every
// further open and save gives the same bytes.
TEST_F(UlohaSoubor, FluidOfTheCatalogueIsNotDoubledByOpenAndSave)
{
    const int start = StartDokoncen;
    StartDokoncen = 1;
    const std::string cesta = PathOf("kapalina.zvw"), znovu = PathOf("kapalina2.zvw");
    {
        CUloha u;
        u.Inicializuj();
        ASSERT_EQ(u.KUZak.Kapaliny.Array.Count, 1);
        MalaUloha(u);
        ASSERT_EQ(UlozUlohu(cesta.c_str(), &u), 1);
    }
    CUloha u;
    ASSERT_TRUE(Precti(cesta, u));
    EXPECT_EQ(u.KUZak.Kapaliny.Array.Count, 1);
    ASSERT_EQ(UlozUlohu(znovu.c_str(), &u), 1);
    CUloha w;
    ASSERT_TRUE(Precti(znovu, w));
    EXPECT_EQ(w.KUZak.Kapaliny.Array.Count, 1);
    const std::string potreti = PathOf("kapalina3.zvw");
    ASSERT_EQ(UlozUlohu(potreti.c_str(), &w), 1);
    EXPECT_EQ(ReadBytes(potreti), ReadBytes(znovu));
    StartDokoncen = start;
}
