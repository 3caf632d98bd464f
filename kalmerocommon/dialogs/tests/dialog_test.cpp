// Tests of the dialog base and the value transfer: the OK protocol, real fields with a
// decimal comma, range messages, silent checks, resizing rules and label colours. Dialogs are
// driven by messages; a modal run is ended by a timer script, never by a person.
#include <math.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modalscript.h"
#include "afxwin.h"
#include "boxrecorder.h"
#include "commdef.h"
#include "dialog_test_res.h"
#include "gdi.h"
#include "pdialog.h"
#include "windriver.h"

namespace {

const UINT WM_TEST_NOTIFY = WM_APP + 17;

// A dialog that logs its protocol calls and moves a few values of every kind.
class CProtocolDialog : public CPDialog
{
public:
    CProtocolDialog() : CPDialog(IDD_PROTOCOL, nullptr) { m_text[0] = '\0'; }

    void Transfer(CTransfer* t) override
    {
        m_log.push_back("Transfer(" + std::to_string(t->direction) + ")");
        t->TextDouble(IDC_REAL, &m_real, "%.2f", FALSE);
        t->TextInt(IDC_INT, &m_int, FALSE);
        t->Check(IDC_CHECK, &m_check);
        t->Radio(IDC_RADIO0, 0, &m_radio);
        t->Radio(IDC_RADIO1, 1, &m_radio);
        t->Radio(IDC_RADIO2, 2, &m_radio);
        t->Text(IDC_TEXT, m_text, sizeof m_text, FALSE);
    }
    void Validate(CTransfer* t) override
    {
        m_log.push_back("Validate(" + std::to_string(t->silent) + ")");
        if (m_failId != 0)
            t->failId = m_failId;  // the dialog's own check found a problem in that control
    }
    LRESULT OnTestNotify(WPARAM wParam, LPARAM)
    {
        m_notified.push_back((int)wParam);
        m_boxesWhenNotified = (int)testkit::MessageBoxRecorder::Texts().size();
        return 0;
    }

