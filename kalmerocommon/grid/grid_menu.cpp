// The grid's context menu: over the rows the parent shows its own (GRDN_CONTEXTMENU), over the
// header and the tab footer the grid's own menu of per-column and table commands.
#include "grid.h"

#include <string.h>

#include "griddlg.h"
#include "trace.h"

namespace {

// Hit-test codes of CGrid::HitTest.
enum
{
    HitHeaderColumn = 1,
    HitHeaderBorder = 2,
    HitHeaderRest = 3,
    HitRow = 4,
    HitBelowRows = 5,
    HitTab = 8,
    HitFooter = 9
};

UINT Enabled(bool on) { return on ? MF_ENABLED : MF_GRAYED; }

}  // namespace

void CGrid::OnContextMenu(POINT point)
{
    int index = -1, edge = 0;
    int hit = HitTest(point, &index, &edge);
    switch (hit)
    {
    case HitRow:
    case HitBelowRows:
    {
        NMGRID nm;
        memset(&nm, 0, sizeof(nm));
        nm.row.nPlace = hit == HitRow ? GRDP_ROW : GRDP_BELOW;
        if (hit == HitRow)
        {
            nm.row.pItemData = m_Items.At(index).pData;
            nm.row.nRow = index;
        }
        NotifyParent(&nm, GRDN_CONTEXTMENU, 0);
        return;
    }
    case HitHeaderColumn:
    case HitHeaderRest:
    case HitTab:
    case HitFooter:
        break;
    default:
        return;  // a border between header cells, the footer arrows, outside
    }

    int viewColumn = hit == HitHeaderColumn ? index : -1;
    m_hPopupMenu = BuildHeaderMenu(hit == HitHeaderColumn || hit == HitHeaderRest, viewColumn);
    if (m_hPopupMenu == NULL) return;
    POINT screen = point;
    ::ClientToScreen(m_hWnd, &screen);
    int command = (int)::TrackPopupMenu(m_hPopupMenu, TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x, screen.y, 0,
                                        m_hWnd, NULL);
    ::DestroyMenu(m_hPopupMenu);  // its submenus go with it
    m_hPopupMenu = NULL;
    if (command != 0) RunHeaderCommand(command, viewColumn);
}

HMENU CGrid::BuildHeaderMenu(int onHeader, int viewColumn)
{
    CGridView* view = GetView();
    CGridColumn* column = view != NULL && viewColumn >= 0 && viewColumn < view->Count ? view->At(viewColumn) : NULL;
    bool onColumn = column != NULL;
    bool hasViews = m_Views.Count > 0;
    bool layoutFree = view == NULL || !(view->m_nFlags & GRDVF_FIXED_LAYOUT);

    HMENU menu = ::CreatePopupMenu();
    HMENU align = ::CreatePopupMenu();
    HMENU units = ::CreatePopupMenu();
    HMENU formats = ::CreatePopupMenu();
    if (menu == NULL || align == NULL || units == NULL || formats == NULL)
    {
        if (menu) ::DestroyMenu(menu);
        if (align) ::DestroyMenu(align);
        if (units) ::DestroyMenu(units);
        if (formats) ::DestroyMenu(formats);
        return NULL;
    }

    bool sortable = onColumn && (m_nStyle & GRDS_SORTABLE);
    ::AppendMenuA(menu, MF_STRING | Enabled(sortable) | (onColumn && column->m_nSortDirection == 1 ? MF_CHECKED : 0),
                  HeaderCmdSortAscending, "Seřadit v&zestupně");
    ::AppendMenuA(menu, MF_STRING | Enabled(sortable) | (onColumn && column->m_nSortDirection == 2 ? MF_CHECKED : 0),
                  HeaderCmdSortDescending, "Seřadit &sestupně");
    ::AppendMenuA(menu, MF_SEPARATOR, 0, NULL);
    ::AppendMenuA(menu,
                  MF_STRING | Enabled(onColumn && hasViews && layoutFree && !(column->m_nFlags & GRDCF_KEEP_VISIBLE)),
                  HeaderCmdRemoveColumn, "&Odstranit tento sloupec");
    ::AppendMenuA(menu, MF_STRING | Enabled(onColumn), HeaderCmdColumnColor, "&Barva sloupce");
    ::AppendMenuA(menu,
                  MF_STRING | Enabled(onHeader && hasViews && layoutFree) |
                      (IsColumnSelectionOpenFor(this) ? MF_CHECKED : 0),
                  HeaderCmdSelectColumns, "&Výběr sloupců");
    ::AppendMenuA(menu, MF_SEPARATOR, 0, NULL);

    ::AppendMenuA(align, MF_STRING, HeaderCmdAlignLeft, "Zarovnat v&levo");
    ::AppendMenuA(align, MF_STRING, HeaderCmdAlignCenter, "Zarovnat na &střed");
    ::AppendMenuA(align, MF_STRING, HeaderCmdAlignRight, "Zarovnat vp&ravo");
    if (onColumn)
    {
        UINT position = column->m_nAlignment == GRDA_LEFT ? 0 : column->m_nAlignment == GRDA_CENTER ? 1 : 2;
        ::CheckMenuRadioItem(align, 0, 2, position, MF_BYPOSITION);
    }
    ::AppendMenuA(menu, MF_POPUP | Enabled(onColumn), (UINT_PTR)align, "Zarovnat");

    if (onColumn)
    {
        for (int i = 0; i < column->m_Units.Count; i++)
        {
            if (HeaderCmdFirstUnit + i > HeaderCmdLastUnit)
            {
                TRACE_ERROR("Maly rozsah pole.");
                continue;
            }
            CGridPhysicalUnit* unit = column->m_Units.At(i);
            // With FlexWrite attributes the grid draws the names itself (the item data is the
            // name); otherwise the menu shows their plain text.
            if (m_pFlexAttrs != NULL)
                ::AppendMenuA(units, MF_OWNERDRAW, HeaderCmdFirstUnit + i, (LPCSTR)unit->m_szName);
            else
            {
                char plain[64];
                if (unit->m_nFlags & GRDUF_FLEXWRITE)
                    TranslateFlexToLatin(unit->m_szName, plain, sizeof(plain));
                else
                    lstrcpynA(plain, unit->m_szName, sizeof(plain));
                ::AppendMenuA(units, MF_STRING, HeaderCmdFirstUnit + i, plain);
            }
        }
        int count = ::GetMenuItemCount(units);
        int current = column->m_nCurrentUnit;
        if (current >= 0 && current < count)
            ::CheckMenuRadioItem(units, 0, count - 1, current, MF_BYPOSITION);
    }
    ::AppendMenuA(menu, MF_POPUP | Enabled(onColumn && column->m_Units.Count > 0), (UINT_PTR)units,
                  "Jednotky (rozměr)");

    if (onColumn)
    {
        int checked = -1;
        for (int j = 0; j < GRID_VALUE_FORMATS; j++)
        {
            if (GridValueFormats[j].nValueType != column->m_nValueType) continue;
            if (HeaderCmdFirstFormat + j > HeaderCmdLastFormat)
            {
                TRACE_ERROR("Maly rozsah pole.");
                continue;
            }
            if (j == column->m_nNumberFormat) checked = ::GetMenuItemCount(formats);
            ::AppendMenuA(formats, MF_STRING, HeaderCmdFirstFormat + j, GridValueFormats[j].pszMenuText);
        }
        int count = ::GetMenuItemCount(formats);
        if (checked >= 0) ::CheckMenuRadioItem(formats, 0, count - 1, checked, MF_BYPOSITION);
    }
    ::AppendMenuA(menu, MF_POPUP | Enabled(onColumn), (UINT_PTR)formats, "Formát");
    ::AppendMenuA(menu, MF_SEPARATOR, 0, NULL);
    ::AppendMenuA(menu, MF_STRING, HeaderCmdSettings, "&Nastavení tabulky...");
    ::AppendMenuA(menu, MF_SEPARATOR, 0, NULL);
    ::AppendMenuA(menu, MF_STRING, HeaderCmdExport, "&Exportovat...");
    return menu;
}

