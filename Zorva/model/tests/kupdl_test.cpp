// The job's floor-heating catalogue: components from the component catalogue, insertion,
// copies, and the stored versions of the container, the construction and the component.
#include <string.h>

#include "KUPdl.h"
#include "KUTrubky.h"
#include "XKomponent.h"
#include "commdef.h"
#include "kuzak_items_util.h"

namespace {

class KUPdl : public ModelTest
{
};

BOOL RegistrujPdl(CIdStream& s, BOOL skip) { return RegistrujTridyKUPdl(s, skip); }

CKomponent* Komponenta(int model, int polozka, const char* znacka)
{
    XKomponent x;
    x.CisloA = 3;
    x.ModelCislo = model;
    x.PolozkaCislo = polozka;
    x.Znacka = znacka;
    x.ObjCislo = "OBJ-1";
    x.Popis = "Rozdělovač";
    x.Typ = "R4";
    x.Rozmer = "1\"";
    x.Mena = CKomponent::MenaKc;
    x.Cena = 1250.5;
    CKomponent* k = new CKomponent;
    k->NastavZKatalogu(x);
    return k;
}

// A stored component of the given version, field by field from the layout.
Bytes KomponentaBytes(int verze)
{
    Bytes b;
    PutHlavicka(b, 14950, verze);
    PutKatUdaje(b, 14950, "", 4, 0, 9);
    if (verze >= 1) Put32(b, 3);   // number A
    Put32(b, 9);                   // item number
    if (verze >= 1) Put32(b, 4);   // model number
    Put32(b, 2);                   // number D
    Put32(b, 1);                   // currency
    PutDouble(b, 0.25);            // real E
    PutDouble(b, 1250.5);          // price
    if (verze >= 4) PutString(b, "Značka");
    PutString(b, "Rozdělovač");
    PutString(b, "OBJ-1");
    if (verze >= 2)
    {
        PutString(b, "R4");
        PutString(b, "1\"");
        Put32(b, 1);               // number C
    }
    if (verze >= 3) PutDouble(b, 0.5);   // real B
    return b;
}

// A stored construction of the given version without layers and components.
Bytes KonstrukceBytes(int verze)
{
    Bytes b;
    PutHlavicka(b, 16021, verze);
    PutKatUdaje(b, 0, "konstrukce.kat", 1, 2, 3);   // the class id is set on reading
    PutKatUdaje(b, 14831, "trubky.kat", 0, 5, 0);
    if (verze >= 3)
    {
        Put32(b, 11);
        Put32(b, 12);
    }
    else
        for (int i = 0; i < (verze == 0 ? 12 : 4); i++) b.push_back(0xAB);
    if (verze >= 1)
    {
        PutDouble(b, 1.5);
        PutDouble(b, 2.5);
    }
    PutDouble(b, 3.5);             // real 3
    Put32(b, 13);                  // integer 3
    PutString(b, "Mokrý systém");
    Put32(b, 16);                  // pipe DN
    if (verze >= 2) Put32(b, 15);
    if (verze >= 4) PutDouble(b, 4.5);
    if (verze >= 5) Put32(b, 200);
    PutHlavicka(b, 5001, 0);
    Put32(b, 0);
    PutHlavicka(b, 5001, 0);
    Put32(b, 0);
    return b;
}

}  // namespace

