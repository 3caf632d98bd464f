// Pipe sections of the circulation job with their valve (CVentil) and the regulation element
// of an appliance connection (CRegSpot).
#pragma once

#include "afxstr.h"
#include "array.h"
#include "KatUdaje.h"
#include "OdporZ.h"

class CIdStream;
class CUsek;
class CVetev;
class CSpotrebic;
class CPodlazi;
class CKUTrubky;
class CDNTrubky;
class CKUIzolace;
class CRadaIzolace;
class CDNIzolace;
class CKUVentilu;
class CDNVentilu;
class CNastD;

// The valve of a section: a valve type and size of the job catalogue, its presetting and the
// results of the presetting.
class CVentil : public CRoot
{
public:
    enum { ClassID = 14820 };
    CVentil();
    CVentil(const CVentil& zdroj);
    ~CVentil() override;
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;
    void Inicializuj();
    // Results back to before a calculation; a fixed setting stays.
    void NulujVysledky();
    // Presetting for the owner section's flow: throttles the section's inserted pressure loss,
    // moving to the next variant of the DN while the largest kv is not enough.
    void UrciNastaveni();
    // Pressure loss at the entered setting for a density and a mass flow (kg/h).
    void DejDpNastaveni(double ro, double M);

    int Priznaky;
    structKatUdaje KatUdaje;
    int DN;
    int IndexDN;              // variant index; 0 after every read
    double Nastaveni;
    double Nastaveni2;
    int Pomocny;              // 10000 after reset
    int FixNastaveni;
    char TextRadku[21];
    CKUVentilu* Typ;          // not stored
    CDNVentilu* Radek;        // not stored
    CUsek* Usek;              // not stored
    CNastD* RadekNastaveni;   // not stored
    double NastaveniRadku;
    double NastaveniInterpolovane;
    double kv;
    int dp;
    double V;
    char TextNastaveni[16];
    char Znacka[2];

    CVentil& operator=(const CVentil&) = delete;
};

// The regulation element of an appliance connection: up to three valves (1.RP, 2.RP, 3.RP).
class CRegSpot : public CRoot
{
public:
    enum { ClassID = 14310 };
    CRegSpot();
    ~CRegSpot() override;
    CRegSpot& operator=(const CRegSpot& zdroj);
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;
    void Inicializuj();
    // Valve k (1 to 3) back to its defaults (its presetting row excepted).
    void ZrusVentil(int k);
    void NulujVysledky();
    int MaTypVentilu(int kod) const;
    // Presets 1.RP and 2.RP for the owner section's available pressure DTRS.
    void UrciNastaveni();
    // Pressure loss of valve k (1 to 3) at its entered setting for a density and a mass flow.
    void DejDpNastaveni(int k, double ro, double M);

    int Priznaky;
    structKatUdaje KatUdaje[3];
    int DN[3];
    int IndexDN[3];
    double Nastaveni[3];
    int FixNastaveni[3];
    int LimitRP1;              // most pressure 1.RP is asked to throttle, Pa; 0 or less no limit
    double LimitNastaveniRP2;  // smallest setting of 2.RP; 0 no limit
    double RezervaRP3;
    char TextRadku[3][21];
    int dp[3];                 // results from here on; not stored
    double NastaveniRadku[3];
    double NastaveniInterpolovane[3];
    double kv[3];
    char TextNastaveni[3][16];
    char Znacka[3][2];
    double V[3];
    CKUVentilu* Typ[3];
    CDNVentilu* Radek[3];
    CNastD* RadekNastaveni[3];
    CUsek* Usek;

    CRegSpot(const CRegSpot&) = delete;

private:
    // The presetting walk of valve i (0 to 2) for a pressure difference and a setting limit;
    // false when the DN has no variant 0 (reported, the valve loses its size).
    bool Predreguluj(int i, int dpPozadovane, double limit, double ro, double M);
};

