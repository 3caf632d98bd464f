// Job services: the floor-heating engine and its loop calculation, radiators placed by room
// designation, rooms taken out, plan consumers deleted, the loop identifier test of a room,
// the branch duplication with its rooms, the radiator export for the CAD program and the
// dialog operations and removals.
#include <limits.h>
#include <math.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "CallStack.h"
#include "DataTalvek.h"
#include "Globals.h"
#include "KUVentil.h"
#include "KlimaSystem.h"
#include "Plocha.h"
#include "Podlahovka.h"
#include "Pramlo.h"
#include "Prubeh.h"
#include "Uloha.h"
#include "XVentil.h"
#include "afxseams.h"
#include "model_test_util.h"

namespace {

// Message boxes recorded with their button kind; Yes/No questions get the answer set here.
struct Otazky
{
    static std::vector<std::string>& Texty()
    {
        static std::vector<std::string> t;
        return t;
    }
    static std::vector<UINT>& Druhy()
    {
        static std::vector<UINT> d;
        return d;
    }
    static int& Odpoved()
    {
        static int o = IDYES;
        return o;
    }
    static int Handler(HWND, LPCSTR text, LPCSTR, UINT typ)
    {
        Texty().push_back(text ? text : "");
        Druhy().push_back(typ);
        return (typ & 0xF) == MB_YESNO ? Odpoved() : IDOK;
    }
    Otazky() : m_scope(Handler)
    {
        Texty().clear();
        Druhy().clear();
        Odpoved() = IDYES;
    }
    AfxMessageBoxHandlerScope m_scope;
};

class SluzbyTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_zasobnik.reset(new CCallStack);
        m_puvodni = Uloha;
        u.reset(new CUloha);
        Uloha = u.get();
        m_chlazeni = VychoziVetve.Chlazeni;
        m_kresleni = VychoziVetve.RezimKresleni;
        VychoziVetve.Chlazeni = 0;
        VychoziVetve.RezimKresleni = 0;
    }
    void TearDown() override
    {
        VychoziVetve.Chlazeni = m_chlazeni;
        VychoziVetve.RezimKresleni = m_kresleni;
        u.reset();
        Uloha = m_puvodni;
        Podlahovka_NastavCestuProTest(nullptr);
        m_zasobnik.reset();
        ModelTest::TearDown();
    }

    CProvozniSkupina* Skupina(int cislo, char index)
    {
        CProvozniSkupina* ps = new CProvozniSkupina;
        ps->Cislo = cislo;
        ps->Index = index;
        u->DataTalvek.ProvozniSkupiny.Add(ps);
        return ps;
    }
    static CMistnost* Mistnost(CProvozniSkupina* ps, const char* cislo, char index = 0)
    {
        CMistnost* m = new CMistnost;
        strcpy(m->Cislo, cislo);
        m->Index = index;
        m->ti_H = 20.0;
        ps->PridejMistnost(m);
        return m;
    }
    static CTeleso* Teleso(CMistnost* m)
    {
        CTeleso* t = new CTeleso;
        t->Mistnost = m;
        m->Telesa.Array.Add(t);
        m->PocetTeles = m->Telesa.Count;
        return t;
    }
    static CPlocha* Plocha(CMistnost* m)
    {
        CPlocha* p = new CPlocha;
        p->Mistnost = m;
        m->Plochy.Array.Add(p);
        return p;
    }
    static CSmycka* Smycka(CPlocha* p, int id)
    {
        CSmycka* s = new CSmycka;
        s->ID = id;
        s->plocha = p;
        p->Smycky.Array.Add(s);
        return s;
    }
    static CUsekSmy* UsekSmycky(CPlocha* p, int privod, int id, int idSmycky)
    {
        CUsekSmy* s = new CUsekSmy;
        s->ID = id;
        s->IDSmycky = idSmycky;
        (privod ? p->Useky1 : p->Useky0).Array.Add(s);
        return s;
    }
    // A branch of the job with one supply section per consumer given.
    CVetev* Vetev(int cislo, int typ = 0)
    {
        CVetev* v = new CVetev;
        v->cislo = cislo;
        v->typ = typ;
        u->Vetve.Array.Add(v);
        return v;
    }
    static CUsek* Usek(CVetev* v, int cislo, CSpotrebic* s = nullptr)
    {
        CUsek* x = new CUsek;
        x->cislo = cislo;
        x->Vetev = v;
        x->Spotrebic = s;
        if (s) s->usek = x;
        v->PrivodniUseky.Array.Add(x);
        return x;
    }
    static CSpotrebic* SpotrebicTelesa(CTeleso* t, const char* oznaceni = "")
    {
        CSpotrebic* s = new CSpotrebic;
        s->typ = 1;
        s->teleso = t;
        strcpy(s->oznaceni, oznaceni);
        return s;
    }

    std::unique_ptr<CUloha> u;

private:
    CUloha* m_puvodni = nullptr;
    int m_chlazeni = 0, m_kresleni = 0;
    std::unique_ptr<CCallStack> m_zasobnik;
};

std::string Slozka(const char* relativni)
{
    return CestaUProgramu(relativni);
}

// ---- Floor-heating engine ------------------------------------------------------------------

TEST_F(SluzbyTest, EngineIsLoadedOnceByFullPathFromTheSharedFolder)
{
    Otazky boxy;
    char cesta[MAX_PATH] = "";
    Podlahovka_DejCestu(cesta, sizeof cesta);
    // The tests run in their own folder beside the program folders: the engine's path is the
    // shared folder beside it.
    EXPECT_EQ(0, lstrcmpiA(cesta, Slozka("..\\spolecne\\Pramlo.DLL").c_str())) << cesta;

    HMODULE a = u->Dej_ModulPodlahovehoTopeni(0);
    ASSERT_NE(a, (HMODULE)NULL);
    EXPECT_EQ(a, u->Dej_ModulPodlahovehoTopeni(0));
    EXPECT_EQ(a, hPramloDLL);
    char nactena[MAX_PATH] = "";
    GetModuleFileNameA(a, nactena, MAX_PATH);
    EXPECT_EQ(0, lstrcmpiA(nactena, cesta)) << nactena;
    // A nonzero argument answers 0 even with the engine loaded.
    EXPECT_EQ((HMODULE)NULL, u->Dej_ModulPodlahovehoTopeni(1));
    EXPECT_TRUE(boxy.Texty().empty());
    // One load: a single free unloads the library.
    Podlahovka_Uvolni();
    EXPECT_EQ((HMODULE)NULL, GetModuleHandleA(cesta));
}

TEST_F(SluzbyTest, MissingEngineGivesTheMessageAtEveryCallAndLeavesTheJob)
{
    Otazky boxy;
    Podlahovka_NastavCestuProTest("C:\\neni\\spolecne\\Pramlo.DLL");
    CMistnost* m = Mistnost(Skupina(1, 0), "101");
    CSmycka* s = Smycka(Plocha(m), 4);
    s->As = 10.0;
    s->tw1 = 40.0;
    s->sigma = 5.0;
    s->QAs = 123.0;

    EXPECT_EQ((HMODULE)NULL, u->Dej_ModulPodlahovehoTopeni(0));
    EXPECT_EQ((HMODULE)NULL, u->Dej_ModulPodlahovehoTopeni(0));
    EXPECT_EQ(0, VypocetSmycek(u.get()));
    ASSERT_EQ(3u, boxy.Texty().size());
    for (const std::string& t : boxy.Texty()) EXPECT_EQ("Spuštění Pramlo.DLL bylo neuspěšné.", t);
    EXPECT_EQ(123.0, s->QAs);
    EXPECT_EQ((HMODULE)NULL, hPramloDLL);
}

