// Usage counts of the job catalogue, the job's queries and bulk edits, and the branch steps
// the job calculation leans on: insulation from the branch's list, the pump catalogue's
// working-point check, the critical mark without storing, the templates in the summaries.
#include <math.h>

#include <memory>
#include <string>
#include <vector>

#include "CallStack.h"
#include "KUCerpadla.h"
#include "KUIzolace.h"
#include "KUTrubky.h"
#include "KUVytoku.h"
#include "OdporZ.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vetev.h"
#include "Vychozi.h"
#include "XCerpadlo.h"
#include "commdef.h"
#include "generovana_sit.h"
#include "str.h"
#include "test_util.h"
#include "tracecapture.h"

namespace {

class PouzitiUlohy : public VamuTest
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
    }
    void TearDown() override
    {
        Uloha = dosavadni;
        uloha.reset();
        m_zasobnik.reset();
        VamuTest::TearDown();
    }
    static CKUTrubky* Trubka(CKUZak& kuzak)
    {
        CKUTrubky* t = new CKUTrubky;
        t->KatUdaje.PolozkaID = 1;
        for (int dn : {15, 20})
        {
            CDNTrubky* r = new CDNTrubky;
            r->DN = dn;
            r->D = dn == 15 ? 21.3 : 26.9;
            r->Typ = t;
            t->Prumery.Array.Add(r);
        }
        kuzak.Trubky.Array.Add(t);
        return t;
    }
    static CUsek* Usek(CVetev* v, TIdPtrArray<CUsek>& seznam, int priznaky, int cislo, CDNTrubky* radek, double L)
    {
        CUsek* u = new CUsek;
        u->Priznaky = priznaky;
        u->Cislo = cislo;
        u->Vetev = v;
        u->RadekTrubky = radek;
        u->Trubka = radek ? radek->Typ : nullptr;
        u->L = L;
        seznam.Array.Add(u);
        return u;
    }
    static void Spotrebic(CUsek* u, int druh, CKUVytoku* vytok, CSablona* sablona = nullptr)
    {
        CSpotrebic* sp = new CSpotrebic;
        sp->Druh = druh;
        sp->Vyrobek = vytok;
        sp->Sablona_ = sablona;
        u->PripojSpotrebic(sp);
    }

    std::unique_ptr<CCallStack> m_zasobnik;
    std::unique_ptr<CUloha> uloha;
    CUloha* dosavadni = nullptr;
};

TEST_F(PouzitiUlohy, SmesovaciVytokJednouAOpakovanyPrepocet)
{
    CKUTrubky* t = Trubka(uloha->KUZak);
    CKUVytoku* smes = new CKUVytoku;
    smes->Smesovaci = 1;
    CKUVytoku* teply = new CKUVytoku;
    teply->KatUdaje.PolozkaID = 2;
    uloha->KUZak.Vytoky.Array.Add(smes);
    uloha->KUZak.Vytoky.Array.Add(teply);
    CVetev* v = new CVetev;
    uloha->SeznamVetvi.Array.Add(v);
    Spotrebic(Usek(v, v->UsekySV, 0, 1, t->Prumery.Array.At(0), 4.0), CSpotrebic::Vytok, smes);
    Spotrebic(Usek(v, v->UsekyTV, CUsek::TV, 1, t->Prumery.Array.At(0), 4.0), CSpotrebic::Vytok, smes);
    Spotrebic(Usek(v, v->UsekyTV, CUsek::TV, 2, t->Prumery.Array.At(1), 2.5), CSpotrebic::Vytok, teply);
    for (int kolikrat = 0; kolikrat < 2; kolikrat++)
    {
        uloha->SpocitejPouziti(0);
        EXPECT_EQ(1, smes->Pocet);
        EXPECT_EQ(1, teply->Pocet);
        EXPECT_DOUBLE_EQ(8.0, t->Prumery.Array.At(0)->Delka);
        EXPECT_DOUBLE_EQ(2.5, t->Prumery.Array.At(1)->Delka);
    }
}

