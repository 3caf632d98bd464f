// Valve element of a section or connection part and the regulation record of a consumer.
//
// Units: mass flows in kg/h, densities in kg/m³, kv in m³/h, pressure losses in whole Pa.
#pragma once

#include "AbstractModel.h"
#include "KatUdaje.h"
#include "Registrace.h"

class CKUVentilu;
class CDNVentilu;
class CNastD;
class CKapalina;
class CUsek;

// What the presetting design of a valve element or of a regulation record reads of the
// section that holds it and of that section's branch. The section fills it for each design.
struct structUsekPrvku
{
    int Cislo;                  // the section's number (cislo)
    double M;                   // the section's mass flow, kg/h
    double tk;                  // the section's end temperature; may be the no-value
    int Zpatecka;               // a return section (flag bit 0x2)
    int dpVl;                   // pressure loss entered for the section's valve, Pa
    int DTRS;                   // pressure available for the consumer's regulation, Pa
    int MaSpotrebic;            // the section feeds a consumer
    double dtSpotrebice;        // that consumer's temperature difference, K
    double tw1;                 // the branch's supply temperature, °C
    double dt;                  // the branch's temperature difference, K
    const CKapalina* Kapalina;  // the branch's fluid (may be null)
    double ro;                  // the branch's density, kg/m³
    const char* OznaceniVetve;  // the branch label ("V3a")
    unsigned* Priznaky2Vetve;   // the branch's second flag word (may be null)

    structUsekPrvku();
    // The fluid's density at the section's end temperature; without it, at tw1 − Δt of the
    // branch on a return section and at tw1 otherwise.
    double Dej_roVentilu() const;
    // The fluid's density at tw1 − Δt, Δt the consumer's when the section has one.
    double Dej_roZpatecky() const;
};

// Valve inserted into a section, the section valve, or a valve of a connection part
// (class 14820, version 5; 4 to 0 read).
class CVentil : public CAbstractPrvek
{
public:
    enum { ClassID = 14820, Verze = 5 };

    // Kinds of a valve element.
    enum
    {
        vdNeurceno = -1,
        vdVentil = 1,
        vdHadice = 2,      // pressure hose
        vdKohout = 3,      // ball valve
        vdMeridlo = 4,     // meter
        vdFiltr = 5,       // filter
        vdKvArmatury = 6,  // armature given by its kv
    };

    CVentil();
    // From another element (copies as operator=).
    explicit CVentil(const CAbstractPrvek& zdroj);
    CVentil(const CVentil& zdroj) : CVentil(static_cast<const CAbstractPrvek&>(zdroj)) {}
    ~CVentil() override;
    WORD GetClassID() const override { return ClassID; }

    // Clears kv, flow limit, pressure loss, setting text and mark, then copies the choice of
    // the source (its kv only for kind 6). Identifier, setting row and owner stay. A source
    // that is not a valve element changes nothing.
    CVentil& operator=(const CAbstractPrvek& zdroj);
    CVentil& operator=(const CVentil& zdroj) { return *this = static_cast<const CAbstractPrvek&>(zdroj); }

    // Every field but the identifier to its default.
    void Inicializuj();

    // Texts in one buffer of 256 characters shared by every valve element, valid until the
    // next call.
    const char* DejTyp() override;
    const char* DejDN() override;
    const char* DejProvedeni() override;
    const char* DejNastaveni() override;
    const char* DejDelku() override;
    const char* DejPopisNaVykres() override;
    const char* DejPoznamku() override;

    // The model number of the valve type (0 without a type).
    int Model() const;
    // A valve type of model 221 with sub-kind 21 or 31.
    bool JeRozsahPrutoku() const;

