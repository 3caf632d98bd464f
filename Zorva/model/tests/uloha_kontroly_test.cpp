// The job's checks around the calculation together with each branch's own checks, the
// hydraulic circuit in the job's re-linking and in the use queries of pipe and valve types,
// the working list of special fittings, the look-ups of floor-heating loops by label and of
// rooms of a V9 group, the temperature check, and the loop design asked for by the drawing.
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "CallStack.h"
#include "DataV9.h"
#include "Globals.h"
#include "KUCerpadla.h"
#include "KUTrubky.h"
#include "KUTvarovky.h"
#include "PasivniPrvek.h"
#include "Podlahovka.h"
#include "Plocha.h"
#include "Smycka.h"
#include "KUVentil.h"
#include "Uloha.h"
#include "afxseams.h"
#include "commdef.h"
#include "model_test_util.h"
#include "str.h"

namespace {

class UlohaKontroly : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_zasobnik.reset(new CCallStack);
    }
    void TearDown() override
    {
        m_zasobnik.reset();
        ModelTest::TearDown();
    }

private:
    std::unique_ptr<CCallStack> m_zasobnik;
};

structKatUdaje Kat(int trida, const char* soubor, int typ, int polozka)
{
    structKatUdaje k;
    k.ClassID = trida;
    strcpy(k.Soubor, soubor);
    k.ModelID = 0;
    k.TypID = typ;
    k.PolozkaID = polozka;
    return k;
}

CVetev* Vetev(CUloha& u, int cislo)
{
    CVetev* v = new CVetev;
    v->cislo = cislo;
    u.Vetve.Array.Add(v);
    return v;
}

CUsek* Usek(CVetev* v, int cislo)
{
    CUsek* u = new CUsek;
    u->cislo = cislo;
    u->Vetev = v;
    u->tOkoli = 20.0;
    v->PrivodniUseky.Array.Add(u);
    return u;
}

// Records every message box and answers OK.
struct Boxy
{
    static std::vector<std::string>& Texty()
    {
        static std::vector<std::string> texty;
        return texty;
    }
    static int Box(HWND, LPCSTR text, LPCSTR, UINT)
    {
        Texty().push_back(text);
        return IDOK;
    }
    Boxy() : m_scope(Box) { Texty().clear(); }
    AfxMessageBoxHandlerScope m_scope;
};

const char* const TextMetody =
    "Větev V2 má pro výpočet izolace zvolenou metodu, která je určena pro rozvody chladu.\nV režimu výpočtu "
    "\"Vytápění\" tuto metodu nelze použít.\nVýpočet nelze provést.\nMetodu lze nastavit v okně Parametry "
    "větve nebo na kartě zakázka.";

} // namespace

// The branch's own input check runs for each branch with the job's fluid checks, before the
// job-wide checks that follow them: the one-branch mode is then neither judged nor cleared.
TEST_F(UlohaKontroly, BranchInputCheckStopsTheJobCheck)
{
    CUloha u;
    u.Kapalina.KatUdaje = Kat(14871, "kapaliny.kat", 1, 100);
    u.RezimVypoctu = 0;
    u.JakoJednaVetev = 1;
    Vetev(u, 1);
    CVetev* v2 = Vetev(u, 2);
    v2->MetodaIzolace = 3; // a method for cooling distribution, in heating
    {
        Boxy boxy;
        EXPECT_EQ(u.KontrolaPredVypoctem(1), 0);
        ASSERT_EQ(Boxy::Texty().size(), 1u);
        EXPECT_EQ(Boxy::Texty()[0], TextMetody);
        EXPECT_EQ(u.JakoJednaVetev, 1);
        // Both branches got the job's fluid before the second one failed.
        EXPECT_EQ(u.Vetve.Array.At(0)->Kapalina, &u.Kapalina);
        EXPECT_EQ(v2->Kapalina, &u.Kapalina);
    }
    {
        Boxy boxy;
        EXPECT_EQ(u.KontrolaPredVypoctem(0), 0);
        EXPECT_TRUE(Boxy::Texty().empty());
    }
    // With the branch mended the job check goes on to the one-branch mode.
    v2->MetodaIzolace = 0;
    {
        Boxy boxy;
        EXPECT_EQ(u.KontrolaPredVypoctem(1), 0);
        ASSERT_EQ(Boxy::Texty().size(), 1u);
        EXPECT_EQ(Boxy::Texty()[0], "Úlohu nelze počítat jako jednu větev.");
        EXPECT_EQ(u.JakoJednaVetev, 0);
    }
}

