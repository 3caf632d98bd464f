// Pipe section: the stored record of every version (records built here byte by byte from the
// record's table), the one-pipe circuit and loop run records, and the section's hydraulic and
// thermal formulas against hand calculations and independent Darcy-Weisbach values.
#include <locale.h>
#include <math.h>
#include <string.h>

#include "KUIzolace.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "Smycka.h"
#include "Usek.h"
#include "commdef.h"
#include "prvky_test_util.h"
#include "str.h"

namespace {

class UsekTest : public PrvkyTest
{
};

BOOL RegUsek(CIdStream& s)
{
    return RegistrujSeznam(s) && RegistrujTridyUseku(s, 0) && RegistrujTridyVentilu(s, 0) &&
           RegistrujTridyRegSpot(s, 0) && RegistrujCPasivniPrvek(s, FALSE) && RegistrujOdporZ(s, FALSE);
}

// ---- hand-made section records ---------------------------------------------------------------

// What a hand-made record holds; the defaults are those a reader leaves for absent rows.
struct Udaje
{
    unsigned flags = 0x10 | 0x400;
    int cislo = 3, pcislo = 2, xcislo = 7;
    int cisloVykres = 41, stavSpotrebice = 1;
    double delka = 12.5, M = 360.0;
    int Q = 8400;
    double Zp = 4.5, a = 0.25, to = 18.0;
    int dpVl = 1500;
    char kod = 'B';
    int DN = 25, DNIz = 28, rada = 4;
    double s = 20.0, uroven = 2.0;
    int tkus = 3;
    const char* mistnost = "1.05";
    int skupina = 2;
    char pismeno = 'a';
    int barva1 = 0xFF00, barva2 = -1, tisk = 1;
    int g[5] = {1, 2, 3, 4, 5};
    int cadID = 777, pocetVentilu = 2, pocetPasivnich = 1;
    int i[2] = {9, 10};
    double j[3] = {1.5, 2.5, 3.5};
    double kvVl = 2.5;
    int stavIzolace = 80;
    double delkaVykres = 11.75;
    int kolenaVykres = 4;
    double lambda0 = 0.035;
};

// The record's rows for version `v`, row by row as the record table lists them; `konec` puts
// the objects and arrays at the end (47 to 53).
Bytes Usek(int v, const Udaje& u, const std::function<void(Bytes&)>& konec)
{
    Bytes b;
    PutFrame(b, 14300, v);
    Put32(b, (int)u.flags);
    Put32(b, u.cislo);
    Put32(b, u.pcislo);
    Put32(b, u.xcislo);
    if (v >= 11) Put32(b, u.cisloVykres);
    Put32(b, u.stavSpotrebice);
    PutDouble(b, u.delka);
    PutDouble(b, u.M);
    Put32(b, u.Q);
    PutDouble(b, u.Zp);
    PutDouble(b, u.a);
    PutDouble(b, u.to);
    Put32(b, u.dpVl);
    b.push_back((unsigned char)u.kod);
    PutKatUdaje(b, 14831, "TRUBKY.KAT", 1, 12, 3);
    PutKatUdaje(b, 14840, "IZOLACE.KAT", 2, 5, 6);
    Put32(b, u.DN);
    Put32(b, u.DNIz);
    Put32(b, u.rada);
    PutDouble(b, u.s);
    PutDouble(b, u.uroven);
    Put32(b, u.tkus);
    PutShortString(b, u.mistnost);
    Put32(b, u.skupina);
    b.push_back((unsigned char)u.pismeno);
    Put32(b, u.barva1);
    Put32(b, u.barva2);
    Put32(b, u.tisk);
    if (v >= 2)
        for (int k = 0; k < 4; k++) Put32(b, u.g[k]);
    if (v >= 3) Put32(b, u.g[4]);
    if (v >= 4) Put32(b, u.cadID);
    if (v >= 8)
    {
        Put32(b, u.pocetVentilu);
        Put32(b, u.pocetPasivnich);
    }
    if (v >= 5)
    {
        Put32(b, u.i[0]);
        Put32(b, u.i[1]);
        for (int k = 0; k < 3; k++) PutDouble(b, u.j[k]);
    }
    if (v >= 6) PutDouble(b, u.kvVl);
    if (v >= 10) Put32(b, u.stavIzolace);
    if (v >= 12)
    {
        PutDouble(b, u.delkaVykres);
        Put32(b, u.kolenaVykres);
    }
    if (v >= 13) PutDouble(b, u.lambda0);
    konec(b);
    return b;
}

// A valve element, version 4 (no kv swap), with its kind last.
Bytes Ventil4(int id, int model, int dn, int cislo, int index, int druh)
{
    Bytes b;
    PutFrame(b, 14820, 4);
    Put32(b, id);
    PutKatUdaje(b, 14820, "VENTILY.KAT", model, 30, 4);
    Put32(b, dn);
    Put32(b, cislo);
    Put32(b, index);
    PutDouble(b, 3.5);
    PutDouble(b, 0.0);
    Put32(b, 0);
    Put32(b, 0);
    PutShortString(b, "");
    Put32(b, druh);
    return b;
}

Bytes Ventil5(int id)
{
    Bytes b;
    PutFrame(b, 14820, 5);
    Put32(b, id);
    PutKatUdaje(b, 14820, "VENTILY.KAT", 167, 30, 4);
    Put32(b, 20);
    Put32(b, 1);
    Put32(b, 0);
    PutDouble(b, 4.0);
    PutDouble(b, 0.0);
    Put32(b, 0);
    Put32(b, 1);
    PutShortString(b, "RV");
    Put32(b, 1);
    return b;
}

Bytes Odpor(int typ, double dzeta, int pocet)
{
    Bytes b;
    PutFrame(b, 14890, 2);
    Put32(b, 0);
    Put32(b, typ);
    PutDouble(b, dzeta);
    Put32(b, pocet);
    PutShortString(b, "Koleno");
    Put32(b, 0);
    return b;
}

Bytes Pasivni(int dn)
{
    Bytes b;
    PutFrame(b, 14855, 0);
    PutKatUdaje(b, 14856, "PRVKY.KAT", 3, 120, 7);
    Put32(b, 0);
    Put32(b, dn);
    Put32(b, 0x10001);
    Put32(b, 0);
    Put32(b, 5);
    return b;
}

void ExpectDefaultsOfLaterRows(const CUsek& u)
{
    EXPECT_EQ(u.cadID, 0);
    EXPECT_EQ(u.kvVl, 0.0);
    EXPECT_EQ(u.StavIzolace, 100);
    EXPECT_EQ(u.Lambda0, 0.0);
    EXPECT_EQ(u.DelkaVykres, 0.0);
    EXPECT_EQ(u.KolenaVykres, 0);
    EXPECT_EQ(u.Udaj1, 0);
    EXPECT_EQ(u.OkruhJJ, nullptr);
}


void BezObjektu(Bytes& b, int v)
{
    PutNull(b);  // consumer
    PutNull(b);  // regulation record
    if (v >= 14) PutNull(b);  // one-pipe circuit
    PutNull(b);  // section valve
}

} // namespace

