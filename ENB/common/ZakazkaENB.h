// The host's job document of the certificate libraries, as the libraries see it.
//
// The job document belongs to the host program that loads the certificate library and the
// envelope-label library: the host builds it, saves it in its own files and frees it; the
// libraries reach it through a zone's `Dokument` or by asking the host (UM_DEJ_ZAKAZKU). This
// header declares it once, with every member the libraries read or write, for the certificate
// library, the envelope-label library and the host stand-in alike. It lives in ENB/common
// because it is neither library's own: both libraries and the stand-in include it.
//
// Besides the document it declares what the host owns behind it: its construction and link
// definitions (`CDefKonstrukce`), the list of construction types, the parameter block it hands
// to the certificate window, and the part of a source record the zones read.
#pragma once

#include <stddef.h>
#include <string.h>

#include "array.h"
#include "commdef.h"

#include "KlimaDataENB.h"
#include "ProfilUzivani.h"
#include "ZonaENB.h"

// ---------------------------------------------------------------------------------------
// Host messages (to the host's main window)

enum
{
    UM_DEJ_ZAKAZKU = 50304,     // answer: the job document
    UM_VERZE_VYPOCTU = 50323,   // answer: the calculation-rules version (int)
    UM_EXPORT_DAT = 50329,      // lParam: the export record
    UM_OKNO_ZAVRENO = 50585,    // the certificate window was closed
};

// ---------------------------------------------------------------------------------------
// Construction and link definitions of the host job

// Window record of a definition: the frame share in per cent.
struct COknoDefENB
{
    double PodilRamu;
};

// Record shown as the variant-2 description of a definition.
struct CKonstrukceV2DefENB
{
    char Oznaceni[10];
};

// A construction or link definition of the host job. The elements of the zones take their
// U, psi, frame and glazing data from it; they never own it. The order of the virtual
// operations is the host's. This is the stand-in's form: every answer is a field the host
// fills.
class CDefKonstrukce
{
public:
    char Oznaceni[10];        // designation, read directly by the dialogs
    int PocetPouziti;         // zone constructions that refer to the definition
    int RozmeryZnamy;         // the definition carries its own dimensions
    int DruhObjektu;          // 1 construction, 2 a construction given by its length, else a link
    int Druh;                 // 1 carrying construction, 2 fill set into the preceding one
    int Kod;                  // host's construction code 0..12; 10 and 11 keep the pieces on the element
    double Rozmer[4];         // x V1, y V1, x V2, y V2
    int HraniceZony;
    double UAktualni, UV1, UZadane, UV2, UAlternativni, UN20, Urec20;
    double VelicinaA, VelicinaB, VelicinaC;
    double UgV1, UfV1, UgV2, UfV2, GV1, GV2;
    int SVT;
    int PriznakPozadavku;
    COknoDefENB* Okno;
    COknoDefENB* OknoV1;
    COknoDefENB* OknoV2;
    CKonstrukceV2DefENB* KonstrukceV2;
    int UekvZadano[2];        // the definition gives an equivalent U for variant 1 / 2
    double Uekv[2];
    int UNekvZadano;          // ground data: flag and value
    double UNekv;
    char PopisV1[64];
    char PopisV2[64];
    // Area statistics of the job: the code of the construction type, whether its areas count
    // and whether they are of the second kind.
    int KodTypu;
    int ZapocitatPlochu;
    int DruhB;

