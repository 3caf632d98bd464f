// Application services: what each program keeps about itself for its bug reports and the
// error-report monitor (short name, version, title, CD number, opened file, start and
// exception ticks, sixteen small named buffers, the texts of the last run-time failure),
// and the common start function that every program's entry runs before the run-time
// library starts.
//
// A program gets that entry with one line in one of its sources:
//
//   KALMERO_PROGRAM_ENTRY("ZORVAVKR", WinMainCRTStartup)
//
// and links with -Wl,-e,_KalmeroEntry (see kalmero_program_entry() in the test fragments).
#pragma once
#include <windows.h>

enum
{
    APPLICATION_NAMED_BUFFER_COUNT = 16,
    APPLICATION_NAMED_BUFFER_SIZE = 32,
    APPLICATION_NAMED_BUFFER_NAME = 25
};

// Internal exception raised by the run-time failure handlers; "KALMERO Internal exception".
const DWORD KALMERO_INTERNAL_EXCEPTION = 0xE0EA4321;

void SetApplicationNameAndVersion(const char* name, const char* version);
const char* GetAppShortName();
const char* GetAppShortVersion();
const char* SetAppTitle(const char* title);
const char* GetAppTitle();
void SetOpenedFileName(const char* path);
const char* GetOpenedFileName();
DWORD StoreExceptionTick();
DWORD GetExceptionTick();
DWORD GetApplicationStartTick();
const char* GetCisloCD();
void SetApplicationNamedBuffer(unsigned index, const char* name, const void* data, unsigned size);
const void* GetApplicationNamedBufferData(int index);
int GetApplicationNamedBufferSize(int index);
const char* GetApplicationNamedBufferName(int index);
void LoadCisloCD();
void SetRtcErrorText(const char* text);
void SetCrtipErrorText(const char* text);
const char* GetRtcErrorText();
const char* GetCrtipErrorText();

class CKalmeroApplicationAbstract
{
public:
    virtual void SetApplicationNameAndVersion(const char* name, const char* version) = 0;
    virtual const char* GetAppShortName() = 0;
    virtual const char* GetAppShortVersion() = 0;
    virtual const char* SetAppTitle(const char* title) = 0;
    virtual const char* GetAppTitle() = 0;
    virtual void SetOpenedFileName(const char* path) = 0;
    virtual const char* GetOpenedFileName() = 0;
    virtual DWORD StoreExceptionTick() = 0;
    virtual DWORD GetExceptionTick() = 0;
    virtual DWORD GetApplicationStartTick() = 0;
    virtual const char* GetCisloCD() = 0;
    virtual void SetApplicationNamedBuffer(unsigned index, const char* name, const void* data, unsigned size) = 0;
    virtual const void* GetApplicationNamedBufferData(int index) = 0;
    virtual int GetApplicationNamedBufferSize(int index) = 0;
    virtual const char* GetApplicationNamedBufferName(int index) = 0;
};

class CKalmeroApplication : public CKalmeroApplicationAbstract
{
public:
    void SetApplicationNameAndVersion(const char* name, const char* version) override;
    const char* GetAppShortName() override;
    const char* GetAppShortVersion() override;
    const char* SetAppTitle(const char* title) override;
    const char* GetAppTitle() override;
    void SetOpenedFileName(const char* path) override;
    const char* GetOpenedFileName() override;
    DWORD StoreExceptionTick() override;
    DWORD GetExceptionTick() override;
    DWORD GetApplicationStartTick() override;
    const char* GetCisloCD() override;
    void SetApplicationNamedBuffer(unsigned index, const char* name, const void* data, unsigned size) override;
    const void* GetApplicationNamedBufferData(int index) override;
    int GetApplicationNamedBufferSize(int index) override;
    const char* GetApplicationNamedBufferName(int index) override;
};

// The program's object (its address goes into the connector's block).
extern CKalmeroApplication KalmeroApplication;
// The object a module should use: in a program its own, in a library the host's once the
// connector has been opened (until then the library's own).
CKalmeroApplicationAbstract* GetKalmeroApplication();
void UseHostApplication(CKalmeroApplicationAbstract* host);

// The common start function (see above): returns the program's exit code.
int StartApplication(const char* appKey, const char* version);
void CheckSystemLocale();

// The run-time library's start that StartApplication enters after its own work.
typedef int (*RuntimeStartFunction)();
void SetRuntimeStart(RuntimeStartFunction start);

// Run-time failure handlers: both store their text and raise KALMERO_INTERNAL_EXCEPTION.
void InvalidParameterHandler(const wchar_t* expression, const wchar_t* function, const wchar_t* file,
                             unsigned line, uintptr_t reserved);
int RtcErrorHandler(int errorType, const wchar_t* file, int line, const wchar_t* module, const wchar_t* format, ...);

LRESULT CALLBACK MouseWheelHookProc(int code, WPARAM wParam, LPARAM lParam);
// The handlers and the hook (program start-up and end).
void InstallRuntimeHandlers();
void RemoveRuntimeHandlers();
// GDI+ for the program's life (version 1, no options); the token, 0 when it is not running.
int StartGdiPlus();
void StopGdiPlus();
ULONG_PTR GetGdiPlusToken();
// Pulls the program's start-up objects (connector, main call stack, handlers) into a
// program; the entry macro does it.
void KalmeroProgramCommonInit();

#define KALMERO_PROGRAM_ENTRY(appKey, runtimeStart)                   \
    extern "C" int runtimeStart();                                    \
    extern "C" int KalmeroEntry()                                     \
    {                                                                 \
        KalmeroProgramCommonInit();                                   \
        SetRuntimeStart(runtimeStart);                                \
        return StartApplication(appKey, KalmeroProgramVersion());     \
    }

// The program's version from its version resource, "0.0.0" without one.
const char* KalmeroProgramVersion();
