// The pipe section of a branch and the radiator circuit of a one-pipe ring.
#pragma once

#include "AbstractModel.h"
#include "KatUdaje.h"
#include "OdporZ.h"
#include "PasivniPrvek.h"
#include "Registrace.h"
#include "Ventil.h"

#include <unordered_map>
#include <vector>

class CSpotrebic;
class CVetev;
class CKUTrubky;
class CDNTrubky;
class CKUIzolace;
class CMistnost;
class CPodlazi;
class COkruhTelesaJJ;
class CPripojka;
class CSmycka;
class CTeleso;
class CKlimaSystem;
class CDOSZorva_Usek;
class CDOSVKR_Usek;

// A tree view that shows sections: the pages give theirs, tests record the items.
class IStromUseku
{
public:
    virtual ~IStromUseku() {}
    // Appends an item as the last child of the parent; answers the new item.
    virtual void* Vloz(void* rodic, const char* text, CUsek* usek, bool tucne) = 0;
};

// The hot-water share of one apartment-station branch fed through a section (kg/h).
struct str_MTV_MTel
{
    int CisloVetve;
    char Text[51];
    double MTV;    // hot-water flow of the branch's first section
    double MTel;   // that section's heating flow
    double M;      // design flow chosen for this section
};

// Cooling of the water over one pipe of length L (m) with the thermal resistance R per metre
// (m·K/W), flow M (kg/h) and heat capacity c (J/(kg·K)) from T1 at the ambient ta: the end
// temperature, the mean water temperature and the heat loss (W). The exponential is taken
// only down to -708; below it the water leaves at the ambient temperature.
struct structOchlazeni
{
    double tk;
    double ts;
    double Qu;
};
structOchlazeni OchlazeniTrubky(double T1, double ta, double M, double R, double L, double c);

// Pipe section (class 14300, version 14; 13 to 0 read).
//
// The members keep the names below; the stored record (version 14) holds them in this order,
// under the names the record's own description gives them (record name -> member):
//    1 flags -> Priznaky              2 cislo                         3 pcislo
//    4 xcislo                         5 cislo_vykres -> Udaj1         6 stav_spotrebice -> Udaj2
//    7 delka                          8 M                             9 Q
//   10 zadany_soucinitel_Z           11 hodnota_a -> Udaj3           12 to -> tOkoli
//   13 dpVl                          14 kod_pripojky -> PismenoPripojky
//   15 katTrubky -> ZaznamTrubky     16 katUdajeIzolace -> ZaznamIzolace
//   17 DNTrubky -> DN                18 DNIzolace                    19 RadaIzolace -> RadaID
//   20 s -> TloustkaIzolace          21 uroven_spotrebice -> PodlaziHodnota
//   22 stredni_vyvod_Tkusu           23 oznaceni_mistnosti -> OznaceniMistnosti
//   24 cislo_skupiny -> CisloSkupinyMistnosti    25 pismeno_skupiny -> PismenoSkupinyMistnosti
//   26 barva_1 -> BarvaRadku         27 barva_2 -> BarvaRadku2       28 oznaceni_tisk -> ZnackaRadku
//   29-33 udaje_g[0..4] -> Udaj7[0..4]           34 cadID
//   35 pocetVentilu -> Udaj8         36 pocetPasivnich -> Udaj9
//   37-38 udaje_i[0..1] -> VybranDoKompenzatoru, BodX
//   39-41 hodnoty_j[0..2] -> Lupr, Udaj12[0..1]  42 kvVl          43 stav_izolace -> StavIzolace
//   44 delka_vykres -> DelkaVykres   45 pocet_kolen_vykres -> KolenaVykres
//   46 lambda0 -> Lambda0            47 spotrebic -> Spotrebic       48 regSpot -> RegSpot
//   49 okruhTelesaJJ -> OkruhJJ      50 ventil -> VentilUseku        51 odpory -> Odpory
//   52 ventily -> AktivniPrvky       53 pasivniPrvky -> PasivniPrvky
class CUsek : public CAbstractUsek
{
public:
    enum { ClassID = 14300, Verze = 14 };

