// Exported operations of the print engine: handle checks, the document model
// calls and the journal. Layout and the writers live in their own files.
#include "engine.h"
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <map>
#include <new>
#include <unordered_map>

using namespace kpv;

namespace kpv {

// ---- handles ----------------------------------------------------------------
struct HandleEntry {
    HandleType type;
    void* p;
    Document* owner;
};
static std::unordered_map<uint32_t, HandleEntry> g_handles;
static uint32_t g_nextHandle = 0x1000;

uint32_t addHandle(HandleType t, void* p, Document* owner)
{
    uint32_t h = g_nextHandle;
    g_nextHandle += 4;
    g_handles[h] = {t, p, owner};
    return h;
}

void* findHandle(uint32_t h, HandleType t)
{
    auto it = g_handles.find(h);
    if (it == g_handles.end() || it->second.type != t)
        return nullptr;
    return it->second.p;
}

void dropHandles(Document* owner)
{
    for (auto it = g_handles.begin(); it != g_handles.end();)
        if (it->second.owner == owner) it = g_handles.erase(it);
        else ++it;
}

void dropHandle(uint32_t h) { g_handles.erase(h); }

void setHandleOwner(uint32_t h, Document* owner)
{
    auto it = g_handles.find(h);
    if (it != g_handles.end()) it->second.owner = owner;
}

LineStyle* findLine(uint32_t h) { return (LineStyle*)findHandle(h, HLine); }

// ---- journal ------------------------------------------------------------------
static int g_journalState = -1; // -1 not asked yet, 0 off, 1 on
static wchar_t g_journalFile[MAX_PATH];

void journal(const char* fmt, ...)
{
    if (g_journalState < 0) {
        DWORD n = GetEnvironmentVariableW(L"KPV_JOURNAL", g_journalFile, MAX_PATH);
        g_journalState = (n > 0 && n < MAX_PATH) ? 1 : 0;
    }
    if (!g_journalState) return;
    char line[1024];
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(line, sizeof(line) - 2, fmt, ap);
    va_end(ap);
    if (n < 0) return;
    if (n > (int)sizeof(line) - 2) n = sizeof(line) - 2;
    line[n++] = '\n';
    HANDLE f = CreateFileW(g_journalFile, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return;
    DWORD w;
    WriteFile(f, line, n, &w, nullptr);
    CloseHandle(f);
}

// Texts go into the journal in UTF-8, quoted, cut at 200 characters.
std::string jstr(const wchar_t* s)
{
    if (!s) return "null";
    std::wstring w(s);
    if (w.size() > 200) w.resize(200);
    std::string out = "\"" + toCodePage(w, CP_UTF8) + "\"";
    return out;
}

std::string toCodePage(const std::wstring& s, UINT cp)
{
    if (s.empty()) return std::string();
    int n = WideCharToMultiByte(cp, 0, s.c_str(), (int)s.size(), nullptr, 0, nullptr, nullptr);
    if (n <= 0) return std::string();
    std::string out(n, '\0');
    WideCharToMultiByte(cp, 0, s.c_str(), (int)s.size(), &out[0], n, nullptr, nullptr);
    return out;
}

bool writeFileBytes(const wchar_t* file, const void* data, size_t size)
{
    if (!file || !*file) return false;
    HANDLE f = CreateFileW(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD w = 0;
    BOOL ok = WriteFile(f, data, (DWORD)size, &w, nullptr) && w == size;
    CloseHandle(f);
    return ok;
}

// ---- errors -------------------------------------------------------------------
struct ErrorDef {
    int code, severity;
    const wchar_t* text;
};
static const ErrorDef g_errors[] = {
    {KPVERR_BAD_HANDLE, 2, L"Neplatný objekt tiskového dokumentu."},
    {KPVERR_BAD_ARGUMENT, 2, L"Neplatný parametr."},
    {KPVERR_ROW_TOO_HIGH, 1, L"Řádek tabulky je vyšší než stránka a bude oříznut."},
    {KPVERR_TABLE_TOO_WIDE, 1, L"Tabulka je širší než stránka."},
    {KPVERR_FILE, 1, L"Soubor nelze zapsat."},
    {KPVERR_PDF, 1, L"Chyba při vytváření souboru PDF."},
    {KPVERR_NOT_AVAILABLE, 2, L"Funkce není k dispozici."},
    {KPVERR_NO_PRINTER, 1, L"Není nainstalována žádná tiskárna nebo ji nelze otevřít."},
    {KPVERR_PRINT, 1, L"Tisk se nepodařil."},
};

int severityOf(int code)
{
    for (const ErrorDef& e : g_errors)
        if (e.code == code) return e.severity;
    return 1;
}

const wchar_t* errorText(int code)
{
    for (const ErrorDef& e : g_errors)
        if (e.code == code) return e.text;
    return L"Neznámá chyba tiskového modulu.";
}

static KPVERRORPROC g_globalErrorProc = nullptr;
static KPVDOCERRORPROC g_engineErrorProc = nullptr;
static int g_engineErrorUser = 0;

void raiseError(Document* doc, int code, int page, uint32_t object, int v1, int v2)
{
    KPVERRORINFO info = {};
    info.nCode = code;
    info.nSeverity = severityOf(code);
    info.nPage = page;
    info.hObject = (int)object;
    info.nValue1 = v1;
    info.nValue2 = v2;
    info.pszText = errorText(code);
    journal("  error %d page %d object 0x%08x", code, page, object);
    if (doc && doc->docErrorProc) doc->docErrorProc(0, code, &info, doc->docErrorUser);
    if (doc && doc->errorProc) doc->errorProc(code, &info);
    if (g_engineErrorProc) g_engineErrorProc(0, code, &info, g_engineErrorUser);
    if (g_globalErrorProc) g_globalErrorProc(code, &info);
}

} // namespace kpv

// ---- lookup helpers ---------------------------------------------------------------
static Document* docOf(KPVDOC h) { return (Document*)findHandle((uint32_t)(uintptr_t)h, HDoc); }
// Objects looked up for a change mark their document for a new layout.
static Text* textOf(KPVOBJ h)
{
    Text* t = (Text*)findHandle((uint32_t)(uintptr_t)h, HText);
    if (t) t->doc->dirty = true;
    return t;
}
static Table* tableOf(KPVOBJ h)
{
    Table* t = (Table*)findHandle((uint32_t)(uintptr_t)h, HTable);
    if (t) t->doc->dirty = true;
    return t;
}
template <class T> static KPVOBJ objH(T* p) { return p ? (KPVOBJ)(uintptr_t)p->handle : nullptr; }

static std::unique_ptr<Text> newText(Document* doc)
{
    std::unique_ptr<Text> t(new Text);
    t->doc = doc;
    t->handle = addHandle(HText, t.get(), doc);
    return t;
}

static std::unique_ptr<Table> newTable(Document* doc, const KPVTABLEDESC* d)
{
    if (!d || d->nColumns <= 0 || d->nColumns > 1000) return nullptr;
    long long rows = 0;
    for (int p = 0; p < 3; ++p) {
        if (d->nRows[p] < 0 || d->nRows[p] > 1000000) return nullptr;
        rows += d->nRows[p];
    }
    if (rows * d->nColumns > 4000000) return nullptr; // more cells than any report has
    std::unique_ptr<Table> t(new (std::nothrow) Table);
    if (!t) return nullptr;
    try {
    t->doc = doc;
    t->ncols = d->nColumns;
    for (int p = 0; p < 3; ++p) {
        t->parts[p].resize(d->nRows[p]);
        for (auto& row : t->parts[p]) row.resize(t->ncols);
    }
    t->rules.resize(t->ncols);
    t->keepWithNext.assign(d->nRows[0], 0);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    t->handle = addHandle(HTable, t.get(), doc);
    return t;
}

static std::unique_ptr<Picture> newPicture(Document* doc)
{
    std::unique_ptr<Picture> p(new Picture);
    p->doc = doc;
    p->handle = addHandle(HPicture, p.get(), doc);
    return p;
}

static bool validRange(Table* t, int part, int c0, int r0, int c1, int r1)
{
    return part >= 0 && part <= 2 && c0 >= 0 && r0 >= 0 && c0 <= c1 && r0 <= r1 && c1 < t->ncols &&
           r1 < (int)t->parts[part].size();
}

static int addFont(Text* t, const wchar_t* face, int charset, double size)
{
    Font f;
    if (face && *face) f.face = face;
    f.charset = charset;
    if (size > 0 && size < 1000) f.size = size;
    for (size_t i = 0; i < t->fonts.size(); ++i)
        if (t->fonts[i] == f) return (int)i;
    t->fonts.push_back(f);
    return (int)t->fonts.size() - 1;
}

static Item& push(Text* t, ItemKind k)
{
    Item it;
    it.kind = k;
    it.font = t->curFont;
    it.style = t->curStyle;
    it.vert = t->curVert;
    t->items.push_back(it);
    return t->items.back();
}

extern "C" {

// ---- version -------------------------------------------------------------------
DWORD KPVCALL PSGetVersion(void)
{
    journal("PSGetVersion()");
    return KPV_VERSION_WORD;
}

void KPVCALL KPVVersion(short* pMajor, short* pMinor, short* pBuild, short* pRevision, short* pFlags)
{
    journal("KPVVersion()");
    if (pMajor) *pMajor = 2;
    if (pMinor) *pMinor = 0;
    if (pBuild) *pBuild = 0;
    if (pRevision) *pRevision = KPV_REVISION;
    if (pFlags) *pFlags = 0;
}

int KPVCALL PSUnused(void)
{
    journal("PSUnused()");
    return 0;
}

// ---- errors --------------------------------------------------------------------
int KPVCALL PSGetErrorSeverity(int nCode)
{
    journal("PSGetErrorSeverity(%d)", nCode);
    return severityOf(nCode);
}

const wchar_t* KPVCALL PSGetErrorText(int nCode, const KPVERRORINFO* pInfo)
{
    journal("PSGetErrorText(%d)", nCode);
    (void)pInfo;
    return errorText(nCode);
}

int KPVCALL PSSetErrorCallback(KPVDOC hDoc, KPVERRORPROC pfn)
{
    journal("PSSetErrorCallback(0x%p, 0x%p)", (void*)hDoc, (void*)pfn);
    Document* d = docOf(hDoc);
    if (!d) return 0;
    d->errorProc = pfn;
    return 1;
}

int KPVCALL KPVDocSetErrorCallback(KPVDOC hDoc, KPVDOCERRORPROC pfn, int nUser)
{
    journal("KPVDocSetErrorCallback(0x%p, 0x%p, %d)", (void*)hDoc, (void*)pfn, nUser);
    Document* d = docOf(hDoc);
    if (!d) return 0;
    d->docErrorProc = pfn;
    d->docErrorUser = nUser;
    return 1;
}

int KPVCALL PSSetGlobalErrorCallback(KPVERRORPROC pfn)
{
    journal("PSSetGlobalErrorCallback(0x%p)", (void*)pfn);
    g_globalErrorProc = pfn;
    return 1;
}

int KPVCALL KPVSetErrorCallback(KPVDOCERRORPROC pfn, int nUser)
{
    journal("KPVSetErrorCallback(0x%p, %d)", (void*)pfn, nUser);
    g_engineErrorProc = pfn;
    g_engineErrorUser = nUser;
    return 1;
}

int KPVCALL KPVCallWithCallStack2(int (KPVCALL* pfn)(void*, void*), void* p1, void* p2)
{
    journal("KPVCallWithCallStack2(0x%p)", (void*)pfn);
    return pfn ? pfn(p1, p2) : 0;
}

// ---- documents -------------------------------------------------------------------
KPVDOC KPVCALL PSCreateDocument(void)
{
    g_journalState = -1; // every new document looks at KPV_JOURNAL again
    Document* d = new Document;
    d->handle = addHandle(HDoc, d, d);
    d->body = newText(d);
    journal("PSCreateDocument() -> 0x%08x", d->handle);
    return (KPVDOC)(uintptr_t)d->handle;
}

int KPVCALL PSDestroyDocument(KPVDOC hDoc)
{
    journal("PSDestroyDocument(0x%p)", (void*)hDoc);
    Document* d = docOf(hDoc);
    if (!d) return 0;
    dropHandles(d);
    delete d;
    return 1;
}

// The printer settings leave with the document: the caller owns both blocks.
int KPVCALL PSDestroyDocumentKeepPrinter(KPVDOC hDoc, HGLOBAL* phDevMode, HGLOBAL* phDevNames)
{
    journal("PSDestroyDocumentKeepPrinter(0x%p)", (void*)hDoc);
    Document* d = docOf(hDoc);
    if (phDevMode) *phDevMode = nullptr;
    if (phDevNames) *phDevNames = nullptr;
    if (!d) return 0;
    if (!d->printer.empty() && phDevMode && phDevNames) {
        size_t chars = d->printer.size() + 1;
        HGLOBAL names = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVNAMES) + 3 * chars * sizeof(wchar_t));
        if (names) {
            DEVNAMES* dn = (DEVNAMES*)GlobalLock(names);
            wchar_t* base = (wchar_t*)dn;
            dn->wDriverOffset = sizeof(DEVNAMES) / sizeof(wchar_t);
            dn->wDeviceOffset = (WORD)(dn->wDriverOffset + 1);
            dn->wOutputOffset = (WORD)(dn->wDeviceOffset + chars);
            memcpy(base + dn->wDeviceOffset, d->printer.c_str(), chars * sizeof(wchar_t));
            GlobalUnlock(names);
            *phDevNames = names;
        }
        if (!d->devmode.empty()) {
            HGLOBAL dm = GlobalAlloc(GMEM_MOVEABLE, d->devmode.size());
            if (dm) {
                memcpy(GlobalLock(dm), d->devmode.data(), d->devmode.size());
                GlobalUnlock(dm);
                *phDevMode = dm;
            }
        }
    }
    dropHandles(d);
    delete d;
    return 1;
}

int KPVCALL PSDocSetPrinter(KPVDOC hDoc, const wchar_t* pszDevice, const DEVMODEW* pDevMode)
{
    journal("PSDocSetPrinter(0x%p, %s)", (void*)hDoc, jstr(pszDevice).c_str());
    Document* d = docOf(hDoc);
    if (!d || !pszDevice) return 0;
    d->printer.assign(pszDevice, wcsnlen(pszDevice, 260));
    d->devmode.clear();
    if (pDevMode && pDevMode->dmSize >= offsetof(DEVMODEW, dmFields) && pDevMode->dmSize <= 4096) {
        const BYTE* p = (const BYTE*)pDevMode;
        d->devmode.assign(p, p + pDevMode->dmSize + pDevMode->dmDriverExtra);
        if (pDevMode->dmFields & DM_PAPERSIZE) d->paperCode = pDevMode->dmPaperSize;
        if (pDevMode->dmFields & DM_ORIENTATION) d->orientation = pDevMode->dmOrientation;
        if (pDevMode->dmFields & DM_DEFAULTSOURCE) d->source = pDevMode->dmDefaultSource;
    }
    return 1;
}

// The settings a printer starts with: its own paper, orientation and source. A
// printer that cannot be opened (or no printer at all) leaves the document's values.
static void takePrinterSettings(Document* d)
{
    HANDLE hp = nullptr;
    if (d->printer.empty() || !OpenPrinterW(const_cast<wchar_t*>(d->printer.c_str()), &hp, nullptr)) return;
    LONG need = DocumentPropertiesW(nullptr, hp, const_cast<wchar_t*>(d->printer.c_str()), nullptr, nullptr, 0);
    if (need >= (LONG)offsetof(DEVMODEW, dmFields) && need <= 65536) {
        std::vector<BYTE> buf(need);
        DEVMODEW* dm = (DEVMODEW*)buf.data();
        if (DocumentPropertiesW(nullptr, hp, const_cast<wchar_t*>(d->printer.c_str()), dm, nullptr, DM_OUT_BUFFER) ==
                IDOK &&
            dm->dmSize >= offsetof(DEVMODEW, dmFields) && (size_t)dm->dmSize + dm->dmDriverExtra <= buf.size()) {
            d->devmode.assign(buf.begin(), buf.begin() + dm->dmSize + dm->dmDriverExtra);
            if (dm->dmFields & DM_PAPERSIZE) d->paperCode = dm->dmPaperSize;
            if (dm->dmFields & DM_ORIENTATION) d->orientation = dm->dmOrientation;
            if (dm->dmFields & DM_DEFAULTSOURCE) d->source = dm->dmDefaultSource;
        }
    }
    ClosePrinter(hp);
}

int KPVCALL PSSetActivePrinter(KPVDOC hDoc, const KPVPRINTERREC* pPrinter)
{
    journal("PSSetActivePrinter(0x%p, 0x%p)", (void*)hDoc, (void*)pPrinter);
    Document* d = docOf(hDoc);
    if (!d) return 0;
    if (!pPrinter) {
        wchar_t name[260];
        DWORD n = 260;
        d->printer.clear();
        if (GetDefaultPrinterW(name, &n)) d->printer = name;
        d->devmode.clear();
        takePrinterSettings(d);
        return 1;
    }
    if (pPrinter->pszPrinter) {
        d->printer.assign(pPrinter->pszPrinter, wcsnlen(pPrinter->pszPrinter, 260));
        d->devmode.clear();
        takePrinterSettings(d);
    }
    if (pPrinter->nPaperSize) d->paperCode = pPrinter->nPaperSize;
    if (pPrinter->nOrientation) d->orientation = pPrinter->nOrientation;
    if (pPrinter->nSource) d->source = pPrinter->nSource;
    return 1;
}

int KPVCALL PSSelectOutputDevice(KPVDOC hDoc, int nKind, const void* pRecord)
{
    journal("PSSelectOutputDevice(0x%p, %d)", (void*)hDoc, nKind);
    Document* d = docOf(hDoc);
    if (!d) return 0;
    if (nKind == 4 && pRecord) return PSSetActivePrinter(hDoc, (const KPVPRINTERREC*)pRecord);
    return 1;
}

KPVTEXT KPVCALL PSDocGetBody(KPVDOC hDoc, int n1, int n2)
{
    Document* d = docOf(hDoc);
    journal("PSDocGetBody(0x%p, %d, %d) -> 0x%08x", (void*)hDoc, n1, n2, d ? d->body->handle : 0);
    return d ? objH(d->body.get()) : nullptr;
}

// Switches whose effect is the engine's own choice: accepted and kept as they are.
static int docSwitch(const char* name, KPVDOC hDoc, int n)
{
    journal("%s(0x%p, %d)", name, (void*)hDoc, n);
    return docOf(hDoc) ? 1 : 0;
}
int KPVCALL PSDocOption30(KPVDOC hDoc, int n) { return docSwitch("PSDocOption30", hDoc, n); }
int KPVCALL PSDocOption187(KPVDOC hDoc, int n) { return docSwitch("PSDocOption187", hDoc, n); }
int KPVCALL PSDocOption241(KPVDOC hDoc, int n) { return docSwitch("PSDocOption241", hDoc, n); }

int KPVCALL PSDocSetReverseOrder(KPVDOC hDoc, int bReverse)
{
    journal("PSDocSetReverseOrder(0x%p, %d)", (void*)hDoc, bReverse);
    Document* d = docOf(hDoc);
    if (!d) return 0;
    d->reverse = bReverse != 0;
    return 1;
}

static bool sane(double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; }

int KPVCALL PSDocSetPageLayout(KPVDOC hDoc, const KPVPAGELAYOUT* p)
{
    journal("PSDocSetPageLayout(0x%p, L %.2f T %.2f R %.2f B %.2f mirror %d mask %d)", (void*)hDoc,
            p ? p->dLeft : 0, p ? p->dTop : 0, p ? p->dRight : 0, p ? p->dBottom : 0, p ? p->bMirror : 0,
            p ? p->nMask : 0);
    Document* d = docOf(hDoc);
    if (!d || !p) return 0;
    int mask = p->nMask;
    if ((mask & 4) && sane(p->dLeft, 0, 500)) d->marginL = p->dLeft;
    if ((mask & 8) && sane(p->dTop, 0, 500)) d->marginT = p->dTop;
    if ((mask & 16) && sane(p->dRight, 0, 500)) d->marginR = p->dRight;
    if ((mask & 32) && sane(p->dBottom, 0, 500)) d->marginB = p->dBottom;
    if (mask & 64) d->mirror = p->bMirror != 0;
    d->dirty = true;
    return 1;
}

int KPVCALL PSDocSetPaper(KPVDOC hDoc, const KPVPAPER* p)
{
    journal("PSDocSetPaper(0x%p, %.2f x %.2f)", (void*)hDoc, p ? p->dWidth : 0, p ? p->dHeight : 0);
    Document* d = docOf(hDoc);
    if (!d || !p || !sane(p->dWidth, 20, 5000) || !sane(p->dHeight, 20, 5000)) return 0;
    d->paperW = p->dWidth;
    d->paperH = p->dHeight;
    d->dirty = true;
    return 1;
}

KPVOBJ KPVCALL PSDocSetBackground(KPVDOC hDoc, int nPageMask, int nKind, const void* pDesc)
{
    journal("PSDocSetBackground(0x%p, %d, %d)", (void*)hDoc, nPageMask, nKind);
    (void)pDesc;
    Document* d = docOf(hDoc);
    // Only "no background" is offered; pages have a plain white background.
    if (!d || nKind != KPVOBJ_NONE) return nullptr;
    return (KPVOBJ)(uintptr_t)d->handle;
}

static KPVOBJ createHF(std::vector<Document::HF>& list, Document* d, int mask, int kind, const void* desc)
{
    Document::HF hf;
    hf.mask = mask;
    KPVOBJ h = nullptr;
    if (kind == KPVOBJ_TABLE) {
        hf.table = newTable(d, (const KPVTABLEDESC*)desc);
        if (!hf.table) return nullptr;
        h = objH(hf.table.get());
    } else if (kind == KPVOBJ_TEXT) {
        hf.text = newText(d);
        h = objH(hf.text.get());
    } else {
        return nullptr;
    }
    list.push_back(std::move(hf));
    d->dirty = true;
    return h;
}

KPVOBJ KPVCALL PSDocCreateHeader(KPVDOC hDoc, int nPageMask, int nKind, const void* pDesc)
{
    Document* d = docOf(hDoc);
    KPVOBJ h = d ? createHF(d->headers, d, nPageMask, nKind, pDesc) : nullptr;
    journal("PSDocCreateHeader(0x%p, %d, %d) -> 0x%p", (void*)hDoc, nPageMask, nKind, (void*)h);
    return h;
}

KPVOBJ KPVCALL PSDocCreateFooter(KPVDOC hDoc, int nPageMask, int nKind, const void* pDesc)
{
    Document* d = docOf(hDoc);
    KPVOBJ h = d ? createHF(d->footers, d, nPageMask, nKind, pDesc) : nullptr;
    journal("PSDocCreateFooter(0x%p, %d, %d) -> 0x%p", (void*)hDoc, nPageMask, nKind, (void*)h);
    return h;
}

int KPVCALL PSDocSetHeaderSpacing(KPVDOC hDoc, double dSpacing, int n)
{
    journal("PSDocSetHeaderSpacing(0x%p, %.2f, %d)", (void*)hDoc, dSpacing, n);
    Document* d = docOf(hDoc);
    if (!d || !sane(dSpacing, 0, 200)) return 0;
    d->headerSpacing = dSpacing;
    d->dirty = true;
    return 1;
}

int KPVCALL PSDocSetFooterSpacing(KPVDOC hDoc, double dSpacing, int n)
{
    journal("PSDocSetFooterSpacing(0x%p, %.2f, %d)", (void*)hDoc, dSpacing, n);
    Document* d = docOf(hDoc);
    if (!d || !sane(dSpacing, 0, 200)) return 0;
    d->footerSpacing = dSpacing;
    d->dirty = true;
    return 1;
}

int KPVCALL PSDocFormat(KPVDOC hDoc, KPVFORMATPROC pfnNotify, int nUser)
{
    journal("PSDocFormat(0x%p, 0x%p, %d)", (void*)hDoc, (void*)pfnNotify, nUser);
    Document* d = docOf(hDoc);
    if (!d) return 0;
    return formatDocument(d, pfnNotify, nUser) ? 1 : 0;
}

int KPVCALL PSDocGetAnchorPosition(KPVDOC hDoc, int nAnchor, KPVANCHORPOS* pPos)
{
    journal("PSDocGetAnchorPosition(0x%p, %d)", (void*)hDoc, nAnchor);
    Document* d = docOf(hDoc);
    if (!d || !pPos || !ensureLayout(d)) return 0;
    for (const AnchorPos& a : d->anchors)
        if (a.id == nAnchor) {
            pPos->nPage = a.page;
            pPos->reserved = 0;
            pPos->dX = a.x;
            pPos->dY = a.y;
            return 1;
        }
    return 0;
}

int KPVCALL PSShutdown(void)
{
    journal("PSShutdown()");
    releasePreviewResources();
    return 1;
}

int KPVCALL PSAddItemToContent(KPVDOC hDoc, const int* pLevel, const wchar_t* pszText, int nAnchor, int n1,
                               int n2, int n3)
{
    journal("PSAddItemToContent(0x%p, %d, %s, %d)", (void*)hDoc, pLevel ? *pLevel : -1, jstr(pszText).c_str(),
            nAnchor);
    (void)n1, (void)n2, (void)n3;
    Document* d = docOf(hDoc);
    if (!d) return 0;
    ContentItem c;
    c.level = pLevel ? *pLevel : 0;
    if (c.level < 0) c.level = 0;
    if (pszText) c.text.assign(pszText, wcsnlen(pszText, 4000));
    c.anchor = nAnchor;
    d->contents.push_back(c);
    return 1;
}

int KPVCALL PSSetFont(KPVDOC hDoc, const wchar_t* pszFace, int nCharset, double dSize, int nStyle)
{
    journal("PSSetFont(0x%p, %s, %d, %.2f, %d)", (void*)hDoc, jstr(pszFace).c_str(), nCharset, dSize, nStyle);
    Document* d = docOf(hDoc);
    if (!d) return 0;
    if (pszFace && *pszFace) d->defaultFont.face = pszFace;
    if (sane(dSize, 0.5, 500)) d->defaultFont.size = dSize;
    d->defaultFont.charset = nCharset;
    d->dirty = true;
    return 1;
}

int KPVCALL PSSetNumbersFormat(KPVDOC hDoc, int n1, int n2, wchar_t cDecimal, wchar_t cGroup, wchar_t cThird,
                               int n3, int n4, int n5)
{
    journal("PSSetNumbersFormat(0x%p, %d, %d, %u, %u, %u)", (void*)hDoc, n1, n2, cDecimal, cGroup, cThird);
    (void)n3, (void)n4, (void)n5;
    Document* d = docOf(hDoc);
    if (!d) return 0;
    d->numDecimal = cDecimal;
    d->numGroup = cGroup;
    d->numThird = cThird;
    d->dirty = true; // numbers already written take the new format at the next layout
    return 1;
}

int KPVCALL PSSetNumbersCallbacks(KPVDOC hDoc, void* pfn1, void* pfn2)
{
    journal("PSSetNumbersCallbacks(0x%p)", (void*)hDoc);
    (void)pfn1, (void)pfn2;
    return 0; // numeric cells are not offered
}

int KPVCALL KPVDocSetPgNumFormattingCallbacks(KPVDOC hDoc, void* pfn1, void* pfn2)
{
    journal("KPVDocSetPgNumFormattingCallbacks(0x%p)", (void*)hDoc);
    (void)pfn1, (void)pfn2;
    return 0;
}

// Numbers: *pSize in bytes in and out. Texts: *pSize in bytes of the buffer;
// the answer is the bytes needed including the terminator.
int KPVCALL PSGetContext(KPVDOC hDoc, int nItem, void* pBuffer, int* pSize)
{
    journal("PSGetContext(0x%p, %d)", (void*)hDoc, nItem);
    Document* d = docOf(hDoc);
    if (!d || !pSize) return 0;
    auto number = [&](const void* v, int n) {
        if (pBuffer) {
            if (*pSize < n) return 0;
            memcpy(pBuffer, v, n);
        }
        *pSize = n;
        return 1;
    };
    auto text = [&](const std::wstring& s) {
        int need = (int)((s.size() + 1) * sizeof(wchar_t));
        int have = *pSize;
        *pSize = need;
        if (!pBuffer) return 1;
        if (have < need) return 0;
        memcpy(pBuffer, s.c_str(), need);
        return 1;
    };
    switch (nItem) {
    case KPVDCI_PREVIEW_PAGE_INDEX: { int v = d->previewPage; return number(&v, 4); }
    case KPVDCI_ZOOM_RATIO: { double v = d->zoom; return number(&v, 8); }
    case KPVDCI_PRINTER: return text(d->printer);
    case KPVDCI_PRINTER_DRIVER:
    case KPVDCI_PRINTER_PORT: {
        // driver and port as the spooler knows them; empty without a printer
        std::wstring driver, port;
        HANDLE hp = nullptr;
        if (!d->printer.empty() && OpenPrinterW(const_cast<wchar_t*>(d->printer.c_str()), &hp, nullptr)) {
            DWORD need = 0;
            GetPrinterW(hp, 2, nullptr, 0, &need);
            std::vector<BYTE> buf(need ? need : 1);
            if (need && GetPrinterW(hp, 2, buf.data(), need, &need)) {
                const PRINTER_INFO_2W* pi = (const PRINTER_INFO_2W*)buf.data();
                if (pi->pDriverName) driver = pi->pDriverName;
                if (pi->pPortName) port = pi->pPortName;
            }
            ClosePrinter(hp);
        }
        return text(nItem == KPVDCI_PRINTER_DRIVER ? driver : port);
    }
    case KPVDCI_PRINTER_PAGE_ORIENTATION: return number(&d->orientation, 2);
    case KPVDCI_PRINTER_PAGE_SIZE: return number(&d->paperCode, 2);
    case KPVDCI_PRINTER_DEFAULT_SOURCE: return number(&d->source, 2);
    case KPVDCI_PAGE_COUNT: {
        if (!ensureLayout(d)) return 0;
        int v = (int)d->pages.size();
        return number(&v, 4);
    }
    case KPVDCI_IS_SELECTION: { int v = hasSelection(d) ? 1 : 0; return number(&v, 4); }
    }
    return 0;
}

// ---- texts -------------------------------------------------------------------------
KPVOBJ KPVCALL PSTextAddObject(KPVTEXT hText, int nKind, const void* pDesc)
{
    Text* t = textOf(hText);
    KPVOBJ h = nullptr;
    if (t && nKind == KPVOBJ_TABLE) {
        std::unique_ptr<Table> tab = newTable(t->doc, (const KPVTABLEDESC*)pDesc);
        if (tab) {
            Item& it = push(t, ItemKind::Object);
            it.table = tab.get();
            h = objH(tab.get());
            t->tables.push_back(std::move(tab));
        }
    } else if (t && nKind == KPVOBJ_PICTURE) {
        std::unique_ptr<Picture> pic = newPicture(t->doc);
        Item& it = push(t, ItemKind::Object);
        it.picture = pic.get();
        h = objH(pic.get());
        t->pictures.push_back(std::move(pic));
    }
    journal("PSTextAddObject(0x%p, %d) -> 0x%p", (void*)hText, nKind, (void*)h);
    return h;
}

int KPVCALL PSTextAddText(KPVTEXT hText, const wchar_t* pszText)
{
    journal("PSTextAddText(0x%p, %s)", (void*)hText, jstr(pszText).c_str());
    Text* t = textOf(hText);
    if (!t) return 0;
    if (!pszText || !*pszText) return 1;
    // A line break inside the text is a line break of the flow.
    const wchar_t* p = pszText;
    while (*p) {
        const wchar_t* e = p;
        while (*e && *e != L'\n' && *e != L'\r') ++e;
        if (e > p) push(t, ItemKind::Run).text.assign(p, e - p);
        if (!*e) break;
        if (*e == L'\r' && e[1] == L'\n') ++e;
        push(t, ItemKind::NewLine);
        p = e + 1;
    }
    return 1;
}

int KPVCALL PSTextAddTextFromFile(KPVTEXT hText, const wchar_t* pszFile)
{
    journal("PSTextAddTextFromFile(0x%p, %s)", (void*)hText, jstr(pszFile).c_str());
    Text* t = textOf(hText);
    if (!t || !pszFile) return 0;
    HANDLE f = CreateFileW(pszFile, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return 0;
    DWORD size = GetFileSize(f, nullptr), got = 0;
    std::string bytes(size == INVALID_FILE_SIZE || size > (64u << 20) ? 0 : size, '\0');
    BOOL ok = bytes.empty() || ReadFile(f, &bytes[0], (DWORD)bytes.size(), &got, nullptr);
    CloseHandle(f);
    if (!ok) return 0;
    bytes.resize(got);
    std::wstring w;
    if (bytes.size() >= 2 && (BYTE)bytes[0] == 0xFF && (BYTE)bytes[1] == 0xFE) {
        w.assign((const wchar_t*)(bytes.data() + 2), (bytes.size() - 2) / 2);
    } else if (!bytes.empty()) {
        int n = MultiByteToWideChar(1250, 0, bytes.data(), (int)bytes.size(), nullptr, 0);
        w.resize(n);
        MultiByteToWideChar(1250, 0, bytes.data(), (int)bytes.size(), &w[0], n);
    }
    return PSTextAddText(hText, w.c_str());
}

int KPVCALL PSTextSetFont(KPVTEXT hText, const wchar_t* pszFace, int nCharset, double dSize, int nStyle)
{
    journal("PSTextSetFont(0x%p, %s, %d, %.2f, %d)", (void*)hText, jstr(pszFace).c_str(), nCharset, dSize, nStyle);
    Text* t = textOf(hText);
    if (!t) return 0;
    t->curFont = addFont(t, pszFace, nCharset, dSize);
    return 1;
}

int KPVCALL PSCellSetFont(KPVTEXT hCellText, const wchar_t* pszFace, int nCharset, double dSize, int nStyle)
{
    return PSTextSetFont(hCellText, pszFace, nCharset, dSize, nStyle);
}

static int simpleItem(const char* name, KPVTEXT hText, ItemKind k)
{
    journal("%s(0x%p)", name, (void*)hText);
    Text* t = textOf(hText);
    if (!t) return 0;
    push(t, k);
    return 1;
}
int KPVCALL PSTextNewLine(KPVTEXT hText) { return simpleItem("PSTextNewLine", hText, ItemKind::NewLine); }
int KPVCALL PSTextNewPage(KPVTEXT hText) { return simpleItem("PSTextNewPage", hText, ItemKind::NewPage); }
int KPVCALL PSTextAddPageNumber(KPVTEXT hText) { return simpleItem("PSTextAddPageNumber", hText, ItemKind::PageNumber); }
int KPVCALL PSTextAddPageCount(KPVTEXT hText) { return simpleItem("PSTextAddPageCount", hText, ItemKind::PageCount); }

int KPVCALL PSTextTab(KPVTEXT hText, double dPos, int n)
{
    journal("PSTextTab(0x%p, %.2f, %d)", (void*)hText, dPos, n);
    Text* t = textOf(hText);
    if (!t || !sane(dPos, 0, 5000)) return 0;
    push(t, ItemKind::Tab).value = dPos;
    return 1;
}

int KPVCALL PSTextStyleOn(KPVTEXT hText, int nFlags)
{
    journal("PSTextStyleOn(0x%p, %d)", (void*)hText, nFlags);
    Text* t = textOf(hText);
    if (!t) return 0;
    t->curStyle |= nFlags & (KPVSTYLE_BOLD | KPVSTYLE_ITALIC | KPVSTYLE_UNDERLINE);
    return 1;
}

int KPVCALL PSTextStyleOff(KPVTEXT hText, int nFlags)
{
    journal("PSTextStyleOff(0x%p, %d)", (void*)hText, nFlags);
    Text* t = textOf(hText);
    if (!t) return 0;
    t->curStyle &= ~nFlags;
    return 1;
}

// Keep with next: the paragraph that follows stays on one page with what comes after it.
int KPVCALL PSTextOption67(KPVTEXT hText, int n)
{
    journal("PSTextOption67(0x%p, %d)", (void*)hText, n);
    Text* t = textOf(hText);
    if (!t) return 0;
    if (n) push(t, ItemKind::KeepNext);
    return 1;
}

// Paragraph options: 1 opens a title (kept with what follows it), 2 closes it.
int KPVCALL PSTextSetParagraphOption(KPVTEXT hText, int nCode)
{
    journal("PSTextSetParagraphOption(0x%p, %d)", (void*)hText, nCode);
    Text* t = textOf(hText);
    if (!t || (nCode != 1 && nCode != 2)) return 0;
    push(t, nCode == 1 ? ItemKind::KeepStart : ItemKind::KeepEnd);
    return 1;
}

static int vertical(const char* name, KPVTEXT hText, int v)
{
    journal("%s(0x%p)", name, (void*)hText);
    Text* t = textOf(hText);
    if (!t) return 0;
    t->curVert = v;
    return 1;
}
int KPVCALL PSTextSuperscript(KPVTEXT hText) { return vertical("PSTextSuperscript", hText, VSuper); }
int KPVCALL PSTextSubscript(KPVTEXT hText) { return vertical("PSTextSubscript", hText, VSub); }
int KPVCALL PSTextBaseline(KPVTEXT hText) { return vertical("PSTextBaseline", hText, VNormal); }

int KPVCALL PSTextSetSpacing(KPVTEXT hText, double dBefore, double dAfter, int n1, int n2)
{
    journal("PSTextSetSpacing(0x%p, %.2f, %.2f, %d, %d)", (void*)hText, dBefore, dAfter, n1, n2);
    Text* t = textOf(hText);
    if (!t || !sane(dBefore, 0, 500) || !sane(dAfter, 0, 500)) return 0;
    // The spacing is taken as vertical space at this point of the flow.
    if (dBefore + dAfter > 0) push(t, ItemKind::Spacing).value = dBefore + dAfter;
    return 1;
}

int KPVCALL PSTextAddAnchor(KPVTEXT hText, int nAnchor)
{
    journal("PSTextAddAnchor(0x%p, %d)", (void*)hText, nAnchor);
    Text* t = textOf(hText);
    if (!t) return 0;
    push(t, ItemKind::Anchor).id = nAnchor;
    return 1;
}

// The heading brackets: what lies between them never stays alone at the foot of a page.
static int keepMark(const char* name, KPVTEXT hText, ItemKind k)
{
    journal("%s(0x%p)", name, (void*)hText);
    Text* t = textOf(hText);
    if (!t) return 0;
    push(t, k);
    return 1;
}
int KPVCALL PSTextMark161(KPVTEXT hText) { return keepMark("PSTextMark161", hText, ItemKind::KeepStart); }
int KPVCALL PSTextMark162(KPVTEXT hText) { return keepMark("PSTextMark162", hText, ItemKind::KeepEnd); }

// ---- tables ----------------------------------------------------------------------------
KPVOBJ KPVCALL PSTableCellAddObject(KPVTABLE hTable, int nPart, int nCol, int nRow, int nKind, const void* pDesc)
{
    Table* t = tableOf(hTable);
    Cell* c = t ? t->cell(nPart, nCol, nRow) : nullptr;
    KPVOBJ h = nullptr;
    if (c && nKind == KPVOBJ_TEXT) {
        if (!c->text) c->text = newText(t->doc); // asking twice gives the same text
        c->numeric = false;                       // what the caller writes there is text
        h = objH(c->text.get());
    } else if (c && nKind == KPVOBJ_TABLE) {
        std::unique_ptr<Table> n = newTable(t->doc, (const KPVTABLEDESC*)pDesc);
        if (n) {
            if (c->nested) t->doc->retired.push_back(std::move(c->nested));
            c->nested = std::move(n);
            h = objH(c->nested.get());
        }
    }
    journal("PSTableCellAddObject(0x%p, %d, %d, %d, %d) -> 0x%p", (void*)hTable, nPart, nCol, nRow, nKind, (void*)h);
    return h;
}

// 1: the table goes to a new page as a whole rather than break, when it fits on one page.
int KPVCALL PSTableOption128(KPVTABLE hTable, int n)
{
    journal("PSTableOption128(0x%p, %d)", (void*)hTable, n);
    Table* t = tableOf(hTable);
    if (!t) return 0;
    t->keepWhole = n != 0;
    return 1;
}

// Layout mode: 1 columns without a width rule share the rest of the line, 0 the table keeps
// its natural width.
int KPVCALL PSTableOption130(KPVTABLE hTable, int n)
{
    journal("PSTableOption130(0x%p, %d)", (void*)hTable, n);
    Table* t = tableOf(hTable);
    if (!t || n < 0 || n > 1) return 0;
    t->layoutMode = n;
    return 1;
}

// Part options: heading rows (part 1) 1 on every page, 2 only where the table starts; body
// (part 0) 1 kept whole; closing rows (part 2) 1 kept with the last body row; 0 undoes.
int KPVCALL PSTableSetPartOption(KPVTABLE hTable, int nPart, int nValue)
{
    journal("PSTableSetPartOption(0x%p, %d, %d)", (void*)hTable, nPart, nValue);
    Table* t = tableOf(hTable);
    if (!t || nPart < 0 || nPart > 2 || nValue < 0 || nValue > (nPart == 1 ? 2 : 1)) return 0;
    t->partOption[nPart] = nValue == 0 && nPart == 1 ? 1 : nValue;
    return 1;
}

// Least height of a row; the row still grows with its content.
int KPVCALL PSTableSetRowHeight(KPVTABLE hTable, int nPart, int nRow, int n1, double dHeight, int n2, int n3, int n4)
{
    journal("PSTableSetRowHeight(0x%p, %d, %d, %d, %.2f, %d, %d, %d)", (void*)hTable, nPart, nRow, n1, dHeight, n2,
            n3, n4);
    Table* t = tableOf(hTable);
    if (!t || nPart < 0 || nPart > 2 || nRow < 0 || nRow >= (int)t->parts[nPart].size() || !sane(dHeight, 0, 500))
        return 0;
    auto& h = t->minHeight[nPart];
    if ((int)h.size() < (int)t->parts[nPart].size()) h.resize(t->parts[nPart].size(), 0);
    h[nRow] = dHeight;
    return 1;
}

// A numeric property of one cell: the inner margin on the sides of the mask (1 left, 2 right,
// 4 top, 8 bottom), in millimetres.
int KPVCALL PSTableSetCellOption(KPVTABLE hTable, int nPart, int nCol, int nRow, int nWhich, int n, double dValue)
{
    journal("PSTableSetCellOption(0x%p, %d, %d, %d, %d, %d, %.2f)", (void*)hTable, nPart, nCol, nRow, nWhich, n,
            dValue);
    Table* t = tableOf(hTable);
    Cell* c = t ? t->cell(nPart, nCol, nRow) : nullptr;
    if (!c || (nWhich & 15) == 0 || !sane(dValue, 0, 200)) return 0;
    for (int s = 0; s < 4; ++s)
        if (nWhich & (1 << s)) c->pad[s] = dValue;
    return 1;
}

// The link of a cell to an item of the host that edits the table; kept with the cell, never printed.
int KPVCALL PSTableSetCellItem(KPVTABLE hTable, int nPart, int nCol, int nRow, int nKind, int nItem)
{
    journal("PSTableSetCellItem(0x%p, %d, %d, %d, %d, %d)", (void*)hTable, nPart, nCol, nRow, nKind, nItem);
    Table* t = tableOf(hTable);
    Cell* c = t ? t->cell(nPart, nCol, nRow) : nullptr;
    if (!c) return 0;
    c->itemKind = nKind;
    c->itemId = nItem;
    return 1;
}

int KPVCALL KPVTableGetCellItem(KPVTABLE hTable, int nPart, int nCol, int nRow, int* pKind, int* pItem)
{
    Table* t = (Table*)findHandle((uint32_t)(uintptr_t)hTable, HTable);
    Cell* c = t ? t->cell(nPart, nCol, nRow) : nullptr;
    if (!c || !c->itemKind) return 0;
    if (pKind) *pKind = c->itemKind;
    if (pItem) *pItem = c->itemId;
    return 1;
}

int KPVCALL PSTableRowPair129(KPVTABLE hTable, int nRow, int nNextRow)
{
    journal("PSTableRowPair129(0x%p, %d, %d)", (void*)hTable, nRow, nNextRow);
    Table* t = tableOf(hTable);
    if (!t || nRow < 0 || nNextRow <= nRow || nNextRow >= (int)t->parts[0].size()) return 0;
    for (int r = nRow; r < nNextRow; ++r) t->keepWithNext[r] = 1;
    return 1;
}

int KPVCALL PSTableSetLines(KPVTABLE hTable, int nPart, int c0, int r0, int c1, int r1, int nSides, KPVLINE hLine,
                            int n)
{
    journal("PSTableSetLines(0x%p, %d, %d, %d, %d, %d, %d, 0x%p, %d)", (void*)hTable, nPart, c0, r0, c1, r1, nSides,
            (void*)hLine, n);
    Table* t = tableOf(hTable);
    uint32_t line = (uint32_t)(uintptr_t)hLine;
    if (!t || !validRange(t, nPart, c0, r0, c1, r1) || !findLine(line)) return 0;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            Cell& cell = t->parts[nPart][r][c];
            if ((nSides & KPVSIDE_LEFT) && c == c0) cell.line[0] = line;
            if ((nSides & KPVSIDE_RIGHT) && c == c1) cell.line[1] = line;
            if ((nSides & KPVSIDE_TOP) && r == r0) cell.line[2] = line;
            if ((nSides & KPVSIDE_BOTTOM) && r == r1) cell.line[3] = line;
            if (nSides & KPVSIDE_INNER) {
                if (c > c0) cell.line[0] = line;
                if (c < c1) cell.line[1] = line;
                if (r > r0) cell.line[2] = line;
                if (r < r1) cell.line[3] = line;
            }
        }
    return 1;
}

static bool validAlign(int h, int v) { return h >= 1 && h <= 3 && v >= 1 && v <= 3; }

int KPVCALL PSTableSetCellAlignment(KPVTABLE hTable, int nPart, int nCol, int nRow, int nHorz, int nVert, int n)
{
    journal("PSTableSetCellAlignment(0x%p, %d, %d, %d, %d, %d, %d)", (void*)hTable, nPart, nCol, nRow, nHorz, nVert, n);
    Table* t = tableOf(hTable);
    Cell* c = t ? t->cell(nPart, nCol, nRow) : nullptr;
    if (!c || !validAlign(nHorz, nVert)) return 0;
    c->halign = nHorz;
    c->valign = nVert;
    return 1;
}

int KPVCALL PSTableSetAlignment(KPVTABLE hTable, int nPart, int c0, int r0, int c1, int r1, int nHorz, int nVert,
                                int nFlag)
{
    journal("PSTableSetAlignment(0x%p, %d, %d, %d, %d, %d, %d, %d, %d)", (void*)hTable, nPart, c0, r0, c1, r1, nHorz,
            nVert, nFlag);
    Table* t = tableOf(hTable);
    if (!t || !validRange(t, nPart, c0, r0, c1, r1) || !validAlign(nHorz, nVert)) return 0;
    // flag 1: numbers of the range line up on their decimal characters
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            t->parts[nPart][r][c].halign = nHorz;
            t->parts[nPart][r][c].valign = nVert;
            t->parts[nPart][r][c].decimalAlign = nFlag == 1;
        }
    return 1;
}

int KPVCALL PSTableSetPadding(KPVTABLE hTable, int nPart, int c0, int r0, int c1, int r1, int nSides, double d)
{
    journal("PSTableSetPadding(0x%p, %d, %d, %d, %d, %d, %d, %.2f)", (void*)hTable, nPart, c0, r0, c1, r1, nSides, d);
    Table* t = tableOf(hTable);
    if (!t || !validRange(t, nPart, c0, r0, c1, r1) || !sane(d, 0, 200)) return 0;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            for (int s = 0; s < 4; ++s)
                if (nSides & (1 << s)) t->parts[nPart][r][c].pad[s] = d;
    return 1;
}

int KPVCALL PSTableMergeCells(KPVTABLE hTable, int nPart, int c0, int r0, int c1, int r1)
{
    journal("PSTableMergeCells(0x%p, %d, %d, %d, %d, %d)", (void*)hTable, nPart, c0, r0, c1, r1);
    Table* t = tableOf(hTable);
    if (!t || !validRange(t, nPart, c0, r0, c1, r1)) return 0;
    // A range that cuts through an earlier merge is refused.
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            Cell& cell = t->parts[nPart][r][c];
            if (cell.covered || cell.colspan > 1 || cell.rowspan > 1) return 0;
        }
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) t->parts[nPart][r][c].covered = (r != r0 || c != c0);
    Cell& first = t->parts[nPart][r0][c0];
    first.colspan = c1 - c0 + 1;
    first.rowspan = r1 - r0 + 1;
    // The merged cell's far sides take the lines of the range's last cells.
    first.line[1] = t->parts[nPart][r0][c1].line[1];
    first.line[3] = t->parts[nPart][r1][c0].line[3];
    if (nPart == 0)
        for (int r = r0; r < r1; ++r) t->keepWithNext[r] = 1;
    return 1;
}

