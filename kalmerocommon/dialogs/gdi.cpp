// The shared GDI set, label colours and the FlexWrite drawing routines.
#include "gdi.h"

#include <string.h>
#include <uxtheme.h>

#include "str.h"
#include "trace.h"

// ---- label colours ------------------------------------------------------------------------

namespace {
const structBarvyPopisku* g_pBarvyPopisku = nullptr;
}

void SetDefaultBarvyPopisku(structBarvyPopisku* colours)
{
    colours->unitColour = RGB(0, 0, 0);
    colours->abbreviationColour = RGB(0, 0, 160);
    colours->quantityColour = RGB(0, 0, 160);
    colours->colourUnits = 0;
    colours->colourAbbreviations = 1;
    colours->colourQuantities = 1;
}

const structBarvyPopisku* SetBarvyPopisku(const structBarvyPopisku* colours)
{
    const structBarvyPopisku* previous = g_pBarvyPopisku;
    g_pBarvyPopisku = colours;
    return previous;
}

const structBarvyPopisku* GetBarvyPopisku() { return g_pBarvyPopisku; }

BOOL GetLabelColour(int controlId, COLORREF* colour)
{
    const structBarvyPopisku* c = g_pBarvyPopisku;
    if (c == nullptr)
        return FALSE;
    if (controlId >= 20000 && controlId <= 20999 && c->colourUnits) {
        *colour = c->unitColour;
        return TRUE;
    }
    if (controlId >= 21000 && controlId <= 21999 && c->colourQuantities) {
        *colour = c->quantityColour;
        return TRUE;
    }
    if (controlId >= 22000 && controlId <= 22999 && c->colourAbbreviations) {
        *colour = c->abbreviationColour;
        return TRUE;
    }
    return FALSE;
}

// ---- the GDI set ----------------------------------------------------------------------------

CGdiSet g_GdiSet;

CGdiSet::CGdiSet()
{
    m_nAveCharWidth = 0;
    m_nTextHeight = 0;
    m_hNormalFont = m_hBoldFont = m_hLargeFont = m_hLargeBoldFont = NULL;
    m_hSmallFont = m_hSymbolFont = m_hSmallBoldFont = m_hSymbolBoldFont = NULL;
    m_hWindowBrush = m_hHighlightBrush = NULL;
    m_hFacePen = m_hShadowPen = NULL;
    m_hComboArrow = NULL;
    memset(&m_FlexWriteAttrs, 0, sizeof m_FlexWriteAttrs);
    m_bColourDepth = 0;
}

CGdiSet::~CGdiSet() { Destroy(); }

void CGdiSet::Destroy()
{
    HGDIOBJ objects[] = {m_hNormalFont, m_hBoldFont,       m_hLargeFont,     m_hLargeBoldFont,
                         m_hSmallFont,  m_hSymbolFont,     m_hSmallBoldFont, m_hSymbolBoldFont,
                         m_hWindowBrush, m_hHighlightBrush, m_hFacePen,       m_hShadowPen,
                         m_hComboArrow};
    for (HGDIOBJ o : objects)
        if (o != NULL)
            ::DeleteObject(o);
    m_hNormalFont = m_hBoldFont = m_hLargeFont = m_hLargeBoldFont = NULL;
    m_hSmallFont = m_hSymbolFont = m_hSmallBoldFont = m_hSymbolBoldFont = NULL;
    m_hWindowBrush = m_hHighlightBrush = NULL;
    m_hFacePen = m_hShadowPen = NULL;
    m_hComboArrow = NULL;
}

namespace {

HFONT MakeFont(const char* face, LONG height, LONG weight)
{
    return ::CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, EASTEUROPE_CHARSET, OUT_DEVICE_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, face);
}

}  // namespace

