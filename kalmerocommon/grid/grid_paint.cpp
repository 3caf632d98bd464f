// CGrid as a window: creation and destruction of its painting resources, the window
// procedure, layout of header, rows and footer, the double-buffered painting through one
// memory strip, scrolling by scroll bar and wheel, the shared tooltip windows.
//
// Every header, row and footer is drawn at (0,0) into the memory strip and copied to its
// place, so nothing flickers and the back buffer costs one strip. Cells are asked of the
// parent at paint time; the cost of a repaint is the visible cells only.
#include "grid.h"

#include <stdio.h>
#include <uxtheme.h>
#include <vssym32.h>
#include <string.h>

#include "gdi.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"

namespace {

// Tooltip windows shared by every grid of the process (user-interface thread only).
HWND g_hHeaderTip = NULL;
HWND g_hCellTip = NULL;
HFONT g_hToolTipFont = NULL;

const int ARROW_WIDTH = 16;
const int TABS_LEFT = 32;

int RoundHalfAway(double v) { return v < 0 ? -(int)(-v + 0.5) : (int)(v + 0.5); }

bool IsVistaOrLater()
{
    static int major = -1;
    if (major < 0)
    {
        OSVERSIONINFOA vi;
        memset(&vi, 0, sizeof(vi));
        vi.dwOSVersionInfoSize = sizeof(vi);
        GetVersionExA(&vi);
        major = (int)vi.dwMajorVersion;
    }
    return major > 5;
}

void FillRectColor(HDC dc, const RECT& r, COLORREF c)
{
    COLORREF old = SetBkColor(dc, c);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &r, NULL, 0, NULL);
    SetBkColor(dc, old);
}

void Line(HDC dc, int x1, int y1, int x2, int y2)
{
    MoveToEx(dc, x1, y1, NULL);
    LineTo(dc, x2, y2);
}

int TextWidth(HDC dc, const char* text, int len)
{
    SIZE s = {0, 0};
    if (len > 0)
        GetTextExtentPoint32A(dc, text, len, &s);
    return s.cx;
}

// The theme library, loaded when it is there: the grid draws with visual styles only where
// the system has them, and falls back to its classic drawing everywhere else.
struct ThemeApi
{
    HTHEME(WINAPI* open)(HWND, LPCWSTR);
    HRESULT(WINAPI* close)(HTHEME);
    HRESULT(WINAPI* draw)(HTHEME, HDC, int, int, const RECT*, const RECT*);
    BOOL(WINAPI* themed)();
    HRESULT(WINAPI* setTheme)(HWND, LPCWSTR, LPCWSTR);
    BOOL(WINAPI* defined)(HTHEME, int, int);
};

const ThemeApi& Themes()
{
    static ThemeApi api;
    static bool loaded = false;
    if (!loaded)
    {
        loaded = true;
        memset(&api, 0, sizeof(api));
        HMODULE ux = LoadLibraryA("uxtheme.dll");
        if (ux)
        {
            api.open = (HTHEME(WINAPI*)(HWND, LPCWSTR))(void*)GetProcAddress(ux, "OpenThemeData");
            api.close = (HRESULT(WINAPI*)(HTHEME))(void*)GetProcAddress(ux, "CloseThemeData");
            api.draw = (HRESULT(WINAPI*)(HTHEME, HDC, int, int, const RECT*, const RECT*))(void*)GetProcAddress(
                ux, "DrawThemeBackground");
            api.themed = (BOOL(WINAPI*)())(void*)GetProcAddress(ux, "IsAppThemed");
            api.setTheme = (HRESULT(WINAPI*)(HWND, LPCWSTR, LPCWSTR))(void*)GetProcAddress(ux, "SetWindowTheme");
            api.defined = (BOOL(WINAPI*)(HTHEME, int, int))(void*)GetProcAddress(ux, "IsThemePartDefined");
        }
    }
    return api;
}

}  // namespace

// ---- creation and destruction -------------------------------------------------------------

// Fonts, pens, brushes, image lists and the window's own DC, with the metrics they give.
int CGrid::CreatePaintResources()
{
    m_crUnitLine = GetSysColor(COLOR_WINDOWTEXT);
    m_nLeftArrowState = 64;
    m_nRightArrowState = 80;
    m_hFacePen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
    m_hShadowPen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    m_hHighlightPen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_HIGHLIGHT));
    m_hWindowBrush = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    m_hHighlightBrush = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
    m_hFaceBrush = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    // The parent's font, or the dialog font of the system; a bold copy for bold cells.
    HWND parent = ::GetParent(m_hWnd);
    HFONT parentFont = parent ? (HFONT)::SendMessageA(parent, WM_GETFONT, 0, 0) : NULL;
    LOGFONTA lf;
    memset(&lf, 0, sizeof(lf));
    if (parentFont && GetObjectA(parentFont, sizeof(lf), &lf))
    {
        m_hNormalFont = parentFont;
        m_bOwnFonts = 0;
    }
    else
    {
        HDC screen = ::GetDC(NULL);
        lf.lfHeight = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
        ::ReleaseDC(NULL, screen);
        lf.lfWeight = FW_THIN;
        lf.lfCharSet = EASTEUROPE_CHARSET;
        lf.lfOutPrecision = OUT_DEVICE_PRECIS;
        lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        lf.lfQuality = PROOF_QUALITY;
        lf.lfPitchAndFamily = FF_SWISS | VARIABLE_PITCH;
        strcpy(lf.lfFaceName, "MS Shell Dlg 2");
        m_hNormalFont = CreateFontIndirectA(&lf);
        m_bOwnFonts = 1;
    }
    lf.lfWeight = FW_BOLD;
    m_hBoldFont = CreateFontIndirectA(&lf);
    m_hHeaderFont = m_hCellFont = m_hFooterFont = m_hNormalFont;

    if (IsThemeActiveNow() && Themes().setTheme)
        Themes().setTheme(m_hWnd, L"explorer", NULL);
    m_bEnabled = ::IsWindowEnabled(m_hWnd);
    m_hWindowDC = ::GetDC(m_hWnd);
    if (!m_hWindowDC)
        return 0;
    ComputeRowHeight();
    ComputeFooterHeight();

    UpdateScrollBar();

    HINSTANCE module = GetResourceModule();
    m_hSortImages = ImageList_LoadImageA(module, MAKEINTRESOURCEA(0x2710), 8, 0, RGB(255, 0, 255), IMAGE_BITMAP, 0);
    m_hCheckImages = ImageList_LoadImageA(module, MAKEINTRESOURCEA(0x2711), 11, 0, RGB(255, 0, 255), IMAGE_BITMAP, 0);
    if (!m_hSortImages || !m_hCheckImages)
        TRACE_ERROR("CGrid::OnWMCreate(): ImageList_LoadBitmap() failed");
    m_hGlyphs = LoadBitmapA(module, MAKEINTRESOURCEA(0x2715));
    m_hSeparator = LoadBitmapA(module, MAKEINTRESOURCEA(0x2716));
    if (!m_hGlyphs || !m_hSeparator)
        TRACE_ERROR("CGrid::OnWMCreate(): LoadBitmap() failed");

    return 1;
}

void (*GridColumnSelectionCloser)(CGrid* grid) = NULL;

void CGrid::CloseColumnSelection()
{
    if (GridColumnSelectionCloser)
        GridColumnSelectionCloser(this);
}

void CGrid::CreateToolTips()
{
    HINSTANCE module = GetResourceModule();
    if (!g_hHeaderTip)
    {
        g_hHeaderTip = CreateWindowExA(0, TOOLTIPS_CLASSA, NULL, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                       CW_USEDEFAULT, CW_USEDEFAULT, NULL, NULL, module, NULL);
        if (g_hHeaderTip)
        {
            ::SetWindowPos(g_hHeaderTip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW);
            if (g_hToolTipFont)
                ::SendMessageA(g_hHeaderTip, WM_SETFONT, (WPARAM)g_hToolTipFont, 0);
        }
    }
    if (!g_hCellTip)
    {
        g_hCellTip = CreateWindowExA(0, TOOLTIPS_CLASSA, NULL, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, NULL, NULL, module, NULL);
        if (g_hCellTip)
        {
            ::SetWindowPos(g_hCellTip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW);
            ::SendMessageA(g_hCellTip, WM_SETFONT, (WPARAM)g_hToolTipFont, 0);
            ::SendMessageA(g_hCellTip, TTM_SETDELAYTIME, TTDT_INITIAL, 0);
            ::SendMessageA(g_hCellTip, TTM_SETDELAYTIME, TTDT_RESHOW, 0);
        }
    }
}

void CGrid::DestroyPaintResources()
{
    if (m_hMemDC)
    {
        if (m_hMemBitmapOld)
            SelectObject(m_hMemDC, m_hMemBitmapOld);
        DeleteDC(m_hMemDC);
        m_hMemDC = NULL;
    }
    HGDIOBJ objects[] = {m_hMemBitmap, m_hVertPen, m_hHorzPen, m_hFacePen, m_hShadowPen, m_hHighlightPen,
                         m_hWindowBrush, m_hHighlightBrush, m_hFaceBrush, m_hBoldFont, m_hGlyphs, m_hSeparator,
                         m_bOwnFonts ? m_hNormalFont : NULL};
    for (HGDIOBJ o : objects)
        if (o)
            DeleteObject(o);
    m_hMemBitmap = NULL;
    m_hVertPen = m_hHorzPen = m_hFacePen = m_hShadowPen = m_hHighlightPen = NULL;
    m_hWindowBrush = m_hHighlightBrush = m_hFaceBrush = NULL;
    m_hBoldFont = NULL;
    m_hGlyphs = m_hSeparator = NULL;
    if (m_bOwnFonts)
        m_hNormalFont = NULL;
    if (m_hSortImages)
        ImageList_Destroy(m_hSortImages);
    if (m_hCheckImages)
        ImageList_Destroy(m_hCheckImages);
    CloseThemes();
    if (m_pDragWindow)
    {
        if (m_pDragWindow->m_hWnd)
            m_pDragWindow->DestroyWindow();
        delete m_pDragWindow;
        m_pDragWindow = NULL;
    }
    if (m_hCellImages)
        ImageList_Destroy(m_hCellImages);
    m_hSortImages = m_hCheckImages = m_hCellImages = NULL;
}

