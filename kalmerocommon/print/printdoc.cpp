// Print documents around the engine: engine life, document life and the shared layouts.
#include "printdoc.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "afxapp.h"
#include "afxseams.h"
#include "afxwnd.h"
#include "commdef.h"
#include "UdajeZakazky.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"
#include "regtransfer.h"

KPVLINE g_hPDLineNone = nullptr;
KPVLINE g_hPDLineThin = nullptr;
KPVLINE g_hPDLineThick = nullptr;

namespace {

// Printer settings of the last destroyed document, for the next one (UTF-16 forms).
HGLOBAL g_hKeptDevMode = nullptr;
HGLOBAL g_hKeptDevNames = nullptr;
BOOL g_bPrintSettingsCleaned = FALSE;

struct RememberedFont
{
    char face[50];
    BYTE charset;
    double size;
    int style;
    BOOL set;
} g_font = {{0}, 0, 0.0, 0, FALSE};

std::vector<int> g_shownErrors; // kept sorted
BOOL g_bSuppressWarnings = FALSE;
BOOL g_bTableTooWide = FALSE;
int g_nLanguage = 0;
char g_cDecimal = ',';
HWND g_hMainWindow = nullptr;
char g_szSupportEmail[80] = "podpora@kalmero.cz";
PDPrinterDataHooks g_printerHooks = {nullptr, nullptr, nullptr, nullptr, nullptr};

structUdajeZpracovatele g_udaje = {"UdajeProTisk", "", "", "", "", "", 1, 1, 1};

const char* const g_captions[3][7] = {
    {"Stavba:", "Místo:", "Zadavatel:", "Zpracovatel:", "Zakázka:", "Projektant:", "Telefon:"},
    {"Baustelle:", "Ort:", "Einsender:", "Verarbeiter:", "Projekt:", "Projektant:", "Telefon:"},
    {"Building:", "Place:", "Client:", "Processor:", "The order:", "Designer:", "Telephone:"}};
enum { capStavba, capMisto, capZadavatel, capZpracovatel, capZakazka, capProjektant, capTelefon };
const char* const g_printDateCaptions[3] = {"Datum tisku: ", "Druckdatum: ", "Printing date: "};

const char* Caption(int which)
{
    int language = g_nLanguage >= 0 && g_nLanguage <= 2 ? g_nLanguage : 0;
    return g_captions[language][which];
}

void ShowSystemModal(const CString& text)
{
    AfxShowMessageBox(nullptr, text, AfxGetAppName() ? AfxGetAppName() : "", MB_OK | MB_SYSTEMMODAL);
}

// The cell's own text, created on first use.
KPVTEXT CellTextObject(KPVTABLE table, int part, int column, int row)
{
    return PSTableCellAddObject(table, part, column, row, KPVOBJ_TEXT, nullptr);
}

} // namespace

// ---- process-wide state ---------------------------------------------------------------------

void PDSetReportLanguage(int language) { g_nLanguage = language; }
int PDGetReportLanguage() { return g_nLanguage; }
void PDSetDecimalSeparator(char separator) { g_cDecimal = separator; }
char PDGetDecimalSeparator() { return g_cDecimal; }
void PDSetMainWindow(HWND window) { g_hMainWindow = window; }
void PDSetSupportEmail(const char* address) { StrCpyN(g_szSupportEmail, address ? address : "", sizeof(g_szSupportEmail)); }
structUdajeZpracovatele& PDUdajeZpracovatele() { return g_udaje; }
BOOL PDTableTooWide() { return g_bTableTooWide; }

void PDSetPrinterDataHooks(const PDPrinterDataHooks* hooks)
{
    if (hooks)
        g_printerHooks = *hooks;
    else
        g_printerHooks = PDPrinterDataHooks{nullptr, nullptr, nullptr, nullptr, nullptr};
}

structPDHeader::structPDHeader()
{
    memset(this, 0, sizeof(*this));
    StrCpy(szVerze, "0.0.0");
}

structPDHlavicka::structPDHlavicka()
{
    memset(this, 0, sizeof(*this));
}

// ---- engine life ----------------------------------------------------------------------------

