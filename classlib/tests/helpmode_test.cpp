// Tests of the frame's context-help mode in the MDI test host: Shift+F1 and the help command
// enter it, Esc or another button leave it without help, a left click asks help for the
// window clicked through the help seam. The mode runs its own message loop; the steps of a
// test run from a timer inside it, each waiting for the state it checks, and a watchdog ends
// the mode if a step never comes.
#include "afxwin.h"
#include "helprecorder.h"
#include "mdihost.h"
#include "windriver.h"
#include <gtest/gtest.h>
#include <functional>
#include <stdlib.h>
#include <string>
#include <vector>

using testkit::CMdiHost;

namespace {

const UINT HH_DISPLAY_TOPIC_ = 0x0000, HH_HELP_CONTEXT_ = 0x000F;
const UINT IDC_OWN_HELP = 101, IDC_CONTEXT_EDIT = 102, IDC_DISABLED = 103;

// A button that answers help with a topic of its own.
class CHelpButton : public CButton
{
public:
    BOOL OnHelpInfo(HELPINFO*)
    {
        AfxHtmlHelp(m_hWnd, "Zkouska.chm::/Tlacitko.html", HH_DISPLAY_TOPIC_, 0);
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHelpButton, CButton)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

// The script that runs inside the mode: each step is repeated on every tick until it
// returns true.
struct ModeScript
{
    std::vector<std::function<bool()>> steps;
    size_t next = 0;
    int ticks = 0;
    bool running = false;  // a step that pumps messages (a screenshot) must not run the next one inside
    bool Done() const { return next >= steps.size() || ticks > 200; }
};
ModeScript* g_script = nullptr;

void CALLBACK ModeTick(HWND, UINT, UINT_PTR, DWORD)
{
    ModeScript& s = *g_script;
    if (++s.ticks > 200) {  // about ten seconds: end the mode whatever happened
        if (s.ticks == 201)
            ADD_FAILURE() << "the context-help script did not finish (step " << s.next << ")";
        ::ReleaseCapture();
        return;
    }
    if (s.running || s.next >= s.steps.size())
        return;
    s.running = true;
    if (s.steps[s.next]())
        ++s.next;
    s.running = false;
}

// Runs start (which enters the mode) with the script's timer going; pump: afterwards the
// thread's messages run, pre-translated as the program's loop does, until the script is done.
void RunWithScript(std::vector<std::function<bool()>> steps, const std::function<void()>& start, bool pump)
{
    ModeScript script;
    script.steps = std::move(steps);
    g_script = &script;
    UINT_PTR timer = ::SetTimer(NULL, 0, 50, ModeTick);
    start();
    MSG msg;
    while (pump && !script.Done() && ::GetMessageA(&msg, NULL, 0, 0)) {
        if (!AfxPreTranslateMessage(&msg, NULL)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    ::KillTimer(NULL, timer);
    g_script = nullptr;
    EXPECT_EQ(script.next, script.steps.size());
}

void SetKey(int vk, bool down)
{
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[vk] = down ? 0x80 : 0;
    ::SetKeyboardState(keys);
}

// Posts a left click at the middle of window h, as the frame that holds the mouse gets it.
void PostClickOn(CMdiHost* host, HWND h)
{
    RECT r;
    ::GetWindowRect(h, &r);
    POINT pt = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ScreenToClient(host->m_hWnd, &pt);
    ::PostMessageA(host->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
}

class ContextHelp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app.m_pszHelpFilePath = _strdup("C:\\KALMERO\\Spolecne\\Help\\Zkouska.CHM");
        m_host = CMdiHost::Open("Kontextová nápověda");
        ASSERT_NE(m_host, nullptr);
        m_child = m_host->OpenChild("Zakázka");
        ASSERT_NE(m_child, nullptr);
        m_child->MoveWindow(0, 0, 420, 300);
        CWnd* view = m_child->GetDlgItem(AFX_IDW_PANE_FIRST);
        ASSERT_NE(view, nullptr);
        m_view = view->m_hWnd;
        HINSTANCE inst = ::GetModuleHandleA(NULL);
        HWND own = ::CreateWindowExA(0, "BUTTON", "Vlastní téma", WS_CHILD | WS_VISIBLE, 10, 10, 140, 28, m_view,
                                     (HMENU)(UINT_PTR)IDC_OWN_HELP, inst, NULL);
        ASSERT_NE(own, nullptr);
        ASSERT_TRUE(m_button.SubclassWindow(own));
        HWND edit = ::CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "Kontext 4711", WS_CHILD | WS_VISIBLE, 10, 50, 140, 24,
                                      m_view, (HMENU)(UINT_PTR)IDC_CONTEXT_EDIT, inst, NULL);
        ::SetWindowContextHelpId(edit, 4711);
        HWND disabled = ::CreateWindowExA(0, "BUTTON", "Nedostupné", WS_CHILD | WS_VISIBLE | WS_DISABLED, 10, 90, 140,
                                          28, m_view, (HMENU)(UINT_PTR)IDC_DISABLED, inst, NULL);
        ::SetWindowContextHelpId(disabled, 4712);
        ::UpdateWindow(m_host->m_hWnd);
    }
    void TearDown() override
    {
        SetKey(VK_SHIFT, false);
        if (m_host != nullptr)
            m_host->Close();
        // The main window's end asks the program's loop to end; there is none here to take it,
        // and it must not end the next test's loops.
        MSG quit;
        while (::PeekMessageA(&quit, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }
    HWND Item(int id) const { return ::GetDlgItem(m_view, id); }
    bool InMode() const { return m_host->IsInContextHelpMode() && ::GetCapture() == m_host->m_hWnd; }

    CWinApp m_app{"Nápověda"};
    CMdiHost* m_host = nullptr;
    CMDIChildWnd* m_child = nullptr;
    HWND m_view = NULL;
    CHelpButton m_button;
};

TEST_F(ContextHelp, AClickAsksHelpForTheWindowClicked)
{
    testkit::HelpRecorder help;
    struct Case
    {
        int item;  // 0: the view itself, where no control is
        HWND window;
        UINT command;
        DWORD_PTR data;
        const char* file;
    };
    const char* appFile = "C:\\KALMERO\\Spolecne\\Help\\Zkouska.CHM";
    const Case cases[] = {
        // The button answers with its own topic.
        {IDC_OWN_HELP, m_button.m_hWnd, HH_DISPLAY_TOPIC_, 0, "Zkouska.chm::/Tlacitko.html"},
        // The edit does not answer: its frame asks the application's file for the edit's context.
        {IDC_CONTEXT_EDIT, m_child->m_hWnd, HH_HELP_CONTEXT_, 4711, appFile},
        // A disabled control is found under the mouse all the same.
        {IDC_DISABLED, m_child->m_hWnd, HH_HELP_CONTEXT_, 4712, appFile},
        // Nothing with a context: the main frame opens the help file.
        {0, m_host->m_hWnd, HH_DISPLAY_TOPIC_, 0, appFile},
    };
    bool shot = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        testkit::HelpRecorder::Calls().clear();
        HWND target = c.item != 0 ? Item(c.item) : NULL;
        RunWithScript(
            {
                [&] {
                    if (!InMode())
                        return false;
                    EXPECT_TRUE(testkit::HelpRecorder::Calls().empty());
                    if (!shot) {
                        testkit::Screenshot("classlib_context_help");
                        shot = true;
                    }
                    if (c.item != 0) {
                        PostClickOn(m_host, target);
                    } else {
                        // The view's empty lower right part.
                        RECT r;
                        ::GetWindowRect(m_view, &r);
                        POINT pt = {r.left + 300, r.bottom - 20};
                        ::ScreenToClient(m_host->m_hWnd, &pt);
                        ::PostMessageA(m_host->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
                    }
                    return true;
                },
            },
            [&] { m_host->SendMessage(WM_COMMAND, ID_CONTEXT_HELP); }, false);
        EXPECT_FALSE(m_host->IsInContextHelpMode());
        EXPECT_EQ(::GetCapture(), nullptr);
        const auto& calls = testkit::HelpRecorder::Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].kind, afxHelpHtml);
        EXPECT_EQ(calls[0].window, c.window);
        EXPECT_EQ(calls[0].command, c.command);
        EXPECT_EQ(calls[0].data, c.data);
        EXPECT_EQ(calls[0].file, c.file);
    }
}

TEST_F(ContextHelp, ShiftF1EntersTheModeAndEscLeavesItWithoutHelp)
{
    testkit::HelpRecorder help;
    int entered = 0;
    RunWithScript(
        {
            [&] {
                if (!InMode())
                    return false;
                ++entered;
                SetKey(VK_SHIFT, false);
                // Keys other than Esc do nothing while the mode lasts.
                ::PostMessageA(m_view, WM_KEYDOWN, 'N', 0x00310001);
                ::PostMessageA(m_view, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
                return true;
            },
        },
        [&] {
            // Shift+F1 in the view of a child: the key goes through the windows' pre-translation.
            SetKey(VK_SHIFT, true);
            ::PostMessageA(m_view, WM_KEYDOWN, VK_F1, 0x003B0001);
        },
        true);
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(m_host->IsInContextHelpMode());
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_TRUE(testkit::HelpRecorder::Calls().empty());
    EXPECT_EQ(m_host->m_nCreated, 0);
}

TEST_F(ContextHelp, TheHelpCommandOfAChildFrameEntersTheMainFramesModeAndARightClickLeavesIt)
{
    testkit::HelpRecorder help;
    RunWithScript(
        {
            [&] {
                if (!InMode())
                    return false;
                EXPECT_FALSE(m_child->IsInContextHelpMode());  // the mode is the top-level frame's
                RECT r;
                ::GetWindowRect(Item(IDC_CONTEXT_EDIT), &r);
                POINT pt = {r.left + 5, r.top + 5};
                ::ScreenToClient(m_host->m_hWnd, &pt);
                ::PostMessageA(m_host->m_hWnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(pt.x, pt.y));
                return true;
            },
        },
        [&] { m_child->SendMessage(WM_COMMAND, ID_CONTEXT_HELP); }, false);
    EXPECT_FALSE(m_host->IsInContextHelpMode());
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_TRUE(testkit::HelpRecorder::Calls().empty());
}

}  // namespace