int CGdiSet::Create()
{
    Destroy();
    HDC screen = ::GetDC(NULL);
    m_bColourDepth = ::GetDeviceCaps(screen, BITSPIXEL) >= 5 ? 1 : 0;
    ::ReleaseDC(NULL, screen);

    LOGFONTA lf = {};
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    const LONG h = lf.lfHeight;  // negative: a character height; h - 2 is taller, h + 1 smaller

    int result = 1;
    const char* shell = "MS Shell Dlg 2";
    result &= (m_hLargeFont = MakeFont(shell, h - 2, 100)) != NULL;
    result &= (m_hLargeBoldFont = MakeFont(shell, h - 2, 700)) != NULL;
    result &= (m_hNormalFont = MakeFont(shell, h, 100)) != NULL;
    result &= (m_hBoldFont = MakeFont(shell, h, 700)) != NULL;
    result &= (m_hSmallFont = MakeFont("Arial", h + 1, 100)) != NULL;
    result &= (m_hSmallBoldFont = MakeFont("Arial", h + 1, 700)) != NULL;
    result &= (m_hSymbolFont = MakeFont("Symbol", h, 100)) != NULL;
    result &= (m_hSymbolBoldFont = MakeFont("Symbol", h, 700)) != NULL;

    if (result) {
        HDC dc = ::GetDC(NULL);
        HGDIOBJ old = ::SelectObject(dc, m_hNormalFont);
        TEXTMETRICA tm = {};
        ::GetTextMetricsA(dc, &tm);
        ::SelectObject(dc, old);
        ::ReleaseDC(NULL, dc);
        m_nAveCharWidth = tm.tmAveCharWidth + 1;
        m_nTextHeight = tm.tmHeight;

        m_FlexWriteAttrs.colour1 = RGB(0, 0, 0);
        m_FlexWriteAttrs.colour2 = RGB(0, 0, 255);
        m_FlexWriteAttrs.colour3 = RGB(0, 255, 0);
        m_FlexWriteAttrs.colour4 = RGB(255, 0, 0);
        m_FlexWriteAttrs.normalFont = m_hNormalFont;
        m_FlexWriteAttrs.boldFont = m_hBoldFont;
        m_FlexWriteAttrs.indexFont = m_hSmallFont;
        m_FlexWriteAttrs.symbolFont = m_hSymbolFont;
        m_FlexWriteAttrs.boldIndexFont = m_hSmallBoldFont;
        m_FlexWriteAttrs.boldSymbolFont = m_hSymbolBoldFont;
    }

    result &= (m_hWindowBrush = ::CreateSolidBrush(::GetSysColor(COLOR_WINDOW))) != NULL;
    result &= (m_hHighlightBrush = ::CreateSolidBrush(::GetSysColor(COLOR_HIGHLIGHT))) != NULL;
    result &= (m_hFacePen = ::CreatePen(PS_SOLID, 0, ::GetSysColor(COLOR_BTNFACE))) != NULL;
    result &= (m_hShadowPen = ::CreatePen(PS_SOLID, 0, ::GetSysColor(COLOR_BTNSHADOW))) != NULL;
    // OBM_COMBO: the arrow of the system combo box (its name needs OEMRESOURCE).
    m_hComboArrow = ::LoadBitmapA(NULL, MAKEINTRESOURCEA(32738));
    return result;
}

// ---- FlexWrite ------------------------------------------------------------------------------

