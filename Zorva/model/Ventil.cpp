#include "Ventil.h"

#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "KUVentil.h"
#include "KUVerze.h"
#include "KUZak.h"
#include "afxseams.h"
#include "commdef.h"
#include "idstream.h"
#include "ptools.h"
#include "str.h"

namespace {

// The text buffer shared by every valve element.
char TextVentilu[256];

bool Platne(double x)
{
    return !isnan(x) && !IsNoValue(x);
}
bool Kladne(double x)
{
    return Platne(x) && x > 0.0;
}

bool JeHadice(int model)
{
    return model == 261 || model == 262 || model == 263;
}

bool JeRozsahPrutokuTypu(const CKUVentilu* typ)
{
    return typ && typ->Kod == 221 && (typ->IndexKodu == 21 || typ->IndexKodu == 31);
}

// The presetting as the labels show it: two decimals without the trailing zeros and the
// separator they leave; "0" for exactly 0; empty without a value or below 0.
void TextHodnotyNastaveni(double np, char* text, int velikost)
{
    text[0] = 0;
    if (!Platne(np)) return;
    if (np == 0.0)
    {
        StrCpyN(text, "0", velikost);
        return;
    }
    if (np < 0.0) return;
    FormatBuffer(text, velikost, "%.2f", np);
    int n = (int)strlen(text);
    while (n > 0 && text[n - 1] == '0') text[--n] = 0;
    const char* oddelovac = LocaleDecimalSeparator();
    const int delka = oddelovac ? (int)strlen(oddelovac) : 0;
    while (n > 0 && text[n - 1] == ',') text[--n] = 0;
    if (delka > 0 && n >= delka && strcmp(text + n - delka, oddelovac) == 0) text[n - delka] = 0;
}

void ZpravaChybnyIndex(const structUsekPrvku& u)
{
    CString text;
    FormatCString(text, "V ůseku %d větve %s je chybně zadany ventil.\n Ma-li DN vice indexu, pak musi začínat indexem 0",
                  u.Cislo, u.OznaceniVetve ? u.OznaceniVetve : "");
    AfxMessageBox(text, MB_OK);
}

void Pripoj(char* cil, int velikost, const char* format, const char* a, const char* b = nullptr)
{
    const int n = (int)strlen(cil);
    if (b)
        FormatBuffer(cil + n, velikost - n, format, a, b);
    else
        FormatBuffer(cil + n, velikost - n, format, a);
}

}  // namespace

// ---- the section as the elements see it ---------------------------------------------------

structUsekPrvku::structUsekPrvku()
    : Cislo(0), M(0.0), tk(NoValue), Zpatecka(0), dpVl(0), DTRS(0), MaSpotrebic(0), dtSpotrebice(NoValue),
      tw1(NoValue), dt(NoValue), Kapalina(nullptr), ro(NoValue), OznaceniVetve(""), Priznaky2Vetve(nullptr)
{
}

double structUsekPrvku::Dej_roVentilu() const
{
    if (!Kapalina) return NoValue;
    if (Platne(tk)) return Kapalina->Dej_ro(tk);
    if (Zpatecka) return Platne(tw1) && Platne(dt) ? Kapalina->Dej_ro(tw1 - dt) : NoValue;
    return Kapalina->Dej_ro(tw1);
}

double structUsekPrvku::Dej_roZpatecky() const
{
    if (!Kapalina) return NoValue;
    const double spad = MaSpotrebic ? dtSpotrebice : dt;
    return Platne(tw1) && Platne(spad) ? Kapalina->Dej_ro(tw1 - spad) : NoValue;
}

// ---- CVentil ----------------------------------------------------------------------------

CVentil::CVentil() : Id(0)
{
    Inicializuj();
}

CVentil::CVentil(const CAbstractPrvek& zdroj) : CVentil()
{
    *this = zdroj;
}

CVentil::~CVentil()
{
    Inicializuj();
}

