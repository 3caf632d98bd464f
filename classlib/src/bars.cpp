// Control bars: toolbar, status bar, rebar and dialog bar, their layout sizes and the
// updating of their items.
#include "afxframe.h"
#include <vector>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)
IMPLEMENT_DYNAMIC(CReBar, CControlBar)
IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

HWND AfxCreateBoundDialog(CWnd* pWnd, HINSTANCE hInst, LPCDLGTEMPLATEA tpl, HWND hParent, DLGPROC proc);

// --- control bar -------------------------------------------------------------------------------

CControlBar::CControlBar()
    : m_bAutoDelete(FALSE), m_dwStyle(0), m_pDockSite(nullptr), m_cxLeftBorder(0), m_cxRightBorder(0),
      m_cyTopBorder(0), m_cyBottomBorder(0)
{
}

CControlBar::~CControlBar()
{
    if (m_pDockSite != nullptr) {
        CFrameWnd* frame = m_pDockSite;
        m_pDockSite = nullptr;
        frame->RemoveControlBar(this);
    }
}

DWORD CControlBar::SplitStyle(DWORD dwStyle)
{
    m_dwStyle = dwStyle & CBRS_ALL;
    return (dwStyle & ~CBRS_ALL) | WS_CHILD;
}

void CControlBar::RegisterWithFrame(CWnd* pParentWnd)
{
    for (HWND h = SafeHwnd(pParentWnd); h != NULL; h = ::GetParent(h)) {
        if (CFrameWnd* frame = DYNAMIC_DOWNCAST(CFrameWnd, FromHandlePermanent(h))) {
            m_pDockSite = frame;
            frame->AddControlBar(this);
            return;
        }
    }
}

CFrameWnd* CControlBar::GetDockingFrame() const
{
    if (m_pDockSite != nullptr)
        return m_pDockSite;
    for (HWND h = ::GetParent(m_hWnd); h != NULL; h = ::GetParent(h))
        if (CFrameWnd* frame = DYNAMIC_DOWNCAST(CFrameWnd, FromHandlePermanent(h)))
            return frame;
    return nullptr;
}

void CControlBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom)
{
    m_cxLeftBorder = cxLeft;
    m_cyTopBorder = cyTop;
    m_cxRightBorder = cxRight;
    m_cyBottomBorder = cyBottom;
}

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CRect r;
    GetWindowRect(&r);
    if (bStretch)
        return bHorz ? CSize(32767, r.Height()) : CSize(r.Width(), 32767);
    return r.Size();
}

void CControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_IDLEUPDATECMDUI) {
        CFrameWnd* frame = GetDockingFrame();
        if (frame != nullptr && IsVisible())
            OnUpdateCmdUI(frame, (BOOL)wParam);
        return 0;
    }
    if ((message == WM_COMMAND || message == WM_NOTIFY) && lParam != 0) {
        // Commands and notifications of the bar's own controls (a button of a dialog bar,
        // a toolbar in a rebar band) go on to the frame after the bar's map.
        HWND from = message == WM_COMMAND ? (HWND)lParam : ((NMHDR*)lParam)->hwndFrom;
        if (from != NULL && ::IsChild(m_hWnd, from)) {
            LRESULT result = 0;
            if (OnWndMsg(message, wParam, lParam, &result))
                return result;
            CFrameWnd* frame = GetDockingFrame();
            if (frame != nullptr && frame->m_hWnd != NULL)
                return frame->SendMessage(message, wParam, lParam);
        }
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CControlBar::PostNcDestroy()
{
    if (m_pDockSite != nullptr) {
        CFrameWnd* frame = m_pDockSite;
        m_pDockSite = nullptr;
        frame->RemoveControlBar(this);
    }
    if (m_bAutoDelete)
        delete this;
}

// --- toolbar -----------------------------------------------------------------------------------

namespace {

// The update of a toolbar button.
class CToolCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        UINT state = (UINT)m_pOther->SendMessage(TB_GETSTATE, m_nID);
        UINT newState = bOn ? (state | TBSTATE_ENABLED) : (state & ~(TBSTATE_ENABLED | TBSTATE_PRESSED));
        if (newState != state)
            m_pOther->SendMessage(TB_SETSTATE, m_nID, MAKELONG(newState, 0));
    }
    void SetCheck(int nCheck) override
    {
        UINT state = (UINT)m_pOther->SendMessage(TB_GETSTATE, m_nID);
        UINT newState = state & ~(TBSTATE_CHECKED | TBSTATE_INDETERMINATE);
        if (nCheck == 1)
            newState |= TBSTATE_CHECKED;
        else if (nCheck == 2)
            newState |= TBSTATE_INDETERMINATE;
        if (newState != state)
            m_pOther->SendMessage(TB_SETSTATE, m_nID, MAKELONG(newState, 0));
    }
    void SetText(LPCSTR) override {}
};

}  // namespace

