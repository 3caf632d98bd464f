#include "preview.h"

#include <string.h>

#include "printres.h"
#include "trace.h"

// ---- rules -----------------------------------------------------------------------------------

int PreviewMouseMode(int tool, BOOL ctrl, BOOL alt)
{
    switch (tool)
    {
    case 0:  // pan; Ctrl zooms in, Alt zooms out
        if (alt) return KPVMOUSE_ZOOM_OUT;
        return ctrl ? KPVMOUSE_ZOOM_IN : KPVMOUSE_PAN;
    case 1:  // magnifier; Ctrl pans, Alt alone zooms out
        if (ctrl) return KPVMOUSE_PAN;
        return alt ? KPVMOUSE_ZOOM_OUT : KPVMOUSE_ZOOM_IN;
    case 2:
        return KPVMOUSE_SELECT;
    }
    return KPVMOUSE_NONE;
}

int PreviewTreeWidth(int treeWidth, int clientWidth)
{
    if (treeWidth > clientWidth) treeWidth = clientWidth;
    if (treeWidth < 80) treeWidth = 80;
    if (treeWidth > clientWidth - 80) treeWidth = clientWidth - 80;
    return treeWidth;
}

BOOL PreviewCanGoBack(int current) { return current > 1; }
BOOL PreviewCanGoForward(int current, int count) { return current < count; }

// ---- contents tree ---------------------------------------------------------------------------

void CContentWnd::FillContent()
{
    if (!m_images.GetSafeHandle())
    {
        HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(IDB_PREVIEW_CONTENT), (LPCSTR)RT_BITMAP);
        HBITMAP bitmap = static_cast<HBITMAP>(
            LoadImageA(module, MAKEINTRESOURCEA(IDB_PREVIEW_CONTENT), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        if (m_images.Create(15, 16, ILC_COLOR32 | ILC_MASK, 1, 1) && bitmap)
            ImageList_AddMasked(m_images.GetSafeHandle(), bitmap, RGB(255, 0, 255));
        if (bitmap) DeleteObject(bitmap);
        SetImageList(&m_images, TVSIL_NORMAL);
    }
    DeleteAllItems();
    if (!m_pContents) return;
    CContentList& list = *m_pContents;
    for (int i = 0; i < list.GetCount(); i++)
    {
        CContentItem& entry = list[i];
        HTREEITEM parent = TVI_ROOT;
        if (entry.m_nLevel > 0)
        {
            int j = i - 1;
            while (j >= 0 && list[j].m_nLevel >= entry.m_nLevel) j--;
            if (j >= 0)
                parent = static_cast<HTREEITEM>(list[j].m_hTreeItem);
            else
                TRACE_ERROR("CContentWnd::FillContent() nenalezena nadrazena nadrazena polozka pro "
                            << (entry.m_pszTitle ? entry.m_pszTitle : ""));
        }
        char text[1000];
        text[0] = 0;
        if (list.m_bNumbered && entry.m_szNumber[0])
        {
            strncpy(text, entry.m_szNumber, sizeof(text) - 2);
            text[sizeof(text) - 2] = 0;
            strcat(text, " ");
        }
        else if (list.m_bNumbered)
            strcpy(text, " ");
        size_t used = strlen(text);
        if (entry.m_pszTitle) strncat(text, entry.m_pszTitle, sizeof(text) - 1 - used);
        TVINSERTSTRUCTA insert;
        memset(&insert, 0, sizeof(insert));
        insert.hParent = parent;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = text;
        entry.m_hTreeItem = InsertItem(&insert);
    }
    for (int i = 0; i < list.GetCount(); i++)
        if (list[i].m_hTreeItem) Expand(static_cast<HTREEITEM>(list[i].m_hTreeItem), TVE_EXPAND);
}

int CContentWnd::EntryAt(POINT point) const
{
    if (!m_pContents) return -1;
    HTREEITEM item = HitTest(CPoint(point.x, point.y));
    if (!item) return -1;
    for (int i = 0; i < m_pContents->GetCount(); i++)
        if ((*m_pContents)[i].m_hTreeItem == item) return i;
    return -1;
}

LRESULT CContentWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SETFOCUS:
        if (m_pFocusTarget && m_pFocusTarget->GetSafeHwnd())
        {
            ::SetFocus(m_pFocusTarget->GetSafeHwnd());
            return 0;
        }
        break;
    case WM_LBUTTONDBLCLK:
        return 0;  // no expanding or collapsing by double click
    }
    return CTreeCtrl::WindowProc(message, wParam, lParam);
}

// ---- the preview -------------------------------------------------------------------------------

#include <htmlhelp.h>
#include <math.h>

#include "ptools.h"
#include "previewexport.h"

namespace {

const UINT kStateTimer = 1;

int Round(double value) { return RoundToInt(value); }

// The page view's window class, registered once per process.
const char* PageViewClass()
{
    static const char* name = nullptr;
    if (!name) name = CWnd::RegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_SCROLLBAR + 1), nullptr);
    return name;
}

// The tooltip of a command: its string resource after the line break.
CString CommandTip(UINT id)
{
    CString text;
    if (!text.LoadString(id)) return CString();
    int lf = text.Find('\n');
    return lf >= 0 ? text.Mid(lf + 1) : CString();
}

}  // namespace

// ---- page view -----------------------------------------------------------------------------

