// The job catalogue container: look-up and insertion with their identity rules, the copy of
// a whole container, every stored version (with the passive elements that older files kept
// among the valve types) and the refresh of the radiators from the radiator catalogue (the
// stand-in library in the shared folder, whose example items are listed in its Telesa.txt).
#include <string.h>

#include <vector>

#include "KUZakTridy.h"
#include "KatalogTeles.h"
#include "Prubeh.h"
#include "XTeleso.h"
#include "commdef.h"
#include "kuzak_items_util.h"

namespace {

class KUZak : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        KatalogTeles_NastavCestuProTest(nullptr);
    }
    void TearDown() override
    {
        NastavZpravyHlavnimuOknu(nullptr);
        NastavCteniUKatalogu(nullptr);
        ModelTest::TearDown();
    }
};

BOOL RegistrujKatalog(CIdStream& s, BOOL skip)
{
    return RegistrujTridyKUZak(s, skip) && RegistrujTridyKUPdl(s, skip);
}

structKatUdaje Udaje(int trida, const char* soubor, int model, int typ, int polozka)
{
    structKatUdaje u;
    u.ClassID = trida;
    strcpy(u.Soubor, soubor);
    u.ModelID = model;
    u.TypID = typ;
    u.PolozkaID = polozka;
    return u;
}

CKUTelesa* Teleso(const char* soubor, int model, int typ, int polozka, const char* tos)
{
    CKUTelesa* t = new CKUTelesa;
    t->KatUdaje = Udaje(14811, soubor, model, typ, polozka);
    strcpy(t->TOS, tos);
    return t;
}

CKUTrubky* Trubka(const char* soubor, int typ)
{
    CKUTrubky* t = new CKUTrubky;
    t->KatUdaje = Udaje(14831, soubor, 0, typ, 0);
    strcpy(t->Znacka, "Ocel");
    return t;
}

CKUVentilu* Ventil(int model, int kod, int polozka)
{
    CKUVentilu* v = new CKUVentilu;
    v->KatUdaje = Udaje(14821, "ventily.kat", model, 1, polozka);
    v->Model = model;
    v->Kod = kod;
    strcpy(v->Znacka, "Ventily");
    return v;
}

// Inserts and answers what Zarad answered; a refused item is deleted.
int Vloz(CKUZak& zak, CRoot* polozka)
{
    int ok = zak.Zarad(polozka);
    if (!ok) delete polozka;
    return ok;
}

// A container file of an older version: the header, the reserved word and the given lists in
// their stored order.
void UlozVerzi(const std::string& cesta, int verze, const std::vector<const CRoot*>& seznamy)
{
    CIdStream s;
    ASSERT_TRUE(RegistrujVse(s, RegistrujKatalog));
    ASSERT_TRUE(s.Open(cesta.c_str(), "wb"));
    WORD id = 14800, v = (WORD)verze;
    int rezerva = 77;
    s.Write(&id, 2);
    s.Write(&v, 2);
    s.Write(&rezerva, 4);
    for (const CRoot* seznam : seznamy) s.Put(*seznam);
    ASSERT_TRUE(s.Close2());
}

}  // namespace

