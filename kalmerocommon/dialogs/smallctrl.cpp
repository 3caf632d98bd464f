// Small controls: the owner-drawn static class, the colour button, the multi-column combo box
// and the web link.
#include "smallctrl.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <shellapi.h>
#include <uxtheme.h>

#include "afxseams.h"
#include "str.h"

// ---- CODStatic ----------------------------------------------------------------------------------

namespace {

void RegisterFailure(const char* text)
{
    AfxShowMessageBox(NULL, text, NULL, MB_OK);
}

}  // namespace

BOOL CODStatic::RegisterClass(HINSTANCE instance)
{
    char text[MAX_PATH + 200];
    // The class is global to the process and belongs to the program: a library that
    // registered it would take it away with it when unloaded.
    if (instance != ::GetModuleHandleA(NULL)) {
        char name[MAX_PATH];
        if (instance == NULL || ::GetModuleFileNameA(instance, name, sizeof name) == 0)
            StrCpyN(name, "NEZNAME", sizeof name);
        snprintf(text, sizeof text,
                 "CODStatic::RegisterClass() selhalo, tridu CODSTATIC_CLASSNAME je nove treba registrovat pouze z EXE. "
                 "Nevolate registraci z DLL?\n\nDLL: %s",
                 name);
        RegisterFailure(text);
        return 0;
    }
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    if (::GetClassInfoExA(instance, CODSTATIC_CLASSNAME, &wc)) {
        RegisterFailure("CODStatic::RegisterClass() selhalo, trida CODSTATIC_CLASSNAME je jiz registrovana! "
                        "Registraci je nove treba volat pouze jednou a to z EXE.");
        return 0;
    }
    memset(&wc, 0, sizeof wc);
    wc.cbSize = sizeof wc;
    if (!::GetClassInfoExA(NULL, "Static", &wc)) {
        snprintf(text, sizeof text, "CODStatic::RegisterClass() selhalo (2). LastError = %d", (int)::GetLastError());
        RegisterFailure(text);
        return 0;
    }
    wc.lpszClassName = CODSTATIC_CLASSNAME;
    wc.hInstance = instance;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 4;
    wc.lpfnWndProc = CODStatic::WindowProc;
    wc.style |= CS_GLOBALCLASS;
    if (!::RegisterClassExA(&wc)) {
        snprintf(text, sizeof text, "CODStatic::RegisterClass() selhalo. LastError = %d", (int)::GetLastError());
        RegisterFailure(text);
        return 0;
    }
    return 1;
}

LRESULT CALLBACK CODStatic::WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETTEXT: {
        LRESULT result = ::DefWindowProcA(hWnd, message, wParam, lParam);
        if (result) {
            // The parent draws the new text at once.
            ::InvalidateRect(hWnd, NULL, TRUE);
            ::UpdateWindow(hWnd);
        }
        return result;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = ::BeginPaint(hWnd, &ps);
        RECT client;
        ::GetClientRect(hWnd, &client);
        ::IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_STATIC;
        dis.CtlID = (UINT)(UINT_PTR)::GetMenu(hWnd);  // a child window's menu is its identifier
        dis.itemID = 0;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = ::IsWindowEnabled(hWnd) ? 0 : ODS_DISABLED;
        dis.hwndItem = hWnd;
        dis.hDC = dc;
        dis.rcItem = client;
        dis.itemData = 0;
        ::SendMessageA(::GetParent(hWnd), WM_DRAWITEM, (WPARAM)dis.CtlID, (LPARAM)&dis);
        ::EndPaint(hWnd, &ps);
        return 0;
    }
    case WM_SETFONT:
        ::SetWindowLongA(hWnd, 0, (LONG)(LONG_PTR)wParam);
        return 0;
    case WM_GETFONT:
        return (LRESULT)::GetWindowLongA(hWnd, 0);
    default:
        return ::DefWindowProcA(hWnd, message, wParam, lParam);
    }
}

// ---- CPBmpButton -------------------------------------------------------------------------------

CPBmpButton::CPBmpButton() : m_Colour(RGB(255, 255, 128)) { ::SetRectEmpty(&m_rcSwatch); }

CPBmpButton::~CPBmpButton() {}

void CPBmpButton::CreateColorBitmap(COLORREF colour)
{
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    m_rcSwatch = client;
    m_rcSwatch.right -= 8;
    m_rcSwatch.bottom -= 8;
    HDC dc = ::GetDC(m_hWnd);
    m_Bitmap.DeleteObject();
    m_Bitmap.Attach(::CreateCompatibleBitmap(dc, m_rcSwatch.right - m_rcSwatch.left, m_rcSwatch.bottom - m_rcSwatch.top));
    ::ReleaseDC(m_hWnd, dc);
    SetColor(colour);
}

void CPBmpButton::SetColor(COLORREF colour)
{
    HDC dc = ::GetDC(m_hWnd);
    HDC mem = ::CreateCompatibleDC(dc);
    HGDIOBJ old = ::SelectObject(mem, (HBITMAP)m_Bitmap);
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(mem, &m_rcSwatch, brush);
    ::DeleteObject(brush);
    ::SelectObject(mem, old);
    ::DeleteDC(mem);
    ::ReleaseDC(m_hWnd, dc);
    SendMessage(BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)(HBITMAP)m_Bitmap);
    m_Colour = colour;
}

