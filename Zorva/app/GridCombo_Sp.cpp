// The grids' owner-drawn consumer list.
#include "GridCombo_Sp.h"

#include <string.h>

#include "gdi.h"
#include "grid.h"
#include "ptools.h"
#include "str.h"
#include "afxmsg.h"

CGridCombo_Sp::CGridCombo_Sp() : CGridCombo(1), m_nTabStops(0), m_TabStops(), m_bCisloUseku(0) {}

int CGridCombo_Sp::VyskaPolozky() { return MulDiv(10, HIWORD(::GetDialogBaseUnits()), 8) + 2; }

BOOL CGridCombo_Sp::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, CGrid* grid, CGdiSet* gdi)
{
    style &= ~(LBS_OWNERDRAWVARIABLE | LBS_SORT);
    style |= LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_USETABSTOPS;
    if (!CGridCombo::Create(style, rect, parent, id, grid, gdi))
        return FALSE;
    SendMessage(LB_SETITEMHEIGHT, 0, VyskaPolozky());
    return TRUE;
}

void CGridCombo_Sp::SendSel2Grid()
{
    // The grid's own hand-over, always as text: the whole line (the list keeps whole texts)
    // or its token, with the line's item data.
    const int typ = m_nValueType;
    m_nValueType = 0;
    CGridCombo::SendSel2Grid();
    m_nValueType = typ;
}

void CGridCombo_Sp::OnKeyDown(UINT key)
{
    switch (key) {
    case VK_RETURN: {
        HWND mrizka = m_pGrid != nullptr ? m_pGrid->m_hWnd : NULL;
        SendSel2Grid();
        DestroyWindow();
        if (mrizka != NULL && ::IsWindow(mrizka))
            ::PostMessageA(mrizka, WM_KEYDOWN, VK_TAB, 0);
        break;
    }
    case VK_ESCAPE:
        DestroyWindow();
        break;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN:
        if (!m_bSendOnConfirmOnly)
            SendSel2Grid();
        break;
    }
}

void CGridCombo_Sp::KresliPolozku(const DRAWITEMSTRUCT* dis)
{
    if (dis == nullptr || (int)dis->itemID < 0)
        return;
    HDC dc = dis->hDC;
    const BOOL vybrana = (dis->itemState & ODS_SELECTED) != 0;
    ::FillRect(dc, &dis->rcItem, ::GetSysColorBrush(vybrana ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    CString radek;
    GetText((int)dis->itemID, radek);
    CFlexWriteAttrs* atributy = m_pGdiSet != nullptr ? &m_pGdiSet->m_FlexWriteAttrs : nullptr;
    COLORREF puvodni = 0;
    if (atributy != nullptr) {
        puvodni = atributy->colour1;
        atributy->colour1 = ::GetSysColor(vybrana ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    }
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    // Column i starts at tab stop i-1 (the first at the left edge).
    int sloupec = 0, zacatek = 0;
    const int delka = radek.GetLength();
    for (int i = 0; i <= delka; ++i) {
        if (i < delka && radek[i] != '\t')
            continue;
        CString cast = radek.Mid(zacatek, i - zacatek);
        int x = dis->rcItem.left + 2;
        if (sloupec > 0)
            x = dis->rcItem.left + (sloupec - 1 < m_nTabStops ? m_TabStops[sloupec - 1] : 0);
        RECT r = dis->rcItem;
        r.left = x;
        if (atributy != nullptr)
            DrawFlexTextInRect(dc, cast, -1, &r, DT_END_ELLIPSIS, nullptr, atributy);
        else
            ::DrawTextA(dc, cast, cast.GetLength(), &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        ++sloupec;
        zacatek = i + 1;
    }
    ::SetBkMode(dc, oldMode);
    if (atributy != nullptr)
        atributy->colour1 = puvodni;
    if (dis->itemState & ODS_FOCUS)
        ::DrawFocusRect(dc, &dis->rcItem);
}

void CGridCombo_Sp::Kresli(HDC dc)
{
    RECT klient;
    ::GetClientRect(m_hWnd, &klient);
    const int pocet = GetCount();
    const int vybrana = GetCurSel();
    int dole = klient.top;
    for (int i = GetTopIndex(); i >= 0 && i < pocet; ++i) {
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_LISTBOX;
        dis.itemID = (UINT)i;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = i == vybrana ? (ODS_SELECTED | ODS_FOCUS) : 0;
        dis.hwndItem = m_hWnd;
        dis.hDC = dc;
        if (SendMessage(LB_GETITEMRECT, (WPARAM)i, (LPARAM)&dis.rcItem) == LB_ERR || dis.rcItem.top >= klient.bottom)
            break;
        dis.itemData = (ULONG_PTR)GetItemData(i);
        KresliPolozku(&dis);
        dole = dis.rcItem.bottom;
    }
    if (dole < klient.bottom) {
        RECT zbytek = {klient.left, dole, klient.right, klient.bottom};
        ::FillRect(dc, &zbytek, ::GetSysColorBrush(COLOR_WINDOW));
    }
}

LRESULT CGridCombo_Sp::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        // The list draws its entries itself: its parent (often the desktop) never gets the
        // owner-draw requests.
        PAINTSTRUCT ps;
        HDC dc = ::BeginPaint(m_hWnd, &ps);
        Kresli(dc);
        ::EndPaint(m_hWnd, &ps);
        return 0;
    }
    case WM_PRINTCLIENT:
        Kresli((HDC)wParam);
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_KEYDOWN: {
        HWND ja = m_hWnd;
        Default();  // the list moves its selection first
        OnKeyDown((UINT)wParam);
        if (::IsWindow(ja))
            ::InvalidateRect(ja, NULL, FALSE);
        return 0;
    }
    case WM_MOUSEMOVE:
    case WM_MOUSEWHEEL:
    case WM_VSCROLL:
    case LB_SETCURSEL:
    case LB_SETTOPINDEX: {
        // A new selection or position is drawn at once.
        const LRESULT vysledek = CGridCombo::WindowProc(message, wParam, lParam);
        if (m_hWnd != NULL)
            ::InvalidateRect(m_hWnd, NULL, FALSE);
        return vysledek;
    }
    case WM_REFLECT_BASE + WM_DRAWITEM:
        KresliPolozku((const DRAWITEMSTRUCT*)lParam);
        return TRUE;
    case WM_REFLECT_BASE + WM_MEASUREITEM:
        ((MEASUREITEMSTRUCT*)lParam)->itemHeight = VyskaPolozky();
        return TRUE;
    case WM_CAPTURECHANGED:
        // Losing the mouse ends the list unless its own scroll bar took it.
        if (!m_bScrollTracking && (HWND)lParam != m_hWnd && m_hWnd != NULL) {
            PostMessage(WM_CLOSE);
            return 0;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A click chooses as the keys do: as text.
        m_nValueType = 0;
        break;
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    }
    return CGridCombo::WindowProc(message, wParam, lParam);
}