TEST_F(KUZak, EqualItemsAreRefusedWithoutRegardToTheCaseOfTheFileName)
{
    CKUZak zak;
    EXPECT_EQ(zak.Zmeneno, 0);
    EXPECT_EQ(Vloz(zak, Trubka("Trubky.kat", 5)), 1);
    EXPECT_EQ(zak.Zmeneno, 1);
    zak.Zmeneno = 0;
    EXPECT_EQ(Vloz(zak, Trubka("Trubky.kat", 5)), 0);
    EXPECT_EQ(Vloz(zak, Trubka("TRUBKY.KAT", 5)), 0);
    EXPECT_EQ(zak.Zmeneno, 0);
    EXPECT_EQ(zak.Trubky.Count, 1);
    EXPECT_EQ(Vloz(zak, Trubka("trubky.kat", 6)), 1);
    ASSERT_EQ(zak.Trubky.Count, 2);
    EXPECT_EQ(zak.Trubky.Array.At(1)->KatUdaje.TypID, 6);   // appended

    EXPECT_EQ(zak.Najdi(Udaje(14831, "trubky.KAT", 0, 6, 0)), zak.Trubky.Array.At(1));
    EXPECT_EQ(zak.Najdi(Udaje(14831, "trubky.kat", 0, 7, 0)), nullptr);
    EXPECT_EQ(zak.Najdi(Udaje(14822, "trubky.kat", 0, 6, 0)), nullptr);   // a class of no list
    EXPECT_EQ(zak.Najdi(Udaje(14821, "trubky.kat", 0, 6, 0)), nullptr);   // another list

    EXPECT_EQ(zak.Zarad(nullptr), 0);
    CDNTrubky radek;
    EXPECT_EQ(zak.Zarad(&radek), 0);   // not an item of the container

    // The other kinds follow the same rule.
    EXPECT_EQ(Vloz(zak, Ventil(3, 1, 1)), 1);
    EXPECT_EQ(Vloz(zak, Ventil(3, 1, 1)), 0);
    CKUKlimaSystem* s1 = new CKUKlimaSystem;
    s1->KatUdaje = Udaje(14503, "Systemy", 1, 2, 3);
    CKUKlimaSystem* s2 = new CKUKlimaSystem;
    s2->KatUdaje = Udaje(14503, "SYSTEMY", 1, 2, 3);
    EXPECT_EQ(Vloz(zak, s1), 1);
    EXPECT_EQ(Vloz(zak, s2), 0);
    CKomponent* k1 = new CKomponent;
    k1->KatUdaje = Udaje(14950, "", 4, 0, 9);
    CKomponent* k2 = new CKomponent(*k1);
    EXPECT_EQ(Vloz(zak, k1), 1);
    EXPECT_EQ(Vloz(zak, k2), 0);
    EXPECT_EQ(zak.Najdi(Udaje(14950, "", 4, 0, 9)), k1);
}

TEST_F(KUZak, RadiatorsAreMatchedByFileAndSpecification)
{
    CKUZak zak;
    // Same maker file and text, other identifiers: the same radiator.
    EXPECT_EQ(Vloz(zak, Teleso("vemtra2.p70", 10, 22, 1, "VK 22 600/1000")), 1);
    EXPECT_EQ(Vloz(zak, Teleso("vemtra2.p70", 11, 23, 2, "VK 22 600/1000")), 0);
    // Maker file names are compared exactly.
    EXPECT_EQ(Vloz(zak, Teleso("VEMTRA2.P70", 10, 22, 1, "VK 22 600/1000")), 1);
    EXPECT_EQ(Vloz(zak, Teleso("vemtra2.p70", 10, 22, 1, "VK 22 600/1400")), 1);

    // Sectional radiators repeat their texts: the identifiers tell them apart. The name is
    // compared as the program keeps it, in code page 1250.
    const char* clankova = "\xe8l\xe1nkov\xe1_A1.p70";   // "článková_A1.p70" in CP1250
    EXPECT_EQ(Vloz(zak, Teleso(clankova, 1, 1, 1, "Článek 500")), 1);
    EXPECT_EQ(Vloz(zak, Teleso(clankova, 1, 1, 2, "Článek 500")), 1);
    EXPECT_EQ(Vloz(zak, Teleso(clankova, 1, 1, 2, "Článek 500")), 0);
    // The same name in UTF-8 bytes is another file name and not a sectional one.
    const char* utf8 = "\xc4\x8dl\xc3\xa1nkov\xc3\xa1_A1.p70";
    EXPECT_EQ(Vloz(zak, Teleso(utf8, 1, 1, 1, "Článek 500")), 1);
    EXPECT_EQ(Vloz(zak, Teleso(utf8, 1, 1, 2, "Článek 500")), 0);
    ASSERT_EQ(zak.Telesa.Count, 6);

    EXPECT_EQ(zak.NajdiTeleso(Udaje(14811, "vemtra2.p70", 0, 0, 0), "VK 22 600/1400"), zak.Telesa.Array.At(2));
    EXPECT_EQ(zak.NajdiTeleso(Udaje(14811, clankova, 1, 1, 3), "Článek 500"), nullptr);
    EXPECT_EQ(zak.NajdiTeleso(Udaje(14811, clankova, 1, 1, 2), "Článek 500"), zak.Telesa.Array.At(4));
    // Another class: the plain look-up.
    CKUTrubky* trubka = Trubka("t.kat", 1);
    ASSERT_EQ(zak.Zarad(trubka), 1);
    EXPECT_EQ(zak.NajdiTeleso(Udaje(14831, "T.KAT", 0, 1, 0), "x"), trubka);

    // A wholly empty record never enters.
    EXPECT_EQ(Vloz(zak, Teleso("", 0, 0, 0, "bez katalogu")), 0);

    // Radiators entered by the user are matched by their whole record.
    EXPECT_EQ(Vloz(zak, Teleso("", 999, 0, 1, "vlastní")), 1);
    EXPECT_EQ(Vloz(zak, Teleso("", 999, 0, 2, "vlastní")), 1);
    EXPECT_EQ(Vloz(zak, Teleso("", 999, 0, 2, "jiný text")), 0);
    EXPECT_EQ(Vloz(zak, Teleso("U_katalog.M70", 999, 1, 5, "vlastní")), 1);
    EXPECT_EQ(Vloz(zak, Teleso("U_katalog.M70", 999, 1, 6, "vlastní")), 1);
    EXPECT_EQ(Vloz(zak, Teleso("U_katalog.M70", 999, 1, 6, "jiný")), 0);
    // Type other than 1: matched by the text like a maker's radiator.
    EXPECT_EQ(Vloz(zak, Teleso("U_katalog.M70", 999, 2, 7, "jiný typ")), 1);
    EXPECT_EQ(Vloz(zak, Teleso("U_katalog.M70", 999, 2, 8, "jiný typ")), 0);
    EXPECT_EQ(Vloz(zak, Teleso("U_katalog.M70", 999, 2, 8, "vlastní")), 0);
}

