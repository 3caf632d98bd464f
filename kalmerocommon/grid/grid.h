// The grid control of every dialog and tab page: a table that shows the parent's objects as
// rows and the columns of the current view as typed cells.
//
// The grid keeps no cell data. An item is a pointer to an object of the parent; every text,
// value, colour and read-only answer is asked of the parent through notifications (NMGRID
// carrying a GRDITEMINFO) at the moment it is needed, and edited values go back the same way.
// The parent answers all notifications of all its grids in one callback given to the
// constructor, or, without a callback, as WM_NOTIFY with the answer in DWL_MSGRESULT.
//
//   CGridPhysicalUnit      one unit of the process-wide unit table (shown = stored x factor)
//   CGridColumn            a registered column, or a view's copy of one
//   CGridView              a named column arrangement (a sheet in the footer)
//   CGridItem              one row: the parent's pointer, its order number, its state
//   CGridConfiguration     a grid's stored layout inside the program's settings object
//   CGrid                  the control
//
// Source files of the control: grid.cpp (model, operations, notifications, sorting, stored
// layouts), gridunits.cpp (unit table and value texts), grid_paint.cpp (layout and painting),
// grid_input.cpp (keyboard, mouse, in-cell editing) and the files of its menu, dialogs, in-cell
// list and export.
#pragma once
#include <windows.h>

#include "afxwin.h"
#include "array.h"

class CGrid;
class CGridColumn;
class CPDialog;
class CFlexWriteAttrs;
class CGridSelectColumnDialog;
class CGridDragWindow;

// ---------------------------------------------------------------------------------------
// Style of a grid (CGrid::SetStyle)
#define GRDS_MULTISELECT 0x0001     // several items can be selected
#define GRDS_SHOWSELALWAYS 0x0002   // selected rows stay grey while the grid has no focus
#define GRDS_EDITVIEWS 0x0004       // the user may add, remove, rename and reorder views
#define GRDS_TABS 0x0010            // a footer with one tab per view
#define GRDS_SORTABLE 0x0020        // the user may sort by the header
#define GRDS_AUTOUNITS 0x0040       // the unit line only when a shown column has a unit
#define GRDS_EDITABLE 0x0080        // GRDCF_ENABLE_EDIT cells can be edited in place
#define GRDS_PREPROCESSKEYS 0x0100  // every key goes to the parent first (GRDN_PREPROCESS_KEY)
#define GRDS_CHARSTOPARENT 0x0200   // typed characters go to the parent first (GRDN_CHAR)
#define GRDS_CLICKFOCUSED 0x0400    // a click on the focused row is reported
#define GRDS_NEWROW 0x0800          // Down on the last row asks for a new row
#define GRDS_CADINPUT 0x1000        // takes values a CAD program puts on the clipboard

// Column flags (CGridColumn::m_nFlags)
#define GRDCF_PROPORTIONAL 0x0008           // shares the free width; only these can be resized
#define GRDCF_ENABLE_EDIT 0x0010            // cells can be edited in place
#define GRDCF_SORT_DESCENDING_FIRST 0x0020  // the first header click sorts descending
#define GRDCF_PARENT_COMPARE 0x0040         // the parent compares two items (operation 2)
#define GRDCF_LIVE_UPDATE 0x0080            // every change of the edit text is stored at once
#define GRDCF_EDIT_BUTTON 0x0100            // the edited cell shows an edit button
#define GRDCF_NO_TYPING 0x0200              // the value comes only from the edit button
#define GRDCF_KEEP_VISIBLE 0x0400           // cannot be removed from the last view showing it
#define GRDCF_FLEXWRITE 0x0800              // the cell texts are FlexWrite
#define GRDCF_CAD_INPUT 0x1000              // receives values from a CAD program
#define GRDCF_BUTTON_ALWAYS 0x2000          // the edit button is drawn in every row
#define GRDCF_NOT_SELECTABLE 0x4000         // not offered in the column-selection window

// Caption kinds (CGrid::RegisterColumn); parents pass 2 or 6.
#define GRDCK_IMAGE 0x1      // an image caption, which this grid does not draw
#define GRDCK_TEXT 0x2       // the caption is text
#define GRDCK_FLEXWRITE 0x4  // the caption text is FlexWrite

// View flags (CGridView::m_nFlags)
#define GRDVF_FIXED_LAYOUT 0x0002  // the user cannot remove or add columns

// Value types of a column
#define GRDVT_TEXT 0
#define GRDVT_INTEGER 1
#define GRDVT_REAL 2
#define GRDVT_TIME 3
#define GRDVT_FORMULA 4
#define GRDVT_YESNO 5
#define GRDVT_IMAGE 6

// Alignment of a column
#define GRDA_LEFT 1
#define GRDA_CENTER 2
#define GRDA_RIGHT 3

// Masks and flags of CGrid::SetItemState and CGrid::GetNextItem
#define GRDIS_FOCUSED 0x0004
#define GRDIS_SELECTED 0x0008
#define GRDNI_BACKWARD 0x0001
#define GRDNI_FOCUSED 0x0004
#define GRDNI_SELECTED 0x0008