    std::vector<std::string> m_log;
    int m_failId = 0;
    double m_real = 12.5;
    int m_int = 7;
    int m_check = 1;
    int m_radio = 2;
    char m_text[16];
    std::vector<int> m_notified;
    int m_boxesWhenNotified = -1;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProtocolDialog, CPDialog)
    ON_MESSAGE(WM_TEST_NOTIFY, OnTestNotify)
END_MESSAGE_MAP()

// --- driving a modal dialog by a timer -------------------------------------------------------

using testkit::RunScripted;

CProtocolDialog* g_dialog = nullptr;  // the dialog a script step looks at

// --- OK, Cancel and the focus of the failing control ---------------------------------------

TEST(DialogProtocol, OkChecksThenStoresAndCloses)
{
    CProtocolDialog dlg;
    INT_PTR result = RunScripted(dlg, {
        [](HWND h) {
            EXPECT_EQ(testkit::GetItemText(h, IDC_REAL), "12,50");
            EXPECT_EQ(testkit::GetItemText(h, IDC_INT), "7");
            EXPECT_EQ(::IsDlgButtonChecked(h, IDC_RADIO2), (UINT)BST_CHECKED);
            ::SetDlgItemTextA(h, IDC_REAL, "3,75");
            ::SetDlgItemTextA(h, IDC_INT, "12");
            ::SetDlgItemTextA(h, IDC_TEXT, "Kotelna č. 2");
            ::CheckDlgButton(h, IDC_CHECK, BST_UNCHECKED);
            ::CheckRadioButton(h, IDC_RADIO0, IDC_RADIO2, IDC_RADIO1);
        },
        [](HWND h) { testkit::Click(h, IDOK); },
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_log, (std::vector<std::string>{"Transfer(0)", "Validate(0)", "Transfer(1)"}));
    EXPECT_DOUBLE_EQ(dlg.m_real, 3.75);
    EXPECT_EQ(dlg.m_int, 12);
    EXPECT_EQ(dlg.m_check, 0);
    EXPECT_EQ(dlg.m_radio, 1);
    EXPECT_STREQ(dlg.m_text, "Kotelna č. 2");
}

TEST(DialogProtocol, FailingValidateKeepsTheDialogOpenAndFocusesTheControl)
{
    CProtocolDialog dlg;
    dlg.m_failId = IDC_FAIL_EDIT;
    g_dialog = &dlg;
    INT_PTR result = RunScripted(dlg, {
        [](HWND h) {
            ::SetFocus(::GetDlgItem(h, IDC_INT));
            ::SetDlgItemTextA(h, IDC_REAL, "99");
            ::SendMessageA(h, WM_COMMAND, IDOK, 0);  // Enter: the focus stays where it was
        },
        [](HWND h) {
            EXPECT_TRUE(::IsWindowVisible(h));
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(h, IDC_FAIL_EDIT));
            EXPECT_EQ(g_dialog->m_log, (std::vector<std::string>{"Transfer(0)", "Validate(0)"}));
            testkit::Click(h, IDCANCEL);
        },
    });
    g_dialog = nullptr;
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_DOUBLE_EQ(dlg.m_real, 12.5);  // nothing was stored
}

TEST(DialogProtocol, FocusInsideTheFailingComboStaysThere)
{
    CProtocolDialog dlg;
    dlg.m_failId = IDC_FAIL_COMBO;
    INT_PTR result = RunScripted(dlg, {
        [](HWND h) {
            HWND edit = ::GetWindow(::GetDlgItem(h, IDC_FAIL_COMBO), GW_CHILD);
            ASSERT_NE(edit, nullptr);
            ::SetFocus(edit);
            ::SendMessageA(h, WM_COMMAND, IDOK, 0);
            EXPECT_EQ(::GetFocus(), edit);
            testkit::Click(h, IDCANCEL);
        },
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST(DialogProtocol, MissingFailingControlRefusesOk)
{
    CProtocolDialog dlg;
    dlg.m_failId = 4444;  // no such control: nothing to focus, OK is refused all the same
    INT_PTR result = RunScripted(dlg, {
        [](HWND h) { ::SendMessageA(h, WM_COMMAND, IDOK, 0); },
        [](HWND h) {
            EXPECT_TRUE(::IsWindowVisible(h));
            ::SendMessageA(h, WM_COMMAND, IDCANCEL, 0);
        },
    });
    EXPECT_EQ(result, IDCANCEL);
}

// --- the transfer context on a modeless dialog -------------------------------------------------

class TransferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dlg.Create(IDD_PROTOCOL));
        m_h = m_dlg.m_hWnd;
    }
    void SetText(int id, const char* text) { ::SetDlgItemTextA(m_h, id, text); }

    CProtocolDialog m_dlg;
    HWND m_h = NULL;
    testkit::MessageBoxRecorder m_boxes;
};

TEST_F(TransferTest, RealsAreShownWithADecimalComma)
{
    struct Case
    {
        double value;
        const char* format;
        const char* shown;
    } cases[] = {
        {12.5, "%.2f", "12,50"},
        {-0.125, "%.3f", "-0,125"},
        {1500.0, "%.0f", "1500"},
        {NoValue, "%.2f", ""},
        {NAN, "%.2f", ""},
    };
    for (const Case& c : cases) {
        double v = c.value;
        CTransfer t(0, m_h);
        t.TextDouble(IDC_REAL, &v, c.format, FALSE);
        EXPECT_EQ(testkit::GetItemText(m_h, IDC_REAL), c.shown) << c.value;
        EXPECT_EQ(t.failId, INT_MAX);
    }
}

TEST_F(TransferTest, RealsAreReadWithCommaOrPoint)
{
    struct Case
    {
        const char* text;
        double value;
    } cases[] = {
        {"12,50", 12.5},   {"12,5x", 12.5},   {"1.5", 1.5},     {"  7,25 ", 7.25},
        {"-3", -3.0},      {"abc", NoValue},  {"", NoValue},    {"   ", NoValue},
        {"1e999", NoValue}, {"nan", NoValue}, {"1,5,6", 1.5},
    };
    for (const Case& c : cases) {
        SetText(IDC_REAL, c.text);
        double v = 42.0;
        CTransfer t(1, m_h);
        t.TextDouble(IDC_REAL, &v, "%.2f", FALSE);
        EXPECT_EQ(v, c.value) << "\"" << c.text << "\"";
        EXPECT_EQ(t.failId, INT_MAX) << "an unreadable number is no failure by itself";
    }
}

TEST_F(TransferTest, IntegersAndTexts)
{
    struct Case
    {
        const char* text;
        int value;
    } cases[] = {{"42", 42}, {"42abc", 42}, {"-7", -7}, {"abc", 0}, {"", 0}, {"99999999999999", INT_MAX}};
    for (const Case& c : cases) {
        SetText(IDC_INT, c.text);
        int v = 5;
        CTransfer t(1, m_h);
        t.TextInt(IDC_INT, &v, FALSE);
        EXPECT_EQ(v, c.value) << "\"" << c.text << "\"";
    }

    // Shown with a limit of 15 characters, optionally selected.
    int v = -1234;
    CTransfer show(0, m_h);
    show.TextInt(IDC_INT, &v, TRUE);
    EXPECT_EQ(testkit::GetItemText(m_h, IDC_INT), "-1234");
    EXPECT_EQ(::SendDlgItemMessageA(m_h, IDC_INT, EM_GETLIMITTEXT, 0, 0), 15);
    DWORD from = 0, to = 0;
    ::SendDlgItemMessageA(m_h, IDC_INT, EM_GETSEL, (WPARAM)&from, (LPARAM)&to);
    EXPECT_EQ(from, 0u);
    EXPECT_EQ(to, 5u);

    // A text buffer of 5 bytes takes at most 4 characters; a string of at most 7.
    char buffer[5] = "xxxx";
    CTransfer in(0, m_h);
    in.Text(IDC_TEXT, buffer, sizeof buffer, FALSE);
    EXPECT_EQ(::SendDlgItemMessageA(m_h, IDC_TEXT, EM_GETLIMITTEXT, 0, 0), 4);
    SetText(IDC_TEXT, "Radiátor");
    CTransfer out(1, m_h);
    out.Text(IDC_TEXT, buffer, sizeof buffer, FALSE);
    EXPECT_STREQ(buffer, "Radi");
    CString s;
    out.TextCString(IDC_TEXT, &s, 8, FALSE);
    EXPECT_EQ(s, "Radiáto");
    EXPECT_EQ(s.GetLength(), 7);
}

TEST_F(TransferTest, RadioGroupReadsTheCheckedButton)
{
    int radio = 1;
    CTransfer show(0, m_h);
    show.Radio(IDC_RADIO0, 0, &radio);
    show.Radio(IDC_RADIO1, 1, &radio);
    show.Radio(IDC_RADIO2, 2, &radio);
    EXPECT_EQ(::IsDlgButtonChecked(m_h, IDC_RADIO1), (UINT)BST_CHECKED);
    EXPECT_EQ(::IsDlgButtonChecked(m_h, IDC_RADIO0), (UINT)BST_UNCHECKED);

    ::CheckRadioButton(m_h, IDC_RADIO0, IDC_RADIO2, IDC_RADIO2);
    int value = 9;
    CTransfer read(1, m_h);
    read.Radio(IDC_RADIO0, 0, &value);  // unchecked: the value stays
    EXPECT_EQ(value, 9);
    read.Radio(IDC_RADIO1, 1, &value);
    read.Radio(IDC_RADIO2, 2, &value);
    EXPECT_EQ(value, 2);

    int check = 1;
    CTransfer c(0, m_h);
    c.Check(IDC_CHECK, &check);
    EXPECT_EQ(::IsDlgButtonChecked(m_h, IDC_CHECK), (UINT)BST_CHECKED);
}

TEST_F(TransferTest, RangeChecksShowTheSuitesMessage)
{
    struct Case
    {
        const char* text;
        bool fails;
    } cases[] = {{"100,0", false}, {"0", false}, {"55,5", false}, {"100,05", true}, {"-0,1", true}, {"", true},
                 {"xyz", true}};
    for (const Case& c : cases) {
        m_boxes.Texts().clear();
        SetText(IDC_REAL, c.text);
        CTransfer t(1, m_h);
        t.RangeDouble(IDC_REAL, 0.0, 100.0, "%.1f");
        if (c.fails) {
            EXPECT_EQ(t.failId, IDC_REAL) << c.text;
            ASSERT_EQ(m_boxes.Texts().size(), 1u) << c.text;
            EXPECT_EQ(m_boxes.Texts()[0], "Hodnota musí být v rozsahu 0,0 až 100,0");
        } else {
            EXPECT_EQ(t.failId, INT_MAX) << c.text;
            EXPECT_TRUE(m_boxes.Texts().empty()) << c.text;
        }
    }

    // Direction 0 checks nothing.
    m_boxes.Texts().clear();
    CTransfer show(0, m_h);
    show.RangeDouble(IDC_REAL, 0.0, 100.0, "%.1f");
    EXPECT_EQ(show.failId, INT_MAX);
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(TransferTest, AfterTheFirstFailureThePassDoesNothingMore)
{
    SetText(IDC_INT, "0");
    SetText(IDC_REAL, "5,5");
    CTransfer t(1, m_h);
    t.RangeInt(IDC_INT, 1, 10);
    ASSERT_EQ(m_boxes.Texts().size(), 1u);
    EXPECT_EQ(m_boxes.Texts()[0], "Hodnota musí být v rozsahu 1 až 10");
    EXPECT_EQ(t.failId, IDC_INT);

    double real = 1.0;
    int check = 7;
    t.TextDouble(IDC_REAL, &real, "%.1f", FALSE);
    t.Check(IDC_CHECK, &check);
    t.RangeInt(IDC_INT, 1, 10);
    t.Check(9999, &check);  // a missing control is not recorded either
    EXPECT_EQ(real, 1.0);
    EXPECT_EQ(check, 7);
    EXPECT_EQ(t.failId, IDC_INT);
    EXPECT_EQ(m_boxes.Texts().size(), 1u);
}

TEST_F(TransferTest, SilentChecksShowNothingAndTellNobody)
{
    SetText(IDC_INT, "11");
    CTransfer quiet(1, m_h);
    quiet.silent = TRUE;
    quiet.notifyWnd = m_h;
    quiet.notifyMsg = WM_TEST_NOTIFY;
    quiet.notifyParam = 33;
    quiet.RangeInt(IDC_INT, 1, 10);
    EXPECT_EQ(quiet.failId, IDC_INT);
    EXPECT_TRUE(m_boxes.Texts().empty());
    EXPECT_TRUE(m_dlg.m_notified.empty());

    // Not silent: the window is told first, then the box is shown.
    CTransfer loud(1, m_h);
    loud.notifyWnd = m_h;
    loud.notifyMsg = WM_TEST_NOTIFY;
    loud.notifyParam = 33;
    loud.RangeInt(IDC_INT, 1, 10);
    EXPECT_EQ(m_dlg.m_notified, (std::vector<int>{33}));
    EXPECT_EQ(m_dlg.m_boxesWhenNotified, 0);
    EXPECT_EQ(m_boxes.Texts().size(), 1u);

    // CheckData passes its silence on.
    class CRangeDialog : public CPDialog
    {
    public:
        CRangeDialog() : CPDialog(IDD_PROTOCOL, nullptr) {}
        void Validate(CTransfer* t) override { t->RangeInt(IDC_INT, 1, 10); }
    } dlg;
    ASSERT_TRUE(dlg.Create(IDD_PROTOCOL));
    ::SetDlgItemTextA(dlg.m_hWnd, IDC_INT, "0");
    m_boxes.Texts().clear();
    EXPECT_FALSE(dlg.CheckData(TRUE));
    EXPECT_TRUE(m_boxes.Texts().empty());
    EXPECT_FALSE(dlg.CheckData(FALSE));
    EXPECT_EQ(m_boxes.Texts().size(), 1u);
    ::SetDlgItemTextA(dlg.m_hWnd, IDC_INT, "10");
    EXPECT_TRUE(dlg.CheckData(FALSE));
}

TEST_F(TransferTest, MissingControlIsTheFailingControl)
{
    int v = 1;
    CTransfer t(0, m_h);
    t.Check(9999, &v);
    EXPECT_EQ(t.failId, 9999);
    HWND found = NULL;
    EXPECT_FALSE(t.GetControl(&found, IDC_INT, FALSE));
    EXPECT_TRUE(t.GetControl(&found, IDC_INT, TRUE));
    EXPECT_EQ(found, ::GetDlgItem(m_h, IDC_INT));
}

TEST_F(TransferTest, UpdateContentsAndChildOperations)
{
    m_dlg.m_real = 0.5;
    m_dlg.UpdateContents();
    EXPECT_EQ(testkit::GetItemText(m_h, IDC_REAL), "0,50");
    EXPECT_TRUE(m_dlg.QueryClose());

    m_dlg.EnableChild(IDC_INT, FALSE);
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(m_h, IDC_INT)));
    m_dlg.ShowChild(IDC_INT, FALSE);
    EXPECT_FALSE(::GetWindowLongA(::GetDlgItem(m_h, IDC_INT), GWL_STYLE) & WS_VISIBLE);
    m_dlg.ShowChild(IDC_INT, TRUE);
    EXPECT_TRUE(::GetWindowLongA(::GetDlgItem(m_h, IDC_INT), GWL_STYLE) & WS_VISIBLE);

