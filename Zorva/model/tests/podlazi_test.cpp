// Storey, floor surface, layer and other product: defaults, copies, every stored version
// (records built here byte by byte), the round trip of the current versions, and the file of
// other products with its refusals.
#include <string.h>

#include <string>
#include <vector>

#include "Podlazi.h"
#include "Vyrobek.h"
#include "prvky_test_util.h"
#include "str.h"

namespace {

class PodlaziTest : public PrvkyTest
{
};

Bytes Podlazi(int verze)
{
    Bytes b;
    PutFrame(b, 14880, verze);
    Put32(b, 0x9);        // shown in the drawing, reference storey
    PutDouble(b, 1.5);    // number
    PutDouble(b, 7.25);   // value 1
    PutDouble(b, -3.0);   // value 2
    PutDouble(b, 12.5);   // level from gbXML
    PutDouble(b, 3.2);    // hk
    PutDouble(b, 0.4);    // hp
    if (verze >= 1) PutDouble(b, 245.5);  // height above terrain
    if (verze >= 2) PutShortString(b, "2.NP mezipatro");
    return b;
}

BOOL RegPodlazi(CIdStream& s)
{
    return RegistrujTridyPodlazi(s, 0);
}

TEST_F(PodlaziTest, NewStoreyAndFlags)
{
    CPodlazi p;
    EXPECT_EQ(p.Dej_Cislo(), 1.0);
    EXPECT_EQ(p.Dej_Hk(), 0.0);
    EXPECT_EQ(p.Dej_Hp(), 0.0);
    EXPECT_EQ(p.Dej_VyskuRP(), 0.0);
    EXPECT_EQ(p.GetFlags(), 0u);
    p.SetFlags(0x9, 0xF);
    EXPECT_EQ(p.GetFlags(), 0x9u);
    p.SetFlags(0x1, 0x0);
    EXPECT_EQ(p.GetFlags(), 0x8u);

    CPodlazi a, b;
    a.cislo = 1.5;
    b.cislo = 1.0;
    EXPECT_TRUE(a > b);
    EXPECT_FALSE(b > a);
    EXPECT_FALSE(a == b);
    b.cislo = 1.5;
    EXPECT_TRUE(a == b);
}

TEST_F(PodlaziTest, EveryVersionReadsAndTheCurrentOneRoundTrips)
{
    for (int verze = 0; verze <= 2; verze++)
    {
        SCOPED_TRACE(verze);
        CPodlazi p;
        p.Cislo2 = 5;  // not stored: the reset clears it
        ASSERT_TRUE(Nacti(Podlazi(verze), p, RegPodlazi));
        EXPECT_EQ(p.GetFlags(), 0x9u);
        EXPECT_EQ(p.Dej_Cislo(), 1.5);
        EXPECT_EQ(p.Hodnota1, 7.25);
        EXPECT_EQ(p.Hodnota2, -3.0);
        EXPECT_EQ(p.UrovenGbXML, 12.5);
        EXPECT_EQ(p.Dej_Hk(), 3.2);
        EXPECT_EQ(p.Dej_Hp(), 0.4);
        EXPECT_EQ(p.Dej_VyskuRP(), verze >= 1 ? 245.5 : 0.0);
        EXPECT_STREQ((const char*)p.Nazev, verze >= 2 ? "2.NP mezipatro" : "");
        EXPECT_EQ(p.Cislo2, 0);
    }
    CPodlazi p;
    ASSERT_TRUE(Nacti(Podlazi(2), p, RegPodlazi));
    EXPECT_EQ(Zapis(p, RegPodlazi), Podlazi(2));
}

TEST_F(PodlaziTest, CutStoreyRecordFailsAndAnOverlongNameIsSavedShortened)
{
    Bytes b = Podlazi(2);
    b.resize(b.size() - 3);
    CPodlazi p;
    EXPECT_FALSE(Nacti(b, p, RegPodlazi));

    CPodlazi dlouhe;
    dlouhe.Nazev = CString(std::string(300, 'x').c_str());
    Bytes zapsano = Zapis(dlouhe, RegPodlazi);
    ASSERT_FALSE(zapsano.empty());
    CPodlazi zpet;
    ASSERT_TRUE(Nacti(zapsano, zpet, RegPodlazi));
    EXPECT_EQ(zpet.Nazev.GetLength(), 255);
}

TEST_F(PodlaziTest, CopyOfAStorey)
{
    CPodlazi a;
    ASSERT_TRUE(Nacti(Podlazi(2), a, RegPodlazi));
    a.Cislo2 = 17;
    CPodlazi b;
    b = a;
    EXPECT_EQ(b.Cislo2, 17);
    EXPECT_EQ(b.Dej_VyskuRP(), 245.5);
    EXPECT_STREQ((const char*)b.Nazev, "2.NP mezipatro");
    EXPECT_EQ(b.GetFlags(), 0x9u);
}

// ---- layers and surfaces -------------------------------------------------------------------

Bytes Vrstva(int verze, const char* nazev)
{
    Bytes b;
    PutFrame(b, 14910, verze);
    Put32(b, 31);  // identifier
    Put32(b, 4);   // number 2
    if (verze == 0)
        Put32(b, 50);
    else
        PutDouble(b, 42.5);
    Put32(b, 6);  // number 3
    PutDouble(b, 0.125);  // R
    PutDouble(b, 1.2);    // λ
    PutString16(b, nazev);
    return b;
}

BOOL RegVrstvaPovrch(CIdStream& s)
{
    return RegistrujSeznam(s) && RegistrujCVrstva(s, FALSE) && RegistrujCPovrch(s, FALSE);
}

TEST_F(PodlaziTest, LayerVersions)
{
    CVrstva v;
    ASSERT_TRUE(Nacti(Vrstva(0, "Beton"), v, RegVrstvaPovrch));
    EXPECT_EQ(v.Tloustka, 50.0);
    EXPECT_EQ(v.Id, 31);
    EXPECT_EQ(v.Cislo2, 4);
    EXPECT_EQ(v.Cislo3, 6);
    EXPECT_EQ(v.R, 0.125);
    EXPECT_EQ(v.Lambda, 1.2);
    EXPECT_STREQ((const char*)v.Nazev, "Beton");

    CVrstva w;
    ASSERT_TRUE(Nacti(Vrstva(1, "Anhydrit"), w, RegVrstvaPovrch));
    EXPECT_EQ(w.Tloustka, 42.5);
    EXPECT_EQ(Zapis(w, RegVrstvaPovrch), Vrstva(1, "Anhydrit"));

    w.Cislo1 = 9;
    CVrstva kopie(w);
    EXPECT_EQ(kopie.Cislo1, 9);
    EXPECT_STREQ((const char*)kopie.Nazev, "Anhydrit");
}

Bytes Povrch(int classIdKlice)
{
    Bytes b;
    PutFrame(b, 16023, 0);
    PutKatUdaje(b, classIdKlice, "POVRCHY.KAT", 2, 3, 4);
    Put32(b, 12);         // number
    PutDouble(b, 0.75);   // value
    PutString16(b, "Dlažba");
    Bytes vrstvy = Seznam({Vrstva(1, "Lepidlo"), Vrstva(1, "Dlažba")});
    Append(b, vrstvy);
    return b;
}

TEST_F(PodlaziTest, SurfaceKeyClassAndItsLayers)
{
    CPovrch p;
    EXPECT_EQ(p.KatUdaje.ClassID, 16023);
    ASSERT_TRUE(Nacti(Povrch(0), p, RegVrstvaPovrch));
    EXPECT_EQ(p.KatUdaje.ClassID, 16023);
    EXPECT_STREQ(p.KatUdaje.Soubor, "POVRCHY.KAT");
    EXPECT_EQ(p.Cislo, 12);
    EXPECT_EQ(p.Hodnota, 0.75);
    ASSERT_EQ(p.Vrstvy.Array.Count, 2);
    EXPECT_STREQ((const char*)p.Vrstvy.Array.At(1)->Nazev, "Dlažba");

    CPovrch q;
    ASSERT_TRUE(Nacti(Povrch(16023), q, RegVrstvaPovrch));
    EXPECT_EQ(Zapis(q, RegVrstvaPovrch), Povrch(16023));

    // The copy replaces the layers and leaves the working values.
    CPovrch r;
    r.Vrstvy.Array.Add(new CVrstva);
    r.Pracovni1 = 7;
    q.Pracovni1 = 3;
    r = q;
    EXPECT_EQ(r.Pracovni1, 7);
    ASSERT_EQ(r.Vrstvy.Array.Count, 2);
    EXPECT_NE(r.Vrstvy.Array.At(0), q.Vrstvy.Array.At(0));
    EXPECT_STREQ((const char*)r.Vrstvy.Array.At(0)->Nazev, "Lepidlo");
    EXPECT_STREQ((const char*)r.Nazev, "Dlažba");
}

// ---- products ------------------------------------------------------------------------------

Bytes Vyrobek(int verze, const char* znacka, const char* jednotky, int ramec = -1)
{
    Bytes b;
    PutFrame(b, 14891, ramec < 0 ? verze : ramec);
    PutShortString(b, znacka);
    PutShortString(b, "Termostatická hlavice");
    PutShortString(b, "M30x1,5");
    PutShortString(b, "OBJ-77");
    PutShortString(b, "Kč");
    PutDouble(b, 412.5);
    Put32(b, 14);
    if (verze >= 1) PutShortString(b, jednotky);
    return b;
}

BOOL RegVyrobek(CIdStream& s)
{
    return RegistrujCVyrobek(s, FALSE);
}

TEST_F(PodlaziTest, ProductVersionsAndCutTexts)
{
    CVyrobek v0;
    StrCpyN(v0.Jednotky, "bal", sizeof v0.Jednotky);
    ASSERT_TRUE(Nacti(Vyrobek(0, "Regulus", ""), v0, RegVyrobek));
    EXPECT_STREQ(v0.Znacka, "Regulus");
    EXPECT_STREQ(v0.Nazev, "Termostatická hlavice");
    EXPECT_STREQ(v0.Mena, "Kč");
    EXPECT_EQ(v0.Cena, 412.5);
    EXPECT_EQ(v0.Pocet, 14);
    EXPECT_STREQ(v0.Jednotky, "bal");  // version 0 has no units: they keep their value

    CVyrobek v1;
    ASSERT_TRUE(Nacti(Vyrobek(1, "Regulus", "ks"), v1, RegVyrobek));
    EXPECT_STREQ(v1.Jednotky, "ks");
    EXPECT_EQ(Zapis(v1, RegVyrobek), Vyrobek(1, "Regulus", "ks"));

    // A brand of 30 characters keeps its first 20 and the fields after it still read.
    CVyrobek dlouhy;
    ASSERT_TRUE(Nacti(Vyrobek(1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", "m"), dlouhy, RegVyrobek));
    EXPECT_STREQ(dlouhy.Znacka, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_STREQ(dlouhy.Nazev, "Termostatická hlavice");
    EXPECT_EQ(dlouhy.Pocet, 14);
    EXPECT_STREQ(dlouhy.Jednotky, "m");

    CVyrobek kopie(v1);
    EXPECT_STREQ(kopie.ObjednaciCislo, "OBJ-77");
    EXPECT_STREQ(kopie.Jednotky, "ks");
    EXPECT_EQ(kopie.Cena, 412.5);
}

// ---- the file of other products ------------------------------------------------------------

Bytes SouborVyrobku(const char* signatura, const std::vector<Bytes>& vyrobky)
{
    Bytes b;
    PutShortString(b, signatura);
    Append(b, Seznam(vyrobky));
    return b;
}

void PridejVyrobek(TIdPtrArray<CVyrobek>& seznam, const char* znacka, const char* jednotky)
{
    CVyrobek* v = new CVyrobek;
    StrCpyN(v->Znacka, znacka, sizeof v->Znacka);
    StrCpyN(v->Nazev, "Termostatická hlavice", sizeof v->Nazev);
    StrCpyN(v->Parametry, "M30x1,5", sizeof v->Parametry);
    StrCpyN(v->ObjednaciCislo, "OBJ-77", sizeof v->ObjednaciCislo);
    StrCpyN(v->Mena, "Kč", sizeof v->Mena);
    StrCpyN(v->Jednotky, jednotky, sizeof v->Jednotky);
    v->Cena = 412.5;
    v->Pocet = 14;
    seznam.Array.Add(v);
}

TEST_F(PodlaziTest, ProductFileKeepsUnitsUnderVersionZeroAndAppends)
{
    BoxRecorder boxy;
    TIdPtrArray<CVyrobek> vyrobky(1, 1, 1);
    PridejVyrobek(vyrobky, "Regulus", "ks");
    PridejVyrobek(vyrobky, "Ivar", "m");
    const std::string cesta = PathOf("vyrobky.kov");
    ASSERT_EQ(UlozSouborVyrobku(cesta.c_str(), vyrobky), 1);
    // Frames of version 0 carrying the layout with units.
    EXPECT_EQ(ReadBytes(cesta),
              SouborVyrobku("KOV001", {Vyrobek(1, "Regulus", "ks", 0), Vyrobek(1, "Ivar", "m", 0)}));

    TIdPtrArray<CVyrobek> uloha(1, 1, 1);
    PridejVyrobek(uloha, "Stávající", "");
    EXPECT_EQ(NactiSouborVyrobku(cesta.c_str(), uloha), 2);
    EXPECT_EQ(NactiSouborVyrobku(cesta.c_str(), uloha), 2);
    ASSERT_EQ(uloha.Array.Count, 5);
    EXPECT_STREQ(uloha.Array.At(0)->Znacka, "Stávající");
    EXPECT_STREQ(uloha.Array.At(1)->Znacka, "Regulus");
    EXPECT_STREQ(uloha.Array.At(1)->Jednotky, "ks");
    EXPECT_STREQ(uloha.Array.At(4)->Jednotky, "m");
    EXPECT_TRUE(BoxRecorder::Texts().empty());

    // An empty list loads nothing.
    WriteBytes(cesta, SouborVyrobku("KOV001", {}));
    EXPECT_EQ(NactiSouborVyrobku(cesta.c_str(), uloha), 0);
    EXPECT_EQ(uloha.Array.Count, 5);
}

TEST_F(PodlaziTest, ProductFileRefusesNewerAndDamagedFilesWithoutTakingAnything)
{
    BoxRecorder boxy;
    const std::string cesta = PathOf("cizi.kov");
    TIdPtrArray<CVyrobek> uloha(1, 1, 1);
    struct Pripad
    {
        const char* nazev;
        Bytes obsah;
        const char* zprava;  // start of the message, or null for none
    };
    Bytes useknuty = SouborVyrobku("KOV001", {Vyrobek(1, "Regulus", "ks", 0), Vyrobek(1, "Ivar", "m", 0)});
    useknuty.resize(useknuty.size() - 5);
    Bytes spatnyPocet = SouborVyrobku("KOV001", {Vyrobek(1, "Regulus", "ks", 0)});
    spatnyPocet[7 + 4] = 0xFF;  // the list promises far more products than the file holds
    spatnyPocet[7 + 5] = 0xFF;
    const std::vector<Pripad> pripady = {
        {"newer file format", SouborVyrobku("KOV002", {Vyrobek(1, "Regulus", "ks", 0)}),
         "Pro načtení souboru "},
        {"product of a newer version", SouborVyrobku("KOV001", {Vyrobek(1, "Regulus", "ks", 0), Vyrobek(1, "Ivar", "m", 1)}),
         "Soubor "},
        {"cut file", useknuty, "Soubor "},
        {"count beyond the file", spatnyPocet, "Soubor "},
        {"empty file", Bytes(), "Chyba při ověřování souboru "},
        {"foreign signature", SouborVyrobku("ZV0032", {}), nullptr},
    };
    for (const Pripad& p : pripady)
    {
        SCOPED_TRACE(p.nazev);
        BoxRecorder::Texts().clear();
        WriteBytes(cesta, p.obsah);
        EXPECT_EQ(NactiSouborVyrobku(cesta.c_str(), uloha), -1);
        EXPECT_EQ(uloha.Array.Count, 0);
        if (p.zprava)
        {
            ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
            EXPECT_EQ(BoxRecorder::Texts()[0].rfind(std::string(p.zprava) + cesta, 0), 0u) << BoxRecorder::Texts()[0];
        }
        else
            EXPECT_TRUE(BoxRecorder::Texts().empty());
    }
    BoxRecorder::Texts().clear();
    EXPECT_EQ(NactiSouborVyrobku(PathOf("neni.kov").c_str(), uloha), -1);
    ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
    EXPECT_EQ(BoxRecorder::Texts()[0].rfind("Nepodařilo se otevřít soubor:\n", 0), 0u);
}

size_t ZapisJenKus(const void* data, size_t size, size_t count, FILE* file)
{
    static int volani = 0;
    if (++volani > 3) return 0;  // the disk fills after the first blocks
    return fwrite(data, size, count, file);
}

TEST_F(PodlaziTest, FailedProductSaveKeepsThePreviousFile)
{
    BoxRecorder boxy;
    const std::string cesta = PathOf("zachovat.kov");
    const Bytes puvodni = SouborVyrobku("KOV001", {Vyrobek(1, "Původní", "ks", 0)});
    WriteBytes(cesta, puvodni);
    TIdPtrArray<CVyrobek> vyrobky(1, 1, 1);
    for (int i = 0; i < 20; i++) PridejVyrobek(vyrobky, "Nový", "ks");
    IdStreamWriteFunction puvodniZapis = SetIdStreamWriteFunction(ZapisJenKus);
    const int vysledek = UlozSouborVyrobku(cesta.c_str(), vyrobky);
    SetIdStreamWriteFunction(puvodniZapis);
    EXPECT_EQ(vysledek, 0);
    EXPECT_EQ(ReadBytes(cesta), puvodni);
    ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
    EXPECT_EQ(BoxRecorder::Texts()[0].rfind("Nepodařilo se uložit soubor:\n" + cesta, 0), 0u);
}

}  // namespace
