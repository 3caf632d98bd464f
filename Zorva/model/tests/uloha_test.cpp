// The job object: reset to a new job, the whole-job copy, look-ups over rooms, storeys and
// connection types, the plan tables, identifier counters and the small services.
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "CallStack.h"
#include "ConfigZorva.h"
#include "DataTalvek.h"
#include "Globals.h"
#include "Prubeh.h"
#include "Uloha.h"
#include "XTeleso.h"
#include "afxseams.h"
#include "commdef.h"
#include "model_test_util.h"
#include "tracecapture.h"

namespace {

class UlohaTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_zasobnik.reset(new CCallStack);
        m_config = ConfigZorva;
    }
    void TearDown() override
    {
        ConfigZorva = m_config;
        RezimVykresu = 0;
        StartDokoncen = 0;
        VerzeProgramu[0] = VerzeVykresu[0] = 0;
        m_zasobnik.reset();
        ModelTest::TearDown();
    }

private:
    CConfigZorva m_config;
    std::unique_ptr<CCallStack> m_zasobnik;
};

CProvozniSkupina* Skupina(CUloha& u, int cislo, char index)
{
    CProvozniSkupina* ps = new CProvozniSkupina;
    ps->Cislo = cislo;
    ps->Index = index;
    u.DataTalvek.ProvozniSkupiny.Array.Add(ps);
    return ps;
}

CMistnost* Mistnost(CProvozniSkupina* ps, const char* cislo, char index = 0)
{
    CMistnost* m = new CMistnost;
    strcpy(m->Cislo, cislo);
    m->Index = index;
    ps->PridejMistnost(m);
    return m;
}

CPripojka* Pripojka(CUloha& u, char kod)
{
    CPripojka* p = new CPripojka;
    p->Pismeno = kod;
    u.Pripojky.Array.Add(p);
    return p;
}

} // namespace

TEST_F(UlohaTest, ResetGivesANewJobWithTheProgramsDefaults)
{
    ConfigZorva.tw1 = 80.0;
    ConfigZorva.dt = 20.0;
    ConfigZorva.to = 18.0;
    ConfigZorva.d1 = 12;
    ConfigZorva.OkrajLevy = 200;
    ConfigZorva.ObracenePoradi = TRUE;

    CUloha u;
    u.CADID = "CAD-7";
    u.Stavba = "Dům";
    u.Priznaky = 128;
    u.RezimVypoctu = 1;
    u.tStredni = 0.0;
    u.TiskDalsi[0] = 4;
    u.TiskDalsi[5] = 6;
    u.Tisk[3] = 1;
    u.VzhledStranky.nOrientace = 1;
    u.Zmeneno = u.ZmenenoProVypocet = 1;
    u.SetFileName("C:\\Zakazky\\dum.zak");
    u.Inicializuj();

    EXPECT_STREQ(u.ArchivniJmeno, "BezJmena");
    EXPECT_STREQ(u.Dej_JmenoSouboru(), "BezJmena");
    EXPECT_EQ(u.Priznaky, 256);
    EXPECT_EQ(u.RezimVypoctu, 0);
    EXPECT_STREQ(u.Stavba, "");
    EXPECT_STREQ(u.CADID, "CAD-7"); // kept for a new job
    EXPECT_EQ(u.TiskDalsi[0], 4);   // the first three further print integers are kept
    EXPECT_EQ(u.TiskDalsi[5], 0);
    EXPECT_EQ(u.Tisk[0], 1);
    EXPECT_EQ(u.Tisk[3], 0);
    EXPECT_EQ(u.VzhledStranky.nOrientace, 2); // landscape whatever the defaults say
    EXPECT_EQ(u.VzhledStranky.nOkrajLevy, 200);
    EXPECT_EQ(u.VzhledStranky.bObracenePoradi, TRUE);
    EXPECT_EQ(u.tw1, 80.0);
    EXPECT_EQ(u.dt, 20.0);
    EXPECT_EQ(u.to, 18.0);
    EXPECT_EQ(u.d1, 12);
    EXPECT_EQ(u.tStredni, 70.0); // 80 - 20 / 2
    EXPECT_EQ(u.tw1Chlazeni, 18.0);
    EXPECT_EQ(u.dtChlazeni, 2.0);
    EXPECT_EQ(u.toChlazeni, 26.0);
    EXPECT_EQ(u.tr, 40.0);
    EXPECT_EQ(u.tdChlazeni, 26.0);
    EXPECT_EQ(u.tw1Panelu, 36.0);
    EXPECT_EQ(u.VyskaPanelu, 2.7);
    EXPECT_EQ(u.dt3Max, 30.0);
    EXPECT_EQ(u.UrceniDN, 1);
    EXPECT_EQ(u.lambda0, 0.038);
    EXPECT_EQ(u.UlozeniPotrubi, -1);
    EXPECT_EQ(u.BytoveStaniceVyrobce, -1);
    EXPECT_EQ(u.dpPartnerskyVentil, 3000);
    EXPECT_EQ(u.dtZasobniku, 25);
    EXPECT_EQ(u.DobaSpicky, 20);
    EXPECT_EQ(u.TkusySoucinitelOdporu, 1);
    EXPECT_EQ(u.ZuzeniLisovanychSpoju, 1);
    EXPECT_EQ(u.Zmeneno, 0);
    EXPECT_EQ(u.ZmenenoProVypocet, 0);
    EXPECT_EQ(u.NactenaVerze, 2147483647);
    EXPECT_EQ(UpozornitNaDelkyPrivodu, 1);
}

