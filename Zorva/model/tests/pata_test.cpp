// The branch foot in the calculation: element losses, the control valve's authority, the
// foot's state, which elements it may take, membership tests and the pump check through the
// pump catalogue library in the shared folder.
#include <limits.h>
#include <string.h>

#include <string>

#include "Dunvera.h"
#include "KUCerpadla.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "KUZak.h"
#include "KatalogCerpadel.h"
#include "KUZakKontejner.h"
#include "Uloha.h"
#include "Ventil.h"
#include "XVentil.h"
#include "Spotrebic.h"
#include "Usek.h"
#include "Vetev.h"
#include "commdef.h"
#include "model_test_util.h"

namespace {

// A fluid of constant density (kg/m³).
void Kapalina(CKapalina& k, double ro)
{
    strcpy(k.Kod, "10");
    for (double t : {0.0, 100.0})
    {
        CParametryKapaliny* r = new CParametryKapaliny;
        r->t = t;
        r->ro = ro;
        r->c = 4190.0;
        r->ni = 0.4;
        k.Parametry.Array.Add(r);
    }
}

// A branch whose first supply section carries M kg/h, with the fluid linked.
struct Vetev
{
    CKapalina kapalina;
    CVetev v;
    CUsek* s1;
    Vetev(double M, double ro)
    {
        Kapalina(kapalina, ro);
        v.typ = 0;
        v.tw1 = 70.0;
        v.dt = 20.0;
        v.Kapalina = &kapalina;
        v.ro = ro;
        s1 = static_cast<CUsek*>(v.Novy_Usek(1, 0, 0));
        s1->M = M;
        v.Novy_Usek(1, 0, 1);
        v.ObnovVazbyUseku();
        v.Pata.Vetev = &v;
    }
    CPrvekPatyVetve* Prvek(int druh, int okruh)
    {
        CPrvekPatyVetve* p = new CPrvekPatyVetve;
        p->typ_prvku = druh;
        p->PrimSek = okruh;
        p->Pata = &v.Pata;
        v.Pata.Prvky.Array.Add(p);
        return p;
    }
};

// A valve size of a type of the given code; its setting rows' kv rise to the last one.
struct Velikost
{
    CKUVentilu typ;
    CDNVentilu dn;
    Velikost(int kod, double kvOtevreny)
    {
        typ.Kod = kod;
        dn.Typ = &typ;
        dn.DN = 20;
        int pc = 1;
        for (double kv : {0.5, 1.2, kvOtevreny})
        {
            CNastA* r = new CNastA;
            r->PC = pc;
            r->Np = pc;
            r->kv = kv;
            pc++;
            dn.NastaveniA.Array.Add(r);
        }
    }
};

class PataTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        jakoJedna = VychoziVetve.JakoJednaVetev;
        VychoziVetve.JakoJednaVetev = 0;
    }
    void TearDown() override
    {
        VychoziVetve.JakoJednaVetev = jakoJedna;
        ModelTest::TearDown();
    }
    int jakoJedna = 0;
};

} // namespace

TEST_F(PataTest, BalancingValveLossAtItsMostOpenSetting)
{
    Vetev b(500.0, 977.8);
    Velikost vp(160, 2.5);
    CPrvekPatyVetve* p = b.Prvek(131, 2);
    p->dnVentilu = &vp.dn;
    // round(500² / 977.8 × 100 / 2.5²) = round(4090.8)
    EXPECT_EQ(4091, p->Dej_dp());
    EXPECT_EQ(4091, b.v.Pata.Dej_dpVP());
    EXPECT_EQ(4091, b.v.Pata.Dej_dpPrvku2());
    EXPECT_EQ(0, b.v.Pata.Dej_dpPrvku1());
    // A fixed element with its own kv counts with that kv.
    p->flags |= 0x1;
    p->kv = 5.0;
    EXPECT_EQ(1023, p->Dej_dp());  // round(255.676 × 4)
    // No circuit: no flow, no loss.
    p->PrimSek = 0;
    EXPECT_EQ(0, p->Dej_dp());
    p->dnVentilu = nullptr;
}

TEST_F(PataTest, SourceLossFromItsDefinitionPoint)
{
    Vetev b(500.0, 977.8);
    CPrvekPatyVetve* p = b.Prvek(171, 1);
    p->MDef = 1000;
    p->dpDef = 20000;
    EXPECT_EQ(5000, p->Dej_dp());  // 20000 × (500 / 1000)²
    p->MDef = 0;
    EXPECT_EQ(0, p->Dej_dp());
}

TEST_F(PataTest, KvFittingAndElementVelocity)
{
    Vetev b(360.0, 1000.0);
    CPrvekPatyVetve* p = b.Prvek(149, 2);
    p->kv = 2.0;
    EXPECT_EQ(3240, p->Dej_dp());  // 360² / 1000 × 100 / 4
    p->kv = 0.0;
    EXPECT_EQ(0, p->Dej_dp());

    Velikost v(160, 2.5);
    v.dn.DN = 20;
    EXPECT_DOUBLE_EQ(0.0, p->Dej_w(360.0, 1000.0));  // no chosen size
    p->dnVentilu = &v.dn;
    // 4 / (0.02² · π) · (0.1 / 1000)
    EXPECT_NEAR(0.31831, p->Dej_w(360.0, 1000.0), 1e-5);
    EXPECT_DOUBLE_EQ(0.0, p->Dej_w(360.0, 0.0));
    EXPECT_DOUBLE_EQ(0.0, p->Dej_w(360.0, NoValue));
    p->dnVentilu = nullptr;
}

