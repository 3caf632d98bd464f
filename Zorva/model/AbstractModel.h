// The abstract bases through which the drawing library and the program reach the heating
// model: job, branch, section, consumer, consumer placed in the plan, element, heated area,
// storey and room, and the drawing interface that the drawing library implements.
//
// The order of the virtual operations is a binary contract between two separately built
// modules: the drawing library calls them by position. Every base derives from CRoot, so the
// table starts with the class library's object operations (run-time class, destructor, which
// this compiler gives two entries, Serialize, AssertValid, Dump) and GetClassID; the
// operations below follow in exactly the declared order. Never add, remove, reorder or
// overload an operation here without the drawing library doing the same.
//
// Other descriptions of the system name some operations differently; each base lists those
// names, so that a search for either name finds the operation.
#pragma once

#include "afx.h"
#include "array.h"

class CWnd;
class CIdStream;
class XVentil;
class XDN;

class CAbstractUloha;
class CAbstractVetev;
class CAbstractUsek;
class CAbstractSpotrebic;
class CAbstractSpotrebicPud;
class CAbstractPrvek;
class CAbstractPlocha;
class CAbstractPodlazi;
class CAbstractMistnost;
class CAbstractGrafModul;

// The drawing library's record of one floor-heating loop, passed by value to a heated area.
struct structParametrySmycky
{
    int Roztec;       // pitch in the occupied zone, mm
    int IdSmycky;     // loop identifier
    int Priznaky;     // flags; 0x400000 asks the area to mark itself (flag 0x1000)
    int Cislo;        // loop number
    int Nepouzito[2]; // not used by the program
    double Plocha2;   // area of the loop's edge zone, m2 (0: none)
    double As;        // loop area As, m2
};

// Number and letter of a branch (letter 0 when the branch has none).
struct structOznaceniVetve
{
    int Cislo;
    char Pismeno;
};

// ---------------------------------------------------------------------------------------
// The consumer of a supply section (CSpotrebic, class 14400): outputs, flows and the labels
// the drawing places beside its symbol. Text operations answer one program-wide buffer of
// 255 characters that the next text call overwrites; callers copy what they keep.
//
// Names other descriptions use for these operations:
//   (the drawing library counts the object operations as 5 slots, so its slot = 5 + the order here)
//   DejOznaceni, Dej_TextOznaceni -> DejTextMistnosti; Dej_TextTeploty -> DejText_ti
//   Dej_TextTeplotyMistnosti -> DejText_tiMistnost; Dej_Nazev -> DejTextNazev; Dej_Typ -> DejTextTyp
//   Dej_TextRegulace1..3, PopisVentilu1..3 -> DejTextRP1..3; Dej_TextVykonu -> DejTextQ
//   Dej_TextPismene -> DejTextPismeno; Dej_TextPrutoku -> DejTextV
//   Dej_TextRozteceSmycky -> DejTextR; Dej_Roztec -> DejRoztec
//   DejDelkuTelesa, Dej_DelkaTelesa -> DejRozmer1; DejVyskuTelesa, Dej_VyskaTelesa -> DejRozmer2
//   DejUdajTelesa, DejRozmer3, Dej_HloubkaTelesa -> DejKodTelesa
//   EditujSpotrebic, Parametry -> Edituj; NastavCisloVetve, NastavVyvod -> NastavCislo
//   Obnov, ObnovVazby -> Link; NastavDelkuPripojky -> NastavPripojeniSmycky
class CAbstractSpotrebic : public CRoot
{
public:
    ~CAbstractSpotrebic() override {}

