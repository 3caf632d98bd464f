// The signature check of job files: the mode of the program against the signature's prefix,
// and its format number against the program's own.
#include <string>

#include "Globals.h"
#include "SouborUlohy.h"
#include "model_test_util.h"

namespace {

class SouborUlohy : public ModelTest
{
protected:
    void TearDown() override
    {
        RezimVykresu = RezimVykresuPud = 0;
        ModelTest::TearDown();
    }
};

} // namespace

TEST_F(SouborUlohy, SignatureAgainstTheModeAndTheFormatNumber)
{
    const char* const hlavni = "Soubor a.zvw není souborem pro program ZORVA.";
    const char* const vykres = "Soubor a.zvw není souborem pro program VKR.";
    const char* const pro = "Soubor a.zvw není souborem pro program VKRP.";
    const char* const novejsi =
        "Pro načtení souboru a.zvw je třeba vyšší verze programu ZORVA.\nKontaktujte firmu Kalmero";
    const struct
    {
        int rezim; // 0 main, 1 drawing, 2 drawing pro
        const char* podpis;
        int vysledek;
        const char* zprava;
    } pripady[] = {
        {0, "ZV032", 1, nullptr},   {0, "ZV033", 0, novejsi}, {0, "ZV031", 1, nullptr},
        {0, "ZVD10", 1, nullptr},   {0, "VW032", 0, hlavni},  {0, "VKR20", 1, nullptr},
        {0, "ZV03200", 0, novejsi}, {1, "VW032", 1, nullptr}, {1, "ZV032", 0, vykres},
        {1, "VP032", 0, vykres},    {2, "VP032", 1, nullptr}, {2, "VW032", 0, pro},
        {2, "VKR20", 1, nullptr},   {0, "", 0, hlavni},
    };
    for (const auto& p : pripady) {
        RezimVykresu = p.rezim >= 1;
        RezimVykresuPud = p.rezim == 2;
        BoxRecorder boxy;
        EXPECT_EQ(KontrolaHlavicky(p.podpis, "a.zvw"), p.vysledek) << p.rezim << " " << p.podpis;
        if (p.zprava) {
            ASSERT_EQ(BoxRecorder::Texts().size(), 1u) << p.podpis;
            EXPECT_EQ(BoxRecorder::Texts()[0], p.zprava) << p.podpis;
        } else
            EXPECT_TRUE(BoxRecorder::Texts().empty()) << p.podpis;
        // Without a file name the refusal is silent (the preview asks so).
        BoxRecorder tiche;
        EXPECT_EQ(KontrolaHlavicky(p.podpis, nullptr), p.vysledek);
        EXPECT_TRUE(BoxRecorder::Texts().empty());
    }
    RezimVykresu = RezimVykresuPud = 0;
    EXPECT_STREQ(PodpisUlohy(), "ZV032");
    RezimVykresu = 1;
    EXPECT_STREQ(PodpisUlohy(), "VW032");
    RezimVykresuPud = 1;
    EXPECT_STREQ(PodpisUlohy(), "VP032");
}
