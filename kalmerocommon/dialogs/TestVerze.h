// The update check: looks on the maker's web server for a newer release ("CD" version) of
// the whole suite and offers to install it through the tool program Wendor.exe.
//
// Each program has one static object (TestVerze). At the end of its start-up the program
// calls Inicializace with the shared folder and starts the automatic search; its idle handler
// calls ZobrazitVysledek, and its menu command ID_VYHLEDAT_AKTUALIZACE starts a user search.
//
// The news page is read by a worker thread over HTTPS (certificates are checked); the
// thread hands its results over through the interlocked flags below and wakes the main
// window with WM_USER. Only the user-interface thread shows anything.
#pragma once
#include <windows.h>

#include "TestVerzeRes.h"
#include "afxstr.h"
#include "afxwnd.h"
#include "smallctrl.h"

class CCmdUI;

// Versions "xx" or "xx.yy" are held as major * 65536 + minor, so integers order them.
typedef DWORD VERZE;

// "%d.%d", or "%d" when the minor part is 0.
void FormatVerze(VERZE version, char* buffer, int size);
// The text between the first "<name>" and the first "</name>" of the page; FALSE (and an
// empty text) when either is missing or the end tag comes first.
BOOL NajdiZnacku(const char* page, const char* name, CString& text);

class CTestVerze
{
public:
    CTestVerze();
    ~CTestVerze();

    // One-time set-up: the shared folder, and whether the caller installs by itself.
    BOOL Inicializace(const char* sharedFolder, BOOL instalujeVolajici);
    // Starts a search: automatic (silent at start-up) or asked for by the user.
    void OnUpdateVyhledatAktualizace(BOOL automaticke, BOOL bezDotazu);
    // The menu item of the search command: enabled unless a user search runs, with its text.
    void OnUpdateVyhledatAktualizace(CCmdUI* pCmdUI);
    void DejStavPolozkyMenu(BOOL& enabled, CString& text);
    // Called at every idle moment: shows a finished search's result. TRUE only when a newer
    // version was accepted and the caller installs by itself.
    BOOL ZobrazitVysledek();

    static BOOL SkrytOdkazStahnout(char* page);
    static VERZE PrevedVerzi(const char* text, BOOL* valid);
    // With the date flag the next automatic search waits until tomorrow; with the version
    // flag the version is skipped; then the values are written.
    void NastavIgnorovani(BOOL datum, BOOL verze, VERZE version);

    // The window the search thread wakes; without one the application's main window.
    void NastavHlavniOkno(HWND window) { m_hHlavniOknoProgramu = window; }
    // The search is running (a thread exists).
    BOOL Hleda() const { return Vlakno != nullptr; }

    // The page address, as fetched: "/soubory/aktualizace/novinky[_<edition>].htm", lower-case.
    CString DejAdresuNovinek() const;

    HANDLE Vlakno;
    volatile LONG Dokonceno;
    BOOL Inicializovano;
    BOOL InicializaceVolana;
    volatile LONG BezDotazu;
    BOOL InstalujeVolajici;
    CString Zprava;
    BOOL ZpravaJeChyba;
    VERZE CisloCD;
    VERZE NalezenaVerze;
    CString OdkazExe;
    CString NazevProgramu, NazevRegistru, KodEdice;
    CString Novinky;
    VERZE IgnorovatCD;
    char IgnorovatDo[20];
    VERZE PadCisloCD;
    DWORD AutomatickyVyhledavat;
    CString AdresarSpolecne;
    volatile LONG Automaticke;
    volatile LONG VysledekPripraven;
    HWND HlavniOkno;

    // The update server: values "Server" and "Port" of the settings key, by default the
    // maker's server on the HTTPS port.
    CString Server;
    DWORD Port;

private:
    BOOL NacistCisloCD();
    BOOL NacistRegister();
    void NacistNastaveni();
    void UlozitNastaveni();
    BOOL AutomatickeHledaniDnesBezi();
    BOOL TestPripojeni();
    void VlaknoVyhledatAktualizace();
    void VyhodnotStranku(char* page);
    void DokonciHledani();
    static DWORD WINAPI VlaknoProc(LPVOID parameter);

    HWND m_hHlavniOknoProgramu;
    volatile LONG m_Konec;  // the object is going away: the thread stops at its next step

    CTestVerze(const CTestVerze&);
    CTestVerze& operator=(const CTestVerze&);
};

// The program's update check.
extern CTestVerze TestVerze;

// The dialog that offers a newer version.
class CNovaVerzeDlg : public CDialog
{
public:
    CNovaVerzeDlg(const char* programFamily, VERZE ownVersion, VERZE newVersion, const char* page,
                  CWnd* parent = nullptr);
    virtual ~CNovaVerzeDlg();

    virtual BOOL OnInitDialog() override;

    CString m_NazevProgramu;
    VERZE m_VlastniVerze;
    VERZE m_NovaVerze;
    CString m_Novinky;
    CFont m_TucnePismo;
    CWebLinkCtrl m_Odkaz;
    BOOL m_Ignorovano;

protected:
    void OnZobrazitZmeny();
    void OnIgnorovat();

    DECLARE_MESSAGE_MAP()
};
