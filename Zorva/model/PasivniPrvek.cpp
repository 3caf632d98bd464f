#include "PasivniPrvek.h"

#include <string.h>

#include "CallStack.h"
#include "KUTrubky.h"
#include "KUTvarovky.h"
#include "idstream.h"
#include "ptools.h"
#include "str.h"

namespace {

// The text buffer shared by every passive element.
char TextPrvku[256];

}  // namespace

// ---- CPasivniPrvek ----------------------------------------------------------------------

CPasivniPrvek::CPasivniPrvek() : Usek(nullptr)
{
    Inicializuj();
}

CPasivniPrvek::CPasivniPrvek(const CAbstractPrvek& zdroj) : CPasivniPrvek()
{
    *this = zdroj;
}

void CPasivniPrvek::Inicializuj()
{
    KatUdaje = structKatUdaje();
    KatUdaje.ClassID = 14856;
    Cislo1 = 0;
    CisloPrvku = 0;
    DN = 0;
    IndexDN = 0;
    Cislo2 = 0;
    TypPrvku = nullptr;
    RadekPrvku = nullptr;
    Usek = nullptr;
}

CPasivniPrvek& CPasivniPrvek::operator=(const CAbstractPrvek& zdroj)
{
    CALL_STACK_MESSAGE("CPasivniPrvek::operator=()");
    if (&zdroj == this || zdroj.GetClassID() != ClassID) return *this;
    const CPasivniPrvek& z = static_cast<const CPasivniPrvek&>(zdroj);
    KatUdaje = z.KatUdaje;
    CisloPrvku = z.CisloPrvku;
    DN = z.DN;
    IndexDN = z.IndexDN;
    Cislo2 = z.Cislo2;
    TypPrvku = z.TypPrvku;
    RadekPrvku = z.RadekPrvku;
    return *this;
}

const char* CPasivniPrvek::DejTyp()
{
    StrCpyN(TextPrvku, TypPrvku ? TypPrvku->OznaceniTypu : "", sizeof TextPrvku);
    return TextPrvku;
}

const char* CPasivniPrvek::DejDN()
{
    TextPrvku[0] = 0;
    if (RadekPrvku && RadekPrvku->DN > 0) FormatBuffer(TextPrvku, sizeof TextPrvku, "DN %d", RadekPrvku->DN);
    return TextPrvku;
}

const char* CPasivniPrvek::DejProvedeni()
{
    return "";
}

const char* CPasivniPrvek::DejNastaveni()
{
    return "";
}

const char* CPasivniPrvek::DejDelku()
{
    return "";
}

const char* CPasivniPrvek::DejPopisNaVykres()
{
    StrCpyN(TextPrvku, TypPrvku ? TypPrvku->NazevProVykres : "", sizeof TextPrvku);
    return TextPrvku;
}

const char* CPasivniPrvek::DejPoznamku()
{
    StrCpyN(TextPrvku, TypPrvku ? TypPrvku->PoznamkaNaVykres : "", sizeof TextPrvku);
    return TextPrvku;
}

BOOL CPasivniPrvek::Load(CIdStream& s)
{
    CUsek* usek = Usek;
    Inicializuj();
    Usek = usek;
    return KatUdaje.Load(s) && s.Read(&Cislo1, 4) && s.Read(&DN, 4) && s.Read(&CisloPrvku, 4) &&
           s.Read(&IndexDN, 4) && s.Read(&Cislo2, 4);
}

BOOL CPasivniPrvek::Store(CIdStream& s) const
{
    return KatUdaje.Store(s) && s.Write(&Cislo1, 4) && s.Write(&DN, 4) && s.Write(&CisloPrvku, 4) &&
           s.Write(&IndexDN, 4) && s.Write(&Cislo2, 4);
}

BOOL RegistrujCPasivniPrvek(CIdStream& stream, BOOL skip)
{
    if (skip) return TRUE;
    return stream.RegisterClass(CPasivniPrvek::ClassID, 0, IdStreamNew<CPasivniPrvek>, IdStreamLoad<CPasivniPrvek>,
                                IdStreamStore<CPasivniPrvek>);
}