// ---- the window procedure -----------------------------------------------------------------

// The messages of layout, painting and input; FALSE leaves a message to the model's own
// handling and then to the default processing.
BOOL CGrid::HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    *result = 0;
    switch (message)
    {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MOUSEWHEEL:
        RelayToToolTips(message, wParam, lParam);
        break;
    }

    switch (message)
    {
    case WM_USER + 1:
        // The column-selection window closed: only that window goes. The grid lives on and
        // keeps its place in the clipboard-viewer chain, its tooltips and its layout.
        CloseColumnSelection();
        *result = 0;
        return TRUE;
    case WM_SIZE:
        ::InvalidateRect(m_hWnd, NULL, TRUE);
        RecalcLayout();
        *result = 0;
        return TRUE;
    case WM_SETFOCUS:
        OnSetFocusGrid();
        *result = 0;
        return TRUE;
    case WM_KILLFOCUS:
        OnKillFocusGrid();
        *result = 0;
        return TRUE;
    case WM_ENABLE:
        m_bEnabled = (BOOL)wParam;
        RedrawHeader();
        RedrawItems(NULL);
        if (m_nStyle & GRDS_TABS)
            RedrawFooter();
        *result = 0;
        return TRUE;
    case WM_SETREDRAW:
        if (wParam == 1)
            UpdateScrollBar();
        return FALSE;
    case WM_PAINT:
        OnPaintGrid();
        *result = 0;
        return TRUE;
    case WM_CANCELMODE:
        OnLButtonUpGrid(0, 0, TRUE);
        *result = 0;
        return TRUE;
    case WM_SETCURSOR:
        OnSetCursorGrid();
        *result = 1;
        return TRUE;
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    {
        return OnOwnerDrawMenu(message, lParam, result);
    }
    case WM_NOTIFY:
        *result = OnToolTipNotify((NMHDR*)lParam);
        return TRUE;
    case WM_NCPAINT:
        *result = OnNcPaintGrid(wParam);
        return TRUE;
    case WM_GETDLGCODE:
        *result = OnGetDlgCodeGrid();
        return TRUE;
    case WM_KEYDOWN:
        *result = OnKeyDownGrid(wParam, lParam);
        return TRUE;
    case WM_SYSKEYDOWN:
        *result = OnSysKeyDownGrid(wParam, lParam);
        return TRUE;
    case WM_CHAR:
        *result = OnCharGrid(wParam, lParam);
        return TRUE;
    case WM_TIMER:
        OnTimerGrid(wParam);
        *result = 0;
        return TRUE;
    case WM_VSCROLL:
        OnVScrollGrid(LOWORD(wParam), (short)HIWORD(wParam));
        *result = 0;
        return TRUE;
    case WM_MOUSEWHEEL:
        OnMouseWheelGrid((short)HIWORD(wParam));
        return FALSE;
    case WM_MOUSEMOVE:
        OnMouseMoveGrid((short)LOWORD(lParam), (short)HIWORD(lParam));
        *result = 0;
        return TRUE;
    case WM_LBUTTONDOWN:
        OnLButtonDownGrid((short)LOWORD(lParam), (short)HIWORD(lParam), FALSE, FALSE);
        *result = 0;
        return TRUE;
    case WM_LBUTTONDBLCLK:
        OnLButtonDownGrid((short)LOWORD(lParam), (short)HIWORD(lParam), TRUE, FALSE);
        *result = 0;
        return TRUE;
    case WM_LBUTTONUP:
        OnLButtonUpGrid((short)LOWORD(lParam), (short)HIWORD(lParam), FALSE);
        *result = 0;
        return TRUE;
    case WM_RBUTTONDOWN:
        OnRButtonDownGrid((short)LOWORD(lParam), (short)HIWORD(lParam));
        *result = 0;
        return TRUE;
    case WM_RBUTTONUP:
        OnRButtonUpGrid((short)LOWORD(lParam), (short)HIWORD(lParam));
        *result = 0;
        return TRUE;
    case WM_DRAWCLIPBOARD:
        OnDrawClipboard();
        *result = 0;
        return TRUE;
    case WM_CHANGECBCHAIN:
        if ((HWND)wParam == m_hNextViewer)
            m_hNextViewer = (HWND)lParam;
        else if (m_hNextViewer)
            ::SendMessageA(m_hNextViewer, message, wParam, lParam);
        *result = 0;
        return TRUE;
    }
    return FALSE;
}

void CGrid::RelayToToolTips(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!g_hHeaderTip)
        return;
    MSG msg;
    msg.hwnd = m_hWnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = 0;
    msg.pt.x = msg.pt.y = 0;
    ::SendMessageA(g_hHeaderTip, TTM_RELAYEVENT, 0, (LPARAM)&msg);
    if (g_hCellTip)
        ::SendMessageA(g_hCellTip, TTM_RELAYEVENT, 0, (LPARAM)&msg);
}

// ---- metrics and layout -------------------------------------------------------------------

int CGrid::FontHeight(HFONT font)
{
    if (!m_hWindowDC)
        return 0;
    HGDIOBJ old = SelectObject(m_hWindowDC, font);
    TEXTMETRICA tm;
    memset(&tm, 0, sizeof(tm));
    GetTextMetricsA(m_hWindowDC, &tm);
    SelectObject(m_hWindowDC, old);
    return tm.tmHeight;
}

void CGrid::ComputeRowHeight()
{
    int h = FontHeight(m_hCellFont);
    m_nCellTextHeight = h;
    m_nRowHeight = (int)(h + h / 3.0) + (m_nHorzLineStyle != 5 ? 1 : 0);
}

void CGrid::ComputeFooterHeight()
{
    int h = FontHeight(m_hFooterFont);
    m_nFooterHeight = (int)(h + h / 3.0 - 1);
    if (m_nFooterHeight < 17)
        m_nFooterHeight = 17;
}

void CGrid::ComputeHeaderHeight()
{
    int h = FontHeight(m_hHeaderFont);
    m_nHeaderHeightNoUnits = (int)(h + h / 3.0 + 2) + 4;
    m_nHeaderHeight = m_nHeaderHeightNoUnits + (m_bUnitLineShown ? h : 0);
}

void CGrid::RecalcLayout() { RecalcLayoutFixed(-1); }

// fixedUpTo >= 0: the view columns up to and including that one keep their widths (a column
// being resized by the mouse); only the proportional columns right of it share the rest.
void CGrid::RecalcLayoutFixed(int fixedUpTo)
{
    ::GetClientRect(m_hWnd, &m_rcClient);
    if (IsRectEmpty(&m_rcClient))
        return;

    CGridView* view = GetView();
    m_bUnitLineShown = 0;
    if (view && m_bShowUnits)
    {
        if (m_nStyle & GRDS_AUTOUNITS)
        {
            for (int i = 0; i < view->Count; i++)
                if (view->At(i)->m_nCurrentUnit >= 0)
                    m_bUnitLineShown = 1;
        }
        else
            m_bUnitLineShown = 1;
    }
    ComputeHeaderHeight();

    int right = 0;
    if (view)
    {
        int fixedSum = 0, lastProp = -1;
        double propSum = 0;
        for (int i = 0; i < view->Count; i++)
        {
            CGridColumn* c = view->At(i);
            if ((c->m_nFlags & GRDCF_PROPORTIONAL) && i > fixedUpTo)
            {
                propSum += c->m_dRealWidth;
                lastProp = i;
            }
            else
                fixedSum += c->m_nWidth;
        }
        if (lastProp >= 0)
        {
            double factor = propSum > 0 ? (m_rcClient.right - fixedSum + 1) / propSum : 0;
            int roundedSum = 0;
            for (int i = fixedUpTo + 1; i < view->Count; i++)
            {
                CGridColumn* c = view->At(i);
                if (!(c->m_nFlags & GRDCF_PROPORTIONAL))
                    continue;
                c->m_dRealWidth *= factor;
                if (c->m_dRealWidth < c->m_nMinWidth)
                    c->m_dRealWidth = c->m_nMinWidth;
                c->m_nWidth = RoundHalfAway(c->m_dRealWidth);
                roundedSum += c->m_nWidth;
            }
            CGridColumn* last = view->At(lastProp);
            if (last->m_nMinWidth < last->m_nWidth)
                last->m_nWidth += (m_rcClient.right - fixedSum) - roundedSum;
            right = m_rcClient.right;
        }
        else
            right = fixedSum;
    }
    m_nColumnsRight = right;

    SetRect(&m_rcHeader, 0, 0, m_nColumnsRight, m_nHeaderHeight);
    SetRect(&m_rcData, m_rcHeader.left, m_nHeaderHeight, m_nColumnsRight, m_rcClient.bottom);
    if (m_nStyle & GRDS_TABS)
        m_rcData.bottom = m_rcClient.bottom - m_nFooterHeight;
    SetRect(&m_rcFooter, m_rcClient.left, m_rcData.bottom, m_rcClient.right, m_rcClient.bottom);
    if (m_nStyle & GRDS_TABS)
        LayoutTabs();

    int x = m_rcHeader.left;
    if (view)
        for (int i = 0; i < view->Count; i++)
        {
            view->At(i)->m_nX = x;
            x += view->At(i)->m_nWidth;
        }

    m_nPage = m_nRowHeight > 0 ? (m_rcData.bottom - m_rcData.top) / m_nRowHeight + 1 : 1;

    int stripHeight = m_nHeaderHeight;
    if (m_nRowHeight > stripHeight)
        stripHeight = m_nRowHeight;
    if (m_nFooterHeight > stripHeight)
        stripHeight = m_nFooterHeight;
    if (m_hMemDC && m_hMemBitmapOld)
        SelectObject(m_hMemDC, m_hMemBitmapOld);
    if (m_hMemBitmap)
        DeleteObject(m_hMemBitmap);
    // Fixed columns may reach beyond the client area: the strip holds them all.
    int stripWidth = m_rcClient.right - m_rcClient.left;
    if (m_nColumnsRight > stripWidth)
        stripWidth = m_nColumnsRight;
    m_hMemBitmap = CreateCompatibleBitmap(m_hWindowDC, stripWidth, stripHeight);
    if (m_hMemDC)
        m_hMemBitmapOld = (HBITMAP)SelectObject(m_hMemDC, m_hMemBitmap);

    int count = m_Items.Count;
    if (m_Views.Count > 0 && m_nTopRow > 0 && count < m_nTopRow + m_nPage - 1)
    {
        m_nTopRow = count - m_nPage + 1;
        if (m_nTopRow < 0)
            m_nTopRow = 0;
        RedrawItems(NULL);
    }
    UpdateScrollBar();
    return;
}

