// The appliance of a water section: what hangs on the section's end. Kind 0 a draw-off
// described by the user, 1 a draw-off fitting of the job catalogue, 2 a sub-branch of the
// same job (reference "V%d"), 3 a template (reference = its designation).
#pragma once

#include "array.h"
#include "KatUdaje.h"

class CIdStream;
class CUsek;
class CVetev;
class CKUVytoku;
class CSablona;

class CSpotrebic : public CRoot
{
public:
    enum { ClassID = 23400, Verze = 1 };
    enum { VlastniVytok = 0, Vytok = 1, Podvetev = 2, Sablona = 3 };
    enum { PodleCislaVytoku = 0x4 };

    CSpotrebic();
    CSpotrebic(const CSpotrebic& zdroj);
    ~CSpotrebic() override;
    CSpotrebic& operator=(const CSpotrebic& zdroj);
    CSpotrebic& operator=(const CKUVytoku& vytok);
    CSpotrebic& operator=(CSablona& sablona);
    WORD GetClassID() const override { return ClassID; }
    int operator==(const CSpotrebic& jiny) const;
    int operator>(const CSpotrebic& jiny) const;

    void Inicializuj();
    const char* DejCisloMistnosti() const { return CisloMistnosti; }
    const char* DejPopisMistnosti() const { return PopisMistnosti; }
    void NastavCisloMistnosti(const char* text);
    void NastavPopisMistnosti(const char* text);
    void NastavTeplotuSV(double t) { tSV = t; }
    // "V%d" of a linked sub-branch, the designation of a linked fitting, else the reference.
    const char* DejOznaceni() const;
    // l/s drawn from the section; 0 without the linked object.
    double DejPrutok() const;
    // Pa that must remain at the appliance; 0 without the linked object.
    int DejPozadovanyTlak() const;

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Priznaky;
    int Naplneno;            // filled from a fitting or a template; no other use
    structKatUdaje KatUdaje; // kind 3: only the file name, the template's file
    int Druh;
    char CisloVytoku[11];
    char Odkaz[11];          // "V%d" of a sub-branch or a template's designation
    char Oznaceni[31];
    char Popis[31];
    char CisloMistnosti[8];
    char PopisMistnosti[31];
    double tOkoli;
    double HodnotaB;
    double tSV;
    double HodnotaD;
    int HodnotaF;
    double HodnotaE;
    // Not stored.
    int Znacka;
    CUsek* Usek;
    CVetev* Vetev;
    CKUVytoku* Vyrobek;
    CSablona* Sablona_;
};

// Class 23400 version 1 with the reader of version 0; nothing with skip.
BOOL RegistrujSpotrebic(CIdStream& stream, BOOL skip);
