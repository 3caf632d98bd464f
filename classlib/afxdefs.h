// Basic definitions of the class library: the export macro, the 8-bit text types
// (the whole suite is built without Unicode; all texts are code page 1250) and the
// small helpers every other header of the library uses.
#pragma once

#ifndef STRICT
#define STRICT
#endif
#include <windows.h>
#include <tchar.h>
#include <stddef.h>
#include <stdarg.h>

#ifdef UNICODE
#error "The class library is 8-bit only (code page 1250); build without UNICODE."
#endif

// Classes and functions of the class library live in one DLL shared by every module.
#ifdef CLASSLIB_BUILDING
#define CLASSLIB_API __declspec(dllexport)
#else
#define CLASSLIB_API __declspec(dllimport)
#endif

// An opaque place in a list (CPtrList, CStringList, ...).
struct __POSITION {};
typedef __POSITION* POSITION;

// Mapping the debug-time checks of the class library onto plain code: the release
// build that ships is the only build there is, so the checks compile to nothing but
// still evaluate what they must.
#ifndef ASSERT
#define ASSERT(f) ((void)0)
#endif
#ifndef VERIFY
#define VERIFY(f) ((void)(f))
#endif
#define ASSERT_VALID(p) ((void)0)
#define DEBUG_ONLY(f) ((void)0)
#ifndef TRACE
#define TRACE(...) ((void)0)
#endif

#ifndef _countof
#define _countof(a) (sizeof(a) / sizeof((a)[0]))
#endif

class CObject;
class CRuntimeClass;
class CArchive;
class CDumpContext;
class CString;
class CWinApp;