void CVentil::Inicializuj()
{
    KatUdaje = structKatUdaje();
    CisloPrvku = 0;
    DN = 0;
    IndexDN = 0;
    Nastaveni = NoValue;
    kv2 = 0.0;
    Delka = 10000;
    FixNastaveni = 0;
    Druh = vdNeurceno;
    Typ = nullptr;
    Velikost = nullptr;
    RadekNastaveni = nullptr;
    Usek = nullptr;
    Xp = 0.0;
    XpVyp = NoValue;
    kv = 0.0;
    Vn = 0.0;
    dp = 0;
    memset(TextNastaveni, 0, sizeof TextNastaveni);
    memset(Znacka, 0, sizeof Znacka);
    memset(Text, 0, sizeof Text);
}

CVentil& CVentil::operator=(const CAbstractPrvek& zdroj)
{
    CALL_STACK_MESSAGE("CVentil::operator=()");
    if (&zdroj == this || zdroj.GetClassID() != ClassID) return *this;
    const CVentil& z = static_cast<const CVentil&>(zdroj);
    kv = 0.0;
    Vn = 0.0;
    dp = 0;
    memset(TextNastaveni, 0, sizeof TextNastaveni);
    memset(Znacka, 0, sizeof Znacka);
    KatUdaje = z.KatUdaje;
    DN = z.DN;
    CisloPrvku = z.CisloPrvku;
    IndexDN = z.IndexDN;
    Xp = z.Xp;
    XpVyp = z.XpVyp;
    Nastaveni = z.Nastaveni;
    kv2 = z.kv2;
    Delka = z.Delka;
    FixNastaveni = z.FixNastaveni;
    StrCpyN(Text, z.Text, sizeof Text);
    Druh = z.Druh;
    Typ = z.Typ;
    Velikost = z.Velikost;
    if (Druh == vdKvArmatury) kv = z.kv;
    return *this;
}

int CVentil::Model() const
{
    return Typ ? Typ->Kod : 0;
}

bool CVentil::JeRozsahPrutoku() const
{
    return JeRozsahPrutokuTypu(Typ);
}

const char* CVentil::DejTyp()
{
    TextVentilu[0] = 0;
    if (Druh == vdKvArmatury)
        StrCpyN(TextVentilu, "KV armatury", sizeof TextVentilu);
    else if (!Typ)
        ;
    else if (Velikost && Velikost->IndexV == 101)
        StrCpyN(TextVentilu, Velikost->Poznamka, sizeof TextVentilu);
    else if (Model() == 221)
        StrCpyN(TextVentilu, Text, sizeof TextVentilu);
    else
        StrCpyN(TextVentilu, Typ->OznaceniTypu, sizeof TextVentilu);
    return TextVentilu;
}

const char* CVentil::DejDN()
{
    TextVentilu[0] = 0;
    if (Velikost && Velikost->DN > 0) FormatBuffer(TextVentilu, sizeof TextVentilu, "DN %d", Velikost->DN);
    return TextVentilu;
}

const char* CVentil::DejProvedeni()
{
    StrCpyN(TextVentilu, Typ ? Typ->Provedeni : "", sizeof TextVentilu);
    return TextVentilu;
}

const char* CVentil::DejNastaveni()
{
    TextVentilu[0] = 0;
    if (Kladne(Nastaveni)) FormatBuffer(TextVentilu, 256, "Np %.2f ot.", Nastaveni);
    if (!Velikost) return TextVentilu;
    char np[64];
    TextHodnotyNastaveni(Nastaveni, np, sizeof np);
    switch (Model())
    {
    case 110:
        break;
    case 129:
    case 223:
        FormatBuffer(TextVentilu, sizeof TextVentilu, "%sot.", np);
        break;
    case 167:
        FormatBuffer(TextVentilu, sizeof TextVentilu, "%s/%s", np, TextNastaveni);
        break;
    case 205:
        FormatBuffer(TextVentilu, sizeof TextVentilu, "%s%%", np);
        break;
    case 221:
        FormatBuffer(TextVentilu, sizeof TextVentilu, "%s %s", Text, np);
        break;
    default:
        StrCpyN(TextVentilu, np, sizeof TextVentilu);
        break;
    }
    return TextVentilu;
}