    CDefKonstrukce()
    {
        memset(Oznaceni, 0, sizeof(Oznaceni));
        PocetPouziti = 0;
        RozmeryZnamy = 0;
        DruhObjektu = 1;
        Druh = 1;
        Kod = 0;
        for (double& r : Rozmer) r = 0.0;
        HraniceZony = 1;
        UAktualni = UV1 = UZadane = UV2 = UAlternativni = UN20 = Urec20 = 0.0;
        VelicinaA = VelicinaB = VelicinaC = 0.0;
        UgV1 = UfV1 = UgV2 = UfV2 = GV1 = GV2 = 0.0;
        SVT = 0;
        PriznakPozadavku = 0;
        Okno = OknoV1 = OknoV2 = nullptr;
        KonstrukceV2 = nullptr;
        UekvZadano[0] = UekvZadano[1] = 0;
        Uekv[0] = Uekv[1] = 0.0;
        UNekvZadano = 0;
        UNekv = 0.0;
        PopisV1[0] = PopisV2[0] = 0;
        KodTypu = 0;
        ZapocitatPlochu = 1;
        DruhB = 0;
    }
    virtual ~CDefKonstrukce() {}

    virtual int DejDruhObjektu() const { return DruhObjektu; }
    virtual int DejDruh() const { return Druh; }
    virtual int DejKod() const { return Kod; }
    virtual double DejRozmer1() const { return Rozmer[0]; }
    virtual double DejRozmer2() const { return Rozmer[1]; }
    virtual double DejRozmer3() const { return Rozmer[2]; }
    virtual double DejRozmer4() const { return Rozmer[3]; }
    virtual const char* DejOznaceni() const { return Oznaceni; }
    virtual int JeHraniceZony() const { return HraniceZony; }
    virtual double DejUAktualni() const { return UAktualni; }
    virtual double DejUV1() const { return UV1; }
    virtual const COknoDefENB* DejOkno() const { return Okno; }
    virtual const COknoDefENB* DejOknoV2() const { return OknoV2; }
    virtual const COknoDefENB* DejOknoV1() const { return OknoV1; }
    virtual const CKonstrukceV2DefENB* DejKonstrukciV2() const { return KonstrukceV2; }
    virtual double DejUZadane() const { return UZadane; }
    virtual double DejUV2() const { return UV2; }
    virtual double DejUAlternativni() const { return UAlternativni; }
    virtual int MaKonstrukciV2() const { return KonstrukceV2 != nullptr; }
    virtual double DejUN20() const { return UN20; }
    virtual double DejVelicinuA() const { return VelicinaA; }
    virtual double DejVelicinuB() const { return VelicinaB; }
    virtual double DejUgV1() const { return UgV1; }
    virtual double DejUfV1() const { return UfV1; }
    virtual double DejUgV2() const { return UgV2; }
    virtual double DejUfV2() const { return UfV2; }
    virtual int DejSVT() const { return SVT; }
    virtual double DejVelicinuC() const { return VelicinaC; }
    virtual double DejGV1() const { return GV1; }
    virtual double DejGV2() const { return GV2; }
    virtual double DejUrec20() const { return Urec20; }
    virtual int DejPriznakPozadavku() const { return PriznakPozadavku; }
    virtual const char* DejPopisV1() const { return PopisV1; }
    virtual const char* DejPopisV2() const { return PopisV2; }
    // Nonzero when the definition gives an equivalent U for the variant (0 or 1); the value
    // goes to *hodnota.
    virtual int DejUekv(double* hodnota, int varianta) const
    {
        int v = varianta != 0 ? 1 : 0;
        if (!UekvZadano[v]) return 0;
        if (hodnota != nullptr) *hodnota = Uekv[v];
        return 1;
    }

    CDefKonstrukce(const CDefKonstrukce&) = delete;
    CDefKonstrukce& operator=(const CDefKonstrukce&) = delete;
};

// The host job's list of construction types (definitions), owning.
class CSeznamTypuKonstrukci : public TIndirectArray<CDefKonstrukce>
{
public:
    CSeznamTypuKonstrukci() : TIndirectArray<CDefKonstrukce>(10, 5, 1) {}
    // The first type whose designation equals the text exactly; null when none.
    CDefKonstrukce* DejTyp(const char* nazev) const
    {
        if (nazev == nullptr) return nullptr;
        for (int i = 0; i < Count; i++)
        {
            CDefKonstrukce* t = At(i);
            if (t != nullptr && strcmp(t->DejOznaceni(), nazev) == 0) return t;
        }
        return nullptr;
    }
};

