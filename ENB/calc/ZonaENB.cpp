// The energy zone: construction, copy, share lists, texts, parameter copy, and the host's
// zone list.
#include "ZonaENB.h"

#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "HostENB.h"
#include "ZakazkaENB.h"
#include "str.h"

// =======================================================================================
// Construction

CZonaENB::CZonaENB(int cisloZony)
{
    NastavitVychozi();
    CisloZony = cisloZony;
    VynulujSumyOdSousednich();
    // The variant-2 copies start as their variant-1 fields.
    PlochaZirizuzV2 = PlochaZirizuz;
    TeplotaRezim2V2 = TeplotaRezim2;
    Nepojmenovane15V2[0] = Nepojmenovane15[0];
    Nepojmenovane15V2[1] = Nepojmenovane15[1];
    ObjemInfiltraceV2 = ObjemInfiltrace;
    Nepojmenovane16V2 = Nepojmenovane16[0];
    RozdilPrutokuV2 = RozdilPrutoku;
}

void CZonaENB::NastavitVychozi()
{
    static const unsigned char blok1[88] = {0};
    CisloZony = 0;
    memset(Nazev, 0, sizeof(Nazev));
    TypZony = TYP_ZONY_POSUZOVANA;
    TeplotaVnitrni = 20.0;
    TeplotaChlazeni = 20.0;
    PlochaZirizuz = 0.0;
    Nepojmenovane1 = 0;
    Nepojmenovane2[0] = Nepojmenovane2[1] = 0.0;
    IndexProfilu = -1;
    PrirazkaUem1 = 0.0;
    PlochaHranice1 = PlochaHranice2 = 0.0;
    HTKonstrukce = 0.0;
    DruhChlazeni = 2;
    TridaKonstrukceNZ = 0;
    DruhVetrani = 0;
    for (int& i : Nepojmenovane3) i = 0;
    ObjemZony = 0.0;
    Nepojmenovane4 = 0.0;
    ObjemVypocten = 0;
    const int sest[6] = {95, 95, 0, 95, 95, 0};
    memcpy(Nepojmenovane5, sest, sizeof(sest));
    memset(Nepojmenovane6, 0, sizeof(Nepojmenovane6));
    Nepojmenovane7[0] = 0.0;
    Nepojmenovane7[1] = 55.0;
    Nepojmenovane7[2] = 10.0;
    Nepojmenovane8[0] = 12;
    Nepojmenovane8[1] = 50;
    Nepojmenovane8[2] = 100;
    for (int& i : Nepojmenovane9) i = 1;
    Nepojmenovane10[0] = -1;
    Nepojmenovane10[1] = 0;
    PodilVZTVytapeni = 0;
    PodilVZTChlazeniVypocet = 0;
    PodilVytapeniVZT = 0.0;
    const double devet[9] = {95, 95, 40, 0.3, 0, 95, 95, 40, 0.3};
    memcpy(Nepojmenovane11, devet, sizeof(devet));
    UcinnostZZT = 0.0;
    ZonaVyrazena = 0;
    Nepojmenovane12[0] = Nepojmenovane12[1] = 1.0;
    LinearniVazby = 0;
    Nepojmenovane13 = 1;
    HTZemina = 0.0;
    Nepojmenovane14 = 1;
    PrirazkaUem2 = 0.0;
    VymenaPomocneZony = 0.0;
    ObjemPomocneZony = 0.0;
    TeplotaRezim2 = 20.0;
    Nepojmenovane15[0] = 1;
    Nepojmenovane15[1] = 1;
    Nepojmenovane15[2] = 0;
    Nepojmenovane16[0] = Nepojmenovane16[1] = 0.0;
    HCelkem = HCelkemZemina = 0.0;
    ObjemInfiltrace = 0.0;
    N50Infiltrace1 = N50Infiltrace2 = 4.5;
    SoucinitelE = SoucinitelF = 0.0;
    RozdilPrutoku = 0.0;
    Nepojmenovane17[0] = Nepojmenovane17[1] = 0.0;
    for (int& i : Nepojmenovane18) i = 0;
    Nepojmenovane19 = 0;
    for (int& i : Nepojmenovane20) i = 0;
    PlochaZirizuzV2 = 0.0;
    TeplotaRezim2V2 = 0.0;
    Nepojmenovane15V2[0] = Nepojmenovane15V2[1] = 0;
    ObjemInfiltraceV2 = 0.0;
    Nepojmenovane16V2 = 0.0;
    RozdilPrutokuV2 = 0.0;
    Nepojmenovane21 = 0;
    Nepojmenovane22[0] = Nepojmenovane22[1] = 0;
    Nepojmenovane22[2] = 20;
    // Two blocks of 88 bytes that differ in their first eight bytes only.
    struct Blok
    {
        double d[4];
        int i[4];
        double e[5];
    };
    static_assert(sizeof(Blok) == 88, "block of 88 bytes");
    Blok b;
    b.d[0] = 0.0;
    b.d[1] = 25.0;
    b.d[2] = 0.7;
    b.d[3] = 0.0;
    b.i[0] = 100;
    b.i[1] = b.i[2] = b.i[3] = 0;
    for (double& e : b.e) e = 0.0;
    memcpy(Blok2, &b, sizeof(Blok2));
    memcpy(Blok1, &b, sizeof(Blok1));
    memcpy(Blok1, blok1, 8);   // two ints 0 in place of the leading double
    for (double& d : Nepojmenovane23) d = 0.0;
    HTKonstrukceV2 = HTZeminaV2 = 0.0;
    Nepojmenovane24 = 0;
    TridaHmotnosti = 2;
    HodnotitJako = 0;
    ZpusobVetrani = 0;
    PlochaAE1 = 0.0;
    DobaVytapeni = 0;
    UcinnostSdileniH = 80.0;
    UcinnostDistribuceH = 85.0;
    UcinnostSdileniHVZT = 81.0;
    UcinnostDistribuceHVZT = 85.0;
    JinyZisk = 0.0;
    JinyZiskPodil = 0.0;
    PodilPrirozenehoVetrani = 100.0;
    VnitrniObjem = 0.0;
    N50V1 = N50V2 = 4.5;
    VymenaVzduchu = 0.0;
    JinyPozadavekVetrani = 0;
    ObjemFix = 0.0;
    PocetJednotek = 0.0;
    DobaProvozuVZT = 0.0;
    VypocetVnitrnihoObjemu = 0;
    SvetlaVyska = 0.0;
    Nepojmenovane25 = 0;
    VymenaMimoProvozVZT = 0.0;
    PodilProvozuVZT = 1.0;
    ZonaChlazena = 0;
    Nepojmenovane26 = 20;
    DnyChlazeni = 7;
    UcinnostSdileniC = 91.0;
    UcinnostDistribuceC = 91.0;
    PodilVZTChlazeni = 0;
    PodilChlazeniVZT = 0.0;
    PodilProvozuVZTChlazeni = 0.0;
    UcinnostSdileniCVZT = 91.0;
    UcinnostDistribuceCVZT = 91.0;
    BezZZT = 0;
    PlochaAE2 = 0.0;
    ZpusobVmech = 0;
    VmechJednotky = 0.0;
    PodilChlazenehoObjemu = 100;
    JinyZiskJenChlazeni = 0;
    BezRegulaceOS = 0;
    Profil2020 = -1;
    PocetBytu = -1;
    PlochaKonstrukciRef1 = PlochaKonstrukciRef2 = 0.0;
    HCelkemV2 = HCelkemZeminaV2 = HCelkemV1 = HCelkemZeminaV1 = 0.0;
    HTKonstrukceV1 = HTZeminaV1 = 0.0;
    CisloZapisujiciZony = 0;
    PrepinacReference = 0;
    ReferencniFaktorJedna = 0;
    PrepinacStranky = 0;
    Dokument = nullptr;
    for (double& s : SumyOdSousednich1) s = 0.0;
    for (double& s : SumyOdSousednich2) s = 0.0;
}