// Before start-up has finished the job asks no catalogue: no fluid; afterwards its fluid is
// water from the fluid catalogue, and the job catalogue holds one copy of it.
TEST_F(UlohaTest, FluidOfANewJobDependsOnStartUp)
{
    CUloha u;
    EXPECT_TRUE(JePrazdnyOdkazNaKatalog(u.Kapalina.KatUdaje));
    EXPECT_EQ(u.KUZak.Kapaliny.Array.Count, 0);

    BoxRecorder boxy;
    StartDokoncen = 1;
    u.Inicializuj();
    ASSERT_EQ(u.KUZak.Kapaliny.Array.Count, 1);
    EXPECT_STREQ(u.Kapalina.Kod, "100");
    EXPECT_TRUE(u.KUZak.Kapaliny.Array.At(0)->KatUdaje == u.Kapalina.KatUdaje);
    EXPECT_NE((void*)u.KUZak.Kapaliny.Array.At(0), (void*)&u.Kapalina);
    u.Inicializuj();
    EXPECT_EQ(u.KUZak.Kapaliny.Array.Count, 1);
}

TEST_F(UlohaTest, CreationVersionJoinsTheDrawingLibrarysInADrawingMode)
{
    strcpy(VerzeProgramu, "1.9.3");
    strcpy(VerzeVykresu, "2.0.17");
    CUloha u;
    EXPECT_STREQ(u.VerzeZalozeni, "1.9.3");
    RezimVykresu = 1;
    u.Inicializuj();
    EXPECT_STREQ(u.VerzeZalozeni, "1.9.3-2.0.17");
    strcpy(VerzeProgramu, "123456789012345678901234");
    strcpy(VerzeVykresu, "abcdefghijkl");
    u.Inicializuj();
    EXPECT_STREQ(u.VerzeZalozeni, "123456789012345678901234-abcd"); // cut to 29 characters
}

