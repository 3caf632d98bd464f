// PDF output through libharu, drawn from the layout's page list.
// Fonts: the TrueType file of the very font GDI measured with (GetFontData) is
// embedded with the code page 1250 encoding, so the PDF shows the same glyphs
// and widths as the layout; when a font cannot be had that way the standard
// Helvetica faces with the same encoding are used.
#include "engine.h"
#include <hpdf.h>
#include <cmath>
#include <map>

namespace kpv {

static const double PTMM = 72.0 / 25.4; // points per millimetre

struct PdfWriter {
    Document* d;
    HPDF_Doc pdf = nullptr;
    bool failed = false;
    std::map<std::pair<std::wstring, int>, HPDF_Font> fonts;
    std::vector<std::wstring> tempFiles;

    static void onError(HPDF_STATUS error, HPDF_STATUS detail, void* user)
    {
        (void)error, (void)detail;
        ((PdfWriter*)user)->failed = true;
    }

    ~PdfWriter()
    {
        if (pdf) HPDF_Free(pdf);
        for (const std::wstring& f : tempFiles) DeleteFileW(f.c_str());
    }

    HPDF_Font standardFont(int style)
    {
        static const char* names[4] = {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique"};
        return HPDF_GetFont(pdf, names[style & 3], "CP1250");
    }

    // The font file GDI uses for this face, written to a temporary file for libharu.
    HPDF_Font embeddedFont(const std::wstring& face, int style)
    {
        static HDC dc = CreateCompatibleDC(nullptr);
        HFONT f = measuringFont(face, style);
        if (!dc || !f) return nullptr;
        HGDIOBJ old = SelectObject(dc, f);
        DWORD size = GetFontData(dc, 0, 0, nullptr, 0);
        std::string data;
        if (size != GDI_ERROR && size > 0 && size < (64u << 20)) {
            data.resize(size);
            if (GetFontData(dc, 0, 0, &data[0], size) != size) data.clear();
        }
        SelectObject(dc, old);
        // collections ("ttcf") are not taken: libharu wants a plain TrueType file
        if (data.size() < 12 || data.compare(0, 4, "ttcf") == 0) return nullptr;
        wchar_t dir[MAX_PATH], file[MAX_PATH];
        if (!GetTempPathW(MAX_PATH, dir) || !GetTempFileNameW(dir, L"kpv", 0, file)) return nullptr;
        tempFiles.push_back(file);
        if (!writeFileBytes(file, data.data(), data.size())) return nullptr;
        std::string path = toCodePage(file, CP_ACP);
        const char* name = HPDF_LoadTTFontFromFile(pdf, path.c_str(), HPDF_TRUE);
        HPDF_Font font = name ? HPDF_GetFont(pdf, name, "CP1250") : nullptr;
        if (!font) {
            HPDF_ResetError(pdf);
            failed = false;
        }
        return font;
    }

    HPDF_Font font(const std::wstring& face, int style)
    {
        style &= KPVSTYLE_BOLD | KPVSTYLE_ITALIC;
        auto key = std::make_pair(face, style);
        auto it = fonts.find(key);
        if (it != fonts.end()) return it->second;
        // the Symbol face is the standard PDF Symbol font with its own encoding:
        // the caller's 8-bit codes select its glyphs as they do in GDI
        HPDF_Font f = isSymbolFace(face) ? HPDF_GetFont(pdf, "Symbol", nullptr) : embeddedFont(face, style);
        if (!f) f = standardFont(style);
        fonts[key] = f;
        return f;
    }

    HPDF_Image picture(const Prim& p)
    {
        // the metafile is played into a bitmap of 200 dpi
        int w = std::max(1, (int)std::lround((p.x2 - p.x) / 25.4 * 200));
        int h = std::max(1, (int)std::lround((p.y2 - p.y) / 25.4 * 200));
        if ((double)w * h > 40e6) return nullptr;
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = -h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        HPDF_Image img = nullptr;
        if (bmp && bits) {
            HGDIOBJ old = SelectObject(dc, bmp);
            RECT r = {0, 0, w, h};
            FillRect(dc, &r, (HBRUSH)GetStockObject(WHITE_BRUSH));
            PlayEnhMetaFile(dc, p.picture->emf, &r);
            GdiFlush();
            std::string rgb((size_t)w * h * 3, '\0');
            const BYTE* src = (const BYTE*)bits;
            for (size_t i = 0; i < (size_t)w * h; ++i) {
                rgb[i * 3] = (char)src[i * 4 + 2];
                rgb[i * 3 + 1] = (char)src[i * 4 + 1];
                rgb[i * 3 + 2] = (char)src[i * 4];
            }
            img = HPDF_LoadRawImageFromMem(pdf, (const HPDF_BYTE*)rgb.data(), w, h, HPDF_CS_DEVICE_RGB, 8);
            SelectObject(dc, old);
        }
        if (bmp) DeleteObject(bmp);
        DeleteDC(dc);
        return img;
    }

    void drawPage(HPDF_Page page, const Page& pg, int pageNo, int count)
    {
        double H = d->paperH * PTMM;
        // lines and pictures first, then the text over them
        double curW = -1;
        COLORREF curC = (COLORREF)-1;
        bool pathOpen = false;
        auto stroke = [&] {
            if (pathOpen) HPDF_Page_Stroke(page);
            pathOpen = false;
        };
        for (const Prim& p : pg.prims) {
            if (p.kind == Prim::Line || (p.kind == Prim::TextRun && (p.style & KPVSTYLE_UNDERLINE))) {
                double w = p.kind == Prim::Line ? p.width : std::max(0.1, p.size * 0.05 / PTMM);
                COLORREF c = p.kind == Prim::Line ? p.color : 0;
                if (w != curW || c != curC) {
                    stroke();
                    HPDF_Page_SetLineWidth(page, (HPDF_REAL)(w * PTMM));
                    HPDF_Page_SetRGBStroke(page, GetRValue(c) / 255.f, GetGValue(c) / 255.f, GetBValue(c) / 255.f);
                    curW = w, curC = c;
                }
                double x1 = p.x, y1 = p.y, x2 = p.x2, y2 = p.y2;
                if (p.kind == Prim::TextRun) y1 = y2 = p.y + p.size * 0.12 / PTMM;
                HPDF_Page_MoveTo(page, (HPDF_REAL)(x1 * PTMM), (HPDF_REAL)(H - y1 * PTMM));
                HPDF_Page_LineTo(page, (HPDF_REAL)(x2 * PTMM), (HPDF_REAL)(H - y2 * PTMM));
                pathOpen = true;
            } else if (p.kind == Prim::Pict && p.picture && p.picture->emf) {
                stroke();
                HPDF_Image img = picture(p);
                if (img)
                    HPDF_Page_DrawImage(page, img, (HPDF_REAL)(p.x * PTMM), (HPDF_REAL)(H - p.y2 * PTMM),
                                        (HPDF_REAL)((p.x2 - p.x) * PTMM), (HPDF_REAL)((p.y2 - p.y) * PTMM));
            }
        }
        stroke();
        HPDF_Page_BeginText(page);
        HPDF_Font curF = nullptr;
        double curS = -1;
        for (const Prim& p : pg.prims) {
            if (p.kind != Prim::TextRun) continue;
            std::wstring text = p.text;
            double x = p.x;
            if (p.field) {
                text = std::to_wstring(p.field == 1 ? pageNo : count);
                if (p.fieldRight >= 0) x = p.fieldRight - textWidth(p.face, p.style, p.size, text);
            }
            double size = p.size; // sub- and superscripts come already smaller and moved
            HPDF_Font f = font(p.face, p.style);
            if (!f) continue;
            if (f != curF || size != curS) {
                HPDF_Page_SetFontAndSize(page, f, (HPDF_REAL)size);
                curF = f, curS = size;
            }
            std::string bytes = toCodePage(text, 1250);
            HPDF_Page_TextOut(page, (HPDF_REAL)(x * PTMM), (HPDF_REAL)(H - p.y * PTMM), bytes.c_str());
        }
        HPDF_Page_EndText(page);
    }

    bool write(const wchar_t* file, const KPVPDFOPTIONS* opt)
    {
        pdf = HPDF_New(&PdfWriter::onError, this);
        if (!pdf) return false;
        HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
        HPDF_SetInfoAttr(pdf, HPDF_INFO_CREATOR, "KPV");
        HPDF_SetInfoAttr(pdf, HPDF_INFO_PRODUCER, "KPV 2.0 (libharu)");
        if (opt) {
            HPDF_SetCurrentEncoder(pdf, "CP1250");
            if (opt->pszTitle) HPDF_SetInfoAttr(pdf, HPDF_INFO_TITLE, toCodePage(opt->pszTitle, 1250).c_str());
            if (opt->pszAuthor) HPDF_SetInfoAttr(pdf, HPDF_INFO_AUTHOR, toCodePage(opt->pszAuthor, 1250).c_str());
            if (opt->pszSubject) HPDF_SetInfoAttr(pdf, HPDF_INFO_SUBJECT, toCodePage(opt->pszSubject, 1250).c_str());
            failed = false;
            HPDF_ResetError(pdf);
        }
        int count = (int)d->pages.size();
        int first = opt && opt->nFirstPage > 0 ? opt->nFirstPage : 1;
        int last = opt && opt->nLastPage > 0 ? std::min(opt->nLastPage, count) : count;
        std::vector<HPDF_Page> pages(count + 1, nullptr);
        for (int i = first; i <= last && !failed; ++i) {
            if (opt && opt->pfnProgress) {
                wchar_t msg[64];
                swprintf(msg, 64, L"Strana %d z %d", i, count);
                KPVPROGRESS pr = {0, msg};
                opt->pfnProgress(opt->nProgressValue, &pr);
                if (pr.nFlag == -1) return false;
            }
            HPDF_Page page = HPDF_AddPage(pdf);
            if (!page) break;
            HPDF_Page_SetWidth(page, (HPDF_REAL)(d->paperW * PTMM));
            HPDF_Page_SetHeight(page, (HPDF_REAL)(d->paperH * PTMM));
            drawPage(page, d->pages[i - 1], i, count);
            pages[i] = page;
        }
        if (failed) return false;
        outlines(pages);
        HPDF_ResetError(pdf);
        failed = false;
        if (HPDF_SaveToStream(pdf) != HPDF_OK || failed) return false;
        HPDF_ResetStream(pdf);
        std::string out;
        for (;;) {
            HPDF_BYTE buf[65536];
            HPDF_UINT32 n = sizeof(buf);
            HPDF_STATUS st = HPDF_ReadFromStream(pdf, buf, &n);
            out.append((const char*)buf, n);
            if (st != HPDF_OK || n == 0) break;
        }
        HPDF_ResetError(pdf);
        return !out.empty() && writeFileBytes(file, out.data(), out.size());
    }

    // The table of contents becomes the PDF's outline.
    void outlines(const std::vector<HPDF_Page>& pages)
    {
        if (d->contents.empty()) return;
        HPDF_Encoder enc = HPDF_GetEncoder(pdf, "CP1250");
        std::vector<HPDF_Outline> parents;
        for (const ContentItem& c : d->contents) {
            const AnchorPos* a = nullptr;
            for (const AnchorPos& p : d->anchors)
                if (p.id == c.anchor) { a = &p; break; }
            if (!a || a->page < 1 || a->page >= (int)pages.size() || !pages[a->page]) continue;
            int level = std::min<int>(c.level, (int)parents.size());
            parents.resize(level);
            HPDF_Outline o = HPDF_CreateOutline(pdf, level ? parents[level - 1] : nullptr,
                                                toCodePage(c.text, 1250).c_str(), enc);
            if (!o) break;
            HPDF_Destination dst = HPDF_Page_CreateDestination(pages[a->page]);
            if (dst) {
                HPDF_Destination_SetFitH(dst, (HPDF_REAL)((d->paperH - a->y) * PTMM));
                HPDF_Outline_SetDestination(o, dst);
            }
            parents.push_back(o);
        }
    }
};

bool writePdf(Document* d, const wchar_t* file, const KPVPDFOPTIONS* opt)
{
    PdfWriter w{d};
    if (!w.write(file, opt)) {
        raiseError(d, KPVERR_PDF, 0, 0, 0, 0);
        return false;
    }
    return true;
}

} // namespace kpv
