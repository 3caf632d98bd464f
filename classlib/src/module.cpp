// Per-module state: the registered modules and their resource handles.
#include "afxmodule.h"

namespace {

struct ModuleEntry
{
    HINSTANCE hInstance;
    HINSTANCE hResource;
};

// Modules in the order they were loaded. The table is plain data so that it is ready
// before any module's static initialisers run.
const int kMaxModules = 128;
ModuleEntry modules[kMaxModules];
int moduleCount = 0;
SRWLOCK lock = SRWLOCK_INIT;

struct Guard
{
    Guard() { AcquireSRWLockExclusive(&lock); }
    ~Guard() { ReleaseSRWLockExclusive(&lock); }
};

ModuleEntry* Find(HINSTANCE h)
{
    for (int i = 0; i < moduleCount; ++i)
        if (modules[i].hInstance == h)
            return &modules[i];
    return NULL;
}

HINSTANCE ResourceOf(HINSTANCE hInstance)
{
    Guard g;
    ModuleEntry* e = Find(hInstance);
    return e ? e->hResource : hInstance;
}

HINSTANCE ThisLibrary() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

bool Has(HINSTANCE h, LPCSTR name, LPCSTR type) { return h != NULL && FindResourceA(h, name, type) != NULL; }

}  // namespace

HINSTANCE AfxModuleFromAddress(const void* address)
{
    HMODULE h = NULL;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCSTR>(address), &h))
        return NULL;
    return h;
}

void AfxRegisterModule(HINSTANCE hInstance)
{
    Guard g;
    if (Find(hInstance) != NULL || moduleCount == kMaxModules)
        return;
    modules[moduleCount].hInstance = hInstance;
    modules[moduleCount].hResource = hInstance;
    ++moduleCount;
}

void AfxUnregisterModule(HINSTANCE hInstance)
{
    Guard g;
    for (int i = 0; i < moduleCount; ++i) {
        if (modules[i].hInstance == hInstance) {
            for (int j = i + 1; j < moduleCount; ++j)
                modules[j - 1] = modules[j];
            --moduleCount;
            return;
        }
    }
}

HINSTANCE AfxGetInstanceHandle() { return AfxModuleFromAddress(__builtin_return_address(0)); }

HINSTANCE AfxGetResourceHandle() { return ResourceOf(AfxModuleFromAddress(__builtin_return_address(0))); }

void AfxSetResourceHandle(HINSTANCE hInstResource)
{
    HINSTANCE caller = AfxModuleFromAddress(__builtin_return_address(0));
    Guard g;
    ModuleEntry* e = Find(caller);
    if (e == NULL && moduleCount < kMaxModules) {
        e = &modules[moduleCount++];
        e->hInstance = caller;
    }
    if (e != NULL)
        e->hResource = hInstResource;
}

HINSTANCE AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType)
{
    return AfxFindResourceHandleFrom(AfxModuleFromAddress(__builtin_return_address(0)), lpszName, lpszType);
}

HINSTANCE AfxFindResourceHandleFrom(HINSTANCE hFirst, LPCSTR lpszName, LPCSTR lpszType)
{
    HINSTANCE first = ResourceOf(hFirst);
    if (Has(first, lpszName, lpszType))
        return first;
    HINSTANCE program = ResourceOf(GetModuleHandleA(NULL));
    if (Has(program, lpszName, lpszType))
        return program;
    // The table may change while resources are searched (a library being loaded),
    // so the search works on a copy.
    ModuleEntry copy[kMaxModules];
    int n;
    {
        Guard g;
        n = moduleCount;
        for (int i = 0; i < n; ++i)
            copy[i] = modules[i];
    }
    for (int i = 0; i < n; ++i)
        if (copy[i].hInstance != ThisLibrary() && Has(copy[i].hResource, lpszName, lpszType))
            return copy[i].hResource;
    if (Has(ThisLibrary(), lpszName, lpszType))
        return ThisLibrary();
    return first;
}