// A copy owns copies of everything; changing or deleting the source leaves it as it was, and
// it counts as changed.
TEST_F(UlohaTest, WholeJobCopyIsIndependentOfItsSource)
{
    CUloha* zdroj = new CUloha;
    zdroj->Stavba = "Škola";
    zdroj->tw1 = 90.0;
    zdroj->tStredni = 12.0;
    zdroj->KatCislo2 = 7;
    CPodlazi* p = new CPodlazi;
    p->cislo = 2.0;
    zdroj->Podlazi.Array.Add(p);
    Pripojka(*zdroj, 'A');
    CKUTelesa* sklad = new CKUTelesa;
    strcpy(sklad->Typ, "VK 22");
    zdroj->SkladTeles.Array.Add(sklad);
    CVyrobek* vyrobek = new CVyrobek;
    strcpy(vyrobek->Nazev, "Ventil");
    zdroj->Vyrobky.Array.Add(vyrobek);
    zdroj->SpotrebicePudorysu.Array.Add(new CSpotrebicPudorysu);
    Mistnost(Skupina(*zdroj, 1, 'a'), "101");

    CUloha kopie(*zdroj);
    EXPECT_STREQ(kopie.Stavba, "Škola");
    EXPECT_EQ(kopie.tw1, 90.0);
    EXPECT_EQ(kopie.tStredni, ConfigZorva.tw1 - ConfigZorva.dt / 2); // not copied: a new job's value
    EXPECT_EQ(kopie.KatCislo2, 7);
    EXPECT_EQ(kopie.Zmeneno, 1);
    EXPECT_EQ(kopie.ZmenenoProVypocet, 1);
    ASSERT_EQ(kopie.Podlazi.Array.Count, 1);
    ASSERT_EQ(kopie.Pripojky.Array.Count, 1);
    ASSERT_EQ(kopie.SkladTeles.Array.Count, 1);
    ASSERT_EQ(kopie.Vyrobky.Array.Count, 1);
    ASSERT_EQ(kopie.SpotrebicePudorysu.Array.Count, 1);
    ASSERT_EQ(kopie.DataTalvek.ProvozniSkupiny.Array.Count, 1);
    EXPECT_NE(kopie.Podlazi.Array.At(0), p);
    EXPECT_NE(kopie.SkladTeles.Array.At(0), sklad);

    p->cislo = 5.0;
    strcpy(sklad->Typ, "jiny");
    zdroj->Stavba = "jiná";
    delete zdroj;
    EXPECT_EQ(kopie.Podlazi.Array.At(0)->cislo, 2.0);
    EXPECT_STREQ(kopie.SkladTeles.Array.At(0)->Typ, "VK 22");
    EXPECT_EQ(kopie.Pripojky.Array.At(0)->Pismeno, 'A');
    EXPECT_STREQ(kopie.Vyrobky.Array.At(0)->Nazev, "Ventil");
    EXPECT_STREQ(kopie.DataTalvek.ProvozniSkupiny.Array.At(0)->Mistnosti.Array.At(0)->DejOznaceni(), "101");
    EXPECT_STREQ(kopie.Stavba, "Škola");
}

TEST_F(UlohaTest, RoomLookUps)
{
    CUloha u;
    CProvozniSkupina* a1 = Skupina(u, 1, 'a');
    CProvozniSkupina* b2 = Skupina(u, 2, 'b');
    CMistnost* m101 = Mistnost(a1, "101");
    CMistnost* m101b = Mistnost(b2, "101");
    CMistnost* m7 = Mistnost(b2, "7", 'c');

    EXPECT_EQ(u.Dej_Mistnost("101", 2, 'b'), m101b);
    EXPECT_EQ(u.Dej_Mistnost("101", 1, 'b'), nullptr);
    EXPECT_EQ(u.Dej_Mistnost("", 1, 'a'), nullptr);
    EXPECT_EQ(u.Dej_MistnostSkupiny("101", 'a'), m101);
    EXPECT_EQ(u.Dej_MistnostSkupiny("7c", 'b'), m7);
    EXPECT_EQ(u.Dej_ProvozniSkupinu(2, 'b'), b2);
    EXPECT_EQ(u.Dej_ProvozniSkupinu(2, 'a'), nullptr);
    EXPECT_EQ(u.JeOznaceniMistnostiVolne("7c"), 0);
    EXPECT_EQ(u.JeOznaceniMistnostiVolne("7"), 1);

    EXPECT_EQ(m101->Flags & MISTNOST_PUDORYS, 0u);
    EXPECT_EQ(u.NajdiMistnost("101"), m101);
    EXPECT_NE(m101->Flags & MISTNOST_PUDORYS, 0u);
    EXPECT_EQ(u.NajdiMistnost("999"), nullptr);
}

