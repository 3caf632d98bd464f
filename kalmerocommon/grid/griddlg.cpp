// The grid's table settings dialog, sheet name prompt, column colour dialog and the
// column-selection window.
#include "griddlg.h"

#include <string.h>

#include "grid.h"
#include "gridcommdlg.h"
#include "str.h"
#include "trace.h"

namespace {

// Line styles offered, in this order, and the grey steps of the line colour.
struct LineStyle
{
    const char* name;
    int style;
};
const LineStyle LineStyles[] = {{"Žádná", GRDL_NONE}, {"Plná", GRDL_SOLID}};
const COLORREF LineColors[] = {0x000000, 0x323232, 0x646464, 0x969696, 0xC8C8C8, 0xE1E1E1, 0xFFFFFF};
const int LineColorCount = sizeof(LineColors) / sizeof(LineColors[0]);

void SelectStyle(HWND combo, int style)
{
    for (int i = 0; i < 2; i++)
        if (LineStyles[i].style == style) ::SendMessageA(combo, CB_SETCURSEL, i, 0);
}

}  // namespace

// =======================================================================================
// Table settings

CGridConfigurationDialog::CGridConfigurationDialog(CGrid* grid)
    : CPDialog(IDD_GRID_CONFIGURATION, CWnd::FromHandle(grid->m_hWnd)), m_pGrid(grid), m_nCurrentView(0), m_nNextNew(0)
{
    m_szName[0] = 0;
}

BOOL CGridConfigurationDialog::OnInitDialog()
{
    m_List.SubclassWindow(::GetDlgItem(m_hWnd, IDC_GRIDCFG_VIEWS));
    CPDialog::OnInitDialog();
    m_nCurrentView = m_pGrid->GetCurrentView();
    FillList();
    ::CheckDlgButton(m_hWnd, IDC_GRIDCFG_SHOWUNITS, m_pGrid->GetShowUnits() ? BST_CHECKED : BST_UNCHECKED);

    HWND colors = ::GetDlgItem(m_hWnd, IDC_GRIDCFG_LINECOLOR);
    ::SendMessageA(colors, CB_SETITEMHEIGHT, 0, 15);
    for (int i = 0; i < LineColorCount; i++) ::SendMessageA(colors, CB_ADDSTRING, 0, (LPARAM)LineColors[i]);
    if (m_pGrid->m_crVertLine == m_pGrid->m_crHorzLine)
        for (int i = 0; i < LineColorCount; i++)
            if (LineColors[i] == m_pGrid->m_crHorzLine) ::SendMessageA(colors, CB_SETCURSEL, i, 0);

    int combos[2] = {IDC_GRIDCFG_HSTYLE, IDC_GRIDCFG_VSTYLE};
    for (int id : combos)
        for (const LineStyle& s : LineStyles) ::SendDlgItemMessageA(m_hWnd, id, CB_ADDSTRING, 0, (LPARAM)s.name);
    SelectStyle(::GetDlgItem(m_hWnd, IDC_GRIDCFG_HSTYLE), m_pGrid->m_nHorzLineStyle);
    SelectStyle(::GetDlgItem(m_hWnd, IDC_GRIDCFG_VSTYLE), m_pGrid->m_nVertLineStyle);
    UpdateButtons();
    return TRUE;
}

void CGridConfigurationDialog::FillList()
{
    m_List.ResetContent();
    for (int v = 0; v < m_pGrid->GetViewCount(); v++)
    {
        int at = m_List.AddString(m_pGrid->GetViewAt(v)->m_szName);
        m_List.SetItemData(at, (DWORD_PTR)v);
    }
    m_List.SetCurSel(m_pGrid->GetCurrentView());
    m_nNextNew = m_pGrid->GetViewCount();
}

