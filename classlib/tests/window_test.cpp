// Tests of the window classes: dialogs driven by messages (never by a person), message
// maps with reflection, the message loop, drawing. Nothing here waits on a window: every
// modal run is ended by a timer, with a watchdog that ends it anyway.
#include "afxwin.h"
#include "afxseams.h"
#include "modalscript.h"
#include "window_res.h"
#include "windriver.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const UINT WM_PRIVATE_TEST = 50184;
const UINT ID_RANGE_FIRST = 5001, ID_RANGE_LAST = 5009;
const UINT NM_TEST_ANSWER = 0x7000;  // a private notification code that wants an answer

// --- controls of the test dialog ---------------------------------------------------------

class CColorButton : public CButton
{
public:
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        ++m_draws;
        CDC dc;
        dc.Attach(dis->hDC);
        CRect r(dis->rcItem);
        dc.FillSolidRect(&r, RGB(0, 128, 0));
        dc.Draw3dRect(&r, RGB(255, 255, 255), RGB(0, 0, 0));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(255, 255, 0));
        CString text;
        GetWindowText(text);
        dc.DrawText(text, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc.Detach();
    }
    int m_draws = 0;
};

// Owner-drawn list: each item in its own colour, items of growing height.
class CColorList : public CListBox
{
public:
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override
    {
        ++m_measures;
        mis->itemHeight = 16 + 2 * mis->itemID;
    }
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        ++m_draws;
        if (dis->itemID == (UINT)-1)
            return;
        static const COLORREF colors[] = {RGB(255, 200, 200), RGB(200, 255, 200), RGB(200, 200, 255)};
        CDC dc;
        dc.Attach(dis->hDC);
        CRect r(dis->rcItem);
        dc.FillSolidRect(&r, colors[dis->itemID % 3]);
        CString text;
        GetText((int)dis->itemID, text);
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(r.left + 2, r.top + 1, text);
        if (dis->itemState & ODS_SELECTED)
            dc.DrawFocusRect(&r);
        dc.Detach();
    }
    int m_measures = 0;
    int m_draws = 0;
};

class CColorCombo : public CComboBox
{
public:
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        ++m_draws;
        CDC dc;
        dc.Attach(dis->hDC);
        CRect r(dis->rcItem);
        dc.FillSolidRect(&r, (dis->itemState & ODS_SELECTED) ? RGB(0, 0, 128) : RGB(255, 255, 224));
        if (dis->itemID != (UINT)-1) {
            CString text;
            GetLBText((int)dis->itemID, text);
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextColor((dis->itemState & ODS_SELECTED) ? RGB(255, 255, 255) : RGB(0, 0, 0));
            dc.TextOut(r.left + 2, r.top + 1, text);
        }
        dc.Detach();
    }
    int m_draws = 0;
};

// A tab control that may refuse to change its page; the parent sees the notification too.
class CVetoTab : public CTabCtrl
{
public:
    BOOL OnSelChanging(NMHDR*, LRESULT* pResult)
    {
        ++m_asked;
        *pResult = m_veto;
        return FALSE;
    }
    BOOL m_veto = FALSE;
    int m_asked = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CVetoTab, CTabCtrl)
    ON_NOTIFY_REFLECT_EX(TCN_SELCHANGING, OnSelChanging)
END_MESSAGE_MAP()

// A check box that counts its own clicks (reflected) and lets the parent count them too.
class CCountingCheck : public CButton
{
public:
    BOOL OnClicked()
    {
        ++m_clicks;
        return FALSE;
    }
    int m_clicks = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountingCheck, CButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

// A label with its own background colour (WM_CTLCOLORSTATIC reflected to it).
class CColorLabel : public CStatic
{
public:
    CColorLabel() { m_brush.CreateSolidBrush(RGB(255, 255, 160)); }
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor)
    {
        m_lastType = nCtlColor;
        pDC->SetBkColor(RGB(255, 255, 160));
        return m_brush;
    }
    CBrush m_brush;
    UINT m_lastType = 99;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColorLabel, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

// --- the test dialog ----------------------------------------------------------------------

class CControlsDialog : public CDialog
{
public:
    CControlsDialog() : CDialog(IDD_CONTROLS) {}

