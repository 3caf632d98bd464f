// CGridCombo: the drop-down list a parent shows under a grid cell when the user presses the
// cell's edit button. The chosen entry goes into the edited cell through the grid's editing
// operations, so the grid stores it and notifies the parent as if the user had typed it.
//
// The parent owns the object, creates the window (desktop as parent, id 10075) when none
// exists, fills it, places it below the edit button and shows it without activating it. The
// window closes itself on Enter, Escape, a click in it or a click outside it.
#pragma once
#include "afxwin.h"

class CGrid;
class CGdiSet;

class CGridCombo : public CListBox
{
public:
    // keepWholeText: 1 sends an entry's whole text, 0 only the text before its first blank.
    explicit CGridCombo(int keepWholeText);

    // Stores grid and GDI set (both required), puts the sending options back to their
    // defaults and creates the list box. Returns whether the window was created.
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, CGrid* grid, CGdiSet* gdi);
    using CListBox::Create;

    // The width the list needs: the widest entry in the list's font, a vertical scroll bar
    // and two 3-D edges.
    int GetListWidth();
    // Hands the selected entry to the grid's edited cell (nothing without a selection).
    void SendSel2Grid();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int OnCreate(LPCREATESTRUCT cs);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnLButtonDown(UINT flags, POINT point);
    void OnMouseMove(UINT flags, POINT point);
    BOOL OnMouseWheel(UINT flags, short delta, POINT point);

    CGrid* m_pGrid;           // not owned
    CGdiSet* m_pGdiSet;       // not owned
    int m_bScrollTracking;    // 1 while the scroll bar is dragged
    int m_bSending;           // 1 while the chosen value is handed to the grid
    int m_bSendOnConfirmOnly; // 0: arrows and page keys send each entry; 1: only Enter or a click
    int m_nValueType;         // 1 integer, 2 real, anything else text
    DWORD m_dwItemData;       // the entry's item data while it is sent, else 0
    char m_szDelimiters[260]; // with a token number: only that token of the entry is sent
    int m_nToken;             // 1-based; -1 or 0 sends the whole text
    double m_dFactor;         // a real value is multiplied by it before it is sent
    int m_bKeepWholeText;
};
