#include "PTabCtrl.h"

#include <uxtheme.h>
#include <vssym32.h>

namespace {

// The theme functions, looked up once: the program also runs where the theme library is
// missing, and then draws plain tabs.
struct ThemeApi
{
    typedef HTHEME(WINAPI* OpenFn)(HWND, LPCWSTR);
    typedef HRESULT(WINAPI* CloseFn)(HTHEME);
    typedef HRESULT(WINAPI* BackgroundFn)(HTHEME, HDC, int, int, const RECT*, const RECT*);
    typedef HRESULT(WINAPI* TextFn)(HTHEME, HDC, int, int, LPCWSTR, int, DWORD, DWORD, const RECT*);
    typedef BOOL(WINAPI* BoolFn)();
    typedef HRESULT(WINAPI* TextureFn)(HWND, DWORD);

    OpenFn open = NULL;
    CloseFn close = NULL;
    BackgroundFn background = NULL;
    TextFn text = NULL;
    BoolFn isAppThemed = NULL;
    BoolFn isThemeActive = NULL;
    TextureFn dialogTexture = NULL;

    ThemeApi()
    {
        HMODULE module = LoadLibraryA("uxtheme.dll");
        if (!module)
            return;
        open = (OpenFn)(void*)GetProcAddress(module, "OpenThemeData");
        close = (CloseFn)(void*)GetProcAddress(module, "CloseThemeData");
        background = (BackgroundFn)(void*)GetProcAddress(module, "DrawThemeBackground");
        text = (TextFn)(void*)GetProcAddress(module, "DrawThemeText");
        isAppThemed = (BoolFn)(void*)GetProcAddress(module, "IsAppThemed");
        isThemeActive = (BoolFn)(void*)GetProcAddress(module, "IsThemeActive");
        dialogTexture = (TextureFn)(void*)GetProcAddress(module, "EnableThemeDialogTexture");
    }
    bool AppThemed() const { return isAppThemed && isAppThemed(); }
    bool StyleActive() const
    {
        return open && close && background && text && AppThemed() && isThemeActive && isThemeActive();
    }
};

const ThemeApi& Theme()
{
    static ThemeApi api;
    return api;
}

}  // namespace