BOOL PDLoadEngine(const char* folder, HMODULE* moduleOut)
{
    static const char engineName[] = "KPV.DLL";
    DWORD error = 0;
    BOOL messageShown = FALSE;
    HMODULE module = nullptr;
    if (!KPVLoadLibrary(folder, engineName, &module))
        error = GetLastError();
    else
    {
        DWORD version = PSGetVersion();
        int major = HIWORD(version);
        int minor = LOWORD(version) >> 1; // bit 0 carries no version
        if (major != 2 || minor != 0)
        {
            CString text;
            FormatCString(text,
                          "Nepodařilo se inicializovat knihovnu %s.\nJe vyžadována knihovna verze 2.0.\n"
                          "Instalovaná knihovna je verze %d.%d.\n\nPříkazy pro tisk a náhled nebudou dostupné.",
                          engineName, major, minor);
            ShowSystemModal(text);
            messageShown = TRUE;
        }
        else
        {
            typedef void(KPVCALL * VersionProc)(short*, short*, short*, short*, short*);
            VersionProc versionProc = reinterpret_cast<VersionProc>(GetProcAddress(KPVModule(), "KPVVersion"));
            short vMajor = 0, vMinor = 0, vBuild = 0, vRevision = 0, vFlags = 0;
            if (versionProc) versionProc(&vMajor, &vMinor, &vBuild, &vRevision, &vFlags);
            if (versionProc && vRevision != KPV_REVISION)
            {
                CString text;
                FormatCString(text,
                              "Nepodařilo se inicializovat knihovnu %s.\nJe vyžadována knihovna verze 2.0 (revize %d).\n"
                              "Instalovaná knihovna je verze %d.%d (revize %d).\n\nPříkazy pro tisk a náhled nebudou "
                              "dostupné.",
                              engineName, KPV_REVISION, vMajor, vMinor, vRevision);
                ShowSystemModal(text);
                messageShown = TRUE;
            }
            else if (!KPVBind(nullptr, nullptr, &module))
                error = GetLastError();
            else
            {
                g_hPDLineNone = PSCreateNoLine();
                g_hPDLineThin = PSCreateLine(0.1, RGB(0, 0, 0));
                g_hPDLineThick = PSCreateLine(0.4, RGB(0, 0, 0));
                if (moduleOut) *moduleOut = module;
                return TRUE;
            }
        }
    }
    KPVFreeLibrary();
    if (!messageShown)
    {
        char systemText[513];
        systemText[0] = 0;
        if (!FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                            LANG_USER_DEFAULT, systemText, 512, nullptr))
            systemText[0] = 0;
        CString text;
        FormatCString(text, "Nepodařilo se inicializovat knihovnu %s.\n%s\nPříkazy pro tisk a náhled nebudou dostupné.",
                      engineName, systemText);
        ShowSystemModal(text);
    }
    return FALSE;
}

BOOL PDUnloadEngine()
{
    KPVLINE* lines[3] = {&g_hPDLineNone, &g_hPDLineThin, &g_hPDLineThick};
    for (KPVLINE* line : lines)
    {
        if (*line) PSDestroyLine(*line);
        *line = nullptr;
    }
    BOOL freed = KPVFreeLibrary();
    if (!freed) TRACE_ERROR("Tiskovou knihovnu KPV.DLL se nepodařilo uvolnit (chyba " << GetLastError() << ").");
    return freed;
}

void CleanPrintSettings()
{
    if (g_bPrintSettingsCleaned) TRACE_C("CleanPrintSettings() bychom meli volat pouze jednou za beh aplikace!");
    g_bPrintSettingsCleaned = TRUE;
    if (g_hKeptDevMode) GlobalFree(g_hKeptDevMode);
    if (g_hKeptDevNames) GlobalFree(g_hKeptDevNames);
    g_hKeptDevMode = g_hKeptDevNames = nullptr;
}

// ---- document life --------------------------------------------------------------------------

void PDSetupDocument(KPVDOC document)
{
    PSDocOption187(document, 1);
    PSDocOption30(document, 1);
    PSDocOption241(document, 1);
    g_bSuppressWarnings = FALSE;
    g_shownErrors.clear();
    KPVDocSetErrorCallbackA(document, PDDocumentErrorCallback, 0);
}

void PDSetupDocumentWithPrinter(KPVDOC document, structVzhledStranky* appearance)
{
    PDSetupDocument(document);
    BOOL kept = g_hKeptDevMode && g_hKeptDevNames;
    if (kept)
    {
        const DEVMODEW* devMode = static_cast<const DEVMODEW*>(GlobalLock(g_hKeptDevMode));
        const DEVNAMES* devNames = static_cast<const DEVNAMES*>(GlobalLock(g_hKeptDevNames));
        if (devMode && devNames)
            PSDocSetPrinter(document, reinterpret_cast<const wchar_t*>(devNames) + devNames->wDeviceOffset, devMode);
        if (devNames) GlobalUnlock(g_hKeptDevNames);
        if (devMode) GlobalUnlock(g_hKeptDevMode);
    }
    else
        PSSetActivePrinterA(document, nullptr);
    if (g_printerHooks.SetCurrentDocument) g_printerHooks.SetCurrentDocument(document);
    if (kept)
    {
        if (g_printerHooks.ReadPrinterPage) g_printerHooks.ReadPrinterPage(appearance);
    }
    else
    {
        if (g_printerHooks.Refresh) g_printerHooks.Refresh();
        if (g_printerHooks.MatchPrinterPage) g_printerHooks.MatchPrinterPage(appearance);
    }
}

