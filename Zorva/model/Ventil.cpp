#include "Ventil.h"

BOOL RegistrujTridyVentilu(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    return RegistrujVsechnyVerze<CVentil>(stream, 5);
}

BOOL RegistrujTridyRegSpot(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    return RegistrujVsechnyVerze<CRegSpot>(stream, 3);
}

// ---- Operations of the interface not built yet: neutral answers, no change -------------------

const char* CVentil::DejTyp()
{
    return "";
}

const char* CVentil::DejDN()
{
    return "";
}

const char* CVentil::DejProvedeni()
{
    return "";
}

const char* CVentil::DejNastaveni()
{
    return "";
}

const char* CVentil::DejDelku()
{
    return "";
}

const char* CVentil::DejPopisNaVykres()
{
    return "";
}

const char* CVentil::DejPoznamku()
{
    return "";
}
