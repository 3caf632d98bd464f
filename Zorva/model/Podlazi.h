// Storey, floor surface, layer and product.
#pragma once

#include "AbstractModel.h"
#include "Registrace.h"

// Storey of the building (class 14880, version 2; 1 and 0 read).
class CPodlazi : public CAbstractPodlazi
{
    ZORVA_ULOZENI_NENI_HOTOVO(14880)

public:
    CPodlazi() {}
    ~CPodlazi() override {}

    // The operations of the interface. Those whose behaviour is not built yet answer a
    // neutral value (an empty text, 0, no object) and change nothing.
    double Dej_Cislo() override;
    double Dej_Hk() override;
    double Dej_Hp() override;
    double Dej_VyskuRP() override;
    void SetFlags(unsigned maska, unsigned bity) override;
    unsigned GetFlags() override;
};

// Floor surface of the floor-heating catalogue with its layers (class 16023, version 0).
class CPovrch : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(16023)
};

// Layer of a floor surface (class 14910, version 1; 0 read).
class CVrstva : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14910)
};

// Other product of the job (class 14891, version 1; 0 read).
class CVyrobek : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14891)
};

// Version 2 for writing, 1 and 0 for reading; nothing with a mode other than 0.
BOOL RegistrujTridyPodlazi(CIdStream& stream, int mode);
