// Property sheets on the system's property sheet: the pages are bound to their objects
// when the sheet makes them, and the sheet's notifications reach the page's virtual
// functions.
#include "afxdlgs.h"
#include <vector>

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {

typedef std::vector<CPropertyPage*> PageList;
PageList& Pages(void* p) { return *static_cast<PageList*>(p); }

// The sheet being made on this thread (the system's callback has no place for it).
thread_local CPropertySheet* t_sheetInit = nullptr;

}  // namespace

// --- page ---------------------------------------------------------------------------------------

// The dialog procedure of every page: the page's object is bound when its dialog is
// initialised; from then on its messages reach the object first.
INT_PTR CALLBACK AfxPropPageDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    PROPSHEETPAGEA* psp = (PROPSHEETPAGEA*)lParam;
    CPropertyPage* page = psp ? (CPropertyPage*)psp->lParam : nullptr;
    if (page == nullptr || CWnd::FromHandlePermanent(hWnd) != nullptr || !page->SubclassWindow(hWnd))
        return TRUE;
    page->m_bFirstSetActive = TRUE;
    return page->OnInitDialog();
}

void CPropertyPage::Construct(LPCSTR lpszTemplateName, UINT nIDCaption, HINSTANCE hTemplateModule, HINSTANCE hModule)
{
    CDialog::Construct(lpszTemplateName, NULL, hTemplateModule);
    memset(&m_psp, 0, sizeof m_psp);
    m_psp.dwSize = sizeof m_psp;
    m_psp.dwFlags = PSP_DEFAULT;
    m_psp.hInstance = hTemplateModule ? hTemplateModule : ::GetModuleHandleA(NULL);
    m_psp.pszTemplate = lpszTemplateName;
    m_psp.pfnDlgProc = AfxPropPageDlgProc;
    m_psp.lParam = (LPARAM)this;
    if (nIDCaption != 0 && m_strCaption.LoadStringFrom(hModule, nIDCaption)) {
        m_psp.dwFlags |= PSP_USETITLE;
        m_psp.pszTitle = m_strCaption;
    }
    m_bFirstSetActive = TRUE;
    m_bOKReached = FALSE;
    m_pSheet = nullptr;
}

CPropertyPage::~CPropertyPage() {}

