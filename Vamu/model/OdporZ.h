// A local resistance of a water section: an elbow, bend, reduction or junction with its loss
// coefficient ζ and its count. Kinds below 10 are made by the calculation, 10 and above are
// the user's.
#pragma once

#include "array.h"

class CIdStream;

class COdporZ : public CRoot
{
public:
    enum { ClassID = 23890, Verze = 0 };
    COdporZ() { Inicializuj(); }
    explicit COdporZ(int druh)
    {
        Inicializuj();
        Druh = druh;
    }
    COdporZ(const COdporZ& zdroj) { *this = zdroj; }
    COdporZ& operator=(const COdporZ& zdroj);
    WORD GetClassID() const override { return ClassID; }

    void Inicializuj();
    // Coefficient of a kind that does not hang on flows: elbows and bends by DN, else count × ζ.
    double Dej_Zeta(int DN) const;
    // Coefficient of a junction kind 1 to 7 from two flows and two inner diameters; kinds 1
    // to 6 keep it as ζ. 0 for any other kind.
    double Vypocet(double a, double b, double c, double d);
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Priznaky;    // kept, copied and stored
    int Druh;
    char Nazev[31];
    double Zeta;     // of one piece
    int Pocet;
};

// Class 23890 version 0; nothing with skip.
BOOL RegistrujOdporZ(CIdStream& stream, BOOL skip);