// The job's loop-spacing view opens the engine's view over the job's loops, with the parameter
// passed on; an engine without the export is refused with its message and freed.
TEST_F(SluzbyTest, LoopSpacingViewShowsTheJobsLoops)
{
    Otazky boxy;
    CSmycka* s = Smycka(Plocha(Mistnost(Skupina(1, 0), "101")), 4);
    s->As = 10.0;
    s->tw1 = 40.0;
    s->sigma = 5.0;
    s->QAs = 123.0;
    u->ZobrazitRozteceSmycky(3);
    ASSERT_EQ(1u, boxy.Texty().size());
    const std::string& t = boxy.Texty()[0];
    EXPECT_EQ(0u, t.find("Rozteče smyček (3)")) << t;
    EXPECT_NE(std::string::npos, t.find("smyčka " + std::to_string(s->ID) + ": As = 10")) << t;
    Podlahovka_Uvolni();

    const std::string cizi = Slozka("..\\spolecne\\Dunvera.DLL");
    Podlahovka_NastavCestuProTest(cizi.c_str());
    u->ZobrazitRozteceSmycky(3);
    ASSERT_EQ(2u, boxy.Texty().size());
    EXPECT_EQ("Funkce GetProcAddress-MakeWith nebyla úspěšná", boxy.Texty()[1]) << boxy.Texty()[0];
    EXPECT_EQ((HMODULE)NULL, hPramloDLL);
}

TEST_F(SluzbyTest, EngineWithoutTheCalculationExportIsFreed)
{
    Otazky boxy;
    // Another library of the shared folder stands for an engine without the export.
    const std::string cizi = Slozka("..\\spolecne\\Dunvera.DLL");
    Podlahovka_NastavCestuProTest(cizi.c_str());
    CSmycka* s = Smycka(Plocha(Mistnost(Skupina(1, 0), "101")), 4);
    s->QAs = 77.0;
    EXPECT_EQ(0, VypocetSmycek(u.get()));
    ASSERT_EQ(1u, boxy.Texty().size());
    EXPECT_EQ("Funkce GetProcAddress-Vypocet nebyla úspěšná", boxy.Texty()[0]);
    EXPECT_EQ((HMODULE)NULL, hPramloDLL);
    EXPECT_EQ((HMODULE)NULL, GetModuleHandleA(cizi.c_str()));
    EXPECT_EQ(77.0, s->QAs);
}

TEST_F(SluzbyTest, EngineCalculatesTheLoopsByTheHeatingCharacteristic)
{
    Otazky boxy;
    CMistnost* m = Mistnost(Skupina(1, 0), "101");
    CPlocha* p = Plocha(m);
    CSmycka* s = Smycka(p, 4);
    s->As = 10.0;
    s->tw1 = 40.0;
    s->sigma = 5.0;
    // A loop whose return is no warmer than the room gives nothing.
    CSmycka* studena = Smycka(p, 5);
    studena->As = 8.0;
    studena->tw1 = 24.0;
    studena->sigma = 5.0;
    studena->QAs = 99.0;

    ASSERT_EQ(1, VypocetSmycek(u.get()));
    // By hand: dThetaH = 5 / ln(20 / 15) = 5 / 0.2876821 = 17.38029 K;
    // q = 6.7 * 17.38029 = 116.4480 W/m²; QAs = 10 m² * q = 1164.480 W;
    // M = 1164.480 * 3600 / (4186 * 5) = 200.2928 kg/h.
    EXPECT_NEAR(1164.480, s->QAs, 0.01);
    EXPECT_NEAR(200.2928, s->M, 0.001);
    EXPECT_EQ(0.0, studena->QAs);
    EXPECT_TRUE(boxy.Texty().empty());
}

TEST_F(SluzbyTest, EngineRefusesAnExchangeSetOfAnotherSize)
{
    HMODULE h = u->Dej_ModulPodlahovehoTopeni(0);
    ASSERT_NE(h, (HMODULE)NULL);
    PramloVypocet vypocet = reinterpret_cast<PramloVypocet>(GetProcAddress(h, PRAMLO_VYPOCET));
    ASSERT_NE(vypocet, nullptr);
    structPramloSmycka s = {};
    s.As = 1.0;
    s.tw1 = 35.0;
    s.sigma = 5.0;
    s.ti = 20.0;
    structPramloData data = {(int)sizeof(structPramloData) + 4, 1, &s};
    EXPECT_EQ(0, vypocet(&data));
    EXPECT_EQ(0.0, s.q);
    EXPECT_EQ(0, vypocet(nullptr));
    // By hand: 5 / ln(15 / 10) = 12.33152 K; q = 6.7 * 12.33152 = 82.6212 W/m²; the surface
    // 20 + (82.6212 / 8.92)^(1 / 1.1) = 20 + exp(ln 9.26247 / 1.1) = 20 + exp(2.225971 / 1.1)
    // = 20 + exp(2.023610) = 20 + 7.389056 * 1.023891 = 27.5656 °C.
    data.Velikost = sizeof data;
    EXPECT_EQ(1, vypocet(&data));
    EXPECT_NEAR(82.6212, s.q, 0.001);
    EXPECT_NEAR(27.5656, s.tpm, 0.0005);
    EXPECT_EQ(0, s.Stav);
}

// ---- Placing radiators -------------------------------------------------------------------------

TEST_F(SluzbyTest, RadiatorByDesignationCreatesTheRoomInGroup999)
{
    Otazky boxy;
    CProvozniSkupina* ps = Skupina(999, 0);
    ps->tw1_H = 70.0;
    ps->dt_H = 15.0;
    AfxModalAnswerScope vyber(IDD_TELESA_TALVEK, IDOK);

    CTeleso* t = u->PridejTeleso("105b");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(1, ps->Mistnosti.Count);
    CMistnost* m = ps->Mistnosti.Array.At(0);
    EXPECT_STREQ("105", m->Cislo);
    EXPECT_STREQ("105", m->UzivatelskeCislo);
    EXPECT_EQ('b', m->Index);
    EXPECT_EQ(1, m->Podlazi);
    EXPECT_EQ(VychoziTeplotaMistnosti, m->ti_H);
    EXPECT_EQ(1, m->VolbaC);
    EXPECT_EQ(1, m->VolbaI);
    ASSERT_EQ(1, m->Telesa.Count);
    EXPECT_EQ(t, m->Telesa.Array.At(0));
    EXPECT_EQ(1, m->PocetTeles);
    EXPECT_EQ(m, t->Mistnost);
    EXPECT_STREQ("105b-01", t->Oznaceni);
    EXPECT_EQ(70.0, t->tw1_H);
    EXPECT_EQ(15.0, t->dt_H);
    // Nothing else heats the room and it has no demand: the least required output.
    EXPECT_EQ(50.0, t->QTp_H);
    EXPECT_TRUE(t->Flags & TELESO_TOPI);
    EXPECT_FALSE(t->Flags & TELESO_CHLADI);
    EXPECT_EQ(1, vyber.Count());
    EXPECT_TRUE(boxy.Texty().empty());
}

TEST_F(SluzbyTest, RadiatorDesignationsAndTheirRooms)
{
    struct Pripad
    {
        const char* oznaceni;
        const char* cislo;
        char pismeno;
        int podlazi;
    } pripady[] = {
        {"B", "", 'b', 0},        // a letter alone: no number, storey 0
        {"1203", "1203", 0, 12},  // longer than three characters: the first two digits
        {"7", "7", 0, 7},
        {"12A", "12", 'a', 1},    // turned to lower case
    };
    for (const Pripad& p : pripady)
    {
        Otazky boxy;
        u.reset(new CUloha);
        Uloha = u.get();
        CProvozniSkupina* ps = Skupina(999, 0);
        AfxModalAnswerScope vyber(IDD_TELESA_TALVEK, IDOK);
        ASSERT_NE(u->PridejTeleso(p.oznaceni), nullptr) << p.oznaceni;
        ASSERT_EQ(1, ps->Mistnosti.Count) << p.oznaceni;
        CMistnost* m = ps->Mistnosti.Array.At(0);
        EXPECT_STREQ(p.cislo, m->Cislo) << p.oznaceni;
        EXPECT_EQ(p.pismeno, m->Index) << p.oznaceni;
        EXPECT_EQ(p.podlazi, m->Podlazi) << p.oznaceni;
    }
}

