// The water-distribution program's application object.
#pragma once
#include "ShellApp.h"

// The program's version, filled by the program's entry (at most 24 characters).
extern char VerzeProgramuVamu[25];

// The start-up step of the catalogues (the pump check through the shared bridge):
// the pump catalogue library is taken from the shared folder (null: the bridge's default folder),
// and the branch feet's check of a catalogue pump's working point asks that library
// (KatalogCerpadel_KontrolaPracBodu), as the heating program does.
void PripravKatalogy(const char* sdilenaSlozka);

class CVamuApp : public CShellApp
{
public:
    CVamuApp();
    BOOL InitInstance() override;
    int ExitInstance() override;
    void OnAppAbout();

    // The print engine, 0 when it is not loaded.
    HMODULE m_hPrintEngine;

protected:
    DECLARE_MESSAGE_MAP()
};

// The About box (dialog 100).
class CAboutDlg : public CDialog
{
public:
    CAboutDlg();
    BOOL OnInitDialog() override;
};

