// The pipe section of a branch and the radiator circuit of a one-pipe ring.
#pragma once

#include "AbstractModel.h"
#include "Registrace.h"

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
    ZORVA_ULOZENI_NENI_HOTOVO(14300)

public:
    CUsek() {}
    ~CUsek() override {}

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
};

// Radiator circuit of a one-pipe ring, owned by a supply section (class 14460, version 1).
class COkruhTelesaJJ : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14460)
};

// CUsek (14, then 13 to 0), then the one-pipe circuit (1); nothing with a mode other than 0.
BOOL RegistrujTridyUseku(CIdStream& stream, int mode);