// A branch whose armature flows fail its own result check stops the job's check after the
// calculation before the narrowing notice; the message shows only when asked.
TEST_F(UlohaKontroly, BranchResultCheckStopsTheJobCheck)
{
    CUloha u;
    u.ZuzeniLisovanychSpoju = 0;
    CDNTrubky radek;
    radek.d1 = 18.0;
    radek.s = 1.0;
    radek.d2f = 0.0140; // narrower at the joints than the pipe's 16 mm
    CKUVentilu aq;
    aq.Kod = 211;
    CDNVentilu vlozka;
    CVentil* ventil = new CVentil;
    ventil->Typ = &aq;
    ventil->Velikost = &vlozka;
    ventil->Vn = 120.0; // more than 1.1 times the section's flow of 100
    CVetev* v = Vetev(u, 1);
    CUsek* s = Usek(v, 1);
    s->RozmerTrubky = &radek;
    s->M = 100.0;
    s->R = 100.0;
    s->delka = 1.0;
    s->VentilUseku = ventil;
    {
        Boxy boxy;
        EXPECT_EQ(u.KontrolaPoVypoctu(0), 0);
        EXPECT_TRUE(Boxy::Texty().empty());
    }
    {
        Boxy boxy;
        EXPECT_EQ(u.KontrolaPoVypoctu(1), 0);
        ASSERT_EQ(Boxy::Texty().size(), 1u);
        EXPECT_NE(Boxy::Texty()[0].find("o více jak 10% od jmenovitého průtoku"), std::string::npos);
    }
    // Within 1.1 times the flow the branch passes and the job's own notice follows.
    ventil->Vn = 110.0;
    {
        Boxy boxy;
        EXPECT_EQ(u.KontrolaPoVypoctu(0), 1);
        ASSERT_EQ(Boxy::Texty().size(), 1u);
        EXPECT_NE(Boxy::Texty()[0].find("Zohlednit zúžení u lisovaných spojů"), std::string::npos);
    }
    s->VentilUseku = nullptr;
    delete ventil;
    s->RozmerTrubky = nullptr;
}

// The job's re-link gives the hydraulic circuit its pump with a copy of the pump's working
// point and its elements their types and size rows; a second re-link changes nothing.
TEST_F(UlohaKontroly, HydraulicCircuitIsRelinkedWithTheJob)
{
    CUloha u;
    CKUTrubky* trubka = new CKUTrubky;
    trubka->KatUdaje = Kat(14831, "trubky.kat", 5, 0);
    CDNTrubky* dn20 = new CDNTrubky;
    dn20->DN = 20;
    trubka->Prumery.Array.Add(dn20);
    ASSERT_EQ(u.KUZak.Zarad(trubka), 1);
    CKUVentilu* ventil = new CKUVentilu;
    ventil->KatUdaje = Kat(14821, "ventily.kat", 7, 3);
    CDNVentilu* dn15a = new CDNVentilu;
    dn15a->DN = 15;
    dn15a->IndexDN = 0;
    CDNVentilu* dn15b = new CDNVentilu;
    dn15b->DN = 15;
    dn15b->IndexDN = 1;
    ventil->SeznamDN.Array.Add(dn15a);
    ventil->SeznamDN.Array.Add(dn15b);
    ASSERT_EQ(u.KUZak.Zarad(ventil), 1);
    CKUCerpadla* cerpadlo = new CKUCerpadla;
    cerpadlo->KatUdaje = Kat(14861, "cerpadla.kat", 2, 9);
    cerpadlo->PracovniBod = new CBodOKPV;
    cerpadlo->PracovniBod->Vyska = 35.0;
    cerpadlo->PracovniBod->Prutok = 1.5;
    ASSERT_EQ(u.KUZak.Zarad(cerpadlo), 1);

    CHydraulickyOkruh& okruh = u.HydraulickyOkruh;
    okruh.katCerpadlo = cerpadlo->KatUdaje;
    CPrvekHO* t = new CPrvekHO;
    t->druh = CPrvekHO::Trubka;
    t->katVyrobek = trubka->KatUdaje;
    t->DN = 20;
    CPrvekHO* w = new CPrvekHO;
    w->druh = CPrvekHO::Ventil;
    w->katVyrobek = ventil->KatUdaje;
    w->DN = 15;
    w->velikost = 1;
    CPrvekHO* chybi = new CPrvekHO; // a valve the job catalogue does not hold
    chybi->druh = CPrvekHO::Ventil;
    chybi->katVyrobek = Kat(14821, "ventily.kat", 7, 4);
    chybi->DN = 15;
    chybi->ventil = ventil;        // stale pointers are cleared
    chybi->rozmerVentilu = dn15a;
    okruh.prvky.Array.Add(t);
    okruh.prvky.Array.Add(w);
    okruh.prvky.Array.Add(chybi);

    u.LinkKUZak();
    EXPECT_EQ(okruh.cerpadlo, cerpadlo);
    ASSERT_NE(okruh.pracovniBod, nullptr);
    EXPECT_NE(okruh.pracovniBod, cerpadlo->PracovniBod); // the circuit's own copy
    EXPECT_EQ(okruh.pracovniBod->Vyska, 35.0);
    EXPECT_EQ(okruh.pracovniBod->Prutok, 1.5);
    EXPECT_EQ(t->trubka, trubka);
    EXPECT_EQ(t->rozmerTrubky, dn20);
    EXPECT_EQ(w->ventil, ventil);
    EXPECT_EQ(w->rozmerVentilu, dn15b); // by DN and variant
    EXPECT_EQ(chybi->ventil, nullptr);
    EXPECT_EQ(chybi->rozmerVentilu, nullptr);

    CBodOKPV* bod = okruh.pracovniBod;
    cerpadlo->PracovniBod->Vyska = 40.0;
    u.LinkKUZak();
    EXPECT_EQ(okruh.pracovniBod, bod); // kept and overwritten, not made anew
    EXPECT_EQ(okruh.pracovniBod->Vyska, 40.0);
    EXPECT_EQ(w->rozmerVentilu, dn15b);

    // A pump that is gone leaves no pointer; the working point stays as it was.
    okruh.katCerpadlo = Kat(14861, "cerpadla.kat", 2, 10);
    u.LinkKUZak();
    EXPECT_EQ(okruh.cerpadlo, nullptr);
    EXPECT_EQ(okruh.pracovniBod, bod);
}