// Every field of the record from the same field of the source, except what the copy starts
// afresh; the lists are the callers'.
void CZonaENB::KopirujPole(const CZonaENB& z)
{
    CisloZony = z.CisloZony;
    StrCpyN(Nazev, z.Nazev, sizeof(Nazev));
    TypZony = z.TypZony;
    TeplotaVnitrni = z.TeplotaVnitrni;
    TeplotaChlazeni = z.TeplotaChlazeni;
    PlochaZirizuz = z.PlochaZirizuz;
    Nepojmenovane1 = z.Nepojmenovane1;
    memcpy(Nepojmenovane2, z.Nepojmenovane2, sizeof(Nepojmenovane2));
    IndexProfilu = z.IndexProfilu;
    PrirazkaUem1 = z.PrirazkaUem1;
    PlochaHranice1 = z.PlochaHranice1;
    PlochaHranice2 = z.PlochaHranice2;
    HTKonstrukce = z.HTKonstrukce;
    DruhChlazeni = z.DruhChlazeni;
    TridaKonstrukceNZ = z.TridaKonstrukceNZ;
    DruhVetrani = z.DruhVetrani;
    memcpy(Nepojmenovane3, z.Nepojmenovane3, sizeof(Nepojmenovane3));
    ObjemZony = z.ObjemZony;
    Nepojmenovane4 = z.Nepojmenovane4;
    ObjemVypocten = z.ObjemVypocten;
    memcpy(Nepojmenovane5, z.Nepojmenovane5, sizeof(Nepojmenovane5));
    StrCpyN(Nepojmenovane6, z.Nepojmenovane6, sizeof(Nepojmenovane6));
    memcpy(Nepojmenovane7, z.Nepojmenovane7, sizeof(Nepojmenovane7));
    memcpy(Nepojmenovane8, z.Nepojmenovane8, sizeof(Nepojmenovane8));
    memcpy(Nepojmenovane9, z.Nepojmenovane9, sizeof(Nepojmenovane9));
    memcpy(Nepojmenovane10, z.Nepojmenovane10, sizeof(Nepojmenovane10));
    PodilVZTVytapeni = z.PodilVZTVytapeni;
    PodilVZTChlazeniVypocet = z.PodilVZTChlazeniVypocet;
    PodilVytapeniVZT = z.PodilVytapeniVZT;
    memcpy(Nepojmenovane11, z.Nepojmenovane11, sizeof(Nepojmenovane11));
    UcinnostZZT = z.UcinnostZZT;
    ZonaVyrazena = z.ZonaVyrazena;
    memcpy(Nepojmenovane12, z.Nepojmenovane12, sizeof(Nepojmenovane12));
    LinearniVazby = z.LinearniVazby;
    Nepojmenovane13 = z.Nepojmenovane13;
    HTZemina = 0.0;
    Nepojmenovane14 = z.Nepojmenovane14;
    PrirazkaUem2 = z.PrirazkaUem2;
    VymenaPomocneZony = z.VymenaPomocneZony;
    ObjemPomocneZony = z.ObjemPomocneZony;
    TeplotaRezim2 = z.TeplotaRezim2;
    memcpy(Nepojmenovane15, z.Nepojmenovane15, sizeof(Nepojmenovane15));
    Nepojmenovane16[0] = z.Nepojmenovane16[0];
    Nepojmenovane16[1] = 0.0;
    HCelkem = z.HCelkem;
    HCelkemZemina = z.HCelkemZemina;
    ObjemInfiltrace = z.ObjemInfiltrace;
    N50Infiltrace1 = z.N50Infiltrace1;
    N50Infiltrace2 = z.N50Infiltrace2;
    SoucinitelE = z.SoucinitelE;
    SoucinitelF = z.SoucinitelF;
    RozdilPrutoku = z.RozdilPrutoku;
    memcpy(Nepojmenovane17, z.Nepojmenovane17, sizeof(Nepojmenovane17));
    memcpy(Nepojmenovane18, z.Nepojmenovane18, sizeof(Nepojmenovane18));
    Nepojmenovane19 = z.Nepojmenovane19;
    memcpy(Nepojmenovane20, z.Nepojmenovane20, sizeof(Nepojmenovane20));
    PlochaZirizuzV2 = z.PlochaZirizuzV2;
    TeplotaRezim2V2 = z.TeplotaRezim2V2;
    memcpy(Nepojmenovane15V2, z.Nepojmenovane15V2, sizeof(Nepojmenovane15V2));
    ObjemInfiltraceV2 = z.ObjemInfiltraceV2;
    Nepojmenovane16V2 = z.Nepojmenovane16V2;
    RozdilPrutokuV2 = z.RozdilPrutokuV2;
    Nepojmenovane21 = z.Nepojmenovane21;
    memcpy(Nepojmenovane22, z.Nepojmenovane22, sizeof(Nepojmenovane22));
    memcpy(Blok1, z.Blok1, sizeof(Blok1));
    memcpy(Blok2, z.Blok2, sizeof(Blok2));
    memcpy(Nepojmenovane23, z.Nepojmenovane23, sizeof(Nepojmenovane23));
    HTKonstrukceV2 = z.HTKonstrukceV2;
    HTZeminaV2 = z.HTZeminaV2;
    Nepojmenovane24 = z.Nepojmenovane24;
    TridaHmotnosti = z.TridaHmotnosti;
    HodnotitJako = z.HodnotitJako;
    ZpusobVetrani = z.ZpusobVetrani;
    PlochaAE1 = z.PlochaAE1;
    DobaVytapeni = z.DobaVytapeni;
    UcinnostSdileniH = z.UcinnostSdileniH;
    UcinnostDistribuceH = z.UcinnostDistribuceH;
    UcinnostSdileniHVZT = z.UcinnostSdileniHVZT;
    UcinnostDistribuceHVZT = z.UcinnostDistribuceHVZT;
    JinyZisk = z.JinyZisk;
    JinyZiskPodil = z.JinyZiskPodil;
    PodilPrirozenehoVetrani = z.PodilPrirozenehoVetrani;
    VnitrniObjem = z.VnitrniObjem;
    N50V1 = z.N50V1;
    N50V2 = z.N50V2;
    VymenaVzduchu = z.VymenaVzduchu;
    JinyPozadavekVetrani = z.JinyPozadavekVetrani;
    ObjemFix = z.ObjemFix;
    PocetJednotek = z.PocetJednotek;
    DobaProvozuVZT = z.DobaProvozuVZT;
    VypocetVnitrnihoObjemu = z.VypocetVnitrnihoObjemu;
    SvetlaVyska = z.SvetlaVyska;
    Nepojmenovane25 = z.Nepojmenovane25;
    VymenaMimoProvozVZT = z.VymenaMimoProvozVZT;
    PodilProvozuVZT = z.PodilProvozuVZT;
    ZonaChlazena = z.ZonaChlazena;
    Nepojmenovane26 = z.Nepojmenovane26;
    DnyChlazeni = z.DnyChlazeni;
    UcinnostSdileniC = z.UcinnostSdileniC;
    UcinnostDistribuceC = z.UcinnostDistribuceC;
    PodilVZTChlazeni = z.PodilVZTChlazeni;
    PodilChlazeniVZT = z.PodilChlazeniVZT;
    PodilProvozuVZTChlazeni = z.PodilProvozuVZTChlazeni;
    UcinnostSdileniCVZT = z.UcinnostSdileniCVZT;
    UcinnostDistribuceCVZT = z.UcinnostDistribuceCVZT;
    BezZZT = z.BezZZT;
    PlochaAE2 = z.PlochaAE2;
    ZpusobVmech = z.ZpusobVmech;
    VmechJednotky = z.VmechJednotky;
    PodilChlazenehoObjemu = z.PodilChlazenehoObjemu;
    JinyZiskJenChlazeni = z.JinyZiskJenChlazeni;
    BezRegulaceOS = z.BezRegulaceOS;
    Profil2020 = z.Profil2020;
    PocetBytu = z.PocetBytu;
    PlochaKonstrukciRef1 = z.PlochaKonstrukciRef1;
    PlochaKonstrukciRef2 = z.PlochaKonstrukciRef2;
    HCelkemV2 = z.HCelkemV2;
    HCelkemZeminaV2 = z.HCelkemZeminaV2;
    HCelkemV1 = z.HCelkemV1;
    HCelkemZeminaV1 = z.HCelkemZeminaV1;
    HTKonstrukceV1 = z.HTKonstrukceV1;
    HTZeminaV1 = z.HTZeminaV1;
    CisloZapisujiciZony = 0;
    PrepinacReference = z.PrepinacReference;
    ReferencniFaktorJedna = z.ReferencniFaktorJedna;
    PrepinacStranky = z.PrepinacStranky;
    Dokument = z.Dokument;
    VynulujSumyOdSousednich();
}

