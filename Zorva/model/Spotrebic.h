// The consumer of a supply section and the consumer placed in the floor plan: the classes
// behind the consumer interfaces of the drawing library, their stored forms, copies and the
// consumer's numbers.
#pragma once

#include "AbstractModel.h"
#include "KatUdaje.h"
#include "Registrace.h"

class CUsek;
class CTeleso;
class CSmycka;
class CVetev;
class CPanel;
class CKlimaSystem;
class CKUTelesa;
class CSpotrebicPudorysu;
class CSpotrebic;
class CMistnost;
class CRegSpot;
class CKUZak;

// The job's catalogue in which the regulation elements of consumers' sections find their
// valves again after loading; the job sets it. None: the elements keep their links.
extern const CKUZak* KUZakUlohy;

// Bits of a consumer's flags.
enum
{
    SPOTREBIC_PODLE_NAZVU = 0x4,    // a consumer list orders it by its name
    SPOTREBIC_PODLE_CISLA = 0x8,    // a consumer list orders it by its number
    SPOTREBIC_DT_RED = 0x10,        // the reduced temperature difference is in force
    SPOTREBIC_OHREV_TV = 0x20,      // "Ohřev TV"
    SPOTREBIC_PRACOVNI_KOPIE = 0x40,// working copy of a dialog: leaves its emitter alone
    SPOTREBIC_TOPI = 0x100,
    SPOTREBIC_CHLADI = 0x200,
    SPOTREBIC_PEVNE_HODNOTY = 0x400,// design flow M_H and output Q_H fixed
};

// The section's mark that a consumer hanging on it stands in the floor plan.
const unsigned USEK_SPOTREBIC_V_PUDORYSU = 0x4000000;

// The section's mark that it is shown in bold in the branch tree.
const unsigned USEK_ZVYRAZNENY = 0x40000;

// The operating-state switch: on (1) while the operating-state calculation runs the job with
// some branches closed or reduced; consumer outputs and flows then count at the percentage of
// the branch that holds their section, and a consumer without a section has no design
// output. Only the user-interface thread sets it, around one calculation; normally 0.
extern int ProvozniStav;

// The program setting "Tolerance odchylky pro obarvení těles na výkrese" (Pa): a consumer whose
// section leaves its regulation more than this is coloured in the drawing. The shell sets it
// from its settings.
extern int ToleranceObarveni;

// The job's own fluid, whose density gives a loop's volume flow; the job sets it when it
// makes or loads its fluid. None: the loop's volume flow is not known.
class CKapalina;
extern const CKapalina* KapalinaUlohy;

// Template ids of the consumer's edit dialogs: heating, heating and cooling, the loop and
// the panel circuit. A dialog gets the record below and edits the consumer in it.
const UINT IDD_SPOTREBIC = 131;
const UINT IDD_SPOTREBIC_TCH = 117;
const UINT IDD_SMYCKA = 295;
const UINT IDD_KLIMA_SYSTEM = 297;

struct structEditaceSpotrebice
{
    CSpotrebic* Spotrebic;
    int Pozice;     // 1 first row, 2 last row, 0 another, -1 no previous and next buttons
};

// Opens the dialog that fits the consumer; on OK the job is marked changed and due for
// calculation. Answers 1 for OK, else the dialog's result.
int EditujSpotrebic(CSpotrebic& spotrebic, int pozice, CWnd* rodic);

// Forms of a consumer's own resistance (druhOdporu).
enum
{
    ODPOR_AT = 0,
    ODPOR_Z = 1,
    ODPOR_KV = 2,
    ODPOR_M = 3,
};

// Pressure loss of a consumer's own resistance at the flow M (kg/h) and the density ro
// (kg/m³), Pa, not rounded; 0 when the form cannot be evaluated. The zeta form takes the
// diameter in mm and follows dp = ζ·ρ·w²/2 with the velocity w in a pipe of diameter d:
// M²/ρ · ζ · 6.260802469e4 / d⁴ (the form's long-standing constant, within 0.1 % of the exact
// 8·10¹²/(3600²·π²)), so the loss falls with the fourth power of the diameter.
double TlakovaZtrataOdporu(int druh, double hodnota, int d, int dpDef, double MDef, double M, double ro);

// Mean temperature difference of an emitter between supply t1, return t2 and room ti, K:
// the arithmetic mean while (t2 − ti)/(t1 − ti) ≥ 0.7, else the logarithmic one. NoValue when
// the logarithmic mean cannot be formed.
double StredniRozdilTeplot(double t1, double t2, double ti);