BOOL DestroyDocument(KPVDOC* holder)
{
    if (!holder || !*holder) return TRUE;
    HGLOBAL devMode = nullptr, devNames = nullptr;
    int destroyed = PSDestroyDocumentKeepPrinter(*holder, &devMode, &devNames);
    if (!destroyed)
    {
        // The engine kept the document: its printer settings are not ours, the earlier ones stay.
        TRACE_ERROR("PSDestroyDocumentKeepPrinter() selhalo, nastavení tiskárny zůstává z předchozího dokumentu.");
        return FALSE;
    }
    if (g_hKeptDevMode) GlobalFree(g_hKeptDevMode);
    if (g_hKeptDevNames) GlobalFree(g_hKeptDevNames);
    g_hKeptDevMode = devMode;
    g_hKeptDevNames = devNames;
    *holder = nullptr;
    return TRUE;
}

KPVDOC CPrintDocumentHolder::Create(structVzhledStranky* appearance)
{
    if (m_hDocument) return m_hDocument;
    if (KPVBindingStage() != KPVStageBound) return nullptr;
    m_hDocument = PSCreateDocument();
    if (!m_hDocument) return nullptr;
    m_pContents = new CContentList(m_hDocument, TRUE);
    PDSetupDocumentWithPrinter(m_hDocument, appearance);
    return m_hDocument;
}

void CPrintDocumentHolder::Destroy()
{
    if (m_hDocument && !DestroyDocument(&m_hDocument))
    {
        // The engine would not let go of the document: it goes without keeping its printer.
        PSDestroyDocument(m_hDocument);
        m_hDocument = nullptr;
    }
    delete m_pContents;
    m_pContents = nullptr;
}

void PDSetPageMargins(KPVDOC document, const structVzhledStranky* appearance)
{
    PSDocSetBackground(document, 7, KPVOBJ_NONE, nullptr);
    double binding = appearance->nVazba / 10.0;
    double sideBinding = appearance->nVazbaBokem == 1 ? binding : 0.0;
    double topBinding = appearance->nVazbaBokem == 1 ? 0.0 : binding;
    KPVPAGELAYOUT layout;
    memset(&layout, 0, sizeof(layout));
    layout.dLeft = appearance->nOkrajLevy / 10.0 + sideBinding;
    layout.dTop = appearance->nOkrajHorni / 10.0 + topBinding;
    layout.dRight = appearance->nOkrajPravy / 10.0;
    layout.dBottom = appearance->nOkrajDolni / 10.0;
    layout.bMirror = appearance->bZrcadlove;
    layout.nMask = 124;
    PSDocSetPageLayout(document, &layout);
}

int CheckTableWidth(PDFillProc fill, void* userData, structVzhledStranky* appearance, double size1, double size2)
{
    KPVDOC document = PSCreateDocument();
    if (!document) return 0;
    KPVDOC previous = g_printerHooks.GetCurrentDocument ? g_printerHooks.GetCurrentDocument() : nullptr;
    PSSetErrorCallbackA(document, PDTableWidthErrorCallback);
    PSSetActivePrinterA(document, nullptr);
    if (g_printerHooks.SetCurrentDocument) g_printerHooks.SetCurrentDocument(document);
    if (g_printerHooks.Refresh) g_printerHooks.Refresh();
    if (g_printerHooks.MatchPrinterPage) g_printerHooks.MatchPrinterPage(appearance);
    KPVTEXT body = PSDocGetBody(document, 1, 0);
    PSSetNumbersFormatA(document, 0, 2, ',', ' ', ' ', 0, 0, 0);
    PDSetPageMargins(document, appearance);
    int result = fill(userData, &body, size1, size2, 0);
    g_bTableTooWide = FALSE;
    if (result) result = PSDocFormat(document, PDFormatNotify, 0);
    if (g_printerHooks.SetCurrentDocument) g_printerHooks.SetCurrentDocument(previous);
    PSDestroyDocument(document);
    return result;
}

int PDFindTableFontSizes(PDFillProc fill, void* userData, structVzhledStranky* appearance, double* size1,
                         double* size2)
{
    *size1 = 3.5;
    *size2 = 3.0;
    for (;;)
    {
        int result = CheckTableWidth(fill, userData, appearance, *size1, *size2);
        if (result || !g_bTableTooWide) return result;
        if (*size2 > 1.5)
            *size2 -= 0.25;
        else if (*size1 > 2.5)
            *size1 -= 0.25;
        else
            return result;
    }
}