TEST_F(UsekTest, Version0ReadsToTheDefaultsAndIsWrittenAsVersion14)
{
    Udaje u;
    Bytes v0 = Usek(0, u, [](Bytes& b) { BezObjektu(b, 0); });
    CUsek usek;
    ASSERT_TRUE(Nacti(v0, usek, RegUsek));
    EXPECT_EQ(usek.Priznaky, 0x410u);
    EXPECT_EQ(usek.cislo, 3);
    EXPECT_EQ(usek.pcislo, 2);
    EXPECT_EQ(usek.xcislo, 7);
    EXPECT_EQ(usek.Udaj2, 1);
    EXPECT_DOUBLE_EQ(usek.delka, 12.5);
    EXPECT_DOUBLE_EQ(usek.M, 360.0);
    EXPECT_EQ(usek.Q, 8400);
    EXPECT_DOUBLE_EQ(usek.zadany_soucinitel_Z, 4.5);
    EXPECT_DOUBLE_EQ(usek.tOkoli, 18.0);
    EXPECT_EQ(usek.dpVl, 1500);
    EXPECT_EQ(usek.PismenoPripojky, 'B');
    EXPECT_STREQ(usek.ZaznamTrubky.Soubor, "TRUBKY.KAT");
    EXPECT_EQ(usek.ZaznamIzolace.PolozkaID, 6);
    EXPECT_EQ(usek.DN, 25);
    EXPECT_EQ(usek.RadaID, 4);
    EXPECT_DOUBLE_EQ(usek.TloustkaIzolace, 20.0);
    EXPECT_DOUBLE_EQ(usek.PodlaziHodnota, 2.0);
    EXPECT_EQ(usek.stredni_vyvod_Tkusu, 3);
    EXPECT_STREQ(usek.OznaceniMistnosti, "1.05");
    EXPECT_EQ(usek.PismenoSkupinyMistnosti, 'a');
    EXPECT_EQ(usek.BarvaRadku, 0xFF00);
    EXPECT_EQ(usek.BarvaRadku2, -1);
    EXPECT_EQ(usek.Udaj7[0], 0);
    EXPECT_EQ(usek.Udaj7[4], 0);
    ExpectDefaultsOfLaterRows(usek);
    EXPECT_EQ(usek.Odpory.Array.Count, 0);
    EXPECT_EQ(usek.AktivniPrvky.Array.Count, 0);
    EXPECT_EQ(usek.PasivniPrvky.Array.Count, 0);

    // Written again it is a version-14 record with the later rows at their defaults.
    Udaje d = u;
    d.cisloVykres = 0;
    for (int k = 0; k < 5; k++) d.g[k] = 0;
    d.cadID = d.pocetVentilu = d.pocetPasivnich = 0;
    d.i[0] = d.i[1] = 0;
    d.j[0] = d.j[1] = d.j[2] = 0.0;
    d.kvVl = 0.0;
    d.stavIzolace = 100;
    d.delkaVykres = 0.0;
    d.kolenaVykres = 0;
    d.lambda0 = 0.0;
    Bytes v14 = Usek(14, d, [](Bytes& b) {
        BezObjektu(b, 14);
        Append(b, Seznam({}));
        Append(b, Seznam({}));
        Append(b, Seznam({}));
    });
    EXPECT_EQ(Zapis(usek, RegUsek), v14);
}

TEST_F(UsekTest, Versions7And8TurnTheirOldPassiveValvesIntoPassiveElements)
{
    for (int v : {7, 8})
    {
        SCOPED_TRACE(v);
        Udaje u;
        Bytes zaznam = Usek(v, u, [v](Bytes& b) {
            BezObjektu(b, v);
            Append(b, Seznam({Odpor(21, 0.5, 2)}));
            Append(b, Seznam({Ventil4(11, 167, 20, 1, 0, 1)}));
            Append(b, Seznam({Ventil4(12, 300, 25, 2, 1, 5), Ventil4(13, 301, 32, 3, 0, 4)}));
        });
        CUsek usek;
        ASSERT_TRUE(Nacti(zaznam, usek, RegUsek));
        EXPECT_EQ(usek.cadID, 777);
        EXPECT_DOUBLE_EQ(usek.kvVl, 2.5);
        EXPECT_EQ(usek.Udaj8, v >= 8 ? 2 : 0);
        EXPECT_EQ(usek.Udaj9, v >= 8 ? 1 : 0);
        EXPECT_EQ(usek.StavIzolace, 100);
        ASSERT_EQ(usek.Odpory.Array.Count, 1);
        EXPECT_EQ(usek.Odpory.Array.At(0)->typ, 21);
        ASSERT_EQ(usek.AktivniPrvky.Array.Count, 1);
        EXPECT_EQ(usek.AktivniPrvky.Array.At(0)->Id, 11);
        EXPECT_EQ(usek.AktivniPrvky.Array.At(0)->Usek, &usek);
        ASSERT_EQ(usek.PasivniPrvky.Array.Count, 2);
        const CPasivniPrvek* p = usek.PasivniPrvky.Array.At(0);
        EXPECT_EQ(p->KatUdaje.ClassID, 14856);
        EXPECT_STREQ(p->KatUdaje.Soubor, "VENTILY.KAT");
        EXPECT_EQ(p->KatUdaje.ModelID, 300);
        EXPECT_EQ(p->DN, 25);
        EXPECT_EQ(p->CisloPrvku, 2);
        EXPECT_EQ(p->IndexDN, 1);
        EXPECT_EQ(p->Cislo2, 5);
        EXPECT_EQ(p->Usek, &usek);
        EXPECT_EQ(usek.PasivniPrvky.Array.At(1)->DN, 32);
        EXPECT_EQ(usek.PasivniPrvky.Array.At(1)->KatUdaje.ClassID, 14856);
    }
}

TEST_F(UsekTest, Version13KeepsEveryRowAndHasNoCircuit)
{
    Udaje u;
    Bytes zaznam = Usek(13, u, [](Bytes& b) {
        BezObjektu(b, 13);
        Append(b, Seznam({}));
        Append(b, Seznam({}));
        Append(b, Seznam({Pasivni(40)}));
    });
    CUsek usek;
    ASSERT_TRUE(Nacti(zaznam, usek, RegUsek));
    EXPECT_EQ(usek.Udaj1, 41);
    EXPECT_EQ(usek.Udaj7[4], 5);
    EXPECT_EQ(usek.VybranDoKompenzatoru, 9);
    EXPECT_EQ(usek.BodX, 10);
    EXPECT_DOUBLE_EQ(usek.Udaj12[1], 3.5);
    EXPECT_EQ(usek.StavIzolace, 80);
    EXPECT_DOUBLE_EQ(usek.DelkaVykres, 11.75);
    EXPECT_EQ(usek.KolenaVykres, 4);
    EXPECT_DOUBLE_EQ(usek.Lambda0, 0.035);
    EXPECT_EQ(usek.OkruhJJ, nullptr);
    ASSERT_EQ(usek.PasivniPrvky.Array.Count, 1);
    EXPECT_EQ(usek.PasivniPrvky.Array.At(0)->DN, 40);
}

