// The rooms of the job: the room data, operating groups, rooms, heated rooms, windows and
// radiators.
//
// Sources: DataTalvek.cpp (construction, labels, order, look-ups, copies and back pointers),
// DataTalvekSumy.cpp (heat values, sums, radiator output, links and checks),
// DataTalvekUlozeni.cpp (stored records in every version), DataTalvekV9.cpp (the V9 room
// archive taken over and written), DataTalvekXData.cpp (the outside dimensioning module's
// data taken over).
#pragma once

#include <string.h>

#include "AbstractModel.h"
#include "KatUdaje.h"
#include "KlimaSystem.h"
#include "Plocha.h"
#include "Registrace.h"
#include "str.h"

class CProvozniSkupina;
class CMistnost;
class CTeleso;
class COkno;
class CVytapejiciMistnost;
class CPlocha;
class CPanel;
class CKlimaSystem;
class CUsek;
class CKonstrukce;
class CPovrch;
class CKUTelesa;
class CSmycka;
class CDataV9;
class CDataV10_Mistnost;
class CDataV10_Okno;
class CDataV10_ProvozniSkupina;
class CDataV10_Teleso;
class CDataV10_VytapejiciMistnost;
class CMistnostV9;
class CProvozniSkupinaV9;
class CTelesoV9;
struct CXDataTalvek;
struct CXDataTalvek_ProvozniSkupina;
struct CImportMistnost;
struct CXDataTalvek_Teleso;
struct CXDataTalvek_VytapejiciMistnost;
struct CXDataTalvek_Okno;
class CSaveDataPdl_Mi;

// The stored record of a room-data class: the class id, the newest version (the one written)
// and one reader for every stored version (DataTalvekUlozeni.cpp).
// clang-format off
#define ZORVA_ULOZENI_MISTNOSTI(id, verze)                                               \
public:                                                                                  \
    enum { ClassID = id, Verze = verze };                                                \
    WORD GetClassID() const override { return ClassID; }                                 \
    BOOL Load(CIdStream& stream, int verzeZaznamu);                                      \
    BOOL Store(CIdStream& stream) const;
// clang-format on

// Bits of a room's Flags.
enum
{
    MISTNOST_PODLE_SKUPINY = 0x200,
    MISTNOST_DUPLIKUJE_SE = 0x400,
    MISTNOST_ZAPORNA_SV = 0x800,
    MISTNOST_PUDORYS = 0x40000,
};

// Bits of a heated area's flags that the rooms set and read.
enum
{
    PLOCHA_Z_ROZHRANI = 0x200, // made through the room interface
    PLOCHA_V_PUDORYSU = 0x400, // in use by the plan
};

// Bits of a radiator's Flags.
enum
{
    TELESO_Z_KATALOGU = 0x4,
    TELESO_ZNACKA_40 = 0x40,
    TELESO_ZNACKA_200 = 0x200,
    TELESO_ZNACKA_400 = 0x400,
    TELESO_TOPI = 0x1000,
    TELESO_CHLADI = 0x2000,
};

// Heated-room link: names a room this room is heated from (in VytapejiciMistnosti), or a
// room this room heats (in DodavaDo).
class CVytapejiciMistnost : public CRoot
{
    ZORVA_ULOZENI_MISTNOSTI(14730, 2)

public:
    CVytapejiciMistnost();
    CVytapejiciMistnost(const CVytapejiciMistnost& zdroj);
    // A link of a V10 archive room; the archive's letter '0' means none.
    explicit CVytapejiciMistnost(const CDataV10_VytapejiciMistnost& zdroj);
    ~CVytapejiciMistnost() override {}
    // Everything but the resolved room.
    CVytapejiciMistnost& operator=(const CVytapejiciMistnost& zdroj);
    // A link that names the room; the room must belong to a group.
    CVytapejiciMistnost& operator=(CMistnost& mistnost);
    // A link of the outside module's data.
    CVytapejiciMistnost& operator=(const CXDataTalvek_VytapejiciMistnost& zdroj);

    int operator==(const CVytapejiciMistnost& jiny) const;
    int operator>(const CVytapejiciMistnost& jiny) const;
    int operator<(const CVytapejiciMistnost& jiny) const;
    // The link names the room (label, and the group when the link gives one).
    int JeMistnost(CMistnost& mistnost);

