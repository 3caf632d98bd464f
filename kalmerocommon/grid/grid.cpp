// The grid's model: construction, registered columns, views, items, selection, the
// notifications to the parent, sorting and the stored layout.
#include "grid.h"

#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "commdef.h"
#include "trace.h"

namespace {

const char* const TextNoMemory = "Nedostatek pameti";
const char* const TextNoItem = "Pristup na neexistujici polozku. Index = ";
const char* const TextNoView = "Pristup na neexistujici polozku. ViewIndex = ";
const char* const TextNoTabName =
    "List gridu nemá nastaven název a zárovň je zobrazena patička se záložkama. Kontaktujte autora programu a "
    "požádejte o opravu.";

HWND g_hGridDialogParent = NULL;
HINSTANCE g_hGridModule = NULL;
UINT g_nCadFormat = 0;
UINT g_nCadListFormat = 0;
const char* const GridClassName = "GridClass";
const char* const GridDragClassName = "GridDragWindow";

void NoMemory()
{
    AfxMessageBox(TextNoMemory, MB_OK);
}

char* CopyText(const char* text, bool* failed)
{
    *failed = false;
    if (text == NULL) return NULL;
    size_t length = strlen(text);
    char* copy = static_cast<char*>(malloc(length + 1));
    if (copy == NULL)
    {
        *failed = true;
        return NULL;
    }
    memcpy(copy, text, length + 1);
    return copy;
}

void CopyName(char (&target)[30], const char* name)
{
    target[0] = 0;
    if (name != NULL)
    {
        strncpy(target, name, sizeof(target) - 1);
        target[sizeof(target) - 1] = 0;
    }
}

}  // namespace

void SetGridDialogParent(HWND window)
{
    g_hGridDialogParent = window;
}

HWND GetGridDialogParent()
{
    return g_hGridDialogParent;
}

void InitGridItemInfo(GRDITEMINFO* info)
{
    memset(info, 0, sizeof(*info));
    info->nOperation = GRDOP_GET;
    info->nValue = INT_MIN;
    info->dValue = NoValue;
    info->nImage = -1;
    info->crBack = ::GetSysColor(COLOR_WINDOW);
    info->crText = ::GetSysColor(COLOR_WINDOWTEXT);
}

// =======================================================================================
// CGridColumn

CGridColumn::CGridColumn()
    : m_nID(0),
      m_nMinWidth(4),
      m_nWidth(4),
      m_dRealWidth(4.0),
      m_nX(0),
      m_nSortDirection(0),
      m_nValueType(GRDVT_TEXT),
      m_nNumberFormat(0),
      m_nAlignment(GRDA_LEFT),
      m_crText(::GetSysColor(COLOR_WINDOWTEXT)),
      m_crHeaderText(::GetSysColor(COLOR_WINDOWTEXT)),
      m_pszCaption(NULL),
      m_pszDescription(NULL),
      m_Units(1, 2, 0),
      m_nCurrentUnit(-1),
      m_nFlags(0),
      m_nCaptionKind(GRDCK_TEXT),
      m_bValid(1),
      m_nMaxChars(1024),
      m_nButtonKind(0),
      m_bPressed(0)
{
    SetRectEmpty(&m_rcEditButton);
}

CGridColumn::CGridColumn(const CGridColumn& other)
    : m_nID(other.m_nID),
      m_nMinWidth(other.m_nMinWidth),
      m_nWidth(other.m_nWidth),
      m_dRealWidth(other.m_dRealWidth),
      m_nX(other.m_nX),
      m_nSortDirection(other.m_nSortDirection),
      m_nValueType(other.m_nValueType),
      m_nNumberFormat(other.m_nNumberFormat),
      m_nAlignment(other.m_nAlignment),
      m_crText(other.m_crText),
      m_crHeaderText(other.m_crHeaderText),
      m_pszCaption(NULL),
      m_pszDescription(NULL),
      m_Units(1, 2, 0),
      m_nCurrentUnit(other.m_nCurrentUnit),
      m_nFlags(other.m_nFlags),
      m_nCaptionKind(other.m_nCaptionKind),
      m_rcEditButton(other.m_rcEditButton),
      m_bValid(1),
      m_nMaxChars(other.m_nMaxChars),
      m_nButtonKind(other.m_nButtonKind),
      m_bPressed(0)
{
    if (!SetTexts(other.m_pszCaption, other.m_pszDescription)) m_bValid = 0;
    for (int i = 0; i < other.m_Units.Count; i++)
    {
        m_Units.Add(other.m_Units.At(i));
        if (m_Units.State != etNone) m_bValid = 0;
    }
}

CGridColumn::~CGridColumn()
{
    free(m_pszCaption);
    free(m_pszDescription);
}

int CGridColumn::SetTexts(const char* caption, const char* description)
{
    bool failedCaption = false, failedDescription = false;
    char* newCaption = CopyText(caption, &failedCaption);
    char* newDescription = CopyText(description, &failedDescription);
    free(m_pszCaption);
    free(m_pszDescription);
    m_pszCaption = newCaption;
    m_pszDescription = newDescription;
    return (failedCaption || failedDescription) ? 0 : 1;
}

CGridPhysicalUnit* CGridColumn::GetCurrentUnit() const
{
    if (m_nCurrentUnit < 0 || m_nCurrentUnit >= m_Units.Count) return NULL;
    return m_Units.At(m_nCurrentUnit);
}

// =======================================================================================
// CGridView

CGridView::CGridView(const char* name, DWORD flags)
    : TIndirectArray<CGridColumn>(5, 5, 1), m_SortLevels(4, 1, 0), m_nFlags(flags), m_hTabRegion(NULL),
      m_nTabWidth(0), m_nNameWidth(0)
{
    CopyName(m_szName, name);
    memset(m_TabShape, 0, sizeof(m_TabShape));
}

CGridView::~CGridView()
{
    if (m_hTabRegion != NULL) ::DeleteObject(m_hTabRegion);
    // The levels point at the view's own columns, which the base deletes.
    m_SortLevels.DetachAll();
}

void CGridView::SetName(const char* name)
{
    CopyName(m_szName, name);
}

