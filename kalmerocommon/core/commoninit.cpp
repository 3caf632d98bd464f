// The program's ordered start-up of the common library. The trace client (priority 110)
// and the case tables (120) come first from their own sources; here follow the call-stack
// group and the connector group, and then, still before the program's own static objects,
// the module snapshot timer, the run-time failure handlers and GDI+.
#include <new>

#include "BugReport.h"
#include "CallStack.h"
#include "KalmeroApp.h"
#include "connector.h"

namespace {

alignas(CConnector) char g_ConnectorStorage[sizeof(CConnector)];
CConnector* g_Connector = nullptr;

class CCommonInit
{
public:
    CCommonInit()
    {
        InitCallStackGroup();
        g_Connector = new (g_ConnectorStorage) CConnector;
    }
    ~CCommonInit()
    {
        if (g_Connector) g_Connector->~CConnector();
        g_Connector = nullptr;
        DoneCallStackGroup();
    }
};
CCommonInit g_CommonInit __attribute__((init_priority(130)));

struct CProgramServices
{
    CProgramServices()
    {
        StartBugReportTimer();
        InstallRuntimeHandlers();
        StartGdiPlus();
    }
    ~CProgramServices()
    {
        StopGdiPlus();
        RemoveRuntimeHandlers();
        StopBugReportTimer();
    }
};
CProgramServices g_ProgramServices __attribute__((init_priority(150)));

}  // namespace

void KalmeroProgramCommonInit()
{
}