TEST_F(SluzbyTest, TwoLettersOrCancelCreateNothing)
{
    Otazky boxy;
    CProvozniSkupina* ps = Skupina(999, 0);
    {
        AfxModalAnswerScope vyber(IDD_TELESA_TALVEK, IDOK);
        EXPECT_EQ(nullptr, u->PridejTeleso("105bc"));
        EXPECT_EQ(0, vyber.Count());
    }
    ASSERT_EQ(1u, boxy.Texty().size());
    EXPECT_EQ("Pro označení místnosti je možné zadat jen 1 písmeno v rozsahu 'a' - 'z'", boxy.Texty()[0]);
    EXPECT_EQ(nullptr, u->PridejTeleso(""));
    {
        AfxModalAnswerScope vyber(IDD_TELESA_TALVEK, IDCANCEL);
        EXPECT_EQ(nullptr, u->PridejTeleso("105"));
        EXPECT_EQ(1, vyber.Count());
    }
    EXPECT_EQ(0, ps->Mistnosti.Count);
    EXPECT_EQ(1, u->DataTalvek.ProvozniSkupiny.Count);
}

TEST_F(SluzbyTest, RadiatorGoesIntoTheChosenRoom)
{
    CMistnost* m = Mistnost(Skupina(3, 'a'), "12");
    Teleso(m);
    AfxModalAnswerScope vyber(IDD_TELESA_TALVEK, IDOK,
                              [](CDialog*, void* data, void* kontext) {
                                  static_cast<structVyberTelesaTalvek*>(data)->Vysledek = kontext;
                              },
                              m);
    CTeleso* t = u->PridejTeleso("12");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(2, m->Telesa.Count);
    EXPECT_EQ(2, m->PocetTeles);
    EXPECT_STREQ("12-02", t->Oznaceni);
    EXPECT_EQ(nullptr, u->DataTalvek.NajdiProvozniSkupinu(999, 0));
}

TEST_F(SluzbyTest, MissingGroup999IsCreatedWithTheJobTemperatures)
{
    u->to = -12.5;
    u->tw1 = 70.4;
    u->dt = 14.5;
    VychoziVetve.RezimKresleni = 1;
    AfxModalAnswerScope vyber(IDD_TELESA_TALVEK, IDOK);
    std::vector<int> nabidnuto;
    AfxModalAnswerScope teploty(IDD_TEPLOTY_PS, IDOK,
                                [](CDialog*, void* data, void* kontext) {
                                    int* t = static_cast<int*>(data);
                                    auto* v = static_cast<std::vector<int>*>(kontext);
                                    v->assign(t, t + 3);
                                    t[1] = 75;
                                },
                                &nabidnuto);
    ASSERT_NE(u->PridejTeleso("3"), nullptr);
    // Halves away from zero: -12.5 to -13, 14.5 to 15.
    ASSERT_EQ(3u, nabidnuto.size());
    EXPECT_EQ(-13, nabidnuto[0]);
    EXPECT_EQ(70, nabidnuto[1]);
    EXPECT_EQ(15, nabidnuto[2]);
    EXPECT_EQ(-13.0, u->to);
    EXPECT_EQ(75.0, u->tw1);
    EXPECT_EQ(15.0, u->dt);
    CProvozniSkupina* ps = u->DataTalvek.NajdiProvozniSkupinu(999, 0);
    ASSERT_NE(ps, nullptr);
    EXPECT_STREQ("ZORVA", ps->Nazev);
    EXPECT_EQ(75.0, ps->tw1_H);
    EXPECT_EQ(15.0, ps->dt_H);
    EXPECT_EQ(60.0, ps->tw2_H);
}

TEST_F(SluzbyTest, CoolingGroupAndRadiatorMark)
{
    VychoziVetve.Chlazeni = 1;
    u->tw1Chlazeni = 6.0;
    u->dtChlazeni = 4.0;
    AfxModalAnswerScope vyber(IDD_TELESA_TALVEK, IDOK);
    CTeleso* t = u->PridejTeleso("5");
    ASSERT_NE(t, nullptr);
    CProvozniSkupina* ps = u->DataTalvek.NajdiProvozniSkupinu(999, 0);
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(10.0, ps->tw2_H);
    EXPECT_TRUE(t->Flags & TELESO_CHLADI);
    EXPECT_FALSE(t->Flags & TELESO_TOPI);
}

TEST_F(SluzbyTest, RoomIsTakenOutOfItsGroupOnly)
{
    CProvozniSkupina* a = Skupina(5, 'a');
    CProvozniSkupina* b = Skupina(6, 0);
    CMistnost* vB = Mistnost(b, "12", 'b');
    CMistnost* vA = Mistnost(a, "12", 'b');
    EXPECT_EQ(nullptr, u->VyjmiMistnost("", 5, 'a'));
    EXPECT_EQ(nullptr, u->VyjmiMistnost("12B", 5, 'a'));  // case-sensitive
    EXPECT_EQ(nullptr, u->VyjmiMistnost("12b", 5, 0));
    std::unique_ptr<CMistnost> vyjmuta(u->VyjmiMistnost("12b", 5, 'a'));
    EXPECT_EQ(vA, vyjmuta.get());
    EXPECT_EQ(0, a->Mistnosti.Count);
    EXPECT_EQ(1, b->Mistnosti.Count);
    EXPECT_EQ(vB, b->Mistnosti.Array.At(0));
}

// ---- Deleting plan consumers ---------------------------------------------------------------------

CSpotrebicPudorysu* PlanSpotrebic(CUloha& u, unsigned typ, int id)
{
    CSpotrebicPudorysu* s = new CSpotrebicPudorysu;
    s->typ = typ;
    s->idPrvku = id;
    u.SpotrebicePudorysu.Array.Add(s);
    return s;
}

TEST_F(SluzbyTest, DeletingAPlanConsumerByKindAndNumber)
{
    PlanSpotrebic(*u, 1, 7);
    PlanSpotrebic(*u, 1, 8);
    CSpotrebicPudorysu hledany;
    hledany.typ = 6;
    hledany.idPrvku = 7;
    EXPECT_EQ(0, u->ZrusSpotrebic(&hledany));
    EXPECT_EQ(2, u->SpotrebicePudorysu.Count);
    hledany.typ = 1;
    EXPECT_EQ(1, u->ZrusSpotrebic(&hledany));
    ASSERT_EQ(1, u->SpotrebicePudorysu.Count);
    EXPECT_EQ(8, u->SpotrebicePudorysu.Array.At(0)->idPrvku);
}

TEST_F(SluzbyTest, DeletingALoopConsumerDeletesAPlanLoop)
{
    CMistnost* m = Mistnost(Skupina(1, 0), "4");
    CPlocha* p = Plocha(m);
    CSmycka* zPudorysu = Smycka(p, 11);
    zPudorysu->flags |= 0x80;
    CSmycka* jina = Smycka(p, 12);
    PlanSpotrebic(*u, 6, 11)->smycka = zPudorysu;
    PlanSpotrebic(*u, 6, 12)->smycka = jina;

    CSpotrebicPudorysu hledany;
    hledany.typ = 6;
    hledany.idPrvku = 11;
    EXPECT_EQ(1, u->ZrusSpotrebic(&hledany));
    ASSERT_EQ(1, p->Smycky.Count);
    EXPECT_EQ(jina, p->Smycky.Array.At(0));
    // A loop without the plan mark stays in its area.
    hledany.idPrvku = 12;
    EXPECT_EQ(1, u->ZrusSpotrebic(&hledany));
    EXPECT_EQ(1, p->Smycky.Count);
    EXPECT_EQ(0, u->SpotrebicePudorysu.Count);
}

TEST_F(SluzbyTest, DeletingAPanelConsumerWithoutRoomFreesThePanel)
{
    CSpotrebicPudorysu* s = PlanSpotrebic(*u, 8, 30);
    s->panel = new CPanel;  // a panel of no room: the deletion frees it
    CSpotrebicPudorysu hledany;
    hledany.typ = 8;
    hledany.idPrvku = 30;
    EXPECT_EQ(1, u->ZrusSpotrebic(&hledany));
    EXPECT_EQ(0, u->SpotrebicePudorysu.Count);
}

