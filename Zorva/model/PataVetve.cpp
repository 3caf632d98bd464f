// The branch foot with its elements, and the distributor assembly with its components:
// objects, the circuit rule of the foot elements, small queries and the stored records.
#include "Vetev.h"

#include <windows.h>
#include <wincrypt.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <new>

#include "CallStack.h"
#include "KUCerpadla.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "KUZak.h"
#include "Usek.h"
#include "commdef.h"
#include "str.h"
#include "trace.h"

namespace {

bool Platne(double x)
{
    return x == x && !IsNoValue(x);
}

const structDruhPrvkuPaty DruhyPrvku[] = {
    {111, 11, "RDT konst.", "RDT"},
    {112, 11, "RDT reg.", "RDT"},
    {113, 12, "RDT konst. + VV", "RDT"},
    {114, 12, "RDT reg.+ VV", "RDT"},
    {115, 12, "RV + ADT + VV", "RDT"},
    {116, 13, "RDT + RM (kód 222)", "RDT"},
    {117, 13, "RDT (kód 225)", "RDT"},
    {121, 1, "RV-2 dvoucestný", "RV2"},
    {122, 1, "RV-3 třícestný", "RV3"},
    {123, 1, "RV-2 s RDT", "RV2"},
    {131, 1, "VP vyvažovací ventil", "VP"},
    {132, 1, "VS vyvažovací ventil", "VS"},
    {133, 1, "VO1 obtok 1", "VO1"},
    {134, 1, "VO2 obtok 2", "VO2"},
    {139, 1, "PV přepouštěcí ventil", "PV"},
    {141, 0, "UA uzavírací armatura", "UA"},
    {142, 0, "OA ostatní armatury", "OA"},
    {149, 0, "kv armatury", "kv"},
    {151, 0, "Trubky", ""},
    {171, 1, "Zdroj", ""},
    {172, 1, "THR", ""},
};

// The circuit rule of the foot elements: for a foot type, the kinds of the primary (1),
// secondary (2) and bypass (0) circuit. Lists end with 0.
struct structPravidloPaty
{
    int typy[4];
    int primarni[10];
    int sekundarni[3];
    int obtok[3];
};

const structPravidloPaty PravidlaPaty[] = {
    {{11}, {141, 142, 149, 151}, {}, {}},
    {{12}, {131, 141, 142, 149, 151}, {}, {}},
    {{13}, {111, 112, 116, 117, 131, 141, 142, 149, 151}, {}, {}},
    {{14, 15}, {111, 112, 121, 131, 141, 142, 149, 151}, {}, {}},
    {{16}, {113, 114, 115, 123, 141, 142, 149, 151}, {}, {}},
    {{17}, {122, 131, 141, 142, 149, 151}, {}, {133}},
    {{18}, {121, 131, 141, 142, 149, 151}, {}, {}},
    {{19}, {131, 141, 142, 149, 151}, {}, {139}},
    {{21, 22}, {131, 141, 142, 149, 151}, {122, 132}, {}},
    {{23}, {122, 131, 141, 142, 149, 151}, {132}, {}},
    {{24}, {121, 131, 141, 142, 149, 151}, {132}, {}},
    {{31}, {141, 142, 149, 151}, {122, 132}, {}},
    {{32}, {122, 141, 142, 149, 151}, {132}, {133, 134}},
    {{33}, {141, 142, 149, 151}, {121, 132}, {134}},
    {{34}, {141, 142, 149, 151}, {121, 132}, {}},
    {{41, 51, 52, 53}, {131, 141, 142, 149, 151, 171}, {}, {}},
};

template <size_t N> bool Obsahuje(const int (&seznam)[N], int hodnota)
{
    for (size_t i = 0; i < N && seznam[i] != 0; i++)
        if (seznam[i] == hodnota) return true;
    return false;
}

char TextRozsahu[32];

} // namespace

structVychoziVetve VychoziVetve = {
    0, 0,
    // Heating 75/55 °C and chilled water 6/12 °C: the usual design pairs.
    75.0, 20.0, 6.0, 6.0,
    // Velocity law: 0.3 m/s at 10 mm up to 1.0 m/s at 100 mm.
    10, 100, 0.3, 1.0,
    1, 3000, 0.038, 0, -1, 0, 0, structKatUdaje(), 0, 0.0, 0};

TIndirectArray<CSestavaRozdelovace> KonvertovaneSestavy(1, 1, 0);

void VyprazdniKonvertovaneSestavy()
{
    for (int i = 0; i < KonvertovaneSestavy.Count; i++) delete KonvertovaneSestavy.At(i);
    KonvertovaneSestavy.DetachAll();
    KonvertovaneSestavy.ResetState();
}

