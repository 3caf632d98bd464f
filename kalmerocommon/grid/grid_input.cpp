// CGrid and the user: keyboard focus, keys and typed characters, the mouse on header, rows
// and footer, timers, quick search by typing, the in-cell editor (caret, text selection,
// clipboard keys, validation, storing and cancelling) and values sent by a CAD program
// through the clipboard.
//
// Every question to the parent goes out as a notification; a value is stored only through
// a set request of GRDN_ITEMINFO, so the parent stays the owner of every value.
#include "grid.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "afxseams.h"
#include "commdef.h"
#include "gridres.h"
#include "str.h"
#include "trace.h"

namespace {

const char IntegerChars[] = "+-0123456789";
const char RealChars[] = " +-.,0123456789";
const int EDIT_TEXT_MAX = 1023;

// Timers of the grid window.
const UINT_PTR TIMER_AUTOSCROLL = 1;
const UINT_PTR TIMER_FOOTER_ARROW = 2;
const UINT_PTR TIMER_CARET_FOLLOWS = 3;

bool KeyHeld(int vk) { return GetKeyState(vk) < 0; }

int TextWidthN(HDC dc, const char* text, int len)
{
    SIZE s = {0, 0};
    if (len > 0)
        GetTextExtentPoint32A(dc, text, len, &s);
    return s.cx;
}

}  // namespace

// ---- small helpers of the requests ----------------------------------------------------------

bool CGrid::IsItemSelected(int index)
{
    return index >= 0 && index < m_Items.Count && (m_Items.At(index).nState & GRDITEM_SELECTED) != 0;
}

void CGrid::SetSelectedBit(int index, bool on)
{
    if (index < 0 || index >= m_Items.Count)
        return;
    BYTE& state = m_Items.At(index).nState;
    bool was = (state & GRDITEM_SELECTED) != 0;
    if (was == on)
        return;
    if (on)
        state |= GRDITEM_SELECTED;
    else
        state &= (BYTE)~GRDITEM_SELECTED;
    m_nSelectedCount += on ? 1 : -1;
}

void CGrid::UnselectAll()
{
    for (int i = 0; i < m_Items.Count; i++)
        m_Items.At(i).nState &= (BYTE)~GRDITEM_SELECTED;
    m_nSelectedCount = 0;
    if (!(m_nStyle & GRDS_MULTISELECT))
        m_nSelected = -1;
}

// A get request of the first cell record, prepared but not sent (painting presets colours).
GRDITEMINFO* CGrid::PrepareGetRequest(int item, CGridColumn* column, char* text, int size)
{
    GRDITEMINFO* info = &m_nmCell[0].cell.info;
    InitGridItemInfo(info);
    info->nOperation = GRDOP_GET;
    info->pColumn = column;
    info->pItemData = m_Items.At(item).pData;
    info->pszText = text;
    info->nTextSize = size;
    if (text && size > 0)
        text[0] = 0;
    return info;
}

// The text of a cell as the grid shows it.
void CGrid::GetCellText(int item, int viewColumn, char* text, int size)
{
    CGridView* view = GetView();
    text[0] = 0;
    if (!view || viewColumn < 0 || viewColumn >= view->Count || item < 0 || item >= m_Items.Count)
        return;
    GRDITEMINFO* info = RequestCell(0, view->At(viewColumn), m_Items.At(item).pData, text, size);
    if (info->bNoValue)
        text[0] = 0;
    else
        FormatGridValue(info);
    text[size - 1] = 0;
}

int CGrid::QueryReadOnly(int item, int viewColumn)
{
    CGridView* view = GetView();
    if (!view || viewColumn < 0 || viewColumn >= view->Count || item < 0 || item >= m_Items.Count)
        return 1;
    GRDITEMINFO* info = PrepareGetRequest(item, view->At(viewColumn), NULL, 0);
    (void)info;
    return NotifyParent(&m_nmCell[0], GRDN_QUERYREADONLY, 1);
}

// A set request of a cell carrying `text` parsed by the column's value type. The text is
// copied: parsing may change it (the decimal comma).
GRDITEMINFO* CGrid::PrepareSetRequest(int item, int viewColumn, const char* text)
{
    CGridView* view = GetView();
    GRDITEMINFO* info = PrepareGetRequest(item, view->At(viewColumn), m_szCellText[1], sizeof(m_szCellText[1]));
    StrCpyN(m_szCellText[1], text, sizeof(m_szCellText[1]));
    info->nOperation = GRDOP_SET;
    info->bNoValue = 0;
    ParseGridValue(info);
    return info;
}

// ---- focus --------------------------------------------------------------------------------

void CGrid::OnSetFocusGrid()
{
    m_nWheelAccumulator = 0;
    m_bHasFocus = 1;
    if (m_bQuickSearch)
        LeaveQuickSearch();
    CGridView* view = GetView();
    if ((m_nStyle & GRDS_EDITABLE) && view && GetNextItem(-1, GRDNI_SELECTED) >= 0 && m_nFocused < m_Items.Count)
    {
        int col = -1;
        if (m_nEditColumn >= 0 && m_nEditColumn < view->Count && (view->At(m_nEditColumn)->m_nFlags & GRDCF_ENABLE_EDIT))
            col = m_nEditColumn;
        else
            col = FindEditableColumn(m_nFocused, 0, 1);
        // A click that gave the focus has already opened the cell, with its caret where
        // the user clicked: it is not opened again.
        if (col >= 0 && !(m_bEditing && m_nEditItem == m_nFocused && m_nEditColumn == col))
            BeginEdit(m_nFocused, col);
    }
    RepaintSelectionMarks();
    NotifyPlain(GRDN_SETFOCUS, 0);
}

void CGrid::OnKillFocusGrid()
{
    m_nWheelAccumulator = 0;
    m_bHasFocus = 0;
    if (m_bQuickSearch)
        LeaveQuickSearch();
    EndEdit();
    RepaintSelectionMarks();
    NotifyPlain(GRDN_KILLFOCUS, 0);
}

void CGrid::RepaintSelectionMarks()
{
    if (m_nStyle & GRDS_MULTISELECT)
        RedrawItems(NULL);
    else
        RedrawItem(m_nFocused);
}

LRESULT CGrid::OnGetDlgCodeGrid()
{
    LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (m_bWantKeys && m_Views.Count > 0)
        code |= DLGC_WANTTAB;
    if (m_bWantKeys && (m_bQuickSearch || m_bEditing))
        code |= DLGC_WANTALLKEYS;
    return code;
}

// The dialog gets a key the grid does not use (Tab to move on, Return for the default
// button, Esc to cancel). For Tab the grid must not claim the key while the dialog asks.
void CGrid::PassKeyToDialog(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND parent = ::GetParent(m_hWnd);
    if (!parent)
        return;
    MSG msg;
    memset(&msg, 0, sizeof(msg));
    msg.hwnd = m_hWnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    if (wParam == VK_TAB)
        m_bWantKeys = 0;
    IsDialogMessageA(parent, &msg);
    if (wParam == VK_TAB && ::IsWindow(m_hWnd))
        m_bWantKeys = 1;
}

BOOL CGrid::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
    {
        NotifyPlain(GRDN_KEYRETURN, 0);
        return TRUE;
    }
    return FALSE;
}

// ---- keys ---------------------------------------------------------------------------------

// Offers a key to the parent (GRDS_PREPROCESSKEYS): non-zero means the parent took it.
int CGrid::PreprocessKey(WPARAM key, LPARAM keyData)
{
    m_nmKey.key.nKey = (int)key;
    m_nmKey.key.lKeyData = keyData;
    GRDITEMINFO* info = &m_nmKey.key.info;
    InitGridItemInfo(info);
    CGridView* view = GetView();
    if (m_bEditing && view && m_nEditColumn >= 0 && m_nEditColumn < view->Count && m_nEditItem >= 0 &&
        m_nEditItem < m_Items.Count)
    {
        StrCpyN(m_szEditValueText, m_szEditText, sizeof(m_szEditValueText));
        info->nOperation = GRDOP_SET;
        info->pColumn = view->At(m_nEditColumn);
        info->pItemData = m_Items.At(m_nEditItem).pData;
        info->pszText = m_szEditValueText;
        info->nTextSize = sizeof(m_szEditValueText);
        info->bNoValue = 0;
        ParseGridValue(info);
    }
    else
        info->bNoValue = 1;
    return NotifyParent(&m_nmKey, GRDN_PREPROCESS_KEY, 1);
}

bool CGrid::EditingWritableCell()
{
    return m_bEditing && !m_bEditReadOnly && (m_nStyle & GRDS_EDITABLE);
}

CGridColumn* CGrid::EditedColumn()
{
    CGridView* view = GetView();
    if (!view || m_nEditColumn < 0 || m_nEditColumn >= view->Count)
        return NULL;
    return view->At(m_nEditColumn);
}

