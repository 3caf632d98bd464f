// Frames, views and MDI: the layout of the control bars, the routing of commands and the
// updating of their state.
#include "afxframe.h"
#include "afxseams.h"
#include "afxapp.h"
#include <dde.h>
#include <shellapi.h>
#include <vector>
#include <algorithm>

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)
IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNAMIC(CMDIChildWnd, CFrameWnd)

void AfxHookWindowCreate(CWnd* pWnd);
BOOL AfxUnhookWindowCreate();

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

namespace {

typedef std::vector<CControlBar*> BarList;
BarList& Bars(void* p) { return *static_cast<BarList*>(p); }

LPCSTR FrameClass()
{
    return CWnd::RegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1),
                                  ::LoadIcon(NULL, IDI_APPLICATION));
}

// Position and size of a window made from a rectangle; rectDefault lets the system choose.
void SplitRect(const RECT& rect, int& x, int& y, int& cx, int& cy)
{
    if (rect.left == CW_USEDEFAULT) {
        x = y = cx = cy = CW_USEDEFAULT;
        return;
    }
    x = rect.left;
    y = rect.top;
    cx = rect.right - rect.left;
    cy = rect.bottom - rect.top;
}

}  // namespace

// --- the update of one command -----------------------------------------------------------------

CCmdUI::CCmdUI()
    : m_nID(0), m_nIndex(0), m_pMenu(nullptr), m_pSubMenu(nullptr), m_pOther(nullptr), m_nIndexMax(0),
      m_bEnableChanged(FALSE), m_bContinueRouting(FALSE)
{
}

void CCmdUI::Enable(BOOL bOn)
{
    if (m_pMenu != nullptr) {
        if (m_pSubMenu != nullptr)
            return;  // a popup item follows its popup, not a command
        ::EnableMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther != nullptr && m_pOther->m_hWnd != NULL) {
        // A control that loses the focus by being disabled hands it on first.
        if (!bOn && ::GetFocus() == m_pOther->m_hWnd)
            ::SendMessageA(::GetParent(m_pOther->m_hWnd), WM_NEXTDLGCTL, 0, FALSE);
        m_pOther->EnableWindow(bOn);
    }
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_pMenu != nullptr) {
        if (m_pSubMenu != nullptr)
            return;
        ::CheckMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther != nullptr && m_pOther->m_hWnd != NULL) {
        if (m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON)
            m_pOther->SendMessage(BM_SETCHECK, (WPARAM)nCheck);
    }
}

void CCmdUI::SetRadio(BOOL bOn) { SetCheck(bOn ? 1 : 0); }

void CCmdUI::SetText(LPCSTR lpszText)
{
    if (lpszText == NULL)
        lpszText = "";
    if (m_pMenu != nullptr) {
        if (m_pSubMenu != nullptr)
            return;
        CString old;
        m_pMenu->GetMenuString(m_nIndex, old, MF_BYPOSITION);
        if (old == lpszText)
            return;
        UINT state = ::GetMenuState(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
        ::ModifyMenuA(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, lpszText);
    } else if (m_pOther != nullptr && m_pOther->m_hWnd != NULL) {
        CString old;
        m_pOther->GetWindowText(old);
        if (old != lpszText)
            m_pOther->SetWindowText(lpszText);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (m_nID == 0 || pTarget == nullptr)
        return TRUE;
    m_bEnableChanged = FALSE;
    m_bContinueRouting = FALSE;
    BOOL handled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info = {nullptr};
        BOOL hasHandler = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
        Enable(hasHandler);
    }
    return handled;
}

// --- frames ------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

void CWinApp::OnAppExit()
{
    if (m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != NULL)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::HtmlHelp(DWORD_PTR dwData, UINT nCmd)
{
    AfxShowHelp(afxHelpHtml, CWnd::SafeHwnd(m_pMainWnd), m_pszHelpFilePath, nCmd, dwData);
}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    AfxShowHelp(afxHelpWin, CWnd::SafeHwnd(m_pMainWnd), m_pszHelpFilePath, nCmd, dwData);
}

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_HELPINFO()
    ON_COMMAND(ID_CONTEXT_HELP, OnContextHelp)
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_DROPFILES, OnDropFiles)
    ON_MESSAGE(WM_DDE_INITIATE, OnDDEInitiate)
    ON_MESSAGE(WM_DDE_EXECUTE, OnDDEExecute)
    ON_MESSAGE(WM_DDE_TERMINATE, OnDDETerminate)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_REBAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_REBAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI_RANGE(ID_INDICATOR_CAPS, ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd()
    : m_hAccelTable(NULL), m_bAutoMenuEnable(TRUE), m_bAutoDelete(TRUE), m_nIDHelp(0), m_hModule(NULL),
      m_pViewActive(nullptr), m_pBars(new BarList), m_bInRecalcLayout(FALSE), m_bHelpMode(FALSE)
{
}

CFrameWnd::~CFrameWnd()
{
    // Bars that outlive the frame (members destroyed after this body) must not call back.
    for (CControlBar* bar : Bars(m_pBars))
        if (bar->m_pDockSite == this)
            bar->m_pDockSite = nullptr;
    delete &Bars(m_pBars);
    m_pBars = nullptr;
}

BOOL CFrameWnd::CreateFrame(HINSTANCE hModule, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                            const RECT& rect, CWnd* pParentWnd, LPCSTR lpszMenuName, DWORD dwExStyle,
                            CCreateContext* pContext)
{
    m_hModule = hModule;
    HMENU hMenu = NULL;
    if (lpszMenuName != NULL) {
        HINSTANCE h = AfxFindResourceHandleFrom(hModule, lpszMenuName, (LPCSTR)RT_MENU);
        hMenu = ::LoadMenuA(h, lpszMenuName);
        if (hMenu == NULL)
            return FALSE;
    }
    int x, y, cx, cy;
    SplitRect(rect, x, y, cx, cy);
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, cx, cy, SafeHwnd(pParentWnd), hMenu,
                  pContext)) {
        if (hMenu != NULL)
            ::DestroyMenu(hMenu);
        return FALSE;
    }
    RecalcLayout();
    return TRUE;
}

