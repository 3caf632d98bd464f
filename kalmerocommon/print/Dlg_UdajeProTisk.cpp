#include "Dlg_UdajeProTisk.h"

#include <commdlg.h>
#include <string.h>

#include "afxseams.h"
#include "printres.h"

namespace {

const char* const kZakFilter = "Zakázky (*.zak)|*.zak||";

BOOL SystemZakFileDialog(HWND owner, BOOL open, const char* initialName, const char* filter, CString& path)
{
    char file[MAX_PATH];
    strncpy(file, initialName, sizeof(file) - 1);
    file[sizeof(file) - 1] = 0;
    // The filter's '|' separators become the zeros the system wants.
    char filters[256];
    strncpy(filters, filter, sizeof(filters) - 2);
    filters[sizeof(filters) - 2] = 0;
    filters[sizeof(filters) - 1] = 0;
    for (char* p = filters; *p; p++)
        if (*p == '|') *p = 0;
    OPENFILENAMEA ofn;
    memset(&ofn, 0, sizeof(ofn));
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filters;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof(file);
    ofn.Flags = OFN_HIDEREADONLY | OFN_EXPLORER | (open ? OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST : 0);
    BOOL ok = open ? GetOpenFileNameA(&ofn) : GetSaveFileNameA(&ofn);
    if (ok) path = file;
    return ok;
}

ZakFileDialogProc g_zakFileDialog = SystemZakFileDialog;

CString EditText(HWND dialog, int id)
{
    CString text;
    int length = GetWindowTextLengthA(GetDlgItem(dialog, id));
    ::GetDlgItemTextA(dialog, id, text.GetBuffer(length + 1), length + 1);
    text.ReleaseBuffer();
    return text;
}

CString TodayText()
{
    char date[100];
    if (GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, 99) > 0) return date;
    SYSTEMTIME now;
    GetLocalTime(&now);
    CString text;
    text.Format("%d.%d.%d", now.wDay, now.wMonth, now.wYear);
    return text;
}

void LimitEdit(HWND dialog, int id, int characters)
{
    ::SendDlgItemMessageA(dialog, id, EM_LIMITTEXT, characters, 0);
}

void ErrorBox(HWND owner, const char* text) { AfxShowMessageBox(owner, text, "Chyba", MB_OK | MB_ICONERROR); }

}  // namespace

ZakFileDialogProc SetZakFileDialog(ZakFileDialogProc proc)
{
    ZakFileDialogProc previous = g_zakFileDialog;
    g_zakFileDialog = proc ? proc : SystemZakFileDialog;
    return previous;
}

// ---- job page ---------------------------------------------------------------------------------

CPage_UdajeZakazky::CPage_UdajeZakazky() : CPTabCtrlPage(IDD_PAGE_UDAJE_ZAKAZKY, nullptr, TRUE) {}

CPage_UdajeZakazky::~CPage_UdajeZakazky() {}

BOOL CPage_UdajeZakazky::OnInitDialog()
{
    LimitEdit(m_hWnd, IDC_UZ_ARCHIV, 127);
    LimitEdit(m_hWnd, IDC_UZ_ZAKAZKA, 127);
    LimitEdit(m_hWnd, IDC_UZ_ZADAVATEL, 55);
    LimitEdit(m_hWnd, IDC_UZ_MISTO, 55);
    LimitEdit(m_hWnd, IDC_UZ_POZNAMKA, 254);
    LimitEdit(m_hWnd, IDC_UZ_STAVBA, 130);
    LimitEdit(m_hWnd, IDC_UZ_DATUM, 10);
    LimitEdit(m_hWnd, IDC_UZ_ZPRACOVATEL, 130);
    LimitEdit(m_hWnd, IDC_UZ_PROJEKTANT, 55);
    LimitEdit(m_hWnd, IDC_UZ_EMAIL, 55);
    LimitEdit(m_hWnd, IDC_UZ_TELEFON, 55);
    m_strZakFolder = ZakFolder(m_strRoot);
    BOOL files = !m_strZakFolder.IsEmpty();
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_UZ_OTEVRIT), files);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_UZ_ULOZIT), files);
    return CPTabCtrlPage::OnInitDialog();
}