TEST_F(UsekTest, Version14RoundTripsByteForByte)
{
    Udaje u;
    u.flags = 0x40000 | 0x20000000 | 0x10;
    // The embedded sections of a one-pipe circuit: supply, return and bypass.
    Udaje p;
    p.flags = 0;
    Udaje z;
    z.flags = 0x2;
    Udaje o;
    o.flags = 0x10000000;
    auto prazdny = [](Bytes& b) {
        BezObjektu(b, 14);
        Append(b, Seznam({}));
        Append(b, Seznam({}));
        Append(b, Seznam({}));
    };
    Bytes okruh;
    PutFrame(okruh, 14460, 1);
    Append(okruh, Usek(14, p, prazdny));
    Append(okruh, Usek(14, z, prazdny));
    Append(okruh, Usek(14, o, prazdny));
    Bytes zaznam = Usek(14, u, [&](Bytes& b) {
        PutNull(b);
        PutNull(b);
        Append(b, okruh);
        Append(b, Ventil5(21));
        Append(b, Seznam({Odpor(21, 0.5, 2), Odpor(30, 1.5, 1)}));
        Append(b, Seznam({Ventil5(22)}));
        Append(b, Seznam({Pasivni(20), Pasivni(25)}));
    });
    CUsek usek;
    ASSERT_TRUE(Nacti(zaznam, usek, RegUsek));
    ASSERT_NE(usek.OkruhJJ, nullptr);
    EXPECT_EQ(usek.OkruhJJ->kruh, &usek);
    EXPECT_EQ(usek.OkruhJJ->usekPrivod.Protejsi, &usek.OkruhJJ->usekZpatecka);
    EXPECT_EQ(usek.OkruhJJ->usekZpatecka.Protejsi, &usek.OkruhJJ->usekPrivod);
    ASSERT_NE(usek.VentilUseku, nullptr);
    EXPECT_EQ(usek.VentilUseku->Usek, &usek);
    EXPECT_EQ(usek.Odpory.Array.Count, 2);
    EXPECT_EQ(Zapis(usek, RegUsek), zaznam);
}

TEST_F(UsekTest, ReturnSectionWritesThreeMissingObjects)
{
    CUsek usek;
    usek.Priznaky = 0x2;
    usek.RegSpot = new CRegSpot;
    usek.OkruhJJ = new COkruhTelesaJJ;
    // The record ends with the four objects and the three lists.
    Bytes zapsano = Zapis(usek, RegUsek);
    ASSERT_FALSE(zapsano.empty());
    Bytes ocekavano;
    PutNull(ocekavano);
    PutNull(ocekavano);
    PutNull(ocekavano);
    PutNull(ocekavano);
    Append(ocekavano, Seznam({}));
    Append(ocekavano, Seznam({}));
    Append(ocekavano, Seznam({}));
    ASSERT_GE(zapsano.size(), ocekavano.size());
    EXPECT_EQ(Bytes(zapsano.end() - ocekavano.size(), zapsano.end()), ocekavano);

    CUsek zpet;
    ASSERT_TRUE(Nacti(zapsano, zpet, RegUsek));
    EXPECT_EQ(zpet.Priznaky, 0x2u);
    EXPECT_EQ(zpet.RegSpot, nullptr);
    EXPECT_EQ(zpet.OkruhJJ, nullptr);
    EXPECT_EQ(zpet.Spotrebic, nullptr);
}

TEST_F(UsekTest, ReadersClearTheRunTimeMarksOnly)
{
    Udaje u;
    u.flags = 0x2 | 0x100 | 0x400 | 0x20000 | 0x8000000;
    Bytes zaznam = Usek(12, u, [](Bytes& b) {
        BezObjektu(b, 12);
        Append(b, Seznam({}));
        Append(b, Seznam({}));
        Append(b, Seznam({}));
    });
    CUsek usek;
    ASSERT_TRUE(Nacti(zaznam, usek, RegUsek));
    EXPECT_EQ(usek.Priznaky, 0x2u | 0x400u | 0x8000000u);
}

TEST_F(UsekTest, TruncatedOrLongRecordsAreHandledSafely)
{
    Udaje u;
    Bytes cely = Usek(13, u, [](Bytes& b) { BezObjektu(b, 13); });
    // The record ends inside row 20 (the insulation thickness): nothing half read survives.
    Bytes kratky;
    {
        // Frame, rows 1 to 14, the two catalogue records and rows 17 to 19.
        size_t konec19 = 4 + 4 * 4 + 4 + 4 + 8 + 8 + 4 + 8 + 8 + 8 + 4 + 1;
        konec19 += 4 + 2 + strlen("TRUBKY.KAT") + 12 + 4 + 2 + strlen("IZOLACE.KAT") + 12 + 12;
        kratky.assign(cely.begin(), cely.begin() + konec19 + 3);
    }
    CUsek usek;
    usek.cislo = 99;
    EXPECT_FALSE(Nacti(kratky, usek, RegUsek));
    EXPECT_EQ(usek.cislo, 0);
    EXPECT_EQ(usek.DN, 0);
    EXPECT_EQ(usek.Priznaky, 0u);
    EXPECT_EQ(usek.StavIzolace, 100);
    EXPECT_TRUE(IsNoValue(usek.PodlaziHodnota));
    EXPECT_EQ(usek.ZaznamTrubky.Soubor[0], 0);

    // A room designation of 10 characters is cut to 7; a NaN length becomes the no-value.
    Udaje dlouhy;
    dlouhy.mistnost = "1.05-ABCDE";
    dlouhy.delka = NAN;
    Bytes z = Usek(13, dlouhy, [](Bytes& b) {
        BezObjektu(b, 13);
        Append(b, Seznam({}));
        Append(b, Seznam({}));
        Append(b, Seznam({}));
    });
    ASSERT_TRUE(Nacti(z, usek, RegUsek));
    EXPECT_STREQ(usek.OznaceniMistnosti, "1.05-AB");
    EXPECT_TRUE(IsNoValue(usek.delka));
}

// ---- loop runs -----------------------------------------------------------------------------------

TEST_F(UsekTest, LoopRunVersion0And4ReadAndWriteAsVersion5)
{
    auto reg = [](CIdStream& s) { return RegistrujVsechnyVerze<CUsekSmy>(s, 5); };
    Bytes v0;
    PutFrame(v0, 14940, 0);
    PutString16(v0, "P1");
    PutDouble(v0, 1.25);   // hodnota_1
    Put32(v0, 3);          // cislo_1
    PutDouble(v0, 4.5);    // delka_privodu
    Put32(v0, 6);          // cislo_2
    PutDouble(v0, 7.0);    // hodnota_4
    PutDouble(v0, 8.0);    // hodnota_5
    Put32(v0, 101);        // ID
    Put32(v0, 102);        // IDMistnosti
    Put32(v0, 103);        // IDSmycky
    Put32(v0, 66);         // cislo_6, right after IDSmycky in the old order
    PutDouble(v0, 9.0);    // hodnota_6
    PutDouble(v0, 10.0);   // hodnota_8
    PutDouble(v0, 11.0);   // hodnota_9
    Put32(v0, 12);         // cislo_3
    Put32(v0, 13);         // cislo_4
    CUsekSmy beh;
    ASSERT_TRUE(Nacti(v0, beh, reg));
    EXPECT_EQ(beh.flags, 0u);
    EXPECT_EQ(beh.hodnota_2, 0.0);
    EXPECT_EQ(beh.hodnota_10, 0.0);
    EXPECT_EQ(beh.cislo_5, 0);
    EXPECT_EQ(beh.cislo_6, 66);
    EXPECT_EQ(beh.IDSmycky, 103);
    EXPECT_EQ(beh.cislo_4, 13);

    Bytes v5;
    PutFrame(v5, 14940, 5);
    PutString16(v5, "P1");
    PutDouble(v5, 1.25);
    Put32(v5, 3);
    PutDouble(v5, 4.5);
    PutDouble(v5, 0.0);
    PutDouble(v5, 0.0);
    Put32(v5, 6);
    PutDouble(v5, 7.0);
    PutDouble(v5, 8.0);
    Put32(v5, 0);          // flags
    Put32(v5, 101);
    Put32(v5, 102);
    Put32(v5, 103);
    PutDouble(v5, 9.0);
    PutDouble(v5, 10.0);
    PutDouble(v5, 11.0);
    PutDouble(v5, 0.0);    // hodnota_10
    Put32(v5, 12);
    Put32(v5, 13);
    Put32(v5, 0);          // cislo_5
    Put32(v5, 66);         // cislo_6 last
    EXPECT_EQ(Zapis(beh, reg), v5);

    // A copy keeps its own flags.
    CUsekSmy kopie;
    kopie.flags = 0x80;
    kopie = beh;
    EXPECT_EQ(kopie.flags, 0x80u);
    EXPECT_EQ(kopie.cislo_6, 66);
    EXPECT_EQ(kopie.text, CString("P1"));
}

