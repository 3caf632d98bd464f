// The main job window of a program: an MDI dialog whose tab control holds the job's pages in
// the program's fixed order. A page that is not there yet keeps its tab with an empty page.
#pragma once
#include "PTabCtrl.h"
#include "mdidialogholder.h"

class CShellJobWindow : public CMDIDialog
{
public:
    // tabs: the captions in order, closed by null; tabId: the tab control of the template.
    CShellJobWindow(UINT templateId, int tabId, const char* const* tabs, WINDOWPLACEMENT* placement);
    virtual ~CShellJobWindow();

    virtual BOOL OnInitDialog() override;
    // Every page may refuse to be left; TRUE when all agree.
    virtual BOOL QuerySave();
    // The window's own close box: the job is ended as the frame ends it (pages, the save
    // question, the backup); FALSE keeps the window.
    virtual BOOL QueryClose() override;
    // Refreshes every page.
    virtual void UpdateContents() override;
    // The page of tab `index`, null for a tab without its page.
    virtual CPDialog* NewPage(int index) { (void)index; return nullptr; }
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT nType, int cx, int cy);

    int TabCount() const { return m_nTabs; }
    CString TabText(int index) const;

    int m_nTabId;
    const char* const* m_tabs;
    int m_nTabs;
    CPTabCtrl m_wndTab;
    CPDialog* m_pages[16];
    int m_nRefreshes;   // refreshes asked with 50184 (the pages' own come with them)
    int m_nLastRefresh; // wParam of the last one
    CWnd* m_pFrame;     // told with 50677 when this window is destroyed
    int* m_pFillWorkArea;  // the setting "Použít pracovní plochu zakázky"

protected:
    DECLARE_MESSAGE_MAP()
};