BOOL CFrameWnd::LoadFrameFrom(HINSTANCE hModule, UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                              CCreateContext* pContext)
{
    LPCSTR name = MAKEINTRESOURCEA(nIDResource);
    m_nIDHelp = nIDResource;
    CString title;
    if (title.LoadStringFrom(hModule, nIDResource)) {
        int nl = title.Find('\n');
        if (nl >= 0)
            title = title.Left(nl);
    }
    HINSTANCE hAccel = AfxFindResourceHandleFrom(hModule, name, (LPCSTR)RT_ACCELERATOR);
    if (::FindResourceA(hAccel, name, (LPCSTR)RT_ACCELERATOR) != NULL)
        m_hAccelTable = ::LoadAcceleratorsA(hAccel, name);
    HINSTANCE hMenuModule = AfxFindResourceHandleFrom(hModule, name, (LPCSTR)RT_MENU);
    BOOL hasMenu = ::FindResourceA(hMenuModule, name, (LPCSTR)RT_MENU) != NULL;
    HINSTANCE hIconModule = AfxFindResourceHandleFrom(hModule, name, (LPCSTR)RT_GROUP_ICON);
    HICON hIcon = ::FindResourceA(hIconModule, name, (LPCSTR)RT_GROUP_ICON) ? ::LoadIconA(hIconModule, name) : NULL;
    LPCSTR cls = hIcon ? RegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1), hIcon)
                       : NULL;
    return CreateFrame(hModule, cls, title, dwDefaultStyle, rectDefault, pParentWnd, hasMenu ? name : NULL, 0,
                       pContext);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (cs.lpszClass == NULL)
        cs.lpszClass = FrameClass();
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    if (Default() == -1)
        return -1;
    void* params = lpcs->lpCreateParams;
    if ((lpcs->dwExStyle & WS_EX_MDICHILD) && params != nullptr)
        params = (void*)((MDICREATESTRUCTA*)params)->lParam;
    return OnCreateClient(lpcs, static_cast<CCreateContext*>(params)) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr)
        return TRUE;
    CObject* object = pContext->m_pNewViewClass->CreateObject();
    CView* view = DYNAMIC_DOWNCAST(CView, object);
    if (view == nullptr) {
        delete object;
        return FALSE;
    }
    view->m_bAutoDelete = TRUE;
    if (!view->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST)) {
        if (view->m_hWnd == NULL)
            delete view;
        return FALSE;
    }
    SetActiveView(view);
    return TRUE;
}

void CFrameWnd::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}

void CFrameWnd::OnDestroy()
{
    m_bInRecalcLayout = TRUE;  // no layout while the bars go
    Default();
}

void CFrameWnd::OnClose() { DestroyWindow(); }

void CFrameWnd::OnSize(UINT, int, int)
{
    Default();
    RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd*)
{
    CView* view = GetActiveView();
    if (view != nullptr && view->m_hWnd != NULL)
        view->SetFocus();
    else
        Default();
}

