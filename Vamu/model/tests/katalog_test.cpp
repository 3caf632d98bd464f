// Items filled from the records that the catalogue libraries hand over: the identity record,
// the catalogue number, the drawing label and the sorted sizes, series and rows.
#include <memory>

#include "CallStack.h"
#include "KUCerpadla.h"
#include "KUIzolace.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "XCerpadlo.h"
#include "XIzolace.h"
#include "XTypTrubky.h"
#include "XVentil.h"
#include "commdef.h"
#include "str.h"
#include "test_util.h"

namespace {

class ZKatalogu : public VamuTest
{
protected:
    void SetUp() override
    {
        VamuTest::SetUp();
        CallStackSkipBenchmark();
        m_zasobnik.reset(new CCallStack);
    }
    void TearDown() override
    {
        m_zasobnik.reset();
        VamuTest::TearDown();
    }
    std::unique_ptr<CCallStack> m_zasobnik;
};

XPrumer Prumer(int dn, double d1, double s)
{
    XPrumer p;
    p.DN = dn;
    p.d1 = d1;
    p.s = s;
    return p;
}

TEST_F(ZKatalogu, TypTrubky)
{
    BoxRecorder boxy;
    XTypTrubky z;
    z.KC = 7;
    z.TypID = 70;
    StrCpyN(z.SouborKat, "trubky.kat", sizeof z.SouborKat);
    StrCpyN(z.NazevTypu, "Ocel zavitova", sizeof z.NazevTypu);
    StrCpyN(z.ZkratkaZnacky, "AB", sizeof z.ZkratkaZnacky);
    z.Drsnost = 0.045;
    z.Prumery.Add(Prumer(25, 33.7, 3.25));
    z.Prumery.Add(Prumer(15, 21.3, 2.65));
    z.Prumery.Add(Prumer(15, 21.3, 2.65));  // the same size again: refused by the list
    CKUTrubky t;
    t.NastavZKatalogu(z);
    EXPECT_EQ(t.KatUdaje.ClassID, 23831);
    EXPECT_STREQ(t.KatUdaje.Soubor, "trubky.kat");
    EXPECT_EQ(t.KatUdaje.TypID, 7);
    EXPECT_STREQ(t.Dej_Oznaceni(), " AB 7");
    EXPECT_STREQ(t.PopisNaVykres, "Ocel zavitova");
    EXPECT_DOUBLE_EQ(t.Drsnost, 0.045);
    ASSERT_EQ(t.Prumery.Array.Count, 2);
    const CDNTrubky* prvni = t.Prumery.Array.At(0);
    EXPECT_EQ(prvni->DN, 15);
    EXPECT_EQ(prvni->Typ, &t);
    EXPECT_NEAR(prvni->d2, 0.016, 1e-12);
    EXPECT_STREQ(prvni->Rozmer, "21.3x2.65");
}

TEST_F(ZKatalogu, TypVentilu)
{
    XVentil x;
    x.TypID = "1234567";
    x.ModelID.Add(9);
    x.ModelID.Add(11);
    x.Kod = 222;
    x.Oznaceni = "RV 15";
    x.SouborKat = "ventily.kat";
    CKUVentilu v;
    StrCpyN(v.NazevProVykres, "stary popis", sizeof v.NazevProVykres);
    v.NastavZKatalogu(x);
    EXPECT_EQ(v.KC, 123456);  // the first six characters
    EXPECT_EQ(v.KatUdaje.TypID, 123456);
    EXPECT_EQ(v.Model, 9);
    EXPECT_EQ(v.KatUdaje.ModelID, 9);
    EXPECT_EQ(v.Priznaky, 0);
    EXPECT_EQ(v.Kod, 222);
    EXPECT_STREQ(v.NazevProVykres, "RV 15");
    XVentil bezModelu;
    bezModelu.TypID = "12";
    CKUVentilu w;
    w.NastavZKatalogu(bezModelu);
    EXPECT_EQ(w.Model, 0);
    EXPECT_EQ(w.KC, 12);
}

TEST_F(ZKatalogu, ModelIzolace)
{
    XModelIzolace m;
    m.ModelID = 42;
    m.SouborKat = "Izolace PE";
    XIzolace* rada = new XIzolace;
    rada->Cislo1 = 8;
    rada->SouborKat = "izolace.kat";
    rada->Text6 = "Znacka";
    rada->ZkratkaZnacky = "IZ";
    XRozmery r;
    r.Cislo1 = 2;
    r.Tloustka = 13.0;
    r.d2 = 28.0;
    rada->Rozmery.Add(r);
    r.Cislo1 = 1;
    r.Tloustka = 9.0;
    rada->Rozmery.Add(r);
    m.Rady.Add(rada);
    CKUIzolace iz;
    iz.NastavZKatalogu(m);
    EXPECT_EQ(iz.KatUdaje.ClassID, 23840);
    EXPECT_EQ(iz.KatUdaje.ModelID, 42);
    EXPECT_STREQ(iz.KatUdaje.Soubor, "izolace.kat");
    EXPECT_STREQ(iz.Dej_Oznaceni(), " IZ 42");
    EXPECT_STREQ((const char*)iz.Znacka, "Znacka");
    ASSERT_EQ(iz.Rady.Array.Count, 1);
    const CRadaIzolace* s = iz.Rady.Array.At(0);
    EXPECT_EQ(s->KC, 8);
    EXPECT_EQ(s->Izolace, &iz);
    ASSERT_EQ(s->Radky.Array.Count, 2);
    EXPECT_EQ(s->Radky.Array.At(0)->Cislo, 1);  // by row number
    EXPECT_DOUBLE_EQ(s->Radky.Array.At(0)->s, 9.0);
    EXPECT_EQ(s->Radky.Array.At(1)->Rada, s);
}

TEST_F(ZKatalogu, CerpadloTamAZpet)
{
    XCerpadlo z;
    z.SouborKat = "cerpadla.kat";
    z.ModelID = 1;
    z.TypID = 2;
    z.CerpadloID = 3;
    z.Cislo2 = 55;
    z.Cislo3 = 4;
    z.PozVyska = 25.0;
    z.PozPrutok = 1.5;
    z.Text1 = "Znacka";
    z.Text2 = "Nazev";
    z.Druh = "Provedeni";
    z.Text3 = "DN 25";
    CKUCerpadla c;
    c.NastavZKatalogu(z);
    EXPECT_EQ(c.KatUdaje.ClassID, 23861);
    EXPECT_EQ(c.KatUdaje.PolozkaID, 3);
    EXPECT_EQ(c.KC, 55);
    EXPECT_DOUBLE_EQ(c.Vyska, 25.0);
    XCerpadlo zpet;
    c.DejDoKatalogu(zpet);
    EXPECT_STREQ((const char*)zpet.SouborKat, "cerpadla.kat");
    EXPECT_EQ(zpet.ModelID, 1);
    EXPECT_EQ(zpet.TypID, 2);
    EXPECT_EQ(zpet.CerpadloID, 3);
    EXPECT_EQ(zpet.Cislo2, 55);
    EXPECT_EQ(zpet.Cislo3, 4);
    EXPECT_DOUBLE_EQ(zpet.PozPrutok, 1.5);
    EXPECT_STREQ((const char*)zpet.Text3, "DN 25");
}

}  // namespace
