#include "mdidialogholder.h"

#include <algorithm>

#include "afxframe.h"
#include "focusrestore.h"
#include "trace.h"

namespace {

CString& FrameClassName()
{
    static CString name;
    return name;
}

// The one record of the command being routed through a frame; the count starts at 1.
CMDIDialogHolder::CommandGuard& SharedGuard()
{
    static CMDIDialogHolder::CommandGuard guard = {1, 0, 0, NULL, NULL};
    return guard;
}

CBrush& DragBrush()
{
    static CBrush brush(RGB(192, 192, 192));
    return brush;
}

CMDIFrameWnd* MainFrame()
{
    CWinApp* app = AfxGetApp();
    return app ? DYNAMIC_DOWNCAST(CMDIFrameWnd, app->m_pMainWnd) : NULL;
}

}  // namespace

// ---- CMDIDialog -----------------------------------------------------------------------------

CMDIDialog::CMDIDialog(UINT templateId, BOOL resizable, int holderValue, BOOL restorePlacement,
                       WINDOWPLACEMENT* placement)
    : CPDialog(templateId, NULL), m_bResizable(resizable), m_nHolderValue(holderValue),
      m_bRestorePlacement(restorePlacement), m_pPlacement(placement), m_nReserved1(0), m_nReserved2(0),
      m_bNoStoredPlacement(FALSE), m_dwFrameStyle(0x46C80000), m_nFrameShowCmd(SW_SHOW), m_pHolder(NULL)
{
}

void CMDIDialog::SetTitle(const char* text)
{
    if (m_pHolder && m_pHolder->m_hWnd)
        m_pHolder->SetWindowText(text);
}

void CMDIDialog::OnOK() {}

void CMDIDialog::OnCancel() {}

BOOL CMDIDialog::OnInitDialog()
{
    if (FrameClassName().IsEmpty()) {
        AfxShowMessageBox(m_hWnd, "Nebyla zavolana registrace CMDIDialogHolder::RegisterClass()", AfxGetAppName(),
                          MB_OK);
        return FALSE;
    }
    CRect rect;
    GetClientRect(&rect);
    rect.right += 2 * GetSystemMetrics(SM_CXDLGFRAME);
    rect.bottom += GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYDLGFRAME);
    const int minWidth = rect.Width(), minHeight = rect.Height();
    DWORD style = m_dwFrameStyle | (m_bResizable ? WS_THICKFRAME : 0);

    if (m_bRestorePlacement && m_pPlacement) {
        if (m_pPlacement->length != 0) {
            CRect stored(m_pPlacement->rcNormalPosition);
            if (m_bResizable)
                rect = stored;
            else
                rect.OffsetRect(stored.left - rect.left, stored.top - rect.top);
        } else {
            m_bNoStoredPlacement = TRUE;
        }
    }

    CMDIFrameWnd* main = MainFrame();
    // Without an application's main window the frame goes to the window the dialog was
    // made for (a test's MDI host, a program that keeps its main window elsewhere).
    if (!main)
        main = DYNAMIC_DOWNCAST(CMDIFrameWnd, CWnd::FromHandlePermanent(::GetWindow(m_hWnd, GW_OWNER)));
    CFrameWnd* active = main ? main->GetActiveFrame() : NULL;
    if (active && active != main && active->m_hWnd)
        active->SendMessage(WM_REMEMBER_FOCUS);

    m_pHolder = new CMDIDialogHolder(minWidth, minHeight, m_nHolderValue, this);
    if (!m_pHolder->Create(FrameClassName(), "", style, rect, main)) {
        TRACE_ERROR("Ramec MDI dialogu " << m_nTemplateId << " nelze vytvorit");
        m_pHolder->m_pDialog = NULL;
        delete m_pHolder;
        m_pHolder = NULL;
        return FALSE;
    }

    CPDialog::OnInitDialog();

    if (m_bSetIcon) {
        HICON icon = ::LoadIconA(AfxFindResourceHandle(MAKEINTRESOURCEA(m_nIconId), (LPCSTR)RT_GROUP_ICON),
                                 MAKEINTRESOURCEA(m_nIconId));
        if (icon)
            m_pHolder->SendMessage(WM_SETICON, ICON_BIG, (LPARAM)icon);
    }

    // The template is a pop-up (a window without parent cannot be a child); inside the
    // frame it is a child window.
    ModifyStyle(WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU, WS_CHILD, SWP_FRAMECHANGED);
    SetParent(m_pHolder);
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(SW_SHOW);
    m_pHolder->ShowWindow(m_nFrameShowCmd);
    m_pHolder->SetFocus();
    return TRUE;
}

