// The whole-job calculation on whole jobs: a generated job of risers and radiator circuits
// passes the input check and calculates, its flows adding up to the radiators' outputs.
#include <math.h>
#include <string.h>

#include <memory>
#include <string>

#include "CallStack.h"
#include "DataTalvek.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "KUZak.h"
#include "SouborUlohy.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Ventil.h"
#include "Vetev.h"
#include "generator_uloh.h"
#include "model_test_util.h"
#include "progressspy.h"

namespace {

class VelkaUloha : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_zasobnik.reset(new CCallStack);
        m_reference = Uloha->NastavitVentilRefSpotrebice;
        m_jakoJedna = Uloha->JakoJednaVetev;
        m_chlazeni = VychoziVetve.Chlazeni;
        VychoziVetve.Chlazeni = 0;
    }
    void TearDown() override
    {
        Uloha->NastavitVentilRefSpotrebice = m_reference;
        Uloha->JakoJednaVetev = m_jakoJedna;
        VychoziVetve.Chlazeni = m_chlazeni;
        m_zasobnik.reset();
        ModelTest::TearDown();
    }

private:
    std::unique_ptr<CCallStack> m_zasobnik;
    int m_reference = 0, m_jakoJedna = 0, m_chlazeni = 0;
};

} // namespace

// A generated job of about a thousand sections: the input check passes without a word, the
// calculation runs through, the main branch carries what all radiators ask for and every
// pipe has its size and gradient.
TEST_F(VelkaUloha, GeneratedJobPassesTheCheckAndCalculates)
{
    CUloha u;
    structParametryGeneratoru p;
    p.useku = 1000;
    const structGenerovanaUloha g = GenerujUlohu(u, p);
    EXPECT_GE(g.useku, 900);
    EXPECT_LE(g.useku, 1100);
    EXPECT_EQ(g.vetvi, 1 + g.spotrebicu / (p.podlazi * p.telesNaPodlazi));

    BoxRecorder boxy;
    testkit::ProgressSpy prubeh;
    ASSERT_EQ(u.KontrolaPredVypoctem(1), 1);
    EXPECT_TRUE(BoxRecorder::Texts().empty());
    ASSERT_EQ(u.Vypocet_ulohy(1), 1);
    for (const std::string& t : BoxRecorder::Texts())
        ADD_FAILURE() << t;

    // Each radiator's flow is its output over c·Δt with c = 4190 J/(kg·K) of the table at
    // 70 °C and Δt = 20 K; the main branch's first section carries them all.
    const double M = (double)g.vykon * 3600.0 / (4190.0 * 20.0);
    CVetev* hlavni = u.Vetve.Array.At(0);
    ASSERT_EQ(hlavni->cislo, 1);
    EXPECT_NEAR(hlavni->Dej_Usek(1)->M, M, M * 1e-9);
    EXPECT_GT(hlavni->dpmin1, 0);

    int kritickych = 0;
    for (int i = 0; i < u.Vetve.Array.Count; i++) {
        CVetev* v = u.Vetve.Array.At(i);
        for (int strana = 0; strana < 2; strana++) {
            TIdPtrArray<CUsek>& seznam = strana ? v->ZpatecniUseky : v->PrivodniUseky;
            for (int j = 0; j < seznam.Array.Count; j++) {
                CUsek* s = seznam.Array.At(j);
                ASSERT_NE(s->RozmerTrubky, nullptr) << v->cislo << "/" << s->cislo;
                EXPECT_GT(s->R, 0.0) << v->cislo << "/" << s->cislo;
                // Supply pipes sized for at most 150 Pa/m unless the largest is not enough (a
                // return pipe follows its supply pipe in colder, more viscous water).
                if (strana == 0 && s->DN < 100) {
                    EXPECT_LE(s->R, 150.0 * 1.000001) << v->cislo << "/" << s->cislo;
                }
                if (strana == 0 && (s->Priznaky & 0x8))
                    kritickych++;
                if (strana == 0 && s->Spotrebic && s->Spotrebic->typ == 2) {
                    ASSERT_NE(s->RegSpot, nullptr);
                    EXPECT_GE(s->RegSpot->Nastaveni[0], 1.0);
                    EXPECT_LE(s->RegSpot->Nastaveni[0], 6.0);
                }
            }
        }
    }
    // One critical circuit in every branch.
    EXPECT_EQ(kritickych, g.vetvi);
}

