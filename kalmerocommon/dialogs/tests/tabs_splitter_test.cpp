// Splitter bars driven by mouse messages sent to the bar: limits of both drag modes, which
// controls follow, undo, the mode switch and the notification on every release.
#include "afxwin.h"

#include <gtest/gtest.h>

#include <vector>

#include "PSplitBar.h"
#include "tabs_res.h"
#include "windriver.h"

namespace {

class CSplitterDialog : public CDialog
{
public:
    CSplitterDialog() : CDialog(IDD_SPLITTER_TEST) {}

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_vbar.SubclassDlgItem(IDC_VBAR, this);
        m_hbar.SubclassDlgItem(IDC_HBAR, this);
        return TRUE;
    }

    void OnDragged(NMHDR* hdr, LRESULT* result)
    {
        m_notes.push_back(*reinterpret_cast<NMSPLITBAR*>(hdr));
        *result = 0;
    }

    CPSplitterV m_vbar;
    CPSplitterH m_hbar;
    std::vector<NMSPLITBAR> m_notes;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSplitterDialog, CDialog)
    ON_NOTIFY(SPLN_DRAGGED, IDC_VBAR, OnDragged)
    ON_NOTIFY(SPLN_DRAGGED, IDC_HBAR, OnDragged)
END_MESSAGE_MAP()

struct Place
{
    int id;
    RECT r;
};

// The layout in pixels: a vertical bar at 300..306 with its neighbours, a horizontal bar at
// 250..256 below them.
const Place kLayout[] = {
    {IDC_VBAR, {300, 10, 306, 190}},
    {IDC_LEFT, {120, 20, 300, 100}},     // touches the bar
    {IDC_RIGHT, {310, 20, 450, 100}},    // 4 pixels right of the bar
    {IDC_FAR, {200, 110, 275, 130}},     // 25 pixels left of the bar: no neighbour
    {IDC_IGNORED, {220, 140, 298, 170}}, // would be a neighbour
    {IDC_MOVED, {20, 150, 100, 180}},    // far away, listed as moved
    {IDC_RESIZED, {460, 120, 560, 180}}, // far away on the right, listed as resized
    {IDC_HBAR, {10, 250, 590, 256}},
    {IDC_UPPER, {10, 210, 590, 250}},
    {IDC_LOWER, {10, 260, 590, 380}},
};

class Splitter : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create(IDD_SPLITTER_TEST));
        m_dialog.SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        CRect client;
        m_dialog.GetClientRect(&client);
        ASSERT_GE(client.Width(), 600);
        ASSERT_GE(client.Height(), 390);
        for (const Place& p : kLayout) m_dialog.GetDlgItem(p.id)->MoveWindow(&p.r);
        m_dialog.SetDlgItemText(IDC_RIGHT, "Pravá strana");
        m_dialog.SetDlgItemText(IDC_UPPER, "Nad příčkou");
        ((CListBox*)m_dialog.GetDlgItem(IDC_LEFT))->AddString("Levá strana");
        ((CListBox*)m_dialog.GetDlgItem(IDC_LOWER))->AddString("Pod příčkou");
        m_dialog.ShowWindow(SW_SHOW);
        CPSplitBar& v = m_dialog.m_vbar;
        v.m_nMinLeft = 250;
        v.m_nMaxRight = 400;
        v.AddIgnoredWindow(IDC_IGNORED);
        v.AddMovedWindow(IDC_MOVED);
        v.AddResizedWindow(IDC_RESIZED);
        testkit::PumpPending();
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    CRect At(int id)
    {
        CRect r;
        m_dialog.GetDlgItem(id)->GetWindowRect(&r);
        m_dialog.ScreenToClient(&r);
        return r;
    }
    static CRect Shifted(RECT r, int dx, int dy)
    {
        CRect c(r);
        c.OffsetRect(dx, dy);
        return c;
    }
    static RECT Of(int id)
    {
        for (const Place& p : kLayout)
            if (p.id == id) return p.r;
        return RECT();
    }

    // A drag on the bar from (x, y) by (dx, dy) in the bar's client coordinates.
    void Drag(CPSplitBar& bar, int dx, int dy, int x = 2, int y = 40)
    {
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((short)(x + dx), (short)(y + dy)));
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM((short)(x + dx), (short)(y + dy)));
    }

    CSplitterDialog m_dialog;
};