BOOL CGrid::OnSysKeyDownGrid(WPARAM key, LPARAM keyData)
{
    if (!(keyData & 0x40000000))
        m_nWheelAccumulator = 0;
    if (m_Views.Count > 0 && (m_nStyle & GRDS_PREPROCESSKEYS) && PreprocessKey(key, keyData))
        return TRUE;
    return FALSE;
}

BOOL CGrid::OnKeyDownGrid(WPARAM key, LPARAM keyData)
{
    if (m_Views.Count == 0)
        return FALSE;
    if ((m_nStyle & GRDS_PREPROCESSKEYS) && PreprocessKey(key, keyData))
        return FALSE;

    bool ctrl = KeyHeld(VK_CONTROL), shift = KeyHeld(VK_SHIFT);
    CGridColumn* ec = EditedColumn();
    bool noTyping = ec && (ec->m_nFlags & GRDCF_NO_TYPING);
    switch (key)
    {
    case VK_BACK:
        if (EditingWritableCell() && ec && !noTyping)
            DeleteEditChar(true);
        return TRUE;
    case VK_TAB:
        if (!OnTabKey(shift))
            PassKeyToDialog(WM_KEYDOWN, key, keyData);
        return TRUE;
    case VK_RETURN:
        NotifyPlain(GRDN_KEYRETURN, 0);
        if (m_bQuickSearch)
            LeaveQuickSearch();
        EndEdit();
        PassKeyToDialog(WM_KEYDOWN, key, keyData);
        return TRUE;
    case VK_INSERT:
        NotifyPlain(GRDN_KEYINSERT, 0);
        return TRUE;
    case VK_DELETE:
        if (EditingWritableCell() && ec)
        {
            if (!noTyping)
                DeleteEditChar(false);
        }
        else
            NotifyPlain(GRDN_KEYDELETE, 0);
        return TRUE;
    case VK_APPS:
    {
        NMGRID nm;
        memset(&nm, 0, sizeof(nm));
        nm.row.nPlace = GRDP_ROW;
        if (m_nEditItem >= 0 && m_nEditItem < m_Items.Count)
            nm.row.pItemData = m_Items.At(m_nEditItem).pData;
        nm.row.nRow = m_nEditItem;
        NotifyParent(&nm, GRDN_CONTEXTMENU, 0);
        return TRUE;
    }
    }

    if (m_Items.Count == 0 && key != VK_ESCAPE)
        return TRUE;
    bool qs = m_bQuickSearch != 0;
    if (qs)
        ctrl = shift = false;
    int row = m_nFocused;
    int last = m_Items.Count - 1;
    switch (key)
    {
    case VK_ESCAPE:
    {
        if (m_Items.Count > 0)
        {
            if (m_bQuickSearch)
                LeaveQuickSearch();
            if (m_bEditing)
                CancelEdit();
        }
        HWND self = m_hWnd;
        PassKeyToDialog(WM_KEYDOWN, key, keyData);
        (void)self;
        return TRUE;
    }
    case VK_SPACE:
        MoveFocusTo(row, m_nFocused, TRUE, ctrl, shift);
        return TRUE;
    case VK_PRIOR:
    case VK_NEXT:
        if (ctrl && !qs)
        {
            int n = m_Views.Count;
            int v = m_nCurrentView + (key == VK_NEXT ? 1 : -1);
            SetCurrentView((v + n) % n);
            return TRUE;
        }
        if (qs)
        {
            int r = row, found = -1;
            bool forward = key == VK_NEXT;
            for (;;)
            {
                int m = QuickSearchFind(r, forward, 1, 0);
                if (m < 0)
                    break;
                found = m;
                r = m;
                if (forward ? (m - m_nFocused > m_nPage - 2) : (m_nFocused - m > m_nPage + 2))
                    break;
            }
            if (found >= 0)
                QuickSearchJump(found, false, 0);
            return TRUE;
        }
        if (!LeaveRowValidated())
            return TRUE;
        {
            int step = m_nPage - 2 < 1 ? 1 : m_nPage - 2;
            row = key == VK_PRIOR ? row - step : row + step;
            if (row < 0)
                row = 0;
            if (row > last)
                row = last;
        }
        break;
    case VK_HOME:
    case VK_END:
        if (qs)
        {
            int m = key == VK_HOME ? QuickSearchFind(0, 1, 0, 0) : QuickSearchFind(last, 0, 0, 0);
            if (m >= 0)
                QuickSearchJump(m, false, 0);
            return TRUE;
        }
        if (m_bEditing && ec && !noTyping)
        {
            m_nEditCaret = key == VK_HOME ? 0 : (int)strlen(m_szEditText);
            if (!shift)
                m_nEditAnchor = m_nEditCaret;
            RedrawItem(m_nEditItem);
            return TRUE;
        }
        if (!LeaveRowValidated())
            return TRUE;
        row = key == VK_HOME ? 0 : last;
        break;
    case VK_LEFT:
    case VK_RIGHT:
        if (ctrl && shift && !qs)
        {
            int v = m_nCurrentView + (key == VK_RIGHT ? 1 : -1);
            if (v >= 0 && v < m_Views.Count)
                SetCurrentView(v);
            return TRUE;
        }
        if (qs)
        {
            int plen = (int)strlen(m_szQuickSearch);
            if (key == VK_LEFT)
            {
                if (plen > 0)
                    m_szQuickSearch[plen - 1] = 0;
            }
            else
            {
                char text[1024];
                GetCellText(m_nFocused, 0, text, sizeof(text));
                if (plen < (int)strlen(text) && plen < EDIT_TEXT_MAX)
                {
                    m_szQuickSearch[plen] = text[plen];
                    m_szQuickSearch[plen + 1] = 0;
                }
            }
            RedrawItem(m_nFocused);
            return TRUE;
        }
        if (m_bEditing && ec)
        {
            if (ctrl || ec->m_nValueType == GRDVT_YESNO)
            {
                if (key == VK_RIGHT && !ValidateEdit(0))
                    return TRUE;
                CommitEdit();
                CGridView* view = GetView();
                int step = key == VK_RIGHT ? 1 : -1;
                for (int c = m_nEditColumn + step; c >= 0 && c < view->Count; c += step)
                    if (view->At(c)->m_nFlags & GRDCF_ENABLE_EDIT)
                    {
                        BeginEdit(m_nEditItem, c);
                        break;
                    }
                RedrawItem(m_nEditItem);
                return TRUE;
            }
            if (!noTyping)
            {
                int len = (int)strlen(m_szEditText);
                if (key == VK_LEFT && m_nEditCaret > 0)
                    m_nEditCaret--;
                else if (key == VK_RIGHT && m_nEditCaret < len)
                    m_nEditCaret++;
                if (!shift)
                    m_nEditAnchor = m_nEditCaret;
                RedrawItem(m_nEditItem);
            }
            return TRUE;
        }
        return TRUE;
    case VK_UP:
    case VK_DOWN:
        if (qs)
        {
            int m = QuickSearchFind(row, key == VK_DOWN, 1, 0);
            if (m >= 0)
                QuickSearchJump(m, false, 0);
            return TRUE;
        }
        if (!LeaveRowValidated())
            return TRUE;
        if (key == VK_UP)
            row = row > 0 ? row - 1 : 0;
        else
        {
            row++;
            if (row > last && (m_nStyle & GRDS_NEWROW))
                NotifyPlain(GRDN_NEWROW, 0);
            if (row > m_Items.Count - 1)
                row = m_Items.Count - 1;
        }
        break;
    case VK_F4:
        if ((m_nStyle & GRDS_EDITABLE) && EditingWritableCell() && m_nEditItem == m_nFocused && ec &&
            (ec->m_nFlags & GRDCF_EDIT_BUTTON))
            SendEditButton();
        return TRUE;
    default:
        return TRUE;
    }
    MoveFocusTo(row, m_nFocused, FALSE, ctrl, shift);
    return TRUE;
}

// Page and arrow keys leave the row only when it passes validation; its edit is stored.
bool CGrid::LeaveRowValidated()
{
    if (!m_bEditing)
        return true;
    if (!ValidateEdit(1))
        return false;
    CommitEdit();
    return true;
}

// Tab and Shift+Tab from cell to cell; false when the key belongs to the dialog.
bool CGrid::OnTabKey(bool backward)
{
    if (!(m_nStyle & GRDS_EDITABLE))
        return false;
    bool single = !(m_nStyle & GRDS_MULTISELECT);
    if (single && m_bEditing)
    {
        if (!backward && !ValidateEdit(0))
            return true;
        CommitEdit();
    }
    int item = m_nEditItem >= 0 ? m_nEditItem : m_nFocused;
    int col = m_nEditColumn;
    if (!FindEditableCell(&item, &col, backward ? 0 : 1))
    {
        if (!ValidateEdit(1))
            return true;
        if (!backward && (m_nStyle & GRDS_NEWROW))
        {
            NotifyPlain(GRDN_NEWROW, 0);
            return true;
        }
        return false;
    }
    if (!single)
        return false;
    if (item != m_nEditItem && m_bEditing && !ValidateEdit(1))
        return true;
    MoveEditorToCell(item, col);
    return true;
}

