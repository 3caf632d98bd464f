#include "Vetev.h"

#include "KUZakTridy.h"

BOOL RegistrujTridyVetve(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    return RegistrujVsechnyVerze<CVetev>(stream, 22) && RegistrujVsechnyVerze<CPataVetve>(stream, 1) &&
           RegistrujVsechnyVerze<CPrvekPatyVetve>(stream, 6) && RegistrujCIzolace(stream, FALSE) &&
           RegistrujVsechnyVerze<CSestavaRozdelovace>(stream, 0) &&
           RegistrujVsechnyVerze<CKomponentRozdelovace>(stream, 0);
}

// ---- Operations of the interface not built yet: neutral answers, no change -------------------

int CVetev::Dej_Cislo()
{
    return 0;
}

char CVetev::Dej_Index()
{
    return 0;
}

CAbstractVetev* CVetev::Nastav_Priznaky(unsigned /*maska*/, unsigned /*hodnoty*/)
{
    return this;
}

unsigned CVetev::Dej_Priznaky()
{
    return 0;
}

CAbstractUsek* CVetev::Najdi_Usek(int /*cislo*/, int /*zpatecka*/)
{
    return nullptr;
}

CAbstractUsek* CVetev::Novy_Usek(int /*cislo*/, int /*pcislo*/, unsigned /*priznaky*/)
{
    return nullptr;
}

CAbstractUsek* CVetev::Vyjmi_Usek(int /*cislo*/, int /*strana*/)
{
    return nullptr;
}

int CVetev::Odeber_Usek(int /*cislo*/, int /*strana*/)
{
    return 0;
}

int CVetev::Pridej_Usek(CAbstractUsek* /*usek*/, int /*strana*/)
{
    return 0;
}

CAbstractUsek* CVetev::Pridej_KopiiUseku(CAbstractUsek* /*usek*/)
{
    return nullptr;
}

CAbstractVetev* CVetev::Inicializuj()
{
    return this;
}

int CVetev::Nuluj_Vysledky()
{
    return 0;
}

void CVetev::ObnovVazbyUseku() {}

void CVetev::OznacNeuplneUseky() {}

int CVetev::OtevriParametry(int /*argument*/, CWnd* /*rodic*/)
{
    return 0;
}

void CVetev::OtevriPatu(CWnd* /*rodic*/) {}

int CVetev::VyberPatu(int /*a*/, int /*b*/)
{
    return 0;
}

CAbstractVetev* CVetev::Nastav_Typ(int /*typ*/)
{
    return this;
}

CAbstractVetev* CVetev::Zrus_PosunCisel()
{
    return this;
}

int CVetev::Dej_Udaj(int /*druh*/, int& /*format*/, double& /*realne*/, int& /*cele*/, CString& /*text*/)
{
    return 0;
}

void CVetev::UrciTkusy() {}

int CVetev::Dej_ZbytekDT(CAbstractUsek* /*privod*/, CAbstractUsek* /*zpatecka*/, int& /*tlak*/,
                         char& /*znacka*/)
{
    return 0;
}

int CVetev::Dej_dpMeziUseky(CAbstractUsek* /*od*/, CAbstractUsek* /*k*/)
{
    return 0;
}

const char* CVetev::Dej_TextTw1()
{
    return "";
}

const char* CVetev::Dej_TextDtVyp()
{
    return "";
}

const char* CVetev::Dej_TextQ()
{
    return "";
}

const char* CVetev::Dej_TextM1()
{
    return "";
}

const char* CVetev::Dej_TextDpmin1()
{
    return "";
}

const char* CVetev::Dej_TextZadDT1()
{
    return "";
}

const char* CVetev::Dej_TextPata()
{
    return "";
}

CAbstractVetev* CVetev::Nastav_IdSestavy(int /*idSestavy*/)
{
    return this;
}

int CVetev::Nastav_VentilySpotrebicu(XVentil* /*privod*/, XDN* /*dnPrivodu*/, XVentil* /*zpatecka*/,
                                     XDN* /*dnZpatecky*/)
{
    return 0;
}

void CVetev::Nastav_VentilPaty(XVentil* /*ventil*/, XDN* /*dn*/) {}

int CVetev::DotazTeplotaSmycek(CWnd* /*rodic*/)
{
    return 0;
}

CAbstractVetev* CVetev::Nastav_VyskaRozdelovace(double /*vyska*/)
{
    return this;
}