int KPVCALL PDDocumentErrorCallback(int value, int code, KPVERRORINFOA* info, int user)
{
    (void)value;
    (void)user;
    if (PSGetErrorSeverity(code) == 2) return 0;
    if (g_bSuppressWarnings) return 0;
    std::vector<int>::iterator at = std::lower_bound(g_shownErrors.begin(), g_shownErrors.end(), code);
    if (at != g_shownErrors.end() && *at == code) return 0;
    g_shownErrors.insert(at, code);
    CString caption;
    FormatCString(caption, "%s - Generování tiskového dokumentu", AfxGetAppName() ? AfxGetAppName() : "");
    CString text;
    FormatCString(text,
                  "%s\n\nZašlete nám prosím tuto zakázku na e-mail %s, abychom mohli problematické stránky "
                  "vyhodnotit a případně upravit jejich rozložení.\n\nTlačítkem Storno můžete potlačit zobrazení "
                  "daších varování.",
                  PSGetErrorTextA(code, info), g_szSupportEmail);
    HWND owner = g_hMainWindow;
    if (!owner && AfxGetApp() && AfxGetApp()->m_pMainWnd) owner = AfxGetApp()->m_pMainWnd->GetSafeHwnd();
    if (AfxShowMessageBox(owner, text, caption, MB_OKCANCEL | MB_ICONWARNING) == IDCANCEL)
        g_bSuppressWarnings = TRUE;
    return 0;
}

int KPVCALL PDTableWidthErrorCallback(int code, KPVERRORINFOA* info)
{
    (void)info;
    int severity = PSGetErrorSeverity(code);
    if (code == KPVERR_TABLE_TOO_WIDE && severity != 2) g_bTableTooWide = TRUE;
    return severity;
}

int KPVCALL PDFormatNotify(int value, int event, int eventValue, int user)
{
    (void)value;
    (void)user;
    CString word;
    switch (event)
    {
    case KPVFMT_STARTED: word = "STARTED"; break;
    case KPVFMT_PAGE_COMPLETED: FormatCString(word, "PAGE COMPLETED: %d", eventValue); break;
    case KPVFMT_HEADERS:
        if (eventValue > 0)
            FormatCString(word, "HEADER AND FOOTER REFORMATTED: %d", eventValue);
        else
            word = "REFORMATTING HEADERS AND FOOTERS";
        break;
    case KPVFMT_DOCUMENT: word = "REFORMATTING DOCUMENT"; break;
    case KPVFMT_CANCELED: word = "CANCELED"; break;
    case KPVFMT_FINISHED: word = "FINISHED"; break;
    default: word = "?"; break;
    }
    TRACE_INFO("Formatting Notification (in KPVTest.exe): " << (const char*)word);
    // A too-wide table has been seen: the rest of the layout would tell nothing new.
    if (event == KPVFMT_PAGE_COMPLETED && g_bTableTooWide) return 0;
    return 1;
}

// ---- author data ----------------------------------------------------------------------------

namespace {

// The values of the author data under HKCU\Software\<root>\<key>; a missing key or value
// leaves the record's value as it was.
void ReadAuthorValues(const char* root, structUdajeZpracovatele& data)
{
    CString keyPath;
    MakeRegKeyPath(root, data.szKlic, nullptr, keyPath);
    if (!RegKeyExists(HKEY_CURRENT_USER, keyPath)) return;
    RegTransferString(1, root, data.szKlic, nullptr, "Zpracovatel", data.szZpracovatel, sizeof(data.szZpracovatel));
    RegTransferString(1, root, data.szKlic, nullptr, "Projektant", data.szProjektant, sizeof(data.szProjektant));
    RegTransferString(1, root, data.szKlic, nullptr, "Web", data.szWeb, sizeof(data.szWeb));
    RegTransferString(1, root, data.szKlic, nullptr, "Email", data.szEmail, sizeof(data.szEmail));
    RegTransferString(1, root, data.szKlic, nullptr, "Telefon", data.szTelefon, sizeof(data.szTelefon));
    RegTransferDword(1, root, data.szKlic, nullptr, "index1", &data.nIndex1);
    RegTransferDword(1, root, data.szKlic, nullptr, "index2", &data.nIndex2);
    RegTransferDword(1, root, data.szKlic, nullptr, "index3", &data.nIndex3);
}

} // namespace

void NactiUdajeZpracovatele()
{
    ReadAuthorValues(PrintDataRegistryRoot(), g_udaje);
}

// ---- shared layouts -------------------------------------------------------------------------

void PDCellText(KPVTABLE table, int part, int column, int row, const char* text, BOOL multiline)
{
    KPVTEXT cell = CellTextObject(table, part, column, row);
    if (multiline)
        PDAddMultilineText(cell, text);
    else
        PSTextAddTextA(cell, text);
}

