// The branch with its foot and the distributor assemblies.
#pragma once

#include "AbstractModel.h"
#include "KatUdaje.h"
#include "KUIzolace.h"
#include "Registrace.h"
#include "afxstr.h"

#include <vector>

class CUsek;
class CSpotrebic;
class CKapalina;
class CKUTrubky;
class CDNTrubky;
class CKUVentilu;
class CDNVentilu;
class CKUCerpadla;
class CBodOKPV;
class CVetev;
class CSestavaRozdelovace;
class CKomponentRozdelovace;
class CRadekNastaveni;
class CPataVetve;

// Colours of one grid cell: text colour (0x00BBGGRR), background and the marks the grid
// adds to the cell. Stored as three raw int32.
struct structBarvyBunky
{
    int Text;
    int Pozadi;
    unsigned Znacky;
};

// What a new branch takes over from its job. The job keeps these current (its defaults,
// current mode and settings); until a job sets them they hold the program's own defaults.
struct structVychoziVetve
{
    int Chlazeni;              // the job's current mode: 0 heating, 1 cooling
    int JakoJednaVetev;        // the calculation "jako 1 větev"
    double tw1_H, dt_H;        // °C, K
    double tw1_C, dt_C;
    int d1, d2;                // mm, velocity law
    double w1, w2;             // m/s
    int NastavitPartnerskyVentil;
    int dpPartnerskyVentil;    // Pa
    double lambda0;            // W/(m·K)
    int MetodaIzolace;
    int UlozeniPotrubi;
    int MzQ;                   // the program's setting: 0 required output, 1 reduced output
    int BarvaTextu;            // the program's default text colour of the grids
    structKatUdaje Kapalina;   // the job's fluid record
    int RezimKresleni;         // the program runs in a drawing mode (-rG, -rP)
    double VyskaZdroje;        // height of the heat source, m
    int RezimPudorysu;         // the plan drawing mode (-rP)
};
extern structVychoziVetve VychoziVetve;

// Raised while the operating-states window recalculates the job: no new pipe sizes, no new
// valve settings; velocities, gradients and pressures only.
extern int PonechatNastaveniVentilu;
// Raised while the exchange-file import builds branches: their input check only repairs.
extern int ImportVERIZE;
// The required flow of the flow distribution by flow (kg/h), set by the operating-states window.
extern double ZadanyPrutokRozdeleni;
// Set by a flow-distribution search that met its bound; the distribution reports it once.
extern int RozdeleniNekonvergovalo;
// The bound on the passes of one flow distribution (20 000).
extern int RozdeleniMaxPruchodu;

// ---------------------------------------------------------------------------------------
// Element of a branch foot (class 14210, version 6; 5 to 0 read).
class CPrvekPatyVetve : public CRoot
{
public:
    enum { ClassID = 14210, Verze = 6 };

    CPrvekPatyVetve();
    // The element's data and its catalogue links; neither its foot nor its result texts.
    CPrvekPatyVetve(const CPrvekPatyVetve& zdroj);
    CPrvekPatyVetve& operator=(const CPrvekPatyVetve& zdroj);
    ~CPrvekPatyVetve() override;
    WORD GetClassID() const override { return ClassID; }

    void Inicializuj();
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    // Name, short name and group of the element's kind ("" and -1 for a kind not known).
    const char* Dej_Nazev() const;
    const char* Dej_Zkratka() const;
    int Dej_Skupina() const;
    // The setting range of a regulator's chosen size ("10" or "5 - 30"); "" otherwise. One
    // program-wide buffer that the next call overwrites.
    const char* Dej_RozsahNastaveni() const;
    // Mass flow through the element (kg/h): the branch's M2 for the primary, M1 for the
    // secondary circuit, 0 otherwise.
    double Dej_M() const;
    // DN of the pipe next to the element, 0 when none.
    int Dej_DNUseku() const;
    // The section that Dej_DNUseku looks at, or none.
    CUsek* Dej_UsekPrvku() const;
    // Volume flow (l/h, from M / ρ × 1000), 0 without flow.
    double Dej_V() const;
    // Pressure loss at the flow of its circuit (Pa), the control valve's authority and the
    // velocity in the chosen size (m/s).
    int Dej_dp();
    double Dej_Autorita();
    double Dej_w(double M, double ro) const;

