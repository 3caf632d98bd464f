// Valve types and sizes of the job catalogue: the transfer from the catalogue's exchange
// records, the look-ups of sizes, the orders, the copies and the stored versions (records
// built here byte by byte after the stored layouts).
#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>

#include <string>
#include <vector>

#include "CallStack.h"
#include "KUVentil.h"
#include "XVentil.h"
#include "commdef.h"
#include "idstream.h"
#include "model_test_util.h"

namespace {

class ValveCatalogue : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        CallStackSkipBenchmark();
        m_zasobnik.reset(new CCallStack);
    }
    void TearDown() override
    {
        m_zasobnik.reset();
        ModelTest::TearDown();
    }
    std::unique_ptr<CCallStack> m_zasobnik;
};

// ---- records by hand --------------------------------------------------------------------

void PutFrame(Bytes& b, int classId, int verze)
{
    Put16(b, classId);
    Put16(b, verze);
}
void PutString(Bytes& b, const char* s)
{
    Put16(b, (int)strlen(s));
    b.insert(b.end(), s, s + strlen(s));
}
void Append(Bytes& b, const Bytes& c)
{
    b.insert(b.end(), c.begin(), c.end());
}
Bytes List(const std::vector<Bytes>& polozky)
{
    Bytes b;
    PutFrame(b, 5001, 0);
    Put32(b, (int)polozky.size());
    for (const Bytes& p : polozky) Append(b, p);
    return b;
}

Bytes RowA(int pc, double Np, double kv)
{
    Bytes b;
    PutFrame(b, 14823, 0);
    Put32(b, pc);
    PutDouble(b, 0.25);  // Alfa
    PutDouble(b, Np);
    PutShortString(b, "N");
    PutDouble(b, kv);
    PutDouble(b, 2.0);  // Xp
    Put32(b, 3);        // use count, stored
    PutDouble(b, 9.5);
    return b;
}
Bytes RowB()
{
    Bytes b;
    PutFrame(b, 14824, 0);
    Put32(b, 1);
    Put32(b, 4);
    PutDouble(b, 4.5);
    PutDouble(b, 0.75);
    return b;
}
Bytes RowC()
{
    Bytes b;
    PutFrame(b, 14825, 0);
    Put32(b, 8);
    Put32(b, 1);
    PutDouble(b, 2.0);
    PutShortString(b, "C2");
    PutShortString(b, "druhý");
    PutDouble(b, 3.5);
    PutDouble(b, 250.0);
    return b;
}
Bytes RowD()
{
    Bytes b;
    PutFrame(b, 14826, 0);
    Put32(b, 5);
    Put32(b, 1);
    PutDouble(b, 1.5);
    PutString(b, "1,5");
    PutDouble(b, 300.0);
    PutString(b, "Regulátor");
    PutDouble(b, 15.0);
    PutDouble(b, 60.0);
    PutDouble(b, 1.8);
    Put32(b, 1);
    PutDouble(b, 0.5);
    return b;
}
Bytes RowE()
{
    Bytes b;
    PutFrame(b, 14827, 0);
    Put32(b, 6);
    Put32(b, 1);
    Put32(b, 500);
    PutString(b, "hadice");
    PutString(b, "H 500");
    PutDouble(b, 2.0);
    PutDouble(b, 4.0);
    Put32(b, 1);
    PutDouble(b, 0.0);
    return b;
}

// A size in the stored version; fields a version lacks are left out.
Bytes Size(int verze, int dn, int index)
{
    Bytes b;
    PutFrame(b, 14822, verze);
    Put32(b, 0);   // Rezerva
    Put32(b, 77);  // IdPolozky
    Put32(b, dn);
    if (verze >= 2) Put32(b, index);
    PutDouble(b, 2.5);  // kvs
    if (verze >= 1)
    {
        PutDouble(b, 1.2);
        PutDouble(b, 1.3);
        PutDouble(b, 1.4);
    }
    Put32(b, 7);  // Fc
    PutDouble(b, 1.5);
    PutDouble(b, 1.1);
    PutDouble(b, 0.1);  // Vmin
    PutDouble(b, 0.9);  // Vmax
    if (verze >= 4) PutDouble(b, 6.0);  // NpMax
    Put32(b, 5);
    Put32(b, 30);
    Put32(b, 66);
    PutShortString(b, "T2");
    PutShortString(b, "1/2\"");
    PutShortString(b, "T1");
    PutDouble(b, 7.7);
    if (verze >= 6)
    {
        PutShortString(b, "pozn");
        Put32(b, 101);
    }
    Append(b, List({ RowA(1, 1.0, 0.5), RowA(2, 2.0, 1.0) }));
    Append(b, List({ RowB() }));
    if (verze >= 3) Append(b, List({ RowC() }));
    if (verze >= 5)
    {
        Append(b, List({ RowD() }));
        Append(b, List({ RowE() }));
    }
    return b;
}

