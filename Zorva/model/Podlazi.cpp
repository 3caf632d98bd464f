#include "Podlazi.h"

BOOL RegistrujTridyPodlazi(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    return RegistrujVsechnyVerze<CPodlazi>(stream, 2);
}

// ---- Operations of the interface not built yet: neutral answers, no change -------------------

double CPodlazi::Dej_Cislo()
{
    return 0;
}

double CPodlazi::Dej_Hk()
{
    return 0;
}

double CPodlazi::Dej_Hp()
{
    return 0;
}

double CPodlazi::Dej_VyskuRP()
{
    return 0;
}

void CPodlazi::SetFlags(unsigned /*maska*/, unsigned /*bity*/) {}

unsigned CPodlazi::GetFlags()
{
    return 0;
}
