// Tests of frames, MDI, command routing and updating, and the control bars. The MDI tests
// run inside the application's own message loop (CWinApp::Run), driven by a timer script,
// so that idle time, accelerators and the MDI keys work as in a program; a watchdog ends
// the loop if a step never comes.
#include "afxwin.h"
#include "frame_res.h"
#include "mdihost.h"
#include "windriver.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

using testkit::CMdiHost;

namespace {

// --- an application with a command of its own ---------------------------------------------------

class CFrameTestApp : public CWinApp
{
public:
    CFrameTestApp() : CWinApp("Rámy") {}
    void OnFileOpen() { ++m_opens; }
    int m_opens = 0;
    int m_idles = 0;
    BOOL OnIdle(LONG lCount) override
    {
        if (lCount == 0)
            ++m_idles;
        return CWinApp::OnIdle(lCount);
    }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFrameTestApp, CWinApp)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
END_MESSAGE_MAP()

// A view that handles saving and decides by a member whether saving is possible.
class CSaveView : public CView
{
public:
    void OnSave() { ++m_saves; }
    void OnUpdateSave(CCmdUI* pCmdUI)
    {
        ++m_updates;
        pCmdUI->Enable(m_canSave);
    }
    void OnUpdateCheck(CCmdUI* pCmdUI)
    {
        pCmdUI->SetCheck(1);
        pCmdUI->SetText("Kontrola provedena");
    }
    BOOL m_canSave = TRUE;
    int m_saves = 0;
    int m_updates = 0;

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSaveView, CView)
    ON_COMMAND(ID_FILE_SAVE, OnSave)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateSave)
    ON_UPDATE_COMMAND_UI(ID_TEST_CHECK, OnUpdateCheck)
END_MESSAGE_MAP()

CMDIChildWnd* OpenChildWithView(CMdiHost* host, LPCSTR title, CSaveView* view)
{
    CMDIChildWnd* child = host->OpenChild(title, new CMDIChildWnd);
    if (child == nullptr)
        return nullptr;
    view->m_bAutoDelete = TRUE;
    if (!view->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), child, AFX_IDW_PANE_FIRST))
        return nullptr;
    child->RecalcLayout();
    return child;
}

// --- the scripted message loop -------------------------------------------------------------------

struct LoopScript
{
    std::vector<std::function<void()>> steps;
    size_t next = 0;
    int ticks = 0;
    bool running = false;
    int idlesAtLastStep = -1;
    CFrameTestApp* app = nullptr;
};
LoopScript* g_loop = nullptr;

void CALLBACK LoopTick(HWND, UINT, UINT_PTR, DWORD)
{
    LoopScript& s = *g_loop;
    // A step that pumps messages itself (a screenshot) must not run the next one inside.
    if (s.running)
        return;
    if (++s.ticks == 300) {  // about fifteen seconds: end the loop whatever happened
        ADD_FAILURE() << "the script did not finish";
        ::PostQuitMessage(1);
        return;
    }
    // Each step waits for the idle time that follows the previous one.
    if (s.next >= s.steps.size() || s.app->m_idles == s.idlesAtLastStep)
        return;
    s.running = true;
    auto step = s.steps[s.next++];
    step();
    s.idlesAtLastStep = s.app->m_idles;
    s.running = false;
}

// Runs the application's loop with the host as main window; each step runs in a timer
// tick after the messages and the idle time that the previous step caused.
int RunScript(CFrameTestApp& app, CMdiHost* host, std::vector<std::function<void()>> steps)
{
    LoopScript script;
    script.steps = std::move(steps);
    script.app = &app;
    g_loop = &script;
    app.m_pMainWnd = host;
    UINT_PTR timer = ::SetTimer(NULL, 0, 100, LoopTick);
    int result = app.Run();
    ::KillTimer(NULL, timer);
    g_loop = nullptr;
    return result;
}

CRect WindowRectIn(HWND h, HWND parent)
{
    CRect r;
    ::GetWindowRect(h, &r);
    ::MapWindowPoints(NULL, parent, (LPPOINT)&r, 2);
    return r;
}

