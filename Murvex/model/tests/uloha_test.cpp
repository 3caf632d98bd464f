// The stored records of the circulation job: job, branch, foot and its elements, sections,
// valves, regulation elements, appliances and local resistances in every version they are
// read in, the round trip of the current versions, and the small rules that live with them.
#include <math.h>

#include "Globals.h"
#include "OdporZ.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "XKapalina.h"
#include "commdef.h"
#include "test_util.h"
#include "tracecapture.h"
#include "vetev.h"

namespace {

class Uloha_ : public MurvexTest
{
};

bool Registruj(CIdStream& s)
{
    return RegistraceTrid(s, 0) != 0;
}

const Bytes PrazdnyIdent = Rec().ident(0, "", 0, 0, 0).b;

// ---- records built from the stored layouts ------------------------------------------------

Bytes Odpor(int verze, int druh, double zeta, int pocet, const char* nazev)
{
    Rec r;
    r.obj(14890, verze).i32(0).i32(druh).f64(zeta).i32(pocet);
    if (verze >= 1) r.s8(nazev);
    return r.b;
}

Bytes Spotrebic(int verze, int druh, const char* oznaceni)
{
    Rec r;
    r.obj(14400, verze).i32(0).i32(0).raw(PrazdnyIdent).i32(5).u8(7).i32(druh).s8(oznaceni).s8("text 30").s8("t5");
    r.s8("text 19").i32(1500).f64(120.0).f64(NoValue).i32(1).i32(0).f64(NoValue).f64(60.0).f64(5.0);
    r.i32(3).i32(0).i32(1).f64(50.0).f64(NoValue).i32(-1).i32(2000).f64(100.0);
    if (verze >= 1) r.i32(300);
    return r.b;
}

Bytes Ventil(int verze, int dn, int index)
{
    Rec r;
    r.obj(14820, verze).i32(0).ident(14821, "ventily.p70", 1, 2, 3).i32(dn);
    if (verze >= 1) r.i32(index);
    r.f64(2.5).f64(0.0).i32(10000).i32(1);
    if (verze >= 2) r.s8("radek");
    return r.b;
}

Bytes RegSpot(int verze)
{
    Rec r;
    r.obj(14310, verze).i32(0).ident(14821, "a.p70", 1, 1, 1).ident(14821, "b.p70", 2, 2, 2).raw(PrazdnyIdent);
    r.i32(15).i32(20).i32(0);
    if (verze >= 1) r.i32(1).i32(2).i32(0);
    r.f64(1.5).f64(NoValue).f64(NoValue).i32(1).i32(0).i32(0).i32(10000).f64(0.0).f64(0.0);
    if (verze >= 2) r.s8("r1").s8("r2").s8("");
    return r.b;
}

// A section in the given version; `objekty` are the three object records (appliance,
// regulation element, valve) and `odpory` the list with its count.
Bytes Usek(int verze, unsigned priznaky, int cislo, int predchozi, const Bytes& objekty, const Bytes& odpory,
           int pocetOdporu, double L = 12.5)
{
    Rec r;
    r.obj(14300, verze).i32((int)priznaky).i32(cislo).i32(predchozi).i32(0).i32(0).f64(L).f64(0.0).i32(0);
    r.f64(1.5).f64(0.0).f64(NoValue).i32(0).u8(0).ident(14831, "trubky.p70", 0, 11, 0).raw(PrazdnyIdent);
    r.i32(20).i32(0).i32(0).f64(0.0).f64(NoValue).i32(0).s8("12").i32(0).u8(0).i32(-1).i32(-1).i32(0);
    if (verze >= 2) r.i32(21).i32(22).i32(23).i32(24);
    if (verze >= 3) r.i32(25);
    if (verze >= 4) r.i32(26);
    if (verze >= 5) r.i32(27).i32(28).f64(29.0).f64(30.0).f64(31.0);
    if (verze >= 6) r.f64(2.5).i32(80);
    r.raw(objekty);
    if (verze >= 1) r.list(pocetOdporu).raw(odpory);
    return r.b;
}

Bytes PrvekPaty(int verze, int typ, const char* text = "")
{
    Rec r;
    r.obj(14210, verze).i32(0).i32(verze <= 1 ? typ - 100 : typ).i32(0);
    if (verze >= 2) r.i32(1);
    r.ident(14821, "ventily.p70", 1, 2, 3).i32(25);
    if (verze >= 1) r.i32(1);
    r.f64(4.0).f64(1.5).i32(0).i32(0);
    if (verze >= 3) r.f64(2.5);
    if (verze >= 4) r.s8(text).f64(20000.0);
    return r.b;
}

Bytes Pata(int verze, int typ, const Bytes& prvky, int pocet, bool bod = false)
{
    Rec r;
    r.obj(14200, verze).i32(0).i32(typ).i32(3000).i32(4500).f64(0.0).raw(PrazdnyIdent).i32(-1).list(pocet).raw(prvky);
    if (verze >= 1)
    {
        if (bod)
            r.obj(14862, 0).s16("OKPV").f64(1.0).f64(2.0).i32(3).i32(4);
        else
            r.null();
    }
    return r.b;
}

Bytes Vetev(int verze, int cislo, int typ, const Bytes& pata, const Bytes& usekyT, int nT, const Bytes& usekyC, int nC,
            const Bytes& izolace = Bytes(), int nIzolace = 0)
{
    Rec r;
    r.obj(14100, verze).i32(0).i32(0).i32(cislo).i32(typ).i32(0);
    r.f64(60.0).f64(55.0).f64(5.0).f64(NoValue).f64(0.7).f64(NoValue);
    r.i32(0).i32(0).i32(0).i32(1).ident(14831, "trubky.p70", 0, 11, 0);
    if (verze <= 9) r.ident(14840, "izolace.p70", 8, 0, 0);
    r.s16("popis").i32(0).u8(0).f64(0.0);
    if (verze == 0) r.i32(99);
    if (verze >= 1 && verze <= 3) r.i32(99).i32(98);
    r.i32(0).f64(0.04).f64(0.6).f64(100.0).i32(1);
    if (verze >= 2) r.f64(1.1);
    if (verze >= 3) r.raw(PrazdnyIdent).raw(PrazdnyIdent).i32(0).i32(0).i32(0);
    if (verze >= 5 && verze <= 10) r.f64(77.0);
    if (verze >= 6) r.i32(0);
    if (verze >= 6 && verze <= 10) r.f64(78.0);
    if (verze >= 7) r.i32(0).i32(1);
    if (verze >= 8) r.i32(0).i32(2500);
    if (verze >= 9) r.f64(40.0);
    r.raw(pata).list(nT).raw(usekyT).list(nC).raw(usekyC);
    if (verze >= 10) r.list(nIzolace).raw(izolace);
    return r.b;
}

Bytes Kapalina()
{
    return Rec()
        .obj(14871, 0)
        .ident(14871, "kapaliny.p70", 0, 100, 1)
        .i32(0)
        .i32(1)
        .s8("100")
        .s8("Voda")
        .f64(0.0)
        .s16("")
        .list(1)
        .obj(14870, 0)
        .i32(0)
        .f64(20.0)
        .f64(0.0)
        .f64(998.2)
        .f64(4182.0)
        .f64(0.0)
        .f64(1.0)
        .b;
}

Bytes PrazdnyKatalog()
{
    return Rec().obj(14800, 1).i32(0).list(0).list(0).list(0).list(0).list(0).b;
}

Bytes Podlazi()
{
    return Rec().obj(14880, 0).i32(3).f64(2.0).f64(0.1).f64(0.2).f64(0.3).f64(3.0).f64(0.5).b;
}

// A whole job in the given version with the given branch records.
Bytes UlohaZaznam(int verze, const Bytes& vetve, int pocetVetvi)
{
    Rec r;
    r.obj(20000, verze).s8("").s8("A-17").s8("").s8("Bytovy dum").s8("Brno").s8("Ing. Novak").s8("Investor");
    r.s8("1.2.2026").s8("2.1.8").s8("2.1.8").s16("poznamka");
    // Page appearance, 36 bytes: margins, padding, mirror, binding side, landscape, A4, source, pointer.
    r.i16(150).i16(100).i16(150).i16(150).i16(100).i16(0).i32(0).i32(1).i16(2).i16(9).i16(2970).i16(2100);
    r.i32(512).i32(0);
    for (int i = 0; i < 8; i++) r.i32(0);
    r.i32(0).i32(15).i32(50).f64(0.5).f64(1.0).f64(0.7).f64(0.35).f64(55.0).f64(5.0).f64(20.0).f64(0.0).f64(0.0);
    r.i32(0);
    if (verze <= 3) r.f64(0.035);
    r.f64(0.5).f64(0.0).i32(1).i32(0);
    if (verze >= 2) r.i32(0);
    if (verze >= 3) r.i32(0).i32(1);
    if (verze >= 1) r.f64(0.5);
    if (verze >= 4) r.f64(0.035).i32(1).i32(2);
    if (verze >= 5) r.i32(0).i32(2000);
    if (verze >= 6) r.i32(0);
    r.list(1).raw(Podlazi()).list(pocetVetvi).raw(vetve).raw(PrazdnyKatalog()).raw(Kapalina());
    return r.b;
}

// Branch 1 with a supply section that carries the connected branch V12 and a circulation
// section, and the empty branch 12: the current versions throughout.
Bytes DveVetve()
{
    // The supply section has a resistance that its circulation partner lacks, so it carries the
    // mark of a section edited apart from its partner, as the program would have written it.
    Bytes sekce = Usek(6, CUsek::EditovatCirkulaci, 1, 0, Rec().raw(Spotrebic(1, 5, "V12")).raw(RegSpot(2)).raw(Ventil(2, 15, 0)).b,
                       Odpor(1, 21, 0.0, 2, "Koleno"), 1);
    Bytes cirkulace = Usek(6, CUsek::Cirkulacni, 1, 0, Rec().null().null().null().b, Bytes(), 0);
    Bytes prvni = Vetev(11, 1, 0, Pata(1, 12, PrvekPaty(4, 131, "N 3"), 1, true), sekce, 1, cirkulace, 1);
    Bytes dvanacta = Vetev(11, 12, 0, Pata(1, -1, Bytes(), 0), Bytes(), 0, Bytes(), 0);
    return Rec().raw(prvni).raw(dvanacta).b;
}

// ---- job ----------------------------------------------------------------------------------

TEST_F(Uloha_, ResetGivesANewJob)
{
    DodavatelKapalin predchozi = NastavDodavateleKapalin(VodaZKatalogu);
    CUloha uloha;
    NastavDodavateleKapalin(predchozi);
    EXPECT_STREQ(uloha.NazevSouboru, "BezJmena");
    EXPECT_EQ(uloha.SeznamVetvi.Count, 0);
    EXPECT_TRUE(uloha.Kapalina.JeVoda());
    EXPECT_DOUBLE_EQ(uloha.tw1, 60.0);
    EXPECT_DOUBLE_EQ(uloha.dt, 5.0);
    EXPECT_DOUBLE_EQ(uloha.to, 20.0);
    EXPECT_DOUBLE_EQ(uloha.u, 0.7);
    EXPECT_DOUBLE_EQ(uloha.U, 0.35);
    EXPECT_EQ(uloha.dpPartner, 3000);
    EXPECT_EQ(uloha.PartnerskyVentil, 1);
    EXPECT_DOUBLE_EQ(uloha.lambda0, 0.038);
    EXPECT_DOUBLE_EQ(uloha.wlim, 0.5);
    EXPECT_DOUBLE_EQ(uloha.wVetve, 0.5);
    EXPECT_EQ(uloha.VzhledStranky.nOrientace, 2);
    EXPECT_EQ(uloha.MetodaIzolace, -1);
    EXPECT_EQ(uloha.UlozeniPotrubi, -1);
    EXPECT_EQ(uloha.KoefTKusu, 1);
    EXPECT_EQ(uloha.OptimalizovatM, 1);
    EXPECT_EQ(uloha.Rezerva3, 1);
    EXPECT_STREQ(uloha.VerzeVytvoreni, VerzeProgramu);

    // Without the fluid catalogue the fluid stays empty.
    CUloha bezKatalogu;
    EXPECT_FALSE(bezKatalogu.Kapalina.JeVoda());

    std::string dlouhy(259, 'a');
    EXPECT_EQ(uloha.SetFileName(dlouhy.c_str()), 1);
    EXPECT_EQ(uloha.SetFileName((dlouhy + "b").c_str()), 0);
    EXPECT_EQ(std::string(uloha.NazevSouboru), dlouhy);
}

TEST_F(Uloha_, ConnectedBranchesAreFoundByTheirMark)
{
    CUloha uloha;
    CVetev* dvanacta = new CVetev;
    dvanacta->Cislo = 12;
    uloha.SeznamVetvi.Array.Add(dvanacta);
    EXPECT_EQ(uloha.Dej_VetevPodleOznaceni("V12"), dvanacta);
    EXPECT_EQ(uloha.Dej_VetevPodleOznaceni("v12"), dvanacta);
    EXPECT_EQ(uloha.Dej_VetevPodleOznaceni("12"), nullptr);
    EXPECT_EQ(uloha.Dej_VetevPodleOznaceni("X12"), nullptr);
    EXPECT_EQ(uloha.Dej_VetevPodleOznaceni("V99999999999"), nullptr);

    const char* oznaceni[] = { "V12", "X12" };
    CVetev* rodic = new CVetev;
    rodic->Cislo = 1;
    uloha.SeznamVetvi.Array.Add(rodic);
    for (const char* o : oznaceni)
    {
        CUsek* u = new CUsek;
        u->Cislo = rodic->UsekyT.Count + 1;
        CSpotrebic* s = new CSpotrebic;
        s->Druh = CSpotrebic::PripojenaVetev;
        s->NastavOznaceni(o);
        u->Vetev = rodic;
        u->PripojSpotrebic(s, 0);
        rodic->UsekyT.Array.Add(u);
    }
    tracecapture::Take();
    LinkSpotrebice(uloha);
    CUsek* sV12 = rodic->UsekyT.Array.At(0);
    ASSERT_NE(sV12->Spotrebic, nullptr);
    EXPECT_EQ(sV12->Spotrebic->Vetev, dvanacta);
    EXPECT_EQ(dvanacta->Pripojeni, sV12);
    EXPECT_TRUE(dvanacta->Stav & CVetev::StavPripojena);
    EXPECT_STREQ(sV12->Spotrebic->Dej_Oznaceni(), "V12");
    EXPECT_EQ(rodic->UsekyT.Array.At(1)->Spotrebic, nullptr);
    EXPECT_NE(tracecapture::Take().find("LinkSpotrebice() -- Vetev X12 nebyla nalezena"), std::string::npos);
    EXPECT_EQ(uloha.Dej_MaxUroven(), 1);
    EXPECT_EQ(dvanacta->Uroven, 1);

    // Destroying the connected branch takes the appliance that stands for it.
    uloha.OdstranVetev(dvanacta);
    EXPECT_EQ(sV12->Spotrebic, nullptr);
    EXPECT_EQ(uloha.SeznamVetvi.Count, 1);
}

TEST_F(Uloha_, Version6JobReadsLinksAndRoundTripsByteForByte)
{
    const Bytes soubor = UlohaZaznam(6, DveVetve(), 2);
    CUloha uloha;
    ASSERT_TRUE(ReadObject(PathOf("uloha6.bin"), soubor, uloha, Registruj));
    EXPECT_STREQ((const char*)uloha.Stavba, "Bytovy dum");
    EXPECT_STREQ((const char*)uloha.Poznamka, "poznamka");
    EXPECT_EQ(uloha.DimN1, 50);
    EXPECT_DOUBLE_EQ(uloha.tw1, 55.0);
    EXPECT_DOUBLE_EQ(uloha.lambda0, 0.035);
    EXPECT_EQ(uloha.UlozeniPotrubi, 1);
    EXPECT_EQ(uloha.MetodaIzolace, 2);
    EXPECT_EQ(uloha.dpPartner, 2000);
    EXPECT_EQ(uloha.PartnerskyVentil, 0);
    EXPECT_EQ(uloha.OptimalizovatM, 0);
    EXPECT_EQ(uloha.LisovaneSpoje, 1);
    EXPECT_EQ(uloha.VzhledStranky.nOrientace, 2);
    EXPECT_EQ(uloha.VzhledStranky.nPapir, 9);
    EXPECT_EQ(uloha.Zmeneno, 0);
    EXPECT_EQ(uloha.NeplatneVysledky, 1);
    ASSERT_EQ(uloha.SeznamPodlazi.Count, 1);
    EXPECT_DOUBLE_EQ(uloha.SeznamPodlazi.Array.At(0)->Cislo, 2.0);
    ASSERT_EQ(uloha.SeznamVetvi.Count, 2);
    CVetev* prvni = uloha.Dej_Vetev(1);
    CVetev* dvanacta = uloha.Dej_Vetev(12);
    ASSERT_NE(prvni, nullptr);
    ASSERT_NE(dvanacta, nullptr);
    // The appliance V12 links branch 12 to the supply section of branch 1.
    CUsek* sekce = prvni->UsekyT.Array.At(0);
    EXPECT_EQ(dvanacta->Pripojeni, sekce);
    EXPECT_TRUE(dvanacta->Stav & CVetev::StavPripojena);
    EXPECT_EQ(sekce->Spotrebic->Vetev, dvanacta);
    EXPECT_EQ(sekce->Partner, prvni->UsekyC.Array.At(0));
    EXPECT_EQ(sekce->Vetev, prvni);
    EXPECT_NEAR(prvni->Hustota, 1006.0 - 0.26 * 60.0 - 0.0022 * 3600.0, 1e-9);
    EXPECT_EQ(prvni->Pata.Prvky.Array.At(0)->Paty, &prvni->Pata);
    EXPECT_EQ(uloha.Kapalina.Parametry.Count, 1);

    EXPECT_EQ(WriteObject(PathOf("uloha6_out.bin"), uloha, Registruj), soubor);

    // The highlight limit of the file is not used.
    uloha.wlim = 0.8;
    Bytes s08 = WriteObject(PathOf("uloha6_wlim.bin"), uloha, Registruj);
    CUloha zpet;
    ASSERT_TRUE(ReadObject(PathOf("uloha6_wlim2.bin"), s08, zpet, Registruj));
    EXPECT_DOUBLE_EQ(zpet.wlim, 0.5);
}

TEST_F(Uloha_, Version0JobTakesTheNewJobsValuesForWhatItLacks)
{
    // A version-0 job with a version-0 branch, foot and elements and version-0 sections.
    Bytes vetev = Vetev(0, 3, 0, Pata(0, 12, PrvekPaty(0, 131), 1),
                        Usek(0, 0, 1, 0, Rec().null().null().null().b, Bytes(), 0), 1,
                        Usek(0, CUsek::Cirkulacni, 1, 0, Rec().null().null().null().b, Bytes(), 0), 1);
    const Bytes soubor = UlohaZaznam(0, vetev, 1);
    CUloha uloha;
    ASSERT_TRUE(ReadObject(PathOf("uloha0.bin"), soubor, uloha, Registruj));
    EXPECT_DOUBLE_EQ(uloha.lambda0, 0.035);  // from its place after Rezerva5
    EXPECT_EQ(uloha.KoefTKusu, 1);
    EXPECT_EQ(uloha.LisovaneSpoje, 0);
    EXPECT_EQ(uloha.PartnerskyVentil, 1);
    EXPECT_EQ(uloha.dpPartner, 3000);
    EXPECT_EQ(uloha.OptimalizovatM, 1);
    EXPECT_DOUBLE_EQ(uloha.wlim, 0.5);
    ASSERT_EQ(uloha.SeznamVetvi.Count, 1);
    CVetev* v = uloha.SeznamVetvi.Array.At(0);
    EXPECT_EQ(v->Cislo, 3);
    EXPECT_EQ(v->Pata.Prvky.Array.At(0)->Typ, 131);
    EXPECT_EQ(v->UsekyT.Array.At(0)->StavIzolace, 100);
    // The job catalogue has no insulation type for the branch's old identification.
    EXPECT_EQ(v->Izolace.Count, 0);
}

TEST_F(Uloha_, TruncatedJobResetsToANewJob)
{
    const Bytes cely = UlohaZaznam(6, DveVetve(), 2);
    for (size_t delka : { (size_t)10, (size_t)200, cely.size() / 2, cely.size() - 1 })
    {
        CUloha uloha;
        uloha.SetFileName("C:\\zakazky\\a.mxv");
        Bytes kratsi(cely.begin(), cely.begin() + delka);
        EXPECT_FALSE(ReadObject(PathOf("uloha_cut.bin"), kratsi, uloha, Registruj)) << delka;
        EXPECT_STREQ(uloha.NazevSouboru, "BezJmena") << delka;
        EXPECT_EQ(uloha.SeznamVetvi.Count, 0) << delka;
    }
}

TEST_F(Uloha_, FilePreviewReadsOnlyTheTexts)
{
    for (int verze : { 0, 3, 6 })
    {
        Bytes soubor = UlohaZaznam(verze, DveVetve(), 2);
        CUloha nahled;
        ASSERT_TRUE(ReadObject(PathOf("nahled.bin"), soubor, nahled, [](CIdStream& s) { return RegistraceTrid(s, 2) != 0; }))
            << verze;
        EXPECT_STREQ((const char*)nahled.Archiv, "A-17");
        EXPECT_STREQ((const char*)nahled.Zadavatel, "Investor");
        EXPECT_STREQ(nahled.VerzeUlozeni, "2.1.8");
        EXPECT_STREQ((const char*)nahled.Poznamka, "poznamka");
        EXPECT_EQ(nahled.SeznamVetvi.Count, 0);
    }
    CIdStream s;
    EXPECT_EQ(RegistraceTrid(s, 1), 1);
    EXPECT_EQ(s.Registrations.Count, 0);
    EXPECT_EQ(RegistraceTrid(s, 2), 1);
    EXPECT_EQ(s.Registrations.Count, 7);
}

// ---- branch -------------------------------------------------------------------------------

TEST_F(Uloha_, EveryBranchVersionReads)
{
    for (int verze = 0; verze <= 11; verze++)
    {
        int verzePaty = verze >= 5 ? 1 : 0;
        int verzePrvku = verze >= 9 ? 4 : verze / 3;
        Bytes izolace = Rec().obj(14843, 0).ident(14840, "izolace.p70", 8, 0, 0).b;
        Bytes soubor = Vetev(verze, 7, 0, Pata(verzePaty, 13, PrvekPaty(verzePrvku, 111), 1),
                             Usek(6, 0, 1, 0, Rec().null().null().null().b, Bytes(), 0), 1,
                             Usek(6, CUsek::Cirkulacni, 1, 0, Rec().null().null().null().b, Bytes(), 0), 1, izolace,
                             1);
        CVetev v;
        ASSERT_TRUE(ReadObject(PathOf("vetev.bin"), soubor, v, Registruj)) << verze;
        EXPECT_EQ(v.Cislo, 7);
        EXPECT_STREQ((const char*)v.Popis, "popis");
        EXPECT_DOUBLE_EQ(v.wMax, 0.6) << verze;
        EXPECT_EQ(v.IzolovatUseky, 1) << verze;
        EXPECT_DOUBLE_EQ(v.KoefZdroje, verze >= 2 ? 1.1 : 1.05) << verze;
        EXPECT_EQ(v.MetodaIzolace, verze >= 7 ? 1 : -1) << verze;
        EXPECT_EQ(v.NastavitPartner, verze >= 8 ? 0 : 1) << verze;
        EXPECT_EQ(v.dpPartner, verze >= 8 ? 2500 : 3000) << verze;
        EXPECT_DOUBLE_EQ(v.MMin, verze >= 9 ? 40.0 : 0.0) << verze;
        // Older versions carry one insulation identification, the newer a list of one entry.
        ASSERT_EQ(v.Izolace.Count, 1) << verze;
        EXPECT_STREQ(v.Izolace.Array.At(0)->KatUdaje.Soubor, "izolace.p70");
        ASSERT_EQ(v.Pata.Prvky.Count, 1);
        EXPECT_EQ(v.Pata.Prvky.Array.At(0)->Typ, 111) << verze;
        EXPECT_EQ(v.Pata.Prvky.Array.At(0)->Paty, &v.Pata);
        EXPECT_EQ(v.Pata.Vetev, &v);
        EXPECT_EQ(v.UsekyT.Array.At(0)->Partner, v.UsekyC.Array.At(0));
    }
}

TEST_F(Uloha_, Version0BranchAndFootElements)
{
    Bytes soubor = Vetev(0, 4, 0, Pata(0, 12, Rec().raw(PrvekPaty(0, 131)).raw(PrvekPaty(0, 141)).b, 2), Bytes(), 0,
                         Bytes(), 0);
    CVetev v;
    ASSERT_TRUE(ReadObject(PathOf("vetev0.bin"), soubor, v, Registruj));
    EXPECT_DOUBLE_EQ(v.KoefZdroje, 1.05);
    EXPECT_EQ(v.NastavitPartner, 1);
    EXPECT_EQ(v.dpPartner, 3000);
    EXPECT_EQ(v.MMin, 0.0);
    ASSERT_EQ(v.Izolace.Count, 1);
    ASSERT_EQ(v.Pata.Prvky.Count, 2);
    const CPrvekPatyVetve* p = v.Pata.Prvky.Array.At(0);
    EXPECT_EQ(p->Typ, 131);
    EXPECT_EQ(v.Pata.Prvky.Array.At(1)->Typ, 141);
    EXPECT_EQ(p->KlicRadku, 0);
    EXPECT_EQ(p->kv, 0.0);
    // Its circuit comes from the foot kind: 131 in a foot of kind 12 is primary.
    EXPECT_EQ(p->PS, 1);
    EXPECT_TRUE(v.Stav & CVetev::StavPrazdna);
}

TEST_F(Uloha_, CurrentBranchRoundTripsByteForByte)
{
    Bytes izolace = Rec().obj(14843, 0).ident(14840, "izolace.p70", 8, 0, 0).b;
    Bytes soubor = Vetev(11, 1, 0, Pata(1, 12, PrvekPaty(4, 131, "N 3"), 1, true),
                         Usek(6, CUsek::EditovatCirkulaci, 1, 0,
                              Rec().raw(Spotrebic(1, 3, "S1")).raw(RegSpot(2)).raw(Ventil(2, 15, 0)).b,
                              Rec().raw(Odpor(1, 21, 0.0, 2, "Koleno")).raw(Odpor(1, 4, 1.25, 1, "")).b, 2),
                         1, Usek(6, CUsek::Cirkulacni, 1, 0, Rec().null().null().raw(Ventil(2, 20, 0)).b, Bytes(), 0),
                         1, izolace, 1);
    CVetev v;
    ASSERT_TRUE(ReadObject(PathOf("vetev11.bin"), soubor, v, Registruj));
    const CUsek* u = v.UsekyT.Array.At(0);
    ASSERT_NE(u->Spotrebic, nullptr);
    EXPECT_EQ(u->Spotrebic->Usek, u);
    EXPECT_EQ(u->RegSpot->Usek, u);
    EXPECT_EQ(u->Ventil->Usek, u);
    EXPECT_EQ(u->Odpory.Count, 2);
    ASSERT_NE(v.Pata.BodCerpadla, nullptr);
    EXPECT_STREQ(v.Pata.Prvky.Array.At(0)->TextNastaveni, "N 3");
    EXPECT_EQ(WriteObject(PathOf("vetev11_out.bin"), v, Registruj), soubor);
}

TEST_F(Uloha_, BranchOrderIsStrict)
{
    CVetev a, b, c;
    a.Cislo = 2;
    a.Typ = 3;
    b.Cislo = 3;
    b.Typ = 0;
    c.Cislo = 2;
    c.Typ = 0;
    // Greater by number whatever the kind, then by kind; never both ways.
    EXPECT_TRUE(b > a);
    EXPECT_FALSE(a > b);
    EXPECT_TRUE(a > c);
    EXPECT_FALSE(c > a);
    EXPECT_FALSE(a == c);
    CUloha uloha;
    for (CVetev* v : { new CVetev(b), new CVetev(a), new CVetev(c) })
        if (uloha.SeznamVetvi.Add(v) < 0) delete v;
    ASSERT_EQ(uloha.SeznamVetvi.Count, 3);
    EXPECT_EQ(uloha.SeznamVetvi.Array.At(0)->Typ, 0);
    EXPECT_EQ(uloha.SeznamVetvi.Array.At(1)->Typ, 3);
    EXPECT_EQ(uloha.SeznamVetvi.Array.At(2)->Cislo, 3);
}

TEST_F(Uloha_, AdmissibleFootElements)
{
    const struct
    {
        int typPaty;
        std::vector<int> obsahuje;
        int kod;
        int lze;
    } pripady[] = {
        { 12, { 131 }, 131, 0 },   // group 1 once per code
        { 12, { 131 }, 141, 1 },   // group 0 any number of times
        { 12, {}, 131, 1 },
        { 12, {}, 132, 0 },        // not admitted for kind 12
        { 13, {}, 113, 0 },
        { 13, { 111 }, 112, 0 },   // same group 11
        { 13, {}, 112, 1 },
        { 16, { 123 }, 151, 1 },
        { 41, {}, 171, 1 },
        { 41, { 171 }, 171, 0 },
        { 11, {}, 131, 0 },
        { -1, {}, 172, 1 },        // a kind without a row admits every code of the table
        { -1, {}, 150, 0 },        // not in the table
        { -1, {}, 0, 0 },
    };
    for (const auto& p : pripady)
    {
        CPataVetve pata;
        pata.Typ = p.typPaty;
        for (int kod : p.obsahuje)
        {
            CPrvekPatyVetve* prvek = new CPrvekPatyVetve;
            prvek->Typ = kod;
            pata.Prvky.Array.Add(prvek);
        }
        EXPECT_EQ(pata.LzeVlozitPrvek(p.kod), p.lze) << p.typPaty << " " << p.kod;
    }
    ASSERT_NE(NajdiTypPrvkuPaty(172), nullptr);
    EXPECT_STREQ(NajdiTypPrvkuPaty(172)->Nazev, "THR");
    EXPECT_EQ(NajdiTypPrvkuPaty(-131), nullptr);
}

TEST_F(Uloha_, CopyOfABranchRenumbersTexts)
{
    CVetev zdroj;
    zdroj.Cislo = 5;
    zdroj.PosunCisel = 100;
    const char* texty[] = { "12", "A", "0" };
    for (int i = 0; i < 3; i++)
    {
        CUsek* u = new CUsek;
        u->Cislo = i + 1;
        u->Vetev = &zdroj;
        strcpy(u->Text, texty[i]);
        zdroj.UsekyT.Array.Add(u);
    }
    CUsek* sSpotrebicem = new CUsek;
    sSpotrebicem->Cislo = 4;
    sSpotrebicem->Vetev = &zdroj;
    strcpy(sSpotrebicem->Text, "7");
    CSpotrebic* s = new CSpotrebic;
    s->Druh = 2;
    sSpotrebicem->PripojSpotrebic(s, 0);
    zdroj.UsekyT.Array.Add(sSpotrebicem);
    CUsek* sVetvi = new CUsek;
    sVetvi->Cislo = 5;
    sVetvi->Vetev = &zdroj;
    CSpotrebic* pripojena = new CSpotrebic;
    pripojena->Druh = CSpotrebic::PripojenaVetev;
    sVetvi->PripojSpotrebic(pripojena, 0);
    zdroj.UsekyT.Array.Add(sVetvi);

    CVetev kopie(zdroj);
    ASSERT_EQ(kopie.UsekyT.Count, 5);
    EXPECT_STREQ(kopie.UsekyT.Array.At(0)->Text, "112");
    EXPECT_STREQ(kopie.UsekyT.Array.At(1)->Text, "A");
    EXPECT_STREQ(kopie.UsekyT.Array.At(2)->Text, "0");
    EXPECT_STREQ(kopie.UsekyT.Array.At(3)->Text, "7");
    ASSERT_NE(kopie.UsekyT.Array.At(3)->Spotrebic, nullptr);
    EXPECT_NE(kopie.UsekyT.Array.At(3)->Spotrebic, s);
    EXPECT_EQ(kopie.UsekyT.Array.At(4)->Spotrebic, nullptr);
    EXPECT_EQ(kopie.UsekyT.Array.At(0)->Vetev, &kopie);
}

// ---- sections -----------------------------------------------------------------------------

TEST_F(Uloha_, EverySectionVersionReads)
{
    for (int verze = 0; verze <= 6; verze++)
    {
        Bytes soubor = Usek(verze, 0x100 | CUsek::FixDN, 3, 2, Rec().null().null().raw(Ventil(verze >= 2 ? 2 : 1, 15, 2)).b,
                            Odpor(1, 21, 0.0, 1, "Koleno"), 1);
        CUsek u;
        ASSERT_TRUE(ReadObject(PathOf("usek.bin"), soubor, u, Registruj)) << verze;
        EXPECT_EQ(u.Cislo, 3);
        EXPECT_EQ(u.CisloPredchozi, 2);
        EXPECT_DOUBLE_EQ(u.L, 12.5);
        EXPECT_EQ(u.DN, 20);
        EXPECT_STREQ(u.Text, "12");
        EXPECT_EQ(u.Priznaky, (unsigned)CUsek::FixDN) << "the transient mark is cleared";
        EXPECT_EQ(u.Odpory.Count, verze >= 1 ? 1 : 0) << verze;
        EXPECT_EQ(u.Rezervy5[3], verze >= 2 ? 24 : 0) << verze;
        EXPECT_EQ(u.Rezervy5[4], verze >= 3 ? 25 : 0) << verze;
        EXPECT_EQ(u.Rezerva1, verze >= 4 ? 26 : 0) << verze;
        EXPECT_DOUBLE_EQ(u.RezervyD[2], verze >= 5 ? 31.0 : 0.0) << verze;
        EXPECT_DOUBLE_EQ(u.kvVl, verze >= 6 ? 2.5 : 0.0) << verze;
        EXPECT_EQ(u.StavIzolace, verze >= 6 ? 80 : 100) << verze;
        ASSERT_NE(u.Ventil, nullptr);
        EXPECT_EQ(u.Ventil->Usek, &u);
        EXPECT_EQ(u.Ventil->IndexDN, 0);  // the variant index starts again at 0
    }
}

TEST_F(Uloha_, CirculationSectionIsWrittenWithoutAppliance)
{
    CUsek u;
    u.Priznaky = CUsek::Cirkulacni;
    u.PripojSpotrebic(new CSpotrebic, 0);
    Bytes soubor = WriteObject(PathOf("cirk.bin"), u, Registruj);
    CUsek zpet;
    ASSERT_TRUE(ReadObject(PathOf("cirk2.bin"), soubor, zpet, Registruj));
    EXPECT_EQ(zpet.Spotrebic, nullptr);
    EXPECT_EQ(zpet.RegSpot, nullptr);
}

TEST_F(Uloha_, SectionAssignmentAndOrder)
{
    CUsek zdroj;
    zdroj.Cislo = 4;
    zdroj.CisloPredchozi = 3;
    zdroj.L = 7.0;
    zdroj.Odpory.Array.Add(new COdporZ(21));
    zdroj.Odpory.Array.Add(new COdporZ(3));
    zdroj.Ventil = new CVentil;
    CUsek cil;
    cil.M = 150.0;
    cil.Odpory.Array.Add(new COdporZ(2));
    cil = zdroj;
    cil = zdroj;
    EXPECT_EQ(cil.Cislo, 0);
    EXPECT_EQ(cil.CisloPredchozi, 0);
    EXPECT_DOUBLE_EQ(cil.L, 7.0);
    EXPECT_DOUBLE_EQ(cil.M, 150.0);
    ASSERT_EQ(cil.Odpory.Count, 2);
    EXPECT_EQ(cil.Odpory.Array.At(0)->Druh, 2);  // the T-piece coefficient stays
    EXPECT_EQ(cil.Odpory.Array.At(1)->Druh, 21);  // one copy of the user's resistance
    ASSERT_NE(cil.Ventil, nullptr);
    EXPECT_NE(cil.Ventil, zdroj.Ventil);
    EXPECT_EQ(cil.Ventil->Usek, &cil);

    CVetev v;
    v.Cislo = 1;
    CUsek t2, c2, t3;
    t2.Vetev = c2.Vetev = t3.Vetev = &v;
    t2.Cislo = c2.Cislo = 2;
    c2.Priznaky = CUsek::Cirkulacni;
    t3.Cislo = 3;
    // Kind 0: by number, the supply section first at equal numbers.
    EXPECT_TRUE(c2 > t2);
    EXPECT_FALSE(t2 > c2);
    EXPECT_TRUE(t3 > c2);
    // Kinds 1 and 2: every supply section before every circulation section.
    v.Typ = 1;
    EXPECT_TRUE(c2 > t3);
    EXPECT_FALSE(t3 > c2);
}

TEST_F(Uloha_, RenumberingAChain)
{
    CVetev v;
    int cisla[] = { 7, 3, 9 }, predchozi[] = { 0, 7, 3 };
    for (int i = 0; i < 3; i++)
    {
        CUsek* u = new CUsek;
        u->Cislo = cisla[i];
        u->CisloPredchozi = predchozi[i];
        v.UsekyT.Array.Add(u);
    }
    v.PropojUseky();
    CUsek* zacatek = v.UsekyT.Array.At(0);
    EXPECT_EQ(zacatek->Precisluj(3), 0);
    EXPECT_EQ(v.UsekyT.Array.At(0)->Cislo, 3);
    EXPECT_EQ(v.UsekyT.Array.At(1)->Cislo, 2);
    EXPECT_EQ(v.UsekyT.Array.At(2)->Cislo, 1);
    EXPECT_EQ(v.UsekyT.Array.At(1)->CisloPredchozi, 3);
    EXPECT_EQ(v.UsekyT.Array.At(2)->CisloPredchozi, 2);
}

TEST_F(Uloha_, JunctionSizes)
{
    CVetev v;
    auto novy = [&v](int cislo, int pred, int dn, int tkus = 0) {
        CUsek* u = new CUsek;
        u->Cislo = cislo;
        u->CisloPredchozi = pred;
        u->DN = dn;
        u->TKus = tkus;
        v.UsekyT.Array.Add(u);
        return u;
    };
    CUsek* koren = novy(1, 0, 25);
    CUsek* a = novy(2, 1, 15);
    novy(3, 1, 20, 3);
    v.PropojUseky();
    int dn[4] = { 0, 0, 0, 0 };
    a->Dej_DNTKusu(CUsek::TKusNaZacatku, dn);
    EXPECT_EQ(dn[0], 25);
    EXPECT_EQ(dn[1], 15);
    EXPECT_EQ(dn[2], 20);
    int protiproud[4] = { 0, 0, 0, 0 };
    koren->Dej_DNTKusu(CUsek::TKusProtiproud, protiproud);
    // The larger run first: (15, 25, 20) becomes (20, 25, 15).
    EXPECT_EQ(protiproud[0], 20);
    EXPECT_EQ(protiproud[2], 15);
    // A cross needs exactly three following sections.
    int kriz[4] = { 0, 0, 0, 0 };
    koren->Dej_DNTKusu(CUsek::KrizNaKonci, kriz);
    EXPECT_EQ(kriz[0] + kriz[1] + kriz[2] + kriz[3], 0);
    novy(4, 1, 32, 1);
    v.PropojUseky();
    koren->Dej_DNTKusu(CUsek::KrizNaKonci, kriz);
    // Own size, the two branching sections (TKus 3 and 1) around the straight run (TKus 0),
    // the larger branch first.
    EXPECT_EQ(kriz[0], 25);
    EXPECT_EQ(kriz[1], 32);
    EXPECT_EQ(kriz[2], 15);
    EXPECT_EQ(kriz[3], 20);
}

// ---- local resistances and appliances -----------------------------------------------------

TEST_F(Uloha_, LocalResistanceCoefficients)
{
    const struct
    {
        int druh, dn;
        double zeta;
    } podleDN[] = {
        { 21, 15, 2.0 }, { 21, 18, 1.5 }, { 21, 30, 1.0 }, { 21, 50, 0.5 }, { 21, 4, 9.9 },
        { 22, 6, 1.5 },  { 22, 32, 0.6 }, { 23, 29, 0.6 }, { 23, 65, 0.1 }, { 14, 20, 9.9 },
    };
    for (const auto& p : podleDN)
    {
        COdporZ o(p.druh);
        o.Zeta = 9.9;
        EXPECT_DOUBLE_EQ(o.Dej_Zeta(p.dn), p.zeta) << p.druh << " DN " << p.dn;
    }
    COdporZ ohyb(22);
    ohyb.Pocet = 3;
    EXPECT_NEAR(ohyb.Dej_ZetaCelkem(32), 1.8, 1e-12);

    // Junction coefficients by hand: q = M2/M1, p = M1/M2, r = d1/d2.
    const struct
    {
        int druh;
        double M1, M2, d1, d2, zeta;
    } spoje[] = {
        { 1, 100, 100, 20, 20, 9.707197 - 10.00557 },               // q = 1: −0.298373
        { 1, 100, 25, 20, 20, 104.7407 * pow(0.000742, 0.25) },     // q < 0.5
        { 2, 100, 50, 20, 20, (1.0 - 4.0) * 0.25 },                 // p = 2, q = 0.5
        { 3, 100, 100, 20, 25, pow(1.5625, 2) + 0.9 },              // (1/r)² = 1.5625
        { 5, 100, 50, 20, 20, 0.25 + 0.3 },
        { 6, 100, 50, 20, 20, 0.25 + 0.25 + 1.5 },
    };
    for (const auto& s : spoje)
    {
        COdporZ o(s.druh);
        EXPECT_NEAR(o.Vypocet_Zeta(s.M1, s.M2, s.d1, s.d2), s.zeta, 1e-9) << s.druh;
        EXPECT_NEAR(o.Zeta, s.zeta, 1e-9);
    }
    COdporZ jedna(1);
    EXPECT_NEAR(jedna.Vypocet_Zeta(50, 50, 15, 15), -0.298373, 1e-9);
    COdporZ sedm(7);
    EXPECT_DOUBLE_EQ(sedm.Vypocet_Zeta(1, 1, 20, 20), 1.5);
    // Kept on the resistance, so that the section's sum counts it.
    EXPECT_EQ(sedm.Zeta, 1.5);
    // Flows or diameters of zero give no coefficient rather than a division by zero.
    COdporZ nula(4);
    EXPECT_EQ(nula.Vypocet_Zeta(0.0, 10.0, 20.0, 20.0), 0.0);

    // A long name is cut to 30 characters.
    COdporZ jmeno;
    jmeno.NastavNazev("0123456789012345678901234567890123456789");
    EXPECT_EQ(strlen(jmeno.Nazev), 30u);

    // A version-0 record has no name.
    COdporZ stary;
    ASSERT_TRUE(ReadObject(PathOf("odpor0.bin"), Odpor(0, 21, 1.5, 2, ""), stary, Registruj));
    EXPECT_STREQ(stary.Nazev, "");
    EXPECT_EQ(stary.Pocet, 2);
}

TEST_F(Uloha_, ApplianceFlowsAndPressureLosses)
{
    DodavatelKapalin predchozi = NastavDodavateleKapalin(VodaZKatalogu);
    CUloha uloha;
    NastavDodavateleKapalin(predchozi);
    ASSERT_EQ(Uloha, &uloha);

    CSpotrebic s;
    s.Druh = CSpotrebic::PodleVykonu;
    s.Q = 1000;
    EXPECT_EQ(s.Dej_dt(), 0.0);
    EXPECT_EQ(s.Dej_M(), 0.0);
    s.Priznaky = CSpotrebic::VlastniDt;
    s.dtVlastni = 5.0;
    s.tw1 = 60.0;
    // 1000 W / (c · 5 K) · 3600 with c of water at 60 °C = 4210 − 81.78 + 50.4.
    EXPECT_NEAR(s.Dej_M(), 1000.0 / ((4210.0 - 1.363 * 60.0 + 0.014 * 3600.0) * 5.0) * 3600.0, 1e-9);

    s.Druh = CSpotrebic::PodleHmotnosti;
    s.M = 120.0;
    EXPECT_DOUBLE_EQ(s.Dej_Mkgh(), 120.0);
    s.JednotkaM = 0;
    EXPECT_DOUBLE_EQ(s.Dej_Mkgh(), 120.0 * 3600.0);
    s.JednotkaM = 1;

    // Loss at a reference flow: 2000 · 50² / 100² = 500, whatever the flow.
    s.DruhOdporu = 3;
    s.dpRef = 2000;
    s.MRef = 100.0;
    s.Hodnota = 50.0;
    EXPECT_EQ(s.Dej_dp(), 500);
    s.M = 5.0;
    EXPECT_EQ(s.Dej_dp(), 500);

    // Kind 2 is the kv law of the hydraulic routines.
    const double ro = uloha.Kapalina.DejHustotu(60.0);
    s.DruhOdporu = 2;
    s.Hodnota = 0.8;
    s.M = 180.0;
    EXPECT_EQ(s.Dej_dp(), Dej_dpKv(0.8, 180.0, ro));
    // Kind 0: kv in other units, M² · 7.716049383 / (ρ · kv²).
    s.DruhOdporu = 0;
    EXPECT_EQ(s.Dej_dp(), (int)floor(180.0 * 180.0 * 7.716049383 / (ro * 0.64) + 0.5));

    // The additional loss counts only above 10 kg/h.
    s.DruhOdporu = 3;
    s.Hodnota = NoValue;
    s.dpPridavne = 300;
    s.M = 8.0;
    EXPECT_EQ(s.Dej_dp(), 0);
    s.M = 12.0;
    EXPECT_EQ(s.Dej_dp(), 300);
    EXPECT_EQ(s.Dej_dpskut(), 0);

    // A version-0 record has no additional loss.
    CSpotrebic stary;
    ASSERT_TRUE(ReadObject(PathOf("spotrebic0.bin"), Spotrebic(0, 3, "S"), stary, Registruj));
    EXPECT_EQ(stary.dpPridavne, 0);
    EXPECT_EQ(stary.dpRef, 2000);
    EXPECT_STREQ(stary.Text30, "text 30");
    CSpotrebic novy;
    ASSERT_TRUE(ReadObject(PathOf("spotrebic1.bin"), Spotrebic(1, 3, "S"), novy, Registruj));
    EXPECT_EQ(novy.dpPridavne, 300);
    EXPECT_EQ(WriteObject(PathOf("spotrebic1_out.bin"), novy, Registruj), Spotrebic(1, 3, "S"));
}

TEST_F(Uloha_, ValvesAndRegulationElementsOfEveryVersion)
{
    for (int verze = 0; verze <= 2; verze++)
    {
        CVentil v;
        ASSERT_TRUE(ReadObject(PathOf("ventil.bin"), Ventil(verze, 15, 2), v, Registruj)) << verze;
        EXPECT_EQ(v.DN, 15);
        EXPECT_EQ(v.IndexDN, 0);
        EXPECT_EQ(v.FixNastaveni, 1);
        EXPECT_STREQ(v.TextRadku, verze >= 2 ? "radek" : "");
        CRegSpot r;
        ASSERT_TRUE(ReadObject(PathOf("regspot.bin"), RegSpot(verze), r, Registruj)) << verze;
        EXPECT_EQ(r.DN[1], 20);
        EXPECT_EQ(r.IndexDN[1], verze >= 1 ? 2 : 0);
        EXPECT_STREQ(r.TextRadku[1], verze >= 2 ? "r2" : "");
        EXPECT_EQ(r.FixNastaveni[0], 1);
        EXPECT_EQ(r.LimitRP1, 10000);
    }
    CRegSpot r;
    ASSERT_TRUE(ReadObject(PathOf("regspot2.bin"), RegSpot(2), r, Registruj));
    EXPECT_EQ(WriteObject(PathOf("regspot2_out.bin"), r, Registruj), RegSpot(2));
    // The section valve stores its variant index; it reads back as 0.
    CVentil v;
    ASSERT_TRUE(ReadObject(PathOf("ventil2.bin"), Ventil(2, 15, 0), v, Registruj));
    EXPECT_EQ(WriteObject(PathOf("ventil2_out.bin"), v, Registruj), Ventil(2, 15, 0));
    r.ZrusVentil(1);
    EXPECT_EQ(r.DN[0], 0);
    EXPECT_EQ(r.LimitRP1, 10000);
    EXPECT_EQ(r.DN[1], 20);
}

TEST_F(Uloha_, StoreyRecord)
{
    CPodlazi p;
    ASSERT_TRUE(ReadObject(PathOf("podlazi.bin"), Podlazi(), p, Registruj));
    EXPECT_EQ(p.Cislo1, 3);
    EXPECT_DOUBLE_EQ(p.Cislo, 2.0);
    EXPECT_EQ(WriteObject(PathOf("podlazi_out.bin"), p, Registruj), Podlazi());
    Bytes sNan = Rec().obj(14880, 0).i32(0).f64(nan("")).f64(0).f64(0).f64(0).f64(0).f64(0).b;
    CPodlazi n;
    ASSERT_TRUE(ReadObject(PathOf("podlazi_nan.bin"), sNan, n, Registruj));
    EXPECT_EQ(n.Cislo, NoValue);
}

}  // namespace

