// The whole-job calculation: the input check and its refusals, the branch checks' messages,
// the flow searches against an analytic cooling solution and on generated networks, the
// bounds of every search, the 5000-cycle question, the foot's pump check through the pump
// catalogue stand-in, the foot's circuits and requirements, and the evaluation afterwards.
#include <float.h>
#include <limits.h>
#include <math.h>

#include <string>
#include <vector>

#include "KUCerpadla.h"
#include "KUTrubky.h"
#include "KUVentilu.h"
#include "KatalogCerpadel.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "commdef.h"
#include "generator.h"
#include "progressspy.h"
#include "test_util.h"
#include "vetev.h"

namespace {

class VypocetUlohy : public MurvexTest
{
protected:
    void SetUp() override
    {
        MurvexTest::SetUp();
        DodavatelKapalin predchozi = NastavDodavateleKapalin(VodaZKatalogu);
        uloha = new CUloha;
        NastavDodavateleKapalin(predchozi);
        trubka = generator::Trubka();
        generator::Parametry(*uloha);
    }
    // The program keeps one job, and the model reads its values from it: each case starts the
    // fixture's job afresh.
    CUloha& Nova()
    {
        uloha->SeznamVetvi.Array.DeleteAll();
        generator::Parametry(*uloha);
        uloha->DimN0 = uloha->DimN1 = 0;
        uloha->dpPartner = 0;
        if (uloha->Kapalina.Kod[0] == 0)
        {
            DodavatelKapalin predchozi = NastavDodavateleKapalin(VodaZKatalogu);
            uloha->Kapalina.NastavVodu();
            NastavDodavateleKapalin(predchozi);
        }
        return *uloha;
    }
    void TearDown() override
    {
        delete uloha;
        delete trubka;
        KatalogCerpadel_NastavSlozku(nullptr);
        MurvexTest::TearDown();
    }
    CUloha* uloha = nullptr;
    CKUTrubky* trubka = nullptr;
};

// Message boxes: recorded, a question answered by the script (IDNO once the script is empty).
struct Odpovedi
{
    static std::vector<std::string>& Texty()
    {
        static std::vector<std::string> t;
        return t;
    }
    static std::vector<int>& Skript()
    {
        static std::vector<int> s;
        return s;
    }
    static int Handler(HWND, LPCSTR text, LPCSTR, UINT styl)
    {
        Texty().push_back(text ? text : "");
        if ((styl & 0xF) != MB_YESNO) return IDOK;
        if (Skript().empty()) return IDNO;
        int odpoved = Skript().front();
        Skript().erase(Skript().begin());
        return odpoved;
    }
    explicit Odpovedi(std::vector<int> skript) : scope(Handler)
    {
        Texty().clear();
        Skript() = skript;
    }
    AfxMessageBoxHandlerScope scope;
};

double Pokles(const CVetev* v)
{
    return v->tw1 - v->UsekyT.Array.At(0)->tk;
}

const char* const TextMeze =
    "Výpočet cirkulace ve větvi V%d byl ukončen: další změna průtoku již nic nemění.\n"
    "Výsledky platí pro poslední dosažený průtok.";

std::string Formatuj(const char* format, int cislo)
{
    char text[400];
    snprintf(text, sizeof text, format, cislo);
    return text;
}

}  // namespace

// ---- flow searches ----------------------------------------------------------------------------

TEST_F(VypocetUlohy, SinglePipeReproducesTheAnalyticCooling)
{
    // One stand-alone branch: 20 m of DN 20 (22 x 1 mm, steel λ 50) in soil (outer resistance
    // 1.11 m·K/W), water at 55 °C, soil at 20 °C, 5 K permitted drop. Along a pipe of constant
    // resistance R per metre the water cools as t(L) = to + (t1 − to) · exp(−L / (R · G · c)),
    // so the drop reaches dt at G = L / (R · c · ln((t1 − to) / (t1 − dt − to))).
    // R = Ri + Rp + 1.11 with Ri = 1 / (3364 · (1 + 0.014 · tm) · w^0.85 · π · di) at the mean
    // temperature tm and the velocity w of G, Rp = ln(D / di) / (2π · λ); c and ρ of water at
    // 55 °C from 4210 − 1.363 t + 0.014 t² and 1006 − 0.26 t − 0.0022 t².
    CVetev* v = generator::Vetev(*uloha, 1, 0);
    CUsek* u = generator::Usek(*v, trubka, 1, 0, 20, 20.0);
    generator::Cirkulace(u);
    v->UsekyC.Array.At(0)->L = 1.0;
    v->PropojUseky();
    BoxRecorder boxy;
    ASSERT_EQ(1, uloha->Vypocet_ulohy());
    EXPECT_TRUE(boxy.Texts().empty());

    const double t1 = 55.0, to = 20.0, dt = 5.0, tm = 52.5, L = 20.0;
    const double di = 0.020, D = 0.022;
    const double c = 4210.0 - 1.363 * t1 + 0.014 * t1 * t1;
    const double ro = 1006.0 - 0.26 * t1 - 0.0022 * t1 * t1;
    const double Rp = log(D / di) / (2.0 * M_PI * 50.0);
    double G = 0.02;
    for (int i = 0; i < 20; i++)
    {
        const double w = G / (ro * M_PI * di * di / 4.0);
        const double Ri = 1.0 / (3364.0 * (1.0 + 0.014 * tm) * pow(w, 0.85) * M_PI * di);
        const double R = Ri + Rp + 1.11;
        G = L / (R * c * log((t1 - to) / (t1 - dt - to)));
    }
    const double Manal = G * 3600.0;
    // The search steps by 0.5 kg/h up to the first flow whose drop is not above dt.
    EXPECT_NEAR(v->M1, Manal, 0.01 * Manal);
    EXPECT_LE(Pokles(v), dt);
    EXPECT_GT(Pokles(v), 0.99 * dt * Manal / v->M1 - 0.05);
    // The end temperature at the flow found, by the same solution.
    const double Gn = v->M1 / 3600.0;
    const double w = Gn / (ro * M_PI * di * di / 4.0);
    const double R = 1.0 / (3364.0 * (1.0 + 0.014 * tm) * pow(w, 0.85) * M_PI * di) + Rp + 1.11;
    const double tk = to + (t1 - to) * exp(-L / (R * Gn * c));
    EXPECT_NEAR(t1 - u->tk, t1 - tk, 0.01 * (t1 - tk));
    EXPECT_EQ(0, uloha->PrubehVypoctu.Meze);
}