TEST_F(PouzitiUlohy, GenerovanaUlohaStejnePoDruhemPrepoctu)
{
    generator::Sit sit(*uloha, 8u);
    sit.Soustava(10, 2, 6);
    BoxRecorder boxy;
    ASSERT_EQ(1, uloha->Vypocet_ulohy());
    std::vector<double> delky;
    for (int i = 0; i < sit.Trubka()->Prumery.Count; i++) delky.push_back(sit.Trubka()->Prumery.Array.At(i)->Delka);
    const int vytoku = sit.Vyrobek()->Pocet;
    EXPECT_GT(vytoku, 0);
    uloha->SpocitejPouziti(0);
    for (int i = 0; i < sit.Trubka()->Prumery.Count; i++)
        EXPECT_DOUBLE_EQ(delky[i], sit.Trubka()->Prumery.Array.At(i)->Delka) << i;
    EXPECT_EQ(vytoku, sit.Vyrobek()->Pocet);
}

TEST_F(PouzitiUlohy, TriPouzitiSablonyADeskovaIzolace)
{
    CKUTrubky* t = Trubka(uloha->KUZak);
    // The template's own copy of the pipe type: 12 m of DN 20 in its branch.
    CSablona* sablona = new CSablona;
    CKUTrubky* ts = Trubka(sablona->KUZak);
    CVetev* vs = new CVetev;
    sablona->Vetve.Array.Add(vs);
    Usek(vs, vs->UsekySV, 0, 1, ts->Prumery.Array.At(1), 7.0);
    Usek(vs, vs->UsekyTV, CUsek::TV, 1, ts->Prumery.Array.At(1), 5.0);
    uloha->SeznamSablon.Array.Add(sablona);
    CVetev* v = new CVetev;
    uloha->SeznamVetvi.Array.Add(v);
    for (int i = 1; i <= 3; i++) Spotrebic(Usek(v, v->UsekySV, 0, i, nullptr, 1.0), CSpotrebic::Sablona, nullptr, sablona);

    // Boards on a DN 20 pipe (26.9 mm), 30 mm thick, over 10 m: π × 56.9 / 1000 × 10 m².
    CKUIzolace* desky = new CKUIzolace;
    desky->KatUdaje.PolozkaID = 5;
    CRadaIzolace* rada = new CRadaIzolace;
    rada->KC = 1;
    rada->Izolace = desky;
    CDNIzolace* radek = new CDNIzolace;
    radek->Cislo = 1;
    radek->s = 30.0;
    radek->d2 = 0.0;
    radek->Rada = rada;
    rada->Radky.Array.Add(radek);
    desky->Rady.Array.Add(rada);
    uloha->KUZak.Izolace.Array.Add(desky);
    CUsek* izolovany = Usek(v, v->UsekyCV, CUsek::CV, 9, t->Prumery.Array.At(1), 10.0);
    izolovany->Izolace = desky;
    izolovany->IdModeluIzolace = 1;
    izolovany->IdRadkuIzolace = 1;

    uloha->SpocitejPouziti(0);
    EXPECT_EQ(3, sablona->Pouziti);
    EXPECT_DOUBLE_EQ(12.0, ts->Prumery.Array.At(1)->Delka);
    EXPECT_NEAR(36.0 + 10.0, t->Prumery.Array.At(1)->Delka, 1e-12);
    EXPECT_NEAR(1.7876, radek->Spotreba, 5e-5);
    EXPECT_NEAR(3.141592653589793 * 56.9 / 1000.0 * 10.0, radek->Spotreba, 1e-12);
}

TEST_F(PouzitiUlohy, JenTisknuteBezNeVyrobku)
{
    CKUTrubky* t = Trubka(uloha->KUZak);
    CKUCerpadla* cerpadlo = new CKUCerpadla;
    cerpadlo->KatUdaje.PolozkaID = 7;
    uloha->KUZak.Cerpadla.Array.Add(cerpadlo);
    CVetev* v = new CVetev;
    v->Pata.KatCerpadlo = cerpadlo->KatUdaje;
    uloha->SeznamVetvi.Array.Add(v);
    Usek(v, v->UsekySV, 0, 1, t->Prumery.Array.At(0), 3.0);
    Usek(v, v->UsekySV, CUsek::NeVyrobky, 2, t->Prumery.Array.At(0), 4.0);
    CVetev* netisknuta = new CVetev;
    netisknuta->DoSouctu = 0;
    uloha->SeznamVetvi.Array.Add(netisknuta);
    Usek(netisknuta, netisknuta->UsekySV, 0, 1, t->Prumery.Array.At(0), 5.0);
    uloha->SpocitejPouziti(1);
    EXPECT_DOUBLE_EQ(3.0, t->Prumery.Array.At(0)->Delka);
    EXPECT_EQ(1, cerpadlo->Pocet);
    uloha->SpocitejPouziti(0);
    EXPECT_DOUBLE_EQ(12.0, t->Prumery.Array.At(0)->Delka);
}

