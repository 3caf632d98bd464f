#include "PageSetup.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "commdef.h"

// ---- the page drawing ----------------------------------------------------------------------

void ComputePageSetupLayout(const structVzhledStranky* a, int width, int height, PageSetupLayout* layout)
{
    memset(layout, 0, sizeof(*layout));
    int usableW = width - 2, usableH = height - 2;
    double W = a->nSirkaPapiru, H = a->nDelkaPapiru;
    if (a->nOrientace == DMORIENT_LANDSCAPE)
    {
        double swap = W;
        W = H;
        H = swap;
    }
    // A paper the printer reports without a size, or a frame without room, has nothing to
    // scale: only the background is drawn.
    if (height <= 0 || usableW <= 0 || usableH <= 0 || W <= 0 || H <= 0) return;
    layout->bPages = TRUE;
    layout->bTwoPages = a->bZrcadlove != 0;
    double Wd = layout->bTwoPages ? 2 * W + 300 : W;
    double t;
    int left = 0, top = 0;
    if (static_cast<double>(usableW) * H >= Wd * usableH)
    {
        t = usableH / H;
        left = static_cast<int>(usableW / 2 - t * Wd / 2);
    }
    else
    {
        t = usableW / Wd;
        top = static_cast<int>(usableH / 2 - t * H / 2);
    }
    layout->page1.left = left;
    layout->page1.top = top;
    layout->page1.right = static_cast<int>(left + t * W);
    layout->page1.bottom = static_cast<int>(top + t * H);
    if (layout->bTwoPages)
    {
        layout->page2 = layout->page1;
        int shift = static_cast<int>(t * 300);
        layout->page2.left = layout->page1.right + shift;
        layout->page2.right = layout->page2.left + (layout->page1.right - layout->page1.left);
    }
    BOOL side = a->nVazbaBokem == 1;
    double across = a->nOkrajLevy + a->nOkrajPravy + (side ? a->nVazba : 0);
    double down = a->nOkrajHorni + a->nOkrajDolni + (side ? 0 : a->nVazba);
    layout->bTextFits = across < W && down < H;
    if (layout->bTextFits)
    {
        layout->nBinding = static_cast<int>(t * a->nVazba);
        layout->nTop = static_cast<int>(t * a->nOkrajHorni + 1);
        layout->nBottom = static_cast<int>(t * a->nOkrajDolni + 1);
        layout->nLeft = static_cast<int>(t * a->nOkrajLevy + 1);
        layout->nRight = static_cast<int>(t * a->nOkrajPravy + 1);
    }
}

CPageSetupPreview::CPageSetupPreview(const structVzhledStranky* appearance)
    : m_pAppearance(appearance), m_cx(0), m_cy(0), m_hChecker(nullptr)
{
    memset(&m_layout, 0, sizeof(m_layout));
    // A 50 % checker of an 8 x 8 one-bit bitmap.
    static const WORD rows[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, rows);
    if (bitmap)
    {
        m_hChecker = CreatePatternBrush(bitmap);
        DeleteObject(bitmap);
    }
}

CPageSetupPreview::~CPageSetupPreview()
{
    if (m_hChecker) DeleteObject(m_hChecker);
}

BOOL CPageSetupPreview::TakeOver(CWnd* page, int frameId)
{
    if (!SubclassDlgItem(frameId, page)) return FALSE;
    RECT client;
    GetClientRect(&client);
    m_cx = client.right;
    m_cy = client.bottom;
    RecalcLayout();
    return TRUE;
}

void CPageSetupPreview::RecalcLayout()
{
    ComputePageSetupLayout(m_pAppearance, m_cx, m_cy, &m_layout);
    if (m_hWnd) Invalidate(FALSE);
}

