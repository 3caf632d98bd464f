// Layout: text is measured with GDI and the document is cut into one list of
// pages; the PDF writer (and the preview and the printer) draw from that list,
// the RTF writer takes the column widths from it.
#include "engine.h"
#include <hpdf.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <unordered_map>

namespace kpv {

static const double PT = 25.4 / 72.0; // millimetres per point
static const int EM = 1000;            // GDI font height used for measuring

// ---- measuring ----------------------------------------------------------------
struct FaceMetrics {
    HFONT font = nullptr;
    double ascent = 0.9, descent = 0.22; // per em
    std::unordered_map<int, std::array<float, 256>> blocks;
};

static HDC g_dc = nullptr;

bool isSymbolFace(const std::wstring& face) { return _wcsicmp(face.c_str(), L"Symbol") == 0; }
static std::map<std::pair<std::wstring, int>, FaceMetrics> g_faces;

static FaceMetrics& faceMetrics(const std::wstring& face, int style)
{
    int key = style & (KPVSTYLE_BOLD | KPVSTYLE_ITALIC);
    auto k = std::make_pair(face, key);
    auto it = g_faces.find(k);
    if (it != g_faces.end()) return it->second;
    FaceMetrics& m = g_faces[k];
    if (!g_dc) g_dc = CreateCompatibleDC(nullptr);
    LOGFONTW lf = {};
    lf.lfHeight = -EM;
    lf.lfWeight = (key & KPVSTYLE_BOLD) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (key & KPVSTYLE_ITALIC) ? 1 : 0;
    // symbol fonts keep their own character set; all other text is Central European
    lf.lfCharSet = isSymbolFace(face) ? SYMBOL_CHARSET : EASTEUROPE_CHARSET;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfQuality = ANTIALIASED_QUALITY;
    wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    m.font = CreateFontIndirectW(&lf);
    if (g_dc && m.font) {
        HGDIOBJ old = SelectObject(g_dc, m.font);
        TEXTMETRICW tm;
        if (GetTextMetricsW(g_dc, &tm)) {
            m.ascent = tm.tmAscent / (double)EM;
            m.descent = tm.tmDescent / (double)EM;
        }
        SelectObject(g_dc, old);
    }
    return m;
}

HFONT measuringFont(const std::wstring& face, int style) { return faceMetrics(face, style).font; }

static float charWidth(FaceMetrics& m, wchar_t ch)
{
    int b = ch >> 8;
    auto it = m.blocks.find(b);
    if (it == m.blocks.end()) {
        std::array<float, 256> arr;
        arr.fill(EM * 0.5f);
        if (g_dc && m.font) {
            HGDIOBJ old = SelectObject(g_dc, m.font);
            INT w[256];
            if (GetCharWidth32W(g_dc, b << 8, (b << 8) + 255, w))
                for (int i = 0; i < 256; ++i) arr[i] = (float)w[i];
            SelectObject(g_dc, old);
        }
        it = m.blocks.emplace(b, arr).first;
    }
    return it->second[ch & 0xFF];
}

// The Symbol face is drawn with the standard PDF Symbol font, so it is measured
// with that font's own widths; GDI's stand-in for it may be quite different.
static double symbolWidth(double size, const std::wstring& s)
{
    static HPDF_Doc doc = HPDF_New(nullptr, nullptr);
    static HPDF_Font font = doc ? HPDF_GetFont(doc, "Symbol", nullptr) : nullptr;
    if (!font) return s.size() * 0.6 * size * PT;
    std::string bytes = toCodePage(s, 1250);
    HPDF_TextWidth tw = HPDF_Font_TextWidth(font, (const HPDF_BYTE*)bytes.data(), (HPDF_UINT)bytes.size());
    return tw.width / 1000.0 * size * PT;
}

double textWidth(const std::wstring& face, int style, double size, const std::wstring& s)
{
    if (isSymbolFace(face)) return symbolWidth(size, s);
    FaceMetrics& m = faceMetrics(face, style);
    double w = 0;
    for (wchar_t c : s) w += charWidth(m, c);
    return w / EM * size * PT;
}

// ---- layout structures ---------------------------------------------------------------
struct Block {
    double h = 0;
    std::vector<Prim> prims;
    std::vector<std::pair<int, double>> anchors; // id, offset from the block's top
    std::vector<std::pair<int, double>> anchorX;
};

static void place(std::vector<Prim>& out, const std::vector<Prim>& in, double dx, double dy)
{
    for (Prim p : in) {
        p.x += dx, p.y += dy, p.x2 += dx, p.y2 += dy;
        if (p.fieldRight >= 0) p.fieldRight += dx;
        out.push_back(std::move(p));
    }
}

static void placeBlock(Block& into, const Block& b, double dx, double dy)
{
    place(into.prims, b.prims, dx, dy);
    for (auto& a : b.anchors) into.anchors.push_back({a.first, a.second + dy});
}

struct TableLay {
    Table* table = nullptr;
    std::vector<Block> rows[3];
    std::vector<char> keep;
    double width = 0;
    bool keepWhole = false, repeatHeads = true, closingWithLast = false;
};

struct Context {
    Document* doc = nullptr;
    int pageNo = 0, pageCount = 0; // 0: fields show a place holder
    int* curPage = nullptr;        // page being filled, for error reports
};

struct Entry {
    enum Kind { Blk, Tbl, Break } kind = Blk;
    bool keepNext = false; // stays on one page with the entry after it
    Block block;
    std::shared_ptr<TableLay> table;
};

static TableLay layoutTable(Table* t, double avail, const Font& inherited, const Context& ctx);
static void tableNaturalWidth(Table* t, const Font& base, double& nat, double& minw);

// ---- text flows ------------------------------------------------------------------------------
static const Font& itemFont(const Text* t, const Item& it, const Font& base)
{
    if (it.font >= 0 && it.font < (int)t->fonts.size()) return t->fonts[it.font];
    return base;
}

static std::wstring fieldString(int field, const Context& ctx)
{
    if (ctx.pageCount == 0) return L"999";
    return std::to_wstring(field == 1 ? ctx.pageNo : ctx.pageCount);
}

struct LineBuilder {
    const Context& ctx;
    double width;
    int halign;
    std::function<void(Entry&&)> emit;
    struct Frag {
        double x, w;
        std::wstring text;
        std::wstring face;
        double size, baseSize;
        int style, vert, field;
    };
    std::vector<Frag> frags;
    std::vector<std::pair<int, double>> anchors;
    double x = 0, contentEnd = 0;
    const Font* lastFont = nullptr;
    int lastStyle = 0;
    bool lastGlue = false; // the next text may join the last fragment