TEST_F(PouzitiUlohy, DotazyAHromadneUpravy)
{
    for (int cislo : {1, 2, 4})
    {
        CVetev* v = new CVetev;
        v->Cislo = cislo;
        uloha->SeznamVetvi.Array.Add(v);
    }
    EXPECT_EQ(3, uloha->Dej_VolneCisloVetve(1));
    EXPECT_EQ(5, uloha->Dej_VolneCisloVetve(4));
    EXPECT_EQ(uloha->SeznamVetvi.Array.At(2), uloha->Dej_Vetev(4));

    uloha->to = 20.0;
    CVetev* v = uloha->SeznamVetvi.Array.At(0);
    CUsek* a = Usek(v, v->UsekySV, 0, 1, nullptr, 1.0);
    CUsek* b = Usek(v, v->UsekyCV, CUsek::CV, 1, nullptr, 1.0);
    a->to = 20.0;
    b->to = 15.0;
    uloha->NastavTeplotuOkoli(18.0, 1);
    EXPECT_EQ(18.0, a->to);
    EXPECT_EQ(15.0, b->to);
    EXPECT_EQ(18.0, uloha->to);
    uloha->NastavTeplotuOkoli(12.0, 0);
    EXPECT_EQ(12.0, b->to);

    CSablona* s = new CSablona;
    StrCpyN(s->Oznaceni, "T1", sizeof s->Oznaceni);
    s->NazevSouboru = "a.Sb1";
    s->Vetve.Array.Add(new CVetev);
    EXPECT_EQ(1, uloha->PridejSablonu(s));
    EXPECT_EQ(4, s->Vetve.Array.At(0)->Volby & 4);
    CSablona stejna;
    StrCpyN(stejna.Oznaceni, "T1", sizeof stejna.Oznaceni);
    stejna.NazevSouboru = "A.SB1";
    EXPECT_EQ(0, uloha->PridejSablonu(&stejna));
    EXPECT_EQ(1, uloha->SeznamSablon.Count);

    const std::string kratka(259, 'x'), dlouha(260, 'y');
    EXPECT_EQ(1, uloha->NastavNazevSouboru(kratka.c_str()));
    EXPECT_EQ(kratka, uloha->NazevSouboru);
    tracecapture::Take();
    EXPECT_EQ(0, uloha->NastavNazevSouboru(dlouha.c_str()));
    EXPECT_EQ(kratka, uloha->NazevSouboru);
    EXPECT_NE(std::string::npos, tracecapture::Take().find("Překročena délka řetězce"));
}

// Insulation selection 2: an end section without a model stays bare, inner sections get the
// first model of the branch's list that has a size for the pipe and the required thickness.
TEST_F(PouzitiUlohy, IzolaceBezKoncovychUseku)
{
    CKUTrubky* t = Trubka(uloha->KUZak);
    auto model = [&](int id, double d2) {
        // One series per thickness, each with its row for the pipe.
        CKUIzolace* m = new CKUIzolace;
        m->KatUdaje.PolozkaID = id;
        for (double s : {13.0, 20.0})
        {
            CRadaIzolace* r = new CRadaIzolace;
            r->KC = (int)s / 10;
            CDNIzolace* d = new CDNIzolace;
            d->Cislo = (int)s;
            d->s = s;
            d->d2 = d2;
            d->Rada = r;
            r->Radky.Array.Add(d);
            m->Rady.Array.Add(r);
        }
        return m;
    };
    std::unique_ptr<CKUIzolace> uzka(model(1, 18.0));     // no row for 26.9 mm
    std::unique_ptr<CKUIzolace> vhodna(model(2, 26.9));
    CVetev v;
    v.Izolovat = 2;
    for (CKUIzolace* m : {uzka.get(), vhodna.get()})
    {
        CIzolace* polozka = new CIzolace;
        polozka->Izolace = m;
        polozka->KatUdaje = m->KatUdaje;
        v.Izolace.Array.Add(polozka);
    }
    CUsek* s1 = Usek(&v, v.UsekySV, 0, 1, t->Prumery.Array.At(1), 5.0);
    CUsek* s2 = Usek(&v, v.UsekySV, 0, 2, t->Prumery.Array.At(1), 5.0);
    s2->CisloPredchoziho = 1;
    s1->sMin = s2->sMin = 15;
    v.PriradIzolace();
    EXPECT_EQ(vhodna.get(), s1->Izolace);
    EXPECT_EQ(20.0, s1->s);  // the thickness above the required 15 mm
    EXPECT_EQ(20, s1->IdRadkuIzolace);
    EXPECT_EQ(2, s1->IdModeluIzolace);
    EXPECT_TRUE(s1->KatIzolace == vhodna->KatUdaje);
    EXPECT_EQ(nullptr, s2->Izolace);
    EXPECT_EQ(0.0, s2->s);
    // With every section to be insulated the end section gets it too.
    v.Izolovat = 1;
    v.PriradIzolace();
    EXPECT_EQ(vhodna.get(), s2->Izolace);
}

