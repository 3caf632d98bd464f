// One energy zone of the evaluated building (`CZonaENB`) and the host's list of zones.
//
// The zones belong to the host's job document, which keeps them in its zone list, saves them
// in its own files and frees them; the record is shared with the host, so its fields keep the
// host's order, widths and natural alignment (unnamed fields are carried and copied only).
// Every calculation of the certificate works zone by zone: reduced boundary areas and the
// heat-transfer coefficients, ventilation, shares on the sources and the reference zone.
#pragma once

#include "KonstrukceENB.h"
#include "ReferencniZona.h"
#include "DodavkaENB.h"

class CZakazkaENB;
class CSeznamRadku;
class CSeznamTypuKonstrukci;
class CZdrojTeplaPrukaz;
class CZdrojChladuPrukaz;
struct ProfilUzivani;

enum
{
    TYP_ZONY_POSUZOVANA = 0,   // "I"
    TYP_ZONY_E = 1,            // adjacent unheated space "E"
    TYP_ZONY_NZ = 2,           // unheated zone "NZ"
    TYP_ZONY_ZZ = 3,
};

class CZonaENB : public CRoot
{
public:
    enum { ClassID = 1105 };

    int CisloZony;
    char Nazev[31];
    int TypZony;
    double TeplotaVnitrni;
    double TeplotaChlazeni;
    double PlochaZirizuz;
    int Nepojmenovane1;
    double Nepojmenovane2[2];
    CSeznamKonstrukciZonENB Konstrukce;
    int IndexProfilu;
    double PrirazkaUem1;
    double PlochaHranice1;
    double PlochaHranice2;
    double HTKonstrukce;
    int DruhChlazeni;
    int TridaKonstrukceNZ;
    int DruhVetrani;
    int Nepojmenovane3[3];
    double ObjemZony;
    double Nepojmenovane4;
    CSeznamPolozekObjemu PolozkyObjemu;
    int ObjemVypocten;
    int Nepojmenovane5[6];
    char Nepojmenovane6[31];
    CSeznamZonPodilu PodilyChlazeni;
    CSeznamZonPodilu PodilyTepla;
    CSeznamZonPodilu PodilyTretiSeznam;
    double Nepojmenovane7[3];
    int Nepojmenovane8[3];
    int Nepojmenovane9[12];
    int Nepojmenovane10[2];
    int PodilVZTVytapeni;
    int PodilVZTChlazeniVypocet;
    double PodilVytapeniVZT;
    double Nepojmenovane11[9];
    double UcinnostZZT;
    int ZonaVyrazena;
    double Nepojmenovane12[2];
    int LinearniVazby;
    int Nepojmenovane13;
    double HTZemina;
    int Nepojmenovane14;
    double PrirazkaUem2;
    double VymenaPomocneZony;
    double ObjemPomocneZony;
    double TeplotaRezim2;
    int Nepojmenovane15[3];
    double Nepojmenovane16[2];
    CSeznamZonHi SumyHi;
    double SumyOdSousednich1[4];   // sums 1..4
    double HCelkem;
    double HCelkemZemina;
    double SumyOdSousednich2[4];   // sums 5..8
    double ObjemInfiltrace;
    double N50Infiltrace1, N50Infiltrace2;
    double SoucinitelE, SoucinitelF;
    double RozdilPrutoku;
    double Nepojmenovane17[2];
    int Nepojmenovane18[10];
    CSeznamZdrojuTeplaSFZP ZdrojeSFZP[2];
    int Nepojmenovane19;
    int Nepojmenovane20[10];
    double PlochaZirizuzV2;
    double TeplotaRezim2V2;
    int Nepojmenovane15V2[2];
    double ObjemInfiltraceV2;
    double Nepojmenovane16V2;
    double RozdilPrutokuV2;
    int Nepojmenovane21;
    int Nepojmenovane22[3];
    unsigned char Blok1[88];
    unsigned char Blok2[88];
    double Nepojmenovane23[4];
    double HTKonstrukceV2;
    double HTZeminaV2;
    int Nepojmenovane24;
    int TridaHmotnosti;
    int HodnotitJako;              // 0 "NB bytová" .. 5 "SS ostatní"
    int ZpusobVetrani;             // 0 natural, 1 forced, 2 mixed
    double PlochaAE1;
    int DobaVytapeni;
    double UcinnostSdileniH;
    double UcinnostDistribuceH;
    double UcinnostSdileniHVZT;
    double UcinnostDistribuceHVZT;
    double JinyZisk;
    double JinyZiskPodil;
    double PodilPrirozenehoVetrani;
    double VnitrniObjem;
    double N50V1, N50V2;
    double VymenaVzduchu;
    int JinyPozadavekVetrani;
    double ObjemFix;
    double PocetJednotek;
    double DobaProvozuVZT;
    int VypocetVnitrnihoObjemu;
    double SvetlaVyska;
    int Nepojmenovane25;
    double VymenaMimoProvozVZT;
    double PodilProvozuVZT;
    int ZonaChlazena;
    int Nepojmenovane26;
    int DnyChlazeni;
    double UcinnostSdileniC;
    double UcinnostDistribuceC;
    int PodilVZTChlazeni;
    double PodilChlazeniVZT;
    double PodilProvozuVZTChlazeni;
    double UcinnostSdileniCVZT;
    double UcinnostDistribuceCVZT;
    int BezZZT;
    double PlochaAE2;
    int ZpusobVmech;
    double VmechJednotky;
    int PodilChlazenehoObjemu;
    int JinyZiskJenChlazeni;
    CSeznamZonPodilu PodilyTV;
    int BezRegulaceOS;
    int Profil2020;
    int PocetBytu;
    double PlochaKonstrukciRef1, PlochaKonstrukciRef2;
    double HCelkemV2;
    double HCelkemZeminaV2;
    double HCelkemV1;
    double HCelkemZeminaV1;
    double HTKonstrukceV1;
    double HTZeminaV1;
    int CisloZapisujiciZony;
    int PrepinacReference;
    int ReferencniFaktorJedna;     // reference construction factor 1.0 whatever the category
    int PrepinacStranky;
    CSeznamReferencnichZon ReferencniZony;
    CZakazkaENB* Dokument;