TEST_F(KUPdl, ComponentsFromTheCatalogueAndTheirInsertion)
{
    CKomponent* k = Komponenta(4, 9, "Značka");
    EXPECT_EQ(k->KatUdaje.ClassID, 14950);
    EXPECT_STREQ(k->KatUdaje.Soubor, "");
    EXPECT_EQ(k->KatUdaje.ModelID, 4);
    EXPECT_EQ(k->KatUdaje.TypID, 0);
    EXPECT_EQ(k->KatUdaje.PolozkaID, 9);
    EXPECT_EQ(k->CisloA, 3);
    EXPECT_EQ(k->CisloC, 1);
    EXPECT_EQ(k->Mena, 1);
    EXPECT_EQ(k->Cena, 1250.5);
    EXPECT_STREQ(k->Popis, "Rozdělovač");

    CKUPdl pdl;
    EXPECT_EQ(pdl.Zarad(k), 1);
    EXPECT_EQ(pdl.Zmeneno, 1);
    CKomponent* stejna = Komponenta(4, 9, "Jiná");
    EXPECT_EQ(pdl.Zarad(stejna), 0);
    delete stejna;
    EXPECT_EQ(pdl.Komponenty.Count, 1);
    EXPECT_EQ(pdl.Najdi(k->KatUdaje), k);
    EXPECT_EQ(pdl.Zarad(nullptr), 0);
    EXPECT_EQ(pdl.Najdi(structKatUdaje()), nullptr);

    CKonstrukce* a = new CKonstrukce;
    strcpy(a->KatUdaje.Soubor, "Konstrukce.kat");
    a->KatUdaje.ModelID = 1;
    a->Komponenty.Array.Add(new CKomponent(*k));
    a->Cislo6 = 180;
    a->Nazev = "Mokrý";
    CKUTrubky trubka;
    a->Trubka = &trubka;
    EXPECT_EQ(pdl.Zarad(a), 1);
    CKonstrukce* b = new CKonstrukce;
    strcpy(b->KatUdaje.Soubor, "KONSTRUKCE.KAT");
    b->KatUdaje.ModelID = 1;
    EXPECT_EQ(pdl.Zarad(b), 0);
    delete b;

    // Copies into another container: the ones present stay, the construction comes with a
    // copy of its components, the count of pieces is not copied.
    k->PocetKusu = 5.0;
    CKUPdl cil;
    ASSERT_EQ(cil.Zarad(Komponenta(4, 9, "Cílová")), 1);
    cil.KopirujData(pdl);
    ASSERT_EQ(cil.Komponenty.Count, 1);
    EXPECT_STREQ(cil.Komponenty.Array.At(0)->Znacka, "Cílová");
    ASSERT_EQ(cil.Konstrukce.Count, 1);
    CKonstrukce* kopie = cil.Konstrukce.Array.At(0);
    EXPECT_NE(kopie, a);
    EXPECT_EQ(kopie->Cislo6, 180);
    EXPECT_STREQ(kopie->Nazev, "Mokrý");
    EXPECT_EQ(kopie->Trubka, nullptr);
    ASSERT_EQ(kopie->Komponenty.Count, 1);
    EXPECT_NE(kopie->Komponenty.Array.At(0), a->Komponenty.Array.At(0));
    EXPECT_EQ(kopie->Komponenty.Array.At(0)->PocetKusu, 0.0);

    cil.Inicializuj();
    EXPECT_EQ(cil.Zmeneno, 0);
    EXPECT_EQ(cil.Konstrukce.Count + cil.Komponenty.Count, 0);
}

TEST_F(KUPdl, EveryStoredComponentVersionReadsBack)
{
    for (int verze = 0; verze <= 4; verze++)
    {
        SCOPED_TRACE(verze);
        std::string cesta = PathOf("komponenta.bin");
        WriteBytes(cesta, KomponentaBytes(verze));
        CKomponent k;
        ASSERT_TRUE(NactiObjekt(cesta, k, RegistrujPdl));
        EXPECT_EQ(k.KatUdaje.PolozkaID, 9);
        EXPECT_EQ(k.PolozkaCislo, 9);
        EXPECT_EQ(k.CisloA, verze >= 1 ? 3 : 0);
        EXPECT_EQ(k.ModelCislo, verze >= 1 ? 4 : 0);
        EXPECT_EQ(k.CisloD, 2);
        EXPECT_EQ(k.Mena, 1);
        EXPECT_EQ(k.RealE, 0.25);
        EXPECT_EQ(k.Cena, 1250.5);
        EXPECT_STREQ(k.Znacka, verze >= 4 ? "Značka" : "");
        EXPECT_STREQ(k.Popis, "Rozdělovač");
        EXPECT_STREQ(k.ObjCislo, "OBJ-1");
        EXPECT_STREQ(k.Rozmer, verze >= 2 ? "1\"" : "");
        EXPECT_EQ(k.CisloC, verze >= 2 ? 1 : 0);
        EXPECT_EQ(k.RealB, verze >= 3 ? 0.5 : 0.0);
    }
    std::string druha = PathOf("komponenta4.bin");
    CKomponent k;
    ASSERT_TRUE(NactiObjekt(PathOf("komponenta.bin"), k, RegistrujPdl));
    ASSERT_TRUE(UlozObjekt(druha, k, RegistrujPdl));
    EXPECT_EQ(ReadBytes(druha), KomponentaBytes(4));
}

