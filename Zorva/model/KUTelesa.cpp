#include "KUTelesa.h"

#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "XTeleso.h"
#include "commdef.h"
#include "idstream.h"
#include "ptools.h"
#include "str.h"

namespace {

// A number that is neither NaN nor the no-value.
bool JeCislo(double x) { return !isnan(x) && !IsNoValue(x); }

// Millimetres or litres of the catalogue to metres or cubic metres; the no-value stays.
double Tisicina(double x)
{
    x = SanitizeDouble(x);
    return IsNoValue(x) ? NoValue : x / 1000.0;
}

BOOL CtiReal(CIdStream& st, double* hodnoty, int pocet)
{
    BOOL ok = TRUE;
    for (int i = 0; ok && i < pocet; i++) ok = st.Read(&hodnoty[i], 8);
    return ok;
}

BOOL PisReal(CIdStream& st, const double* hodnoty, int pocet)
{
    BOOL ok = TRUE;
    for (int i = 0; ok && i < pocet; i++) ok = st.Write(&hodnoty[i], 8);
    return ok;
}

}  // namespace

CKUTelesa::CKUTelesa() { Inicializuj(); }

CKUTelesa::CKUTelesa(const CKUTelesa& z) : CRoot()
{
    Inicializuj();
    Kopiruj(z);
}

void CKUTelesa::Inicializuj()
{
    KatUdaje = structKatUdaje();
    KatUdaje.ClassID = ClassID;
    memset(TOS, 0, sizeof TOS);
    Priznaky = 0;
    Cislo1 = Cislo2 = Cislo3 = 0;
    tw1Kat = tw2Kat = tiKat = Hodnota4 = 0.0;
    Cislo5 = Cislo6 = Cislo7 = Cislo8 = 0;
    Hodnota9 = Hodnota10 = Hodnota11 = Objem = Hodnota12 = LT = Rozmer2 = Hodnota13 = Hodnota14 = 0.0;
    FaktorVykonu = n = KorekceVykonu = 0.0;
    DruhKorekce = DruhTlakoveZtraty = 0;
    ParametrTlakoveZtraty = NoValue;
    memset(KratkyKod, 0, sizeof KratkyKod);
    tw1 = tw2 = tD = QTn = Cena = 0.0;
    for (int i = 0; i < 5; i++) AT[i] = Z[i] = 0.0;
    Cislo15 = 0;
    memset(Mena, 0, sizeof Mena);
    memset(Znacka, 0, sizeof Znacka);
    memset(Model, 0, sizeof Model);
    memset(Typ, 0, sizeof Typ);
    memset(KatKlic, 0, sizeof KatKlic);
    memset(Text1, 0, sizeof Text1);
    memset(Text2, 0, sizeof Text2);
    Cislo16 = KodVykresu = 0;
    PocetNaSiti = PocetVMistnostech = 0;
    PocetNaSklade = 1;
    memset(NazevRegPrvku, 0, sizeof NazevRegPrvku);
    CisloRegPrvku = 0;
    dpDef = -1;
    MDef = NoValue;
    dpFix = 0;
    n_C = 1.0;
    tw1_C = 12.0;
    tw2_C = 18.0;
    tD_C = 26.0;
    QTc = 0.0;
}

void CKUTelesa::Kopiruj(const CKUTelesa& z)
{
    if (this == &z) return;
    int priznaky = Priznaky, naSiti = PocetNaSiti, vMistnostech = PocetVMistnostech, naSklade = PocetNaSklade;
    static_cast<KUTelesaData&>(*this) = z;
    Priznaky = priznaky;
    PocetNaSiti = naSiti;
    PocetVMistnostech = vMistnostech;
    PocetNaSklade = naSklade;
}