    BOOL OnInitDialog() override
    {
        ++m_inits;
        CDialog::OnInitDialog();  // binds the controls (DDX_Control) and shows the values
        m_list.AddString("Kotel");
        m_list.AddString("Radiátor");
        m_list.AddString("Čerpadlo");
        m_list.SetCurSel(1);
        m_combo.AddString("Měď");
        m_combo.AddString("Ocel");
        m_combo.SetCurSel(0);
        m_tab.InsertItem(0, "Místnosti");
        m_tab.InsertItem(1, "Tělesa");
        m_tab.InsertItem(2, "Potrubí");
        HTREEITEM root = m_tree.InsertItem("Zakázka");
        m_tree.InsertItem("Přízemí", root);
        m_tree.InsertItem("Patro", root);
        m_tree.Expand(root, TVE_EXPAND);
        m_progress.SetRange32(0, 100);
        m_progress.SetPos(60);
        m_spin.SetRange32(0, 100);
        // A tooltip as the dialogs of the suite make it: dialog as parent, style 0.
        m_tips.Create(this, 0);
        m_tips.Activate(TRUE);
        m_tips.AddTool(&m_button, "Barva tlačítka");
        m_images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 4);
        m_images.Add(::LoadIcon(NULL, IDI_INFORMATION));
        m_tab.SetImageList(&m_images);
        return TRUE;
    }

    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_OWNERBUTTON, m_button);
        DDX_Control(pDX, IDC_LIST, m_list);
        DDX_Control(pDX, IDC_COMBO, m_combo);
        DDX_Control(pDX, IDC_TAB, m_tab);
        DDX_Control(pDX, IDC_TREE, m_tree);
        DDX_Control(pDX, IDC_SPIN, m_spin);
        DDX_Control(pDX, IDC_PROGRESS, m_progress);
        DDX_Control(pDX, IDC_CHECK, m_check);
        DDX_Control(pDX, IDC_LABEL, m_label);
        DDX_Text(pDX, IDC_NUMBER, m_number);
        DDV_MinMaxInt(pDX, m_number, 0, 100);
        DDX_Text(pDX, IDC_REAL, m_real);
        DDX_Check(pDX, IDC_CHECK, m_checked);
        DDX_Radio(pDX, IDC_RADIO1, m_radio);
    }

    void PostNcDestroy() override { ++m_postNcDestroys; }

    // The dialog's own colour handler asks the base first, which asks the control.
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
    {
        HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
        if (nCtlColor == CTLCOLOR_STATIC && pWnd == &m_label)
            pDC->SetTextColor(RGB(0, 0, 160));
        ++m_ctlColors;
        return brush;
    }
    void OnCheckClicked() { ++m_parentClicks; }
    void OnTabChanging(NMHDR*, LRESULT*) { ++m_parentTabAsked; }
    void OnAnswer(NMHDR*, LRESULT* pResult) { *pResult = 77; }
    LRESULT OnPrivate(WPARAM wParam, LPARAM lParam)
    {
        m_private.push_back((int)wParam);
        m_private.push_back((int)lParam);
        return 1234;
    }
    void OnRange(UINT id) { m_commands.push_back(id); }

    int m_number = 25;
    double m_real = 1.5;
    int m_checked = 1;
    int m_radio = 1;
    int m_inits = 0;
    int m_postNcDestroys = 0;
    int m_parentClicks = 0;
    int m_parentTabAsked = 0;
    int m_ctlColors = 0;
    std::vector<int> m_private;
    std::vector<UINT> m_commands;

    CColorButton m_button;
    CColorList m_list;
    CColorCombo m_combo;
    CVetoTab m_tab;
    CTreeCtrl m_tree;
    CSpinButtonCtrl m_spin;
    CProgressCtrl m_progress;
    CCountingCheck m_check;
    CColorLabel m_label;
    CToolTipCtrl m_tips;
    CImageList m_images;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CControlsDialog, CDialog)
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDC_CHECK, OnCheckClicked)
    ON_NOTIFY(TCN_SELCHANGING, IDC_TAB, OnTabChanging)
    ON_NOTIFY(NM_TEST_ANSWER, IDC_NUMBER, OnAnswer)
    ON_MESSAGE(WM_PRIVATE_TEST, OnPrivate)
    ON_COMMAND_RANGE(ID_RANGE_FIRST, ID_RANGE_LAST, OnRange)