    LineBuilder(const Context& c, double w, int ha, std::function<void(Entry&&)> e)
        : ctx(c), width(w), halign(ha), emit(std::move(e)) {}

    static double effSize(double size, int vert) { return vert == VNormal ? size : size * 0.65; }

    void add(const std::wstring& s, const Font& f, int style, int vert, int field)
    {
        double sz = effSize(f.size, vert);
        double w = textWidth(f.face, style, sz, s);
        if (!frags.empty() && lastGlue && frags.back().face == f.face && frags.back().baseSize == f.size &&
            frags.back().style == style && frags.back().vert == vert && !field && !frags.back().field) {
            frags.back().text += s;
            frags.back().w += w;
        } else {
            frags.push_back({x, w, s, f.face, sz, f.size, style, vert, field});
        }
        x += w;
        size_t e = s.find_last_not_of(L' ');
        if (e != std::wstring::npos)
            contentEnd = x - textWidth(f.face, style, sz, s.substr(e + 1));
        lastGlue = !field;
        lastFont = &f;
        lastStyle = style;
    }

    // Words are kept whole; a word longer than the line stays on a line of its own.
    void addRun(const std::wstring& s, const Font& f, int style, int vert)
    {
        size_t i = 0;
        while (i < s.size()) {
            size_t j = i;
            while (j < s.size() && s[j] == L' ') ++j;
            while (j < s.size() && s[j] != L' ') ++j;
            while (j < s.size() && s[j] == L' ') ++j;
            std::wstring tok = s.substr(i, j - i);
            size_t e = tok.find_last_not_of(L' ');
            double sz = effSize(f.size, vert);
            double wWord = e == std::wstring::npos ? 0 : textWidth(f.face, style, sz, tok.substr(0, e + 1));
            if (x + wWord > width + 1e-6 && contentEnd > 0 && !frags.empty()) {
                flush(f);
                size_t k = tok.find_first_not_of(L' ');
                if (k == std::wstring::npos) { i = j; continue; }
                tok = tok.substr(k);
            }
            // a word wider than the whole line is cut where the line ends
            while (wWord > width + 1e-6 && tok.size() > 1 && x <= 1e-9) {
                size_t k = 1;
                double wk = 0;
                while (k < tok.size()) {
                    double next = textWidth(f.face, style, sz, tok.substr(0, k + 1));
                    if (next > width) break;
                    wk = next;
                    ++k;
                }
                (void)wk;
                add(tok.substr(0, k), f, style, vert, 0);
                flush(f);
                tok = tok.substr(k);
                e = tok.find_last_not_of(L' ');
                wWord = e == std::wstring::npos ? 0 : textWidth(f.face, style, sz, tok.substr(0, e + 1));
            }
            add(tok, f, style, vert, 0);
            i = j;
        }
    }

    void tab(double pos)
    {
        x = std::max(x, pos);
        lastGlue = false;
    }

