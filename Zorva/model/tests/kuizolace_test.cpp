// Insulation types of the job: sizes for a pipe and a thickness, board insulation, the
// catalogue transfer and the stored versions.
#include "KUIzolace.h"
#include "XIzolace.h"
#include "commdef.h"
#include "kuzak_items_util.h"

namespace {

class KUIzolace : public ModelTest
{
};

struct Velikost
{
    int radek;
    double tloustka, d2;
};

CRadaIzolace* Rada(std::initializer_list<Velikost> velikosti, int kc = 1)
{
    CRadaIzolace* r = new CRadaIzolace;
    r->KC = kc;
    for (const Velikost& v : velikosti)
    {
        CDNIzolace* d = new CDNIzolace;
        d->Radek = v.radek;
        d->Tloustka = v.tloustka;
        d->d2 = v.d2;
        d->Rada = r;
        r->Rozmery.Add(d);
    }
    return r;
}

TEST_F(KUIzolace, SizeForADiameter)
{
    const struct
    {
        std::initializer_list<Velikost> velikosti;
        double d;
        double ocekavano;  // inner diameter of the answer; 0 for none
    } pripady[] = {
        {{{1, 20, 22}, {2, 20, 28}, {3, 20, 35}}, 28.0, 28.0},
        {{{1, 20, 22}, {2, 20, 35}, {3, 20, 42}}, 28.0, 35.0},
        {{{1, 20, 42}, {2, 20, 35}, {3, 20, 22}}, 28.0, 35.0},
        {{{1, 20, 12}, {2, 20, 22}}, 28.0, 0.0},
    };
    for (const auto& p : pripady)
    {
        CRadaIzolace* r = Rada(p.velikosti);
        CDNIzolace* d = r->Dej_RadekProPrumer(p.d);
        if (p.ocekavano == 0.0)
            EXPECT_EQ(d, nullptr);
        else
        {
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->d2, p.ocekavano);
        }
        delete r;
    }
}

TEST_F(KUIzolace, BoardInsulationByThickness)
{
    CKUIzolace izolace;
    izolace.Rady.Array.Add(Rada({{1, 20, 0}, {2, 30, 0}, {3, 50, 0}}));
    EXPECT_EQ(izolace.JeBezPrumeru(), 1);
    EXPECT_EQ(izolace.MaRadyPodlePrumeru(), 0);
    const struct
    {
        int t;
        double tloustka;
    } pripady[] = {{40, 50}, {60, 50}, {30, 30}, {10, 20}};
    for (const auto& p : pripady)
    {
        CDNIzolace* d = izolace.Dej_RadekProPrumerATloustku(28.0, p.t);
        ASSERT_NE(d, nullptr) << p.t;
        EXPECT_EQ(d->Tloustka, p.tloustka) << p.t;
    }
    EXPECT_EQ(izolace.Rady.Array.At(0)->Dej_JednotnouTloustku(), 0.0);
    // A user-entered insulation is never a board insulation, whatever its sizes.
    izolace.KatUdaje.TypID = -1;
    EXPECT_EQ(izolace.JeUzivatelska(), 1);
    EXPECT_EQ(izolace.JeBezPrumeru(), 0);
}

TEST_F(KUIzolace, PipeSizeTakesTheNarrowestSeries)
{
    // For a 28 mm pipe the first series fits at 28 mm, the second at 32 mm: the 28 series
    // wins although only the 32 series has the wanted 40 mm.
    CKUIzolace izolace;
    izolace.Rady.Array.Add(Rada({{1, 20, 22}, {2, 20, 28}, {3, 30, 28}}, 1));
    izolace.Rady.Array.Add(Rada({{1, 40, 32}, {2, 40, 45}}, 2));
    EXPECT_EQ(izolace.JeBezPrumeru(), 0);
    CDNIzolace* d = izolace.Dej_RadekProPrumerATloustku(28.0, 40);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Rada->KC, 1);
    EXPECT_EQ(d->d2, 28.0);
    EXPECT_EQ(d->Tloustka, 20.0);  // the first 28 mm size; nothing thicker among the candidates
    EXPECT_EQ(izolace.Dej_Radek(2, 2)->d2, 45.0);
    EXPECT_EQ(izolace.Dej_Radek(3, 1), nullptr);
    EXPECT_EQ(izolace.Dej_Radu(2)->KC, 2);
    // Uniform thickness and sizes by diameter of one series.
    CRadaIzolace* jednotna = Rada({{1, 30, 22}, {2, 30, 28}});
    EXPECT_EQ(jednotna->Dej_JednotnouTloustku(), 30.0);
    EXPECT_EQ(jednotna->MaRadyPodlePrumeru(), 0);
    delete jednotna;
    CRadaIzolace* podlePrumeru = Rada({{1, 20, 22}, {2, 30, 28}});
    EXPECT_EQ(podlePrumeru->MaRadyPodlePrumeru(), 1);
    delete podlePrumeru;
    CRadaIzolace prazdna;
    EXPECT_EQ(prazdna.Dej_JednotnouTloustku(), 0.0);
    EXPECT_EQ(prazdna.JeBezPrumeru(), 1);
    EXPECT_EQ(prazdna.Dej_RadekProTloustku(20.0), nullptr);
}

