// The job over its branches: look-ups by designation, removal of branches, re-linking, the
// checks before and after the calculation, material totals, design temperatures and joining
// sections.
#include <stdio.h>
#include <string.h>

#include <memory>
#include <string>

#include "CallStack.h"
#include "Globals.h"
#include "KUTrubky.h"
#include "Uloha.h"
#include "afxseams.h"
#include "commdef.h"
#include "model_test_util.h"

namespace {

class UlohaVetve : public ModelTest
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
        TiskProbiha = 0;
        ModelTest::TearDown();
    }

private:
    std::unique_ptr<CCallStack> m_zasobnik;
};

structKatUdaje Kat(int trida, const char* soubor, int model, int typ, int polozka)
{
    structKatUdaje k;
    k.ClassID = trida;
    strcpy(k.Soubor, soubor);
    k.ModelID = model;
    k.TypID = typ;
    k.PolozkaID = polozka;
    return k;
}

CVetev* Vetev(CUloha& u, int cislo, char pismeno = 0)
{
    CVetev* v = new CVetev;
    v->cislo = cislo;
    v->index = pismeno;
    u.Vetve.Array.Add(v);
    return v;
}

CUsek* Usek(CVetev* v, int cislo, int zpatecka = 0)
{
    CUsek* u = new CUsek;
    u->cislo = cislo;
    u->Vetev = v;
    u->tOkoli = 20.0;
    (zpatecka ? v->ZpatecniUseky : v->PrivodniUseky).Array.Add(u);
    return u;
}

CSpotrebic* Spotrebic(CUsek* u, unsigned typ, const char* oznaceni, int skupina = 0, char pismeno = 0)
{
    CSpotrebic* s = new CSpotrebic;
    s->typ = typ;
    strcpy(s->oznaceni, oznaceni);
    s->cisloSkupiny = skupina;
    s->pismenoSkupiny = pismeno;
    s->usek = u;
    u->Spotrebic = s;
    return s;
}

// Answers every message box with the given answer and keeps the texts in order.
struct Odpovedi
{
    static std::vector<std::string>& Texty()
    {
        static std::vector<std::string> texty;
        return texty;
    }
    static int& Odpoved()
    {
        static int odpoved = IDOK;
        return odpoved;
    }
    static int Box(HWND, LPCSTR text, LPCSTR, UINT)
    {
        Texty().push_back(text);
        return Odpoved();
    }
    explicit Odpovedi(int odpoved = IDOK) : m_scope(Box)
    {
        Texty().clear();
        Odpoved() = odpoved;
    }
    AfxMessageBoxHandlerScope m_scope;
};

} // namespace

TEST_F(UlohaVetve, BranchByDesignation)
{
    CUloha u;
    CVetev* v12 = Vetev(u, 12);
    CVetev* v12b = Vetev(u, 12, 'b');
    EXPECT_EQ(u.Dej_VetevPodleOznaceni("V12b"), v12b);
    EXPECT_EQ(u.Dej_VetevPodleOznaceni("v12b"), v12b);
    EXPECT_EQ(u.Dej_VetevPodleOznaceni("V12"), v12);
    EXPECT_EQ(u.Dej_VetevPodleOznaceni("12b"), nullptr);
    EXPECT_EQ(u.Dej_VetevPodleOznaceni("V12B"), v12); // "B" is no letter
    EXPECT_EQ(u.Dej_VetevPodleOznaceni(""), nullptr);
    EXPECT_EQ(u.Dej_Vetev(12, 'b'), v12b);
    EXPECT_EQ(u.Dej_Vetev(13, 0), nullptr);

    CUloha w;
    Vetev(w, 3);
    Vetev(w, 4);
    Vetev(w, 6);
    EXPECT_EQ(w.Dej_VolneCisloVetve(3, 0), 5);
    EXPECT_EQ(w.Dej_VolneCisloVetve(3, 'a'), 3);

    TDirectArray<structOznaceniVetve>* o = u.Dej_OznaceniVetvi();
    ASSERT_EQ(o->Count, 2);
    EXPECT_EQ(o->At(1).Cislo, 12);
    EXPECT_EQ(o->At(1).Pismeno, 'b');
}

