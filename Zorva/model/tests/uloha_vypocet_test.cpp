// The whole-job calculation as a driver of the branch steps: its progress, its end on a failed
// input check, the iterations and their limits; undo and redo of the job; the processing
// after a job is read.
#include <algorithm>
#include <stdio.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "CallStack.h"
#include "Globals.h"
#include "RegistraceUlohy.h"
#include "Uloha.h"
#include "UlohaVypocet.h"
#include "Plocha.h"
#include "XVentil.h"
#include "KUVentil.h"
#include "KUTelesa.h"
#include "KUTrubky.h"
#include "KatalogTrubek.h"
#include "DataTalvek.h"
#include "KatalogKapalin.h"
#include "Podlahovka.h"
#include "Smycka.h"
#include "afxseams.h"
#include "commdef.h"
#include "idstream.h"
#include "model_test_util.h"
#include "progressspy.h"

namespace {

// What the steps did, in order, as "step Vn" lines.
std::vector<std::string>& Zaznam()
{
    static std::vector<std::string> zaznam;
    return zaznam;
}
void Zapis(const char* krok, CVetev* v)
{
    Zaznam().push_back(std::string(krok) + " " + v->DejOznaceni());
}

// The change of the first supply section's flow made by the flow step and by the radiator
// iteration of the spy table (a factor; 1 leaves it).
double& ZmenaPrutoku()
{
    static double f = 1.0;
    return f;
}
void ZmenPrutok(CVetev* v)
{
    if (v->PrivodniUseky.Array.Count && v->PrivodniUseky.Array.At(0))
        v->PrivodniUseky.Array.At(0)->M *= ZmenaPrutoku();
}

void SpyPropoj(CVetev* v) { Zapis("PropojUseky", v); }
void SpyTkusy(CVetev* v) { Zapis("VypocetTkusu", v); }
void SpyQ(CVetev* v) { Zapis("Update_Q", v); }
void SpyM(CVetev* v, int) { Zapis("Update_M", v); ZmenPrutok(v); }
void SpyDt(CVetev* v, int bez) { Zapis(bez ? "Update_dt1" : "Update_dt0", v); }
void SpyVypocet(CVetev* v) { Zapis("Vypocet", v); }
int SpyPata(CVetev* v) { Zapis("Pata", v); return 0; }
void SpyPmin1(CVetev* v) { Zapis("Update_Pmin1", v); }
void SpyPodrizene(CVetev* v) { Zapis("PrepocitejSPodrizenymi", v); }
void SpyBezOchlazeni(CVetev* v) { Zapis("BezOchlazeni", v); }
void SpyIzolace(CVetev* v) { Zapis("UrciIzolaci", v); }
void SpyOchlazeni(CVetev* v) { Zapis("OchlazeniPrivodu", v); }
void SpyNulujOchlazeni(CVetev* v) { Zapis("NulujOchlazeni", v); }
// The flow the consumers of a branch ask for; the radiator iteration changes it.
double& PozadovanyPrutok()
{
    static double m = 100.0;
    return m;
}
void SpySTT(CVetev* v)
{
    Zapis("IteraceSTT", v);
    if (!(v->Stav & 0x4)) // once a pass: the main branch
        PozadovanyPrutok() *= ZmenaPrutoku();
}
void SpyZapocitatQu(CVetev* v, int) { Zapis("ZapocitatQu", v); }
void SpyPrenesBS(CVetev* v) { Zapis("PrenesBS", v); }
void SpyUpdate_M_BS(CVetev* v) { Zapis("Update_M_BS", v); }
void SpyVypocet_BS(CVetev* v) { Zapis("Vypocet_BS", v); }
void SpyZuzeni(CVetev* v) { Zapis("Zuzeni_useku", v); }
void SpyFixM(CUloha*, int rezim) { Zaznam().push_back("FixM " + std::to_string(rezim)); }
void SpyHodnoceni(CUloha*) { Zaznam().push_back("Hodnoceni"); }

structKrokyVypoctu KrokySpy()
{
    structKrokyVypoctu k = {};
    k.PropojUseky = SpyPropoj;
    k.VypocetTkusu = SpyTkusy;
    k.Update_Q = SpyQ;
    k.Update_M = SpyM;
    k.Update_dt = SpyDt;
    k.Vypocet = SpyVypocet;
    k.KrokyPaty = SpyPata;
    k.Update_Pmin1 = SpyPmin1;
    k.PrepocitejSPodrizenymi = SpyPodrizene;
    k.Update_useku_bez_ochlazeni = SpyBezOchlazeni;
    k.UrciIzolaci = SpyIzolace;
    k.OchlazeniPrivodu = SpyOchlazeni;
    k.NulujOchlazeniUseku = SpyNulujOchlazeni;
    k.IteraceSTT = SpySTT;
    k.NastavZapocitatQu = SpyZapocitatQu;
    k.PrenesBS = SpyPrenesBS;
    k.Update_M_BS = SpyUpdate_M_BS;
    k.Vypocet_BS = SpyVypocet_BS;
    k.Zuzeni_useku = SpyZuzeni;
    k.FixM = SpyFixM;
    k.Hodnoceni = SpyHodnoceni;
    return k;
}

class UlohaVypocet : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_zasobnik.reset(new CCallStack);
        Zaznam().clear();
        ZmenaPrutoku() = 1.0;
        m_kroky = KrokySpy();
        m_predchozi = NastavKrokyVypoctu(&m_kroky);
    }
    void TearDown() override
    {
        NastavKrokyVypoctu(m_predchozi);
        VypocetProTisk = 0;
        Uloha->DelUnDoBuff();
        Uloha->DelReDoBuff();
        m_zasobnik.reset();
        ModelTest::TearDown();
    }
    int Pocet(const std::string& radek) const
    {
        int n = 0;
        for (const std::string& r : Zaznam())
            n += r == radek;
        return n;
    }

private:
    std::unique_ptr<CCallStack> m_zasobnik;
    structKrokyVypoctu m_kroky;
    const structKrokyVypoctu* m_predchozi = nullptr;
};

structKatUdaje Voda()
{
    structKatUdaje k;
    k.ClassID = 14871;
    strcpy(k.Soubor, "kapaliny.kat");
    k.ModelID = 0;
    k.TypID = 1;
    k.PolozkaID = 100;
    return k;
}

CVetev* Vetev(CUloha& u, int cislo)
{
    CVetev* v = new CVetev;
    v->cislo = cislo;
    u.Vetve.Array.Add(v);
    return v;
}

CUsek* Usek(CVetev* v, int cislo, double M)
{
    CUsek* u = new CUsek;
    u->cislo = cislo;
    u->Vetev = v;
    u->tOkoli = 20.0;
    u->M = M;
    v->PrivodniUseky.Array.Add(u);
    return u;
}

// A main branch V1 whose section 1 feeds the sub-branch V2.
void Strom(CUloha& u)
{
    u.Kapalina.KatUdaje = Voda();
    CVetev* v1 = Vetev(u, 1);
    CUsek* s1 = Usek(v1, 1, 100.0);
    CVetev* v2 = Vetev(u, 2);
    Usek(v2, 1, 50.0);
    v2->Stav |= 0x4;
    v2->PripojnyUsek = s1;
    CSpotrebic* s = new CSpotrebic;
    s->typ = 5;
    strcpy(s->oznaceni, "V2");
    s->usek = s1;
    s1->Spotrebic = s;
}

// A drawing state the job keeps with a step; counts how many are alive.
class Spolecnik : public CAbstractGrafModul
{
public:
    explicit Spolecnik(int id) : Id(id) { Zivych()++; }
    ~Spolecnik() override { Zivych()--; }
    static int& Zivych()
    {
        static int n = 0;
        return n;
    }
    int Id;
    WORD GetClassID() const override { return 1; }
    int JeSpotrebicNaPudorysu(int idSpotrebice, int teleso) override { return 0; }
    int MaOtevrenouVetev() override { return 0; }
    int MaPopisySpotrebicu() override { return 0; }
    unsigned GetFlags() override { return 0; }
    int SetFlags(unsigned maska, unsigned bity) override { return 0; }
    void ObnovPodlazi() override {}
    void OverPodlazi(TIndirectArray<CAbstractPodlazi>* podlazi) override {}
    int NastavVyskuPodlazi(double cisloPodlazi, double vyskaNadTerenem) override { return 0; }
    void Prekresli() override {}
    void NovyVykres() override {}
    void ObnovVykres() override {}
    void ObnovTextySpotrebice(CAbstractUsek* usek) override {}
    int ObnovTeleso(CAbstractSpotrebicPud* spotrebic) override { return 0; }
    void ObnovOznaceniVetve(CAbstractVetev* vetev) override {}
    void ObnovUseky() override {}
    void ObnovTabulky() override {}
    int ObnovPopisyUseku(CAbstractUsek* usek) override { return 0; }
    void ObnovVetve() override {}
    int ObnovMistnosti() override { return 0; }
    int ObnovMistnost(CAbstractMistnost* mistnost) override { return 0; }
    void PrevezmiVyskyPodlazi(TIndirectArray<CAbstractPodlazi>* podlazi) override {}
    void ZrusPudorysPodlazi(double cisloPodlazi) override {}
    void Nic() override {}
    int JeVetevNaVykrese(int cislo, char pismeno) override { return 0; }
    int JeZmenena() override { return 0; }
    void ObnovSpotrebice() override {}
    int NactiVykres(CIdStream* stream) override { return 0; }
    int UlozVykres(CIdStream* stream) override { return 0; }
    int NastavVyvodyVetve(int cisloVetve, int hodnota) override { return 0; }
    void ObnovVyvodyRozdelovacu() override {}

};

size_t PrvniRozdil(const Bytes& a, const Bytes& b)
{
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        i++;
    return i;
}

Bytes Vypis(const CUloha& u)
{
    const std::string cesta = "model_files\\uloha_undo.tmp";
    {
        CIdStream s;
        EXPECT_TRUE(RegistrujTridyUlohy(s, 0));
        EXPECT_TRUE(s.Open(cesta.c_str(), "wb"));
        EXPECT_TRUE(u.UlozZaznam(s));
        s.Close2();
    }
    FILE* f = fopen(cesta.c_str(), "rb");
    Bytes b;
    int c;
    while (f && (c = fgetc(f)) != EOF)
        b.push_back((unsigned char)c);
    if (f)
        fclose(f);
    return b;
}

} // namespace

// A run that passes its checks moves the bar where each stage begins and closes it.
TEST_F(UlohaVypocet, ProgressPositionsOfARun)
{
    struct Pripad
    {
        int ochlazovani;
        std::vector<std::string> ocekavane;
    };
    const std::vector<std::string> zacatek = {"1 open Probíhá výpočet            ", "1 pos 5",
                                              "1 text Určení DN, dPmin1",           "1 pos 10",
                                              "1 text Kontrola prac. bodu čerpadel", "1 pos 20",
                                              "1 text Výpočet ochlazení",           "1 pos 30"};
    const std::vector<std::string> konec = {"1 text Určení izolace", "1 pos 50", "1 text Výpočet ochlazení",
                                            "1 pos 70", "1 pos 100", "1 close"};
    for (int ochlazovani = 0; ochlazovani <= 1; ochlazovani++) {
        CUloha u;
        Strom(u);
        u.VypocetOchlazovani = ochlazovani;
        u.ZmenenoProVypocet = 1;
        BoxRecorder boxy;
        testkit::ProgressSpy spy;
        EXPECT_EQ(u.Vypocet_ulohy(1), 1);
        std::vector<std::string> ocekavane = zacatek;
        if (ochlazovani) {
            ocekavane.push_back("1 text Kontrola prac. bodu čerpadel");
            ocekavane.push_back("1 pos 40");
        }
        ocekavane.insert(ocekavane.end(), konec.begin(), konec.end());
        EXPECT_EQ(spy.lines, ocekavane) << "cooling " << ochlazovani;
        EXPECT_EQ(u.ZmenenoProVypocet, 0);
        EXPECT_EQ(u.VypocetBezi, 0);
    }
}