    explicit CZonaENB(int cisloZony);
    CZonaENB(const CZonaENB& zdroj);
    ~CZonaENB() override;
    CZonaENB& operator=(const CZonaENB&) = delete;

    WORD GetClassID() const override { return ClassID; }

    // The host job document; asks the host for it when it is not known yet.
    CZakazkaENB* DejDokument();
    void VynulujSumyOdSousednich();
    // Sum n (1..8) of what the evaluated zones add into this auxiliary zone.
    double& SumaOdSousednich(int n) { return n <= 4 ? SumyOdSousednich1[n - 1] : SumyOdSousednich2[n - 5]; }
    double SumaOdSousednich(int n) const { return n <= 4 ? SumyOdSousednich1[n - 1] : SumyOdSousednich2[n - 5]; }
    int JePomocna() const { return TypZony != TYP_ZONY_POSUZOVANA; }
    // The zone's profile row in the job's working table; null without one.
    const ProfilUzivani* DejProfil();

    // --- Share lists
    int DejPodilChlazeni(int n, int j) const;
    int DejPodilTepla(int n, int j) const;
    int JeChlazeniPouzito(int n);
    int JeTeploPouzito(int n);
    int JeTVPouzita(int n);
    void NastavPodilChlazeni(int n, int p);
    void NastavPodilTepla(int n, int p);
    void NastavPodilTV(int n, int p);
    void NastavPouzitiChlazeni(int n, int u);
    void NastavPouzitiTepla(int n, int u);
    void NastavPouzitiTV(int n, int u);
    int SoucetPodiluChlazeni() const;
    int SoucetPodiluTV() const;
    int SoucetPodiluTepla();
    void PridejHi(int cisloZony, double h) { SumyHi.PridejHi(cisloZony, h); }
    int DejPouzitiTV(int n) const;