    CUsek();
    // Copies as operator=; the copy has no numbers.
    CUsek(const CUsek& zdroj);
    ~CUsek() override;
    // Copies the section's data and its own objects: numbers, previous section and partner
    // become 0 and none; the consumer stays the target's; resistances the calculation made
    // (kinds 1 to 10) stay the target's, the entered ones are replaced by the source's.
    CUsek& operator=(const CUsek& zdroj);
    WORD GetClassID() const override { return ClassID; }

    // Every stored field to its default, the owned objects deleted, the links and the
    // results cleared.
    void Inicializuj();
    // The run-time results of the section (its flow, output, gradient, temperatures).
    void NulujVysledky();
    // Points the owned objects back to this section.
    void NastavZpetneOdkazy();

    // A failed read leaves the section at its defaults.
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    // ---- hydraulics ----
    // Pressure gradient (Pa/m) from density and kinematic viscosity at the section's flow
    // and velocity; written into R. The no-value, R untouched, when something is missing.
    double Spocti_R(double ro, double ni);
    // Σζ of the local resistances. `skupina` -1 takes all; 0 only the kinds 10 to 20 and 40
    // and above; any other group the kinds 1 to 9 and 21 to 39. While the branch distributes
    // its flows (`rozdeleni`) the T-pieces count with fixed values and elbows not at all.
    double SumaZeta(int skupina, bool rozdeleni);
    double Dej_SumaZeta();
    double Dej_SumaZetaSkupiny(int skupina);
    // Pressure loss of the local resistances at ρ (Pa), 0x80000000 without a result.
    int Dej_dpZ(double ro);
    int Dej_PocetOdporu(int druh) const;
    // Sets the piece count of a resistance kind (0 removes the kind); always 0.
    int NastavOdpor(int druh, int pocet);
    // Pressure loss of the section at ρ (Pa): friction, local losses, 3.RP, the section valve
    // (or the entered valve loss), the inserted valves and the entered kv. 0 without a
    // usable density or flow.
    int Dej_dpPriHustote(double ro);
    // What the section's valve elements read of the section for their design.
    structUsekPrvku DejUdajeProPrvky(double ro);
    // Class 1 to 11 of n apartment stations counted at the same time.
    static int TridaStanic(int n);
    // Water volume, m³.
    double Dej_Objem();
    // Thermal elongation (m) between the water and the ambient temperature.
    double Dej_Prodlouzeni();
    double Dej_tOkoli() const;
    // Thermal resistance per metre (m·K/W) of the bare pipe and of the pipe with an
    // insulation of conductivity λ and thickness s (mm) for the branch's laying kind (-1 air,
    // 0 loose soil, 1 rock, 2 below the ground water); the no-value when data are missing.
    double Dej_RTepBezIzolace(int ulozeni);
    double Dej_RTepSTloustkou(double lambda, double s, int stav, int ulozeni);
    // With the section's own insulation (series RadaID, row DNIzolace of TypIzolace); the bare
    // pipe when that size is not found. With `stav` the insulation condition scales the layer.
    double Dej_RTepSIzolaci(int stav, int ulozeni);

    // The regulating elements: druh 1 = 1.RP (on a return section 2.RP of the partner's
    // record), 2 = 3.RP, 4 = the section valve, 5 = all inserted valves.
    int Dej_dpRP(int druh);
    double Dej_kvRP(int druh);
    double Dej_NastaveniRP(int druh);

    // Path length from the branch foot (m), kept in LCesty.
    double Dej_LOdZacatkuVetve();
    // Largest inner diameter (m) of the following sections that have a size row; 0 for none.
    double Dej_MaxDiNasledujicich();
    // The job's option of computing fittings with their own inner diameter.
    static int PouzitD2f;
    // The job's option of the insulation text: 0 dimensions, 1 designation "/" dimensions,
    // 2 designation and dimensions.
    static int TextIzolace;