void CGridConfigurationDialog::UpdateButtons()
{
    bool editViews = (m_pGrid->GetStyle() & GRDS_EDITVIEWS) != 0;
    int selected = m_List.GetCurSel();
    int count = m_List.GetCount();
    if (!editViews && ::GetFocus() == m_List.m_hWnd) ::SetFocus(::GetDlgItem(m_hWnd, IDC_GRIDCFG_DEFAULT));
    ::EnableWindow(m_List.m_hWnd, editViews);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_GRIDCFG_NEW), editViews);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_GRIDCFG_DELETE), selected >= 0);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_GRIDCFG_RENAME), selected >= 0);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_GRIDCFG_UP), selected > 0);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_GRIDCFG_DOWN), selected >= 0 && selected < count - 1);
}

BOOL CGridConfigurationDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam))
    {
    case IDC_GRIDCFG_NEW: OnNew(); break;
    case IDC_GRIDCFG_RENAME: OnRename(); break;
    case IDC_GRIDCFG_DELETE: OnDelete(); break;
    case IDC_GRIDCFG_UP: OnMove(-1); break;
    case IDC_GRIDCFG_DOWN: OnMove(1); break;
    case IDC_GRIDCFG_DEFAULT: OnDefault(); break;
    default:
    {
        BOOL handled = CPDialog::OnCommand(wParam, lParam);
        if (m_hWnd != NULL && ::IsWindow(m_hWnd)) UpdateButtons();
        return handled;
    }
    }
    UpdateButtons();
    return TRUE;
}

BOOL CGridConfigurationDialog::NameExists(const char* name, int except)
{
    char text[64];
    for (int i = 0; i < m_List.GetCount(); i++)
    {
        if (i == except || m_List.GetTextLen(i) >= (int)sizeof(text)) continue;
        m_List.GetText(i, text);
        if (strcmp(text, name) == 0) return TRUE;
    }
    return FALSE;
}

void CGridConfigurationDialog::OnNew()
{
    m_szName[0] = 0;
    CGridConfigurationDialogName prompt(this, 0);
    if (prompt.DoModal() != IDOK) return;
    int at = m_List.GetCurSel();
    if (at < 0) at = 0;
    at = m_List.InsertString(at, m_szName);
    m_List.SetItemData(at, (DWORD_PTR)m_nNextNew++);
    m_List.SetCurSel(at);
}

void CGridConfigurationDialog::OnRename()
{
    int at = m_List.GetCurSel();
    if (at < 0) return;
    if (m_List.GetTextLen(at) < (int)sizeof(m_szName))
        m_List.GetText(at, m_szName);
    else
        m_szName[0] = 0;
    CGridConfigurationDialogName prompt(this, 1);
    if (prompt.DoModal() != IDOK) return;
    DWORD_PTR data = m_List.GetItemData(at);
    m_List.DeleteString(at);
    at = m_List.InsertString(at, m_szName);
    m_List.SetItemData(at, data);
    m_List.SetCurSel(at);
}

void CGridConfigurationDialog::OnDelete()
{
    int at = m_List.GetCurSel();
    if (at < 0) return;
    m_List.DeleteString(at);
    int count = m_List.GetCount();
    if (count > 0) m_List.SetCurSel(at < count ? at : count - 1);
}

void CGridConfigurationDialog::OnMove(int step)
{
    int at = m_List.GetCurSel();
    int to = at + step;
    if (at < 0 || to < 0 || to >= m_List.GetCount()) return;
    char text[64];
    if (m_List.GetTextLen(at) >= (int)sizeof(text)) return;
    m_List.GetText(at, text);
    DWORD_PTR data = m_List.GetItemData(at);
    m_List.DeleteString(at);
    to = m_List.InsertString(to, text);
    m_List.SetItemData(to, data);
    m_List.SetCurSel(to);
}