// A valve or pipe type used only by the hydraulic circuit counts as used; the valve type's
// marks tell the circuit (bit 1) from a connection type (bit 0).
TEST_F(UlohaKontroly, TypesUsedByTheHydraulicCircuit)
{
    CUloha u;
    CKUVentilu ventil;
    CKUTrubky trubka;
    ventil.Priznaky = 1; // a mark from an earlier query
    EXPECT_EQ(u.JeVentilPouzit(&ventil), ventil.MaNastaveni() ? 1 : 0);
    EXPECT_EQ(ventil.Priznaky & 3, 0);
    EXPECT_EQ(u.JeTrubkaPouzita(&trubka), trubka.JePouzita() ? 1 : 0);

    CPrvekHO* w = new CPrvekHO;
    w->ventil = &ventil;
    CPrvekHO* t = new CPrvekHO;
    t->trubka = &trubka;
    u.HydraulickyOkruh.prvky.Array.Add(w);
    u.HydraulickyOkruh.prvky.Array.Add(t);
    EXPECT_EQ(u.JeVentilPouzit(&ventil), 1);
    EXPECT_EQ(ventil.Priznaky & 3, 2);
    EXPECT_EQ(u.JeTrubkaPouzita(&trubka), 1);
    EXPECT_EQ(u.JeVentilPouzit(nullptr), 0);
    w->ventil = nullptr;
    t->trubka = nullptr;
}

namespace {

// A kept special fitting joining the given pipe rows (null for a missing end).
CTvarovkaSpec* Tvarovka(CUloha& u, CDNTrubky* a, CDNTrubky* b, CDNTrubky* c, CDNTvarovky* radek, int priznaky = 0)
{
    CTvarovkaSpec* t = new CTvarovkaSpec;
    CDNTrubky* rady[3] = {a, b, c};
    for (int i = 0; i < 3; i++) {
        t->RadkyTrubek[i] = rady[i];
        t->DN[i] = rady[i] ? rady[i]->DN : 0;
    }
    t->Radek = radek;
    t->Priznaky = priznaky;
    u.TvarovkySpec.Array.Add(t);
    return t;
}

} // namespace

