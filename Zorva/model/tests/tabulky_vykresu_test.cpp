// The drawing library's tables as the job builds them: row order, the empty-cell rules of the
// columns, the branch label of a connected branch, the outlet table refused while the results
// are out of date, and the release of the rows.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "CallStack.h"
#include "KUCerpadla.h"
#include "KUIzolace.h"
#include "KUTelesa.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "Spotrebic.h"
#include "Ventil.h"
#include "TabulkyVykresu.h"
#include "Uloha.h"
#include "commdef.h"
#include "model_test_util.h"

namespace {

struct Polozka
{
    unsigned priznaky = 0xFFFF;
    double realne = -7.0;
    int cele = -7;
    CString text = "stale";
};

class TabulkyTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_zasobnik.reset(new CCallStack);
        m_puvodni = Uloha;
        m_uloha.reset(new CUloha);
        Uloha = m_uloha.get();
        Uloha->ZmenenoProVypocet = 0;
        RegistrujTabulkyVykresu();
        NastavZdrojeTabulek(structZdrojeTabulek{});
    }
    void TearDown() override
    {
        for (int t = 1; t <= 11; t++)
        {
            ZrusTabulkuVykresu(t);
            NastavTabulkuVykresu(t, structTabulkaVykresu{nullptr, nullptr});
        }
        NastavPolozkuTabulkyVykresu(nullptr);
        NastavZdrojeTabulek(structZdrojeTabulek{});
        m_uloha.reset();
        Uloha = m_puvodni;
        m_zasobnik.reset();
        ModelTest::TearDown();
    }

    static Polozka Bunka(int tabulka, int radek, int sloupec, int regulace = 0)
    {
        Polozka p;
        EXPECT_EQ(DejPolozkuTabulkyUlohy(tabulka, radek, sloupec, regulace, &p.priznaky, &p.realne, &p.cele, &p.text), 1);
        return p;
    }

    CVetev* Vetev(int cislo, char index = 0)
    {
        CVetev* v = new CVetev;
        v->cislo = cislo;
        v->index = index;
        v->ro = 1000.0;
        EXPECT_GE(Uloha->Vetve.Add(v), 0);
        return v;
    }
    // A first supply section that carries the branch's flow M1.
    static CUsek* Privod(CVetev* v, double M)
    {
        CUsek* u = new CUsek;
        u->cislo = 1;
        u->pcislo = 0;
        u->M = M;
        u->Vetev = v;
        v->PrivodniUseky.Array.Add(u);
        return u;
    }
    static CPrvekPatyVetve* Prvek(CVetev* v, int druh, int primSek, CKUVentilu* typ, CDNVentilu* dn)
    {
        CPrvekPatyVetve* p = new CPrvekPatyVetve;
        p->typ_prvku = druh;
        p->PrimSek = primSek;
        p->Kat.ClassID = CKUVentilu::ClassID;
        p->kuVentilu = typ;
        p->dnVentilu = dn;
        p->Pata = &v->Pata;
        v->Pata.Prvky.Array.Add(p);
        return p;
    }

    std::unique_ptr<CUloha> m_uloha;

private:
    CUloha* m_puvodni = nullptr;
    std::unique_ptr<CCallStack> m_zasobnik;
};

const unsigned P = TAB_PRAZDNA, I = TAB_CELE, D = TAB_REALNE, T = TAB_TEXT, G = TAB_SKUPINA;

// ---- table 7: branches ----------------------------------------------------------------------