const char* CVentil::DejDelku()
{
    TextVentilu[0] = 0;
    if (JeHadice(Model())) FormatBuffer(TextVentilu, sizeof TextVentilu, "L = %d mm", Delka);
    return TextVentilu;
}

const char* CVentil::DejPopisNaVykres()
{
    if (Druh == vdKvArmatury)
    {
        StrCpyN(TextVentilu, Text, sizeof TextVentilu);
        return TextVentilu;
    }
    StrCpyN(TextVentilu, Typ ? Typ->NazevProVykres : "", sizeof TextVentilu);
    if (Druh != vdHadice && Velikost)
    {
        const int n = (int)strlen(TextVentilu);
        FormatBuffer(TextVentilu + n, (int)sizeof TextVentilu - n, "/%d", Velikost->DN);
    }
    if (Druh != vdVentil || !Velikost) return TextVentilu;
    char np[64];
    TextHodnotyNastaveni(Nastaveni, np, sizeof np);
    if (!np[0]) return TextVentilu;
    const int velikost = sizeof TextVentilu;
    switch (Model())
    {
    case 110:
        break;
    case 129:
    case 223:
        Pripoj(TextVentilu, velikost, "/%sot.", np);
        break;
    case 167:
        Pripoj(TextVentilu, velikost, "/%s/%s", np, TextNastaveni);
        break;
    case 205:
        Pripoj(TextVentilu, velikost, "/%s%%", np);
        break;
    case 221:
        Pripoj(TextVentilu, velikost, "/%s %s", Text, np);
        break;
    default:
        Pripoj(TextVentilu, velikost, "/%s", np);
        break;
    }
    return TextVentilu;
}

const char* CVentil::DejPoznamku()
{
    StrCpyN(TextVentilu, Typ ? Typ->PoznamkaNaVykres : "", sizeof TextVentilu);
    return TextVentilu;
}

void CVentil::VyberPodlePrutoku(double ro, double M)
{
    RadekNastaveni = nullptr;
    Velikost = nullptr;
    DN = 0;
    IndexDN = 0;
    if (!Typ) return;
    Typ->Dej_NastaveniDN_D(ro, M, &Vn, &Nastaveni, &kv, &RadekNastaveni, TextNastaveni, Text, Znacka, &dp);
    if (RadekNastaveni && RadekNastaveni->DN)
    {
        Velikost = RadekNastaveni->DN;
        DN = Velikost->DN;
        IndexDN = Velikost->IndexDN;
    }
}

bool CVentil::NormalizujVelikost()
{
    if (Velikost && Model() != 110 && Velikost->IndexDN > 0)
    {
        IndexDN = 0;
        Velikost = Typ ? Typ->Dej_DN(Velikost->DN, 0) : nullptr;
    }
    return Velikost != nullptr;
}

void CVentil::Navrhni(int dpPozad, double ro, double M)
{
    Velikost->Dej_Nastaveni(dpPozad, 0.0, ro, M, &Nastaveni, &kv, &Xp, &XpVyp, TextNastaveni, Znacka, &dp);
    // The largest kv of this variant is not enough: the next variant of the same DN.
    while (Znacka[0] == 'H' && Typ)
    {
        CDNVentilu* dalsi = Typ->Dej_DN(Velikost->DN, Velikost->IndexDN + 1);
        if (!dalsi) break;
        Velikost = dalsi;
        IndexDN = dalsi->IndexDN;
        Velikost->Dej_Nastaveni(dpPozad, 0.0, ro, M, &Nastaveni, &kv, &Xp, &XpVyp, TextNastaveni, Znacka, &dp);
    }
}