    // --- Reduced areas, heat transfer and zone queries
    int AktualizujRedukovanouPlochu(int priznak);
    double DejHV(int varianta);
    double DejPrutokPomocneZony() const;
    double DejUemZony(int varianta) const;
    double DejMernouZtratu();
    double DejRedukovanouPlochuKonstrukci() const;
    double DejSoucinitelTypuZony() const;
    double DejUemPozadavek(double a, double b, double c) const;
    int DejPocetOsob();
    double DejPocetOsobReal();
    const char* DejNazev();
    const char* DejDruhChlazeniText() const;
    const char* DejDruhVetraniText() const;
    const char* DejDruhVytapeniText() const { return ""; }
    double DejPrutokInfiltrace(int varianta) const;
    double DejBPresE(CZonaENB* k, double U);
    double DejBPresNZ(CZonaENB* k, double U);
    void PrepocitejB(int varianta);
    void OtocKonstrukce(int stara, int nova);
    void ObnovTypyKonstrukci(const CSeznamTypuKonstrukci& typy);

    // --- Ventilation
    double ObjemProVetrani() const;
    double PrutokN50(double e, int varianta) const;
    double PrutokPrirozeny() const;
    double PodilNucenehoVetrani() const;
    double FaktorDobyProvozuVZT(int t) const;
    double MernaZtrataPrirozenymVetranim(double e, int varianta);
    double MernaZtrataPrirozenymVetranimV1(double e) { return MernaZtrataPrirozenymVetranim(e, 0); }
    double PrutokVZT(double vmech, double e, int t, int varianta, int nzu);
    double PrutokVZTChlazeni(CZakazkaENB* zakazka, int varianta);
    double PrutokMimoProvozVZT(int t, double e, int varianta) const;
    double MernaZtrataNucenymVetranim(double vmech, double e, int t, int varianta, int nzu);
    double ReferencniUcinnostZZT(double vmech) const;
    double ReferencniMernaZtrataNucenymVetranim(int t, double e, double vmech, int nzu);
    double MernaZtrataNucenymVetranimChlazeni(CZakazkaENB* zakazka, int t, double e, int varianta);
    double MernaZtrataVetranimChlazeni(CZakazkaENB* zakazka, int t, double e, int varianta, int nzu);
    double MernaZtrataVetranim(int varianta);
    double ReferencniMernaZtrataVetranim();

    // --- Reference zone
    int VytvorReferencniZonuDolvit(int priznak);
    // Reduction factor of an adjacent auxiliary zone for a U (0 for other kinds).
    double DejRedukciSousedniZony(double U, int varianta) const;

