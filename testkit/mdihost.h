// An MDI main window for tests of windows that live in MDI child frames (MDI dialogs, the
// print preview): a frame with a menu ("Soubor", "Okno"), a toolbar and a status bar,
// made in the test's own process. Tests open their children in it, drive them by
// messages and take screenshots; nothing here waits for a person.
#pragma once
#include "afxwin.h"

namespace testkit {

class CMdiHost : public CMDIFrameWnd
{
public:
    // Makes and shows the host (an object of its own, deleted with its window). It becomes
    // the application's main window when there is an application without one.
    static CMdiHost* Open(LPCSTR lpszTitle = "Testovací hostitel", int cx = 800, int cy = 600);

    // Opens pChild (made with new; null: a plain child frame with an empty view) as an MDI
    // child with the given caption; returns it, or null when it could not be made.
    CMDIChildWnd* OpenChild(LPCSTR lpszTitle, CMDIChildWnd* pChild = nullptr);
    int GetChildCount() const;
    // The idle work of the program: the application's OnIdle when there is an application,
    // otherwise the same update of commands (menus, bars) that it does.
    void Idle();
    // Destroys the host with its children (the object is deleted).
    void Close();

    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;
    int m_nCreated = 0;  // children made by the "Nový" command

    int OnCreate(LPCREATESTRUCT lpcs);
    void OnFileNew();
    void OnFileClose();

protected:
    DECLARE_MESSAGE_MAP()
};

}  // namespace testkit
