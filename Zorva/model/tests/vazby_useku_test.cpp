// Links between a branch's sections (previous, following, partner): the indexed linking must give
// exactly what the plain pairwise comparison of every two sections gives, on generated lists with
// repeated numbers, sections naming themselves or a missing section as previous, and crossed
// partner numbers; and a flow distribution, which relinks on every evaluation, must leave every
// result it leaves with the links of the comparison.
#include <stdint.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include "KUTrubky.h"
#include "KUZak.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "OdporZ.h"
#include "Vetev.h"
#include "VyhodnoceniRozdeleni.h"
#include "model_test_util.h"
#include "vetev_test_util.h"

namespace {

// The links of one section as numbers and list positions, to compare two linkings.
std::string Vazby(CVetev& v)
{
    std::string t;
    auto kde = [&](const CUsek* u) -> std::string {
        if (!u) return "-";
        for (int strana = 0; strana < 2; strana++)
        {
            TIdPtrArray<CUsek>& s = strana == 0 ? v.PrivodniUseky : v.ZpatecniUseky;
            for (int i = 0; i < s.Array.Count; i++)
                if (s.Array.At(i) == u) return std::to_string(strana) + ":" + std::to_string(i);
        }
        return "?";
    };
    for (int strana = 0; strana < 2; strana++)
    {
        TIdPtrArray<CUsek>& s = strana == 0 ? v.PrivodniUseky : v.ZpatecniUseky;
        for (int i = 0; i < s.Array.Count; i++)
        {
            CUsek* u = s.Array.At(i);
            t += std::to_string(strana) + ":" + std::to_string(i) + " c" + std::to_string(u->cislo) + " x" +
                 std::to_string(u->xcislo) + " p" + kde(u->Predchozi) + " o" + kde(u->Protejsi) + " o2" +
                 kde(u->Protejsi2) + " n";
            for (int k = 0; k < u->Nasledujici.Count; k++) t += kde(u->Nasledujici.At(k)) + ",";
            t += "\n";
        }
    }
    return t;
}

// The linking by comparing every section with every other one of its list (kept here as the
// reference the indexed linking must match).
void VazbyPorovnanim(CVetev& v)
{
    for (int strana = 0; strana < 2; strana++)
    {
        TIdPtrArray<CUsek>& vlastni = strana == 0 ? v.PrivodniUseky : v.ZpatecniUseky;
        TIdPtrArray<CUsek>& druha = strana == 0 ? v.ZpatecniUseky : v.PrivodniUseky;
        for (int i = 0; i < vlastni.Array.Count; i++)
        {
            CUsek* s = vlastni.Array.At(i);
            s->Protejsi = s->Protejsi2 = s->Predchozi = nullptr;
            s->Nasledujici.DetachAll();
            if (druha.Array.Count > 0)
            {
                if (v.typ == 0 || v.typ == 3 || v.typ == 4 || v.typ == 5)
                {
                    if (i < druha.Array.Count) s->Protejsi = druha.Array.At(i);
                }
                else if ((v.typ == 1 || v.typ == 2) && s->xcislo > 0)
                {
                    CUsek* p = nullptr;
                    for (int k = 0; k < druha.Array.Count && !p; k++)
                        if (druha.Array.At(k)->cislo == s->xcislo) p = druha.Array.At(k);
                    if (!p || p->xcislo != s->cislo)
                        s->xcislo = 0;
                    else
                        s->Protejsi2 = p;
                }
            }
            for (int k = 0; k < vlastni.Array.Count; k++)
            {
                CUsek* t = vlastni.Array.At(k);
                if (t->cislo == s->cislo) continue;
                if (t->cislo == s->pcislo) s->Predchozi = t;
                if (t->pcislo == s->cislo) s->Nasledujici.Add(t);
            }
        }
    }
}

// A branch linked the old way, to run a whole distribution side by side with the indexed linking.
class CVetevPorovnanim : public CVetev
{
public:
    void ObnovVazbyUseku() override
    {
        CVetev::ObnovVazbyUseku();
        VazbyPorovnanim(*this);
    }
};

// Every result the distribution leaves in the sections and consumers, exactly.
std::string Vysledky(CVetev& v, int vysledek)
{
    char radek[400];
    snprintf(radek, sizeof radek, "result %d dpvyp %d M %.17g\n", vysledek, v.dpvyp, v.M);
    std::string t = radek;
    for (int strana = 0; strana < 2; strana++)
    {
        TIdPtrArray<CUsek>& s = strana == 0 ? v.PrivodniUseky : v.ZpatecniUseky;
        for (int i = 0; i < s.Array.Count; i++)
        {
            CUsek* u = s.Array.At(i);
            snprintf(radek, sizeof radek, "%d %d M %.17g Mp %.17g w %.17g dp %d dpC %d zn %d pr %d fl %u\n", strana,
                     u->cislo, u->M, u->M_Predchozi, u->Dej_w(), u->Dej_dp(), u->dpCesty, u->ZnackaRadku,
                     u->PriznakVysledku, u->Priznaky);
            t += radek;
            if (CSpotrebic* c = u->Spotrebic)
            {
                snprintf(radek, sizeof radek, "  consumer V %.17g odpor %u %.17g zn %d dp %d\n", c->V, c->druhOdporu,
                         c->hodnotaOdporu, c->znacka, u->Dej_dpSpotrebice());
                t += radek;
            }
        }
    }
    return t;
}

class VazbyUsekuTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Voda60(kapalina);
        trubka.Lambda = 50.0;
        trubka.Drsnost = 0.045;
        rozmer.d1 = 21.3;
        rozmer.s = 2.6;
        rozmer.DN = 15;
        chlazeni = VychoziVetve.Chlazeni;
        VychoziVetve.Chlazeni = 0;
        rezim = Uloha->BytoveStaniceVyrobce;
        Uloha->BytoveStaniceVyrobce = -1;
        jakoJedna = Uloha->JakoJednaVetev;
        Uloha->JakoJednaVetev = 0;
    }
    void TearDown() override
    {
        VychoziVetve.Chlazeni = chlazeni;
        Uloha->BytoveStaniceVyrobce = rezim;
        Uloha->JakoJednaVetev = jakoJedna;
        ModelTest::TearDown();
    }
    // A generated tree of kv resistances (and, with trubky, pipes on every other section):
    // consumers on the sections nothing continues from.
    void Strom(CVetev& v, int useku, bool trubky)
    {
        v.typ = 0;
        v.cislo = 7;
        v.Kapalina = &kapalina;
        v.tw1 = v.tw1_H = 70.0;
        v.dt = v.dt_H = 20.0;
        v.u = 0.0;
        std::vector<int> potomku(useku + 1, 0);
        for (int n = 1; n <= useku; n++)
        {
            const int p = n == 1 ? 0 : 1 + Nahodne(n - 1);
            potomku[p]++;
            for (int strana = 0; strana < 2; strana++)
            {
                CUsek* u = static_cast<CUsek*>(v.Novy_Usek(n, p, strana));
                u->kvVl = 1.0 + Nahodne(8) * 0.5;
                if (trubky && n % 2 == 0)
                {
                    u->TypTrubky = &trubka;
                    u->RozmerTrubky = &rozmer;
                    u->DN = rozmer.DN;
                    u->delka = 2.0 + Nahodne(10);
                }
            }
        }
        for (int n = 1; n <= useku; n++)
        {
            if (potomku[n] > 0) continue;
            const double M = 20.0 + Nahodne(100);
            const double kv = 0.3 + Nahodne(5) * 0.1;
            SpotrebicKv(v.Dej_Usek(n), M, kv);
        }
        v.ObnovVazbyUseku();
        v.Update_M(0);
    }
    CKapalina kapalina;
    CKUTrubky trubka;
    CDNTrubky rozmer;
    int chlazeni = 0, rezim = -1, jakoJedna = 0;
    uint32_t stav = 12345;
    int Nahodne(int n)
    {
        stav = stav * 1103515245u + 12345u;
        return (int)((stav >> 8) % (uint32_t)n);
    }
    // A generated list: mostly a tree, with some repeated numbers (as an old file may hold),
    // sections that name themselves or a missing number as previous, and crossed partners.
    void Generuj(CVetev& v, int useku)
    {
        for (int strana = 0; strana < 2; strana++)
        {
            TIdPtrArray<CUsek>& s = strana == 0 ? v.PrivodniUseky : v.ZpatecniUseky;
            const int pocet = useku + (strana == 1 ? Nahodne(3) - 1 : 0);
            for (int i = 0; i < pocet; i++)
            {
                CUsek* u = new CUsek;
                u->cislo = Nahodne(10) == 0 && i > 0 ? 1 + Nahodne(i) : i + 1;
                const int druh = Nahodne(20);
                u->pcislo = druh == 0 ? u->cislo : druh == 1 ? useku + 50 : (i == 0 ? 0 : 1 + Nahodne(i));
                u->xcislo = Nahodne(4) == 0 ? 0 : 1 + Nahodne(useku + 2);
                s.Array.Add(u);
            }
        }
    }
};

