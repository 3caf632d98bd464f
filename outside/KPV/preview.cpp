// The page list on a screen and on paper: the preview inside the program's window,
// printing, and the selection that goes to the clipboard. Everything is drawn from
// the same page list the PDF writer draws, with the widths the layout measured, so
// the three agree.
#include "engine.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace kpv {

static const double PT = 25.4 / 72.0; // millimetres per point
static const int kMargin = 10;        // pixels before the page and after its shadow
static const int kLine = 40;          // pixels of one scroll line

// ---- drawing the page list with GDI ------------------------------------------------
static std::map<std::tuple<std::wstring, int, int>, HFONT> g_fonts;

static HFONT screenFont(const std::wstring& face, int style, int height)
{
    auto key = std::make_tuple(face, style & (KPVSTYLE_BOLD | KPVSTYLE_ITALIC), height);
    auto it = g_fonts.find(key);
    if (it != g_fonts.end()) return it->second;
    if (g_fonts.size() > 200) {
        for (auto& f : g_fonts) DeleteObject(f.second);
        g_fonts.clear();
    }
    LOGFONTW lf = {};
    lf.lfHeight = -height;
    lf.lfWeight = (style & KPVSTYLE_BOLD) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (style & KPVSTYLE_ITALIC) ? 1 : 0;
    lf.lfCharSet = isSymbolFace(face) ? SYMBOL_CHARSET : EASTEUROPE_CHARSET;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfQuality = ANTIALIASED_QUALITY;
    wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    HFONT f = CreateFontIndirectW(&lf);
    g_fonts[key] = f;
    return f;
}

// Text and left edge of a run; page-number fields get their number here.
static std::wstring runText(const Prim& p, int pageNo, int count, double* x)
{
    *x = p.x;
    if (!p.field) return p.text;
    std::wstring t = std::to_wstring(p.field == 1 ? pageNo : count);
    if (p.fieldRight >= 0) *x = p.fieldRight - textWidth(p.face, p.style, p.size, t);
    return t;
}

// Box of a run in millimetres: left, top, right, bottom.
static void runBox(const Prim& p, int pageNo, int count, double box[4])
{
    double x;
    std::wstring t = runText(p, pageNo, count, &x);
    box[0] = x;
    box[2] = x + textWidth(p.face, p.style, p.size, t);
    box[1] = p.y - p.size * PT * 0.9;
    box[3] = p.y + p.size * PT * 0.25;
}

void drawPageGdi(Document* d, HDC dc, int pageIndex, double scale, double ox, double oy,
                 const std::vector<int>* selected)
{
    if (pageIndex < 0 || pageIndex >= (int)d->pages.size()) return;
    const Page& pg = d->pages[pageIndex];
    int pageNo = pageIndex + 1, count = (int)d->pages.size();
    auto X = [&](double mm) { return (int)std::lround(ox + mm * scale); };
    auto Y = [&](double mm) { return (int)std::lround(oy + mm * scale); };
    int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);

    // the selection under the text
    if (selected && !selected->empty()) {
        HBRUSH sel = CreateSolidBrush(RGB(168, 205, 241));
        for (int i : *selected) {
            if (i < 0 || i >= (int)pg.prims.size() || pg.prims[i].kind != Prim::TextRun) continue;
            double b[4];
            runBox(pg.prims[i], pageNo, count, b);
            RECT r = {X(b[0]), Y(b[1]), X(b[2]), Y(b[3])};
            FillRect(dc, &r, sel);
        }
        DeleteObject(sel);
    }
    // lines, underlines and pictures first, then the text over them (as in the PDF)
    for (const Prim& p : pg.prims) {
        if (p.kind == Prim::Line || (p.kind == Prim::TextRun && (p.style & KPVSTYLE_UNDERLINE))) {
            double w = p.kind == Prim::Line ? p.width : std::max(0.1, p.size * 0.05 * PT);
            COLORREF c = p.kind == Prim::Line ? p.color : 0;
            double x1 = p.x, y1 = p.y, x2 = p.x2, y2 = p.y2;
            if (p.kind == Prim::TextRun) {
                double b[4];
                runBox(p, pageNo, count, b);
                x1 = b[0], x2 = b[2];
                y1 = y2 = p.y + p.size * 0.12 * PT;
            }
            int wp = std::max(1, (int)std::lround(w * scale));
            LOGBRUSH lb = {BS_SOLID, c, 0};
            HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, wp, &lb, 0, nullptr);
            HGDIOBJ old = SelectObject(dc, pen);
            MoveToEx(dc, X(x1), Y(y1), nullptr);
            LineTo(dc, X(x2), Y(y2));
            SelectObject(dc, old);
            DeleteObject(pen);
        } else if (p.kind == Prim::Pict && p.picture && p.picture->emf) {
            RECT r = {X(p.x), Y(p.y), X(p.x2), Y(p.y2)};
            PlayEnhMetaFile(dc, p.picture->emf, &r);
            SetBkMode(dc, TRANSPARENT);
            SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
        }
    }
    SetTextColor(dc, RGB(0, 0, 0));
    std::vector<INT> dx;
    for (const Prim& p : pg.prims) {
        if (p.kind != Prim::TextRun) continue;
        double x;
        std::wstring t = runText(p, pageNo, count, &x);
        if (t.empty()) continue;
        int h = std::max(1, (int)std::lround(p.size * PT * scale));
        HFONT f = screenFont(p.face, p.style, h);
        if (!f) continue;
        // every character where the layout put it, whatever the screen font's hinting does
        dx.resize(t.size());
        double pos = x;
        int prev = X(pos);
        for (size_t i = 0; i < t.size(); ++i) {
            pos += textWidth(p.face, p.style, p.size, std::wstring(1, t[i]));
            int next = X(pos);
            dx[i] = next - prev;
            prev = next;
        }
        HGDIOBJ old = SelectObject(dc, f);
        ExtTextOutW(dc, X(x), Y(p.y), 0, nullptr, t.c_str(), (UINT)t.size(), dx.data());
        SelectObject(dc, old);
    }
    RestoreDC(dc, saved);
}