    int flags;                 // 0x1 fixed: setting and kv entered
    int typ_prvku;             // element kind, -1 none
    int zpatecka;              // sits in the return pipe
    structKatUdaje Kat;
    int DN;
    int indexDN;
    char TypNastaveni[26];
    int PrimSek;               // 1 primary, 2 secondary, 0 bypass, -1 not assigned
    double Vn;
    double delka;              // m
    double Zp;
    int MDef;                  // kg/h
    int dpDef;                 // Pa
    CPataVetve* Pata;          // owning foot; not stored
    CKUTrubky* kuTrubky;       // job catalogue links; not stored
    CDNTrubky* dnTrubky;
    CKUVentilu* kuVentilu;
    CDNVentilu* dnVentilu;
    void* RadekNastaveni;      // the chosen setting row of the valve size
    double Nastaveni;          // presetting result, the no-value when not set
    double kv;                 // m³/h
    char TextNastaveni[16];    // result texts of the presetting
    char ZnackaNastaveni[8];
};

// One kind of foot element: kind, group, name, short name.
struct structDruhPrvkuPaty
{
    int Druh;
    int Skupina;
    const char* Nazev;
    const char* Zkratka;
};
// The entry of a kind; none for a kind ≤ 0 or one not in the table.
const structDruhPrvkuPaty* Najdi_DruhPrvku(int druh);

// ---------------------------------------------------------------------------------------
// Branch foot (class 14200, version 1; 0 read). Embedded in its branch.
class CPataVetve : public CRoot
{
public:
    enum { ClassID = 14200, Verze = 1 };

    CPataVetve();
    CPataVetve(const CPataVetve&) = delete;
    ~CPataVetve() override;
    // Copies the foot's data, its elements and its own working point; neither the owner nor
    // the results.
    CPataVetve& operator=(const CPataVetve& zdroj);
    WORD GetClassID() const override { return ClassID; }

    // Every field to its default; the working point and the elements deleted; the owner
    // stays.
    void Inicializuj();
    // The results the calculation writes.
    void NulujVysledky();
    void NastavVazbyPrvku();
    CPrvekPatyVetve* Dej_Prvek(int druh) const;
    double Dej_NastaveniPrvku131() const;
    double Dej_NastaveniPrvku132() const;
    // Whether an element has a valve type of that catalogue kind.
    int MaTypVentilu(int druhKatalogu) const;
    // 0 no regulator, 1 in order, 2 out of range or not designed, 3 available pressure below
    // the regulator's setting range.
    int Dej_StavRDT() const;
    // The element's circuit from the foot type; pairs not in the rule leave it.
    void UrciPrimSek(CPrvekPatyVetve* prvek) const;
    void DoplnPrimSek();

    // Losses of the elements by circuit, of the regulator and of the balancing valve VP.
    int Dej_dpPrvku1();
    int Dej_dpPrvku2();
    int Dej_dpRDT();
    int Dej_dpVP();
    double Dej_Autorita();
    int ObsahujePrvek(int druh) const;
    int ObsahujeSkupinu(int skupina) const;
    // Whether an element's valve type has that catalogue kind and sub-kind (INT_MIN: any).
    int MaTypVentilu(int druhKatalogu, int podtyp) const;
    // Design of the valve elements, the foot's requirement, its state, the pump check.
    void Navrh_Armatur();
    void Update_dpPaty();
    int Nastav_Stav();
    int LzeVlozitPrvek(int druh) const;
    void Nuluj_Vysledky();
    int KontrolaCerpadla();
    // The foot steps of a calculation: the valves designed, the pump's working point checked,
    // the valves designed again for it, the state of regulation set. 1 when an element of the
    // foot has a valve type of catalogue kind 221, 222 or 225 (the pressure requirements then
    // need renewing).
    int KrokyVypoctu();
    // The foot's state code as the pages show it: "A" to "H", "" for 0.
    static const char* TextStavu(int stav);

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Priznaky;
    int typ_paty;              // -1 none; 11-19, 21-24, 31-34, 41, 51-53
    int UdajA;
    int ZadDT2;                // Pa
    double UdajB;
    structKatUdaje KatCerpadlo;
    int UdajC;
    CBodOKPV* BodOKPV;         // owned
    TIdPtrArray<CPrvekPatyVetve> Prvky;  // owned, in list order
    int dpmin2;                // Pa
    CVetev* Vetev;             // owning branch
    CKUCerpadla* Cerpadlo;     // job catalogue pump
    int StavCerpadla;
    int Stav;                  // foot state code 0 to 8
    int Vysledek1, Vysledek2;
};