    virtual void NastavPlochuSmycky(double plocha) = 0;  // 1: loop drawn in the plan: its heated area
    virtual void NastavPlochu2Smycky(double plocha) = 0; // 2: loop drawn in the plan: its second area
    virtual void NastavPripojeniSmycky(
        double delka, int privod) = 0;            // 3: loop: supply (privod != 0) or return connection length
    virtual const char* DejTextMistnosti() = 0;   // 4
    virtual const char* DejText_ti() = 0;         // 5
    virtual const char* DejText_tiMistnost() = 0; // 6
    virtual const char* DejTextNazev() = 0;       // 7
    virtual const char* DejTextTyp() = 0;         // 8
    virtual const char* DejTextRP1(int kv) = 0;   // 9: regulation element 1.RP
    virtual const char* DejTextRP2(int kv) = 0;   // 10: regulation element 2.RP
    virtual const char* DejTextRP3(int kv) = 0;   // 11: regulation element 3.RP
    virtual const char* DejTextQ() = 0;           // 12
    virtual const char* DejTextPismeno() = 0;     // 13
    virtual const char* DejTextQTp() = 0;         // 14
    virtual const char* DejTextQTr() = 0;         // 15
    virtual const char* DejTextQAs() = 0;         // 16
    virtual const char* DejTextQpr() = 0;         // 17
    virtual const char* DejText_dt() = 0;         // 18
    virtual const char* DejTextM() = 0;           // 19
    virtual const char* DejTextV() = 0;           // 20
    virtual const char* DejTextOdchylka() = 0;    // 21
    virtual const char* DejText_dpS() = 0;        // 22
    virtual const char* DejTextAs() = 0;          // 23
    virtual const char* DejText_dp1max() = 0;     // 24
    virtual const char* DejTextR() = 0;           // 25
    virtual int DejRoztec(int druha) = 0;         // 26: loop spacing, mm
    virtual double DejRozmer1() = 0; // 27: radiator length 2 (mm), loop length (m) or circuit dimension
    virtual int DejRozmer2() = 0;    // 28: radiator length 3, mm
    virtual int DejKodTelesa() = 0;  // 29: radiator item code
    virtual int Dej_Status() = 0;    // 30: status bits the drawing colours by
    virtual int Edituj(int pozice, CWnd* rodic) = 0; // 31: consumer dialog
    virtual void NastavCislo(int cislo) = 0;         // 32
    virtual int Link() = 0; // 33: finds the emitter again after loading; 1 when the consumer is usable
    virtual void NastavPodlaziUseku() = 0; // 34
};

// ---------------------------------------------------------------------------------------
// A consumer placed in the floor plan (CSpotrebicPudorysu, class 14410). Its operations have
// the roles of the consumer's operations of the same names, in an order of their own. Texts
// share one program-wide buffer of 256 characters.
//
// Names other descriptions use for these operations:
//   Dej_TextOznaceni -> DejTextMistnosti; Dej_TextTeploty -> DejText_ti; Dej_TextVykonu -> DejTextQ
//   Dej_TextNazvu -> DejTextNazev; Dej_TextTypu -> DejTextTyp; Dej_TextRozteceSmycky -> DejTextR
//   Dej_Roztec -> DejRoztec; DejRozmer3 -> DejKodTelesa; Parametry -> Edituj
class CAbstractSpotrebicPud : public CRoot
{
public:
    ~CAbstractSpotrebicPud() override {}

    virtual void NastavPlochuSmycky(double plocha) = 0;               // 1
    virtual void NastavPlochu2Smycky(double plocha) = 0;              // 2
    virtual void NastavPripojeniSmycky(double delka, int privod) = 0; // 3
    virtual const char* DejTextMistnosti() = 0;                       // 4
    virtual const char* DejText_ti() = 0;                             // 5
    virtual const char* DejTextNazev() = 0;                           // 6
    virtual const char* DejTextTyp() = 0;                             // 7
    virtual const char* DejTextQ() = 0;                               // 8
    virtual const char* DejTextPismeno() = 0;                         // 9
    virtual const char* DejTextQAs() = 0;                             // 10
    virtual const char* DejTextQpr() = 0;                             // 11
    virtual const char* DejText_dt() = 0;                             // 12
    virtual const char* DejTextAs() = 0;                              // 13
    virtual double DejRozmer1() = 0;                                  // 14: mm (radiator) or m (loop)
    virtual int DejRozmer2() = 0;                                     // 15: mm
    virtual int DejKodTelesa() = 0;                                   // 16
    virtual int Dej_Status() = 0;                                     // 17
    virtual const char* DejTextR() = 0;                               // 18
    virtual int DejRoztec(int druha) = 0;                             // 19
    virtual void Edituj(CWnd* rodic) = 0;                             // 20
};

// ---------------------------------------------------------------------------------------
// An element that can be inserted into a section or a connection part (valve CVentil 14820,
// passive element CPasivniPrvek 14855): seven read-only texts.
//
// Names other descriptions use for these operations:
//   DejOznaceniTypu -> DejTyp. The drawing's hover also names DejNazev, DejKv and DejVyrobce;
//   they have no operation of their own here and are answered by the seven texts above.
class CAbstractPrvek : public CRoot
{
public:
    ~CAbstractPrvek() override {}

    virtual const char* DejTyp() = 0;           // 1: type designation
    virtual const char* DejDN() = 0;            // 2: size
    virtual const char* DejProvedeni() = 0;     // 3: design variant
    virtual const char* DejNastaveni() = 0;     // 4: presetting
    virtual const char* DejDelku() = 0;         // 5: length
    virtual const char* DejPopisNaVykres() = 0; // 6: label in the drawing
    virtual const char* DejPoznamku() = 0;      // 7: note
};