// The editor, the focus and the selection go to a cell found by Tab or by CAD input.
void CGrid::MoveEditorToCell(int item, int col)
{
    int oldFocused = m_nFocused;
    int oldSelected = m_nSelected;
    m_nFocused = item;
    m_nSelected = item;
    BeginEdit(item, col);
    if (oldFocused != item)
    {
        SetSelectedBit(oldFocused, false);
        RedrawItem(oldFocused);
    }
    if (oldSelected >= 0 && oldSelected != item)
        SetSelectedBit(oldSelected, false);
    SetSelectedBit(item, true);
    m_nSelectedCount = 1;
    m_nSelected = item;
    EnsureVisible(item, NULL);
    RedrawItem(item);
    if (oldSelected != item)
        NotifyPlain(GRDN_ITEMCHANGED, 0);
}

int CGrid::MoveFocusTo(int newRow, int oldRow, BOOL space, BOOL ctrl, BOOL shift)
{
    bool multi = (m_nStyle & GRDS_MULTISELECT) != 0;
    if (newRow < 0 || newRow >= m_Items.Count)
        return 0;
    if (newRow == m_nFocused && IsItemSelected(newRow) && (!multi || !space))
        return 1;
    if (NotifyPlain(GRDN_ITEMCHANGING, 1) != 0)
        return 0;
    m_nFocused = newRow;
    if (!multi)
    {
        bool oldWasSelected = IsItemSelected(oldRow);
        CGridView* view = GetView();
        if (!oldWasSelected && (m_nStyle & GRDS_EDITABLE) && view)
        {
            int col = FindEditableColumn(newRow, -1, 1);
            if (col < 0)
                for (int i = 0; i < view->Count; i++)
                    if (view->At(i)->m_nFlags & GRDCF_ENABLE_EDIT)
                    {
                        col = i;
                        break;
                    }
            m_nEditColumn = col;
        }
        SetSelectedBit(oldRow, false);
        if (m_nSelected >= 0)
            SetSelectedBit(m_nSelected, false);
        SetSelectedBit(newRow, true);
        m_nSelectedCount = 1;
        m_nSelected = newRow;
        if (m_nStyle & GRDS_EDITABLE)
            BeginEdit(newRow, m_nEditColumn);
        RedrawItem(oldRow);
        EnsureVisible(newRow, NULL);
        RedrawItem(newRow);
    }
    else if (shift || !ctrl)
    {
        if (shift)
        {
            if (m_nShiftAnchor < 0)
            {
                UnselectAll();
                m_nShiftAnchor = oldRow;
            }
            UnselectAll();
            SelectRange(m_nShiftAnchor, newRow, 1);
        }
        else
        {
            m_nShiftAnchor = -1;
            UnselectAll();
            SetSelectedBit(newRow, true);
        }
        EnsureVisible(newRow, NULL);
        RedrawItems(NULL);
    }
    else
    {
        if (space)
            SetSelectedBit(m_nFocused, !IsItemSelected(m_nFocused));
        m_nShiftAnchor = -1;
        RedrawItem(oldRow);
        EnsureVisible(newRow, NULL);
        RedrawItem(newRow);
    }
    NotifyPlain(GRDN_ITEMCHANGED, 0);
    return 1;
}

// ---- typed characters ---------------------------------------------------------------------

BOOL CGrid::OnCharGrid(WPARAM wParam, LPARAM lParam)
{
    if (m_Views.Count == 0)
        return FALSE;
    unsigned char ch = (unsigned char)wParam;
    CGridColumn* ec = EditedColumn();
    bool writable = EditingWritableCell() && ec && ec->m_nValueType != GRDVT_YESNO &&
                    !(ec->m_nFlags & GRDCF_NO_TYPING);
    if (ch < 32)
    {
        if (!writable)
            return FALSE;
        if (ch == 3)
            CopyEditSelection(false);
        else if (ch == 24)
        {
            if (m_nEditAnchor != m_nEditCaret)
                CopyEditSelection(true);
        }
        else if (ch == 22)
            PasteIntoEditor();
        else
            return FALSE;
        return TRUE;
    }

    CGridView* view = GetView();
    if (m_Items.Count == 0 || !view || view->Count == 0)
        return TRUE;
    if (m_nStyle & GRDS_CHARSTOPARENT)
    {
        m_nmKey.key.nKey = ch;
        m_nmKey.key.lKeyData = lParam;
        if (NotifyParent(&m_nmKey, GRDN_CHAR, 1))
            return TRUE;
    }
    if (EditingWritableCell() && ec)
    {
        if (ec->m_nValueType == GRDVT_INTEGER || ec->m_nValueType == GRDVT_REAL)
        {
            const char* allowed = ec->m_nValueType == GRDVT_INTEGER ? IntegerChars : RealChars;
            if (!strchr(allowed, ch))
            {
                char text[256];
                snprintf(text, sizeof(text), "V tomto sloupci je možné zadat jen tyto znaky: %s", allowed);
                AfxShowMessageBox(m_hWnd, text, "Chyba", MB_ICONERROR);
                return TRUE;
            }
        }
        if (ec->m_nValueType == GRDVT_YESNO)
        {
            if (ch == ' ')
                ToggleYesNo();
            return TRUE;
        }
        if (ec->m_nFlags & GRDCF_NO_TYPING)
            return TRUE;
        DeleteEditSelection();
        int len = (int)strlen(m_szEditText);
        if ((ec->m_nValueType == GRDVT_TEXT && len >= ec->m_nMaxChars) || len >= EDIT_TEXT_MAX)
        {
            MessageBeep(MB_ICONWARNING);
            return TRUE;
        }
        memmove(m_szEditText + m_nEditCaret + 1, m_szEditText + m_nEditCaret, (size_t)(len - m_nEditCaret + 1));
        m_szEditText[m_nEditCaret] = (char)ch;
        m_nEditCaret++;
        m_nEditAnchor = m_nEditCaret;
        EditTextChanged();
        return TRUE;
    }
    if (!(m_nStyle & GRDS_MULTISELECT) || (!KeyHeld(VK_CONTROL) && !KeyHeld(VK_SHIFT)))
        QuickSearchChar((char)ch);
    return TRUE;
}

// ---- the editor's text --------------------------------------------------------------------

void CGrid::EditTextChanged()
{
    m_bEditModified = 1;
    CGridColumn* ec = EditedColumn();
    if (ec && (ec->m_nFlags & GRDCF_LIVE_UPDATE))
    {
        PrepareSetRequest(m_nEditItem, m_nEditColumn, m_szEditText);
        NotifyParent(&m_nmCell[0], GRDN_ITEMINFO, 0);
    }
    RedrawItem(m_nEditItem);
}

void CGrid::DeleteEditSelection()
{
    if (m_nEditAnchor == m_nEditCaret)
        return;
    int a = m_nEditAnchor < m_nEditCaret ? m_nEditAnchor : m_nEditCaret;
    int b = m_nEditAnchor < m_nEditCaret ? m_nEditCaret : m_nEditAnchor;
    memmove(m_szEditText + a, m_szEditText + b, strlen(m_szEditText + b) + 1);
    m_nEditAnchor = m_nEditCaret = a;
    m_bEditModified = 1;
}

// Backspace and Delete act on one character, and only when nothing is selected.
void CGrid::DeleteEditChar(bool before)
{
    if (m_nEditAnchor != m_nEditCaret)
        return;
    int len = (int)strlen(m_szEditText);
    int pos = before ? m_nEditCaret - 1 : m_nEditCaret;
    if (pos < 0 || pos >= len)
        return;
    memmove(m_szEditText + pos, m_szEditText + pos + 1, (size_t)(len - pos));
    m_nEditAnchor = m_nEditCaret = pos;
    EditTextChanged();
}

void CGrid::CopyEditSelection(bool cut)
{
    int a = m_nEditAnchor < m_nEditCaret ? m_nEditAnchor : m_nEditCaret;
    int b = m_nEditAnchor < m_nEditCaret ? m_nEditCaret : m_nEditAnchor;
    if (a == b)
    {
        a = 0;
        b = (int)strlen(m_szEditText);
    }
    if (OpenClipboard(m_hWnd))
    {
        EmptyClipboard();
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, (SIZE_T)(b - a + 1));
        if (h)
        {
            char* p = (char*)GlobalLock(h);
            memcpy(p, m_szEditText + a, (size_t)(b - a));
            p[b - a] = 0;
            GlobalUnlock(h);
            if (!SetClipboardData(CF_TEXT, h))
                GlobalFree(h);
        }
        CloseClipboard();
    }
    if (cut)
    {
        DeleteEditSelection();
        EditTextChanged();
    }
}