void VytvorHeader(KPVDOC document, const structPDHeader* header, const char* firstRowText, BOOL printDate,
                  const SYSTEMTIME* date)
{
    KPVTABLEDESC description = {1, {3, 0, 0}};
    KPVTABLE table = PSDocCreateHeader(document, 7, KPVOBJ_TABLE, &description);
    PSTableOption130(table, 1);
    PSTableSetFontA(table, "Arial", 238, 3.5, 0, 1);
    PSTableSetLines(table, 0, 0, 0, 0, 2, 31, g_hPDLineNone, 1);
    PSTableSetLines(table, 0, 0, 0, 0, 2, 8, g_hPDLineThick, 1);
    KPVTABLE rows[3];
    for (int row = 0; row < 3; row++)
    {
        KPVTABLEDESC nested = {2, {1, 0, 0}};
        rows[row] = PSTableCellAddObject(table, 0, 0, row, KPVOBJ_TABLE, &nested);
        PSTableOption130(rows[row], 1);
        PSTableSetLines(rows[row], 0, 0, 0, 1, 0, 31, g_hPDLineNone, 1);
        PSTableSetCellAlignment(rows[row], 0, 0, 0, KPVH_LEFT, KPVV_BOTTOM, 0);
        PSTableSetCellAlignment(rows[row], 0, 1, 0, KPVH_RIGHT, KPVV_BOTTOM, 0);
    }

    KPVTEXT left = CellTextObject(rows[0], 0, 0, 0);
    PSTextSetFontA(left, "Arial", 238, 4.0, 1);
    PSTextOption67(left, 1);
    PSTextStyleOn(left, KPVSTYLE_BOLD);
    PSTextAddTextA(left, firstRowText ? firstRowText : "");
    KPVTEXT right = CellTextObject(rows[0], 0, 1, 0);
    CString label;
    FormatCString(label, "%s v.%s ", header->szProgram, header->szVerze);
    label += "© KALMERO software";
    PSTextAddTextA(right, label);

    PSTextAddTextA(CellTextObject(rows[1], 0, 0, 0), header->szRadek2Levy);
    if (printDate)
    {
        right = CellTextObject(rows[1], 0, 1, 0);
        PSTextOption67(right, 1);
        PSTextStyleOff(right, KPVSTYLE_BOLD);
        int language = g_nLanguage >= 0 && g_nLanguage <= 2 ? g_nLanguage : 0;
        PSTextAddTextA(right, g_printDateCaptions[language]);
        SYSTEMTIME when;
        if (date)
            when = *date;
        else
            GetLocalTime(&when);
        char dateText[81];
        if (!GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &when, nullptr, dateText, sizeof(dateText)))
            FormatBuffer(dateText, sizeof(dateText), "%d.%d.%d", when.wDay, when.wMonth, when.wYear);
        PSTextAddTextA(right, dateText);
    }

    PSTextAddTextA(CellTextObject(rows[2], 0, 0, 0), header->szRadek3Levy);
    right = CellTextObject(rows[2], 0, 1, 0);
    if (g_font.set)
        PDTextFormat(right, header->szRadek3Pravy);
    else
        PSTextAddTextA(right, header->szRadek3Pravy);
    PSDocSetHeaderSpacing(document, 4.0, 1);
}

void VytvorPaticku(KPVDOC document)
{
    KPVTABLEDESC description = {4, {1, 0, 0}};
    KPVTABLE table = PSDocCreateFooter(document, 7, KPVOBJ_TABLE, &description);
    PSTableSetFontA(table, "Arial", 238, 3.5, 0, 1);
    PSTableSetLines(table, 0, 0, 0, 3, 0, 31, g_hPDLineNone, 1);
    PSTableSetLines(table, 0, 0, 0, 3, 0, 4, g_hPDLineThick, 1);
    PSTableOption130(table, 1);
    PSTableSetCellAlignment(table, 0, 0, 0, KPVH_LEFT, KPVV_TOP, 0);
    PSTableSetCellAlignment(table, 0, 1, 0, KPVH_CENTER, KPVV_TOP, 0);
    PSTableSetCellAlignment(table, 0, 2, 0, KPVH_CENTER, KPVV_TOP, 0);
    PSTableSetCellAlignment(table, 0, 3, 0, KPVH_RIGHT, KPVV_TOP, 0);
    PSTableSetPadding(table, 0, 0, 0, 3, 0, 4, 0.5);

    NactiUdajeZpracovatele();
    const structUdajeZpracovatele& data = g_udaje;
    KPVTEXT cell = CellTextObject(table, 0, 0, 0);
    if (data.nIndex1 == 1)
        PSTextAddTextA(cell, data.szProjektant);
    else if (data.nIndex1 == 2)
        PSTextAddTextA(cell, data.szZpracovatel);
    cell = CellTextObject(table, 0, 1, 0);
    if (data.nIndex2 == 1)
        PSTextAddTextA(cell, data.szEmail);
    else if (data.nIndex2 == 2)
        PSTextAddTextA(cell, data.szWeb);
    cell = CellTextObject(table, 0, 2, 0);
    if (data.nIndex3 == 1 && data.szTelefon[0])
    {
        CString phone = "Tel.: ";
        phone += data.szTelefon;
        PSTextAddTextA(cell, phone);
    }
    cell = CellTextObject(table, 0, 3, 0);
    PSTextAddPageNumber(cell);
    PSTextAddTextA(cell, "\xA0/\xA0");
    PSTextAddPageCount(cell);
    PSDocSetFooterSpacing(document, 4.0, 1);
}