void CKUTelesa::NastavZKatalogu(const XTeleso& x)
{
    CALL_STACK_MESSAGE("CKUTelesa::NastavZKatalogu()");
    Inicializuj();
    KatUdaje.ClassID = ClassID;
    StrCpyN(KatUdaje.Soubor, x.SouborKat, sizeof KatUdaje.Soubor);
    KatUdaje.ModelID = x.ModelID;
    KatUdaje.TypID = x.RadaID;
    KatUdaje.PolozkaID = x.TelesoID;
    StrCpyN(TOS, x.TOS, sizeof TOS);
    Cislo1 = x.Cislo1;
    Cislo2 = x.Cislo2;
    Cislo3 = x.Cislo3;
    tw1Kat = SanitizeDouble(x.tw1);
    tw2Kat = SanitizeDouble(x.tw2);
    tiKat = SanitizeDouble(x.ti);
    Hodnota4 = SanitizeDouble(x.Hodnota1);
    Cislo5 = x.Cislo4;
    Cislo6 = x.Cislo5;
    Cislo7 = x.Cislo6;
    Cislo8 = x.Cislo7;
    Hodnota9 = SanitizeDouble(x.Hodnota2);
    Hodnota10 = SanitizeDouble(x.Hodnota3);
    Hodnota11 = SanitizeDouble(x.Hodnota4);
    Objem = Tisicina(x.Delka1);   // litres
    Hodnota12 = SanitizeDouble(x.Hodnota5);
    LT = Tisicina(x.Delka2);      // mm
    Rozmer2 = Tisicina(x.Delka3); // mm
    Hodnota13 = SanitizeDouble(x.Hodnota6);
    Hodnota14 = SanitizeDouble(x.Hodnota7);
    FaktorVykonu = SanitizeDouble(x.Hodnota8);
    n = SanitizeDouble(x.n);
    KorekceVykonu = SanitizeDouble(x.KorekceVykonu);
    DruhKorekce = x.KodKorekce;
    DruhTlakoveZtraty = x.VariantaDat;
    ParametrTlakoveZtraty = SanitizeDouble(x.Hodnota9);
    StrCpyN(KratkyKod, x.KratkyKod, sizeof KratkyKod);
    tw1 = SanitizeDouble(x.tRef1);
    tw2 = SanitizeDouble(x.tRef2);
    tD = SanitizeDouble(x.Hodnota10);
    QTn = SanitizeDouble(x.QTn);
    Cena = SanitizeDouble(x.Hodnota11);
    for (int i = 0; i < 5; i++) AT[i] = SanitizeDouble(x.Blok1[i]);
    if (DruhTlakoveZtraty == 4)
    {
        // The second block carries the defined flow, its pressure loss and the fixed loss.
        MDef = SanitizeDouble(x.Blok2[0]);
        dpDef = RoundToInt(SanitizeDouble(x.Blok2[1]));
        dpFix = RoundToInt(SanitizeDouble(x.Blok2[2]));
    }
    else
        for (int i = 0; i < 5; i++) Z[i] = SanitizeDouble(x.Blok2[i]);
    Cislo15 = x.Cislo8;
    StrCpyN(Mena, x.TextKod1, sizeof Mena);
    StrCpyN(Znacka, x.Znacka, sizeof Znacka);
    StrCpyN(Model, x.Model, sizeof Model);
    StrCpyN(Typ, x.Text2, sizeof Typ);
    StrCpyN(KatKlic, x.Text3, sizeof KatKlic);
    StrCpyN(Text1, x.ZkratkaZnacky, sizeof Text1);
    StrCpyN(Text2, x.Text4, sizeof Text2);
    Cislo16 = x.Cislo9;
    KodVykresu = x.Cislo10;
    StrCpyN(NazevRegPrvku, x.Text5, sizeof NazevRegPrvku);
    CisloRegPrvku = x.Cislo11;
    n_C = SanitizeDouble(x.n_Ch);
    tw1_C = SanitizeDouble(x.tw1_Ch);
    tw2_C = SanitizeDouble(x.tw2_Ch);
    tD_C = SanitizeDouble(x.ti_Ch);
    QTc = SanitizeDouble(x.Q_Ch);
}