CZonaENB::CZonaENB(const CZonaENB& z) : CRoot()
{
    NastavitVychozi();
    KopirujPole(z);
    for (int i = 0; i < z.Konstrukce.Array.Count; i++)
    {
        const CBaseKonstrukceENB* prvek = z.Konstrukce.Array.At(i);
        if (prvek == nullptr) continue;
        CBaseKonstrukceENB* kopie = nullptr;
        if (prvek->DejDruh() == 2)
        {
            const CVazbaENB* vazba = dynamic_cast<const CVazbaENB*>(prvek);
            if (vazba != nullptr) kopie = new CVazbaENB(*vazba);
        }
        else
            kopie = new CKonstrukceZonyENB(*prvek);
        if (kopie != nullptr && Konstrukce.Array.Add(kopie) < 0) delete kopie;
    }
}

CZonaENB::~CZonaENB()
{
    for (int i = Konstrukce.Array.Count - 1; i >= 0; i--) Konstrukce.Array.Delete(i);
}

CZakazkaENB* CZonaENB::DejDokument()
{
    if (Dokument == nullptr) Dokument = EnbDejZakazku();
    return Dokument;
}

void CZonaENB::VynulujSumyOdSousednich()
{
    for (double& s : SumyOdSousednich1) s = 0.0;
    for (double& s : SumyOdSousednich2) s = 0.0;
}

