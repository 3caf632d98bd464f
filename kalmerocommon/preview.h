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