    HWND text = ::GetDlgItem(m_h, IDC_TEXT);
    SetText(IDC_TEXT, "abc");
    m_dlg.SetChildEditable(IDC_TEXT, FALSE, TRUE);
    EXPECT_TRUE(::GetWindowLongA(text, GWL_STYLE) & ES_READONLY);
    EXPECT_FALSE(::GetWindowLongA(text, GWL_STYLE) & WS_TABSTOP);
    EXPECT_EQ(testkit::GetItemText(m_h, IDC_TEXT), "");
    m_dlg.SetChildEditable(IDC_TEXT, TRUE, TRUE);
    EXPECT_FALSE(::GetWindowLongA(text, GWL_STYLE) & ES_READONLY);
    EXPECT_TRUE(::GetWindowLongA(text, GWL_STYLE) & WS_TABSTOP);

    // Unknown controls are traced and ignored.
    m_dlg.EnableChild(8888, TRUE);
    m_dlg.ShowChild(8888, TRUE);
    m_dlg.SetChildEditable(8888, TRUE, FALSE);
}

// --- pages and Escape ------------------------------------------------------------------------

TEST(DialogProtocol, EscapeDoesNothingInAPage)
{
    CPDialog host(IDD_PROTOCOL, nullptr);
    ASSERT_TRUE(host.Create(IDD_PROTOCOL));
    host.ShowWindow(SW_SHOW);
    CPDialog page(IDD_PAGE, &host);
    ASSERT_TRUE(page.Create(IDD_PAGE, &host));
    page.ShowWindow(SW_SHOW);
    ASSERT_TRUE(page.GetStyle() & WS_CHILD);

    // Cancel (what Escape sends) leaves the page as it is.
    page.SendMessage(WM_COMMAND, IDCANCEL, 0);
    testkit::PumpPending();
    EXPECT_TRUE(::IsWindow(page.m_hWnd));
    EXPECT_TRUE(page.GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(host.IsWindowVisible());

    // A top-level dialog ends with IDCANCEL (a modeless one is hidden).
    host.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(host.IsWindowVisible());
}

// --- resizing ---------------------------------------------------------------------------------

class CResizeDialog : public CPDialog
{
public:
    CResizeDialog() : CPDialog(IDD_RESIZE, nullptr) {}
};

RECT ChildRect(HWND dialog, int id)
{
    RECT r;
    ::GetWindowRect(::GetDlgItem(dialog, id), &r);
    ::MapWindowPoints(NULL, dialog, (LPPOINT)&r, 2);
    return r;
}

SIZE ClientSize(HWND h)
{
    RECT r;
    ::GetClientRect(h, &r);
    return {r.right, r.bottom};
}

void GrowWindow(HWND h, int dx, int dy)
{
    RECT r;
    ::GetWindowRect(h, &r);
    ::SetWindowPos(h, NULL, 0, 0, r.right - r.left + dx, r.bottom - r.top + dy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TEST(DialogResize, ControlsFollowTheirRulesWithCarriedRemainders)
{
    CResizeDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_RESIZE));
    HWND h = dlg.m_hWnd;
    dlg.ShowWindow(SW_SHOWNOACTIVATE);
    RECT startWindow;
    ::GetWindowRect(h, &startWindow);

    // Room to shrink without reaching the minimum size: grow first, with no rules yet.
    GrowWindow(h, 100, 40);
    const SIZE c1 = ClientSize(h);
    ::MoveWindow(::GetDlgItem(h, IDC_GROW_FULL), 10, 5, 15, 20, FALSE);
    ::MoveWindow(::GetDlgItem(h, IDC_GROW_HALF), 10, 40, 40, 20, FALSE);
    ::MoveWindow(::GetDlgItem(h, IDC_PROPORTIONAL), 100, 70, 30, 20, FALSE);
    ::MoveWindow(::GetDlgItem(h, IDC_MOVE_DOWN), 10, 100, 30, 20, FALSE);
    dlg.SetResizePercentages(IDC_GROW_FULL, 0, 0, 100, 0);
    dlg.SetResizePercentages(IDC_GROW_HALF, 0, 0, 10, 0);
    dlg.SetResizePercentages(IDC_GROW_HALF, 0, 0, 50, 0);  // replaces, adds no rule
    dlg.SetResizePercentages(IDC_PROPORTIONAL, -1, 0, 0, 0);
    dlg.SetResizePercentages(IDC_MOVE_DOWN, 0, 100, 0, 50);
    EXPECT_EQ(dlg.m_ResizeRules.GetSize(), 4);
    const double proportion = 100.0 / c1.cx;

    struct Step
    {
        int dx, dy;
        int fullWidth, fullRemainder;
        int halfWidth, halfRemainder;
        int downTop, downHeight;
    } steps[] = {
        {3, 0, 18, 0, 41, 50, 100, 20},
        {1, 0, 19, 0, 42, 0, 100, 20},
        {-24, 0, 0, -500, 30, 0, 100, 20},  // 19 - 24 < 0: width 0, owing 5 pixels
        {10, 0, 5, 0, 35, 0, 100, 20},      // the debt is paid back first
        {0, 7, 5, 0, 35, 0, 107, 23},       // 7 * 50 = 350: 3 pixels, 50 carried
        {0, 1, 5, 0, 35, 0, 108, 24},
    };
    for (const Step& s : steps) {
        GrowWindow(h, s.dx, s.dy);
        SCOPED_TRACE(testing::Message() << "step " << s.dx << "," << s.dy);
        const SIZE c = ClientSize(h);
        RECT full = ChildRect(h, IDC_GROW_FULL), half = ChildRect(h, IDC_GROW_HALF);
        RECT prop = ChildRect(h, IDC_PROPORTIONAL), down = ChildRect(h, IDC_MOVE_DOWN);
        EXPECT_EQ(full.right - full.left, s.fullWidth);
        EXPECT_EQ(dlg.GetResizeRule(IDC_GROW_FULL)->m_Remainders[2], s.fullRemainder);
        EXPECT_EQ(half.right - half.left, s.halfWidth);
        EXPECT_EQ(dlg.GetResizeRule(IDC_GROW_HALF)->m_Remainders[2], s.halfRemainder);
        EXPECT_EQ(prop.left, (int)(c.cx * proportion));
        EXPECT_EQ(down.top, s.downTop);
        EXPECT_EQ(down.bottom - down.top, s.downHeight);
        EXPECT_EQ(full.left, 10);  // percentages of 0 leave the rest alone
    }

    // The minimum tracking size is the size at start.
    MINMAXINFO info = {};
    dlg.SendMessage(WM_GETMINMAXINFO, 0, (LPARAM)&info);
    EXPECT_EQ(info.ptMinTrackSize.x, startWindow.right - startWindow.left);
    EXPECT_EQ(info.ptMinTrackSize.y, startWindow.bottom - startWindow.top);

    // Minimising moves nothing; restoring applies the whole difference since the last
    // restored size.
    const int widthBefore = ChildRect(h, IDC_GROW_FULL).right - ChildRect(h, IDC_GROW_FULL).left;
    dlg.SendMessage(WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(0, 0));
    EXPECT_EQ(ChildRect(h, IDC_GROW_FULL).right - ChildRect(h, IDC_GROW_FULL).left, widthBefore);
    const SIZE c = ClientSize(h);
    dlg.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.cx + 12, c.cy));
    EXPECT_EQ(ChildRect(h, IDC_GROW_FULL).right - ChildRect(h, IDC_GROW_FULL).left, widthBefore + 12);
}

