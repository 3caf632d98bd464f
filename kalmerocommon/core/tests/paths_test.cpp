#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>

#include <string>

#include "afxapp.h"
#include "paths_test_util.h"
#include "ptools.h"
#include "regtransfer.h"

using namespace pathstest;

namespace pathstest {

std::string FreshFolder(const char* name)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string folder = std::string(temp) + name;
    RemoveTree(folder);
    CreateDirectoryA(folder.c_str(), NULL);
    return folder;
}

void RemoveTree(const std::string& folder)
{
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            if (name == "." || name == "..")
                continue;
            std::string path = folder + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileA(path.c_str());
        } while (FindNextFileA(find, &found));
        FindClose(find);
    }
    RemoveDirectoryA(folder.c_str());
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, NULL);
    CloseHandle(file);
}

void RemoveTestKeys()
{
    std::string key = std::string("Software\\") + kRoot;
    RegDeleteTreeA(HKEY_CURRENT_USER, key.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, key.c_str());
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, key.c_str());
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, key.c_str());
}

}  // namespace pathstest

namespace {

// A box that no test expects fails the test instead of waiting for a click.
int UnexpectedBox(HWND, LPCSTR text, LPCSTR caption, UINT)
{
    ADD_FAILURE() << "unexpected message box: " << (caption ? caption : "") << ": " << (text ? text : "");
    return IDCANCEL;
}

struct NoUnexpectedBoxes : ::testing::Environment
{
    void SetUp() override { AfxSetMessageBoxHandler(UnexpectedBox); }
};

::testing::Environment* const noUnexpectedBoxes = ::testing::AddGlobalTestEnvironment(new NoUnexpectedBoxes);

// The installation's shared folder: beside the test program's folder.
std::string SharedFolder()
{
    char module[MAX_PATH];
    GetModuleFileNameA(NULL, module, MAX_PATH);
    std::string path(module);
    path = path.substr(0, path.find_last_of('\\'));
    path = path.substr(0, path.find_last_of('\\'));
    return path + "\\Spolecne";
}

std::string ReadWholeFile(const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return "<none>";
    char buffer[4096];
    DWORD got = 0;
    ReadFile(file, buffer, sizeof(buffer), &got, NULL);
    CloseHandle(file);
    return std::string(buffer, got);
}

}  // namespace

TEST(Paths, RegistryRootNameFromTheSharedFolder)
{
    CString name = "stale";
    EXPECT_TRUE(DejNazevRegistru(SharedFolder().c_str(), name));
    EXPECT_STREQ("KALMERO", name);
    EXPECT_TRUE(DejNazevRegistru((SharedFolder() + "\\").c_str(), name));
    EXPECT_STREQ("KALMERO", name);

    std::string folder = FreshFolder("kc_paths_reg");
    CreateDirectoryA((folder + "\\Registrace").c_str(), NULL);
    struct { const char* content; BOOL result; const char* name; } cases[] = {
        {"Programy\r\nMUJKOREN\r\nX\r\n", TRUE, "MUJKOREN"},
        {"Programy\nBEZCR", TRUE, "BEZCR"},
        {"Programy\r\n\r\nX\r\n", FALSE, ""},
        {"Jen jeden radek", FALSE, ""},
    };
    for (auto& c : cases) {
        WriteFileBytes(folder + "\\Registrace\\register.txt", c.content);
        name = "stale";
        EXPECT_EQ(c.result, DejNazevRegistru(folder.c_str(), name)) << c.content;
        EXPECT_STREQ(c.name, name) << c.content;
    }
    RemoveTree(folder);
    name = "stale";
    EXPECT_FALSE(DejNazevRegistru(folder.c_str(), name));
    EXPECT_STREQ("", name);
}

TEST(Paths, SharedFolderBesideTheProgramFolder)
{
    // Test programs run in <root>\tests: the shared folder is <root>\Spolecne\.
    char program[MAX_PATH] = "";
    GetModuleFileNameA(NULL, program, MAX_PATH);
    std::string cesta = program;
    cesta = cesta.substr(0, cesta.rfind('\\'));
    cesta = cesta.substr(0, cesta.rfind('\\'));
    EXPECT_EQ(cesta + "\\Spolecne\\", std::string((const char*)DejSdilenouSlozku()));
}

