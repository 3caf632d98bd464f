// A catalogue library in miniature: it builds and fills exchange records with its own
// copy of the records' code, and checks the records its caller passes, as the catalogue
// libraries do.
#include "zaznamy_fill.h"

#define XTEST_EXPORT extern "C" __declspec(dllexport)

XTEST_EXPORT XVentil* XTestVytvorVentil()
{
    XVentil* r = new XVentil;
    VyplnVentil(*r);
    return r;
}

XTEST_EXPORT XTypTrubky* XTestVytvorTypTrubky()
{
    XTypTrubky* r = new XTypTrubky;
    VyplnTypTrubky(*r);
    return r;
}

XTEST_EXPORT XModelIzolace* XTestVytvorModelIzolace()
{
    XModelIzolace* r = new XModelIzolace;
    VyplnModelIzolace(*r);
    return r;
}

XTEST_EXPORT XTypTvarovky* XTestVytvorTypTvarovky()
{
    XTypTvarovky* r = new XTypTvarovky;
    VyplnTypTvarovky(*r);
    return r;
}

// Appends a size built here to the caller's valve type: the item carries this module's
// operation table.
XTEST_EXPORT void XTestPridejDN(XVentil* r)
{
    XDN* dn = new XDN;
    VyplnDN(*dn, 5);
    XNastA* a = new XNastA;
    VyplnNastA(*a, 5);
    dn->NastA.Add(a);
    r->DNs.Add(dn);
}

// Fills the caller's radiator record, as the radiator catalogue answers a request.
XTEST_EXPORT void XTestVyplnTeleso(XTeleso* r)
{
    VyplnTeleso(*r);
}

// The receivers' checks of the mark of the record they are given.
XTEST_EXPORT BOOL XTestPrijmiTrubky(const XTypTrubky* r)
{
    return XPlatnyZaznam(r);
}
XTEST_EXPORT BOOL XTestPrijmiTvarovky(const XTypTvarovky* r)
{
    return XPlatnyZaznam(r);
}
XTEST_EXPORT BOOL XTestPrijmiPrvkyHS(const XTypPrvkuHS* r)
{
    return XPlatnyZaznam(r);
}