const ProfilUzivani* CZonaENB::DejProfil()
{
    CZakazkaENB* d = DejDokument();
    if (d == nullptr || d->TabulkaProfilu == nullptr || IndexProfilu < 0 || IndexProfilu >= KAPACITA_TABULKY_PROFILU)
        return nullptr;
    return &d->TabulkaProfilu[IndexProfilu];
}

// =======================================================================================
// Share lists

namespace {

// The entry of the source, appended (source, share, not used) when there is none.
CPodilNaZdroji* NajdiNeboPridej(CSeznamZonPodilu& seznam, int n, int podil)
{
    CPodilNaZdroji* p = seznam.Najdi(n);
    if (p != nullptr) return p;
    p = new CPodilNaZdroji(n, podil);
    if (seznam.Array.Add(p) < 0)
    {
        delete p;
        return nullptr;
    }
    return p;
}

int DejPodil(const CSeznamZonPodilu& seznam, int n, int j)
{
    const CPodilNaZdroji* p = seznam.Najdi(n);
    if (p == nullptr) return 0;
    return (j == 0 || p->Pouzit) ? p->Podil : 0;
}

int JePouzit(CSeznamZonPodilu& seznam, int n)
{
    const CPodilNaZdroji* p = seznam.Najdi(n);
    if (p != nullptr) return p->Pouzit;
    NajdiNeboPridej(seznam, n, 0);
    return 0;
}

void NastavPodil(CSeznamZonPodilu& seznam, int n, int podil)
{
    CPodilNaZdroji* p = seznam.Najdi(n);
    if (p != nullptr)
        p->Podil = podil;
    else
        NajdiNeboPridej(seznam, n, podil);
}

// 1 when an existing entry changed its use.
int NastavPouziti(CSeznamZonPodilu& seznam, int n, int u)
{
    CPodilNaZdroji* p = seznam.Najdi(n);
    if (p == nullptr)
    {
        if (u != 0)
        {
            p = NajdiNeboPridej(seznam, n, 0);
            if (p != nullptr) p->Pouzit = u;
        }
        return 0;
    }
    const int zmena = p->Pouzit != u;
    p->Pouzit = u;
    if (u == 0) p->Podil = 0;
    return zmena;
}

int Soucet(const CSeznamZonPodilu& seznam)
{
    int s = 0;
    for (int i = 0; i < seznam.Array.Count; i++)
        if (seznam.Array.At(i) != nullptr) s += seznam.Array.At(i)->Podil;
    return s;
}

}  // namespace