TEST(DialogResize, TooltipRectanglesFollowTheirControls)
{
    CResizeDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_RESIZE));
    HWND h = dlg.m_hWnd;
    ASSERT_NE(dlg.m_ToolTip.m_hWnd, nullptr);
    RECT r = ChildRect(h, IDC_GROW_HALF);
    ASSERT_TRUE(dlg.m_ToolTip.AddTool(&dlg, "Šířka", &r, IDC_GROW_HALF));
    dlg.m_ToolList.Add({IDC_GROW_HALF, 0});
    dlg.SetResizePercentages(IDC_GROW_HALF, 0, 0, 100, 0);
    GrowWindow(h, 30, 0);
    GrowWindow(h, 20, 0);

    TOOLINFOA ti = {};
    ti.cbSize = sizeof ti;
    ti.hwnd = h;
    ti.uId = IDC_GROW_HALF;
    ASSERT_TRUE(dlg.m_ToolTip.SendMessage(TTM_GETTOOLINFOA, 0, (LPARAM)&ti));
    RECT now = ChildRect(h, IDC_GROW_HALF);
    EXPECT_EQ(now.right - now.left, r.right - r.left + 50);
    EXPECT_TRUE(::EqualRect(&ti.rect, &now));
}

// --- accelerators ---------------------------------------------------------------------------------