// ---- hydraulics --------------------------------------------------------------------------------

namespace {

// A steel pipe 33.7 x 3.2 (inner diameter 27.3 mm), roughness 0.045 mm, λ 50 W/(m·K).
struct Trubka
{
    CKUTrubky typ;
    CDNTrubky radek;
    Trubka(double d1 = 33.7, double s = 3.2)
    {
        typ.Drsnost = 0.045;
        typ.Lambda = 50.0;
        typ.Alfa = 0.012;
        radek.DN = 25;
        radek.d1 = d1;
        radek.s = s;
    }
    void Do(CUsek& u)
    {
        u.TypTrubky = &typ;
        u.RozmerTrubky = &radek;
        u.DN = radek.DN;
    }
};

// Darcy friction factor by Colebrook-White, solved by plain fixed-point iteration.
double Colebrook(double k, double d, double Re)
{
    double l = 0.02;
    for (int i = 0; i < 200; i++)
    {
        const double x = -2.0 * log10(k / (3.71 * d) + 2.51 / (Re * sqrt(l)));
        l = 1.0 / (x * x);
    }
    return l;
}

} // namespace

TEST_F(UsekTest, GradientMatchesDarcyWeisbachWithinOnePercent)
{
    // Water from the saturated-water table of Cengel & Cimbala, Fluid Mechanics (Table A-3):
    // density and dynamic viscosity at 10, 20, 50 and 80 °C.
    struct Voda
    {
        double t, ro, mu;
    } voda[] = {{10, 999.7, 1.307e-3}, {20, 998.0, 1.002e-3}, {50, 988.1, 0.547e-3}, {80, 971.8, 0.355e-3}};
    struct Pripad
    {
        double d1, s, k, M;  // mm, mm, mm, kg/h
    } pripady[] = {{21.3, 2.6, 0.045, 300.0}, {33.7, 3.2, 0.045, 720.0}, {60.3, 2.9, 0.045, 4000.0},
                   {22.0, 1.0, 0.007, 400.0}};
    for (const Voda& v : voda)
        for (const Pripad& p : pripady)
        {
            SCOPED_TRACE(testing::Message() << v.t << " °C, " << p.d1 << "x" << p.s << ", " << p.M << " kg/h");
            Trubka t(p.d1, p.s);
            t.typ.Drsnost = p.k;
            CUsek u;
            t.Do(u);
            u.M = p.M;
            const double d = (p.d1 - 2 * p.s) / 1000.0;
            const double m = p.M / 3600.0;
            u.w = m / v.ro / (M_PI * d * d / 4.0);
            const double ni = v.mu / v.ro;
            const double Re = u.w * d / ni;
            ASSERT_GT(Re, 4000.0);
            const double ocekavano = Colebrook(p.k, d * 1000.0, Re) / d * v.ro * u.w * u.w / 2.0;
            const double R = u.Spocti_R(v.ro, ni);
            EXPECT_NEAR(R, ocekavano, 0.01 * ocekavano);
            EXPECT_EQ(u.R, R);
        }
}

TEST_F(UsekTest, GradientNeedsEveryInput)
{
    Trubka t;
    CUsek u;
    u.M = 720.0;
    u.w = 0.35;
    EXPECT_TRUE(IsNoValue(u.Spocti_R(977.8, 0.4e-6)));  // no pipe
    t.Do(u);
    EXPECT_TRUE(IsNoValue(u.Spocti_R(0.0, 0.4e-6)));
    EXPECT_TRUE(IsNoValue(u.Spocti_R(977.8, NoValue)));
    u.M = NAN;
    EXPECT_TRUE(IsNoValue(u.Spocti_R(977.8, 0.4e-6)));
    EXPECT_EQ(u.M, 0.0);  // an invalid flow is cleared to 0
    EXPECT_TRUE(IsNoValue(u.R));
}

TEST_F(UsekTest, LocalLossFromTheEnteredCoefficientAndTheFittingDiameter)
{
    Trubka t;
    CUsek u;
    u.M = 720.0;
    // No size row, no valid density, no diameter: no result instead of a division.
    EXPECT_EQ(u.Dej_dpZ(977.8), (int)0x80000000);
    t.Do(u);
    EXPECT_EQ(u.Dej_dpZ(0.0), (int)0x80000000);
    EXPECT_EQ(u.Dej_dpZ(NoValue), (int)0x80000000);

    // Zp 5 at 0.2 kg/s in 27.3 mm, ρ 977.8: 5 × 0.8114 / d⁴ × m² / ρ = 298.79 Pa.
    u.zadany_soucinitel_Z = 5.0;
    EXPECT_EQ(u.Dej_dpZ(977.8), 299);
    for (double nic : {NoValue, -1.0})
    {
        u.zadany_soucinitel_Z = nic;
        EXPECT_EQ(u.Dej_dpZ(977.8), 0);
    }

    // Group 0 (kind 10, 2 × 2) at d, group 1 (kind 30 and Zp: 6.5) at the fittings' 25 mm:
    // 791.36 Pa, and the section is marked.
    u.zadany_soucinitel_Z = 5.0;
    COdporZ* a = new COdporZ(10);
    a->dzeta = 2.0;
    a->pocet = 2;
    COdporZ* b = new COdporZ(30);
    b->dzeta = 1.5;
    u.Odpory.Array.Add(a);
    u.Odpory.Array.Add(b);
    EXPECT_DOUBLE_EQ(u.Dej_SumaZeta(), 5.5);
    CUsek::PouzitD2f = 1;
    t.radek.d2f = 0.025;
    EXPECT_EQ(u.Dej_dpZ(977.8), 791);
    EXPECT_EQ(u.Priznaky & 0x10000u, 0x10000u);
    // A fitting diameter equal to the inner one changes nothing: 627.46 Pa, no mark.
    u.Priznaky = 0;
    t.radek.d2f = 0.0273;
    EXPECT_EQ(u.Dej_dpZ(977.8), 627);
    EXPECT_EQ(u.Priznaky & 0x10000u, 0u);
    CUsek::PouzitD2f = 0;
    // d = 0 from a damaged row: no division.
    t.radek.s = t.radek.d1 / 2.0;
    EXPECT_EQ(u.Dej_dpZ(977.8), (int)0x80000000);
}