LRESULT CPageSetupPreview::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SIZE:
        m_cx = LOWORD(lParam);
        m_cy = HIWORD(lParam);
        RecalcLayout();
        return 0;
    case WM_ERASEBKGND:
        return 1;  // the paint covers everything
    case WM_PAINT:
    {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(m_hWnd, &ps);
        RECT client;
        ::GetClientRect(m_hWnd, &client);
        m_cx = client.right;
        m_cy = client.bottom;
        ComputePageSetupLayout(m_pAppearance, m_cx, m_cy, &m_layout);
        Paint(dc);
        EndPaint(m_hWnd, &ps);
        return 0;
    }
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CPageSetupPreview::Paint(HDC dc)
{
    RECT client = {0, 0, m_cx, m_cy};
    BOOL themed = FALSE;
    typedef BOOL(WINAPI * IsAppThemedProc)();
    typedef HRESULT(WINAPI * DrawParentProc)(HWND, HDC, const RECT*);
    static HMODULE theme = LoadLibraryA("uxtheme.dll");
    if (theme)
    {
        IsAppThemedProc isThemed = reinterpret_cast<IsAppThemedProc>(GetProcAddress(theme, "IsAppThemed"));
        DrawParentProc drawParent =
            reinterpret_cast<DrawParentProc>(GetProcAddress(theme, "DrawThemeParentBackground"));
        if (isThemed && drawParent && isThemed()) themed = SUCCEEDED(drawParent(m_hWnd, dc, &client));
    }
    if (!themed) FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    if (!m_layout.bPages) return;

    const RECT* pages[2] = {&m_layout.page1, &m_layout.page2};
    int count = m_layout.bTwoPages ? 2 : 1;
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    for (int i = 0; i < count; i++)
    {
        RECT shadow = *pages[i];
        OffsetRect(&shadow, 2, 2);
        FillRect(dc, &shadow, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
        Rectangle(dc, pages[i]->left, pages[i]->top, pages[i]->right, pages[i]->bottom);
        if (m_layout.bTextFits)
        {
            // Facing pages have their bindings inside: the first one on the right.
            BOOL bindingLeft = i == 1 || !m_layout.bTwoPages;
            PaintContents(dc, *pages[i], bindingLeft);
        }
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
}

void CPageSetupPreview::PaintContents(HDC dc, const RECT& page, BOOL bindingLeft)
{
    const PageSetupLayout& l = m_layout;
    BOOL side = m_pAppearance->nVazbaBokem == 1;
    RECT strip;
    if (!side)
        SetRect(&strip, page.left + 1, page.top + 1, page.right - 1, page.top + 1 + l.nBinding);
    else if (bindingLeft)
        SetRect(&strip, page.left + 1, page.top + 1, page.left + 1 + l.nBinding, page.bottom - 1);
    else
        SetRect(&strip, page.right - 1 - l.nBinding, page.top + 1, page.right - 1, page.bottom - 1);
    if (m_hChecker)
    {
        COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
        COLORREF oldBack = SetBkColor(dc, RGB(255, 255, 255));
        FillRect(dc, &strip, m_hChecker);
        SetBkColor(dc, oldBack);
        SetTextColor(dc, oldText);
    }
    RECT text;
    if (!side)
        SetRect(&text, page.left + l.nLeft, page.top + l.nTop + l.nBinding, page.right - l.nRight,
                page.bottom - l.nBottom);
    else if (bindingLeft)
        SetRect(&text, page.left + l.nLeft + l.nBinding, page.top + l.nTop, page.right - l.nRight,
                page.bottom - l.nBottom);
    else
        SetRect(&text, page.left + l.nRight, page.top + l.nTop, page.right - l.nLeft - l.nBinding,
                page.bottom - l.nBottom);
    int width = text.right - text.left;
    if (width < 7 || IsRectEmpty(&text)) return;
    // Imitation text: lines every 4 pixels in groups of four, a paragraph's first line
    // indented, its last one short.
    int line = 0;
    for (int y = text.top; y < text.bottom; y += 4)
    {
        int inGroup = line % 4;
        int x0 = text.left + (inGroup == 0 ? 6 : 0);
        int x1 = inGroup == 3 ? text.left + width / 3 : text.right;
        MoveToEx(dc, x0, y, nullptr);
        LineTo(dc, x1, y);
        line++;
        if (inGroup == 3) y += 4;
    }
}

// ---- margin fields -------------------------------------------------------------------------

WORD MarginTextToTenths(const char* text, BOOL* readable)
{
    if (readable) *readable = FALSE;
    if (!text) return 0;
    char buffer[64];
    strncpy(buffer, text, sizeof(buffer) - 1);
    buffer[sizeof(buffer) - 1] = 0;
    for (char* p = buffer; *p; p++)
        if (*p == ',') *p = '.';
    const char* start = buffer;
    while (*start == ' ' || *start == '\t') start++;
    const char* sign = (*start == '+' || *start == '-') ? start + 1 : start;
    if (*sign < '0' || *sign > '9')
    {
        if (*sign != '.' || sign[1] < '0' || sign[1] > '9') return 0;  // no number, "nan", "inf"
    }
    char* end = nullptr;
    double mm = SanitizeDouble(strtod(start, &end));
    while (end && (*end == ' ' || *end == '\t')) end++;
    if (!end || *end != 0 || IsNoValue(mm)) return 0;
    if (readable) *readable = TRUE;
    // Kept inside the range the spin controls offer rather than wrapped into 16 bits.
    if (mm <= 0) return 0;
    if (mm >= PSMarginMaxMm) return PSMarginMaxMm * 10;
    // A tenth typed as 2,3 is 2,3 mm even where its double lies just below.
    return static_cast<WORD>(mm * 10 + 1e-7);
}

CString MarginTenthsToText(WORD tenths)
{
    CString text;
    text.Format("%.lf", tenths / 10.0);
    return text;
}

// ---- the sheet -----------------------------------------------------------------------------

#include "PrinterData.h"
#include "afxseams.h"
#include "printres.h"
#include "ptools.h"

namespace {

struct MarginField
{
    int edit;
    int spin;
    WORD structVzhledStranky::*field;
};
const MarginField kMargins[5] = {
    {IDC_PS_HORNI, IDC_PS_SPIN_HORNI, &structVzhledStranky::nOkrajHorni},
    {IDC_PS_DOLNI, IDC_PS_SPIN_DOLNI, &structVzhledStranky::nOkrajDolni},
    {IDC_PS_LEVY, IDC_PS_SPIN_LEVY, &structVzhledStranky::nOkrajLevy},
    {IDC_PS_PRAVY, IDC_PS_SPIN_PRAVY, &structVzhledStranky::nOkrajPravy},
    {IDC_PS_VAZBA, IDC_PS_SPIN_VAZBA, &structVzhledStranky::nVazba},
};

}  // namespace

// ---- margins page ----

CPPPSOkraje::CPPPSOkraje(structVzhledStranky* appearance, CPageSetupDlg* sheet, BOOL withDefault)
    : CPPropertyPage(IDD_PS_OKRAJE), m_pAppearance(appearance), m_pSheet(sheet), m_bWithDefault(withDefault),
      m_bInitialising(TRUE), m_wndPreview(appearance)
{
}

CPPPSOkraje::~CPPPSOkraje() {}

BOOL CPPPSOkraje::OnInitDialog()
{
    m_wndPreview.TakeOver(this, IDC_PS_NAHLED_OKRAJE);
    return CPPropertyPage::OnInitDialog();
}

BOOL CPPPSOkraje::OnSetActive()
{
    BOOL first = m_bFirstSetActive;
    BOOL result = CPPropertyPage::OnSetActive();
    if (!first) TransferData(0);
    return result;
}

void CPPPSOkraje::Transfer(CTransfer* t)
{
    if (t->failId != INT_MAX) return;
    // Filling the edits raises their notifications; they are not changes of the user.
    if (t->direction == 0) m_bInitialising = TRUE;
    for (const MarginField& m : kMargins)
    {
        if (t->direction == 0)
        {
            ::SendDlgItemMessageA(m_hWnd, m.spin, UDM_SETRANGE32, 0, PSMarginMaxMm);
            ::SetDlgItemTextA(m_hWnd, m.edit, MarginTenthsToText(m_pAppearance->*m.field));
        }
        else
        {
            char text[64];
            ::GetDlgItemTextA(m_hWnd, m.edit, text, sizeof(text));
            BOOL readable = FALSE;
            m_pAppearance->*m.field = MarginTextToTenths(text, &readable);
            if (!readable) ::SetDlgItemTextA(m_hWnd, m.edit, "0");
        }
    }
    int mirrored = m_pAppearance->bZrcadlove;
    int reverse = m_pAppearance->bObracenePoradi;
    int side = m_pAppearance->nVazbaBokem;
    t->Check(IDC_PS_ZRCADLOVE, &mirrored);
    t->Check(IDC_PS_OBRACENE, &reverse);
    t->Radio(IDC_PS_VAZBA_BOKEM, 1, &side);
    t->Radio(IDC_PS_VAZBA_NAHORE, 0, &side);
    if (t->direction == 1)
    {
        m_pAppearance->bZrcadlove = mirrored;
        m_pAppearance->bObracenePoradi = reverse;
        m_pAppearance->nVazbaBokem = side;
    }
    else
    {
        UpdateControls();
        m_bInitialising = FALSE;
    }
}

void CPPPSOkraje::UpdateControls()
{
    BOOL top = ::IsDlgButtonChecked(m_hWnd, IDC_PS_VAZBA_NAHORE) == BST_CHECKED;
    if (top) ::CheckDlgButton(m_hWnd, IDC_PS_ZRCADLOVE, BST_UNCHECKED);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_PS_ZRCADLOVE), !top);
    BOOL mirrored = ::IsDlgButtonChecked(m_hWnd, IDC_PS_ZRCADLOVE) == BST_CHECKED;
    ::SetDlgItemTextA(m_hWnd, IDC_PS_LABEL_LEVY, mirrored ? "Vn&itřní" : "V&levo");
    ::SetDlgItemTextA(m_hWnd, IDC_PS_LABEL_PRAVY, mirrored ? "Vně&jší" : "V&pravo");
    BOOL initialising = m_bInitialising;
    m_bInitialising = TRUE;  // the values written back must not come round again
    TransferData(1);
    m_bInitialising = initialising;
    m_wndPreview.RecalcLayout();
}

