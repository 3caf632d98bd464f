// The tab control of the suite's multi-page windows: each tab carries a page, a modeless
// dialog derived from CPTabCtrlPage that the control places over its display area, shows
// when its tab is selected and hides otherwise.
//
// Leaving a page checks it (CheckData) and stores its values (TransferData(1)); a page whose
// check fails keeps its tab selected with the failing control focused. Arriving at a page
// refreshes it (UpdateContents), so a page sees what was just entered on another one.
// Disabled tabs cannot be clicked and are skipped when the selection moves by keyboard; with
// owner drawing they are drawn grey, and the tabs follow the visual style with hot tracking.
#pragma once
#include "afxwin.h"
#include "pdialog.h"

// One tab's record, kept as the tab's item data.
class CPTabControlItem : public CObject
{
public:
    CPTabControlItem(const char* text, int image, int userValue);

    CString m_strText;
    int m_nImage;        // -1: none
    int m_nIndex;        // the tab's index, refreshed by every GetRealUserData
    int m_nUserValue;    // the owner's
    CWnd* m_pPage;       // null: a tab without page
    BOOL m_bMove;        // the tab control positions the page
    BOOL m_bSize;        // the tab control also sizes the page
    BOOL m_bOwnsPage;    // DeleteAllItems deletes the page object
    BOOL m_bDisabled;    // the tab cannot be selected; set by the owner
};

class CPTabCtrl : public CTabCtrl
{
public:
    explicit CPTabCtrl(BOOL ownerDraw = FALSE);
    virtual ~CPTabCtrl();

    // Inserts a tab at index with its page (positioned and sized by the control, not owned);
    // the index, or -1 when the tab could not be inserted.
    int AddPage(int index, const char* text, CWnd* page, int image = -1, int userValue = 0);
    // Stores the page and its flags in the tab's record and positions the page; the page is
    // shown and focused when its tab is selected, hidden otherwise.
    BOOL SetWindow(int index, CWnd* page, BOOL move, BOOL size, BOOL ownsPage);
    CWnd* GetWindow(int index);
    CWnd* GetCurrentWindow();
    CPTabControlItem* GetRealUserData(int index);
    // The first page (in tab order) made from the given dialog template; null when none.
    CWnd* FindPage(int templateId);
    // The first enabled tab from the selected one in the direction (> 0 right, <= 0 left);
    // from the end of the row the search goes on at the page shown before. -1: none.
    int GetNextPage(int direction);
    BOOL IsTabDisabled(int index);
    void SetTabDisabled(int index, BOOL disabled);

    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Deletes the records (and the pages the tabs own); pages a tab does not own stay alive.
    virtual BOOL DeleteAllItems();

    BOOL m_bOwnerDraw;
    BOOL m_bMouseTracking;  // a leave notification is pending
    int m_nHotItem;         // the tab under the mouse; -1 none
    int m_nCurrentPage;     // the tab whose page is shown
    int m_nRefusedTab;      // during a key: the tab whose page refused to be left; -1 none

protected:
    virtual void PreSubclassWindow() override;
    BOOL PlacePage(CPTabControlItem* item);
    void FocusPage(CWnd* page);
    void InvalidateTab(int index);

    void OnSize(UINT nType, int cx, int cy);
    BOOL OnSelchange(NMHDR* pNMHDR, LRESULT* pResult);
    BOOL OnSelchanging(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDestroy();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()
};

// A page of a CPTabCtrl.
class CPTabCtrlPage : public CPDialog
{
public:
    CPTabCtrlPage(UINT templateId, CWnd* parent, BOOL themedBackground);

    virtual BOOL OnInitDialog() override;
    virtual BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    // Spare operation for derived pages; the base does nothing.
    virtual void PageReserved() {}

    void OnSetFocus(CWnd* pOldWnd);

    BOOL m_bThemedBackground;
    // Set by the owner: the next WM_SETFOCUS runs a silent check instead of moving the focus.
    BOOL m_bValidateOnFocus;

protected:
    DECLARE_MESSAGE_MAP()
};

// The page has a child window that takes the focus by Tab.
BOOL HasTabStopChild(HWND page);