TEST_F(TabulkyTest, BranchTableIsInTheBranchesOrderWithItsEmptyCells)
{
    CVetev* v2 = Vetev(2);
    CVetev* v1a = Vetev(1, 'a');
    CVetev* v1 = Vetev(1);
    v1->typ = 3;
    v1->tw1 = 75.0;
    v1->dt = 20.0;
    v1->dtVyp = 18.5;
    v1->dpmin1 = -1000000;
    v1->ZadDT1 = 0;
    v1->popis = "Sever";
    v1a->tw1 = NoValue;
    v1a->dt = 20.0;
    v1a->dpmin1 = -999999;
    v1a->ZadDT1 = 12000;
    v2->Stav |= 0x4;  // hung on a parent section
    v2->ZadDT1 = 8000;
    Uloha->JakoJednaVetev = 1;

    ASSERT_EQ(Uloha->VytvorTabulku(7, 0), 3);
    EXPECT_EQ(std::string(Bunka(7, 0, 150).text), "V1");
    EXPECT_EQ(std::string(Bunka(7, 1, 150).text), "V1a");
    EXPECT_EQ(std::string(Bunka(7, 2, 150).text), "V2");

    Polozka typ = Bunka(7, 0, 151);
    EXPECT_EQ(std::string(typ.text), "TS");
    EXPECT_EQ(typ.priznaky, T);

    // tw2 = tw1 - dt in heating: 75 - 20 = 55 °C.
    Polozka tw2 = Bunka(7, 0, 154);
    EXPECT_EQ(tw2.priznaky, D);
    EXPECT_DOUBLE_EQ(tw2.realne, 55.0);
    EXPECT_EQ(Bunka(7, 1, 152).priznaky, D | P);  // tw1 not entered
    EXPECT_EQ(Bunka(7, 1, 154).priznaky, D | P);  // no tw2 without tw1
    EXPECT_EQ(Bunka(7, 0, 156).priznaky, D);
    EXPECT_DOUBLE_EQ(Bunka(7, 0, 156).realne, 18.5);

    EXPECT_EQ(Bunka(7, 0, 159).priznaky, I | P);  // -1000000 and below: not computed
    EXPECT_EQ(Bunka(7, 1, 159).priznaky, I);
    EXPECT_EQ(Bunka(7, 1, 159).cele, -999999);

    EXPECT_EQ(Bunka(7, 0, 160).priznaky, I | P);  // no ZadDT1
    EXPECT_EQ(Bunka(7, 1, 160).priznaky, I);
    EXPECT_EQ(Bunka(7, 1, 160).cele, 12000);
    EXPECT_EQ(Bunka(7, 2, 160).priznaky, I | P);  // as one branch: a connected branch has none
    Uloha->JakoJednaVetev = 0;
    EXPECT_EQ(Bunka(7, 2, 160).priznaky, I);

    EXPECT_EQ(Bunka(7, 0, 161).priznaky, I | P);  // no output
    EXPECT_EQ(Bunka(7, 0, 166).priznaky, T);
    EXPECT_EQ(Bunka(7, 1, 166).priznaky, T | P);
}

TEST_F(TabulkyTest, CellsOutsideTheTableAreEmptyWithoutFlags)
{
    Vetev(1);
    ASSERT_EQ(NaplnTabulkuVetvi(), 1);
    for (auto [tabulka, radek, sloupec] : std::vector<std::tuple<int, int, int>>{
             {7, 1, 150}, {7, -1, 150}, {7, 0, 149}, {7, 0, 167}, {1, 0, 0}, {12, 0, 0}, {0, 0, 0}})
    {
        Polozka p = Bunka(tabulka, radek, sloupec);
        EXPECT_EQ(p.priznaky, 0u) << tabulka << "/" << radek << "/" << sloupec;
        EXPECT_EQ(p.cele, 0);
        EXPECT_EQ(p.realne, 0.0);
        EXPECT_TRUE(p.text.IsEmpty());
    }
    EXPECT_EQ(Uloha->VytvorTabulku(12, 0), 0);
    EXPECT_EQ(Uloha->VytvorTabulku(0, 0), 0);

    // A release empties the table; a second build holds only the new rows.
    ZrusTabulkuVykresu(7);
    EXPECT_EQ(Bunka(7, 0, 150).priznaky, 0u);
    EXPECT_EQ(NaplnTabulkuVetvi(), 1);
    EXPECT_EQ(NaplnTabulkuVetvi(), 1);
}

// ---- tables 8 and 9: balancing valves of the branch foot -------------------------------------

