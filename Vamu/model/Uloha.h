// The water-distribution job: the root of the document. It owns the storeys, branches and
// templates, embeds the job catalogue and the fluid, and keeps the job data of the printed
// headers and the calculation parameters. The program keeps one job for its whole run and
// resets it in place.
#pragma once

#include "afxstr.h"
#include "array.h"
#include "KUZak.h"
#include "Kapalina.h"
#include "Podlazi.h"
#include "Sablona.h"
#include "Vetev.h"
#include "vzhledstranky.h"

class CIdStream;

class CUloha : public CRoot
{
public:
    enum { ClassID = 23000, Verze = 5 };
    enum { PocetTisku = 9 };

    CUloha();
    ~CUloha() override;
    WORD GetClassID() const override { return ClassID; }

    void Inicializuj();
    // The job data texts only (the file preview).
    BOOL CtiHlavicku(CIdStream& stream);
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    // Linking after loading (Uloha-link.cpp).
    void LinkKUZak();
    void LinkPodlazi();
    CPodlazi* NajdiPodlazi(double uroven) const;
    CSablona* NajdiSablonu(const char* oznaceni, const char* soubor) const;
    CVetev* Dej_VetevPodleOznaceni(const char* oznaceni) const;
    void OdeberVetev(CVetev* vetev);
    // A path shorter than 260 characters becomes the file name (1); a longer one is refused
    // with a trace error (0).
    int NastavNazevSouboru(const char* nazev);

    // The calculation (uloha-vypocet.cpp): distribution, then the circulation when some branch
    // has CV sections, the critical sections and the evaluation; 1 success, 0 failure.
    int Vypocet_ulohy();
    // The distribution of cold and hot water; with zpravy the input check talks to the user,
    // prvky goes to the result reset.
    int Vypocet_vst(int zpravy, int prvky);
    int KontrolaVstupu(int zpravy);
    void VyhodnotVysledky();
    void NulujVysledky(int prvky);
    void UrciUrovne();
    int Dej_MaxUroven();
    int MaOkruhCV() const;

    // The circulation (uloha-cirkulace.cpp).
    int Vypocet_vc();
    void VytvorOkruhy();
    void PrepocitejOkruhy();
    CVetev* Dej_VetevMinTk() const;
    CVetev* Dej_VetevMaxTk() const;

    // Usage counts of the job catalogue (uloha-pouziti.cpp); with jenTisk only the branches
    // selected for printing, without their sections marked "Ne - výrobky".
    void SpocitejPouziti(int jenTisk);

    // Queries and bulk edits for the pages (uloha-upravy.cpp).
    CVetev* Dej_Vetev(int cislo) const;
    int Dej_VolneCisloVetve(int cislo) const;
    void SeberSoustavu(CVetev* vetev, TIndirectArray<CVetev>& seznam) const;
    int JeIzolacePouzita(const CKUIzolace* izolace) const;
    int JeTrubkaPouzita(const CKUTrubky* trubka) const;
    int MaVyvazovaciVentily() const;
    int MaVentilyVUsecich() const;
    void NastavTeplotuOkoli(double t, int jenShodne);
    // 0 when the job holds a template of the same designation and file name (the caller keeps
    // the offered one); else the job takes it over.
    int PridejSablonu(CSablona* sablona);
    void OdeberPodlazi(CPodlazi* podlazi);
    // Hot-water sections in line with the draw-offs: a mixing draw-off gets hot water along
    // its whole way from the source, sections no draw-off needs lose theirs.
    void AktualizujUsekyTV();
    // Sets (value not 0) or clears the circulation choice of an SV section and rebuilds the
    // CV sections along the way back to the source.
    void NastavOdbockuCV(CUsek* usek, int hodnota);

    CString TextA, Archiv, Stavba, Misto, Projektant, Zadavatel, Datum, TextB, Poznamka;
    char NazevSouboru[260];
    char VerzeText[20];
    char UlozenoVerzi[20];
    int Zmeneno;
    int NeplatneVysledky;
    int NeplatneVysledkyCV;
    int KoefTKusu;
    int LisovaneSpoje;
    int MetodaDN;
    double tw1SV, tw1TV, dt, to;
    double Rezerva1, Rezerva2;
    double hPodlazi;          // m
    int d1, d2;               // mm
    double w1, w2, w, wCV, R, wlim;
    int DTSV, DTTV;           // Pa
    int PartnerskyVentil;
    int dpPartner;            // Pa
    int OptimalizovatM;
    int MetodaIzolace;
    int UlozeniIzolace;
    double lambda0;
    structVzhledStranky VzhledStranky;
    WORD VzhledStrankyVypln;      // the stored record's padding, kept as read
    DWORD VzhledStrankyUkazatel;  // the stored record's last value, kept as read
    int Tisk[PocetTisku];
    int NovaStrana[PocetTisku];
    CKUZak KUZak;
    CKapalina Kapalina;
    TIdPtrArray<CPodlazi> SeznamPodlazi;
    TIdPtrArray<CVetev> SeznamVetvi;
    TIdPtrArray<CSablona> SeznamSablon;
    int StavStranky1, StavStranky2, StavStranky3;

    CUloha(const CUloha&) = delete;
    CUloha& operator=(const CUloha&) = delete;

private:
    BOOL CtiTexty(CIdStream& stream);
};

// Creation callback of class 23000; none when memory cannot be had.
CRoot* VytvorUlohu();
// 1 when a job file with this header id may be read: prefix "VM" and a format version not
// above this program's 16. With a file name a refusal is explained in a message box.
int KontrolaHlavicky(const char* hlavicka, const char* soubor);
// The header id this program writes.
extern const char HlavickaUlohy[];
// Registers the job's classes: mode 0 everything for job files, mode 2 only the job with the
// reader of its texts (file preview), other modes nothing. 0 at the first refused one.
int RegistraceTrid(CIdStream& stream, int rezim);

// Cycles of the circulation iteration between two questions whether to go on (5000; a test
// lowers it to reach the question quickly).
extern int DavkaCyklu;

// Marks the TV sections of the document's job on the way of circulation water: from each
// branch's circulation branch-off back to the source through the parents.
void OznacUsekyCO();

// Appliances of the job to their sub-branches and templates; an appliance whose reference
// cannot be resolved is deleted after a trace.
void LinkSpotrebice(CUloha& uloha);
void LinkSpotrebice();
