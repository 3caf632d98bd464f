#include "Usek.h"

#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "KUTrubky.h"
#include "KUVerze.h"
#include "Spotrebic.h"
#include "commdef.h"
#include "ptools.h"

namespace {

// Neither NaN nor the no-value.
bool Platne(double x)
{
    return x == x && !IsNoValue(x);
}

bool Kladne(double x)
{
    return Platne(x) && x > 0.0;
}

// The job does not keep its own default ambient temperature yet; a new section starts at the
// usual room temperature.
const double VychoziTeplotaOkoli = 20.0;

// Flags that live only while the program runs: never taken from a file.
const unsigned PRIZNAKY_BEHU = 0x100 | 0x20000;
const unsigned PRIZNAK_ZPATECKA = 0x2;
const unsigned PRIZNAK_OBTOK = 0x10000000;

template <class T> bool NactiObjekt(CIdStream& s, T*& cil)
{
    CRoot* objekt = nullptr;
    BOOL prazdny = FALSE;
    if (!s.GetNew(objekt, &prazdny)) return false;
    if (objekt == nullptr) return true;
    cil = dynamic_cast<T*>(objekt);
    if (cil != nullptr) return true;
    // An object of another class in this place: the record is not ours.
    delete objekt;
    return false;
}

} // namespace

BOOL RegistrujTridyUseku(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    return KURegistruj<CUsek>(stream, FALSE) &&
           stream.RegisterClass(COkruhTelesaJJ::ClassID, 1, IdStreamNew<COkruhTelesaJJ>,
                                IdStreamLoad<COkruhTelesaJJ>, IdStreamStore<COkruhTelesaJJ>);
}

// ---- CUsek: construction, reset, record ---------------------------------------------------------

CUsek::CUsek()
    : Spotrebic(nullptr), RegSpot(nullptr), OkruhJJ(nullptr), VentilUseku(nullptr), Odpory(1, 1, 1),
      AktivniPrvky(1, 1, 1), PasivniPrvky(1, 1, 1)
{
    Inicializuj();
}

CUsek::~CUsek()
{
    UvolniVlastni();
}

void CUsek::UvolniVlastni()
{
    delete Spotrebic;
    Spotrebic = nullptr;
    delete RegSpot;
    RegSpot = nullptr;
    delete OkruhJJ;
    OkruhJJ = nullptr;
    delete VentilUseku;
    VentilUseku = nullptr;
    Odpory.Array.DeleteAll();
    AktivniPrvky.Array.DeleteAll();
    PasivniPrvky.Array.DeleteAll();
}

void CUsek::Inicializuj()
{
    UvolniVlastni();
    Priznaky = 0;
    cislo = pcislo = xcislo = 0;
    Udaj1 = Udaj2 = 0;
    delka = 0.0;
    M = 0.0;
    Q = 0;
    zadany_soucinitel_Z = 0.0;
    Udaj3 = 0.0;
    tOkoli = VychoziTeplotaOkoli;
    dpVl = 0;
    PismenoPripojky = 0;
    ZaznamTrubky = structKatUdaje();
    ZaznamIzolace = structKatUdaje();
    DN = DNIzolace = RadaID = 0;
    TloustkaIzolace = 0.0;
    PodlaziHodnota = NoValue;
    stredni_vyvod_Tkusu = 0;
    memset(OznaceniMistnosti, 0, sizeof OznaceniMistnosti);
    CisloSkupinyMistnosti = 0;
    PismenoSkupinyMistnosti = 0;
    BarvaRadku = BarvaRadku2 = -1;
    ZnackaRadku = 0;
    for (int i = 0; i < 5; i++) Udaj7[i] = 0;
    cadID = 0;
    Udaj8 = Udaj9 = 0;
    VybranDoKompenzatoru = BodX = 0;
    Lupr = 0.0;
    Udaj12[0] = Udaj12[1] = 0.0;
    kvVl = 0.0;
    StavIzolace = 100;
    DelkaVykres = 0.0;
    KolenaVykres = 0;
    Lambda0 = 0.0;
    Vetev = nullptr;
    Predchozi = Protejsi = Protejsi2 = nullptr;
    Trubka = nullptr;
    RadekTrubky = nullptr;
    NulujVysledky();
}

