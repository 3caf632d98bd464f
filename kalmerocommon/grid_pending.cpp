// Members of CGrid whose own code is not in yet: until then they keep the grid usable and
// do the least their callers need. Each definition leaves this file when its real one arrives.
#include "grid.h"

// The header menu is the column menu's; until it is in, only the parent's own menu over the
// rows is asked for.
void CGrid::OnContextMenu(POINT point)
{
    int index, edge;
    int code = HitTest(point, &index, &edge);
    if (code != 4 && code != 5)
        return;
    NMGRID nm;
    memset(&nm, 0, sizeof(nm));
    nm.row.nPlace = code == 4 ? GRDP_ROW : GRDP_BELOW;
    if (code == 4)
    {
        nm.row.pItemData = m_Items.At(index).pData;
        nm.row.nRow = index;
    }
    NotifyParent(&nm, GRDN_CONTEXTMENU, 0);
}
