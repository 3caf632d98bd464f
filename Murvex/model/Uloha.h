// The circulation job: the root of the model of one hot-water circulation system. It owns the
// storeys, the branches, the job catalogue and the fluid, and keeps the job's texts and
// calculation parameters. The program keeps one job for its whole run.
#pragma once

#include <windows.h>

#include "afxstr.h"
#include "array.h"
#include "KUZak.h"
#include "Kapalina.h"
#include "vetev.h"
#include "vzhledstranky.h"

class CIdStream;

// A storey record of the job: kept as read and written back.
class CPodlazi : public CRoot
{
public:
    enum { ClassID = 14880 };
    CPodlazi();
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;
    void Inicializuj();

    int Cislo1;            // leading integer
    void* Rezerva;         // not stored
    double Cislo;          // storey number
    double Hodnoty[3];
    double KonstrukcniVyska;
    double VyskaOsyTelesa;
};
int RegistracePodlazi(CIdStream& stream, int rezim);

// The values a new job takes from the program's settings ("Implicitni hodnoty"); the shell
// fills them from its settings object.
struct structImplicitniHodnoty
{
    int d1, d2;
    double w1, w2, u, U, tw1, dt, to;
};
extern structImplicitniHodnoty ImplicitniHodnoty;
// The program's version text, which a new job keeps as its creation version.
extern char VerzeProgramu[20];
// Set while the main window is closing: the job's reset then leaves the fluid alone.
extern int ZaviraniHlavnihoOkna;
// Cycles of the circulation iteration between two questions whether to go on (5000; a test
// lowers it to reach the question quickly).
extern int CyklyNaOtazku;

// Records of the dialogs that the evaluation after a calculation opens through the
// modal-dialog seam (by template id); the dialogs' module runs them.
enum { IDD_PARTNER_VENT = 345, IDD_2INFO_E = 347, IDD_LISTBOX = 337 };
struct structPartnerVent
{
    CString Radky[9];
    int Informace;     // 1: information only, no question
};
struct structListBox
{
    CString Titulek;
    CString Radky[64];
    int Pocet;
};

// What the last calculation's iteration did: cycles of raising, passes, and how often a loop
// reached its bound (each such end is traced and told to the user once).
struct structPrubehVypoctu
{
    int Cykly;
    int Pruchody;
    int Meze;
};

class CUloha : public CRoot
{
public:
    enum { ClassID = 20000 };
    enum { VerzeZapisu = 6 };

    CUloha();
    ~CUloha() override;
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL LoadInfo(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    void Inicializuj();
    int SetFileName(const char* jmeno);
    CPodlazi* Dej_PodlaziVeVysce(double cislo) const;
    CVetev* Dej_Vetev(int cislo) const;
    CVetev* Dej_VetevPodleOznaceni(const char* oznaceni) const;
    CVetev* Dej_NejstudenejsiVetev() const;
    CVetev* Dej_NejteplejsiVetev() const;
    void UrciUrovne();
    int Dej_MaxUroven();
    int JeIzolacePouzitaVeVetvi(const CKUIzolace* polozka) const;
    int JeTrubkaPouzitaVeVetvi(const CKUTrubky* polozka) const;
    void OdstranVetev(CVetev* vetev);
    void NastavTeplotuOkoli(double to, int jenShodne);
    void NastavHustoty();
    void LinkKUZak();
    void LinkPodlazi();
    void SpocitejMaterial(int jenVybrane);

    // The whole calculation (Uloha-vypocet.cpp): 1 when it ran to its end, 0 when the input
    // check refused the job.
    int Vypocet_ulohy();
    int KontrolaVstupu(int hlasit);
    void PripravVypocet();
    void Vypocet_Ochlazeni();
    int KontrolaVysledku(int hlasit);
    structPrubehVypoctu PrubehVypoctu;   // not stored

    CString Rezerva1, Archiv, Stavba, Misto, Projektant, Zadavatel, Datum, Rezerva2, Poznamka;
    char NazevSouboru[260];
    char VerzeVytvoreni[20];
    char VerzeUlozeni[20];
    int Zmeneno;
    int NeplatneVysledky;
    int Rezerva3;
    int Zobrazit3RP;
    int KoefTKusu;
    int Rezerva4;
    int Oteplovani;
    int DimN0, DimN1;
    double DimV0, DimV1;
    double u, U, tw1, dt, to;
    int Rezerva5;
    double wVetve;
    double RVetve;
    double wlim;
    int LisovaneSpoje;
    int PartnerskyVentil;
    int dpPartner;
    int OptimalizovatM;
    int MetodaIzolace;
    int UlozeniPotrubi;
    double lambda0;
    structVzhledStranky VzhledStranky;
    WORD VzhledStrankyVypln;      // the two padding bytes of the stored record, kept as read
    DWORD VzhledStrankyUkazatel;  // the record's last value, kept as read
    int Rezerva6[8];
    double hz;
    double Rezerva7;
    TIdPtrArray<CPodlazi> SeznamPodlazi;
    TIdPtrArray<CVetev> SeznamVetvi;
    CKUZak KUZak;
    CKapalina Kapalina;
    CVetev* VybranaVetev;
    CUsek* VybranyUsek;
    int MetodaVypoctu;

    CUloha(const CUloha&) = delete;
    CUloha& operator=(const CUloha&) = delete;

private:
    BOOL NactiTexty(CIdStream& stream);
};

// The program's job (the first job made registers itself here); model objects take the job's
// values for their defaults from it.
extern CUloha* Uloha;

// Links every connected-branch appliance of the supply sections to its branch; an appliance
// that names no branch is deleted after a trace.
void LinkSpotrebice();
void LinkSpotrebice(CUloha& uloha);

// Registers the job's classes with a stream: mode 0 everything for job files, mode 2 only the
// job with the reader of its texts (file preview), other modes nothing. 0 at the first
// failing registration.
int RegistraceTrid(CIdStream& stream, int rezim);