// The search of the temperature difference at which the real output meets the design output:
// Qd and Qs are asked afresh after every write of dt. Whole kelvins first, then tenths back.
// NoValue when the difference would rise above 50 K or fall below 1 K.
class CHledaniDtRed
{
public:
    virtual ~CHledaniDtRed() {}
    virtual int Qd() = 0;
    virtual int Qs() = 0;
    virtual void Nastav_dt(double dt) = 0;
    double Hledej(double d0);
};

// Consumer fed by a supply section (radiator, entered consumer, sub-branch, loop, panel
// circuit, room panel), stored as class 14400, version 7 (6 to 0 read).
class CSpotrebic : public CAbstractSpotrebic
{
public:
    enum { ClassID = 14400, Verze = 7 };

    CSpotrebic();
    CSpotrebic(const CSpotrebic& zdroj);
    explicit CSpotrebic(const CSpotrebicPudorysu& zdroj);
    ~CSpotrebic() override;
    // Every stored field; znacka and usek cleared; emitter references unless the job is
    // making its undo copy. dt_red is not copied.
    CSpotrebic& operator=(const CSpotrebic& zdroj);
    WORD GetClassID() const override { return ClassID; }

    void Inicializuj();
    void NastavOznaceni(const char* text);

    // Order of consumer lists: by name, by number or by the key of the section's branch.
    int operator==(const CSpotrebic& jiny) const;
    int operator>(const CSpotrebic& jiny) const;
    // Name by which a list orders consumers: the label, else the room label.
    const char* Dej_Nazev() const;
    // The type designation: a radiator's catalogue type; an entered consumer's specification
    // ("Spec. ???" without one); the type text of a loop, panel circuit or panel, kept in
    // specifikace and answered from there; else empty.
    const char* Dej_Typ();
    // The item number of the radiator's catalogue record when the record names its catalogue
    // file; -1 when the radiator has no such record; -2 without a radiator.
    int DejKodKatalogu() const;
    // Label, user number and description of the emitter's room; a consumer without an
    // emitter's room answers its own room label (for both of the first two) and description.
    const char* DejOznaceniMistnosti() const;
    const char* DejUzivCisloMistnosti() const;
    const char* DejPopisMistnosti() const;

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    // The consumer stands for a room radiator (expects to hang on its section already).
    CSpotrebic& operator=(CTeleso& teleso);
    // The consumer stands for a floor-heating loop.
    CSpotrebic& operator=(CSmycka& smycka);
    // The consumer stands for a panel circuit.
    CSpotrebic& operator=(CKlimaSystem& klimaSystem);
    // The radiator gets another catalogue item.
    void NastavKatalogTelesa(const CKUTelesa& zaznam);
    void NastavTopeni(bool zapnout);
    void NastavChlazeni(bool zapnout);
    // Values for the job's current mode, or for heating (_T) and cooling (_Ch).
    void Nastav_Q(int W);
    void Nastav_Q_T(int W);
    void Nastav_Q_Ch(int W);
    void Nastav_dt(double hodnota);
    void Nastav_dt_T(double hodnota);
    void Nastav_dt_Ch(double hodnota);
    void Nastav_ti(double hodnota);
    void Nastav_ti_T(double hodnota);
    void Nastav_ti_Ch(double hodnota);
    // tw1 itself, then the emitter's supply temperature of the mode (Nastav_tw1_T writes tw1
    // as well, Nastav_tw1_Ch only the emitter's).
    void Nastav_tw1(double hodnota);
    void Nastav_tw1_T(double hodnota);
    void Nastav_tw1_Ch(double hodnota);
    // The room of the emitter (radiator, loop's area, panel, panel circuit), or null.
    CMistnost* DejMistnostEmitoru() const;

