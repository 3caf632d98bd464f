// Property sheets and the common dialogs (file, folder, colour, font).
//
// A property sheet is the system's property sheet: its pages are dialogs of the program
// that the sheet makes when they are first shown. A page is asked before it is left
// (OnKillActive: its values are taken from the controls) and when the sheet's OK or Apply
// is pressed (OnApply, which calls OnOK). A page that refuses keeps the sheet open and
// is shown: the one being left refuses in OnKillActive, any page in OnApply, and a page
// whose OnOK does not reach CPropertyPage::OnOK (its own check failed) refuses as well.
//
// Every common dialog goes through one replaceable function, as the message boxes do,
// so that tests answer them with a scripted result instead of a window.
#pragma once
#include "afxwnd.h"
#include <commdlg.h>
#include <prsht.h>
#include <shlobj.h>

class CPropertySheet;

class CLASSLIB_API CPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CPropertyPage)
public:
    // The template (and the caption string, when given) of the calling module first.
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0)
    {
        Construct(MAKEINTRESOURCEA(nIDTemplate), nIDCaption,
                  AfxFindResourceHandle(MAKEINTRESOURCEA(nIDTemplate), (LPCSTR)RT_DIALOG), AfxThisModule());
    }
    explicit CPropertyPage(LPCSTR lpszTemplateName, UINT nIDCaption = 0)
    {
        Construct(lpszTemplateName, nIDCaption, AfxFindResourceHandle(lpszTemplateName, (LPCSTR)RT_DIALOG),
                  AfxThisModule());
    }
    virtual ~CPropertyPage();

    // The page is shown: TRUE lets it be (the values are shown again after the first time).
    virtual BOOL OnSetActive();
    // The page is left or the sheet's OK pressed on it: FALSE keeps the page.
    virtual BOOL OnKillActive();
    // OK or Apply: calls OnOK; FALSE (or an OnOK that did not reach CPropertyPage::OnOK)
    // keeps the sheet open on this page.
    virtual BOOL OnApply();
    // The sheet accepts the page's values (the page's own check comes before the base call).
    virtual void OnOK() override;
    virtual void OnCancel() override;
    virtual void OnReset();
    // FALSE keeps the sheet from being cancelled.
    virtual BOOL OnQueryCancel();
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();
    virtual BOOL OnWizardFinish();

    void SetModified(BOOL bChanged = TRUE);
    void CancelToClose();
    CPropertySheet* GetSheet() const { return m_pSheet; }

    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    PROPSHEETPAGEA m_psp;
    CString m_strCaption;

protected:
    void Construct(LPCSTR lpszTemplateName, UINT nIDCaption, HINSTANCE hTemplateModule, HINSTANCE hModule);
    BOOL m_bFirstSetActive;
    BOOL m_bOKReached;
    CPropertySheet* m_pSheet;
    friend class CPropertySheet;
    friend INT_PTR CALLBACK AfxPropPageDlgProc(HWND, UINT, WPARAM, LPARAM);
};

class CLASSLIB_API CPropertySheet : public CWnd
{
    DECLARE_DYNAMIC(CPropertySheet)
public:
    explicit CPropertySheet(LPCSTR pszCaption = NULL, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    virtual ~CPropertySheet();

    // Pages are shown in the order they are added; the sheet does not own them.
    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const;
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }
    void SetTitle(LPCSTR lpszText, UINT nStyle = 0);
    // The sheet's tab row (a wrapper the caller does not own).
    CTabCtrl* GetTabControl() const;
    BOOL PressButton(int nButton) { return (BOOL)SendMessage(PSM_PRESSBUTTON, nButton); }
    void EndDialog(int nEndID);

    // Modal: IDOK when OK was pressed and every page accepted, IDCANCEL otherwise, -1
    // when the sheet could not be made.
    virtual INT_PTR DoModal();
    // Modeless.
    virtual BOOL Create(CWnd* pParentWnd = NULL, DWORD dwStyle = (DWORD)-1, DWORD dwExStyle = 0);
    // The sheet's window exists (its pages not all yet); bound to this object.
    virtual BOOL OnInitDialog();
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    PROPSHEETHEADERA m_psh;
    CString m_strCaption;
    CWnd* m_pParentWnd;
    BOOL m_bModeless;

protected:
    void CommonConstruct(CWnd* pParentWnd, UINT iSelectPage);
    void BuildHeader(void* pPages);
    void* m_pPages;             // the library's list of pages
    BOOL m_bAccepted;           // OK was pressed and all pages accepted
    int m_nRefusals;            // pages that refused in the current OK
    friend class CPropertyPage;
    friend int CALLBACK AfxPropSheetCallback(HWND, UINT, LPARAM);
};

// --- common dialogs ----------------------------------------------------------------------------

// A common dialog of the library. DoModal goes through the common-dialog seam.
class CLASSLIB_API CCommonDialog : public CDialog
{
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd) { m_pParentWnd = pParentWnd; }
    // Kind of the dialog, for the answering function of tests.
    enum Kind { fileOpen = 1, fileSave = 2, folder = 3, color = 4, font = 5 };
    virtual Kind GetKind() const = 0;
    // Shows the system's dialog; IDOK or IDCANCEL.
    virtual INT_PTR ShowSystemDialog() = 0;
    virtual INT_PTR DoModal() override;
    // The owner the system dialog gets: the parent's top-level window, else the main window.
    HWND GetOwnerHwnd() const;
};

