#include "vetev.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "CallStack.h"
#include "KUZak.h"
#include "Kapalina.h"
#include "Perzistence.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "afxseams.h"
#include "commdef.h"
#include "idstream.h"
#include "str.h"
#include "trace.h"

namespace {

const structTypPrvkuPaty TypyPrvkuPaty[] = {
    { 111, 11, "RDT konst." },
    { 112, 11, "RDT reg." },
    { 113, 12, "RDT konst. + VV" },
    { 114, 12, "RDT reg.+ VV" },
    { 115, 12, "RV + ADT + VV" },
    { 121, 1, "RV-2 dvoucestný" },
    { 122, 1, "RV-3 třícestný" },
    { 123, 1, "RV-2 s RDT" },
    { 131, 1, "VP vyvažovací ventil" },
    { 132, 1, "VS vyvažovací ventil" },
    { 133, 1, "VO1 obtok 1" },
    { 134, 1, "VO2 obtok 2" },
    { 139, 1, "PV přepouštěcí ventil" },
    { 141, 0, "UA uzavírací armatura" },
    { 142, 0, "OA ostatní armatury" },
    { 149, 0, "kv armatury" },
    { 151, 0, "Trubky" },
    { 171, 1, "Zdroj" },
    { 172, 1, "THR" },
};

// Further element kinds that each foot kind admits (141, 142, 149 and 151 always); a foot kind
// that is not listed admits every kind of the table.
struct structPripustne
{
    int Paty[4];
    int Prvky[4];
};
const structPripustne Pripustne[] = {
    { { 11 }, { 0 } },
    { { 12 }, { 131 } },
    { { 13 }, { 111, 112, 131 } },
    { { 14, 15 }, { 111, 112, 121, 131 } },
    { { 16 }, { 123 } },
    { { 17 }, { 122, 131, 133 } },
    { { 18 }, { 121, 131 } },
    { { 19 }, { 131, 139 } },
    { { 21, 22, 23 }, { 122, 131, 132 } },
    { { 24 }, { 121, 131, 132 } },
    { { 31 }, { 122, 132 } },
    { { 32 }, { 122, 132, 134 } },
    { { 33 }, { 121, 132, 134 } },
    { { 34 }, { 121, 132 } },
    { { 41, 51, 52, 53 }, { 131, 171 } },
};

bool Obsahuje(const int (&seznam)[4], int hodnota)
{
    for (int x : seznam)
        if (x != 0 && x == hodnota) return true;
    return false;
}

// Circuit of the element kinds per foot kind: primary, secondary, neither.
struct structOkruhy
{
    int Paty[4];
    int P[8];
    int S[3];
    int Zadny[3];
};
const structOkruhy Okruhy[] = {
    { { 11 }, { 141, 142, 149, 151 }, {}, {} },
    { { 12 }, { 131, 141, 142, 149, 151 }, {}, {} },
    { { 13 }, { 111, 112, 131, 141, 142, 149, 151 }, {}, {} },
    { { 14, 15 }, { 111, 112, 121, 131, 141, 142, 149, 151 }, {}, {} },
    { { 16 }, { 113, 114, 115, 123, 141, 142, 149, 151 }, {}, {} },
    { { 17 }, { 122, 131, 141, 142, 149, 151 }, {}, { 133 } },
    { { 18 }, { 121, 131, 141, 142, 149, 151 }, {}, {} },
    { { 19 }, { 131, 141, 142, 149, 151 }, {}, { 139 } },
    { { 21, 22 }, { 131, 141, 142, 149, 151 }, { 122, 132 }, {} },
    { { 23 }, { 122, 131, 141, 142, 149, 151 }, { 132 }, {} },
    { { 24 }, { 121, 131, 141, 142, 149, 151 }, { 132 }, {} },
    { { 31 }, { 141, 142, 149, 151 }, { 122, 132 }, {} },
    { { 32 }, { 141, 142, 149, 151 }, { 122, 132 }, { 133, 134 } },
    { { 33 }, { 141, 142, 149, 151 }, { 121, 132 }, { 134 } },
    { { 34 }, { 141, 142, 149, 151 }, { 121, 132 }, {} },
    { { 41, 51, 52, 53 }, { 131, 141, 142, 149, 151, 171 }, {}, {} },
};

template <int N>
bool V(const int (&seznam)[N], int hodnota)
{
    for (int x : seznam)
        if (x != 0 && x == hodnota) return true;
    return false;
}

// Short text of a section read as a positive integer; 0 otherwise.
int KladneCislo(const char* text)
{
    if (!text || !*text) return 0;
    char* konec = nullptr;
    long n = strtol(text, &konec, 10);
    if (konec == text || *konec != 0 || n <= 0 || n > 100000000) return 0;
    return (int)n;
}

}  // namespace

