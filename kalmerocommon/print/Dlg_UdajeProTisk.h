// The dialog "Údaje o zakázce": on one tab the job data of the report's heading block (which
// belong to the open job and can be saved to and loaded from .zak files), on the other the
// author data of the page footer (common to all programs of the suite, in the registry).
#pragma once
#include "afxwnd.h"
#include "pdialog.h"
#include "PTabCtrl.h"
#include "UdajeZakazky.h"

// The file dialog of the Open and Save buttons: TRUE with the chosen path. Tests answer it.
typedef BOOL (*ZakFileDialogProc)(HWND owner, BOOL open, const char* initialName, const char* filter,
                                  CString& path);
ZakFileDialogProc SetZakFileDialog(ZakFileDialogProc proc);

// Tab 0 "Zakázka a Hlavička".
class CPage_UdajeZakazky : public CPTabCtrlPage
{
public:
    CPage_UdajeZakazky();
    ~CPage_UdajeZakazky() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Transfer(CTransfer* t) override;

    // The job's fields, filled by the caller before and read back after the dialog.
    CString m_strArchiv;
    CString m_strZakazka;     // shown, not changed
    CString m_strZadavatel;
    CString m_strMisto;
    CString m_strPoznamka;
    CString m_strStavba;
    CString m_strDalsi;       // neither shown nor changed
    CString m_strDatum;
    CString m_strZpracovatel; // from the registry, shown only
    CString m_strProjektant;  // the job's; the author data's when the job has none
    CString m_strEmail;       // from the registry, shown only
    CString m_strTelefon;     // from the registry, shown only
    CString m_strRoot;        // registry root
    CString m_strZakFolder;   // folder of the .zak files, empty when there is none

    void OnOpen();
    void OnSaveAs();
};

// Tab 1 "Zpracovatel a Patička".
class CPage_Zpracovatel : public CPTabCtrlPage
{
public:
    CPage_Zpracovatel();
    ~CPage_Zpracovatel() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Transfer(CTransfer* t) override;
    void Validate(CTransfer* t) override;

    structAutorData m_data;
    CString m_strRoot;

private:
    // The texts and choices as they stand in the controls.
    void ReadControls(structAutorData& data) const;
    void FillLabel(int position, const structAutorData& data);
};

class CDlg_UdajeProTisk : public CPDialog
{
public:
    explicit CDlg_UdajeProTisk(CWnd* parent);
    ~CDlg_UdajeProTisk() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL QueryClose() override;
    void UpdateContents() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Shows tab `index`; the page being left must pass its check and be taken over first.
    BOOL SelectPage(int index);
    int CurrentPage() const { return m_wndTab.m_hWnd ? m_wndTab.m_nCurrentPage : 0; }
    CPDialog* Page(int index) { return index == 0 ? static_cast<CPDialog*>(&m_pageZakazky) : &m_pageZpracovatel; }

    CPage_UdajeZakazky m_pageZakazky;
    CPage_Zpracovatel m_pageZpracovatel;
    // Switches the pages: a page is checked and taken over when it is left.
    CPTabCtrl m_wndTab;

private:
    BOOL LeavePage();

    CAutorDataSnapshot* m_pSnapshot;  // what the registry held when the dialog opened
    BOOL m_bHint;
};

// Moves the tab control one page to the right (wParam 1) or left (0).
enum { WM_UPT_NEXTPAGE = 50374 };