    // Numbers of the consumer.
    double Dej_ti() const;
    double Dej_ti_T() const;
    double Dej_ti_Ch() const;
    double Dej_tw1() const;
    double Dej_tw1_T() const;
    double Dej_tw1_Ch() const;
    double Dej_dt() const;
    double Dej_dt_T() const;
    double Dej_dt_Ch() const;
    int Dej_Q() const;
    int Dej_Q_T() const;
    int Dej_Q_Ch() const;
    // Heating real output of a consumer that takes part and hangs on a section of a branch.
    int Dej_Qskut_T() const;
    int Dej_Qskut() const;
    int Dej_Qskut_Ch() const;
    // Cooling output at the actual water temperatures, W; -1 when it cannot be computed.
    int Vypocet_Qskut_Ch() const;
    // Heating output at the section's start temperature, W; -1 when it cannot be computed.
    int Vypocet_Qskut_T() const;
    // The temperature difference at which a radiator's real output meets its design output.
    void Vypocet_dtRed_T();
    void Vypocet_dtRed();
    // Factor of a radiator's output at the operating temperatures (1.0 where it does not apply).
    double Dej_SoucinitelVykonu() const;
    bool JeTopeni() const;
    bool JeChlazeni() const;
    // Real output of the current mode, and the outputs at a supply temperature a caller
    // tries (-1 when they cannot be computed).
    int Vypocet_Qskut() const;
    int VypocetQPri_tw1_T(double tw1) const;
    int VypocetQPri_tw1_Ch(double tw1) const;
    // The catalogue's nominal output of a radiator in the current mode, else Dej_Q.
    int Dej_Qkat() const;
    // Mass flows: Dej_M and Dej_Mskut in kg/h, the others in the consumer's unit jednotkaM.
    double Dej_M() const;
    double Dej_M_Jedn() const;
    double Dej_M_T() const;
    double Dej_M_Ch() const;
    double Dej_Mskut() const;
    double Dej_Mskut_Jedn() const;
    double Dej_Mskut_T() const;
    double Dej_Mskut_Ch() const;
    // Pressure losses, Pa: at the design flow, at the real flow and at a flow of M kg/h.
    int Dej_dp() const;
    int Dej_dpskut() const;
    int Dej_dpPriM(double M) const;
    int Dej_dpPriM(double M, double ro) const;
    double Dej_Objem() const;
    double DejPodlazi() const;
    // Whether the water can deliver: heating tw1 − Δt ≥ ti, cooling ti ≥ tw1 + Δt; always for
    // kinds 0 and 5. The first form uses the consumer's own temperatures.
    bool KontrolaTeplot() const;
    bool KontrolaTeplot(double tw1, double dt, double ti, int rezim) const;

    // The operations of the interface.
    void NastavPlochuSmycky(double plocha) override;
    void NastavPlochu2Smycky(double plocha) override;
    void NastavPripojeniSmycky(double delka, int privod) override;
    const char* DejTextMistnosti() override;
    const char* DejText_ti() override;
    const char* DejText_tiMistnost() override;
    const char* DejTextNazev() override;
    const char* DejTextTyp() override;
    const char* DejTextRP1(int kv) override;
    const char* DejTextRP2(int kv) override;
    const char* DejTextRP3(int kv) override;
    const char* DejTextQ() override;
    const char* DejTextPismeno() override;
    const char* DejTextQTp() override;
    const char* DejTextQTr() override;
    const char* DejTextQAs() override;
    const char* DejTextQpr() override;
    const char* DejText_dt() override;
    const char* DejTextM() override;
    const char* DejTextV() override;
    const char* DejTextOdchylka() override;
    const char* DejText_dpS() override;
    const char* DejTextAs() override;
    const char* DejText_dp1max() override;
    const char* DejTextR() override;
    int DejRoztec(int druha) override;
    double DejRozmer1() override;
    int DejRozmer2() override;
    int DejKodTelesa() override;
    int Dej_Status() override;
    int Edituj(int pozice, CWnd* rodic) override;
    void NastavCislo(int cislo) override;
    int Link() override;
    void NastavPodlaziUseku() override;

    unsigned flags;
    int idPrvku;
    structKatUdaje katUdaje;
    int cisloSkupiny;
    char pismenoSkupiny;
    unsigned typ;
    int jednotkaM;          // 0 kg/s, 1 kg/h
    double V;
    int jednotkaV;          // 0 l/s, 1 m³/h
    char oznaceni[21];
    char specifikace[31];
    char mistnost[8];
    char popisMistnosti[31];
    double ti_H, ti_C;
    int Q_H, Q_C;
    int pomocneCislo;
    double M_H, M_C;
    double objem;           // m³
    double tw1, dt_H, dt_C;
    double dt_red;          // not stored
    int d;                  // mm
    int dpDef;              // Pa
    double MDef;            // kg/h
    int dpFix;              // Pa
    unsigned druhOdporu;
    int indexHodnoty;
    int pomocneCislo2;
    double hodnotaOdporu;
    double pomocnaHodnota;
    int cislo;
    int znacka;             // not stored
    int pomocneCislo3;

