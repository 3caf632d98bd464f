// The job's floor-heating catalogue: constructions and their components; the floor surfaces
// are in Podlazi.h.
#pragma once

#include "Registrace.h"

// The floor-heating catalogue container of the job (class 14900, version 1; 0 read).
class CKUPdl : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14900)
};

// Floor construction (class 16021, version 5; 4 to 0 read).
class CKonstrukce : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(16021)
};

// Component of the floor-heating catalogue (class 14950, version 4; 3 to 0 read).
class CKomponent : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14950)
};

// The container, the floor surface, the construction and the component; nothing with a mode
// other than 0.
BOOL RegistrujTridyKUPdl(CIdStream& stream, int mode);