// Sub-branches are handled before the branches that feed them; without cooling the return
// temperatures are computed once more without it and the section cooling is cleared.
TEST_F(UlohaVypocet, BranchesByLevelDeepestFirst)
{
    CUloha u;
    Strom(u);
    u.TkusySoucinitelOdporu = 0;
    BoxRecorder boxy;
    testkit::ProgressSpy spy;
    ASSERT_EQ(u.Vypocet_ulohy(0), 1);
    const std::vector<std::string> ocekavane = {
        "PropojUseky V1", "PropojUseky V2", // list order
        "Update_Q V2",    "Update_M V2",    "Update_dt1 V2", "Update_Q V1", "Update_M V1", "Update_dt1 V1",
        "Vypocet V2",     "Vypocet V1",     "Pata V2",       "Pata V1",     "Update_dt1 V2", "Update_dt1 V1",
        "BezOchlazeni V1", "BezOchlazeni V2", "UrciIzolaci V1", "UrciIzolaci V2", "NulujOchlazeni V1",
        "NulujOchlazeni V2"};
    EXPECT_EQ(Zaznam(), ocekavane);
}

// A failed input check ends the run with 0 before anything is shown but its own message.
TEST_F(UlohaVypocet, FailedInputCheckGivesZeroAndShowsNothingMore)
{
    for (int tisk = 0; tisk <= 1; tisk++) {
        CUloha u;
        Vetev(u, 1); // no fluid
        u.ZmenenoProVypocet = 1;
        VypocetProTisk = tisk;
        BoxRecorder boxy;
        testkit::ProgressSpy spy;
        EXPECT_EQ(u.Vypocet_ulohy(1), 0);
        EXPECT_TRUE(spy.lines.empty());
        EXPECT_TRUE(Zaznam().empty());
        std::vector<std::string> texty = {"Není určena kapalina. Výpočet nelze provést."};
        if (tisk)
            texty.push_back("Výpočet neproběhl. Tisk protokolu není vhodný.");
        EXPECT_EQ(BoxRecorder::Texts(), texty);
        EXPECT_EQ(u.ZmenenoProVypocet, 1);
        EXPECT_EQ(u.VypocetBezi, 0);
    }
}

// The cooling of the supply and the flows of the feeding branch: a flow that never settles
// stops the loop after ten passes; one that changes by less than a ten-thousandth stops it
// after the first.
TEST_F(UlohaVypocet, CoolingPassesStopAtTenOrWhenTheFlowSettles)
{
    struct Pripad
    {
        double zmena;
        int pruchodu;
    };
    for (const Pripad& p : {Pripad{1.01, 10}, Pripad{1.00005, 1}, Pripad{1.0002, 10}}) {
        CUloha u;
        Strom(u);
        Zaznam().clear();
        ZmenaPrutoku() = p.zmena;
        u.Vypocet_Ochlazeni();
        EXPECT_EQ(Pocet("OchlazeniPrivodu V1"), p.pruchodu) << p.zmena;
        EXPECT_EQ(Pocet("OchlazeniPrivodu V2"), 0); // a connected branch gets its supply from V1
    }
}

// The calculation with the radiators' mean temperature repeats until the main flows settle
// within a ten-thousandth, at most ten times; without a coupling one run is all.
TEST_F(UlohaVypocet, IterationStopsAtATenThousandthOrAfterTenPasses)
{
    struct Pripad
    {
        int stt;
        double zmena;
        int iteraci;
    };
    for (const Pripad& p : {Pripad{1, 1.001, 10}, Pripad{1, 1.00005, 1}, Pripad{0, 1.001, 0}}) {
        CUloha u;
        Strom(u);
        u.StredniTeplotaTelesa = p.stt;
        ZmenaPrutoku() = 1.0;
        BoxRecorder boxy;
        testkit::ProgressSpy spy;
        Zaznam().clear();
        // Only the radiator iteration changes the flows here.
        structKrokyVypoctu k = KrokySpy();
        k.Update_M = [](CVetev* v, int) {
            Zapis("Update_M", v);
            v->PrivodniUseky.Array.At(0)->M = PozadovanyPrutok();
        };
        PozadovanyPrutok() = 100.0;
        const structKrokyVypoctu* predchozi = NastavKrokyVypoctu(&k);
        ZmenaPrutoku() = p.zmena;
        u.VypocetSIteraci(1, 1);
        NastavKrokyVypoctu(predchozi);
        EXPECT_EQ(Pocet("IteraceSTT V1"), p.iteraci) << p.stt << " " << p.zmena;
        // The first run and one after each radiator iteration.
        EXPECT_EQ(Pocet("PropojUseky V1"), 1 + p.iteraci);
        EXPECT_EQ(Pocet("Hodnoceni"), 0);
    }
}

TEST_F(UlohaVypocet, EvaluationOnlyAfterASuccessfulFirstRun)
{
    CUloha u;
    Strom(u);
    BoxRecorder boxy;
    testkit::ProgressSpy spy;
    u.VypocetSIteraci(0, 1);
    EXPECT_EQ(Pocet("Hodnoceni"), 1);
    Zaznam().clear();
    u.Kapalina.KatUdaje = structKatUdaje();
    u.VypocetSIteraci(0, 1);
    EXPECT_EQ(Pocet("Hodnoceni"), 0);
}

TEST_F(UlohaVypocet, FixMRunsByModeAfterASuccessfulRun)
{
    for (int rezim = 0; rezim <= 2; rezim++) {
        CUloha u;
        Strom(u);
        u.Priznaky |= 128;
        u.RezimVypoctu = rezim;
        BoxRecorder boxy;
        testkit::ProgressSpy spy;
        Zaznam().clear();
        ASSERT_EQ(u.Vypocet_ulohy(0), 1);
        EXPECT_EQ(Pocet("FixM " + std::to_string(rezim)), rezim <= 1 ? 1 : 0);
    }
}

// Six steps keep five; the oldest goes with its drawing state.
TEST_F(UlohaVypocet, UndoKeepsFiveStepsAndDropsTheOldestWithItsCompanion)
{
    CUloha& u = *Uloha;
    const int zivych = Spolecnik::Zivych();
    Spolecnik* prvni = new Spolecnik(1);
    u.MakeUnDo(prvni);
    for (int i = 2; i <= 6; i++)
        u.MakeUnDo(new Spolecnik(i));
    EXPECT_EQ(u.Dej_PocetUnDo(), 5);
    EXPECT_EQ(Spolecnik::Zivych(), zivych + 5);
    u.DelUnDoBuff();
    EXPECT_EQ(u.Dej_PocetUnDo(), 0);
    EXPECT_EQ(Spolecnik::Zivych(), zivych);
}

// Undo gives back the job as it was, also what a whole-job copy leaves out; redo gives back
// the edit, with the companions in turn.
TEST_F(UlohaVypocet, UndoRestoresEveryFieldAndRedoTheEdit)
{
    CUloha& u = *Uloha;
    u.Inicializuj();
    Strom(u);
    u.Stavba = "Dům";
    u.tStredni = 61.5;
    u.StredniTeplotaTelesa = 1;
    u.ZapocitatQu = 1;
    u.UzivatelskeCisloMistnosti = 1;
    u.TvarovkySpec.Array.Add(new CTvarovkaSpec);
    CSpotrebic* zadany = new CSpotrebic;
    strcpy(zadany->oznaceni, "Z1");
    u.ZadavaneSpotrebice.Array.Add(zadany);
    CKUTelesa* sklad = new CKUTelesa;
    sklad->PocetNaSklade = 7;
    u.SkladTeles.Array.Add(sklad);
    const Bytes pred = Vypis(u);

    Spolecnik* krok = new Spolecnik(1);
    u.MakeUnDo(krok);
    u.Stavba = "Most";
    u.tStredni = 40.0;
    u.StredniTeplotaTelesa = 0;
    u.ZapocitatQu = 0;
    u.UzivatelskeCisloMistnosti = 0;
    u.TvarovkySpec.Array.DeleteAll();
    u.ZadavaneSpotrebice.Array.DeleteAll();
    u.SkladTeles.Array.At(0)->PocetNaSklade = 2;
    u.Vetve.Array.Delete(1);
    const Bytes upravena = Vypis(u);

    Spolecnik* pri = new Spolecnik(2);
    EXPECT_EQ(u.UnDo(pri), krok);
    delete krok;
    EXPECT_EQ(u.Dej_PocetUnDo(), 0);
    EXPECT_EQ(u.Dej_PocetReDo(), 1);
    const Bytes po = Vypis(u);
    EXPECT_EQ(po.size(), pred.size());
    EXPECT_EQ(PrvniRozdil(po, pred), pred.size());
    EXPECT_EQ(u.tStredni, 61.5);
    EXPECT_EQ(u.StredniTeplotaTelesa, 1);
    EXPECT_EQ(u.ZapocitatQu, 1);
    EXPECT_EQ(u.UzivatelskeCisloMistnosti, 1);
    EXPECT_EQ(u.TvarovkySpec.Array.Count, 1);
    ASSERT_EQ(u.ZadavaneSpotrebice.Array.Count, 1);
    EXPECT_STREQ(u.ZadavaneSpotrebice.Array.At(0)->oznaceni, "Z1");
    ASSERT_EQ(u.SkladTeles.Array.Count, 1);
    EXPECT_EQ(u.SkladTeles.Array.At(0)->PocetNaSklade, 7);
    ASSERT_EQ(u.Vetve.Array.Count, 2);
    CUsek* s1 = u.Vetve.Array.At(0)->PrivodniUseky.Array.At(0);
    EXPECT_EQ(s1->M, 100.0);
    ASSERT_NE(s1->Spotrebic, nullptr);
    EXPECT_EQ(s1->Spotrebic->typ, 5u);
    EXPECT_EQ(s1->Priznaky, 0u);
    EXPECT_EQ(s1->cislo, 1);

    EXPECT_EQ(u.ReDo(new Spolecnik(3)), pri);
    delete pri;
    const Bytes znovu = Vypis(u);
    EXPECT_EQ(znovu.size(), upravena.size());
    EXPECT_EQ(PrvniRozdil(znovu, upravena), upravena.size());
    EXPECT_EQ(u.Dej_PocetUnDo(), 1);
    EXPECT_EQ(u.Dej_PocetReDo(), 0);
    u.DelUnDoBuff();
    u.Inicializuj();
}

// Undo with nothing to undo keeps the job and stores it for redo; redo with nothing to redo
// keeps everything as it is.
TEST_F(UlohaVypocet, UndoAndRedoOnEmptyLists)
{
    CUloha& u = *Uloha;
    u.Inicializuj();
    u.Stavba = "Dům";
    const int zivych = Spolecnik::Zivych();
    Spolecnik* s = new Spolecnik(1);
    EXPECT_EQ(u.ReDo(s), nullptr);
    EXPECT_EQ(u.Dej_PocetReDo(), 0);
    EXPECT_EQ(u.Dej_PocetUnDo(), 0);
    EXPECT_EQ(u.UnDo(s), nullptr);
    EXPECT_EQ(u.Stavba, "Dům");
    EXPECT_EQ(u.Dej_PocetReDo(), 1);
    u.DelReDoBuff();
    EXPECT_EQ(Spolecnik::Zivych(), zivych);
    u.Inicializuj();
}

