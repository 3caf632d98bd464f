#include "PSplitBar.h"

#include <vector>

CPSplitBar::CPSplitBar(int orientation, int mode)
    : m_nGapAbove(0), m_nGapBelow(0), m_nGapLeft(0), m_nGapRight(0), m_nMinTop(0), m_nBottomMargin(0),
      m_nMinLeft(0), m_nRightMargin(0), m_nMaxBottom(0), m_nMaxRight(0), m_nLive(0), m_nMode(mode),
      m_nOrientation(orientation), m_MouseDown(0, 0), m_nParentHeight(0), m_nParentWidth(0), m_pParentDC(NULL),
      m_pParent(NULL), m_bDragging(FALSE), m_hCursorVertical(NULL), m_hCursorHorizontal(NULL), m_ignored(5, 1),
      m_resized(5, 1), m_moved(5, 1)
{
    m_NewRect.SetRectEmpty();
    m_CurrentRect.SetRectEmpty();
    m_StartRect.SetRectEmpty();
    m_UndoRect.SetRectEmpty();
    // The program's own cursors; the system's sizing cursors when it has none.
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(IDC_SPLITBAR_VERTICAL), (LPCSTR)RT_GROUP_CURSOR);
    m_hCursorVertical = ::LoadCursorA(module, MAKEINTRESOURCEA(IDC_SPLITBAR_VERTICAL));
    if (!m_hCursorVertical)
        m_hCursorVertical = ::LoadCursorA(NULL, (LPCSTR)IDC_SIZEWE);
    module = AfxFindResourceHandle(MAKEINTRESOURCEA(IDC_SPLITBAR_HORIZONTAL), (LPCSTR)RT_GROUP_CURSOR);
    m_hCursorHorizontal = ::LoadCursorA(module, MAKEINTRESOURCEA(IDC_SPLITBAR_HORIZONTAL));
    if (!m_hCursorHorizontal)
        m_hCursorHorizontal = ::LoadCursorA(NULL, (LPCSTR)IDC_SIZENS);
}

CPSplitBar::~CPSplitBar()
{
    if (m_pParentDC && m_pParent)
        m_pParent->ReleaseDC(m_pParentDC);
    m_pParentDC = NULL;
}

CPSplitterH::CPSplitterH() : CPSplitBar(0, 0)
{
    m_nGapAbove = 20;
    m_nGapBelow = 20;
    m_nMinTop = 30;
    m_nBottomMargin = 30;
}

CPSplitterV::CPSplitterV() : CPSplitBar(1, 0)
{
    m_nGapLeft = 20;
    m_nGapRight = 20;
    m_nMinLeft = 30;
    m_nRightMargin = 30;
}

BEGIN_MESSAGE_MAP(CPSplitBar, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONUP()
    ON_WM_SETCURSOR()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_CANCELMODE, OnCancelMode)
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

void CPSplitBar::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    m_pParent = GetParent();
    RefreshParentSize();
}

void CPSplitBar::RefreshParentSize()
{
    if (!m_pParent)
        return;
    CRect client;
    m_pParent->GetClientRect(&client);
    m_nParentHeight = client.Height();
    m_nParentWidth = client.Width();
}

CRect CPSplitBar::BarRect() const
{
    CRect r;
    GetWindowRect(&r);
    if (m_pParent)
        m_pParent->ScreenToClient(&r);
    return r;
}

int CPSplitBar::FarLimit() const
{
    if (m_nOrientation == 1)
        return m_nMaxRight >= 1 ? m_nMaxRight : m_nParentWidth - m_nRightMargin;
    return m_nMaxBottom >= 1 ? m_nMaxBottom : m_nParentHeight - m_nBottomMargin;
}

// ---- dragging ---------------------------------------------------------------------------

void CPSplitBar::StartTracking()
{
    if (!m_pParent)
        return;
    m_pParentDC = m_pParent->GetDC();
    RefreshParentSize();
    m_StartRect = BarRect();
    DrawDragRect(&m_StartRect, NULL);
    m_CurrentRect = m_StartRect;
    m_NewRect = m_StartRect;
    m_bDragging = TRUE;
    SetCapture();
    SetFocus();
    ::SetCursor(::LoadCursorA(NULL, (LPCSTR)(m_nOrientation == 1 ? IDC_SIZEWE : IDC_SIZENS)));
}

void CPSplitBar::StopTracking(BOOL)
{
    if (m_pParentDC) {
        DrawDragRect(NULL, &m_CurrentRect);
        m_pParent->ReleaseDC(m_pParentDC);
        m_pParentDC = NULL;
    }
    ::SetCursor(::LoadCursorA(NULL, (LPCSTR)IDC_ARROW));
    m_bDragging = FALSE;
    if (GetCapture() == this || ::GetCapture() == m_hWnd)
        ReleaseCapture();
}