namespace {

structKatUdaje Identita(int druh, const char* soubor, int typ)
{
    structKatUdaje k;
    k.ClassID = druh;
    strcpy(k.Soubor, soubor);
    k.TypID = typ;
    return k;
}

CUsek* PridejUsek(CVetev& v, bool cirkulacni, int cislo)
{
    CUsek* u = new CUsek;
    u->Cislo = cislo;
    u->Vetev = &v;
    if (cirkulacni) u->Priznaky |= CUsek::Cirkulacni;
    (cirkulacni ? v.UsekyC : v.UsekyT).Array.Add(u);
    return u;
}

TEST_F(Uloha_, CatalogueLinksAndMaterialTotals)
{
    CUloha uloha;
    CKUTrubky* trubka = new CKUTrubky;
    trubka->KatUdaje = Identita(CKUTrubky::ClassID, "t.p70", 1);
    CDNTrubky* dn20 = new CDNTrubky;
    dn20->DN = 20;
    dn20->D = 22.0;
    dn20->s = 1.0;
    trubka->DNy.Array.Add(dn20);
    ASSERT_EQ(uloha.KUZak.Zarad(trubka), 1);
    CKUVentilu* ventil = new CKUVentilu;
    ventil->KatUdaje = Identita(CKUVentilu::ClassID, "v.p70", 1);
    CDNVentilu* v15 = new CDNVentilu;
    v15->DN = 15;
    ventil->DNy.Array.Add(v15);
    ASSERT_EQ(uloha.KUZak.Zarad(ventil), 1);
    CKUVentilu* zpatecni = new CKUVentilu;
    zpatecni->KatUdaje = Identita(CKUVentilu::ClassID, "v.p70", 2);
    CDNVentilu* z15 = new CDNVentilu;
    z15->DN = 15;
    zpatecni->DNy.Array.Add(z15);
    ASSERT_EQ(uloha.KUZak.Zarad(zpatecni), 1);
    CKUIzolace* izolace = new CKUIzolace;
    izolace->KatUdaje = Identita(CKUIzolace::ClassID, "i.p70", 0);
    CRadaIzolace* rada = new CRadaIzolace;
    rada->Cislo = 4;
    CDNIzolace* radek = new CDNIzolace;
    radek->Cislo = 2;
    radek->di = 22.0;
    radek->s = 20.0;
    rada->Radky.Array.Add(radek);
    izolace->Rady.Array.Add(rada);
    ASSERT_EQ(uloha.KUZak.Zarad(izolace), 1);

    CVetev* v = new CVetev;
    uloha.SeznamVetvi.Array.Add(v);
    v->IdentTrubky = trubka->KatUdaje;
    CIzolace* nabidka = new CIzolace;
    nabidka->KatUdaje = izolace->KatUdaje;
    v->Izolace.Array.Add(nabidka);
    CIzolace* neznama = new CIzolace;
    neznama->KatUdaje = Identita(CKUIzolace::ClassID, "jina.p70", 0);
    v->Izolace.Array.Add(neznama);
    CPrvekPatyVetve* vp = new CPrvekPatyVetve;
    vp->Typ = 131;
    vp->Ident = ventil->KatUdaje;
    vp->DN = 15;
    v->Pata.Prvky.Array.Add(vp);
    for (bool cirkulacni : { false, true })
    {
        CUsek* u = PridejUsek(*v, cirkulacni, 1);
        u->IdentTrubky = trubka->KatUdaje;
        u->DN = 20;
        u->L = 10.0;
        u->IdentIzolace = izolace->KatUdaje;
        u->IdRadyIzolace = 4;
        u->IdRadkuIzolace = 2;
        u->Ventil = new CVentil;
        u->Ventil->Usek = u;
        u->Ventil->KatUdaje = (cirkulacni ? zpatecni : ventil)->KatUdaje;
        u->Ventil->DN = 15;
    }
    uloha.LinkKUZak();
    EXPECT_EQ(v->TypTrubky, trubka);
    ASSERT_EQ(v->Izolace.Count, 1);  // the entry without a catalogue item is dropped
    EXPECT_EQ(v->Izolace.Array.At(0)->Izolace, izolace);
    EXPECT_EQ(vp->TypVentilu, ventil);
    EXPECT_EQ(vp->RadekVentilu, v15);
    const CUsek* t = v->UsekyT.Array.At(0);
    EXPECT_EQ(t->DNTrubky, dn20);
    EXPECT_EQ(t->RozmerIzolace, radek);
    EXPECT_EQ(t->RadaIzolace, rada);
    EXPECT_EQ(t->Ventil->Radek, v15);
    EXPECT_EQ(uloha.JeTrubkaPouzitaVeVetvi(trubka), 1);
    EXPECT_EQ(uloha.JeIzolacePouzitaVeVetvi(izolace), 1);

    uloha.SpocitejMaterial(0);
    EXPECT_DOUBLE_EQ(dn20->Delka, 20.0);
    EXPECT_DOUBLE_EQ(radek->Mnozstvi, 20.0);
    EXPECT_EQ(v15->Pocet, 2);  // the supply valve and the foot's balancing valve
    EXPECT_EQ(ventil->PouzitBezDN, 1);
    // The return section's valve is counted, but does not mark its type used.
    EXPECT_EQ(z15->Pocet, 1);
    EXPECT_EQ(zpatecni->PouzitBezDN, 0);
    // Only branches marked for printing.
    v->Tisk = 0;
    uloha.SpocitejMaterial(1);
    EXPECT_EQ(dn20->Delka, 0.0);
    EXPECT_EQ(v15->Pocet, 0);
}

TEST_F(Uloha_, ColdestBranchAndAmbientTemperature)
{
    CUloha uloha;
    uloha.to = 20.0;
    double teploty[] = { 50.0, 48.0, 48.0 };
    CVetev* vetve[3];
    for (int i = 0; i < 3; i++)
    {
        CVetev* v = new CVetev;
        v->Cislo = i + 1;
        v->Stav |= CVetev::StavPripojena;
        uloha.SeznamVetvi.Array.Add(v);
        PridejUsek(*v, false, 1)->tk = teploty[i];
        vetve[i] = v;
    }
    // Equal lowest temperatures: the earlier branch.
    EXPECT_EQ(uloha.Dej_NejstudenejsiVetev(), vetve[1]);
    EXPECT_EQ(uloha.Dej_NejteplejsiVetev(), vetve[0]);
    // A branch that is not connected is no end branch.
    vetve[1]->Stav = 0;
    EXPECT_EQ(uloha.Dej_NejstudenejsiVetev(), vetve[2]);

    CUsek* vlastni = vetve[0]->UsekyT.Array.At(0);
    vlastni->tOkoli = 18.0;
    vetve[1]->UsekyT.Array.At(0)->tOkoli = 20.0;
    uloha.NastavTeplotuOkoli(15.0, 1);
    EXPECT_DOUBLE_EQ(vlastni->tOkoli, 18.0);
    EXPECT_DOUBLE_EQ(vetve[1]->UsekyT.Array.At(0)->tOkoli, 15.0);
    EXPECT_DOUBLE_EQ(uloha.to, 15.0);
    vlastni->tOkoli = NoValue;
    EXPECT_DOUBLE_EQ(vlastni->Dej_tOkoli(), 15.0);
}

}  // namespace