TEST_F(PataTest, AuthorityOfTheControlValveByFootType)
{
    // The branch hangs on a parent section: A = 20000 − 3000 − 1000 = 16000 Pa.
    CKapalina kapalina;
    Kapalina(kapalina, 977.8);
    Vetev b(500.0, 977.8);
    CVetev rodic;
    rodic.typ = 0;
    rodic.ZadDT1 = 20000;
    CUsek* s = static_cast<CUsek*>(rodic.Novy_Usek(1, 0, 0));
    CUsek* z = static_cast<CUsek*>(rodic.Novy_Usek(1, 0, 1));
    rodic.ObnovVazbyUseku();
    s->dpCesty = 3000;
    z->dpCesty = 1000;
    b.v.PripojnyUsek = s;
    b.v.ZadDT1 = 10000;

    Velikost rv(160, 2.5);
    rv.dn.kvs = 2.5;
    CPrvekPatyVetve* p = b.Prvek(121, 2);
    p->dnVentilu = &rv.dn;
    const double d = 500.0 * 500.0 / 977.8 * 100.0 / (2.5 * 2.5);  // 4090.83 Pa, not rounded
    struct
    {
        int typ;
        double autorita;
    } const tabulka[] = {
        {14, d / 16000.0}, {15, 1.0}, {16, 1.0}, {22, 1.0}, {23, 1.0}, {17, d / (10000.0 + d)},
        {18, d / 16000.0}, {24, d / 16000.0}, {21, d / (16000.0 + d)}, {31, 1.0}, {19, 0.0}, {41, 0.0},
    };
    for (const auto& r : tabulka)
    {
        b.v.Pata.typ_paty = r.typ;
        EXPECT_NEAR(r.autorita, b.v.Pata.Dej_Autorita(), 1e-12) << r.typ;
    }
    // Only control valves have an authority.
    b.v.Pata.typ_paty = 15;
    p->typ_prvku = 131;
    EXPECT_DOUBLE_EQ(0.0, p->Dej_Autorita());
    p->typ_prvku = 121;

    // Before the calculation set the branch's density there is no loss to form, and no fault.
    b.v.Pata.typ_paty = 17;
    for (double ro : {NoValue, 0.0})
    {
        b.v.ro = ro;
        EXPECT_DOUBLE_EQ(0.0, b.v.Pata.Dej_Autorita());
    }
    b.v.PripojnyUsek = nullptr;
    p->dnVentilu = nullptr;
}

TEST_F(PataTest, StateCodesAndTheirLetters)
{
    const char* const pismena[] = {"", "A", "B", "C", "D", "E", "F", "G", "H"};
    for (int i = 0; i <= 8; i++) EXPECT_STREQ(pismena[i], CPataVetve::TextStavu(i));
    EXPECT_STREQ("", CPataVetve::TextStavu(9));

    CVetev rodic;
    rodic.typ = 0;
    rodic.ZadDT1 = 20000;
    CUsek* s = static_cast<CUsek*>(rodic.Novy_Usek(1, 0, 0));
    rodic.Novy_Usek(1, 0, 1);
    rodic.ObnovVazbyUseku();
    s->dpCesty = 4000;  // A = 16000 Pa

    Vetev b(500.0, 977.8);
    b.v.PripojnyUsek = s;
    b.v.Pata.typ_paty = 11;

    // No balancing valve, pressure left over: 4 stays when nothing else holds.
    b.v.ZadDT1 = 20000;
    EXPECT_EQ(4, b.v.Pata.Nastav_Stav());
    EXPECT_EQ(16000, b.v.SkDT1);
    // A requirement below the available pressure without a regulator.
    b.v.ZadDT1 = 5000;
    EXPECT_EQ(1, b.v.Pata.Nastav_Stav());
    // A negative requirement comes before the regulator states.
    b.v.dpmin1 = -1;
    EXPECT_EQ(8, b.v.Pata.Nastav_Stav());
    b.v.dpmin1 = 0;

    // An adjustable regulator of range 10 to 30 kPa.
    Velikost rdt(160, 1.0);
    rdt.dn.SetD = 10;
    rdt.dn.SetH = 30;
    CPrvekPatyVetve* r = b.Prvek(112, 1);
    r->dnVentilu = &rdt.dn;
    b.v.ZadDT1 = 5000;
    EXPECT_EQ(2, b.v.Pata.Nastav_Stav());
    EXPECT_EQ(10000, b.v.SkDT1);
    b.v.ZadDT1 = 40000;
    EXPECT_EQ(3, b.v.Pata.Nastav_Stav());
    EXPECT_EQ(30000, b.v.SkDT1);
    b.v.ZadDT1 = 20000;
    b.v.Pata.Nastav_Stav();
    EXPECT_EQ(20000, b.v.SkDT1);
    r->dnVentilu = nullptr;
    b.v.Odeber_PrvekPaty(r);
    EXPECT_EQ(0, b.v.Pata.Prvky.Array.Count);
    EXPECT_EQ(1, b.v.Zmeneno);

    // A balancing valve takes the pressure left: 6 without a size, 5 with one.
    b.v.Pata.typ_paty = 12;
    b.v.ZadDT1 = 20000;
    CPrvekPatyVetve* vp = b.Prvek(131, 1);
    EXPECT_EQ(6, b.v.Pata.Nastav_Stav());
    Velikost v(160, 2.5);
    vp->dnVentilu = &v.dn;
    EXPECT_EQ(5, b.v.Pata.Nastav_Stav());
    vp->dnVentilu = nullptr;

    // A regulator of kind 222 not designed.
    CKUVentilu t222;
    t222.Kod = 222;
    CPrvekPatyVetve* r116 = b.Prvek(116, 1);
    r116->kuVentilu = &t222;
    EXPECT_EQ(7, b.v.Pata.Nastav_Stav());
    t222.IndexKodu = 21;
    EXPECT_EQ(1, b.v.Pata.MaTypVentilu(222, INT_MIN));
    EXPECT_EQ(1, b.v.Pata.MaTypVentilu(222, 21));
    EXPECT_EQ(0, b.v.Pata.MaTypVentilu(222, 31));
    EXPECT_EQ(0, b.v.Pata.MaTypVentilu(225, INT_MIN));
    r116->kuVentilu = nullptr;
    b.v.PripojnyUsek = nullptr;
}