void CPSplitBar::DrawDragRect(const RECT* newRect, const RECT* lastRect)
{
    if (m_nLive || !m_pParentDC)
        return;
    // An empty new rectangle only erases the last one.
    CRect none(0, 0, 0, 0);
    m_pParentDC->DrawDragRect(newRect ? newRect : &none, newRect ? CSize(2, 2) : CSize(0, 0), lastRect,
                              CSize(2, 2));
}

void CPSplitBar::OnLButtonDown(UINT, CPoint point)
{
    if (m_bDragging || !m_pParent)
        return;
    m_MouseDown = point;
    StartTracking();
    if (m_nLive)
        m_UndoRect = m_StartRect;
}

void CPSplitBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bDragging || nFlags != MK_LBUTTON)
        return;
    const bool vertical = m_nOrientation == 1;
    const int limit = FarLimit();
    if (m_nLive) {
        m_CurrentRect = BarRect();
        int d = vertical ? point.x - m_MouseDown.x : point.y - m_MouseDown.y;
        int nearEdge = vertical ? m_CurrentRect.left : m_CurrentRect.top;
        int farEdge = vertical ? m_CurrentRect.right : m_CurrentRect.bottom;
        int minimum = vertical ? m_nMinLeft : m_nMinTop;
        if ((d < 0 && nearEdge + d < minimum) || (d > 0 && farEdge + d > limit))
            return;
        MoveByDelta(d);
        return;
    }
    // The drag rectangle follows the mouse from where the drag began.
    int d = vertical ? point.x - m_MouseDown.x + 1 : point.y - m_MouseDown.y + 1;
    int nearEdge = vertical ? m_StartRect.left : m_StartRect.top;
    int farEdge = vertical ? m_StartRect.right : m_StartRect.bottom;
    int minimum = vertical ? m_nMinLeft : m_nMinTop;
    if ((d < 0 && nearEdge + d < minimum) || (d > 0 && farEdge + d >= limit))
        return;
    m_NewRect = m_StartRect;
    if (vertical)
        m_NewRect.OffsetRect(d, 0);
    else
        m_NewRect.OffsetRect(0, d);
    DrawDragRect(&m_NewRect, &m_CurrentRect);
    m_CurrentRect = m_NewRect;
}

void CPSplitBar::OnLButtonUp(UINT, CPoint)
{
    StopTracking(TRUE);
    if (m_pParent) {
        NMSPLITBAR nm;
        nm.hdr.hwndFrom = m_hWnd;
        nm.hdr.idFrom = (UINT_PTR)GetDlgCtrlID();
        nm.hdr.code = SPLN_DRAGGED;
        nm.rect = m_CurrentRect;
        m_pParent->SendMessage(WM_NOTIFY, nm.hdr.idFrom, (LPARAM)&nm);
    }
    if (m_nLive || m_CurrentRect == m_StartRect)
        return;
    m_UndoRect = m_StartRect;
    const bool vertical = m_nOrientation == 1;
    int d = vertical ? m_CurrentRect.left - m_StartRect.left : m_CurrentRect.top - m_StartRect.top;
    int nearEdge = vertical ? m_CurrentRect.left : m_CurrentRect.top;
    int farEdge = vertical ? m_CurrentRect.right : m_CurrentRect.bottom;
    int minimum = vertical ? m_nMinLeft : m_nMinTop;
    if ((d < 0 && nearEdge < minimum) || (d > 0 && farEdge >= FarLimit()))
        return;
    MoveByDelta(d);
}

void CPSplitBar::OnLButtonDblClk(UINT, CPoint) { m_nLive = !m_nLive; }

void CPSplitBar::OnRButtonUp(UINT, CPoint) { UndoLastMove(); }

BOOL CPSplitBar::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(m_nOrientation == 1 ? m_hCursorVertical : m_hCursorHorizontal);
    return TRUE;
}

BOOL CPSplitBar::OnEraseBkgnd(CDC*) { return TRUE; }

LRESULT CPSplitBar::OnCancelMode(WPARAM, LPARAM)
{
    if (m_bDragging)
        StopTracking(FALSE);
    return Default();
}

void CPSplitBar::OnCaptureChanged(CWnd*)
{
    if (m_bDragging)
        StopTracking(FALSE);
}

// ---- moving -----------------------------------------------------------------------------

void CPSplitBar::UndoLastMove()
{
    if (m_UndoRect.IsRectEmpty())
        return;
    if (m_nLive)
        m_CurrentRect = BarRect();
    int d = m_nOrientation == 1 ? m_UndoRect.left - m_CurrentRect.left : m_UndoRect.top - m_CurrentRect.top;
    MoveByDelta(d);
    m_UndoRect.SetRectEmpty();
}

BOOL CPSplitBar::MoveByDelta(int d)
{
    if (m_nMode != 0 && m_nMode != 1)
        return FALSE;
    CPoint delta(m_nOrientation == 1 ? d : 0, m_nOrientation == 1 ? 0 : d);
    return MoveBy(&delta, m_nMode == 0);
}

