// Tests of the catalogue exchange records: defaults, the receivers' mark checks, text
// limits, and records that cross from one module to another.
#include "zaznamy_fill.h"

#include <gtest/gtest.h>

#include <float.h>
#include <malloc.h>
#include <new>
#include <string>

#include "fpcheck.h"

namespace {

// Model code runs with the floating-point faults unmasked, as in the program, and every test
// fails on a raised fault flag.
class FloatingPointListener : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { m_check.Begin(); }
    void OnTestEnd(const ::testing::TestInfo&) override { m_check.End(); }
    testkit::FpCheck m_check;
};
struct FloatingPointListenerInstaller
{
    FloatingPointListenerInstaller()
    {
        ::testing::UnitTest::GetInstance()->listeners().Append(new FloatingPointListener);
    }
} fpuListener;

// Message boxes shown through the seam, answered OK.
struct Box
{
    std::string text;
    UINT style;
};
std::vector<Box> boxes;
int RecordBox(HWND, LPCSTR text, LPCSTR, UINT style)
{
    boxes.push_back({ text, style });
    return IDOK;
}

std::string S(LPCSTR text)
{
    return text ? std::string(text) : std::string();
}

// Placement on a zeroed buffer, so that padding bytes compare equal too.
template <class T>
struct Zeroed
{
    alignas(8) unsigned char buffer[sizeof(T)] = {};
    T* p;
    Zeroed() : p(new (buffer) T) {}
    ~Zeroed() { p->~T(); }
    T& operator*() { return *p; }
    T* operator->() { return p; }
};

// ---- field-by-field comparisons ------------------------------------------------------

void ExpectSame(const XDN& a, const XDN& b);
void ExpectSame(const XIzolace& a, const XIzolace& b);

#define EQ(f) EXPECT_EQ(a.f, b.f) << #f
#define STR(f) EXPECT_EQ(S(a.f), S(b.f)) << #f