// ---------------------------------------------------------------------------------------
// A heated area of a room (CPlocha, class 14980) with its loops and loop sections. Kind 0
// names the kind-0 list of loop sections, any other kind the kind-1 list.
//
// Names other descriptions use for these operations:
//   VytvorSmycku -> NovaSmycka; AktualizujSmycku -> ZmenSmycku; NastavPlochu -> Nastav_Plochu
//   NovyPrivod -> NovyUsekSmycky; OdeberPrivod -> ZrusUsekSmycky; VyberKonstrukce -> VyberKonstrukciAPovrch
class CAbstractPlocha : public CRoot
{
public:
    ~CAbstractPlocha() override {}

    virtual void NastavPocetUseku(int cislo, int druh, int pocet) = 0;    // 1
    virtual int DejPocetUseku(int cislo, int druh) = 0;                   // 2
    virtual void ZrusUsekSmycky(int cislo, int druh) = 0;                 // 3
    virtual int NovyUsekSmycky(int znacka, int druh, double delka) = 0;   // 4: answers the new section number
    virtual void NastavDelkuUseku(int cislo, int druh, double delka) = 0; // 5
    virtual double Dej_Plochu() = 0;                                      // 6: m2
    virtual void Nastav_Plochu(double plocha) = 0;                        // 7
    virtual int NovaSmycka(structParametrySmycky smycka,
                           CAbstractUsek* usek) = 0;          // 8: answers the loop identifier
    virtual int ZrusSmycku(int idSmycky) = 0;                 // 9
    virtual int ZmenSmycku(structParametrySmycky smycka) = 0; // 10
    virtual void SetFlags(unsigned maska, unsigned bity) = 0; // 11
    virtual int VyberKonstrukciAPovrch() = 0;                 // 12: user choice of construction and surface
    virtual int JeUsekSmycky(int cislo, int druh) = 0;        // 13
    virtual void DejIDKonstrukceAPovrchu(int& povrch, int& konstrukce) = 0; // 14
};

// ---------------------------------------------------------------------------------------
// A storey (CPodlazi, class 14880): number and heights, in metres.
//
// Names other descriptions use for these operations:
//   DejCislo, DejUroven -> Dej_Cislo; DejKonstrVysku, DejVysku -> Dej_Hk
//   DejVyskuOsy, DejVyskuOsyTelesa -> Dej_Hp; DejRefVysku -> Dej_VyskuRP
//   NastavPriznaky -> SetFlags; DejPriznaky -> GetFlags
class CAbstractPodlazi : public CRoot
{
public:
    ~CAbstractPodlazi() override {}

    virtual double Dej_Cislo() = 0;                           // 1: storey number
    virtual double Dej_Hk() = 0;                              // 2: construction height hk, m
    virtual double Dej_Hp() = 0;                              // 3: radiator axis height hp, m
    virtual double Dej_VyskuRP() = 0;                         // 4: height RP above terrain, m
    virtual void SetFlags(unsigned maska, unsigned bity) = 0; // 5
    virtual unsigned GetFlags() = 0;                          // 6
};

// ---------------------------------------------------------------------------------------
// A room (CMistnost, class 14720) as the floor plan sees it: label, heated surfaces and their
// loop sections, panels placed in the plan.
//
// Names other descriptions use for these operations:
//   NastavIDPudorysu -> NastavCadID; NastavNevyuzitelnouPlochu -> NastavAn1
class CAbstractMistnost : public CRoot
{
public:
    ~CAbstractMistnost() override {}

    virtual const char* DejOznaceni() = 0;                                                    // 1
    virtual const char* DejPopis() = 0;                                                       // 2
    virtual const char* DejTextTeploty() = 0;                                                 // 3
    virtual CAbstractMistnost* ZrusPlochuPudorysu() = 0;                                      // 4
    virtual CAbstractMistnost* NastavCadID(int id) = 0;                                       // 5
    virtual void OdstranUsekSmycky(int idUseku, int seznam) = 0;                              // 6
    virtual void NovyUsekSmycky(int idUseku, int idPripojky, int seznam, double hodnota) = 0; // 7
    virtual void NastavUsekSmycky(int idUseku, int seznam, double hodnota) = 0;               // 8
    virtual double DejPlochu() = 0;                                   // 9: floor area, m2
    virtual CAbstractPlocha* NajdiPlochu(int idPlochy, int druh) = 0; // 10
    virtual void NastavPlochuPudorysu(double plocha) = 0;             // 11
    virtual CAbstractMistnost* NastavAn1(double plocha) = 0;          // 12
    virtual CAbstractPlocha* DejPlochuSKatalogem(int idPlochy, int druh, int povrch,
                                                 int konstrukce) = 0;         // 13
    virtual CAbstractPlocha* DejNeboVytvorPlochu(int idPlochy, int druh) = 0; // 14
    virtual int OdstranPrazdnouPlochu(int idPlochy, int druh) = 0;            // 15
    virtual void RozdelZatezNaPlochy() = 0;                                   // 16
    virtual void OdpojPanely() = 0;                                           // 17
    virtual int PridejPanelZPudorysu(int idSpotrebice) = 0;                   // 18: always 0
};