void CGrid::LayoutTabs()
{
    int count = m_Views.Count;
    if (count <= 0)
        return;
    HGDIOBJ oldFont = SelectObject(m_hWindowDC, m_hFooterFont);
    int c = m_nFooterHeight - 1;
    for (int pass = 0; pass < 2; pass++)
    {
        int x = TABS_LEFT + m_nFooterOffset;
        for (int v = 0; v < count; v++)
        {
            CGridView* view = m_Views.At(v);
            int len = (int)strlen(view->m_szName);
            int textWidth = TextWidth(m_hWindowDC, view->m_szName, len);
            int w = textWidth + textWidth / 6;
            view->m_nNameWidth = textWidth;
            view->m_TabShape[0].x = x;
            view->m_TabShape[0].y = 0;
            view->m_TabShape[1].x = x + c / 2;
            view->m_TabShape[1].y = c;
            view->m_TabShape[2].x = x + c / 2 + w;
            view->m_TabShape[2].y = c;
            view->m_TabShape[3].x = x + c + w;
            view->m_TabShape[3].y = 0;
            view->m_TabShape[4] = view->m_TabShape[0];
            view->m_nTabWidth = w + m_nFooterHeight - 1;
            if (view->m_hTabRegion)
                DeleteObject(view->m_hTabRegion);
            view->m_hTabRegion = CreatePolygonRgn(view->m_TabShape, 4, WINDING);
            x = x + view->m_nTabWidth - m_nFooterHeight / 2;
        }
        // Tabs shifted left that now end inside the footer slide back, at most to offset 0.
        int lastEnd = m_Views.At(count - 1)->m_TabShape[3].x;
        if (pass == 0 && m_nFooterOffset < 0 && lastEnd < m_rcFooter.right)
        {
            m_nFooterOffset += m_rcFooter.right - lastEnd;
            if (m_nFooterOffset > 0)
                m_nFooterOffset = 0;
            continue;
        }
        break;
    }
    SelectObject(m_hWindowDC, oldFont);
    UpdateArrowStates();
}

void CGrid::UpdateArrowStates()
{
    int count = m_Views.Count;
    int lastEnd = count > 0 ? m_Views.At(count - 1)->m_TabShape[3].x : 0;
    if (m_nLeftArrowState != 32)
        m_nLeftArrowState = (m_nFooterOffset < 0 || m_nMouseMode == MOUSE_LEFT_ARROW) ? 0 : 64;
    if (m_nRightArrowState != 48)
        m_nRightArrowState = (lastEnd > m_rcFooter.right || m_nMouseMode == MOUSE_RIGHT_ARROW) ? 16 : 80;
}

// One step of the footer tabs: left (dir < 0) towards offset 0, right (dir > 0) while the
// last tab ends beyond the footer's right end.
void CGrid::ScrollTabs(int dir)
{
    int count = m_Views.Count;
    if (count <= 0)
        return;
    if (dir < 0)
    {
        int step = -m_nFooterOffset < 20 ? -m_nFooterOffset : 20;
        m_nFooterOffset += step;
    }
    else
    {
        int over = m_Views.At(count - 1)->m_TabShape[3].x - m_rcFooter.right;
        if (over <= 0)
            return;
        m_nFooterOffset -= over < 20 ? over : 20;
    }
    LayoutTabs();
}

void CGrid::EnsureTabVisible(int v)
{
    if (v < 0 || v >= m_Views.Count)
        return;
    CGridView* view = m_Views.At(v);
    int width = view->m_TabShape[3].x - view->m_TabShape[0].x;
    if (m_rcFooter.right - TABS_LEFT < width)
        return;
    if (view->m_TabShape[0].x < TABS_LEFT)
        m_nFooterOffset += TABS_LEFT - view->m_TabShape[0].x;
    else if (view->m_TabShape[3].x > m_rcFooter.right)
        m_nFooterOffset -= view->m_TabShape[3].x - m_rcFooter.right;
    LayoutTabs();
}

void CGrid::GetDataRect(RECT* rect)
{
    if (rect)
        *rect = m_rcData;
    return;
}

void CGrid::UpdateScrollBar()
{
    SCROLLINFO si;
    memset(&si, 0, sizeof(si));
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL;
    CGridView* view = GetView();
    si.nMin = 0;
    si.nMax = (view && view->Count > 0) ? m_Items.Count : 0;
    si.nPage = (UINT)(m_nPage > 0 ? m_nPage : 0);
    ::SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);
    return;
}

void CGrid::SetScrollPosition()
{
    RebuildHeaderTools();
    SCROLLINFO si;
    memset(&si, 0, sizeof(si));
    si.cbSize = sizeof(si);
    si.fMask = SIF_POS;
    si.nPos = m_nTopRow;
    ::SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);
}

// ---- settings of the look -----------------------------------------------------------------

int CGrid::SetLines(int& style, COLORREF& colour, HPEN& pen, int newStyle, COLORREF newColour, bool horizontal)
{
    if (style == newStyle && colour == newColour)
        return 1;
    if (newStyle != 0 && newStyle != 5)
        TRACE_ERROR("Podezrely parametr: style = " << newStyle);
    HPEN p = CreatePen(newStyle, 1, newColour);
    if (!p)
        return 0;
    if (pen)
        DeleteObject(pen);
    pen = p;
    bool wasOn = style != 5;
    style = newStyle;
    colour = newColour;
    if (horizontal && wasOn != (style != 5))
        m_nRowHeight += style != 5 ? 1 : -1;
    if (m_hWnd && ::IsWindowVisible(m_hWnd))
    {
        RecalcLayout();
        RedrawItems(NULL);
    }
    return 1;
}

int CGrid::SetVertLines(int style, COLORREF colour)
{
    return SetLines(m_nVertLineStyle, m_crVertLine, m_hVertPen, style, colour, false);
}

int CGrid::SetHorzLines(int style, COLORREF colour)
{
    return SetLines(m_nHorzLineStyle, m_crHorzLine, m_hHorzPen, style, colour, true);
}

void CGrid::SetHeaderTextColor(COLORREF colour)
{
    if (colour != m_crUnitLine)
    {
        m_crUnitLine = colour;
        RedrawHeader();
    }
    return;
}

void CGrid::SetShowUnits(int on)
{
    if ((on != 0) != (m_bShowUnits != 0))
    {
        m_bShowUnits = on;
        RecalcLayout();
        RedrawHeader();
        SetScrollPosition();
        RedrawItems(NULL);
    }
    return;
}

HIMAGELIST CGrid::SetCellImageList(HIMAGELIST list)
{
    HIMAGELIST previous = m_hCellImages;
    m_hCellImages = list;
    m_nCellImageWidth = m_nCellImageHeight = 0;
    IMAGEINFO ii;
    if (list && ImageList_GetImageInfo(list, 0, &ii))
    {
        m_nCellImageWidth = ii.rcImage.right - ii.rcImage.left;
        m_nCellImageHeight = ii.rcImage.bottom - ii.rcImage.top;
    }
    return previous;
}

void CGrid::SetHeaderFont(HFONT font)
{
    m_hHeaderFont = font;
    return;
}

void CGrid::SetCellFont(HFONT font)
{
    m_hCellFont = font;
    ComputeRowHeight();
    return;
}

void CGrid::SetFooterFont(HFONT font)
{
    m_hFooterFont = font;
    ComputeFooterHeight();
    return;
}

void CGrid::SetToolTipFont(HFONT font)
{
    g_hToolTipFont = font;
    if (g_hHeaderTip)
        ::SendMessageA(g_hHeaderTip, WM_SETFONT, (WPARAM)font, 0);
    return;
}