void CGridConfigurationDialog::OnDefault()
{
    if (AfxShowMessageBox(m_hWnd, "Opravdu chcete obnovit výchozí nastavení listů?", "Dotaz",
                          MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_pGrid->ResetViews();
    m_nCurrentView = m_pGrid->GetCurrentView();
    FillList();
}

void CGridConfigurationDialog::OnOK()
{
    CGrid* grid = m_pGrid;
    grid->SetShowUnits(::IsDlgButtonChecked(m_hWnd, IDC_GRIDCFG_SHOWUNITS) == BST_CHECKED);
    int color = (int)::SendDlgItemMessageA(m_hWnd, IDC_GRIDCFG_LINECOLOR, CB_GETCURSEL, 0, 0);
    int hStyle = (int)::SendDlgItemMessageA(m_hWnd, IDC_GRIDCFG_HSTYLE, CB_GETCURSEL, 0, 0);
    int vStyle = (int)::SendDlgItemMessageA(m_hWnd, IDC_GRIDCFG_VSTYLE, CB_GETCURSEL, 0, 0);
    COLORREF hColor = color >= 0 && color < LineColorCount ? LineColors[color] : grid->m_crHorzLine;
    COLORREF vColor = color >= 0 && color < LineColorCount ? LineColors[color] : grid->m_crVertLine;
    if (hStyle >= 0 && hStyle < 2) grid->SetHorzLines(LineStyles[hStyle].style, hColor);
    if (vStyle >= 0 && vStyle < 2) grid->SetVertLines(LineStyles[vStyle].style, vColor);

    // The views in list order: existing ones keep their columns, sort levels and flags.
    int oldCount = grid->GetViewCount();
    int count = m_List.GetCount();
    CGridView* before = grid->GetView();
    CGridView** old = new CGridView*[oldCount > 0 ? oldCount : 1];
    for (int v = 0; v < oldCount; v++) old[v] = grid->GetViewAt(v);
    grid->m_Views.DetachAll();
    int current = -1;
    for (int i = 0; i < count; i++)
    {
        char name[64];
        name[0] = 0;
        if (m_List.GetTextLen(i) < (int)sizeof(name)) m_List.GetText(i, name);
        int data = (int)m_List.GetItemData(i);
        CGridView* view;
        if (data < oldCount)
        {
            view = old[data];
            old[data] = NULL;
            view->SetName(name);
            if (data == m_nCurrentView) current = i;
        }
        else
            view = new CGridView(name, 0);
        grid->m_Views.Add(view);
        if (data >= oldCount && oldCount == 0)
            for (int c = 0; c < grid->GetColumnCount(); c++)
            {
                CGridColumn* registered = grid->GetRegisteredColumn(c);
                if (registered->m_nFlags & GRDCF_KEEP_VISIBLE)
                    grid->AddViewColumn(grid->GetViewCount() - 1, registered->m_nID, registered->m_nWidth);
            }
    }
    for (int v = 0; v < oldCount; v++) delete old[v];  // views whose entries were removed
    delete[] old;

    if (grid->GetViewCount() == 0)
    {
        grid->m_nCurrentView = 0;
        grid->m_nFooterOffset = 0;
    }
    else
    {
        // SetCurrentView does nothing for the index that is current already; another view
        // object at that index must still be taken up (sorted, laid out).
        int target = current >= 0 ? current : 0;
        if (target != grid->m_nCurrentView || grid->GetViewAt(target) != before)
        {
            grid->m_nCurrentView = -1;
            grid->SetCurrentView(target);
        }
    }
    grid->RecalcLayout();
    grid->RedrawHeader();
    grid->RedrawItems(NULL);
    grid->RedrawFooter();
    CPDialog::OnOK();
}

LRESULT CGridConfigurationDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DRAWITEM && wParam == IDC_GRIDCFG_LINECOLOR)
    {
        DrawColorItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    if (message == WM_MEASUREITEM && wParam == IDC_GRIDCFG_LINECOLOR)
    {
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 15;
        return TRUE;
    }
    return CPDialog::WindowProc(message, wParam, lParam);
}

// A colour of the line colour box: a swatch framed in the text colour.
void CGridConfigurationDialog::DrawColorItem(DRAWITEMSTRUCT* item)
{
    bool selected = (item->itemState & ODS_SELECTED) != 0;
    ::FillRect(item->hDC, &item->rcItem, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if ((int)item->itemID < 0) return;
    RECT swatch = item->rcItem;
    ::InflateRect(&swatch, -3, -2);
    HBRUSH brush = ::CreateSolidBrush((COLORREF)item->itemData);
    ::FillRect(item->hDC, &swatch, brush);
    ::DeleteObject(brush);
    ::FrameRect(item->hDC, &swatch, ::GetSysColorBrush(COLOR_WINDOWTEXT));
}

// =======================================================================================
// Sheet name prompt

CGridConfigurationDialogName::CGridConfigurationDialogName(CGridConfigurationDialog* owner, int rename)
    : CPDialog(IDD_GRID_VIEWNAME, owner), m_pOwner(owner), m_bRename(rename)
{
}

BOOL CGridConfigurationDialogName::OnInitDialog()
{
    CPDialog::OnInitDialog();
    ::SendDlgItemMessageA(m_hWnd, IDC_GRIDNAME_EDIT, EM_LIMITTEXT, 29, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_GRIDNAME_EDIT, m_pOwner->m_szName);
    return TRUE;
}

void CGridConfigurationDialogName::OnOK()
{
    char name[32];
    ::GetDlgItemTextA(m_hWnd, IDC_GRIDNAME_EDIT, name, sizeof(name));
    int n = (int)strlen(name);
    while (n > 0 && name[n - 1] == ' ') name[--n] = 0;
    const char* refusal = NULL;
    if (n == 0)
        refusal = "Chybný název. Zvolte jiný.";
    else if (m_pOwner->NameExists(name, m_bRename ? m_pOwner->m_List.GetCurSel() : -1))
        refusal = "Tento název již existuje. Zvolte jiný.";
    if (refusal != NULL)
    {
        AfxMessageBox(refusal, MB_OK | MB_ICONINFORMATION);
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_GRIDNAME_EDIT));
        return;
    }
    StrCpyN(m_pOwner->m_szName, name, sizeof(m_pOwner->m_szName));
    CPDialog::OnOK();
}