BOOL CPPPSOkraje::OnCommand(WPARAM wParam, LPARAM lParam)
{
    int id = LOWORD(wParam);
    int code = HIWORD(wParam);
    if (!m_bInitialising)
    {
        if (id == IDC_PS_VYCHOZI)
        {
            UpdateControls();
            m_pSheet->SetAsDefault();
            return TRUE;
        }
        if (code == BN_CLICKED && lParam)
        {
            UpdateControls();
            return TRUE;
        }
        if (code == EN_UPDATE)
        {
            m_bInitialising = TRUE;
            TransferData(1);
            m_bInitialising = FALSE;
            m_wndPreview.RecalcLayout();
            return TRUE;
        }
    }
    return CPPropertyPage::OnCommand(wParam, lParam);
}

LRESULT CPPPSOkraje::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SHOWWINDOW && wParam) m_wndPreview.RecalcLayout();
    return CPPropertyPage::WindowProc(message, wParam, lParam);
}

// ---- paper page ----

CPPPSFormat::CPPPSFormat(structVzhledStranky* appearance, CPageSetupDlg* sheet, KPVDOC document)
    : CPPropertyPage(IDD_PS_FORMAT), m_pAppearance(appearance), m_pSheet(sheet), m_hDocument(document),
      m_wndPreview(appearance)
{
}

