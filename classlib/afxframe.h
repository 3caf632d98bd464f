// Frames, views, MDI, the control bars and the updating of commands.
//
// A frame (CFrameWnd) lays out its control bars along its edges and gives the rest of its
// client area to its pane: the window with the identifier AFX_IDW_PANE_FIRST (a view, or
// the MDI client of an MDI frame). Commands are routed from the frame that gets them to
// its active view, then to the frame itself, then to the application; an MDI frame asks
// its active child frame (and so the child's view) first.
//
// The state of commands (enabled, checked, text) is asked of the same route with
// ON_UPDATE_COMMAND_UI handlers, which get a CCmdUI: for the menu of a frame when a popup
// opens and when the program is idle, for the buttons of toolbars, the panes of status
// bars and the controls of dialog bars when the program is idle. A toolbar button or a
// menu item that nobody handles is disabled.
#pragma once
#include "afxwnd.h"
#include "afxcmdids.h"

class CFrameWnd;
class CMDIFrameWnd;
class CMDIChildWnd;
class CControlBar;
class CStatusBar;
class CView;

// Sent to every window of the main window when the program goes idle (wParam: disable
// what has no handler); bars and frames update their commands then.
#define WM_IDLEUPDATECMDUI 0x0363

// What the updating of one command may change. The library makes the right kind for a
// menu item, a toolbar button, a status-bar pane or a control of a dialog bar.
class CLASSLIB_API CCmdUI
{
public:
    CCmdUI();
    virtual ~CCmdUI() {}
    virtual void Enable(BOOL bOn = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCSTR lpszText);
    // The handler asks that the routing go on to the next target.
    void ContinueRouting() { m_bContinueRouting = TRUE; }
    // Routes the update through pTarget; when nobody handled it and bDisableIfNoHndler is
    // set, the item is enabled only when some target has a command handler for it.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID;
    UINT m_nIndex;       // position of the item in its menu, bar or pane list
    CMenu* m_pMenu;      // a menu item: the menu that holds it
    CMenu* m_pSubMenu;   // a menu item that opens a popup: that popup
    CWnd* m_pOther;      // a bar item: the bar or the control
    UINT m_nIndexMax;
    BOOL m_bEnableChanged;
    BOOL m_bContinueRouting;
};

// Handler void fn(CCmdUI* pCmdUI).
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    AFX_MSG_ENTRY(WM_COMMAND, (UINT)CN_UPDATE_COMMAND_UI, id, id, pThis->memberFxn((CCmdUI*)lParam); return TRUE;)
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
    AFX_MSG_ENTRY(WM_COMMAND, (UINT)CN_UPDATE_COMMAND_UI, id, idLast, pThis->memberFxn((CCmdUI*)lParam); return TRUE;)

// Handler void fn(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) of an MDI child.
#define ON_WM_MDIACTIVATE()                                                                         \
    AFX_MSG_ENTRY(WM_MDIACTIVATE, 0, 0, 0,                                                          \
                  pThis->OnMDIActivate((HWND)lParam == pThis->m_hWnd, CWnd::FromHandle((HWND)lParam), \
                                       CWnd::FromHandle((HWND)wParam));                             \
                  *pResult = 0; return TRUE;)
#define ON_WM_MENUSELECT() \
    AFX_VOID_MSG(WM_MENUSELECT, OnMenuSelect(LOWORD(wParam), HIWORD(wParam), (HMENU)lParam))
#define ON_WM_NCACTIVATE() \
    AFX_MSG_ENTRY(WM_NCACTIVATE, 0, 0, 0, *pResult = pThis->OnNcActivate((BOOL)wParam); return TRUE;)

// What a frame is made with besides its window (kept for the signatures of frames and
// views; the library itself needs only the frame).
struct CCreateContext
{
    CRuntimeClass* m_pNewViewClass = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

// Styles of control bars (kept in the bar, not in the window's style).
#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_BORDER_LEFT 0x0100L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_BORDER_ANY 0x0F00L
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_FLYBY 0x0020L
#define CBRS_SIZE_DYNAMIC 0x0040L
#define CBRS_SIZE_FIXED 0x0080L
#define CBRS_HIDE_INPLACE 0x0008L
#define CBRS_GRIPPER 0x0004L
#define CBRS_NOALIGN 0x00000000L
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)
#define CBRS_ALL 0xFFFFL