void CVentil::Vypocet(const structUsekPrvku& u)
{
    CALL_STACK_MESSAGE("CVentil::Vypocet()");
    if (Druh == vdKvArmatury) return;
    if (JeRozsahPrutoku())
    {
        VyberPodlePrutoku(u.ro, u.M);
        return;
    }
    if (!Velikost) return;
    const int model = Model();
    if (model == 138 || model == 169)
    {
        Velikost->Dej_Nastaveni(0, 0.0, u.Dej_roVentilu(), u.M, &Nastaveni, &kv, &Xp, &XpVyp, TextNastaveni, Znacka,
                                &dp);
        return;
    }
    if (model == 221)
    {
        RadekNastaveni = nullptr;
        Velikost->Dej_Nastaveni_D(u.Dej_roVentilu(), u.M, &Vn, &Nastaveni, &kv, &RadekNastaveni, TextNastaveni, Text,
                                  Znacka, &dp);
        return;
    }
    if (JeHadice(model) || FixNastaveni)
    {
        VypocetZtraty(u.Dej_roVentilu(), u.M);
        return;
    }
    const int pozadovana = u.dpVl > 0 ? u.dpVl : 0;
    if (!NormalizujVelikost())
    {
        ZpravaChybnyIndex(u);
        return;
    }
    Navrhni(pozadovana, u.ro, u.M);
}

void CVentil::VypocetZtraty(double ro, double M)
{
    CALL_STACK_MESSAGE("CVentil::VypocetZtraty(%g, %g)", ro, M);
    dp = 0;
    int pevna = 0;
    const int model = Model();
    if (JeRozsahPrutoku())
        VyberPodlePrutoku(ro, M);
    else if (Velikost)
    {
        if (model == 138 || model == 169)
        {
            Velikost->Dej_Nastaveni(0, 0.0, ro, M, &Nastaveni, &kv, &Xp, &XpVyp, TextNastaveni, Znacka, &dp);
            return;
        }
        if (model == 221)
        {
            RadekNastaveni = nullptr;
            Velikost->Dej_Nastaveni_D(ro, M, &Vn, &Nastaveni, &kv, &RadekNastaveni, TextNastaveni, Text, Znacka, &dp);
            return;
        }
        if (JeHadice(model))
        {
            if (Delka > 0)
            {
                for (int i = 0; i < Velikost->NastaveniE.Array.Count; i++)
                {
                    const CNastE* radek = Velikost->NastaveniE.Array.At(i);
                    if (!radek || radek->Delka != Delka) continue;
                    Nastaveni = radek->kvsHAD;
                    kv2 = radek->kvsKON;
                    StrCpyN(Text, radek->Typ, sizeof Text);
                    StrCpyN(TextNastaveni, radek->Provedeni, sizeof TextNastaveni);
                    break;
                }
            }
            const double faktor = model == 261 ? 1.0 : model == 262 ? 1.5 : 3.0;
            if (Kladne(Nastaveni) && Kladne(kv2) && Kladne(M))
                dp = RoundToInt(Delka / 1000.0 * Dej_dpKv(Nastaveni, M, ro) + faktor * Dej_dpKv(kv2, M, ro));
            return;
        }
        pevna = Velikost->Fc * 1000;
        kv = Velikost->Dej_kvProNastaveni(Nastaveni);
    }
    if (Kladne(kv)) dp = Dej_dpKv(kv, M, ro) + pevna;
}