// =======================================================================================
// Column colours

CGridColorConfigurationDialog::CGridColorConfigurationDialog(CGrid* grid, int columnId)
    : CPDialog(IDD_GRID_COLORS, CWnd::FromHandle(grid->m_hWnd)), m_pGrid(grid), m_nColumnID(columnId)
{
}

BOOL CGridColorConfigurationDialog::OnInitDialog()
{
    m_HeaderButton.SubclassWindow(::GetDlgItem(m_hWnd, IDC_GRIDCOLOR_HEADER));
    m_TextButton.SubclassWindow(::GetDlgItem(m_hWnd, IDC_GRIDCOLOR_TEXT));
    CPDialog::OnInitDialog();
    COLORREF text = 0, header = 0;
    m_pGrid->GetViewColumnColors(m_nColumnID, &text, &header);
    m_HeaderButton.CreateColorBitmap(header);
    m_TextButton.CreateColorBitmap(text);
    return TRUE;
}

BOOL CGridColorConfigurationDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_GRIDCOLOR_HEADER)
        ChooseColor(m_HeaderButton);
    else if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_GRIDCOLOR_TEXT)
        ChooseColor(m_TextButton);
    else
        return CPDialog::OnCommand(wParam, lParam);
    return TRUE;
}

void CGridColorConfigurationDialog::ChooseColor(CPBmpButton& button)
{
    static COLORREF localCustom[16];  // for grids that bring no custom colours of their own
    CHOOSECOLORA cc;
    memset(&cc, 0, sizeof(cc));
    cc.lStructSize = sizeof(cc);
    cc.hwndOwner = m_hWnd;
    cc.rgbResult = button.GetColor();
    cc.lpCustColors = m_pGrid->GetCustomColors() != NULL ? m_pGrid->GetCustomColors() : localCustom;
    cc.Flags = CC_RGBINIT;
    if (GridChooseColor(&cc)) button.SetColor(cc.rgbResult);
}

