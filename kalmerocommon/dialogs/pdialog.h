// CPDialog: the base of every dialog and page of the suite.
//
// A dialog moves its values between its data and its controls in Transfer and checks them in
// Validate, both with a CTransfer (transfer.h). The values are shown when the dialog starts
// (TransferData(0)); OK checks them (CheckData(FALSE)), stores them (TransferData(1)) and only
// then closes; the failing control gets the focus and the dialog stays open.
//
// The base also moves and grows controls when the dialog is resized (SetResizePercentages),
// keeps the dialog at least as large as it started, colours label statics by the program's
// label colours (gdi.h), keeps a tooltip control, and can load an accelerator table and give
// the window its icon.
#pragma once
#include "afxwin.h"
#include "afxcoll.h"

#include "array.h"
#include "ptools.h"
#include "transfer.h"

// A tool of the dialog's tooltip whose rectangle follows its control on resizing.
struct structToolTipID
{
    int controlId;
    DWORD data;  // the dialog's own; the base does not read it
};

// Shared by the dialog base and the property page base (ppropertypage.h), which follow the
// same protocol on their own windows.

// Ends a transfer or check pass: TRUE when no control failed; otherwise the failing control
// gets the focus (unless the focus is already in it or in a window inside it) and FALSE.
BOOL FinishTransferPass(CTransfer& t);
// The child operations of both bases; a missing child is traced and left alone.
void EnableDialogChild(HWND dialog, int id, BOOL enable);
void SetDialogChildEditable(HWND dialog, int id, BOOL editable, BOOL clearWhenReadOnly);
void ShowDialogChild(HWND dialog, int id, BOOL show);
// Gives a label static the program's label colour, if it has one.
void ColourLabelText(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
// Hands a mouse message of `window` to its tooltip control, if it has been created.
void RelayToolTipEvent(CToolTipCtrl& toolTip, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

class CPDialog : public CDialog
{
    DECLARE_DYNAMIC(CPDialog)
public:
    CPDialog(UINT templateId, CWnd* parent);
    virtual ~CPDialog();

    // 0: data to controls; 1: controls to data. FALSE when a control failed (it then has the
    // focus, unless the focus is already in it or in a window inside it).
    BOOL TransferData(int direction);

    // --- the protocol (in this order after the class library's dialog) ---------------------
    // Runs Validate on the controls; silent: range checks show no message.
    virtual BOOL CheckData(BOOL silent);
    virtual void Transfer(CTransfer* t);
    virtual void Validate(CTransfer* t);
    // Refills the controls from the data (failures are ignored).
    virtual void UpdateContents();
    // Asked before a frame that hosts the dialog closes it; FALSE keeps it open.
    virtual BOOL QueryClose();
    // Spare operations for derived dialogs; the base does nothing.
    virtual void Reserved2(DWORD a, DWORD b);
    virtual void Reserved3(DWORD a, DWORD b, DWORD c);
    virtual void EnableChild(int id, BOOL enable);
    // Read-only edit fields leave the tab order; clearWhenReadOnly empties them too.
    virtual void SetChildEditable(int id, BOOL editable, BOOL clearWhenReadOnly);
    virtual void ShowChild(int id, BOOL show);

    // Rule for control `id` when the dialog is resized: for left, top, width and height a
    // percentage p > 0 of the size change (remainders carried to the next resize), 0 for no
    // change, -1 to keep the proportion of the client size measured now. Call it in
    // OnInitDialog before the base's, while the dialog has its template size. A second call
    // for the same control replaces the percentages.
    void SetResizePercentages(int id, int left, int top, int width, int height);
    // The rule of a control, or null.
    CResizePercentages* GetResizeRule(int id) const;
    void ResizeControls(int cx, int cy);
    void UpdateToolRects();

    UINT GetTemplateId() const { return m_nTemplateId; }

    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    virtual void OnCancel() override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Handlers (public so that derived dialogs can call the base's).
    void OnSize(UINT nType, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* info);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    UINT m_nTemplateId;
    RECT m_rcLastClient;       // (0, 0, width, height) at the last resize; empty before
    BOOL m_bResizing;
    BOOL m_bSetIcon;           // OnInitDialog gives the window its large icon
    int m_nIconId;
    int m_nMinWidth;           // the window's size when OnInitDialog ran
    int m_nMinHeight;
    BOOL m_bUseAccelerators;
    int m_nAcceleratorId;
    HACCEL m_hAccelerators;
    CObArray m_ResizeRules;    // CResizePercentages*, owned
    TDirectArray<structToolTipID> m_ToolList;
    CToolTipCtrl m_ToolTip;

protected:
    DECLARE_MESSAGE_MAP()

private:
    BOOL FinishPass(CTransfer& t);
};