BOOL CVentil::Load(CIdStream& s, int verze)
{
    CUsek* usek = Usek;
    Inicializuj();
    Usek = usek;
    BOOL ok = s.Read(&Id, 4) && KatUdaje.Load(s) && s.Read(&DN, 4);
    if (ok && verze >= 3) ok = s.Read(&CisloPrvku, 4);
    if (ok && verze >= 1) ok = s.Read(&IndexDN, 4);
    ok = ok && s.Read(&Nastaveni, 8) && s.Read(&kv2, 8) && s.Read(&Delka, 4) && s.Read(&FixNastaveni, 4);
    if (ok && verze >= 2) ok = s.ReadShortString(Text, sizeof Text);
    if (ok && verze >= 4) ok = s.Read(&Druh, 4);
    // The armature given by its kv keeps that kv in the slot of the second kv.
    if (ok && verze >= 5 && Druh == vdKvArmatury)
    {
        kv = kv2;
        kv2 = 0.0;
    }
    return ok;
}

BOOL CVentil::Store(CIdStream& s) const
{
    const double druhe = Druh == vdKvArmatury ? kv : kv2;
    return s.Write(&Id, 4) && KatUdaje.Store(s) && s.Write(&DN, 4) && s.Write(&CisloPrvku, 4) &&
           s.Write(&IndexDN, 4) && s.Write(&Nastaveni, 8) && s.Write(&druhe, 8) && s.Write(&Delka, 4) &&
           s.Write(&FixNastaveni, 4) && s.WriteShortString(Text) && s.Write(&Druh, 4);
}

BOOL RegistrujTridyVentilu(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    return KURegistruj<CVentil>(stream, FALSE);
}

// ---- CRegSpot ---------------------------------------------------------------------------

CRegSpot::CRegSpot() : Id(0), Usek(nullptr)
{
    Inicializuj();
}

CRegSpot::CRegSpot(const CRegSpot& zdroj) : CRegSpot()
{
    *this = zdroj;
}

void CRegSpot::Inicializuj()
{
    for (int n = 1; n <= 3; n++) InicializujPrvek(n);
}

void CRegSpot::InicializujPrvek(int n)
{
    if (n < 1 || n > 3) return;
    const int i = n - 1;
    KatUdaje[i] = structKatUdaje();
    DN[i] = 0;
    IndexDN[i] = 0;
    dp[i] = 0;
    memset(Text[i], 0, sizeof Text[i]);
    memset(TextNastaveni[i], 0, sizeof TextNastaveni[i]);
    memset(Znacka[i], 0, sizeof Znacka[i]);
    FixNastaveni[i] = 0;
    Nastaveni[i] = NoValue;
    XpVyp[i] = NoValue;
    kv[i] = 0.0;
    Xp[i] = 0.0;
    Vn[i] = 0.0;
    Typ[i] = nullptr;
    Velikost[i] = nullptr;
    RadekNastaveni[i] = nullptr;
    if (n == 1)
    {
        dpMax1 = 10000;
        PoziceRadku1 = -1;
    }
    else if (n == 2)
        NpMin2 = 0.0;
    else
        Nastaveni3 = 0.0;
}

CRegSpot& CRegSpot::operator=(const CRegSpot& z)
{
    CALL_STACK_MESSAGE("CRegSpot::operator=()");
    if (this == &z) return *this;
    for (int i = 0; i < 3; i++)
    {
        KatUdaje[i] = z.KatUdaje[i];
        DN[i] = z.DN[i];
        IndexDN[i] = z.IndexDN[i];
        Nastaveni[i] = z.Nastaveni[i];
        FixNastaveni[i] = z.FixNastaveni[i];
        StrCpyN(Text[i], z.Text[i], sizeof Text[i]);
        dp[i] = z.dp[i];
        Xp[i] = z.Xp[i];
        XpVyp[i] = z.XpVyp[i];
        kv[i] = z.kv[i];
        StrCpyN(TextNastaveni[i], z.TextNastaveni[i], sizeof TextNastaveni[i]);
        memcpy(Znacka[i], z.Znacka[i], sizeof Znacka[i]);
        Typ[i] = z.Typ[i];
        Velikost[i] = z.Velikost[i];
    }
    dpMax1 = z.dpMax1;
    NpMin2 = z.NpMin2;
    Nastaveni3 = z.Nastaveni3;
    PoziceRadku1 = z.PoziceRadku1;
    return *this;
}