    char Oznaceni[8];
    int CisloSkupiny; // -1: the group of the room that holds the link
    char IndexSkupiny;
    double Qzjm;         // W
    int Podil;           // %
    CMistnost* Mistnost; // resolved room; not stored
    char Popis[21];      // not stored
};

// Window of a room.
class COkno : public CRoot
{
    ZORVA_ULOZENI_MISTNOSTI(14740, 1)

public:
    COkno();
    COkno(const COkno& zdroj);
    // A window of a V10 archive room: its id and three of the five values, the others 0.
    explicit COkno(const CDataV10_Okno& zdroj);
    ~COkno() override {}
    COkno& operator=(const COkno& zdroj);
    // A window of the outside module's data.
    COkno& operator=(const CXDataTalvek_Okno& zdroj);

    char Oznaceni[7];
    double HodnotaA, HodnotaB, HodnotaC, HodnotaD, HodnotaE;
};

// Radiator of a room.
class CTeleso : public CRoot
{
    ZORVA_ULOZENI_MISTNOSTI(14810, 6)

public:
    CTeleso();
    CTeleso(const CTeleso& zdroj);
    ~CTeleso() override {}
    CTeleso& operator=(const CTeleso& zdroj);
    // A radiator taken from a V9 archive: fills a radiator fresh from its constructor; it
    // takes part in heating and has no catalogue entry until the caller links one.
    explicit CTeleso(const CTelesoV9& zdroj);
    CTeleso& operator=(const CTelesoV9& zdroj);
    // A radiator of a V10 archive, the same way.
    explicit CTeleso(const CDataV10_Teleso& zdroj);
    CTeleso& operator=(const CDataV10_Teleso& zdroj);
    // A radiator of the outside module's data, its flags and branch key included.
    CTeleso& operator=(const CXDataTalvek_Teleso& zdroj);
    void Inicializuj();

    // The label its room gives it ("12b-03").
    const char* DejOznaceni();
    int operator==(CTeleso& jiny);
    int operator>(CTeleso& jiny);
    int operator<(CTeleso& jiny);

    // Output at the operating temperatures, W: in a mode (1 cooling, else heating; 0 on a
    // branch that is not used in that mode), in heating and in cooling.
    int Dej_QTr(int rezim);
    int Dej_QTr_T();
    int Dej_QTr_Ch();

    structKatUdaje KatUdaje;
    int VolbaA, VolbaB;
    double ti, tw1_H, dt_H;
    double HodnotaA;
    int VolbaC;
    char Oznaceni[11];
    char Popis[21];
    double HodnotaB, HodnotaC;
    char TextA[11], TextB[11], TextC[31], TextG[7];
    double Hodnoty[5];
    int VolbaD;
    double QTp_H;
    double HodnotaD;
    double f1, f2, f3;
    int VolbaE;
    double HodnotaE;
    char TextD[6];
    int VolbaF;
    double HodnotaF, HodnotaG, HodnotaH;
    char TextE[27], TextF[27];
    unsigned Flags;
    int VolbaG;
    int CisloVetve;
    char IndexVetve;
    int CisloUseku;
    int cadID, IdB, IdC;
    double Sn2;
    double tw1_C, dt_C, QTp_C;
    double HodnotaI;

    CMistnost* Mistnost;   // not stored
    CKUTelesa* KatPolozka; // not stored

private:
    // 1 when the catalogue reference names an item (a file, a model, a type or an item).
    int BezKatalogu(int radek);
};

// Room.
class CMistnost : public CAbstractMistnost
{
    ZORVA_ULOZENI_MISTNOSTI(14720, 23)

public:
    CMistnost();
    CMistnost(const CMistnost& zdroj);
    ~CMistnost() override;
    CMistnost& operator=(const CMistnost& zdroj);
    // Gives a snapshot of the heat-loss data update back (SnimekMistnosti.cpp).
    CMistnost& operator=(CSaveDataPdl_Mi& snimek);
    void Inicializuj();