// Operations of a cell request
#define GRDOP_GET 0
#define GRDOP_SET 1
#define GRDOP_COMPARE 2

// Notification codes
#define GRDN_ITEMCHANGING (-3000)     // before focus/selection change; non-zero vetoes
#define GRDN_ITEMCHANGED (-3001)      // after a focus/selection change
#define GRDN_DBLCLK (-3002)           // double-click on a row
#define GRDN_KEYINSERT (-3003)        // Insert key
#define GRDN_KEYDELETE (-3004)        // Delete key
#define GRDN_KEYRETURN (-3005)        // Return key
#define GRDN_ITEMDELETED (-3006)      // CGrid::DeleteItem removed an item
#define GRDN_ALLITEMSDELETED (-3007)  // CGrid::DeleteAllItems emptied the grid
#define GRDN_SETFOCUS (-3008)         // the grid got the keyboard focus
#define GRDN_KILLFOCUS (-3009)        // the grid lost the keyboard focus
#define GRDN_ITEMINFO (-3010)         // cell request: get, set or compare
#define GRDN_QUERYVIEWS (-3011)       // mode 1 register columns, mode 0 default views
#define GRDN_PREPROCESS_KEY (-3012)   // key before the grid handles it; non-zero takes it
#define GRDN_CHAR (-3013)             // typed character; non-zero consumes it
#define GRDN_BEGINEDIT (-3014)        // the cell editor opens
#define GRDN_ENDEDIT (-3015)          // an edited value was stored
#define GRDN_QUERYREADONLY (-3016)    // non-zero: the cell is read-only for the item
#define GRDN_CONTEXTMENU (-3018)      // right button released over a row or below the rows
#define GRDN_CLICKFOCUSED (-3019)     // click on the focused row; non-zero stops it
#define GRDN_EDITBUTTON (-3020)       // the edit button of the edited cell
#define GRDN_NEWROW (-3021)           // Down or Tab past the last row
#define GRDN_VALIDATE (-3022)         // validate the edited cell or row: 0 ok, 1 beep, 2 drop
#define GRDN_VIEWCHANGING (-3023)     // before another view becomes current
#define GRDN_VIEWCHANGED (-3024)      // after the view changed
#define GRDN_CONFIGCHANGED (-3025)    // the table settings dialog closed with OK
#define GRDN_VIEWSRESET (-3026)       // the views were rebuilt from the defaults
#define GRDN_COLUMNSELECT (-3027)     // the column-selection command was chosen

// Scope of GRDN_VALIDATE
#define GRDVS_ROW 1
#define GRDVS_CELL 2

// Place of GRDN_CONTEXTMENU and GRDN_CLICKFOCUSED
#define GRDP_ROW 0
#define GRDP_BELOW 1

// Kinds of CGrid::SetEmptyText
#define GRDET_NO_ITEMS 0
#define GRDET_NO_VIEWS 1
#define GRDET_NO_COLUMNS 2

// Line styles (pen styles)
#define GRDL_SOLID 0
#define GRDL_NONE 5

// ---------------------------------------------------------------------------------------
// The cell request. A record, its text buffer and its column pointer are valid only during
// the call that hands them to the parent.
struct GRDITEMINFO
{
    int nOperation;          // GRDOP_GET, GRDOP_SET, GRDOP_COMPARE
    CGridColumn* pColumn;    // the view column; the parent reads its id (and type, format, unit)
    void* pItemData;         // the item's data (the first item of a comparison)
    char* pszText;           // text buffer
    int nTextSize;           // its size in bytes (1024 for every buffer of the grid)
    int nValue;              // integer value
    double dValue;           // real value, always in the column's base unit
    SYSTEMTIME stTime;       // time of day
    int bValue;              // yes/no: non-zero = yes
    int nImage;              // index into the cell image list; -1 none
    int bNoValue;            // non-zero: the cell has no value (shown empty)
    COLORREF crBack;         // background colour
    COLORREF crText;         // text colour
    int bBold;               // draw the text with the bold font
    void* pItemData2;        // the second item of a comparison
    int nReserved;
};

// Prepares a request: no item, no column, no text buffer, size 0, integer INT_MIN, real
// NoValue, empty time, no image, and the window colours.
void InitGridItemInfo(GRDITEMINFO* info);

