// Floor-heating loop, joint and loop section.
#pragma once

#include "Registrace.h"

// Floor-heating loop of a heated area (class 14960, version 8; 7 to 0 read).
class CSmycka : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14960)
};

// Joint of loops (class 14970, version 1; 0 read).
class CSpoj : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14970)
};

// Supply or return section of a loop (class 14940, version 5; 4 to 0 read).
class CUsekSmy : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14940)
};