    // The operations of the interface. A panel of the plan is not added through it yet
    // (PridejPanelZPudorysu answers 0 and adds nothing): a panel has no label to give the
    // plan's consumer.
    const char* DejOznaceni() override;
    const char* DejPopis() override;
    const char* DejTextTeploty() override;
    CAbstractMistnost* ZrusPlochuPudorysu() override;
    CAbstractMistnost* NastavCadID(int id) override;
    void OdstranUsekSmycky(int idUseku, int seznam) override;
    void NovyUsekSmycky(int idUseku, int idPripojky, int seznam, double hodnota) override;
    void NastavUsekSmycky(int idUseku, int seznam, double hodnota) override;
    double DejPlochu() override;
    CAbstractPlocha* NajdiPlochu(int idPlochy, int druh) override;
    void NastavPlochuPudorysu(double plocha) override;
    CAbstractMistnost* NastavAn1(double plocha) override;
    CAbstractPlocha* DejPlochuSKatalogem(int idPlochy, int druh, int povrch, int konstrukce) override;
    CAbstractPlocha* DejNeboVytvorPlochu(int idPlochy, int druh) override;
    int OdstranPrazdnouPlochu(int idPlochy, int druh) override;
    void RozdelZatezNaPlochy() override;
    void OdpojPanely() override;
    int PridejPanelZPudorysu(int idSpotrebice) override;
    // Takes the panel out of the room and deletes it (plan consumers that pointed at it let
    // go); the panels that remain move up and their consumers take the new labels: the plan
    // consumer of the panel's id, else the section consumer of the panel. 0 when the room does
    // not hold the panel.
    int OdeberPanel(CPanel* panel);

    // Number and section letter after reading or importing: lower case, a last letter moves
    // into Index.
    void RozdelCislo();
    // Takes a room of a V9 archive over into this room, new or existing: its own values and
    // its windows; its radiators, links and heated areas stay.
    CMistnost& Import(const CMistnostV9* zdroj);
    // The same from a V10 archive room (its id text included).
    CMistnost& Import(const CDataV10_Mistnost* zdroj);
    // A new room from a V10 archive room, with its links, windows and labelled radiators.
    explicit CMistnost(const CDataV10_Mistnost& zdroj);
    CMistnost& operator=(const CDataV10_Mistnost& zdroj);
    // Fills a new room from a room of the outside module's data, with its links, windows and
    // radiators; heated areas, panels and panel circuits stay empty.
    CMistnost& operator=(const CImportMistnost& zdroj);
    int operator==(CMistnost& jina);
    int operator>(CMistnost& jina);
    int operator<(CMistnost& jina);

    // Label of the radiator from its position in Telesa ("7-03", "12b-03"); empty when the
    // radiator is not in the list. The text lives in the room's buffer of radiator labels.
    const char* DejOznaceniTelesa(CTeleso* teleso);
    // Keeps the label of the radiator at the position (from 1) in its Oznaceni, the way the
    // copies and the re-linking give it: number, letter, hyphen, two-digit position.
    void UlozOznaceniTelesa(CTeleso* teleso, int pozice);
    CTeleso* NajdiTeleso(const char* oznaceni);
    int BezSpecifikaceTeles();
    int PocetSmycek();
    // Panels of the catalogue type named by the text; panels left out of the material
    // totals and panels without a type do not count.
    int PocetPanelu(const char* text);
    const char* DejTextVytapenaZ();
    const char* DejTextDodavaDo();

    // Heat values, W.
    double DejQZatez();
    double DejQZatez_H();
    double DejQZatez_C();
    double DejQPozadovany();
    double DejQPozadovany_H();
    double DejQPozadovany_C();
    double DejQOdTeles();
    double DejSv(); // free floor area, m2

    // Sums.
    double SumaAks();
    double SumaApan();
    double SumaStp();
    double SumaSop();
    double SumaAsm();
    double SumaSpr();
    double SumaSn2();
    double SumaQTn();
    double SumaQTr(int rezim);
    double SumaQTr();
    double SumaQAs(int rezim, int druh);
    double SumaQAs(int druh);
    double SumaQpr(int rezim, int druh);
    double SumaQpr(int druh);
    double SumaQPanelu_H();
    double SumaQPanelu_C();
    double SumaQKS(int rezim, int druh);
    double SumaQu();
    double SumaQSm_C();
    double SumaQCelkem(int rezim);
    double SumaQCelkem();
    double SumaQzjm();
    int SumaQzjm_proc();

    // Links and checks.
    void Update_Qzjm();
    void Update_QTp(int vse);
    void Update_QTp_C(int vse);
    int MaPlochy();
    void OdstranOsirelePrivody();
    int JeTopeni();
    int JeChlazeni();