const structTypPrvkuPaty* NajdiTypPrvkuPaty(int kod)
{
    if (kod <= 0) return nullptr;
    for (const structTypPrvkuPaty& t : TypyPrvkuPaty)
        if (t.Kod == kod) return &t;
    return nullptr;
}

// ---- CIzolace -----------------------------------------------------------------------------

BOOL CIzolace::Load(CIdStream& st, int)
{
    return KatUdaje.Load(st);
}

BOOL CIzolace::Store(CIdStream& st) const
{
    return KatUdaje.Store(st);
}

// ---- CPrvekPatyVetve ----------------------------------------------------------------------

CPrvekPatyVetve::CPrvekPatyVetve() : Paty(nullptr)
{
    Inicializuj();
}

CPrvekPatyVetve::CPrvekPatyVetve(const CPrvekPatyVetve& z) : CRoot(), Paty(nullptr)
{
    Inicializuj();
    *this = z;
}

CPrvekPatyVetve::~CPrvekPatyVetve()
{
    Inicializuj();
}

void CPrvekPatyVetve::Inicializuj()
{
    Rezerva = 0;
    Typ = -1;
    VCirkulaci = 0;
    Ident = structKatUdaje();
    DN = 0;
    KlicRadku = 0;
    PS = -1;
    L = 0.0;
    Zeta = 0.0;
    MDef = 0;
    dpDef = 0;
    TextNastaveni[0] = 0;
    dpZadane = 0.0;
    TypTrubky = nullptr;
    RadekTrubky = nullptr;
    TypVentilu = nullptr;
    RadekVentilu = nullptr;
    RadekNastaveni = nullptr;
    Np = NoValue;
    kv = 0.0;
    RezervaText[0] = 0;
    RezervaB = 0;
}

CPrvekPatyVetve& CPrvekPatyVetve::operator=(const CPrvekPatyVetve& z)
{
    if (this == &z) return *this;
    Rezerva = z.Rezerva;
    Typ = z.Typ;
    VCirkulaci = z.VCirkulaci;
    Ident = z.Ident;
    DN = z.DN;
    KlicRadku = z.KlicRadku;
    PS = z.PS;
    L = z.L;
    Zeta = z.Zeta;
    MDef = z.MDef;
    dpDef = z.dpDef;
    StrCpyN(TextNastaveni, z.TextNastaveni, sizeof TextNastaveni);
    dpZadane = z.dpZadane;
    Np = z.Np;
    kv = z.kv;
    TypTrubky = z.TypTrubky;
    RadekTrubky = z.RadekTrubky;
    TypVentilu = z.TypVentilu;
    RadekVentilu = z.RadekVentilu;
    RadekNastaveni = z.RadekNastaveni;
    return *this;
}

BOOL CPrvekPatyVetve::Load(CIdStream& st, int verze)
{
    Paty = nullptr;
    Inicializuj();
    BOOL ok = CtiInt(st, Rezerva) && CtiInt(st, Typ) && CtiInt(st, VCirkulaci);
    if (ok && verze >= 2) ok = CtiInt(st, PS);
    ok = ok && Ident.Load(st) && CtiInt(st, DN);
    if (ok && verze >= 1) ok = CtiInt(st, KlicRadku);
    ok = ok && CtiDouble(st, L) && CtiDouble(st, Zeta) && CtiInt(st, MDef) && CtiInt(st, dpDef);
    if (ok && verze >= 3) ok = CtiDouble(st, kv);
    if (ok && verze >= 4) ok = st.ReadShortString(TextNastaveni, sizeof TextNastaveni) && CtiDouble(st, dpZadane);
    // The oldest versions kept the kind less 100.
    if (verze <= 1) Typ += 100;
    return ok;
}

