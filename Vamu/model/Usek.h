// A pipe section of the water distribution: one run of pipe of the cold-water (SV), hot-water
// (TV) or circulation (CV) network of a branch, with its pipe, insulation, appliance, valves
// and local resistances, and the results of the last calculation.
#pragma once

#include "afxstr.h"
#include "array.h"
#include "KatUdaje.h"
#include "OdporZ.h"
#include "Ventil.h"

class CIdStream;
class CVetev;
class CSpotrebic;
class CPodlazi;
class CKUVytoku;
class CKUTrubky;
class CDNTrubky;
class CKUIzolace;
class CRadaIzolace;
class CDNIzolace;

// A tree view that shows sections: the pages give theirs, tests record the items.
class IStromUseku
{
public:
    virtual ~IStromUseku() {}
    // Appends an item as the last child of the parent; answers the new item.
    virtual void* Vloz(void* rodic, const char* text, CUsek* usek, bool tucne) = 0;
};

class CUsek : public CRoot
{
public:
    enum { ClassID = 23300, Verze = 2 };
    // Flag word; stored, so the values are part of the file format.
    enum
    {
        TV = 0x2,
        CV = 0x4,
        Kriticky = 0x8,
        FixDN = 0x10,
        FixS = 0x20,
        Pracovni = 0x100,
        NeVyrobky = 0x400,
        TKus = 0x1000,
        TKusDveOdbocky = 0x2000,
        Kriz = 0x4000,
        TKusNeurcen = 0x8000,
        ZnackyTKusu = 0xF000,
        ZdrojTV = 0x20000,
        OdbockaCV = 0x40000,
        MaKopiiVOkruhu = 0x80000,
        KopieVOkruhu = 0x100000,
        Neizolovat = 0x2000000,
        FixModel = 0x4000000,
    };

    CUsek();
    CUsek(const CUsek& zdroj);
    ~CUsek() override;
    // Copies the section's data, not its place (number 0), appliance, flows or partners.
    CUsek& operator=(const CUsek& zdroj);
    // The copy with the number, the preceding number and the partner numbers.
    void KopirujVse(const CUsek* zdroj);
    int operator==(const CUsek& jiny) const;
    int operator>(const CUsek& jiny) const;
    WORD GetClassID() const override { return ClassID; }

    void Inicializuj();
    void NulujVysledky();
    void NulujPrutok();
    // The section takes the appliance (its previous one is deleted).
    void PripojSpotrebic(CSpotrebic* spotrebic);
    // A new kind-1 appliance filled from the fitting, attached; the pipe size follows its DN.
    void PripojVytok(CKUVytoku* vytok);

    // Numbering, tree texts and queries (usek-strom.cpp).
    // Renumbers this SV section, its TV and CV twins and the sub-tree below it from n down;
    // answers the next number to give.
    int Precisluj(int n);
    // The text of the section in a tree: "12T - V3", "7C <-- 3T", "12T - ?".
    CString DejTextStromu() const;
    // Puts the section and its sub-tree below the parent item.
    void VlozDoStromu(IStromUseku& strom, void* rodic);
    // Pa that must remain at the end of the section; INT_MIN without a requirement.
    int Dej_PozadovanyTlak() const;
    // m, the smallest inner diameter the section's pipe may have.
    double Dej_dMin() const;
    void NastavPriznakyStromu(int maska);
    void NastavBarvuStromu(int barva);
    void OznacPredchudce(int maska);
    // Appliance is a draw-off fitting marked as hot-water source.
    int JeZdrojTV() const;
    // 0 with the number of the hot-water source section near this one; 1 when none.
    int NajdiZdrojTV(int& cislo) const;

    // Hydraulics (usek-ztraty.cpp). Densities kg/m³, ν m²/s, pressures Pa; INT_MIN is none.
    void UrciRychlost(double ro);
    double UrciR(double ro, double ni);
    int Dej_dpZ(double ro);
    int Dej_dpZ();
    int Dej_dp(double ro);
    int Dej_dp();
    // Every valve recalculated first.
    int Dej_dpVentilu();
    void VypocitejVentily();
    int Dej_PocetVentiluSDN() const;
    int Dej_dpVentiluZadane() const;
    int Dej_dpVentiluVypoctene() const;
    int Dej_dpGeo() const;
    double Dej_V() const;
    double Dej_Objem() const;
    double Dej_LCesty();
    double Dej_LCestySoustavy();
    int Dej_dpCesty();
    int Dej_dpCestySoustavy();
    double Dej_M() const;
    double Dej_to() const;
    // Density of the branch's fluid at its inlet temperature of the section's network.
    double Dej_roVetve() const;
    // The section of the parent branch this branch's first section of the network hangs on.
    CUsek* Dej_NadrazenyUsek() const;

    // Local resistances (usek-odpory.cpp).
    double Dej_SumaZeta() const;
    int Dej_PocetOdporu(int druh) const;
    bool MaVlastniOdpory() const;
    void NastavOdpor(int druh, int pocet);
    void DoplnRedukce();