BOOL HasTabStopChild(HWND page)
{
    for (HWND child = ::GetWindow(page, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (::GetWindowLongA(child, GWL_STYLE) & WS_TABSTOP)
            return TRUE;
    return FALSE;
}

// ---- CPTabControlItem ---------------------------------------------------------------------

CPTabControlItem::CPTabControlItem(const char* text, int image, int userValue)
    : m_strText(text ? text : ""), m_nImage(image), m_nIndex(-1), m_nUserValue(userValue), m_pPage(NULL),
      m_bMove(FALSE), m_bSize(FALSE), m_bOwnsPage(FALSE), m_bDisabled(FALSE)
{
}

// ---- CPTabCtrl ------------------------------------------------------------------------------

CPTabCtrl::CPTabCtrl(BOOL ownerDraw) : m_bOwnerDraw(ownerDraw), m_bMouseTracking(FALSE), m_nHotItem(-1), m_nCurrentPage(0),
      m_nRefusedTab(-1)
{
}

CPTabCtrl::~CPTabCtrl() {}

BEGIN_MESSAGE_MAP(CPTabCtrl, CTabCtrl)
    ON_WM_SIZE()
    ON_NOTIFY_REFLECT_EX(TCN_SELCHANGE, OnSelchange)
    ON_NOTIFY_REFLECT_EX(TCN_SELCHANGING, OnSelchanging)
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void CPTabCtrl::PreSubclassWindow()
{
    ModifyStyle(0, WS_TABSTOP | (m_bOwnerDraw ? TCS_OWNERDRAWFIXED : 0));
    CTabCtrl::PreSubclassWindow();
}

int CPTabCtrl::AddPage(int index, const char* text, CWnd* page, int image, int userValue)
{
    CPTabControlItem* item = new CPTabControlItem(text, image, userValue);
    TCITEMA tc;
    memset(&tc, 0, sizeof(tc));
    tc.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM;
    tc.pszText = const_cast<char*>((const char*)item->m_strText);
    tc.iImage = image;
    tc.lParam = (LPARAM)item;
    int inserted = (int)InsertItem(index, &tc);
    if (inserted < 0) {
        delete item;
        return -1;
    }
    item->m_nIndex = inserted;
    SetWindow(inserted, page, TRUE, TRUE, FALSE);
    return inserted;
}

CPTabControlItem* CPTabCtrl::GetRealUserData(int index)
{
    if (!m_hWnd || index < 0)
        return NULL;
    TCITEMA tc;
    memset(&tc, 0, sizeof(tc));
    tc.mask = TCIF_PARAM;
    if (!GetItem(index, &tc))
        return NULL;
    CPTabControlItem* item = (CPTabControlItem*)tc.lParam;
    if (item)
        item->m_nIndex = index;
    return item;
}

BOOL CPTabCtrl::SetWindow(int index, CWnd* page, BOOL move, BOOL size, BOOL ownsPage)
{
    CPTabControlItem* item = GetRealUserData(index);
    if (!item)
        return TRUE;
    item->m_pPage = page;
    item->m_bMove = move;
    item->m_bSize = size;
    item->m_bOwnsPage = ownsPage;
    if (!page || !page->m_hWnd || !(move || size))
        return TRUE;
    BOOL placed = PlacePage(item);
    if (index == GetCurSel()) {
        page->ShowWindow(SW_SHOW);
        FocusPage(page);
    } else {
        page->ShowWindow(SW_HIDE);
    }
    return placed;
}

CWnd* CPTabCtrl::GetWindow(int index)
{
    CPTabControlItem* item = GetRealUserData(index);
    return item ? item->m_pPage : NULL;
}

CWnd* CPTabCtrl::GetCurrentWindow() { return GetWindow(GetCurSel()); }

CWnd* CPTabCtrl::FindPage(int templateId)
{
    int count = m_hWnd ? GetItemCount() : 0;
    for (int i = 0; i < count; i++) {
        CPDialog* dialog = dynamic_cast<CPDialog*>(GetWindow(i));
        if (dialog && (int)dialog->GetTemplateId() == templateId)
            return dialog;
    }
    return NULL;
}

BOOL CPTabCtrl::IsTabDisabled(int index)
{
    CPTabControlItem* item = GetRealUserData(index);
    return item && item->m_bDisabled;
}

void CPTabCtrl::SetTabDisabled(int index, BOOL disabled)
{
    CPTabControlItem* item = GetRealUserData(index);
    if (item) {
        item->m_bDisabled = disabled;
        InvalidateTab(index);
    }
}

int CPTabCtrl::GetNextPage(int direction)
{
    int count = GetItemCount();
    int tab = GetCurSel();
    for (int step = 0; step < count; step++) {
        if (direction > 0)
            tab = tab >= count - 1 ? m_nCurrentPage : tab + 1;
        else
            tab = tab <= 0 ? m_nCurrentPage : tab - 1;
        CPTabControlItem* item = GetRealUserData(tab);
        if (item && !item->m_bDisabled)
            return tab;
    }
    return -1;
}

BOOL CPTabCtrl::PlacePage(CPTabControlItem* item)
{
    CWnd* parent = GetParent();
    if (!item || !item->m_pPage || !item->m_pPage->m_hWnd || !parent)
        return FALSE;
    CRect r;
    GetWindowRect(&r);
    AdjustRect(FALSE, &r);
    parent->ScreenToClient(&r);
    r.left -= GetSystemMetrics(SM_CYDLGFRAME);
    UINT flags = SWP_NOACTIVATE | (item->m_bSize ? 0 : SWP_NOSIZE);
    return item->m_pPage->SetWindowPos(this, r.left, r.top, r.Width(), r.Height(), flags);
}

void CPTabCtrl::FocusPage(CWnd* page)
{
    if (::GetFocus() != m_hWnd && page && page->m_hWnd && HasTabStopChild(page->m_hWnd))
        page->SetFocus();
    else
        SetFocus();
}

void CPTabCtrl::InvalidateTab(int index)
{
    CRect r;
    if (index >= 0 && GetItemRect(index, &r)) {
        InvalidateRect(&r, TRUE);
        UpdateWindow();
    }
}

BOOL CPTabCtrl::OnSelchanging(NMHDR*, LRESULT* pResult)
{
    *pResult = FALSE;
    m_nCurrentPage = GetCurSel();
    CPTabControlItem* item = GetRealUserData(m_nCurrentPage);
    CPDialog* page = item ? dynamic_cast<CPDialog*>(item->m_pPage) : NULL;
    if (!page || !page->m_hWnd)
        return FALSE;
    // The page being left keeps its tab while its values are refused (its failing control
    // has the focus); otherwise the values are stored before another page is shown.
    if (!page->CheckData(FALSE)) {
        m_nRefusedTab = m_nCurrentPage;
        *pResult = TRUE;
        return TRUE;
    }
    page->TransferData(1);
    return FALSE;
}

BOOL CPTabCtrl::OnSelchange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    int newTab = GetCurSel();
    int oldTab = m_nCurrentPage;
    CPTabControlItem* item = GetRealUserData(newTab);
    if (item && item->m_bDisabled) {
        if (oldTab < newTab)
            newTab = GetNextPage(1);
        else if (newTab < oldTab)
            newTab = GetNextPage(-1);
        if (newTab < 0) {
            SetCurSel(oldTab);
            *pResult = 1;
            return TRUE;
        }
        SetCurSel(newTab);
    }
    CPTabControlItem* oldItem = GetRealUserData(oldTab);
    if (oldItem && oldItem->m_pPage && oldItem->m_pPage->m_hWnd)
        oldItem->m_pPage->ShowWindow(SW_HIDE);
    CPTabControlItem* newItem = GetRealUserData(newTab);
    if (newItem && newItem->m_pPage && newItem->m_pPage->m_hWnd && (newItem->m_bMove || newItem->m_bSize)) {
        PlacePage(newItem);
        FocusPage(newItem->m_pPage);
        CPDialog* page = dynamic_cast<CPDialog*>(newItem->m_pPage);
        if (page)
            page->UpdateContents();
        newItem->m_pPage->ShowWindow(SW_SHOW);
    }
    m_nCurrentPage = GetCurSel();
    return FALSE;
}

void CPTabCtrl::OnLButtonDown(UINT, CPoint point)
{
    TCHITTESTINFO hit;
    hit.pt = point;
    hit.flags = 0;
    int tab = HitTest(&hit);
    if (tab >= 0 && IsTabDisabled(tab))
        return;  // a disabled tab takes no click at all
    Default();
}

void CPTabCtrl::OnKeyDown(UINT, UINT, UINT)
{
    // Some versions of the control's own key handling select the next tab even when the
    // change was refused; the page that refused keeps its tab.
    m_nRefusedTab = -1;
    Default();
    if (m_nRefusedTab >= 0 && GetCurSel() != m_nRefusedTab)
        SetCurSel(m_nRefusedTab);
    m_nRefusedTab = -1;
}

void CPTabCtrl::OnSize(UINT, int, int)
{
    Default();
    CPTabControlItem* item = GetRealUserData(GetCurSel());
    if (item && item->m_pPage && (item->m_bMove || item->m_bSize))
        PlacePage(item);
    Invalidate(TRUE);
}

void CPTabCtrl::OnDestroy()
{
    DeleteAllItems();
    CTabCtrl::OnDestroy();
}

BOOL CPTabCtrl::DeleteAllItems()
{
    if (!m_hWnd)
        return FALSE;
    CWnd* parent = GetParent();
    int count = GetItemCount();
    for (int i = 0; i < count; i++) {
        CPTabControlItem* item = GetRealUserData(i);
        if (!item)
            continue;
        if (item->m_pPage && item->m_bOwnsPage)
            delete item->m_pPage;
        else if (item->m_pPage && item->m_pPage->m_hWnd && ::GetParent(item->m_pPage->m_hWnd) == m_hWnd)
            item->m_pPage->SetParent(parent);
        // The tab keeps no pointer to a record that is gone.
        TCITEMA tc;
        memset(&tc, 0, sizeof(tc));
        tc.mask = TCIF_PARAM;
        SetItem(i, &tc);
        delete item;
    }
    BOOL result = (BOOL)SendMessage(TCM_DELETEALLITEMS);
    m_nHotItem = -1;
    return result;
}

BOOL CPTabCtrl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_MOUSEMOVE) {
        TCHITTESTINFO hit;
        hit.pt.x = (short)LOWORD(lParam);
        hit.pt.y = (short)HIWORD(lParam);
        hit.flags = TCHT_ONITEM;
        int tab = HitTest(&hit);
        if (tab != m_nHotItem) {
            int old = m_nHotItem;
            m_nHotItem = -1;
            InvalidateTab(old);
            if (tab >= 0) {
                m_nHotItem = tab;
                InvalidateTab(tab);
            }
        }
        if (!m_bMouseTracking) {
            TRACKMOUSEEVENT tme;
            tme.cbSize = sizeof(tme);
            tme.dwFlags = TME_LEAVE;
            tme.hwndTrack = m_hWnd;
            tme.dwHoverTime = 0;
            m_bMouseTracking = ::TrackMouseEvent(&tme);
        }
    } else if (message == WM_MOUSELEAVE) {
        if (m_nHotItem >= 0) {
            int old = m_nHotItem;
            m_nHotItem = -1;
            InvalidateTab(old);
        }
        m_bMouseTracking = FALSE;
    }
    return CTabCtrl::OnWndMsg(message, wParam, lParam, pResult);
}