void ExpectSame(const XNastA& a, const XNastA& b)
{
    EQ(Verze); EQ(PC); EQ(Alfa); EQ(Np); EQ(kv); EQ(Xp); EQ(Cislo2); EQ(Hodnota6); STR(Provedeni);
}
void ExpectSame(const XNastB& a, const XNastB& b)
{
    EQ(Verze); EQ(PC); EQ(Cislo2); EQ(Hodnota1); EQ(V);
}
void ExpectSame(const XNastC& a, const XNastC& b)
{
    EQ(Verze); EQ(PC); EQ(Np); STR(Provedeni); STR(Text2); EQ(dpMin); EQ(V);
}
void ExpectSame(const XNastD& a, const XNastD& b)
{
    EQ(Verze); EQ(Cislo1); STR(Nastaveni); STR(Provedeni); EQ(Vn); STR(Typ); EQ(Fc); EQ(FcH); EQ(kvs); EQ(Cislo2);
    EQ(Hodnota5);
}
void ExpectSame(const XNastE& a, const XNastE& b)
{
    EQ(Verze); EQ(Cislo1); EQ(DelkaHadice); STR(Provedeni); STR(Typ); EQ(kvsHAD); EQ(kvsKON); EQ(Cislo2); EQ(Hodnota3);
}
template <class T>
void ExpectSameList(TIndirectArray<T>& a, TIndirectArray<T>& b)
{
    EXPECT_EQ(a.Base, b.Base);
    EXPECT_EQ(a.Delta, b.Delta);
    EXPECT_EQ(a.DeleteMode, b.DeleteMode);
    ASSERT_EQ(a.Count, b.Count);
    for (int i = 0; i < a.Count; ++i) ExpectSame(*a.At(i), *b.At(i));
}
void ExpectSame(const XDN& a0, const XDN& b0)
{
    XDN& a = const_cast<XDN&>(a0);
    XDN& b = const_cast<XDN&>(b0);
    EQ(Verze); EQ(DNID); EQ(IndexDN); EQ(kvs); EQ(Hodnota2); EQ(Hodnota3); EQ(Hodnota4); EQ(Hodnota5); EQ(Hodnota1);
    EQ(Hodnota6); EQ(Vmax); EQ(DN); EQ(Cislo2); STR(Rozmer); STR(Rozmer2); STR(Poznamka); EQ(IndexV); EQ(Hodnota7);
    EQ(dpSetD); EQ(dpSetH); EQ(Fc); STR(Text3);
    ExpectSameList(a.NastA, b.NastA);
    ExpectSameList(a.NastB, b.NastB);
    ExpectSameList(a.NastC, b.NastC);
    ExpectSameList(a.NastD, b.NastD);
    ExpectSameList(a.NastE, b.NastE);
}
void ExpectSame(XVentil& a, XVentil& b)
{
    EQ(Verze); EQ(VentilID); EQ(Hodnota1); EQ(Hodnota2); EQ(Kod); EQ(Cislo2); STR(Text1); STR(Text2); STR(TypID);
    STR(Text3); STR(Oznaceni); STR(Text4); STR(SouborKat); STR(ZkratkaZnacky); STR(Text5); STR(Text6);
    STR(Provedeni); EQ(Cislo3); EQ(Cislo4);
    ExpectSameList(a.DNs, b.DNs);
    ASSERT_EQ(a.ModelID.Count, b.ModelID.Count);
    for (int i = 0; i < a.ModelID.Count; ++i) EXPECT_EQ(a.ModelID.At(i), b.ModelID.At(i));
}
void ExpectSame(const XPrumer& a, const XPrumer& b)
{
    EQ(PrumerID); EQ(Rezerva); EQ(DN); EQ(d1); EQ(s); EQ(d2f); EQ(dc); EQ(r1); EQ(r2); EQ(w); EQ(m);
    EQ(RezervaReal1); EQ(RezervaReal2); EQ(PotlaceniVyberu); STR(DatumZmeny); STR(Specifikace); STR(Rozmer);
    STR(Mena); EQ(Cena); STR(ObjednaciCislo);
}
void ExpectSame(XTypTrubky& a, XTypTrubky& b)
{
    EQ(Velikost); EQ(TypID); EQ(KC); STR(Znacka); STR(NazevTypu); STR(KCDos); STR(DatumZmeny); STR(Kod);
    STR(ZkratkaZnacky); STR(SouborKat); STR(Poznamka); EQ(Drsnost); EQ(Lambda); EQ(Alfa); EQ(PN); EQ(tn); EQ(tMax);
    EQ(tMin); EQ(C); EQ(SDR); EQ(S); EQ(Konstrukce1); EQ(Konstrukce2); EQ(KyslikovaBariera); EQ(Material); EQ(MSR);
    EQ(Rezerva); EQ(Zivotnost); EQ(IndexZ); EQ(ZadavatMSR); EQ(ZadavatZivotnost); EQ(ZadavatTmax);
    EQ(ZadavatTmin); EQ(ZadavatSDR); EQ(ZadavatS);
    ASSERT_EQ(a.Pouziti.Count, b.Pouziti.Count);
    for (int i = 0; i < a.Pouziti.Count; ++i) EXPECT_EQ(a.Pouziti.At(i), b.Pouziti.At(i));
    ASSERT_EQ(a.Vrstvy.Count, b.Vrstvy.Count);
    for (int i = 0; i < a.Vrstvy.Count; ++i) EXPECT_EQ(a.Vrstvy.At(i), b.Vrstvy.At(i));
    ASSERT_EQ(a.Prumery.Count, b.Prumery.Count);
    for (int i = 0; i < a.Prumery.Count; ++i) ExpectSame(a.Prumery.At(i), b.Prumery.At(i));
}
void ExpectSame(const XRozmery& a, const XRozmery& b)
{
    EQ(Rezerva1); EQ(Cislo1); EQ(Cislo2); EQ(Cislo3); EQ(Cislo4); EQ(Tloustka); EQ(d2); EQ(Hodnota3); EQ(Hodnota4);
    EQ(Hodnota5); STR(Text1); STR(Text2); EQ(Cislo5); EQ(Cislo6); EQ(Rezerva2);
}
void ExpectSame(const XIzolace& a0, const XIzolace& b0)
{
    XIzolace& a = const_cast<XIzolace&>(a0);
    XIzolace& b = const_cast<XIzolace&>(b0);
    EQ(Verze); EQ(Cislo1); EQ(Cislo2); EQ(Cislo3); STR(KodTypu); STR(Text1); STR(Text2); EQ(Provedeni);
    EQ(PovrchovaUprava); STR(Text3); EQ(tMax); EQ(Cislo4); EQ(Lambda); EQ(tLambda); EQ(KodZavislosti);
    EQ(Hodnota2); EQ(Hodnota3); STR(Text4); STR(Text5); STR(SouborKat); STR(Text6); STR(ZkratkaZnacky);
    ASSERT_EQ(a.Rozmery.Count, b.Rozmery.Count);
    for (int i = 0; i < a.Rozmery.Count; ++i) ExpectSame(a.Rozmery.At(i), b.Rozmery.At(i));
}
void ExpectSame(const XTvarovka& a, const XTvarovka& b)
{
    EQ(TvarovkaID); EQ(Cislo2); EQ(DN1); EQ(DN2); EQ(DN3); EQ(DN4); EQ(d2f1); EQ(d2f2); EQ(d2f3); EQ(d2f4);
    EQ(Delka); EQ(PotlaceniVyberu); STR(DatumZmeny); STR(Rozmer); STR(Specifikace); STR(ObjednaciCislo);
    STR(Mena); EQ(Cena);
}
void ExpectSame(XTypTvarovky& a, XTypTvarovky& b)
{
    EQ(Verze); EQ(Cislo2); EQ(KodTypu); EQ(VybranaTvarovka); EQ(KC); EQ(KCModelu); EQ(Material); EQ(Pouziti);
    EQ(PotlaceniVyberu); STR(Znacka); STR(Model); STR(Oznaceni); STR(DatumZmeny); STR(Typ); STR(Text2);
    STR(Trubky); STR(ZkratkaZnacky); STR(SouborKat); STR(GrafDok); STR(TextZnacky); STR(Poznamka);
    ASSERT_EQ(a.Tvarovky.Count, b.Tvarovky.Count);
    for (int i = 0; i < a.Tvarovky.Count; ++i) ExpectSame(a.Tvarovky.At(i), b.Tvarovky.At(i));
}

