// Error-monitor client: the program's side of the block shared with Vigrel.exe.
#include "VigrelShared.h"

#include "afxseams.h"
#include "str.h"
#include "trace.h"

#include <objbase.h>
#include <shlobj.h>
#include <stdio.h>
#include <string.h>

const char* const g_TextSelhaniVigrel =
    "Selhala inicializace programu Vigrel.exe, který slouží pro hlášení chyb v programech KALMERO. "
    "Přeinstalujte prosím programy KALMERO.";

namespace {

// Process-wide state; never released: the monitor reads the block until the process ends.
CVigrelShared* g_Blok = nullptr;
HANDLE g_hMapovani = nullptr;
HANDLE g_hProcesVigrel = nullptr;

const char* g_CestaVigrelProTest = nullptr;

// The monitor normally answers within seconds; a monitor that hangs must not keep a
// crashing program (or the start-up's update search) waiting for ever.
DWORD g_LimitHlaseniMs = 30000;
DWORD g_LimitOdeslaniMs = 20000;
// A program that holds the identifier mutex for longer than this is stuck; we run on
// without an identifier rather than hang at start.
DWORD g_LimitMutexuMs = 10000;

const char* ZastupnyNazev() { return "!AppShortName!"; }
const char* ZastupneCisloCD() { return "!CisloCD!"; }
VigrelZdrojTextu g_ZdrojNazvu = ZastupnyNazev;
VigrelZdrojTextu g_ZdrojCislaCD = ZastupneCisloCD;

const char* NeNull(const char* text)
{
    return text ? text : "";
}

HANDLE VytvorUdalost()
{
    SECURITY_ATTRIBUTES sa = {sizeof(sa), nullptr, TRUE};
    return CreateEventA(&sa, TRUE, FALSE, nullptr);
}

// Waits for the monitor's answer or its end, at most limitMs; false on time-out.
bool CekejNaOdpoved(DWORD limitMs)
{
    HANDLE handles[2];
    DWORD count = 0;
    handles[count++] = g_Blok->hUdalostOdpoved;
    if (g_hProcesVigrel)
        handles[count++] = g_hProcesVigrel;
    DWORD wait = WaitForMultipleObjects(count, handles, FALSE, limitMs);
    ResetEvent(g_Blok->hUdalostOdpoved);
    return wait != WAIT_TIMEOUT;
}

void ZapisNazev(CVigrelShared* block, const char* name)
{
    StrCpyN(block->KratkyNazev, NeNull(name), sizeof(block->KratkyNazev));
    snprintf(block->NazevACisloCD, sizeof(block->NazevACisloCD), "%s-CD%s", block->KratkyNazev, g_ZdrojCislaCD());
}

}  // namespace

int SpustVigrel()
{
    NastavPolitikuVyjimek();

    char name[32];
    HANDLE mapping = VytvorMapovaniVigrel((GetTickCount() >> 3) & 0xFFF, name);
    if (!mapping)
        return 0;
    void* view = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, VIGREL_SHARED_SIZE);
    if (!view) {
        CloseHandle(mapping);
        return 0;
    }
    memset(view, 0, VIGREL_SHARED_SIZE);
    g_hMapovani = mapping;
    g_Blok = static_cast<CVigrelShared*>(view);

    if (!InicializujSdilenyBlok(g_Blok))
        return 0;
    DejIDInstalace(g_Blok->IdInstalace);
    return SpustProcesVigrel(name);
}

int SpustVigrelNeboOznam(const char* shortName, const char* shortVersion)
{
    if (SpustVigrel())
        return 1;
    char caption[120];
    snprintf(caption, sizeof(caption), "%s %s", shortName ? shortName : "", shortVersion ? shortVersion : "");
    AfxShowMessageBox(nullptr, g_TextSelhaniVigrel, caption, MB_OK | MB_ICONERROR);
    return 0;
}

HANDLE VytvorMapovaniVigrel(unsigned startNumber, char* name)
{
    unsigned number = startNumber;
    // Every number in use belongs to a running program; give up only when the system
    // refuses to make a mapping at all, or after a full round of the number space.
    for (unsigned tries = 0; tries < 0x10000; ++tries) {
        sprintf(name, "Vigrel%X", number);
        ++number;
        HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                            VIGREL_SHARED_SIZE, name);
        if (!mapping)
            return nullptr;
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            return mapping;
        CloseHandle(mapping);
    }
    return nullptr;
}