TEST_F(UlohaVetve, SectionOfABranchAndCounts)
{
    CUloha u;
    CVetev* v = Vetev(u, 1);
    CUsek* p1 = Usek(v, 1);
    CUsek* z1 = Usek(v, 1, 1);
    Spotrebic(p1, 1, "101-01");
    CUsek* p2 = Usek(v, 2);
    Spotrebic(p2, 5, "V2");
    z1->PismenoPripojky = 'A';
    EXPECT_EQ(u.Dej_Usek(1, 0, 1, 0), p1);
    EXPECT_EQ(u.Dej_Usek(1, 0, 1, 1), z1);
    EXPECT_EQ(u.Dej_Usek(1, 0, 3, 0), nullptr);
    EXPECT_EQ(u.Dej_Usek(2, 0, 1, 0), nullptr);
    EXPECT_EQ(u.Dej_PocetSpotrebicu(), 1); // the sub-branch does not count
    EXPECT_EQ(u.Dej_PocetUsekuSPripojkou(), 1);
    EXPECT_EQ(u.Dej_Spotrebic("101-01", 0), p1->Spotrebic);
    EXPECT_EQ(u.Dej_Spotrebic("101-01", 'a'), nullptr);
}

// Deleting a branch leaves nothing pointing into it: the current branch and section, the
// parent section of its sub-branches, the consumer that stood for it.
TEST_F(UlohaVetve, DeletedBranchLeavesNoLinksBehind)
{
    CUloha u;
    CVetev* v1 = Vetev(u, 1);
    CUsek* p1 = Usek(v1, 1);
    Spotrebic(p1, 5, "V2");
    CVetev* v2 = Vetev(u, 2);
    Usek(v2, 1);
    u.LinkSpotrebice();
    ASSERT_EQ(v2->PripojnyUsek, p1);
    ASSERT_NE(v2->Stav & 0x4, 0u);
    u.AktualniVetev = v1;
    u.AktualniUsek = p1;

    u.ZrusVetev(1, 0);
    EXPECT_EQ(u.Vetve.Array.Count, 1);
    EXPECT_EQ(u.AktualniVetev, nullptr);
    EXPECT_EQ(u.AktualniUsek, nullptr);
    EXPECT_EQ(v2->PripojnyUsek, nullptr);
    EXPECT_EQ(v2->Stav & 0x4, 0u);
    EXPECT_EQ(u.Zmeneno, 1);

    // The sub-branch deleted by its object: its parent's consumer forgets it, without a re-link.
    CUloha w;
    CVetev* a = Vetev(w, 1);
    CUsek* pa = Usek(a, 1);
    CSpotrebic* s = Spotrebic(pa, 5, "V2");
    CVetev* b = Vetev(w, 2);
    w.LinkSpotrebice();
    ASSERT_EQ(s->vetev, b);
    w.OdeberVetev(b);
    EXPECT_EQ(w.Vetve.Array.Count, 1);
    EXPECT_EQ(s->vetev, nullptr);
}

TEST_F(UlohaVetve, TakeOutAndDeleteActOnTheFirstMatchOnly)
{
    CUloha u;
    CVetev* prvni = Vetev(u, 7);
    CVetev* druha = Vetev(u, 7);
    CAbstractVetev* vyjmuta = u.VyjmiVetev(7, 0);
    EXPECT_EQ(vyjmuta, prvni);
    EXPECT_EQ(u.Zmeneno, 0);
    ASSERT_EQ(u.Vetve.Array.Count, 1);
    EXPECT_EQ(u.Vetve.Array.At(0), druha);
    EXPECT_EQ(u.VyjmiVetev(8, 0), nullptr);
    EXPECT_EQ(u.PridejVetev(vyjmuta), 1);
    EXPECT_EQ(u.PridejVetev(nullptr), 0);
    EXPECT_EQ(u.Vetve.Array.At(1), prvni);
}

namespace {

// A job with a catalogue, rooms and a network whose references are to be linked.
struct JobKOdkazum
{
    CUloha u;
    CKUTrubky* trubka;
    CDNTrubky* dn20;
    CKUTelesa* kuTeleso;
    CTeleso* teleso;
    CVetev* v1;
    CVetev* v12;
    CVetev* v12b;