// ---------------------------------------------------------------------------------------
// Source records

// What the zones read of a heat or cooling source record: its number, which the zones' share
// entries name. The source records of the technical systems derive from it.
class CZdrojPrukazENB : public CRoot
{
public:
    int Cislo;
    explicit CZdrojPrukazENB(int cislo) : Cislo(cislo) {}
};

// ---------------------------------------------------------------------------------------
// The host's parameter block (88 bytes) handed to the certificate window

class CZakazkaENB;

struct structParametryDll
{
    int Rezerva0;                 // 0
    const char* Slozka;           // 4: the host's folder text
    int Rezerva8[10];             // 8..47
    CZakazkaENB* Zakazka;         // 48: the job document
    int Rezerva52[2];             // 52..59
    int Varianta;                 // 60: 0 variant 1, 1 variant 2
    int Rezerva64[4];             // 64..79
    int HodnotaKatalogu;          // 80: handed on to the collector catalogue
    int Rezerva84;                // 84
};
static_assert(sizeof(structParametryDll) == 88, "the host block has 88 bytes");
static_assert(offsetof(structParametryDll, Zakazka) == 48, "job document at offset 48");
static_assert(offsetof(structParametryDll, Varianta) == 60, "variant at offset 60");
static_assert(offsetof(structParametryDll, HodnotaKatalogu) == 80, "catalogue value at offset 80");

// ---------------------------------------------------------------------------------------
// The job document

class CZakazkaENB
{
public:
    int TetaE;                          // design exterior temperature of the host job [°C]
    int VariantaVypoctu;                // 0..7, shown as "VV" + value + 2
    int AktivniVarianta;                // 0 variant 1, otherwise variant 2
    char ZnakVarianty;
    int Zmeneno;                        // the job's modified flag
    int VypocetNZEB;
    int VypocetNZU;
    int Hodnoceni2015;
    int HodnotitPodle6c;
    int PozadavkyNevyzadovany;
    int NovyStav;
    int ObaStavy;
    int NZUProBytoveDomy;
    int DruhBudovyZadani;               // 0 "Polyfunkční" .. 9 "Ostatní"
    int DruhBudovy;                     // written by the evaluation page
    int ZmenaBudovy;                    // 0 new building, 1 change of a completed building
    int NeniNovaBudova;
    int TemerNulovaBudova;
    int RokNZU;                         // 0..3 for 2013..2016
    char CisloZadosti[255];
    char NazevSouboru[260];
    double SoucinitelZatizeniVetrem;    // e of the infiltration formula
    double SoucinitelZatizeniVetremF;   // f (15.0 or 20.0)
    int PouziteEnergonositele[16];
    double PlochyZateplenychKonstrukci[2][5];
    double PlochyKategorii[10];
    int KategorieBudovy;                // profile kind filter of the zone dialogs

    // Technical systems (owning lists; their records come with the technical systems).
    TIndirectArray<CZdrojPrukazENB> SeznamZdrojuTepla;
    TIndirectArray<CZdrojPrukazENB> SeznamZdrojuChladu;
    TIndirectArray<CRoot> SeznamSystemuTV;
    TIndirectArray<CRoot> SeznamCerpadel;
    TIndirectArray<CRoot> SeznamVentilatoru;
    TIndirectArray<CRoot> SeznamOstatnichPrvku;
    TIndirectArray<CRoot> SeznamKolektoru;
    TIndirectArray<CRoot> SeznamOsvetleni;
    TIndirectArray<CRoot> SeznamFotovoltaiky;
    TIndirectArray<CRoot> SeznamKogenerace;

    // The certificate's zones.
    CSeznamZonENB SeznamZon;

