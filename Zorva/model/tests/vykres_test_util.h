// Drawing modules in the drawing library's place for the tests of the job files: one that
// does nothing, and one whose part of the file is a single int32 (7).
#pragma once

#include "AbstractModel.h"
#include "abstract_ops.h"
#include "idstream.h"

class PrazdnyVykres : public CAbstractGrafModul
{
public:
#define ZORVA_PRAZDNA_OPERACE(n, typ, jmeno, parametry, argumenty) \
    typ jmeno parametry override { return typ(); }
    OPERACE_CAbstractGrafModul(ZORVA_PRAZDNA_OPERACE)
#undef ZORVA_PRAZDNA_OPERACE
    WORD GetClassID() const override { return 0; }
};

// Reads and writes nothing but its int32; counts its reads.
class VykresSCislem : public PrazdnyVykres
{
public:
    int NactiVykres(CIdStream* s) override
    {
        precteno++;
        int v = 0;
        return s->Read(&v, 4) && v == 7;
    }
    int UlozVykres(CIdStream* s) override
    {
        int v = 7;
        return s->Write(&v, 4);
    }
    int precteno = 0;
};
