// Consumers and consumers placed in the floor plan: every stored version (records built here
// byte by byte), copies that keep every field, the resistance forms, the mean temperature
// difference, the search of the reduced temperature difference and the order of lists.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <memory>
#include <sstream>
#include <string>

#include "DataTalvek.h"
#include "Globals.h"
#include "KUTelesa.h"
#include "KlimaSystem.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "commdef.h"
#include "prvky_test_util.h"
#include "str.h"
#include "teleso_test_util.h"

namespace {

class SpotrebicTest : public PrvkyTest
{
protected:
    void SetUp() override
    {
        PrvkyTest::SetUp();
        Uloha->Inicializuj();
    }
    void TearDown() override
    {
        Uloha->Inicializuj();
        PrvkyTest::TearDown();
    }
};

BOOL RegSpotrebic(CIdStream& s)
{
    return RegistrujTridySpotrebice(s, 0);
}
BOOL RegPudorys(CIdStream& s)
{
    return RegistrujTridySpotrebicePudorysu(s, 0);
}

struct Zaznam
{
    unsigned flags = 0x100;
    int typ = 2;
    const char* oznaceni = "S1";
    int cisloSkupiny = 3;
    char pismeno = 'b';
    double M_H = 120.0;
};

// A consumer record of a version, every field distinct.
Bytes Spotrebic(int verze, const Zaznam& z = Zaznam())
{
    Bytes b;
    PutFrame(b, 14400, verze);
    Put32(b, (int)z.flags);
    Put32(b, 7);                                  // idPrvku
    PutKatUdaje(b, 14811, "TELESA.KAT", 1, 2, 3);
    Put32(b, z.cisloSkupiny);
    b.push_back((unsigned char)z.pismeno);
    Put32(b, z.typ);
    PutShortString(b, z.oznaceni);
    PutShortString(b, "Konvektor");
    PutShortString(b, "1.02");
    PutShortString(b, "Kuchyně");
    Put32(b, 1500);                               // Q_H
    PutDouble(b, z.M_H);
    PutDouble(b, 0.25);                           // V
    Put32(b, 0);                                  // jednotkaM
    Put32(b, 1);                                  // jednotkaV
    PutDouble(b, 21.0);                           // ti_H
    PutDouble(b, 70.0);                           // tw1
    PutDouble(b, 15.0);                           // dt_H
    Put32(b, 2);                                  // druhOdporu
    Put32(b, 11);                                 // pomocneCislo2
    Put32(b, 4);                                  // indexHodnoty
    PutDouble(b, 1.6);                            // hodnotaOdporu
    PutDouble(b, 0.75);                           // pomocnaHodnota
    Put32(b, 15);                                 // d
    Put32(b, 3000);                               // dpDef
    PutDouble(b, 200.0);                          // MDef
    if (verze >= 1) Put32(b, 500);                // dpFix
    if (verze >= 2) Put32(b, 42);                 // cislo
    if (verze >= 3) Put32(b, 90);                 // pomocneCislo3
    if (verze >= 4) Put32(b, 12);                 // pomocneCislo
    if (verze >= 5)
    {
        Put32(b, 800);                            // Q_C
        PutDouble(b, 26.0);                       // ti_C
        PutDouble(b, 4.0);                        // dt_C
    }
    if (verze >= 6) PutDouble(b, 0.012);          // objem
    if (verze >= 7) PutDouble(b, 90.0);           // M_C
    return b;
}

Bytes Pudorys(int verze, int typ = 2, const char* oznaceni = "P1", int cisloSkupiny = 3)
{
    Bytes b;
    PutFrame(b, 14410, verze);
    Put32(b, 0x200);
    Put32(b, 55);                                 // idPrvku
    PutKatUdaje(b, 14811, "TELESA.KAT", 4, 5, 6);
    Put32(b, cisloSkupiny);
    b.push_back('c');
    Put32(b, typ);
    PutShortString(b, oznaceni);
    PutShortString(b, "Spec");
    PutShortString(b, "2.01");
    PutShortString(b, "Obývák");
    Put32(b, 2000);                               // Q_H
    PutDouble(b, 20.0);                           // ti_H
    PutDouble(b, 55.0);                           // tw1
    PutDouble(b, 10.0);                           // dt_H
    b.push_back('A');                             // pismenoPripojky
    if (verze >= 1)
    {
        Put32(b, 800);
        PutDouble(b, 25.0);
        PutDouble(b, 3.0);
    }
    if (verze >= 2)
    {
        Put32(b, 0);                              // druhOdporu
        Put32(b, 9);
        Put32(b, 2);
        PutDouble(b, 1.5);
        PutDouble(b, 0.5);
        Put32(b, 20);
        Put32(b, 2500);
        PutDouble(b, 150.0);
        Put32(b, 300);
        PutDouble(b, 0.004);
    }
    return b;
}

std::string Kat(const structKatUdaje& k)
{
    std::ostringstream o;
    o << k.ClassID << "|" << k.Soubor << "|" << k.ModelID << "|" << k.TypID << "|" << k.PolozkaID;
    return o.str();
}

// Every field of a consumer, the references included.
std::string Vypis(const CSpotrebic& s)
{
    std::ostringstream o;
    o.precision(17);
    o << s.flags << ";" << s.idPrvku << ";" << Kat(s.katUdaje) << ";" << s.cisloSkupiny << ";"
      << (int)s.pismenoSkupiny << ";" << s.typ << ";" << s.jednotkaM << ";" << s.V << ";" << s.jednotkaV << ";"
      << s.oznaceni << ";" << s.specifikace << ";" << s.mistnost << ";" << s.popisMistnosti << ";" << s.ti_H
      << ";" << s.ti_C << ";" << s.Q_H << ";" << s.Q_C << ";" << s.pomocneCislo << ";" << s.M_H << ";" << s.M_C
      << ";" << s.objem << ";" << s.tw1 << ";" << s.dt_H << ";" << s.dt_C << ";" << s.d << ";" << s.dpDef << ";"
      << s.MDef << ";" << s.dpFix << ";" << s.druhOdporu << ";" << s.indexHodnoty << ";" << s.pomocneCislo2
      << ";" << s.hodnotaOdporu << ";" << s.pomocnaHodnota << ";" << s.cislo << ";" << s.pomocneCislo3 << ";"
      << (const void*)s.teleso << ";" << (const void*)s.smycka << ";" << (const void*)s.vetev << ";"
      << (const void*)s.panel << ";" << (const void*)s.klimaSystem;
    return o.str();
}

std::string Vypis(const CSpotrebicPudorysu& s)
{
    std::ostringstream o;
    o.precision(17);
    o << s.flags << ";" << s.idPrvku << ";" << Kat(s.katUdaje) << ";" << s.cisloSkupiny << ";"
      << (int)s.pismenoSkupiny << ";" << s.typ << ";" << s.oznaceni << ";" << s.specifikace << ";" << s.mistnost
      << ";" << s.popisMistnosti << ";" << s.ti_H << ";" << s.Q_H << ";" << s.tw1 << ";" << s.dt_H << ";"
      << (int)s.pismenoPripojky << ";" << s.ti_C << ";" << s.Q_C << ";" << s.dt_C << ";" << s.objem << ";" << s.d
      << ";" << s.dpDef << ";" << s.MDef << ";" << s.dpFix << ";" << s.druhOdporu << ";" << s.indexHodnoty << ";"
      << s.pomocneCislo2 << ";" << s.hodnotaOdporu << ";" << s.pomocnaHodnota << ";" << (const void*)s.teleso
      << ";" << (const void*)s.smycka << ";" << (const void*)s.panel << ";" << (const void*)s.klimaSystem;
    return o.str();
}

// ---- stored forms -----------------------------------------------------------------------------

TEST_F(SpotrebicTest, EveryVersionReadsAndMissingFieldsKeepDefaults)
{
    for (int verze = 0; verze <= 7; verze++)
    {
        SCOPED_TRACE(verze);
        CSpotrebic s;
        ASSERT_TRUE(Nacti(Spotrebic(verze), s, RegSpotrebic));
        EXPECT_EQ(s.flags, 0x100u);
        EXPECT_EQ(s.idPrvku, 7);
        EXPECT_EQ(Kat(s.katUdaje), "14811|TELESA.KAT|1|2|3");
        EXPECT_EQ(s.cisloSkupiny, 3);
        EXPECT_EQ(s.pismenoSkupiny, 'b');
        EXPECT_EQ(s.typ, 2u);
        EXPECT_STREQ(s.oznaceni, "S1");
        EXPECT_STREQ(s.specifikace, "Konvektor");
        EXPECT_STREQ(s.mistnost, "1.02");
        EXPECT_STREQ(s.popisMistnosti, "Kuchyně");
        EXPECT_EQ(s.Q_H, 1500);
        EXPECT_EQ(s.M_H, 120.0);
        EXPECT_EQ(s.V, 0.25);
        EXPECT_EQ(s.jednotkaM, 0);
        EXPECT_EQ(s.jednotkaV, 1);
        EXPECT_EQ(s.ti_H, 21.0);
        EXPECT_EQ(s.tw1, 70.0);
        EXPECT_EQ(s.dt_H, 15.0);
        EXPECT_EQ(s.druhOdporu, 2u);
        EXPECT_EQ(s.pomocneCislo2, 11);
        EXPECT_EQ(s.indexHodnoty, 4);
        EXPECT_EQ(s.hodnotaOdporu, 1.6);
        EXPECT_EQ(s.pomocnaHodnota, 0.75);
        EXPECT_EQ(s.d, 15);
        EXPECT_EQ(s.dpDef, 3000);
        EXPECT_EQ(s.MDef, 200.0);
        EXPECT_EQ(s.dpFix, verze >= 1 ? 500 : 0);
        EXPECT_EQ(s.cislo, verze >= 2 ? 42 : 0);
        EXPECT_EQ(s.pomocneCislo3, verze >= 3 ? 90 : 100);
        EXPECT_EQ(s.pomocneCislo, verze >= 4 ? 12 : 0);
        EXPECT_EQ(s.Q_C, verze >= 5 ? 800 : 50);
        EXPECT_EQ(s.ti_C, verze >= 5 ? 26.0 : Uloha->toChlazeni);
        EXPECT_EQ(s.dt_C, verze >= 5 ? 4.0 : 2.0);
        EXPECT_EQ(s.objem, verze >= 6 ? 0.012 : 0.0);
        EXPECT_EQ(s.M_C, verze >= 7 ? 90.0 : NoValue);
        EXPECT_EQ(s.teleso, nullptr);
        EXPECT_EQ(s.usek, nullptr);
    }
}

TEST_F(SpotrebicTest, CurrentVersionWritesBackByteForByte)
{
    const Bytes zaznam = Spotrebic(7);
    CSpotrebic s;
    ASSERT_TRUE(Nacti(zaznam, s, RegSpotrebic));
    EXPECT_EQ(Zapis(s, RegSpotrebic), zaznam);

    // A new consumer goes out with its defaults (no value as the no-value number).
    CSpotrebic novy;
    CSpotrebic zpet;
    ASSERT_TRUE(Nacti(Zapis(novy, RegSpotrebic), zpet, RegSpotrebic));
    EXPECT_EQ(Vypis(zpet), Vypis(novy));
}

TEST_F(SpotrebicTest, LoadConvertsLabelsGroupsAndCoolingFlows)
{
    struct Pripad
    {
        int typ;
        const char* ulozene;
        const char* nactene;
    } pripady[] = {
        {6, "Sm1", "sm1/f1"},                          // a loop gets its first part
        {6, "Sm1/F2", "sm1/f2"},                       // already with a part: only lower case
        {6, "ABCDEFGHIJKLMNOPQRS", "abcdefghijklmnopqrs/"}, // 19 characters: only the '/' fits
        {1, "R-01A", "r-01a"},                         // radiator: lower case
        {2, "Kotel", "Kotel"},                         // entered consumer keeps its case
    };
    for (const Pripad& p : pripady)
    {
        SCOPED_TRACE(p.ulozene);
        Zaznam z;
        z.typ = p.typ;
        z.oznaceni = p.ulozene;
        CSpotrebic s;
        ASSERT_TRUE(Nacti(Spotrebic(7, z), s, RegSpotrebic));
        EXPECT_STREQ(s.oznaceni, p.nactene);
    }

    for (int cislo : {800, 801})
    {
        Zaznam z;
        z.cisloSkupiny = cislo;
        z.pismeno = 'a';
        CSpotrebic s;
        ASSERT_TRUE(Nacti(Spotrebic(3, z), s, RegSpotrebic));
        EXPECT_EQ(s.pismenoSkupiny, cislo == 800 ? 'a' : 0) << cislo;
    }

    // A flow-given consumer that only cools kept its flow in M_H before version 7.
    Zaznam z;
    z.typ = 3;
    z.flags = 0x200;
    z.M_H = 120.0;
    for (int verze : {5, 6, 7})
    {
        SCOPED_TRACE(verze);
        CSpotrebic s;
        ASSERT_TRUE(Nacti(Spotrebic(verze, z), s, RegSpotrebic));
        if (verze == 7)
        {
            EXPECT_EQ(s.M_H, 120.0);
            EXPECT_EQ(s.M_C, 90.0);
        }
        else
        {
            EXPECT_EQ(s.M_C, 120.0);
            EXPECT_EQ(s.M_H, NoValue);
        }
    }
}

TEST_F(SpotrebicTest, RecordThatEndsEarlyLeavesDefaultsAndFails)
{
    Bytes zaznam = Spotrebic(7);
    zaznam.resize(zaznam.size() - 4);
    CSpotrebic s;
    s.Q_H = 999;
    EXPECT_FALSE(Nacti(zaznam, s, RegSpotrebic));
    EXPECT_EQ(Vypis(s), Vypis(CSpotrebic()));

    Bytes pud = Pudorys(2);
    pud.resize(pud.size() - 3);
    CSpotrebicPudorysu p;
    EXPECT_FALSE(Nacti(pud, p, RegPudorys));
    EXPECT_EQ(Vypis(p), Vypis(CSpotrebicPudorysu()));
}

TEST_F(SpotrebicTest, PlanConsumerVersionsReadAndCurrentWritesBack)
{
    for (int verze = 0; verze <= 2; verze++)
    {
        SCOPED_TRACE(verze);
        CSpotrebicPudorysu p;
        ASSERT_TRUE(Nacti(Pudorys(verze), p, RegPudorys));
        EXPECT_EQ(p.flags, 0x200u);
        EXPECT_EQ(p.idPrvku, 55);
        EXPECT_EQ(Kat(p.katUdaje), "14811|TELESA.KAT|4|5|6");
        EXPECT_EQ(p.pismenoSkupiny, 'c');
        EXPECT_STREQ(p.oznaceni, "P1");
        EXPECT_STREQ(p.popisMistnosti, "Obývák");
        EXPECT_EQ(p.Q_H, 2000);
        EXPECT_EQ(p.ti_H, 20.0);
        EXPECT_EQ(p.tw1, 55.0);
        EXPECT_EQ(p.dt_H, 10.0);
        EXPECT_EQ(p.pismenoPripojky, 'A');
        EXPECT_EQ(p.Q_C, verze >= 1 ? 800 : 50);
        EXPECT_EQ(p.ti_C, verze >= 1 ? 25.0 : NoValue);
        EXPECT_EQ(p.dt_C, verze >= 1 ? 3.0 : NoValue);
        EXPECT_EQ(p.druhOdporu, verze >= 2 ? 0u : 3u);
        EXPECT_EQ(p.pomocneCislo2, verze >= 2 ? 9 : 0);
        EXPECT_EQ(p.indexHodnoty, verze >= 2 ? 2 : 1);
        EXPECT_EQ(p.hodnotaOdporu, verze >= 2 ? 1.5 : NoValue);
        EXPECT_EQ(p.pomocnaHodnota, verze >= 2 ? 0.5 : NoValue);
        EXPECT_EQ(p.d, verze >= 2 ? 20 : -1);
        EXPECT_EQ(p.dpDef, verze >= 2 ? 2500 : -1);
        EXPECT_EQ(p.MDef, verze >= 2 ? 150.0 : NoValue);
        EXPECT_EQ(p.dpFix, verze >= 2 ? 300 : 0);
        EXPECT_EQ(p.objem, verze >= 2 ? 0.004 : 0.0);
    }
    const Bytes zaznam = Pudorys(2);
    CSpotrebicPudorysu p;
    ASSERT_TRUE(Nacti(zaznam, p, RegPudorys));
    EXPECT_EQ(Zapis(p, RegPudorys), zaznam);

    // Loop labels load in lower case without a part added; group 801 loses its letter.
    CSpotrebicPudorysu smycka;
    ASSERT_TRUE(Nacti(Pudorys(0, 6, "Sm2", 801), smycka, RegPudorys));
    EXPECT_STREQ(smycka.oznaceni, "sm2");
    EXPECT_EQ(smycka.pismenoSkupiny, 0);
    CSpotrebicPudorysu zadany;
    ASSERT_TRUE(Nacti(Pudorys(0, 2, "Kotel", 800), zadany, RegPudorys));
    EXPECT_STREQ(zadany.oznaceni, "Kotel");
    EXPECT_EQ(zadany.pismenoSkupiny, 'c');
}

// ---- copies -----------------------------------------------------------------------------------

TEST_F(SpotrebicTest, CopiesKeepEveryField)
{
    CSpotrebic s;
    ASSERT_TRUE(Nacti(Spotrebic(7), s, RegSpotrebic));
    CKlimaSystem okruh;
    CPanel panel;
    s.klimaSystem = &okruh;
    s.panel = &panel;
    s.dt_red = 12.5;

    CSpotrebic kopie(s);
    EXPECT_EQ(Vypis(kopie), Vypis(s));
    EXPECT_EQ(kopie.dt_red, NoValue);
    CSpotrebic prirazeni;
    prirazeni = s;
    EXPECT_EQ(Vypis(prirazeni), Vypis(s));

    // The undo copy leaves the emitters out and keeps every value.
    KopieUndo = 1;
    CSpotrebic zpet(s);
    KopieUndo = 0;
    CSpotrebic bezOdkazu(s);
    bezOdkazu.klimaSystem = nullptr;
    bezOdkazu.panel = nullptr;
    EXPECT_EQ(Vypis(zpet), Vypis(bezOdkazu));
    s.klimaSystem = nullptr;
    s.panel = nullptr;
    kopie.klimaSystem = prirazeni.klimaSystem = nullptr;
    kopie.panel = prirazeni.panel = nullptr;
}

TEST_F(SpotrebicTest, PlanConsumerCopyKeepsVolumeResistanceAndPanelLinks)
{
    CSpotrebicPudorysu p;
    ASSERT_TRUE(Nacti(Pudorys(2), p, RegPudorys));
    CPanel panel;
    CKlimaSystem okruh;
    p.panel = &panel;
    p.klimaSystem = &okruh;

    CSpotrebicPudorysu kopie(p);
    EXPECT_EQ(Vypis(kopie), Vypis(p));
    EXPECT_EQ(kopie.objem, 0.004);
    EXPECT_EQ(kopie.dpFix, 300);
    EXPECT_EQ(kopie.panel, &panel);

    KopieUndo = 1;
    CSpotrebicPudorysu zpet(p);
    KopieUndo = 0;
    EXPECT_EQ(zpet.panel, nullptr);
    EXPECT_EQ(zpet.klimaSystem, nullptr);
    EXPECT_EQ(zpet.objem, 0.004);
    EXPECT_EQ(zpet.hodnotaOdporu, 1.5);
    EXPECT_EQ(zpet.MDef, 150.0);

    // Through a consumer and back: what both hold survives, the letter and the element stay.
    CSpotrebic s(p);
    EXPECT_EQ(s.idPrvku, 0);
    EXPECT_EQ(s.Q_H, 2000);
    EXPECT_EQ(s.Q_C, 800);
    EXPECT_EQ(s.objem, 0.004);
    EXPECT_EQ(s.panel, &panel);
    CSpotrebicPudorysu zase;
    zase.idPrvku = 77;
    zase.pismenoPripojky = 'Z';
    zase = s;
    EXPECT_EQ(zase.idPrvku, 77);
    EXPECT_EQ(zase.pismenoPripojky, 'Z');
    zase.idPrvku = p.idPrvku;
    zase.pismenoPripojky = p.pismenoPripojky;
    zase.panel = p.panel;
    zase.klimaSystem = p.klimaSystem;
    EXPECT_EQ(Vypis(zase), Vypis(p));
    p.panel = kopie.panel = zase.panel = s.panel = nullptr;
    p.klimaSystem = kopie.klimaSystem = zase.klimaSystem = s.klimaSystem = nullptr;
}

TEST_F(SpotrebicTest, WorkingCopyLeavesItsRadiatorAlone)
{
    CTeleso teleso;
    teleso.Flags = TELESO_ZNACKA_40 | TELESO_ZNACKA_400 | TELESO_TOPI;
    teleso.CisloVetve = 4;
    teleso.CisloUseku = 9;
    {
        CSpotrebic kopie;
        kopie.typ = 1;
        kopie.teleso = &teleso;
        kopie.flags = SPOTREBIC_PRACOVNI_KOPIE;
    }
    EXPECT_EQ(teleso.Flags, (unsigned)(TELESO_ZNACKA_40 | TELESO_ZNACKA_400 | TELESO_TOPI));
    EXPECT_EQ(teleso.CisloVetve, 4);
    {
        CSpotrebic s;
        s.typ = 1;
        s.teleso = &teleso;
    }
    EXPECT_EQ(teleso.Flags, (unsigned)TELESO_TOPI);
    EXPECT_EQ(teleso.CisloVetve, 0);
    EXPECT_EQ(teleso.CisloUseku, 0);

    // A consumer that still hangs on a section leaves it without a consumer.
    CUsek usek;
    CSpotrebic* s = new CSpotrebic;
    s->flags = SPOTREBIC_PRACOVNI_KOPIE;
    s->usek = &usek;
    usek.Spotrebic = s;
    delete s;
    EXPECT_EQ(usek.Spotrebic, nullptr);
}

// ---- calculations -----------------------------------------------------------------------------

TEST_F(SpotrebicTest, ResistanceForms)
{
    struct Pripad
    {
        int druh;
        double hodnota;
        int d, dpDef;
        double MDef, M, ro, dp;
    } pripady[] = {
        {ODPOR_AT, 1.0, -1, -1, NoValue, 360, 1000, 1000.0},   // 360² · 7.716049383 / 1000
        {ODPOR_KV, 1.0, -1, -1, NoValue, 360, 1000, 12960.0},  // 360² · 100 / 1000
        {ODPOR_M, 1.0, -1, 3000, 200, 100, 1000, 750.0},       // 3000 / 200² · 100²
        {ODPOR_M, 1.0, -1, -1, 200, 100, 1000, 0.0},           // no reference loss
        // ζ = 5 in d = 15 mm at 300 kg/h: w = 0.4716 m/s, ζ·ρ·w²/2 = 556.0 Pa
        {ODPOR_Z, 5.0, 15, -1, NoValue, 300, 1000, 556.5},
        {ODPOR_Z, 5.0, 0, -1, NoValue, 300, 1000, 0.0},
        {ODPOR_KV, NoValue, -1, -1, NoValue, 360, 1000, 0.0},
        {ODPOR_KV, 1.0, -1, -1, NoValue, 360, 0, 0.0},
        {7, 1.0, -1, -1, NoValue, 360, 1000, 0.0},
    };
    for (const Pripad& p : pripady)
    {
        SCOPED_TRACE(p.druh);
        EXPECT_NEAR(TlakovaZtrataOdporu(p.druh, p.hodnota, p.d, p.dpDef, p.MDef, p.M, p.ro), p.dp, 0.05);
    }
    // Independent of the constant: ζ·ρ·w²/2 with the velocity in the pipe.
    const double w = 300.0 / 3600 / 1000 / (3.14159265358979 * 0.015 * 0.015 / 4);
    EXPECT_NEAR(TlakovaZtrataOdporu(ODPOR_Z, 5.0, 15, -1, NoValue, 300, 1000), 5 * 1000 * w * w / 2, 1.0);
}

TEST_F(SpotrebicTest, PressureLossOfOwnResistanceAddsFixedLoss)
{
    CSpotrebic s;
    s.druhOdporu = ODPOR_AT;
    s.hodnotaOdporu = 1.0;
    EXPECT_EQ(s.Dej_dpPriM(360, 1000), 1000);
    s.dpFix = 500;
    EXPECT_EQ(s.Dej_dpPriM(360, 1000), 1500);
    EXPECT_EQ(s.Dej_dpPriM(0, 1000), 0);          // no flow, no fixed loss
    s.druhOdporu = ODPOR_Z;
    s.hodnotaOdporu = 5.0;
    s.d = 15;
    s.dpFix = 0;
    EXPECT_EQ(s.Dej_dpPriM(300, 1000), 557);
    s.hodnotaOdporu = NoValue;
    s.dpFix = 500;
    EXPECT_EQ(s.Dej_dpPriM(300, 1000), 0);         // nothing without a resistance value
    s.druhOdporu = ODPOR_M;
    s.hodnotaOdporu = 1.0;
    s.MDef = 200;
    s.dpDef = 3000;
    s.dpFix = 0;
    EXPECT_EQ(s.Dej_dpPriM(100, 1000), 750);
}

TEST_F(SpotrebicTest, MeanTemperatureDifference)
{
    // r = (60 − 20)/(70 − 20) = 0.8: arithmetic mean.
    EXPECT_NEAR(StredniRozdilTeplot(70, 60, 20), 45.0, 1e-12);
    // r = (40 − 20)/(70 − 20) = 0.4: logarithmic mean (70 − 40)/ln(50/20) = 32.740.
    EXPECT_NEAR(StredniRozdilTeplot(70, 40, 20), 32.7407, 1e-4);
    EXPECT_EQ(StredniRozdilTeplot(70, 20, 20), NoValue);   // return at room temperature
    EXPECT_EQ(StredniRozdilTeplot(70, 10, 20), NoValue);   // return below the room
    EXPECT_EQ(StredniRozdilTeplot(NoValue, 10, 20), NoValue);
    // 75/65/20 nominal: 50 K.
    EXPECT_NEAR(StredniRozdilTeplot(75, 65, 20), 50.0, 1e-12);
}

// A radiator of 1000 W at 75/65/20 and n = 1.3 on a supply of 70 °C in a room of 20 °C,
// with the arithmetic mean: Qs = 1000 · (1 − dt/100)^1.3.
class Radiator : public CHledaniDtRed
{
public:
    explicit Radiator(int navrh) : m_navrh(navrh) {}
    int Qd() override { return m_navrh; }
    int Qs() override
    {
        const double dT = (70 + 70 - m_dt) / 2 - 20;
        if (!(dT > 0)) return -1;
        return (int)floor(1000 * pow(dT / 50, 1.3) + 0.5);
    }
    void Nastav_dt(double dt) override { m_dt = dt; }
    double m_dt = 10;

private:
    int m_navrh;
};

TEST_F(SpotrebicTest, ReducedTemperatureDifferenceSearch)
{
    // From dt 10 (872 W) up for 700 W: dt 23 gives 0.77^1.3 → 712 W, dt 24 gives 0.76^1.3 →
    // 699.9, rounded 700 W, which ends both the whole and the tenth steps.
    Radiator r(700);
    EXPECT_NEAR(r.Hledej(10), 24.0, 1e-9);
    EXPECT_EQ(r.m_dt, 10.0);   // the difference goes back to what it was

    // Down for 950 W: dt 4 gives 948 W, dt 3 961 W; tenths up from 3: 3.8 gives 951 W,
    // 3.9 gives 0.961^1.3 → 949.6, rounded 950 W.
    Radiator v(950);
    EXPECT_NEAR(v.Hledej(10), 3.9, 1e-9);
    EXPECT_EQ(v.m_dt, 10.0);

    // A design output it cannot get down to: past 50 K no value, the difference back.
    Radiator m(10);
    EXPECT_EQ(m.Hledej(10), NoValue);
    EXPECT_EQ(m.m_dt, 10.0);
    // One it cannot reach: below 1 K no value.
    Radiator h(5000);
    EXPECT_EQ(h.Hledej(10), NoValue);
    EXPECT_EQ(h.m_dt, 10.0);
    EXPECT_EQ(Radiator(0).Hledej(NoValue), NoValue);
}

TEST_F(SpotrebicTest, TemperatureCheck)
{
    CSpotrebic s;
    EXPECT_TRUE(s.KontrolaTeplot(55, 20, 20, 0));
    EXPECT_FALSE(s.KontrolaTeplot(55, 40, 20, 0));
    EXPECT_TRUE(s.KontrolaTeplot(16, 4, 26, 1));
    EXPECT_FALSE(s.KontrolaTeplot(16, 4, 18, 1));
    s.typ = 5;
    EXPECT_TRUE(s.KontrolaTeplot(55, 40, 20, 0));
}

// ---- order and texts --------------------------------------------------------------------------

TEST_F(SpotrebicTest, OrderWithoutSectionOrBranchDoesNotReachThem)
{
    CSpotrebic a, b;
    CUsek bezVetve;
    bezVetve.Vetev = nullptr;
    b.usek = &bezVetve;
    EXPECT_TRUE(a == CSpotrebic());
    EXPECT_FALSE(a > b);
    EXPECT_FALSE(b > b);
    EXPECT_TRUE(b == b);

    a.flags = b.flags = SPOTREBIC_PODLE_CISLA;
    a.cislo = 3;
    b.cislo = 2;
    EXPECT_TRUE(a > b);
    EXPECT_FALSE(b > a);
    a.flags = b.flags = SPOTREBIC_PODLE_NAZVU;
    a.NastavOznaceni("A1");
    b.NastavOznaceni("B1");
    EXPECT_TRUE(b > a);
    EXPECT_FALSE(a == b);
    b.usek = nullptr;
}

TEST_F(SpotrebicTest, Texts)
{
    CSpotrebic s;
    EXPECT_STREQ(s.DejTextTyp(), "Spec. ???");
    StrCpyN(s.specifikace, "Kotel 24", sizeof s.specifikace);
    EXPECT_STREQ(s.DejTextTyp(), "Kotel 24");
    StrCpyN(s.mistnost, "1.02", sizeof s.mistnost);
    EXPECT_STREQ(s.DejTextMistnosti(), "-1.02-");
    s.NastavOznaceni("Ohřívač vody v koupelně 1");
    EXPECT_STREQ(s.DejTextNazev(), "Ohřívač vody v koupe");
    EXPECT_STREQ(s.DejTextPismeno(), "");
    EXPECT_STREQ(s.DejTextAs(), "As = ? m2");
    EXPECT_STREQ(s.DejText_dpS(), "dpS = ? Pa");
    EXPECT_STREQ(s.DejTextOdchylka(), "Odchylka = ? Pa");
    CUsek usek;
    s.usek = &usek;
    usek.PismenoPripojky = 'B';
    EXPECT_STREQ(s.DejTextPismeno(), "B");
    usek.PismenoPripojky = (char)('C' | 0x80);
    EXPECT_STREQ(s.DejTextPismeno(), "Cu");
    s.usek = nullptr;
    EXPECT_EQ(s.DejPodlazi(), 1.0);    // "1.02": the number in its first two characters, "1."
    StrCpyN(s.mistnost, "3a", sizeof s.mistnost);
    EXPECT_EQ(s.DejPodlazi(), 3.0);
    s.mistnost[0] = 0;
    EXPECT_EQ(s.DejPodlazi(), NoValue);

    CSpotrebicPudorysu p;
    EXPECT_STREQ(p.DejTextTyp(), "Spec. ???");
    p.pismenoPripojky = 'D';
    EXPECT_STREQ(p.DejTextPismeno(), "D");
    StrCpyN(p.mistnost, "0.01", sizeof p.mistnost);
    EXPECT_STREQ(p.DejTextMistnosti(), "-0.01-");
    EXPECT_STREQ(p.DejTextAs(), "As = ? m2");
}

// ---- radiator consumers -----------------------------------------------------------------------

// A radiator of 1000 W at 75/65/20 with n = 1.3 in a room of 20 °C, on a section whose water
// starts at 70 °C, heating with a temperature difference of 10 K.
class TelesoTest : public SpotrebicTest
{
protected:
    void SetUp() override
    {
        SpotrebicTest::SetUp();
        KatalogTeleso1000W(kat, 1.3);
        kat.DruhTlakoveZtraty = 3;
        kat.ParametrTlakoveZtraty = 1.6;
        mistnost.ti_H = 20;
        TelesoNa70(teleso, &kat, &mistnost, TELESO_TOPI | TELESO_CHLADI);
        usek.tZacatek = 70;
        spotrebic.reset(new CSpotrebic);
        spotrebic->usek = &usek;
        *spotrebic = teleso;
    }
    void TearDown() override
    {
        spotrebic.reset();
        SpotrebicTest::TearDown();
    }
    CKUTelesa kat;
    CMistnost mistnost;
    CTeleso teleso;
    CUsek usek;
    std::unique_ptr<CSpotrebic> spotrebic;
};

TEST_F(TelesoTest, TakesTheRadiatorsDataAndMarks)
{
    CSpotrebic& s = *spotrebic;
    EXPECT_EQ(s.typ, 1u);
    EXPECT_EQ(s.idPrvku, 1);
    EXPECT_EQ(s.teleso, &teleso);
    EXPECT_EQ(s.indexHodnoty, 0);
    EXPECT_EQ(s.druhOdporu, (unsigned)ODPOR_KV);   // the record's form 3
    EXPECT_EQ(s.hodnotaOdporu, 1.6);
    // The record cannot cool: the cooling mark moved to heating.
    EXPECT_EQ(teleso.Flags & (TELESO_TOPI | TELESO_CHLADI), (unsigned)TELESO_TOPI);
    EXPECT_TRUE(teleso.Flags & TELESO_ZNACKA_40);
    s.NastavChlazeni(true);
    EXPECT_FALSE(teleso.Flags & TELESO_CHLADI);
    s.NastavTopeni(false);
    EXPECT_TRUE(teleso.Flags & TELESO_TOPI);

    // On a section placed in the floor plan the radiator gets the plan mark instead.
    CTeleso druhe;
    druhe.Mistnost = &mistnost;
    CUsek vPudorysu;
    vPudorysu.Priznaky |= USEK_SPOTREBIC_V_PUDORYSU;
    CSpotrebic p;
    p.usek = &vPudorysu;
    p = druhe;
    EXPECT_TRUE(druhe.Flags & TELESO_ZNACKA_200);
    EXPECT_FALSE(druhe.Flags & TELESO_ZNACKA_40);
    EXPECT_EQ(p.druhOdporu, (unsigned)ODPOR_AT);   // no catalogue record
    EXPECT_EQ(p.hodnotaOdporu, NoValue);
}

TEST_F(TelesoTest, SettersOfTheModes)
{
    CSpotrebic& s = *spotrebic;
    s.Nastav_Q(0);
    s.Nastav_Q(-5);
    EXPECT_EQ(s.Q_H, 50);
    EXPECT_EQ(s.Q_C, 50);
    Uloha->RezimVypoctu = 1;
    s.Nastav_Q(700);
    EXPECT_EQ(s.Q_C, 700);
    EXPECT_EQ(teleso.QTp_C, 700.0);
    EXPECT_EQ(s.Q_H, 50);
    Uloha->RezimVypoctu = 0;
    s.Nastav_dt(12);
    EXPECT_EQ(teleso.dt_H, 12.0);
    EXPECT_EQ(s.Dej_dt(), 12.0);
}

TEST_F(TelesoTest, RealOutputAtTheSectionsTemperature)
{
    CSpotrebic& s = *spotrebic;
    // r = 0.8: ΔT = 45 K, 1000 · 0.9^1.3 = 872.0 W.
    EXPECT_EQ(s.Vypocet_Qskut_T(), 872);
    // Δt 30, r = 0.4: ΔT = 30 / ln 2.5 = 32.741 K, 1000 · 0.65481^1.3 = 576.7 W.
    s.Nastav_dt_T(30);
    EXPECT_EQ(s.Vypocet_Qskut_T(), 577);
    s.Nastav_dt_T(70);                       // t1 not above Δt
    EXPECT_EQ(s.Vypocet_Qskut_T(), -1);
    s.Nastav_dt_T(10);
    usek.tZacatek = NoValue;                 // the radiator's own supply temperature
    EXPECT_EQ(s.Vypocet_Qskut_T(), 872);
    teleso.KatPolozka = nullptr;
    EXPECT_EQ(s.Vypocet_Qskut_T(), -1);
    teleso.KatPolozka = &kat;
    s.usek = nullptr;
    EXPECT_EQ(s.Vypocet_Qskut_T(), -1);
}

TEST_F(TelesoTest, ReducedTemperatureDifferenceOfARadiator)
{
    CSpotrebic& s = *spotrebic;
    // Design 750 W, real 872 W at 10 K: whole kelvins up to 19 K (logarithmic mean 39.75 K,
    // 742 W), then tenths down while below 750 W: 18.5 K gives 749 W, 18.4 K 751 W.
    teleso.QTp_H = 750;
    s.Vypocet_dtRed_T();
    ASSERT_NE(s.dt_red, NoValue);
    EXPECT_NEAR(s.dt_red, 18.4, 1e-9);
    EXPECT_EQ(teleso.dt_H, 10.0);            // the difference it had before the search
    EXPECT_EQ(s.flags & SPOTREBIC_DT_RED, 0u);
    EXPECT_EQ(s.Dej_dt(), 10.0);

    // Real output at the result meets the design output; 0.1 K more falls below it.
    const double dt = s.dt_red;
    s.Nastav_dt_T(dt);
    EXPECT_GE(s.Vypocet_Qskut_T(), 750);
    s.Nastav_dt_T(dt + 0.1);
    EXPECT_LT(s.Vypocet_Qskut_T(), 750);
    s.Nastav_dt_T(10);

    // A design output above what the radiator gives at 1 K: no value.
    teleso.QTp_H = 5000;
    s.Vypocet_dtRed_T();
    EXPECT_EQ(s.dt_red, NoValue);
    EXPECT_EQ(teleso.dt_H, 10.0);
}

TEST_F(TelesoTest, LabelsOfARadiatorConsumer)
{
    CSpotrebic& s = *spotrebic;
    StrCpyN(mistnost.Popis, "Kuchyně", sizeof mistnost.Popis);
    teleso.QTp_H = 1234.4;
    kat.LT = 0.6;
    kat.Rozmer2 = 0.5004;
    kat.KodVykresu = 22;
    EXPECT_STREQ(s.DejText_ti(), "20°C");
    EXPECT_STREQ(s.DejText_tiMistnost(), "20°C - Kuchyně");
    EXPECT_STREQ(s.DejTextQTp(), "QTp = 1234 W");
    EXPECT_STREQ(s.DejText_dt(), "dt = 10.0 K");
    EXPECT_EQ(s.DejRozmer1(), 600.0);
    EXPECT_EQ(s.DejRozmer2(), 500);
    EXPECT_EQ(s.DejKodTelesa(), 22);
    mistnost.Popis[0] = 0;
    EXPECT_STREQ(s.DejText_tiMistnost(), "20°C");
    teleso.Flags &= ~(unsigned)TELESO_TOPI;   // takes no part in heating
    EXPECT_STREQ(s.DejTextQTp(), "");

    CSpotrebicPudorysu p(s);
    teleso.Flags |= TELESO_TOPI;
    EXPECT_EQ(p.teleso, &teleso);
    EXPECT_TRUE(teleso.Flags & TELESO_ZNACKA_200);
    EXPECT_STREQ(p.DejTextQ(), "Qp = 1234 W");
    EXPECT_STREQ(p.DejText_dt(), "dt = 10.0 K");
    EXPECT_STREQ(p.DejText_ti(), "20°C");
    EXPECT_EQ(p.DejRozmer1(), 600.0);
    EXPECT_EQ(p.DejRozmer2(), 500);
    EXPECT_EQ(p.DejKodTelesa(), 22);
    teleso.QTp_H = 0;
    EXPECT_STREQ(p.DejTextQ(), "");
}

TEST_F(SpotrebicTest, LinkFindsTheRadiatorByGroupAndLabel)
{
    CDataTalvek data;
    CProvozniSkupina* ps = new CProvozniSkupina;
    ps->Cislo = 1;
    ps->Index = 0;
    ASSERT_GE(data.ProvozniSkupiny.Add(ps), 0);
    CMistnost* m = new CMistnost;
    strcpy(m->Cislo, "12");
    m->Index = 'a';
    ASSERT_GE(ps->PridejMistnost(m), 0);
    for (int i = 0; i < 2; i++)
    {
        CTeleso* t = new CTeleso;
        t->Mistnost = m;
        m->Telesa.Array.Add(t);
    }
    CDataTalvek* bylo = DataMistnostiUlohy;
    DataMistnostiUlohy = &data;

    CSpotrebic s;
    s.flags = SPOTREBIC_PRACOVNI_KOPIE;   // leaves the radiator's marks alone when it goes
    s.typ = 1;
    s.cisloSkupiny = 1;
    s.NastavOznaceni("12a-02");           // case does not count
    EXPECT_EQ(s.Link(), 1);
    EXPECT_EQ(s.teleso, m->Telesa.Array.At(1));
    s.cisloSkupiny = 2;
    EXPECT_EQ(s.Link(), 0);
    EXPECT_EQ(s.teleso, nullptr);
    s.typ = 2;
    EXPECT_EQ(s.Link(), 1);

    DataMistnostiUlohy = bylo;
}

TEST_F(TelesoTest, DeviationStatusAndOutputLabel)
{
    CSpotrebic& s = *spotrebic;
    usek.DTRS = -1;
    EXPECT_STREQ(s.DejTextOdchylka(), "Odchylka = ? Pa");
    usek.DTRS = 8000;
    EXPECT_STREQ(s.DejTextOdchylka(), "Odchylka = 8000 Pa");
    CRegSpot* reg = new CRegSpot;
    usek.RegSpot = reg;
    reg->dp[1] = 3000;
    reg->dp[2] = -5;                        // only losses above 0 count
    EXPECT_STREQ(s.DejTextOdchylka(), "Odchylka = 5000 Pa");
    reg->dp[2] = 6000;
    EXPECT_STREQ(s.DejTextOdchylka(), "Odchylka = ? Pa");

    // The radiator is not on a branch: its real output is 0, below its 1234 W.
    teleso.QTp_H = 1234;
    EXPECT_EQ(s.Dej_Status(), 0x4);
    teleso.Flags |= 0x8000;
    EXPECT_EQ(s.Dej_Status(), 0x44);
    teleso.QTp_H = 0;
    EXPECT_EQ(s.Dej_Status(), 0x40);

    EXPECT_STREQ(s.DejTextQ(), "");
    teleso.QTp_H = 1234;
    EXPECT_STREQ(s.DejTextQ(), "Qp = 1234 W");
    teleso.Flags &= ~(unsigned)TELESO_TOPI;
    EXPECT_STREQ(s.DejTextQ(), "Qs = 0 W");
    s.usek = nullptr;
    EXPECT_EQ(s.Dej_Status(), 0);
}

TEST_F(TelesoTest, TemperatureCheckOfARadiator)
{
    CSpotrebic& s = *spotrebic;
    teleso.tw1_H = 55;
    teleso.dt_H = 20;
    EXPECT_TRUE(s.KontrolaTeplot());     // 35 ≥ 20
    teleso.dt_H = 40;
    EXPECT_FALSE(s.KontrolaTeplot());    // 15 < 20
}

TEST_F(SpotrebicTest, PanelCircuitConsumerAsksItsCircuit)
{
    CMistnost mistnost;
    mistnost.ti_H = 22;
    CKlimaSystem okruh;
    okruh.Mistnost = &mistnost;
    okruh.tw1_H = 40;
    okruh.dt_H = 5;
    okruh.Q_H = 640;
    okruh.M_H = 110;
    CUsek usek;
    usek.tZacatek = 40;
    CSpotrebic s;
    s.flags = SPOTREBIC_PRACOVNI_KOPIE;
    s.typ = 7;
    s.klimaSystem = &okruh;
    s.usek = &usek;
    EXPECT_TRUE(s.JeTopeni());
    EXPECT_EQ(s.Dej_ti_T(), 22.0);
    EXPECT_EQ(s.Dej_dt_T(), 5.0);
    EXPECT_EQ(s.Dej_Q_T(), 640);           // the output the circuit keeps
    // Its real output is computed by the circuit: 5 W/(m2·K) × |40 − 5/2 − 22| × 8 m2 = 620 W,
    // which the circuit then keeps.
    CKUKlimaSystem polozka;
    polozka.c_H = 5;
    polozka.e_H = 1;
    okruh.Polozka = &polozka;
    okruh.Plocha = 8;
    EXPECT_EQ(s.Vypocet_Qskut_T(), 620);   // 40/35/22: r = 0.72, a mean difference exists
    EXPECT_EQ(s.Dej_Q_T(), 620);
    usek.tZacatek = 5;                     // water not warmer than its temperature difference
    EXPECT_EQ(s.Vypocet_Qskut_T(), -1);
    okruh.M_H = 0;                         // no heating flow: no part in heating
    EXPECT_FALSE(s.JeTopeni());
    EXPECT_EQ(s.Dej_Q_T(), 0);
    EXPECT_EQ(s.Vypocet_Qskut_T(), 0);
    s.usek = nullptr;
}

TEST_F(TelesoTest, CoolingOutputOfARadiator)
{
    CSpotrebic& s = *spotrebic;
    // Cooling data: 800 W at 16/18/26 (mean difference −9 K), exponent 1.1.
    kat.QTc = 800;
    kat.tw1_C = 16;
    kat.tw2_C = 18;
    kat.tD_C = 26;
    kat.n_C = 1.1;
    mistnost.ti_C = 26;
    teleso.tw1_C = 14;
    teleso.dt_C = 2;
    teleso.Flags |= TELESO_CHLADI;
    // 14 °C water warming to 16 °C in a 26 °C room: |15 − 26| / 9 = 1.2222, 800 · 1.2222^1.1 = 997.6 W.
    EXPECT_EQ(s.Vypocet_Qskut_Ch(), 998);
    usek.tZacatek = NoValue;
    EXPECT_EQ(s.Vypocet_Qskut_Ch(), -1);
    usek.tZacatek = 14;
    kat.tD_C = 17;                         // nominal mean difference 0
    EXPECT_EQ(s.Vypocet_Qskut_Ch(), -1);
    teleso.Flags &= ~(unsigned)TELESO_CHLADI;
    EXPECT_EQ(s.Vypocet_Qskut_Ch(), 0);

    // An entered consumer in cooling mode answers its cooling output outright.
    CSpotrebic zadany;
    zadany.flags = SPOTREBIC_CHLADI;
    zadany.Q_C = 700;
    Uloha->RezimVypoctu = 1;
    EXPECT_EQ(zadany.Vypocet_Qskut_Ch(), 700);
    Uloha->RezimVypoctu = 0;
    EXPECT_EQ(zadany.Vypocet_Qskut_Ch(), -1);   // outside cooling mode it needs its section
}

TEST_F(TelesoTest, VolumeAndAnotherCatalogueItem)
{
    CSpotrebic& s = *spotrebic;
    kat.Objem = 0.003;
    EXPECT_EQ(s.Dej_Objem(), 0.003);
    kat.Objem = NoValue;
    EXPECT_EQ(s.Dej_Objem(), 0.0);            // a radiator consumer has no entered volume

    CSpotrebic zadany;
    zadany.objem = 0.012;
    EXPECT_EQ(zadany.Dej_Objem(), 0.012);
    zadany.typ = 4;                           // only kinds 2 and 3 carry an entered volume
    EXPECT_EQ(zadany.Dej_Objem(), 0.0);

    CKUTelesa jiny;
    StrCpyN(jiny.KatUdaje.Soubor, "DESKOVA.KAT", sizeof jiny.KatUdaje.Soubor);
    jiny.KatUdaje.ModelID = 4;
    jiny.KatUdaje.TypID = 5;
    jiny.KatUdaje.PolozkaID = 6;
    jiny.DruhTlakoveZtraty = 2;               // zeta
    jiny.ParametrTlakoveZtraty = 7.5;
    s.indexHodnoty = 3;
    s.znacka = 1;
    s.NastavKatalogTelesa(jiny);
    EXPECT_STREQ(teleso.KatUdaje.Soubor, "DESKOVA.KAT");
    EXPECT_EQ(teleso.KatUdaje.TypID, 5);
    EXPECT_EQ(teleso.KatUdaje.PolozkaID, 6);
    EXPECT_EQ(s.druhOdporu, (unsigned)ODPOR_Z);
    EXPECT_EQ(s.hodnotaOdporu, 7.5);
    EXPECT_EQ(s.indexHodnoty, 0);
    EXPECT_EQ(s.znacka, 0);
}

} // namespace