// ---- the preview ------------------------------------------------------------------------
struct Geom {
    int Pw = 0, Ph = 0;   // page at 300 dpi
    int Sw = 0, Sh = 0;   // page on the screen
    int Ew = 0, Eh = 0;   // scrollable extent
    int cw = 0, ch = 0;   // client area
    int maxX = 0, maxY = 0;
    int px = 0, py = 0;   // page's top left corner in the client area
    double scale = 0;     // pixels per millimetre
};

static double clampZoom(double z)
{
    if (!std::isfinite(z)) return 1.0;
    return std::min(KPVZOOM_MAX, std::max(KPVZOOM_MIN, z));
}

static void clientSize(const Document* d, int* cw, int* ch)
{
    RECT rc = {0, 0, 0, 0};
    if (d->pv.hwnd) GetClientRect(d->pv.hwnd, &rc);
    *cw = std::max(0, (int)rc.right);
    *ch = std::max(0, (int)rc.bottom);
}

static Geom geometry(Document* d)
{
    Geom g;
    g.Pw = std::max(1, (int)std::lround(d->paperW / 25.4 * 300));
    g.Ph = std::max(1, (int)std::lround(d->paperH / 25.4 * 300));
    g.Sw = std::max(1, (int)std::lround(g.Pw * d->zoom));
    g.Sh = std::max(1, (int)std::lround(g.Ph * d->zoom));
    g.Ew = g.Sw + 2 * kMargin + d->pv.shadowWidth;
    g.Eh = g.Sh + 2 * kMargin + d->pv.shadowWidth;
    clientSize(d, &g.cw, &g.ch);
    g.maxX = std::max(0, g.Ew - g.cw);
    g.maxY = std::max(0, g.Eh - g.ch);
    d->pv.scrollX = std::min(std::max(d->pv.scrollX, 0), g.maxX);
    d->pv.scrollY = std::min(std::max(d->pv.scrollY, 0), g.maxY);
    // a page smaller than the view stands in its middle
    g.px = (g.Ew <= g.cw ? (g.cw - g.Ew) / 2 : -d->pv.scrollX) + kMargin;
    g.py = (g.Eh <= g.ch ? (g.ch - g.Eh) / 2 : -d->pv.scrollY) + kMargin;
    g.scale = g.Sw / d->paperW;
    return g;
}

static double fitZoom(Document* d, int fit)
{
    Geom g = geometry(d);
    double zw = (g.cw - 2 * kMargin - d->pv.shadowWidth) / (double)g.Pw;
    double zh = (g.ch - 2 * kMargin - d->pv.shadowWidth) / (double)g.Ph;
    return clampZoom(fit == 1 ? std::min(zw, zh) : zw);
}

static void fillScroll(Document* d, bool horz, SCROLLINFO* si)
{
    Geom g = geometry(d);
    UINT size = si->cbSize;
    memset(si, 0, sizeof(*si));
    si->cbSize = size ? size : sizeof(*si);
    si->fMask = SIF_ALL;
    si->nMin = 0;
    si->nMax = (horz ? g.Ew : g.Eh) - 1;
    si->nPage = (UINT)(horz ? g.cw : g.ch);
    si->nPos = si->nTrackPos = horz ? d->pv.scrollX : d->pv.scrollY;
}

// Fits the zoom when a fit mode is on, clamps the scroll positions and sets the
// window's scroll bars. Showing or hiding a bar changes the client area, so this
// goes round until the area stays.
static void updateView(Document* d)
{
    HWND w = d->pv.hwnd;
    if (!w || d->pv.inLayout) return;
    d->pv.inLayout = true;
    for (int round = 0; round < 3; ++round) {
        int cw0, ch0;
        clientSize(d, &cw0, &ch0);
        if (d->pv.fit != 2) d->zoom = fitZoom(d, d->pv.fit);
        for (int bar = 0; bar < 2; ++bar) {
            SCROLLINFO si = {sizeof(si)};
            fillScroll(d, bar == 0, &si);
            si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
            SetScrollInfo(w, bar == 0 ? SB_HORZ : SB_VERT, &si, TRUE);
        }
        int cw1, ch1;
        clientSize(d, &cw1, &ch1);
        if (cw0 == cw1 && ch0 == ch1) break;
    }
    geometry(d); // clamps the positions to the final area
    d->pv.inLayout = false;
    InvalidateRect(w, nullptr, FALSE);
}

