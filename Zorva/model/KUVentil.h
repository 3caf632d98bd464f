// The heating program's valve catalogue: the shared valve classes in their default form
// (class ids 14821 to 14827), compiled into this model from orsikcommon/ku-ventil.cpp.
#pragma once

#include "ku-ventil.h"