TEST_F(UsekTest, ZetaSumWhileTheBranchDistributesItsFlows)
{
    CUsek u;
    COdporZ* koleno = new COdporZ(21);
    koleno->dzeta = 1.0;
    koleno->pocet = 3;
    COdporZ* tkus = new COdporZ(1);
    COdporZ* tkus2 = new COdporZ(2);
    u.Odpory.Array.Add(koleno);
    u.Odpory.Array.Add(tkus);
    u.Odpory.Array.Add(tkus2);
    // Elbows count nothing, the T-pieces their fixed values, whatever the flows.
    EXPECT_DOUBLE_EQ(u.SumaZeta(-1, true), 1.6);
    EXPECT_EQ(u.Dej_PocetOdporu(21), 3);
    // A T-piece of kind 2 on a bypass section without Protejsi2 adds nothing.
    u.Priznaky = 0x10000000;
    Trubka t;
    t.Do(u);
    u.M = 100.0;
    CUsek predchozi;
    t.Do(predchozi);
    predchozi.M = 300.0;
    u.Predchozi = &predchozi;
    u.Odpory.Array.Delete(1);
    EXPECT_DOUBLE_EQ(u.SumaZeta(-1, false), koleno->Dej_Zeta(0, 25));
}

TEST_F(UsekTest, RequiredHeatTransferTableBoundaries)
{
    struct
    {
        int volba;
        double D;
        int DN;
        double U;
    } pripady[] = {{0, 21.9, 0, 0.15}, {0, 22.0, 0, 0.18}, {3, 44.0, 0, 0.27}, {4, 139.9, 0, 0.34},
                   {0, 220.0, 0, 0.50}, {0, 0.0, 0, 0.0},   {1, 0, 20, 0.14},   {1, 0, 21, 0.17},
                   {1, 0, 200, 0.39},   {1, 0, 201, 0.50},  {2, 0, 65, 0.30},   {2, 0, 175, 0.44},
                   {5, 50.0, 50, 0.0}};
    for (const auto& p : pripady)
    {
        SCOPED_TRACE(testing::Message() << p.volba << " " << p.D << " " << p.DN);
        EXPECT_DOUBLE_EQ(CUsek::Upoz(p.volba, p.D, p.DN), p.U);
    }
    CUsek u;
    EXPECT_EQ(u.Dej_Upoz(0), 0.0);  // no size row
    Trubka t;
    t.Do(u);
    EXPECT_DOUBLE_EQ(u.Dej_Upoz(0), 0.18);
    EXPECT_DOUBLE_EQ(u.Dej_Upoz(1), 0.17);
}

TEST_F(UsekTest, ThermalResistanceVolumeAndElongation)
{
    Trubka t;
    CUsek u;
    EXPECT_TRUE(IsNoValue(u.Dej_RTepBezIzolace(1)));
    t.Do(u);
    u.w = 0.5;
    u.tw = 70.0;
    u.tOkoli = 20.0;
    // Hand calculation: αi = 3364 × 0.5^0.85 × 1.98, Ri = 1 / (αi π 0.0273), Rp = ln(33.7/27.3) / (2π 50).
    EXPECT_NEAR(u.Dej_RTepBezIzolace(1), 0.4238257, 1e-6);
    EXPECT_NEAR(u.Dej_RTepBezIzolace(0), 1.1138257, 1e-6);
    EXPECT_NEAR(u.Dej_RTepBezIzolace(2), 0.0038257, 1e-6);
    // 30 mm of λ 0.04 in rock: Riz = ln(0.0937/0.0337) / (2π 0.04); at 50 % state half of it.
    EXPECT_NEAR(u.Dej_RTepSTloustkou(0.04, 30.0, 0, 1), 4.4926232, 1e-6);
    u.StavIzolace = 50;
    EXPECT_NEAR(u.Dej_RTepSTloustkou(0.04, 30.0, 1, 1), 2.4582245, 1e-6);
    u.StavIzolace = 0;
    u.ts_miz = NoValue;
    // State 0 with `stav`: the bare pipe with the insulation's outer diameter outside; in
    // rock that is the bare value.
    EXPECT_NEAR(u.Dej_RTepSTloustkou(0.04, 30.0, 1, 1), 0.4238257, 1e-6);

    // In air the surface temperature and the outer resistance agree with each other.
    u.ts_miz = NoValue;
    const double R = u.Dej_RTepBezIzolace(-1);
    ASSERT_FALSE(IsNoValue(R));
    const double ts = u.ts_biz;
    const double Re = 1.0 / (M_PI * 0.0337 * (9.4 + 0.053 * (ts - 20.0)));
    EXPECT_NEAR(R, 0.0038257 + Re, 0.002 * R);
    EXPECT_NEAR(ts, 70.0 - 0.0038257 / R * 50.0, 0.02);

    // Volume and elongation: π 0.0273² / 4 × 10 m; 10 m × 0.012 mm/(m·K) × 50 K.
    u.delka = 10.0;
    EXPECT_NEAR(u.Dej_Objem(), 0.0058535, 1e-7);
    EXPECT_NEAR(u.Dej_Prodlouzeni(), 0.006, 1e-12);
    u.delka = 0.0;
    EXPECT_EQ(u.Dej_Objem(), 0.0);
    EXPECT_EQ(u.Dej_Prodlouzeni(), 0.0);
}

TEST_F(UsekTest, SectionPressureLossAddsItsParts)
{
    Trubka t;
    CUsek u;
    t.Do(u);
    u.M = 720.0;
    u.delka = 10.0;
    u.R = 150.0;
    u.zadany_soucinitel_Z = 5.0;
    u.dpVl = 1500;
    u.kvVl = 2.5;
    // Friction 1500, local 299 (as above), entered valve loss 1500, kv 2.5: 100 × 720² /
    // (977.8 × 2.5²) = 8482.7.
    EXPECT_EQ(u.Dej_dpPriHustote(977.8), 1500 + 299 + 1500 + 8483);
    // A section valve of a type that does not compute itself: M² / ρ × 100 / kvs² + 1000 Fc
    // with kvs 4 and Fc 2 kPa, 5313.6 Pa, in place of the entered loss.
    CKUVentilu typ;
    typ.Kod = 300;
    CDNVentilu velikost;
    velikost.kvs = 4.0;
    velikost.Fc = 2;
    u.VentilUseku = new CVentil;
    u.VentilUseku->Typ = &typ;
    u.VentilUseku->Velikost = &velikost;
    EXPECT_EQ(u.Dej_dpPriHustote(977.8), 1500 + 299 + 5314 + 8483);
    EXPECT_EQ(u.VentilUseku->dp, 5314);
    EXPECT_DOUBLE_EQ(u.VentilUseku->kv, 4.0);
    u.VentilUseku->Typ = nullptr;  // the catalogue outlives no section here
    u.VentilUseku->Velikost = nullptr;
    // No usable density or flow: no loss at all.
    EXPECT_EQ(u.Dej_dpPriHustote(0.0), 0);
    EXPECT_EQ(u.Dej_dpPriHustote(NAN), 0);
    u.M = 0.0;
    EXPECT_EQ(u.Dej_dpPriHustote(977.8), 0);
}