// ---- CMDIDialogHolder -----------------------------------------------------------------------

CMDIDialogHolder::CMDIDialogHolder(int minWidth, int minHeight, int holderValue, CMDIDialog* dialog)
    : m_nMinWidth(minWidth), m_nMinHeight(minHeight), m_nHolderValue(holderValue), m_pDialog(dialog),
      m_hRememberedFocus(NULL), m_bFixedWidth(FALSE), m_bCustomSizing(FALSE), m_pGuard(&SharedGuard()),
      m_nOffsetRight(0), m_nOffsetBottom(0), m_nOffsetTop(0), m_nOffsetLeft(0), m_bDragging(FALSE),
      m_bMoveRight(FALSE), m_bMoveBottom(FALSE), m_bMoveTop(FALSE), m_bMoveLeft(FALSE), m_frameThickness(0, 0)
{
    m_dragRect.SetRectEmpty();
    m_lastRect.SetRectEmpty();
}

CMDIDialogHolder::~CMDIDialogHolder()
{
    if (m_pDialog) {
        m_pDialog->m_pHolder = NULL;
        delete m_pDialog;
        m_pDialog = NULL;
    }
}

BOOL CMDIDialogHolder::RegisterClass(UINT iconId)
{
    if (!FrameClassName().IsEmpty())
        return TRUE;
    HICON icon = NULL;
    if (iconId)
        icon = ::LoadIconA(AfxFindResourceHandle(MAKEINTRESOURCEA(iconId), (LPCSTR)RT_GROUP_ICON),
                           MAKEINTRESOURCEA(iconId));
    FrameClassName() = CWnd::RegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursorA(NULL, (LPCSTR)IDC_ARROW),
                                              (HBRUSH)(COLOR_ACTIVEBORDER + 1), icon);
    return TRUE;
}

const char* CMDIDialogHolder::GetClassName() { return FrameClassName(); }

BOOL CMDIDialogHolder::PreCreateWindow(CREATESTRUCTA& cs)
{
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    return CMDIChildWnd::PreCreateWindow(cs);
}

void CMDIDialogHolder::RememberFocus()
{
    HWND focus = ::GetFocus();
    if (focus && ::IsChild(m_hWnd, focus))
        m_hRememberedFocus = focus;
}

void CMDIDialogHolder::RestoreFocus()
{
    if (m_hRememberedFocus && ::IsWindow(m_hRememberedFocus))
        RestoreRememberedFocus(m_hRememberedFocus);
    else if (m_pDialog && m_pDialog->m_hWnd)
        m_pDialog->SetFocus();
}

void CMDIDialogHolder::StorePlacement()
{
    if (!m_pDialog || !m_pDialog->m_pPlacement || !m_hWnd)
        return;
    m_pDialog->m_pPlacement->length = sizeof(WINDOWPLACEMENT);
    GetWindowPlacement(m_pDialog->m_pPlacement);
}

BOOL CMDIDialogHolder::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    CommandGuard& guard = *m_pGuard;
    int before = guard.count++;
    if (before > 1 && guard.id == nID && guard.code == nCode && guard.extra == pExtra &&
        guard.handlerInfo == pHandlerInfo) {
        guard.count--;
        return FALSE;
    }
    guard.id = nID;
    guard.code = nCode;
    guard.extra = pExtra;
    guard.handlerInfo = pHandlerInfo;

    BOOL handled = FALSE;
    bool dialog = m_pDialog && m_pDialog->m_hWnd;
    bool focusFirst = (nCode == CN_COMMAND && dialog) ||
                      (nCode == (int)CN_UPDATE_COMMAND_UI && (nID & 0x8000) && nID < 0xE7FF);
    if (focusFirst) {
        HWND focus = ::GetFocus();
        CWnd* target = focus && focus != m_hWnd ? CWnd::FromHandlePermanent(focus) : NULL;
        if (target && target != m_pDialog)
            handled = target->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
    if (!handled && dialog)
        handled = m_pDialog->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    if (!handled)
        handled = CMDIChildWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    guard.count--;
    return handled;
}