TEST_F(KUIzolace, CatalogueTransfer)
{
    BoxRecorder boxy;
    XModelIzolace model;
    model.ModelID = 31;
    model.SouborKat = "Izolační pouzdra";
    XIzolace* rada = new XIzolace;
    rada->Cislo1 = 7;
    rada->KodTypu = "ABCD";
    rada->Text1 = "Pouzdro 20";
    rada->Text6 = "Izolant";
    rada->ZkratkaZnacky = "IZOL";
    rada->SouborKat = "C:\\Katalogy\\izolace.kat";
    rada->Lambda = 0.035;
    XRozmery a, b, c;
    a.Cislo1 = 2, a.Tloustka = 20, a.d2 = 28;
    b.Cislo1 = 1, b.Tloustka = 20, b.d2 = 22;
    c.Cislo1 = 2, c.Tloustka = 30, c.d2 = 28;
    rada->Rozmery.Add(a);
    rada->Rozmery.Add(b);
    rada->Rozmery.Add(c);
    model.Rady.Add(rada);
    CKUIzolace izolace(model);
    EXPECT_EQ(BoxRecorder::Texts(), std::vector<std::string>{"Pokus o vlozeni jiz existujiciho prvku"});
    ASSERT_EQ(izolace.Rady.Count, 1);
    const CRadaIzolace* r = izolace.Rady.Array.At(0);
    ASSERT_EQ(r->Rozmery.Count, 2);
    EXPECT_EQ(r->Rozmery.Array.At(0)->Radek, 1);
    EXPECT_EQ(r->Rozmery.Array.At(1)->Tloustka, 20.0);
    EXPECT_STREQ(r->KCDos, "ABC");
    EXPECT_EQ(r->Izolace, &izolace);
    EXPECT_STREQ(izolace.KatUdaje.Soubor, "izolace.kat");
    EXPECT_EQ(izolace.KatUdaje.ClassID, 14840);
    EXPECT_EQ(izolace.KatUdaje.ModelID, 31);
    EXPECT_STREQ(izolace.ZkratkaZnacky, "IZO");
    EXPECT_EQ(std::string(izolace.Znacka), "Izolant");
    EXPECT_EQ(std::string(izolace.PopisNaVykres), "Izolační pouzdra");
    EXPECT_EQ(std::string(izolace.Dej_Oznaceni()), "IZO 31");
    EXPECT_EQ(izolace.MaRaduSKC_DOS("ABC"), 1);
    EXPECT_EQ(izolace.MaRaduSKC_DOS("abc"), 0);
    EXPECT_EQ(izolace.JePouzita(), 0);
    izolace.Dej_Radek(7, 2)->Mnozstvi = 3.0;
    EXPECT_EQ(izolace.JePouzita(), 1);
    CKUIzolace kopie(izolace);
    EXPECT_EQ(kopie.JePouzita(), 0);
    EXPECT_EQ(kopie.Rady.Array.At(0)->Izolace, &kopie);
    EXPECT_EQ(kopie.Rady.Array.At(0)->Rozmery.Array.At(0)->Rada, kopie.Rady.Array.At(0));
}

Bytes RozmerV0(int radek, double tloustka, double d2)
{
    Bytes b;
    PutHlavicka(b, 14842, 0);
    Put32(b, 0);
    Put32(b, radek);
    Put32(b, 3), Put32(b, 4), Put32(b, 5);
    PutDouble(b, tloustka);
    PutDouble(b, d2);
    PutDouble(b, 0.5), PutDouble(b, 0.25), PutDouble(b, 0.125);
    PutShortString(b, "text 1");
    PutShortString(b, "text 2");
    Put32(b, 6), Put32(b, 7);
    return b;
}

