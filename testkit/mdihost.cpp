// The MDI test host: menu, toolbar pictures and status bar are made in code, so any test
// program can use it without resources of its own.
#include "mdihost.h"
#include <stdio.h>

namespace testkit {

namespace {

// Four toolbar pictures of 16 x 15 pixels drawn in the standard button colours.
HBITMAP MakeToolbarPictures(int count)
{
    HDC screen = ::GetDC(NULL);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 16 * count, 15);
    ::ReleaseDC(NULL, screen);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    RECT all = {0, 0, 16 * count, 15};
    HBRUSH face = ::CreateSolidBrush(RGB(192, 192, 192));
    ::FillRect(dc, &all, face);
    ::DeleteObject(face);
    const COLORREF colors[] = {RGB(0, 0, 160), RGB(0, 128, 0), RGB(160, 0, 0), RGB(128, 0, 128)};
    for (int i = 0; i < count; ++i) {
        RECT r = {16 * i + 3, 2, 16 * i + 13, 13};
        HBRUSH b = ::CreateSolidBrush(colors[i % 4]);
        ::FillRect(dc, &r, b);
        ::DeleteObject(b);
    }
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    return bitmap;
}

const UINT toolbarButtons[] = {ID_FILE_NEW, ID_FILE_OPEN, ID_SEPARATOR, ID_FILE_SAVE, ID_FILE_PRINT};
const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM};

}  // namespace

BEGIN_MESSAGE_MAP(CMdiHost, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
END_MESSAGE_MAP()

CMdiHost* CMdiHost::Open(LPCSTR lpszTitle, int cx, int cy)
{
    HMENU bar = ::CreateMenu();
    HMENU file = ::CreatePopupMenu();
    ::AppendMenuA(file, MF_STRING, ID_FILE_NEW, "&Nový\tCtrl+N");
    ::AppendMenuA(file, MF_STRING, ID_FILE_OPEN, "&Otevřít...");
    ::AppendMenuA(file, MF_STRING, ID_FILE_SAVE, "&Uložit");
    ::AppendMenuA(file, MF_STRING, ID_FILE_CLOSE, "&Zavřít");
    ::AppendMenuA(file, MF_SEPARATOR, 0, NULL);
    ::AppendMenuA(file, MF_STRING, ID_APP_EXIT, "&Konec");
    HMENU window = ::CreatePopupMenu();
    ::AppendMenuA(window, MF_STRING, ID_WINDOW_CASCADE, "&Kaskáda");
    ::AppendMenuA(window, MF_STRING, ID_WINDOW_TILE_HORZ, "&Dlaždice");
    ::AppendMenuA(window, MF_STRING, ID_WINDOW_ARRANGE, "&Uspořádat ikony");
    ::AppendMenuA(bar, MF_POPUP, (UINT_PTR)file, "&Soubor");
    ::AppendMenuA(bar, MF_POPUP, (UINT_PTR)window, "&Okno");

    CMdiHost* host = new CMdiHost;
    if (!host->CreateEx(0, NULL, lpszTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 20, 20, cx, cy, NULL, bar)) {
        ::DestroyMenu(bar);
        if (host->m_hWnd == NULL)
            delete host;
        return nullptr;
    }
    ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW}};
    host->m_hAccelTable = ::CreateAcceleratorTableA(keys, 1);
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd == nullptr)
        app->m_pMainWnd = host;
    host->ShowWindow(SW_SHOW);
    host->UpdateWindow();
    host->RecalcLayout();
    return host;
}

int CMdiHost::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CMDIFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS))
        return -1;
    m_wndToolBar.SetButtons(toolbarButtons, (int)_countof(toolbarButtons));
    m_wndToolBar.SetSizes(CSize(23, 22), CSize(16, 15));
    m_wndToolBar.AddReplaceBitmap(MakeToolbarPictures(4));
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, (int)_countof(indicators)))
        return -1;
    return 0;
}

CMDIChildWnd* CMdiHost::OpenChild(LPCSTR lpszTitle, CMDIChildWnd* pChild)
{
    CMDIChildWnd* child = pChild ? pChild : new CMDIChildWnd;
    if (!child->Create(NULL, lpszTitle, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, rectDefault, this)) {
        if (child->m_hWnd == NULL)
            delete child;
        return nullptr;
    }
    if (pChild == nullptr) {
        CView* view = new CView;
        view->m_bAutoDelete = TRUE;
        if (!view->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), child, AFX_IDW_PANE_FIRST))
            delete view;
        child->RecalcLayout();
    }
    return child;
}

int CMdiHost::GetChildCount() const
{
    int n = 0;
    for (HWND h = ::GetWindow(m_hWndMDIClient, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT))
        if (::GetWindow(h, GW_OWNER) == NULL)  // the icon titles of minimized children are owned
            ++n;
    return n;
}

void CMdiHost::Idle()
{
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd == this) {
        app->OnIdle(0);
        return;
    }
    SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
}

void CMdiHost::Close()
{
    HACCEL keys = m_hAccelTable;
    m_hAccelTable = NULL;
    DestroyWindow();
    if (keys != NULL)
        ::DestroyAcceleratorTable(keys);
}

void CMdiHost::OnFileNew()
{
    char title[32];
    snprintf(title, sizeof title, "Okno %d", ++m_nCreated);
    OpenChild(title);
}

void CMdiHost::OnFileClose()
{
    if (CMDIChildWnd* child = MDIGetActive())
        child->MDIDestroy();
}

}  // namespace testkit