int CZonaENB::DejPodilChlazeni(int n, int j) const { return ZonaVyrazena ? 0 : DejPodil(PodilyChlazeni, n, j); }
int CZonaENB::DejPodilTepla(int n, int j) const { return DejPodil(PodilyTepla, n, j); }
int CZonaENB::JeChlazeniPouzito(int n) { return JePouzit(PodilyChlazeni, n); }
int CZonaENB::JeTeploPouzito(int n) { return JePouzit(PodilyTepla, n); }
int CZonaENB::JeTVPouzita(int n) { return JePouzit(PodilyTV, n); }
void CZonaENB::NastavPodilChlazeni(int n, int p) { NastavPodil(PodilyChlazeni, n, p); }
void CZonaENB::NastavPodilTepla(int n, int p) { NastavPodil(PodilyTepla, n, p); }
void CZonaENB::NastavPodilTV(int n, int p) { NastavPodil(PodilyTV, n, p); }
void CZonaENB::NastavPouzitiChlazeni(int n, int u) { NastavPouziti(PodilyChlazeni, n, u); }
void CZonaENB::NastavPouzitiTepla(int n, int u) { NastavPouziti(PodilyTepla, n, u); }

void CZonaENB::NastavPouzitiTV(int n, int u)
{
    if (NastavPouziti(PodilyTV, n, u))
    {
        CZakazkaENB* d = DejDokument();
        if (d != nullptr) d->Zmeneno = 1;
    }
}

int CZonaENB::SoucetPodiluChlazeni() const { return Soucet(PodilyChlazeni); }
int CZonaENB::SoucetPodiluTV() const { return Soucet(PodilyTV); }