TEST_F(UsekTest, ClassesOfApartmentStations)
{
    const int pripady[][2] = {{0, 1},  {1, 1},  {2, 2},    {4, 2},    {5, 3},    {12, 3},   {14, 3},  {15, 4},
                              {49, 4}, {50, 5}, {75, 5},   {76, 6},   {101, 7},  {123, 8},  {149, 9}, {180, 9},
                              {181, 10}, {200, 10}, {201, 11}};
    for (const auto& p : pripady) EXPECT_EQ(CUsek::TridaStanic(p[0]), p[1]) << p[0];
}

TEST_F(UsekTest, NewSectionTextsAndDrawingValues)
{
    CUsek u;
    EXPECT_EQ(u.StavIzolace, 100);
    EXPECT_DOUBLE_EQ(u.tOkoli, 20.0);
    EXPECT_TRUE(IsNoValue(u.PodlaziHodnota));
    EXPECT_EQ(u.BarvaRadku, -1);
    EXPECT_EQ(u.BarvaRadku2, -1);
    EXPECT_EQ(u.DTRS, -1);
    EXPECT_STREQ(u.DejTextDN(), "DN ?");
    EXPECT_STREQ(u.DejDxS(), "");
    EXPECT_EQ(u.DejStavKresleni(), 0x10);

    Trubka t(21.3, 2.0);
    t.radek.DN = 20;
    t.Do(u);
    u.Priznaky = 0x10 | 0x40000 | 0x2000000;
    u.PriznakVysledku = 1;
    EXPECT_STREQ(u.DejTextDN(), "DN 20 fix");
    EXPECT_EQ(u.DejStavKresleni(), 0x1 | 0x8);
    // Trailing zeros are cut, then a trailing comma; a decimal point stays.
    const char oddelovac = localeconv()->decimal_point[0];
    EXPECT_EQ(std::string(u.DejDxS()), oddelovac == ',' ? std::string("21,3x2") : std::string("21.3x2."));

    int cv = -1, zp = -1, c = -1, pc = -1;
    char pv = 'x';
    u.Priznaky = 0x2;
    u.NastavCisla(4, 3);
    u.DejIdentifikaci(cv, pv, zp, c, pc);
    EXPECT_EQ(cv, 0);
    EXPECT_EQ(pv, 0);
    EXPECT_EQ(zp, 1);
    EXPECT_EQ(c, 4);
    EXPECT_EQ(pc, 3);

    // Drawing length and elbows: bad lengths are ignored; entered values stay when the user
    // keeps them.
    u.NastavDelkuZVykresu(7.5);
    EXPECT_DOUBLE_EQ(u.delka, 7.5);
    u.NastavDelkuZVykresu(-1.0);
    u.NastavDelkuZVykresu(NAN);
    u.NastavDelkuZVykresu(NoValue);
    EXPECT_DOUBLE_EQ(u.DelkaVykres, 7.5);
    u.NastavKolenaZVykresu(3);
    EXPECT_EQ(u.Dej_PocetOdporu(21), 3);
    u.Priznaky |= 0x8000000;
    u.NastavDelkuZVykresu(9.0);
    u.NastavKolenaZVykresu(6);
    EXPECT_DOUBLE_EQ(u.delka, 7.5);
    EXPECT_DOUBLE_EQ(u.DelkaVykres, 9.0);
    EXPECT_EQ(u.KolenaVykres, 6);
    EXPECT_EQ(u.Dej_PocetOdporu(21), 3);
    // The storey value belongs to a section with a consumer.
    u.NastavPodlazi(2.0);
    EXPECT_TRUE(IsNoValue(u.PodlaziHodnota));
}

TEST_F(UsekTest, ResistanceCountsByKind)
{
    CUsek u;
    u.NastavOdpor(21, 3);
    ASSERT_EQ(u.Odpory.Array.Count, 1);
    EXPECT_STREQ(u.Odpory.Array.At(0)->nazev, "Koleno");
    EXPECT_EQ(u.Odpory.Array.At(0)->pocet, 3);
    u.NastavOdpor(21, 5);
    EXPECT_EQ(u.Odpory.Array.Count, 1);
    EXPECT_EQ(u.Dej_PocetOdporu(21), 5);
    u.NastavOdpor(14, 1);
    EXPECT_STREQ(u.Odpory.Array.At(1)->nazev, "Redukce - zůžení náhlé");
    EXPECT_DOUBLE_EQ(u.Odpory.Array.At(1)->dzeta, 0.3);
    u.Odpory.Array.At(1)->dzeta = 0.5;
    u.NastavOdpor(14, 2);
    EXPECT_DOUBLE_EQ(u.Odpory.Array.At(1)->dzeta, 0.5);
    u.NastavOdpor(23, 2);
    EXPECT_STREQ(u.Odpory.Array.At(2)->nazev, "Oblouk 90°  r/d = 2,5");
    u.NastavOdpor(12, 1);
    EXPECT_STREQ(u.Odpory.Array.At(3)->nazev, "");
    EXPECT_EQ(u.Odpory.Array.At(3)->dzeta, 0.0);
    // Two adjacent records of one kind both go.
    COdporZ* dalsi = new COdporZ(21);
    u.Odpory.Array.Insert(1, dalsi);
    u.NastavOdpor(21, 0);
    EXPECT_EQ(u.Dej_PocetOdporu(21), 0);
    EXPECT_EQ(u.Odpory.Array.Count, 3);
    u.NastavOdpor(99, 0);
    EXPECT_EQ(u.Odpory.Array.Count, 3);
}