int CKUTelesa::operator==(const CKUTelesa& j) const
{
    return strcmp(KatUdaje.Soubor, j.KatUdaje.Soubor) == 0 && strcmp(TOS, j.TOS) == 0;
}

int CKUTelesa::operator>(const CKUTelesa& j) const
{
    int c = lstrcmpA(Znacka, j.Znacka);
    if (c == 0) c = lstrcmpA(Model, j.Model);
    if (c == 0) c = lstrcmpA(Typ, j.Typ);
    if (c != 0) return c > 0;
    size_t a = strlen(Znacka) + strlen(Model) + strlen(Typ);
    size_t b = strlen(j.Znacka) + strlen(j.Model) + strlen(j.Typ);
    return a > b;
}

double CKUTelesa::Dej_ParametrTlakoveZtraty() const
{
    return DruhTlakoveZtraty != 0 ? ParametrTlakoveZtraty : AT[1];
}

int CKUTelesa::Dej_DruhParametru() const
{
    switch (DruhTlakoveZtraty)
    {
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    default: return 0;
    }
}

int CKUTelesa::UmiChladit() const
{
    if (!JeCislo(QTc) || !(QTc > 0.0)) return 0;
    if (!JeCislo(n_C) || !(n_C > 0.0)) return 0;
    if (!JeCislo(tw1_C) || !JeCislo(tw2_C) || tw1_C == tw2_C) return 0;
    if (!JeCislo(tD_C) || tD_C == 0.0) return 0;
    return 1;
}

double CKUTelesa::Dej_KorekciVykonu(double r, double tw1Prov, double tw2Prov)
{
    CALL_STACK_MESSAGE("CKUTelesa::Dej_KorekciVykonu(%g, %g, %g)", r, tw1Prov, tw2Prov);
    double korekce = 1.0;
    if (!JeCislo(tw1) || !JeCislo(tw2) || !(tw1 - tw2 > 0.0)) return 1.0;
    if (!JeCislo(tw1Prov) || !JeCislo(tw2Prov) || !(tw1Prov - tw2Prov > 0.0)) return 1.0;
    double dn = tw1 - tw2;
    double d = tw1Prov - tw2Prov;

    // The flow through the radiator, kg/h. Without a usable output or ratio it is not a
    // number: every limit then takes its lower branch, and the laws of the flow answer 1.0
    // rather than a value that is none.
    bool mJeCislo = false;
    double m = 0.0;
    if (DruhKorekce >= 3 && DruhKorekce <= 13 && JeCislo(QTn) && JeCislo(r) && fabs(QTn) < 1e12 && fabs(r) < 1e12)
    {
        double citatel = QTn * r;
        double jmenovatel = d * 1.163;
        // A drop so small that the flow would overflow gives no usable flow either.
        if (fabs(citatel) < jmenovatel * 1e300)
        {
            m = citatel / jmenovatel;
            mJeCislo = true;
        }
    }
    // Not above the limit, also when m is not a number.
    auto nejvys = [&](double mez) { return !mJeCislo || m <= mez; };
    // A power of the flow has a value only for a flow not below 0.
    bool mocnina = mJeCislo && m >= 0.0;

    switch (DruhKorekce)
    {
    case 0: korekce = 1.0; break;
    case 1: korekce = pow(dn / d, 0.0582); break;
    case 2: korekce = pow(dn / d, 0.111111); break;
    case 3: korekce = pow(dn / d, 0.02564); break;
    case 4: korekce = nejvys(100.0) ? 0.95 : 1.0; break;
    case 5: korekce = nejvys(60.0) ? 0.95 : 1.0; break;
    case 6: korekce = nejvys(50.0) ? 0.95 : 1.0; break;
    case 7: korekce = mJeCislo ? (m - 50.0) * 0.0010067 + 0.94 : 1.0; break;
    case 8: korekce = mocnina ? 0.386660542 * pow(m, 0.16453767) : 1.0; break;
    case 9: korekce = mocnina ? 0.236669388 * pow(m, 0.252315271) : 1.0; break;
    case 10: korekce = mocnina ? 0.38434 * pow(m, 0.16566) : 1.0; break;
    case 11: korekce = mocnina ? 0.44641 * pow(m, 0.16155) : 1.0; break;
    case 12: korekce = nejvys(100.0) ? 0.85 : 1.0; break;
    case 13: korekce = nejvys(100.0) ? 1.0 : 1.1; break;
    default: korekce = 1.0; break;
    }
    KorekceVykonu = korekce;
    return korekce;
}