int CZonaENB::SoucetPodiluTepla()
{
    if (JePomocna()) return 100;
    CZakazkaENB* d = DejDokument();
    if (d == nullptr) return 0;
    int s = 0;
    for (int i = 0; i < PodilyTepla.Array.Count; i++)
    {
        const CPodilNaZdroji* p = PodilyTepla.Array.At(i);
        if (p == nullptr || !p->Pouzit) continue;
        for (int j = 0; j < d->SeznamZdrojuTepla.Count; j++)
        {
            const CZdrojPrukazENB* z = d->SeznamZdrojuTepla.At(j);
            if (z != nullptr && z->Cislo == p->Zdroj)
            {
                s += p->Podil;
                break;
            }
        }
    }
    return s;
}

int CZonaENB::DejPouzitiTV(int n) const
{
    const CPodilNaZdroji* p = PodilyTV.Najdi(n);
    return p != nullptr ? p->Pouzit : 0;
}

// =======================================================================================
// Texts and parameter copy

const char* CZonaENB::DejNazev()
{
    if (Nazev[0] == 0) snprintf(Nazev, sizeof(Nazev), "Zóna %d", CisloZony);
    return Nazev;
}

const char* CZonaENB::DejDruhChlazeniText() const
{
    static const char* const texty[] = {"trvale chlazená více jak 12 hodin", "chlazená méně než 12 hodin", "nechlazená"};
    return DruhChlazeni >= 0 && DruhChlazeni <= 2 ? texty[DruhChlazeni] : "";
}

const char* CZonaENB::DejDruhVetraniText() const
{
    static const char* const texty[] = {"přirozené", "nucené", "hybridní"};
    return DruhVetrani >= 0 && DruhVetrani <= 2 ? texty[DruhVetrani] : "";
}

const char* CZonaENB::PopisZony(const ProfilUzivani* tabulka, const char* text, char* buffer, int velikost)
{
    if (buffer == nullptr || velikost <= 0) return "";
    if (text == nullptr) text = "";
    if (IndexProfilu < 0 || tabulka == nullptr || IndexProfilu >= KAPACITA_TABULKY_PROFILU)
        snprintf(buffer, (size_t)velikost, "%d - %s - -- - %s", CisloZony, Nazev, text);
    else
        snprintf(buffer, (size_t)velikost, "%d - %s - %s - %s", CisloZony, Nazev, tabulka[IndexProfilu].NazevProfilu, text);
    return buffer;
}

CString CZonaENB::PopisZony(const ProfilUzivani* tabulka, const char* text)
{
    char buffer[160];
    return CString(PopisZony(tabulka, text, buffer, sizeof(buffer)));
}

// Exactly what the zone parameters dialog edits; lists, sums and the other fields stay.
void CZonaENB::KopirujParametry(const CZonaENB& z)
{
    CisloZony = z.CisloZony;
    StrCpyN(Nazev, z.Nazev, 31);
    TypZony = z.TypZony;
    TeplotaVnitrni = z.TeplotaVnitrni;
    TeplotaChlazeni = z.TeplotaChlazeni;
    IndexProfilu = z.IndexProfilu;
    TridaKonstrukceNZ = z.TridaKonstrukceNZ;
    ObjemZony = z.ObjemZony;

    PodilVytapeniVZT = z.PodilVytapeniVZT;
    PodilVZTVytapeni = z.PodilVZTVytapeni;
    Nepojmenovane5[2] = z.Nepojmenovane5[2];
    UcinnostZZT = z.UcinnostZZT;
    VymenaPomocneZony = z.VymenaPomocneZony;
    ObjemPomocneZony = z.ObjemPomocneZony;
    PlochaZirizuz = z.PlochaZirizuz;

    Nepojmenovane24 = z.Nepojmenovane24;
    TridaHmotnosti = z.TridaHmotnosti;
    HodnotitJako = z.HodnotitJako;
    ZpusobVetrani = z.ZpusobVetrani;
    PlochaAE1 = z.PlochaAE1;
    PlochaAE2 = z.PlochaAE2;
    DobaVytapeni = z.DobaVytapeni;

    UcinnostSdileniH = z.UcinnostSdileniH;
    UcinnostDistribuceH = z.UcinnostDistribuceH;
    UcinnostSdileniHVZT = z.UcinnostSdileniHVZT;
    UcinnostDistribuceHVZT = z.UcinnostDistribuceHVZT;
    JinyZisk = z.JinyZisk;
    JinyZiskPodil = z.JinyZiskPodil;
    PodilPrirozenehoVetrani = z.PodilPrirozenehoVetrani;
    VnitrniObjem = z.VnitrniObjem;
    N50V1 = z.N50V1;
    N50V2 = z.N50V2;
    VymenaVzduchu = z.VymenaVzduchu;

    JinyPozadavekVetrani = z.JinyPozadavekVetrani;
    ObjemFix = z.ObjemFix;
    PocetJednotek = z.PocetJednotek;
    DobaProvozuVZT = z.DobaProvozuVZT;
    VypocetVnitrnihoObjemu = z.VypocetVnitrnihoObjemu;
    SvetlaVyska = z.SvetlaVyska;
    Nepojmenovane25 = z.Nepojmenovane25;
    VymenaMimoProvozVZT = z.VymenaMimoProvozVZT;
    PodilProvozuVZT = z.PodilProvozuVZT;
    ZonaChlazena = z.ZonaChlazena;
    DnyChlazeni = z.DnyChlazeni;
    UcinnostSdileniC = z.UcinnostSdileniC;
    UcinnostDistribuceC = z.UcinnostDistribuceC;
    PodilVZTChlazeni = z.PodilVZTChlazeni;

    PodilChlazeniVZT = z.PodilChlazeniVZT;
    PodilProvozuVZTChlazeni = z.PodilProvozuVZTChlazeni;
    UcinnostSdileniCVZT = z.UcinnostSdileniCVZT;
    UcinnostDistribuceCVZT = z.UcinnostDistribuceCVZT;

    BezZZT = z.BezZZT;
    ZpusobVmech = z.ZpusobVmech;
    VmechJednotky = z.VmechJednotky;
    PodilChlazenehoObjemu = z.PodilChlazenehoObjemu;
    JinyZiskJenChlazeni = z.JinyZiskJenChlazeni;
    BezRegulaceOS = z.BezRegulaceOS;
    Profil2020 = z.Profil2020;
    PocetBytu = z.PocetBytu;
}