TEST_F(PataTest, FootRequirementByType)
{
    Vetev b(500.0, 977.8);
    b.v.ZadDT1 = 8000;
    CPrvekPatyVetve* zdroj = b.Prvek(171, 1);
    zdroj->MDef = 1000;
    zdroj->dpDef = 20000;  // S = 5000
    const int pripady[][2] = {{13, 13000}, {11, 13000}, {41, 13000}, {22, 5000}, {33, 0}, {52, 8000}, {-1, 8000}};
    for (const auto& p : pripady)
    {
        b.v.Pata.typ_paty = p[0];
        b.v.Pata.Update_dpPaty();
        EXPECT_EQ(p[1], b.v.Pata.dpmin2) << p[0];
        EXPECT_EQ(p[1], b.v.Pata.ZadDT2) << p[0];
    }
    // Type 13 with a designed regulator of kind 225: its set pressure, ZadDT1 and S.
    CKUVentilu t225;
    t225.Kod = 225;
    CNastD radek;
    radek.Fc = 12.5;  // kPa
    CPrvekPatyVetve* r117 = b.Prvek(117, 1);
    r117->kuVentilu = &t225;
    r117->RadekNastaveni = &radek;
    b.v.Pata.typ_paty = 13;
    b.v.Pata.Update_dpPaty();
    EXPECT_EQ(12500 + 8000 + 5000, b.v.Pata.dpmin2);
    // Not designed: the requirement stays as it was.
    r117->RadekNastaveni = nullptr;
    b.v.Pata.dpmin2 = 4321;
    b.v.Pata.Update_dpPaty();
    EXPECT_EQ(4321, b.v.Pata.dpmin2);
    r117->kuVentilu = nullptr;

    // Clearing the results: the requirement that equals the computed one, the state, and the
    // settings of elements that are not fixed (a kv fitting keeps its entered kv).
    CPrvekPatyVetve* kv = b.Prvek(149, 1);
    kv->kv = 3.0;
    kv->Nastaveni = 2.0;
    CPrvekPatyVetve* pevny = b.Prvek(131, 1);
    pevny->flags |= 0x1;
    pevny->kv = 1.5;
    pevny->Nastaveni = 4.0;
    zdroj->kv = 9.0;
    b.v.Pata.Stav = 3;
    b.v.Pata.Update_dpPaty();
    b.v.Pata.Nuluj_Vysledky();
    EXPECT_EQ(0, b.v.Pata.ZadDT2);
    EXPECT_EQ(0, b.v.Pata.Stav);
    EXPECT_TRUE(IsNoValue(kv->Nastaveni));
    EXPECT_DOUBLE_EQ(3.0, kv->kv);
    EXPECT_DOUBLE_EQ(0.0, zdroj->kv);
    EXPECT_DOUBLE_EQ(4.0, pevny->Nastaveni);
    EXPECT_DOUBLE_EQ(1.5, pevny->kv);
}

TEST_F(PataTest, WhichElementsAFootMayTake)
{
    CPataVetve pata;
    pata.typ_paty = 20;  // not in the table: only the group rule
    EXPECT_EQ(0, pata.LzeVlozitPrvek(0));
    EXPECT_EQ(0, pata.LzeVlozitPrvek(999));
    EXPECT_EQ(1, pata.LzeVlozitPrvek(141));
    EXPECT_EQ(1, pata.LzeVlozitPrvek(131));
    EXPECT_EQ(1, pata.LzeVlozitPrvek(111));
    EXPECT_EQ(1, pata.LzeVlozitPrvek(116));
    auto pridej = [&](int druh) {
        CPrvekPatyVetve* p = new CPrvekPatyVetve;
        p->typ_prvku = druh;
        pata.Prvky.Array.Add(p);
    };
    pridej(131);
    pridej(141);
    EXPECT_EQ(0, pata.LzeVlozitPrvek(131));  // group 1: once
    EXPECT_EQ(1, pata.LzeVlozitPrvek(141));  // group 0: any number
    pridej(111);
    EXPECT_EQ(0, pata.LzeVlozitPrvek(112));  // a second regulator of the same group
    EXPECT_EQ(1, pata.LzeVlozitPrvek(113));  // group 12 beside group 11
    EXPECT_EQ(0, pata.LzeVlozitPrvek(116));  // group 13 with any regulator
    pata.Prvky.Array.DeleteAll();
    pridej(117);
    EXPECT_EQ(0, pata.LzeVlozitPrvek(111));  // group 11 beside group 13
    EXPECT_EQ(0, pata.LzeVlozitPrvek(113));

    pata.Prvky.Array.DeleteAll();
    pata.typ_paty = 11;
    EXPECT_EQ(0, pata.LzeVlozitPrvek(131));
    EXPECT_EQ(1, pata.LzeVlozitPrvek(151));
    pata.typ_paty = 13;
    EXPECT_EQ(1, pata.LzeVlozitPrvek(116));
    EXPECT_EQ(0, pata.LzeVlozitPrvek(121));
    pata.typ_paty = 41;
    EXPECT_EQ(1, pata.LzeVlozitPrvek(171));
    EXPECT_EQ(0, pata.LzeVlozitPrvek(132));
}