namespace {

// The drawing state of one FlexWrite text.
struct FlexState
{
    const CFlexWriteAttrs* attrs;
    HFONT font;   // the font characters are drawn in now (null: the DC's own)
    BOOL bold;
    int shift;    // baseline shift in logical units
    COLORREF colour;
};

// Applies the code letter `c` (after an "@") while drawing. yUp: the DC's y axis points up.
void ApplyDrawCode(HDC dc, FlexState& s, char c, BOOL yUp)
{
    ::SetTextCharacterExtra(dc, c == 's' ? 1 : 0);
    const CFlexWriteAttrs* a = s.attrs;
    switch (c) {
    case '1': s.colour = a->colour1; ::SetTextColor(dc, s.colour); break;
    case '2': s.colour = a->colour2; ::SetTextColor(dc, s.colour); break;
    case '3': s.colour = a->colour3; ::SetTextColor(dc, s.colour); break;
    case '4': s.colour = a->colour4; ::SetTextColor(dc, s.colour); break;
    case 'n': s.font = a->normalFont; s.bold = FALSE; s.shift = 0; break;
    case 't': s.font = a->boldFont; s.bold = TRUE; s.shift = 0; break;
    case 'h': s.font = s.bold ? a->boldIndexFont : a->indexFont; s.shift = yUp ? 2 : -2; break;
    case 'd': s.font = s.bold ? a->boldIndexFont : a->indexFont; s.shift = yUp ? -2 : 2; break;
    case 's': s.font = s.bold ? a->boldSymbolFont : a->symbolFont; break;
    default: break;
    }
    if (s.font != NULL)
        ::SelectObject(dc, s.font);
}

// The font measuring uses after code `c`; bold is not tracked.
HFONT MeasureFont(const CFlexWriteAttrs* a, char c, HFONT current)
{
    switch (c) {
    case 'n': return a->normalFont;
    case 't': return a->boldFont;
    case 'h':
    case 'd': return a->indexFont;
    case 's': return a->symbolFont;
    default: return current;
    }
}

int CharWidth(HDC dc, char c)
{
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(dc, &c, 1, &size);
    return size.cx;
}

BOOL YAxisUp(HDC dc)
{
    SIZE extent = {1, 1};
    ::GetViewportExtEx(dc, &extent);
    return extent.cy < 0;
}

// Draws the text; with an ellipsis rectangle, stops with "…" where the next character would
// not fit.
void DrawFlex(HDC dc, int x, int y, const char* text, const CFlexWriteAttrs* attrs, const RECT* ellipsisRect)
{
    if (text == NULL || attrs == NULL)
        return;
    const int oldExtra = ::GetTextCharacterExtra(dc);
    const COLORREF oldColour = ::GetTextColor(dc);
    HGDIOBJ oldFont = ::GetCurrentObject(dc, OBJ_FONT);
    const BOOL yUp = YAxisUp(dc);

    FlexState s = {attrs, attrs->normalFont, FALSE, 0, attrs->colour1};
    ::SetTextColor(dc, s.colour);
    if (s.font != NULL)
        ::SelectObject(dc, s.font);

    BOOL cut = FALSE;
    if (ellipsisRect != NULL)
        cut = ellipsisRect->left + GetFlexTextWidth(dc, text, attrs) > ellipsisRect->right;
    const char ellipsis = '\x85';

    for (const char* p = text; *p != '\0';) {
        if (cut) {
            int need = CharWidth(dc, ellipsis) + CharWidth(dc, *p);
            if (x + need > ellipsisRect->right) {
                ::TextOutA(dc, x, ellipsisRect->top, &ellipsis, 1);
                break;
            }
        }
        if (*p == '@') {
            char c = p[1];
            if (c == '\0')
                break;
            if (c == '@') {
                ::SetTextCharacterExtra(dc, 0);
                ::TextOutA(dc, x, y + s.shift, "@", 1);
                x += CharWidth(dc, '@');
            } else {
                ApplyDrawCode(dc, s, c, yUp);
            }
            p += 2;
            continue;
        }
        ::TextOutA(dc, x, y + s.shift, p, 1);
        x += CharWidth(dc, *p);
        ++p;
    }

    ::SetTextCharacterExtra(dc, oldExtra);
    ::SetTextColor(dc, oldColour);
    ::SelectObject(dc, oldFont);
}

}  // namespace

void DrawFlexText(HDC dc, int x, int y, const char* text, const CFlexWriteAttrs* attrs)
{
    DrawFlex(dc, x, y, text, attrs, NULL);
}

int GetFlexTextWidth(HDC dc, const char* text, const CFlexWriteAttrs* attrs)
{
    if (text == NULL || attrs == NULL)
        return 0;
    HGDIOBJ oldFont = ::GetCurrentObject(dc, OBJ_FONT);
    HFONT font = attrs->normalFont;
    if (font != NULL)
        ::SelectObject(dc, font);
    int width = 0;
    for (const char* p = text; *p != '\0';) {
        if (*p == '@') {
            char c = p[1];
            if (c == '\0')
                break;
            if (c == '@') {
                width += CharWidth(dc, '@');
            } else {
                font = MeasureFont(attrs, c, font);
                if (font != NULL)
                    ::SelectObject(dc, font);
            }
            p += 2;
            continue;
        }
        width += CharWidth(dc, *p);
        ++p;
    }
    ::SelectObject(dc, oldFont);
    return width;
}

void DrawFlexTextInRect(HDC dc, const char* text, int, const RECT* rect, UINT format, void*,
                        const CFlexWriteAttrs* attrs)
{
    if (rect == NULL)
        return;
    DrawFlex(dc, rect->left, rect->top, text, attrs, (format & DT_END_ELLIPSIS) ? rect : NULL);
}