#undef EQ
#undef STR

// The module whose operation table an object carries.
HINSTANCE ModulTabulky(const void* objekt)
{
    return AfxModuleFromAddress(*static_cast<void* const*>(objekt));
}

HANDLE CrtHeap()
{
    return reinterpret_cast<HANDLE>(_get_heap_handle());
}

}  // namespace

// ---- defaults -----------------------------------------------------------------------

TEST(XRecordsDefaults, RadiatorRecordHasLengthVersionAndDefaults)
{
    XTeleso t;
    EXPECT_EQ(880, t.Delka);
    EXPECT_EQ(1, t.Verze);
    EXPECT_EQ(0, t.Priznaky);
    EXPECT_EQ(0, t.TelesoID);
    EXPECT_EQ(1.0, t.Hodnota8);
    EXPECT_EQ(1.0, t.KorekceVykonu);
    EXPECT_EQ(NoValue, t.Hodnota9);
    EXPECT_EQ(0.0, t.n);
    EXPECT_EQ(0.0, t.QTn);
    EXPECT_EQ(12.0, t.tw1_Ch);
    EXPECT_EQ(18.0, t.tw2_Ch);
    EXPECT_EQ(26.0, t.ti_Ch);
    EXPECT_EQ(0.0, t.Q_Ch);
    EXPECT_EQ(1.0, t.n_Ch);
    EXPECT_EQ("", S(t.TOS));
    EXPECT_EQ("", S(t.SouborKat));
    EXPECT_EQ("", S(t.Text5));
    EXPECT_FALSE(t.MuzeChladit());
}

TEST(XRecordsDefaults, ReusedRadiatorRecordKeepsNothingOfThePreviousRadiator)
{
    XTeleso cisty;
    XTeleso t;
    VyplnTeleso(t);
    memset(t.Text5, 'x', sizeof t.Text5);   // a full text: clearing only its last byte would keep it
    t.Inicializuj();
    EXPECT_EQ("", S(t.Text5));
    EXPECT_EQ("", S(t.TOS));
    EXPECT_EQ(0, memcmp(&cisty, &t, sizeof(XTeleso)));
    // The length and the version stay as the record carries them.
    t.Delka = 123;
    t.Inicializuj();
    EXPECT_EQ(123, t.Delka);
}

TEST(XRecordsDefaults, RadiatorCoolsOnlyWithCompleteCoolingData)
{
    struct Pripad
    {
        const char* nazev;
        double Q, n, tw1, tw2, ti;
        BOOL chladi;
    } const pripady[] = {
        { "complete", 300.0, 1.0, 12.0, 18.0, 26.0, TRUE },
        { "no cooling output", 0.0, 1.0, 12.0, 18.0, 26.0, FALSE },
        { "negative output", -5.0, 1.0, 12.0, 18.0, 26.0, FALSE },
        { "no exponent", 300.0, 0.0, 12.0, 18.0, 26.0, FALSE },
        { "equal water temperatures", 300.0, 1.0, 16.0, 16.0, 26.0, FALSE },
        { "supply not given", 300.0, 1.0, NoValue, 18.0, 26.0, FALSE },
        { "return not given", 300.0, 1.0, 12.0, NoValue, 26.0, FALSE },
        { "room temperature 0", 300.0, 1.0, 12.0, 18.0, 0.0, FALSE },
        { "room temperature not given", 300.0, 1.0, 12.0, 18.0, NoValue, FALSE },
    };
    for (const Pripad& p : pripady) {
        XTeleso t;
        t.Q_Ch = p.Q;
        t.n_Ch = p.n;
        t.tw1_Ch = p.tw1;
        t.tw2_Ch = p.tw2;
        t.ti_Ch = p.ti;
        EXPECT_EQ(p.chladi, t.MuzeChladit()) << p.nazev;
    }
}

TEST(XRecordsDefaults, PipeTypeDefaultsAndReuse)
{
    XTypTrubky t;
    XTypTrubky cisty;
    EXPECT_EQ(624, cisty.Velikost);
    EXPECT_EQ(1.0, cisty.Drsnost);
    EXPECT_EQ(NoValue, cisty.tMax);
    EXPECT_EQ(NoValue, cisty.tMin);
    EXPECT_EQ(1.0, cisty.SDR);
    EXPECT_EQ(1.0, cisty.S);
    EXPECT_EQ(-1, cisty.MSR);
    EXPECT_EQ(-1, cisty.Zivotnost);
    EXPECT_EQ(0, cisty.IndexZ);
    EXPECT_EQ(3, cisty.Pouziti.Base);
    EXPECT_EQ(1, cisty.Pouziti.Delta);
    EXPECT_EQ(3, cisty.Vrstvy.Base);
    EXPECT_EQ(5, cisty.Prumery.Base);
    EXPECT_EQ(2, cisty.Prumery.Delta);

    VyplnTypTrubky(t);
    for (int i = 0; i < 6; ++i) {
        XPrumer p;
        t.Prumery.Add(p);
    }
    t.Velikost = 1;
    ASSERT_GT(t.Prumery.Available, t.Prumery.Base);
    t.Inicializuj();
    ExpectSame(cisty, t);
    EXPECT_EQ(0, t.Prumery.Count);
    EXPECT_EQ(5, t.Prumery.Available);   // the storage is back to its first size
}