const structDruhPrvkuPaty* Najdi_DruhPrvku(int druh)
{
    if (druh <= 0) return nullptr;
    for (const structDruhPrvkuPaty& d : DruhyPrvku)
        if (d.Druh == druh) return &d;
    return nullptr;
}

int NoveIdSestavy()
{
    unsigned hodnota = 0;
    HCRYPTPROV prov = 0;
    if (CryptAcquireContextA(&prov, NULL, NULL, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT | CRYPT_SILENT))
    {
        if (!CryptGenRandom(prov, sizeof hodnota, reinterpret_cast<BYTE*>(&hodnota))) hodnota = 0;
        CryptReleaseContext(prov, 0);
    }
    if (hodnota == 0)
    {
        // Without the secure source: time and a counter still keep the identifiers of one
        // job apart.
        static unsigned citac = 0;
        LARGE_INTEGER t;
        QueryPerformanceCounter(&t);
        hodnota = (unsigned)t.LowPart * 2654435761u + (++citac) * 40503u + GetTickCount();
    }
    // 0 means "no assembly" in a branch.
    if (hodnota == 0) hodnota = 1;
    return (int)hodnota;
}

// ---- CPrvekPatyVetve ---------------------------------------------------------------------------

CPrvekPatyVetve::CPrvekPatyVetve() : Pata(nullptr)
{
    Inicializuj();
}

CPrvekPatyVetve::CPrvekPatyVetve(const CPrvekPatyVetve& zdroj) : CRoot(), Pata(nullptr)
{
    Inicializuj();
    *this = zdroj;
}

CPrvekPatyVetve::~CPrvekPatyVetve()
{
    Inicializuj();
}

void CPrvekPatyVetve::Inicializuj()
{
    flags = 0;
    typ_prvku = -1;
    zpatecka = 0;
    Kat = structKatUdaje();
    DN = indexDN = 0;
    TypNastaveni[0] = 0;
    PrimSek = -1;
    Vn = 0.0;
    delka = 0.0;
    Zp = 0.0;
    MDef = dpDef = 0;
    Pata = nullptr;
    kuTrubky = nullptr;
    dnTrubky = nullptr;
    kuVentilu = nullptr;
    dnVentilu = nullptr;
    RadekNastaveni = nullptr;
    Nastaveni = NoValue;
    kv = 0.0;
    TextNastaveni[0] = 0;
    ZnackaNastaveni[0] = 0;
}

CPrvekPatyVetve& CPrvekPatyVetve::operator=(const CPrvekPatyVetve& z)
{
    if (this == &z) return *this;
    flags = z.flags;
    typ_prvku = z.typ_prvku;
    zpatecka = z.zpatecka;
    PrimSek = z.PrimSek;
    Kat = z.Kat;
    DN = z.DN;
    indexDN = z.indexDN;
    delka = z.delka;
    Zp = z.Zp;
    MDef = z.MDef;
    dpDef = z.dpDef;
    Nastaveni = z.Nastaveni;
    kv = z.kv;
    Vn = z.Vn;
    StrCpyN(TypNastaveni, z.TypNastaveni, sizeof TypNastaveni);
    kuTrubky = z.kuTrubky;
    dnTrubky = z.dnTrubky;
    kuVentilu = z.kuVentilu;
    dnVentilu = z.dnVentilu;
    RadekNastaveni = z.RadekNastaveni;
    return *this;
}

const char* CPrvekPatyVetve::Dej_Nazev() const
{
    const structDruhPrvkuPaty* d = Najdi_DruhPrvku(typ_prvku);
    return d ? d->Nazev : "";
}

const char* CPrvekPatyVetve::Dej_Zkratka() const
{
    const structDruhPrvkuPaty* d = Najdi_DruhPrvku(typ_prvku);
    return d ? d->Zkratka : "";
}

int CPrvekPatyVetve::Dej_Skupina() const
{
    const structDruhPrvkuPaty* d = Najdi_DruhPrvku(typ_prvku);
    return d ? d->Skupina : -1;
}

const char* CPrvekPatyVetve::Dej_RozsahNastaveni() const
{
    TextRozsahu[0] = 0;
    if (typ_prvku >= 111 && typ_prvku <= 115 && dnVentilu)
    {
        if (dnVentilu->SetD == dnVentilu->SetH)
            snprintf(TextRozsahu, sizeof TextRozsahu, "%d", dnVentilu->SetD);
        else
            snprintf(TextRozsahu, sizeof TextRozsahu, "%d - %d", dnVentilu->SetD, dnVentilu->SetH);
    }
    return TextRozsahu;
}