// Raising dp1max on the user's consent is an edit: the job is to be saved and calculated again.
TEST_F(UlohaVypocet, RaisedDp1maxMarksTheJobChanged)
{
    struct Ano
    {
        static int Box(HWND, LPCSTR, LPCSTR, UINT) { return IDYES; }
    };
    CUloha u;
    CVetev* v = Vetev(u, 1);
    CUsek* s = Usek(v, 1, 100.0);
    s->RegSpot = new CRegSpot;
    s->RegSpot->Usek = s;
    s->RegSpot->dp[0] = 5000;
    s->RegSpot->dpMax1 = 3000;
    s->DTRS = 8000;
    u.Zmeneno = 0;
    u.ZmenenoProVypocet = 0;
    AfxMessageBoxHandlerScope ano(Ano::Box);
    EXPECT_EQ(u.KontrolaPoVypoctu(1), 0);
    EXPECT_EQ(s->RegSpot->dpMax1, 8000);
    EXPECT_EQ(u.Zmeneno, 1);
    EXPECT_EQ(u.ZmenenoProVypocet, 1);
}

// The conversion of older branches for pipe outputs counted into the rooms runs once.
TEST_F(UlohaVypocet, ConversionsAfterReadingRunOnce)
{
    CUloha u;
    Strom(u);
    u.ZapocitatQu = 1;
    u.Priznaky &= ~0x100;
    u.NactenaVerze = 50;
    BoxRecorder boxy;
    u.ZpracujNactenou(0);
    u.ZpracujNactenou(0);
    EXPECT_EQ(Pocet("ZapocitatQu V1"), 1);
    EXPECT_EQ(Pocet("ZapocitatQu V2"), 1);
    EXPECT_TRUE(u.Priznaky & 0x100);
}

// Older files: a cooling job of version 38 keeps its temperature as the cooling one; one
// below 43 computes the mean radiator temperature from tw1 and dt.
TEST_F(UlohaVypocet, OlderFilesAreConverted)
{
    CUloha u;
    u.Kapalina.KatUdaje = Voda();
    u.NactenaVerze = 38;
    u.RezimVypoctu = 1;
    u.tw1 = 7.0;
    u.dt = 5.0;
    u.StredniTeplotaTelesa = 1;
    BoxRecorder boxy;
    u.ZpracujNactenou(0);
    EXPECT_EQ(u.tw1Chlazeni, 7.0);
    EXPECT_EQ(u.dtChlazeni, 5.0);
    EXPECT_EQ(u.StredniTeplotaTelesa, 0);
    // 75 - 10 / 2 with the program's default heating temperatures
    EXPECT_EQ(u.tStredni, 70.0);
}

// A new branch without a template takes the job's temperatures by its kind and mark; the
// request for hot-water heating is a general branch with that purpose; a template gives kind,
// purpose, mark and temperatures of its own.
TEST_F(UlohaVypocet, NewBranchByKindMarkAndTemplate)
{
    CUloha u;
    u.RezimVypoctu = 0;
    u.tw1 = 70.0;
    u.dt = 15.0;
    u.tr = 45.0;
    u.tw1Panelu = 36.0;
    u.dtPanelu = 2.0;
    struct Pripad
    {
        int druh, znacka;
        int typ, ucel;
        double tw1, dt;
    };
    for (const Pripad& p : {Pripad{0, 0, 0, 0, 70.0, 15.0}, Pripad{4, 0, 4, 0, 45.0, 15.0},
                            Pripad{4, 1, 4, 0, 36.0, 2.0}, Pripad{8, 0, 0, 5, 70.0, 15.0}}) {
        CVetev* v = dynamic_cast<CVetev*>(u.NovaVetev(7, 'b', p.druh, p.znacka, nullptr));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->typ, p.typ);
        EXPECT_EQ(v->ucel, p.ucel);
        EXPECT_EQ(v->tw1, p.tw1);
        EXPECT_EQ(v->dt, p.dt);
        EXPECT_EQ(v->STT, p.tw1 - p.dt / 2.0);
        EXPECT_EQ(v->cislo, 7);
        EXPECT_EQ(v->index, 'b');
        EXPECT_TRUE(v->Stav & 0x8);
        EXPECT_EQ((v->Priznaky & 0x10) != 0, p.znacka != 0);
        EXPECT_EQ(v->PrivodniUseky.Array.Count, 0);
        EXPECT_EQ(u.Vetve.Array.At(u.Vetve.Array.Count - 1), v);
    }
    CVetev* vzor = u.Vetve.Array.At(0);
    vzor->tw1_H = 60.0;
    vzor->dt_H = 10.0;
    vzor->Priznaky |= 0x10;
    CVetev* v = dynamic_cast<CVetev*>(u.NovaVetev(9, 0, 6, 0, vzor));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->typ, 0);
    EXPECT_TRUE(v->Priznaky & 0x10);
    EXPECT_EQ(v->tw1, 60.0);
    EXPECT_EQ(v->dt, 10.0);
    EXPECT_EQ(v->cislo, 9);
}

// Fix M: the drop of a consumer is searched so that its output at the fixed flow gives that
// flow back. With Q fixed, M = Q / (c dt), so the flow at 3 K halves at 6 K: a fixed flow of
// half the computed one ends near 6 K; a flow equal to the computed one leaves the drop alone.
TEST_F(UlohaVypocet, FixMFindsTheDropOfTheFixedFlow)
{
    struct Pripad
    {
        double podil; // fixed flow / flow at 3 K
        double dt;
        double tolerance;
    };
    for (const Pripad& p : {Pripad{0.5, 6.0, 0.002}, Pripad{1.0, 3.0, 0.0}, Pripad{2.0, 1.5, 0.002}}) {
        CUloha u;
        CKapalina voda;
        voda.KatUdaje = Voda();
        strcpy(voda.Kod, "100");
        CVetev* v = Vetev(u, 1);
        v->Kapalina = &voda;
        v->tw1_H = 70.0;
        v->MzQ = 0; // design outputs
        CUsek* us = Usek(v, 1, 0.0);
        CSpotrebic* s = new CSpotrebic;
        s->typ = 4;
        s->flags |= SPOTREBIC_TOPI | SPOTREBIC_PEVNE_HODNOTY;
        s->Q_H = 10000;
        s->usek = us;
        us->Spotrebic = s;
        us->tZacatek = 55.0;
        s->Nastav_dt_T(3.0);
        const double c = v->Dej_c(70.0);
        ASSERT_NEAR(c, 4210.0 - 1.363 * 70.0 + 0.014 * 70.0 * 70.0, 1e-9); // water at 70 °C
        s->jednotkaM = 1; // kg/h: M = Q / (c dt) × 3600
        us->M = 10000.0 / (c * 3.0) * 3600.0 * p.podil;
        testkit::ProgressSpy spy;
        u.VypocetFixM(0);
        EXPECT_NEAR(s->Dej_dt_T(), p.dt, p.tolerance) << p.podil;
        if (p.tolerance == 0.0)
            EXPECT_EQ(s->Dej_dt_T(), 3.0);
        EXPECT_EQ(us->tZacatek, 55.0); // the supply temperature of the section is put back
        ASSERT_GE(spy.lines.size(), 3u);
        EXPECT_EQ(spy.lines[0], "1 open Probíhá výpočet pro FixM           ");
        EXPECT_EQ(spy.lines.back(), "1 close");
    }
}

// Rooms after reading: each gets the mark of the job's mode when it has none; radiators lose
// their plan marks outside a drawing mode; reading quietly shows nothing.
TEST_F(UlohaVypocet, RoomsGetTheModeMarkAfterReading)
{
    for (int rezim = 0; rezim <= 1; rezim++) {
        CUloha u;
        u.Kapalina.KatUdaje = Voda();
        u.RezimVypoctu = rezim;
        CProvozniSkupina* skupina = new CProvozniSkupina;
        u.DataTalvek.ProvozniSkupiny.Array.Add(skupina);
        CMistnost* bez = new CMistnost;
        CMistnost* s = new CMistnost;
        s->Flags |= 0x400000;
        skupina->Mistnosti.Array.Add(bez);
        skupina->Mistnosti.Array.Add(s);
        CTeleso* t = new CTeleso;
        t->Flags |= 0x600 | 0x1;
        bez->Telesa.Array.Add(t);
        TicheNacitani = 1;
        BoxRecorder boxy;
        u.ZpracujNactenou(0);
        TicheNacitani = 0;
        EXPECT_EQ(bez->Flags & 0xC00000, rezim ? 0x800000u : 0x400000u);
        EXPECT_EQ(s->Flags & 0xC00000, 0x400000u); // a marked room keeps its mark
        EXPECT_EQ(t->Flags & 0x601, 0x1u);
        EXPECT_TRUE(BoxRecorder::Texts().empty());
    }
}

// The identifier counters follow the largest identifiers of the rooms, radiators, loops and
// loop sections, and never go down.
TEST_F(UlohaVypocet, IdCountersRiseToTheLargestIdsInUse)
{
    CUloha u;
    CProvozniSkupina* skupina = new CProvozniSkupina;
    u.DataTalvek.ProvozniSkupiny.Array.Add(skupina);
    CMistnost* m = new CMistnost;
    m->cadID = 7;
    skupina->Mistnosti.Array.Add(m);
    CTeleso* t = new CTeleso;
    t->cadID = 12;
    m->Telesa.Array.Add(t);
    CPlocha* p = new CPlocha;
    m->Plochy.Array.Add(p);
    CSmycka* l = new CSmycka;
    l->ID = 5;
    p->Smycky.Array.Add(l);
    CUsekSmy* privod = new CUsekSmy;
    privod->ID = 9;
    p->Useky1.Array.Add(privod);
    CUsekSmy* zpatecka = new CUsekSmy;
    zpatecka->ID = 3;
    p->Useky0.Array.Add(zpatecka);
    u.CitacIDMistnosti = 20;
    u.ObnovCitaceID();
    EXPECT_EQ(u.CitacIDMistnosti, 20);
    EXPECT_EQ(u.CitacIDTeles, 12);
    EXPECT_EQ(u.CitacIDSmycek, 5);
    EXPECT_EQ(u.CitacIDPrivodu, 9);
    EXPECT_EQ(u.CitacIDZpatecek, 3);
    EXPECT_EQ(u.Dej_NoveIDTelesa(), 13);
    m->cadID = 25;
    u.ObnovCitaceID();
    EXPECT_EQ(u.CitacIDMistnosti, 25);
}

// The loops are recalculated only when a supply section carries a loop consumer; an engine
// that cannot be loaded says so once for the run.
TEST_F(UlohaVypocet, LoopsRecalculatedOnlyForALoopConsumerOnASupplySection)
{
    Podlahovka_NastavCestuProTest("C:\\neni\\spolecne\\Pramlo.DLL");
    for (int zpatecka = 0; zpatecka <= 1; zpatecka++) {
        CUloha u;
        CVetev* v = Vetev(u, 1);
        CUsek* s = new CUsek;
        s->cislo = 1;
        s->Vetev = v;
        (zpatecka ? v->ZpatecniUseky : v->PrivodniUseky).Array.Add(s);
        CSpotrebic* c = new CSpotrebic;
        c->typ = 6;
        c->usek = s;
        s->Spotrebic = c;
        BoxRecorder boxy;
        u.PrepocitejSmycky();
        EXPECT_EQ(BoxRecorder::Texts().size(), zpatecka ? 0u : 1u);
    }
    Podlahovka_NastavCestuProTest(nullptr);
}

// The result reset empties the working fittings and the distributed flows of every section.
TEST_F(UlohaVypocet, ResultResetClearsDistributedFlows)
{
    CUloha u;
    Strom(u);
    CUsek* s = u.Vetve.Array.At(0)->PrivodniUseky.Array.At(0);
    s->M_Predchozi = 42.0;
    u.Vetve.Array.At(0)->dpmin1 = 5000;
    u.TvarovkySpecPracovni.Add(new CTvarovkaSpec);
    u.NulujVysledky();
    EXPECT_EQ(s->M_Predchozi, 0.0);
    EXPECT_EQ(u.Vetve.Array.At(0)->dpmin1, 0);
    EXPECT_EQ(u.TvarovkySpecPracovni.Count, 0);
}