CPPPSFormat::~CPPPSFormat() {}

BOOL CPPPSFormat::OnInitDialog()
{
    m_wndPreview.TakeOver(this, IDC_PS_NAHLED_FORMAT);
    return CPPropertyPage::OnInitDialog();
}

void CPPPSFormat::FillLists()
{
    CPrinterData& printer = PrinterData();
    HWND papers = ::GetDlgItem(m_hWnd, IDC_PS_PAPIR);
    HWND sources = ::GetDlgItem(m_hWnd, IDC_PS_ZDROJ);
    ::SendMessageA(papers, CB_RESETCONTENT, 0, 0);
    ::SendMessageA(sources, CB_RESETCONTENT, 0, 0);
    int chosen = 0;
    for (int i = 0; i < printer.m_Forms.Count; i++)
    {
        ::SendMessageA(papers, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(printer.m_Forms[i].szName));
        if (printer.m_Forms[i].nCode == m_pAppearance->nPapir) chosen = i;
    }
    if (printer.m_Forms.Count) ::SendMessageA(papers, CB_SETCURSEL, chosen, 0);
    chosen = 0;
    for (int i = 0; i < printer.m_Bins.Count; i++)
    {
        ::SendMessageA(sources, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(printer.m_Bins[i].szName));
        if (printer.m_Bins[i].nCode == m_pAppearance->nZdroj) chosen = i;
    }
    if (printer.m_Bins.Count) ::SendMessageA(sources, CB_SETCURSEL, chosen, 0);
    ::CheckRadioButton(m_hWnd, IDC_PS_NA_VYSKU, IDC_PS_NA_SIRKU,
                       m_pAppearance->nOrientace == 1 ? IDC_PS_NA_VYSKU : IDC_PS_NA_SIRKU);
    OnPaperChanged();
    OnOrientationChanged();
}