// The working list: the network's elbows grouped by kind, earlier choices carried over from
// equal kept entries (never from a coupling or a reducer), then copies of the kept reducers,
// couplings and entries marked to stay.
TEST_F(UlohaKontroly, WorkingListOfSpecialFittings)
{
    CKUTrubky typ;
    CDNTrubky* dn15 = new CDNTrubky;
    dn15->DN = 15;
    dn15->Typ = &typ;
    CDNTrubky* dn20 = new CDNTrubky;
    dn20->DN = 20;
    dn20->Typ = &typ;
    typ.Prumery.Array.Add(dn15);
    typ.Prumery.Array.Add(dn20);
    CDNTvarovky koleno, spojka, redukce, tkus;
    tkus.ID2 = 6;
    koleno.ID2 = 7;
    strcpy(koleno.Specifikace, "Koleno 20");
    spojka.ID2 = 8;
    redukce.ID2 = 9;

    CUloha u;
    // Kept entries: a plain elbow with its choice, a coupling and a reducer with theirs, an
    // automatic T-piece the network no longer has, and a T-piece marked to stay.
    Tvarovka(u, dn20, dn20, nullptr, &koleno)->Druh = 21;
    Tvarovka(u, dn15, dn15, nullptr, &spojka);
    Tvarovka(u, dn20, dn15, nullptr, &redukce);
    Tvarovka(u, dn20, dn15, dn15, nullptr);
    Tvarovka(u, dn20, dn20, dn15, nullptr, 0x4);
    Tvarovka(u, dn15, dn20, dn15, &tkus); // the network's T-piece below, chosen before

    // Without branches only the copies are listed.
    u.PripravTvarovkySpec();
    ASSERT_EQ(u.TvarovkySpecPracovni.Count, 3);
    EXPECT_EQ(u.TvarovkySpecPracovni.At(0)->Radek, &spojka);
    EXPECT_EQ(u.TvarovkySpecPracovni.At(1)->Radek, &redukce);
    EXPECT_EQ(u.TvarovkySpecPracovni.At(2)->RadkyTrubek[2], dn15);

    CVetev* v1 = Vetev(u, 1);
    CUsek* a = Usek(v1, 1);
    a->RozmerTrubky = dn20;
    a->NastavOdpor(22, 2);
    a->NastavOdpor(21, 1);
    CVetev* v2 = Vetev(u, 2);
    CUsek* b = Usek(v2, 1);
    b->RozmerTrubky = dn15;
    b->NastavOdpor(21, 3);
    // A T-piece at the end of a DN 20 section that splits into two DN 15 sections, the
    // first of them its branch-off.
    CVetev* v3 = Vetev(u, 3);
    CUsek* c1 = Usek(v3, 1);
    c1->RozmerTrubky = dn20;
    c1->Priznaky |= 0x2000;
    CUsek* c2 = Usek(v3, 2);
    CUsek* c3 = Usek(v3, 3);
    c2->pcislo = c3->pcislo = 1;
    c2->RozmerTrubky = c3->RozmerTrubky = dn15;
    c2->stredni_vyvod_Tkusu = 1;
    v3->ObnovVazbyUseku();

    u.PripravTvarovkySpec();
    u.PripravTvarovkySpec(); // replaces the list, adds nothing
    ASSERT_EQ(u.TvarovkySpecPracovni.Count, 7);
    // The T-piece comes first, with the branch-off, the passage in and the passage out.
    const CTvarovkaSpec* t = u.TvarovkySpecPracovni.At(0);
    EXPECT_EQ(t->RadkyTrubek[0], dn15);
    EXPECT_EQ(t->RadkyTrubek[1], dn20);
    EXPECT_EQ(t->RadkyTrubek[2], dn15);
    EXPECT_EQ(t->RadkyTrubek[3], nullptr);
    EXPECT_EQ(t->DN[1], 20);
    EXPECT_EQ(t->Pocet, 1);
    EXPECT_EQ(t->Radek, &tkus);
    struct Ocekavani
    {
        int druh;
        CDNTrubky* trubka;
        int pocet;
        CDNTvarovky* radek;
    } const ocekavani[3] = {
        {21, dn15, 3, nullptr}, // equal to the coupling only, which passes nothing on
        {21, dn20, 1, &koleno},
        {22, dn20, 2, &koleno}, // the kind is no part of equality
    };
    for (int i = 0; i < 3; i++) {
        const CTvarovkaSpec* n = u.TvarovkySpecPracovni.At(i + 1);
        SCOPED_TRACE(i);
        EXPECT_EQ(n->Druh, ocekavani[i].druh);
        EXPECT_EQ(n->RadkyTrubek[0], ocekavani[i].trubka);
        EXPECT_EQ(n->RadkyTrubek[1], ocekavani[i].trubka);
        EXPECT_EQ(n->DN[0], ocekavani[i].trubka->DN);
        EXPECT_EQ(n->Pocet, ocekavani[i].pocet);
        EXPECT_EQ(n->Radek, ocekavani[i].radek);
    }
    EXPECT_EQ(u.TvarovkySpecPracovni.At(2)->CisloSpecifikace, 7);
    EXPECT_STREQ(u.TvarovkySpecPracovni.At(2)->Specifikace1, "Koleno 20");
    EXPECT_EQ(u.TvarovkySpecPracovni.At(4)->Radek, &spojka);
    EXPECT_EQ(u.TvarovkySpecPracovni.At(5)->Radek, &redukce);
    EXPECT_EQ(u.TvarovkySpecPracovni.At(6)->Priznaky & 0x4, 0x4);

    for (CUsek* s : {a, b, c1, c2, c3})
        s->RozmerTrubky = nullptr;
    for (int i = 0; i < u.TvarovkySpec.Array.Count; i++)
        u.TvarovkySpec.Array.At(i)->Radek = nullptr;
    for (int i = 0; i < u.TvarovkySpecPracovni.Count; i++)
        u.TvarovkySpecPracovni.At(i)->Radek = nullptr;
}