double CKUTelesa::Dej_PomerVykonu(double tw1Prov, double dt, double ti) const
{
    if (!JeCislo(tw1Prov) || !JeCislo(dt) || !JeCislo(ti) || !(tw1Prov > dt)) return 0.0;
    double tw2Prov = tw1Prov - dt;
    double x = 1.0;
    if (tw1Prov != ti && !(tw2Prov > tw1Prov)) x = (tw2Prov - ti) / (tw1Prov - ti);
    double dtStr = 0.0;
    if (x < 0.7)
    {
        if (tw2Prov != ti)
        {
            double arg = (tw1Prov - ti) / (tw2Prov - ti);
            if (arg > 0.0)
            {
                double ln = log(arg);
                if (ln != 0.0) dtStr = (tw1Prov - tw2Prov) / ln;
            }
        }
    }
    else
        dtStr = (tw1Prov + tw2Prov) / 2.0 - ti;
    if (!JeCislo(tw1) || !JeCislo(tw2) || !JeCislo(tD) || !JeCislo(n)) return 0.0;
    double dtn = (tw1 + tw2) / 2.0 - tD;
    if (!(n > 0.0) || !(dtn > 0.0) || !(dtStr > 0.0)) return 0.0;
    // An exponent far outside any radiator's would take the power out of the range of
    // numbers; such a record gives no output rather than a fault.
    double mocnina = n * log(dtStr / dtn);
    if (!(fabs(mocnina) < 700.0)) return 0.0;
    return exp(mocnina);
}

int CKUTelesa::Dej_VykonVytapeni(double tw1Prov, double dt, double ti, double faktory)
{
    CALL_STACK_MESSAGE("CKUTelesa::Dej_VykonVytapeni(%g, %g, %g, %g)", tw1Prov, dt, ti, faktory);
    double r = Dej_PomerVykonu(tw1Prov, dt, ti);
    if (!(r > 0.0) || !JeCislo(QTn) || !JeCislo(FaktorVykonu) || !JeCislo(faktory)) return 0;
    double korekce = Dej_KorekciVykonu(r, tw1Prov, tw1Prov - dt);
    return RoundToInt(QTn * korekce * FaktorVykonu * faktory * r);
}