void CGrid::PasteIntoEditor()
{
    if (!IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(m_hWnd))
        return;
    char text[1024];
    text[0] = 0;
    HANDLE h = GetClipboardData(CF_TEXT);
    const char* p = h ? (const char*)GlobalLock(h) : NULL;
    if (p)
    {
        StrCpyN(text, p, sizeof(text));
        GlobalUnlock(h);
    }
    CloseClipboard();
    if (!p)
        return;
    CGridColumn* ec = EditedColumn();
    int maximum = ec->m_nMaxChars < EDIT_TEXT_MAX ? ec->m_nMaxChars : EDIT_TEXT_MAX;
    DeleteEditSelection();
    int len = (int)strlen(m_szEditText), add = (int)strlen(text);
    if (len + add > maximum)
    {
        char message[256];
        snprintf(message, sizeof(message), "Maximální počet znaků je pro tento sloupec omezen na %d", maximum);
        AfxShowMessageBox(m_hWnd, message, NULL, MB_ICONWARNING);
        RedrawItem(m_nEditItem);
        return;
    }
    memmove(m_szEditText + m_nEditCaret + add, m_szEditText + m_nEditCaret, (size_t)(len - m_nEditCaret + 1));
    memcpy(m_szEditText + m_nEditCaret, text, (size_t)add);
    m_nEditCaret += add;
    m_nEditAnchor = m_nEditCaret;
    EditTextChanged();
}

void CGrid::ToggleYesNo()
{
    bool yes = m_szEditText[0] == 'A' || m_szEditText[0] == 'a';
    strcpy(m_szEditText, yes ? "Ne" : "Ano");
    m_bEditModified = 1;
    CommitEdit();
    RedrawItem(m_nEditItem);
}

// ---- opening, storing, validating and closing the editor ----------------------------------

int CGrid::BeginEdit(int item, int viewColumn)
{
    if (m_bEditing)
        EndEdit();
    CGridView* view = GetView();
    if (!view || viewColumn < 0 || viewColumn >= view->Count || item < 0 || item >= m_Items.Count)
        return 1;
    CGridColumn* c = view->At(viewColumn);
    if (!(c->m_nFlags & GRDCF_ENABLE_EDIT))
        return 1;
    m_bEditReadOnly = QueryReadOnly(item, viewColumn) != 0;
    if (!m_bEditReadOnly)
    {
        PrepareGetRequest(item, c, NULL, 0);
        NotifyParent(&m_nmCell[0], GRDN_BEGINEDIT, 0);
    }
    GetCellText(item, viewColumn, m_szEditText, sizeof(m_szEditText));
    m_szEditText[EDIT_TEXT_MAX] = 0;
    m_bEditing = 1;
    m_bCaretPending = !m_bEditReadOnly;
    m_nEditItem = item;
    m_nEditColumn = viewColumn;
    m_nEditAnchor = 0;
    m_nEditCaret = (int)strlen(m_szEditText);
    m_bEditModified = 0;
    int scrolled = 0;
    EnsureVisible(item, &scrolled);
    if (!scrolled)
        RedrawItem(item);
    return 1;
}

void CGrid::DestroyEditCaret()
{
    if (m_bCaretCreated)
    {
        HideCaret(m_hWnd);
        DestroyCaret();
        m_bCaretCreated = 0;
    }
    m_bCaretPending = 0;
    m_bCaretHiddenByScroll = 0;
}

int CGrid::EndEdit()
{
    if (!m_bEditing)
        return 1;
    CommitEdit();
    DestroyEditCaret();
    m_bEditing = 0;
    RedrawItem(m_nEditItem);
    return 1;
}

int CGrid::CommitEdit()
{
    if (!m_bEditing || !m_bEditModified || !EditedColumn() || m_nEditItem < 0 || m_nEditItem >= m_Items.Count)
        return 1;
    PrepareSetRequest(m_nEditItem, m_nEditColumn, m_szEditText);
    NotifyParent(&m_nmCell[0], GRDN_ITEMINFO, 0);
    NotifyParent(&m_nmCell[0], GRDN_ENDEDIT, 0);
    m_bEditModified = 0;
    RedrawItem(m_nFocused);
    return 1;
}

// Esc: the parent's value comes back into the cell and nothing is stored.
void CGrid::CancelEdit()
{
    int item = m_nEditItem, col = m_nEditColumn;
    m_bEditModified = 0;
    BeginEdit(item, col);
    CGridColumn* ec = EditedColumn();
    if (ec && (ec->m_nFlags & GRDCF_LIVE_UPDATE) && m_bEditing)
    {
        PrepareSetRequest(item, col, m_szEditText);
        NotifyParent(&m_nmCell[0], GRDN_ITEMINFO, 0);
    }
    RedrawItem(item);
    m_bEditModified = 0;
    EndEdit();
}

int CGrid::ValidateEdit(int wholeRow)
{
    if (!m_bEditing)
        return 1;
    CGridView* view = GetView();
    if (!view || m_nEditItem < 0 || m_nEditItem >= m_Items.Count)
        return 1;
    if (!wholeRow)
    {
        PrepareSetRequest(m_nEditItem, m_nEditColumn, m_szEditText);
        m_nmCell[0].cell.nScope = GRDVS_CELL;
        m_bEditing = 0;
        if (m_bCaretCreated)
            HideCaret(m_hWnd);
        int answer = NotifyParent(&m_nmCell[0], GRDN_VALIDATE, 1);
        if (answer == 2)
        {
            // Dropped: the editor stays closed and the typed value is forgotten.
            if (m_bCaretCreated)
                ShowCaret(m_hWnd);
            DestroyEditCaret();
            m_bEditModified = 0;
            RedrawItem(m_nEditItem);
            return 0;
        }
        m_bEditing = 1;
        if (m_bCaretCreated)
            ShowCaret(m_hWnd);
        if (answer == 1)
        {
            MessageBeep(MB_ICONWARNING);
            return 0;
        }
        return 1;
    }
    for (int i = 0; i < view->Count; i++)
    {
        char text[1024];
        if (i == m_nEditColumn)
            StrCpyN(text, m_szEditText, sizeof(text));
        else
            GetCellText(m_nEditItem, i, text, sizeof(text));
        PrepareSetRequest(m_nEditItem, i, text);
        m_nmCell[0].cell.nScope = GRDVS_ROW;
        int answer = NotifyParent(&m_nmCell[0], GRDN_VALIDATE, 1);
        if (answer == 2)
            return 0;
        if (answer == 1)
        {
            if (i != m_nEditColumn)
                BeginEdit(m_nEditItem, i);
            RedrawItem(m_nEditItem);
            MessageBeep(MB_ICONWARNING);
            return 0;
        }
    }
    return 1;
}

int CGrid::SetEditField(int item, int columnId, int select)
{
    if (item == -1)
        item = m_nEditItem;
    if (item < 0 || item >= m_Items.Count)
    {
        TRACE_ERROR("Pristup na neexistujici polozku. Index = " << item);
        return 0;
    }
    if (m_nStyle & GRDS_MULTISELECT)
    {
        TRACE_ERROR("Metoda SetEditField funguje pouze pro single select grid.");
        return 0;
    }
    if (!(m_nStyle & GRDS_EDITABLE))
    {
        TRACE_ERROR("Metoda SetEditField funguje pouze pro editovatelny grid.");
        return 0;
    }
    CGridView* view = GetView();
    if (!view)
        return 0;
    int col = -1;
    if (!view->FindColumn(columnId, &col))
    {
        TRACE_ERROR("Nenalezen sloupec ID = " << columnId);
        return 0;
    }
    if (!(view->At(col)->m_nFlags & GRDCF_ENABLE_EDIT))
    {
        TRACE_ERROR("Sloupec ID = " << columnId << " nema nastaven flag GRDCF_ENABLE_EDIT.");
        return 0;
    }
    BeginEdit(item, col);
    int previous = m_nSelected;
    m_nSelected = item;
    m_nFocused = item;
    m_nSelectedCount = 1;
    if (select)
    {
        if (previous >= 0 && previous != item)
        {
            m_Items.At(previous).nState &= (BYTE)~GRDITEM_SELECTED;
            RedrawItem(previous);
        }
        m_Items.At(item).nState |= GRDITEM_SELECTED;
        RedrawItem(item);
    }
    return 1;
}

int CGrid::SetEditValue(GRDITEMINFO* info)
{
    CGridColumn* ec = EditedColumn();
    if (!m_bEditing || !ec || !info)
        return 0;
    info->nOperation = GRDOP_SET;
    info->pColumn = ec;
    info->pItemData = m_Items.At(m_nEditItem).pData;
    if (ec->m_nValueType == GRDVT_TEXT)
        StrCpyN(m_szEditText, info->pszText ? info->pszText : "", EDIT_TEXT_MAX + 1);
    else
    {
        char* saved = info->pszText;
        int savedSize = info->nTextSize;
        info->pszText = m_szEditText;
        info->nTextSize = EDIT_TEXT_MAX + 1;
        if (info->bNoValue)
            m_szEditText[0] = 0;
        else
            FormatGridValue(info);
        info->pszText = saved;
        info->nTextSize = savedSize;
    }
    m_nEditAnchor = 0;
    m_nEditCaret = (int)strlen(m_szEditText);
    RedrawItem(m_nEditItem);
    return 1;
}

