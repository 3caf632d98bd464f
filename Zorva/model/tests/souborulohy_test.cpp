// The signature check of job files: the mode of the program against the signature's prefix,
// and its format number against the program's own.
#include <stdio.h>

#include <string>

#include "CallStack.h"
#include "Globals.h"
#include "RegistraceUlohy.h"
#include "SouborUlohy.h"
#include "Uloha.h"
#include "ZamekSouboru.h"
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

// The lock file of an opened job: its text, gone when its holder closes it, and a second
// opener is told who holds the job.
TEST_F(SouborUlohy, LockFileOfAnOpenedJob)
{
    const std::string uloha = PathOf("zamek.zvw");
    const std::string zamek = PathOf("zamek.lockzv");
    WriteBytes(uloha, Bytes{1, 2, 3});
    DeleteFileA(zamek.c_str());

    HANDLE h = ZamkniSoubor(uloha.c_str(), "lockzv");
    ASSERT_NE(h, (HANDLE)NULL);
    HANDLE cteni =
        CreateFileA(zamek.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL,
                    OPEN_EXISTING, 0, NULL);
    ASSERT_NE(cteni, INVALID_HANDLE_VALUE);
    char buffer[512] = {};
    DWORD precteno = 0;
    ReadFile(cteni, buffer, sizeof buffer - 1, &precteno, NULL);
    CloseHandle(cteni);
    const std::string obsah(buffer);
    EXPECT_EQ(obsah.rfind("Název PC: ", 0), 0u) << obsah;
    EXPECT_NE(obsah.find("\r\nJméno uživatele: "), std::string::npos) << obsah;
    EXPECT_EQ(obsah.substr(obsah.size() - 2), "\r\n");

    {
        BoxRecorder boxy;
        EXPECT_EQ(JeSouborZamcen(uloha.c_str(), "lockzv"), 1);
        ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
        EXPECT_EQ(BoxRecorder::Texts()[0],
                  "Soubor:\n" + uloha + "\nje otevřený na:\n" + obsah +
                      "\nPro možnost změny v souboru musí uvedený uživatel zakázku uzavřít a "
                      "zde soubor znovu načíst.");
    }
    CloseHandle(h);
    EXPECT_EQ(GetFileAttributesA(zamek.c_str()), INVALID_FILE_ATTRIBUTES); // deleted on close
    BoxRecorder boxy;
    EXPECT_EQ(JeSouborZamcen(uloha.c_str(), "lockzv"), 0);
    EXPECT_EQ(ZamkniSoubor("bez_pripony", "lockzv"), (HANDLE)NULL);
    EXPECT_EQ(JeSouborZamcen("bez_pripony", "lockzv"), 0);
    EXPECT_TRUE(BoxRecorder::Texts().empty());
}

namespace {

// A job file as the save command writes it: the signature, then the job record of the
// present version (whose body this build keeps empty).
void ZapisUlohu(const std::string& cesta, const char* podpis)
{
    // A new job after the signature, whole.
    CIdStream s;
    EXPECT_TRUE(RegistrujTridyUlohy(s, 0));
    EXPECT_TRUE(s.Open(cesta.c_str(), "wb"));
    EXPECT_TRUE(s.WriteShortString(podpis));
    CUloha u;
    EXPECT_TRUE(s.Put(u));
    EXPECT_TRUE(s.Close2());
}

} // namespace