BOOL CKUTelesa::Load(CIdStream& st, int verze)
{
    Inicializuj();
    BOOL ok = KatUdaje.Load(st) && st.ReadShortString(TOS, sizeof TOS) && st.Read(&Cislo1, 4) &&
              st.Read(&Cislo2, 4) && st.Read(&Cislo3, 4) && st.Read(&tw1Kat, 8) && st.Read(&tw2Kat, 8) &&
              st.Read(&tiKat, 8) && st.Read(&Hodnota4, 8) && st.Read(&Cislo5, 4) && st.Read(&Cislo6, 4) &&
              st.Read(&Cislo7, 4) && st.Read(&Cislo8, 4) && st.Read(&Hodnota9, 8) && st.Read(&Hodnota10, 8) &&
              st.Read(&Hodnota11, 8) && st.Read(&Objem, 8) && st.Read(&Hodnota12, 8) && st.Read(&LT, 8) &&
              st.Read(&Rozmer2, 8) && st.Read(&Hodnota13, 8) && st.Read(&Hodnota14, 8) &&
              st.Read(&FaktorVykonu, 8) && st.Read(&n, 8) && st.Read(&KorekceVykonu, 8) &&
              st.Read(&DruhKorekce, 4) && st.Read(&DruhTlakoveZtraty, 4) && st.Read(&ParametrTlakoveZtraty, 8) &&
              st.ReadShortString(KratkyKod, sizeof KratkyKod) && st.Read(&tw1, 8) && st.Read(&tw2, 8) &&
              st.Read(&tD, 8) && st.Read(&QTn, 8) && st.Read(&Cena, 8) && CtiReal(st, AT, 5) && CtiReal(st, Z, 5) &&
              st.Read(&Cislo15, 4);
    if (ok && verze >= 1) ok = st.Read(&PocetNaSklade, 4);
    ok = ok && st.ReadShortString(Mena, sizeof Mena) && st.ReadShortString(Znacka, sizeof Znacka) &&
         st.ReadShortString(Model, sizeof Model) && st.ReadShortString(Typ, sizeof Typ) &&
         st.ReadShortString(KatKlic, sizeof KatKlic) && st.ReadShortString(Text1, sizeof Text1) &&
         st.ReadShortString(Text2, sizeof Text2) && st.Read(&Cislo16, 4) && st.Read(&KodVykresu, 4) &&
         st.ReadShortString(NazevRegPrvku, sizeof NazevRegPrvku) && st.Read(&CisloRegPrvku, 4);
    if (ok && verze >= 2) ok = st.Read(&dpDef, 4) && st.Read(&MDef, 8) && st.Read(&dpFix, 4);
    if (ok && verze >= 3)
        ok = st.Read(&tw1_C, 8) && st.Read(&tw2_C, 8) && st.Read(&tD_C, 8) && st.Read(&QTc, 8) && st.Read(&n_C, 8);
    return ok;
}

BOOL CKUTelesa::Store(CIdStream& st) const
{
    return KatUdaje.Store(st) && st.WriteShortString(TOS) && st.Write(&Cislo1, 4) && st.Write(&Cislo2, 4) &&
           st.Write(&Cislo3, 4) && st.Write(&tw1Kat, 8) && st.Write(&tw2Kat, 8) && st.Write(&tiKat, 8) &&
           st.Write(&Hodnota4, 8) && st.Write(&Cislo5, 4) && st.Write(&Cislo6, 4) && st.Write(&Cislo7, 4) &&
           st.Write(&Cislo8, 4) && st.Write(&Hodnota9, 8) && st.Write(&Hodnota10, 8) && st.Write(&Hodnota11, 8) &&
           st.Write(&Objem, 8) && st.Write(&Hodnota12, 8) && st.Write(&LT, 8) && st.Write(&Rozmer2, 8) &&
           st.Write(&Hodnota13, 8) && st.Write(&Hodnota14, 8) && st.Write(&FaktorVykonu, 8) && st.Write(&n, 8) &&
           st.Write(&KorekceVykonu, 8) && st.Write(&DruhKorekce, 4) && st.Write(&DruhTlakoveZtraty, 4) &&
           st.Write(&ParametrTlakoveZtraty, 8) && st.WriteShortString(KratkyKod) && st.Write(&tw1, 8) &&
           st.Write(&tw2, 8) && st.Write(&tD, 8) && st.Write(&QTn, 8) && st.Write(&Cena, 8) && PisReal(st, AT, 5) &&
           PisReal(st, Z, 5) && st.Write(&Cislo15, 4) && st.Write(&PocetNaSklade, 4) && st.WriteShortString(Mena) &&
           st.WriteShortString(Znacka) && st.WriteShortString(Model) && st.WriteShortString(Typ) &&
           st.WriteShortString(KatKlic) && st.WriteShortString(Text1) && st.WriteShortString(Text2) &&
           st.Write(&Cislo16, 4) && st.Write(&KodVykresu, 4) && st.WriteShortString(NazevRegPrvku) &&
           st.Write(&CisloRegPrvku, 4) && st.Write(&dpDef, 4) && st.Write(&MDef, 8) && st.Write(&dpFix, 4) &&
           st.Write(&tw1_C, 8) && st.Write(&tw2_C, 8) && st.Write(&tD_C, 8) && st.Write(&QTc, 8) && st.Write(&n_C, 8);
}