void CGrid::SetEditModified() { m_bEditModified = 1; }

GRDITEMINFO* CGrid::GetEditValue()
{
    CGridColumn* ec = EditedColumn();
    if (!m_bEditing || !ec)
        return NULL;
    InitGridItemInfo(&m_EditValue);
    m_EditValue.nOperation = GRDOP_GET;
    m_EditValue.pColumn = ec;
    m_EditValue.pItemData = m_Items.At(m_nEditItem).pData;
    StrCpyN(m_szEditValueText, m_szEditText, sizeof(m_szEditValueText));
    m_EditValue.pszText = m_szEditValueText;
    m_EditValue.nTextSize = sizeof(m_szEditValueText);
    m_EditValue.bNoValue = 0;
    ParseGridValue(&m_EditValue);
    // The copy handed out keeps the text as typed.
    StrCpyN(m_szEditValueText, m_szEditText, sizeof(m_szEditValueText));
    m_EditValue.bNoValue = 0;
    return &m_EditValue;
}

void CGrid::SendEditButton()
{
    CGridColumn* ec = EditedColumn();
    if (!ec)
        return;
    GRDITEMINFO* info = &m_nmButton.button.info;
    InitGridItemInfo(info);
    StrCpyN(m_szEditValueText, m_szEditText, sizeof(m_szEditValueText));
    info->nOperation = GRDOP_SET;
    info->pColumn = ec;
    info->pItemData = m_Items.At(m_nEditItem).pData;
    info->pszText = m_szEditValueText;
    info->nTextSize = sizeof(m_szEditValueText);
    info->bNoValue = 0;
    ParseGridValue(info);
    RECT b = ec->m_rcEditButton;
    b.top = m_nEditRowTop + 1;
    b.bottom = m_nEditRowTop + m_nRowHeight;
    m_nmButton.button.nCellLeft = ec->m_nX;
    m_nmButton.button.nButtonTop = b.top;
    m_nmButton.button.nButtonLeft = b.left;
    m_nmButton.button.nButtonBottom = b.bottom;
    m_nmButton.button.rcButton = b;
    NotifyParent(&m_nmButton, GRDN_EDITBUTTON, 0);
}

int CGrid::FindEditableColumn(int item, int startColumn, int forward)
{
    CGridView* view = GetView();
    if (!view)
        return -1;
    int step = forward ? 1 : -1;
    int c = startColumn == -1 ? (forward ? 0 : view->Count - 1) : startColumn + step;
    for (; c >= 0 && c < view->Count; c += step)
        if ((view->At(c)->m_nFlags & GRDCF_ENABLE_EDIT) && QueryReadOnly(item, c) == 0)
            return c;
    return -1;
}

int CGrid::FindEditableCell(int* item, int* column, int forward)
{
    int step = forward ? 1 : -1;
    int row = *item;
    int start = *column;
    if (row == -1)
    {
        row = forward ? 0 : m_Items.Count - 1;
        start = -1;
    }
    for (; row >= 0 && row < m_Items.Count; row += step, start = -1)
    {
        int c = FindEditableColumn(row, start, forward);
        if (c >= 0)
        {
            *item = row;
            *column = c;
            return 1;
        }
    }
    return 0;
}

// ---- quick search -------------------------------------------------------------------------

void CGrid::LeaveQuickSearch()
{
    if (!m_bQuickSearch)
        TRACE_INFO("Okno neni v QuickSearch modu.");
    m_bQuickSearch = 0;
    m_bQuickSearchCaretPending = 0;
    m_szQuickSearch[0] = 0;
    if (m_bCaretCreated && !(m_bEditing && !m_bEditReadOnly))
    {
        HideCaret(m_hWnd);
        DestroyCaret();
        m_bCaretCreated = 0;
    }
}

int CGrid::QuickSearchFind(int start, int forward, int skipStart, char character)
{
    int plen = (int)strlen(m_szQuickSearch);
    bool appended = false;
    if (character)
    {
        if (plen >= EDIT_TEXT_MAX)
            return -1;
        m_szQuickSearch[plen++] = character;
        m_szQuickSearch[plen] = 0;
        appended = true;
    }
    int step = forward ? 1 : -1;
    int r = skipStart ? start + step : start;
    char text[1024];
    for (; r >= 0 && r < m_Items.Count; r += step)
    {
        GetCellText(r, 0, text, sizeof(text));
        if (_strnicmp(text, m_szQuickSearch, (size_t)plen) == 0)
            return r;
    }
    if (appended)
        m_szQuickSearch[plen - 1] = 0;
    return -1;
}

void CGrid::QuickSearchChar(char c)
{
    CGridView* view = GetView();
    if (!view || view->Count == 0 || (view->At(0)->m_nFlags & GRDCF_FLEXWRITE))
        return;
    bool isNew = !m_bQuickSearch;
    if (isNew)
    {
        m_bQuickSearch = 1;
        m_bQuickSearchCaretPending = 1;
        m_szQuickSearch[0] = 0;
    }
    int r = QuickSearchFind(m_nFocused, 1, 0, c);
    if (r < 0 && isNew)
        r = QuickSearchFind(m_nFocused - 1, 0, 0, c);
    if (r < 0)
    {
        if (isNew)
            LeaveQuickSearch();
        return;
    }
    QuickSearchJump(r, isNew, c);
}

// A match in row r becomes the focused and selected row.
void CGrid::QuickSearchJump(int r, bool isNew, char c)
{
    bool multi = (m_nStyle & GRDS_MULTISELECT) != 0;
    bool all = false;
    if (isNew && multi)
    {
        UnselectAll();
        all = true;
    }
    bool already = r == m_nFocused && IsItemSelected(m_nFocused);
    if (!already)
    {
        if (NotifyPlain(GRDN_ITEMCHANGING, 1) != 0)
        {
            int plen = (int)strlen(m_szQuickSearch);
            if (c && plen > 0)
                m_szQuickSearch[plen - 1] = 0;
            if (isNew)
                LeaveQuickSearch();
            return;
        }
    }
    int old = m_nFocused;
    SetSelectedBit(old, false);
    if (!multi && m_nSelected >= 0)
        SetSelectedBit(m_nSelected, false);
    SetSelectedBit(r, true);
    m_nSelectedCount = 1;
    if (!multi)
        m_nSelected = r;
    m_nFocused = r;
    EnsureVisible(r, NULL);
    if (all)
        RedrawItems(NULL);
    else
    {
        RedrawItem(old);
        RedrawItem(r);
    }
    if (!already)
        NotifyPlain(GRDN_ITEMCHANGED, 0);
}

// ---- mouse --------------------------------------------------------------------------------

int CGrid::HitTest(POINT pt, int* index, int* edge)
{
    int dummyIndex, dummyEdge;
    if (!index)
        index = &dummyIndex;
    if (!edge)
        edge = &dummyEdge;
    *index = -1;
    *edge = 0;
    CGridView* view = GetView();
    if (PtInRect(&m_rcHeader, pt) || (pt.y >= 0 && pt.y < m_nHeaderHeight && pt.x >= m_rcClient.left &&
                                      pt.x < m_rcClient.right))
    {
        if (!view)
            return 3;
        for (int i = 0; i < view->Count; i++)
        {
            CGridColumn* c = view->At(i);
            if (pt.x >= c->m_nX + c->m_nWidth - 3 && pt.x <= c->m_nX + c->m_nWidth + 1)
            {
                *index = i;
                return 2;
            }
            if (pt.x >= c->m_nX && pt.x <= c->m_nX + c->m_nWidth - 4)
            {
                *index = i;
                return 1;
            }
        }
        return 3;
    }
    if (pt.y >= m_rcData.top && pt.y < m_rcData.bottom && pt.x >= m_rcClient.left && pt.x < m_rcClient.right)
    {
        int pos = m_nRowHeight > 0 ? (pt.y - m_rcData.top) / m_nRowHeight : 0;
        int item = m_nTopRow + pos;
        if (item >= m_Items.Count)
            return 5;
        *index = item;
        if (pos == 0 && pt.y - m_rcData.top < m_nRowHeight / 2)
            *edge = 1;
        else if (m_rcData.bottom - pt.y <= m_nRowHeight / 2)
            *edge = 2;
        return 4;
    }
    if ((m_nStyle & GRDS_TABS) && PtInRect(&m_rcFooter, pt))
    {
        int x = pt.x - m_rcFooter.left, y = pt.y - m_rcFooter.top;
        if (x < 16 && y < 16)
            return 6;
        if (x < 32 && y < 16)
            return 7;
        int current = m_nCurrentView;
        if (current >= 0 && current < m_Views.Count && m_Views.At(current)->m_hTabRegion &&
            PtInRegion(m_Views.At(current)->m_hTabRegion, x, y) && x >= 32)
        {
            *index = current;
            return 8;
        }
        for (int v = 0; v < m_Views.Count; v++)
            if (m_Views.At(v)->m_hTabRegion && x >= 32 && PtInRegion(m_Views.At(v)->m_hTabRegion, x, y))
            {
                *index = v;
                return 8;
            }
        return 9;
    }
    return 0;
}

