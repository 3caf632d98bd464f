// The dialog base of the suite: the transfer protocol, resizing of controls, label colours.
#include "pdialog.h"

#include <limits.h>

#include "gdi.h"
#include "trace.h"

IMPLEMENT_DYNAMIC(CPDialog, CDialog)

BEGIN_MESSAGE_MAP(CPDialog, CDialog)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CPDialog::CPDialog(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent), m_nTemplateId(templateId), m_bResizing(FALSE), m_bSetIcon(TRUE), m_nIconId(15000),
      m_nMinWidth(0), m_nMinHeight(0), m_bUseAccelerators(FALSE), m_nAcceleratorId(0), m_hAccelerators(NULL),
      m_ToolList(1, 1)
{
    ::SetRectEmpty(&m_rcLastClient);
}

CPDialog::~CPDialog()
{
    for (int i = 0; i < m_ResizeRules.GetSize(); ++i)
        delete m_ResizeRules[i];
    m_ResizeRules.RemoveAll();
    m_ToolList.DeleteAll();
    if (m_ToolTip.m_hWnd != NULL)
        m_ToolTip.DestroyWindow();
}

// ---- the protocol -----------------------------------------------------------------------

BOOL FinishTransferPass(CTransfer& t)
{
    if (t.failId == INT_MAX)
        return TRUE;
    HWND failed = NULL;
    if (!t.GetControl(&failed, t.failId, TRUE))
        return FALSE;
    // The focus stays where it is when it is already in the failing control or in a window
    // inside it (the edit field of a combo box).
    for (HWND h = ::GetFocus(); h != NULL; h = ::GetParent(h))
        if (h == failed)
            return FALSE;
    ::SetFocus(failed);
    return FALSE;
}

BOOL CPDialog::FinishPass(CTransfer& t) { return FinishTransferPass(t); }

BOOL CPDialog::TransferData(int direction)
{
    CTransfer t(direction, m_hWnd);
    Transfer(&t);
    return FinishPass(t);
}

BOOL CPDialog::CheckData(BOOL silent)
{
    CTransfer t(1, m_hWnd);
    t.silent = silent;
    Validate(&t);
    return FinishPass(t);
}

void CPDialog::Transfer(CTransfer*) {}

void CPDialog::Validate(CTransfer*) {}

void CPDialog::UpdateContents()
{
    CTransfer t(0, m_hWnd);
    Transfer(&t);
}

BOOL CPDialog::QueryClose() { return TRUE; }

void CPDialog::Reserved2(DWORD, DWORD) {}

void CPDialog::Reserved3(DWORD, DWORD, DWORD) {}

namespace {

HWND ChildOrTrace(HWND dialog, int id)
{
    HWND h = ::GetDlgItem(dialog, id);
    if (h == NULL)
        TRACE_ERROR("Child s resID=" << id << " v dialogu m_hWnd=0x" << std::hex << (UINT_PTR)dialog << std::dec
                                     << " neexistuje");
    return h;
}

}  // namespace

void EnableDialogChild(HWND dialog, int id, BOOL enable)
{
    if (HWND h = ChildOrTrace(dialog, id))
        ::EnableWindow(h, enable);
}

void SetDialogChildEditable(HWND dialog, int id, BOOL editable, BOOL clearWhenReadOnly)
{
    HWND h = ChildOrTrace(dialog, id);
    if (h == NULL)
        return;
    ::SendMessageA(h, EM_SETREADONLY, !editable, 0);
    LONG style = ::GetWindowLongA(h, GWL_STYLE);
    ::SetWindowLongA(h, GWL_STYLE, editable ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP));
    if (!editable && clearWhenReadOnly)
        ::SetWindowTextA(h, "");
}

void ShowDialogChild(HWND dialog, int id, BOOL show)
{
    if (HWND h = ChildOrTrace(dialog, id))
        ::ShowWindow(h, show ? SW_SHOW : SW_HIDE);
}

void CPDialog::EnableChild(int id, BOOL enable) { EnableDialogChild(m_hWnd, id, enable); }

void CPDialog::SetChildEditable(int id, BOOL editable, BOOL clearWhenReadOnly)
{
    SetDialogChildEditable(m_hWnd, id, editable, clearWhenReadOnly);
}

void CPDialog::ShowChild(int id, BOOL show) { ShowDialogChild(m_hWnd, id, show); }

// ---- resizing ---------------------------------------------------------------------------

CResizePercentages* CPDialog::GetResizeRule(int id) const
{
    for (int i = 0; i < m_ResizeRules.GetSize(); ++i) {
        CResizePercentages* rule = static_cast<CResizePercentages*>(m_ResizeRules[i]);
        if (rule->m_nControlId == id)
            return rule;
    }
    return nullptr;
}

