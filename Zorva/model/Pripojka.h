// Connection template of consumers: the short supply and return pipes by which a consumer
// hangs on a branch, with everything in them, and the choice of its regulation elements.
#pragma once

#include "KatUdaje.h"
#include "Registrace.h"
#include "array.h"

class COdporZ;
class CVentil;
class CPasivniPrvek;
class CKUTrubky;
class CKUIzolace;
class CKUVentilu;
class CDNVentilu;

// One part (supply or return) of a connection.
struct structCastPripojky
{
    double Delka;            // m ("Délka úseku")
    double ZadanaSumaZeta;   // "Zadaná suma součinitelů místních odporů"; no value when not entered
    double Realne;           // stored and copied only
    structKatUdaje Trubka;   // pipe type in the catalogue
    structKatUdaje Izolace;  // insulation type in the catalogue
    int DN;                  // "DN trubky"
    int Cele;                // stored and copied only

    structCastPripojky();
};

// Connection (class 14350, version 5; 4 to 0 read). Sections take over a copy of its data and
// keep only its letter.
class CPripojka : public CRoot
{
public:
    enum { ClassID = 14350, Verze = 5 };

    CPripojka();
    CPripojka(const CPripojka& zdroj);
    ~CPripojka() override;
    // Everything but the reserved field; the lists get copies of the source's items.
    CPripojka& operator=(const CPripojka& zdroj);
    WORD GetClassID() const override { return ClassID; }

    // Every field to its default; the items of the six lists are deleted.
    void Inicializuj();

    // Sum of the coefficients of the part's local resistances ("Z@dk").
    double DejZk_p() const;
    double DejZk_z() const;
    // Pieces of the part's resistances of one kind.
    int DejPocet_p(int druh) const;
    int DejPocet_z(int druh) const;
    // Sets the pieces of one kind (0 deletes the first resistance of that kind); always 0.
    int NastavPocet_p(int druh, int pocet);
    int NastavPocet_z(int druh, int pocet);

    bool PouzivaTrubku(const CKUTrubky* typ) const;
    bool PouzivaIzolaci(const CKUIzolace* typ) const;
    bool PouzivaVentil(const CKUVentilu* typ) const;

    // A failed read leaves the connection at its defaults.
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Id;
    int Cislo;                 // "Katalogové číslo přípojky"
    char Pismeno;              // "Označení přípojky"; the key by which sections name it
    char Popis[51];            // "Popis přípojky"
    int Rezerva;               // stored and read, never copied
    structCastPripojky Privod;
    structCastPripojky Zpatecka;
    int VlastniHodnoty[7];     // return values entered on their own: 1st length, 2nd ζ sum, 4th DN, 6th pipe
    structKatUdaje KatUdajeRP[3];  // 1.RP, 2.RP, 3.RP
    int DNRP[3];
    int IndexDNRP[3];
    int dpMax1;                // Pa ("Maximální přípustná tlaková ztráta")
    double NpMin2;             // "Minimální přípustné nastavení"
    double Nastaveni3;         // presetting of 3.RP
    TIdPtrArray<COdporZ> OdporyP;
    TIdPtrArray<COdporZ> OdporyZ;
    TIdPtrArray<CVentil> VentilyP;
    TIdPtrArray<CPasivniPrvek> PasivniP;
    TIdPtrArray<CVentil> VentilyZ;
    TIdPtrArray<CPasivniPrvek> PasivniZ;
    // Run-time links into the job catalogue, made after loading from the records.
    CKUTrubky* TrubkaP;
    CKUIzolace* IzolaceP;
    CKUTrubky* TrubkaZ;
    CKUIzolace* IzolaceZ;
    CKUVentilu* TypRP1;
    CDNVentilu* VelikostRP1;
    CKUVentilu* TypRP3;
    CDNVentilu* VelikostRP3;
    CKUVentilu* TypRP2;
    CDNVentilu* VelikostRP2;

private:
    BOOL Nacti(CIdStream& stream, int verze);
};

// Version 5 for writing, 4 to 0 for reading; nothing with a mode other than 0. The lists
// need the common list (5001), local resistances, valve and passive elements registered too.
BOOL RegistrujTridyPripojky(CIdStream& stream, int mode);
inline BOOL RegistrujCPripojka(CIdStream& stream, BOOL skip)
{
    return RegistrujTridyPripojky(stream, skip ? 1 : 0);
}