END_MESSAGE_MAP()

// --- driving a modal dialog -----------------------------------------------------------------

using testkit::RunScripted;

std::vector<std::string> g_boxes;
int RecordBox(HWND, LPCSTR text, LPCSTR, UINT)
{
    g_boxes.push_back(text);
    return IDOK;
}

TEST(ClassLibDialog, ModalDialogReturnsOkWithTheValuesEntered)
{
    CControlsDialog dlg;
    INT_PTR result = RunScripted(dlg, {
        [](HWND h) {
            EXPECT_EQ(testkit::GetItemText(h, IDC_NUMBER), "25");  // the member shown at start
            EXPECT_EQ(testkit::GetItemText(h, IDC_REAL), "1.5");
            ::SetDlgItemTextA(h, IDC_NUMBER, "42");
            ::SetDlgItemTextA(h, IDC_REAL, "2,25");  // a decimal comma is accepted
            ::CheckDlgButton(h, IDC_CHECK, BST_UNCHECKED);
            ::CheckRadioButton(h, IDC_RADIO1, IDC_RADIO2, IDC_RADIO1);
        },
        [](HWND h) { testkit::Click(h, IDOK); },
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_inits, 1);
    EXPECT_EQ(dlg.m_number, 42);
    EXPECT_DOUBLE_EQ(dlg.m_real, 2.25);
    EXPECT_EQ(dlg.m_checked, 0);
    EXPECT_EQ(dlg.m_radio, 0);
    EXPECT_EQ(dlg.m_hWnd, nullptr);  // the window is gone after DoModal
    EXPECT_EQ(dlg.m_postNcDestroys, 1);
}

TEST(ClassLibDialog, CancelReturnsCancelAndKeepsTheMembers)
{
    CControlsDialog dlg;
    INT_PTR result = RunScripted(dlg, {
        [](HWND h) { ::SetDlgItemTextA(h, IDC_NUMBER, "99"); },
        [](HWND h) { testkit::Click(h, IDCANCEL); },
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dlg.m_number, 25);
}

TEST(ClassLibDialog, RefusedValueKeepsTheDialogOpenWithItsMessage)
{
    AfxMessageBoxHandlerScope boxes(RecordBox);
    g_boxes.clear();
    CControlsDialog dlg;
    INT_PTR result = RunScripted(dlg, {
        [](HWND h) { ::SetDlgItemTextA(h, IDC_NUMBER, "500"); },
        [](HWND h) { testkit::Click(h, IDOK); },
        [](HWND h) {
            // Still open, the refused field has the focus.
            EXPECT_TRUE(::IsWindowVisible(h));
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(h, IDC_NUMBER));
            ::SetDlgItemTextA(h, IDC_NUMBER, "12a");
        },
        [](HWND h) { testkit::Click(h, IDOK); },
        [](HWND h) { testkit::Click(h, IDCANCEL); },
    });
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(g_boxes.size(), 2u);
    EXPECT_EQ(g_boxes[0], "Zadejte celé číslo od 0 do 100.");
    EXPECT_EQ(g_boxes[1], "Zadejte celé číslo.");
}

// --- a modeless dialog: maps, reflection, drawing --------------------------------------------

TEST(ClassLibDialog, ModelessDialogWithoutParentRoutesAndDrawsItsControls)
{
    CControlsDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));  // no parent: a top-level window of its own
    ASSERT_NE(dlg.m_hWnd, nullptr);
    EXPECT_EQ(::GetParent(dlg.m_hWnd), nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(dlg.m_hWnd), &dlg);
    EXPECT_EQ(CWnd::FromHandle(::GetDlgItem(dlg.m_hWnd, IDC_LIST)), &dlg.m_list);
    dlg.ShowWindow(SW_SHOW);
    dlg.UpdateWindow();
    EXPECT_TRUE(dlg.IsWindowVisible());
    // The controls paint when their own paint messages come.
    testkit::WaitFor([&] {
        return dlg.m_button.m_draws > 0 && dlg.m_list.m_draws > 0 && dlg.m_combo.m_draws > 0 && dlg.m_ctlColors > 0;
    });

    // Owner-drawn controls draw through their own objects (WM_DRAWITEM and
    // WM_MEASUREITEM reflected from the dialog).
    EXPECT_GT(dlg.m_button.m_draws, 0);
    EXPECT_GT(dlg.m_list.m_draws, 0);
    EXPECT_EQ(dlg.m_list.m_measures, 3);  // variable height: one question per item
    EXPECT_GT(dlg.m_combo.m_draws, 0);
    EXPECT_EQ(dlg.m_list.GetItemHeight(2), 20);

    // The label's colours: the dialog's handler ran and the label's reflected one gave the brush.
    EXPECT_GT(dlg.m_ctlColors, 0);
    EXPECT_EQ(dlg.m_label.m_lastType, (UINT)CTLCOLOR_STATIC);
    {
        CClientDC dc(&dlg);
        LRESULT brush = dlg.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)dc.m_hDC, (LPARAM)dlg.m_label.m_hWnd);
        EXPECT_EQ((HBRUSH)brush, (HBRUSH)dlg.m_label.m_brush);
        EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 160));
    }

    // The tooltip and the image list.
    EXPECT_NE(dlg.m_tips.m_hWnd, nullptr);
    EXPECT_EQ(dlg.m_tips.GetToolCount(), 1);
    CString tip;
    dlg.m_tips.GetText(tip, &dlg.m_button);
    EXPECT_EQ(tip, "Barva tlačítka");
    EXPECT_EQ(dlg.m_images.GetImageCount(), 1);

    std::string shot = testkit::Screenshot("classlib_controls_dialog");
    EXPECT_FALSE(shot.empty());

    // A private message reaches its ON_MESSAGE handler with its parameters and answer.
    EXPECT_EQ(dlg.SendMessage(WM_PRIVATE_TEST, 3, 4), 1234);
    EXPECT_EQ(dlg.m_private, (std::vector<int>{3, 4}));

    // A command range: each identifier of the range, and none outside it.
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(ID_RANGE_FIRST, 0), 0);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(ID_RANGE_LAST, 1), 0);  // from an accelerator
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(ID_RANGE_LAST + 1, 0), 0);
    EXPECT_EQ(dlg.m_commands, (std::vector<UINT>{ID_RANGE_FIRST, ID_RANGE_LAST}));

    // A click: the check box's reflected handler first, then the dialog's (it let it pass).
    testkit::Click(dlg.m_hWnd, IDC_CHECK);
    EXPECT_EQ(dlg.m_check.m_clicks, 1);
    EXPECT_EQ(dlg.m_parentClicks, 1);

    // A notification answered through the dialog manager's DWLP_MSGRESULT as well.
    NMHDR nm = {::GetDlgItem(dlg.m_hWnd, IDC_NUMBER), IDC_NUMBER, NM_TEST_ANSWER};
    EXPECT_EQ(dlg.SendMessage(WM_NOTIFY, IDC_NUMBER, (LPARAM)&nm), 77);
    EXPECT_EQ(::GetWindowLongPtrA(dlg.m_hWnd, DWLP_MSGRESULT), 77);

    // The tab control vetoes the change of page through its reflected handler.
    CRect tab1;
    ASSERT_TRUE(dlg.m_tab.GetItemRect(1, &tab1));
    CPoint at = tab1.CenterPoint();
    dlg.m_tab.m_veto = TRUE;
    dlg.m_tab.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    dlg.m_tab.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    EXPECT_EQ(dlg.m_tab.m_asked, 1);
    EXPECT_EQ(dlg.m_parentTabAsked, 1);  // _EX answered FALSE: the parent heard it too
    EXPECT_EQ(dlg.m_tab.GetCurSel(), 0);
    dlg.m_tab.m_veto = FALSE;
    dlg.m_tab.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    dlg.m_tab.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    EXPECT_EQ(dlg.m_tab.m_asked, 2);
    EXPECT_EQ(dlg.m_tab.GetCurSel(), 1);

    HWND h = dlg.m_hWnd;
    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_FALSE(::IsWindow(h));
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(dlg.m_postNcDestroys, 1);
    EXPECT_EQ(dlg.m_list.m_hWnd, nullptr);  // the controls were unbound with their windows
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
}