BOOL CPreviewWnd::AtTop()
{
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    if (!::GetScrollInfo(m_hWnd, SB_VERT, &si)) return TRUE;
    return si.nPos == si.nMin;
}

BOOL CPreviewWnd::AtBottom()
{
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    if (!::GetScrollInfo(m_hWnd, SB_VERT, &si)) return TRUE;
    return si.nPos + static_cast<int>(si.nPage) >= si.nMax;
}

void CPreviewWnd::Scroll(UINT message, int code, int position)
{
    SendMessage(message, MAKEWPARAM(code, position & 0xFFFF), 0);
}

BOOL CPreviewWnd::OnKeyDown(UINT key)
{
    CPreviewDlg* p = m_pPreview;
    BOOL ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    switch (key)
    {
    case VK_PRIOR:
        if (ctrl)
            p->ShowPreviousPage(FALSE);
        else if (AtTop())
            p->ShowPreviousPage(TRUE);
        else
            Scroll(WM_VSCROLL, SB_PAGEUP);
        return TRUE;
    case VK_NEXT:
        if (ctrl || AtBottom())
            p->ShowNextPage();
        else
            Scroll(WM_VSCROLL, SB_PAGEDOWN);
        return TRUE;
    case VK_HOME:
        if (ctrl)
            p->OnPreviewCommand(45260);
        else
            Scroll(WM_VSCROLL, SB_THUMBPOSITION, -30000);
        return TRUE;
    case VK_END:
        if (ctrl)
            p->OnPreviewCommand(45259);
        else
            Scroll(WM_VSCROLL, SB_THUMBPOSITION, 30000);
        return TRUE;
    case VK_UP:
        if (AtTop())
            p->ShowPreviousPage(!ctrl);
        else
            Scroll(WM_VSCROLL, SB_LINEUP);
        return TRUE;
    case VK_DOWN:
        if (AtBottom())
            p->ShowNextPage();
        else
            Scroll(WM_VSCROLL, SB_LINEDOWN);
        return TRUE;
    case VK_LEFT:
        Scroll(WM_HSCROLL, SB_LINELEFT);
        return TRUE;
    case VK_RIGHT:
        Scroll(WM_HSCROLL, SB_LINERIGHT);
        return TRUE;
    }
    return FALSE;
}