HBITMAP AfxLoadSysColorBitmap(HINSTANCE hInst, HRSRC hRsrc)
{
    HGLOBAL h = hRsrc ? ::LoadResource(hInst, hRsrc) : NULL;
    const BYTE* data = h ? (const BYTE*)::LockResource(h) : nullptr;
    DWORD size = hRsrc ? ::SizeofResource(hInst, hRsrc) : 0;
    if (data == nullptr || size < sizeof(BITMAPINFOHEADER))
        return NULL;
    std::vector<BYTE> copy(data, data + size);
    BITMAPINFOHEADER* bih = (BITMAPINFOHEADER*)copy.data();
    if (bih->biSize < sizeof(BITMAPINFOHEADER) || bih->biWidth <= 0 || bih->biHeight == 0)
        return NULL;
    int colors = bih->biBitCount <= 8 ? (bih->biClrUsed ? (int)bih->biClrUsed : 1 << bih->biBitCount) : 0;
    size_t header = bih->biSize + (bih->biCompression == BI_BITFIELDS ? 12 : 0) + (size_t)colors * sizeof(RGBQUAD);
    if (header > size)
        return NULL;

    // The standard colours of button pictures and what they become.
    const COLORREF from[] = {RGB(0, 0, 0), RGB(128, 128, 128), RGB(192, 192, 192), RGB(255, 255, 255)};
    const COLORREF to[] = {::GetSysColor(COLOR_BTNTEXT), ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNFACE),
                           ::GetSysColor(COLOR_BTNHIGHLIGHT)};
    auto map = [&](BYTE* bgr) {
        COLORREF c = RGB(bgr[2], bgr[1], bgr[0]);
        for (int i = 0; i < 4; ++i) {
            if (c == from[i]) {
                bgr[0] = GetBValue(to[i]);
                bgr[1] = GetGValue(to[i]);
                bgr[2] = GetRValue(to[i]);
                return;
            }
        }
    };
    if (colors > 0) {
        RGBQUAD* table = (RGBQUAD*)(copy.data() + bih->biSize);
        for (int i = 0; i < colors; ++i)
            map(&table[i].rgbBlue);
    } else if ((bih->biBitCount == 24 || bih->biBitCount == 32) && bih->biCompression == BI_RGB) {
        int bytes = bih->biBitCount / 8;
        int stride = ((bih->biWidth * bih->biBitCount + 31) / 32) * 4;
        int rows = bih->biHeight < 0 ? -bih->biHeight : bih->biHeight;
        if (header + (size_t)stride * rows <= size) {
            for (int y = 0; y < rows; ++y) {
                BYTE* row = copy.data() + header + (size_t)stride * y;
                for (int x = 0; x < bih->biWidth; ++x)
                    map(row + x * bytes);
            }
        }
    }
    HDC screen = ::GetDC(NULL);
    HBITMAP bitmap = ::CreateDIBitmap(screen, bih, CBM_INIT, copy.data() + header, (BITMAPINFO*)bih, DIB_RGB_COLORS);
    ::ReleaseDC(NULL, screen);
    return bitmap;
}

CToolBar::CToolBar()
    : m_hInstImageWell(NULL), m_hRsrcImageWell(NULL), m_hbmImageWell(NULL), m_sizeButton(23, 22),
      m_sizeImage(16, 15), m_cyHeight(0)
{
}

