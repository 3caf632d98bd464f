// Members of CGrid that belong to the window's layout, painting and input (grid_paint.cpp,
// grid_input.cpp). Until their own code is in, these keep the model usable without a drawn
// window: they hold the state the model reads and draw nothing. Each definition leaves this
// file when its real one arrives.
#include "grid.h"

int CGrid::CreatePaintResources()
{
    return 1;
}

void CGrid::CreateToolTips() {}

void CGrid::DestroyPaintResources() {}

BOOL CGrid::HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    (void)message;
    (void)wParam;
    (void)lParam;
    (void)result;
    return FALSE;
}

BOOL CGrid::PreTranslateMessage(MSG* pMsg)
{
    return CWnd::PreTranslateMessage(pMsg);
}

void CGrid::Redraw() {}
void CGrid::RedrawItems(const RECT* area) { (void)area; }
void CGrid::RedrawItem(int index) { (void)index; }
void CGrid::RedrawHeader() {}
void CGrid::RedrawFooter() {}
void CGrid::RecalcLayout() {}
void CGrid::UpdateScrollBar() {}
void CGrid::SetScrollPosition() {}
void CGrid::EnsureTabVisible(int view) { (void)view; }
void CGrid::DeleteTools() {}
void CGrid::SetShowUnits(int on) { m_bShowUnits = on; }

int CGrid::SetVertLines(int style, COLORREF color)
{
    m_nVertLineStyle = style;
    m_crVertLine = color;
    return 1;
}

int CGrid::SetHorzLines(int style, COLORREF color)
{
    m_nHorzLineStyle = style;
    m_crHorzLine = color;
    return 1;
}

int CGrid::BeginEdit(int item, int viewColumn)
{
    m_bEditing = 1;
    m_nEditItem = item;
    m_nEditColumn = viewColumn;
    m_bEditModified = 0;
    return 1;
}

int CGrid::EndEdit()
{
    m_bEditing = 0;
    m_bEditModified = 0;
    return 1;
}

int CGrid::FindEditableColumn(int item, int startColumn, int forward)
{
    (void)item;
    CGridView* view = GetView();
    if (view == NULL || !forward) return -1;
    for (int c = startColumn + 1; c < view->Count; c++)
        if (view->At(c)->m_nFlags & GRDCF_ENABLE_EDIT) return c;
    return -1;
}