BOOL CPropertyPage::OnSetActive()
{
    // The first time the values were shown by OnInitDialog.
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply()
{
    m_bOKReached = FALSE;
    OnOK();
    return m_bOKReached;
}

void CPropertyPage::OnOK() { m_bOKReached = TRUE; }

void CPropertyPage::OnCancel() {}

void CPropertyPage::OnReset() { OnCancel(); }

BOOL CPropertyPage::OnQueryCancel() { return TRUE; }

LRESULT CPropertyPage::OnWizardBack() { return 0; }

LRESULT CPropertyPage::OnWizardNext() { return 0; }

BOOL CPropertyPage::OnWizardFinish() { return TRUE; }

void CPropertyPage::SetModified(BOOL bChanged)
{
    HWND sheet = ::GetParent(m_hWnd);
    if (sheet != NULL)
        ::SendMessageA(sheet, bChanged ? PSM_CHANGED : PSM_UNCHANGED, (WPARAM)m_hWnd, 0);
}

void CPropertyPage::CancelToClose()
{
    HWND sheet = ::GetParent(m_hWnd);
    if (sheet != NULL)
        ::SendMessageA(sheet, PSM_CANCELTOCLOSE, 0, 0);
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* nm = (NMHDR*)lParam;
    switch (nm->code) {
    case PSN_SETACTIVE:
        *pResult = OnSetActive() ? 0 : -1;
        return TRUE;
    case PSN_KILLACTIVE:
        *pResult = OnKillActive() ? FALSE : TRUE;
        if (*pResult && m_pSheet != nullptr)
            ++m_pSheet->m_nRefusals;
        return TRUE;
    case PSN_APPLY:
        if (OnApply()) {
            *pResult = PSNRET_NOERROR;
        } else {
            // The sheet shows this page and stays open.
            *pResult = PSNRET_INVALID;
            if (m_pSheet != nullptr)
                ++m_pSheet->m_nRefusals;
        }
        return TRUE;
    case PSN_RESET:
        OnReset();
        *pResult = 0;
        return TRUE;
    case PSN_QUERYCANCEL:
        *pResult = OnQueryCancel() ? FALSE : TRUE;
        return TRUE;
    case PSN_WIZBACK:
        *pResult = OnWizardBack();
        return TRUE;
    case PSN_WIZNEXT:
        *pResult = OnWizardNext();
        return TRUE;
    case PSN_WIZFINISH:
        *pResult = OnWizardFinish() ? FALSE : TRUE;
        return TRUE;
    default:
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
}

BOOL CPropertyPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Enter and Escape on a page are the sheet's OK and Cancel.
    UINT id = LOWORD(wParam);
    if (lParam == 0 && (id == IDOK || id == IDCANCEL)) {
        HWND sheet = ::GetParent(m_hWnd);
        if (sheet != NULL)
            ::PostMessageA(sheet, WM_COMMAND, wParam, 0);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// --- sheet --------------------------------------------------------------------------------------

int CALLBACK AfxPropSheetCallback(HWND hWnd, UINT message, LPARAM)
{
    if (message == PSCB_INITIALIZED && t_sheetInit != nullptr) {
        CPropertySheet* sheet = t_sheetInit;
        t_sheetInit = nullptr;
        if (sheet->SubclassWindow(hWnd))
            sheet->OnInitDialog();
    }
    return 0;
}

void CPropertySheet::CommonConstruct(CWnd* pParentWnd, UINT iSelectPage)
{
    memset(&m_psh, 0, sizeof m_psh);
    m_psh.dwSize = sizeof m_psh;
    m_psh.dwFlags = PSH_PROPSHEETPAGE | PSH_USECALLBACK;
    m_psh.nStartPage = iSelectPage;
    m_pParentWnd = pParentWnd;
    m_bModeless = FALSE;
    m_pPages = new PageList;
    m_bAccepted = FALSE;
    m_nRefusals = 0;
}

CPropertySheet::CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption = pszCaption;
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption.LoadStringFrom(::GetModuleHandleA(NULL), nIDCaption);
}

CPropertySheet::~CPropertySheet()
{
    if (m_hWnd != NULL && FromHandlePermanent(m_hWnd) == this)
        ::DestroyWindow(m_hWnd);
    for (CPropertyPage* page : Pages(m_pPages))
        if (page->m_pSheet == this)
            page->m_pSheet = nullptr;
    delete &Pages(m_pPages);
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    if (pPage == nullptr)
        return;
    Pages(m_pPages).push_back(pPage);
    pPage->m_pSheet = this;
    if (m_hWnd != NULL) {
        HPROPSHEETPAGE h = ::CreatePropertySheetPageA(&pPage->m_psp);
        if (h != NULL)
            SendMessage(PSM_ADDPAGE, 0, (LPARAM)h);
    }
}

void CPropertySheet::RemovePage(int nPage)
{
    PageList& pages = Pages(m_pPages);
    if (nPage < 0 || nPage >= (int)pages.size())
        return;
    if (m_hWnd != NULL)
        SendMessage(PSM_REMOVEPAGE, nPage, 0);
    pages[nPage]->m_pSheet = nullptr;
    pages.erase(pages.begin() + nPage);
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) { RemovePage(GetPageIndex(pPage)); }

int CPropertySheet::GetPageCount() const { return (int)Pages(m_pPages).size(); }

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    PageList& pages = Pages(m_pPages);
    return nPage >= 0 && nPage < (int)pages.size() ? pages[nPage] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const
{
    PageList& pages = Pages(m_pPages);
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i] == pPage)
            return (int)i;
    return -1;
}

int CPropertySheet::GetActiveIndex() const
{
    if (m_hWnd == NULL)
        return (int)m_psh.nStartPage;
    HWND tab = (HWND)SendMessage(PSM_GETTABCONTROL);
    return tab ? (int)::SendMessageA(tab, TCM_GETCURSEL, 0, 0) : -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    if (m_hWnd != NULL) {
        HWND h = (HWND)SendMessage(PSM_GETCURRENTPAGEHWND);
        return DYNAMIC_DOWNCAST(CPropertyPage, FromHandlePermanent(h));
    }
    return GetPage((int)m_psh.nStartPage);
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    if (m_hWnd == NULL) {
        m_psh.nStartPage = (UINT)nPage;
        return TRUE;
    }
    return (BOOL)SendMessage(PSM_SETCURSEL, nPage, 0);
}

