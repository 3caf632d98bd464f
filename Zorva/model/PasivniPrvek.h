// Passive element of a section and the special fitting.
#pragma once

#include "AbstractModel.h"
#include "Registrace.h"

// Passive element inserted into a section (class 14855, version 0).
class CPasivniPrvek : public CAbstractPrvek
{
    ZORVA_ULOZENI_NENI_HOTOVO(14855)

public:
    CPasivniPrvek() {}
    ~CPasivniPrvek() override {}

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

// Special fitting (class 14853, version 1; 0 read).
class CTvarovkaSpec : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14853)
};
