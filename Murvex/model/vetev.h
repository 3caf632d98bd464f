// Branches of the circulation job: the branch (CVetev) with its hot-water and circulation
// sections, its branch foot (CPataVetve) with the foot elements (CPrvekPatyVetve), and the
// insulation types offered to its sections (CIzolace).
#pragma once

#include "afxstr.h"
#include "array.h"
#include "KatUdaje.h"
#include "Usek.h"

#include <limits.h>

class CIdStream;
class CPataVetve;
class CVetev;
class CKUCerpadla;
class CBodOKPV;
class CKUIzolace;
class CKUTrubky;
class CDNTrubky;
class CKUVentilu;
class CDNVentilu;

// Integer pressures (Pa) with INT_MIN for "not determined": sums and differences keep the
// mark and stop at the ends of the int range instead of wrapping round.
inline int TlakSoucet(int a, int b)
{
    if (a == INT_MIN || b == INT_MIN) return INT_MIN;
    const long long s = (long long)a + b;
    return s <= INT_MIN ? INT_MIN + 1 : s > INT_MAX ? INT_MAX : (int)s;
}
inline int TlakRozdil(int a, int b)
{
    if (a == INT_MIN || b == INT_MIN) return INT_MIN;
    const long long s = (long long)a - b;
    return s <= INT_MIN ? INT_MIN + 1 : s > INT_MAX ? INT_MAX : (int)s;
}

// One line of the report's summary of local resistances: a kind at a pipe size.
struct Koleno : public CRoot
{
    CDNTrubky* RadekTrubky = nullptr;
    int Druh = 0;
    char Nazev[32] = "";
    int Pocet = 0;
    WORD GetClassID() const override { return 0; }
    int operator>(const Koleno& jine) const;
    int operator==(const Koleno& jine) const { return Druh == jine.Druh && RadekTrubky == jine.RadekTrubky; }
};
// One line of the report's summary of T-pieces and crosses: the sizes that meet there.
struct Tkus : public CRoot
{
    CDNTrubky* Radky[4] = { nullptr, nullptr, nullptr, nullptr };
    int Pocet = 1;
    WORD GetClassID() const override { return 0; }
    int operator>(const Tkus& jiny) const;
    int operator==(const Tkus& jiny) const;
};

// One insulation type offered to a branch's sections.
class CIzolace : public CRoot
{
public:
    enum { ClassID = 14843 };
    CIzolace() : Izolace(nullptr) {}
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;
    CKUIzolace* Izolace;   // the job catalogue's type; not stored
};

// A row of the foot element table.
struct structTypPrvkuPaty
{
    int Kod;
    int Skupina;
    const char* Nazev;
};
// The row of an element kind; null for a kind that is not positive or not in the table.
const structTypPrvkuPaty* NajdiTypPrvkuPaty(int kod);

class CPrvekPatyVetve : public CRoot
{
public:
    enum { ClassID = 14210 };
    CPrvekPatyVetve();
    CPrvekPatyVetve(const CPrvekPatyVetve& zdroj);
    ~CPrvekPatyVetve() override;
    CPrvekPatyVetve& operator=(const CPrvekPatyVetve& zdroj);
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;
    void Inicializuj();

    // The branch of the owning foot; null for a loose element.
    CVetev* Dej_Vetev() const;
    // Pressure loss (Pa) at the element's flow and temperature.
    int Dej_dp();
    const char* Dej_Nazev() const;
    // "lo - hi" kPa of a regulator's size row (one static buffer).
    const char* Dej_RozsahNastaveni() const;
    double Dej_M() const;
    int Dej_DNUseku() const;
    double Dej_V() const;
    double Dej_w(double M, double hustota) const;

    int Rezerva;
    int Typ;               // element kind code; -1 after reset
    int VCirkulaci;        // 0 hot-water run, 1 circulation run
    structKatUdaje Ident;  // valve type or pipe type
    int DN;
    int KlicRadku;         // second size key of a valve
    int PS;                // 1 primary, 2 secondary, 0 neither, -1 undecided
    double L;              // pipe length (kind 151)
    double Zeta;           // sum of local-loss coefficients (kind 151)
    int MDef;              // kinds 171, 172
    int dpDef;
    char TextNastaveni[21];
    double dpZadane;
    CPataVetve* Paty;          // not stored
    CKUTrubky* TypTrubky;      // not stored
    CDNTrubky* RadekTrubky;    // not stored
    CKUVentilu* TypVentilu;    // not stored
    CDNVentilu* RadekVentilu;  // not stored
    void* RadekNastaveni;      // not stored
    double Np;
    double kv;
    char RezervaText[16];
    unsigned char RezervaB;
};

