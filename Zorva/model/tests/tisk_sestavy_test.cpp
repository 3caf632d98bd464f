// Printing of print sets through the print engine beside the test program: the frame lines,
// head cells, page breaks and summary block as the engine's journal records them, and the
// document as the engine writes it as text.
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CallStack.h"
#include "TiskSestavy.h"
#include "kpvjournal.h"
#include "model_test_util.h"
#include "printdoc.h"

namespace {

std::string SlozkaProgramu()
{
    char cesta[MAX_PATH];
    GetModuleFileNameA(nullptr, cesta, MAX_PATH);
    *strrchr(cesta, '\\') = 0;
    return cesta;
}

std::string Handle(KPVLINE h)
{
    char text[32];
    snprintf(text, sizeof text, "0x%p", (void*)h);
    return text;
}

CPolozkaSestavy* Polozka(CRadekSestavy* r, int druh)
{
    CPolozkaSestavy* p = new CPolozkaSestavy;
    p->Druh = druh;
    r->Polozky.Add(p);
    return p;
}

CTabulkaSestavy* Tabulka(CSestavy& s, const char* nazev, std::vector<std::pair<const char*, const char*>> hlavy)
{
    CTabulkaSestavy* t = new CTabulkaSestavy;
    t->Nazev = nazev;
    for (auto& h : hlavy)
    {
        CSloupecSestavy* sl = new CSloupecSestavy;
        sl->Titulek = h.first;
        sl->Titulek2 = h.second;
        sl->Zarovnani = 3;
        t->Sloupce.Add(sl);
    }
    s.Tabulky.Add(t);
    return t;
}

class TiskSestavyTest : public ModelTest
{
protected:
    static void SetUpTestSuite()
    {
        BoxRecorder boxy;
        ASSERT_TRUE(PDLoadEngine(SlozkaProgramu().c_str(), nullptr));
    }
    static void TearDownTestSuite() { PDUnloadEngine(); }

    void SetUp() override
    {
        ModelTest::SetUp();
        m_zasobnik.reset(new CCallStack);
        m_journal.reset(new testkit::KpvJournal("zorva_sestavy"));
        m_doc = PSCreateDocument();
        ASSERT_NE(m_doc, nullptr);
        PDSetupDocument(m_doc);
        m_sestava.Program = "VOVAZA ";
        m_sestava.Verze = "1.0.0";
        m_sestava.Zakazka = "dum.zak";
        m_sestava.Vzhled = &m_vzhled;

        // Two rows of three columns, a table without rows, a one-cell table.
        CTabulkaSestavy* a = Tabulka(m_sestava, "Úseky", {{"Úsek", ""}, {"L", "m"}, {"M", "kg/h"}});
        CRadekSestavy* r1 = new CRadekSestavy;
        Polozka(r1, CPolozkaSestavy::Text)->Retezec = "1";
        CPolozkaSestavy* delka = Polozka(r1, CPolozkaSestavy::Realne);
        delka->Format = "%.1f";
        delka->Realna = 12.34;
        Polozka(r1, CPolozkaSestavy::Cele)->Hodnota = 1250;
        a->Radky.Add(r1);
        CRadekSestavy* r2 = new CRadekSestavy;
        Polozka(r2, CPolozkaSestavy::Text)->Retezec = "2";
        CPolozkaSestavy* skryta = Polozka(r2, CPolozkaSestavy::Realne);
        skryta->Format = "%.1f";
        skryta->Realna = 99.0;
        skryta->Skryta = 1;
        CPolozkaSestavy* m = Polozka(r2, CPolozkaSestavy::CeleFormat);
        m->Format = "%d kg/h";
        m->Hodnota = 40;
        a->Radky.Add(r2);
        Tabulka(m_sestava, "Prázdná", {{"X", ""}});
        CTabulkaSestavy* c = Tabulka(m_sestava, "Větve", {{"Větev", ""}});
        CRadekSestavy* r3 = new CRadekSestavy;
        Polozka(r3, CPolozkaSestavy::Text)->Retezec = "V1";
        c->Radky.Add(r3);
    }
    void TearDown() override
    {
        if (m_doc) PSDestroyDocument(m_doc);
        m_journal.reset();
        m_zasobnik.reset();
        ModelTest::TearDown();
    }

    std::vector<std::string> Text()
    {
        EXPECT_TRUE(PSWriteTextA(m_doc, m_journal->TextFile().c_str(), 1250, 0));
        return testkit::KpvJournal::SplitLines(testkit::KpvJournal::ReadFile(m_journal->TextFile()));
    }

