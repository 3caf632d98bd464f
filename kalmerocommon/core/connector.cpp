#include "connector.h"

#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "KalmeroApp.h"
#include "afxseams.h"
#include "trace.h"

namespace {
CConnector* g_ProgramConnector = nullptr;

void ConnectorFailure(const char* text)
{
    AfxShowMessageBox(nullptr, text, nullptr, MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
    ExitProcess((UINT)-1);
}
}  // namespace

CConnector::CConnector() : Mapping(nullptr), Shared(nullptr)
{
    snprintf(Name, sizeof(Name), KALMERO_CONNECTOR_NAME, (int)GetCurrentProcessId());
    CreateShared();
    g_ProgramConnector = this;
}

CConnector::~CConnector()
{
    if (g_ProgramConnector == this) g_ProgramConnector = nullptr;
    if (Shared) UnmapViewOfFile(Shared);
    if (Mapping) CloseHandle(Mapping);
    Shared = nullptr;
    Mapping = nullptr;
}

int CConnector::CreateShared()
{
    TRACE_INFO("CConnector vytváří sdílené objekty...");
    Mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE | SEC_COMMIT, 0, sizeof(CConnectorShared), Name);
    if (!Mapping) ConnectorFailure("CConnector - chyba při volání CreateFileMapping.\n\nKontaktujte nás prosím.");
    Shared = static_cast<CConnectorShared*>(MapViewOfFile(Mapping, FILE_MAP_WRITE, 0, 0, sizeof(CConnectorShared)));
    if (!Shared) ConnectorFailure("CConnector - chyba při volání MapViewOfFile.\n\nKontaktujte nás prosím.");
    Shared->Version = CONNECTOR_VERSION;
    Shared->CallStackSlot = CallStackTlsIndex;
    Shared->Application = (DWORD)(CKalmeroApplicationAbstract*)&KalmeroApplication;
    TRACE_INFO("CConnector: call-stack slot " << CallStackTlsIndex);
    return 1;
}

CConnector* GetProgramConnector()
{
    return g_ProgramConnector;
}

CConnectorLibrary::CConnectorLibrary() : Mapping(nullptr), Shared(nullptr)
{
    snprintf(Name, sizeof(Name), KALMERO_CONNECTOR_NAME, (int)GetCurrentProcessId());
    OpenShared();
}

CConnectorLibrary::~CConnectorLibrary()
{
    if (Shared)
    {
        UseHostApplication(nullptr);
        UseHostCallStackSlot(TLS_OUT_OF_INDEXES);
        UnmapViewOfFile(Shared);
    }
    if (Mapping) CloseHandle(Mapping);
    Shared = nullptr;
    Mapping = nullptr;
}

int CConnectorLibrary::OpenShared()
{
    Mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, Name);
    if (!Mapping)
    {
        TRACE_ERROR("CConnector: sdilena pamet " << Name << " neexistuje");
        return 0;
    }
    CConnectorShared* shared = static_cast<CConnectorShared*>(MapViewOfFile(Mapping, FILE_MAP_READ, 0, 0, sizeof(CConnectorShared)));
    if (!shared || shared->Version != CONNECTOR_VERSION)
    {
        TRACE_ERROR("CConnector: neplatna verze sdilene pameti " << Name);
        if (shared) UnmapViewOfFile(shared);
        CloseHandle(Mapping);
        Mapping = nullptr;
        return 0;
    }
    Shared = shared;
    UseHostCallStackSlot(shared->CallStackSlot);
    UseHostApplication(reinterpret_cast<CKalmeroApplicationAbstract*>(shared->Application));
    return 1;
}
