// Plain-text output: the body's content, one line per line of text and one line
// per table row with the cells separated by tabs; heading rows once, closing
// rows at the end; a page break is a form feed. Code page 1250 (or any 8-bit
// code page the system knows) or UTF-16 (1200) with a byte order mark.
#include "engine.h"

namespace kpv {

static void flowText(const Text* t, std::wstring& out, bool inCell, const Document* d);

static void tableText(const Table* t, std::wstring& out, const Document* d)
{
    for (int p : {1, 0, 2})
        for (const auto& row : t->parts[p]) {
            bool firstCell = true;
            for (const Cell& c : row) {
                if (c.covered) continue;
                if (!firstCell) out += L'\t';
                firstCell = false;
                std::wstring cell;
                if (c.text) flowText(c.text.get(), cell, true, d);
                if (c.nested) {
                    std::wstring n;
                    tableText(c.nested.get(), n, d);
                    for (wchar_t& ch : n)
                        if (ch == L'\n' || ch == L'\t') ch = L' ';
                    while (!n.empty() && (n.back() == L' ' || n.back() == L'\r')) n.pop_back();
                    if (!cell.empty() && !n.empty()) cell += L' ';
                    cell += n;
                }
                out += cell;
            }
            out += L"\r\n";
        }
}

static void flowText(const Text* t, std::wstring& out, bool inCell, const Document* d)
{
    for (const Item& it : t->items) {
        switch (it.kind) {
        case ItemKind::Run: out += it.text; break;
        case ItemKind::NewLine: out += inCell ? L" " : L"\r\n"; break;
        case ItemKind::NewPage: if (!inCell) out += L"\f"; break;
        case ItemKind::Tab: out += L'\t'; break;
        case ItemKind::PageNumber: break; // a page number means nothing without pages
        case ItemKind::PageCount: out += std::to_wstring(d->pages.size()); break;
        case ItemKind::Object:
            if (it.table && !inCell) {
                if (!out.empty() && out.back() != L'\n') out += L"\r\n";
                tableText(it.table, out, d);
            }
            break;
        default: break;
        }
    }
    if (inCell)
        for (wchar_t& ch : out)
            if (ch == L'\t') ch = L' ';
}

std::wstring documentText(Document* d)
{
    std::wstring w;
    flowText(d->body.get(), w, false, d);
    if (!w.empty() && w.back() != L'\n') w += L"\r\n";
    return w;
}

bool writeText(Document* d, const wchar_t* file, int codepage, int bom)
{
    std::wstring w = documentText(d);
    std::string bytes;
    if (codepage == 1200) {
        if (bom) bytes.assign("\xFF\xFE", 2);
        bytes.append((const char*)w.data(), w.size() * sizeof(wchar_t));
    } else {
        if (codepage <= 0 || !IsValidCodePage((UINT)codepage) || codepage == CP_UTF7) return false;
        if (codepage == CP_UTF8 && bom) bytes = "\xEF\xBB\xBF";
        bytes += toCodePage(w, (UINT)codepage);
    }
    if (!writeFileBytes(file, bytes.data(), bytes.size())) {
        raiseError(d, KPVERR_FILE, 0, 0, 0, 0);
        return false;
    }
    return true;
}

} // namespace kpv
