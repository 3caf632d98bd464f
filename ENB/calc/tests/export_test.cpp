// The export record for the host: the state after preparation and the fields as the host
// reads them by their byte offsets.
#include <string.h>

#include "ExportHPB.h"
#include "enb_test_util.h"

namespace {

using enbtest::EnbTest;

class Export : public EnbTest {};

template <class T>
T Cti(const void* zaznam, int offset)
{
    T hodnota;
    memcpy(&hodnota, static_cast<const char*>(zaznam) + offset, sizeof(T));
    return hodnota;
}

const char* Text(const void* zaznam, int offset) { return static_cast<const char*>(zaznam) + offset; }

TEST_F(Export, PreparedRecord)
{
    CXKEB_HPB z;
    EXPECT_EQ(z.Verze, 6);
    EXPECT_EQ(z.StavajiciStav, 1);
    EXPECT_EQ(z.Radky1.Count, 0);
    z.Priprav("C:\\zakazky\\dum.enb");
    EXPECT_EQ(Cti<int>(&z, 0), 6);
    EXPECT_STREQ(Text(&z, 4), "C:\\zakazky\\dum.enb");
    EXPECT_EQ(Cti<int>(&z, 664), 1);
    ASSERT_EQ(z.Radky1.Count, 6);
    ASSERT_EQ(z.Radky2.Count, 4);
    ASSERT_EQ(z.Radky3.Count, 2);
    EXPECT_EQ(z.Energonositele.Count, 0);
    for (int i = 0; i < 6; i++)
    {
        EXPECT_EQ(z.Radky1[i]->Radek, i + 1);
        EXPECT_EQ(z.Radky1[i]->DodanaHB, 0.0);
        EXPECT_STREQ(z.Radky1[i]->Trida, "");
    }
    EXPECT_EQ(z.Radky2[3]->Radek, 4);
    EXPECT_EQ(z.Radky3[1]->Radek, 2);
    CXKEB_Energonositel e;
    EXPECT_EQ(e.Energonositel, -1);
    EXPECT_EQ(e.Vyroba, 0.0);
}

TEST_F(Export, TextsAreCutAndTerminated)
{
    CXKEB_HPB z;
    char dlouhy[400];
    memset(dlouhy, 'x', sizeof(dlouhy) - 1);
    dlouhy[sizeof(dlouhy) - 1] = '\0';
    z.Priprav(dlouhy);
    EXPECT_EQ(strlen(z.NazevSouboru), 259u);
    CXKEB_HPB::Kopiruj(z.Varianta, sizeof(z.Varianta), dlouhy);
    EXPECT_EQ(strlen(z.Varianta), 29u);
    EXPECT_EQ(Cti<int>(&z, 264), 0);  // the next field is untouched
    CXKEB_HPB::Kopiruj(z.CelkovaPrE, sizeof(z.CelkovaPrE), nullptr);
    EXPECT_STREQ(z.CelkovaPrE, "");
}

// Everything the page writes comes back at the offsets the host reads; a second preparation
// returns the record to its first state.
TEST_F(Export, RoundTripThroughOffsets)
{
    CXKEB_HPB z;
    z.Priprav("dum.enb");
    z.VariantaVypoctu = 8;
    z.VypocetNZEB = 1;
    z.Hodnoceni2015 = 1;
    CXKEB_HPB::Kopiruj(z.DruhBudovy, sizeof(z.DruhBudovy), "BD bytový dům");
    CXKEB_HPB::Kopiruj(z.ZmenaBudovy, sizeof(z.ZmenaBudovy), "Nová budova");
    CXKEB_HPB::Kopiruj(z.CelkovaPrE, sizeof(z.CelkovaPrE), "12345 kWh/rok.");
    z.SplnujeNZEB = 1;
    z.VypocetNZU = 1;
    z.StavajiciStav = 0;
    CXKEB_HPB::Kopiruj(z.CisloZadosti, sizeof(z.CisloZadosti), "NZU-42");
    z.PlochaAE = 250.5;
    z.Objem = 900.0;
    z.PlochaObalky = 610.25;
    z.Skupiny[2].Zateplena = 80.0;
    z.Skupiny[4].Pamatkova = 12.5;
    z.Radky1[2]->DodanaHB = 3210.0;
    CXKEB_HPB::Kopiruj(z.Radky1[2]->Trida, 8, "C");
    z.Radky2[1]->RB2015 = 777.0;
    z.Radky3[0]->Pomer = 0.6;
    CXKEB_Energonositel* e = new CXKEB_Energonositel;
    e->Energonositel = 5;
    e->FaktorCelkovy = 3.2;
    e->FaktorNeobnovitelny = 3.0;
    e->Osvetleni = 1500.0;
    z.Energonositele.Add(e);

    EXPECT_EQ(Cti<int>(&z, 264), 8);
    EXPECT_EQ(Cti<int>(&z, 272), 1);
    EXPECT_EQ(Cti<int>(&z, 276), 1);
    EXPECT_STREQ(Text(&z, 280), "BD bytový dům");
    EXPECT_STREQ(Text(&z, 295), "Nová budova");
    EXPECT_STREQ(Text(&z, 425), "12345 kWh/rok.");
    EXPECT_EQ(Cti<int>(&z, 560), 1);
    EXPECT_EQ(Cti<int>(&z, 660), 1);
    EXPECT_EQ(Cti<int>(&z, 664), 0);
    EXPECT_STREQ(Text(&z, 668), "NZU-42");
    EXPECT_EQ(Cti<double>(&z, 688), 250.5);
    EXPECT_EQ(Cti<double>(&z, 696), 900.0);
    EXPECT_EQ(Cti<double>(&z, 704), 610.25);
    EXPECT_EQ(Cti<double>(&z, 712 + 16 * 2), 80.0);
    EXPECT_EQ(Cti<double>(&z, 720 + 16 * 4), 12.5);

    // The lists as the host sees them: a pointer list at its offset, rows by their layout.
    const TIndirectArray<CXKEB_HPB_G1>* g1 =
        reinterpret_cast<const TIndirectArray<CXKEB_HPB_G1>*>(Text(&z, 564));
    ASSERT_EQ(g1->Count, 6);
    EXPECT_EQ(Cti<int>(g1->At(2), 0), 3);
    EXPECT_EQ(Cti<double>(g1->At(2), 80), 3210.0);
    EXPECT_STREQ(Text(g1->At(2), 104), "C");
    const TIndirectArray<CXKEB_HPB_G2>* g2 =
        reinterpret_cast<const TIndirectArray<CXKEB_HPB_G2>*>(Text(&z, 596));
    EXPECT_EQ(Cti<double>(g2->At(1), 96), 777.0);
    const TIndirectArray<CXKEB_HPB_G3>* g3 =
        reinterpret_cast<const TIndirectArray<CXKEB_HPB_G3>*>(Text(&z, 628));
    EXPECT_EQ(Cti<double>(g3->At(0), 88), 0.6);
    const TIndirectArray<CXKEB_Energonositel>* en =
        reinterpret_cast<const TIndirectArray<CXKEB_Energonositel>*>(Text(&z, 792));
    ASSERT_EQ(en->Count, 1);
    EXPECT_EQ(Cti<int>(en->At(0), 0), 5);
    EXPECT_EQ(Cti<double>(en->At(0), 8), 3.2);
    EXPECT_EQ(Cti<double>(en->At(0), 16), 3.0);
    EXPECT_EQ(Cti<double>(en->At(0), 56), 1500.0);

    z.Priprav("jiny.enb");
    EXPECT_EQ(Cti<int>(&z, 264), 0);
    EXPECT_STREQ(Text(&z, 280), "");
    EXPECT_EQ(Cti<int>(&z, 664), 1);
    EXPECT_EQ(Cti<double>(&z, 688), 0.0);
    EXPECT_EQ(Cti<double>(&z, 712 + 16 * 2), 0.0);
    EXPECT_EQ(z.Energonositele.Count, 0);
    ASSERT_EQ(z.Radky1.Count, 6);
    EXPECT_EQ(z.Radky1[2]->DodanaHB, 0.0);
    EXPECT_STREQ(z.NazevSouboru, "jiny.enb");
}

}  // namespace
