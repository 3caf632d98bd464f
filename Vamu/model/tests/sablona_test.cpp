// Templates: the deep copy with its own catalogue, the branch names, the stored form of a
// template file and the file name that is joined with the template folder.
#include "tracecapture.h"
#include "vodni_zaznamy.h"

namespace {

class SablonaTest : public VamuTest
{
};

bool RegistrujSablony(CIdStream& s)
{
    return RegistrujTridySablony(s) != 0;
}

CUsek* PridejUsek(CVetev* vetev, int cislo, int predchozi)
{
    CUsek* usek = new CUsek;
    usek->Cislo = cislo;
    usek->CisloPredchoziho = predchozi;
    vetev->UsekySV.Array.Add(usek);
    return usek;
}

CVetev* PridejVetev(CSablona& sablona, int cislo)
{
    CVetev* vetev = new CVetev;
    vetev->Cislo = cislo;
    sablona.Vetve.Array.Add(vetev);
    return vetev;
}

void Podvetev(CUsek* usek, const char* odkaz)
{
    CSpotrebic* spotrebic = new CSpotrebic;
    spotrebic->Druh = CSpotrebic::Podvetev;
    StrCpyN(spotrebic->Odkaz, odkaz, sizeof spotrebic->Odkaz);
    usek->Spotrebic = spotrebic;
    spotrebic->Usek = usek;
}

TEST_F(SablonaTest, KopieMaVlastniKatalogAVetve)
{
    CSablona* zdroj = new CSablona;
    StrCpyN(zdroj->Oznaceni, "BYT1", sizeof zdroj->Oznaceni);
    CKUTrubky* trubka = new CKUTrubky;
    trubka->KatUdaje.ClassID = CKUTrubky::ClassID;
    StrCpyN(trubka->KatUdaje.Soubor, "trubky.kat", 260);
    trubka->KatUdaje.TypID = 4;
    ASSERT_EQ(1, zdroj->KUZak.Zarad(trubka));
    CVetev* v1 = PridejVetev(*zdroj, 1);
    CVetev* v2 = PridejVetev(*zdroj, 2);
    CUsek* s1 = PridejUsek(v1, 1, 0);
    s1->KatTrubka = trubka->KatUdaje;
    Podvetev(s1, "V2");
    PridejUsek(v2, 1, 0);
    zdroj->LinkKatalog();
    zdroj->LinkSpotrebice();
    ASSERT_EQ(trubka, s1->Trubka);

    CSablona kopie(*zdroj);
    ASSERT_EQ(2, kopie.Vetve.Count);
    ASSERT_EQ(1, kopie.KUZak.Trubky.Count);
    CKUTrubky* vlastni = kopie.KUZak.Trubky.Array.At(0);
    EXPECT_NE(trubka, vlastni);
    CUsek* k1 = kopie.Vetve.Array.At(0)->UsekySV.Array.At(0);
    EXPECT_EQ(vlastni, k1->Trubka);
    ASSERT_NE(nullptr, k1->Spotrebic);
    EXPECT_EQ(kopie.Vetve.Array.At(1), k1->Spotrebic->Vetev);
    EXPECT_EQ(k1, kopie.Vetve.Array.At(1)->UsekPripojeniSV);
    EXPECT_EQ(kopie.Vetve.Array.At(0), kopie.DejHlavniVetev());

    delete zdroj;
    // The copy's pointers stay valid after the source is gone.
    EXPECT_EQ(CKUTrubky::ClassID, k1->Trubka->KatUdaje.ClassID);
    EXPECT_STREQ("BYT1", kopie.Oznaceni);
}

TEST_F(SablonaTest, PodvetevKteraVSabloneNeniZmiziSeZaznamem)
{
    CSablona zdroj;
    CUsek* s1 = PridejUsek(PridejVetev(zdroj, 1), 1, 0);
    Podvetev(s1, "V9");
    tracecapture::Take();
    CSablona kopie(zdroj);
    EXPECT_EQ(nullptr, kopie.Vetve.Array.At(0)->UsekySV.Array.At(0)->Spotrebic);
    EXPECT_NE(std::string::npos, tracecapture::Take().find("LinkSpotrebice() -- Vetev V9 nebyla nalezena"));
}

TEST_F(SablonaTest, VetevPodleJmena)
{
    CSablona sablona;
    CVetev* tri = PridejVetev(sablona, 3);
    for (const char* jmeno : { "V3", "v3", "V03" }) EXPECT_EQ(tri, sablona.DejVetev(jmeno)) << jmeno;
    for (const char* jmeno : { "3", "X3", "V4", "" }) EXPECT_EQ(nullptr, sablona.DejVetev(jmeno)) << jmeno;
}

TEST_F(SablonaTest, PrazdnaSablonaNedavaPrutokAniTlak)
{
    CSablona sablona;
    EXPECT_EQ(nullptr, sablona.DejHlavniVetev());
    CUsek usek;
    CSpotrebic* spotrebic = new CSpotrebic;
    *spotrebic = sablona;
    usek.PripojSpotrebic(spotrebic);
    EXPECT_EQ(CSpotrebic::Sablona, spotrebic->Druh);
    EXPECT_EQ(0.0, spotrebic->DejPrutok());
    EXPECT_EQ(0, spotrebic->DejPozadovanyTlak());
}

Bytes SablonaBajty(const char* soubor, int pocetVetvi)
{
    static Bytes katalog;
    if (katalog.empty())
    {
        CKUZak prazdny;
        katalog = WriteObject("vamu_files\\katalog_s.bin", prazdny, RegistrujSablony);
    }
    Rec r;
    r.obj(23500, 0).i32(0).i32(1).s8("BYT1").s8("Byt 2+1").s16(soubor).s16("Radek 1\r\nRadek 2").raw(katalog)
        .list(pocetVetvi);
    for (int i = 0; i < pocetVetvi; i++) r.raw(Vetev(5, i + 1, SeznamyUseku(), 1.0, 55.0, false));
    return r.b;
}

TEST_F(SablonaTest, SouborSablonyBajtProBajt)
{
    CSablona sablona;
    Bytes vstup = SablonaBajty("byt.Sb2", 3);
    ASSERT_TRUE(ReadObject(PathOf("sablona.in"), vstup, sablona, RegistrujSablony));
    EXPECT_EQ(vstup, WriteObject(PathOf("sablona.out"), sablona, RegistrujSablony));
    EXPECT_EQ(3, sablona.Vetve.Count);
    EXPECT_STREQ("Byt 2+1", sablona.Popis);
    EXPECT_EQ("byt.Sb2", std::string((const char*)sablona.DejNazevSouboru()));
    sablona.OdeberVetev(sablona.Vetve.Array.At(2));
    sablona.OdeberVetev(sablona.Vetve.Array.At(1));
    EXPECT_EQ("byt.Sb1", std::string((const char*)sablona.DejNazevSouboru()));
}

TEST_F(SablonaTest, NazevSouboruSeSlozkouZustaneHolymNazvem)
{
    CSablona sablona;
    ASSERT_TRUE(ReadObject(PathOf("sablona_cesta.in"), SablonaBajty("..\\..\\Windows\\system.Sb1", 1), sablona,
                           RegistrujSablony));
    EXPECT_EQ("system.Sb1", std::string((const char*)sablona.NazevSouboru));

    struct Pripad
    {
        const char* nazev;
        const char* holy;
    } pripady[] = {
        { "byt.Sb1", "byt.Sb1" },
        { "C:\\Sablony\\byt.Sb1", "byt.Sb1" },
        { "a/b/byt.sb2", "byt.sb2" },
        { "D:byt.sb2", "byt.sb2" },
        { "..", "" },
        { "..\\", "" },
        { "x\\..", "" },
        { "", "" },
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(p.holy, std::string((const char*)HolyNazevSablony(p.nazev))) << p.nazev;

    EXPECT_EQ("C:\\Sablony\\byt.Sb1", std::string((const char*)CestaSablony("C:\\Sablony", "byt.Sb1")));
    EXPECT_EQ("C:\\Sablony\\byt.Sb1", std::string((const char*)CestaSablony("C:\\Sablony\\", "byt.Sb1")));
    for (const char* zly : { "..\\byt.Sb1", "..", "a/byt.Sb1", "C:byt.Sb1", "" })
        EXPECT_TRUE(CestaSablony("C:\\Sablony", zly).IsEmpty()) << zly;

    EXPECT_EQ(0, sablona.NastavNazevSouboru(".."));
    EXPECT_EQ("system.Sb1", std::string((const char*)sablona.NazevSouboru));
    EXPECT_EQ(1, sablona.NastavNazevSouboru("C:\\Data\\novy.Sb1"));
    EXPECT_EQ("novy.Sb1", std::string((const char*)sablona.NazevSouboru));
}

}  // namespace