TEST_F(PataTest, MembershipOfBranchesAndSubBranches)
{
    CVetev pod;
    pod.typ = 0;
    CUsek* ps = static_cast<CUsek*>(pod.Novy_Usek(1, 0, 0));
    CSpotrebic* c = new CSpotrebic;
    c->typ = 2;
    c->flags = SPOTREBIC_CHLADI;
    c->usek = ps;
    ps->Spotrebic = c;

    CVetev v;
    v.typ = 0;
    CUsek* s = static_cast<CUsek*>(v.Novy_Usek(1, 0, 0));
    CSpotrebic* k = new CSpotrebic;
    k->typ = 5;
    k->vetev = &pod;
    k->usek = s;
    s->Spotrebic = k;
    pod.PripojnyUsek = s;
    pod.Stav |= 0x4;

    EXPECT_EQ(1, v.JeChlazeni());
    EXPECT_EQ(0, v.JeTopeni());
    EXPECT_EQ(1, v.MaPripojeneVetve());
    EXPECT_EQ(1, v.MaPodrizeneVetve());
    EXPECT_EQ(0, v.JeSamostatna());
    EXPECT_EQ(0, pod.JeSamostatna());
    // A connected branch with a sub-branch of its own.
    v.Stav |= 0x4;
    EXPECT_EQ(0, v.MaPodrizeneVetve());
    EXPECT_EQ(1, v.MaPripojeneVetve());
    EXPECT_EQ(0, v.JeSamostatna());
    v.Stav &= ~0x4u;

    EXPECT_EQ(0, v.MaVybranyUsek());
    s->Priznaky |= 0x40000;
    EXPECT_EQ(1, v.MaVybranyUsek());
}

namespace {

std::string SdilenaSlozka()
{
    return CestaUProgramu("..\\Spolecne");
}

// A branch at a source foot: the pump has to deliver dpmin2; flow 1000 kg/h at 1000 kg/m³.
struct Cerpadlova
{
    Vetev b{1000.0, 1000.0};
    CKUCerpadla cerpadlo;
    Cerpadlova(double hlava)
    {
        b.v.Pata.typ_paty = 41;
        b.v.Pata.dpmin2 = (int)(hlava * 1000.0);
        b.v.Pata.Cerpadlo = &cerpadlo;
        b.v.Pata.BodOKPV = new CBodOKPV;
    }
    ~Cerpadlova() { b.v.Pata.Cerpadlo = nullptr; }
};

} // namespace

TEST_F(PataTest, PumpGivenByItsPointAgainstTheRequiredPoint)
{
    Cerpadlova c(20.0);  // Hreq 20 kPa, Qreq 1.0 m³/h
    c.cerpadlo.Priznaky = CKUCerpadla::ZadanePracovnimBodem;
    c.cerpadlo.NazevModelu = "vlastní";
    struct
    {
        double H, Q;
        int stav;
    } const pripady[] = {{25.0, 0.995, 1}, {25.0, 0.98, 0}, {19.9, 2.0, 0}, {20.0, 1.0, 1}};
    for (const auto& p : pripady)
    {
        c.cerpadlo.Vyska = p.H;
        c.cerpadlo.Prutok = p.Q;
        c.b.v.Pata.KontrolaCerpadla();
        EXPECT_EQ(p.stav, c.b.v.Pata.StavCerpadla) << p.H << " " << p.Q;
        EXPECT_DOUBLE_EQ(p.H, c.b.v.Pata.BodOKPV->Vyska);
        EXPECT_STREQ("vlastní", (const char*)c.b.v.Pata.BodOKPV->Text);
    }

    // No flow and no required pressure: 1.5 m³/h and 15 kPa.
    c.b.s1->M = 0.0;
    c.b.v.Pata.dpmin2 = 0;
    c.cerpadlo.Vyska = 15.0;
    c.cerpadlo.Prutok = 1.495;
    c.b.v.Pata.KontrolaCerpadla();
    EXPECT_EQ(1, c.b.v.Pata.StavCerpadla);
    c.cerpadlo.Prutok = 1.48;
    c.b.v.Pata.KontrolaCerpadla();
    EXPECT_EQ(0, c.b.v.Pata.StavCerpadla);
    // The branch's density not yet set: the default flow, no fault.
    c.b.v.ro = NoValue;
    c.b.s1->M = 1000.0;
    c.cerpadlo.Prutok = 1.495;
    c.b.v.Pata.KontrolaCerpadla();
    EXPECT_EQ(1, c.b.v.Pata.StavCerpadla);

    // Without a working point the pump is not judged.
    delete c.b.v.Pata.BodOKPV;
    c.b.v.Pata.BodOKPV = nullptr;
    c.b.v.Pata.StavCerpadla = 77;
    c.b.v.Pata.KontrolaCerpadla();
    EXPECT_EQ(77, c.b.v.Pata.StavCerpadla);
}