BOOL CPrvekPatyVetve::Store(CIdStream& st) const
{
    return PisInt(st, Rezerva) && PisInt(st, Typ) && PisInt(st, VCirkulaci) && PisInt(st, PS) && Ident.Store(st) &&
           PisInt(st, DN) && PisInt(st, KlicRadku) && PisDouble(st, L) && PisDouble(st, Zeta) && PisInt(st, MDef) &&
           PisInt(st, dpDef) && PisDouble(st, kv) && st.WriteShortString(TextNastaveni) && PisDouble(st, dpZadane);
}

// ---- CPataVetve ---------------------------------------------------------------------------

CPataVetve::CPataVetve() : BodCerpadla(nullptr), Prvky(1, 1, 1), Vetev(nullptr)
{
    Inicializuj();
}

CPataVetve::~CPataVetve()
{
    delete BodCerpadla;
}

void CPataVetve::Inicializuj()
{
    Rezerva1 = 0;
    Typ = -1;
    Rezerva2 = 3000;
    dpPaty = 0;
    dpmin2 = 0;
    RezervaD = 0.0;
    IdentCerpadla = structKatUdaje();
    Rezerva3 = -1;
    Cerpadlo = nullptr;
    delete BodCerpadla;
    BodCerpadla = nullptr;
    StavCerpadla = 0;
    Vysledek1 = 0;
    Info2 = 0;
    Vysledek2 = 0;
    Prvky.Array.DeleteAll();
}

CPataVetve& CPataVetve::operator=(const CPataVetve& z)
{
    if (this == &z) return *this;
    Rezerva1 = z.Rezerva1;
    Typ = z.Typ;
    Rezerva2 = z.Rezerva2;
    dpPaty = z.dpPaty;
    RezervaD = z.RezervaD;
    IdentCerpadla = z.IdentCerpadla;
    Rezerva3 = z.Rezerva3;
    Cerpadlo = z.Cerpadlo;
    delete BodCerpadla;
    BodCerpadla = nullptr;
    if (z.BodCerpadla)
    {
        BodCerpadla = new CBodOKPV;
        BodCerpadla->Text = z.BodCerpadla->Text;
        BodCerpadla->Hodnota1 = z.BodCerpadla->Hodnota1;
        BodCerpadla->Hodnota2 = z.BodCerpadla->Hodnota2;
        BodCerpadla->Cislo1 = z.BodCerpadla->Cislo1;
        BodCerpadla->Cislo2 = z.BodCerpadla->Cislo2;
    }
    Prvky.Array.DeleteAll();
    for (int i = 0; i < z.Prvky.Count; i++)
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
    NastavVlastnikaPrvku();
    return *this;
}

CPrvekPatyVetve* CPataVetve::Dej_Prvek(int kod) const
{
    for (int i = 0; i < Prvky.Count; i++)
        if (Prvky.Array.At(i) && Prvky.Array.At(i)->Typ == kod) return Prvky.Array.At(i);
    return nullptr;
}

int CPataVetve::ObsahujeSkupinu(int skupina) const
{
    for (int i = 0; i < Prvky.Count; i++)
    {
        const CPrvekPatyVetve* p = Prvky.Array.At(i);
        const structTypPrvkuPaty* t = p ? NajdiTypPrvkuPaty(p->Typ) : nullptr;
        if (t && t->Skupina == skupina) return 1;
    }
    return 0;
}

int CPataVetve::LzeVlozitPrvek(int kod) const
{
    const structTypPrvkuPaty* t = NajdiTypPrvkuPaty(kod);
    if (!t) return 0;
    const bool vzdy = kod == 141 || kod == 142 || kod == 149 || kod == 151;
    for (const structPripustne& p : Pripustne)
        if (Obsahuje(p.Paty, Typ) && !vzdy && !Obsahuje(p.Prvky, kod)) return 0;
    switch (t->Skupina)
    {
    case 0: return 1;
    case 1: return ObsahujePrvek(kod) ? 0 : 1;
    case 11:
    case 12: return ObsahujeSkupinu(t->Skupina) ? 0 : 1;
    }
    return 0;
}

void CPataVetve::NastavVlastnikaPrvku()
{
    for (int i = 0; i < Prvky.Count; i++)
        if (Prvky.Array.At(i)) Prvky.Array.At(i)->Paty = this;
}