int CGridView::FindColumn(int columnId, int* index)
{
    for (int i = 0; i < Count; i++)
    {
        if (At(i)->m_nID == columnId)
        {
            if (index != NULL) *index = i;
            return 1;
        }
    }
    return 0;
}

int CGridView::FindSortLevel(const CGridColumn* column) const
{
    for (int i = 0; i < m_SortLevels.Count; i++)
        if (m_SortLevels.At(i) == column) return i;
    return -1;
}

// =======================================================================================
// CGrid: construction and the window

int CGrid::RegisterClass(HINSTANCE module)
{
    g_hGridModule = module;
    HINSTANCE instance = module != NULL ? module : ::GetModuleHandleA(NULL);
    WNDCLASSA wc;
    if (!::GetClassInfoA(instance, GridClassName, &wc))
    {
        memset(&wc, 0, sizeof(wc));
        wc.style = CS_OWNDC | CS_DBLCLKS;
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = instance;
        wc.hIcon = ::LoadIconA(NULL, IDI_APPLICATION);
        wc.hCursor = ::LoadCursorA(NULL, IDC_ARROW);
        wc.lpszClassName = GridClassName;
        if (!::RegisterClassA(&wc))
        {
            char text[128];
            snprintf(text, sizeof(text), "CGrid::RegisterClass failed LastError = %d", (int)::GetLastError());
            AfxMessageBox(text, MB_OK);
            return 0;
        }
    }
    if (!::GetClassInfoA(instance, GridDragClassName, &wc))
    {
        memset(&wc, 0, sizeof(wc));
        wc.style = CS_SAVEBITS;
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = instance;
        wc.hCursor = ::LoadCursorA(NULL, IDC_ARROW);
        wc.lpszClassName = GridDragClassName;
        ::RegisterClassA(&wc);
    }
    // The names under which a CAD program puts one value, or a '*'-separated list of values,
    // on the clipboard for the grid's current cell.
    g_nCadListFormat = ::RegisterClipboardFormatA("Nedostatek pameti");
    g_nCadFormat = ::RegisterClipboardFormatA("CF_KALMERO_CAD");
    return 1;
}

HINSTANCE CGrid::GetResourceModule()
{
    return g_hGridModule;
}

UINT CGrid::GetCadClipboardFormat()
{
    return g_nCadFormat;
}

UINT CGrid::GetCadListClipboardFormat()
{
    return g_nCadListFormat;
}

CGrid::CGrid(CWnd* parent, UINT controlId, CGridConfiguration* configuration, WORD layoutVersion,
             CFlexWriteAttrs* flexAttrs, COLORREF* customColors, GRIDNOTIFYPROC callback, CPDialog* dialog)
    : m_Columns(5, 5, 1), m_Views(4, 4, 1), m_Items(40, 80)
{
    // Everything after the arrays is plain data: start from zero, then the defaults.
    char* first = reinterpret_cast<char*>(&m_pCallback);
    memset(first, 0, (size_t)(reinterpret_cast<char*>(this) + sizeof(CGrid) - first));
    InitGridItemInfo(&m_nmCell[0].cell.info);
    InitGridItemInfo(&m_nmCell[1].cell.info);
    InitGridItemInfo(&m_nmKey.key.info);
    InitGridItemInfo(&m_nmButton.button.info);
    m_nmViews.views.pGrid = this;
    m_nSelected = -1;
    m_nShiftAnchor = -1;
    m_nEditItem = -1;
    m_nHoverItem = -1;
    m_nHoverColumn = -1;
    m_bWantKeys = 1;

    // A layout stored by another version of the grid's columns no longer fits them.
    m_nLayoutVersion = layoutVersion;
    if (configuration != NULL)
    {
        if (configuration->m_bValid && configuration->m_nLayoutVersion != layoutVersion &&
            !(layoutVersion == 1 && configuration->m_nLayoutVersion == 0xF0F0))
            configuration->Empty();
        configuration->m_nLayoutVersion = layoutVersion;
    }

    m_pCallback = callback;
    m_pDialog = dialog;
    m_pFlexAttrs = flexAttrs;
    m_pCustomColors = customColors;
    m_pConfiguration = configuration;

    HWND control = parent != NULL ? ::GetDlgItem(parent->GetSafeHwnd(), (int)controlId) : NULL;
    if (control == NULL || !SubclassWindow(control))
    {
        TRACE_ERROR("CGrid: okno s ID = " << controlId << " nebylo nalezeno");
        return;
    }
    // The control was created by the dialog before it was taken over: its creation runs now.
    if (OnWMCreate() != 0)
    {
        TRACE_ERROR("CGrid: okno gridu nelze vytvorit");
        return;
    }
    RecalcLayout();
}

CGrid::~CGrid()
{
    if (m_hWnd != NULL && ::IsWindow(m_hWnd)) DestroyWindow();
    DestroyPaintResources();
    m_Items.DeleteAll();
    DeleteAllViews();
    m_Columns.DeleteAll();
}

int CGrid::OnWMCreate()
{
    m_nStyle = 0;
    m_nCurrentView = 0;
    m_nFooterOffset = 0;
    m_nTopRow = 0;
    m_nFocused = 0;
    m_nSelected = -1;
    m_nSelectedCount = 0;
    m_bShowUnits = 1;
    m_crUnitLine = ::GetSysColor(COLOR_WINDOWTEXT);
    m_nVertLineStyle = GRDL_NONE;
    m_nHorzLineStyle = GRDL_NONE;
    m_nLeftArrowState = 64;
    m_nRightArrowState = 80;
    SetEmptyText(GRDET_NO_ITEMS, "Klikněte pravým tlačítkem na pracovní ploše okna.");
    SetEmptyText(GRDET_NO_VIEWS, "Klikněte pravým tlačítkem na hlavičce tabulky a přidejte listy.");
    SetEmptyText(GRDET_NO_COLUMNS, "Klikněte pravým tlačítkem na hlavičce tabulky a přidejte sloupce.");
    m_bEnabled = m_hWnd != NULL ? ::IsWindowEnabled(m_hWnd) : 1;

    if (!CreatePaintResources()) return -1;
    UpdateScrollBar();

    m_nmViews.views.nMode = 1;
    m_nmViews.views.pGrid = this;
    NotifyParent(&m_nmViews, GRDN_QUERYVIEWS, 0);

    if (m_pConfiguration == NULL || !m_pConfiguration->m_bValid || !ApplyConfiguration())
    {
        m_nmViews.views.nMode = 0;
        NotifyParent(&m_nmViews, GRDN_QUERYVIEWS, 0);
    }
    CreateToolTips();
    if ((m_nStyle & GRDS_CADINPUT) && !m_bInClipboardChain && m_hWnd != NULL)
    {
        m_bInClipboardChain = 1;
        m_hNextViewer = ::SetClipboardViewer(m_hWnd);
    }
    return 0;
}

