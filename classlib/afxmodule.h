// Per-module state of the class library: which module (program or suite library) is
// calling, and where its resources are.
//
// Every module that uses the class library registers itself when it is loaded (the
// registrar below is part of every module that includes the library's headers) and
// leaves when it is unloaded. The functions below act for the module whose code calls
// them (they are inline, so they know the module they are compiled into): a library
// that loads a string or a dialog template finds its own resources first, then those of
// the program and of the other modules.
#pragma once
#include "afxdefs.h"

// This module (the program or suite library whose code is being compiled). Inline, so
// that each module answers with its own handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;
inline HINSTANCE AfxThisModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

// Resource handle of a module: the module itself unless it was set otherwise.
CLASSLIB_API HINSTANCE AfxGetModuleResourceHandle(HINSTANCE hModule);
CLASSLIB_API void AfxSetModuleResourceHandle(HINSTANCE hModule, HINSTANCE hInstResource);

// The module whose resources hold the item: the given module's resource handle first,
// then the program's, then the other registered modules in the order they were loaded,
// then the class library's own. Returns the given module's resource handle when nobody
// has the item.
CLASSLIB_API HINSTANCE AfxFindResourceHandleFrom(HINSTANCE hFirst, LPCSTR lpszName, LPCSTR lpszType);

// The same search for one string: string resources are stored in blocks of sixteen, so
// two modules may both have the block but only one of them the string.
CLASSLIB_API HINSTANCE AfxFindStringResourceHandle(HINSTANCE hFirst, UINT nID);

// The calling module and its resources.
inline HINSTANCE AfxGetInstanceHandle() { return AfxThisModule(); }
inline HINSTANCE AfxGetResourceHandle() { return AfxGetModuleResourceHandle(AfxThisModule()); }
inline void AfxSetResourceHandle(HINSTANCE hInstResource) { AfxSetModuleResourceHandle(AfxThisModule(), hInstResource); }
inline HINSTANCE AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType)
{
    return AfxFindResourceHandleFrom(AfxThisModule(), lpszName, lpszType);
}

// The module that contains an address (code or data); null for none.
CLASSLIB_API HINSTANCE AfxModuleFromAddress(const void* address);

// Registration of a module; done by the registrar, not called by hand.
CLASSLIB_API void AfxRegisterModule(HINSTANCE hInstance);
CLASSLIB_API void AfxUnregisterModule(HINSTANCE hInstance);

// Every module that includes this header gets exactly one registrar (an inline
// variable is one object per module), built when the module is loaded.
struct AfxModuleRegistrar
{
    AfxModuleRegistrar() { AfxRegisterModule(AfxThisModule()); }
    ~AfxModuleRegistrar() { AfxUnregisterModule(AfxThisModule()); }
};
inline AfxModuleRegistrar afxThisModuleRegistrar;
