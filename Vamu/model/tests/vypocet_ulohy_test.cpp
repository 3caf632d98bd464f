// The calculation of the whole job: a small cold- and hot-water branch worked out by hand, the
// input check, the progress reports, the result resets and the evaluation's partner-valve
// proposal.
#include <limits.h>
#include <math.h>

#include <memory>
#include <string>
#include <vector>

#include "CallStack.h"
#include "KUCerpadla.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "KUVytoku.h"
#include "OdporZ.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vetev.h"
#include "VyhodnoceniVypoctu.h"
#include "afxwin.h"
#include "Vychozi.h"
#include "commdef.h"
#include "generovana_sit.h"
#include "progressspy.h"
#include "str.h"
#include "test_util.h"

namespace {

class VypocetUlohy : public VamuTest
{
protected:
    void SetUp() override
    {
        VamuTest::SetUp();
        CallStackSkipBenchmark();
        m_zasobnik.reset(new CCallStack);
        dosavadni = Uloha;
        uloha.reset(new CUloha);
        Uloha = uloha.get();
        uloha->tw1SV = 10.0;
        uloha->tw1TV = 55.0;
        uloha->KoefTKusu = 0;
        uloha->LisovaneSpoje = 0;
        uloha->DTSV = 350000;
        uloha->DTTV = 300000;
        trubka = new CKUTrubky;
        trubka->KatUdaje.PolozkaID = 1;
        trubka->Drsnost = 0.0015;
        trubka->Lambda = 50.0;
        Radek(15, 18.0, 2.0);  // d 14 mm
        Radek(20, 24.0, 2.0);  // d 20 mm
        Radek(25, 30.0, 2.5);  // d 25 mm
        uloha->KUZak.Trubky.Array.Add(trubka);
    }
    void TearDown() override
    {
        Uloha = dosavadni;
        uloha.reset();
        m_zasobnik.reset();
        VamuTest::TearDown();
    }
    void Radek(int dn, double D, double s)
    {
        CDNTrubky* r = new CDNTrubky;
        r->DN = dn;
        r->D = D;
        r->s = s;
        r->d2 = (D - 2.0 * s) / 1000.0;
        r->Typ = trubka;
        trubka->Prumery.Array.Add(r);
    }
    CKUVytoku* Vytok(int id, double q, double p)
    {
        CKUVytoku* v = new CKUVytoku;
        v->KatUdaje.PolozkaID = id;
        v->q = q;
        v->p = p;
        v->DN = 15;
        v->Smesovaci = 1;
        uloha->KUZak.Vytoky.Array.Add(v);
        return v;
    }
    CVetev* Vetev(int cislo)
    {
        CVetev* v = new CVetev;
        v->Cislo = cislo;
        v->tw1SV = 10.0;
        v->tw1TV = 55.0;
        v->MetodaDN = 1;
        v->wmax = 1.0;
        v->MetodaIzolace = 0;
        v->KatTrubka = trubka->KatUdaje;
        uloha->SeznamVetvi.Array.Add(v);
        return v;
    }
    CUsek* Usek(CVetev* v, TIdPtrArray<CUsek>& seznam, int priznaky, int cislo, int predchozi, double L)
    {
        CUsek* u = new CUsek;
        u->Priznaky = priznaky;
        u->Cislo = cislo;
        u->CisloPredchoziho = predchozi;
        u->L = L;
        u->Metoda = 0;
        u->Vetev = v;
        u->KatTrubka = trubka->KatUdaje;
        seznam.Array.Add(u);
        return u;
    }
    static void Pripoj(CUsek* u, CKUVytoku* vytok)
    {
        CSpotrebic* sp = new CSpotrebic;
        sp->Druh = CSpotrebic::Vytok;
        sp->KatUdaje = vytok->KatUdaje;
        sp->Vyrobek = vytok;
        u->PripojSpotrebic(sp);
    }
    // s1 (10 m) feeds s2 (4 m, 0.2 l/s at 0.1 MPa) and s3 (6 m, 0.15 l/s at 0.05 MPa), in cold
    // and in hot water.
    CVetev* MalaVetev()
    {
        CKUVytoku* a = Vytok(2, 0.2, 0.1);
        CKUVytoku* b = Vytok(3, 0.15, 0.05);
        CVetev* v = Vetev(1);
        for (int tv = 0; tv < 2; tv++)
        {
            TIdPtrArray<CUsek>& seznam = tv ? v->UsekyTV : v->UsekySV;
            const int f = tv ? CUsek::TV : 0;
            Usek(v, seznam, f, 1, 0, 10.0);
            Pripoj(Usek(v, seznam, f, 2, 1, 4.0), a);
            Pripoj(Usek(v, seznam, f, 3, 1, 6.0), b);
        }
        return v;
    }

