// The program's side of the error monitor: block, identifier, names and paths, waits.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <string>
#include <thread>
#include <vector>

#include "VigrelShared.h"
#include "afxseams.h"
#include "tracecapture.h"

namespace {

const char* TestName() { return "ZORVAVKR"; }
const char* TestCD() { return "31.2"; }

void SmazKlicVigrel()
{
    RegDeleteKeyA(HKEY_CURRENT_USER, VIGREL_REGISTRY_KEY);
}

bool CtiID(DWORD& type, unsigned long long& value)
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, VIGREL_REGISTRY_KEY, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    DWORD size = sizeof(value);
    value = 0;
    LONG r = RegQueryValueExA(key, VIGREL_REGISTRY_ID, nullptr, &type, (BYTE*)&value, &size);
    RegCloseKey(key);
    return r == ERROR_SUCCESS;
}

template <typename T>
T At(const void* block, size_t offset)
{
    T value;
    memcpy(&value, (const BYTE*)block + offset, sizeof(T));
    return value;
}

}  // namespace

TEST(VigrelClient, BlockIsFilledAtTheOffsetsTheMonitorReads)
{
    NastavZdrojeUdajuProgramu(TestName, TestCD);
    CVigrelShared block;
    memset(&block, 0xCD, sizeof(block));
    ASSERT_EQ(1, InicializujSdilenyBlok(&block));
    const void* raw = &block;

    EXPECT_EQ(5u, At<DWORD>(raw, 0));
    EXPECT_EQ(GetCurrentProcessId(), At<DWORD>(raw, 8));
    EXPECT_EQ(0u, At<DWORD>(raw, 12));
    // The process handle is ours, and every handle is inheritable for the monitor.
    HANDLE process = At<HANDLE>(raw, 4);
    EXPECT_EQ(GetCurrentProcessId(), GetProcessId(process));
    for (size_t offset : {4u, 16u, 20u, 24u}) {
        DWORD flags = 0;
        ASSERT_TRUE(GetHandleInformation(At<HANDLE>(raw, offset), &flags)) << offset;
        EXPECT_TRUE(flags & HANDLE_FLAG_INHERIT) << offset;
    }
    // Manual-reset events, not set.
    for (size_t offset : {16u, 20u, 24u}) {
        HANDLE event = At<HANDLE>(raw, offset);
        EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(event, 0)) << offset;
        SetEvent(event);
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(event, 0));
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(event, 0)) << "manual reset " << offset;
        ResetEvent(event);
    }
    EXPECT_STREQ("ZORVAVKR", (const char*)raw + 28);
    EXPECT_STREQ("", (const char*)raw + 78);
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    EXPECT_STREQ(exe, (const char*)raw + 338);
    EXPECT_STREQ("", (const char*)raw + 598);
    char local[MAX_PATH];
    ASSERT_TRUE(SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, local)));
    EXPECT_EQ(std::string(local) + "\\KALMERO\\Dokumenty o chybach", (const char*)raw + 858);
    EXPECT_STREQ("ZORVAVKR-CD31.2", (const char*)raw + 1118);
    EXPECT_STREQ("", (const char*)raw + 1378);
    EXPECT_EQ(0u, At<WORD>(raw, 1638));
    EXPECT_EQ(0ull, At<unsigned long long>(raw, 1640));
    NastavZdrojeUdajuProgramu(nullptr, nullptr);
}

TEST(VigrelClient, SettersWriteIntoTheBlockOnlyWhenItExists)
{
    VigrelPripojBlokProTest(nullptr, nullptr);
    PredejNazevProgramu("X");  // no block yet: nothing happens
    PredejOtevrenySoubor("C:\\a.zor");

    CVigrelShared block = {};
    VigrelPripojBlokProTest(&block, nullptr);
    std::string longPath(300, 'p');
    PredejNazevProgramu(std::string(60, 'N').c_str());
    PredejOtevrenySoubor(longPath.c_str());
    PredejPrepinacRezimu("-rG");
    EXPECT_EQ(std::string(49, 'N'), block.KratkyNazev);
    EXPECT_EQ(std::string(49, 'N') + "-CD!CisloCD!", block.NazevACisloCD);
    EXPECT_EQ(std::string(259, 'p'), block.OtevrenySoubor);
    EXPECT_STREQ("-rG", block.PrepinacRezimu);
    PredejOtevrenySoubor(nullptr);
    EXPECT_STREQ("", block.OtevrenySoubor);
    VigrelPripojBlokProTest(nullptr, nullptr);
}

TEST(VigrelClient, IdentifierIsMadeOnceAsQwordAndReused)
{
    SmazKlicVigrel();
    unsigned long long first = 0, second = 0;
    EXPECT_EQ(1, DejIDInstalace(first));
    EXPECT_NE(0ull, first);
    DWORD type = 0;
    unsigned long long stored = 0;
    ASSERT_TRUE(CtiID(type, stored));
    EXPECT_EQ((DWORD)REG_QWORD, type);
    EXPECT_EQ(first, stored);

    EXPECT_EQ(1, DejIDInstalace(second));
    EXPECT_EQ(first, second);
}