static int scrollBy(Document* d, bool horz, int code, int pos)
{
    Geom g = geometry(d);
    int& cur = horz ? d->pv.scrollX : d->pv.scrollY;
    int view = horz ? g.cw : g.ch;
    int max = horz ? g.maxX : g.maxY;
    int page = std::max(kLine, view - kLine);
    long long to = cur;
    switch (code) {
    case SB_LINEUP: to = cur - kLine; break;
    case SB_LINEDOWN: to = cur + kLine; break;
    case SB_PAGEUP: to = cur - page; break;
    case SB_PAGEDOWN: to = cur + page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: to = pos; break;
    case SB_TOP: to = 0; break;
    case SB_BOTTOM: to = max; break;
    case SB_ENDSCROLL: return 1;
    default: return 0;
    }
    cur = (int)std::min<long long>(std::max<long long>(to, 0), max);
    if (d->pv.hwnd) {
        SCROLLINFO si = {sizeof(si), SIF_POS};
        si.nPos = cur;
        SetScrollInfo(d->pv.hwnd, horz ? SB_HORZ : SB_VERT, &si, TRUE);
        InvalidateRect(d->pv.hwnd, nullptr, FALSE);
    }
    return 1;
}

static void zoomAt(Document* d, int x, int y, double factor)
{
    Geom g = geometry(d);
    double mx = (x - g.px) / g.scale, my = (y - g.py) / g.scale; // the point stays under the mouse
    d->zoom = clampZoom(d->zoom * factor);
    d->pv.fit = 2;
    g = geometry(d);
    d->pv.scrollX = (int)std::lround(mx * g.scale + kMargin - x);
    d->pv.scrollY = (int)std::lround(my * g.scale + kMargin - y);
    updateView(d);
}

bool hasSelection(Document* d)
{
    const Preview& pv = d->pv;
    return pv.selPage > 0 && pv.selLayout == d->layoutCount && !d->dirty && pv.selPage <= (int)d->pages.size() &&
           !pv.selected.empty();
}

static void clearSelection(Document* d)
{
    bool had = !d->pv.selected.empty();
    d->pv.selected.clear();
    d->pv.selPage = 0;
    if (had && d->pv.hwnd) InvalidateRect(d->pv.hwnd, nullptr, FALSE);
}

// Selects the text runs of the page shown that the frame (client pixels) touches;
// a frame of no size selects the run under the point.
static void selectFrame(Document* d, POINT a, POINT b)
{
    clearSelection(d);
    if (d->dirty || d->previewPage < 1 || d->previewPage > (int)d->pages.size()) return;
    Geom g = geometry(d);
    double x0 = (std::min(a.x, b.x) - g.px) / g.scale, x1 = (std::max(a.x, b.x) - g.px) / g.scale;
    double y0 = (std::min(a.y, b.y) - g.py) / g.scale, y1 = (std::max(a.y, b.y) - g.py) / g.scale;
    const Page& pg = d->pages[d->previewPage - 1];
    for (int i = 0; i < (int)pg.prims.size(); ++i) {
        if (pg.prims[i].kind != Prim::TextRun) continue;
        double box[4];
        runBox(pg.prims[i], d->previewPage, (int)d->pages.size(), box);
        if (box[0] <= x1 && box[2] >= x0 && box[1] <= y1 && box[3] >= y0) d->pv.selected.push_back(i);
    }
    if (!d->pv.selected.empty()) {
        d->pv.selPage = d->previewPage;
        d->pv.selLayout = d->layoutCount;
    }
    journal("  preview selects %d texts on page %d", (int)d->pv.selected.size(), d->pv.selPage);
    if (d->pv.hwnd) InvalidateRect(d->pv.hwnd, nullptr, FALSE);
}

static void paint(Document* d)
{
    HWND w = d->pv.hwnd;
    PAINTSTRUCT ps;
    HDC wdc = BeginPaint(w, &ps);
    if (!wdc) return;
    Geom g = geometry(d);
    int cw = std::max(1, g.cw), ch = std::max(1, g.ch);
    HDC dc = CreateCompatibleDC(wdc);
    HBITMAP bmp = dc ? CreateCompatibleBitmap(wdc, cw, ch) : nullptr;
    HDC target = bmp ? dc : wdc; // without memory for a buffer: straight onto the window
    HGDIOBJ oldBmp = bmp ? SelectObject(dc, bmp) : nullptr;
    RECT all = {0, 0, cw, ch};
    HBRUSH back = CreateSolidBrush(d->pv.back);
    FillRect(target, &all, back);
    DeleteObject(back);
    bool laid = ensureLayout(d);
    if (laid && !d->pages.empty()) {
        if (d->previewPage > (int)d->pages.size()) d->previewPage = (int)d->pages.size();
        int s = d->pv.shadowWidth;
        if (s > 0) {
            RECT sh = {g.px + s, g.py + s, g.px + g.Sw + s, g.py + g.Sh + s};
            HBRUSH b = CreateSolidBrush(d->pv.shadow);
            FillRect(target, &sh, b);
            DeleteObject(b);
        }
        RECT pr = {g.px, g.py, g.px + g.Sw, g.py + g.Sh};
        HBRUSH b = CreateSolidBrush(d->pv.paper);
        FillRect(target, &pr, b);
        DeleteObject(b);
        int saved = SaveDC(target);
        IntersectClipRect(target, pr.left, pr.top, pr.right, pr.bottom);
        bool sel = hasSelection(d) && d->pv.selPage == d->previewPage;
        drawPageGdi(d, target, d->previewPage - 1, g.scale, g.px, g.py, sel ? &d->pv.selected : nullptr);
        RestoreDC(target, saved);
        journal("  preview paints page %d of %d, zoom %.4f, page %dx%d px at %d,%d", d->previewPage,
                (int)d->pages.size(), d->zoom, g.Sw, g.Sh, g.px, g.py);
    }
    if (d->pv.dragging && d->pv.mouseMode == KPVMOUSE_SELECT) {
        RECT f = {std::min(d->pv.dragFrom.x, d->pv.dragTo.x), std::min(d->pv.dragFrom.y, d->pv.dragTo.y),
                  std::max(d->pv.dragFrom.x, d->pv.dragTo.x), std::max(d->pv.dragFrom.y, d->pv.dragTo.y)};
        DrawFocusRect(target, &f);
    }
    if (bmp) {
        BitBlt(wdc, 0, 0, cw, ch, dc, 0, 0, SRCCOPY);
        SelectObject(dc, oldBmp);
        DeleteObject(bmp);
    }
    if (dc) DeleteDC(dc);
    EndPaint(w, &ps);
}