void CGrid::RunHeaderCommand(int command, int viewColumn)
{
    CGridView* view = GetView();
    CGridColumn* column = view != NULL && viewColumn >= 0 && viewColumn < view->Count ? view->At(viewColumn) : NULL;
    switch (command)
    {
    case HeaderCmdSortAscending:
    case HeaderCmdSortDescending:
        if (column == NULL) return;
        SortByColumnCommand(viewColumn, command == HeaderCmdSortAscending ? 1 : 2);
        SetScrollPosition();
        RedrawItems(NULL);
        RedrawHeader();
        return;
    case HeaderCmdRemoveColumn:
        if (column == NULL) return;
        RemoveViewColumn(m_nCurrentView, viewColumn);
        RecalcLayout();
        RedrawHeader();
        RedrawItems(NULL);
        return;
    case HeaderCmdSelectColumns:
        NotifyPlain(GRDN_COLUMNSELECT, 0);
        ToggleColumnSelection(this);
        return;
    case HeaderCmdAlignLeft:
    case HeaderCmdAlignRight:
    case HeaderCmdAlignCenter:
    {
        if (column == NULL) return;
        int alignment = command == HeaderCmdAlignLeft ? GRDA_LEFT : command == HeaderCmdAlignRight ? GRDA_RIGHT : GRDA_CENTER;
        if (alignment != column->m_nAlignment)
        {
            column->m_nAlignment = alignment;
            RedrawItems(NULL);
        }
        return;
    }
    case HeaderCmdSettings:
    {
        CGridConfigurationDialog dialog(this);
        if (dialog.DoModal() == IDOK) NotifyPlain(GRDN_CONFIGCHANGED, 0);
        return;
    }
    case HeaderCmdColumnColor:
    {
        if (column == NULL) return;
        CGridColorConfigurationDialog dialog(this, column->m_nID);
        dialog.DoModal();
        return;
    }
    case HeaderCmdExport:
        ExportToXls();
        return;
    }
    if (column == NULL) return;
    if (command >= HeaderCmdFirstUnit && command <= HeaderCmdLastUnit)
    {
        int unit = command - HeaderCmdFirstUnit;
        if (unit < column->m_Units.Count && unit != column->m_nCurrentUnit)
        {
            column->m_nCurrentUnit = unit;
            RedrawHeader();
            RedrawItems(NULL);
        }
    }
    else if (command >= HeaderCmdFirstFormat && command <= HeaderCmdLastFormat)
    {
        int format = command - HeaderCmdFirstFormat;
        if (format < GRID_VALUE_FORMATS && format != column->m_nNumberFormat)
        {
            column->m_nNumberFormat = format;
            RedrawHeader();
            RedrawItems(NULL);
        }
    }
}
