#include "DataV9.h"

#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "KUVerze.h"
#include "PrenosPoli.h"
#include "commdef.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"

int StareMistnostiV9 = 0;

namespace {

void NaMala(char* text, int velikost)
{
    const unsigned char* tabulka = LowerCaseTable();
    for (int i = 0; i < velikost && text[i]; i++)
        text[i] = (char)tabulka[(unsigned char)text[i]];
}

bool JeCislo(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

// A text read through a buffer of `buffer` bytes into its field, kept only while it has at
// most `nejvice` characters (else the field is emptied).
BOOL TextPresBuffer(CPrenos& p, char* pole, int velikost, int buffer, int nejvice)
{
    if (p.Zapis)
        return p.Text8(pole, velikost);
    char b[256] = {0};
    BOOL ok = p.S.ReadShortString(b, (BYTE)buffer);
    if ((int)strlen(b) <= nejvice)
        StrCpyN(pole, b, velikost);
    else
        pole[0] = 0;
    return ok;
}

// Five coefficients of a radiator type; on reading, each outside 0.001 <= x < 10 has none.
BOOL Koeficienty(CPrenos& p, double* k, bool kontrola)
{
    for (int i = 0; i < 5; i++)
        if (!p.Dbl(k[i]))
            return FALSE;
    if (!p.Zapis && kontrola)
        for (int i = 0; i < 5; i++)
            if (!JeCislo(k[i]) || k[i] < 0.001 || k[i] >= 10.0)
                k[i] = NoValue;
    return TRUE;
}

// The version that first stored each radiator field 1..75.
int PrvniVerzeTelesa(int pole)
{
    if (pole <= 42) return 10;
    if (pole <= 49) return 11;
    if (pole == 50) return 12;
    if (pole <= 54) return 13;
    if (pole <= 61) return 14;
    if (pole <= 64) return 15;
    if (pole == 65) return 16;
    if (pole <= 67) return 17;
    if (pole <= 70) return 18;
    return 19;
}

BOOL PrenesPoleTelesa(CPrenos& p, CTelesoV9& t, int pole)
{
    switch (pole) {
    case 1:
        if (!p.Text8(t.Oznaceni, sizeof t.Oznaceni))
            return FALSE;
        if (!p.Zapis)
            NaMala(t.Oznaceni, sizeof t.Oznaceni);
        return TRUE;
    case 2: return p.Text8(t.Popis, sizeof t.Popis);
    case 3: return p.Dbl(t.HodnotaB);
    case 4: return p.Dbl(t.HodnotaC);
    case 5: return p.Dbl(t.QTp);
    case 6: return p.Dbl(t.Teplota1);
    case 7: return p.Dbl(t.Teplota2);
    case 8: return p.Dbl(t.f1);
    case 9: return p.Dbl(t.f2);
    case 10: return p.Dbl(t.f3);
    case 11: {
        // Not used: eight bytes read and dropped, written as zeros.
        char nuly[8] = {0};
        return p.Bajty(nuly, 8);
    }
    case 12: return p.Dbl(t.KatHodnota4);
    case 13: return p.Dbl(t.HodnotaE);
    case 14: {
        int nula = 0;
        return p.Int(nula);
    }
    case 15: return p.Int(t.ModelID);
    case 16: return p.Int(t.TypID);
    case 17: return p.Int(t.PolozkaID);
    case 18: return TextPresBuffer(p, t.TOS, sizeof t.TOS, 30, 29);
    case 19: return TextPresBuffer(p, t.TextD, sizeof t.TextD, 100, 5);
    case 20: return p.Int(t.VolbaD);
    case 21: return p.Dbl(t.Objem);
    case 22: return p.Dbl(t.Rozmer1);
    case 23: return p.Dbl(t.LT);
    case 24: return p.Dbl(t.n);
    case 25: return p.Dbl(t.tw1);
    case 26: return p.Dbl(t.tw2);
    case 27: return p.Dbl(t.tD);
    case 28: return p.Dbl(t.QTn);
    case 29: return p.Text8(t.TextE, sizeof t.TextE);
    case 30: return p.Text8(t.TextF, sizeof t.TextF);
    case 31: return p.Text8(t.Znacka, sizeof t.Znacka);
    case 32: return p.Text8(t.Model, sizeof t.Model);
    case 33: return p.Text8(t.Typ, sizeof t.Typ);
    case 34: return p.Text8(t.Mena, sizeof t.Mena);
    case 35: return TextPresBuffer(p, t.KatKlic, sizeof t.KatKlic, 100, 20);
    case 36: return TextPresBuffer(p, t.Text1, sizeof t.Text1, 100, 3);
    case 37: return p.Dbl(t.Cena);
    case 38: return p.Dbl(t.Rozmer2);
    case 39: return p.Dbl(t.Hodnota13);
    case 40: return p.Dbl(t.Hodnota14);
    case 41: return p.Int(t.DruhKorekce);
    case 42: return Koeficienty(p, t.AT, true);
    case 43: return p.Text8(t.TextG, sizeof t.TextG);
    case 44: case 45: case 46: case 47: case 48: return p.Dbl(t.Hodnoty[pole - 44]);
    case 49: return p.Int(t.VolbaF);
    case 50: {
        if (!p.Zapis)
            return p.Int(t.Flags);
        unsigned f = t.Flags & 0x4;
        return p.Int(f);
    }
    case 51: return p.Text8(t.TextA, sizeof t.TextA);
    case 52: return p.Text8(t.TextB, sizeof t.TextB);
    case 53: return p.Text8(t.TextC, sizeof t.TextC);
    case 54: return p.Int(t.VolbaG);
    case 55: return p.Int(t.DruhTlakoveZtraty);
    case 56: return p.Dbl(t.FaktorVykonu);
    case 57: return p.Dbl(t.Hodnota9);
    case 58: return p.Int(t.Cislo15);
    case 59: return p.Dbl(t.ParametrTlakoveZtraty);
    case 60: return p.Text8(t.NazevRady, sizeof t.NazevRady);
    case 61: return Koeficienty(p, t.Z, false);
    case 62: return p.Text8(t.Text2, sizeof t.Text2);
    case 63: return p.Int(t.Cislo16);
    case 64: return p.Int(t.KodVykresu);
    case 65: return p.Text16(t.SouborKat, sizeof t.SouborKat);
    case 66: return p.Text8(t.NazevRegPrvku, sizeof t.NazevRegPrvku);
    case 67: return p.Int(t.CisloRegPrvku);
    case 68: return p.Int(t.dpDef);
    case 69: return p.Dbl(t.MDef);
    case 70: return p.Int(t.dpFix);
    case 71: return p.Dbl(t.n_C);
    case 72: return p.Dbl(t.tw1_C);
    case 73: return p.Dbl(t.tw2_C);
    case 74: return p.Dbl(t.tD_C);
    case 75: return p.Dbl(t.QTc);
    }
    return FALSE;
}

// The last field each room version stored.
int PosledniPoleMistnosti(int verze)
{
    static const int posledni[6] = {26, 31, 31, 32, 33, 35};
    return posledni[verze];
}

BOOL PrenesPoleMistnosti(CPrenos& p, CMistnostV9& m, int pole)
{
    switch (pole) {
    case 1: return p.Int(m.Flags);
    case 2: return p.Int(m.Nepouzite2);
    case 3: return p.Text8(m.Cislo, sizeof m.Cislo);
    case 4: return p.Text8(m.Popis, sizeof m.Popis);
    case 5: return p.Int(m.Podlazi);
    case 6: return p.Dbl(m.ti_H);
    case 7: return p.Dbl(m.Qcm_H);
    case 8: return p.Dbl(m.Qv_H);
    case 9: return p.Dbl(m.Pp_H);
    case 10: return p.Int(m.ZapocitatQv);
    case 11: return p.Dbl(m.HodnotaA);
    case 12: return p.Dbl(m.Qdjm);
    case 13: return p.Int(m.Nepouzite13);
    case 14: return p.Int(m.VolbaA);
    case 15: return p.Text8(m.VytapenaZ, sizeof m.VytapenaZ);
    case 16: return p.Int(m.PocetTeles);
    case 17: return p.Dbl(m.Nepouzita17);
    case 18: return p.Dbl(m.Nepouzita18);
    case 19: return p.Int(m.VolbaD);
    case 20: return p.Dbl(m.Qzp_H);
    case 21: return p.Dbl(m.Ap);
    case 22: return p.Int(m.KQzp);
    case 23: return p.Dbl(m.Qjz);
    case 24: return p.Int(m.VolbaE);
    case 25: return p.Int(m.VolbaG);
    case 26: return p.Seznam(m.Telesa);
    case 27: return p.Dbl(m.rozmer1);
    case 28: return p.Dbl(m.rozmer2);
    case 29: return p.Seznam(m.Okna);
    case 30: return p.Seznam(m.VytapejiciMistnosti);
    case 31: return p.Dbl(m.Qpdl);
    case 32: return p.Int(m.td);
    case 33: return p.Text8(m.UzivatelskeCislo, sizeof m.UzivatelskeCislo);
    case 34: return p.Dbl(m.Aup);
    case 35: return p.Int(m.PouzitAup);
    }
    return FALSE;
}

BOOL PrenesHlavicku(CPrenos& p, CDataV9& d)
{
    static const int priznaky[11] = {1, 5, 9, 2, 3, 13, 15, 4, 8, 16, 12};
    BOOL ok = p.Int(d.H01) && p.Int(d.H02) && p.Int(d.H03) && p.Int(d.H04) && p.Dbl(d.H05) && p.Dbl(d.H06) &&
              p.Int(d.H07) && p.Int(d.H08) && p.Dbl(d.H09) && p.Dbl(d.H10) && p.Int(d.H11) && p.Int(d.H12) &&
              p.Dbl(d.H13) && p.Dbl(d.H14) && p.Int(d.H15) && p.Int(d.H16) && p.Int(d.H17) && p.Dbl(d.H18) &&
              p.Dbl(d.H19) && p.Int(d.H20) && p.Int(d.H21) && p.Int(d.H22) && p.Int(d.H23) && p.Int(d.H24) &&
              p.Dbl(d.H25) && p.Dbl(d.H26) && p.Dbl(d.H27);
    for (int i = 0; ok && i < 11; i++)
        ok = p.Int(d.Priznak[priznaky[i] - 1]);
    return ok;
}

template <class T> BOOL NactiVerziV9(CRoot* objekt, CIdStream& stream, int verze)
{
    return static_cast<T*>(objekt)->Load(stream, verze);
}
template <class T, int Verze> BOOL NactiV9(CRoot* objekt, CIdStream& stream)
{
    return static_cast<T*>(objekt)->Load(stream, Verze);
}

// The current version of a class and its older versions from `Od` down to `Do`.
template <class T, int Od, int Do> BOOL RegistrujStarsi(CIdStream& stream)
{
    if constexpr (Od < Do)
        return TRUE;
    else {
        if (!stream.RegisterLoad(T::ClassID, Od, IdStreamNew<T>, NactiV9<T, Od>))
            return FALSE;
        return RegistrujStarsi<T, Od - 1, Do>(stream);
    }
}
template <class T, int Do> BOOL RegistrujV9(CIdStream& stream)
{
    return stream.RegisterClass(T::ClassID, T::Verze, IdStreamNew<T>, NactiV9<T, T::Verze>, IdStreamStore<T>) &&
           RegistrujStarsi<T, T::Verze - 1, Do>(stream);
}

} // namespace

// ---- Link -----------------------------------------------------------------------------

CVytapejiciMistnostV9::CVytapejiciMistnostV9() : Qzjm(NoValue), Podil(0), CisloSkupiny(-1), IndexSkupiny(0)
{
    Oznaceni[0] = 0;
}

BOOL CVytapejiciMistnostV9::Load(CIdStream& stream, int verze)
{
    CPrenos p(stream, false);
    if (!p.Text8(Oznaceni, sizeof Oznaceni))
        return FALSE;
    NaMala(Oznaceni, sizeof Oznaceni);
    if (!p.Dbl(Qzjm))
        return FALSE;
    if (verze >= 2 && !p.Int(Podil))
        return FALSE;
    if (verze == 0) {
        CisloSkupiny = -1;
        IndexSkupiny = 0;
        return TRUE;
    }
    return p.Int(CisloSkupiny) && p.Znak(IndexSkupiny);
}

BOOL CVytapejiciMistnostV9::Store(CIdStream& stream) const
{
    CPrenos p(stream, true);
    CVytapejiciMistnostV9& v = const_cast<CVytapejiciMistnostV9&>(*this);
    return p.Text8(v.Oznaceni, sizeof v.Oznaceni) && p.Dbl(v.Qzjm) && p.Int(v.Podil) && p.Int(v.CisloSkupiny) &&
           p.Znak(v.IndexSkupiny);
}

// ---- Window ---------------------------------------------------------------------------

COknoV9::COknoV9() : HodnotaA(0.0), HodnotaB(0.0), HodnotaC(0.0), HodnotaD(0.0), HodnotaE(0.0)
{
    Oznaceni[0] = 0;
}

BOOL COknoV9::Load(CIdStream& stream, int verze)
{
    CALL_STACK_MESSAGE("CImportOK::Store(CIdStream& stream)");
    CPrenos p(stream, false);
    BOOL ok = p.Text8(Oznaceni, sizeof Oznaceni) && p.Dbl(HodnotaC) && p.Dbl(HodnotaA) && p.Dbl(HodnotaD) &&
              p.Dbl(HodnotaB);
    if (verze >= 11)
        return ok && p.Dbl(HodnotaE);
    HodnotaE = 0.0;
    return ok;
}

BOOL COknoV9::Store(CIdStream& stream) const
{
    CALL_STACK_MESSAGE("CImportOK::Store(CIdStream& stream)");
    CPrenos p(stream, true);
    COknoV9& o = const_cast<COknoV9&>(*this);
    return p.Text8(o.Oznaceni, sizeof o.Oznaceni) && p.Dbl(o.HodnotaC) && p.Dbl(o.HodnotaA) && p.Dbl(o.HodnotaD) &&
           p.Dbl(o.HodnotaB) && p.Dbl(o.HodnotaE);
}

// ---- Radiator -------------------------------------------------------------------------

CTelesoV9::CTelesoV9()
{
    Oznaceni[0] = Popis[0] = SouborKat[0] = TOS[0] = 0;
    memset(TextD, 0, sizeof TextD);
    TextA[0] = TextB[0] = TextC[0] = TextE[0] = TextF[0] = TextG[0] = 0;
    HodnotaB = HodnotaC = QTp = Teplota1 = Teplota2 = f1 = f2 = f3 = 0.0;
    KatHodnota4 = HodnotaE = 1.0;
    ModelID = TypID = PolozkaID = 0;
    VolbaD = VolbaF = VolbaG = 0;
    for (int i = 0; i < 4; i++)
        Hodnoty[i] = NoValue;
    Hodnoty[4] = 0.0;
    Flags = 0;
    Objem = Rozmer1 = LT = n = tw1 = tw2 = tD = QTn = 0.0;
    Znacka[0] = Model[0] = Typ[0] = Mena[0] = KatKlic[0] = Text1[0] = 0;
    Cena = Rozmer2 = Hodnota13 = Hodnota14 = 0.0;
    DruhKorekce = 0;
    for (double& a : AT)
        a = NoValue;
    DruhTlakoveZtraty = 0;
    FaktorVykonu = Hodnota9 = 1.0;
    Cislo15 = 0;
    ParametrTlakoveZtraty = NoValue;
    StrCpyN(NazevRady, "řada", sizeof NazevRady);
    for (double& z : Z)
        z = NoValue;
    Text2[0] = 0;
    Cislo16 = KodVykresu = 0;
    NazevRegPrvku[0] = 0;
    CisloRegPrvku = dpDef = 0;
    MDef = 0.0;
    dpFix = 0;
    n_C = 1.0;
    tw1_C = tw2_C = tD_C = QTc = 0.0;
}

BOOL CTelesoV9::Load(CIdStream& stream, int verze)
{
    CALL_STACK_MESSAGE("CTelesoV9::LoadW%d(CIdStream& stream)", verze);
    CPrenos p(stream, false);
    for (int pole = 1; pole <= 75 && PrvniVerzeTelesa(pole) <= verze; pole++)
        if (!PrenesPoleTelesa(p, *this, pole))
            return FALSE;
    if (verze >= 19)
        Flags &= 0x4;
    return TRUE;
}

BOOL CTelesoV9::Store(CIdStream& stream) const
{
    CALL_STACK_MESSAGE("CTelesoV9::Store(CIdStream& stream)");
    CPrenos p(stream, true);
    for (int pole = 1; pole <= 75; pole++)
        if (!PrenesPoleTelesa(p, const_cast<CTelesoV9&>(*this), pole))
            return FALSE;
    return TRUE;
}

// ---- Room -----------------------------------------------------------------------------

CMistnostV9::CMistnostV9() : Telesa(10, 2, 1), Okna(1, 1, 1), VytapejiciMistnosti(1, 1, 1)
{
    CALL_STACK_MESSAGE("CMistnostV9::CMistnostV9()");
    Flags = 0;
    Nepouzite2 = 1;
    Cislo[0] = Popis[0] = VytapenaZ[0] = UzivatelskeCislo[0] = 0;
    Podlazi = (int)0x80000000;
    ti_H = -2147483648.0;
    Qcm_H = Qv_H = NoValue;
    Pp_H = 1.0;
    ZapocitatQv = 0;
    HodnotaA = NoValue;
    Qdjm = 0.0;
    Nepouzite13 = 1;
    VolbaA = 0;
    PocetTeles = (int)0x80000000;
    Nepouzita17 = Nepouzita18 = NoValue;
    VolbaD = 0;
    Qzp_H = Ap = NoValue;
    KQzp = 0;
    Qjz = 0.0;
    VolbaE = VolbaG = 0;
    rozmer1 = rozmer2 = 0.0;
    Qpdl = NoValue;
    td = 0;
    Aup = NoValue;
    PouzitAup = 0;
}

CMistnostV9::~CMistnostV9()
{
    Telesa.Array.DeleteAll();
    Okna.Array.DeleteAll();
    VytapejiciMistnosti.Array.DeleteAll();
}

BOOL CMistnostV9::Load(CIdStream& stream, int verze)
{
    CALL_STACK_MESSAGE(verze == 0 ? "CMistnost::Load0()" : "CMistnostV9::Load%d()", verze);
    CPrenos p(stream, false);
    for (int pole = 1; pole <= PosledniPoleMistnosti(verze); pole++)
        if (!PrenesPoleMistnosti(p, *this, pole))
            return FALSE;
    if (verze == 1) {
        // Version 1 kept the heat flows of the links but not their shares of the load.
        double q = Qcm_H;
        if (JeCislo(Qv_H) && ZapocitatQv)
            q += Qv_H;
        q *= Pp_H;
        if (Qzp_H > 0.0 && KQzp)
            q -= Qzp_H;
        for (int i = 0; i < VytapejiciMistnosti.Count; i++) {
            CVytapejiciMistnostV9* v = VytapejiciMistnosti.Array.At(i);
            // A room without load has nothing to share: the link's share stays 0.
            if (v)
                v->Podil = q != 0.0 && JeCislo(q) ? RoundToInt(v->Qzjm / q * 100.0) : 0;
        }
    }
    if (!(rozmer1 > 0.0) && !(rozmer2 > 0.0) && Ap > 0.0) {
        rozmer1 = Ap;
        rozmer2 = 1.0;
    }
    if (verze <= 4)
        Aup = Ap;
    NaMala(Cislo, sizeof Cislo);
    if (verze <= 1)
        StareMistnostiV9 = 1;
    return TRUE;
}

BOOL CMistnostV9::Store(CIdStream& stream) const
{
    CALL_STACK_MESSAGE("CMistnostV9::Store()");
    CPrenos p(stream, true);
    for (int pole = 1; pole <= PosledniPoleMistnosti(Verze); pole++)
        if (!PrenesPoleMistnosti(p, const_cast<CMistnostV9&>(*this), pole))
            return FALSE;
    return TRUE;
}

double CMistnostV9::SumaQTn() const
{
    double s = 0.0;
    for (int i = 0; i < Telesa.Count; i++) {
        const CTelesoV9* t = Telesa.Array.At(i);
        if (t && JeCislo(t->QTn))
            s += t->QTn;
    }
    return s;
}

// ---- Group ----------------------------------------------------------------------------

CProvozniSkupinaV9::CProvozniSkupinaV9() : Mistnosti(10, 2, 1)
{
    Cislo = 0;
    Index = '0';
    Nazev[0] = 0;
    to_H = 20.0;
    tw1_H = 75.0;
    tw2_H = 60.0;
    dt_H = tw1_H - tw2_H;
    HodnotaA = HodnotaB = HodnotaC = 1.0;
    HodnotaD = 0.9;
    VolbaA = 0;
}

CProvozniSkupinaV9::~CProvozniSkupinaV9()
{
    Mistnosti.Array.DeleteAll();
}

namespace {
BOOL PrenesSkupinu(CPrenos& p, CProvozniSkupinaV9& g)
{
    BOOL ok = p.Int(g.Cislo) && p.Znak(g.Index) && p.Text8(g.Nazev, sizeof g.Nazev) && p.Dbl(g.to_H) &&
              p.Dbl(g.tw1_H) && p.Dbl(g.dt_H) && p.Dbl(g.tw2_H) && p.Dbl(g.HodnotaA) && p.Dbl(g.HodnotaC) &&
              p.Dbl(g.HodnotaB) && p.Dbl(g.HodnotaD) && p.Int(g.VolbaA);
    if (ok && !p.Zapis)
        TRACE_INFO("Provozni skupina " << g.Cislo);
    return ok && p.Seznam(g.Mistnosti);
}
} // namespace

BOOL CProvozniSkupinaV9::Load(CIdStream& stream, int /*verze*/)
{
    CALL_STACK_MESSAGE("CProvozniSkupina::Load()");
    CPrenos p(stream, false);
    return PrenesSkupinu(p, *this);
}

BOOL CProvozniSkupinaV9::Store(CIdStream& stream) const
{
    CALL_STACK_MESSAGE("CProvozniSkupinaV9::Store()");
    CPrenos p(stream, true);
    return PrenesSkupinu(p, const_cast<CProvozniSkupinaV9&>(*this));
}

// ---- Archive --------------------------------------------------------------------------

CDataV9::CDataV9() : ProvozniSkupiny(5, 2, 1)
{
    CALL_STACK_MESSAGE("CDataV9::CDataV9()");
    H01 = 0;
    H02 = H03 = (int)0x80000000;
    H04 = 1;
    H05 = H06 = NoValue;
    H07 = H08 = 0;
    H09 = 0.0;
    H10 = NoValue;
    H11 = 1;
    H12 = 0;
    H13 = 0.0;
    H14 = NoValue;
    H15 = 1;
    H16 = H17 = 0;
    H18 = H19 = 0.0;
    H20 = 1;
    H21 = H22 = H23 = H24 = 0;
    H25 = H26 = H27 = 1.0;
    static const int priznaky[16] = {1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1};
    memcpy(Priznak, priznaky, sizeof Priznak);
    JmenoSouboru[0] = 0;
}

CDataV9::~CDataV9()
{
    ProvozniSkupiny.Array.DeleteAll();
}

BOOL CDataV9::Load(CIdStream& stream, int /*verze*/)
{
    CALL_STACK_MESSAGE("CDataV9::Load()");
    TRACE_INFO("*****  Obsah V9 ********** ");
    CPrenos p(stream, false);
    BOOL ok = PrenesHlavicku(p, *this) && p.Seznam(ProvozniSkupiny);
    TRACE_INFO("*****  Obsah V9 ********** konec");
    return ok;
}

BOOL CDataV9::Store(CIdStream& stream) const
{
    CALL_STACK_MESSAGE("CDataV9::Store()");
    CPrenos p(stream, true);
    CDataV9& d = const_cast<CDataV9&>(*this);
    return PrenesHlavicku(p, d) && p.Seznam(d.ProvozniSkupiny);
}

void CDataV9::DejMistnosti(TIndirectArray<CMistnostV9>& seznam)
{
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupinaV9* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++) {
            CMistnostV9* m = ps->Mistnosti.Array.At(i);
            if (!m)
                continue;
            m->Flags |= 0x80000000u;
            seznam.Add(m);
        }
    }
}

