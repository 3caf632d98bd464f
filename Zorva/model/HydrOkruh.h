// Hydraulic circuit, its elements and the expansion vessel.
#pragma once

#include "Registrace.h"

// Hydraulic circuit (class 14020, version 1; 0 read).
class CHydraulickyOkruh : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14020)
};

// Element of a hydraulic circuit (class 14010, version 1; 0 read).
class CPrvekHO : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14010)
};

// Expansion vessel (class 14450, version 1; 0 read).
class CExpanze : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14450)
};