TEST(XRecordsDefaults, FittingAndHydraulicElementTypesCarryTheirVersionMarks)
{
    XTypTvarovky tv;
    EXPECT_EQ(1224, tv.Verze);
    EXPECT_EQ(-1, tv.VybranaTvarovka);
    EXPECT_EQ(0, tv.KC);
    EXPECT_EQ("", S(tv.SouborKat));
    EXPECT_TRUE(tv.Poznamka.IsEmpty());
    EXPECT_EQ(5, tv.Tvarovky.Base);
    EXPECT_EQ(2, tv.Tvarovky.Delta);
    VyplnTypTvarovky(tv);
    tv.Inicializuj();
    XTypTvarovky cisty;
    ExpectSame(cisty, tv);

    XTypPrvkuHS hs;
    EXPECT_EQ(1372, hs.Verze);
    EXPECT_EQ(-1, hs.VybranyPrvek);
    EXPECT_EQ(5, hs.Prvky.Base);
    XPrvekHS p;
    XNastavText(p.Nazev, "Kulový kohout");
    hs.Prvky.Add(p);
    XNastavText(hs.Popis, "popis");
    hs.Verze = 0;
    hs.Inicializuj();
    EXPECT_EQ(1372, hs.Verze);
    EXPECT_EQ(0, hs.Prvky.Count);
    EXPECT_EQ("", S(hs.Popis));
}

TEST(XRecordsDefaults, ItemRecordsHaveNoValuePricesAndCopyEveryField)
{
    XPrumer pr;
    EXPECT_EQ(NoValue, pr.r1);
    EXPECT_EQ(NoValue, pr.r2);
    EXPECT_EQ(NoValue, pr.Cena);
    EXPECT_EQ(0.0, pr.d1);
    XTvarovka tv;
    EXPECT_EQ(NoValue, tv.Cena);
    EXPECT_EQ(0, tv.DN1);
    XPrvekHS hs;
    EXPECT_EQ(NoValue, hs.Cena);

    // Assignment copies every byte after the table pointer (padding aside, which stays 0).
    Zeroed<XPrumer> a, b;
    VyplnPrumer(*a, 2);
    *b = *a;
    EXPECT_EQ(0, memcmp(a.buffer + 4, b.buffer + 4, sizeof(XPrumer) - 4));
    Zeroed<XTvarovka> c, d;
    VyplnTvarovka(*c, 1);
    *d = *c;
    EXPECT_EQ(0, memcmp(c.buffer + 4, d.buffer + 4, sizeof(XTvarovka) - 4));
    Zeroed<XPrvekHS> e, f;
    e->PrvekID = 1; e->ID = 3; e->DN = 20; e->Cena = 9.5;
    XNastavText(e->Nazev, "Filtr");
    XNastavText(e->Jednotky, "ks");
    XNastavText(e->DatumZmeny, "1.1.2026");
    *f = *e;
    EXPECT_EQ(0, memcmp(e.buffer + 4, f.buffer + 4, sizeof(XPrvekHS) - 4));
}

TEST(XRecordsDefaults, ValveRecordsAndTheirLists)
{
    XVentil v;
    EXPECT_EQ(3, v.Verze);
    EXPECT_EQ(NoValue, v.Hodnota1);
    EXPECT_EQ(NoValue, v.Hodnota2);
    EXPECT_EQ(0, v.VentilID);
    EXPECT_EQ(10, v.DNs.Base);
    EXPECT_EQ(2, v.DNs.Delta);
    EXPECT_EQ(1, v.DNs.DeleteMode);
    EXPECT_EQ(1, v.ModelID.Base);
    EXPECT_EQ(1, v.ModelID.Delta);

    XDN dn;
    EXPECT_EQ(3, dn.Verze);
    struct Seznam
    {
        const char* nazev;
        const CPArray& seznam;
        int base, delta;
    } const seznamy[] = {
        { "A", dn.NastA, 10, 2 }, { "B", dn.NastB, 10, 2 }, { "C", dn.NastC, 1, 1 },
        { "D", dn.NastD, 1, 1 },  { "E", dn.NastE, 1, 1 },
    };
    for (const Seznam& s : seznamy) {
        EXPECT_EQ(s.base, s.seznam.Base) << s.nazev;
        EXPECT_EQ(s.delta, s.seznam.Delta) << s.nazev;
        EXPECT_EQ(1, s.seznam.DeleteMode) << s.nazev;
        EXPECT_EQ(0, s.seznam.Count) << s.nazev;
    }

    XNastA a;
    XNastB b;
    XNastC c;
    XNastD d;
    XNastE e;
    EXPECT_EQ(1, a.Verze);
    EXPECT_EQ(1, b.Verze);
    EXPECT_EQ(1, c.Verze);
    EXPECT_EQ(1, d.Verze);
    EXPECT_EQ(1, e.Verze);
    EXPECT_EQ(0, a.PC);
    EXPECT_EQ(1, d.Cislo2);
    EXPECT_EQ(1, e.Cislo2);
    d.NastavNastaveni(2.5);
    EXPECT_EQ("2.500", S(d.Nastaveni));
}