void CUsek::NulujVysledky()
{
    M = 0.0;
    Q = 0;
    M_TUV = 0.0;
    s_miz = 0.0;
    dpCesty = 0;
    LCesty = 0.0;
    DTku = 0;
    PriznakVysledku = 0;
    SymbolTKusu = 0;
    DTRS = -1;
    R = w = tw = NoValue;
    // Without a branch there is no supply temperature to start from.
    tZacatek = tk = NoValue;
    Priznaky &= ~(0x8u | 0x10000u | 0x1000000u | 0xF000u);
    for (int i = Odpory.Array.Count - 1; i >= 0; i--)
    {
        const COdporZ* odpor = Odpory.Array.At(i);
        if (odpor && odpor->typ < 10) Odpory.Array.Delete(i);
    }
}

void CUsek::NastavZpetneOdkazy()
{
    if (RegSpot) RegSpot->Usek = this;
    if (VentilUseku) VentilUseku->Usek = this;
    if (OkruhJJ) OkruhJJ->kruh = this;
    for (int i = 0; i < AktivniPrvky.Array.Count; i++)
        if (AktivniPrvky.Array.At(i)) AktivniPrvky.Array.At(i)->Usek = this;
    for (int i = 0; i < PasivniPrvky.Array.Count; i++)
        if (PasivniPrvky.Array.At(i)) PasivniPrvky.Array.At(i)->Usek = this;
}

BOOL CUsek::Nacti(CIdStream& s, int verze)
{
    BOOL ok = s.Read(&Priznaky, 4) && s.Read(&cislo, 4) && s.Read(&pcislo, 4) && s.Read(&xcislo, 4);
    if (ok && verze >= 11) ok = s.Read(&Udaj1, 4);
    ok = ok && s.Read(&Udaj2, 4) && s.Read(&delka, 8) && s.Read(&M, 8) && s.Read(&Q, 4) &&
         s.Read(&zadany_soucinitel_Z, 8) && s.Read(&Udaj3, 8) && s.Read(&tOkoli, 8) && s.Read(&dpVl, 4) &&
         s.Read(&PismenoPripojky, 1) && ZaznamTrubky.Load(s) && ZaznamIzolace.Load(s) && s.Read(&DN, 4) &&
         s.Read(&DNIzolace, 4) && s.Read(&RadaID, 4) && s.Read(&TloustkaIzolace, 8) &&
         s.Read(&PodlaziHodnota, 8) && s.Read(&stredni_vyvod_Tkusu, 4) &&
         s.ReadShortString(OznaceniMistnosti, sizeof OznaceniMistnosti) && s.Read(&CisloSkupinyMistnosti, 4) &&
         s.Read(&PismenoSkupinyMistnosti, 1) && s.Read(&BarvaRadku, 4) && s.Read(&BarvaRadku2, 4) &&
         s.Read(&ZnackaRadku, 4);
    for (int i = 0; i < 4 && ok && verze >= 2; i++) ok = s.Read(&Udaj7[i], 4);
    if (ok && verze >= 3) ok = s.Read(&Udaj7[4], 4);
    if (ok && verze >= 4) ok = s.Read(&cadID, 4);
    if (ok && verze >= 8) ok = s.Read(&Udaj8, 4) && s.Read(&Udaj9, 4);
    if (ok && verze >= 5)
        ok = s.Read(&VybranDoKompenzatoru, 4) && s.Read(&BodX, 4) && s.Read(&Lupr, 8) && s.Read(&Udaj12[0], 8) &&
             s.Read(&Udaj12[1], 8);
    if (ok && verze >= 6) ok = s.Read(&kvVl, 8);
    if (ok && verze >= 10) ok = s.Read(&StavIzolace, 4);
    if (ok && verze >= 12) ok = s.Read(&DelkaVykres, 8) && s.Read(&KolenaVykres, 4);
    if (ok && verze >= 13) ok = s.Read(&Lambda0, 8);
    ok = ok && NactiObjekt(s, Spotrebic) && NactiObjekt(s, RegSpot);
    if (ok && verze >= 14) ok = NactiObjekt(s, OkruhJJ);
    ok = ok && NactiObjekt(s, VentilUseku);
    if (ok && verze >= 1) ok = s.Get(Odpory);
    if (ok && verze >= 7) ok = s.Get(AktivniPrvky);
    if (verze == 7 || verze == 8)
    {
        // These versions kept the passive elements as valves: each becomes an element of the
        // passive element strips with the valve's record, size and kind.
        TIdPtrArray<CVentil> stare(1, 1, 1);
        if (ok) ok = s.Get(stare);
        for (int i = 0; i < stare.Array.Count; i++)
        {
            const CVentil* v = stare.Array.At(i);
            if (!v) continue;
            CPasivniPrvek* p = new CPasivniPrvek;
            p->KatUdaje = v->KatUdaje;
            p->KatUdaje.ClassID = 14856;
            p->DN = v->DN;
            p->CisloPrvku = v->CisloPrvku;
            p->IndexDN = v->IndexDN;
            p->Cislo2 = v->Druh;
            if (PasivniPrvky.Array.Add(p) < 0) delete p;
        }
    }
    else if (ok && verze >= 9)
        ok = s.Get(PasivniPrvky);
    return ok;
}