    // Required heat-transfer value of the insulation (W/(m·K)) for the branch's table
    // selector (0 to 4): by the outer diameter or by DN.
    double Dej_Upoz(int volba) const;
    static double Upoz(int volba, double D, int DN);

    // Order of the branch's section lists: by number.
    int operator>(const CUsek& jiny) const { return cislo > jiny.cislo; }
    int operator==(const CUsek& jiny) const { return cislo == jiny.cislo; }

    // ---- hydraulics along the network ----
    double Dej_V();
    // Density of the branch: its stored one when valid, else its fluid's at tw1; the no-value
    // without a branch or fluid.
    double Dej_RoVetve() const;
    int Dej_dpZVetve();
    int Dej_dp();
    int Dej_dpSpotrebice();
    int Dej_dpOdZacatkuVetve();
    int Dej_dpCesty();
    int Dej_dpOdZdroje();
    double Dej_LOdZdroje();
    int Dej_dpOkruhu(int cislo);
    int Dej_dpOkruhuKUseku(CUsek* cil);
    // The least losses of 1.RP and 2.RP at the flow (each element at its most open usable
    // setting, or presetting itself where its kind has a rule for that); writes the elements'
    // results into the regulation record. 0 without a record or a usable density.
    // Chooses 1.RP's setting row of a one-pipe valve (kind 181) by the consumer's radiator's
    // flow share.
    void VyberRadekJednotrubky(CSpotrebic* s);
    int NavrhniRP(double ro);
    int NavrhniRPVetve();
    CKUVentilu* Dej_TypRP(int druh);
    const char* Dej_ProvedeniRP(int druh);
    // Height of the consumer above the source (m) by the job's storeys (bottom up), or by
    // the storey list given.
    double Dej_VyskuNadZdrojem();
    double Dej_VyskuNadZdrojem(TIndirectArray<CAbstractPodlazi>* podlazi);
    // Gravity pressure of the consumer's circuit (Pa), at its height above the source.
    int Dej_dpGrav();
    int Dej_dpGravPriVysce(double vyska);

    // ---- consumers and sub-branches ----
    // The core of every connection: the section owns the consumer afterwards. Connecting the
    // consumer the section already holds keeps it.
    void PripojSpotrebic(CSpotrebic* spotrebic, int prevzit);
    // Connects the branch as a sub-branch; refuses (0, with a message) a section that is not
    // free, the own branch, a branch above this one in its tree, a warmer branch and foot
    // types that do not go together.
    int PripojVetev(CVetev* vetev);
    // A floor-heating loop or a panel circuit becomes the section's consumer; with `varovat`
    // a design temperature other than the branch's is told to the user.
    void PripojSmycku(CSmycka* smycka, int varovat);
    // A room radiator becomes the section's consumer; a radiator specified for other
    // temperatures than the branch's is told to the user (until the user asks not to be told
    // again in this run).
    void PripojTeleso(CTeleso* teleso);
    static int NezobrazovatUpozorneniTW1;
    void PripojKlimaSystem(CKlimaSystem* system, int varovat);
    // Shown once per job: the loop's lead lengths replace the sections' lengths.
    static int InfoDelkySmycek;
    int PripojVetev(int cisloVetve, char pismenoVetve);
    int OdpojVetev();
    bool JeVolny() const { return Nasledujici.Count == 0; }
    // Takes over the consumer of the copied section s (own consumers are copied); with an
    // offset the room designation is renumbered.
    void PrevezmiSpotrebicKopie(const CUsek& s, int posun, bool kopieUseku);
    // The room designation renumbered by the offset ("3b" + 10 = "13b"), and the section's
    // room the job's room of the new designation in an operating group of the section's
    // letter (and, `triCasti`, of its number too). A designation that would not fit its field
    // stays as it was.
    void PrecislujMistnost(int posun, bool triCasti = true);