TEST_F(UsekTest, CopyKeepsTheTargetsCalculatedFittingsAndConsumer)
{
    Trubka t;
    CUsek zdroj;
    t.Do(zdroj);
    zdroj.NastavCisla(5, 4);
    zdroj.xcislo = 9;
    zdroj.delka = 6.0;
    zdroj.Lambda0 = 0.04;
    zdroj.M = 300.0;
    StrCpyN(zdroj.OznaceniMistnosti, "2.01", sizeof zdroj.OznaceniMistnosti);
    zdroj.NastavOdpor(3, 1);   // calculated: not copied
    zdroj.NastavOdpor(10, 2);
    zdroj.NastavOdpor(21, 4);
    zdroj.VentilUseku = new CVentil;
    zdroj.VentilUseku->DN = 20;
    zdroj.AktivniPrvky.Array.Add(new CVentil);
    zdroj.PasivniPrvky.Array.Add(new CPasivniPrvek);
    zdroj.RegSpot = new CRegSpot;

    CUsek cil;
    cil.NastavCisla(2, 1);
    cil.NastavOdpor(1, 1);
    cil.NastavOdpor(10, 7);
    cil.NastavOdpor(23, 2);
    cil = zdroj;
    EXPECT_EQ(cil.cislo, 0);
    EXPECT_EQ(cil.pcislo, 0);
    EXPECT_EQ(cil.xcislo, 0);
    EXPECT_DOUBLE_EQ(cil.delka, 6.0);
    EXPECT_DOUBLE_EQ(cil.Lambda0, 0.04);
    EXPECT_EQ(cil.M, 0.0);  // flows are not copied
    EXPECT_STREQ(cil.OznaceniMistnosti, "2.01");
    EXPECT_EQ(cil.RozmerTrubky, &t.radek);
    // Kept: the target's kinds 1 and 10; then the source's 10 and 21 in its order.
    ASSERT_EQ(cil.Odpory.Array.Count, 4);
    EXPECT_EQ(cil.Odpory.Array.At(0)->typ, 1);
    EXPECT_EQ(cil.Odpory.Array.At(1)->pocet, 7);
    EXPECT_EQ(cil.Odpory.Array.At(2)->typ, 10);
    EXPECT_EQ(cil.Odpory.Array.At(2)->pocet, 2);
    EXPECT_EQ(cil.Odpory.Array.At(3)->typ, 21);
    ASSERT_NE(cil.VentilUseku, nullptr);
    EXPECT_NE(cil.VentilUseku, zdroj.VentilUseku);
    EXPECT_EQ(cil.VentilUseku->DN, 20);
    EXPECT_EQ(cil.VentilUseku->Usek, &cil);
    ASSERT_EQ(cil.AktivniPrvky.Array.Count, 1);
    EXPECT_EQ(cil.AktivniPrvky.Array.At(0)->Usek, &cil);
    ASSERT_EQ(cil.PasivniPrvky.Array.Count, 1);
    EXPECT_EQ(cil.PasivniPrvky.Array.At(0)->Usek, &cil);
    ASSERT_NE(cil.RegSpot, nullptr);
    EXPECT_EQ(cil.RegSpot->Usek, &cil);
    EXPECT_EQ(cil.Spotrebic, nullptr);

    // A source without a regulation record takes the target's away.
    CUsek bez;
    cil = bez;
    EXPECT_EQ(cil.RegSpot, nullptr);
    EXPECT_EQ(cil.VentilUseku, nullptr);

    // The duplicate is a new section with the numbers.
    std::unique_ptr<CAbstractUsek> kopie(zdroj.Kopie());
    ASSERT_NE(kopie.get(), &zdroj);
    int cv, zp, c, pc;
    char pv;
    kopie->DejIdentifikaci(cv, pv, zp, c, pc);
    EXPECT_EQ(c, 5);
    EXPECT_EQ(pc, 4);
    EXPECT_EQ(static_cast<CUsek*>(kopie.get())->xcislo, 9);
}

TEST_F(UsekTest, ThermalResistanceWithTheSectionsOwnInsulation)
{
    Trubka t;
    CUsek u;
    t.Do(u);
    u.w = 0.5;
    u.tw = 70.0;
    u.tOkoli = 20.0;
    // No insulation type: the bare pipe, its surface temperature shown.
    EXPECT_NEAR(u.Dej_RTepSIzolaci(0, 1), 0.4238257, 1e-6);
    EXPECT_EQ(u.ts, u.ts_biz);

    CKUIzolace izolace;
    CRadaIzolace* rada = new CRadaIzolace;
    rada->KC = 4;
    rada->Lambda = 0.04;
    CDNIzolace* rozmer = new CDNIzolace;
    rozmer->Radek = 28;
    rozmer->Tloustka = 30.0;
    rozmer->Rada = rada;
    rada->Rozmery.Array.Add(rozmer);
    izolace.Rady.Array.Add(rada);
    u.TypIzolace = &izolace;
    u.RadaID = 4;
    u.DNIzolace = 27;  // no such row: still bare
    EXPECT_NEAR(u.Dej_RTepSIzolaci(0, 1), 0.4238257, 1e-6);
    u.DNIzolace = 28;
    // A 30 mm layer on the pipe itself, as with the given thickness.
    EXPECT_NEAR(u.Dej_RTepSIzolaci(0, 1), 4.4926232, 1e-6);
    // A row with its own inner diameter of 35 mm: Riz = ln(0.095 / 0.035) / (2π 0.04).
    rozmer->d2 = 35.0;
    EXPECT_NEAR(u.Dej_RTepSIzolaci(0, 1), 4.3968457, 1e-6);
    // Condition 0 % with `stav`: no layer; in air the outer resistance of the insulated
    // diameter, so the result lies above the bare pipe in air.
    u.StavIzolace = 0;
    EXPECT_NEAR(u.Dej_RTepSIzolaci(1, 1), 0.4238257, 1e-6);
    u.ts_miz = NoValue;
    const double holy = u.Dej_RTepBezIzolace(-1);
    const double vzduch = u.Dej_RTepSIzolaci(1, -1);
    EXPECT_GT(holy, vzduch);  // a larger outer surface gives off more heat
    EXPECT_EQ(u.ts, u.ts_iz);
}

TEST_F(UsekTest, RegulatingElementsOfSupplyAndReturnSections)
{
    CKUVentilu typ;
    typ.Kod = 167;
    CUsek privod, zpatecka;
    privod.RegSpot = new CRegSpot;
    privod.RegSpot->Typ[0] = &typ;
    privod.RegSpot->dp[0] = 4200;
    privod.RegSpot->kv[0] = 0.35;
    privod.RegSpot->Nastaveni[0] = 3.0;
    privod.RegSpot->Typ[1] = &typ;
    privod.RegSpot->dp[1] = 800;
    privod.RegSpot->kv[1] = 1.2;
    privod.RegSpot->Nastaveni[1] = NoValue;
    zpatecka.Priznaky = 0x2;
    zpatecka.Protejsi = &privod;
    EXPECT_EQ(privod.Dej_dpRP(1), 4200);
    EXPECT_DOUBLE_EQ(privod.Dej_kvRP(1), 0.35);
    EXPECT_DOUBLE_EQ(privod.Dej_NastaveniRP(1), 3.0);
    // The return side's 1.RP is the partner's 2.RP.
    EXPECT_EQ(zpatecka.Dej_dpRP(1), 800);
    EXPECT_DOUBLE_EQ(zpatecka.Dej_kvRP(1), 1.2);
    EXPECT_TRUE(IsNoValue(zpatecka.Dej_NastaveniRP(1)));
    // 3.RP without a type gives nothing.
    privod.RegSpot->dp[2] = 500;
    EXPECT_EQ(privod.Dej_dpRP(2), 0);
    // Inserted valves sum their losses; a pressure hose reports its length as its setting.
    CVentil* a = new CVentil;
    a->Typ = &typ;
    a->dp = 300;
    CVentil* b = new CVentil;
    b->Typ = &typ;
    b->dp = 200;
    privod.AktivniPrvky.Array.Add(a);
    privod.AktivniPrvky.Array.Add(b);
    EXPECT_EQ(privod.Dej_dpRP(5), 500);
    CKUVentilu hadice;
    hadice.Kod = 262;
    privod.VentilUseku = new CVentil;
    privod.VentilUseku->Typ = &hadice;
    privod.VentilUseku->Delka = 750;
    EXPECT_DOUBLE_EQ(privod.Dej_NastaveniRP(4), 750.0);
    EXPECT_EQ(zpatecka.Dej_dpRP(7), 0);
    // The catalogue items end before the sections here: let go of them.
    for (CVentil* v : {a, b, privod.VentilUseku}) v->Typ = nullptr;
    for (int i = 0; i < 3; i++) privod.RegSpot->Typ[i] = nullptr;
}

