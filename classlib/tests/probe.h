// A library built apart from the test program: objects, strings and resources made in
// another module than the one that uses them.
#pragma once
#include "afx.h"

#ifdef CLASSLIB_PROBE_BUILDING
#define PROBE_API __declspec(dllexport)
#else
#define PROBE_API __declspec(dllimport)
#endif

#include "probe_res.h"

// An object whose virtual functions write one letter each into the log:
// 'R' GetRuntimeClass, 'S' Serialize, 'A' AssertValid, 'D' Dump, '~' destructor.
PROBE_API CObject* ProbeCreate(char* log);
PROBE_API CRuntimeClass* ProbeClass();
PROBE_API CString ProbeMakeString(LPCSTR text);
PROBE_API void ProbeAppend(CString& s, LPCSTR text);
PROBE_API HINSTANCE ProbeInstance();
PROBE_API HINSTANCE ProbeFind(UINT nStringID);
PROBE_API CString ProbeLoad(UINT nStringID);
PROBE_API int ProbeMessageBox();
