#include "KUZakTridy.h"

#include "CallStack.h"
#include "KUZak.h"
#include "KlimaSystem.h"

BOOL RegistrujTridyKUZak(CIdStream& stream, int mode)
{
    CALL_STACK_MESSAGE("RegistrujTridyKUZak(, %d)", mode);
    if (mode != 0)
        return TRUE;
    return RegistrujVsechnyVerze<CKUZak>(stream, 6) && RegistrujVsechnyVerze<CKUTelesa>(stream, 3) &&
           RegistrujVsechnyVerze<CKUVentilu>(stream, 4) && RegistrujVsechnyVerze<CDNVentilu>(stream, 6) &&
           RegistrujVsechnyVerze<CNastA>(stream, 0) && RegistrujVsechnyVerze<CNastB>(stream, 0) &&
           RegistrujVsechnyVerze<CNastC>(stream, 0) && RegistrujVsechnyVerze<CNastD>(stream, 0) &&
           RegistrujVsechnyVerze<CNastE>(stream, 0) && RegistrujTridyKUPasPrvku(stream, FALSE) &&
           RegistrujTridyKUTrubky(stream, FALSE) && RegistrujTridyKUIzolace(stream, FALSE) &&
           RegistrujTridyKUTvarovky(stream, FALSE) && RegistrujTridyKUCerpadla(stream, FALSE) &&
           RegistrujCParametryKapaliny(stream, FALSE) && RegistrujCKapalina(stream, FALSE) &&
           RegistrujCKUPanelGIH(stream, 0) && RegistrujCKUKlimaSystem(stream, 0);
}
