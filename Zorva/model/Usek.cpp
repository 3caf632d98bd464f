#include "Usek.h"

#include "CallStack.h"

BOOL RegistrujTridyUseku(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    return RegistrujVsechnyVerze<CUsek>(stream, 14) &&
           stream.RegisterClass(COkruhTelesaJJ::ClassID, 1, IdStreamNew<COkruhTelesaJJ>,
                                IdStreamLoad<COkruhTelesaJJ>, IdStreamStore<COkruhTelesaJJ>);
}

// ---- Operations of the interface not built yet: neutral answers, no change -------------------

void CUsek::NastavCisla(int /*cislo*/, int /*pcislo*/) {}

void CUsek::NastavXCislo(int /*xcislo*/) {}

void CUsek::NastavUdaj1(int /*udaj*/) {}

void CUsek::NastavTKus(int /*vyvod*/) {}

void CUsek::NastavPodlazi(double /*hodnota*/) {}

void CUsek::NastavDelkuZVykresu(double /*delka*/) {}

void CUsek::NastavKolenaZVykresu(int /*pocet*/) {}

void CUsek::DejIdentifikaci(int& /*cisloVetve*/, char& /*pismenoVetve*/, int& /*zpatecka*/, int& /*cislo*/,
                            int& /*pcislo*/)
{
}

int CUsek::DejStavKresleni()
{
    return 0;
}

void CUsek::NastavIzolovat(int /*izolovat*/) {}

const char* CUsek::DejTextDN()
{
    return "";
}

double CUsek::Dej_di()
{
    return 0;
}

double CUsek::Dej_Delku()
{
    return 0;
}

const char* CUsek::DejNazevTrubky(int /*volba*/)
{
    return "";
}

const char* CUsek::DejRozmerTrubky()
{
    return "";
}

const char* CUsek::DejDxS()
{
    return "";
}

const char* CUsek::DejOznaceniIzolace()
{
    return "";
}

const char* CUsek::DejTextIzolace()
{
    return "";
}

const char* CUsek::DejPopisIzolace()
{
    return "";
}

int CUsek::Dej_DTku()
{
    return 0;
}

double CUsek::Dej_w()
{
    return 0;
}

double CUsek::Dej_M()
{
    return 0;
}

int CUsek::Dej_Q()
{
    return 0;
}

int CUsek::Pripoj_Vetev(CAbstractVetev* /*vetev*/, int /*pripojit*/)
{
    return 0;
}

int CUsek::OdpojPodvetev()
{
    return 0;
}

int CUsek::Pripoj_Spotrebic(CAbstractSpotrebicPud* /*spotrebic*/)
{
    CALL_STACK_MESSAGE("CUsek::PripojSpotrebic");
    return 0;
}

int CUsek::Pripoj_Spotrebic(CAbstractSpotrebic* /*spotrebic*/)
{
    CALL_STACK_MESSAGE("CUsek::PripojSpotrebic");
    return 0;
}

void CUsek::OdpojSpotrebic() {}

CAbstractSpotrebic* CUsek::DejSpotrebic()
{
    return nullptr;
}

int CUsek::OtevriUsek(int /*pozice*/, CWnd* /*rodic*/)
{
    return 0;
}

int CUsek::OtevriRegulaci(int /*pozice*/, CWnd* /*rodic*/)
{
    return 0;
}

void CUsek::NastavZvyrazneni(int /*zvyraznit*/) {}

void CUsek::KopirujData(CAbstractUsek* /*zdroj*/)
{
    CALL_STACK_MESSAGE("CUsek::KopirujData(CUsek)");
}

int CUsek::VlozPrvek(int /*druh*/)
{
    return 0;
}

int CUsek::OdstranPrvek(int /*idPrvku*/)
{
    return 0;
}

void CUsek::OtevriPrvek(int /*idPrvku*/) {}

CAbstractPrvek* CUsek::NajdiPrvek(int /*idPrvku*/)
{
    return nullptr;
}

int CUsek::OtevriPrvky()
{
    return 0;
}

CAbstractUsek* CUsek::Kopie()
{
    return this;
}