void CGrid::OnWMDestroy()
{
    if (m_bInClipboardChain)
    {
        ::ChangeClipboardChain(m_hWnd, m_hNextViewer);
        m_bInClipboardChain = 0;
        m_hNextViewer = NULL;
    }
    DeleteTools();
    StoreConfiguration();
    CloseColumnSelection();
}

LRESULT CGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CREATE:
        return OnWMCreate() == 0 ? 0 : -1;
    case WM_DESTROY:
        OnWMDestroy();
        break;
    }
    LRESULT result = 0;
    if (HandleWindowMessage(message, wParam, lParam, &result)) return result;
    if (message == WM_USER + 1) return 0;
    return CWnd::WindowProc(message, wParam, lParam);
}

// =======================================================================================
// Notifications

int CGrid::NotifyParent(NMGRID* nm, int code, int wantAnswer)
{
    nm->hdr.hwndFrom = m_hWnd;
    nm->hdr.idFrom = m_hWnd != NULL ? (UINT_PTR)::GetDlgCtrlID(m_hWnd) : 0;
    nm->hdr.code = (UINT)code;
    if (m_pCallback != NULL)
    {
        int answer = m_pCallback(nm, m_pDialog);
        return wantAnswer ? answer : 1;
    }
    HWND parent = m_hWnd != NULL ? ::GetParent(m_hWnd) : NULL;
    if (parent == NULL) return wantAnswer ? 0 : 1;
    ::SendMessageA(parent, WM_NOTIFY, nm->hdr.idFrom, (LPARAM)nm);
    return wantAnswer ? (int)::GetWindowLongA(parent, DWL_MSGRESULT) : 1;
}

int CGrid::NotifyPlain(int code, int wantAnswer)
{
    return NotifyParent(&m_nmPlain, code, wantAnswer);
}

GRDITEMINFO* CGrid::RequestCell(int slot, CGridColumn* column, void* itemData, char* text, int textSize)
{
    GRDITEMINFO* info = &m_nmCell[slot].cell.info;
    // The parent need not answer every column: a cell it leaves unanswered must come out
    // empty, never with what the previous request left in the record.
    InitGridItemInfo(info);
    info->nOperation = GRDOP_GET;
    info->pColumn = column;
    info->pItemData = itemData;
    info->pszText = text;
    info->nTextSize = textSize;
    if (text != NULL && textSize > 0) text[0] = 0;
    NotifyParent(&m_nmCell[slot], GRDN_ITEMINFO, 0);
    return info;
}

int CGrid::GetCellValue(GRDITEMINFO* info, int row)
{
    if (info == NULL || row < 0 || row >= m_Items.Count) return 0;
    GRDITEMINFO* answer = RequestCell(0, info->pColumn, m_Items.At(row).pData, info->pszText, info->nTextSize);
    info->bNoValue = answer->bNoValue;
    int type = info->pColumn != NULL ? info->pColumn->m_nValueType : GRDVT_TEXT;
    switch (type)
    {
    case GRDVT_TEXT:
        // The parent wrote into the caller's own buffer; make sure it ends inside it.
        if (info->pszText != NULL && info->nTextSize > 0) info->pszText[info->nTextSize - 1] = 0;
        break;
    case GRDVT_INTEGER: info->nValue = answer->nValue; break;
    case GRDVT_REAL: info->dValue = answer->dValue; break;
    case GRDVT_YESNO: info->bValue = answer->bValue; break;
    }
    return 1;
}

// =======================================================================================
// Registered columns

void CGrid::SetStyle(DWORD style)
{
    m_nStyle = style;
}

int CGrid::RegisterColumn(int id, DWORD flags, DWORD captionKind, const char* caption, const char* description,
                          int alignment, int valueType, int numberFormat, int width, int imageIndex)
{
    (void)imageIndex;
    if (m_pFlexAttrs == NULL && ((flags & GRDCF_FLEXWRITE) || (captionKind & GRDCK_FLEXWRITE)))
    {
        char text[512];
        snprintf(text, sizeof(text),
                 "Sloupec %s pouziva FlexWrite, ale v konstruktoru objektu CGrid nejsou predany jeho atributy",
                 caption != NULL ? caption : "");
        TRACE_ERROR(text);
        AfxMessageBox(text, MB_OK);
    }
    CGridColumn* column = new CGridColumn();
    column->m_nID = id;
    column->m_nFlags = flags;
    column->m_nCaptionKind = captionKind;
    column->m_nAlignment = alignment;
    column->m_nValueType = valueType;
    column->m_nNumberFormat = numberFormat;
    column->m_nWidth = width < column->m_nMinWidth ? column->m_nMinWidth : width;
    column->m_dRealWidth = column->m_nWidth;
    if (!column->SetTexts((captionKind & GRDCK_TEXT) ? caption : NULL, description))
    {
        NoMemory();
        delete column;
        return 0;
    }
    m_Columns.Add(column);
    if (m_Columns.State != etNone)
    {
        m_Columns.ResetState();
        NoMemory();
        delete column;
        return 0;
    }
    return 1;
}

int CGrid::FindColumn(int columnId, int* index)
{
    for (int i = 0; i < m_Columns.Count; i++)
    {
        if (m_Columns.At(i)->m_nID == columnId)
        {
            if (index != NULL) *index = i;
            return 1;
        }
    }
    return 0;
}