TEST_F(SluzbyTest, DeletingAPanelConsumerRelabelsTheRemainingPanels)
{
    CMistnost* m = Mistnost(Skupina(1, 0), "12");
    CPanel* panely[3];
    for (int i = 0; i < 3; i++)
    {
        panely[i] = new CPanel;
        panely[i]->Id = 20 + i;
        panely[i]->Cislo = i + 1;
        panely[i]->Druh = i == 2 ? 2 : 1;
        panely[i]->Mistnost = m;
        m->Panely.Array.Add(panely[i]);
        CSpotrebicPudorysu* s = PlanSpotrebic(*u, 8, 20 + i);
        s->panel = panely[i];
        strcpy(s->oznaceni, "stary");
    }
    CSpotrebicPudorysu hledany;
    hledany.typ = 8;
    hledany.idPrvku = 20;
    EXPECT_EQ(1, u->ZrusSpotrebic(&hledany));
    ASSERT_EQ(2, m->Panely.Count);
    ASSERT_EQ(2, u->SpotrebicePudorysu.Count);
    EXPECT_STREQ("12-02W", u->SpotrebicePudorysu.Array.At(0)->oznaceni);
    EXPECT_STREQ("12-03C", u->SpotrebicePudorysu.Array.At(1)->oznaceni);
}

// ---- Loop identifiers of a room ----------------------------------------------------------------

TEST_F(SluzbyTest, LoopIdentifierTest)
{
    struct Pripad
    {
        std::vector<int> smycky, privody, zpatecky;
        std::vector<int> idS, idP, idZ;
        int vysledek;
        const char* zprava;
    } pripady[] = {
        {{}, {}, {}, {}, {}, {}, 1, nullptr},
        {{7, 3, 7}, {}, {}, {7, 3, 7}, {}, {}, 0,
         "TestIDSmycekAPrivodu\nV ZORVA místosti č. 8a je shodné ID = 7 smyčky"},
        {{3, 7, 3, 7}, {}, {}, {}, {}, {}, 0, "TestIDSmycekAPrivodu\nV ZORVA místosti č. 8a je shodné ID = 3 smyčky"},
        // Duplicates come before counts.
        {{5, 5}, {}, {}, {5}, {}, {}, 0, "TestIDSmycekAPrivodu\nV ZORVA místosti č. 8a je shodné ID = 5 smyčky"},
        {{1}, {2, 2}, {}, {1}, {2, 2}, {}, 0,
         "TestIDSmycekAPrivodu\nV ZORVA místosti č. 8a je shodné ID = 2 přívodního úseku"},
        {{1}, {2}, {4, 4}, {1}, {2}, {4, 4}, 0,
         "TestIDSmycekAPrivodu\nV ZORVA místosti č. 8a je shodné ID = 4 zpětného úseku"},
        // A duplicate in the caller's list is not reported.
        {{1, 2}, {}, {}, {1, 1}, {}, {}, 1, nullptr},
        {{1, 2}, {}, {}, {1}, {}, {}, 0, "TestIDSmycekAPrivodu.\nV mistnosti 8a nesouhlasi počet smyček."},
        {{1}, {2}, {}, {1}, {}, {}, 0, "TestIDSmycekAPrivodu.\nV mistnosti 8a nesouhlasi počet přívodních úseků."},
        {{1}, {}, {3}, {1}, {}, {}, 0, "TestIDSmycekAPrivodu.\nV mistnosti 8a nesouhlasi počet zpátečních úseků."},
        {{1, 2}, {}, {}, {2, 9}, {}, {}, 0,
         "TestIDSmycekAPrivodu.\nV seznamu IDSm pro mistnost 8a chybí smyčka s ID = 9."},
        {{1}, {5}, {}, {1}, {6}, {}, 0,
         "TestIDSmycekAPrivodu.\nV seznamu IDPPr pro mistnost 8a chybí přívodní úsek s ID = 6."},
        {{1}, {5}, {6}, {1}, {5}, {7}, 0,
         "TestIDSmycekAPrivodu.\nV seznamu IDPPr pro mistnost 8a chybí zpětný úsek s ID = 7."},
    };
    int n = 0;
    for (const Pripad& p : pripady)
    {
        SCOPED_TRACE(n++);
        Otazky boxy;
        CMistnost m;
        strcpy(m.Cislo, "8");
        m.Index = 'a';
        // The identifiers of two heated areas count together.
        CPlocha* a = Plocha(&m);
        CPlocha* b = Plocha(&m);
        for (size_t i = 0; i < p.smycky.size(); i++) Smycka(i % 2 ? b : a, p.smycky[i]);
        for (size_t i = 0; i < p.privody.size(); i++) UsekSmycky(i % 2 ? b : a, 1, p.privody[i], 0);
        for (size_t i = 0; i < p.zpatecky.size(); i++) UsekSmycky(i % 2 ? b : a, 0, p.zpatecky[i], 0);
        TDirectArray<int> s(4, 4), pr(4, 4), z(4, 4);
        for (int h : p.idS) s.Add(h);
        for (int h : p.idP) pr.Add(h);
        for (int h : p.idZ) z.Add(h);
        EXPECT_EQ(p.vysledek, u->TestIDSmycekAPrivodu(&m, s, pr, z));
        if (p.zprava)
        {
            ASSERT_EQ(1u, boxy.Texty().size());
            EXPECT_EQ(p.zprava, boxy.Texty()[0]);
            EXPECT_EQ((UINT)(MB_OK | MB_ICONERROR), boxy.Druhy()[0]);
        }
        else
            EXPECT_TRUE(boxy.Texty().empty());
    }
    TDirectArray<int> prazdny(1, 1);
    EXPECT_EQ(1, u->TestIDSmycekAPrivodu(nullptr, prazdny, prazdny, prazdny));
}

// ---- Branch duplication ------------------------------------------------------------------------

TEST_F(SluzbyTest, DuplicatedRoomsAreNumberedByTheIncrement)
{
    Otazky boxy;
    CProvozniSkupina* ps = Skupina(1, 0);
    CMistnost* m12a = Mistnost(ps, "12", 'a');
    CMistnost* m305 = Mistnost(ps, "305");
    m12a->cadID = 3;
    m305->cadID = 4;
    CTeleso* t1 = Teleso(m12a);
    t1->cadID = 9;
    t1->Flags = TELESO_ZNACKA_40 | TELESO_TOPI;
    CTeleso* t2 = Teleso(m305);
    CVetev* v = Vetev(1);
    Usek(v, 1, SpotrebicTelesa(t1));
    Usek(v, 2, SpotrebicTelesa(t2));

    u->DuplikujMistnostiVetve(v, 100);

    CMistnost* m112a = u->DataTalvek.NajdiMistnost("112a");
    CMistnost* m405 = u->DataTalvek.NajdiMistnost("405");
    ASSERT_NE(m112a, nullptr);
    ASSERT_NE(m405, nullptr);
    EXPECT_EQ(1, m112a->Podlazi);
    EXPECT_EQ(4, m405->Podlazi);
    EXPECT_EQ(ps, m112a->ProvozniSkupina);
    // The source rooms keep their numbers.
    EXPECT_STREQ("12", m12a->Cislo);
    EXPECT_STREQ("305", m305->Cislo);
    // New identifiers above every identifier in use, for the rooms and their radiators.
    EXPECT_GT(m112a->cadID, 4);
    EXPECT_GT(m405->cadID, 4);
    EXPECT_NE(m112a->cadID, m405->cadID);
    ASSERT_EQ(1, m112a->Telesa.Count);
    EXPECT_GT(m112a->Telesa.Array.At(0)->cadID, 9);
    EXPECT_EQ(9, t1->cadID);
    EXPECT_EQ(100, v->PosunCisel);
    EXPECT_EQ(0, DuplikaceVetve);
    EXPECT_TRUE(boxy.Texty().empty());
}

TEST_F(SluzbyTest, IncrementZeroDuplicatesNoRoom)
{
    CProvozniSkupina* ps = Skupina(1, 0);
    CMistnost* m = Mistnost(ps, "12");
    CVetev* v = Vetev(1);
    v->PosunCisel = 7;
    Usek(v, 1, SpotrebicTelesa(Teleso(m)));
    u->DuplikujMistnostiVetve(v, 0);
    EXPECT_EQ(1, ps->Mistnosti.Count);
    EXPECT_EQ(0, v->PosunCisel);
}

