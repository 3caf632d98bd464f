// The rooms of the job: initial values, labels and the order of the lists, look-ups, the
// heat values and radiator output, the links between rooms with the required radiator outputs,
// and the copies with the re-linking after them.
//
// The radiator outputs were worked out apart from the code with a calculator by the EN 442
// exponent law Q = Qn · (Δt / Δtn)^n, nominal 75/65/20 °C (Δtn = 50 K), n = 1.3:
//   75/60/20: (60 − 20) / (75 − 20) = 0.727 ≥ 0.7, Δt = 67.5 − 20 = 47.5 K, Q = 1000 · 0.95^1.3 = 935.49
//   55/35/20: 15 / 35 = 0.43 < 0.7, Δt = 20 / ln(35 / 15) = 23.604 K, Q = 1000 · 0.47209^1.3 = 376.90
//   70/60/24: 36 / 46 = 0.78, Δt = 65 − 24 = 41 K, Q = 1000 · 0.82^1.3 = 772.61
//   75/60/20 with the factors 1.1 · 0.9 · 1.0: 990 · 0.95^1.3 = 926.14
//   cooling 16 + 2 in a room at 26 against nominal 16/18/25: |−9 / −8|^1.2 · 500 = 575.91
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "DataTalvek.h"
#include "DataV10.h"
#include "DataV9.h"
#include "Plocha.h"
#include "Smycka.h"
#include "Globals.h"
#include "KUTelesa.h"
#include "Uloha.h"
#include "Vetev.h"
#include "commdef.h"
#include "model_test_util.h"

namespace {

class Mistnosti : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Uloha->Inicializuj();
    }
    void TearDown() override
    {
        Uloha->Inicializuj();
        ModelTest::TearDown();
    }
};

CProvozniSkupina* Skupina(CDataTalvek& data, int cislo, char index = 0)
{
    CProvozniSkupina* ps = new CProvozniSkupina;
    ps->Cislo = cislo;
    ps->Index = index;
    EXPECT_GE(data.ProvozniSkupiny.Add(ps), 0);
    return ps;
}

CMistnost* Mistnost(CProvozniSkupina* ps, const char* cislo, char index = 0, double qcm = 10.0)
{
    CMistnost* m = new CMistnost;
    strcpy(m->Cislo, cislo);
    m->Index = index;
    m->Qcm_H = qcm;
    EXPECT_GE(ps->PridejMistnost(m), 0) << cislo;
    return m;
}

CTeleso* Teleso(CMistnost* m, double qtp = NoValue)
{
    CTeleso* t = new CTeleso;
    t->QTp_H = qtp;
    t->Mistnost = m;
    m->Telesa.Array.Add(t);
    return t;
}

CVytapejiciMistnost* Vazba(CMistnost* m, const char* oznaceni, int cislo = -1, char index = 0, int podil = 0)
{
    CVytapejiciMistnost* v = new CVytapejiciMistnost;
    strcpy(v->Oznaceni, oznaceni);
    v->CisloSkupiny = cislo;
    v->IndexSkupiny = index;
    v->Podil = podil;
    m->VytapejiciMistnosti.Array.Add(v);
    return v;
}

// Output law 1000 W at 75/65/20 °C, n = 1.3, no correction; cooling 500 W at 16/18/25 °C,
// exponent 1.2.
void Katalog(CKUTelesa& k)
{
    k.tw1 = 75.0;
    k.tw2 = 65.0;
    k.tD = 20.0;
    k.QTn = 1000.0;
    k.n = 1.3;
    k.FaktorVykonu = 1.0;
    k.DruhKorekce = 0;
    k.tw1_C = 16.0;
    k.tw2_C = 18.0;
    k.tD_C = 25.0;
    k.QTc = 500.0;
    k.n_C = 1.2;
}

std::string Nazvy(TIdPtrArray<CMistnost>& seznam)
{
    std::string s;
    for (int i = 0; i < seznam.Count; i++)
        s += std::string(seznam.Array.At(i)->DejOznaceni()) + " ";
    return s;
}

// Everything the re-linking sets, room by room: group, radiators with their labels and
// rooms, links with their resolved rooms, rooms heated from the room, heat flows.
std::string Vypis(CDataTalvek& data)
{
    std::string s;
    char b[256];
    for (int g = 0; g < data.ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = data.ProvozniSkupiny.Array.At(g);
        snprintf(b, sizeof b, "PS %d%c\n", ps->Cislo, ps->Index ? ps->Index : '-');
        s += b;
        for (int i = 0; i < ps->Mistnosti.Count; i++) {
            CMistnost* m = ps->Mistnosti.Array.At(i);
            snprintf(b, sizeof b, " M %s in %d%c Qdjm=%.3f\n", m->DejOznaceni(), m->ProvozniSkupina->Cislo,
                     m->ProvozniSkupina->Index ? m->ProvozniSkupina->Index : '-', m->Qdjm);
            s += b;
            for (int t = 0; t < m->Telesa.Count; t++) {
                CTeleso* te = m->Telesa.Array.At(t);
                snprintf(b, sizeof b, "  T %s of %s QTp=%.3f\n", te->Oznaceni,
                         te->Mistnost ? te->Mistnost->Cislo : "(none)", te->QTp_H);
                s += b;
            }
            for (int v = 0; v < m->VytapejiciMistnosti.Count; v++) {
                CVytapejiciMistnost* l = m->VytapejiciMistnosti.Array.At(v);
                snprintf(b, sizeof b, "  V %s %d%c Qzjm=%.3f %d%% -> %s\n", l->Oznaceni, l->CisloSkupiny,
                         l->IndexSkupiny ? l->IndexSkupiny : '-', l->Qzjm, l->Podil,
                         l->Mistnost ? l->Mistnost->Cislo : "(none)");
                s += b;
            }
            for (int d = 0; d < m->DodavaDo.Count; d++) {
                CVytapejiciMistnost* l = m->DodavaDo.At(d);
                snprintf(b, sizeof b, "  D %s Qzjm=%.3f -> %s\n", l->Oznaceni, l->Qzjm,
                         l->Mistnost ? l->Mistnost->Cislo : "(none)");
                s += b;
            }
        }
    }
    return s;
}