static LRESULT windowProc(Document* d, UINT msg, WPARAM wp, LPARAM lp)
{
    Preview& pv = d->pv;
    POINT pt = {(short)LOWORD(lp), (short)HIWORD(lp)};
    switch (msg) {
    case WM_PAINT:
        paint(d);
        return 1;
    case WM_ERASEBKGND:
        return 1; // the paint covers everything
    case WM_SIZE:
        updateView(d);
        return 1;
    case WM_HSCROLL:
    case WM_VSCROLL: {
        int code = LOWORD(wp), pos = (short)HIWORD(wp);
        if (code == SB_THUMBTRACK) { // the bar's own 32-bit track position
            SCROLLINFO si = {sizeof(si), SIF_TRACKPOS};
            if (GetScrollInfo(pv.hwnd, msg == WM_HSCROLL ? SB_HORZ : SB_VERT, &si)) pos = si.nTrackPos;
        }
        return scrollBy(d, msg == WM_HSCROLL, code, pos);
    }
    case WM_SETCURSOR: {
        if (LOWORD(lp) != HTCLIENT) return 0;
        LPCWSTR c = MAKEINTRESOURCEW(32512); // arrow
        if (pv.mouseMode == KPVMOUSE_ZOOM_IN || pv.mouseMode == KPVMOUSE_ZOOM_OUT) c = MAKEINTRESOURCEW(32515); // cross
        else if (pv.mouseMode == KPVMOUSE_PAN) c = MAKEINTRESOURCEW(32646); // four arrows
        else if (pv.mouseMode == KPVMOUSE_SELECT) c = MAKEINTRESOURCEW(32513); // text beam
        SetCursor(LoadCursorW(nullptr, c));
        return 1;
    }
    case WM_LBUTTONDOWN:
        journal("PSPreviewWindowProc(0x%08x, WM_LBUTTONDOWN %d,%d) mode %d", d->handle, (int)pt.x, (int)pt.y,
                pv.mouseMode);
        if (pv.hwnd) SetFocus(pv.hwnd);
        if (pv.mouseMode == KPVMOUSE_ZOOM_IN || pv.mouseMode == KPVMOUSE_ZOOM_OUT) {
            zoomAt(d, pt.x, pt.y, pv.mouseMode == KPVMOUSE_ZOOM_IN ? 1.4 : 1 / 1.4);
            return 1;
        }
        if (pv.mouseMode == KPVMOUSE_PAN || pv.mouseMode == KPVMOUSE_SELECT) {
            pv.dragging = true;
            pv.dragFrom = pv.dragTo = pt;
            pv.dragScrollX = pv.scrollX, pv.dragScrollY = pv.scrollY;
            if (pv.hwnd) SetCapture(pv.hwnd);
            return 1;
        }
        return 0;
    case WM_MOUSEMOVE:
        if (!pv.dragging) return 0;
        pv.dragTo = pt;
        if (pv.mouseMode == KPVMOUSE_PAN) {
            pv.scrollX = pv.dragScrollX - (pt.x - pv.dragFrom.x);
            pv.scrollY = pv.dragScrollY - (pt.y - pv.dragFrom.y);
            updateView(d);
        } else if (pv.hwnd) {
            InvalidateRect(pv.hwnd, nullptr, FALSE);
        }
        return 1;
    case WM_LBUTTONUP: {
        if (!pv.dragging) return 0;
        journal("PSPreviewWindowProc(0x%08x, WM_LBUTTONUP %d,%d)", d->handle, (int)pt.x, (int)pt.y);
        pv.dragging = false;
        pv.dragTo = pt;
        if (pv.mouseMode == KPVMOUSE_SELECT) selectFrame(d, pv.dragFrom, pt);
        if (GetCapture() == pv.hwnd) ReleaseCapture();
        if (pv.hwnd) InvalidateRect(pv.hwnd, nullptr, FALSE);
        return 1;
    }
    case WM_CAPTURECHANGED:
        if (pv.dragging) {
            pv.dragging = false;
            if (pv.hwnd) InvalidateRect(pv.hwnd, nullptr, FALSE);
        }
        return 0;
    case WM_DESTROY:
        journal("PSPreviewWindowProc(0x%08x, WM_DESTROY)", d->handle);
        pv.hwnd = nullptr;
        pv.dragging = false;
        return 0;
    }
    return 0;
}

// ---- the clipboard ------------------------------------------------------------------------
static std::string rtfEscape(const std::wstring& s)
{
    std::string o;
    for (wchar_t ch : s) {
        if (ch == L'\\' || ch == L'{' || ch == L'}') {
            o += '\\';
            o += (char)ch;
        } else if (ch >= 32 && ch < 128) {
            o += (char)ch;
        } else if (ch == L'\t') {
            o += "\\tab ";
        } else if (ch >= 128) {
            char b[8], buf[32];
            BOOL lost = FALSE;
            int n = WideCharToMultiByte(1250, WC_NO_BEST_FIT_CHARS, &ch, 1, b, sizeof(b), nullptr, &lost);
            if (n == 1 && !lost) snprintf(buf, sizeof(buf), "\\'%02x", (unsigned char)b[0]);
            else snprintf(buf, sizeof(buf), "\\u%d?", (int)(short)ch);
            o += buf;
        }
    }
    return o;
}