void CPPPSFormat::OnPaperChanged()
{
    int index = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_PS_PAPIR, CB_GETCURSEL, 0, 0));
    CPrinterData& printer = PrinterData();
    if (index < 0 || index >= printer.m_Forms.Count) return;
    const CPrinterData::CForm& form = printer.m_Forms[index];
    char text[32];
    FormatBuffer(text, sizeof(text), "%.f", form.nWidth / 10.0);
    ::SetDlgItemTextA(m_hWnd, IDC_PS_SIRKA, text);
    FormatBuffer(text, sizeof(text), "%.f", form.nLength / 10.0);
    ::SetDlgItemTextA(m_hWnd, IDC_PS_VYSKA, text);
    m_pAppearance->nPapir = form.nCode;
    m_pAppearance->nSirkaPapiru = form.nWidth;
    m_pAppearance->nDelkaPapiru = form.nLength;
}

void CPPPSFormat::OnSourceChanged()
{
    int index = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_PS_ZDROJ, CB_GETCURSEL, 0, 0));
    CPrinterData& printer = PrinterData();
    if (index < 0 || index >= printer.m_Bins.Count) return;
    m_pAppearance->nZdroj = printer.m_Bins[index].nCode;
}

void CPPPSFormat::OnOrientationChanged()
{
    BOOL portrait = ::IsDlgButtonChecked(m_hWnd, IDC_PS_NA_VYSKU) == BST_CHECKED;
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(IDI_PS_PORTRAIT), (LPCSTR)RT_GROUP_ICON);
    HICON icon = LoadIconA(module, MAKEINTRESOURCEA(portrait ? IDI_PS_PORTRAIT : IDI_PS_LANDSCAPE));
    ::SendDlgItemMessageA(m_hWnd, IDC_PS_IKONA, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    m_pAppearance->nOrientace = portrait ? 1 : 2;
}

void CPPPSFormat::Transfer(CTransfer* t)
{
    // The choices go into the appearance as they are made; the printer gets them on OK.
    if (t->direction == 0) FillLists();
}

BOOL CPPPSFormat::OnSetActive()
{
    BOOL first = m_bFirstSetActive;
    BOOL result = CPPropertyPage::OnSetActive();
    if (!first) TransferData(0);
    return result;
}

void CPPPSFormat::ApplyPaper()
{
    KPVPRINTERRECA record;
    memset(&record, 0, sizeof(record));
    record.nPaperSize = static_cast<short>(m_pAppearance->nPapir);
    record.nOrientation = static_cast<short>(m_pAppearance->nOrientace);
    record.nSource = static_cast<short>(m_pAppearance->nZdroj);
    PSSelectOutputDeviceA(m_hDocument, 4, &record);
    PrinterData().ReadPrinterPage(m_pAppearance);
}

