// Heated area of a room with its floor-heating loops and loop sections.
#pragma once

#include "AbstractModel.h"
#include "KatUdaje.h"
#include "Registrace.h"
#include "Smycka.h"
#include "afxstr.h"

class CMistnost;
class CKonstrukce;
class CPovrch;

// Bits of an area's flags.
enum
{
    PLOCHA_NOVA = 0x2,
    PLOCHA_ZMENA_KONSTRUKCE = 0x800,   // the construction was changed in the user's choice
    PLOCHA_POZADAVEK_SMYCKY = 0x1000,  // a loop came with the drawing's request bit
    PLOCHA_STARA_VERZE = 0x2000,       // read from a version older than 3
};

// What the construction-and-surface choice works on: the area's keys and items on the way
// in, the user's choice on the way out (null: none chosen).
struct structVolbaKonstrukce
{
    CKonstrukce* Konstrukce;
    CPovrch* Povrch;
};

// Template id of the dialog that chooses an area's construction and surface.
const UINT IDD_KONSTRUKCE_A_POVRCH = 296;

// Heated area (class 14980, version 3; 2 to 0 read).
class CPlocha : public CAbstractPlocha
{
public:
    enum { ClassID = 14980, Verze = 3 };

    // Temperatures from the job's defaults of the moment.
    CPlocha();
    // Every stored value but the two sums, which are summed afresh; loops and sections as
    // new copies, the loops owned by the copy; no room.
    CPlocha(const CPlocha& zdroj);
    ~CPlocha() override;
    WORD GetClassID() const override { return ClassID; }

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    // Σ count × length × 0.001 over both section lists.
    double Dej_DelkuUseku() const;
    CSmycka* NajdiSmycku(int idSmycky) const;

    void NastavPocetUseku(int cislo, int druh, int pocet) override;
    int DejPocetUseku(int cislo, int druh) override;
    void ZrusUsekSmycky(int cislo, int druh) override;
    int NovyUsekSmycky(int znacka, int druh, double delka) override;
    void NastavDelkuUseku(int cislo, int druh, double delka) override;
    double Dej_Plochu() override;
    void Nastav_Plochu(double plocha) override;
    int NovaSmycka(structParametrySmycky smycka, CAbstractUsek* usek) override;
    int ZrusSmycku(int idSmycky) override;
    int ZmenSmycku(structParametrySmycky smycka) override;
    void SetFlags(unsigned maska, unsigned bity) override;
    int VyberKonstrukciAPovrch() override;
    int JeUsekSmycky(int cislo, int druh) override;
    void DejIDKonstrukceAPovrchu(int& povrch, int& konstrukce) override;

    int ID;
    structKatUdaje KatKonstrukce;
    structKatUdaje KatPovrch;
    unsigned Flags;
    int Cislo2;
    CString Nazev;
    CString kod;                // lower case after reading; ends the loop labels
    double Hodnota1;
    double Plocha;              // m²
    double tPodPodlahou;        // heating, °C
    double tPovrchu;            // heating, °C
    double Faktor;
    double Plocha2;
    double SumaUseku;           // Σ value of the sections that count
    double PlochaSmycek;        // Σ As of the loops
    double Hodnota2, Hodnota3, Hodnota4;
    double tPovrchu_C;
    double HodnotaChlazeni;
    double tPodPodlahou_C;
    TIdPtrArray<CSmycka> Smycky;     // owned
    TIdPtrArray<CUsekSmy> Useky1;    // sections of kind 1, owned
    TIdPtrArray<CUsekSmy> Useky0;    // sections of kind 0, owned

    CKonstrukce* Konstrukce;    // not stored
    CPovrch* Povrch;            // not stored
    CMistnost* Mistnost;        // not stored

private:
    void UvolniSpotrebice(CSmycka& smycka);
    CPlocha& operator=(const CPlocha&) = delete;
    TIdPtrArray<CUsekSmy>& Seznam(int druh) { return druh == 0 ? Useky0 : Useky1; }
    CUsekSmy* NajdiUsek(int cislo, int druh);
};

// Version 3 for writing, 2 to 0 for reading.
template <> BOOL RegistrujVsechnyVerze<CPlocha>(CIdStream& stream, WORD aktualni);