void VytvorHlavicku(KPVTEXT text, const structPDHlavicka* heading)
{
    KPVTABLEDESC description = {4, {6, 0, 0}};
    KPVTABLE table = PSTextAddObject(text, KPVOBJ_TABLE, &description);
    PSTableOption130(table, 1);
    PSTableOption128(table, 1);
    PSTableSetFontA(table, "Arial", 238, 3.5, 0, 1);
    PSTableSetColumnWidth(table, 0, 1, 0.0, 1, 0.0);
    PSTableSetColumnWidth(table, 1, 1, 40.0, 5, 0.0);
    PSTableSetColumnWidth(table, 2, 1, 0.0, 1, 0.0);
    PSTableSetColumnWidth(table, 3, 3, 0.0, 5, 0.0);
    PSTableSetPadding(table, 0, 0, 0, 3, 5, 12, 0.5);
    PSTableSetPadding(table, 0, 0, 0, 0, 5, 2, 2.0);
    PSTableSetPadding(table, 0, 2, 0, 2, 5, 3, 2.0);
    PSTableMergeCells(table, 0, 1, 0, 3, 0);
    PSTableMergeCells(table, 0, 1, 2, 3, 2);
    PSTableSetLines(table, 0, 0, 0, 3, 5, 31, g_hPDLineNone, 1);
    PSTableSetLines(table, 0, 0, 2, 3, 2, 4, g_hPDLineThin, 1);
    PSTableSetLines(table, 0, 0, 0, 3, 5, 12, g_hPDLineThick, 1);
    PSTableSetAlignment(table, 0, 0, 0, 3, 5, KPVH_LEFT, KPVV_MIDDLE, 0);

    PDCellText(table, 0, 0, 0, Caption(capStavba), FALSE);
    PDCellText(table, 0, 1, 0, heading->szStavba, FALSE);
    PDCellText(table, 0, 0, 1, Caption(capMisto), FALSE);
    PDCellText(table, 0, 1, 1, heading->szMisto, FALSE);
    PDCellText(table, 0, 2, 1, Caption(capZadavatel), FALSE);
    PDCellText(table, 0, 3, 1, heading->szZadavatel, FALSE);
    PDCellText(table, 0, 0, 2, Caption(capZpracovatel), FALSE);
    KPVTEXT processor = CellTextObject(table, 0, 1, 2);
    PSTextStyleOn(processor, KPVSTYLE_BOLD);
    PSTextAddTextA(processor, heading->szZpracovatel);
    PDCellText(table, 0, 0, 3, Caption(capZakazka), FALSE);
    PDCellText(table, 0, 1, 3, heading->szZakazka, FALSE);
    PDCellText(table, 0, 2, 3, "Archiv:", FALSE);
    PDCellText(table, 0, 3, 3, heading->szArchiv, FALSE);
    PDCellText(table, 0, 0, 4, Caption(capProjektant), FALSE);
    PDCellText(table, 0, 1, 4, heading->szProjektant, FALSE);
    PDCellText(table, 0, 2, 4, "Datum:", FALSE);
    PDCellText(table, 0, 3, 4, heading->szDatum, FALSE);
    PDCellText(table, 0, 0, 5, "E-mail:", FALSE);
    PDCellText(table, 0, 1, 5, heading->szEmail, FALSE);
    PDCellText(table, 0, 2, 5, Caption(capTelefon), FALSE);
    PDCellText(table, 0, 3, 5, heading->szTelefon, FALSE);
    PSTextSetSpacing(text, 0.0, 4.0, 1, 1);
}

namespace {

KPVTEXT ChapterHeadingCell(KPVTEXT text)
{
    KPVTABLEDESC description = {2, {1, 0, 0}};
    KPVTABLE table = PSTextAddObject(text, KPVOBJ_TABLE, &description);
    PSTableSetFontA(table, "Arial", 238, 4.0, 1, 1);
    PSTableSetLines(table, 0, 0, 0, 1, 0, 31, g_hPDLineNone, 1);
    return CellTextObject(table, 0, 0, 0);
}

} // namespace

void ObsahDokumentu(KPVTEXT text, const char* contentText)
{
    PSTextAddTextA(ChapterHeadingCell(text), contentText);
}

void ObsahDokumentu(KPVTEXT text, const char* format, ...)
{
    KPVTEXT cell = ChapterHeadingCell(text);
    va_list arguments;
    va_start(arguments, format);
    PDAddFormattedText(cell, format, arguments);
    va_end(arguments);
}

// ---- texts ----------------------------------------------------------------------------------