TEST_F(PataTest, CatalogPumpWithoutAWorkingPointIsRefusedWithAMessage)
{
    BoxRecorder boxy;
    Cerpadlova c(20.0);
    c.cerpadlo.NazevModelu = "DV 25-40";
    delete c.b.v.Pata.BodOKPV;
    c.b.v.Pata.BodOKPV = nullptr;
    c.b.v.Pata.StavCerpadla = 1;
    c.b.v.cislo = 3;
    c.b.v.Pata.KontrolaCerpadla();
    EXPECT_EQ(0, c.b.v.Pata.StavCerpadla);
    ASSERT_EQ(1u, boxy.Texts().size());
    EXPECT_EQ(std::string("Čerpadlo DV 25-40 větve V3 nemá pracovní bod, nelze posoudit, zda vyhovuje."),
              boxy.Texts()[0]);
}

TEST_F(PataTest, CatalogPumpOfClassEHasItsHeadRaisedWhenItSuits)
{
    KatalogCerpadel_NastavSlozku(SdilenaSlozka().c_str());
    BoxRecorder boxy;
    {
        // Example pump 201 of the stand-in, class "E"; its curve reaches 25 kPa at 1 m³/h.
        Cerpadlova c(25.0);
        strcpy(c.cerpadlo.KatUdaje.Soubor, DUNVERA_SOUBOR);
        c.cerpadlo.KatUdaje.PolozkaID = 201;
        c.cerpadlo.Provedeni2 = "E - elektronicky řízené";
        c.b.v.Pata.BodOKPV->Vyska = 20.0;
        c.b.v.Pata.KontrolaCerpadla();
        EXPECT_EQ(1, c.b.v.Pata.StavCerpadla);
        EXPECT_DOUBLE_EQ(25.0, c.b.v.Pata.BodOKPV->Vyska);
        EXPECT_GT(c.b.v.Pata.BodOKPV->Prutok, 1.0);  // the library's point came back

        // 6 m³/h is beyond the pump: it does not suit and its head stays.
        c.b.s1->M = 6000.0;
        c.b.v.Pata.BodOKPV->Vyska = 20.0;
        c.b.v.Pata.KontrolaCerpadla();
        EXPECT_EQ(0, c.b.v.Pata.StavCerpadla);
        EXPECT_DOUBLE_EQ(20.0, c.b.v.Pata.BodOKPV->Vyska);
    }
    EXPECT_TRUE(boxy.Texts().empty());

    // Without the library the pump counts as unsuitable, after the bridge's message.
    KatalogCerpadel_NastavSlozku("C:\\neexistujici-slozka");
    {
        Cerpadlova c(25.0);
        c.cerpadlo.KatUdaje.PolozkaID = 201;
        c.b.v.Pata.StavCerpadla = 1;
        c.b.v.Pata.KontrolaCerpadla();
        EXPECT_EQ(0, c.b.v.Pata.StavCerpadla);
    }
    ASSERT_EQ(1u, boxy.Texts().size());
    EXPECT_EQ(std::string("Spuštění Dunvera.DLL bylo neuspěšné."), boxy.Texts()[0]);
    KatalogCerpadel_NastavSlozku(nullptr);
}

// A catalogue pump the catalogue cannot judge (of another catalogue file, or unknown to it)
// does not suit; the pump keeps its catalogue data and its name.
TEST_F(PataTest, CatalogPumpTheCatalogueCannotJudgeKeepsItsData)
{
    KatalogCerpadel_NastavSlozku(SdilenaSlozka().c_str());
    BoxRecorder boxy;
    const struct
    {
        const char* soubor;
        int id;
    } pripady[] = {{"C:\\jine\\cerpadla.kat", 201}, {DUNVERA_SOUBOR, 999}};
    for (const auto& p : pripady)
    {
        Cerpadlova c(25.0);
        strcpy(c.cerpadlo.KatUdaje.Soubor, p.soubor);
        c.cerpadlo.KatUdaje.PolozkaID = p.id;
        c.cerpadlo.NazevModelu = "DV 25-40";
        strcpy(c.b.v.Pata.KatCerpadlo.Soubor, p.soubor);
        c.b.v.Pata.StavCerpadla = 1;
        c.b.v.Pata.KontrolaCerpadla();
        EXPECT_EQ(0, c.b.v.Pata.StavCerpadla) << p.soubor << " " << p.id;
        EXPECT_STREQ(p.soubor, c.cerpadlo.KatUdaje.Soubor);
        EXPECT_STREQ(p.soubor, c.b.v.Pata.KatCerpadlo.Soubor);
        EXPECT_STREQ("DV 25-40", (const char*)c.cerpadlo.NazevModelu);
    }
    for (const std::string& t : boxy.Texts()) ADD_FAILURE() << "box: " << t;
    KatalogCerpadel_NastavSlozku(nullptr);
}

namespace {

// A catalogue valve with one size DN 20 (index 0).
void KatalogovyVentil(XVentil& x)
{
    x.VentilID = 7;
    x.Kod = 160;
    x.TypID = "12345";
    x.SouborKat = "C:\\katalogy\\ventily.kat";
    x.ModelID.Add(3);
    XDN* d = new XDN;
    d->DN = 20;
    d->IndexDN = 0;
    d->kvs = 2.5;
    x.DNs.Add(d);
}

} // namespace

