#include "KUCerpadla.h"

#include "Perzistence.h"
#include "idstream.h"

// ---- CBodOKPV -----------------------------------------------------------------------------

CBodOKPV::CBodOKPV() : Hodnota1(0.0), Hodnota2(0.0), Cislo1(0), Cislo2(0) {}

BOOL CBodOKPV::Load(CIdStream& st, int)
{
    return st.ReadString(Text) && CtiDouble(st, Hodnota1) && CtiDouble(st, Hodnota2) && CtiInt(st, Cislo1) &&
           CtiInt(st, Cislo2);
}

BOOL CBodOKPV::Store(CIdStream& st) const
{
    return st.WriteString(Text) && PisDouble(st, Hodnota1) && PisDouble(st, Hodnota2) && PisInt(st, Cislo1) &&
           PisInt(st, Cislo2);
}

// ---- CKUCerpadla --------------------------------------------------------------------------

CKUCerpadla::CKUCerpadla() : Priznaky(0), Hodnota3(0), KatCislo(0), Hv(0.0), Vv(0.0), Bod(nullptr), Pocet(0)
{
    KatUdaje.ClassID = ClassID;
}

CKUCerpadla::~CKUCerpadla()
{
    delete Bod;
}

BOOL CKUCerpadla::Load(CIdStream& st, int verze)
{
    BOOL ok = KatUdaje.Load(st) && CtiInt(st, Priznaky) && CtiInt(st, Hodnota3) && CtiInt(st, KatCislo) &&
              CtiDouble(st, Hv) && CtiDouble(st, Vv) && st.ReadString(Znacka) && st.ReadString(NazevModelu) &&
              st.ReadString(Text9) && st.ReadString(Provedeni2) && st.ReadString(DN);
    if (ok && verze == 0)
    {
        CBodOKPV* bod = new CBodOKPV;
        ok = st.Get(*bod);
        if (ok)
        {
            delete Bod;
            Bod = bod;
        }
        else
            delete bod;
    }
    // The operating point is the calculation's, never the file's.
    Hv = 0.0;
    Vv = 0.0;
    Pocet = 0;
    return ok;
}

BOOL CKUCerpadla::Store(CIdStream& st) const
{
    return KatUdaje.Store(st) && PisInt(st, Priznaky) && PisInt(st, Hodnota3) && PisInt(st, KatCislo) &&
           PisDouble(st, Hv) && PisDouble(st, Vv) && st.WriteString(Znacka) && st.WriteString(NazevModelu) &&
           st.WriteString(Text9) && st.WriteString(Provedeni2) && st.WriteString(DN);
}

// ---- fittings -----------------------------------------------------------------------------

CDNFitinku::CDNFitinku() : Hodnota10(0)
{
    for (int& h : Hodnoty1) h = 0;
    for (double& h : Hodnoty9) h = 0.0;
    Text4[0] = Text5[0] = Text6[0] = Text7[0] = Text8[0] = 0;
}

BOOL CDNFitinku::Load(CIdStream& st, int)
{
    return CtiInty(st, Hodnoty1, 3) && st.ReadShortString(Text4, sizeof Text4) &&
           st.ReadShortString(Text5, sizeof Text5) && st.ReadShortString(Text6, sizeof Text6) &&
           st.ReadShortString(Text7, sizeof Text7) && st.ReadShortString(Text8, sizeof Text8) &&
           CtiDouble(st, Hodnoty9, 8) && CtiInt(st, Hodnota10);
}

BOOL CDNFitinku::Store(CIdStream& st) const
{
    return PisInty(st, Hodnoty1, 3) && st.WriteShortString(Text4) && st.WriteShortString(Text5) &&
           st.WriteShortString(Text6) && st.WriteShortString(Text7) && st.WriteShortString(Text8) &&
           PisDouble(st, Hodnoty9, 8) && PisInt(st, Hodnota10);
}

CKUFitinku::CKUFitinku() : Hodnota2(0), DNy(1, 1, 1)
{
    KatUdaje.ClassID = ClassID;
    Text3[0] = Text4[0] = 0;
}

CKUFitinku::~CKUFitinku() {}

BOOL CKUFitinku::Load(CIdStream& st, int)
{
    return KatUdaje.Load(st) && CtiInt(st, Hodnota2) && st.ReadShortString(Text3, sizeof Text3) &&
           st.ReadShortString(Text4, sizeof Text4) && st.Get(DNy);
}

BOOL CKUFitinku::Store(CIdStream& st) const
{
    return KatUdaje.Store(st) && PisInt(st, Hodnota2) && st.WriteShortString(Text3) && st.WriteShortString(Text4) &&
           st.Put(DNy);
}