class CUsek : public CRoot
{
public:
    enum { ClassID = 14300 };
    // Flags (Priznaky).
    enum
    {
        Cirkulacni = 0x2,
        Vypocteny = 0x8,
        FixDN = 0x10,
        FixS = 0x20,
        IzolaceUzivatele = 0x80,
        Prechodny = 0x100,
        EditovatCirkulaci = 0x200,
        NeVyrobky = 0x400,
        StaraVerze = 0x800,
        TKusNaZacatku = 0x1000,
        TKusProtiproud = 0x2000,
        KrizNaKonci = 0x4000,
        TKusNeurcen = 0x8000,
        LisovaneSpoje = 0x10000,
        Neizolovat = 0x2000000,
    };

    CUsek();
    CUsek(const CUsek& zdroj);
    ~CUsek() override;
    CUsek& operator=(const CUsek& zdroj);
    int operator==(const CUsek& jiny) const;
    int operator>(const CUsek& jiny) const;
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    void Inicializuj();
    void NulujVysledky();
    int JeCirkulacni() const { return (Priznaky & Cirkulacni) != 0; }
    double Dej_M() const { return M; }
    double Dej_tOkoli() const;
    CUsek* Dej_Partner() const { return Partner ? Partner : Propojeny; }
    int Dej_PocetOdporu(int druh) const;
    double Dej_MaxDiNasledujicich() const;
    CKUVentilu* Dej_KatVentil(int druh) const;
    // Sizes of the sections that meet at the section's T-piece or cross (kind 0x1000, 0x2000
    // or 0x4000); the output of four entries is left as it is where a section is missing.
    void Dej_DNTKusu(int druh, int vystup[4]) const;
    void Dej_TrubkyTKusu(int druh, CDNTrubky* vystup[4]) const;
    // Renumbers the subtree from this section down, numbers falling by one along a depth-first
    // walk; answers the counter after the subtree.
    int Precisluj(int cislo);
    // Takes over an appliance (the section owns it from now on).
    void PripojSpotrebic(CSpotrebic* spotrebic, int prevzitTeploty);

    // How many steps a walk of the section's side may take: the side's count plus one (a
    // tree is never deeper); a numbering that loops back is stopped by it.
    int Dej_MezHloubky() const;

    // T-pieces and crosses (usek-tkusy.cpp): the fitting at the end of the section and of its
    // subtree with the automatic junction coefficients; the T marks brought into line with
    // the tree.
    void UrciTkusy();
    void UpravOznaceniTkusu();

    // Services around the results (usek-sluzby.cpp).
    // Piece count of the local resistance of a kind; 0 removes the first of that kind.
    void NastavOdpor(int druh, int pocet);
    // Sudden narrowings at the press joints of a pipe whose joints narrow its bore.
    void UpravLisovaneSpoje();
    void SectiM();
    void SectiQ();
    void NastavDTku(int tlak);
    void NastavDTkuZpet(int tlak);
    void Vypocet_w(double hustota);
    void NastavBarvuTextu(int barva);
    int Dej_Ventily() const;
    // Available pressure of the appliance's regulation (DTRS) for the branch's available
    // pressure; -1 without an appliance.
    void Vypocet_DTRS(int dpMax);
    // The section valve and the regulation element for the current flow and DTRS.
    void PrepocitejVentily();
    // Path length and loss from the source across the parent branches.
    double Vypocet_LCestyOdZdroje();
    int Vypocet_dpOdZdroje();
    int Dej_dpOdZdroje();
    int MaOdporyUzivatele() const;
    int ShodaSPartnerem() const;

