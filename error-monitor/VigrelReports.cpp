// Report names, dumps and the reports waiting in the report folder.
#include <windows.h>
#include <dbghelp.h>
#include <stdio.h>

#include <algorithm>
#include <set>

#include "VigrelMonitor.h"

bool VytvorAdresar(const std::string& folder)
{
    DWORD attributes = GetFileAttributesA(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    size_t slash = folder.find_last_of('\\');
    if (slash != std::string::npos && slash > 0 && folder[slash - 1] != ':')
        VytvorAdresar(folder.substr(0, slash));
    return CreateDirectoryA(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

namespace {

// Only letters, digits and '_' go into a file name, whatever the block holds.
std::string Upravene(const char* shortName)
{
    std::string out;
    for (const char* p = shortName; *p && out.size() < 49; ++p) {
        char c = *p;
        if (c >= 'a' && c <= 'z')
            c = c - 'a' + 'A';
        out += ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) ? c : '_';
    }
    return out.empty() ? "PROGRAM" : out;
}

bool NazevObsazen(const std::string& folder, const std::string& name)
{
    WIN32_FIND_DATAA fd;
    HANDLE find = FindFirstFileA((folder + "\\" + name + ".*").c_str(), &fd);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    FindClose(find);
    return true;
}

}  // namespace

std::string RezervujNazevHlaseni(const std::string& folder, const char* shortName, HANDLE* dumpFile)
{
    SYSTEMTIME t;
    GetLocalTime(&t);
    char stem[100];
    snprintf(stem, sizeof(stem), "%s_%04u%02u%02u_%02u%02u%02u", Upravene(shortName).c_str(), t.wYear, t.wMonth,
             t.wDay, t.wHour, t.wMinute, t.wSecond);
    for (int i = 1; i < 1000; ++i) {
        std::string name = stem;
        if (i > 1)
            name += "_" + std::to_string(i);
        if (NazevObsazen(folder, name))
            continue;
        // Creating the dump file is what claims the name against a second monitor.
        HANDLE file = CreateFileA((folder + "\\" + name + ".DMP").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            *dumpFile = file;
            return name;
        }
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS)
            return "";
    }
    return "";
}

bool ZapisVypis(HANDLE file, const CVigrelShared& block)
{
    // The records are copies in the block, not in the program's memory.
    EXCEPTION_RECORD record = block.Vyjimka;
    CONTEXT context = block.Kontext;
    EXCEPTION_POINTERS pointers = {&record, &context};
    MINIDUMP_EXCEPTION_INFORMATION info = {block.IdVlaknaVyjimky, &pointers, FALSE};
    // The dump needs the debug-help library to know the process; without walking its
    // modules first, which some systems cannot do for another process.
    bool symbols = SymInitialize(block.hProces, nullptr, FALSE) != FALSE;
    bool ok = MiniDumpWriteDump(block.hProces, block.IdProcesu, file, MiniDumpNormal,
                                block.IdVlaknaVyjimky ? &info : nullptr, nullptr, nullptr) != FALSE;
    if (symbols)
        SymCleanup(block.hProces);
    return ok;
}

std::vector<std::string> NajdiHlaseni(const std::string& folder)
{
    std::set<std::string> names;
    for (const char* pattern : {"\\*.TXT", "\\*.DMP"}) {
        WIN32_FIND_DATAA fd;
        HANDLE find = FindFirstFileA((folder + pattern).c_str(), &fd);
        if (find == INVALID_HANDLE_VALUE)
            continue;
        do {
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                continue;
            std::string name = fd.cFileName;
            size_t dot = name.find_last_of('.');
            if (dot != std::string::npos && dot > 0)
                names.insert(name.substr(0, dot));
        } while (FindNextFileA(find, &fd));
        FindClose(find);
    }
    return std::vector<std::string>(names.begin(), names.end());
}