double CPrvekPatyVetve::Dej_M() const
{
    CVetev* v = Pata ? Pata->Vetev : nullptr;
    if (!v) return 0.0;
    if (PrimSek == 1) return v->Dej_M2();
    if (PrimSek == 2) return v->Dej_M1();
    return 0.0;
}

CUsek* CPrvekPatyVetve::Dej_UsekPrvku() const
{
    CVetev* v = Pata ? Pata->Vetev : nullptr;
    if (!v) return nullptr;
    if (PrimSek == 1)
    {
        CUsek* s = v->PripojnyUsek;
        if (s && zpatecka) s = s->Protejsi2 ? s->Protejsi2 : s->Protejsi;
        return s;
    }
    if (PrimSek == 2) return zpatecka ? v->Dej_PrvniUsekZpatecky() : v->Dej_PrvniUsek();
    return nullptr;
}

int CPrvekPatyVetve::Dej_DNUseku() const
{
    CUsek* s = Dej_UsekPrvku();
    return (s && s->DN > 0) ? s->DN : 0;
}

double CPrvekPatyVetve::Dej_V() const
{
    CVetev* v = Pata ? Pata->Vetev : nullptr;
    if (!v) return 0.0;
    double M = Dej_M();
    if (!(Platne(M) && M > 0.0) || !v->Kapalina) return 0.0;
    double t = v->tw1;
    CUsek* s = Dej_UsekPrvku();
    if (s && Platne(s->tk)) t = s->tk;
    double ro = v->Kapalina->Dej_ro(t);
    if (!(Platne(ro) && ro > 0.0)) return 0.0;
    return M / ro * 1000.0;
}

BOOL CPrvekPatyVetve::Load(CIdStream& s, int verze)
{
    CALL_STACK_MESSAGE("CPrvekPatyVetve::Load(, %d)", verze);
    CPataVetve* pata = Pata;
    Inicializuj();
    Pata = pata;
    BOOL ok = s.Read(&flags, 4) && s.Read(&typ_prvku, 4) && s.Read(&zpatecka, 4);
    if (ok && verze >= 2) ok = s.Read(&PrimSek, 4);
    ok = ok && Kat.Load(s) && s.Read(&DN, 4);
    if (ok && verze >= 1) ok = s.Read(&indexDN, 4);
    ok = ok && s.Read(&delka, 8) && s.Read(&Zp, 8) && s.Read(&MDef, 4) && s.Read(&dpDef, 4);
    if (ok && verze >= 3) ok = s.Read(&kv, 8);
    if (ok && verze >= 4) ok = s.ReadShortString(TypNastaveni, sizeof TypNastaveni);
    if (ok && verze >= 5) ok = s.Read(&Vn, 8);
    if (ok && verze >= 6) ok = s.Read(&Nastaveni, 8);
    // The first two versions numbered the kinds from 11.
    if (verze <= 1) typ_prvku += 100;
    if (verze == 0) indexDN = 0;
    return ok;
}

BOOL CPrvekPatyVetve::Store(CIdStream& s) const
{
    return s.Write(&flags, 4) && s.Write(&typ_prvku, 4) && s.Write(&zpatecka, 4) && s.Write(&PrimSek, 4) &&
           Kat.Store(s) && s.Write(&DN, 4) && s.Write(&indexDN, 4) && s.Write(&delka, 8) && s.Write(&Zp, 8) &&
           s.Write(&MDef, 4) && s.Write(&dpDef, 4) && s.Write(&kv, 8) && s.WriteShortString(TypNastaveni) &&
           s.Write(&Vn, 8) && s.Write(&Nastaveni, 8);
}

// ---- CPataVetve ----------------------------------------------------------------------------------

CPataVetve::CPataVetve() : BodOKPV(nullptr), Prvky(1, 1, 1), Vetev(nullptr)
{
    Inicializuj();
}

CPataVetve::~CPataVetve()
{
    Inicializuj();
}

void CPataVetve::Inicializuj()
{
    Priznaky = 0;
    typ_paty = -1;
    UdajA = 3000;
    ZadDT2 = 0;
    UdajB = 0.0;
    KatCerpadlo = structKatUdaje();
    UdajC = -1;
    delete BodOKPV;
    BodOKPV = nullptr;
    Prvky.Array.DeleteAll();
    Prvky.Array.ResetState();
    Cerpadlo = nullptr;
    NulujVysledky();
}