TEST_F(KUZak, CopyMergesEveryListButTheClimateSystems)
{
    CKUZak zdroj;
    ASSERT_EQ(zdroj.Zarad(Teleso("vemtra2.p70", 10, 22, 1, "VK 22")), 1);
    ASSERT_EQ(zdroj.Zarad(Trubka("a.kat", 1)), 1);
    ASSERT_EQ(zdroj.Zarad(Trubka("a.kat", 2)), 1);
    CKUVentilu* v = Ventil(3, 1, 1);
    CDNVentilu* dn = new CDNVentilu;
    dn->DN = 15;
    ASSERT_GE(v->ZaradDN(dn), 0);
    ASSERT_EQ(zdroj.Zarad(v), 1);
    CKUKlimaSystem* s = new CKUKlimaSystem;
    s->KatUdaje = Udaje(14503, "s", 1, 1, 1);
    ASSERT_EQ(zdroj.Zarad(s), 1);
    CKUPanelGIH* p = new CKUPanelGIH;
    p->KatUdaje = Udaje(14502, "p", 1, 1, 1);
    ASSERT_EQ(zdroj.Zarad(p), 1);

    CKUZak cil;
    ASSERT_EQ(cil.Zarad(Trubka("A.KAT", 2)), 1);
    cil.Zmeneno = 0;
    cil.KopirujData(zdroj);
    EXPECT_EQ(cil.Zmeneno, 1);
    ASSERT_EQ(cil.Trubky.Count, 2);
    EXPECT_STREQ(cil.Trubky.Array.At(0)->KatUdaje.Soubor, "A.KAT");   // the one present stays
    EXPECT_EQ(cil.Trubky.Array.At(1)->KatUdaje.TypID, 1);
    EXPECT_EQ(cil.Telesa.Count, 1);
    ASSERT_EQ(cil.Ventily.Count, 1);
    EXPECT_NE(cil.Ventily.Array.At(0), v);   // a copy, with its own sizes
    ASSERT_EQ(cil.Ventily.Array.At(0)->SeznamDN.Count, 1);
    EXPECT_EQ(cil.Ventily.Array.At(0)->SeznamDN.Array.At(0)->DN, 15);
    EXPECT_EQ(cil.Panely.Count, 1);
    EXPECT_EQ(cil.KlimaSystemy.Count, 0);

    cil.Inicializuj();
    EXPECT_EQ(cil.Zmeneno, 0);
    EXPECT_EQ(cil.Trubky.Count + cil.Telesa.Count + cil.Ventily.Count + cil.Panely.Count, 0);
}

