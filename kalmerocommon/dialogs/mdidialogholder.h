// Dialogs in MDI child frames: the suite's large windows (the job window with its pages, the
// examples-and-comments window, the print preview) are dialog templates living as MDI
// children of the main frame. A CMDIDialog makes its own frame, a CMDIDialogHolder, when it
// is initialised and moves itself into it. The frame takes the dialog's size, can start at a
// remembered placement (and keeps the record up to date), asks the dialog's QueryClose before
// it closes, keeps the dialog's focus across activations, passes the suite's private messages
// 50179 to 50376 on to the dialog, and can size itself with its own drag rectangle.
#pragma once
#include "afxwin.h"
#include "pdialog.h"

// Asks a frame (or a property page) to remember which of its windows has the focus.
#define WM_REMEMBER_FOCUS 50178
// The suite's private messages to windows that a frame passes on to its dialog.
#define WM_SUITE_PRIVATE_FIRST 50179
#define WM_SUITE_PRIVATE_LAST 50376

class CMDIDialogHolder;

class CMDIDialog : public CPDialog
{
public:
    // resizable: the frame gets a sizing border and cannot become smaller than the template.
    // restorePlacement with placement: the frame starts at the stored placement, and the
    // record always holds the frame's latest placement (it stays the caller's).
    CMDIDialog(UINT templateId, BOOL resizable, int holderValue, BOOL restorePlacement, WINDOWPLACEMENT* placement);

    void SetTitle(const char* text);
    CMDIDialogHolder* GetHolder() const { return m_pHolder; }

    virtual BOOL OnInitDialog() override;
    // Enter and Escape do not close an MDI dialog.
    virtual void OnOK() override;
    virtual void OnCancel() override;
    // Spare operation for derived windows; the base does nothing.
    virtual void MDIReserved(DWORD value) { (void)value; }

    BOOL m_bResizable;
    int m_nHolderValue;
    BOOL m_bRestorePlacement;
    WINDOWPLACEMENT* m_pPlacement;
    int m_nReserved1;
    int m_nReserved2;
    BOOL m_bNoStoredPlacement;  // placement asked for, but the record was empty
    DWORD m_dwFrameStyle;
    int m_nFrameShowCmd;
    CMDIDialogHolder* m_pHolder;  // owns this dialog once made
};

class CMDIDialogHolder : public CMDIChildWnd
{
public:
    CMDIDialogHolder(int minWidth, int minHeight, int holderValue, CMDIDialog* dialog);
    virtual ~CMDIDialogHolder();

    // Registers the window class of all frames once per process (icon: a program resource,
    // none for 0). Must run before the first CMDIDialog is initialised.
    static BOOL RegisterClass(UINT iconId);
    static const char* GetClassName();

    CMDIDialog* GetDialog() const { return m_pDialog; }

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    virtual BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

    int m_nMinWidth;
    int m_nMinHeight;
    int m_nHolderValue;
    CMDIDialog* m_pDialog;
    HWND m_hRememberedFocus;
    BOOL m_bFixedWidth;     // with a resizable dialog: only the top and bottom borders size
    BOOL m_bCustomSizing;   // the frame's own drag rectangle instead of the system's sizing

    // The command being routed through this frame, so that a command routed back to it
    // while it routes the same one answers FALSE instead of recursing.
    struct CommandGuard
    {
        int count;
        UINT id;
        int code;
        void* extra;
        void* handlerInfo;
    };
    CommandGuard* m_pGuard;

    // Custom sizing.
    int m_nOffsetRight, m_nOffsetBottom, m_nOffsetTop, m_nOffsetLeft;
    BOOL m_bDragging;
    BOOL m_bMoveRight, m_bMoveBottom, m_bMoveTop, m_bMoveLeft;
    CDC m_dragDC;
    CSize m_frameThickness;
    CRect m_dragRect;
    CRect m_lastRect;

protected:
    void RememberFocus();
    void RestoreFocus();
    void StorePlacement();
    // The drag rectangle for the mouse at `screen`, kept at the minimum size and inside the
    // MDI client.
    CRect DragRectAt(CPoint screen) const;
    BOOL OnSizingMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
};