Bytes Type(int verze, const std::vector<Bytes>& velikosti)
{
    Bytes b;
    PutFrame(b, 14821, verze);
    Put32(b, 14821);
    PutString(b, "VENTILY.V70");
    Put32(b, 12);
    Put32(b, 345);
    Put32(b, 6789);
    Put32(b, 2);    // Priznaky
    Put32(b, 345);  // KC
    if (verze >= 2) Put32(b, 21);
    Put32(b, 12);   // Model
    Put32(b, 120);  // Kod
    if (verze >= 1) PutShortString(b, "TRV");
    PutShortString(b, "další text");
    PutShortString(b, "Značka");
    PutShortString(b, "Model S");
    PutShortString(b, "Typ A");
    if (verze >= 3) PutShortString(b, "Na výkres");
    if (verze >= 4) PutShortString(b, "Poznámka k výkresu");
    PutShortString(b, "přímý");
    PutShortString(b, "ABC");
    Put32(b, 1);
    Put32(b, 2);
    PutString(b, "dlouhá poznámka");
    Append(b, List(velikosti));
    return b;
}

bool Registruj(CIdStream& s)
{
    return s.RegisterClass(5001, 0, TIdPtrArray<CRoot>::New, TIdPtrArray<CRoot>::Load, TIdPtrArray<CRoot>::Store) &&
           RegistrujTridyKUVentilu(s, FALSE);
}