    // --- Monthly heating and cooling balance (kWh per month; m 0 = January .. 11, te the
    // month's outdoor temperature, varianta 0 variant 1 / 1 variant 2, ref 1 for the reference
    // building). Nothing is kept: every value is computed when asked. An undefined result is
    // the no-value and carries on into the needs.
    double ZtratyProstupemH(int m, double te, int varianta, int ref);
    double ZtratyZeminouH(int m, double te, int varianta, int ref);
    double ZtratyVetranimH(int m, double te, int varianta, int ref);
    double ZtratyCelkemH(int m, double te, int varianta, int ref);
    double ZtratyProstupemC(int m, double te, int varianta, int ref);
    double ZtratyZeminouC(int m, double te, int varianta, int ref);
    double ZtratyVetranimC(int m, double te, int varianta, int ref);
    double ZtratyCelkemC(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double ZtratyCelkemCRok(const CSeznamRadku* klima, int varianta, int ref);
    double ZiskyOsoby(int m);
    double ZiskySpotrebice(int m);
    double ZiskyJine(int m);
    double ZiskyOsvetleni(int m, int ref);
    double ZiskySlunceH(int m, const CSeznamRadku* klima, int varianta, int ref);
    double ZiskySlunceC(int m, const CSeznamRadku* klima, int varianta, int ref);
    double ZiskyCelkemH(int m, const CSeznamRadku* klima, int varianta, int ref);
    double ZiskyCelkemC(int m, const CSeznamRadku* klima, int varianta, int ref);
    double ZiskyCelkemCRok(const CSeznamRadku* klima, int varianta, int ref);
    double PomerZiskuH(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double PomerZiskuC(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double CasovaKonstantaH(int m, double te, int varianta, int ref);
    double CasovaKonstantaC(int m, double te, int varianta, int ref);
    double ParametrAH(int m, double te, int varianta, int ref);
    double ParametrAC(int m, double te, int varianta, int ref);
    double ZiskyUcinnostH(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double ZtratyUcinnostC(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double PotrebaTeplaTrvala(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double PotrebaChladuTrvala(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double PotrebaTeplaTrvalaRok(const CSeznamRadku* klima, int varianta, int ref);
    double PotrebaChladuTrvalaRok(const CSeznamRadku* klima, int varianta, int ref);
    double MezniPomerH(int m, double te, int varianta, int ref);
    double PomerZiskuHZacatek(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double PomerZiskuHKonec(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double PomerZiskuHMin(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double PomerZiskuHMax(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double PodilMesiceH(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double ZapocitatMesicH(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double MezniPomerC(int m, double te, int varianta, int ref);
    double PomerZtratCZacatek(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double PomerZtratCKonec(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double PomerZtratCMin(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double PomerZtratCMax(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double PodilMesiceC(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double ZapocitatMesicC(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    static double PodilDobyVytapeni(double hodinTydne) { return hodinTydne / 168.0; }
    double RedukceH(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double RedukceC(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double PotrebaTepla(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double PotrebaChladu(int m, double te, int varianta, const CSeznamRadku* klima, int ref);
    double PotrebaTeplaRok(const CSeznamRadku* klima, int varianta, int ref);
    double PotrebaChladuRok(const CSeznamRadku* klima, int varianta, int ref);

    // --- Delivered energy per source (ZonaENBDodavka.cpp)
    // The month's chain for one heat source covering the fraction `podil` of the zone.
    CRetezecTepla RetezecTepla(int m, double te, const CSeznamRadku* klima, int varianta, int ref,
                               const CZdrojTeplaPrukaz& zdroj, double podil);
    CRetezecChladu RetezecChladu(int m, double te, const CSeznamRadku* klima, int varianta, int ref,
                                 const CZdrojChladuPrukaz& zdroj, double podil);
    // Collector heat for heating of the month from the job's collectors of this zone and source.
    double EnergieKolektoruVytapeni(int m, int cisloZdroje);
    // The chain step by step, with the source's values as the pages pass them: its number, the
    // zone's share s_z as a fraction, the daily storage loss L_ak [kWh/day] and its covered
    // share f_ak [%], the input factor k, the heat-pump flag and the primary-energy factor f_p.
    double EnergieOtopnaSoustava(int m, double te, const CSeznamRadku* klima, int varianta, int ref);
    double EnergieVZTVytapeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref);
    double ZtrataAkumulace(int m, double te, const CSeznamRadku* klima, int varianta, int ref, double ztrataDen,
                           double podilAkumulace);
    double EnergieZdrojeVytapeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref, int cisloZdroje,
                                 double podil, double ztrataDen, double podilAkumulace);
    double SpotrebaZdrojeVytapeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref, int cisloZdroje,
                                  double podil, double ztrataDen, double podilAkumulace, double faktorVstupu);
    double OkolniEnergieKolektory(int m, double te, const CSeznamRadku* klima, int varianta, int ref, int cisloZdroje,
                                  double ztrataDen, double podilAkumulace);
    double OkolniEnergieTCVytapeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref, int tepelneCerpadlo,
                                   int cisloZdroje, double podil, double ztrataDen, double podilAkumulace,
                                   double faktorVstupu);
    double SpotrebaVytapeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref, int tepelneCerpadlo,
                            int cisloZdroje, double podil, double ztrataDen, double podilAkumulace, double faktorVstupu);
    double NeobnovitelnaEnergieVytapeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref,
                                        int cisloZdroje, double podil, double ztrataDen, double podilAkumulace,
                                        double faktorVstupu, double faktorPE);
    double EnergieChladiciSoustava(int m, double te, const CSeznamRadku* klima, int varianta, int ref);
    double EnergieVZTChlazeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref);
    double EnergieZdrojeChlazeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref, double podil);
    double SpotrebaZdrojeChlazeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref, double podil,
                                  int absorpcni, double faktorVstupu);
    double OkolniEnergieTCChlazeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref, int kompresor,
                                   double podil, int absorpcni, double faktorVstupu);
    double SpotrebaChlazeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref, double podil,
                            int absorpcni, double faktorVstupu);
    double NeobnovitelnaEnergieChlazeni(int m, double te, const CSeznamRadku* klima, int varianta, int ref,
                                        double podil, int absorpcni, double faktorVstupu, double faktorPE);
    // Annual forms: the twelve months, each with its own "T".
    double EnergieKolektoruVytapeniRok(const CSeznamRadku* klima, int cisloZdroje);
    double EnergieZdrojeVytapeniRok(const CSeznamRadku* klima, int varianta, int ref, int cisloZdroje, double podil,
                                    double ztrataDen, double podilAkumulace);
    double SpotrebaZdrojeVytapeniRok(const CSeznamRadku* klima, int varianta, int ref, int cisloZdroje, double podil,
                                     double ztrataDen, double podilAkumulace, double faktorVstupu);
    double OkolniEnergieKolektoryRok(const CSeznamRadku* klima, int varianta, int ref, int cisloZdroje,
                                     double ztrataDen, double podilAkumulace);
    double OkolniEnergieTCVytapeniRok(const CSeznamRadku* klima, int varianta, int ref, int tepelneCerpadlo,
                                      int cisloZdroje, double podil, double ztrataDen, double podilAkumulace,
                                      double faktorVstupu);
    double SpotrebaVytapeniRok(const CSeznamRadku* klima, int varianta, int ref, int tepelneCerpadlo, int cisloZdroje,
                               double podil, double ztrataDen, double podilAkumulace, double faktorVstupu);
    double NeobnovitelnaEnergieVytapeniRok(const CSeznamRadku* klima, int varianta, int ref, int cisloZdroje,
                                           double podil, double ztrataDen, double podilAkumulace, double faktorVstupu,
                                           double faktorPE);
    double EnergieZdrojeChlazeniRok(const CSeznamRadku* klima, int varianta, int ref, double podil);
    double SpotrebaZdrojeChlazeniRok(const CSeznamRadku* klima, int varianta, int ref, double podil, int absorpcni,
                                     double faktorVstupu);
    double OkolniEnergieTCChlazeniRok(const CSeznamRadku* klima, int varianta, int ref, int kompresor, double podil,
                                      int absorpcni, double faktorVstupu);
    double SpotrebaChlazeniRok(const CSeznamRadku* klima, int varianta, int ref, double podil, int absorpcni,
                               double faktorVstupu);
    // Consumption of the source of the i-th share entry: 0 past the end of the list or for a
    // source that no longer exists, the no-value for an entry not in use, below 1 % or naming
    // no source; cooling gives 0 in a zone that is not cooled. The annual forms skip the
    // no-value and NaN months.
    double SpotrebaPodiluTepla(int m, const CSeznamRadku* klima, int i, int varianta, int ref);
    double SpotrebaPodiluTeplaRok(const CSeznamRadku* klima, int i, int varianta, int ref);
    double SpotrebaPodiluChladu(int m, const CSeznamRadku* klima, int i, int varianta, int ref);
    double SpotrebaPodiluChladuRok(const CSeznamRadku* klima, int i, int varianta, int ref);
    // Emission and distribution efficiency weighted by the air-handling share (printout).
    double VazenaUcinnostSdileniH() const;
    double VazenaUcinnostDistribuceH() const;

    // --- Texts and parameter copy
    // The line that names the zone in selection lists; into the caller's buffer.
    const char* PopisZony(const ProfilUzivani* tabulka, const char* text, char* buffer, int velikost);
    CString PopisZony(const ProfilUzivani* tabulka, const char* text);
    void KopirujParametry(const CZonaENB& zdroj);

private:
    // The chains from the source's values (the record-based chains above use them too).
    CRetezecTepla RetezecTeplaHodnot(int m, double te, const CSeznamRadku* klima, int varianta, int ref, int cisloZdroje,
                                     double podil, double ztrataDen, double podilAkumulace, double faktorVstupu,
                                     int tepelneCerpadlo, double faktorPE);
    CRetezecChladu RetezecChladuHodnot(int m, double te, const CSeznamRadku* klima, int varianta, int ref, double podil,
                                       int absorpcni, double faktorVstupu, double faktorPE);
    // Balance helpers: the reference zone (built on first need), the evaluated H_T of a
    // variant, the ventilation coefficients the balance takes, the calculation variant.
    CReferencniZona* DejReferencniZonuBilance(int varianta);
    double HTZony(int varianta) const;
    double HVReferencniH();
    double HVChlazeni(int varianta);
    int DejVariantuVypoctu();
    double PomerZiskuHMesice(int m, int varianta, const CSeznamRadku* klima, int ref);
    double PomerZtratCMesice(int m, int varianta, const CSeznamRadku* klima, int ref);
    double SoucetZtratH(int m, double te, int varianta, int ref);

    void NastavitVychozi();
    void KopirujPole(const CZonaENB& z);
    double MechanickyPrutok(double vmech) const;
};

// The host's owning list of zones.
class CSeznamZonENB : public TIndirectArray<CZonaENB>
{
public:
    CSeznamZonENB() : TIndirectArray<CZonaENB>(10, 5, 1) {}

    CZonaENB* DejZonu(int cislo) const;
    int DejIndexZony(int cislo) const;
    CZonaENB* DejNeboVytvorZonu(int cislo);
    CZonaENB* DejPrvniHodnocenouZonu() const;
    // Annual heat need of the evaluated zones, and cooling need of the evaluated cooled zones
    // [kWh] (months without a need left out).
    double SoucetPotrebyTeplaRok(int varianta, const CSeznamRadku* klima, int ref) const;
    double SoucetPotrebyChladuRok(const CSeznamRadku* klima, int varianta, int ref) const;
    // The zone whose boundary list holds that very element; null when none.
    CZonaENB* DejZonuKonstrukce(const CBaseKonstrukceENB* konstrukce) const;
    void NastavPrepinacReference(int hodnota);
    void VynulujSumyOdSousednich();
    int JeProfilPouzit(int profil) const;
    void PosunProfily(int novyIndex, int staryIndex);
    int OdstranProfil(int profil);
    void AktualizujRedukovanePlochy(int pravidla);
    void PrepocitejBZUekv(int varianta);
    double DejPlochuAE(int varianta2) const;
    double DejPrumernouTeplotu() const;
    // 1 when the evaluation categories of the evaluated zones belong to one group (new
    // building 0-1, change of a completed building 2-3, 4-5); with `jenNovaBudova` only new
    // buildings pass. `upravovana` counts with its own category for the zone of its number.
    int ZkontrolujHodnoceni(const CZonaENB* upravovana, int jenNovaBudova) const;
    // 0 for a profile whose name begins with "RD", 1 for "BD", otherwise 2.
    int DejKategoriiProfilu(CZonaENB* zona) const;
    int SoucetPodiluNaZdrojiTepla(int n) const;
    // Every zone stops using the cooling source (a zone without a share on it gets one, not
    // used); the heat source likewise, without creating shares.
    void OdpojZdrojChlazeni(int zdroj);
    void OdpojZdrojTepla(int zdroj);
    int PocetPosuzovanychZon() const;
    CZonaENB* DejPosuzovanouZonu(int i) const;
    int PrvniZonaBezProfilu() const;
};

// --- Month tables and the pure formulas of the balance

extern const int TabulkaHodinMesice[12];   // 744, 672, ... (February always 28 days)
extern const int TabulkaDniMesice[12];
extern const int TabulkaKapacit[5];        // kJ/(m²·K) by the mass class 0..4
// Texts of the mass classes 0..4; null outside.
const char* TextTridyHmotnosti(int trida);
// Hours of month m (0..11); 0 outside.
int PocetHodinMesice(int m);
// A number that is neither the no-value nor NaN.
bool JeHodnotaBilance(double x);
// Gain utilisation factor for heating: a and the gain/loss ratio gamma.
double UcinnostZiskuH(double a, double gamma);
// Loss utilisation factor for cooling: a and the gain/loss ratio gamma.
double UcinnostZtratC(double a, double gamma);
// Fraction of a month in the season: the limit ratio, the ratio at the month's start and end
// and the month's own ratio; the no-value when an input is or a divisor would be 0.
double PodilMesiceSezony(double mez, double zacatek, double konec, double pomer);
// Reduction factor for intermittent operation: tau in h, the gain/loss ratio, the time share.
double RedukcePrerusovanehoProvozu(double tau, double gamma, double podil);