void TextOutColor(HDC dc, int x, int y, const char* text, HFONT font, COLORREF colour)
{
    COLORREF oldColour = ::SetTextColor(dc, colour);
    HGDIOBJ oldFont = ::SelectObject(dc, font);
    ::TextOutA(dc, x, y, text, StrLen(text));
    ::SelectObject(dc, oldFont);
    ::SetTextColor(dc, oldColour);
}

BOOL FitRectToMonitor(RECT* rect, BOOL allowPartial)
{
    HMONITOR monitor = ::MonitorFromRect(rect, MONITOR_DEFAULTTONEAREST);
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (!::GetMonitorInfoA(monitor, &info))
        return 0;
    const RECT& work = info.rcWork;
    RECT overlap;
    const BOOL inside = rect->left >= work.left && rect->top >= work.top && rect->right <= work.right &&
                        rect->bottom <= work.bottom;
    if (inside || (allowPartial && ::IntersectRect(&overlap, rect, &work)))
        return 0;
    if (work.right - work.left < rect->right - rect->left)
        rect->right = rect->left + (work.right - work.left);
    if (work.bottom - work.top < rect->bottom - rect->top)
        rect->bottom = rect->top + (work.bottom - work.top);
    if (rect->left < work.left)
        ::OffsetRect(rect, work.left - rect->left, 0);
    if (rect->top < work.top)
        ::OffsetRect(rect, 0, work.top - rect->top);
    if (rect->right > work.right)
        ::OffsetRect(rect, work.right - rect->right, 0);
    if (rect->bottom > work.bottom)
        ::OffsetRect(rect, 0, work.bottom - rect->bottom);
    return 1;
}

// ---- owner drawing of controls --------------------------------------------------------------