    // ---- copies and small operations ----
    void PrevezmiData(CUsek* zdroj);
    CUsek* Duplikuj();
    int DejRegulacniPrvky() const;
    int MaZadaneOdpory() const;
    int OdeberPrvek(unsigned idPrvku);
    // The dialog of the inserted elements, without a parent window; a change marks the job
    // changed and due for calculation. Answers whether the dialog changed something.
    int EditujPrvky();
    void NastavOdTohoto(int barva);
    void NastavIzolaci(int priznaky);

    // ---- connections ----
    // Takes over the connection's side (supply or return, by the section's side): length,
    // pipe, entered coefficients, resistances, regulation elements and inserted elements.
    CUsek& operator=(const CPripojka& pripojka);
    // Whether the section still carries the connection's data.
    int ShodujeSeSPripojkou(const CPripojka& pripojka);
    // Empty: no length, no catalogue items, no valve, regulation, consumer or elements.
    int JePrazdny() const;
    // Whether the section still matches the connection type; 0 for none (UsekVyvody.cpp).
    int OdpovidaPripojce(const CPripojka* pripojka);

    // ---- distributor outlets (UsekVyvody.cpp) ----
    // The section's mass flow (kg/h); a flow without value becomes 0 first.
    double Dej_Prutok();
    // The section's flow velocity (m/s).
    double Dej_Rychlost() const { return w; }
    // 1 when `usek` is this section or one of its predecessors.
    int ProchaziUsekem(const CUsek* usek) const;
    // Pressure loss (Pa) of the consumer's circuit back to the section numbered `cisloUseku`;
    // 0 without a consumer or a flow.
    int Dej_dpDoUseku(int cisloUseku);

    // ---- DOS-era records ----
    // The section made anew from a section record of a DOS-era job file (NactiZDOS) or
    // drawing file (NactiZDOS2): with `zpatecka` the return section of its return pipe
    // (nothing more than the numbers when the record has none), else the supply section.
    // The branch and the catalogue items are the caller's to set.
    void NactiZDOS(const CDOSZorva_Usek* zaznam, int zpatecka);
    void NactiZDOS2(const CDOSVKR_Usek* zaznam, int zpatecka);
    // The names the import of DOS-era jobs and drawings knows them by (mode 1: return).
    void NactiDOS(const CDOSZorva_Usek* zaznam, int rezim) { NactiZDOS(zaznam, rezim); }
    void NactiDOSVKR(const CDOSVKR_Usek* zaznam, int rezim) { NactiZDOS2(zaznam, rezim); }

    // ---- T-pieces and the section tree ----
    void UrciTkusy();
    void NastavPripojeniNaTvarovky();
    int ShodnySPartnerem();
    void UpravStredniVyvody();
    int Precisluj(int n);
    CUsek* DejProtejsi() const { return Protejsi ? Protejsi : Protejsi2; }
    int JePredchudce(const CUsek* usek) const;
    int KontrolaCyklu(int& n, int strana) const;
    // Branch-offs passed on the way up from this section to `cil` (n counts them); 0 when
    // the way ends before it.
    int PocetOdbocekKUseku(const CUsek* cil, int& n) const;
    // The consumer section of the branch farthest from this one by branch-offs, or none.
    CUsek* NejvzdalenejsiSpotrebic() const;
    // The first following section that is no station section, or none.
    CUsek* PrvniNasledujici() const;
    // The end section of the station run that starts after this section, or none.
    CUsek* KoncovyUsekStanice() const;
    int DejDNTKusu(int kod, int out[4]) const;
    // "12p - consumer": the number, 'p' or 'z' for the side, and the name of the consumer
    // of the section or of its partners, " - ?" for an end section without one.
    CString DejTextStromu() const;
    // The section under the parent item, and below it the sections that follow it; the
    // critical-path section in bold. Each section is shown once.
    void VlozDoStromu(void* rodic, IStromUseku& strom);
    // The same with the pipe rows; 0, nothing filled, when a section needed has no row.
    int DejRozmeryTKusu(int kod, CDNTrubky* out[4]) const;