// ---------------------------------------------------------------------------------------
// A pipe section of a branch (CUsek, class 14300). The two Pripoj_Spotrebic overloads keep
// their declared order: this compiler lays overloads out in declaration order.
//
// Names other descriptions use for these operations:
//   NastavCisloProtiUseku -> NastavXCislo; NastavVyvod -> NastavUdaj1
//   NastavTvarovku, NastavKodVertikal -> NastavTKus
//   NastavUrovenPodlazi, NastavVyskuSpotrebice, NastavHodnotuSpotrebice -> NastavPodlazi
//   NastavDelku -> NastavDelkuZVykresu; NastavKolena -> NastavKolenaZVykresu
//   DejCisloVetve, DejOznaceni, DejOznaceniPrvku -> DejIdentifikaci; DejStav, Dej_Stav -> DejStavKresleni
//   NastavVypocet -> NastavIzolovat (a flag word that switches the section for the calculation)
//   PripojVetev -> Pripoj_Vetev; ZrusSpotrebicVetve -> OdpojPodvetev
//   UvolniSpotrebic -> OdpojSpotrebic; Dej_Spotrebic -> DejSpotrebic
//   EditujUsek -> OtevriUsek; RegulaceSpotrebice -> OtevriRegulaci; NastavOznaceni -> NastavZvyrazneni
//   PridejPrvek -> VlozPrvek; VyjmiPrvek -> OdstranPrvek; MaPrvky -> OtevriPrvky
class CAbstractUsek : public CRoot
{
public:
    ~CAbstractUsek() override {}

    virtual void NastavCisla(int cislo, int pcislo) = 0; // 1
    virtual void NastavXCislo(int xcislo) = 0;           // 2
    virtual void NastavUdaj1(int udaj) = 0;              // 3
    virtual void NastavTKus(int vyvod) = 0;              // 4: middle outlet of the T-piece
    virtual void NastavPodlazi(double hodnota) = 0;      // 5
    virtual void NastavDelkuZVykresu(double delka) = 0;  // 6
    virtual void NastavKolenaZVykresu(int pocet) = 0;    // 7
    virtual void DejIdentifikaci(int& cisloVetve, char& pismenoVetve, int& zpatecka, int& cislo,
                                 int& pcislo) = 0;                      // 8
    virtual int DejStavKresleni() = 0;                                  // 9: bit set
    virtual void NastavIzolovat(int izolovat) = 0;                      // 10
    virtual const char* DejTextDN() = 0;                                // 11
    virtual double Dej_di() = 0;                                        // 12: inner diameter, m
    virtual double Dej_Delku() = 0;                                     // 13: m
    virtual const char* DejNazevTrubky(int volba) = 0;                  // 14
    virtual const char* DejRozmerTrubky() = 0;                          // 15
    virtual const char* DejDxS() = 0;                                   // 16
    virtual const char* DejOznaceniIzolace() = 0;                       // 17
    virtual const char* DejTextIzolace() = 0;                           // 18
    virtual const char* DejPopisIzolace() = 0;                          // 19
    virtual int Dej_DTku() = 0;                                         // 20: Pa
    virtual double Dej_w() = 0;                                         // 21: m/s
    virtual double Dej_M() = 0;                                         // 22: kg/h
    virtual int Dej_Q() = 0;                                            // 23: W
    virtual int Pripoj_Vetev(CAbstractVetev* vetev, int pripojit) = 0;  // 24
    virtual int OdpojPodvetev() = 0;                                    // 25
    virtual int Pripoj_Spotrebic(CAbstractSpotrebicPud* spotrebic) = 0; // 26: consumer placed in the plan
    virtual int Pripoj_Spotrebic(CAbstractSpotrebic* spotrebic) = 0;    // 27: consumer
    virtual void OdpojSpotrebic() = 0;                                  // 28
    virtual CAbstractSpotrebic* DejSpotrebic() = 0;                     // 29
    virtual int OtevriUsek(int pozice, CWnd* rodic) = 0;                // 30: section editor
    virtual int OtevriRegulaci(int pozice, CWnd* rodic) = 0;            // 31: regulation dialog
    virtual void NastavZvyrazneni(int zvyraznit) = 0;                   // 32
    virtual void KopirujData(CAbstractUsek* zdroj) = 0;                 // 33
    virtual int VlozPrvek(int druh) = 0;                                // 34
    virtual int OdstranPrvek(int idPrvku) = 0;                          // 35
    virtual void OtevriPrvek(int idPrvku) = 0;                          // 36
    virtual CAbstractPrvek* NajdiPrvek(int idPrvku) = 0;                // 37
    virtual int OtevriPrvky() = 0;                                      // 38
    virtual CAbstractUsek* Kopie() = 0;                                 // 39: a new section
};

