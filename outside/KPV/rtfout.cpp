// RTF output: the document model written as Word-style RTF in code page 1250,
// with real tables (heading rows marked to repeat, nested tables, merges,
// lines), page breaks, and the header and footer with page-number fields.
// Column widths are those of the layout, so the tables look as in the PDF.
#include "engine.h"
#include <algorithm>
#include <cmath>
#include <map>

namespace kpv {

static int twips(double mm) { return (int)std::lround(mm * 1440.0 / 25.4); }

struct RtfWriter {
    Document* d;
    std::map<std::wstring, int> fonts;
    std::map<COLORREF, int> colors;
    std::string out;

    int fontIndex(const std::wstring& face)
    {
        auto it = fonts.find(face);
        if (it != fonts.end()) return it->second;
        int n = (int)fonts.size();
        fonts[face] = n;
        return n;
    }
    int colorIndex(COLORREF c)
    {
        auto it = colors.find(c);
        if (it != colors.end()) return it->second;
        int n = (int)colors.size() + 1;
        colors[c] = n;
        return n;
    }

    static std::string esc(const std::wstring& s)
    {
        std::string o;
        for (wchar_t ch : s) {
            if (ch == L'\\' || ch == L'{' || ch == L'}') {
                o += '\\';
                o += (char)ch;
            } else if (ch == L'\t') {
                o += "\\tab ";
            } else if (ch >= 32 && ch < 128) {
                o += (char)ch;
            } else if (ch < 32) {
                continue;
            } else {
                char b[8];
                BOOL lost = FALSE;
                int n = WideCharToMultiByte(1250, WC_NO_BEST_FIT_CHARS, &ch, 1, b, sizeof(b), nullptr, &lost);
                char buf[32];
                if (n == 1 && !lost) snprintf(buf, sizeof(buf), "\\'%02x", (unsigned char)b[0]);
                else snprintf(buf, sizeof(buf), "\\u%d?", (int)(short)ch);
                o += buf;
            }
        }
        return o;
    }

    std::string paraStart(int depth, int halign, const std::vector<double>& tabs)
    {
        std::string s = "\\pard\\plain";
        if (depth > 0) s += "\\intbl\\itap" + std::to_string(depth);
        s += halign == KPVH_CENTER ? "\\qc" : halign == KPVH_RIGHT ? "\\qr" : "\\ql";
        for (double t : tabs) s += "\\tx" + std::to_string(twips(t));
        return s + " ";
    }