int CPataVetve::UrciOkruhPrvku(const CPrvekPatyVetve& prvek) const
{
    for (const structOkruhy& o : Okruhy)
    {
        if (!V(o.Paty, Typ)) continue;
        if (V(o.P, prvek.Typ)) return 1;
        if (V(o.S, prvek.Typ)) return 2;
        if (V(o.Zadny, prvek.Typ)) return 0;
    }
    return prvek.PS;
}

void CPataVetve::DoplnOkruhyPrvku()
{
    for (int i = 0; i < Prvky.Count; i++)
    {
        CPrvekPatyVetve* p = Prvky.Array.At(i);
        if (p && p->PS < 0) p->PS = UrciOkruhPrvku(*p);
    }
}

BOOL CPataVetve::Load(CIdStream& st, int verze)
{
    Inicializuj();
    BOOL ok = CtiInt(st, Rezerva1) && CtiInt(st, Typ) && CtiInt(st, Rezerva2) && CtiInt(st, dpPaty) &&
              CtiDouble(st, RezervaD) && IdentCerpadla.Load(st) && CtiInt(st, Rezerva3) && st.Get(Prvky);
    if (ok && verze >= 1)
    {
        CRoot* bod = nullptr;
        ok = st.GetNew(bod);
        BodCerpadla = dynamic_cast<CBodOKPV*>(bod);
        // Anything else than a point record in its place is not kept.
        if (bod && !BodCerpadla) delete bod;
    }
    NastavVlastnikaPrvku();
    DoplnOkruhyPrvku();
    return ok;
}

BOOL CPataVetve::Store(CIdStream& st) const
{
    return PisInt(st, Rezerva1) && PisInt(st, Typ) && PisInt(st, Rezerva2) && PisInt(st, dpPaty) &&
           PisDouble(st, RezervaD) && IdentCerpadla.Store(st) && PisInt(st, Rezerva3) && st.Put(Prvky) &&
           st.PutPtr(BodCerpadla);
}

// ---- CVetev -------------------------------------------------------------------------------

CVetev::CVetev() : Izolace(1, 1, 1), UsekyT(1, 1, 1), UsekyC(1, 1, 1), RezervaCtvrta(0)
{
    Pripojeni = nullptr;
    Inicializuj();
}

CVetev::CVetev(const CVetev& zdroj) : CVetev()
{
    *this = zdroj;
}

CVetev::~CVetev()
{
    // The appliance that stands for this branch in its parent section goes with it.
    if ((Stav & StavPripojena) && Pripojeni && Pripojeni->Spotrebic)
    {
        CSpotrebic* zastupce = Pripojeni->Spotrebic;
        if (zastupce->Vetev == this) zastupce->Vetev = nullptr;
        delete zastupce;
    }
    Pripojeni = nullptr;
    // Sections of this branch whose appliances stand for other branches unlink those first.
    UsekyT.Array.DeleteAll();
    UsekyC.Array.DeleteAll();
}

void CVetev::Inicializuj()
{
    Priznaky = 0;
    Stav = 0;
    Zmenena = 0;
    Cislo = 1;
    TextCisla[0] = 0;
    Typ = 0;
    RezervaTyp = 0;
    tw1 = tw2 = dt = dtVyp = u = krok = 0.0;
    RezervyU[0] = RezervyU[1] = 0;
    dpmin1 = ZadDT1 = SkDT1 = 0;
    ZRedukovaneho = MetodaDN = IzolovatUseky = 0;
    wMax = 0.5;
    RMax = 0.0;
    lambda0 = Uloha ? Uloha->lambda0 : 0.038;
    UlozeniPotrubi = Uloha ? Uloha->UlozeniPotrubi : -1;
    MetodaIzolace = Uloha ? Uloha->MetodaIzolace : -1;
    KoefZdroje = 1.05;
    RezervaI = 0;
    RezervaB = 0;
    LSpolecne = 0.0;
    UsekyT.Array.DeleteAll();
    UsekyC.Array.DeleteAll();
    Izolace.Array.DeleteAll();
    IdentTrubky = structKatUdaje();
    Popis.Empty();
    Pata.Inicializuj();
    Pata.Vetev = this;
    Vzor = Cil = PosunCisel = 0;
    Tisk = 1;
    Procento = 100;
    RezervaKat1 = structKatUdaje();
    RezervaKat2 = structKatUdaje();
    RezervyI[0] = RezervyI[1] = RezervyI[2] = 0;
    Pripojeni = nullptr;
    Q = -1;
    M1 = 0.0;
    Uroven = 0;
    Oznacena = 0;
    RezervaV1 = RezervaV2 = 0;
    Hustota = NoValue;
    NulujVysledky();
    TypTrubky = nullptr;
    for (double& r : RezervyD) r = 0.0;
    NastavitPartner = 1;
    dpPartner = 3000;
    MMin = 0.0;
}