TEST_F(SluzbyTest, ExistingTargetRoomTakesOverOrIsAskedFirst)
{
    for (int odpoved : {IDYES, IDNO})
    {
        SCOPED_TRACE(odpoved);
        u.reset(new CUloha);
        Uloha = u.get();
        Otazky boxy;
        Otazky::Odpoved() = odpoved;
        CProvozniSkupina* ps = Skupina(1, 0);
        CMistnost* zdrojBez = Mistnost(ps, "10");
        zdrojBez->ti_H = 24.0;
        Teleso(zdrojBez);
        CMistnost* zdrojS = Mistnost(ps, "11");
        zdrojS->ti_H = 15.0;
        Teleso(zdrojS);
        Teleso(zdrojS);
        zdrojBez->cadID = 5;
        // No radiators: taken over without a question. It lies in another group of the same
        // letter and keeps its group and its identifier.
        CProvozniSkupina* jina = Skupina(2, 0);
        CMistnost* cilBez = Mistnost(jina, "20");
        cilBez->cadID = 6;
        CMistnost* cilS = Mistnost(ps, "21");    // one radiator: asked first
        Teleso(cilS);
        CVetev* v = Vetev(1);
        Usek(v, 1, SpotrebicTelesa(zdrojBez->Telesa.Array.At(0)));
        Usek(v, 2, SpotrebicTelesa(zdrojS->Telesa.Array.At(0)));

        u->DuplikujMistnostiVetve(v, 10);

        EXPECT_EQ(24.0, cilBez->ti_H);
        EXPECT_EQ(1, cilBez->Telesa.Count);
        EXPECT_EQ(jina, cilBez->ProvozniSkupina);
        EXPECT_EQ(6, cilBez->cadID);
        EXPECT_STREQ("20", cilBez->Cislo);
        ASSERT_EQ(1u, boxy.Texty().size());
        EXPECT_EQ("Místnost 21 již existuje a obsahuje tělesa.\nChcete aby tato tělesa byla zrušena a nahrazena kopií "
                  "těles z mistnosti 11",
                  boxy.Texty()[0]);
        EXPECT_EQ((UINT)MB_YESNO, boxy.Druhy()[0]);
        if (odpoved == IDYES)
        {
            EXPECT_EQ(15.0, cilS->ti_H);
            EXPECT_EQ(2, cilS->Telesa.Count);
        }
        else
        {
            EXPECT_EQ(20.0, cilS->ti_H);
            EXPECT_EQ(1, cilS->Telesa.Count);
        }
        EXPECT_STREQ("21", cilS->Cislo);
        EXPECT_EQ(3, ps->Mistnosti.Count);
        EXPECT_EQ(1, jina->Mistnosti.Count);
        EXPECT_FALSE(zdrojS->Flags & MISTNOST_DUPLIKUJE_SE);
    }
}

TEST_F(SluzbyTest, ClashingConsumerOfTheCopyIsRemoved)
{
    CProvozniSkupina* ps = Skupina(1, 0);
    CMistnost* m = Mistnost(ps, "12", 'a');
    Teleso(m);
    CTeleso* druhe = Teleso(m);
    CVetev* v = Vetev(1);
    Usek(v, 1, SpotrebicTelesa(druhe));
    CVetev* jina = Vetev(2);
    CUsek* drzitel = Usek(jina, 1, SpotrebicTelesa(nullptr, "112a-02"));
    CUsek* jinyDrzitel = Usek(jina, 2, SpotrebicTelesa(nullptr, "112a-01"));

    u->DuplikujMistnostiVetve(v, 100);
    EXPECT_EQ(nullptr, drzitel->Spotrebic);
    EXPECT_NE(nullptr, jinyDrzitel->Spotrebic);
}

TEST_F(SluzbyTest, DuplicatingWithoutASourceBranchGivesNothing)
{
    EXPECT_EQ(nullptr, u->DuplikujVetev(2, 0, 0, nullptr));
    // A branch that is not the job's is not duplicated and asks nothing.
    CVetev cizi;
    cizi.cislo = 9;
    AfxModalAnswerScope dialog(IDD_DUPL_VETEV, IDOK);
    EXPECT_EQ(nullptr, u->DuplikujVetev(2, 0, 0, &cizi));
    EXPECT_EQ(0, dialog.Count());
}

TEST_F(SluzbyTest, CancelledDuplicationDialogDuplicatesNothing)
{
    CProvozniSkupina* ps = Skupina(1, 0);
    CMistnost* m = Mistnost(ps, "12");
    CVetev* v = Vetev(3);
    v->index = 'b';
    Usek(v, 1, SpotrebicTelesa(Teleso(m)));
    structDuplikaceVetve nabidnuto = {};
    AfxModalAnswerScope dialog(IDD_DUPL_VETEV, IDCANCEL,
                               [](CDialog*, void* data, void* kontext) {
                                   auto* z = static_cast<structDuplikaceVetve*>(data);
                                   *static_cast<structDuplikaceVetve*>(kontext) = *z;
                                   z->Prirustek = 100;
                               },
                               &nabidnuto);
    EXPECT_EQ(nullptr, u->DuplikujVetev(4, 0, 0, v));
    EXPECT_EQ(1, dialog.Count());
    EXPECT_EQ(3, nabidnuto.Cislo);
    EXPECT_EQ('b', nabidnuto.Pismeno);
    EXPECT_EQ(0, nabidnuto.Prirustek);
    EXPECT_EQ(1, ps->Mistnosti.Count);
    EXPECT_EQ(1, u->Vetve.Count);
}


TEST_F(SluzbyTest, DuplicatedBranchGetsItsRoomsShiftedByTheIncrement)
{
    CProvozniSkupina* ps = Skupina(1, 0);
    CMistnost* m = Mistnost(ps, "12");
    CVetev* v = Vetev(3);
    Usek(v, 1, SpotrebicTelesa(Teleso(m)));
    AfxModalAnswerScope dialog(IDD_DUPL_VETEV, IDOK,
                               [](CDialog*, void* data, void*) {
                                   static_cast<structDuplikaceVetve*>(data)->Prirustek = 100;
                               },
                               nullptr);
    CVetev* nova = dynamic_cast<CVetev*>(u->DuplikujVetev(4, 0, 0, v));
    ASSERT_NE(nullptr, nova);
    EXPECT_EQ(4, nova->cislo);
    EXPECT_EQ(100, nova->PosunCisel);
    EXPECT_EQ(2, u->Vetve.Count);
    // Room 12 gets its copy 112 in the same group.
    bool kopie = false;
    for (int i = 0; i < ps->Mistnosti.Count; i++)
        kopie = kopie || strcmp(ps->Mistnosti.Array.At(i)->Cislo, "112") == 0;
    EXPECT_TRUE(kopie);
}

// ---- Radiator export -------------------------------------------------------------------------

std::string Obsah(const std::string& cesta)
{
    std::string s;
    FILE* f = fopen(cesta.c_str(), "rb");
    if (!f) return s;
    int c;
    while ((c = fgetc(f)) != EOF) s += (char)c;
    fclose(f);
    return s;
}

TEST_F(SluzbyTest, ExportWritesTheLinesOfRadiatorsWithoutRecord)
{
    CProvozniSkupina* ps = Skupina(1, 0);
    CMistnost* m305 = Mistnost(ps, "305");
    CMistnost* m12 = Mistnost(ps, "12", 'b');
    m12->ti_H = 18.5;
    Teleso(m305);
    Teleso(m305);
    Teleso(m12);
    const std::string cesta = PathOf("export.CAD");
    u->ExportTelesProVERIZE(cesta.c_str());
    // The degree sign of code page 1250 is byte 0xB0; the file is text, so each line ends
    // with CR LF on this system.
    const std::string stupen = "\xB0";
    // Rooms in the order of their group's list (12b before 305); positions restart per room.
    EXPECT_EQ("01;;;;;;;;;;12b;;18.5" + stupen + "C;-2147483648;;;;;;\r\n"
              "01;;;;;;;;;;305;;20.0" + stupen + "C;3;;;;;;\r\n"
              "02;;;;;;;;;;305;;20.0" + stupen + "C;3;;;;;;\r\n",
              Obsah(cesta));
    EXPECT_EQ(3, m305->Podlazi);
    EXPECT_EQ(INT_MIN, m12->Podlazi);
}

