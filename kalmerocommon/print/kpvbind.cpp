// Run-time binding of the print engine and the 8-bit forms of its text operations.
#include "kpvbind.h"
#include "kpvcalls.h"

#include <cstring>
#include <new>

#include "afxseams.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"

namespace {

const char* const g_namedExports[KPVNamedCount] = {
    "KPVCallWithCallStack2", "PSSetGlobalErrorCallback", "KPVSetErrorCallback", "PSGetErrorText",
    "PSGetContext", "PSQuietPrint", "PSPrint", "PSSelectOutputDevice", "PSSetNumbersCallbacks",
    "KPVDocSetPgNumFormattingCallbacks", "PSSetFont", "PSSetNumbersFormat", "PSSetErrorCallback",
    "KPVDocSetErrorCallback", "PSWritePDF", "PSSetActivePrinter", "PSPrint2", "PSPrint3", "PSWriteRTF",
    "PSWriteRTFToClipboard", "PSWriteText", "PSAddItemToContent", "PSTextAddText", "PSTextAddTextFromFile",
    "PSTextSetFont", "PSCellSetFont", "PSCellSetDigitCharacters", "PSIntCellSetFormat",
    "PSIntCellSetValueString", "PSRealCellSetFormat", "PSRealCellSetValueString", "PSTableSetTextCell",
    "PSTableSetIntCellValueString", "PSTableSetRealCellValueString", "PSTableSetCellDigitCharacters",
    "PSTableSetCellGroupDigitCharacters", "PSTableSetCellFont", "PSTableSetCellGroupFont", "PSTableSetFont",
    "PSTableSetIntCellFormat", "PSTableSetIntCellGroupFormat", "PSTableSetRealCellFormat",
    "PSTableSetRealCellGroupFormat"};

HMODULE g_module = nullptr;
int g_stage = KPVStageNone;
FARPROC g_ordinals[KPVOrdinalCount + 1]; // index = ordinal; 0 unused
FARPROC g_named[KPVNamedCount];

// Program callbacks behind the adapters that the engine holds.
KPVDOCERRORPROCA g_docErrorCallback = nullptr;
KPVERRORPROCA g_errorCallback = nullptr;
KPVPROGRESSPROCA g_pdfProgress = nullptr;
KPVPROGRESSPROCA g_rtfProgress = nullptr;
KPVPROGRESSPROCA g_clipboardProgress = nullptr;

char g_errorText[500];

void ClearOrdinals()
{
    for (int i = 0; i <= KPVOrdinalCount; i++) g_ordinals[i] = nullptr;
}

} // namespace

// ---- binding ------------------------------------------------------------------------------

int KPVBindingStage() { return g_stage; }
HMODULE KPVModule() { return g_module; }

FARPROC KPVOrdinalEntry(int ordinal)
{
    return ordinal >= 1 && ordinal <= KPVOrdinalCount ? g_ordinals[ordinal] : nullptr;
}

FARPROC KPVNamedEntry(int index)
{
    return index >= 0 && index < KPVNamedCount ? g_named[index] : nullptr;
}

const char* KPVNamedExportName(int index)
{
    return index >= 0 && index < KPVNamedCount ? g_namedExports[index] : nullptr;
}

BOOL KPVLoadLibrary(const char* folder, const char* fileName, HMODULE* moduleOut)
{
    if (!g_module)
    {
        char path[MAX_PATH];
        path[0] = 0;
        // Without a folder the engine would be looked for along the library search path, where
        // any other file of that name could answer; it belongs in the program's own folder.
        if (folder && *folder)
        {
            if (StrLen(folder) >= MAX_PATH) return FALSE;
            StrCpy(path, folder);
        }
        else
        {
            DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
            if (n == 0 || n >= MAX_PATH) return FALSE;
            char* slash = strrchr(path, '\\');
            if (slash) slash[1] = 0;
        }
        int length = StrLen(path);
        if (length > 0 && path[length - 1] != '\\')
        {
            if (length + 1 >= MAX_PATH) return FALSE;
            path[length++] = '\\';
            path[length] = 0;
        }
        const char* name = fileName ? fileName : "KPV.dll";
        if (length + StrLen(name) >= MAX_PATH) return FALSE;
        StrCat(path, name);
        g_module = LoadLibraryA(path);
        if (!g_module) return FALSE;
    }
    if (g_stage == KPVStageNone)
    {
        g_ordinals[1] = GetProcAddress(g_module, MAKEINTRESOURCEA(1));
        if (!g_ordinals[1]) return FALSE;
        g_stage = KPVStageLoaded;
    }
    if (moduleOut) *moduleOut = g_module;
    return TRUE;
}

