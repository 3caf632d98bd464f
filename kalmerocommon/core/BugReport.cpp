#include "BugReport.h"

#include <process.h>
#include <stdio.h>
#include <string.h>
#include <tlhelp32.h>
#include <winternl.h>

#include "CallStack.h"
#include "Guard.h"
#include "KalmeroApp.h"
#include "VigrelShared.h"
#include "str.h"
#include "trace.h"

CBugReportRequest BugReportRequest = {};
char BugReportPath[MAX_PATH] = "";

namespace {

LPTOP_LEVEL_EXCEPTION_FILTER g_PreviousFilter = nullptr;
bool g_FilterInstalled = false;
int g_WriteYourself = 1;
bool g_AnswerWaited = false;
DWORD g_AnswerWait = WAIT_FAILED;
volatile LONG g_ReportLines = 0;

const DWORD ThreadNamingException = 0x406D1388;

// Module-line list: sorted texts (malloc'd copies), and the tick each was first seen.
class CModuleLines : public TIndirectArray<char>
{
public:
    CModuleLines() : TIndirectArray<char>(50, 20, 1) {}
    ~CModuleLines()
    {
        for (int i = 0; i < Count; ++i) free(At(i));
        DetachAll();
    }
    void DisposeItem(void** item) override
    {
        free(*item);
        *item = nullptr;
    }
};
CModuleLines* g_ModuleLines = nullptr;
TDirectArray<unsigned long>* g_FirstSeen = nullptr;
TDirectArray<CModuleInfo>* g_ReportModules = nullptr;

void EnsureModuleLists()
{
    if (!g_ModuleLines) g_ModuleLines = new CModuleLines;
    if (!g_FirstSeen) g_FirstSeen = new TDirectArray<unsigned long>(50, 20);
    if (!g_ReportModules) g_ReportModules = new TDirectArray<CModuleInfo>(1, 10);
}

void EmptyReportModules()
{
    if (!g_ReportModules) return;
    for (int i = 0; i < g_ReportModules->Count; ++i) free(g_ReportModules->At(i).Name);
    g_ReportModules->DetachAll();
}

// Binary search by byte comparison: true when found; *position is the place for it.
bool FindModuleLine(const char* line, int* position)
{
    int low = 0, high = g_ModuleLines->Count - 1;
    while (low <= high)
    {
        int middle = (low + high) / 2;
        int c = strcmp(g_ModuleLines->At(middle), line);
        if (c == 0)
        {
            *position = middle;
            return true;
        }
        if (c < 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    *position = low;
    return false;
}

void AddModuleLine(const char* line)
{
    int position;
    if (FindModuleLine(line, &position)) return;
    char* copy = StrDup(line);
    if (!copy) return;
    int before = g_ModuleLines->Count;
    g_ModuleLines->Insert(position, copy);
    if (g_ModuleLines->Count != before + 1)
    {
        free(copy);
        g_ModuleLines->ResetState();
        return;
    }
    int beforeTicks = g_FirstSeen->Count;
    g_FirstSeen->Insert(position, GetTickCount());
    if (g_FirstSeen->Count != beforeTicks + 1)
    {
        g_ModuleLines->Detach(position);
        free(copy);
        g_FirstSeen->ResetState();
        g_ModuleLines->ResetState();
    }
}

// Version text of a loaded module from its version resource.
void ModuleVersionText(HMODULE module, char* text, int size)
{
    StrCpyN(text, "unknown", size);
    HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(16));
    if (!resource) return;
    HGLOBAL loaded = LoadResource(module, resource);
    DWORD length = SizeofResource(module, resource);
    const BYTE* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    if (!data || length < 52) return;
    const VS_FIXEDFILEINFO* fixed = nullptr;
    for (DWORD i = 0; i + sizeof(VS_FIXEDFILEINFO) <= length; i += 4)
        if (*reinterpret_cast<const DWORD*>(data + i) == 0xFEEF04BD)
        {
            fixed = reinterpret_cast<const VS_FIXEDFILEINFO*>(data + i);
            break;
        }
    if (!fixed) return;
    char buffer[200];
    snprintf(buffer, sizeof(buffer), "%u.%u.%u.%u", (unsigned)HIWORD(fixed->dwFileVersionMS),
             (unsigned)LOWORD(fixed->dwFileVersionMS), (unsigned)HIWORD(fixed->dwFileVersionLS),
             (unsigned)LOWORD(fixed->dwFileVersionLS));
    static const wchar_t key[] = L"KalmeroCDHgRevID";
    const DWORD keyBytes = sizeof(key);
    for (DWORD i = 0; i + keyBytes <= length; i += 2)
        if (memcmp(data + i, key, keyBytes) == 0)
        {
            DWORD v = (i + keyBytes + 3) & ~3u;
            wchar_t value[100];
            int n = 0;
            while (v + 2 <= length && n < 99)
            {
                wchar_t c = *reinterpret_cast<const wchar_t*>(data + v);
                if (!c) break;
                value[n++] = c;
                v += 2;
            }
            value[n] = 0;
            char narrow[100] = "";
            WideCharToMultiByte(CP_ACP, 0, value, -1, narrow, sizeof(narrow), nullptr, nullptr);
            bool plus = n > 0 && value[n - 1] == L'+';
            narrow[12] = 0;
            if (plus && StrLen(narrow) == 12) StrCpyN(narrow + 12, "+", 2);
            StrCpyN(buffer + StrLen(buffer), " - ", sizeof(buffer) - StrLen(buffer));
            StrCpyN(buffer + StrLen(buffer), narrow, sizeof(buffer) - StrLen(buffer));
            break;
        }
    buffer[100] = 0;
    StrCpyN(text, buffer, size);
}

void ModuleLine(const MODULEENTRY32& entry, char* line, int size)
{
    if (entry.dwSize < 288)
    {
        snprintf(line, size, "unknown module (dwSize = %u)", (unsigned)entry.dwSize);
        return;
    }
    char version[128];
    ModuleVersionText(entry.hModule, version, sizeof(version));
    snprintf(line, size, "0x%08X (size: 0x%X) (ver: %s): %s (%s)", (unsigned)(DWORD)entry.modBaseAddr, (unsigned)entry.modBaseSize,
             version, entry.szModule, entry.dwSize == 548 ? entry.szExePath : "(unknown)");
}

// Walks the module snapshot; calls visit(entry, line) for each module.
// The process's own loader list, read in place: where the system cannot take a module
// snapshot of the process (it reads the same list through its memory interface, which some
// compatibility layers cannot do), the modules are still known.
template <class F>
int ForEachLoaderModule(F&& visit)
{
    int count = 0;
    BYTE* peb;
    __asm__("movl %%fs:0x30, %0" : "=r"(peb));
    BYTE* ldr = *reinterpret_cast<BYTE**>(peb + 0x0C);
    LIST_ENTRY* head = reinterpret_cast<LIST_ENTRY*>(ldr + 0x0C);
    char line[1200];
    for (LIST_ENTRY* link = head->Flink; link != head && count < 1000; link = link->Flink, ++count)
    {
        BYTE* e = reinterpret_cast<BYTE*>(link);
        MODULEENTRY32 entry;
        memset(&entry, 0, sizeof(entry));
        entry.dwSize = sizeof(entry);
        entry.th32ProcessID = GetCurrentProcessId();
        entry.modBaseAddr = *reinterpret_cast<BYTE**>(e + 0x18);
        entry.modBaseSize = *reinterpret_cast<DWORD*>(e + 0x20);
        entry.hModule = reinterpret_cast<HMODULE>(entry.modBaseAddr);
        const UNICODE_STRING* full = reinterpret_cast<const UNICODE_STRING*>(e + 0x24);
        const UNICODE_STRING* base = reinterpret_cast<const UNICODE_STRING*>(e + 0x2C);
        WideCharToMultiByte(CP_ACP, 0, full->Buffer, full->Length / 2, entry.szExePath, MAX_PATH - 1, nullptr, nullptr);
        WideCharToMultiByte(CP_ACP, 0, base->Buffer, base->Length / 2, entry.szModule, MAX_MODULE_NAME32, nullptr, nullptr);
        ModuleLine(entry, line, sizeof(line));
        visit(entry, line);
    }
    return count;
}

template <class F>
bool ForEachModule(F&& visit)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
    MODULEENTRY32 entry;
    entry.dwSize = sizeof(entry);
    char line[1200];
    bool ok = snapshot != INVALID_HANDLE_VALUE && Module32First(snapshot, &entry);
    if (!ok)
    {
        if (snapshot != INVALID_HANDLE_VALUE) CloseHandle(snapshot);
        return GuardedCall([&] { ForEachLoaderModule(visit); }) != 0;
    }
    while (ok)
    {
        ModuleLine(entry, line, sizeof(line));
        visit(entry, line);
        entry.dwSize = sizeof(entry);
        ok = Module32Next(snapshot, &entry);
    }
    CloseHandle(snapshot);
    return true;
}

// Module text of an address: the report's module, an unloaded one, or nothing.
bool AddressModule(DWORD address, char* name, int size, DWORD* base, bool* unloaded)
{
    *unloaded = false;
    if (g_ReportModules)
        for (int i = 0; i < g_ReportModules->Count; ++i)
        {
            const CModuleInfo& m = g_ReportModules->At(i);
            if (address >= m.Base && address - m.Base < m.Size)
            {
                StrCpyN(name, m.Name ? m.Name : "", size);
                *base = m.Base;
                return true;
            }
        }
    if (g_ModuleLines)
        for (int i = 0; i < g_ModuleLines->Count; ++i)
        {
            const char* line = g_ModuleLines->At(i);
            unsigned b = 0;
            unsigned s = 0;
            if (strncmp(line, "0x", 2) != 0 || sscanf(line, "0x%X (size: 0x%X)", &b, &s) != 2) continue;
            DWORD moduleBase = (DWORD)b;
            if (address >= moduleBase && address - moduleBase < s)
            {
                const char* start = strstr(line, "): ");
                if (!start) continue;
                start += 3;
                const char* end = strstr(start, " (");
                int n = end ? (int)(end - start) : StrLen(start);
                if (n >= size) n = size - 1;
                memcpy(name, start, n);
                name[n] = 0;
                *base = moduleBase;
                *unloaded = true;
                return true;
            }
        }
    return false;
}

void BackTraceModuleText(DWORD address, char* text, int size)
{
    char name[300];
    DWORD base;
    bool unloaded;
    if (!AddressModule(address, name, sizeof(name), &base, &unloaded))
        StrCpyN(text, "(unknown module)", size);
    else if (unloaded)
        snprintf(text, size, "(UNLOADED: %s)", name);
    else
        StrCpyN(text, name, size);
}

void OriginModuleText(DWORD address, char* text, int size)
{
    text[0] = 0;
    char name[300];
    DWORD base;
    bool unloaded;
    if (!AddressModule(address, name, sizeof(name), &base, &unloaded)) return;
    if (StrLen(name) >= 243)
        snprintf(text, size, " (%s)", name);
    else
        snprintf(text, size, " (%s: 0x%X)", name, (unsigned)(address - base));
}

// Saved floating-point environment (fnstenv layout, 28 bytes).
struct FpuEnvironment
{
    DWORD controlWord, statusWord, tagWord, instructionPointer, codeSegment, operandAddress, dataSegment;
};
FpuEnvironment g_SavedFpu = {};

LPTOP_LEVEL_EXCEPTION_FILTER WINAPI SetUnhandledExceptionFilterReplacement(LPTOP_LEVEL_EXCEPTION_FILTER)
{
    return nullptr;
}

HANDLE GetThreadHandleFromID(DWORD id)
{
    return OpenThread(THREAD_ALL_ACCESS, FALSE, id);
}

// ---------------------------------------------------------------------------------------
// Report writing

class CReport
{
public:
    CReport(BugReportLineWriter writer, void* data) : m_writer(writer), m_data(data) {}
    void Line(const char* text, int indent = 1) { m_writer(m_data, text, indent); }
    void Top(const char* text) { Line(text, 0); }
    void Empty() { m_writer(m_data, "", 0); }
    void F(int indent, const char* format, ...) __attribute__((format(printf, 3, 4)))
    {
        char buffer[2100];
        va_list a;
        va_start(a, format);
        vsnprintf(buffer, sizeof(buffer), format, a);
        va_end(a);
        Line(buffer, indent);
    }
    // Runs one part inside its own guard.
    template <class P>
    void Part(P&& part)
    {
        if (!GuardedCall(part))
        {
            Line("some exception has occured...");
            Empty();
        }
    }

private:
    BugReportLineWriter m_writer;
    void* m_data;
};

const char* ExceptionName(DWORD code)
{
    switch (code)
    {
    case 0xC0000005: return "EXCEPTION_ACCESS_VIOLATION";
    case 0x80000003: return "EXCEPTION_BREAKPOINT";
    case 0xC000008D: return "EXCEPTION_FLT_DENORMAL_OPERAND";
    case 0xC000008E: return "EXCEPTION_FLT_DIVIDE_BY_ZERO";
    case 0xC000008F: return "EXCEPTION_FLT_INEXACT_RESULT";
    case 0xC0000090: return "EXCEPTION_FLT_INVALID_OPERATION";
    case 0xC0000091: return "EXCEPTION_FLT_OVERFLOW";
    case 0xC0000092: return "EXCEPTION_FLT_STACK_CHECK";
    case 0xC0000093: return "EXCEPTION_FLT_UNDERFLOW";
    case 0xC0000094: return "EXCEPTION_INT_DIVIDE_BY_ZERO";
    case 0xC0000095: return "EXCEPTION_INT_OVERFLOW";
    case 0xC00000FD: return "EXCEPTION_STACK_OVERFLOW";
    case 0xE06D7363: return "Microsoft C++ exception";
    case 0xE0EA4321: return "KALMERO Internal exception";
    }
    return nullptr;
}

void MemoryRow(CReport& r, DWORD value)
{
    char row[120];
    int n = snprintf(row, sizeof(row), "%08X: ", (unsigned)value);
    BYTE bytes[28];
    SIZE_T read = GuardedRead(bytes, (const void*)value, sizeof(bytes));
    for (SIZE_T i = 0; i < read; ++i) n += snprintf(row + n, sizeof(row) - n, "%02X", bytes[i]);
    if (read < sizeof(bytes)) snprintf(row + n, sizeof(row) - n, "(exception)");
    r.Line(row);
}

void RegValue(HKEY root, const char* path, const char* name, char* out, DWORD size)
{
    out[0] = 0;
    HKEY key;
    if (RegOpenKeyExA(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return;
    DWORD type = 0, s = size - 1;
    if (RegQueryValueExA(key, name, nullptr, &type, (BYTE*)out, &s) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_MULTI_SZ && type != REG_EXPAND_SZ))
        out[0] = 0;
    else
        out[s < size ? s : size - 1] = 0;
    RegCloseKey(key);
}

typedef LONG(WINAPI* NtQueryDefaultLocaleFn)(BOOLEAN, LCID*);
LCID NonUnicodeLocale()
{
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    NtQueryDefaultLocaleFn query = ntdll ? (NtQueryDefaultLocaleFn)(void*)GetProcAddress(ntdll, "NtQueryDefaultLocale") : nullptr;
    LCID lcid = 0;
    if (!query || query(FALSE, &lcid) != 0) return 0;
    return lcid;
}

void LocaleLine(CReport& r, const char* label, LCID lcid)
{
    char country[101] = "", countryName[101] = "", language[101] = "", languageName[101] = "", codePage[101] = "";
    GetLocaleInfoA(lcid, LOCALE_ICOUNTRY, country, 100);
    GetLocaleInfoA(lcid, LOCALE_SENGCOUNTRY, countryName, 100);
    GetLocaleInfoA(lcid, LOCALE_ILANGUAGE, language, 100);
    GetLocaleInfoA(lcid, LOCALE_SENGLANGUAGE, languageName, 100);
    GetLocaleInfoA(lcid, LOCALE_IDEFAULTANSICODEPAGE, codePage, 100);
    r.F(0, "%s%s (%s), Language: %s (%s), Code Page: %s", label, country, countryName, language, languageName, codePage);
}

typedef BOOL(WINAPI* GetProductInfoFn)(DWORD, DWORD, DWORD, DWORD, PDWORD);

void ProductLine(CReport& r, const OSVERSIONINFOEXA& v, bool extended, WORD architecture)
{
    if (v.dwPlatformId != VER_PLATFORM_WIN32_NT)
    {
        r.Line("Unknown (not NT)");
        return;
    }
    char t[300] = "Microsoft ";
    bool workstation = !extended || v.wProductType == VER_NT_WORKSTATION;
    WORD suite = extended ? v.wSuiteMask : 0;
    auto add = [&](const char* s) { StrCpyN(t + StrLen(t), s, sizeof(t) - StrLen(t)); };
    if (v.dwMajorVersion == 6)
    {
        if (v.dwMinorVersion == 0) add(workstation ? "Windows Vista " : "Windows Server 2008 ");
        else if (v.dwMinorVersion == 1) add(workstation ? "Windows 7 " : "Windows Server 2008 R2 ");
        else if (v.dwMinorVersion == 2) add(workstation ? "Windows 8 " : "Windows Server 2012 ");
        HMODULE k = GetModuleHandleA("kernel32.dll");
        GetProductInfoFn info = k ? (GetProductInfoFn)(void*)GetProcAddress(k, "GetProductInfo") : nullptr;
        DWORD type = 0;
        if (info && info(v.dwMajorVersion, v.dwMinorVersion, 0, 0, &type))
        {
            static const struct { DWORD type; const char* name; } editions[] = {
                {1, "Ultimate Edition"}, {2, "Home Basic Edition"}, {3, "Home Premium Edition"},
                {4, "Enterprise Edition"}, {6, "Business Edition"}, {7, "Standard Edition"},
                {8, "Datacenter Edition"}, {9, "Small Business Server"}, {10, "Enterprise Edition"},
                {11, "Starter Edition"}, {12, "Datacenter Edition (core installation)"},
                {13, "Standard Edition (core installation)"}, {14, "Enterprise Edition (core installation)"},
                {15, "Enterprise Edition for Itanium-based Systems"}, {17, "Web Server Edition"},
                {18, "Cluster Server Edition"}, {25, "Small Business Server Premium Edition"}, {48, "Professional"}};
            for (const auto& e : editions)
                if (e.type == type) add(e.name);
        }
    }
    else if (v.dwMajorVersion == 5 && v.dwMinorVersion == 2)
    {
        if (GetSystemMetrics(89 /* SM_SERVERR2 */)) add("Windows Server 2003 R2, ");
        else if (suite == 0x2000) add("Windows Storage Server 2003");
        else if (suite == 0x8000) add("Windows Home Server");
        else if (workstation && architecture == 9) add("Windows XP Professional x64 Edition");
        else add("Windows Server 2003, ");
        if (!workstation)
        {
            if (architecture == 6) add(suite & 0x80 ? "Datacenter Edition for Itanium-based Systems" : suite & 2 ? "Enterprise Edition for Itanium-based Systems" : "");
            else if (architecture == 9) add(suite & 0x80 ? "Datacenter x64 Edition" : suite & 2 ? "Enterprise x64 Edition" : "Standard x64 Edition");
            else add(suite & 0x4000 ? "Compute Cluster Edition" : suite & 0x80 ? "Datacenter Edition" : suite & 2 ? "Enterprise Edition" : suite & 0x400 ? "Web Edition" : "Standard Edition");
        }
    }
    else if (v.dwMajorVersion == 5 && v.dwMinorVersion == 1)
    {
        add("Windows XP ");
        add(suite & 0x200 ? "Home Edition" : "Professional");
    }
    else if (v.dwMajorVersion == 5 && v.dwMinorVersion == 0)
    {
        add("Windows 2000 ");
        add(workstation ? "Professional" : suite & 0x80 ? "Datacenter Server" : suite & 2 ? "Advanced Server" : "Server");
    }
    else if (v.dwMajorVersion <= 4)
        add("Windows NT (unknown old version)");
    if (v.dwMajorVersion > 5)
    {
        if (architecture == 9) add(", 64-bit");
        else if (architecture == 0) add(", 32-bit");
    }
    r.Line(t);
}

unsigned MeasuredSpeed()
{
    LARGE_INTEGER frequency;
    if (!QueryPerformanceFrequency(&frequency) || frequency.QuadPart <= 0) return 0;
    unsigned result = 0;
    if (!GuardedCall([&] {
            HANDLE thread = GetCurrentThread();
            int oldThread = GetThreadPriority(thread);
            DWORD oldClass = GetPriorityClass(GetCurrentProcess());
            SetThreadPriority(thread, THREAD_PRIORITY_TIME_CRITICAL);
            SetPriorityClass(GetCurrentProcess(), REALTIME_PRIORITY_CLASS);
            LONGLONG wait = frequency.QuadPart == 1000 ? frequency.QuadPart / 2 : frequency.QuadPart / 20;
            LARGE_INTEGER c0, c1;
            unsigned long long t0 = __builtin_ia32_rdtsc();
            QueryPerformanceCounter(&c0);
            do QueryPerformanceCounter(&c1);
            while (c1.QuadPart - c0.QuadPart < wait);
            unsigned long long t1 = __builtin_ia32_rdtsc();
            SetPriorityClass(GetCurrentProcess(), oldClass);
            SetThreadPriority(thread, oldThread);
            LONGLONG counter = c1.QuadPart - c0.QuadPart;
            if (counter > 0) result = (unsigned)((t1 - t0) * (unsigned long long)frequency.QuadPart / counter / 1000000);
        }))
        return 0;
    return result;
}

struct MonitorContext
{
    CReport* report;
    int number;
};

BOOL CALLBACK MonitorProc(HMONITOR monitor, HDC, LPRECT, LPARAM data)
{
    MonitorContext* c = reinterpret_cast<MonitorContext*>(data);
    MONITORINFOEXA info;
    info.cbSize = sizeof(info);
    ++c->number;
    if (!GetMonitorInfoA(monitor, &info)) return TRUE;
    const RECT& m = info.rcMonitor;
    char line[600];
    int n = snprintf(line, sizeof(line), "Monitor %d: (%d,%d)-(%d,%d) %dx%d pixels", c->number, (int)m.left, (int)m.top,
                     (int)m.right, (int)m.bottom, (int)(m.right - m.left), (int)(m.bottom - m.top));
    HDC dc = CreateDCA(info.szDevice, info.szDevice, nullptr, nullptr);
    if (dc)
    {
        n += snprintf(line + n, sizeof(line) - n, ", planes: %d, bits per pixel: %d", GetDeviceCaps(dc, PLANES),
                      GetDeviceCaps(dc, BITSPIXEL));
        DeleteDC(dc);
    }
    if (info.dwFlags & MONITORINFOF_PRIMARY) snprintf(line + n, sizeof(line) - n, ", primary display");
    c->report->Line(line);
    DISPLAY_DEVICEA device;
    device.cb = sizeof(device);
    for (DWORD i = 0; EnumDisplayDevicesA(nullptr, i, &device, 0); ++i)
    {
        if (StrICmp(device.DeviceName, info.szDevice) == 0)
        {
            c->report->F(1, "Monitor %d Device Name: %s", c->number, device.DeviceString);
            break;
        }
        device.cb = sizeof(device);
    }
    return TRUE;
}

void WriteCallStackBlock(CReport& r, CCallStack* stack)
{
    stack->ResetReadPosition();
    while (const char* record = stack->NextRecord()) r.Line(record);
    if (stack->SkippedCount > 0) r.F(1, "Number of skipped records: %d", stack->SkippedCount);
}

void WalkThread(CReport& r, DWORD id, HANDLE thread, bool faulting, EXCEPTION_POINTERS* exception, bool& firstBlock)
{
    bool current = id == GetCurrentThreadId();
    bool hasContext = exception && exception->ContextRecord;
    if (current && !(faulting && hasContext)) return;
    bool suspended = false;
    if (!faulting && !current)
    {
        if (SuspendThread(thread) == (DWORD)-1) return;
        suspended = true;
    }
    if (!firstBlock) r.Line("----");
    firstBlock = false;
    r.F(1, "Thread ID: 0x%X%s", (unsigned)id, faulting ? " (Thread with Exception)" : "");
    CONTEXT context;
    bool haveContext = false;
    if (faulting && hasContext)
    {
        context = *exception->ContextRecord;
        haveContext = true;
    }
    else
    {
        memset(&context, 0, sizeof(context));
        context.ContextFlags = CONTEXT_CONTROL | CONTEXT_INTEGER | CONTEXT_SEGMENTS;
        haveContext = GetThreadContext(thread, &context) != 0;
    }
    if (haveContext)
    {
        char module[400];
        BackTraceModuleText(context.Eip, module, sizeof(module));
        r.F(1, "EIP = 0x%08X %s", (unsigned)context.Eip, module);
        DWORD frame = context.Ebp;
        for (int i = 0; i < 50; ++i)
        {
            DWORD words[2];
            if (GuardedRead(words, (const void*)frame, sizeof(words)) != sizeof(words))
            {
                r.Line("(exception)");
                break;
            }
            if (words[1] == 0) break;
            BackTraceModuleText(words[1], module, sizeof(module));
            r.F(1, "0x%08X %s", (unsigned)words[1], module);
            frame = words[0];
        }
    }
    if (suspended) ResumeThread(thread);
}

}  // namespace

// ---------------------------------------------------------------------------------------

void SetUnhandledExceptionFilterOnce(LPTOP_LEVEL_EXCEPTION_FILTER filter)
{
    LPTOP_LEVEL_EXCEPTION_FILTER previous = SetUnhandledExceptionFilter(filter);
    if (!g_FilterInstalled && previous != filter)
    {
        g_PreviousFilter = previous;
        g_FilterInstalled = true;
    }
}

void RestorePreviousExceptionFilter()
{
    // Once the system's function is patched this changes nothing: the suite's filter stays
    // for the life of the process, as it must while other code can still crash.
    if (g_FilterInstalled) SetUnhandledExceptionFilter(g_PreviousFilter);
}

int PreventSetUnhandledExceptionFilterAux()
{
    HMODULE kernel = LoadLibraryA("kernel32.dll");
    if (!kernel) return 0;
    BYTE* target = reinterpret_cast<BYTE*>(GetProcAddress(kernel, "SetUnhandledExceptionFilter"));
    if (!target) return 0;
    DWORD old;
    if (!VirtualProtect(target, 5, PAGE_EXECUTE_READWRITE, &old)) return 0;
    BYTE code[5];
    code[0] = 0xE9;
    DWORD displacement = (DWORD)(void*)&SetUnhandledExceptionFilterReplacement - ((DWORD)target + 5);
    memcpy(code + 1, &displacement, 4);
    memcpy(target, code, 5);
    DWORD ignored;
    VirtualProtect(target, 5, old, &ignored);
    FlushInstructionCache(GetCurrentProcess(), target, 5);
    return 1;
}

int PreventSetUnhandledExceptionFilter()
{
    int result = 0;
    if (!GuardedCall([&] { result = PreventSetUnhandledExceptionFilterAux(); }))
    {
        TRACE_ERROR("PreventSetUnhandledExceptionFilterAux failed!");
        return 0;
    }
    return result ? 1 : 0;
}

void SetThreadName(const char* name)
{
    ULONG_PTR info[4] = {0x1000, (ULONG_PTR)name, (ULONG_PTR)-1, 0};
    GuardedCall([&] { RaiseException(ThreadNamingException, 0, 4, info); });
}

LONG WINAPI TopLevelExceptionFilter(EXCEPTION_POINTERS* exception)
{
    __asm__ volatile("fnstenv %0" : "=m"(g_SavedFpu));
    __asm__ volatile("fnclex");
    // The report runs with every floating-point exception masked: the code it calls (ours
    // and the system's) must not trap where the program had unmasked them.
    unsigned short masked = 0x027F;
    __asm__ volatile("fldcw %0" : : "m"(masked));
    unsigned mxcsr = 0x1F80;
    if (IsProcessorFeaturePresent(PF_XMMI_INSTRUCTIONS_AVAILABLE)) __asm__ volatile("ldmxcsr %0" : : "m"(mxcsr));
    HandleException(exception);
}

namespace {
volatile LONG g_HandlingThread = 0;
}

void HandleException(EXCEPTION_POINTERS* exception)
{
    // One thread at a time talks to the monitor: a second thread that faults meanwhile would
    // overwrite the block (and the report name the monitor writes into it) under the first
    // one's hands. It waits here until the process ends, as it would at the stop flag. A
    // fault of the handling thread itself, outside the report's guards, ends the process.
    LONG self = static_cast<LONG>(GetCurrentThreadId());
    LONG handling = InterlockedCompareExchange(&g_HandlingThread, self, 0);
    if (handling == self) TerminateProcess(GetCurrentProcess(), 1);
    if (handling != 0)
        for (;;) Sleep(1000);
    PredejHlaseni(exception, BugReportPath);
    StoreExceptionTick();
    // Another thread may hold the trace lock and be stopped for good (it may be the one
    // waiting below): the note goes out only when the lock can be had within a while, so
    // that the report is never held up by the trace.
    CRITICAL_SECTION* traceLock = reinterpret_cast<CRITICAL_SECTION*>(&TraceClient);
    bool traceLocked = false;
    for (int i = 0; i < 40 && !traceLocked; ++i)
    {
        traceLocked = TryEnterCriticalSection(traceLock) != FALSE;
        if (!traceLocked) Sleep(50);
    }
    if (traceLocked)
        TRACE_INFO("Exception 0x" << std::hex << (exception && exception->ExceptionRecord ? exception->ExceptionRecord->ExceptionCode : 0)
                              << std::dec << " in address "
                              << (exception && exception->ExceptionRecord ? exception->ExceptionRecord->ExceptionAddress : nullptr)
                              << ", thread ID = " << GetCurrentThreadId());
    if (traceLocked) LeaveCriticalSection(traceLock);
    while (CallStackStopFlag) Sleep(1000);
    InterlockedExchange(&CallStackStopFlag, 1);

    BugReportRequest.Exception = exception;
    BugReportRequest.FaultingThread = GetCurrentThreadId();
    BugReportRequest.Path = BugReportPath;
    if (BugReportRequest.Thread)
    {
        ResetEvent(BugReportRequest.AnswerEvent);
        SetEvent(BugReportRequest.RequestEvent);
        if (!g_AnswerWaited)
        {
            g_AnswerWaited = true;
            g_AnswerWait = WaitForSingleObject(BugReportRequest.AnswerEvent, 6000);
        }
        g_WriteYourself = g_AnswerWait != WAIT_OBJECT_0 || BugReportRequest.Result == 0;
    }
    if (g_WriteYourself)
    {
        if (BugReportRequest.Thread) SuspendThread(BugReportRequest.Thread);
        CCallStack::CreateBugReportFile(exception, GetCurrentThreadId(), BugReportPath);
        if (BugReportRequest.Thread) ResumeThread(BugReportRequest.Thread);
    }
    TerminateProcess(GetCurrentProcess(), 1);
    for (;;) Sleep(INFINITE);
}

unsigned __stdcall ThreadBugReportF(void* parameter)
{
    CCallStack stack(1);
    CALL_STACK_MESSAGE("ThreadBugReportF()");
    SetThreadName("ThreadBugReport");
    CBugReportRequest* request = static_cast<CBugReportRequest*>(parameter);
    for (;;)
    {
        HANDLE events[2] = {request->StopEvent, request->RequestEvent};
        DWORD wait = WaitForMultipleObjects(2, events, FALSE, INFINITE);
        if (wait == WAIT_OBJECT_0) break;
        if (wait == WAIT_OBJECT_0 + 1)
        {
            ResetEvent(request->RequestEvent);
            request->Result =
                CCallStack::CreateBugReportFile(request->Exception, request->FaultingThread, request->Path);
            SetEvent(request->AnswerEvent);
            continue;
        }
        TRACE_ERROR("Wrong event!");
        Sleep(50);
    }
    return 0;
}

void StartBugReportThread()
{
    CBugReportRequest& r = BugReportRequest;
    r.StopEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    r.RequestEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    r.AnswerEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    r.Path = BugReportPath;
    if (r.StopEvent && r.RequestEvent && r.AnswerEvent)
    {
        unsigned id = 0;
        r.Thread = (HANDLE)BeginTracedThreadEx(nullptr, 7000, ThreadBugReportF, &r, 0, &id);
        if (r.Thread)
        {
            r.ThreadId = id;
            SetThreadPriority(r.Thread, THREAD_PRIORITY_ABOVE_NORMAL);
        }
        else
            TRACE_ERROR("_beginthreadex failed!");
    }
    else
        TRACE_ERROR("Error during creating events.");
    if (!r.Thread) TRACE_ERROR("Unable to start BugReport thread. Error: " << strerror(errno));
}

void StopBugReportThread()
{
    CBugReportRequest& r = BugReportRequest;
    if (r.Thread)
    {
        SetEvent(r.StopEvent);
        WaitForSingleObject(r.Thread, 1000);
        CloseHandle(r.Thread);
        r.Thread = nullptr;
    }
    for (HANDLE* h : {&r.StopEvent, &r.RequestEvent, &r.AnswerEvent})
        if (*h)
        {
            CloseHandle(*h);
            *h = nullptr;
        }
}

void WriteBugReportLine(HANDLE file, const char* text, int indent)
{
    DWORD written;
    if (indent) WriteFile(file, "  ", 2, &written, nullptr);
    WriteFile(file, text, StrLen(text), &written, nullptr);
    WriteFile(file, "\r\n", 2, &written, nullptr);
    if (InterlockedIncrement(&g_ReportLines) % 5 == 0) FlushFileBuffers(file);
}

namespace {
void FileLineWriter(void* data, const char* text, int indent)
{
    WriteBugReportLine(static_cast<HANDLE>(data), text, indent);
}
}  // namespace

int CCallStack::CreateBugReportFile(EXCEPTION_POINTERS* exception, DWORD threadId, const char* path)
{
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    CCallStack* own = GetCurrentCallStack();
    BOOL oldReporting = own ? own->Reporting : FALSE;
    bool ok = GuardedCall([&] {
        WriteBugReportLine(file, "Dokument o chybe v programu KALMERO", 0);
        WriteBugReportLine(file, "", 0);
        if (own) own->Reporting = TRUE;
        WriteBugReport(exception, threadId, FileLineWriter, file);
        if (own) own->Reporting = oldReporting;
    });
    if (!ok)
    {
        if (own) own->Reporting = oldReporting;
        WriteBugReportLine(file, "(exception in CCallStack::CreateBugReportFile)", 0);
        CloseHandle(file);
        return 0;
    }
    CloseHandle(file);
    return 1;
}

void WriteBugReport(EXCEPTION_POINTERS* exception, DWORD faultingThread, BugReportLineWriter writer, void* data)
{
    CReport r(writer, data);
    EnsureModuleLists();
    EmptyReportModules();
    EXCEPTION_RECORD* record = exception ? exception->ExceptionRecord : nullptr;
    CONTEXT* context = exception ? exception->ContextRecord : nullptr;
    DWORD code = record ? record->ExceptionCode : 0;

    r.Part([&] {
        r.F(0, "%s %s", GetAppShortName(), GetAppShortVersion());
        r.Top(GetAppTitle());
        r.F(0, "CisloCD: %s", GetCisloCD());
        r.Empty();
    });

    // Modules are needed by the origin line; the report's module list is filled below, so
    // the origin is looked up in a snapshot taken now.
    r.Part([&] {
        r.Top("Exception Information:");
        if (record)
        {
            char line[400];
            int n = snprintf(line, sizeof(line), "Exception: 0x%X", (unsigned)code);
            const char* name = ExceptionName(code);
            if (name)
            {
                n += snprintf(line + n, sizeof(line) - n, " (%s", name);
                if (code == 0xC0000005 && record->NumberParameters > 1)
                    n += snprintf(line + n, sizeof(line) - n, ": %s on 0x%08X",
                                  record->ExceptionInformation[0] ? "write" : "read",
                                  (unsigned)record->ExceptionInformation[1]);
                snprintf(line + n, sizeof(line) - n, ")");
            }
            else
                snprintf(line + n, sizeof(line) - n, " (code 0x%X)", (unsigned)code);
            r.Line(line);
            char origin[400] = "";
            ForEachModule([&](const MODULEENTRY32& e, const char*) {
                DWORD a = (DWORD)record->ExceptionAddress, b = (DWORD)e.modBaseAddr;
                if (a >= b && a - b < e.modBaseSize)
                {
                    if (StrLen(e.szModule) >= 243)
                        snprintf(origin, sizeof(origin), " (%s)", e.szModule);
                    else
                        snprintf(origin, sizeof(origin), " (%s: 0x%X)", e.szModule, (unsigned)(a - b));
                }
            });
            if (!origin[0]) OriginModuleText((DWORD)record->ExceptionAddress, origin, sizeof(origin));
            r.F(1, "Exception origin: thread ID = 0x%X, execution address = 0x%08X%s", (unsigned)faultingThread,
                (unsigned)(DWORD)record->ExceptionAddress, origin);
        }
        r.F(1, "Process ID: 0x%X", (unsigned)GetCurrentProcessId());
        if (code >= 0xC000008D && code <= 0xC0000093) r.F(1, "FPU Instruction Pointer = 0x%08X", (unsigned)g_SavedFpu.instructionPointer);
        r.Empty();
    });

    r.Part([&] {
        if (GetRtcErrorText()[0])
        {
            r.Top("RTC Error");
            r.Top(GetRtcErrorText());
            r.Empty();
        }
    });
    r.Part([&] {
        if (GetCrtipErrorText()[0])
        {
            r.Top("CRTIP Error");
            r.Top(GetCrtipErrorText());
            r.Empty();
        }
    });

    r.Part([&] {
        r.Top("Call Stacks:");
        TIndirectArray<CCallStack>* list = CallStackList;
        int count = list ? list->Count : 0;
        CCallStack* faulting = nullptr;
        for (int i = 0; i < count; ++i)
            if (list->At(i)->ThreadID == faultingThread) faulting = list->At(i);
        if (faulting)
        {
            r.F(1, "Thread with Exception (ID: 0x%X)", (unsigned)faultingThread);
            WriteCallStackBlock(r, faulting);
            if (count > 1) r.Line("----");
        }
        else
        {
            r.Line("Thread with Exception was NOT FOUND (it is not registered for call-stacks)!");
            r.Line("It can also be Find thread and Exception was generated during exiting of thread.");
            r.Empty();
        }
        bool firstBlock = true;
        for (int i = 0; i < count; ++i)
        {
            CCallStack* s = list->At(i);
            if (s == faulting) continue;
            if (!firstBlock) r.Line("----");
            firstBlock = false;
            r.F(1, "Thread ID: 0x%X", (unsigned)s->ThreadID);
            WriteCallStackBlock(r, s);
        }
        r.Empty();
    });

    DWORD regs[8] = {};
    if (context)
    {
        r.Part([&] {
            r.Top("Registers:");
            if (context->ContextFlags & 0x10002 & ~0x10000)
            {
                r.F(1, "EAX = 0x%08X  EBX = 0x%08X", (unsigned)context->Eax, (unsigned)context->Ebx);
                r.F(1, "ECX = 0x%08X  EDX = 0x%08X", (unsigned)context->Ecx, (unsigned)context->Edx);
                r.F(1, "ESI = 0x%08X  EDI = 0x%08X", (unsigned)context->Esi, (unsigned)context->Edi);
            }
            if (context->ContextFlags & 0x10001 & ~0x10000)
            {
                r.F(1, "EIP = 0x%08X  ESP = 0x%08X", (unsigned)context->Eip, (unsigned)context->Esp);
                r.F(1, "EBP = 0x%08X  EFL = 0x%X", (unsigned)context->Ebp, (unsigned)context->EFlags);
            }
            r.Empty();
        });
        DWORD values[8] = {context->Eax, context->Ebx, context->Ecx, context->Edx,
                           context->Esi, context->Edi, context->Ebp, context->Eip};
        memcpy(regs, values, sizeof(regs));
    }

    if (context && (context->ContextFlags & 1))
    {
        r.Part([&] {
            DWORD stack[96], below[8];
            SIZE_T readStack = GuardedRead(stack, (const void*)context->Esp, sizeof(stack)) / 4;
            SIZE_T readBelow = GuardedRead(below, (const void*)(context->Esp - 32), sizeof(below)) / 4;
            r.Top("Stack & Memory Dump:");
            for (SIZE_T i = 0; i < readStack && i < 32; ++i) MemoryRow(r, stack[i]);
            for (SIZE_T i = 32; i + 4 <= readStack; i += 4)
                r.F(1, "%08X  %08X  %08X  %08X", (unsigned)stack[i], (unsigned)stack[i + 1], (unsigned)stack[i + 2], (unsigned)stack[i + 3]);
            r.Line("---- EAX, EBX, ECX, EDX, ESI, EDI, EBP, EIP:");
            for (DWORD v : regs) MemoryRow(r, v);
            r.Line("---- ESP-32, ESP-28, ESP-24, ESP-20, ESP-16, ESP-12, ESP-8, ESP-4:");
            for (SIZE_T i = 0; i < readBelow; ++i) MemoryRow(r, below[i]);
            r.Empty();
        });
    }

    if (context)
    {
        r.Part([&] {
            r.Top("FPU Environment:");
            r.F(1, "Control Word = 0x%04x", (unsigned)(g_SavedFpu.controlWord & 0xFFFF));
            r.F(1, "Status Word = 0x%04x", (unsigned)(g_SavedFpu.statusWord & 0xFFFF));
            r.F(1, "Tag Word = 0x%04x", (unsigned)(g_SavedFpu.tagWord & 0xFFFF));
            r.F(1, "Instruction Pointer = 0x%08x", (unsigned)g_SavedFpu.instructionPointer);
            r.F(1, "Code Segment = 0x%04x", (unsigned)(g_SavedFpu.codeSegment & 0xFFFF));
            r.F(1, "Operand Address = 0x%08x", (unsigned)g_SavedFpu.operandAddress);
            r.F(1, "Data Segment = 0x%04x", (unsigned)(g_SavedFpu.dataSegment & 0xFFFF));
            r.Empty();
        });
    }

    r.Part([&] {
        CKalmeroApplicationAbstract* app = GetKalmeroApplication();
        bool any = false;
        for (int i = 0; i < APPLICATION_NAMED_BUFFER_COUNT; ++i)
            if (app->GetApplicationNamedBufferName(i)[0]) any = true;
        if (!any) return;
        r.Top("Named Application Buffers:");
        for (int i = 0; i < APPLICATION_NAMED_BUFFER_COUNT; ++i)
        {
            const char* name = app->GetApplicationNamedBufferName(i);
            if (!name[0]) continue;
            char line[200];
            int n = snprintf(line, sizeof(line), "%s (%d): ", name, i);
            const BYTE* bytes = static_cast<const BYTE*>(app->GetApplicationNamedBufferData(i));
            int size = app->GetApplicationNamedBufferSize(i);
            for (int b = 0; b < size && b < APPLICATION_NAMED_BUFFER_SIZE; ++b)
                n += snprintf(line + n, sizeof(line) - n, "%02X", bytes[b]);
            r.Line(line);
        }
        r.Empty();
    });

    // Which recorded module lines are still loaded.
    int recorded = g_ModuleLines->Count;
    bool* marked = recorded ? static_cast<bool*>(calloc(recorded, sizeof(bool))) : nullptr;
    r.Part([&] {
        r.Top("Modules:");
        ForEachModule([&](const MODULEENTRY32& e, const char* line) {
            r.Line(line);
            int position;
            if (marked && FindModuleLine(line, &position) && position < recorded) marked[position] = true;
            const char* slash = strrchr(e.szExePath, '\\');
            CModuleInfo info = {StrDup(slash ? slash + 1 : e.szModule), (DWORD)e.modBaseAddr, e.modBaseSize};
            g_ReportModules->Add(info);
        });
        r.Empty();
    });
    r.Part([&] {
        r.Top("Unloaded Modules:");
        bool any = false;
        for (int i = 0; i < recorded && i < g_ModuleLines->Count; ++i)
            if (!marked || !marked[i])
            {
                r.F(1, "(%u ms) %s", (unsigned)(g_FirstSeen->At(i) - GetApplicationStartTick()), g_ModuleLines->At(i));
                any = true;
            }
        if (!any) r.Line("NONE");
        r.Empty();
    });
    free(marked);

    r.Part([&] {
        SYSTEMTIME t;
        GetLocalTime(&t);
        r.F(0, "Bug Report Time: %u.%u.%u - %02u:%02u:%02u", t.wDay, t.wMonth, t.wYear, t.wHour, t.wMinute, t.wSecond);
        DWORD d = GetExceptionTick() - GetApplicationStartTick();
        r.F(0, "Application Started Before: %u:%02u:%02u:%02u.%03u", (unsigned)(d / 86400000), (unsigned)(d / 3600000 % 24),
            (unsigned)(d / 60000 % 60), (unsigned)(d / 1000 % 60), (unsigned)(d % 1000));
        DWORD s = GetTickCount() / 1000;
        r.F(0, "System Started Before: %u:%02u:%02u:%02u", (unsigned)(s / 86400), (unsigned)(s / 3600 % 24),
            (unsigned)(s / 60 % 60), (unsigned)(s % 60));
        r.Empty();
    });

    r.Part([&] {
        char path[1001] = "";
        GetModuleFileNameA(nullptr, path, 1000);
        path[1000] = 0;
        r.F(0, "Module Name: %s", path);
        char line[1024];
        snprintf(line, sizeof(line), "Command Line: %s", GetCommandLineA());
        r.Top(line);
        snprintf(line, sizeof(line), "Opened File: %s", GetOpenedFileName());
        r.Top(line);
        r.F(0, "Built: %s, %s", __DATE__, __TIME__);
        LocaleLine(r, "GetThreadLocale() Country: ", GetThreadLocale());
        LocaleLine(r, "GetUserDefaultLCID() Country: ", GetUserDefaultLCID());
        LocaleLine(r, "Non-Unicode Locale() Country: ", NonUnicodeLocale());
        r.Empty();
    });

    r.Part([&] {
        r.Top("System Version:");
        OSVERSIONINFOEXA v;
        memset(&v, 0, sizeof(v));
        v.dwOSVersionInfoSize = sizeof(v);
        bool extended = GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&v)) != 0;
        if (!extended)
        {
            v.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
            GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&v));
        }
        SYSTEM_INFO si;
        GetNativeSystemInfo(&si);
        ProductLine(r, v, extended, si.wProcessorArchitecture);
        char line[400];
        int n = snprintf(line, sizeof(line), "Version %u.%u (Build %u)", (unsigned)v.dwMajorVersion,
                         (unsigned)v.dwMinorVersion, (unsigned)(v.dwBuildNumber & 0xFFFF));
        if (extended)
            snprintf(line + n, sizeof(line) - n, " SP %u.%u, %s", v.wServicePackMajor, v.wServicePackMinor, v.szCSDVersion);
        r.Line(line);
        char dir[MAX_PATH] = "";
        GetSystemDirectoryA(dir, MAX_PATH);
        r.F(1, "System directory: %s", dir);
        GetWindowsDirectoryA(dir, MAX_PATH);
        r.F(1, "Windows directory: %s", dir);
        char iver[51], build[51], version[51];
        RegValue(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Internet Explorer", "IVer", iver, sizeof(iver));
        RegValue(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Internet Explorer", "Build", build, sizeof(build));
        RegValue(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Internet Explorer", "Version", version, sizeof(version));
        if (iver[0] || build[0] || version[0])
        {
            char ie[300] = "IE ";
            if (version[0]) snprintf(ie + StrLen(ie), sizeof(ie) - StrLen(ie), "Version: %s ", version);
            if (build[0]) snprintf(ie + StrLen(ie), sizeof(ie) - StrLen(ie), "Build: %s ", build);
            if (iver[0]) snprintf(ie + StrLen(ie), sizeof(ie) - StrLen(ie), "IVer: %s", iver);
            r.Line(ie);
        }
        char value[101];
        RegValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "ProductName", value, sizeof(value));
        if (value[0]) r.F(1, "ProductName (from registry): %s", value);
        RegValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "CurrentVersion", value, sizeof(value));
        if (value[0]) r.F(1, "CurrentVersion (from registry): %s", value);
        HWND shell = FindWindowA("TApplication", "LiteStep");
        if (shell)
        {
            // A foreign window that hangs must not keep the report from being written: the
            // question is sent with a time limit.
            char answer[32768] = "";
            DWORD_PTR result = 0;
            if (SendMessageTimeoutA(shell, 9265, 32768, (LPARAM)answer, SMTO_ABORTIFHUNG | SMTO_BLOCK, 2000, &result) &&
                result != 0)
            {
                answer[sizeof(answer) - 1] = 0;
                char* end = strpbrk(answer, "\r\n");
                if (end) *end = 0;
                r.F(1, "LiteStep %s", answer);
            }
            else
                r.Line("LiteStep is present");
        }
        r.Empty();
    });

    r.Part([&] {
        r.Top("Other Information:");
        bool admin = false;
        bool haveLevel = false;
        DWORD level = 0;
        SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
        PSID administrators = nullptr;
        HANDLE token;
        if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        {
            DWORD size = 0;
            if (AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0,
                                         &administrators))
            {
                GetTokenInformation(token, TokenGroups, nullptr, 0, &size);
                TOKEN_GROUPS* groups = size ? static_cast<TOKEN_GROUPS*>(malloc(size)) : nullptr;
                if (groups && GetTokenInformation(token, TokenGroups, groups, size, &size))
                    for (DWORD i = 0; i < groups->GroupCount; ++i)
                        if (EqualSid(groups->Groups[i].Sid, administrators)) admin = true;
                free(groups);
                FreeSid(administrators);
            }
            OSVERSIONINFOA v = {sizeof(v)};
            BYTE buffer[256];
            if (GetVersionExA(&v) && v.dwMajorVersion > 5 &&
                GetTokenInformation(token, TokenIntegrityLevel, buffer, sizeof(buffer), &size))
            {
                PSID sid = reinterpret_cast<TOKEN_MANDATORY_LABEL*>(buffer)->Label.Sid;
                level = *GetSidSubAuthority(sid, *GetSidSubAuthorityCount(sid) - 1);
                haveLevel = true;
            }
            CloseHandle(token);
        }
        r.Line(admin ? "User is Admin: yes" : "User is Admin: no");
        if (haveLevel) r.F(1, "Integrity Level: 0x%X", (unsigned)level);
        r.Line(GetSystemMetrics(SM_REMOTESESSION) ? "Terminal Services: running in a remote session"
                                                  : "Terminal Services: running on the console");
        r.Empty();
    });

    r.Part([&] {
        r.Top("Hardware Information:");
        SYSTEM_INFO si;
        GetSystemInfo(&si);
        r.F(1, "OEM ID: 0x%X", (unsigned)si.dwOemId);
        r.F(1, "Number of Processors: %u", (unsigned)si.dwNumberOfProcessors);
        r.F(1, "Processor Type: %u", (unsigned)si.dwProcessorType);
        r.F(1, "Processor Architecture: %u", (unsigned)si.wProcessorArchitecture);
        r.F(1, "Processor Level: %u", (unsigned)si.wProcessorLevel);
        HKEY key;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Hardware\\Description\\System\\CentralProcessor\\0", 0, KEY_READ, &key) ==
            ERROR_SUCCESS)
        {
            RegCloseKey(key);
            char value[201];
            const char* cpu = "Hardware\\Description\\System\\CentralProcessor\\0";
            RegValue(HKEY_LOCAL_MACHINE, cpu, "VendorIdentifier", value, sizeof(value));
            if (value[0]) r.F(1, "Processor Vendor Name: %s", value);
            RegValue(HKEY_LOCAL_MACHINE, cpu, "ProcessorNameString", value, sizeof(value));
            if (!value[0]) RegValue(HKEY_LOCAL_MACHINE, cpu, "Identifier", value, sizeof(value));
            const char* name = value;
            while (*name == ' ') ++name;
            if (*name) r.F(1, "Processor Name: %s", name);
            DWORD mhz = 0, size = sizeof(mhz), type = 0;
            if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, cpu, 0, KEY_READ, &key) == ERROR_SUCCESS)
            {
                if (RegQueryValueExA(key, "~MHz", nullptr, &type, (BYTE*)&mhz, &size) != ERROR_SUCCESS || type != REG_DWORD) mhz = 0;
                RegCloseKey(key);
            }
            if (!mhz) mhz = MeasuredSpeed();
            if (mhz) r.F(1, "Processor Speed: ~%u MHz", (unsigned)mhz);
        }
        r.F(1, "Page size: %u", (unsigned)si.dwPageSize);
        r.F(1, "Minimum app address: 0x%08X", (unsigned)(DWORD)si.lpMinimumApplicationAddress);
        r.F(1, "Maximum app address: 0x%08X", (unsigned)(DWORD)si.lpMaximumApplicationAddress);
        r.F(1, "Active processor mask: 0x%lX", (unsigned long)si.dwActiveProcessorMask);
        r.Line(GetSystemMetrics(SM_MOUSEPRESENT) ? "Mouse is installed" : "No mouse installed");
        MEMORYSTATUSEX m;
        m.dwLength = sizeof(m);
        if (GlobalMemoryStatusEx(&m))
        {
            r.F(1, "Total Physical Memory: %llu KB", m.ullTotalPhys / 1024);
            r.F(1, "Free Physical Memory: %llu KB", m.ullAvailPhys / 1024);
            r.F(1, "Total Virtual Memory: %llu KB", m.ullTotalVirtual / 1024);
            r.F(1, "Free Virtual Memory: %llu KB", m.ullAvailVirtual / 1024);
        }
        char bios[200];
        RegValue(HKEY_LOCAL_MACHINE, "Hardware\\Description\\System", "SystemBiosVersion", bios, sizeof(bios));
        if (bios[0]) r.F(1, "BIOS Version: %s", bios);
        RegValue(HKEY_LOCAL_MACHINE, "Hardware\\Description\\System", "SystemBiosDate", bios, sizeof(bios));
        if (bios[0]) r.F(1, "BIOS Date: %s", bios);
        MonitorContext mc = {&r, 0};
        EnumDisplayMonitors(nullptr, nullptr, MonitorProc, (LPARAM)&mc);
        r.Empty();
    });

    if (exception)
    {
        r.Part([&] {
            r.Top("Stack Back Trace:");
            TIndirectArray<CCallStack>* list = CallStackList;
            int count = list ? list->Count : 0;
            bool firstBlock = true, faultingHasStack = false;
            for (int i = 0; i < count; ++i)
            {
                CCallStack* s = list->At(i);
                bool faulting = s->ThreadID == faultingThread;
                if (faulting) faultingHasStack = true;
                HANDLE thread = s->ThreadHandle;
                bool opened = false;
                if (!thread)
                {
                    if (!GuardedCall([&] { thread = GetThreadHandleFromID(s->ThreadID); }))
                    {
                        r.Line("(GetThreadHandleFromID exception)");
                        continue;
                    }
                    opened = thread != nullptr;
                    if (!thread) continue;
                }
                DWORD id = s->ThreadID;
                if (!GuardedCall([&] { WalkThread(r, id, thread, faulting, exception, firstBlock); }))
                    r.Line("(exception)");
                if (opened) CloseHandle(thread);
            }
            if (!faultingHasStack)
            {
                HANDLE thread = GetThreadHandleFromID(faultingThread);
                if (thread)
                {
                    GuardedCall([&] { WalkThread(r, faultingThread, thread, true, exception, firstBlock); });
                    CloseHandle(thread);
                }
            }
            r.Empty();
        });
    }

    r.Top("End.");
    EmptyReportModules();
}

void RecordLoadedModules()
{
    EnsureModuleLists();
    if (!GuardedCall([&] { ForEachModule([&](const MODULEENTRY32&, const char* line) { AddModuleLine(line); }); }))
        AddModuleLine("some exception has occured...");
}

int RecordedModuleLineCount()
{
    return g_ModuleLines ? g_ModuleLines->Count : 0;
}

void CALLBACK CBugReportTimerWnd::TimerProc(HWND, UINT, UINT_PTR, DWORD)
{
    CALL_STACK_MESSAGE("CBugReportTimerWnd::TimerProc()");
    RecordLoadedModules();
}

namespace {
UINT_PTR g_Timer = 0;
}

void StartBugReportTimer()
{
    EnsureModuleLists();
    g_Timer = SetTimer(nullptr, BUG_REPORT_TIMER_ID, BUG_REPORT_TIMER_MS, CBugReportTimerWnd::TimerProc);
}

void StopBugReportTimer()
{
    if (g_Timer) KillTimer(nullptr, g_Timer);
    g_Timer = 0;
}