// Styles of status-bar panes.
#define SBPS_NORMAL 0x0000
#define SBPS_NOBORDERS SBT_NOBORDERS
#define SBPS_POPOUT SBT_POPOUT
#define SBPS_OWNERDRAW SBT_OWNERDRAW
#define SBPS_DISABLED 0x04000000
#define SBPS_STRETCH 0x08000000

// Frame style: the title shows the document's name (a low-word style of the frame's own
// class, so the system gives it no meaning).
#define FWS_ADDTOTITLE 0x00008000L

// Toolbar button styles as the class library names them.
#define TBBS_BUTTON TBSTYLE_BUTTON
#define TBBS_SEPARATOR TBSTYLE_SEP
#define TBBS_CHECKBOX TBSTYLE_CHECK
#define TBBS_GROUP TBSTYLE_GROUP
#define TBBS_CHECKGROUP TBSTYLE_CHECKGROUP
#define TBBS_DROPDOWN TBSTYLE_DROPDOWN
#define TBBS_AUTOSIZE TBSTYLE_AUTOSIZE
#define TBBS_CHECKED (TBSTATE_CHECKED << 16)
#define TBBS_INDETERMINATE (TBSTATE_INDETERMINATE << 16)
#define TBBS_DISABLED ((UINT)TBSTATE_ENABLED << 24)  // a flag of its own: not enabled
#define TBBS_PRESSED (TBSTATE_PRESSED << 16)

// --- frames -----------------------------------------------------------------------------------

// A top-level window (or an MDI child) with a menu, control bars and a pane. Frames made
// with new delete themselves when their window is gone (m_bAutoDelete).
class CLASSLIB_API CFrameWnd : public CWnd
{
    DECLARE_DYNAMIC(CFrameWnd)
public:
    static const CRect rectDefault;

    CFrameWnd();
    virtual ~CFrameWnd();

    // lpszClassName null: the library's frame class. lpszMenuName: a menu resource of the
    // calling module (or of the module that has it).
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = NULL, LPCSTR lpszMenuName = NULL,
                DWORD dwExStyle = 0, CCreateContext* pContext = NULL)
    {
        return CreateFrame(AfxThisModule(), lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, lpszMenuName,
                           dwExStyle, pContext);
    }
    // Menu, accelerators, icon and title (the text before the first '\n' of the string)
    // of the resource nIDResource, each when the program has it.
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW, CWnd* pParentWnd = NULL,
                   CCreateContext* pContext = NULL)
    {
        return LoadFrameFrom(AfxThisModule(), nIDResource, dwDefaultStyle, pParentWnd, pContext);
    }
    // The same for the resources and strings of the module hModule (searched first).
    BOOL CreateFrame(HINSTANCE hModule, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                     CWnd* pParentWnd, LPCSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext);
    virtual BOOL LoadFrameFrom(HINSTANCE hModule, UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                               CCreateContext* pContext);

    // Places the visible control bars along the edges and gives the rest to the pane.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    // The bars of this frame, in the order they were made.
    int GetControlBarCount() const;
    CControlBar* GetControlBarAt(int i) const;
    CControlBar* GetControlBar(UINT nID) const;
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay = FALSE);
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);
    // Docking between frames is not offered: bars stay at the edge they were made for.
    void EnableDocking(DWORD) {}

    // The view that gets commands first: the one set, else the pane when it is a view.
    CView* GetActiveView() const;
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    // The frame whose view is active: this frame, or for an MDI frame its active child.
    virtual CFrameWnd* GetActiveFrame();

    // Text of the message pane of the status bar (pane 0 when it is ID_SEPARATOR).
    void SetMessageText(LPCSTR lpszText);
    void SetMessageText(UINT nID);
    CWnd* GetMessageBar();
    // The prompt of a command for the status bar and its tooltip: the string resource of
    // the identifier, "prompt\ntooltip". FALSE when the program has no such string.
    virtual BOOL GetMessageString(UINT nID, CString& rMessage) const;
    virtual BOOL GetTooltipString(UINT nID, CString& rTip) const;

    // Updates every item of the menu (and its popups) through the command route.
    void UpdateMenuCmdUI(CMenu* pMenu, BOOL bDisableIfNoHndler);

    // Context help. Shift+F1 and the help command (ID_CONTEXT_HELP) put the top-level frame
    // into context-help mode: the cursor is the help cursor until a left click, which asks
    // help for the window clicked (WM_HELP to it, see OnHelpInfo), or Esc, a click of another
    // button or the loss of the mouse, which leave the mode without help. The mode runs a
    // message loop of its own and returns when it ends. Windows that pre-translate messages
    // themselves (the suite's dialog base) leave them alone while the mode lasts.
    BOOL IsInContextHelpMode() const { return m_bHelpMode; }
    void OnContextHelp();
    // The end of the help chain: WM_HELP that no window below answered asks the application's
    // help file (through the help seam) for the window's help context, else the frame's
    // (m_nIDHelp); an MDI child without either passes it on to its MDI frame.
    BOOL OnHelpInfo(HELPINFO* pHelpInfo);

    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    virtual void PostNcDestroy() override;

    // Handlers (derived handlers call them).
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    void OnClose();
    void OnDestroy();
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    // Files dropped on the frame and the shell's DDE conversation go to the application's
    // OpenDocumentFile and OnDDECommand (the conversation only after EnableShellOpen).
    LRESULT OnDropFiles(WPARAM wParam, LPARAM lParam);
    LRESULT OnDDEInitiate(WPARAM wParam, LPARAM lParam);
    LRESULT OnDDEExecute(WPARAM wParam, LPARAM lParam);
    LRESULT OnDDETerminate(WPARAM wParam, LPARAM lParam);
    BOOL OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    void OnUpdateKeyIndicator(CCmdUI* pCmdUI);

    HACCEL m_hAccelTable;       // the frame's keys (loaded by LoadFrame; freed with the frame)
    BOOL m_bAutoMenuEnable;     // menu items without a handler are disabled
    BOOL m_bAutoDelete;         // delete the object when the window is gone
    UINT m_nIDHelp;
    HINSTANCE m_hModule;        // the module that made the frame: its strings are found first