BOOL KPVBindNamedExports()
{
    for (int i = 0; i < KPVNamedCount; i++) g_named[i] = g_module ? GetProcAddress(g_module, g_namedExports[i]) : nullptr;
    return TRUE;
}

BOOL KPVCheckNamedExports()
{
    for (int i = 0; i < KPVNamedCount; i++)
    {
        if (g_named[i]) continue;
        CString text;
        FormatCString(text, "Export %s was not found in KPV.DLL.", g_namedExports[i]);
        AfxShowMessageBox(nullptr, text, "Error loading KPV library", MB_OK);
        return FALSE;
    }
    return TRUE;
}

void KPVClearNamedExports()
{
    for (int i = 0; i < KPVNamedCount; i++) g_named[i] = nullptr;
}

BOOL KPVBind(const char* folder, const char* fileName, HMODULE* moduleOut)
{
    if (!KPVLoadLibrary(folder, fileName, moduleOut)) return FALSE;
    if (g_stage < KPVStageBound)
    {
        for (int i = 2; i <= KPVOrdinalCount; i++)
        {
            g_ordinals[i] = GetProcAddress(g_module, MAKEINTRESOURCEA(i));
            if (!g_ordinals[i]) return FALSE;
        }
        KPVBindNamedExports();
        if (!KPVCheckNamedExports()) return FALSE;
        g_stage = KPVStageBound;
    }
    if (moduleOut) *moduleOut = g_module;
    return TRUE;
}

BOOL KPVFreeLibrary()
{
    if (!g_module) return TRUE;
    KPVFreeMappedLines();
    if (g_stage == KPVStageBound) PSShutdown();
    if (!FreeLibrary(g_module)) return FALSE;
    g_module = nullptr;
    g_stage = KPVStageNone;
    ClearOrdinals();
    KPVClearNamedExports();
    return TRUE;
}

BOOL KPVAttach(HMODULE module)
{
    if (g_module) return TRUE;
    if (!module) return FALSE;
    g_module = module;
    BOOL bound = TRUE;
    for (int i = 1; bound && i <= KPVOrdinalCount; i++)
    {
        g_ordinals[i] = GetProcAddress(module, MAKEINTRESOURCEA(i));
        if (!g_ordinals[i]) bound = FALSE;
    }
    if (bound)
    {
        KPVBindNamedExports();
        bound = KPVCheckNamedExports();
    }
    if (!bound)
    {
        // Half an engine is no engine: a later attach must not take it for a bound one.
        KPVDetach();
        return FALSE;
    }
    g_stage = KPVStageBound;
    return TRUE;
}

void KPVDetach()
{
    KPVFreeMappedLines();
    g_module = nullptr;
    g_stage = KPVStageNone;
    ClearOrdinals();
    KPVClearNamedExports();
}

BOOL KPVHandToLibrary(HMODULE library, HMODULE engine)
{
    KPVInitProc init = library ? reinterpret_cast<KPVInitProc>(GetProcAddress(library, "InicializaceKPVProDLL")) : nullptr;
    if (!init) return FALSE;
    init(engine);
    return TRUE;
}

BOOL KPVLibraryInit(HMODULE engine)
{
    return engine ? KPVAttach(engine) : FALSE;
}

// ---- entry points through the tables --------------------------------------------------------

extern "C" {

DWORD KPVCALL PSGetVersion(void)
{
    auto f = reinterpret_cast<decltype(&::PSGetVersion)>(KPVOrdinalEntry(1));
    return f ? f() : 0;
}

#include "kpventries.inc"

} // extern "C"

// ---- text conversion ----------------------------------------------------------------------