void CGridColorConfigurationDialog::OnOK()
{
    m_pGrid->SetViewColumnColors(m_nColumnID, m_TextButton.GetColor(), m_HeaderButton.GetColor());
    m_pGrid->RedrawHeader();
    m_pGrid->RedrawItems(NULL);
    CPDialog::OnOK();
}

// =======================================================================================
// Column selection

namespace {

CGridSelectColumnDialog* g_pSelectColumns = NULL;
WINDOWPLACEMENT g_SelectPlacement;
bool g_bSelectPlacement = false;

}  // namespace

BOOL IsColumnSelectionOpenFor(const CGrid* grid)
{
    return g_pSelectColumns != NULL && g_pSelectColumns->m_pGrid == grid && grid != NULL;
}

CGridSelectColumnDialog* GetColumnSelectionWindow()
{
    return g_pSelectColumns;
}

void CloseColumnSelectionOf(CGrid* grid)
{
    if (IsColumnSelectionOpenFor(grid)) g_pSelectColumns->DestroyWindow();  // deletes the object
}

void ToggleColumnSelection(CGrid* grid)
{
    if (IsColumnSelectionOpenFor(grid))
        CloseColumnSelectionOf(grid);
    else if (g_pSelectColumns != NULL)
        g_pSelectColumns->SetGrid(grid);
    else
    {
        CGridSelectColumnDialog* window = new CGridSelectColumnDialog(grid);
        if (!window->CreateWindowFor(grid)) delete window;
    }
}

CGridSelectColumnDialog::CGridSelectColumnDialog(CGrid* grid)
    : CPDialog(IDD_GRID_SELECTCOLUMNS, NULL),
      m_pGrid(grid),
      m_Columns(4, 1, 0),
      m_nMaxCaptionWidth(0),
      m_bArmed(0),
      m_bDragging(0),
      m_pDragColumn(NULL),
      m_pDragImage(NULL),
      m_nDragEntry(-1)
{
    m_ptPress.x = m_ptPress.y = 0;
    m_ptGrip.x = m_ptGrip.y = 0;
    m_bSetIcon = FALSE;
    m_List.m_pDialog = this;
}

CGridSelectColumnDialog::~CGridSelectColumnDialog()
{
    if (m_pDragImage != NULL)
    {
        if (m_pDragImage->m_hWnd != NULL) m_pDragImage->DestroyWindow();
        delete m_pDragImage;
    }
    if (g_pSelectColumns == this) g_pSelectColumns = NULL;
}

BOOL CGridSelectColumnDialog::CreateWindowFor(CGrid* grid)
{
    // The grid closes the window through this when it is told to (WM_USER+1) or destroyed.
    GridColumnSelectionCloser = CloseColumnSelectionOf;
    m_pGrid = grid;
    HWND owner = GetGridDialogParent();
    if (owner == NULL)
    {
        CWinApp* app = AfxGetApp();
        if (app != NULL && app->m_pMainWnd != NULL && app->m_pMainWnd->m_hWnd != NULL)
        {
            owner = app->m_pMainWnd->m_hWnd;
            SetGridDialogParent(owner);
        }
        else
        {
            TRACE_ERROR("Je potreba zavolat SetGridDialogParent");
            AfxMessageBox("Je potreba zavolat SetGridDialogParent", MB_OK);
        }
    }
    if (!Create(IDD_GRID_SELECTCOLUMNS, CWnd::FromHandle(owner))) return FALSE;
    g_pSelectColumns = this;
    if (g_bSelectPlacement) ::SetWindowPlacement(m_hWnd, &g_SelectPlacement);
    ::ShowWindow(m_hWnd, SW_SHOWNA);
    return TRUE;
}

BOOL CGridSelectColumnDialog::OnInitDialog()
{
    m_List.SubclassWindow(::GetDlgItem(m_hWnd, IDC_GRIDSEL_LIST));
    CPDialog::OnInitDialog();
    if (m_pGrid != NULL && m_pGrid->m_nHeaderHeightNoUnits > 0)
        m_List.SetItemHeight(0, m_pGrid->m_nHeaderHeightNoUnits);
    FillList();
    Layout();
    return TRUE;
}