TEST_F(VypocetUlohy, StandAloneBranchHalvesThenStepsByHalfAKilogram)
{
    // A short pipe in air: at 10 kg/h the drop stays below 5 K, so the flow is halved until it
    // reaches 5 K and then raised by 0.5 kg/h until it is not above 5 K.
    CVetev* v = generator::Vetev(*uloha, 1, -1);
    CUsek* u = generator::Usek(*v, trubka, 1, 0, 15, 0.5);
    CSpotrebic* a = generator::Cirkulace(u);
    v->PropojUseky();
    BoxRecorder boxy;
    ASSERT_EQ(1, uloha->Vypocet_ulohy());
    EXPECT_LE(Pokles(v), 5.0);
    EXPECT_LT(a->M, 10.0);
    // The flow is 10 / 2^k + 0.5 · j: after the halvings only halves of a kilogram are added.
    double zbytek = a->M;
    int k = 0;
    while (k < 64 && fabs(fmod(zbytek - 10.0 / pow(2.0, k), 0.5)) > 1e-9 && fabs(fmod(zbytek - 10.0 / pow(2.0, k), 0.5) - 0.5) > 1e-9) k++;
    EXPECT_LT(k, 64) << a->M;
    // One step less would cool by more than 5 K.
    a->M -= 0.5;
    v->M1 = 0.0;
    v->Update_M(1);
    v->NastavVstupniTeplotu();
    EXPECT_GT(Pokles(v), 5.0);
}

// Connected end branches fed by a main branch: every end reaches T = 50 °C, the warmest lies
// within dt / 20 of it (OptimalizovatM), and no search reaches its bound. One case a network.
struct GenerovanaSit
{
    int vetvi, useku;
    unsigned seme;
};

class GenerovaneSite : public VypocetUlohy, public testing::WithParamInterface<GenerovanaSit>
{
};

TEST_P(GenerovaneSite, MeetTheirEndTemperatures)
{
    const GenerovanaSit p = GetParam();
    CUloha& u = Nova();
    generator::Sit(u, trubka, p.vetvi, p.useku, p.seme);
    BoxRecorder boxy;
    ASSERT_EQ(1, u.Vypocet_ulohy());
    EXPECT_TRUE(boxy.Texts().empty()) << (boxy.Texts().empty() ? "" : boxy.Texts()[0]);
    EXPECT_EQ(0, u.PrubehVypoctu.Meze);
    EXPECT_GT(u.PrubehVypoctu.Cykly, 0);
    double nejteplejsi = -1e9;
    for (int i = 0; i < u.SeznamVetvi.Count; i++)
    {
        const CVetev* v = u.SeznamVetvi.Array.At(i);
        if (!v->JePripojenaKoncova()) continue;
        const double tk = v->UsekyT.Array.At(0)->tk;
        EXPECT_GE(tk, 50.0) << "V" << v->Cislo;
        if (tk > nejteplejsi) nejteplejsi = tk;
    }
    EXPECT_LE(nejteplejsi - 50.0, 5.0 / 20.0);
    // The main branch carries what its end branches circulate.
    const CVetev* hlavni = u.SeznamVetvi.Array.At(0);
    double suma = 0.0;
    for (int i = 1; i < u.SeznamVetvi.Count; i++) suma += u.SeznamVetvi.Array.At(i)->M1;
    EXPECT_NEAR(hlavni->M1, suma, 1e-9 * suma);
}

INSTANTIATE_TEST_SUITE_P(VypocetUlohy, GenerovaneSite,
                         testing::Values(GenerovanaSit{ 3, 3, 11 }, GenerovanaSit{ 5, 4, 23 },
                                         GenerovanaSit{ 8, 6, 37 }),
                         [](const testing::TestParamInfo<GenerovanaSit>& i) {
                             return std::to_string(i.param.vetvi) + "x" + std::to_string(i.param.useku);
                         });

TEST_F(VypocetUlohy, StandAloneBranchesDropNoMoreThanDt)
{
    // Stand-alone branches: each drop not above dt.
    CUloha& u = Nova();
    generator::Samostatne(u, trubka, 6, 5, 99);
    BoxRecorder boxy;
    ASSERT_EQ(1, u.Vypocet_ulohy());
    EXPECT_EQ(0, u.PrubehVypoctu.Meze);
    for (int i = 0; i < u.SeznamVetvi.Count; i++) EXPECT_LE(Pokles(u.SeznamVetvi.Array.At(i)), 5.0);
}

TEST_F(VypocetUlohy, WarmingWaterEndsEverySearchAtItsBound)
{
    // Ambient 70 °C warms the water: no flow ever cools it by dt (or by 1 K). The searches
    // end at their bounds, the user is told once, and the calculation still completes.
    for (bool pripojene : { false, true })
    {
        SCOPED_TRACE(pripojene);
        CUloha& u = Nova();
        if (pripojene)
            generator::Sit(u, trubka, 2, 2, 5);
        else
            generator::Samostatne(u, trubka, 2, 2, 5);
        u.to = 70.0;
        u.NastavTeplotuOkoli(70.0, 0);
        testkit::ProgressSpy prubeh;
        Odpovedi odpovedi({});
        ASSERT_EQ(1, u.Vypocet_ulohy());
        EXPECT_GT(u.PrubehVypoctu.Meze, 0);
        ASSERT_EQ(1u, Odpovedi::Texty().size());
        EXPECT_EQ(Formatuj(TextMeze, pripojene ? 2 : 1), Odpovedi::Texty()[0]);
        EXPECT_EQ("1 pos 100", prubeh.lines[prubeh.lines.size() - 2]);
        // The display opens with the text padded to 43 characters.
        EXPECT_EQ("1 open Probíhá výpočet" + std::string(28, ' '), prubeh.lines[0]);
    }
}

TEST_F(VypocetUlohy, TheQuestionAfter5000Cycles)
{
    // A connected branch entered 1 K colder than its parent never reaches T = 50 °C: the
    // raising goes on until the question after 5000 cycles. Yes gives 5000 more; No ends the
    // iteration and the calculation still completes. The test asks after 60 cycles.
    EXPECT_EQ(5000, CyklyNaOtazku);
    const int cyklyNaOtazku = CyklyNaOtazku;
    CyklyNaOtazku = 60;
    generator::Sit(*uloha, trubka, 1, 2, 7);
    uloha->SeznamVetvi.Array.At(1)->tw1 = 49.0;
    testkit::ProgressSpy prubeh;
    Odpovedi odpovedi({ IDYES });
    const int vysledek = uloha->Vypocet_ulohy();
    CyklyNaOtazku = cyklyNaOtazku;
    ASSERT_EQ(1, vysledek);
    const std::string otazka =
        "Proběhlo 60 cyklů výpočtu cirkulační vody. Výpočet nebyl dokončen.\nPokračovat ve výpočtu dalších 60 cyklů?";
    ASSERT_EQ(2u, Odpovedi::Texty().size()) << Odpovedi::Texty()[0];
    EXPECT_EQ(otazka, Odpovedi::Texty()[0]);
    EXPECT_EQ(otazka, Odpovedi::Texty()[1]);
    EXPECT_EQ(122, uloha->PrubehVypoctu.Cykly);
    EXPECT_EQ("1 pos 100", prubeh.lines[prubeh.lines.size() - 2]);
    bool text = false;
    for (const std::string& l : prubeh.lines) text = text || l.find("1 text Mhv = ") == 0;
    EXPECT_TRUE(text);
}

