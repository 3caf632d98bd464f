// Dialogs in MDI child frames, in the test kit's MDI main window: closing asked of the
// dialog, the private messages passed on (page switching among them), the remembered focus,
// the minimum size, the stored placement and the frame's own drag sizing.
#include "afxwin.h"

#include <gtest/gtest.h>

#include <vector>

#include "PTabCtrl.h"
#include "boxrecorder.h"
#include "mdidialogholder.h"
#include "mdihost.h"
#include "tabs_res.h"
#include "windriver.h"

namespace {

// The application of this test program: the MDI host becomes its main window.
CWinApp testApp("Záložky");

class CTestMDIDialog : public CMDIDialog
{
public:
    CTestMDIDialog(BOOL resizable, BOOL restore = FALSE, WINDOWPLACEMENT* placement = NULL)
        : CMDIDialog(IDD_MDI_TEST, resizable, 7, restore, placement)
    {
        m_bSetIcon = FALSE;
    }
    ~CTestMDIDialog() override { deleted++; }

    BOOL QueryClose() override
    {
        asked++;
        return allowClose;
    }

    static int deleted;
    BOOL allowClose = TRUE;
    int asked = 0;
    std::vector<UINT> received;

    DECLARE_MESSAGE_MAP()
};
int CTestMDIDialog::deleted = 0;

LRESULT RecordPrivate(CTestMDIDialog* d, UINT message, WPARAM wParam)
{
    d->received.push_back(message);
    return 1000 + (LRESULT)wParam;
}

// Every private message of the range, and its neighbours, is answered by recording it.
class CRecordingMDIDialog : public CTestMDIDialog
{
public:
    using CTestMDIDialog::CTestMDIDialog;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= 50170 && message <= 50380)
            return RecordPrivate(this, message, wParam);
        return CTestMDIDialog::WindowProc(message, wParam, lParam);
    }
};

BEGIN_MESSAGE_MAP(CTestMDIDialog, CMDIDialog)
END_MESSAGE_MAP()

// The job window's way with 50374: the tab control moves one tab.
class CTabbedMDIDialog : public CMDIDialog
{
public:
    CTabbedMDIDialog() : CMDIDialog(IDD_TAB_HOST, TRUE, 0, FALSE, NULL), m_tab(TRUE) { m_bSetIcon = FALSE; }

    BOOL OnInitDialog() override
    {
        if (!CMDIDialog::OnInitDialog()) return FALSE;
        m_tab.SubclassDlgItem(IDC_TAB, this);
        static const UINT ids[3] = {IDD_TAB_PAGE0, IDD_TAB_PAGE1, IDD_TAB_PAGE2};
        static const char* const captions[3] = {"Místnosti", "Tělesa", "Potrubí"};
        for (int k = 0; k < 3; k++) {
            m_pages[k] = new CPTabCtrlPage(ids[k], this, TRUE);
            m_pages[k]->Create(ids[k], this);
            m_tab.AddPage(k, captions[k], m_pages[k]);
        }
        return TRUE;
    }
    ~CTabbedMDIDialog() override
    {
        for (CPTabCtrlPage* page : m_pages) delete page;
    }
    LRESULT OnSwitchPage(WPARAM wParam, LPARAM)
    {
        m_tab.SendMessage(WM_KEYDOWN, wParam ? VK_RIGHT : VK_LEFT, 0);
        return 1;
    }

    CPTabCtrl m_tab;
    CPTabCtrlPage* m_pages[3] = {};

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTabbedMDIDialog, CMDIDialog)
    ON_MESSAGE(50374, OnSwitchPage)
END_MESSAGE_MAP()

