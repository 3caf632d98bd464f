#include "preview.h"

#include <string.h>

#include "printres.h"
#include "trace.h"

// ---- rules -----------------------------------------------------------------------------------

int PreviewMouseMode(int tool, BOOL ctrl, BOOL alt)
{
    switch (tool)
    {
    case 0:  // pan; Ctrl zooms in, Alt zooms out
        if (alt) return KPVMOUSE_ZOOM_OUT;
        return ctrl ? KPVMOUSE_ZOOM_IN : KPVMOUSE_PAN;
    case 1:  // magnifier; Ctrl pans, Alt alone zooms out
        if (ctrl) return KPVMOUSE_PAN;
        return alt ? KPVMOUSE_ZOOM_OUT : KPVMOUSE_ZOOM_IN;
    case 2:
        return KPVMOUSE_SELECT;
    }
    return KPVMOUSE_NONE;
}

int PreviewTreeWidth(int treeWidth, int clientWidth)
{
    if (treeWidth > clientWidth) treeWidth = clientWidth;
    if (treeWidth < 80) treeWidth = 80;
    if (treeWidth > clientWidth - 80) treeWidth = clientWidth - 80;
    return treeWidth;
}

BOOL PreviewCanGoBack(int current) { return current > 1; }
BOOL PreviewCanGoForward(int current, int count) { return current < count; }

// ---- contents tree ---------------------------------------------------------------------------

void CContentWnd::FillContent()
{
    if (!m_images.GetSafeHandle())
    {
        HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(IDB_PREVIEW_CONTENT), (LPCSTR)RT_BITMAP);
        HBITMAP bitmap = static_cast<HBITMAP>(
            LoadImageA(module, MAKEINTRESOURCEA(IDB_PREVIEW_CONTENT), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        if (m_images.Create(15, 16, ILC_COLOR32 | ILC_MASK, 1, 1) && bitmap)
            ImageList_AddMasked(m_images.GetSafeHandle(), bitmap, RGB(255, 0, 255));
        if (bitmap) DeleteObject(bitmap);
        SetImageList(&m_images, TVSIL_NORMAL);
    }
    DeleteAllItems();
    if (!m_pContents) return;
    CContentList& list = *m_pContents;
    for (int i = 0; i < list.GetCount(); i++)
    {
        CContentItem& entry = list[i];
        HTREEITEM parent = TVI_ROOT;
        if (entry.m_nLevel > 0)
        {
            int j = i - 1;
            while (j >= 0 && list[j].m_nLevel >= entry.m_nLevel) j--;
            if (j >= 0)
                parent = static_cast<HTREEITEM>(list[j].m_hTreeItem);
            else
                TRACE_ERROR("CContentWnd::FillContent() nenalezena nadrazena nadrazena polozka pro "
                            << (entry.m_pszTitle ? entry.m_pszTitle : ""));
        }
        char text[1000];
        text[0] = 0;
        if (list.m_bNumbered && entry.m_szNumber[0])
        {
            strncpy(text, entry.m_szNumber, sizeof(text) - 2);
            text[sizeof(text) - 2] = 0;
            strcat(text, " ");
        }
        else if (list.m_bNumbered)
            strcpy(text, " ");
        size_t used = strlen(text);
        if (entry.m_pszTitle) strncat(text, entry.m_pszTitle, sizeof(text) - 1 - used);
        TVINSERTSTRUCTA insert;
        memset(&insert, 0, sizeof(insert));
        insert.hParent = parent;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = text;
        entry.m_hTreeItem = InsertItem(&insert);
    }
    for (int i = 0; i < list.GetCount(); i++)
        if (list[i].m_hTreeItem) Expand(static_cast<HTREEITEM>(list[i].m_hTreeItem), TVE_EXPAND);
}

int CContentWnd::EntryAt(POINT point) const
{
    if (!m_pContents) return -1;
    HTREEITEM item = HitTest(CPoint(point.x, point.y));
    if (!item) return -1;
    for (int i = 0; i < m_pContents->GetCount(); i++)
        if ((*m_pContents)[i].m_hTreeItem == item) return i;
    return -1;
}

LRESULT CContentWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SETFOCUS:
        if (m_pFocusTarget && m_pFocusTarget->GetSafeHwnd())
        {
            ::SetFocus(m_pFocusTarget->GetSafeHwnd());
            return 0;
        }
        break;
    case WM_LBUTTONDBLCLK:
        return 0;  // no expanding or collapsing by double click
    }
    return CTreeCtrl::WindowProc(message, wParam, lParam);
}