    std::unique_ptr<CCallStack> m_zasobnik;
    std::unique_ptr<CUloha> uloha;
    CUloha* dosavadni = nullptr;
    CKUTrubky* trubka = nullptr;
};

// The exact Colebrook–White root by bisection on 1/√λ (k and d in mm).
double Colebrook(double k, double d, double Re)
{
    double lo = 1.0, hi = 30.0;
    for (int i = 0; i < 200; i++)
    {
        const double x = 0.5 * (lo + hi);
        if (x + 2.0 * log10(k / (3.71 * d) + 2.51 * x / Re) > 0.0)
            hi = x;
        else
            lo = x;
    }
    const double x = 0.5 * (lo + hi);
    return 1.0 / (x * x);
}

// Friction gradient in Pa/m of a volume flow V (m³/s) in a pipe of inner diameter d (m).
double SpadRucne(double V, double d, double ro, double ni)
{
    const double w = V / (3.14159265358979 * d * d / 4.0);
    const double lambda = Colebrook(0.0015, d * 1000.0, w * d / ni);
    return lambda / d * ro * w * w / 2.0;
}

TEST_F(VypocetUlohy, MalaVetevStudeneATepleVodyJakoRucne)
{
    CVetev* v = MalaVetev();
    BoxRecorder boxy;
    ASSERT_EQ(1, uloha->Vypocet_ulohy());
    EXPECT_TRUE(BoxRecorder::Texts().empty());
    EXPECT_EQ(0, uloha->NeplatneVysledky);

    for (int tv = 0; tv < 2; tv++)
    {
        SCOPED_TRACE(tv ? "TV" : "SV");
        const double t = tv ? 55.0 : 10.0;
        const double ro = uloha->Kapalina.DejHustotu(t);
        const double ni = uloha->Kapalina.Dej_ni(t);
        TIdPtrArray<CUsek>& seznam = tv ? v->UsekyTV : v->UsekySV;
        CUsek* s1 = seznam.Array.At(0);
        CUsek* s2 = seznam.Array.At(1);
        CUsek* s3 = seznam.Array.At(2);
        // Method A: s1 carries √(0.2² + 0.15²) = 0.25 l/s.
        EXPECT_NEAR(0.25 * 3.6 * ro, tv ? v->MTV : v->MSV, 0.01 * 0.25 * 3.6 * ro);
        EXPECT_NEAR(0.25, s1->Qu, 0.0025);
        // Sizes by 1 m/s: 0.25 l/s is 1.62 m/s in DN 15 and 0.80 m/s in DN 20; 0.2 l/s is
        // 1.30 m/s in DN 15; 0.15 l/s is 0.97 m/s in DN 15.
        EXPECT_EQ(20, s1->DN);
        EXPECT_EQ(20, s2->DN);
        EXPECT_EQ(15, s3->DN);
        const double R1 = SpadRucne(0.25e-3, 0.020, ro, ni);
        const double R2 = SpadRucne(0.20e-3, 0.020, ro, ni);
        const double R3 = SpadRucne(0.15e-3, 0.014, ro, ni);
        EXPECT_NEAR(R1, s1->R, 0.01 * R1);
        EXPECT_NEAR(R2, s2->R, 0.01 * R2);
        EXPECT_NEAR(R3, s3->R, 0.01 * R3);
        // Losses of the sections: friction only (no fittings, no valves).
        EXPECT_NEAR(10.0 * R1, s1->Dej_dp(), 0.01 * 10.0 * R1 + 1.0);
        EXPECT_NEAR(6.0 * R3, s3->Dej_dp(), 0.01 * 6.0 * R3 + 1.0);
        // Required pressure at the start: the larger of the two paths with the draw-off's need.
        const double p2 = 10.0 * R1 + 4.0 * R2 + 100000.0;
        const double p3 = 10.0 * R1 + 6.0 * R3 + 50000.0;
        const double ztrata = p2 > p3 ? p2 - 100000.0 : p3 - 50000.0;
        const int dpmin1 = tv ? v->dpmin1TV : v->dpmin1SV;
        EXPECT_NEAR(p2 > p3 ? p2 : p3, dpmin1, 0.01 * ztrata);
        EXPECT_EQ(dpmin1, tv ? v->ZadDT1TV : v->ZadDT1SV);
        EXPECT_TRUE(((p2 > p3 ? s2 : s3)->Priznaky & CUsek::Kriticky) != 0);
        EXPECT_FALSE(((p2 > p3 ? s3 : s2)->Priznaky & CUsek::Kriticky) != 0);
    }
    // A main branch has the job's available pressures.
    EXPECT_EQ(350000, v->SkDT1SV);
    EXPECT_EQ(300000, v->SkDT1TV);
}

TEST_F(VypocetUlohy, RozsahTeplotKapalinyIBezZprav)
{
    CVetev* a = Vetev(1);
    CVetev* b = Vetev(2);
    a->tw1SV = 10.0;
    a->tw1TV = 55.0;
    b->tw1SV = 15.0;
    b->tw1TV = 60.0;
    auto radky = [&](std::vector<double> teploty) {
        uloha->Kapalina.Parametry.Array.DeleteAll();
        int cislo = 0;
        for (double t : teploty)
        {
            CParametryKapaliny* r = new CParametryKapaliny;
            r->Cislo = ++cislo;
            r->t = t;
            r->ro = 1000.0;
            r->c = 4180.0;
            r->ni = 1e-6;
            uloha->Kapalina.Parametry.Array.Add(r);
        }
    };
    radky({0.0, 50.0, 100.0});
    {
        BoxRecorder boxy;
        EXPECT_EQ(1, uloha->KontrolaVstupu(0));
        EXPECT_TRUE(BoxRecorder::Texts().empty());
    }
    radky({20.0, 100.0});
    BoxRecorder boxy;
    EXPECT_EQ(0, uloha->KontrolaVstupu(0));
    ASSERT_EQ(1u, BoxRecorder::Texts().size());
    EXPECT_EQ("Rozsah výpočtových teplot 10.0C° - 60.0C° je mimo rozsah katalogových údajů vybrané kapaliny.\n"
              "Výpočet nelze provést.",
              BoxRecorder::Texts()[0]);
    // A fluid without rows is undetermined: told only when asked to talk.
    uloha->Kapalina.Parametry.Array.DeleteAll();
    EXPECT_EQ(0, uloha->KontrolaVstupu(0));
    EXPECT_EQ(1u, BoxRecorder::Texts().size());
    EXPECT_EQ(0, uloha->KontrolaVstupu(1));
    ASSERT_EQ(2u, BoxRecorder::Texts().size());
    EXPECT_EQ("Není určena kapalina. Výpočet nelze provést.", BoxRecorder::Texts()[1]);
}

int Zrusit(HWND, LPCSTR text, LPCSTR, UINT)
{
    BoxRecorder::Texts().push_back(text ? text : "");
    return IDCANCEL;
}

TEST_F(VypocetUlohy, CirkulaceBezOdbockyVTV)
{
    generator::Sit sit(*uloha, 2u);
    CVetev* v = sit.NezavislyOkruh(8);
    for (int i = 0; i < v->UsekyTV.Count; i++) v->UsekyTV.Array.At(i)->Priznaky &= ~CUsek::OdbockaCV;
    const std::string zprava = "Ve větvi V1 není v TV sekci určena odbočka do cirkulačního okruhu.";
    {
        BoxRecorder boxy;
        EXPECT_EQ(1, uloha->KontrolaVstupu(0));  // silent: nothing asked, the check goes on
        EXPECT_TRUE(BoxRecorder::Texts().empty());
        EXPECT_EQ(1, uloha->KontrolaVstupu(1));  // OK goes on
        ASSERT_EQ(1u, BoxRecorder::Texts().size());
        EXPECT_EQ(zprava, BoxRecorder::Texts()[0]);
    }
    BoxRecorder boxy;
    AfxMessageBoxHandlerScope zrusit(Zrusit);
    EXPECT_EQ(0, uloha->KontrolaVstupu(1));  // Cancel stops
    ASSERT_EQ(1u, BoxRecorder::Texts().size());
    EXPECT_EQ(zprava, BoxRecorder::Texts()[0]);
}

TEST_F(VypocetUlohy, PrubehSablonyATkusy)
{
    // A template with one branch of one draw-off is worked out with the job.
    CSablona* sablona = new CSablona;
    StrCpyN(sablona->Oznaceni, "S1", sizeof sablona->Oznaceni);
    CKUVytoku* vytokSablony = new CKUVytoku;
    vytokSablony->q = 0.1;
    sablona->KUZak.Vytoky.Array.Add(vytokSablony);
    CVetev* vs = new CVetev;
    sablona->Vetve.Array.Add(vs);
    CUsek* us = Usek(vs, vs->UsekySV, 0, 1, 0, 3.0);
    Pripoj(us, vytokSablony);
    uloha->SeznamSablon.Array.Add(sablona);

    CVetev* v = MalaVetev();
    for (int tkusy : {0, 1})
    {
        SCOPED_TRACE(tkusy);
        uloha->KoefTKusu = tkusy;
        BoxRecorder boxy;
        testkit::ProgressSpy prubeh;
        ASSERT_EQ(1, uloha->Vypocet_vst(1, 0));
        const std::vector<std::string> ocekavane = {
            "1 open Probíhá výpočet            ",
            "1 pos 5",
            "1 text Výpočty v šablonách",
            "1 pos 30",
            "1 text Určení DN, dPmin1",
            "1 pos 40",
            "1 text Určení izolace",
            "1 pos 70",
            "1 pos 100",
            "1 close",
        };
        EXPECT_EQ(ocekavane, prubeh.lines);
        EXPECT_NEAR(0.1 * 3.6 * uloha->Kapalina.DejHustotu(10.0), vs->MSV, 1e-6);
        // The junction at the end of s1 is found only with T-piece resistances on.
        bool znacky = false;
        for (int i = 0; i < v->UsekySV.Count; i++)
            znacky = znacky || (v->UsekySV.Array.At(i)->Priznaky & CUsek::ZnackyTKusu) != 0;
        EXPECT_EQ(tkusy != 0, znacky);
    }
}

TEST_F(VypocetUlohy, NulovaniVysledku)
{
    CVetev* v = Vetev(1);
    CUsek* cv = Usek(v, v->UsekyCV, CUsek::CV, 1, 0, 5.0);
    v->dpmin1SV = v->ZadDT1SV = 12000;  // the entered value only repeated the requirement
    v->dpmin1TV = 9000;
    v->ZadDT1TV = 15000;                // the user's own value
    v->SkDT1SV = v->SkDT1TV = 4000;
    v->MSV = v->MTV = 300.0;
    v->Stav |= CVetev::ChybnyZacatek | CVetev::SitiShodne | CVetev::PripojenaSV;
    cv->Priznaky |= CUsek::TKus;
    cv->Odpory.Array.Add(new COdporZ(2));
    cv->Odpory.Array.Add(new COdporZ(12));
    cv->Priznaky |= CUsek::Kriticky;
    v->NulujVysledky(1);
    EXPECT_EQ(0, v->ZadDT1SV);
    EXPECT_EQ(15000, v->ZadDT1TV);
    EXPECT_EQ(0, v->SkDT1SV);
    EXPECT_EQ(0.0, v->MSV);
    EXPECT_EQ(CVetev::PripojenaSV, v->Stav);
    EXPECT_EQ(0, cv->Priznaky & CUsek::ZnackyTKusu);
    ASSERT_EQ(1, cv->Odpory.Count);  // the user's resistance stays
    EXPECT_EQ(12, cv->Odpory.Array.At(0)->Druh);
    EXPECT_NE(0, cv->Priznaky & CUsek::Kriticky);  // with elements only those are cleared
    v->NulujVysledky(0);
    EXPECT_EQ(0, cv->Priznaky & CUsek::Kriticky);

    v->dpmin1CV = 700;
    v->SkDT1CV = 800;
    v->MCV = 50.0;
    v->NulujVysledkyCV(0);
    EXPECT_EQ(700, v->dpmin1CV);
    EXPECT_EQ(INT_MIN, v->SkDT1CV);
    EXPECT_EQ(INT_MIN, v->SkDT2CV);
    EXPECT_EQ(0.0, v->MCV);
    v->NulujVysledkyCV(1);
    EXPECT_EQ(INT_MIN, v->dpmin1CV);

    // A new branch keeps the stored forms of its pressures.
    CVetev nova;
    EXPECT_EQ(0, nova.SkDT1CV);
    EXPECT_EQ(0, nova.dpmin1CV);
    EXPECT_EQ(0, nova.SkDT1SV);
}

// The partner valve of a sub-branch's foot throttles less than the job asks: the proposal
// raises the parent's ZadDT1CV when the user says Yes, and no further valve is looked at.
TEST_F(VypocetUlohy, PartnerskyVentilAno)
{
    CKUVentilu* typ = new CKUVentilu;
    typ->Kod = 129;
    StrCpyN(typ->OznaceniTypu, "VV-P", sizeof typ->OznaceniTypu);
    CDNVentilu* velikost = new CDNVentilu;
    velikost->DN = 20;
    ASSERT_GE(typ->ZaradDN(velikost), 0);
    uloha->KUZak.Ventily.Array.Add(typ);
    uloha->dpPartner = 3000;

    CVetev* rodic = Vetev(1);
    rodic->ZadDT1CV = 500;
    CUsek* c1 = Usek(rodic, rodic->UsekyCV, CUsek::CV, 1, 0, 5.0);
    CUsek* c2 = Usek(rodic, rodic->UsekyCV, CUsek::CV, 2, 1, 5.0);
    std::vector<CVetev*> podvetve;
    for (CUsek* pripojeni : {c1, c2})
    {
        CVetev* p = Vetev(2 + (int)podvetve.size());
        p->PripojKUseku(pripojeni);
        p->PartnerskyVentil = 1;
        p->MCV = 500.0;
        p->roSV = 1000.0;
        CPrvekPatyVetve* vv = new CPrvekPatyVetve;
        vv->Kod = 131;
        vv->Ventil = typ;
        vv->Polozka = velikost;
        vv->Nastaveni = 2.0;
        vv->kv = 5.0;  // 500² / 1000 · 100 / 25 = 1000 Pa
        p->Pata.Prvky.Array.Add(vv);
        podvetve.push_back(p);
    }
    uloha->NeplatneVysledky = uloha->NeplatneVysledkyCV = 0;
    BoxRecorder boxy;
    structPartnerskyVentil zobrazeno;
    AfxModalAnswerScope ano(IDD_VODA_PARTNERSKY_VENTIL, IDYES,
                            [](CDialog*, void* data, void* kam) {
                                *static_cast<structPartnerskyVentil*>(kam) = *static_cast<structPartnerskyVentil*>(data);
                            },
                            &zobrazeno);
    uloha->VyhodnotVysledky();
    EXPECT_EQ(1, ano.Count());
    // 3000 + 500 − 1000.
    EXPECT_EQ(2500, rodic->ZadDT1CV);
    EXPECT_EQ(1, uloha->NeplatneVysledky);
    EXPECT_EQ(1, uloha->NeplatneVysledkyCV);
    EXPECT_EQ(1, uloha->Zmeneno);
    ASSERT_EQ(8u, zobrazeno.Radky.size());
    EXPECT_STREQ("Na partnerském ventilu (vyvažovací ventil VV-P) u paty větve @tV2@n je tlaková ztráta menší než "
                 "@t3000@n Pa",
                 (const char*)zobrazeno.Radky[0]);
    EXPECT_STREQ("zadat hodnotu @t2500@n Pa.", (const char*)zobrazeno.Radky[5]);
    EXPECT_STREQ("Zadat do vstupního pole @tZadDT1@n větve @tV1@n hodnotu @t2500@n Pa?", (const char*)zobrazeno.Otazka);
    EXPECT_TRUE(BoxRecorder::Texts().empty());
}

}  // namespace