    JobKOdkazum()
    {
        trubka = new CKUTrubky;
        trubka->KatUdaje = Kat(14831, "trubky.kat", 0, 5, 0);
        dn20 = new CDNTrubky;
        dn20->DN = 20;
        trubka->Prumery.Array.Add(dn20);
        EXPECT_EQ(u.KUZak.Zarad(trubka), 1);
        kuTeleso = new CKUTelesa;
        kuTeleso->KatUdaje = Kat(14811, "vemtra2.p70", 10, 22, 1);
        strcpy(kuTeleso->TOS, "VK 22");
        EXPECT_EQ(u.KUZak.Zarad(kuTeleso), 1);
        u.Kapalina.KatUdaje = Kat(14871, "kapaliny.kat", 0, 1, 100);

        CProvozniSkupina* ps = new CProvozniSkupina;
        ps->Cislo = 1;
        ps->Index = 'a';
        u.DataTalvek.ProvozniSkupiny.Array.Add(ps);
        CMistnost* m = new CMistnost;
        strcpy(m->Cislo, "101");
        ps->PridejMistnost(m);
        teleso = new CTeleso;
        teleso->KatUdaje = Kat(0, "VEMTRA2.P70", 10, 22, 1); // the file name differs in case only
        teleso->Mistnost = m;
        m->Telesa.Array.Add(teleso);

        v1 = Vetev(u, 1);
        v1->tw1 = 70.0;
        CUsek* s1 = Usek(v1, 1);
        s1->delka = 5.0;
        s1->ZaznamTrubky = trubka->KatUdaje;
        s1->DN = 20;
        Spotrebic(s1, 1, teleso->DejOznaceni(), 1, 'a');
        Spotrebic(Usek(v1, 2), 1, "999-01", 1, 'a'); // no such radiator
        Spotrebic(Usek(v1, 3), 5, "V12");
        Spotrebic(Usek(v1, 4), 5, "v12b");
        Spotrebic(Usek(v1, 5), 5, "12"); // not a branch designation
        CUsek* z1 = Usek(v1, 1, 1);
        z1->delka = 5.0;
        z1->ZaznamTrubky = trubka->KatUdaje;
        z1->DN = 20;
        v12 = Vetev(u, 12);
        v12b = Vetev(u, 12, 'b');

        for (int i = 0; i < 3; i++) {
            CSpotrebicPudorysu* p = new CSpotrebicPudorysu;
            p->typ = 1;
            strcpy(p->oznaceni, i < 2 ? "555-01" : teleso->DejOznaceni());
            p->cisloSkupiny = 1;
            p->pismenoSkupiny = 'a';
            u.SpotrebicePudorysu.Array.Add(p);
        }
    }

    // Every link the re-linking sets, as text.
    std::string Vypis()
    {
        std::string text;
        char radek[256];
        snprintf(radek, sizeof radek, "teleso %p flags %x vetev %d%c usek %d\n", (void*)teleso->KatPolozka,
                 teleso->Flags, teleso->CisloVetve, teleso->IndexVetve ? teleso->IndexVetve : '-',
                 teleso->CisloUseku);
        text += radek;
        for (int i = 0; i < u.Vetve.Array.Count; i++) {
            CVetev* v = u.Vetve.Array.At(i);
            snprintf(radek, sizeof radek, "%s kapalina %p trubka %p pripojny %p stav %x\n", v->DejOznaceni(),
                     (void*)v->Kapalina, (void*)v->Trubka, (void*)v->PripojnyUsek, v->Stav);
            text += radek;
            for (int strana = 0; strana < 2; strana++) {
                TIdPtrArray<CUsek>& useky = strana ? v->ZpatecniUseky : v->PrivodniUseky;
                for (int j = 0; j < useky.Array.Count; j++) {
                    CUsek* s = useky.Array.At(j);
                    snprintf(radek, sizeof radek,
                             " %d/%d spotrebic %d teleso %p vetev %p trubka %p dn %p mistnost %p\n", strana,
                             s->cislo, s->Spotrebic ? (int)s->Spotrebic->typ : -1,
                             s->Spotrebic ? (void*)s->Spotrebic->teleso : nullptr,
                             s->Spotrebic ? (void*)s->Spotrebic->vetev : nullptr, (void*)s->TypTrubky,
                             (void*)s->RozmerTrubky, (void*)s->Mistnost);
                    text += radek;
                }
            }
        }
        snprintf(radek, sizeof radek, "pudorys %d\n", u.SpotrebicePudorysu.Array.Count);
        text += radek;
        return text;
    }
};

} // namespace