CKPVText::CKPVText(const char* text) : m_null(text == nullptr), m_heap(nullptr)
{
    m_inline[0] = m_inline[1] = 0;
    if (!text) return;
    int need = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (need <= 0) return;
    wchar_t* target = m_inlineW;
    if (need - 1 > 200)
    {
        target = static_cast<wchar_t*>(malloc(need * sizeof(wchar_t)));
        if (!target) return;
        m_heap = target;
    }
    int done = MultiByteToWideChar(CP_ACP, 0, text, -1, target, need);
    if (done < 1 || done > need)
        target[0] = 0;
    else
        target[done - 1] = 0;
}

CKPVText::CKPVText(const wchar_t* text) : m_null(text == nullptr), m_heap(nullptr)
{
    m_inline[0] = m_inline[1] = 0;
    if (!text) return;
    int need = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (need <= 0) return;
    char* target = m_inline;
    if (need - 1 > 400)
    {
        target = static_cast<char*>(malloc(need));
        if (!target) return;
        m_heap = target;
    }
    int done = WideCharToMultiByte(CP_ACP, 0, text, -1, target, need, nullptr, nullptr);
    if (done < 1 || done > need)
        target[0] = 0;
    else
        target[done - 1] = 0;
}

CKPVText::~CKPVText()
{
    free(m_heap);
}

// ---- 8-bit forms --------------------------------------------------------------------------

int PSTextAddTextA(KPVTEXT hText, const char* text)
{
    CKPVText w(text);
    return PSTextAddText(hText, w);
}

int PSTextSetFontA(KPVTEXT hText, const char* face, int charset, double size, int style)
{
    CKPVText w(face);
    return PSTextSetFont(hText, w, charset, size, style);
}

int PSTableSetFontA(KPVTABLE hTable, const char* face, int charset, double size, int n1, int n2)
{
    CKPVText w(face);
    return PSTableSetFont(hTable, w, charset, size, n1, n2);
}

int PSTableSetTextCellA(KPVTABLE hTable, int part, int column, int row, const char* text)
{
    CKPVText w(text);
    return PSTableSetTextCell(hTable, part, column, row, w);
}

int PSTableSetCellFontA(KPVTABLE hTable, int part, int column, int row, const char* face, int charset,
                        double size, int style)
{
    CKPVText w(face);
    return PSTableSetCellFont(hTable, part, column, row, w, charset, size, style);
}

int PSAddItemToContentA(KPVDOC hDoc, const int* level, const char* text, int id, int n1, int n2, int n3)
{
    CKPVText w(text);
    return PSAddItemToContent(hDoc, level, w, id, n1, n2, n3);
}

int PSPrintA(KPVDOC hDoc, HWND owner, const char* title)
{
    CKPVText w(title);
    return PSPrint(hDoc, owner, w);
}

namespace {

// Progress of the write operations: a text record goes to the program in 8 bits and the
// text the program leaves comes back in UTF-16, held until the adapter's next call.
int ProgressAdapter(KPVPROGRESSPROCA callback, wchar_t*& held, int value, KPVPROGRESS* info)
{
    if (!callback) return 1;
    KPVPROGRESSA record;
    record.nFlag = info ? info->nFlag : 0;
    record.pszText = nullptr;
    if (!info) return callback(value, nullptr);
    if (info->nFlag == 0)
    {
        CKPVText a(info->pszText);
        record.pszText = a.A();
        int result = callback(value, &record);
        info->nFlag = record.nFlag;
        if (record.nFlag == 0)
        {
            CKPVText back(record.pszText);
            free(held);
            held = nullptr;
            if (back.W())
            {
                int length = WStrLen(back.W());
                held = static_cast<wchar_t*>(malloc((length + 1) * sizeof(wchar_t)));
                if (held) memcpy(held, back.W(), (length + 1) * sizeof(wchar_t));
            }
            info->pszText = held;
        }
        else
            info->pszText = reinterpret_cast<const wchar_t*>(record.pszText);
        return result;
    }
    record.pszText = reinterpret_cast<const char*>(info->pszText);
    int result = callback(value, &record);
    info->nFlag = record.nFlag;
    info->pszText = reinterpret_cast<const wchar_t*>(record.pszText);
    return result;
}

wchar_t* g_pdfHeld = nullptr;
wchar_t* g_rtfHeld = nullptr;
wchar_t* g_clipboardHeld = nullptr;

int KPVCALL PdfProgressAdapter(int value, KPVPROGRESS* info)
{
    return ProgressAdapter(g_pdfProgress, g_pdfHeld, value, info);
}
int KPVCALL RtfProgressAdapter(int value, KPVPROGRESS* info)
{
    return ProgressAdapter(g_rtfProgress, g_rtfHeld, value, info);
}
int KPVCALL ClipboardProgressAdapter(int value, KPVPROGRESS* info)
{
    return ProgressAdapter(g_clipboardProgress, g_clipboardHeld, value, info);
}

// The RTF record with its ten texts in UTF-16; the texts live as long as the object.
struct RtfOptionsW
{
    KPVRTFOPTIONS options;
    CKPVText* texts[10];

