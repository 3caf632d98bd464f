// Hydraulics of the water model: the friction factor against the exact Colebrook–White root,
// the kv loss, the losses of a section, the water column and the sums along a path.
#include <limits.h>
#include <math.h>

#include "Globals.h"
#include "KUTrubky.h"
#include "Podlazi.h"
#include "ptools.h"
#include "tracecapture.h"
#include "vodni_zaznamy.h"

namespace {

class Hydraulika : public VamuTest
{
};

// The exact Colebrook–White root by bisection on 1/√λ: f(x) = x + 2·log10(ε/3.71 + 2.51·x/Re)
// falls monotonically in x, so halving the bracket needs no starting guess.
double ColebrookPresne(double k, double d, double Re)
{
    double lo = 1.0, hi = 30.0;  // 1/√λ between 1 and 30: λ between 0.0011 and 1
    for (int i = 0; i < 200; i++)
    {
        double x = 0.5 * (lo + hi);
        double f = x + 2.0 * log10(k / (3.71 * d) + 2.51 * x / Re);
        if (f > 0.0)
            hi = x;
        else
            lo = x;
    }
    double x = 0.5 * (lo + hi);
    return 1.0 / (x * x);
}

TEST_F(Hydraulika, LambdaOdpovidaPresnemuKorenuColebrooka)
{
    struct Pripad
    {
        double k, d, Re, ocekavane;  // ocekavane 0: only the exact root
    } pripady[] = {
        {0.0, 20.0, 1e5, 0.01799},   // smooth pipe
        {0.02, 20.0, 1e5, 0.02217},  // ε/d = 0.001
        {0.0015, 20.0, 4000.0, 0.0},
        {0.0015, 15.0, 2e4, 0.0},
        {0.1, 50.0, 1e6, 0.0},
        {0.007, 100.0, 5e5, 0.0},
        {1.0, 25.0, 1e5, 0.0},
    };
    for (const Pripad& p : pripady)
    {
        double lambda = -1.0;
        EXPECT_EQ(1, UrciLambda(p.k, p.d, p.Re, lambda));
        const double presne = ColebrookPresne(p.k, p.d, p.Re);
        EXPECT_NEAR(presne, lambda, 0.01 * presne) << "k " << p.k << " d " << p.d << " Re " << p.Re;
        if (p.ocekavane > 0.0) {
            EXPECT_NEAR(p.ocekavane, presne, 0.00001);
        }
        EXPECT_NEAR(lambda, Dej_Lambda(p.k, p.d, p.Re), 1e-15);
    }
}

TEST_F(Hydraulika, LambdaLaminarniPrechodovaANeurcena)
{
    double lambda = 0.0;
    EXPECT_EQ(1, UrciLambda(0.0015, 20.0, 1000.0, lambda));
    EXPECT_DOUBLE_EQ(0.064, lambda);
    EXPECT_EQ(1, UrciLambda(0.0015, 20.0, 2300.0, lambda));
    EXPECT_DOUBLE_EQ(64.0 / 2300.0, lambda);
    // Halfway through the transition: the mean of the laminar value at 3150 and the value at 4000.
    EXPECT_EQ(1, UrciLambda(0.0015, 20.0, 3150.0, lambda));
    EXPECT_NEAR(0.030150, lambda, 0.00005);
    const double stred = 0.5 * (64.0 / 3150.0 + ColebrookPresne(0.0015, 20.0, 4000.0));
    EXPECT_NEAR(stred, lambda, 0.01 * stred);
    // Neither d nor Re may be zero: λ stays as it was.
    lambda = 7.0;
    EXPECT_EQ(0, UrciLambda(0.0015, 0.0, 1e5, lambda));
    EXPECT_EQ(0, UrciLambda(0.0015, 20.0, 0.0, lambda));
    EXPECT_EQ(7.0, lambda);
    EXPECT_TRUE(IsNoValue(Dej_Lambda(0.0015, 20.0, 0.0)));
}

// The last part of a source path (either slash).
std::string Soubor(const std::string& cesta)
{
    const size_t i = cesta.find_last_of("/\\");
    return i == std::string::npos ? cesta : cesta.substr(i + 1);
}

// The water program's refusals are error traces of its unit Globals with its own texts; the
// suite's routine keeps the heating program's information texts.
TEST_F(Hydraulika, LambdaOdmitnutiZapisujeChybyVodnihoProgramu)
{
    tracecapture::Session::Instance().TakeMessages();
    double lambda = 7.0;
    EXPECT_EQ(0, UrciLambda(0.0015, 0.0, 1e5, lambda));
    EXPECT_EQ(0, UrciLambda(0.0015, 20.0, 0.0, lambda));
    EXPECT_EQ(7.0, lambda);
    std::vector<tracecapture::Message> stopy = tracecapture::Session::Instance().TakeMessages();
    ASSERT_EQ(2u, stopy.size());
    EXPECT_EQ("Vnitrni prumer trubky d = 0", stopy[0].text);
    EXPECT_EQ("Reynoldsovo cislo Re = 0", stopy[1].text);
    for (const tracecapture::Message& m : stopy)
    {
        EXPECT_EQ(1u, m.type) << m.text << ": an error trace";
        EXPECT_EQ("Globals.cpp", Soubor(m.file)) << m.text;
    }

    // The heating program's texts stay as they are.
    EXPECT_EQ(0, VypocetLambda(0.0015, 0.0, 1e5, lambda));
    EXPECT_EQ(0, VypocetLambda(0.0015, 20.0, 0.0, lambda));
    stopy = tracecapture::Session::Instance().TakeMessages();
    ASSERT_EQ(2u, stopy.size());
    EXPECT_EQ("Colebrook - Vnitrni prumer trubky d = 0", stopy[0].text);
    EXPECT_EQ("Colebrook - Reynoldsovo cislo Re = 0", stopy[1].text);
    EXPECT_EQ(0u, stopy[0].type);
    EXPECT_EQ(0u, stopy[1].type);
}

TEST_F(Hydraulika, TlakovaZtrataZKv)
{
    EXPECT_EQ(100000, Dej_dpKv(1.0, 1000.0, 1000.0));  // 1 m³/h through kv 1
    EXPECT_EQ(1000, Dej_dpKv(10.0, 1000.0, 1000.0));
    EXPECT_EQ(0, Dej_dpKv(0.0, 1000.0, 1000.0));
    EXPECT_EQ(0, Dej_dpKv(1.0, 0.0, 1000.0));
    EXPECT_EQ(0, Dej_dpKv(1.0, 1000.0, 0.0));
    EXPECT_EQ(0, Dej_dpKv(1.0, 1000.0, NoValue));
    EXPECT_EQ(0, Dej_dpKv(1e-6, 1e6, 1000.0));  // beyond the integers: no loss
}

// A section of a 24 × 2 pipe (d = 20 mm) with a smooth-ish pipe type.
struct Sestava
{
    CKUTrubky typ;
    CDNTrubky* radek;
    CVetev vetev;
    CUsek* usek;
    Sestava()
    {
        typ.Drsnost = 0.0015;
        radek = new CDNTrubky;
        radek->DN = 20;
        radek->D = 24.0;
        radek->s = 2.0;
        typ.Prumery.Array.Add(radek);
        usek = Pridej(1, 0, 360.0);
    }
    CUsek* Pridej(int cislo, CUsek* predchozi, double M)
    {
        CUsek* u = new CUsek;
        u->Cislo = cislo;
        u->Vetev = &vetev;
        u->Trubka = &typ;
        u->RadekTrubky = radek;
        u->DN = 20;
        u->M = M;
        u->Predchozi = predchozi;
        u->CisloPredchoziho = predchozi ? predchozi->Cislo : 0;
        vetev.UsekySV.Array.Add(u);
        return u;
    }
};

TEST_F(Hydraulika, RychlostASpadUseku)
{
    Sestava s;
    s.usek->UrciRychlost(1000.0);
    const double w = 4.0 / (3.14159265358979 * 0.0004) * (0.1 / 1000.0);  // 0.3183 m/s
    EXPECT_NEAR(w, s.usek->w, 1e-9);
    const double ni = 1e-6;
    const double R = s.usek->UrciR(1000.0, ni);
    const double lambda = ColebrookPresne(0.0015, 20.0, w * 0.02 / ni);
    const double ocekavane = 0.8114 * lambda * 0.1 * 0.1 / (1000.0 * pow(0.02, 5));
    EXPECT_NEAR(ocekavane, R, 0.01 * ocekavane);
    EXPECT_EQ(R, s.usek->R);

    // No flow: no velocity and the gradient stays as it was.
    s.usek->M = 0.0;
    s.usek->UrciRychlost(1000.0);
    EXPECT_TRUE(IsNoValue(s.usek->w));
    EXPECT_TRUE(IsNoValue(s.usek->UrciR(1000.0, ni)));
    EXPECT_EQ(R, s.usek->R);
    s.usek->M = 360.0;
    s.usek->UrciRychlost(0.0);
    EXPECT_TRUE(IsNoValue(s.usek->w));
    s.usek->RadekTrubky = nullptr;
    s.usek->UrciRychlost(1000.0);
    EXPECT_TRUE(IsNoValue(s.usek->w));
}

TEST_F(Hydraulika, ZtrataMistnimiOdporyAVentily)
{
    Sestava s;
    s.usek->Zp = 1.0;
    // (0.1)² / 1000 × 0.8114 / 0.02⁴ = 50.7 → 51 Pa.
    EXPECT_EQ(51, s.usek->Dej_dpZ(1000.0));
    s.usek->Zp = -3.0;  // a negative entered sum counts as none
    EXPECT_EQ(0, s.usek->Dej_dpZ(1000.0));
    s.usek->Zp = 1.0;
    s.usek->M = 0.0;
    EXPECT_EQ(0, s.usek->Dej_dpZ(1000.0));
    s.usek->M = 360.0;

    // Friction R × L on top; a valve's computed loss, else its entered one.
    s.usek->R = 100.0;
    s.usek->L = 2.5;
    EXPECT_EQ(51 + 250, s.usek->Dej_dp(1000.0));
    CVentil* v1 = new CVentil;
    v1->dp = 0;
    v1->dpZadane = 1500;
    CVentil* v2 = new CVentil;
    v2->dp = 700;
    v2->dpZadane = 300;
    s.usek->Ventily.Array.Add(v1);
    s.usek->Ventily.Array.Add(v2);
    EXPECT_EQ(2200, s.usek->Dej_dpVentilu());
    EXPECT_EQ(1800, s.usek->Dej_dpVentiluZadane());
    EXPECT_EQ(700, s.usek->Dej_dpVentiluVypoctene());
    EXPECT_EQ(51 + 250 + 2200, s.usek->Dej_dp(1000.0));

    // Without a pipe size: no local loss, only friction and valves.
    s.usek->RadekTrubky = nullptr;
    EXPECT_EQ(INT_MIN, s.usek->Dej_dpZ(1000.0));
    EXPECT_EQ(250 + 2200, s.usek->Dej_dp(1000.0));
    // A gradient never computed and a zero length count nothing.
    s.usek->R = NoValue;
    EXPECT_EQ(2200, s.usek->Dej_dp(1000.0));
    s.usek->R = 100.0;
    s.usek->L = 0.0;
    EXPECT_EQ(2200, s.usek->Dej_dp(1000.0));
    EXPECT_EQ(0.0, s.usek->Dej_Objem());
}

TEST_F(Hydraulika, BezArgumentuHustotaKapalinyVetve)
{
    CUloha uloha;
    CUloha* dosavadni = Uloha;
    Uloha = &uloha;
    Sestava s;
    s.vetev.tw1SV = 10.0;
    s.usek->Zp = 1.0;
    const double ro = uloha.Kapalina.DejHustotu(10.0);
    EXPECT_EQ(s.usek->Dej_dpZ(ro), s.usek->Dej_dpZ());
    // 360 kg/h at the density of the inlet temperature in l/h.
    EXPECT_NEAR(360.0 / ro * 1000.0, s.usek->Dej_V(), 1e-9);
    s.usek->L = 2.0;
    EXPECT_NEAR(2.0 * 3.14159265358979 * 0.0004 / 4.0, s.usek->Dej_Objem(), 1e-12);
    Uloha = dosavadni;
}

TEST_F(Hydraulika, TlakVodnihoSloupceSMezipodlazim)
{
    CUloha uloha;
    CUloha* dosavadni = Uloha;
    Uloha = &uloha;
    uloha.hPodlazi = 1.0;
    const double udaje[3][3] = {{1.0, 3.2, 0.0}, {2.0, 3.0, 0.0}, {1.5, 1.4, 0.5}};
    CPodlazi* p[3];
    for (int i = 0; i < 3; i++)
    {
        p[i] = new CPodlazi;
        p[i]->Cislo = udaje[i][0];
        p[i]->KonstrukcniVyska = udaje[i][1];
        p[i]->VyskaOsy = udaje[i][2];
        uloha.SeznamPodlazi.Array.Add(p[i]);
    }
    Sestava s;
    s.vetev.roSV = 1000.0;
    s.vetev.roTV = 980.0;
    EXPECT_EQ(0, s.usek->Dej_dpGeo());  // no appliance
    s.usek->Spotrebic = new CSpotrebic;
    s.usek->Spotrebic->Druh = CSpotrebic::Vytok;
    s.usek->Podlazi = p[2];
    // H = 1.0 + (3.0 − 1.4) + 3.0 + 3.2 + 0.5 = 9.3 m.
    EXPECT_EQ(RoundToInt(9.3 * 1000.0 * 9.81), s.usek->Dej_dpGeo());
    s.usek->Priznaky = CUsek::TV;
    EXPECT_EQ(RoundToInt(9.3 * 980.0 * 9.81), s.usek->Dej_dpGeo());
    s.usek->Priznaky = 0;
    // The ground storey: h0 and the axis height only.
    s.usek->Podlazi = p[0];
    EXPECT_EQ(RoundToInt(1.0 * 1000.0 * 9.81), s.usek->Dej_dpGeo());
    // A sub-branch has no water column of its own.
    s.usek->Podlazi = p[2];
    s.usek->Spotrebic->Druh = CSpotrebic::Podvetev;
    EXPECT_EQ(0, s.usek->Dej_dpGeo());
    Uloha = dosavadni;
}

TEST_F(Hydraulika, DelkaAZtrataCesty)
{
    Sestava s;
    CUsek* u2 = s.Pridej(2, s.usek, 200.0);
    CUsek* u3 = s.Pridej(3, u2, 100.0);
    const double delky[3] = {2.0, 3.0, 0.0};  // a zero length at the end
    CUsek* u[3] = {s.usek, u2, u3};
    for (int i = 0; i < 3; i++)
    {
        u[i]->L = delky[i];
        u[i]->R = 100.0;
        u[i]->RadekTrubky = nullptr;  // friction only
    }
    EXPECT_DOUBLE_EQ(5.0, u3->Dej_LCesty());
    EXPECT_DOUBLE_EQ(5.0, u3->LCesty);
    EXPECT_EQ(500, u3->Dej_dpCesty());
    EXPECT_EQ(200, s.usek->dpCesty);
    EXPECT_EQ(500, u2->dpCesty);
    EXPECT_EQ(500, u3->dpCesty);

    // A sub-branch hangs on section u2 of this branch.
    CVetev podvetev;
    CUsek* prvni = new CUsek;
    prvni->Vetev = &podvetev;
    prvni->L = 4.0;
    prvni->R = 50.0;
    podvetev.UsekySV.Array.Add(prvni);
    EXPECT_DOUBLE_EQ(4.0, prvni->Dej_LCestySoustavy());
    EXPECT_EQ(200, prvni->Dej_dpCestySoustavy());
    podvetev.UsekPripojeniSV = u2;
    EXPECT_DOUBLE_EQ(9.0, prvni->Dej_LCestySoustavy());
    EXPECT_EQ(700, prvni->Dej_dpCestySoustavy());
    podvetev.UsekPripojeniSV = nullptr;
}

}  // namespace