    void flush(const Font& current)
    {
        Entry e;
        e.kind = Entry::Blk;
        double asc = 0, desc = 0;
        if (frags.empty()) {
            FaceMetrics& m = faceMetrics(current.face, 0);
            asc = m.ascent * current.size * PT;
            desc = m.descent * current.size * PT;
        }
        for (const Frag& f : frags) {
            FaceMetrics& m = faceMetrics(f.face, f.style);
            double shift = f.vert == VSuper ? -0.33 * f.baseSize * PT : f.vert == VSub ? 0.15 * f.baseSize * PT : 0;
            asc = std::max(asc, m.ascent * f.size * PT - shift);
            desc = std::max(desc, m.descent * f.size * PT + shift);
            // a line never gets lower than its normal-size text would make it
            asc = std::max(asc, m.ascent * f.baseSize * PT);
            desc = std::max(desc, m.descent * f.baseSize * PT);
        }
        double used = frags.empty() ? 0 : contentEnd;
        double dx = 0;
        if (halign == KPVH_CENTER) dx = std::max(0.0, (width - used) / 2);
        else if (halign == KPVH_RIGHT) dx = std::max(0.0, width - used);
        for (const Frag& f : frags) {
            double shift = f.vert == VSuper ? -0.33 * f.baseSize * PT : f.vert == VSub ? 0.15 * f.baseSize * PT : 0;
            Prim p;
            p.kind = Prim::TextRun;
            p.x = f.x + dx;
            p.x2 = p.x + f.w;
            p.y = asc + shift;
            p.text = f.text;
            p.face = f.face;
            p.size = f.size;
            p.style = f.style;
            p.field = f.field;
            if (f.field && halign == KPVH_RIGHT && &f == &frags.back()) p.fieldRight = p.x2;
            e.block.prims.push_back(std::move(p));
        }
        e.block.h = asc + desc;
        for (auto& a : anchors) e.block.anchors.push_back({a.first, 0});
        anchors.clear();
        frags.clear();
        x = contentEnd = 0;
        lastGlue = false;
        emit(std::move(e));
    }
};

// Lays a flow out line by line and hands every line, break and table to emit.
static void layoutFlow(const Text* t, double width, const Font& base, int halign, const Context& ctx,
                       const std::function<void(Entry&&)>& emitOut)
{
    // lines inside a heading bracket, or of a paragraph marked keep-with-next, go out marked
    int bracket = 0;
    bool keepPara = false;
    auto emit = [&](Entry&& e) {
        if (bracket > 0 || keepPara) e.keepNext = true;
        emitOut(std::move(e));
    };
    LineBuilder lb(ctx, width, halign, emit);
    const Font* cur = &base;
    bool lineOpen = false; // something was written since the last line end
    for (const Item& it : t->items) {
        const Font& f = itemFont(t, it, base);
        cur = &f;
        switch (it.kind) {
        case ItemKind::Run:
            lb.addRun(it.text, f, it.style, it.vert);
            lineOpen = true;
            break;
        case ItemKind::PageNumber:
        case ItemKind::PageCount: {
            int field = it.kind == ItemKind::PageNumber ? 1 : 2;
            lb.add(fieldString(field, ctx), f, it.style, it.vert, field);
            lineOpen = true;
            break;
        }
        case ItemKind::Tab:
            lb.tab(it.value);
            lineOpen = true;
            break;
        case ItemKind::NewLine:
            lb.flush(f);
            lineOpen = false;
            keepPara = false;
            break;
        case ItemKind::KeepStart:
            ++bracket;
            break;
        case ItemKind::KeepEnd:
            if (lineOpen) { // the heading's last line belongs to the bracket
                lb.flush(f);
                lineOpen = false;
            }
            if (bracket > 0) --bracket;
            break;
        case ItemKind::KeepNext:
            keepPara = true;
            break;
        case ItemKind::NewPage: {
            if (lineOpen) lb.flush(f);
            lineOpen = false;
            Entry e;
            e.kind = Entry::Break;
            emit(std::move(e));
            break;
        }
        case ItemKind::Anchor:
            lb.anchors.push_back({it.id, 0});
            if (!lineOpen) { // an anchor on its own belongs to what follows
                Entry e;
                e.block.anchors.push_back({it.id, 0});
                lb.anchors.clear();
                emit(std::move(e));
            }
            break;
        case ItemKind::Spacing: {
            if (lineOpen) lb.flush(f);
            lineOpen = false;
            Entry e;
            e.block.h = it.value;
            emit(std::move(e));
            break;
        }
        case ItemKind::Object:
            if (lineOpen) lb.flush(f);
            lineOpen = false;
            if (it.table) {
                Entry e;
                e.kind = Entry::Tbl;
                e.table = std::make_shared<TableLay>(layoutTable(it.table, width, base, ctx));
                emit(std::move(e));
            } else if (it.picture && it.picture->emf) {
                const Picture* p = it.picture;
                Entry e;
                Prim pr;
                pr.kind = Prim::Pict;
                pr.x = p->x, pr.y = p->y, pr.x2 = p->x + p->cx, pr.y2 = p->y + p->cy;
                pr.picture = p;
                e.block.prims.push_back(pr);
                e.block.h = std::max(0.0, p->y + p->cy);
                emit(std::move(e));
            }
            break;
        }
    }
    if (lineOpen) lb.flush(*cur);
}

// A flow stacked into one block (cell contents, headers and footers).
static Block stackFlow(const Text* t, double width, const Font& base, int halign, const Context& ctx)
{
    Block out;
    layoutFlow(t, width, base, halign, ctx, [&](Entry&& e) {
        if (e.kind == Entry::Blk) {
            placeBlock(out, e.block, 0, out.h);
            out.h += e.block.h;
        } else if (e.kind == Entry::Tbl) {
            double dx = 0;
            if (halign == KPVH_CENTER) dx = std::max(0.0, (width - e.table->width) / 2);
            else if (halign == KPVH_RIGHT) dx = std::max(0.0, width - e.table->width);
            for (int p : {1, 0, 2})
                for (const Block& r : e.table->rows[p]) {
                    placeBlock(out, r, dx, out.h);
                    out.h += r.h;
                }
        }
    });
    return out;
}

// Widest line without wrapping and widest single word of a flow.
static void flowNaturalWidth(const Text* t, const Font& base, double& nat, double& minw)
{
    nat = minw = 0;
    if (!t) return;
    double x = 0;
    for (const Item& it : t->items) {
        const Font& f = itemFont(t, it, base);
        double sz = it.vert == VNormal ? f.size : f.size * 0.65;
        switch (it.kind) {
        case ItemKind::Run: {
            std::wstring s = it.text;
            x += textWidth(f.face, it.style, sz, s);
            size_t i = 0;
            while (i < s.size()) {
                size_t j = s.find(L' ', i);
                if (j == std::wstring::npos) j = s.size();
                if (j > i) minw = std::max(minw, textWidth(f.face, it.style, sz, s.substr(i, j - i)));
                i = j + 1;
            }
            // trailing blanks do not count
            size_t e = s.find_last_not_of(L' ');
            if (e != std::wstring::npos && e + 1 < s.size())
                x -= textWidth(f.face, it.style, sz, s.substr(e + 1));
            break;
        }
        case ItemKind::PageNumber:
        case ItemKind::PageCount:
            x += textWidth(f.face, it.style, sz, L"999");
            break;
        case ItemKind::Tab:
            x = std::max(x, it.value);
            minw = std::max(minw, it.value);
            break;
        case ItemKind::NewLine:
        case ItemKind::NewPage:
            nat = std::max(nat, x);
            x = 0;
            break;
        case ItemKind::Object:
            nat = std::max(nat, x);
            x = 0;
            if (it.table) {
                double n, m;
                tableNaturalWidth(it.table, base, n, m);
                nat = std::max(nat, n);
                minw = std::max(minw, m);
            } else if (it.picture) {
                nat = std::max(nat, it.picture->x + it.picture->cx);
                minw = std::max(minw, it.picture->x + it.picture->cx);
            }
            break;
        default:
            break;
        }
    }
    nat = std::max(nat, x);
    minw = std::min(minw, nat);
}

// ---- tables ------------------------------------------------------------------------------------
static Font cellFont(const Table* t, const Cell& c, const Font& inherited)
{
    if (c.font >= 0) return c.ownFont;
    if (t->hasFont) return t->font;
    return inherited;
}

static void cellNaturalWidth(const Table* t, const Cell& c, const Font& inherited, double& nat, double& minw)
{
    Font f = cellFont(t, c, inherited);
    flowNaturalWidth(c.text.get(), f, nat, minw);
    if (c.nested) {
        double n, m;
        tableNaturalWidth(c.nested.get(), f, n, m);
        nat = std::max(nat, n);
        minw = std::max(minw, m);
    }
    nat += c.pad[0] + c.pad[1];
    minw += c.pad[0] + c.pad[1];
}

static void columnNatural(Table* t, const Font& base, std::vector<double>& nat, std::vector<double>& minw)
{
    nat.assign(t->ncols, 0);
    minw.assign(t->ncols, 0);
    for (int p = 0; p < 3; ++p)
        for (auto& row : t->parts[p])
            for (int c = 0; c < t->ncols; ++c) {
                const Cell& cell = row[c];
                if (cell.covered || cell.colspan != 1) continue;
                double n, m;
                cellNaturalWidth(t, cell, base, n, m);
                nat[c] = std::max(nat[c], n);
                minw[c] = std::max(minw[c], m);
            }
}

static void tableNaturalWidth(Table* t, const Font& base, double& nat, double& minw)
{
    std::vector<double> n, m;
    columnNatural(t, base, n, m);
    nat = minw = 0;
    for (int c = 0; c < t->ncols; ++c) {
        const ColumnRule& r = t->rules[c];
        if (r.mode == 0) {
            nat += r.width;
            minw += r.width;
        } else {
            nat += std::max(n[c], r.mode == 1 ? r.width : 0.0);
            minw += m[c];
        }
    }
}

// Column widths: mode 0 is a fixed width; mode 1 the content's width but at least
// the given one; mode 3 the content's width plus whatever is left of the line;
// columns without a rule share what is left when no column takes it.
static std::vector<double> columnWidths(Table* t, double avail, const Font& base, const Context& ctx)
{
    std::vector<double> nat, minw;
    columnNatural(t, base, nat, minw);
    std::vector<double> w(t->ncols);
    double sum = 0, flex = 0;
    bool anyFill = false, anyFree = false;
    for (int c = 0; c < t->ncols; ++c) {
        const ColumnRule& r = t->rules[c];
        if (r.mode == 0) w[c] = r.width;
        else if (r.mode == 1) w[c] = std::max(nat[c], r.width);
        else w[c] = nat[c];
        if (r.mode == 3) anyFill = true;
        if (r.mode < 0) anyFree = true;
        sum += w[c];
        if (r.mode != 0) flex += std::max(0.0, w[c] - std::max(minw[c], r.mode == 1 ? r.width : 0.0));
    }
    if (sum > avail + 1e-6 && flex > 0) {
        // narrow the columns that may wrap, each in proportion to what it can give
        double over = std::min(sum - avail, flex);
        for (int c = 0; c < t->ncols; ++c) {
            const ColumnRule& r = t->rules[c];
            if (r.mode == 0) continue;
            double give = std::max(0.0, w[c] - std::max(minw[c], r.mode == 1 ? r.width : 0.0));
            w[c] -= over * give / flex;
        }
        sum = 0;
        for (double v : w) sum += v;
    }
    // header and footer tables are laid out again for every page: each problem is told once
    if (sum > avail + 0.01 && ctx.doc->reported.insert({KPVERR_TABLE_TOO_WIDE, t->handle}).second) {
        raiseError(ctx.doc, KPVERR_TABLE_TOO_WIDE, ctx.curPage ? *ctx.curPage : 0, t->handle,
                   (int)std::lround(sum * 100), (int)std::lround(avail * 100));
    } else if (sum <= avail + 0.01 && sum < avail - 1e-6 && (anyFill || (anyFree && t->layoutMode != 0))) {
        int n = 0;
        for (int c = 0; c < t->ncols; ++c)
            if (anyFill ? t->rules[c].mode == 3 : t->rules[c].mode < 0) ++n;
        double add = (avail - sum) / n;
        for (int c = 0; c < t->ncols; ++c)
            if (anyFill ? t->rules[c].mode == 3 : t->rules[c].mode < 0) w[c] += add;
    }
    return w;
}

// Width of the decimal character and what follows it in a cell of one line of text; -1
// when the cell holds something else.
static double decimalTail(const Table* t, const Cell& cell, const Font& base, wchar_t decimal)
{
    if (!cell.text || cell.nested) return -1;
    const Item* last = nullptr;
    std::wstring s;
    for (const Item& it : cell.text->items) {
        if (it.kind != ItemKind::Run || it.vert != VNormal) return -1;
        s += it.text;
        last = &it;
    }
    if (!last) return -1;
    size_t end = s.find_last_not_of(L' ');
    if (end == std::wstring::npos) return -1;
    s.resize(end + 1);
    size_t pos = s.rfind(decimal);
    if (pos == std::wstring::npos || s.find_first_not_of(L"0123456789", pos + 1) != std::wstring::npos) return 0;
    const Font& f = itemFont(cell.text.get(), *last, base);
    return textWidth(f.face, last->style, f.size, s.substr(pos));
}

static TableLay layoutTable(Table* t, double avail, const Font& inherited, const Context& ctx)
{
    TableLay tl;
    tl.table = t;
    std::vector<double> w = columnWidths(t, avail, inherited, ctx);
    t->colWidth = w;
    std::vector<double> x(t->ncols + 1, 0);
    for (int c = 0; c < t->ncols; ++c) x[c + 1] = x[c] + w[c];
    tl.width = x[t->ncols];
    // decimal tails of the cells aligned on the decimal character, and the widest per column
    std::vector<std::vector<double>> tails[3];
    std::vector<double> tailMax(t->ncols, 0);
    wchar_t decimal = ctx.doc && ctx.doc->numDecimal ? ctx.doc->numDecimal : L'.';
    for (int p = 0; p < 3; ++p) {
        tails[p].assign(t->parts[p].size(), std::vector<double>(t->ncols, -1));
        for (size_t r = 0; r < t->parts[p].size(); ++r)
            for (int c = 0; c < t->ncols; ++c) {
                const Cell& cell = t->parts[p][r][c];
                if (cell.covered || !cell.decimalAlign || cell.colspan != 1) continue;
                tails[p][r][c] = decimalTail(t, cell, cellFont(t, cell, inherited), decimal);
                tailMax[c] = std::max(tailMax[c], tails[p][r][c]);
            }
    }
    for (int p = 0; p < 3; ++p) {
        auto& rows = t->parts[p];
        int nr = (int)rows.size();
        std::vector<double> rowH(nr, 0);
        std::vector<std::vector<Block>> content(nr, std::vector<Block>(t->ncols));
        for (int r = 0; r < nr; ++r)
            for (int c = 0; c < t->ncols; ++c) {
                Cell& cell = rows[r][c];
                if (cell.covered) continue;
                int c1 = std::min(t->ncols, c + cell.colspan);
                double cw = std::max(0.0, x[c1] - x[c] - cell.pad[0] - cell.pad[1]);
                Font f = cellFont(t, cell, inherited);
                Block b;
                if (cell.text && cell.decimalAlign && tails[p][r][c] >= 0)
                    // right-aligned short of the column's widest decimal tail by its own one
                    b = stackFlow(cell.text.get(), std::max(0.0, cw - (tailMax[c] - tails[p][r][c])), f, KPVH_RIGHT, ctx);
                else if (cell.text)
                    b = stackFlow(cell.text.get(), cw, f, cell.halign, ctx);
                if (cell.nested) {
                    TableLay n = layoutTable(cell.nested.get(), cw, f, ctx);
                    double dx = cell.halign == KPVH_CENTER ? std::max(0.0, (cw - n.width) / 2)
                              : cell.halign == KPVH_RIGHT  ? std::max(0.0, cw - n.width) : 0;
                    for (int np : {1, 0, 2})
                        for (const Block& nb : n.rows[np]) {
                            placeBlock(b, nb, dx, b.h);
                            b.h += nb.h;
                        }
                }
                if (b.h <= 0) { // an empty cell is one line of its font high
                    FaceMetrics& m = faceMetrics(f.face, 0);
                    b.h = (m.ascent + m.descent) * f.size * PT;
                }
                if (cell.rowspan == 1) rowH[r] = std::max(rowH[r], b.h + cell.pad[2] + cell.pad[3]);
                content[r][c] = std::move(b);
            }
        const std::vector<double>& least = t->minHeight[p];
        for (int r = 0; r < nr && r < (int)least.size(); ++r) rowH[r] = std::max(rowH[r], least[r]);
        // a cell over several rows makes its last row higher when it needs room
        for (int r = 0; r < nr; ++r)
            for (int c = 0; c < t->ncols; ++c) {
                Cell& cell = rows[r][c];
                if (cell.covered || cell.rowspan == 1) continue;
                int r1 = std::min(nr, r + cell.rowspan);
                double have = 0;
                for (int k = r; k < r1; ++k) have += rowH[k];
                double need = content[r][c].h + cell.pad[2] + cell.pad[3];
                if (need > have) rowH[r1 - 1] += need - have;
            }
        for (int r = 0; r < nr; ++r) {
            Block row;
            row.h = rowH[r];
            for (int c = 0; c < t->ncols; ++c) {
                Cell& cell = rows[r][c];
                if (cell.covered) continue;
                int c1 = std::min(t->ncols, c + cell.colspan);
                int r1 = std::min(nr, r + cell.rowspan);
                double h = 0;
                for (int k = r; k < r1; ++k) h += rowH[k];
                const Block& b = content[r][c];
                double inner = h - cell.pad[2] - cell.pad[3];
                double dy = cell.pad[2];
                if (cell.valign == KPVV_MIDDLE) dy += std::max(0.0, (inner - b.h) / 2);
                else if (cell.valign == KPVV_BOTTOM) dy += std::max(0.0, inner - b.h);
                placeBlock(row, b, x[c] + cell.pad[0], dy);
                // lines of the cell's sides; the far sides come from the last cells of a merge
                uint32_t lines[4] = {cell.line[0], rows[r][c1 - 1].line[1], cell.line[2], rows[r1 - 1][c].line[3]};
                if (cell.colspan > 1) lines[1] = cell.line[1] ? cell.line[1] : lines[1];
                if (cell.rowspan > 1) lines[3] = cell.line[3] ? cell.line[3] : lines[3];
                double ex[4][4] = {{x[c], 0, x[c], h}, {x[c1], 0, x[c1], h}, {x[c], 0, x[c1], 0}, {x[c], h, x[c1], h}};
                for (int s = 0; s < 4; ++s) {
                    LineStyle* ls = lines[s] ? findLine(lines[s]) : nullptr;
                    if (!ls || ls->width <= 0 || ls->color == RGB(255, 255, 255)) continue; // white lines vanish
                    Prim p;
                    p.kind = Prim::Line;
                    p.x = ex[s][0], p.y = ex[s][1], p.x2 = ex[s][2], p.y2 = ex[s][3];
                    p.width = ls->width;
                    p.color = ls->color;
                    row.prims.push_back(p);
                }
            }
            tl.rows[p].push_back(std::move(row));
        }
    }
    tl.keep = t->keepWithNext;
    tl.keep.resize(tl.rows[0].size(), 0);
    tl.keepWhole = t->keepWhole || t->partOption[0] == 1;
    tl.repeatHeads = t->partOption[1] != 2;
    tl.closingWithLast = t->partOption[2] == 1;
    return tl;
}

// ---- pages -------------------------------------------------------------------------------------
static bool maskFits(int mask, int pageNo)
{
    if (pageNo == 1) return (mask & 1) != 0;
    return (mask & (pageNo % 2 ? 2 : 4)) != 0;
}

static double hfHeight(std::vector<Document::HF>& list, Document* d, int pageNo, double width, const Context& ctx,
                       std::vector<Prim>* out, double left, double top, bool fromBottom, double bottom)
{
    double h = 0;
    std::vector<Block> blocks;
    for (auto& hf : list) {
        if (!maskFits(hf.mask, pageNo)) continue;
        Block b;
        if (hf.table) {
            TableLay tl = layoutTable(hf.table.get(), width, d->defaultFont, ctx);
            for (int p : {1, 0, 2})
                for (const Block& r : tl.rows[p]) {
                    placeBlock(b, r, 0, b.h);
                    b.h += r.h;
                }
        } else if (hf.text) {
            b = stackFlow(hf.text.get(), width, d->defaultFont, KPVH_LEFT, ctx);
        }
        h += b.h;
        blocks.push_back(std::move(b));
    }
    if (out) {
        double y = fromBottom ? bottom - h : top;
        for (const Block& b : blocks) {
            place(*out, b.prims, left, y);
            y += b.h;
        }
    }
    return h;
}

struct Paginator {
    Document* d;
    KPVFORMATPROC notify;
    int user;
    bool stopped = false;
    int curPage = 0;
    double y = 0, top = 0, bottom = 0, left = 0, width = 0;
    bool bodyOnPage = false;
    bool tooHighReported = false;

