// Local resistances of sections and connections: one item of a list, with its coefficient ζ
// by kind (fixed, by the DN bands, from a fitting maker's table, or a T-piece formula), and
// the program-wide table of fitting makers.
#pragma once

#include "afxstr.h"
#include "array.h"

class CIdStream;

class COdporZ : public CRoot
{
public:
    enum { ClassID = 14890 };

    COdporZ();
    explicit COdporZ(int typ);
    COdporZ(const COdporZ& zdroj);
    // From an older local-resistance entry: the text holds the old code in its leading
    // digits and the caption from its fourth character on.
    COdporZ(const char* staryText, double staraDzeta, int staryPocet);
    ~COdporZ() override;
    COdporZ& operator=(const COdporZ& zdroj);

    WORD GetClassID() const override { return ClassID; }

    void Vynuluj();
    void NastavZeStarehoZaznamu(const char* staryText, double staraDzeta, int staryPocet);

    // ζ of one piece, for the fitting maker of the pipe type (0: none) and the DN.
    double Dej_ZetaKusu(int vyrobce, int DN) const;
    // pocet × Dej_ZetaKusu.
    double Dej_Zeta(int vyrobce, int DN) const;
    // ζ of a T-piece (kinds 1 to 6) from two mass flows and two inner diameters; stored into
    // dzeta. 0 for other kinds. The caller passes positive flows and diameters.
    double Spocti_ZetaTKusu(double q1, double q2, double d1, double d2);

    BOOL Load0(CIdStream& stream);
    BOOL Load1(CIdStream& stream);
    BOOL Load2(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    int rezerva;          // kept with the item, used by no calculation
    int typ;              // kind; 0 for an empty item
    char nazev[31];       // caption, at most 30 characters
    double dzeta;         // ζ of one piece as entered (T-pieces: the last computed value)
    int pocet;            // number of pieces
    int index_trubky;     // pipe index the item was made for; > 0 lets kinds 7 and 8 use the maker table
};

// Registers version 2 for storing and versions 1 and 0 for reading; with `skip` set it
// registers nothing and answers 1.
BOOL RegistrujOdporZ(CIdStream& stream, BOOL skip);

// One coefficient of a fitting maker: kind (a COdporZ kind), size (compared with the DN), ζ.
struct CTvarovka
{
    int typ;
    int rozmer;
    double dzeta;
};

class CVyrobce
{
public:
    CVyrobce(int cislo, const char* nazev);
    ~CVyrobce();

    int Cislo;
    CString Nazev;
    TIndirectArray<CTvarovka> Tvarovky;   // owned
};

// The program-wide table of fitting makers, filled once at start.
extern TIndirectArray<CVyrobce> SeznamVyrobcu;
void NaplnSeznamVyrobcu();

// ζ of the first item of a maker with that number whose kind and size match; 0 when none.
double DejZetaVyrobce(int vyrobce, int typ, int rozmer);
// 1 when some maker has an item of the kind.
int MaVyrobceDruh(int typ);
// Empties the list (which must not own its entries) and appends every maker with an item of
// the kind, in table order.
void VyrobciSDruhem(int typ, TIndirectArray<CVyrobce>& seznam);
