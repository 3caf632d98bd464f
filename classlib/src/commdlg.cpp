// The common dialogs (file, folder, colour, font) and the seam through which every one of
// them is shown.
#include "afxdlgs.h"
#include <string.h>

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CFolderDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CFontDialog, CCommonDialog)

namespace {

AfxCommonDialogHandler volatile commonDialogHandler = nullptr;

// The file dialog being shown by this thread with the library's hook.
thread_local CFileDialog* t_fileDialog = nullptr;

}  // namespace

AfxCommonDialogHandler AfxSetCommonDialogHandler(AfxCommonDialogHandler handler)
{
    return reinterpret_cast<AfxCommonDialogHandler>(InterlockedExchangePointer(
        reinterpret_cast<void* volatile*>(&commonDialogHandler), reinterpret_cast<void*>(handler)));
}

// --- common part ---------------------------------------------------------------------------------

HWND CCommonDialog::GetOwnerHwnd() const
{
    HWND owner = SafeHwnd(m_pParentWnd);
    if (owner == NULL) {
        CWinApp* app = AfxGetApp();
        owner = app && app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : ::GetActiveWindow();
    }
    while (owner != NULL && (::GetWindowLongA(owner, GWL_STYLE) & WS_CHILD))
        owner = ::GetParent(owner);
    return owner;
}

INT_PTR CCommonDialog::DoModal()
{
    AfxCommonDialogHandler handler = commonDialogHandler;
    if (handler != nullptr)
        return handler(this) == IDOK ? IDOK : IDCANCEL;
    return ShowSystemDialog();
}

// --- file dialog -----------------------------------------------------------------------------------

// The library's hook: binds the dialog object to the child window of the Explorer-style
// dialog (the caller's template, or the empty one the system makes) and passes the
// dialog's notifications to it.
UINT_PTR CALLBACK AfxFileDialogHook(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG) {
        CFileDialog* dlg = t_fileDialog;
        if (dlg != nullptr && dlg->m_hWnd == NULL && CWnd::FromHandlePermanent(hWnd) == nullptr &&
            dlg->SubclassWindow(hWnd)) {
            dlg->OnInitDialog();
        }
        return TRUE;
    }
    return 0;
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                         LPCSTR lpszFilter, CWnd* pParentWnd, DWORD dwSize, BOOL bVistaStyle)
    : CCommonDialog(pParentWnd), m_bOpenFileDialog(bOpenFileDialog), m_bVistaStyle(bVistaStyle),
      m_pFileBuffer(nullptr), m_nFileBuffer(0)
{
    memset(&m_ofn, 0, sizeof m_ofn);
    m_ofn.lStructSize = dwSize ? dwSize : sizeof m_ofn;
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    m_szFileTitle[0] = 0;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof m_szFileTitle;
    SetFileBufferSize(MAX_PATH);
    if (lpszFileName != NULL)
        lstrcpynA(m_pFileBuffer, lpszFileName, (int)m_nFileBuffer);
    if (lpszDefExt != NULL) {
        m_strDefExt = lpszDefExt;
        m_ofn.lpstrDefExt = m_strDefExt;
    }
    if (lpszFilter != NULL) {
        // "Name|*.ext|...||": the bars become the zeros of the system's list.
        m_strFilter = lpszFilter;
        int n = m_strFilter.GetLength();
        LPSTR p = m_strFilter.GetBuffer(n + 1);
        for (int i = 0; i < n; ++i)
            if (p[i] == '|')
                p[i] = '\0';
        p[n] = '\0';
        m_strFilter.ReleaseBuffer(n);
        m_ofn.lpstrFilter = m_strFilter;
    }
}

CFileDialog::~CFileDialog()
{
    if (m_hWnd != NULL)
        Detach();
    free(m_pFileBuffer);
}