// --- layout ------------------------------------------------------------------------------------

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    BarList& bars = Bars(m_pBars);
    if (std::find(bars.begin(), bars.end(), pBar) == bars.end())
        bars.push_back(pBar);
    if (m_hWnd != NULL)
        RecalcLayout();
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    BarList& bars = Bars(m_pBars);
    bars.erase(std::remove(bars.begin(), bars.end(), pBar), bars.end());
    if (m_hWnd != NULL)
        RecalcLayout();
}

int CFrameWnd::GetControlBarCount() const { return (int)Bars(m_pBars).size(); }

CControlBar* CFrameWnd::GetControlBarAt(int i) const
{
    BarList& bars = Bars(m_pBars);
    return i >= 0 && i < (int)bars.size() ? bars[i] : nullptr;
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const
{
    for (CControlBar* bar : Bars(m_pBars))
        if (bar->m_hWnd != NULL && (UINT)bar->GetDlgCtrlID() == nID)
            return bar;
    return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    if (pBar == nullptr || pBar->m_hWnd == NULL)
        return;
    pBar->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    RecalcLayout();
}

void CFrameWnd::RecalcLayout(BOOL)
{
    if (m_hWnd == NULL || m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    CRect rc;
    GetClientRect(&rc);
    BarList& bars = Bars(m_pBars);
    HDWP dwp = ::BeginDeferWindowPos((int)bars.size() + 1);
    for (CControlBar* bar : bars) {
        // A bar inside a rebar (or hidden) is not laid out by the frame.
        if (bar->m_hWnd == NULL || !(bar->GetStyle() & WS_VISIBLE) || ::GetParent(bar->m_hWnd) != m_hWnd)
            continue;
        DWORD align = bar->m_dwStyle & CBRS_ALIGN_ANY;
        BOOL horz = (align & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) == 0;
        CSize size = bar->CalcFixedLayout(TRUE, horz);
        CRect r;
        if (align & CBRS_ALIGN_BOTTOM) {
            r = CRect(rc.left, std::max(rc.top, rc.bottom - size.cy), rc.right, rc.bottom);
            rc.bottom = r.top;
        } else if (align & CBRS_ALIGN_LEFT) {
            r = CRect(rc.left, rc.top, std::min(rc.right, rc.left + size.cx), rc.bottom);
            rc.left = r.right;
        } else if (align & CBRS_ALIGN_RIGHT) {
            r = CRect(std::max(rc.left, rc.right - size.cx), rc.top, rc.right, rc.bottom);
            rc.right = r.left;
        } else {
            r = CRect(rc.left, rc.top, rc.right, std::min(rc.bottom, rc.top + size.cy));
            rc.top = r.bottom;
        }
        if (dwp != NULL)
            dwp = ::DeferWindowPos(dwp, bar->m_hWnd, NULL, r.left, r.top, r.Width(), r.Height(),
                                   SWP_NOZORDER | SWP_NOACTIVATE);
    }
    HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
    if (pane != NULL && dwp != NULL)
        dwp = ::DeferWindowPos(dwp, pane, NULL, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    if (dwp != NULL)
        ::EndDeferWindowPos(dwp);
    m_bInRecalcLayout = FALSE;
}

// --- views and routing -------------------------------------------------------------------------

CView* CFrameWnd::GetActiveView() const
{
    if (m_pViewActive != nullptr)
        return m_pViewActive;
    if (m_hWnd == NULL)
        return nullptr;
    return DYNAMIC_DOWNCAST(CView, FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST)));
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL) { m_pViewActive = pViewNew; }

CFrameWnd* CFrameWnd::GetActiveFrame() { return this; }

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    CView* view = GetActiveView();
    if (view != nullptr && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (PreTranslateHelpKey(pMsg))
        return TRUE;
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hAccelTable != NULL)
        return ::TranslateAcceleratorA(m_hWnd, m_hAccelTable, pMsg) != 0;
    return FALSE;
}

// --- context help ------------------------------------------------------------------------------