TEST_F(UlohaVetve, RelinkingTwiceEqualsOnce)
{
    JobKOdkazum j;
    j.u.LinkKUZak();
    j.u.LinkSpotrebice();
    j.u.PriradPodlaziUsekum();
    const std::string jednou = j.Vypis();
    j.u.LinkKUZak();
    j.u.LinkSpotrebice();
    j.u.PriradPodlaziUsekum();
    EXPECT_EQ(j.Vypis(), jednou);

    // What the links are.
    EXPECT_EQ(j.teleso->KatPolozka, j.kuTeleso);
    EXPECT_EQ(j.teleso->KatUdaje.ClassID, 14811);
    EXPECT_NE(j.teleso->Flags & 0x40, 0u);
    EXPECT_EQ(j.teleso->CisloVetve, 1);
    EXPECT_EQ(j.teleso->CisloUseku, 1);
    CUsek* s1 = j.v1->Dej_Usek(1);
    EXPECT_EQ(s1->Spotrebic->teleso, j.teleso);
    EXPECT_EQ(s1->TypTrubky, j.trubka);
    EXPECT_EQ(s1->RozmerTrubky, j.dn20);
    EXPECT_EQ(j.v1->Dej_UsekZpatecky(1)->RozmerTrubky, j.dn20);
    EXPECT_EQ(j.v1->Dej_Usek(2)->Spotrebic, nullptr); // its radiator is gone
    EXPECT_EQ(j.v1->Dej_Usek(3)->Spotrebic->vetev, j.v12);
    EXPECT_EQ(j.v1->Dej_Usek(4)->Spotrebic->vetev, j.v12b);
    EXPECT_EQ(j.v1->Dej_Usek(5)->Spotrebic, nullptr); // "12" names no branch
    EXPECT_EQ(j.v12->PripojnyUsek, j.v1->Dej_Usek(3));
    EXPECT_NE(j.v12b->Stav & 0x4, 0u);
    // The branch's fluid is not in the catalogue: it uses the job's own.
    EXPECT_EQ(j.v1->Kapalina, &j.u.Kapalina);
    // Two plan consumers in a row without their radiators are both dropped.
    ASSERT_EQ(j.u.SpotrebicePudorysu.Array.Count, 1);
    EXPECT_STREQ(j.u.SpotrebicePudorysu.Array.At(0)->oznaceni, j.teleso->DejOznaceni());
    EXPECT_NE(j.teleso->Flags & 0x200, 0u);
}

TEST_F(UlohaVetve, MaterialTotalsAreTheSameWhenCountedAgain)
{
    JobKOdkazum j;
    j.u.LinkKUZak();
    j.u.LinkSpotrebice();
    CKUTelesa* sklad = new CKUTelesa(*j.kuTeleso);
    j.u.SkladTeles.Array.Add(sklad);
    for (int kolo = 0; kolo < 2; kolo++) {
        j.u.SpocitejMaterial(0);
        EXPECT_DOUBLE_EQ(j.dn20->PouzitaDelka, 10.0) << kolo; // 5 m supply + 5 m return
        EXPECT_EQ(j.kuTeleso->PocetNaSiti, 1) << kolo;
        EXPECT_EQ(j.kuTeleso->PocetVMistnostech, 1) << kolo;
        EXPECT_EQ(sklad->PocetNaSiti, 1) << kolo;
    }
    // The print selection leaves out an unselected branch, never the rooms.
    j.v1->Tisknout = 0;
    j.u.SpocitejMaterial(1);
    EXPECT_DOUBLE_EQ(j.dn20->PouzitaDelka, 0.0);
    EXPECT_EQ(j.kuTeleso->PocetNaSiti, 0);
    EXPECT_EQ(j.kuTeleso->PocetVMistnostech, 1);
    EXPECT_EQ(sklad->PocetNaSiti, 1); // the stock counts every branch
}

