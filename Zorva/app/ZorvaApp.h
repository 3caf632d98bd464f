// The heating program's application object: start-up, exit, About.
#pragma once
#include "ShellApp.h"

// The modes of the command line: "-rG" the drawing mode, "-rP" the drawing mode that loads
// the floor-plan drawing library (both raise the drawing-mode flag). The rest of the line,
// without its quotes and surrounding blanks, names a job file.
CString ZpracujPrikazovyRadek(const char* radek);

// The application's name of the present mode: "ZORVA", "VKR" or "VKRP".
const char* JmenoAplikace();

// The start-up and exit steps are traced and kept in order in this list, so that their
// order can be checked.
extern CStringArray KrokyStartu;
void KrokStartu(const char* krok);

// The drawing library of the present mode in the shared folder: loaded, its version asked
// and the print engine (when loaded) handed over; TRUE when it is usable. Without it (or with a wrong
// version) the program says so once and goes on without the drawing page.
BOOL NactiKnihovnuVykresu(const char* sdilenaSlozka, CWnd* okno, HMODULE tiskovyModul);
// At exit: the drawing library ends its drawing support and is freed.
void UvolniKnihovnuVykresu();

// ---- process-wide state the pages and dialogs read beside the model's -------------------------

// The drawing-mode flag under the name the room dialogs use (one value with RezimVykresu).
extern int& PudorysnyRezim;
// The default ambient temperature of new rooms (one value with VychoziTeplotaMistnosti).
extern double& VychoziTi;
// The warning colour of the pages.
extern COLORREF BarvaVarovani;
// The shared folder of the installation and the help file, set at start-up.
extern CString CestaSpolecne;
extern CString CestaNapovedy;
// The radiator catalogue's window while it is open (the pages close it with 51176).
extern HWND OknoKatalogTeles;

class CZorvaApp : public CShellApp
{
public:
    CZorvaApp();
    BOOL InitInstance() override;
    int ExitInstance() override;
    void OnAppAbout();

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