XCerpadlo poslany;
int Odpoved = 1;

int Katalog(XCerpadlo* zaznam)
{
    poslany = *zaznam;
    zaznam->PracovniBod.Prutok = 2.5;
    zaznam->PracovniBod.Vyska = 99.0;
    zaznam->PracovniBod.Text = "K3";
    return Odpoved;
}

// A catalogue pump is judged by the pump catalogue: it gets the requirement (15 kPa and
// 1.5 m³/h without one), its working point takes the catalogue's flow but keeps its head, and
// an "E" pump that fits is raised to the required head.
TEST_F(PouzitiUlohy, CerpadloZKataloguPresFunkci)
{
    CKUCerpadla cerpadlo;
    cerpadlo.Znacka = "Q";
    cerpadlo.Provedeni2 = "E-25";
    CVetev v;
    v.Pata.Vetev = &v;
    v.Pata.Cerpadlo = &cerpadlo;
    v.Pata.PracovniBod = new CBodOKPV;
    v.Pata.PracovniBod->Vyska = 10.0;
    v.Pata.PracovniBod->Prutok = 1.0;
    v.Pata.KontrolaCerpadla();
    EXPECT_EQ(0, v.Pata.CerpadloVyhovuje);  // no catalogue to ask

    FunkceKontrolaPracBodu dosavadni = NastavKontroluPracBodu(Katalog);
    Odpoved = 1;
    v.Pata.KontrolaCerpadla();
    EXPECT_EQ(1, v.Pata.CerpadloVyhovuje);
    EXPECT_EQ(15.0, poslany.PozVyska);
    EXPECT_EQ(1.5, poslany.PozPrutok);
    EXPECT_STREQ("Q", (const char*)poslany.Text1);
    EXPECT_EQ(10.0, poslany.PracovniBod.Vyska);
    EXPECT_EQ(2.5, v.Pata.PracovniBod->Prutok);
    EXPECT_STREQ("K3", (const char*)v.Pata.PracovniBod->Text);
    EXPECT_EQ(15.0, v.Pata.PracovniBod->Vyska);  // "E", fits, below H: raised

    // Another kind keeps its head; an answer other than 1 is kept for the evaluation's note.
    cerpadlo.Provedeni2 = "M-25";
    v.Pata.PracovniBod->Vyska = 10.0;
    v.Pata.KontrolaCerpadla();
    EXPECT_EQ(10.0, v.Pata.PracovniBod->Vyska);
    Odpoved = 2;
    v.Pata.KontrolaCerpadla();
    EXPECT_EQ(2, v.Pata.CerpadloVyhovuje);
    NastavKontroluPracBodu(dosavadni);
}