TEST_F(UlohaVetve, ChecksBeforeTheCalculationInTheirOrder)
{
    {
        CUloha u;
        Odpovedi boxy;
        EXPECT_EQ(u.KontrolaPredVypoctem(0), 0);
        EXPECT_TRUE(Odpovedi::Texty().empty());
        EXPECT_EQ(u.KontrolaPredVypoctem(1), 0);
        ASSERT_EQ(Odpovedi::Texty().size(), 1u);
        EXPECT_EQ(Odpovedi::Texty()[0], "Není určena kapalina. Výpočet nelze provést.");
    }
    {
        CUloha u;
        u.Kapalina.KatUdaje = Kat(14871, "kapaliny.kat", 0, 1, 100);
        u.JakoJednaVetev = 1;
        Vetev(u, 1);
        Odpovedi boxy;
        EXPECT_EQ(u.KontrolaPredVypoctem(1), 0);
        EXPECT_EQ(u.JakoJednaVetev, 0);
        ASSERT_EQ(Odpovedi::Texty().size(), 1u);
        EXPECT_EQ(Odpovedi::Texty()[0], "Úlohu nelze počítat jako jednu větev.");
    }
    {
        // Radiators without their record (shown also without messages), then the missing
        // supply temperature (only with messages).
        CUloha u;
        u.Kapalina.KatUdaje = Kat(14871, "kapaliny.kat", 0, 1, 100);
        CTeleso t1, t2;
        CVetev* v = Vetev(u, 3, 'a');
        v->MzQ = 1;
        v->tw1_H = NoValue;
        Usek(v, 1); // the branch's one start: the radiators hang on free sections after it
        CUsek* s2 = Usek(v, 2);
        CUsek* s3 = Usek(v, 3);
        s2->pcislo = s3->pcislo = 1;
        Spotrebic(s2, 1, "1-01")->teleso = &t1;
        Spotrebic(s3, 1, "1-02")->teleso = &t2;
        Odpovedi boxy;
        EXPECT_EQ(u.KontrolaPredVypoctem(0), 0);
        ASSERT_EQ(Odpovedi::Texty().size(), 1u);
        EXPECT_EQ(Odpovedi::Texty()[0],
                  "Ve větvi V3a není u 2 těles přiřazena specifikace a nelze tedy u něj vypočítat "
                  "hodnotu QTr.\nVětev má nastaven požadavek, aby hmotnostní průtok byl počítán "
                  "z QTr.\nTělesům je třeba přiřadit specifikaci nebo v okně Parametry větve "
                  "změnit požadavek pro výpočet hmotnostního průtoku.");
        Odpovedi::Texty().clear();
        EXPECT_EQ(u.KontrolaPredVypoctem(1), 0);
        ASSERT_EQ(Odpovedi::Texty().size(), 2u);
        EXPECT_EQ(Odpovedi::Texty()[1], "Větev V3a nemá zadanou teplotu tw1.\nVýpočet nelze provést.");
        s3->Spotrebic->teleso = nullptr;
        Odpovedi::Texty().clear();
        u.KontrolaPredVypoctem(0);
        ASSERT_EQ(Odpovedi::Texty().size(), 1u);
        EXPECT_NE(Odpovedi::Texty()[0].find(" u 1 tělesa "), std::string::npos);
        s2->Spotrebic->teleso = nullptr;
        s3->Spotrebic->teleso = nullptr;
    }
    {
        // Different flow bases of a branch and its parent: asked also without messages.
        CUloha u;
        u.Kapalina.KatUdaje = Kat(14871, "kapaliny.kat", 0, 1, 100);
        CVetev* v1 = Vetev(u, 1);
        Spotrebic(Usek(v1, 1), 5, "V2");
        CVetev* v2 = Vetev(u, 2);
        v2->MzQ = 1;
        u.LinkSpotrebice();
        Odpovedi ne(IDNO);
        EXPECT_EQ(u.KontrolaPredVypoctem(0), 0);
        ASSERT_EQ(Odpovedi::Texty().size(), 1u);
        EXPECT_EQ(Odpovedi::Texty()[0],
                  "Větev V2 má nastaven výpočet M podle QR.\nVětev V1 má nastaven výpočet M "
                  "podle QP.\nPro korektní výpočet je nutné, aby celá soustava měla výpočet M "
                  "nastavený shodně.\n\nVýpočet přesto spustit?");
        Odpovedi ano(IDYES);
        EXPECT_EQ(u.KontrolaPredVypoctem(0), 1);
    }
}