TEST_F(KUZak, ContainerRoundTripsByteForByte)
{
    CKUZak zak;
    zak.Rezerva = 12345;
    CKUTelesa* t = Teleso("vemtra2.p70", 10, 22, 1, "VK 22");
    t->QTn = 1700.0;
    ASSERT_EQ(zak.Zarad(t), 1);
    ASSERT_EQ(zak.Zarad(Teleso("vemtra2.p70", 10, 22, 2, "VK 22 600/1400")), 1);
    CKUTrubky* tr = Trubka("trubky.kat", 5);
    CDNTrubky* r = new CDNTrubky;
    r->DN = 20;
    r->d1 = 26.9;
    r->s = 2.6;
    r->d2f = 0.0217;   // given, as a row read from a file always has it
    tr->Prumery.Array.Add(r);
    ASSERT_EQ(zak.Zarad(tr), 1);
    ASSERT_EQ(zak.Zarad(Ventil(3, 1, 1)), 1);
    CKUIzolace* iz = new CKUIzolace;
    iz->KatUdaje = Udaje(14840, "izolace", 1, 0, 0);
    ASSERT_EQ(zak.Zarad(iz), 1);
    CKUTvarovky* tv = new CKUTvarovky;
    tv->KatUdaje = Udaje(14851, "tvarovky", 2, 0, 0);
    ASSERT_EQ(zak.Zarad(tv), 1);
    CKUCerpadla* c = new CKUCerpadla;
    c->KatUdaje = Udaje(14861, "cerpadla", 3, 0, 0);
    ASSERT_EQ(zak.Zarad(c), 1);
    CKUPasPrvku* pp = new CKUPasPrvku;
    pp->KatUdaje = Udaje(14856, "prvky", 4, 0, 0);
    ASSERT_EQ(zak.Zarad(pp), 1);
    CKomponent* k = new CKomponent;
    k->KatUdaje = Udaje(14950, "", 4, 0, 9);
    k->Znacka = "Značka";
    ASSERT_EQ(zak.Zarad(k), 1);
    zak.Kapaliny.Array.Add(new CKapalina);   // an empty fluid: no catalogue look-up on reading
    CKUPanelGIH* p = new CKUPanelGIH;
    p->KatUdaje = Udaje(14502, "p", 1, 1, 1);
    ASSERT_EQ(zak.Zarad(p), 1);
    CKUKlimaSystem* s = new CKUKlimaSystem;
    s->KatUdaje = Udaje(14503, "s", 1, 1, 1);
    ASSERT_EQ(zak.Zarad(s), 1);

    std::string prvni = PathOf("kuzak6.bin");
    ASSERT_TRUE(UlozObjekt(prvni, zak, RegistrujKatalog));
    EXPECT_EQ(zak.Zmeneno, 0);
    CKUZak nacteny;
    ASSERT_TRUE(NactiObjekt(prvni, nacteny, RegistrujKatalog));
    EXPECT_EQ(nacteny.Rezerva, 12345);
    EXPECT_EQ(nacteny.Zmeneno, 0);
    ASSERT_EQ(nacteny.Telesa.Count, 2);
    EXPECT_EQ(nacteny.Telesa.Array.At(0)->QTn, 1700.0);
    EXPECT_EQ(nacteny.Trubky.Count, 1);
    EXPECT_EQ(nacteny.Ventily.Count, 1);
    EXPECT_EQ(nacteny.Izolace.Count, 1);
    EXPECT_EQ(nacteny.Tvarovky.Count, 1);
    EXPECT_EQ(nacteny.Cerpadla.Count, 1);
    EXPECT_EQ(nacteny.PasivniPrvky.Count, 1);
    EXPECT_EQ(nacteny.Komponenty.Count, 1);
    EXPECT_EQ(nacteny.Kapaliny.Count, 1);
    EXPECT_EQ(nacteny.Panely.Count, 1);
    EXPECT_EQ(nacteny.KlimaSystemy.Count, 1);
    std::string druhy = PathOf("kuzak6b.bin");
    ASSERT_TRUE(UlozObjekt(druhy, nacteny, RegistrujKatalog));
    EXPECT_EQ(ReadBytes(druhy), ReadBytes(prvni));

    // The layout: header, reserved word, then the radiator list and the pipe list before the
    // valve list.
    Bytes b = ReadBytes(prvni);
    Bytes zacatek;
    PutHlavicka(zacatek, 14800, 6);
    Put32(zacatek, 12345);
    PutHlavicka(zacatek, 5001, 0);
    Put32(zacatek, 2);
    PutHlavicka(zacatek, 14811, 3);
    ASSERT_GT(b.size(), zacatek.size());
    EXPECT_EQ(Bytes(b.begin(), b.begin() + zacatek.size()), zacatek);
}