    RtfOptionsW(const KPVRTFOPTIONSA* a, KPVPROGRESSPROC adapter, KPVPROGRESSPROCA* slot)
    {
        memset(&options, 0, sizeof(options));
        for (CKPVText*& t : texts) t = nullptr;
        if (!a) return;
        static_assert(sizeof(KPVRTFOPTIONS) == sizeof(KPVRTFOPTIONSA), "RTF records of the same size");
        memcpy(&options, a, sizeof(options));
        const wchar_t** targets[10] = {&options.pszTitle,   &options.pszSubject,  &options.pszAuthor,
                                       &options.pszManager, &options.pszCompany,  &options.pszCategory,
                                       &options.pszKeywords, &options.pszComment, &options.pszOperator,
                                       &options.pszBaseAddress};
        const char* sources[10] = {a->pszText[0], a->pszText[1], a->pszText[2], a->pszText[3], a->pszText[4],
                                   a->pszText[5], a->pszText[6], a->pszText[7], a->pszOperator, a->pszBaseAddress};
        for (int i = 0; i < 10; i++)
        {
            texts[i] = new (std::nothrow) CKPVText(sources[i]);
            *targets[i] = texts[i] ? texts[i]->W() : nullptr;
        }
        *slot = a->pfnProgress;
        options.pfnProgress = a->pfnProgress ? adapter : nullptr;
    }
    ~RtfOptionsW()
    {
        for (CKPVText* t : texts) delete t;
    }
    const KPVRTFOPTIONS* Get(const KPVRTFOPTIONSA* a) const { return a ? &options : nullptr; }
};

} // namespace

int PSWritePDFA(KPVDOC hDoc, const char* file, const KPVPDFOPTIONSA* options)
{
    CKPVText wFile(file);
    if (!options) return PSWritePDF(hDoc, wFile, nullptr);
    CKPVText title(options->pszTitle), author(options->pszAuthor), subject(options->pszSubject);
    KPVPDFOPTIONS w;
    memset(&w, 0, sizeof(w));
    w.nFlags = options->nFlags;
    w.nFirstPage = options->nFirstPage;
    w.pszTitle = title;
    w.pszAuthor = author;
    w.pszSubject = subject;
    g_pdfProgress = options->pfnProgress;
    w.pfnProgress = options->pfnProgress ? PdfProgressAdapter : nullptr;
    w.nProgressValue = options->nProgressValue;
    memcpy(w.reserved32, options->reserved32, sizeof(w.reserved32));
    w.nLastPage = options->nLastPage;
    return PSWritePDF(hDoc, wFile, &w);
}

int PSWriteRTFA(KPVDOC hDoc, const char* file, const KPVRTFOPTIONSA* options)
{
    CKPVText wFile(file);
    RtfOptionsW w(options, RtfProgressAdapter, &g_rtfProgress);
    return PSWriteRTF(hDoc, wFile, w.Get(options));
}

int PSWriteRTFToClipboardA(KPVDOC hDoc, const KPVRTFOPTIONSA* options, int selection)
{
    RtfOptionsW w(options, ClipboardProgressAdapter, &g_clipboardProgress);
    return PSWriteRTFToClipboard(hDoc, w.Get(options), selection);
}