// Every pointer the re-linking sets inside the data points into the data.
bool UkazateleUvnitr(CDataTalvek& data)
{
    for (int g = 0; g < data.ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = data.ProvozniSkupiny.Array.At(g);
        for (int i = 0; i < ps->Mistnosti.Count; i++) {
            CMistnost* m = ps->Mistnosti.Array.At(i);
            if (m->ProvozniSkupina != ps)
                return false;
            for (int t = 0; t < m->Telesa.Count; t++)
                if (m->Telesa.Array.At(t)->Mistnost != m)
                    return false;
            for (int v = 0; v < m->VytapejiciMistnosti.Count; v++) {
                CMistnost* x = m->VytapejiciMistnosti.Array.At(v)->Mistnost;
                if (!x || x->ProvozniSkupina == nullptr ||
                    data.NajdiProvozniSkupinu(x->ProvozniSkupina->Cislo, x->ProvozniSkupina->Index) !=
                        x->ProvozniSkupina)
                    return false;
            }
        }
    }
    return true;
}

} // namespace

TEST_F(Mistnosti, NewItemsTakeTheirInitialValuesAndTheJobsCurrentDefaults)
{
    Uloha->toChlazeni = 27.0;
    Uloha->td = 5.0;
    Uloha->tdChlazeni = 24.0;
    Uloha->tpm = 28.0;
    Uloha->tpmChlazeni = 19.0;
    Uloha->tw1Chlazeni = 15.0;
    Uloha->dtChlazeni = 3.0;
    Uloha->tw1 = 70.0;
    Uloha->dt = 20.0;
    CMistnost m;
    EXPECT_EQ(m.ti_H, 20.0);
    EXPECT_EQ(m.Qcm_H, 10.0);
    EXPECT_EQ(m.Ap, 1.0);
    EXPECT_EQ(m.Aup, 1.0);
    EXPECT_EQ(m.rozmer1, 1.0);
    EXPECT_EQ(m.rozmer2, 1.0);
    EXPECT_EQ(m.Pp_H, 1.0);
    EXPECT_EQ(m.Pp_C, 1.0);
    EXPECT_EQ(m.Qv_H, NoValue);
    EXPECT_EQ(m.Qpdl, NoValue);
    EXPECT_EQ(m.Qzp_H, NoValue);
    EXPECT_EQ(m.Podlazi, (int)0x80000000);
    EXPECT_EQ(m.ti_C, 27.0);
    EXPECT_EQ(m.td_H, 5.0);
    EXPECT_EQ(m.td_C, 24.0);
    EXPECT_EQ(m.tpm_H, 28.0);
    EXPECT_EQ(m.tpm_C, 19.0);

    CTeleso t;
    EXPECT_EQ(t.tw1_H, 75.0);
    EXPECT_EQ(t.dt_H, 15.0);
    EXPECT_EQ(t.f1, 1.0);
    EXPECT_EQ(t.f2, 1.0);
    EXPECT_EQ(t.f3, 1.0);
    EXPECT_EQ(t.QTp_H, NoValue);
    EXPECT_EQ(t.QTp_C, 0.0);
    EXPECT_EQ(t.tw1_C, 15.0);
    EXPECT_EQ(t.dt_C, 3.0);

    CProvozniSkupina ps;
    EXPECT_EQ(ps.Cislo, 999);
    EXPECT_STREQ(ps.Nazev, "Zorva");
    EXPECT_EQ(ps.tw1_H, 70.0);
    EXPECT_EQ(ps.tw2_H, 50.0);
    EXPECT_EQ(ps.ti_C, 26.0);

    CDataTalvek data;
    EXPECT_EQ(data.Udaj02, (int)0x80000000);
    EXPECT_EQ(data.Udaj05, NoValue);
    EXPECT_EQ(data.Priznak[5], 0);
    EXPECT_EQ(data.Priznak[6], 1);
    EXPECT_EQ(data.RezimVykresu, 0);
}

TEST_F(Mistnosti, NumberSplitsOffItsSectionLetter)
{
    struct
    {
        const char* cislo;
        char index;
        const char* cisloPo;
        char indexPo;
    } pripady[] = {{"12A", 0, "12", 'a'}, {"12", 'c', "12", 'c'}, {"1a2", 0, "1a2", 0}, {"", 'b', "", 'b'}};
    for (auto& p : pripady) {
        CMistnost m;
        strcpy(m.Cislo, p.cislo);
        m.Index = p.index;
        m.RozdelCislo();
        EXPECT_STREQ(m.Cislo, p.cisloPo) << p.cislo;
        EXPECT_EQ(m.Index, p.indexPo) << p.cislo;
    }
}