TEST_F(KUZak, OlderVersionsReadTheirListsAndVersion0MovesPassiveElements)
{
    TIdPtrArray<CKUTelesa> telesa(1, 1, 1);
    telesa.Array.Add(Teleso("vemtra2.p70", 10, 22, 1, "VK"));
    TIdPtrArray<CKUTrubky> trubky(1, 1, 1);
    trubky.Array.Add(Trubka("t", 1));
    TIdPtrArray<CKUVentilu> ventily(1, 1, 1);
    ventily.Array.Add(Ventil(501, 1, 1));   // a passive element by its model
    ventily.Array.Add(Ventil(501, 1, 2));
    ventily.Array.Add(Ventil(3, 1, 3));     // a valve
    CKUVentilu* podleKodu = Ventil(7, 501, 4);   // a passive element by its kind
    CDNVentilu* dn = new CDNVentilu;
    dn->DN = 25;
    ASSERT_GE(podleKodu->ZaradDN(dn), 0);
    ventily.Array.Add(podleKodu);
    TIdPtrArray<CKUIzolace> izolace(1, 1, 1);
    TIdPtrArray<CKUTvarovky> tvarovky(1, 1, 1);
    TIdPtrArray<CKUCerpadla> cerpadla(1, 1, 1);
    TIdPtrArray<CKUPasPrvku> prvky(1, 1, 1);
    CKUPasPrvku* pp = new CKUPasPrvku;
    pp->KatUdaje = Udaje(14856, "prvky", 4, 0, 0);
    prvky.Array.Add(pp);
    TIdPtrArray<CKomponent> komponenty(1, 1, 1);
    CKomponent* k = new CKomponent;
    k->KatUdaje = Udaje(14950, "", 1, 0, 1);
    komponenty.Array.Add(k);
    TIdPtrArray<CKapalina> kapaliny(1, 1, 1);
    kapaliny.Array.Add(new CKapalina);
    TIdPtrArray<CKUPanelGIH> panely(1, 1, 1);
    CKUPanelGIH* p = new CKUPanelGIH;
    p->KatUdaje = Udaje(14502, "p", 1, 1, 1);
    panely.Array.Add(p);
    TIdPtrArray<CKUKlimaSystem> systemy(1, 1, 1);
    CKUKlimaSystem* s = new CKUKlimaSystem;
    s->KatUdaje = Udaje(14503, "s", 1, 1, 1);
    systemy.Array.Add(s);

    std::vector<const CRoot*> prvnichSest = {&telesa, &trubky, &ventily, &izolace, &tvarovky, &cerpadla};
    struct Verze
    {
        int verze;
        std::vector<const CRoot*> dalsi;
        int prvku, komponent, kapalin, panelu, systemu;
    } verze[] = {
        {0, {}, 3, 0, 0, 0, 0},
        {1, {&prvky}, 1, 0, 0, 0, 0},
        {2, {&prvky, &komponenty}, 1, 1, 0, 0, 0},
        {3, {&prvky, &komponenty, &kapaliny}, 1, 1, 1, 0, 0},
        {4, {&prvky, &komponenty, &kapaliny, &systemy}, 1, 1, 1, 0, 1},
        {5, {&prvky, &komponenty, &kapaliny, &panely}, 1, 1, 1, 1, 0},
        {6, {&prvky, &komponenty, &kapaliny, &panely, &systemy}, 1, 1, 1, 1, 1},
    };
    for (const Verze& v : verze)
    {
        SCOPED_TRACE(v.verze);
        std::vector<const CRoot*> seznamy = prvnichSest;
        seznamy.insert(seznamy.end(), v.dalsi.begin(), v.dalsi.end());
        std::string cesta = PathOf("kuzak_starsi.bin");
        UlozVerzi(cesta, v.verze, seznamy);
        CKUZak zak;
        // A list that the version lacks keeps what it held.
        CKUPanelGIH* predem = new CKUPanelGIH;
        predem->KatUdaje = Udaje(14502, "predem", 1, 1, 1);
        zak.Panely.Array.Add(predem);
        ASSERT_TRUE(NactiObjekt(cesta, zak, RegistrujKatalog));
        EXPECT_EQ(zak.Rezerva, 77);
        EXPECT_EQ(zak.Telesa.Count, 1);
        EXPECT_EQ(zak.Trubky.Count, 1);
        EXPECT_EQ(zak.PasivniPrvky.Count, v.prvku);
        EXPECT_EQ(zak.Komponenty.Count, v.komponent);
        EXPECT_EQ(zak.Kapaliny.Count, v.kapalin);
        EXPECT_EQ(zak.Panely.Count, 1 + v.panelu);
        EXPECT_EQ(zak.KlimaSystemy.Count, v.systemu);
        if (v.verze == 0)
        {
            // The valve types of model or kind 501 became passive element types.
            ASSERT_EQ(zak.Ventily.Count, 1);
            EXPECT_EQ(zak.Ventily.Array.At(0)->KatUdaje.PolozkaID, 3);
            ASSERT_EQ(zak.PasivniPrvky.Count, 3);
            EXPECT_EQ(zak.PasivniPrvky.Array.At(0)->KatUdaje.PolozkaID, 1);
            EXPECT_EQ(zak.PasivniPrvky.Array.At(1)->KatUdaje.PolozkaID, 2);
            CKUPasPrvku* prevedeny = zak.PasivniPrvky.Array.At(2);
            EXPECT_EQ(prevedeny->KatUdaje.PolozkaID, 4);
            EXPECT_EQ(prevedeny->GetClassID(), 14856);
            ASSERT_EQ(prevedeny->Rozmery.Count, 1);
            EXPECT_EQ(prevedeny->Rozmery.Array.At(0)->DN, 25);
            EXPECT_EQ(zak.Najdi(Udaje(14821, "ventily.kat", 501, 1, 1)), nullptr);
        }
        else
            EXPECT_EQ(zak.Ventily.Count, 4);
    }
}

