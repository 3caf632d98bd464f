// The job object: owner of the whole network model of one job, and the job interface through
// which the drawing library and the pages work on it.
//
// Sources: Uloha.cpp (data, construction, reset, copy and the small interface operations),
// UlohaHledani.cpp (look-ups and list builders), UlohaLink.cpp (re-linking), UlohaKontroly.cpp
// (checks before and after the calculation), UlohaMaterial.cpp (material totals, special
// fittings, distributor assemblies and outlets), UlohaSluzby.cpp (file name, design
// temperatures, queries and the other small services), UlohaSpotrebice.cpp (consumers and
// rooms), UlohaDuplikace.cpp (branch duplication with its rooms), UlohaExport.cpp (radiator
// export), UlohaDialogy.cpp (dialog operations and removals), Podlahovka.cpp (floor-heating
// engine), UlohaVypocet.cpp (whole-job and iterating calculation), UlohaFixM.cpp (Fix M pass),
// UlohaNovaVetev.cpp (new branch), UlohaUndo.cpp (undo and redo), UlohaNactena.cpp (processing
// after reading).
#pragma once

#include "AbstractModel.h"
#include "DataTalvek.h"
#include "HydrOkruh.h"
#include "KUPdl.h"
#include "KUTelesa.h"
#include "KUZak.h"
#include "KUZakKontejner.h"
#include "PasivniPrvek.h"
#include "Podlazi.h"
#include "Pripojka.h"
#include "Registrace.h"
#include "Smycka.h"
#include "Spotrebic.h"
#include "Usek.h"
#include "Vetev.h"
#include "Vyrobek.h"
#include "commdef.h"
#include "vzhledstranky.h"

struct XTeleso;
class CImportV9;
class CProvozniSkupinaV9;
class CMistnostV9;

// The plan tables the drawing library asks for (kinds 1 to 11). Each kind has its builder,
// its destroyer and its item function; the drawing-table code installs them, a kind without
// them builds nothing.
struct structTabulkaVykresu
{
    int (*Vytvor)(int druh, int parametr);
    void (*Zrus)(int druh);
};
enum
{
    POCET_DRUHU_TABULEK = 11
};
void NastavTabulkuVykresu(int druh, const structTabulkaVykresu& tabulka);
typedef int (*PolozkaTabulkyVykresu)(int tabulka, int radek, int sloupec, int regulace, unsigned* priznaky,
                                     double* realne, int* cele, CString* text);
PolozkaTabulkyVykresu NastavPolozkuTabulkyVykresu(PolozkaTabulkyVykresu funkce);

// The record of the choice of a room or a radiator among the job's rooms (dialog 132): the
// rooms, the text that preselects, the title and the mode (1 radiators, 0 rooms); after OK
// the chosen room or radiator, or none.
enum
{
    IDD_TELESA_TALVEK = 132,
    IDD_LIST_BOX = 222,
    IDD_PARTNER_VENT = 290,
    IDD_USEKY_VYBRANE_VKR = 300,
    IDD_SPOJENI_USEKU = 362,
    IDD_OZNAMENI_CHB = 365,
    IDD_INFO = 373,
};

// The record of a notice with a do-not-show-again check box (dialogs 365 and 373).
struct structOznameni
{
    CString Text;
    int Nezobrazovat; // out: the box was ticked
};

// A row of the temperature check (dialog 146): who holds the temperatures, its designation,
// tw1 (°C) and dt (K).
struct structRadekTeplot
{
    char Nazev[51];
    char Oznaceni[51];
    double tw1, dt;
};
// The process-wide rows the temperature check shows; owning, empty between two checks.
extern TIndirectArray<structRadekTeplot> RadkyTeplot;
// The record of the temperature check (dialog 146): the rows; after OK the choice (0: the
// job's tw1 and dt go into every group, radiator and branch).
struct structKontrolaTeplot
{
    TIndirectArray<structRadekTeplot>* Radky;
    int Volba;
};
enum
{
    IDD_TEPLOTY = 146,
};