// Where the vertical bar ends up after one mouse step; the far limit is 400, the minimum
// left 250. In drag-rectangle mode the rectangle moves one pixel more than the mouse.
TEST_F(Splitter, LimitsOfBothDragModes)
{
    struct Case
    {
        int live;
        int mouse;
        int expectedLeft;
    } cases[] = {
        {0, -51, 250},  // left edge exactly at the minimum
        {0, -52, 300},  // one beyond: refused
        {0, 92, 393},   // right edge 399, one before the limit
        {0, 93, 300},   // right edge would reach the limit: refused
        {1, -50, 250},
        {1, -51, 300},
        {1, 94, 394},   // right edge exactly at the limit
        {1, 95, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "live " << c.live << ", mouse " << c.mouse);
        for (const Place& p : kLayout) m_dialog.GetDlgItem(p.id)->MoveWindow(&p.r);
        m_dialog.m_vbar.m_nLive = c.live;
        size_t notes = m_dialog.m_notes.size();
        Drag(m_dialog.m_vbar, c.mouse, 0);
        EXPECT_EQ(At(IDC_VBAR).left, c.expectedLeft);
        EXPECT_EQ(At(IDC_VBAR).Width(), 6);
        EXPECT_EQ(m_dialog.m_notes.size(), notes + 1) << "every release notifies";
        EXPECT_EQ(m_dialog.m_notes.back().hdr.code, (UINT)SPLN_DRAGGED);
        EXPECT_EQ(m_dialog.m_notes.back().hdr.idFrom, (UINT_PTR)IDC_VBAR);
        EXPECT_EQ(m_dialog.m_notes.back().hdr.hwndFrom, m_dialog.m_vbar.m_hWnd);
        EXPECT_FALSE(m_dialog.m_vbar.m_bDragging);
        EXPECT_NE(::GetCapture(), m_dialog.m_vbar.m_hWnd);
    }
}

TEST_F(Splitter, NeighboursFollowInResizeMode)
{
    Drag(m_dialog.m_vbar, 29, 0);  // 30 to the right
    const int d = 30;
    EXPECT_EQ(At(IDC_VBAR), Shifted(Of(IDC_VBAR), d, 0));
    CRect left = Of(IDC_LEFT), right = Of(IDC_RIGHT), resized = Of(IDC_RESIZED);
    left.right += d;
    right.left += d;
    resized.left += d;
    EXPECT_EQ(At(IDC_LEFT), left);
    EXPECT_EQ(At(IDC_RIGHT), right);
    EXPECT_EQ(At(IDC_FAR), CRect(Of(IDC_FAR))) << "25 pixels away is no neighbour";
    EXPECT_EQ(At(IDC_IGNORED), CRect(Of(IDC_IGNORED)));
    EXPECT_EQ(At(IDC_MOVED), Shifted(Of(IDC_MOVED), d, 0));
    EXPECT_EQ(At(IDC_RESIZED), resized);
    EXPECT_EQ(At(IDC_UPPER), CRect(Of(IDC_UPPER))) << "the other bar's neighbours stay";
    // The notification carries the drag rectangle at the release.
    ASSERT_EQ(m_dialog.m_notes.size(), 1u);
    EXPECT_EQ(CRect(m_dialog.m_notes[0].rect), Shifted(Of(IDC_VBAR), d, 0));
    testkit::Screenshot("tabs_splitter_moved");

    // Undo once puts everything back; a second undo does nothing.
    m_dialog.m_vbar.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(2, 40));
    EXPECT_EQ(At(IDC_VBAR), CRect(Of(IDC_VBAR)));
    EXPECT_EQ(At(IDC_LEFT), CRect(Of(IDC_LEFT)));
    EXPECT_EQ(At(IDC_RIGHT), CRect(Of(IDC_RIGHT)));
    EXPECT_EQ(At(IDC_MOVED), CRect(Of(IDC_MOVED)));
    m_dialog.m_vbar.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(2, 40));
    EXPECT_EQ(At(IDC_VBAR), CRect(Of(IDC_VBAR)));
}

TEST_F(Splitter, ListingAnIgnoredControlAsMovedMovesIt)
{
    m_dialog.m_vbar.AddMovedWindow(IDC_IGNORED);
    Drag(m_dialog.m_vbar, -21, 0);  // 20 to the left
    EXPECT_EQ(At(IDC_IGNORED), Shifted(Of(IDC_IGNORED), -20, 0));
    EXPECT_EQ(At(IDC_FAR), CRect(Of(IDC_FAR)));
}

