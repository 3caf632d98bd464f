// The branch with its foot and the distributor assemblies.
#pragma once

#include "AbstractModel.h"
#include "Registrace.h"

// Branch (class 14100, version 22; 21 to 0 read).
class CVetev : public CAbstractVetev
{
    ZORVA_ULOZENI_NENI_HOTOVO(14100)

public:
    CVetev() {}
    ~CVetev() override {}

    // The operations of the interface. Those whose behaviour is not built yet answer a
    // neutral value (an empty text, 0, no object) and change nothing.
    int Dej_Cislo() override;
    char Dej_Index() override;
    CAbstractVetev* Nastav_Priznaky(unsigned maska, unsigned hodnoty) override;
    unsigned Dej_Priznaky() override;
    CAbstractUsek* Najdi_Usek(int cislo, int zpatecka) override;
    CAbstractUsek* Novy_Usek(int cislo, int pcislo, unsigned priznaky) override;
    CAbstractUsek* Vyjmi_Usek(int cislo, int strana) override;
    int Odeber_Usek(int cislo, int strana) override;
    int Pridej_Usek(CAbstractUsek* usek, int strana) override;
    CAbstractUsek* Pridej_KopiiUseku(CAbstractUsek* usek) override;
    CAbstractVetev* Inicializuj() override;
    int Nuluj_Vysledky() override;
    void ObnovVazbyUseku() override;
    void OznacNeuplneUseky() override;
    int OtevriParametry(int argument, CWnd* rodic) override;
    void OtevriPatu(CWnd* rodic) override;
    int VyberPatu(int a, int b) override;
    CAbstractVetev* Nastav_Typ(int typ) override;
    CAbstractVetev* Zrus_PosunCisel() override;
    int Dej_Udaj(int druh, int& format, double& realne, int& cele, CString& text) override;
    void UrciTkusy() override;
    int Dej_ZbytekDT(CAbstractUsek* privod, CAbstractUsek* zpatecka, int& tlak, char& znacka) override;
    int Dej_dpMeziUseky(CAbstractUsek* od, CAbstractUsek* k) override;
    const char* Dej_TextTw1() override;
    const char* Dej_TextDtVyp() override;
    const char* Dej_TextQ() override;
    const char* Dej_TextM1() override;
    const char* Dej_TextDpmin1() override;
    const char* Dej_TextZadDT1() override;
    const char* Dej_TextPata() override;
    CAbstractVetev* Nastav_IdSestavy(int idSestavy) override;
    int Nastav_VentilySpotrebicu(XVentil* privod, XDN* dnPrivodu, XVentil* zpatecka,
                                 XDN* dnZpatecky) override;
    void Nastav_VentilPaty(XVentil* ventil, XDN* dn) override;
    int DotazTeplotaSmycek(CWnd* rodic) override;
    CAbstractVetev* Nastav_VyskaRozdelovace(double vyska) override;
};

// Branch foot (class 14200, version 1; 0 read).
class CPataVetve : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14200)
};

// Element of a branch foot (class 14210, version 6; 5 to 0 read).
class CPrvekPatyVetve : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14210)
};

// Distributor assembly (class 14990, version 0).
class CSestavaRozdelovace : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14990)
};

// Component of a distributor assembly (class 14991, version 0).
class CKomponentRozdelovace : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14991)
};

// The branch, its foot, the foot's elements, the insulation record, the distributor
// assembly and its components, in this order; nothing with a mode other than 0.
BOOL RegistrujTridyVetve(CIdStream& stream, int mode);