    void flow(const Text* t, const Font& base, int depth, int halign)
    {
        std::vector<double> tabs;
        for (const Item& it : t->items)
            if (it.kind == ItemKind::Tab && std::find(tabs.begin(), tabs.end(), it.value) == tabs.end())
                tabs.push_back(it.value);
        std::sort(tabs.begin(), tabs.end());
        out += paraStart(depth, halign, tabs);
        bool open = false; // the paragraph holds something
        // paragraphs of a heading bracket and one marked keep-with-next stay with the next one
        int bracket = 0;
        bool keepPara = false;
        auto keep = [&] { return bracket > 0 || keepPara ? std::string("\\keepn ") : std::string(); };
        for (const Item& it : t->items) {
            const Font& f = (it.font >= 0 && it.font < (int)t->fonts.size()) ? t->fonts[it.font] : base;
            std::string fmt = "{\\f" + std::to_string(fontIndex(f.face)) + "\\fs" +
                              std::to_string((int)std::lround(f.size * 2)) +
                              ((it.style & KPVSTYLE_BOLD) ? "\\b" : "") + ((it.style & KPVSTYLE_ITALIC) ? "\\i" : "") +
                              ((it.style & KPVSTYLE_UNDERLINE) ? "\\ul" : "") +
                              (it.vert == VSuper ? "\\super" : it.vert == VSub ? "\\sub" : "") + " ";
            switch (it.kind) {
            case ItemKind::Run:
                out += fmt + esc(it.text) + "}";
                open = true;
                break;
            case ItemKind::Tab:
                out += "\\tab ";
                open = true;
                break;
            case ItemKind::PageNumber:
            case ItemKind::PageCount:
                out += fmt + "{\\field{\\*\\fldinst " + std::string(it.kind == ItemKind::PageNumber ? "PAGE" : "NUMPAGES") +
                       "}{\\fldrslt 1}}}";
                open = true;
                break;
            case ItemKind::NewLine:
                keepPara = false;
                out += "{\\fs" + std::to_string((int)std::lround(f.size * 2)) + "\\par}\r\n" + paraStart(depth, halign, tabs) +
                       keep();
                open = false;
                break;
            case ItemKind::KeepStart:
                ++bracket;
                out += "\\keepn ";
                break;
            case ItemKind::KeepEnd:
                if (bracket > 0) --bracket;
                break;
            case ItemKind::KeepNext:
                keepPara = true;
                out += "\\keepn ";
                break;
            case ItemKind::NewPage:
                if (depth == 0) out += "\\page ";
                break;
            case ItemKind::Anchor:
                out += "{\\*\\bkmkstart kpv" + std::to_string(it.id) + "}{\\*\\bkmkend kpv" + std::to_string(it.id) + "}";
                break;
            case ItemKind::Spacing:
                if (open) out += "\\par\r\n";
                out += paraStart(depth, halign, tabs) + "\\sl-" + std::to_string(std::max(1, twips(it.value))) +
                       "\\slmult0{\\fs2\\par}\r\n" + paraStart(depth, halign, tabs);
                open = false;
                break;
            case ItemKind::Object:
                if (it.picture && it.picture->emf) {
                    if (open) out += "\\par\r\n" + paraStart(depth, halign, tabs);
                    picture(*it.picture);
                    out += "\\par\r\n" + paraStart(depth, halign, tabs);
                    open = false;
                } else if (it.table) {
                    if (open) out += "\\par\r\n";
                    table(it.table, base, depth + 1);
                    out += paraStart(depth, halign, tabs);
                    open = false;
                }
                break;
            }
        }
    }

    // The metafile itself goes into the RTF, at the size it was given.
    void picture(const Picture& p)
    {
        UINT n = GetEnhMetaFileBits(p.emf, 0, nullptr);
        if (n == 0 || n > (32u << 20)) return;
        std::string bits(n, '\0');
        if (GetEnhMetaFileBits(p.emf, n, (BYTE*)&bits[0]) != n) return;
        if (p.x > 0) out += "\\li" + std::to_string(twips(p.x)) + " ";
        // the offset from above is an empty line of that height (LibreOffice falls
        // over space-before on a paragraph that holds a picture)
        if (p.y > 0) out += "\\sl-" + std::to_string(twips(p.y)) + "\\slmult0{\\fs2\\par}\\sl0 ";
        out += "{\\pict\\emfblip\\picw" + std::to_string((int)std::lround(p.cx * 100)) + "\\pich" +
               std::to_string((int)std::lround(p.cy * 100)) + "\\picwgoal" + std::to_string(twips(p.cx)) +
               "\\pichgoal" + std::to_string(twips(p.cy)) + "\r\n";
        static const char hex[] = "0123456789abcdef";
        for (size_t i = 0; i < bits.size(); ++i) {
            out += hex[(unsigned char)bits[i] >> 4];
            out += hex[(unsigned char)bits[i] & 15];
            if (i % 64 == 63) out += "\r\n";
        }
        out += "}";
    }

    std::string border(const char* side, uint32_t line)
    {
        LineStyle* ls = line ? findLine(line) : nullptr;
        if (!ls || ls->width <= 0 || ls->color == RGB(255, 255, 255)) return std::string(); // white: no line
        int w = std::max(1, std::min(75, twips(ls->width)));
        return std::string("\\clbrdr") + side + "\\brdrs\\brdrw" + std::to_string(w) + "\\brdrcf" +
               std::to_string(colorIndex(ls->color));
    }