TEST_F(Mistnosti, LabelsAndTemperatureTextStayInTheirBuffers)
{
    CMistnost m;
    strcpy(m.Cislo, "5");
    m.Index = 'b';
    EXPECT_STREQ(m.DejOznaceni(), "5b");
    m.Index = 0;
    EXPECT_STREQ(m.DejOznaceni(), "5");
    m.ti_H = 20.4;
    EXPECT_STREQ(m.DejTextTeploty(), "20\xb0"
                                     "C");

    // A temperature without a value would format to forty characters: cut to fifteen.
    m.ti_H = NoValue;
    const char* text = m.DejTextTeploty();
    EXPECT_EQ(strlen(text), 15u);
    EXPECT_EQ(std::string(text).substr(0, 7), "-150099");

    // A number that fills its buffer without a terminator still gives a bounded label.
    memset(m.Cislo, '7', sizeof m.Cislo);
    m.Index = 'a';
    EXPECT_STREQ(m.DejOznaceni(), "7777777a");
}

TEST_F(Mistnosti, RoomsAndGroupsStandInTheirOrder)
{
    CDataTalvek data;
    CProvozniSkupina* ps = Skupina(data, 1);
    Mistnost(ps, "10");
    Mistnost(ps, "2");
    Mistnost(ps, "2", 'a');
    Mistnost(ps, "01");
    EXPECT_EQ(Nazvy(ps->Mistnosti), "01 2 2a 10 ");

    Mistnost(ps, "5", 'b');
    CMistnost* druha = new CMistnost;
    strcpy(druha->Cislo, "5");
    druha->Index = 'b';
    {
        testkit::MessageBoxRecorder boxy;
        EXPECT_LT(ps->PridejMistnost(druha), 0);
    }
    // Ordered by group first: the same label in another group is another room.
    CProvozniSkupina jina;
    jina.Cislo = 2;
    druha->ProvozniSkupina = &jina;
    CMistnost* v = data.NajdiMistnost("5b", 1, 0);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(*druha == *v);
    v->Flags |= MISTNOST_PODLE_SKUPINY;
    EXPECT_FALSE(*v == *druha);
    delete druha;

    CDataTalvek skupiny;
    Skupina(skupiny, 3, 'a');
    Skupina(skupiny, 1);
    Skupina(skupiny, 3, 'b');
    ASSERT_EQ(skupiny.ProvozniSkupiny.Count, 3);
    EXPECT_EQ(skupiny.ProvozniSkupiny.Array.At(0)->Cislo, 1);
    EXPECT_EQ(skupiny.ProvozniSkupiny.Array.At(1)->Index, 'b');
    EXPECT_EQ(skupiny.ProvozniSkupiny.Array.At(2)->Index, 'a');
}

TEST_F(Mistnosti, RadiatorLabelsComeFromThePositionInTheRoom)
{
    CDataTalvek data;
    CProvozniSkupina* ps = Skupina(data, 1);
    CMistnost* m12 = Mistnost(ps, "12", 'b');
    CMistnost* m7 = Mistnost(ps, "7");
    CMistnost* m10 = Mistnost(ps, "12");
    for (int i = 0; i < 3; i++)
        Teleso(m12), Teleso(m7);
    for (int i = 0; i < 10; i++)
        Teleso(m10);
    EXPECT_STREQ(m12->Telesa.Array.At(2)->DejOznaceni(), "12b-03");
    EXPECT_STREQ(m7->Telesa.Array.At(2)->DejOznaceni(), "7-03");
    CTeleso* t9 = m10->Telesa.Array.At(8);
    CTeleso* t10 = m10->Telesa.Array.At(9);
    EXPECT_STREQ(t10->DejOznaceni(), "12-10");
    EXPECT_TRUE(*t9 < *t10);
    EXPECT_TRUE(*t10 > *t9);
    CTeleso cizi;
    EXPECT_STREQ(m10->DejOznaceniTelesa(&cizi), "");

    // The user room number takes the place of number and letter in the report.
    strcpy(m12->UzivatelskeCislo, "A-101");
    Uloha->UzivatelskeCisloMistnosti = 1;
    SestavaNeboOznaceniSpotrebice = 1;
    EXPECT_STREQ(m12->Telesa.Array.At(0)->DejOznaceni(), "a-101-01");
    // The kept label is the room's own whatever the option.
    data.ObnovUkazatele();
    EXPECT_STREQ(m12->Telesa.Array.At(0)->Oznaceni, "12b-01");
    SestavaNeboOznaceniSpotrebice = 0;
    EXPECT_STREQ(m12->Telesa.Array.At(0)->DejOznaceni(), "12b-01");

    // Twelve radiators of 7b after the re-linking; a label longer than the member keeps its
    // first ten characters.
    CMistnost* m7b = Mistnost(ps, "7", 'b');
    for (int i = 0; i < 12; i++)
        Teleso(m7b);
    CMistnost* dlouha = Mistnost(ps, "1234567", 'x');
    for (int i = 0; i < 100; i++)
        Teleso(dlouha);
    data.ObnovUkazatele();
    EXPECT_STREQ(m7b->Telesa.Array.At(0)->Oznaceni, "7b-01");
    EXPECT_STREQ(m7b->Telesa.Array.At(11)->Oznaceni, "7b-12");
    EXPECT_STREQ(dlouha->Telesa.Array.At(0)->Oznaceni, "1234567x-0");
    EXPECT_STREQ(dlouha->Telesa.Array.At(99)->DejOznaceni(), "1234567x-100");
    EXPECT_EQ(m7b->NajdiTeleso("7B-12"), m7b->Telesa.Array.At(11));
}