class CAcceleratorDialog : public CPDialog
{
public:
    explicit CAcceleratorDialog(int tableId) : CPDialog(IDD_PROTOCOL, nullptr)
    {
        m_bUseAccelerators = TRUE;
        m_nAcceleratorId = tableId;
    }
    void OnAccelCommand() { ++m_commands; }
    int m_commands = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAcceleratorDialog, CPDialog)
    ON_COMMAND(IDC_ACCEL_COMMAND, OnAccelCommand)
END_MESSAGE_MAP()

TEST(DialogAccelerators, KeysOfTheTableBecomeCommands)
{
    // Only the low 16 bits name the table.
    CAcceleratorDialog dlg(0x70000 | IDA_TEST);
    ASSERT_TRUE(dlg.Create(IDD_PROTOCOL));
    ASSERT_NE(dlg.m_hAccelerators, nullptr);
    MSG key = {::GetDlgItem(dlg.m_hWnd, IDC_INT), WM_KEYDOWN, VK_F7, 0x00410001};
    // Without a main window of the application the dialog itself gets the command.
    EXPECT_TRUE(dlg.PreTranslateMessage(&key));
    EXPECT_EQ(dlg.m_commands, 1);
    MSG other = {::GetDlgItem(dlg.m_hWnd, IDC_INT), WM_KEYDOWN, VK_F8, 0x00420001};
    dlg.PreTranslateMessage(&other);
    EXPECT_EQ(dlg.m_commands, 1);

    // A table that cannot be loaded is traced and not used.
    CAcceleratorDialog missing(4321);
    ASSERT_TRUE(missing.Create(IDD_PROTOCOL));
    EXPECT_EQ(missing.m_hAccelerators, nullptr);
}