protected:
    CView* m_pViewActive;
    void* m_pBars;              // the frame's bars (the library's list)
    BOOL m_bInRecalcLayout;
    CString m_strIdlePrompt;
    BOOL m_bHelpMode;           // in context-help mode (only a top-level frame)
    // Offers a key to the context-help mode: Shift+F1 asks for the mode (TRUE: the key is used).
    BOOL PreTranslateHelpKey(MSG* pMsg);

    DECLARE_MESSAGE_MAP()
};

// A view: the pane of a frame, drawn by OnDraw; commands come to it first.
class CLASSLIB_API CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
public:
    CView() {}
    // nID: AFX_IDW_PANE_FIRST makes it the pane of pParentWnd.
    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, LPVOID lpParam = NULL) override;
    virtual void OnDraw(CDC* pDC);
    CFrameWnd* GetParentFrame() const;
    virtual void PostNcDestroy() override;
    void OnPaint();
    int OnMouseActivate(CWnd*, UINT, UINT);

    BOOL m_bAutoDelete = FALSE;

protected:
    DECLARE_MESSAGE_MAP()
};

class CLASSLIB_API CMDIFrameWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(CMDIFrameWnd)
public:
    CMDIFrameWnd();

    // The active MDI child (only one of the library's child frames); *pbMaximized tells
    // whether it is maximized.
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = NULL) const;
    void MDIActivate(CWnd* pWndActivate) { ::SendMessageA(m_hWndMDIClient, WM_MDIACTIVATE, (WPARAM)SafeHwnd(pWndActivate), 0); }
    void MDIMaximize(CWnd* pWnd) { ::SendMessageA(m_hWndMDIClient, WM_MDIMAXIMIZE, (WPARAM)SafeHwnd(pWnd), 0); }
    void MDIRestore(CWnd* pWnd) { ::SendMessageA(m_hWndMDIClient, WM_MDIRESTORE, (WPARAM)SafeHwnd(pWnd), 0); }
    void MDINext() { ::SendMessageA(m_hWndMDIClient, WM_MDINEXT, 0, 0); }
    void MDIPrev() { ::SendMessageA(m_hWndMDIClient, WM_MDINEXT, 0, 1); }
    void MDICascade() { ::SendMessageA(m_hWndMDIClient, WM_MDICASCADE, 0, 0); }
    void MDICascade(int nType) { ::SendMessageA(m_hWndMDIClient, WM_MDICASCADE, nType, 0); }
    void MDITile() { ::SendMessageA(m_hWndMDIClient, WM_MDITILE, 0, 0); }
    void MDITile(int nType) { ::SendMessageA(m_hWndMDIClient, WM_MDITILE, nType, 0); }
    void MDIIconArrange() { ::SendMessageA(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0); }
    // Puts a new menu bar (and window menu) on the frame; returns the menu it had.
    CMenu* MDISetMenu(CMenu* pFrameMenu, CMenu* pWindowMenu);
    // The popup of the menu that lists the children: the one with the window commands.
    virtual HMENU GetWindowMenuPopup(HMENU hMenuBar);
    // The MDI client, the frame's pane; made by OnCreateClient.
    virtual BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu);
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    virtual CFrameWnd* GetActiveFrame() override;
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    BOOL OnMDIWindowCmd(UINT nID);
    void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);

    HWND m_hWndMDIClient;