// The notification record: the standard header, then data by code.
struct NMGRID
{
    NMHDR hdr;
    union
    {
        struct
        {
            int nNewView;  // GRDN_VIEWCHANGING, GRDN_VIEWCHANGED
        } view;
        struct
        {
            int nMode;     // 1 register the columns, 0 build the default views
            CGrid* pGrid;  // GRDN_QUERYVIEWS
        } views;
        struct
        {
            int nPlace;       // GRDP_ROW or GRDP_BELOW
            void* pItemData;  // both undefined with GRDP_BELOW
            int nRow;         // GRDN_CONTEXTMENU, GRDN_CLICKFOCUSED
        } row;
        struct
        {
            int nUnused;
            GRDITEMINFO info;
            int nScope;  // GRDN_VALIDATE only: GRDVS_ROW or GRDVS_CELL
            int nReserved;
        } cell;  // GRDN_ITEMINFO, GRDN_BEGINEDIT, GRDN_ENDEDIT, GRDN_QUERYREADONLY, GRDN_VALIDATE
        struct
        {
            int nKey;       // virtual key (GRDN_PREPROCESS_KEY) or character (GRDN_CHAR)
            LPARAM lKeyData;
            int nReserved;
            GRDITEMINFO info;  // the edited cell
        } key;
        struct
        {
            int nUnused;
            GRDITEMINFO info;
            int nCellLeft;      // grid client pixels
            int nButtonTop;
            int nButtonLeft;
            int nButtonBottom;
            RECT rcButton;
        } button;  // GRDN_EDITBUTTON
    };
};

// The parent's notification handler: the record and the parent dialog given to the grid.
typedef int (*GRIDNOTIFYPROC)(NMGRID* nm, CPDialog* dialog);

// ---------------------------------------------------------------------------------------
// Physical units and value texts (gridunits.cpp)

class CGridPhysicalUnit
{
public:
    int m_nID;
    char m_szName[50];  // at most 49 characters; FlexWrite when m_nFlags is 1
    double m_dFactor;   // shown value = stored value x factor
    int m_nFlags;       // 1: the name is FlexWrite
};

#define GRDUF_FLEXWRITE 1

// The process-wide unit table, in registration order; it owns its units.
TIndirectArray<CGridPhysicalUnit>& GridPhysicalUnits();

// Appends a unit; 1, or -1 when it cannot be stored. Names are cut to 49 characters.
int RegisterPhysicalUnit(int id, const char* name, double factor, int flags);
// The 117 standard units, ids 0 to 116; 1, or 0 at the first that cannot be registered.
int RegisterStandardUnits();
// The first unit with the id: 1 and its index, or 0.
int FindPhysicalUnit(int id, int* index);

// One row of the table of value formats of grid columns.
struct GRIDVALUEFORMAT
{
    int nValueType;           // GRDVT_...
    const char* pszMenuText;  // offered in the header's format menu (name, tab, example)
    const char* pszFormat;    // printf format of real numbers; null for other types
};
#define GRID_VALUE_FORMATS 14
extern const GRIDVALUEFORMAT GridValueFormats[GRID_VALUE_FORMATS];

// The decimal separator of grid cells, the same character as the dialog fields' (transfer.h):
// fixed, never the locale's.
extern const char GridDecimalSeparator;

// Writes the text of the request's value into its text buffer, by the column's value type
// (text and image cells keep the parent's text). 1.
int FormatGridValue(GRDITEMINFO* info);
// Reads the request's text into its value by the column's value type; an empty or
// unreadable text sets the no-value flag. 1.
int ParseGridValue(GRDITEMINFO* info);
// Compares two answered requests of one column by their raw values: negative, 0 or
// positive; 0 when either has no value.
int CompareGridValues(const GRDITEMINFO* first, const GRDITEMINFO* second);
// Plain-text form of a FlexWrite text, never longer than outSize - 1 characters. 1.
int TranslateFlexToLatin(const char* flexText, char* out, int outSize);

// ---------------------------------------------------------------------------------------
// Columns, views, items

class CGridColumn
{
public:
    CGridColumn();
    // A copy of another column: its texts are copied, its units refer to the same units.
    // m_bValid is 0 when a text could not be copied.
    explicit CGridColumn(const CGridColumn& other);
    ~CGridColumn();
    CGridColumn& operator=(const CGridColumn&) = delete;

    // Replaces caption and description with copies; 0 (texts emptied) for lack of memory.
    int SetTexts(const char* caption, const char* description);
    // The unit shown now, or null.
    CGridPhysicalUnit* GetCurrentUnit() const;

    int m_nID;
    int m_nMinWidth;        // 4 pixels
    int m_nWidth;           // pixels, never below the minimum
    double m_dRealWidth;    // the width as a double (proportional layout)
    int m_nX;               // left edge in the current view (layout)
    int m_nSortDirection;   // 0 none, 1 ascending, 2 descending
    int m_nValueType;       // GRDVT_...
    int m_nNumberFormat;    // index into GridValueFormats
    int m_nAlignment;       // GRDA_...
    COLORREF m_crText;      // cell texts
    COLORREF m_crHeaderText;
    char* m_pszCaption;     // copy, or null
    char* m_pszDescription; // copy, or null
    TIndirectArray<CGridPhysicalUnit> m_Units;  // units the user may choose; not owned
    int m_nCurrentUnit;     // index into m_Units, -1 when there is none
    DWORD m_nFlags;         // GRDCF_...
    DWORD m_nCaptionKind;   // GRDCK_...
    RECT m_rcEditButton;    // where the cell's edit button was last drawn
    int m_bValid;           // 0 when copying a text failed
    int m_nMaxChars;        // longest text typed into the cells; 1024
    int m_nButtonKind;      // edit button glyph: 0 list, 1 arrow, 2 dialog (three dots)
    int m_bPressed;         // the header cell is pressed
};