    CUsek* usek;            // the section it hangs on; not owned
    CTeleso* teleso;        // kind 1
    CSmycka* smycka;        // kind 6
    CVetev* vetev;          // kind 5
    CPanel* panel;          // kind 8
    CKlimaSystem* klimaSystem; // kind 7

private:
    int VykonTopeni(double t1, double ti, double dt, double dtZadany) const;
    int VykonTopeniDruhu(double t1, double ti, double dt, double dtZadany) const;
    int VykonChlazeni(double t1) const;
    int VykonChlazeniDruhu(double t1) const;
    int SkutecnyVykon(int Q) const;
    int VykonZPrutoku(double t1, double dt, bool chlazeni) const;
    double PrutokZVykonu(int Q, double dt, double tw1) const;
    double Prutok(int rezim, bool skutecny) const;
    int ZtrataPodvetve() const;
    int ZtrataKlimaSystemu() const;
    int ZtrataPanelu(double ro) const;
    int ZtrataSmycky(int druh) const;
    static void LinkRegulace(CRegSpot& regulace, const CKUZak& kuzak);
    // Label of regulation element i (0 1.RP, 1 2.RP, 2 3.RP) of the section's record.
    const char* DejTextRP(int i, int kv);
    BOOL Nacti(CIdStream& s, int verze);
};

// Consumer placed in the floor plan, stored as class 14410, version 2 (1 and 0 read).
class CSpotrebicPudorysu : public CAbstractSpotrebicPud
{
public:
    enum { ClassID = 14410, Verze = 2 };

    CSpotrebicPudorysu();
    CSpotrebicPudorysu(const CSpotrebicPudorysu& zdroj);
    explicit CSpotrebicPudorysu(const CSpotrebic& zdroj);
    ~CSpotrebicPudorysu() override;
    // Every field: the volume, the resistance data and the panel links included (a copy
    // that left them at their defaults lost them on every undo). Emitter references are
    // left out while the job makes its undo copy.
    CSpotrebicPudorysu& operator=(const CSpotrebicPudorysu& zdroj);
    // From a consumer; idPrvku and pismenoPripojky stay.
    CSpotrebicPudorysu& operator=(const CSpotrebic& zdroj);
    // Stands for the loop: its label, group and kind; flags, idPrvku and the values stay.
    CSpotrebicPudorysu& operator=(CSmycka& smycka);
    WORD GetClassID() const override { return ClassID; }

    void Inicializuj();

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    // The operations of the interface.
    void NastavPlochuSmycky(double plocha) override;
    void NastavPlochu2Smycky(double plocha) override;
    void NastavPripojeniSmycky(double delka, int privod) override;
    const char* DejTextMistnosti() override;
    const char* DejText_ti() override;
    const char* DejTextNazev() override;
    const char* DejTextTyp() override;
    const char* DejTextQ() override;
    const char* DejTextPismeno() override;
    const char* DejTextQAs() override;
    const char* DejTextQpr() override;
    const char* DejText_dt() override;
    const char* DejTextAs() override;
    double DejRozmer1() override;
    int DejRozmer2() override;
    int DejKodTelesa() override;
    int Dej_Status() override;
    const char* DejTextR() override;
    int DejRoztec(int druha) override;
    void Edituj(CWnd* rodic) override;

    unsigned flags;
    int idPrvku;
    structKatUdaje katUdaje;
    int cisloSkupiny;
    char pismenoSkupiny;
    unsigned typ;
    char oznaceni[21];
    char specifikace[31];
    char mistnost[8];
    char popisMistnosti[31];
    double ti_H;
    int Q_H;
    double tw1, dt_H;
    char pismenoPripojky;
    double ti_C;
    int Q_C;
    double dt_C;
    double objem;
    int d;
    int dpDef;
    double MDef;
    int dpFix;
    unsigned druhOdporu;
    int indexHodnoty;
    int pomocneCislo2;
    double hodnotaOdporu;
    double pomocnaHodnota;

    CTeleso* teleso;
    CSmycka* smycka;
    CPanel* panel;
    CKlimaSystem* klimaSystem;

private:
    BOOL Nacti(CIdStream& s, int verze);
};

// Version 7 for writing, 6 to 0 for reading; with a mode other than 0 nothing and 1.
// (Also named RegistrujCSpotrebic.)
BOOL RegistrujTridySpotrebice(CIdStream& stream, int mode);
// Version 2 for writing, 1 and 0 for reading; with a mode other than 0 nothing and 1.
// (Also named RegistrujCSpotrebicPudorysu.)
BOOL RegistrujTridySpotrebicePudorysu(CIdStream& stream, int mode);