// ---- CTvarovkaSpec ----------------------------------------------------------------------

CTvarovkaSpec::CTvarovkaSpec()
{
    Inicializuj();
}

CTvarovkaSpec::CTvarovkaSpec(const CTvarovkaSpec& zdroj) : CTvarovkaSpec()
{
    *this = zdroj;
}

CTvarovkaSpec::~CTvarovkaSpec()
{
    Inicializuj();
}

void CTvarovkaSpec::Inicializuj()
{
    Priznaky = 0;
    Druh = 0;
    Specifikace = structKatUdaje();
    CisloSpecifikace = 0;
    memset(Provedeni, 0, sizeof Provedeni);
    memset(Specifikace1, 0, sizeof Specifikace1);
    memset(Specifikace2, 0, sizeof Specifikace2);
    Specifikace_2 = structKatUdaje();
    CisloSpecifikace_2 = 0;
    memset(Provedeni_2, 0, sizeof Provedeni_2);
    memset(Specifikace1_2, 0, sizeof Specifikace1_2);
    memset(Specifikace2_2, 0, sizeof Specifikace2_2);
    for (int i = 0; i < 4; i++)
    {
        DN[i] = 0;
        Trubky[i] = structKatUdaje();
        RadkyTrubek[i] = nullptr;
    }
    Pocet = 0;
    Radek = nullptr;
}

CTvarovkaSpec& CTvarovkaSpec::operator=(const CTvarovkaSpec& z)
{
    CALL_STACK_MESSAGE("CTvarovkaSpec::operator=()");
    if (this == &z) return *this;
    Priznaky = z.Priznaky;
    Druh = z.Druh;
    Specifikace = z.Specifikace;
    CisloSpecifikace = z.CisloSpecifikace;
    StrCpyN(Provedeni, z.Provedeni, sizeof Provedeni);
    StrCpyN(Specifikace1, z.Specifikace1, sizeof Specifikace1);
    StrCpyN(Specifikace2, z.Specifikace2, sizeof Specifikace2);
    Specifikace_2 = z.Specifikace_2;
    CisloSpecifikace_2 = z.CisloSpecifikace_2;
    StrCpyN(Provedeni_2, z.Provedeni_2, sizeof Provedeni_2);
    StrCpyN(Specifikace1_2, z.Specifikace1_2, sizeof Specifikace1_2);
    StrCpyN(Specifikace2_2, z.Specifikace2_2, sizeof Specifikace2_2);
    for (int i = 0; i < 4; i++)
    {
        DN[i] = z.DN[i];
        Trubky[i] = z.Trubky[i];
        RadkyTrubek[i] = z.RadkyTrubek[i];
    }
    Pocet = z.Pocet;
    Radek = z.Radek;
    return *this;
}

int CTvarovkaSpec::PocetCest() const
{
    if (DN[0] > 0 && DN[1] > 0 && DN[2] > 0 && DN[3] > 0) return 4;
    if (DN[0] > 0 && DN[1] > 0 && DN[2] > 0) return 3;
    if (DN[0] > 0 && DN[1] > 0) return 2;
    return 0;
}

namespace {

bool JeKoleno(int druh)
{
    return druh == 21 || druh == 22 || druh == 23;
}

// The pipe type of a row, or null.
const CKUTrubky* TypRadku(const CDNTrubky* radek)
{
    return radek ? radek->Typ : nullptr;
}

// 1 when the type of a sorts after the type of b (a missing type sorts first).
bool TypZa(const CKUTrubky* a, const CKUTrubky* b)
{
    if (a == b || !a) return false;
    if (!b) return true;
    return *a > *b;
}

bool StejnyTyp(const CKUTrubky* a, const CKUTrubky* b)
{
    if (a == b) return true;
    if (!a || !b) return false;
    return !(*a > *b) && !(*b > *a);
}

}  // namespace