class MDIDialogs : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        host = testkit::CMdiHost::Open("Hostitel MDI dialogů", 900, 650);
        ASSERT_NE(host, nullptr);
        testApp.m_pMainWnd = host;
        // Before the frame class is registered a dialog gets no frame.
        {
            testkit::MessageBoxRecorder boxes;
            CTestMDIDialog* early = new CTestMDIDialog(FALSE);
            early->Create(IDD_MDI_TEST);
            EXPECT_EQ(early->GetHolder(), nullptr);
            ASSERT_EQ(boxes.Texts().size(), 1u);
            EXPECT_EQ(boxes.Texts()[0], "Nebyla zavolana registrace CMDIDialogHolder::RegisterClass()");
            if (early->m_hWnd) early->DestroyWindow();
            delete early;
        }
        EXPECT_TRUE(CMDIDialogHolder::RegisterClass(0));
    }
    static void TearDownTestSuite()
    {
        if (host) host->Close();
        host = nullptr;
        testApp.m_pMainWnd = nullptr;
    }

    template <class T>
    T* Open(T* dialog)
    {
        EXPECT_TRUE(dialog->Create(dialog->m_nTemplateId));
        testkit::PumpPending();
        return dialog;
    }
    CRect ClientOfMDI()
    {
        CRect c;
        ::GetClientRect(host->m_hWndMDIClient, &c);
        ::MapWindowPoints(host->m_hWndMDIClient, NULL, (LPPOINT)&c, 2);
        return c;
    }

    static testkit::CMdiHost* host;
};
testkit::CMdiHost* MDIDialogs::host = nullptr;

TEST_F(MDIDialogs, RefusedCloseKeepsFrameAndDialog)
{
    CTestMDIDialog::deleted = 0;
    CTestMDIDialog* dialog = Open(new CTestMDIDialog(TRUE));
    CMDIDialogHolder* holder = dialog->GetHolder();
    ASSERT_NE(holder, nullptr);
    HWND frame = holder->m_hWnd, window = dialog->m_hWnd;
    EXPECT_EQ(::GetParent(window), frame);
    EXPECT_EQ(::GetParent(frame), host->m_hWndMDIClient);
    dialog->SetTitle("Zakázka 1");
    EXPECT_EQ(testkit::GetText(frame), "Zakázka 1");
    testkit::Screenshot("tabs_mdidialog");

    dialog->allowClose = FALSE;
    holder->SendMessage(WM_CLOSE);
    EXPECT_EQ(dialog->asked, 1);
    EXPECT_TRUE(::IsWindow(frame));
    EXPECT_TRUE(::IsWindow(window));
    EXPECT_EQ(CTestMDIDialog::deleted, 0);
    // Enter and Escape do not close it either.
    dialog->SendMessage(WM_COMMAND, IDOK);
    dialog->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_TRUE(::IsWindow(window));

    dialog->allowClose = TRUE;
    holder->SendMessage(WM_CLOSE);
    testkit::WaitFor([&] { return !::IsWindow(frame) && !::IsWindow(window); });
    EXPECT_FALSE(::IsWindow(frame));
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(CTestMDIDialog::deleted, 1) << "the frame deletes its dialog";
}

TEST_F(MDIDialogs, PrivateMessagesReachTheDialog)
{
    CRecordingMDIDialog* dialog = Open(new CRecordingMDIDialog(FALSE));
    CMDIDialogHolder* holder = dialog->GetHolder();
    const UINT passed[] = {50179, 50184, 50374, 50376};
    for (UINT m : passed) EXPECT_EQ(holder->SendMessage(m, 5), 1005) << m;
    // 50178 is the frame's own; the messages beside the range are not passed on.
    const UINT kept[] = {50177, 50178, 50377};
    for (UINT m : kept) holder->SendMessage(m, 5);
    EXPECT_EQ(dialog->received, std::vector<UINT>(std::begin(passed), std::end(passed)));
    holder->SendMessage(WM_CLOSE);
    testkit::PumpPending();
}