// ---- painting -----------------------------------------------------------------------------

void CGrid::EnsureMemDC()
{
    if (m_hMemDC)
        return;
    m_hMemDC = CreateCompatibleDC(m_hWindowDC);
    if (!m_hMemBitmap)
    {
        RECT r;
        ::GetClientRect(m_hWnd, &r);
        int h = m_nHeaderHeight > m_nRowHeight ? m_nHeaderHeight : m_nRowHeight;
        if (m_nFooterHeight > h)
            h = m_nFooterHeight;
        m_hMemBitmap = CreateCompatibleBitmap(m_hWindowDC, r.right > 0 ? r.right : 1, h > 0 ? h : 1);
    }
    m_hMemBitmapOld = (HBITMAP)SelectObject(m_hMemDC, m_hMemBitmap);
}

void CGrid::OnPaintGrid()
{
    PAINTSTRUCT ps;
    BeginPaint(m_hWnd, &ps);
    EnsureMemDC();
    RECT clip;
    int kind = GetClipBox(m_hWindowDC, &clip);
    if (kind == NULLREGION)
        TRACE_INFO("Nekreslime, protoze clipReg = NULLREGION");
    else
    {
        // Only what the update area asks for is drawn, also where the window's own DC
        // was not clipped to it.
        if (kind == ERROR)
            clip = ps.rcPaint;
        else
            IntersectRect(&clip, &clip, &ps.rcPaint);
        if (clip.top < m_rcHeader.bottom)
            RedrawHeader();
        if ((m_nStyle & GRDS_TABS) && clip.bottom > m_rcFooter.top)
            RedrawFooter();
        if (clip.top < m_rcData.bottom && clip.bottom > m_rcData.top)
            RedrawItems(&clip);
    }
    EndPaint(m_hWnd, &ps);
}