// --- the message loop ---------------------------------------------------------------------------

std::string g_walk;

class CWalkEdit : public CEdit
{
public:
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN)
            g_walk += "edit ";
        return FALSE;
    }
};

const UINT ID_ACCEL_TEST = 4711;

class CWalkFrame : public CWnd
{
public:
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN) {
            g_walk += "frame ";
            if (pMsg->wParam == VK_F5)
                return TRUE;  // taken: the edit never gets it
        }
        return FALSE;
    }
    void OnAccel()
    {
        g_walk += "accel ";
        PostMessage(WM_CLOSE);
    }
    void OnTimer(UINT_PTR) { DestroyWindow(); }  // watchdog
    int OnCreate(LPCREATESTRUCT cs)
    {
        ++m_creates;
        return m_refuseCreate ? -1 : CWnd::OnCreate(cs);
    }
    void OnPaint()
    {
        CPaintDC dc(this);
        ++m_paints;
        CPen pen(PS_SOLID, 3, RGB(200, 0, 0));
        CBrush brush(RGB(255, 220, 0));
        CPen* oldPen = dc.SelectObject(&pen);
        CBrush* oldBrush = dc.SelectObject(&brush);
        dc.Ellipse(220, 20, 280, 80);
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
    }
    int m_creates = 0;
    int m_paints = 0;
    BOOL m_refuseCreate = FALSE;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CWalkFrame, CWnd)
    ON_COMMAND(ID_ACCEL_TEST, OnAccel)
    ON_WM_TIMER()
    ON_WM_CREATE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

