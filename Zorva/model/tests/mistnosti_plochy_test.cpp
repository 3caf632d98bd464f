// The rooms and their heated areas: the sums over areas, loops, loop supply sections and pipe
// sections, the sharing of the room's demand among its areas, the checks, the operations of
// the room interface on areas and sections, copies and back pointers, and the floor area that
// follows an imported adjusted area.
#include <math.h>
#include <string.h>

#include "DataTalvek.h"
#include "DataV9.h"
#include "KUPdl.h"
#include "KlimaSystem.h"
#include "KUTrubky.h"
#include "Globals.h"
#include "Plocha.h"
#include "Smycka.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vetev.h"
#include "commdef.h"
#include "mistnosti_test_util.h"
#include "str.h"

namespace {

using PlochyMistnosti = MistnostiTest;

CSmycka* Smycka(CPlocha* p, int id, double as, double qas, double qasC, double qspC)
{
    CSmycka* s = new CSmycka;
    s->ID = id;
    s->As = as;
    s->QAs = qas;
    s->QAs_C = qasC;
    s->QSp_C = qspC;
    s->plocha = p;
    p->Smycky.Array.Add(s);
    return s;
}

CUsekSmy* Privod(TIdPtrArray<CUsekSmy>& seznam, int id, int idSmycky, double plocha, double qH, double qC,
                 unsigned flags = 0)
{
    CUsekSmy* u = new CUsekSmy;
    u->ID = id;
    u->IDSmycky = idSmycky;
    u->hodnota_1 = plocha;
    u->hodnota_2 = qH;
    u->hodnota_3 = qC;
    u->flags = flags;
    seznam.Array.Add(u);
    return u;
}

CPlocha* Plocha(CMistnost& m, int druh, double plocha, const char* kod = "f1")
{
    CPlocha* p = new CPlocha;
    p->Cislo2 = druh;
    p->Plocha = plocha;
    p->kod = kod;
    p->Mistnost = &m;
    m.Plochy.Array.Add(p);
    return p;
}

TEST_F(PlochyMistnosti, SumsOverAreasLoopsAndSections)
{
    CMistnost m;
    CPlocha* podlaha = Plocha(m, 0, 10.0);
    Smycka(podlaha, 1, 4.0, 300.0, 100.0, 30.0);
    Smycka(podlaha, 2, 5.0, 400.0, 50.0, 20.0);
    Privod(podlaha->Useky1, 11, 1, 2.0, 50.0, 10.0);
    Privod(podlaha->Useky0, 12, 2, 1.0, 25.0, 5.0, 0x40); // left out of the sections' area
    CPlocha* stena = Plocha(m, 1, 6.0, "w2");
    Smycka(stena, 3, 3.0, 200.0, 0.0, 0.0);
    Privod(stena->Useky1, 13, 3, 7.0, 1.0, 2.0);
    Plocha(m, 0, NoValue, "f3");

    EXPECT_EQ(16.0, m.SumaStp());
    EXPECT_EQ(10.0, m.SumaSop());
    EXPECT_EQ(9.0, m.SumaAsm());        // the floor's loops only
    EXPECT_EQ(2.0, m.SumaSpr());        // the floor's sections but the one left out
    EXPECT_EQ(900.0, m.SumaQAs(0, 3));  // 300 + 400 + 200
    EXPECT_EQ(700.0, m.SumaQAs(0, 0));
    EXPECT_EQ(150.0, m.SumaQAs(1, 3));
    EXPECT_EQ(76.0, m.SumaQpr(0, 3));   // 50 + 25 + 1
    EXPECT_EQ(17.0, m.SumaQpr(1, 3));   // 10 + 5 + 2
    EXPECT_EQ(2.0, m.SumaQpr(1, 1));
    EXPECT_EQ(50.0, m.SumaQSm_C());
    EXPECT_EQ(3, m.PocetSmycek());
    Uloha->RezimVypoctu = 1;
    EXPECT_EQ(150.0, m.SumaQAs(3));
    Uloha->RezimVypoctu = 0;
    EXPECT_EQ(900.0, m.SumaQAs(3));
}

TEST_F(PlochyMistnosti, PipeOutputCountsOnlyWhenTheJobSaysSo)
{
    CUsek a, b, c;
    a.Qu = 120.0;
    a.Priznaky = 0x20000000;
    b.Qu = 80.0; // not marked as giving its output to the room
    c.Qu = NoValue;
    c.Priznaky = 0x20000000;
    CMistnost m;
    m.Useky.Add(&a);
    m.Useky.Add(&b);
    m.Useky.Add(&c);
    Uloha->ZapocitatQu = 0;
    EXPECT_EQ(0.0, m.SumaQu());
    Uloha->ZapocitatQu = 1;
    EXPECT_EQ(120.0, m.SumaQu());
    // With Qjz 100 the total installed output adds it too.
    m.Qjz = 100.0;
    EXPECT_EQ(220.0, m.SumaQCelkem(0));
    m.Useky.DetachAll();
}

TEST_F(PlochyMistnosti, DemandIsSharedAmongTheAreas)
{
    CMistnost m;
    m.Qcm_H = 1000.0;
    m.Pp_H = 1.0;
    m.Qcm_C = 500.0;
    CPlocha* a = Plocha(m, 0, 10.0);
    CPlocha* b = Plocha(m, 1, 15.0, "w1");
    b->Flags |= PLOCHA_STARA_VERZE;
    b->Hodnota3 = 7.0;
    Uloha->RezimVypoctu = 1;
    m.RozdelZatezNaPlochy();
    // Heating: (1000 − 0 radiators) / 25 m² = 40 W/m²; cooling 500 / 25 = 20 W/m².
    EXPECT_DOUBLE_EQ(400.0, a->Hodnota3);
    EXPECT_DOUBLE_EQ(200.0, a->Hodnota4);
    EXPECT_EQ(7.0, b->Hodnota3);
    EXPECT_EQ(1, Uloha->RezimVypoctu);

    // Areas without a valid positive area leave every output as it was.
    m.Qcm_H = 10.0;
    a->Plocha = NoValue;
    b->Plocha = NoValue;
    a->Hodnota3 = 5.0;
    m.RozdelZatezNaPlochy();
    EXPECT_EQ(5.0, a->Hodnota3);
}

TEST_F(PlochyMistnosti, AreasInUseAndOrphanSections)
{
    CDataTalvek& data = Uloha->DataTalvek;
    CProvozniSkupina* g = new CProvozniSkupina;
    data.ProvozniSkupiny.Array.Add(g);
    CMistnost* m = new CMistnost;
    strcpy(m->Cislo, "1");
    g->PridejMistnost(m);
    CPlocha* p = Plocha(*m, 0, 10.0);
    EXPECT_EQ(0, m->MaPlochy());
    EXPECT_EQ(0, data.MaSmycky());
    Smycka(p, 7, 5.0, 0, 0, 0);
    Privod(p->Useky1, 1, 7, 1.0, 0, 0);
    Privod(p->Useky1, 2, 8, 1.0, 0, 0);
    Privod(p->Useky1, 3, 9, 1.0, 0, 0);
    Privod(p->Useky0, 4, 8, 1.0, 0, 0);
    EXPECT_EQ(1, m->MaPlochy());
    EXPECT_EQ(1, data.MaSmycky());
    // Sections whose loops no longer exist are gone, adjacent ones too.
    ASSERT_EQ(1, p->Useky1.Count);
    EXPECT_EQ(1, p->Useky1.Array.At(0)->ID);
    EXPECT_EQ(0, p->Useky0.Count);

    CMistnost stena;
    Plocha(stena, 1, 4.0, "w1");
    EXPECT_EQ(1, stena.MaPlochy());
}

TEST_F(PlochyMistnosti, AreasThatUseAPipeTypeInTheirConstruction)
{
    CDataTalvek data;
    CProvozniSkupina* g = new CProvozniSkupina;
    data.ProvozniSkupiny.Array.Add(g);
    CMistnost* m = new CMistnost;
    g->PridejMistnost(m);
    CKUTrubky trubka, jina;
    CKonstrukce konstrukce;
    konstrukce.Trubka = &trubka;
    Plocha(*m, 0, 10.0, "f1"); // without a construction
    EXPECT_EQ(0, data.PouzitoVPlochach(&trubka));
    Plocha(*m, 0, 10.0, "f2")->Konstrukce = &konstrukce;
    EXPECT_EQ(1, data.PouzitoVPlochach(&trubka));
    EXPECT_EQ(0, data.PouzitoVPlochach(&jina));
}

TEST_F(PlochyMistnosti, HeatingAndCoolingThroughLoopsAndTheirSections)
{
    CDataTalvek& data = Uloha->DataTalvek;
    CProvozniSkupina* g = new CProvozniSkupina;
    data.ProvozniSkupiny.Array.Add(g);
    CMistnost* a = new CMistnost;
    strcpy(a->Cislo, "1");
    a->cadID = 41;
    CMistnost* b = new CMistnost;
    strcpy(b->Cislo, "2");
    b->cadID = 42;
    g->PridejMistnost(a);
    g->PridejMistnost(b);
    CSmycka* s = Smycka(Plocha(*a, 0, 10.0), 7, 5.0, 0, 0, 0);
    CPlocha* pb = Plocha(*b, 0, 10.0);
    CUsekSmy* u = Privod(pb->Useky1, 1, 7, 1.0, 0, 0);
    u->IDMistnosti = 41;
    EXPECT_EQ(0, b->JeTopeni());
    EXPECT_EQ(0, b->JeChlazeni());
    s->flags = 0x800;
    EXPECT_EQ(1, a->JeTopeni());
    EXPECT_EQ(1, b->JeTopeni()); // through its section of a's loop
    s->flags = 0x400;
    EXPECT_EQ(1, b->JeChlazeni());
    u->IDMistnosti = 42; // cooling finds the loop only in the room the section names
    EXPECT_EQ(0, b->JeChlazeni());
}

TEST_F(PlochyMistnosti, InterfaceMakesFindsAndRemovesAreasAndSections)
{
    CMistnost m;
    CAbstractMistnost& rozhrani = m;
    CPlocha* c3 = static_cast<CPlocha*>(rozhrani.DejNeboVytvorPlochu(3, 2));
    ASSERT_NE(nullptr, c3);
    EXPECT_STREQ("c3", c3->kod);
    EXPECT_EQ(2, c3->Cislo2);
    EXPECT_EQ(3, c3->ID);
    EXPECT_EQ(0x202u, c3->Flags);
    EXPECT_EQ(&m, c3->Mistnost);
    EXPECT_EQ(c3, rozhrani.DejNeboVytvorPlochu(3, 2));
    EXPECT_EQ(0x202u, c3->Flags);
    EXPECT_EQ(c3, rozhrani.NajdiPlochu(3, 2));
    EXPECT_EQ(nullptr, rozhrani.NajdiPlochu(3, 0));
    EXPECT_STREQ("f5", static_cast<CPlocha*>(rozhrani.DejNeboVytvorPlochu(5, 7))->kod);

    // An area of the record gets the plan's mark, and losing it leaves the area.
    CPlocha* f1 = Plocha(m, 0, 10.0);
    f1->ID = 1;
    EXPECT_EQ(f1, rozhrani.DejNeboVytvorPlochu(1, 0));
    EXPECT_EQ(0x402u, f1->Flags);
    EXPECT_EQ(0, rozhrani.OdstranPrazdnouPlochu(1, 0));
    EXPECT_EQ(0x2u, f1->Flags);
    EXPECT_EQ(3, m.Plochy.Count);

    // The interface's own empty area goes; one with a section stays.
    Privod(c3->Useky0, 9, 1, 1.0, 0, 0);
    EXPECT_EQ(0, rozhrani.OdstranPrazdnouPlochu(3, 2));
    EXPECT_EQ(1, rozhrani.OdstranPrazdnouPlochu(5, 7));
    EXPECT_EQ(2, m.Plochy.Count);

    // Sections: the selector chooses the first list (not 0) or the second.
    Privod(f1->Useky1, 9, 1, 1.0, 0, 0);
    rozhrani.NastavUsekSmycky(9, 1, 3.5);
    EXPECT_EQ(3.5, f1->Useky1.Array.At(0)->delka_privodu);
    EXPECT_EQ(0.0, c3->Useky0.Array.At(0)->delka_privodu);
    rozhrani.OdstranUsekSmycky(9, 0);
    EXPECT_EQ(0, c3->Useky0.Count);
    EXPECT_EQ(1, f1->Useky1.Count);
    rozhrani.NovyUsekSmycky(10, 1, 1, 2.0);
    EXPECT_EQ(1, f1->Useky1.Count);
}

TEST_F(PlochyMistnosti, PanelsLeaveThePlansConsumersWhenTheyGo)
{
    CMistnost m;
    CPanel* panel = new CPanel;
    m.Panely.Array.Add(panel);
    CSpotrebicPudorysu* sp = new CSpotrebicPudorysu;
    sp->typ = 8;
    sp->panel = panel;
    sp->cisloSkupiny = 3;
    sp->pismenoSkupiny = 'a';
    StrCpyN(sp->oznaceni, "12-01W", sizeof sp->oznaceni);
    CSpotrebicPudorysu* jiny = new CSpotrebicPudorysu;
    jiny->typ = 1;
    jiny->cisloSkupiny = 4;
    Uloha->SpotrebicePudorysu.Array.Add(sp);
    Uloha->SpotrebicePudorysu.Array.Add(jiny);
    static_cast<CAbstractMistnost&>(m).OdpojPanely();
    EXPECT_EQ(0, m.Panely.Count);
    EXPECT_EQ(nullptr, sp->panel);
    EXPECT_EQ(0, sp->cisloSkupiny);
    EXPECT_EQ(0, sp->pismenoSkupiny);
    EXPECT_STREQ("", sp->oznaceni);
    EXPECT_EQ(4, jiny->cisloSkupiny);
    Uloha->SpotrebicePudorysu.Array.DeleteAll();
}

TEST_F(PlochyMistnosti, PanelConsumersOfThePlanBecomeTheRoomsPanels)
{
    // Two panel consumers with the id 5, one of an item the job catalogue has, one of an item
    // it lacks; a radiator consumer with the same id and a panel consumer of another id.
    CKUPanelGIH* polozka = new CKUPanelGIH;
    polozka->KatUdaje.ClassID = CKUPanelGIH::ClassID;
    strcpy(polozka->KatUdaje.Soubor, "panely.kat");
    polozka->KatUdaje.PolozkaID = 7;
    Uloha->KUZak.Panely.Array.Add(polozka);
    auto PanelPudorysu = [](int typ, int id, int polozkaID) {
        CSpotrebicPudorysu* sp = new CSpotrebicPudorysu;
        sp->typ = typ;
        sp->idPrvku = id;
        sp->katUdaje.ClassID = CKUPanelGIH::ClassID;
        strcpy(sp->katUdaje.Soubor, "panely.kat");
        sp->katUdaje.PolozkaID = polozkaID;
        Uloha->SpotrebicePudorysu.Array.Add(sp);
        return sp;
    };
    CSpotrebicPudorysu* znamy = PanelPudorysu(8, 5, 7);
    CSpotrebicPudorysu* neznamy = PanelPudorysu(8, 5, 8);
    CSpotrebicPudorysu* teleso = PanelPudorysu(1, 5, 7);
    CSpotrebicPudorysu* jiny = PanelPudorysu(8, 6, 7);
    CProvozniSkupina* skupina = new CProvozniSkupina;
    skupina->Cislo = 3;
    skupina->Index = 'a';
    Uloha->DataTalvek.ProvozniSkupiny.Array.Add(skupina);
    CMistnost* m = new CMistnost;
    strcpy(m->Cislo, "12");
    skupina->PridejMistnost(m);

    EXPECT_EQ(0, m->PridejPanelZPudorysu(5));
    ASSERT_EQ(1, m->Panely.Count);
    CPanel* panel = m->Panely.Array.At(0);
    EXPECT_EQ(5, panel->Id);
    EXPECT_EQ(polozka, panel->Polozka);
    EXPECT_EQ(m, panel->Mistnost);
    EXPECT_TRUE(panel->KatUdaje == znamy->katUdaje);
    EXPECT_EQ(panel, znamy->panel);
    EXPECT_EQ(3, znamy->cisloSkupiny);
    EXPECT_EQ('a', znamy->pismenoSkupiny);
    EXPECT_EQ(0, strncmp(znamy->oznaceni, "12-01", 5)) << znamy->oznaceni;
    EXPECT_STREQ(panel->DejOznaceni(), znamy->oznaceni);
    for (CSpotrebicPudorysu* sp : {neznamy, teleso, jiny}) {
        EXPECT_EQ(nullptr, sp->panel);
        EXPECT_EQ(0, sp->cisloSkupiny);
    }
    m->OdpojPanely();
    Uloha->SpotrebicePudorysu.Array.DeleteAll();
}

TEST_F(PlochyMistnosti, CopiesCarryTheirAreasAndPointBack)
{
    CMistnost m;
    strcpy(m.Cislo, "5");
    CPlocha* p = Plocha(m, 0, 12.0);
    Smycka(p, 7, 5.0, 0, 0, 0);
    CMistnost kopie(m);
    ASSERT_EQ(1, kopie.Plochy.Count);
    CPlocha* pk = kopie.Plochy.Array.At(0);
    EXPECT_NE(p, pk);
    EXPECT_EQ(&kopie, pk->Mistnost);
    EXPECT_EQ(12.0, pk->Plocha);
    ASSERT_EQ(1, pk->Smycky.Count);
    EXPECT_EQ(pk, pk->Smycky.Array.At(0)->plocha);

    m.Flags |= MISTNOST_DUPLIKUJE_SE;
    CMistnost duplikat(m);
    EXPECT_EQ(0, duplikat.Plochy.Count);

    // The back pointers after the room data were put together.
    CDataTalvek data;
    CProvozniSkupina* g = new CProvozniSkupina;
    data.ProvozniSkupiny.Array.Add(g);
    CMistnost* r = new CMistnost(kopie);
    g->PridejMistnost(r);
    r->Plochy.Array.At(0)->Mistnost = nullptr;
    r->Plochy.Array.At(0)->Smycky.Array.At(0)->plocha = nullptr;
    data.ObnovUkazatele();
    EXPECT_EQ(r, r->Plochy.Array.At(0)->Mistnost);
    EXPECT_EQ(r->Plochy.Array.At(0), r->Plochy.Array.At(0)->Smycky.Array.At(0)->plocha);
    EXPECT_EQ(r->Plochy.Array.At(0)->Smycky.Array.At(0), data.NajdiSmycku(7));
    EXPECT_EQ(r, data.NajdiMistnostSmycky(7));
    EXPECT_EQ(nullptr, data.NajdiMistnostSmycky(8));
    TIndirectArray<CSmycka> smycky(2, 2, 0);
    data.DejSmycky(smycky);
    ASSERT_EQ(1, smycky.Count);
    EXPECT_EQ(7, smycky.At(0)->ID);
    smycky.DetachAll();
    // The loop's supply sections in any room: 40.4 + 9.4 W heating, 1 + 2 W cooling.
    Privod(r->Plochy.Array.At(0)->Useky1, 1, 7, 1.0, 40.4, 1.0);
    Privod(r->Plochy.Array.At(0)->Useky0, 2, 7, 1.0, 9.4, 2.0);
    Privod(r->Plochy.Array.At(0)->Useky0, 3, 8, 1.0, 100.0, 100.0);
    EXPECT_EQ(50, data.Dej_QPrivodu(7, 0));
    EXPECT_EQ(3, data.Dej_QPrivodu(7, 1));
}

TEST_F(PlochyMistnosti, ConsumersFollowTheRadiatorsOfARoomAssignedAgain)
{
    CDataTalvek& data = Uloha->DataTalvek;
    CProvozniSkupina* g = new CProvozniSkupina;
    g->Cislo = 2;
    g->Index = 'a';
    data.ProvozniSkupiny.Array.Add(g);
    CMistnost* m = new CMistnost;
    strcpy(m->Cislo, "12");
    g->PridejMistnost(m);
    m->Telesa.Array.Add(new CTeleso);
    data.ObnovUkazatele();
    CSpotrebic* s = new CSpotrebic;
    s->typ = 1;
    StrCpyN(s->oznaceni, "12-01", sizeof s->oznaceni);
    s->cisloSkupiny = 2;
    s->pismenoSkupiny = 'a';
    s->teleso = m->Telesa.Array.At(0);
    Uloha->SeznamSpotrebicu.Array.Add(s);

    // A dialog's working copy is taken back: the room's radiators are new objects.
    CMistnost kopie(*m);
    *m = kopie;
    EXPECT_EQ(m->Telesa.Array.At(0), s->teleso);

    // The undo copy leaves the consumers alone.
    CTeleso* predtim = s->teleso;
    KopieUndo = 1;
    *m = kopie;
    KopieUndo = 0;
    EXPECT_EQ(predtim, s->teleso);
    Uloha->SeznamSpotrebicu.Array.DeleteAll();
}

TEST_F(PlochyMistnosti, ReleasingAPanelConsumerTakesThePanelAndRelabelsTheOthers)
{
    CDataTalvek& data = Uloha->DataTalvek;
    CProvozniSkupina* g = new CProvozniSkupina;
    data.ProvozniSkupiny.Array.Add(g);
    CMistnost* m = new CMistnost;
    strcpy(m->Cislo, "12");
    g->PridejMistnost(m);
    // Panels 12-01W, 12-02C, 12-03W.
    CPanel* panely[3];
    for (int i = 0; i < 3; i++) {
        panely[i] = new CPanel;
        panely[i]->Id = 11 + i;
        panely[i]->Druh = i == 1 ? 2 : 1;
        panely[i]->Mistnost = m;
        m->Panely.Array.Add(panely[i]);
    }
    ASSERT_STREQ("12-03W", panely[2]->DejOznaceni());

    CVetev* v = new CVetev;
    v->cislo = 1;
    Uloha->Vetve.Array.Add(v);
    CUsek* useky[3];
    for (int i = 0; i < 3; i++) {
        useky[i] = new CUsek;
        useky[i]->cislo = i + 1;
        useky[i]->Vetev = v;
        v->PrivodniUseky.Array.Add(useky[i]);
        CSpotrebic* s = new CSpotrebic;
        s->typ = 8;
        s->panel = panely[i];
        StrCpyN(s->oznaceni, panely[i]->DejOznaceni(), sizeof s->oznaceni);
        useky[i]->PripojSpotrebic(s, 0);
    }
    // Plan consumers: one of the panel that goes, one of the last panel.
    CSpotrebicPudorysu* pudorys[2];
    for (int i = 0; i < 2; i++) {
        pudorys[i] = new CSpotrebicPudorysu;
        pudorys[i]->typ = 8;
        pudorys[i]->idPrvku = i ? 13 : 11;
        pudorys[i]->panel = panely[i ? 2 : 0];
        StrCpyN(pudorys[i]->oznaceni, i ? "12-03W" : "12-01W", sizeof pudorys[i]->oznaceni);
        Uloha->SpotrebicePudorysu.Array.Add(pudorys[i]);
    }

    useky[0]->OdpojSpotrebic();
    EXPECT_EQ(nullptr, useky[0]->Spotrebic);
    ASSERT_EQ(2, m->Panely.Count);
    EXPECT_EQ(panely[1], m->Panely.Array.At(0));
    EXPECT_EQ(panely[2], m->Panely.Array.At(1));
    EXPECT_EQ(nullptr, pudorys[0]->panel);
    // The ceiling panel is now 12-01C; its section consumer follows, having no plan consumer.
    EXPECT_STREQ("12-01C", useky[1]->Spotrebic->oznaceni);
    // The last panel is 12-02W: its plan consumer takes the label, its section consumer not.
    EXPECT_STREQ("12-02W", pudorys[1]->oznaceni);
    EXPECT_STREQ("12-03W", useky[2]->Spotrebic->oznaceni);

    // A panel outside any room stays where it is; only its consumer goes.
    CPanel volny;
    CSpotrebic* s = new CSpotrebic;
    s->typ = 8;
    s->panel = &volny;
    useky[0]->PripojSpotrebic(s, 0);
    useky[0]->OdpojSpotrebic();
    EXPECT_EQ(nullptr, useky[0]->Spotrebic);
    EXPECT_EQ(2, m->Panely.Count);
    Uloha->SpotrebicePudorysu.Array.DeleteAll();
}

TEST_F(PlochyMistnosti, PanelAndCircuitConsumersFollowACopiedRoomByLabel)
{
    CDataTalvek& data = Uloha->DataTalvek;
    CProvozniSkupina* g = new CProvozniSkupina;
    g->Cislo = 2;
    g->Index = 'a';
    data.ProvozniSkupiny.Array.Add(g);
    CMistnost* m = new CMistnost;
    strcpy(m->Cislo, "12");
    g->PridejMistnost(m);
    CPanel* stena = new CPanel;
    stena->Druh = 1;
    CPanel* strop = new CPanel;
    strop->Druh = 2;
    m->Panely.Array.Add(stena);
    m->Panely.Array.Add(strop);
    CKlimaSystem* okruh = new CKlimaSystem;
    okruh->Druh = 1;
    m->KlimaSystemy.Array.Add(okruh);
    data.ObnovUkazatele();

    // Labels: room 12, position among the room's panels or circuits, W wall / C ceiling.
    struct Pripad
    {
        int typ;
        const char* oznaceni;
    } pripady[] = {{8, "12-02C"}, {7, "12-01W-Bk"}, {8, "12-03W"}, {7, "12-02W-Bk"}};
    CSpotrebic* spotrebice[4];
    for (int i = 0; i < 4; i++) {
        CSpotrebic* s = new CSpotrebic;
        s->typ = pripady[i].typ;
        StrCpyN(s->oznaceni, pripady[i].oznaceni, sizeof s->oznaceni);
        s->cisloSkupiny = 2;
        s->pismenoSkupiny = 'a';
        // Stale pointers of a room that no longer exists must not survive.
        s->panel = s->typ == 8 ? stena : nullptr;
        s->klimaSystem = s->typ == 7 ? okruh : nullptr;
        Uloha->SeznamSpotrebicu.Array.Add(s);
        spotrebice[i] = s;
    }

    // A dialog's working copy is taken back: the panels and circuits are new objects.
    CMistnost kopie(*m);
    *m = kopie;
    ASSERT_EQ(2, m->Panely.Count);
    ASSERT_EQ(1, m->KlimaSystemy.Count);
    EXPECT_EQ(m->Panely.Array.At(1), spotrebice[0]->panel);
    EXPECT_EQ(m->KlimaSystemy.Array.At(0), spotrebice[1]->klimaSystem);
    EXPECT_EQ(nullptr, spotrebice[2]->panel);
    EXPECT_EQ(nullptr, spotrebice[3]->klimaSystem);

    // The lookups themselves: case ignored, another group finds nothing.
    EXPECT_EQ(m->Panely.Array.At(0), data.NajdiPanel("12-01w", 2, 'a'));
    EXPECT_EQ(nullptr, data.NajdiPanel("12-01W", 2, 'b'));
    EXPECT_EQ(m->KlimaSystemy.Array.At(0), data.NajdiKlimaSystem("12-01w-bk", 2, 'a'));
    EXPECT_EQ(nullptr, data.NajdiKlimaSystem("12-01W-Bk", 3, 'a'));

    // The undo copy leaves the consumers alone.
    CPanel* predtim = spotrebice[0]->panel;
    KopieUndo = 1;
    *m = kopie;
    KopieUndo = 0;
    EXPECT_EQ(predtim, spotrebice[0]->panel);
    for (CSpotrebic* s : spotrebice) {
        s->panel = nullptr;
        s->klimaSystem = nullptr;
    }
    Uloha->SeznamSpotrebicu.Array.DeleteAll();
}

// ---- The floor area that follows an imported adjusted area -----------------------------

TEST_F(PlochyMistnosti, ImportedAdjustedAreaMovesTheSingleFloorAreaAndItsLoop)
{
    struct Pripad
    {
        const char* nazev;
        double aup, plocha, smycka, privody, ocPlocha, ocSmycka;
        int smycek, ploch;
    } pripady[] = {
        {"one area, one loop", 20.5, 18.0, 18.0, 0.0, 18.5, 18.5, 1, 1},
        {"no loop", 20.5, 18.0, 0.0, 0.0, 18.5, 0.0, 0, 1},
        {"below 0.5", 18.0, 1.0, 1.2, 0.0, 0.5, 0.5, 1, 1},
        {"above 40", 20.5, 39.8, 39.9, 0.0, 40.0, 40.0, 1, 1},
        {"below its supply sections", 20.5, 10.0, 10.0, 12.0, 12.0, 10.5, 1, 1},
        {"two loops", 20.5, 18.0, 9.0, 0.0, 18.0, 9.0, 2, 1},
        {"two areas", 20.5, 18.0, 18.0, 0.0, 18.0, 18.0, 1, 2},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        CMistnost m;
        m.Aup = 20.0;
        CPlocha* f = Plocha(m, 0, p.plocha, "F1");
        for (int i = 0; i < p.smycek; i++) Smycka(f, i + 1, p.smycka, 0, 0, 0);
        if (p.privody > 0.0) Privod(f->Useky1, 1, 1, p.privody, 0, 0);
        if (p.ploch == 2) Plocha(m, 1, 5.0, "w1");
        CMistnostV9 v;
        StrCpyN(v.Cislo, "12", sizeof v.Cislo);
        v.Ap = 20.0;
        v.Aup = p.aup;
        m.Import(&v);
        EXPECT_DOUBLE_EQ(p.aup, m.Aup);
        EXPECT_DOUBLE_EQ(p.ocPlocha, f->Plocha);
        if (p.smycek > 0) EXPECT_DOUBLE_EQ(p.ocSmycka, f->Smycky.Array.At(0)->As);
        if (p.ocPlocha != p.plocha) {
            EXPECT_DOUBLE_EQ(p.ocPlocha, f->Plocha2);
            EXPECT_EQ(1.0, f->Faktor);
        }
    }
    // An archive area that rounds to the room's own changes nothing.
    CMistnost m;
    m.Aup = 20.0;
    CPlocha* f = Plocha(m, 0, 18.0);
    CMistnostV9 v;
    v.Ap = 20.0;
    v.Aup = 20.004;
    m.Import(&v);
    EXPECT_EQ(18.0, f->Plocha);
}

} // namespace