    unsigned Flags;
    char Cislo[8];
    char UzivatelskeCislo[11];
    char Index;
    char Popis[21];
    char PoznamkaQjz[21];
    char VytapenaZ[10];
    double ti_H, Qcm_H, Qv_H, Qpdl, Pp_H, HodnotaA, Qdjm, Qjz, HodnotaB, HodnotaC, Qzp_H, Ap, Aup;
    int PouzitAup, Podlazi, PocetOken, VolbaA, PocetTeles, VolbaB, VolbaC, ZapocitatQv, VolbaD, KQzp;
    int VolbaE, VolbaF, VolbaG;
    double td_H, tp, tpm_H, An1, rozmer1, rozmer2;
    int VolbaH, VolbaI;
    double DelkaDilatacniPasky, DelkaDilatacniListy;
    char RegulaceMistnosti[21];
    double Qd;
    int cadID, IdB;
    structKatUdaje KatKonstrukce, KatPovrch;
    int VolbaJ, VolbaK;
    double qcm;
    int QcmZPlochy;
    double ti_C, Qcm_C, Qv_C, Pp_C, HodnotaD_C, HodnotaE_C, td_C, tpm_C;
    int VolbaL;
    double HodnotaF, HodnotaG, HodnotaH;
    int RezimM;
    double PlochaKS, PodilPlochyKS;
    int VetsiPrutokOkruhu, VolbaKS, QPKS_H, QPKS_C;
    double tw1KS_H, dtKS_H, tw1KS_C, dtKS_C;
    CString GbXmlID, GbXmlNazev, GbXmlPopis;
    TIdPtrArray<CVytapejiciMistnost> VytapejiciMistnosti;
    TIdPtrArray<COkno> Okna;
    TIdPtrArray<CTeleso> Telesa;
    TIdPtrArray<CPlocha> Plochy;
    TIdPtrArray<CPanel> Panely;
    TIdPtrArray<CKlimaSystem> KlimaSystemy;

    // Not stored.
    CProvozniSkupina* ProvozniSkupina;
    CKonstrukce* Konstrukce;
    CPovrch* Povrch;
    char Oznaceni[16];
    TIndirectArray<CVytapejiciMistnost> DodavaDo;
    CPArray Useky; // CUsek*, not owned
    int ZnackaA, ZnackaB;
    char ZnackaC;

private:
    // After a copy: the consumers of the network and the job's consumers of the rooms'
    // emitters point at this room's new radiators, loops and panel circuits.
    void PresmerujSpotrebice();
    char OznaceniTelesa[16];
    char TextVytapenaZ[16];
    // Copies the radiator list of the source, labels and all; the marks 0x40, 0x200 and 0x400
    // cleared when the source is being duplicated.
    void KopirujTelesa(const CMistnost& zdroj);
};

// Operating group of rooms.
class CProvozniSkupina : public CRoot
{
    ZORVA_ULOZENI_MISTNOSTI(14710, 1)

public:
    CProvozniSkupina();
    CProvozniSkupina(double to, double tw1, double dt);
    CProvozniSkupina(const CProvozniSkupina& zdroj);
    ~CProvozniSkupina() override;
    CProvozniSkupina& operator=(const CProvozniSkupina& zdroj);
    void Inicializuj();

    int operator==(const CProvozniSkupina& jina) const { return Cislo == jina.Cislo && Index == jina.Index; }
    int operator>(const CProvozniSkupina& jina) const { return Cislo > jina.Cislo; }

    // Inserts the room at its place and makes it the room's group; -1 when refused.
    int PridejMistnost(CMistnost* mistnost);
    // Takes the values of a V9 group over; its rooms, index letter and text stay.
    CProvozniSkupina& Import(const CProvozniSkupinaV9* zdroj);
    // Takes the values of a V10 group over, its letter included; its rooms and text stay.
    CProvozniSkupina& Import(const CDataV10_ProvozniSkupina* zdroj);
    // Fills a new group from a group of the outside module's data, with new rooms.
    CProvozniSkupina& operator=(const CXDataTalvek_ProvozniSkupina& zdroj);
    CMistnost* NajdiMistnost(const char* oznaceni);
    // 1 when the heated-room links of the rooms of an imported group (V10 archive, V9
    // records) differ from those of the same rooms of this group, else 0.
    int ZmenilyseVazbyV10(const CDataV10_ProvozniSkupina* skupina);
    int ZmenilyseVazbyV9(const CProvozniSkupinaV9* skupina);
    int SumaQMi();
    int SumaQMp();
    void Update_Qdjm();

