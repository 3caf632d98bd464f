// The main job window: tabs in the program's order, each with its page once the page exists.
#include "ShellJobWindow.h"

#include "ShellMainFrame.h"

BEGIN_MESSAGE_MAP(CShellJobWindow, CMDIDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CShellJobWindow::CShellJobWindow(UINT templateId, int tabId, const char* const* tabs, WINDOWPLACEMENT* placement)
    : CMDIDialog(templateId, TRUE, 0, placement != nullptr, placement),
      m_nTabId(tabId), m_tabs(tabs), m_nTabs(0), m_wndTab(FALSE), m_pages(), m_nRefreshes(0), m_nLastRefresh(-1),
      m_pFrame(nullptr), m_pFillWorkArea(nullptr)
{
    while (m_tabs != nullptr && m_tabs[m_nTabs] != nullptr && m_nTabs < 16)
        ++m_nTabs;
}

CShellJobWindow::~CShellJobWindow()
{
    for (CPDialog*& page : m_pages) {
        delete page;
        page = nullptr;
    }
}

BOOL CShellJobWindow::OnInitDialog()
{
    SetResizePercentages(m_nTabId, 0, 0, 100, 100);
    if (!CMDIDialog::OnInitDialog())
        return FALSE;
    if (::GetDlgItem(m_hWnd, m_nTabId) != NULL && m_wndTab.SubclassDlgItem(m_nTabId, this)) {
        for (int i = 0; i < m_nTabs; ++i) {
            m_pages[i] = NewPage(i);
            m_wndTab.AddPage(i, m_tabs[i], m_pages[i]);
        }
    }
    // Without a placement of its own the job window takes the whole work area of the frame.
    CMDIDialogHolder* holder = GetHolder();
    if (m_pFillWorkArea != nullptr && *m_pFillWorkArea && holder != nullptr &&
        (m_pPlacement == nullptr || m_pPlacement->length == 0)) {
        HWND client = ::GetParent(holder->m_hWnd);
        RECT area;
        if (client != NULL && ::GetClientRect(client, &area))
            holder->MoveWindow(area.left, area.top, area.right - area.left, area.bottom - area.top);
    }
    return TRUE;
}

BOOL CShellJobWindow::QuerySave()
{
    for (int i = 0; i < m_nTabs; ++i)
        if (m_pages[i] != nullptr && m_pages[i]->m_hWnd != NULL && !m_pages[i]->QueryClose())
            return FALSE;
    return TRUE;
}

BOOL CShellJobWindow::QueryClose()
{
    CShellMainFrame* frame = dynamic_cast<CShellMainFrame*>(m_pFrame);
    if (frame != nullptr && frame->m_pMainDlg == this)
        return frame->CleanMainDlg();
    return QuerySave();
}

void CShellJobWindow::UpdateContents()
{
    for (int i = 0; i < m_nTabs; ++i)
        if (m_pages[i] != nullptr && m_pages[i]->m_hWnd != NULL)
            m_pages[i]->UpdateContents();
}

LRESULT CShellJobWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == 50184) {
        ++m_nRefreshes;
        m_nLastRefresh = (int)wParam;
        UpdateContents();
        return 1;
    }
    if (message == WM_DESTROY && m_pFrame != nullptr && ::IsWindow(m_pFrame->m_hWnd))
        // The frame forgets a job window that goes by itself (its frame's close box).
        m_pFrame->SendMessage(50677, 0, (LPARAM)this);
    if (message == 50374 && m_wndTab.m_hWnd != NULL) {
        m_wndTab.SendMessage(WM_KEYDOWN, wParam ? VK_RIGHT : VK_LEFT, 0);
        return 1;
    }
    return CMDIDialog::WindowProc(message, wParam, lParam);
}

void CShellJobWindow::OnSize(UINT nType, int cx, int cy)
{
    CPDialog::OnSize(nType, cx, cy);
}

CString CShellJobWindow::TabText(int index) const
{
    if (m_wndTab.m_hWnd == NULL)
        return CString();
    char text[128] = "";
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendMessageA(m_wndTab.m_hWnd, TCM_GETITEMA, index, (LPARAM)&item);
    return CString(text);
}