// ---------------------------------------------------------------------------------------
// Component of a distributor assembly (class 14991, version 0).
class CKomponentRozdelovace : public CRoot
{
public:
    enum { ClassID = 14991, Verze = 0 };

    CKomponentRozdelovace();
    explicit CKomponentRozdelovace(const structKatUdaje& zaznam);
    CKomponentRozdelovace(const CKomponentRozdelovace& zdroj);
    CKomponentRozdelovace& operator=(const CKomponentRozdelovace&) = delete;
    WORD GetClassID() const override { return ClassID; }

    void Inicializuj();
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje Kat;
    int Pocet;
    CRoot* KUKomponent;        // job catalogue item; not stored
};

// Distributor assembly (class 14990, version 0).
class CSestavaRozdelovace : public CRoot
{
public:
    enum { ClassID = 14990, Verze = 0 };

    // A new assembly draws a random identifier; a copy never keeps the source's.
    CSestavaRozdelovace();
    CSestavaRozdelovace(const CSestavaRozdelovace& zdroj);
    CSestavaRozdelovace& operator=(const CSestavaRozdelovace&) = delete;
    ~CSestavaRozdelovace() override;
    WORD GetClassID() const override { return ClassID; }

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Id;
    int UdajA;
    CString Nazev;
    TIdPtrArray<CKomponentRozdelovace> Komponenty;  // owned, in list order
};

// A random identifier for an assembly, from the system's secure random source.
int NoveIdSestavy();

// Assemblies that branch records of versions 17 and 18 made from their distributor item; the
// job takes them over after a successful load. Emptied (and the assemblies deleted) at the
// start of every load so that nothing left by a failed load reaches another job.
extern TIndirectArray<CSestavaRozdelovace> KonvertovaneSestavy;
void VyprazdniKonvertovaneSestavy();

// What the branch dialogs (branch parameters, template 135; branch foot, template 347) get
// through the modal-dialog seam: the branch, the caller's argument, and the change marks the
// dialog collects for the job's two modified marks.
struct structDialogVetve
{
    CVetev* Vetev;
    int Argument;
    unsigned Zmeny;
};
enum
{
    IDD_PARAMETRY_VETVE = 135,
    IDD_PATA_VETVE = 347,
};

// One local-resistance total of the report: pipe size row, kind, name and count.
struct SouhrnOdporu
{
    CDNTrubky* dnTrubky;
    int Druh;
    char Nazev[31];
    int Pocet;
};

// One fitting total of the report: the pipe rows meeting at a T-piece (three) or a cross
// (four), and the count.
struct SouhrnTvarovek
{
    CDNTrubky* Rozmery[4];
    int Pocet;
};

// ---------------------------------------------------------------------------------------
// Branch (class 14100, version 22; 21 to 0 read).
class CVetev : public CAbstractVetev
{
public:
    enum { ClassID = 14100, Verze = 22 };

    CVetev();
    CVetev(const CVetev& zdroj);
    ~CVetev() override;
    CVetev& operator=(const CVetev& zdroj);
    WORD GetClassID() const override { return ClassID; }
    // Order of the job's list: by number, then letter; equal also needs the same type.
    int operator>(const CVetev& jina) const;
    int operator==(const CVetev& jina) const;

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;
    // Marks (0x200) the supply sections whose data differ from their return partner.
    void OznacNeshodnePartnery();
    // T-piece middle outlets of all sections from their consumers.
    void ObnovStredniVyvody();

    // "V%d%c" or "V%d", in the branch's own buffer.
    const char* DejOznaceni();

