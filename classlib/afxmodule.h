// Per-module state of the class library: which module (program or suite library) is
// calling, and where its resources are.
//
// Every module that uses the class library registers itself when it is loaded (the
// registrar below is part of every module that includes the library's headers) and
// leaves when it is unloaded. The functions below act for the module whose code calls
// them, so a library that loads a string or a dialog template finds its own resources
// first, then those of the program and of the other modules.
#pragma once
#include "afxdefs.h"

// The module that calls these functions (the program or the suite library).
CLASSLIB_API HINSTANCE AfxGetInstanceHandle();
CLASSLIB_API HINSTANCE AfxGetResourceHandle();
CLASSLIB_API void AfxSetResourceHandle(HINSTANCE hInstResource);

// The module whose resources hold the item: the calling module's resource handle
// first, then the program's, then the other registered modules in the order they were
// loaded, then the class library's own. Returns the calling module's resource handle
// when nobody has the item.
CLASSLIB_API HINSTANCE AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType);

// The same search for code that already knows which module it acts for (used by the
// library's own members, which are called from many modules).
CLASSLIB_API HINSTANCE AfxFindResourceHandleFrom(HINSTANCE hFirst, LPCSTR lpszName, LPCSTR lpszType);

// The module that contains an address (code or data); null for none.
CLASSLIB_API HINSTANCE AfxModuleFromAddress(const void* address);

// Registration of a module; done by the registrar, not called by hand.
CLASSLIB_API void AfxRegisterModule(HINSTANCE hInstance);
CLASSLIB_API void AfxUnregisterModule(HINSTANCE hInstance);

// Every module that includes this header gets exactly one registrar (an inline
// variable is one object per module), built when the module is loaded.
extern "C" IMAGE_DOS_HEADER __ImageBase;
struct AfxModuleRegistrar
{
    AfxModuleRegistrar() { AfxRegisterModule(reinterpret_cast<HINSTANCE>(&__ImageBase)); }
    ~AfxModuleRegistrar() { AfxUnregisterModule(reinterpret_cast<HINSTANCE>(&__ImageBase)); }
};
inline AfxModuleRegistrar afxThisModuleRegistrar;
