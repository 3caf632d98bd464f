// The tab control with its pages: disabled tabs skipped by the keyboard and deaf to clicks,
// the order check - store - refresh when the page changes, a refused page keeping its tab,
// page switching by the private message 50374, the records and the hot tab.
#include "afxwin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PTabCtrl.h"
#include "boxrecorder.h"
#include "tabs_res.h"
#include "windriver.h"

namespace {

const UINT WM_SWITCH_PAGE = 50374;

std::vector<std::string> events;
int values[3];

class CTestPage : public CPTabCtrlPage
{
public:
    CTestPage(UINT templateId, int k) : CPTabCtrlPage(templateId, NULL, TRUE), m_k(k) {}

    void Transfer(CTransfer* t) override
    {
        if (t->direction == 1)
            events.push_back("store " + std::to_string(m_k));
        t->TextInt(IDC_PAGE_VALUE, &values[m_k], FALSE);
        if (m_k == 2 && t->direction == 0)
            t->TextInt(IDC_PAGE_SHOWN, &values[0], FALSE);
    }
    void Validate(CTransfer* t) override
    {
        events.push_back("check " + std::to_string(m_k));
        t->RangeInt(IDC_PAGE_VALUE, 0, 100);
    }
    void UpdateContents() override
    {
        events.push_back("refresh " + std::to_string(m_k));
        CPTabCtrlPage::UpdateContents();
    }
    int m_k;
};

// Counts the owner drawing of the tabs.
class CCountingTab : public CPTabCtrl
{
public:
    CCountingTab() : CPTabCtrl(TRUE) {}
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        m_draws++;
        CPTabCtrl::DrawItem(dis);
    }
    int m_draws = 0;
};

// The window of the pages; like the suite's job windows it moves its tab control one tab
// when it gets 50374.
class CTabHost : public CPDialog
{
public:
    CTabHost() : CPDialog(IDD_TAB_HOST, NULL) {}

    BOOL OnInitDialog() override
    {
        CPDialog::OnInitDialog();
        m_tab.SubclassDlgItem(IDC_TAB, this);
        static const UINT ids[3] = {IDD_TAB_PAGE0, IDD_TAB_PAGE1, IDD_TAB_PAGE2};
        static const char* const captions[3] = {"Místnosti", "Tělesa", "Potrubí"};
        for (int k = 0; k < 3; k++) {
            m_pages[k] = new CTestPage(ids[k], k);
            m_pages[k]->Create(ids[k], this);
            m_tab.AddPage(k, captions[k], m_pages[k]);
        }
        return TRUE;
    }
    LRESULT OnSwitchPage(WPARAM wParam, LPARAM)
    {
        m_tab.SendMessage(WM_KEYDOWN, wParam ? VK_RIGHT : VK_LEFT, 0);
        return 1;
    }

    CCountingTab m_tab;
    CTestPage* m_pages[3] = {};

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTabHost, CPDialog)
    ON_MESSAGE(WM_SWITCH_PAGE, OnSwitchPage)
END_MESSAGE_MAP()

class TabPages : public testing::Test
{
protected:
    void SetUp() override
    {
        events.clear();
        values[0] = 20;
        values[1] = 4;
        values[2] = 35;
        ASSERT_TRUE(m_host.Create(IDD_TAB_HOST));
        m_host.SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        m_host.ShowWindow(SW_SHOW);
        testkit::PumpPending();
        events.clear();
    }
    void TearDown() override
    {
        m_host.DestroyWindow();
        for (CTestPage* page : m_host.m_pages) delete page;
    }

    bool Shown(int k) { return m_host.m_pages[k]->IsWindowVisible() != FALSE; }
    void Key(UINT key) { m_host.m_tab.SendMessage(WM_KEYDOWN, key, 0); }
    std::string Events()
    {
        std::string s;
        for (const std::string& e : events) s += e + "; ";
        events.clear();
        return s;
    }
    void Disable(int k) { m_host.m_tab.GetRealUserData(k)->m_bDisabled = TRUE; }
    // A click in the middle of a tab.
    void Click(int k)
    {
        CRect r;
        m_host.m_tab.GetItemRect(k, &r);
        LPARAM at = MAKELPARAM(r.CenterPoint().x, r.CenterPoint().y);
        m_host.m_tab.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        m_host.m_tab.SendMessage(WM_LBUTTONUP, 0, at);
    }

