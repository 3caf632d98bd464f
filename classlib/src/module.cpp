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

HINSTANCE AfxGetModuleResourceHandle(HINSTANCE hModule) { return ResourceOf(hModule); }

void AfxSetModuleResourceHandle(HINSTANCE hModule, HINSTANCE hInstResource)
{
    Guard g;
    ModuleEntry* e = Find(hModule);
    if (e == NULL && moduleCount < kMaxModules) {
        e = &modules[moduleCount++];
        e->hInstance = hModule;
    }
    if (e != NULL)
        e->hResource = hInstResource ? hInstResource : hModule;
}

namespace {

// Candidates in search order: the given module, the program, the other registered
// modules in load order, the class library itself.
template <class Has>
HINSTANCE Search(HINSTANCE hFirst, Has has)
{
    HINSTANCE first = ResourceOf(hFirst);
    if (has(first))
        return first;
    HINSTANCE program = ResourceOf(GetModuleHandleA(NULL));
    if (has(program))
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
        if (copy[i].hInstance != ThisLibrary() && has(copy[i].hResource))
            return copy[i].hResource;
    if (has(ThisLibrary()))
        return ThisLibrary();
    return NULL;
}

}  // namespace

HINSTANCE AfxFindResourceHandleFrom(HINSTANCE hFirst, LPCSTR lpszName, LPCSTR lpszType)
{
    HINSTANCE h = Search(hFirst, [&](HINSTANCE m) { return m != NULL && FindResourceA(m, lpszName, lpszType) != NULL; });
    return h ? h : ResourceOf(hFirst);
}

HINSTANCE AfxFindStringResourceHandle(HINSTANCE hFirst, UINT nID)
{
    HINSTANCE h = Search(hFirst, [&](HINSTANCE m) {
        const WCHAR* text = NULL;
        return m != NULL && LoadStringW(m, nID, reinterpret_cast<LPWSTR>(&text), 0) > 0;
    });
    return h ? h : ResourceOf(hFirst);
}