void CGridSelectColumnDialog::SetGrid(CGrid* grid)
{
    m_pGrid = grid;
    FillList();
}

void CGridSelectColumnDialog::FillList()
{
    m_List.ResetContent();
    m_Columns.DetachAll();
    m_nMaxCaptionWidth = 0;
    if (m_pGrid == NULL) return;
    HDC dc = ::GetDC(m_List.m_hWnd);
    HGDIOBJ old = m_pGrid->m_hCellFont != NULL ? ::SelectObject(dc, m_pGrid->m_hCellFont) : NULL;
    for (int c = 0; c < m_pGrid->GetColumnCount(); c++)
    {
        CGridColumn* column = m_pGrid->GetRegisteredColumn(c);
        if (column->m_nFlags & GRDCF_NOT_SELECTABLE) continue;
        m_Columns.Add(column);
        ::SendMessageA(m_List.m_hWnd, LB_ADDSTRING, 0, (LPARAM)(m_Columns.Count - 1));
        char plain[256];
        TranslateFlexToLatin(column->m_pszCaption != NULL ? column->m_pszCaption : "", plain, sizeof(plain));
        SIZE size;
        if (::GetTextExtentPoint32A(dc, plain, (int)strlen(plain), &size) && size.cx > m_nMaxCaptionWidth)
            m_nMaxCaptionWidth = size.cx;
    }
    if (old != NULL) ::SelectObject(dc, old);
    ::ReleaseDC(m_List.m_hWnd, dc);
    if (m_Columns.Count > 0) m_List.SetCurSel(0);
}

void CGridSelectColumnDialog::Layout()
{
    RECT r;
    ::GetClientRect(m_hWnd, &r);
    if (m_List.m_hWnd != NULL) ::MoveWindow(m_List.m_hWnd, 2, 4, r.right - 4, r.bottom - 6, TRUE);
}

void CGridSelectColumnDialog::OnCancel()
{
    // The grid the window serves destroys it (WM_USER+1).
    if (m_pGrid != NULL && m_pGrid->m_hWnd != NULL)
        ::PostMessageA(m_pGrid->m_hWnd, WM_USER + 1, 0, 0);
    else
        DestroyWindow();
}

void CGridSelectColumnDialog::OnOK() {}

void CGridSelectColumnDialog::PostNcDestroy()
{
    if (g_pSelectColumns == this) g_pSelectColumns = NULL;
    delete this;
}

LRESULT CGridSelectColumnDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SIZE:
    case WM_MOVE:
    {
        LRESULT result = CPDialog::WindowProc(message, wParam, lParam);
        Layout();
        g_SelectPlacement.length = sizeof(g_SelectPlacement);
        if (::GetWindowPlacement(m_hWnd, &g_SelectPlacement)) g_bSelectPlacement = true;
        return result;
    }
    case WM_CLOSE:
        OnCancel();
        return 0;
    case WM_DRAWITEM:
        if (wParam == IDC_GRIDSEL_LIST)
        {
            DrawEntry(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        }
        break;
    }
    return CPDialog::WindowProc(message, wParam, lParam);
}

