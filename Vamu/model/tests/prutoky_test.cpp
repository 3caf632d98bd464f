// Design flows of water sections by the methods of the Czech standard, worked by hand: the
// square root of the sum of squares, by fitting type, by simultaneity, sum and largest, the
// heater on the cold and hot side, and draw-offs inside sub-branches.
#include <math.h>

#include "KUVytoku.h"
#include "Sablona.h"
#include "vodni_zaznamy.h"

namespace {

class Prutoky : public VamuTest
{
protected:
    std::vector<CKUVytoku*> vytoky;
    void TearDown() override
    {
        for (CKUVytoku* v : vytoky) delete v;
        VamuTest::TearDown();
    }
    // kc: the catalogue number "KC" (the third number of the catalogue data); typ: the type.
    CKUVytoku* Vytok(int kc, double q, double fi = 1.0, int zdroj = 0, int typ = 0)
    {
        CKUVytoku* v = new CKUVytoku;
        v->KatUdaje.TypID = typ;
        v->KatUdaje.PolozkaID = kc;
        v->q = q;
        v->fi = fi;
        v->ZdrojTUV = zdroj;
        vytoky.push_back(v);
        return v;
    }
};

CUsek* Usek(CVetev& vetev, int druh, int cislo, int predchozi)
{
    CUsek* u = new CUsek;
    u->Priznaky = druh;
    u->Cislo = cislo;
    u->CisloPredchoziho = predchozi;
    u->Vetev = &vetev;
    (druh == CUsek::TV ? vetev.UsekyTV : vetev.UsekySV).Add(u);
    return u;
}

void Pripoj(CUsek* u, CKUVytoku* v)
{
    CSpotrebic* s = new CSpotrebic;
    s->Druh = CSpotrebic::Vytok;
    s->Vyrobek = v;
    u->PripojSpotrebic(s);
}

// Section 1 feeds end sections 2, 3, ... each with one draw-off.
CUsek* Rozvod(CVetev& vetev, const std::vector<CKUVytoku*>& vytoky, int metoda, int druh = 0)
{
    vetev.roSV = 1000.0;
    vetev.roTV = 985.0;
    CUsek* prvni = Usek(vetev, druh, 1, 0);
    prvni->Metoda = metoda;
    for (size_t i = 0; i < vytoky.size(); i++) Pripoj(Usek(vetev, druh, 2 + (int)i, 1), vytoky[i]);
    vetev.Propoj(6);
    return prvni;
}

TEST_F(Prutoky, MetodaAKoupelnaAKuchyne)
{
    // Bath 0.3, basin 0.2, sink 0.2, WC 0.1, washer 0.2 l/s: √0.22 = 0.469 l/s.
    CVetev vetev;
    CUsek* u = Rozvod(vetev, {Vytok(1, 0.3), Vytok(2, 0.2), Vytok(3, 0.2), Vytok(4, 0.1), Vytok(5, 0.2)}, 0);
    u->Vypocet_Qu();
    EXPECT_NEAR(0.469, u->Qu, 0.0005);
    EXPECT_NEAR(sqrt(0.22), u->Qu, 1e-12);
    EXPECT_NEAR(sqrt(0.22) * 3.6 * 1000.0, u->M, 1e-9);
    // The end sections carry their own flows.
    EXPECT_EQ(0.3, vetev.UsekySV.Array.At(1)->Qu);
    EXPECT_NEAR(0.3 * 3.6 * 1000.0, vetev.UsekySV.Array.At(1)->M, 1e-9);
}

TEST_F(Prutoky, MetodyPodleTabulky)
{
    struct Pripad
    {
        int metoda;
        std::vector<double> q;
        std::vector<int> kc;
        double Qu;
    } pripady[] = {
        {0, {0.2, 0.2, 0.1}, {1, 2, 3}, 0.3},
        {1, {0.2, 0.3, 0.2, 0.2}, {7, 8, 7, 7}, 0.2 * sqrt(3.0) + 0.3},  // 0.6464
        {3, {0.2, 0.3, 0.1}, {1, 2, 3}, 0.6},
        {4, {0.2, 0.3, 0.1}, {1, 2, 3}, 0.3},
        {9, {0.2, 0.3}, {1, 2}, 0.0},
        {0, {}, {}, 0.0},
    };
    double QuB = -1.0;
    for (const Pripad& p : pripady)
    {
        std::vector<CKUVytoku*> v;
        for (size_t i = 0; i < p.q.size(); i++) v.push_back(Vytok(p.kc[i], p.q[i]));
        CVetev vetev;
        CUsek* u = Rozvod(vetev, v, p.metoda);
        u->Vypocet_Qu();
        EXPECT_NEAR(p.Qu, u->Qu, 1e-12) << "metoda " << p.metoda;
        EXPECT_NEAR(p.Qu * 3600.0, u->M, 1e-9) << "metoda " << p.metoda;
        if (p.metoda == 1) QuB = u->Qu;
    }
    // Method "B" by hand: KC 7 three times at 0.2 l/s, KC 8 once at 0.3 l/s:
    // 0.2 × 1.7321 + 0.3 = 0.6464 l/s.
    EXPECT_NEAR(0.6464, QuB, 0.0001);
}

TEST_F(Prutoky, MetodaBSeskupujePodleKatalogovehoCislaNePodleTypu)
{
    // Four draw-offs (KC = the third catalogue number, type = the second):
    //   a: type 5, KC 10, 0.2 l/s     b: type 5, KC 11, 0.3 l/s
    //   c: type 6, KC 10, 0.25 l/s    d: type 7, KC 10, 0.2 l/s
    // a and b share a type but not a catalogue number; a, c and d share the catalogue number
    // but not a type. By KC: group 10 (a, c, d; the flow of its first draw-off a, 0.2 l/s)
    // n = 3, group 11 (b) n = 1:
    //   Qu = 0.2 × √3 + 0.3 × √1 = 0.34641 + 0.3 = 0.64641 l/s,
    //   M = 0.64641 × 3.6 × 1000 = 2327.08 kg/h.
    // Grouped by type it would be 0.2 × √2 + 0.25 + 0.2 = 0.73284 l/s.
    CVetev vetev;
    CUsek* u = Rozvod(vetev,
                      {Vytok(10, 0.2, 1.0, 0, 5), Vytok(11, 0.3, 1.0, 0, 5), Vytok(10, 0.25, 1.0, 0, 6),
                       Vytok(10, 0.2, 1.0, 0, 7)},
                      1);
    u->Vypocet_Qu();
    EXPECT_NEAR(0.64641, u->Qu, 0.00001);
    EXPECT_NEAR(2327.08, u->M, 0.01);
    // The reverse order: b first; group 11 (b) 0.3, group 10 (a, c, d) with a's 0.2 l/s × √3.
    CVetev vetev2;
    CUsek* u2 = Rozvod(vetev2,
                       {Vytok(11, 0.3, 1.0, 0, 5), Vytok(10, 0.2, 1.0, 0, 5), Vytok(10, 0.25, 1.0, 0, 6),
                        Vytok(10, 0.2, 1.0, 0, 7)},
                       1);
    u2->Vypocet_Qu();
    EXPECT_NEAR(0.64641, u2->Qu, 0.00001);
    // All of one type, every catalogue number different: no grouping, the plain sum
    // 0.2 + 0.3 + 0.1 = 0.6 l/s (by type it would be 0.2 × √3 = 0.34641).
    CVetev vetev3;
    CUsek* u3 = Rozvod(vetev3, {Vytok(1, 0.2, 1.0, 0, 4), Vytok(2, 0.3, 1.0, 0, 4), Vytok(3, 0.1, 1.0, 0, 4)}, 1);
    u3->Vypocet_Qu();
    EXPECT_NEAR(0.6, u3->Qu, 1e-12);
    EXPECT_NEAR(2160.0, u3->M, 1e-9);
}

TEST_F(Prutoky, OpravnyCinitelAMetodaC)
{
    CVetev vetev;
    CUsek* u = Rozvod(vetev, {Vytok(1, 0.2, 0.5), Vytok(2, 0.4, 0.5)}, 3);
    u->K = 2.0;
    u->Vypocet_Qu();
    EXPECT_NEAR(0.6, u->Qu, 1e-12);             // K does not touch Qu of "+"
    EXPECT_NEAR(0.6 * 3.6 * 2.0 * 1000.0, u->M, 1e-9);  // but doubles M
    u->Metoda = 0;
    u->Vypocet_Qu();
    EXPECT_NEAR(sqrt(0.2), u->Qu, 1e-12);
    EXPECT_NEAR(sqrt(0.2) * 3600.0, u->M, 1e-9);
    // "C": q × φ × K of the end section = 0.1 + 0.2 = 0.3 l/s, less than the 0.4 l/s the
    // second end section carries alone, so the section takes that one's flow.
    u->Metoda = 2;
    u->K = 1.0;
    u->Vypocet_Qu();
    EXPECT_NEAR(0.4, u->Qu, 1e-12);
    EXPECT_NEAR(0.4 * 3600.0, u->M, 1e-9);
    // K 8 on the first end section: 0.8 + 0.2 = 1.0 l/s, 3600 kg/h; but that section alone
    // carries 0.2 × 3.6 × 8 × 1000 = 5760 kg/h, and the section takes its M and Qu.
    vetev.UsekySV.Array.At(1)->K = 8.0;
    u->Vypocet_Qu();
    EXPECT_NEAR(5760.0, u->M, 1e-9);
    EXPECT_NEAR(0.2, u->Qu, 1e-12);
    vetev.UsekySV.Array.At(1)->K = 1.5;  // 0.15 + 0.2 = 0.35 l/s = 1260 kg/h; ends 1080 and 1440
    u->Vypocet_Qu();
    EXPECT_NEAR(1440.0, u->M, 1e-9);  // the 0.4 l/s section still carries more
    vetev.UsekySV.Array.At(2)->K = 0.5;  // 0.15 + 0.1 = 0.25 l/s = 900; ends 1080 and 720
    u->Vypocet_Qu();
    EXPECT_NEAR(1080.0, u->M, 1e-9);
    EXPECT_NEAR(0.2, u->Qu, 1e-12);
    // Full simultaneity: 0.3 + 0.2 = 0.5 l/s = 1800 kg/h, more than either end section.
    vetev.UsekySV.Array.At(1)->Spotrebic->Vyrobek->fi = 1.0;
    vetev.UsekySV.Array.At(2)->Spotrebic->Vyrobek->fi = 1.0;
    u->Vypocet_Qu();
    EXPECT_NEAR(0.5, u->Qu, 1e-12);
    EXPECT_NEAR(1800.0, u->M, 1e-9);
}

TEST_F(Prutoky, OhrivacNaStudeneATepleVode)
{
    // The TV side: one draw-off of 0.25 l/s; the SV side: a wash basin and the heater.
    CVetev vetev;
    vetev.roSV = 1000.0;
    vetev.roTV = 985.0;
    CUsek* tv = Usek(vetev, CUsek::TV, 1, 0);
    Pripoj(tv, Vytok(1, 0.25));
    CUsek* sv = Usek(vetev, 0, 1, 0);
    sv->Metoda = 0;
    Pripoj(Usek(vetev, 0, 2, 1), Vytok(2, 0.2));
    CUsek* ohrivac = Usek(vetev, 0, 3, 1);
    Pripoj(ohrivac, Vytok(3, 0.0, 1.0, 1));
    vetev.Propoj(6);
    tv->Vypocet_Qu();
    EXPECT_NEAR(0.25 * 3.6 * 985.0, tv->M, 1e-9);
    sv->Vypocet_Qu();
    EXPECT_EQ(0.0, ohrivac->Qu);
    EXPECT_NEAR(tv->M, ohrivac->M, 1e-9);
    // The heater's own flow is not part of the square sum above it.
    EXPECT_NEAR(0.2, sv->Qu, 1e-12);
    // On the hot-water side a heater carries nothing.
    ohrivac->Priznaky = CUsek::TV;
    ohrivac->Vypocet_Qu();
    EXPECT_EQ(0.0, ohrivac->M);
    EXPECT_EQ(0.0, ohrivac->Qu);
}

TEST_F(Prutoky, HustotaBezHodnotyNechaNuly)
{
    CVetev vetev;
    CUsek* u = Rozvod(vetev, {Vytok(1, 0.2)}, 0);
    vetev.roSV = NoValue;
    u->Qu = 5.0;
    u->M = 5.0;
    u->Vypocet_Qu();
    EXPECT_EQ(0.0, u->Qu);
    EXPECT_EQ(0.0, u->M);
}

TEST_F(Prutoky, VytokyPodvetveSePocitajiNahore)
{
    CVetev pod;  // outlives the appliance that carries it
    CUsek* p1 = Rozvod(pod, {Vytok(1, 0.2), Vytok(2, 0.2)}, 0);
    p1->Vypocet_Qu();
    CVetev vetev;
    CUsek* u = Rozvod(vetev, {Vytok(3, 0.1)}, 0);
    CUsek* nosny = Usek(vetev, 0, 5, 1);
    CSpotrebic* s = new CSpotrebic;
    s->Druh = CSpotrebic::Podvetev;
    s->Vetev = &pod;
    nosny->PripojSpotrebic(s);
    vetev.Propoj(6);
    u->Vypocet_Qu();
    // 0.1² + 0.2² + 0.2²: the carrying section counts only through the sub-branch's draw-offs.
    EXPECT_NEAR(0.3, u->Qu, 1e-12);
    TIndirectArray<CUsek> koncove(4, 4, 0);
    u->SeberKoncoveUseky(koncove, 0);
    EXPECT_EQ(3, koncove.Count);
    koncove.DetachAll();
    s->Vetev = nullptr;
}

}  // namespace