// The record of the partner-valve question (dialog 290): up to nine lines of FlexWrite text
// (empty lines are not shown); in its information form only a close button. IDYES accepts.
struct structPartnerskyVentil
{
    CString Radky[9];
    int Informace;
};

// The record of the list dialog (dialog 222) used as a plain list of text lines under a title.
struct structSeznamTextu
{
    CString Titulek;
    TIndirectArray<CString> Radky;
    structSeznamTextu() : Radky(4, 4, 1) {}
};

// The record of the section-merging dialog (dialog 362): the two sections to be joined.
struct structSpojeniUseku
{
    CUsek* Usek;
    CUsek* Druhy;
};
struct structVyberTelesaTalvek
{
    CDataTalvek* Data;
    const char* Text;
    const char* Titulek;
    int Telesa;
    void* Vysledek;
};

// A distributor assembly as a plain record (slots 49 and 50): its identifier, second number,
// name and components. The list that holds these records owns them.
struct structKomponent
{
    int Cislo; // the component's first number
    int ModelID;
    int PolozkaID;
    int Pocet; // pieces in the assembly
    CString ObjCislo, Popis, Typ, Rozmer, Znacka;
    int CisloD;
    double RealE;
    int Mena;
    double Cena;
    structKomponent()
        : Cislo(0), ModelID(0), PolozkaID(0), Pocet(0), CisloD(0), RealE(0.0), Mena(0), Cena(0.0)
    {
    }
};
struct structSestavaRoz
{
    int Id;
    int Cislo;
    CString Nazev;
    TDirectArray<structKomponent*> Komponenty;
    structSestavaRoz() : Id(0), Cislo(0), Komponenty(4, 4) {}
    ~structSestavaRoz()
    {
        for (int i = 0; i < Komponenty.Count; i++)
            delete Komponenty.At(i);
    }
    structSestavaRoz(const structSestavaRoz&) = delete;
    structSestavaRoz& operator=(const structSestavaRoz&) = delete;
};
// One row of the list of distributor outlets: a heading row of a distributor (kind 0) or one
// of its outlets (kind 1) with the outlet's hydraulic results.
struct structVyvodRozdelovace
{
    int Druh;
    CString Popis;
    int CisloVyvodu;
    int CisloUseku;
    CString Ventil;      // type designation of the outlet's valve
    double kvVentilu;    // m³/h
    int dpVentilu;       // Pa
    CString Trubka;      // type name of the outlet's pipe
    int DN;
    double M;            // kg/h
    double w;            // m/s
    double tVstup;       // °C; the no-value when not known
    double Spad;         // K; the no-value when not known
    int dpVyvodu;        // Pa
    structVyvodRozdelovace()
        : Druh(0), CisloVyvodu(0), CisloUseku(0), kvVentilu(0.0), dpVentilu(0), DN(0), M(0.0), w(0.0),
          tVstup(NoValue), Spad(NoValue), dpVyvodu(0)
    {
    }
};
struct CVyvodRozdelovace;
class CUloha;
// The drawing table's outlet rows made from the job's list (its source when none other is
// installed).
void NaplnVyvodyRozdelovacu(CUloha* uloha, TIndirectArray<CVyvodRozdelovace>& seznam);

// The process-wide list of assembly records that slot 49 fills; it owns its records.
extern TDirectArray<void*> ZaznamySestav;
void VyprazdniZaznamySestav();