namespace {

// The window under a screen point, a disabled control included (the system's search passes
// over disabled windows, but their help is asked as well). Null for a window of another
// thread: its help is not ours to ask.
HWND HelpWindowAt(POINT pt)
{
    HWND h = ::WindowFromPoint(pt);
    while (h != NULL) {
        POINT client = pt;
        ::ScreenToClient(h, &client);
        HWND child = ::ChildWindowFromPointEx(h, client, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (child == NULL || child == h || ::IsWindowEnabled(child))
            break;
        h = child;
    }
    if (h == NULL || ::GetWindowThreadProcessId(h, NULL) != ::GetCurrentThreadId())
        return NULL;
    return h;
}

// Runs the messages of the thread while the frame is in context-help mode. TRUE with the
// window and the screen point of a left click; FALSE when the mode was left without one.
BOOL RunContextHelpLoop(HWND hFrame, HCURSOR hCursor, HWND* pHit, POINT* pPoint)
{
    MSG msg;
    for (;;) {
        // Another window took the mouse (the program lost the activation, a menu opened):
        // the mode ends as if cancelled.
        if (!::IsWindow(hFrame) || ::GetCapture() != hFrame)
            return FALSE;
        if (!::GetMessageA(&msg, NULL, 0, 0)) {
            ::PostQuitMessage((int)msg.wParam);  // for the loop outside
            return FALSE;
        }
        switch (msg.message) {
        case WM_LBUTTONDOWN: {
            POINT pt = {(short)LOWORD(msg.lParam), (short)HIWORD(msg.lParam)};
            ::ClientToScreen(msg.hwnd, &pt);
            *pPoint = pt;
            *pHit = HelpWindowAt(pt);
            return *pHit != NULL;
        }
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
            return FALSE;
        case WM_KEYDOWN:
            if (msg.wParam == VK_ESCAPE)
                return FALSE;
            break;  // no other key works while the mode lasts
        case WM_MOUSEMOVE:
            ::SetCursor(hCursor);
            break;
        default:
            if ((msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) ||
                (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST))
                break;  // swallowed: the click that ends the mode is the only mouse input
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
}

}  // namespace

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    CFrameWnd* top = nullptr;
    HWND h = m_hWnd;
    while (h != NULL) {
        CWnd* p = FromHandlePermanent(h);
        if (p != nullptr && p->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            top = static_cast<CFrameWnd*>(p);
        h = (::GetWindowLongA(h, GWL_STYLE) & WS_CHILD) ? ::GetParent(h) : ::GetWindow(h, GW_OWNER);
    }
    return top;
}

BOOL CFrameWnd::PreTranslateHelpKey(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_F1 || ::GetKeyState(VK_SHIFT) >= 0 ||
        ::GetKeyState(VK_CONTROL) < 0 || ::GetKeyState(VK_MENU) < 0)
        return FALSE;
    // As a command, so that it takes the route of commands like the menu's.
    CFrameWnd* top = GetTopLevelFrame();
    if (top == nullptr)
        top = this;
    if (!top->m_bHelpMode)
        ::PostMessageA(top->m_hWnd, WM_COMMAND, MAKEWPARAM(ID_CONTEXT_HELP, 1), 0);
    return TRUE;
}

void CFrameWnd::OnContextHelp()
{
    // The mode belongs to the outermost frame, whichever frame the command reached.
    CFrameWnd* top = GetTopLevelFrame();
    if (top != nullptr && top != this) {
        top->OnContextHelp();
        return;
    }
    if (m_bHelpMode || m_hWnd == NULL)
        return;
    HWND hFrame = m_hWnd;
    HCURSOR hCursor = ::LoadCursor(NULL, IDC_HELP);
    m_bHelpMode = TRUE;
    ::SetCapture(hFrame);
    HCURSOR hOldCursor = ::SetCursor(hCursor);
    HWND hHit = NULL;
    POINT pt = {0, 0};
    BOOL clicked = RunContextHelpLoop(hFrame, hCursor, &hHit, &pt);
    // The frame may have been destroyed by a message of the loop; then so is this object.
    if (!::IsWindow(hFrame))
        return;
    m_bHelpMode = FALSE;
    if (::GetCapture() == hFrame)
        ::ReleaseCapture();
    ::SetCursor(hOldCursor);
    if (!clicked || !::IsWindow(hHit))
        return;
    // Help for the window clicked, as the system asks it for F1: the window answers with its
    // topic, or passes it on to its parent and at last to its frame (OnHelpInfo).
    HELPINFO info = {};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = (::GetWindowLongA(hHit, GWL_STYLE) & WS_CHILD) ? ::GetDlgCtrlID(hHit) : 0;
    info.hItemHandle = hHit;
    for (HWND h = hHit; h != NULL && info.dwContextId == 0; h = ::GetParent(h))
        info.dwContextId = ::GetWindowContextHelpId(h);
    info.MousePos = pt;
    ::SendMessageA(hHit, WM_HELP, 0, (LPARAM)&info);
}

BOOL CFrameWnd::OnHelpInfo(HELPINFO* pHelpInfo)
{
    DWORD_PTR context = pHelpInfo != nullptr && pHelpInfo->dwContextId != 0 ? pHelpInfo->dwContextId : m_nIDHelp;
    if (context == 0 && (GetStyle() & WS_CHILD))
        return (BOOL)Default();  // an MDI child: its MDI frame answers
    CWinApp* app = AfxGetApp();
    LPCSTR file = app != nullptr ? app->m_pszHelpFilePath : NULL;
    // Without a context the help file opens at its first topic.
    const UINT hhDisplayTopic = 0x0000, hhHelpContext = 0x000F;
    return AfxShowHelp(afxHelpHtml, m_hWnd, file, context != 0 ? hhHelpContext : hhDisplayTopic, context);
}

// --- updating commands -------------------------------------------------------------------------

void CFrameWnd::UpdateMenuCmdUI(CMenu* pMenu, BOOL bDisableIfNoHndler)
{
    if (pMenu == nullptr || pMenu->m_hMenu == NULL)
        return;
    HMENU h = pMenu->m_hMenu;
    CCmdUI state;
    int n = ::GetMenuItemCount(h);
    state.m_pMenu = pMenu;
    state.m_nIndexMax = (UINT)n;
    // A handler may insert or remove items (the recently used files): it leaves m_nIndex on
    // the last item it handled and m_nIndexMax at the new count.
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        int i = (int)state.m_nIndex;
        UINT id = ::GetMenuItemID(h, i);
        if (id == (UINT)-1) {
            if (HMENU sub = ::GetSubMenu(h, i))
                UpdateMenuCmdUI(CMenu::FromHandle(sub), bDisableIfNoHndler);
            continue;
        }
        // Separators, the children listed in the window menu and the system commands of a
        // maximized child are not commands of the program.
        if (id == 0 || id >= 0xF000)
            continue;
        state.m_nID = id;
        state.DoUpdate(this, bDisableIfNoHndler && m_bAutoMenuEnable);
    }
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    Default();
    if (!bSysMenu)
        UpdateMenuCmdUI(pPopupMenu, TRUE);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    // Only the frame that owns a menu bar updates it; the bars update themselves.
    if (!(GetStyle() & WS_CHILD)) {
        HMENU hMenu = ::GetMenu(m_hWnd);
        if (hMenu != NULL)
            UpdateMenuCmdUI(CMenu::FromHandle(hMenu), (BOOL)wParam);
    }
    return 0;
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* bar = GetControlBar(nID);
    if (bar == nullptr)
        return FALSE;
    ShowControlBar(bar, !(bar->GetStyle() & WS_VISIBLE));
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    if (bar == nullptr) {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck((bar->GetStyle() & WS_VISIBLE) != 0);
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    int vk = pCmdUI->m_nID == ID_INDICATOR_CAPS ? VK_CAPITAL : pCmdUI->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK : VK_SCROLL;
    pCmdUI->Enable((::GetKeyState(vk) & 1) != 0);
}

// --- texts of commands -------------------------------------------------------------------------

static BOOL CommandString(HINSTANCE hModule, UINT nID, CString& text)
{
    if (nID == 0 || nID >= 0xF000)
        return FALSE;
    return text.LoadStringFrom(hModule ? hModule : ::GetModuleHandleA(NULL), nID) && !text.IsEmpty();
}

BOOL CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    CString text;
    if (!CommandString(m_hModule, nID, text))
        return FALSE;
    int nl = text.Find('\n');
    rMessage = nl >= 0 ? text.Left(nl) : text;
    return TRUE;
}

BOOL CFrameWnd::GetTooltipString(UINT nID, CString& rTip) const
{
    CString text;
    if (!CommandString(m_hModule, nID, text))
        return FALSE;
    int nl = text.Find('\n');
    rTip = nl >= 0 ? text.Mid(nl + 1) : text;
    return !rTip.IsEmpty();
}

CWnd* CFrameWnd::GetMessageBar()
{
    return m_hWnd ? FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_STATUS_BAR)) : nullptr;
}