TEST_F(PataTest, DistributorValvesHandedOverFromTheDrawing)
{
    ASSERT_EQ(0, Uloha->KUZak.Ventily.Array.Count);
    XVentil x;
    KatalogovyVentil(x);
    XDN dn;
    dn.DN = 20;
    dn.IndexDN = 0;

    CVetev v;
    v.typ = 0;
    v.Pata.typ_paty = 11;
    CUsek* s = static_cast<CUsek*>(v.Novy_Usek(1, 0, 0));
    s->RegSpot = new CRegSpot;
    CUsek* k = static_cast<CUsek*>(v.Novy_Usek(2, 1, 0));
    CSpotrebic* pod = new CSpotrebic;  // stands for a sub-branch without one linked
    pod->typ = 5;
    pod->usek = k;
    k->Spotrebic = pod;
    k->RegSpot = new CRegSpot;

    // A foot without the balancing valve gets it and turns into type 12.
    v.Nastav_VentilPaty(&x, &dn);
    ASSERT_EQ(1, v.Pata.Prvky.Array.Count);
    CPrvekPatyVetve* p = v.Pata.Dej_Prvek(131);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(12, v.Pata.typ_paty);
    EXPECT_EQ(1, p->PrimSek);
    ASSERT_NE(nullptr, p->kuVentilu);
    EXPECT_EQ(12345, p->Kat.TypID);
    EXPECT_EQ(20, p->DN);
    ASSERT_NE(nullptr, p->dnVentilu);
    EXPECT_EQ(1, Uloha->KUZak.Ventily.Array.Count);

    // Again, on a foot of another type: the element changes, the type stays; the same
    // catalogue valve is one job type.
    v.Pata.typ_paty = 19;
    v.Nastav_VentilPaty(&x, nullptr);
    EXPECT_EQ(1, v.Pata.Prvky.Array.Count);
    EXPECT_EQ(19, v.Pata.typ_paty);
    EXPECT_EQ(nullptr, p->dnVentilu);
    EXPECT_EQ(0, p->DN);
    EXPECT_EQ(1, Uloha->KUZak.Ventily.Array.Count);

    // Consumer valves: the supply valve on 1.RP, no return fitting clears 2.RP; a sub-branch
    // feeder keeps its own.
    s->RegSpot->DN[1] = 15;
    k->RegSpot->DN[0] = 32;
    v.Nastav_VentilySpotrebicu(&x, &dn, nullptr, nullptr);
    EXPECT_EQ(p->kuVentilu, s->RegSpot->Typ[0]);
    EXPECT_EQ(20, s->RegSpot->DN[0]);
    EXPECT_EQ(nullptr, s->RegSpot->Typ[1]);
    EXPECT_EQ(0, s->RegSpot->DN[1]);
    EXPECT_EQ(32, k->RegSpot->DN[0]);
    EXPECT_EQ(12345, v.KatRozdelovac.TypID);
    EXPECT_EQ(1, Uloha->KUZak.Ventily.Array.Count);

    v.Pata.Prvky.Array.DeleteAll();
    s->RegSpot->Inicializuj();
    k->Spotrebic = nullptr;
    pod->usek = nullptr;
    delete pod;
    Uloha->KUZak.Ventily.Array.DeleteAll();
}

namespace {

// A parent branch with 20000 Pa available whose connection section has 4000 Pa of path loss
// (16000 Pa left over for the sub-branch's foot).
struct Rodic
{
    CVetev v;
    CUsek* s;
    Rodic()
    {
        v.typ = 0;
        v.ZadDT1 = 20000;
        s = static_cast<CUsek*>(v.Novy_Usek(1, 0, 0));
        v.Novy_Usek(1, 0, 1);
        v.ObnovVazbyUseku();
        s->dpCesty = 4000;
    }
};

} // namespace

TEST_F(PataTest, BalancingValvePresetForThePressureLeftOver)
{
    Rodic rodic;
    CUsek* s = rodic.s;  // A = 16000 Pa

    Vetev b(500.0, 977.8);
    b.v.PripojnyUsek = s;
    b.v.Pata.typ_paty = 12;
    Velikost vp(120, 2.5);  // a valve preset from its setting table
    CPrvekPatyVetve* p = b.Prvek(131, 1);
    p->dnVentilu = &vp.dn;
    b.v.Pata.Navrh_Armatur();
    // The valve must throttle its most open loss plus what is left over: 4091 + 16000 Pa.
    ASSERT_TRUE(p->kv > 0.0);
    const double dp = 500.0 * 500.0 / 977.8 * 100.0 / (p->kv * p->kv);
    EXPECT_GT(dp, 4091.0);
    EXPECT_LE(dp, 20091.0 + 1.0);
    EXPECT_FALSE(IsNoValue(p->Nastaveni));

    // A fixed valve keeps its setting.
    p->flags |= 0x1;
    p->Nastaveni = 1.0;
    p->kv = 0.5;
    b.v.Pata.Navrh_Armatur();
    EXPECT_DOUBLE_EQ(1.0, p->Nastaveni);
    EXPECT_DOUBLE_EQ(0.5, p->kv);
    p->dnVentilu = nullptr;
    b.v.PripojnyUsek = nullptr;
}