    // Pressure losses (usek-ztraty.cpp). Integer pressures in Pa, INT_MIN when not determined.
    // Inner diameter of the pipe size (m), and the narrower bore at a press joint where the
    // job counts press joints (NoValue otherwise).
    double Dej_di() const;
    double Dej_diLisovany() const;
    // Density of the branch: its own when set, else the fluid's at the branch's tw1.
    double Dej_HustotaVetve() const;
    double Vypocet_R(double rho, double ni);
    double Dej_SumaZeta();
    double Dej_SumaZetaCasti(int cast);
    int Dej_dpZ(double rho);
    int Dej_dpZ();
    int Dej_dp(double rho);
    int Dej_dp();
    int Dej_dpSpotrebice() const;
    int Dej_dpRegSpot();
    // Path from the start of the branch; a numbering that loops back on itself gives INT_MIN
    // (and 0 m) instead of walking for ever.
    int Dej_dpOdZacatkuVetve();
    double Vypocet_LCesty();
    double Dej_Vyska() const;
    int Dej_dpGrav() const;
    double Dej_Objem() const;
    double Dej_V() const;

    // Heat loss and cooling (usek-ochlazeni.cpp). Resistances per metre in m·K/W.
    double Dej_OdporBezIzolace();
    double Dej_OdporIzolace(int stav);
    double Dej_OdporZkusebni(double lambda, int s, int stav);
    double Dej_Upoz() const;
    // Least insulation thickness (mm, 1 to 500) of conductivity λ whose heat loss per metre
    // stays within the permitted one, with the trial resistance of that thickness in R (at
    // 500, the bound, that of 499 mm).
    int Dej_MinimalniTloustku(double lambda, int stav, double& R);
    void Vypocet_Ochlazeni(double tA, double tB, double tC, int vynutit);
    void Vypocet_OchlazeniZpet(int bezOchlazeni);
    void SmichejTeploty(int bezOchlazeni);

    unsigned Priznaky;
    int Cislo;
    int CisloPredchozi;
    int CisloPropojeny;
    int Rezerva1;
    int Rezerva2;
    double L;
    double M;
    int Q;
    double Zp;
    double RezervaD;
    double tOkoli;
    double CisloPodlazi;
    int Pvl;
    double kvVl;
    int TKus;
    char Text[6];
    int RezervaI;
    unsigned char RezervaB1;
    unsigned char RezervaB2;
    int BarvaTextu;
    int BarvaPozadi;
    int Zvyrazneni;
    structKatUdaje IdentTrubky;
    structKatUdaje IdentIzolace;
    int DN;
    int IdRadkuIzolace;
    int IdRadyIzolace;
    double sIzolace;
    int StavIzolace;
    double LambdaNavrh;        // not stored
    CSpotrebic* Spotrebic;     // owned
    CRegSpot* RegSpot;         // owned
    CVentil* Ventil;           // owned
    TIdPtrArray<COdporZ> Odpory;
    int Rezervy5[5];           // from version 2 (four) and 3 (the fifth)
    int Rezervy2[2];           // from version 5
    double RezervyD[3];        // from version 5
    CVetev* Vetev;
    CUsek* Predchozi;
    CUsek* Partner;
    CUsek* Propojeny;
    int RezervaNeukladana;
    CPodlazi* Podlazi;
    TIndirectArray<CUsek> Nasledujici;
    CKUTrubky* TypTrubky;
    CDNTrubky* DNTrubky;
    CKUIzolace* Izolace;
    CRadaIzolace* RadaIzolace;
    CDNIzolace* RozmerIzolace;
    double R;
    double w;
    double tStred;
    double tVstup, tVstup_biz, tVstup_miz;
    double tk, tk_biz, tk_miz;
    double Qu, Qu_biz, Qu_miz;
    double tPovrchu, tPovrchu2, tPovrchuBiz, tPovrchuZk;
    int sMin;
    int dpCesty;
    double LCesty;
    int DTku;
    int DTRS;
    int RezervyVysledku[4];
    int Chyba;
    int KodTKusu;
};

int RegistraceUseku(CIdStream& stream, int rezim);
int RegistraceVentilu(CIdStream& stream, int rezim);
int RegistraceRegSpot(CIdStream& stream, int rezim);
