// A branch of the water distribution: its cold-water (SV), hot-water (TV) and circulation (CV)
// section networks, the list of hot-water sections of its circulation circuit, its foot, its
// design parameters and the results of the last calculation.
#pragma once

#include <vector>

#include "afxstr.h"
#include "array.h"
#include "KatUdaje.h"
#include "KUVytoku.h"
#include "KUZak.h"
#include "PataVetve.h"
#include "Usek.h"

class CIdStream;
class CKUTrubky;

// One line of the report's summary of local resistances: a kind on a pipe size with its
// count and the name of the resistance.
struct CPrvekSouhrnu
{
    int Kod = 0;
    CDNTrubky* Radek = nullptr;
    int Pocet = 0;
    char Nazev[32] = {0};
    // By kind, then by the pipe type's catalogue designation, then by DN.
    static int Porovnej(const CPrvekSouhrnu& a, const CPrvekSouhrnu& b);
    // Same kind, DN and pipe type.
    static bool Shodne(const CPrvekSouhrnu& a, const CPrvekSouhrnu& b);
};

// One line of the report's summary of T-pieces and crosses: three or four pipe ends (a fourth
// only for a cross) and the count.
struct CTvarovkaSouhrnu
{
    CDNTrubky* Konce[4] = {nullptr, nullptr, nullptr, nullptr};
    int Pocet = 0;
    // By the first end's pipe type designation, then by the DNs of the ends.
    static int Porovnej(const CTvarovkaSouhrnu& a, const CTvarovkaSouhrnu& b);
    // All ends (three, or four when both have a fourth) of equal DN and pipe type.
    static bool Shodne(const CTvarovkaSouhrnu& a, const CTvarovkaSouhrnu& b);
};

class CVetev : public CRoot
{
public:
    enum { ClassID = 23100, Verze = 5 };
    // Option word (stored).
    enum { Nesymetrie = 0x8 };
    // State flags (not stored).
    enum
    {
        BezUseku = 0x1,
        ChybnyZacatek = 0x2,
        PripojenaSV = 0x4,
        PripojenaTV = 0x8,
        PripojenaCV = 0x10,
        SitiShodne = 0x20,
    };

    CVetev();
    CVetev(const CVetev& zdroj);
    ~CVetev() override;
    CVetev& operator=(const CVetev& zdroj);
    WORD GetClassID() const override { return ClassID; }

    void Inicializuj();
    // The reset of the distribution results before a calculation: state marks, densities,
    // flows, the available pressures SkDT1SV and SkDT1TV, an entered ZadDT1 that only held the
    // last minimum pressure, and the section results; the CV sections lose their junction
    // marks and generated resistances with prvky, else their results.
    void NulujVysledky(int prvky);
    // The reset of the circulation results before a calculation; with dpmin1 also Δpmin1CV.
    void NulujVysledkyCV(int dpmin1);
    // The working results a new, loaded or template branch starts with; the stored pressures
    // stay as they are (with dpmin1 Δpmin1CV becomes 0). With prvky also the sections and the
    // foot.
    void NulujVysledkyZaznamu(int prvky);
    void NulujVysledkyCVZaznamu(int dpmin1);
    void OdeberIzolaci(CIzolace* izolace);
    // "V%d" of the number, formatted into the text buffer.
    const char* DejOznaceni();
    // Design flows at the start of the SV and TV networks (l/s): the first section's flow.
    double Dej_QSV() const;
    double Dej_QTV() const;

    // Queries for the pages and the report (vetev-dotazy.cpp). Limits with no rule give the
    // largest double.
    double Dej_wmax(int dn) const;
    double Dej_Rmax() const;
    // Heat losses in W of the circuit and CV sections with a design flow above 0; rezim 0
    // with insulation, 1 without, 2 circuit sections only, 3 CV sections only.
    int Dej_TZu(int rezim = 0) const;
    // m³ of water in the circuit sections.
    double Dej_ObjemCV() const;
    // Adds the local resistances of the kind on the SV, TV and CV sections with a pipe size.
    void SectiPrvky(int kod, std::vector<CPrvekSouhrnu>& souhrn) const;
    // Adds the T-pieces and crosses of the SV, TV and CV sections.
    void SectiTvarovky(std::vector<CTvarovkaSouhrnu>& souhrn) const;
    // Place in the branch tree.
    int MaPodrizeneVetve() const;
    int MaPodrizeneVetveCV() const;
    int JeSamostatna() const;
    int JeSamostatnaCV() const;
    int ObsahujeSablonu() const;
    int MaVlastniOkruhCV() const;
    // MSV and MTV from the design flow of the first section (kg/h); MCV as stored.
    double Dej_MSV();
    double Dej_MTV();
    double Dej_MCV() const { return MCV; }
    // The first TV section with the circulation branch-off mark here, else up the TV
    // parents; and the first one found in the TV sub-branches, depth first.
    CUsek* Dej_OdbockaCV();
    CUsek* Dej_OdbockaCVPodrizene(int hloubka = 64);
    // The top branch along the SV parent connections (cv: along the CV ones).
    CVetev* Dej_HlavniVetev(int cv = 0);