    // The operations of the interface. Those whose behaviour is not built yet answer a
    // neutral value (an empty text, 0, no object) and change nothing.
    void NastavCisla(int cislo, int pcislo) override;
    void NastavXCislo(int xcislo) override;
    void NastavUdaj1(int udaj) override;
    void NastavTKus(int vyvod) override;
    void NastavPodlazi(double hodnota) override;
    void NastavDelkuZVykresu(double delka) override;
    void NastavKolenaZVykresu(int pocet) override;
    void DejIdentifikaci(int& cisloVetve, char& pismenoVetve, int& zpatecka, int& cislo,
                         int& pcislo) override;
    int DejStavKresleni() override;
    void NastavIzolovat(int izolovat) override;
    const char* DejTextDN() override;
    double Dej_di() override;
    double Dej_Delku() override;
    const char* DejNazevTrubky(int volba) override;
    const char* DejRozmerTrubky() override;
    const char* DejDxS() override;
    const char* DejOznaceniIzolace() override;
    const char* DejTextIzolace() override;
    const char* DejPopisIzolace() override;
    int Dej_DTku() override;
    double Dej_w() override;
    double Dej_M() override;
    int Dej_Q() override;
    int Pripoj_Vetev(CAbstractVetev* vetev, int pripojit) override;
    int OdpojPodvetev() override;
    int Pripoj_Spotrebic(CAbstractSpotrebicPud* spotrebic) override;
    int Pripoj_Spotrebic(CAbstractSpotrebic* spotrebic) override;
    void OdpojSpotrebic() override;
    CAbstractSpotrebic* DejSpotrebic() override;
    int OtevriUsek(int pozice, CWnd* rodic) override;
    int OtevriRegulaci(int pozice, CWnd* rodic) override;
    void NastavZvyrazneni(int zvyraznit) override;
    void KopirujData(CAbstractUsek* zdroj) override;
    int VlozPrvek(int druh) override;
    int OdstranPrvek(int idPrvku) override;
    void OtevriPrvek(int idPrvku) override;
    CAbstractPrvek* NajdiPrvek(int idPrvku) override;
    int OtevriPrvky() override;
    CAbstractUsek* Kopie() override;


    // ---- branch calculation ----
    // The least loss of the consumer's 1.RP and 2.RP (2.RP at the consumer's return density).
    int Dej_dpMinRegulace();
    // Presetting of the section valve and of the consumer's regulation elements.
    void Nastav_Ventily();

    // ---- flows, velocities and cooling along the tree ----
    // Flows M and M_TUV of the subtree summed from the consumers (branches of types 6, 7
    // untouched); outputs Q of the subtree.
    void SectiPrutoky();
    void SectiVykony();
    // Design flow of each hot-water record by the number of stations heating water at once.
    void UrciPrutokyTUV();
    void PridejPrutokTUV(const str_MTV_MTel& zaznam);
    // A station record made from the template (number, text, both flows; no design flow yet),
    // kept in order of falling MTV, then falling MTel; after the records equal to it.
    void PridejStanici(const str_MTV_MTel& vzor);
    int Dej_PocetSoucasnychTUV() const;
    // Flow sums that keep the consumer sections' flows and copy them to the partners; the
    // network form also descends into connected branches.
    void SectiM();
    void SectiMSit();
    // Velocity at the density; the no-value when it cannot be computed.
    void Vypocet_w(double ro);
    void Vypocet_DTku();
    void Vypocet_DTRS(int dtPata);
    // Cooling of the water: the actual state only, the three states of the supply, the
    // return; the designed minimal insulation; the losses cleared.
    void Ochlazeni(double t1);
    void OchlazeniPrivod(double tBiz, double tMiz, double t, int prevzitTeplotu);
    void OchlazeniZpatecka(int bezOchlazeni);
    void TeplotyNaZacatkuZpatecky(int bezOchlazeni);
    void NavrhIzolace();
    void NulujZtraty();
    // Thickness design from 1 mm up to 499 mm for the largest allowed coefficient; answers the
    // resistance of the designed layer (with `sUcinnosti` the insulation condition counts).
    double NavrhTloustky(int sUcinnosti);
    std::vector<str_MTV_MTel> PrutokyTUV;  // ordered by falling MTV; not stored