class CLoopApp : public CWinApp
{
public:
    CLoopApp() : CWinApp("Smyčka") {}
    BOOL OnIdle(LONG lCount) override
    {
        CWinApp::OnIdle(lCount);
        if (lCount == 0 && ++m_idlePeriods == 1) {
            // First idle moment: a key for the edit, then the accelerator key.
            ::PostMessageA(m_edit->m_hWnd, WM_KEYDOWN, VK_F5, 0);
            ::PostMessageA(m_edit->m_hWnd, WM_KEYDOWN, VK_F6, 0);
        }
        return FALSE;
    }
    int ExitInstance() override { return 5; }
    int m_idlePeriods = 0;
    CWalkEdit* m_edit = nullptr;
};

TEST(ClassLibLoop, PreTranslateWalksUpFromTheTargetAndIdleRuns)
{
    g_walk.clear();
    CLoopApp app;
    CWalkFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, NULL, "Smyčka", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, NULL, NULL));
    CWalkEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_BORDER, CRect(10, 10, 200, 40), &frame, 100));
    EXPECT_EQ(edit.GetParentFrame(), &frame);
    EXPECT_EQ(frame.GetParentFrame(), nullptr);
    EXPECT_EQ(edit.GetTopLevelParent(), &frame);
    ACCEL accel = {FVIRTKEY, VK_F6, ID_ACCEL_TEST};
    app.m_hAccelTable = ::CreateAcceleratorTableA(&accel, 1);
    app.m_edit = &edit;
    app.m_pMainWnd = &frame;
    frame.ShowWindow(SW_SHOW);
    frame.SetTimer(1, 30000, NULL);  // the watchdog: only a loop that is stuck meets it

    EXPECT_EQ(app.Run(), 5);  // ends when the main window is gone (WM_CLOSE after the accelerator)
    ::DestroyAcceleratorTable(app.m_hAccelTable);
    app.m_hAccelTable = NULL;
    EXPECT_GE(app.m_idlePeriods, 1);
    // F5: the edit, then its parent, which takes it. F6: both let it pass, then the
    // application's accelerator table turns it into the command of the main window.
    EXPECT_EQ(g_walk, "edit frame edit frame accel ");
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(frame.m_hWnd, nullptr);
    EXPECT_EQ(frame.m_creates, 1);  // bound before WM_CREATE
    EXPECT_GE(frame.m_paints, 1);
}