    // Monthly climate data ("T" and the irradiation per orientation and tilt).
    CSeznamRadku KlimaData;
    // The collector climate data (owned); none until the building page creates and reads it.
    CKlimaDataProKolektorTNI* KlimaDataKolektoru;

    // Zone-use profiles: the working table (not owned: the building page builds it), the
    // number of standard rows the zones' profile numbers assume, and the user profiles.
    ProfilUzivani* TabulkaProfilu;
    int PocetStandardnichProfilu;
    CSeznamUzivatelskychProfilu UzivatelskeProfily;

    // Construction types (definitions) and link definitions of the host job.
    CSeznamTypuKonstrukci SeznamTypuKonstrukci;
    CSeznamTypuKonstrukci SeznamDefinicVazeb;

    int VariantaPoslednihoPrepoctu;     // AktivniVarianta at the end of the last recomputation
    int PriznakEnergieOkoliChlazeni;

    CZakazkaENB()
        : SeznamZdrojuTepla(5, 5, 1), SeznamZdrojuChladu(5, 5, 1), SeznamSystemuTV(5, 5, 1), SeznamCerpadel(5, 5, 1),
          SeznamVentilatoru(5, 5, 1), SeznamOstatnichPrvku(5, 5, 1), SeznamKolektoru(5, 5, 1), SeznamOsvetleni(5, 5, 1),
          SeznamFotovoltaiky(5, 5, 1), SeznamKogenerace(5, 5, 1)
    {
        TetaE = -12;
        VariantaVypoctu = 7;
        AktivniVarianta = 0;
        ZnakVarianty = 'B';
        Zmeneno = 0;
        VypocetNZEB = VypocetNZU = Hodnoceni2015 = HodnotitPodle6c = PozadavkyNevyzadovany = 0;
        NovyStav = ObaStavy = NZUProBytoveDomy = 0;
        DruhBudovyZadani = DruhBudovy = ZmenaBudovy = NeniNovaBudova = TemerNulovaBudova = 0;
        RokNZU = 0;
        CisloZadosti[0] = 0;
        NazevSouboru[0] = 0;
        SoucinitelZatizeniVetrem = 0.02;
        SoucinitelZatizeniVetremF = 15.0;
        for (int& p : PouziteEnergonositele) p = 0;
        for (auto& r : PlochyZateplenychKonstrukci)
            for (double& p : r) p = 0.0;
        for (double& p : PlochyKategorii) p = 0.0;
        KategorieBudovy = 0;
        TabulkaProfilu = nullptr;
        PocetStandardnichProfilu = POCET_STANDARDNICH_PROFILU;
        VariantaPoslednihoPrepoctu = 0;
        PriznakEnergieOkoliChlazeni = 0;
        KlimaDataKolektoru = nullptr;
    }
    ~CZakazkaENB() { delete KlimaDataKolektoru; }

    // 1 when the zones' evaluation categories belong together (see
    // CSeznamZonENB::ZkontrolujHodnoceni); `upravovana` counts with its own category in place
    // of the stored zone of its number.
    int ZkontrolujHodnoceniZon(const CZonaENB* upravovana) const
    {
        return SeznamZon.ZkontrolujHodnoceni(upravovana, VypocetNZEB);
    }

    // The building-boundary constructions of the evaluated zones (constructions not internal to
    // the building; links left out), in zone order.
    void DejKonstrukceObalky(CSeznamKonstrukciRZ& seznam, int priznak) const;
    // Fills the list with the areas per construction type and the job's PlochyKategorii.
    void SectiPlochyKonstrukci(CSeznamKPloch& seznam);
    // Writes the ten category sums, cut to one decimal, into the export record: the pair
    // (A, B) of category c at byte offset 712 + 16·c.
    void ExportujPlochy(unsigned char* zaznam) const;

    CZakazkaENB(const CZakazkaENB&) = delete;
    CZakazkaENB& operator=(const CZakazkaENB&) = delete;
};