// ---- input check ------------------------------------------------------------------------------

TEST_F(VypocetUlohy, InputCheckRefusals)
{
    {
        // No fluid.
        generator::Samostatne(*uloha, trubka, 1, 1, 1);
        uloha->Kapalina.Vymaz();
        BoxRecorder boxy;
        EXPECT_EQ(0, uloha->Vypocet_ulohy());
        ASSERT_EQ(1u, boxy.Texts().size());
        EXPECT_EQ("Není určena kapalina. Výpočet nelze provést.", boxy.Texts()[0]);
    }
    {
        // Two branches that both feed connected branches.
        CUloha& u = Nova();
        generator::Sit(u, trubka, 1, 1, 3);
        CVetev* druha = generator::Vetev(u, 5, 0);
        generator::Usek(*druha, trubka, 1, 0, 20, 2.0);
        CVetev* treti = generator::Vetev(u, 6, 0);
        generator::Nahoda r = { 1 };
        generator::Retez(*treti, trubka, r, 1, 0);
        generator::Pripojena(druha->UsekyT.Array.At(0), 6);
        LinkSpotrebice(u);
        BoxRecorder boxy;
        EXPECT_EQ(0, u.KontrolaVstupu(1));
        ASSERT_EQ(1u, boxy.Texts().size());
        EXPECT_EQ("V zakázce je více hlavních větví. Výpočet nelze provést.", boxy.Texts()[0]);
        EXPECT_EQ(0, u.KontrolaVstupu(0));
        EXPECT_EQ(1u, boxy.Texts().size());
    }
    {
        // A parent branch without any connected branch.
        CUloha& u = Nova();
        generator::Samostatne(u, trubka, 1, 1, 3);
        u.SeznamVetvi.Array.At(0)->Priznaky |= CVetev::Nadrazena;
        BoxRecorder boxy;
        EXPECT_EQ(0, u.KontrolaVstupu(1));
        ASSERT_EQ(1u, boxy.Texts().size());
        EXPECT_EQ("K nadřazené větvi V1 není připojena žádná koncová větev.\nVýpočet nelze provést.", boxy.Texts()[0]);
    }
    {
        // Connections that close a ring are refused before anything walks them.
        CUloha& u = Nova();
        generator::Sit(u, trubka, 1, 1, 3);
        CVetev* hlavni = u.SeznamVetvi.Array.At(0);
        CVetev* pod = u.SeznamVetvi.Array.At(1);
        hlavni->Stav |= CVetev::StavPripojena;
        hlavni->Pripojeni = pod->UsekyT.Array.At(0);
        BoxRecorder boxy;
        EXPECT_EQ(0, u.KontrolaVstupu(1));
        ASSERT_EQ(1u, boxy.Texts().size());
        EXPECT_EQ("Připojení větve V1 se uzavírá do kruhu.\nVýpočet nelze provést.", boxy.Texts()[0]);
        hlavni->Stav &= ~(unsigned)CVetev::StavPripojena;
        hlavni->Pripojeni = nullptr;
    }
    {
        // Ambient temperatures 15 and 20 °C: told, and the check passes.
        CUloha& u = Nova();
        generator::Samostatne(u, trubka, 1, 2, 3);
        u.SeznamVetvi.Array.At(0)->UsekyT.Array.At(0)->tOkoli = 15.0;
        BoxRecorder boxy;
        EXPECT_EQ(1, u.KontrolaVstupu(1));
        ASSERT_EQ(1u, boxy.Texts().size());
        EXPECT_EQ("V úloze jsou úseky s rozdílnou teplotou okolí.\nMinimální teplota okolí = 15°C\nMaximalní teplota okolí = "
                  "20°C\nTeplota okolí úseků ovlivňuje vypočet ochlazování(oteplování) media.",
                  boxy.Texts()[0]);
    }
}

// ---- the branch checks' messages ----------------------------------------------------------------

namespace {

CKUVentilu* TypVentilu(int kod, int indexKodu)
{
    CKUVentilu* t = new CKUVentilu;
    t->Kod = kod;
    t->IndexKodu = indexKodu;
    return t;
}

// A flow-limited fitting whose setting rows run from 50 to 300 l/h.
CDNVentilu* Rozsah50az300(CKUVentilu* typ)
{
    CDNVentilu* r = new CDNVentilu;
    r->DN = 15;
    r->Vlastnik = typ;
    for (int i = 0; i < 2; i++)
    {
        CNastC* c = new CNastC;
        c->Cislo = i + 1;
        c->Prutok = i == 0 ? 50.0 : 300.0;
        r->NastC.Array.Add(c);
    }
    typ->DNy.Array.Add(r);
    return r;
}

}  // namespace

