// Vigrel.exe: started by every program of the suite with the name of its shared block.
#include <windows.h>
#include <stdlib.h>
#include <string.h>

#include "VigrelMonitor.h"
#include "afxseams.h"

namespace {

const char* const TextBezArgumentu =
    "Program Vigrel.exe slouží pro hlášení chyb v programech KALMERO. "
    "Spouštějí jej programy KALMERO samy, není určen ke spuštění uživatelem.";

// Copy of a text field written by another process: never read past its end.
std::string Pole(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

}  // namespace

CVigrelMonitor::CVigrelMonitor(CVigrelShared* block)
    : m_Blok(block), m_Adresar(Pole(block->AdresarHlaseni, sizeof(block->AdresarHlaseni)))
{
}

int CVigrelMonitor::Run()
{
    HANDLE handles[3] = {m_Blok->hProces, m_Blok->hUdalostPozadavek, m_Blok->hUdalostHlaseni};
    for (;;) {
        DWORD wait = WaitForMultipleObjects(3, handles, FALSE, INFINITE);
        if (wait == WAIT_OBJECT_0 + 1) {
            ZpracujPozadavek();
            // The program writes its text report and ends; its report goes with the others.
            WaitForSingleObject(m_Blok->hProces, 10000);
            VyridHlaseni();
            return 0;
        }
        if (wait == WAIT_OBJECT_0 + 2) {
            VyridHlaseni();
            ResetEvent(m_Blok->hUdalostHlaseni);
            SetEvent(m_Blok->hUdalostOdpoved);
            continue;
        }
        // The program has ended (or its handles are no longer usable).
        VyridHlaseni();
        return 0;
    }
}

void CVigrelMonitor::ZpracujPozadavek()
{
    ResetEvent(m_Blok->hUdalostPozadavek);
    std::string name;
    if (!m_Adresar.empty() && VytvorAdresar(m_Adresar)) {
        char shortName[sizeof(m_Blok->KratkyNazev) + 1];
        lstrcpynA(shortName, m_Blok->KratkyNazev, sizeof(m_Blok->KratkyNazev));
        HANDLE dump = INVALID_HANDLE_VALUE;
        name = RezervujNazevHlaseni(m_Adresar, shortName, &dump);
        if (!name.empty()) {
            ZapisVypis(dump, *m_Blok);
            CloseHandle(dump);
        }
    }
    // The program reads the name as soon as the answer event is set.
    lstrcpynA(m_Blok->NazevHlaseni, name.c_str(), sizeof(m_Blok->NazevHlaseni));
    MemoryBarrier();
    SetEvent(m_Blok->hUdalostOdpoved);
}

void CVigrelMonitor::VyridHlaseni()
{
    // Reports of earlier crashes stay in the report folder: sending them to the maker
    // is not part of this monitor.
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const char* blockName = __argc > 1 ? __argv[1] : "";
    if (!blockName[0]) {
        AfxShowMessageBox(nullptr, TextBezArgumentu, "Vigrel", MB_OK | MB_ICONWARNING);
        return 1;
    }
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, blockName);
    if (!mapping)
        return 1;
    auto* block = static_cast<CVigrelShared*>(MapViewOfFile(mapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0,
                                                            VIGREL_SHARED_SIZE));
    // A block of another format belongs to a program this monitor does not understand.
    if (!block || block->Verze != VIGREL_SHARED_VERSION)
        return 1;
    CVigrelMonitor monitor(block);
    return monitor.Run();
}