    // ---- queries ----
    CUsek* Dej_Usek(int cislo) const;
    CUsek* Dej_UsekZpatecky(int cislo) const;
    int Dej_IndexUseku(int cislo) const;
    int Dej_IndexUsekuZpatecky(int cislo) const;
    // The one section of the side without a previous section; none (and the "V" mark) when
    // the side has none or several. Rebuilds the links first.
    CUsek* Dej_PrvniUsek();
    CUsek* Dej_PrvniUsekZpatecky();
    int Dej_VolneCislo(int start) const;
    int Dej_VolneCisloZpatecky(int start) const;
    int Dej_ZapocitatQu() const;
    CVetev* Dej_HlavniVetev();
    void Dej_TelesaVetve(TIndirectArray<CSpotrebic>& seznam);
    void Dej_Spotrebice(TIndirectArray<CSpotrebic>& seznam);
    void Dej_PodrizeneVetve(TIndirectArray<CVetev>& seznam);
    void Dej_UsekySpotrebicu(TIndirectArray<CUsek>& seznam);
    // 1 when a supply section feeds a room panel.
    int MaPanely();
    // Whether the branch may be connected below this one by the foot types of the system
    // (a message tells why not).
    int KontrolaPaty(CVetev* pripojovana);
    // Whether `jina` is this branch or one of the branches connected below it.
    bool JePodrizena(const CVetev* jina);
    double Dej_M1();
    double Dej_M2();
    double Dej_M2Usek();
    int Dej_Q() const { return Q; }
    // Consumer outputs of the tree, with the further output of each floor-heating loop (W).
    int Dej_QSpotrebicu();
    // The further outputs of the loops on the supply sections alone (W).
    int Dej_QSmycek();
    // The first supply section's flow saved by (or, afterwards, resulting from) a flow
    // distribution, kg/h; 0 without a first section.
    double Dej_MUlozeny();
    // Real outputs of the supply sections' consumers where they can be computed (W).
    int Dej_QskutSpotrebicu();
    int Dej_Qu() const;
    int Dej_QuBiz() const;
    double Dej_ObjemTrubek();
    double Dej_ObjemSpotrebicu();
    double Dej_Objem();
    int JeZadDT1Platny() const;
    double Dej_Stabilita();
    double Dej_Rmax() const;
    // Loss of every section at the branch's density, with the first regulation element of
    // each consumer section (one-pipe branches).
    int Dej_dpJednotrubky();
    // Absolute difference between the branch's entry temperature and the end temperature
    // of its first return section; the no-value when it cannot be formed.
    double Dej_dt();
    const char* Dej_TextPriznaku();
    // Adds the branch's local resistances of the kind to the caller's list of totals (sorted
    // by kind, pipe type and DN); with `bezVyrobku` sections marked "Ne - výrobky" are left out.
    void SectiOdpory(int druh, TIndirectArray<SouhrnOdporu>& seznam, int bezVyrobku);
    // Adds the branch's T-pieces and crosses to the caller's list of fitting totals.
    void SectiTvarovky(TIndirectArray<SouhrnTvarovek>& seznam);

    // Makes this a temporary branch over sections that another branch owns (the flow
    // distribution of a sub-tree works on such a branch): its lists never delete their
    // sections, so each section keeps exactly one owner. Marked with Stav 0x40.
    void NastavDocasnou();


    // ---- flows, velocities and cooling along the section trees ----
    void Update_M(int vynulovatPodrizene);
    void Update_Q();
    void UrciPrutokyTUV();
    void Update_wR();
    void Update_wRSit();
    void PrenesPrutokUseku(CUsek* usek);
    void OchlazeniPrivodu();
    void OchlazeniOdRodice(double tBiz, double tMiz, double t, int prevzitTeplotu);
    void PrenesTeploty();
    void OchlazeniZpatecky(int bezOchlazeni);
    void NavrhIzolace();
    void NulujZtraty();
    void Urceni_Izolace();
    // Heat capacity of the branch's fluid (else the job's) at t, J/(kg·K).
    double Dej_c(double t);
    double Dej_tw1Vstup();
    double Dej_tkZpatecky();
    double Dej_tkZpateckyUlozena();
    double Dej_tZacPrivodu();
    // The calculated supply temperature at the start of the single first supply section and
    // the calculated return temperature at the end of the single first return section; the
    // no-value without such a section or a result.
    double Dej_tw1vyp();
    double Dej_tw2vyp();
    double Dej_tw2();
    double Dej_tw2_H() const;
    double Dej_tw2_C() const;
    // Whether no other section of the side continues from the section.
    int JeKoncovyUsek(const CUsek* usek) const;
    // Largest pressure difference of the consumer circuits (INT_MIN without one), the lowest
    // ratio of real to design output with its consumer, and the reference consumer sections of
    // the flow distribution (the one with the most branch nodes above it).
    int Dej_dpvyp();
    int Dej_dpvypSite();
    double Dej_MinPomerQ(CSpotrebic** spotrebic);
    CUsek* Dej_RefUsek();
    CUsek* Dej_RefUsekNV();
    CUsek* Dej_RefUsekSite();
    CUsek* Hledej_RefUsekSite(CUsek* cil, int* pocet);