// Undo and redo work on what the job owns: a fluid catalogue that cannot be opened is never
// asked (it would say so in a message at every question).
TEST_F(UlohaVypocet, UndoAndRedoAskNoCatalogue)
{
    CUloha& u = *Uloha;
    u.Inicializuj();
    Strom(u);
    KatalogKapalin_NastavCestuProTest("C:\\neni\\spolecne\\KatKapalin.DLL");
    const int start = StartDokoncen;
    StartDokoncen = 1;
    {
        BoxRecorder boxy;
        u.MakeUnDo(new Spolecnik(1));
        u.MakeUnDo(new Spolecnik(2));
        delete u.UnDo(new Spolecnik(3));
        delete u.ReDo(new Spolecnik(4));
        EXPECT_TRUE(BoxRecorder::Texts().empty());
        EXPECT_EQ(u.Vetve.Array.Count, 2);
    }
    StartDokoncen = start;
    KatalogKapalin_NastavCestuProTest(nullptr);
    u.DelUnDoBuff();
    u.DelReDoBuff();
    u.Inicializuj();
}

// Parts "12a" (two areas) and "12c" (one) go back into room 12 as f1, f2 and f3 in part and
// list order; a part in another operating group stays where it is; the mark is cleared.
TEST_F(UlohaVypocet, SplitRoomIsJoinedAgain)
{
    CUloha u;
    auto skupina = [&u](int cislo) {
        CProvozniSkupina* g = new CProvozniSkupina;
        g->Cislo = cislo;
        g->Index = 0;
        u.DataTalvek.ProvozniSkupiny.Array.Add(g);
        return g;
    };
    auto mistnost = [](CProvozniSkupina* g, const char* cislo, char index, int ploch) {
        CMistnost* m = new CMistnost;
        strcpy(m->Cislo, cislo);
        m->Index = index;
        m->ProvozniSkupina = g;
        g->Mistnosti.Array.Add(m);
        for (int i = 0; i < ploch; i++) {
            CPlocha* p = new CPlocha;
            p->Nazev = "x";
            p->Mistnost = m;
            CUsekSmy* us = new CUsekSmy;
            us->text = "12z";
            p->Useky1.Array.Add(us);
            m->Plochy.Array.Add(p);
        }
        return m;
    };
    CProvozniSkupina* g1 = skupina(1);
    CProvozniSkupina* g2 = skupina(2);
    CMistnost* m = mistnost(g1, "12", 0, 1);
    m->Flags |= 0x10000;
    mistnost(g1, "12", 'a', 2);
    mistnost(g1, "12", 'c', 1);
    CMistnost* jinde = mistnost(g2, "12", 'b', 1);
    u.SpojRozdeleneMistnosti(m);
    ASSERT_EQ(m->Plochy.Array.Count, 3);
    const char* nazvy[] = {"f1", "f2", "f3"};
    for (int i = 0; i < 3; i++) {
        EXPECT_STREQ((const char*)m->Plochy.Array.At(i)->Nazev, nazvy[i]);
        EXPECT_EQ(m->Plochy.Array.At(i)->Mistnost, m);
        EXPECT_STREQ((const char*)m->Plochy.Array.At(i)->Useky1.Array.At(0)->text, "12");
    }
    EXPECT_EQ(m->Flags & 0x10000, 0u);
    EXPECT_EQ(g1->Mistnosti.Array.Count, 1);
    ASSERT_EQ(g2->Mistnosti.Array.Count, 1);
    EXPECT_EQ(g2->Mistnosti.Array.At(0), jinde);
    EXPECT_EQ(jinde->Plochy.Array.Count, 1);
}

// Rooms of the separate list of operating groups join the room data after reading: into the
// group with their number and letter, a new one when there is none; a room the data has
// already is dropped.
TEST_F(UlohaVypocet, RoomsOfTheSeparateGroupListJoinTheRoomData)
{
    CUloha u;
    u.Kapalina.KatUdaje = Voda();
    CProvozniSkupina* data = new CProvozniSkupina;
    data->Cislo = 1;
    u.DataTalvek.ProvozniSkupiny.Array.Add(data);
    CMistnost* stejna = new CMistnost;
    strcpy(stejna->Cislo, "101");
    data->Mistnosti.Array.Add(stejna);
    auto oddelena = [&u](int cislo, const char* mistnost) {
        CProvozniSkupina* g = new CProvozniSkupina;
        g->Cislo = cislo;
        CMistnost* m = new CMistnost;
        strcpy(m->Cislo, mistnost);
        g->Mistnosti.Array.Add(m);
        u.ProvozniSkupiny.Array.Add(g);
    };
    oddelena(1, "101"); // the room data has it
    oddelena(1, "102");
    oddelena(3, "301");
    BoxRecorder boxy;
    TicheNacitani = 1;
    u.ZpracujNactenou(0);
    TicheNacitani = 0;
    EXPECT_EQ(u.ProvozniSkupiny.Array.Count, 0);
    ASSERT_EQ(u.DataTalvek.ProvozniSkupiny.Array.Count, 2);
    ASSERT_EQ(data->Mistnosti.Array.Count, 2);
    EXPECT_EQ(data->Mistnosti.Array.At(0), stejna);
    EXPECT_STREQ(data->Mistnosti.Array.At(1)->Cislo, "102");
    CProvozniSkupina* nova = u.DataTalvek.ProvozniSkupiny.Array.At(1);
    EXPECT_EQ(nova->Cislo, 3);
    ASSERT_EQ(nova->Mistnosti.Array.Count, 1);
    EXPECT_STREQ(nova->Mistnosti.Array.At(0)->Cislo, "301");
}

// Room 12 becomes 14: its consumers' labels follow (12-T1 to 14-T1, 12/12 to 14/14), a consumer
// of room 120 keeps its label; a heated-room link of any group (-1) follows, one of another
// group does not; a reference text with blanks around it follows.
TEST_F(UlohaVypocet, RenamedRoomIsCarriedThroughTheJob)
{
    CUloha u;
    CProvozniSkupina* g = new CProvozniSkupina;
    g->Cislo = 1;
    u.DataTalvek.ProvozniSkupiny.Array.Add(g);
    auto mistnost = [g](const char* cislo) {
        CMistnost* m = new CMistnost;
        strcpy(m->Cislo, cislo);
        m->ProvozniSkupina = g;
        g->Mistnosti.Array.Add(m);
        return m;
    };
    CMistnost* m12 = mistnost("12");
    CMistnost* odkaz = mistnost("20");
    auto vazba = [odkaz](int skupina) {
        CVytapejiciMistnost* v = new CVytapejiciMistnost;
        strcpy(v->Oznaceni, "12");
        v->CisloSkupiny = skupina;
        v->IndexSkupiny = 0;
        odkaz->VytapejiciMistnosti.Array.Add(v);
        return v;
    };
    CVytapejiciMistnost* kazda = vazba(-1);
    CVytapejiciMistnost* cizi = vazba(2);
    ASSERT_EQ(odkaz->VytapejiciMistnosti.Array.Count, 2);
    ASSERT_EQ(odkaz->VytapejiciMistnosti.Array.At(1), cizi);
    CMistnost* text = mistnost("30");
    strcpy(text->VytapenaZ, " 12 ");
    CVetev* v = Vetev(u, 1);
    auto spotrebic = [v](int cislo, const char* mistnost, const char* oznaceni) {
        CUsek* us = Usek(v, cislo, 0.0);
        CSpotrebic* s = new CSpotrebic;
        s->typ = 1;
        strcpy(s->mistnost, mistnost);
        strcpy(s->oznaceni, oznaceni);
        s->usek = us;
        us->Spotrebic = s;
        return s;
    };
    CSpotrebic* a = spotrebic(1, "12", "12-T1");
    CSpotrebic* b = spotrebic(2, "12", "12/12");
    CSpotrebic* c = spotrebic(3, "120", "120-T1");
    u.PrejmenujMistnost(m12, "14");
    EXPECT_STREQ(m12->Cislo, "14");
    EXPECT_STREQ(a->oznaceni, "14-T1");
    EXPECT_STREQ(b->oznaceni, "14/14");
    EXPECT_STREQ(a->mistnost, "14");
    EXPECT_STREQ(c->oznaceni, "120-T1");
    EXPECT_STREQ(kazda->Oznaceni, "14");
    EXPECT_STREQ(cizi->Oznaceni, "12");
    EXPECT_STREQ(text->VytapenaZ, "14");
    u.PrejmenujMistnost(m12, "");
    EXPECT_STREQ(m12->Cislo, "14");
}

// A new loop identifier reaches only the loop sections of rooms made by the copy.
TEST_F(UlohaVypocet, NewLoopIdReachesOnlyCopiedRooms)
{
    CUloha u;
    CProvozniSkupina* g = new CProvozniSkupina;
    u.DataTalvek.ProvozniSkupiny.Array.Add(g);
    std::vector<CUsekSmy*> useky;
    for (int id : {4, 10}) {
        CMistnost* m = new CMistnost;
        m->cadID = id;
        g->Mistnosti.Array.Add(m);
        CPlocha* p = new CPlocha;
        m->Plochy.Array.Add(p);
        for (int druh = 0; druh < 2; druh++) {
            CUsekSmy* us = new CUsekSmy;
            us->IDSmycky = 7;
            (druh ? p->Useky1 : p->Useky0).Array.Add(us);
            useky.push_back(us);
        }
    }
    u.ZamenIDSmycky(10, 7, 21);
    EXPECT_EQ(useky[0]->IDSmycky, 7);
    EXPECT_EQ(useky[1]->IDSmycky, 7);
    EXPECT_EQ(useky[2]->IDSmycky, 21);
    EXPECT_EQ(useky[3]->IDSmycky, 21);
}

// Another class than the radiators' changes nothing, not even the changed flag.
TEST_F(UlohaVypocet, RadiatorCatalogueUpdateOnlyForRadiators)
{
    CUloha u;
    u.Zmeneno = 0;
    u.AktualizujKatalogTeles(14831);
    EXPECT_EQ(u.Zmeneno, 0);
    u.AktualizujKatalogTeles(14811);
    EXPECT_EQ(u.Zmeneno, 1);
}

// Handing over the same valve record twice adds one valve type.
TEST_F(UlohaVypocet, ValveTypeHandedOverTwiceIsAddedOnce)
{
    CUloha u;
    XVentil x;
    x.SouborKat = "ventily.kat";
    x.TypID = "1234567";
    x.VentilID = 42;
    TDirectArray<XVentil*> ventily(2, 2);
    ventily.Add(&x);
    ventily.Add(&x);
    const int pred = u.KUZak.Ventily.Array.Count;
    u.PridejVentilyDoKUZak(ventily);
    ASSERT_EQ(u.KUZak.Ventily.Array.Count, pred + 1);
    u.PridejVentilyDoKUZak(ventily);
    EXPECT_EQ(u.KUZak.Ventily.Array.Count, pred + 1);
}