BOOL CUsek::Load(CIdStream& s, int verze)
{
    CALL_STACK_MESSAGE("CUsek::Load(, %d)", verze);
    Inicializuj();
    BOOL ok = Nacti(s, verze);
    Priznaky &= ~PRIZNAKY_BEHU;
    // A record that ends early leaves no half-read section behind.
    if (!ok) Inicializuj();
    NastavZpetneOdkazy();
    return ok;
}

BOOL CUsek::Store(CIdStream& s) const
{
    CALL_STACK_MESSAGE("CUsek::Store");
    BOOL ok = s.Write(&Priznaky, 4) && s.Write(&cislo, 4) && s.Write(&pcislo, 4) && s.Write(&xcislo, 4) &&
              s.Write(&Udaj1, 4) && s.Write(&Udaj2, 4) && s.Write(&delka, 8) && s.Write(&M, 8) && s.Write(&Q, 4) &&
              s.Write(&zadany_soucinitel_Z, 8) && s.Write(&Udaj3, 8) && s.Write(&tOkoli, 8) && s.Write(&dpVl, 4) &&
              s.Write(&PismenoPripojky, 1) && ZaznamTrubky.Store(s) && ZaznamIzolace.Store(s) && s.Write(&DN, 4) &&
              s.Write(&DNIzolace, 4) && s.Write(&RadaID, 4) && s.Write(&TloustkaIzolace, 8) &&
              s.Write(&PodlaziHodnota, 8) && s.Write(&stredni_vyvod_Tkusu, 4) &&
              s.WriteShortString(OznaceniMistnosti) && s.Write(&CisloSkupinyMistnosti, 4) &&
              s.Write(&PismenoSkupinyMistnosti, 1) && s.Write(&BarvaRadku, 4) && s.Write(&BarvaRadku2, 4) &&
              s.Write(&ZnackaRadku, 4);
    for (int i = 0; i < 5 && ok; i++) ok = s.Write(&Udaj7[i], 4);
    ok = ok && s.Write(&cadID, 4) && s.Write(&Udaj8, 4) && s.Write(&Udaj9, 4) && s.Write(&VybranDoKompenzatoru, 4) &&
         s.Write(&BodX, 4) && s.Write(&Lupr, 8) && s.Write(&Udaj12[0], 8) && s.Write(&Udaj12[1], 8) &&
         s.Write(&kvVl, 8) && s.Write(&StavIzolace, 4) && s.Write(&DelkaVykres, 8) && s.Write(&KolenaVykres, 4) &&
         s.Write(&Lambda0, 8);
    // The consumer, its regulation and the one-pipe circuit belong to the supply side.
    const bool zpatecka = (Priznaky & PRIZNAK_ZPATECKA) != 0;
    ok = ok && s.PutPtr(zpatecka ? nullptr : Spotrebic) && s.PutPtr(zpatecka ? nullptr : RegSpot) &&
         s.PutPtr(zpatecka ? nullptr : OkruhJJ) && s.PutPtr(VentilUseku) && s.Put(Odpory) && s.Put(AktivniPrvky) &&
         s.Put(PasivniPrvky);
    return ok;
}