LRESULT CPreviewWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    CPreviewDlg* p = m_pPreview;
    switch (message)
    {
    case WM_HELP:
    {
        char program[MAX_PATH], folder[MAX_PATH], installation[MAX_PATH];
        GetModuleFileNameA(nullptr, program, MAX_PATH);
        GetFileDirectory(program, folder);
        GetFileDirectory(folder, installation);
        CString topic = installation;
        topic += "\\spolecne\\Help\\KPV.chm::/Nahled.html";
        if (AfxHtmlHelp(m_hWnd, topic, HH_DISPLAY_TOPIC, 0)) return TRUE;
        break;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        if (wParam == VK_CONTROL || wParam == VK_MENU)
        {
            if (p) p->UpdateMouseMode();
            if (wParam == VK_MENU) return 0;
        }
        if (message == WM_KEYDOWN && p) OnKeyDown(static_cast<UINT>(wParam));
        return 0;  // no key goes to the engine
    case WM_LBUTTONDOWN:
        if (p && p->m_nMouseMode == KPVMOUSE_ZOOM_OUT)
        {
            double ratio = 0;
            if (p->ReadZoomRatio(&ratio) && ratio < 0.01) return 0;
        }
        break;
    case WM_MOUSEWHEEL:
        if (p)
        {
            short delta = static_cast<short>(HIWORD(wParam));
            if (LOWORD(wParam) & MK_CONTROL)
            {
                if (delta < 0)
                    p->ZoomOut();
                else
                {
                    double ratio = 0;
                    if (p->ReadZoomRatio(&ratio) && ratio >= 1.0) return 0;
                    POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
                    ::ScreenToClient(m_hWnd, &at);
                    p->ZoomIn(at);
                }
            }
            else
                Scroll(WM_VSCROLL, delta > 0 ? SB_LINEUP : SB_LINEDOWN);
            return 0;
        }
        break;
    }
    if (p && p->m_hDocument)
    {
        if (PSPreviewWindowProc(p->m_hDocument, message, wParam, lParam)) return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// ---- page-number bar ---------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CTransparentDlgBar, CDialogBar)
    ON_WM_ERASEBKGND()
    ON_WM_MOVE()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

BOOL CTransparentDlgBar::Create(CWnd* parent, UINT templateId, UINT style, UINT id)
{
    return CDialogBar::Create(parent, templateId, style, id);
}

BOOL CTransparentDlgBar::OnEraseBkgnd(CDC* dc)
{
    // The parent paints its own background under the bar.
    HWND parent = ::GetParent(m_hWnd);
    POINT origin = {0, 0};
    ::MapWindowPoints(m_hWnd, parent, &origin, 1);
    POINT old;
    OffsetWindowOrgEx(dc->m_hDC, origin.x, origin.y, &old);
    LRESULT erased = ::SendMessageA(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc->m_hDC), 0);
    SetWindowOrgEx(dc->m_hDC, old.x, old.y, nullptr);
    if (!erased)
    {
        RECT client;
        ::GetClientRect(m_hWnd, &client);
        FillRect(dc->m_hDC, &client, GetSysColorBrush(COLOR_BTNFACE));
    }
    return TRUE;
}

void CTransparentDlgBar::OnMove(int, int)
{
    Invalidate();
    Default();
}

HBRUSH CTransparentDlgBar::OnCtlColor(CDC* dc, CWnd*, UINT kind)
{
    if (kind != CTLCOLOR_STATIC) return reinterpret_cast<HBRUSH>(Default());
    SetBkMode(dc->m_hDC, TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

// ---- the preview -------------------------------------------------------------------------------

CPreviewDlg::CPreviewDlg(HWND rebar, const char* saveFolder, CContentList* contents, int* treeWidthStore,
                         BOOL setupCommands, BOOL replaceMenu)
    : CMDIDialog(0, FALSE, 0, FALSE, nullptr), m_hDocument(nullptr), m_pContents(contents), m_hRebar(rebar),
      m_strSaveFolder(saveFolder ? saveFolder : ""), m_nTreeWidth(treeWidthStore ? *treeWidthStore : 150),
      m_pTreeWidthStore(treeWidthStore), m_nDragOffset(0), m_bFirstLayout(TRUE), m_nMouseMode(-1), m_nTool(0),
      m_bSetupCommands(setupCommands), m_bReplaceMenu(replaceMenu), m_hSavedMenu(nullptr), m_hPreviewMenu(nullptr),
      m_bMenuInstalled(FALSE), m_nZoomMode(2), m_nCurrentPage(0), m_nPageCount(0), m_bSelection(FALSE),
      m_pMainFrame(nullptr), m_hHolder(nullptr), m_bDragging(FALSE), m_bShown(FALSE),
      m_hAccel(nullptr)
{
    m_wndPreview.m_pPreview = this;
    // The preview fills the main window's client area.
    m_dwFrameStyle |= WS_MAXIMIZE;
    m_nFrameShowCmd = SW_SHOWMAXIMIZED;
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(IDR_PREVIEW_ACCEL), (LPCSTR)RT_ACCELERATOR);
    m_hAccel = LoadAcceleratorsA(module, MAKEINTRESOURCEA(IDR_PREVIEW_ACCEL));
}

CPreviewDlg::~CPreviewDlg()
{
    if (m_pTreeWidthStore) *m_pTreeWidthStore = m_nTreeWidth;
    if (m_hPreviewMenu && !m_bMenuInstalled) DestroyMenu(m_hPreviewMenu);
}

BOOL CPreviewDlg::Create(CWnd* mainFrame)
{
    m_pMainFrame = mainFrame;
    if (!mainFrame || !CMDIDialogHolder::RegisterClass(0)) return FALSE;
    // A dialog without controls, menu, class or title, in the dialog font; its frame, made
    // when it is initialised, gives it its place among the main window's MDI children.
    struct
    {
        DLGTEMPLATE header;
        WORD menu, windowClass, title;
        WORD pointSize;
        WCHAR face[1];
        WORD pad;
    } dialogTemplate;
    memset(&dialogTemplate, 0, sizeof(dialogTemplate));
    dialogTemplate.header.style = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | DS_SETFONT | DS_3DLOOK;
    dialogTemplate.pointSize = 8;
    if (!CreateIndirect(&dialogTemplate.header, mainFrame) || !m_pHolder || !m_pHolder->GetSafeHwnd())
    {
        if (m_hWnd) DestroyWindow();
        return FALSE;
    }
    m_hHolder = m_pHolder->GetSafeHwnd();
    SetWindowContextHelpId(m_hWnd, IDH_PREVIEW);
    RECT area;
    ::GetClientRect(m_hHolder, &area);
    ::MoveWindow(m_hWnd, 0, 0, area.right, area.bottom, TRUE);
    ShowWindow(SW_SHOW);
    ::SetFocus(m_wndPreview.GetSafeHwnd());
    return TRUE;
}

BOOL CPreviewDlg::CreateBars()
{
    CWnd* frame = m_pMainFrame ? m_pMainFrame : GetParent();
    // Both bars stay hidden until they are bands of the rebar: the frame lays out only its
    // own visible bars.
    if (!m_wndToolBar.CreateEx(frame, TBSTYLE_FLAT | TBSTYLE_TRANSPARENT, WS_CHILD | WS_CLIPSIBLINGS | CBRS_TOP,
                               CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_PREVIEW_TOOLBAR))
        return FALSE;
    // The preview takes the toolbar's commands and tooltips itself.
    m_wndToolBar.SendMessage(TB_SETPARENT, reinterpret_cast<WPARAM>(m_hWnd));
    if (!m_wndPageBar.Create(frame, IDD_PREVIEW_PAGEBAR, CBRS_TOP, AFX_IDW_DIALOGBAR)) return FALSE;
    // The frame's own toolbar has the same identifier: the frame's list of bars keeps to its own
    // (the bars still update their commands through the frame).
    CControlBar* bars[2] = {&m_wndToolBar, &m_wndPageBar};
    for (CControlBar* bar : bars)
        if (bar->m_pDockSite) bar->m_pDockSite->RemoveControlBar(bar);
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_SIZE_DYNAMIC);
    return TRUE;
}

void CPreviewDlg::AddBands()
{
    if (!m_hRebar) return;
    CControlBar* bars[2] = {&m_wndToolBar, &m_wndPageBar};
    for (CControlBar* bar : bars)
    {
        if (!bar->GetSafeHwnd()) continue;
        CSize size = bar->CalcFixedLayout(FALSE, TRUE);
        REBARBANDINFOA band;
        memset(&band, 0, sizeof(band));
        band.cbSize = sizeof(band);
        band.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_STYLE | RBBIM_SIZE | RBBIM_ID;
        band.fStyle = RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP;
        band.hwndChild = bar->GetSafeHwnd();
        band.cxMinChild = size.cx;
        band.cyMinChild = size.cy;
        band.cx = size.cx + 20;
        band.wID = bar->GetDlgCtrlID();
        ::SetParent(bar->GetSafeHwnd(), m_hRebar);
        ::SendMessageA(m_hRebar, RB_INSERTBANDA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&band));
        bar->ShowWindow(SW_SHOW);
    }
}