    // ---- membership tests and foot pressures ----
    int MaPodrizeneVetve();
    int MaPripojeneVetve();
    int JeSamostatna();
    int JeChlazeni();
    int JeTopeni();
    int MaVybranyUsek();
    int Dej_dpNaVP();
    // Pressures around the foot after a calculation, Pa: available at the connection point,
    // left for the balancing valves VP and VS, the head the branch pump must deliver and the
    // pressure across the bypass valves.
    int Dej_SkDT2();
    int Dej_DTVP();
    int Dej_DTVS();
    int Dej_HvPoz();
    int Dej_DTVO();
    void Update_SkDT1();
    void Odeber_PrvekPaty(CPrvekPatyVetve* prvek);

    // ---- branch calculation ----
    // Pipe sizes, valve sizes, fittings and the pressure requirement (always 1).
    int Vypocet();
    int Urceni_DN();
    void Urceni_DNVentilu();
    void NastavPripojeniNaTvarovky();
    // The minimal pressure requirement at the branch start with its critical consumer, the
    // available pressure, the consumers' DT_RS and their presettings; the new dpmin1.
    int Update_Pmin1();
    // The same for a main branch with all branches below it as one network; 0 for a branch
    // that feeds none.
    int Update_Pmin1_JednaVetev();
    void Nastav_DT_RS(int P);
    // A main branch recalculated with its sub-branches.
    void Prepocet();

    // ---- input and result checks ----
    int KontrolaZadani(int zobrazit);
    int MaUzavrenouSmycku();
    int KontrolaPropojeniSekci(int zobrazit);
    int KontrolaVysledku();
    int KontrolaPrutokuArmatur(int zobrazit);

    // ---- one-pipe branches, temperatures ----
    int Dej_QJednotrubky();
    double Vypocet_MJednotrubky();
    void Vypocet_TeplotJednotrubky();
    void Vypocet_Jednotrubka();
    // dt of a one-pipe branch that makes its requirement meet ZadDT1. The search is bounded;
    // a search that ends without meeting it says so in a message.
    double Nastav_dtPodleZadDT1();
    void Nastav_dt(double dt, int jenShodne);
    void Nastav_dt_Ch(double dt, int jenShodne);
    void Uprav_dtTeles();
    void Iterace_dtTeles();
    void Prepocet_Prutoku();

    // ---- small services of pages, dialogs and the calculation ----
    // The flow of every supply and return section, kg/h.
    void Nastav_M(double m);
    // Number and letter of the branch, also into the emitters of its supply sections' consumers.
    void Nastav_Cislo(int n, char c);
    // 0 clears, 1 sets the mark "Qu do QMi" of every section; other values change nothing.
    void Nastav_ZnackuUseku(int v);
    // tw1 from the mode's entered value, handed to the consumers (a one-pipe branch works out
    // its ring temperatures instead).
    void Nastav_tw1();
    // This branch's tw1 into every branch connected below it.
    void Predej_tw1();
    // 0 for a branch fed from a source, else the parent's level + 1; stored in Uroven.
    int Nastav_Uroven();
    // The hot-water record of an apartment-station branch into the sections on the way to
    // the source.
    void Predej_PrutokyTUV();
    void Nuluj_UdajF();
    // 1 when the branch or any of its sections is highlighted.
    int JeOznacena();

    // ---- flow distribution ----
    // Distribution of the real flows driven by ZadDT1 or by the required flow: 1 done, 0
    // refused. The distributed flows end in the sections' M_Predchozi, the design flows in M.
    int RozdeleniPrutoku_vetev();
    int RozdeleniPrutoku_vetev_M();
    // The outlet path from below the node down to the end section set to the loss ref.
    int Nastav_Vyvod(CUsek* konec, CUsek* uzel, int ref);
    int Nastav_VyvodVetve(CUsek* usek, int ref);
    // The sub-tree below and with the top section distributed as a temporary branch.
    int RozdeleniPrutoku_podstrom(CUsek* vrchol, int ref, int sit);
    // A branch that feeds connected sub-branches: their distributed flows given, every other
    // path set node by node against a path whose flow is known.
    int RozdeleniPrutoku_v_nv();
    // The distributed flow the branch draws from its parent.
    double Dej_M2Ulozeny();
    // The whole network of a main branch at once ("jako 1 větev"), by ZadDT1 or by the
    // required flow; the take-over of the flows is the job's. A connected sub-branch inside
    // it balanced against the pressure ref_dp at its parent's node N0.
    int RozdeleniPrutoku_v_siti();
    int RozdeleniPrutoku_v_siti_M();
    int RozdeleniPrutoku_vetev_v_siti(CUsek* N0, int ref_dp);
    void UlozPrutoky();
    void PrevezmiPrutoky();
    CUsek* Dej_VolnyPodusek(CUsek* usek);