TEST_F(KUZak, RefreshFromTheRadiatorCatalogue)
{
    CKUZak zak;
    // The superseded maker file, in upper case: looked up in its successor by identifiers.
    CKUTelesa* stary = Teleso("VEMTRA1.P70", 10, 22, 1, "stary text");
    stary->QTn = 1.0;
    stary->Priznaky = CKUTelesa::NenalezenVKatalogu;
    stary->PocetNaSklade = 6;
    // A maker radiator found by its catalogue key.
    CKUTelesa* klicem = Teleso("vemtra2.p70", 0, 0, 0, "VK 22 600/1400");
    strcpy(klicem->KatKlic, "V22-0614");
    // One the catalogue no longer has: keeps its data and is marked.
    CKUTelesa* chybi = Teleso("vemtra2.p70", 10, 22, 99, "zrušený");
    strcpy(chybi->KatKlic, "V99");
    chybi->QTn = 555.0;
    ASSERT_EQ(zak.Zarad(stary), 1);
    ASSERT_EQ(zak.Zarad(klicem), 1);
    ASSERT_EQ(zak.Zarad(chybi), 1);
    zak.Zmeneno = 0;

    zak.AktualizujTelesa(14831);   // another class: nothing
    EXPECT_EQ(stary->QTn, 1.0);
    EXPECT_EQ(zak.Zmeneno, 0);

    zak.AktualizujTelesa(14811);
    EXPECT_EQ(zak.Zmeneno, 1);
    EXPECT_STREQ(stary->KatUdaje.Soubor, "vemtra2.p70");
    EXPECT_EQ(stary->KatUdaje.ModelID, 10);
    EXPECT_EQ(stary->KatUdaje.TypID, 22);
    EXPECT_EQ(stary->KatUdaje.PolozkaID, 1);
    EXPECT_STREQ(stary->KatKlic, "V22-0610");
    EXPECT_EQ(stary->QTn, 1700.0);
    EXPECT_EQ(stary->n, 1.3);
    EXPECT_DOUBLE_EQ(stary->LT, 1.0);
    EXPECT_EQ(stary->Priznaky, 0);
    EXPECT_EQ(stary->PocetNaSklade, 1);
    EXPECT_EQ(klicem->QTn, 2380.0);
    EXPECT_EQ(klicem->KatUdaje.PolozkaID, 2);
    EXPECT_EQ(klicem->Priznaky, 0);
    EXPECT_EQ(chybi->Priznaky, CKUTelesa::NenalezenVKatalogu);
    EXPECT_EQ(chybi->QTn, 555.0);
    EXPECT_STREQ(chybi->TOS, "zrušený");
}