TEST(XRecordsDefaults, InsulationAndPumpRecords)
{
    XModelIzolace m;
    EXPECT_EQ(1, m.Verze);
    EXPECT_EQ(5, m.Rady.Base);
    EXPECT_EQ(2, m.Rady.Delta);
    EXPECT_EQ(1, m.Rady.DeleteMode);
    XIzolace iz;
    EXPECT_EQ(1, iz.Verze);
    EXPECT_EQ(5, iz.Rozmery.Base);
    EXPECT_EQ(2, iz.Rozmery.Delta);
    EXPECT_EQ(0.0, iz.Lambda);
    XRozmery r;
    EXPECT_EQ(0.0, r.Tloustka);
    EXPECT_EQ("", S(r.Text1));

    XCerpadlo c;
    EXPECT_EQ(0, c.CerpadloID);
    EXPECT_EQ(0.0, c.PozPrutok);
    EXPECT_EQ(0.0, c.PozVyska);
    EXPECT_TRUE(c.SouborKat.IsEmpty());
    EXPECT_EQ(0, c.PracovniBod.Cislo1);
    EXPECT_EQ(0.0, c.PracovniBod.Prutok);
    EXPECT_EQ(0.0, c.PracovniBod.Vyska);
    EXPECT_TRUE(c.PracovniBod.Text.IsEmpty());
}

// ---- the pump query ------------------------------------------------------------------

TEST(XRecordsPump, RequiredDutyFromTheDesignValues)
{
    // Without a usable value the library is asked for 1.5 m3/h at 15 kPa.
    struct Pripad
    {
        double prutok, tlak, faktor;
        double pozPrutok, pozVyska;
    } const pripady[] = {
        { 2500.0, 30000.0, 10000.0, 2.5, 3.0 },
        { 0.0, 30000.0, 10000.0, 1.5, 3.0 },
        { -10.0, 30000.0, 10000.0, 1.5, 3.0 },
        { 2500.0, 0.0, 10000.0, 2.5, 15.0 },
        { 2500.0, 30000.0, 0.0, 2.5, 15.0 },
        { NoValue, NoValue, 10000.0, 1.5, 15.0 },
    };
    for (const Pripad& p : pripady) {
        XCerpadlo c;
        c.NastavPozadavek(p.prutok, p.tlak, p.faktor);
        EXPECT_DOUBLE_EQ(p.pozPrutok, c.PozPrutok) << p.prutok;
        EXPECT_DOUBLE_EQ(p.pozVyska, c.PozVyska) << p.tlak << " " << p.faktor;
    }
}

TEST(XRecordsPump, WorkingHeadOfAnEPumpIsRaisedToTheRequiredHead)
{
    struct Pripad
    {
        const char* druh;
        int kontrola;
        double vyska, ocekavano;
    } const pripady[] = {
        { "E-regulované", 1, 20.0, 25.0 },
        { "E-regulované", 1, 30.0, 30.0 },   // above the required head: unchanged
        { "E-regulované", 0, 20.0, 20.0 },   // the check did not answer 1
        { "standard", 1, 20.0, 20.0 },
        { "", 1, 20.0, 20.0 },
    };
    for (const Pripad& p : pripady) {
        XCerpadlo c;
        c.Druh = p.druh;
        c.PozVyska = 25.0;
        c.PracovniBod.Prutok = 1.0;
        c.PracovniBod.Vyska = p.vyska;
        c.UpravPracovniBod(p.kontrola);
        EXPECT_EQ(p.ocekavano, c.PracovniBod.Vyska) << p.druh << " " << p.kontrola << " " << p.vyska;
        EXPECT_EQ(1.0, c.PracovniBod.Prutok);
    }
}

// ---- texts ---------------------------------------------------------------------------

TEST(XRecordsTexts, FixedTextsAreCutAtTheirCapacity)
{
    const std::string dlouhy(60, 'A');
    XTypTvarovky t;
    XNastavText(t.Oznaceni, dlouhy.c_str());
    EXPECT_EQ(std::string(40, 'A'), S(t.Oznaceni));
    EXPECT_EQ('\0', t.Oznaceni[40]);
    EXPECT_EQ(0, t.Typ[0]);   // the next field is untouched

    XNastavText(t.ZkratkaZnacky, "ABCD");
    EXPECT_EQ("ABC", S(t.ZkratkaZnacky));
    XNastavText(t.ZkratkaZnacky, NULL);
    EXPECT_EQ("", S(t.ZkratkaZnacky));

    // A field filled to its last byte by another party is read no further than its end.
    memset(t.ZkratkaZnacky, 'Z', sizeof t.ZkratkaZnacky);
    EXPECT_EQ("ZZZZ", S(XCtiText(t.ZkratkaZnacky)));
}