void CPreviewDlg::RemoveBands()
{
    if (!m_hRebar || !::IsWindow(m_hRebar)) return;
    CControlBar* bars[2] = {&m_wndToolBar, &m_wndPageBar};
    for (CControlBar* bar : bars)
    {
        if (!bar->GetSafeHwnd()) continue;
        int index = static_cast<int>(::SendMessageA(m_hRebar, RB_IDTOINDEX, bar->GetDlgCtrlID(), 0));
        if (index >= 0) ::SendMessageA(m_hRebar, RB_DELETEBAND, index, 0);
    }
}

void CPreviewDlg::InstallMenu()
{
    HWND frame = m_pMainFrame->GetSafeHwnd();
    m_hSavedMenu = ::GetMenu(frame);
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(IDR_PREVIEW_MENU), (LPCSTR)RT_MENU);
    m_hPreviewMenu = LoadMenuA(module, MAKEINTRESOURCEA(IDR_PREVIEW_MENU));
    if (!m_hPreviewMenu)
    {
        TRACE_ERROR("LoadMenu selhalo pro IDR_PREVIEW_MENU");
        return;
    }
    char text[200];
    if (GetMenuStringA(m_hPreviewMenu, 57664, text, sizeof(text), MF_BYCOMMAND))
    {
        CString about;
        about.Format(text, AfxGetAppName() ? AfxGetAppName() : "");
        ModifyMenuA(m_hPreviewMenu, 57664, MF_BYCOMMAND | MF_STRING, 57664, about);
    }
    if (m_bReplaceMenu)
    {
        ::SetMenu(frame, m_hPreviewMenu);
        ::DrawMenuBar(frame);
        m_bMenuInstalled = TRUE;
    }
}

void CPreviewDlg::RestoreMenu()
{
    if (!m_bMenuInstalled) return;
    HWND frame = m_pMainFrame->GetSafeHwnd();
    ::SetMenu(frame, m_hSavedMenu);
    ::DrawMenuBar(frame);
    DestroyMenu(m_hPreviewMenu);
    m_hPreviewMenu = nullptr;
    m_bMenuInstalled = FALSE;
}

BOOL CPreviewDlg::OnInitDialog()
{
    if (!m_pMainFrame) m_pMainFrame = AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr;
    if (!CreateBars()) return FALSE;
    if (m_pContents)
    {
        DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP | TVS_LINESATROOT |
                      TVS_SHOWSELALWAYS | TVS_TRACKSELECT | TVS_FULLROWSELECT;
        if (m_wndContent.CreateEx(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "", style, 0, 0, 0, 0, m_hWnd,
                                  reinterpret_cast<HMENU>(1)))
        {
            m_wndContent.m_pContents = m_pContents;
            m_wndContent.m_pFocusTarget = &m_wndPreview;
            ::SendMessageA(m_wndContent.GetSafeHwnd(), TVM_SETEXTENDEDSTYLE,
                         TVS_EX_DOUBLEBUFFER | TVS_EX_FADEINOUTEXPANDOS, TVS_EX_DOUBLEBUFFER | TVS_EX_FADEINOUTEXPANDOS);
            m_wndContent.FillContent();
            typedef HRESULT(WINAPI * SetThemeProc)(HWND, LPCWSTR, LPCWSTR);
            typedef BOOL(WINAPI * IsThemedProc)();
            HMODULE theme = LoadLibraryA("uxtheme.dll");
            if (theme)
            {
                IsThemedProc themed = reinterpret_cast<IsThemedProc>(GetProcAddress(theme, "IsAppThemed"));
                SetThemeProc set = reinterpret_cast<SetThemeProc>(GetProcAddress(theme, "SetWindowTheme"));
                if (themed && set && themed()) set(m_wndContent.GetSafeHwnd(), L"explorer", nullptr);
            }
        }
    }
    m_wndPreview.CreateEx(WS_EX_CLIENTEDGE, PageViewClass(), "", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP,
                          0, 0, 0, 0, m_hWnd, reinterpret_cast<HMENU>(2));
    RecalcLayout();
    PSPreviewSetColors(m_hDocument, 0xB0B0B0, 0xFFFFFF, 4, 0x989898, 0, 0xFFFFFF);
    PSPreviewAttach(m_hDocument, m_wndPreview.GetSafeHwnd(), 1, 1, 3);
    UpdateMouseMode();
    PSPreviewOption12(m_hDocument, 1);
    PSPreviewOption13(m_hDocument, 1);
    UpdatePageNumber();
    // Makes the frame, moves the preview into it and shows it (which installs the menu and
    // the bars), so it comes when everything it shows is there.
    if (!CMDIDialog::OnInitDialog()) return FALSE;
    SetTimer(kStateTimer, 300);
    return FALSE;  // the focus goes to the page view
}