    double leftFor(int pageNo) const
    {
        return (d->mirror && pageNo % 2 == 0) ? d->marginR : d->marginL;
    }

    void startPage()
    {
        d->pages.emplace_back();
        curPage = (int)d->pages.size();
        left = leftFor(curPage);
        width = d->paperW - d->marginL - d->marginR;
        Context ctx;
        ctx.doc = d;
        double hh = hfHeight(d->headers, d, curPage, width, ctx, nullptr, 0, 0, false, 0);
        double fh = hfHeight(d->footers, d, curPage, width, ctx, nullptr, 0, 0, false, 0);
        top = d->marginT + hh + (hh > 0 ? d->headerSpacing : 0);
        bottom = d->paperH - d->marginB - fh - (fh > 0 ? d->footerSpacing : 0);
        if (bottom < top + 10) bottom = top + 10; // headers that leave no room still give a body line
        y = top;
        bodyOnPage = false;
        if (curPage == 1) d->bodyTop = top, d->bodyBottom = bottom;
    }

    bool endPage()
    {
        if (notify && !stopped && !notify(0, KPVFMT_PAGE_COMPLETED, curPage, user)) stopped = true;
        return !stopped;
    }

    void newPage()
    {
        if (!endPage()) return;
        startPage();
    }

    void put(const Block& b)
    {
        if (b.h > bottom - top + 1e-6 && !tooHighReported) {
            tooHighReported = true;
            raiseError(d, KPVERR_ROW_TOO_HIGH, curPage, 0, 0, 0);
        }
        Page& pg = d->pages.back();
        place(pg.prims, b.prims, left, y);
        for (auto& a : b.anchors) d->anchors.push_back({a.first, curPage, left, y + a.second});
        y += b.h;
        if (b.h > 0 || !b.prims.empty()) bodyOnPage = true;
    }