TEST_F(VazbyUsekuTest, IndexedLinksMatchThePairwiseComparison)
{
    const int typy[] = {0, 1, 2, 3};
    for (int typ : typy)
        for (int useku : {1, 2, 7, 40, 300})
        {
            CVetev v;
            v.typ = typ;
            Generuj(v, useku);
            std::vector<int> xcisla;
            for (int strana = 0; strana < 2; strana++)
            {
                TIdPtrArray<CUsek>& s = strana == 0 ? v.PrivodniUseky : v.ZpatecniUseky;
                for (int i = 0; i < s.Array.Count; i++) xcisla.push_back(s.Array.At(i)->xcislo);
            }
            // Linking again may clear more partner numbers (a partner that lost its own): the
            // second linking is compared with a second comparison.
            VazbyPorovnanim(v);
            const std::string ocekavane = Vazby(v);
            VazbyPorovnanim(v);
            const std::string ocekavaneZnovu = Vazby(v);
            // Start the linking from the original partner numbers, as the comparison did.
            int k = 0;
            for (int strana = 0; strana < 2; strana++)
            {
                TIdPtrArray<CUsek>& s = strana == 0 ? v.PrivodniUseky : v.ZpatecniUseky;
                for (int i = 0; i < s.Array.Count; i++)
                {
                    s.Array.At(i)->xcislo = xcisla[k++];
                    s.Array.At(i)->Predchozi = nullptr;
                    s.Array.At(i)->Nasledujici.DetachAll();
                }
            }
            v.ObnovVazbyUseku();
            EXPECT_EQ(ocekavane, Vazby(v)) << "type " << typ << ", " << useku << " sections";
            v.ObnovVazbyUseku();
            EXPECT_EQ(ocekavaneZnovu, Vazby(v)) << "type " << typ << ", " << useku << " sections, relinked";
        }
}