TEST_F(UlohaVetve, ResultCheckSpeaksOnlyWhilePrinting)
{
    CUloha u;
    CVetev* v = Vetev(u, 4);
    Usek(v, 1); // no pipe size
    Odpovedi boxy;
    EXPECT_EQ(u.KontrolaPoVypoctu(1), 1);
    EXPECT_TRUE(Odpovedi::Texty().empty());
    TiskProbiha = 1;
    EXPECT_EQ(u.KontrolaPoVypoctu(1), 0);
    ASSERT_EQ(Odpovedi::Texty().size(), 1u);
    EXPECT_EQ(Odpovedi::Texty()[0], "Výpočet zřejmě neproběhl korektně. Tisk protokolu není vhodný.\nVe "
                                    "větvi V4 jsou úseky bez určeného DN.");
}

TEST_F(UlohaVetve, NarrowingAtPressedJointsIsReportedOnce)
{
    CUloha u;
    CDNTrubky radek;
    radek.d1 = 18.0;
    radek.s = 1.0;
    radek.d2f = 0.0140; // narrower than the pipe's 16 mm
    ASSERT_GT(radek.Dej_di(), 0.0141);
    for (int c = 1; c <= 2; c++) {
        CUsek* z = Usek(Vetev(u, c), 1, 1);
        z->RozmerTrubky = &radek;
        z->M = 10.0;
        z->R = 100.0;
        z->delka = 1.0;
    }
    u.ZuzeniLisovanychSpoju = 0;
    Odpovedi boxy;
    EXPECT_EQ(u.KontrolaPoVypoctu(0), 1);
    ASSERT_EQ(Odpovedi::Texty().size(), 1u);
    EXPECT_EQ(Odpovedi::Texty()[0],
              "V úloze jsou použity trubky u nichž dojde v místě lisovaného spoje ke zmenšení "
              "průřezu pro průtok teplonosné látky.\nNa kartě Parametry výpočtu je třeba zapnout "
              "požadavek \"Zohlednit zúžení u lisovaných spojů\".");
    u.ZuzeniLisovanychSpoju = 1;
    Odpovedi::Texty().clear();
    EXPECT_EQ(u.KontrolaPoVypoctu(0), 1);
    EXPECT_TRUE(Odpovedi::Texty().empty());
    for (int i = 0; i < u.Vetve.Array.Count; i++)
        u.Vetve.Array.At(i)->ZpatecniUseky.Array.At(0)->RozmerTrubky = nullptr;
}

// Job drop 20, branches with 20 and 15, new drop 10: with "only equal ones" the first branch
// changes (mean temperature = its supply temperature - 5), the second keeps 15.
TEST_F(UlohaVetve, NewDesignDropAndSupplyTemperature)
{
    for (int jenShodne = 0; jenShodne < 2; jenShodne++) {
        CUloha u;
        u.dt = 20.0;
        CVetev* a = Vetev(u, 1);
        a->tw1_H = 80.0;
        a->dt_H = 20.0;
        CVetev* b = Vetev(u, 2);
        b->tw1_H = 70.0;
        b->dt_H = 15.0;
        CSpotrebic* s = Spotrebic(Usek(b, 1), 2, "S");
        s->dt_H = 15.0;
        u.ZmenTeplotniSpad(10.0, jenShodne);
        EXPECT_EQ(u.dt, 10.0);
        EXPECT_EQ(a->dt_H, 10.0);
        EXPECT_EQ(a->STT, 75.0);
        EXPECT_EQ(b->dt_H, jenShodne ? 15.0 : 10.0) << jenShodne;
        EXPECT_EQ(s->dt_H, jenShodne ? 15.0 : 10.0);
    }
    CUloha u;
    u.RezimVypoctu = 1;
    u.tw1Chlazeni = 18.0;
    const double tw1Topeni = u.tw1;
    CVetev* a = Vetev(u, 1);
    a->tw1_C = 18.0;
    a->dt_C = 2.0;
    a->tw1_H = 75.0;
    CVetev* b = Vetev(u, 2);
    b->tw1_C = 16.0;
    u.ZmenVstupniTeplotu(14.0, 1);
    EXPECT_EQ(a->tw1_C, 14.0);
    EXPECT_EQ(a->STT, 15.0);
    EXPECT_EQ(a->tw1_H, 75.0);
    EXPECT_EQ(b->tw1_C, 16.0);
    EXPECT_EQ(u.tw1Chlazeni, 14.0);
    EXPECT_EQ(u.tw1, tw1Topeni);
}