CRect CMDIDialogHolder::DragRectAt(CPoint p) const
{
    CRect r = m_dragRect;
    if (m_bMoveRight)
        r.right = std::max(p.x + m_nOffsetRight, r.left + m_nMinWidth);
    if (m_bMoveBottom)
        r.bottom = std::max(p.y + m_nOffsetBottom, r.top + m_nMinHeight);
    if (m_bMoveTop)
        r.top = std::min(p.y - m_nOffsetTop, r.bottom - m_nMinHeight);
    if (m_bMoveLeft)
        r.left = std::min(p.x - m_nOffsetLeft, r.right - m_nMinWidth);
    HWND client = ::GetParent(m_hWnd);
    if (client) {
        CRect c;
        ::GetClientRect(client, &c);
        ::MapWindowPoints(client, NULL, (LPPOINT)&c, 2);
        r.right = std::min(r.right, c.right);
        r.bottom = std::min(r.bottom, c.bottom);
        r.top = std::max(r.top, c.top);
        r.left = std::max(r.left, c.left);
    }
    return r;
}

BOOL CMDIDialogHolder::OnSizingMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    case WM_NCLBUTTONDOWN: {
        BOOL right = FALSE, bottom = FALSE, top = FALSE, left = FALSE;
        switch (wParam) {
        case HTLEFT: left = TRUE; break;
        case HTRIGHT: right = TRUE; break;
        case HTTOP: top = TRUE; break;
        case HTTOPLEFT: left = top = TRUE; break;
        case HTTOPRIGHT: right = top = TRUE; break;
        case HTBOTTOM: bottom = TRUE; break;
        case HTBOTTOMLEFT: left = bottom = TRUE; break;
        case HTBOTTOMRIGHT: right = bottom = TRUE; break;
        default: return FALSE;
        }
        HDC screen = ::GetDC(NULL);
        if (!screen)
            return FALSE;
        m_bMoveRight = right;
        m_bMoveBottom = bottom;
        m_bMoveTop = top;
        m_bMoveLeft = left;
        m_bDragging = TRUE;
        SetCapture();
        CRect r;
        GetWindowRect(&r);
        CPoint p((short)LOWORD(lParam), (short)HIWORD(lParam));
        m_nOffsetRight = r.right - p.x;
        m_nOffsetBottom = r.bottom - p.y;
        m_nOffsetTop = p.y - r.top;
        m_nOffsetLeft = p.x - r.left;
        m_dragRect = r;
        m_lastRect = r;
        m_frameThickness = CSize(GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME));
        m_dragDC.Attach(screen);
        m_dragDC.DrawDragRect(&r, m_frameThickness, NULL, m_frameThickness, &DragBrush(), &DragBrush());
        ::ReleaseDC(NULL, m_dragDC.Detach());
        *result = 0;
        return TRUE;
    }
    case WM_MOUSEMOVE: {
        if (!m_bDragging)
            return FALSE;
        CPoint p((short)LOWORD(lParam), (short)HIWORD(lParam));
        ClientToScreen(&p);
        CRect r = DragRectAt(p);
        if (HDC screen = ::GetDC(NULL)) {
            m_dragDC.Attach(screen);
            m_dragDC.DrawDragRect(&r, m_frameThickness, &m_lastRect, m_frameThickness, &DragBrush(), &DragBrush());
            ::ReleaseDC(NULL, m_dragDC.Detach());
        }
        m_lastRect = r;
        *result = 0;
        return TRUE;
    }
    case WM_LBUTTONUP: {
        TRACE_INFO("WM_LBUTTONUP");
        if (!m_bDragging)
            return FALSE;
        m_bDragging = FALSE;
        ReleaseCapture();
        CPoint p((short)LOWORD(lParam), (short)HIWORD(lParam));
        ClientToScreen(&p);
        CRect r = DragRectAt(p);
        if (HDC screen = ::GetDC(NULL)) {
            CRect none(0, 0, 0, 0);
            m_dragDC.Attach(screen);
            m_dragDC.DrawDragRect(&none, CSize(0, 0), &m_lastRect, m_frameThickness, &DragBrush(), &DragBrush());
            ::ReleaseDC(NULL, m_dragDC.Detach());
        }
        CPoint topLeft = r.TopLeft();
        ::ScreenToClient(::GetParent(m_hWnd), &topLeft);
        UINT flags = SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE;
        if (!m_bMoveTop && !m_bMoveLeft)
            flags |= SWP_NOMOVE;
        SetWindowPos(NULL, topLeft.x, topLeft.y, r.Width(), r.Height(), flags);
        *result = 0;
        return TRUE;
    }
    case WM_CAPTURECHANGED:
        if (!m_bDragging)
            return FALSE;
        *result = 0;
        return TRUE;
    }
    return FALSE;
}