TEST_F(VypocetUlohy, BranchCheckMessages)
{
    CKUVentilu* sdruzeny = TypVentilu(100, 3);
    CKUVentilu* obycejny = TypVentilu(100, 0);
    CKUVentilu* omezeny = TypVentilu(169, 0);
    CDNVentilu* rozsah = Rozsah50az300(omezeny);
    struct Pripad
    {
        const char* text;
        void (*priprav)(CUloha&, CKUTrubky*, CKUVentilu*, CKUVentilu*, CKUVentilu*, CDNVentilu*);
        bool prutoky;  // the flow-range check, else the branch check of V1 (V2 for messages 2 and 3)
    };
    const Pripad pripady[] = {
        { "Větev V1 má více konců.\nVýpočet nelze provést.\nJe třeba opravit číslování úseků na kartě Zadání úseků.",
          [](CUloha& u, CKUTrubky* t, CKUVentilu*, CKUVentilu*, CKUVentilu*, CDNVentilu*) {
              CVetev* v = generator::Vetev(u, 1, 0);
              generator::Usek(*v, t, 1, 0, 20, 1.0);
              generator::Usek(*v, t, 2, 0, 20, 1.0);
          },
          false },
        { "Na patě větve V2 je instalován regulátor diferenčního tlaku.\nVýpočet lze provádět jen metodou \"po větvích\"",
          [](CUloha& u, CKUTrubky* t, CKUVentilu*, CKUVentilu*, CKUVentilu*, CDNVentilu*) {
              generator::Sit(u, t, 1, 1, 1);
              u.MetodaVypoctu = 1;
              CPrvekPatyVetve* p = new CPrvekPatyVetve;
              p->Typ = 113;
              u.SeznamVetvi.Array.At(1)->Pata.Prvky.Array.Add(p);
          },
          false },
        { "Vstupní teplota tw1=56.0°C připojené větve V2 nemůže být vyšší\nnež vstupní teplota tw1=55.0°C nadřízené větve V1.\nVýpočet nelze provést.",
          [](CUloha& u, CKUTrubky* t, CKUVentilu*, CKUVentilu*, CKUVentilu*, CDNVentilu*) {
              generator::Sit(u, t, 1, 1, 1);
              u.SeznamVetvi.Array.At(1)->tw1 = 56.0;
          },
          false },
        { "Vstupní teplota tw1=55.0°C nadřízené větve V1 nemůže být nižší\nnež vstupní teplota tw1=55.1°C podřízené větve V2.\nVýpočet nelze provést.",
          [](CUloha& u, CKUTrubky* t, CKUVentilu*, CKUVentilu*, CKUVentilu*, CDNVentilu*) {
              generator::Sit(u, t, 1, 1, 1);
              u.SeznamVetvi.Array.At(1)->tw1 = 55.1;
          },
          false },
        { "V úseku 2T větve V1 není určené DN trubky.\nVýpočet nelze provést.",
          [](CUloha& u, CKUTrubky* t, CKUVentilu*, CKUVentilu*, CKUVentilu*, CDNVentilu*) {
              CVetev* v = generator::Vetev(u, 1, 0);
              generator::Usek(*v, t, 2, 0, 20, 1.0)->DNTrubky = nullptr;
              generator::Usek(*v, t, 1, 2, 20, 1.0);
          },
          false },
        { "Úsek 1 větve V1.\n Jako 1.RP je použita armatura, jejíž hodnota kv zahrnuje přívodní i zpětnou armaturu.\nVe vstupním poli pro 2.RP nesmí být nic zadáno.\n Výpočet nelze provést.",
          [](CUloha& u, CKUTrubky* t, CKUVentilu* s, CKUVentilu*, CKUVentilu*, CDNVentilu*) {
              // Both combined: message 6, not 7.
              CVetev* v = generator::Vetev(u, 1, 0);
              CUsek* x = generator::Usek(*v, t, 1, 0, 20, 1.0);
              generator::Cirkulace(x);
              x->RegSpot->Typ[0] = s;
              x->RegSpot->Typ[1] = s;
          },
          false },
        { "Úsek 1 větve V1.\n Jako 2.RP je použita armatura, jejíž hodnota kv zahrnuje přívodní i zpětnou armaturu.\nVe vstupním poli pro 1.RP nesmí být nic zadáno.\n Výpočet nelze provést.",
          [](CUloha& u, CKUTrubky* t, CKUVentilu* s, CKUVentilu* o, CKUVentilu*, CDNVentilu*) {
              CVetev* v = generator::Vetev(u, 1, 0);
              CUsek* x = generator::Usek(*v, t, 1, 0, 20, 1.0);
              generator::Cirkulace(x);
              x->RegSpot->Typ[0] = o;
              x->RegSpot->Typ[1] = s;
          },
          false },
        { "V úseku 1C větve V1 není určené DN trubky.\nVýpočet nelze provést.",
          [](CUloha& u, CKUTrubky* t, CKUVentilu*, CKUVentilu*, CKUVentilu*, CDNVentilu*) {
              CVetev* v = generator::Vetev(u, 1, 0);
              generator::Usek(*v, t, 1, 0, 20, 1.0);
              v->UsekyC.Array.At(0)->DNTrubky = nullptr;
          },
          false },
        { "Větev V1 nemá určenou metodu pro výpočet izolace.\nVýpočet nelze provést.\nMetodu lze nastavit v okně Parametry větve nebo na kartě zakázka.",
          [](CUloha& u, CKUTrubky*, CKUVentilu*, CKUVentilu*, CKUVentilu*, CDNVentilu*) {
              // A branch without sections is held to the insulation method alone.
              generator::Vetev(u, 1, 0)->MetodaIzolace = -1;
          },
          false },
        { "Úsek 1 větve V1 není propojen se zpáteční sekcí.",
          [](CUloha& u, CKUTrubky* t, CKUVentilu*, CKUVentilu*, CKUVentilu*, CDNVentilu*) {
              CVetev* v = generator::Vetev(u, 1, 0);
              v->Typ = 1;
              generator::Cirkulace(generator::Usek(*v, t, 1, 0, 20, 1.0));
          },
          false },
        { "Úsek 1 zpáteční sekce větve V1 není připojen ke spotřebiči",
          [](CUloha& u, CKUTrubky* t, CKUVentilu*, CKUVentilu*, CKUVentilu*, CDNVentilu*) {
              CVetev* v = generator::Vetev(u, 1, 0);
              v->Typ = 1;
              generator::Usek(*v, t, 1, 0, 20, 1.0);
          },
          false },
        { "Úsek 1 větve V1 má průtok 49.99 l/h.\nV úseku je použita armatura, která vyžaduje průtok v rozsahu 50.00 l/h - 300.00 l/h.\nPro průtok mimo meze určené výrobcem, nelze armaturu použít.\nPrůtok v úseku lze upravit změnou teplotního spadu spotřebiče.",
          [](CUloha& u, CKUTrubky* t, CKUVentilu*, CKUVentilu*, CKUVentilu* m, CDNVentilu* r) {
              CVetev* v = generator::Vetev(u, 1, 0);
              CUsek* x = generator::Usek(*v, t, 1, 0, 20, 1.0);
              x->Ventil = new CVentil;
              x->Ventil->Typ = m;
              x->Ventil->Radek = r;
              x->M = 49.99 * u.Kapalina.DejHustotu(55.0) / 1000.0;
          },
          true },
        { "Úsek 1z větve V1 má průtok 300.01 l/h.\nV úseku je použita armatura, která vyžaduje průtok v rozsahu 50.00 l/h - 300.00 l/h.\nPro průtok mimo meze určené výrobcem, nelze armaturu použít.\nPrůtok v úseku lze upravit změnou teplotního spadu spotřebiče.",
          [](CUloha& u, CKUTrubky* t, CKUVentilu*, CKUVentilu*, CKUVentilu* m, CDNVentilu* r) {
              CVetev* v = generator::Vetev(u, 1, 0);
              generator::Usek(*v, t, 1, 0, 20, 1.0);
              CUsek* x = v->UsekyC.Array.At(0);
              x->Ventil = new CVentil;
              x->Ventil->Typ = m;
              x->Ventil->Radek = r;
              x->M = 300.01 * u.Kapalina.DejHustotu(55.0) / 1000.0;
          },
          true },
    };
    int cislo = 0;
    for (const Pripad& p : pripady)
    {
        SCOPED_TRACE(++cislo);
        for (int hlasit : { 1, 0 })
        {
            CUloha& u = Nova();
            generator::Parametry(u);
            p.priprav(u, trubka, sdruzeny, obycejny, omezeny, rozsah);
            CVetev* v = u.SeznamVetvi.Array.At(cislo == 2 || cislo == 3 ? 1 : 0);
            BoxRecorder boxy;
            EXPECT_EQ(0, p.prutoky ? v->KontrolaPrutokuArmatur(hlasit) : v->KontrolaVetve(hlasit));
            if (!hlasit)
            {
                EXPECT_TRUE(boxy.Texts().empty());
                continue;
            }
            ASSERT_EQ(1u, boxy.Texts().size());
            EXPECT_EQ(p.text, boxy.Texts()[0]);
        }
    }
    delete sdruzeny;
    delete obycejny;
    delete omezeny;
}