// The selected texts as lines: runs on one baseline form a line, in reading order;
// a gap between two runs (table cells, tab stops) becomes a tab.
static void selectionOut(Document* d, std::string& rtf, std::wstring& text)
{
    const Page& pg = d->pages[d->pv.selPage - 1];
    int count = (int)d->pages.size();
    struct R { const Prim* p; double x, right; std::wstring t; };
    std::vector<R> runs;
    for (int i : d->pv.selected) {
        if (i < 0 || i >= (int)pg.prims.size()) continue;
        const Prim& p = pg.prims[i];
        double box[4];
        runBox(p, d->pv.selPage, count, box);
        double x;
        std::wstring t = runText(p, d->pv.selPage, count, &x);
        runs.push_back({&p, box[0], box[2], t});
    }
    std::stable_sort(runs.begin(), runs.end(), [](const R& a, const R& b) {
        if (std::fabs(a.p->y - b.p->y) > 0.3 * std::min(a.p->size, b.p->size) * PT) return a.p->y < b.p->y;
        return a.x < b.x;
    });
    std::map<std::wstring, int> fonts;
    std::string body;
    const R* prev = nullptr;
    for (const R& r : runs) {
        if (prev) {
            bool sameLine = std::fabs(r.p->y - prev->p->y) <= 0.3 * std::min(r.p->size, prev->p->size) * PT;
            if (!sameLine) {
                body += "\\par\n";
                text += L"\r\n";
            } else if (r.x - prev->right > 0.8) {
                body += "\\tab ";
                text += L'\t';
            }
        }
        int f = fonts.emplace(r.p->face, (int)fonts.size()).first->second;
        char buf[64];
        snprintf(buf, sizeof(buf), "{\\f%d\\fs%d", f, (int)std::lround(r.p->size * 2));
        body += buf;
        if (r.p->style & KPVSTYLE_BOLD) body += "\\b";
        if (r.p->style & KPVSTYLE_ITALIC) body += "\\i";
        if (r.p->style & KPVSTYLE_UNDERLINE) body += "\\ul";
        body += ' ';
        body += rtfEscape(r.t);
        body += '}';
        text += r.t;
        prev = &r;
    }
    rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl";
    std::vector<std::wstring> byIndex(fonts.size());
    for (auto& f : fonts) byIndex[f.second] = f.first;
    for (size_t i = 0; i < byIndex.size(); ++i) {
        char buf[64];
        snprintf(buf, sizeof(buf), "{\\f%d\\fnil\\fcharset%d ", (int)i, isSymbolFace(byIndex[i]) ? 2 : 238);
        rtf += buf + rtfEscape(byIndex[i]) + ";}";
    }
    rtf += "}\n\\pard\\plain " + body + "\\par\n}";
    text += L"\r\n";
}

// The window that owns what the engine puts on the clipboard when no preview is attached.
static HWND g_clipOwner = nullptr;

static HWND clipboardOwner(Document* d)
{
    if (d->pv.hwnd) return d->pv.hwnd;
    HWND& owner = g_clipOwner;
    if (!owner || !IsWindow(owner)) {
        owner = CreateWindowExW(0, L"STATIC", L"KPV", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    }
    return owner;
}

static HGLOBAL globalCopy(const void* p, size_t n)
{
    HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, n);
    if (!g) return nullptr;
    void* q = GlobalLock(g);
    if (!q) {
        GlobalFree(g);
        return nullptr;
    }
    memcpy(q, p, n);
    GlobalUnlock(g);
    return g;
}

bool selectionClipboard(Document* d, const KPVRTFOPTIONS* opt, bool selection)
{
    std::string rtf;
    std::wstring text;
    if (selection) {
        if (!hasSelection(d)) return false;
        selectionOut(d, rtf, text);
    } else {
        rtf = buildRtf(d, opt);
        text = documentText(d);
    }
    UINT fmt = RegisterClipboardFormatW(L"Rich Text Format");
    if (!fmt) return false;
    // another program may hold the clipboard for a moment
    bool open = false;
    for (int i = 0; i < 10 && !(open = OpenClipboard(clipboardOwner(d))); ++i) Sleep(20);
    if (!open) return false;
    bool ok = false;
    if (EmptyClipboard()) {
        HGLOBAL g = globalCopy(rtf.c_str(), rtf.size() + 1);
        ok = g && SetClipboardData(fmt, g);
        if (g && !ok) GlobalFree(g);
        HGLOBAL u = globalCopy(text.c_str(), (text.size() + 1) * sizeof(wchar_t));
        bool uok = u && SetClipboardData(CF_UNICODETEXT, u);
        if (u && !uok) GlobalFree(u);
        ok = ok && uok;
    }
    CloseClipboard();
    return ok;
}

void releasePreviewResources()
{
    for (auto& f : g_fonts) DeleteObject(f.second);
    g_fonts.clear();
    if (g_clipOwner && IsWindow(g_clipOwner)) DestroyWindow(g_clipOwner);
    g_clipOwner = nullptr;
}

// ---- printing -------------------------------------------------------------------------------
static KPVPRINTDLGPROC g_printHook = nullptr;