void NastavPolitikuVyjimek()
{
    // Under the 32-bit layer of a 64-bit system, exceptions raised in callbacks from the
    // system (window procedures) would be swallowed; they must reach our filter.
    HMODULE kernel = LoadLibraryA("KERNEL32.DLL");
    if (!kernel)
        return;
    typedef BOOL(WINAPI * IsWow64Fn)(HANDLE, PBOOL);
    typedef BOOL(WINAPI * SetPolicyFn)(DWORD);
    typedef BOOL(WINAPI * GetPolicyFn)(LPDWORD);
    auto isWow64 = (IsWow64Fn)(void*)GetProcAddress(kernel, "IsWow64Process");
    auto setPolicy = (SetPolicyFn)(void*)GetProcAddress(kernel, "SetProcessUserModeExceptionPolicy");
    auto getPolicy = (GetPolicyFn)(void*)GetProcAddress(kernel, "GetProcessUserModeExceptionPolicy");
    BOOL wow64 = FALSE;
    DWORD policy = 0;
    if (isWow64 && setPolicy && getPolicy && isWow64(GetCurrentProcess(), &wow64) && wow64 &&
        getPolicy(&policy))
        setPolicy(policy & ~1u);
    FreeLibrary(kernel);
}

int InicializujSdilenyBlok(CVigrelShared* block)
{
    memset(block, 0, sizeof(*block));
    block->Verze = VIGREL_SHARED_VERSION;
    block->IdProcesu = GetCurrentProcessId();
    block->hProces = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, TRUE,
                                 GetCurrentProcessId());
    block->hUdalostPozadavek = VytvorUdalost();
    block->hUdalostOdpoved = VytvorUdalost();
    block->hUdalostHlaseni = VytvorUdalost();

    char folder[MAX_PATH];
    if (SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder))) {
        size_t len = strlen(folder);
        if (len > 0 && folder[len - 1] == '\\')
            folder[--len] = 0;
        if (len + strlen(VIGREL_REPORT_SUBFOLDER) < sizeof(block->AdresarHlaseni)) {
            strcpy(block->AdresarHlaseni, folder);
            strcat(block->AdresarHlaseni, VIGREL_REPORT_SUBFOLDER);
        }
    }
    DWORD len = GetModuleFileNameA(nullptr, block->CestaProgramu, sizeof(block->CestaProgramu));
    if (len >= sizeof(block->CestaProgramu))
        block->CestaProgramu[0] = 0;

    ZapisNazev(block, g_ZdrojNazvu());

    return block->hProces && block->hUdalostPozadavek && block->hUdalostOdpoved &&
           block->hUdalostHlaseni && block->AdresarHlaseni[0];
}

HANDLE OtevriMutexRegistru()
{
    // Default security: the mutex lives in the global namespace, and an open access list
    // would let any process on the machine take it away from the suite.
    HANDLE mutex = CreateMutexA(nullptr, FALSE, VIGREL_REGISTRY_MUTEX);
    if (!mutex)
        mutex = OpenMutexA(SYNCHRONIZE, FALSE, VIGREL_REGISTRY_MUTEX);
    return mutex;
}

int DejIDInstalace(unsigned long long& id)
{
    id = 0;
    HANDLE mutex = OtevriMutexRegistru();
    bool owned = false;
    if (mutex) {
        DWORD wait = WaitForSingleObject(mutex, g_LimitMutexuMs);
        owned = wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;
        if (!owned) {
            // Someone holds it for too long: no identifier this time.
            CloseHandle(mutex);
            return 1;
        }
    }

    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, VIGREL_REGISTRY_KEY, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        unsigned long long value = 0;
        DWORD type = 0, size = sizeof(value);
        if (RegQueryValueExA(key, VIGREL_REGISTRY_ID, nullptr, &type, (BYTE*)&value, &size) == ERROR_SUCCESS &&
            type == REG_QWORD && size == sizeof(value))
            id = value;
        RegCloseKey(key);
    }

    if (id == 0) {
        GUID guid;
        if (SUCCEEDED(CoCreateGuid(&guid))) {
            DWORD w[4];
            memcpy(w, &guid, sizeof(w));
            id = ((unsigned long long)(w[1] ^ w[3]) << 32) | (w[0] ^ w[2]);
            if (RegCreateKeyExA(HKEY_CURRENT_USER, VIGREL_REGISTRY_KEY, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                KEY_READ | KEY_WRITE, nullptr, &key, nullptr) == ERROR_SUCCESS) {
                if (RegSetValueExA(key, VIGREL_REGISTRY_ID, 0, REG_QWORD, (const BYTE*)&id, sizeof(id)) !=
                    ERROR_SUCCESS)
                    id = 0;
                RegCloseKey(key);
            }
        }
    }

    if (mutex) {
        if (owned)
            ReleaseMutex(mutex);
        CloseHandle(mutex);
    }
    return 1;
}

bool DejCestuVigrel(const char* exePath, char* monitorPath, size_t size)
{
    char path[1000];
    StrCpyN(path, NeNull(exePath), sizeof(path));
    for (int i = 0; i < 2; ++i) {
        char* slash = strrchr(path, '\\');
        if (!slash)
            return false;
        *slash = 0;
    }
    int n = snprintf(monitorPath, size, "%s\\Spolecne\\Vigrel.exe", path);
    return n > 0 && (size_t)n < size;
}