TEST_F(TabulkyTest, BalancingValveTablesNameTheParentBranchAndSkipUnprintedBranches)
{
    CKUVentilu typ;
    typ.Kod = 129;
    strcpy(typ.OznaceniTypu, "STAD");
    strcpy(typ.NazevProVykres, "VV");
    CVetev* v1 = Vetev(1);
    CVetev* v2 = Vetev(2);
    CVetev* v3 = Vetev(3);
    CUsek* rodic = Privod(v1, 400.0);
    Privod(v2, 250.0);
    v2->Stav |= 0x4;
    v2->PripojnyUsek = rodic;
    v2->popis = "Byt 2";
    CPrvekPatyVetve* p1 = Prvek(v1, 131, 1, &typ, nullptr);
    p1->Nastaveni = 0.0;
    p1->kv = 0.0;
    p1->DN = 0;
    CPrvekPatyVetve* p2 = Prvek(v2, 131, 1, &typ, nullptr);
    p2->Nastaveni = 2.5;
    p2->kv = 1.0;
    p2->DN = 20;
    Prvek(v2, 132, 2, nullptr, nullptr)->kv = 2.0;
    Prvek(v3, 132, 2, &typ, nullptr);
    v3->Tisknout = 0;

    ASSERT_EQ(Uloha->VytvorTabulku(8, 0), 2);
    EXPECT_EQ(std::string(Bunka(8, 0, 180).text), "V1");
    EXPECT_EQ(std::string(Bunka(8, 1, 180).text), "V2->V1");
    EXPECT_EQ(Bunka(8, 1, 181).priznaky, T | G);
    EXPECT_EQ(Bunka(8, 0, 181).priznaky, T | P);

    // Presetting 0: empty and 0; DN 0 and kv 0: empty.
    Polozka np = Bunka(8, 0, 191);
    EXPECT_EQ(np.priznaky, D | P);
    EXPECT_EQ(np.realne, 0.0);
    EXPECT_EQ(Bunka(8, 0, 188).priznaky, I | P);
    EXPECT_EQ(Bunka(8, 0, 192).priznaky, D | P);
    EXPECT_DOUBLE_EQ(Bunka(8, 1, 191).realne, 2.5);
    EXPECT_EQ(Bunka(8, 1, 188).cele, 20);
    EXPECT_EQ(std::string(Bunka(8, 1, 186).text), "STAD");
    EXPECT_EQ(Bunka(8, 1, 187).cele, 129);
    // The loss of the valve at M2 = 250 kg/h and kv 1: (0.25 m3/h / 1)^2 bar = 6250 Pa.
    EXPECT_EQ(Bunka(8, 1, 193).cele, 6250);
    // No size row: no stroke.
    EXPECT_EQ(Bunka(8, 1, 194).priznaky, I | P);

    // A size row of variant code 101 names the type itself.
    CDNVentilu vlastni;
    vlastni.IndexV = 101;
    strcpy(vlastni.Poznamka, "STAD-D 20");
    p2->dnVentilu = &vlastni;
    EXPECT_EQ(std::string(Bunka(8, 1, 186).text), "STAD-D 20");
    p2->dnVentilu = nullptr;

    // Table 9: V3 is not printed; V2's secondary valve has no type, so its type cells are empty.
    ASSERT_EQ(Uloha->VytvorTabulku(9, 0), 1);
    EXPECT_EQ(std::string(Bunka(9, 0, 200).text), "V2->V1");
    EXPECT_EQ(Bunka(9, 0, 203).priznaky, I);  // foot kind (table 9 has no M2 column)
    EXPECT_EQ(Bunka(9, 0, 204).priznaky, T | P);
    EXPECT_EQ(Bunka(9, 0, 206).priznaky, I | P);
    // Secondary loss at M1 = 250 kg/h and kv 2: (0.25 / 2)^2 bar = 1562.5 -> 1563 Pa.
    EXPECT_EQ(Bunka(9, 0, 212).cele, 1563);
    ZrusTabulkuVykresu(9);
    EXPECT_EQ(Bunka(8, 0, 180).priznaky, 0u);  // 8 and 9 share their rows
}

// ---- table 1: branch feet ---------------------------------------------------------------------