TEST_F(UlohaVetve, JoiningSections)
{
    CUloha u;
    CUsek a, b;
    {
        AfxModalAnswerScope dialog(IDD_SPOJENI_USEKU, IDOK);
        EXPECT_EQ(u.SpojUseky(&a, &b), 1); // both empty: no dialog, no copy
        EXPECT_EQ(dialog.Count(), 0);
        EXPECT_EQ(u.SpojUseky(&a, nullptr), 0);
        b.delka = 4.0;
        EXPECT_EQ(u.SpojUseky(&a, &b), 1); // the empty one takes the data
        EXPECT_EQ(a.delka, 4.0);
        EXPECT_EQ(dialog.Count(), 0);
        EXPECT_EQ(u.SpojUseky(&a, &b), 1); // both carry data: the dialog decides
        EXPECT_EQ(dialog.Count(), 1);
    }
    AfxModalAnswerScope zruseno(IDD_SPOJENI_USEKU, IDCANCEL);
    EXPECT_EQ(u.SpojUseky(&a, &b), 0);
}

TEST_F(UlohaVetve, OneMainBranch)
{
    CUloha u;
    EXPECT_EQ(u.JeJednaHlavniVetev(), 0);
    CVetev* hlavni = Vetev(u, 1);
    Spotrebic(Usek(hlavni, 1), 5, "V2");
    CVetev* podrizena = Vetev(u, 2);
    u.LinkSpotrebice();
    EXPECT_EQ(u.JeJednaHlavniVetev(), 1);
    hlavni->Pata.typ_paty = 14;
    EXPECT_EQ(u.JeJednaHlavniVetev(), 0);
    hlavni->Pata.typ_paty = 41;
    podrizena->typ = 6;
    EXPECT_EQ(u.JeJednaHlavniVetev(), 0);
    podrizena->typ = 0;
    Vetev(u, 3); // a second independent branch
    EXPECT_EQ(u.JeJednaHlavniVetev(), 0);
}

TEST_F(UlohaVetve, StockQuestionWhenMorePiecesAreUsedThanStocked)
{
    JobKOdkazum j;
    j.u.LinkKUZak();
    CKUTelesa* sklad = new CKUTelesa(*j.kuTeleso);
    strcpy(sklad->Typ, "VK 22");
    sklad->PocetNaSklade = 1;
    j.u.SkladTeles.Array.Add(sklad);
    Odpovedi ano(IDYES);
    j.u.KontrolaSkladuTeles(j.kuTeleso);
    EXPECT_TRUE(Odpovedi::Texty().empty()); // one used, one stocked
    sklad->PocetNaSklade = 0;
    j.u.KontrolaSkladuTeles(j.kuTeleso);
    ASSERT_EQ(Odpovedi::Texty().size(), 1u);
    EXPECT_EQ(Odpovedi::Texty()[0],
              "Počet použitých těles VK 22 = 1 ks.\nPočet těchto těles na skladě = 0 ks.\nNavýšit "
              "počet na skladě?");
    EXPECT_EQ(sklad->PocetNaSklade, 1);
    j.u.KontrolaSkladuTeles(nullptr);
    EXPECT_EQ(Odpovedi::Texty().size(), 1u);
}