// =======================================================================================
// CSeznamZonENB

CZonaENB* CSeznamZonENB::DejZonu(int cislo) const
{
    for (int i = 0; i < Count; i++)
    {
        CZonaENB* z = At(i);
        if (z != nullptr && z->CisloZony == cislo) return z;
    }
    return nullptr;
}

int CSeznamZonENB::DejIndexZony(int cislo) const
{
    for (int i = 0; i < Count; i++)
        if (At(i) != nullptr && At(i)->CisloZony == cislo) return i;
    return -1;
}

CZonaENB* CSeznamZonENB::DejNeboVytvorZonu(int cislo)
{
    CZonaENB* z = DejZonu(cislo);
    if (z != nullptr) return z;
    z = new CZonaENB(cislo);
    if (Add(z) < 0)
    {
        delete z;
        return nullptr;
    }
    return z;
}

CZonaENB* CSeznamZonENB::DejPrvniHodnocenouZonu() const
{
    for (int i = 0; i < Count; i++)
        if (At(i) != nullptr && At(i)->TypZony == TYP_ZONY_POSUZOVANA) return At(i);
    return nullptr;
}

void CSeznamZonENB::NastavPrepinacReference(int hodnota)
{
    for (int i = 0; i < Count; i++)
        if (At(i) != nullptr) At(i)->PrepinacReference = hodnota;
}

void CSeznamZonENB::VynulujSumyOdSousednich()
{
    for (int i = 0; i < Count; i++)
        if (At(i) != nullptr) At(i)->VynulujSumyOdSousednich();
}

int CSeznamZonENB::JeProfilPouzit(int profil) const
{
    for (int i = 0; i < Count; i++)
        if (At(i) != nullptr && At(i)->IndexProfilu == profil) return 1;
    return 0;
}

void CSeznamZonENB::PosunProfily(int novyIndex, int staryIndex)
{
    for (int i = 0; i < Count; i++)
        if (At(i) != nullptr && At(i)->IndexProfilu >= staryIndex) At(i)->IndexProfilu += novyIndex - staryIndex;
}

int CSeznamZonENB::OdstranProfil(int profil)
{
    if (profil >= 48)
        for (int i = 0; i < Count; i++)
            if (At(i) != nullptr && At(i)->IndexProfilu > profil) At(i)->IndexProfilu--;
    return Count;
}

void CSeznamZonENB::AktualizujRedukovanePlochy(int pravidla)
{
    VynulujSumyOdSousednich();
    for (int i = 0; i < Count; i++)
        if (At(i) != nullptr) At(i)->AktualizujRedukovanouPlochu(pravidla);
}

