// The water job: its stored form in every version, the header id check, the class
// registration of the file preview and the linking after loading.
#include <math.h>

#include "tracecapture.h"
#include "vodni_zaznamy.h"

namespace {

class UlohaTest : public VamuTest
{
};

Bytes Zapis(const char* jmeno, const CRoot& objekt)
{
    return WriteObject(std::string("vamu_files\\") + jmeno, objekt, RegistrujUlohu);
}

// The job record of a version with the given branches (their records) and nothing in the
// catalogue, storey and template lists.
Bytes Uloha(int verze, const std::vector<Bytes>& vetve)
{
    static Bytes katalog, kapalina;
    if (katalog.empty())
    {
        CUloha prazdna;
        katalog = Zapis("katalog.bin", prazdna.KUZak);
        kapalina = Zapis("kapalina.bin", prazdna.Kapalina);
    }
    Rec r;
    r.obj(23000, verze).s8("A").s8("Archiv 1").s8("B").s8("Dum").s8("Brno").s8("Ing. Novak").s8("Mesto")
        .s8("1.2.2026").s8("1.0").s8("2.0").s16("Poznamka k zakazce")
        .f64(12.0).f64(60.0).f64(8.0).f64(22.0).f64(0.35).f64(0.04).f64(1.0).f64(-1.5)
        .i32(2).i32(15).i32(50)
        .f64(0.5).f64(1.5).f64(0.9).f64(0.7).f64(1.2).f64(200.0)
        .i32(0).i32(300000).i32(250000);
    if (verze == 1)
        for (int i = 0; i < 7; i++) r.i32(1);
    if (verze >= 2)
        for (int i = 0; i < 9; i++) r.i32(1);
    if (verze >= 3) r.i32(0).i32(4000);
    if (verze >= 4) r.i32(1).i32(2);
    if (verze >= 5) r.i32(0);
    // The page appearance: margins, padding, mirror, binding side, orientation, paper,
    // length, width, bin and the record's last value.
    r.i16(100).i16(100).i16(150).i16(150).i16(0).i16(0).i32(0).i32(1).i16(2).i16(9).i16(2970).i16(2100).i32(7).i32(0);
    r.raw(katalog).raw(kapalina).list(0).list((int)vetve.size());
    for (const Bytes& v : vetve) r.raw(v);
    r.list(0);
    return r.b;
}

TEST_F(UlohaTest, Verze5ZapsanaBajtProBajt)
{
    SeznamyUseku useky;
    useky.SV = { Usek(2, 0, 2, 0), Usek(2, 0, 1, 2) };
    Bytes vstup = Uloha(5, { Vetev(5, 1, useky, 1.0, 55.0, false) });
    CUloha uloha;
    ASSERT_TRUE(ReadObject(PathOf("uloha5.in"), vstup, uloha, RegistrujUlohu));
    EXPECT_EQ(vstup, Zapis("uloha5.out", uloha));
    EXPECT_STREQ("Dum", uloha.Stavba);
    EXPECT_STREQ("2.0", uloha.UlozenoVerzi);
    EXPECT_EQ(300000, uloha.DTSV);
    EXPECT_EQ(0, uloha.OptimalizovatM);
    EXPECT_EQ(2, uloha.VzhledStranky.nOrientace);
    EXPECT_EQ(1, uloha.NeplatneVysledky);
    ASSERT_EQ(1, uloha.SeznamVetvi.Count);
    EXPECT_EQ(2, uloha.SeznamVetvi.Array.At(0)->UsekySV.Count);
}

TEST_F(UlohaTest, StarsiVerzeDostanouVychoziHodnoty)
{
    for (int verze = 0; verze <= 4; verze++)
    {
        CUloha uloha;
        ASSERT_TRUE(ReadObject(PathOf("uloha_stara.in"), Uloha(verze, {}), uloha, RegistrujUlohu)) << verze;
        for (int i = 0; i < CUloha::PocetTisku; i++)
        {
            // Version 1 knew seven documents: "Výpočet - větve" and "Paty - seznam armatur" stay off.
            int ocekavano = verze >= 2 || (verze == 1 && i != 2 && i != 8);
            EXPECT_EQ(ocekavano, uloha.Tisk[i]) << "verze " << verze << " dokument " << i + 1;
            EXPECT_EQ(1, uloha.NovaStrana[i]);
        }
        EXPECT_EQ(verze >= 3 ? 0 : 1, uloha.PartnerskyVentil) << verze;
        EXPECT_EQ(verze >= 3 ? 4000 : 3000, uloha.dpPartner) << verze;
        EXPECT_EQ(verze >= 4 ? 1 : -1, uloha.MetodaIzolace) << verze;
        EXPECT_EQ(verze >= 4 ? 2 : -1, uloha.UlozeniIzolace) << verze;
        EXPECT_EQ(1, uloha.OptimalizovatM) << verze;
        EXPECT_EQ(1, uloha.KoefTKusu) << verze;
        EXPECT_DOUBLE_EQ(60.0, uloha.tw1TV);
        EXPECT_DOUBLE_EQ(-1.5, uloha.hPodlazi);
        // Written again, every version becomes version 5.
        Bytes zpet = Zapis("uloha_stara.out", uloha);
        ASSERT_GE(zpet.size(), 4u);
        EXPECT_EQ(5, zpet[2]);
    }
}

TEST_F(UlohaTest, ChybaVSeznamuVetviDaPrazdnouUlohu)
{
    Bytes vstup = Uloha(5, { Vetev(5, 1, SeznamyUseku(), 1.0, 55.0, false) });
    // The list promises two branches; the file ends after the first and the templates.
    Bytes pocet = Rec().list(1).b;
    Bytes dva = Rec().list(2).b;
    auto kde = std::search(vstup.begin() + 200, vstup.end(), pocet.begin(), pocet.end());
    ASSERT_NE(vstup.end(), kde);
    std::copy(dva.begin(), dva.end(), kde);
    CUloha uloha;
    uloha.TextA = "puvodni";
    EXPECT_FALSE(ReadObject(PathOf("uloha_chyba.in"), vstup, uloha, RegistrujUlohu));
    EXPECT_EQ(0, uloha.SeznamVetvi.Count);
    EXPECT_TRUE(uloha.Stavba.IsEmpty());
    EXPECT_STREQ("BezJmena", uloha.NazevSouboru);
    EXPECT_DOUBLE_EQ(ImplicitniHodnoty.tw1TV, uloha.tw1TV);
    // Text A is the one thing the reset leaves as it is.
    EXPECT_STREQ("A", uloha.TextA);
}

TEST_F(UlohaTest, VetevBezTeplotyTVMaHustotuPodleUlohy)
{
    CUloha uloha;
    ASSERT_TRUE(ReadObject(PathOf("uloha_hustota.in"), Uloha(5, { Vetev(5, 1, SeznamyUseku(), 1.0, NoValue, false) }),
                           uloha, RegistrujUlohu));
    ASSERT_EQ(1, uloha.SeznamVetvi.Count);
    CVetev* vetev = uloha.SeznamVetvi.Array.At(0);
    // Water: 1006 − 0.26 t − 0.0022 t²; the job's tw1TV is 60 °C, the branch's tw1SV 10 °C.
    EXPECT_NEAR(982.48, vetev->roTV, 1e-9);
    EXPECT_NEAR(1003.18, vetev->roSV, 1e-9);
}

TEST_F(UlohaTest, KontrolaHlavicky)
{
    struct Pripad
    {
        const char* hlavicka;
        int vysledek;
        const char* zprava;
    } pripady[] = {
        { "VM016", 1, nullptr },
        { "VM000", 1, nullptr },
        { "VM015", 1, nullptr },
        { "VM017", 0, "Pro načtení souboru C:\\a.VMW je třeba vyšší verze programu Vamu.\nKontaktujte firmu Kalmero" },
        { "XY016", 0, "Soubor C:\\a.VMW není souborem pro program Vamu." },
        { "VM16", 0, "Soubor C:\\a.VMW není souborem pro program Vamu." },
        { "VM0016", 0, "Soubor C:\\a.VMW není souborem pro program Vamu." },
    };
    for (const Pripad& p : pripady)
    {
        BoxRecorder boxy;
        EXPECT_EQ(p.vysledek, KontrolaHlavicky(p.hlavicka, "C:\\a.VMW")) << p.hlavicka;
        if (p.zprava)
        {
            ASSERT_EQ(1u, BoxRecorder::Texts().size()) << p.hlavicka;
            EXPECT_EQ(p.zprava, BoxRecorder::Texts()[0]);
        }
        else
            EXPECT_TRUE(BoxRecorder::Texts().empty()) << p.hlavicka;
        // Without a file name the check answers the same and shows nothing.
        BoxRecorder tiche;
        EXPECT_EQ(p.vysledek, KontrolaHlavicky(p.hlavicka, nullptr));
        EXPECT_TRUE(BoxRecorder::Texts().empty());
    }
    EXPECT_STREQ("VM016", HlavickaUlohy);
}

TEST_F(UlohaTest, NahledCteJenTexty)
{
    SeznamyUseku useky;
    useky.SV = { Usek(2, 0, 1, 0) };
    ASSERT_TRUE(ZapisSoubor(PathOf("nahled.in"), Uloha(5, { Vetev(5, 1, useky) })));
    CIdStream stream;
    ASSERT_EQ(1, RegistraceTrid(stream, 2));
    ASSERT_TRUE(stream.Open(PathOf("nahled.in").c_str(), "rb"));
    CUloha uloha;
    EXPECT_TRUE(stream.Get(uloha));
    stream.Close2();
    EXPECT_STREQ("Ing. Novak", uloha.Projektant);
    EXPECT_STREQ("Poznamka k zakazce", uloha.Poznamka);
    EXPECT_EQ(0, uloha.SeznamVetvi.Count);
    EXPECT_DOUBLE_EQ(ImplicitniHodnoty.tw1TV, uloha.tw1TV);

    CIdStream jiny;
    EXPECT_EQ(1, RegistraceTrid(jiny, 7));
    EXPECT_EQ(0, jiny.Registrations.Count);
    // A second full registration on the same stream is refused at its first class.
    CIdStream dvakrat;
    EXPECT_EQ(1, RegistraceTrid(dvakrat, 0));
    EXPECT_EQ(0, RegistraceTrid(dvakrat, 0));
}

// ---- linking ------------------------------------------------------------------------------

CUsek* NovyUsek(TIdPtrArray<CUsek>& seznam, int druh, int cislo, int predchozi)
{
    CUsek* usek = new CUsek;
    usek->Priznaky = druh;
    usek->Cislo = cislo;
    usek->CisloPredchoziho = predchozi;
    seznam.Array.Add(usek);
    return usek;
}

CSpotrebic* NovySpotrebic(CUsek* usek, int druh, const char* odkaz)
{
    CSpotrebic* spotrebic = new CSpotrebic;
    spotrebic->Druh = druh;
    StrCpyN(spotrebic->Odkaz, odkaz, sizeof spotrebic->Odkaz);
    usek->Spotrebic = spotrebic;
    spotrebic->Usek = usek;
    return spotrebic;
}

CVetev* NovaVetev(CUloha& uloha, int cislo)
{
    CVetev* vetev = new CVetev;
    vetev->Cislo = cislo;
    StrCpyN(vetev->Text, "", sizeof vetev->Text);
    vetev->Popis.Format("Vetev cislo %d", cislo);
    uloha.SeznamVetvi.Array.Add(vetev);
    return vetev;
}

TEST_F(UlohaTest, ChybejiciPodvetevSmazeSpotrebicSeZaznamem)
{
    CUloha uloha;
    CVetev* vetev = NovaVetev(uloha, 1);
    CUsek* s1 = NovyUsek(vetev->UsekySV, 0, 1, 0);
    NovySpotrebic(s1, CSpotrebic::Podvetev, "V12");
    vetev->Propoj(6);
    tracecapture::Take();
    LinkSpotrebice(uloha);
    EXPECT_EQ(nullptr, s1->Spotrebic);
    EXPECT_NE(std::string::npos, tracecapture::Take().find("LinkSpotrebice() -- Vetev V12 nebyla nalezena"));
}

TEST_F(UlohaTest, OdkazNaVetevPodleOznaceni)
{
    CUloha uloha;
    CVetev* sedm = NovaVetev(uloha, 7);
    EXPECT_EQ(sedm, uloha.Dej_VetevPodleOznaceni("V7"));
    EXPECT_EQ(sedm, uloha.Dej_VetevPodleOznaceni("v7"));
    EXPECT_EQ(nullptr, uloha.Dej_VetevPodleOznaceni("7"));
    EXPECT_EQ(nullptr, uloha.Dej_VetevPodleOznaceni("W7"));
    EXPECT_EQ(nullptr, uloha.Dej_VetevPodleOznaceni("V8"));
}

TEST_F(UlohaTest, PropojeniPodvetveJeOpakovatelne)
{
    CUloha uloha;
    uloha.to = 24.0;
    CVetev* hlavni = NovaVetev(uloha, 1);
    CVetev* podvetev = NovaVetev(uloha, 2);
    CUsek* s1 = NovyUsek(hlavni->UsekySV, 0, 1, 0);
    CUsek* t1 = NovyUsek(hlavni->UsekyTV, CUsek::TV, 1, 0);
    CUsek* c1 = NovyUsek(hlavni->UsekyCV, CUsek::CV, 1, 0);
    NovySpotrebic(s1, CSpotrebic::Podvetev, "V2");
    NovySpotrebic(t1, CSpotrebic::Podvetev, "V2");
    hlavni->Propoj(6);
    for (int krat = 0; krat < 2; krat++)
    {
        LinkSpotrebice(uloha);
        ASSERT_NE(nullptr, c1->Spotrebic) << krat;
        EXPECT_EQ(CSpotrebic::Podvetev, c1->Spotrebic->Druh);
        EXPECT_STREQ("V2", c1->Spotrebic->Odkaz);
        EXPECT_STREQ("Vetev cislo 2", c1->Spotrebic->Popis);
        EXPECT_DOUBLE_EQ(24.0, c1->Spotrebic->tOkoli);
        EXPECT_EQ(podvetev, c1->Spotrebic->Vetev);
        EXPECT_EQ(podvetev, s1->Spotrebic->Vetev);
        EXPECT_EQ(CVetev::PripojenaSV | CVetev::PripojenaTV | CVetev::PripojenaCV,
                  podvetev->Stav & (CVetev::PripojenaSV | CVetev::PripojenaTV | CVetev::PripojenaCV));
        EXPECT_EQ(c1, podvetev->UsekPripojeniCV);
        EXPECT_EQ(t1, podvetev->UsekPripojeniTV);
        EXPECT_EQ(s1, podvetev->UsekPripojeniSV);
    }
    CSpotrebic* prvni = c1->Spotrebic;
    LinkSpotrebice(uloha);
    EXPECT_EQ(prvni, c1->Spotrebic);
}

TEST_F(UlohaTest, SablonaSJinymSouboremSeNenajde)
{
    CUloha uloha;
    CSablona* sablona = new CSablona;
    StrCpyN(sablona->Oznaceni, "BYT1", sizeof sablona->Oznaceni);
    sablona->NazevSouboru = "Byt1.Sb1";
    uloha.SeznamSablon.Array.Add(sablona);
    CVetev* vetev = NovaVetev(uloha, 1);
    CUsek* s1 = NovyUsek(vetev->UsekySV, 0, 1, 0);
    CUsek* s2 = NovyUsek(vetev->UsekySV, 0, 2, 1);
    StrCpyN(NovySpotrebic(s1, CSpotrebic::Sablona, "BYT1")->KatUdaje.Soubor, "BYT1.SB1", 260);
    StrCpyN(NovySpotrebic(s2, CSpotrebic::Sablona, "BYT1")->KatUdaje.Soubor, "Byt2.Sb1", 260);
    vetev->Propoj(6);
    LinkSpotrebice(uloha);
    ASSERT_NE(nullptr, s1->Spotrebic);
    EXPECT_EQ(sablona, s1->Spotrebic->Sablona_);
    EXPECT_EQ(nullptr, s2->Spotrebic);
}

TEST_F(UlohaTest, ChybejiciIzolaceSeOdeberePodlaziJenPresne)
{
    CUloha uloha;
    CKUIzolace* model = new CKUIzolace;
    model->KatUdaje.ClassID = CKUIzolace::ClassID;
    StrCpyN(model->KatUdaje.Soubor, "izolace.kat", 260);
    model->KatUdaje.ModelID = 2;
    ASSERT_EQ(1, uloha.KUZak.Zarad(model));
    CVetev* vetev = NovaVetev(uloha, 1);
    for (int id : { 2, 3 })
    {
        CIzolace* izolace = new CIzolace;
        izolace->KatUdaje = model->KatUdaje;
        izolace->KatUdaje.ModelID = id;
        vetev->Izolace.Array.Add(izolace);
    }
    CUsek* s1 = NovyUsek(vetev->UsekySV, 0, 1, 0);
    CUsek* s2 = NovyUsek(vetev->UsekySV, 0, 2, 1);
    s1->Podlazi_ = 2.5;
    s2->Podlazi_ = 2.5000001;
    CPodlazi* podlazi = new CPodlazi;
    podlazi->Cislo = 2.5;
    uloha.SeznamPodlazi.Array.Add(podlazi);
    uloha.LinkKUZak();
    uloha.LinkPodlazi();
    ASSERT_EQ(1, vetev->Izolace.Count);
    EXPECT_EQ(model, vetev->Izolace.Array.At(0)->Izolace);
    EXPECT_EQ(podlazi, s1->Podlazi);
    EXPECT_EQ(nullptr, s2->Podlazi);
}

}  // namespace