TEST_F(UlohaVetve, AssembliesFromPlainRecords)
{
    CUloha u;
    CVetev* a = Vetev(u, 1);
    a->IdSestavy = 5;
    CVetev* b = Vetev(u, 2);
    b->IdSestavy = 9;
    TDirectArray<void*> zaznamy(2, 2);
    structSestavaRoz prvni, druha;
    prvni.Id = druha.Id = 5;
    prvni.Nazev = "R1";
    druha.Nazev = "R2";
    structKomponent* k = new structKomponent;
    k->ModelID = 3;
    k->PolozkaID = 7;
    k->Pocet = 2;
    k->Popis = "Kulový kohout";
    prvni.Komponenty.Add(k);
    zaznamy.Add(&prvni);
    zaznamy.Add(nullptr);
    zaznamy.Add(&druha);
    EXPECT_EQ(u.NastavSestavyRozdelovacu(zaznamy), &u);
    ASSERT_EQ(u.SestavyRozdelovacu.Array.Count, 2);
    EXPECT_EQ(a->Sestava, u.SestavyRozdelovacu.Array.At(0)); // the first of two with the same id
    EXPECT_EQ(b->Sestava, nullptr);
    ASSERT_EQ(u.KUZak.Komponenty.Array.Count, 1);
    EXPECT_EQ(u.Zmeneno, 1);
    CKomponentRozdelovace* kr = u.SestavyRozdelovacu.Array.At(0)->Komponenty.Array.At(0);
    EXPECT_EQ(kr->Pocet, 2);
    EXPECT_EQ(kr->KUKomponent, u.KUZak.Komponenty.Array.At(0));
    EXPECT_EQ(u.JeSestavaRozdelovacePouzita(9), 1);
    EXPECT_EQ(u.JeSestavaRozdelovacePouzita(6), 0);

    TDirectArray<void*>* zpet = u.Dej_SestavyRozdelovacu();
    ASSERT_EQ(zpet->Count, 2);
    const structSestavaRoz* z = static_cast<structSestavaRoz*>(zpet->At(0));
    EXPECT_STREQ(z->Nazev, "R1");
    ASSERT_EQ(z->Komponenty.Count, 1);
    EXPECT_STREQ(z->Komponenty.At(0)->Popis, "Kulový kohout");
    EXPECT_EQ(z->Komponenty.At(0)->Pocet, 2);

    TDirectArray<void*> prazdne(1, 1);
    u.NastavSestavyRozdelovacu(prazdne);
    EXPECT_EQ(u.SestavyRozdelovacu.Array.Count, 0);
    EXPECT_EQ(a->Sestava, nullptr);
    VyprazdniZaznamySestav();
}

namespace {
std::vector<WPARAM> obnovy;
void ZaznamenejObnovu(WPARAM wParam, LPARAM)
{
    obnovy.push_back(wParam);
}
} // namespace

// A copied branch takes the copy's catalogue fluid of its key, or the copy's own fluid when
// the catalogue has none; taking a branch out asks the job window to refresh.
TEST_F(UlohaVetve, CopiedBranchesPointIntoTheCopy)
{
    CUloha zdroj;
    CKapalina* voda = new CKapalina;
    voda->KatUdaje = Kat(14871, "kapaliny.kat", 0, 1, 100);
    ASSERT_EQ(zdroj.KUZak.Zarad(voda), 1);
    CVetev* s = Vetev(zdroj, 1);
    s->KatUdajeKapaliny = voda->KatUdaje;
    CVetev* bez = Vetev(zdroj, 2);
    bez->KatUdajeKapaliny = Kat(14871, "jine.kat", 0, 1, 7);
    Usek(s, 1)->delka = 3.0;

    CUloha kopie(zdroj);
    ASSERT_EQ(kopie.Vetve.Array.Count, 2);
    CVetev* k1 = kopie.Vetve.Array.At(0);
    EXPECT_NE(k1, s);
    ASSERT_EQ(kopie.KUZak.Kapaliny.Array.Count, 1);
    EXPECT_EQ(k1->Kapalina, kopie.KUZak.Kapaliny.Array.At(0));
    EXPECT_EQ(kopie.Vetve.Array.At(1)->Kapalina, &kopie.Kapalina);
    ASSERT_EQ(k1->PrivodniUseky.Array.Count, 1);
    EXPECT_EQ(k1->PrivodniUseky.Array.At(0)->delka, 3.0);
    EXPECT_NE(k1->PrivodniUseky.Array.At(0), s->PrivodniUseky.Array.At(0));

    obnovy.clear();
    ObnovaOknaUlohy puvodni = NastavObnovuOknaUlohy(ZaznamenejObnovu);
    std::unique_ptr<CAbstractVetev> vyjmuta(kopie.VyjmiVetev(2, 0));
    NastavObnovuOknaUlohy(puvodni);
    EXPECT_NE(vyjmuta.get(), nullptr);
    ASSERT_EQ(obnovy.size(), 1u);
    EXPECT_EQ(obnovy[0], 0u);
}