class CGridView : public TIndirectArray<CGridColumn>
{
public:
    CGridView(const char* name, DWORD flags);
    ~CGridView();

    // Index of the first column with the id: 1, or 0.
    int FindColumn(int columnId, int* index);
    // Index of the column among the sort levels, or -1.
    int FindSortLevel(const CGridColumn* column) const;
    void SetName(const char* name);

    TIndirectArray<CGridColumn> m_SortLevels;  // the view's own columns, first level first
    char m_szName[30];
    DWORD m_nFlags;     // GRDVF_...; other bits are kept and stored
    HRGN m_hTabRegion;  // shape of the tab in the footer; deleted with the view
    POINT m_TabShape[5];
    int m_nTabWidth;
    int m_nNameWidth;
};

struct CGridItem
{
    void* pData;      // the parent's object; never owned, read or freed
    int nOrder;       // place in the parent's own sequence
    BYTE nState;      // bit 0 selected; 0x40 and 0x80 only while sorting
};

#define GRDITEM_SELECTED 0x01
#define GRDITEM_SORTSELECTED 0x40
#define GRDITEM_SORTFOCUSED 0x80

// ---------------------------------------------------------------------------------------
// Stored layouts

class CGridColumnConfiguration
{
public:
    int nID;
    int nWidth;
    int nSortDirection;
    int nNumberFormat;
    int nCurrentUnit;  // -1 none
    int nAlignment;
    COLORREF crText;
    COLORREF crHeaderText;
};

class CGridViewConfiguration : public TIndirectArray<CGridColumnConfiguration>
{
public:
    CGridViewConfiguration();

    TDirectArray<int> m_SortLevels;  // column ids, first level first
    char m_szName[30];
    int m_nFlags;
};

class CGridConfiguration : public TIndirectArray<CGridViewConfiguration>
{
public:
    enum { FormatVersion = 5 };

    CGridConfiguration();

    // Size of the stored block: 8 + sum over the views of (42 + 32 N + 4 S) + 24.
    int GetStoredSize() const;
    // Writes the block into a buffer of GetStoredSize() bytes; returns the bytes written.
    int Write(BYTE* buffer) const;
    // A new buffer (malloc) holding the block; the caller frees it. 1, or 0 after the
    // message "Nedostatek pameti".
    int Serialize(BYTE** buffer, int* size) const;
    // Reads a block from [*cursor, end) into this empty configuration and advances the
    // cursor. 0 for another format version, a block shorter than its counts announce, or
    // counts that cannot be true for its length. Indexes inside the block are checked where
    // the layout is applied to a grid.
    int Read(const BYTE** cursor, const BYTE* end);
    // Deletes every view and marks the configuration not valid.
    void Empty();

    int m_nCurrentView;
    int m_bShowUnits;
    int m_nVertLineStyle;
    COLORREF m_crVertLine;
    int m_nHorzLineStyle;
    COLORREF m_crHorzLine;
    WORD m_nLayoutVersion;
    int m_bValid;
};

// ---------------------------------------------------------------------------------------
// The control

// The owner window of the column-selection window for the whole process.
void SetGridDialogParent(HWND window);
HWND GetGridDialogParent();

// How the column-selection window closes itself for a grid; set by that window's code.
extern void (*GridColumnSelectionCloser)(CGrid* grid);

class CGrid : public CWnd
{
public:
    // Takes over the "GridClass" control `controlId` of `parent` and creates the grid on it;
    // the parent is asked GRDN_QUERYVIEWS during the constructor. configuration,
    // flexAttrs, customColors and callback may be null.
    CGrid(CWnd* parent, UINT controlId, CGridConfiguration* configuration, WORD layoutVersion,
          CFlexWriteAttrs* flexAttrs, COLORREF* customColors, GRIDNOTIFYPROC callback, CPDialog* dialog);
    ~CGrid() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // --- process-wide set-up ---------------------------------------------------------------
    // Window classes "GridClass" and the drag window's, the two clipboard formats; the
    // module whose resources hold the grid's bitmaps, cursors and image lists. 1/0.
    static int RegisterClass(HINSTANCE module);
    static HINSTANCE GetResourceModule();
    static UINT GetCadClipboardFormat();
    static UINT GetCadListClipboardFormat();

    // --- registering columns (while answering GRDN_QUERYVIEWS with mode 1) ------------------
    void SetStyle(DWORD style);
    DWORD GetStyle() const { return m_nStyle; }
    int RegisterColumn(int id, DWORD flags, DWORD captionKind, const char* caption, const char* description,
                       int alignment, int valueType, int numberFormat, int width, int imageIndex);
    int AddColumnUnit(int columnId, int unitId);
    int SetColumnMaxChars(int columnId, int count);
    int SetColumnText(int columnId, const char* caption, const char* description);
    int SetColumnColors(int columnId, COLORREF text, COLORREF headerText);
    int SetViewColumnColors(int columnId, COLORREF text, COLORREF headerText);
    int GetViewColumnColors(int columnId, COLORREF* text, COLORREF* headerText);