TEST_F(VypocetUlohy, FlowRangeEdgesAndWhatTheChecksRepair)
{
    CKUVentilu* omezeny = TypVentilu(169, 0);
    CDNVentilu* rozsah = Rozsah50az300(omezeny);
    CVetev* v = generator::Vetev(*uloha, 1, 0);
    CUsek* x = generator::Usek(*v, trubka, 1, 0, 20, -5.0);
    generator::Cirkulace(x);
    // The 1.RP of kind 169 within its range: a 3.RP of that kind is not tested.
    x->RegSpot->Typ[0] = omezeny;
    x->RegSpot->Radek[0] = rozsah;
    CKUVentilu* jiny = TypVentilu(169, 0);
    CDNVentilu* uzky = Rozsah50az300(jiny);
    uzky->NastC.Array.At(0)->Prutok = 200.0;
    x->RegSpot->Typ[2] = jiny;
    x->RegSpot->Radek[2] = uzky;
    const double ro = uloha->Kapalina.DejHustotu(55.0);
    BoxRecorder boxy;
    for (double V : { 50.0, 300.0, 120.0 })
    {
        x->M = V * ro / 1000.0;
        EXPECT_EQ(1, v->KontrolaPrutokuArmatur(1)) << V;
    }
    for (double V : { 49.99, 300.01 })
    {
        x->M = V * ro / 1000.0;
        EXPECT_EQ(0, v->KontrolaPrutokuArmatur(0)) << V;
    }
    EXPECT_TRUE(boxy.Texts().empty());
    // The branch check puts the branch's λ0 into the sections and a negative length to 0.
    x->RegSpot->Typ[0] = x->RegSpot->Typ[2] = nullptr;
    v->lambda0 = 1.5;
    EXPECT_EQ(1, v->KontrolaVetve(1));
    EXPECT_EQ(0.0, x->L);
    EXPECT_EQ(1.5, x->LambdaNavrh);
    EXPECT_EQ(1.5, v->UsekyC.Array.At(0)->LambdaNavrh);
    delete omezeny;
    delete jiny;
}

// ---- foot -------------------------------------------------------------------------------------

TEST_F(VypocetUlohy, CircuitsOfFootElements)
{
    struct Pripad
    {
        int pata, prvek, pred, po;
    } pripady[] = {
        { 17, 133, -1, 0 }, { 21, 133, 7, 7 }, { 21, 122, -1, 2 }, { 12, 131, -1, 1 }, { 52, 171, -1, 1 },
        { 33, 134, -1, 0 }, { 33, 121, -1, 2 }, { 16, 123, -1, 1 }, { 20, 141, 3, 3 }, { 11, 131, 5, 5 },
    };
    for (const Pripad& p : pripady)
    {
        CPataVetve pata;
        pata.Typ = p.pata;
        CPrvekPatyVetve prvek;
        prvek.Typ = p.prvek;
        prvek.PS = p.pred;
        EXPECT_EQ(p.po, pata.UrciOkruhPrvku(prvek)) << p.pata << " " << p.prvek;
    }
}

TEST_F(VypocetUlohy, FootElementLossesAndRegulatorRanges)
{
    CVetev* v = generator::Vetev(*uloha, 1, 0);
    v->Pata.Typ = 13;
    v->Pata.Vetev = v;
    v->M1 = 500.0;
    // Kind 171: 20000 · (500 / 1000)² = 5000 Pa.
    CPrvekPatyVetve* zdroj = new CPrvekPatyVetve;
    zdroj->Typ = 171;
    zdroj->PS = 2;
    zdroj->MDef = 1000;
    zdroj->dpDef = 20000;
    v->Pata.Prvky.Array.Add(zdroj);
    v->Pata.NastavVlastnikaPrvku();
    EXPECT_EQ(5000, zdroj->Dej_dp());
    // Kind 149 with kv 2.5 at 1000 kg/h: 100 / 6.25 · 10⁶ / ρ.
    v->M1 = 1000.0;
    zdroj->Typ = 149;
    zdroj->kv = 2.5;
    const double ro = uloha->Kapalina.DejHustotu(55.0);
    EXPECT_EQ((int)floor(100.0 / 6.25 * 1e6 / ro + 0.5), zdroj->Dej_dp());
    // A regulator of kind 112 with the range 5 to 30 kPa.
    CKUVentilu* typ = TypVentilu(150, 0);
    CDNVentilu* r = new CDNVentilu;
    r->DN = 20;
    r->Vlastnik = typ;
    r->Hodnota15 = 5;
    r->Hodnota16 = 30;
    typ->DNy.Array.Add(r);
    CPrvekPatyVetve* reg = new CPrvekPatyVetve;
    reg->Typ = 112;
    reg->RadekVentilu = r;
    v->Pata.Prvky.Array.Add(reg);
    v->Pata.NastavVlastnikaPrvku();
    struct
    {
        int zad, sk;
    } rozsahy[] = { { 40000, 30000 }, { 3000, 5000 }, { 20000, 20000 } };
    for (auto p : rozsahy)
    {
        v->ZadDT1 = p.zad;
        v->UrciSkDT1();
        EXPECT_EQ(p.sk, v->SkDT1) << p.zad;
    }
    EXPECT_STREQ("5 - 30", reg->Dej_RozsahNastaveni());
    // Kind 111 without a size row gives 0, whatever else the foot holds.
    CPrvekPatyVetve* konst = new CPrvekPatyVetve;
    konst->Typ = 111;
    v->Pata.Prvky.Array.Insert(0, konst);
    v->Pata.NastavVlastnikaPrvku();
    v->UrciSkDT1();
    EXPECT_EQ(0, v->SkDT1);
    delete typ;
}