    // ---- section list editing ----
    // Empties the results of the branch, its foot and its sections (always 0).
    int NulujVysledkyVetve();
    // Deletes the section from its list (a supply section of types 0, 4, 5 with its partner).
    int Smaz_Usek(CUsek* usek);
    // Renumbers both sides from their single start; several starts are shown to the user.
    void PrecislujVetev();
    void Nastav_PCisla(CUsek* usek);
    void Zmen_PCislo(int stare, int nove);
    void Nuluj_ZnackyTisku();

    // The operations of the interface.
    int Dej_Cislo() override;
    char Dej_Index() override;
    CAbstractVetev* Nastav_Priznaky(unsigned maska, unsigned hodnoty) override;
    unsigned Dej_Priznaky() override;
    CAbstractUsek* Najdi_Usek(int cislo, int zpatecka) override;
    CAbstractUsek* Novy_Usek(int cislo, int pcislo, unsigned priznaky) override;
    CAbstractUsek* Vyjmi_Usek(int cislo, int strana) override;
    int Odeber_Usek(int cislo, int strana) override;
    int Pridej_Usek(CAbstractUsek* usek, int strana) override;
    CAbstractUsek* Pridej_KopiiUseku(CAbstractUsek* usek) override;
    CAbstractVetev* Inicializuj() override;
    int Nuluj_Vysledky() override;
    void ObnovVazbyUseku() override;
    void OznacNeuplneUseky() override;
    int OtevriParametry(int argument, CWnd* rodic) override;
    void OtevriPatu(CWnd* rodic) override;
    int VyberPatu(int a, int b) override;
    CAbstractVetev* Nastav_Typ(int typ) override;
    CAbstractVetev* Zrus_PosunCisel() override;
    int Dej_Udaj(int druh, int& format, double& realne, int& cele, CString& text) override;
    void UrciTkusy() override;
    int Dej_ZbytekDT(CAbstractUsek* privod, CAbstractUsek* zpatecka, int& tlak, char& znacka) override;
    int Dej_dpMeziUseky(CAbstractUsek* od, CAbstractUsek* k) override;
    const char* Dej_TextTw1() override;
    const char* Dej_TextDtVyp() override;
    const char* Dej_TextQ() override;
    const char* Dej_TextM1() override;
    const char* Dej_TextDpmin1() override;
    const char* Dej_TextZadDT1() override;
    const char* Dej_TextPata() override;
    CAbstractVetev* Nastav_IdSestavy(int idSestavy) override;
    int Nastav_VentilySpotrebicu(XVentil* privod, XDN* dnPrivodu, XVentil* zpatecka,
                                 XDN* dnZpatecky) override;
    void Nastav_VentilPaty(XVentil* ventil, XDN* dn) override;
    int DotazTeplotaSmycek(CWnd* rodic) override;
    CAbstractVetev* Nastav_VyskaRozdelovace(double vyska) override;

    // ---- identification and display ----
    unsigned Priznaky;         // 0x10 special pipe set, 0x20 heating only, 0x40 cooling only
    unsigned Stav;             // 0x1 no sections, 0x2 no single start, 0x4 connected, ...
    int Zmeneno;
    int cislo;
    char index;                // 'a'-'z', 0 none
    char Oznaceni[31];
    int typ;                   // 0 D, 1 Ti, 2 Ns, 3 TS, 4 RA, 5 RB, 6 JJ, 7 JV, 8 BSTV
    int ucel;
    structBarvyBunky BarvaUcelu;
    structBarvyBunky BarvaPopisu;
    CString popis;
    int cadID;
    int BarvaRadku;
    int Zvyrazneni;
    int Tisknout;
    int CilVyber1, CilVyber2;
    int ProcentoPrutoku;
    int VerzeNactena;          // version read; INT_MAX for a branch made in the program