TEST(XRecordsTexts, TheJobKeepsAtMostItsCapacity)
{
    XVentil v;
    v.Oznaceni = std::string(60, 'o').c_str();
    EXPECT_EQ(std::string(50, 'o'), S(XOrizni(v.Oznaceni, XVentil::KAP_TEXT)));
    EXPECT_EQ("Ven", S(XOrizni("Ventil", XVentil::KAP_TEXT2)));
    EXPECT_EQ("krátký", S(XOrizni("krátký", 50)));
    EXPECT_EQ("", S(XOrizni(NULL, 50)));
}

TEST(XRecordsTexts, DesignationsOfBrandAndNumber)
{
    XModelIzolace m;
    m.ModelID = 7;
    EXPECT_EQ("    7", S(m.DejOznaceni()));   // no series: an empty code of three blanks
    XIzolace* prvni = new XIzolace;
    m.Rady.Add(prvni);
    EXPECT_EQ("    7", S(m.DejOznaceni()));   // a first series with an empty abbreviation
    prvni->ZkratkaZnacky = "IZO";
    XIzolace* druha = new XIzolace;
    druha->ZkratkaZnacky = "XYZ";
    m.Rady.Add(druha);
    EXPECT_EQ("IZO 7", S(m.DejOznaceni()));

    XTypTrubky t;
    t.KC = 321;
    XNastavText(t.ZkratkaZnacky, "CU");
    EXPECT_EQ(" CU 321", S(t.DejOznaceni()));
}

// ---- taking over a valve type ---------------------------------------------------------

TEST(XRecordsValve, EmptyModelListGivesModelZero)
{
    XVentil v;
    EXPECT_EQ(0, v.DejModel());
    v.ModelID.Add(77);
    v.ModelID.Add(78);
    EXPECT_EQ(77, v.DejModel());
}

TEST(XRecordsValve, CatalogueNumberFromTheTypeIdentifierText)
{
    struct Pripad
    {
        const char* text;
        int kc;
    } const pripady[] = {
        { "1234", 1234 }, { "0", 0 }, { "", 0 }, { "abc", 0 }, { "99999999999", 0 }, { "-5", -5 }, { "12x", 12 },
    };
    for (const Pripad& p : pripady) {
        XVentil v;
        v.TypID = p.text;
        EXPECT_EQ(p.kc, v.DejKC()) << p.text;
    }
    XVentil v;
    v.TypID = "1234";
    v.ZkratkaZnacky = "ABC";
    EXPECT_EQ("ABC 1234", S(v.DejOznaceni()));
}

TEST(XRecordsValve, CatalogueNumberFromTheFirstCharactersOfTheText)
{
    // The heating program reads five characters, the water programs six.
    struct Pripad
    {
        const char* text;
        int znaku;
        int kc;
    } const pripady[] = {
        { "1234567", 5, 12345 }, { "1234567", 6, 123456 }, { "42", 5, 42 }, { "42", 6, 42 },
        { "00017x", 5, 17 },     { "-1234", 5, -1234 },    { "", 5, 0 },   { "abc12", 6, 0 },
        { "12345", 0, 0 },       { "9", -1, 0 },
    };
    for (const Pripad& p : pripady) {
        XVentil v;
        v.TypID = p.text;
        EXPECT_EQ(p.kc, v.DejKC(p.znaku)) << p.text << " " << p.znaku;
    }
}

// ---- the lists inside the records ------------------------------------------------------

namespace {
struct Pocitany : public CObject
{
    static int zniceno;
    ~Pocitany() override { ++zniceno; }
};
int Pocitany::zniceno = 0;
}  // namespace

TEST(XRecordsLists, OwningListDeletesEachItemOnce)
{
    Pocitany::zniceno = 0;
    {
        TIndirectArray<Pocitany> s(1, 1, 1);
        for (int i = 0; i < 4; ++i) s.Add(new Pocitany);
        s.Add(nullptr);
        s.Delete(0);
        EXPECT_EQ(1, Pocitany::zniceno);
        Pocitany* vlastni = s.At(0);
        s.Detach(0);
        EXPECT_EQ(1, Pocitany::zniceno);
        delete vlastni;
        EXPECT_EQ(2, Pocitany::zniceno);
    }
    EXPECT_EQ(4, Pocitany::zniceno);

    Pocitany::zniceno = 0;
    Pocitany p1, p2;
    {
        TIndirectArray<Pocitany> s(1, 1, 0);
        s.Add(&p1);
        s.Add(&p2);
    }
    EXPECT_EQ(0, Pocitany::zniceno);
}