void CPreviewDlg::RecalcLayout()
{
    if (m_wndContent.GetSafeHwnd() || m_wndPreview.GetSafeHwnd())
    {
        RECT client;
        ::GetClientRect(m_hWnd, &client);
        int w = client.right, h = client.bottom;
        if (w > 0 && h > 0)
        {
            m_wndPreview.SetRedraw(FALSE);
            if (m_wndContent.GetSafeHwnd())
            {
                m_nTreeWidth = PreviewTreeWidth(m_nTreeWidth, w);
                ::MoveWindow(m_wndContent.GetSafeHwnd(), 0, 0, m_nTreeWidth - 4, h, FALSE);
            }
            else
                m_nTreeWidth = 0;
            ::MoveWindow(m_wndPreview.GetSafeHwnd(), m_nTreeWidth, 0, w - m_nTreeWidth, h, FALSE);
            m_wndPreview.SetRedraw(TRUE);
            if (!m_bFirstLayout && m_nZoomMode != 2)
            {
                if (m_nZoomMode == 1)
                    PSPreviewZoomWholePage(m_hDocument);
                else
                    PSPreviewZoomPageWidth(m_hDocument);
                PSPreviewUpdate(m_hDocument);
            }
            else if (m_bFirstLayout)
            {
                if (h > 850)
                {
                    m_nZoomMode = 1;
                    PSPreviewZoomWholePage(m_hDocument);
                }
                else
                {
                    m_nZoomMode = 0;
                    PSPreviewZoomPageWidth(m_hDocument);
                }
                PSPreviewUpdate(m_hDocument);
                m_wndPreview.ShowWindow(SW_SHOW);
                m_wndPreview.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(-30000)), 0);
                m_bFirstLayout = FALSE;
            }
        }
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);
}

void CPreviewDlg::UpdatePageNumber()
{
    m_nPageCount = PSPreviewGetPageCount(m_hDocument);
    int page = 0;
    int size = sizeof(page);
    if (!PSGetContextA(m_hDocument, KPVDCI_PREVIEW_PAGE_INDEX, &page, &size))
    {
        TRACE_ERROR("Selhalo volani PSGetContext() pro KPVDCI_PREVIEW_PAGE_INDEX");
        return;
    }
    m_nCurrentPage = page;
    if (m_wndPageBar.GetSafeHwnd())
    {
        m_wndPageBar.Invalidate();
        CString text;
        text.Format("Stránka %d / %d", m_nCurrentPage, m_nPageCount);
        m_wndPageBar.SetDlgItemText(IDC_PREVIEW_PAGENUMBER, text);
    }
    UpdateCommandStates();
}

BOOL CPreviewDlg::QueryClose()
{
    // The main window closes the preview when it handles the exit command.
    if (m_pMainFrame) m_pMainFrame->PostMessage(WM_COMMAND, 57665, 0);
    return FALSE;
}

BOOL CPreviewDlg::ReadZoomRatio(double* ratio)
{
    int size = sizeof(*ratio);
    if (PSGetContextA(m_hDocument, KPVDCI_ZOOM_RATIO, ratio, &size)) return TRUE;
    TRACE_ERROR("Selhalo volani PSGetContext() pro KPVDCI_ZOOM_RATIO");
    return FALSE;
}

void CPreviewDlg::UpdateMouseMode()
{
    BOOL ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    BOOL alt = (GetKeyState(VK_MENU) & 0x8000) != 0;
    int mode = PreviewMouseMode(m_nTool, ctrl, alt);
    if (mode == m_nMouseMode) return;
    PSPreviewSetMouseMode(m_hDocument, mode);
    m_nMouseMode = mode;
}

void CPreviewDlg::ShowPage(int page, BOOL bottom)
{
    m_nCurrentPage = page;
    PSPreviewShowPage(m_hDocument, page);
    m_wndPreview.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(bottom ? 30000 : -30000)), 0);
    PSPreviewUpdate(m_hDocument);
    UpdatePageNumber();
}

void CPreviewDlg::ShowPreviousPage(BOOL bottom)
{
    if (m_nCurrentPage < 2) return;
    ShowPage(m_nCurrentPage - 1, bottom);
}

void CPreviewDlg::ShowNextPage()
{
    if (m_nCurrentPage >= m_nPageCount) return;
    ShowPage(m_nCurrentPage + 1, FALSE);
}

void CPreviewDlg::ZoomIn(POINT at)
{
    m_nZoomMode = 2;
    PSPreviewZoomAt(m_hDocument, at.x, at.y, 1.4, 1);
    PSPreviewUpdate(m_hDocument);
}

void CPreviewDlg::ZoomOut()
{
    double ratio = 0;
    if (!ReadZoomRatio(&ratio) || ratio < 0.01) return;
    m_nZoomMode = 2;
    RECT client;
    ::GetClientRect(m_wndPreview.GetSafeHwnd(), &client);
    PSPreviewZoomAt(m_hDocument, client.right / 2, client.bottom / 2, 1 / 1.4, 1);
    PSPreviewUpdate(m_hDocument);
}