int CGrid::AddColumnUnit(int columnId, int unitId)
{
    int columnIndex = 0, unitIndex = 0;
    if (!FindColumn(columnId, &columnIndex))
    {
        TRACE_ERROR("Column id " << columnId << " neni registrovany");
        return 0;
    }
    if (!FindPhysicalUnit(unitId, &unitIndex))
    {
        TRACE_ERROR("PhysicalUnit id " << unitId << " neni registrovana");
        return 0;
    }
    CGridPhysicalUnit* unit = GridPhysicalUnits().At(unitIndex);
    if ((unit->m_nFlags & GRDUF_FLEXWRITE) && m_pFlexAttrs == NULL)
    {
        char text[512];
        snprintf(text, sizeof(text),
                 "Jendotka %s pouziva FlexWrite, ale v konstruktru objektu CGrid nejsou predany jeho atributy",
                 unit->m_szName);
        TRACE_ERROR(text);
        AfxMessageBox(text, MB_OK);
    }
    CGridColumn* column = m_Columns.At(columnIndex);
    column->m_Units.Add(unit);
    if (column->m_Units.State != etNone)
    {
        column->m_Units.ResetState();
        NoMemory();
        return 0;
    }
    if (column->m_nCurrentUnit < 0) column->m_nCurrentUnit = 0;
    return 1;
}

int CGrid::SetColumnMaxChars(int columnId, int count)
{
    int index = 0;
    if (!FindColumn(columnId, &index))
    {
        TRACE_ERROR("Column id " << columnId << " neni registrovany");
        return 0;
    }
    m_Columns.At(index)->m_nMaxChars = count;
    return 1;
}

int CGrid::SetColumnText(int columnId, const char* caption, const char* description)
{
    int index = 0;
    if (!FindColumn(columnId, &index))
    {
        TRACE_ERROR("Column id " << columnId << " neni registrovany");
        return 0;
    }
    int ok = m_Columns.At(index)->SetTexts(caption, description);
    for (int v = 0; v < m_Views.Count; v++)
    {
        CGridView* view = m_Views.At(v);
        for (int c = 0; c < view->Count; c++)
            if (view->At(c)->m_nID == columnId && !view->At(c)->SetTexts(caption, description)) ok = 0;
    }
    if (!ok) NoMemory();
    return 1;
}

int CGrid::SetColumnColors(int columnId, COLORREF text, COLORREF headerText)
{
    int index = 0;
    if (!FindColumn(columnId, &index))
    {
        TRACE_ERROR("Column id " << columnId << " neni registrovany");
        return 0;
    }
    m_Columns.At(index)->m_crText = text;
    m_Columns.At(index)->m_crHeaderText = headerText;
    return 1;
}

int CGrid::SetViewColumnColors(int columnId, COLORREF text, COLORREF headerText)
{
    CGridView* view = GetView();
    if (view == NULL) return 1;
    for (int c = 0; c < view->Count; c++)
    {
        if (view->At(c)->m_nID == columnId)
        {
            view->At(c)->m_crText = text;
            view->At(c)->m_crHeaderText = headerText;
        }
    }
    return 1;
}

int CGrid::GetViewColumnColors(int columnId, COLORREF* text, COLORREF* headerText)
{
    CGridView* view = GetView();
    if (view == NULL) return 1;
    for (int c = 0; c < view->Count; c++)
    {
        if (view->At(c)->m_nID == columnId)
        {
            if (text != NULL) *text = view->At(c)->m_crText;
            if (headerText != NULL) *headerText = view->At(c)->m_crHeaderText;
        }
    }
    return 1;
}

// =======================================================================================
// Views

CGridView* CGrid::GetView() const
{
    if (m_nCurrentView < 0 || m_nCurrentView >= m_Views.Count) return NULL;
    return m_Views.At(m_nCurrentView);
}

int CGrid::AddView(const char* name, DWORD flags)
{
    if ((name == NULL || name[0] == 0) && (m_nStyle & GRDS_TABS)) TRACE_ERROR(TextNoTabName);
    CGridView* view = new CGridView(name, flags);
    if (view->State != etNone || view->m_SortLevels.State != etNone)
    {
        NoMemory();
        delete view;
        return -1;
    }
    int index = m_Views.Add(view);
    if (index < 0)
    {
        m_Views.ResetState();
        NoMemory();
        delete view;
        return -1;
    }
    return index;
}

int CGrid::CopyColumnToView(CGridView* view, const CGridColumn* registered, int width)
{
    CGridColumn* copy = new CGridColumn(*registered);
    if (!copy->m_bValid)
    {
        NoMemory();
        delete copy;
        return 0;
    }
    if (copy->m_nFlags & GRDCF_PROPORTIONAL)
    {
        copy->m_nWidth = width < copy->m_nMinWidth ? copy->m_nMinWidth : width;
        copy->m_dRealWidth = copy->m_nWidth;
    }
    if (view->Add(copy) < 0)
    {
        view->ResetState();
        NoMemory();
        delete copy;
        return 0;
    }
    return 1;
}

int CGrid::AddViewColumn(int viewIndex, int columnId, int width)
{
    if (viewIndex < 0 || viewIndex >= m_Views.Count)
    {
        TRACE_ERROR(TextNoView << viewIndex);
        return 0;
    }
    int index = 0;
    if (!FindColumn(columnId, &index)) return 1;
    return CopyColumnToView(m_Views.At(viewIndex), m_Columns.At(index), width);
}

int CGrid::AddSortColumn(int viewIndex, int columnId, int direction)
{
    if (viewIndex < 0 || viewIndex >= m_Views.Count)
    {
        TRACE_ERROR(TextNoView << viewIndex);
        return 0;
    }
    CGridView* view = m_Views.At(viewIndex);
    int index = 0;
    if (!view->FindColumn(columnId, &index))
    {
        TRACE_ERROR("Pristup na neexistujici sloupec. ColumnID= " << columnId);
        return 0;
    }
    CGridColumn* column = view->At(index);
    // The former levels lose their marks too: a column shows a direction only while it sorts.
    for (int i = 0; i < view->m_SortLevels.Count; i++) view->m_SortLevels.At(i)->m_nSortDirection = 0;
    column->m_nSortDirection = direction;
    view->m_SortLevels.DetachAll();
    view->m_SortLevels.Add(column);
    if (view->m_SortLevels.State != etNone)
    {
        view->m_SortLevels.ResetState();
        NoMemory();
        return 0;
    }
    SortItems();
    return 1;
}