TEST_F(VypocetUlohy, RequirementRaisesTheEnteredAvailablePressure)
{
    // One appliance section: the requirement is its path, regulation and appliance loss; an
    // entered 20,000 Pa below a requirement is raised to it, above it stays.
    CVetev* v = generator::Vetev(*uloha, 1, 0);
    CUsek* u = generator::Usek(*v, trubka, 1, 0, 15, 30.0);
    CSpotrebic* s = generator::Cirkulace(u);
    s->DruhOdporu = 2;
    s->Hodnota = 0.1;  // kv 0.1: 100 / 0.01 · M² / ρ
    s->M = 100.0;
    v->PropojUseky();
    v->Hustota = uloha->Kapalina.DejHustotu(55.0);
    v->Update_M(1);
    v->ZadDT1 = 20000;
    const int r = v->Update_Pmin1();
    ASSERT_NE(INT_MIN, r);
    EXPECT_EQ(r, v->dpmin1);
    EXPECT_EQ(r > 20000 ? r : 20000, v->ZadDT1);
    EXPECT_TRUE(u->Priznaky & CUsek::Vypocteny);
    EXPECT_EQ(TlakRozdil(TlakRozdil(v->ZadDT1, u->dpCesty), TlakRozdil(u->Dej_dpSpotrebice(), u->Dej_dpGrav())) -
                  v->UsekyC.Array.At(0)->dpCesty,
              u->DTRS);
    // Without an appliance section the requirement is not determined and nothing overflows.
    CVetev* prazdna = generator::Vetev(*uloha, 2, 0);
    generator::Usek(*prazdna, trubka, 1, 0, 15, 3.0);
    prazdna->PropojUseky();
    prazdna->ZadDT1 = 7;
    EXPECT_EQ(INT_MIN, prazdna->Update_Pmin1());
    EXPECT_EQ(7, prazdna->ZadDT1);
    u->Spotrebic = nullptr;
    u->Vypocet_DTRS(1000);
    EXPECT_EQ(-1, u->DTRS);
    u->Spotrebic = s;
    // Pressures that are not determined stay so in sums and differences.
    EXPECT_EQ(INT_MIN, TlakSoucet(INT_MIN, 5));
    EXPECT_EQ(INT_MAX, TlakSoucet(INT_MAX, 5));
    EXPECT_EQ(INT_MIN + 1, TlakRozdil(INT_MIN + 1, 5));
}

TEST_F(VypocetUlohy, SizingLimitOfTheLineWithCoincidentPoints)
{
    CVetev v;
    v.MetodaDN = 3;
    uloha->DimN0 = uloha->DimN1 = 0;
    uloha->DimV0 = 0.0;
    uloha->DimV1 = 0.0;
    // A new job: both points 0; no division by zero, the first point's velocity.
    EXPECT_EQ(0.0, v.Dej_wMax(20));
    uloha->DimN0 = 10;
    uloha->DimN1 = 50;
    uloha->DimV0 = 0.5;
    uloha->DimV1 = 1.5;
    EXPECT_DOUBLE_EQ(0.5 + 10.0 * 1.0 / 40.0, v.Dej_wMax(20));
    EXPECT_EQ(DBL_MAX, v.Dej_wMax(0));
    v.MetodaDN = 1;
    v.wMax = 0.8;
    EXPECT_EQ(0.8, v.Dej_wMax(20));
}

namespace {

std::string SdilenaSlozka()
{
    char plna[MAX_PATH] = "";
    GetFullPathNameA("..\\Spolecne", MAX_PATH, plna, nullptr);
    return plna;
}

}  // namespace

TEST_F(VypocetUlohy, PumpCheckAtTheFoot)
{
    KatalogCerpadel_NastavSlozku(SdilenaSlozka().c_str());
    CVetev* v = generator::Vetev(*uloha, 1, 0);
    v->Pata.Typ = 21;
    v->Pata.Vetev = v;
    v->Hustota = 1000.0;
    CKUCerpadla zadane;
    zadane.Priznaky = CKUCerpadla::PracovniBodPlatny;
    zadane.Hv = 20.0;
    zadane.Vv = 1.495;
    v->Pata.Cerpadlo = &zadane;
    v->Pata.BodCerpadla = new CBodOKPV;
    // An entered pump at 20 kPa and 1.495 m³/h: suits 20 kPa and 1.5 m³/h (flow tolerance
    // 0.01), not 20.001 kPa.
    v->M1 = 1500.0;
    v->ZadDT1 = 20000;
    v->Pata.KontrolaCerpadla();
    EXPECT_EQ(1, v->Pata.StavCerpadla);
    EXPECT_EQ(20.0, v->Pata.BodCerpadla->Hodnota1);
    v->ZadDT1 = 20001;
    v->Pata.KontrolaCerpadla();
    EXPECT_EQ(0, v->Pata.StavCerpadla);

    // A catalogue pump of the stand-in (example pump 101: H = 40 − 4 Q²). Without a required
    // head or flow the catalogue is asked for 15 kPa and 1.5 m³/h, and gives back the flow
    // where the system curve through that point meets the pump curve.
    CKUCerpadla katalogove;
    katalogove.KatUdaje.PolozkaID = 101;
    strcpy(katalogove.KatUdaje.Soubor, "Dunvera-priklady.kat");
    v->Pata.Cerpadlo = &katalogove;
    v->ZadDT1 = 0;
    v->M1 = 0.0;
    v->Pata.BodCerpadla->Hodnota1 = 7.0;
    BoxRecorder boxy;
    v->Pata.KontrolaCerpadla();
    EXPECT_EQ(1, v->Pata.StavCerpadla);
    EXPECT_NEAR(sqrt(40.0 / (4.0 + 15.0 / 2.25)), v->Pata.BodCerpadla->Hodnota2, 1e-9);
    EXPECT_EQ(7.0, v->Pata.BodCerpadla->Hodnota1);  // the head stays as it was

    // An electronically controlled pump (example 201, H = 60 − 2.5 Q²) that suits: a working
    // head of 20 kPa below the required 25 kPa is raised to it.
    katalogove.KatUdaje.PolozkaID = 201;
    katalogove.Provedeni2 = "E - elektronicky řízené";
    v->ZadDT1 = 25000;
    v->M1 = 1500.0;
    v->Pata.BodCerpadla->Hodnota1 = 20.0;
    v->Pata.KontrolaCerpadla();
    EXPECT_EQ(1, v->Pata.StavCerpadla);
    EXPECT_EQ(25.0, v->Pata.BodCerpadla->Hodnota1);
    // Not suited (the flow lies past the curve's end): the head stays.
    v->M1 = 9000.0;
    v->Pata.BodCerpadla->Hodnota1 = 20.0;
    v->Pata.KontrolaCerpadla();
    EXPECT_EQ(0, v->Pata.StavCerpadla);
    EXPECT_EQ(20.0, v->Pata.BodCerpadla->Hodnota1);
    EXPECT_TRUE(boxy.Texts().empty());

    // Without the library: the bridge's message, and the pump counts as unsuitable.
    KatalogCerpadel_NastavSlozku("C:\\neni\\Spolecne");
    v->Pata.KontrolaCerpadla();
    EXPECT_EQ(0, v->Pata.StavCerpadla);
    ASSERT_EQ(1u, boxy.Texts().size());
    EXPECT_EQ("Spuštění Dunvera.DLL bylo neuspěšné.", boxy.Texts()[0]);
    v->Pata.Cerpadlo = nullptr;
}

// ---- evaluation -------------------------------------------------------------------------------