// ---- Records of the dialogs that the job's services open by template id ----
class CUloha;
enum
{
    IDD_DUPL_VETEV = 175,          // "Duplikovat větev"
    IDD_FORMAT_KOTOVANI = 305,     // "Formát kóty": an int, the insulation label format 0 to 2
    IDD_PRIPOJKY_VKR = 306,        // "Přípojky"
    IDD_MISTNOSTI_PUDORYSU = 363,  // "Výběr místností pro půdorys"
    IDD_TEPLOTY_PS = 364,          // "Teploty provozní skupiny": int[3] ambient, supply, difference
    IDD_HLEDANE_DN = 192,          // "Hledané DN"
    IDD_USEKY_VYBRANE2_VKR = 316   // "Vybrané úseky": the marked sections by branch
};
// The list dialog (dialog 222) as a choice: the title and lines of the plain list, the item
// behind each line, the choose button ("&Vyber") offered and the preselected line; after OK
// the item of the chosen line, or none.
struct structVyberZeSeznamu : structSeznamTextu
{
    TDirectArray<void*> Polozky;
    int Vyber;
    int Radek;
    void* Vysledek;
    structVyberZeSeznamu() : Polozky(4, 4), Vyber(1), Radek(0), Vysledek(nullptr) {}
};
// The pipe size sought: after OK the chosen size row (or none) and the comparison (0 "=",
// 1 ">=", 2 "<=").
struct structHledaneDN
{
    CUloha* Uloha;
    CDNTrubky* Vysledek;
    int Porovnani;
};
// The branch to duplicate; after OK the increment of the room and consumer numbers.
struct structDuplikaceVetve
{
    int Cislo;
    char Pismeno;
    int Prirustek;
};
// The section, the preselection mode (1 the last choice, 0 the first item) and the last chosen
// code; after OK the chosen connection (none: the connection is removed), the mode and the
// last choice.
struct structVyberPripojky
{
    CUsek* Usek;
    int Rezim;
    char Posledni;
    CPripojka* Vysledek;
};
// The rooms and the caller's three values (mode 2: every room, else only rooms without the
// plan mark); after OK the room of the selected row, or none.
struct structVyberMistnostiPudorysu
{
    CDataTalvek* Data;
    int A, B, C;
    CMistnost* Vysledek;
};
// Tests: the connection dialog's memory back to its start (preselect the first item, no last
// choice).
void Uloha_ZapomenVyberPripojky();

class CUloha : public CAbstractUloha
{
public:
    enum
    {
        ClassID = 14000
    };
    enum
    {
        PocetTisku = 19,
        PocetDalsichTisku = 6
    };

    CUloha();
    CUloha(const CUloha& zdroj);
    ~CUloha() override;
    // The whole-job copy: a reset, then copies of everything the job owns.
    CUloha& operator=(const CUloha& zdroj);

    WORD GetClassID() const override { return ClassID; }

    // Back to a new, empty job with the program's current defaults.
    void Inicializuj();
    // Hands the job's current settings to the defaults of new branches; the shell calls it for
    // the program's job when the settings change (the branches keep defaults of their own
    // until then).
    void PredejVychoziVetvi() const;