void CPDialog::SetResizePercentages(int id, int left, int top, int width, int height)
{
    const int percentages[4] = {left, top, width, height};
    CResizePercentages* rule = GetResizeRule(id);
    if (rule != nullptr) {
        rule->SetPercentages(percentages);
    } else {
        rule = new CResizePercentages(id, left, top, width, height);
        m_ResizeRules.Add(rule);
    }
    if (left != -1 && top != -1 && width != -1 && height != -1)
        return;
    HWND h = ::GetDlgItem(m_hWnd, id);
    if (h == NULL)
        return;
    RECT r, client;
    ::GetWindowRect(h, &r);
    ::MapWindowPoints(NULL, m_hWnd, (LPPOINT)&r, 2);
    ::GetClientRect(m_hWnd, &client);
    const double cw = client.right - client.left, ch = client.bottom - client.top;
    // A client area without width or height keeps the proportion 0.
    if (left == -1)
        rule->m_Proportions[0] = cw > 0 ? r.left / cw : 0.0;
    if (top == -1)
        rule->m_Proportions[1] = ch > 0 ? r.top / ch : 0.0;
    if (width == -1)
        rule->m_Proportions[2] = cw > 0 ? (r.right - r.left) / cw : 0.0;
    if (height == -1)
        rule->m_Proportions[3] = ch > 0 ? (r.bottom - r.top) / ch : 0.0;
}