namespace {

// A size of DN 15 with two rows of table A: settings 1 and 2 with the given kvs.
CDNVentilu* VelikostSRadky(CKUVentilu& typ, int cislo, int index, double kv1, double kv2)
{
    CDNVentilu* r = new CDNVentilu;
    r->Cislo = cislo;
    r->DN = 15;
    r->IndexDN = index;
    r->Vlastnik = &typ;
    for (int i = 0; i < 2; i++)
    {
        CNastA* a = new CNastA;
        a->Cislo = i + 1;
        a->Nastaveni = i + 1;
        a->kv = i == 0 ? kv1 : kv2;
        r->NastA.Array.Add(a);
    }
    typ.DNy.Array.Add(r);
    return r;
}

TEST_F(Uloha_, SectionValvePresettingWalksTheVariantsOfItsDN)
{
    CVetev v;
    v.Cislo = 4;
    v.Hustota = 1000.0;
    CUsek* u = PridejUsek(v, false, 2);
    u->M = 100.0;
    u->Pvl = 4000;  // kv 0.5 wanted: 100 · 100² / (1000 · 0.25)
    CKUVentilu typ;
    typ.Kod = 120;
    CDNVentilu* v0 = VelikostSRadky(typ, 1, 0, 0.1, 0.2);
    VelikostSRadky(typ, 2, 1, 0.2, 0.4);
    CDNVentilu* v2 = VelikostSRadky(typ, 3, 2, 0.3, 0.6);
    // A third row, so that the chosen row of variant 2 is not its last.
    CNastA* treti = new CNastA;
    treti->Cislo = 3;
    treti->Nastaveni = 3.0;
    treti->kv = 0.9;
    v2->NastA.Array.Add(treti);
    u->Ventil = new CVentil;
    u->Ventil->Usek = u;
    u->Ventil->Typ = &typ;
    u->Ventil->DN = 15;
    u->Ventil->Radek = v0;
    BoxRecorder boxy;
    u->Ventil->UrciNastaveni();
    EXPECT_EQ(u->Ventil->IndexDN, 2);
    EXPECT_EQ(u->Ventil->Radek, v2);
    EXPECT_DOUBLE_EQ(u->Ventil->Nastaveni, 2.0);
    EXPECT_DOUBLE_EQ(u->Ventil->kv, 0.6);
    EXPECT_STREQ(u->Ventil->Znacka, "");
    EXPECT_EQ(u->Ventil->dp, 2778);  // 100 · 100² / (1000 · 0.36)
    EXPECT_TRUE(boxy.Texts().empty());

    // Without a variant 0 of the DN the valve is reported once and loses its size.
    typ.DNy.Array.Delete(0);
    u->Ventil->IndexDN = 1;
    u->Ventil->Radek = typ.Dej_DN(15, 1);
    u->Ventil->UrciNastaveni();
    ASSERT_EQ(boxy.Texts().size(), 1u);
    EXPECT_EQ(boxy.Texts()[0], "V ůseku 2 větve 4 je chybně zadany ventil.\n Ma-li DN vice indexu, pak musi začínat indexem 0");
    EXPECT_EQ(u->Ventil->Radek, nullptr);
    u->Ventil->UrciNastaveni();
    EXPECT_EQ(boxy.Texts().size(), 1u);
}

TEST_F(Uloha_, FixedSettingOfASectionValve)
{
    CVetev v;
    v.Hustota = 1000.0;
    CUsek* u = PridejUsek(v, false, 1);
    u->M = 1000.0;
    CKUVentilu typ;
    typ.Kod = 129;
    CDNVentilu* r = VelikostSRadky(typ, 1, 0, 1.0, 3.0);
    r->CinnyTlak = 2;
    u->Ventil = new CVentil;
    u->Ventil->Usek = u;
    u->Ventil->Typ = &typ;
    u->Ventil->Radek = r;
    u->Ventil->FixNastaveni = 1;
    u->Ventil->Nastaveni = 1.5;
    u->Ventil->UrciNastaveni();
    // kv 2 at setting 1.5; 100 · 1000² / (1000 · 4) = 25,000 Pa plus the fixed 2 kPa.
    EXPECT_DOUBLE_EQ(u->Ventil->kv, 2.0);
    EXPECT_EQ(u->Ventil->dp, 27000);
    // A kv of 0 leaves no pressure loss.
    typ.Kod = 126;
    u->Ventil->kv = 0.0;
    u->Ventil->UrciNastaveni();
    EXPECT_EQ(u->Ventil->dp, 0);
}

}  // namespace

