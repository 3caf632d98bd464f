#include "KUVytoku.h"

#include <string.h>

#include "idstream.h"
#include "str.h"

namespace {

BOOL NactiIzolaci(CRoot* o, CIdStream& s)
{
    return static_cast<CIzolace*>(o)->Load(s, 0);
}

}  // namespace

BOOL CIzolace::Load(CIdStream& s, int)
{
    return KatUdaje.Load(s);
}

BOOL CIzolace::Store(CIdStream& s) const
{
    return KatUdaje.Store(s);
}

BOOL RegistrujCIzolace(CIdStream& s, BOOL skip)
{
    if (skip) return TRUE;
    return s.RegisterClass(CIzolace::ClassID, 0, IdStreamNew<CIzolace>, NactiIzolaci, IdStreamStore<CIzolace>);
}

CKUVytoku::CKUVytoku()
{
    Inicializuj();
}

void CKUVytoku::Inicializuj()
{
    KatUdaje = structKatUdaje();
    KatUdaje.ClassID = ClassID;
    Hodnota = 0;
    StrCpyN(Oznaceni, "?", sizeof Oznaceni);
    StrCpyN(Popis, "?", sizeof Popis);
    Smesovaci = ZdrojTUV = DN = 0;
    q = p = fi = 0.0;
    Pocet = 0;
}

CKUVytoku& CKUVytoku::operator=(const CKUVytoku& z)
{
    if (this == &z) return *this;
    Hodnota = z.Hodnota;
    KatUdaje = z.KatUdaje;
    memcpy(Oznaceni, z.Oznaceni, sizeof Oznaceni);
    memcpy(Popis, z.Popis, sizeof Popis);
    Smesovaci = z.Smesovaci;
    ZdrojTUV = z.ZdrojTUV;
    DN = z.DN;
    q = z.q;
    p = z.p;
    fi = z.fi;
    return *this;
}

int CKUVytoku::operator==(const CKUVytoku& j) const
{
    return lstrcmpA(Oznaceni, j.Oznaceni) == 0 ? 1 : 0;
}

int CKUVytoku::operator>(const CKUVytoku& j) const
{
    return lstrcmpA(Oznaceni, j.Oznaceni) > 0 ? 1 : 0;
}

BOOL CKUVytoku::Nacti(CIdStream& s, int verze)
{
    Inicializuj();
    BOOL ok = s.Read(&Hodnota, 4) && KatUdaje.Load(s) && s.ReadShortString(Oznaceni, sizeof Oznaceni) &&
              s.ReadShortString(Popis, sizeof Popis) && s.Read(&Smesovaci, 4);
    if (ok && verze >= 1) ok = s.Read(&ZdrojTUV, 4);
    return ok && s.Read(&DN, 4) && s.Read(&q, 8) && s.Read(&p, 8) && s.Read(&fi, 8);
}

BOOL CKUVytoku::Store(CIdStream& s) const
{
    return s.Write(&Hodnota, 4) && KatUdaje.Store(s) && s.WriteShortString(Oznaceni) && s.WriteShortString(Popis) &&
           s.Write(&Smesovaci, 4) && s.Write(&ZdrojTUV, 4) && s.Write(&DN, 4) && s.Write(&q, 8) && s.Write(&p, 8) &&
           s.Write(&fi, 8);
}

namespace {

BOOL NactiVytok1(CRoot* o, CIdStream& s)
{
    return static_cast<CKUVytoku*>(o)->Load1(s);
}
BOOL NactiVytok0(CRoot* o, CIdStream& s)
{
    return static_cast<CKUVytoku*>(o)->Load0(s);
}

}  // namespace

BOOL CKUVytoku::Registrace(CIdStream& s, BOOL skip)
{
    if (skip) return TRUE;
    return s.RegisterClass(ClassID, 1, IdStreamNew<CKUVytoku>, NactiVytok1, IdStreamStore<CKUVytoku>) &&
           s.RegisterLoad(ClassID, 0, IdStreamNew<CKUVytoku>, NactiVytok0);
}