void CGrid::RedrawItems(const RECT* area)
{
    if (!m_hWindowDC || m_nRowHeight <= 0)
        return;
    EnsureMemDC();
    HGDIOBJ oldFont = SelectObject(m_hMemDC, m_hCellFont);
    SetBkMode(m_hMemDC, TRANSPARENT);

    int first = 0, last = (m_rcData.bottom - m_rcData.top - 1) / m_nRowHeight;
    if (area)
    {
        int top = area->top > m_rcData.top ? area->top : m_rcData.top;
        int bottom = area->bottom < m_rcData.bottom ? area->bottom : m_rcData.bottom;
        first = (top - m_rcData.top) / m_nRowHeight;
        last = (bottom - 1 - m_rcData.top) / m_nRowHeight;
    }
    bool caretHidden = HideCaretForPaint(-1);
    for (int pos = first; pos <= last; pos++)
        DrawRow(pos);
    if (caretHidden)
        ShowCaret(m_hWnd);

    RECT rest = {m_nColumnsRight, m_rcData.top, m_rcClient.right, m_rcData.bottom};
    if (rest.right > rest.left)
        FillRect(m_hWindowDC, &rest, (HBRUSH)GetStockObject(WHITE_BRUSH));

    int kind = EmptyTextKind();
    if (kind >= 0)
    {
        RECT r = m_rcData;
        r.right = m_rcClient.right;
        InflateRect(&r, -5, -5);
        HGDIOBJ old = SelectObject(m_hWindowDC, m_hCellFont);
        SetBkMode(m_hWindowDC, TRANSPARENT);
        SetTextColor(m_hWindowDC, GetSysColor(m_bEnabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        DrawTextA(m_hWindowDC, m_szEmptyText[kind], -1, &r, DT_WORDBREAK | DT_CENTER);
        SelectObject(m_hWindowDC, old);
    }
    SelectObject(m_hMemDC, oldFont);
    return;
}

int CGrid::EmptyTextKind()
{
    CGridView* view = GetView();
    if (m_Views.Count == 0)
        return GRDET_NO_VIEWS;
    if (!view || view->Count == 0)
        return GRDET_NO_COLUMNS;
    if (m_Items.Count == 0)
        return GRDET_NO_ITEMS;
    return -1;
}

void CGrid::RedrawItem(int index)
{
    if (index < 0 || index >= m_Items.Count || index < m_nTopRow || index >= m_nTopRow + m_nPage || !m_hWindowDC)
        return;
    EnsureMemDC();
    HGDIOBJ oldFont = SelectObject(m_hMemDC, m_hCellFont);
    SetBkMode(m_hMemDC, TRANSPARENT);
    bool caretHidden = HideCaretForPaint(index);
    DrawRow(index - m_nTopRow);
    if (caretHidden)
        ShowCaret(m_hWnd);
    SelectObject(m_hMemDC, oldFont);
    return;
}

int CGrid::RedrawSelectedItem()
{
    int i = GetNextItem(-1, GRDNI_SELECTED);
    if (i < 0)
        return 0;
    RedrawItem(i);
    return 1;
}

// The caret of the editor (or of quick search) must not be painted over; it is hidden while
// a row it stands in is drawn. index -1: any visible row.
bool CGrid::HideCaretForPaint(int index)
{
    if (!m_bCaretCreated)
        return false;
    int row = m_bEditing ? m_nEditItem : m_nFocused;
    if (index >= 0 && index != row)
        return false;
    if (row < m_nTopRow || row >= m_nTopRow + m_nPage)
        return false;
    HideCaret(m_hWnd);
    return true;
}

void CGrid::DrawRow(int pos)
{
    int item = m_nTopRow + pos;
    int y = m_rcData.top + pos * m_nRowHeight;
    if (y >= m_rcData.bottom)
        return;
    int width = m_nColumnsRight - m_rcData.left;
    HDC dc = m_hMemDC;
    CGridView* view = GetView();
    bool exists = item < m_Items.Count && view;
    bool selected = exists && IsItemSelected(item);

    RECT strip = {0, 0, width, m_nRowHeight};
    HBRUSH bg = m_bEnabled ? m_hWindowBrush : m_hFaceBrush;
    if (selected && m_bEnabled)
    {
        if (m_bHasFocus)
            bg = m_hHighlightBrush;
        else if (m_nStyle & GRDS_SHOWSELALWAYS)
            bg = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    }
    FillRect(dc, &strip, bg);
    if (m_nHorzLineStyle != 5 && m_hHorzPen)
    {
        HGDIOBJ old = SelectObject(dc, m_hHorzPen);
        Line(dc, 0, m_nRowHeight - 1, width, m_nRowHeight - 1);
        SelectObject(dc, old);
    }
    if (m_nVertLineStyle != 5 && m_hVertPen && view)
    {
        HGDIOBJ old = SelectObject(dc, m_hVertPen);
        for (int i = 0; i < view->Count; i++)
        {
            CGridColumn* c = view->At(i);
            int x = c->m_nX - m_rcData.left + c->m_nWidth - 1;
            Line(dc, x, 0, x, m_nRowHeight);
        }
        SelectObject(dc, old);
    }

    if (exists)
    {
        for (int i = 0; i < view->Count; i++)
            DrawCell(dc, item, i, y, selected);
        bool editorHere = m_bEditing && m_bHasFocus && item == m_nFocused && IsItemSelected(m_nFocused);
        if (editorHere)
            DrawEditor(dc, y);
        RECT fr = {0, 0, m_rcClient.right - m_rcData.left, m_nRowHeight - (m_nHorzLineStyle != 5 ? 1 : 0)};
        if (item == m_nFocused && m_bHasFocus)
        {
            SetTextColor(dc, RGB(0, 0, 0));
            DrawFocusRect(dc, &fr);
        }
        else if (selected && !m_bHasFocus && !(m_nStyle & GRDS_SHOWSELALWAYS))
        {
            HGDIOBJ oldPen = SelectObject(dc, m_hHighlightPen);
            HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
            Rectangle(dc, fr.left, fr.top, fr.right, fr.bottom);
            SelectObject(dc, oldBrush);
            SelectObject(dc, oldPen);
        }
    }

    int h = m_nRowHeight;
    if (y + h > m_rcData.bottom)
        h = m_rcData.bottom - y;
    BitBlt(m_hWindowDC, m_rcData.left, y, width, h, dc, 0, 0, SRCCOPY);
}

void CGrid::DrawCell(HDC dc, int item, int col, int rowY, bool selected)
{
    CGridView* view = GetView();
    CGridColumn* c = view->At(col);
    int cx = c->m_nX - m_rcData.left;
    RECT text = {cx + 2, 0, cx + c->m_nWidth - 2, m_nRowHeight};
    if (c->m_nWidth <= 4)
        return;
    bool hasButton = (c->m_nFlags & GRDCF_EDIT_BUTTON) != 0;
    if (hasButton && !m_bEditReadOnly)
        SetRect(&c->m_rcEditButton, c->m_nX + c->m_nWidth - m_nRowHeight, rowY + 1, c->m_nX + c->m_nWidth,
                rowY + 1 + m_nRowHeight);

    GRDITEMINFO* info = PrepareGetRequest(item, c, m_szCellText[0], sizeof(m_szCellText[0]));
    // With visual styles (Vista and later) the list's selection is drawn under the cell's own
    // colours; the classic look paints the selection colours instead.
    HANDLE listTheme = (selected && m_bEnabled && IsVistaOrLater()) ? ThemeOf(1) : NULL;
    bool themedSelection = listTheme && Themes().defined && Themes().defined((HTHEME)listTheme, LVP_LISTITEM, 0);
    if (themedSelection)
        selected = false;
    if (m_bEnabled && selected && m_bHasFocus)
    {
        info->crBack = GetSysColor(COLOR_HIGHLIGHT);
        info->crText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    else if (m_bEnabled)
    {
        info->crBack = GetSysColor(COLOR_WINDOW);
        info->crText = c->m_crText;
    }
    else
    {
        info->crBack = GetSysColor(COLOR_WINDOW);
        info->crText = GetSysColor(COLOR_GRAYTEXT);
    }
    NotifyParent(&m_nmCell[0], GRDN_ITEMINFO, 0);
    if (m_bEnabled && selected)
    {
        if (m_bHasFocus)
        {
            info->crBack = GetSysColor(COLOR_HIGHLIGHT);
            info->crText = GetSysColor(COLOR_HIGHLIGHTTEXT);
        }
        else
        {
            info->crBack = GetSysColor((m_nStyle & GRDS_SHOWSELALWAYS) ? COLOR_INACTIVEBORDER : COLOR_WINDOW);
            info->crText = GetSysColor(COLOR_WINDOWTEXT);
            // The target of a CAD program stays visible while the grid has no focus.
            if ((m_nStyle & GRDS_CADINPUT) && col == m_nEditColumn && (c->m_nFlags & GRDCF_CAD_INPUT))
            {
                info->crBack = GetSysColor(COLOR_HIGHLIGHT);
                info->crText = GetSysColor(COLOR_HIGHLIGHTTEXT);
            }
        }
    }
    RECT cell = {cx, 0, cx + c->m_nWidth, m_nRowHeight};
    if (m_nVertLineStyle != 5)
        cell.right--;
    if (m_nHorzLineStyle != 5)
        cell.bottom--;
    FillRectColor(dc, cell, info->crBack);
    if (themedSelection)
    {
        RECT wide = cell;
        InflateRect(&wide, 5, 0);
        int state = !m_bHasFocus ? LISS_SELECTEDNOTFOCUS : item == m_nFocused ? LISS_HOTSELECTED : LISS_SELECTED;
        DrawThemePart(1, dc, LVP_LISTITEM, state, &wide, &cell);
    }
    if (info->bNoValue)
        return;

    switch (c->m_nValueType)
    {
    case 0:
    case 1:
    case 2:
    case 3:
    {
        HGDIOBJ oldFont = SelectObject(dc, info->bBold ? m_hBoldFont : m_hCellFont);
        FormatGridValue(info);
        const char* s = info->pszText ? info->pszText : "";
        int len = (int)strlen(s);
        if (m_nHorzLineStyle != 5)
            text.bottom--;
        bool flex = (c->m_nFlags & GRDCF_FLEXWRITE) != 0;
        bool flexDrawn = flex && m_pFlexAttrs;
        char plain[1024];
        if (flex && !flexDrawn)
        {
            TranslateFlexToLatin(s, plain, sizeof(plain));
            s = plain;
            len = (int)strlen(s);
        }
        int tw = flexDrawn ? GetFlexTextWidth(dc, s, m_pFlexAttrs) : TextWidth(dc, s, len);
        int b = (hasButton && (c->m_nFlags & GRDCF_BUTTON_ALWAYS)) ? (text.bottom - text.top) + 2 : 0;
        int cellWidth = text.right - text.left;
        int x = text.left;
        if (c->m_nAlignment == 2)
            x = text.left + (cellWidth - b - tw) / 2;
        else if (c->m_nAlignment == 3)
            x = text.right - b - tw;
        int y = (m_nRowHeight - m_nCellTextHeight) / 2;
        SetTextColor(dc, info->crText);
        SetBkMode(dc, TRANSPARENT);
        bool clipped = cellWidth - b - 3 < tw;
        int save = 0;
        if (clipped)
        {
            save = SaveDC(dc);
            IntersectClipRect(dc, text.left, text.top, text.right - b + 2, text.bottom);
        }
        if (flexDrawn)
        {
            RECT fr = {x, y, text.right - b, y + m_nRowHeight};
            DrawLabel(dc, s, true, fr, 0, info->crText);
        }
        else
            TextOutA(dc, x, y, s, len);
        if (clipped)
            RestoreDC(dc, save);
        if (m_bQuickSearch && m_bHasFocus && item == m_nFocused && col == 0)
        {
            int plen = (int)strlen(m_szQuickSearch);
            if (plen > len)
                plen = len;
            int caretX = c->m_nX + (x - cx) + TextWidth(dc, s, plen);
            if (m_bQuickSearchCaretPending)
            {
                CreateCaret(m_hWnd, NULL, 2, m_nRowHeight - 4);
                m_bCaretCreated = 1;
                m_bQuickSearchCaretPending = 0;
                ShowCaret(m_hWnd);
            }
            SetCaretPos(caretX, rowY + 2);
        }
        SelectObject(dc, oldFont);
        if (b)
        {
            RECT btn = {text.right + text.top - text.bottom + 3, text.top + 1, text.right + 2, text.bottom - 1};
            DrawPushButton(dc, btn, item == m_nFocused && m_bHasFocus);
            DrawButtonGlyph(dc, btn, c);
        }
        break;
    }
    case 5:
    {
        RECT r = {cx, text.top, cx + c->m_nWidth - 1, text.bottom};
        DrawCheck(dc, r, info->bValue != 0, c->m_nWidth <= 10 ? &text : NULL);
        break;
    }
    case 6:
        if (info->nImage != -1 && m_hCellImages)
        {
            int ix = text.left + (text.right - text.left - m_nCellImageWidth) / 2;
            int iy = (m_nRowHeight - m_nCellImageHeight) / 2;
            int save = SaveDC(dc);
            if (text.right - text.left < m_nCellImageWidth)
                IntersectClipRect(dc, text.left, text.top, text.right, text.bottom);
            ImageList_Draw(m_hCellImages, info->nImage, dc, ix, iy, ILD_TRANSPARENT);
            RestoreDC(dc, save);
        }
        break;
    default:
        TRACE_ERROR("Zatim neimplementovano");
        break;
    }
}

void CGrid::DrawCheck(HDC dc, const RECT& r, bool checked, const RECT* clip)
{
    int save = SaveDC(dc);
    if (clip)
        IntersectClipRect(dc, clip->left, clip->top, clip->right, clip->bottom);
    int x = r.left + (r.right - r.left - 11) / 2;
    int y = r.top + (r.bottom - r.top - 11) / 2;
    if (m_hCheckImages)
        ImageList_Draw(m_hCheckImages, checked ? 1 : 0, dc, x, y, ILD_TRANSPARENT);
    else
    {
        RECT box = {x, y, x + 11, y + 11};
        DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_FLAT | (checked ? DFCS_CHECKED : 0));
    }
    RestoreDC(dc, save);
}

void CGrid::DrawButtonGlyph(HDC dc, const RECT& button, CGridColumn* c)
{
    static const int glyphs[] = {1, 3, 4};
    int kind = c->m_nButtonKind;
    int index = (kind >= 0 && kind <= 2) ? glyphs[kind] : 4;
    PaintBitmapTransparent(dc, &button, m_hGlyphs, 7, index);
}

void CGrid::PaintBitmapTransparent(HDC dc, const RECT* rect, HBITMAP bitmap, int glyphWidth, int index)
{
    BITMAP bm;
    if (!bitmap || !GetObjectA(bitmap, sizeof(bm), &bm))
    {
        TRACE_ERROR("CGrid::PaintBitmapTransparent() GetObject() failed!");
        return;
    }
    HDC src = CreateCompatibleDC(dc);
    HGDIOBJ oldBitmap = SelectObject(src, bitmap);
    int x = rect->left + (rect->right - rect->left - glyphWidth) / 2;
    int y = rect->top + (rect->bottom - rect->top - bm.bmHeight) / 2;
    // Black pixels of the glyph take the selected brush: the button-text colour.
    HGDIOBJ oldBrush = SelectObject(dc, GetSysColorBrush(COLOR_BTNTEXT));
    COLORREF oldBk = SetBkColor(dc, RGB(255, 255, 255));
    COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
    BitBlt(dc, x, y, glyphWidth, bm.bmHeight, src, index * glyphWidth, 0, 0xB8074A);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBk);
    SelectObject(dc, oldBrush);
    SelectObject(src, oldBitmap);
    DeleteDC(src);
    return;
}

// x of the edited text's first character: alignment, then the shift that keeps the caret
// inside the editor. Also used to map a mouse x to a character.
int CGrid::EditTextStart(HDC dc, CGridColumn* c, const RECT& editor, bool keepCaret)
{
    int len = (int)strlen(m_szEditText);
    int tw = TextWidth(dc, m_szEditText, len);
    int left = editor.left + 2, right = editor.right - 1;
    int x = left;
    if (c->m_nAlignment == 2)
        x = left + (right - left - tw) / 2;
    else if (c->m_nAlignment == 3)
        x = right - tw;
    if (keepCaret && !m_bEditReadOnly)
    {
        int caretX = x + TextWidth(dc, m_szEditText, m_nEditCaret);
        if (caretX < left)
            x += left - caretX;
        else if (caretX > right)
            x -= caretX - right;
    }
    return x;
}

void CGrid::EditorRect(CGridColumn* c, RECT* r)
{
    SetRect(r, c->m_nX, 1, c->m_nX + c->m_nWidth - 1, m_nRowHeight - 1);
    if (m_nHorzLineStyle != 5)
        r->bottom--;
    if ((c->m_nFlags & GRDCF_EDIT_BUTTON) && !m_bEditReadOnly)
        r->right = r->right - m_nRowHeight + 2;
}

void CGrid::DrawEditor(HDC dc, int rowY)
{
    CGridView* view = GetView();
    if (!view || m_nEditColumn < 0 || m_nEditColumn >= view->Count)
        return;
    m_nEditRowTop = rowY;
    CGridColumn* c = view->At(m_nEditColumn);
    RECT er;
    EditorRect(c, &er);
    OffsetRect(&er, -m_rcData.left, 0);
    FillRect(dc, &er, m_bEditReadOnly ? m_hFaceBrush : m_hWindowBrush);
    switch (c->m_nValueType)
    {
    case 0:
    case 1:
    case 2:
    case 3:
    {
        HGDIOBJ oldFont = SelectObject(dc, m_hCellFont);
        int len = (int)strlen(m_szEditText);
        int x = EditTextStart(dc, c, er, true);
        int y = er.top + (er.bottom - er.top - m_nCellTextHeight) / 2;
        RECT clip = {er.left + 2, er.top, er.right - 1, er.bottom};
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(m_bEditReadOnly ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
        ExtTextOutA(dc, x, y, ETO_CLIPPED, &clip, m_szEditText, (UINT)len, NULL);
        if (!m_bEditReadOnly && m_nEditAnchor != m_nEditCaret)
        {
            int a = m_nEditAnchor < m_nEditCaret ? m_nEditAnchor : m_nEditCaret;
            int b = m_nEditAnchor < m_nEditCaret ? m_nEditCaret : m_nEditAnchor;
            int sx = x + TextWidth(dc, m_szEditText, a);
            SetBkMode(dc, OPAQUE);
            SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            ExtTextOutA(dc, sx, y, ETO_CLIPPED | ETO_OPAQUE, &clip, m_szEditText + a, (UINT)(b - a), NULL);
            SetBkMode(dc, TRANSPARENT);
        }
        if (!m_bEditReadOnly)
        {
            if (m_bCaretPending && !(c->m_nFlags & GRDCF_NO_TYPING))
            {
                CreateCaret(m_hWnd, NULL, 1, m_nRowHeight - 4);
                m_bCaretCreated = 1;
                m_bCaretPending = 0;
                ShowCaret(m_hWnd);
            }
            if (m_bCaretCreated)
                SetCaretPos(x + m_rcData.left + TextWidth(dc, m_szEditText, m_nEditCaret), rowY + 2);
        }
        SelectObject(dc, oldFont);
        break;
    }
    case 5:
        DrawCheck(dc, er, strcmp(m_szEditText, "Ano") == 0, (er.right - er.left) <= 10 ? &er : NULL);
        break;
    }
    if ((c->m_nFlags & GRDCF_EDIT_BUTTON) && !m_bEditReadOnly)
    {
        RECT btn = {er.right, er.top, er.right + (er.bottom - er.top) + 1, er.bottom};
        SetRect(&c->m_rcEditButton, btn.left + m_rcData.left, rowY + btn.top, btn.right + m_rcData.left,
                rowY + btn.bottom);
        DrawPushButton(dc, btn, true);
        DrawButtonGlyph(dc, btn, c);
    }
}

void CGrid::DrawPushButton(HDC dc, const RECT& button, bool hot)
{
    RECT wide = button;
    InflateRect(&wide, 1, 1);
    if (!DrawThemePart(2, dc, BP_PUSHBUTTON, hot ? PBS_HOT : PBS_NORMAL, &wide, NULL))
    {
        RECT r = button;
        DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH);
    }
}

void CGrid::RedrawHeader()
{
    if (!m_hWindowDC)
        return;
    EnsureMemDC();
    HDC dc = m_hMemDC;
    HGDIOBJ oldFont = SelectObject(dc, m_hHeaderFont);
    SetBkMode(dc, TRANSPARENT);
    CGridView* view = GetView();
    int x = 0;
    if (view)
        for (int i = 0; i < view->Count; i++)
        {
            DrawHeaderCell(dc, view->At(i), x);
            x += view->At(i)->m_nWidth;
        }
    RECT rest = {x, 0, m_rcClient.right, m_nHeaderHeight};
    if (rest.right > rest.left)
        FillRect(dc, &rest, m_hFaceBrush);
    if (m_bDropMark && view)
    {
        int mx = 0;
        if (m_nDropPosition >= 0 && m_nDropPosition < view->Count)
            mx = view->At(m_nDropPosition)->m_nX - m_rcHeader.left + view->At(m_nDropPosition)->m_nWidth - 1;
        HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
        HGDIOBJ old = SelectObject(dc, red);
        Line(dc, mx, 0, mx, m_nHeaderHeight + 1);
        SelectObject(dc, old);
        DeleteObject(red);
    }
    SelectObject(dc, oldFont);
    BitBlt(m_hWindowDC, 0, 0, m_rcClient.right, m_nHeaderHeight, dc, 0, 0, SRCCOPY);
    return;
}

// A caption, unit name or cell text: FlexWrite drawn by the FlexWrite routines with the
// colour lent to the attributes for the call; without attributes its plain-text form.
void CGrid::DrawLabel(HDC dc, const char* text, bool flex, RECT r, UINT format, COLORREF colour)
{
    SetTextColor(dc, colour);
    SetBkMode(dc, TRANSPARENT);
    if (flex && m_pFlexAttrs)
    {
        COLORREF lent = m_pFlexAttrs->colour1;
        m_pFlexAttrs->colour1 = colour;
        if (format & DT_VCENTER)
        {
            int h = FontHeight(m_pFlexAttrs->normalFont);
            if (r.bottom - r.top > h)
                r.top += (r.bottom - r.top - h) / 2;
        }
        DrawFlexTextInRect(dc, text, -1, &r, format & DT_END_ELLIPSIS, NULL, m_pFlexAttrs);
        m_pFlexAttrs->colour1 = lent;
        return;
    }
    char plain[1024];
    if (flex)
    {
        TranslateFlexToLatin(text, plain, sizeof(plain));
        text = plain;
    }
    DrawTextA(dc, text, -1, &r, format);
}

void CGrid::DrawHeaderCell(HDC dc, CGridColumn* c, int x)
{
    int w = c->m_nWidth, h = m_nHeaderHeight;
    RECT item = {x, 0, x + w, h};
    int state = c->m_bPressed ? HIS_PRESSED
                              : (c->m_nSortDirection && IsVistaOrLater()) ? HIS_SORTEDNORMAL : HIS_NORMAL;
    bool themed = DrawThemePart(0, dc, HP_HEADERITEM, state, &item, NULL);
    if (themed)
    {
        if (IsVistaOrLater() && !c->m_bPressed && m_hSeparator)
        {
            HDC src = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(src, m_hSeparator);
            BLENDFUNCTION blend = {AC_SRC_OVER, 0, 20, 0};
            GdiAlphaBlend(dc, x + w - 1, 1, 1, h - 2, src, 0, 0, 1, 1, blend);
            SelectObject(src, old);
            DeleteDC(src);
        }
    }
    else
    {
        RECT bg = {x, 0, x + w - 1, h - 1};
        FillRect(dc, &bg, m_hFaceBrush);
        HGDIOBJ oldPen = SelectObject(dc, GetStockObject(WHITE_PEN));
        Line(dc, x, h - 1, x, 0);
        LineTo(dc, x + w - 1, 0);
        SelectObject(dc, m_hShadowPen);
        Line(dc, x + 1, h - 2, x + w - 2, h - 2);
        LineTo(dc, x + w - 2, 0);
        SelectObject(dc, GetStockObject(BLACK_PEN));
        Line(dc, x, h - 1, x + w - 1, h - 1);
        LineTo(dc, x + w - 1, -1);
        SelectObject(dc, oldPen);
    }
    bool themedArrow = themed && IsVistaOrLater();

    RECT content = {x + 2, 1, x + w - 2, h - 2};
    if (c->m_nSortDirection && !themedArrow)
        content.right = x + w - 18;
    RECT cap = content;
    cap.top += 3;
    cap.bottom -= 1;
    RECT unit = cap;
    if (m_bUnitLineShown)
    {
        int middle = (cap.top + cap.bottom) / 2;
        cap.top += 1;
        cap.bottom = middle + 1;
        unit.top = middle + 1;
    }
    const UINT fmt = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER;
    if (c->m_pszCaption)
        DrawLabel(dc, c->m_pszCaption, (c->m_nCaptionKind & GRDCK_FLEXWRITE) != 0, cap, fmt,
                  m_bEnabled ? c->m_crHeaderText : GetSysColor(COLOR_GRAYTEXT));
    CGridPhysicalUnit* unitShown = m_bUnitLineShown ? c->GetCurrentUnit() : NULL;
    if (unitShown)
        DrawLabel(dc, unitShown->m_szName, (unitShown->m_nFlags & GRDUF_FLEXWRITE) != 0, unit, fmt,
                  m_bEnabled ? m_crUnitLine : GetSysColor(COLOR_GRAYTEXT));
    if (c->m_nSortDirection && w > 20)
    {
        RECT strip = {content.left, content.top - 1, content.right, content.top + 4};
        int sortState = c->m_nSortDirection == 1 ? HSAS_SORTEDUP : HSAS_SORTEDDOWN;
        if (!(themedArrow && DrawThemePart(0, dc, HP_HEADERSORTARROW, sortState, &strip, NULL)) && m_hSortImages)
            ImageList_Draw(m_hSortImages, c->m_nSortDirection == 1 ? 0 : 1, dc, content.right + 5, (h - 8) / 2,
                           ILD_TRANSPARENT);
    }
    if (c->m_bPressed && !themed)
    {
        RECT inv = {x, 0, x + w - 1, h - 1};
        InvertRect(dc, &inv);
    }
}

void CGrid::RedrawFooter()
{
    if (!m_hWindowDC || !(m_nStyle & GRDS_TABS))
        return;
    EnsureMemDC();
    HDC dc = m_hMemDC;
    int fw = m_rcFooter.right - m_rcFooter.left, fh = m_nFooterHeight;
    RECT all = {0, 0, fw, fh};
    FillRect(dc, &all, m_hFaceBrush);
    HGDIOBJ oldPen = SelectObject(dc, m_hShadowPen);
    Line(dc, 0, 0, fw, 0);

    RECT left = {0, 1, ARROW_WIDTH, fh};
    RECT right = {ARROW_WIDTH, 1, 2 * ARROW_WIDTH, fh};
    UINT ls = DFCS_SCROLLLEFT, rs = DFCS_SCROLLRIGHT;
    if (m_nLeftArrowState == 32)
        ls |= DFCS_PUSHED | DFCS_FLAT;
    else if (m_nLeftArrowState == 64)
        ls |= DFCS_INACTIVE;
    if (m_nRightArrowState == 48)
        rs |= DFCS_PUSHED | DFCS_FLAT;
    else if (m_nRightArrowState == 80)
        rs |= DFCS_INACTIVE;
    RECT tl = {0, 0, ARROW_WIDTH, fh + 1}, tr = {ARROW_WIDTH, 0, 2 * ARROW_WIDTH, fh + 1};
    int lState = m_nLeftArrowState == 32 ? ABS_LEFTPRESSED : m_nLeftArrowState == 64 ? ABS_LEFTDISABLED : ABS_LEFTNORMAL;
    int rState = m_nRightArrowState == 48 ? ABS_RIGHTPRESSED
                                          : m_nRightArrowState == 80 ? ABS_RIGHTDISABLED : ABS_RIGHTNORMAL;
    if (DrawThemePart(3, dc, SBP_ARROWBTN, lState, &tl, NULL) && DrawThemePart(3, dc, SBP_ARROWBTN, rState, &tr, NULL))
        Line(dc, 0, 0, 2 * ARROW_WIDTH, 0);
    else
    {
        DrawFrameControl(dc, &left, DFC_SCROLL, ls);
        DrawFrameControl(dc, &right, DFC_SCROLL, rs);
    }

    int count = m_Views.Count;
    if (count > 0)
    {
        int save = SaveDC(dc);
        IntersectClipRect(dc, TABS_LEFT, 0, fw, fh);
        HGDIOBJ oldFont = SelectObject(dc, m_hFooterFont);
        SetBkMode(dc, TRANSPARENT);
        int current = m_nCurrentView;
        for (int v = count - 1; v >= -1; v--)
        {
            int i = v >= 0 ? v : current;
            if (v >= 0 && v == current)
                continue;
            if (i < 0 || i >= count)
                continue;
            CGridView* view = m_Views.At(i);
            bool cur = i == current;
            if (view->m_hTabRegion)
                FillRgn(dc, view->m_hTabRegion, (cur && m_bEnabled) ? m_hWindowBrush : m_hFaceBrush);
            SelectObject(dc, m_hShadowPen);
            Polyline(dc, view->m_TabShape, cur ? 4 : 5);
            RECT tr = {view->m_TabShape[1].x, 1, view->m_TabShape[1].x + view->m_nNameWidth, fh - 3};
            SetTextColor(dc, GetSysColor(m_bEnabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
            DrawTextA(dc, view->m_szName, -1, &tr, DT_CENTER | DT_SINGLELINE);
        }
        SelectObject(dc, oldFont);
        RestoreDC(dc, save);
    }
    SelectObject(dc, oldPen);
    BitBlt(m_hWindowDC, m_rcFooter.left, m_rcFooter.top, fw, fh, dc, 0, 0, SRCCOPY);
    return;
}

LRESULT CGrid::OnNcPaintGrid(WPARAM wParam)
{
    if (!IsThemeActiveNow() || GetSystemMetrics(SM_CXEDGE) <= 1 || GetSystemMetrics(SM_CYEDGE) <= 1)
        return DefWindowProc(WM_NCPAINT, wParam, 0);
    RECT wr;
    ::GetWindowRect(m_hWnd, &wr);
    InflateRect(&wr, -2, -2);
    HRGN rgn = CreateRectRgnIndirect(&wr);
    DefWindowProc(WM_NCPAINT, (WPARAM)rgn, 0);
    DeleteObject(rgn);
    HDC dc = ::GetWindowDC(m_hWnd);
    ::GetWindowRect(m_hWnd, &wr);
    OffsetRect(&wr, -wr.left, -wr.top);
    HPEN dark = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DDKSHADOW));
    HPEN light = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOW));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    HGDIOBJ oldPen = SelectObject(dc, dark);
    Rectangle(dc, wr.left, wr.top, wr.right, wr.bottom);
    SelectObject(dc, light);
    Rectangle(dc, wr.left + 1, wr.top + 1, wr.right - 1, wr.bottom - 1);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(dark);
    DeleteObject(light);
    ::ReleaseDC(m_hWnd, dc);
    return 0;
}