class CPataVetve : public CRoot
{
public:
    enum { ClassID = 14200 };
    CPataVetve();
    ~CPataVetve() override;
    CPataVetve& operator=(const CPataVetve& zdroj);
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;
    void Inicializuj();
    void NulujVysledky();

    // Calculation steps of the foot (vetev-vypocet.cpp, vetev-cerpadlo.cpp).
    int Dej_dpPrimar() const;
    int Dej_dpSekundar() const;
    int Dej_dpVP() const;
    void UrciDpmin2();
    void UrciInfo2();
    void NastavVentily();
    // Checks the foot's pump at the working point the branch needs; the answer stays in
    // StavCerpadla (1 suits, 0 does not, other values: not evaluated).
    void KontrolaCerpadla();
    double Dej_NastaveniPrvku131() const;
    double Dej_NastaveniPrvku132() const;
    // 0 no regulator, 1 within its range, 2 above it (or no size), 3 below it.
    int Dej_StavRegulatoru() const;

    CPrvekPatyVetve* Dej_Prvek(int kod) const;
    int ObsahujePrvek(int kod) const { return Dej_Prvek(kod) != nullptr; }
    int ObsahujeSkupinu(int skupina) const;
    // Whether an element of the kind may be added to the foot.
    int LzeVlozitPrvek(int kod) const;
    void NastavVlastnikaPrvku();
    // Circuit (primary or secondary) of an element from the foot kind; -1 when it cannot be told.
    int UrciOkruhPrvku(const CPrvekPatyVetve& prvek) const;
    void DoplnOkruhyPrvku();

    int Rezerva1;
    int Typ;                    // foot kind; -1 none
    int Rezerva2;               // 3000 after reset
    int dpPaty;
    double RezervaD;
    structKatUdaje IdentCerpadla;
    int Rezerva3;               // -1 after reset
    CBodOKPV* BodCerpadla;      // owned
    TIdPtrArray<CPrvekPatyVetve> Prvky;
    int dpmin2;                 // not stored
    CVetev* Vetev;              // not stored
    CKUCerpadla* Cerpadlo;      // not stored
    int StavCerpadla;           // not stored; the pump check's answer
    int Vysledek1;              // not stored
    int Info2;                  // not stored
    int Vysledek2;              // not stored

    CPataVetve(const CPataVetve&) = delete;
};

class CVetev : public CRoot
{
public:
    enum { ClassID = 14100 };
    enum { Nadrazena = 0x4 };
    enum { StavPrazdna = 0x1, StavViceZacatku = 0x2, StavPripojena = 0x4, StavMimoRozsah = 0x10 };

    CVetev();
    CVetev(const CVetev& zdroj);
    ~CVetev() override;
    CVetev& operator=(const CVetev& zdroj);
    // The job's list is sorted by number, then by kind.
    int operator==(const CVetev& jina) const { return Cislo == jina.Cislo && Typ == jina.Typ; }
    int operator>(const CVetev& jina) const { return Cislo > jina.Cislo || (Cislo == jina.Cislo && Typ > jina.Typ); }
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    void Inicializuj();
    void NulujVysledky();
    // Rebuilds the links between the sections from their numbers.
    void PropojUseky();
    void AktualizujPredchoziUseky(CUsek* usek);
    // Renumbers both sides from the foot outwards (the start section gets the count of its
    // side); a side with several start sections is reported and left as it is.
    void PrecislujVetev();
    void UpravPoNacteni();
    void OznacOdlisneUseky();
    void ZmenCisloPredchozihoUseku(int stare, int nove);
    void NulujZvyrazneni();
    // 1 when the numbers of a side (0 supply, 1 return) close a loop; the sections of the
    // loop are then highlighted.
    int OznacCyklus(int cirkulacni);
    // The one section of a side without a previous section, after relinking; null (with the
    // several-ends mark) when the side has none or several of them, null when it is empty.
    CUsek* Dej_PrvniUsek();
    CUsek* Dej_PrvniUsekZpatecky();
    // Inlet temperature of the first supply section; NoValue when it is not determined.
    double Dej_tw1vyp();

    // Sizing steps (vetev-dimenze.cpp).
    int UrciDN();
    void PriradDNVentilu();
    void UrciIzolaciUseku();
    // Return temperature tw1 - dt (tw1 + dt when the job warms the water), stored in tw2.
    double Dej_tw2();
    // 1 when no section of the section's side names its number as the previous one.
    int JeKoncovyUsek(const CUsek* usek) const;

