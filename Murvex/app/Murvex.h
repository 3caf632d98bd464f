// The circulation program's application object.
#pragma once
#include "ShellApp.h"

class CMurvexApp : public CShellApp
{
public:
    CMurvexApp();
    BOOL InitInstance() override;
    int ExitInstance() override;
    // Ctrl+Tab and Ctrl+Shift+Tab switch the tab pages of the active window; Ctrl+F4 closes
    // the active MDI child.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnAppAbout();
    void OnPrintSetupApp() {}

    // 1 while the print engine is loaded.
    int m_bPrintEngine;
    HMODULE m_hPrintEngine;

protected:
    DECLARE_MESSAGE_MAP()
};

class CAboutDlg : public CDialog
{
public:
    CAboutDlg();
    BOOL OnInitDialog() override;
};

// The text of the note file: its lines without leading blanks, empty lines left out, each
// followed by a line feed.
CString NactiPoznamku(const char* path);
