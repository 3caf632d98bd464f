// Print sets: tables the user put together from the job's grids (sections, branches, rooms,
// consumers, circuits, branch feet) with the columns he chose, and their printing into the
// main frame's print document.
#pragma once

#include "array.h"
#include "afxstr.h"
#include "kpvbind.h"
#include "vzhledstranky.h"

// One cell of a print-set table.
struct CPolozkaSestavy
{
    enum { Cele = 0, CeleFormat = 1, Realne = 2, Text = 3 };

    CPolozkaSestavy();

    int Druh;          // one of the kinds above
    int Hodnota;       // integer value of kinds 0 and 1
    int Hodnota2;      // a second integer value
    double Realna;     // real value of kind 2
    CString Format;    // printf-like format of kinds 1 and 2
    CString Retezec;   // text of kind 3
    int Skryta;        // 1: the cell prints nothing
};

// One column head: its caption, its unit (second head row), the engine's horizontal alignment
// of its body cells and the alignment flag handed along with it.
struct CSloupecSestavy
{
    CSloupecSestavy() : Zarovnani(0), PriznakZarovnani(0) {}
    CString Titulek;
    CString Titulek2;
    int Zarovnani;
    int PriznakZarovnani;
};

struct CRadekSestavy
{
    CRadekSestavy() : Polozky(1, 1, 1) {}
    int PocetPolozek() const { return Polozky.Count; }
    TIndirectArray<CPolozkaSestavy> Polozky;  // owning
};

struct CTabulkaSestavy
{
    CTabulkaSestavy() : Sloupce(1, 1, 1), Radky(1, 1, 1) {}
    int PocetSloupcu() const { return Sloupce.Count; }
    int PocetRadku() const { return Radky.Count; }
    CString Nazev;
    TIndirectArray<CSloupecSestavy> Sloupce;  // owning
    TIndirectArray<CRadekSestavy> Radky;      // owning
};

// A print set as the print-set dialog leaves it.
class CSestavy
{
public:
    CSestavy();
    ~CSestavy();
    CSestavy(const CSestavy&) = delete;
    CSestavy& operator=(const CSestavy&) = delete;

    // Deletes all tables; summary flag 1, no page appearance, no references.
    void Inicializuj();

    CString Archiv, Stavba, Misto, Projektant, Investor, Datum, DalsiText, Popis;
    CString Program, Zakazka, Verze;
    const char* Radek2;               // text of the page header's second row; not owned
    int Souhrn;                       // 1: the set starts with the summary block
    structVzhledStranky* Vzhled;      // the job's page appearance; not owned
    void* Nastaveni;                  // the program's settings; not owned
    TIndirectArray<CTabulkaSestavy> Tabulky;  // owning, in printing order
};

// Fills the print document from the print set: page header and footer, the summary block
// when asked for, then every table that has rows. 1 when the document got the whole set; 0
// when there is nothing to print into (no set, no document, no loaded engine) or the engine
// refused a part of it.
int VytvorSestavu(CSestavy* sestava, KPVDOC dokument);