void PDLocaliseNumber(CString& number)
{
    std::string s = (const char*)number;
    if (!s.empty() && s[0] == '-' && s.find_first_not_of("0.,", 1) == std::string::npos) s.erase(0, 1);
    size_t point = s.find('.');
    if (point != std::string::npos)
        s[point] = g_cDecimal;
    else
        point = s.size();
    while (point >= 4 && s[point - 4] != '-')
    {
        s.insert(point - 3, 1, ' ');
        point -= 3;
    }
    number = s.c_str();
}

namespace {

// One number code: nothing for NaN and the no-value, else the localised digits.
BOOL FormatNumberCode(double value, int decimals, CString& out)
{
    out.Empty();
    if (std::isnan(value) || value == NoValue) return FALSE;
    char buffer[400];
    snprintf(buffer, sizeof(buffer), "%.*f", decimals, value);
    out = buffer;
    PDLocaliseNumber(out);
    return TRUE;
}

// Reads "%.<digits>f" or "%.f" starting at the '.'; gives the position after the 'f' or
// the offending position (negative: -(pos+1)).
int ParsePrecision(const char* format, int at, int& decimals)
{
    int i = at + 1;
    decimals = 0;
    if (format[i] == 'f') return i + 1;
    if (format[i] < '0' || format[i] > '9') return -(i + 1);
    while (format[i] >= '0' && format[i] <= '9')
    {
        decimals = decimals * 10 + (format[i] - '0');
        if (decimals > 300) decimals = 300;
        i++;
    }
    if (format[i] != 'f') return -(i + 1);
    return i + 1;
}

void SyntaxError(int position, const char* format)
{
    TRACE_ERROR("Chybná syntaxe (" << position << "): " << format);
}

} // namespace

void PDAddFormattedText(KPVTEXT text, const char* format, va_list arguments)
{
    if (!format) return;
    BOOL scriptOn = FALSE, symbolOn = FALSE, boldOn = FALSE, style4On = FALSE;
    auto closeAll = [&]() {
        if (scriptOn) PSTextBaseline(text);
        if (symbolOn) PSTextSetFontA(text, g_font.face, g_font.charset, g_font.size, g_font.style);
        if (boldOn) PSTextStyleOff(text, 1);
        if (style4On) PSTextStyleOff(text, 4);
        scriptOn = symbolOn = boldOn = style4On = FALSE;
    };
    int i = 0;
    while (format[i])
    {
        char c = format[i];
        if (c == '\t')
        {
            int n = 0;
            while (format[i] == '\t') n++, i++;
            PSTextTab(text, n * 10.0, 1);
        }
        else if (c == '\n')
        {
            PSTextNewLine(text);
            i++;
        }
        else if (c == '%')
        {
            char code = format[i + 1];
            CString piece;
            if (code == '%')
            {
                PSTextAddTextA(text, "%");
                i += 2;
            }
            else if (code == 'd')
            {
                FormatCString(piece, "%d", va_arg(arguments, int));
                PSTextAddTextA(text, piece);
                i += 2;
            }
            else if (code == 's')
            {
                PSTextAddTextA(text, va_arg(arguments, const char*));
                i += 2;
            }
            else if (code == 'f' || code == '.')
            {
                int decimals = 6, next = i + 2;
                if (code == '.')
                {
                    next = ParsePrecision(format, i + 1, decimals);
                    if (next < 0)
                    {
                        SyntaxError(-next - 1, format);
                        return;
                    }
                }
                if (FormatNumberCode(va_arg(arguments, double), decimals, piece)) PSTextAddTextA(text, piece);
                i = next;
            }
            else if (code == 'k' || code == 'o')
            {
                CContentList* list = va_arg(arguments, CContentList*);
                const char* title = va_arg(arguments, const char*);
                int level = va_arg(arguments, int);
                char number[100];
                number[0] = 0;
                PDAddChapter(list, text, title, level, number, sizeof(number));
                if (code == 'o')
                {
                    if (number[0])
                    {
                        piece = number;
                        piece += " ";
                    }
                    piece += title ? title : "";
                    PSTextAddTextA(text, piece);
                }
                i += 2;
            }
            else
            {
                SyntaxError(i + 1, format);
                return;
            }
        }
        else if (c == '@')
        {
            switch (format[i + 1])
            {
            case '@': PSTextAddTextA(text, "@"); break;
            case 'h':
                PSTextSuperscript(text);
                scriptOn = TRUE;
                break;
            case 'd':
                PSTextSubscript(text);
                scriptOn = TRUE;
                break;
            case 's':
                PSTextSetFontA(text, "Symbol", 1, g_font.size, g_font.style);
                symbolOn = TRUE;
                break;
            case 't':
                PSTextStyleOn(text, 1);
                boldOn = TRUE;
                break;
            case 'u':
                PSTextStyleOn(text, 4);
                style4On = TRUE;
                break;
            case 'n': closeAll(); break;
            default: SyntaxError(i + 1, format); return;
            }
            i += 2;
        }
        else
        {
            int start = i;
            while (format[i] && format[i] != '@' && format[i] != '\t' && format[i] != '\n' && format[i] != '%') i++;
            CString run(format + start, i - start);
            PSTextAddTextA(text, run);
        }
    }
    closeAll();
}