TEST(Paths, RootOfDriveAndSharePaths)
{
    struct { const char* path; const char* root; } cases[] = {
        {"\\\\srv\\data\\zakazky\\a.zak", "\\\\srv\\data\\"},
        {"\\\\srv\\data", "\\\\srv\\data\\"},
        {"d:\\zakazky\\a.zak", "d:\\"},
        {"C:", "C:\\"},
        {"", ""},
    };
    for (auto& c : cases) {
        char root[MAX_PATH] = "x";
        GetRootPath(root, c.path);
        EXPECT_STREQ(c.root, root) << c.path;
    }
}

TEST(Paths, ExactPathAsTheFileSystemSpellsIt)
{
    std::string folder = FreshFolder("kc_paths_Exact");
    ASSERT_TRUE(CreateDirectoryA((folder + "\\MixedCase").c_str(), NULL));
    WriteFileBytes(folder + "\\MixedCase\\Dlouhy Nazev.Zak", "x");
    std::string exact = folder + "\\MixedCase\\Dlouhy Nazev.Zak";

    std::string asked = folder + "/mixedcase\\DLOUHY NAZEV.zak";
    char out[MAX_PATH];
    int length = GetExactPath(asked.c_str(), out, sizeof(out));
    EXPECT_EQ((int)exact.size(), length);
    EXPECT_EQ(exact, out);

    // One too small: the needed size, destination untouched.
    char small[MAX_PATH];
    memset(small, 'q', sizeof(small));
    EXPECT_EQ((int)exact.size() + 1, GetExactPath(asked.c_str(), small, (int)exact.size()));
    EXPECT_EQ('q', small[0]);
    EXPECT_EQ('q', small[exact.size() - 1]);
    // Exactly big enough.
    EXPECT_EQ((int)exact.size(), GetExactPath(asked.c_str(), small, (int)exact.size() + 1));

    EXPECT_EQ(0, GetExactPath((folder + "\\chybi").c_str(), out, sizeof(out)));
    EXPECT_EQ(0, GetExactPath((folder + "\\Mixed*").c_str(), out, sizeof(out)));
    EXPECT_EQ(0, GetExactPath(NULL, out, sizeof(out)));
    RemoveTree(folder);
}

TEST(Paths, FilesAndFolders)
{
    std::string folder = FreshFolder("kc_paths_create");
    std::string deep = folder + "\\a\\b c\\d";
    EXPECT_FALSE(DirectoryExists(deep.c_str()));
    EXPECT_TRUE(CreateFolderPath(NULL, deep.c_str()));
    EXPECT_TRUE(DirectoryExists(deep.c_str()));
    EXPECT_TRUE(CreateFolderPath(NULL, (deep + "\\").c_str()));  // all there already
    EXPECT_FALSE(FileExists(deep.c_str()));

    // A file where a folder should be: the user is told which folder failed.
    WriteFileBytes(folder + "\\soubor", "x");
    EXPECT_TRUE(FileExists((folder + "\\soubor").c_str()));
    EXPECT_FALSE(DirectoryExists((folder + "\\soubor").c_str()));
    {
        // The start-up logo is closed before the box.
        static BoxRecorder* recorder;
        static size_t boxesWhenLogoClosed;
        boxesWhenLogoClosed = 99;
        BoxRecorder boxes;
        recorder = &boxes;
        StartupLogoCloser previous = SetStartupLogoCloser([] { boxesWhenLogoClosed = recorder->boxes.size(); });
        EXPECT_FALSE(CreateFolderPath(NULL, (folder + "\\soubor\\pod").c_str()));
        SetStartupLogoCloser(previous);
        EXPECT_EQ(0u, boxesWhenLogoClosed);
        ASSERT_EQ(1u, boxes.boxes.size());
        EXPECT_EQ("Chyba", boxes.boxes[0].caption);
        EXPECT_EQ(0u, boxes.boxes[0].text.find("Nepodařilo se vytvořit složku:\n" + folder + "\\soubor\n\n"))
            << boxes.boxes[0].text;
        EXPECT_EQ((UINT)(MB_OK | MB_ICONWARNING), boxes.boxes[0].type);
    }
    RemoveTree(folder);
}

