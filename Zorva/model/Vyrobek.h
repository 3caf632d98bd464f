// The job's other products and the file of other products (*.KOV) in which the products page
// keeps them for other jobs.
#pragma once

#include "Registrace.h"
#include "array.h"

// An other product of the job: a bill item typed by the user (class 14891, version 1; 0 read).
// Every text is a fixed buffer, always terminated within its size.
class CVyrobek : public CRoot
{
public:
    enum { ClassID = 14891, Verze = 1 };

    CVyrobek();
    CVyrobek(const CVyrobek& zdroj);
    CVyrobek& operator=(const CVyrobek& zdroj);
    WORD GetClassID() const override { return ClassID; }

    // Version 0 lacks the units, which keep their value; version 1 reads all eight fields.
    BOOL Load0(CIdStream& stream);
    BOOL Load1(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    char Znacka[21];          // "Značka"
    char Nazev[31];           // "Název"
    char Parametry[51];       // "Parametry"
    char ObjednaciCislo[21];  // "Objednací číslo"
    char Mena[5];             // "Měna"
    char Jednotky[21];        // "Jednotky"
    double Cena;              // "Cena"; shown only when above 0
    int Pocet;                // "Počet kusů v zakázce"; shown only when not negative
};

// Job files: version 1 with its reader and the writer, then version 0 with its reader.
BOOL RegistrujCVyrobek(CIdStream& stream, BOOL skip);
template <> BOOL RegistrujVsechnyVerze<CVyrobek>(CIdStream& stream, WORD aktualni);

// ---- the file of other products -----------------------------------------------------------
// Signature "KOV001", then the whole list (class 5001) of products. In this file a product
// is framed as version 0 but carries the layout of version 1, units included; these two
// registrations, each version 0, are the only ones on its stream.
BOOL RegistrujTridySouboruVyrobku(CIdStream& stream);

// Saves the products through a work file that replaces the file only when everything was
// written, so a failed save leaves the previous file as it was. On a failure the box
// "Nepodařilo se uložit soubor:\n%s\n%s" (path, system error text) with the stream's
// status text as its caption. 1 on success.
int UlozSouborVyrobku(const char* cesta, const TIdPtrArray<CVyrobek>& vyrobky);

// Reads a file of other products and appends its products, in file order, to the list; a
// file that fails to read adds nothing. Answers the number of products appended, or -1.
// Messages: the file cannot be opened ("Nepodařilo se otevřít soubor:\n%s\n%s"), the
// signature cannot be read ("Chyba při ověřování souboru %s"), a newer file format ("Pro
// načtení souboru %s je třeba vyšší verze programu ZORVA.\nKontaktujte firmu Kalmero"), and
// a list that does not read (a product of a newer version, a damaged or cut file: "Soubor
// %s\nbyl pořízen vyšší verzí programu ZORVA nebo je porušen nebo není archivem programu
// ZORVA."). A file with another signature is left alone without a message.
int NactiSouborVyrobku(const char* cesta, TIdPtrArray<CVyrobek>& vyrobky);