// The column under x in the header's terms (the column of a cell under the mouse).
int CGrid::ColumnAtX(int x)
{
    CGridView* view = GetView();
    if (!view)
        return -1;
    for (int i = 0; i < view->Count; i++)
        if (x >= view->At(i)->m_nX && x < view->At(i)->m_nX + view->At(i)->m_nWidth)
            return i;
    return -1;
}

// Character of the edit text under x; with `scrolled` measured as the text is drawn now.
int CGrid::CharPosAtX(int x, bool scrolled)
{
    CGridColumn* ec = EditedColumn();
    if (!m_bEditing || !ec || m_bEditReadOnly)
        return 0;
    if (x < ec->m_nX + 2)
        x = ec->m_nX + 2;
    if (x > ec->m_nX + ec->m_nWidth - 2)
        x = ec->m_nX + ec->m_nWidth - 2;
    HGDIOBJ old = SelectObject(m_hWindowDC, m_hCellFont);
    RECT er;
    EditorRect(ec, &er);
    int start = EditTextStart(m_hWindowDC, ec, er, scrolled);
    int len = (int)strlen(m_szEditText);
    int pos = len, left = start;
    for (int i = 0; i < len; i++)
    {
        int right = start + TextWidthN(m_hWindowDC, m_szEditText, i + 1);
        if (x < right)
        {
            pos = (x - left) * 2 >= (right - left) ? i + 1 : i;
            break;
        }
        left = right;
    }
    SelectObject(m_hWindowDC, old);
    return pos;
}

// Whether releasing the dragged column outside the header takes it out of the view.
bool CGrid::DragWouldRemove()
{
    CGridView* view = GetView();
    if (!view || (view->m_nFlags & GRDVF_FIXED_LAYOUT) || m_nHitIndex < 0 || m_nHitIndex >= view->Count)
        return false;
    CGridColumn* c = view->At(m_nHitIndex);
    if (!(c->m_nFlags & GRDCF_KEEP_VISIBLE))
        return true;
    for (int v = 0; v < m_Views.Count; v++)
        for (int i = 0; i < m_Views.At(v)->Count; i++)
            if ((v != m_nCurrentView || i != m_nHitIndex) && m_Views.At(v)->At(i)->m_nID == c->m_nID)
                return true;
    return false;
}

bool CGrid::ColumnResizable(int a)
{
    CGridView* view = GetView();
    if (!view || a < 0 || a >= view->Count || a == view->Count - 1)
        return false;
    if (!(view->At(a)->m_nFlags & GRDCF_PROPORTIONAL))
        return false;
    int props = 0;
    bool right = false;
    for (int i = 0; i < view->Count; i++)
        if (view->At(i)->m_nFlags & GRDCF_PROPORTIONAL)
        {
            props++;
            if (i > a)
                right = true;
        }
    return props >= 2 && right;
}

void CGrid::OnLButtonDownGrid(int x, int y, BOOL dblClk, BOOL rightClick)
{
    if (m_bQuickSearch)
        LeaveQuickSearch();
    bool hadFocus = ::GetFocus() == m_hWnd;
    if (!rightClick)
    {
        m_bDoubleClick = dblClk;
        m_bLButtonDown = 1;
        ::SetCapture(m_hWnd);
        m_bCaptured = 1;
    }
    POINT pt = {x, y};
    int index, edge;
    int code = HitTest(pt, &index, &edge);
    CGridView* view = GetView();
    switch (code)
    {
    case 1:
        if (rightClick)
            break;
        m_nMouseMode = MOUSE_HEADER_PRESSED;
        m_ptPress = pt;
        m_nHitIndex = index;
        view->At(index)->m_bPressed = 1;
        RedrawHeader();
        break;
    case 2:
        if (!rightClick && ColumnResizable(index))
        {
            CGridColumn* c = view->At(index);
            int offset = c->m_nX + c->m_nWidth - x - 1;
            m_nDragOffset = offset;
            m_nResizeX = offset + x;
            m_nHitIndex = index;
            int rest = 0;
            for (int i = index + 1; i < view->Count; i++)
                rest += (view->At(i)->m_nFlags & GRDCF_PROPORTIONAL) ? view->At(i)->m_nMinWidth : view->At(i)->m_nWidth;
            CGridColumn* lastCol = view->At(view->Count - 1);
            m_nResizeMin = c->m_nX + c->m_nMinWidth - 1;
            m_nResizeMax = lastCol->m_nX + lastCol->m_nWidth - rest - 1;
            m_nMouseMode = MOUSE_RESIZING;
        }
        break;
    case 4:
        RowClick(index, x, dblClk, rightClick, hadFocus);
        break;
    case 6:
    case 7:
        if (rightClick)
            break;
        if (code == 6 && m_nLeftArrowState != 64)
        {
            m_nMouseMode = MOUSE_LEFT_ARROW;
            m_nLeftArrowState = 32;
        }
        else if (code == 7 && m_nRightArrowState != 80)
        {
            m_nMouseMode = MOUSE_RIGHT_ARROW;
            m_nRightArrowState = 48;
        }
        else
            break;
        RedrawFooter();
        SetTimer(TIMER_FOOTER_ARROW, 90);
        break;
    case 8:
        if (!rightClick)
            SetCurrentView(index);
        break;
    }
    if (!hadFocus && ::IsWindow(m_hWnd))
        ::SetFocus(m_hWnd);
}

void CGrid::RowClick(int r, int x, BOOL dblClk, BOOL rightClick, bool hadFocus)
{
    bool multi = (m_nStyle & GRDS_MULTISELECT) != 0;
    bool ctrl = KeyHeld(VK_CONTROL), shift = KeyHeld(VK_SHIFT);
    if (multi)
    {
        if ((ctrl || shift || r != m_nFocused || !IsItemSelected(r)) && NotifyPlain(GRDN_ITEMCHANGING, 1) != 0)
            return;
    }
    else if (r != m_nFocused || !IsItemSelected(r))
    {
        if (NotifyPlain(GRDN_ITEMCHANGING, 1) != 0)
            return;
        if (!ValidateEdit(1))
            return;
    }
    if ((m_nStyle & GRDS_CLICKFOCUSED) && r == m_nFocused)
    {
        NMGRID nm;
        memset(&nm, 0, sizeof(nm));
        nm.row.nPlace = GRDP_ROW;
        nm.row.pItemData = m_Items.At(r).pData;
        nm.row.nRow = r;
        if (NotifyParent(&nm, GRDN_CLICKFOCUSED, 1) != 0)
            return;
    }
    bool changed = false;
    bool sameRow = r == m_nFocused;
    if (multi)
    {
        int o = m_nFocused;
        m_nFocused = r;
        if (ctrl && !shift)
        {
            SetSelectedBit(r, !IsItemSelected(r));
            m_nShiftAnchor = -1;
        }
        else if (shift && !ctrl)
        {
            if (m_nShiftAnchor < 0)
            {
                UnselectAll();
                m_nShiftAnchor = o;
            }
            UnselectAll();
            SelectRange(m_nShiftAnchor, r, 1);
        }
        else if (ctrl && shift)
            SelectRange(o, r, 1);
        else if (!(m_nSelectedCount == 1 && IsItemSelected(r) && o == r))
        {
            m_nShiftAnchor = -1;
            UnselectAll();
            SetSelectedBit(r, true);
        }
        RedrawItems(NULL);
        changed = true;
    }
    else
    {
        bool editable = (m_nStyle & GRDS_EDITABLE) != 0;
        if (editable && r != m_nFocused)
            EndEdit();
        if (r != m_nFocused)
        {
            int old = m_nFocused;
            SetSelectedBit(old, false);
            RedrawItem(old);
            m_nFocused = r;
            changed = true;
        }
        if (!IsItemSelected(r))
        {
            if (m_nSelected >= 0 && m_nSelected != r)
            {
                SetSelectedBit(m_nSelected, false);
                RedrawItem(m_nSelected);
            }
            SetSelectedBit(r, true);
            m_nSelectedCount = 1;
            m_nSelected = r;
            changed = true;
        }
        CGridView* view = GetView();
        if (editable && !rightClick && view)
        {
            int under = ColumnAtX(x);
            int col = -1;
            bool readOnly = false;
            if (under >= 0 && (view->At(under)->m_nFlags & GRDCF_ENABLE_EDIT))
            {
                col = under;
                readOnly = QueryReadOnly(r, col) != 0;
            }
            else
            {
                int best = -1, bestRO = -1;
                int from = under >= 0 ? under : (x < m_rcHeader.left ? 0 : view->Count - 1);
                for (int d = 0; d < view->Count && best < 0; d++)
                {
                    // Of two at the same distance the later one.
                    int cand[2] = {from + d, from - d};
                    for (int k = 0; k < 2 && best < 0; k++)
                    {
                        int c = cand[k];
                        if (c < 0 || c >= view->Count || !(view->At(c)->m_nFlags & GRDCF_ENABLE_EDIT))
                            continue;
                        if (QueryReadOnly(r, c) == 0)
                            best = c;
                        else if (bestRO < 0)
                            bestRO = c;
                    }
                }
                col = best >= 0 ? best : bestRO;
                readOnly = best < 0;
            }
            if (col >= 0)
            {
                bool wasEdited = m_bEditing && m_nEditItem == r && m_nEditColumn == col;
                int previousColumn = m_nEditColumn;
                if (!wasEdited && IsItemSelected(m_nFocused))
                {
                    BeginEdit(m_nFocused, col);
                    m_bEditModified = 0;
                }
                CGridColumn* c = view->At(col);
                if (c->m_nValueType != GRDVT_YESNO || readOnly)
                {
                    RECT b = c->m_rcEditButton;
                    b.top = m_nEditRowTop + 1;
                    b.bottom = m_nEditRowTop + m_nRowHeight;
                    if (previousColumn == col && wasEdited && hadFocus && !readOnly && (c->m_nFlags & GRDCF_EDIT_BUTTON) &&
                        x >= b.left && x < b.right)
                    {
                        SendEditButton();
                        return;
                    }
                    if (!(c->m_nFlags & GRDCF_NO_TYPING) && m_bEditing)
                    {
                        int pos = CharPosAtX(x, wasEdited);
                        if (dblClk)
                        {
                            int s = pos;
                            while (s > 0 && m_szEditText[s - 1] != ' ')
                                s--;
                            int e = pos;
                            int len = (int)strlen(m_szEditText);
                            while (e < len && m_szEditText[e] != ' ')
                                e++;
                            while (e < len && m_szEditText[e] == ' ')
                                e++;
                            m_nEditAnchor = s;
                            m_nEditCaret = e;
                        }
                        else
                            m_nEditAnchor = m_nEditCaret = pos;
                        m_bTextSelecting = 1;
                        SetTimer(TIMER_CARET_FOLLOWS, 70);
                        changed = true;
                    }
                }
                else if (under == col && m_bEditing && sameRow)
                {
                    // In another row the first click only opens the check box; a second one toggles.
                    ToggleYesNo();
                    changed = true;
                }
            }
        }
        if (changed)
        {
            EnsureVisible(r, NULL);
            RedrawItem(r);
        }
    }
    if (changed)
        NotifyPlain(GRDN_ITEMCHANGED, 0);
    if (dblClk)
        NotifyPlain(GRDN_DBLCLK, 0);
}