CGridView* CGrid::FindView(const char* name)
{
    if (name == NULL) return NULL;
    for (int v = 0; v < m_Views.Count; v++)
        if (strcmp(m_Views.At(v)->m_szName, name) == 0) return m_Views.At(v);
    return NULL;
}

void CGrid::DeleteAllViews()
{
    m_Views.DeleteAll();
}

int CGrid::SetCurrentView(int index)
{
    if (index == m_nCurrentView) return 1;
    NMGRID nm;
    memset(&nm, 0, sizeof(nm));
    nm.view.nNewView = index;
    NotifyParent(&nm, GRDN_VIEWCHANGING, 0);

    EndEdit();
    m_nCurrentView = index;
    int distance = m_nFocused - m_nTopRow;
    m_nEditColumn = 0;
    RestartEditAfterSelection();

    SortItems();
    RecalcLayout();
    RedrawHeader();
    KeepRowOnScreen(distance);
    EnsureTabVisible(index);
    RedrawFooter();

    memset(&nm, 0, sizeof(nm));
    nm.view.nNewView = index;
    NotifyParent(&nm, GRDN_VIEWCHANGED, 0);
    return 1;
}

// Editing follows the selected row of an editable single-selection grid: into view column 0
// when it can be edited, else into the first editable column after it.
void CGrid::RestartEditAfterSelection()
{
    if (!(m_nStyle & GRDS_EDITABLE) || (m_nStyle & GRDS_MULTISELECT) || m_nSelected < 0) return;
    CGridView* view = GetView();
    if (view == NULL || m_nFocused < 0 || m_nFocused >= m_Items.Count) return;
    int column = -1;
    if (m_nEditColumn >= 0 && m_nEditColumn < view->Count && (view->At(m_nEditColumn)->m_nFlags & GRDCF_ENABLE_EDIT))
        column = m_nEditColumn;
    else
        column = FindEditableColumn(m_nFocused, 0, 1);
    if (column >= 0) BeginEdit(m_nFocused, column);
}

int CGrid::RemoveViewColumn(int viewIndex, int columnIndex)
{
    if (viewIndex < 0 || viewIndex >= m_Views.Count) return 1;
    CGridView* view = m_Views.At(viewIndex);
    if (columnIndex < 0 || columnIndex >= view->Count) return 1;
    CGridView* current = GetView();
    if (current != NULL && (current->m_nFlags & GRDVF_FIXED_LAYOUT)) return 1;
    CGridColumn* column = view->At(columnIndex);
    if (column->m_nFlags & GRDCF_KEEP_VISIBLE)
    {
        bool elsewhere = false;
        for (int v = 0; v < m_Views.Count && !elsewhere; v++)
        {
            CGridView* other = m_Views.At(v);
            for (int c = 0; c < other->Count; c++)
            {
                if ((v != viewIndex || c != columnIndex) && other->At(c)->m_nID == column->m_nID)
                {
                    elsewhere = true;
                    break;
                }
            }
        }
        if (!elsewhere) return 1;
    }
    if (m_bEditing && viewIndex == m_nCurrentView)
    {
        if (m_nEditColumn == columnIndex)
            EndEdit();
        else if (columnIndex < m_nEditColumn)
            m_nEditColumn--;
    }
    int level = view->FindSortLevel(column);
    if (level >= 0)
    {
        view->m_SortLevels.Detach(level);
        column->m_nSortDirection = 0;
        if (viewIndex == m_nCurrentView)
        {
            int distance = m_nFocused - m_nTopRow;
            SortItems();
            KeepRowOnScreen(distance);
        }
    }
    view->Delete(columnIndex);
    return 1;
}

int CGrid::ResetViews()
{
    EndEdit();
    DeleteAllViews();
    m_nCurrentView = 0;
    m_nFooterOffset = 0;
    m_nmViews.views.nMode = 0;
    m_nmViews.views.pGrid = this;
    NotifyParent(&m_nmViews, GRDN_QUERYVIEWS, 0);
    RecalcLayout();
    SetScrollPosition();
    RedrawHeader();
    RedrawItems(NULL);
    if (m_nStyle & GRDS_TABS) RedrawFooter();
    NotifyPlain(GRDN_VIEWSRESET, 0);
    return 1;
}

// =======================================================================================
// Items

void CGrid::MarkSelectionMoved(int from, int delta)
{
    if (!(m_nStyle & GRDS_MULTISELECT) && m_nSelected >= from) m_nSelected += delta;
    if (m_nFocused >= from) m_nFocused += delta;
    if (m_nEditItem >= from) m_nEditItem += delta;
}

int CGrid::AddItem(void* data, int keepSorted, int redraw)
{
    int position = m_Items.Count;
    CGridView* view = GetView();
    if (keepSorted && m_Items.Count > 0 && view != NULL && view->m_SortLevels.Count > 0)
        position = FindSortPosition(data);
    if (m_Items.Count > 0) MarkSelectionMoved(position, 1);
    CGridItem item = {data, m_Items.Count, 0};
    m_Items.Insert(position, item);
    if (m_Items.State != etNone)
    {
        m_Items.ResetState();
        if (m_Items.Count > 0) MarkSelectionMoved(position + 1, -1);
        NoMemory();
        return -1;
    }
    if (redraw && m_hWnd != NULL)
    {
        if (position >= m_nTopRow && position <= m_nTopRow + m_nPage) RedrawItems(NULL);
        UpdateScrollBar();
    }
    return position;
}