// ---------------------------------------------------------------------------------------
// A branch with its supply and return sections (CVetev, class 14100). The comments number the
// operations as the branch's slot table does (GetClassID is 5).
//
// Names other descriptions use for these operations:
//   DejCislo -> Dej_Cislo; DejPismeno, Dej_Pismeno -> Dej_Index
//   NastavPriznaky -> Nastav_Priznaky; Dej_Stav -> Dej_Priznaky; Dej_Usek -> Najdi_Usek
//   VyjmiUsek -> Vyjmi_Usek; PridejUsek -> Pridej_Usek; KopirujUsek -> Pridej_KopiiUseku
//   NulujVysledky -> Nuluj_Vysledky; AktualizujUseky -> ObnovVazbyUseku; ObnovPrvniUseky -> UrciTkusy
//   EditujVetev, Parametry -> OtevriParametry; PataVetve -> OtevriPatu; NastavTyp -> Nastav_Typ
//   UvolniZdroj -> Zrus_PosunCisel; DejHodnotu -> Dej_Udaj
//   DejDispTlakUseku -> Dej_ZbytekDT; DejZtratuMeziUseky -> Dej_dpMeziUseky
//   NastavSestavu, NastavSestavuRozdelovace -> Nastav_IdSestavy
//   NastavVentilyRozdelovace -> Nastav_VentilySpotrebicu; NastavVentilRozdelovace -> Nastav_VentilPaty
//   KontrolaSmycek -> DotazTeplotaSmycek
class CAbstractVetev : public CRoot
{
public:
    ~CAbstractVetev() override {}

    virtual int Dej_Cislo() = 0;                                                    // 6
    virtual char Dej_Index() = 0;                                                   // 7: branch letter
    virtual CAbstractVetev* Nastav_Priznaky(unsigned maska, unsigned hodnoty) = 0;  // 8
    virtual unsigned Dej_Priznaky() = 0;                                            // 9
    virtual CAbstractUsek* Najdi_Usek(int cislo, int zpatecka) = 0;                 // 10
    virtual CAbstractUsek* Novy_Usek(int cislo, int pcislo, unsigned priznaky) = 0; // 11
    virtual CAbstractUsek* Vyjmi_Usek(int cislo, int strana) = 0;                   // 12
    virtual int Odeber_Usek(int cislo, int strana) = 0;                             // 13
    virtual int Pridej_Usek(CAbstractUsek* usek, int strana) = 0;                   // 14
    virtual CAbstractUsek* Pridej_KopiiUseku(CAbstractUsek* usek) = 0;              // 15
    virtual CAbstractVetev* Inicializuj() = 0;                                      // 16
    virtual int Nuluj_Vysledky() = 0;                                               // 17
    virtual void ObnovVazbyUseku() = 0;                                             // 18
    virtual void OznacNeuplneUseky() = 0;                                           // 19
    virtual int OtevriParametry(int argument, CWnd* rodic) = 0;                     // 20
    virtual void OtevriPatu(CWnd* rodic) = 0;                                       // 21
    virtual int VyberPatu(int a, int b) = 0;                                        // 22
    virtual CAbstractVetev* Nastav_Typ(int typ) = 0;                                // 23
    virtual CAbstractVetev* Zrus_PosunCisel() = 0;                                  // 24
    virtual int Dej_Udaj(int druh, int& format, double& realne, int& cele, CString& text) = 0; // 25
    virtual void UrciTkusy() = 0;                                                              // 26
    virtual int Dej_ZbytekDT(CAbstractUsek* privod, CAbstractUsek* zpatecka, int& tlak,
                             char& znacka) = 0;                           // 27
    virtual int Dej_dpMeziUseky(CAbstractUsek* od, CAbstractUsek* k) = 0; // 28
    virtual const char* Dej_TextTw1() = 0;                                // 29
    virtual const char* Dej_TextDtVyp() = 0;                              // 30
    virtual const char* Dej_TextQ() = 0;                                  // 31
    virtual const char* Dej_TextM1() = 0;                                 // 32
    virtual const char* Dej_TextDpmin1() = 0;                             // 33
    virtual const char* Dej_TextZadDT1() = 0;                             // 34
    virtual const char* Dej_TextPata() = 0;                               // 35
    virtual CAbstractVetev* Nastav_IdSestavy(int idSestavy) = 0;          // 36
    virtual int Nastav_VentilySpotrebicu(XVentil* privod, XDN* dnPrivodu, XVentil* zpatecka,
                                         XDN* dnZpatecky) = 0;         // 37
    virtual void Nastav_VentilPaty(XVentil* ventil, XDN* dn) = 0;      // 38
    virtual int DotazTeplotaSmycek(CWnd* rodic) = 0;                   // 39
    virtual CAbstractVetev* Nastav_VyskaRozdelovace(double vyska) = 0; // 40: m
};