namespace {

int NactiUKatalog(XTeleso* z)
{
    if (z->ModelID != 999 || z->RadaID != 1 || z->TelesoID != 5) return 0;
    strcpy(z->SouborKat, "U_katalog.M70");
    strcpy(z->TOS, "vlastní 600/800");
    z->QTn = 640.0;
    return 1;
}

std::vector<std::pair<UINT, LPARAM>> zpravy;

LRESULT ZaznamenejZpravu(UINT zprava, WPARAM, LPARAM l)
{
    zpravy.push_back({zprava, zprava == WM_PRUBEH_OTEVRI ? 0 : l});
    return 0;
}

}  // namespace

TEST_F(KUZak, RefreshFromTheUserCatalogueAndTheProgressDisplay)
{
    zpravy.clear();
    NastavZpravyHlavnimuOknu(ZaznamenejZpravu);
    CKUZak prazdny;
    prazdny.AktualizujTelesa(14811);
    EXPECT_TRUE(zpravy.empty());   // no radiators, no progress display

    CKUZak zak;
    CKUTelesa* a = Teleso("u_KATALOG.m70", 999, 1, 5, "vlastní");
    CKUTelesa* b = Teleso("U_katalog.M70", 999, 1, 6, "vlastní");
    ASSERT_EQ(zak.Zarad(a), 1);
    ASSERT_EQ(zak.Zarad(b), 1);
    zak.Zmeneno = 0;
    NastavCteniUKatalogu(NactiUKatalog);
    zak.AktualizujTelesa(14811);
    EXPECT_EQ(a->QTn, 640.0);
    EXPECT_STREQ(a->KatUdaje.Soubor, "U_katalog.M70");
    EXPECT_EQ(a->Priznaky, 0);
    EXPECT_EQ(b->Priznaky, CKUTelesa::NenalezenVKatalogu);
    EXPECT_EQ(zak.Zmeneno, 0);   // the user catalogue leaves the changed flag

    std::vector<std::pair<UINT, LPARAM>> ocekavane = {{WM_PRUBEH_OTEVRI, 0}, {WM_PRUBEH_ROZSAH, 2},
                                                      {WM_PRUBEH_POZICE, 1}, {WM_PRUBEH_KROK, 0},
                                                      {WM_PRUBEH_KROK, 0},   {WM_PRUBEH_POZICE, 100},
                                                      {WM_PRUBEH_ZAVRI, 0}};
    EXPECT_EQ(zpravy, ocekavane);

    // Without a reader of the user catalogue nothing is found.
    NastavCteniUKatalogu(nullptr);
    zak.AktualizujTelesa(14811);
    EXPECT_EQ(a->Priznaky, CKUTelesa::NenalezenVKatalogu);
    EXPECT_EQ(a->QTn, 640.0);
}

TEST_F(KUZak, AMissingRadiatorLibraryMarksEveryMakerRadiator)
{
    BoxRecorder boxy;
    KatalogTeles_NastavCestuProTest("C:\\neni\\Spolecne\\Sobrak.DLL");
    CKUZak zak;
    CKUTelesa* t = Teleso("vemtra2.p70", 10, 22, 1, "VK");
    t->QTn = 123.0;
    ASSERT_EQ(zak.Zarad(t), 1);
    ASSERT_EQ(zak.Zarad(Teleso("vemtra2.p70", 10, 22, 2, "VK 2")), 1);
    zak.Zmeneno = 0;
    zak.AktualizujTelesa(14811);
    EXPECT_EQ(t->Priznaky, CKUTelesa::NenalezenVKatalogu);
    EXPECT_EQ(t->QTn, 123.0);
    EXPECT_EQ(zak.Zmeneno, 0);
    ASSERT_EQ(BoxRecorder::Texts().size(), 2u);   // reported at each call
    EXPECT_EQ(BoxRecorder::Texts()[0], "Spuštění\nC:\\neni\\Spolecne\\Sobrak.DLL\nbylo neuspěšné.");

    BoxRecorder::Texts().clear();
    KatalogTeles_NastavCestuProTest("kernel32.dll");
    XTeleso z;
    EXPECT_EQ(KatalogTeles_ZVD(0, &z), 0);
    ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
    EXPECT_EQ(BoxRecorder::Texts()[0], "Funkce GetProcAddress-KatalogTeles-DejPolozku nebyla úspěšná");
    EXPECT_EQ(HandleKatalogTeles, (HMODULE)NULL);
    KatalogTeles_NastavCestuProTest(nullptr);
}