    // Calculation steps (vetev-vypocet.cpp).
    int Vypocet();
    int VypocetCO();
    int Dej_Uroven();
    void NastavMetoduUseku();
    // MSV and MTV from the design flows of the first sections; the two forms one of them.
    void UrciM();
    void UrciMSV();
    void UrciMTV();
    void UrciMCV();
    int UrciDN();
    int UrciDNCV();
    void PriradVentily();
    void PrepocitejHydrauliku();
    void VypocitejVentily();
    // Start temperatures of all sections: tw1SV for SV, tw1TV for TV and CV.
    void NastavTeploty();
    // The supply cooling from the first section of the network with the three start
    // temperatures (bare, minimum insulation, actual insulation), or from the branch's inlet
    // temperature three times.
    void NastavPocatekSV();
    void NastavPocatekSV(double tHoly, double tMin, double tSkut);
    void NastavPocatekTV();
    void NastavPocatekTV(double tHoly, double tMin, double tSkut);
    void NastavPocatekCO();
    void NastavPocatekCO(double tHoly, double tMin, double tSkut);
    // The circulation cooling from the first CV section and ΔtTV from it.
    void NastavTeplotuOkruhu();
    // Insulation of the sections from the branch's insulation list (Izolovat: 0 none, 1 all,
    // 2 not the end sections).
    void PriradIzolace();
    // Per-section sweeps over the SV, TV and CV lists.
    enum { KrokVentily = 0, KrokZnacky = 1, KrokIzolace = 2, KrokTkusy = 3 };
    void ProvedUseky(int krok);
    // The branch-off section of the circulation circuit: the first circuit section with the
    // circulation branch-off mark.
    CUsek* Dej_OdbockaOkruhu() const;
    // The end temperature with the actual insulation of the circuit's branch-off; NoValue
    // without one.
    double Dej_tk() const;
    // Heat losses (W) with and without insulation of the circuit and CV sections with flow.
    void ZtratyOkruhu();

    // 1 when the branch may be calculated (vetev-kontrola.cpp); with hlasit each refusal is
    // shown. The question about a missing hot-water source is always asked.
    int KontrolaVypoctu(int hlasit);

    // Pressure requirements (vetev-tlaky.cpp); INT_MIN is none. The plain forms of the
    // minimum pressure at the start of the SV and TV networks with the critical section.
    int Update_Pmin1SV();
    int Update_Pmin1TV();
    // Over the draw-offs of the branch and its sub-branches (tv: the TV network); 0 and no
    // change without sub-branches.
    int Update_Pmin1Soustavy(int tv);
    // Marks the critical section of SV (tv: TV) as the minimum pressure finds it, clearing no
    // mark and storing nothing.
    void OznacKritickyUsek(int tv);
    // Over the circuit: branch-offs and sub-branch feet.
    int Update_Pmin1CV();
    // The foot's requirement for a branch not connected through CV, else none.
    int Dej_dpmin2() const;
    void UrciSkDT2CV();
    void UrciSkDT1CV();
    void UrciDTVV();
    // The pressure the foot's balancing valve has to throttle.
    int Dej_OdchylkaVV() const;
    // The first SV section whose draw-off is the hot-water source.
    CUsek* Dej_UsekOhrivace() const;
    // A TV sub-branch has a circulation branch-off but no heater section.
    int MaPodrizenyOkruhBezOhrivace() const;