void CPreviewDlg::GoToContentPosition(int page, double x, double y)
{
    m_nCurrentPage = page;
    PSPreviewShowPage(m_hDocument, page);
    KPVPAGEGEOMETRY geometry;
    memset(&geometry, 0, sizeof(geometry));
    geometry.nMask = 0x1FF;
    PSPreviewGetPageGeometry(m_hDocument, &geometry);
    double zoom = 0;
    int size = sizeof(zoom);
    if (!PSGetContextA(m_hDocument, KPVDCI_ZOOM_RATIO, &zoom, &size))
    {
        TRACE_ERROR("Failed to get current preview zoom ratio.");
        PSPreviewHScroll(m_hDocument, 6, 0);
        PSPreviewVScroll(m_hDocument, 6, 0);
        return;
    }
    int pw = Round(geometry.dWidth / 25.4 * 300), ph = Round(geometry.dHeight / 25.4 * 300);
    if (pw <= 0 || ph <= 0) return;  // a page without a size has no position on it
    int sw = Round(pw * zoom), sh = Round(ph * zoom);
    int X = Round(static_cast<double>(sw) * x / pw) + 10, Y = Round(static_cast<double>(sh) * y / ph) + 10;
    int ew = sw + 24, eh = sh + 24;
    SCROLLINFO hs = {sizeof(hs), SIF_ALL}, vs = {sizeof(vs), SIF_ALL};
    PSPreviewGetHScroll(m_hDocument, &hs);
    PSPreviewGetVScroll(m_hDocument, &vs);
    int h = Round(fabs(static_cast<double>(hs.nMax - hs.nMin)) * X / ew) + hs.nMin;
    int v = Round(fabs(static_cast<double>(vs.nMax - vs.nMin)) * Y / eh) + vs.nMin;
    PSPreviewHScroll(m_hDocument, 4, h);
    PSPreviewVScroll(m_hDocument, 4, v);
}

void CPreviewDlg::OnContentClick()
{
    POINT point;
    GetCursorPos(&point);
    ::ScreenToClient(m_wndContent.GetSafeHwnd(), &point);
    int entry = m_wndContent.EntryAt(point);
    if (entry < 0) return;
    KPVANCHORPOS position;
    memset(&position, 0, sizeof(position));
    if (!PSDocGetAnchorPosition(m_hDocument, (*m_pContents)[entry].m_nAnchor, &position)) return;
    // The engine gives millimetres; the view works in page pixels at 300 dpi.
    GoToContentPosition(position.nPage, position.dX / 25.4 * 300, position.dY / 25.4 * 300);
    PSPreviewUpdate(m_hDocument);
    UpdatePageNumber();
}

BOOL CPreviewDlg::GetCommandState(UINT id, BOOL* enabled, BOOL* checked)
{
    *checked = FALSE;
    switch (id)
    {
    case 45262: case 45269: case 45261: case 45264: case 45252: case 45253: case 45255: case 45254:
        *enabled = TRUE;
        return TRUE;
    case 45270:
    {
        char path[MAX_PATH];
        *enabled = GetMicrosoftWordPath(path, sizeof(path));
        return TRUE;
    }
    case 57605: case 57606:
        *enabled = m_bSetupCommands;
        return TRUE;
    case 57607: case 57664:
        *enabled = TRUE;  // the main window's
        return TRUE;
    case 45263: case 45268:
        *enabled = m_bSelection;
        return TRUE;
    case 45260: case 45256:
        *enabled = PreviewCanGoBack(m_nCurrentPage);
        return TRUE;
    case 45257: case 45259:
        *enabled = PreviewCanGoForward(m_nCurrentPage, m_nPageCount);
        return TRUE;
    case 45250: case 45251: case 45265:
        *enabled = TRUE;
        *checked = m_nTool == static_cast<int>(id == 45250 ? 0 : id == 45251 ? 1 : 2);
        return TRUE;
    case 45266:
        *enabled = FALSE;
        return TRUE;
    }
    return FALSE;
}