int CGrid::InsertItem(void* data, int index, int redraw)
{
    if (index < m_Items.Count)
        for (int i = 0; i < m_Items.Count; i++)
            if (m_Items.At(i).nOrder >= index) m_Items.At(i).nOrder++;
    if (!(m_nStyle & GRDS_MULTISELECT) && m_nSelected >= index) m_nSelected++;
    if (m_Items.Count > 0)
    {
        if (m_nFocused >= index) m_nFocused++;
        if (m_nEditItem >= index) m_nEditItem++;
    }
    CGridItem item = {data, index, 0};
    m_Items.Insert(index, item);
    if (m_Items.State != etNone)
    {
        m_Items.ResetState();
        NoMemory();
        return -1;
    }
    if (redraw && m_hWnd != NULL)
    {
        if (index >= m_nTopRow && index <= m_nTopRow + m_nPage) RedrawItems(NULL);
        UpdateScrollBar();
    }
    return index;
}

int CGrid::DeleteItem(int index)
{
    if (index < 0 || index >= m_Items.Count)
    {
        TRACE_ERROR(TextNoItem << index);
        return 0;
    }
    CGridItem removed = m_Items.At(index);
    if (m_nStyle & GRDS_MULTISELECT)
    {
        if (removed.nState & GRDITEM_SELECTED) m_nSelectedCount--;
    }
    else if (index == m_nSelected)
    {
        m_nSelected = -1;
        m_nSelectedCount = 0;
    }
    if (m_bEditing && m_nEditItem == index)
    {
        // The row goes away: what was typed into it is dropped, not stored.
        m_bEditModified = 0;
        EndEdit();
    }
    m_Items.Delete(index);
    for (int i = 0; i < m_Items.Count; i++)
        if (m_Items.At(i).nOrder > removed.nOrder) m_Items.At(i).nOrder--;
    if (!(m_nStyle & GRDS_MULTISELECT) && m_nSelected > index) m_nSelected--;
    if (m_nFocused > index) m_nFocused--;
    if (m_nEditItem > index) m_nEditItem--;

    int count = m_Items.Count;
    bool topMoved = false;
    if (m_nTopRow >= count - m_nPage + 2)
    {
        int top = count - m_nPage + 1;
        m_nTopRow = top < 0 ? 0 : top;
        topMoved = true;
    }
    if (index == m_nFocused)
    {
        if (m_nFocused > count - 1) m_nFocused = count - 1;
        if (m_nFocused < 0) m_nFocused = 0;
    }
    if (m_hWnd != NULL)
    {
        if (topMoved || (index >= m_nTopRow && index <= m_nTopRow + m_nPage)) RedrawItems(NULL);
        UpdateScrollBar();
    }
    NotifyPlain(GRDN_ITEMDELETED, 0);
    return 1;
}

int CGrid::DeleteAllItems()
{
    if (m_Items.Count == 0) return 1;
    EndEdit();
    m_Items.DeleteAll();
    m_nFocused = 0;
    m_nSelected = -1;
    m_nSelectedCount = 0;
    m_nTopRow = 0;
    m_nEditItem = -1;
    m_nShiftAnchor = -1;
    if (m_hWnd != NULL)
    {
        RedrawItems(NULL);
        UpdateScrollBar();
    }
    NotifyPlain(GRDN_ALLITEMSDELETED, 0);
    return 1;
}

int CGrid::GetItemData(int index, void** data)
{
    if (index < 0 || index >= m_Items.Count)
    {
        TRACE_ERROR(TextNoItem << index);
        return 0;
    }
    if (data != NULL) *data = m_Items.At(index).pData;
    return 1;
}

int CGrid::FindItem(void* data, int* index)
{
    for (int i = 0; i < m_Items.Count; i++)
    {
        if (m_Items.At(i).pData == data)
        {
            if (index != NULL) *index = i;
            return 1;
        }
    }
    return 0;
}

int CGrid::GetNextItem(int start, int flags)
{
    int count = m_Items.Count;
    if (start >= count)
    {
        TRACE_ERROR(TextNoItem << start);
        return -1;
    }
    bool backward = (flags & GRDNI_BACKWARD) != 0;
    int begin;
    if (start < 0)
        begin = backward ? count - 1 : 0;
    else
        begin = backward ? start - 1 : start + 1;
    if (begin < 0 || begin >= count) return -1;
    if (flags & GRDNI_FOCUSED)
    {
        if (m_nFocused < 0 || m_nFocused >= count) return -1;
        if ((flags & GRDNI_SELECTED) && !(m_Items.At(m_nFocused).nState & GRDITEM_SELECTED)) return -1;
        return m_nFocused;
    }
    if (!(flags & GRDNI_SELECTED)) return begin;
    for (int i = begin; i >= 0 && i < count; i += backward ? -1 : 1)
        if (m_Items.At(i).nState & GRDITEM_SELECTED) return i;
    return -1;
}

// =======================================================================================
// Selection and focus

int CGrid::SetItemState(int index, int state, int mask)
{
    if (index < 0 || index >= m_Items.Count)
    {
        TRACE_ERROR(TextNoItem << index);
        return 0;
    }
    if (!(mask & (GRDIS_FOCUSED | GRDIS_SELECTED))) return 1;
    CGridItem& item = m_Items.At(index);
    int wantSelected = (state & GRDIS_SELECTED) ? 1 : 0;
    int isSelected = (item.nState & GRDITEM_SELECTED) ? 1 : 0;
    bool focusChanges = (mask & GRDIS_FOCUSED) && m_nFocused != index;
    bool selectionChanges = (mask & GRDIS_SELECTED) && isSelected != wantSelected;
    if (!focusChanges && !selectionChanges) return 1;

    if (NotifyPlain(GRDN_ITEMCHANGING, 1) != 0) return 0;

    int previous = -1;
    if (mask & GRDIS_FOCUSED)
    {
        previous = m_nFocused;
        m_nFocused = index;
    }
    bool startEditing = false;
    if ((mask & GRDIS_SELECTED) && !(m_nStyle & GRDS_MULTISELECT))
    {
        if (m_nSelected < 0)
            startEditing = wantSelected && (m_nStyle & GRDS_EDITABLE);
        else if (m_nSelected != index)
        {
            previous = m_nSelected;
            m_Items.At(m_nSelected).nState &= (BYTE)~GRDITEM_SELECTED;
            m_nSelectedCount--;
        }
        m_nSelected = wantSelected ? index : -1;
    }
    if (mask & GRDIS_SELECTED)
    {
        CGridItem& target = m_Items.At(index);
        int nowSelected = (target.nState & GRDITEM_SELECTED) ? 1 : 0;
        if (nowSelected != wantSelected)
        {
            if (wantSelected)
                target.nState |= GRDITEM_SELECTED;
            else
                target.nState &= (BYTE)~GRDITEM_SELECTED;
            m_nSelectedCount += wantSelected ? 1 : -1;
        }
    }
    // The first selection of an editable single-selection grid opens the editor in the
    // focused row.
    if (startEditing) RestartEditAfterSelection();
    if (m_hWnd != NULL && m_nPage > 0)
    {
        if (previous >= 0 && previous != index) RedrawItem(previous);
        RedrawItem(index);
    }
    NotifyPlain(GRDN_ITEMCHANGED, 0);
    return 1;
}