int SpustProcesVigrel(const char* blockName)
{
    char exePath[1000];
    DWORD len = GetModuleFileNameA(nullptr, exePath, sizeof(exePath));
    if (len == 0 || len >= sizeof(exePath))
        return 0;
    char monitor[1100];
    if (g_CestaVigrelProTest)
        StrCpyN(monitor, g_CestaVigrelProTest, sizeof(monitor));
    else if (!DejCestuVigrel(exePath, monitor, sizeof(monitor)))
        return 0;

    char commandLine[1200];
    snprintf(commandLine, sizeof(commandLine), "\"%s\" \"%s\"", monitor, blockName);
    char folder[1000];
    StrCpyN(folder, exePath, sizeof(folder));
    if (char* slash = strrchr(folder, '\\'))
        slash[1] = 0;

    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(monitor, commandLine, nullptr, nullptr, TRUE, CREATE_DEFAULT_ERROR_MODE | HIGH_PRIORITY_CLASS,
                        nullptr, folder, &si, &pi))
        return 0;
    g_hProcesVigrel = pi.hProcess;
    CloseHandle(pi.hThread);
    AllowSetForegroundWindow(pi.dwProcessId);
    return 1;
}

void PredejNazevProgramu(const char* name)
{
    if (g_Blok)
        ZapisNazev(g_Blok, name);
}

void PredejOtevrenySoubor(const char* path)
{
    if (g_Blok)
        StrCpyN(g_Blok->OtevrenySoubor, NeNull(path), sizeof(g_Blok->OtevrenySoubor));
}

void PredejPrepinacRezimu(const char* text)
{
    if (g_Blok)
        StrCpyN(g_Blok->PrepinacRezimu, NeNull(text), sizeof(g_Blok->PrepinacRezimu));
}

void SestavCestuHlaseni(const char* folder, const char* baseName, char* reportPath)
{
    StrCpyN(reportPath, NeNull(folder), MAX_PATH);
    // The name comes from another process's writing into shared memory: read it only
    // within its field.
    char name[sizeof(((CVigrelShared*)nullptr)->NazevHlaseni)];
    StrCpyN(name, NeNull(baseName), sizeof(name));
    const char* n = name;
    if (*n == '\\')
        ++n;
    bool safe = strpbrk(n, "\\/:") == nullptr && strstr(n, "..") == nullptr;
    if (*n && safe) {
        size_t len = strlen(reportPath);
        if (len > 0 && reportPath[len - 1] == '\\')
            reportPath[--len] = 0;
        if (len + 1 + strlen(n) + 1 <= MAX_PATH) {
            strcat(reportPath, "\\");
            strcat(reportPath, n);
        }
    }
    if (strlen(reportPath) + 4 < MAX_PATH)
        strcat(reportPath, ".TXT");
}

int PredejHlaseni(EXCEPTION_POINTERS* exception, char* reportPath)
{
    if (!g_Blok) {
        reportPath[0] = 0;
        return 1;
    }
    g_Blok->IdVlaknaVyjimky = GetCurrentThreadId();
    if (exception && exception->ExceptionRecord)
        memcpy(&g_Blok->Vyjimka, exception->ExceptionRecord, sizeof(g_Blok->Vyjimka));
    if (exception && exception->ContextRecord)
        memcpy(&g_Blok->Kontext, exception->ContextRecord, sizeof(g_Blok->Kontext));
    SetEvent(g_Blok->hUdalostPozadavek);
    // No trace here: at a crash another thread may hold the trace lock.
    CekejNaOdpoved(g_LimitHlaseniMs);
    SestavCestuHlaseni(g_Blok->AdresarHlaseni, g_Blok->NazevHlaseni, reportPath);
    return 1;
}

void PozadejOdeslaniHlaseni()
{
    if (!g_Blok)
        return;
    ResetEvent(g_Blok->hUdalostOdpoved);
    SetEvent(g_Blok->hUdalostHlaseni);
    if (!CekejNaOdpoved(g_LimitOdeslaniMs))
        TRACE_ERROR("Vigrel neodpovedel na zadost o vyrizeni hlaseni do " << g_LimitOdeslaniMs << " ms");
}

CVigrelShared* DejSdilenyBlok()
{
    return g_Blok;
}

void NastavZdrojeUdajuProgramu(VigrelZdrojTextu shortName, VigrelZdrojTextu cdNumber)
{
    g_ZdrojNazvu = shortName ? shortName : ZastupnyNazev;
    g_ZdrojCislaCD = cdNumber ? cdNumber : ZastupneCisloCD;
}

void VigrelPripojBlokProTest(CVigrelShared* block, HANDLE monitorProcess)
{
    g_Blok = block;
    g_hProcesVigrel = monitorProcess;
}

void VigrelNastavCestuProTest(const char* monitorPath)
{
    g_CestaVigrelProTest = monitorPath;
}

DWORD VigrelNastavLimitMutexu(DWORD ms)
{
    const DWORD puvodni = g_LimitMutexuMs;
    g_LimitMutexuMs = ms;
    return puvodni;
}

void VigrelNastavLimityCekani(DWORD reportMs, DWORD pendingMs)
{
    g_LimitHlaseniMs = reportMs;
    g_LimitOdeslaniMs = pendingMs;
}