// Which file each mode reads, by extension and signature, with the message of each refusal.
TEST_F(SouborUlohy, ReaderByModeExtensionAndSignature)
{
    CCallStack zasobnik;
    const struct
    {
        int rezim; // 0 main, 1 drawing, 2 drawing pro
        const char* jmeno;
        const char* podpis;
        int vysledek;
        const char* zprava; // %s: the file's path
    } pripady[] = {
        {0, "a.zvw", "ZV032", 1, nullptr},
        {1, "a.zvw", "ZV032", 0, "Soubor %s není souborem pro program VKR."},
        {0, "b.zvw", "ZV033", 0,
         "Pro načtení souboru %s je třeba vyšší verze programu ZORVA.\nKontaktujte firmu Kalmero"},
        {0, "c.vkp", "VP032", 0,
         "Pro načtení souboru s příponou 'VKP' je třeba spustit program v režimu VKP."},
        {2, "d.vkw", "VW032", 0,
         "Pro načtení souboru s příponou 'VKW' je třeba spustit program v režimu VKR."},
        {1, "e.vkw", "ZV032", 1, nullptr}, // the drawing programs' files: the signature is not tested
        {0, "bezpripony", "ZV032", 0, "Soubor\n%s\nnení archivem programu ZORVA."},
        {0, "f.txt", "ZV032", 0, "Soubor\n%s\nnení archivem programu ZORVA."},
    };
    for (const auto& p : pripady) {
        RezimVykresu = p.rezim >= 1;
        RezimVykresuPud = p.rezim == 2;
        const std::string cesta = PathOf(p.jmeno);
        ZapisUlohu(cesta, p.podpis);
        CUloha u;
        u.SetFileName("puvodni.zvw");
        BoxRecorder boxy;
        EXPECT_EQ(CtiUlohu(cesta.c_str(), &u), p.vysledek) << p.jmeno;
        if (p.zprava) {
            char ocekavana[512];
            snprintf(ocekavana, sizeof ocekavana, p.zprava, cesta.c_str());
            ASSERT_EQ(BoxRecorder::Texts().size(), 1u) << p.jmeno;
            EXPECT_EQ(BoxRecorder::Texts()[0], ocekavana);
        } else {
            EXPECT_TRUE(BoxRecorder::Texts().empty()) << p.jmeno;
            EXPECT_NE(ZamekUlohy, (HANDLE)NULL);
            const std::string vlastni = p.rezim == 0 ? ".zvw" : ".vkw";
            EXPECT_EQ(std::string(u.ArchivniJmeno), cesta.substr(0, cesta.rfind('.')) + vlastni);
        }
        if (ZamekUlohy)
            CloseHandle(ZamekUlohy);
        ZamekUlohy = NULL;
    }

    RezimVykresu = RezimVykresuPud = 0;
    BoxRecorder boxy;
    CUloha u;
    const std::string chybi = PathOf("neni.zvw");
    EXPECT_EQ(CtiUlohu(chybi.c_str(), &u), 0);
    ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
    EXPECT_EQ(BoxRecorder::Texts()[0],
              "Nepodařilo se otevřít soubor:\n" + chybi + "\nChyba při otevírání souboru");
    EXPECT_STREQ(u.ArchivniJmeno, "");
}

namespace {
int zapisDoSelhani = -1; // writes left before the injected fault; -1: none
size_t ZapisSeSelhanim(const void* data, size_t size, size_t count, FILE* file)
{
    if (zapisDoSelhani == 0)
        return 0;
    if (zapisDoSelhani > 0)
        zapisDoSelhani--;
    return fwrite(data, size, count, file);
}
} // namespace

// A save that fails at any of its writes leaves the previous file as it was, byte for byte,
// and says so; without a fault the file holds the signature and the job.
TEST_F(SouborUlohy, FailedSaveKeepsThePreviousFile)
{
    CCallStack zasobnik;
    const std::string cesta = PathOf("ulozena.zvw");
    const Bytes stary = {'s', 't', 'a', 'r', 'y', 0, 1, 2};
    CUloha u;
    IdStreamWriteFunction puvodni = SetIdStreamWriteFunction(ZapisSeSelhanim);
    int selhani = 0;
    for (int k = 0; k < 5000; k++) {
        WriteBytes(cesta, stary);
        zapisDoSelhani = k;
        BoxRecorder boxy;
        const int ok = UlozUlohu(cesta.c_str(), &u);
        if (ok) {
            EXPECT_TRUE(BoxRecorder::Texts().empty());
            break; // k writes were enough: every shorter run failed
        }
        selhani++;
        EXPECT_EQ(ReadBytes(cesta), stary) << k;
        ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
        EXPECT_EQ(BoxRecorder::Texts()[0].rfind("Nepodařilo se uložit soubor:\n" + cesta + "\n", 0), 0u);
    }
    zapisDoSelhani = -1;
    SetIdStreamWriteFunction(puvodni);
    EXPECT_GT(selhani, 0);
    const Bytes novy = ReadBytes(cesta);
    ASSERT_GE(novy.size(), 6u);
    EXPECT_EQ(std::string(novy.begin(), novy.begin() + 6), std::string("\x05ZV032"));

    // The locked job and a name too short are declined without a save.
    UlohaZamcena = 1;
    EXPECT_EQ(UlozUlohu(cesta.c_str(), &u), 0);
    UlohaZamcena = 0;
    EXPECT_EQ(UlozUlohu("a.zv", &u), 0);
}

// The error copy is saved under its own name; the job has the faulty-drawing bit only for
// that save.
TEST_F(SouborUlohy, ErrorCopyOfTheJob)
{
    CCallStack zasobnik;
    CUloha u;
    const std::string jmeno = PathOf("vykres.zvw");
    u.SetFileName(jmeno.c_str());
    ASSERT_EQ(UlozChybovouKopii(&u, "Chyba"), 1);
    EXPECT_EQ(u.Priznaky, 256);
    const Bytes kopie = ReadBytes(PathOf("vykres-Chyba.ChybaVKR"));
    ASSERT_GE(kopie.size(), 10u);
    EXPECT_EQ(std::string(kopie.begin(), kopie.begin() + 6), std::string("\x05ZV032"));
    EXPECT_EQ(UlozChybovouKopii(&u, nullptr), 1);
    EXPECT_FALSE(ReadBytes(PathOf("vykres.ChybaVKR")).empty());
}