// A job read from its file: every consumer hangs on its section again, so the job read
// calculates the outputs and flows of the job saved and every result as the saved job does
// when calculated once more (the pipe sizing starts from the sizes a job holds); every
// section finds its room again.
TEST_F(VelkaUloha, JobReadFromItsFileCalculatesAsTheJobSaved)
{
    const std::string cesta = PathOf("generovana.zvw");
    CUloha u;
    structParametryGeneratoru p;
    p.useku = 200;
    p.mistnosti = true;
    const structGenerovanaUloha g = GenerujUlohu(u, p);
    BoxRecorder boxy;
    testkit::ProgressSpy prubeh;
    ASSERT_EQ(u.Vypocet_ulohy(1), 1);
    ASSERT_EQ(UlozUlohu(cesta.c_str(), &u), 1);

    CUloha nactena;
    ASSERT_EQ(CtiUlohu(cesta.c_str(), &nactena), 1);
    if (ZamekUlohy)
        CloseHandle(ZamekUlohy);
    ZamekUlohy = NULL;
    // The pipe catalogue is asked about the job's own pipe type, which it does not hold, and
    // says so; the calculations are to say nothing.
    BoxRecorder::Texts().clear();
    int spotrebicu = 0;
    for (int i = 0; i < nactena.Vetve.Array.Count; i++) {
        CVetev* v = nactena.Vetve.Array.At(i);
        for (int j = 0; j < v->PrivodniUseky.Array.Count; j++) {
            CUsek* s = v->PrivodniUseky.Array.At(j);
            if (!s->Spotrebic)
                continue;
            EXPECT_EQ(s->Spotrebic->usek, s) << v->cislo << "/" << s->cislo;
            if (s->Spotrebic->typ == 2) {
                ASSERT_NE(s->Mistnost, nullptr) << v->cislo << "/" << s->cislo;
                EXPECT_STREQ(s->Mistnost->Cislo, s->Spotrebic->mistnost);
            }
            spotrebicu += s->Spotrebic->typ == 2;
        }
    }
    EXPECT_EQ(spotrebicu, g.spotrebicu);

    ASSERT_EQ(nactena.Vypocet_ulohy(1), 1);
    const double M = (double)g.vykon * 3600.0 / (4190.0 * 20.0);
    EXPECT_NEAR(nactena.Vetve.Array.At(0)->Dej_Usek(1)->M, M, M * 1e-9);
    ASSERT_EQ(u.Vypocet_ulohy(1), 1);
    EXPECT_EQ(VysledkyUlohy(nactena), VysledkyUlohy(u));
    for (const std::string& t : BoxRecorder::Texts())
        ADD_FAILURE() << t;
}

namespace {

// Within a relative tolerance.
void Blizko(double skutecne, double ocekavane, double relativne, const char* co)
{
    EXPECT_NEAR(skutecne, ocekavane, fabs(ocekavane) * relativne) << co;
}

} // namespace