void CFrameWnd::SetMessageText(LPCSTR lpszText)
{
    CStatusBar* bar = DYNAMIC_DOWNCAST(CStatusBar, GetMessageBar());
    if (bar != nullptr && bar->GetCount() > 0 && bar->GetItemID(0) == ID_SEPARATOR)
        bar->SetPaneText(0, lpszText ? lpszText : "");
}

void CFrameWnd::SetMessageText(UINT nID)
{
    CString text;
    if (nID == AFX_IDS_IDLEMESSAGE)
        CommandString(m_hModule, nID, text);
    else
        GetMessageString(nID, text);
    SetMessageText(text);
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    if (nFlags == 0xFFFF && hSysMenu == NULL)
        SetMessageText(AFX_IDS_IDLEMESSAGE);  // the menu closed
    else if (!(nFlags & (MF_POPUP | MF_SEPARATOR)))
        SetMessageText(nItemID);
    Default();
}

BOOL CFrameWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* nm = (NMHDR*)lParam;
    if (nm->code == TTN_GETDISPINFOA || nm->code == TTN_GETDISPINFOW) {
        // Tooltips of toolbar buttons: the part after '\n' of the command's string.
        UINT nID = (UINT)nm->idFrom;
        if (nm->code == TTN_GETDISPINFOA ? (((NMTTDISPINFOA*)nm)->uFlags & TTF_IDISHWND)
                                         : (((NMTTDISPINFOW*)nm)->uFlags & TTF_IDISHWND))
            nID = (UINT)::GetDlgCtrlID((HWND)nm->idFrom);
        CString tip;
        if (nID != 0 && GetTooltipString(nID, tip)) {
            if (nm->code == TTN_GETDISPINFOA) {
                NMTTDISPINFOA* info = (NMTTDISPINFOA*)nm;
                lstrcpynA(info->szText, tip, (int)sizeof info->szText);
                info->lpszText = info->szText;
                info->hinst = NULL;
            } else {
                NMTTDISPINFOW* info = (NMTTDISPINFOW*)nm;
                ::MultiByteToWideChar(CP_ACP, 0, tip, -1, info->szText, (int)(sizeof info->szText / sizeof(WCHAR)));
                info->szText[sizeof info->szText / sizeof(WCHAR) - 1] = 0;
                info->lpszText = info->szText;
                info->hinst = NULL;
            }
            *pResult = 0;
            return TRUE;
        }
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}