void CPreviewDlg::UpdateCommandStates()
{
    int selection = 0;
    int size = sizeof(selection);
    if (m_hDocument)
    {
        if (PSGetContextA(m_hDocument, KPVDCI_IS_SELECTION, &selection, &size))
            m_bSelection = selection != 0;
        else
            TRACE_ERROR("Selhalo volani PSGetContext() pro KPVDCI_IS_SELECTION");
    }
    static const UINT ids[] = {45262, 45269, 45270, 57605, 57606, 57607, 45261, 45263, 45264, 45268, 45252, 45253,
                               45255, 45254, 45260, 45257, 45256, 45259, 45250, 45251, 45265, 45266, 57664};
    for (UINT id : ids)
    {
        BOOL enabled = FALSE, checked = FALSE;
        GetCommandState(id, &enabled, &checked);
        if (m_wndToolBar.GetSafeHwnd())
        {
            m_wndToolBar.SendMessage(TB_ENABLEBUTTON, id, MAKELONG(enabled, 0));
            m_wndToolBar.SendMessage(TB_CHECKBUTTON, id, MAKELONG(checked, 0));
        }
        if (m_hPreviewMenu)
        {
            EnableMenuItem(m_hPreviewMenu, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
            CheckMenuItem(m_hPreviewMenu, id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
        }
    }
}

void CPreviewDlg::OnPreviewCommand(UINT id)
{
    BOOL enabled = FALSE, checked = FALSE;
    if (GetCommandState(id, &enabled, &checked) && !enabled) return;
    HWND main = m_pMainFrame ? m_pMainFrame->GetSafeHwnd() : nullptr;
    switch (id)
    {
    case 45262:
    {
        OPENFILENAMEA ofn;
        char file[MAX_PATH] = "";
        char filter[200];
        const char* source = kPreviewSaveFilter;
        size_t n = strlen(source);
        memcpy(filter, source, n + 1);
        filter[n + 1] = 0;
        for (char* p = filter; *p; p++)
            if (*p == '|') *p = 0;
        memset(&ofn, 0, sizeof(ofn));
        ofn.lStructSize = sizeof(ofn);
        ofn.hwndOwner = m_hWnd;
        ofn.lpstrFilter = filter;
        ofn.nFilterIndex = 1;
        ofn.lpstrFile = file;
        ofn.nMaxFile = sizeof(file);
        ofn.lpstrInitialDir = m_strSaveFolder;
        ofn.lpstrDefExt = "QTL";
        ofn.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_EXPLORER;
        if (PreviewSaveDialog(&ofn)) PreviewSaveFile(m_hWnd, m_hDocument, file, static_cast<int>(ofn.nFilterIndex));
        break;
    }
    case 45269:
        PreviewSendByMail(main ? main : m_hWnd, m_hDocument);
        break;
    case 45270:
        PreviewEditInWord(m_hWnd, m_hDocument);
        break;
    case 45263:
    case 45264:
        PreviewCopyToClipboard(m_hWnd, m_hDocument, id == 45263 ? 1 : 0);
        break;
    case 45268:
        PSPreviewClearSelection(m_hDocument);
        Invalidate();
        break;
    case 45261:
        if (main) ::PostMessageA(main, WM_CLOSE, 0, 0);
        break;
    case 45252:
    {
        RECT client;
        ::GetClientRect(m_wndPreview.GetSafeHwnd(), &client);
        POINT centre = {client.right / 2, client.bottom / 2};
        ZoomIn(centre);
        break;
    }
    case 45253:
        ZoomOut();
        break;
    case 45255:
        m_nZoomMode = 0;
        PSPreviewZoomPageWidth(m_hDocument);
        PSPreviewUpdate(m_hDocument);
        break;
    case 45254:
        m_nZoomMode = 1;
        PSPreviewZoomWholePage(m_hDocument);
        PSPreviewUpdate(m_hDocument);
        break;
    case 45260:
        if (m_nCurrentPage != 1) ShowPage(1, FALSE);
        break;
    case 45259:
        if (m_nCurrentPage != m_nPageCount) ShowPage(m_nPageCount, FALSE);
        break;
    case 45257:
        ShowNextPage();
        break;
    case 45256:
        ShowPreviousPage(FALSE);
        break;
    case 45250:
    case 45251:
    case 45265:
        m_nTool = id == 45250 ? 0 : id == 45251 ? 1 : 2;
        UpdateMouseMode();
        break;
    case 57605:
    case 57606:
    case 57607:
    case 57664:
        if (main) ::SendMessageA(main, WM_COMMAND, id, 0);
        break;
    }
    UpdateCommandStates();
}

BOOL CPreviewDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT id = LOWORD(wParam);
    BOOL enabled, checked;
    if (GetCommandState(id, &enabled, &checked) && (HIWORD(wParam) == 0 || HIWORD(wParam) == 1 || lParam))
    {
        OnPreviewCommand(id);
        return TRUE;
    }
    return CMDIDialog::OnCommand(wParam, lParam);
}

BOOL CPreviewDlg::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    BOOL mainWindows = nID == 57605 || nID == 57606 || nID == 57607 || nID == 57664;
    // Page and printer setup run in the main window, but whether they are offered is the
    // preview's to say (the drawing library's preview offers neither).
    BOOL setup = nID == 57605 || nID == 57606;
    BOOL enabled = FALSE, checked = FALSE;
    if ((!mainWindows || (setup && nCode == CN_UPDATE_COMMAND_UI)) && m_hWnd &&
        (nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI) && GetCommandState(nID, &enabled, &checked))
    {
        if (nCode == CN_UPDATE_COMMAND_UI)
        {
            CCmdUI* ui = static_cast<CCmdUI*>(pExtra);
            ui->Enable(enabled);
            ui->SetCheck(checked ? 1 : 0);
            return TRUE;
        }
        if (pHandlerInfo)
        {
            static_cast<AFX_CMDHANDLERINFO*>(pHandlerInfo)->pTarget = this;
            return TRUE;
        }
        OnPreviewCommand(nID);
        return TRUE;
    }
    return CMDIDialog::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CPreviewDlg::PreTranslateMessage(MSG* pMsg)
{
    if (m_hAccel && pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST &&
        (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)) && TranslateAcceleratorA(m_hWnd, m_hAccel, pMsg))
        return TRUE;
    return CMDIDialog::PreTranslateMessage(pMsg);
}

BOOL CPreviewDlg::OnSplitterMouse(UINT message, LPARAM lParam)
{
    if (!m_wndContent.GetSafeHwnd()) return FALSE;
    int x = static_cast<short>(LOWORD(lParam));
    BOOL onSplitter = x >= m_nTreeWidth - 4 && x < m_nTreeWidth;
    switch (message)
    {
    case WM_LBUTTONDOWN:
        if (!onSplitter) return FALSE;
        m_bDragging = TRUE;
        m_nDragOffset = x - (m_nTreeWidth - 4);
        ::SetCapture(m_hWnd);
        return TRUE;
    case WM_MOUSEMOVE:
        if (m_bDragging)
        {
            m_nTreeWidth = x - m_nDragOffset + 4;
            RecalcLayout();
            return TRUE;
        }
        return FALSE;
    case WM_LBUTTONUP:
        if (!m_bDragging) return FALSE;
        m_bDragging = FALSE;
        ::ReleaseCapture();
        return TRUE;
    }
    return FALSE;
}