// The room and radiator choice: no dialog for an empty text; Cancel tells the caller.
TEST_F(UlohaTest, RoomChoiceThroughItsDialog)
{
    CUloha u;
    CMistnost* m = Mistnost(Skupina(u, 1, 0), "5");
    int zruseno = 7;
    {
        AfxModalAnswerScope odpoved(IDD_TELESA_TALVEK, IDOK);
        EXPECT_EQ(u.VyberMistnost("", &zruseno), nullptr);
        EXPECT_EQ(zruseno, 0);
        EXPECT_EQ(odpoved.Count(), 0);
    }
    {
        AfxModalAnswerScope odpoved(IDD_TELESA_TALVEK, IDCANCEL);
        EXPECT_EQ(u.VyberTeleso("5-01", &zruseno), nullptr);
        EXPECT_EQ(zruseno, 1);
        EXPECT_EQ(odpoved.Count(), 1);
    }
    auto vyber = [](CDialog*, void* data, void* kontext) {
        structVyberTelesaTalvek* z = static_cast<structVyberTelesaTalvek*>(data);
        EXPECT_STREQ(z->Titulek, "Vyber místnost");
        EXPECT_STREQ(z->Text, "5");
        EXPECT_EQ(z->Telesa, 0);
        z->Vysledek = kontext;
    };
    AfxModalAnswerScope odpoved(IDD_TELESA_TALVEK, IDOK, vyber, m);
    EXPECT_EQ(u.VyberMistnost("5", &zruseno), m);
    EXPECT_EQ(zruseno, 0);
}

TEST_F(UlohaTest, StoreysConnectionTypesAndLetters)
{
    CUloha u;
    CPodlazi* p = new CPodlazi;
    p->cislo = 1.5;
    u.Podlazi.Array.Add(p);
    EXPECT_EQ(u.Dej_PodlaziVeVysce(1.5), p);
    EXPECT_EQ(u.Dej_PodlaziVeVysce(1.5000001), nullptr);
    TIndirectArray<CAbstractPodlazi>* seznam = u.Dej_SeznamPodlazi();
    ASSERT_EQ(seznam->Count, 1);
    EXPECT_EQ(seznam->At(0), p);

    EXPECT_EQ(u.Dej_VolnePismenoPripojky(), 'A');
    CPripojka* b = Pripojka(u, 'B');
    Pripojka(u, 'A');
    EXPECT_EQ(u.Dej_Pripojku('B'), b);
    EXPECT_EQ(u.Dej_Pripojku('Q'), nullptr);
    EXPECT_EQ(u.Dej_VolnePismenoPripojky(), 'C'); // the scan starts again after each match
    u.Pripojky.Array.DeleteAll();
    for (char c = 'A'; c <= 'Z'; c++)
        Pripojka(u, c);
    EXPECT_EQ(u.Dej_VolnePismenoPripojky(), 0);

    BoxRecorder boxy;
    EXPECT_EQ(u.Dej_VolnePismenoImportu(), 'a');
    Skupina(u, 1, 'a');
    Skupina(u, 2, 'b');
    EXPECT_EQ(u.Dej_VolnePismenoImportu(), 'c');
    u.DataTalvek.ProvozniSkupiny.Array.DeleteAll();
    for (char c = 'a'; c <= 'z'; c++)
        Skupina(u, c, c);
    EXPECT_EQ(u.Dej_VolnePismenoImportu(), 0);
    ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
    EXPECT_EQ(BoxRecorder::Texts()[0], "Příliš mnoho importů V9.");
}

TEST_F(UlohaTest, ApartmentStationMethodClass)
{
    CUloha u;
    const struct
    {
        int kod, trida;
    } pripady[] = {{-1, -1}, {0, 0}, {3, 3}, {15, 3}, {16, 3}, {99, 3}, {1, -1}, {4, -1}, {100, -1}};
    for (const auto& p : pripady) {
        u.BytoveStaniceVyrobce = p.kod;
        EXPECT_EQ(u.Dej_Rezim(), p.trida) << p.kod;
    }
}