namespace {

// A room with one heated area (code "P") and one loop numbered 1 in the group.
CSmycka* MistnostSeSmyckou(CProvozniSkupina* skupina, const char* cislo)
{
    CMistnost* m = new CMistnost;
    strcpy(m->Cislo, cislo);
    skupina->PridejMistnost(m);
    CPlocha* p = new CPlocha;
    p->Mistnost = m;
    p->kod = "P";
    m->Plochy.Array.Add(p);
    CSmycka* s = new CSmycka;
    s->plocha = p;
    s->cislo = 1;
    p->Smycky.Array.Add(s);
    return s;
}

CProvozniSkupina* Skupina(CUloha& u, int cislo, char pismeno)
{
    CProvozniSkupina* ps = new CProvozniSkupina;
    ps->Cislo = cislo;
    ps->Index = pismeno;
    u.DataTalvek.ProvozniSkupiny.Array.Add(ps);
    return ps;
}

} // namespace

// Loops are found by their label within the groups of a letter: without regard to case the
// first one, with the group number case-sensitively the one whose room is in that group.
TEST_F(UlohaKontroly, LoopsByLabel)
{
    CUloha u;
    CSmycka* prvni = MistnostSeSmyckou(Skupina(u, 1, 'a'), "101");
    CProvozniSkupina* druha = Skupina(u, 2, 'a');
    CSmycka* jina = MistnostSeSmyckou(druha, "201");
    CSmycka* stejna = MistnostSeSmyckou(druha, "101"); // the same label in another group
    CSmycka* vB = MistnostSeSmyckou(Skupina(u, 3, 'b'), "301");
    ASSERT_STREQ(prvni->Dej_Oznaceni(), "101-01s/p");
    ASSERT_STREQ(stejna->Dej_Oznaceni(), "101-01s/p");

    EXPECT_EQ(u.Dej_SmyckuSkupiny("101-01S/P", 'a'), prvni);
    EXPECT_EQ(u.Dej_SmyckuSkupiny("201-01s/p", 'a'), jina);
    EXPECT_EQ(u.Dej_SmyckuSkupiny("301-01s/p", 'a'), nullptr);
    EXPECT_EQ(u.Dej_SmyckuSkupiny("301-01s/p", 'b'), vB);
    EXPECT_EQ(u.Dej_SmyckuSkupiny(nullptr, 'a'), nullptr);

    EXPECT_EQ(u.Dej_Smycku("101-01s/p", 1, 'a'), prvni);
    EXPECT_EQ(u.Dej_Smycku("101-01s/p", 2, 'a'), stejna);
    EXPECT_EQ(u.Dej_Smycku("101-01S/P", 1, 'a'), nullptr);
    EXPECT_EQ(u.Dej_Smycku("101-01s/p", 3, 'a'), nullptr);
    EXPECT_EQ(u.Dej_Smycku("301-01s/p", 3, 'a'), nullptr);
    EXPECT_EQ(u.Dej_Smycku("301-01s/p", 3, 'b'), vB);
    EXPECT_EQ(u.Dej_Smycku(nullptr, 1, 'a'), nullptr);
}

// Sections whose data no longer match their connection type are marked with their partner; a
// code that names no type marks too; a matching section keeps whatever mark it had.
TEST_F(UlohaKontroly, ConnectionCheckMarksOnlyMismatches)
{
    CUloha u;
    CPripojka* a = new CPripojka;
    a->Pismeno = 'A';
    a->Privod.Delka = 2.0;
    u.Pripojky.Array.Add(a);
    CVetev* v = Vetev(u, 1);
    struct Pripad
    {
        char kod;
        double delka;
        bool partner;
        char ocekavano, ocekavanoPartner;
    } pripady[] = {
        {'A', 2.0, true, 'A', 0},                                // matches: nothing marked
        {'A', 3.0, true, (char)('A' | 0x80), (char)0x80},       // another length: both marked
        {'B', 2.0, false, (char)('B' | 0x80), 0},               // no type B
        {(char)('A' | 0x80), 2.0, false, (char)('A' | 0x80), 0}, // matches, old mark kept
        {0, 3.0, true, 0, 0},                                    // no connection
    };
    std::vector<CUsek*> useky, partneri;
    for (int i = 0; i < 5; i++) {
        CUsek* s = Usek(v, i + 1);
        s->PismenoPripojky = pripady[i].kod;
        s->delka = pripady[i].delka;
        CUsek* z = nullptr;
        if (pripady[i].partner) {
            z = new CUsek;
            z->cislo = i + 1;
            z->Priznaky = 0x2;
            z->Vetev = v;
            v->ZpatecniUseky.Array.Add(z);
            s->Protejsi = z;
        }
        useky.push_back(s);
        partneri.push_back(z);
    }
    u.KontrolaPripojek();
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(pripady[i].ocekavano, useky[i]->PismenoPripojky) << i;
        if (partneri[i])
            EXPECT_EQ(pripady[i].ocekavanoPartner, partneri[i]->PismenoPripojky) << i;
    }
    // Checking again changes nothing more.
    u.KontrolaPripojek();
    EXPECT_EQ('A', useky[0]->PismenoPripojky);
    EXPECT_EQ((char)('A' | 0x80), useky[1]->PismenoPripojky);
}