int KPVCALL PSTableSetColumnWidth(KPVTABLE hTable, int nCol, int nMode, double dWidth, int nMode2, double dWidth2)
{
    journal("PSTableSetColumnWidth(0x%p, %d, %d, %.2f, %d, %.2f)", (void*)hTable, nCol, nMode, dWidth, nMode2, dWidth2);
    Table* t = tableOf(hTable);
    if (!t || nCol < 0 || nCol >= t->ncols || !sane(dWidth, 0, 5000) || !sane(dWidth2, 0, 5000)) return 0;
    t->rules[nCol] = {nMode, dWidth, nMode2, dWidth2};
    return 1;
}

int KPVCALL PSTableSetFont(KPVTABLE hTable, const wchar_t* pszFace, int nCharset, double dSize, int n1, int n2)
{
    journal("PSTableSetFont(0x%p, %s, %d, %.2f, %d, %d)", (void*)hTable, jstr(pszFace).c_str(), nCharset, dSize, n1, n2);
    Table* t = tableOf(hTable);
    if (!t) return 0;
    if (pszFace && *pszFace) t->font.face = pszFace;
    if (sane(dSize, 0.5, 500)) t->font.size = dSize;
    t->font.charset = nCharset;
    t->hasFont = true;
    return 1;
}

int KPVCALL PSTableSetTextCell(KPVTABLE hTable, int nPart, int nCol, int nRow, const wchar_t* pszText)
{
    journal("PSTableSetTextCell(0x%p, %d, %d, %d, %s)", (void*)hTable, nPart, nCol, nRow, jstr(pszText).c_str());
    Table* t = tableOf(hTable);
    Cell* c = t ? t->cell(nPart, nCol, nRow) : nullptr;
    if (!c) return 0;
    if (!c->text) c->text = newText(t->doc);
    c->text->items.clear();
    c->numeric = false;
    return PSTextAddText(objH(c->text.get()), pszText);
}