// ---- CMultiColumnCombo -------------------------------------------------------------------------

namespace {

const int MaxColumnText = 1023;

// Column `index` of a tab-separated text (cut to 1023 characters); FALSE when there is none.
BOOL GetColumn(const char* text, int index, char* column)
{
    const char* p = text;
    for (int k = 0; k < index; ++k) {
        p = strchr(p, '\t');
        if (p == NULL)
            return FALSE;
        ++p;
    }
    const char* end = strchr(p, '\t');
    int n = end ? (int)(end - p) : (int)strlen(p);
    if (n > MaxColumnText)
        n = MaxColumnText;
    memcpy(column, p, n);
    column[n] = '\0';
    return TRUE;
}

}  // namespace

CMultiColumnCombo::CMultiColumnCombo()
    : m_pGdiSet(nullptr), m_bTall(FALSE), m_nEditColumn(0), m_nColumnCount(0), m_pColumnWidths(nullptr)
{
}

CMultiColumnCombo::~CMultiColumnCombo() { free(m_pColumnWidths); }

BOOL CMultiColumnCombo::SubclassDlgItem(UINT id, CWnd* parent, CGdiSet* set, BOOL tall)
{
    m_pGdiSet = set;
    if (!CWnd::SubclassDlgItem(id, parent))
        return FALSE;
    const int height = (set ? set->m_nTextHeight : 0) + (tall ? 5 : 2);
    SetItemHeight(-1, height);
    SetItemHeight(0, height);
    m_bTall = tall;
    return TRUE;
}

int CMultiColumnCombo::GetColumnWidth(int column) const
{
    return column >= 0 && column < m_nColumnCount ? m_pColumnWidths[column] : 0;
}

int CMultiColumnCombo::MeasureColumns(const char* text)
{
    HDC dc = ::GetWindowDC(m_hWnd);
    const CFlexWriteAttrs* attrs = m_pGdiSet ? &m_pGdiSet->m_FlexWriteAttrs : nullptr;
    static char column[MaxColumnText + 1];
    int sum = 0;
    for (int k = 0; GetColumn(text, k, column); ++k) {
        if (k == m_nColumnCount) {
            int* grown = (int*)realloc(m_pColumnWidths, (m_nColumnCount + 1) * sizeof(int));
            if (grown == NULL)
                break;
            m_pColumnWidths = grown;
            m_pColumnWidths[m_nColumnCount++] = 0;
        }
        const int measured = GetFlexTextWidth(dc, column, attrs) + 20;
        if (measured > m_pColumnWidths[k])
            m_pColumnWidths[k] = measured;
        sum += m_pColumnWidths[k];
    }
    ::ReleaseDC(m_hWnd, dc);
    return sum;
}

int CMultiColumnCombo::AddString(const char* text)
{
    const int width = MeasureColumns(text ? text : "");
    if (GetDroppedWidth() < width + 4)
        SetDroppedWidth(width + 4);
    return CComboBox::AddString(text);
}

int CMultiColumnCombo::InsertString(int index, const char* text)
{
    const int width = MeasureColumns(text ? text : "");
    if (GetDroppedWidth() < width + 4)
        SetDroppedWidth(width + 4);
    return CComboBox::InsertString(index, text);
}

void CMultiColumnCombo::ResetContent()
{
    free(m_pColumnWidths);
    m_pColumnWidths = nullptr;
    m_nColumnCount = 0;
    m_nEditColumn = 0;
    SetDroppedWidth(0);
    CComboBox::ResetContent();
}

int CMultiColumnCombo::SetEditColumn(int column)
{
    m_nEditColumn = column;
    ::InvalidateRect(m_hWnd, NULL, TRUE);
    ::UpdateWindow(m_hWnd);
    return column;
}