bool CRegSpot::MaTypVentilu(int model) const
{
    return (Typ[0] && Typ[0]->Kod == model) || (Typ[1] && Typ[1]->Kod == model);
}

int CRegSpot::Model(int i) const
{
    return Typ[i] ? Typ[i]->Kod : 0;
}

bool CRegSpot::JeRozsahPrutoku(int i) const
{
    return JeRozsahPrutokuTypu(Typ[i]);
}

void CRegSpot::VyberPodlePrutoku(int i, double ro, double M)
{
    RadekNastaveni[i] = nullptr;
    Velikost[i] = nullptr;
    DN[i] = 0;
    IndexDN[i] = 0;
    if (!Typ[i]) return;
    CNastD* radek = nullptr;
    Typ[i]->Dej_NastaveniDN_D(ro, M, &Vn[i], &Nastaveni[i], &kv[i], &radek, TextNastaveni[i], Text[i], Znacka[i],
                              &dp[i]);
    RadekNastaveni[i] = radek;
    if (radek && radek->DN)
    {
        Velikost[i] = radek->DN;
        DN[i] = radek->DN->DN;
        IndexDN[i] = radek->DN->IndexDN;
    }
}

bool CRegSpot::NormalizujVelikost(int i)
{
    if (Velikost[i] && Model(i) != 110 && Velikost[i]->IndexDN > 0)
    {
        IndexDN[i] = 0;
        Velikost[i] = Typ[i] ? Typ[i]->Dej_DN(Velikost[i]->DN, 0) : nullptr;
    }
    return Velikost[i] != nullptr;
}

void CRegSpot::Navrhni(int i, int dpPozad, double NpMin, double ro, double M)
{
    Velikost[i]->Dej_Nastaveni(dpPozad, NpMin, ro, M, &Nastaveni[i], &kv[i], &Xp[i], &XpVyp[i], TextNastaveni[i],
                               Znacka[i], &dp[i]);
    while (Znacka[i][0] == 'H' && Typ[i])
    {
        CDNVentilu* dalsi = Typ[i]->Dej_DN(Velikost[i]->DN, Velikost[i]->IndexDN + 1);
        if (!dalsi) break;
        Velikost[i] = dalsi;
        IndexDN[i] = dalsi->IndexDN;
        Velikost[i]->Dej_Nastaveni(dpPozad, NpMin, ro, M, &Nastaveni[i], &kv[i], &Xp[i], &XpVyp[i],
                                   TextNastaveni[i], Znacka[i], &dp[i]);
    }
}

void CRegSpot::NastavDpMin(int i, double ro, double M)
{
    double* np = i == 2 ? &Nastaveni3 : &Nastaveni[i];
    Velikost[i]->Dej_Nastaveni(0, 0.0, ro, M, np, &kv[i], &Xp[i], &XpVyp[i], TextNastaveni[i], Znacka[i], &dp[i]);
}

void CRegSpot::NastavD(int i, double ro, double M)
{
    CNastD* radek = nullptr;
    RadekNastaveni[i] = nullptr;
    Velikost[i]->Dej_Nastaveni_D(ro, M, &Vn[i], &Nastaveni[i], &kv[i], &radek, TextNastaveni[i], Text[i],
                                 Znacka[i], &dp[i]);
    RadekNastaveni[i] = radek;
}