// ---- hydraulics -----------------------------------------------------------------------------------

double CUsek::Spocti_R(double ro, double ni)
{
    CALL_STACK_MESSAGE("CUsek::Spocti_R(%g, %g)", ro, ni);
    if (!Trubka || !RadekTrubky) return NoValue;
    const double d1 = RadekTrubky->d1, st = RadekTrubky->s;
    if (!Platne(d1) || !Platne(st)) return NoValue;
    const double d = (d1 - 2.0 * st) / 1000.0;
    const double m = Dej_M();
    if (!Kladne(ro) || !Kladne(ni) || !Kladne(d) || !Kladne(w) || !Kladne(m)) return NoValue;
    const double k = Platne(Trubka->Drsnost) ? Trubka->Drsnost : 0.0;
    const double r = Dej_R(ro, ni, k, d, w, m / 3600.0);
    if (!Platne(r)) return NoValue;
    R = r;
    return R;
}

double CUsek::Upoz(int volba, double D, int dn)
{
    if (volba == 0 || volba == 3 || volba == 4)
    {
        if (!Platne(D) || D <= 0.0) return 0.0;
        if (D < 22.0) return 0.15;
        if (D < 44.0) return 0.18;
        if (D < 80.0) return 0.27;
        if (D < 140.0) return 0.34;
        if (D < 220.0) return 0.40;
        return 0.50;
    }
    if (volba != 1 && volba != 2) return 0.0;
    static const int meze[12] = {20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 175, 200};
    static const double pevne[13] = {0.14, 0.17, 0.18, 0.21, 0.23, 0.25, 0.27, 0.28, 0.32, 0.36, 0.38, 0.39, 0.50};
    static const double ohebne[13] = {0.16, 0.19, 0.20, 0.24, 0.26, 0.30, 0.31, 0.32, 0.36, 0.40, 0.44, 0.46, 0.50};
    int i = 0;
    while (i < 12 && dn > meze[i]) i++;
    return volba == 1 ? pevne[i] : ohebne[i];
}

double CUsek::Dej_Upoz(int volba) const
{
    if (!RadekTrubky) return 0.0;
    return Upoz(volba, RadekTrubky->d1, RadekTrubky->DN);
}

// ---- Operations of the interface ------------------------------------------------------------------
// The rest answer neutral values and change nothing until they are built.

void CUsek::NastavCisla(int c, int pc)
{
    cislo = c;
    pcislo = pc;
}

void CUsek::NastavXCislo(int x)
{
    xcislo = x;
}

void CUsek::NastavUdaj1(int udaj)
{
    Udaj1 = udaj;
}

void CUsek::NastavTKus(int vyvod)
{
    stredni_vyvod_Tkusu = vyvod;
}

void CUsek::NastavPodlazi(double /*hodnota*/) {}

void CUsek::NastavDelkuZVykresu(double /*delka*/) {}

void CUsek::NastavKolenaZVykresu(int /*pocet*/) {}

void CUsek::DejIdentifikaci(int& /*cisloVetve*/, char& /*pismenoVetve*/, int& /*zpatecka*/, int& /*cislo*/,
                            int& /*pcislo*/)
{
}

int CUsek::DejStavKresleni()
{
    return 0;
}