TEST_F(TabulkyTest, FootRowsArePumpWorkingPointThenTheValvesInFootOrder)
{
    CKUCerpadla cerpadlo;
    cerpadlo.Znacka = "Hydra";
    cerpadlo.NazevModelu = "H 25-60";
    cerpadlo.DN = "25";
    CKUVentilu typ;
    typ.Kod = 129;
    strcpy(typ.OznaceniTypu, "Regulační");
    CDNVentilu* dn = new CDNVentilu;
    dn->DN = 20;
    dn->kvs = 2.5;
    dn->Vmax = 1.2;
    dn->Fc = 0;
    CNastA* posledni = new CNastA;
    posledni->PC = 1;
    posledni->Np = 4.0;
    dn->NastaveniA.Array.Add(posledni);
    typ.SeznamDN.Array.Add(dn);

    // A pump alone without elements gives no row.
    CVetev* samotne = Vetev(1);
    samotne->Pata.Cerpadlo = &cerpadlo;

    CVetev* v = Vetev(2);
    Privod(v, 500.0);
    v->SkDT1 = 15000;
    v->Pata.typ_paty = 12;
    v->Pata.Cerpadlo = &cerpadlo;
    v->Pata.BodOKPV = new CBodOKPV;
    v->Pata.BodOKPV->Vyska = 25.0;   // kPa
    v->Pata.BodOKPV->Prutok = 1.5;   // m3/h
    CPrvekPatyVetve* a = Prvek(v, 131, 1, &typ, dn);
    a->Nastaveni = 0.0;
    a->kv = 0.0;
    CPrvekPatyVetve* b = Prvek(v, 131, 3, &typ, dn);
    b->Nastaveni = 2.0;
    b->kv = 1.5;
    structZdrojeTabulek dotazy = {};
    dotazy.DTVP = [](CVetev*) { return 7000; };
    NastavZdrojeTabulek(dotazy);

    ASSERT_EQ(Uloha->VytvorTabulku(1, 0), 4);
    for (int r = 0; r < 4; r++)
    {
        EXPECT_EQ(std::string(Bunka(1, r, 0).text), "V2");
        EXPECT_EQ(Bunka(1, r, 0).priznaky, T | G);
    }
    EXPECT_EQ(std::string(Bunka(1, 0, 7).text), "H 25-60");
    EXPECT_EQ(std::string(Bunka(1, 0, 25).text), "Hydra");
    EXPECT_EQ(std::string(Bunka(1, 1, 7).text), "H = 25000 Pa; V = 1.50 m3/h");
    EXPECT_EQ(std::string(Bunka(1, 2, 7).text), "Regulační");
    EXPECT_EQ(Bunka(1, 2, 5).priznaky, I | G);
    EXPECT_EQ(Bunka(1, 2, 5).cele, 12);

    // Primary valve: M = M2 = 500 kg/h, DTVV the primary available pressure.
    EXPECT_DOUBLE_EQ(Bunka(1, 2, 4).realne, 500.0);
    EXPECT_EQ(Bunka(1, 2, 11).cele, 7000);
    // Its presetting 0 leaves the presetting cell empty, its kv 0 is shown.
    EXPECT_EQ(Bunka(1, 2, 12).priznaky, D | P);
    EXPECT_EQ(Bunka(1, 2, 14).priznaky, D);
    // V = M1 / rho = 0.5 m3/h; dp through kvs 2.5 at 0.5 m3/h: (0.5 / 2.5)^2 bar = 4000 Pa.
    EXPECT_DOUBLE_EQ(Bunka(1, 2, 17).realne, 0.5);
    EXPECT_EQ(Bunka(1, 2, 21).cele, 4000);
    EXPECT_EQ(std::string(Bunka(1, 2, 9).text), "20");

    // A valve of circuit 3: M = 0 and DTVV = 0 (empty); stroke 2 / 4 = 50 %.
    EXPECT_EQ(Bunka(1, 3, 4).priznaky, D);
    EXPECT_EQ(Bunka(1, 3, 4).realne, 0.0);
    EXPECT_EQ(Bunka(1, 3, 11).priznaky, I | P);
    EXPECT_EQ(Bunka(1, 3, 15).cele, 50);
    EXPECT_EQ(Bunka(1, 3, 21).cele, 0);
    EXPECT_DOUBLE_EQ(Bunka(1, 3, 12).realne, 2.0);

    // Columns of a pump row that it does not fill.
    EXPECT_EQ(Bunka(1, 0, 6).priznaky, T | P);
    EXPECT_EQ(Bunka(1, 0, 13).priznaky, I | P);

    ZrusTabulkuVykresu(1);
    EXPECT_EQ(Bunka(1, 0, 0).priznaky, 0u);
    // The catalogue objects are the test's: the feet only point at them.
    samotne->Pata.Cerpadlo = nullptr;
    v->Pata.Cerpadlo = nullptr;
}