TEST(Paths, LockFileTellsWhoHoldsTheJob)
{
    std::string folder = FreshFolder("kc_paths_lock");
    std::string job = folder + "\\job.zak";
    WriteFileBytes(job, "data");
    CString lockName;
    ASSERT_TRUE(GetLockFileName(job.c_str(), NULL, lockName));
    EXPECT_EQ(folder + "\\job.lock", (const char*)lockName);

    BoxRecorder boxes;
    EXPECT_FALSE(IsFileLocked(job.c_str()));  // no lock file
    HANDLE held = CreateFileLock(job.c_str());
    ASSERT_NE(held, (HANDLE)NULL);

    char computer[512], user[512];
    DWORD cs = sizeof(computer), us = sizeof(user);
    ASSERT_TRUE(GetComputerNameA(computer, &cs));
    ASSERT_TRUE(GetUserNameA(user, &us));
    std::string content = std::string("Název PC: ") + computer + "\nJméno uživatele: " + user + "\n";
    EXPECT_EQ(content, ReadWholeFile(folder + "\\job.lock"));

    // A second opener sees the holder.
    EXPECT_TRUE(IsFileLocked(job.c_str()));
    ASSERT_EQ(1u, boxes.boxes.size());
    EXPECT_EQ("Soubor:\n" + job + "\nje otevřený na:\n" + content +
                  "\nPro možnost změny v souboru musí uvedený uživatel zakázku uzavřít a zde soubor znovu načíst.",
              boxes.boxes[0].text);
    EXPECT_TRUE(boxes.boxes[0].type & MB_ICONERROR);
    // A second lock of the same job is refused while the first is held.
    EXPECT_EQ((HANDLE)NULL, CreateFileLock(job.c_str()));

    CloseHandle(held);
    EXPECT_EQ("<none>", ReadWholeFile(folder + "\\job.lock"));
    EXPECT_FALSE(IsFileLocked(job.c_str()));
    EXPECT_EQ(1u, boxes.boxes.size());

    // A lock file left behind by a program that ended without closing it holds nobody.
    WriteFileBytes(folder + "\\job.lock", "Název PC: stary\n");
    EXPECT_FALSE(IsFileLocked(job.c_str()));
    EXPECT_EQ(1u, boxes.boxes.size());

    // Another lock extension.
    HANDLE other = CreateFileLock(job.c_str(), "zamek");
    ASSERT_NE(other, (HANDLE)NULL);
    EXPECT_TRUE(IsFileLocked(job.c_str(), "zamek"));
    CloseHandle(other);
    RemoveTree(folder);
}

// The other program of the next test: this test program started again with only this test,
// told by its environment which job to lock and which events to use.
TEST(LockHolder, ChildProgram_HoldsTheLockUntilReleased)
{
    char job[MAX_PATH], ready[64], release[64];
    ASSERT_TRUE(GetEnvironmentVariableA("KC_LOCK_JOB", job, sizeof(job)));
    ASSERT_TRUE(GetEnvironmentVariableA("KC_LOCK_READY", ready, sizeof(ready)));
    ASSERT_TRUE(GetEnvironmentVariableA("KC_LOCK_RELEASE", release, sizeof(release)));
    HANDLE readyEvent = OpenEventA(EVENT_MODIFY_STATE, FALSE, ready);
    HANDLE releaseEvent = OpenEventA(SYNCHRONIZE, FALSE, release);
    ASSERT_TRUE(readyEvent && releaseEvent);
    HANDLE lock = CreateFileLock(job);
    ASSERT_NE(lock, (HANDLE)NULL);
    SetEvent(readyEvent);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(releaseEvent, 60000));
    CloseHandle(lock);
    CloseHandle(readyEvent);
    CloseHandle(releaseEvent);
}

