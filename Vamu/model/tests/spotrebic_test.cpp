// Appliances of water sections: attaching draw-off fittings and appliances to sections, the
// flow and pressure an appliance asks of its section, and what a sub-branch appliance
// leaves behind when it goes.
#include "KUTrubky.h"
#include "vodni_zaznamy.h"

namespace {

class SpotrebicTest : public VamuTest
{
};

CDNTrubky* Radek(CKUTrubky& typ, int DN)
{
    CDNTrubky* radek = new CDNTrubky;
    radek->DN = DN;
    radek->D = DN + 5.0;
    radek->s = 2.0;
    typ.Prumery.Array.Add(radek);
    return radek;
}

TEST_F(SpotrebicTest, VytokNaUsekuVybereVelikostTrubky)
{
    CKUTrubky typ;
    CDNTrubky* dn25 = Radek(typ, 25);
    Radek(typ, 32);
    CKUVytoku vytok;
    vytok.DN = 20;
    vytok.q = 0.2;
    vytok.p = 0.25;
    StrCpyN(vytok.Popis, "Vana", sizeof vytok.Popis);

    CVetev vetev;
    vetev.tw1SV = 11.0;
    CUsek usek;
    usek.Vetev = &vetev;
    usek.Trubka = &typ;
    usek.DN = 15;
    CSpotrebic* stary = new CSpotrebic;
    StrCpyN(stary->CisloVytoku, "V-12", sizeof stary->CisloVytoku);
    stary->NastavCisloMistnosti("1.07");
    StrCpyN(stary->Popis, "puvodni", sizeof stary->Popis);
    usek.PripojSpotrebic(stary);

    usek.PripojVytok(&vytok);
    ASSERT_NE(nullptr, usek.Spotrebic);
    CSpotrebic* novy = usek.Spotrebic;
    EXPECT_EQ(CSpotrebic::Vytok, novy->Druh);
    EXPECT_EQ(&vytok, novy->Vyrobek);
    EXPECT_STREQ("V-12", novy->CisloVytoku);
    EXPECT_STREQ("1.07", novy->CisloMistnosti);
    EXPECT_STREQ("1.07", usek.CisloMistnosti);
    EXPECT_STREQ("Vana", novy->Popis);
    EXPECT_DOUBLE_EQ(11.0, novy->tSV);
    EXPECT_DOUBLE_EQ(0.2, usek.Qu);
    EXPECT_EQ(1, usek.SpotrebicNastaven);
    EXPECT_EQ(dn25, usek.RadekTrubky);
    EXPECT_EQ(25, usek.DN);
    // A required overpressure of 0.25 MPa is 250 000 Pa.
    EXPECT_EQ(250000, novy->DejPozadovanyTlak());
    EXPECT_EQ(250000, usek.Dej_PozadovanyTlak());

    // No row is large enough: the section has no size and keeps its DN.
    vytok.DN = 40;
    usek.PripojVytok(&vytok);
    EXPECT_EQ(nullptr, usek.RadekTrubky);
    EXPECT_EQ(25, usek.DN);
    usek.Vetev = nullptr;
}

TEST_F(SpotrebicTest, PrirazeniVytokuNechaVyplnenyPopis)
{
    CKUVytoku vytok;
    StrCpyN(vytok.Popis, "Drez", sizeof vytok.Popis);
    CSpotrebic spotrebic;
    StrCpyN(spotrebic.Popis, "Kuchyn", sizeof spotrebic.Popis);
    spotrebic = vytok;
    EXPECT_STREQ("Kuchyn", spotrebic.Popis);
    EXPECT_EQ(1, spotrebic.Naplneno);
    CSpotrebic prazdny;
    prazdny = vytok;
    EXPECT_STREQ("Drez", prazdny.Popis);
    EXPECT_EQ(0, prazdny.DejPozadovanyTlak());
    EXPECT_EQ(0.0, prazdny.DejPrutok());
}

TEST_F(SpotrebicTest, ZdrojTUVDavaPrutokTVVlastniVetve)
{
    CVetev vetev;
    CUsek* t1 = new CUsek;
    t1->Priznaky = CUsek::TV;
    t1->Cislo = 1;
    t1->Qu = 0.75;
    vetev.UsekyTV.Array.Add(t1);
    CUsek* s2 = new CUsek;
    s2->Cislo = 2;
    s2->CisloPredchoziho = 1;
    vetev.UsekySV.Array.Add(s2);
    vetev.Propoj(6);
    CKUVytoku ohrivac;
    ohrivac.ZdrojTUV = 1;
    ohrivac.q = 0.1;
    s2->PripojVytok(&ohrivac);
    ASSERT_NE(nullptr, s2->Spotrebic);
    EXPECT_DOUBLE_EQ(0.75, s2->Spotrebic->DejPrutok());
    EXPECT_TRUE(s2->JeZdrojTV());
}

TEST_F(SpotrebicTest, PodvetevPoSmazaniSpotrebicuRodicu)
{
    CVetev hlavni;
    CVetev* podvetev = new CVetev;
    CUsek* s1 = new CUsek;
    s1->Cislo = 1;
    CUsek* t1 = new CUsek;
    t1->Cislo = 1;
    t1->Priznaky = CUsek::TV;
    CUsek* c1 = new CUsek;
    c1->Cislo = 1;
    c1->Priznaky = CUsek::CV;
    hlavni.UsekySV.Array.Add(s1);
    hlavni.UsekyTV.Array.Add(t1);
    hlavni.UsekyCV.Array.Add(c1);
    for (CUsek* u : { s1, t1, c1 })
    {
        CSpotrebic* sp = new CSpotrebic;
        sp->Druh = CSpotrebic::Podvetev;
        sp->Vetev = podvetev;
        u->Spotrebic = sp;
        sp->Usek = u;
        podvetev->PripojKUseku(u);
    }
    EXPECT_EQ(0x1C, podvetev->Stav & 0x1C);
    delete s1->Spotrebic;
    EXPECT_EQ(nullptr, s1->Spotrebic);
    EXPECT_EQ(nullptr, podvetev->UsekPripojeniSV);
    EXPECT_EQ(0x1C, podvetev->Stav & 0x1C);
    delete t1->Spotrebic;
    delete c1->Spotrebic;
    // The last parent is gone: no longer on cold or hot water, still on circulation.
    EXPECT_EQ(CVetev::PripojenaCV, podvetev->Stav & 0x1C);

    // Deleting a sub-branch takes its parents' appliances with it, unless the whole job goes.
    CSpotrebic* sp = new CSpotrebic;
    sp->Druh = CSpotrebic::Podvetev;
    sp->Vetev = podvetev;
    s1->Spotrebic = sp;
    sp->Usek = s1;
    podvetev->PripojKUseku(s1);
    delete podvetev;
    EXPECT_EQ(nullptr, s1->Spotrebic);

    CVetev* dalsi = new CVetev;
    CSpotrebic* zustane = new CSpotrebic;
    zustane->Druh = CSpotrebic::Podvetev;
    zustane->Vetev = dalsi;
    t1->Spotrebic = zustane;
    zustane->Usek = t1;
    dalsi->PripojKUseku(t1);
    MazaniUlohy = 1;
    delete dalsi;
    MazaniUlohy = 0;
    EXPECT_EQ(zustane, t1->Spotrebic);
    zustane->Vetev = nullptr;
}

TEST_F(SpotrebicTest, NulovaniUlohyNechaTextAVerze)
{
    CUloha uloha;
    uloha.TextA = "A";
    uloha.TextB = "B";
    uloha.Stavba = "Dum";
    StrCpyN(uloha.VerzeText, "1.0", sizeof uloha.VerzeText);
    StrCpyN(uloha.UlozenoVerzi, "2.0", sizeof uloha.UlozenoVerzi);
    uloha.NastavNazevSouboru("C:\\a.VMW");
    uloha.SeznamVetvi.Array.Add(new CVetev);
    uloha.Inicializuj();
    EXPECT_STREQ("A", uloha.TextA);
    EXPECT_TRUE(uloha.TextB.IsEmpty());
    EXPECT_TRUE(uloha.Stavba.IsEmpty());
    EXPECT_STREQ("1.0", uloha.VerzeText);
    EXPECT_STREQ("2.0", uloha.UlozenoVerzi);
    EXPECT_STREQ("BezJmena", uloha.NazevSouboru);
    EXPECT_EQ(0, uloha.SeznamVetvi.Count);
    EXPECT_EQ(0, MazaniUlohy);
}

}  // namespace