// The critical mark after the calculation marks the section the minimum pressure finds and
// leaves the rest as it is.
TEST_F(PouzitiUlohy, KritickyUsekBezUlozeni)
{
    CKUVytoku a, b;
    a.p = 0.1;
    b.p = 0.2;
    CVetev v;
    CUsek* s1 = Usek(&v, v.UsekySV, 0, 1, nullptr, 1.0);
    CUsek* s2 = Usek(&v, v.UsekySV, 0, 2, nullptr, 1.0);
    CUsek* s3 = Usek(&v, v.UsekySV, 0, 3, nullptr, 1.0);
    s2->CisloPredchoziho = s3->CisloPredchoziho = 1;
    Spotrebic(s2, CSpotrebic::Vytok, &a);
    Spotrebic(s3, CSpotrebic::Vytok, &b);
    v.Propoj(6);
    v.dpmin1SV = 123;
    v.ZadDT1SV = 456;
    s1->Priznaky |= CUsek::Kriticky;
    v.OznacKritickyUsek(0);
    EXPECT_NE(0, s3->Priznaky & CUsek::Kriticky);
    EXPECT_EQ(0, s2->Priznaky & CUsek::Kriticky);
    EXPECT_NE(0, s1->Priznaky & CUsek::Kriticky);  // not cleared
    EXPECT_EQ(123, v.dpmin1SV);
    EXPECT_EQ(456, v.ZadDT1SV);
}

// A template hung on a section brings its own resistances and T-pieces into the summaries.
TEST_F(PouzitiUlohy, SablonaVSouhrnech)
{
    CKUTrubky* t = Trubka(uloha->KUZak);
    CSablona sablona;
    CVetev* vs = new CVetev;
    sablona.Vetve.Array.Add(vs);
    CUsek* us = Usek(vs, vs->UsekySV, 0, 1, t->Prumery.Array.At(1), 2.0);
    COdporZ* koleno = new COdporZ(3);
    koleno->Pocet = 2;
    StrCpyN(koleno->Nazev, "Koleno", sizeof koleno->Nazev);
    us->Odpory.Array.Add(koleno);
    CVetev v;
    CUsek* u = Usek(&v, v.UsekySV, 0, 1, t->Prumery.Array.At(1), 2.0);
    COdporZ* vlastni = new COdporZ(3);
    vlastni->Pocet = 1;
    u->Odpory.Array.Add(vlastni);
    CUsek* sablonovy = Usek(&v, v.UsekySV, 0, 2, nullptr, 1.0);
    Spotrebic(sablonovy, CSpotrebic::Sablona, nullptr, &sablona);
    std::vector<CPrvekSouhrnu> souhrn;
    v.SectiPrvky(3, souhrn);
    ASSERT_EQ(1u, souhrn.size());
    EXPECT_EQ(3, souhrn[0].Pocet);
    EXPECT_STREQ("Koleno", souhrn[0].Nazev);
}

}  // namespace

namespace {

// A branch too large to be searched section by section is linked as a short one is: the
// preceding section is the last of its number in the list, the following ones all sections
// naming it, in list order.
TEST_F(PouzitiUlohy, PropojeniVelkeVetve)
{
    generator::Sit sit(*uloha, 77u);
    CVetev* v = sit.NezavislyOkruh(150);
    // A repeated number and a section naming itself.
    CUsek* dvojnik = new CUsek;
    dvojnik->Cislo = 5;
    dvojnik->CisloPredchoziho = 3;
    v->UsekySV.Array.Add(dvojnik);
    CUsek* sam = new CUsek;
    sam->Cislo = 200;
    sam->CisloPredchoziho = 200;
    v->UsekySV.Array.Add(sam);
    v->Propoj(6);
    for (TIdPtrArray<CUsek>* seznam : {&v->UsekySV, &v->UsekyTV, &v->UsekyCV, &v->UsekyOkruhu})
        for (int i = 0; i < seznam->Count; i++)
        {
            CUsek* u = seznam->Array.At(i);
            CUsek* predchozi = nullptr;
            std::vector<CUsek*> nasledujici;
            for (int j = 0; j < seznam->Count; j++)
            {
                CUsek* jiny = seznam->Array.At(j);
                if (jiny->Cislo == u->Cislo) continue;
                if (jiny->Cislo == u->CisloPredchoziho) predchozi = jiny;
                if (jiny->CisloPredchoziho == u->Cislo) nasledujici.push_back(jiny);
            }
            ASSERT_EQ(predchozi, u->Predchozi) << u->Cislo;
            ASSERT_EQ(nasledujici.size(), (size_t)u->Nasledujici.Count) << u->Cislo;
            for (size_t k = 0; k < nasledujici.size(); k++) ASSERT_EQ(nasledujici[k], u->Nasledujici.At((int)k));
        }
    EXPECT_EQ(v->UsekySV.Array.At(4), v->Dej_UsekSV(5));
    EXPECT_EQ(nullptr, sam->Predchozi);
}

}  // namespace