TEST_F(PataTest, PipeElementLossGrowsWithItsLength)
{
    Vetev b(720.0, 1000.0);
    CKUTrubky typ;
    typ.Lambda = 50.0;
    typ.Drsnost = 0.045;
    CDNTrubky rozmer;
    rozmer.d1 = 22.0;
    rozmer.s = 1.0;
    rozmer.DN = 20;
    CPrvekPatyVetve* p = b.Prvek(151, 2);
    p->kuTrubky = &typ;
    p->dnTrubky = &rozmer;
    p->delka = 10.0;
    p->Zp = 0.0;
    const int dp10 = p->Dej_dp();
    // 0.2 kg/s in 20 mm: about 0.64 m/s, a gradient of some hundreds of Pa/m.
    EXPECT_GT(dp10, 1000);
    EXPECT_LT(dp10, 10000);
    p->delka = 20.0;
    EXPECT_NEAR(2 * dp10, p->Dej_dp(), 1);
    // No flow, no loss.
    b.s1->M = 0.0;
    EXPECT_EQ(0, p->Dej_dp());
    p->kuTrubky = nullptr;
    p->dnTrubky = nullptr;
}

TEST_F(PataTest, PressuresAroundTheFootByType)
{
    // 1000 kg/h at 1000 kg/m³; a kv fitting of kv 10 loses 1000² / 1000 × 100 / 10² = 1000 Pa.
    Vetev b(1000.0, 1000.0);
    b.v.ZadDT1 = 8000;
    b.Prvek(149, 2)->kv = 10.0;  // S2 = 1000
    b.Prvek(149, 1)->kv = 5.0;   // primary: 1000² / 1000 × 100 / 25 = 4000
    CKUCerpadla cerpadlo;

    // Required pump head: ZadDT1 + S2 for 21 to 24, dpmin2 for 41 and 51, else 0.
    b.v.Pata.dpmin2 = 15000;
    const int hlava[][2] = {{22, 9000}, {24, 9000}, {41, 15000}, {51, 15000}, {11, 0}, {-1, 0}};
    for (const auto& h : hlava)
    {
        b.v.Pata.typ_paty = h[0];
        EXPECT_EQ(h[1], b.v.Dej_HvPoz()) << h[0];
    }
    // A foot of type 31 to 34 that is its own top branch of type 3x asks nothing.
    b.v.Pata.typ_paty = 32;
    EXPECT_EQ(0, b.v.Dej_HvPoz());

    // VS: the pump's working point (12.5 kPa) less the required head, never below 0.
    b.v.Pata.typ_paty = 22;
    EXPECT_EQ(0, b.v.Dej_DTVS());  // no pump
    b.v.Pata.Cerpadlo = &cerpadlo;
    b.v.Pata.BodOKPV = new CBodOKPV;
    b.v.Pata.BodOKPV->Vyska = 12.5;
    EXPECT_EQ(12500 - 9000, b.v.Dej_DTVS());
    b.v.Pata.BodOKPV->Vyska = 5.0;
    EXPECT_EQ(0, b.v.Dej_DTVS());
    b.v.Pata.typ_paty = 41;  // a source foot has no VS
    EXPECT_EQ(0, b.v.Dej_DTVS());
    // The available pressure of a source foot is its pump's head: 5 kPa.
    EXPECT_EQ(5000, b.v.Dej_SkDT2());
    b.v.Pata.typ_paty = 51;
    b.v.Pata.ZadDT2 = 3000;
    EXPECT_EQ(2000, b.v.Dej_DTVP());
    b.v.Pata.Cerpadlo = nullptr;
    EXPECT_EQ(0, b.v.Dej_SkDT2());
    EXPECT_EQ(0, b.v.Dej_DTVP());
    delete b.v.Pata.BodOKPV;
    b.v.Pata.BodOKPV = nullptr;

    // Bypass valves: type 17 the branch's ZadDT1; types 32 and 33 the primary elements of the
    // foot (the branch is its own top branch, whose type adds nothing); others 0.
    b.v.Pata.typ_paty = 17;
    EXPECT_EQ(8000, b.v.Dej_DTVO());
    b.v.ZadDT1 = -10;
    EXPECT_EQ(0, b.v.Dej_DTVO());
    b.v.Pata.typ_paty = 33;
    EXPECT_EQ(4000, b.v.Dej_DTVO());
    b.v.Pata.typ_paty = 12;
    EXPECT_EQ(0, b.v.Dej_DTVO());
}

TEST_F(PataTest, AvailablePressureAtTheConnectionTakesTheLeastRegulationLoss)
{
    // Parent branch A: ZadDT1 20000 Pa; its section 1 carries 1000 kg/h at 1000 kg/m³ with a path
    // loss of 3000 Pa, its return partner 2000 Pa. The consumer's 1.RP is a plain kvs 5 valve:
    // 1000² / 1000 × 100 / 5² = 4000 Pa at its most open.
    Vetev a(1000.0, 1000.0);
    a.v.ZadDT1 = 20000;
    a.s1->dpCesty = 3000;
    ASSERT_NE(nullptr, a.s1->Protejsi);
    a.s1->Protejsi->dpCesty = 2000;
    CKUVentilu typ;
    typ.Kod = 201;
    CDNVentilu dn;
    dn.Typ = &typ;
    dn.kvs = 5.0;
    a.s1->RegSpot = new CRegSpot;
    a.s1->RegSpot->Typ[0] = &typ;
    a.s1->RegSpot->Velikost[0] = &dn;

    Vetev b(500.0, 1000.0);
    b.v.PripojnyUsek = a.s1;
    b.v.Stav |= 0x4;
    b.v.Pata.typ_paty = -1;
    EXPECT_EQ(20000 - 3000 - 4000 - 2000, b.v.Dej_SkDT2());
    EXPECT_EQ(4000, a.s1->RegSpot->dp[0]);
    b.v.Pata.ZadDT2 = 4000;
    EXPECT_EQ(11000 - 4000, b.v.Dej_DTVP());
    b.v.Pata.ZadDT2 = 12000;
    EXPECT_EQ(0, b.v.Dej_DTVP());
    // Foot types that take their pressure elsewhere.
    for (int t : {31, 34, 52, 53})
    {
        b.v.Pata.typ_paty = t;
        EXPECT_EQ(0, b.v.Dej_SkDT2()) << t;
    }
    // Calculated as one branch, a connected branch has no pressures of its own.
    b.v.Pata.typ_paty = -1;
    VychoziVetve.JakoJednaVetev = 1;
    EXPECT_EQ(0, b.v.Dej_SkDT2());
    EXPECT_EQ(0, b.v.Dej_DTVP());
    VychoziVetve.JakoJednaVetev = 0;

    b.v.PripojnyUsek = nullptr;
    a.s1->RegSpot->Typ[0] = nullptr;
    a.s1->RegSpot->Velikost[0] = nullptr;
    dn.Typ = nullptr;
}

