// Pages of the suite's property sheets (program options, page setup): the class library's
// property page with the value-transfer protocol of the dialog base. The page shows its values
// by Transfer when it is initialised; the sheet's OK (or Apply) checks them with Validate and
// only then stores them with Transfer in direction 1. A page whose check fails keeps the sheet
// open with itself shown and its failing control focused, so that nothing is half stored.
// The page keeps its focus across activations of the sheet, colours label statics like the
// dialog base, and has a tooltip control.
#pragma once
#include "afxwin.h"
#include "afxdlgs.h"

#include "array.h"
#include "transfer.h"

// A tool of the page's tooltip (8 bytes; the first word is the control identifier).
struct TToolTipID
{
    int controlId;
    DWORD data;
};

class CPPropertyPage : public CPropertyPage
{
public:
    explicit CPPropertyPage(UINT templateId);
    virtual ~CPPropertyPage();

    // As the dialog base's: 0 data to controls, 1 controls to data; FALSE when a control
    // failed (it then has the focus).
    BOOL TransferData(int direction);
    // Runs Validate (never silent).
    BOOL CheckData();

    virtual void Transfer(CTransfer* t);
    virtual void Validate(CTransfer* t);
    // Spare operation for derived pages; the base does nothing.
    virtual void PageReserved() {}
    virtual BOOL QueryClose() { return TRUE; }
    virtual void EnableChild(int id, BOOL enable);
    virtual void SetChildEditable(int id, BOOL editable, BOOL clearWhenReadOnly);
    virtual void ShowChild(int id, BOOL show);

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    virtual BOOL OnSetActive() override;

    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    HWND m_hRememberedFocus;  // the control with the focus when the sheet was last deactivated
    int m_nReserved;
    RECT m_rcLastClient;
    BOOL m_bResizing;
    TIndirectArray<TToolTipID> m_ToolList;
    CToolTipCtrl m_ToolTip;

protected:
    BOOL FinishPass(CTransfer& t);
    void RememberFocus();

    DECLARE_MESSAGE_MAP()
};