    CSestavy m_sestava;
    structVzhledStranky m_vzhled;
    KPVDOC m_doc = nullptr;
    std::unique_ptr<testkit::KpvJournal> m_journal;

private:
    std::unique_ptr<CCallStack> m_zasobnik;
};

TEST_F(TiskSestavyTest, TablesWithRowsPrintWithTheirFramesAndABreakBetweenThem)
{
    m_sestava.Souhrn = 0;
    m_vzhled.bObracenePoradi = 1;
    ASSERT_EQ(VytvorSestavu(&m_sestava, m_doc), 1);

    std::vector<std::string> journal = m_journal->Lines();
    using testkit::KpvJournal;
    EXPECT_EQ(KpvJournal::Calls(journal, "PSSetNumbersFormat"),
              std::vector<std::string>{"PSSetNumbersFormat(0, 2, 44, 32, 32)"});
    EXPECT_EQ(KpvJournal::Calls(journal, "PSDocSetReverseOrder"),
              std::vector<std::string>{"PSDocSetReverseOrder(1)"});

    // The empty table prints neither its heading nor a break; the last table has no break.
    EXPECT_EQ(KpvJournal::Calls(journal, "PSTextMark161").size(), 2u);
    EXPECT_EQ(KpvJournal::Calls(journal, "PSTextNewPage").size(), 1u);
    EXPECT_EQ(KpvJournal::Calls(m_journal->Lines("PSTextMark161"), "PSTableOption130"),
              (std::vector<std::string>{"PSTableOption130(1)", "PSTableOption130(1)"}));

    // Frame of the first table (3 columns, 2 rows; part 1 the two head rows, part 0 the body).
    std::vector<std::string> cary = KpvJournal::Calls(m_journal->Lines("PSTextMark161"), "PSTableSetLines");
    ASSERT_GE(cary.size(), 8u);
    cary.resize(8);
    const std::string z = Handle(g_hPDLineNone), t = Handle(g_hPDLineThin), s = Handle(g_hPDLineThick);
    std::vector<std::string> ocekavane = {
        "PSTableSetLines(1, 0, 0, 2, 1, 16, " + z + ", 1)", "PSTableSetLines(0, 0, 0, 2, 1, 16, " + z + ", 1)",
        "PSTableSetLines(0, 0, 0, 2, 1, 15, " + s + ", 1)", "PSTableSetLines(1, 1, 0, 1, 1, 1, " + t + ", 1)",
        "PSTableSetLines(1, 2, 0, 2, 1, 1, " + t + ", 1)",  "PSTableSetLines(1, 0, 1, 2, 1, 8, " + t + ", 1)",
        "PSTableSetLines(0, 1, 0, 1, 1, 1, " + t + ", 1)",  "PSTableSetLines(0, 2, 0, 2, 1, 1, " + t + ", 1)"};
    EXPECT_EQ(cary, ocekavane);
    std::vector<std::string> odsazeni = KpvJournal::Calls(journal, "PSTableSetPadding");
    ASSERT_FALSE(odsazeni.empty());
    EXPECT_EQ(odsazeni.back(), "PSTableSetPadding(0, 0, 0, 0, 0, 3, 3.00)");

    // The body as text: the first table straight away, its two head rows, the hidden cell
    // empty, numbers with the decimal comma; a form feed before the second printed table.
    std::vector<std::string> text = Text();
    auto zacatek = std::find(text.begin(), text.end(), "Úseky");
    ASSERT_NE(zacatek, text.end());
    EXPECT_EQ(text.end() - zacatek >= 6, true);
    EXPECT_EQ(*(zacatek + 1), "Úsek\tL\tM");
    EXPECT_EQ(*(zacatek + 2), "\tm\tkg/h");
    EXPECT_EQ(*(zacatek + 3), "1\t12,3\t1250");
    EXPECT_EQ(*(zacatek + 4), "2\t\t40 kg/h");
    std::string zbytek;
    for (auto i = zacatek; i != text.end(); ++i)
        zbytek += *i + "\n";
    EXPECT_NE(zbytek.find("\fVětve"), std::string::npos);
    EXPECT_EQ(zbytek.find("Prázdná"), std::string::npos);
    EXPECT_EQ(zbytek.find("Souhrnn"), std::string::npos);
    EXPECT_EQ(std::count(zbytek.begin(), zbytek.end(), '\f'), 1);
}

TEST_F(TiskSestavyTest, SummaryBlockComesFirstWithTheDescription)
{
    m_sestava.Stavba = "Bytový dům Luční";
    m_sestava.Popis = "Rozvody 2. NP";
    ASSERT_EQ(VytvorSestavu(&m_sestava, m_doc), 1);
    std::vector<std::string> text = Text();
    std::string vse;
    for (auto& l : text)
        vse += l + "\n";
    size_t souhrn = vse.find("Souhrnné údaje");
    size_t stavba = vse.find("Bytový dům Luční");
    size_t popis = vse.find("Popis: Rozvody 2. NP");
    size_t tabulka = vse.find("Úseky");
    ASSERT_NE(souhrn, std::string::npos);
    ASSERT_NE(stavba, std::string::npos);
    ASSERT_NE(popis, std::string::npos);
    ASSERT_NE(tabulka, std::string::npos);
    EXPECT_LT(souhrn, tabulka);
    EXPECT_LT(popis, tabulka);
}

TEST_F(TiskSestavyTest, NothingToPrintIntoIsAFailure)
{
    EXPECT_EQ(VytvorSestavu(&m_sestava, nullptr), 0);
    EXPECT_EQ(VytvorSestavu(nullptr, m_doc), 0);
}

TEST_F(TiskSestavyTest, ResetDeletesTheTablesAndClearsTheReferences)
{
    m_sestava.Souhrn = 0;
    m_sestava.Inicializuj();
    EXPECT_EQ(m_sestava.Tabulky.Count, 0);
    EXPECT_EQ(m_sestava.Souhrn, 1);
    EXPECT_EQ(m_sestava.Vzhled, nullptr);
}

}  // namespace
