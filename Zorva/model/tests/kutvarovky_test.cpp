// Fitting types, passive element types and pumps of the job: catalogue transfer, look-ups,
// ordering and the stored versions.
#include "KUCerpadla.h"
#include "KUTvarovky.h"
#include "KUVentil.h"
#include "XCerpadlo.h"
#include "XTypPrvkuHS.h"
#include "XTypTvarovky.h"
#include "commdef.h"
#include "kuzak_items_util.h"

namespace {

class KUTvarovky : public ModelTest
{
};

// ---- fittings ---------------------------------------------------------------------------

void PridejTvarovku(XTypTvarovky& z, int id2, int dn1, int dn2, int dn3)
{
    XTvarovka t;
    t.TvarovkaID = 100 + id2;
    t.Cislo2 = id2;
    t.DN1 = dn1, t.DN2 = dn2, t.DN3 = dn3;
    t.d2f1 = 0.02;
    strcpy(t.Specifikace, "T-kus");
    z.Tvarovky.Add(t);
}

TEST_F(KUTvarovky, FittingTypeFromTheCatalogue)
{
    BoxRecorder boxy;
    XTypTvarovky z;
    strcpy(z.SouborKat, "tvarovky.kat");
    z.KC = 44;
    z.KCModelu = 3;
    z.KodTypu = 7;
    strcpy(z.ZkratkaZnacky, "TVA");
    strcpy(z.Znacka, "Tvarovky s.r.o.");
    PridejTvarovku(z, 5, 20, 20, 15);
    PridejTvarovku(z, 5, 20, 20, 15);  // the same item twice: both are kept
    PridejTvarovku(z, 6, 25, 25, 20);
    CKUTvarovky t;
    t.NastavZKatalogu(z);
    EXPECT_TRUE(BoxRecorder::Texts().empty());
    ASSERT_EQ(t.Polozky.Count, 3);
    EXPECT_EQ(t.KatUdaje.ClassID, 14851);
    EXPECT_EQ(t.KatUdaje.TypID, 44);
    EXPECT_EQ(t.KatUdaje.ModelID, 3);
    EXPECT_EQ(t.KodTypu, 7);
    EXPECT_EQ(std::string(t.Dej_Oznaceni()), "TVA 44");
    EXPECT_EQ(t.Dej_Polozku(6)->DN1, 25);
    EXPECT_EQ(t.Dej_Polozku(5), t.Polozky.Array.At(0));
    EXPECT_EQ(t.Dej_Polozku(9), nullptr);
    EXPECT_EQ(t.Polozky.Array.At(2)->Typ, &t);
    EXPECT_EQ(t.JePouzita(), 0);
    t.Polozky.Array.At(1)->Pocet = 2;
    EXPECT_EQ(t.JePouzita(), 1);
    CKUTvarovky kopie(t);
    EXPECT_EQ(kopie.JePouzita(), 0);
    EXPECT_EQ(kopie.Polozky.Array.At(0)->Typ, &kopie);
    CKUTvarovky prazdna;
    EXPECT_EQ(prazdna.JePouzita(), 0);
    EXPECT_EQ(prazdna.KatUdaje.ClassID, 0);
}

Bytes PolozkaTvarovkyV0(int id2)
{
    Bytes b;
    PutHlavicka(b, 14852, 0);
    Put32(b, 1), Put32(b, id2), Put32(b, 20), Put32(b, 20), Put32(b, 15), Put32(b, 0), Put32(b, 55);
    PutDouble(b, 0.02), PutDouble(b, 0.02), PutDouble(b, 0.015), PutDouble(b, 0.0);
    Put32(b, 0);
    PutDouble(b, 42.5);
    PutShortString(b, "1.1.2020");
    PutShortString(b, "20x20x15");
    PutShortString(b, "T-kus");
    PutShortString(b, "CZK");
    PutShortString(b, "OBJ");
    return b;
}

Bytes TypTvarovkyVerze(int verze)
{
    Bytes b;
    PutHlavicka(b, 14851, verze);
    PutKatUdaje(b, 14851, "tvarovky.kat", 3, 44, 0);
    Put32(b, 1);
    if (verze >= 1) Put32(b, 7);
    Put32(b, 2), Put32(b, 3), Put32(b, 4);
    for (const char* t : {"Značka", "t2", "t3", "t4", "t5", "Typ", "t6", "TVA"}) PutShortString(b, t);
    PutString(b, "tvarovky.kat");
    PutShortString(b, "verze 2");
    PutString(b, "obr.bmp");
    PutString(b, "poznámka");
    PutHlavicka(b, 5001, 0);
    Put32(b, 2);
    Append(b, PolozkaTvarovkyV0(5));
    Append(b, PolozkaTvarovkyV0(5));
    return b;
}

TEST_F(KUTvarovky, FittingVersionsReadBackAndTheCurrentRoundTrips)
{
    const std::string cesta = PathOf("tvarovky.bin"), druha = PathOf("tvarovky2.bin");
    for (int verze = 0; verze <= 1; verze++)
    {
        WriteBytes(cesta, TypTvarovkyVerze(verze));
        CKUTvarovky t;
        ASSERT_TRUE(NactiObjekt(cesta, t, RegistrujTridyKUTvarovky)) << verze;
        EXPECT_EQ(t.KodTypu, verze >= 1 ? 7 : 0);
        EXPECT_EQ(t.Cislo1, 1);
        EXPECT_EQ(t.Cislo2, 2);
        EXPECT_EQ(t.Pouziti, 3);
        EXPECT_EQ(t.Cislo3, 4);
        EXPECT_STREQ(t.ZkratkaZnacky, "TVA");
        EXPECT_STREQ(t.VerzeKatalogu, "verze 2");
        ASSERT_EQ(t.Polozky.Count, 2);
        EXPECT_EQ(t.Polozky.Array.At(1)->Typ, &t);
        EXPECT_EQ(t.Polozky.Array.At(1)->Cena, 42.5);
        EXPECT_EQ(t.Polozky.Array.At(1)->Cislo, 55);
    }
    WriteBytes(cesta, TypTvarovkyVerze(1));
    CKUTvarovky t;
    ASSERT_TRUE(NactiObjekt(cesta, t, RegistrujTridyKUTvarovky));
    ASSERT_TRUE(UlozObjekt(druha, t, RegistrujTridyKUTvarovky));
    EXPECT_EQ(ReadBytes(druha), TypTvarovkyVerze(1));
}

// ---- passive elements --------------------------------------------------------------------

TEST_F(KUTvarovky, PassiveElementTypeFromTheCatalogue)
{
    BoxRecorder boxy;
    XTypPrvkuHS z;
    strcpy(z.SouborKat, "C:\\Katalogy\\prvky.kat");
    z.KC = 12345;
    z.KCModelu = 8;
    z.Cislo2 = 3;  // code
    strcpy(z.Znacka, "Armatury");
    strcpy(z.Popis, "Filtr");
    strcpy(z.ZkratkaZnacky, "ARM");
    const struct
    {
        int id, dn, index;
    } prvky[] = {{3, 25, 0}, {1, 20, 0}, {2, 20, 1}, {1, 32, 0}};
    for (const auto& p : prvky)
    {
        XPrvekHS x;
        x.PrvekID = p.id;
        x.DN = p.dn;
        x.Cislo2 = p.index;
        strcpy(x.Nazev, "Rozměr s dlouhým popisem přes dvacet znaků");
        z.Prvky.Add(x);
    }
    CKUPasPrvku t;
    t.NastavZKatalogu(z);
    EXPECT_EQ(BoxRecorder::Texts(), std::vector<std::string>{"Pokus o vlozeni jiz existujiciho prvku"});
    ASSERT_EQ(t.Rozmery.Count, 3);
    EXPECT_EQ(t.Rozmery.Array.At(0)->IdPolozky, 1);
    EXPECT_EQ(t.Rozmery.Array.At(2)->IdPolozky, 3);
    EXPECT_EQ(strlen(t.Rozmery.Array.At(0)->Rozmer), 20u);
    EXPECT_EQ(t.KatUdaje.ClassID, 14856);
    EXPECT_STREQ(t.KatUdaje.Soubor, "prvky.kat");
    EXPECT_EQ(t.KC, 12345);
    EXPECT_EQ(t.Model, 8);
    EXPECT_EQ(t.Kod, 3);
    EXPECT_STREQ(t.ZkratkaZnacky, "ARM");
    EXPECT_STREQ(t.NazevProVykres, "Filtr");
    EXPECT_EQ(std::string(t.Dej_Oznaceni()), "ARM 12345");
    // The DN index tells apart the sizes of one DN.
    EXPECT_EQ(t.Dej_RadekKatalogu(20, 0)->IdPolozky, 1);
    EXPECT_EQ(t.Dej_RadekKatalogu(20, 1)->IdPolozky, 2);
    EXPECT_EQ(t.Dej_RadekKatalogu(20, 2), nullptr);
    EXPECT_EQ(t.JePouzity(), 0);
    t.Dej_RadekKatalogu(25, 0)->Pocet = 1;
    EXPECT_EQ(t.JePouzity(), 1);
    CKUPasPrvku kopie(t);
    EXPECT_EQ(kopie.JePouzity(), 0);
    EXPECT_EQ(kopie.Rozmery.Array.At(1)->Typ, &kopie);
}

TEST_F(KUTvarovky, PassiveElementTypesSortByBrandThenDesignation)
{
    CKUPasPrvku a, b, c;
    strcpy(a.Znacka, "Alfa"), strcpy(a.OznaceniTypu, "Zpětná klapka");
    strcpy(b.Znacka, "Alfa"), strcpy(b.OznaceniTypu, "Filtr");
    strcpy(c.Znacka, "Beta"), strcpy(c.OznaceniTypu, "Filtr");
    EXPECT_TRUE(a > b);
    EXPECT_FALSE(b > a);
    EXPECT_TRUE(c > a);
    EXPECT_FALSE(a > c);
    EXPECT_FALSE(a > a);
}

// Older jobs stored passive elements as valve types: three sizes come over in the valve
// type's order (item numbers 3, 1, 2, not sorted) with counts 0.
TEST_F(KUTvarovky, PassiveElementFromAValveTypeOfAnOlderJob)
{
    CKUVentilu v;
    v.KatUdaje.ClassID = 14821;
    strcpy(v.KatUdaje.Soubor, "ventily.kat");
    v.KatUdaje.TypID = 501;
    v.Priznaky = 2, v.KC = 501, v.Model = 7, v.Kod = 301, v.IndexKodu = 4;
    strcpy(v.Znacka, "Armatury");
    strcpy(v.OznaceniTypu, "Filtr");
    strcpy(v.ZkratkaZnacky, "ARM");
    v.Poznamka = "převedeno";
    const int polozky[] = {3, 1, 2};
    for (int i = 0; i < 3; i++)
    {
        CDNVentilu* dn = new CDNVentilu;
        dn->IdPolozky = polozky[i];
        dn->DN = 15 + 5 * i;
        dn->IndexDN = i;
        dn->Parametr7 = 0.5 * i;
        strcpy(dn->Rozmer, "DN");
        v.SeznamDN.Array.Add(dn);
    }
    CKUPasPrvku p(v);
    EXPECT_EQ(p.KatUdaje.ClassID, 14856);
    EXPECT_STREQ(p.KatUdaje.Soubor, "ventily.kat");
    EXPECT_EQ(p.KatUdaje.TypID, 501);
    EXPECT_EQ(p.Priznaky, 2);
    EXPECT_EQ(p.Kod, 301);
    EXPECT_EQ(p.IndexKodu, 4);
    EXPECT_EQ(p.Model, 7);
    EXPECT_STREQ(p.OznaceniTypu, "Filtr");
    EXPECT_EQ(std::string(p.Poznamka), "převedeno");
    ASSERT_EQ(p.Rozmery.Count, 3);
    for (int i = 0; i < 3; i++)
    {
        const CDNPasPrvku* r = p.Rozmery.Array.At(i);
        EXPECT_EQ(r->IdPolozky, polozky[i]);
        EXPECT_EQ(r->DN, 15 + 5 * i);
        EXPECT_EQ(r->IndexDN, i);
        EXPECT_EQ(r->Parametr, 0.5 * i);
        EXPECT_EQ(r->Pocet, 0);
        EXPECT_EQ(r->Typ, &p);
    }
}

Bytes RozmerPrvkuV0(int id, int dn, int index)
{
    Bytes b;
    PutHlavicka(b, 14857, 0);
    Put32(b, 0), Put32(b, id), Put32(b, dn), Put32(b, index);
    PutShortString(b, "text 2");
    PutShortString(b, "DN 20");
    PutShortString(b, "t1");
    PutDouble(b, 1.5);
    PutShortString(b, "poznámka");
    return b;
}

TEST_F(KUTvarovky, PassiveElementStoredTypeRoundTrips)
{
    Bytes b;
    PutHlavicka(b, 14856, 0);
    PutKatUdaje(b, 14856, "prvky.kat", 8, 12345, 0);
    Put32(b, 0), Put32(b, 12345), Put32(b, 1), Put32(b, 8), Put32(b, 3);
    for (const char* t : {"další", "Armatury", "Model", "Filtr", "Popis", "Pozn", "Provedení", "ARM"}) PutShortString(b, t);
    PutString(b, "poznámka");
    PutHlavicka(b, 5001, 0);
    Put32(b, 2);
    Append(b, RozmerPrvkuV0(1, 20, 0));
    Append(b, RozmerPrvkuV0(2, 20, 1));
    const std::string cesta = PathOf("prvky.bin"), druha = PathOf("prvky2.bin");
    WriteBytes(cesta, b);
    CKUPasPrvku t;
    ASSERT_TRUE(NactiObjekt(cesta, t, RegistrujTridyKUPasPrvku));
    EXPECT_EQ(t.IndexKodu, 1);
    EXPECT_EQ(t.Model, 8);
    EXPECT_EQ(t.Kod, 3);
    EXPECT_STREQ(t.Provedeni, "Provedení");
    ASSERT_EQ(t.Rozmery.Count, 2);
    EXPECT_EQ(t.Rozmery.Array.At(1)->Typ, &t);
    EXPECT_EQ(t.Rozmery.Array.At(1)->Parametr, 1.5);
    ASSERT_TRUE(UlozObjekt(druha, t, RegistrujTridyKUPasPrvku));
    EXPECT_EQ(ReadBytes(druha), b);
}

// ---- pumps ------------------------------------------------------------------------------

Bytes CerpadloVerze(int verze)
{
    Bytes b;
    PutHlavicka(b, 14861, verze);
    PutKatUdaje(b, 14861, "cerpadla.kat", 2, 3, 4);
    Put32(b, 1), Put32(b, 9), Put32(b, 77);
    PutDouble(b, 25.5);
    PutDouble(b, 1.8);
    for (const char* t : {"Značka", "Model", "cerpadla.kat", "Provedení", "DN 25"}) PutString(b, t);
    if (verze == 0)
    {
        PutHlavicka(b, 14862, 0);
        PutString(b, "bod 1");
        PutDouble(b, 30.0);
        PutDouble(b, 2.0);
        Put32(b, 5), Put32(b, 1);
    }
    return b;
}

TEST_F(KUTvarovky, PumpVersionsAndTheWorkingPointOfTheFirstVersion)
{
    const std::string cesta = PathOf("cerpadlo.bin"), druha = PathOf("cerpadlo2.bin");
    WriteBytes(cesta, CerpadloVerze(0));
    CKUCerpadla c;
    c.Pocet = 3;
    ASSERT_TRUE(NactiObjekt(cesta, c, RegistrujTridyKUCerpadla));
    ASSERT_NE(c.PracovniBod, nullptr);
    EXPECT_EQ(std::string(c.PracovniBod->Text), "bod 1");
    EXPECT_EQ(c.PracovniBod->Vyska, 30.0);
    EXPECT_EQ(c.PracovniBod->Prutok, 2.0);
    EXPECT_EQ(c.PracovniBod->Cislo, 5);
    EXPECT_EQ(c.PracovniBod->Priznak, 1);
    EXPECT_EQ(c.Pocet, 0);
    EXPECT_EQ(c.Vyska, 25.5);
    EXPECT_EQ(c.KC, 77);
    EXPECT_EQ(std::string(c.DN), "DN 25");
    // Saved again: version 1, without the working point.
    ASSERT_TRUE(UlozObjekt(druha, c, RegistrujTridyKUCerpadla));
    EXPECT_EQ(ReadBytes(druha), CerpadloVerze(1));
    CKUCerpadla c1;
    ASSERT_TRUE(NactiObjekt(druha, c1, RegistrujTridyKUCerpadla));
    EXPECT_EQ(c1.PracovniBod, nullptr);
    // A copy takes neither the working point nor the count.
    c.Pocet = 2;
    CKUCerpadla kopie(c);
    EXPECT_EQ(kopie.PracovniBod, nullptr);
    EXPECT_EQ(kopie.Pocet, 0);
    EXPECT_EQ(std::string(kopie.Znacka), "Značka");
    // A version-0 pump whose working point is cut short fails but keeps what was read.
    Bytes kratky = CerpadloVerze(0);
    kratky.resize(kratky.size() - 6);
    WriteBytes(cesta, kratky);
    CKUCerpadla c2;
    EXPECT_FALSE(NactiObjekt(cesta, c2, RegistrujTridyKUCerpadla));
    ASSERT_NE(c2.PracovniBod, nullptr);
    EXPECT_EQ(std::string(c2.PracovniBod->Text), "bod 1");
    c2.Inicializuj();
    EXPECT_EQ(c2.PracovniBod, nullptr);
}

TEST_F(KUTvarovky, PumpFromAndToTheExchangeRecord)
{
    XCerpadlo z;
    z.SouborKat = "cerpadla.kat";
    z.ModelID = 2, z.TypID = 3, z.CerpadloID = 4;
    z.Cislo2 = 77, z.Cislo3 = 9;
    z.PozVyska = 25.5, z.PozPrutok = 1.8;
    z.Text1 = "Značka", z.Text2 = "Model", z.Druh = "Provedení", z.Text3 = "DN 25";
    CKUCerpadla c;
    c.Priznaky = CKUCerpadla::ZadanePracovnimBodem;
    c.NastavZKatalogu(z);
    EXPECT_EQ(c.Priznaky, 1);  // not touched
    EXPECT_EQ(c.KatUdaje.ClassID, 14861);
    EXPECT_EQ(c.KatUdaje.PolozkaID, 4);
    EXPECT_EQ(c.KC, 77);
    EXPECT_EQ(c.Cislo, 9);
    XCerpadlo zpet;
    c.NaplnXCerpadlo(zpet);
    EXPECT_EQ(std::string(zpet.SouborKat), "cerpadla.kat");
    EXPECT_EQ(zpet.TypID, 3);
    EXPECT_EQ(zpet.Cislo2, 77);
    EXPECT_EQ(zpet.PozPrutok, 1.8);
    EXPECT_EQ(std::string(zpet.Druh), "Provedení");
    // Order of identities: file name without regard to case, then the numbers.
    CKUCerpadla a, b;
    strcpy(a.KatUdaje.Soubor, "A.kat");
    strcpy(b.KatUdaje.Soubor, "b.kat");
    EXPECT_TRUE(b > a);
    EXPECT_FALSE(a > b);
    strcpy(b.KatUdaje.Soubor, "a.KAT");
    b.KatUdaje.TypID = 1;
    EXPECT_TRUE(b > a);
    a.KatUdaje.TypID = 1;
    EXPECT_FALSE(a > b);
    EXPECT_FALSE(b > a);
    EXPECT_TRUE(a == b);
}

}  // namespace
