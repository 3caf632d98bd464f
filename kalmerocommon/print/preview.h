// The print preview: a laid-out print document shown page by page in its own MDI child of
// the main window, beside a tree of the document's table of contents, with paging, zoom,
// mouse tools, copying, printing, page and printer setup and the export commands
// (previewexport.h). The engine draws the pages and handles the mouse in the page view; the
// preview owns the windows around it, the commands, the keyboard and the contents tree.
#pragma once
#include <windows.h>

#include "afxwnd.h"
#include "contentlist.h"
#include "kpvbind.h"

// ---- rules of the preview, kept apart from its windows ----------------------------------------

// The engine's mouse mode for a tool (0 pan, 1 magnifier, 2 selection, 3 snapshot) with the
// Ctrl and Alt keys held or not.
int PreviewMouseMode(int tool, BOOL ctrl, BOOL alt);
// The width of the contents tree with its splitter in a client area `clientWidth` wide: at
// most the client width, then at least 80, then at most clientWidth - 80 (the page view's
// minimum wins in a narrow window).
int PreviewTreeWidth(int treeWidth, int clientWidth);
// Whether a paging command acts on page `current` of `count`.
BOOL PreviewCanGoBack(int current);
BOOL PreviewCanGoForward(int current, int count);

// ---- contents tree ---------------------------------------------------------------------------

class CContentWnd : public CTreeCtrl
{
public:
    CContentWnd() : m_pContents(nullptr), m_pFocusTarget(nullptr) {}
    ~CContentWnd() override {}

    // Rebuilds the tree from the list: each entry under the nearest earlier entry of a lower
    // level, its text the number (when numbered) and the title; everything expanded.
    void FillContent();
    // The entry whose tree item lies under the point (client coordinates), or -1.
    int EntryAt(POINT point) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CContentList* m_pContents;
    CWnd* m_pFocusTarget;  // the page view: the tree never keeps the focus

private:
    CImageList m_images;
};

// ---- the preview -------------------------------------------------------------------------------

#include "PToolBar.h"
#include "mdidialogholder.h"

class CPreviewDlg;

// The page view: the engine draws into it and takes its mouse; the keys are the preview's.
class CPreviewWnd : public CWnd
{
public:
    CPreviewWnd() : m_pPreview(nullptr) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    CPreviewDlg* m_pPreview;

private:
    BOOL OnKeyDown(UINT key);
    BOOL AtTop();
    BOOL AtBottom();
    void Scroll(UINT message, int code, int position = 0);
};

// A dialog bar whose background is its parent's, so that it blends into the rebar band: it
// lets the parent erase under it, repaints when it moves, and its static texts have no
// background of their own.
class CTransparentDlgBar : public CDialogBar
{
public:
    CTransparentDlgBar() {}
    ~CTransparentDlgBar() override {}
    BOOL Create(CWnd* parent, UINT templateId, UINT style, UINT id);

    BOOL OnEraseBkgnd(CDC* dc);
    void OnMove(int x, int y);
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);

protected:
    DECLARE_MESSAGE_MAP()
};

// Private messages between the preview and the main window.
enum
{
    WM_PREVIEW_QUERY_IS_PREVIEW = 50375,  // answered 1
    WM_PREVIEW_QUERY_CAN_PRINT = 50213,   // answered 1
    WM_PREVIEW_UPDATE_PAGE = 50377,       // refresh the page number
    WM_PREVIEW_GONE = 50476,              // to the main window: the preview is gone
};

// The preview is an MDI dialog: its frame (a CMDIDialogHolder) routes the main window's menu
// and toolbar commands to it, asks QueryClose before closing and deletes it with itself.
class CPreviewDlg : public CMDIDialog
{
public:
    CPreviewDlg(HWND rebar, const char* saveFolder, CContentList* contents, int* treeWidthStore, BOOL setupCommands,
                BOOL replaceMenu);
    ~CPreviewDlg() override;

    void SetDocument(KPVDOC document) { m_hDocument = document; }
    // Creates the preview in a new maximized MDI child of the main frame; 0 on failure.
    BOOL Create(CWnd* mainFrame);
    void UpdatePageNumber();
    BOOL QueryClose() override;

    // Whether a command is enabled now, and whether it shows a check mark. FALSE for
    // commands the preview does not know.
    BOOL GetCommandState(UINT id, BOOL* enabled, BOOL* checked);
    // Applies the command states to the toolbar (and, when it is the main window's, the menu).
    void UpdateCommandStates();
    void OnPreviewCommand(UINT id);

    // Page and zoom operations (also used by the page view's keys).
    void ShowPage(int page, BOOL bottom);
    void ShowPreviousPage(BOOL bottom);
    void ShowNextPage();
    void ZoomIn(POINT at);
    void ZoomOut();
    void GoToContentPosition(int page, double x, double y);
    void UpdateMouseMode();
    void RecalcLayout();
    BOOL ReadZoomRatio(double* ratio);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The preview's commands reached by the frame's routing: runs them and gives their states
    // to menus and bars; the main window's own commands (setup, print, about) go on to it.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    KPVDOC m_hDocument;
    CContentList* m_pContents;
    HWND m_hRebar;
    CString m_strSaveFolder;
    int m_nTreeWidth;
    int* m_pTreeWidthStore;
    int m_nDragOffset;
    BOOL m_bFirstLayout;
    int m_nMouseMode;
    int m_nTool;
    BOOL m_bSetupCommands;
    BOOL m_bReplaceMenu;
    HMENU m_hSavedMenu;
    HMENU m_hPreviewMenu;
    BOOL m_bMenuInstalled;
    int m_nZoomMode;  // 0 page width, 1 whole page, 2 free
    int m_nCurrentPage;
    int m_nPageCount;
    BOOL m_bSelection;
    CWnd* m_pMainFrame;
    HWND m_hHolder;   // the MDI child frame (the CMDIDialogHolder's window)
    CPreviewWnd m_wndPreview;
    CContentWnd m_wndContent;
    CPToolBar m_wndToolBar;
    CTransparentDlgBar m_wndPageBar;

private:
    BOOL CreateBars();
    void AddBands();
    void RemoveBands();
    void InstallMenu();
    void RestoreMenu();
    void OnContentClick();
    BOOL OnSplitterMouse(UINT message, LPARAM lParam);
    void ShowContextMenu(POINT screen, BOOL keyboard);

    BOOL m_bDragging;
    BOOL m_bShown;
    HACCEL m_hAccel;
};
