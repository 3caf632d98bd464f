// Small window routines of the pages.
#include "Pomucky.h"

#include <uxtheme.h>

#include "Globals.h"
#include "Uloha.h"

void KresliUpozorneniNaVypocet(CWnd* okno, int idPolozky, LPDRAWITEMSTRUCT dis, BOOL maVetve, BOOL nutnoPocitat)
{
    if (dis == nullptr || (int)dis->CtlID != idPolozky)
        return;
    HDC dc = dis->hDC;
    RECT r = dis->rcItem;
    // The label lies on a page that may be themed: its background is the parent's.
    if (okno == nullptr || FAILED(DrawThemeParentBackground(dis->hwndItem, dc, &r)))
        ::FillRect(dc, &r, ::GetSysColorBrush(COLOR_BTNFACE));
    if (!maVetve || !nutnoPocitat)
        return;
    char text[256] = "";
    ::GetWindowTextA(dis->hwndItem, text, sizeof text);
    int mode = ::SetBkMode(dc, TRANSPARENT);
    COLORREF colour = ::SetTextColor(dc, RGB(255, 0, 0));
    HFONT font = (HFONT)::SendMessageA(dis->hwndItem, WM_GETFONT, 0, 0);
    HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
    ::DrawTextA(dc, text, -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (old)
        ::SelectObject(dc, old);
    ::SetTextColor(dc, colour);
    ::SetBkMode(dc, mode);
}

void KresliUpozorneniNaVypocet(CWnd* okno, int idPolozky, LPDRAWITEMSTRUCT dis)
{
    BOOL maVetve = Uloha != nullptr && Uloha->Vetve.Count > 0;
    KresliUpozorneniNaVypocet(okno, idPolozky, dis, maVetve, PotrebaPrepoctu != 0);
}

int DejSirkuSeznamu(CListBox* seznam, int pocetZarazek, const int* zarazky)
{
    if (seznam == nullptr || seznam->m_hWnd == NULL)
        return 0;
    HWND h = seznam->m_hWnd;
    HDC dc = ::GetDC(h);
    HFONT font = (HFONT)::SendMessageA(h, WM_GETFONT, 0, 0);
    HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
    int nejsirsi = 0;
    int pocet = (int)::SendMessageA(h, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < pocet; i++) {
        int delka = (int)::SendMessageA(h, LB_GETTEXTLEN, i, 0);
        if (delka <= 0)
            continue;
        CString text;
        ::SendMessageA(h, LB_GETTEXT, i, (LPARAM)text.GetBuffer(delka + 1));
        text.ReleaseBuffer();
        DWORD rozmer = ::GetTabbedTextExtentA(dc, text, text.GetLength(), pocetZarazek, (int*)zarazky);
        if ((int)LOWORD(rozmer) > nejsirsi)
            nejsirsi = (int)LOWORD(rozmer);
    }
    if (old)
        ::SelectObject(dc, old);
    ::ReleaseDC(h, dc);
    return nejsirsi + ::GetSystemMetrics(SM_CXVSCROLL) + 2 * ::GetSystemMetrics(SM_CXEDGE);
}

BOOL VyberPolozkuComboSData(CWnd* okno, int idCombo, DWORD_PTR hodnota)
{
    HWND combo = okno ? ::GetDlgItem(okno->m_hWnd, idCombo) : NULL;
    if (combo == NULL)
        return FALSE;
    int pocet = (int)::SendMessageA(combo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < pocet; i++) {
        if ((DWORD_PTR)::SendMessageA(combo, CB_GETITEMDATA, i, 0) == hodnota) {
            ::SendMessageA(combo, CB_SETCURSEL, i, 0);
            return TRUE;
        }
    }
    ::SendMessageA(combo, CB_SETCURSEL, (WPARAM)-1, 0);
    return FALSE;
}

int PridejPolozkuComboSData(CWnd* okno, int idCombo, const char* text, DWORD_PTR hodnota)
{
    HWND combo = okno ? ::GetDlgItem(okno->m_hWnd, idCombo) : NULL;
    if (combo == NULL)
        return CB_ERR;
    int index = (int)::SendMessageA(combo, CB_ADDSTRING, 0, (LPARAM)text);
    if (index >= 0)
        ::SendMessageA(combo, CB_SETITEMDATA, index, (LPARAM)hodnota);
    return index;
}
