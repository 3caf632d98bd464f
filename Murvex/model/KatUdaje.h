// The catalogue identity of a job-catalogue item is the one record the heating program and
// the catalogue libraries use too; there is one definition of it.
#pragma once

#include "../../Zorva/model/KatUdaje.h"