namespace {

// The text of the item into a buffer of 512 bytes.
void ItemText(const DRAWITEMSTRUCT* item, char* text)
{
    text[0] = '\0';
    switch (item->CtlType) {
    case ODT_MENU: {
        MENUITEMINFOA mii = {};
        mii.cbSize = sizeof mii;
        mii.fMask = MIIM_DATA;
        if (::GetMenuItemInfoA((HMENU)item->hwndItem, item->itemID, FALSE, &mii) && mii.dwItemData != 0) {
            const char* s = (const char*)mii.dwItemData;
            // A text of 512 characters or more does not fit and is drawn empty.
            if (StrLen(s) < 512)
                StrCpyN(text, s, 512);
        }
        break;
    }
    case ODT_LISTBOX:
    case ODT_COMBOBOX: {
        const UINT countMsg = item->CtlType == ODT_LISTBOX ? LB_GETCOUNT : CB_GETCOUNT;
        LRESULT count = ::SendMessageA(item->hwndItem, countMsg, 0, 0);
        if (count > 0 && (LONG_PTR)item->itemData > 0)
            StrCpyN(text, (const char*)item->itemData, 511);
        break;
    }
    default:
        ::GetWindowTextA(item->hwndItem, text, 512);
        break;
    }
}

void FillSys(HDC dc, const RECT* r, int index)
{
    ::FillRect(dc, r, ::GetSysColorBrush(index));
}

void DrawMenuItem(DRAWITEMSTRUCT* item, CFlexWriteAttrs* attrs, const char* text)
{
    HDC dc = item->hDC;
    RECT r = item->rcItem;
    COLORREF oldText = ::SetTextColor(dc, ::GetSysColor(COLOR_MENUTEXT));
    COLORREF oldBk = ::SetBkColor(dc, ::GetSysColor(COLOR_MENU));
    attrs->colour1 = ::GetSysColor(COLOR_MENUTEXT);
    const BOOL themed = ::IsThemeActive() && ::IsAppThemed();
    if (item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        if (item->itemState & ODS_SELECTED) {
            FillSys(dc, &r, COLOR_HIGHLIGHT);
            attrs->colour1 = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
        } else if (item->itemAction & ODA_SELECT) {
            FillSys(dc, &r, COLOR_MENU);
        }
        if (item->itemState & ODS_CHECKED) {
            const int cw = ::GetSystemMetrics(SM_CXMENUCHECK), ch = ::GetSystemMetrics(SM_CYMENUCHECK);
            HDC mem = ::CreateCompatibleDC(dc);
            HBITMAP bmp = ::CreateCompatibleBitmap(dc, cw, ch);
            HGDIOBJ old = ::SelectObject(mem, bmp);
            RECT b = {0, 0, cw, ch};
            ::DrawFrameControl(mem, &b, DFC_MENU, DFCS_MENUBULLET);
            ::BitBlt(dc, r.left + 4, r.top, cw, ch, mem, 0, 0, SRCAND);
            ::SelectObject(mem, old);
            ::DeleteObject(bmp);
            ::DeleteDC(mem);
        }
    }
    int oldMode = ::SetBkMode(dc, themed ? TRANSPARENT : ::GetBkMode(dc));
    DrawFlexText(dc, r.left + ::GetSystemMetrics(SM_CXMENUCHECK) + 8, r.top + 3, text, attrs);
    ::SetBkMode(dc, oldMode);
    ::SetBkColor(dc, oldBk);
    ::SetTextColor(dc, oldText);
}

void DrawStatic(DRAWITEMSTRUCT* item, CFlexWriteAttrs* attrs, const char* text, const RECT& r)
{
    HDC dc = item->hDC;
    int oldMode = ::SetBkMode(dc, TRANSPARENT);
    if (!::IsWindowEnabled(item->hwndItem)) {
        attrs->colour1 = ::GetSysColor(COLOR_BTNHIGHLIGHT);
        DrawFlexText(dc, r.left + 1, r.top + 1, text, attrs);
        attrs->colour1 = ::GetSysColor(COLOR_GRAYTEXT);
    } else {
        attrs->colour1 = ::GetSysColor(COLOR_WINDOWTEXT);
    }
    DrawFlexText(dc, r.left, r.top, text, attrs);
    ::SetBkMode(dc, oldMode);
}

void DrawListItem(DRAWITEMSTRUCT* item, CFlexWriteAttrs* attrs, const char* text)
{
    HDC dc = item->hDC;
    RECT r = item->rcItem;
    const BOOL selectionField = (item->itemState & ODS_COMBOBOXEDIT) != 0;
    int bkIndex = -1;
    HTHEME theme = NULL;
    if (selectionField && ::IsThemeActive() && ::IsAppThemed())
        theme = ::OpenThemeData(item->hwndItem, L"EDIT");
    if (theme != NULL) {
        RECT client;
        ::GetClientRect(item->hwndItem, &client);
        const BOOL disabled = (item->itemState & ODS_DISABLED) != 0;
        ::DrawThemeBackground(theme, dc, 3, disabled ? 3 : 1, &client, NULL);
        ::CloseThemeData(theme);
        if (disabled)
            attrs->colour1 = ::GetSysColor(COLOR_GRAYTEXT);
    } else {
        int textIndex;
        if (!::IsWindowEnabled(item->hwndItem)) {
            bkIndex = COLOR_INACTIVEBORDER;
            textIndex = COLOR_GRAYTEXT;
        } else if (item->itemState & ODS_SELECTED) {
            bkIndex = COLOR_HIGHLIGHT;
            textIndex = COLOR_HIGHLIGHTTEXT;
        } else {
            bkIndex = COLOR_WINDOW;
            textIndex = COLOR_WINDOWTEXT;
        }
        FillSys(dc, &r, bkIndex);
        attrs->colour1 = ::GetSysColor(textIndex);
    }
    TRACE_INFO("ST draw " << text << "  BkColor=" << (bkIndex >= 0 ? (long)::GetSysColor(bkIndex) : -1L)
                          << "  x=" << r.left << "  y=" << r.top << "  x2=" << r.right << "  y2=" << r.bottom
                          << " state " << item->itemState << " akce " << item->itemAction);
    int oldMode = ::SetBkMode(dc, TRANSPARENT);
    DrawFlexText(dc, r.left + (selectionField ? 1 : 2), r.top + 1, text, attrs);
    ::SetBkMode(dc, oldMode);
    if (item->CtlType == ODT_LISTBOX && (item->itemState & ODS_FOCUS))
        ::DrawFocusRect(dc, &r);
}

void DrawButton(DRAWITEMSTRUCT* item, CFlexWriteAttrs* attrs, const char* text)
{
    HDC dc = item->hDC;
    RECT r = item->rcItem;
    BOOL selected = (item->itemState & ODS_SELECTED) != 0;
    BOOL focus = (item->itemState & ODS_FOCUS) != 0;
    HTHEME theme = (::IsThemeActive() && ::IsAppThemed()) ? ::OpenThemeData(item->hwndItem, L"BUTTON") : NULL;
    if (theme != NULL) {
        int state = 1;
        if (item->itemState & ODS_DISABLED) {
            state = 4;
            attrs->colour1 = ::GetSysColor(COLOR_GRAYTEXT);
        } else if (selected) {
            state = 3;
        }
        if (state == 1) {
            if (item->itemState & ODS_HOTLIGHT)
                state = 2;
            else if (focus)
                state = 5;
        }
        if (::IsThemeBackgroundPartiallyTransparent(theme, 1, state))
            ::DrawThemeParentBackground(item->hwndItem, dc, &r);
        ::DrawThemeBackground(theme, dc, 1, state, &r, NULL);
        ::CloseThemeData(theme);
    } else {
        UINT flags = DFCS_BUTTONPUSH | DFCS_ADJUSTRECT;
        LONG_PTR user = ::GetWindowLongPtrA(item->hwndItem, GWLP_USERDATA);
        if (user & 1) {
            // A latched toggle: drawn pushed in, its focus state kept in bit 3.
            flags |= DFCS_CHECKED | DFCS_PUSHED | DFCS_BUTTONRADIO;
            selected = TRUE;
            focus = (user & 8) != 0;
        } else if (selected) {
            flags |= DFCS_PUSHED;
        }
        ::DrawFrameControl(dc, &r, DFC_BUTTON, flags);
    }

    const int width = GetFlexTextWidth(dc, text, attrs);
    SIZE extent = {0, 0};
    ::GetTextExtentPoint32A(dc, text, StrLen(text), &extent);
    const int n = (selected ? 1 : 0) + (theme != NULL ? 1 : 0);
    const int x = (r.right - r.left - width) / 2 + r.left + n;
    const int y = (r.bottom - r.top - extent.cy) / 2 + r.top + n - 1;

    int oldMode = ::SetBkMode(dc, TRANSPARENT);
    if (!::IsWindowEnabled(item->hwndItem)) {
        const CFlexWriteAttrs saved = *attrs;
        attrs->colour1 = attrs->colour2 = attrs->colour3 = attrs->colour4 = ::GetSysColor(COLOR_BTNHIGHLIGHT);
        DrawFlexText(dc, x + 1, y + 1, text, attrs);
        attrs->colour1 = attrs->colour2 = attrs->colour3 = attrs->colour4 = ::GetSysColor(COLOR_GRAYTEXT);
        DrawFlexText(dc, x, y, text, attrs);
        attrs->colour2 = saved.colour2;
        attrs->colour3 = saved.colour3;
        attrs->colour4 = saved.colour4;
        attrs->colour1 = saved.colour1;
    } else {
        DrawFlexText(dc, x, y, text, attrs);
    }
    ::SetBkMode(dc, oldMode);
    if (focus) {
        RECT f = r;
        ::InflateRect(&f, theme != NULL ? -3 : -1, theme != NULL ? -3 : -1);
        ::DrawFocusRect(dc, &f);
    }
}

}  // namespace

