// All catalogue exchange records.
#pragma once

#include "XZaznam.h"
#include "XCerpadlo.h"
#include "XIzolace.h"
#include "XTeleso.h"
#include "XTypTrubky.h"
#include "XTypTvarovky.h"
#include "XTypPrvkuHS.h"
#include "XVentil.h"
