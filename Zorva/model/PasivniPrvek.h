// Passive element of a section or connection part, and the special fitting of the job's bill
// of materials.
#pragma once

#include "AbstractModel.h"
#include "KatUdaje.h"
#include "Registrace.h"

class CKUPasPrvku;
class CDNPasPrvku;
class CDNTrubky;
class CDNTvarovky;
class CUsek;

// Passive element inserted into a section or a connection part: an item of an element strip
// of the job catalogue in a chosen size (class 14855, version 0).
class CPasivniPrvek : public CAbstractPrvek
{
public:
    enum { ClassID = 14855, Verze = 0 };

    CPasivniPrvek();
    // From another passive element (copies as operator=).
    explicit CPasivniPrvek(const CAbstractPrvek& zdroj);
    CPasivniPrvek(const CPasivniPrvek& zdroj) : CPasivniPrvek(static_cast<const CAbstractPrvek&>(zdroj)) {}
    ~CPasivniPrvek() override {}
    WORD GetClassID() const override { return ClassID; }

    // Copies record, element number, DN, DN index, the second integer and the two catalogue
    // links; the first integer and the owner section stay. A source that is not a passive
    // element changes nothing.
    CPasivniPrvek& operator=(const CAbstractPrvek& zdroj);
    CPasivniPrvek& operator=(const CPasivniPrvek& zdroj) { return *this = static_cast<const CAbstractPrvek&>(zdroj); }

    void Inicializuj();

    // Texts in one buffer shared by every passive element, valid until the next call.
    const char* DejTyp() override;
    const char* DejDN() override;
    const char* DejProvedeni() override;
    const char* DejNastaveni() override;
    const char* DejDelku() override;
    const char* DejPopisNaVykres() override;
    const char* DejPoznamku() override;

    // Resets first; every field only while the earlier ones were read.
    BOOL Load(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;  // class id 14856 (element strip) after a reset
    int Cislo1;               // stored, not copied
    int CisloPrvku;           // running number in its section (0x10000 + n in a section)
    int DN;
    int IndexDN;
    int Cislo2;               // stored and copied
    CKUPasPrvku* TypPrvku;    // run-time links into the job catalogue
    CDNPasPrvku* RadekPrvku;
    CUsek* Usek;              // the section that holds the element
};

// One elbow or bend of the job's totals of fittings: pipe size row, kind, variant and count.
struct Koleno
{
    CDNTrubky* Trubka;
    int Druh;
    char Provedeni[31];
    int Pocet;
};

// One T-piece of the job's totals: up to four pipe size rows (the last one or two may be
// absent) and the count.
struct Tkus
{
    CDNTrubky* Trubky[4];
    int Pocet;
};

// Special fitting of the job's bill of materials: an elbow or bend, a reduction, a T-piece
// or a cross, named by the pipe size rows it joins (class 14853, version 1; 0 read).
class CTvarovkaSpec : public CRoot
{
public:
    enum { ClassID = 14853, Verze = 1 };

    CTvarovkaSpec();
    CTvarovkaSpec(const CTvarovkaSpec& zdroj);
    ~CTvarovkaSpec() override;
    CTvarovkaSpec& operator=(const CTvarovkaSpec& zdroj);
    WORD GetClassID() const override { return ClassID; }

    void Inicializuj();

    // 4 when DN 1 to 4 are all above 0, else 3 when DN 1 to 3 are, else 2 when DN 1 and 2
    // are, else 0.
    int PocetCest() const;
    bool JeRedukce() const;
    bool MaStejnouTrubku() const;
    // Same pipe rows way by way (four ways when both have a fourth row, else three); the
    // kind and the DNs are not compared.
    int operator==(const CTvarovkaSpec& jina) const;
    // More ways first; elbows by kind, pipe type and DN; T-pieces by pipe type and DNs.
    int operator>(const CTvarovkaSpec& jina) const;

    void NastavZKolena(const Koleno& koleno);
    void NastavZTKusu(const Tkus& tkus);
    void NastavSpecifikaci(const CDNTvarovky& radek);

    // The readers do not reset first: what version 0 lacks keeps the values of the object.
    BOOL Load0(CIdStream& stream);
    BOOL Load1(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    int Priznaky;             // bit 0x4 serves the job's rebuild of the list
    int Druh;                 // 21 elbow, 22 and 23 bends (local-resistance kinds)
    int DN[4];                // a way is present when its DN is above 0
    structKatUdaje Specifikace;  // "Specifikace použité tvarovky"
    int CisloSpecifikace;     // "Číslo"
    char Provedeni[31];       // "Provedení" of an elbow or bend
    char Specifikace1[51];
    char Specifikace2[51];
    structKatUdaje Specifikace_2;  // second fitting of a reduction
    int CisloSpecifikace_2;
    char Provedeni_2[31];
    char Specifikace1_2[51];
    char Specifikace2_2[51];
    structKatUdaje Trubky[4];  // pipe types joined on ways 1 to 4
    int Pocet;                // "Počet kusů v zakázce"
    CDNTrubky* RadkyTrubek[4];  // run-time links: the pipe size rows of the ways
    CDNTvarovky* Radek;       // run-time link: the chosen catalogue fitting row
};

// Passive element: version 0. Special fitting: version 1 for writing, 0 for reading.
BOOL RegistrujCPasivniPrvek(CIdStream& stream, BOOL skip);
BOOL RegistrujCTvarovkaSpec(CIdStream& stream, BOOL skip);
template <> BOOL RegistrujVsechnyVerze<CTvarovkaSpec>(CIdStream& stream, WORD aktualni);
