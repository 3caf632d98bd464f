// Connection template of consumers.
#pragma once

#include "Registrace.h"

// Connection: a template whose data a section takes over (class 14350, version 5; 4 to 0 read).
class CPripojka : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14350)
};

// Version 5 for writing, 4 to 0 for reading; nothing with a mode other than 0.
BOOL RegistrujTridyPripojky(CIdStream& stream, int mode);