TEST(Paths, LockHeldByAnotherProgram)
{
    std::string folder = FreshFolder("kc_paths_lock2");
    std::string job = folder + "\\Dum 12.zak";
    WriteFileBytes(job, "data");
    std::string suffix = std::to_string(GetCurrentProcessId());
    std::string ready = "kc_lock_ready_" + suffix, release = "kc_lock_release_" + suffix;
    HANDLE readyEvent = CreateEventA(NULL, TRUE, FALSE, ready.c_str());
    HANDLE releaseEvent = CreateEventA(NULL, TRUE, FALSE, release.c_str());
    SetEnvironmentVariableA("KC_LOCK_JOB", job.c_str());
    SetEnvironmentVariableA("KC_LOCK_READY", ready.c_str());
    SetEnvironmentVariableA("KC_LOCK_RELEASE", release.c_str());

    char self[MAX_PATH];
    GetModuleFileNameA(NULL, self, MAX_PATH);
    std::string command = std::string("\"") + self +
                          "\" --gtest_filter=LockHolder.ChildProgram_HoldsTheLockUntilReleased";
    STARTUPINFOA si = {sizeof(si)};
    PROCESS_INFORMATION pi;
    ASSERT_TRUE(CreateProcessA(NULL, &command[0], NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi));
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(readyEvent, 60000));

    char computer[512], user[512];
    DWORD cs = sizeof(computer), us = sizeof(user);
    GetComputerNameA(computer, &cs);
    GetUserNameA(user, &us);
    {
        BoxRecorder boxes;
        EXPECT_TRUE(IsFileLocked(job.c_str()));
        ASSERT_EQ(1u, boxes.boxes.size());
        EXPECT_NE(std::string::npos,
                  boxes.boxes[0].text.find(std::string("Název PC: ") + computer + "\nJméno uživatele: " + user + "\n"))
            << boxes.boxes[0].text;
    }
    SetEvent(releaseEvent);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(pi.hProcess, 60000));
    DWORD exitCode = 1;
    GetExitCodeProcess(pi.hProcess, &exitCode);
    EXPECT_EQ(0u, exitCode);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((folder + "\\Dum 12.lock").c_str()));
    EXPECT_FALSE(IsFileLocked(job.c_str()));
    CloseHandle(readyEvent);
    CloseHandle(releaseEvent);
    RemoveTree(folder);
}

TEST(Paths, LockFileNameUsesOnlyTheDotOfTheFileName)
{
    // A '.' in a folder name must not turn the lock into another file's name.
    std::string folder = FreshFolder("kc_paths_dot");
    CreateDirectoryA((folder + "\\a.b").c_str(), NULL);
    WriteFileBytes(folder + "\\a.lock", "cizi soubor");
    std::string job = folder + "\\a.b\\job";
    CString lockName;
    EXPECT_FALSE(GetLockFileName(job.c_str(), NULL, lockName));
    HANDLE wrong = CreateFileLock(job.c_str());
    EXPECT_EQ((HANDLE)NULL, wrong);
    if (wrong)
        CloseHandle(wrong);
    EXPECT_FALSE(IsFileLocked(job.c_str()));
    EXPECT_EQ("cizi soubor", ReadWholeFile(folder + "\\a.lock"));

    ASSERT_TRUE(GetLockFileName((folder + "\\a.b\\job.v2.zak").c_str(), NULL, lockName));
    EXPECT_EQ(folder + "\\a.b\\job.v2.lock", (const char*)lockName);
    RemoveTree(folder);
}

namespace {

std::string ReadUserValue(const char* subKey, const char* name)
{
    CString value;
    if (!RegTransferCString(1, kRoot, subKey, "", name, &value))
        return "<none>";
    return (const char*)value;
}

}  // namespace