    // --- views -------------------------------------------------------------------------------
    int AddView(const char* name, DWORD flags);
    int AddViewColumn(int viewIndex, int columnId, int width);
    int AddSortColumn(int viewIndex, int columnId, int direction);
    int SetCurrentView(int index);
    int GetCurrentView() const { return m_nCurrentView; }
    CGridView* GetView() const;  // the current view, or null
    CGridView* FindView(const char* name);
    int FindColumn(int columnId, int* index);
    int RemoveViewColumn(int viewIndex, int columnIndex);
    int ResetViews();
    int GetViewCount() const { return m_Views.Count; }
    int GetColumnCount() const { return m_Columns.Count; }

    // --- stored layout ---------------------------------------------------------------------
    int StoreConfiguration();
    int ApplyConfiguration();

    // --- items -------------------------------------------------------------------------------
    int AddItem(void* data, int keepSorted, int redraw);
    int InsertItem(void* data, int index, int redraw);
    int DeleteItem(int index);
    int DeleteAllItems();
    int GetItemData(int index, void** data);
    int FindItem(void* data, int* index);
    int GetNextItem(int start, int flags);
    int GetItemCount() const { return m_Items.Count; }
    int GetCellValue(GRDITEMINFO* info, int row);

    // --- sorting -----------------------------------------------------------------------------
    int SortItems();
    int CompareItems(const CGridItem* a, const CGridItem* b);
    int FindSortPosition(void* data);
    // A header click on view column `viewColumn` of the current view (Shift adds a level):
    // steps the column's direction and sorts; 0 when the fifth level was refused.
    int ClickSortColumn(int viewColumn, BOOL shift);
    // Sort by command: the column becomes the only level with `direction`, or, when it
    // already had that direction, every level is removed.
    int SortByColumnCommand(int viewColumn, int direction);
    // Puts the top row back so that the focused row keeps `distance` rows from the top.
    void KeepRowOnScreen(int distance);

    // --- selection and focus -------------------------------------------------------------------
    int SetItemState(int index, int state, int mask);
    int SelectRange(int first, int last, int selected);
    int ClearSelection();
    int SelectAll();
    int GetSelectedCount() const;
    void ResetSelection();
    int GetFocusedItem() const { return m_nFocused; }

    // --- display (grid_paint.cpp) ----------------------------------------------------------
    void Redraw();
    void RedrawItems(const RECT* area);
    void RedrawItem(int index);
    int RedrawSelectedItem();
    void RedrawHeader();
    void RedrawFooter();
    void RecalcLayout();
    void UpdateScrollBar();
    // Rebuilds the header tooltips and sets the scroll position to the top row.
    void SetScrollPosition();
    void GetDataRect(RECT* rect);
    int EnsureVisible(int index, int* scrolled);
    void EnsureTabVisible(int view);
    void SetEmptyText(int kind, const char* text);
    int SetVertLines(int style, COLORREF color);
    int SetHorzLines(int style, COLORREF color);
    void SetHeaderTextColor(COLORREF color);
    void SetShowUnits(int on);
    int GetShowUnits() const { return m_bShowUnits; }
    HIMAGELIST SetCellImageList(HIMAGELIST imageList);
    void SetHeaderFont(HFONT font);
    void SetCellFont(HFONT font);
    void SetFooterFont(HFONT font);
    static void SetToolTipFont(HFONT font);
    void DeleteTools();
    void PaintBitmapTransparent(HDC dc, const RECT* rect, HBITMAP bitmap, int glyphWidth, int glyphIndex);

    // --- editing (grid_input.cpp) ------------------------------------------------------------
    int BeginEdit(int item, int viewColumn);
    int EndEdit();
    int CommitEdit();
    int ValidateEdit(int wholeRow);
    int SetEditField(int item, int columnId, int select);
    int SetEditValue(GRDITEMINFO* info);
    void SetEditModified();
    GRDITEMINFO* GetEditValue();
    void LeaveQuickSearch();
    int FindEditableColumn(int item, int startColumn, int forward);
    int FindEditableCell(int* item, int* column, int forward);
    int MoveFocusTo(int newRow, int oldRow, BOOL space, BOOL ctrl, BOOL shift);
    int QuickSearchFind(int start, int forward, int skipStart, char character);
    int HitTest(POINT point, int* index, int* edge);