void CFileDialog::SetFileBufferSize(DWORD nChars)
{
    if (nChars < MAX_PATH)
        nChars = MAX_PATH;
    char* buffer = (char*)calloc(nChars + 1, 1);
    if (buffer == nullptr)
        return;
    if (m_pFileBuffer != nullptr) {
        lstrcpynA(buffer, m_pFileBuffer, (int)nChars);
        free(m_pFileBuffer);
    }
    m_pFileBuffer = buffer;
    m_nFileBuffer = nChars;
    m_ofn.lpstrFile = m_pFileBuffer;
    m_ofn.nMaxFile = nChars;
}

INT_PTR CFileDialog::ShowSystemDialog()
{
    m_ofn.hwndOwner = GetOwnerHwnd();
    m_ofn.Flags |= OFN_EXPLORER;
    BOOL ownHook = FALSE;
    if (!(m_ofn.Flags & OFN_ENABLEHOOK)) {
        m_ofn.Flags |= OFN_ENABLEHOOK;
        m_ofn.lpfnHook = AfxFileDialogHook;
        ownHook = TRUE;
    }
    CFileDialog* saved = t_fileDialog;
    t_fileDialog = ownHook ? this : nullptr;
    BOOL ok = m_bOpenFileDialog ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn);
    t_fileDialog = saved;
    if (ownHook) {
        m_ofn.Flags &= ~OFN_ENABLEHOOK;
        m_ofn.lpfnHook = NULL;
    }
    if (m_hWnd != NULL)
        Detach();
    return ok ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const
{
    if ((m_ofn.Flags & OFN_ALLOWMULTISELECT) && m_ofn.lpstrFile != NULL) {
        // Several names: the folder first, then the names, each ending with a zero.
        LPCSTR first = m_ofn.lpstrFile;
        LPCSTR second = first + strlen(first) + 1;
        if (*second != '\0') {
            CString path(first);
            if (path.GetLength() > 0 && path[path.GetLength() - 1] != '\\')
                path += "\\";
            path += second;
            return path;
        }
    }
    return CString(m_ofn.lpstrFile ? m_ofn.lpstrFile : "");
}

CString CFileDialog::GetFileName() const
{
    CString path = GetPathName();
    int slash = path.ReverseFind('\\');
    return slash >= 0 ? path.Mid(slash + 1) : path;
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Mid(dot + 1) : CString();
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Left(dot) : name;
}

CString CFileDialog::GetFolderPath() const
{
    CString path = GetPathName();
    int slash = path.ReverseFind('\\');
    return slash >= 0 ? path.Left(slash) : CString();
}

POSITION CFileDialog::GetStartPosition() const
{
    return (m_ofn.lpstrFile && *m_ofn.lpstrFile) ? (POSITION)m_ofn.lpstrFile : NULL;
}

CString CFileDialog::GetNextPathName(POSITION& pos) const
{
    LPCSTR p = (LPCSTR)pos;
    if (p == nullptr) {
        pos = NULL;
        return CString();
    }
    LPCSTR start = m_ofn.lpstrFile;
    LPCSTR afterFolder = start + strlen(start) + 1;
    if (!(m_ofn.Flags & OFN_ALLOWMULTISELECT) || *afterFolder == '\0') {
        // One name: the whole path.
        pos = NULL;
        return CString(start);
    }
    if (p == start)
        p = afterFolder;
    CString path(start);
    if (path.GetLength() > 0 && path[path.GetLength() - 1] != '\\')
        path += "\\";
    path += p;
    LPCSTR next = p + strlen(p) + 1;
    pos = *next ? (POSITION)next : NULL;
    return path;
}

BOOL CFileDialog::OnFileNameOK() { return FALSE; }
void CFileDialog::OnSelChange() {}
void CFileDialog::OnFolderChange() {}
void CFileDialog::OnTypeChange() {}
void CFileDialog::OnInitDone() {}