BOOL CPage_UdajeZakazky::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED)
    {
        if (LOWORD(wParam) == IDC_UZ_OTEVRIT)
        {
            OnOpen();
            return TRUE;
        }
        if (LOWORD(wParam) == IDC_UZ_ULOZIT)
        {
            OnSaveAs();
            return TRUE;
        }
    }
    return CPTabCtrlPage::OnCommand(wParam, lParam);
}

void CPage_UdajeZakazky::Transfer(CTransfer* t)
{
    if (t->direction == 0)
    {
        if (m_strDatum.IsEmpty()) m_strDatum = TodayText();
        structAutorData author;
        ReadAutorData(m_strRoot, author);
        m_strZpracovatel = author.zpracovatel;
        m_strEmail = author.email;
        m_strTelefon = author.telefon;
        if (m_strProjektant.IsEmpty()) m_strProjektant = author.projektant;
        t->TextCString(IDC_UZ_ZAKAZKA, &m_strZakazka, 128, FALSE);
        t->TextCString(IDC_UZ_ZPRACOVATEL, &m_strZpracovatel, 131, FALSE);
        t->TextCString(IDC_UZ_EMAIL, &m_strEmail, 56, FALSE);
        t->TextCString(IDC_UZ_TELEFON, &m_strTelefon, 56, FALSE);
    }
    t->TextCString(IDC_UZ_ARCHIV, &m_strArchiv, 128, FALSE);
    t->TextCString(IDC_UZ_ZADAVATEL, &m_strZadavatel, 56, FALSE);
    t->TextCString(IDC_UZ_MISTO, &m_strMisto, 56, FALSE);
    t->TextCString(IDC_UZ_STAVBA, &m_strStavba, 131, FALSE);
    t->TextCString(IDC_UZ_PROJEKTANT, &m_strProjektant, 56, FALSE);
    t->TextCString(IDC_UZ_DATUM, &m_strDatum, 11, FALSE);
    t->TextCString(IDC_UZ_POZNAMKA, &m_strPoznamka, 255, FALSE);
    if (t->direction == 1 && t->failId == INT_MAX)
    {
        m_strDatum.Remove(' ');
        WriteJobDesigner(m_strRoot, m_strProjektant);
    }
}

void CPage_UdajeZakazky::OnOpen()
{
    CString initial;
    initial.Format("%s*.zak", static_cast<LPCSTR>(m_strZakFolder));
    CString path;
    if (!g_zakFileDialog(m_hWnd, TRUE, initial, kZakFilter, path)) return;
    // Fields whose keys the file lacks keep what the edits show.
    structZakData data;
    data.archiv = EditText(m_hWnd, IDC_UZ_ARCHIV);
    data.stavba = EditText(m_hWnd, IDC_UZ_STAVBA);
    data.misto = EditText(m_hWnd, IDC_UZ_MISTO);
    data.investor = EditText(m_hWnd, IDC_UZ_ZADAVATEL);
    data.datum = EditText(m_hWnd, IDC_UZ_DATUM);
    data.poznamka = EditText(m_hWnd, IDC_UZ_POZNAMKA);
    CString reason;
    int result = ReadZakFile(path, data, reason);
    if (result == zakCannotOpen)
    {
        CString text;
        text.Format("Vstupni soubor %s se nepodarilo otevrit protoze :\n %s", static_cast<LPCSTR>(path),
                    static_cast<LPCSTR>(reason));
        ErrorBox(m_hWnd, text);
        return;
    }
    if (result == zakNotZakFile)
    {
        ErrorBox(m_hWnd, "Otevřený soubor není souborem Údaje zakázky");
        return;
    }
    ::SetDlgItemTextA(m_hWnd, IDC_UZ_ARCHIV, data.archiv);
    ::SetDlgItemTextA(m_hWnd, IDC_UZ_STAVBA, data.stavba);
    ::SetDlgItemTextA(m_hWnd, IDC_UZ_MISTO, data.misto);
    ::SetDlgItemTextA(m_hWnd, IDC_UZ_ZADAVATEL, data.investor);
    ::SetDlgItemTextA(m_hWnd, IDC_UZ_DATUM, data.datum);
    ::SetDlgItemTextA(m_hWnd, IDC_UZ_POZNAMKA, data.poznamka);
}