static bool anyPrinter()
{
    DWORD need = 0, count = 0;
    EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0, &need, &count);
    return need > 0 || count > 0;
}

static std::wstring defaultPrinter()
{
    wchar_t name[260];
    DWORD n = 260;
    return GetDefaultPrinterW(name, &n) ? std::wstring(name) : std::wstring();
}

// The printer's settings with the paper, orientation and source chosen for the
// document; empty when the document has no settings of its printer.
static std::vector<BYTE> docDevMode(const Document* d)
{
    std::vector<BYTE> dm = d->devmode;
    if (dm.size() < offsetof(DEVMODEW, dmFields) + sizeof(DWORD)) return {};
    DEVMODEW* p = (DEVMODEW*)dm.data();
    if (p->dmSize >= offsetof(DEVMODEW, dmDefaultSource) + sizeof(short) &&
        dm.size() >= offsetof(DEVMODEW, dmDefaultSource) + sizeof(short)) {
        p->dmPaperSize = d->paperCode;
        p->dmOrientation = d->orientation;
        p->dmDefaultSource = d->source;
        p->dmFields |= DM_PAPERSIZE | DM_ORIENTATION | DM_DEFAULTSOURCE;
    }
    return dm;
}

// Prints pages first..last (from 1) on the device context; false when the printer refused.
static bool printPages(Document* d, HDC dc, const wchar_t* title, int first, int last)
{
    DOCINFOW di = {sizeof(di)};
    di.lpszDocName = title && *title ? title : L"KPV";
    if (StartDocW(dc, &di) <= 0) return false;
    double dpi = GetDeviceCaps(dc, LOGPIXELSX);
    double offX = GetDeviceCaps(dc, PHYSICALOFFSETX), offY = GetDeviceCaps(dc, PHYSICALOFFSETY);
    if (dpi <= 0) dpi = 300;
    int n = last - first + 1;
    for (int k = 0; k < n; ++k) {
        int page = d->reverse ? last - k : first + k;
        if (StartPage(dc) <= 0) {
            AbortDoc(dc);
            return false;
        }
        drawPageGdi(d, dc, page - 1, dpi / 25.4, -offX, -offY, nullptr);
        if (EndPage(dc) <= 0) {
            AbortDoc(dc);
            return false;
        }
    }
    return EndDoc(dc) > 0;
}

// DEVNAMES for the document's printer, so that the dialog opens on it.
static HGLOBAL devNames(const std::wstring& printer)
{
    if (printer.empty()) return nullptr;
    size_t chars = printer.size() + 1;
    HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVNAMES) + (chars + 2) * sizeof(wchar_t));
    if (!g) return nullptr;
    DEVNAMES* dn = (DEVNAMES*)GlobalLock(g);
    dn->wDriverOffset = sizeof(DEVNAMES) / sizeof(wchar_t);
    dn->wDeviceOffset = (WORD)(dn->wDriverOffset + 1);
    dn->wOutputOffset = (WORD)(dn->wDeviceOffset + chars);
    memcpy((wchar_t*)dn + dn->wDeviceOffset, printer.c_str(), chars * sizeof(wchar_t));
    GlobalUnlock(g);
    return g;
}

int printDocument(Document* d, HWND owner, const wchar_t* title, bool dialog)
{
    if (!ensureLayout(d)) return 0;
    int count = (int)d->pages.size();
    int first = 1, last = count;
    HDC dc = nullptr;
    if (dialog) {
        if (!g_printHook && !anyPrinter()) {
            // nothing to choose from: said to the error callbacks, no dialog, no message box
            raiseError(d, KPVERR_NO_PRINTER, 0, 0, 0, 0);
            return 0;
        }
        PRINTDLGW pd = {sizeof(pd)};
        pd.hwndOwner = owner && IsWindow(owner) ? owner : nullptr;
        pd.Flags = PD_RETURNDC | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
        pd.nMinPage = 1, pd.nMaxPage = (WORD)std::min(count, 0xFFFF);
        pd.nFromPage = 1, pd.nToPage = pd.nMaxPage;
        pd.nCopies = 1;
        pd.hDevNames = devNames(d->printer);
        std::vector<BYTE> dm = docDevMode(d);
        if (!dm.empty()) pd.hDevMode = globalCopy(dm.data(), dm.size());
        BOOL ok = g_printHook ? g_printHook(&pd) : PrintDlgW(&pd);
        DWORD err = ok || g_printHook ? 0 : CommDlgExtendedError();
        if (ok) {
            // the printer chosen stays with the document
            if (pd.hDevNames) {
                DEVNAMES* dn = (DEVNAMES*)GlobalLock(pd.hDevNames);
                if (dn) d->printer = (const wchar_t*)dn + dn->wDeviceOffset;
                GlobalUnlock(pd.hDevNames);
            }
            if (pd.hDevMode) {
                const DEVMODEW* dm = (const DEVMODEW*)GlobalLock(pd.hDevMode);
                if (dm && dm->dmSize >= offsetof(DEVMODEW, dmFields) && dm->dmSize <= 4096) {
                    d->devmode.assign((const BYTE*)dm, (const BYTE*)dm + dm->dmSize + dm->dmDriverExtra);
                    if (dm->dmFields & DM_PAPERSIZE) d->paperCode = dm->dmPaperSize;
                    if (dm->dmFields & DM_ORIENTATION) d->orientation = dm->dmOrientation;
                    if (dm->dmFields & DM_DEFAULTSOURCE) d->source = dm->dmDefaultSource;
                }
                GlobalUnlock(pd.hDevMode);
            }
            if (pd.Flags & PD_PAGENUMS) {
                first = std::max(1, (int)pd.nFromPage);
                last = std::min(count, (int)pd.nToPage);
            }
            dc = pd.hDC;
        }
        if (pd.hDevNames) GlobalFree(pd.hDevNames);
        if (pd.hDevMode) GlobalFree(pd.hDevMode);
        if (!ok) {
            // cancelled by the user: no error; a dialog that could not work: said like a missing printer
            if (err) raiseError(d, KPVERR_NO_PRINTER, 0, 0, (int)err, 0);
            return 0;
        }
        if (!dc) {
            raiseError(d, KPVERR_PRINT, 0, 0, 0, 0);
            return 0;
        }
    } else {
        std::wstring name = d->printer.empty() ? defaultPrinter() : d->printer;
        std::vector<BYTE> dm = docDevMode(d);
        if (!name.empty())
            dc = CreateDCW(nullptr, name.c_str(), nullptr, dm.empty() ? nullptr : (const DEVMODEW*)dm.data());
        if (!dc) {
            raiseError(d, KPVERR_NO_PRINTER, 0, 0, 0, 0);
            return 0;
        }
    }
    bool ok = first <= last && printPages(d, dc, title, first, last);
    DeleteDC(dc);
    journal("  printed pages %d..%d: %s", first, last, ok ? "yes" : "failed");
    if (!ok) raiseError(d, KPVERR_PRINT, 0, 0, first, last);
    return ok ? 1 : 0;
}

} // namespace kpv