    int VolbaA;
    int Cislo;
    char Index;
    char Nazev[26];
    double to_H, tw1_H, dt_H, tw2_H;
    double HodnotaA, HodnotaB, HodnotaC, HodnotaD;
    char Text[260];
    double ti_C, tw1_C, dt_C;
    TIdPtrArray<CMistnost> Mistnosti;
};

// The room data of the job.
class CDataTalvek : public CRoot
{
    ZORVA_ULOZENI_MISTNOSTI(14700, 1)

public:
    CDataTalvek();
    ~CDataTalvek() override;
    CDataTalvek& operator=(const CDataTalvek& zdroj);
    void Inicializuj();

    // Look-ups.
    CMistnost* NajdiMistnost(const char* oznaceni);
    CMistnost* NajdiMistnost(const char* oznaceni, int cislo, char index);
    CProvozniSkupina* NajdiProvozniSkupinu(int cislo, char index);
    CTeleso* NajdiTeleso(const char* oznaceni, int cislo, char index);
    // The first panel of any room with the panel id.
    CPanel* NajdiPanel(int id);
    // The first panel of a room of the group whose label (the room's user number standing for
    // the room when the job asks for it) equals the text, case ignored; none without a match.
    CPanel* NajdiPanel(const char* oznaceni, int cislo, char index);
    // The first panel circuit of a room of the group whose plain label equals the text, case
    // ignored; none without a match.
    CKlimaSystem* NajdiKlimaSystem(const char* oznaceni, int cislo, char index);
    // Loops: the first of any room with the loop id; of the room with the drawing id; of a
    // room of the group with the label (case ignored).
    CSmycka* NajdiSmycku(int id);
    CSmycka* NajdiSmycku(int cadID, int id);
    CSmycka* NajdiSmycku(const char* oznaceni, int cislo, char index);
    // The room whose heated areas hold the loop with the id.
    CMistnost* NajdiMistnostSmycky(int id);
    // Every loop of every heated area of every room, appended.
    void DejSmycky(TIndirectArray<CSmycka>& seznam);
    // The summed output of the loop supply sections of every area that carry the loop id,
    // heating or (chlazeni) cooling, rounded, W.
    int Dej_QPrivodu(int idSmycky, int chlazeni);
    void DejTelesa(TIndirectArray<CTeleso>& seznam);
    void DejKlimaSystemy(TIndirectArray<CKlimaSystem>& seznam);
    void DejMistnostiSkupin(char index, TIndirectArray<CMistnost>& seznam);
    int PocetMistnosti();
    int PocetTeles();
    int SumaQu();
    // The output of the loop sections of all rooms whose connection id is `id`: cooling with
    // a mode other than 0, else heating; rounded to whole watts.
    int SumaQUsekuSmycek(int id, int rezim);
    double SumaQTp();
    void ZrusZnackyTeles();

    // Takes the settings and all groups of the outside module's data, then renews the back
    // pointers and links.
    CDataTalvek& operator=(const CXDataTalvek& zdroj);
    // Fills the V9 archive with the room data (its groups replaced); always 1.
    int DejV9(CDataV9* archiv);

    // Back pointers and radiator labels, then the links.
    void ObnovUkazatele();
    void Update_vazby();
    void ObnovDodavaDo(TIndirectArray<CMistnost>& seznam, CMistnost* x);
    void ObnovDodavaDo(CMistnost* x);
    void Update_Qdjm();
    void Update_QTp(int vse);
    void RozdelZatezNaPlochy();
    int ZapornaSv();
    int MaKlimaSystemy();
    int MaSmycky();
    // 1 when the floor construction of a heated area takes the object as its pipe type.
    int PouzitoVPlochach(const CRoot* objekt);

    TIdPtrArray<CProvozniSkupina> ProvozniSkupiny;
    int Udaj01, Udaj02, Udaj03, Udaj04;
    double Udaj05, Udaj06;
    int Udaj07, Udaj08;
    double Udaj09;
    int Udaj10, Udaj11;
    double Udaj12;
    int Udaj13;
    double Udaj14;
    int Udaj15;
    double Udaj16;
    int Udaj17;
    double Udaj18;
    int Udaj19, Udaj20;
    double Udaj21;
    int Udaj22;
    double Udaj23;
    int Udaj24, Udaj25, Udaj26;
    int RezimVykresu;
    double Udaj27, Udaj28, Udaj29;
    int Priznak[16]; // Priznak01 to Priznak16

private:
    void KopirujNastaveni(const CDataTalvek& zdroj);
};