TEST_F(PataTest, PumpHeadAndBypassOfABranchBelowADistributingTopBranch)
{
    // Top branch A: 1000 kg/h at 1000 kg/m³; from the source its section 1 loses 1500 Pa and
    // its return partner 500 Pa (entered valve losses). Its foot: primary kv 10 (1000 Pa),
    // secondary kv 20 (1000² / 1000 × 100 / 400 = 250 Pa).
    Vetev a(1000.0, 1000.0);
    a.s1->dpVl = 1500;
    ASSERT_NE(nullptr, a.s1->Protejsi);
    a.s1->Protejsi->M = 1000.0;
    a.s1->Protejsi->dpVl = 500;
    a.Prvek(149, 1)->kv = 10.0;
    a.Prvek(149, 2)->kv = 20.0;
    // B hangs on A's section 1: ZadDT1 8000, secondary kv 10 (1000 Pa), primary kv 5 (4000 Pa).
    Vetev b(1000.0, 1000.0);
    b.v.PripojnyUsek = a.s1;
    b.v.Stav |= 0x4;
    b.v.ZadDT1 = 8000;
    b.Prvek(149, 2)->kv = 10.0;
    b.Prvek(149, 1)->kv = 5.0;
    ASSERT_EQ(&a.v, b.v.Dej_HlavniVetev());

    struct Pripad
    {
        int pataA, hlava, obtok;
    };
    const Pripad pripady[] = {
        {51, 8000 + 1000 + 4000, 4000},
        {52, 13000 + (1500 + 500) + 1000 + 250, 4000 + 1500},
        {53, 13000 + (1500 + 500), 4000 + 1000 + 250 + 1500},
        {12, 0, 4000},
    };
    b.v.Pata.typ_paty = 32;
    for (const Pripad& p : pripady)
    {
        a.v.Pata.typ_paty = p.pataA;
        EXPECT_EQ(p.hlava, b.v.Dej_HvPoz()) << p.pataA;
        EXPECT_EQ(p.obtok, b.v.Dej_DTVO()) << p.pataA;
    }
    b.v.PripojnyUsek = nullptr;
}

// The foot steps of the whole-job calculation design the foot's valves (a balancing valve gets
// its presetting for the pressure left over) and answer whether a valve type of catalogue kind
// 221, 222 or 225 stands at the foot; the element kinds themselves are never those numbers.
TEST_F(PataTest, FootStepsDesignTheValvesAndSeeValveTypesByCatalogueKind)
{
    Rodic rodic;
    CUsek* s = rodic.s;

    Vetev b(500.0, 977.8);
    b.v.PripojnyUsek = s;
    b.v.Pata.typ_paty = 12;
    Velikost vp(120, 2.5);
    CPrvekPatyVetve* p = b.Prvek(131, 1);
    p->dnVentilu = &vp.dn;
    p->kuVentilu = &vp.typ;
    p->Nastaveni = NoValue;
    p->kv = 0.0;
    EXPECT_EQ(0, b.v.Pata.KrokyVypoctu());
    // Designed as in the balancing test above: the loss lies between the most open loss and
    // that plus the 16000 Pa left over.
    ASSERT_TRUE(p->kv > 0.0);
    const double dp = 500.0 * 500.0 / 977.8 * 100.0 / (p->kv * p->kv);
    EXPECT_GT(dp, 4091.0);
    EXPECT_LE(dp, 20091.0 + 1.0);
    EXPECT_FALSE(IsNoValue(p->Nastaveni));

    const struct
    {
        int druhPrvku, kodTypu, ocekavany;
    } pripady[] = {{121, 221, 1}, {116, 222, 1}, {117, 225, 1}, {121, 300, 0}, {116, 167, 0}};
    for (const auto& c : pripady)
    {
        CKUVentilu typ;
        typ.Kod = c.kodTypu;
        typ.IndexKodu = 0;
        CPrvekPatyVetve* e = b.Prvek(c.druhPrvku, 2);
        e->kuVentilu = &typ;
        EXPECT_EQ(c.ocekavany, b.v.Pata.KrokyVypoctu()) << c.druhPrvku << " " << c.kodTypu;
        e->kuVentilu = nullptr;
        e->dnVentilu = nullptr;
        b.v.Pata.Prvky.Array.Delete(b.v.Pata.Prvky.Array.Count - 1);
    }
    p->dnVentilu = nullptr;
    p->kuVentilu = nullptr;
    b.v.PripojnyUsek = nullptr;
}
