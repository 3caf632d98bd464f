// Small window routines of the water-distribution program's pages and dialogs.
#include "Pomucky.h"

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