// ---- material tables ---------------------------------------------------------------------------

TEST_F(TabulkyTest, FootValveRowsTakeTheBranchsOwnPressuresWithoutASource)
{
    CKUCerpadla cerpadlo;
    CKUVentilu typ;
    typ.Kod = 129;
    CDNVentilu* dn = new CDNVentilu;
    dn->DN = 20;
    dn->kvs = 2.5;
    typ.SeznamDN.Array.Add(dn);
    // A source foot whose pump works at 25 kPa; the foot asks 5000 Pa: VP has 20000 Pa left.
    CVetev* v = Vetev(3);
    Privod(v, 500.0);
    v->Pata.typ_paty = 41;
    v->Pata.ZadDT2 = 5000;
    v->Pata.Cerpadlo = &cerpadlo;
    v->Pata.BodOKPV = new CBodOKPV;
    v->Pata.BodOKPV->Vyska = 25.0;
    Prvek(v, 131, 1, &typ, dn);
    ASSERT_EQ(Uloha->VytvorTabulku(1, 0), 3);
    EXPECT_EQ(Bunka(1, 2, 11).cele, 20000);
    // Without its pump nothing is available and the cell stays empty.
    v->Pata.Cerpadlo = nullptr;
    const int radku = Uloha->VytvorTabulku(1, 0);
    ASSERT_GE(radku, 1);
    EXPECT_EQ(Bunka(1, radku - 1, 11).priznaky, I | P);  // the valve stays the last row
    for (int i = 0; i < v->Pata.Prvky.Array.Count; i++)
    {
        v->Pata.Prvky.Array.At(i)->kuVentilu = nullptr;
        v->Pata.Prvky.Array.At(i)->dnVentilu = nullptr;
    }
}

TEST_F(TabulkyTest, RadiatorAndPipeTablesShowUsedItemsWithTheCatalogueName)
{
    CKUTelesa* t1 = new CKUTelesa;
    strcpy(t1->Znacka, "Radik");
    strcpy(t1->Typ, "VK 22");
    t1->KatUdaje.ClassID = 14811;
    strcpy(t1->KatUdaje.Soubor, "C:\\katalogy\\desk.tel");
    t1->LT = 0.6;
    t1->PocetNaSiti = 3;
    t1->Cena = 0.0;
    Uloha->KUZak.Telesa.Array.Add(t1);
    CKUTelesa* t2 = new CKUTelesa;
    strcpy(t2->Znacka, "Jiny");
    t2->PocetNaSiti = 0;
    Uloha->KUZak.Telesa.Array.Add(t2);

    ASSERT_EQ(Uloha->VytvorTabulku(2, 0), 1);
    EXPECT_EQ(std::string(Bunka(2, 0, 41).text), "TEL");
    EXPECT_EQ(Bunka(2, 0, 44).cele, 600);
    EXPECT_EQ(Bunka(2, 0, 46).cele, 3);
    EXPECT_EQ(Bunka(2, 0, 47).priznaky, D | P);  // no price
    EXPECT_EQ(Bunka(2, 0, 48).priznaky, D | P);
    strcpy(t1->KatUdaje.Soubor, "bezpripony");
    EXPECT_EQ(Bunka(2, 0, 41).priznaky, T | P);

    CKUTrubky* trubka = new CKUTrubky;
    trubka->Znacka[0] = 0;
    strcpy(trubka->NazevTypu, "Ocel");
    CDNTrubky* r1 = new CDNTrubky;
    r1->DN = 20;
    r1->d1 = 26.9;
    r1->s = 2.65;
    r1->PouzitaDelka = 12.5;
    r1->Cena = 100.0;
    r1->Typ = trubka;
    CDNTrubky* r2 = new CDNTrubky;
    r2->DN = 25;
    r2->d1 = 33.7;
    r2->s = 3.25;
    r2->PouzitaDelka = 0.0;
    r2->Typ = trubka;
    trubka->Prumery.Add(r1);
    trubka->Prumery.Add(r2);
    Uloha->KUZak.Trubky.Array.Add(trubka);

    ASSERT_EQ(Uloha->VytvorTabulku(4, 0), 1);
    EXPECT_EQ(std::string(Bunka(4, 0, 85).text), "26.9 x 2.65");
    EXPECT_EQ(Bunka(4, 0, 84).cele, 20);
    EXPECT_DOUBLE_EQ(Bunka(4, 0, 87).realne, 12.5);
    EXPECT_DOUBLE_EQ(Bunka(4, 0, 89).realne, 1250.0);
    EXPECT_EQ(Bunka(4, 0, 80).priznaky, T | P);  // no brand
    EXPECT_EQ(Bunka(4, 0, 82).priznaky & P, 0u);   // the designation is always shown
}

