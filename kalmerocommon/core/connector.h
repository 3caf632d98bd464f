// The connector: a program publishes, in a small block of shared memory named after its
// process, the thread-local slot of its call stacks and the address of its application
// services; a library of the suite loaded into the program opens the block of its own
// process and from then on uses the host's call stacks and application services, so that
// everything shows in the host's bug reports.
#pragma once
#include <windows.h>

#define KALMERO_CONNECTOR_NAME "KALMERO_CONNECTOR_PID%d"
const DWORD CONNECTOR_VERSION = 0x078F0006;

#pragma pack(push, 4)
struct CConnectorShared
{
    DWORD Version;
    DWORD CallStackSlot;
    DWORD Application;  // CKalmeroApplication* in the program's process
};
#pragma pack(pop)
static_assert(sizeof(CConnectorShared) == 12, "the block is 12 bytes");

// The program's side: creates and fills the block.
class CConnector
{
public:
    CConnector();
    ~CConnector();
    int CreateShared();

    HANDLE Mapping;
    CConnectorShared* Shared;
    char Name[40];

    CConnector(const CConnector&) = delete;
    CConnector& operator=(const CConnector&) = delete;
};

// A library's side: opens the host's block, checks its version and takes the host's slot
// and application object. Without a valid block the library goes on with its own.
class CConnectorLibrary
{
public:
    CConnectorLibrary();
    ~CConnectorLibrary();
    int OpenShared();
    BOOL IsConnected() const { return Shared != nullptr; }

    HANDLE Mapping;
    CConnectorShared* Shared;
    char Name[40];

    CConnectorLibrary(const CConnectorLibrary&) = delete;
    CConnectorLibrary& operator=(const CConnectorLibrary&) = delete;
};

// One line in one source of a library: its connector, built in the library's connector
// group (after its trace client and case tables).
#define KALMERO_LIBRARY_CONNECTOR() \
    CConnectorLibrary KalmeroLibraryConnector __attribute__((init_priority(140)))

// The program's connector (null in a library or before the connector group ran).
CConnector* GetProgramConnector();