void CVetev::NulujVysledky()
{
    Stav &= ~(unsigned)(StavPrazdna | StavViceZacatku | StavMimoRozsah);
    dtVyp = NoValue;
    krok = NoValue;
    Q = -1;
    M1 = 0.0;
    Hustota = Uloha ? Uloha->Kapalina.DejHustotu(tw1) : NoValue;
    SkDT1 = 0;
    Oznacena = 0;
    RezervaV1 = 0;
    if (ZadDT1 == dpmin1) ZadDT1 = 0;
    Pata.NulujVysledky();
    for (int i = 0; i < UsekyT.Count; i++)
        if (UsekyT.Array.At(i)) UsekyT.Array.At(i)->NulujVysledky();
    for (int i = 0; i < UsekyC.Count; i++)
        if (UsekyC.Array.At(i)) UsekyC.Array.At(i)->NulujVysledky();
}

CVetev& CVetev::operator=(const CVetev& z)
{
    CALL_STACK_MESSAGE("CVetev::operator=()");
    if (this == &z) return *this;
    Priznaky = z.Priznaky;
    Zmenena = z.Zmenena;
    Cislo = z.Cislo;
    Typ = z.Typ;
    RezervaTyp = z.RezervaTyp;
    tw1 = z.tw1;
    tw2 = z.tw2;
    dt = z.dt;
    dtVyp = z.dtVyp;
    u = z.u;
    krok = z.krok;
    dpmin1 = z.dpmin1;
    ZadDT1 = z.ZadDT1;
    SkDT1 = z.SkDT1;
    ZRedukovaneho = z.ZRedukovaneho;
    MetodaDN = z.MetodaDN;
    IzolovatUseky = z.IzolovatUseky;
    wMax = z.wMax;
    RMax = z.RMax;
    lambda0 = z.lambda0;
    MetodaIzolace = z.MetodaIzolace;
    UlozeniPotrubi = z.UlozeniPotrubi;
    IdentTrubky = z.IdentTrubky;
    Popis = z.Popis;
    RezervaI = z.RezervaI;
    RezervaB = z.RezervaB;
    LSpolecne = z.LSpolecne;
    RezervaKat1 = z.RezervaKat1;
    RezervaKat2 = z.RezervaKat2;
    memcpy(RezervyI, z.RezervyI, sizeof RezervyI);
    TypTrubky = z.TypTrubky;
    NastavitPartner = z.NastavitPartner;
    dpPartner = z.dpPartner;
    MMin = z.MMin;

    Izolace.Array.DeleteAll();
    for (int i = 0; i < z.Izolace.Count; i++)
    {
        const CIzolace* zdroj = z.Izolace.Array.At(i);
        if (!zdroj) continue;
        CIzolace* kopie = new CIzolace;
        kopie->KatUdaje = zdroj->KatUdaje;
        kopie->Izolace = zdroj->Izolace;
        if (Izolace.Array.Add(kopie) < 0) delete kopie;
    }
    Pata = z.Pata;
    Pata.Vetev = this;

    auto precisluj = [&z](CUsek* usek) {
        int n = KladneCislo(usek->Text);
        if (n > 0) snprintf(usek->Text, sizeof usek->Text, "%d", n + z.PosunCisel);
    };
    // A copy of a section keeps its place in the tree by its three numbers.
    auto kopie = [this](const CUsek* zdroj) -> CUsek* {
        CUsek* novy = new (std::nothrow) CUsek(*zdroj);
        if (!novy)
        {
            TRACE_ERROR("operátor = CVetev má málo paměti");
            return nullptr;
        }
        novy->Vetev = this;
        novy->Cislo = zdroj->Cislo;
        novy->CisloPredchozi = zdroj->CisloPredchozi;
        novy->CisloPropojeny = zdroj->CisloPropojeny;
        return novy;
    };
    UsekyT.Array.DeleteAll();
    for (int i = 0; i < z.UsekyT.Count; i++)
    {
        const CUsek* zdroj = z.UsekyT.Array.At(i);
        CUsek* novy = zdroj ? kopie(zdroj) : nullptr;
        if (!novy) continue;
        const CSpotrebic* sp = zdroj->Spotrebic;
        if (sp && (sp->Druh == 2 || sp->Druh == 3))
        {
            novy->PripojSpotrebic(new CSpotrebic(*sp), 1);
            novy->CisloPodlazi = zdroj->CisloPodlazi;
            if (novy->RegSpot && zdroj->RegSpot) *novy->RegSpot = *zdroj->RegSpot;
        }
        else if (z.PosunCisel > 0)
        {
            if (sp && sp->Druh == 1)
            {
                if (novy->RegSpot && zdroj->RegSpot) *novy->RegSpot = *zdroj->RegSpot;
            }
            else
                precisluj(novy);
        }
        if (UsekyT.Array.Add(novy) < 0) delete novy;
    }
    UsekyC.Array.DeleteAll();
    for (int i = 0; i < z.UsekyC.Count; i++)
    {
        const CUsek* zdroj = z.UsekyC.Array.At(i);
        CUsek* novy = zdroj ? kopie(zdroj) : nullptr;
        if (!novy) continue;
        if (z.PosunCisel > 0)
        {
            precisluj(novy);
            novy->RezervaI = 0;
        }
        if (UsekyC.Array.Add(novy) < 0) delete novy;
    }
    PropojUseky();
    return *this;
}