TEST_F(TabulkyTest, ValveTableGivesARowPerUsedInsertOfCode211AndPerUsedSize)
{
    CKUVentilu* vlozkovy = new CKUVentilu;
    vlozkovy->Kod = 211;
    strcpy(vlozkovy->Znacka, "Fixa");
    CDNVentilu* dn = new CDNVentilu;
    dn->DN = 15;
    dn->kvs = 1.8;
    for (int i = 0; i < 3; i++)
    {
        CNastA* vlozka = new CNastA;
        vlozka->PC = i + 1;
        vlozka->Np = 100.0 * (i + 1);  // flow limit, kg/h
        vlozka->Priznak = i == 0 ? 2 : i == 1 ? 0 : 1;
        snprintf(vlozka->Pr, sizeof vlozka->Pr, "V-%d", i + 1);
        dn->NastaveniA.Array.Add(vlozka);
    }
    ASSERT_GE(vlozkovy->ZaradDN(dn), 0);
    Uloha->KUZak.Ventily.Array.Add(vlozkovy);

    CKUVentilu* jiny = new CKUVentilu;
    jiny->Kod = 129;
    jiny->KC = 2;
    CDNVentilu* pouzity = new CDNVentilu;
    pouzity->DN = 20;
    pouzity->PriznakNastaveni = 4;
    CDNVentilu* nepouzity = new CDNVentilu;
    nepouzity->DN = 25;
    nepouzity->PriznakNastaveni = 0;
    ASSERT_GE(jiny->ZaradDN(pouzity), 0);
    ASSERT_GE(jiny->ZaradDN(nepouzity), 0);
    Uloha->KUZak.Ventily.Array.Add(jiny);

    ASSERT_EQ(Uloha->VytvorTabulku(3, 0), 3);
    EXPECT_EQ(Bunka(3, 0, 70).cele, 2);
    EXPECT_DOUBLE_EQ(Bunka(3, 0, 67).realne, 100.0);
    EXPECT_EQ(std::string(Bunka(3, 0, 68).text), "V-1");
    EXPECT_EQ(Bunka(3, 1, 70).cele, 1);
    EXPECT_DOUBLE_EQ(Bunka(3, 1, 67).realne, 300.0);
    EXPECT_EQ(std::string(Bunka(3, 1, 68).text), "V-3");
    EXPECT_EQ(std::string(Bunka(3, 0, 64).text), "15");
    EXPECT_EQ(Bunka(3, 0, 60).priznaky, T | G);
    EXPECT_EQ(Bunka(3, 0, 72).priznaky, D | P);
    EXPECT_EQ(Bunka(3, 2, 70).cele, 4);
    EXPECT_EQ(std::string(Bunka(3, 2, 64).text), "20");
    EXPECT_EQ(Bunka(3, 2, 67).priznaky, D | P);  // no insert flow outside code 211
    EXPECT_EQ(Bunka(3, 2, 68).priznaky, T | P);
    // The rows are copies, released with the table; the catalogue keeps its own sizes.
    ZrusTabulkuVykresu(3);
    EXPECT_EQ(Bunka(3, 0, 70).priznaky, 0u);
    EXPECT_EQ(vlozkovy->SeznamDN.Array.At(0)->NastaveniA.Array.Count, 3);
}