TEST_F(Splitter, ShiftModeKeepsSizes)
{
    m_dialog.m_vbar.m_nMode = 1;
    Drag(m_dialog.m_vbar, -31, 0);
    EXPECT_EQ(At(IDC_VBAR), Shifted(Of(IDC_VBAR), -30, 0));
    EXPECT_EQ(At(IDC_LEFT), Shifted(Of(IDC_LEFT), -30, 0));
    EXPECT_EQ(At(IDC_RIGHT), Shifted(Of(IDC_RIGHT), -30, 0));
    // Any other mode never moves the bar.
    m_dialog.m_vbar.m_nMode = 2;
    Drag(m_dialog.m_vbar, 20, 0);
    EXPECT_EQ(At(IDC_VBAR), Shifted(Of(IDC_VBAR), -30, 0));
    EXPECT_EQ(m_dialog.m_notes.size(), 2u);
}

TEST_F(Splitter, LiveModeUndoAndDoubleClick)
{
    CPSplitBar& bar = m_dialog.m_vbar;
    EXPECT_EQ(bar.m_nLive, 0);
    bar.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(2, 40));
    EXPECT_EQ(bar.m_nLive, 1);
    // Live: the bar follows each mouse step.
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 40));
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(12, 40));
    EXPECT_EQ(At(IDC_VBAR).left, 310);
    EXPECT_EQ(At(IDC_LEFT).right, 310);
    // A move with another key held as well is no drag step.
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, MAKELPARAM(22, 40));
    EXPECT_EQ(At(IDC_VBAR).left, 310);
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(7, 40));
    EXPECT_EQ(At(IDC_VBAR).left, 315);
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(7, 40));
    EXPECT_EQ(m_dialog.m_notes.size(), 1u);
    bar.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(2, 40));
    EXPECT_EQ(At(IDC_VBAR), CRect(Of(IDC_VBAR)));
    EXPECT_EQ(At(IDC_LEFT), CRect(Of(IDC_LEFT)));
    bar.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(2, 40));
    EXPECT_EQ(bar.m_nLive, 0);
}

TEST_F(Splitter, CancelledDragMovesNothingAndSaysNothing)
{
    CPSplitBar& bar = m_dialog.m_vbar;
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 40));
    EXPECT_TRUE(bar.m_bDragging);
    EXPECT_EQ(::GetCapture(), bar.m_hWnd);
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(40, 40));
    bar.SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(bar.m_bDragging);
    EXPECT_EQ(At(IDC_VBAR), CRect(Of(IDC_VBAR)));
    EXPECT_TRUE(m_dialog.m_notes.empty());
    // Losing the capture to another window ends a drag the same way.
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 40));
    m_dialog.GetDlgItem(IDC_LEFT)->SetCapture();
    EXPECT_FALSE(bar.m_bDragging);
    ReleaseCapture();
    EXPECT_TRUE(m_dialog.m_notes.empty());
    // Nothing to undo after a cancelled drag.
    bar.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(2, 40));
    EXPECT_EQ(At(IDC_VBAR), CRect(Of(IDC_VBAR)));
}

TEST_F(Splitter, HorizontalBar)
{
    CPSplitBar& bar = m_dialog.m_hbar;
    CRect client;
    m_dialog.GetClientRect(&client);
    Drag(bar, 0, 39, 100, 2);  // 40 down
    CRect upper = Of(IDC_UPPER), lower = Of(IDC_LOWER);
    upper.bottom += 40;
    lower.top += 40;
    EXPECT_EQ(At(IDC_HBAR), Shifted(Of(IDC_HBAR), 0, 40));
    EXPECT_EQ(At(IDC_UPPER), upper);
    EXPECT_EQ(At(IDC_LOWER), lower);
    EXPECT_EQ(At(IDC_LEFT), CRect(Of(IDC_LEFT)));
    // Upwards it stops 30 pixels below the top; downwards 30 above the bottom.
    for (const Place& p : kLayout) m_dialog.GetDlgItem(p.id)->MoveWindow(&p.r);
    Drag(bar, 0, 30 - 250 - 1, 100, 2);
    EXPECT_EQ(At(IDC_HBAR).top, 30);
    for (const Place& p : kLayout) m_dialog.GetDlgItem(p.id)->MoveWindow(&p.r);
    int toLimit = client.bottom - 30 - 256;  // far edge exactly at the limit: refused
    Drag(bar, 0, toLimit - 1, 100, 2);
    EXPECT_EQ(At(IDC_HBAR).top, 250);
    Drag(bar, 0, toLimit - 2, 100, 2);
    EXPECT_EQ(At(IDC_HBAR).bottom, client.bottom - 31);
    EXPECT_EQ(m_dialog.m_notes.size(), 4u);
}

}  // namespace