CToolBar::~CToolBar()
{
    // The control draws with the bitmap until it is gone.
    if (m_hWnd != NULL && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
    if (m_hbmImageWell != NULL)
        ::DeleteObject(m_hbmImageWell);
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    // Tooltips are always made; the bar style CBRS_TOOLTIPS decides whether they show.
    DWORD ws = SplitStyle(dwStyle) | dwCtrlStyle | TBSTYLE_TOOLTIPS | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    if (!CWnd::CreateEx(0, TOOLBARCLASSNAMEA, NULL, ws, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    SetBorders(rcBorders.left, rcBorders.top, rcBorders.right, rcBorders.bottom);
    RegisterWithFrame(pParentWnd);
    return TRUE;
}

BOOL CToolBar::LoadToolBarFrom(HINSTANCE hInst, LPCSTR lpszResourceName)
{
    HRSRC res = ::FindResourceA(hInst, lpszResourceName, MAKEINTRESOURCEA(241));
    HGLOBAL h = res ? ::LoadResource(hInst, res) : NULL;
    const WORD* data = h ? (const WORD*)::LockResource(h) : nullptr;
    DWORD size = res ? ::SizeofResource(hInst, res) : 0;
    if (data == nullptr || size < 8)
        return FALSE;
    int width = data[1], height = data[2], count = data[3];
    if (size < 8 + 2u * count)
        return FALSE;
    std::vector<UINT> ids(data + 4, data + 4 + count);
    if (!SetButtons(ids.data(), count))
        return FALSE;
    SetSizes(CSize(width + 7, height + 7), CSize(width, height));
    return LoadBitmapFrom(AfxFindResourceHandleFrom(hInst, lpszResourceName, (LPCSTR)RT_BITMAP), lpszResourceName);
}

BOOL CToolBar::LoadBitmapFrom(HINSTANCE hInst, LPCSTR lpszResourceName)
{
    HRSRC res = ::FindResourceA(hInst, lpszResourceName, (LPCSTR)RT_BITMAP);
    if (res == NULL)
        return FALSE;
    HBITMAP bitmap = AfxLoadSysColorBitmap(hInst, res);
    if (bitmap == NULL)
        return FALSE;
    if (!AddReplaceBitmap(bitmap)) {
        ::DeleteObject(bitmap);
        return FALSE;
    }
    m_hInstImageWell = hInst;
    m_hRsrcImageWell = res;
    return TRUE;
}

BOOL CToolBar::AddReplaceBitmap(HBITMAP hbmImageWell)
{
    BITMAP bm;
    if (hbmImageWell == NULL || !::GetObjectA(hbmImageWell, sizeof bm, &bm))
        return FALSE;
    int count = m_sizeImage.cx > 0 ? bm.bmWidth / m_sizeImage.cx : 0;
    if (m_hbmImageWell == NULL) {
        TBADDBITMAP add = {NULL, (UINT_PTR)hbmImageWell};
        if (SendMessage(TB_ADDBITMAP, count, (LPARAM)&add) == -1)
            return FALSE;
    } else {
        TBREPLACEBITMAP rep = {NULL, (UINT_PTR)m_hbmImageWell, NULL, (UINT_PTR)hbmImageWell, count};
        if (!SendMessage(TB_REPLACEBITMAP, 0, (LPARAM)&rep))
            return FALSE;
        ::DeleteObject(m_hbmImageWell);
    }
    m_hbmImageWell = hbmImageWell;
    Invalidate();
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    while (SendMessage(TB_DELETEBUTTON, 0))
        ;
    int image = 0;
    for (int i = 0; i < nIDCount; ++i) {
        TBBUTTON b = {};
        UINT id = lpIDArray ? lpIDArray[i] : 0;
        if (lpIDArray == NULL || id != ID_SEPARATOR) {
            b.iBitmap = image++;
            b.idCommand = (int)id;
            b.fsState = TBSTATE_ENABLED;
            b.fsStyle = TBSTYLE_BUTTON;
        } else {
            b.fsStyle = TBSTYLE_SEP;
        }
        b.iString = -1;
        if (!SendMessage(TB_ADDBUTTONSA, 1, (LPARAM)&b))
            return FALSE;
    }
    return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELONG(sizeImage.cx, sizeImage.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELONG(sizeButton.cx, sizeButton.cy));
    Invalidate();
}

int CToolBar::CommandToIndex(UINT nIDFind) const { return (int)SendMessage(TB_COMMANDTOINDEX, nIDFind); }

UINT CToolBar::GetItemID(int nIndex) const
{
    TBBUTTON b = {};
    return SendMessage(TB_GETBUTTON, nIndex, (LPARAM)&b) ? (UINT)b.idCommand : 0;
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (!SendMessage(TB_GETITEMRECT, nIndex, (LPARAM)lpRect))
        ::SetRectEmpty(lpRect);
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    TBBUTTON b = {};
    if (!SendMessage(TB_GETBUTTON, nIndex, (LPARAM)&b))
        return 0;
    UINT style = b.fsStyle | ((UINT)(b.fsState & ~TBSTATE_ENABLED) << 16);
    if (!(b.fsState & TBSTATE_ENABLED))
        style |= TBBS_DISABLED;
    return style;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    TBBUTTONINFOA info = {sizeof info};
    info.dwMask = TBIF_STYLE | TBIF_STATE | TBIF_BYINDEX;
    info.fsStyle = (BYTE)(nStyle & 0xFF);
    info.fsState = (BYTE)((nStyle >> 16) & 0xFF);
    if (!(nStyle & TBBS_DISABLED))
        info.fsState |= TBSTATE_ENABLED;
    SendMessage(TB_SETBUTTONINFOA, nIndex, (LPARAM)&info);
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    TBBUTTON b = {};
    SendMessage(TB_GETBUTTON, nIndex, (LPARAM)&b);
    nID = (UINT)b.idCommand;
    nStyle = GetButtonStyle(nIndex);
    iImage = b.iBitmap;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    TBBUTTONINFOA info = {sizeof info};
    info.dwMask = TBIF_COMMAND | TBIF_IMAGE | TBIF_BYINDEX;
    info.idCommand = (int)nID;
    info.iImage = iImage;
    SendMessage(TB_SETBUTTONINFOA, nIndex, (LPARAM)&info);
    SetButtonStyle(nIndex, nStyle);
}

BOOL CToolBar::SetButtonText(int nIndex, LPCSTR lpszText)
{
    TBBUTTONINFOA info = {sizeof info};
    info.dwMask = TBIF_TEXT | TBIF_BYINDEX;
    info.pszText = const_cast<LPSTR>(lpszText);
    return (BOOL)SendMessage(TB_SETBUTTONINFOA, nIndex, (LPARAM)&info);
}

CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    DWORD buttonSize = (DWORD)SendMessage(TB_GETBUTTONSIZE);
    int cx = LOWORD(buttonSize), cy = HIWORD(buttonSize);
    int length = 0;
    int n = GetCount();
    if (n > 0) {
        CRect last;
        GetItemRect(n - 1, &last);
        length = bHorz ? last.right : last.bottom;
    }
    if (bHorz) {
        int height = m_cyHeight > 0 ? m_cyHeight : cy + m_cyTopBorder + m_cyBottomBorder + 4;
        return CSize(bStretch ? 32767 : length + m_cxLeftBorder + m_cxRightBorder + 4, height);
    }
    return CSize(cx + m_cxLeftBorder + m_cxRightBorder + 4, bStretch ? 32767 : length + 4);
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CToolCmdUI state;
    state.m_pOther = this;
    int n = GetCount();
    state.m_nIndexMax = (UINT)n;
    for (int i = 0; i < n; ++i) {
        TBBUTTON b = {};
        if (!SendMessage(TB_GETBUTTON, i, (LPARAM)&b) || (b.fsStyle & TBSTYLE_SEP) || b.idCommand == 0)
            continue;
        state.m_nIndex = (UINT)i;
        state.m_nID = (UINT)b.idCommand;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

BOOL CToolBar::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_NOTIFY && !(m_dwStyle & CBRS_TOOLTIPS)) {
        NMHDR* nm = (NMHDR*)lParam;
        if (nm->code == TTN_GETDISPINFOA || nm->code == TTN_GETDISPINFOW) {
            // Tooltips are off: an empty text shows none.
            if (nm->code == TTN_GETDISPINFOA) {
                ((NMTTDISPINFOA*)nm)->szText[0] = 0;
                ((NMTTDISPINFOA*)nm)->lpszText = ((NMTTDISPINFOA*)nm)->szText;
            } else {
                ((NMTTDISPINFOW*)nm)->szText[0] = 0;
                ((NMTTDISPINFOW*)nm)->lpszText = ((NMTTDISPINFOW*)nm)->szText;
            }
            *pResult = 0;
            return TRUE;
        }
    }
    if (message == WM_SYSCOLORCHANGE && m_hRsrcImageWell != NULL) {
        // The pictures follow the new system colours (mapped again from their resource).
        Default();
        if (HBITMAP bitmap = AfxLoadSysColorBitmap(m_hInstImageWell, m_hRsrcImageWell))
            if (!AddReplaceBitmap(bitmap))
                ::DeleteObject(bitmap);
        *pResult = 0;
        return TRUE;
    }
    return CControlBar::OnWndMsg(message, wParam, lParam, pResult);
}

// --- status bar --------------------------------------------------------------------------------

namespace {

struct StatusPane
{
    UINT nID;
    UINT nStyle;
    int cxText;
    CString text;
};
typedef std::vector<StatusPane> PaneList;
PaneList& Panes(void* p) { return *static_cast<PaneList*>(p); }

// The update of a status-bar pane.
class CStatusCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        CStatusBar* bar = static_cast<CStatusBar*>(m_pOther);
        UINT style = bar->GetPaneStyle((int)m_nIndex);
        UINT newStyle = bOn ? (style & ~SBPS_DISABLED) : (style | SBPS_DISABLED);
        if (newStyle != style)
            bar->SetPaneStyle((int)m_nIndex, newStyle);
    }
    void SetCheck(int nCheck) override
    {
        CStatusBar* bar = static_cast<CStatusBar*>(m_pOther);
        UINT style = bar->GetPaneStyle((int)m_nIndex);
        UINT newStyle = nCheck ? (style | SBPS_POPOUT) : (style & ~SBPS_POPOUT);
        if (newStyle != style)
            bar->SetPaneStyle((int)m_nIndex, newStyle);
    }
    void SetText(LPCSTR lpszText) override
    {
        CStatusBar* bar = static_cast<CStatusBar*>(m_pOther);
        if (bar->GetPaneText((int)m_nIndex) != (lpszText ? lpszText : ""))
            bar->SetPaneText((int)m_nIndex, lpszText);
    }
};

}  // namespace