TEST_F(TabulkyTest, InsulationTableShowsLengthOrAreaByTheInnerDiameter)
{
    CKUIzolace* izolace = new CKUIzolace;
    izolace->Znacka = "Termo";
    CRadaIzolace* rada = new CRadaIzolace;
    rada->OznaceniTypu = "TI 20";
    rada->Izolace = izolace;
    CDNIzolace* trubkova = new CDNIzolace;
    trubkova->Radek = 1;
    trubkova->d2 = 28.0;
    trubkova->Tloustka = 20.0;
    trubkova->Mnozstvi = 14.0;
    trubkova->Rada = rada;
    CDNIzolace* deskova = new CDNIzolace;
    deskova->Radek = 2;
    deskova->d2 = 0.0;
    deskova->Tloustka = 30.0;
    deskova->Mnozstvi = 6.5;
    deskova->Rada = rada;
    CDNIzolace* nepouzita = new CDNIzolace;
    nepouzita->Radek = 3;
    nepouzita->Rada = rada;
    rada->Rozmery.Add(trubkova);
    rada->Rozmery.Add(deskova);
    rada->Rozmery.Add(nepouzita);
    izolace->Rady.Array.Add(rada);
    Uloha->KUZak.Izolace.Array.Add(izolace);

    ASSERT_EQ(Uloha->VytvorTabulku(5, 0), 2);
    EXPECT_DOUBLE_EQ(Bunka(5, 0, 107).realne, 14.0);
    EXPECT_EQ(Bunka(5, 0, 108).priznaky, D | P);
    EXPECT_EQ(Bunka(5, 1, 107).priznaky, D | P);
    EXPECT_EQ(Bunka(5, 1, 108).priznaky, D);
    EXPECT_DOUBLE_EQ(Bunka(5, 1, 108).realne, 6.5);
    EXPECT_EQ(std::string(Bunka(5, 0, 103).text), "TI 20");
    EXPECT_EQ(Bunka(5, 0, 100).priznaky, T | G);
}

// The floor-heating module holds table 6: the job passes the table identifier, the cells within
// the row count the module answered, and the release.
int g_idPodlah = 0, g_zrusenoPodlah = 0;
TEST_F(TabulkyTest, FloorHeatingTableIsTheModules)
{
    structZdrojeTabulek zdroje = {};
    zdroje.InitTabulkuProVKR = [](CUloha*, int id) { g_idPodlah = id; return 2; };
    zdroje.DejPolozkuTabulkyProVKR = [](int radek, int sloupec, unsigned* f, double*, int* c, CString*) {
        *f = TAB_CELE;
        *c = radek * 100 + sloupec;
        return 0;  // whatever the module answers, the cell operation answers 1
    };
    zdroje.DestroyTabulkuProVKR = [] { g_zrusenoPodlah++; };
    NastavZdrojeTabulek(zdroje);
    g_zrusenoPodlah = 0;

    ASSERT_EQ(Uloha->VytvorTabulku(6, 305), 2);
    EXPECT_EQ(g_idPodlah, 305);
    EXPECT_EQ(Bunka(6, 1, 7).cele, 107);
    EXPECT_EQ(Bunka(6, 2, 7).priznaky, 0u);  // beyond the module's rows
    Uloha->ZrusTabulku(6);
    EXPECT_EQ(g_zrusenoPodlah, 1);
    EXPECT_EQ(Bunka(6, 0, 7).priznaky, 0u);
}

// ---- table 10: consumer regulation ---------------------------------------------------------------