// ---------------------------------------------------------------------------------------
// The job (CUloha, class 14000). The drawing library gets it when it starts and calls the
// host back only through these operations, by position; both sides keep every slot, also
// those only one of them uses. The comments number the slots as the job interface does
// (GetClassID is 5).
//
// Names other descriptions use for these operations:
//   DejModulPodlahovehoTopeni, DejModulPodlahovek, DejModulPodlahovky -> Dej_ModulPodlahovehoTopeni
//   NastavZmenu -> NastavZmeneno; DejSpotrebic, DejSpotrebicDleCisla -> Dej_SpotrebicPudorysu
//   DejMistnost -> NajdiMistnost; VytvorVetev -> NovaVetev; ZdvojVetev -> DuplikujVetev
//   SmazVetev -> ZrusVetev; DejJmenoSouboru -> Dej_JmenoSouboru
//   DejAdresarDXF, DejSlozku, DejZaznam -> Dej_AdresarDXF; EditaceVybranychUseku -> ZobrazVybraneUseky
//   DejSeznamPodlazi, DejPodlazi -> Dej_SeznamPodlazi; PriradSpotrebicePodlazim -> PriradPodlaziUsekum
//   InitTabulkuVykresu -> VytvorTabulku; DestroyTabulkuVykresu -> ZrusTabulku
//   DejPolozkuTabulkyVykresu -> Dej_PolozkuTabulky; HledejUseky, VyhledejPrvky -> VyberUseky
//   DejSeznamVetvi -> Dej_OznaceniVetvi; SlucUseky, SpojeniUseku -> SpojUseky
//   ZmenPripojku -> VyberPripojku; VyberMistnost -> VyberMistnosti
//   PocetReDo -> Dej_PocetReDo; PocetUnDo -> Dej_PocetUnDo; DejSestavyRozdelovacu -> Dej_SestavyRozdelovacu
//   PrevezmiSestavyRozdelovacu -> NastavSestavyRozdelovacu; PocetRozdelovacuSeSestavou ->
//   Dej_PocetVetviSestavy NavrhSmycek, OtevriSmycky -> VypocetSmyckyObjektu; DejNoveCisloSpotrebice ->
//   Dej_NoveIDTelesa NastavReferencniPodlazi, OznacPodlaziVeVysce -> OznacPodlazi; JeZaloha -> JeZeZalohy
//   DejVentilyRozdelovacu, NaplnSeznamVentilu -> Dej_VentilyKUZak
//   PridejVentily, PrevezmiVentilyRozdelovacu -> PridejVentilyDoKUZak
//   ObnovPoNacteni -> ZpracujNactenou; LinkVetevKUZak -> LinkKUZakVetve
class CAbstractUloha : public CRoot
{
public:
    ~CAbstractUloha() override {}

