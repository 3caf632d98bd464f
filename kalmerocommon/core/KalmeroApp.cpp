#include "KalmeroApp.h"

#include <stdio.h>
#include <string.h>
#include <wchar.h>

#include "BugReport.h"
#include "Guard.h"
#include "VigrelShared.h"
#include "afxseams.h"
#include "str.h"
#include "trace.h"

namespace {

char g_ShortName[50] = "!AppShortName!";
char g_ShortVersion[50] = "!AppShortVersion!";
char g_CisloCD[50] = "!CisloCD!";
char g_Title[300] = "!AppTitle!";
char g_OpenedFile[260] = "";
char g_RtcText[2000] = "";
char g_CrtipText[2000] = "";
DWORD g_StartTick = 0;
DWORD g_ExceptionTick = 0;
BOOL g_FirstCall = TRUE;

struct NamedBuffer
{
    char name[APPLICATION_NAMED_BUFFER_NAME];
    BYTE data[APPLICATION_NAMED_BUFFER_SIZE];
    int size;
};
NamedBuffer g_Buffers[APPLICATION_NAMED_BUFFER_COUNT];

CKalmeroApplicationAbstract* g_HostApplication = nullptr;
RuntimeStartFunction g_RuntimeStart = nullptr;

volatile LONG g_CrtipLock = 0;
volatile LONG g_RtcLock = 0;

void SpinLock(volatile LONG* lock)
{
    while (InterlockedExchange(lock, 1) != 0) Sleep(0);
}

const char* ShortNameSource() { return g_ShortName; }
const char* CisloCDSource() { return g_CisloCD; }

}  // namespace

CKalmeroApplication KalmeroApplication;

