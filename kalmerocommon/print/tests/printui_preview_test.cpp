// The print preview as an MDI child of the test host, with a three-page document of the real
// engine, its contents tree, toolbar and page-number bar in a rebar, and the preview menu in
// place of the host's.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "afxseams.h"
#include "mdihost.h"
#include "PToolBar.h"
#include "preview.h"
#include "previewexport.h"
#include "printdoc.h"
#include "printres.h"
#include "windriver.h"

namespace {

std::string Folder()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    *strrchr(path, '\\') = 0;
    return path;
}

int g_filter = 0;
std::string g_saveName;
BOOL AnswerSave(OPENFILENAMEA* ofn)
{
    strcpy(ofn->lpstrFile, g_saveName.c_str());
    ofn->nFilterIndex = g_filter;
    return TRUE;
}

int QuietBox(HWND, LPCSTR, LPCSTR, UINT) { return IDOK; }

// Lets the messages of this thread run until the state holds or the time is up; whether it holds.
bool WaitUntil(const std::function<bool()>& state, DWORD timeoutMs = 5000)
{
    DWORD start = GetTickCount();
    for (;;)
    {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (state()) return true;
        if (GetTickCount() - start >= timeoutMs) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

// Whether the window and all windows inside it have painted everything they were asked to.
BOOL CALLBACK FindUnpainted(HWND window, LPARAM unpainted)
{
    if (IsWindowVisible(window) && GetUpdateRect(window, nullptr, FALSE)) *reinterpret_cast<bool*>(unpainted) = true;
    return TRUE;
}
bool Painted(HWND window)
{
    bool unpainted = IsWindowVisible(window) && GetUpdateRect(window, nullptr, FALSE);
    EnumChildWindows(window, FindUnpainted, reinterpret_cast<LPARAM>(&unpainted));
    return !unpainted;
}

std::string PageText(CPreviewDlg* preview)
{
    return testkit::GetItemText(preview->m_wndPageBar.GetSafeHwnd(), IDC_PREVIEW_PAGENUMBER);
}

bool ToolbarEnabled(HWND toolbar, UINT id) { return SendMessageA(toolbar, TB_ISBUTTONENABLED, id, 0) != 0; }
bool MenuEnabled(HMENU menu, UINT id) { return (GetMenuState(menu, id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0; }

class Preview : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        AfxMessageBoxHandlerScope boxes(QuietBox);
        ASSERT_TRUE(PDLoadEngine(Folder().c_str(), nullptr));
    }
    static void TearDownTestSuite() { PDUnloadEngine(); }

    void SetUp() override
    {
        m_previousBox = AfxSetMessageBoxHandler(QuietBox);
        m_doc = PSCreateDocument();
        ASSERT_NE(m_doc, nullptr);
        PDSetupDocument(m_doc);
        m_contents = new CContentList(m_doc, TRUE);
        KPVTEXT body = PSDocGetBody(m_doc, 1, 0);
        char number[100];
        const char* chapters[3] = {"Výpočet tepelných ztrát", "Dimenzování potrubí", "Seznam materiálu"};
        for (int page = 0; page < 3; page++)
        {
            if (page) PSTextNewPage(body);
            PDAddChapter(m_contents, body, chapters[page], 0, number, sizeof(number));
            PSTextNewLine(body);
            PSTextAddTextA(body, "Žluťoučký kůň úpěl ďábelské ódy.");
            if (page == 1)
            {
                PDAddChapter(m_contents, body, "Větev A", 1, number, sizeof(number));
                PSTextNewLine(body);
            }
        }
        m_host = testkit::CMdiHost::Open("Zorva - náhled", 900, 700);
        ASSERT_NE(m_host, nullptr);
        m_savedMenu = ::GetMenu(m_host->GetSafeHwnd());
        // The main frame of the program hides its own toolbar and gives the preview a rebar.
        m_host->m_wndToolBar.ShowWindow(SW_HIDE);
        m_rebar = CreateWindowExA(0, REBARCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN |
                                  RBS_VARHEIGHT | RBS_BANDBORDERS | CCS_NODIVIDER | CCS_TOP,
                                  0, 0, 0, 0, m_host->GetSafeHwnd(), reinterpret_cast<HMENU>(59419), nullptr, nullptr);
        ASSERT_NE(m_rebar, nullptr);
    }
    void TearDown() override
    {
        if (m_host) m_host->Close();
        m_host = nullptr;
        delete m_contents;
        if (m_doc) PSDestroyDocument(m_doc);
        AfxSetMessageBoxHandler(m_previousBox);
    }

    // Keeps the host's client below the rebar, as the program's frame layout does.
    void LayOut()
    {
        RECT client;
        ::GetClientRect(m_host->GetSafeHwnd(), &client);
        ::MoveWindow(m_rebar, 0, 0, client.right, 0, TRUE);
        RECT bar;
        ::GetWindowRect(m_rebar, &bar);
        int top = bar.bottom - bar.top;
        HWND mdi = m_host->m_hWndMDIClient;
        RECT area;
        ::GetWindowRect(mdi, &area);
        ::MapWindowPoints(nullptr, m_host->GetSafeHwnd(), reinterpret_cast<POINT*>(&area), 2);
        ::MoveWindow(mdi, 0, top, client.right, area.bottom - top, TRUE);
    }

    CPreviewDlg* Open(int* treeWidth)
    {
        CPreviewDlg* preview = new CPreviewDlg(m_rebar, Folder().c_str(), m_contents, treeWidth, TRUE, TRUE);
        preview->SetDocument(m_doc);
        if (!preview->Create(m_host))
        {
            delete preview;
            return nullptr;
        }
        LayOut();
        // Shown: both bars are bands of the rebar, the page view is visible and everything is
        // painted.
        bool shown = WaitUntil([&] {
            return SendMessageA(m_rebar, RB_GETBANDCOUNT, 0, 0) == 2 &&
                   ::IsWindowVisible(preview->m_wndPreview.GetSafeHwnd()) && Painted(m_host->GetSafeHwnd());
        });
        EXPECT_TRUE(shown) << "the preview did not come up with its bars";
        return preview;
    }

    KPVDOC m_doc = nullptr;
    CContentList* m_contents = nullptr;
    testkit::CMdiHost* m_host = nullptr;
    HWND m_rebar = nullptr;
    HMENU m_savedMenu = nullptr;
    AfxMessageBoxHandler m_previousBox = nullptr;
};

TEST_F(Preview, OpensAsMdiChildWithTreeToolbarAndPages)
{
    int treeWidth = 190;
    CPreviewDlg* preview = Open(&treeWidth);
    ASSERT_NE(preview, nullptr);
    HWND holder = preview->m_hHolder;
    EXPECT_EQ(::GetParent(holder), m_host->m_hWndMDIClient);
    EXPECT_TRUE(::IsZoomed(holder));
    EXPECT_EQ(::SendMessageA(preview->GetSafeHwnd(), WM_PREVIEW_QUERY_IS_PREVIEW, 0, 0), 1);

    // Contents: four entries, the branch under the second chapter.
    ASSERT_TRUE(preview->m_wndContent.GetSafeHwnd());
    EXPECT_EQ(preview->m_wndContent.GetCount(), 4u);
    HTREEITEM branch = static_cast<HTREEITEM>((*m_contents)[2].m_hTreeItem);
    EXPECT_EQ(preview->m_wndContent.GetParentItem(branch), static_cast<HTREEITEM>((*m_contents)[1].m_hTreeItem));
    EXPECT_STREQ(preview->m_wndContent.GetItemText(static_cast<HTREEITEM>((*m_contents)[0].m_hTreeItem)),
                 "1 Výpočet tepelných ztrát");
    EXPECT_EQ(preview->m_nTreeWidth, 190);

    // The preview menu replaces the host's; its about item carries the program's name.
    HMENU menu = ::GetMenu(m_host->GetSafeHwnd());
    EXPECT_EQ(menu, preview->m_hPreviewMenu);
    EXPECT_NE(menu, m_savedMenu);
    char about[100] = "";
    GetMenuStringA(menu, 57664, about, sizeof(about), MF_BYCOMMAND);
    EXPECT_EQ(std::string(about).find("%s"), std::string::npos) << about;

    // Page 1 of 3: back disabled, forward enabled, in the toolbar and the menu.
    HWND toolbar = preview->m_wndToolBar.GetSafeHwnd();
    ASSERT_TRUE(toolbar);
    EXPECT_EQ(::GetParent(toolbar), m_rebar);
    EXPECT_EQ(preview->m_nPageCount, 3);
    EXPECT_EQ(preview->m_nCurrentPage, 1);
    EXPECT_EQ(testkit::GetItemText(preview->m_wndPageBar.GetSafeHwnd(), IDC_PREVIEW_PAGENUMBER), "Stránka 1 / 3");
    // The host's list of bars keeps to its own (its toolbar has the same identifier).
    for (int i = 0; i < m_host->GetControlBarCount(); i++)
    {
        EXPECT_NE(m_host->GetControlBarAt(i), &preview->m_wndToolBar);
        EXPECT_NE(m_host->GetControlBarAt(i), &preview->m_wndPageBar);
    }
    // The page-number bar is the rebar's second band; its text has no background of its own.
    HWND pageBar = preview->m_wndPageBar.GetSafeHwnd();
    EXPECT_EQ(::GetParent(pageBar), m_rebar);
    EXPECT_EQ(::SendMessageA(m_rebar, RB_IDTOINDEX, 59397, 0), 1);
    HDC dc = CreateCompatibleDC(nullptr);
    SetBkMode(dc, OPAQUE);
    HGDIOBJ brush = reinterpret_cast<HGDIOBJ>(::SendMessageA(pageBar, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
        reinterpret_cast<LPARAM>(::GetDlgItem(pageBar, IDC_PREVIEW_PAGENUMBER))));
    EXPECT_EQ(brush, GetStockObject(NULL_BRUSH));
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    DeleteDC(dc);
    EXPECT_FALSE(ToolbarEnabled(toolbar, ID_PREVIEW_FIRST_PAGE));
    EXPECT_FALSE(ToolbarEnabled(toolbar, ID_PREVIEW_PREV_PAGE));
    EXPECT_TRUE(ToolbarEnabled(toolbar, ID_PREVIEW_NEXT_PAGE));
    EXPECT_TRUE(MenuEnabled(menu, ID_PREVIEW_LAST_PAGE));
    EXPECT_FALSE(MenuEnabled(menu, ID_PREVIEW_FIRST_PAGE));
    EXPECT_FALSE(ToolbarEnabled(toolbar, ID_PREVIEW_TOOL_SNAPSHOT));
    EXPECT_FALSE(ToolbarEnabled(toolbar, ID_PREVIEW_COPY)) << "nothing selected";
    EXPECT_TRUE(SendMessageA(toolbar, TB_ISBUTTONCHECKED, ID_PREVIEW_TOOL_PAN, 0));
    // The program's idle update reaches the toolbar through the main window and the active
    // child: the preview decides, also for page setup, which the host has no handler for.
    m_host->Idle();
    EXPECT_TRUE(ToolbarEnabled(toolbar, ID_PREVIEW_NEXT_PAGE));
    EXPECT_FALSE(ToolbarEnabled(toolbar, ID_PREVIEW_FIRST_PAGE));
    EXPECT_TRUE(ToolbarEnabled(toolbar, 57605)) << "page setup is offered";
    // The toolbar's tooltips are the commands' strings after the line break.
    NMTTDISPINFOA tip;
    memset(&tip, 0, sizeof(tip));
    tip.hdr.hwndFrom = toolbar;
    tip.hdr.idFrom = ID_PREVIEW_ZOOM_IN;
    tip.hdr.code = TTN_GETDISPINFOA;
    ::SendMessageA(preview->GetSafeHwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
    EXPECT_STREQ(tip.lpszText, "Zvětšit");
    EXPECT_TRUE(WaitUntil([&] { return Painted(m_host->GetSafeHwnd()); }));
    testkit::Screenshot("printui-preview");

    // A command of the menu (it comes to the host), then one that reaches the MDI child, then
    // one of the preview's own toolbar.
    ::SendMessageA(m_host->GetSafeHwnd(), WM_COMMAND, ID_PREVIEW_NEXT_PAGE, 0);
    EXPECT_EQ(preview->m_nCurrentPage, 2);
    ::SendMessageA(holder, WM_COMMAND, ID_PREVIEW_PREV_PAGE, 0);
    EXPECT_EQ(preview->m_nCurrentPage, 1);
    ::SendMessageA(holder, WM_COMMAND, ID_PREVIEW_NEXT_PAGE, 0);
    EXPECT_EQ(preview->m_nCurrentPage, 2);
    EXPECT_TRUE(ToolbarEnabled(toolbar, ID_PREVIEW_PREV_PAGE));
    EXPECT_TRUE(ToolbarEnabled(toolbar, ID_PREVIEW_NEXT_PAGE));
    ::SendMessageA(preview->GetSafeHwnd(), WM_COMMAND, ID_PREVIEW_LAST_PAGE, 0);
    EXPECT_EQ(preview->m_nCurrentPage, 3);
    EXPECT_FALSE(ToolbarEnabled(toolbar, ID_PREVIEW_NEXT_PAGE));
    EXPECT_FALSE(MenuEnabled(menu, ID_PREVIEW_LAST_PAGE));
    EXPECT_TRUE(MenuEnabled(menu, ID_PREVIEW_FIRST_PAGE));
    EXPECT_EQ(testkit::GetItemText(preview->m_wndPageBar.GetSafeHwnd(), IDC_PREVIEW_PAGENUMBER), "Stránka 3 / 3");
    // Page Down at the bottom of the last page does nothing.
    ::SendMessageA(preview->m_wndPreview.GetSafeHwnd(), WM_KEYDOWN, VK_END, 0);
    ::SendMessageA(preview->m_wndPreview.GetSafeHwnd(), WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_EQ(preview->m_nCurrentPage, 3);
    // Up arrow at the top of page 3 shows page 2.
    ::SendMessageA(preview->m_wndPreview.GetSafeHwnd(), WM_KEYDOWN, VK_HOME, 0);
    ::SendMessageA(preview->m_wndPreview.GetSafeHwnd(), WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(preview->m_nCurrentPage, 2);

    // Zoom: a free zoom grows the ratio; the fits set their modes.
    double before = 0, after = 0;
    ASSERT_TRUE(preview->ReadZoomRatio(&before));
    ::SendMessageA(preview->GetSafeHwnd(), WM_COMMAND, ID_PREVIEW_ZOOM_IN, 0);
    ASSERT_TRUE(preview->ReadZoomRatio(&after));
    EXPECT_NEAR(after, before * 1.4, before * 0.01);
    EXPECT_EQ(preview->m_nZoomMode, 2);
    ::SendMessageA(preview->GetSafeHwnd(), WM_COMMAND, ID_PREVIEW_WHOLE_PAGE, 0);
    EXPECT_EQ(preview->m_nZoomMode, 1);
    ::SendMessageA(preview->GetSafeHwnd(), WM_COMMAND, ID_PREVIEW_TOOL_ZOOM, 0);
    EXPECT_EQ(preview->m_nMouseMode, KPVMOUSE_ZOOM_IN);
    EXPECT_TRUE(SendMessageA(toolbar, TB_ISBUTTONCHECKED, ID_PREVIEW_TOOL_ZOOM, 0));
    ::SendMessageA(preview->GetSafeHwnd(), WM_COMMAND, ID_PREVIEW_FIRST_PAGE, 0);
    EXPECT_TRUE(WaitUntil([&] { return PageText(preview) == "Stránka 1 / 3" && Painted(m_host->GetSafeHwnd()); }));
    testkit::Screenshot("printui-preview-whole-page");

    // Closing the child gives the host its menu back and stores the tree width.
    preview->m_nTreeWidth = 220;
    ::SendMessageA(m_host->m_hWndMDIClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(holder), 0);
    EXPECT_TRUE(WaitUntil([&] { return ::GetMenu(m_host->GetSafeHwnd()) == m_savedMenu; }));
    EXPECT_EQ(::GetMenu(m_host->GetSafeHwnd()), m_savedMenu);
    EXPECT_EQ(treeWidth, 220);
    EXPECT_EQ(SendMessageA(m_rebar, RB_GETBANDCOUNT, 0, 0), 0);
}

// The toolbar grows with the screen's DPI: its 17 x 16 images become 26 x 24 at 144 DPI
// (25.5 rounds up) and its buttons 37 x 35 (the 7 pixels around an image become 11), and the
// rebar band holds the whole buttons. The display of the tests runs at 96 DPI, so the toolbar
// is told the DPI to take.
class DpiOverride
{
public:
    DpiOverride(int dpi) { CPToolBar::SetDpiOverride(dpi, dpi); }
    ~DpiOverride() { CPToolBar::SetDpiOverride(0, 0); }
};

TEST_F(Preview, ToolbarGrowsWithTheScreensDpi)
{
    struct Case
    {
        int dpi;
        SIZE image, button;
        const char* screenshot;
    } cases[] = {
        {96, {17, 16}, {24, 23}, nullptr},
        {144, {26, 24}, {37, 35}, "printui-preview-144dpi"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.dpi << " DPI");
        DpiOverride dpi(c.dpi);
        CPreviewDlg* preview = Open(nullptr);
        ASSERT_NE(preview, nullptr);
        CPToolBar& bar = preview->m_wndToolBar;
        EXPECT_EQ(bar.m_sizeImage, CSize(c.image));
        EXPECT_EQ(bar.m_sizeButton, CSize(c.button));
        ASSERT_EQ(bar.GetCount(), 23);
        EXPECT_EQ(bar.GetItemID(0), 57607u);
        EXPECT_EQ(bar.GetItemID(4), static_cast<UINT>(ID_SEPARATOR));
        EXPECT_EQ(bar.GetItemID(22), 57664u);

        // Eighteen images side by side, each stretched whole: the middle of the cross of
        // "close preview" (the fourth image) stays red.
        BITMAP bm;
        ASSERT_TRUE(GetObjectA(bar.m_hbmImageWell, sizeof(bm), &bm));
        EXPECT_EQ(bm.bmWidth, 18 * c.image.cx);
        EXPECT_EQ(bm.bmHeight, c.image.cy);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, bar.m_hbmImageWell);
        EXPECT_EQ(GetPixel(dc, 3 * c.image.cx + c.image.cx / 2, c.image.cy / 2), RGB(192, 32, 32));
        SelectObject(dc, old);
        DeleteDC(dc);

        // The buttons as laid out, whole inside the toolbar and its band.
        RECT button, client;
        bar.GetItemRect(0, &button);
        EXPECT_EQ(button.right - button.left, c.button.cx);
        EXPECT_EQ(button.bottom - button.top, c.button.cy);
        ::GetClientRect(bar.GetSafeHwnd(), &client);
        EXPECT_GE(client.bottom, button.bottom);
        REBARBANDINFOA band;
        memset(&band, 0, sizeof(band));
        band.cbSize = sizeof(band);
        band.fMask = RBBIM_CHILDSIZE | RBBIM_CHILD;
        ASSERT_TRUE(SendMessageA(m_rebar, RB_GETBANDINFOA, 0, reinterpret_cast<LPARAM>(&band)));
        EXPECT_EQ(band.hwndChild, bar.GetSafeHwnd());
        EXPECT_GE(static_cast<int>(band.cyMinChild), c.button.cy);
        if (c.screenshot) testkit::Screenshot(c.screenshot);

        ::SendMessageA(m_host->m_hWndMDIClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(preview->m_hHolder), 0);
        EXPECT_TRUE(WaitUntil([&] { return SendMessageA(m_rebar, RB_GETBANDCOUNT, 0, 0) == 0; }));
    }
}

// The main window's messages that tell it the preview is gone.
HWND g_goneTarget = nullptr;
int g_goneMessages = 0;
LRESULT CALLBACK CountGone(int code, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && message->hwnd == g_goneTarget && message->message == WM_PREVIEW_GONE) g_goneMessages++;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(Preview, WithoutContentsTakesTheMenuCommandsThroughTheFrameAndGivesTheMenuBack)
{
    HWND main = m_host->GetSafeHwnd();
    LONG_PTR mainProc = ::GetWindowLongPtrA(main, GWLP_WNDPROC);
    g_goneTarget = main;
    g_goneMessages = 0;
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, CountGone, nullptr, GetCurrentThreadId());
    CPreviewDlg* preview = new CPreviewDlg(nullptr, nullptr, nullptr, nullptr, TRUE, TRUE);
    preview->SetDocument(m_doc);
    if (!preview->Create(m_host))
    {
        delete preview;
        UnhookWindowsHookEx(hook);
        FAIL() << "the preview was not made";
    }
    HWND holder = preview->m_hHolder;
    EXPECT_EQ(::GetParent(holder), m_host->m_hWndMDIClient);
    EXPECT_FALSE(preview->m_wndContent.GetSafeHwnd()) << "no contents list, no tree";
    EXPECT_EQ(::GetMenu(main), preview->m_hPreviewMenu);
    EXPECT_EQ(preview->m_nPageCount, 3);
    // The menu's commands come to the main window, whose routing passes them to the active
    // child's dialog; the main window's procedure is its own.
    EXPECT_EQ(::GetWindowLongPtrA(main, GWLP_WNDPROC), mainProc);
    ::SendMessageA(main, WM_COMMAND, ID_PREVIEW_NEXT_PAGE, 0);
    EXPECT_EQ(preview->m_nCurrentPage, 2);
    ::SendMessageA(main, WM_COMMAND, ID_PREVIEW_LAST_PAGE, 0);
    EXPECT_EQ(preview->m_nCurrentPage, 3);
    EXPECT_FALSE(MenuEnabled(::GetMenu(main), ID_PREVIEW_NEXT_PAGE));
    EXPECT_TRUE(MenuEnabled(::GetMenu(main), ID_PREVIEW_FIRST_PAGE));
    ::SendMessageA(m_host->m_hWndMDIClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(holder), 0);
    EXPECT_TRUE(WaitUntil([&] { return g_goneMessages > 0 && ::GetMenu(main) == m_savedMenu; }));
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(::GetMenu(main), m_savedMenu) << "the main window's own menu is back";
    EXPECT_EQ(g_goneMessages, 1);
    EXPECT_EQ(::GetWindowLongPtrA(main, GWLP_WNDPROC), mainProc);
}

TEST_F(Preview, SaveAsWritesTheFormatOfTheChosenFilter)
{
    CPreviewDlg* preview = Open(nullptr);
    ASSERT_NE(preview, nullptr);
    PreviewSaveDialogProc previous = SetPreviewSaveDialog(AnswerSave);
    std::string base = Folder() + "\\printui\\";
    CreateDirectoryA(base.c_str(), nullptr);
    struct Case
    {
        int filter;
        const char* name;
        std::string start;
    };
    const Case cases[] = {
        {1, "preview.txt", "%PDF-"},
        {2, "preview.pdf", "{\\rtf1"},
        {3, "preview.rtf", "k\xF9\xF2 \xFAp\xECl"},  // "kůň úpěl" in code page 1250
        {4, "preview-unicode.pdf", std::string("\xFF\xFE", 2)},
    };
    for (const Case& c : cases)
    {
        g_filter = c.filter;
        g_saveName = base + c.name;
        DeleteFileA(g_saveName.c_str());
        ::SendMessageA(preview->GetSafeHwnd(), WM_COMMAND, ID_PREVIEW_SAVE_AS, 0);
        std::ifstream in(g_saveName, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        if (c.filter == 3)
            EXPECT_NE(bytes.str().find(c.start), std::string::npos) << c.name;
        else
            EXPECT_EQ(bytes.str().compare(0, c.start.size(), c.start), 0) << c.name;
    }
    SetPreviewSaveDialog(previous);
    ::SendMessageA(m_host->m_hWndMDIClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(preview->m_hHolder), 0);
}

// The temporary files of mail and Word go when the program ends normally: a child run of this
// test program writes one and exits.
TEST(PreviewTempFiles, RemovedWhenTheProgramEnds)
{
    std::string record = Folder() + "\\printui\\tempfile.txt";
    CreateDirectoryA((Folder() + "\\printui").c_str(), nullptr);
    DeleteFileA(record.c_str());
    EXPECT_EXIT(
        {
            char folder[MAX_PATH];
            if (!CreatePreviewTempFolder(folder)) exit(2);
            std::string file = std::string(folder) + "vypocet.pdf";
            std::ofstream(file) << "x";
            std::ofstream(record) << file;
            AddPostponedDelete(file.c_str());
            exit(0);
        },
        testing::ExitedWithCode(0), "");
    std::ifstream in(record);
    std::string file;
    std::getline(in, file);
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(GetFileAttributesA(file.c_str()), INVALID_FILE_ATTRIBUTES);
    std::string folder = file.substr(0, file.rfind('\\'));
    EXPECT_EQ(GetFileAttributesA(folder.c_str()), INVALID_FILE_ATTRIBUTES);
    std::string kalmero = folder.substr(0, folder.rfind('\\'));
    EXPECT_NE(GetFileAttributesA(kalmero.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
