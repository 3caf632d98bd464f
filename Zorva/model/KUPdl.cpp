#include "KUPdl.h"

#include "Podlazi.h"

BOOL RegistrujTridyKUPdl(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    return RegistrujVsechnyVerze<CKUPdl>(stream, 1) && RegistrujVsechnyVerze<CPovrch>(stream, 0) &&
           RegistrujVsechnyVerze<CKonstrukce>(stream, 5) && RegistrujVsechnyVerze<CKomponent>(stream, 4);
}