void CVetev::OdstranPrvekPaty(CPrvekPatyVetve* prvek)
{
    for (int i = 0; i < Pata.Prvky.Count; i++)
        if (Pata.Prvky.Array.At(i) == prvek)
        {
            Pata.Prvky.Array.Delete(i);
            Zmenena = 1;
            if (Uloha) Uloha->Zmeneno = 1;
            return;
        }
}

void CVetev::OdstranUsek(CUsek* usek)
{
    if (!usek) return;
    if (usek->Propojeny)
    {
        usek->Propojeny->CisloPropojeny = 0;
        usek->Propojeny->Propojeny = nullptr;
    }
    auto odeber = [](TIdPtrArray<CUsek>& seznam, CUsek* u) {
        for (int i = 0; i < seznam.Count; i++)
            if (seznam.Array.At(i) == u)
            {
                seznam.Array.Delete(i);
                return;
            }
    };
    if (usek->JeCirkulacni())
    {
        odeber(UsekyC, usek);
        return;
    }
    if ((Typ == 0 || Typ == 4 || Typ == 5) && usek->Partner)
    {
        CUsek* partner = usek->Partner;
        if (partner->Propojeny)
        {
            partner->Propojeny->CisloPropojeny = 0;
            partner->Propojeny->Propojeny = nullptr;
        }
        odeber(UsekyC, partner);
    }
    odeber(UsekyT, usek);
}

const CVetev* CVetev::Dej_HlavniVetev() const
{
    const CVetev* v = this;
    // A chain of connected branches is never longer than the job's branch count; the bound
    // keeps a damaged chain that loops from hanging.
    for (int krok = 0; krok < 100000 && v->Pripojeni && v->Pripojeni->Vetev && v->Pripojeni->Vetev != v; krok++)
        v = v->Pripojeni->Vetev;
    return v;
}