namespace {

// The frame's progress display reads the position from lParam of 50584.
class OknoPrubehu : public CWnd
{
public:
    LRESULT WindowProc(UINT zprava, WPARAM wParam, LPARAM lParam) override
    {
        if (zprava == 50580 || zprava == 50581 || zprava == 50584 || zprava == 50596)
        {
            std::string radek = std::to_string(zprava) + " " + std::to_string(wParam) + " ";
            radek += zprava == 50580 || zprava == 50596 ? std::string((LPCSTR)lParam) : std::to_string(lParam);
            zaznam.push_back(radek);
            return 0;
        }
        return CWnd::WindowProc(zprava, wParam, lParam);
    }
    std::vector<std::string> zaznam;
};

TEST_F(VypocetUlohy, PoziceVLParam)
{
    MalaVetev();
    OknoPrubehu okno;
    ASSERT_TRUE(okno.CreateEx(0, NULL, "Průběh", WS_POPUP, 0, 0, 10, 10, HWND_MESSAGE, NULL));
    const AfxProgressMessages zpravy = {50580, 50596, 50582, 50584, 50583, 50581};
    {
        CProgressMessageSink ram(zpravy, okno.m_hWnd);
        AfxProgressSinkScope rozsah(&ram);
        BoxRecorder boxy;
        ASSERT_EQ(1, uloha->Vypocet_vst(1, 0));
    }
    const std::vector<std::string> ocekavane = {
        "50580 0 Probíhá výpočet            ", "50584 0 5",   "50596 0 Výpočty v šablonách", "50584 0 30",
        "50596 0 Určení DN, dPmin1",          "50584 0 40",  "50596 0 Určení izolace",      "50584 0 70",
        "50584 0 100",                        "50581 0 0",
    };
    EXPECT_EQ(ocekavane, okno.zaznam);
    okno.DestroyWindow();
}

TEST_F(VypocetUlohy, PodvetevBezPokracovaniCirkulace)
{
    generator::Sit sit(*uloha, 6u);
    CVetev* hlavni = sit.Soustava(6, 1, 5);
    CVetev* pod = uloha->SeznamVetvi.Array.At(1);
    // The circulation of the sub-branch does not go on in its parent.
    CUsek* cv = pod->UsekPripojeniCV;
    ASSERT_NE(nullptr, cv);
    cv->PripojSpotrebic(nullptr);
    pod->UsekPripojeniCV = nullptr;
    hlavni->Volby |= CVetev::Nesymetrie;
    BoxRecorder boxy;
    EXPECT_EQ(0, uloha->KontrolaVstupu(0));
    EXPECT_TRUE(BoxRecorder::Texts().empty());
    // The parent, whose CV section no longer carries the sub-branch, is asked about its
    // branch-off first (OK goes on).
    EXPECT_EQ(0, uloha->KontrolaVstupu(1));
    ASSERT_EQ(2u, BoxRecorder::Texts().size());
    EXPECT_EQ("Ve větvi V1 není v TV sekci určena odbočka do cirkulačního okruhu.", BoxRecorder::Texts()[0]);
    EXPECT_EQ("V nadřízené větvi V1 není pokračovaní cirkulacního okruhu z větve V2.\n"
              "Protože má nadřízená větev V1 nastavený atribut \"Nesymetrická\",\n"
              "je třeba pokračovani cirkulačního okruhu v nadřízené větvi zadat.",
              BoxRecorder::Texts()[1]);
    hlavni->Volby &= ~CVetev::Nesymetrie;
    EXPECT_EQ(0, uloha->KontrolaVstupu(1));
    ASSERT_EQ(4u, BoxRecorder::Texts().size());
    EXPECT_EQ("V nadřízené větvi V1 není pokračovaní cirkulacního okruhu z větve V2.\n"
              "Protože má nadřízená větev nastavený atribut \"Symetrická\",\n"
              "stačí v nadřízené větvi V1 větev V2 odpojit a znovu připojit a pokračování cirkulačího okruhu se "
              "samo naváže.",
              BoxRecorder::Texts()[3]);
}

void Zaznamenej(CDialog*, void* data, void* kam)
{
    *static_cast<structSeznamZprav*>(kam) = *static_cast<structSeznamZprav*>(data);
}

// The notes of the evaluation: the pumps that were not judged, and circulation water below
// freezing, whose circulation results go with those of the parents.
TEST_F(VypocetUlohy, VyhodnoceniCerpadlaAMraz)
{
    CVetev* rodic = Vetev(1);
    CUsek* t1 = Usek(rodic, rodic->UsekyTV, CUsek::TV, 1, 0, 5.0);
    CVetev* v = Vetev(2);
    v->PripojKUseku(t1);
    CKUCerpadla cerpadlo;
    v->Pata.Cerpadlo = &cerpadlo;
    StrCpyN(v->Pata.KatCerpadlo.Soubor, "Q.cat", sizeof v->Pata.KatCerpadlo.Soubor);
    v->Pata.CerpadloVyhovuje = 2;
    CUsek* c = Usek(v, v->UsekyCV, CUsek::CV, 1, 0, 5.0);
    c->tKon[0] = -0.5;
    v->MCV = rodic->MCV = 40.0;
    structSeznamZprav info;
    AfxModalAnswerScope seznam(IDD_VODA_SEZNAM, IDOK, Zaznamenej, &info);
    BoxRecorder boxy;
    uloha->VyhodnotVysledky();
    ASSERT_EQ(1, seznam.Count());
    EXPECT_STREQ("Info", (const char*)info.Titulek);
    ASSERT_EQ(1u, info.Radky.size());
    EXPECT_STREQ("Ve větvi V2 nebylo hodnoceno čerpadlo protože nebyl nalezen soubor \"Q.cat\"",
                 (const char*)info.Radky[0]);
    ASSERT_EQ(1u, BoxRecorder::Texts().size());
    EXPECT_EQ("Teplota vody v cirkulačním potrubí větve V2 je nižší než 0°C.\nVýpočet cirkulace není možný.",
              BoxRecorder::Texts()[0]);
    EXPECT_EQ(0.0, v->MCV);
    EXPECT_EQ(0.0, rodic->MCV);
    v->Pata.Cerpadlo = nullptr;
}

}  // namespace
