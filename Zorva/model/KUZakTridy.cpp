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
           RegistrujVsechnyVerze<CNastE>(stream, 0) && RegistrujVsechnyVerze<CKUPasPrvku>(stream, 0) &&
           RegistrujVsechnyVerze<CDNPasPrvku>(stream, 0) && RegistrujVsechnyVerze<CKUTrubky>(stream, 5) &&
           RegistrujVsechnyVerze<CDNTrubky>(stream, 0) && RegistrujVsechnyVerze<CKUIzolace>(stream, 3) &&
           RegistrujVsechnyVerze<CRadaIzolace>(stream, 0) && RegistrujVsechnyVerze<CDNIzolace>(stream, 0) &&
           RegistrujVsechnyVerze<CKUTvarovky>(stream, 1) && RegistrujVsechnyVerze<CDNTvarovky>(stream, 0) &&
           RegistrujVsechnyVerze<CBodOKPV>(stream, 0) && RegistrujVsechnyVerze<CKUCerpadla>(stream, 1) &&
           RegistrujCParametryKapaliny(stream, FALSE) && RegistrujCKapalina(stream, FALSE) &&
           RegistrujCKUPanelGIH(stream, 0) && RegistrujCKUKlimaSystem(stream, 0);
}