TEST_F(VypocetUlohy, PressJointNoticeOnce)
{
    generator::Samostatne(*uloha, trubka, 2, 2, 4);
    // Every size narrows at its press joints.
    for (int i = 0; i < trubka->DNy.Count; i++) trubka->DNy.Array.At(i)->diFitinku = 0.010;
    BoxRecorder boxy;
    EXPECT_EQ(1, uloha->KontrolaVysledku(1));
    ASSERT_EQ(1u, boxy.Texts().size());
    EXPECT_EQ("V úloze jsou použity trubky u nichž dojde v místě lisovaného spoje ke zmenšení průřezu pro průtok teplonosné "
              "látky.\nNa kartě Parametry výpočtu je třeba zapnout požadavek \"Zohlednit zúžení u lisovaných spojů\".",
              boxy.Texts()[0]);
    uloha->LisovaneSpoje = 1;
    boxy.Texts().clear();
    EXPECT_EQ(1, uloha->KontrolaVysledku(1));
    EXPECT_TRUE(boxy.Texts().empty());
}

namespace {

struct ZaznamPartnera
{
    static structPartnerVent& Posledni()
    {
        static structPartnerVent p;
        return p;
    }
    static void Vypln(CDialog*, void* data, void*)
    {
        if (data) Posledni() = *static_cast<structPartnerVent*>(data);
    }
};

}  // namespace

TEST_F(VypocetUlohy, PartnerValveOffer)
{
    // dpPartner 3000 Pa; the balancing valve of kind 129 at the foot (kind 12) of V2 loses
    // 1800 Pa at 1000 kg/h (kv from 100 / kv² · M² / ρ = 1800 at ρ 1000); its parent V1 has
    // ZadDT1 20000, so the offer is 3000 + 20000 − 1800 = 21200 Pa.
    generator::Sit(*uloha, trubka, 1, 1, 2);
    uloha->dpPartner = 3000;
    CVetev* R = uloha->SeznamVetvi.Array.At(0);
    CVetev* B = uloha->SeznamVetvi.Array.At(1);
    R->ZadDT1 = 20000;
    B->NastavitPartner = 1;
    B->dpPartner = 3000;
    B->Pata.Typ = 12;
    B->M1 = 1000.0;
    B->Hustota = 1000.0;
    CKUVentilu* typ = TypVentilu(129, 0);
    strcpy(typ->Text, "VV-1");
    CPrvekPatyVetve* vp = new CPrvekPatyVetve;
    vp->Typ = 131;
    vp->TypVentilu = typ;
    vp->Np = 2.0;
    vp->kv = sqrt(100.0 * 1000.0 * 1000.0 / (1000.0 * 1800.0));
    B->Pata.Prvky.Array.Add(vp);
    B->Pata.NastavVlastnikaPrvku();
    uloha->Zmeneno = 0;
    uloha->NeplatneVysledky = 0;
    {
        AfxModalAnswerScope ne(IDD_PARTNER_VENT, IDNO, ZaznamPartnera::Vypln, nullptr);
        EXPECT_EQ(1, uloha->KontrolaVysledku(1));
        EXPECT_EQ(1, ne.Count());
        EXPECT_EQ(20000, R->ZadDT1);
    }
    AfxModalAnswerScope ano(IDD_PARTNER_VENT, IDYES, ZaznamPartnera::Vypln, nullptr);
    EXPECT_EQ(0, uloha->KontrolaVysledku(1));
    EXPECT_EQ(1, ano.Count());
    EXPECT_EQ(21200, R->ZadDT1);
    EXPECT_EQ(1, uloha->Zmeneno);
    EXPECT_EQ(1, uloha->NeplatneVysledky);
    const structPartnerVent& d = ZaznamPartnera::Posledni();
    EXPECT_EQ(0, d.Informace);
    EXPECT_STREQ("Na partnerském ventilu (vyvažovací ventil VV-1) u paty větve @tV2@n je tlaková ztráta menší než @t3000@n Pa",
                 (const char*)d.Radky[0]);
    EXPECT_STREQ("zadat hodnotu @t21200@n Pa.", (const char*)d.Radky[5]);
    EXPECT_STREQ("Zadat do vstupního pole @tZadDT1@n větve @tV1@n hodnotu @t21200@n Pa?", (const char*)d.Radky[8]);
    // A foot of kind 11 is never evaluated.
    B->Pata.Typ = 11;
    R->ZadDT1 = 20000;
    EXPECT_EQ(1, uloha->KontrolaVysledku(1));
    EXPECT_EQ(1, ano.Count());
    delete typ;
}

// ---- foot results and branch queries ------------------------------------------------------------

namespace {

// A valve type of a plain characteristic: settings 1 to 4 with kv 0.5 to 5 (made up).
CDNVentilu* Charakteristika(CKUVentilu& typ)
{
    typ.Kod = 129;
    CDNVentilu* r = new CDNVentilu;
    r->DN = 20;
    r->kvs = 5.0;
    r->Vlastnik = &typ;
    for (int i = 0; i < 2; i++)
    {
        CNastA* a = new CNastA;
        a->Cislo = i + 1;
        a->Nastaveni = i == 0 ? 1.0 : 4.0;
        a->kv = i == 0 ? 0.5 : 5.0;
        r->NastA.Array.Add(a);
    }
    typ.DNy.Array.Add(r);
    return r;
}

}  // namespace

TEST_F(VypocetUlohy, SecondInfoOfTheFoot)
{
    // V2 hangs on V1's section whose available pressure DTRS is 5000 Pa: its balancing valve
    // would have 5000 Pa to take up.
    generator::Sit(*uloha, trubka, 1, 1, 2);
    CVetev* B = uloha->SeznamVetvi.Array.At(1);
    B->Pripojeni->DTRS = 5000;
    B->Pata.Typ = 12;
    B->ZadDT1 = 0;
    B->Pata.UrciInfo2();
    EXPECT_EQ(5000, B->Dej_DTVV());
    EXPECT_EQ(1, B->Pata.Info2);  // "A": the foot needs a balancing valve
    CPrvekPatyVetve* vp = new CPrvekPatyVetve;
    vp->Typ = 131;
    vp->PS = 1;
    B->Pata.Prvky.Array.Add(vp);
    B->Pata.NastavVlastnikaPrvku();
    B->Pata.UrciInfo2();
    EXPECT_EQ(6, B->Pata.Info2);  // "F": its DN is missing
    CKUVentilu typ;
    vp->RadekVentilu = Charakteristika(typ);
    B->Pata.UrciInfo2();
    EXPECT_EQ(5, B->Pata.Info2);  // "E": the surplus was not taken up
    // The reset keeps the entered kv of a kind-149 element only.
    CPrvekPatyVetve* kv = new CPrvekPatyVetve;
    kv->Typ = 149;
    kv->kv = 2.5;
    B->Pata.Prvky.Array.Add(kv);
    vp->kv = 3.0;
    vp->Np = 2.0;
    B->Pata.NulujVysledky();
    EXPECT_EQ(0, B->Pata.Info2);
    EXPECT_EQ(2.5, kv->kv);
    EXPECT_EQ(0.0, vp->kv);
    EXPECT_TRUE(IsNoValue(vp->Np));
}