    // The job record (UlohaZaznam.cpp). UlozZaznam writes the newest layout; Nacti reads a
    // stored version (40 to 50, 80 to 86) into a job in its initial state and leaves the job
    // reset when the read fails; CtiHlavicku reads only the head, for the file preview. The
    // registered Load and Store keep an empty body until every object of the record has a
    // stored form (the hydraulic circuit and the expansion vessel have none yet).
    BOOL UlozZaznam(CIdStream& stream) const;
    BOOL Nacti(CIdStream& stream, int verze);
    BOOL CtiHlavicku(CIdStream& stream);
    BOOL Load(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;
    // Items 1 to 104 of the newest record alone.
    BOOL UlozPolozky(CIdStream& stream) const;

    // ---- Header texts (stored) ----
    CString CADID;
    CString CisloZakazky;
    CString DalsiUdaj;
    CString Stavba;
    CString Misto;
    CString Projektant;
    CString Investor;
    CString Datum;
    CString Poznamka;
    char ArchivniJmeno[260]; // full file name; "BezJmena" for a new job; not stored
    char VerzeZalozeni[30];
    char VerzeUlozeni[50];
    CString DoplnkovyText;

    // ---- State ----
    int Zmeneno;           // changed since the last save
    int ZmenenoProVypocet; // changed since the last calculation
    int OtevrenaZeZalohy;  // opened from a backup file
    int NactenaVerze;      // stored version read last; 2147483647 for a new job

    // ---- Calculation parameters ----
    int VypocetOchlazovani;
    int TkusySoucinitelOdporu;
    int NastavitVentilRefSpotrebice;
    int NastavitPartnerskyVentil;
    int XpVentilu138a158;
    int dpVentilRefSpotrebice; // Pa
    int dpPartnerskyVentil;    // Pa
    int Priznaky;              // 128 "Fix M", 1 VERIZE editing, 2 faulty drawing data
    int RezimVypoctu;          // 0 heating, 1 cooling
    int BytoveStaniceVyrobce;  // -1 none
    int d1, d2;                // mm
    double w1, w2;             // m/s
    double u;
    double U; // W/(m2.K)
    int UrceniDN;
    double lambda0;        // W/(m.K)
    double wMax;           // m/s
    double RMax;           // Pa/m
    double wLim;           // m/s
    int HodnoceniQssQsp;   // %
    int HodnoceniOdchylka; // %
    int ZuzeniLisovanychSpoju;
    int MetodaIzolace;
    int UlozeniPotrubi;
    double tw1, dt, to;                         // heating: °C, K, °C
    double tw1Chlazeni, dtChlazeni, toChlazeni; // cooling
    double tStredni;                            // mean radiator temperature, °C
    double tr, sigma, tpm, td;                  // floor loops, heating
    double trChlazeni, sigmaChlazeni, tpmChlazeni, tdChlazeni;
    int StredniTeplotaTelesa;
    int ZapocitatQu;
    int BytoveStanice;
    int UzivatelskeCisloMistnosti;
    int Zobrazovat3RP;

    // Defaults of new surface panel systems: supply temperature, drop, room temperature for
    // heating and for cooling, and a height (m); not stored.
    double tw1Panelu, dtPanelu, tiPanelu;
    double tw1PaneluChlazeni, dtPaneluChlazeni, tiPaneluChlazeni;
    double VyskaPanelu;

    // ---- Further settings and run-time state ----
    double dt3Min, dt3Max; // K
    int VypocetBezi;
    int JakoJednaVetev;
    int VypocetBytovychStanic;
    // Two rooms of the job carry the same designation (found after reading); not stored.
    int DuplicitniMistnosti = 0;
    int VypocetZGrafModulu;
    int FormatKotyIzolace;
    double vyska_hz;                         // m
    double DruhaVyska;                       // m
    double DelkaDilatacniPasky;              // m; material totals
    double DelkaDilatacniListy;              // m; material totals
    double PomocnaHodnota1, PomocnaHodnota2; // working values of the calculation, not stored

    // Heat source and storage tank of the apartment stations.
    double Qzdr2;    // kW
    int dtZasobniku; // K
    int VR;          // l
    int Tas;         // min
    int DobaSpicky;  // min

    // ---- Print and page settings ----
    structVzhledStranky VzhledStranky;
    WORD VzhledStrankyVypln;          // the two bytes of the stored appearance without meaning
    int Tisk[PocetTisku];             // the documents of the print selection
    int TiskDalsi[PocetDalsichTisku]; // the further print selections

    // ---- Page and grid choices ----
    int NezobrazovatUpozorneniPS; // "Příště nezobrazovat" of the P/S notice of the foot grids
    int NezobrazovatOkoli;        // the ambient-temperature notice is not shown again
    int NezobrazovatPocetBS;      // the notice on the count of apartment stations is not shown again
    int VolbaA, VolbaB, VolbaC;   // stored page choices
    int RezimHodnoceni;           // mode of the evaluation dialog
    int RegulacniPrvkyVUsecich;   // regulating elements in sections that connect sub-branches

    // ---- Owned parts ----
    TIdPtrArray<CPodlazi> Podlazi;
    TIdPtrArray<CVetev> Vetve;
    TIdPtrArray<CPripojka> Pripojky;
    CKUZak KUZak;
    CKUPdl KUPdl;
    CKapalina Kapalina;
    CDataTalvek DataTalvek;
    CHydraulickyOkruh HydraulickyOkruh;
    TIdPtrArray<CKUTelesa> SkladTeles;
    TIdPtrArray<CProvozniSkupina> ProvozniSkupiny;
    TIdPtrArray<CTvarovkaSpec> TvarovkySpec;
    TIdPtrArray<CVyrobek> Vyrobky;
    TIdPtrArray<CSpotrebicPudorysu> SpotrebicePudorysu;
    TIdPtrArray<CSestavaRozdelovace> SestavyRozdelovacu;
    TIdPtrArray<CSpotrebic> ZadavaneSpotrebice;
    CExpanze Expanze;
    TIdPtrArray<CSpoj> Spoje;
    // Catalogue items chosen for the job, with their numbers.
    structKatUdaje KatUdaje1;
    structKatUdaje KatUdaje2;
    int KatCislo1;
    structKatUdaje KatUdajeNovehoUseku;
    int KatCislo2, KatCislo3;
    structKatUdaje KatUdaje4;

    // ---- Not stored ----
    CAbstractGrafModul* GrafModul;                      // the drawing library's job object, in a drawing mode
    TIndirectArray<CTvarovkaSpec> TvarovkySpecPracovni; // owning
    TIdPtrArray<CSpotrebic> SeznamSpotrebicu;           // consumers of the rooms' emitters
    TIndirectArray<CAbstractPodlazi> SeznamPodlazi;     // not owning
    TDirectArray<structOznaceniVetve> OznaceniVetvi;
    CVetev* AktualniVetev; // the branch the pages show; not owned
    CUsek* AktualniUsek;   // the section the pages show; not owned
    int ChybyVykresu;      // the drawing reported errors
    int Rusi;              // set by the destructor: the reset asks no catalogue

    // Identifier counters of new rooms, loops, radiators (and panels), loop supply sections
    // and loop return sections; not stored.
    int CitacIDMistnosti;
    int CitacIDSmycek;
    int CitacIDTeles;
    int CitacIDPrivodu;
    int CitacIDZpatecek;

    // ---- Look-ups (UlohaHledani.cpp) ----
    CMistnost* Dej_Mistnost(const char* oznaceni, int cisloSkupiny, char pismenoSkupiny);
    CMistnost* Dej_MistnostSkupiny(const char* oznaceni, char pismenoSkupiny);
    int JeOznaceniMistnostiVolne(const char* oznaceni);
    CProvozniSkupina* Dej_ProvozniSkupinu(int cislo, char pismeno);
    CTeleso* Dej_TelesoSkupiny(const char* nazev, char pismenoSkupiny);
    CTeleso* Dej_Teleso(const char* nazev, int cisloSkupiny, char pismenoSkupiny);
    // Floor-heating loops by label (UlohaSmycky.cpp).
    CSmycka* Dej_SmyckuSkupiny(const char* oznaceni, char pismenoSkupiny);
    CSmycka* Dej_Smycku(const char* oznaceni, int cisloSkupiny, char pismenoSkupiny);
    CKlimaSystem* Dej_KlimaSystem(const char* nazev, char pismenoSkupiny);
    CMistnost* VyberMistnost(const char* oznaceni, int* zruseno);
    CTeleso* VyberTeleso(const char* oznaceni, int* zruseno);
    CVetev* Dej_VetevPodleOznaceni(const char* text);
    int Dej_VolneCisloVetve(int cislo, char pismeno);
    CSpotrebic* Dej_Spotrebic(const char* nazev, char pismenoSkupiny);
    CSpotrebic* Dej_SpotrebicSkupiny(const char* nazev, int cisloSkupiny, char pismenoSkupiny);
    CSpotrebic* Dej_SpotrebicPodleJmena(const char* nazev);
    CSpotrebic* Dej_SpotrebicTelesa(const CTeleso* teleso);
    CSpotrebic* Dej_SpotrebicSmycky(const CSmycka* smycka);
    CSpotrebic* Dej_SpotrebicPanelu(const CPanel* panel);
    CSpotrebic* Dej_SpotrebicKlimaSystemu(const CKlimaSystem* system);
    int Dej_PocetSpotrebicu();
    int Dej_PocetUsekuSPripojkou();
    int Dej_MaxUrovenVetvi();
    void NastavUrovneVetvi();
    CPodlazi* Dej_PodlaziVeVysce(double vyska);
    CPripojka* Dej_Pripojku(char kod);
    char Dej_VolnePismenoPripojky();
    char Dej_VolnePismenoImportu();
    int Dej_Rezim() const;
    int JeJednaHlavniVetev();

    // ---- Re-linking (UlohaLink.cpp) ----
    void LinkVetev(CVetev* vetev);
    void LinkUsekyVetve(CVetev* vetev);
    void LinkVetve();
    void LinkSpotrebice();
    void LinkMistnostiUseku();
    // The hydraulic circuit's pump and element types (UlohaHydrOkruh.cpp).
    void LinkHydraulickyOkruh();

    // ---- Checks (UlohaKontroly.cpp) ----
    int KontrolaPredVypoctem(int zobrazit);
    void KontrolaPripojek();
    int MaOhrevTV();
    int KontrolaPoVypoctu(int zobrazit);
    // Lists the groups and branches (or the one branch) whose temperatures differ from the
    // job's and offers to put the job's heating tw1 and dt into all of them.
    void KontrolaTeplot(CVetev* vetev);

    // ---- Material totals and lists (UlohaMaterial.cpp) ----
    void SpocitejMaterial(int tisk);
    void SpocitejSkladTeles();
    void SpocitejTvarovky();
    // Fills TvarovkySpecPracovni for the fittings page (UlohaTvarovkySpec.cpp).
    void PripravTvarovkySpec();
    void SpocitejDelkyTrubek(int tisk);
    void SpocitejDelkyTrubekSmycek(int tisk);
    int JeSestavaRozdelovacePouzita(int id);
    // Appends a heading row per distributor and a row per outlet with its results; refreshes
    // the branches' densities at their supply temperature on the way.
    void DejVyvodyRozdelovacu(TIndirectArray<structVyvodRozdelovace>& seznam);

    // ---- Small services (UlohaSluzby.cpp) ----
    int SetFileName(const char* jmeno);
    void ZmenTeplotniSpad(double dt, int jenShodne);
    void ZmenVstupniTeplotu(double tw1, int jenShodne);
    int MaDuplicitniOznaceniMistnosti();
    void DejTypyTeles(TIndirectArray<XTeleso>* seznam);
    void KontrolaSkladuTeles(const CKUTelesa* zaznam);
    int JeIzolacePouzita(const CKUIzolace* typ);
    int JeTrubkaPouzita(const CKUTrubky* typ);
    int JeVentilPouzit(CKUVentilu* typ);
    int MaVentilPaty();
    int MaPrvekPaty111az116();
    int MaPartnerskyVentil();
    int MaVentilUseku();
    int MaRuznaPismenaSkupin();
    int MaSpotrebicSHodnotou();
    int MaSmyckuSeSkladbou(int vyber);

    // ---- Whole-job calculation (UlohaVypocet.cpp) ----
    void Vypocet_Ochlazeni();
    void IteraceOchlazeniVetvi();
    void PrepocitejSmycky();
    void NulujVysledky();
    // The summed mass flow of the branches fed from a source (Dej_M1 of each).
    double Dej_MHlavnichVetvi();
    // The Fix M pass of heating (0) or cooling (1) (UlohaFixM.cpp).
    void VypocetFixM(int chlazeni);
    // The tw1 of each chosen branch in whole degrees at which its radiators just meet their
    // outputs (novyVyber: choose the branches anew, else those with the search mark), then
    // the radiators' drops dt3 within dt3Min and dt3Max (UlohaTw1.cpp). 0 without branches.
    int Vypocet_tw1_zto(int novyVyber);
    void UrciDt3();
    // The real distribution of the flow through the branches by ZadDT1 or by the entered
    // flow, with each branch's consumers of the smallest and largest flow ratio
    // (UlohaRozdeleniM.cpp). 0 when calculated as one branch without a feeding branch.
    int SkutecneRozdeleniM();
    // Mode marks and missing cooling temperatures of groups, radiators, surfaces, branches and
    // consumers (UlohaNactena.cpp).
    void DoplnTeplotyRezimu();

    // ---- After a job is read (UlohaNactena.cpp, UlohaSpojeniMistnosti.cpp) ----
    // Joins the lettered parts of a split room back into it (the caller checks the mark).
    void SpojRozdeleneMistnosti(CMistnost* mistnost);
    // A room's new designation carried into the consumers and the other rooms' references.
    void PrejmenujMistnost(CMistnost* mistnost, const char* noveOznaceni);
    // The loop sections of rooms from identifier odId on that name loop stareId name noveId
    // (UlohaAktualizace.cpp).
    void ZamenIDSmycky(int odId, int stareId, int noveId);
    // Radiator records refreshed from the catalogue files, their identities into the rooms'
    // radiators; only for the radiator class (14811).
    void AktualizujKatalogTeles(int idTridy);
    // The same refresh under the name the readers of older versions use.
    void AktualizujKatUdaje(int idTridy) { AktualizujKatalogTeles(idTridy); }
    // Raises the five identifier counters to the largest identifiers in use.
    void ObnovCitaceID();

    // ---- Undo and redo (UlohaUndo.cpp) ----
    // What a whole-job copy leaves out but an undo step has to keep.
    void DoplnKopiiProUndo(const CUloha& zdroj);

    // ---- Consumers, rooms, duplication, export and removals (UlohaSpotrebice.cpp,
    // UlohaDuplikace.cpp, UlohaExport.cpp, UlohaDialogy.cpp) ----
    CTeleso* PridejTeleso(const char* oznaceni);
    CMistnost* VyjmiMistnost(const char* oznaceni, int cisloSkupiny, char pismenoSkupiny);
    void DuplikujMistnostiVetve(CVetev* zdroj, int prirustek);
    void ExportTelesProVERIZE(const char* soubor);
    void ZrusPodlazi(CPodlazi* podlazi);
    void ZrusPripojku(CPripojka* pripojka);

    // Branch removal: takes out (the caller owns it) or deletes the first branch with the
    // number and letter, or a given branch object.
    void OdeberVetev(const CVetev* vetev);

    // ---- The job interface ----
    void VypocetSmycek() override;
    HMODULE Dej_ModulPodlahovehoTopeni(int nenacitat) override;
    int TestIDSmycekAPrivodu(CAbstractMistnost* mistnost, TDirectArray<int>& idSmycek,
                             TDirectArray<int>& idPrivodu, TDirectArray<int>& idZpatecek) override;
    void ZobrazitRozteceSmycky(int parametr) override;
    CAbstractUloha* NastavZmeneno() override;
    CAbstractUsek* Dej_Usek(int cisloVetve, char pismenoVetve, int cisloUseku, int zpatecka) override;
    CAbstractVetev* Dej_Vetev(int cislo, char pismeno) override;
    CAbstractSpotrebicPud* Dej_SpotrebicPudorysu(int cislo, int neniSmycka) override;
    CAbstractMistnost* NajdiMistnost(const char* oznaceni) override;
    int ZrusSpotrebic(CAbstractSpotrebicPud* spotrebic) override;
    CAbstractVetev* NovaVetev(int cislo, char pismeno, int druh, int znacka,
                              const CAbstractVetev* vzor) override;
    CAbstractVetev* DuplikujVetev(int cislo, char pismeno, int druh, CAbstractVetev* zdroj) override;
    CAbstractVetev* VyjmiVetev(int cislo, char pismeno) override;
    int PridejVetev(CAbstractVetev* vetev) override;
    void ZrusVetev(int cislo, char pismeno) override;
    CIdPtrArrayBase* Dej_SpotrebiceMistnosti() override;
    void VypocetSIteraci(int bezHodnoceni, int zobrazitZpravy) override;
    int Vypocet_ulohy(int zobrazitZpravy) override;
    const char* Dej_JmenoSouboru() override;
    void FormatKotovani() override;
    void LinkKUZak() override;
    void LinkKUZakVetve(int cislo, char pismeno) override;
    void Dej_AdresarDXF(int druh, const char** vysledek) override;
    void ZobrazVybraneUseky() override;
    TIndirectArray<CAbstractPodlazi>* Dej_SeznamPodlazi() override;
    void PriradPodlaziUsekum() override;
    int VytvorTabulku(int druh, int parametr) override;
    void ZrusTabulku(int druh) override;
    int Dej_PolozkuTabulky(int tabulka, int radek, int sloupec, int regulace, unsigned* priznaky,
                           double* realne, int* cele, CString* text) override;
    int VyberUseky(int druh) override;
    CAbstractUloha* NastavChybyVykresu(int chyby) override;
    TDirectArray<structOznaceniVetve>* Dej_OznaceniVetvi() override;
    int SpojUseky(CAbstractUsek* usek, CAbstractUsek* druhy) override;
    int VyberPripojku(CAbstractUsek* usek) override;
    CAbstractMistnost* VyberMistnosti(int a, int b, int c) override;
    void MakeUnDo(CAbstractGrafModul* kopieVykresu) override;
    CAbstractGrafModul* UnDo(CAbstractGrafModul* kopieVykresu) override;
    void DelReDoBuff() override;
    void DelUnDoBuff() override;
    void DelLastUnDo() override;
    CAbstractGrafModul* ReDo(CAbstractGrafModul* kopieVykresu) override;
    int Dej_PocetReDo() override;
    int Dej_PocetUnDo() override;
    TDirectArray<void*>* Dej_SestavyRozdelovacu() override;
    CAbstractUloha* NastavSestavyRozdelovacu(const TDirectArray<void*>& zaznamy) override;
    int Dej_PocetVetviSestavy(int idSestavy) override;
    void VypocetSmyckyObjektu(CRoot* objekt, int parametr) override;
    int Dej_NoveIDMistnosti() override;
    int Dej_NoveIDSmycky() override;
    int Dej_NoveIDTelesa() override;
    int Dej_NoveIDUsekuSmycky(int privod) override;
    int OznacPodlazi(double vyska, int a, int b) override;
    int JeZeZalohy() override;
    int Dej_VentilyKUZak(TIndirectArray<XVentil>* seznam) override;
    void PridejVentilyDoKUZak(const TDirectArray<XVentil*>& ventily) override;
    void ZpracujNactenou(int obnovit) override;

private:
    template <typename F> void ProVetve(F f);
    template <typename F> void ProVetvePodleUrovne(F f);
    void IteraceOchlazeniPrutoku();
    void Dpmin1JakoJednaVetev();
    void PozadavekTlakuVetve(CVetev* v);
    void RozdelOznaceniSPismenem(CMistnost* mistnost);
    void KopirujNastaveni(const CUloha& zdroj);
    void* Vyber(const char* oznaceni, const char* titulek, int telesa, int* zruseno);
    void OdpojVetev(CVetev* vetev);
    void OdpojOdkazyNaVetev(CVetev* vetev);
    void KopirujVetveASestavy(const CUloha& zdroj);
    void KopirujSpoje(const CUloha& zdroj);
};

// The one job of the program: made at start and kept to the end. Tests may point it at a job
// of their own for a while.
extern CUloha* Uloha;