// After reading, a consumer section without a regulation record gets an empty one linked back
// to it (a sub-branch consumer gets none), and a flow-unit switch reads 1.
TEST_F(UlohaVypocet, ConsumerSectionsGetARegulationRecordAfterReading)
{
    CUloha u;
    Strom(u);
    CUsek* sub = u.Vetve.Array.At(0)->PrivodniUseky.Array.At(0); // the V2 consumer, kind 5
    CUsek* s = u.Vetve.Array.At(1)->PrivodniUseky.Array.At(0);
    CSpotrebic* c = new CSpotrebic;
    c->typ = 2;
    c->jednotkaM = 7;
    c->usek = s;
    s->Spotrebic = c;
    delete s->RegSpot;
    s->RegSpot = nullptr;
    delete sub->RegSpot;
    sub->RegSpot = nullptr;
    BoxRecorder boxy;
    TicheNacitani = 1;
    u.ZpracujNactenou(0);
    TicheNacitani = 0;
    ASSERT_EQ(s->Spotrebic, c);
    ASSERT_NE(s->RegSpot, nullptr);
    EXPECT_EQ(s->RegSpot->Usek, s);
    EXPECT_EQ(sub->RegSpot, nullptr);
    EXPECT_EQ(c->jednotkaM, 1);
}

// ---- the branch steps of the program's own table, the tw1 search, the real distribution ----

namespace {

// A supply section with its number and the number of the section it continues from; a
// return section when `zpatecka`.
CUsek* UsekVetve(CVetev* v, int cislo, int pcislo, bool zpatecka = false)
{
    CUsek* u = new CUsek;
    u->cislo = cislo;
    u->pcislo = pcislo;
    u->Vetev = v;
    u->tOkoli = 20.0;
    if (zpatecka) {
        u->Priznaky |= 0x2;
        v->ZpatecniUseky.Array.Add(u);
    } else
        v->PrivodniUseky.Array.Add(u);
    return u;
}

// The sub-branch `pod` fed by the supply section `usek`.
void Pripoj(CUsek* usek, CVetev* pod)
{
    CSpotrebic* s = new CSpotrebic;
    s->typ = 5;
    s->vetev = pod;
    s->usek = usek;
    usek->Spotrebic = s;
    pod->Stav |= 0x4;
    pod->PripojnyUsek = usek;
}

// A consumer of an entered output on the section.
CSpotrebic* VlastniSpotrebic(CUsek* usek)
{
    CSpotrebic* s = new CSpotrebic;
    s->typ = 2;
    s->usek = usek;
    usek->Spotrebic = s;
    return s;
}

} // namespace

// Two apartment-station branches hand their records up to the main branch on both sides; with
// the job's method of class 0 a station whose heating flow exceeds its hot water (200 > 120)
// hands 0 as its hot water. The main branch sums the larger flow of each station (150 + 200),
// and the result reset of the job takes the records away again (a second run must not count
// them twice).
TEST_F(UlohaVypocet, ApartmentStationRecordsGoUpAndAreSummed)
{
    CUloha u;
    CVetev* v1 = Vetev(u, 1);
    CUsek* s1 = UsekVetve(v1, 1, 1);
    CUsek* s2 = UsekVetve(v1, 2, 1);
    CUsek* s3 = UsekVetve(v1, 3, 1);
    CUsek* r1 = UsekVetve(v1, 1, 1, true);
    CUsek* r2 = UsekVetve(v1, 2, 1, true);
    UsekVetve(v1, 3, 1, true);
    CVetev* bs[2];
    const double mTel[2] = {100.0, 200.0}, mTV[2] = {150.0, 120.0};
    for (int i = 0; i < 2; i++) {
        bs[i] = Vetev(u, 2 + i);
        bs[i]->ucel = 3;
        bs[i]->popis = i == 0 ? "Byt 2" : "Byt 3";
        CUsek* a = UsekVetve(bs[i], 1, 1);
        UsekVetve(bs[i], 1, 1, true);
        a->M = mTel[i];
        a->M_TUV = mTV[i];
        Pripoj(i == 0 ? s2 : s3, bs[i]);
    }
    for (CVetev* v : {v1, bs[0], bs[1]}) // the run links every branch first
        v->ObnovVazbyUseku();
    const int metoda = Uloha->BytoveStaniceVyrobce;
    Uloha->BytoveStaniceVyrobce = 0;
    v1->Predej_PrutokyTUV(); // a main branch that feeds others hands nothing up
    EXPECT_TRUE(s1->PrutokyTUV.empty());
    bs[0]->Predej_PrutokyTUV();
    bs[1]->Predej_PrutokyTUV();
    ASSERT_EQ(s1->PrutokyTUV.size(), 2u);
    EXPECT_EQ(s1->PrutokyTUV[0].CisloVetve, 2); // by falling hot-water flow: 150, 120
    EXPECT_EQ(s1->PrutokyTUV[1].CisloVetve, 3);
    EXPECT_STREQ(s1->PrutokyTUV[0].Text, "Byt 2");
    EXPECT_EQ(s1->PrutokyTUV[0].MTV, 150.0);
    EXPECT_EQ(s1->PrutokyTUV[1].MTV, 0.0);
    EXPECT_EQ(s2->PrutokyTUV.size(), 1u);
    EXPECT_EQ(s3->PrutokyTUV.size(), 1u);
    EXPECT_EQ(r1->PrutokyTUV.size(), 2u);
    EXPECT_EQ(r2->PrutokyTUV.size(), 1u);
    ASSERT_EQ(bs[1]->PrivodniUseky.Array.At(0)->PrutokyTUV.size(), 1u);
    EXPECT_EQ(bs[1]->PrivodniUseky.Array.At(0)->PrutokyTUV[0].MTel, 200.0);
    EXPECT_EQ(bs[1]->PrivodniUseky.Array.At(0)->PrutokyTUV[0].MTV, 0.0);

    // max(100, 150) + max(200, 120) = 350 kg/h; a station branch sums nothing of its own.
    v1->Vypocet_BS();
    EXPECT_DOUBLE_EQ(v1->UdajF, 350.0);
    bs[0]->UdajF = 5.0;
    bs[0]->Vypocet_BS();
    EXPECT_EQ(bs[0]->UdajF, 0.0);
    Uloha->BytoveStaniceVyrobce = metoda;

    u.NulujVysledky();
    EXPECT_TRUE(s1->PrutokyTUV.empty());
    EXPECT_TRUE(r1->PrutokyTUV.empty());
    EXPECT_EQ(v1->UdajF, 0.0);
}

// Simultaneity of n stations: 1 up to nine; 1/sqrt(n - 1) + 0.17 above
// (n = 10: 1/3 + 0.17; n = 12: 1/sqrt(11) = 0.3015113446, + 0.17).
TEST_F(UlohaVypocet, SimultaneityOfApartmentStations)
{
    const struct
    {
        int n;
        double f;
    } pripady[] = {{1, 1.0}, {9, 1.0}, {10, 0.5033333333}, {12, 0.4715113446}};
    for (const auto& p : pripady)
        EXPECT_NEAR(SoucasnostBS(p.n), p.f, 1e-9) << p.n;
}

// The mark of pipe outputs counted into the rooms: 1 sets it on both sides, 0 clears it,
// another value changes nothing.
TEST_F(UlohaVypocet, PipeOutputMarkOnEverySection)
{
    CUloha u;
    CVetev* v = Vetev(u, 1);
    CUsek* p = UsekVetve(v, 1, 1);
    CUsek* z = UsekVetve(v, 1, 1, true);
    const struct
    {
        int zapnout;
        unsigned ocekavane;
    } pripady[] = {{1, 0x20000000u}, {2, 0x20000000u}, {0, 0u}, {-1, 0u}};
    for (const auto& c : pripady) {
        v->NastavZapocitatQu(c.zapnout);
        EXPECT_EQ(p->Priznaky & 0x20000000u, c.ocekavane) << c.zapnout;
        EXPECT_EQ(z->Priznaky & 0x20000000u, c.ocekavane) << c.zapnout;
    }
    EXPECT_EQ(z->Priznaky & 0x2u, 0x2u); // the return mark stays
}

// Without cooling every section ends at the temperature it starts at: the supply from tw1
// down the tree, the return at its own start.
TEST_F(UlohaVypocet, SectionsWithoutCoolingEndAtTheirStart)
{
    CUloha u;
    CVetev* v = Vetev(u, 1);
    v->tw1 = 75.0;
    CUsek* s1 = UsekVetve(v, 1, 1);
    CUsek* s2 = UsekVetve(v, 2, 1);
    CUsek* r1 = UsekVetve(v, 1, 1, true);
    UsekVetve(v, 2, 1, true);
    s1->tk = s2->tk = 50.0;
    r1->tZacatek = 60.0;
    r1->tk = 40.0;
    v->Update_useku_bez_ochlazeni();
    for (CUsek* s : {s1, s2}) {
        EXPECT_EQ(s->tZacatek, 75.0);
        EXPECT_EQ(s->tk, 75.0);
    }
    EXPECT_EQ(r1->tk, 60.0);
}

// A branch's tw1 reaches every branch below it, two levels deep, as tw1 and as the supply
// temperature of the current mode; the branch itself and a branch beside it keep theirs.
TEST_F(UlohaVypocet, Tw1PassesToEveryBranchBelow)
{
    const int puvodni = VychoziVetve.Chlazeni; // the branches know the job's mode from here
    for (int rezim = 0; rezim <= 1; rezim++) {
        VychoziVetve.Chlazeni = rezim;
        CUloha u;
        CVetev* v1 = Vetev(u, 1);
        CVetev* v2 = Vetev(u, 2);
        CVetev* v3 = Vetev(u, 3);
        CVetev* v4 = Vetev(u, 4);
        Pripoj(UsekVetve(v1, 1, 1), v2);
        Pripoj(UsekVetve(v2, 1, 1), v3);
        UsekVetve(v4, 1, 1);
        for (CVetev* v : {v1, v2, v3, v4})
            v->tw1 = v->tw1_H = v->tw1_C = 50.0;
        v1->tw1 = 70.0;
        v1->Predej_tw1();
        for (CVetev* v : {v2, v3}) {
            EXPECT_EQ(v->tw1, 70.0);
            EXPECT_EQ(rezim ? v->tw1_C : v->tw1_H, 70.0);
            EXPECT_EQ(rezim ? v->tw1_H : v->tw1_C, 50.0);
        }
        EXPECT_EQ(v1->tw1_H, 50.0);
        EXPECT_EQ(v4->tw1, 50.0);
    }
    VychoziVetve.Chlazeni = puvodni;
}

namespace {

// A radiator of 1000 W at 75/65/20 with n = 1 in a room of 20 °C on the first section of a
// stand-alone branch: with the drop dt its output at the supply temperature t is
// 1000 · (t − dt/2 − 20) / 50 W (arithmetic mean difference while (t − dt − 20)/(t − 20)
// stays at or above 0.7).
struct Radiator
{
    CKUTelesa kat;
    CMistnost mistnost;
    CTeleso teleso;
    CSpotrebic* spotrebic = nullptr;

    Radiator(CUsek* usek, double Qnavrh)
    {
        kat.QTn = 1000;
        kat.tw1 = 75;
        kat.tw2 = 65;
        kat.tD = 20;
        kat.n = 1.0;
        kat.FaktorVykonu = 1.0;
        kat.KorekceVykonu = 1.0;
        mistnost.ti_H = 20;
        teleso.Mistnost = &mistnost;
        teleso.KatPolozka = &kat;
        teleso.f1 = teleso.f2 = teleso.f3 = 1.0;
        teleso.dt_H = 10;
        teleso.tw1_H = 70;
        teleso.QTp_H = Qnavrh;
        teleso.Flags = TELESO_TOPI;
        spotrebic = new CSpotrebic;
        spotrebic->usek = usek;
        *spotrebic = teleso;
        usek->Spotrebic = spotrebic;
    }
};

} // namespace

