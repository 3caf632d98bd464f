// Valve element of a section or connection part and the regulation record of a consumer.
#pragma once

#include "AbstractModel.h"
#include "Registrace.h"

// Valve inserted into a section, the section valve, or a regulation element (class 14820).
class CVentil : public CAbstractPrvek
{
    ZORVA_ULOZENI_NENI_HOTOVO(14820)

public:
    CVentil() {}
    ~CVentil() override {}

    // The operations of the interface. Those whose behaviour is not built yet answer a
    // neutral value (an empty text, 0, no object) and change nothing.
    const char* DejTyp() override;
    const char* DejDN() override;
    const char* DejProvedeni() override;
    const char* DejNastaveni() override;
    const char* DejDelku() override;
    const char* DejPopisNaVykres() override;
    const char* DejPoznamku() override;
};

// Regulation record of the consumer fed by a section: 1.RP to 3.RP (class 14310).
class CRegSpot : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14310)
};

// Version 5 for writing, 4 to 0 for reading; nothing with a mode other than 0.
// (Also named RegistrujCVentil.)
BOOL RegistrujTridyVentilu(CIdStream& stream, int mode);
// Version 3 for writing, 2 to 0 for reading; nothing with a mode other than 0.
BOOL RegistrujTridyRegSpot(CIdStream& stream, int mode);