TEST_F(SluzbyTest, ExportWritesTheCatalogueRecordOfARadiator)
{
    CProvozniSkupina* ps = Skupina(1, 0);
    CMistnost* m = Mistnost(ps, "104");
    m->Podlazi = 2;
    CTeleso* t = Teleso(m);
    CKUTelesa zaznam;
    strcpy(zaznam.Znacka, "RAD");
    strcpy(zaznam.Model, "Deskove");
    strcpy(zaznam.TOS, "22-600");
    zaznam.LT = 1.2;
    zaznam.Rozmer2 = 0.6;
    zaznam.KodVykresu = 7;
    zaznam.Cislo15 = 15;
    strcpy(zaznam.KatUdaje.Soubor, "kat.txt");
    zaznam.KatUdaje.ModelID = 1;
    zaznam.KatUdaje.TypID = 2;
    zaznam.KatUdaje.PolozkaID = 3;
    // At the record's own nominal temperatures the output is the nominal output.
    zaznam.tw1 = 75.0;
    zaznam.tw2 = 65.0;
    zaznam.tD = 20.0;
    zaznam.n = 1.3;
    zaznam.QTn = 1500.0;
    zaznam.FaktorVykonu = 1.0;
    t->KatPolozka = &zaznam;
    t->tw1_H = 75.0;
    t->dt_H = 10.0;
    t->f1 = t->f2 = t->f3 = 1.0;
    const std::string cesta = PathOf("export2.CAD");
    u->ExportTelesProVERIZE(cesta.c_str());
    t->KatPolozka = nullptr;
    EXPECT_EQ("01;RAD;Deskove;22-600;1200;600;7;1500;1500;15;104;;20;2;kat.txt;1;2;3;;;\r\n", Obsah(cesta));
}

TEST_F(SluzbyTest, ExportThatCannotOpenItsFileSaysWhy)
{
    Otazky boxy;
    u->ExportTelesProVERIZE("C:\\neni\\slozka\\x.CAD");
    ASSERT_EQ(1u, boxy.Texty().size());
    const std::string zacatek = "Vystupni soubor C:\\neni\\slozka\\x.CAD se nepodarilo otevrit protoze :\n ";
    EXPECT_EQ(zacatek, boxy.Texty()[0].substr(0, zacatek.size()));
    EXPECT_GT(boxy.Texty()[0].size(), zacatek.size());
}

// ---- Dialog operations and removals -------------------------------------------------------------

TEST_F(SluzbyTest, DimensionFormatIsStoredAfterOkOnly)
{
    u->FormatKotyIzolace = 1;
    {
        AfxModalAnswerScope zrusit(IDD_FORMAT_KOTOVANI, IDCANCEL,
                                   [](CDialog*, void* data, void*) { *static_cast<int*>(data) = 2; }, nullptr);
        u->FormatKotovani();
    }
    EXPECT_EQ(1, u->FormatKotyIzolace);
    AfxModalAnswerScope ok(IDD_FORMAT_KOTOVANI, IDOK,
                           [](CDialog*, void* data, void*) {
                               EXPECT_EQ(1, *static_cast<int*>(data));
                               *static_cast<int*>(data) = 2;
                           },
                           nullptr);
    u->FormatKotovani();
    EXPECT_EQ(2, u->FormatKotyIzolace);
}

TEST_F(SluzbyTest, RoomChoiceForThePlan)
{
    CMistnost* m = Mistnost(Skupina(1, 0), "7");
    {
        AfxModalAnswerScope zrusit(IDD_MISTNOSTI_PUDORYSU, IDCANCEL);
        EXPECT_EQ(nullptr, u->VyberMistnosti(2, 0, 0));
    }
    AfxModalAnswerScope ok(IDD_MISTNOSTI_PUDORYSU, IDOK,
                           [](CDialog*, void* data, void* kontext) {
                               auto* z = static_cast<structVyberMistnostiPudorysu*>(data);
                               EXPECT_EQ(2, z->A);
                               EXPECT_EQ(5, z->B);
                               EXPECT_EQ(6, z->C);
                               z->Vysledek = static_cast<CMistnost*>(kontext);
                           },
                           m);
    EXPECT_EQ(m, u->VyberMistnosti(2, 5, 6));
}

TEST_F(SluzbyTest, RemovingAStorey)
{
    CPodlazi* p = new CPodlazi;
    p->cislo = 1.0;
    u->Podlazi.Array.Add(p);
    CPodlazi ciziPodlazi;
    u->Zmeneno = 0;
    u->ZrusPodlazi(&ciziPodlazi);
    EXPECT_EQ(1, u->Podlazi.Count);
    EXPECT_EQ(0, u->Zmeneno);
    u->ZrusPodlazi(p);
    EXPECT_EQ(0, u->Podlazi.Count);
    EXPECT_EQ(1, u->Zmeneno);
}

TEST_F(SluzbyTest, RemovingAConnectionClearsOnlyTheSectionsCodes)
{
    CPripojka* a = new CPripojka;
    a->Pismeno = 'A';
    u->Pripojky.Array.Add(a);
    CPripojka* b = new CPripojka;
    b->Pismeno = 'B';
    u->Pripojky.Array.Add(b);
    CVetev* v = Vetev(1);
    CUsek* s1 = Usek(v, 1);
    s1->PismenoPripojky = 'A';
    s1->Odpory.Array.Add(new COdporZ);
    CUsek* s2 = Usek(v, 2);
    s2->PismenoPripojky = 'B';
    CUsek* z1 = new CUsek;
    z1->cislo = 1;
    z1->PismenoPripojky = 'A';
    v->ZpatecniUseky.Array.Add(z1);
    u->Zmeneno = 0;

    u->ZrusPripojku(a);
    EXPECT_EQ(0, s1->PismenoPripojky);
    EXPECT_EQ(0, z1->PismenoPripojky);
    EXPECT_EQ('B', s2->PismenoPripojky);
    EXPECT_EQ(1, s1->Odpory.Count);
    ASSERT_EQ(1, u->Pripojky.Count);
    EXPECT_EQ(b, u->Pripojky.Array.At(0));
    EXPECT_EQ(1, u->Zmeneno);
}

LRESULT HlavniOkno(UINT, WPARAM, LPARAM)
{
    return 0;
}

struct Pripojky
{
    CPripojka* vyber = nullptr;
    int rezim = 0;
    char posledni = 0;
    std::vector<std::pair<int, char>> nabidnuto;
};

void VyberPripojky(CDialog*, void* data, void* kontext)
{
    auto* z = static_cast<structVyberPripojky*>(data);
    auto* p = static_cast<Pripojky*>(kontext);
    p->nabidnuto.push_back({z->Rezim, z->Posledni});
    z->Vysledek = p->vyber;
    z->Rezim = p->rezim;
    z->Posledni = p->posledni;
}

TEST_F(SluzbyTest, ConnectionDialogNeedsTheMainWindow)
{
    Uloha_ZapomenVyberPripojky();
    CVetev* v = Vetev(1);
    CUsek* s = Usek(v, 1);
    Pripojky p;
    AfxModalAnswerScope dialog(IDD_PRIPOJKY_VKR, IDOK, VyberPripojky, &p);
    EXPECT_EQ(1, u->VyberPripojku(s));
    EXPECT_EQ(0, dialog.Count());
}

