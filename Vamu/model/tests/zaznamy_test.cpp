// The stored records of the water job below the job itself: local resistance, valve,
// appliance, section, branch foot and branch. Each is read from a record built byte by byte
// and written back; older versions read to the defaults of the fields they lack.
#include <string.h>

#include "vodni_zaznamy.h"

namespace {

class Zaznamy : public VamuTest
{
};

template <class T>
Bytes TamAZpet(const std::string& cesta, const Bytes& vstup, T& objekt)
{
    EXPECT_TRUE(ReadObject("vamu_files\\" + cesta + ".in", vstup, objekt, RegistrujUlohu));
    return WriteObject("vamu_files\\" + cesta + ".out", objekt, RegistrujUlohu);
}

TEST_F(Zaznamy, OdporZapsanBajtProBajtADlouhyNazevSeZkrati)
{
    COdporZ odpor;
    Bytes vstup = OdporZ(21, "Koleno", 0.0, 3);
    EXPECT_EQ(vstup, TamAZpet("odpor", vstup, odpor));
    EXPECT_EQ(21, odpor.Druh);
    EXPECT_EQ(3, odpor.Pocet);
    EXPECT_EQ(0x11, odpor.Priznaky);

    COdporZ dlouhy;
    Bytes zpet = TamAZpet("odpor2", OdporZ(30, "Nazev delsi nez tricet znaku, rozhodne", 1.5, 1), dlouhy);
    EXPECT_STREQ("Nazev delsi nez tricet znaku, ", dlouhy.Nazev);
    EXPECT_EQ(OdporZ(30, "Nazev delsi nez tricet znaku, ", 1.5, 1), zpet);
}

TEST_F(Zaznamy, VentilVsechVerziAIndexVelikostiPoNacteniNula)
{
    CVentil ventil;
    EXPECT_EQ(Ventil(2, 0), TamAZpet("ventil2", Ventil(2, 0), ventil));
    EXPECT_DOUBLE_EQ(1.6, ventil.kvZadane);
    EXPECT_STREQ("Kulovy kohout", ventil.Popis);

    // A stored variant index is dropped: the calculation finds the variant again.
    CVentil sIndexem;
    TamAZpet("ventil2i", Ventil(2, 2), sIndexem);
    EXPECT_EQ(0, sIndexem.IndexDN);

    for (int verze = 0; verze <= 1; verze++)
    {
        CVentil stary;
        Bytes zpet = TamAZpet("ventil" + std::to_string(verze), Ventil(verze, 1), stary);
        EXPECT_EQ(0, stary.IndexDN);
        EXPECT_EQ(0.0, stary.kvZadane);
        EXPECT_EQ(0, stary.FixKv);
        EXPECT_TRUE(stary.Popis.IsEmpty());
        EXPECT_STREQ(verze == 1 ? "N 2,5" : "", stary.TextNastaveni);
        Bytes ocekavane = Rec()
                              .obj(23820, 2)
                              .i32(5)
                              .ident(23821, "ventily.kat", 1, 2, 3)
                              .i32(20)
                              .i32(0)
                              .f64(2.5)
                              .f64(0.0)
                              .i32(10000)
                              .i32(1)
                              .i32(1500)
                              .s8(verze == 1 ? "N 2,5" : "")
                              .f64(0.0)
                              .i32(0)
                              .s16("")
                              .b;
        EXPECT_EQ(ocekavane, zpet) << "verze " << verze;
    }
}

TEST_F(Zaznamy, SpotrebicVerze1BajtProBajtAVerze0BezVlastnihoPopisu)
{
    CSpotrebic spotrebic;
    EXPECT_EQ(Spotrebic(1, 1, ""), TamAZpet("spotrebic1", Spotrebic(1, 1, ""), spotrebic));
    EXPECT_STREQ("Umyvadlo u okna", spotrebic.Popis);
    EXPECT_STREQ("VL", spotrebic.Oznaceni);
    EXPECT_DOUBLE_EQ(20.0, spotrebic.tOkoli);
    EXPECT_EQ(-1, spotrebic.HodnotaF);

    CSpotrebic stary;
    Bytes zpet = TamAZpet("spotrebic0", Spotrebic(0, 2, "V3"), stary);
    EXPECT_STREQ("", stary.Popis);
    EXPECT_STREQ("V3", stary.Odkaz);
    EXPECT_EQ(2, stary.Druh);
    EXPECT_EQ(Spotrebic(1, 2, "V3", ""), zpet);
}

TEST_F(Zaznamy, UsekVerze2SeVsimBajtProBajt)
{
    CUsek usek;
    Bytes vstup = Usek(2, 0x10, 4, 2, Spotrebic(1, 1, ""), { Ventil(2, 0) }, { OdporZ(21, "Koleno", 0.0, 2) }, 4);
    EXPECT_EQ(vstup, TamAZpet("usek2", vstup, usek));
    ASSERT_NE(nullptr, usek.Spotrebic);
    EXPECT_EQ(&usek, usek.Spotrebic->Usek);
    ASSERT_EQ(1, usek.Ventily.Count);
    EXPECT_EQ(&usek, usek.Ventily.Array.At(0)->Usek);
    EXPECT_EQ(80, usek.StavIzolace);
    EXPECT_EQ(4, usek.CisloTV);
    EXPECT_DOUBLE_EQ(720.0, usek.M);
    EXPECT_STREQ("105", usek.CisloMistnosti);
}

TEST_F(Zaznamy, StarsiUsekyMajiNulovePartneryAPlnyStavIzolace)
{
    for (int verze = 0; verze <= 1; verze++)
    {
        CUsek usek;
        // The working mark 0x100 in the file does not survive the load.
        Bytes zpet = TamAZpet("usek" + std::to_string(verze), Usek(verze, 0x110, 4, 2), usek);
        EXPECT_EQ(0, usek.CisloCV);
        EXPECT_EQ(0, usek.CisloSV);
        EXPECT_EQ(0, usek.CisloTV);
        EXPECT_EQ(100, usek.StavIzolace);
        EXPECT_EQ(0x10, usek.Priznaky);
        Bytes ocekavane = Usek(2, 0x10, 4, 2);
        // Insulation state 100 in place of the fixture's 80.
        Bytes stav = Rec().i32(80).b;
        Bytes sto = Rec().i32(100).b;
        auto kde = std::search(ocekavane.end() - 40, ocekavane.end(), stav.begin(), stav.end());
        ASSERT_NE(ocekavane.end(), kde);
        std::copy(sto.begin(), sto.end(), kde);
        EXPECT_EQ(ocekavane, zpet) << "verze " << verze;
    }
}

TEST_F(Zaznamy, KopieUsekuNahradiUzivatelskeOdporyANechaVypoctene)
{
    CUsek zdroj;
    zdroj.Cislo = 7;
    zdroj.CisloPredchoziho = 6;
    zdroj.L = 3.0;
    zdroj.Odpory.Array.Add(new COdporZ(21));
    zdroj.Odpory.Array.Add(new COdporZ(2));
    zdroj.Spotrebic = new CSpotrebic;
    zdroj.Spotrebic->Usek = &zdroj;
    zdroj.Ventily.Array.Add(new CVentil);

    CUsek cil;
    cil.Qu = 0.4;
    cil.M = 99.0;
    cil.Odpory.Array.Add(new COdporZ(3));
    cil.Odpory.Array.Add(new COdporZ(22));
    cil = zdroj;
    EXPECT_EQ(0, cil.Cislo);
    EXPECT_EQ(0, cil.CisloPredchoziho);
    EXPECT_DOUBLE_EQ(3.0, cil.L);
    EXPECT_DOUBLE_EQ(0.4, cil.Qu);
    EXPECT_DOUBLE_EQ(99.0, cil.M);
    EXPECT_EQ(nullptr, cil.Spotrebic);
    ASSERT_EQ(2, cil.Odpory.Count);
    EXPECT_EQ(3, cil.Odpory.Array.At(0)->Druh);
    EXPECT_EQ(21, cil.Odpory.Array.At(1)->Druh);
    ASSERT_EQ(1, cil.Ventily.Count);
    EXPECT_EQ(&cil, cil.Ventily.Array.At(0)->Usek);
}

TEST_F(Zaznamy, NulovaniVysledkuUsekuNechaUzivatelskeOdporyAPevneNastaveni)
{
    CUsek usek;
    usek.Priznaky = CUsek::TV | CUsek::Kriticky | CUsek::Kriz | CUsek::FixDN;
    usek.Odpory.Array.Add(new COdporZ(1));
    usek.Odpory.Array.Add(new COdporZ(21));
    usek.Odpory.Array.Add(new COdporZ(7));
    CVentil* pevny = new CVentil;
    pevny->FixNastaveni = 1;
    pevny->Nastaveni = 3.5;
    pevny->kv = 1.2;
    pevny->dp = 800;
    pevny->Znacka = 'H';
    CVentil* volny = new CVentil;
    volny->Nastaveni = 2.0;
    volny->kv = 0.9;
    StrCpyN(volny->TextNastaveni2, "2", sizeof volny->TextNastaveni2);
    usek.Ventily.Array.Add(pevny);
    usek.Ventily.Array.Add(volny);
    usek.R = 150.0;
    usek.NulujVysledky();
    EXPECT_EQ(CUsek::TV | CUsek::FixDN, usek.Priznaky);
    ASSERT_EQ(1, usek.Odpory.Count);
    EXPECT_EQ(21, usek.Odpory.Array.At(0)->Druh);
    EXPECT_DOUBLE_EQ(3.5, pevny->Nastaveni);
    EXPECT_DOUBLE_EQ(1.2, pevny->kv);
    EXPECT_EQ(0, pevny->dp);
    EXPECT_EQ(0, pevny->Znacka);
    EXPECT_EQ(0.0, volny->Nastaveni);
    EXPECT_EQ(0.0, volny->kv);
    EXPECT_STREQ("", volny->TextNastaveni2);
    EXPECT_TRUE(IsNoValue(usek.R));
    // Without a branch the end temperature has no value.
    EXPECT_TRUE(IsNoValue(usek.tKon[0]));
}

TEST_F(Zaznamy, PrvekKvArmaturyNeseKvNaMisteDelky)
{
    CPataVetve pata;
    Bytes vstup = Pata(1, 81, { PrvekPaty(1, 149, 2.5), PrvekPaty(1, 151, 6.0) });
    EXPECT_EQ(vstup, TamAZpet("pata1", vstup, pata));
    ASSERT_EQ(2, pata.Prvky.Count);
    EXPECT_DOUBLE_EQ(2.5, pata.Prvky.Array.At(0)->kv);
    EXPECT_EQ(0.0, pata.Prvky.Array.At(0)->Delka);
    EXPECT_DOUBLE_EQ(6.0, pata.Prvky.Array.At(1)->Delka);
    EXPECT_EQ(&pata, pata.Prvky.Array.At(1)->Pata);

    // Version 0 knew no entered kv: the value stays a length; the foot has no working point.
    CPataVetve stara;
    TamAZpet("pata0", Pata(0, 91, { PrvekPaty(0, 149, 2.5) }), stara);
    ASSERT_EQ(1, stara.Prvky.Count);
    EXPECT_DOUBLE_EQ(2.5, stara.Prvky.Array.At(0)->Delka);
    EXPECT_EQ(0.0, stara.Prvky.Array.At(0)->kv);
    EXPECT_EQ(0, stara.Prvky.Array.At(0)->Velikost2);
    EXPECT_EQ(nullptr, stara.PracovniBod);
    EXPECT_EQ(91, stara.Druh);
}

TEST_F(Zaznamy, PripustnePrvkyPaty)
{
    struct Pripad
    {
        int druhPaty;
        std::vector<int> prvky;
        int kod;
        int ocekavano;
    } pripady[] = {
        { 81, {}, 171, 0 },              // a foot does not take a source
        { 91, {}, 171, 1 },              // a source foot does
        { -1, { 131 }, 131, 0 },         // a second balancing valve (category 1)
        { -1, { 141 }, 141, 1 },         // a second shut-off valve (category 0)
        { -1, { 111 }, 112, 0 },         // "RDT reg." after "RDT konst." (category 11)
        { -1, { 111 }, 113, 1 },         // category 12 beside 11
        { -1, {}, 150, 0 },              // not in the table
        { -1, {}, 0, 0 },
        { 81, {}, 149, 1 },
    };
    for (const Pripad& p : pripady)
    {
        CPataVetve pata;
        pata.Druh = p.druhPaty;
        for (int kod : p.prvky)
        {
            CPrvekPatyVetve* prvek = new CPrvekPatyVetve;
            prvek->Kod = kod;
            pata.Prvky.Array.Add(prvek);
        }
        EXPECT_EQ(p.ocekavano, pata.PripustnyPrvek(p.kod)) << "pata " << p.druhPaty << " kod " << p.kod;
    }
    CPrvekPatyVetve prvek;
    prvek.Kod = 122;
    EXPECT_STREQ("RV-3 třícestný", prvek.Dej_NazevTypu());
    prvek.Kod = 5;
    EXPECT_STREQ("", prvek.Dej_NazevTypu());
}

TEST_F(Zaznamy, VetevVerze5BajtProBajtAFaktorVzdyJedna)
{
    SeznamyUseku useky;
    useky.SV = { Usek(2, 0, 2, 0), Usek(2, 0, 1, 2) };
    CVetev vetev;
    Bytes vstup = Vetev(5, 3, useky);
    EXPECT_EQ(vstup, TamAZpet("vetev5", vstup, vetev));
    EXPECT_EQ(3, vetev.Cislo);
    EXPECT_DOUBLE_EQ(12.5, vetev.McMin);
    ASSERT_EQ(1, vetev.Izolace.Count);
    ASSERT_EQ(2, vetev.UsekySV.Count);
    EXPECT_EQ(&vetev, vetev.UsekySV.Array.At(0)->Vetev);
    // The links are made again after the load.
    EXPECT_EQ(vetev.UsekySV.Array.At(0), vetev.UsekySV.Array.At(1)->Predchozi);
    EXPECT_EQ(8000, vetev.ZadDT1CV);

    CVetev sFaktorem;
    TamAZpet("vetev5f", Vetev(5, 3, SeznamyUseku(), 2.5), sFaktorem);
    EXPECT_DOUBLE_EQ(1.0, sFaktorem.Faktor);
}

TEST_F(Zaznamy, StarsiVetveDostanouVychoziHodnotyAJedinouIzolaci)
{
    for (int verze = 0; verze <= 4; verze++)
    {
        SeznamyUseku useky;
        useky.SV = { Usek(1, 0, 1, 0) };
        if (verze >= 1) useky.CO = { Usek(1, 2, 1, 0) };
        CVetev vetev;
        TamAZpet("vetev" + std::to_string(verze), Vetev(verze, 2, useky), vetev);
        EXPECT_EQ(2, vetev.Cislo) << verze;
        EXPECT_EQ(verze >= 1 ? 1 : 0, vetev.UsekyOkruhu.Count) << verze;
        EXPECT_EQ(verze >= 1 ? 0 : ImplicitniHodnoty.PartnerskyVentil, vetev.PartnerskyVentil) << verze;
        EXPECT_EQ(verze >= 1 ? 5000 : ImplicitniHodnoty.dpPartner, vetev.dpPartner) << verze;
        EXPECT_EQ(verze >= 2 ? 0 : -1, vetev.MetodaIzolace) << verze;
        EXPECT_EQ(verze >= 2 ? 1 : -1, vetev.UlozeniIzolace) << verze;
        EXPECT_DOUBLE_EQ(verze >= 3 ? 12.5 : 0.0, vetev.McMin) << verze;
        ASSERT_EQ(1, vetev.Izolace.Count) << verze;
        EXPECT_EQ(2, vetev.Izolace.Array.At(0)->KatUdaje.ModelID);
        EXPECT_STREQ("izolace.kat", vetev.Izolace.Array.At(0)->KatUdaje.Soubor);
    }
}

TEST_F(Zaznamy, DvaCirkulacniUsekySeStejnymCislemNechajiPrvni)
{
    SeznamyUseku useky;
    useky.CV = { Usek(2, 4, 3, 0), Usek(2, 4, 3, 1), Usek(2, 4, 2, 3) };
    CVetev vetev;
    TamAZpet("vetevcv", Vetev(5, 1, useky), vetev);
    ASSERT_EQ(2, vetev.UsekyCV.Count);
    EXPECT_EQ(3, vetev.UsekyCV.Array.At(0)->Cislo);
    EXPECT_EQ(0, vetev.UsekyCV.Array.At(0)->CisloPredchoziho);
    EXPECT_EQ(2, vetev.UsekyCV.Array.At(1)->Cislo);
    EXPECT_EQ(7000, vetev.dpmin1CV);
}

TEST_F(Zaznamy, KopieVetveVynechaPodvetevAZkopirujeVytok)
{
    CVetev zdroj;
    zdroj.Cislo = 4;
    zdroj.PartnerskyVentil = 0;
    CUsek* s1 = new CUsek;
    s1->Cislo = 1;
    CSpotrebic* vytok = new CSpotrebic;
    StrCpyN(vytok->CisloVytoku, "7", sizeof vytok->CisloVytoku);
    s1->PripojSpotrebic(vytok);
    CUsek* t1 = new CUsek;
    t1->Cislo = 1;
    t1->Priznaky = CUsek::TV;
    CSpotrebic* podvetev = new CSpotrebic;
    podvetev->Druh = CSpotrebic::Podvetev;
    t1->PripojSpotrebic(podvetev);
    zdroj.UsekySV.Array.Add(s1);
    zdroj.UsekyTV.Array.Add(t1);

    CVetev kopie(zdroj);
    EXPECT_EQ(4, kopie.Cislo);
    EXPECT_EQ(ImplicitniHodnoty.PartnerskyVentil, kopie.PartnerskyVentil);
    ASSERT_EQ(1, kopie.UsekySV.Count);
    ASSERT_EQ(1, kopie.UsekyTV.Count);
    CUsek* k1 = kopie.UsekySV.Array.At(0);
    EXPECT_EQ(1, k1->Cislo);
    ASSERT_NE(nullptr, k1->Spotrebic);
    EXPECT_NE(vytok, k1->Spotrebic);
    EXPECT_EQ(k1, k1->Spotrebic->Usek);
    EXPECT_STREQ("7", k1->Spotrebic->CisloVytoku);
    EXPECT_EQ(nullptr, kopie.UsekyTV.Array.At(0)->Spotrebic);
    EXPECT_EQ(&kopie, k1->Vetev);
}

}  // namespace