TEST_F(VazbyUsekuTest, SectionsAddedAndRemovedAreLinkedOnTheNextRelink)
{
    CVetev v;
    v.typ = 0;
    CUsek* a = static_cast<CUsek*>(v.Novy_Usek(1, 0, 0));
    CUsek* b = static_cast<CUsek*>(v.Novy_Usek(2, 1, 0));
    v.ObnovVazbyUseku();
    ASSERT_EQ(1, a->Nasledujici.Count);
    EXPECT_EQ(b, a->Nasledujici.At(0));
    CUsek* c = static_cast<CUsek*>(v.Novy_Usek(3, 1, 0));
    v.ObnovVazbyUseku();
    ASSERT_EQ(2, a->Nasledujici.Count);
    EXPECT_EQ(c, a->Nasledujici.At(1));
    EXPECT_EQ(a, c->Predchozi);
    // A section renumbered in place: its old previous loses it, the new one gains it.
    c->pcislo = 2;
    v.ObnovVazbyUseku();
    EXPECT_EQ(1, a->Nasledujici.Count);
    ASSERT_EQ(1, b->Nasledujici.Count);
    EXPECT_EQ(c, b->Nasledujici.At(0));
    EXPECT_EQ(b, c->Predchozi);
}

TEST_F(VazbyUsekuTest, DistributionGivesTheSameResultsAsWithThePairwiseLinks)
{
    for (bool trubky : {false, true})
        for (int useku : {3, 12, 24})
        {
            const uint32_t semeno = stav;
            CVetevPorovnanim stara;
            Strom(stara, useku, trubky);
            stav = semeno;
            CVetev nova;
            Strom(nova, useku, trubky);
            stara.ZadDT1 = nova.ZadDT1 = 8000;
            BoxRecorder zpravy;
            const int vs = stara.RozdeleniPrutoku_vetev();
            const std::vector<std::string> zpravyStare = zpravy.Texts();
            zpravy.Texts().clear();
            const int vn = nova.RozdeleniPrutoku_vetev();
            const std::string ocekavane = Vysledky(stara, vs);
            EXPECT_EQ(1, vs);
            EXPECT_EQ(ocekavane, Vysledky(nova, vn)) << useku << " sections, pipes " << trubky;
            EXPECT_EQ(zpravyStare, zpravy.Texts());
            // A real distribution: on the small trees the reference path ends below the
            // available pressure within its tolerance (8000/400 = 20 Pa); the consumers take a
            // flow. (The generated 24-section trees end above it with either linking.)
            if (useku <= 12)
            {
                EXPECT_LE(nova.dpvyp, 8000) << useku << " sections, pipes " << trubky;
                EXPECT_GT(nova.dpvyp, 8000 - 20);
            }
            double M = 0.0;
            for (int i = 0; i < nova.PrivodniUseky.Array.Count; i++)
                if (nova.PrivodniUseky.Array.At(i)->Spotrebic) M += nova.PrivodniUseky.Array.At(i)->M_Predchozi;
            EXPECT_GT(M, 1.0);
            stara.Kapalina = nova.Kapalina = nullptr;
        }
}