// Two radiator circuits off one trunk, worked out by hand.
//
// Water of the table (liquid water at atmospheric pressure, the international formulation's
// values as the common engineering tables print them): at 70 °C ρ = 977.76 kg/m³,
// c = 4190 J/(kg·K), ν = 0.413 mm²/s; at 50 °C ρ = 988.03 kg/m³, ν = 0.553 mm²/s. Supply
// 70 °C, Δt = 20 K: supply pipes at 70 °C, return pipes at 50 °C; local losses, the radiators
// and the valves at the branch's density of 70 °C. Steel pipe, k = 0.045 mm: DN 20
// 26.9 × 2.6 (d = 21.7 mm), DN 15 21.3 × 2.6 (d = 16.1 mm). Return sections as their supply.
//
//   section  DN  L/m  ζ    consumer
//   1        20  12   1.5  trunk
//   2        15   4   3.0  A: 2500 W, radiator kv 1.6, valve
//   3        15  10   2.0  B: 4000 W, radiator kv 1.6, valve
// Valve: presettings 1–6 of kv 0.05, 0.09, 0.15, 0.24, 0.37, 0.55 m³/h.
//
// Flows M = Q·3600/(c·Δt): A 107.3986 kg/h, B 171.8377 kg/h, trunk 279.2363 kg/h.
// Friction by Darcy–Weisbach, λ by Colebrook–White 1/√λ = −2 log(k/(3.71 d) + 2.51/(Re √λ))
// solved to convergence; R = λ/d · ρw²/2; ζ loss = ζ ρw²/2:
//   supply 1: w 0.2145 m/s, Re 11270, λ 0.03309, R 34.297 Pa/m, Δp 445.31 Pa
//   supply 2: w 0.1499, Re 5842, λ 0.03896, R 26.573, Δp 139.24
//   supply 3: w 0.2398, Re 9348, λ 0.03530, R 61.644, Δp 672.66
//   return 1: w 0.2123, Re 8330, λ 0.03521, R 36.120, Δp 467.18
//   return 2: w 0.1483, Re 4318, λ 0.04184, R 28.243, Δp 145.92
//   return 3: w 0.2373, Re 6909, λ 0.03755, R 64.880, Δp 705.02
// Radiators Δp = 100·M²/(ρ kv²): A 460.81 Pa, B 1179.68 Pa. Valves fully open (kv 0.55):
// A 3899.77 Pa, B 9983.42 Pa.
// Circuit A: 445.31 + 139.24 + 460.81 + 3899.77 + 145.92 + 467.18 = 5558.22 Pa;
// circuit B: 445.31 + 672.66 + 1179.68 + 9983.42 + 705.02 + 467.18 = 13453.27 Pa: B is the
// critical circuit and the branch needs 13453 Pa. What A's valve has to take:
// 13453.27 − 584.54 − 460.81 − 613.09 = 11794.82 Pa, kv = M·√(100/(Δp·ρ)) = 0.3163: the
// next more open presetting 5 (kv 0.37), which then takes 100·107.3986²/(977.76·0.37²) =
// 8617.0 Pa. B's valve stays fully open (presetting 6).
TEST_F(VelkaUloha, TwoCircuitsWorkedOutByHand)
{
    Uloha->NastavitVentilRefSpotrebice = 0;
    Uloha->JakoJednaVetev = 0;
    CUloha u;
    u.NastavitVentilRefSpotrebice = 0;
    u.JakoJednaVetev = 0;
    u.VypocetOchlazovani = 0;
    // The T-pieces' own losses and the narrowing at pressed joints are not part of the hand
    // calculation.
    u.TkusySoucinitelOdporu = 0;
    u.ZuzeniLisovanychSpoju = 0;
    NastavVoduZTabulky(u.Kapalina);
    ASSERT_EQ(u.KUZak.Zarad(NovaOcelovaTrubka()), 1);
    ASSERT_EQ(u.KUZak.Zarad(NovyTermostatickyVentil()), 1);

    CVetev* v = new CVetev;
    v->cislo = 1;
    v->typ = 0;
    v->tw1 = v->tw1_H = 70.0;
    v->dt = v->dt_H = 20.0;
    v->MzQ = 0;
    v->ZpusobDN = 0; // the entered sizes
    u.PridejVetev(v);
    struct Usek
    {
        int cislo, pcislo, DN;
        double L, zeta;
    };
    const Usek useky[] = {{1, 0, 20, 12.0, 1.5}, {2, 1, 15, 4.0, 3.0}, {3, 1, 15, 10.0, 2.0}};
    for (const Usek& d : useky)
        for (int strana = 0; strana < 2; strana++) {
            CUsek* s = static_cast<CUsek*>(v->Novy_Usek(d.cislo, d.pcislo, strana));
            ASSERT_NE(s, nullptr);
            s->delka = d.L;
            s->tOkoli = 20.0;
            s->ZaznamTrubky = KatUdajeTrubky();
            s->DN = d.DN;
            s->zadany_soucinitel_Z = d.zeta;
        }
    const int vykon[2] = {2500, 4000};
    for (int i = 0; i < 2; i++) {
        CUsek* s = v->Dej_Usek(2 + i);
        CSpotrebic* sp = new CSpotrebic;
        sp->typ = 2;
        sp->jednotkaM = 1;
        sp->Q_H = vykon[i];
        sp->ti_H = 20.0;
        sp->druhOdporu = ODPOR_KV;
        sp->hodnotaOdporu = 1.6;
        strcpy(sp->oznaceni, i ? "B" : "A");
        s->PripojSpotrebic(sp, 1);
        ASSERT_NE(s->RegSpot, nullptr);
        s->RegSpot->KatUdaje[0] = KatUdajeVentilu();
        s->RegSpot->DN[0] = 15;
    }
    u.LinkKUZak();
    v->ObnovVazbyUseku();

    BoxRecorder boxy;
    testkit::ProgressSpy prubeh;
    ASSERT_EQ(u.Vypocet_ulohy(1), 1);
    for (const std::string& t : BoxRecorder::Texts())
        ADD_FAILURE() << t;

    const double tolerance = 0.01;
    CUsek* s[4] = {nullptr, v->Dej_Usek(1), v->Dej_Usek(2), v->Dej_Usek(3)};
    CUsek* z[4] = {nullptr, v->Dej_UsekZpatecky(1), v->Dej_UsekZpatecky(2), v->Dej_UsekZpatecky(3)};
    const double M[4] = {0.0, 279.2363, 107.3986, 171.8377};
    const double wP[4] = {0.0, 0.2145, 0.1499, 0.2398}, RP[4] = {0.0, 34.297, 26.573, 61.644};
    const double wZ[4] = {0.0, 0.2123, 0.1483, 0.2373}, RZ[4] = {0.0, 36.120, 28.243, 64.880};
    const double dpP[4] = {0.0, 445.31, 139.24, 672.66}, dpZ[4] = {0.0, 467.18, 145.92, 705.02};
    for (int i = 1; i <= 3; i++) {
        const std::string n = std::to_string(i);
        Blizko(s[i]->M, M[i], 1e-6, ("M " + n).c_str());
        Blizko(z[i]->M, M[i], 1e-6, ("M return " + n).c_str());
        Blizko(s[i]->w, wP[i], tolerance, ("w " + n).c_str());
        Blizko(s[i]->R, RP[i], tolerance, ("R " + n).c_str());
        Blizko(z[i]->w, wZ[i], tolerance, ("w return " + n).c_str());
        Blizko(z[i]->R, RZ[i], tolerance, ("R return " + n).c_str());
        Blizko(s[i]->Dej_dp(), dpP[i], tolerance, ("dp " + n).c_str());
        Blizko(z[i]->Dej_dp(), dpZ[i], tolerance, ("dp return " + n).c_str());
    }
    Blizko(s[2]->Spotrebic->Dej_dp(), 460.81, tolerance, "radiator A");
    Blizko(s[3]->Spotrebic->Dej_dp(), 1179.68, tolerance, "radiator B");

    // The critical path and the branch's requirement.
    EXPECT_TRUE(s[3]->Priznaky & 0x8);
    EXPECT_FALSE(s[2]->Priznaky & 0x8);
    Blizko(v->dpmin1, 13453.27, tolerance, "dpmin1");
    EXPECT_EQ(v->ZadDT1, v->dpmin1);
    Blizko(s[3]->DTRS, 9983.42, tolerance, "pressure left for B's valve");
    Blizko(s[2]->DTRS, 11794.82, tolerance, "pressure left for A's valve");

    // Presettings.
    CRegSpot* a = s[2]->RegSpot;
    CRegSpot* b = s[3]->RegSpot;
    EXPECT_EQ(a->Nastaveni[0], 5.0);
    EXPECT_EQ(a->kv[0], 0.37);
    Blizko(a->dp[0], 8617.0, tolerance, "A's valve at presetting 5");
    EXPECT_EQ(b->Nastaveni[0], 6.0);
    EXPECT_EQ(b->kv[0], 0.55);
    Blizko(b->dp[0], 9983.42, tolerance, "B's valve fully open");
}

