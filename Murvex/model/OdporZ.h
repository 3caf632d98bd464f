// A local resistance of a section: one kind of fitting loss with its coefficient ζ and a
// piece count. Kinds 1 to 7 are the junction coefficients the T-piece evaluation computes;
// kinds 21 to 23 (elbow and bends) take their ζ from the section's DN.
#pragma once

#include "array.h"

class CIdStream;

class COdporZ : public CRoot
{
public:
    enum { ClassID = 14890 };
    enum { DelkaNazvu = 30 };
    COdporZ();
    explicit COdporZ(int druh);
    COdporZ(const COdporZ& zdroj);
    ~COdporZ() override;
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    void Inicializuj();
    // Copies a name of at most 30 characters.
    void NastavNazev(const char* nazev);
    // ζ of one piece at the section's DN, and of all pieces.
    double Dej_Zeta(int dn) const;
    double Dej_ZetaCelkem(int dn) const;
    // Junction coefficient of kinds 1 to 7 from the two flows and diameters, kept in Zeta
    // (kind 7 by d1 alone). 0 for other kinds and for flows or diameters that are not
    // positive.
    double Vypocet_Zeta(double M1, double M2, double d1, double d2);

    int Rezerva;
    int Druh;
    char Nazev[36];
    double Zeta;
    int Pocet;

    COdporZ& operator=(const COdporZ&) = delete;
};

int RegistraceOdporu(CIdStream& stream, int rezim);