namespace {

TEST_F(Prutoky, VytokySablonySePocitajiNahore)
{
    CSablona sablona;  // outlives the appliance that points to it
    CVetev* hlavni = new CVetev;
    sablona.Vetve.Array.Add(hlavni);
    CUsek* h1 = Rozvod(*hlavni, {Vytok(1, 0.3), Vytok(2, 0.4)}, 0);
    h1->Vypocet_Qu();
    CVetev vetev;
    CUsek* u = Rozvod(vetev, {Vytok(3, 0.0)}, 3);  // a draw-off of no flow counts nowhere
    CUsek* nosny = Usek(vetev, 0, 5, 1);
    CSpotrebic* s = new CSpotrebic;
    s->Druh = CSpotrebic::Sablona;
    s->Sablona_ = &sablona;
    nosny->PripojSpotrebic(s);
    vetev.Propoj(6);
    TIndirectArray<CUsek> koncove(4, 4, 0);
    u->SeberKoncoveUseky(koncove, 0);
    EXPECT_EQ(3, koncove.Count);  // the empty draw-off and the template's two
    koncove.DetachAll();
    u->Metoda = 0;
    u->Vypocet_Qu();
    EXPECT_NEAR(0.5, u->Qu, 1e-12);  // √(0.3² + 0.4²)
}

TEST_F(Prutoky, CirkulacniPrutokZOdbocekAPodvetvi)
{
    CVetev pod;
    pod.MCV = 25.0;
    CVetev vetev;
    CSpotrebic* sp = new CSpotrebic;
    sp->Druh = CSpotrebic::Podvetev;
    sp->Vetev = &pod;
    CUsek* tv2 = Usek(vetev, CUsek::TV, 2, 1);
    tv2->Priznaky |= CUsek::OdbockaCV;
    tv2->McOdbocky = 15.0;
    CUsek* kopie = new CUsek;
    kopie->Priznaky = CUsek::TV | CUsek::KopieVOkruhu | CUsek::OdbockaCV;
    kopie->McOdbocky = 40.0;
    vetev.UsekyOkruhu.Add(kopie);
    CUsek* tv3 = Usek(vetev, CUsek::TV, 3, 1);
    tv3->PripojSpotrebic(sp);
    CUsek* cv1 = Usek(vetev, CUsek::CV, 1, 0);
    CUsek* cv2 = Usek(vetev, CUsek::CV, 2, 1);
    CUsek* cv3 = Usek(vetev, CUsek::CV, 3, 1);
    vetev.Propoj(6);
    // The links by hand after the numbers have linked what they could.
    tv2->PartnerTV = kopie;
    cv2->PartnerTV = tv2;
    cv3->PartnerTV = tv3;
    vetev.Stav &= ~CVetev::SitiShodne;
    cv1->Vypocet_Mc();
    EXPECT_EQ(40.0, cv2->M);  // the branch-off's circuit copy
    EXPECT_EQ(25.0, cv3->M);  // the sub-branch's circulation
    EXPECT_EQ(65.0, cv1->M);
    tv2->Vypocet_Mc();
    EXPECT_EQ(15.0, tv2->M);
    // A circulation end without a hot-water section and without a sub-branch carries nothing.
    cv3->PartnerTV = nullptr;
    cv1->Vypocet_Mc();
    EXPECT_EQ(0.0, cv3->M);
    EXPECT_EQ(40.0, cv1->M);
    cv2->PartnerTV = cv3->PartnerTV = tv2->PartnerTV = nullptr;
    sp->Vetev = nullptr;
}

}  // namespace