Bytes RadaV0()
{
    Bytes b;
    PutHlavicka(b, 14841, 0);
    Put32(b, 0);
    Put32(b, 7);  // catalogue number
    Put32(b, 1), Put32(b, 2);
    PutString(b, "Izolant");
    PutShortString(b, "ABC");
    PutString(b, "Pouzdro");
    PutString(b, "");
    Put32(b, 2), Put32(b, 3);  // design, surface
    PutString(b, "PE");
    Put32(b, 95), Put32(b, 0);
    PutDouble(b, 0.035);
    Put32(b, 40);
    Put32(b, 2147483647);
    PutDouble(b, 0.0), PutDouble(b, 0.0);
    PutString(b, ""), PutString(b, "");
    PutString(b, "izolace.kat");
    PutHlavicka(b, 5001, 0);
    Put32(b, 2);
    Append(b, RozmerV0(1, 20, 22));
    Append(b, RozmerV0(2, 30, 28));
    return b;
}

Bytes TypIzolaceVerze(int verze)
{
    Bytes b;
    PutHlavicka(b, 14840, verze);
    PutKatUdaje(b, 14840, "izolace.kat", 31, 0, 0);
    Put32(b, 31);
    PutString(b, "Izolant");
    PutString(b, "Pouzdra");
    if (verze >= 1) PutString(b, "Popis");
    if (verze >= 2) PutString(b, "Poznámka");
    PutShortString(b, "IZO");
    if (verze >= 3) Put32(b, 9);
    PutHlavicka(b, 5001, 0);
    Put32(b, 1);
    Append(b, RadaV0());
    return b;
}

TEST_F(KUIzolace, EveryStoredVersionReadsBackAndTheCurrentRoundTrips)
{
    const std::string cesta = PathOf("izolace.bin"), druha = PathOf("izolace2.bin");
    for (int verze = 0; verze <= 3; verze++)
    {
        WriteBytes(cesta, TypIzolaceVerze(verze));
        CKUIzolace izolace;
        ASSERT_TRUE(NactiObjekt(cesta, izolace, RegistrujTridyKUIzolace)) << verze;
        EXPECT_EQ(std::string(izolace.PopisNaVykres), verze == 0 ? "Pouzdra" : "Popis") << verze;
        EXPECT_EQ(std::string(izolace.PoznamkaNaVykres), verze >= 2 ? "Poznámka" : "") << verze;
        EXPECT_EQ(izolace.Cislo, verze >= 3 ? 9 : 0);
        ASSERT_EQ(izolace.Rady.Count, 1);
        const CRadaIzolace* r = izolace.Rady.Array.At(0);
        EXPECT_EQ(r->Izolace, &izolace);
        EXPECT_EQ(r->KodPrepoctu, (int)CRadaIzolace::BezPrepoctu);
        ASSERT_EQ(r->Rozmery.Count, 2);
        EXPECT_EQ(r->Rozmery.Array.At(1)->Rada, r);
        EXPECT_EQ(r->Rozmery.Array.At(1)->d2, 28.0);
        EXPECT_STREQ(r->Rozmery.Array.At(1)->Text2, "text 2");
    }
    WriteBytes(cesta, TypIzolaceVerze(3));
    CKUIzolace izolace;
    ASSERT_TRUE(NactiObjekt(cesta, izolace, RegistrujTridyKUIzolace));
    ASSERT_TRUE(UlozObjekt(druha, izolace, RegistrujTridyKUIzolace));
    EXPECT_EQ(ReadBytes(druha), TypIzolaceVerze(3));
    // The chosen insulation of a branch: the identity alone.
    CIzolace vybrana;
    vybrana.KatUdaje = izolace.KatUdaje;
    vybrana.Cislo = 5;
    ASSERT_TRUE(UlozObjekt(druha, vybrana, RegistrujCIzolace));
    Bytes ocekavano;
    PutHlavicka(ocekavano, 14844, 0);
    PutKatUdaje(ocekavano, 14840, "izolace.kat", 31, 0, 0);
    EXPECT_EQ(ReadBytes(druha), ocekavano);
    // Cut short: a failure.
    Bytes kratky = TypIzolaceVerze(3);
    kratky.resize(kratky.size() - 5);
    WriteBytes(cesta, kratky);
    CKUIzolace useknuta;
    EXPECT_FALSE(NactiObjekt(cesta, useknuta, RegistrujTridyKUIzolace));
}

}  // namespace
