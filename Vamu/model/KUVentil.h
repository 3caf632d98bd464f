// The water-distribution program's valve catalogue: the shared valve classes in the water
// programs' form (class ids 23821 to 23825, 14826, 14827), compiled into this model from
// orsikcommon/ku-ventil.cpp. Every includer sees the same form, so the switch is set here as
// well as for the model's own sources.
#pragma once

#ifndef KUZAK_VENT_VODA
#define KUZAK_VENT_VODA
#endif
#include "ku-ventil.h"