int CGrid::SelectRange(int first, int last, int selected)
{
    if (first > last)
    {
        int t = first;
        first = last;
        last = t;
    }
    if (first < 0 || last >= m_Items.Count) return 0;
    for (int i = first; i <= last; i++)
    {
        CGridItem& item = m_Items.At(i);
        bool is = (item.nState & GRDITEM_SELECTED) != 0;
        if (selected && !is)
        {
            item.nState |= GRDITEM_SELECTED;
            m_nSelectedCount++;
        }
        else if (!selected && is)
        {
            item.nState &= (BYTE)~GRDITEM_SELECTED;
            m_nSelectedCount--;
        }
    }
    return 1;
}

int CGrid::ClearSelection()
{
    if (m_Items.Count == 0) return 1;
    return SelectRange(0, m_Items.Count - 1, 0);
}

int CGrid::SelectAll()
{
    if (!(m_nStyle & GRDS_MULTISELECT)) return 0;
    if (m_Items.Count > 0) SelectRange(0, m_Items.Count - 1, 1);
    Redraw();
    return 1;
}

int CGrid::GetSelectedCount() const
{
    int count = 0;
    for (int i = 0; i < m_Items.Count; i++)
        if (m_Items.At(i).nState & GRDITEM_SELECTED) count++;
    return count;
}

void CGrid::ResetSelection()
{
    for (int i = 0; i < m_Items.Count; i++) m_Items.At(i).nState &= (BYTE)~GRDITEM_SELECTED;
}

int CGrid::EnsureVisible(int index, int* scrolled)
{
    if (scrolled != NULL) *scrolled = 0;
    if (index < 0 || index >= m_Items.Count)
    {
        TRACE_ERROR(TextNoItem << index);
        return 0;
    }
    int top = m_nTopRow;
    if (index < m_nTopRow)
        top = index;
    else if (index > m_nTopRow + m_nPage - 2)
        top = index + 2 - m_nPage;
    if (top < 0) top = 0;
    if (top == m_nTopRow) return 1;
    int old = m_nTopRow;
    m_nTopRow = top;
    if (m_hWnd != NULL)
    {
        ::ScrollWindow(m_hWnd, 0, (old - top) * m_nRowHeight, &m_rcData, &m_rcData);
        SetScrollPosition();
        ::InvalidateRect(m_hWnd, NULL, FALSE);
    }
    if (scrolled != NULL) *scrolled = 1;
    return 1;
}

void CGrid::SetEmptyText(int kind, const char* text)
{
    if (kind < 0 || kind > 2) return;
    m_szEmptyText[kind][0] = 0;
    if (text != NULL)
    {
        strncpy(m_szEmptyText[kind], text, sizeof(m_szEmptyText[kind]) - 1);
        m_szEmptyText[kind][sizeof(m_szEmptyText[kind]) - 1] = 0;
    }
}

// =======================================================================================
// Sorting

int CompareGridValues(const GRDITEMINFO* first, const GRDITEMINFO* second)
{
    if (first->bNoValue || second->bNoValue) return 0;
    int type = first->pColumn != NULL ? first->pColumn->m_nValueType : GRDVT_TEXT;
    switch (type)
    {
    case GRDVT_TEXT:
        return ::lstrcmpA(first->pszText != NULL ? first->pszText : "", second->pszText != NULL ? second->pszText : "");
    case GRDVT_INTEGER:
        return first->nValue < second->nValue ? -1 : (first->nValue > second->nValue ? 1 : 0);
    case GRDVT_REAL:
        if (first->dValue < second->dValue) return -1;
        if (first->dValue == second->dValue) return 0;
        return 1;
    case GRDVT_YESNO:
        return first->bValue - second->bValue;
    case GRDVT_IMAGE:
        return first->nImage - second->nImage;
    case GRDVT_TIME:
    case GRDVT_FORMULA:
        TRACE_ERROR("tohle to bude chtit dopsat...");
        return 1;
    default:
        TRACE_ERROR("Neznamy typ = " << type);
        return 1;
    }
}

int CGrid::CompareItems(const CGridItem* a, const CGridItem* b)
{
    int fallback = a->nOrder - b->nOrder;
    CGridView* view = GetView();
    if (view == NULL) return fallback;
    int levels = view->m_SortLevels.Count < 4 ? view->m_SortLevels.Count : 4;
    for (int level = 0; level < levels; level++)
    {
        CGridColumn* column = view->m_SortLevels.At(level);
        int result;
        if (column->m_nFlags & GRDCF_PARENT_COMPARE)
        {
            GRDITEMINFO* info = &m_nmCell[0].cell.info;
            InitGridItemInfo(info);
            info->nOperation = GRDOP_COMPARE;
            info->pColumn = column;
            info->pItemData = a->pData;
            info->pItemData2 = b->pData;
            result = NotifyParent(&m_nmCell[0], GRDN_ITEMINFO, 1);
        }
        else
        {
            GRDITEMINFO* first = RequestCell(0, column, a->pData, m_szCellText[0], sizeof(m_szCellText[0]));
            GRDITEMINFO* second = RequestCell(1, column, b->pData, m_szCellText[1], sizeof(m_szCellText[1]));
            result = CompareGridValues(first, second);
        }
        if (column->m_nSortDirection == 2) result = result > 0 ? -1 : (result < 0 ? 1 : 0);
        if (result != 0) return result;
    }
    return fallback;
}