TEST_F(SluzbyTest, ConnectionIsAssignedToTheSectionAndItsPartner)
{
    Uloha_ZapomenVyberPripojky();
    ZpravaHlavnimuOknu puvodni = NastavZpravyHlavnimuOknu(HlavniOkno);
    Otazky boxy;
    CKUVentilu jednotrubkovy;
    jednotrubkovy.Kod = 180;
    CPripojka pripojka;
    pripojka.Pismeno = 'K';
    pripojka.TypRP1 = &jednotrubkovy;
    CVetev* v = Vetev(1, 0);
    CUsek* s = Usek(v, 1);
    CUsek* z = new CUsek;
    z->cislo = 1;
    z->Priznaky |= 0x2;
    z->Vetev = v;
    v->ZpatecniUseky.Array.Add(z);
    s->Protejsi = z;

    Pripojky p;
    p.vyber = &pripojka;
    p.rezim = 1;
    p.posledni = 'Q';
    {
        AfxModalAnswerScope dialog(IDD_PRIPOJKY_VKR, IDOK, VyberPripojky, &p);
        EXPECT_EQ(1, u->VyberPripojku(s));
        EXPECT_EQ(1, dialog.Count());
    }
    ASSERT_EQ(1u, boxy.Texty().size());
    EXPECT_EQ("Ve vybrané přípojce je ventil určený pouze pro jednotrubkové systémy.\nV jiném systému (než "
              "jednotrubka) nebude přiřazen.",
              boxy.Texty()[0]);
    EXPECT_EQ('K', s->PismenoPripojky);
    EXPECT_EQ('K', z->PismenoPripojky);
    EXPECT_EQ('K', (char)v->UdajB);

    // The return section alone: its supply section keeps its connection. The dialog is
    // offered the remembered mode and the connection chosen last.
    CPripojka druha;
    druha.Pismeno = 'L';
    p.vyber = &druha;
    {
        AfxModalAnswerScope dialog(IDD_PRIPOJKY_VKR, IDOK, VyberPripojky, &p);
        u->VyberPripojku(z);
    }
    EXPECT_EQ('L', z->PismenoPripojky);
    EXPECT_EQ('K', s->PismenoPripojky);
    ASSERT_EQ(2u, p.nabidnuto.size());
    EXPECT_EQ(0, p.nabidnuto[0].first);
    EXPECT_EQ(0, p.nabidnuto[0].second);
    EXPECT_EQ(1, p.nabidnuto[1].first);
    EXPECT_EQ('K', p.nabidnuto[1].second);
    NastavZpravyHlavnimuOknu(puvodni);
    Uloha_ZapomenVyberPripojky();
}

TEST_F(SluzbyTest, ConnectionRemovedByOkWithoutAChoice)
{
    ZpravaHlavnimuOknu puvodni = NastavZpravyHlavnimuOknu(HlavniOkno);
    for (int typ : {0, 7})
    {
        SCOPED_TRACE(typ);
        CVetev* v = Vetev(typ + 1, typ);
        v->UdajB = 'K';
        CUsek* s = Usek(v, 1);
        CUsek* z = new CUsek;
        z->cislo = 1;
        z->Priznaky |= 0x2;
        v->ZpatecniUseky.Array.Add(z);
        s->Protejsi = z;
        for (CUsek* x : {s, z})
        {
            x->PismenoPripojky = 'K';
            x->Priznaky |= 0x10;
            x->Odpory.Array.Add(new COdporZ);
        }
        Pripojky p;
        AfxModalAnswerScope dialog(IDD_PRIPOJKY_VKR, IDOK, VyberPripojky, &p);
        EXPECT_EQ(1, u->VyberPripojku(s));
        EXPECT_EQ(0, s->PismenoPripojky);
        EXPECT_FALSE(s->Priznaky & 0x10);
        EXPECT_EQ(0, s->Odpory.Count);
        EXPECT_EQ(0, v->UdajB);
        // A two-pipe "D" branch clears the partner too, a one-pipe "JV" branch does not.
        EXPECT_EQ(typ == 0 ? 0 : 'K', z->PismenoPripojky);
        EXPECT_EQ(typ == 0 ? 0 : 1, z->Odpory.Count);
    }
    NastavZpravyHlavnimuOknu(puvodni);
    Uloha_ZapomenVyberPripojky();
}

}  // namespace

// ---- Selection of sections by catalogue item -----------------------------------------------------

namespace {

struct VyberUseku
{
    std::vector<std::string> radky;
    std::string titulek;
    int radek = 0;  // the line chosen; -1 none
};

void VyberRadek(CDialog*, void* data, void* kontext)
{
    auto* z = static_cast<structVyberZeSeznamu*>(data);
    auto* v = static_cast<VyberUseku*>(kontext);
    v->titulek = (const char*)z->Titulek;
    for (int i = 0; i < z->Radky.Count; i++) v->radky.push_back((const char*)*z->Radky.At(i));
    EXPECT_EQ(1, z->Vyber);
    EXPECT_EQ(0, z->Radek);
    z->Vysledek = v->radek >= 0 ? z->Polozky.At(v->radek) : nullptr;
}

}  // namespace

TEST_F(SluzbyTest, SelectionWithoutItemsOfTheKindReportsNone)
{
    Otazky boxy;
    CVetev* v = Vetev(1);
    Usek(v, 1);
    VyberUseku vyber;
    AfxModalAnswerScope seznam(IDD_LIST_BOX, IDOK, VyberRadek, &vyber);
    AfxModalAnswerScope vybrane(IDD_USEKY_VYBRANE2_VKR, IDOK);
    EXPECT_EQ(0, u->VyberUseky(1));
    EXPECT_EQ(0, u->VyberUseky(9));
    EXPECT_EQ(0, seznam.Count());
    EXPECT_EQ(0, vybrane.Count());
    ASSERT_EQ(2u, boxy.Texty().size());
    EXPECT_EQ("Žádný úsek v úloze nema určený typ trubky", boxy.Texty()[0]);
    EXPECT_EQ("Žádný úsek v úloze neobsahuje tlakovou hadici", boxy.Texty()[1]);
}

TEST_F(SluzbyTest, InsulationRowsOfOneSeriesAndThicknessAreOneLine)
{
    Otazky boxy;
    CKUIzolace izolace;
    strcpy(izolace.ZkratkaZnacky, "IZO");
    izolace.KC = 4;
    CRadaIzolace* rada = new CRadaIzolace;
    rada->KC = 7;
    rada->OznaceniTypu = "Tubex";
    izolace.Rady.Array.Add(rada);
    CKUTrubky trubka;
    CDNTrubky dn15, dn20;
    CVetev* v = Vetev(1);
    CUsek* a = Usek(v, 1);
    CUsek* b = Usek(v, 2);
    CUsek* c = Usek(v, 3);
    a->RozmerTrubky = &dn15;
    b->RozmerTrubky = &dn20;
    for (CUsek* x : {a, b, c})
    {
        x->TypIzolace = &izolace;
        x->RadaID = 7;
        x->TloustkaIzolace = 13.0;
    }
    c->TloustkaIzolace = 20.0;
    VyberUseku vyber;
    AfxModalAnswerScope seznam(IDD_LIST_BOX, IDOK, VyberRadek, &vyber);
    AfxModalAnswerScope vybrane(IDD_USEKY_VYBRANE2_VKR, IDOK);
    EXPECT_EQ(1, u->VyberUseky(4));
    EXPECT_EQ("Výběr s izolace", vyber.titulek);
    ASSERT_EQ(2u, vyber.radky.size());
    EXPECT_EQ("IZO 4; Tubex; s = 13.0 mm", vyber.radky[0]);
    EXPECT_EQ("IZO 4; Tubex; s = 20.0 mm", vyber.radky[1]);
    EXPECT_TRUE(a->Priznaky & 0x40000);
    EXPECT_TRUE(b->Priznaky & 0x40000);
    EXPECT_FALSE(c->Priznaky & 0x40000);
    ASSERT_EQ(1u, boxy.Texty().size());
    EXPECT_EQ("S vybraným s izolace bylo nalezeno 2 úseků", boxy.Texty()[0]);
    EXPECT_EQ(1, vybrane.Count());
    for (CUsek* x : {a, b, c}) x->TypIzolace = nullptr;

    // Kind 0 clears every mark, quietly.
    EXPECT_EQ(0, u->VyberUseky(0));
    EXPECT_FALSE(a->Priznaky & 0x40000);
    EXPECT_FALSE(b->Priznaky & 0x40000);
    EXPECT_EQ(1u, boxy.Texty().size());
}

TEST_F(SluzbyTest, SecondRegulationElementMarksTheReturnPartner)
{
    Otazky boxy;
    CKUVentilu typ;
    CDNVentilu velikost;
    velikost.Typ = &typ;
    velikost.DN = 15;
    CVetev* v = Vetev(1);
    CUsek* s = Usek(v, 1);
    s->RegSpot = new CRegSpot;
    s->RegSpot->Velikost[1] = &velikost;
    CUsek* z = new CUsek;
    z->cislo = 1;
    z->Priznaky |= 0x2;
    v->ZpatecniUseky.Array.Add(z);
    s->Protejsi = z;
    // An earlier mark elsewhere counts too.
    CUsek* jiny = Usek(v, 2);
    jiny->Priznaky |= 0x40000;
    VyberUseku vyber;
    AfxModalAnswerScope seznam(IDD_LIST_BOX, IDOK, VyberRadek, &vyber);
    AfxModalAnswerScope vybrane(IDD_USEKY_VYBRANE2_VKR, IDOK);
    EXPECT_EQ(1, u->VyberUseky(6));
    EXPECT_EQ("Výběr 2. RP", vyber.titulek);
    EXPECT_FALSE(s->Priznaky & 0x40000);
    EXPECT_TRUE(z->Priznaky & 0x40000);
    ASSERT_EQ(1u, boxy.Texty().size());
    EXPECT_EQ("S vybraným 2. RP bylo nalezeno 2 úseků", boxy.Texty()[0]);
    s->RegSpot->Velikost[1] = nullptr;
}