// --- views -------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_PAINT()
    AFX_MSG_ENTRY(WM_MOUSEACTIVATE, 0, 0, 0,
                  *pResult = pThis->OnMouseActivate(CWnd::FromHandle((HWND)wParam), LOWORD(lParam), HIWORD(lParam));
                  return TRUE;)
END_MESSAGE_MAP()

BOOL CView::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                   UINT nID, LPVOID lpParam)
{
    if (lpszClassName == NULL)
        lpszClassName = RegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(NULL, IDC_ARROW),
                                         (HBRUSH)(COLOR_WINDOW + 1));
    return CWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, lpParam);
}

void CView::OnDraw(CDC*) {}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

int CView::OnMouseActivate(CWnd*, UINT, UINT)
{
    // A click in the view gives it the focus (and so the commands).
    int result = (int)Default();
    if (result != MA_NOACTIVATE && result != MA_NOACTIVATEANDEAT && ::GetFocus() != m_hWnd)
        SetFocus();
    return result;
}

CFrameWnd* CView::GetParentFrame() const
{
    for (HWND h = ::GetParent(m_hWnd); h != NULL; h = ::GetParent(h))
        if (CFrameWnd* frame = DYNAMIC_DOWNCAST(CFrameWnd, FromHandlePermanent(h)))
            return frame;
    return nullptr;
}

void CView::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}

// --- MDI frame ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_COMMAND_EX(ID_WINDOW_ARRANGE, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_CASCADE, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_TILE_HORZ, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_TILE_VERT, OnMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_ARRANGE, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_CASCADE, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_HORZ, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
END_MESSAGE_MAP()

CMDIFrameWnd::CMDIFrameWnd() : m_hWndMDIClient(NULL) {}

HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar)
{
    if (hMenuBar == NULL)
        return NULL;
    int n = ::GetMenuItemCount(hMenuBar);
    for (int i = n - 1; i >= 0; --i) {
        HMENU sub = ::GetSubMenu(hMenuBar, i);
        if (sub == NULL)
            continue;
        int m = ::GetMenuItemCount(sub);
        for (int j = 0; j < m; ++j) {
            UINT id = ::GetMenuItemID(sub, j);
            if (id >= ID_WINDOW_NEW && id <= ID_WINDOW_SPLIT)
                return sub;
        }
    }
    return NULL;
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*)
{
    HMENU popup = GetWindowMenuPopup(::GetMenu(m_hWnd));
    return CreateClient(lpcs, popup ? CMenu::FromHandle(popup) : nullptr);
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu* pWindowMenu)
{
    CLIENTCREATESTRUCT ccs;
    ccs.hWindowMenu = pWindowMenu ? pWindowMenu->m_hMenu : NULL;
    ccs.idFirstChild = AFX_IDM_FIRST_MDICHILD;
    // Children keep the styles they are made with (a dialog's frame without sizing border).
    m_hWndMDIClient = ::CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", NULL,
                                        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VSCROLL |
                                            WS_HSCROLL | MDIS_ALLCHILDSTYLES,
                                        0, 0, 0, 0, m_hWnd, (HMENU)(UINT_PTR)AFX_IDW_PANE_FIRST,
                                        ::GetModuleHandleA(NULL), &ccs);
    return m_hWndMDIClient != NULL;
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefFrameProcA(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    BOOL maximized = FALSE;
    HWND h = m_hWndMDIClient ? (HWND)::SendMessageA(m_hWndMDIClient, WM_MDIGETACTIVE, 0, (LPARAM)&maximized) : NULL;
    if (pbMaximized != nullptr)
        *pbMaximized = h != NULL && maximized;
    return DYNAMIC_DOWNCAST(CMDIChildWnd, FromHandlePermanent(h));
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    // The active child (its view, itself) first, then this frame and the application.
    CMDIChildWnd* child = MDIGetActive();
    if (child != nullptr && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    if (PreTranslateHelpKey(pMsg))
        return TRUE;
    // Ctrl+F4 closes and Ctrl+F6 moves through the children.
    if (m_hWndMDIClient != NULL && ::TranslateMDISysAccel(m_hWndMDIClient, pMsg))
        return TRUE;
    CMDIChildWnd* child = MDIGetActive();
    if (child != nullptr && child->m_hAccelTable != NULL && ::TranslateAcceleratorA(m_hWnd, child->m_hAccelTable, pMsg))
        return TRUE;
    return m_hAccelTable != NULL && ::TranslateAcceleratorA(m_hWnd, m_hAccelTable, pMsg);
}

CMenu* CMDIFrameWnd::MDISetMenu(CMenu* pFrameMenu, CMenu* pWindowMenu)
{
    HMENU old = (HMENU)::SendMessageA(m_hWndMDIClient, WM_MDISETMENU, (WPARAM)(pFrameMenu ? pFrameMenu->m_hMenu : NULL),
                                      (LPARAM)(pWindowMenu ? pWindowMenu->m_hMenu : NULL));
    DrawMenuBar();
    return CMenu::FromHandle(old);
}

BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT nID)
{
    switch (nID) {
    case ID_WINDOW_ARRANGE: MDIIconArrange(); break;
    case ID_WINDOW_CASCADE: MDICascade(); break;
    case ID_WINDOW_TILE_HORZ: MDITile(MDITILE_HORIZONTAL); break;
    case ID_WINDOW_TILE_VERT: MDITile(MDITILE_VERTICAL); break;
    default: return FALSE;
    }
    return TRUE;
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_hWndMDIClient != NULL && ::SendMessageA(m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0) != 0);
}

// --- MDI child ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd() {}

BOOL CMDIChildWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    if (m_hWnd != NULL)
        return FALSE;
    if (pParentWnd == nullptr) {
        CWinApp* app = AfxGetApp();
        pParentWnd = DYNAMIC_DOWNCAST(CMDIFrameWnd, app ? app->m_pMainWnd : nullptr);
    }
    if (pParentWnd == nullptr || pParentWnd->m_hWndMDIClient == NULL)
        return FALSE;
    if (m_hModule == NULL)
        m_hModule = pParentWnd->m_hModule;

    CREATESTRUCTA cs = {};
    cs.dwExStyle = WS_EX_MDICHILD;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName ? lpszWindowName : "";
    cs.style = (LONG)(dwStyle | WS_CHILD);
    SplitRect(rect, cs.x, cs.y, cs.cx, cs.cy);
    cs.hwndParent = pParentWnd->m_hWndMDIClient;
    cs.lpCreateParams = pContext;
    if (!PreCreateWindow(cs))
        return FALSE;
    WNDCLASSEXA wc = {sizeof wc};
    HINSTANCE lib = AfxModuleFromAddress((const void*)&AfxWndProc);
    if (cs.hInstance == NULL)
        cs.hInstance = ::GetClassInfoExA(lib, cs.lpszClass, &wc) ? lib : ::GetModuleHandleA(NULL);

    MDICREATESTRUCTA mcs;
    mcs.szClass = cs.lpszClass;
    mcs.szTitle = cs.lpszName;
    mcs.hOwner = cs.hInstance;
    mcs.x = cs.x;
    mcs.y = cs.y;
    mcs.cx = cs.cx;
    mcs.cy = cs.cy;
    mcs.style = (DWORD)cs.style;
    mcs.lParam = (LPARAM)cs.lpCreateParams;
    AfxHookWindowCreate(this);
    HWND hWnd = (HWND)::SendMessageA(pParentWnd->m_hWndMDIClient, WM_MDICREATE, 0, (LPARAM)&mcs);
    AfxUnhookWindowCreate();
    if (hWnd == NULL || m_hWnd != hWnd)
        return FALSE;
    RecalcLayout();
    return TRUE;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    HWND client = ::GetParent(m_hWnd);
    return DYNAMIC_DOWNCAST(CMDIFrameWnd, FromHandlePermanent(client ? ::GetParent(client) : NULL));
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefMDIChildProcA(m_hWnd, message, wParam, lParam);
}