TEST_F(Mistnosti, LinksNameRoomsByLabelAndGroup)
{
    CDataTalvek data;
    CProvozniSkupina* g1 = Skupina(data, 1);
    CProvozniSkupina* g2 = Skupina(data, 2);
    CMistnost* m1 = Mistnost(g1, "5");
    CMistnost* m2 = Mistnost(g2, "5");
    CVytapejiciMistnost v;
    strcpy(v.Oznaceni, "5");
    EXPECT_TRUE(v.JeMistnost(*m1));
    EXPECT_TRUE(v.JeMistnost(*m2));
    v.CisloSkupiny = 2;
    EXPECT_FALSE(v.JeMistnost(*m1));
    EXPECT_TRUE(v.JeMistnost(*m2));

    CVytapejiciMistnost z;
    z = *m2;
    EXPECT_STREQ(z.Oznaceni, "5");
    EXPECT_EQ(z.CisloSkupiny, 2);
    EXPECT_EQ(z.Podil, 0);
    EXPECT_TRUE(v == z);
}

TEST_F(Mistnosti, LookUpsAndCounts)
{
    CDataTalvek data;
    CProvozniSkupina* ps = Skupina(data, 1);
    CMistnost* m = Mistnost(ps, "12", 'a');
    Mistnost(ps, "5");
    Teleso(m);
    Teleso(m);
    EXPECT_EQ(data.NajdiMistnost("12A"), m);
    EXPECT_EQ(data.NajdiMistnost("12A", 1, 0), nullptr);
    EXPECT_EQ(data.NajdiMistnost("12a", 1, 0), m);
    EXPECT_EQ(ps->NajdiMistnost("  12a "), m);
    EXPECT_EQ(data.NajdiTeleso("12A-02", 1, 0), m->Telesa.Array.At(1));
    EXPECT_EQ(data.NajdiTeleso("12a-02", 2, 0), nullptr);
    EXPECT_EQ(data.PocetMistnosti(), 2);
    EXPECT_EQ(data.PocetTeles(), 2);

    int a, b, c, d;
    CPArray seznam(3, 1, 0);
    seznam.Add(&a);
    seznam.Add(&b);
    seznam.Add(&c);
    EXPECT_EQ(PoradiVSeznamu(seznam, &b), 2);
    EXPECT_EQ(PoradiVSeznamu(seznam, &c), 3);
    EXPECT_EQ(PoradiVSeznamu(seznam, &d), 3);

    m->Telesa.Array.At(0)->Flags = TELESO_ZNACKA_400;
    m->Telesa.Array.At(1)->Flags = TELESO_ZNACKA_400;
    m->Telesa.Array.At(1)->CisloVetve = 3;
    data.ZrusZnackyTeles();
    EXPECT_EQ(m->Telesa.Array.At(0)->Flags, 0u);
    EXPECT_EQ(m->Telesa.Array.At(1)->Flags, (unsigned)TELESO_ZNACKA_400);
}

TEST_F(Mistnosti, DesignLoadsAndFreeArea)
{
    CMistnost m;
    m.Qcm_H = 1000;
    m.Qv_H = 200;
    m.ZapocitatQv = 1;
    m.Pp_H = 1.1;
    m.Qzp_H = 100;
    m.KQzp = 1;
    EXPECT_NEAR(m.DejQZatez_H(), 1220.0, 1e-9);
    EXPECT_NEAR(m.DejQZatez(), 1220.0, 1e-9);

    CMistnost c;
    c.Qcm_C = 800;
    c.Pp_C = 1.2;
    c.Pp_H = 1.0;
    Uloha->RezimVypoctu = 1;
    EXPECT_NEAR(c.DejQZatez_C(), 960.0, 1e-9);
    EXPECT_NEAR(c.DejQZatez(), 800.0, 1e-9);
    Uloha->RezimVypoctu = 0;

    CMistnost n;
    n.Qcm_H = NoValue;
    EXPECT_EQ(n.DejQZatez_H(), 0.0);
    n.Qzp_H = 50;
    n.KQzp = 1;
    EXPECT_EQ(n.DejQZatez_H(), -50.0);

    CMistnost s;
    s.Aup = 10.004;
    s.An1 = 2;
    EXPECT_NEAR(s.DejSv(), 8.0, 1e-9);
    s.Aup = 0;
    EXPECT_EQ(s.DejSv(), 0.0);
    s.Aup = -1;
    EXPECT_EQ(s.DejSv(), NoValue);

    // Heated from another room by text: the whole load comes from there.
    CMistnost z;
    z.Qcm_H = 700;
    strcpy(z.VytapenaZ, "4");
    EXPECT_EQ(z.SumaQzjm(), 700.0);
    EXPECT_EQ(z.SumaQzjm_proc(), 100);
    EXPECT_EQ(z.DejQOdTeles(), 0.0);

    // Area taken over from the plan.
    CMistnost p;
    p.Ap = 12.0;
    p.NastavPlochuPudorysu(0.4);
    EXPECT_EQ(p.Aup, 12.0);
    p.QcmZPlochy = 1;
    p.qcm = 40;
    p.NastavPlochuPudorysu(25);
    EXPECT_EQ(p.Aup, 25.0);
    EXPECT_EQ(p.PlochaKS, 25.0);
    EXPECT_EQ(p.Qcm_H, 1000.0);
    EXPECT_EQ(p.PouzitAup, 1);
}