    // --- menu, dialogs, export (grid3) -------------------------------------------------------
    // Right button released at `point` (client): over the rows the parent's menu
    // (GRDN_CONTEXTMENU), over the header and the footer the grid's own.
    void OnContextMenu(POINT point);
    int ExportToXls();
    int SaveAsXlsDialog(char* path, int size);
    // Commands of the header menu (TrackPopupMenu's answers).
    enum
    {
        HeaderCmdSortAscending = 1,
        HeaderCmdSortDescending = 2,
        HeaderCmdRemoveColumn = 3,
        HeaderCmdSelectColumns = 4,
        HeaderCmdAlignLeft = 5,
        HeaderCmdAlignRight = 6,
        HeaderCmdAlignCenter = 7,
        HeaderCmdSettings = 8,
        HeaderCmdColumnColor = 9,
        HeaderCmdExport = 10,
        HeaderCmdFirstUnit = 100,  // + unit index (at most 200 units)
        HeaderCmdLastUnit = 299,
        HeaderCmdFirstFormat = 300,  // + row of GridValueFormats
        HeaderCmdLastFormat = 399
    };
    // The header menu with its three submenus: onHeader for a click on the header (a column
    // or right of the last one), viewColumn the clicked column of the current view or -1.
    // The caller destroys it.
    HMENU BuildHeaderMenu(int onHeader, int viewColumn);
    // Runs a command of the header menu for the clicked column of the current view.
    void RunHeaderCommand(int command, int viewColumn);

    // --- notifications -----------------------------------------------------------------------
    // Fills the header and delivers the record; with `wantAnswer` returns the parent's
    // answer (callback result or DWL_MSGRESULT), else 1.
    int NotifyParent(NMGRID* nm, int code, int wantAnswer);
    // A plain notification (header only).
    int NotifyPlain(int code, int wantAnswer);
    // Asks the parent for one cell into record `slot` (0 or 1) with the column and item;
    // the value fields and the text are cleared before the request.
    GRDITEMINFO* RequestCell(int slot, CGridColumn* column, void* itemData, char* text, int textSize);

    // The parent answers are read here by the model, painting and input code alike.
    CGridColumn* GetRegisteredColumn(int index) { return m_Columns.At(index); }
    CGridView* GetViewAt(int index) { return m_Views.At(index); }
    CGridItem& GetItem(int index) { return m_Items.At(index); }
    CGridConfiguration* GetConfiguration() const { return m_pConfiguration; }
    CFlexWriteAttrs* GetFlexAttrs() const { return m_pFlexAttrs; }
    COLORREF* GetCustomColors() const { return m_pCustomColors; }

protected:
    // Creation of the window state (also on WM_CREATE of a window made by CreateWindow):
    // defaults, painting resources, GRDN_QUERYVIEWS, stored layout or default views.
    // 0, or -1 when the window cannot be drawn.
    int OnWMCreate();
    // WM_DESTROY and WM_USER+1: clipboard chain, tooltips, layout stored, selection window.
    void OnWMDestroy();
    // Painting resources (grid_paint.cpp): fonts, pens, brushes, image lists, window DC;
    // 0 when the window DC cannot be obtained.
    int CreatePaintResources();
    void CreateToolTips();
    void DestroyPaintResources();
    // The window procedure of layout, painting, input and menus (grid_paint.cpp,
    // grid_input.cpp): TRUE when the message was handled, with *result.
    BOOL HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    void QuickSortItems(int low, int high);
    void DeleteAllViews();
    int CopyColumnToView(CGridView* view, const CGridColumn* registered, int width);
    void RestartEditAfterSelection();

public:
    // ---- model ----------------------------------------------------------------------------
    TIndirectArray<CGridColumn> m_Columns;  // registered columns (Base 5, Delta 5, owned)
    TIndirectArray<CGridView> m_Views;      // views in tab order (Base 4, Delta 4, owned)
    TDirectArray<CGridItem> m_Items;        // rows in display order (Base 40, Delta 80)
    GRIDNOTIFYPROC m_pCallback;
    CPDialog* m_pDialog;
    // Notification records, reused for every request: a plain header, two cell requests
    // (the second serves the second item of a comparison), the views request, the key
    // record and the edit-button record.
    NMGRID m_nmPlain;
    NMGRID m_nmCell[2];
    NMGRID m_nmViews;
    NMGRID m_nmKey;
    NMGRID m_nmButton;
    CGridConfiguration* m_pConfiguration;  // not owned; may be null
    COLORREF* m_pCustomColors;             // 16 colours, not owned; may be null
    DWORD m_nStyle;
    int m_bEnabled;
    int m_bShowUnits;
    int m_bUnitLineShown;
    COLORREF m_crUnitLine;
    WORD m_nLayoutVersion;

    // ---- geometry (layout) --------------------------------------------------------------------
    RECT m_rcClient;
    RECT m_rcHeader;
    RECT m_rcData;
    RECT m_rcFooter;
    int m_nRowHeight;
    int m_nHeaderHeight;
    int m_nHeaderHeightNoUnits;
    int m_nFooterHeight;
    int m_nCellTextHeight;
    int m_nPage;
    int m_nColumnsRight;