    virtual void VypocetSmycek() = 0;                              // 6
    virtual HMODULE Dej_ModulPodlahovehoTopeni(int nenacitat) = 0; // 7
    virtual int TestIDSmycekAPrivodu(CAbstractMistnost* mistnost, TDirectArray<int>& idSmycek,
                                     TDirectArray<int>& idPrivodu, TDirectArray<int>& idZpatecek) = 0; // 8
    virtual void ZobrazitRozteceSmycky(int parametr) = 0;                                              // 9
    virtual CAbstractUloha* NastavZmeneno() = 0;                                                       // 10
    virtual CAbstractUsek* Dej_Usek(int cisloVetve, char pismenoVetve, int cisloUseku,
                                    int zpatecka) = 0;                                   // 11
    virtual CAbstractVetev* Dej_Vetev(int cislo, char pismeno) = 0;                      // 12
    virtual CAbstractSpotrebicPud* Dej_SpotrebicPudorysu(int cislo, int neniSmycka) = 0; // 13
    virtual CAbstractMistnost* NajdiMistnost(const char* oznaceni) = 0;                  // 14
    virtual int ZrusSpotrebic(CAbstractSpotrebicPud* spotrebic) = 0;                     // 15
    virtual CAbstractVetev* NovaVetev(int cislo, char pismeno, int druh, int znacka,
                                      const CAbstractVetev* vzor) = 0;                                   // 16
    virtual CAbstractVetev* DuplikujVetev(int cislo, char pismeno, int druh, CAbstractVetev* zdroj) = 0; // 17
    virtual CAbstractVetev* VyjmiVetev(int cislo, char pismeno) = 0;                                     // 18
    virtual int PridejVetev(CAbstractVetev* vetev) = 0;                                                  // 19
    virtual void ZrusVetev(int cislo, char pismeno) = 0;                                                 // 20
    virtual CIdPtrArrayBase* Dej_SpotrebiceMistnosti() = 0;                 // 21: owning list of CSpotrebic
    virtual void VypocetSIteraci(int bezHodnoceni, int zobrazitZpravy) = 0; // 22
    virtual int Vypocet_ulohy(int zobrazitZpravy) = 0;                      // 23
    virtual const char* Dej_JmenoSouboru() = 0;                             // 24
    virtual void FormatKotovani() = 0;                                      // 25
    virtual void LinkKUZak() = 0;                                           // 26
    virtual void LinkKUZakVetve(int cislo, char pismeno) = 0;               // 27
    virtual void Dej_AdresarDXF(int druh, const char** vysledek) = 0;       // 28
    virtual void ZobrazVybraneUseky() = 0;                                  // 29
    virtual TIndirectArray<CAbstractPodlazi>* Dej_SeznamPodlazi() = 0;      // 30
    virtual void PriradPodlaziUsekum() = 0;                                 // 31
    virtual int VytvorTabulku(int druh, int parametr) = 0;                  // 32
    virtual void ZrusTabulku(int druh) = 0;                                 // 33
    virtual int Dej_PolozkuTabulky(int tabulka, int radek, int sloupec, int regulace, unsigned* priznaky,
                                   double* realne, int* cele, CString* text) = 0; // 34
    virtual int VyberUseky(int druh) = 0;                                         // 35
    virtual CAbstractUloha* NastavChybyVykresu(int chyby) = 0;                    // 36
    virtual TDirectArray<structOznaceniVetve>* Dej_OznaceniVetvi() = 0;           // 37
    virtual int SpojUseky(CAbstractUsek* usek, CAbstractUsek* druhy) = 0;         // 38
    virtual int VyberPripojku(CAbstractUsek* usek) = 0;                           // 39
    virtual CAbstractMistnost* VyberMistnosti(int a, int b, int c) = 0;           // 40
    virtual void MakeUnDo(CAbstractGrafModul* kopieVykresu) = 0;                  // 41
    virtual CAbstractGrafModul* UnDo(CAbstractGrafModul* kopieVykresu) = 0;       // 42
    virtual void DelReDoBuff() = 0;                                               // 43
    virtual void DelUnDoBuff() = 0;                                               // 44
    virtual void DelLastUnDo() = 0;                                               // 45
    virtual CAbstractGrafModul* ReDo(CAbstractGrafModul* kopieVykresu) = 0;       // 46
    virtual int Dej_PocetReDo() = 0;                                              // 47
    virtual int Dej_PocetUnDo() = 0;                                              // 48
    virtual TDirectArray<void*>* Dej_SestavyRozdelovacu() = 0; // 49: records structSestavaRoz
    virtual CAbstractUloha* NastavSestavyRozdelovacu(const TDirectArray<void*>& zaznamy) = 0; // 50
    virtual int Dej_PocetVetviSestavy(int idSestavy) = 0;                                     // 51
    virtual void VypocetSmyckyObjektu(CRoot* objekt, int parametr) = 0;                       // 52
    virtual int Dej_NoveIDMistnosti() = 0;                                                    // 53
    virtual int Dej_NoveIDSmycky() = 0;                                                       // 54
    virtual int Dej_NoveIDTelesa() = 0;                                                       // 55
    virtual int Dej_NoveIDUsekuSmycky(int privod) = 0;                                        // 56
    virtual int OznacPodlazi(double vyska, int a, int b) = 0;          // 57: answers the number of storeys
    virtual int JeZeZalohy() = 0;                                      // 58
    virtual int Dej_VentilyKUZak(TIndirectArray<XVentil>* seznam) = 0; // 59
    virtual void PridejVentilyDoKUZak(const TDirectArray<XVentil*>& ventily) = 0; // 60
    virtual void ZpracujNactenou(int obnovit) = 0;                                // 61
};