TEST_F(Mistnosti, RadiatorOutputFollowsTheExponentLaw)
{
    CKUTelesa k;
    Katalog(k);
    struct
    {
        double tw1, dt, ti, f1, f2;
        int q;
    } pripady[] = {
        {75, 15, 20, 1.0, 1.0, 935}, {55, 20, 20, 1.0, 1.0, 377}, {70, 10, 24, 1.0, 1.0, 773},
        {75, 15, 20, 1.1, 0.9, 926}, {15, 15, 10, 1.0, 1.0, 0},   {10, 15, 5, 1.0, 1.0, 0},
        {20, 10, 20, 1.0, 1.0, 0},
    };
    CMistnost m;
    CTeleso* t = new CTeleso;
    m.Telesa.Array.Add(t);
    t->Mistnost = &m;
    t->KatPolozka = &k;
    for (auto& p : pripady) {
        t->tw1_H = p.tw1;
        t->dt_H = p.dt;
        m.ti_H = p.ti;
        t->f1 = p.f1;
        t->f2 = p.f2;
        EXPECT_EQ(t->Dej_QTr_T(), p.q) << p.tw1 << "/" << p.dt << "/" << p.ti;
        EXPECT_EQ(t->Dej_QTr(0), p.q);
    }
    t->f1 = t->f2 = 1.0;

    // Cooling: a mean difference below the room's against a nominal one below it too.
    t->tw1_C = 16;
    t->dt_C = 2;
    m.ti_C = 26;
    EXPECT_EQ(t->Dej_QTr_Ch(), 576);
    EXPECT_EQ(t->Dej_QTr(1), 576);
    EXPECT_EQ(m.SumaQTr(1), 576.0);
    EXPECT_EQ(m.SumaQTn(), 1000.0);

    // Without a catalogue entry there is no output.
    t->KatPolozka = nullptr;
    EXPECT_EQ(t->Dej_QTr_T(), 0);
    strcpy(t->KatUdaje.Soubor, "vemtra2.p70");
    EXPECT_EQ(t->Dej_QTr_Ch(), 0);
}

namespace {
class VetevSPriznaky : public CVetev
{
public:
    unsigned Priznaky = 0;
    unsigned Dej_Priznaky() override { return Priznaky; }
};
class UlohaSVetvi : public CUloha
{
public:
    VetevSPriznaky Vetev;
    CAbstractVetev* Dej_Vetev(int cislo, char pismeno) override
    {
        return cislo == 4 && pismeno == 'a' ? &Vetev : nullptr;
    }
};
} // namespace

TEST_F(Mistnosti, ABranchNotUsedInAModeGivesNoOutputInIt)
{
    UlohaSVetvi uloha;
    CUloha* puvodni = Uloha;
    Uloha = &uloha;
    CKUTelesa k;
    Katalog(k);
    CMistnost m;
    m.ti_C = 26;
    CTeleso* t = new CTeleso;
    m.Telesa.Array.Add(t);
    t->Mistnost = &m;
    t->KatPolozka = &k;
    t->tw1_C = 16;
    t->dt_C = 2;
    t->CisloVetve = 4;
    t->IndexVetve = 'a';
    uloha.Vetev.Priznaky = 0x20;
    EXPECT_EQ(t->Dej_QTr(1), 0);
    EXPECT_EQ(t->Dej_QTr(0), 935);
    uloha.Vetev.Priznaky = 0x40;
    EXPECT_EQ(t->Dej_QTr(1), 576);
    EXPECT_EQ(t->Dej_QTr(0), 0);
    Uloha = puvodni;
}

TEST_F(Mistnosti, RequiredRadiatorOutputsShareTheUncoveredDemand)
{
    struct
    {
        double a, b;
        unsigned znackaA;
        double ocekA, ocekB;
    } pripady[] = {
        {300, 100, 0, 600, 200},
        {NoValue, 0, 0, 400, 400},
        {300, 100, TELESO_Z_KATALOGU, 300, 200},
    };
    for (auto& p : pripady) {
        CMistnost m;
        m.Qcm_H = 800;
        CTeleso* a = Teleso(&m, p.a);
        CTeleso* b = Teleso(&m, p.b);
        a->Flags = p.znackaA;
        m.Update_QTp(0);
        EXPECT_NEAR(a->QTp_H, p.ocekA, 1e-9) << p.a << " " << p.b;
        EXPECT_NEAR(b->QTp_H, p.ocekB, 1e-9) << p.a << " " << p.b;
    }
    CMistnost mala;
    mala.Qcm_H = 30;
    CTeleso* t = Teleso(&mala, 500);
    mala.Update_QTp(0);
    EXPECT_EQ(t->QTp_H, 50.0);
    mala.Qcm_H = -100;
    mala.Update_QTp(0);
    EXPECT_EQ(t->QTp_H, 50.0);

    CMistnost chl;
    chl.Qcm_C = -300;
    CTeleso* c1 = Teleso(&chl);
    CTeleso* c2 = Teleso(&chl);
    chl.Update_QTp_C(0);
    EXPECT_EQ(c1->QTp_C, -150.0);
    EXPECT_EQ(c2->Flags & TELESO_CHLADI, 0u);
    chl.Qcm_C = 300;
    chl.Update_QTp_C(0);
    EXPECT_EQ(c1->QTp_C, 150.0);
    EXPECT_EQ(c2->Flags & TELESO_CHLADI, (unsigned)TELESO_CHLADI);
}

