// Splitter bars: the user moves the border between two groups of controls of a dialog or
// tab page. The bar is a static control of the template with SS_NOTIFY (so that it gets the
// mouse), subclassed by the dialog. When the bar moves, the controls that touch it follow:
// their edge facing the bar moves with it (mode 0) or they shift with it (mode 1). The dialog
// can name controls that always shift, controls whose facing edge always follows, and controls
// the automatic rule must leave alone.
//
// A drag either shows an XOR rectangle and moves everything at the release, or (live) moves
// the bar and its neighbours while the mouse moves; a double click switches between the two.
// A right click undoes the last drag once. Every left-button release tells the parent with a
// WM_NOTIFY of the code SPLN_DRAGGED (an NMSPLITBAR).
#pragma once
#include "afxwin.h"
#include "array.h"

#define SPLN_DRAGGED 45246

#include "dialogframe_res.h"

struct NMSPLITBAR
{
    NMHDR hdr;
    RECT rect;  // the bar's drag rectangle at the release (parent client coordinates)
};

class CPSplitBar : public CWnd
{
public:
    // orientation 0: horizontal bar (moves up and down); 1: vertical bar (moves left and right).
    // mode 0: neighbours resize; 1: neighbours shift; any other: the bar never moves.
    CPSplitBar(int orientation, int mode);
    virtual ~CPSplitBar();

    int AddMovedWindow(int id) { return m_moved.Add(id); }
    int AddResizedWindow(int id) { return m_resized.Add(id); }
    int AddIgnoredWindow(int id) { return m_ignored.Add(id); }

    // Moves the bar by delta->x (vertical bar) or delta->y (horizontal bar) and moves or
    // resizes the other controls; the result of ending the deferred positioning.
    BOOL MoveBy(const POINT* delta, BOOL resize);
    // Puts the bar (and its neighbours) back where the last drag took it from, once.
    void UndoLastMove();

    virtual void StartTracking();
    virtual void StopTracking(BOOL accept);

    // Limits, set by the owning dialog after construction (parent client coordinates).
    int m_nGapAbove;      // an upper neighbour's bottom lies at most this far above the bar
    int m_nGapBelow;      // a lower neighbour's top lies at most this far below the bar
    int m_nGapLeft;       // a left neighbour's right edge lies at most this far left of the bar
    int m_nGapRight;      // a right neighbour's left edge lies at most this far right of the bar
    int m_nMinTop;        // the bar's top may not move above this
    int m_nBottomMargin;  // the bar's bottom stays this far above the parent's bottom edge
    int m_nMinLeft;       // the bar's left edge may not move left of this
    int m_nRightMargin;   // the bar's right edge stays this far left of the parent's right edge
    int m_nMaxBottom;     // at least 1: used instead of parent height - bottom margin
    int m_nMaxRight;      // at least 1: used instead of parent width - right margin
    int m_nLive;          // 0 drag rectangle, 1 live
    int m_nMode;
    int m_nOrientation;

    // State of a drag, readable by the owner.
    CPoint m_MouseDown;   // bar client coordinates
    int m_nParentHeight;
    int m_nParentWidth;
    CRect m_NewRect;
    CRect m_CurrentRect;
    CRect m_StartRect;
    CRect m_UndoRect;     // empty: nothing to undo
    CDC* m_pParentDC;
    CWnd* m_pParent;
    BOOL m_bDragging;
    HCURSOR m_hCursorVertical;
    HCURSOR m_hCursorHorizontal;

    TDirectArray<int> m_ignored;
    TDirectArray<int> m_resized;
    TDirectArray<int> m_moved;

protected:
    virtual void PreSubclassWindow() override;
    void DrawDragRect(const RECT* newRect, const RECT* lastRect);
    // The bar's window rectangle in parent client coordinates.
    CRect BarRect() const;
    // Upper limit of the bar's far edge (right or bottom).
    int FarLimit() const;
    void RefreshParentSize();
    BOOL MoveByDelta(int d);

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnCancelMode(WPARAM, LPARAM);
    void OnCaptureChanged(CWnd* pWnd);

    DECLARE_MESSAGE_MAP()
};

// A horizontal bar: neighbours within 20 pixels above and below; the bar stays 30 pixels
// below the top and above the bottom of the parent.
class CPSplitterH : public CPSplitBar
{
public:
    CPSplitterH();
};

// A vertical bar: neighbours within 20 pixels left and right; the bar stays 30 pixels from
// the left and right edges of the parent.
class CPSplitterV : public CPSplitBar
{
public:
    CPSplitterV();
};
