// Shows the MDI test host with two children. With "/screenshot <name>" it saves a picture
// of the screen after the first idle moment and ends by itself.
#include "mdihost.h"
#include "windriver.h"
#include <string.h>

namespace {

class CDemoApp : public CWinApp
{
public:
    CDemoApp() : CWinApp("Hostitel MDI") {}
    BOOL InitInstance() override
    {
        testkit::CMdiHost* host = testkit::CMdiHost::Open("Hostitel MDI");
        if (host == nullptr)
            return FALSE;
        host->OnFileNew();
        host->OnFileNew();
        host->MDICascade();
        const char* arg = m_lpCmdLine ? strstr(m_lpCmdLine, "/screenshot ") : nullptr;
        if (arg != nullptr)
            m_screenshot = arg + strlen("/screenshot ");
        return TRUE;
    }
    BOOL OnIdle(LONG lCount) override
    {
        BOOL more = CWinApp::OnIdle(lCount);
        if (lCount == 0 && !m_screenshot.empty() && m_pMainWnd != nullptr) {
            testkit::Pump(300);
            testkit::Screenshot(m_screenshot.c_str());
            m_screenshot.clear();
            m_pMainWnd->PostMessage(WM_CLOSE);
        }
        return more;
    }
    std::string m_screenshot;
};

CDemoApp theApp;

}  // namespace