void CPataVetve::NulujVysledky()
{
    dpmin2 = 0;
    StavCerpadla = 0;
    Stav = 0;
    Vysledek1 = Vysledek2 = 0;
}

CPataVetve& CPataVetve::operator=(const CPataVetve& z)
{
    if (this == &z) return *this;
    Priznaky = z.Priznaky;
    typ_paty = z.typ_paty;
    UdajA = z.UdajA;
    ZadDT2 = z.ZadDT2;
    UdajB = z.UdajB;
    KatCerpadlo = z.KatCerpadlo;
    UdajC = z.UdajC;
    Cerpadlo = z.Cerpadlo;
    delete BodOKPV;
    BodOKPV = nullptr;
    if (z.BodOKPV)
    {
        BodOKPV = new (std::nothrow) CBodOKPV;
        if (BodOKPV) *BodOKPV = *z.BodOKPV;
    }
    Prvky.Array.DeleteAll();
    for (int i = 0; i < z.Prvky.Array.Count; i++)
    {
        const CPrvekPatyVetve* p = z.Prvky.Array.At(i);
        if (!p) continue;
        CPrvekPatyVetve* kopie = new (std::nothrow) CPrvekPatyVetve(*p);
        if (!kopie)
        {
            TRACE_ERROR("operátor = CPataVetve má málo paměti");
            continue;
        }
        if (Prvky.Array.Add(kopie) < 0) delete kopie;
    }
    NastavVazbyPrvku();
    return *this;
}

void CPataVetve::NastavVazbyPrvku()
{
    for (int i = 0; i < Prvky.Array.Count; i++)
        if (Prvky.Array.At(i)) Prvky.Array.At(i)->Pata = this;
}

CPrvekPatyVetve* CPataVetve::Dej_Prvek(int druh) const
{
    for (int i = 0; i < Prvky.Array.Count; i++)
    {
        CPrvekPatyVetve* p = Prvky.Array.At(i);
        if (p && p->typ_prvku == druh) return p;
    }
    return nullptr;
}

double CPataVetve::Dej_NastaveniPrvku131() const
{
    const CPrvekPatyVetve* p = Dej_Prvek(131);
    return (p && Platne(p->Nastaveni)) ? p->Nastaveni : 0.0;
}

double CPataVetve::Dej_NastaveniPrvku132() const
{
    const CPrvekPatyVetve* p = Dej_Prvek(132);
    return (p && Platne(p->Nastaveni)) ? p->Nastaveni : 0.0;
}

int CPataVetve::MaTypVentilu(int druhKatalogu) const
{
    for (int i = 0; i < Prvky.Array.Count; i++)
    {
        const CPrvekPatyVetve* p = Prvky.Array.At(i);
        if (p && p->kuVentilu && p->kuVentilu->Kod == druhKatalogu) return 1;
    }
    return 0;
}

int CPataVetve::Dej_StavRDT() const
{
    const CPrvekPatyVetve* r = nullptr;
    for (int druh = 111; druh <= 115 && !r; druh++) r = Dej_Prvek(druh);
    if (MaTypVentilu(222))
    {
        const CPrvekPatyVetve* p = Dej_Prvek(116);
        if (p && p->kuVentilu && p->kuVentilu->Kod == 222 && !p->RadekNastaveni) return 2;
    }
    if (MaTypVentilu(225))
    {
        const CPrvekPatyVetve* p = Dej_Prvek(117);
        if (p && p->kuVentilu && p->kuVentilu->Kod == 225 && !p->RadekNastaveni) return 2;
    }
    if (!r) return 0;
    const CDNVentilu* dn = r->dnVentilu;
    if (!dn) return 2;
    if (!(dn->Vmax > 0.0)) return 1;
    double V = 0.0;
    if (Vetev)
    {
        double M1 = Vetev->Dej_M1();
        if (Platne(Vetev->ro) && Vetev->ro > 0.0 && Platne(M1)) V = M1 / Vetev->ro;
    }
    double p = 0.0;
    if (Vetev && !VychoziVetve.JakoJednaVetev && Vetev->ZadDT1 > 0) p = Vetev->ZadDT1 / 1000.0;
    if (V > dn->Vmax || p > dn->SetH) return 2;
    if (p < dn->SetD) return 3;
    return 1;
}

void CPataVetve::UrciPrimSek(CPrvekPatyVetve* prvek) const
{
    if (!prvek) return;
    for (const structPravidloPaty& r : PravidlaPaty)
    {
        if (!Obsahuje(r.typy, typ_paty)) continue;
        if (Obsahuje(r.primarni, prvek->typ_prvku))
            prvek->PrimSek = 1;
        else if (Obsahuje(r.sekundarni, prvek->typ_prvku))
            prvek->PrimSek = 2;
        else if (Obsahuje(r.obtok, prvek->typ_prvku))
            prvek->PrimSek = 0;
        return;
    }
}