TEST(VigrelClient, IdentifierOfAnotherTypeIsReplaced)
{
    SmazKlicVigrel();
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, VIGREL_REGISTRY_KEY, 0, nullptr, 0, KEY_WRITE,
                                             nullptr, &key, nullptr));
    RegSetValueExA(key, VIGREL_REGISTRY_ID, 0, REG_SZ, (const BYTE*)"12345678", 9);
    RegCloseKey(key);

    unsigned long long id = 0;
    DejIDInstalace(id);
    EXPECT_NE(0ull, id);
    DWORD type = 0;
    unsigned long long stored = 0;
    ASSERT_TRUE(CtiID(type, stored));
    EXPECT_EQ((DWORD)REG_QWORD, type);
    EXPECT_EQ(id, stored);
}

TEST(VigrelClient, ProgramsStartingTogetherAgreeOnOneIdentifier)
{
    SmazKlicVigrel();
    std::vector<unsigned long long> ids(6);
    std::vector<std::thread> threads;
    for (auto& id : ids)
        threads.emplace_back([&id] { DejIDInstalace(id); });
    for (auto& t : threads)
        t.join();
    EXPECT_NE(0ull, ids[0]);
    for (auto id : ids)
        EXPECT_EQ(ids[0], id);
}

TEST(VigrelClient, IdentifierStaysZeroWhenTheMutexIsHeldTooLong)
{
    HANDLE held = OtevriMutexRegistru();
    ASSERT_NE(nullptr, held);
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(held, 0));
    unsigned long long id = 42;
    // The program waits 10 s; the test gives up after half a second.
    const DWORD limit = VigrelNastavLimitMutexu(500);
    EXPECT_EQ(10000u, limit);
    const DWORD zacatek = GetTickCount();
    std::thread other([&id] { EXPECT_EQ(1, DejIDInstalace(id)); });
    other.join();
    EXPECT_GE(GetTickCount() - zacatek, 400u);
    VigrelNastavLimitMutexu(limit);
    EXPECT_EQ(0ull, id);
    ReleaseMutex(held);
    CloseHandle(held);
}

TEST(VigrelClient, TwoBlocksFromOneStartNumberGetTwoNames)
{
    unsigned start = 0xFF0 + (GetCurrentProcessId() & 0xF);
    char first[32], second[32], expected[32];
    HANDLE a = VytvorMapovaniVigrel(start, first);
    HANDLE b = VytvorMapovaniVigrel(start, second);
    ASSERT_TRUE(a && b);
    sprintf(expected, "Vigrel%X", start);
    EXPECT_STREQ(expected, first);
    sprintf(expected, "Vigrel%X", start + 1);
    EXPECT_STREQ(expected, second);
    CloseHandle(a);
    CloseHandle(b);
}

TEST(VigrelClient, MonitorPathIsInTheSharedFolderBesideTheProgramsFolder)
{
    struct { const char* exe; const char* monitor; } cases[] = {
        {"C:\\KALMERO\\Zorva\\Zorva.exe", "C:\\KALMERO\\Spolecne\\Vigrel.exe"},
        {"C:\\Program Files\\KALMERO\\Spolecne\\Wendor.exe", "C:\\Program Files\\KALMERO\\Spolecne\\Vigrel.exe"},
        {"C:\\Zorva.exe", nullptr},
        {"Zorva.exe", nullptr},
    };
    for (auto& c : cases) {
        char path[MAX_PATH] = "";
        bool ok = DejCestuVigrel(c.exe, path, sizeof(path));
        EXPECT_EQ(c.monitor != nullptr, ok) << c.exe;
        if (c.monitor) {
            EXPECT_STREQ(c.monitor, path) << c.exe;
        }
    }
}

TEST(VigrelClient, ReportPathFromTheMonitorsName)
{
    std::string longName(250, 'L');
    struct { const char* folder; const char* name; std::string path; } cases[] = {
        {"C:\\R", "ZORVA_1", "C:\\R\\ZORVA_1.TXT"},
        {"C:\\R\\", "ZORVA_1", "C:\\R\\ZORVA_1.TXT"},
        {"C:\\R", "\\ZORVA_1", "C:\\R\\ZORVA_1.TXT"},
        {"C:\\R", "", "C:\\R.TXT"},
        // Names that would lead out of the report folder are not used.
        {"C:\\R", "..\\..\\Windows\\X", "C:\\R.TXT"},
        {"C:\\R", "A/B", "C:\\R.TXT"},
        {"C:\\R", "D:X", "C:\\R.TXT"},
        {"C:\\R", "..", "C:\\R.TXT"},
        // A path that would not fit keeps the folder alone.
        {"C:\\Reports", longName.c_str(), "C:\\Reports.TXT"},
    };
    for (auto& c : cases) {
        char path[MAX_PATH];
        SestavCestuHlaseni(c.folder, c.name, path);
        EXPECT_EQ(c.path, path) << c.name;
    }
}