LRESULT CMDIDialogHolder::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_SUITE_PRIVATE_FIRST && message <= WM_SUITE_PRIVATE_LAST)
        return m_pDialog && m_pDialog->m_hWnd ? m_pDialog->SendMessage(message, wParam, lParam) : 0;
    if (message == WM_REMEMBER_FOCUS) {
        RememberFocus();
        return 0;
    }
    LRESULT result = 0;
    if (m_bCustomSizing && OnSizingMessage(message, wParam, lParam, &result))
        return result;

    const bool resizable = m_pDialog && m_pDialog->m_bResizable;
    switch (message) {
    case WM_SIZE: {
        result = CMDIChildWnd::WindowProc(message, wParam, lParam);
        if (m_pDialog && m_pDialog->m_hWnd)
            m_pDialog->SetWindowPos(NULL, 0, 0, (short)LOWORD(lParam), (short)HIWORD(lParam),
                                    SWP_NOZORDER | SWP_NOACTIVATE);
        StorePlacement();
        return result;
    }
    case WM_MOVE:
        result = CMDIChildWnd::WindowProc(message, wParam, lParam);
        StorePlacement();
        return result;
    case WM_GETMINMAXINFO: {
        MINMAXINFO* info = (MINMAXINFO*)lParam;
        if (resizable) {
            info->ptMinTrackSize.x = m_nMinWidth;
            info->ptMinTrackSize.y = m_nMinHeight;
            if (m_bFixedWidth)
                info->ptMaxTrackSize.x = m_nMinWidth;
        }
        return CMDIChildWnd::WindowProc(message, wParam, lParam);
    }
    case WM_NCHITTEST: {
        result = CMDIChildWnd::WindowProc(message, wParam, lParam);
        if (resizable && m_bFixedWidth) {
            switch (result) {
            case HTLEFT: case HTRIGHT: case HTTOPLEFT: case HTTOPRIGHT: case HTBOTTOMLEFT: case HTBOTTOMRIGHT:
                result = HTBORDER;
            }
        }
        return result;
    }
    case WM_CLOSE:
        if (m_pDialog && m_pDialog->m_hWnd) {
            if (!m_pDialog->QueryClose())
                return 0;
            m_pDialog->SendMessage(WM_CLOSE);
        }
        return CMDIChildWnd::WindowProc(message, wParam, lParam);
    case WM_MDIACTIVATE:
        result = CMDIChildWnd::WindowProc(message, wParam, lParam);
        if (m_pDialog && m_pDialog->m_hWnd)
            m_pDialog->SendMessage(WM_MDIACTIVATE, wParam, lParam);
        return result;
    case WM_NCACTIVATE:
        if (!wParam)
            RememberFocus();
        return CMDIChildWnd::WindowProc(message, wParam, lParam);
    case WM_SETFOCUS:
        result = CMDIChildWnd::WindowProc(message, wParam, lParam);
        RestoreFocus();
        return result;
    }
    return CMDIChildWnd::WindowProc(message, wParam, lParam);
}