void WriteFile(const std::string& cesta, const Bytes& bytes)
{
    FILE* f = fopen(cesta.c_str(), "wb");
    if (!f) return;
    if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

// Reads one valve type from a file holding the bytes.
CKUVentilu* Read(const std::string& cesta, const Bytes& bytes)
{
    WriteFile(cesta, bytes);
    CIdStream s;
    if (!Registruj(s) || !s.Open(cesta.c_str(), "rb")) return nullptr;
    CRoot* objekt = nullptr;
    BOOL ok = s.GetNew(objekt);
    if (!s.Close2() || !ok)
    {
        delete objekt;
        return nullptr;
    }
    return dynamic_cast<CKUVentilu*>(objekt);
}

bool Write(const std::string& cesta, const CKUVentilu& typ)
{
    CIdStream s;
    if (!Registruj(s) || !s.Open(cesta.c_str(), "wb")) return false;
    s.Put(typ);
    return s.Close2();
}

// ---- stored versions --------------------------------------------------------------------

TEST_F(ValveCatalogue, EveryStoredVersionOfTheTypeReadsBack)
{
    for (int verze = 0; verze <= 4; verze++)
    {
        CKUVentilu* typ = Read(PathOf("typ.bin"), Type(verze, { Size(6, 15, 0), Size(6, 20, 1) }));
        ASSERT_NE(typ, nullptr) << verze;
        EXPECT_EQ(typ->KatUdaje.ClassID, 14821);
        EXPECT_STREQ(typ->KatUdaje.Soubor, "VENTILY.V70");
        EXPECT_EQ(typ->KatUdaje.ModelID, 12);
        EXPECT_EQ(typ->KatUdaje.TypID, 345);
        EXPECT_EQ(typ->KatUdaje.PolozkaID, 6789);
        EXPECT_EQ(typ->Priznaky, 2);
        EXPECT_EQ(typ->KC, 345);
        EXPECT_EQ(typ->Model, 12);
        EXPECT_EQ(typ->Kod, 120);
        EXPECT_EQ(typ->IndexKodu, verze >= 2 ? 21 : 0) << verze;
        EXPECT_STREQ(typ->Zkratka, verze >= 1 ? "TRV" : "") << verze;
        EXPECT_STREQ(typ->DalsiText, "další text");
        EXPECT_STREQ(typ->Znacka, "Značka");
        EXPECT_STREQ(typ->NazevModelu, "Model S");
        EXPECT_STREQ(typ->OznaceniTypu, "Typ A");
        EXPECT_STREQ(typ->NazevProVykres, verze >= 3 ? "Na výkres" : "Typ A") << verze;
        EXPECT_STREQ(typ->PoznamkaNaVykres, verze >= 4 ? "Poznámka k výkresu" : "") << verze;
        EXPECT_STREQ(typ->Provedeni, "přímý");
        EXPECT_STREQ(typ->ZkratkaZnacky, "ABC");
        EXPECT_EQ(typ->Parametr1, 1);
        EXPECT_EQ(typ->Parametr2, 2);
        EXPECT_STREQ((LPCSTR)typ->Poznamka, "dlouhá poznámka");
        ASSERT_EQ(typ->SeznamDN.Array.Count, 2);
        EXPECT_EQ(typ->SeznamDN.Array.At(0)->Typ, typ);
        EXPECT_EQ(typ->SeznamDN.Array.At(1)->Typ, typ);
        EXPECT_EQ(typ->Dej_DN(20, 1), typ->SeznamDN.Array.At(1));
        delete typ;
    }
}

TEST_F(ValveCatalogue, EveryStoredVersionOfTheSizeReadsBack)
{
    for (int verze = 0; verze <= 6; verze++)
    {
        CKUVentilu* typ = Read(PathOf("velikost.bin"), Type(4, { Size(verze, 15, 2) }));
        ASSERT_NE(typ, nullptr) << verze;
        ASSERT_EQ(typ->SeznamDN.Array.Count, 1);
        const CDNVentilu* v = typ->SeznamDN.Array.At(0);
        EXPECT_EQ(v->Typ, typ);
        EXPECT_EQ(v->IdPolozky, 77);
        EXPECT_EQ(v->DN, 15);
        EXPECT_EQ(v->IndexDN, verze >= 2 ? 2 : 0) << verze;
        EXPECT_EQ(v->kvs, 2.5);
        EXPECT_EQ(v->Parametr2, verze >= 1 ? 1.2 : 0.0) << verze;
        EXPECT_EQ(v->Parametr4, verze >= 1 ? 1.4 : 0.0) << verze;
        EXPECT_EQ(v->Fc, 7);
        EXPECT_EQ(v->Parametr5, 1.5);
        EXPECT_EQ(v->Parametr1, 1.1);
        EXPECT_EQ(v->Vmin, 0.1);
        EXPECT_EQ(v->Vmax, 0.9);
        EXPECT_EQ(v->NpMax, verze >= 4 ? 6.0 : 1.7976931348623157e308) << verze;
        EXPECT_EQ(v->SetD, 5);
        EXPECT_EQ(v->SetH, 30);
        EXPECT_EQ(v->Parametr6, 66);
        EXPECT_STREQ(v->Text2, "T2");
        EXPECT_STREQ(v->Rozmer, "1/2\"");
        EXPECT_STREQ(v->Text1, "T1");
        EXPECT_EQ(v->Parametr7, 7.7);
        EXPECT_STREQ(v->Poznamka, verze >= 6 ? "pozn" : "") << verze;
        EXPECT_EQ(v->IndexV, verze >= 6 ? 101 : 0) << verze;
        ASSERT_EQ(v->NastaveniA.Array.Count, 2);
        const CNastA* a = v->NastaveniA.Array.At(1);
        EXPECT_EQ(a->PC, 2);
        EXPECT_EQ(a->Alfa, 0.25);
        EXPECT_EQ(a->Np, 2.0);
        EXPECT_STREQ(a->Pr, "N");
        EXPECT_EQ(a->kv, 1.0);
        EXPECT_EQ(a->Xp, 2.0);
        EXPECT_EQ(a->Priznak, 3);
        EXPECT_EQ(a->Parametr, 9.5);
        ASSERT_EQ(v->NastaveniB.Array.Count, 1);
        EXPECT_EQ(v->NastaveniB.Array.At(0)->V, 0.75);
        ASSERT_EQ(v->NastaveniC.Array.Count, verze >= 3 ? 1 : 0) << verze;
        ASSERT_EQ(v->NastaveniD.Array.Count, verze >= 5 ? 1 : 0) << verze;
        ASSERT_EQ(v->NastaveniE.Array.Count, verze >= 5 ? 1 : 0) << verze;
        if (verze >= 3)
        {
            const CNastC* c = v->NastaveniC.Array.At(0);
            EXPECT_EQ(c->Cislo, 8);
            EXPECT_STREQ(c->Pr, "C2");
            EXPECT_STREQ(c->Text2, "druhý");
            EXPECT_EQ(c->dpMin, 3.5);
            EXPECT_EQ(c->V, 250.0);
        }
        if (verze >= 5)
        {
            const CNastD* d = v->NastaveniD.Array.At(0);
            EXPECT_EQ(d->DN, v);
            EXPECT_EQ(d->Np, 1.5);
            EXPECT_STREQ((LPCSTR)d->Provedeni, "1,5");
            EXPECT_EQ(d->Vn, 300.0);
            EXPECT_STREQ((LPCSTR)d->OznaceniTypu, "Regulátor");
            EXPECT_EQ(d->FcH, 60.0);
            EXPECT_EQ(d->kvs, 1.8);
            const CNastE* e = v->NastaveniE.Array.At(0);
            EXPECT_EQ(e->DN, v);
            EXPECT_EQ(e->Delka, 500);
            EXPECT_STREQ((LPCSTR)e->Typ, "H 500");
            EXPECT_EQ(e->kvsKON, 4.0);
            // 0.5 m of hose of kv 2 and ends of kv 4 at 200 kg/h: 0.5 · 1000 + 250 Pa.
            EXPECT_EQ(e->Dej_dp(200.0, 1000.0), 750);
        }
        delete typ;
    }
}

TEST_F(ValveCatalogue, TheCurrentVersionRoundTripsByteForByte)
{
    const Bytes zaznam = Type(4, { Size(6, 15, 0), Size(6, 15, 1), Size(6, 20, 0) });
    CKUVentilu* typ = Read(PathOf("typ4.bin"), zaznam);
    ASSERT_NE(typ, nullptr);
    ASSERT_TRUE(Write(PathOf("typ4b.bin"), *typ));
    EXPECT_EQ(ReadBytes(PathOf("typ4b.bin")), zaznam);
    // A copy writes the same bytes.
    CKUVentilu kopie(*typ);
    ASSERT_TRUE(Write(PathOf("typ4c.bin"), kopie));
    EXPECT_EQ(ReadBytes(PathOf("typ4c.bin")), zaznam);
    delete typ;

    // A newly made size stores the no-value and "no limit" it was born with.
    CKUVentilu novy;
    novy.ZaradDN(new CDNVentilu);
    ASSERT_TRUE(Write(PathOf("novy.bin"), novy));
    CKUVentilu* zpet = Read(PathOf("novy2.bin"), ReadBytes(PathOf("novy.bin")));
    ASSERT_NE(zpet, nullptr);
    ASSERT_EQ(zpet->SeznamDN.Array.Count, 1);
    EXPECT_EQ(zpet->SeznamDN.Array.At(0)->Parametr7, NoValue);
    EXPECT_EQ(zpet->SeznamDN.Array.At(0)->NpMax, 1.7976931348623157e308);
    delete zpet;
}

TEST_F(ValveCatalogue, DamagedRecords)
{
    // A stored text longer than its field is cut to the field.
    Bytes v1 = Type(1, {});
    // Version 1 carries the short text "TRV" after the code; make it seven characters long.
    const std::string trv = std::string("\x03") + "TRV";
    auto misto = std::search(v1.begin(), v1.end(), trv.begin(), trv.end());
    ASSERT_NE(misto, v1.end());
    misto = v1.erase(misto, misto + 4);
    const std::string dlouhy = std::string("\x07") + "TRVXYZW";
    v1.insert(misto, dlouhy.begin(), dlouhy.end());
    CKUVentilu* typ = Read(PathOf("dlouhy.bin"), v1);
    ASSERT_NE(typ, nullptr);
    EXPECT_STREQ(typ->Zkratka, "TRV");
    EXPECT_STREQ(typ->DalsiText, "další text");
    delete typ;

    // A record cut short fails, and a NaN read becomes the no-value.
    Bytes kratky = Type(4, { Size(6, 15, 0) });
    kratky.resize(kratky.size() - 10);
    EXPECT_EQ(Read(PathOf("kratky.bin"), kratky), nullptr);
    Bytes nan = Type(4, { Size(6, 15, 0) });
    Bytes kvs;
    PutDouble(kvs, 2.5);
    auto kde = std::search(nan.begin(), nan.end(), kvs.begin(), kvs.end());
    ASSERT_NE(kde, nan.end());
    const double qnan = NAN;
    memcpy(&*kde, &qnan, 8);
    typ = Read(PathOf("nan.bin"), nan);
    ASSERT_NE(typ, nullptr);
    EXPECT_EQ(typ->SeznamDN.Array.At(0)->kvs, NoValue);
    delete typ;
}

// ---- transfer from the catalogue --------------------------------------------------------

XDN* NovyXDN(int dn, int index)
{
    XDN* x = new XDN;
    x->DNID = 500 + dn;
    x->DN = dn;
    x->IndexDN = index;
    x->kvs = 1.25;
    x->Hodnota1 = 1.0;
    x->Hodnota6 = 0.05;  // the lower end of the flow range
    x->Vmax = 0.8;
    x->Hodnota7 = 7.0;
    x->Cislo2 = 6;
    x->Fc = 3;
    x->dpSetD = 5;
    x->dpSetH = 25;
    x->IndexV = 101;
    x->Rozmer = "G 1/2\" přímý, niklovaný, dlouhý text";
    x->Rozmer2 = "v seznamu";
    x->Poznamka = "poznámka velikosti";
    x->Text3 = "ABCDE";
    return x;
}

TEST_F(ValveCatalogue, TransferFromTheCatalogueRecord)
{
    BoxRecorder boxy;
    XVentil x;
    x.SouborKat = "C:\\Katalogy\\Ventily\\VENTILY.V70";
    x.ModelID.Add(12);
    x.ModelID.Add(13);
    x.TypID = "12345678";  // eight digits: the first five count
    x.VentilID = 6789;
    x.Kod = 120;
    x.Cislo2 = 21;
    x.Cislo3 = 3;
    x.Cislo4 = 4;
    x.Text1 = "Termostatický ventil s přednastavením a dlouhým popisem přesahujícím padesát znaků";
    x.Text2 = "TRVX";
    x.Text3 = "";
    x.Oznaceni = "RTD-N 15";
    x.Text5 = "Značka";
    x.Text6 = "Model S";
    x.Provedeni = "přímé";
    x.ZkratkaZnacky = "ABC";

    XDN* dn20 = NovyXDN(20, 0);
    XNastA* a2 = new XNastA;
    a2->PC = 2;
    a2->Np = 2.0;
    a2->kv = 1.0;
    a2->Provedeni = "dva";
    XNastA* a1 = new XNastA;
    a1->PC = 1;
    a1->Np = 1.0;
    a1->kv = 0.5;
    XNastA* a1znovu = new XNastA(*a1);
    dn20->NastA.Add(a2);
    dn20->NastA.Add(a1);
    dn20->NastA.Add(a1znovu);  // a second row 1: refused
    for (const char* np : { "1.500", "3" })
    {
        XNastD* d = new XNastD;
        d->Nastaveni = np;
        d->Vn = 100.0;
        dn20->NastD.Add(d);
    }
    x.DNs.Add(dn20);
    x.DNs.Add(NovyXDN(15, 0));
    x.DNs.Add(NovyXDN(20, 0));  // the same DN and variant again: refused

    CKUVentilu typ;
    strcpy(typ.PoznamkaNaVykres, "zůstane");
    typ.NastavZKatalogu(x);
    const std::vector<std::string> zpravy = { "Pokus o vlozeni jiz existujiciho prvku",
                                              "Pokus o vlozeni jiz existujiciho prvku" };
    EXPECT_EQ(BoxRecorder::Texts(), zpravy);

    EXPECT_EQ(typ.KatUdaje.ClassID, 14821);
    EXPECT_STREQ(typ.KatUdaje.Soubor, "VENTILY.V70");
    EXPECT_EQ(typ.KatUdaje.ModelID, 12);
    EXPECT_EQ(typ.KatUdaje.TypID, 12345);
    EXPECT_EQ(typ.KatUdaje.PolozkaID, 6789);
    EXPECT_EQ(typ.KC, 12345);
    EXPECT_EQ(typ.Model, 12);
    EXPECT_EQ(typ.Kod, 120);
    EXPECT_EQ(typ.IndexKodu, 21);
    EXPECT_EQ(typ.Parametr1, 3);
    EXPECT_EQ(typ.Parametr2, 4);
    EXPECT_STREQ(typ.Zkratka, "TRV");
    EXPECT_EQ(strlen(typ.DalsiText), 50u);  // the description cut to its field
    EXPECT_STREQ((LPCSTR)typ.Poznamka, (LPCSTR)x.Text1);
    EXPECT_STREQ(typ.Znacka, "Značka");
    EXPECT_STREQ(typ.NazevModelu, "Model S");
    EXPECT_STREQ(typ.OznaceniTypu, "RTD-N 15");
    EXPECT_STREQ(typ.NazevProVykres, "RTD-N 15");
    EXPECT_STREQ(typ.PoznamkaNaVykres, "zůstane");
    EXPECT_STREQ(typ.Provedeni, "přímé");
    EXPECT_STREQ(typ.Dej_Oznaceni(), "ABC 12345");

    ASSERT_EQ(typ.SeznamDN.Array.Count, 2);
    const CDNVentilu* v15 = typ.SeznamDN.Array.At(0);
    const CDNVentilu* v20 = typ.SeznamDN.Array.At(1);
    EXPECT_EQ(v15->DN, 15);
    EXPECT_EQ(v20->DN, 20);
    EXPECT_EQ(v20->Typ, &typ);
    EXPECT_EQ(v20->IdPolozky, 520);
    EXPECT_EQ(v20->kvs, 1.25);
    EXPECT_EQ(v20->Vmin, 0.05);
    EXPECT_EQ(v20->Vmax, 0.8);
    EXPECT_EQ(v20->Parametr6, 6);
    EXPECT_EQ(v20->Parametr7, 7.0);
    EXPECT_EQ(v20->NpMax, 1.7976931348623157e308);
    EXPECT_STREQ(v20->Rozmer, "G 1/2\" přímý, niklov");  // 20 characters
    EXPECT_STREQ(v20->Text2, "v seznamu");
    EXPECT_STREQ(v20->Text1, "ABCD");
    EXPECT_STREQ(v20->Poznamka, "poznámka velikosti");
    ASSERT_EQ(v20->NastaveniA.Array.Count, 2);
    EXPECT_EQ(v20->NastaveniA.Array.At(0)->PC, 1);
    EXPECT_EQ(v20->NastaveniA.Array.At(1)->PC, 2);
    EXPECT_STREQ(v20->NastaveniA.Array.At(1)->Pr, "dva");
    ASSERT_EQ(v20->NastaveniD.Array.Count, 2);
    EXPECT_EQ(v20->NastaveniD.Array.At(0)->Np, 1.5);
    EXPECT_EQ(v20->NastaveniD.Array.At(1)->Np, 3.0);
    EXPECT_EQ(v20->NastaveniD.Array.At(1)->DN, v20);

    // A record without models: model 0; a drawing name of the user stays.
    XVentil bez;
    bez.TypID = "7";
    bez.Oznaceni = "jiný";
    strcpy(typ.NazevProVykres, "můj název");
    typ.NastavZKatalogu(bez);
    EXPECT_EQ(typ.Model, 0);
    EXPECT_EQ(typ.KatUdaje.ModelID, 0);
    EXPECT_EQ(typ.KC, 7);
    EXPECT_STREQ(typ.NazevProVykres, "můj název");
    EXPECT_EQ(typ.SeznamDN.Array.Count, 0);
}

// ---- look-ups, orders, copies -----------------------------------------------------------

CDNVentilu* Pridej(CKUVentilu& typ, int dn, int index)
{
    CDNVentilu* v = new CDNVentilu;
    v->DN = dn;
    v->IndexDN = index;
    if (typ.ZaradDN(v) < 0)
    {
        delete v;
        return nullptr;
    }
    return v;
}

TEST_F(ValveCatalogue, LookUpsOfSizes)
{
    CKUVentilu typ;
    EXPECT_EQ(typ.Dej_NejblizsiDN(15), nullptr);
    EXPECT_EQ(typ.Dej_DalsiDN(0), INT_MAX);
    CDNVentilu* d10 = Pridej(typ, 10, 0);
    CDNVentilu* d20 = Pridej(typ, 20, 0);
    EXPECT_EQ(typ.Dej_NejblizsiDN(15), d20);
    EXPECT_EQ(typ.Dej_NejblizsiDN(10), d10);
    EXPECT_EQ(typ.Dej_NejblizsiDN(25), d20);
    CKUVentilu druhy;
    Pridej(druhy, 10, 0);
    CDNVentilu* d12 = Pridej(druhy, 12, 0);
    EXPECT_EQ(druhy.Dej_NejblizsiDN(15), d12);

    CDNVentilu* d20v30 = Pridej(typ, 20, 30);
    CDNVentilu* d20v10 = Pridej(typ, 20, 10);
    EXPECT_EQ(typ.Dej_DalsiDN(0), 10);
    EXPECT_EQ(typ.Dej_DalsiDN(10), 20);
    EXPECT_EQ(typ.Dej_DalsiDN(20), INT_MAX);
    EXPECT_EQ(typ.Dej_DNIndexMin(20, 20000), d20v30);
    EXPECT_EQ(typ.Dej_DNIndexMin(20, 10000), d20v10);
    EXPECT_EQ(typ.Dej_DNIndexMin(20, 0), d20);
    EXPECT_EQ(typ.Dej_DNIndexMin(20, 40000), nullptr);
    EXPECT_EQ(typ.Dej_DN(20, 10), d20v10);
    EXPECT_EQ(typ.Dej_DN(20, 11), nullptr);
    EXPECT_EQ(typ.MaViceVariantDN(20), 1);
    EXPECT_EQ(typ.MaViceVariantDN(10), 0);
    EXPECT_EQ(d20->MaViceVariant(), 1);
    EXPECT_EQ(CDNVentilu().MaViceVariant(), 0);
    // Sorted by DN, then variant.
    ASSERT_EQ(typ.SeznamDN.Array.Count, 4);
    EXPECT_EQ(typ.SeznamDN.Array.At(1), d20);
    EXPECT_EQ(typ.SeznamDN.Array.At(2), d20v10);
    EXPECT_EQ(typ.SeznamDN.Array.At(3), d20v30);

    // A duplicate size is refused with the list's message, and the list takes sizes again.
    BoxRecorder boxy;
    EXPECT_EQ(Pridej(typ, 20, 10), nullptr);
    ASSERT_EQ(BoxRecorder::Texts().size(), 1u);
    EXPECT_EQ(BoxRecorder::Texts()[0], "Pokus o vlozeni jiz existujiciho prvku");
    EXPECT_NE(Pridej(typ, 25, 0), nullptr);
    EXPECT_EQ(typ.SeznamDN.Array.Count, 5);
}

TEST_F(ValveCatalogue, OrdersDesignationAndUse)
{
    CDNVentilu a, b, c;
    a.DN = 20;
    a.IndexDN = 1;
    b.DN = 25;
    c.DN = 20;
    EXPECT_EQ(a < b, 1);
    EXPECT_EQ(b < a, 0);
    EXPECT_EQ(c < a, 1);
    EXPECT_EQ(a < c, 0);
    EXPECT_EQ(a > c, 1);
    EXPECT_EQ(a == c, 0);

    CKUVentilu t1, t2;
    strcpy(t1.Znacka, "Alfa");
    strcpy(t2.Znacka, "Alfa");
    strcpy(t1.OznaceniTypu, "RTD 10");
    strcpy(t2.OznaceniTypu, "RTD 15");
    EXPECT_EQ(t1 > t2, 0);
    EXPECT_EQ(t2 > t1, 1);
    strcpy(t1.Znacka, "Beta");
    EXPECT_EQ(t1 > t2, 1);

    strcpy(t1.ZkratkaZnacky, "AB");
    t1.KC = 7;
    EXPECT_STREQ(t1.Dej_Oznaceni(), " AB 7");

    // In use: by the rows of D, of E, or the size itself; code 211 by the rows of A.
    CDNVentilu* v = Pridej(t1, 15, 0);
    EXPECT_EQ(t1.MaNastaveni(), 0);
    t1.PriznakNastaveni = 1;
    EXPECT_EQ(t1.MaNastaveni(), 1);
    t1.PriznakNastaveni = 0;
    v->PriznakNastaveni = 2;
    EXPECT_EQ(t1.MaNastaveni(), 1);
    CNastD* d = new CNastD;
    d->PC = 1;
    v->NastaveniD.Add(d);
    EXPECT_EQ(t1.MaNastaveni(), 0);  // a size with rows of D counts by its rows
    d->PriznakNastaveni = 1;
    EXPECT_EQ(t1.MaNastaveni(), 1);
    t1.Kod = 211;
    EXPECT_EQ(t1.MaNastaveni(), 0);
    CNastA* r = new CNastA;
    r->PC = 1;
    r->Priznak = 1;
    v->NastaveniA.Add(r);
    EXPECT_EQ(t1.MaNastaveni(), 1);

    // The flow range of code 205 (m³/h).
    t1.Kod = 205;
    v->Vmin = 0.1;
    v->Vmax = 0.5;
    EXPECT_EQ(v->JePrutokVRozsahu(1000.0, 300.0), 1);
    EXPECT_EQ(v->JePrutokVRozsahu(1000.0, 600.0), 0);
    EXPECT_EQ(v->JePrutokVRozsahu(1000.0, 50.0), 0);
    EXPECT_EQ(v->JePrutokVRozsahu(1000.0, 0.0), 1);
    EXPECT_EQ(v->JePrutokVRozsahu(0.0, 600.0), 1);
    t1.Kod = 120;
    EXPECT_EQ(v->JePrutokVRozsahu(1000.0, 600.0), 1);
}

TEST_F(ValveCatalogue, CopiesAreDeep)
{
    CKUVentilu typ;
    typ.Kod = 222;
    typ.IndexKodu = 21;
    typ.PriznakNastaveni = 1;
    typ.Pracovni = 9;
    strcpy(typ.OznaceniTypu, "Typ");
    CDNVentilu* v = Pridej(typ, 15, 0);
    v->NpMax = 3.0;
    v->PriznakNastaveni = 4;
    CNastD* d = new CNastD;
    d->PC = 1;
    d->Vn = 100;
    d->DN = v;
    v->NastaveniD.Add(d);
    CNastE* e = new CNastE;
    e->PC = 1;
    e->DN = v;
    v->NastaveniE.Add(e);

    CKUVentilu kopie(typ);
    EXPECT_EQ(kopie.IndexKodu, 21);
    EXPECT_EQ(kopie.PriznakNastaveni, 0);
    EXPECT_EQ(kopie.Pracovni, 0);
    EXPECT_STREQ(kopie.OznaceniTypu, "Typ");
    ASSERT_EQ(kopie.SeznamDN.Array.Count, 1);
    const CDNVentilu* kv = kopie.SeznamDN.Array.At(0);
    EXPECT_NE(kv, v);
    EXPECT_EQ(kv->Typ, &kopie);
    EXPECT_EQ(kv->NpMax, 3.0);
    EXPECT_EQ(kv->PriznakNastaveni, 0);
    ASSERT_EQ(kv->NastaveniD.Array.Count, 1);
    EXPECT_NE(kv->NastaveniD.Array.At(0), d);
    EXPECT_EQ(kv->NastaveniD.Array.At(0)->DN, kv);
    EXPECT_EQ(kv->NastaveniD.Array.At(0)->Vn, 100.0);
    EXPECT_EQ(kv->NastaveniE.Array.At(0)->DN, kv);

    // Assignment replaces the sizes.
    CKUVentilu jiny;
    Pridej(jiny, 40, 0);
    Pridej(jiny, 50, 0);
    jiny = typ;
    ASSERT_EQ(jiny.SeznamDN.Array.Count, 1);
    EXPECT_EQ(jiny.SeznamDN.Array.At(0)->DN, 15);
    EXPECT_EQ(jiny.SeznamDN.Array.At(0)->Typ, &jiny);
}

}  // namespace