BOOL RegistrujTridyV9(CIdStream& stream)
{
    return stream.RegisterClass(TIdPtrArray<CRoot>::ClassID, 10, TIdPtrArray<CRoot>::New, TIdPtrArray<CRoot>::Load,
                                TIdPtrArray<CRoot>::Store) &&
           RegistrujV9<CDataV9, 0>(stream) && RegistrujV9<CProvozniSkupinaV9, 0>(stream) &&
           RegistrujV9<CMistnostV9, 0>(stream) && RegistrujV9<CVytapejiciMistnostV9, 0>(stream) &&
           RegistrujV9<COknoV9, 10>(stream) && RegistrujV9<CTelesoV9, 10>(stream);
}

namespace {
CString TextChyby(const CIdStream& stream)
{
    CString text = stream.GetStatusText();
    CString errno_ = stream.GetErrnoText();
    if (!errno_.IsEmpty())
        text += CString("\n") + errno_;
    return text;
}
} // namespace

BOOL CtiArchivV9(const char* soubor, CDataV9& archiv, CString* chyba)
{
    CALL_STACK_MESSAGE("CtiArchivV9(%s)", soubor);
    StareMistnostiV9 = 0;
    CDataV9* nacteny = new CDataV9;
    CIdStream stream;
    BOOL ok = RegistrujTridyV9(stream) && stream.Open(soubor, "rb") && stream.Get(*nacteny);
    BOOL zavreno = stream.Close2();
    if (!ok || !zavreno) {
        if (chyba)
            *chyba = TextChyby(stream);
        delete nacteny;
        return FALSE;
    }
    // Everything was read: only now does the archive take the new contents.
    archiv.ProvozniSkupiny.Array.DeleteAll();
    for (int i = 0; i < nacteny->ProvozniSkupiny.Count; i++)
        archiv.ProvozniSkupiny.Array.Add(nacteny->ProvozniSkupiny.Array.At(i));
    nacteny->ProvozniSkupiny.Array.DetachAll();
    static_cast<structNastaveniV9&>(archiv) = *nacteny;
    const char* jmeno = soubor;
    for (const char* c = soubor; *c; c++)
        if (*c == '\\' || *c == '/' || *c == ':')
            jmeno = c + 1;
    StrCpyN(archiv.JmenoSouboru, jmeno, sizeof archiv.JmenoSouboru);
    delete nacteny;
    return TRUE;
}

BOOL UlozArchivV9(const char* soubor, const CDataV9& archiv, CString* chyba)
{
    CALL_STACK_MESSAGE("UlozArchivV9(%s)", soubor);
    CIdStream stream;
    BOOL ok = RegistrujTridyV9(stream) && stream.Open(soubor, "wb", TRUE) && stream.Put(archiv);
    BOOL zavreno = stream.Close2();
    if ((!ok || !zavreno) && chyba)
        *chyba = TextChyby(stream);
    return ok && zavreno;
}