// The search starts every radiator at dt3Min (5 K): the output is then 20 · (t − 22.5) W.
//  - 800 W from 75 °C: 63 °C gives 810 W, 62 °C 790 W: the search stops at 62 and ends one
//    degree back, at 63; dt3 then rises from 5 K until 860 − 10 · dt ≤ 800, at 6 K.
//  - 1200 W from 60 °C: 82 °C gives 1190 W, 83 °C 1210 W: up to 83, back to 82; at 82 °C the
//    radiator gives too little and dt3 cannot fall below dt3Min.
//  - 2000 W from 75 °C needs 122.5 °C: the search stops at 99 °C with its message, and no
//    mode temperature is stored.
//  - 800 W again with dt3Max 5.5 K: dt3 stops at the first step that reaches the limit
//    (805 W at 5.5 K would still be too much), 5.5 K or, by the rounding of the tenths, 5.6 K.
//  - 10 W from 75 °C: still 56 W at 26 °C (logarithmic mean 5 / ln 6 = 2.79 K); from 25 °C
//    down the return would reach the room and the radiator gives nothing, so the search goes
//    on down to 21 °C = 20 °C + 1 and stops there with its message.
TEST_F(UlohaVypocet, Tw1SearchFindsTheLowestWholeDegree)
{
    const struct
    {
        int Q;
        double tw1Zacatek, tw1, tw1_H, dt;
        bool zprava;
        double dt3Max = 30.0;
    } pripady[] = {
        {800, 75.0, 63.0, 63.0, 6.0, false},
        {800, 75.0, 63.0, 63.0, 5.55, false, 5.5},
        {1200, 60.0, 82.0, 82.0, 5.0, false},
        {2000, 75.0, 99.0, 40.0, 5.0, true},
        {10, 75.0, 21.0, 40.0, 5.0, true},
    };
    for (const auto& c : pripady) {
        CUloha u;
        u.Kapalina.KatUdaje = Voda();
        u.dt3Max = c.dt3Max;
        CVetev* v = Vetev(u, 1);
        v->tw1 = c.tw1Zacatek;
        v->tw1_H = 40.0;
        v->FixTw1 = 1; // a new choice clears it
        CUsek* s = UsekVetve(v, 1, 1);
        Radiator r(s, c.Q);
        BoxRecorder boxy;
        testkit::ProgressSpy spy;
        EXPECT_EQ(u.Vypocet_tw1_zto(1), 1);
        // The whole-job calculation at the end starts from the mode temperature: after a
        // search broken off by its message that is still the one from before.
        EXPECT_EQ(v->tw1, c.zprava ? c.tw1_H : c.tw1) << c.Q;
        EXPECT_EQ(v->tw1_H, c.tw1_H) << c.Q;
        EXPECT_NEAR(r.teleso.dt_H, c.dt, c.dt3Max < 30.0 ? 0.05 + 1e-9 : 1e-9) << c.Q;
        EXPECT_EQ(v->Stav & 0x100u, 0x100u);
        EXPECT_EQ(v->FixTw1, 0);
        int zpravy = 0;
        const std::string zprava = c.Q == 10 ? "Ve větvi V1 je teplota tw1 = 21°C.\nSpotřebič "
                                             : "Ve větvi V1 je teplota tw1 = 99°C\nSpotřebič ";
        for (const std::string& t : BoxRecorder::Texts())
            zpravy += t.rfind(zprava, 0) == 0;
        EXPECT_EQ(zpravy, c.zprava ? 1 : 0) << c.Q;
        ASSERT_GE(spy.lines.size(), 2u);
        EXPECT_EQ(spy.lines[0], "1 open Probíhá výpočet tw1  ");
        EXPECT_EQ(spy.lines[1], "1 pos 1");
        EXPECT_EQ(spy.lines.back(), "1 close");
        EXPECT_EQ(spy.lines[spy.lines.size() - 2], "1 pos 100");
        bool textDt3 = false;
        for (const std::string& l : spy.lines)
            textDt3 = textDt3 || l.rfind("1 text Určení dt3 spotřebiče ", 0) == 0;
        EXPECT_TRUE(textDt3);
    }
}

// A main branch is searched itself only when no branch below it has a lower tw1; otherwise
// those branches are; a fixed branch keeps its tw1 and a job without branches answers 0.
TEST_F(UlohaVypocet, Tw1SearchChoosesTheBranches)
{
    {
        CUloha u;
        BoxRecorder boxy;
        testkit::ProgressSpy spy;
        EXPECT_EQ(u.Vypocet_tw1_zto(1), 0);
        EXPECT_TRUE(spy.lines.empty());
    }
    CUloha u;
    u.Kapalina.KatUdaje = Voda();
    CVetev* v1 = Vetev(u, 1);
    CVetev* v2 = Vetev(u, 2);
    CVetev* v3 = Vetev(u, 3);
    CVetev* v4 = Vetev(u, 4);
    Pripoj(UsekVetve(v1, 1, 1), v2);
    Pripoj(UsekVetve(v1, 2, 1), v3);
    UsekVetve(v2, 1, 1);
    UsekVetve(v3, 1, 1);
    CUsek* s4 = UsekVetve(v4, 1, 1);
    v1->tw1 = 80.0;
    v2->tw1 = 70.0;
    v3->tw1 = 85.0;
    v4->tw1 = 75.0;
    BoxRecorder boxy;
    testkit::ProgressSpy spy;
    EXPECT_EQ(u.Vypocet_tw1_zto(1), 1);
    EXPECT_EQ(v1->Stav & 0x100u, 0u);
    EXPECT_EQ(v2->Stav & 0x100u, 0x100u);
    EXPECT_EQ(v3->Stav & 0x100u, 0u);
    EXPECT_EQ(v4->Stav & 0x100u, 0x100u);

    // With no branch below it colder, the main branch is searched itself.
    v1->tw1 = 80.0;
    v2->tw1 = 80.0;
    v3->tw1 = 85.0;
    EXPECT_EQ(u.Vypocet_tw1_zto(1), 1);
    EXPECT_EQ(v1->Stav & 0x100u, 0x100u);
    EXPECT_EQ(v2->Stav & 0x100u, 0u);
    EXPECT_EQ(v3->Stav & 0x100u, 0u);

    // Again with the marks kept: the fixed branch keeps its tw1 although its radiator gives
    // too much (800 W wanted, 1050 W at 75 °C).
    Radiator r(s4, 800);
    v4->FixTw1 = 1;
    EXPECT_EQ(u.Vypocet_tw1_zto(0), 1);
    EXPECT_EQ(v4->tw1, 75.0);
    EXPECT_EQ(v4->FixTw1, 1);
}

// The marked storey is the one at the level exactly; the others lose mark and values.
TEST_F(UlohaVypocet, StoreyAtALevelIsMarked)
{
    CUloha u;
    for (double c : {1.0, 2.0, 3.0}) {
        CPodlazi* p = new CPodlazi;
        p->cislo = c;
        p->Priznaky = 0x1;
        u.Podlazi.Array.Add(p);
    }
    u.Podlazi.Array.At(0)->Priznaky |= 0x8;
    u.Podlazi.Array.At(0)->Hodnota1 = 4;
    EXPECT_EQ(u.OznacPodlazi(2.0, 5, 7), 3);
    const double ocekavane[3][3] = {{0x1, 0, 0}, {0x9, 5, 7}, {0x1, 0, 0}};
    for (int i = 0; i < 3; i++) {
        const CPodlazi* p = u.Podlazi.Array.At(i);
        EXPECT_EQ(p->Priznaky, (unsigned)ocekavane[i][0]) << i;
        EXPECT_EQ(p->Hodnota1, ocekavane[i][1]) << i;
        EXPECT_EQ(p->Hodnota2, ocekavane[i][2]) << i;
    }
    u.OznacPodlazi(2.5, 1, 1);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(u.Podlazi.Array.At(i)->Priznaky, 0x1u) << i;
}

namespace {
int& Zobrazeni()
{
    static int n = 0;
    return n;
}
int& Obnoveni()
{
    static int n = 0;
    return n;
}
void ZobrazKurzor() { Zobrazeni()++; }
void ObnovKurzor() { Obnoveni()++; }
struct structDialog
{
    void* data = nullptr;
    int kurzorObnoven = 0;
};
void VyplnHodnoceni(CDialog*, void* data, void* kontext)
{
    structDialog* d = static_cast<structDialog*>(kontext);
    d->data = data;
    d->kurzorObnoven = Zobrazeni() == Obnoveni();
}
} // namespace

// The wait cursor is shown while a run works and put back at its end; a failed input check
// shows none. The iterating calculation opens the evaluation dialog on the job through the
// modal-dialog seam, with the cursor already back.
TEST_F(UlohaVypocet, WaitCursorAndTheEvaluationDialog)
{
    const structKurzorCekani kurzor = {ZobrazKurzor, ObnovKurzor};
    const structKurzorCekani* predchozi = NastavKurzorCekani(&kurzor);
    Zobrazeni() = Obnoveni() = 0;
    {
        CUloha u;
        Vetev(u, 1); // no fluid
        BoxRecorder boxy;
        testkit::ProgressSpy spy;
        EXPECT_EQ(u.Vypocet_ulohy(0), 0);
        EXPECT_EQ(Zobrazeni(), 0);
    }
    CUloha u;
    Strom(u);
    {
        BoxRecorder boxy;
        testkit::ProgressSpy spy;
        EXPECT_EQ(u.Vypocet_ulohy(1), 1);
        EXPECT_EQ(Zobrazeni(), 1);
        EXPECT_EQ(Obnoveni(), 1);
    }
    // The program's own evaluation step in the spy table.
    const structKrokyVypoctu* spyTabulka = NastavKrokyVypoctu(nullptr);
    structKrokyVypoctu kroky = *spyTabulka;
    kroky.Hodnoceni = KrokyVypoctu().Hodnoceni;
    NastavKrokyVypoctu(&kroky);
    structDialog dialog;
    {
        AfxModalAnswerScope odpoved(IDD_HODNOCENI_VYSLEDKU, IDOK, VyplnHodnoceni, &dialog);
        BoxRecorder boxy;
        testkit::ProgressSpy spy;
        u.VypocetSIteraci(1, 1);
        EXPECT_EQ(odpoved.Count(), 0);
        u.VypocetSIteraci(0, 1);
        EXPECT_EQ(odpoved.Count(), 1);
    }
    NastavKrokyVypoctu(spyTabulka);
    NastavKurzorCekani(predchozi);
    EXPECT_EQ(dialog.data, &u);
    EXPECT_EQ(dialog.kurzorObnoven, 1);
    EXPECT_EQ(Zobrazeni(), Obnoveni());
}

// Per branch the consumers with the smallest and the largest ratio of distributed to design
// flow: 80/100 and 120/100; a section without a distributed flow has no ratio. With every
// ratio equal the first consumer is both. A Tichelmann branch keeps its flows (its
// distribution is refused), which leaves the ratios as set here.
TEST_F(UlohaVypocet, RealDistributionNamesTheExtremeConsumers)
{
    CUloha u;
    u.Kapalina.KatUdaje = Voda();
    CVetev* v = Vetev(u, 1);
    v->typ = 1;
    CSpotrebic* s[4];
    const double M[4] = {100.0, 100.0, 100.0, 100.0}, Mskut[4] = {80.0, 120.0, 0.0, 100.0};
    for (int i = 0; i < 4; i++) {
        CUsek* us = UsekVetve(v, i + 1, 1);
        s[i] = VlastniSpotrebic(us);
        us->M = M[i];
        us->M_Predchozi = Mskut[i];
    }
    BoxRecorder boxy;
    {
        testkit::ProgressSpy spy;
        EXPECT_EQ(u.SkutecneRozdeleniM(), 1);
        const std::vector<std::string> ocekavane = {
            "1 open Probíhá výpočet skutečného rozdělení M do jednotlivých spotřebičů  ", "1 pos 50", "1 pos 100",
            "1 close"};
        EXPECT_EQ(spy.lines, ocekavane);
    }
    EXPECT_EQ(v->MinSpotrebic, s[0]);
    EXPECT_EQ(v->MaxSpotrebic, s[1]);

    for (int i = 0; i < 4; i++)
        v->PrivodniUseky.Array.At(i)->M_Predchozi = 100.0;
    u.SkutecneRozdeleniM();
    EXPECT_EQ(v->MinSpotrebic, s[0]);
    EXPECT_EQ(v->MaxSpotrebic, s[0]);

    // As one branch without a branch that feeds others: 0, and the display closed again.
    u.JakoJednaVetev = 1;
    testkit::ProgressSpy spy;
    EXPECT_EQ(u.SkutecneRozdeleniM(), 0);
    EXPECT_EQ(spy.lines.back(), "1 close");
}