void CPropertySheet::SetTitle(LPCSTR lpszText, UINT nStyle)
{
    m_strCaption = lpszText;
    if (m_hWnd != NULL)
        SendMessage(PSM_SETTITLEA, nStyle, (LPARAM)lpszText);
    else
        m_psh.dwFlags = (m_psh.dwFlags & ~PSH_PROPTITLE) | (nStyle & PSH_PROPTITLE);
}

CTabCtrl* CPropertySheet::GetTabControl() const
{
    // A wrapper of the system's tab row: CTabCtrl adds nothing but its operations.
    return static_cast<CTabCtrl*>(FromHandle((HWND)SendMessage(PSM_GETTABCONTROL)));
}

void CPropertySheet::EndDialog(int nEndID)
{
    // As the user's OK or Cancel (through OnCommand, so that OK is checked and counted).
    if (m_hWnd != NULL)
        SendMessage(WM_COMMAND, nEndID == IDOK ? IDOK : IDCANCEL, 0);
}

void CPropertySheet::BuildHeader(void* pPages)
{
    std::vector<PROPSHEETPAGEA>& records = *static_cast<std::vector<PROPSHEETPAGEA>*>(pPages);
    records.clear();
    for (CPropertyPage* page : Pages(m_pPages)) {
        page->m_pSheet = this;
        page->m_bFirstSetActive = TRUE;
        records.push_back(page->m_psp);
    }
    m_psh.dwFlags |= PSH_PROPSHEETPAGE | PSH_USECALLBACK;
    m_psh.pfnCallback = AfxPropSheetCallback;
    m_psh.hInstance = ::GetModuleHandleA(NULL);
    m_psh.pszCaption = m_strCaption;
    m_psh.nPages = (UINT)records.size();
    m_psh.ppsp = records.empty() ? nullptr : records.data();
    if (m_psh.nStartPage >= m_psh.nPages)
        m_psh.nStartPage = 0;
}

INT_PTR CPropertySheet::DoModal()
{
    if (m_hWnd != NULL || GetPageCount() == 0)
        return -1;
    AfxInitCommonControls();
    std::vector<PROPSHEETPAGEA> records;
    BuildHeader(&records);
    m_psh.dwFlags &= ~PSH_MODELESS;
    HWND owner = SafeHwnd(m_pParentWnd);
    if (owner == NULL) {
        CWinApp* app = AfxGetApp();
        owner = app && app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : ::GetActiveWindow();
    }
    while (owner != NULL && (::GetWindowLongA(owner, GWL_STYLE) & WS_CHILD))
        owner = ::GetParent(owner);
    m_psh.hwndParent = owner;
    m_bModeless = FALSE;
    m_bAccepted = FALSE;
    t_sheetInit = this;
    INT_PTR rc = ::PropertySheetA(&m_psh);
    t_sheetInit = nullptr;
    if (m_hWnd != NULL)
        Detach();
    if (rc < 0)
        return -1;
    return m_bAccepted ? IDOK : IDCANCEL;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    if (m_hWnd != NULL || GetPageCount() == 0)
        return FALSE;
    (void)dwStyle;
    (void)dwExStyle;
    AfxInitCommonControls();
    std::vector<PROPSHEETPAGEA> records;
    if (pParentWnd != nullptr)
        m_pParentWnd = pParentWnd;
    BuildHeader(&records);
    m_psh.dwFlags |= PSH_MODELESS;
    m_psh.hwndParent = SafeHwnd(m_pParentWnd);
    m_bModeless = TRUE;
    t_sheetInit = this;
    HWND h = (HWND)::PropertySheetA(&m_psh);
    t_sheetInit = nullptr;
    return h != NULL && h != (HWND)-1 && m_hWnd == h;
}

BOOL CPropertySheet::OnInitDialog() { return TRUE; }

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDOK && HIWORD(wParam) <= 1) {
        // The sheet checks the page being left, then applies every page; it closes only
        // when none refused.
        m_nRefusals = 0;
        Default();
        if (m_nRefusals == 0)
            m_bAccepted = TRUE;
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}
