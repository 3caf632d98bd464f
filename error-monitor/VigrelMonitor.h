// The error-report monitor: watches one program through the block it shares with it,
// writes a dump and names the report when the program crashes, and sends the reports
// of earlier crashes to the maker's server.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

#include "VigrelShared.h"

class CVigrelMonitor
{
public:
    explicit CVigrelMonitor(CVigrelShared* block);

    // Waits for the program's end, a report request or a pending-reports request;
    // returns the monitor's exit code.
    int Run();

    // A report request: dump, base name into the block, then the answer event.
    void ZpracujPozadavek();
    // Sends every report of earlier crashes in the report folder when a server is set.
    void VyridHlaseni();

private:
    CVigrelShared* m_Blok;
    std::string m_Adresar;
};

// Report files and names.

// Makes the folder and every missing folder above it.
bool VytvorAdresar(const std::string& folder);
// Reserves a new upper-case base name, unique in the folder, by creating
// <folder>\<name>.DMP; returns the name and the open dump file (or "" on failure).
std::string RezervujNazevHlaseni(const std::string& folder, const char* shortName, HANDLE* dumpFile);
// Writes the program's minidump into the open file.
bool ZapisVypis(HANDLE file, const CVigrelShared& block);
// Base names of the reports waiting in the folder (text reports and dumps).
std::vector<std::string> NajdiHlaseni(const std::string& folder);

