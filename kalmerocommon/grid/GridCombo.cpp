// The in-cell drop-down list of grid cells.
#include "GridCombo.h"

#include <stdlib.h>
#include <string.h>

#include "grid.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"

CGridCombo::CGridCombo(int keepWholeText)
    : m_pGrid(NULL),
      m_pGdiSet(NULL),
      m_bScrollTracking(0),
      m_bSending(0),
      m_bSendOnConfirmOnly(0),
      m_nValueType(0),
      m_dwItemData(0),
      m_nToken(-1),
      m_dFactor(1.0),
      m_bKeepWholeText(keepWholeText)
{
    m_szDelimiters[0] = 0;
}

BOOL CGridCombo::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, CGrid* grid, CGdiSet* gdi)
{
    m_pGrid = grid;
    m_pGdiSet = gdi;
    m_bSendOnConfirmOnly = 0;
    m_szDelimiters[0] = 0;
    m_nToken = -1;
    m_nValueType = 0;
    m_dFactor = 1.0;
    return CListBox::Create(style, rect, parent, id);
}

int CGridCombo::GetListWidth()
{
    int widest = 0;
    HDC dc = ::GetDC(m_hWnd);
    if (dc != NULL)
    {
        HFONT font = (HFONT)SendMessage(WM_GETFONT);
        HGDIOBJ old = font != NULL ? ::SelectObject(dc, font) : NULL;
        char text[260];
        int count = GetCount();
        for (int i = 0; i < count; i++)
        {
            if (GetTextLen(i) >= (int)sizeof(text)) continue;
            GetText(i, text);
            SIZE size;
            if (::GetTextExtentPoint32A(dc, text, (int)strlen(text), &size) && size.cx > widest) widest = size.cx;
        }
        if (old != NULL) ::SelectObject(dc, old);
        ::ReleaseDC(m_hWnd, dc);
    }
    return widest + ::GetSystemMetrics(SM_CXVSCROLL) + 2 * ::GetSystemMetrics(SM_CXEDGE);
}

void CGridCombo::SendSel2Grid()
{
    int selected = GetCurSel();
    if (selected == LB_ERR || m_pGrid == NULL) return;

    char text[260];
    int length = GetTextLen(selected);
    if (length < 0) return;
    if (length < (int)sizeof(text))
        GetText(selected, text);
    else
    {
        // Entries are cut to 259 characters.
        char* whole = static_cast<char*>(malloc(length + 1));
        if (whole == NULL) return;
        GetText(selected, whole);
        StrCpyN(text, whole, sizeof(text));
        free(whole);
    }
    if (!m_bKeepWholeText)
    {
        char* blank = strchr(text, ' ');
        if (blank != NULL) *blank = 0;
    }

    GRDITEMINFO info;
    InitGridItemInfo(&info);
    info.bNoValue = 0;
    if (m_nToken > 0 && m_szDelimiters[0] != 0)
    {
        char token[260];
        GetToken(m_nToken, text, m_szDelimiters, token, sizeof(token));
        StrCpyN(text, token, sizeof(text));
    }
    switch (m_nValueType)
    {
    case 1:
        info.nValue = (int)strtol(text, NULL, 10);
        break;
    case 2:
    {
        for (char* p = text; *p; p++)
            if (*p == ',') *p = '.';
        info.dValue = strtod(text, NULL) * m_dFactor;
        break;
    }
    default:
        info.pszText = text;
        info.nTextSize = sizeof(text);
        break;
    }

    m_bSending = 1;
    m_dwItemData = (DWORD)GetItemData(selected);
    m_pGrid->SetEditValue(&info);
    m_pGrid->SetEditModified();
    m_pGrid->CommitEdit();
    m_bSending = 0;
    m_dwItemData = 0;
}

LRESULT CGridCombo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    POINT point = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    switch (message)
    {
    case WM_CREATE:
        return OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
    case WM_KEYDOWN:
        OnKeyDown((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnLButtonDown((UINT)wParam, point);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove((UINT)wParam, point);
        return 0;
    case WM_MOUSEWHEEL:
        OnMouseWheel(LOWORD(wParam), (short)HIWORD(wParam), point);
        return 0;
    }
    return CListBox::WindowProc(message, wParam, lParam);
}

int CGridCombo::OnCreate(LPCREATESTRUCT cs)
{
    (void)cs;
    if (m_pGrid == NULL)
    {
        TRACE_ERROR("V Create je teba nastavit ukazatel na Grid");
        return -1;
    }
    if (m_pGdiSet == NULL)
    {
        TRACE_ERROR("V Create je teba nastavit ukazatel na GDI");
        return -1;
    }
    if (Default() == -1) return -1;
    // A click anywhere must reach the list, so that a click outside closes it.
    ::SetCapture(m_hWnd);
    return 0;
}

void CGridCombo::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    (void)repeat;
    (void)flags;
    Default();  // the list box moves its selection first
    switch (key)
    {
    case VK_RETURN:
        SendSel2Grid();
        DestroyWindow();
        break;
    case VK_ESCAPE:
        DestroyWindow();
        break;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN:
        if (!m_bSendOnConfirmOnly) SendSel2Grid();
        break;
    }
}

void CGridCombo::OnLButtonDown(UINT flags, POINT point)
{
    (void)flags;
    POINT screen = point;
    ::ClientToScreen(m_hWnd, &screen);
    LRESULT hit = SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    if (hit == HTCLIENT)
    {
        // The entry under the click becomes the selection, then it is sent.
        LRESULT item = SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
        if (HIWORD(item) == 0) SetCurSel(LOWORD(item));
        SendSel2Grid();
        DestroyWindow();
        return;
    }
    if (hit == HTVSCROLL)
    {
        // The system tracks the scroll bar only without our capture.
        m_bScrollTracking = 1;
        ::ReleaseCapture();
        DefWindowProc(WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(screen.x, screen.y));
        m_bScrollTracking = 0;
        if (m_hWnd != NULL) ::SetCapture(m_hWnd);
        return;
    }
    HWND gridWindow = m_pGrid != NULL ? m_pGrid->m_hWnd : NULL;
    DestroyWindow();
    if (gridWindow != NULL && ::IsWindow(gridWindow))
    {
        POINT inGrid = screen;
        ::ScreenToClient(gridWindow, &inGrid);
        ::PostMessageA(gridWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inGrid.x, inGrid.y));
        ::PostMessageA(gridWindow, WM_LBUTTONUP, 0, MAKELPARAM(inGrid.x, inGrid.y));
    }
}

void CGridCombo::OnMouseMove(UINT flags, POINT point)
{
    (void)flags;
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    if (!::PtInRect(&client, point)) return;
    LRESULT item = SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
    if (HIWORD(item) != 0) return;
    if ((int)LOWORD(item) != GetCurSel()) SetCurSel(LOWORD(item));
}

BOOL CGridCombo::OnMouseWheel(UINT flags, short delta, POINT point)
{
    (void)flags;
    (void)point;
    UINT lines = 3;
    ::SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    int n = lines == 0 ? 1 : (lines > 4 ? 4 : (int)lines);
    int top = GetTopIndex();
    // A turn towards the user (negative delta) scrolls down.
    SetTopIndex(delta < 0 ? top + n : (top - n < 0 ? 0 : top - n));
    return TRUE;
}