TEST_F(VypocetUlohy, BypassValvesFollowTheEnteredPressure)
{
    CVetev* v = generator::Vetev(*uloha, 1, 0);
    v->Pata.Typ = 17;
    v->Pata.Vetev = v;
    v->M1 = 300.0;
    v->Hustota = 1000.0;
    CKUVentilu typ;
    CPrvekPatyVetve* vo1 = new CPrvekPatyVetve;
    vo1->Typ = 133;
    vo1->RadekVentilu = Charakteristika(typ);
    v->Pata.Prvky.Array.Add(vo1);
    v->Pata.NastavVlastnikaPrvku();
    v->Pata.NulujVysledky();
    v->ZadDT1 = -1;
    v->Pata.NastavVentily();
    EXPECT_TRUE(IsNoValue(vo1->Np));
    v->ZadDT1 = 0;
    v->Pata.NastavVentily();
    EXPECT_FALSE(IsNoValue(vo1->Np));
    EXPECT_GT(vo1->kv, 0.0);
}

TEST_F(VypocetUlohy, BranchQueries)
{
    CVetev* v = generator::Vetev(*uloha, 1, 0);
    for (int c : { 1, 2, 4 }) generator::Usek(*v, trubka, c, c == 4 ? 0 : c + 1, 20, 1.0);
    EXPECT_EQ(3, v->Dej_VolneCislo(1));
    EXPECT_EQ(5, v->Dej_VolneCisloCV(4));
    EXPECT_EQ(1, v->Dej_IndexUseku(2));
    EXPECT_EQ(-1, v->Dej_IndexUsekuCV(3));
    EXPECT_EQ(v->UsekyC.Array.At(2), v->Dej_UsekCV(4));
    // Heat losses: only determined values above 0.
    v->UsekyT.Array.At(0)->Qu = 10.4;
    v->UsekyT.Array.At(1)->Qu = NoValue;
    v->UsekyT.Array.At(2)->Qu = -3.0;
    v->UsekyC.Array.At(0)->Qu = 5.2;
    EXPECT_EQ(16, v->Dej_Qu());
    EXPECT_EQ(10, v->Dej_QuT());
    EXPECT_EQ(5, v->Dej_QuC());
    // Numbers that close a ring: no first section, and the several-ends mark.
    v->UsekyT.Array.At(1)->CisloPredchozi = 4;
    v->UsekyT.Array.At(2)->CisloPredchozi = 1;
    EXPECT_EQ(nullptr, v->Dej_PrvniUsek());
    EXPECT_TRUE(v->Stav & CVetev::StavViceZacatku);
    // A regulator's state: without its size 2; under "jako 1 větev" only the flow counts.
    CPrvekPatyVetve* reg = new CPrvekPatyVetve;
    reg->Typ = 112;
    v->Pata.Prvky.Array.Add(reg);
    v->Pata.Vetev = v;
    EXPECT_EQ(2, v->Pata.Dej_StavRegulatoru());
    CKUVentilu typ;
    CDNVentilu* r = new CDNVentilu;
    r->Vlastnik = &typ;
    r->Vmax = 2.0;
    r->Hodnota15 = 5;
    r->Hodnota16 = 30;
    typ.DNy.Array.Add(r);
    reg->RadekVentilu = r;
    v->Hustota = 1000.0;
    v->M1 = 1000.0;
    v->ZadDT1 = 40000;
    EXPECT_EQ(2, v->Pata.Dej_StavRegulatoru());
    v->ZadDT1 = 3000;
    EXPECT_EQ(3, v->Pata.Dej_StavRegulatoru());
    // Under "jako 1 větev" the pressure counts as 0: a range from 0 judges the flow alone.
    uloha->MetodaVypoctu = 1;
    r->Hodnota15 = 0;
    v->ZadDT1 = 40000;
    EXPECT_EQ(1, v->Pata.Dej_StavRegulatoru());
    v->M1 = 2500.0;
    EXPECT_EQ(2, v->Pata.Dej_StavRegulatoru());
}

TEST_F(VypocetUlohy, TPieceSummaryCountsEqualFittings)
{
    CVetev* v = generator::Vetev(*uloha, 1, 0);
    // Two T-pieces where a DN 32 pipe splits into DN 25 and DN 20, one where it splits into
    // DN 25 and DN 25.
    int cislo = 20;
    for (int k = 0; k < 3; k++)
    {
        const int hlavni = cislo--;
        generator::Usek(*v, trubka, hlavni, 0, 32, 1.0);
        generator::Usek(*v, trubka, cislo--, hlavni, 25, 1.0);
        generator::Usek(*v, trubka, cislo--, hlavni, k == 2 ? 25 : 20, 1.0);
    }
    v->PropojUseky();
    TIdPtrArray<Tkus> seznam(4, 4, 1);
    for (int i = 0; i < v->UsekyT.Count; i++)
        if (v->UsekyT.Array.At(i)->DN == 32) v->UsekyT.Array.At(i)->Priznaky |= CUsek::TKusProtiproud;
    v->SectiTkusy(seznam);
    int celkem = 0;
    for (int i = 0; i < seznam.Count; i++) celkem += seznam.Array.At(i)->Pocet;
    EXPECT_EQ(3, celkem);
    EXPECT_EQ(2, seznam.Count);
}

TEST_F(VypocetUlohy, EqualRequirementsMarkTheFirstSectionOnly)
{
    // Two equal appliance sections 1 and 2 on one start section 3: the first in list order
    // is the critical one.
    CVetev* v = generator::Vetev(*uloha, 1, 0);
    generator::Usek(*v, trubka, 3, 0, 25, 5.0);
    for (int c : { 1, 2 })
    {
        CSpotrebic* s = generator::Cirkulace(generator::Usek(*v, trubka, c, 3, 15, 4.0));
        s->M = 50.0;
        s->DruhOdporu = 2;
        s->Hodnota = 0.5;
    }
    v->PropojUseky();
    v->Hustota = uloha->Kapalina.DejHustotu(55.0);
    v->Update_M(1);
    v->Update_Pmin1();
    EXPECT_TRUE(v->UsekyT.Array.At(0)->Priznaky & CUsek::Vypocteny);
    EXPECT_FALSE(v->UsekyT.Array.At(1)->Priznaky & CUsek::Vypocteny);
    EXPECT_FALSE(v->UsekyT.Array.At(2)->Priznaky & CUsek::Vypocteny);
    EXPECT_EQ(v->UsekyT.Array.At(0)->DTRS, v->UsekyT.Array.At(1)->DTRS);
    EXPECT_EQ(100.0, v->M1);
}