void CMultiColumnCombo::DrawItem(LPDRAWITEMSTRUCT item)
{
    if (m_pGdiSet == nullptr)
        return;
    CFlexWriteAttrs* attrs = &m_pGdiSet->m_FlexWriteAttrs;
    HDC dc = item->hDC;
    CString text;
    if ((int)item->itemID != -1)
        GetLBText((int)item->itemID, text);

    const COLORREF oldText = ::GetTextColor(dc), oldBk = ::GetBkColor(dc), oldColour1 = attrs->colour1;
    const BOOL selectionField = (item->itemState & ODS_COMBOBOXEDIT) != 0;
    const BOOL disabled = (item->itemState & ODS_DISABLED) != 0;
    if (selectionField && ::IsThemeActive() && ::IsAppThemed()) {
        if (disabled)
            attrs->colour1 = ::GetSysColor(COLOR_GRAYTEXT);
    } else if (disabled) {
        attrs->colour1 = ::GetSysColor(COLOR_GRAYTEXT);
        ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
        ::SetBkColor(dc, ::GetSysColor(COLOR_INACTIVEBORDER));
    } else if (item->itemState & ODS_SELECTED) {
        attrs->colour1 = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
        ::SetTextColor(dc, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
        ::SetBkColor(dc, ::GetSysColor(COLOR_HIGHLIGHT));
    } else {
        attrs->colour1 = ::GetSysColor(COLOR_WINDOWTEXT);
        ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
        ::SetBkColor(dc, ::GetSysColor(COLOR_WINDOW));
    }
    ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &item->rcItem, NULL, 0, NULL);
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);

    int x = item->rcItem.left + (selectionField ? 1 : 2);
    const int y = item->rcItem.top + (m_bTall ? 2 : 0);
    static char column[MaxColumnText + 1];
    for (int k = 0; GetColumn(text, k, column); ++k) {
        if (selectionField) {
            if (k == m_nEditColumn) {
                DrawFlexText(dc, x, y, column, attrs);
                break;
            }
            continue;
        }
        DrawFlexText(dc, x, y, column, attrs);
        x += k < m_nColumnCount ? m_pColumnWidths[k] : GetFlexTextWidth(dc, column, attrs);
    }

    attrs->colour1 = oldColour1;
    ::SetTextColor(dc, oldText);
    ::SetBkColor(dc, oldBk);
    ::SetBkMode(dc, oldMode);
}

// ---- CWebLinkCtrl ------------------------------------------------------------------------------

namespace {

void ShellOpen(HWND owner, const char* target)
{
    ::ShellExecuteA(owner, "open", target, NULL, NULL, SW_SHOWNORMAL);
}

CWebLinkCtrl::OpenHandler g_openHandler = ShellOpen;

}  // namespace

CWebLinkCtrl::OpenHandler CWebLinkCtrl::SetOpenHandler(OpenHandler handler)
{
    OpenHandler previous = g_openHandler;
    g_openHandler = handler ? handler : ShellOpen;
    return previous;
}

BEGIN_MESSAGE_MAP(CWebLinkCtrl, CStatic)
    AFX_MOUSE_MSG(WM_LBUTTONDOWN, OnClick)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_SETCURSOR()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CWebLinkCtrl::CWebLinkCtrl()
    : m_bHover(FALSE), m_hCursor(::LoadCursorA(NULL, IDC_HAND)), m_nCommand(0)
{
}

BOOL CWebLinkCtrl::SubclassDlgItem(UINT id, CWnd* parent)
{
    if (!CWnd::SubclassDlgItem(id, parent))
        return FALSE;
    ModifyStyle(0, SS_NOTIFY);
    return TRUE;
}

void CWebLinkCtrl::OnClick(UINT, CPoint)
{
    if (!m_strTarget.IsEmpty())
        g_openHandler(m_hWnd, m_strTarget);
    if (m_nCommand != 0)
        ::PostMessageA(::GetParent(m_hWnd), WM_COMMAND, m_nCommand, 0);
    if (m_strTarget.IsEmpty() && m_nCommand == 0) {
        char text[260];
        ::GetWindowTextA(m_hWnd, text, sizeof text);
        g_openHandler(m_hWnd, text);
    }
    Default();
}

void CWebLinkCtrl::OnMouseMove(UINT, CPoint)
{
    if (!m_bHover) {
        m_bHover = TRUE;
        Invalidate();
        TRACKMOUSEEVENT tme = {};
        tme.cbSize = sizeof tme;
        tme.dwFlags = TME_LEAVE;
        tme.hwndTrack = m_hWnd;
        ::TrackMouseEvent(&tme);
    }
    Default();
}

void CWebLinkCtrl::OnMouseLeave()
{
    m_bHover = FALSE;
    Invalidate();
    Default();
}

BOOL CWebLinkCtrl::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(m_hCursor);
    return TRUE;
}

void CWebLinkCtrl::OnPaint()
{
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
    LOGFONTA lf = {};
    HFONT base = (HFONT)SendMessage(WM_GETFONT);
    ::GetObjectA(base ? (HGDIOBJ)base : ::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    lf.lfUnderline = TRUE;
    HFONT underlined = ::CreateFontIndirectA(&lf);
    HGDIOBJ oldFont = ::SelectObject(dc, underlined);
    const COLORREF oldColour = ::SetTextColor(dc, RGB(0, 0, 255));
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    char text[260];
    ::GetWindowTextA(m_hWnd, text, sizeof text);
    ::DrawTextA(dc, text, -1, &client, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);
    ::SetBkMode(dc, oldMode);
    ::SetTextColor(dc, oldColour);
    ::SelectObject(dc, oldFont);
    ::DeleteObject(underlined);
    ::EndPaint(m_hWnd, &ps);
}

void PrekresliPolozku(CWnd* okno, int idPolozky)
{
    if (okno == nullptr || okno->m_hWnd == NULL)
        return;
    HWND polozka = ::GetDlgItem(okno->m_hWnd, idPolozky);
    if (polozka == NULL)
        return;
    ::InvalidateRect(polozka, nullptr, TRUE);
    ::UpdateWindow(polozka);
}