// The pressure loss of one element (0 1.RP, 1 2.RP, 2 3.RP) by the rules of its model.
void CRegSpot::Ztrata(int i, double ro, double M)
{
    dp[i] = 0;
    int pevna = 0;
    if (JeRozsahPrutoku(i))
        VyberPodlePrutoku(i, ro, M);
    else if (Velikost[i])
    {
        const int model = Model(i);
        switch (model)
        {
        case 138:
            if (i == 2)
            {
                NastavDpMin(i, ro, M);
                return;
            }
            Xp[i] = 2.0;
            break;
        case 148:
        case 158:
            Xp[i] = 2.0;
            break;
        case 169:
            NastavDpMin(i, ro, M);
            return;
        case 211:
            if (i == 2)
            {
                Velikost[i]->Dej_Nastaveni(0, 0.0, ro, M, &Nastaveni[i], &kv[i], &Xp[i], &XpVyp[i],
                                           TextNastaveni[i], Znacka[i], &dp[i]);
                return;
            }
            break;
        case 180:
        case 181:
            if (i == 0)
            {
                CNastA* radek = nullptr;
                RadekNastaveni[0] = nullptr;
                if (Velikost[0]->Dej_RadekCislo(PoziceRadku1, &radek) && radek)
                {
                    RadekNastaveni[0] = radek;
                    Nastaveni[0] = radek->Np;
                    kv[0] = radek->kv;
                }
                if (Kladne(kv[0])) dp[0] = Dej_dpKv(kv[0], M, ro);
                return;
            }
            if (i == 1)
            {
                RadekNastaveni[1] = nullptr;
                dp[1] = 0;
                return;
            }
            break;
        case 221:
            NastavD(i, ro, M);
            return;
        default:
            break;
        }
        pevna = Velikost[i]->Fc * 1000;
        kv[i] = Velikost[i]->Dej_kvProNastaveni(i == 2 ? Nastaveni3 : Nastaveni[i]);
    }
    if (Kladne(kv[i])) dp[i] = Dej_dpKv(kv[i], M, ro) + pevna;
}

void CRegSpot::VypocetZtraty1(double ro, double M)
{
    CALL_STACK_MESSAGE("CRegSpot::VypocetZtraty1(%g, %g)", ro, M);
    Ztrata(0, ro, M);
}

void CRegSpot::VypocetZtraty2(double ro, double M)
{
    CALL_STACK_MESSAGE("CRegSpot::VypocetZtraty2(%g, %g)", ro, M);
    Ztrata(1, ro, M);
}

void CRegSpot::VypocetZtraty3(double ro, double M)
{
    CALL_STACK_MESSAGE("CRegSpot::VypocetZtraty3(%g, %g)", ro, M);
    Ztrata(2, ro, M);
}