BOOL CPPPSFormat::OnCommand(WPARAM wParam, LPARAM lParam)
{
    int id = LOWORD(wParam);
    int code = HIWORD(wParam);
    BOOL handled = TRUE;
    if (id == IDC_PS_PAPIR && code == CBN_SELCHANGE)
        OnPaperChanged();
    else if (id == IDC_PS_ZDROJ && code == CBN_SELCHANGE)
        OnSourceChanged();
    else if ((id == IDC_PS_NA_VYSKU || id == IDC_PS_NA_SIRKU) && code == BN_CLICKED)
        OnOrientationChanged();
    else if (id == IDC_PS_VYCHOZI)
        m_pSheet->SetAsDefault();
    else
        handled = FALSE;
    if (handled)
    {
        m_wndPreview.RecalcLayout();
        return TRUE;
    }
    return CPPropertyPage::OnCommand(wParam, lParam);
}

LRESULT CPPPSFormat::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SHOWWINDOW && wParam) m_wndPreview.RecalcLayout();
    return CPPropertyPage::WindowProc(message, wParam, lParam);
}

// ---- sheet ----

CPageSetupDlg::CPageSetupDlg(CWnd* parent, structVzhledStranky* appearance, KPVDOC document,
                             structVzhledStranky* defaultAppearance, int* changedDefault, BOOL withPaperPage)
    : CPropertySheet("Vzhled stránky", parent), m_pCaller(appearance), m_pDefault(defaultAppearance),
      m_pChangedDefault(changedDefault), m_bWithPaperPage(withPaperPage),
      m_pageOkraje(&m_copy, this, defaultAppearance != nullptr), m_pageFormat(&m_copy, this, document)
{
    if (m_pChangedDefault) *m_pChangedDefault = 0;
    CWaitCursor wait;
    m_copy = *appearance;
    PrinterData().Refresh();
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    AddPage(&m_pageOkraje);
    if (m_bWithPaperPage) AddPage(&m_pageFormat);
}

CPageSetupDlg::~CPageSetupDlg() {}

INT_PTR CPageSetupDlg::DoModal()
{
    INT_PTR result = CPropertySheet::DoModal();
    // Only an accepted sheet reaches the printer and the caller; the pages have checked and
    // stored their values into the copy by then.
    if (result == IDOK)
    {
        if (m_bWithPaperPage) m_pageFormat.ApplyPaper();
        *m_pCaller = m_copy;
    }
    return result;
}

BOOL CPageSetupDlg::OnInitDialog()
{
    BOOL result = CPropertySheet::OnInitDialog();
    // The button sits at the left end of the row of OK and Storno.
    HWND ok = ::GetDlgItem(m_hWnd, IDOK);
    RECT button = {0, 0, 0, 0};
    if (ok)
    {
        ::GetWindowRect(ok, &button);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&button), 2);
    }
    RECT tab = {0, 0, 0, 0};
    CTabCtrl* tabs = GetTabControl();
    if (tabs && tabs->GetSafeHwnd())
    {
        ::GetWindowRect(tabs->GetSafeHwnd(), &tab);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&tab), 2);
    }
    CRect place(tab.left, button.top, tab.left + (button.right - button.left), button.bottom);
    if (m_btnDefault.Create("Výc&hozí...", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, place, this, IDC_PS_VYCHOZI))
    {
        m_btnDefault.SendMessage(WM_SETFONT, SendMessage(WM_GETFONT), 0);
        m_btnDefault.ShowWindow(m_pDefault ? SW_SHOW : SW_HIDE);
    }
    return result;
}

BOOL CPageSetupDlg::SelectPage(int index)
{
    if (index < 0 || index >= PageCount() || index == GetActiveIndex()) return FALSE;
    return SetActivePage(index);
}

void CPageSetupDlg::SetAsDefault()
{
    if (AfxShowMessageBox(m_hWnd,
                          "Chcete změnit výchozí nastavení vzhledu stránky?\n\nZměna ovlivní všechny nové zakázky "
                          "založené na šabloně NORMAL.",
                          AfxGetAppName(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (m_pDefault) *m_pDefault = m_copy;
    if (m_pChangedDefault) *m_pChangedDefault = 1;
}

BOOL CPageSetupDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_PS_VYCHOZI)
    {
        // On the margins page the values in its fields become the default first.
        if (GetActivePage() == &m_pageOkraje)
            m_pageOkraje.SendMessage(WM_COMMAND, wParam, lParam);
        else
            SetAsDefault();
        return TRUE;
    }
    return CPropertySheet::OnCommand(wParam, lParam);
}