// ---------------------------------------------------------------------------------------
// The drawing interface: the drawing library's job object (class 1600) implements it, the
// program only calls it; present only in the drawing modes. The comments number the
// operations as the program's side counts them (destructor 1, GetClassID 5).
//
// Names other descriptions use for these operations:
//   (by the program's numbering, where the drawing library's own description differs)
//   ExistujePrvek (6) -> JeSpotrebicNaPudorysu; MaPopisyUseku, TestListu -> MaPopisySpotrebicu
//   NastavPodlazi -> OverPodlazi; PredejPodlazi -> PrevezmiVyskyPodlazi; PrepocitejPodlazi -> ObnovPodlazi
//   ObnovVetveListu (16) -> ObnovVykres; AktualizujSpotrebic -> ObnovTeleso
//   AktualizujPrvek, ObnovTextyTelesa -> ObnovTextySpotrebice; ObnovZnackyVetvi -> ObnovOznaceniVetve
//   ObnovPopisyVetvi (20), ObnovTextyVetvi -> ObnovUseky; ObnovUsek -> ObnovPopisyUseku
//   KresliPopisyVetvi (23) -> ObnovVetve; PropojMistnosti -> ObnovMistnosti
//   ObnovPrvek (25), AktualizujMistnost -> ObnovMistnost; ZrusListPodlazi (27), ZrusPodlazi ->
//   ZrusPudorysPodlazi KontrolaListu (28) -> Nic; ExistujeVetev -> JeVetevNaVykrese; ObnovListy (31),
//   ObnovPrvky -> ObnovSpotrebice ObnovRozdelovace -> ObnovVyvodyRozdelovacu
class CAbstractGrafModul : public CRoot
{
public:
    ~CAbstractGrafModul() override {}

    virtual int JeSpotrebicNaPudorysu(int idSpotrebice, int teleso) = 0;              // 6
    virtual int MaOtevrenouVetev() = 0;                                               // 7
    virtual int MaPopisySpotrebicu() = 0;                                             // 8
    virtual unsigned GetFlags() = 0;                                                  // 9
    virtual int SetFlags(unsigned maska, unsigned bity) = 0;                          // 10: 1 done, 0 refused
    virtual void ObnovPodlazi() = 0;                                                  // 11
    virtual void OverPodlazi(TIndirectArray<CAbstractPodlazi>* podlazi) = 0;          // 12
    virtual int NastavVyskuPodlazi(double cisloPodlazi, double vyskaNadTerenem) = 0;  // 13
    virtual void Prekresli() = 0;                                                     // 14
    virtual void NovyVykres() = 0;                                                    // 15
    virtual void ObnovVykres() = 0;                                                   // 16
    virtual void ObnovTextySpotrebice(CAbstractUsek* usek) = 0;                       // 17
    virtual int ObnovTeleso(CAbstractSpotrebicPud* spotrebic) = 0;                    // 18
    virtual void ObnovOznaceniVetve(CAbstractVetev* vetev) = 0;                       // 19
    virtual void ObnovUseky() = 0;                                                    // 20
    virtual void ObnovTabulky() = 0;                                                  // 21
    virtual int ObnovPopisyUseku(CAbstractUsek* usek) = 0;                            // 22
    virtual void ObnovVetve() = 0;                                                    // 23
    virtual int ObnovMistnosti() = 0;                                                 // 24: number of sheets
    virtual int ObnovMistnost(CAbstractMistnost* mistnost) = 0;                       // 25: number of sheets
    virtual void PrevezmiVyskyPodlazi(TIndirectArray<CAbstractPodlazi>* podlazi) = 0; // 26
    virtual void ZrusPudorysPodlazi(double cisloPodlazi) = 0;                         // 27
    virtual void Nic() = 0;                                                           // 28
    virtual int JeVetevNaVykrese(int cislo, char pismeno) = 0;                        // 29
    virtual int JeZmenena() = 0;                                                      // 30
    virtual void ObnovSpotrebice() = 0;                                               // 31
    virtual int NactiVykres(CIdStream* stream) = 0;                                   // 32
    virtual int UlozVykres(CIdStream* stream) = 0;                                    // 33
    virtual int NastavVyvodyVetve(int cisloVetve, int hodnota) = 0;                   // 34
    virtual void ObnovVyvodyRozdelovacu() = 0;                                        // 35
};
