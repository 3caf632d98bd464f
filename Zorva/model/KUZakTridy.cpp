#include "KUZakTridy.h"

#include "CallStack.h"
#include "KUVerze.h"
#include "KUZak.h"
#include "KlimaSystem.h"

BOOL RegistrujTridyKUZak(CIdStream& stream, int mode)
{
    CALL_STACK_MESSAGE("RegistrujTridyKUZak(, %d)", mode);
    if (mode != 0)
        return TRUE;
    return KURegistruj<CKUZak>(stream, FALSE) && KURegistruj<CKUTelesa>(stream, FALSE) &&
           RegistrujTridyKUVentilu(stream, FALSE) && RegistrujTridyKUPasPrvku(stream, FALSE) &&
           RegistrujTridyKUTrubky(stream, FALSE) && RegistrujTridyKUIzolace(stream, FALSE) &&
           RegistrujTridyKUTvarovky(stream, FALSE) && RegistrujTridyKUCerpadla(stream, FALSE) &&
           RegistrujCParametryKapaliny(stream, FALSE) && RegistrujCKapalina(stream, FALSE) &&
           RegistrujCKUPanelGIH(stream, 0) && RegistrujCKUKlimaSystem(stream, 0);
}