int PSWriteTextA(KPVDOC hDoc, const char* file, int codePage, int flag)
{
    CKPVText w(file);
    return PSWriteText(hDoc, w, codePage, flag);
}

int PSSelectOutputDeviceA(KPVDOC hDoc, int kind, const void* record)
{
    if (kind != 4 || !record) return PSSelectOutputDevice(hDoc, kind, record);
    const KPVPRINTERRECA* a = static_cast<const KPVPRINTERRECA*>(record);
    CKPVText name(a->pszPrinter);
    KPVPRINTERREC w;
    w.pszPrinter = name;
    w.nPaperSize = a->nPaperSize;
    w.nOrientation = a->nOrientation;
    w.nSource = a->nSource;
    w.reserved = a->reserved;
    return PSSelectOutputDevice(hDoc, kind, &w);
}

int PSSetActivePrinterA(KPVDOC hDoc, const KPVPRINTERRECA* printer)
{
    if (!printer) return PSSetActivePrinter(hDoc, nullptr);
    CKPVText name(printer->pszPrinter);
    KPVPRINTERREC w;
    w.pszPrinter = name;
    w.nPaperSize = printer->nPaperSize;
    w.nOrientation = printer->nOrientation;
    w.nSource = printer->nSource;
    w.reserved = printer->reserved;
    return PSSetActivePrinter(hDoc, &w);
}

int PSGetContextA(KPVDOC hDoc, int item, void* buffer, int* size)
{
    if (item < KPVDCI_PRINTER || item > KPVDCI_PRINTER_PORT || !size) return PSGetContext(hDoc, item, buffer, size);
    int characters = *size;
    if (!buffer)
    {
        int bytes = 0;
        int result = PSGetContext(hDoc, item, nullptr, &bytes);
        *size = (bytes + 1) / 2;
        return result;
    }
    wchar_t local[200];
    wchar_t* wide = local;
    if (characters > 200)
    {
        wide = static_cast<wchar_t*>(malloc(characters * sizeof(wchar_t)));
        if (!wide)
        {
            if (characters > 0) static_cast<char*>(buffer)[0] = 0;
            return 1;
        }
    }
    if (characters > 0) wide[0] = 0;
    int bytes = characters * 2;
    int result = PSGetContext(hDoc, item, characters > 0 ? wide : nullptr, &bytes);
    char* out = static_cast<char*>(buffer);
    if (characters > 0)
    {
        wide[characters - 1] = 0;
        CKPVText a(wide);
        int length = StrLen(a.A());
        StrCpyN(out, a.A(), characters);
        if (length + 1 > characters)
        {
            result = 0;
            *size = length + 1;
        }
        else
            *size = (bytes + 1) / 2;
    }
    else
        *size = (bytes + 1) / 2;
    if (wide != local) free(wide);
    return result;
}

const char* PSGetErrorTextA(int code, const KPVERRORINFOA* info)
{
    KPVERRORINFO w;
    memset(&w, 0, sizeof(w));
    CKPVText text(info ? info->pszText : nullptr);
    if (info)
    {
        static_assert(sizeof(KPVERRORINFO) == sizeof(KPVERRORINFOA), "error records of the same size");
        memcpy(&w, info, sizeof(w));
        w.pszText = text;
    }
    CKPVText answer(PSGetErrorText(code, info ? &w : nullptr));
    StrCpyN(g_errorText, answer.A() ? answer.A() : "", sizeof(g_errorText));
    return g_errorText;
}

namespace {

void ToErrorInfoA(const KPVERRORINFO* info, KPVERRORINFOA& a, const CKPVText& text)
{
    memset(&a, 0, sizeof(a));
    if (!info) return;
    memcpy(&a, info, sizeof(a));
    a.pszText = text;
}

int KPVCALL DocErrorAdapter(int value, int code, KPVERRORINFO* info, int user)
{
    if (!g_docErrorCallback) return 0;
    CKPVText text(info ? info->pszText : nullptr);
    KPVERRORINFOA a;
    ToErrorInfoA(info, a, text);
    return g_docErrorCallback(value, code, info ? &a : nullptr, user);
}

int KPVCALL ErrorAdapter(int code, KPVERRORINFO* info)
{
    if (!g_errorCallback) return 0;
    CKPVText text(info ? info->pszText : nullptr);
    KPVERRORINFOA a;
    ToErrorInfoA(info, a, text);
    return g_errorCallback(code, info ? &a : nullptr);
}

} // namespace