TEST(Paths, DocumentFoldersWhenTheDocumentsFolderIsKnown)
{
    RemoveTestKeys();
    std::string docs = FreshFolder("kc_paths_docs");
    CString stored = docs.c_str();
    ASSERT_TRUE(RegTransferCString(0, kRoot, "Path", "", "DOCUMENTS", &stored));

    const structRegDirName dirs[] = {
        {"Zakazky", "Adresare", "Zakazky"},
        {"Export\\PDF", NULL, NULL},
        {NULL, NULL, NULL},
    };
    BoxRecorder boxes;
    EXPECT_TRUE(VytvoritAdresareProDokumenty(NULL, kRoot, "ZORVA", dirs));
    EXPECT_TRUE(DirectoryExists((docs + "\\Zakazky").c_str()));
    EXPECT_TRUE(DirectoryExists((docs + "\\Export\\PDF").c_str()));
    EXPECT_EQ(docs + "\\Zakazky", ReadUserValue("ZORVA\\Adresare", "Zakazky"));
    EXPECT_TRUE(boxes.boxes.empty());

    // A folder the user chose earlier is kept and made again when it is missing.
    std::string own = docs + "\\Jinde\\Moje zakazky";
    CString ownValue = own.c_str();
    ASSERT_TRUE(RegTransferCString(0, kRoot, "ZORVA", "Adresare", "Zakazky", &ownValue));
    EXPECT_TRUE(VytvoritAdresareProDokumenty(NULL, kRoot, "ZORVA", dirs));
    EXPECT_TRUE(DirectoryExists(own.c_str()));
    EXPECT_EQ(own, ReadUserValue("ZORVA\\Adresare", "Zakazky"));

    EXPECT_FALSE(VytvoritAdresareProDokumenty(NULL, "", "ZORVA", dirs));
    EXPECT_FALSE(VytvoritAdresareProDokumenty(NULL, kRoot, "ZORVA", NULL));
    RemoveTree(docs);
    RemoveTestKeys();
}

TEST(Paths, FirstRunProposesTheDocumentsFolder)
{
    RemoveTestKeys();
    char personal[MAX_PATH];
    ASSERT_TRUE(SHGetSpecialFolderPathA(NULL, personal, CSIDL_PERSONAL, FALSE));
    std::string proposal = std::string(personal) + "\\" + kRoot;
    RemoveTree(proposal);

    const structRegDirName dirs[] = {{"Zakazky", NULL, NULL}, {NULL, NULL, NULL}};
    BoxRecorder boxes;
    boxes.answers = {IDYES};
    EXPECT_TRUE(VytvoritAdresareProDokumenty(NULL, kRoot, "ZORVA", dirs));
    ASSERT_EQ(1u, boxes.boxes.size());
    EXPECT_EQ("Programy KALMERO", boxes.boxes[0].caption);
    EXPECT_EQ((UINT)(MB_YESNO | MB_ICONQUESTION), boxes.boxes[0].type);
    EXPECT_EQ(0u, boxes.boxes[0].text.find("Toto je první spuštění programů KALMERO z tohoto uživatelského účtu.\n\n"));
    EXPECT_EQ(proposal, ReadUserValue("Path", "DOCUMENTS"));
    EXPECT_TRUE(DirectoryExists((proposal + "\\Zakazky").c_str()));

    // The next run asks nothing.
    EXPECT_TRUE(VytvoritAdresareProDokumenty(NULL, kRoot, "ZORVA", dirs));
    EXPECT_EQ(1u, boxes.boxes.size());
    RemoveTree(proposal);
    RemoveTestKeys();
}

TEST(Paths, HelpFileFromTheRegistryOrTheSharedFolder)
{
    RemoveTestKeys();
    CWinApp app("TEST");
    app.SetRegistryKey(kRoot);
    BoxRecorder boxes;
    char path[MAX_PATH];

    // No folder in the registry: the shared folder's Help, and the file is missing.
    EXPECT_FALSE(GetHelpPath(NULL, "Zorva", path, sizeof(path)));
    std::string expected = SharedFolder();
    expected = expected.substr(0, expected.find_last_of('\\')) + "\\spolecne\\Help\\Zorva.CHM";
    EXPECT_STREQ(expected.c_str(), path);
    ASSERT_EQ(1u, boxes.boxes.size());
    EXPECT_EQ("Soubor s nápovědou\n" + expected + "\nnebyl nalezen.", boxes.boxes[0].text);
    EXPECT_EQ("Chyba", boxes.boxes[0].caption);

    // The local machine names the help folder.
    std::string folder = FreshFolder("kc_paths_help");
    WriteFileBytes(folder + "\\Zorva.chm", "x");
    HKEY key;
    std::string sub = std::string("Software\\") + kRoot + "\\Common\\Path";
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, sub.c_str(), 0, NULL, 0, KEY_WRITE, NULL, &key, NULL));
    RegSetValueExA(key, "HELP", 0, REG_SZ, (const BYTE*)folder.c_str(), (DWORD)folder.size() + 1);
    RegCloseKey(key);
    EXPECT_TRUE(GetHelpPath(NULL, "Zorva", path, sizeof(path)));
    EXPECT_EQ(folder + "\\Zorva.chm", path);
    // A destination too small for the folder from the registry: not used.
    char tiny[8] = "keep";
    EXPECT_FALSE(GetHelpPath(NULL, "Zorva", tiny, sizeof(tiny)));
    EXPECT_EQ(1u, boxes.boxes.size());
    RemoveTree(folder);
    RemoveTestKeys();
}