void CPage_UdajeZakazky::OnSaveAs()
{
    CString initial;
    initial.Format("%s*.zak", static_cast<LPCSTR>(m_strZakFolder));
    CString chosen;
    if (!g_zakFileDialog(m_hWnd, FALSE, initial, kZakFilter, chosen)) return;
    CString path = ZakFilePathFor(chosen);
    // The name written need not be the one chosen (naše.txt becomes naše.zak), so the save
    // dialog cannot ask about it: an existing file is replaced only when the user agrees.
    if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES)
    {
        CString question;
        question.Format("Soubor %s již existuje.\nChcete jej nahradit?", static_cast<LPCSTR>(path));
        if (AfxShowMessageBox(m_hWnd, question, "Uložit jako", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    }
    structZakData data;
    data.archiv = EditText(m_hWnd, IDC_UZ_ARCHIV);
    data.stavba = EditText(m_hWnd, IDC_UZ_STAVBA);
    data.misto = EditText(m_hWnd, IDC_UZ_MISTO);
    data.investor = EditText(m_hWnd, IDC_UZ_ZADAVATEL);
    data.datum = EditText(m_hWnd, IDC_UZ_DATUM);
    data.poznamka = EditText(m_hWnd, IDC_UZ_POZNAMKA);
    CString reason;
    if (WriteZakFile(path, data, reason) != zakOK)
    {
        CString text;
        text.Format("Vstupni soubor %s se nepodarilo otevrit protoze :\n %s", static_cast<LPCSTR>(path),
                    static_cast<LPCSTR>(reason));
        ErrorBox(m_hWnd, text);
    }
}

// ---- author page ------------------------------------------------------------------------------

CPage_Zpracovatel::CPage_Zpracovatel() : CPTabCtrlPage(IDD_PAGE_ZPRACOVATEL, nullptr, TRUE) {}

CPage_Zpracovatel::~CPage_Zpracovatel() {}

BOOL CPage_Zpracovatel::OnInitDialog()
{
    LimitEdit(m_hWnd, IDC_ZP_ZPRACOVATEL, 129);
    LimitEdit(m_hWnd, IDC_ZP_PROJEKTANT, 54);
    LimitEdit(m_hWnd, IDC_ZP_EMAIL, 54);
    LimitEdit(m_hWnd, IDC_ZP_WEB, 54);
    LimitEdit(m_hWnd, IDC_ZP_TELEFON, 54);
    const char* left[] = {"neuvedeno", "Projektant", "Zpracovatel"};
    const char* middle[] = {"neuvedeno", "E-mail", "Web"};
    const char* right[] = {"neuvedeno", "Telefon"};
    for (const char* text : left) ::SendDlgItemMessageA(m_hWnd, IDC_ZP_VLEVO, CB_ADDSTRING, 0, (LPARAM)text);
    for (const char* text : middle) ::SendDlgItemMessageA(m_hWnd, IDC_ZP_UPROSTRED, CB_ADDSTRING, 0, (LPARAM)text);
    for (const char* text : right) ::SendDlgItemMessageA(m_hWnd, IDC_ZP_VPRAVO, CB_ADDSTRING, 0, (LPARAM)text);
    return CPTabCtrlPage::OnInitDialog();
}

void CPage_Zpracovatel::ReadControls(structAutorData& data) const
{
    data.zpracovatel = EditText(m_hWnd, IDC_ZP_ZPRACOVATEL);
    data.projektant = EditText(m_hWnd, IDC_ZP_PROJEKTANT);
    data.email = EditText(m_hWnd, IDC_ZP_EMAIL);
    data.web = EditText(m_hWnd, IDC_ZP_WEB);
    data.telefon = EditText(m_hWnd, IDC_ZP_TELEFON);
    data.index1 = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_ZP_VLEVO, CB_GETCURSEL, 0, 0));
    data.index2 = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_ZP_UPROSTRED, CB_GETCURSEL, 0, 0));
    data.index3 = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_ZP_VPRAVO, CB_GETCURSEL, 0, 0));
}