    CTabHost m_host;
    testkit::MessageBoxRecorder m_boxes;
};

TEST_F(TabPages, PagesSitInTheDisplayAreaAndOnlyTheSelectedOneShows)
{
    EXPECT_EQ(m_host.m_tab.GetCurSel(), 0);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_TRUE(m_host.m_tab.GetStyle() & TCS_OWNERDRAWFIXED);
    EXPECT_TRUE(m_host.m_tab.GetStyle() & WS_TABSTOP);
    // Placed over the display area, its left edge one dialog frame further left.
    CRect area, page;
    m_host.m_tab.GetWindowRect(&area);
    m_host.m_tab.AdjustRect(FALSE, &area);
    m_host.m_pages[1]->GetWindowRect(&page);
    EXPECT_EQ(page.left, area.left - GetSystemMetrics(SM_CYDLGFRAME));
    EXPECT_EQ(page.top, area.top);
    EXPECT_EQ(page.right, area.right);
    EXPECT_EQ(page.bottom, area.bottom);
    EXPECT_EQ(m_host.m_tab.GetWindow(2), m_host.m_pages[2]);
    EXPECT_EQ(m_host.m_tab.FindPage(IDD_TAB_PAGE1), m_host.m_pages[1]);
    EXPECT_EQ(m_host.m_tab.FindPage(999), (CWnd*)NULL);
    EXPECT_EQ(m_host.m_tab.GetRealUserData(3), (CPTabControlItem*)NULL);
    EXPECT_EQ(m_host.m_tab.GetRealUserData(2)->m_nIndex, 2);
}

// Moving by keyboard: the page left is checked and stored before the next one is refreshed,
// so the next page shows what was just typed; a disabled tab is skipped.
TEST_F(TabPages, KeyboardSkipsADisabledTabAndStoresBeforeRefreshing)
{
    Disable(1);
    m_host.m_pages[0]->SetDlgItemText(IDC_PAGE_VALUE, "42");
    Key(VK_RIGHT);
    EXPECT_EQ(m_host.m_tab.GetCurSel(), 2);
    EXPECT_EQ(Events(), "check 0; store 0; refresh 2; ");
    EXPECT_EQ(values[0], 42);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));
    EXPECT_EQ(testkit::GetItemText(m_host.m_pages[2]->m_hWnd, IDC_PAGE_SHOWN), "42");
    // The tabs draw themselves; the disabled one in grey.
    m_host.m_tab.m_draws = 0;
    m_host.m_tab.Invalidate();
    testkit::WaitFor([&] { return m_host.m_tab.m_draws >= 3; });
    EXPECT_GE(m_host.m_tab.m_draws, 3);
    testkit::Screenshot("tabs_tabpages");
    // Back to the left: the disabled tab is skipped again.
    Key(VK_LEFT);
    EXPECT_EQ(m_host.m_tab.GetCurSel(), 0);
    EXPECT_EQ(Events(), "check 2; store 2; refresh 0; ");
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(2));
}

// With tabs 1 and 2 disabled the search runs past the last tab back to the page shown before:
// tab 0 is selected again and its page hidden, refreshed and shown again.
TEST_F(TabPages, NoEnabledTabAheadComesBackToTheShownPage)
{
    Disable(1);
    Disable(2);
    Key(VK_RIGHT);
    EXPECT_EQ(m_host.m_tab.GetCurSel(), 0);
    EXPECT_EQ(Events(), "check 0; store 0; refresh 0; ");
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(m_host.m_tab.GetNextPage(1), 0);
    EXPECT_EQ(m_host.m_tab.GetNextPage(-1), 0);
}

TEST_F(TabPages, ClicksOnADisabledTabDoNothing)
{
    Disable(1);
    m_host.m_pages[0]->GetDlgItem(IDC_PAGE_VALUE)->SetFocus();
    HWND focus = ::GetFocus();
    Click(1);
    EXPECT_EQ(m_host.m_tab.GetCurSel(), 0);
    EXPECT_EQ(::GetFocus(), focus);
    EXPECT_EQ(Events(), "");
    EXPECT_TRUE(Shown(0));
    // An enabled tab takes the click as usual.
    Click(2);
    EXPECT_EQ(m_host.m_tab.GetCurSel(), 2);
    EXPECT_EQ(Events(), "check 0; store 0; refresh 2; ");
    EXPECT_TRUE(Shown(2));
}