void CGrid::OnMouseMoveGrid(int x, int y)
{
    if (m_bRButtonDown)
        return;
    POINT pt = {x, y};
    CGridView* view = GetView();
    if (m_bTextSelecting)
    {
        m_nEditCaret = CharPosAtX(x, true);
        RedrawItem(m_nEditItem);
        return;
    }
    switch (m_nMouseMode)
    {
    case MOUSE_RESIZING:
    {
        int border = m_nDragOffset + x;
        if (border < m_nResizeMin)
            border = m_nResizeMin;
        if (border > m_nResizeMax)
            border = m_nResizeMax;
        if (border != m_nResizeX && view)
        {
            m_nResizeX = border;
            CGridColumn* c = view->At(m_nHitIndex);
            c->m_nWidth = border - c->m_nX + 1;
            c->m_dRealWidth = c->m_nWidth;
            RecalcLayoutFixed(m_nHitIndex);
            RedrawHeader();
            RedrawItems(NULL);
        }
        return;
    }
    case MOUSE_HEADER_PRESSED:
        if ((abs(x - m_ptPress.x) > 2 || abs(y - m_ptPress.y) > 2) && view && m_nHitIndex < view->Count)
        {
            CGridColumn* c = view->At(m_nHitIndex);
            m_ptDragOffset.x = m_ptPress.x - c->m_nX;
            m_ptDragOffset.y = m_ptPress.y - m_rcHeader.top;
            POINT screen = pt;
            ::ClientToScreen(m_hWnd, &screen);
            CGridDragWindow* drag = new CGridDragWindow(this, m_nHitIndex, NULL);
            if (drag->CreateAt(screen.x - m_ptDragOffset.x, screen.y - m_ptDragOffset.y, c->m_nWidth, m_nHeaderHeight))
            {
                m_pDragWindow = drag;
                m_nMouseMode = MOUSE_DRAGGING;
            }
            else
                delete drag;  // no drag: the release ends the press as usual
        }
        return;
    case MOUSE_DRAGGING:
    {
        if (m_pDragWindow && m_pDragWindow->m_hWnd)
        {
            POINT screen = pt;
            ::ClientToScreen(m_hWnd, &screen);
            ::SetWindowPos(m_pDragWindow->m_hWnd, NULL, screen.x - m_ptDragOffset.x, screen.y - m_ptDragOffset.y, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        RECT zone = m_rcHeader;
        InflateRect(&zone, 10, 10);
        if (PtInRect(&zone, pt) && view && view->Count > 0)
        {
            int pos;
            if (x < m_rcHeader.left)
                pos = -1;
            else if (x >= m_nColumnsRight)
                pos = view->Count - 1;
            else
            {
                pos = view->Count - 1;
                for (int i = 0; i < view->Count; i++)
                    if (view->At(i)->m_nX + view->At(i)->m_nWidth / 2 >= x)
                    {
                        pos = i - 1;
                        break;
                    }
            }
            if (!m_bDropMark || pos != m_nDropPosition)
            {
                m_bDropMark = 1;
                m_nDropPosition = pos;
                RedrawHeader();
            }
            ::SetCursor(LoadCursor(NULL, IDC_ARROW));
        }
        else
        {
            if (m_bDropMark)
            {
                m_bDropMark = 0;
                RedrawHeader();
            }
            HCURSOR cursor = NULL;
            if (DragWouldRemove())
                cursor = LoadCursorA(GetResourceModule(), MAKEINTRESOURCEA(IDC_GRID_REMOVE));
            ::SetCursor(cursor ? cursor : LoadCursor(NULL, IDC_NO));
        }
        return;
    }
    case MOUSE_LEFT_ARROW:
    case MOUSE_RIGHT_ARROW:
    {
        int index, edge;
        int code = HitTest(pt, &index, &edge);
        bool left = m_nMouseMode == MOUSE_LEFT_ARROW;
        bool over = left ? code == 6 : code == 7;
        int& state = left ? m_nLeftArrowState : m_nRightArrowState;
        int pressed = left ? 32 : 48, normal = left ? 0 : 16;
        int want = over ? pressed : normal;
        if (state != want)
        {
            state = want;
            if (over)
                SetTimer(TIMER_FOOTER_ARROW, 90);
            else
                KillTimer(TIMER_FOOTER_ARROW);
            RedrawFooter();
        }
        return;
    }
    }
    int index, edge;
    int code = HitTest(pt, &index, &edge);
    if (m_bLButtonDown && code == 4 && edge != 0 && !m_bDoubleClick)
    {
        if (m_nAutoScroll == 0)
            SetTimer(TIMER_AUTOSCROLL, 70);
        m_nAutoScroll = edge == 1 ? -1 : 1;
    }
    else if (m_nAutoScroll)
    {
        KillTimer(TIMER_AUTOSCROLL);
        m_nAutoScroll = 0;
    }
    if (code == 4 && view)
    {
        int col = ColumnAtX(x);
        if (col >= 0 && (index != m_nHoverItem || col != m_nHoverColumn) && !(view->At(col)->m_nFlags & GRDCF_FLEXWRITE))
            SetHoveredCell(index, col);
    }
}

void CGrid::OnLButtonUpGrid(int x, int y, BOOL cancel)
{
    if (m_bQuickSearch)
        LeaveQuickSearch();
    if (m_bCaptured)
    {
        m_bCaptured = 0;
        ::ReleaseCapture();
    }
    KillTimer(TIMER_AUTOSCROLL);
    m_nAutoScroll = 0;
    if (m_bTextSelecting)
    {
        KillTimer(TIMER_CARET_FOLLOWS);
        m_bTextSelecting = 0;
    }
    CGridView* view = GetView();
    switch (m_nMouseMode)
    {
    case MOUSE_DRAGGING:
        if (m_pDragWindow)
        {
            if (m_pDragWindow->m_hWnd)
                m_pDragWindow->DestroyWindow();
            delete m_pDragWindow;
            m_pDragWindow = NULL;
        }
        if (view && m_nHitIndex >= 0 && m_nHitIndex < view->Count)
        {
            view->At(m_nHitIndex)->m_bPressed = 0;
            bool moved = false;
            if (m_bDropMark)
            {
                int to = m_nDropPosition + 1;
                int from = m_nHitIndex;
                if (to != from && to != from + 1)
                {
                    CGridColumn* c = view->At(from);
                    view->Detach(from);
                    if (to > from)
                        to--;
                    view->Insert(to, c);
                    if (m_nEditColumn == from)
                        m_nEditColumn = to;
                    moved = true;
                }
            }
            else
                RemoveViewColumn(m_nCurrentView, m_nHitIndex);
            RecalcLayout();
            if (moved || !m_bDropMark)
                RedrawItems(NULL);
        }
        m_bDropMark = 0;
        m_nMouseMode = MOUSE_IDLE;
        RedrawHeader();
        break;
    case MOUSE_HEADER_PRESSED:
    {
        m_nMouseMode = MOUSE_IDLE;
        if (view && m_nHitIndex >= 0 && m_nHitIndex < view->Count)
        {
            view->At(m_nHitIndex)->m_bPressed = 0;
            POINT pt = {x, y};
            int index, edge;
            if (!cancel && (m_nStyle & GRDS_SORTABLE) && HitTest(pt, &index, &edge) == 1 && index == m_nHitIndex)
                ClickSortColumn(m_nHitIndex, KeyHeld(VK_SHIFT));
        }
        RedrawHeader();
        break;
    }
    case MOUSE_RESIZING:
        m_nMouseMode = MOUSE_IDLE;
        break;
    case MOUSE_LEFT_ARROW:
    case MOUSE_RIGHT_ARROW:
    {
        bool left = m_nMouseMode == MOUSE_LEFT_ARROW;
        int& state = left ? m_nLeftArrowState : m_nRightArrowState;
        m_nMouseMode = MOUSE_IDLE;
        if (state == (left ? 32 : 48))
        {
            KillTimer(TIMER_FOOTER_ARROW);
            state = left ? 0 : 16;
            if (!cancel)
                ScrollTabs(left ? -1 : 1);
        }
        UpdateArrowStates();
        RedrawFooter();
        break;
    }
    }
    m_bLButtonDown = 0;
    m_bDoubleClick = 0;
}

void CGrid::OnRButtonDownGrid(int x, int y)
{
    if (m_bQuickSearch)
        LeaveQuickSearch();
    m_bRButtonDown = 1;
    ::SetCapture(m_hWnd);
    m_bCaptured = 1;
    bool hadFocus = ::GetFocus() == m_hWnd;
    if (!hadFocus)
        ::SetFocus(m_hWnd);
    POINT pt = {x, y};
    int index, edge;
    if (HitTest(pt, &index, &edge) == 4)
    {
        if (!(m_nStyle & GRDS_MULTISELECT) || !IsItemSelected(index))
            RowClick(index, x, FALSE, TRUE, true);
    }
}

void CGrid::OnRButtonUpGrid(int x, int y)
{
    if (m_bQuickSearch)
        LeaveQuickSearch();
    m_bRButtonDown = 0;
    if (m_bCaptured)
    {
        m_bCaptured = 0;
        ::ReleaseCapture();
    }
    POINT pt = {x, y};
    OnContextMenu(pt);
}

void CGrid::OnSetCursorGrid()
{
    POINT pt;
    GetCursorPos(&pt);
    ::ScreenToClient(m_hWnd, &pt);
    int index, edge;
    int code = HitTest(pt, &index, &edge);
    HCURSOR cursor = NULL;
    CGridView* view = GetView();
    if (code == 2 && ColumnResizable(index))
    {
        cursor = LoadCursorA(GetResourceModule(), MAKEINTRESOURCEA(IDC_GRID_RESIZE));
        if (!cursor)
            cursor = LoadCursor(NULL, IDC_SIZEWE);
    }
    else if (code == 4 && (m_nStyle & GRDS_EDITABLE) && view)
    {
        int col = ColumnAtX(pt.x);
        if (col >= 0)
        {
            CGridColumn* c = view->At(col);
            bool onButton = m_bHasFocus && m_bEditing && index == m_nEditItem && col == m_nEditColumn &&
                            pt.x >= c->m_rcEditButton.left && pt.x < c->m_rcEditButton.right;
            if ((c->m_nFlags & GRDCF_ENABLE_EDIT) && c->m_nValueType != GRDVT_YESNO && !onButton &&
                QueryReadOnly(index, col) == 0)
                cursor = LoadCursor(NULL, IDC_IBEAM);
        }
    }
    ::SetCursor(cursor ? cursor : LoadCursor(NULL, IDC_ARROW));
}

void CGrid::OnTimerGrid(UINT_PTR id)
{
    if (id == TIMER_AUTOSCROLL && m_nAutoScroll)
        ::SendMessageA(m_hWnd, WM_VSCROLL, m_nAutoScroll < 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    else if (id == TIMER_FOOTER_ARROW)
    {
        if (m_nLeftArrowState == 32)
            ScrollTabs(-1);
        else if (m_nRightArrowState == 48)
            ScrollTabs(1);
        RedrawFooter();
    }
    else if (id == TIMER_CARET_FOLLOWS && m_bEditing)
    {
        CGridColumn* ec = EditedColumn();
        POINT pt;
        GetCursorPos(&pt);
        ::ScreenToClient(m_hWnd, &pt);
        int len = (int)strlen(m_szEditText);
        int before = m_nEditCaret;
        if (ec && pt.x < ec->m_nX + 2 && m_nEditCaret > 0)
            m_nEditCaret--;
        else if (ec && pt.x > ec->m_nX + ec->m_nWidth - 2 && m_nEditCaret < len)
            m_nEditCaret++;
        if (before != m_nEditCaret)
            RedrawItem(m_nEditItem);
    }
}

// ---- input from a CAD program -------------------------------------------------------------

void CGrid::OnDrawClipboard()
{
    if (m_hNextViewer)
        ::SendMessageA(m_hNextViewer, WM_DRAWCLIPBOARD, 0, 0);
    if (!::IsWindowVisible(m_hWnd) || !OpenClipboard(m_hWnd))
        return;
    UINT single = GetCadClipboardFormat(), list = GetCadListClipboardFormat();
    if (single && IsClipboardFormatAvailable(single))
    {
        HANDLE h = GetClipboardData(single);
        const char* p = h ? (const char*)GlobalLock(h) : NULL;
        if (p)
        {
            char text[1024];
            StrCpyN(text, p, sizeof(text));
            GlobalUnlock(h);
            CadInputValue(text);
        }
    }
    else if (list && IsClipboardFormatAvailable(list))
    {
        HANDLE h = GetClipboardData(list);
        const char* p = h ? (const char*)GlobalLock(h) : NULL;
        if (p)
        {
            // Each piece between the '*' is one value for the then current cell.
            const char* s = p;
            for (;;)
            {
                const char* star = strchr(s, '*');
                int n = star ? (int)(star - s) : (int)strlen(s);
                if (n <= 99)
                {
                    char piece[100];
                    memcpy(piece, s, (size_t)n);
                    piece[n] = 0;
                    CadInputValue(piece);
                }
                if (!star)
                    break;
                s = star + 1;
            }
            GlobalUnlock(h);
        }
    }
    CloseClipboard();
}

// One value from a CAD program into the current cell, then on to the next editable cell.
void CGrid::CadInputValue(const char* text)
{
    CGridView* view = GetView();
    if (!view || m_nEditColumn < 0 || m_nEditColumn >= view->Count || m_nEditItem < 0 || m_nEditItem >= m_Items.Count)
        return;
    CGridColumn* c = view->At(m_nEditColumn);
    if (!(c->m_nFlags & GRDCF_CAD_INPUT))
        return;
    GRDITEMINFO* info = PrepareGetRequest(m_nEditItem, c, m_szCellText[1], sizeof(m_szCellText[1]));
    info->nOperation = GRDOP_SET;
    info->bNoValue = 0;
    StrCpyN(m_szCellText[1], text, info->nTextSize);
    if (c->m_nValueType == GRDVT_REAL)
    {
        char number[1024];
        StrCpyN(number, text, sizeof(number));
        char* comma = strchr(number, ',');
        if (comma && comma != number)
            *comma = '.';
        double value;
        // A text that holds no number is no value, never the previous request's value.
        if (sscanf(number, "%lf", &value) == 1 && isfinite(value))
            info->dValue = value;
        else
        {
            info->dValue = NoValue;
            info->bNoValue = 1;
        }
    }
    else if (c->m_nValueType != GRDVT_TEXT)
        ParseGridValue(info);
    NotifyParent(&m_nmCell[0], GRDN_ITEMINFO, 0);
    Redraw();

    int item = m_nEditItem, col = m_nEditColumn;
    if (FindEditableCell(&item, &col, 1) && !(m_nStyle & GRDS_MULTISELECT))
        MoveEditorToCell(item, col);
}