BOOL CVetev::Load(CIdStream& st, int verze)
{
    Inicializuj();
    structKatUdaje identIzolace;
    int zahozeny = 0;
    double zahozenyD = 0.0;
    BOOL ok = st.Read(&Priznaky, 4) && CtiInt(st, Zmenena) && CtiInt(st, Cislo) && CtiInt(st, Typ) &&
              CtiInt(st, RezervaTyp) && CtiDouble(st, tw1) && CtiDouble(st, tw2) && CtiDouble(st, dt) &&
              CtiDouble(st, dtVyp) && CtiDouble(st, u) && CtiDouble(st, krok) && CtiInt(st, dpmin1) &&
              CtiInt(st, ZadDT1) && CtiInt(st, ZRedukovaneho) && CtiInt(st, MetodaDN) && IdentTrubky.Load(st);
    if (ok && verze <= 9) ok = identIzolace.Load(st);
    ok = ok && st.ReadString(Popis) && CtiInt(st, RezervaI) && st.Read(&RezervaB, 1) && CtiDouble(st, LSpolecne);
    if (ok && verze == 0) ok = CtiInt(st, zahozeny);
    if (ok && verze >= 1 && verze <= 3) ok = CtiInt(st, zahozeny) && CtiInt(st, zahozeny);
    ok = ok && CtiInt(st, SkDT1) && CtiDouble(st, lambda0) && CtiDouble(st, wMax) && CtiDouble(st, RMax) &&
         CtiInt(st, IzolovatUseky);
    if (ok && verze >= 2) ok = CtiDouble(st, KoefZdroje);
    if (ok && verze >= 3)
    {
        // What the two reserved records say does not matter; a failure there still stops the
        // stream, so the reads after them fail.
        RezervaKat1.Load(st);
        RezervaKat2.Load(st);
        ok = CtiInty(st, RezervyI, 3);
    }
    if (ok && verze >= 5 && verze <= 10) ok = CtiDouble(st, zahozenyD);
    if (ok && verze >= 6) ok = CtiInt(st, RezervaCtvrta);
    if (ok && verze >= 6 && verze <= 10) ok = CtiDouble(st, zahozenyD);
    if (ok && verze >= 7) ok = CtiInt(st, UlozeniPotrubi) && CtiInt(st, MetodaIzolace);
    if (ok && verze >= 8) ok = CtiInt(st, NastavitPartner) && CtiInt(st, dpPartner);
    if (ok && verze >= 9) ok = CtiDouble(st, MMin);
    ok = ok && st.Get(Pata) && st.Get(UsekyT) && st.Get(UsekyC);
    if (ok && verze >= 10) ok = st.Get(Izolace);
    if (!ok)
    {
        Inicializuj();
        return FALSE;
    }
    Pata.Vetev = this;
    PropojUseky();
    OznacOdlisneUseky();
    if (verze <= 4) UpravPoNacteni();
    if (verze <= 9)
    {
        CIzolace* izolace = new CIzolace;
        izolace->KatUdaje = identIzolace;
        if (Izolace.Array.Add(izolace) < 0) delete izolace;
    }
    return TRUE;
}

BOOL CVetev::Store(CIdStream& st) const
{
    BOOL ok = st.Write(&Priznaky, 4) && PisInt(st, Zmenena) && PisInt(st, Cislo) && PisInt(st, Typ) &&
              PisInt(st, RezervaTyp) && PisDouble(st, tw1) && PisDouble(st, tw2) && PisDouble(st, dt) &&
              PisDouble(st, dtVyp) && PisDouble(st, u) && PisDouble(st, krok) && PisInt(st, dpmin1) &&
              PisInt(st, ZadDT1) && PisInt(st, ZRedukovaneho) && PisInt(st, MetodaDN) && IdentTrubky.Store(st) &&
              st.WriteString(Popis) && PisInt(st, RezervaI) && st.Write(&RezervaB, 1) && PisDouble(st, LSpolecne) &&
              PisInt(st, SkDT1) && PisDouble(st, lambda0) && PisDouble(st, wMax) && PisDouble(st, RMax) &&
              PisInt(st, IzolovatUseky) && PisDouble(st, KoefZdroje);
    if (ok)
    {
        RezervaKat1.Store(st);
        RezervaKat2.Store(st);
    }
    return ok && PisInty(st, RezervyI, 3) && PisInt(st, RezervaCtvrta) && PisInt(st, UlozeniPotrubi) &&
           PisInt(st, MetodaIzolace) && PisInt(st, NastavitPartner) && PisInt(st, dpPartner) && PisDouble(st, MMin) &&
           st.Put(Pata) && st.Put(UsekyT) && st.Put(UsekyC) && st.Put(Izolace);
}

int RegistraceVetve(CIdStream& st, int rezim)
{
    if (rezim != 0) return 1;
    return RegistrujTridu<CVetev, 11>(st) && RegistrujTridu<CPataVetve, 1>(st) &&
           RegistrujTridu<CPrvekPatyVetve, 4>(st) && RegistrujTridu<CIzolace, 0>(st);
}
