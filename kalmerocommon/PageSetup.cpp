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