// Visual styles, asked of the theme library when it is there (it is not on every system).
bool CGrid::IsThemeActiveNow()
{
    const ThemeApi& api = Themes();
    return api.themed && api.open && api.draw && api.themed();
}

// The theme data of one class of parts (kind: 0 header, 1 list view, 2 button, 3 scroll bar),
// opened at first use; null without visual styles.
HANDLE CGrid::ThemeOf(int kind)
{
    static const wchar_t* classes[] = {L"HEADER", L"LISTVIEW", L"BUTTON", L"SCROLLBAR"};
    if (kind < 0 || kind > 3 || !IsThemeActiveNow())
        return NULL;
    if (!m_hThemes[kind])
        m_hThemes[kind] = Themes().open(m_hWnd, classes[kind]);
    return m_hThemes[kind];
}

bool CGrid::DrawThemePart(int kind, HDC dc, int part, int state, const RECT* rect, const RECT* clip)
{
    HANDLE theme = ThemeOf(kind);
    return theme && SUCCEEDED(Themes().draw((HTHEME)theme, dc, part, state, rect, clip));
}

void CGrid::CloseThemes()
{
    for (HANDLE& t : m_hThemes)
    {
        if (t && Themes().close)
            Themes().close((HTHEME)t);
        t = NULL;
    }
}