    // ---- view, rows, selection ------------------------------------------------------------------
    int m_nCurrentView;
    int m_nFooterOffset;
    int m_nTopRow;
    int m_nFocused;
    int m_nSelectedCount;
    int m_nSelected;         // single selection: the selected item, -1 none
    int m_nShiftAnchor;      // multiple selection: anchor of Shift ranges, -1 none
    int m_bSortedBefore;     // the current view had a sort level at the last sort
    int m_nVertLineStyle;
    COLORREF m_crVertLine;
    int m_nHorzLineStyle;
    COLORREF m_crHorzLine;

    // ---- painting resources (grid_paint.cpp) --------------------------------------------------
    HDC m_hWindowDC;
    HDC m_hMemDC;
    HBITMAP m_hMemBitmap;
    HBITMAP m_hMemBitmapOld;
    HFONT m_hNormalFont;
    HFONT m_hBoldFont;
    BOOL m_bOwnFonts;
    HFONT m_hHeaderFont;
    HFONT m_hCellFont;
    HFONT m_hFooterFont;
    HPEN m_hVertPen;
    HPEN m_hHorzPen;
    HPEN m_hFacePen;
    HPEN m_hShadowPen;
    HPEN m_hHighlightPen;
    HBRUSH m_hWindowBrush;
    HBRUSH m_hHighlightBrush;
    HBRUSH m_hFaceBrush;
    HIMAGELIST m_hSortImages;
    HIMAGELIST m_hCheckImages;
    HIMAGELIST m_hCellImages;
    int m_nCellImageWidth;
    int m_nCellImageHeight;
    HBITMAP m_hGlyphs;
    HBITMAP m_hSeparator;
    int m_nLeftArrowState;
    int m_nRightArrowState;
    int m_bDropMark;
    int m_nDropPosition;
    int m_nHoverItem;
    int m_nHoverColumn;
    char m_szToolTipText[1024];
    int m_nWheelAccumulator;
    HMENU m_hPopupMenu;  // the header menu while it is shown (owner-drawn unit items)

    // ---- focus, quick search, in-cell editing (grid_input.cpp) ---------------------------------
    int m_bHasFocus;
    int m_bWantKeys;
    int m_bQuickSearch;
    int m_bQuickSearchCaretPending;
    char m_szQuickSearch[1024];
    int m_bEditing;
    int m_nEditItem;
    int m_nEditColumn;
    int m_bEditReadOnly;
    int m_bCaretPending;
    int m_bCaretCreated;
    int m_bCaretHiddenByScroll;
    char m_szEditText[1024];
    int m_nEditAnchor;
    int m_nEditCaret;
    int m_bEditModified;
    int m_nEditRowTop;
    GRDITEMINFO m_EditValue;  // what GetEditValue hands out
    char m_szEditValueText[1024];

    // ---- mouse ----------------------------------------------------------------------------------
    int m_nMouseMode;
    POINT m_ptPress;
    int m_nHitIndex;
    int m_bDoubleClick;
    int m_bLButtonDown;
    int m_bRButtonDown;
    int m_bCaptured;
    int m_nAutoScroll;
    int m_bTextSelecting;
    int m_nDragOffset;
    int m_nResizeMin;
    int m_nResizeMax;
    int m_nResizeX;
    CGridDragWindow* m_pDragWindow;

    // ---- CAD input --------------------------------------------------------------------------------
    int m_bInClipboardChain;
    HWND m_hNextViewer;

    CFlexWriteAttrs* m_pFlexAttrs;  // not owned; may be null
    char m_szEmptyText[3][1024];

    // Text buffers of the grid's own requests (painting, sorting, validation).
    char m_szCellText[2][1024];