// The shared path sums give every section the loss and length from the source that its own
// query gives, through the parent branches and their feet; a path whose parent section has no
// return partner answers the section's noted loss and length and notes nothing.
TEST_F(VelkaUloha, SharedPathSumsAnswerAsTheSingleQueries)
{
    CUloha u;
    structParametryGeneratoru p;
    p.useku = 300;
    p.podlazi = 4;
    GenerujUlohu(u, p);
    BoxRecorder boxy;
    testkit::ProgressSpy prubeh;
    ASSERT_EQ(u.Vypocet_ulohy(1), 1);
    // The return side of the second riser's connection has lost its partner.
    CUsek* pripojka = u.Vetve.Array.At(2)->PripojnyUsek;
    ASSERT_NE(pripojka, nullptr);
    pripojka->Protejsi = pripojka->Protejsi2 = nullptr;

    struct Vysledek
    {
        int dp;
        double L;
        int dpCesty;
        double LCesty;
    };
    std::vector<CUsek*> useky;
    for (int i = 0; i < u.Vetve.Array.Count; i++)
        for (TIdPtrArray<CUsek>* s : {&u.Vetve.Array.At(i)->PrivodniUseky, &u.Vetve.Array.At(i)->ZpatecniUseky})
            for (int j = s->Array.Count; j-- > 0;) // the deepest first: the sums above are new
                useky.push_back(s->Array.At(j));
    for (CUsek* s : useky) {
        s->dpCesty = -7;
        s->LCesty = -7.0;
    }
    std::vector<Vysledek> sdilene, samostatne;
    CCestyKZdroji cesty;
    for (CUsek* s : useky) {
        const double L = cesty.Dej_LOdZdroje(s);
        const int dp = cesty.Dej_dpCesty(s);
        sdilene.push_back(Vysledek{dp, L, s->dpCesty, s->LCesty});
    }
    for (CUsek* s : useky) {
        s->dpCesty = -7;
        s->LCesty = -7.0;
    }
    for (CUsek* s : useky) {
        const double L = s->Dej_LOdZdroje();
        const int dp = s->Dej_dpCesty();
        samostatne.push_back(Vysledek{dp, L, s->dpCesty, s->LCesty});
    }
    int bezPartnera = 0;
    for (size_t i = 0; i < useky.size(); i++) {
        EXPECT_EQ(sdilene[i].dp, samostatne[i].dp) << i;
        EXPECT_EQ(sdilene[i].L, samostatne[i].L) << i;
        EXPECT_EQ(sdilene[i].dpCesty, samostatne[i].dpCesty) << i;
        EXPECT_EQ(sdilene[i].LCesty, samostatne[i].LCesty) << i;
        bezPartnera += samostatne[i].dpCesty == -7;
    }
    // The riser's return sections kept what they had noted; the others have their sums.
    EXPECT_EQ(bezPartnera, u.Vetve.Array.At(2)->ZpatecniUseky.Array.Count);
    EXPECT_GT(samostatne[0].dp, 0);
}