BOOL CGrid::OnOwnerDrawMenu(UINT message, LPARAM lParam, LRESULT* result)
{
    if (!m_pFlexAttrs)
        return FALSE;
    if (message == WM_MEASUREITEM)
    {
        MEASUREITEMSTRUCT* mis = (MEASUREITEMSTRUCT*)lParam;
        if (mis->CtlType != ODT_MENU)
            return FALSE;
        mis->itemWidth = 4 * GetSystemMetrics(SM_CYMENU);
        mis->itemHeight = GetSystemMetrics(SM_CYMENU);
        *result = 1;
        return TRUE;
    }
    DRAWITEMSTRUCT* dis = (DRAWITEMSTRUCT*)lParam;
    if (dis->CtlType != ODT_MENU)
        return FALSE;
    DrawFlexMenuItem(dis);
    *result = 1;
    return TRUE;
}

// The FlexWrite unit names of the header menu.
void CGrid::DrawFlexMenuItem(DRAWITEMSTRUCT* dis)
{
    dis->hwndItem = (HWND)m_hPopupMenu;
    DrawFlexItem(dis, m_pFlexAttrs);
}

// ---- whole repaints and visibility ---------------------------------------------------------

void CGrid::Redraw()
{
    SetScrollPosition();
    ::InvalidateRect(m_hWnd, NULL, FALSE);
    ::UpdateWindow(m_hWnd);
}

// ---- scrolling ----------------------------------------------------------------------------

void CGrid::OnVScrollGrid(int code, int thumb)
{
    if (m_bQuickSearch)
        LeaveQuickSearch();
    m_nWheelAccumulator = 0;
    int count = m_Items.Count;
    if (count < m_nPage)
        return;
    int top = m_nTopRow;
    int step = m_nPage - 2 < 1 ? 1 : m_nPage - 2;
    switch (code)
    {
    case SB_LINEUP: top = top - 1 < 0 ? 0 : top - 1; break;
    case SB_LINEDOWN: top = top + 1; break;
    case SB_PAGEUP: top = top - step < 0 ? 0 : top - step; break;
    case SB_PAGEDOWN: top = top + step; break;
    case SB_THUMBTRACK: top = thumb; break;
    }
    int maxTop = count - m_nPage + 1;
    if (top > m_nTopRow && top > maxTop)
        top = maxTop > m_nTopRow ? maxTop : m_nTopRow;
    if (top < 0)
        top = 0;
    if (top != m_nTopRow)
        ScrollRowsTo(top);
}