TEST(Paths, SystemInformation)
{
    char version[25] = "0.0.0";
    EXPECT_TRUE(GetModuleVersion(NULL, version, sizeof(version)));
    EXPECT_STREQ("2.31.4", version);
    VS_FIXEDFILEINFO info;
    ASSERT_TRUE(GetVersionResource(GetModuleHandleA(NULL), &info));
    EXPECT_EQ(0x00090002u, info.dwProductVersionMS);

    // A module without a version resource leaves the preset text.
    HMODULE classlib = GetModuleHandleA("classlib.dll");
    ASSERT_NE(classlib, (HMODULE)NULL);
    strcpy(version, "0.0.0");
    EXPECT_FALSE(GetModuleVersion(classlib, version, sizeof(version)));
    EXPECT_STREQ("0.0.0", version);

    DWORD major = 0, minor = 0;
    EXPECT_EQ(S_OK, GetComCtlVersion(&major, &minor));
    EXPECT_GE(major, 5u);

    UINT lines = 0;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
    EXPECT_EQ(lines, GetMouseWheelScrollLines());
    EXPECT_EQ(lines, GetMouseWheelScrollLines());
}

// Started again by the next test with the simple mail interface switched off, as on a
// system without a mail client.
TEST(MailAbsent, ChildProgram_SendingFailsCleanly)
{
    HMODULE mapi = LoadLibraryA("MAPI32.DLL");
    if (mapi)
        FreeLibrary(mapi);
    ASSERT_EQ((HMODULE)NULL, mapi) << "the mail interface should be absent here";
    char self[MAX_PATH];
    GetModuleFileNameA(NULL, self, MAX_PATH);
    EXPECT_FALSE(SendFileByMail(GetDesktopWindow(), self, "Vypocet"));
}

TEST(Paths, MailWithoutMailInterfaceFailsCleanly)
{
    // A copy of this program under its own name, for which the mail interface is switched
    // off in the test prefix's per-program library settings.
    char self[MAX_PATH];
    GetModuleFileNameA(NULL, self, MAX_PATH);
    std::string copy = std::string(self);
    copy = copy.substr(0, copy.find_last_of('\\')) + "\\kc_paths_nomail.exe";
    ASSERT_TRUE(CopyFileA(self, copy.c_str(), FALSE));
    const char* appKey = "Software\\Wine\\AppDefaults\\kc_paths_nomail.exe\\DllOverrides";
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, appKey, 0, NULL, 0, KEY_WRITE, NULL, &key, NULL));
    RegSetValueExA(key, "mapi32", 0, REG_SZ, (const BYTE*)"", 1);
    RegCloseKey(key);

    std::string command = "\"" + copy + "\" --gtest_filter=MailAbsent.ChildProgram_SendingFailsCleanly";
    STARTUPINFOA si = {sizeof(si)};
    PROCESS_INFORMATION pi;
    BOOL started = CreateProcessA(NULL, &command[0], NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi);
    DWORD exitCode = 1;
    if (started) {
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(pi.hProcess, 60000));
        GetExitCodeProcess(pi.hProcess, &exitCode);
        CloseHandle(pi.hProcess);
        CloseHandle(pi.hThread);
    }
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\kc_paths_nomail.exe");
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\kc_paths_nomail.exe");
    DeleteFileA(copy.c_str());
    ASSERT_TRUE(started);
    EXPECT_EQ(0u, exitCode);
}

TEST(Paths, MailWithoutFileOrWindowIsRefused)
{
    EXPECT_FALSE(SendFileByMail(NULL, "C:\\a.pdf", "Vypocet"));
    EXPECT_FALSE(SendFileByMail(GetDesktopWindow(), "", "Vypocet"));
    EXPECT_FALSE(SendFileByMail(GetDesktopWindow(), NULL, "Vypocet"));
}