protected:
    DECLARE_MESSAGE_MAP()
};

class CLASSLIB_API CMDIChildWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(CMDIChildWnd)
public:
    CMDIChildWnd();
    // An MDI child of pParentWnd (null: the application's main window). lpszClassName
    // null: the library's frame class.
    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName,
                        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                        CMDIFrameWnd* pParentWnd = NULL, CCreateContext* pContext = NULL);
    CMDIFrameWnd* GetMDIFrame() const;
    void MDIDestroy() { ::SendMessageA(::GetParent(m_hWnd), WM_MDIDESTROY, (WPARAM)m_hWnd, 0); }
    void MDIActivate() { ::SendMessageA(::GetParent(m_hWnd), WM_MDIACTIVATE, (WPARAM)m_hWnd, 0); }
    void MDIMaximize() { ::SendMessageA(::GetParent(m_hWnd), WM_MDIMAXIMIZE, (WPARAM)m_hWnd, 0); }
    void MDIRestore() { ::SendMessageA(::GetParent(m_hWnd), WM_MDIRESTORE, (WPARAM)m_hWnd, 0); }
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual BOOL DestroyWindow() override;

    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);

protected:
    DECLARE_MESSAGE_MAP()
};

// --- control bars ---------------------------------------------------------------------------

// A bar along an edge of its frame. The frame lays it out (CalcFixedLayout gives its size);
// the commands and notifications of its controls go on to the frame.
class CLASSLIB_API CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    virtual ~CControlBar();
    // The size the bar wants: bHorz for a bar along the top or bottom edge; bStretch
    // makes it as long as the frame.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // Updates the bar's items through the command route of pTarget.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    void EnableDocking(DWORD) {}
    BOOL IsVisible() const { return m_hWnd != NULL && (GetStyle() & WS_VISIBLE) != 0; }
    // The frame that lays the bar out and routes its commands.
    CFrameWnd* GetDockingFrame() const;
    void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0);

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void PostNcDestroy() override;

    BOOL m_bAutoDelete;
    DWORD m_dwStyle;
    CFrameWnd* m_pDockSite;
    int m_cxLeftBorder, m_cxRightBorder, m_cyTopBorder, m_cyBottomBorder;

protected:
    // Splits the bar style from the window style and registers the bar with its frame.
    DWORD SplitStyle(DWORD dwStyle);
    void RegisterWithFrame(CWnd* pParentWnd);
};