    // ---- stored fields, in the record's order ----
    unsigned Priznaky;
    int cislo;
    int pcislo;
    int xcislo;
    int Udaj1;
    int Udaj2;
    double delka;
    double M;                     // kg/h
    int Q;                        // W
    double zadany_soucinitel_Z;
    double Udaj3;
    double tOkoli;                // °C
    int dpVl;                     // Pa
    char PismenoPripojky;
    structKatUdaje ZaznamTrubky;
    structKatUdaje ZaznamIzolace;
    int DN;
    int DNIzolace;
    int RadaID;
    double TloustkaIzolace;       // mm
    double PodlaziHodnota;
    int stredni_vyvod_Tkusu;
    char OznaceniMistnosti[8];
    int CisloSkupinyMistnosti;
    char PismenoSkupinyMistnosti;
    int BarvaRadku;
    int BarvaRadku2;
    int ZnackaRadku;
    int Udaj7[5];
    int cadID;
    int Udaj8;                    // counter numbering the inserted valves
    int Udaj9;                    // counter numbering the inserted passive elements
    int VybranDoKompenzatoru;
    int BodX;
    double Lupr;
    double Udaj12[2];
    double kvVl;                  // m³/h
    int StavIzolace;              // %
    double DelkaVykres;
    int KolenaVykres;
    double Lambda0;
    CSpotrebic* Spotrebic;
    CRegSpot* RegSpot;
    COkruhTelesaJJ* OkruhJJ;
    CVentil* VentilUseku;
    TIdPtrArray<COdporZ> Odpory;
    TIdPtrArray<CVentil> AktivniPrvky;
    TIdPtrArray<CPasivniPrvek> PasivniPrvky;

    // ---- links (rebuilt after loading, not stored) ----
    CVetev* Vetev;
    CUsek* Predchozi;
    CUsek* Protejsi;
    CUsek* Protejsi2;
    TIndirectArray<CUsek> Nasledujici;  // the sections that continue from this one; not owned
    CMistnost* Mistnost;
    CPodlazi* Podlazi;
    CKUTrubky* TypTrubky;
    CDNTrubky* RozmerTrubky;
    CKUIzolace* TypIzolace;
    int NeuplnyUsek;              // input incomplete (no pipe, length or local losses)

    // The element inserted last, kept as a copy of its own so that the next "insert the same
    // again" never reads an element that was deleted meanwhile. One for the program.
    static CVentil* PosledniVentil;
    static CPasivniPrvek* PosledniPasivni;

    // ---- results ----
    double M_TUV;
    double M_Predchozi;           // flow of the previous flow distribution
    double Vysledek4, Vysledek6;  // reset, not used
    int s_miz;                    // mm
    int dpCesty;
    double LCesty;
    int DTku;
    int DTRS;
    int PriznakVysledku;
    int SymbolTKusu;
    double R;                     // Pa/m
    double w;                     // m/s
    double tw;
    double tZacatek, tZacatek_biz, tZacatek_miz;
    double tk, tk_biz, tk_miz;
    double Qu, Qu_biz, Qu_miz;    // W
    double ts_biz;                // surface temperatures: bare pipe, own insulation, designed
    double ts_iz;
    double ts;
    double ts_miz;

private:
    // Common part of the thermal resistances: Riz and Do of the layer (Do = D for none).
    double RTep(double Riz, double Do, bool sVrstvou, int ulozeni, double& tsVysledek);
    double Dej_diTvarovky(double d) const;
    BOOL Nacti(CIdStream& stream, int verze);
    void UvolniVlastni();
};