TEST(VigrelClient, ReportRequestWaitsForTheAnswerAndReadsTheName)
{
    NastavZdrojeUdajuProgramu(TestName, TestCD);
    CVigrelShared block;
    ASSERT_EQ(1, InicializujSdilenyBlok(&block));
    VigrelPripojBlokProTest(&block, nullptr);

    // A stand-in monitor: names the report only when asked, then answers.
    std::thread monitor([&block] {
        WaitForSingleObject(block.hUdalostPozadavek, 10000);
        strcpy(block.NazevHlaseni, "ZORVAVKR_20261217_120000");
        SetEvent(block.hUdalostOdpoved);
    });
    EXCEPTION_RECORD record = {};
    record.ExceptionCode = EXCEPTION_ACCESS_VIOLATION;
    CONTEXT context = {};
    context.Eip = 0x12345678;
    EXCEPTION_POINTERS pointers = {&record, &context};
    char path[MAX_PATH];
    EXPECT_EQ(1, PredejHlaseni(&pointers, path));
    monitor.join();

    EXPECT_EQ(std::string(block.AdresarHlaseni) + "\\ZORVAVKR_20261217_120000.TXT", path);
    EXPECT_EQ(GetCurrentThreadId(), block.IdVlaknaVyjimky);
    EXPECT_EQ((DWORD)EXCEPTION_ACCESS_VIOLATION, block.Vyjimka.ExceptionCode);
    EXPECT_EQ(0x12345678u, block.Kontext.Eip);
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(block.hUdalostOdpoved, 0)) << "answer is reset after the wait";
    VigrelPripojBlokProTest(nullptr, nullptr);
    NastavZdrojeUdajuProgramu(nullptr, nullptr);
}

TEST(VigrelClient, MonitorThatNeverAnswersDoesNotHangTheProgram)
{
    CVigrelShared block;
    ASSERT_EQ(1, InicializujSdilenyBlok(&block));
    // A monitor process that is alive but never answers: a suspended copy of ourselves.
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    STARTUPINFOA si = {sizeof(si)};
    PROCESS_INFORMATION pi = {};
    char cmd[] = "silent";
    ASSERT_TRUE(CreateProcessA(exe, cmd, nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr, &si, &pi));
    VigrelPripojBlokProTest(&block, pi.hProcess);
    VigrelNastavLimityCekani(300, 300);
    tracecapture::Take();

    DWORD start = GetTickCount();
    char path[MAX_PATH];
    EXPECT_EQ(1, PredejHlaseni(nullptr, path));
    PozadejOdeslaniHlaseni();
    EXPECT_LT(GetTickCount() - start, 5000u);
    EXPECT_EQ(std::string(block.AdresarHlaseni) + ".TXT", path);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(block.hUdalostHlaseni, 0)) << "the request was made";
    EXPECT_NE(std::string::npos,
              tracecapture::Take().find("Vigrel neodpovedel na zadost o vyrizeni hlaseni do 300 ms"));

    // A monitor that has ended releases the wait at once, whatever the limit.
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, 5000);
    VigrelNastavLimityCekani(60000, 60000);
    start = GetTickCount();
    PozadejOdeslaniHlaseni();
    EXPECT_LT(GetTickCount() - start, 5000u);
    EXPECT_EQ("", tracecapture::Take());

    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    VigrelPripojBlokProTest(nullptr, nullptr);
}

namespace {
std::vector<std::string> g_Boxes;
UINT g_BoxType = 0;
int RecordBox(HWND, LPCSTR text, LPCSTR caption, UINT type)
{
    g_Boxes.push_back(std::string(caption) + "|" + text);
    g_BoxType = type;
    return IDOK;
}
}  // namespace

TEST(VigrelClient, MissingMonitorStopsTheProgramWithItsMessage)
{
    AfxMessageBoxHandlerScope scope(RecordBox);
    g_Boxes.clear();
    VigrelNastavCestuProTest("C:\\neni\\Spolecne\\Vigrel.exe");
    EXPECT_EQ(0, SpustVigrelNeboOznam("ZORVAVKR", "31.2.0"));
    VigrelNastavCestuProTest(nullptr);
    ASSERT_EQ(1u, g_Boxes.size());
    EXPECT_EQ("ZORVAVKR 31.2.0|Selhala inicializace programu Vigrel.exe, který slouží pro hlášení chyb v "
              "programech KALMERO. Přeinstalujte prosím programy KALMERO.",
              g_Boxes[0]);
    EXPECT_EQ((UINT)MB_ICONERROR, g_BoxType & MB_ICONMASK);
    VigrelPripojBlokProTest(nullptr, nullptr);
}