int KPVCALL PSTableSetCellGroupFont(KPVTABLE hTable, int nPart, int c0, int r0, int c1, int r1,
                                    const wchar_t* pszFace, int nCharset, double dSize, int nStyle)
{
    journal("PSTableSetCellGroupFont(0x%p, %d, %d, %d, %d, %d, %s, %.2f)", (void*)hTable, nPart, c0, r0, c1, r1,
            jstr(pszFace).c_str(), dSize);
    (void)nStyle;
    Table* t = tableOf(hTable);
    if (!t || !validRange(t, nPart, c0, r0, c1, r1)) return 0;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            Cell& cell = t->parts[nPart][r][c];
            cell.ownFont = t->hasFont ? t->font : t->doc->defaultFont;
            if (pszFace && *pszFace) cell.ownFont.face = pszFace;
            if (sane(dSize, 0.5, 500)) cell.ownFont.size = dSize;
            cell.ownFont.charset = nCharset;
            cell.font = 1;
        }
    return 1;
}

int KPVCALL PSTableSetCellFont(KPVTABLE hTable, int nPart, int nCol, int nRow, const wchar_t* pszFace,
                               int nCharset, double dSize, int nStyle)
{
    return PSTableSetCellGroupFont(hTable, nPart, nCol, nRow, nCol, nRow, pszFace, nCharset, dSize, nStyle);
}

} // extern "C"

