// The in-cell consumer list of the pages' grids: the grids' drop-down list drawn by itself,
// each entry a FlexWrite text in tabbed columns, and a choice always handed to the cell as
// text together with the entry's item data (which the grid's owner reads while the cell is
// stored).
#pragma once
#include "GridCombo.h"

class CGridCombo_Sp : public CGridCombo
{
public:
    CGridCombo_Sp();

    // As the grid's list, owner-drawn with strings and tab stops; the entries are 10
    // vertical dialog units and 2 pixels high.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, CGrid* grid, CGdiSet* gdi) override;
    // The chosen line (or, with a token index and separators, that token of it) as text with
    // the line's item data; nothing without a choice.
    void SendSel2Grid();
    // Return hands the highlighted line over, closes the list and posts Tab to the grid;
    // Esc closes it; Page Up, Page Down, Up and Down hand the line over at once unless only a
    // confirmation sends.
    void OnKeyDown(UINT key);
    // Draws one entry: the columns at the tab stops in the GDI set's FlexWrite fonts.
    void KresliPolozku(const DRAWITEMSTRUCT* dis);
    // Every visible entry and the empty rest of the list into the DC.
    void Kresli(HDC dc);
    static int VyskaPolozky();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int m_nTabStops;
    int m_TabStops[8];   // pixels from the entry's left edge
    int m_bCisloUseku;   // the list offers section numbers
};