    // ---- window: layout, painting and input (grid_paint.cpp, grid_input.cpp) -------------------
public:
    // Closes this grid's column-selection window, if it is open (WM_USER+1, destruction).
    void CloseColumnSelection();
    // Which empty text the data area shows: GRDET_..., or -1 when it shows rows.
    int EmptyTextKind();

protected:
    enum
    {
        MOUSE_IDLE = 0,
        MOUSE_HEADER_PRESSED,
        MOUSE_DRAGGING,
        MOUSE_RESIZING,
        MOUSE_LEFT_ARROW,
        MOUSE_RIGHT_ARROW
    };
    // layout and metrics
    int FontHeight(HFONT font);
    void ComputeRowHeight();
    void ComputeHeaderHeight();
    void ComputeFooterHeight();
    // fixedUpTo: view columns up to this one keep their widths (resizing by the mouse)
    void RecalcLayoutFixed(int fixedUpTo);
    void LayoutTabs();
    void UpdateArrowStates();
    void ScrollTabs(int direction);
    int SetLines(int& style, COLORREF& colour, HPEN& pen, int newStyle, COLORREF newColour, bool horizontal);
    // painting
    void EnsureMemDC();
    void OnPaintGrid();
    bool HideCaretForPaint(int index);
    void DrawRow(int position);
    void DrawCell(HDC dc, int item, int viewColumn, int rowY, bool selected);
    void DrawCheck(HDC dc, const RECT& rect, bool checked, const RECT* clip);
    void DrawButtonGlyph(HDC dc, const RECT& button, CGridColumn* column);
    void DrawEditor(HDC dc, int rowY);
    void EditorRect(CGridColumn* column, RECT* rect);
    int EditTextStart(HDC dc, CGridColumn* column, const RECT& editor, bool keepCaret);
    void DrawHeaderCell(HDC dc, CGridColumn* column, int x);
    void DrawLabel(HDC dc, const char* text, bool flex, RECT rect, UINT format, COLORREF colour);
    LRESULT OnNcPaintGrid(WPARAM wParam);
    static bool IsThemeActiveNow();
    HANDLE ThemeOf(int kind);
    bool DrawThemePart(int kind, HDC dc, int part, int state, const RECT* rect, const RECT* clip);
    void CloseThemes();
    void DrawPushButton(HDC dc, const RECT& button, bool hot);
    HANDLE m_hThemes[4];  // header, list view, button, scroll bar; opened at first use
    BOOL OnOwnerDrawMenu(UINT message, LPARAM lParam, LRESULT* result);
    void DrawFlexMenuItem(DRAWITEMSTRUCT* dis);
    // scrolling and tooltips
    void OnVScrollGrid(int code, int thumb);
    void ScrollRowsTo(int top);
    void OnMouseWheelGrid(int delta);
    void RelayToToolTips(UINT message, WPARAM wParam, LPARAM lParam);
    void RebuildHeaderTools();
    void SetHoveredCell(int item, int viewColumn);
    LRESULT OnToolTipNotify(NMHDR* hdr);
    // requests
    bool IsItemSelected(int index);
    void SetSelectedBit(int index, bool on);
    void UnselectAll();
    GRDITEMINFO* PrepareGetRequest(int item, CGridColumn* column, char* text, int size);
    GRDITEMINFO* PrepareSetRequest(int item, int viewColumn, const char* text);
    void GetCellText(int item, int viewColumn, char* text, int size);
    int QueryReadOnly(int item, int viewColumn);
    // focus and keys
    void OnSetFocusGrid();
    void OnKillFocusGrid();
    void RepaintSelectionMarks();
    LRESULT OnGetDlgCodeGrid();
    void PassKeyToDialog(UINT message, WPARAM wParam, LPARAM lParam);
    int PreprocessKey(WPARAM key, LPARAM keyData);
    BOOL OnKeyDownGrid(WPARAM key, LPARAM keyData);
    BOOL OnSysKeyDownGrid(WPARAM key, LPARAM keyData);
    BOOL OnCharGrid(WPARAM wParam, LPARAM lParam);
    bool LeaveRowValidated();
    bool OnTabKey(bool backward);
    void MoveEditorToCell(int item, int viewColumn);
    // the editor
    bool EditingWritableCell();
    CGridColumn* EditedColumn();
    void EditTextChanged();
    void DeleteEditSelection();
    void DeleteEditChar(bool before);
    void CopyEditSelection(bool cut);
    void PasteIntoEditor();
    void ToggleYesNo();
    void DestroyEditCaret();
    void CancelEdit();
    void SendEditButton();
    // quick search
    void QuickSearchChar(char c);
    void QuickSearchJump(int row, bool isNew, char c);
    // mouse and timers
    int ColumnAtX(int x);
    int CharPosAtX(int x, bool scrolled);
    bool ColumnResizable(int viewColumn);
    void OnLButtonDownGrid(int x, int y, BOOL dblClk, BOOL rightClick);
    void RowClick(int row, int x, BOOL dblClk, BOOL rightClick, bool hadFocus);
    void OnMouseMoveGrid(int x, int y);
    void OnLButtonUpGrid(int x, int y, BOOL cancel);
    void OnRButtonDownGrid(int x, int y);
    void OnRButtonUpGrid(int x, int y);
    void OnSetCursorGrid();
    void OnTimerGrid(UINT_PTR id);
    // the drag window
    friend class CGridDragWindow;
    bool DragWouldRemove();
    POINT m_ptDragOffset;  // press point from the dragged column's top-left corner
    // CAD input
    void OnDrawClipboard();
    void CadInputValue(const char* text);

private:
    CGrid(const CGrid&) = delete;
    CGrid& operator=(const CGrid&) = delete;
    void MarkSelectionMoved(int from, int delta);
};

// The small popup that follows the mouse while a column is dragged: it shows the column's
// header cell (layout, painting and input of the grid window).
class CGridDragWindow : public CWnd
{
public:
    CGridDragWindow(CGrid* grid, int viewColumn, CWnd* selectionWindow);
    // A popup of the drag window class at screen (x, y), width x height, shown without
    // activation; FALSE when it cannot be made.
    BOOL CreateAt(int x, int y, int width, int height);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CGrid* m_pGrid;
    int m_nColumn;               // view column of the grid's current view
    CWnd* m_pSelectionWindow;    // the column-selection window the drag came from, or null
};