// The MDI frame translates the keys of its active child.
BOOL CMDIChildWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CMDIChildWnd::DestroyWindow()
{
    if (m_hWnd == NULL)
        return FALSE;
    MDIDestroy();
    return TRUE;
}

void CMDIChildWnd::OnMDIActivate(BOOL, CWnd*, CWnd*) { Default(); }

// --- files handed over by the shell -------------------------------------------------------------

LRESULT CFrameWnd::OnDropFiles(WPARAM wParam, LPARAM)
{
    HDROP drop = (HDROP)wParam;
    CWinApp* app = AfxGetApp();
    UINT count = ::DragQueryFileA(drop, 0xFFFFFFFF, NULL, 0);
    for (UINT i = 0; i < count && app != nullptr; ++i) {
        char path[MAX_PATH] = "";
        if (::DragQueryFileA(drop, i, path, MAX_PATH) > 0)
            app->OpenDocumentFile(path);
    }
    ::DragFinish(drop);
    return 0;
}

LRESULT CFrameWnd::OnDDEInitiate(WPARAM wParam, LPARAM lParam)
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr || !app->m_bShellOpen || app->m_pMainWnd != this)
        return Default();
    ATOM service = LOWORD(lParam), topic = HIWORD(lParam);
    char serviceName[MAX_PATH] = "", topicName[64] = "";
    if (service != 0)
        ::GlobalGetAtomNameA(service, serviceName, sizeof serviceName);
    if (topic != 0)
        ::GlobalGetAtomNameA(topic, topicName, sizeof topicName);
    LPCSTR exe = app->m_pszExeName ? app->m_pszExeName : "";
    if ((service != 0 && _stricmp(serviceName, exe) != 0) || (topic != 0 && _stricmp(topicName, "system") != 0))
        return 0;
    ATOM ackService = ::GlobalAddAtomA(exe);
    ATOM ackTopic = ::GlobalAddAtomA("system");
    ::SendMessageA((HWND)wParam, WM_DDE_ACK, (WPARAM)m_hWnd, MAKELPARAM(ackService, ackTopic));
    return 0;
}

LRESULT CFrameWnd::OnDDEExecute(WPARAM wParam, LPARAM lParam)
{
    UINT_PTR low = 0, high = 0;
    ::UnpackDDElParam(WM_DDE_EXECUTE, lParam, &low, &high);
    HGLOBAL data = (HGLOBAL)high;
    BOOL ok = FALSE;
    if (LPCSTR command = (LPCSTR)::GlobalLock(data)) {
        CString text(command);
        ::GlobalUnlock(data);
        CWinApp* app = AfxGetApp();
        if (app != nullptr)
            ok = app->OnDDECommand(text.GetBuffer(text.GetLength() + 1));
    }
    // The DDEACK word: fAck is its top bit.
    WORD ackBits = ok ? 0x8000 : 0;
    ::PostMessageA((HWND)wParam, WM_DDE_ACK, (WPARAM)m_hWnd,
                   ::ReuseDDElParam(lParam, WM_DDE_EXECUTE, WM_DDE_ACK, ackBits, (UINT_PTR)data));
    return 0;
}

LRESULT CFrameWnd::OnDDETerminate(WPARAM wParam, LPARAM)
{
    ::PostMessageA((HWND)wParam, WM_DDE_TERMINATE, (WPARAM)m_hWnd, 0);
    return 0;
}