// Ctrl+Tab reaches a job window as 50374 through its frame; the window moves its tab control,
// which skips a disabled tab.
TEST_F(MDIDialogs, PageSwitchingThroughTheFrame)
{
    CTabbedMDIDialog* dialog = Open(new CTabbedMDIDialog);
    CMDIDialogHolder* holder = dialog->GetHolder();
    ASSERT_NE(holder, nullptr);
    dialog->m_tab.GetRealUserData(1)->m_bDisabled = TRUE;
    holder->PostMessage(50374, 1);
    testkit::WaitFor([&] { return dialog->m_tab.GetCurSel() == 2; });
    EXPECT_EQ(dialog->m_tab.GetCurSel(), 2);
    EXPECT_TRUE(dialog->m_pages[2]->IsWindowVisible());
    EXPECT_FALSE(dialog->m_pages[0]->IsWindowVisible());
    holder->PostMessage(50374, 0);
    testkit::WaitFor([&] { return dialog->m_tab.GetCurSel() == 0; });
    EXPECT_EQ(dialog->m_tab.GetCurSel(), 0);
    EXPECT_TRUE(dialog->m_pages[0]->IsWindowVisible());
    testkit::Screenshot("tabs_mdi_tabs");
    holder->SendMessage(WM_CLOSE);
    testkit::PumpPending();
}

TEST_F(MDIDialogs, FocusIsRememberedAndRestored)
{
    CTestMDIDialog* first = Open(new CTestMDIDialog(FALSE));
    CMDIDialogHolder* holder = first->GetHolder();
    HWND second = first->GetDlgItem(IDC_MDI_SECOND)->m_hWnd;
    ::SetFocus(second);
    // 50178: the frame remembers the control with the focus.
    holder->SendMessage(WM_REMEMBER_FOCUS);
    EXPECT_EQ(holder->m_hRememberedFocus, second);
    ::SetFocus(first->GetDlgItem(IDC_MDI_FIRST)->m_hWnd);
    holder->SendMessage(WM_SETFOCUS);
    EXPECT_EQ(::GetFocus(), second);
    // A remembered control that became disabled hands the focus to the next one.
    ::EnableWindow(second, FALSE);
    holder->SendMessage(WM_SETFOCUS);
    EXPECT_EQ(::GetFocus(), first->GetDlgItem(IDC_MDI_THIRD)->m_hWnd);
    // Another dialog opening asks the active frame to remember its focus first.
    ::EnableWindow(second, TRUE);
    HWND third = first->GetDlgItem(IDC_MDI_THIRD)->m_hWnd;
    ::SetFocus(third);
    holder->m_hRememberedFocus = NULL;
    CTestMDIDialog* other = Open(new CTestMDIDialog(FALSE));
    EXPECT_EQ(holder->m_hRememberedFocus, third);
    other->GetHolder()->SendMessage(WM_CLOSE);
    holder->SendMessage(WM_CLOSE);
    testkit::PumpPending();
}