TEST(ClassLibWindow, RefusedCreationLeavesTheObjectWithoutWindow)
{
    CWalkFrame frame;
    frame.m_refuseCreate = TRUE;
    EXPECT_FALSE(frame.CreateEx(0, NULL, "Odmítnuto", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, NULL, NULL));
    EXPECT_EQ(frame.m_creates, 1);
    EXPECT_EQ(frame.m_hWnd, nullptr);
    // The object can make its window later.
    frame.m_refuseCreate = FALSE;
    ASSERT_TRUE(frame.CreateEx(0, NULL, "Podruhé", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, NULL, NULL));
    CString text;
    frame.GetWindowText(text);
    EXPECT_EQ(text, "Podruhé");
    EXPECT_TRUE(frame.DestroyWindow());
    EXPECT_EQ(frame.m_hWnd, nullptr);
}

// --- drawing -----------------------------------------------------------------------------------

TEST(ClassLibDrawing, DragRectangleIsDrawnAndTakenAway)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateBitmap(40, 40, 1, 32, NULL));
    CBitmap* old = dc.SelectObject(&bmp);
    ASSERT_NE(old, nullptr);
    dc.FillSolidRect(0, 0, 40, 40, RGB(255, 255, 255));
    CRect r(5, 5, 35, 35);
    dc.DrawDragRect(&r, CSize(4, 4), NULL, CSize(0, 0));
    int changed = 0;
    for (int x = 5; x < 9; ++x)
        for (int y = 5; y < 35; ++y)
            changed += dc.GetPixel(x, y) != RGB(255, 255, 255);
    EXPECT_GT(changed, 30);                               // the halftone frame (every other pixel)
    EXPECT_EQ(dc.GetPixel(20, 20), RGB(255, 255, 255));   // the inside stays
    EXPECT_EQ(dc.GetPixel(2, 2), RGB(255, 255, 255));     // and the outside

    // Moving it: the old frame goes, the new one comes, in one call.
    CRect moved(10, 10, 38, 38);
    dc.DrawDragRect(&moved, CSize(4, 4), &r, CSize(4, 4));
    EXPECT_EQ(dc.GetPixel(5, 5) == RGB(255, 255, 255) && dc.GetPixel(6, 5) == RGB(255, 255, 255), true);
    // Taking it away (size 0): the bitmap is white again.
    dc.DrawDragRect(&moved, CSize(0, 0), &moved, CSize(4, 4));
    int left = 0;
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 40; ++y)
            left += dc.GetPixel(x, y) != RGB(255, 255, 255);
    EXPECT_EQ(left, 0);
    dc.SelectObject(old);
}