    void table(Table* t, const Font& inherited, int depth)
    {
        Font tf = t->hasFont ? t->font : inherited;
        std::vector<double> w = t->colWidth;
        if ((int)w.size() != t->ncols) w.assign(t->ncols, (d->paperW - d->marginL - d->marginR) / std::max(1, t->ncols));
        std::vector<double> x(t->ncols + 1, 0);
        for (int c = 0; c < t->ncols; ++c) x[c + 1] = x[c] + w[c];
        for (int p : {1, 0, 2}) {
            auto& rows = t->parts[p];
            for (int r = 0; r < (int)rows.size(); ++r) {
                std::string defs = "\\trowd\\trgaph0\\trleft0";
                if (p == 1 && depth == 1) defs += "\\trhdr";
                bool lastBody = p == 0 && r + 1 == (int)rows.size();
                if (p == 0 && ((r < (int)t->keepWithNext.size() && t->keepWithNext[r]) ||
                               ((t->keepWhole || t->partOption[0] == 1) && !lastBody) ||
                               (lastBody && t->partOption[2] == 1 && !t->parts[2].empty())))
                    defs += "\\trkeepfollow";
                if (p == 2 && (t->keepWhole || t->partOption[0] == 1) && r + 1 < (int)rows.size()) defs += "\\trkeepfollow";
                if (p == 1 && depth == 1 && t->partOption[1] == 2) defs.erase(defs.find("\\trhdr"), 6);
                if (r < (int)t->minHeight[p].size() && t->minHeight[p][r] > 0)
                    defs += "\\trrh" + std::to_string(twips(t->minHeight[p][r]));
                std::vector<const Cell*> shown; // cells written in this row, with their owners
                for (int c = 0; c < t->ncols;) {
                    const Cell* cell = &rows[r][c];
                    int span = 1;
                    bool vmrg = false;
                    if (cell->covered) {
                        // find the owner: above in the same column (vertical merge) or to the left
                        int orow = -1;
                        for (int k = r - 1; k >= 0; --k)
                            if (!rows[k][c].covered) { orow = k; break; }
                        if (orow >= 0 && rows[orow][c].rowspan > r - orow) {
                            cell = &rows[orow][c];
                            vmrg = true;
                        } else {
                            ++c; // swallowed by a horizontal merge
                            continue;
                        }
                    }
                    span = std::max(1, std::min(cell->colspan, t->ncols - c));
                    if (vmrg) defs += "\\clvmrg";
                    else if (cell->rowspan > 1) defs += "\\clvmgf";
                    defs += cell->valign == KPVV_MIDDLE ? "\\clvertalc" : cell->valign == KPVV_BOTTOM ? "\\clvertalb" : "\\clvertalt";
                    int r1 = vmrg ? r : r; // lines of the piece in this row
                    (void)r1;
                    defs += border("t", cell->line[2]) + border("l", cell->line[0]) + border("b", cell->line[3]) +
                            border("r", cell->line[1]);
                    defs += "\\clpadl" + std::to_string(twips(cell->pad[0])) + "\\clpadfl3\\clpadr" +
                            std::to_string(twips(cell->pad[1])) + "\\clpadfr3\\clpadt" + std::to_string(twips(cell->pad[2])) +
                            "\\clpadft3\\clpadb" + std::to_string(twips(cell->pad[3])) + "\\clpadfb3";
                    defs += "\\cellx" + std::to_string(twips(x[c + span]));
                    shown.push_back(vmrg ? nullptr : cell);
                    c += span;
                }
                if (depth == 1) out += defs + "\r\n";
                const char* cellEnd = depth == 1 ? "\\cell " : "\\nestcell ";
                for (const Cell* cell : shown) {
                    if (!cell) {
                        out += paraStart(depth, KPVH_LEFT, {}) + cellEnd + "\r\n";
                        continue;
                    }
                    Font cf = cell->font >= 0 ? cell->ownFont : tf;
                    if (cell->text) flow(cell->text.get(), cf, depth, cell->halign);
                    if (cell->nested) {
                        if (cell->text && !cell->text->empty()) out += "\\par\r\n";
                        table(cell->nested.get(), cf, depth + 1);
                        out += paraStart(depth, cell->halign, {});
                    }
                    if (!cell->text && !cell->nested) out += paraStart(depth, cell->halign, {});
                    out += std::string(cellEnd) + "\r\n";
                }
                if (depth == 1) out += "\\row\r\n";
                else out += "{\\*\\nesttableprops" + defs + "\\nestrow}{\\nonesttables\\par}\r\n";
            }
        }
    }