TEST_F(UsekTest, PathLengthAndWidestFollower)
{
    CUsek a, b, c;
    a.delka = 4.0;
    b.delka = 2.5;
    c.delka = NoValue;  // counts nothing
    b.Predchozi = &a;
    c.Predchozi = &b;
    EXPECT_DOUBLE_EQ(c.Dej_LOdZacatkuVetve(), 6.5);
    EXPECT_DOUBLE_EQ(b.LCesty, 6.5);
    EXPECT_DOUBLE_EQ(a.LCesty, 4.0);

    Trubka t1(33.7, 3.2), t2(42.4, 3.2);
    CUsek bezRadku;
    t1.Do(b);
    t2.Do(c);
    EXPECT_EQ(a.Dej_MaxDiNasledujicich(), 0.0);
    a.Nasledujici.Add(&bezRadku);
    a.Nasledujici.Add(&b);
    a.Nasledujici.Add(&c);
    EXPECT_NEAR(a.Dej_MaxDiNasledujicich(), 0.036, 1e-12);
}

TEST_F(UsekTest, TPiecesTakeFlowsAndDiametersInTheirKindsOrder)
{
    Trubka tento(33.7, 3.2), jiny(42.4, 3.2);
    CUsek u, predchozi;
    tento.Do(u);
    jiny.Do(predchozi);
    u.M = 200.0;
    predchozi.M = 600.0;
    u.Predchozi = &predchozi;
    const double d = 0.0273, dp = 0.036;
    for (int druh : {1, 3, 4})
    {
        SCOPED_TRACE(druh);
        u.Odpory.Array.DeleteAll();
        u.Odpory.Array.Add(new COdporZ(druh));
        COdporZ vzor(druh);
        const double ocekavano = druh == 4 ? vzor.Spocti_ZetaTKusu(200.0, 600.0, d, dp)
                                           : vzor.Spocti_ZetaTKusu(600.0, 200.0, dp, d);
        ASSERT_NE(ocekavano, 0.0);
        EXPECT_DOUBLE_EQ(u.Dej_SumaZeta(), ocekavano);
    }
    // Kind 2 of a bypass takes Protejsi2; with the fittings' diameter option the narrower
    // fitting diameter stands for the pipe's.
    u.Odpory.Array.DeleteAll();
    u.Odpory.Array.Add(new COdporZ(2));
    u.Priznaky = 0x10000000;
    CUsek obtok;
    jiny.Do(obtok);
    obtok.M = 900.0;
    u.Protejsi2 = &obtok;
    CUsek::PouzitD2f = 1;
    tento.radek.d2f = 0.025;
    COdporZ vzor(2);
    const double ocekavano = vzor.Spocti_ZetaTKusu(200.0, 900.0, 0.025, dp);
    EXPECT_DOUBLE_EQ(u.Dej_SumaZeta(), ocekavano);
    CUsek::PouzitD2f = 0;
    // Without a flow on the other side nothing is added.
    obtok.M = 0.0;
    EXPECT_EQ(u.Dej_SumaZeta(), 0.0);
}

TEST_F(UsekTest, LoopRunVersion4KeepsTheSixthNumberAfterTheLoop)
{
    auto reg = [](CIdStream& s) { return RegistrujVsechnyVerze<CUsekSmy>(s, 5); };
    Bytes v4;
    PutFrame(v4, 14940, 4);
    PutString16(v4, "");
    PutDouble(v4, 1.0);    // hodnota_1
    Put32(v4, 2);          // cislo_1
    PutDouble(v4, 3.0);    // delka_privodu
    PutDouble(v4, 4.0);    // hodnota_2
    PutDouble(v4, 5.0);    // hodnota_3
    Put32(v4, 6);          // cislo_2
    PutDouble(v4, 7.0);    // hodnota_4
    PutDouble(v4, 8.0);    // hodnota_5
    Put32(v4, 0x80);       // flags
    Put32(v4, 9);          // ID
    Put32(v4, 10);         // IDMistnosti
    Put32(v4, 11);         // IDSmycky
    Put32(v4, 12);         // cislo_6
    PutDouble(v4, 13.0);   // hodnota_6
    PutDouble(v4, 14.0);   // hodnota_8
    PutDouble(v4, 15.0);   // hodnota_9
    PutDouble(v4, 16.0);   // hodnota_10
    Put32(v4, 17);         // cislo_3
    Put32(v4, 18);         // cislo_4
    Put32(v4, 19);         // cislo_5
    CUsekSmy beh;
    ASSERT_TRUE(Nacti(v4, beh, reg));
    EXPECT_EQ(beh.flags, 0x80u);
    EXPECT_EQ(beh.cislo_6, 12);
    EXPECT_DOUBLE_EQ(beh.hodnota_10, 16.0);
    EXPECT_EQ(beh.cislo_5, 19);
    EXPECT_EQ(beh.text, CString(""));

    Bytes v5;
    PutFrame(v5, 14940, 5);
    PutString16(v5, "");
    PutDouble(v5, 1.0);
    Put32(v5, 2);
    PutDouble(v5, 3.0);
    PutDouble(v5, 4.0);
    PutDouble(v5, 5.0);
    Put32(v5, 6);
    PutDouble(v5, 7.0);
    PutDouble(v5, 8.0);
    Put32(v5, 0x80);
    Put32(v5, 9);
    Put32(v5, 10);
    Put32(v5, 11);
    PutDouble(v5, 13.0);
    PutDouble(v5, 14.0);
    PutDouble(v5, 15.0);
    PutDouble(v5, 16.0);
    Put32(v5, 17);
    Put32(v5, 18);
    Put32(v5, 19);
    Put32(v5, 12);
    EXPECT_EQ(Zapis(beh, reg), v5);
    // A run that ends early is not kept.
    Bytes kratky(v4.begin(), v4.end() - 2);
    CUsekSmy jiny;
    EXPECT_FALSE(Nacti(kratky, jiny, reg));
}

// The drawing switches a section's insulation: bit 0x10 insulates it again (the insulation data
// are kept), anything else marks it not insulated and drops its insulation data.
TEST_F(UsekTest, InsulationSwitchedFromTheDrawing)
{
    CKUIzolace typ;
    CUsek u;
    auto izoluj = [&]() {
        u.TypIzolace = &typ;
        u.ZaznamIzolace.PolozkaID = 12;
        u.ZaznamIzolace.TypID = 3;
        u.DNIzolace = 4;
        u.RadaID = 5;
        u.TloustkaIzolace = 20.0;
    };
    izoluj();
    u.Priznaky = 0x10 | 0x2000000;
    u.NastavIzolovat(0x10);
    EXPECT_EQ(0x10u, u.Priznaky);
    EXPECT_EQ(&typ, u.TypIzolace);
    EXPECT_EQ(4, u.DNIzolace);
    EXPECT_DOUBLE_EQ(20.0, u.TloustkaIzolace);
    for (int izolovat : {0, 1, 0x20})
    {
        izoluj();
        u.Priznaky = 0x10;
        u.NastavIzolovat(izolovat);
        EXPECT_EQ(0x10u | 0x2000000u, u.Priznaky) << izolovat;
        EXPECT_EQ(nullptr, u.TypIzolace);
        EXPECT_EQ(0, u.ZaznamIzolace.PolozkaID);
        EXPECT_EQ(0, u.ZaznamIzolace.TypID);
        EXPECT_EQ(0, u.DNIzolace);
        EXPECT_EQ(0, u.RadaID);
        EXPECT_DOUBLE_EQ(0.0, u.TloustkaIzolace);
    }
}