namespace {

// A mixing draw-off gets hot-water sections all the way from the source; a draw-off of cold
// water only loses the hot-water section it had.
TEST_F(PouzitiUlohy, UsekyTVPodleVytoku)
{
    CKUTrubky* t = Trubka(uloha->KUZak);
    CKUVytoku smes, studeny;
    smes.Smesovaci = 1;
    CVetev* v = new CVetev;
    v->Cislo = 1;
    uloha->SeznamVetvi.Array.Add(v);
    CUsek* s1 = Usek(v, v->UsekySV, 0, 1, t->Prumery.Array.At(1), 6.0);
    CUsek* s2 = Usek(v, v->UsekySV, 0, 2, t->Prumery.Array.At(0), 3.0);
    CUsek* s3 = Usek(v, v->UsekySV, 0, 3, t->Prumery.Array.At(0), 2.0);
    s2->CisloPredchoziho = s3->CisloPredchoziho = 1;
    Spotrebic(s2, CSpotrebic::Vytok, &smes);
    Spotrebic(s3, CSpotrebic::Vytok, &studeny);
    Usek(v, v->UsekyTV, CUsek::TV, 3, t->Prumery.Array.At(0), 2.0)->CisloPredchoziho = 1;
    v->Propoj(6);
    uloha->AktualizujUsekyTV();
    ASSERT_NE(nullptr, v->Dej_UsekTV(1));
    ASSERT_NE(nullptr, v->Dej_UsekTV(2));
    EXPECT_EQ(nullptr, v->Dej_UsekTV(3));
    EXPECT_EQ(6.0, v->Dej_UsekTV(1)->L);
    EXPECT_EQ(1, v->Dej_UsekTV(2)->CisloPredchoziho);
    EXPECT_TRUE(v->Dej_UsekTV(2)->JeTV());
    ASSERT_NE(nullptr, v->Dej_UsekTV(2)->Spotrebic);
    EXPECT_EQ(&smes, v->Dej_UsekTV(2)->Spotrebic->Vyrobek);
    EXPECT_EQ(1, s1->MaTV);
    EXPECT_EQ(0, s3->MaTV);
    EXPECT_EQ(1, uloha->NeplatneVysledky);
    EXPECT_EQ(1, uloha->NeplatneVysledkyCV);
    EXPECT_EQ(1, uloha->Zmeneno);
}

// The circulation choice on an SV section makes CV sections back to the source, with the
// hot-water sections' pipes and lengths; clearing it takes back a CV end without a draw-off.
TEST_F(PouzitiUlohy, OdbockaCVVytvariUsekyCV)
{
    CKUTrubky* t = Trubka(uloha->KUZak);
    CVetev* v = new CVetev;
    v->Cislo = 1;
    uloha->SeznamVetvi.Array.Add(v);
    for (int i = 1; i <= 3; i++)
    {
        Usek(v, v->UsekySV, 0, i, t->Prumery.Array.At(0), 1.0 * i)->CisloPredchoziho = i - 1;
        Usek(v, v->UsekyTV, CUsek::TV, i, t->Prumery.Array.At(1), 2.0 * i)->CisloPredchoziho = i - 1;
    }
    v->Propoj(6);
    CUsek* s3 = v->Dej_UsekSV(3);
    uloha->NastavOdbockuCV(s3, 1);
    EXPECT_EQ(1, s3->Rezerva2);
    ASSERT_EQ(3, v->UsekyCV.Count);
    for (int i = 1; i <= 3; i++)
    {
        const CUsek* c = v->Dej_UsekCV(i);
        ASSERT_NE(nullptr, c) << i;
        EXPECT_TRUE(c->JeCV());
        EXPECT_EQ(i - 1, c->CisloPredchoziho);
        EXPECT_EQ(2.0 * i, c->L);
        EXPECT_EQ(t->Prumery.Array.At(1), c->RadekTrubky);
    }
    EXPECT_NE(nullptr, v->Dej_PrvniUsekCV());
    uloha->NastavOdbockuCV(s3, 0);
    EXPECT_EQ(0, s3->Rezerva2);
    EXPECT_EQ(nullptr, v->Dej_UsekCV(3));
    EXPECT_EQ(2, v->UsekyCV.Count);
    uloha->NastavOdbockuCV(nullptr, 1);  // nothing
}

}  // namespace