void CPage_Zpracovatel::FillLabel(int position, const structAutorData& data)
{
    structAutorData trimmed = data;
    trimmed.telefon.Trim();
    if (position == 0) ::SetDlgItemTextA(m_hWnd, IDC_ZP_NAHLED_VLEVO, FooterLeft(trimmed));
    if (position == 1) ::SetDlgItemTextA(m_hWnd, IDC_ZP_NAHLED_UPROSTRED, FooterMiddle(trimmed));
    if (position == 2) ::SetDlgItemTextA(m_hWnd, IDC_ZP_NAHLED_VPRAVO, FooterRight(trimmed));
}

void CPage_Zpracovatel::Transfer(CTransfer* t)
{
    if (t->direction == 0) ReadAutorData(m_strRoot, m_data);
    t->TextCString(IDC_ZP_ZPRACOVATEL, &m_data.zpracovatel, 130, FALSE);
    t->TextCString(IDC_ZP_PROJEKTANT, &m_data.projektant, 55, FALSE);
    t->TextCString(IDC_ZP_EMAIL, &m_data.email, 55, FALSE);
    t->TextCString(IDC_ZP_WEB, &m_data.web, 55, FALSE);
    t->TextCString(IDC_ZP_TELEFON, &m_data.telefon, 55, FALSE);
    if (t->failId != INT_MAX) return;
    int* choices[3] = {&m_data.index1, &m_data.index2, &m_data.index3};
    const int combos[3] = {IDC_ZP_VLEVO, IDC_ZP_UPROSTRED, IDC_ZP_VPRAVO};
    for (int i = 0; i < 3; i++)
    {
        if (t->direction == 0)
            ::SendDlgItemMessageA(m_hWnd, combos[i], CB_SETCURSEL, *choices[i], 0);
        else
            *choices[i] = static_cast<int>(::SendDlgItemMessageA(m_hWnd, combos[i], CB_GETCURSEL, 0, 0));
    }
    if (t->direction == 0)
    {
        ::SetDlgItemTextA(m_hWnd, IDC_ZP_NAHLED_VLEVO, FooterLeft(m_data));
        ::SetDlgItemTextA(m_hWnd, IDC_ZP_NAHLED_UPROSTRED, FooterMiddle(m_data));
        ::SetDlgItemTextA(m_hWnd, IDC_ZP_NAHLED_VPRAVO, FooterRight(m_data));
    }
    else
        WriteAutorData(m_strRoot, m_data);
}

void CPage_Zpracovatel::Validate(CTransfer* t)
{
    if (t->failId != INT_MAX) return;
    structAutorData data;
    ReadControls(data);
    CString message;
    int control = CheckAutorData(data, message);
    if (!control) return;
    if (!t->silent) ErrorBox(m_hWnd, message);
    t->failId = control;
}

BOOL CPage_Zpracovatel::OnCommand(WPARAM wParam, LPARAM lParam)
{
    int id = LOWORD(wParam);
    int code = HIWORD(wParam);
    structAutorData data;
    if (code == CBN_SELCHANGE && (id == IDC_ZP_VLEVO || id == IDC_ZP_UPROSTRED || id == IDC_ZP_VPRAVO))
    {
        ReadControls(data);
        FillLabel(id - IDC_ZP_VLEVO, data);
        return TRUE;
    }
    if (code == EN_CHANGE)
    {
        ReadControls(data);
        switch (id)
        {
        case IDC_ZP_ZPRACOVATEL:
            if (data.index1 == 2) ::SetDlgItemTextA(m_hWnd, IDC_ZP_NAHLED_VLEVO, data.zpracovatel);
            break;
        case IDC_ZP_PROJEKTANT:
            if (data.index1 == 1) ::SetDlgItemTextA(m_hWnd, IDC_ZP_NAHLED_VLEVO, data.projektant);
            break;
        case IDC_ZP_EMAIL:
            if (data.index2 == 1) ::SetDlgItemTextA(m_hWnd, IDC_ZP_NAHLED_UPROSTRED, data.email);
            break;
        case IDC_ZP_WEB:
            if (data.index2 == 2) ::SetDlgItemTextA(m_hWnd, IDC_ZP_NAHLED_UPROSTRED, data.web);
            break;
        case IDC_ZP_TELEFON:
            if (data.index3 == 1)
            {
                CString label = "Tel.: ";
                label += data.telefon;
                ::SetDlgItemTextA(m_hWnd, IDC_ZP_NAHLED_VPRAVO, label);
            }
            break;
        }
    }
    return CPTabCtrlPage::OnCommand(wParam, lParam);
}