    bool fits(double h) const { return y + h <= bottom + 1e-6; }

    // Lines kept with what follows them wait here until that arrives.
    std::vector<Block> pending;

    // Height of what must stand on one page with the lines waiting before it.
    static double leadHeight(const Entry& e)
    {
        if (e.kind == Entry::Blk) return e.block.h;
        if (e.kind != Entry::Tbl) return 0;
        const TableLay& t = *e.table;
        double h = 0;
        for (const Block& b : t.rows[1]) h += b.h;
        if (!t.rows[0].empty()) {
            size_t j = 0;
            while (j + 1 < t.rows[0].size() && t.keep[j]) ++j;
            for (size_t k = 0; k <= j; ++k) h += t.rows[0][k].h;
        } else
            for (const Block& b : t.rows[2]) h += b.h;
        return h;
    }

    // Puts the waiting lines; with a follower they go to a new page together when they do not
    // fit here. Answers whether the follower must stay right below them.
    bool flushPending(const Entry* follower)
    {
        if (pending.empty()) return false;
        double h = 0;
        for (const Block& b : pending) h += b.h;
        double lead = follower ? leadHeight(*follower) : 0;
        bool glue = follower != nullptr;
        if (!fits(h + lead) && bodyOnPage) {
            // on a fresh page they fit together, or at least the lines themselves fit
            newPage();
        }
        for (const Block& b : pending) {
            if (stopped) break;
            if (!fits(b.h) && bodyOnPage) newPage();
            put(b);
        }
        pending.clear();
        return glue && !stopped;
    }

