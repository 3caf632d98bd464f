// Floor-heating loop, joint and loop section.
#pragma once

#include "Registrace.h"
#include "afxstr.h"
#include "array.h"

class CPlocha;
class CDNTrubky;
class CKapalina;
class CUsekSmy;
class CVetev;

// Bits of a loop's flags.
enum
{
    SMYCKA_SPOTREBIC = 0x1,            // a consumer of a pipe section stands for the loop
    SMYCKA_SPOTREBIC_PUDORYSU = 0x20,  // a consumer placed in the floor plan stands for it
    SMYCKA_Z_VYKRESU = 0x80,           // drawn in the plan: takes its areas from the drawing
    SMYCKA_Z_VYKRESU_2 = 0x200,        // the drawing's second mark of the same kind
    SMYCKA_CHLAZENI = 0x400,
    SMYCKA_TOPENI = 0x800,
    SMYCKA_STAV_40 = 0x4000,           // shown by its consumer as status bit 0x40
    SMYCKA_PODLE_SITE = 0x100000,      // a sorted list orders by branch and section first
    SMYCKA_POZADAVEK = 0x400000,       // request of the drawing; the area marks itself
};

// Floor-heating loop of a heated area (class 14960, version 8; 7 to 0 read).
// The loop's pipe is the heating pipe of its area's floor construction.
class CSmycka : public CRoot
{
public:
    enum { ClassID = 14960, Verze = 8 };

    CSmycka();
    // Every field but the cooling output, the section's and the shown pressure losses,
    // value 10, tpz and the working values; the back reference and the area included.
    CSmycka(const CSmycka& zdroj);
    ~CSmycka() override {}
    WORD GetClassID() const override { return ClassID; }

    void Inicializuj();

    // "%s-%02ds/%s" (room, loop number, area code), lower case; empty without area or room.
    // The text lives in the loop's own buffer.
    const char* Dej_Oznaceni();
    // 1 laid in the area, 2 the whole loop, 3 both connections, 4 supply, 5 return; else 0. m.
    double Dej_Delku(int druh) const;
    // The size row of the area's construction, or null.
    CDNTrubky* Dej_RozmerTrubky() const;
    double Dej_Objem() const;                       // m³ of the pipe laid in the area
    double Dej_R(double ro, double ni) const;       // Pa/m at the loop's flow; NoValue without pipe
    int Dej_MistniZtratu(double ro) const;          // Pa; INT_MIN without pipe
    // Pressure loss over a length kind (Pa) with the branch's fluid, the mean water
    // temperature taken from the branch's supply temperature of the job's mode.
    int Dej_Ztratu(const CKapalina* kapalina, double tw1Topeni, double tw1Chlazeni, int druh) const;
    // The same with the fluid and supply temperatures of the branch.
    int Dej_Ztratu(const CVetev& vetev, int druh) const;
    // "Sm %s (%.1f/%.1f m)" with the pipe, the length laid and the whole length.
    const char* Dej_TextTypu() const;

    int operator==(const CSmycka& jina) const;
    int operator>(const CSmycka& jina) const;

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int ID;
    int cisloA, cisloB;
    unsigned flags;
    int cislo;                 // loop number within its room
    CString popis;
    double As;                 // m²
    double sigma;              // K
    double APZ, AOZ;           // m²
    double QSp;                // W
    int roztecPZ, roztecOZ;    // mm
    double Lpz, Loz;           // m
    double QAs;                // W
    double hodnota2;
    double QAs_C;              // cooling output, W; neither stored nor copied
    double zeta;
    int fixSpad;               // 1: σ fixed by the user
    double Lpu, Lzu;           // heating lengths of the connections, m
    double Lcp, Lcz;           // total lengths of the connections, m
    double M;                  // kg/h
    double dpS;                // Pa
    double hodnota4, hodnota5;
    double tw1;                // heating supply temperature, °C
    double hodnota11, hodnota12;   // copied, never stored
    double qpz;                // W/m²
    double hodnota7;
    char kod[3];               // at most 2 characters
    double hodnota8, hodnota9;
    double tw1_C;              // cooling supply temperature, °C
    double QSp_C;              // required cooling output, W
    double dt_C;               // cooling temperature difference, K
    double dpUsek;             // pressure loss as the section uses it, Pa
    double dps;                // loss of the loop and its connections as shown, Pa
    double hodnota10;
    int cisloVetve;            // back reference, not stored
    char pismenoVetve;
    int cisloUseku;
    double tpz;                // °C; neither copied nor stored
    double pracovni1, pracovni2;
    CPlocha* plocha;           // the owning area; not stored

private:
    char m_text[64];
    CSmycka& operator=(const CSmycka&) = delete;
    // Inner diameter (m) and roughness (mm) of the pipe; false without a usable pipe.
    bool Trubka(double& d, double& k) const;
};

// Joint of loops (class 14970, version 1; 0 read).
class CSpoj : public CRoot
{
public:
    enum { ClassID = 14970, Verze = 1 };

    CSpoj();
    // Numbers and text; both lists as new copies of the source's sections.
    CSpoj(const CSpoj& zdroj);
    ~CSpoj() override;
    WORD GetClassID() const override { return ClassID; }

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int ID;
    int cislo1, cislo2;
    CString text;
    TIdPtrArray<CUsekSmy> Useky1;   // owned
    TIdPtrArray<CUsekSmy> Useky2;   // owned

private:
    CSpoj& operator=(const CSpoj&) = delete;
};

// Supply or return section of a loop (class 14940, version 5; 4 to 0 read).
// A plain record of a pipe run between loops and their manifold; most values come from the
// floor-heating exchange and are kept, copied and stored as they are.
class CUsekSmy : public CRoot
{
public:
    enum { ClassID = 14940, Verze = 5 };

    CUsekSmy();
    CUsekSmy(const CUsekSmy& zdroj);
    ~CUsekSmy() override {}
    // Everything but the flags and the working value hodnota_11.
    CUsekSmy& operator=(const CUsekSmy& zdroj);
    WORD GetClassID() const override { return ClassID; }

    void Inicializuj();

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    unsigned flags;             // 0x80: made from the plan
    int ID;
    int IDMistnosti;
    int IDSmycky;
    int cislo_4, cislo_5, cislo_6;
    CString text;
    double hodnota_1;
    int cislo_1;
    double delka_privodu;       // m
    double hodnota_2, hodnota_3;
    int cislo_2;
    double hodnota_4, hodnota_5, hodnota_6;
    double hodnota_7;           // working value: copied, not stored
    double hodnota_8, hodnota_9, hodnota_10;
    int cislo_3;
    double hodnota_11;          // working value: neither copied nor stored
};

// Version 5 for writing, 4 to 0 for reading, each through the reader of its version.
template <> BOOL RegistrujVsechnyVerze<CUsekSmy>(CIdStream& stream, WORD aktualni);
// The loop (8, then 7 to 0) and the joint (1, then 0), each through its readers.
template <> BOOL RegistrujVsechnyVerze<CSmycka>(CIdStream& stream, WORD aktualni);
template <> BOOL RegistrujVsechnyVerze<CSpoj>(CIdStream& stream, WORD aktualni);