std::string MenuText(HMENU menu, UINT id)
{
    char text[128] = "";
    ::GetMenuStringA(menu, id, text, sizeof text, MF_BYCOMMAND);
    return text;
}

// --- MDI frame ----------------------------------------------------------------------------------

TEST(ClassLibMdi, HostShowsToolbarStatusBarAndTwoChildrenAndCtrlF4ClosesTheActiveOne)
{
    CFrameTestApp app;
    CMdiHost* host = CMdiHost::Open("Hostitel MDI");
    ASSERT_NE(host, nullptr);
    HWND hHost = host->m_hWnd;
    RunScript(app, host, {
        [&] {
            ASSERT_NE(host->OpenChild("Okno 1"), nullptr);
            ASSERT_NE(host->OpenChild("Okno 2"), nullptr);
            host->MDICascade();
        },
        [&] {
            EXPECT_EQ(host->GetChildCount(), 2);
            BOOL maximized = TRUE;
            CMDIChildWnd* active = host->MDIGetActive(&maximized);
            ASSERT_NE(active, nullptr);
            EXPECT_FALSE(maximized);
            EXPECT_EQ(testkit::GetText(active->m_hWnd), "Okno 2");
            EXPECT_EQ(host->GetActiveFrame(), active);
            EXPECT_EQ(active->GetMDIFrame(), host);

            // The toolbar takes the top, the status bar the bottom, the MDI client the rest.
            CRect client;
            host->GetClientRect(&client);
            CRect tool = WindowRectIn(host->m_wndToolBar.m_hWnd, hHost);
            CRect status = WindowRectIn(host->m_wndStatusBar.m_hWnd, hHost);
            CRect mdi = WindowRectIn(host->m_hWndMDIClient, hHost);
            EXPECT_EQ(tool.top, 0);
            EXPECT_GT(tool.Height(), 20);
            EXPECT_EQ(tool.Width(), client.Width());
            EXPECT_EQ(status.bottom, client.bottom);
            EXPECT_GT(status.Height(), 10);
            EXPECT_EQ(mdi.top, tool.bottom);
            EXPECT_EQ(mdi.bottom, status.top);
            EXPECT_EQ(host->GetControlBar(AFX_IDW_TOOLBAR), &host->m_wndToolBar);
            EXPECT_EQ(host->GetControlBar(AFX_IDW_STATUS_BAR), &host->m_wndStatusBar);
            // The window menu lists the children.
            HMENU window = ::GetSubMenu(::GetMenu(hHost), 1);
            EXPECT_EQ(MenuText(window, AFX_IDM_FIRST_MDICHILD + 1), "&2 Okno 2");
            testkit::Screenshot("classlib_mdi_host");
        },
        [&] {
            // Ctrl+F4 in the active child, with Ctrl down for this thread only (input for
            // the whole display would reach other programs' windows too).
            BYTE keys[256];
            ::GetKeyboardState(keys);
            keys[VK_CONTROL] = 0x80;
            ::SetKeyboardState(keys);
            ::PostMessageA(host->MDIGetActive()->m_hWnd, WM_KEYDOWN, VK_F4, 0x003E0001);
        },
        [&] {
            BYTE keys[256];
            ::GetKeyboardState(keys);
            keys[VK_CONTROL] = 0;
            ::SetKeyboardState(keys);
            EXPECT_EQ(host->GetChildCount(), 1);
            CMDIChildWnd* active = host->MDIGetActive();
            ASSERT_NE(active, nullptr);
            EXPECT_EQ(testkit::GetText(active->m_hWnd), "Okno 1");
        },
        [&] { host->Close(); },
    });
    EXPECT_FALSE(::IsWindow(hHost));
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST(ClassLibMdi, UpdateHandlerDisablesToolbarButtonAndMenuItemDuringIdle)
{
    CFrameTestApp app;
    CMdiHost* host = CMdiHost::Open("Hostitel MDI");
    ASSERT_NE(host, nullptr);
    HWND hHost = host->m_hWnd;
    HWND hTool = host->m_wndToolBar.m_hWnd;
    HMENU file = ::GetSubMenu(::GetMenu(hHost), 0);
    ::AppendMenuA(file, MF_STRING, ID_TEST_CHECK, "Kontrola");
    CSaveView* view = new CSaveView;
    RunScript(app, host, {
        [&] { ASSERT_NE(OpenChildWithView(host, "Zakázka", view), nullptr); },
        [&] {
            // Idle time has updated the commands: saving is possible (the view says so),
            // opening has a handler in the application, printing has none at all.
            EXPECT_GT(view->m_updates, 0);
            EXPECT_TRUE(::SendMessageA(hTool, TB_ISBUTTONENABLED, ID_FILE_SAVE, 0));
            EXPECT_TRUE(::SendMessageA(hTool, TB_ISBUTTONENABLED, ID_FILE_OPEN, 0));
            EXPECT_TRUE(::SendMessageA(hTool, TB_ISBUTTONENABLED, ID_FILE_NEW, 0));
            EXPECT_FALSE(::SendMessageA(hTool, TB_ISBUTTONENABLED, ID_FILE_PRINT, 0));
            EXPECT_EQ(::GetMenuState(file, ID_FILE_SAVE, MF_BYCOMMAND) & MF_GRAYED, 0u);
            EXPECT_EQ(::GetMenuState(file, ID_FILE_OPEN, MF_BYCOMMAND) & MF_GRAYED, 0u);
            EXPECT_NE(::GetMenuState(file, ID_TEST_CHECK, MF_BYCOMMAND) & MF_CHECKED, 0u);
            EXPECT_EQ(MenuText(file, ID_TEST_CHECK), "Kontrola provedena");
            view->m_canSave = FALSE;
        },
        [&] {
            // The next idle time (after the timer's message) disables both.
            EXPECT_FALSE(::SendMessageA(hTool, TB_ISBUTTONENABLED, ID_FILE_SAVE, 0));
            EXPECT_NE(::GetMenuState(file, ID_FILE_SAVE, MF_BYCOMMAND) & MF_GRAYED, 0u);
            EXPECT_TRUE(::SendMessageA(hTool, TB_ISBUTTONENABLED, ID_FILE_OPEN, 0));
            view->m_canSave = TRUE;
        },
        [&] {
            EXPECT_TRUE(::SendMessageA(hTool, TB_ISBUTTONENABLED, ID_FILE_SAVE, 0));
            EXPECT_EQ(::GetMenuState(file, ID_FILE_SAVE, MF_BYCOMMAND) & MF_GRAYED, 0u);
            testkit::Screenshot("classlib_mdi_update");
        },
        [&] { host->Close(); },
    });
    EXPECT_GE(app.m_idles, 3);
}

TEST(ClassLibMdi, CommandsGoToTheActiveViewThenTheFrameThenTheApplication)
{
    CFrameTestApp app;
    CMdiHost* host = CMdiHost::Open("Hostitel MDI");
    ASSERT_NE(host, nullptr);
    HWND hHost = host->m_hWnd;
    CSaveView* first = new CSaveView;
    CSaveView* second = new CSaveView;
    RunScript(app, host, {
        [&] {
            ASSERT_NE(OpenChildWithView(host, "První", first), nullptr);
            ASSERT_NE(OpenChildWithView(host, "Druhá", second), nullptr);
        },
        [&] {
            // A menu command (and the same from the toolbar) reaches the active child's view.
            ::SendMessageA(hHost, WM_COMMAND, MAKEWPARAM(ID_FILE_SAVE, 0), 0);
            ::SendMessageA(hHost, WM_COMMAND, MAKEWPARAM(ID_FILE_SAVE, BN_CLICKED), (LPARAM)host->m_wndToolBar.m_hWnd);
            EXPECT_EQ(second->m_saves, 2);
            EXPECT_EQ(first->m_saves, 0);
            // The frame's own command and the application's.
            ::SendMessageA(hHost, WM_COMMAND, MAKEWPARAM(ID_FILE_OPEN, 0), 0);
            EXPECT_EQ(app.m_opens, 1);
            ::SendMessageA(hHost, WM_COMMAND, MAKEWPARAM(ID_FILE_NEW, 1), 0);  // as from an accelerator
            EXPECT_EQ(host->m_nCreated, 1);
            EXPECT_EQ(host->GetChildCount(), 3);
            host->MDIActivate(first->GetParent());
        },
        [&] {
            ::SendMessageA(hHost, WM_COMMAND, MAKEWPARAM(ID_FILE_SAVE, 0), 0);
            EXPECT_EQ(first->m_saves, 1);
            EXPECT_EQ(second->m_saves, 2);
            // Ctrl+N through the frame's accelerators.
            ::PostMessageA(first->m_hWnd, WM_KEYDOWN, 'N', 0);
            BYTE keys[256];
            ::GetKeyboardState(keys);
            keys[VK_CONTROL] = 0x80;
            ::SetKeyboardState(keys);
        },
        [&] {
            BYTE keys[256];
            ::GetKeyboardState(keys);
            keys[VK_CONTROL] = 0;
            ::SetKeyboardState(keys);
            EXPECT_EQ(host->m_nCreated, 2);
            // The exit command of the application closes the main window.
            ::PostMessageA(hHost, WM_COMMAND, MAKEWPARAM(ID_APP_EXIT, 0), 0);
        },
    });
    EXPECT_FALSE(::IsWindow(hHost));
}

TEST(ClassLibMdi, TooltipsAndStatusTextsComeFromTheCommandStrings)
{
    CMdiHost* host = CMdiHost::Open("Hostitel MDI");
    ASSERT_NE(host, nullptr);
    // Tooltip: the part after '\n'.
    NMTTDISPINFOA tip = {};
    tip.hdr.hwndFrom = host->m_wndToolBar.m_hWnd;
    tip.hdr.idFrom = ID_FILE_OPEN;
    tip.hdr.code = TTN_GETDISPINFOA;
    host->SendMessage(WM_NOTIFY, 0, (LPARAM)&tip);
    EXPECT_STREQ(tip.lpszText, "Otevřít");
    NMTTDISPINFOW wide = {};
    wide.hdr.idFrom = ID_FILE_SAVE;
    wide.hdr.code = TTN_GETDISPINFOW;
    host->SendMessage(WM_NOTIFY, 0, (LPARAM)&wide);
    EXPECT_EQ(std::wstring(wide.lpszText), L"Uložit");

    // Status bar: the idle prompt, the prompt of the selected menu item, the indicators.
    EXPECT_EQ(host->m_wndStatusBar.GetPaneText(0), CString("Připraven"));
    EXPECT_EQ(host->m_wndStatusBar.GetPaneText(1), CString("VELKÁ"));
    HMENU file = ::GetSubMenu(::GetMenu(host->m_hWnd), 0);
    host->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_FILE_SAVE, MF_STRING), (LPARAM)file);
    EXPECT_EQ(host->m_wndStatusBar.GetPaneText(0), CString("Uloží zakázku"));
    host->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(host->m_wndStatusBar.GetPaneText(0), CString("Připraven"));

    // The bar commands hide and show the status bar; the pane takes the space.
    HWND client = host->m_hWndMDIClient;
    int before = WindowRectIn(client, host->m_hWnd).Height();
    host->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(host->m_wndStatusBar.IsVisible());
    EXPECT_GT(WindowRectIn(client, host->m_hWnd).Height(), before);
    host->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(host->m_wndStatusBar.IsVisible());
    EXPECT_EQ(WindowRectIn(client, host->m_hWnd).Height(), before);
    host->Close();
}