void SetApplicationNameAndVersion(const char* name, const char* version)
{
    if (g_FirstCall)
    {
        g_FirstCall = FALSE;
        g_StartTick = GetTickCount();
        LoadCisloCD();
    }
    StrCpyN(g_ShortName, name ? name : "", sizeof(g_ShortName));
    StrCpyN(g_ShortVersion, version ? version : "", sizeof(g_ShortVersion));
    for (char* c = g_ShortName; *c; ++c)
    {
        bool keep = (*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9') || *c == '_';
        if (!keep) *c = '_';
    }
    NastavZdrojeUdajuProgramu(ShortNameSource, CisloCDSource);
    PredejNazevProgramu(g_ShortName);
}

const char* GetAppShortName() { return g_ShortName; }
const char* GetAppShortVersion() { return g_ShortVersion; }

const char* SetAppTitle(const char* title)
{
    StrCpyN(g_Title, title ? title : "", sizeof(g_Title));
    return g_Title;
}

const char* GetAppTitle() { return g_Title; }

void SetOpenedFileName(const char* path)
{
    if (path)
        StrCpyN(g_OpenedFile, path, sizeof(g_OpenedFile));
    else
        g_OpenedFile[0] = 0;
    PredejOtevrenySoubor(g_OpenedFile);
}

const char* GetOpenedFileName() { return g_OpenedFile; }

DWORD StoreExceptionTick()
{
    g_ExceptionTick = GetTickCount();
    return g_ExceptionTick;
}

DWORD GetExceptionTick() { return g_ExceptionTick; }
DWORD GetApplicationStartTick() { return g_StartTick; }
const char* GetCisloCD() { return g_CisloCD; }

void SetApplicationNamedBuffer(unsigned index, const char* name, const void* data, unsigned size)
{
    if (index >= APPLICATION_NAMED_BUFFER_COUNT)
    {
        TRACE_ERROR("SetApplicationNamedBuffer: index >= APPLICATION_NAMED_BUFFER_COUNT");
        return;
    }
    if (size >= APPLICATION_NAMED_BUFFER_SIZE)
    {
        TRACE_ERROR("SetApplicationNamedBuffer: size >= APPLICATION_NAMED_BUFFER_SIZE");
        return;
    }
    if (!name || StrLen(name) >= APPLICATION_NAMED_BUFFER_NAME - 1)
    {
        TRACE_ERROR("SetApplicationNamedBuffer: name to long");
        return;
    }
    NamedBuffer& b = g_Buffers[index];
    StrCpyN(b.name, name, sizeof(b.name));
    memset(b.data, 0, sizeof(b.data));
    if (data && size) memcpy(b.data, data, size);
    b.size = static_cast<int>(size);
}

const void* GetApplicationNamedBufferData(int index) { return g_Buffers[index].data; }
int GetApplicationNamedBufferSize(int index) { return g_Buffers[index].size; }
const char* GetApplicationNamedBufferName(int index) { return g_Buffers[index].name; }

void SetRtcErrorText(const char* text) { StrCpyN(g_RtcText, text ? text : "", sizeof(g_RtcText)); }
void SetCrtipErrorText(const char* text) { StrCpyN(g_CrtipText, text ? text : "", sizeof(g_CrtipText)); }
const char* GetRtcErrorText() { return g_RtcText; }
const char* GetCrtipErrorText() { return g_CrtipText; }

void LoadCisloCD()
{
    char path[MAX_PATH + 40];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    char* last = strrchr(path, '\\');
    if (!last) return;
    *last = 0;
    char* second = strrchr(path, '\\');
    if (!second) return;
    StrCpyN(second, "\\Spolecne\\CisloCD.txt", sizeof(path) - (second - path));
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    char buffer[51];
    DWORD read = 0;
    if (ReadFile(file, buffer, 50, &read, nullptr) && read > 0)
    {
        buffer[read < 50 ? read : 49] = 0;
        buffer[49] = 0;
        buffer[strcspn(buffer, "\r\n\t ")] = 0;
        StrCpyN(g_CisloCD, buffer, sizeof(g_CisloCD));
    }
    CloseHandle(file);
}

// -------------------------------------------------------------------------------------

void CKalmeroApplication::SetApplicationNameAndVersion(const char* n, const char* v) { ::SetApplicationNameAndVersion(n, v); }
const char* CKalmeroApplication::GetAppShortName() { return ::GetAppShortName(); }
const char* CKalmeroApplication::GetAppShortVersion() { return ::GetAppShortVersion(); }
const char* CKalmeroApplication::SetAppTitle(const char* t) { return ::SetAppTitle(t); }
const char* CKalmeroApplication::GetAppTitle() { return ::GetAppTitle(); }
void CKalmeroApplication::SetOpenedFileName(const char* p) { ::SetOpenedFileName(p); }
const char* CKalmeroApplication::GetOpenedFileName() { return ::GetOpenedFileName(); }
DWORD CKalmeroApplication::StoreExceptionTick() { return ::StoreExceptionTick(); }
DWORD CKalmeroApplication::GetExceptionTick() { return ::GetExceptionTick(); }
DWORD CKalmeroApplication::GetApplicationStartTick() { return ::GetApplicationStartTick(); }
const char* CKalmeroApplication::GetCisloCD() { return ::GetCisloCD(); }
void CKalmeroApplication::SetApplicationNamedBuffer(unsigned i, const char* n, const void* d, unsigned s)
{
    ::SetApplicationNamedBuffer(i, n, d, s);
}
const void* CKalmeroApplication::GetApplicationNamedBufferData(int i) { return ::GetApplicationNamedBufferData(i); }
int CKalmeroApplication::GetApplicationNamedBufferSize(int i) { return ::GetApplicationNamedBufferSize(i); }
const char* CKalmeroApplication::GetApplicationNamedBufferName(int i) { return ::GetApplicationNamedBufferName(i); }

CKalmeroApplicationAbstract* GetKalmeroApplication()
{
    return g_HostApplication ? g_HostApplication : &KalmeroApplication;
}

void UseHostApplication(CKalmeroApplicationAbstract* host)
{
    g_HostApplication = host;
}

// -------------------------------------------------------------------------------------

void SetRuntimeStart(RuntimeStartFunction start)
{
    g_RuntimeStart = start;
}

void CheckSystemLocale()
{
    SetThreadLocale(GetUserDefaultLCID());
    typedef LONG(WINAPI * QueryFn)(BOOLEAN, LCID*);
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    QueryFn query = ntdll ? (QueryFn)(void*)GetProcAddress(ntdll, "NtQueryDefaultLocale") : nullptr;
    LCID system = 0;
    if (!query || query(FALSE, &system) != 0) system = 0;
    if (!system) return;
    WORD language = LOWORD(system);
    if (language != 1029 && language != 1051)
    {
        AfxShowMessageBox(nullptr,
                          "Programy KALMERO vyžadují pro svůj běh nastavení jazyka pro aplikace nepodporující Unicode na "
                          "ČEŠTINU.\n\nPokud se Vám nepodaří jazyk nastavit, kontaktujte prosím společnost KALMERO.",
                          "Chyba", MB_OK | MB_ICONERROR);
        return;
    }
    if (language != LOWORD(GetThreadLocale())) SetThreadLocale(MAKELCID(language, SORT_DEFAULT));
}

int StartApplication(const char* appKey, const char* version)
{
    CheckSystemLocale();
    SetApplicationNameAndVersion(appKey, version);
    SetUnhandledExceptionFilterOnce(TopLevelExceptionFilter);
    PreventSetUnhandledExceptionFilter();
    if (SpustVigrel())
        return g_RuntimeStart ? g_RuntimeStart() : 0;
    char caption[120];
    snprintf(caption, sizeof(caption), "%s %s", GetAppShortName(), GetAppShortVersion());
    AfxShowMessageBox(nullptr, g_TextSelhaniVigrel, caption, MB_OK | MB_ICONERROR);
    return 0;
}

const char* KalmeroProgramVersion()
{
    // Win32 calls only: this runs before the run-time library has started.
    static char version[64] = "0.0.0";
    HRSRC resource = FindResourceA(nullptr, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(16));
    HGLOBAL loaded = resource ? LoadResource(nullptr, resource) : nullptr;
    const BYTE* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    DWORD length = resource ? SizeofResource(nullptr, resource) : 0;
    for (DWORD i = 0; data && i + sizeof(VS_FIXEDFILEINFO) <= length; i += 4)
    {
        const VS_FIXEDFILEINFO* fixed = reinterpret_cast<const VS_FIXEDFILEINFO*>(data + i);
        if (fixed->dwSignature != 0xFEEF04BD) continue;
        wsprintfA(version, "%u.%u.%u", (unsigned)HIWORD(fixed->dwFileVersionMS), (unsigned)LOWORD(fixed->dwFileVersionMS),
                  (unsigned)HIWORD(fixed->dwFileVersionLS));
        break;
    }
    return version;
}

// -------------------------------------------------------------------------------------

void InvalidParameterHandler(const wchar_t*, const wchar_t*, const wchar_t*, unsigned, uintptr_t)
{
    SpinLock(&g_CrtipLock);
    SetCrtipErrorText(
        "  Kontrola v CRT zachytila chybné parametry ve volání funkce.\n"
        "  Pokud problém nenajdete na základě call stacku, navoďte\n"
        "  chybu v Debug verzi, která zobrazí podrobné informace k chybě.");
    RaiseException(KALMERO_INTERNAL_EXCEPTION, 0, 0, nullptr);
    InterlockedExchange(&g_CrtipLock, 0);
}

int RtcErrorHandler(int errorType, const wchar_t* file, int line, const wchar_t* module, const wchar_t* format, ...)
{
    (void)errorType;
    SpinLock(&g_RtcLock);
    va_list arguments;
    va_start(arguments, format);
    int number = va_arg(arguments, int);
    va_end(arguments);
    // The compiler has no run-time checks of its own: no error types to switch off, and
    // no description table beyond the number itself.
    wchar_t text[2000];
    _snwprintf(text, 2000, L"  Error Number: %d\r\n  Description: %S\r\n  Line: #%d\r\n  File: %s\r\n  Module: %s\r\n",
               number, "Run-Time Check Failure", line, file ? file : L"Unknown", module ? module : L"Unknown");
    text[1999] = 0;
    char narrow[2000];
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof(narrow), nullptr, nullptr);
    narrow[1999] = 0;
    SetRtcErrorText(narrow);
    RaiseException(KALMERO_INTERNAL_EXCEPTION, 0, 0, nullptr);
    InterlockedExchange(&g_RtcLock, 0);
    return -1;
}

