// The job catalogue container and its item classes: the job's own copies of the pipes,
// insulation, valves, fittings, passive elements, radiators and pumps it uses. The fluids are
// in KUZak.h, the panel items in KlimaSystem.h; pipes, insulation, fittings, passive elements
// and pumps have files of their own.
#pragma once

#include "KUCerpadla.h"
#include "KUIzolace.h"
#include "KUTrubky.h"
#include "KUTvarovky.h"
#include "Registrace.h"

// The job catalogue: the job's own copies of the catalogue items it uses (class 14800, version 6; 5 to 0
// read).
class CKUZak : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14800)
};

// Radiator type of the job catalogue (class 14811, version 3; 2 to 0 read).
class CKUTelesa : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14811)
};

// Valve type of the job catalogue (class 14821, version 4; 3 to 0 read).
class CKUVentilu : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14821)
};

// Size row of a valve type (class 14822, version 6; 5 to 0 read).
class CDNVentilu : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14822)
};

// Setting rows of a valve size, first kind (class 14823, version 0).
class CNastA : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14823)
};

// Setting rows of a valve size, second kind (class 14824, version 0).
class CNastB : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14824)
};

// Setting rows of a valve size, third kind (class 14825, version 0).
class CNastC : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14825)
};

// Setting rows of a valve size, fourth kind (class 14826, version 0).
class CNastD : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14826)
};

// Setting rows of a valve size, fifth kind (class 14827, version 0).
class CNastE : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14827)
};

// Every class of the job catalogue, in the order the job registers them (the container,
// the radiator, valve, passive element, pipe, insulation, fitting and pump items, the fluids
// and the two panel items); nothing with a mode other than 0. CIzolace is registered with
// the branch's classes.
BOOL RegistrujTridyKUZak(CIdStream& stream, int mode);