// ---- numeric cells ---------------------------------------------------------------------
namespace kpv {
std::wstring formatNumber(const Document* doc, double value, int decimals)
{
    if (!std::isfinite(value) || decimals < 0 || decimals > 15 || std::fabs(value) >= 1e15) return std::wstring();
    char buf[64];
    snprintf(buf, sizeof(buf), "%.*f", decimals, std::fabs(value));
    std::string digits(buf);
    size_t point = digits.find('.');
    std::string whole = digits.substr(0, point), fraction = point == std::string::npos ? "" : digits.substr(point + 1);
    bool zero = digits.find_first_not_of("0.") == std::string::npos;
    std::wstring out;
    if (value < 0 && !zero) out += L'-';
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0 && doc->numGroup) out += doc->numGroup;
        out += (wchar_t)whole[i];
    }
    if (!fraction.empty()) {
        out += doc->numDecimal ? doc->numDecimal : L'.';
        for (char c : fraction) out += (wchar_t)c;
    }
    return out;
}
} // namespace kpv

static int numericCell(const char* name, KPVTABLE hTable, int nPart, int nCol, int nRow, double value, int decimals)
{
    Table* t = tableOf(hTable);
    Cell* c = t ? t->cell(nPart, nCol, nRow) : nullptr;
    std::wstring s = c ? formatNumber(t->doc, value, decimals) : std::wstring();
    journal("%s(0x%p, %d, %d, %d, %.6g, %d) -> %s", name, (void*)hTable, nPart, nCol, nRow, value, decimals,
            jstr(s.c_str()).c_str());
    if (!c || s.empty()) return 0;
    if (!c->text) c->text = newText(t->doc);
    c->text->items.clear();
    push(c->text.get(), ItemKind::Run).text = s;
    c->numeric = true;
    c->number = value;
    c->decimals = decimals;
    return 1;
}