BOOL CPTabCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_DRAWITEM) {
        DrawItem((LPDRAWITEMSTRUCT)lParam);
        if (pResult)
            *pResult = TRUE;
        return TRUE;
    }
    return CTabCtrl::OnChildNotify(message, wParam, lParam, pResult);
}

void CPTabCtrl::DrawItem(LPDRAWITEMSTRUCT dis)
{
    if ((int)dis->itemID < 0)
        return;
    int index = (int)dis->itemID;
    HDC dc = dis->hDC;
    int saved = SaveDC(dc);
    char caption[100] = "";
    TCITEMA tc;
    memset(&tc, 0, sizeof(tc));
    tc.mask = TCIF_TEXT;
    tc.pszText = caption;
    tc.cchTextMax = sizeof(caption);
    GetItem(index, &tc);
    CPTabControlItem* item = GetRealUserData(index);

    enum { Normal, Focused, Hot, Selected, Disabled } state = Normal;
    if (dis->itemState & ODS_FOCUS)
        state = Focused;
    if (index == m_nHotItem)
        state = Hot;
    if (index == GetCurSel())
        state = Selected;
    if (item && item->m_bDisabled)
        state = Disabled;

    RECT r = dis->rcItem;
    const ThemeApi& theme = Theme();
    HTHEME data = theme.StyleActive() ? theme.open(m_hWnd, L"Tab") : NULL;
    if (data) {
        if (state != Selected) {
            r.left -= 1;
            r.right += 1;
            r.bottom += 2;
        }
        static const int themeStates[] = {TIS_NORMAL, TIS_FOCUSED, TIS_HOT, TIS_SELECTED, TIS_DISABLED};
        theme.background(data, dc, TABP_TABITEM, themeStates[state], &r, NULL);
        if (state != Selected)
            r.top += 3;
        WCHAR wide[100];
        int length = MultiByteToWideChar(CP_ACP, 0, caption, -1, wide, 100);
        if (length > 0)
            // Not every style gives the disabled state a text colour of its own; grey it anyway.
            theme.text(data, dc, TABP_TABITEM, themeStates[state], wide, length - 1,
                       DT_SINGLELINE | DT_VCENTER | DT_CENTER, state == Disabled ? DTT_GRAYED : 0, &r);
        theme.close(data);
    } else {
        SetBkMode(dc, TRANSPARENT);
        RECT fill = r;
        fill.left += GetSystemMetrics(SM_CXEDGE);
        fill.right -= GetSystemMetrics(SM_CXEDGE);
        fill.top += GetSystemMetrics(SM_CYEDGE);
        if (state == Selected) {
            fill.left += 1;
            fill.right -= 1;
            fill.bottom -= 3;
            FillRect(dc, &fill, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
        } else {
            FillRect(dc, &fill, GetSysColorBrush(COLOR_BTNFACE));
        }
        RECT text = r;
        text.top += GetSystemMetrics(SM_CYEDGE) + (state == Selected ? 2 : 0);
        COLORREF previous = SetTextColor(dc, GetSysColor(state == Disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
        DrawTextA(dc, caption, -1, &text, DT_CENTER);
        SetTextColor(dc, previous);
    }
    RestoreDC(dc, saved);
}

// ---- CPTabCtrlPage --------------------------------------------------------------------------

CPTabCtrlPage::CPTabCtrlPage(UINT templateId, CWnd* parent, BOOL themedBackground)
    : CPDialog(templateId, parent), m_bThemedBackground(themedBackground), m_bValidateOnFocus(FALSE)
{
}

BEGIN_MESSAGE_MAP(CPTabCtrlPage, CPDialog)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

BOOL CPTabCtrlPage::OnInitDialog()
{
    CPDialog::OnInitDialog();
    const ThemeApi& theme = Theme();
    if (m_bThemedBackground && theme.AppThemed() && theme.dialogTexture)
        theme.dialogTexture(m_hWnd, ETDT_ENABLETAB);
    return TRUE;
}

BOOL CPTabCtrlPage::PreCreateWindow(CREATESTRUCTA& cs)
{
    cs.style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    return CPDialog::PreCreateWindow(cs);
}

void CPTabCtrlPage::OnSetFocus(CWnd*)
{
    if (m_bValidateOnFocus) {
        m_bValidateOnFocus = FALSE;
        CheckData(TRUE);
        return;
    }
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (::GetWindowLongA(child, GWL_STYLE) & WS_TABSTOP) {
            ::SetFocus(child);
            return;
        }
    }
}