// --- bars in a plain frame ----------------------------------------------------------------------

class CBarFrame : public CFrameWnd
{
public:
    CBarFrame() { m_bAutoDelete = FALSE; }
    void OnHandled() { ++m_handled; }
    void OnUpdateProgress(CCmdUI* pCmdUI) { pCmdUI->SetText("Výpočet 50 %"); }
    void OnPrivateNote(NMHDR*, LRESULT* pResult) { ++m_notes; *pResult = 7; }
    int m_handled = 0;
    int m_notes = 0;
    CReBar m_rebar;
    CToolBar m_toolbar;
    CDialogBar m_dialogBar;
    CStatusBar m_status;
    CProgressCtrl m_progress;

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBarFrame, CFrameWnd)
    ON_COMMAND(IDC_BAR_HANDLED, OnHandled)
    ON_UPDATE_COMMAND_UI(ID_TEST_ROUTE, OnUpdateProgress)
    ON_NOTIFY(45246, IDC_BAR_HANDLED, OnPrivateNote)
END_MESSAGE_MAP()

COLORREF PixelOf(HBITMAP bitmap, int x, int y)
{
    BITMAP bm;
    ::GetObjectA(bitmap, sizeof bm, &bm);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = bm.bmWidth;
    bi.bmiHeader.biHeight = -bm.bmHeight;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    std::vector<DWORD> pixels((size_t)bm.bmWidth * bm.bmHeight);
    HDC dc = ::GetDC(NULL);
    ::GetDIBits(dc, bitmap, 0, bm.bmHeight, pixels.data(), &bi, DIB_RGB_COLORS);
    ::ReleaseDC(NULL, dc);
    DWORD p = pixels[(size_t)y * bm.bmWidth + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

TEST(ClassLibBars, ToolbarResourceRebarDialogBarAndStatusBarWithProgress)
{
    CBarFrame frame;
    ASSERT_TRUE(frame.Create(NULL, "Lišty", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 440)));
    HWND hFrame = frame.m_hWnd;

    // Toolbar from its resource: buttons, sizes, and pictures in the system colours.
    ASSERT_TRUE(frame.m_toolbar.CreateEx(&frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS));
    ASSERT_TRUE(frame.m_toolbar.LoadToolBar(IDR_TEST_TOOLBAR));
    EXPECT_FALSE(frame.m_toolbar.LoadToolBar(IDR_TEST_TOOLBAR + 99));
    EXPECT_EQ(frame.m_toolbar.GetCount(), 4);
    EXPECT_EQ(frame.m_toolbar.GetItemID(1), (UINT)ID_FILE_OPEN);
    EXPECT_EQ(frame.m_toolbar.GetItemID(2), (UINT)ID_SEPARATOR);
    EXPECT_EQ(frame.m_toolbar.CommandToIndex(ID_FILE_SAVE), 3);
    EXPECT_EQ(frame.m_toolbar.m_sizeButton, CSize(23, 22));
    EXPECT_EQ(frame.m_toolbar.m_sizeImage, CSize(16, 15));
    HBITMAP pictures = frame.m_toolbar.m_hbmImageWell;
    ASSERT_NE(pictures, nullptr);
    EXPECT_EQ(PixelOf(pictures, 1, 0), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(PixelOf(pictures, 5, 0), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(PixelOf(pictures, 9, 0), ::GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(PixelOf(pictures, 9, 14), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(PixelOf(pictures, 13, 7), RGB(255, 0, 0));  // other colours stay

    // The toolbar as a band of a rebar; its commands still reach the frame.
    ASSERT_TRUE(frame.m_rebar.Create(&frame));
    ASSERT_TRUE(frame.m_rebar.AddBar(&frame.m_toolbar));
    EXPECT_EQ(frame.m_rebar.GetBandCount(), 1);
    EXPECT_EQ(::GetParent(frame.m_toolbar.m_hWnd), frame.m_rebar.m_hWnd);
    EXPECT_EQ(frame.m_toolbar.GetDockingFrame(), &frame);

    // A dialog bar under it.
    ASSERT_TRUE(frame.m_dialogBar.Create(&frame, IDD_TEST_DIALOGBAR, WS_VISIBLE | CBRS_TOP, AFX_IDW_DIALOGBAR));
    ::SendMessageA(frame.m_rebar.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_BAR_HANDLED, BN_CLICKED),
                   (LPARAM)frame.m_toolbar.m_hWnd);  // a toolbar button in the band
    EXPECT_EQ(frame.m_handled, 1);
    testkit::Click(frame.m_dialogBar.m_hWnd, IDC_BAR_HANDLED);
    EXPECT_EQ(frame.m_handled, 2);
    // A notification of a control of the bar, with a code above 0x8000, reaches the frame.
    NMHDR note = {::GetDlgItem(frame.m_dialogBar.m_hWnd, IDC_BAR_HANDLED), IDC_BAR_HANDLED, 45246};
    EXPECT_EQ(::SendMessageA(frame.m_dialogBar.m_hWnd, WM_NOTIFY, IDC_BAR_HANDLED, (LPARAM)&note), 7);
    EXPECT_EQ(frame.m_notes, 1);

    // Status bar with a progress bar placed in its second pane, whose text an update
    // handler sets.
    const UINT panes[] = {ID_SEPARATOR, ID_TEST_ROUTE, ID_INDICATOR_NUM};
    ASSERT_TRUE(frame.m_status.Create(&frame));
    ASSERT_TRUE(frame.m_status.SetIndicators(panes, 3));
    frame.m_status.SetPaneInfo(1, ID_TEST_ROUTE, SBPS_NORMAL, 120);
    CView* view = new CView;
    view->m_bAutoDelete = TRUE;
    ASSERT_TRUE(view->Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), &frame, AFX_IDW_PANE_FIRST));
    frame.ShowWindow(SW_SHOW);
    frame.RecalcLayout();
    CRect pane;
    frame.m_status.GetItemRect(1, &pane);
    EXPECT_GE(pane.Width(), 100);
    ASSERT_TRUE(frame.m_progress.Create(WS_CHILD | WS_VISIBLE, pane, &frame.m_status, 1));
    frame.m_progress.SetRange(0, 100);
    frame.m_progress.SetPos(50);

    // Idle time: the unhandled push button of the dialog bar is disabled, the handled one
    // and the static text are not; the pane gets its text.
    frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    frame.SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(frame.m_dialogBar.m_hWnd, IDC_BAR_UNHANDLED)));
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(frame.m_dialogBar.m_hWnd, IDC_BAR_HANDLED)));
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(frame.m_dialogBar.m_hWnd, IDC_BAR_TEXT)));
    EXPECT_EQ(frame.m_status.GetPaneText(1), CString("Výpočet 50 %"));
    // No handler for any toolbar button of this frame.
    EXPECT_FALSE(::SendMessageA(frame.m_toolbar.m_hWnd, TB_ISBUTTONENABLED, ID_FILE_NEW, 0));

    // Layout: rebar, dialog bar, the view, the status bar, top to bottom.
    CRect client;
    frame.GetClientRect(&client);
    CRect rebar = WindowRectIn(frame.m_rebar.m_hWnd, hFrame);
    CRect dialogBar = WindowRectIn(frame.m_dialogBar.m_hWnd, hFrame);
    CRect status = WindowRectIn(frame.m_status.m_hWnd, hFrame);
    CRect viewRect = WindowRectIn(view->m_hWnd, hFrame);
    EXPECT_EQ(rebar.top, 0);
    EXPECT_GE(rebar.Height(), 22);
    EXPECT_EQ(dialogBar.top, rebar.bottom);
    EXPECT_EQ(viewRect.top, dialogBar.bottom);
    EXPECT_EQ(viewRect.bottom, status.top);
    EXPECT_EQ(status.bottom, client.bottom);
    CRect progress = WindowRectIn(frame.m_progress.m_hWnd, frame.m_status.m_hWnd);
    EXPECT_EQ(progress, pane);
    EXPECT_EQ(frame.GetActiveView(), view);
    testkit::Screenshot("classlib_bars");
    frame.DestroyWindow();
    EXPECT_EQ(frame.GetControlBarCount(), 0);
}

}  // namespace