TEST_F(KUPdl, EveryStoredConstructionVersionReadsBack)
{
    for (int verze = 0; verze <= 5; verze++)
    {
        SCOPED_TRACE(verze);
        std::string cesta = PathOf("konstrukce.bin");
        WriteBytes(cesta, KonstrukceBytes(verze));
        CKonstrukce k;
        ASSERT_TRUE(NactiObjekt(cesta, k, RegistrujPdl));
        EXPECT_EQ(k.KatUdaje.ClassID, 16021);
        EXPECT_STREQ(k.KatUdaje.Soubor, "konstrukce.kat");
        EXPECT_EQ(k.OdkazTrubky.TypID, 5);
        EXPECT_EQ(k.Cislo1, verze >= 3 ? 11 : 0);
        EXPECT_EQ(k.Cislo2, verze >= 3 ? 12 : 1);
        EXPECT_EQ(k.Real1, verze >= 1 ? 1.5 : 0.0);
        EXPECT_EQ(k.Real2, verze >= 1 ? 2.5 : 0.0);
        EXPECT_EQ(k.Real3, 3.5);
        EXPECT_EQ(k.Cislo3, 13);
        EXPECT_STREQ(k.Nazev, "Mokrý systém");
        EXPECT_EQ(k.DNTrubky, 16);
        EXPECT_EQ(k.Cislo5, verze >= 2 ? 15 : 0);
        EXPECT_EQ(k.Real4, verze >= 4 ? 4.5 : 0.0);
        EXPECT_EQ(k.Cislo6, verze >= 5 ? 200 : 150);
    }
}

TEST_F(KUPdl, ContainerVersionsAndByteForByteRoundTrip)
{
    CKUPdl pdl;
    pdl.Rezerva = 42;
    CKonstrukce* k = new CKonstrukce;
    strcpy(k->KatUdaje.Soubor, "konstrukce.kat");
    k->Nazev = "Suchý systém";
    k->Komponenty.Array.Add(Komponenta(1, 1, "A"));
    ASSERT_EQ(pdl.Zarad(k), 1);
    ASSERT_EQ(pdl.Zarad(Komponenta(4, 9, "Značka")), 1);
    std::string prvni = PathOf("kupdl1.bin");
    ASSERT_TRUE(UlozObjekt(prvni, pdl, RegistrujPdl));
    EXPECT_EQ(pdl.Zmeneno, 0);
    CKUPdl nacteny;
    ASSERT_TRUE(NactiObjekt(prvni, nacteny, RegistrujPdl));
    EXPECT_EQ(nacteny.Rezerva, 42);
    ASSERT_EQ(nacteny.Konstrukce.Count, 1);
    EXPECT_STREQ(nacteny.Konstrukce.Array.At(0)->Nazev, "Suchý systém");
    EXPECT_EQ(nacteny.Konstrukce.Array.At(0)->Komponenty.Count, 1);
    EXPECT_EQ(nacteny.Komponenty.Count, 1);
    std::string druhy = PathOf("kupdl1b.bin");
    ASSERT_TRUE(UlozObjekt(druhy, nacteny, RegistrujPdl));
    EXPECT_EQ(ReadBytes(druhy), ReadBytes(prvni));

    // Version 0 has no component list: the list keeps what it held.
    Bytes b;
    PutHlavicka(b, 14900, 0);
    Put32(b, 7);
    PutHlavicka(b, 5001, 0);
    Put32(b, 1);
    Append(b, KonstrukceBytes(5));
    PutHlavicka(b, 5001, 0);
    Put32(b, 0);
    std::string starsi = PathOf("kupdl0.bin");
    WriteBytes(starsi, b);
    CKUPdl v0;
    ASSERT_EQ(v0.Zarad(Komponenta(4, 9, "Předem")), 1);
    ASSERT_TRUE(NactiObjekt(starsi, v0, RegistrujPdl));
    EXPECT_EQ(v0.Rezerva, 7);
    EXPECT_EQ(v0.Zmeneno, 0);
    EXPECT_EQ(v0.Konstrukce.Count, 1);
    ASSERT_EQ(v0.Komponenty.Count, 1);
    EXPECT_STREQ(v0.Komponenty.Array.At(0)->Znacka, "Předem");
}

// The component record crosses from the component catalogue library as plain memory.
TEST_F(KUPdl, ComponentRecordLayout)
{
    XKomponent x;
    const char* zaklad = reinterpret_cast<const char*>(&x);
    EXPECT_EQ(sizeof(XKomponent), 64u);
    EXPECT_EQ(reinterpret_cast<const char*>(&x.CisloA) - zaklad, 4);
    EXPECT_EQ(reinterpret_cast<const char*>(&x.ModelCislo) - zaklad, 8);
    EXPECT_EQ(reinterpret_cast<const char*>(&x.PolozkaCislo) - zaklad, 12);
    EXPECT_EQ(reinterpret_cast<const char*>(&x.Znacka) - zaklad, 16);
    EXPECT_EQ(reinterpret_cast<const char*>(&x.Rozmer) - zaklad, 32);
    EXPECT_EQ(reinterpret_cast<const char*>(&x.Mena) - zaklad, 48);
    EXPECT_EQ(reinterpret_cast<const char*>(&x.Cena) - zaklad, 56);
}