void CUsek::NastavIzolovat(int /*izolovat*/) {}

const char* CUsek::DejTextDN()
{
    return "";
}

double CUsek::Dej_di()
{
    return RadekTrubky ? RadekTrubky->Dej_di() : 0.0;
}

double CUsek::Dej_Delku()
{
    return delka;
}

const char* CUsek::DejNazevTrubky(int /*volba*/)
{
    return "";
}

const char* CUsek::DejRozmerTrubky()
{
    return "";
}

const char* CUsek::DejDxS()
{
    return "";
}

const char* CUsek::DejOznaceniIzolace()
{
    return "";
}

const char* CUsek::DejTextIzolace()
{
    return "";
}

const char* CUsek::DejPopisIzolace()
{
    return "";
}

int CUsek::Dej_DTku()
{
    return DTku;
}

double CUsek::Dej_w()
{
    return w;
}

double CUsek::Dej_M()
{
    if (!Platne(M)) M = 0.0;
    return M;
}

int CUsek::Dej_Q()
{
    return Q;
}

int CUsek::Pripoj_Vetev(CAbstractVetev* /*vetev*/, int /*pripojit*/)
{
    return 0;
}

int CUsek::OdpojPodvetev()
{
    return 0;
}

int CUsek::Pripoj_Spotrebic(CAbstractSpotrebicPud* /*spotrebic*/)
{
    CALL_STACK_MESSAGE("CUsek::PripojSpotrebic");
    return 0;
}

int CUsek::Pripoj_Spotrebic(CAbstractSpotrebic* /*spotrebic*/)
{
    CALL_STACK_MESSAGE("CUsek::PripojSpotrebic");
    return 0;
}

void CUsek::OdpojSpotrebic() {}

CAbstractSpotrebic* CUsek::DejSpotrebic()
{
    return nullptr;
}

int CUsek::OtevriUsek(int /*pozice*/, CWnd* /*rodic*/)
{
    return 0;
}

int CUsek::OtevriRegulaci(int /*pozice*/, CWnd* /*rodic*/)
{
    return 0;
}

void CUsek::NastavZvyrazneni(int zvyraznit)
{
    if (zvyraznit)
        Priznaky |= 0x40000;
    else
        Priznaky &= ~0x40000u;
}

void CUsek::KopirujData(CAbstractUsek* /*zdroj*/)
{
    CALL_STACK_MESSAGE("CUsek::KopirujData(CUsek)");
}

int CUsek::VlozPrvek(int /*druh*/)
{
    return 0;
}

int CUsek::OdstranPrvek(int /*idPrvku*/)
{
    return 0;
}

void CUsek::OtevriPrvek(int /*idPrvku*/) {}

CAbstractPrvek* CUsek::NajdiPrvek(int /*idPrvku*/)
{
    return nullptr;
}

int CUsek::OtevriPrvky()
{
    return 0;
}

CAbstractUsek* CUsek::Kopie()
{
    return this;
}

// ---- COkruhTelesaJJ ------------------------------------------------------------------------------

COkruhTelesaJJ::COkruhTelesaJJ() : kruh(nullptr)
{
    usekZpatecka.Priznaky |= PRIZNAK_ZPATECKA;
    usekObtok.Priznaky |= PRIZNAK_OBTOK;
    usekPrivod.Protejsi = &usekZpatecka;
    usekZpatecka.Protejsi = &usekPrivod;
}

BOOL COkruhTelesaJJ::Load(CIdStream& s)
{
    BOOL ok = s.Get(usekPrivod) && s.Get(usekZpatecka) && s.Get(usekObtok);
    usekPrivod.Protejsi = &usekZpatecka;
    usekZpatecka.Protejsi = &usekPrivod;
    usekObtok.Priznaky |= PRIZNAK_OBTOK;
    return ok;
}

BOOL COkruhTelesaJJ::Store(CIdStream& s) const
{
    return s.Put(usekPrivod) && s.Put(usekZpatecka) && s.Put(usekObtok);
}