void PDTextFormat(KPVTEXT text, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    PDAddFormattedText(text, format, arguments);
    va_end(arguments);
}

void PDCellFormat(KPVTABLE table, int part, int column, int row, const char* format, ...)
{
    KPVTEXT cell = CellTextObject(table, part, column, row);
    va_list arguments;
    va_start(arguments, format);
    PDAddFormattedText(cell, format, arguments);
    va_end(arguments);
}

void PDFormatToString(CString& string, const char* format, va_list arguments)
{
    if (!format) return;
    for (int i = 0; format[i];)
    {
        if (format[i] != '%')
        {
            string += format[i++];
            continue;
        }
        char code = format[i + 1];
        CString piece;
        if (code == '%')
        {
            string += '%';
            i += 2;
        }
        else if (code == 'd')
        {
            FormatCString(piece, "%d", va_arg(arguments, int));
            string += piece;
            i += 2;
        }
        else if (code == 's')
        {
            const char* s = va_arg(arguments, const char*);
            if (s) string += s;
            i += 2;
        }
        else if (code == 'f' || code == '.')
        {
            int decimals = 6, next = i + 2;
            if (code == '.')
            {
                next = ParsePrecision(format, i + 1, decimals);
                if (next < 0)
                {
                    SyntaxError(-next - 1, format);
                    return;
                }
            }
            if (FormatNumberCode(va_arg(arguments, double), decimals, piece)) string += piece;
            i = next;
        }
        else
        {
            SyntaxError(i + 1, format);
            return;
        }
    }
}

void PDStringFormat(CString& string, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    PDFormatToString(string, format, arguments);
    va_end(arguments);
}

void PDAddMultilineText(KPVTEXT text, const char* string)
{
    if (!string || !*string) return;
    const char* start = string;
    for (const char* p = string; *p; p++)
    {
        if (*p != '\r') continue;
        CString line(start, static_cast<int>(p - start));
        PSTextAddTextA(text, line);
        PSTextNewLine(text);
        if (p[1] == '\n') p++;
        start = p + 1;
    }
    if (*start) PSTextAddTextA(text, start);
}

void PDSetTextFont(KPVTEXT text, const char* face, BYTE charset, double size, int style)
{
    StrCpyN(g_font.face, face ? face : "", sizeof(g_font.face));
    g_font.charset = charset;
    g_font.size = size;
    g_font.style = style;
    g_font.set = TRUE;
    PSTextSetFontA(text, g_font.face, charset, size, style);
}

void PDAddChapter(CContentList* list, KPVTEXT text, const char* title, int level, char* numberOut, int numberOutSize)
{
    CContentItem item;
    memset(&item, 0, sizeof(item));
    item.m_nAnchor = list->m_nNextId;
    item.m_pszTitle = title ? StrDup(title) : nullptr;
    // StrDup traces "Low memory." when the heap is exhausted; the entry then has no title.
    item.m_nLevel = level;

    // Index among the siblings: the nearest earlier entry on the same level, unless a
    // shallower one comes first.
    auto nearestIndex = [&](int onLevel) {
        for (int i = list->GetCount() - 1; i >= 0; i--)
        {
            const CContentItem& earlier = (*list)[i];
            if (earlier.m_nLevel == onLevel) return earlier.m_nIndex;
            if (earlier.m_nLevel < onLevel) return -1;
        }
        return -1;
    };
    item.m_nIndex = nearestIndex(level) + 1;

    if (list->m_bNumbered)
    {
        if (level > 25)
            TRACE_ERROR("Podporujeme maximalne 25 zanoreni kapitol (omezeni bufferu)!");
        else
        {
            CString number;
            for (int l = 0; l <= level; l++)
            {
                int found = l == level ? item.m_nIndex : nearestIndex(l);
                int index = found < 0 ? 0 : found;
                char part[16];
                FormatBuffer(part, sizeof(part), l ? ".%d" : "%d", index + 1);
                number += part;
            }
            StrCpyN(item.m_szNumber, number, sizeof(item.m_szNumber));
        }
    }
    if (numberOut && numberOutSize > 0) StrCpyN(numberOut, item.m_szNumber, numberOutSize);

    list->Add(item);
    PSTextAddAnchor(text, item.m_nAnchor);

    CString contents;
    if (list->m_bNumbered && item.m_szNumber[0])
    {
        contents = item.m_szNumber;
        contents += " ";
    }
    if (title) contents += title;
    char contentsText[1001];
    StrCpyN(contentsText, contents, sizeof(contentsText));
    int contentsLevel = level;
    PSAddItemToContentA(list->m_hDocument, &contentsLevel, contentsText, item.m_nAnchor, 1, 0, 0);
    list->m_nNextId++;
}