    // ---- temperatures and hydraulic inputs ----
    double tw1, tw2, dt, dtVyp;
    double tw1_H, dt_H, tw1_C, dt_C;
    double STT;
    double u;
    int dpmin1;
    int ZadDT1;
    int SkDT1;
    int MzQ;
    int ZpusobDN;
    double wmax, Rmax;
    int d1, d2;
    double w1, w2;
    int NastavitPartnerskyVentil;
    int dpPartnerskyVentil;
    double KoefZdroje;
    double KoefBS;
    double UdajA;
    unsigned char UdajB;
    double UdajC;
    int UdajD;

    // ---- insulation, fluid, pipe type, distributor ----
    int MetodaIzolace;
    int UlozeniPotrubi;
    double lambda0;
    int IzolovatUseky;
    TIdPtrArray<CIzolace> Izolace;
    int NabidkaPripojky;
    double DelkaSpolecna;
    structKatUdaje KatUdajeKapaliny;
    CKapalina* Kapalina;
    double ro;
    structKatUdaje KatTrubky;
    CKUTrubky* Trubka;
    structKatUdaje KatRozdelovac, KatRozdelovac2;
    int IdPdl1, IdPdl2;
    int IdSestavy;
    CSestavaRozdelovace* Sestava;
    double VyskaRozdelovace;   // m
    double ObjemAkumulatoru;   // m³

    // ---- structure, links, results ----
    CPataVetve Pata;
    TIdPtrArray<CUsek> PrivodniUseky;  // owned, sorted by number
    TIdPtrArray<CUsek> ZpatecniUseky;
    CUsek* PripojnyUsek;       // the parent's section feeding this branch; not owned
    int PosunCisel;
    int Q;
    double M;
    int Uroven;
    double UdajF;
    int dpvyp = 0;             // pressure difference at the distributed flows, Pa; not stored
    // The branch's hot-water record, handed to the sections by Predej_PrutokyTUV; not stored.
    struct structTUVVetve
    {
        int CisloVetve;
        char Text[51];
        double M_TV;           // hot-water flow of the first supply section, kg/h
        double M;              // its heating flow, kg/h
    } ZaznamTUV = {};

    // Set while the job copies itself whole: the branch copy then keeps the fluid link the
    // job gave the new branch.
    static int KopieCeleUlohy;

    // ---- steps of the whole-job calculation and of the tw1 search (VetevKroky.cpp) ----
    // The apartment-station load of a main branch into UdajF (0 for any other branch), with
    // the simultaneity of the job's method 2.
    void Vypocet_BS();
    // Supply and return sections without cooling: each ends at the temperature it starts at.
    void Update_useku_bez_ochlazeni();
    // The mark (0x20000000) of the pipe outputs counted into the rooms on every section: 1 sets,
    // 0 clears, anything else changes nothing.
    void NastavZapocitatQu(int zapnout);
    // The supply temperatures with cooling from tw1 along the supply sections, for any kind.
    void OchlazeniPrivoduTw1();
    // The smallest real/design output ratio of the radiators of the tree and its radiator
    // (left as it is when none has a real output); DBL_MAX when none.
    double Dej_PomerVykonu(CSpotrebic*& nejhorsi);
    int FixTw1 = 0;            // the user fixed tw1: the tw1 search leaves it; not stored
    // Consumers with the smallest and the largest ratio of distributed to design flow; not
    // stored, cleared with the results.
    CSpotrebic* MinSpotrebic = nullptr;
    CSpotrebic* MaxSpotrebic = nullptr;

private:
    int UlozPozadavek(long long p, CUsek* kriticky);
    int Rozdeleni(bool podleM);
    int RozdeleniSit(bool podleM);
    void KontrolaRozdeleni();
    void PrepocetVetve(std::vector<CVetev*>& cesta);
    BOOL Nacti(CIdStream& stream, int verze);
    // Takes the branch off its parent section (the consumer standing for it is deleted).
    void Odpoj();
    int PrecislujOdZacatku(TIdPtrArray<CUsek>& seznam, CUsek* zacatek, int pocet, TIndirectArray<CUsek>& hotove);
    static void SeradPodleCisel(TIdPtrArray<CUsek>& seznam);
};

// The branch, its foot, the foot's elements, the insulation record, the distributor
// assembly and its components, in this order; nothing with a mode other than 0.
BOOL RegistrujTridyVetve(CIdStream& stream, int mode);