// After reading: the operating group takes the job's cooling values where it has none, a
// radiator gets the heating mark, a heating surface without marks gets 0x8 and its loops
// 0x800; an old branch keeps its current tw1 and dt as its heating values and its entered
// consumer gets the heating mark.
TEST_F(UlohaVypocet, ModeMarksAndCoolingTemperaturesAfterReading)
{
    CUloha u;
    u.Kapalina.KatUdaje = Voda();
    u.tw1Chlazeni = 7.0;
    u.dtChlazeni = 5.0;
    u.toChlazeni = 26.0;
    CProvozniSkupina* skupina = new CProvozniSkupina;
    skupina->tw1_C = 0.0;
    skupina->dt_C = NoValue;
    skupina->ti_C = 24.0;
    u.DataTalvek.ProvozniSkupiny.Array.Add(skupina);
    CMistnost* m = new CMistnost;
    skupina->Mistnosti.Array.Add(m);
    CTeleso* t = new CTeleso;
    t->tw1_C = 0.0;
    t->dt_C = 3.0;
    m->Telesa.Array.Add(t);
    CPlocha* plocha = new CPlocha;
    m->Plochy.Array.Add(plocha);
    CSmycka* smycka = new CSmycka;
    plocha->Smycky.Array.Add(smycka);
    CVetev* v = Vetev(u, 1);
    v->VerzeNactena = 17;
    v->tw1 = 65.0;
    v->dt = 15.0;
    CSpotrebic* s = VlastniSpotrebic(UsekVetve(v, 1, 1));
    s->typ = 3;
    s->flags &= ~(unsigned)(SPOTREBIC_TOPI | SPOTREBIC_CHLADI);

    u.DoplnTeplotyRezimu();
    EXPECT_EQ(skupina->tw1_C, 7.0);
    EXPECT_EQ(skupina->dt_C, 5.0);
    EXPECT_EQ(skupina->ti_C, 24.0);
    EXPECT_EQ(t->Flags & (TELESO_TOPI | TELESO_CHLADI), (unsigned)TELESO_TOPI);
    EXPECT_EQ(t->tw1_C, 7.0);
    EXPECT_EQ(t->dt_C, 3.0);
    EXPECT_EQ(plocha->Flags & 0xCu, 0x8u);
    EXPECT_EQ(smycka->flags & SMYCKA_TOPENI, (unsigned)SMYCKA_TOPENI);
    EXPECT_EQ(v->tw1_H, 65.0);
    EXPECT_EQ(v->dt_H, 15.0);
    EXPECT_EQ(s->flags & (SPOTREBIC_TOPI | SPOTREBIC_CHLADI), (unsigned)SPOTREBIC_TOPI);
}

// A room labelled 12B becomes room 12 with the letter b; the consumer of its radiator
// labelled 12B-01 becomes 12b-01. A second room 12b makes the job note a duplicate label.
TEST_F(UlohaVypocet, CapitalLetterOfARoomLabelMovesIntoItsLetter)
{
    CUloha u;
    u.Kapalina.KatUdaje = Voda();
    CProvozniSkupina* skupina = new CProvozniSkupina;
    u.DataTalvek.ProvozniSkupiny.Array.Add(skupina);
    CMistnost* m = new CMistnost;
    strcpy(m->Cislo, "12B");
    skupina->Mistnosti.Array.Add(m);
    CTeleso* t = new CTeleso;
    t->Mistnost = m;
    m->Telesa.Array.Add(t);
    CVetev* v = Vetev(u, 1);
    CUsek* us = UsekVetve(v, 1, 1);
    CSpotrebic* s = new CSpotrebic;
    s->typ = 1;
    s->teleso = t;
    s->usek = us;
    s->cisloSkupiny = skupina->Cislo;
    s->pismenoSkupiny = skupina->Index;
    strcpy(s->oznaceni, "12B-01");
    us->Spotrebic = s;
    // The consumers find their radiators in this job's rooms.
    CDataTalvek* predchozi = DataMistnostiUlohy;
    DataMistnostiUlohy = &u.DataTalvek;
    TicheNacitani = 1;
    BoxRecorder boxy;
    u.ZpracujNactenou(0);
    TicheNacitani = 0;
    DataMistnostiUlohy = predchozi;
    EXPECT_EQ(s->teleso, t);
    EXPECT_STREQ(m->Cislo, "12");
    EXPECT_EQ(m->Index, 'b');
    EXPECT_STREQ(s->oznaceni, "12b-01");
    EXPECT_EQ(u.DuplicitniMistnosti, 0);

    // A second room labelled 12b: the job notes the duplicate designation.
    CMistnost* druha = new CMistnost;
    strcpy(druha->Cislo, "12");
    druha->Index = 'b';
    skupina->Mistnosti.Array.Add(druha);
    TicheNacitani = 1;
    u.ZpracujNactenou(0);
    TicheNacitani = 0;
    EXPECT_EQ(u.DuplicitniMistnosti, 1);
}

namespace {
// A drawing that knows only the plan consumer with the number 1.
class ZnamyJenPrvni : public Spolecnik
{
public:
    ZnamyJenPrvni() : Spolecnik(0) {}
    int JeSpotrebicNaPudorysu(int idSpotrebice, int teleso) override
    {
        Dotazy.push_back(std::to_string(idSpotrebice) + "/" + std::to_string(teleso));
        return idSpotrebice == 1;
    }
    std::vector<std::string> Dotazy;
};
} // namespace

// In a drawing mode the plan consumers are confirmed with the drawing: a radiator it no
// longer knows loses its plan marks, a loop its plan-consumer mark, and the plan consumer
// goes; a known one stays with its marks.
TEST_F(UlohaVypocet, PlanConsumersTheDrawingNoLongerKnowsAreDropped)
{
    CUloha u;
    u.Kapalina.KatUdaje = Voda();
    CProvozniSkupina* skupina = new CProvozniSkupina;
    u.DataTalvek.ProvozniSkupiny.Array.Add(skupina);
    CMistnost* m = new CMistnost;
    skupina->Mistnosti.Array.Add(m);
    CTeleso* t1 = new CTeleso;
    CTeleso* t2 = new CTeleso;
    for (CTeleso* t : {t1, t2}) {
        t->Flags |= 0x600;
        t->Mistnost = m;
        m->Telesa.Array.Add(t);
    }
    CPlocha* plocha = new CPlocha;
    m->Plochy.Array.Add(plocha);
    CSmycka* smycka = new CSmycka;
    smycka->flags |= SMYCKA_SPOTREBIC_PUDORYSU;
    plocha->Smycky.Array.Add(smycka);
    CSpotrebicPudorysu* p[3];
    for (int i = 0; i < 3; i++) {
        p[i] = new CSpotrebicPudorysu;
        p[i]->idPrvku = i + 1;
        u.SpotrebicePudorysu.Array.Add(p[i]);
    }
    p[0]->typ = 1;
    p[0]->teleso = t1;
    // The re-linking after the check finds the radiator by its label.
    strcpy(m->Cislo, "5");
    strcpy(p[0]->oznaceni, "5-01");
    p[0]->cisloSkupiny = skupina->Cislo;
    p[0]->pismenoSkupiny = skupina->Index;
    p[1]->typ = 1;
    p[1]->teleso = t2;
    p[2]->typ = 6;
    p[2]->smycka = smycka;
    ZnamyJenPrvni vykres;
    u.GrafModul = &vykres;
    RezimVykresu = 1;
    TicheNacitani = 1;
    BoxRecorder boxy;
    u.ZpracujNactenou(0);
    TicheNacitani = 0;
    RezimVykresu = 0;
    u.GrafModul = nullptr;
    const std::vector<std::string> dotazy = {"1/1", "2/1", "3/0"};
    EXPECT_EQ(vykres.Dotazy, dotazy);
    ASSERT_EQ(u.SpotrebicePudorysu.Array.Count, 1);
    EXPECT_EQ(u.SpotrebicePudorysu.Array.At(0), p[0]);
    EXPECT_EQ(t1->Flags & 0x600u, 0x600u);
    EXPECT_EQ(t2->Flags & 0x600u, 0u);
    EXPECT_EQ(smycka->flags & SMYCKA_SPOTREBIC_PUDORYSU, 0u);
}

// In the floor-plan drawing mode a section the drawing has not measured takes its own
// length and its count of elbows (resistance kind 21); a measured one keeps its values.
TEST_F(UlohaVypocet, PlanLengthsAndElbowsStartFromTheSection)
{
    CUloha u;
    u.Kapalina.KatUdaje = Voda();
    CVetev* v = Vetev(u, 1);
    CUsek* novy = UsekVetve(v, 1, 1);
    CUsek* zmereny = UsekVetve(v, 2, 1);
    CUsek* zpatecka = UsekVetve(v, 1, 1, true);
    for (CUsek* s : {novy, zpatecka}) {
        s->delka = 4.5;
        s->DelkaVykres = NoValue;
        s->KolenaVykres = 0;
        s->NastavOdpor(21, 3);
    }
    zmereny->delka = 4.5;
    zmereny->DelkaVykres = 2.0;
    zmereny->KolenaVykres = 1;
    zmereny->NastavOdpor(21, 3);
    RezimVykresuPud = 1;
    TicheNacitani = 1;
    BoxRecorder boxy;
    u.ZpracujNactenou(0);
    TicheNacitani = 0;
    RezimVykresuPud = 0;
    for (CUsek* s : {novy, zpatecka}) {
        EXPECT_EQ(s->DelkaVykres, 4.5);
        EXPECT_EQ(s->KolenaVykres, 3);
    }
    EXPECT_EQ(zmereny->DelkaVykres, 2.0);
    EXPECT_EQ(zmereny->KolenaVykres, 1);
}

// The floor surface that the oldest room readers made carries the smallest normal double as
// its required output; after reading it needs what the room needs beyond its radiators:
// 1500 W · 1.0 − 900 W (a radiator of 1000 W at 75/65/20, n = 1, run at 70/60 in 20 °C:
// 1000 · 45/50). A surface of another kind, or one of two, keeps its value.
TEST_F(UlohaVypocet, MarkedFloorSurfaceTakesTheRoomsRemainingOutput)
{
    CUloha u;
    u.Kapalina.KatUdaje = Voda();
    const double znacka = 2.2250738585072014e-308;
    CProvozniSkupina* skupina = new CProvozniSkupina;
    u.DataTalvek.ProvozniSkupiny.Array.Add(skupina);
    CMistnost* m[3];
    CPlocha* p[4];
    for (int i = 0; i < 3; i++) {
        m[i] = new CMistnost;
        m[i]->Qcm_H = 1500.0;
        m[i]->Pp_H = 1.0;
        m[i]->ti_H = 20.0;
        skupina->Mistnosti.Array.Add(m[i]);
    }
    for (int i = 0; i < 4; i++) {
        p[i] = new CPlocha;
        p[i]->Hodnota3 = znacka;
        m[i < 2 ? i : 2]->Plochy.Array.Add(p[i]);
    }
    p[1]->Cislo2 = 1;
    // The radiator's type in the job catalogue, where the re-linking after reading finds it.
    CKUTelesa* kat = new CKUTelesa;
    kat->KatUdaje.ClassID = CKUTelesa::ClassID;
    strcpy(kat->KatUdaje.Soubor, "telesa.kat");
    kat->KatUdaje.ModelID = 1;
    kat->KatUdaje.TypID = 1;
    kat->KatUdaje.PolozkaID = 7;
    kat->QTn = 1000;
    kat->tw1 = 75;
    kat->tw2 = 65;
    kat->tD = 20;
    kat->n = 1.0;
    kat->FaktorVykonu = 1.0;
    kat->KorekceVykonu = 1.0;
    ASSERT_TRUE(u.KUZak.Zarad(kat));
    CTeleso* t = new CTeleso;
    t->KatUdaje = kat->KatUdaje;
    t->KatPolozka = kat;
    t->Mistnost = m[0];
    t->f1 = t->f2 = t->f3 = 1.0;
    t->tw1_H = 70.0;
    t->dt_H = 10.0;
    t->Flags = TELESO_TOPI;
    m[0]->Telesa.Array.Add(t);
    EXPECT_EQ(m[0]->SumaQTr(), 900.0);
    TicheNacitani = 1;
    BoxRecorder boxy;
    u.ZpracujNactenou(0);
    TicheNacitani = 0;
    EXPECT_EQ(t->KatPolozka, kat);
    EXPECT_EQ(p[0]->Hodnota3, 600.0);
    for (int i = 1; i < 4; i++)
        EXPECT_EQ(p[i]->Hodnota3, znacka) << i;
}