// The same generated tree distributed twice: every evaluation over the whole branch, and
// evaluations of only the changed sub-tree and the sections above it. Every result the
// distribution leaves must be the same, bit for bit, with pipes and T-pieces on the sections,
// by the available pressure and by a required flow. One case a tree size and a mode.
struct CastecneVyhodnoceni
{
    int useku;
    bool podleM;
};

class CastecnaVyhodnoceni : public VazbyUsekuTest, public testing::WithParamInterface<CastecneVyhodnoceni>
{
};

TEST_P(CastecnaVyhodnoceni, GiveTheSameResultsAsWholeOnes)
{
    const int useku = GetParam().useku;
    const bool podleM = GetParam().podleM;
    const double zadanyPrutok = ZadanyPrutokRozdeleni;
    auto postav = [&](CVetev& v, uint32_t semeno) {
        stav = semeno;
        Strom(v, useku, true);
        for (int i = 0; i < v.PrivodniUseky.Array.Count; i += 3)
            for (CUsek* u : {v.PrivodniUseky.Array.At(i), v.ZpatecniUseky.Array.At(i)})
                u->Odpory.Array.Add(new COdporZ(1 + i % 6));
        v.ZadDT1 = 8000;
    };
    const uint32_t semeno = stav;
    CVetev cela, poCastech;
    postav(cela, semeno);
    postav(poCastech, semeno);
    {
        CVyhodnoceniRozdeleni h(poCastech, podleM);
        ASSERT_TRUE(h.PoCastech());
    }
    ZadanyPrutokRozdeleni = 0.6 * cela.Dej_M1();
    BoxRecorder zpravy;
    RozdeleniCelaVyhodnoceni = 1;
    const int vc = podleM ? cela.RozdeleniPrutoku_vetev_M() : cela.RozdeleniPrutoku_vetev();
    RozdeleniCelaVyhodnoceni = 0;
    const std::vector<std::string> zpravyCele = zpravy.Texts();
    zpravy.Texts().clear();
    const int vp = podleM ? poCastech.RozdeleniPrutoku_vetev_M() : poCastech.RozdeleniPrutoku_vetev();
    ZadanyPrutokRozdeleni = zadanyPrutok;
    EXPECT_EQ(1, vc);
    EXPECT_EQ(Vysledky(cela, vc), Vysledky(poCastech, vp));
    EXPECT_EQ(zpravyCele, zpravy.Texts());
    double M = 0.0;
    for (int i = 0; i < poCastech.PrivodniUseky.Array.Count; i++)
        if (poCastech.PrivodniUseky.Array.At(i)->Spotrebic) M += poCastech.PrivodniUseky.Array.At(i)->M_Predchozi;
    EXPECT_GT(M, 1.0);
    cela.Kapalina = poCastech.Kapalina = nullptr;
}

INSTANTIATE_TEST_SUITE_P(VazbyUsekuTest, CastecnaVyhodnoceni,
                         testing::Values(CastecneVyhodnoceni{12, false}, CastecneVyhodnoceni{12, true},
                                         CastecneVyhodnoceni{20, false}, CastecneVyhodnoceni{20, true}),
                         [](const testing::TestParamInfo<CastecneVyhodnoceni>& i) {
                             return std::to_string(i.param.useku) + (i.param.podleM ? "ByFlow" : "ByPressure");
                         });