TEST_F(TabulkyTest, RegulationTableTakesRadiatorConsumersWithARegulationRecord)
{
    CProvozniSkupina* skupina = new CProvozniSkupina;
    skupina->Cislo = 1;
    Uloha->DataTalvek.ProvozniSkupiny.Add(skupina);
    CMistnost* mistnost = new CMistnost;
    strcpy(mistnost->Cislo, "104");
    strcpy(mistnost->Popis, "Kuchyň");
    skupina->PridejMistnost(mistnost);
    CTeleso* telesa[3];
    for (CTeleso*& t : telesa)
    {
        t = new CTeleso;
        t->Mistnost = mistnost;
        mistnost->Telesa.Array.Add(t);
    }

    CVetev* v = Vetev(1);
    for (int i = 0; i < 3; i++)
    {
        CUsek* u = new CUsek;
        u->cislo = i + 1;
        u->pcislo = i;
        u->Vetev = v;
        CSpotrebic* s = new CSpotrebic;
        s->usek = u;
        if (i != 2) *s = *telesa[i];  // the third consumer has no radiator
        u->Spotrebic = s;
        if (i != 1) u->RegSpot = new CRegSpot;  // the second has no regulation record
        v->PrivodniUseky.Array.Add(u);
    }

    ASSERT_EQ(Uloha->VytvorTabulku(10, 0), 1);
    EXPECT_EQ(std::string(Bunka(10, 0, 221).text), "Kuchyň");
    EXPECT_EQ(Bunka(10, 0, 220).priznaky & T, (unsigned)T);
    EXPECT_EQ(Bunka(10, 1, 220).priznaky, 0u);
    ZrusTabulkuVykresu(10);
    // The consumers go with their branch before the room that holds their radiators.
    Uloha->Vetve.Array.DeleteAll();
}

// ---- table 11: distributor outlets ------------------------------------------------------------

void DvaVyvody(CUloha*, TIndirectArray<CVyvodRozdelovace>& seznam)
{
    CVyvodRozdelovace* hlava = new CVyvodRozdelovace;
    hlava->Druh = 0;
    hlava->Text = "Rozdělovač větve V1";
    seznam.Add(hlava);
    CVyvodRozdelovace* vyvod = new CVyvodRozdelovace;
    vyvod->Druh = 1;
    vyvod->Text = "Vývod";
    vyvod->CisloVyvodu = 1;
    vyvod->CisloUseku = 4;
    vyvod->kv = 0.0;
    vyvod->Dpve = 1200;
    seznam.Add(vyvod);
}

TEST_F(TabulkyTest, OutletTableIsRefusedWhileTheResultsAreOutOfDate)
{
    structZdrojeTabulek dotazy = {};
    dotazy.NaplnVyvody = DvaVyvody;
    NastavZdrojeTabulek(dotazy);
    {
        BoxRecorder boxy;
        Uloha->ZmenenoProVypocet = 1;
        EXPECT_EQ(NaplnTabulkuVyvodu(), 0);
        ASSERT_EQ(boxy.Texts().size(), 1u);
        EXPECT_EQ(boxy.Texts()[0], "Před zobrazením seznamu vývodů je potřeba spustit výpočet.");
        EXPECT_EQ(Bunka(11, 0, 230).priznaky, 0u);
    }

    BoxRecorder boxy;
    Uloha->ZmenenoProVypocet = 0;
    ASSERT_EQ(Uloha->VytvorTabulku(11, 0), 2);
    EXPECT_TRUE(boxy.Texts().empty());
    EXPECT_EQ(std::string(Bunka(11, 0, 230).text), "Rozdělovač větve V1");
    for (int s = 231; s <= 242; s++)
        EXPECT_EQ(Bunka(11, 0, s).priznaky, P) << s;
    EXPECT_EQ(Bunka(11, 1, 231).cele, 1);
    EXPECT_EQ(Bunka(11, 1, 232).cele, 4);
    EXPECT_EQ(Bunka(11, 1, 234).priznaky, D | P);
    EXPECT_EQ(Bunka(11, 1, 235).cele, 1200);
    EXPECT_EQ(Bunka(11, 1, 233).priznaky, T | P);
}

}  // namespace