TEST_F(MDIDialogs, MinimumSizeAndStoredPlacement)
{
    // A resizable dialog cannot become smaller than the frame around its template.
    CTestMDIDialog* sizable = Open(new CTestMDIDialog(TRUE));
    CMDIDialogHolder* holder = sizable->GetHolder();
    EXPECT_TRUE(holder->GetStyle() & WS_THICKFRAME);
    MINMAXINFO info = {};
    info.ptMaxTrackSize.x = 5000;
    holder->SendMessage(WM_GETMINMAXINFO, 0, (LPARAM)&info);
    EXPECT_EQ(info.ptMinTrackSize.x, holder->m_nMinWidth);
    EXPECT_EQ(info.ptMinTrackSize.y, holder->m_nMinHeight);
    CRect frame;
    holder->GetWindowRect(&frame);
    EXPECT_EQ(frame.Width(), holder->m_nMinWidth);
    EXPECT_EQ(frame.Height(), holder->m_nMinHeight);
    // With a fixed width only the top and bottom borders size the frame.
    holder->m_bFixedWidth = TRUE;
    holder->SendMessage(WM_GETMINMAXINFO, 0, (LPARAM)&info);
    EXPECT_EQ(info.ptMaxTrackSize.x, holder->m_nMinWidth);
    EXPECT_EQ(holder->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(frame.right - 1, frame.top + 40)), HTBORDER);
    EXPECT_EQ(holder->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(frame.left + 40, frame.bottom - 1)), HTBOTTOM);
    holder->SendMessage(WM_CLOSE);

    // An empty record: the frame opens where the system puts it, and says so.
    WINDOWPLACEMENT placement = {};
    CTestMDIDialog* fresh = Open(new CTestMDIDialog(FALSE, TRUE, &placement));
    EXPECT_TRUE(fresh->m_bNoStoredPlacement);
    EXPECT_FALSE(fresh->GetHolder()->GetStyle() & WS_THICKFRAME);
    // The record follows every move.
    fresh->GetHolder()->SetWindowPos(NULL, 120, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(placement.length, sizeof(WINDOWPLACEMENT));
    EXPECT_EQ(placement.rcNormalPosition.left, 120);
    EXPECT_EQ(placement.rcNormalPosition.top, 90);
    fresh->GetHolder()->SendMessage(WM_CLOSE);
    testkit::PumpPending();

    // A stored placement: a dialog that is not resizable takes only the position.
    placement.rcNormalPosition.right = placement.rcNormalPosition.left + 900;
    CTestMDIDialog* again = Open(new CTestMDIDialog(FALSE, TRUE, &placement));
    EXPECT_FALSE(again->m_bNoStoredPlacement);
    CRect r;
    again->GetHolder()->GetWindowRect(&r);
    ::MapWindowPoints(NULL, host->m_hWndMDIClient, (LPPOINT)&r, 2);
    EXPECT_EQ(r.left, 120);
    EXPECT_EQ(r.top, 90);
    EXPECT_EQ(r.Width(), again->GetHolder()->m_nMinWidth);
    again->GetHolder()->SendMessage(WM_CLOSE);
    testkit::PumpPending();
}

TEST_F(MDIDialogs, CustomSizingStopsAtTheClientAndTheMinimum)
{
    CTestMDIDialog* dialog = Open(new CTestMDIDialog(TRUE));
    CMDIDialogHolder* holder = dialog->GetHolder();
    holder->m_bCustomSizing = TRUE;
    holder->SetWindowPos(NULL, 60, 50, holder->m_nMinWidth + 100, holder->m_nMinHeight + 60, SWP_NOZORDER);
    CRect start;
    holder->GetWindowRect(&start);
    CRect client = ClientOfMDI();

    // The top-left corner dragged far beyond the client's top-left corner stops at it.
    EXPECT_EQ(holder->SendMessage(WM_NCLBUTTONDOWN, HTTOPLEFT, MAKELPARAM(start.left + 2, start.top + 2)), 0);
    EXPECT_TRUE(holder->m_bDragging);
    CPoint beyond(client.left - 300, client.top - 300);
    holder->ScreenToClient(&beyond);
    holder->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(beyond.x, beyond.y));
    holder->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(beyond.x, beyond.y));
    EXPECT_FALSE(holder->m_bDragging);
    CRect r;
    holder->GetWindowRect(&r);
    EXPECT_EQ(r.left, client.left);
    EXPECT_EQ(r.top, client.top);
    EXPECT_EQ(r.right, start.right);
    EXPECT_EQ(r.bottom, start.bottom);

    // The right border dragged to the left stops at the minimum width.
    holder->GetWindowRect(&start);
    holder->SendMessage(WM_NCLBUTTONDOWN, HTRIGHT, MAKELPARAM(start.right - 2, start.top + 40));
    CPoint left(start.left - 50, start.top + 40);
    holder->ScreenToClient(&left);
    holder->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(left.x, left.y));
    holder->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(left.x, left.y));
    holder->GetWindowRect(&r);
    EXPECT_EQ(r.left, start.left);
    EXPECT_EQ(r.Width(), holder->m_nMinWidth);
    EXPECT_EQ(r.Height(), start.Height());
    holder->SendMessage(WM_CLOSE);
    testkit::PumpPending();
}

}  // namespace