namespace {

TEST_F(TelesoTest, OutputFactorAndTheSearchInTheCurrentMode)
{
    CSpotrebic& s = *spotrebic;
    // Without a catalogue reference the factor does not apply.
    EXPECT_EQ(s.Dej_SoucinitelVykonu(), 1.0);
    StrCpyN(teleso.KatUdaje.Soubor, "TELESA.KAT", sizeof teleso.KatUdaje.Soubor);
    // ΔT = (70 + 60)/2 − 20 = 45 K against ΔTn = 50 K: (45/50)^1.3 = 0.871998.
    EXPECT_NEAR(s.Dej_SoucinitelVykonu(), 0.871998, 1e-6);
    teleso.f1 = 0.5;
    EXPECT_NEAR(s.Dej_SoucinitelVykonu(), 0.5 * 0.871998, 1e-6);
    teleso.f1 = 1.0;
    Uloha->RezimVypoctu = 1;
    EXPECT_EQ(s.Dej_SoucinitelVykonu(), 1.0);
    Uloha->RezimVypoctu = 0;

    // In heating mode the search of the current mode is the heating search (18.4 K above).
    teleso.QTp_H = 750;
    s.Vypocet_dtRed();
    EXPECT_NEAR(s.dt_red, 18.4, 1e-9);
    EXPECT_EQ(teleso.dt_H, 10.0);
    EXPECT_EQ(s.flags & SPOTREBIC_DT_RED, 0u);
}

TEST_F(TelesoTest, SupplyTemperatureReachesTheEmitterOfTheMode)
{
    CSpotrebic& s = *spotrebic;
    s.Nastav_tw1_T(62);
    EXPECT_EQ(teleso.tw1_H, 62.0);
    EXPECT_EQ(s.tw1, 62.0);
    s.Nastav_tw1_Ch(14);
    EXPECT_EQ(teleso.tw1_C, 14.0);
    EXPECT_EQ(s.tw1, 62.0);            // only the emitter's cooling temperature
    Uloha->RezimVypoctu = 1;
    s.Nastav_tw1(16);
    EXPECT_EQ(s.tw1, 16.0);
    EXPECT_EQ(teleso.tw1_C, 16.0);
    EXPECT_EQ(teleso.tw1_H, 62.0);
    s.Nastav_ti(26);
    EXPECT_EQ(mistnost.ti_C, 26.0);
    Uloha->RezimVypoctu = 0;
}

TEST_F(SpotrebicTest, RoomLabelOfTheEmittersRoomStaysInItsBuffer)
{
    CMistnost m;
    StrCpyN(m.Cislo, "4.01", sizeof m.Cislo);
    m.Index = 'b';
    StrCpyN(m.Popis, "Ložnice", sizeof m.Popis);
    memset(m.UzivatelskeCislo, 'U', sizeof m.UzivatelskeCislo);   // no terminator
    CPanel panel;
    panel.Mistnost = &m;
    CSpotrebic s;
    s.flags = SPOTREBIC_PRACOVNI_KOPIE;
    s.typ = 8;
    s.panel = &panel;
    s.ti_H = 21;
    EXPECT_STREQ(s.DejTextMistnosti(), "-4.01b-");
    Uloha->UzivatelskeCisloMistnosti = 1;
    EXPECT_STREQ(s.DejTextMistnosti(), "-UUUUUUUUUU-");
    Uloha->UzivatelskeCisloMistnosti = 0;
    Uloha->to = 19;   // a panel consumer takes the job's room temperature
    EXPECT_STREQ(s.DejText_tiMistnost(), "19°C - Ložnice");
    s.panel = nullptr;
    StrCpyN(s.mistnost, "0.02", sizeof s.mistnost);
    EXPECT_STREQ(s.DejTextMistnosti(), "-0.02-");
}

// The type and the room texts of a radiator consumer come from its radiator; without an
// emitter the consumer's own texts stand.
TEST_F(TelesoTest, TypeAndRoomTexts)
{
    CSpotrebic& s = *spotrebic;
    strcpy(kat.Typ, "VK 22");
    strcpy(mistnost.Cislo, "104");
    mistnost.Index = 'b';
    strcpy(mistnost.UzivatelskeCislo, "A.14");
    strcpy(mistnost.Popis, "Kuchyn");
    EXPECT_STREQ(s.Dej_Typ(), "VK 22");
    EXPECT_STREQ(s.DejTextTyp(), "VK 22");
    EXPECT_STREQ(s.DejOznaceniMistnosti(), "104b");
    EXPECT_STREQ(s.DejUzivCisloMistnosti(), "A.14");
    EXPECT_STREQ(s.DejPopisMistnosti(), "Kuchyn");
    teleso.KatPolozka = nullptr;
    EXPECT_STREQ(s.Dej_Typ(), "");

    CSpotrebic vlastni;
    strcpy(vlastni.mistnost, "205");
    strcpy(vlastni.popisMistnosti, "Sklad");
    EXPECT_STREQ(vlastni.Dej_Typ(), "Spec. ???");
    EXPECT_STREQ(vlastni.DejOznaceniMistnosti(), "205");
    EXPECT_STREQ(vlastni.DejUzivCisloMistnosti(), "205");
    EXPECT_STREQ(vlastni.DejPopisMistnosti(), "Sklad");
    vlastni.typ = 0;
    EXPECT_STREQ(vlastni.Dej_Typ(), "");
}

// The catalogue item number of a radiator consumer: the item of the radiator's catalogue record
// when the record names its file, -1 for a radiator without one, -2 without a radiator.
TEST_F(TelesoTest, CatalogueItemNumberOfTheRadiator)
{
    CSpotrebic& s = *spotrebic;
    teleso.KatUdaje = structKatUdaje();
    teleso.KatUdaje.PolozkaID = 4711;
    EXPECT_EQ(-1, s.DejKodKatalogu());
    strcpy(teleso.KatUdaje.Soubor, "telesa.kat");
    EXPECT_EQ(4711, s.DejKodKatalogu());
    CSpotrebic vlastni;
    EXPECT_EQ(-2, vlastni.DejKodKatalogu());
}

} // namespace