class CLASSLIB_API CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    virtual ~CToolBar();
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);

    // A toolbar resource (RT_TOOLBAR: version, image width, image height, count, the
    // command of each button, 0 for a separator) and the bitmap of the same name.
    // The resources of the calling module are found first.
    BOOL LoadToolBar(LPCSTR lpszResourceName)
    {
        return LoadToolBarFrom(AfxFindResourceHandle(lpszResourceName, MAKEINTRESOURCEA(241)), lpszResourceName);
    }
    BOOL LoadToolBar(UINT nIDResource) { return LoadToolBar(MAKEINTRESOURCEA(nIDResource)); }
    BOOL LoadToolBarFrom(HINSTANCE hInst, LPCSTR lpszResourceName);
    // The images: a bitmap resource whose standard greys, black and white are shown in the
    // current system colours (and again after the colours change).
    BOOL LoadBitmap(LPCSTR lpszResourceName)
    {
        return LoadBitmapFrom(AfxFindResourceHandle(lpszResourceName, (LPCSTR)RT_BITMAP), lpszResourceName);
    }
    BOOL LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCEA(nIDResource)); }
    BOOL LoadBitmapFrom(HINSTANCE hInst, LPCSTR lpszResourceName);
    // Gives the toolbar this image bitmap (it owns it from now on).
    BOOL AddReplaceBitmap(HBITMAP hbmImageWell);
    // One button per identifier (ID_SEPARATOR: a separator); the images are used in order.
    // lpIDArray null: nIDCount empty buttons.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    void SetHeight(int cyHeight) { m_cyHeight = cyHeight; }

    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    int GetCount() const { return (int)SendMessage(TB_BUTTONCOUNT); }
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    BOOL SetButtonText(int nIndex, LPCSTR lpszText);

    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // Where the image bitmap came from, to map it again when the system colours change.
    HINSTANCE m_hInstImageWell;
    HRSRC m_hRsrcImageWell;
    HBITMAP m_hbmImageWell;
    CSize m_sizeButton;
    CSize m_sizeImage;
    int m_cyHeight;
};

// Loads a bitmap resource with the standard greys, black and white of toolbar and button
// pictures replaced by the current system colours (button face, shadow, text, highlight).
CLASSLIB_API HBITMAP AfxLoadSysColorBitmap(HINSTANCE hInst, HRSRC hRsrc);

class CLASSLIB_API CStatusBar : public CControlBar
{
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    virtual ~CStatusBar();
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                  UINT nID = AFX_IDW_STATUS_BAR);
    // One pane per identifier: ID_SEPARATOR is the stretching message pane; another
    // identifier's pane is as wide as its string (the program's string of that id).
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int GetCount() const;
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    // The pane's rectangle in the bar's client coordinates (a progress bar may be placed there).
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);
    CString GetPaneText(int nIndex) const;
    void GetPaneText(int nIndex, CString& rString) const { rString = GetPaneText(nIndex); }
    BOOL SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate = TRUE);

    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    void UpdateParts();
    void* m_pPanes;  // the library's list of panes
};

// A rebar: its bands hold other bars (a toolbar, a dialog bar), which keep routing their
// commands to the frame.
class CLASSLIB_API CReBar : public CControlBar
{
    DECLARE_DYNAMIC(CReBar)
public:
    CReBar();
    BOOL Create(CWnd* pParentWnd, DWORD dwCtrlStyle = RBS_BANDBORDERS,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP,
                UINT nID = AFX_IDW_REBAR);
    // Adds pBar as a new band (the bar becomes a child of the rebar).
    BOOL AddBar(CWnd* pBar, LPCSTR pszText = NULL, CBitmap* pbmp = NULL,
                DWORD dwStyle = RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP);
    BOOL AddBar(CWnd* pBar, COLORREF clrFore, COLORREF clrBack, LPCSTR pszText = NULL,
                DWORD dwStyle = RBBS_GRIPPERALWAYS);
    int GetBandCount() const { return (int)SendMessage(RB_GETBANDCOUNT); }

    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    BOOL AddBand(CWnd* pBar, REBARBANDINFOA& rbbi);
};

// A bar made from a dialog template (a child dialog without caption). Its controls are
// updated like commands: a push button that nobody handles is disabled.
class CLASSLIB_API CDialogBar : public CControlBar
{
    DECLARE_DYNAMIC(CDialogBar)
public:
    CDialogBar();
    virtual ~CDialogBar();
    // The template of the calling module (or of the module that has it).
    BOOL Create(CWnd* pParentWnd, LPCSTR lpszTemplateName, UINT nStyle, UINT nID)
    {
        return CreateFrom(AfxFindResourceHandle(lpszTemplateName, (LPCSTR)RT_DIALOG), pParentWnd, lpszTemplateName,
                          nStyle, nID);
    }
    BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
    {
        return Create(pParentWnd, MAKEINTRESOURCEA(nIDTemplate), nStyle, nID);
    }
    virtual BOOL CreateFrom(HINSTANCE hInst, CWnd* pParentWnd, LPCSTR lpszTemplateName, UINT nStyle, UINT nID);
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    CSize m_sizeDefault;
};