    // Sections of the lists (vetev-useky.cpp): the first match or none; index forms -1.
    CUsek* Dej_UsekSV(int cislo) const;
    CUsek* Dej_UsekTV(int cislo) const;
    CUsek* Dej_UsekTV(int cislo, int predchozi) const;
    CUsek* Dej_UsekCV(int cislo) const;
    CUsek* Dej_UsekCV(int cislo, int predchozi) const;
    CUsek* Dej_UsekCO(int cislo) const;
    static int Dej_IndexUseku(const TIdPtrArray<CUsek>& seznam, int cislo);
    static int Dej_VolneCislo(const TIdPtrArray<CUsek>& seznam, int od);
    int JeKoncovyUsek(const CUsek* usek) const;
    CUsek* Dej_PrvniUsekSV() { return Dej_PrvniUsek(UsekySV); }
    CUsek* Dej_PrvniUsekTV() { return Dej_PrvniUsek(UsekyTV); }
    CUsek* Dej_PrvniUsekCV() { return Dej_PrvniUsek(UsekyCV); }
    CUsek* Dej_PrvniUsekCO() { return Dej_PrvniUsek(UsekyOkruhu); }
    // Rebuilds the links of the sections from their numbers; bit 2 the TV list with its
    // partners, bit 4 the CV list. Every caller passes 6.
    void Propoj(int volby);
    // TV sections coincide with SV sections and CV sections with TV sections.
    int KontrolaSekci() const;
    // Removes and deletes the section with what hangs on it in the other lists.
    void OdeberUsek(CUsek* usek);
    void SetridUseky();

    // The section's appliance carries this branch: the attachment mark and back-reference
    // of the section's medium.
    void PripojKUseku(CUsek* usek);
    // Catalogue references of the branch, its foot and its sections against a catalogue
    // (the job's or a template's copy); a kind-1 appliance whose fitting is missing goes.
    // With popisy an empty own description takes the fitting's.
    void LinkKatalog(const CKUZak& kuzak, int popisy);

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Volby;
    int Stav;
    int Zmeneno;
    int Cislo;
    char Text[16];
    int Typ;                   // 0 to 5: "ABCPJN"
    double tw1SV, tw1TV;       // °C
    double tw1TV2, twkTV3;     // °C, results
    double Faktor;             // 1.0 after every reset and load
    double Rezerva;            // kg/h: the circulation's step of the control flow per cycle
    int dpmin1SV, SkDT1SV, dpmin1TV, SkDT1TV, dpmin1CV, SkDT1CV;  // Pa
    int SkDT2CV;               // Pa, result
    double MSV, MTV, MCV;      // kg/h, results
    double McMin;              // kg/h
    int Uroven;
    int MetodaDN;
    int Izolovat;              // 0 none, 1 all, 2 not the end sections
    double LNabidka;           // m
    double wmax;               // m/s
    double Rmax;               // Pa/m
    double dtTV;               // K, result
    int ZadDT1SV, ZadDT1TV, ZadDT1CV;  // Pa
    int PartnerskyVentil;
    int dpPartner;             // Pa
    int MetodaIzolace;
    int UlozeniIzolace;
    double lambda0;
    structKatUdaje KatTrubka;
    TIdPtrArray<CIzolace> Izolace;
    CString Popis;
    CPataVetve Pata;
    TIdPtrArray<CUsek> UsekySV, UsekyTV, UsekyCV, UsekyOkruhu;
    // Not stored.
    CUsek* UsekPripojeniSV;
    CUsek* UsekPripojeniTV;
    CUsek* UsekPripojeniCV;
    CKUTrubky* Trubka;
    double roSV, roTV;         // kg/m³
    int Vzor, Cil;
    int DoSouctu;
    void* Zdroj;
    void* Zvyrazneni;
    int DTVV;                  // Pa

private:
    // Without the two targets the critical section is only marked and no mark is cleared.
    int Update_Pmin1Sit(TIdPtrArray<CUsek>& seznam, int* dpmin1, int* zadDT1);
    int Pmin1Soustavy(int tv, CUsek*& kriticky, int nulovat);
    void UrciDNUseku(CUsek* usek, double ro, double ni, int cv);
    CUsek* Dej_PrvniUsek(TIdPtrArray<CUsek>& seznam);
    void ZkopirujSeznam(TIdPtrArray<CUsek>& cil, const TIdPtrArray<CUsek>& zdroj, bool okruh);
};

// Renumbers the SV sections from the single start down the tree; several starts are shown
// to the user and change nothing.
void PrecislujVetev(CVetev* vetev);

// Classes 23100 (version 5, readers 4 to 0), 23200, 23210 and 23843; nothing with skip.
BOOL RegistrujVetev(CIdStream& stream, BOOL skip);