// Sections find the room of their designation in their own operating group when the job
// links them, through the job catalogue's re-linking as through the room link of the input
// check; a designation without a room leaves the section without one.
TEST_F(VelkaUloha, SectionsFindTheRoomOfTheirGroup)
{
    CUloha u;
    CMistnost* mistnosti[2] = {};
    for (int i = 0; i < 2; i++) {
        CProvozniSkupina* ps = new CProvozniSkupina;
        ps->Cislo = 1 + i;
        ps->Index = 'a';
        u.DataTalvek.ProvozniSkupiny.Array.Add(ps);
        mistnosti[i] = new CMistnost;
        strcpy(mistnosti[i]->Cislo, "101");
        ASSERT_GE(ps->PridejMistnost(mistnosti[i]), 0);
    }
    CVetev* v = new CVetev;
    u.PridejVetev(v);
    struct Pripad
    {
        int cislo;
        const char* oznaceni;
        int skupina;
        CMistnost* mistnost;
    };
    const Pripad pripady[] = {{1, "101", 2, mistnosti[1]}, {2, "101", 1, mistnosti[0]}, {3, "999", 1, nullptr},
                              {4, "101", 3, nullptr}};
    for (const Pripad& p : pripady) {
        CUsek* s = static_cast<CUsek*>(v->Novy_Usek(p.cislo, 0, 0));
        strcpy(s->OznaceniMistnosti, p.oznaceni);
        s->CisloSkupinyMistnosti = p.skupina;
        s->PismenoSkupinyMistnosti = 'a';
    }
    for (int kolo = 0; kolo < 2; kolo++) {
        if (kolo == 0)
            u.LinkKUZak();
        else
            u.LinkMistnostiUseku();
        for (const Pripad& p : pripady) {
            CUsek* s = v->Dej_Usek(p.cislo);
            EXPECT_EQ(s->Mistnost, p.mistnost) << kolo << " " << p.cislo;
            // The room link of the input check lets go of a designation without a room.
            if (kolo == 1 && !p.mistnost) {
                EXPECT_STREQ(s->OznaceniMistnosti, "") << p.cislo;
            }
            // Put back for the next pass.
            strcpy(s->OznaceniMistnosti, p.oznaceni);
            s->CisloSkupinyMistnosti = p.skupina;
            s->PismenoSkupinyMistnosti = 'a';
        }
    }
    EXPECT_EQ(mistnosti[1]->Useky.Count, 1);
    EXPECT_EQ(mistnosti[0]->Useky.Count, 1);
}