// An entry looks like the column's header cell: the caption, then the description.
void CGridSelectColumnDialog::DrawEntry(DRAWITEMSTRUCT* item)
{
    if ((int)item->itemID < 0 || (int)item->itemData >= m_Columns.Count) return;
    CGridColumn* column = m_Columns.At((int)item->itemData);
    RECT r = item->rcItem;
    ::FillRect(item->hDC, &r, ::GetSysColorBrush(COLOR_BTNFACE));
    ::DrawEdge(item->hDC, &r, EDGE_RAISED, BF_RECT);
    HGDIOBJ old = m_pGrid != NULL && m_pGrid->m_hCellFont != NULL ? ::SelectObject(item->hDC, m_pGrid->m_hCellFont) : NULL;
    ::SetBkMode(item->hDC, TRANSPARENT);
    ::SetTextColor(item->hDC, ::GetSysColor(COLOR_BTNTEXT));
    char plain[256];
    TranslateFlexToLatin(column->m_pszCaption != NULL ? column->m_pszCaption : "", plain, sizeof(plain));
    RECT caption = r;
    caption.left += 4;
    caption.right = caption.left + m_nMaxCaptionWidth + 15;
    ::DrawTextA(item->hDC, plain, -1, &caption, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    RECT description = r;
    description.left = caption.right;
    const char* text = column->m_pszDescription != NULL ? column->m_pszDescription : "";
    ::DrawTextA(item->hDC, text, -1, &description, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    if (old != NULL) ::SelectObject(item->hDC, old);
    if (item->itemState & (ODS_SELECTED | ODS_FOCUS)) ::InvertRect(item->hDC, &r);
}

// ---- dragging a column into the header ------------------------------------------------

void CGridSelectColumnDialog::OnListButtonDown(POINT point)
{
    int selected = m_List.GetCurSel();
    RECT r;
    if (selected < 0 || m_List.GetItemRect(selected, &r) == LB_ERR || !::PtInRect(&r, point)) return;
    m_bArmed = 1;
    m_bDragging = 0;
    m_pDragColumn = m_Columns.At((int)m_List.GetItemData(selected));
    m_nDragEntry = selected;
    m_ptPress = point;
    m_ptGrip.x = point.x - r.left;
    m_ptGrip.y = point.y - r.top;
    ::SetCapture(m_List.m_hWnd);
}

// The column boundary of the grid's header under a screen point, or -1.
int CGridSelectColumnDialog::DropPosition(POINT screen)
{
    if (m_pGrid == NULL || m_pGrid->m_hWnd == NULL) return -1;
    CGridView* view = m_pGrid->GetView();
    if (view == NULL || (view->m_nFlags & GRDVF_FIXED_LAYOUT)) return -1;
    POINT p = screen;
    ::ScreenToClient(m_pGrid->m_hWnd, &p);
    if (!::PtInRect(&m_pGrid->m_rcHeader, p)) return -1;
    // The nearest boundary: before the column whose left half holds the point.
    for (int c = 0; c < view->Count; c++)
    {
        CGridColumn* column = view->At(c);
        if (p.x < column->m_nX + column->m_nWidth / 2) return c;
    }
    return view->Count;
}

void CGridSelectColumnDialog::OnListMouseMove(POINT point)
{
    if (!m_bArmed) return;
    if (!m_bDragging && abs(point.x - m_ptPress.x) <= 2 && abs(point.y - m_ptPress.y) <= 2) return;
    m_bDragging = 1;
    POINT screen = point;
    ::ClientToScreen(m_List.m_hWnd, &screen);
    MoveDragImage(screen);
    int drop = DropPosition(screen);
    if (m_pGrid != NULL && (m_pGrid->m_bDropMark != (drop >= 0) || m_pGrid->m_nDropPosition != drop))
    {
        m_pGrid->m_bDropMark = drop >= 0;
        m_pGrid->m_nDropPosition = drop;
        m_pGrid->RedrawHeader();
    }
    ::SetCursor(::LoadCursorA(NULL, drop >= 0 ? IDC_ARROW : IDC_NO));
}

void CGridSelectColumnDialog::OnListButtonUp(POINT point)
{
    POINT screen = point;
    ::ClientToScreen(m_List.m_hWnd, &screen);
    EndDrag(m_bDragging != 0, screen);
}

void CGridSelectColumnDialog::EndDrag(bool drop, POINT screen)
{
    bool wasArmed = m_bArmed != 0;
    m_bArmed = 0;
    m_bDragging = 0;
    if (::GetCapture() == m_List.m_hWnd) ::ReleaseCapture();
    if (m_pDragImage != NULL && m_pDragImage->m_hWnd != NULL) m_pDragImage->DestroyWindow();
    if (!wasArmed || m_pGrid == NULL) return;
    int position = drop ? DropPosition(screen) : -1;
    if (m_pGrid->m_bDropMark)
    {
        m_pGrid->m_bDropMark = 0;
        m_pGrid->RedrawHeader();
    }
    CGridView* view = m_pGrid->GetView();
    if (position < 0 || view == NULL || m_pDragColumn == NULL) return;
    int width = m_pDragColumn->m_nWidth;
    if (m_pDragColumn->m_nFlags & GRDCF_PROPORTIONAL)
    {
        RECT client;
        ::GetClientRect(m_pGrid->m_hWnd, &client);
        width = view->Count > 0 ? (client.right - client.left) / view->Count : 10;
        if (width < m_pDragColumn->m_nMinWidth) width = m_pDragColumn->m_nMinWidth;
    }
    int before = view->Count;
    m_pGrid->AddViewColumn(m_pGrid->GetCurrentView(), m_pDragColumn->m_nID, width);
    if (view->Count == before + 1 && position < before)
    {
        CGridColumn* added = view->At(before);
        view->Detach(before);
        view->Insert(position, added);
    }
    m_pGrid->RecalcLayout();
    m_pGrid->RedrawItems(NULL);
    m_pGrid->RedrawHeader();
}

// The drag image: as wide as the list's client area, as high as the grid's header without its
// unit line, kept at the offset where the entry was grabbed.
void CGridSelectColumnDialog::MoveDragImage(POINT screen)
{
    RECT client;
    ::GetClientRect(m_List.m_hWnd, &client);
    int height = m_pGrid != NULL && m_pGrid->m_nHeaderHeightNoUnits > 0 ? m_pGrid->m_nHeaderHeightNoUnits : 20;
    int x = screen.x - m_ptGrip.x, y = screen.y - m_ptGrip.y;
    if (m_pDragImage == NULL) m_pDragImage = new CGridSelectDragImage(this);
    if (m_pDragImage->m_hWnd == NULL)
    {
        HINSTANCE module = CGrid::GetResourceModule();
        HWND hwnd = ::CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "GridDragWindow", NULL, WS_POPUP, x, y,
                                      client.right, height, m_hWnd, NULL,
                                      module != NULL ? module : ::GetModuleHandleA(NULL), NULL);
        if (hwnd == NULL) return;
        if (!m_pDragImage->SubclassWindow(hwnd))
        {
            ::DestroyWindow(hwnd);
            return;
        }
        ::ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    }
    else
        ::SetWindowPos(m_pDragImage->m_hWnd, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CGridSelectDragImage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND) return 1;
    if (message == WM_PAINT)
    {
        PAINTSTRUCT ps;
        HDC dc = ::BeginPaint(m_hWnd, &ps);
        int entry = m_pDialog->m_nDragEntry;
        if (entry >= 0 && entry < m_pDialog->m_List.GetCount())
        {
            DRAWITEMSTRUCT item;
            memset(&item, 0, sizeof(item));
            item.CtlType = ODT_LISTBOX;
            item.itemID = entry;
            item.itemData = m_pDialog->m_List.GetItemData(entry);
            item.hDC = dc;
            ::GetClientRect(m_hWnd, &item.rcItem);
            m_pDialog->DrawEntry(&item);
        }
        ::EndPaint(m_hWnd, &ps);
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CGridSelectColumnLB::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    POINT point = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    {
        LRESULT result = CListBox::WindowProc(WM_LBUTTONDOWN, wParam, lParam);  // selects the entry
        if (m_pDialog != NULL) m_pDialog->OnListButtonDown(point);
        return result;
    }
    case WM_MOUSEMOVE:
        if (m_pDialog != NULL && m_pDialog->m_bArmed)
        {
            m_pDialog->OnListMouseMove(point);
            return 0;
        }
        break;
    case WM_LBUTTONUP:
        if (m_pDialog != NULL && m_pDialog->m_bArmed)
        {
            m_pDialog->OnListButtonUp(point);
            return 0;
        }
        break;
    case WM_ERASEBKGND:
        return 1;  // the entries cover the list
    }
    return CListBox::WindowProc(message, wParam, lParam);
}