extern "C" {

// An integer into a cell, with the document's group character; the width -1 takes what it needs.
int KPVCALL PSTableSetIntCell(KPVTABLE hTable, int nPart, int nCol, int nRow, int nValue, int nWidth)
{
    if (nWidth < -1) return 0;
    return numericCell("PSTableSetIntCell", hTable, nPart, nCol, nRow, (double)nValue, 0);
}

// A real number with that many decimals (0 to 15) in the document's number format; a value that
// is no number, or of 10^15 and more, leaves the cell as it was.
int KPVCALL PSTableSetRealCell(KPVTABLE hTable, int nPart, int nCol, int nRow, double dValue, int nDecimals)
{
    return numericCell("PSTableSetRealCell", hTable, nPart, nCol, nRow, dValue, nDecimals);
}

} // extern "C"

// ---- free-standing tables ---------------------------------------------------------------
// Tables made outside any text belong to this holder until a text takes them.
static Document* looseHolder()
{
    static Document* holder = new Document;
    return holder;
}
static std::vector<std::unique_ptr<Table>>& looseTables()
{
    static std::vector<std::unique_ptr<Table>> tables;
    return tables;
}

static void rehomeText(Text* t, Document* d);
static void rehomeTable(Table* t, Document* d)
{
    t->doc = d;
    setHandleOwner(t->handle, d);
    for (auto& part : t->parts)
        for (auto& row : part)
            for (Cell& c : row) {
                if (c.text) rehomeText(c.text.get(), d);
                if (c.nested) rehomeTable(c.nested.get(), d);
            }
}
static void rehomeText(Text* t, Document* d)
{
    t->doc = d;
    setHandleOwner(t->handle, d);
    for (auto& tab : t->tables) rehomeTable(tab.get(), d);
    for (auto& pic : t->pictures) {
        pic->doc = d;
        setHandleOwner(pic->handle, d);
    }
}

