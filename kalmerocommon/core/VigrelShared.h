// Error-monitor client: the block of memory every program shares with the error-report
// monitor Vigrel.exe, the monitor's start, the installation identifier and the two
// requests a program can make of the monitor (a crash report, earlier reports).
#pragma once
#include <windows.h>
#include <stddef.h>

// The block is a format shared with the monitor: fixed offsets, 32-bit handles.
#pragma pack(push, 4)
struct CVigrelShared
{
    DWORD Verze;                    // VIGREL_SHARED_VERSION
    HANDLE hProces;                 // the program's own process, inheritable
    DWORD IdProcesu;
    DWORD IdVlaknaVyjimky;          // thread of the fault, set at a crash
    HANDLE hUdalostPozadavek;       // the program asks for a report
    HANDLE hUdalostOdpoved;         // the monitor has answered
    HANDLE hUdalostHlaseni;         // the program asks the monitor to deal with earlier reports
    char KratkyNazev[50];
    char OtevrenySoubor[260];
    char CestaProgramu[260];
    char PrepinacRezimu[260];
    char AdresarHlaseni[260];       // local app data + "\KALMERO\Dokumenty o chybach"
    char NazevACisloCD[260];        // "%s-CD%s"
    char NazevHlaseni[260];         // written by the monitor before it answers a report request
    BYTE Zarovnani[2];
    unsigned long long IdInstalace;
    EXCEPTION_RECORD Vyjimka;
    CONTEXT Kontext;
};
#pragma pack(pop)

const DWORD VIGREL_SHARED_VERSION = 5;
const DWORD VIGREL_SHARED_SIZE = 2444;

static_assert(sizeof(void*) == 4, "the block holds 32-bit handles");
static_assert(sizeof(CVigrelShared) == VIGREL_SHARED_SIZE, "block size");
static_assert(offsetof(CVigrelShared, hProces) == 4, "block layout");
static_assert(offsetof(CVigrelShared, IdProcesu) == 8, "block layout");
static_assert(offsetof(CVigrelShared, IdVlaknaVyjimky) == 12, "block layout");
static_assert(offsetof(CVigrelShared, hUdalostPozadavek) == 16, "block layout");
static_assert(offsetof(CVigrelShared, hUdalostOdpoved) == 20, "block layout");
static_assert(offsetof(CVigrelShared, hUdalostHlaseni) == 24, "block layout");
static_assert(offsetof(CVigrelShared, KratkyNazev) == 28, "block layout");
static_assert(offsetof(CVigrelShared, OtevrenySoubor) == 78, "block layout");
static_assert(offsetof(CVigrelShared, CestaProgramu) == 338, "block layout");
static_assert(offsetof(CVigrelShared, PrepinacRezimu) == 598, "block layout");
static_assert(offsetof(CVigrelShared, AdresarHlaseni) == 858, "block layout");
static_assert(offsetof(CVigrelShared, NazevACisloCD) == 1118, "block layout");
static_assert(offsetof(CVigrelShared, NazevHlaseni) == 1378, "block layout");
static_assert(offsetof(CVigrelShared, IdInstalace) == 1640, "block layout");
static_assert(offsetof(CVigrelShared, Vyjimka) == 1648 && sizeof(EXCEPTION_RECORD) == 80, "block layout");
static_assert(offsetof(CVigrelShared, Kontext) == 1728 && sizeof(CONTEXT) == 716, "block layout");

// The folder below the local application-data folder where reports are written.
#define VIGREL_REPORT_SUBFOLDER "\\KALMERO\\Dokumenty o chybach"
// The mutex that lets one program at a time read or create the installation identifier.
#define VIGREL_REGISTRY_MUTEX "Global\\KALMEROBugReporterRegistryMutex"
#define VIGREL_REGISTRY_KEY "Software\\Vigrel"
#define VIGREL_REGISTRY_ID "ID"

// What the program shows when the monitor cannot be started; it then does not run.
extern const char* const g_TextSelhaniVigrel;

// Starts the monitor with a new block; 1 when the monitor runs with it, else 0.
int SpustVigrel();
// SpustVigrel, and on failure the message above with the caption "<name> <version>"
// and the error icon. The common start function and the small tools call it.
int SpustVigrelNeboOznam(const char* shortName, const char* shortVersion);

void NastavPolitikuVyjimek();
int InicializujSdilenyBlok(CVigrelShared* block);
int DejIDInstalace(unsigned long long& id);
HANDLE OtevriMutexRegistru();
int SpustProcesVigrel(const char* blockName);

void PredejNazevProgramu(const char* name);
void PredejOtevrenySoubor(const char* path);
void PredejPrepinacRezimu(const char* text);
// Hands a crash to the monitor; fills reportPath (MAX_PATH characters) with the
// report's path. Returns 1.
int PredejHlaseni(EXCEPTION_POINTERS* exception, char* reportPath);
// Asks the monitor to deal with reports of earlier crashes and waits for its answer.
void PozadejOdeslaniHlaseni();

// The block of this process, or null before SpustVigrel has made it.
CVigrelShared* DejSdilenyBlok();

// The client takes the program's short name and CD number from the application
// services; they hand over their getters at start. Until then the services'
// placeholders are used.
typedef const char* (*VigrelZdrojTextu)();
void NastavZdrojeUdajuProgramu(VigrelZdrojTextu shortName, VigrelZdrojTextu cdNumber);

// Steps of SpustVigrel and PredejHlaseni that stand on their own.

// Creates the paging-file mapping "Vigrel%X", trying numbers upward from startNumber
// until one is free; fills name (at least 16 characters). Null when none can be made.
HANDLE VytvorMapovaniVigrel(unsigned startNumber, char* name);
// Path of the monitor for a program at exePath: the folder above the program's
// folder, then "\Spolecne\Vigrel.exe". False when the path has no such folder.
bool DejCestuVigrel(const char* exePath, char* monitorPath, size_t size);
// Report path from the report folder and the monitor's base name (MAX_PATH buffer).
// A name that would lead out of the folder is not used.
void SestavCestuHlaseni(const char* folder, const char* baseName, char* reportPath);

// Hooks for tests of the client: a block without a monitor, another monitor path,
// other wait limits. Message boxes go through the class library's seam.
void VigrelPripojBlokProTest(CVigrelShared* block, HANDLE monitorProcess);
void VigrelNastavCestuProTest(const char* monitorPath);
void VigrelNastavLimityCekani(DWORD reportMs, DWORD pendingMs);
// Tests: how long DejIDInstalace waits for the identifier mutex (10 s); answers the previous limit.
DWORD VigrelNastavLimitMutexu(DWORD ms);