LRESULT CALLBACK MouseWheelHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code >= 0)
    {
        MSG* message = reinterpret_cast<MSG*>(lParam);
        if (message && (message->message == 0x020A || message->message == 0x020E))
        {
            POINT point = {(short)LOWORD(message->lParam), (short)HIWORD(message->lParam)};
            HWND target = WindowFromPoint(point);
            DWORD process = 0;
            if (target && target != message->hwnd && !GetCapture())
            {
                GetWindowThreadProcessId(target, &process);
                if (process == GetCurrentProcessId())
                {
                    SendMessageA(target, message->message, message->wParam, message->lParam);
                    // The message was handled by the window under the cursor.
                    message->message = WM_NULL;
                }
            }
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

namespace {
HHOOK g_Hook = nullptr;
}

void InstallRuntimeHandlers()
{
    // The run-time library may not offer the invalid-parameter handler (older system
    // libraries): look it up and go on without it.
    typedef void*(__cdecl * SetHandlerFn)(void*);
    HMODULE crt = GetModuleHandleA("msvcrt.dll");
    SetHandlerFn set = crt ? (SetHandlerFn)(void*)GetProcAddress(crt, "_set_invalid_parameter_handler") : nullptr;
    if (set) set((void*)&InvalidParameterHandler);
    // The compiler has no run-time check hook: RtcErrorHandler is there for the day it has.
    g_Hook = SetWindowsHookExA(WH_GETMESSAGE, MouseWheelHookProc, nullptr, GetCurrentThreadId());
}

namespace {
HMODULE g_GdiPlus = nullptr;
ULONG_PTR g_GdiPlusToken = 0;
struct GdiPlusStartupInput
{
    UINT32 version;
    void* debugEventCallback;
    BOOL suppressBackgroundThread;
    BOOL suppressExternalCodecs;
};
}  // namespace

int StartGdiPlus()
{
    if (g_GdiPlusToken) return 1;
    g_GdiPlus = LoadLibraryA("gdiplus.dll");
    typedef int(WINAPI * StartupFn)(ULONG_PTR*, const GdiPlusStartupInput*, void*);
    StartupFn startup = g_GdiPlus ? (StartupFn)(void*)GetProcAddress(g_GdiPlus, "GdiplusStartup") : nullptr;
    GdiPlusStartupInput input = {1, nullptr, FALSE, FALSE};
    if (!startup || startup(&g_GdiPlusToken, &input, nullptr) != 0)
    {
        g_GdiPlusToken = 0;
        TRACE_ERROR("GDI+ se nepodarilo spustit");
        return 0;
    }
    return 1;
}

void StopGdiPlus()
{
    typedef void(WINAPI * ShutdownFn)(ULONG_PTR);
    ShutdownFn shutdown = g_GdiPlus ? (ShutdownFn)(void*)GetProcAddress(g_GdiPlus, "GdiplusShutdown") : nullptr;
    if (shutdown && g_GdiPlusToken) shutdown(g_GdiPlusToken);
    g_GdiPlusToken = 0;
    if (g_GdiPlus) FreeLibrary(g_GdiPlus);
    g_GdiPlus = nullptr;
}

ULONG_PTR GetGdiPlusToken()
{
    return g_GdiPlusToken;
}

void RemoveRuntimeHandlers()
{
    if (g_Hook) UnhookWindowsHookEx(g_Hook);
    g_Hook = nullptr;
}