TEST_F(VazbyUsekuTest, ReturnSideNotMirroringTheSupplyIsEvaluatedWhole)
{
    // A return side that does not mirror the supply side (its list in another order) is
    // always evaluated whole.
    CVetev v;
    Strom(v, 12, false);
    std::swap(v.ZpatecniUseky.Array.At(0), v.ZpatecniUseky.Array.At(1));
    v.ObnovVazbyUseku();
    CVyhodnoceniRozdeleni h(v, false);
    EXPECT_FALSE(h.PoCastech());
    std::swap(v.ZpatecniUseky.Array.At(0), v.ZpatecniUseky.Array.At(1));
    v.ObnovVazbyUseku();
    v.Kapalina = nullptr;
}

TEST_F(VazbyUsekuTest, DistributionEndingOutsideItsBandSaysSo)
{
    // Accepted is only a result within 8000/400 = 20 Pa below the target. A distribution that
    // ends elsewhere (its step used up, or no reference left) keeps its flows and tells the
    // user, once. One that ends inside the band says nothing, unless the search of one of its
    // outlets used up its own steps: the flows are then only approximate as well, and the user
    // is told once. The generated trees give every ending.
    int uvnitr = 0, mimo = 0;
    for (int strom = 0; strom < 4; strom++)
    {
        CVetev v;
        Strom(v, strom % 2 ? 20 : 12, true);
        v.ZadDT1 = 8000;
        BoxRecorder zpravy;
        ASSERT_EQ(1, v.RozdeleniPrutoku_vetev());
        v.Kapalina = nullptr;
        const bool vPasmu = v.dpvyp <= 8000 && 8000 - v.dpvyp < 20;
        if (vPasmu)
            uvnitr += zpravy.Texts().empty();
        else
            mimo++;
        if (vPasmu && zpravy.Texts().empty()) continue;
        ASSERT_EQ(1u, zpravy.Texts().size()) << "tree " << strom << ", dpvyp " << v.dpvyp;
        EXPECT_NE(std::string::npos, zpravy.Texts()[0].find("nekonvergovalo"));
    }
    EXPECT_GT(uvnitr, 0);
    EXPECT_GT(mimo, 0);
}

TEST_F(VazbyUsekuTest, SharedPathLossesMatchTheSingleQueries)
{
    // After a distribution every section has a flow and a loss: the losses from the branch start
    // summed once per section equal the single walks, in any order of the queries, also on a
    // path that meets itself (a broken chain of an old file).
    CVetev v;
    Strom(v, 16, true);
    v.ZadDT1 = 8000;
    ASSERT_EQ(1, v.RozdeleniPrutoku_vetev());
    for (int strana = 0; strana < 2; strana++)
    {
        TIdPtrArray<CUsek>& s = strana == 0 ? v.PrivodniUseky : v.ZpatecniUseky;
        std::vector<int> jednotlive, dpCesty;
        for (int i = 0; i < s.Array.Count; i++)
        {
            jednotlive.push_back(s.Array.At(i)->Dej_dpOdZacatkuVetve());
            dpCesty.push_back(s.Array.At(i)->dpCesty);
        }
        int nenulove = 0;
        for (int d : jednotlive) nenulove += d > 0;
        EXPECT_GT(nenulove, s.Array.Count / 2);
        for (int i = 0; i < s.Array.Count; i++) s.Array.At(i)->dpCesty = -1;
        CDpOdZacatkuVetve spolecne;
        // From the ends towards the start and back: the walks stop at sections summed before.
        for (int i = s.Array.Count; i-- > 0;) EXPECT_EQ(jednotlive[i], spolecne.Dej(s.Array.At(i))) << i;
        for (int i = 0; i < s.Array.Count; i++)
        {
            EXPECT_EQ(jednotlive[i], spolecne.Dej(s.Array.At(i))) << i;
            EXPECT_EQ(dpCesty[i], s.Array.At(i)->dpCesty) << i;
        }
    }
    // A chain 3 -> 2 -> 1 -> 3 (a cycle): both end where the walk meets a section again.
    CUsek* a = v.Dej_Usek(1);
    CUsek* b = v.Dej_Usek(2);
    CUsek* c = v.Dej_Usek(3);
    a->Predchozi = c;
    b->Predchozi = a;
    c->Predchozi = b;
    const int jednotlive = c->Dej_dpOdZacatkuVetve();
    EXPECT_EQ(a->Dej_dp() + b->Dej_dp() + c->Dej_dp(), jednotlive);
    CDpOdZacatkuVetve spolecne;
    EXPECT_EQ(jednotlive, spolecne.Dej(c));
    v.ObnovVazbyUseku();
    v.Kapalina = nullptr;
}

} // namespace