    // Cooling starts (usek-ochlazeni.cpp).
    void NastavVstupniTeplotu();
    void NastavVstupniTeploty(double t1, double t2, double t3, int vynutit = 0);
    void Vypocet_Ochlazeni(int pripad);
    void Vypocet_TKusu();
    // Specific heat of the job's fluid, J/(kg·K).
    double Dej_c(double t) const;
    void OdstranPrvekPaty(CPrvekPatyVetve* prvek);
    void OdstranUsek(CUsek* usek);
    // The branch at the top of the chain of connected branches.
    const CVetev* Dej_HlavniVetev() const;
    // The computed temperature difference; NoValue while it is not determined.
    double Dej_dt() const;
    // Mass flow at the branch foot, kg/h (the branch's own flow while it joins no other branch).
    double Dej_M2() const;

    // Queries (vetev-dotazy.cpp).
    int Dej_IndexUseku(int cislo) const;
    int Dej_IndexUsekuCV(int cislo) const;
    CUsek* Dej_UsekTV(int cislo) const;
    CUsek* Dej_UsekCV(int cislo) const;
    int Dej_VolneCislo(int n) const;
    int Dej_VolneCisloCV(int n) const;
    // The supply sections with an appliance, a connected branch's appliance replaced by that
    // branch's own collection (the list does not own them).
    void SeberUsekySeSpotrebici(TIndirectArray<CUsek>& seznam);
    CVetev* Dej_HlavniVetevZmenitelna() { return const_cast<CVetev*>(Dej_HlavniVetev()); }
    double Dej_tw1() const;
    int Dej_Q() const { return Q; }
    int Dej_Qu() const;
    int Dej_Qu_biz() const;
    int Dej_QuT() const;
    int Dej_QuC() const;
    double Dej_Objem() const;
    double Dej_RMax() const;
    double Dej_wMax(int dn) const;
    int Dej_dpCerpadla() const;
    int Dej_RezervaCerpadla() const;
    int Dej_dpPatyTisk() const;
    void SectiOdpory(int druh, TIdPtrArray<Koleno>& seznam) const;
    void SectiTkusy(TIdPtrArray<Tkus>& seznam) const;

    // Checks (vetev-kontroly.cpp): with `hlasit` a failure is shown in a message box.
    int KontrolaVetve(int hlasit);
    int KontrolaPropojeni(int hlasit);
    int KontrolaPrutokuArmatur(int hlasit);
    int MaPodrizeneVetve() const;
    // Connected, with supply sections, and feeding no further branch.
    int JePripojenaKoncova() const;

    // Calculation of flows, pressures and the foot (vetev-vypocet.cpp).
    int Vypocet();
    void Update_M(int vynulovatPripojene);
    void Vypocet_w();
    void Update_Q();
    int Update_Pmin1();
    int Vypocet_JakoJednaVetev();
    void UrciSkDT1();
    int Dej_SkDT2() const;
    int Dej_DTVV() const;
    int Dej_OdchylkaVP() const;
    int UrciUroven();

    unsigned Priznaky;
    unsigned Stav;              // not stored
    int Zmenena;
    int Cislo;
    char TextCisla[16];         // not stored
    int Typ;                    // 0 to 5
    int RezervaTyp;
    double tw1, tw2, dt, dtVyp, u, krok;
    unsigned RezervyU[2];       // not stored
    int dpmin1;
    int ZadDT1;
    int SkDT1;
    int Q;                      // not stored
    double M1;                  // not stored
    int Uroven;                 // not stored
    int ZRedukovaneho;
    int MetodaDN;
    int IzolovatUseky;
    int RezervaI;
    unsigned char RezervaB;
    double LSpolecne;
    double wMax;
    double RMax;
    double KoefZdroje;
    int NastavitPartner;
    int dpPartner;
    double MMin;
    int MetodaIzolace;
    int UlozeniPotrubi;
    double lambda0;
    structKatUdaje IdentTrubky;
    TIdPtrArray<CIzolace> Izolace;
    CString Popis;
    CPataVetve Pata;
    TIdPtrArray<CUsek> UsekyT;
    TIdPtrArray<CUsek> UsekyC;
    structKatUdaje RezervaKat1;  // from version 3
    structKatUdaje RezervaKat2;
    int RezervyI[3];
    int RezervaCtvrta;           // from version 6
    CUsek* Pripojeni;            // not stored
    CKUTrubky* TypTrubky;        // not stored
    double Hustota;              // not stored
    int Vzor, Cil, PosunCisel, Tisk, Oznacena, Procento, RezervaV1, RezervaV2;
    double RezervyD[4];
};

int RegistraceVetve(CIdStream& stream, int rezim);
// Specific heat of the job's fluid at t, J/(kg·K).
double DejTepelnouKapacitu(double t);