    // Cooling and insulation (usek-ochlazeni.cpp). Resistances per metre in m·K/W, NoValue
    // when they cannot be computed; thicknesses in mm.
    double Dej_Umax() const;
    double Dej_RIzolaceNe();
    double Dej_RIzolace(double lambda, int tloustka, bool meritko);
    double Dej_RIzolaceSkutecna(bool meritko);
    void UrciSmin();
    void Ochlazovani(double tHoly, double tMin, double tSkut);
    void OchlazovaniCV();
    void UrciVstupniTeplotyCV();

    // Design flows (vetev-prutoky.cpp): Qu in l/s and M in kg/h of this section and of all
    // below it by the section's method; the end sections below it in list order.
    void Vypocet_Qu();
    void SeberKoncoveUseky(TIndirectArray<CUsek>& seznam, int rezim);
    // Circulation mass flow of this section and of all below it, then w and R.
    void Vypocet_Mc();

    // Junctions (usek-tkusy.cpp): the junction items of this section and of all below it;
    // consistent outlet positions; port sizes of a junction by its mark (TKus, TKusDveOdbocky,
    // Kriz) into four entries, the pipe-row form 0 when a section involved has no pipe size.
    void UrciTkusy();
    void UpravPoziceTkusu();
    void Dej_DNTkusu(int znacka, int* dn) const;
    int Dej_TkusTrubky(int znacka, CDNTrubky* radky[4]) const;
    // The hot-water section whose circulation branch-off this circulation end starts from.
    CUsek* Dej_TVOdbockyCV() const;

    int JeTV() const { return (Priznaky & TV) != 0; }
    int JeCV() const { return (Priznaky & CV) != 0; }
    int JeSV() const { return (Priznaky & (TV | CV)) == 0; }
    int Druh() const { return Priznaky & (TV | CV); }

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Priznaky;
    int Cislo;
    int CisloPredchoziho;   // 0: first section
    int CisloCV, CisloSV, CisloTV;  // partner numbers
    int SpotrebicNastaven;
    double L;               // m
    double Zp;              // entered sum of local-loss coefficients
    double to;              // °C around the section
    double Podlazi_;        // storey level of the draw-off; NoValue none
    int Rezerva;            // kept, copied and stored
    double Qu;              // l/s
    double K;               // flow correction
    int Metoda;             // 0 to 4: "A", "B", "C", "+", ">"
    char CisloMistnosti[6];
    int PoziceOdbocky;      // 0 to 3
    int BarvaTextu;         // -1 default
    int BarvaPozadi;        // -1 default
    int Pocatecni;          // no preceding section
    int MaTV;               // SV section with a TV section of the same number
    int Rezerva2;           // kept, copied and stored
    structKatUdaje KatTrubka;
    structKatUdaje KatIzolace;
    int DN;
    int IdRadkuIzolace;
    int IdModeluIzolace;
    double s;               // mm
    int StavIzolace;        // %, 100
    CSpotrebic* Spotrebic;  // owned
    TIdPtrArray<CVentil> Ventily;
    TIdPtrArray<COdporZ> Odpory;
    double M;               // kg/h
    // Not stored.
    CVetev* Vetev;
    CUsek* Predchozi;
    CUsek* PartnerSV;
    CUsek* PartnerTV;
    CUsek* PartnerCV;
    CPodlazi* Podlazi;
    TIndirectArray<CUsek> Nasledujici;  // not owning
    CKUTrubky* Trubka;
    CDNTrubky* RadekTrubky;
    CKUIzolace* Izolace;
    CRadaIzolace* ModelIzolace;
    CDNIzolace* RadekIzolace;
    double R;               // Pa/m
    double w;               // m/s
    double tVody;
    double tZac[3], tKon[3];  // actual insulation, bare, minimum insulation
    double tOkoliPracovni;
    double tPovrch[4];
    int sMin;               // mm
    int dpCesty;            // Pa
    double LCesty;          // m
    int DTKonec;            // Pa
    int DTSpotrebic;        // Pa, -1 none
    double Ztraty, ZtratyBezIzolace;  // W
    int Zvyrazneni;
    int SchemaTKusu;
    double McOdbocky;       // kg/h; not reset
    double Rezerva3;

private:
    bool ZakladOdporu(double& Ri, double& Rp, double& D, double& ta, double& t) const;
    double DokonciOdpor(double Ri, double Rp, double Rins, double Dx, double ta, double t, double& ts) const;
    double Odstupnuj(double Rins) const;
    int HledejSmin(int mez, double& R);
    double Dej_cKapaliny(double t) const;
    bool Ochlad(double R, double c, double t1, double& tKonec, double* teplo);
    void PredejTeploty();
    void UrciTkusy(int hloubka);
    bool UsekyTkusu(int znacka, const CUsek* useky[4]) const;
};

// Class 23300 version 2 with the readers of versions 1 and 0; nothing with skip.
BOOL RegistrujUsek(CIdStream& stream, BOOL skip);