namespace {

// One position (left or top) by its percentage; TRUE when the rule acts on it.
BOOL MovePosition(int percentage, int delta, double proportion, int clientSize, int& pos, int& remainder)
{
    if (percentage > 0) {
        int v = remainder + delta * percentage;
        pos += v / 100;
        remainder = v % 100;
        return TRUE;
    }
    if (percentage == -1) {
        pos = (int)(clientSize * proportion);
        return TRUE;
    }
    return FALSE;
}

// One size (width or height); a size that would become negative stays 0 and keeps what it
// owes in the remainder, which the next growth pays back first.
BOOL GrowSize(int percentage, int delta, double proportion, int clientSize, int& size, int& remainder)
{
    if (percentage > 0) {
        int v = remainder + delta * percentage;
        size += v / 100;
        remainder = v % 100;
        if (size < 0) {
            remainder = size * 100 + v % 100;
            size = 0;
        }
        return TRUE;
    }
    if (percentage == -1) {
        size = (int)(clientSize * proportion);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

void CPDialog::ResizeControls(int cx, int cy)
{
    if (m_bResizing)
        return;
    m_bResizing = TRUE;
    RECT now = {0, 0, cx, cy};
    RECT old = ::IsRectEmpty(&m_rcLastClient) ? now : m_rcLastClient;
    const int dx = now.right - old.right, dy = now.bottom - old.bottom;
    const int count = (int)m_ResizeRules.GetSize();
    if (count > 0 && (dx != 0 || dy != 0)) {
        HDWP defer = ::BeginDeferWindowPos(count);
        if (defer == NULL) {
            m_bResizing = FALSE;
            return;
        }
        for (int i = 0; i < count && defer != NULL; ++i) {
            CResizePercentages* rule = static_cast<CResizePercentages*>(m_ResizeRules[i]);
            HWND h = ::GetDlgItem(m_hWnd, rule->m_nControlId);
            if (h == NULL)
                continue;
            RECT r;
            ::GetWindowRect(h, &r);
            ::MapWindowPoints(NULL, m_hWnd, (LPPOINT)&r, 2);
            int x = r.left, y = r.top, w = r.right - r.left, hgt = r.bottom - r.top;
            int p[4], m[4];
            rule->GetPercentages(p);
            rule->GetRemainders(m);
            BOOL acts = MovePosition(p[0], dx, rule->m_Proportions[0], cx, x, m[0]);
            acts |= MovePosition(p[1], dy, rule->m_Proportions[1], cy, y, m[1]);
            acts |= GrowSize(p[2], dx, rule->m_Proportions[2], cx, w, m[2]);
            acts |= GrowSize(p[3], dy, rule->m_Proportions[3], cy, hgt, m[3]);
            if (acts) {
                defer = ::DeferWindowPos(defer, h, NULL, x, y, w, hgt, SWP_NOZORDER | SWP_NOACTIVATE);
                rule->SetRemainders(m);
            }
        }
        if (defer != NULL)
            ::EndDeferWindowPos(defer);
    }
    m_rcLastClient = now;
    m_bResizing = FALSE;
    UpdateToolRects();
}

void CPDialog::UpdateToolRects()
{
    if (m_ToolTip.m_hWnd == NULL)
        return;
    for (int i = 0; i < m_ToolList.Count; ++i) {
        HWND h = ::GetDlgItem(m_hWnd, m_ToolList[i].controlId);
        if (h == NULL)
            continue;
        RECT r;
        ::GetWindowRect(h, &r);
        ::MapWindowPoints(NULL, m_hWnd, (LPPOINT)&r, 2);
        m_ToolTip.SetToolRect(this, (UINT_PTR)m_ToolList[i].controlId, &r);
    }
}

// ---- the class library's operations -------------------------------------------------------

BOOL CPDialog::OnInitDialog()
{
    if (m_bUseAccelerators) {
        LPCSTR name = MAKEINTRESOURCEA(m_nAcceleratorId & 0xffff);
        HINSTANCE module = AfxFindResourceHandle(name, (LPCSTR)RT_ACCELERATOR);
        m_hAccelerators = ::LoadAcceleratorsA(module, name);
        if (m_hAccelerators == NULL)
            TRACE_ERROR("LoadAccelerators selhalo");
    }
    RECT r;
    ::GetWindowRect(m_hWnd, &r);
    m_nMinWidth = r.right - r.left;
    m_nMinHeight = r.bottom - r.top;
    CDialog::OnInitDialog();
    TransferData(0);
    if (m_bSetIcon) {
        LPCSTR name = MAKEINTRESOURCEA(m_nIconId);
        HINSTANCE module = AfxFindResourceHandle(name, (LPCSTR)RT_GROUP_ICON);
        if (HICON icon = ::LoadIconA(module, name))
            ::SendMessageA(m_hWnd, WM_SETICON, ICON_BIG, (LPARAM)icon);
    }
    if (m_ToolTip.Create(this, 0)) {
        m_ToolTip.Activate(TRUE);
        m_ToolTip.SendMessage(WM_SETFONT, (WPARAM)SendMessage(WM_GETFONT), 0);
    }
    return TRUE;
}

void CPDialog::OnOK()
{
    if (CheckData(FALSE) && TransferData(1))
        CDialog::OnOK();
}

void CPDialog::OnCancel()
{
    // A page inside another window is not ended by Escape.
    if (GetStyle() & WS_CHILD)
        return;
    CDialog::OnCancel();
}

BOOL CPDialog::PreTranslateMessage(MSG* pMsg)
{
    // While the frame waits for the click of context help, the dialog takes no key or
    // command for itself.
    CFrameWnd* top = GetTopLevelFrame();
    if (top != nullptr && top->IsInContextHelpMode())
        return FALSE;
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hAccelerators != NULL) {
        // Commands of the dialog's table go to the application's main window.
        CWinApp* app = AfxGetApp();
        HWND target = app != nullptr && app->m_pMainWnd != nullptr ? app->m_pMainWnd->m_hWnd : m_hWnd;
        if (::TranslateAcceleratorA(target, m_hAccelerators, pMsg))
            return TRUE;
        return CDialog::PreTranslateMessage(pMsg);
    }
    for (CWnd* frame = GetParentFrame(); frame != nullptr; frame = frame->GetParentFrame())
        if (frame->PreTranslateMessage(pMsg))
            return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

LRESULT CPDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        RelayToolTipEvent(m_ToolTip, m_hWnd, message, wParam, lParam);
        if (message == WM_LBUTTONUP)
            TRACE_INFO("WM_LBUTTONUP");
        break;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

// ---- handlers ---------------------------------------------------------------------------

void CPDialog::OnSize(UINT nType, int cx, int cy)
{
    if (nType == SIZE_RESTORED || nType == SIZE_MAXIMIZED)
        ResizeControls(cx, cy);
}

void CPDialog::OnGetMinMaxInfo(MINMAXINFO* info)
{
    if (m_nMinWidth > 0)
        info->ptMinTrackSize.x = m_nMinWidth;
    if (m_nMinHeight > 0)
        info->ptMinTrackSize.y = m_nMinHeight;
    Default();
}

void ColourLabelText(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    COLORREF colour;
    if (nCtlColor == CTLCOLOR_STATIC && pWnd != nullptr && GetLabelColour(pWnd->GetDlgCtrlID(), &colour))
        pDC->SetTextColor(colour);
}

void RelayToolTipEvent(CToolTipCtrl& toolTip, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (toolTip.m_hWnd == NULL)
        return;
    MSG msg = {};
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    toolTip.RelayEvent(&msg);
}

HBRUSH CPDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    ColourLabelText(pDC, pWnd, nCtlColor);
    return brush;
}