BOOL CFileDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* nm = (NMHDR*)lParam;
    switch (nm->code) {
    case CDN_INITDONE: OnInitDone(); *pResult = 0; return TRUE;
    case CDN_SELCHANGE: OnSelChange(); *pResult = 0; return TRUE;
    case CDN_FOLDERCHANGE: OnFolderChange(); *pResult = 0; return TRUE;
    case CDN_TYPECHANGE: OnTypeChange(); *pResult = 0; return TRUE;
    case CDN_FILEOK: *pResult = OnFileNameOK() ? 1 : 0; return TRUE;
    default: return CCommonDialog::OnNotify(wParam, lParam, pResult);
    }
}

// --- folder ------------------------------------------------------------------------------------------

namespace {
int CALLBACK FolderCallback(HWND hWnd, UINT message, LPARAM, LPARAM lpData)
{
    if (message == BFFM_INITIALIZED && lpData != 0)
        ::SendMessageA(hWnd, BFFM_SETSELECTIONA, TRUE, lpData);
    return 0;
}
}  // namespace

CFolderDialog::CFolderDialog(LPCSTR lpszTitle, LPCSTR lpszInitialFolder, CWnd* pParentWnd, UINT ulFlags)
    : CCommonDialog(pParentWnd), m_strTitle(lpszTitle), m_strPath(lpszInitialFolder)
{
    memset(&m_bi, 0, sizeof m_bi);
    m_bi.ulFlags = ulFlags;
}

INT_PTR CFolderDialog::ShowSystemDialog()
{
    char display[MAX_PATH] = "";
    m_bi.hwndOwner = GetOwnerHwnd();
    m_bi.pszDisplayName = display;
    m_bi.lpszTitle = m_strTitle.IsEmpty() ? NULL : (LPCSTR)m_strTitle;
    if (m_bi.lpfn == NULL) {
        m_bi.lpfn = FolderCallback;
        m_bi.lParam = m_strPath.IsEmpty() ? 0 : (LPARAM)(LPCSTR)m_strPath;
    }
    LPITEMIDLIST list = ::SHBrowseForFolderA(&m_bi);
    m_bi.pszDisplayName = NULL;
    if (list == NULL)
        return IDCANCEL;
    char path[MAX_PATH] = "";
    BOOL ok = ::SHGetPathFromIDListA(list, path);
    ::CoTaskMemFree(list);
    if (!ok)
        return IDCANCEL;
    m_strPath = path;
    return IDOK;
}

// --- colour and font ---------------------------------------------------------------------------------

COLORREF* CColorDialog::GetSavedCustomColors()
{
    static COLORREF colors[16] = {RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
                                  RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
                                  RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
                                  RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};
    return colors;
}

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd)
{
    memset(&m_cc, 0, sizeof m_cc);
    m_cc.lStructSize = sizeof m_cc;
    m_cc.lpCustColors = GetSavedCustomColors();
    m_cc.Flags = dwFlags | CC_RGBINIT;
    m_cc.rgbResult = clrInit;
}

INT_PTR CColorDialog::ShowSystemDialog()
{
    m_cc.hwndOwner = GetOwnerHwnd();
    return ::ChooseColorA(&m_cc) ? IDOK : IDCANCEL;
}

CFontDialog::CFontDialog(LPLOGFONTA lplfInitial, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd)
{
    memset(&m_cf, 0, sizeof m_cf);
    memset(&m_lf, 0, sizeof m_lf);
    m_cf.lStructSize = sizeof m_cf;
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = dwFlags;
    if (lplfInitial != NULL) {
        m_lf = *lplfInitial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
    if (pdcPrinter != nullptr) {
        m_cf.hDC = pdcPrinter->m_hDC;
        m_cf.Flags |= CF_PRINTERFONTS;
    }
}

INT_PTR CFontDialog::ShowSystemDialog()
{
    m_cf.hwndOwner = GetOwnerHwnd();
    m_cf.lpLogFont = &m_lf;
    return ::ChooseFontA(&m_cf) ? IDOK : IDCANCEL;
}