// A page whose values are refused keeps its tab; the failing control gets the focus and
// nothing of the page is stored.
TEST_F(TabPages, RefusedPageKeepsItsTab)
{
    m_host.m_pages[0]->SetDlgItemText(IDC_PAGE_VALUE, "500");
    Key(VK_RIGHT);
    EXPECT_EQ(m_host.m_tab.GetCurSel(), 0);
    EXPECT_EQ(Events(), "check 0; ");
    EXPECT_EQ(values[0], 20);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(::GetFocus(), m_host.m_pages[0]->GetDlgItem(IDC_PAGE_VALUE)->m_hWnd);
    ASSERT_EQ(m_boxes.Texts().size(), 1u);
    EXPECT_EQ(m_boxes.Texts()[0], "Hodnota musí být v rozsahu 0 až 100");
}

// 50374 moves one tab to the right (wParam 1) or to the left (0), skipping disabled tabs.
TEST_F(TabPages, PrivateMessageSwitchesPages)
{
    Disable(1);
    EXPECT_EQ(m_host.SendMessage(WM_SWITCH_PAGE, 1), 1);
    EXPECT_EQ(m_host.m_tab.GetCurSel(), 2);
    EXPECT_EQ(Events(), "check 0; store 0; refresh 2; ");
    m_host.PostMessage(WM_SWITCH_PAGE, 0);
    testkit::WaitFor([&] { return m_host.m_tab.GetCurSel() == 0; });
    EXPECT_EQ(m_host.m_tab.GetCurSel(), 0);
    EXPECT_TRUE(Shown(0));
    // At the first tab there is nothing further left.
    m_host.SendMessage(WM_SWITCH_PAGE, 0);
    EXPECT_EQ(m_host.m_tab.GetCurSel(), 0);
}

TEST_F(TabPages, DeletingTheTabsLeavesThePagesAlive)
{
    // One page made a child of the tab control goes to the tab control's parent.
    m_host.m_pages[1]->SetParent(&m_host.m_tab);
    EXPECT_TRUE(m_host.m_tab.DeleteAllItems());
    EXPECT_EQ(m_host.m_tab.GetItemCount(), 0);
    EXPECT_EQ(m_host.m_tab.m_nHotItem, -1);
    for (CTestPage* page : m_host.m_pages) EXPECT_TRUE(::IsWindow(page->m_hWnd));
    EXPECT_EQ(::GetParent(m_host.m_pages[1]->m_hWnd), m_host.m_hWnd);
    // A page the tab owns is deleted with the tab.
    CTestPage* owned = new CTestPage(IDD_TAB_PAGE1, 1);
    owned->Create(IDD_TAB_PAGE1, &m_host);
    HWND ownedWindow = owned->m_hWnd;
    int index = m_host.m_tab.AddPage(0, "Vlastní", owned);
    EXPECT_EQ(index, 0);
    m_host.m_tab.SetWindow(index, owned, TRUE, TRUE, TRUE);
    m_host.m_tab.DeleteAllItems();
    EXPECT_FALSE(::IsWindow(ownedWindow));
}

TEST_F(TabPages, HotTabFollowsTheMouse)
{
    CPTabCtrl& tab = m_host.m_tab;
    CRect r0, r2;
    tab.GetItemRect(0, &r0);
    tab.GetItemRect(2, &r2);
    tab.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(r2.CenterPoint().x, r2.CenterPoint().y));
    EXPECT_EQ(tab.m_nHotItem, 2);
    tab.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(r0.CenterPoint().x, r0.CenterPoint().y));
    EXPECT_EQ(tab.m_nHotItem, 0);
    tab.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(r0.CenterPoint().x, r0.bottom + 40));
    EXPECT_EQ(tab.m_nHotItem, -1);
    tab.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(r2.CenterPoint().x, r2.CenterPoint().y));
    tab.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(tab.m_nHotItem, -1);
    EXPECT_FALSE(tab.m_bMouseTracking);
}

}  // namespace