TEST_F(Mistnosti, LinksAreResolvedCleanedAndGiveTheHeatFlows)
{
    CDataTalvek data;
    CProvozniSkupina* ps = Skupina(data, 3, 'c');
    CMistnost* x = Mistnost(ps, "1", 0, 1000);
    CMistnost* s = Mistnost(ps, "2", 0, 1234);
    CMistnost* r = Mistnost(ps, "3");
    CMistnost* q = Mistnost(ps, "4");
    CMistnost* w = Mistnost(ps, "6");
    Vazba(s, "1", -1, 0, 33);
    Vazba(r, "9");
    strcpy(q->VytapenaZ, "1");
    strcpy(w->VytapenaZ, "1");
    Vazba(w, "1");
    strcpy(r->VytapenaZ, "77");
    data.Update_vazby();

    ASSERT_EQ(s->VytapejiciMistnosti.Count, 1);
    EXPECT_EQ(s->VytapejiciMistnosti.Array.At(0)->CisloSkupiny, 3);
    EXPECT_EQ(s->VytapejiciMistnosti.Array.At(0)->IndexSkupiny, 'c');
    EXPECT_EQ(s->VytapejiciMistnosti.Array.At(0)->Qzjm, 407.0);
    EXPECT_EQ(r->VytapejiciMistnosti.Count, 0);
    EXPECT_STREQ(r->VytapenaZ, "");
    ASSERT_EQ(q->VytapejiciMistnosti.Count, 1);
    EXPECT_STREQ(q->VytapejiciMistnosti.Array.At(0)->Oznaceni, "1");
    EXPECT_EQ(q->VytapejiciMistnosti.Array.At(0)->Podil, 0);
    EXPECT_STREQ(q->VytapenaZ, "");
    EXPECT_EQ(w->VytapejiciMistnosti.Count, 1);

    // S gives a third of its 1234 W through its link; Q and W hold links with no share.
    ASSERT_EQ(x->DodavaDo.Count, 3);
    EXPECT_STREQ(x->DodavaDo.At(0)->Oznaceni, "2");
    EXPECT_EQ(x->DodavaDo.At(0)->Qzjm, 407.0);
    EXPECT_EQ(x->Qdjm, 407.0);
    EXPECT_STREQ(x->DejTextDodavaDo(), "více");
    EXPECT_STREQ(s->DejTextVytapenaZ(), "1");
    EXPECT_EQ(s->SumaQzjm(), 407.0);
    EXPECT_EQ(s->SumaQzjm_proc(), 33);

    // Required output of X: its own load plus what it gives away.
    Teleso(x);
    data.Update_QTp(0);
    EXPECT_EQ(x->Telesa.Array.At(0)->QTp_H, 1407.0);
    EXPECT_EQ(data.SumaQTp(), 1407.0);
}

TEST_F(Mistnosti, RadiatorCopyKeepsTheStoredCarriedValues)
{
    CTeleso z;
    z.VolbaA = 3;
    z.VolbaB = 9;
    z.VolbaE = 4;
    z.HodnotaE = 1.5;
    z.HodnotaF = 2.5;
    z.HodnotaG = 3.5;
    z.HodnotaH = 4.5;
    memcpy(z.TextD, "ab\0cd", 6);
    strcpy(z.TextE, "text E");
    strcpy(z.TextF, "text F");
    z.QTp_H = 750;
    z.Flags = 0x1004;
    z.CisloVetve = 2;
    strcpy(z.KatUdaje.Soubor, "vemtra2.p70");
    CTeleso c;
    c.VolbaB = 1;
    c = z;
    EXPECT_EQ(c.VolbaA, 3);
    EXPECT_EQ(c.VolbaE, 4);
    EXPECT_EQ(c.HodnotaE, 1.5);
    EXPECT_EQ(c.HodnotaH, 4.5);
    EXPECT_EQ(memcmp(c.TextD, "ab\0cd", 6), 0);
    EXPECT_STREQ(c.TextE, "text E");
    EXPECT_STREQ(c.TextF, "text F");
    EXPECT_EQ(c.HodnotaF, NoValue);
    EXPECT_EQ(c.HodnotaG, NoValue);
    EXPECT_EQ(c.VolbaB, 1);
    EXPECT_EQ(c.QTp_H, 750.0);
    EXPECT_EQ(c.Flags, 0x1004u);
    EXPECT_EQ(c.CisloVetve, 2);
    EXPECT_STREQ(c.KatUdaje.Soubor, "vemtra2.p70");
}