void CPataVetve::DoplnPrimSek()
{
    for (int i = 0; i < Prvky.Array.Count; i++)
    {
        CPrvekPatyVetve* p = Prvky.Array.At(i);
        if (p && p->PrimSek < 0) UrciPrimSek(p);
    }
}

BOOL CPataVetve::Load(CIdStream& s, int verze)
{
    CALL_STACK_MESSAGE("CPataVetve::Load(, %d)", verze);
    Inicializuj();
    BOOL ok = s.Read(&Priznaky, 4) && s.Read(&typ_paty, 4) && s.Read(&UdajA, 4) && s.Read(&ZadDT2, 4) &&
              s.Read(&UdajB, 8) && KatCerpadlo.Load(s) && s.Read(&UdajC, 4) && s.Get(Prvky);
    if (ok && verze >= 1)
    {
        CRoot* bod = nullptr;
        ok = s.GetNew(bod);
        BodOKPV = dynamic_cast<CBodOKPV*>(bod);
        if (bod && !BodOKPV)
        {
            delete bod;
            ok = FALSE;
        }
    }
    NastavVazbyPrvku();
    DoplnPrimSek();
    return ok;
}

BOOL CPataVetve::Store(CIdStream& s) const
{
    return s.Write(&Priznaky, 4) && s.Write(&typ_paty, 4) && s.Write(&UdajA, 4) && s.Write(&ZadDT2, 4) &&
           s.Write(&UdajB, 8) && KatCerpadlo.Store(s) && s.Write(&UdajC, 4) && s.Put(Prvky) && s.PutPtr(BodOKPV);
}

// ---- Distributor assembly ------------------------------------------------------------------------

CKomponentRozdelovace::CKomponentRozdelovace()
{
    Inicializuj();
}

CKomponentRozdelovace::CKomponentRozdelovace(const structKatUdaje& zaznam)
{
    Inicializuj();
    Kat = zaznam;
}

CKomponentRozdelovace::CKomponentRozdelovace(const CKomponentRozdelovace& z) : CRoot()
{
    Inicializuj();
    Kat = z.Kat;
    Pocet = z.Pocet;
    KUKomponent = z.KUKomponent;
}

void CKomponentRozdelovace::Inicializuj()
{
    Kat = structKatUdaje();
    Pocet = 1;
    KUKomponent = nullptr;
}

BOOL CKomponentRozdelovace::Load(CIdStream& s, int /*verze*/)
{
    Inicializuj();
    return Kat.Load(s) && s.Read(&Pocet, 4);
}

BOOL CKomponentRozdelovace::Store(CIdStream& s) const
{
    return Kat.Store(s) && s.Write(&Pocet, 4);
}

CSestavaRozdelovace::CSestavaRozdelovace() : UdajA(0), Komponenty(1, 1, 1)
{
    Id = NoveIdSestavy();
}

CSestavaRozdelovace::CSestavaRozdelovace(const CSestavaRozdelovace& z)
    : CRoot(), UdajA(0), Komponenty(1, 1, 1)
{
    UdajA = z.UdajA;
    Nazev = z.Nazev;
    for (int i = 0; i < z.Komponenty.Array.Count; i++)
    {
        const CKomponentRozdelovace* k = z.Komponenty.Array.At(i);
        if (!k) continue;
        CKomponentRozdelovace* kopie = new (std::nothrow) CKomponentRozdelovace(*k);
        if (kopie && Komponenty.Array.Add(kopie) < 0) delete kopie;
    }
    // A copy is another assembly: it must never answer to the source's identifier.
    do
        Id = NoveIdSestavy();
    while (Id == z.Id);
}

CSestavaRozdelovace::~CSestavaRozdelovace() {}

BOOL CSestavaRozdelovace::Load(CIdStream& s, int /*verze*/)
{
    UdajA = 0;
    Nazev.Empty();
    Komponenty.Array.DeleteAll();
    Komponenty.Array.ResetState();
    return s.Read(&UdajA, 4) && s.Read(&Id, 4) && s.ReadString(Nazev) && s.Get(Komponenty);
}

BOOL CSestavaRozdelovace::Store(CIdStream& s) const
{
    return s.Write(&UdajA, 4) && s.Write(&Id, 4) && s.WriteString(Nazev) && s.Put(Komponenty);
}