// In cooling mode a room without a mode mark and without a required cooling output takes its
// four cooling values from its heating ones; a marked room, or one with a cooling output,
// keeps them, and in heating mode nothing is copied.
TEST_F(UlohaVypocet, CoolingValuesOfAnUnmarkedRoomFromItsHeating)
{
    for (int rezim = 0; rezim <= 1; rezim++) {
        CUloha u;
        u.Kapalina.KatUdaje = Voda();
        u.RezimVypoctu = rezim;
        CProvozniSkupina* skupina = new CProvozniSkupina;
        u.DataTalvek.ProvozniSkupiny.Array.Add(skupina);
        CMistnost* m[3];
        for (int i = 0; i < 3; i++) {
            m[i] = new CMistnost;
            m[i]->ti_H = 20.0;
            m[i]->Qcm_H = 1500.0;
            m[i]->Qv_H = 200.0;
            m[i]->Pp_H = 1.1;
            m[i]->ti_C = 26.0;
            m[i]->Qcm_C = 0.0;
            m[i]->Qv_C = 0.0;
            m[i]->Pp_C = 1.0;
            skupina->Mistnosti.Array.Add(m[i]);
        }
        m[1]->Flags |= 0x800000;
        m[2]->Qcm_C = 900.0;
        TicheNacitani = 1;
        BoxRecorder boxy;
        u.ZpracujNactenou(0);
        TicheNacitani = 0;
        const bool kopie = rezim == 1;
        EXPECT_EQ(m[0]->ti_C, kopie ? 20.0 : 26.0) << rezim;
        EXPECT_EQ(m[0]->Qcm_C, kopie ? 1500.0 : 0.0) << rezim;
        EXPECT_EQ(m[0]->Qv_C, kopie ? 200.0 : 0.0) << rezim;
        EXPECT_EQ(m[0]->Pp_C, kopie ? 1.1 : 1.0) << rezim;
        EXPECT_EQ(m[1]->Qcm_C, 0.0);
        EXPECT_EQ(m[1]->ti_C, 26.0);
        EXPECT_EQ(m[2]->Qcm_C, 900.0);
        EXPECT_EQ(m[2]->ti_C, 26.0);
    }
}

// Distribution by the entered flow, branch by branch: a branch that feeds sub-branches gets
// no distribution of its own and keeps its flows, and the section of its sub-branch never
// names an extreme consumer (its ratio 0.5 would be the smallest, 80/100 is taken).
TEST_F(UlohaVypocet, FeedingBranchKeepsItsFlowsWhenDistributedByFlow)
{
    CUloha u;
    u.Kapalina.KatUdaje = Voda();
    CVetev* v1 = Vetev(u, 1);
    CVetev* v2 = Vetev(u, 2);
    v2->typ = 1; // its own distribution is refused, so its flows stay as set
    CUsek* s1 = UsekVetve(v1, 1, 1);
    CUsek* s2 = UsekVetve(v1, 2, 1);
    CUsek* s3 = UsekVetve(v1, 3, 1);
    Pripoj(s1, v2);
    CSpotrebic* a = VlastniSpotrebic(s2);
    CSpotrebic* b = VlastniSpotrebic(s3);
    UsekVetve(v2, 1, 1);
    const double M[3] = {100.0, 100.0, 100.0}, Mskut[3] = {50.0, 80.0, 90.0};
    CUsek* s[3] = {s1, s2, s3};
    for (int i = 0; i < 3; i++) {
        s[i]->M = M[i];
        s[i]->M_Predchozi = Mskut[i];
    }
    RozdeleniPodleM = 1;
    ZadaneM = 500.0;
    BoxRecorder boxy;
    testkit::ProgressSpy spy;
    EXPECT_EQ(u.SkutecneRozdeleniM(), 1);
    RozdeleniPodleM = 0;
    ZadaneM = 0.0;
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(s[i]->M, M[i]) << i;
        EXPECT_EQ(s[i]->M_Predchozi, Mskut[i]) << i;
    }
    EXPECT_EQ(v1->MinSpotrebic, a);
    EXPECT_EQ(v1->MaxSpotrebic, b);
}

// A copy of a branch (the undo steps keep such copies) keeps the fixed tw1 and names no
// consumer of the sections it replaced.
TEST_F(UlohaVypocet, BranchCopyKeepsFixedTw1AndDropsTheExtremes)
{
    CUloha u;
    CVetev* v = Vetev(u, 1);
    CSpotrebic* s = VlastniSpotrebic(UsekVetve(v, 1, 1));
    v->FixTw1 = 1;
    v->MinSpotrebic = v->MaxSpotrebic = s;
    CVetev kopie(*v);
    EXPECT_EQ(kopie.FixTw1, 1);
    EXPECT_EQ(kopie.MinSpotrebic, nullptr);
    CVetev cil;
    cil.MinSpotrebic = s;
    cil = *v;
    EXPECT_EQ(cil.FixTw1, 1);
    EXPECT_EQ(cil.MinSpotrebic, nullptr);
    EXPECT_EQ(cil.MaxSpotrebic, nullptr);
}

// After reading, a used pipe type without a narrowing size row is fetched afresh from the pipe
// catalogue (the library gets loaded) and the job's type stays as it is; a type that narrows
// already, one not in use, and any type while reading quietly are not asked for.
TEST_F(UlohaVypocet, UsedPipeTypesAreAskedForCatalogueNews)
{
    const struct
    {
        bool pouzita, zuzeni, ticho, dotaz;
    } pripady[] = {
        {true, false, false, true},
        {true, false, true, false},
        {true, true, false, false},
        {false, false, false, false},
    };
    for (const auto& c : pripady) {
        KatalogTrubek_NastavCestuProTest(nullptr); // unloaded: a question loads it again
        CUloha u;
        u.Kapalina.KatUdaje = Voda();
        CKUTrubky* typ = new CKUTrubky;
        typ->KatUdaje.ClassID = CKUTrubky::ClassID;
        strcpy(typ->KatUdaje.Soubor, "Priklady.P70");
        typ->KatUdaje.TypID = 2;
        strcpy(typ->NazevTypu, "Trubka úlohy");
        CDNTrubky* radek = new CDNTrubky;
        radek->DN = 12;
        radek->d1 = 15.0;
        radek->s = 1.0;
        radek->d2f = c.zuzeni ? 0.011 : 0.0; // 11 mm inside the fitting, 13 mm in the pipe
        radek->Typ = typ;
        typ->Prumery.Add(radek);
        ASSERT_TRUE(u.KUZak.Zarad(typ));
        // A type is in use when a section of some branch is made of it (the totals after
        // reading count the lengths again).
        if (c.pouzita) {
            CUsek* s = UsekVetve(Vetev(u, 1), 1, 1);
            s->ZaznamTrubky = typ->KatUdaje;
            s->DN = 12;
            s->delka = 3.0;
        }
        TicheNacitani = c.ticho ? 1 : 0;
        BoxRecorder boxy;
        u.ZpracujNactenou(0);
        TicheNacitani = 0;
        EXPECT_EQ(HandleKatalogTrubek != NULL, c.dotaz) << c.pouzita << c.zuzeni << c.ticho;
        // The catalogue's type 2 narrows (15 x 1 with an 11 mm fitting bore), so every question
        // ends with the advice to update the pipes, once.
        const std::string rada = "V katalogu trubek byly doplněny údaje o zúžení průřezu v místě lisovaného "
                                 "spoje.\nDoporučujeme provést Aktualizaci trubek na kartě Trubky.";
        EXPECT_EQ(std::count(BoxRecorder::Texts().begin(), BoxRecorder::Texts().end(), rada), c.dotaz ? 1 : 0)
            << c.pouzita << c.zuzeni << c.ticho;
        EXPECT_STREQ(typ->NazevTypu, "Trubka úlohy");
        EXPECT_EQ(typ->Prumery.Array.Count, 1);
    }
    KatalogTrubek_NastavCestuProTest(nullptr);
}

// With apartment stations and a consumer heating hot water, each branch hands its record up
// after its flows (deepest first), and then every branch in list order has its station flows
// and load computed; without a hot-water consumer none of it runs.
TEST_F(UlohaVypocet, ApartmentStationStepsOnlyWithHotWater)
{
    for (int tv = 0; tv <= 1; tv++) {
        CUloha u;
        Strom(u);
        u.BytoveStanice = 1;
        CSpotrebic* s = VlastniSpotrebic(u.Vetve.Array.At(1)->PrivodniUseky.Array.At(0));
        if (tv)
            s->flags |= SPOTREBIC_OHREV_TV;
        Zaznam().clear();
        BoxRecorder boxy;
        testkit::ProgressSpy spy;
        ASSERT_EQ(u.Vypocet_ulohy(0), 1) << tv;
        EXPECT_EQ(u.VypocetBytovychStanic, tv);
        std::vector<std::string> bs;
        for (const std::string& r : Zaznam())
            if (r.find("BS") != std::string::npos || r.rfind("Update_M V", 0) == 0)
                bs.push_back(r);
        std::vector<std::string> ocekavane = {"Update_M V2", "Update_M V1"};
        if (tv)
            ocekavane = {"Update_M V2",    "PrenesBS V2",    "Update_M V1",    "PrenesBS V1",
                         "Update_M_BS V1", "Vypocet_BS V1", "Update_M_BS V2", "Vypocet_BS V2"};
        EXPECT_EQ(bs, ocekavane) << tv;
    }
}

// Calculated as one branch, the narrowing at pressed joints runs on each branch only with the
// job's option on, and the sections take the option for their fittings.
TEST_F(UlohaVypocet, NarrowingStepOnlyWithItsOption)
{
    for (int zuzeni = 0; zuzeni <= 1; zuzeni++) {
        CUloha u;
        Strom(u);
        u.JakoJednaVetev = 1;
        u.ZuzeniLisovanychSpoju = zuzeni;
        BoxRecorder boxy;
        testkit::ProgressSpy spy;
        Zaznam().clear();
        u.Vypocet_ulohy(0);
        EXPECT_EQ(Pocet("Zuzeni_useku V1"), zuzeni);
        EXPECT_EQ(Pocet("Zuzeni_useku V2"), zuzeni);
        // The sections use the fittings' diameter by the same option.
        EXPECT_EQ(CUsek::PouzitD2f, zuzeni);
    }
    CUsek::PouzitD2f = 0;
}