TEST_F(Mistnosti, RoomAndGroupCopies)
{
    CMistnost z;
    strcpy(z.Cislo, "8");
    z.Flags = MISTNOST_DUPLIKUJE_SE | MISTNOST_PUDORYS | 0x2000;
    z.VolbaL = 5;
    z.HodnotaF = 9.0;
    z.GbXmlID = "space-8";
    z.Qcm_H = 1500;
    CTeleso* t = Teleso(&z, 700);
    t->Flags = TELESO_ZNACKA_40 | TELESO_ZNACKA_200 | TELESO_ZNACKA_400 | TELESO_TOPI;
    Vazba(&z, "7", 2, 0, 50);
    COkno* o = new COkno;
    strcpy(o->Oznaceni, "O1");
    o->HodnotaB = 1.25;
    z.Okna.Array.Add(o);
    z.Panely.Array.Add(new CPanel);
    CKlimaSystem* ks = new CKlimaSystem;
    ks->Plocha = 4.0;
    z.KlimaSystemy.Array.Add(ks);

    CMistnost c;
    c.GbXmlID = "jine";
    c = z;
    EXPECT_EQ(c.Flags, 0x2000u);
    EXPECT_EQ(c.VolbaL, 0);
    EXPECT_EQ(c.HodnotaF, 0.7);
    EXPECT_EQ(std::string((const char*)c.GbXmlID), "jine");
    EXPECT_EQ(c.Qcm_H, 1500.0);
    ASSERT_EQ(c.Telesa.Count, 1);
    EXPECT_EQ(c.Telesa.Array.At(0)->Flags, (unsigned)TELESO_TOPI);
    EXPECT_EQ(c.Telesa.Array.At(0)->Mistnost, &c);
    EXPECT_STREQ(c.Telesa.Array.At(0)->Oznaceni, "8-01");
    EXPECT_EQ(c.Panely.Count, 0);
    ASSERT_EQ(c.KlimaSystemy.Count, 1);
    EXPECT_EQ(c.KlimaSystemy.Array.At(0)->Mistnost, &c);
    EXPECT_EQ(c.SumaAks(), 4.0);
    ASSERT_EQ(c.Okna.Count, 1);
    EXPECT_EQ(c.Okna.Array.At(0)->HodnotaB, 1.25);
    ASSERT_EQ(c.VytapejiciMistnosti.Count, 1);
    EXPECT_EQ(c.VytapejiciMistnosti.Array.At(0)->Podil, 50);
    EXPECT_EQ(c.VytapejiciMistnosti.Array.At(0)->CisloSkupiny, 2);

    // Without the duplication mark the panels come along.
    z.Flags = 0;
    CMistnost d(z);
    EXPECT_EQ(d.Panely.Count, 1);
    EXPECT_EQ(d.Panely.Array.At(0)->Mistnost, &d);

    CProvozniSkupina g;
    g.tw1_H = 70;
    g.tw2_H = 50;
    g.dt_H = 15;
    CProvozniSkupina h(g);
    EXPECT_EQ(h.dt_H, 20.0);
}

TEST_F(Mistnosti, CopyThenRelinkGivesTheSameLinksAsTheOriginal)
{
    CDataTalvek data;
    data.Udaj07 = 17;
    CProvozniSkupina* a = Skupina(data, 1);
    CProvozniSkupina* b = Skupina(data, 2, 'b');
    CMistnost* a1 = Mistnost(a, "1", 0, 900);
    CMistnost* a2 = Mistnost(a, "2", 'a', 1200);
    CMistnost* b1 = Mistnost(b, "1", 0, 600);
    Mistnost(b, "3", 0, 400);
    Teleso(a1, 300);
    Teleso(a1, 600);
    Teleso(a2);
    Teleso(b1, 100);
    Vazba(a2, "1", -1, 0, 25);
    Vazba(b1, "2a", 1, 0, 40);
    strcpy(b->Mistnosti.Array.At(1)->VytapenaZ, "1");
    data.ObnovUkazatele();
    std::string original = Vypis(data);
    EXPECT_NE(original.find("V 2a 1- Qzjm=240.000 40% -> 2"), std::string::npos) << original;
    // The heated-from text became a link without a share.
    EXPECT_NE(original.find("V 1 2b Qzjm=0.000 0% -> 1"), std::string::npos) << original;
    EXPECT_NE(original.find("T 2a-01 of 2 QTp=1140.000"), std::string::npos) << original;

    CDataTalvek kopie;
    kopie = data;
    EXPECT_EQ(Vypis(kopie), original);
    EXPECT_EQ(kopie.Udaj07, 17);
    EXPECT_TRUE(UkazateleUvnitr(kopie));
    // No pointer of the copy leads back into the original.
    CMistnost* k1 = kopie.NajdiMistnost("1", 2, 'b');
    ASSERT_NE(k1, nullptr);
    EXPECT_NE(k1, b1);
    EXPECT_EQ(k1->VytapejiciMistnosti.Array.At(0)->Mistnost, kopie.NajdiMistnost("2a", 1, 0));
    EXPECT_EQ(k1->Telesa.Array.At(0)->Mistnost, k1);

    // Re-linking the copy again changes nothing.
    kopie.ObnovUkazatele();
    EXPECT_EQ(Vypis(kopie), original);
}

TEST_F(Mistnosti, ChecksOverTheRoomData)
{
    CDataTalvek data;
    EXPECT_EQ(data.ZapornaSv(), 0);
    EXPECT_EQ(data.MaKlimaSystemy(), 0);
    CProvozniSkupina* ps = Skupina(data, 1);
    CMistnost* m = Mistnost(ps, "1");
    m->Aup = 5;
    EXPECT_EQ(data.ZapornaSv(), 0);
    Teleso(m)->Sn2 = 6;
    EXPECT_EQ(data.ZapornaSv(), 1);
    m->Aup = NoValue;
    EXPECT_EQ(data.ZapornaSv(), 1);
    m->KlimaSystemy.Array.Add(new CKlimaSystem);
    EXPECT_EQ(data.MaKlimaSystemy(), 1);
    EXPECT_EQ(m->JeTopeni(), 0);
    m->Telesa.Array.At(0)->Flags |= TELESO_TOPI;
    EXPECT_EQ(m->JeTopeni(), 1);
    EXPECT_EQ(m->JeChlazeni(), 0);

    // Panels by catalogue type: a panel left out of the material totals and one without a
    // type do not count.
    CKUPanelGIH typ, jiny;
    typ.Nazev = "Viduz 600";
    jiny.Nazev = "Viduz 1200";
    CPanel* p[5];
    for (int i = 0; i < 5; i++)
        m->Panely.Array.Add(p[i] = new CPanel);
    p[0]->Polozka = &typ;
    p[1]->Polozka = &typ;
    p[2]->Polozka = &typ;
    p[2]->Priznaky |= CPanel::BEZ_MATERIALU;
    p[3]->Polozka = &jiny;
    EXPECT_EQ(m->PocetPanelu("Viduz 600"), 2);
    EXPECT_EQ(m->PocetPanelu("Viduz 1200"), 1);
    EXPECT_EQ(m->PocetPanelu("Viduz"), 0);
    p[3]->Id = 14;
    EXPECT_EQ(data.NajdiPanel(14), p[3]);
    EXPECT_EQ(data.NajdiPanel(15), nullptr);
}

