// The job catalogue container and its item classes: the job's own copies of the pipes,
// insulation, valves, fittings, passive elements, radiators and pumps it uses. The container
// is in KUZakKontejner.h, the fluids in KUZak.h, the panel items in KlimaSystem.h; radiators,
// valves, pipes, insulation, fittings, passive elements and pumps have files of their own.
#pragma once

#include "KUCerpadla.h"
#include "KUIzolace.h"
#include "KUTrubky.h"
#include "KUTvarovky.h"
#include "KUVentil.h"
#include "KUZakKontejner.h"
#include "Registrace.h"

// Every class of the job catalogue, in the order the job registers them (the container,
// the radiator, valve, passive element, pipe, insulation, fitting and pump items, the fluids
// and the two panel items); nothing with a mode other than 0. CIzolace is registered with
// the branch's classes.
BOOL RegistrujTridyKUZak(CIdStream& stream, int mode);