using namespace kpv;

static Document* pdoc(KPVDOC h) { return (Document*)findHandle((uint32_t)(uintptr_t)h, HDoc); }

extern "C" {

KPVPRINTDLGPROC KPVCALL KPVSetPrintDialogHook(KPVPRINTDLGPROC pfn)
{
    journal("KPVSetPrintDialogHook(%s)", pfn ? "hook" : "null");
    KPVPRINTDLGPROC old = g_printHook;
    g_printHook = pfn;
    return old;
}

int KPVCALL PSPrint(KPVDOC hDoc, HWND hOwner, const wchar_t* pszTitle)
{
    journal("PSPrint(0x%p, 0x%p, %s)", (void*)hDoc, (void*)hOwner, jstr(pszTitle).c_str());
    Document* d = pdoc(hDoc);
    return d ? printDocument(d, hOwner, pszTitle, true) : 0;
}
int KPVCALL PSPrint2(KPVDOC hDoc, HWND hOwner, const wchar_t* pszTitle) { return PSPrint(hDoc, hOwner, pszTitle); }
int KPVCALL PSPrint3(KPVDOC hDoc, HWND hOwner, const wchar_t* pszTitle) { return PSPrint(hDoc, hOwner, pszTitle); }
int KPVCALL PSQuietPrint(KPVDOC hDoc, const wchar_t* pszTitle)
{
    journal("PSQuietPrint(0x%p, %s)", (void*)hDoc, jstr(pszTitle).c_str());
    Document* d = pdoc(hDoc);
    return d ? printDocument(d, nullptr, pszTitle, false) : 0;
}

int KPVCALL PSPreviewAttach(KPVDOC hDoc, HWND hWnd, int n1, int n2, int n3)
{
    journal("PSPreviewAttach(0x%p, 0x%p, %d, %d, %d)", (void*)hDoc, (void*)hWnd, n1, n2, n3);
    Document* d = pdoc(hDoc);
    if (!d || !IsWindow(hWnd)) return 0;
    d->pv.hwnd = hWnd;
    d->pv.dragging = false;
    updateView(d);
    return 1;
}

int KPVCALL PSPreviewSetColors(KPVDOC hDoc, COLORREF crBack, COLORREF crPage, int nShadow, COLORREF crShadow, int n,
                               COLORREF crOther)
{
    journal("PSPreviewSetColors(0x%p, 0x%06x, 0x%06x, %d, 0x%06x, %d, 0x%06x)", (void*)hDoc, (unsigned)crBack,
            (unsigned)crPage, nShadow, (unsigned)crShadow, n, (unsigned)crOther);
    Document* d = pdoc(hDoc);
    if (!d || nShadow < 0 || nShadow > 50) return 0;
    d->pv.back = crBack & 0xFFFFFF;
    d->pv.paper = crPage & 0xFFFFFF;
    d->pv.shadowWidth = nShadow;
    d->pv.shadow = crShadow & 0xFFFFFF;
    updateView(d);
    return 1;
}

int KPVCALL PSPreviewUpdate(KPVDOC hDoc)
{
    journal("PSPreviewUpdate(0x%p)", (void*)hDoc);
    Document* d = pdoc(hDoc);
    if (!d || !ensureLayout(d)) return 0;
    d->previewPage = std::min(std::max(d->previewPage, 1), std::max(1, (int)d->pages.size()));
    updateView(d);
    return 1;
}

int KPVCALL PSPreviewShowPage(KPVDOC hDoc, int nPage)
{
    journal("PSPreviewShowPage(0x%p, %d)", (void*)hDoc, nPage);
    Document* d = pdoc(hDoc);
    if (!d || !ensureLayout(d) || nPage < 1 || nPage > (int)d->pages.size()) return 0;
    d->previewPage = nPage;
    if (d->pv.hwnd) InvalidateRect(d->pv.hwnd, nullptr, FALSE);
    return 1;
}

int KPVCALL PSPreviewGetPageCount(KPVDOC hDoc)
{
    journal("PSPreviewGetPageCount(0x%p)", (void*)hDoc);
    Document* d = pdoc(hDoc);
    if (!d || !ensureLayout(d)) return 0;
    return (int)d->pages.size();
}

static int fitTo(KPVDOC hDoc, int fit)
{
    Document* d = pdoc(hDoc);
    if (!d || !d->pv.hwnd) return 0; // a fit needs the window
    d->pv.fit = fit;
    d->pv.scrollX = d->pv.scrollY = 0;
    updateView(d);
    return 1;
}
int KPVCALL PSPreviewZoomWholePage(KPVDOC hDoc)
{
    journal("PSPreviewZoomWholePage(0x%p)", (void*)hDoc);
    return fitTo(hDoc, 1);
}
int KPVCALL PSPreviewZoomPageWidth(KPVDOC hDoc)
{
    journal("PSPreviewZoomPageWidth(0x%p)", (void*)hDoc);
    return fitTo(hDoc, 0);
}

int KPVCALL PSPreviewZoomAt(KPVDOC hDoc, int x, int y, double dFactor, int n)
{
    journal("PSPreviewZoomAt(0x%p, %d, %d, %.4f, %d)", (void*)hDoc, x, y, dFactor, n);
    Document* d = pdoc(hDoc);
    if (!d || !std::isfinite(dFactor) || dFactor <= 0) return 0;
    zoomAt(d, x, y, dFactor);
    return 1;
}

int KPVCALL PSPreviewSetMouseMode(KPVDOC hDoc, int nMode)
{
    journal("PSPreviewSetMouseMode(0x%p, %d)", (void*)hDoc, nMode);
    Document* d = pdoc(hDoc);
    if (!d || nMode < KPVMOUSE_NONE || nMode > KPVMOUSE_SELECT) return 0;
    if (d->pv.dragging) {
        d->pv.dragging = false;
        if (GetCapture() == d->pv.hwnd && d->pv.hwnd) ReleaseCapture();
    }
    d->pv.mouseMode = nMode;
    return 1;
}

int KPVCALL PSPreviewClearSelection(KPVDOC hDoc)
{
    journal("PSPreviewClearSelection(0x%p)", (void*)hDoc);
    Document* d = pdoc(hDoc);
    if (!d) return 0;
    clearSelection(d);
    return 1;
}

LRESULT KPVCALL PSPreviewWindowProc(KPVDOC hDoc, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    Document* d = pdoc(hDoc);
    if (!d || !d->pv.hwnd) return 0;
    return windowProc(d, nMsg, wParam, lParam);
}

int KPVCALL PSPreviewGetHScroll(KPVDOC hDoc, SCROLLINFO* p)
{
    journal("PSPreviewGetHScroll(0x%p)", (void*)hDoc);
    Document* d = pdoc(hDoc);
    if (!d || !p) return 0;
    fillScroll(d, true, p);
    return 1;
}
int KPVCALL PSPreviewGetVScroll(KPVDOC hDoc, SCROLLINFO* p)
{
    journal("PSPreviewGetVScroll(0x%p)", (void*)hDoc);
    Document* d = pdoc(hDoc);
    if (!d || !p) return 0;
    fillScroll(d, false, p);
    return 1;
}
int KPVCALL PSPreviewHScroll(KPVDOC hDoc, int nCode, int nPos)
{
    journal("PSPreviewHScroll(0x%p, %d, %d)", (void*)hDoc, nCode, nPos);
    Document* d = pdoc(hDoc);
    return d ? scrollBy(d, true, nCode, nPos) : 0;
}
int KPVCALL PSPreviewVScroll(KPVDOC hDoc, int nCode, int nPos)
{
    journal("PSPreviewVScroll(0x%p, %d, %d)", (void*)hDoc, nCode, nPos);
    Document* d = pdoc(hDoc);
    return d ? scrollBy(d, false, nCode, nPos) : 0;
}

int KPVCALL PSPreviewGetPageGeometry(KPVDOC hDoc, void* pRecord)
{
    journal("PSPreviewGetPageGeometry(0x%p, 0x%p)", (void*)hDoc, pRecord);
    Document* d = pdoc(hDoc);
    if (!d || !pRecord) return 0;
    KPVPAGEGEOMETRY* r = (KPVPAGEGEOMETRY*)pRecord;
    int mask = r->nMask;
    Geom g = geometry(d);
    memset(r, 0, sizeof(*r));
    r->dWidth = d->paperW, r->dHeight = d->paperH, r->dZoom = d->zoom;
    r->nPageX = g.px, r->nPageY = g.py, r->nPageCx = g.Sw, r->nPageCy = g.Sh;
    r->nExtentCx = g.Ew, r->nExtentCy = g.Eh;
    r->nScrollX = d->pv.scrollX, r->nScrollY = d->pv.scrollY;
    r->nClientCx = g.cw, r->nClientCy = g.ch;
    r->nPage = d->previewPage;
    r->nPageCount = ensureLayout(d) ? (int)d->pages.size() : 0;
    r->nMask = mask;
    return 1;
}

} // extern "C"

static_assert(sizeof(KPVPAGEGEOMETRY) == 88 && offsetof(KPVPAGEGEOMETRY, dZoom) == 16 &&
                  offsetof(KPVPAGEGEOMETRY, nPage) == 64 && offsetof(KPVPAGEGEOMETRY, nMask) == 80,
              "page geometry record");