extern "C" {

KPVTABLE KPVCALL PSCreateTable(int nKind, const KPVTABLEDESC* pDesc)
{
    KPVTABLE h = nullptr;
    if (nKind == KPVOBJ_TABLE) {
        std::unique_ptr<Table> t = newTable(looseHolder(), pDesc);
        if (t) {
            h = objH(t.get());
            looseTables().push_back(std::move(t));
        }
    }
    journal("PSCreateTable(%d) -> 0x%p", nKind, (void*)h);
    return h;
}

} // extern "C"

static std::vector<std::unique_ptr<Table>>::iterator findLoose(Table* t)
{
    auto& v = looseTables();
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->get() == t) return it;
    return v.end();
}

extern "C" {

// The text takes the table over; the caller's handle stays valid until PSReleaseTable.
int KPVCALL PSTextAppendTable(KPVTEXT hText, KPVTABLE hTable)
{
    journal("PSTextAppendTable(0x%p, 0x%p)", (void*)hText, (void*)hTable);
    Text* x = textOf(hText);
    Table* t = (Table*)findHandle((uint32_t)(uintptr_t)hTable, HTable);
    // a text that is not in a document yet (a cell of a free-standing table) takes none:
    // the table could end up inside itself
    if (!x || !t || t->appended || x->doc == looseHolder()) return 0;
    auto it = findLoose(t);
    if (it == looseTables().end()) return 0; // a table of a text or a cell is no free-standing one
    std::unique_ptr<Table> owned = std::move(*it);
    looseTables().erase(it);
    rehomeTable(owned.get(), x->doc);
    owned->appended = true;
    Item& item = push(x, ItemKind::Object);
    item.table = owned.get();
    x->tables.push_back(std::move(owned));
    x->doc->dirty = true;
    return 1;
}

// Gives the caller's handle back: an appended table lives on in its text, one never appended
// is destroyed with everything in it.
int KPVCALL PSReleaseTable(KPVTABLE hTable)
{
    journal("PSReleaseTable(0x%p)", (void*)hTable);
    Table* t = (Table*)findHandle((uint32_t)(uintptr_t)hTable, HTable);
    if (!t || t->released) return 0;
    if (t->appended) {
        t->released = true;
        dropHandle(t->handle);
        return 1;
    }
    auto it = findLoose(t);
    if (it == looseTables().end()) return 0;
    std::unique_ptr<Table> gone = std::move(*it);
    looseTables().erase(it);
    // the loose holder owns the handles of all loose tables: drop this table's ones only
    std::vector<uint32_t> handles;
    std::function<void(Table*)> collectTable;
    std::function<void(Text*)> collectText = [&](Text* x) {
        handles.push_back(x->handle);
        for (auto& n : x->tables) collectTable(n.get());
        for (auto& p : x->pictures) handles.push_back(p->handle);
    };
    collectTable = [&](Table* n) {
        handles.push_back(n->handle);
        for (auto& part : n->parts)
            for (auto& row : part)
                for (Cell& c : row) {
                    if (c.text) collectText(c.text.get());
                    if (c.nested) collectTable(c.nested.get());
                }
    };
    collectTable(gone.get());
    for (uint32_t h : handles) dropHandle(h);
    return 1;
}

// ---- page appearance ----------------------------------------------------------------------
// The value the caller's page appearance carries for the engine; kept with the document.
int KPVCALL PSDocSetPageAppearance(KPVDOC hDoc, const void* pData)
{
    journal("PSDocSetPageAppearance(0x%p, 0x%p)", (void*)hDoc, pData);
    Document* d = docOf(hDoc);
    if (!d) return 0;
    d->pageData = pData;
    return 1;
}

// Operations that callers of this engine name but whose meaning no caller has fixed yet: they
// tell the error callbacks that the function is not available and answer 0.
int KPVCALL PSNotOffered(void)
{
    journal("PSNotOffered()");
    raiseError(nullptr, KPVERR_NOT_AVAILABLE, 0, 0, 0, 0);
    return 0;
}

// Numeric cells with their own number formats are not part of this engine.
#define KPV_NUMERIC_NOT_OFFERED(name)                                                                   \
    journal(#name "()");                                                                                \
    return 0;
int KPVCALL PSCellSetDigitCharacters(KPVOBJ, int, int) { KPV_NUMERIC_NOT_OFFERED(PSCellSetDigitCharacters) }
int KPVCALL PSIntCellSetFormat(KPVOBJ, const wchar_t*) { KPV_NUMERIC_NOT_OFFERED(PSIntCellSetFormat) }
int KPVCALL PSIntCellSetValueString(KPVOBJ, const wchar_t*) { KPV_NUMERIC_NOT_OFFERED(PSIntCellSetValueString) }
int KPVCALL PSRealCellSetFormat(KPVOBJ, const wchar_t*) { KPV_NUMERIC_NOT_OFFERED(PSRealCellSetFormat) }
int KPVCALL PSRealCellSetValueString(KPVOBJ, const wchar_t*) { KPV_NUMERIC_NOT_OFFERED(PSRealCellSetValueString) }
int KPVCALL PSTableSetIntCellValueString(KPVTABLE, int, int, int, const wchar_t*) { KPV_NUMERIC_NOT_OFFERED(PSTableSetIntCellValueString) }
int KPVCALL PSTableSetRealCellValueString(KPVTABLE, int, int, int, const wchar_t*) { KPV_NUMERIC_NOT_OFFERED(PSTableSetRealCellValueString) }
int KPVCALL PSTableSetCellDigitCharacters(KPVTABLE, int, int, int, int, int) { KPV_NUMERIC_NOT_OFFERED(PSTableSetCellDigitCharacters) }
int KPVCALL PSTableSetCellGroupDigitCharacters(KPVTABLE, int, int, int, int, int, int, int) { KPV_NUMERIC_NOT_OFFERED(PSTableSetCellGroupDigitCharacters) }
int KPVCALL PSTableSetIntCellFormat(KPVTABLE, int, int, int, const wchar_t*) { KPV_NUMERIC_NOT_OFFERED(PSTableSetIntCellFormat) }
int KPVCALL PSTableSetIntCellGroupFormat(KPVTABLE, int, int, int, int, int, const wchar_t*) { KPV_NUMERIC_NOT_OFFERED(PSTableSetIntCellGroupFormat) }
int KPVCALL PSTableSetRealCellFormat(KPVTABLE, int, int, int, const wchar_t*) { KPV_NUMERIC_NOT_OFFERED(PSTableSetRealCellFormat) }
int KPVCALL PSTableSetRealCellGroupFormat(KPVTABLE, int, int, int, int, int, const wchar_t*) { KPV_NUMERIC_NOT_OFFERED(PSTableSetRealCellGroupFormat) }

// ---- line styles (engine-wide, not owned by a document) --------------------------------
KPVLINE KPVCALL PSCreateNoLine(void)
{
    LineStyle* l = new LineStyle;
    uint32_t h = addHandle(HLine, l, nullptr);
    journal("PSCreateNoLine() -> 0x%08x", h);
    return (KPVLINE)(uintptr_t)h;
}

KPVLINE KPVCALL PSCreateLine(double dWidth, COLORREF crColor)
{
    if (!sane(dWidth, 0, 50)) {
        journal("PSCreateLine(%.3f, 0x%06lx) -> 0", dWidth, (unsigned long)crColor);
        return nullptr;
    }
    LineStyle* l = new LineStyle;
    l->width = dWidth;
    l->color = crColor & 0xFFFFFF;
    uint32_t h = addHandle(HLine, l, nullptr);
    journal("PSCreateLine(%.3f, 0x%06lx) -> 0x%08x", dWidth, (unsigned long)crColor, h);
    return (KPVLINE)(uintptr_t)h;
}

int KPVCALL PSDestroyLine(KPVLINE hLine)
{
    journal("PSDestroyLine(0x%p)", (void*)hLine);
    uint32_t h = (uint32_t)(uintptr_t)hLine;
    LineStyle* l = findLine(h);
    if (!l) return 0;
    dropHandle(h); // cells that still name it draw no line
    delete l;
    return 1;
}

// ---- pictures --------------------------------------------------------------------------
int KPVCALL PSPictureSetMetafile(KPVPICTURE hPicture, HENHMETAFILE hEmf, double x, double y, double cx, double cy,
                                 const void* pPlacement)
{
    journal("PSPictureSetMetafile(0x%p, 0x%p, %.2f, %.2f, %.2f, %.2f)", (void*)hPicture, (void*)hEmf, x, y, cx, cy);
    (void)pPlacement;
    Picture* p = (Picture*)findHandle((uint32_t)(uintptr_t)hPicture, HPicture);
    if (!p || !hEmf || !sane(x, -5000, 5000) || !sane(y, -5000, 5000) || !sane(cx, 0, 5000) || !sane(cy, 0, 5000))
        return 0;
    HENHMETAFILE copy = CopyEnhMetaFileW(hEmf, nullptr); // the caller may delete its own handle
    if (!copy) return 0;
    if (p->emf) DeleteEnhMetaFile(p->emf);
    p->emf = copy;
    p->x = x, p->y = y, p->cx = cx, p->cy = cy;
    p->doc->dirty = true;
    return 1;
}

// ---- output ----------------------------------------------------------------------------
int KPVCALL PSWritePDF(KPVDOC hDoc, const wchar_t* pszFile, const KPVPDFOPTIONS* pOptions)
{
    journal("PSWritePDF(0x%p, %s)", (void*)hDoc, jstr(pszFile).c_str());
    Document* d = docOf(hDoc);
    if (!d || !pszFile || !ensureLayout(d)) return 0;
    return writePdf(d, pszFile, pOptions) ? 1 : 0;
}

int KPVCALL PSWriteRTF(KPVDOC hDoc, const wchar_t* pszFile, const KPVRTFOPTIONS* pOptions)
{
    journal("PSWriteRTF(0x%p, %s)", (void*)hDoc, jstr(pszFile).c_str());
    Document* d = docOf(hDoc);
    if (!d || !pszFile || !ensureLayout(d)) return 0;
    std::string rtf = buildRtf(d, pOptions);
    if (!writeFileBytes(pszFile, rtf.data(), rtf.size())) {
        raiseError(d, KPVERR_FILE, 0, 0, 0, 0);
        return 0;
    }
    return 1;
}

int KPVCALL PSWriteRTFToClipboard(KPVDOC hDoc, const KPVRTFOPTIONS* pOptions, int bSelection)
{
    journal("PSWriteRTFToClipboard(0x%p, %d)", (void*)hDoc, bSelection);
    Document* d = docOf(hDoc);
    if (!d || !ensureLayout(d)) return 0;
    // the selection is that of the preview; nothing selected gives 0
    return selectionClipboard(d, pOptions, bSelection != 0) ? 1 : 0;
}

int KPVCALL PSWriteText(KPVDOC hDoc, const wchar_t* pszFile, int nCodePage, int bBom)
{
    journal("PSWriteText(0x%p, %s, %d, %d)", (void*)hDoc, jstr(pszFile).c_str(), nCodePage, bBom);
    Document* d = docOf(hDoc);
    if (!d || !pszFile || !ensureLayout(d)) return 0;
    return writeText(d, pszFile, nCodePage, bBom) ? 1 : 0;
}

// ---- preview switches (the preview and printing themselves: preview.cpp) -------------------
int KPVCALL PSPreviewOption12(KPVDOC hDoc, int n) { return docSwitch("PSPreviewOption12", hDoc, n); }
int KPVCALL PSPreviewOption13(KPVDOC hDoc, int n) { return docSwitch("PSPreviewOption13", hDoc, n); }

} // extern "C"

// Record layouts are part of the interface: the binding layer copies fields by offset.
static_assert(sizeof(KPVTABLEDESC) == 16, "table description");
static_assert(sizeof(KPVPICTUREDESC) == 40, "picture description");
static_assert(offsetof(KPVERRORINFO, pszText) == 48, "error record: twelve values, then the text");
static_assert(sizeof(KPVPAGELAYOUT) == 88 && offsetof(KPVPAGELAYOUT, dLeft) == 24 &&
                  offsetof(KPVPAGELAYOUT, dTop) == 32 && offsetof(KPVPAGELAYOUT, dRight) == 40 &&
                  offsetof(KPVPAGELAYOUT, dBottom) == 48 && offsetof(KPVPAGELAYOUT, bMirror) == 56 &&
                  offsetof(KPVPAGELAYOUT, nMask) == 80,
              "page layout record");
static_assert(sizeof(KPVPAPER) == 64 && offsetof(KPVPAPER, dHeight) == 8 && offsetof(KPVPAPER, nResolution) == 16 &&
                  offsetof(KPVPAPER, bMirror) == 56,
              "paper record");
static_assert(offsetof(KPVPDFOPTIONS, pszTitle) == 8 && offsetof(KPVPDFOPTIONS, pszSubject) == 16 &&
                  offsetof(KPVPDFOPTIONS, pfnProgress) == 20 && offsetof(KPVPDFOPTIONS, nProgressValue) == 24 &&
                  offsetof(KPVPDFOPTIONS, reserved32) == 32 && offsetof(KPVPDFOPTIONS, nLastPage) == 48,
              "PDF options");
static_assert(offsetof(KPVRTFOPTIONS, pszComment) == 28 && offsetof(KPVRTFOPTIONS, pszOperator) == 36 &&
                  offsetof(KPVRTFOPTIONS, pszBaseAddress) == 40 && offsetof(KPVRTFOPTIONS, pfnProgress) == 92,
              "RTF options");
static_assert(sizeof(KPVPRINTERREC) == 12 && offsetof(KPVPRINTERREC, nPaperSize) == 4, "printer record");