int PSSetErrorCallbackA(KPVDOC hDoc, KPVERRORPROCA callback)
{
    g_errorCallback = callback;
    return PSSetErrorCallback(hDoc, callback ? ErrorAdapter : nullptr);
}

int KPVDocSetErrorCallbackA(KPVDOC hDoc, KPVDOCERRORPROCA callback, int user)
{
    g_docErrorCallback = callback;
    return KPVDocSetErrorCallback(hDoc, callback ? DocErrorAdapter : nullptr, user);
}

int PSSetNumbersFormatA(KPVDOC hDoc, int n1, int n2, char decimal, char group, char third, int n3, int n4, int n5)
{
    // The three characters cross as one text; a zero character would end it, so it goes as
    // a blank and is put back as zero afterwards.
    const char in[3] = {decimal, group, third};
    char text[4];
    for (int i = 0; i < 3; i++) text[i] = in[i] ? in[i] : ' ';
    text[3] = 0;
    wchar_t out[4] = {0, 0, 0, 0};
    int done = MultiByteToWideChar(CP_ACP, 0, text, 3, out, 3);
    if (done != 3 || !out[0] || !out[1] || !out[2])
    {
        out[0] = L'.';
        out[1] = L' ';
        out[2] = L' ';
    }
    else
        for (int i = 0; i < 3; i++)
            if (!in[i]) out[i] = 0;
    return PSSetNumbersFormat(hDoc, n1, n2, out[0], out[1], out[2], n3, n4, n5);
}

// ---- line styles of the mapped calls ----------------------------------------------------------

namespace {

// Line styles made for a width or a colour, kept while the engine is bound.
struct MappedLine
{
    double width;
    COLORREF colour;
    KPVLINE line;
};
MappedLine g_mappedLines[32];
int g_mappedLineCount = 0;

KPVLINE MappedLineStyle(double width, COLORREF colour)
{
    for (int i = 0; i < g_mappedLineCount; i++)
        if (g_mappedLines[i].width == width && g_mappedLines[i].colour == colour) return g_mappedLines[i].line;
    if (g_mappedLineCount == 32) return nullptr;
    KPVLINE line = width > 0 ? PSCreateLine(width, colour) : PSCreateNoLine();
    if (!line) return nullptr;
    g_mappedLines[g_mappedLineCount].width = width;
    g_mappedLines[g_mappedLineCount].colour = colour;
    g_mappedLines[g_mappedLineCount].line = line;
    g_mappedLineCount++;
    return line;
}

} // namespace

int PSTableSetBorders(KPVTABLE table, int part, int c0, int r0, int c1, int r1, int sides, int n, double width)
{
    (void)n;
    if (!(width >= 0 && width <= 50)) return 0; // also refuses a NaN
    KPVLINE line = MappedLineStyle(width, RGB(0, 0, 0));
    return line ? PSTableSetLines(table, part, c0, r0, c1, r1, sides, line, 1) : 0;
}

int PSTableSetLineColour(KPVTABLE table, int part, int c0, int r0, int c1, int r1, int sides, COLORREF colour, int n)
{
    (void)n;
    // White lines on white paper are no lines; another colour gives a line of 0.4 mm, the
    // narrowest of the frames that are coloured.
    colour &= 0xFFFFFF;
    KPVLINE line = MappedLineStyle(colour == RGB(255, 255, 255) ? 0.0 : 0.4, colour == RGB(255, 255, 255) ? 0 : colour);
    return line ? PSTableSetLines(table, part, c0, r0, c1, r1, sides, line, 1) : 0;
}

void KPVFreeMappedLines()
{
    for (int i = 0; i < g_mappedLineCount; i++)
        if (g_stage == KPVStageBound) PSDestroyLine(g_mappedLines[i].line);
    g_mappedLineCount = 0;
}