void CPreviewDlg::ShowContextMenu(POINT screen, BOOL keyboard)
{
    if (keyboard)
    {
        RECT r;
        ::GetWindowRect(m_wndPreview.GetSafeHwnd(), &r);
        screen.x = r.left + 5;
        screen.y = r.top + 5;
    }
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(IDR_PREVIEW_CONTEXT), (LPCSTR)RT_MENU);
    HMENU menu = LoadMenuA(module, MAKEINTRESOURCEA(IDR_PREVIEW_CONTEXT));
    if (!menu) return;
    HMENU popup = GetSubMenu(menu, 0);
    for (int i = 0; i < GetMenuItemCount(popup); i++)
    {
        UINT id = GetMenuItemID(popup, i);
        BOOL enabled, checked;
        if (id != static_cast<UINT>(-1) && GetCommandState(id, &enabled, &checked))
            EnableMenuItem(popup, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    }
    TrackPopupMenu(popup, TPM_RIGHTBUTTON, screen.x, screen.y, 0, m_hWnd, nullptr);
    DestroyMenu(menu);
}

LRESULT CPreviewDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PREVIEW_QUERY_IS_PREVIEW:
    case WM_PREVIEW_QUERY_CAN_PRINT:
        return 1;
    case WM_PREVIEW_UPDATE_PAGE:
        UpdatePageNumber();
        break;
    case WM_SIZE:
        RecalcLayout();
        break;
    case WM_SHOWWINDOW:
        if (wParam && !m_bShown)
        {
            LRESULT result = CMDIDialog::WindowProc(message, wParam, lParam);
            m_bShown = TRUE;
            InstallMenu();
            AddBands();
            UpdateCommandStates();
            return result;
        }
        break;
    case WM_TIMER:
        if (wParam == kStateTimer)
        {
            UpdateCommandStates();
            return 0;
        }
        break;
    case WM_SETCURSOR:
        if (m_wndContent.GetSafeHwnd() && reinterpret_cast<HWND>(wParam) == m_hWnd)
        {
            POINT p;
            GetCursorPos(&p);
            ::ScreenToClient(m_hWnd, &p);
            if (p.x >= m_nTreeWidth - 4 && p.x < m_nTreeWidth)
            {
                SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
                return TRUE;
            }
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        if (OnSplitterMouse(message, lParam)) return 0;
        break;
    case WM_CONTEXTMENU:
    {
        POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        BOOL keyboard = lParam == static_cast<LPARAM>(-1);
        RECT view;
        ::GetWindowRect(m_wndPreview.GetSafeHwnd(), &view);
        if (keyboard || PtInRect(&view, at))
        {
            ShowContextMenu(at, keyboard);
            return 0;
        }
        break;
    }
    case WM_NOTIFY:
    {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->hwndFrom == m_wndContent.GetSafeHwnd() && header->code == NM_CLICK)
        {
            OnContentClick();
            return 0;
        }
        if (header->code == TTN_GETDISPINFOA || header->code == TTN_GETDISPINFOW)
        {
            // The toolbar's tooltips: the command's string after its line break.
            UINT flags = header->code == TTN_GETDISPINFOA ? reinterpret_cast<NMTTDISPINFOA*>(lParam)->uFlags
                                                          : reinterpret_cast<NMTTDISPINFOW*>(lParam)->uFlags;
            CString tip = (flags & TTF_IDISHWND) ? CString() : CommandTip(static_cast<UINT>(header->idFrom));
            if (tip.IsEmpty()) break;
            if (header->code == TTN_GETDISPINFOA)
            {
                NMTTDISPINFOA* info = reinterpret_cast<NMTTDISPINFOA*>(lParam);
                lstrcpynA(info->szText, tip, sizeof(info->szText));
                info->lpszText = info->szText;
                info->hinst = nullptr;
            }
            else
            {
                NMTTDISPINFOW* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
                int room = sizeof(info->szText) / sizeof(WCHAR);
                if (!MultiByteToWideChar(1250, 0, tip, -1, info->szText, room)) info->szText[0] = 0;
                info->szText[room - 1] = 0;
                info->lpszText = info->szText;
                info->hinst = nullptr;
            }
            return 0;
        }
        break;
    }
    case WM_ERASEBKGND:
    {
        RECT client;
        ::GetClientRect(m_hWnd, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    case WM_DESTROY:
    {
        KillTimer(kStateTimer);
        RestoreMenu();
        RemoveBands();
        if (m_wndToolBar.GetSafeHwnd()) m_wndToolBar.DestroyWindow();
        if (m_wndPageBar.GetSafeHwnd()) m_wndPageBar.DestroyWindow();
        HWND main = m_pMainFrame ? m_pMainFrame->GetSafeHwnd() : nullptr;
        LRESULT result = CMDIDialog::WindowProc(message, wParam, lParam);
        if (main) ::SendMessageA(main, WM_PREVIEW_GONE, 0, 0);
        return result;
    }
    }
    return CMDIDialog::WindowProc(message, wParam, lParam);
}
