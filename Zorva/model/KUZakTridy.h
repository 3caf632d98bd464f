// The job catalogue container and its item classes: the job's own copies of the pipes,
// insulation, valves, fittings, passive elements, radiators and pumps it uses. The fluids are
// in KUZak.h, the panel items in KlimaSystem.h; valves, pipes, insulation,
// fittings, passive elements and pumps have files of their own.
#pragma once

#include "KUCerpadla.h"
#include "KUIzolace.h"
#include "KUTrubky.h"
#include "KUTvarovky.h"
#include "KUVentil.h"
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

// Every class of the job catalogue, in the order the job registers them (the container,
// the radiator, valve, passive element, pipe, insulation, fitting and pump items, the fluids
// and the two panel items); nothing with a mode other than 0. CIzolace is registered with
// the branch's classes.
BOOL RegistrujTridyKUZak(CIdStream& stream, int mode);