void CGrid::QuickSortItems(int low, int high)
{
    if (low >= high) return;
    CGridItem pivot = m_Items.At((low + high) / 2);
    int i = low, j = high;
    do
    {
        while (CompareItems(&m_Items.At(i), &pivot) < 0 && i < high) i++;
        while (CompareItems(&pivot, &m_Items.At(j)) < 0 && j > low) j--;
        if (i <= j)
        {
            CGridItem swap = m_Items.At(i);
            m_Items.At(i) = m_Items.At(j);
            m_Items.At(j) = swap;
            i++;
            j--;
        }
    } while (j >= i);
    if (low < j) QuickSortItems(low, j);
    if (i < high) QuickSortItems(i, high);
}

int CGrid::SortItems()
{
    CGridView* view = GetView();
    if (view == NULL) return 0;
    if ((view->m_SortLevels.Count == 0 && !m_bSortedBefore) || m_Items.Count == 0) return 1;
    bool markSelected = !(m_nStyle & GRDS_MULTISELECT) && m_nSelected >= 0 && m_nSelected < m_Items.Count;
    if (m_nFocused >= 0 && m_nFocused < m_Items.Count) m_Items.At(m_nFocused).nState |= GRDITEM_SORTFOCUSED;
    if (markSelected) m_Items.At(m_nSelected).nState |= GRDITEM_SORTSELECTED;

    QuickSortItems(0, m_Items.Count - 1);

    bool focusFound = false, selectionFound = false;
    for (int i = 0; i < m_Items.Count; i++)
    {
        CGridItem& item = m_Items.At(i);
        if (!focusFound && (item.nState & GRDITEM_SORTFOCUSED))
        {
            m_nFocused = i;
            item.nState &= (BYTE)~GRDITEM_SORTFOCUSED;
            focusFound = true;
        }
        if (markSelected && !selectionFound && (item.nState & GRDITEM_SORTSELECTED))
        {
            m_nSelected = i;
            item.nState &= (BYTE)~GRDITEM_SORTSELECTED;
            selectionFound = true;
        }
    }
    m_bSortedBefore = view->m_SortLevels.Count > 0 ? 1 : 0;
    return 1;
}

int CGrid::FindSortPosition(void* data)
{
    CGridItem added = {data, m_Items.Count, 0};
    int low = 0, high = m_Items.Count - 1;
    while (low <= high)
    {
        int mid = (low + high) / 2;
        int result = CompareItems(&added, &m_Items.At(mid));
        if (result > 0)
            low = mid + 1;
        else if (result < 0)
            high = mid - 1;
        else
            return mid;
    }
    return low;
}

void CGrid::KeepRowOnScreen(int distance)
{
    int count = m_Items.Count;
    if (distance > m_nPage - 2) distance = m_nPage - 2;
    if (distance < 0) distance = 0;
    int top = m_nFocused - distance;
    if (top > count - m_nPage + 1) top = count - m_nPage + 1;
    if (top < 0 || count < m_nPage) top = 0;
    m_nTopRow = top;
    if (m_hWnd != NULL)
    {
        SetScrollPosition();
        RedrawItems(NULL);
    }
}

int CGrid::ClickSortColumn(int viewColumn, BOOL shift)
{
    CGridView* view = GetView();
    if (view == NULL || viewColumn < 0 || viewColumn >= view->Count) return 0;
    CGridColumn* column = view->At(viewColumn);
    column->m_bPressed = 0;
    int level = view->FindSortLevel(column);
    if (shift)
    {
        if (level < 0 && view->m_SortLevels.Count >= 4)
        {
            RedrawHeader();
            AfxShowMessageBox(m_hWnd, "Příliš mnoho úrovní řazení.", "Info", MB_OK | MB_ICONINFORMATION);
            return 0;
        }
    }
    else
    {
        for (int i = 0; i < view->m_SortLevels.Count; i++)
            if (view->m_SortLevels.At(i) != column) view->m_SortLevels.At(i)->m_nSortDirection = 0;
        view->m_SortLevels.DetachAll();
        level = -1;
    }
    bool descendingFirst = (column->m_nFlags & GRDCF_SORT_DESCENDING_FIRST) != 0;
    switch (column->m_nSortDirection)
    {
    case 0: column->m_nSortDirection = descendingFirst ? 2 : 1; break;
    case 1: column->m_nSortDirection = descendingFirst ? 0 : 2; break;
    default: column->m_nSortDirection = descendingFirst ? 1 : 0; break;
    }
    if (column->m_nSortDirection != 0 && level < 0)
    {
        view->m_SortLevels.Add(column);
        if (view->m_SortLevels.State != etNone)
        {
            view->m_SortLevels.ResetState();
            column->m_nSortDirection = 0;
            NoMemory();
        }
    }
    else if (column->m_nSortDirection == 0 && level >= 0)
        view->m_SortLevels.Detach(level);

    int distance = m_nFocused - m_nTopRow;
    SortItems();
    KeepRowOnScreen(distance);
    RedrawHeader();
    return 1;
}

int CGrid::SortByColumnCommand(int viewColumn, int direction)
{
    CGridView* view = GetView();
    if (view == NULL || viewColumn < 0 || viewColumn >= view->Count) return 0;
    CGridColumn* column = view->At(viewColumn);
    int previous = column->m_nSortDirection;
    for (int i = 0; i < view->m_SortLevels.Count; i++) view->m_SortLevels.At(i)->m_nSortDirection = 0;
    view->m_SortLevels.DetachAll();
    if (direction != previous)
    {
        column->m_nSortDirection = direction;
        view->m_SortLevels.Add(column);
        if (view->m_SortLevels.State != etNone)
        {
            view->m_SortLevels.ResetState();
            column->m_nSortDirection = 0;
            NoMemory();
        }
    }
    int distance = m_nFocused - m_nTopRow;
    SortItems();
    KeepRowOnScreen(distance);
    RedrawHeader();
    return 1;
}