// Output of the loop sections connected to one id: heating or cooling output of both section
// lists of every area; an id nobody carries gives 0.
TEST_F(Mistnosti, OutputOfTheLoopSectionsOfAConnection)
{
    CDataTalvek data;
    CProvozniSkupina* ps = Skupina(data, 1);
    CMistnost* m1 = Mistnost(ps, "1");
    CMistnost* m2 = Mistnost(ps, "2");
    auto usek = [](CMistnost* m, int druh, int id, double qh, double qc) {
        if (m->Plochy.Count == 0) m->Plochy.Array.Add(new CPlocha);
        CUsekSmy* u = new CUsekSmy;
        u->IDSmycky = id;
        u->hodnota_2 = qh;
        u->hodnota_3 = qc;
        (druh == 0 ? m->Plochy.Array.At(0)->Useky0 : m->Plochy.Array.At(0)->Useky1).Array.Add(u);
    };
    usek(m1, 0, 7, 120.4, 30.0);
    usek(m1, 1, 7, 80.3, 20.2);
    usek(m2, 0, 7, 50.0, 10.0);
    usek(m2, 1, 8, 999.0, 999.0);
    usek(m2, 1, 7, NoValue, NoValue);
    EXPECT_EQ(251, data.SumaQUsekuSmycek(7, 0));  // 120.4 + 80.3 + 50 = 250.7
    EXPECT_EQ(60, data.SumaQUsekuSmycek(7, 1));   // 30 + 20.2 + 10
    EXPECT_EQ(60, data.SumaQUsekuSmycek(7, 5));
    EXPECT_EQ(0, data.SumaQUsekuSmycek(9, 0));
}

// Whether the heated-room links of an imported group differ from the job's: by count, by a
// link without an equal one, by the heated-from text of a room without links.
TEST_F(Mistnosti, ChangedLinksOfAnImportedGroup)
{
    CDataTalvek data;
    CProvozniSkupina* ps = Skupina(data, 1);
    CMistnost* j = Mistnost(ps, "3");
    Mistnost(ps, "4");
    auto vazba = [](CMistnost* m, const char* oznaceni, int skupina) {
        CVytapejiciMistnost* v = new CVytapejiciMistnost;
        strcpy(v->Oznaceni, oznaceni);
        v->CisloSkupiny = skupina;
        m->VytapejiciMistnosti.Array.Add(v);
    };
    vazba(j, "4", -1);

    // V9 records.
    {
        CProvozniSkupinaV9 g;
        CMistnostV9* r = new CMistnostV9;
        strcpy(r->Cislo, "3");
        g.Mistnosti.Array.Add(r);
        auto vazbaV9 = [r](const char* oznaceni, int skupina) {
            CVytapejiciMistnostV9* v = new CVytapejiciMistnostV9;
            strcpy(v->Oznaceni, oznaceni);
            v->CisloSkupiny = skupina;
            r->VytapejiciMistnosti.Array.Add(v);
        };
        vazbaV9("4", 1);
        EXPECT_EQ(0, ps->ZmenilyseVazbyV9(&g));  // the job's link gives no group
        vazbaV9("5", -1);
        EXPECT_EQ(1, ps->ZmenilyseVazbyV9(&g));  // two links against one
        r->VytapejiciMistnosti.Array.Delete(1);
        strcpy(r->VytapejiciMistnosti.Array.At(0)->Oznaceni, "6");
        EXPECT_EQ(1, ps->ZmenilyseVazbyV9(&g));  // no equal link
        // A room the job does not have is passed over.
        strcpy(r->Cislo, "99");
        EXPECT_EQ(0, ps->ZmenilyseVazbyV9(&g));
    }
    // V10 archive: a room without links and its heated-from text.
    {
        CMistnost* k = ps->NajdiMistnost("4");
        ASSERT_NE(nullptr, k);
        strcpy(k->VytapenaZ, "4");
        CDataV10_ProvozniSkupina g;
        CDataV10_Mistnost* r = new CDataV10_Mistnost;
        r->Cislo = "4";
        r->VytapenaZ = "4";
        g.Mistnosti.Array.Add(r);
        EXPECT_EQ(0, ps->ZmenilyseVazbyV10(&g));
        r->VytapenaZ = "5";
        EXPECT_EQ(1, ps->ZmenilyseVazbyV10(&g));
        r->VytapenaZ = "";
        EXPECT_EQ(0, ps->ZmenilyseVazbyV10(&g));  // nothing to compare: passed over
        // Links with groups: equal only in the same group when both give one.
        r->Cislo = "3";
        CDataV10_VytapejiciMistnost* v = new CDataV10_VytapejiciMistnost;
        v->Oznaceni = "4";
        v->CisloSkupiny = 2;
        r->VytapejiciMistnosti.Pridej(v);
        EXPECT_EQ(0, ps->ZmenilyseVazbyV10(&g));
        j->VytapejiciMistnosti.Array.At(0)->CisloSkupiny = 1;
        EXPECT_EQ(1, ps->ZmenilyseVazbyV10(&g));
    }
}