// Moves the pixels of the data area and repaints only the rows it uncovered.
void CGrid::ScrollRowsTo(int top)
{
    int old = m_nTopRow;
    ::ScrollWindow(m_hWnd, 0, (old - top) * m_nRowHeight, NULL, &m_rcData);
    m_nTopRow = top;
    if (m_bEditing && m_bCaretCreated)
    {
        bool visible = m_nEditItem >= top && m_nEditItem < top + m_nPage;
        if (!visible && !m_bCaretHiddenByScroll)
        {
            HideCaret(m_hWnd);
            m_bCaretHiddenByScroll = 1;
        }
        else if (visible && m_bCaretHiddenByScroll)
        {
            ShowCaret(m_hWnd);
            m_bCaretHiddenByScroll = 0;
        }
        if (visible)
        {
            POINT p;
            GetCaretPos(&p);
            SetCaretPos(p.x, p.y + (old - top) * m_nRowHeight);
        }
    }
    SetScrollPosition();
    ::UpdateWindow(m_hWnd);
}

void CGrid::OnMouseWheelGrid(int delta)
{
    if (m_bQuickSearch)
        LeaveQuickSearch();
    if ((delta > 0 && m_nWheelAccumulator < 0) || (delta < 0 && m_nWheelAccumulator > 0))
        m_nWheelAccumulator = 0;
    int lines = (int)GetMouseWheelScrollLines();
    if (lines > m_nPage - 1)
        lines = m_nPage - 1;
    if (lines <= 0)
        lines = 1;
    m_nWheelAccumulator += delta * 1000;
    int divisor = 120000 / lines;
    if (divisor < 1)
        divisor = 1;
    int steps = m_nWheelAccumulator / divisor;
    if (steps < 0)
        steps = -steps;
    for (int i = 0; i < steps; i++)
        ::SendMessageA(m_hWnd, WM_VSCROLL, delta > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
}

// ---- tooltips -----------------------------------------------------------------------------

void CGrid::DeleteTools()
{
    HWND tips[] = {g_hHeaderTip, g_hCellTip};
    for (HWND tip : tips)
    {
        if (!tip)
            continue;
        int n = (int)::SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0);
        for (int id = 0; id < n; id++)
        {
            TOOLINFOA ti;
            memset(&ti, 0, sizeof(ti));
            ti.cbSize = sizeof(ti);
            ti.hwnd = m_hWnd;
            ti.uId = (UINT_PTR)id;
            ::SendMessageA(tip, TTM_DELTOOLA, 0, (LPARAM)&ti);
        }
    }
    return;
}

void CGrid::RebuildHeaderTools()
{
    DeleteTools();
    CGridView* view = GetView();
    if (!g_hHeaderTip || !view)
        return;
    for (int i = 0; i < view->Count; i++)
    {
        CGridColumn* c = view->At(i);
        TOOLINFOA ti;
        memset(&ti, 0, sizeof(ti));
        ti.cbSize = sizeof(ti);
        ti.hwnd = m_hWnd;
        ti.uId = (UINT_PTR)i;
        SetRect(&ti.rect, c->m_nX + 2, m_rcHeader.top, c->m_nX + c->m_nWidth - 2, m_rcHeader.bottom);
        ti.lpszText = LPSTR_TEXTCALLBACKA;
        ::SendMessageA(g_hHeaderTip, TTM_ADDTOOLA, 0, (LPARAM)&ti);
    }
    if (g_hCellTip)
    {
        TOOLINFOA ti;
        memset(&ti, 0, sizeof(ti));
        ti.cbSize = sizeof(ti);
        ti.uFlags = TTF_TRANSPARENT;
        ti.hwnd = m_hWnd;
        ti.uId = 0;
        ti.lpszText = LPSTR_TEXTCALLBACKA;
        ::SendMessageA(g_hCellTip, TTM_ADDTOOLA, 0, (LPARAM)&ti);
    }
}

// The mouse entered another cell: the cell tooltip covers that cell and holds its text.
void CGrid::SetHoveredCell(int item, int col)
{
    m_nHoverItem = item;
    m_nHoverColumn = col;
    m_szToolTipText[0] = 0;
    CGridView* view = GetView();
    if (!view || col < 0 || col >= view->Count || item < 0 || item >= m_Items.Count)
        return;
    CGridColumn* c = view->At(col);
    int top = m_rcData.top + (item - m_nTopRow) * m_nRowHeight;
    if (g_hCellTip && top + m_nRowHeight <= m_rcData.bottom)
    {
        TOOLINFOA ti;
        memset(&ti, 0, sizeof(ti));
        ti.cbSize = sizeof(ti);
        ti.hwnd = m_hWnd;
        ti.uId = 0;
        SetRect(&ti.rect, c->m_nX, top, c->m_nX + c->m_nWidth, top + m_nRowHeight);
        ::SendMessageA(g_hCellTip, TTM_NEWTOOLRECTA, 0, (LPARAM)&ti);
    }
    GRDITEMINFO* info = PrepareGetRequest(item, c, m_szToolTipText, sizeof(m_szToolTipText));
    NotifyParent(&m_nmCell[0], GRDN_ITEMINFO, 0);
    if (info->bNoValue)
        m_szToolTipText[0] = 0;
    else
        FormatGridValue(info);
}

LRESULT CGrid::OnToolTipNotify(NMHDR* hdr)
{
    if (m_Views.Count == 0 || !hdr)
        return 0;
    CGridView* view = GetView();
    if (hdr->hwndFrom == g_hCellTip && hdr->code == TTN_SHOW)
    {
        if (!view || m_nHoverColumn < 0 || m_nHoverColumn >= view->Count)
            return 0;
        CGridColumn* c = view->At(m_nHoverColumn);
        HGDIOBJ old = SelectObject(m_hWindowDC, m_hCellFont);
        int w = TextWidth(m_hWindowDC, m_szToolTipText, (int)strlen(m_szToolTipText)) + 7 + (IsVistaOrLater() ? 4 : 0);
        SelectObject(m_hWindowDC, old);
        int y = m_rcData.top + (m_nHoverItem - m_nTopRow) * m_nRowHeight;
        int x = c->m_nX - (IsVistaOrLater() ? 4 : 1);
        if (c->m_nAlignment == 2)
            x = c->m_nX + (c->m_nWidth - w) / 2 + 2;
        else if (c->m_nAlignment == 3)
            x = c->m_nX + c->m_nWidth - w + 2 + (IsVistaOrLater() ? 1 : 0);
        POINT p = {x, y};
        ::ClientToScreen(m_hWnd, &p);
        ::SendMessageA(g_hCellTip, WM_SETFONT, (WPARAM)m_hCellFont, 0);
        ::SetWindowPos(g_hCellTip, HWND_TOPMOST, p.x, p.y, w, m_nRowHeight, SWP_NOACTIVATE);
        return 1;
    }
    if (hdr->code == TTN_GETDISPINFOA)
    {
        NMTTDISPINFOA* di = (NMTTDISPINFOA*)hdr;
        di->lpszText = di->szText;
        di->szText[0] = 0;
        if (hdr->hwndFrom == g_hHeaderTip)
        {
            int id = (int)hdr->idFrom;
            if (view && id >= 0 && id < view->Count && view->At(id)->m_pszDescription)
                StrCpyN(di->szText, view->At(id)->m_pszDescription, sizeof(di->szText));
        }
        else if (hdr->hwndFrom == g_hCellTip && view && m_nHoverColumn >= 0 && m_nHoverColumn < view->Count)
        {
            CGridColumn* c = view->At(m_nHoverColumn);
            bool edited = m_bEditing && m_nHoverItem == m_nEditItem && m_nHoverColumn == m_nEditColumn;
            if (c->m_nValueType != 5 && c->m_nValueType != 6 && !edited)
            {
                HGDIOBJ old = SelectObject(m_hWindowDC, m_hCellFont);
                int w = TextWidth(m_hWindowDC, m_szToolTipText, (int)strlen(m_szToolTipText));
                SelectObject(m_hWindowDC, old);
                if (w >= c->m_nWidth - 3)
                    di->lpszText = m_szToolTipText;
            }
        }
        return 1;
    }
    return 0;
}

// ---- the drag window ----------------------------------------------------------------------

CGridDragWindow::CGridDragWindow(CGrid* grid, int viewColumn, CWnd* selectionWindow)
    : m_pGrid(grid), m_nColumn(viewColumn), m_pSelectionWindow(selectionWindow)
{
}

BOOL CGridDragWindow::CreateAt(int x, int y, int width, int height)
{
    HINSTANCE module = CGrid::GetResourceModule();
    if (!module)
        module = GetModuleHandleA(NULL);
    HWND hwnd = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "GridDragWindow", NULL, WS_POPUP, x, y, width,
                                height, m_pGrid->m_hWnd, NULL, module, NULL);
    if (!hwnd)
        return FALSE;
    if (!SubclassWindow(hwnd))
    {
        ::DestroyWindow(hwnd);
        return FALSE;
    }
    ::ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    ::UpdateWindow(hwnd);
    return TRUE;
}

LRESULT CGridDragWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND)
        return 1;
    if (message == WM_PAINT)
    {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(m_hWnd, &ps);
        CGridView* view = m_pGrid->GetView();
        if (view && m_nColumn >= 0 && m_nColumn < view->Count)
        {
            CGridColumn* c = view->At(m_nColumn);
            int pressed = c->m_bPressed;
            c->m_bPressed = 0;
            HGDIOBJ oldFont = SelectObject(dc, m_pGrid->m_hHeaderFont);
            SetBkMode(dc, TRANSPARENT);
            m_pGrid->DrawHeaderCell(dc, c, 0);
            SelectObject(dc, oldFont);
            c->m_bPressed = pressed;
        }
        EndPaint(m_hWnd, &ps);
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