namespace {

// A branch whose first section feeds `stanic` apartment stations with hot water and whose
// second section feeds a sub-branch.
CVetev* VetevSeStanicemi(CUloha& u, int cislo, int stanic, CVetev* podrizena)
{
    CVetev* v = Vetev(u, cislo);
    CUsek* prvni = Usek(v, 1);
    for (int i = 0; i < stanic; i++) {
        str_MTV_MTel z = {};
        z.CisloVetve = 100 + i;
        z.MTV = 100.0;
        prvni->PridejPrutokTUV(z);
    }
    if (podrizena) {
        CUsek* druhy = Usek(v, 2);
        druhy->pcislo = 1;
        druhy->Spotrebic = new CSpotrebic;
        druhy->Spotrebic->typ = 5;
        druhy->Spotrebic->vetev = podrizena;
    }
    return v;
}

const char* const TextPoctuBS =
    "Počet připojených BS TV převyšuje maximalní počet (200) uváděný výrobcem.\nKontaktujte, prosím, Kalmero "
    "s r.o.";
const char* const TextSoustav =
    "V úloze je více samostatných soustav s bytovymi stanicemi.\nVýpočet lze provést pouze s 1 soustavou.";

} // namespace

// 200 stations with hot water are within the makers' tables, 201 are not: the notice comes
// once a run, and not again once its check box was ticked.
TEST_F(UlohaKontroly, CountOfStationsAboveTheMakersLimit)
{
    struct Pripad
    {
        int stanic, vyrobce;
        int dialogu;
    } pripady[] = {{200, 0, 0}, {201, 0, 1}, {201, 3, 1}, {201, 15, 1}, {201, 2, 0}, {201, -1, 0}};
    for (const Pripad& p : pripady) {
        CUloha u;
        u.ZuzeniLisovanychSpoju = 1;
        u.BytoveStaniceVyrobce = p.vyrobce;
        CVetev* podrizena = Vetev(u, 9);
        VetevSeStanicemi(u, 1, p.stanic, podrizena);
        VetevSeStanicemi(u, 2, p.stanic, podrizena); // a second such branch: still one notice
        std::vector<std::string> texty;
        AfxModalAnswerScope info(IDD_INFO, IDOK,
                                 [](CDialog*, void* data, void* kontext) {
                                     auto* o = static_cast<structOznameni*>(data);
                                     static_cast<std::vector<std::string>*>(kontext)->push_back((const char*)o->Text);
                                     o->Nezobrazovat = 1;
                                 },
                                 &texty);
        Boxy boxy;
        EXPECT_EQ(u.KontrolaPoVypoctu(1), 1) << p.stanic << " " << p.vyrobce;
        ASSERT_EQ((int)texty.size(), p.dialogu) << p.stanic << " " << p.vyrobce;
        if (p.dialogu) {
            EXPECT_EQ(texty[0], TextPoctuBS);
            EXPECT_EQ(u.NezobrazovatPocetBS, 1);
            EXPECT_EQ(u.KontrolaPoVypoctu(1), 1);
            EXPECT_EQ(info.Count(), 1);
        }
        EXPECT_TRUE(Boxy::Texty().empty());
    }
}

// Stations with hot water in two independent systems cannot be calculated; branches of the
// stations' own purposes and connected branches are no systems of their own.
TEST_F(UlohaKontroly, SeveralSystemsWithApartmentStations)
{
    CUloha u;
    u.ZuzeniLisovanychSpoju = 1;
    u.BytoveStaniceVyrobce = 2; // no count notice
    CVetev* v1 = VetevSeStanicemi(u, 1, 3, nullptr);
    v1->PrivodniUseky.Array.At(0)->Spotrebic = new CSpotrebic;
    v1->PrivodniUseky.Array.At(0)->Spotrebic->flags = 0x20; // a hot-water heater
    CVetev* v2 = VetevSeStanicemi(u, 2, 1, nullptr);
    v2->ucel = 3;
    CVetev* v3 = VetevSeStanicemi(u, 3, 1, nullptr);
    v3->PripojnyUsek = v1->PrivodniUseky.Array.At(0);
    VetevSeStanicemi(u, 4, 0, nullptr);
    {
        Boxy boxy;
        EXPECT_EQ(u.KontrolaPoVypoctu(1), 1);
        EXPECT_TRUE(Boxy::Texty().empty());
    }
    v2->ucel = 0;
    {
        Boxy boxy;
        EXPECT_EQ(u.KontrolaPoVypoctu(1), 0);
        ASSERT_EQ(Boxy::Texty().size(), 1u);
        EXPECT_EQ(Boxy::Texty()[0], TextSoustav);
    }
    {
        Boxy boxy;
        EXPECT_EQ(u.KontrolaPoVypoctu(0), 0);
        EXPECT_TRUE(Boxy::Texty().empty());
    }
    // Without a hot-water heater anywhere the systems are not counted.
    v1->PrivodniUseky.Array.At(0)->Spotrebic->flags = 0;
    {
        Boxy boxy;
        EXPECT_EQ(u.KontrolaPoVypoctu(1), 1);
    }
    v3->PripojnyUsek = nullptr;
}