TEST(ClassLibDrawing, ObjectsOwnTheirHandles)
{
    HGDIOBJ handle;
    {
        CPen pen(PS_SOLID, 2, RGB(255, 0, 0));
        handle = pen.m_hObject;
        ASSERT_NE(handle, nullptr);
        LOGPEN lp;
        EXPECT_EQ(pen.GetObject(sizeof lp, &lp), (int)sizeof lp);
        EXPECT_EQ(lp.lopnColor, RGB(255, 0, 0));
    }
    EXPECT_EQ(::GetObjectType(handle), 0u);  // deleted with its object
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, "Arial"));
    LOGFONTA lf;
    font.GetLogFont(&lf);
    EXPECT_LT(lf.lfHeight, 0);
    HGDIOBJ stock = ::GetStockObject(BLACK_BRUSH);
    CBrush* wrapper = CBrush::FromHandle((HBRUSH)stock);
    EXPECT_EQ(wrapper, CBrush::FromHandle((HBRUSH)stock));  // one wrapper per handle
    AfxDeleteTempMaps();
    EXPECT_NE(::GetObjectType(stock), 0u);  // a wrapper never deletes what it wraps
    CRgn rgn;
    ASSERT_TRUE(rgn.CreateRectRgn(0, 0, 10, 10));
    EXPECT_TRUE(rgn.PtInRegion(5, 5));
    EXPECT_FALSE(rgn.PtInRegion(15, 5));
}

// --- menus ----------------------------------------------------------------------------------------

class COwnerMenu : public CMenu
{
public:
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override
    {
        ++m_measures;
        mis->itemWidth = 80;
        mis->itemHeight = 20;
    }
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        ++m_draws;
        ::FillRect(dis->hDC, &dis->rcItem, (HBRUSH)::GetStockObject(GRAY_BRUSH));
    }
    int m_measures = 0;
    int m_draws = 0;
};

HWND g_menuOwner = NULL;
int g_menuTicks = 0;
void CALLBACK MenuKeys(HWND, UINT, UINT_PTR, DWORD)
{
    // Inside the menu's own loop: choose the second item by keyboard.
    ++g_menuTicks;
    if (g_menuTicks == 2) {
        ::PostMessageA(g_menuOwner, WM_KEYDOWN, VK_DOWN, 0);
        ::PostMessageA(g_menuOwner, WM_KEYDOWN, VK_DOWN, 0);
        ::PostMessageA(g_menuOwner, WM_KEYDOWN, VK_RETURN, 0);
    } else if (g_menuTicks > 40) {
        ::PostMessageA(g_menuOwner, WM_CANCELMODE, 0, 0);  // never left open
    }
}

TEST(ClassLibMenu, TrackedPopupReturnsTheCommandAndDrawsOwnerItems)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, NULL, "Nabídka", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200, NULL, NULL));
    owner.SetForegroundWindow();
    testkit::WaitFor([&] { return ::GetForegroundWindow() == owner.m_hWnd; });
    COwnerMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_OWNERDRAW, 601, (LPCSTR)1);
    menu.AppendMenu(MF_STRING, 602, "Druhá");
    menu.AppendMenu(MF_STRING, 603, "Třetí");
    g_menuOwner = owner.m_hWnd;
    g_menuTicks = 0;
    UINT_PTR timer = ::SetTimer(NULL, 0, 50, MenuKeys);
    BOOL chosen = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN, 100, 100, &owner);
    ::KillTimer(NULL, timer);
    EXPECT_EQ(chosen, 602);
    EXPECT_GE(menu.m_measures, 1);
    EXPECT_GE(menu.m_draws, 1);
}

}  // namespace

namespace {

// A window class of the program (as the suite's own controls register theirs) is made
// through CreateEx and bound like any other.
TEST(ClassLibWindow, ClassRegisteredByTheProgram)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = ::GetModuleHandleA(NULL);
    wc.lpszClassName = "ClasslibTestOwnClass";
    ::RegisterClassA(&wc);
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "ClasslibTestOwnClass", "Vlastní třída", WS_POPUP, 0, 0, 50, 50, NULL, NULL));
    char cls[64] = "";
    ::GetClassNameA(wnd.m_hWnd, cls, sizeof cls);
    EXPECT_STREQ(cls, "ClasslibTestOwnClass");
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    HWND h = wnd.m_hWnd;
    // Let go without destroying: the window keeps working with its own procedure.
    EXPECT_EQ(wnd.Detach(), h);
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
    ::SetWindowTextA(h, "Dál");
    char text[16] = "";
    ::GetWindowTextA(h, text, sizeof text);
    EXPECT_STREQ(text, "Dál");
    EXPECT_TRUE(::DestroyWindow(h));
}

}  // namespace
