// The pipe section of a branch and the radiator circuit of a one-pipe ring.
#pragma once

#include "AbstractModel.h"
#include "Registrace.h"

// Pipe section (class 14300, version 14; 13 to 0 read).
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