void DrawFlexItem(DRAWITEMSTRUCT* item, CFlexWriteAttrs* attrs)
{
    if (item == NULL || attrs == NULL)
        return;
    char text[512];
    ItemText(item, text);
    RECT r = item->rcItem;

    if (item->CtlType == ODT_STATIC) {
        if (::IsThemeActive() && ::IsAppThemed())
            ::DrawThemeParentBackground(item->hwndItem, item->hDC, &r);
        else
            FillSys(item->hDC, &r, COLOR_BTNFACE);
    }
    if (item->CtlType != ODT_MENU && (::GetWindowLongA(item->hwndItem, GWL_STYLE) & 0x400))
        r.left += r.right - GetFlexTextWidth(item->hDC, text, attrs) - 2;

    // Every branch draws within the (possibly moved) rectangle.
    const RECT original = item->rcItem;
    item->rcItem = r;
    const COLORREF saved = attrs->colour1;
    COLORREF label;
    if (GetLabelColour((int)item->CtlID, &label))
        attrs->colour1 = label;

    switch (item->CtlType) {
    case ODT_MENU: DrawMenuItem(item, attrs, text); break;
    case ODT_BUTTON: DrawButton(item, attrs, text); break;
    case ODT_STATIC: DrawStatic(item, attrs, text, item->rcItem); break;
    case ODT_LISTBOX:
    case ODT_COMBOBOX: DrawListItem(item, attrs, text); break;
    default: break;
    }
    attrs->colour1 = saved;
    item->rcItem = original;
}