namespace {
int zniceno[POCET_DRUHU_TABULEK + 1];
int vytvoreno[POCET_DRUHU_TABULEK + 1];
void Zrus(int druh)
{
    zniceno[druh]++;
}
int Vytvor(int druh, int parametr)
{
    vytvoreno[druh]++;
    return 100 * druh + parametr;
}
} // namespace

// Every kind destroys its own table, once; kinds 8 to 11 no longer take the later kinds' tables
// with them (which destroyed a table twice).
TEST_F(UlohaTest, EachPlanTableKindIsDestroyedOnceAndAlone)
{
    for (int druh = 1; druh <= POCET_DRUHU_TABULEK; druh++)
        NastavTabulkuVykresu(druh, {Vytvor, Zrus});
    CUloha u;
    for (int druh = 1; druh <= POCET_DRUHU_TABULEK; druh++) {
        memset(zniceno, 0, sizeof zniceno);
        u.ZrusTabulku(druh);
        for (int jiny = 1; jiny <= POCET_DRUHU_TABULEK; jiny++)
            EXPECT_EQ(zniceno[jiny], jiny == druh ? 1 : 0) << druh;
    }
    memset(zniceno, 0, sizeof zniceno);
    u.ZrusTabulku(0);
    u.ZrusTabulku(12);
    for (int jiny = 0; jiny <= POCET_DRUHU_TABULEK; jiny++)
        EXPECT_EQ(zniceno[jiny], 0);

    EXPECT_EQ(u.VytvorTabulku(6, 3), 603); // a job that needs no calculation is not calculated
    EXPECT_EQ(u.VytvorTabulku(12, 3), 0);
    for (int druh = 1; druh <= POCET_DRUHU_TABULEK; druh++)
        NastavTabulkuVykresu(druh, {nullptr, nullptr});
}

TEST_F(UlohaTest, IdentifierCountersStartAgainAfterAReset)
{
    CUloha u;
    EXPECT_EQ(u.Dej_NoveIDMistnosti(), 1);
    EXPECT_EQ(u.Dej_NoveIDMistnosti(), 2);
    EXPECT_EQ(u.Dej_NoveIDSmycky(), 1);
    EXPECT_EQ(u.Dej_NoveIDTelesa(), 1);
    EXPECT_EQ(u.Dej_NoveIDUsekuSmycky(1), 1);
    EXPECT_EQ(u.Dej_NoveIDUsekuSmycky(0), 1);
    EXPECT_EQ(u.Dej_NoveIDUsekuSmycky(1), 2);
    u.Inicializuj();
    EXPECT_EQ(u.Dej_NoveIDMistnosti(), 1);
    EXPECT_EQ(u.Dej_NoveIDUsekuSmycky(1), 1);
}

TEST_F(UlohaTest, SmallInterfaceOperations)
{
    CUloha u;
    strcpy(ConfigZorva.AdresarDXFVystup, "C:\\DXF\\Ven\\");
    strcpy(ConfigZorva.AdresarDXFVstup, "C:\\DXF\\Dovnitr\\");
    const char* slozka = "x";
    u.Dej_AdresarDXF(1, &slozka);
    EXPECT_STREQ(slozka, "C:\\DXF\\Ven\\");
    u.Dej_AdresarDXF(2, &slozka);
    EXPECT_STREQ(slozka, "C:\\DXF\\Dovnitr\\");
    u.Dej_AdresarDXF(0, &slozka);
    EXPECT_EQ(slozka, nullptr);
    slozka = "x";
    u.Dej_AdresarDXF(3, &slozka);
    EXPECT_EQ(slozka, nullptr);

    EXPECT_EQ(u.NastavChybyVykresu(1), &u);
    EXPECT_EQ(u.ChybyVykresu, 1);
    u.OtevrenaZeZalohy = 1;
    EXPECT_EQ(u.JeZeZalohy(), 1);
    EXPECT_EQ(u.NastavZmeneno(), &u);
    EXPECT_EQ(u.Zmeneno, 1);
}