TEST_F(SluzbyTest, PipeSizeAtLeastTheChosenOneOfTheSameType)
{
    Otazky boxy;
    CKUTrubky typA, typB;
    CDNTrubky a15, a20, a25, b25;
    a15.Typ = a20.Typ = a25.Typ = &typA;
    b25.Typ = &typB;
    a15.DN = 15;
    a20.DN = 20;
    a25.DN = b25.DN = 25;
    CVetev* v = Vetev(1);
    CUsek* u15 = Usek(v, 1);
    CUsek* u20 = Usek(v, 2);
    CUsek* u25 = Usek(v, 3);
    CUsek* ub = Usek(v, 4);
    CUsek* bez = Usek(v, 5);
    u15->RozmerTrubky = &a15;
    u20->RozmerTrubky = &a20;
    u25->RozmerTrubky = &a25;
    ub->RozmerTrubky = &b25;
    struct Volba
    {
        CDNTrubky* dn;
        int porovnani;
    } volba = {&a20, 1};
    AfxModalAnswerScope hledane(IDD_HLEDANE_DN, IDOK,
                                [](CDialog*, void* data, void* kontext) {
                                    auto* z = static_cast<structHledaneDN*>(data);
                                    auto* v = static_cast<Volba*>(kontext);
                                    z->Vysledek = v->dn;
                                    z->Porovnani = v->porovnani;
                                },
                                &volba);
    AfxModalAnswerScope vybrane(IDD_USEKY_VYBRANE2_VKR, IDOK);
    EXPECT_EQ(1, u->VyberUseky(2));
    EXPECT_FALSE(u15->Priznaky & 0x40000);
    EXPECT_TRUE(u20->Priznaky & 0x40000);
    EXPECT_TRUE(u25->Priznaky & 0x40000);
    EXPECT_FALSE(ub->Priznaky & 0x40000);
    EXPECT_FALSE(bez->Priznaky & 0x40000);
    ASSERT_EQ(1u, boxy.Texty().size());
    EXPECT_EQ("S vybraným DN bylo nalezeno 2 úseků", boxy.Texty()[0]);

    // Cancel: result 0, marks as they were, no message.
    AfxModalAnswerScope zrusit(IDD_HLEDANE_DN, IDCANCEL);
    EXPECT_EQ(0, u->VyberUseky(2));
    EXPECT_TRUE(u20->Priznaky & 0x40000);
    EXPECT_EQ(1u, boxy.Texty().size());
}

// The job's valve types handed to the drawing library as catalogue records: what the take-over
// from the catalogue read comes back, with the rows of the first table that has rows; a D row's
// setting as "%.3f".
TEST(VentilyKUZakTest, ValveTypesComeBackAsTheCatalogueRecords)
{
    testkit::FpCheck fp;
    fp.Begin();
    XVentil x;
    x.VentilID = 7;
    x.Kod = 221;
    x.Cislo2 = 31;
    x.TypID = "42";
    x.SouborKat = "ventily.kat";
    x.ModelID.Add(3);
    x.Text1 = "poznámka";
    x.Text2 = "RV";
    x.Text3 = "další";
    x.Text5 = "Značka";
    x.Text6 = "Model";
    x.Oznaceni = "RV 15";
    x.Provedeni = "přímý";
    x.ZkratkaZnacky = "ZN";
    x.Cislo3 = 5;
    x.Cislo4 = 6;
    XDN* a = new XDN;
    a->DNID = 71;
    a->DN = 15;
    a->IndexDN = 1;
    a->kvs = 2.5;
    a->Fc = 3;
    a->Vmax = 900.0;
    a->Rozmer = "DN 15";
    XNastA* ra = new XNastA;
    ra->PC = 1;
    ra->Np = 2.0;
    ra->kv = 0.4;
    a->NastA.Add(ra);
    XNastC* rc = new XNastC;  // a second table on the same size is not handed out
    rc->PC = 1;
    a->NastC.Add(rc);
    x.DNs.Add(a);
    XDN* d = new XDN;
    d->DNID = 72;
    d->DN = 20;
    XNastD* rd = new XNastD;
    rd->Nastaveni = "2.5";
    rd->Vn = 300.0;
    rd->Typ = "D1";
    rd->kvs = 1.1;
    d->NastD.Add(rd);
    x.DNs.Add(d);

    CKUVentilu* typ = new CKUVentilu;
    typ->NastavZKatalogu(x);
    Uloha->KUZak.Ventily.Array.Add(typ);

    TIndirectArray<XVentil> seznam(4, 4, 1);
    seznam.Add(new XVentil);  // the caller's list is emptied first
    EXPECT_EQ(1, Uloha->Dej_VentilyKUZak(&seznam));
    ASSERT_EQ(1, seznam.Count);
    const XVentil& v = *seznam.At(0);
    EXPECT_EQ(7, v.VentilID);
    EXPECT_EQ(221, v.Kod);
    EXPECT_EQ(31, v.Cislo2);
    EXPECT_STREQ("42", (const char*)v.TypID);
    EXPECT_STREQ("ventily.kat", (const char*)v.SouborKat);
    ASSERT_EQ(1, v.ModelID.Count);
    EXPECT_EQ(3, v.ModelID.At(0));
    EXPECT_STREQ("poznámka", (const char*)v.Text1);
    EXPECT_STREQ("RV", (const char*)v.Text2);
    EXPECT_STREQ("další", (const char*)v.Text3);
    EXPECT_STREQ("Značka", (const char*)v.Text5);
    EXPECT_STREQ("Model", (const char*)v.Text6);
    EXPECT_STREQ("RV 15", (const char*)v.Oznaceni);
    EXPECT_STREQ("přímý", (const char*)v.Provedeni);
    EXPECT_STREQ("ZN", (const char*)v.ZkratkaZnacky);
    EXPECT_EQ(5, v.Cislo3);
    EXPECT_EQ(6, v.Cislo4);
    ASSERT_EQ(2, v.DNs.Count);
    const XDN& va = *v.DNs.At(0);
    EXPECT_EQ(71, va.DNID);
    EXPECT_EQ(15, va.DN);
    EXPECT_EQ(1, va.IndexDN);
    EXPECT_DOUBLE_EQ(2.5, va.kvs);
    EXPECT_EQ(3, va.Fc);
    EXPECT_DOUBLE_EQ(900.0, va.Vmax);
    EXPECT_STREQ("DN 15", (const char*)va.Rozmer);
    ASSERT_EQ(1, va.NastA.Count);
    EXPECT_DOUBLE_EQ(2.0, va.NastA.At(0)->Np);
    EXPECT_DOUBLE_EQ(0.4, va.NastA.At(0)->kv);
    EXPECT_EQ(0, va.NastC.Count);
    const XDN& vd = *v.DNs.At(1);
    EXPECT_EQ(20, vd.DN);
    EXPECT_EQ(0, vd.NastA.Count);
    ASSERT_EQ(1, vd.NastD.Count);
    EXPECT_STREQ("2.500", (const char*)vd.NastD.At(0)->Nastaveni);
    EXPECT_DOUBLE_EQ(300.0, vd.NastD.At(0)->Vn);
    EXPECT_STREQ("D1", (const char*)vd.NastD.At(0)->Typ);
    EXPECT_DOUBLE_EQ(1.1, vd.NastD.At(0)->kvs);

    Uloha->KUZak.Ventily.Array.DeleteAll();
    EXPECT_EQ(0, Uloha->Dej_VentilyKUZak(&seznam));
    EXPECT_EQ(0, seznam.Count);
    EXPECT_EQ(0, Uloha->Dej_VentilyKUZak(nullptr));
    fp.End();
}