CStatusBar::CStatusBar() : m_pPanes(new PaneList) {}

CStatusBar::~CStatusBar()
{
    if (m_hWnd != NULL && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
    delete &Panes(m_pPanes);
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) { return CreateEx(pParentWnd, 0, dwStyle, nID); }

BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID)
{
    DWORD ws = SplitStyle(dwStyle) | dwCtrlStyle | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    // A sizable top-level frame gets the size grip in the corner.
    if (pParentWnd != nullptr && (pParentWnd->GetStyle() & (WS_THICKFRAME | WS_CHILD)) == WS_THICKFRAME)
        ws |= SBARS_SIZEGRIP;
    if (!CWnd::CreateEx(0, STATUSCLASSNAMEA, NULL, ws, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    SetFont(CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    RegisterWithFrame(pParentWnd);
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    PaneList& panes = Panes(m_pPanes);
    panes.clear();
    CFrameWnd* frame = GetDockingFrame();
    CClientDC dc(this);
    CFont* old = dc.SelectObject(GetFont());
    for (int i = 0; i < nIDCount; ++i) {
        StatusPane pane;
        pane.nID = lpIDArray ? lpIDArray[i] : 0;
        pane.nStyle = SBPS_NORMAL;
        pane.cxText = 0;
        if (pane.nID == ID_SEPARATOR) {
            pane.nStyle = SBPS_STRETCH;
        } else {
            HINSTANCE first = frame && frame->m_hModule ? frame->m_hModule : ::GetModuleHandleA(NULL);
            if (!pane.text.LoadStringFrom(first, pane.nID))
                pane.text.Empty();
            pane.cxText = dc.GetTextExtent(pane.text).cx;
        }
        panes.push_back(pane);
    }
    dc.SelectObject(old);
    UpdateParts();
    if (frame != nullptr && !panes.empty() && panes[0].nID == ID_SEPARATOR)
        frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
    return TRUE;
}

void CStatusBar::UpdateParts()
{
    PaneList& panes = Panes(m_pPanes);
    if (m_hWnd == NULL || panes.empty())
        return;
    CRect client;
    GetClientRect(&client);
    int pad = 2 * ::GetSystemMetrics(SM_CXEDGE) + 6;
    int fixed = 0, stretches = 0;
    for (const StatusPane& p : panes) {
        if (p.nStyle & SBPS_STRETCH)
            ++stretches;
        else
            fixed += p.cxText + pad;
    }
    int grip = (GetStyle() & SBARS_SIZEGRIP) ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
    int free = client.Width() - fixed - grip;
    if (free < 0)
        free = 0;
    std::vector<int> edges;
    int x = 0;
    for (const StatusPane& p : panes) {
        x += (p.nStyle & SBPS_STRETCH) ? free / (stretches ? stretches : 1) : p.cxText + pad;
        edges.push_back(x);
    }
    edges.back() = -1;  // the last pane reaches the right edge
    SendMessage(SB_SETPARTS, edges.size(), (LPARAM)edges.data());
    for (size_t i = 0; i < panes.size(); ++i) {
        const StatusPane& p = panes[i];
        UINT flags = p.nStyle & (SBT_NOBORDERS | SBT_POPOUT | SBT_OWNERDRAW);
        SendMessage(SB_SETTEXTA, i | flags, (LPARAM)((p.nStyle & SBPS_DISABLED) ? "" : (LPCSTR)p.text));
    }
}

int CStatusBar::GetCount() const { return (int)Panes(m_pPanes).size(); }

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    PaneList& panes = Panes(m_pPanes);
    for (size_t i = 0; i < panes.size(); ++i)
        if (panes[i].nID == nIDFind)
            return (int)i;
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    PaneList& panes = Panes(m_pPanes);
    return nIndex >= 0 && nIndex < (int)panes.size() ? panes[nIndex].nID : 0;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (!SendMessage(SB_GETRECT, nIndex, (LPARAM)lpRect))
        ::SetRectEmpty(lpRect);
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    PaneList& panes = Panes(m_pPanes);
    if (nIndex < 0 || nIndex >= (int)panes.size()) {
        nID = nStyle = 0;
        cxWidth = 0;
        return;
    }
    nID = panes[nIndex].nID;
    nStyle = panes[nIndex].nStyle;
    cxWidth = panes[nIndex].cxText;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    PaneList& panes = Panes(m_pPanes);
    if (nIndex < 0 || nIndex >= (int)panes.size())
        return;
    panes[nIndex].nID = nID;
    panes[nIndex].nStyle = nStyle;
    panes[nIndex].cxText = cxWidth;
    UpdateParts();
}

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    PaneList& panes = Panes(m_pPanes);
    return nIndex >= 0 && nIndex < (int)panes.size() ? panes[nIndex].nStyle : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    PaneList& panes = Panes(m_pPanes);
    if (nIndex < 0 || nIndex >= (int)panes.size() || panes[nIndex].nStyle == nStyle)
        return;
    panes[nIndex].nStyle = nStyle;
    UpdateParts();
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    PaneList& panes = Panes(m_pPanes);
    return nIndex >= 0 && nIndex < (int)panes.size() ? panes[nIndex].text : CString();
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate)
{
    PaneList& panes = Panes(m_pPanes);
    if (nIndex < 0 || nIndex >= (int)panes.size())
        return FALSE;
    StatusPane& p = panes[nIndex];
    p.text = lpszNewText ? lpszNewText : "";
    if (m_hWnd != NULL) {
        UINT flags = p.nStyle & (SBT_NOBORDERS | SBT_POPOUT | SBT_OWNERDRAW);
        SendMessage(SB_SETTEXTA, nIndex | flags, (LPARAM)((p.nStyle & SBPS_DISABLED) ? "" : (LPCSTR)p.text));
        if (bUpdate)
            UpdateWindow();
    }
    return TRUE;
}

CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CClientDC dc(this);
    CFont* old = dc.SelectObject(GetFont());
    TEXTMETRICA tm;
    ::GetTextMetricsA(dc.m_hDC, &tm);
    dc.SelectObject(old);
    int cy = tm.tmHeight + 2 * ::GetSystemMetrics(SM_CYEDGE) + 6;
    (void)bHorz;
    return CSize(bStretch ? 32767 : 0, cy);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    CStatusCmdUI state;
    state.m_pOther = this;
    PaneList& panes = Panes(m_pPanes);
    state.m_nIndexMax = (UINT)panes.size();
    for (size_t i = 0; i < panes.size(); ++i) {
        if (panes[i].nID == ID_SEPARATOR)
            continue;
        state.m_nIndex = (UINT)i;
        state.m_nID = panes[i].nID;
        // Panes are never disabled for want of a handler: they are no commands.
        state.DoUpdate(pTarget, FALSE);
    }
}