// The rows of the temperature check: the job, the groups that differ from it and each
// differing branch once; the first choice puts the job's heating tw1 and dt everywhere.
TEST_F(UlohaKontroly, TemperatureCheckOfGroupsAndBranches)
{
    CUloha u;
    u.tw1 = 75.0;
    u.dt = 20.0;
    CProvozniSkupina* a = new CProvozniSkupina(-12.0, 75.0, 20.0);
    a->tw1_H = 75.0;
    a->dt_H = 20.0;
    a->Cislo = 1;
    a->Index = 'a';
    strcpy(a->Nazev, "Byty");
    CProvozniSkupina* b = new CProvozniSkupina(-12.0, 70.0, 20.0);
    b->tw1_H = 70.0;
    b->dt_H = 20.0;
    b->Cislo = 12;
    b->Index = 'b';
    strcpy(b->Nazev, "Obchody");
    u.DataTalvek.ProvozniSkupiny.Array.Add(a);
    u.DataTalvek.ProvozniSkupiny.Array.Add(b);
    CMistnost* m = new CMistnost;
    b->Mistnosti.Array.Add(m);
    CTeleso* volne = new CTeleso;
    volne->tw1_H = 70.0;
    volne->dt_H = 15.0;
    CTeleso* pripojene = new CTeleso;
    pripojene->tw1_H = 70.0;
    pripojene->dt_H = 15.0;
    pripojene->Flags |= 0x40;
    m->Telesa.Array.Add(volne);
    m->Telesa.Array.Add(pripojene);
    CVetev* v1 = Vetev(u, 1);
    v1->tw1_H = 75.0;
    v1->dt_H = 20.0;
    CVetev* v2 = Vetev(u, 2);
    v2->tw1_H = 80.0; // differs from both groups: one row
    v2->dt_H = 20.0;

    struct Radek
    {
        std::string nazev, oznaceni;
        double tw1, dt;
    };
    std::vector<Radek> radky;
    auto zapis = [](CDialog*, void* data, void* kontext) {
        auto* k = static_cast<structKontrolaTeplot*>(data);
        auto* r = static_cast<std::vector<Radek>*>(kontext);
        for (int i = 0; i < k->Radky->Count; i++) {
            structRadekTeplot* t = k->Radky->At(i);
            r->push_back({t->Nazev, t->Oznaceni, t->tw1, t->dt});
        }
    };
    {
        AfxModalAnswerScope dialog(IDD_TEPLOTY, IDCANCEL, zapis, &radky);
        u.KontrolaTeplot(nullptr);
        EXPECT_EQ(dialog.Count(), 1);
    }
    ASSERT_EQ(radky.size(), 4u);
    EXPECT_EQ(radky[0].nazev, "Zorva - zakázka");
    EXPECT_EQ(radky[0].oznaceni, "");
    EXPECT_EQ(radky[0].tw1, 75.0);
    EXPECT_EQ(radky[1].nazev, "Obchody");
    EXPECT_EQ(radky[1].oznaceni, "PS  12 b");
    EXPECT_EQ(radky[1].tw1, 70.0);
    // Against group a (75/20) only V2 differs; against group b also V1, listed after it.
    EXPECT_EQ(radky[2].nazev, "Větev");
    EXPECT_EQ(radky[2].oznaceni, "V2");
    EXPECT_EQ(radky[2].tw1, 80.0);
    EXPECT_EQ(radky[3].oznaceni, "V1");
    EXPECT_EQ(RadkyTeplot.Count, 0);
    // Cancelled: nothing changed.
    EXPECT_EQ(b->tw1_H, 70.0);
    EXPECT_EQ(v2->tw1_H, 80.0);

    // For one branch only that branch is listed; OK with the first choice takes the job's
    // values into the groups, the radiators (the supply of free ones only) and that branch.
    std::vector<std::string> posledni;
    {
        AfxModalAnswerScope dialog(IDD_TEPLOTY, IDOK,
                                   [](CDialog*, void* data, void* kontext) {
                                       auto* k = static_cast<structKontrolaTeplot*>(data);
                                       static_cast<std::vector<std::string>*>(kontext)->push_back(
                                           k->Radky->At(k->Radky->Count - 1)->Oznaceni);
                                       k->Volba = 0;
                                   },
                                   &posledni);
        u.KontrolaTeplot(v2);
    }
    ASSERT_EQ(posledni.size(), 1u);
    EXPECT_EQ(posledni[0], "V2");
    EXPECT_EQ(b->tw1_H, 75.0);
    EXPECT_EQ(b->dt_H, 20.0);
    EXPECT_EQ(b->tw2_H, 55.0);
    EXPECT_EQ(volne->tw1_H, 75.0);
    EXPECT_EQ(volne->dt_H, 20.0);
    EXPECT_EQ(pripojene->tw1_H, 70.0);
    EXPECT_EQ(pripojene->dt_H, 20.0);
    EXPECT_EQ(v2->tw1_H, 75.0);
    EXPECT_EQ(v2->tw1, 75.0);

    // Everything at the job's temperatures: no dialog.
    {
        AfxModalAnswerScope dialog(IDD_TEPLOTY, IDOK);
        u.KontrolaTeplot(nullptr);
        EXPECT_EQ(dialog.Count(), 0);
    }
}