namespace {

// A valve of kind 129 (continuous presetting) whose kv runs from kvMin at setting 1 to kvMax
// at setting 4: within that range its loss is exactly the pressure it is asked to take up.
CDNVentilu* SpojityVentil(CKUVentilu& typ, double kvMin, double kvMax)
{
    typ.Kod = 129;
    CDNVentilu* r = new CDNVentilu;
    r->DN = 15;
    r->Vlastnik = &typ;
    for (int i = 0; i < 2; i++)
    {
        CNastA* a = new CNastA;
        a->Cislo = i + 1;
        a->Nastaveni = i == 0 ? 1.0 : 4.0;
        a->kv = i == 0 ? kvMin : kvMax;
        r->NastA.Array.Add(a);
    }
    typ.DNy.Array.Add(r);
    return r;
}

struct RegulacniSpoj
{
    CVetev vetev;
    CUsek* usek;
    CKUVentilu typ1, typ2;
    RegulacniSpoj(double kvMin2)
    {
        vetev.Hustota = 1000.0;
        vetev.tw1 = 55.0;
        vetev.dt = 5.0;
        usek = PridejUsek(vetev, false, 1);
        usek->M = 100.0;
        usek->DTRS = 20000;
        usek->RegSpot = new CRegSpot;
        usek->RegSpot->Usek = usek;
        usek->RegSpot->Typ[0] = &typ1;
        usek->RegSpot->Radek[0] = SpojityVentil(typ1, 0.1, 5.0);
        usek->RegSpot->Typ[1] = &typ2;
        usek->RegSpot->Radek[1] = SpojityVentil(typ2, kvMin2, 5.0);
    }
};

TEST_F(Uloha_, RegulationElementSharesTheAvailablePressure)
{
    DodavatelKapalin predchozi = NastavDodavateleKapalin(VodaZKatalogu);
    CUloha uloha;
    NastavDodavateleKapalin(predchozi);
    // 2.RP works at the density behind the appliance: water at 55 − 5 = 50 °C.
    const double ro2 = uloha.Kapalina.DejHustotu(50.0);

    // Both free: 1.RP takes half of 20,000 Pa (within the limit of 10,000), 2.RP the rest.
    RegulacniSpoj a(0.1);
    a.usek->RegSpot->UrciNastaveni();
    EXPECT_EQ(a.usek->RegSpot->dp[0], 10000);
    EXPECT_NEAR(a.usek->RegSpot->dp[1], 10000, 1);
    EXPECT_NEAR(a.usek->RegSpot->kv[1], sqrt(100.0 / (10000.0 * ro2)) * 100.0, 1e-9);

    // 2.RP cannot take up its share (its smallest kv 0.5 loses 4,000 Pa at most at 1000
    // kg/m³): without a limit 1.RP is preset again for 20,000 − 2.RP's loss.
    RegulacniSpoj b(0.5);
    b.usek->RegSpot->LimitRP1 = 0;
    b.usek->RegSpot->UrciNastaveni();
    const int dp2 = b.usek->RegSpot->dp[1];
    EXPECT_STREQ(b.usek->RegSpot->Znacka[1], "D");
    EXPECT_EQ(dp2, Dej_dpKv(0.5, 100.0, ro2));
    EXPECT_NEAR(b.usek->RegSpot->dp[0], 20000 - dp2, 1);
    // With the limit the second pass is capped at 10,000.
    RegulacniSpoj c(0.5);
    c.usek->RegSpot->UrciNastaveni();
    EXPECT_EQ(c.usek->RegSpot->dp[0], 10000);

    // 2.RP fixed with a loss above DTRS: 1.RP is preset for 0 Pa, fully open.
    RegulacniSpoj d(0.1);
    d.usek->RegSpot->FixNastaveni[1] = 1;
    d.usek->RegSpot->Nastaveni[1] = 1.0;  // kv 0.1: far more than 20,000 Pa at 100 kg/h
    d.usek->RegSpot->UrciNastaveni();
    EXPECT_STREQ(d.usek->RegSpot->Znacka[1], "F");
    EXPECT_GT(d.usek->RegSpot->dp[1], 20000);
    EXPECT_DOUBLE_EQ(d.usek->RegSpot->Nastaveni[0], 4.0);
    EXPECT_STREQ(d.usek->RegSpot->Znacka[0], "H");

    // 1.RP of kind 169 is evaluated for its flow alone and never preset for DTRS.
    RegulacniSpoj e(0.1);
    e.typ1.Kod = 169;
    CNastC* radek = new CNastC;
    radek->Prutok = 50.0;  // l/h: 100 kg/h lies above it
    radek->dpMin = 3.0;
    e.usek->RegSpot->Radek[0]->NastC.Array.Add(radek);
    e.usek->RegSpot->UrciNastaveni();
    EXPECT_EQ(e.usek->RegSpot->dp[0], 3000);
    EXPECT_STREQ(e.usek->RegSpot->Znacka[0], "?");
    EXPECT_NEAR(e.usek->RegSpot->dp[1], 17000, 1);
    EXPECT_EQ(e.vetev.Stav & CVetev::StavMimoRozsah, 0u);
}

}  // namespace