BOOL CStatusBar::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_SIZE) {
        *pResult = Default();
        UpdateParts();
        return TRUE;
    }
    return CControlBar::OnWndMsg(message, wParam, lParam, pResult);
}

// --- rebar -------------------------------------------------------------------------------------

CReBar::CReBar() {}

BOOL CReBar::Create(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID)
{
    DWORD ws = SplitStyle(dwStyle) | dwCtrlStyle | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    if (!CWnd::CreateEx(0, REBARCLASSNAMEA, NULL, ws, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    REBARINFO info = {sizeof info, 0, NULL};
    SendMessage(RB_SETBARINFO, 0, (LPARAM)&info);
    RegisterWithFrame(pParentWnd);
    return TRUE;
}

BOOL CReBar::AddBand(CWnd* pBar, REBARBANDINFOA& rbbi)
{
    if (pBar == nullptr || pBar->m_hWnd == NULL)
        return FALSE;
    pBar->SetParent(this);
    CSize size;
    if (CControlBar* bar = DYNAMIC_DOWNCAST(CControlBar, pBar)) {
        size = bar->CalcFixedLayout(FALSE, TRUE);
    } else {
        CRect r;
        pBar->GetWindowRect(&r);
        size = r.Size();
    }
    rbbi.fMask |= RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE | RBBIM_ID | RBBIM_STYLE;
    rbbi.hwndChild = pBar->m_hWnd;
    rbbi.cxMinChild = (UINT)size.cx;
    rbbi.cyMinChild = (UINT)size.cy;
    rbbi.cx = (UINT)size.cx;
    rbbi.wID = (UINT)pBar->GetDlgCtrlID();
    if (!SendMessage(RB_INSERTBANDA, (WPARAM)-1, (LPARAM)&rbbi))
        return FALSE;
    pBar->ShowWindow(SW_SHOWNOACTIVATE);
    if (CFrameWnd* frame = GetDockingFrame())
        frame->RecalcLayout();
    return TRUE;
}

BOOL CReBar::AddBar(CWnd* pBar, LPCSTR pszText, CBitmap* pbmp, DWORD dwStyle)
{
    REBARBANDINFOA rbbi = {};
    rbbi.cbSize = sizeof rbbi;
    rbbi.fStyle = dwStyle;
    if (pszText != NULL) {
        rbbi.fMask |= RBBIM_TEXT;
        rbbi.lpText = const_cast<LPSTR>(pszText);
    }
    if (pbmp != nullptr) {
        rbbi.fMask |= RBBIM_BACKGROUND;
        rbbi.hbmBack = (HBITMAP)pbmp->m_hObject;
    }
    return AddBand(pBar, rbbi);
}

BOOL CReBar::AddBar(CWnd* pBar, COLORREF clrFore, COLORREF clrBack, LPCSTR pszText, DWORD dwStyle)
{
    REBARBANDINFOA rbbi = {};
    rbbi.cbSize = sizeof rbbi;
    rbbi.fStyle = dwStyle;
    rbbi.fMask = RBBIM_COLORS;
    rbbi.clrFore = clrFore;
    rbbi.clrBack = clrBack;
    if (pszText != NULL) {
        rbbi.fMask |= RBBIM_TEXT;
        rbbi.lpText = const_cast<LPSTR>(pszText);
    }
    return AddBand(pBar, rbbi);
}

CSize CReBar::CalcFixedLayout(BOOL bStretch, BOOL)
{
    int cy = (int)SendMessage(RB_GETBARHEIGHT);
    return CSize(bStretch ? 32767 : 0, cy);
}

BOOL CReBar::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Bands that wrap or unwrap change the rebar's height: the frame lays out again.
    if (message == WM_NOTIFY && ((NMHDR*)lParam)->code == RBN_HEIGHTCHANGE) {
        if (CFrameWnd* frame = GetDockingFrame())
            frame->RecalcLayout();
    }
    return CControlBar::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CReBar::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return CControlBar::OnWndMsg(message, wParam, lParam, pResult);
}

// --- dialog bar --------------------------------------------------------------------------------

static INT_PTR CALLBACK DialogBarProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

CDialogBar::CDialogBar() : m_sizeDefault(0, 0) {}

CDialogBar::~CDialogBar()
{
    if (m_hWnd != NULL && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
}

BOOL CDialogBar::CreateFrom(HINSTANCE hInst, CWnd* pParentWnd, LPCSTR lpszTemplateName, UINT nStyle, UINT nID)
{
    HRSRC res = ::FindResourceA(hInst, lpszTemplateName, (LPCSTR)RT_DIALOG);
    HGLOBAL h = res ? ::LoadResource(hInst, res) : NULL;
    LPCDLGTEMPLATEA tpl = h ? (LPCDLGTEMPLATEA)::LockResource(h) : NULL;
    if (tpl == NULL || pParentWnd == nullptr)
        return FALSE;
    m_dwStyle = nStyle & CBRS_ALL;
    HWND hWnd = AfxCreateBoundDialog(this, hInst, tpl, pParentWnd->m_hWnd, DialogBarProc);
    if (hWnd == NULL || m_hWnd != hWnd)
        return FALSE;
    SetDlgCtrlID((int)nID);
    CRect r;
    GetWindowRect(&r);
    m_sizeDefault = r.Size();
    if (nStyle & WS_VISIBLE)
        ShowWindow(SW_SHOWNOACTIVATE);
    RegisterWithFrame(pParentWnd);
    return TRUE;
}

CSize CDialogBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    if (!bStretch)
        return m_sizeDefault;
    return bHorz ? CSize(32767, m_sizeDefault.cy) : CSize(m_sizeDefault.cx, 32767);
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CCmdUI state;
    for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) {
        UINT id = (UINT)::GetDlgCtrlID(h);
        if (id == 0 || id == 0xFFFF)
            continue;
        state.m_pOther = FromHandle(h);
        state.m_nID = id;
        state.DoUpdate(pTarget, FALSE);
        // Only push buttons are commands: one that nobody handles is disabled.
        if (bDisableIfNoHndler && !state.m_bEnableChanged &&
            (::SendMessageA(h, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
            AFX_CMDHANDLERINFO info = {nullptr};
            state.Enable(pTarget->OnCmdMsg(id, CN_COMMAND, &state, &info));
        }
    }
}

BOOL CDialogBar::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_INITDIALOG) {
        UpdateData(FALSE);
        *pResult = TRUE;
        return TRUE;
    }
    return CControlBar::OnWndMsg(message, wParam, lParam, pResult);
}
