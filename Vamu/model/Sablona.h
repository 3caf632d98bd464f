// A template: a stored piece of water network (one or more branches) with its own copy of
// the catalogue items they use. Appliances of kind 3 hang it on a section of the job.
#pragma once

#include "afxstr.h"
#include "array.h"
#include "KUZak.h"
#include "Vetev.h"

class CIdStream;

class CSablona : public CRoot
{
public:
    enum { ClassID = 23500, Verze = 0 };
    CSablona();
    CSablona(const CSablona& zdroj);
    ~CSablona() override;
    // Deep copy: own catalogue copy and own branches, linked to each other.
    CSablona& operator=(const CSablona& zdroj);
    WORD GetClassID() const override { return ClassID; }

    void Inicializuj();
    // The top branch above the first branch along the cold-water parents; none without branches.
    CVetev* DejHlavniVetev() const;
    // The branch named "V%d" (or "v%d"); none otherwise.
    CVetev* DejVetev(const char* odkaz) const;
    void LinkKatalog();
    void LinkSpotrebice();
    void NulujVysledky();
    // The template's own parts in the report's summaries: each of its branches adds its
    // local resistances of the kind and its T-pieces and crosses.
    void SectiPrvky(int kod, std::vector<CPrvekSouhrnu>& souhrn) const;
    void SectiTvarovky(std::vector<CTvarovkaSouhrnu>& souhrn) const;
    // On each branch: the start temperatures with the insulation sweep, and the insulation.
    void NastavTeploty();
    void PriradIzolace();
    // Recounts the use of the catalogue copy from the template's branches.
    void SpocitejPouziti();
    void OdeberVetev(CVetev* vetev);
    // The file name the template is written under: the stored name with ".Sb1" for fewer
    // than two branches, ".Sb2" otherwise.
    CString DejNazevSouboru() const;
    // Sets the file name from a name that may carry a folder: only the bare name is kept.
    // 0 (nothing changed) for a name that is empty, "." or "..", or holds a drive.
    int NastavNazevSouboru(const char* nazev);

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Rezerva;
    int Zmeneno;
    char Oznaceni[6];
    char Popis[41];
    CString NazevSouboru;  // without the folder
    CString Poznamka;
    int Pouziti;           // not stored
    CKUZak KUZak;
    TIdPtrArray<CVetev> Vetve;
};

// Class 23500 version 0; nothing with skip.
BOOL RegistrujSablonu(CIdStream& stream, BOOL skip);
// Everything a template file holds.
BOOL RegistrujTridySablony(CIdStream& stream);
// The bare file name of a stored or entered template name: no folder, no drive; empty when
// nothing safe remains ("", ".", "..").
CString HolyNazevSablony(const char* nazev);
// Path of a template file in the template folder; empty when the name is not a safe bare name.
CString CestaSablony(const char* slozka, const char* nazev);