// The settings that the room data share by name with the data of other programs: all but the
// pair Udaj05/Udaj06, the drawing mark and the switches.
template <class Z> void KopirujSpolecneUdaje(CDataTalvek& d, const Z& z)
{
    d.Udaj01 = z.Udaj01, d.Udaj02 = z.Udaj02, d.Udaj03 = z.Udaj03, d.Udaj04 = z.Udaj04;
    d.Udaj07 = z.Udaj07, d.Udaj08 = z.Udaj08, d.Udaj09 = z.Udaj09, d.Udaj10 = z.Udaj10, d.Udaj11 = z.Udaj11;
    d.Udaj12 = z.Udaj12, d.Udaj13 = z.Udaj13, d.Udaj14 = z.Udaj14, d.Udaj15 = z.Udaj15, d.Udaj16 = z.Udaj16;
    d.Udaj17 = z.Udaj17, d.Udaj18 = z.Udaj18, d.Udaj19 = z.Udaj19, d.Udaj20 = z.Udaj20, d.Udaj21 = z.Udaj21;
    d.Udaj22 = z.Udaj22, d.Udaj23 = z.Udaj23, d.Udaj24 = z.Udaj24, d.Udaj25 = z.Udaj25, d.Udaj26 = z.Udaj26;
    d.Udaj27 = z.Udaj27, d.Udaj28 = z.Udaj28, d.Udaj29 = z.Udaj29;
}

// The values that radiators of the job, of the V9 archive and of the outside module's data
// carry under the same names.
template <class D, class Z> void KopirujSpolecneHodnotyTelesa(D& t, const Z& z)
{
    static_assert(sizeof t.Hodnoty == sizeof z.Hodnoty, "five values on both sides");
    StrCpyN(t.Oznaceni, z.Oznaceni, sizeof t.Oznaceni);
    StrCpyN(t.Popis, z.Popis, sizeof t.Popis);
    t.HodnotaB = z.HodnotaB, t.HodnotaC = z.HodnotaC;
    StrCpyN(t.TextA, z.TextA, sizeof t.TextA);
    StrCpyN(t.TextB, z.TextB, sizeof t.TextB);
    StrCpyN(t.TextC, z.TextC, sizeof t.TextC);
    StrCpyN(t.TextG, z.TextG, sizeof t.TextG);
    memcpy(t.Hodnoty, z.Hodnoty, sizeof t.Hodnoty);
    t.VolbaD = z.VolbaD, t.f1 = z.f1, t.f2 = z.f2, t.f3 = z.f3, t.VolbaF = z.VolbaF, t.VolbaG = z.VolbaG;
    StrCpyN(t.TextE, z.TextE, sizeof t.TextE);
    StrCpyN(t.TextF, z.TextF, sizeof t.TextF);
}

// A window's id and five values, between the job, the V9 archive and the outside module.
template <class D, class Z> void KopirujOkno(D& o, const Z& z)
{
    StrCpyN(o.Oznaceni, z.Oznaceni, sizeof o.Oznaceni);
    o.HodnotaA = z.HodnotaA, o.HodnotaB = z.HodnotaB, o.HodnotaC = z.HodnotaC;
    o.HodnotaD = z.HodnotaD, o.HodnotaE = z.HodnotaE;
}

// A heated-room link's label, heat flow, share and group, the same way.
template <class D, class Z> void KopirujVazbu(D& v, const Z& z)
{
    StrCpyN(v.Oznaceni, z.Oznaceni, sizeof v.Oznaceni);
    v.Qzjm = z.Qzjm, v.Podil = z.Podil, v.CisloSkupiny = z.CisloSkupiny, v.IndexSkupiny = z.IndexSkupiny;
}

// Position of the item in a plain pointer list, from 1; the count when it is absent.
int PoradiVSeznamu(CPArray& seznam, void* polozka);

// The room data of the program's job; the room copy re-points the job's consumers through
// it. None in tests that build rooms of their own.
extern CDataTalvek* DataMistnostiUlohy;
// The room data that the rooms search across: DataMistnostiUlohy when set, else the job's.
CDataTalvek& DataMistnostiProgramu();

// The classes of the rooms in the order the job registers them; nothing with a mode other
// than 0.
BOOL RegistrujTridyMistnosti(CIdStream& stream, int mode);