// A V9 group's room by the label a job room gives: blanks and control characters around it do
// not count, at most ten characters after the leading blanks, letter case does.
TEST_F(UlohaKontroly, RoomOfAV9GroupByLabel)
{
    CProvozniSkupinaV9 g;
    const char* cisla[] = {"101", "1234567890", "a2"};
    for (const char* c : cisla) {
        CMistnostV9* m = new CMistnostV9;
        StrCpyN(m->Cislo, c, sizeof m->Cislo);
        g.Mistnosti.Array.Add(m);
    }
    CMistnostV9* m101 = g.Mistnosti.Array.At(0);
    CMistnostV9* a2 = g.Mistnosti.Array.At(2);
    EXPECT_EQ(g.Dej_Mistnost("101"), m101);
    EXPECT_EQ(g.Dej_Mistnost("  101 \t"), m101);
    EXPECT_EQ(g.Dej_Mistnost("\x01 a2\r\n"), a2);
    EXPECT_EQ(g.Dej_Mistnost("A2"), nullptr);
    EXPECT_EQ(g.Dej_Mistnost("10"), nullptr);
    EXPECT_EQ(g.Dej_Mistnost(nullptr), nullptr);
    // The room label holds seven characters: a longer key finds nothing.
    EXPECT_EQ(g.Dej_Mistnost("1234567890"), nullptr);
}

// The drawing's request for the loop design marks the room it is about and hands the job to
// the floor-heating engine; an engine without the design export is reported and freed.
TEST_F(UlohaKontroly, LoopDesignOfARoomThroughTheEngine)
{
    CUloha u;
    CMistnost m;
    m.Flags = 0x1;
    {
        Boxy boxy;
        u.VypocetSmyckyObjektu(&m, 3);
        EXPECT_EQ(m.Flags, 0x80001u);
        EXPECT_TRUE(Boxy::Texty().empty());
        EXPECT_NE(hPramloDLL, (HMODULE)NULL);
        u.VypocetSmyckyObjektu(nullptr, 3);
        EXPECT_TRUE(Boxy::Texty().empty());
    }
    // Beside the test program's folder (a ctest shard runs in a folder of its own).
    char program[MAX_PATH] = "", plna[MAX_PATH] = "";
    GetModuleFileNameA(NULL, program, MAX_PATH);
    if (char* lomitko = strrchr(program, '\\')) lomitko[1] = 0;
    GetFullPathNameA((std::string(program) + "..\\spolecne\\Dunvera.DLL").c_str(), MAX_PATH, plna, nullptr);
    Podlahovka_NastavCestuProTest(plna);
    {
        Boxy boxy;
        u.VypocetSmyckyObjektu(&m, 3);
        ASSERT_EQ(Boxy::Texty().size(), 1u);
        EXPECT_EQ(Boxy::Texty()[0], "Funkce GetProcAddress-NavrhSmycky nebyla úspěšná");
        EXPECT_EQ(hPramloDLL, (HMODULE)NULL);
    }
    Podlahovka_NastavCestuProTest("C:\\neni\\spolecne\\Pramlo.DLL");
    {
        Boxy boxy;
        m.Flags = 0;
        u.VypocetSmyckyObjektu(&m, 3);
        EXPECT_EQ(m.Flags, 0x80000u);
        ASSERT_EQ(Boxy::Texty().size(), 1u);
        EXPECT_EQ(Boxy::Texty()[0], "Spuštění Pramlo.DLL bylo neuspěšné.");
    }
    Podlahovka_NastavCestuProTest(nullptr);
}