// Answers a common dialog instead of the system (tests): fills the dialog's record (for a
// file dialog m_ofn.lpstrFile, for a folder m_strPath, for a colour m_cc.rgbResult, for a
// font m_lf) and returns IDOK or IDCANCEL.
typedef INT_PTR (*AfxCommonDialogHandler)(CCommonDialog* pDialog);
// Installs the handler; null puts back the system's dialogs. Returns the previous one.
CLASSLIB_API AfxCommonDialogHandler AfxSetCommonDialogHandler(AfxCommonDialogHandler handler);

class AfxCommonDialogHandlerScope
{
public:
    explicit AfxCommonDialogHandlerScope(AfxCommonDialogHandler handler) : m_previous(AfxSetCommonDialogHandler(handler)) {}
    ~AfxCommonDialogHandlerScope() { AfxSetCommonDialogHandler(m_previous); }
    AfxCommonDialogHandlerScope(const AfxCommonDialogHandlerScope&) = delete;
    AfxCommonDialogHandlerScope& operator=(const AfxCommonDialogHandlerScope&) = delete;

private:
    AfxCommonDialogHandler m_previous;
};

// The open and save dialog, always in the Explorer style of the system (the record m_ofn
// may ask for a child template and a hook). Without a hook of the caller the library hooks
// the dialog itself: the object is bound to the dialog's child window and gets
// OnInitDialog, OnFileNameOK, OnSelChange, OnFolderChange and OnTypeChange.
class CLASSLIB_API CFileDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CFileDialog)
public:
    // lpszFilter: "Name|*.ext|Name|*.a;*.b||". bVistaStyle is kept for the callers' sake:
    // the dialog is always the Explorer-style one, so that child templates work.
    explicit CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = NULL, LPCSTR lpszFileName = NULL,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = NULL,
                         CWnd* pParentWnd = NULL, DWORD dwSize = 0, BOOL bVistaStyle = TRUE);
    virtual ~CFileDialog();
    virtual Kind GetKind() const override { return m_bOpenFileDialog ? fileOpen : fileSave; }
    virtual INT_PTR ShowSystemDialog() override;

    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }
    // Several files (OFN_ALLOWMULTISELECT): walk the chosen paths.
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;
    // The buffer that receives the chosen names (m_ofn.lpstrFile points into it).
    void SetFileBufferSize(DWORD nChars);

    // With the library's hook: TRUE from OnFileNameOK refuses the name chosen.
    virtual BOOL OnFileNameOK();
    virtual void OnSelChange();
    virtual void OnFolderChange();
    virtual void OnTypeChange();
    virtual void OnInitDone();
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    virtual void OnOK() override {}
    virtual void OnCancel() override {}

    OPENFILENAMEA m_ofn;
    BOOL m_bOpenFileDialog;
    BOOL m_bVistaStyle;
    CString m_strFilter;        // the filter with its '|' turned into zeros
    CString m_strDefExt;
    char m_szFileTitle[MAX_PATH];

protected:
    char* m_pFileBuffer;
    DWORD m_nFileBuffer;
    friend UINT_PTR CALLBACK AfxFileDialogHook(HWND, UINT, WPARAM, LPARAM);
};

// The choice of a folder (the system's folder browser).
class CLASSLIB_API CFolderDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CFolderDialog)
public:
    explicit CFolderDialog(LPCSTR lpszTitle = NULL, LPCSTR lpszInitialFolder = NULL, CWnd* pParentWnd = NULL,
                           UINT ulFlags = BIF_RETURNONLYFSDIRS);
    virtual Kind GetKind() const override { return folder; }
    virtual INT_PTR ShowSystemDialog() override;
    CString GetPathName() const { return m_strPath; }

    BROWSEINFOA m_bi;
    CString m_strTitle;
    CString m_strPath;  // in: the folder shown first; out: the folder chosen
};

class CLASSLIB_API CColorDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CColorDialog)
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = NULL);
    virtual Kind GetKind() const override { return color; }
    virtual INT_PTR ShowSystemDialog() override;
    COLORREF GetColor() const { return m_cc.rgbResult; }
    void SetCurrentColor(COLORREF clr) { m_cc.rgbResult = clr; }
    // The sixteen custom colours shown by every colour dialog of the process.
    static COLORREF* GetSavedCustomColors();

    CHOOSECOLORA m_cc;
};

class CLASSLIB_API CFontDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CFontDialog)
public:
    explicit CFontDialog(LPLOGFONTA lplfInitial = NULL, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* pdcPrinter = NULL, CWnd* pParentWnd = NULL);
    virtual Kind GetKind() const override { return font; }
    virtual INT_PTR ShowSystemDialog() override;
    void GetCurrentFont(LPLOGFONTA lplf) const { *lplf = m_lf; }
    CString GetFaceName() const { return CString(m_lf.lfFaceName); }
    // Tenths of a point.
    int GetSize() const { return m_cf.iPointSize; }
    COLORREF GetColor() const { return m_cf.rgbColors; }
    int GetWeight() const { return (int)m_lf.lfWeight; }
    BOOL IsBold() const { return m_lf.lfWeight >= FW_SEMIBOLD; }
    BOOL IsItalic() const { return m_lf.lfItalic != 0; }
    BOOL IsUnderline() const { return m_lf.lfUnderline != 0; }
    BOOL IsStrikeOut() const { return m_lf.lfStrikeOut != 0; }

    CHOOSEFONTA m_cf;
    LOGFONTA m_lf;
};