bool CTvarovkaSpec::JeRedukce() const
{
    return PocetCest() == 2 && DN[0] != DN[1] && !JeKoleno(Druh);
}

bool CTvarovkaSpec::MaStejnouTrubku() const
{
    return PocetCest() == 2 && RadkyTrubek[0] == RadkyTrubek[1] && !JeKoleno(Druh);
}

int CTvarovkaSpec::operator==(const CTvarovkaSpec& j) const
{
    const int cest = (RadkyTrubek[3] && j.RadkyTrubek[3]) ? 4 : 3;
    for (int i = 0; i < cest; i++)
        if (RadkyTrubek[i] != j.RadkyTrubek[i]) return 0;
    return 1;
}

int CTvarovkaSpec::operator>(const CTvarovkaSpec& j) const
{
    const int n = PocetCest(), m = j.PocetCest();
    if (n < m) return 1;
    if (n > m) return 0;
    const CKUTrubky* typ = TypRadku(RadkyTrubek[0]);
    const CKUTrubky* jinyTyp = TypRadku(j.RadkyTrubek[0]);
    if (n <= 2)
    {
        if (Druh != j.Druh) return Druh > j.Druh ? 1 : 0;
        if (!RadkyTrubek[0]) return 0;
        if (TypZa(typ, jinyTyp)) return 1;
        if (!StejnyTyp(typ, jinyTyp)) return 0;
        return j.RadkyTrubek[0] && RadkyTrubek[0]->DN > j.RadkyTrubek[0]->DN ? 1 : 0;
    }
    if (!RadkyTrubek[0]) return 0;
    if (TypZa(typ, jinyTyp)) return 1;
    if (!StejnyTyp(typ, jinyTyp)) return 0;
    int cest = 2;
    if (RadkyTrubek[3] && j.RadkyTrubek[3])
        cest = 4;
    else if (RadkyTrubek[2] && j.RadkyTrubek[2])
        cest = 3;
    for (int i = 0; i < cest; i++)
    {
        const int a = RadkyTrubek[i] ? RadkyTrubek[i]->DN : 0;
        const int b = j.RadkyTrubek[i] ? j.RadkyTrubek[i]->DN : 0;
        if (a != b) return a > b ? 1 : 0;
    }
    return 0;
}

void CTvarovkaSpec::NastavZKolena(const Koleno& k)
{
    Druh = k.Druh;
    StrCpyN(Provedeni, k.Provedeni, sizeof Provedeni);
    const int dn = k.Trubka ? k.Trubka->DN : 0;
    for (int i = 0; i < 2; i++)
    {
        DN[i] = dn;
        Trubky[i] = k.Trubka && k.Trubka->Typ ? k.Trubka->Typ->KatUdaje : structKatUdaje();
        RadkyTrubek[i] = k.Trubka;
    }
    Pocet = k.Pocet;
}

void CTvarovkaSpec::NastavZTKusu(const Tkus& t)
{
    for (int i = 0; i < 4; i++)
    {
        const CDNTrubky* radek = t.Trubky[i];
        if (radek)
        {
            DN[i] = radek->DN;
            if (radek->Typ) Trubky[i] = radek->Typ->KatUdaje;
        }
        RadkyTrubek[i] = t.Trubky[i];
    }
    Pocet = t.Pocet;
}

void CTvarovkaSpec::NastavSpecifikaci(const CDNTvarovky& radek)
{
    Specifikace = radek.Typ ? radek.Typ->KatUdaje : structKatUdaje();
    CisloSpecifikace = radek.ID2;
    StrCpyN(Specifikace1, radek.Specifikace, sizeof Specifikace1);
    StrCpyN(Specifikace2, radek.Text, sizeof Specifikace2);
    Radek = const_cast<CDNTvarovky*>(&radek);
}

