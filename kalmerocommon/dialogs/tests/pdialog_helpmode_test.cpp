// The dialog base and the frame's context-help mode: while the top-level frame waits for the
// click of context help, the dialog takes no key for itself, its accelerators or its frames.
#include <functional>

#include <gtest/gtest.h>

#include "afxwin.h"
#include "dialog_test_res.h"
#include "mdihost.h"
#include "pdialog.h"

namespace {

void SetKey(int vk, bool down)
{
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[vk] = down ? 0x80 : 0;
    ::SetKeyboardState(keys);
}

// Runs inside the mode's message loop; repeated on each tick until it returns true. After
// about ten seconds the mode is ended anyway.
struct HelpModeStep
{
    std::function<bool()> step;
    bool done = false;
    int ticks = 0;
};
HelpModeStep* g_step = nullptr;

void CALLBACK HelpModeTick(HWND, UINT, UINT_PTR, DWORD)
{
    HelpModeStep& s = *g_step;
    if (s.done)
        return;
    if (++s.ticks > 200) {
        ADD_FAILURE() << "the frame did not enter context-help mode";
        s.done = true;
        ::ReleaseCapture();
        return;
    }
    s.done = s.step();
}

TEST(DialogContextHelp, TheDialogLeavesKeysAloneWhileItsFrameIsInContextHelpMode)
{
    testkit::CMdiHost* host = testkit::CMdiHost::Open("Hostitel dialogu");
    ASSERT_NE(host, nullptr);
    CPDialog dlg(IDD_PROTOCOL, host);
    ASSERT_TRUE(dlg.Create(IDD_PROTOCOL, host));
    EXPECT_EQ(dlg.GetTopLevelFrame(), host);
    HWND field = ::GetDlgItem(dlg.m_hWnd, IDC_INT);
    MSG newChild = {field, WM_KEYDOWN, 'N', 0x00310001};  // Ctrl+N: a key of the frame
    MSG tab = {field, WM_KEYDOWN, VK_TAB, 0x000F0001};    // the dialog's own navigation

    SetKey(VK_CONTROL, true);
    EXPECT_TRUE(dlg.PreTranslateMessage(&newChild));
    EXPECT_EQ(host->m_nCreated, 1);
    SetKey(VK_CONTROL, false);
    EXPECT_TRUE(dlg.PreTranslateMessage(&tab));

    HelpModeStep inMode;
    inMode.step = [&] {
        if (!host->IsInContextHelpMode())
            return false;
        SetKey(VK_CONTROL, true);
        EXPECT_FALSE(dlg.PreTranslateMessage(&newChild));
        SetKey(VK_CONTROL, false);
        EXPECT_FALSE(dlg.PreTranslateMessage(&tab));
        EXPECT_EQ(host->m_nCreated, 1);
        ::PostMessageA(host->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
        return true;
    };
    g_step = &inMode;
    UINT_PTR timer = ::SetTimer(NULL, 0, 50, HelpModeTick);
    host->SendMessage(WM_COMMAND, ID_CONTEXT_HELP);  // returns when the mode ends
    ::KillTimer(NULL, timer);
    g_step = nullptr;
    EXPECT_TRUE(inMode.done);
    EXPECT_FALSE(host->IsInContextHelpMode());

    // Out of the mode the keys work again.
    SetKey(VK_CONTROL, true);
    EXPECT_TRUE(dlg.PreTranslateMessage(&newChild));
    SetKey(VK_CONTROL, false);
    EXPECT_EQ(host->m_nCreated, 2);
    dlg.DestroyWindow();
    host->Close();
}

}  // namespace