// Path losses from the branch start (as CUsek::Dej_dpOdZacatkuVetve, with the same paths
// noted in dpCesty) for many sections of one state of the flows: a walk up stops at a section
// already summed, so that every section's loss is computed once instead of once per path
// through it. A path that meets itself is walked whole, as the single query does.
class CDpOdZacatkuVetve
{
public:
    int Dej(CUsek* s);

private:
    struct Znamy
    {
        int dp;
        int hloubka;
    };
    std::unordered_map<CUsek*, Znamy> znamy;
};

// Path losses and lengths from the source through the parent branches (as CUsek::Dej_dpCesty
// and CUsek::Dej_LOdZdroje, with the same values noted in dpCesty and LCesty) for many
// sections of one state of the flows: a walk up stops at a section already summed. A path
// that meets itself or reaches the bound of a walk is left to the single query.
class CCestyKZdroji
{
public:
    int Dej_dpCesty(CUsek* s);
    double Dej_LOdZdroje(CUsek* s);

private:
    struct Znamy
    {
        bool bezProtejsiho;  // the path finds no partner of a parent section
        long long dp;
        double L;
        int hloubka;         // sections from this one up to the source
    };
    // The path from s up to the first section known already, s first; false when the single
    // query has to answer.
    bool Cesta(CUsek* s, std::unordered_map<CUsek*, Znamy>& znamy, std::vector<CUsek*>& cesta,
               const Znamy*& nad, bool& bezProtejsiho);
    std::unordered_map<CUsek*, Znamy> ztraty, delky;
};

// Radiator circuit of a one-pipe ring, owned by a supply section (class 14460, version 1).
// Its three sections are stored as whole section objects and read into the existing ones.
class COkruhTelesaJJ : public CRoot
{
public:
    enum { ClassID = 14460, Verze = 1 };

    COkruhTelesaJJ();
    // For the ring section R of a branch: the three sections take the branch's pipe, λ0 and
    // supply temperature of the current mode, the bypass R's pipe size; 0.5 m radiator pipes
    // and a 1 m bypass.
    explicit COkruhTelesaJJ(CUsek* ringSection);
    COkruhTelesaJJ(const COkruhTelesaJJ&) = delete;
    COkruhTelesaJJ& operator=(const COkruhTelesaJJ&) = delete;
    ~COkruhTelesaJJ() override {}
    WORD GetClassID() const override { return ClassID; }

    BOOL Load(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    // The three sections in their initial state, linked as radiator supply and return.
    void Inicializuj();
    // The sections' results cleared and the T-piece items put back once each.
    void Vynuluj();
    // The radiator's share of the ring flow, its temperature drop and the mixed temperature
    // after the return T-piece, handed on along the ring.
    void Vypocet();

    CUsek usekPrivod;
    CUsek usekZpatecka;         // a return section
    CUsek usekObtok;            // its T-piece of kind 2 takes the second flow from Protejsi2
    CUsek* kruh;                // the ring section that owns the circuit; not stored
};

// What the supply-temperature warning of a radiator (template 318) gets through the modal
// dialog seam: the text to show, and the "Příště nezobrazovat" check box it gives back.
struct structUpozorneniTW1
{
    CString Text;
    int Nezobrazovat;
};
enum { IDD_UPOZORNENI_TW1 = 318 };

// What the dialog of the elements inserted in a section (template 325) gets through the modal
// dialog seam: the section, whose element lists it edits in place, and whether it changed them.
struct structPrvkyUseku
{
    CUsek* Usek;
    int Zmena;
};
enum { IDD_PRVKY_USEKU = 325 };

// The name of a radiator consumer ("3-01") with its room number raised by the offset and the
// room letter, if any ("13-01", "13b-01"); false when the name has no room number or the new
// name would not fit the buffer.
bool NovyNazevTelesa(const char* nazev, int posun, char pismeno, char* cil, size_t velikost);

// CUsek (14, then 13 to 0), then the one-pipe circuit (1); nothing with a mode other than 0.
BOOL RegistrujTridyUseku(CIdStream& stream, int mode);