void CSeznamZonENB::PrepocitejBZUekv(int varianta)
{
    for (int i = 0; i < Count; i++)
        if (At(i) != nullptr) At(i)->PrepocitejB(varianta);
}

double CSeznamZonENB::DejPlochuAE(int varianta2) const
{
    double s = 0.0;
    for (int i = 0; i < Count; i++)
    {
        const CZonaENB* z = At(i);
        if (z != nullptr && z->TypZony == TYP_ZONY_POSUZOVANA) s += varianta2 ? z->PlochaAE2 : z->PlochaAE1;
    }
    return s;
}

double CSeznamZonENB::DejPrumernouTeplotu() const
{
    double sv = 0.0, stv = 0.0;
    for (int i = 0; i < Count; i++)
    {
        const CZonaENB* z = At(i);
        if (z == nullptr || z->TypZony != TYP_ZONY_POSUZOVANA) continue;
        sv += z->VnitrniObjem;
        stv += z->TeplotaVnitrni * z->VnitrniObjem;
    }
    return sv > 0.0 ? stv / sv : 0.0;
}

int CSeznamZonENB::ZkontrolujHodnoceni(const CZonaENB* upravovana, int jenNovaBudova) const
{
    if (Count == 0) return 1;
    int nb = 0, zdb = 0, ss = 0;
    for (int i = 0; i < Count; i++)
    {
        const CZonaENB* z = At(i);
        if (z == nullptr || z->TypZony != TYP_ZONY_POSUZOVANA) continue;
        int h = z->HodnotitJako;
        if (upravovana != nullptr && upravovana->CisloZony == z->CisloZony) h = upravovana->HodnotitJako;
        if (h == 0 || h == 1)
            nb++;
        else if (h == 2 || h == 3)
            zdb++;
        else if (h == 4 || h == 5)
            ss++;
    }
    if (jenNovaBudova) return nb > 0 && zdb == 0 && ss == 0;
    return (nb > 0 && zdb == 0 && ss == 0) || (zdb > 0 && nb == 0 && ss == 0) || (ss > 0 && nb == 0 && zdb == 0);
}

int CSeznamZonENB::DejKategoriiProfilu(CZonaENB* zona) const
{
    const ProfilUzivani* p = zona != nullptr ? zona->DejProfil() : nullptr;
    if (p == nullptr) return 2;
    if (strncmp(p->NazevProfilu, "RD", 2) == 0) return 0;
    if (strncmp(p->NazevProfilu, "BD", 2) == 0) return 1;
    return 2;
}

int CSeznamZonENB::SoucetPodiluNaZdrojiTepla(int n) const
{
    int s = 0;
    for (int i = 0; i < Count; i++)
    {
        const CZonaENB* z = At(i);
        if (z != nullptr && z->TypZony == TYP_ZONY_POSUZOVANA) s += z->PodilyTepla.SoucetPodiluZdroje(n);
    }
    return s;
}

void CSeznamZonENB::OdpojZdrojChlazeni(int zdroj)
{
    for (int i = 0; i < Count; i++)
    {
        CZonaENB* z = At(i);
        if (z == nullptr) continue;
        z->JeChlazeniPouzito(zdroj);
        z->NastavPouzitiChlazeni(zdroj, 0);
    }
}

void CSeznamZonENB::OdpojZdrojTepla(int zdroj)
{
    for (int i = 0; i < Count; i++)
    {
        CZonaENB* z = At(i);
        if (z != nullptr && z->PodilyTepla.Najdi(zdroj) != nullptr) z->NastavPouzitiTepla(zdroj, 0);
    }
}

int CSeznamZonENB::PocetPosuzovanychZon() const
{
    int n = 0;
    for (int i = 0; i < Count; i++)
        if (At(i) != nullptr && At(i)->TypZony == TYP_ZONY_POSUZOVANA) n++;
    return n;
}

CZonaENB* CSeznamZonENB::DejPosuzovanouZonu(int index) const
{
    int n = 0;
    for (int i = 0; i < Count; i++)
    {
        CZonaENB* z = At(i);
        if (z == nullptr || z->TypZony != TYP_ZONY_POSUZOVANA) continue;
        if (n == index) return z;
        n++;
    }
    return nullptr;
}

int CSeznamZonENB::PrvniZonaBezProfilu() const
{
    for (int i = 0; i < Count; i++)
    {
        const CZonaENB* z = At(i);
        if (z != nullptr && z->TypZony == TYP_ZONY_POSUZOVANA && z->IndexProfilu < 0) return z->CisloZony;
    }
    return -1;
}