namespace {

TEST_F(Uloha_, RenumberingABranch)
{
    // Supply chain 7 → 3 → 9 and return chain 5 → 8 → 2 become 3, 2, 1 from the foot out.
    CVetev v;
    int cisla[] = { 7, 3, 9 }, predchozi[] = { 0, 7, 3 };
    int cislaC[] = { 5, 8, 2 }, predchoziC[] = { 0, 5, 8 };
    for (int i = 0; i < 3; i++)
    {
        CUsek* t = PridejUsek(v, false, cisla[i]);
        t->CisloPredchozi = predchozi[i];
        CUsek* c = PridejUsek(v, true, cislaC[i]);
        c->CisloPredchozi = predchoziC[i];
    }
    BoxRecorder boxy;
    v.PrecislujVetev();
    EXPECT_TRUE(boxy.Texts().empty());
    for (int i = 0; i < 3; i++)
    {
        EXPECT_EQ(v.UsekyT.Array.At(i)->Cislo, 3 - i);
        EXPECT_EQ(v.UsekyC.Array.At(i)->Cislo, 3 - i);
    }
    EXPECT_EQ(v.UsekyT.Array.At(2)->CisloPredchozi, 2);
    EXPECT_EQ(v.UsekyT.Array.At(2)->Predchozi, v.UsekyT.Array.At(1));

    // Two start sections on the supply side: reported, numbers kept, both shown in bold.
    CVetev dva;
    PridejUsek(dva, false, 4);
    PridejUsek(dva, false, 6);
    PridejUsek(dva, true, 1);
    dva.PrecislujVetev();
    ASSERT_EQ(boxy.Texts().size(), 1u);
    EXPECT_EQ(boxy.Texts()[0], "Sekce přívodů má více konců.\nKoncové úseky jsou zobrazeny tučně.");
    EXPECT_EQ(dva.UsekyT.Array.At(0)->Cislo, 4);
    EXPECT_EQ(dva.UsekyT.Array.At(1)->Cislo, 6);
    EXPECT_EQ(dva.UsekyT.Array.At(0)->Zvyrazneni + dva.UsekyT.Array.At(1)->Zvyrazneni, 2);

    // Supply sections without return sections: the supply side is renumbered, then traced.
    CVetev bezZpatecek;
    PridejUsek(bezZpatecek, false, 9);
    tracecapture::Take();
    bezZpatecek.PrecislujVetev();
    EXPECT_EQ(bezZpatecek.UsekyT.Array.At(0)->Cislo, 1);
    EXPECT_NE(tracecapture::Take().find("PrecislujVetev - tohle by nemelo nastat"), std::string::npos);
}

}  // namespace
