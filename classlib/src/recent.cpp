// The application's ways of being handed files: the recently used files of the File menu,
// files the shell opens through DDE, files dropped on the main window; and the start of OLE
// and of the rich-edit control.
#include "afxwin.h"

#include <stdio.h>
#include <string.h>

// --- recently used files ------------------------------------------------------------------------

CRecentFileList::CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize)
    : m_nStart(nStart), m_strSectionName(lpszSection), m_strEntryFormat(lpszEntryFormat),
      m_nSize(nSize > 0 ? nSize : 1), m_arrNames(new CString[nSize > 0 ? nSize : 1])
{
}

CRecentFileList::~CRecentFileList() { delete[] m_arrNames; }

void CRecentFileList::Add(LPCSTR lpszPathName)
{
    if (lpszPathName == NULL || *lpszPathName == '\0')
        return;
    CString path(lpszPathName);
    int found = m_nSize - 1;
    for (int i = 0; i < m_nSize; ++i)
        if (m_arrNames[i].CompareNoCase(path) == 0) {
            found = i;
            break;
        }
    for (int i = found; i > 0; --i)
        m_arrNames[i] = m_arrNames[i - 1];
    m_arrNames[0] = path;
    WriteList();
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_nSize)
        return;
    for (int i = nIndex; i < m_nSize - 1; ++i)
        m_arrNames[i] = m_arrNames[i + 1];
    m_arrNames[m_nSize - 1].Empty();
    WriteList();
}

void CRecentFileList::ReadList()
{
    CWinApp* app = AfxGetApp();
    if (app == NULL)
        return;
    char entry[32];
    for (int i = 0; i < m_nSize; ++i) {
        snprintf(entry, sizeof entry, m_strEntryFormat, i + 1);
        m_arrNames[i] = app->GetProfileString(m_strSectionName, entry, "");
    }
}

void CRecentFileList::WriteList()
{
    CWinApp* app = AfxGetApp();
    if (app == NULL)
        return;
    char entry[32];
    for (int i = 0; i < m_nSize; ++i) {
        snprintf(entry, sizeof entry, m_strEntryFormat, i + 1);
        app->WriteProfileString(m_strSectionName, entry, m_arrNames[i].IsEmpty() ? NULL : (LPCSTR)m_arrNames[i]);
    }
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    CMenu* menu = pCmdUI->m_pMenu;
    if (menu == NULL || menu->m_hMenu == NULL) {
        pCmdUI->Enable(!m_arrNames[0].IsEmpty());
        return;
    }
    HMENU h = menu->m_hMenu;
    if (m_strOriginal.IsEmpty()) {
        char text[256] = "";
        ::GetMenuStringA(h, pCmdUI->m_nIndex, text, sizeof text, MF_BYPOSITION);
        m_strOriginal = text;
    }
    // The items of the list that the menu shows now go first.
    for (int i = 0; i < m_nSize; ++i)
        ::DeleteMenu(h, m_nStart + i, MF_BYCOMMAND);
    UINT at = pCmdUI->m_nIndex;
    int shown = 0;
    for (int i = 0; i < m_nSize; ++i) {
        if (m_arrNames[i].IsEmpty())
            break;
        CString text;
        text.Format("&%d %s", i + 1, (LPCSTR)m_arrNames[i]);
        // '&' of a path would underline the next letter.
        CString escaped;
        for (int k = 0; k < text.GetLength(); ++k) {
            escaped += text[k];
            if (k > 0 && text[k] == '&')
                escaped += '&';
        }
        ::InsertMenuA(h, at + shown, MF_BYPOSITION | MF_STRING, m_nStart + i, escaped);
        ++shown;
    }
    if (shown == 0) {
        ::InsertMenuA(h, at, MF_BYPOSITION | MF_STRING | MF_GRAYED, m_nStart, m_strOriginal);
        shown = 1;
    }
    pCmdUI->m_nIndex = at + shown - 1;
    pCmdUI->m_nIndexMax = (UINT)::GetMenuItemCount(h);
    pCmdUI->m_bEnableChanged = TRUE;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    delete m_pRecentFileList;
    m_pRecentFileList = NULL;
    if (nMaxMRU == 0)
        return;
    m_pRecentFileList = new CRecentFileList(ID_FILE_MRU_FILE1, "Recent File List", "File%d", (int)nMaxMRU);
    m_pRecentFileList->ReadList();
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList != NULL)
        m_pRecentFileList->WriteList();
}

void CWinApp::AddToRecentFileList(LPCSTR lpszPathName)
{
    if (m_pRecentFileList != NULL)
        m_pRecentFileList->Add(lpszPathName);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_pRecentFileList == NULL)
        pCmdUI->Enable(FALSE);
    else
        m_pRecentFileList->UpdateMenu(pCmdUI);
}

// --- files handed over --------------------------------------------------------------------------

BOOL CWinApp::OpenDocumentFile(LPCSTR) { return FALSE; }

BOOL CWinApp::OnDDECommand(LPSTR lpszCommand)
{
    // [open("path")] as the shell's registration of a document type sends it.
    if (lpszCommand == NULL)
        return FALSE;
    const char* p = lpszCommand;
    while (*p == ' ') ++p;
    if (_strnicmp(p, "[open(", 6) != 0)
        return FALSE;
    p += 6;
    const char* end = strrchr(p, ')');
    if (end == NULL)
        return FALSE;
    CString path(p, (int)(end - p));
    path.Trim();
    if (path.GetLength() >= 2 && path[0] == '"' && path[path.GetLength() - 1] == '"')
        path = path.Mid(1, path.GetLength() - 2);
    OpenDocumentFile(path);
    return TRUE;
}

// --- OLE and rich edit --------------------------------------------------------------------------

BOOL AfxOleInit()
{
    HRESULT hr = ::OleInitialize(NULL);
    return SUCCEEDED(hr);
}

BOOL AfxInitRichEdit2()
{
    static HMODULE richEdit = NULL;
    if (richEdit == NULL)
        richEdit = ::LoadLibraryA("RICHED20.DLL");
    return richEdit != NULL;
}