TEST(XRecordsLists, EmptyingGoesBackToBaseAndLeavesAListInErrorAlone)
{
    XTypTrubky t;
    for (int i = 0; i < 8; ++i) {
        XPrumer p;
        p.DN = i;
        EXPECT_EQ(i, t.Prumery.Add(p));
    }
    EXPECT_EQ(9, t.Prumery.Available);   // 5, then steps of 2
    t.Prumery.Delete(7);
    EXPECT_EQ(7, t.Prumery.Available);   // one step given back as soon as it is unused

    t.Prumery.Error(etLowMemory);
    t.Inicializuj();
    EXPECT_EQ(7, t.Prumery.Count);
    EXPECT_EQ(6, t.Prumery.At(6).DN);
    EXPECT_EQ(-1, t.Prumery.Add(XPrumer()));

    t.Prumery.ResetState();
    t.Inicializuj();
    EXPECT_EQ(0, t.Prumery.Count);
    EXPECT_EQ(5, t.Prumery.Available);
}

// ---- records across modules -------------------------------------------------------------

class XRecordsAcrossModules : public ::testing::Test
{
protected:
    // The library stays loaded for the whole run, as the programs keep catalogue
    // libraries loaded while records built by them exist.
    static void SetUpTestSuite()
    {
        if (!knihovna) knihovna = LoadLibraryA("katalog_testdll.dll");
    }
    void SetUp() override
    {
        ASSERT_NE(nullptr, knihovna) << "katalog_testdll.dll not loaded: " << GetLastError();
        boxes.clear();
    }
    template <class F>
    F Funkce(const char* jmeno)
    {
        F f = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(knihovna, jmeno)));
        EXPECT_NE(nullptr, f) << jmeno;
        return f;
    }
    void ExpectTableOfLibrary(const void* objekt, const char* co)
    {
        EXPECT_EQ(knihovna, ModulTabulky(objekt)) << co;
    }
    static HMODULE knihovna;
};
HMODULE XRecordsAcrossModules::knihovna = nullptr;

TEST_F(XRecordsAcrossModules, ValveTypeBuiltInTheLibraryIsReadAndFreedHere)
{
    auto vytvor = Funkce<XVentil* (*)()>("XTestVytvorVentil");
    ASSERT_NE(nullptr, vytvor);
    XVentil* cizi = vytvor();
    ASSERT_NE(nullptr, cizi);
    EXPECT_TRUE(HeapValidate(CrtHeap(), 0, cizi)) << "the record is a block of the shared heap";
    ExpectTableOfLibrary(cizi, "valve type");
    ExpectTableOfLibrary(cizi->DNs.At(0), "size");
    ExpectTableOfLibrary(cizi->DNs.At(0)->NastA.At(0), "setting A");

    XVentil vlastni;
    VyplnVentil(vlastni);
    EXPECT_EQ(GetModuleHandle(NULL), ModulTabulky(&vlastni));
    ExpectSame(vlastni, *cizi);
    EXPECT_EQ(77, cizi->DejModel());
    EXPECT_EQ(1234, cizi->DejKC());

    // Strings made there are changed and freed here.
    cizi->Oznaceni += " – upraveno";
    EXPECT_EQ("Ventil přímý DN15 – upraveno", S(cizi->Oznaceni));
    cizi->DNs.At(0)->Poznamka = "nová";
    cizi->DNs.Delete(1);
    EXPECT_EQ(1, cizi->DNs.Count);
    delete cizi;
    EXPECT_TRUE(HeapValidate(CrtHeap(), 0, NULL));
}

TEST_F(XRecordsAcrossModules, PipeTypeWithSizesBuiltInTheLibraryIsReadAndFreedHere)
{
    auto vytvor = Funkce<XTypTrubky* (*)()>("XTestVytvorTypTrubky");
    ASSERT_NE(nullptr, vytvor);
    XTypTrubky* cizi = vytvor();
    ASSERT_NE(nullptr, cizi);
    ExpectTableOfLibrary(cizi, "pipe type");
    ExpectTableOfLibrary(&cizi->Prumery.At(0), "size in the value list");
    XTypTrubky vlastni;
    VyplnTypTrubky(vlastni);
    ExpectSame(vlastni, *cizi);
    EXPECT_EQ("12.00x1.00", S(cizi->Prumery.At(0).Rozmer));
    EXPECT_EQ(NoValue, cizi->tMin);   // not given stays not given

    // A size taken over here by assignment, then the record reused here.
    XPrumer kopie;
    kopie = cizi->Prumery.At(2);
    ExpectSame(vlastni.Prumery.At(2), kopie);
    cizi->Poznamka += "!";
    cizi->Inicializuj();
    EXPECT_EQ(0, cizi->Prumery.Count);
    EXPECT_TRUE(cizi->Poznamka.IsEmpty());
    delete cizi;
    EXPECT_TRUE(HeapValidate(CrtHeap(), 0, NULL));
}

TEST_F(XRecordsAcrossModules, InsulationModelAndFittingTypeFromTheLibrary)
{
    auto model = Funkce<XModelIzolace* (*)()>("XTestVytvorModelIzolace");
    auto tvarovky = Funkce<XTypTvarovky* (*)()>("XTestVytvorTypTvarovky");
    ASSERT_TRUE(model && tvarovky);

    XModelIzolace* m = model();
    XModelIzolace vlastniM;
    VyplnModelIzolace(vlastniM);
    EXPECT_EQ(vlastniM.Verze, m->Verze);
    EXPECT_EQ(S(vlastniM.SouborKat), S(m->SouborKat));
    EXPECT_EQ(vlastniM.ModelID, m->ModelID);
    ExpectSameList(vlastniM.Rady, m->Rady);
    ExpectTableOfLibrary(m->Rady.At(1), "insulation series");
    EXPECT_EQ("IZO 42", S(m->DejOznaceni()));
    delete m;

    XTypTvarovky* t = tvarovky();
    XTypTvarovky vlastniT;
    VyplnTypTvarovky(vlastniT);
    ExpectSame(vlastniT, *t);
    EXPECT_EQ("TVS 55", S(t->DejOznaceni()));
    delete t;
    EXPECT_TRUE(HeapValidate(CrtHeap(), 0, NULL));
}

