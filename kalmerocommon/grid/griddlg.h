// The grid's own dialogs, opened from its header menu:
//   CGridConfigurationDialog       table settings: views (sheets), lines, the unit line (10060)
//   CGridConfigurationDialogName   the sheet name prompt (10080)
//   CGridColorConfigurationDialog  the text colours of one column of the current view (10072)
//   CGridSelectColumnDialog        the modeless column-selection window, one per process, from
//                                  which columns are dragged into the header (10050)
#pragma once
#include "afxwin.h"

#include "array.h"
#include "gridres.h"
#include "pdialog.h"
#include "smallctrl.h"

class CGrid;
class CGridColumn;
class CGridView;

class CGridConfigurationDialog : public CPDialog
{
public:
    explicit CGridConfigurationDialog(CGrid* grid);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // A name another entry of the list has (exact comparison); `except` is the entry being
    // renamed, or -1.
    BOOL NameExists(const char* name, int except);

    CGrid* m_pGrid;
    CListBox m_List;
    char m_szName[32];   // the name prompt's text
    int m_nCurrentView;  // the view that was current when the dialog opened
    int m_nNextNew;      // item data of the next entry added here

protected:
    void FillList();
    void UpdateButtons();
    void OnNew();
    void OnRename();
    void OnDelete();
    void OnMove(int step);
    void OnDefault();
    void DrawColorItem(DRAWITEMSTRUCT* item);
};

class CGridConfigurationDialogName : public CPDialog
{
public:
    // rename: 1 renames the selected entry of the owner's list, 0 makes a new one.
    CGridConfigurationDialogName(CGridConfigurationDialog* owner, int rename);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CGridConfigurationDialog* m_pOwner;
    int m_bRename;
};

class CGridColorConfigurationDialog : public CPDialog
{
public:
    CGridColorConfigurationDialog(CGrid* grid, int columnId);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CGrid* m_pGrid;
    int m_nColumnID;
    CPBmpButton m_HeaderButton;  // 10073: the header text colour
    CPBmpButton m_TextButton;    // 10074: the cell text colour

protected:
    void ChooseColor(CPBmpButton& button);
};

// The list of the column-selection window: draws its entries like header cells and starts
// the drag of a column into the grid's header.
class CGridSelectColumnLB : public CListBox
{
public:
    CGridSelectColumnLB() : m_pDialog(NULL) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    class CGridSelectColumnDialog* m_pDialog;
};

// The picture of the dragged entry that follows the mouse.
class CGridSelectDragImage : public CWnd
{
public:
    explicit CGridSelectDragImage(class CGridSelectColumnDialog* dialog) : m_pDialog(dialog) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    class CGridSelectColumnDialog* m_pDialog;
};

class CGridSelectColumnDialog : public CPDialog
{
public:
    explicit CGridSelectColumnDialog(CGrid* grid);
    ~CGridSelectColumnDialog() override;

    // Makes the window (owner: SetGridDialogParent's window, else the program's main window).
    BOOL CreateWindowFor(CGrid* grid);
    // Serves another grid: the list is filled again.
    void SetGrid(CGrid* grid);
    void FillList();

    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    // Drag of the selected entry (list client coordinates).
    void OnListButtonDown(POINT point);
    void OnListMouseMove(POINT point);
    void OnListButtonUp(POINT point);
    void DrawEntry(DRAWITEMSTRUCT* item);

    CGrid* m_pGrid;
    CGridSelectColumnLB m_List;
    TIndirectArray<CGridColumn> m_Columns;  // the grid's registered columns offered; not owned
    int m_nMaxCaptionWidth;
    int m_bArmed;
    int m_bDragging;
    CGridColumn* m_pDragColumn;
    POINT m_ptPress;
    POINT m_ptGrip;
    CGridSelectDragImage* m_pDragImage;
    int m_nDragEntry;  // the list entry being dragged

protected:
    void Layout();
    void EndDrag(bool drop, POINT screen);
    int DropPosition(POINT screen);
    void MoveDragImage(POINT screen);
};

// The column-selection window of the process: open for `grid`?
BOOL IsColumnSelectionOpenFor(const CGrid* grid);
// The header menu's command: closes the window when it serves `grid`, hands it to `grid`
// when it serves another grid, else creates it for `grid`.
void ToggleColumnSelection(CGrid* grid);
// Closes the window when it serves `grid` (WM_USER+1, the grid's destruction).
void CloseColumnSelectionOf(CGrid* grid);
// The window, or null.
CGridSelectColumnDialog* GetColumnSelectionWindow();