    // Presetting design in its section: takes up the section's entered valve loss.
    void Vypocet(const structUsekPrvku& usek);
    // Pressure loss at the current data for the given density and flow.
    void VypocetZtraty(double ro, double M);

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Id;                   // stored and restored; not copied, not reset
    structKatUdaje KatUdaje;  // the valve in the catalogue
    int CisloPrvku;           // running number in its section
    int DN;
    int IndexDN;
    double Nastaveni;         // presetting; for a pressure hose the kv of one metre
    double kv2;               // pressure hose: kv of the end fittings
    int Delka;                // pressure hose: length, mm
    int FixNastaveni;         // the user fixed the presetting
    int Druh;                 // kind (above)
    CKUVentilu* Typ;          // run-time links into the job catalogue
    CDNVentilu* Velikost;
    CNastD* RadekNastaveni;   // chosen flow-range or nominal-flow row
    CUsek* Usek;              // the section that holds the element
    double Xp;                // control deviation ("Regulační odchylka Xp")
    double XpVyp;             // deviation
    double kv;                // kv at the current setting; for kind 6 the entered kv
    double Vn;                // flow limit of the chosen flow-range row
    int dp;                   // pressure loss, Pa
    char TextNastaveni[16];
    char Znacka[2];           // result mark
    char Text[26];            // own designation (kind 6, model 221) or text of a chosen row

private:
    void VyberPodlePrutoku(double ro, double M);
    // Puts the size back to DN index 0 (model 110 excepted); false when no such size exists.
    bool NormalizujVelikost();
    void Navrhni(int dpPozad, double ro, double M);
};

// Regulation record of the consumer fed by a section: 1.RP (supply valve), 2.RP (return
// fitting), 3.RP (supply union) (class 14310, version 3; 2 to 0 read). Arrays hold the
// elements in this order.
class CRegSpot : public CRoot
{
public:
    enum { ClassID = 14310, Verze = 3 };

    CRegSpot();
    CRegSpot(const CRegSpot& zdroj);
    ~CRegSpot() override {}
    // Everything but the identifier, the flow limits, the setting rows and the owner.
    CRegSpot& operator=(const CRegSpot& zdroj);
    WORD GetClassID() const override { return ClassID; }

    // The three elements and their links; identifier and owner stay.
    void Inicializuj();
    // n = 1, 2 or 3; other values do nothing.
    void InicializujPrvek(int n);

    // 1.RP or 2.RP has a valve type of that model.
    bool MaTypVentilu(int model) const;

    // Presetting design of 1.RP and 2.RP for the pressure available in the section.
    void Vypocet(const structUsekPrvku& usek);
    // Pressure loss of one element at its current data for the given density and flow.
    void VypocetZtraty1(double ro, double M);
    void VypocetZtraty2(double ro, double M);
    void VypocetZtraty3(double ro, double M);

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Id;
    structKatUdaje KatUdaje[3];
    int DN[3];
    int IndexDN[3];
    double Nastaveni[3];
    int FixNastaveni[3];
    int dpMax1;               // largest pressure loss of 1.RP, Pa; 0 or less: no limit
    double NpMin2;            // lowest presetting the design of 2.RP may choose
    double Nastaveni3;        // presetting of 3.RP as the connection brought it
    char Text[3][26];
    int PoziceRadku1;         // position of 1.RP's row in the table of models 180 and 181
    int dp[3];                // Pa
    double Xp[3];
    double XpVyp[3];
    double kv[3];
    char TextNastaveni[3][16];
    char Znacka[3][2];
    double Vn[3];
    CKUVentilu* Typ[3];       // an element is present when its type is set
    CDNVentilu* Velikost[3];
    CRoot* RadekNastaveni[3]; // a nominal-flow row, or for models 180 and 181 a table row
    CUsek* Usek;

private:
    int Model(int i) const;
    bool JeRozsahPrutoku(int i) const;
    void VyberPodlePrutoku(int i, double ro, double M);
    bool NormalizujVelikost(int i);
    void Navrhni(int i, int dpPozad, double NpMin, double ro, double M);
    void Ztrata(int i, double ro, double M);
    void NastavDpMin(int i, double ro, double M);
    void NastavD(int i, double ro, double M);
};

// Version 5 for writing, 4 to 0 for reading; nothing with a mode other than 0.
BOOL RegistrujTridyVentilu(CIdStream& stream, int mode);
inline BOOL RegistrujCVentil(CIdStream& stream, BOOL skip)
{
    return RegistrujTridyVentilu(stream, skip ? 1 : 0);
}
// Version 3 for writing, 2 to 0 for reading; nothing with a mode other than 0.
BOOL RegistrujTridyRegSpot(CIdStream& stream, int mode);
inline BOOL RegistrujCRegSpot(CIdStream& stream, BOOL skip)
{
    return RegistrujTridyRegSpot(stream, skip ? 1 : 0);
}