// --- label colours --------------------------------------------------------------------------------

TEST(DialogLabels, StaticLabelsTakeTheColourOfTheirGroupWhenSwitchedOn)
{
    structBarvyPopisku colours;
    SetDefaultBarvyPopisku(&colours);
    colours.unitColour = RGB(200, 0, 0);
    colours.quantityColour = RGB(0, 150, 0);
    colours.abbreviationColour = RGB(0, 0, 170);
    const structBarvyPopisku* previous = SetBarvyPopisku(&colours);

    CProtocolDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_PROTOCOL));
    const COLORREF plain = ::GetSysColor(COLOR_WINDOWTEXT);
    struct Case
    {
        int id;
        BOOL units, quantities, abbreviations;
        COLORREF expected;
    } cases[] = {
        {IDC_UNIT_LABEL, TRUE, FALSE, FALSE, RGB(200, 0, 0)},
        {IDC_UNIT_LABEL, FALSE, TRUE, TRUE, plain},
        {IDC_QUANTITY_LABEL, FALSE, TRUE, FALSE, RGB(0, 150, 0)},
        {IDC_QUANTITY_LABEL, TRUE, FALSE, TRUE, plain},
        {IDC_ABBREV_LABEL, FALSE, FALSE, TRUE, RGB(0, 0, 170)},
        {IDC_ABBREV_LABEL, TRUE, TRUE, FALSE, plain},
        {IDC_PLAIN_LABEL, TRUE, TRUE, TRUE, plain},
    };
    for (const Case& c : cases) {
        colours.colourUnits = c.units;
        colours.colourQuantities = c.quantities;
        colours.colourAbbreviations = c.abbreviations;
        HDC dc = ::GetDC(dlg.m_hWnd);
        ::SetTextColor(dc, RGB(1, 2, 3));
        dlg.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)dc, (LPARAM)::GetDlgItem(dlg.m_hWnd, c.id));
        EXPECT_EQ(::GetTextColor(dc), c.expected) << c.id << " " << c.units << c.quantities << c.abbreviations;
        ::ReleaseDC(dlg.m_hWnd, dc);
    }
    SetBarvyPopisku(previous);
}

}  // namespace