    void entry(Entry&& e)
    {
        if (stopped) return;
        if (e.kind == Entry::Blk && e.keepNext) {
            pending.push_back(std::move(e.block));
            return;
        }
        if (e.kind == Entry::Break) {
            flushPending(nullptr);
            if (bodyOnPage && !stopped) newPage();
            return;
        }
        bool glued = flushPending(&e);
        if (stopped) return;
        if (e.kind == Entry::Blk) {
            if (!glued && !fits(e.block.h) && bodyOnPage) newPage();
            if (!stopped) put(e.block);
            return;
        }
        TableLay& t = *e.table;
        double headH = 0;
        for (const Block& b : t.rows[1]) headH += b.h;
        auto heads = [&] {
            for (const Block& b : t.rows[1]) put(b);
        };
        size_t nBody = t.rows[0].size();
        auto group = [&](size_t i) {
            size_t j = i;
            while (j + 1 < nBody && t.keep[j]) ++j;
            return j;
        };
        double first = leadHeight(e);
        double whole = 0;
        for (int p = 0; p < 3; ++p)
            for (const Block& b : t.rows[p]) whole += b.h;
        if (!glued && t.keepWhole && whole <= bottom - top + 1e-6 && !fits(whole) && bodyOnPage) newPage();
        else if (!glued && !fits(first) && bodyOnPage) newPage();
        if (stopped) return;
        heads();
        bool rowsHere = false;
        // closing rows kept with the last body row travel as one group with it
        double closingH = 0;
        if (t.closingWithLast)
            for (const Block& b : t.rows[2]) closingH += b.h;
        for (size_t i = 0; i < nBody && !stopped;) {
            size_t j = group(i);
            double gh = 0;
            for (size_t k = i; k <= j; ++k) gh += t.rows[0][k].h;
            if (j + 1 == nBody) gh += closingH;
            if (!fits(gh) && rowsHere) {
                newPage();
                if (stopped) return;
                if (t.repeatHeads) heads();
            }
            for (size_t k = i; k <= j; ++k) put(t.rows[0][k]);
            rowsHere = true;
            i = j + 1;
        }
        for (const Block& b : t.rows[2]) {
            if (stopped) return;
            if (!fits(b.h) && rowsHere && !(t.closingWithLast && nBody > 0)) {
                newPage();
                if (stopped) return;
                if (t.repeatHeads) heads();
                rowsHere = false;
            }
            put(b);
            rowsHere = true;
        }
    }
};

// Numbers written into cells follow the document's number format as it is now, also those
// of a table made on its own before a text of this document took it.
static void refreshNumbers(Document* d, Text* t);
static void refreshNumbers(Document* d, Table* t)
{
    for (auto& part : t->parts)
        for (auto& row : part)
            for (Cell& c : row) {
                if (c.numeric && c.text) {
                    std::wstring s = formatNumber(d, c.number, c.decimals);
                    if (c.text->items.size() == 1 && c.text->items[0].kind == ItemKind::Run) c.text->items[0].text = s;
                } else if (c.text)
                    refreshNumbers(d, c.text.get());
                if (c.nested) refreshNumbers(d, c.nested.get());
            }
}
static void refreshNumbers(Document* d, Text* t)
{
    if (!t) return;
    for (Item& it : t->items)
        if (it.kind == ItemKind::Object && it.table) refreshNumbers(d, it.table);
}

bool formatDocument(Document* d, KPVFORMATPROC notify, int user)
{
    refreshNumbers(d, d->body.get());
    for (auto* list : {&d->headers, &d->footers})
        for (auto& hf : *list) {
            refreshNumbers(d, hf.text.get());
            if (hf.table) refreshNumbers(d, hf.table.get());
        }
    d->pages.clear();
    d->anchors.clear();
    d->reported.clear();
    ++d->layoutCount;
    if (notify) notify(0, KPVFMT_STARTED, 0, user);
    Paginator pg{d, notify, user};
    pg.startPage();
    Context ctx;
    ctx.doc = d;
    ctx.curPage = &pg.curPage;
    layoutFlow(d->body.get(), pg.width, d->defaultFont, KPVH_LEFT, ctx, [&](Entry&& e) { pg.entry(std::move(e)); });
    if (!pg.stopped) pg.flushPending(nullptr);
    if (!pg.stopped) pg.endPage();
    if (pg.stopped) {
        if (notify) notify(0, KPVFMT_CANCELED, 0, user);
        d->dirty = true;
        return false;
    }
    // headers and footers carry the page numbers, so they are laid out per page now
    int count = (int)d->pages.size();
    if (notify) notify(0, KPVFMT_HEADERS, 0, user);
    for (int i = 1; i <= count; ++i) {
        Context c;
        c.doc = d;
        c.pageNo = i;
        c.pageCount = count;
        double left = pg.leftFor(i), width = d->paperW - d->marginL - d->marginR;
        Page& page = d->pages[i - 1];
        for (Prim& p : page.prims) // fields in the body
            if (p.field) p.text = std::to_wstring(p.field == 1 ? i : count);
        hfHeight(d->headers, d, i, width, c, &page.prims, left, d->marginT, false, 0);
        hfHeight(d->footers, d, i, width, c, &page.prims, left, 0, true, d->paperH - d->marginB);
    }
    if (notify) notify(0, KPVFMT_HEADERS, count, user);
    if (notify) notify(0, KPVFMT_FINISHED, count, user);
    d->dirty = false;
    return true;
}

bool ensureLayout(Document* d)
{
    if (!d->dirty && !d->pages.empty()) return true;
    return formatDocument(d, nullptr, 0);
}

} // namespace kpv
