// A page of HTML shown modally through the library Vistrel.dll of the shared folder.
//
//   CHtmlDialog dlg(page, this, 1);   // 1: page is the HTML text, 0: a file path or address
//   dlg.DoModal();
//
// The library is loaded for the one showing and freed afterwards.
#pragma once
#include <windows.h>
#include <oaidl.h>

#include "afxstr.h"

class CWnd;

class CHtmlDialog
{
public:
    CHtmlDialog(const char* page, CWnd* parent, int options);
    virtual ~CHtmlDialog();
    // Shows the page and returns when the user has closed it; 0 in every case.
    virtual int DoModal();

    void SetParent(CWnd* parent);
    // Kept for the callers' sake: the window's size is the library's.
    void SetSize(int width, int height, const char* unit, int flag);

    // Tests: another folder in place of the shared folder beside the program's folder
    // (null goes back to it).
    static void SetSharedFolderForTest(const char* folder);

    HWND m_hParent;
    CString m_Page;
    int m_Options;
    VARIANT m_Result;  // the page's value when it gives one

private:
    CHtmlDialog(const CHtmlDialog&);
    CHtmlDialog& operator=(const CHtmlDialog&);
};