BOOL CTvarovkaSpec::Load0(CIdStream& s)
{
    int zahozeno = 0;
    BOOL ok = s.Read(&Priznaky, 4) && s.Read(&Druh, 4) && Specifikace.Load(s) && s.Read(&CisloSpecifikace, 4) &&
              s.Read(&Pocet, 4) && s.ReadShortString(Provedeni, sizeof Provedeni) &&
              s.ReadShortString(Specifikace1, sizeof Specifikace1) &&
              s.ReadShortString(Specifikace2, sizeof Specifikace2) && s.Read(&DN[0], 4) && s.Read(&DN[1], 4) &&
              s.Read(&DN[2], 4) && s.Read(&DN[3], 4) && s.Read(&zahozeno, 4);
    for (int i = 0; i < 4 && ok; i++) ok = Trubky[i].Load(s);
    return ok;
}

BOOL CTvarovkaSpec::Load1(CIdStream& s)
{
    BOOL ok = s.Read(&Priznaky, 4) && s.Read(&Druh, 4) && Specifikace.Load(s) && s.Read(&CisloSpecifikace, 4) &&
              s.Read(&Pocet, 4) && s.ReadShortString(Provedeni, sizeof Provedeni) &&
              s.ReadShortString(Specifikace1, sizeof Specifikace1) &&
              s.ReadShortString(Specifikace2, sizeof Specifikace2) && Specifikace_2.Load(s) &&
              s.Read(&CisloSpecifikace_2, 4) && s.ReadShortString(Provedeni_2, sizeof Provedeni_2) &&
              s.ReadShortString(Specifikace1_2, sizeof Specifikace1_2) &&
              s.ReadShortString(Specifikace2_2, sizeof Specifikace2_2) && s.Read(&DN[0], 4) && s.Read(&DN[1], 4) &&
              s.Read(&DN[2], 4) && s.Read(&DN[3], 4);
    for (int i = 0; i < 4 && ok; i++) ok = Trubky[i].Load(s);
    return ok;
}

BOOL CTvarovkaSpec::Store(CIdStream& s) const
{
    BOOL ok = s.Write(&Priznaky, 4) && s.Write(&Druh, 4) && Specifikace.Store(s) &&
              s.Write(&CisloSpecifikace, 4) && s.Write(&Pocet, 4) && s.WriteShortString(Provedeni) &&
              s.WriteShortString(Specifikace1) && s.WriteShortString(Specifikace2) && Specifikace_2.Store(s) &&
              s.Write(&CisloSpecifikace_2, 4) && s.WriteShortString(Provedeni_2) &&
              s.WriteShortString(Specifikace1_2) && s.WriteShortString(Specifikace2_2) && s.Write(&DN[0], 4) &&
              s.Write(&DN[1], 4) && s.Write(&DN[2], 4) && s.Write(&DN[3], 4);
    for (int i = 0; i < 4 && ok; i++) ok = Trubky[i].Store(s);
    return ok;
}

namespace {

BOOL NactiTvarovku0(CRoot* o, CIdStream& s)
{
    return static_cast<CTvarovkaSpec*>(o)->Load0(s);
}
BOOL NactiTvarovku1(CRoot* o, CIdStream& s)
{
    return static_cast<CTvarovkaSpec*>(o)->Load1(s);
}

}  // namespace

BOOL RegistrujCTvarovkaSpec(CIdStream& stream, BOOL skip)
{
    if (skip) return TRUE;
    return stream.RegisterClass(CTvarovkaSpec::ClassID, 1, IdStreamNew<CTvarovkaSpec>, NactiTvarovku1,
                                IdStreamStore<CTvarovkaSpec>) &&
           stream.RegisterLoad(CTvarovkaSpec::ClassID, 0, IdStreamNew<CTvarovkaSpec>, NactiTvarovku0);
}

template <> BOOL RegistrujVsechnyVerze<CTvarovkaSpec>(CIdStream& stream, WORD /*aktualni*/)
{
    return RegistrujCTvarovkaSpec(stream, FALSE);
}
