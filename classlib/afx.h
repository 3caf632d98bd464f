// The class library without windows: objects, strings, collections, files, time, the
// application object and its profile, message boxes. Model and calculation code
// includes this header only; window code includes afxwin.h.
#pragma once
#include "afxdefs.h"
#include "afxobject.h"
#include "afxstr.h"
#include "afxtypes.h"
#include "afxtempl.h"
#include "afxcoll.h"
#include "afxtime.h"
#include "afxfile.h"
#include "afxmodule.h"
#include "afxseams.h"
#include "afxapp.h"