void CRegSpot::Vypocet(const structUsekPrvku& u)
{
    CALL_STACK_MESSAGE("CRegSpot::Vypocet()");
    const double roVetve = u.ro;
    const double roZpatecky = u.Dej_roZpatecky();
    const double M = u.M;

    // 1.RP
    if (JeRozsahPrutoku(0))
        VyberPodlePrutoku(0, roVetve, M);
    else if (Velikost[0])
    {
        const int model = Model(0);
        if (model == 169)
            NastavDpMin(0, roVetve, M);
        else if (model == 221)
            NastavD(0, roVetve, M);
        else if (model == 180 || model == 181)
            VypocetZtraty1(roVetve, M);
        else if (FixNastaveni[0])
        {
            VypocetZtraty1(roVetve, M);
            StrCpyN(Znacka[0], "F", sizeof Znacka[0]);
        }
        else
        {
            int dispozicni = u.DTRS;
            if (Velikost[1])
            {
                if (FixNastaveni[1])
                {
                    VypocetZtraty2(roZpatecky, M);
                    dispozicni -= dp[1];
                    if (dispozicni < 0) dispozicni = 0;
                }
                else
                    dispozicni /= 2;
            }
            if (dpMax1 > 0 && dpMax1 < dispozicni) dispozicni = dpMax1;
            if (!NormalizujVelikost(0))
            {
                ZpravaChybnyIndex(u);
                return;
            }
            Navrhni(0, dispozicni, 0.0, roVetve, M);
        }
    }

    // 2.RP
    if (JeRozsahPrutoku(1))
        VyberPodlePrutoku(1, roVetve, M);
    else if (Velikost[1])
    {
        const int model = Model(1);
        if (model == 169)
            NastavDpMin(1, roZpatecky, M);
        else if (model == 180 || model == 181)
            VypocetZtraty2(roVetve, M);
        else if (model == 221)
            NastavD(1, roZpatecky, M);
        else if (FixNastaveni[1])
        {
            StrCpyN(Znacka[1], "F", sizeof Znacka[1]);
            VypocetZtraty2(roZpatecky, M);
        }
        else
        {
            int pozadovana = u.DTRS - dp[0];
            if (pozadovana < 0) pozadovana = 0;
            if (!NormalizujVelikost(1))
            {
                ZpravaChybnyIndex(u);
                return;
            }
            Navrhni(1, pozadovana, NpMin2, roZpatecky, M);
        }
    }

    // 1.RP once more with what 2.RP left over.
    if (Velikost[0] && Velikost[1] && !FixNastaveni[0] && !FixNastaveni[1] && Znacka[0][0] != 'X')
    {
        const int zbytek = u.DTRS - (dp[0] > 0 ? dp[0] : 0) - (dp[1] > 0 ? dp[1] : 0);
        const int model = Model(0);
        if (zbytek != 0 && model != 169 && model != 180 && model != 181 && model != 221)
        {
            int dispozicni = u.DTRS - dp[1];
            if (dpMax1 > 0 && dpMax1 < dispozicni) dispozicni = dpMax1;
            if (!NormalizujVelikost(0))
            {
                ZpravaChybnyIndex(u);
                return;
            }
            Navrhni(0, dispozicni, 0.0, roVetve, M);
        }
    }

    const char z1 = Znacka[0][0], z2 = Znacka[1][0];
    if (u.Priznaky2Vetve && (z1 == '<' || z1 == '>' || z2 == '<' || z2 == '>')) *u.Priznaky2Vetve |= 0x10;
}

BOOL CRegSpot::Load(CIdStream& s, int verze)
{
    Inicializuj();
    BOOL ok = s.Read(&Id, 4);
    for (int i = 0; i < 3 && ok; i++) ok = KatUdaje[i].Load(s);
    for (int i = 0; i < 3 && ok; i++) ok = s.Read(&DN[i], 4);
    for (int i = 0; i < 3 && ok && verze >= 1; i++) ok = s.Read(&IndexDN[i], 4);
    for (int i = 0; i < 3 && ok && verze >= 2; i++) ok = s.ReadShortString(Text[i], sizeof Text[i]);
    for (int i = 0; i < 3 && ok; i++) ok = s.Read(&Nastaveni[i], 8);
    for (int i = 0; i < 3 && ok; i++) ok = s.Read(&FixNastaveni[i], 4);
    ok = ok && s.Read(&dpMax1, 4) && s.Read(&NpMin2, 8) && s.Read(&Nastaveni3, 8);
    if (ok && verze >= 3) ok = s.Read(&PoziceRadku1, 4);
    return ok;
}

BOOL CRegSpot::Store(CIdStream& s) const
{
    BOOL ok = s.Write(&Id, 4);
    for (int i = 0; i < 3 && ok; i++) ok = KatUdaje[i].Store(s);
    for (int i = 0; i < 3 && ok; i++) ok = s.Write(&DN[i], 4);
    for (int i = 0; i < 3 && ok; i++) ok = s.Write(&IndexDN[i], 4);
    for (int i = 0; i < 3 && ok; i++) ok = s.WriteShortString(Text[i]);
    for (int i = 0; i < 3 && ok; i++) ok = s.Write(&Nastaveni[i], 8);
    for (int i = 0; i < 3 && ok; i++) ok = s.Write(&FixNastaveni[i], 4);
    return ok && s.Write(&dpMax1, 4) && s.Write(&NpMin2, 8) && s.Write(&Nastaveni3, 8) &&
           s.Write(&PoziceRadku1, 4);
}

BOOL RegistrujTridyRegSpot(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    return KURegistruj<CRegSpot>(stream, FALSE);
}