    void headerFooter(const char* kw, std::vector<Document::HF>& list)
    {
        for (auto& hf : list) {
            if ((hf.mask & 7) == 0) continue;
            out += std::string("{\\") + kw + "\r\n";
            if (hf.table) table(hf.table.get(), d->defaultFont, 1);
            if (hf.text) flow(hf.text.get(), d->defaultFont, 0, KPVH_LEFT);
            out += "\\pard\\plain{\\fs2\\par}}\r\n";
            break; // RTF has one header (footer) for all pages
        }
    }

    static std::string info(const char* kw, const wchar_t* s)
    {
        if (!s || !*s) return std::string();
        return std::string("{\\") + kw + " " + esc(s) + "}";
    }

    std::string build(const KPVRTFOPTIONS* opt)
    {
        fontIndex(d->defaultFont.face);
        std::string body;
        out.clear();
        headerFooter("header", d->headers);
        headerFooter("footer", d->footers);
        flow(d->body.get(), d->defaultFont, 0, KPVH_LEFT);
        out += "\\par\r\n";
        body.swap(out);

        std::string s = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029\r\n{\\fonttbl";
        std::vector<std::wstring> faces(fonts.size());
        for (auto& f : fonts) faces[f.second] = f.first;
        for (size_t i = 0; i < faces.size(); ++i)
            s += "{\\f" + std::to_string(i) + (isSymbolFace(faces[i]) ? "\\ftech\\fcharset2 " : "\\fswiss\\fcharset238 ") +
                 esc(faces[i]) + ";}";
        s += "}\r\n{\\colortbl;";
        std::vector<COLORREF> cols(colors.size());
        for (auto& c : colors) cols[c.second - 1] = c.first;
        for (COLORREF c : cols)
            s += "\\red" + std::to_string(GetRValue(c)) + "\\green" + std::to_string(GetGValue(c)) + "\\blue" +
                 std::to_string(GetBValue(c)) + ";";
        s += "}\r\n";
        if (opt) {
            std::string i = info("title", opt->pszTitle) + info("subject", opt->pszSubject) +
                            info("author", opt->pszAuthor) + info("manager", opt->pszManager) +
                            info("company", opt->pszCompany) + info("category", opt->pszCategory) +
                            info("keywords", opt->pszKeywords) + info("doccomm", opt->pszComment) +
                            info("operator", opt->pszOperator);
            if (!i.empty()) s += "{\\info" + i + "}\r\n";
        }
        bool landscape = d->paperW > d->paperH;
        s += "\\paperw" + std::to_string(twips(d->paperW)) + "\\paperh" + std::to_string(twips(d->paperH)) +
             (landscape ? "\\landscape" : "") + "\\margl" + std::to_string(twips(d->marginL)) + "\\margr" +
             std::to_string(twips(d->marginR)) + "\\margt" + std::to_string(twips(d->bodyTop)) + "\\margb" +
             std::to_string(twips(d->paperH - d->bodyBottom)) + (d->mirror ? "\\margmirror" : "") + "\r\n";
        s += "\\sectd\\headery" + std::to_string(twips(d->marginT)) + "\\footery" + std::to_string(twips(d->marginB)) +
             "\r\n";
        s += body;
        s += "}\r\n";
        return s;
    }
};

std::string buildRtf(Document* d, const KPVRTFOPTIONS* opt)
{
    RtfWriter w{d};
    if (opt && opt->pfnProgress) {
        KPVPROGRESS pr = {0, L"RTF"};
        opt->pfnProgress(opt->nProgressValue, &pr);
    }
    return w.build(opt);
}

} // namespace kpv