TEST_F(XRecordsAcrossModules, ItemAppendedByTheLibraryIsReleasedByItsOwnCode)
{
    auto pridej = Funkce<void (*)(XVentil*)>("XTestPridejDN");
    ASSERT_NE(nullptr, pridej);
    XVentil* v = new XVentil;
    VyplnVentil(*v);
    pridej(v);
    ASSERT_EQ(3, v->DNs.Count);
    EXPECT_EQ(GetModuleHandle(NULL), ModulTabulky(v->DNs.At(0)));
    ExpectTableOfLibrary(v->DNs.At(2), "appended size");
    ExpectTableOfLibrary(v->DNs.At(2)->NastA.At(0), "its setting row");
    XDN vzor;
    VyplnDN(vzor, 5);
    XNastA* a = new XNastA;
    VyplnNastA(*a, 5);
    vzor.NastA.Add(a);
    ExpectSame(vzor, *v->DNs.At(2));
    delete v;   // the appended size goes through the library's destructor
    EXPECT_TRUE(HeapValidate(CrtHeap(), 0, NULL));
}

TEST_F(XRecordsAcrossModules, LibraryFillsTheProgramsRadiatorRecord)
{
    auto vypln = Funkce<void (*)(XTeleso*)>("XTestVyplnTeleso");
    ASSERT_NE(nullptr, vypln);
    XTeleso t;
    vypln(&t);
    XTeleso vzor;
    VyplnTeleso(vzor);
    EXPECT_EQ(0, memcmp(&vzor, &t, sizeof(XTeleso)));
    EXPECT_EQ(880, t.Delka);
    EXPECT_EQ("22-600/1000", S(t.TOS));
    EXPECT_EQ("Deskové", S(t.Znacka));
    EXPECT_EQ(1834.0, t.QTn);
    EXPECT_TRUE(t.MuzeChladit());
}

TEST_F(XRecordsAcrossModules, ReceiversAcceptOnlyTheirMark)
{
    auto trubky = Funkce<BOOL (*)(const XTypTrubky*)>("XTestPrijmiTrubky");
    auto tvarovky = Funkce<BOOL (*)(const XTypTvarovky*)>("XTestPrijmiTvarovky");
    auto prvky = Funkce<BOOL (*)(const XTypPrvkuHS*)>("XTestPrijmiPrvkyHS");
    ASSERT_TRUE(trubky && tvarovky && prvky);
    AfxMessageBoxHandlerScope seam(RecordBox);

    struct Pripad
    {
        const char* zaznam;
        int znacka;
        BOOL prijat;
    } const pripady[] = {
        { "pipe", 624, TRUE },      { "pipe", 623, FALSE },     { "pipe", 1224, FALSE },
        { "fitting", 1224, TRUE },  { "fitting", 888, FALSE },  { "fitting", 1372, FALSE },
        { "element", 1372, TRUE },  { "element", 1068, FALSE }, { "element", 1224, FALSE },
    };
    for (const Pripad& p : pripady) {
        boxes.clear();
        BOOL vysledek;
        if (p.zaznam[0] == 'p') {
            XTypTrubky r;
            r.Velikost = p.znacka;
            vysledek = trubky(&r);
        } else if (p.zaznam[0] == 'f') {
            XTypTvarovky r;
            r.Verze = p.znacka;
            vysledek = tvarovky(&r);
        } else {
            XTypPrvkuHS r;
            r.Verze = p.znacka;
            vysledek = prvky(&r);
        }
        EXPECT_EQ(p.prijat, vysledek) << p.zaznam << " " << p.znacka;
        if (p.prijat) {
            EXPECT_TRUE(boxes.empty()) << p.zaznam << " " << p.znacka;
        } else {
            ASSERT_EQ(1u, boxes.size()) << p.zaznam << " " << p.znacka;
            EXPECT_EQ("Nesprávná verze EXE nebo DLL ", boxes[0].text);
            EXPECT_EQ((UINT)MB_OK, boxes[0].style & 0xF);
        }
    }

    // Records straight from the constructors always pass; a call without a record too.
    boxes.clear();
    XTypTrubky r1;
    XTypTvarovky r2;
    XTypPrvkuHS r3;
    EXPECT_TRUE(trubky(&r1));
    EXPECT_TRUE(tvarovky(&r2));
    EXPECT_TRUE(prvky(&r3));
    EXPECT_TRUE(tvarovky(NULL));
    EXPECT_TRUE(boxes.empty());
}