TEST_F(UlohaTest, FileNameIsCutTo259CharactersWithATrace)
{
    CUloha u;
    tracecapture::Take();
    std::string jmeno(259, 'x');
    EXPECT_EQ(u.SetFileName(jmeno.c_str()), 1);
    EXPECT_EQ(std::string(u.ArchivniJmeno), jmeno);
    EXPECT_EQ(tracecapture::Take(), "");

    std::string dlouhe = jmeno + "y";
    EXPECT_EQ(u.SetFileName(dlouhe.c_str()), 1);
    EXPECT_EQ(std::string(u.ArchivniJmeno), jmeno);
    std::vector<tracecapture::Message> zpravy = tracecapture::Session::Instance().TakeMessages();
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].text, "CUloha::SetFileName() - Překročena délka řetězce");
    EXPECT_EQ(zpravy[0].type, 1u);
    tracecapture::Session::Instance().End();
}

TEST_F(UlohaTest, DuplicateRoomDesignationsAndGroupLetters)
{
    CUloha u;
    CProvozniSkupina* a = Skupina(u, 1, 'a');
    Mistnost(a, "12", 'a');
    Mistnost(a, "12", 'A');
    EXPECT_EQ(u.MaDuplicitniOznaceniMistnosti(), 0);
    Mistnost(Skupina(u, 2, 'a'), "12", 'a');
    EXPECT_EQ(u.MaDuplicitniOznaceniMistnosti(), 1);
    EXPECT_EQ(u.MaRuznaPismenaSkupin(), 0);

    const struct
    {
        const char* pismena;
        int ruzna;
    } pripady[] = {{"aab", 1}, {"-aa", 0}, {"a-", 1}, {"", 0}, {"--", 0}};
    for (const auto& p : pripady) {
        CUloha v;
        for (const char* c = p.pismena; *c; c++)
            Skupina(v, 1, *c == '-' ? 0 : *c);
        EXPECT_EQ(v.MaRuznaPismenaSkupin(), p.ruzna) << p.pismena;
    }
}

TEST_F(UlohaTest, RadiatorTypesOfTheStock)
{
    CUloha u;
    TIndirectArray<XTeleso> seznam(4, 4, 1);
    seznam.Add(new XTeleso());
    u.DejTypyTeles(&seznam);
    EXPECT_EQ(seznam.Count, 0);
    u.DejTypyTeles(nullptr);

    CKUTelesa* t = new CKUTelesa;
    strcpy(t->KatUdaje.Soubor, "vemtra1.p70");
    strcpy(t->KatKlic, "VK-22-600");
    u.SkladTeles.Array.Add(t);
    u.DejTypyTeles(&seznam);
    ASSERT_EQ(seznam.Count, 1);
    EXPECT_STREQ(seznam.At(0)->SouborKat, "vemtra1.p70");
    EXPECT_STREQ(seznam.At(0)->Text3, "VK-22-600");
    EXPECT_EQ(seznam.At(0)->Verze, 1);
}

namespace {
std::vector<UINT> zpravyOkna;
LRESULT ZaznamenejZpravu(UINT zprava, WPARAM, LPARAM)
{
    zpravyOkna.push_back(zprava);
    return 0;
}
} // namespace

// The backup and the progress display reach the main window only through the installed
// function; without one nothing is sent.
TEST_F(UlohaTest, BackupAndProgressGoThroughTheMainWindowsFunction)
{
    zpravyOkna.clear();
    UlozAutomatickouZalohu();
    EXPECT_TRUE(zpravyOkna.empty());
    ZpravaHlavnimuOknu puvodni = NastavZpravyHlavnimuOknu(ZaznamenejZpravu);
    PrubehOtevri("Výpočet");
    PrubehPozice(50);
    UlozAutomatickouZalohu();
    PrubehZavri();
    NastavZpravyHlavnimuOknu(puvodni);
    const std::vector<UINT> ocekavane = {50580, 50584, 52185, 50581};
    EXPECT_EQ(zpravyOkna, ocekavane);
}
