#include "KalmeroFileDialog.h"

#include "ptools.h"

namespace {

// The information object of the dialog that is open; only one such dialog is open at a time.
CFileInfo* openDialogInfo = NULL;

// Writes the texts into the panel's fields.
void ShowFileInfo(HWND panel, const CFileInfo& info)
{
    SetDlgItemTextA(panel, IDC_FILEINFO_ARCHIVE, info.m_Archive);
    SetDlgItemTextA(panel, IDC_FILEINFO_BUILDING, info.m_Building);
    SetDlgItemTextA(panel, IDC_FILEINFO_PLACE, info.m_Place);
    SetDlgItemTextA(panel, IDC_FILEINFO_DESIGNER, info.m_Designer);
    SetDlgItemTextA(panel, IDC_FILEINFO_INVESTOR, info.m_Investor);
    SetDlgItemTextA(panel, IDC_FILEINFO_DATE, info.m_Date);
    SetDlgItemTextA(panel, IDC_FILEINFO_VERSION, info.m_Version);
    SetDlgItemTextA(panel, IDC_FILEINFO_NOTE, info.m_Note);
}

}  // namespace

UINT_PTR CALLBACK FileDialogHook(HWND panel, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        const OPENFILENAMEA* ofn = reinterpret_cast<const OPENFILENAMEA*>(lParam);
        openDialogInfo = ofn ? reinterpret_cast<CFileInfo*>(ofn->lCustData) : NULL;
        return TRUE;
    }
    if (message != WM_NOTIFY)
        return 0;
    const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (!hdr || hdr->code != CDN_SELCHANGE)
        return 1;
    if (openDialogInfo) {
        CFileInfo* info = openDialogInfo;
        info->Clear();
        char path[260] = "";
        LRESULT length = SendMessageA(GetParent(panel), CDM_GETFILEPATH, sizeof(path), (LPARAM)path);
        path[sizeof(path) - 1] = 0;
        if (length > 1 && FileExists(path)) {
            HCURSOR previous = SetCursor(LoadCursorA(NULL, (LPCSTR)IDC_WAIT));
            info->GetFileInfo(path);
            SetCursor(previous);
        }
        ShowFileInfo(panel, *info);
    }
    return 0;
}

CKalmeroFileDialog::CKalmeroFileDialog(BOOL open, CFileInfo* info, const char* defaultExtension,
                                       const char* fileName, const char* initialFolder, DWORD flags,
                                       const char* filter, CWnd* parent)
    : CFileDialog(open, defaultExtension, fileName, flags, filter, parent, 0, FALSE),
      m_strInitialFolder(initialFolder ? initialFolder : "")
{
    m_bVistaStyle = FALSE;
    m_ofn.Flags |= OFN_EXPLORER | OFN_ENABLETEMPLATE | OFN_ENABLEHOOK | OFN_OVERWRITEPROMPT;
    m_ofn.hInstance = AfxFindResourceHandle(MAKEINTRESOURCEA(IDD_FILEINFO_PANEL), (LPCSTR)RT_DIALOG);
    m_ofn.lpTemplateName = MAKEINTRESOURCEA(IDD_FILEINFO_PANEL);
    m_ofn.lpfnHook = FileDialogHook;
    m_ofn.lCustData = (LPARAM)info;
    m_ofn.lpstrInitialDir = m_strInitialFolder.IsEmpty() ? NULL : (const char*)m_strInitialFolder;
}