namespace {

bool Listed(const TDirectArray<int>& list, int id)
{
    for (int i = 0; i < list.Count; i++)
        if (list.At(i) == id)
            return true;
    return false;
}

// Moves the windows together at the end, or each at once when no deferred positioning could
// begin; the old place is repainted wherever something left it.
class Mover
{
public:
    Mover(HWND parent) : m_parent(parent), m_defer(::BeginDeferWindowPos(10)) {}

    void Place(HWND window, const RECT& old, const RECT& now, bool invalidate)
    {
        if (m_defer)
            m_defer = ::DeferWindowPos(m_defer, window, NULL, now.left, now.top, now.right - now.left,
                                       now.bottom - now.top,
                                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS | SWP_NOOWNERZORDER);
        else
            ::MoveWindow(window, now.left, now.top, now.right - now.left, now.bottom - now.top, TRUE);
        if (invalidate) {
            m_uncovered.push_back(old);
            m_invalid.push_back(window);
        }
    }

    BOOL End()
    {
        BOOL result = m_defer ? ::EndDeferWindowPos(m_defer) : FALSE;
        for (const RECT& r : m_uncovered)
            ::RedrawWindow(m_parent, &r, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        for (HWND w : m_invalid)
            ::InvalidateRect(w, NULL, TRUE);
        return result;
    }

private:
    HWND m_parent;
    HDWP m_defer;
    std::vector<RECT> m_uncovered;
    std::vector<HWND> m_invalid;
};

}  // namespace

BOOL CPSplitBar::MoveBy(const POINT* delta, BOOL resize)
{
    if (!m_pParent || !delta)
        return FALSE;
    const bool vertical = m_nOrientation == 1;
    const int d = vertical ? delta->x : delta->y;
    if (d == 0)
        return TRUE;
    Mover mover(m_pParent->m_hWnd);
    const CRect bar = BarRect();

    auto rectOf = [this](HWND w) {
        CRect r;
        ::GetWindowRect(w, &r);
        m_pParent->ScreenToClient(&r);
        return r;
    };
    // Grows or shrinks the edge of r that faces the bar, or shifts r.
    auto nearSide = [&](CRect r, bool shift) {  // the control lies before the bar
        if (vertical) {
            if (shift) r.OffsetRect(d, 0); else r.right += d;
        } else {
            if (shift) r.OffsetRect(0, d); else r.bottom += d;
        }
        return r;
    };
    auto farSide = [&](CRect r, bool shift) {  // the control lies after the bar
        if (vertical) {
            if (shift) r.OffsetRect(d, 0); else r.left += d;
        } else {
            if (shift) r.OffsetRect(0, d); else r.top += d;
        }
        return r;
    };

    for (HWND child = ::GetWindow(m_pParent->m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (child == m_hWnd)
            continue;
        int id = ::GetDlgCtrlID(child);
        if (Listed(m_ignored, id) || Listed(m_resized, id) || Listed(m_moved, id))
            continue;
        CRect r = rectOf(child);
        bool overlaps = vertical ? (r.top <= bar.bottom && r.bottom >= bar.top)
                                 : (r.left <= bar.right && r.right >= bar.left);
        if (!overlaps)
            continue;
        int before = vertical ? r.right : r.bottom;
        int after = vertical ? r.left : r.top;
        int barNear = vertical ? bar.left : bar.top;
        int barFar = vertical ? bar.right : bar.bottom;
        int gapBefore = vertical ? m_nGapLeft : m_nGapAbove;
        int gapAfter = vertical ? m_nGapRight : m_nGapBelow;
        if (before >= barNear - gapBefore && before <= barNear)
            mover.Place(child, r, nearSide(r, !resize), !resize || d < 0);
        else if (after >= barFar && after <= barFar + gapAfter)
            mover.Place(child, r, farSide(r, !resize), !resize || d > 0);
    }
    for (int i = 0; i < m_moved.Count; i++) {
        HWND w = ::GetDlgItem(m_pParent->m_hWnd, m_moved.At(i));
        if (!w)
            continue;
        CRect r = rectOf(w);
        mover.Place(w, r, nearSide(r, true), true);
    }
    for (int i = 0; i < m_resized.Count; i++) {
        HWND w = ::GetDlgItem(m_pParent->m_hWnd, m_resized.At(i));
        if (!w)
            continue;
        CRect r = rectOf(w);
        int before = vertical ? r.right : r.bottom;
        int after = vertical ? r.left : r.top;
        if (before <= (vertical ? bar.left : bar.top))
            mover.Place(w, r, nearSide(r, false), d < 0);
        else if (after >= (vertical ? bar.right : bar.bottom))
            mover.Place(w, r, farSide(r, false), d > 0);
    }
    mover.Place(m_hWnd, bar, nearSide(bar, true), true);
    return mover.End();
}