// ---- the dialog -------------------------------------------------------------------------------

CDlg_UdajeProTisk::CDlg_UdajeProTisk(CWnd* parent)
    : CPDialog(IDD_UDAJE_PRO_TISK, parent), m_pSnapshot(nullptr), m_bHint(FALSE)
{
    CString root = PrintDataRegistryRoot();
    m_pageZakazky.m_strRoot = root;
    m_pageZpracovatel.m_strRoot = root;
}

CDlg_UdajeProTisk::~CDlg_UdajeProTisk() { delete m_pSnapshot; }

BOOL CDlg_UdajeProTisk::OnInitDialog()
{
    delete m_pSnapshot;
    m_pSnapshot = new CAutorDataSnapshot(m_pageZpracovatel.m_strRoot);
    m_bHint = !AutorDataExist(m_pageZpracovatel.m_strRoot);
    m_wndTab.SubclassDlgItem(IDC_UPT_TAB, this);
    m_pageZakazky.Create(IDD_PAGE_UDAJE_ZAKAZKY, this);
    m_pageZpracovatel.Create(IDD_PAGE_ZPRACOVATEL, this);
    m_wndTab.AddPage(0, "Zakázka a Hlavička", &m_pageZakazky);
    m_wndTab.AddPage(1, "Zpracovatel a Patička", &m_pageZpracovatel);
    m_wndTab.SetCurSel(0);
    m_wndTab.m_nCurrentPage = 0;
    m_pageZpracovatel.ShowWindow(SW_HIDE);
    m_pageZakazky.ShowWindow(SW_SHOW);
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_UPT_HINT), m_bHint ? SW_SHOW : SW_HIDE);
    CPDialog::OnInitDialog();
    return TRUE;
}

BOOL CDlg_UdajeProTisk::LeavePage()
{
    CPDialog* page = Page(CurrentPage());
    return page->CheckData(FALSE) && page->TransferData(1);
}

BOOL CDlg_UdajeProTisk::SelectPage(int index)
{
    int current = CurrentPage();
    if (index == current || index < 0 || index > 1) return TRUE;
    if (!LeavePage()) return FALSE;
    // The switch as the tab control makes it after a click: the page left is hidden, the
    // new one shows what the other page may just have changed (the author data).
    m_wndTab.m_nCurrentPage = current;
    m_wndTab.SetCurSel(index);
    NMHDR header = {m_wndTab.m_hWnd, IDC_UPT_TAB, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessage(WM_NOTIFY, IDC_UPT_TAB, reinterpret_cast<LPARAM>(&header));
    m_wndTab.m_nCurrentPage = index;
    return TRUE;
}

void CDlg_UdajeProTisk::OnOK()
{
    if (LeavePage()) EndDialog(IDOK);
}

void CDlg_UdajeProTisk::OnCancel()
{
    // Author data taken over at a switch of tabs are put back as they were.
    if (m_pSnapshot) m_pSnapshot->Restore();
    EndDialog(IDCANCEL);
}

BOOL CDlg_UdajeProTisk::QueryClose() { return LeavePage(); }

void CDlg_UdajeProTisk::UpdateContents()
{
    m_pageZakazky.UpdateContents();
    m_pageZpracovatel.UpdateContents();
}

BOOL CDlg_UdajeProTisk::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && (GetKeyState(VK_CONTROL) & 0x8000))
    {
        PostMessage(WM_UPT_NEXTPAGE, (GetKeyState(VK_SHIFT) & 0x8000) ? 0 : 1, 0);
        return TRUE;
    }
    return CPDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlg_UdajeProTisk::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_UPT_NEXTPAGE:
        // Two pages: one step either way reaches the other one.
        (void)wParam;
        SelectPage(1 - CurrentPage());
        return 0;
    case WM_CTLCOLORSTATIC:
        if (reinterpret_cast<HWND>(lParam) == ::GetDlgItem(m_hWnd, IDC_UPT_HINT))
        {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, RGB(255, 0, 0));
            SetBkMode(dc, TRANSPARENT);
            return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        }
        break;
    }
    return CPDialog::WindowProc(message, wParam, lParam);
}
