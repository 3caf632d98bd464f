// The check of a branch before the calculation: refusals shown only when asked for, the
// hot-water source question always, and what a passing check sets.
#include <memory>
#include <string>
#include <vector>

#include "CallStack.h"
#include "Uloha.h"
#include "Spotrebic.h"
#include "Usek.h"
#include "Vetev.h"
#include "Vychozi.h"
#include "commdef.h"
#include "test_util.h"

namespace {

std::vector<std::string> Otazky;
std::vector<std::string> Napovedy;
int OdpovedAno(HWND, LPCSTR text, LPCSTR, UINT)
{
    Otazky.push_back(text);
    return IDYES;
}
BOOL ZaznamNapovedy(int, HWND, LPCSTR soubor, UINT, DWORD_PTR)
{
    Napovedy.push_back(soubor ? soubor : "");
    return TRUE;
}

class Kontrola : public VamuTest
{
protected:
    void SetUp() override
    {
        VamuTest::SetUp();
        CallStackSkipBenchmark();
        m_zasobnik.reset(new CCallStack);
        dosavadni = Uloha;
        Uloha = &uloha;
        vetev.Cislo = 4;
        vetev.tw1SV = 10.0;
        vetev.tw1TV = 55.0;
        vetev.MetodaIzolace = 0;
        vetev.roSV = NoValue;
        vetev.roTV = 0.0;
    }
    void TearDown() override
    {
        Uloha = dosavadni;
        m_zasobnik.reset();
        VamuTest::TearDown();
    }
    CUsek* Usek(TIdPtrArray<CUsek>& seznam, int priznaky, int cislo, int predchozi)
    {
        CUsek* u = new CUsek;
        u->Priznaky = priznaky;
        u->Cislo = cislo;
        u->CisloPredchoziho = predchozi;
        u->Vetev = &vetev;
        seznam.Array.Add(u);
        return u;
    }
    std::unique_ptr<CCallStack> m_zasobnik;
    CUloha uloha;
    CUloha* dosavadni = nullptr;
    CVetev vetev;
};

TEST_F(Kontrola, ProslaVetevDostaneHustotyDelkyAPatu)
{
    testkit::MessageBoxRecorder boxy;
    CUsek* s1 = Usek(vetev.UsekySV, 0, 1, 0);
    Usek(vetev.UsekySV, 0, 2, 1)->L = -3.0;
    s1->L = 2.0;
    vetev.Pata.Druh = 81;
    EXPECT_EQ(1, vetev.KontrolaVypoctu(1));
    EXPECT_TRUE(boxy.Texts().empty());
    EXPECT_EQ(uloha.Kapalina.DejHustotu(10.0), vetev.roSV);
    EXPECT_EQ(uloha.Kapalina.DejHustotu(55.0), vetev.roTV);
    EXPECT_EQ(0.0, vetev.UsekySV.Array.At(1)->L);
    EXPECT_EQ(2.0, s1->L);
    EXPECT_EQ(-1, vetev.Pata.Druh);  // no circulation: the foot starts afresh
}

TEST_F(Kontrola, DvaZacatkyHlasiJenNaPozadani)
{
    testkit::MessageBoxRecorder boxy;
    Usek(vetev.UsekySV, 0, 1, 0);
    Usek(vetev.UsekySV, 0, 2, 0);
    Usek(vetev.UsekySV, 0, 3, 0)->L = -1.0;
    EXPECT_EQ(0, vetev.KontrolaVypoctu(0));
    EXPECT_TRUE(boxy.Texts().empty());
    EXPECT_EQ(0, vetev.KontrolaVypoctu(1));
    ASSERT_EQ(1u, boxy.Texts().size());
    EXPECT_EQ(std::string("Výpočet nelze provést.\nVětev V4 má víc začátků.\nJe třeba opravit číslování úseků na "
                          "kartě Zadání úseků."),
              boxy.Texts()[0]);
    // A refusal leaves the branch as it was.
    EXPECT_EQ(-1.0, vetev.UsekySV.Array.At(2)->L);
}

TEST_F(Kontrola, ZdrojTVSePtaIVTichemRezimu)
{
    Otazky.clear();
    Napovedy.clear();
    AfxMessageBoxHandlerScope boxy(OdpovedAno);
    AfxHelpHandlerScope napoveda(ZaznamNapovedy);
    Usek(vetev.UsekySV, CUsek::ZdrojTV, 6, 0);
    EXPECT_EQ(0, vetev.KontrolaVypoctu(0));
    ASSERT_EQ(1u, Otazky.size());
    EXPECT_EQ(std::string("Úsek 6 větve V4 má nastaven atribut Zdroj TV.\nDo uzlu je třeba přidat úsek a na něj "
                          "připojit výtok typu \"Zdroj TV\".\nBez toho nelze výpočet provést.\n\nOtevřít nápovědu?"),
              Otazky[0]);
    // Yes opens the topic of the program's help file.
    ASSERT_EQ(1u, Napovedy.size());
    const std::string tema = "::/ZdrojTV.html";
    ASSERT_GE(Napovedy[0].size(), tema.size());
    EXPECT_EQ(tema, Napovedy[0].substr(Napovedy[0].size() - tema.size()));
}

TEST_F(Kontrola, MetodaIzolaceJenSTeplouVodou)
{
    testkit::MessageBoxRecorder boxy;
    vetev.MetodaIzolace = -1;
    Usek(vetev.UsekySV, 0, 1, 0);
    EXPECT_EQ(1, vetev.KontrolaVypoctu(1));  // no TV sections: the method does not matter
    Usek(vetev.UsekyTV, CUsek::TV, 1, 0);
    EXPECT_EQ(0, vetev.KontrolaVypoctu(1));
    vetev.MetodaIzolace = 1;
    vetev.UlozeniIzolace = -1;
    EXPECT_EQ(0, vetev.KontrolaVypoctu(1));
    vetev.UlozeniIzolace = 0;
    EXPECT_EQ(1, vetev.KontrolaVypoctu(1));
    ASSERT_EQ(2u, boxy.Texts().size());
    EXPECT_EQ(std::string("Větev V4 nemá určenou metodu pro výpočet izolace.\nVýpočet nelze provést.\nMetodu lze "
                          "nastavit v okně Parametry větve nebo na kartě zakázka."),
              boxy.Texts()[1]);
}

TEST_F(Kontrola, OdbockaCVVNadrizeneIPodrizeneVetvi)
{
    testkit::MessageBoxRecorder boxy;
    CVetev podvetev;
    CUsek* t1 = Usek(vetev.UsekyTV, CUsek::TV, 1, 0);
    CUsek* t2 = Usek(vetev.UsekyTV, CUsek::TV, 2, 1);
    CSpotrebic* sp = new CSpotrebic;
    sp->Druh = CSpotrebic::Podvetev;
    sp->Vetev = &podvetev;
    t2->PripojSpotrebic(sp);
    CUsek* p1 = new CUsek;
    p1->Priznaky = CUsek::TV;
    p1->Cislo = 1;
    p1->Vetev = &podvetev;
    podvetev.UsekyTV.Array.Add(p1);
    t1->Priznaky |= CUsek::OdbockaCV;
    EXPECT_EQ(1, vetev.KontrolaVypoctu(1));  // only the branch itself has one
    p1->Priznaky |= CUsek::OdbockaCV;
    EXPECT_EQ(0, vetev.KontrolaVypoctu(1));
    ASSERT_EQ(1u, boxy.Texts().size());
    EXPECT_EQ(std::string("Výpočet nelze provést.\nV úseku 1T větve V4 je chybně nastavena odbocka CV.\nJe-li v "
                          "některé z podřízených větví umístěn bod pro počátek cirkulace,\nnemůže být tento bod "
                          "umístěn i v nadřízené větvi.\nViz soubor příkladů."),
              boxy.Texts()[0]);
    t2->PripojSpotrebic(nullptr);  // the appliance lets go of the sub-branch while it exists
}

}  // namespace
