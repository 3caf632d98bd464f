#include "Pripojka.h"

BOOL RegistrujTridyPripojky(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    return RegistrujVsechnyVerze<CPripojka>(stream, 5);
}
