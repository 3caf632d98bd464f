// Tests of the print engine KPV.dll, loaded by file name and bound by ordinal and
// by name exactly as the suite's programs bind it.
#include "kpv.h"
#include "windriver.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kNamed[43] = {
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

// The engine as a program sees it: every entry point through a pointer.
struct Engine {
    HMODULE mod = nullptr;
    FARPROC ord[250] = {};
#define KPV_ORD(name, n) decltype(&::name) name = nullptr;
#define KPV_NAME(name) decltype(&::name) name = nullptr;
#include "entries.inc"
#undef KPV_ORD
#undef KPV_NAME
    decltype(&::KPVVersion) KPVVersion = nullptr;

    bool load()
    {
        mod = LoadLibraryW(L"KPV.dll");
        if (!mod) return false;
        for (int i = 1; i <= 249; ++i) ord[i] = GetProcAddress(mod, MAKEINTRESOURCEA(i));
#define KPV_ORD(name, n) name = (decltype(name))ord[n];
#define KPV_NAME(name) name = (decltype(name))GetProcAddress(mod, #name);
#include "entries.inc"
#undef KPV_ORD
#undef KPV_NAME
        KPVVersion = (decltype(KPVVersion))GetProcAddress(mod, "KPVVersion");
        return true;
    }
};

Engine& E()
{
    static Engine e;
    if (!e.mod) e.load();
    return e;
}

std::string Utf8(const std::wstring& w)
{
    int n = WideCharToMultiByte(CP_UTF8, 0, w.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string s(n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.c_str(), -1, &s[0], n, nullptr, nullptr);
    s.resize(n - 1);
    return s;
}

std::wstring OutDir()
{
    std::string d = testkit::OutputDir();
    if (!d.empty() && d.back() != '\\') d += '\\';
    d += "kpv\\";
    CreateDirectoryA(d.c_str(), nullptr);
    return std::wstring(d.begin(), d.end());
}

std::string ReadFile(const std::wstring& path)
{
    std::ifstream f(path.c_str(), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Appends a text written with the style codes of the print-document layer
// ("@h" superscript, "@d" subscript, "@t" bold, "@u" underline, "@n" back to
// normal), turning them into the engine's calls as that layer does.
void AddStyled(KPVTEXT t, const std::wstring& s)
{
    Engine& e = E();
    std::wstring run;
    auto flush = [&] {
        if (!run.empty()) e.PSTextAddText(t, run.c_str());
        run.clear();
    };
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != L'@' || i + 1 >= s.size()) {
            run += s[i];
            continue;
        }
        wchar_t c = s[++i];
        if (c == L'@') { run += L'@'; continue; }
        flush();
        if (c == L'h') e.PSTextSuperscript(t);
        else if (c == L'd') e.PSTextSubscript(t);
        else if (c == L't') e.PSTextStyleOn(t, KPVSTYLE_BOLD);
        else if (c == L'u') e.PSTextStyleOn(t, KPVSTYLE_UNDERLINE);
        else if (c == L'n') {
            e.PSTextBaseline(t);
            e.PSTextStyleOff(t, KPVSTYLE_BOLD | KPVSTYLE_UNDERLINE);
        }
    }
    flush();
}

struct Lines {
    KPVLINE none, thin, thick;
};
Lines MakeLines()
{
    Engine& e = E();
    return {e.PSCreateNoLine(), e.PSCreateLine(0.1, RGB(0, 0, 0)), e.PSCreateLine(0.4, RGB(0, 0, 0))};
}

void CellText(KPVTABLE t, int part, int col, int row, const std::wstring& s)
{
    KPVTEXT c = E().PSTableCellAddObject(t, part, col, row, KPVOBJ_TEXT, nullptr);
    AddStyled(c, s);
}

// Page header and footer built the way the suite's print layer builds them.
void HeaderAndFooter(KPVDOC doc, const Lines& l)
{
    Engine& e = E();
    KPVTABLEDESC hd = {1, {3, 0, 0}};
    KPVTABLE h = e.PSDocCreateHeader(doc, 7, KPVOBJ_TABLE, &hd);
    e.PSTableOption130(h, 1);
    e.PSTableSetFont(h, L"Arial", 238, 3.5, 0, 1);
    e.PSTableSetLines(h, 0, 0, 0, 0, 2, 31, l.none, 1);
    e.PSTableSetLines(h, 0, 0, 0, 0, 2, 8, l.thick, 1);
    const wchar_t* left[3] = {L"Zorva", L"Bytový dům Kolín", L"Archiv: 2026/17"};
    const wchar_t* right[3] = {L"Zorva v.1.0.0 ", L"Datum tisku: 17.12.2026", L"Tepelné ztráty"};
    for (int r = 0; r < 3; ++r) {
        KPVTABLEDESC nd = {2, {1, 0, 0}};
        KPVTABLE n = e.PSTableCellAddObject(h, 0, 0, r, KPVOBJ_TABLE, &nd);
        e.PSTableOption130(n, 1);
        e.PSTableSetLines(n, 0, 0, 0, 1, 0, 31, l.none, 1);
        e.PSTableSetCellAlignment(n, 0, 0, 0, KPVH_LEFT, KPVV_BOTTOM, 0);
        e.PSTableSetCellAlignment(n, 0, 1, 0, KPVH_RIGHT, KPVV_BOTTOM, 0);
        KPVTEXT lt = e.PSTableCellAddObject(n, 0, 0, 0, KPVOBJ_TEXT, nullptr);
        if (r == 0) {
            e.PSTextSetFont(lt, L"Arial", 238, 4, 1);
            e.PSTextOption67(lt, 1);
            e.PSTextStyleOn(lt, KPVSTYLE_BOLD);
        }
        e.PSTextAddText(lt, left[r]);
        CellText(n, 0, 1, 0, right[r]);
    }
    e.PSDocSetHeaderSpacing(doc, 4, 1);

    KPVTABLEDESC fd = {4, {1, 0, 0}};
    KPVTABLE f = e.PSDocCreateFooter(doc, 7, KPVOBJ_TABLE, &fd);
    e.PSTableSetFont(f, L"Arial", 238, 3.5, 0, 1);
    e.PSTableSetLines(f, 0, 0, 0, 3, 0, 31, l.none, 1);
    e.PSTableSetLines(f, 0, 0, 0, 3, 0, 4, l.thick, 1);
    e.PSTableOption130(f, 1);
    e.PSTableSetCellAlignment(f, 0, 0, 0, KPVH_LEFT, KPVV_TOP, 0);
    e.PSTableSetCellAlignment(f, 0, 1, 0, KPVH_CENTER, KPVV_TOP, 0);
    e.PSTableSetCellAlignment(f, 0, 2, 0, KPVH_CENTER, KPVV_TOP, 0);
    e.PSTableSetCellAlignment(f, 0, 3, 0, KPVH_RIGHT, KPVV_TOP, 0);
    e.PSTableSetPadding(f, 0, 0, 0, 3, 0, 4, 0.5);
    CellText(f, 0, 0, 0, L"Ing. Jan Novák");
    CellText(f, 0, 1, 0, L"novak@@example.cz");
    CellText(f, 0, 2, 0, L"Tel.: 123 456 789");
    KPVTEXT pn = e.PSTableCellAddObject(f, 0, 3, 0, KPVOBJ_TEXT, nullptr);
    e.PSTextAddPageNumber(pn);
    e.PSTextAddText(pn, L"\u00A0/\u00A0");
    e.PSTextAddPageCount(pn);
    e.PSDocSetFooterSpacing(doc, 4, 1);
}

// A table like the report composer's: fixed widths, lines, heading rows that
// repeat on every page and a closing row.
KPVTABLE RoomTable(KPVTEXT body, const Lines& l, int rows, int tag)
{
    Engine& e = E();
    KPVTABLEDESC td = {4, {rows, 2, 1}};
    KPVTABLE t = e.PSTextAddObject(body, KPVOBJ_TABLE, &td);
    e.PSTableOption130(t, 1);
    e.PSTableSetFont(t, L"Arial", 238, 9, 1, 1);
    const double widths[4] = {20, 70, 35, 35};
    for (int c = 0; c < 4; ++c) e.PSTableSetColumnWidth(t, c, 0, widths[c], 1, 0);
    e.PSTableSetLines(t, 1, 0, 0, 3, 1, 31, l.thin, 1);
    e.PSTableSetLines(t, 0, 0, 0, 3, rows - 1, 31, l.thin, 1);
    e.PSTableSetLines(t, 2, 0, 0, 3, 0, 31, l.thick, 1);
    e.PSTableSetPadding(t, 0, 0, 0, 3, rows - 1, 3, 1.0);
    e.PSTableMergeCells(t, 1, 2, 0, 3, 0);
    e.PSTableMergeCells(t, 1, 0, 0, 0, 1);
    e.PSTableMergeCells(t, 1, 1, 0, 1, 1);
    CellText(t, 1, 0, 0, L"Označení");
    CellText(t, 1, 1, 0, L"Místnost");
    CellText(t, 1, 2, 0, L"Tepelná ztráta");
    CellText(t, 1, 2, 1, L"Q [W]");
    CellText(t, 1, 3, 1, L"A [m@h2@n]");
    e.PSTableSetAlignment(t, 1, 0, 0, 3, 1, KPVH_CENTER, KPVV_MIDDLE, 0);
    e.PSTableSetAlignment(t, 0, 2, 0, 3, rows - 1, KPVH_RIGHT, KPVV_BOTTOM, 1);
    wchar_t buf[80];
    for (int r = 0; r < rows; ++r) {
        swprintf(buf, 80, L"T%dR%03d", tag, r + 1);
        CellText(t, 0, 0, r, buf);
        swprintf(buf, 80, L"Obývací pokoj č. %d", r + 1);
        CellText(t, 0, 1, r, buf);
        swprintf(buf, 80, L"%d", 1000 + r);
        CellText(t, 0, 2, r, buf);
        swprintf(buf, 80, L"%d,5", 10 + r % 40);
        CellText(t, 0, 3, r, buf);
    }
    e.PSTableMergeCells(t, 2, 0, 0, 1, 0);
    CellText(t, 2, 0, 0, L"Celkem");
    CellText(t, 2, 2, 0, L"ΣQ");
    return t;
}

KPVDOC ReportDocument(const Lines& l, int rows, bool picture)
{
    Engine& e = E();
    KPVDOC doc = e.PSCreateDocument();
    e.PSDocOption187(doc, 1);
    e.PSDocOption30(doc, 1);
    e.PSDocOption241(doc, 1);
    e.PSSetNumbersFormat(doc, 0, 2, L',', L' ', L' ', 0, 0, 0);
    e.PSDocSetBackground(doc, 7, KPVOBJ_NONE, nullptr);
    KPVPAGELAYOUT pl = {};
    pl.dLeft = 25, pl.dTop = 15, pl.dRight = 10, pl.dBottom = 15, pl.nMask = 124;
    e.PSDocSetPageLayout(doc, &pl);
    KPVTEXT body = e.PSDocGetBody(doc, 1, 0);
    e.PSTextSetFont(body, L"Arial", 238, 10, 1);
    HeaderAndFooter(doc, l);

    // chapter heading: a borderless table with the anchor and the title
    KPVTABLEDESC cd = {2, {1, 0, 0}};
    KPVTABLE ch = e.PSTextAddObject(body, KPVOBJ_TABLE, &cd);
    e.PSTableOption130(ch, 1);
    e.PSTableSetFont(ch, L"Arial", 238, 14, 1, 1);
    KPVTEXT ct = e.PSTableCellAddObject(ch, 0, 0, 0, KPVOBJ_TEXT, nullptr);
    e.PSTextAddAnchor(ct, 0);
    int level = 0;
    std::wstring title = L"1 Výpočet tepelných ztrát";
    e.PSAddItemToContent(doc, &level, title.c_str(), 0, 1, 0, 0);
    e.PSTextStyleOn(ct, KPVSTYLE_BOLD);
    e.PSTextAddText(ct, title.c_str());
    e.PSTextSetSpacing(body, 0, 4, 1, 1);

    AddStyled(body, L"Podlahová plocha je 25 m@h2@n, objem 62,5 m@h3@n a součinitel U@dw@n = 0,35 W/(m@h2@nK); "
                      L"přehled řádků následuje v tabulce. Dlouhý odstavec se zalomí do více řádků, aby bylo "
                      L"vidět, že sazba měří text a láme ho mezi slovy. @tTučně@n a @upodtrženě@n.");
    e.PSTextNewLine(body);
    // "@s" of the print layer: the Symbol font for one letter, then the text font again
    e.PSTextAddText(body, L"Rozdíl teplot ");
    e.PSTextSetFont(body, L"Symbol", 1, 10, 1);
    e.PSTextAddText(body, L"D");
    e.PSTextSetFont(body, L"Arial", 238, 10, 1);
    e.PSTextAddText(body, L"t = 20 K");
    e.PSTextNewLine(body);
    e.PSTextAddText(body, L"Tab:");
    e.PSTextTab(body, 30, 1);
    e.PSTextAddText(body, L"30 mm");
    e.PSTextNewLine(body);
    if (picture) {
        // a drawing: the engine keeps its own copy, the caller's handle goes at once
        RECT frame = {0, 0, 4000, 2000}; // 0.01 mm
        HDC mdc = CreateEnhMetaFileW(nullptr, nullptr, &frame, nullptr);
        HPEN pen = CreatePen(PS_SOLID, 2, RGB(200, 0, 0));
        SelectObject(mdc, pen);
        Rectangle(mdc, 10, 10, 150, 75);
        Ellipse(mdc, 30, 20, 130, 65);
        HENHMETAFILE emf = CloseEnhMetaFile(mdc);
        DeleteObject(pen);
        KPVPICTUREDESC pd = {};
        pd.one1 = pd.one2 = 1;
        KPVPICTURE pic = e.PSTextAddObject(body, KPVOBJ_PICTURE, &pd);
        EXPECT_EQ(e.PSPictureSetMetafile(pic, emf, 0, 2, 40, 20, nullptr), 1);
        DeleteEnhMetaFile(emf);
        e.PSTextNewLine(body);
    }
    RoomTable(body, l, rows, 1);
    e.PSTextNewLine(body);
    e.PSTextAddText(body, L"Konec zprávy – žluťoučký kůň úpěl ďábelské ódy.");
    e.PSTextNewLine(body);
    return doc;
}

// ---- binding ------------------------------------------------------------------------------
TEST(KpvBinding, EveryOrdinalAndNameIsExported)
{
    Engine& e = E();
    ASSERT_NE(e.mod, nullptr) << "KPV.dll not found beside the test";
    for (int i = 1; i <= 249; ++i) EXPECT_NE(e.ord[i], nullptr) << "ordinal " << i;
    for (const char* n : kNamed) EXPECT_NE(GetProcAddress(e.mod, n), nullptr) << n;
}

TEST(KpvBinding, VersionIs20Revision267)
{
    Engine& e = E();
    ASSERT_NE(e.ord[1], nullptr);
    DWORD v = ((DWORD(__cdecl*)())e.ord[1])();
    EXPECT_EQ(v >> 16, 2u);
    EXPECT_EQ((v & 0xFFFF) >> 1, 0u);
    ASSERT_NE(e.KPVVersion, nullptr);
    short major = -1, minor = -1, build = -1, revision = -1, flags = -1;
    e.KPVVersion(&major, &minor, &build, &revision, &flags);
    EXPECT_EQ(major, 2);
    EXPECT_EQ(minor, 0);
    EXPECT_EQ(revision, 267);
}

TEST(KpvBinding, UnusedOrdinalsFailCleanlyEvenWithArguments)
{
    Engine& e = E();
    // ordinal 2 is one nothing calls; extra arguments must not upset the stack
    int r = ((int(__cdecl*)(int, int, int))e.ord[2])(1, 2, 3);
    EXPECT_EQ(r, 0);
}

// Ordinals that a library calls but whose meaning no caller has fixed say so to the error
// callbacks instead of answering like the stub without a word.
std::vector<int> g_notOffered;
int __cdecl OnNotOffered(int code, KPVERRORINFO*)
{
    g_notOffered.push_back(code);
    return 0;
}
TEST(KpvBinding, CalledOrdinalsOfNoFixedMeaningReportThemselves)
{
    Engine& e = E();
    ASSERT_EQ(e.PSSetGlobalErrorCallback(OnNotOffered), 1);
    g_notOffered.clear();
    int r = ((int(__cdecl*)(int, int, int))e.ord[71])(1, 2, 3);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g_notOffered, std::vector<int>{KPVERR_NOT_AVAILABLE});
    g_notOffered.clear();
    EXPECT_EQ(((int(__cdecl*)(int))e.ord[2])(1), 0); // the stub stays silent
    EXPECT_TRUE(g_notOffered.empty());
    e.PSSetGlobalErrorCallback(nullptr);
}

// ---- handles ------------------------------------------------------------------------------
TEST(KpvHandles, BadHandlesGiveTheFailureValue)
{
    Engine& e = E();
    KPVDOC bad = (KPVDOC)(uintptr_t)0x12345678;
    KPVOBJ badObj = (KPVOBJ)(uintptr_t)0xDEAD0000;
    EXPECT_EQ(e.PSDocGetBody(bad, 1, 0), nullptr);
    EXPECT_EQ(e.PSDocGetBody(nullptr, 1, 0), nullptr);
    EXPECT_EQ(e.PSTextAddText(badObj, L"x"), 0);
    EXPECT_EQ(e.PSTextNewLine(badObj), 0);
    EXPECT_EQ(e.PSTableSetLines(badObj, 0, 0, 0, 0, 0, 31, nullptr, 1), 0);
    EXPECT_EQ(e.PSTableCellAddObject(badObj, 0, 0, 0, 1, nullptr), nullptr);
    EXPECT_EQ(e.PSDestroyDocument(bad), 0);
    EXPECT_EQ(e.PSWritePDF(bad, L"x.pdf", nullptr), 0);
    EXPECT_EQ(e.PSDestroyLine((KPVLINE)badObj), 0);

    // a handle of one kind is no handle of another kind
    KPVDOC doc = e.PSCreateDocument();
    ASSERT_NE(doc, nullptr);
    KPVTEXT body = e.PSDocGetBody(doc, 1, 0);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(e.PSTableSetPadding((KPVTABLE)body, 0, 0, 0, 0, 0, 1, 1.0), 0);
    EXPECT_EQ(e.PSDocGetBody((KPVDOC)body, 1, 0), nullptr);
    KPVTABLEDESC td = {2, {2, 0, 0}};
    KPVTABLE t = e.PSTextAddObject(body, KPVOBJ_TABLE, &td);
    ASSERT_NE(t, nullptr);
    // cells and ranges outside the table
    EXPECT_EQ(e.PSTableCellAddObject(t, 0, 2, 0, KPVOBJ_TEXT, nullptr), nullptr);
    EXPECT_EQ(e.PSTableCellAddObject(t, 1, 0, 0, KPVOBJ_TEXT, nullptr), nullptr);
    EXPECT_EQ(e.PSTableMergeCells(t, 0, 0, 0, 2, 1), 0);
    EXPECT_EQ(e.PSTableSetAlignment(t, 0, 1, 0, 0, 0, 1, 1, 0), 0);
    KPVTABLEDESC wrong = {0, {1, 0, 0}};
    EXPECT_EQ(e.PSTextAddObject(body, KPVOBJ_TABLE, &wrong), nullptr);
    EXPECT_EQ(e.PSTextAddObject(body, KPVOBJ_TABLE, nullptr), nullptr);
    // a cell's nested table replaced by a new one: the old handles stay harmless
    KPVTABLEDESC nd = {1, {1, 0, 0}};
    KPVTABLE n1 = e.PSTableCellAddObject(t, 0, 0, 0, KPVOBJ_TABLE, &nd);
    KPVTEXT old = e.PSTableCellAddObject(n1, 0, 0, 0, KPVOBJ_TEXT, nullptr);
    KPVTABLE n2 = e.PSTableCellAddObject(t, 0, 0, 0, KPVOBJ_TABLE, &nd);
    ASSERT_NE(n2, nullptr);
    EXPECT_NE(n2, n1);
    EXPECT_EQ(e.PSTextAddText(old, L"x"), 1);
    EXPECT_EQ(e.PSPreviewGetPageCount(doc), 1);
    // after the document is gone, its objects are gone too
    EXPECT_EQ(e.PSDestroyDocument(doc), 1);
    EXPECT_EQ(e.PSTextAddText(body, L"x"), 0);
    EXPECT_EQ(e.PSTableMergeCells(t, 0, 0, 0, 1, 0), 0);
    EXPECT_EQ(e.PSDestroyDocument(doc), 0);
}

// Every operation that takes a handle first, called with one the engine never
// gave and zeros for everything else, answers its failure value.
TEST(KpvHandles, EveryOperationRefusesAnUnknownHandle)
{
    Engine& e = E();
    typedef intptr_t(__cdecl * AnyCall)(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t,
                                         intptr_t, intptr_t, intptr_t, intptr_t, intptr_t);
    // these take no handle first: version, error class, creators, clean-up
    const int noHandle[] = {1, 4, 5, 147, 148, 242};
    for (int i = 2; i <= 249; ++i) {
        if (std::find(std::begin(noHandle), std::end(noHandle), i) != std::end(noHandle)) continue;
        AnyCall f = (AnyCall)e.ord[i];
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f(0x7777, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0) << "ordinal " << i;
    }
    const char* const noHandleNames[] = {"KPVCallWithCallStack2", "PSSetGlobalErrorCallback", "KPVSetErrorCallback",
                                         "PSGetErrorText"};
    for (const char* n : kNamed) {
        if (std::find_if(std::begin(noHandleNames), std::end(noHandleNames),
                         [&](const char* x) { return strcmp(x, n) == 0; }) != std::end(noHandleNames))
            continue;
        AnyCall f = (AnyCall)GetProcAddress(e.mod, n);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f(0x7777, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0) << n;
    }
}

TEST(KpvHandles, TablesBeyondAnyReportAreRefused)
{
    Engine& e = E();
    KPVDOC doc = e.PSCreateDocument();
    KPVTEXT body = e.PSDocGetBody(doc, 1, 0);
    KPVTABLEDESC huge = {1000, {1000000, 0, 0}};
    EXPECT_EQ(e.PSTextAddObject(body, KPVOBJ_TABLE, &huge), nullptr);
    KPVTABLEDESC negative = {2, {-1, 0, 0}};
    EXPECT_EQ(e.PSTextAddObject(body, KPVOBJ_TABLE, &negative), nullptr);
    EXPECT_EQ(e.PSPreviewGetPageCount(doc), 1);
    e.PSDestroyDocument(doc);
}

// ---- layout, error 49 and notifications -----------------------------------------------------
std::vector<int> g_events, g_errors, g_docErrors;
bool g_tooWide = false;
int __cdecl OnError(int code, KPVERRORINFO* info)
{
    g_errors.push_back(code);
    EXPECT_EQ(info->nCode, code);
    EXPECT_NE(info->pszText, nullptr);
    int cls = E().PSGetErrorSeverity(code);
    if (code == KPVERR_TABLE_TOO_WIDE && cls != 2) g_tooWide = true;
    return cls;
}
int __cdecl OnDocError(int, int code, KPVERRORINFO*, int user)
{
    g_docErrors.push_back(code * 1000 + user);
    return 0;
}
int __cdecl OnFormat(int, int event, int value, int)
{
    g_events.push_back(event * 1000 + value);
    return (event == KPVFMT_PAGE_COMPLETED && g_tooWide) ? 0 : 1;
}

TEST(KpvLayout, TableWiderThanThePageReportsError49AndStopsAfterItsPage)
{
    Engine& e = E();
    Lines l = MakeLines();
    KPVDOC doc = e.PSCreateDocument();
    g_events.clear(), g_errors.clear(), g_docErrors.clear(), g_tooWide = false;
    e.PSSetErrorCallback(doc, OnError);
    e.KPVDocSetErrorCallback(doc, OnDocError, 7);
    KPVTEXT body = e.PSDocGetBody(doc, 1, 0);
    KPVTABLEDESC td = {3, {200, 0, 0}};
    KPVTABLE t = e.PSTextAddObject(body, KPVOBJ_TABLE, &td);
    for (int c = 0; c < 3; ++c) e.PSTableSetColumnWidth(t, c, 0, 90, 1, 0); // 270 mm on A4
    e.PSTableSetLines(t, 0, 0, 0, 2, 199, 31, l.thin, 1);
    for (int r = 0; r < 200; ++r) CellText(t, 0, 0, r, L"x");
    EXPECT_EQ(e.PSDocFormat(doc, OnFormat, 0), 0);
    EXPECT_TRUE(g_tooWide);
    EXPECT_NE(e.PSGetErrorSeverity(KPVERR_TABLE_TOO_WIDE), 2);
    EXPECT_NE(std::wstring(e.PSGetErrorText(KPVERR_TABLE_TOO_WIDE, nullptr)), L"");
    EXPECT_EQ(g_docErrors, std::vector<int>{49007});
    // started, then page 1 completed (stopped there), then cancelled
    EXPECT_EQ(g_events, (std::vector<int>{1000, 2001, 5000}));

    // the same table at 60 mm columns fits: no error, every page reported, finished
    g_events.clear(), g_errors.clear(), g_tooWide = false;
    for (int c = 0; c < 3; ++c) e.PSTableSetColumnWidth(t, c, 0, 60, 1, 0);
    EXPECT_EQ(e.PSDocFormat(doc, OnFormat, 0), 1);
    EXPECT_TRUE(g_errors.empty());
    int pages = e.PSPreviewGetPageCount(doc);
    EXPECT_GT(pages, 1);
    ASSERT_GE(g_events.size(), 4u);
    EXPECT_EQ(g_events.front(), 1000);
    EXPECT_EQ(g_events.back(), 6000 + pages);
    EXPECT_EQ(std::count_if(g_events.begin(), g_events.end(), [](int v) { return v / 1000 == 2; }), pages);
    e.PSDestroyDocument(doc);

    // a header table too wide is laid out on every page but told once
    doc = e.PSCreateDocument();
    e.PSSetErrorCallback(doc, OnError);
    KPVTABLEDESC hd = {1, {1, 0, 0}};
    KPVTABLE h = e.PSDocCreateHeader(doc, 7, KPVOBJ_TABLE, &hd);
    e.PSTableSetColumnWidth(h, 0, 0, 400, 1, 0);
    body = e.PSDocGetBody(doc, 1, 0);
    for (int i = 0; i < 3; ++i) {
        e.PSTextAddText(body, L"strana");
        e.PSTextNewPage(body);
    }
    g_errors.clear(), g_tooWide = false;
    EXPECT_EQ(e.PSDocFormat(doc, nullptr, 0), 1);
    EXPECT_EQ(e.PSPreviewGetPageCount(doc), 4);
    EXPECT_EQ(g_errors, std::vector<int>{KPVERR_TABLE_TOO_WIDE});
    e.PSDestroyDocument(doc);
    for (KPVLINE x : {l.none, l.thin, l.thick}) EXPECT_EQ(e.PSDestroyLine(x), 1);
}

TEST(KpvLayout, PageBreaksAnchorsAndContextItems)
{
    Engine& e = E();
    KPVDOC doc = e.PSCreateDocument();
    KPVTEXT body = e.PSDocGetBody(doc, 1, 0);
    e.PSTextAddText(body, L"first");
    e.PSTextNewPage(body);
    e.PSTextAddAnchor(body, 5);
    e.PSTextAddText(body, L"second");
    EXPECT_EQ(e.PSPreviewGetPageCount(doc), 2);
    KPVANCHORPOS pos = {};
    ASSERT_EQ(e.PSDocGetAnchorPosition(doc, 5, &pos), 1);
    EXPECT_EQ(pos.nPage, 2);
    EXPECT_EQ(e.PSDocGetAnchorPosition(doc, 6, &pos), 0);
    int n = 0, size = 4;
    ASSERT_EQ(e.PSGetContext(doc, KPVDCI_PAGE_COUNT, &n, &size), 1);
    EXPECT_EQ(n, 2);
    short orient = 0;
    size = 2;
    ASSERT_EQ(e.PSGetContext(doc, KPVDCI_PRINTER_PAGE_ORIENTATION, &orient, &size), 1);
    EXPECT_EQ(orient, DMORIENT_PORTRAIT);
    // texts: the size is in bytes with the terminator; a null buffer asks for the size only
    KPVPRINTERREC pr = {L"Tiskárna č. 1", DMPAPER_A4, DMORIENT_LANDSCAPE, 0, 0};
    ASSERT_EQ(e.PSSetActivePrinter(doc, &pr), 1);
    size = 0;
    ASSERT_EQ(e.PSGetContext(doc, KPVDCI_PRINTER, nullptr, &size), 1);
    EXPECT_EQ(size, (int)(wcslen(pr.pszPrinter) + 1) * 2);
    wchar_t name[64] = {};
    size = 8;
    EXPECT_EQ(e.PSGetContext(doc, KPVDCI_PRINTER, name, &size), 0); // too small
    size = sizeof(name);
    ASSERT_EQ(e.PSGetContext(doc, KPVDCI_PRINTER, name, &size), 1);
    EXPECT_STREQ(name, L"Tiskárna č. 1");
    size = 2;
    ASSERT_EQ(e.PSGetContext(doc, KPVDCI_PRINTER_PAGE_ORIENTATION, &orient, &size), 1);
    EXPECT_EQ(orient, DMORIENT_LANDSCAPE);
    EXPECT_EQ(e.PSGetContext(doc, 999, &n, &size), 0);
    KPVPAPER paper = {};
    paper.dWidth = 297, paper.dHeight = 210, paper.nResolution = 300;
    EXPECT_EQ(e.PSDocSetPaper(doc, &paper), 1);
    paper.dWidth = -1;
    EXPECT_EQ(e.PSDocSetPaper(doc, &paper), 0);
    e.PSDestroyDocument(doc);
}

// Column widths as the RTF writer takes them from the layout (\cellx, twips).
std::vector<int> CellEdges(const std::string& rtf, size_t from)
{
    std::vector<int> x;
    size_t row = rtf.find("\\trowd", from);
    size_t end = rtf.find("\\cell ", row);
    for (size_t p = rtf.find("\\cellx", row); p < end; p = rtf.find("\\cellx", p + 1))
        x.push_back(atoi(rtf.c_str() + p + 6));
    return x;
}
int Twips(double mm) { return (int)(mm * 1440 / 25.4 + 0.5); }

TEST(KpvLayout, ColumnWidthRules)
{
    Engine& e = E();
    KPVDOC doc = e.PSCreateDocument();
    KPVPAGELAYOUT pl = {};
    pl.dLeft = 25, pl.dTop = 15, pl.dRight = 10, pl.dBottom = 15, pl.nMask = 124;
    e.PSDocSetPageLayout(doc, &pl); // 175 mm of text width
    KPVTEXT body = e.PSDocGetBody(doc, 1, 0);
    // the heading block's rules: content, content but 40 mm at least, content, the rest
    KPVTABLEDESC d = {4, {1, 0, 0}};
    KPVTABLE t = e.PSTextAddObject(body, KPVOBJ_TABLE, &d);
    e.PSTableSetFont(t, L"Arial", 238, 3.5, 0, 1);
    e.PSTableSetColumnWidth(t, 0, 1, 0, 1, 0);
    e.PSTableSetColumnWidth(t, 1, 1, 40, 5, 0);
    e.PSTableSetColumnWidth(t, 2, 1, 0, 1, 0);
    e.PSTableSetColumnWidth(t, 3, 3, 0, 5, 0);
    e.PSTableSetPadding(t, 0, 0, 0, 0, 0, 2, 2.0);
    CellText(t, 0, 0, 0, L"Zpracovatel:");
    CellText(t, 0, 1, 0, L"Kolín");
    CellText(t, 0, 2, 0, L"Zadavatel:");
    CellText(t, 0, 3, 0, L"Město Kolín");
    // fixed widths; and a table without rules that takes the whole width
    KPVTABLEDESC d2 = {2, {1, 0, 0}};
    KPVTABLE fixed = e.PSTextAddObject(body, KPVOBJ_TABLE, &d2);
    e.PSTableSetColumnWidth(fixed, 0, 0, 30, 1, 0);
    e.PSTableSetColumnWidth(fixed, 1, 0, 50, 1, 0);
    e.PSTextAddObject(body, KPVOBJ_TABLE, &d2);
    // a word wider than its cell is cut, not lost
    KPVTABLEDESC d1 = {1, {1, 0, 0}};
    KPVTABLE narrow = e.PSTextAddObject(body, KPVOBJ_TABLE, &d1);
    e.PSTableSetColumnWidth(narrow, 0, 0, 10, 1, 0);
    CellText(narrow, 0, 0, 0, L"Dlouhéslovobezmezerkteréseneveše");
    std::wstring file = OutDir() + L"widths.rtf";
    ASSERT_EQ(e.PSWriteRTF(doc, file.c_str(), nullptr), 1);
    std::wstring tfile = OutDir() + L"widths.txt";
    ASSERT_EQ(e.PSWriteText(doc, tfile.c_str(), 1250, 0), 1);
    e.PSDestroyDocument(doc);
    std::string rtf = ReadFile(file);
    std::vector<int> a = CellEdges(rtf, 0);
    ASSERT_EQ(a.size(), 4u);
    EXPECT_GT(a[0], Twips(2 + 5));   // caption plus its 2 mm on the right
    EXPECT_LT(a[0], Twips(2 + 20));
    EXPECT_GE(a[1] - a[0], Twips(40) - 1);
    EXPECT_LT(a[2] - a[1], Twips(20));
    EXPECT_NEAR(a[3], Twips(175), 2);
    std::vector<int> b = CellEdges(rtf, rtf.find("\\row", rtf.find("Kol")));
    EXPECT_EQ(b, (std::vector<int>{Twips(30), Twips(80)}));
    std::vector<int> c = CellEdges(rtf, rtf.find("\\row", rtf.find("\\cellx", rtf.find("\\row", rtf.find("Kol")) + 5)));
    ASSERT_EQ(c.size(), 2u);
    EXPECT_NEAR(c[1], Twips(175), 2);
    EXPECT_NEAR(c[0], Twips(87.5), 2);
    EXPECT_NE(ReadFile(tfile).find("Dlouhéslovobezmezerkteréseneveše"), std::string::npos);
}

// ---- the operations every report calls ---------------------------------------------------------
// A document that uses the operations of the suite's reports (kpvcalls.inc) that write into
// a document. Each of its three chapters starts so low on a page that its heading would stand
// alone at the foot of it: a spacer fills the page up to a little more than the heading's
// height. With keep false the heading marks (161/162, 67 and 62) are left out.
struct CallsDoc {
    KPVDOC doc = nullptr;
    Lines lines{};
};

// Where the flow ends now: the page and the distance of its end from the top of the page.
KPVANCHORPOS FlowEnd(KPVDOC doc, KPVTEXT body, int anchor)
{
    Engine& e = E();
    e.PSTextAddAnchor(body, anchor);
    KPVANCHORPOS pos = {};
    EXPECT_EQ(e.PSDocGetAnchorPosition(doc, anchor, &pos), 1);
    return pos;
}

// One chapter's table: heading rows, body rows with names, reals and integers, a closing row.
void FillChapterTable(KPVTABLE t, const Lines& l, wchar_t tag, int rows, int firstRowAnchor)
{
    Engine& e = E();
    EXPECT_EQ(e.PSTableOption130(t, 1), 1);
    EXPECT_EQ(e.PSTableSetFont(t, L"Arial", 238, 10, 1, 1), 1);
    const double widths[3] = {40, 45, 45};
    for (int c = 0; c < 3; ++c) EXPECT_EQ(e.PSTableSetColumnWidth(t, c, 0, widths[c], 1, 0), 1);
    EXPECT_EQ(e.PSTableSetLines(t, 1, 0, 0, 2, 0, 31, l.thin, 1), 1);
    EXPECT_EQ(e.PSTableSetLines(t, 0, 0, 0, 2, rows - 1, 15, l.thick, 1), 1);
    EXPECT_EQ(e.PSTableSetLines(t, 0, 0, 0, 2, rows - 1, 16, l.none, 1), 1);
    EXPECT_EQ(e.PSTableSetAlignment(t, 0, 1, 0, 2, rows - 1, KPVH_RIGHT, KPVV_BOTTOM, 1), 1);
    EXPECT_EQ(e.PSTableSetCellAlignment(t, 1, 0, 0, KPVH_CENTER, KPVV_MIDDLE, 0), 1);
    EXPECT_EQ(e.PSTableSetPadding(t, 0, 0, 0, 2, rows - 1, 3, 1.0), 1);
    EXPECT_EQ(e.PSTableSetTextCell(t, 1, 0, 0, L"Označení"), 1);
    EXPECT_EQ(e.PSTableSetTextCell(t, 1, 1, 0, L"Výkon [W]"), 1);
    EXPECT_EQ(e.PSTableSetTextCell(t, 1, 2, 0, L"Počet"), 1);
    EXPECT_EQ(e.PSTableSetCellFont(t, 1, 0, 0, L"Arial", 238, 10, 1), 1);
    for (int r = 0; r < rows; ++r) {
        KPVTEXT c = e.PSTableCellAddObject(t, 0, 0, r, KPVOBJ_TEXT, nullptr);
        if (r == 0) e.PSTextAddAnchor(c, firstRowAnchor);
        wchar_t name[32];
        swprintf(name, 32, L"%lc-R%02d", tag, r + 1);
        e.PSTextAddText(c, name);
        EXPECT_EQ(e.PSTableSetRealCell(t, 0, 1, r, 1234.5 + 1000.0 * r, 2), 1);
        EXPECT_EQ(e.PSTableSetIntCell(t, 0, 2, r, 1234567 * (r + 1), -1), 1);
        EXPECT_EQ(e.PSTableSetCellItem(t, 0, 0, r, 1, 500 + r), 1);
    }
    EXPECT_EQ(e.PSTableRowPair129(t, 0, 1), 1);
    EXPECT_EQ(e.PSTableSetCellOption(t, 0, 2, 0, 4, 0, 0.5), 1);
    EXPECT_EQ(e.PSTableMergeCells(t, 2, 0, 0, 1, 0), 1);
    EXPECT_EQ(e.PSTableSetTextCell(t, 2, 0, 0, L"Celkem"), 1);
    EXPECT_EQ(e.PSTableSetRealCell(t, 2, 2, 0, -0.001, 2), 1); // no minus before a zero
    EXPECT_EQ(e.PSTableSetPartOption(t, 2, 1), 1);
}

CallsDoc BuildCallsDocument(bool keep)
{
    Engine& e = E();
    CallsDoc cd;
    cd.lines = MakeLines();
    const Lines& l = cd.lines;
    KPVDOC doc = e.PSCreateDocument();
    cd.doc = doc;
    e.PSDocOption187(doc, 1);
    e.PSDocOption30(doc, 1);
    e.PSDocOption241(doc, 1);
    EXPECT_EQ(e.PSSetNumbersFormat(doc, 0, 2, L',', L' ', L' ', 0, 0, 0), 1);
    e.PSDocSetBackground(doc, 7, KPVOBJ_NONE, nullptr);
    KPVPAPER paper = {};
    paper.dWidth = 210, paper.dHeight = 297, paper.nResolution = 300;
    EXPECT_EQ(e.PSDocSetPaper(doc, &paper), 1);
    KPVPAGELAYOUT pl = {};
    pl.dLeft = 25, pl.dTop = 20, pl.dRight = 10, pl.dBottom = 20, pl.nMask = 124;
    EXPECT_EQ(e.PSDocSetPageLayout(doc, &pl), 1);
    EXPECT_EQ(e.PSDocSetReverseOrder(doc, 0), 1);
    static int appearanceValue = 42;
    EXPECT_EQ(e.PSDocSetPageAppearance(doc, &appearanceValue), 1);
    KPVTEXT body = e.PSDocGetBody(doc, 1, 0);
    EXPECT_EQ(e.PSTextSetFont(body, L"Arial", 238, 10, 1), 1);

    // an introduction with styles, a drawing and a tab
    e.PSTextStyleOn(body, KPVSTYLE_BOLD | KPVSTYLE_UNDERLINE);
    e.PSTextAddText(body, L"Přehled výkonů");
    e.PSTextStyleOff(body, KPVSTYLE_BOLD | KPVSTYLE_UNDERLINE);
    e.PSTextNewLine(body);
    e.PSTextStyleOn(body, KPVSTYLE_ITALIC | KPVSTYLE_UNDERLINE);
    e.PSTextAddText(body, L"Plocha 25 m");
    e.PSTextSuperscript(body);
    e.PSTextAddText(body, L"2");
    e.PSTextBaseline(body);
    e.PSTextAddText(body, L", U");
    e.PSTextSubscript(body);
    e.PSTextAddText(body, L"w");
    e.PSTextBaseline(body);
    e.PSTextStyleOff(body, KPVSTYLE_ITALIC | KPVSTYLE_UNDERLINE);
    e.PSTextTab(body, 60, 1);
    e.PSTextAddText(body, L"strana ");
    e.PSTextAddPageNumber(body);
    e.PSTextAddText(body, L" z ");
    e.PSTextAddPageCount(body);
    e.PSTextNewLine(body);
    RECT frame = {0, 0, 3000, 1000};
    HDC mdc = CreateEnhMetaFileW(nullptr, nullptr, &frame, nullptr);
    Rectangle(mdc, 5, 5, 100, 30);
    HENHMETAFILE emf = CloseEnhMetaFile(mdc);
    KPVPICTUREDESC pd = {};
    pd.one1 = pd.one2 = 1;
    KPVPICTURE pic = e.PSTextAddObject(body, KPVOBJ_PICTURE, &pd);
    const int placement[3] = {3, 1, 1};
    EXPECT_EQ(e.PSPictureSetMetafile(pic, emf, 0, 0, 30, 10, placement), 1);
    DeleteEnhMetaFile(emf);
    e.PSTextNewLine(body);

    const double bottom = 297 - 20, line = 10 * 25.4 / 72 * 1.2;
    struct Chapter {
        wchar_t tag;
        const wchar_t* title;
        const wchar_t* second; // a second heading line
    } chapters[3] = {{L'A', L"Kapitola A – tabulka v textu", nullptr},
                     {L'B', L"Kapitola B – samostatná tabulka", nullptr},
                     {L'C', L"Kapitola C – nadpis o dvou řádcích", L"(druhý řádek nadpisu)"}};
    for (int k = 0; k < 3; ++k) {
        const Chapter& ch = chapters[k];
        int headLines = ch.second ? 2 : 1;
        // fill the page so that the heading still fits at its foot, its table's first rows not
        KPVANCHORPOS end = FlowEnd(doc, body, 100 + k);
        double gap = bottom - end.dY - headLines * line - 1.0;
        if (gap > 0) {
            EXPECT_EQ(e.PSTextSetSpacing(body, 0, gap, 1, 1), 1);
        }
        int level = 0;
        e.PSAddItemToContent(doc, &level, ch.title, 10 + k, 1, 0, 0);
        if (keep) {
            if (k == 0) {
                EXPECT_EQ(e.PSTextMark161(body), 1);
            }
            if (k == 1) {
                EXPECT_EQ(e.PSTextOption67(body, 1), 1);
            }
            if (k == 2) {
                EXPECT_EQ(e.PSTextSetParagraphOption(body, 1), 1);
            }
        }
        e.PSTextAddAnchor(body, 10 + k);
        e.PSTextStyleOn(body, KPVSTYLE_BOLD);
        e.PSTextAddText(body, ch.title);
        e.PSTextStyleOff(body, KPVSTYLE_BOLD);
        e.PSTextNewLine(body);
        if (ch.second) {
            e.PSTextAddText(body, ch.second);
            e.PSTextNewLine(body);
        }
        if (keep && k == 0) {
            EXPECT_EQ(e.PSTextMark162(body), 1);
        }
        if (keep && k == 2) {
            EXPECT_EQ(e.PSTextSetParagraphOption(body, 2), 1);
        }
        KPVTABLEDESC td = {3, {4, 1, 1}};
        if (k == 1) {
            // made on its own, filled, then handed to the text
            KPVTABLE t = e.PSCreateTable(2, &td);
            EXPECT_NE(t, nullptr);
            FillChapterTable(t, l, ch.tag, 4, 20 + k);
            EXPECT_EQ(e.PSTextAppendTable(body, t), 1);
            EXPECT_EQ(e.PSReleaseTable(t), 1);
        } else {
            KPVTABLE t = e.PSTextAddObject(body, KPVOBJ_TABLE, &td);
            FillChapterTable(t, l, ch.tag, 4, 20 + k);
            if (k == 2) {
                EXPECT_EQ(e.PSTableOption128(t, 1), 1);
                EXPECT_EQ(e.PSTableSetRowHeight(t, 0, 3, 0, 12.0, 1, 0, 0), 1);
            }
        }
    }
    e.PSTextNewPage(body);
    e.PSTextAddText(body, L"Konec přehledu.");
    e.PSTextNewLine(body);
    return cd;
}

int AnchorPage(KPVDOC doc, int anchor)
{
    KPVANCHORPOS pos = {};
    EXPECT_EQ(E().PSDocGetAnchorPosition(doc, anchor, &pos), 1) << "anchor " << anchor;
    return pos.nPage;
}

TEST(KpvCalls, HeadingsStayWithTheirTablesAndNumbersTakeTheDocumentsFormat)
{
    Engine& e = E();
    // without the marks each heading stands alone at the foot of its page
    CallsDoc loose = BuildCallsDocument(false);
    ASSERT_EQ(e.PSDocFormat(loose.doc, nullptr, 0), 1);
    for (int k = 0; k < 3; ++k) EXPECT_LT(AnchorPage(loose.doc, 10 + k), AnchorPage(loose.doc, 20 + k)) << k;
    e.PSDestroyDocument(loose.doc);
    for (KPVLINE x : {loose.lines.none, loose.lines.thin, loose.lines.thick}) e.PSDestroyLine(x);

    CallsDoc cd = BuildCallsDocument(true);
    KPVDOC doc = cd.doc;
    ASSERT_EQ(e.PSDocFormat(doc, nullptr, 0), 1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(AnchorPage(doc, 10 + k), AnchorPage(doc, 20 + k)) << "chapter " << k;
        EXPECT_GT(AnchorPage(doc, 10 + k), AnchorPage(doc, 100 + k)) << "chapter " << k; // moved on
    }
    EXPECT_EQ(e.PSPreviewUpdate(doc), 1); // laid out again, as after a change of the page settings
    std::wstring dir = OutDir();
    ASSERT_EQ(e.PSWritePDF(doc, (dir + L"calls.pdf").c_str(), nullptr), 1);
    ASSERT_EQ(e.PSWriteRTF(doc, (dir + L"calls.rtf").c_str(), nullptr), 1);
    ASSERT_EQ(e.PSWriteText(doc, (dir + L"calls.txt").c_str(), 1250, 0), 1);
    std::string txt = ReadFile(dir + L"calls.txt");
    EXPECT_NE(txt.find("A-R01\t1 234,50\t1 234 567"), std::string::npos);
    EXPECT_NE(txt.find("B-R04\t4 234,50\t4 938 268"), std::string::npos);
    EXPECT_NE(txt.find("Celkem\t0,00"), std::string::npos); // over two columns
    std::string rtf = ReadFile(dir + L"calls.rtf");
    EXPECT_NE(rtf.find("\\keepn"), std::string::npos);
    EXPECT_NE(rtf.find("\\trrh" + std::to_string((int)std::lround(12.0 / 25.4 * 1440))), std::string::npos);
    EXPECT_NE(rtf.find("1 234,50"), std::string::npos);
    e.PSDestroyDocument(doc);
    for (KPVLINE x : {cd.lines.none, cd.lines.thin, cd.lines.thick}) e.PSDestroyLine(x);
}

// Numbers in the format the document was given: decimal character, a group character before
// every three integer digits, rounding to the decimals asked, no minus before a zero.
TEST(KpvCalls, NumericCells)
{
    Engine& e = E();
    KPVDOC doc = e.PSCreateDocument();
    e.PSSetNumbersFormat(doc, 0, 2, L',', L' ', L' ', 0, 0, 0);
    KPVTABLEDESC td = {1, {9, 0, 0}};
    KPVTABLE t = e.PSTextAddObject(e.PSDocGetBody(doc, 1, 0), KPVOBJ_TABLE, &td);
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {{1234.5, 2, "1 234,50"}, {999.995, 2, "1 000,00"}, {-0.004, 2, "0,00"}, {-1234567.891, 1, "-1 234 567,9"},
                 {12.0, 0, "12"}, {0.125, 3, "0,125"}};
    int row = 0;
    for (const Case& c : cases) EXPECT_EQ(e.PSTableSetRealCell(t, 0, 0, row++, c.value, c.decimals), 1) << c.text;
    EXPECT_EQ(e.PSTableSetIntCell(t, 0, 0, row++, -1000, -1), 1);
    EXPECT_EQ(e.PSTableSetIntCell(t, 0, 0, row++, 999, -1), 1);
    std::wstring file = OutDir() + L"numbers.txt";
    ASSERT_EQ(e.PSWriteText(doc, file.c_str(), 1250, 0), 1);
    std::string txt = ReadFile(file);
    for (const Case& c : cases) EXPECT_NE(txt.find(std::string(c.text) + "\r\n"), std::string::npos) << c.text;
    EXPECT_NE(txt.find("-1 000\r\n999\r\n"), std::string::npos) << txt;
    // a number overwritten by a text stays that text when the format changes
    e.PSTableSetTextCell(t, 0, 0, 0, L"text");
    e.PSSetNumbersFormat(doc, 0, 2, L'.', L',', L' ', 0, 0, 0);
    ASSERT_EQ(e.PSWriteText(doc, file.c_str(), 1250, 0), 1);
    txt = ReadFile(file);
    EXPECT_EQ(txt.compare(0, 6, "text\r\n"), 0) << txt;
    EXPECT_NE(txt.find("-1,234,567.9\r\n"), std::string::npos) << txt;
    e.PSDestroyDocument(doc);

    // numbers of a range aligned on the decimal character (checked in the PDF by check_outputs.sh)
    doc = e.PSCreateDocument();
    e.PSSetNumbersFormat(doc, 0, 2, L',', L' ', L' ', 0, 0, 0);
    KPVTABLEDESC dd = {2, {4, 0, 0}};
    t = e.PSTextAddObject(e.PSDocGetBody(doc, 1, 0), KPVOBJ_TABLE, &dd);
    e.PSTableSetColumnWidth(t, 0, 0, 30, 1, 0);
    e.PSTableSetColumnWidth(t, 1, 0, 40, 1, 0);
    const wchar_t* names[4] = {L"D1", L"D2", L"D3", L"D4"};
    for (int r = 0; r < 4; ++r) e.PSTableSetTextCell(t, 0, 0, r, names[r]);
    EXPECT_EQ(e.PSTableSetAlignment(t, 0, 1, 0, 1, 3, KPVH_RIGHT, KPVV_BOTTOM, 1), 1);
    e.PSTableSetRealCell(t, 0, 1, 0, 12.5, 1);
    e.PSTableSetRealCell(t, 0, 1, 1, 12.25, 2);
    e.PSTableSetRealCell(t, 0, 1, 2, 12.125, 3);
    e.PSTableSetIntCell(t, 0, 1, 3, 12, -1);
    ASSERT_EQ(e.PSWritePDF(doc, (OutDir() + L"decimals.pdf").c_str(), nullptr), 1);
    e.PSDestroyDocument(doc);
}

// Every new operation gives its failure value for an unknown handle, a part, row or column
// outside the table, and a size or value it cannot use; nothing of it changes the table.
TEST(KpvCalls, BadHandlesRangesAndSizesFail)
{
    Engine& e = E();
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    KPVOBJ bad = (KPVOBJ)(uintptr_t)0xDEAD0000;
    EXPECT_EQ(e.PSTableSetIntCell(bad, 0, 0, 0, 1, -1), 0);
    EXPECT_EQ(e.PSTableSetRealCell(bad, 0, 0, 0, 1.0, 2), 0);
    EXPECT_EQ(e.PSTableSetPartOption(bad, 0, 1), 0);
    EXPECT_EQ(e.PSTableSetCellOption(bad, 0, 0, 0, 4, 0, 1.0), 0);
    EXPECT_EQ(e.PSTableSetRowHeight(bad, 0, 0, 0, 5.0, 1, 0, 0), 0);
    EXPECT_EQ(e.PSTableSetCellItem(bad, 0, 0, 0, 1, 7), 0);
    EXPECT_EQ(e.PSTextSetParagraphOption(bad, 1), 0);
    EXPECT_EQ(e.PSTextAppendTable(bad, bad), 0);
    EXPECT_EQ(e.PSReleaseTable(bad), 0);
    EXPECT_EQ(e.PSDocSetPageAppearance((KPVDOC)bad, nullptr), 0);
    KPVTABLEDESC td = {2, {2, 1, 1}};
    EXPECT_EQ(e.PSCreateTable(1, &td), nullptr);
    EXPECT_EQ(e.PSCreateTable(2, nullptr), nullptr);
    KPVTABLEDESC wrong = {2, {-1, 0, 0}};
    EXPECT_EQ(e.PSCreateTable(2, &wrong), nullptr);

    KPVDOC doc = e.PSCreateDocument();
    KPVTEXT body = e.PSDocGetBody(doc, 1, 0);
    KPVTABLE t = e.PSTextAddObject(body, KPVOBJ_TABLE, &td);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(e.PSTableSetIntCell(t, 0, 2, 0, 1, -1), 0);   // column
    EXPECT_EQ(e.PSTableSetIntCell(t, 0, 0, 2, 1, -1), 0);   // row
    EXPECT_EQ(e.PSTableSetIntCell(t, 3, 0, 0, 1, -1), 0);   // part
    EXPECT_EQ(e.PSTableSetIntCell(t, 0, 0, 0, 1, -2), 0);   // width
    EXPECT_EQ(e.PSTableSetRealCell(t, 0, 0, 0, nan, 2), 0);
    EXPECT_EQ(e.PSTableSetRealCell(t, 0, 0, 0, inf, 2), 0);
    EXPECT_EQ(e.PSTableSetRealCell(t, 0, 0, 0, -1.501e38, 2), 0); // the suite's no-value
    EXPECT_EQ(e.PSTableSetRealCell(t, 0, 0, 0, 1.0, 16), 0);
    EXPECT_EQ(e.PSTableSetRealCell(t, 0, 0, 0, 1.0, -1), 0);
    EXPECT_EQ(e.PSTableSetRowHeight(t, 0, 2, 0, 5.0, 1, 0, 0), 0);
    EXPECT_EQ(e.PSTableSetRowHeight(t, 1, 1, 0, 5.0, 1, 0, 0), 0);
    EXPECT_EQ(e.PSTableSetRowHeight(t, 0, 0, 0, -1.0, 1, 0, 0), 0);
    EXPECT_EQ(e.PSTableSetRowHeight(t, 0, 0, 0, nan, 1, 0, 0), 0);
    EXPECT_EQ(e.PSTableSetRowHeight(t, 0, 0, 0, 1000.0, 1, 0, 0), 0);
    EXPECT_EQ(e.PSTableSetCellOption(t, 0, 0, 0, 16, 0, 1.0), 0); // no side
    EXPECT_EQ(e.PSTableSetCellOption(t, 0, 0, 0, 4, 0, -1.0), 0);
    EXPECT_EQ(e.PSTableSetCellOption(t, 0, 0, 2, 4, 0, 1.0), 0);
    EXPECT_EQ(e.PSTableSetPartOption(t, 3, 1), 0);
    EXPECT_EQ(e.PSTableSetPartOption(t, 1, 3), 0);
    EXPECT_EQ(e.PSTableSetPartOption(t, 0, 2), 0);
    EXPECT_EQ(e.PSTableOption130(t, 2), 0);
    EXPECT_EQ(e.PSTableSetCellItem(t, 0, 2, 0, 1, 7), 0);
    EXPECT_EQ(e.PSTextSetParagraphOption(body, 3), 0);
    // the item link is kept with its cell
    EXPECT_EQ(e.PSTableSetCellItem(t, 0, 1, 1, 1, 77), 1);
    int kind = 0, item = 0;
    ASSERT_EQ(e.KPVTableGetCellItem(t, 0, 1, 1, &kind, &item), 1);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(item, 77);
    EXPECT_EQ(e.KPVTableGetCellItem(t, 0, 0, 0, &kind, &item), 0);
    // a table of a text is no free-standing one
    EXPECT_EQ(e.PSTextAppendTable(body, t), 0);
    EXPECT_EQ(e.PSReleaseTable(t), 0);
    e.PSTableSetRealCell(t, 0, 0, 0, 5.0, 1);
    std::wstring file = OutDir() + L"bad.txt";
    ASSERT_EQ(e.PSWriteText(doc, file.c_str(), 1250, 0), 1);
    EXPECT_EQ(ReadFile(file).find("inf"), std::string::npos);
    e.PSDestroyDocument(doc);
}

// A free-standing table goes to the text that takes it; released before that, it is gone with
// its cells; its handle once released, and a second append, fail.
TEST(KpvCalls, FreeStandingTables)
{
    Engine& e = E();
    KPVDOC doc = e.PSCreateDocument();
    KPVTEXT body = e.PSDocGetBody(doc, 1, 0);
    KPVTABLEDESC td = {1, {1, 0, 0}};
    KPVTABLE gone = e.PSCreateTable(2, &td);
    ASSERT_NE(gone, nullptr);
    KPVTEXT goneCell = e.PSTableCellAddObject(gone, 0, 0, 0, KPVOBJ_TEXT, nullptr);
    ASSERT_NE(goneCell, nullptr);
    EXPECT_EQ(e.PSReleaseTable(gone), 1);
    EXPECT_EQ(e.PSTextAddText(goneCell, L"x"), 0);
    EXPECT_EQ(e.PSTextAppendTable(body, gone), 0);
    EXPECT_EQ(e.PSReleaseTable(gone), 0);

    KPVTABLE t = e.PSCreateTable(2, &td);
    KPVTABLE inner = e.PSCreateTable(2, &td);
    KPVTEXT cell = e.PSTableCellAddObject(t, 0, 0, 0, KPVOBJ_TEXT, nullptr);
    EXPECT_EQ(e.PSTextAppendTable(cell, inner), 0); // not into a text outside any document
    EXPECT_EQ(e.PSTextAppendTable(cell, t), 0);     // nor into itself
    e.PSTextAddText(cell, L"samostatná");
    EXPECT_EQ(e.PSTextAppendTable(body, t), 1);
    EXPECT_EQ(e.PSTextAppendTable(body, t), 0);
    EXPECT_EQ(e.PSTextAddText(cell, L" tabulka"), 1); // the cell lives on in the document
    EXPECT_EQ(e.PSReleaseTable(t), 1);
    EXPECT_EQ(e.PSTableSetTextCell(t, 0, 0, 0, L"x"), 0);
    EXPECT_EQ(e.PSReleaseTable(inner), 1);
    std::wstring file = OutDir() + L"loose.txt";
    ASSERT_EQ(e.PSWriteText(doc, file.c_str(), 1250, 0), 1);
    EXPECT_NE(ReadFile(file).find("samostatn\xe1 tabulka"), std::string::npos);
    e.PSDestroyDocument(doc);
    EXPECT_EQ(e.PSTextAddText(cell, L"x"), 0); // gone with its document
}

// White lines on white paper are no lines: they vanish from the page and from the RTF.
TEST(KpvCalls, WhiteLinesVanish)
{
    Engine& e = E();
    KPVDOC doc = e.PSCreateDocument();
    KPVTABLEDESC td = {1, {1, 0, 0}};
    KPVTABLE t = e.PSTextAddObject(e.PSDocGetBody(doc, 1, 0), KPVOBJ_TABLE, &td);
    e.PSTableSetTextCell(t, 0, 0, 0, L"bunka");
    KPVLINE white = e.PSCreateLine(0.5, RGB(255, 255, 255)), black = e.PSCreateLine(0.5, RGB(0, 0, 0));
    std::wstring file = OutDir() + L"white.rtf";
    ASSERT_EQ(e.PSTableSetLines(t, 0, 0, 0, 0, 0, 15, white, 1), 1);
    ASSERT_EQ(e.PSWriteRTF(doc, file.c_str(), nullptr), 1);
    EXPECT_EQ(ReadFile(file).find("\\clbrdr"), std::string::npos);
    ASSERT_EQ(e.PSTableSetLines(t, 0, 0, 0, 0, 0, 4, black, 1), 1);
    ASSERT_EQ(e.PSWriteRTF(doc, file.c_str(), nullptr), 1);
    std::string rtf = ReadFile(file);
    EXPECT_NE(rtf.find("\\clbrdrt"), std::string::npos);
    EXPECT_EQ(rtf.find("\\clbrdrb"), std::string::npos);
    e.PSDestroyDocument(doc);
    e.PSDestroyLine(white);
    e.PSDestroyLine(black);
}

// Row heights, heading rows shown once, natural width against the full line, whole tables.
TEST(KpvCalls, RowHeightsPartOptionsAndLayoutModes)
{
    Engine& e = E();
    KPVDOC doc = e.PSCreateDocument();
    KPVPAGELAYOUT pl = {};
    pl.dLeft = 20, pl.dTop = 20, pl.dRight = 10, pl.dBottom = 20, pl.nMask = 124;
    e.PSDocSetPageLayout(doc, &pl); // 180 mm of line
    KPVTEXT body = e.PSDocGetBody(doc, 1, 0);
    KPVTABLEDESC td = {2, {3, 1, 0}};
    KPVTABLE t = e.PSTextAddObject(body, KPVOBJ_TABLE, &td);
    e.PSTableSetTextCell(t, 1, 0, 0, L"Hlava");
    for (int r = 0; r < 3; ++r) {
        KPVTEXT c = e.PSTableCellAddObject(t, 0, 0, r, KPVOBJ_TEXT, nullptr);
        e.PSTextAddAnchor(c, r + 1);
        e.PSTextAddText(c, L"řádek");
    }
    ASSERT_EQ(e.PSTableSetRowHeight(t, 0, 0, 0, 30.0, 1, 0, 0), 1);
    KPVANCHORPOS a = {}, b = {};
    ASSERT_EQ(e.PSDocGetAnchorPosition(doc, 1, &a), 1);
    ASSERT_EQ(e.PSDocGetAnchorPosition(doc, 2, &b), 1);
    EXPECT_NEAR(b.dY - a.dY, 30.0, 0.01);
    // natural width (mode 0) against the full line (mode 1), seen in the RTF's cell edges
    std::wstring file = OutDir() + L"modes.rtf";
    ASSERT_EQ(e.PSTableOption130(t, 0), 1);
    ASSERT_EQ(e.PSWriteRTF(doc, file.c_str(), nullptr), 1);
    std::vector<int> natural = CellEdges(ReadFile(file), 0);
    ASSERT_EQ(e.PSTableOption130(t, 1), 1);
    ASSERT_EQ(e.PSWriteRTF(doc, file.c_str(), nullptr), 1);
    std::vector<int> full = CellEdges(ReadFile(file), 0);
    ASSERT_EQ(full.size(), 2u);
    ASSERT_EQ(natural.size(), 2u);
    EXPECT_NEAR(full[1], (int)std::lround(180 / 25.4 * 1440), 2);
    EXPECT_LT(natural[1], full[1] / 2);
    // heading rows shown once: a page break inside the table does not repeat them
    ASSERT_EQ(e.PSTableSetRowHeight(t, 0, 1, 0, 230.0, 1, 0, 0), 1);
    ASSERT_EQ(e.PSTableSetPartOption(t, 1, 2), 1);
    ASSERT_EQ(e.PSDocFormat(doc, nullptr, 0), 1);
    EXPECT_EQ(e.PSPreviewGetPageCount(doc), 2);
    EXPECT_EQ(e.PSWriteRTF(doc, file.c_str(), nullptr), 1);
    EXPECT_EQ(ReadFile(file).find("\\trhdr"), std::string::npos);
    // a table kept whole goes to the next page rather than break
    KPVTABLEDESC sd = {1, {2, 0, 0}};
    e.PSTextNewPage(body);
    e.PSTextSetSpacing(body, 0, 200, 1, 1);
    KPVTABLE s = e.PSTextAddObject(body, KPVOBJ_TABLE, &sd);
    for (int r = 0; r < 2; ++r) {
        KPVTEXT c = e.PSTableCellAddObject(s, 0, 0, r, KPVOBJ_TEXT, nullptr);
        e.PSTextAddAnchor(c, 10 + r);
        e.PSTextAddText(c, L"celek");
    }
    e.PSTableSetRowHeight(s, 0, 0, 0, 40.0, 1, 0, 0);
    e.PSTableSetRowHeight(s, 0, 1, 0, 40.0, 1, 0, 0);
    ASSERT_EQ(e.PSDocGetAnchorPosition(doc, 10, &a), 1);
    ASSERT_EQ(e.PSDocGetAnchorPosition(doc, 11, &b), 1);
    EXPECT_LT(a.nPage, b.nPage); // the first row fits below the spacer, the second not
    ASSERT_EQ(e.PSTableOption128(s, 1), 1);
    ASSERT_EQ(e.PSDocGetAnchorPosition(doc, 10, &a), 1);
    ASSERT_EQ(e.PSDocGetAnchorPosition(doc, 11, &b), 1);
    EXPECT_EQ(a.nPage, b.nPage);
    e.PSDestroyDocument(doc);
}

// ---- outputs ----------------------------------------------------------------------------------
TEST(KpvOutput, ReportWithHeaderFooterChapterAndLongTable)
{
    Engine& e = E();
    std::wstring dir = OutDir();
    std::wstring journal = dir + L"journal.txt";
    DeleteFileW(journal.c_str());
    SetEnvironmentVariableW(L"KPV_JOURNAL", journal.c_str());
    Lines l = MakeLines();
    KPVDOC doc = ReportDocument(l, 300, true);
    ASSERT_NE(doc, nullptr);
    int pages = e.PSPreviewGetPageCount(doc);
    EXPECT_GE(pages, 5);
    EXPECT_LE(pages, 12);
    KPVANCHORPOS pos = {};
    ASSERT_EQ(e.PSDocGetAnchorPosition(doc, 0, &pos), 1);
    EXPECT_EQ(pos.nPage, 1);

    KPVPDFOPTIONS po = {};
    po.pszTitle = L"Tepelné ztráty";
    ASSERT_EQ(e.PSWritePDF(doc, (dir + L"report.pdf").c_str(), &po), 1);
    ASSERT_EQ(e.PSWriteRTF(doc, (dir + L"report.rtf").c_str(), nullptr), 1);
    ASSERT_EQ(e.PSWriteText(doc, (dir + L"report.txt").c_str(), 1250, 0), 1);
    ASSERT_EQ(e.PSWriteText(doc, (dir + L"report-utf16.txt").c_str(), 1200, 1), 1);
    EXPECT_EQ(e.PSWriteText(doc, (dir + L"bad.txt").c_str(), 4242, 0), 0);
    // the whole document as RTF on the clipboard; without a preview there is no selection
    ASSERT_EQ(e.PSWriteRTFToClipboard(doc, nullptr, 0), 1);
    EXPECT_EQ(e.PSWriteRTFToClipboard(doc, nullptr, 1), 0);
    std::string clip;
    if (OpenClipboard(nullptr)) {
        HANDLE h = GetClipboardData(RegisterClipboardFormatW(L"Rich Text Format"));
        if (h) {
            clip = (const char*)GlobalLock(h);
            GlobalUnlock(h);
        }
        CloseClipboard();
    }
    EXPECT_EQ(clip.compare(0, 23, "{\\rtf1\\ansi\\ansicpg1250"), 0);
    EXPECT_NE(clip.find("T1R300"), std::string::npos);
    EXPECT_EQ(e.PSWritePDF(doc, L"Q:\\no\\such\\folder\\x.pdf", nullptr), 0);
    e.PSDestroyDocument(doc);
    SetEnvironmentVariableW(L"KPV_JOURNAL", nullptr);

    std::string pdf = ReadFile(dir + L"report.pdf");
    EXPECT_EQ(pdf.compare(0, 5, "%PDF-"), 0);
    std::string rtf = ReadFile(dir + L"report.rtf");
    EXPECT_EQ(rtf.compare(0, 30, "{\\rtf1\\ansi\\ansicpg1250\\deff0\\"), 0);
    EXPECT_NE(rtf.find("\\trhdr"), std::string::npos);
    EXPECT_NE(rtf.find("NUMPAGES"), std::string::npos);
    EXPECT_NE(rtf.find("\\pict\\emfblip"), std::string::npos);
    EXPECT_NE(rtf.find("25 m}{\\f0\\fs20\\super 2}"), std::string::npos); // "m@h2"
    EXPECT_NE(rtf.find("U}{\\f0\\fs20\\sub w}"), std::string::npos);      // "U@dw"
    EXPECT_NE(rtf.find("{\\f0\\fs20\\b Tu\\'e8n\\'ec}"), std::string::npos);
    EXPECT_NE(rtf.find("{\\f0\\fs20\\ul podtr\\'9een\\'ec}"), std::string::npos);
    EXPECT_NE(rtf.find("\\'f8"), std::string::npos); // ř in code page 1250
    std::string txt = ReadFile(dir + L"report.txt");
    EXPECT_NE(txt.find("T1R001\tObývací pokoj č. 1\t1000\t10,5"), std::string::npos);
    EXPECT_NE(txt.find("T1R300\tObývací pokoj č. 300\t1299\t29,5"), std::string::npos);
    EXPECT_NE(txt.find("Výpočet tepelných ztrát"), std::string::npos);
    std::string u16 = ReadFile(dir + L"report-utf16.txt");
    ASSERT_GE(u16.size(), 4u);
    EXPECT_EQ(u16.compare(0, 2, "\xFF\xFE"), 0);
    std::wstring w((const wchar_t*)(u16.data() + 2), (u16.size() - 2) / 2);
    EXPECT_NE(w.find(L"Výpočet tepelných ztrát"), std::wstring::npos);
    std::string j = ReadFile(journal);
    EXPECT_NE(j.find("PSCreateDocument() -> 0x0000"), std::string::npos);
    EXPECT_NE(j.find("PSTextAddText(0x"), std::string::npos);
    EXPECT_NE(j.find(Utf8(L"\"1 Výpočet tepelných ztrát\"")), std::string::npos); // journal texts are UTF-8
    for (KPVLINE x : {l.none, l.thin, l.thick}) e.PSDestroyLine(x);
}

// A report of 50 tables on about 100 pages, written as PDF; the time goes to the log.
TEST(KpvBenchmark, FiftyTablesHundredPagesToPdf)
{
    Engine& e = E();
    Lines l = MakeLines();
    auto t0 = std::chrono::steady_clock::now();
    KPVDOC doc = ReportDocument(l, 10, false);
    KPVTEXT body = e.PSDocGetBody(doc, 1, 0);
    for (int i = 2; i <= 50; ++i) {
        wchar_t buf[64];
        swprintf(buf, 64, L"Tabulka %d", i);
        e.PSTextAddText(body, buf);
        e.PSTextNewLine(body);
        RoomTable(body, l, 115, i);
    }
    auto t1 = std::chrono::steady_clock::now();
    int pages = e.PSPreviewGetPageCount(doc);
    auto t2 = std::chrono::steady_clock::now();
    ASSERT_EQ(e.PSWritePDF(doc, (OutDir() + L"benchmark.pdf").c_str(), nullptr), 1);
    auto t3 = std::chrono::steady_clock::now();
    e.PSDestroyDocument(doc);
    auto ms = [](auto a, auto b) { return (long)std::chrono::duration_cast<std::chrono::milliseconds>(b - a).count(); };
    printf("benchmark: 50 tables, %d pages: build %ld ms, layout %ld ms, PDF %ld ms, total %ld ms\n", pages,
           ms(t0, t1), ms(t1, t2), ms(t2, t3), ms(t0, t3));
    EXPECT_GE(pages, 100);
    for (KPVLINE x : {l.none, l.thin, l.thick}) e.PSDestroyLine(x);
}


// ---- preview in a window ------------------------------------------------------------------
// The host a program gives: a frame with a plain page view that offers every message to
// the engine first, as the preview window does.
KPVDOC g_viewDoc = nullptr;

LRESULT CALLBACK ViewProc(HWND w, UINT msg, WPARAM wp, LPARAM lp)
{
    if (g_viewDoc && E().PSPreviewWindowProc(g_viewDoc, msg, wp, lp)) return 0;
    return DefWindowProcW(w, msg, wp, lp);
}

struct Host {
    HWND frame = nullptr, view = nullptr;
    Host(KPVDOC doc, int width = 1000, int height = 760)
    {
        static bool registered = false;
        if (!registered) {
            WNDCLASSW wc = {};
            wc.lpfnWndProc = ViewProc;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.lpszClassName = L"KpvTestPageView";
            wc.hbrBackground = (HBRUSH)(COLOR_SCROLLBAR + 1);
            RegisterClassW(&wc);
            wc.lpfnWndProc = DefWindowProcW;
            wc.lpszClassName = L"KpvTestFrame";
            wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
            RegisterClassW(&wc);
            registered = true;
        }
        g_viewDoc = doc;
        frame = CreateWindowExW(0, L"KpvTestFrame", L"Náhled KPV", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, width,
                                height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        RECT rc;
        GetClientRect(frame, &rc);
        view = CreateWindowExW(WS_EX_CLIENTEDGE, L"KpvTestPageView", L"",
                               WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP, 0, 0, rc.right,
                               rc.bottom, frame, nullptr, GetModuleHandleW(nullptr), nullptr);
        Engine& e = E();
        EXPECT_EQ(e.PSPreviewSetColors(doc, 0xB0B0B0, 0xFFFFFF, 4, 0x989898, 0, 0xFFFFFF), 1);
        EXPECT_EQ(e.PSPreviewAttach(doc, view, 1, 1, 3), 1);
        e.PSPreviewOption12(doc, 1);
        e.PSPreviewOption13(doc, 1);
    }
    ~Host()
    {
        DestroyWindow(frame);
        g_viewDoc = nullptr;
    }
};

double Zoom(KPVDOC doc)
{
    double z = 0;
    int size = 8;
    EXPECT_EQ(E().PSGetContext(doc, KPVDCI_ZOOM_RATIO, &z, &size), 1);
    return z;
}
int IntItem(KPVDOC doc, int item)
{
    int v = -1, size = 4;
    EXPECT_EQ(E().PSGetContext(doc, item, &v, &size), 1);
    return v;
}
KPVPAGEGEOMETRY Geometry(KPVDOC doc)
{
    KPVPAGEGEOMETRY g = {};
    g.nMask = 0x1FF;
    EXPECT_EQ(E().PSPreviewGetPageGeometry(doc, &g), 1);
    return g;
}
SCROLLINFO Scroll(KPVDOC doc, bool horz)
{
    SCROLLINFO si = {sizeof(si)};
    EXPECT_EQ(horz ? E().PSPreviewGetHScroll(doc, &si) : E().PSPreviewGetVScroll(doc, &si), 1);
    return si;
}
// The page view as the user sees it, as a grey-scale PGM file (one byte a pixel).
void SaveViewPgm(HWND view, const std::wstring& file)
{
    RECT rc;
    GetClientRect(view, &rc);
    HDC wdc = GetDC(view);
    HDC mdc = CreateCompatibleDC(wdc);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = rc.right;
    bi.bmiHeader.biHeight = -rc.bottom;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(mdc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mdc, bmp);
    BitBlt(mdc, 0, 0, rc.right, rc.bottom, wdc, 0, 0, SRCCOPY);
    GdiFlush();
    std::string out = "P5\n" + std::to_string(rc.right) + " " + std::to_string(rc.bottom) + "\n255\n";
    const BYTE* p = (const BYTE*)bits;
    for (long i = 0; i < (long)rc.right * rc.bottom; ++i)
        out += (char)((p[i * 4] * 114 + p[i * 4 + 1] * 587 + p[i * 4 + 2] * 299) / 1000);
    SelectObject(mdc, old);
    DeleteObject(bmp);
    DeleteDC(mdc);
    ReleaseDC(view, wdc);
    std::ofstream f(file.c_str(), std::ios::binary);
    f << out;
}

// Page 2 of the report at 300 dpi and fitted to the width; the files go to the
// Linux-side check, which lays them over pdftoppm's rendering of the same PDF page.
TEST(KpvPreview, ShowsPageTwoAtFullSizeAndFittedToTheWidth)
{
    Engine& e = E();
    std::wstring dir = OutDir();
    std::wstring journal = dir + L"preview-journal.txt";
    DeleteFileW(journal.c_str());
    SetEnvironmentVariableW(L"KPV_JOURNAL", journal.c_str());
    Lines l = MakeLines();
    KPVDOC doc = ReportDocument(l, 300, true);
    ASSERT_EQ(e.PSWritePDF(doc, (dir + L"preview.pdf").c_str(), nullptr), 1);
    {
        Host h(doc);
        int pages = e.PSPreviewGetPageCount(doc);
        ASSERT_GE(pages, 3);
        ASSERT_EQ(e.PSPreviewShowPage(doc, 2), 1);
        EXPECT_EQ(IntItem(doc, KPVDCI_PREVIEW_PAGE_INDEX), 2);
        EXPECT_EQ(e.PSPreviewShowPage(doc, pages + 1), 0);
        EXPECT_EQ(e.PSPreviewShowPage(doc, 0), 0);
        EXPECT_EQ(IntItem(doc, KPVDCI_PREVIEW_PAGE_INDEX), 2);

        // 1.0 is 300 dpi: an A4 page is 2480 pixels wide
        ASSERT_EQ(e.PSPreviewZoomAt(doc, 0, 0, 1.0 / Zoom(doc), 1), 1);
        EXPECT_NEAR(Zoom(doc), 1.0, 1e-9);
        e.PSPreviewHScroll(doc, SB_TOP, 0);
        e.PSPreviewVScroll(doc, SB_TOP, 0);
        e.PSPreviewUpdate(doc);
        UpdateWindow(h.view);
        testkit::WaitForPainted(h.view);
        KPVPAGEGEOMETRY g = Geometry(doc);
        EXPECT_DOUBLE_EQ(g.dWidth, 210);
        EXPECT_DOUBLE_EQ(g.dHeight, 297);
        EXPECT_EQ(g.nPageCx, 2480);
        EXPECT_EQ(g.nPageCy, 3508);
        EXPECT_EQ(g.nExtentCy, 3508 + 24);
        EXPECT_EQ(g.nPageX, 10);
        EXPECT_EQ(g.nPageY, 10);
        EXPECT_EQ(g.nPage, 2);
        EXPECT_EQ(g.nPageCount, pages);
        EXPECT_EQ(g.nMask, 0x1FF);
        SaveViewPgm(h.view, dir + L"preview-zoom100.pgm");
        testkit::Screenshot("kpv-preview-page2-zoom100");

        // fitted to the width: the page and its margins fill the view's width
        ASSERT_EQ(e.PSPreviewZoomPageWidth(doc), 1);
        e.PSPreviewUpdate(doc);
        UpdateWindow(h.view);
        testkit::WaitForPainted(h.view);
        g = Geometry(doc);
        RECT rc;
        GetClientRect(h.view, &rc);
        EXPECT_EQ(g.nClientCx, rc.right);
        EXPECT_NEAR(g.nPageCx + 24, rc.right, 1);
        EXPECT_NEAR(Zoom(doc), (rc.right - 24) / 2480.0, 1e-9);
        // the colours the preview gives: grey around the page, white paper, a darker shadow of 4 pixels
        HDC vdc = GetDC(h.view);
        EXPECT_EQ(GetPixel(vdc, 3, 3), RGB(176, 176, 176));
        EXPECT_EQ(GetPixel(vdc, g.nPageX + 5, g.nPageY + 5), RGB(255, 255, 255));
        EXPECT_EQ(GetPixel(vdc, g.nPageX + g.nPageCx + 2, g.nPageY + 20), RGB(152, 152, 152));
        EXPECT_EQ(GetPixel(vdc, g.nPageX + g.nPageCx + 6, g.nPageY + 20), RGB(176, 176, 176));
        ReleaseDC(h.view, vdc);
        SaveViewPgm(h.view, dir + L"preview-width.pgm");
        testkit::Screenshot("kpv-preview-page2-width");
        // where the page lies in the captured view, and its scale, for the comparison
        std::ofstream info((dir + L"preview-width.txt").c_str());
        info << g.nPageX << " " << g.nPageY << " " << g.nPageCx << " " << g.nPageCy << "\n";
        std::ofstream info100((dir + L"preview-zoom100.txt").c_str());
        info100 << 10 << " " << 10 << " " << 2480 << " " << 3508 << "\n";
    }
    e.PSDestroyDocument(doc);
    SetEnvironmentVariableW(L"KPV_JOURNAL", nullptr);
    // the journal tells what was shown: page 2 painted at both zooms
    std::string j = ReadFile(journal);
    EXPECT_NE(j.find("PSPreviewShowPage(0x"), std::string::npos);
    EXPECT_NE(j.find("preview paints page 2 of"), std::string::npos);
    EXPECT_NE(j.find("zoom 1.0000, page 2480x3508 px at 10,10"), std::string::npos);
    for (KPVLINE x : {l.none, l.thin, l.thick}) e.PSDestroyLine(x);
}

TEST(KpvPreview, ScrollAndZoomAreClamped)
{
    Engine& e = E();
    Lines l = MakeLines();
    KPVDOC doc = ReportDocument(l, 80, false);
    {
        Host h(doc, 800, 600);
        ASSERT_EQ(e.PSPreviewZoomAt(doc, 0, 0, 1.0 / Zoom(doc), 1), 1);
        RECT rc;
        GetClientRect(h.view, &rc);
        SCROLLINFO v = Scroll(doc, false), hs = Scroll(doc, true);
        EXPECT_EQ(v.nMin, 0);
        EXPECT_EQ(v.nMax, 3508 + 24 - 1);
        EXPECT_EQ((int)v.nPage, (int)rc.bottom);
        EXPECT_EQ(hs.nMax, 2480 + 24 - 1);
        EXPECT_EQ((int)hs.nPage, (int)rc.right);
        int maxV = 3508 + 24 - rc.bottom, maxH = 2480 + 24 - rc.right;
        struct Case { bool horz; int code, pos, expect; } cases[] = {
            {false, SB_THUMBPOSITION, -30000, 0},    // "to the top of the page"
            {false, SB_THUMBPOSITION, 30000, maxV},  // "to the bottom"
            {false, SB_LINEDOWN, 0, maxV},           // already at the end
            {false, SB_TOP, 0, 0},
            {false, SB_LINEUP, 0, 0},
            {false, SB_THUMBPOSITION, 500, 500},
            {false, SB_PAGEDOWN, 0, 500 + (int)rc.bottom - 40},
            {false, SB_BOTTOM, 0, maxV},
            {true, SB_THUMBPOSITION, 99999, maxH},
            {true, SB_THUMBPOSITION, -5, 0},
            {true, SB_LINEDOWN, 0, 40},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(c.horz ? e.PSPreviewHScroll(doc, c.code, c.pos) : e.PSPreviewVScroll(doc, c.code, c.pos), 1);
            EXPECT_EQ(Scroll(doc, c.horz).nPos, c.expect) << "code " << c.code << " pos " << c.pos;
        }
        EXPECT_EQ(e.PSPreviewVScroll(doc, 99, 0), 0); // no such scroll code
        // the preview's keys reach the engine as the window's own scroll messages
        SendMessageW(h.view, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, (WORD)(short)30000), 0);
        EXPECT_EQ(Scroll(doc, false).nPos, maxV);
        SendMessageW(h.view, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, (WORD)(short)-30000), 0);
        EXPECT_EQ(Scroll(doc, false).nPos, 0);
        EXPECT_EQ(GetScrollPos(h.view, SB_VERT), 0);

        // zoom: kept between 0.01 and 8; nonsense factors are refused
        EXPECT_EQ(e.PSPreviewZoomAt(doc, 100, 100, 1000.0, 1), 1);
        EXPECT_DOUBLE_EQ(Zoom(doc), KPVZOOM_MAX);
        EXPECT_EQ(Scroll(doc, false).nMax, (int)std::lround(3508 * KPVZOOM_MAX) + 24 - 1);
        EXPECT_EQ(e.PSPreviewVScroll(doc, SB_THUMBPOSITION, 30000), 1);
        EXPECT_EQ(Scroll(doc, false).nPos, (int)std::lround(3508 * KPVZOOM_MAX) + 24 - (int)rc.bottom);
        EXPECT_EQ(e.PSPreviewZoomAt(doc, 100, 100, 1e-6, 1), 1);
        EXPECT_DOUBLE_EQ(Zoom(doc), KPVZOOM_MIN);
        EXPECT_EQ(Scroll(doc, false).nPos, 0); // the small page fits: nothing to scroll
        for (double bad : {0.0, -1.4, std::numeric_limits<double>::quiet_NaN(), HUGE_VAL})
            EXPECT_EQ(e.PSPreviewZoomAt(doc, 0, 0, bad, 1), 0) << bad;
        EXPECT_DOUBLE_EQ(Zoom(doc), KPVZOOM_MIN);

        // zooming about a point keeps that point of the page under it
        ASSERT_EQ(e.PSPreviewZoomAt(doc, 0, 0, 0.5 / Zoom(doc), 1), 1);
        e.PSPreviewVScroll(doc, SB_THUMBPOSITION, 400);
        KPVPAGEGEOMETRY g0 = Geometry(doc);
        double mmX = (300 - g0.nPageX) / (g0.nPageCx / 210.0), mmY = (250 - g0.nPageY) / (g0.nPageCy / 297.0);
        EXPECT_EQ(e.PSPreviewZoomAt(doc, 300, 250, 1.4, 1), 1);
        KPVPAGEGEOMETRY g1 = Geometry(doc);
        EXPECT_NEAR(g1.nPageX + mmX * g1.nPageCx / 210.0, 300, 2);
        EXPECT_NEAR(g1.nPageY + mmY * g1.nPageCy / 297.0, 250, 2);

        // whole page: all of it in the view; a click in zoom-in mode enlarges by 1.4
        ASSERT_EQ(e.PSPreviewZoomWholePage(doc), 1);
        KPVPAGEGEOMETRY g = Geometry(doc);
        EXPECT_LE(g.nExtentCx, g.nClientCx);
        EXPECT_LE(g.nExtentCy, g.nClientCy);
        EXPECT_NEAR(g.nExtentCy, g.nClientCy, 1);
        double z = Zoom(doc);
        ASSERT_EQ(e.PSPreviewSetMouseMode(doc, KPVMOUSE_ZOOM_IN), 1);
        SendMessageW(h.view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 200));
        SendMessageW(h.view, WM_LBUTTONUP, 0, MAKELPARAM(200, 200));
        EXPECT_NEAR(Zoom(doc), z * 1.4, 1e-9);
        ASSERT_EQ(e.PSPreviewSetMouseMode(doc, KPVMOUSE_ZOOM_OUT), 1);
        SendMessageW(h.view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 200));
        EXPECT_NEAR(Zoom(doc), z, 1e-9);
        EXPECT_EQ(e.PSPreviewSetMouseMode(doc, 9), 0);
        // panning: dragging moves the page with the mouse
        e.PSPreviewZoomAt(doc, 0, 0, 1.0 / Zoom(doc), 1);
        e.PSPreviewVScroll(doc, SB_THUMBPOSITION, 1000);
        ASSERT_EQ(e.PSPreviewSetMouseMode(doc, KPVMOUSE_PAN), 1);
        SendMessageW(h.view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 300));
        SendMessageW(h.view, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(250, 100));
        SendMessageW(h.view, WM_LBUTTONUP, 0, MAKELPARAM(250, 100));
        EXPECT_EQ(Scroll(doc, false).nPos, 1200);
        EXPECT_EQ(Scroll(doc, true).nPos, 50);
        // a fit holds when the window changes its size; a free zoom stays as it is
        ASSERT_EQ(e.PSPreviewZoomPageWidth(doc), 1);
        MoveWindow(h.view, 0, 0, 500, 400, TRUE);
        GetClientRect(h.view, &rc);
        EXPECT_NEAR(Geometry(doc).nPageCx + 24, rc.right, 1);
        e.PSPreviewZoomAt(doc, 10, 10, 1.4, 1);
        z = Zoom(doc);
        MoveWindow(h.view, 0, 0, 700, 500, TRUE);
        EXPECT_DOUBLE_EQ(Zoom(doc), z);
    }
    // the window is gone: the engine no longer draws and answers nothing for it
    EXPECT_EQ(e.PSPreviewZoomPageWidth(doc), 0);
    EXPECT_EQ(e.PSPreviewWindowProc(doc, WM_PAINT, 0, 0), 0);
    e.PSDestroyDocument(doc);
    for (KPVLINE x : {l.none, l.thin, l.thick}) e.PSDestroyLine(x);
}

std::string ClipboardBytes(UINT fmt)
{
    std::string out;
    for (int i = 0; i < 20 && !OpenClipboard(nullptr); ++i) Sleep(50);
    HANDLE h = GetClipboardData(fmt);
    if (h) {
        const char* p = (const char*)GlobalLock(h);
        if (p) out.assign(p, GlobalSize(h));
        GlobalUnlock(h);
    }
    CloseClipboard();
    return out;
}
std::wstring ClipboardUnicode()
{
    std::string b = ClipboardBytes(CF_UNICODETEXT);
    std::wstring w((const wchar_t*)b.data(), b.size() / 2);
    return w.substr(0, w.find(L'\0'));
}

TEST(KpvPreview, SelectionSetsItem13AndGoesToTheClipboard)
{
    Engine& e = E();
    Lines l = MakeLines();
    KPVDOC doc = ReportDocument(l, 300, false);
    {
        Host h(doc);
        ASSERT_EQ(e.PSPreviewShowPage(doc, 2), 1);
        ASSERT_EQ(e.PSPreviewZoomPageWidth(doc), 1);
        EXPECT_EQ(IntItem(doc, KPVDCI_IS_SELECTION), 0);
        KPVRTFOPTIONS opt = {};
        EXPECT_EQ(e.PSWriteRTFToClipboard(doc, &opt, 1), 0); // nothing selected
        // a frame over the top of page 2's body (below the header): the heading row and the first rows
        KPVPAGEGEOMETRY g = Geometry(doc);
        double s = g.nPageCx / 210.0;
        int x0 = g.nPageX + (int)(20 * s), x1 = g.nPageX + (int)(200 * s);
        int y0 = g.nPageY + (int)(28 * s), y1 = g.nPageY + (int)(60 * s);
        ASSERT_EQ(e.PSPreviewSetMouseMode(doc, KPVMOUSE_SELECT), 1);
        SendMessageW(h.view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x0, y0));
        SendMessageW(h.view, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x1, y1));
        SendMessageW(h.view, WM_LBUTTONUP, 0, MAKELPARAM(x1, y1));
        EXPECT_EQ(IntItem(doc, KPVDCI_IS_SELECTION), 1);
        testkit::Screenshot("kpv-preview-selection");

        ASSERT_EQ(e.PSWriteRTFToClipboard(doc, &opt, 1), 1);
        std::string rtf = ClipboardBytes(RegisterClipboardFormatW(L"Rich Text Format"));
        std::wstring text = ClipboardUnicode();
        EXPECT_EQ(rtf.compare(0, 23, "{\\rtf1\\ansi\\ansicpg1250"), 0) << rtf.substr(0, 80);
        EXPECT_NE(rtf.find("Ozna\\'e8en\\'ed"), std::string::npos); // the heading row, "Označení"
        EXPECT_NE(text.find(L"Označení"), std::wstring::npos) << Utf8(text);
        // rows of page 2 only, cells separated by tabs, one row a line
        size_t row = text.find(L"T1R");
        ASSERT_NE(row, std::wstring::npos) << Utf8(text);
        EXPECT_EQ(text.find(L"T1R001"), std::wstring::npos);
        size_t eol = text.find(L"\r\n", row);
        std::wstring line = text.substr(row, eol - row);
        EXPECT_EQ(std::count(line.begin(), line.end(), L'\t'), 3) << Utf8(line);
        EXPECT_NE(rtf.find("\\tab"), std::string::npos);
        EXPECT_NE(rtf.find("\\par"), std::string::npos);

        // Ctrl+D of the preview: the selection goes, and with it item 13 and the copy
        ASSERT_EQ(e.PSPreviewClearSelection(doc), 1);
        EXPECT_EQ(IntItem(doc, KPVDCI_IS_SELECTION), 0);
        EXPECT_EQ(e.PSWriteRTFToClipboard(doc, &opt, 1), 0);
        // a click beside every text selects nothing; a change of the document drops a selection
        SendMessageW(h.view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x0, y0));
        SendMessageW(h.view, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x1, y1));
        SendMessageW(h.view, WM_LBUTTONUP, 0, MAKELPARAM(x1, y1));
        EXPECT_EQ(IntItem(doc, KPVDCI_IS_SELECTION), 1);
        SendMessageW(h.view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(g.nPageX + 2, g.nPageY + 2));
        SendMessageW(h.view, WM_LBUTTONUP, 0, MAKELPARAM(g.nPageX + 2, g.nPageY + 2));
        EXPECT_EQ(IntItem(doc, KPVDCI_IS_SELECTION), 0);
        SendMessageW(h.view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x0, y0));
        SendMessageW(h.view, WM_LBUTTONUP, 0, MAKELPARAM(x1, y1));
        EXPECT_EQ(IntItem(doc, KPVDCI_IS_SELECTION), 1);
        e.PSTextAddText(e.PSDocGetBody(doc, 1, 0), L"dodatek");
        EXPECT_EQ(IntItem(doc, KPVDCI_IS_SELECTION), 0);

        // copy all: the whole document, RTF and Unicode text
        ASSERT_EQ(e.PSWriteRTFToClipboard(doc, &opt, 0), 1);
        rtf = ClipboardBytes(RegisterClipboardFormatW(L"Rich Text Format"));
        text = ClipboardUnicode();
        EXPECT_NE(rtf.find("T1R001"), std::string::npos);
        EXPECT_NE(rtf.find("T1R300"), std::string::npos);
        EXPECT_NE(text.find(L"T1R300\tObývací pokoj č. 300"), std::wstring::npos);
        EXPECT_NE(text.find(L"žluťoučký kůň"), std::wstring::npos);
    }
    e.PSDestroyDocument(doc);
    for (KPVLINE x : {l.none, l.thin, l.thick}) e.PSDestroyLine(x);
}

// ---- printing -----------------------------------------------------------------------------
std::vector<int> g_printErrors;
int __cdecl OnPrintError(int code, KPVERRORINFO*)
{
    g_printErrors.push_back(code);
    return 0;
}
int g_dialogCalls = 0;
int g_dialogPages = 0;
BOOL g_dialogAnswer = FALSE;
HDC g_dialogDc = nullptr;
BOOL __cdecl AnswerPrintDialog(PRINTDLGW* pd)
{
    ++g_dialogCalls;
    g_dialogPages = pd->nMaxPage;
    EXPECT_TRUE(pd->Flags & PD_RETURNDC);
    pd->hDC = g_dialogAnswer ? g_dialogDc : nullptr;
    return g_dialogAnswer;
}

bool PrinterInstalled()
{
    DWORD need = 0, count = 0;
    EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0, &need, &count);
    return need > 0;
}

TEST(KpvPrinting, WithoutAPrinterTheDocumentStaysOnA4AndPrintingFailsQuietly)
{
    if (PrinterInstalled()) GTEST_SKIP() << "this machine has a printer";
    Engine& e = E();
    KPVDOC doc = e.PSCreateDocument();
    e.PSTextAddText(e.PSDocGetBody(doc, 1, 0), L"Tisk bez tiskárny");
    ASSERT_EQ(e.PSSetErrorCallback(doc, OnPrintError), 1);
    // the system's default printer: there is none, so no name, no port, A4 upright
    EXPECT_EQ(e.PSSetActivePrinter(doc, nullptr), 1);
    int size = 0;
    ASSERT_EQ(e.PSGetContext(doc, KPVDCI_PRINTER, nullptr, &size), 1);
    EXPECT_EQ(size, 2);
    wchar_t text[64] = L"x";
    size = sizeof(text);
    ASSERT_EQ(e.PSGetContext(doc, KPVDCI_PRINTER_PORT, text, &size), 1);
    EXPECT_STREQ(text, L"");
    struct Item { int item; short expect; } items[] = {
        {KPVDCI_PRINTER_PAGE_ORIENTATION, DMORIENT_PORTRAIT},
        {KPVDCI_PRINTER_PAGE_SIZE, DMPAPER_A4},
        {KPVDCI_PRINTER_DEFAULT_SOURCE, DMBIN_AUTO},
    };
    for (const Item& it : items) {
        short v = -1;
        size = 2;
        ASSERT_EQ(e.PSGetContext(doc, it.item, &v, &size), 1) << it.item;
        EXPECT_EQ(size, 2);
        EXPECT_EQ(v, it.expect) << it.item;
    }
    KPVPAGEGEOMETRY g = Geometry(doc);
    EXPECT_DOUBLE_EQ(g.dWidth, 210);
    EXPECT_DOUBLE_EQ(g.dHeight, 297);

    // print: no dialog comes up, the failure goes to the error callback
    DWORD t0 = GetTickCount();
    EXPECT_EQ(e.PSPrint(doc, nullptr, L"ZORVA"), 0);
    EXPECT_LT(GetTickCount() - t0, 5000u);
    EXPECT_EQ(g_printErrors, std::vector<int>{KPVERR_NO_PRINTER});
    EXPECT_EQ(e.PSGetErrorSeverity(KPVERR_NO_PRINTER), 1);
    g_printErrors.clear();
    EXPECT_EQ(e.PSQuietPrint(doc, L"ZORVA"), 0);
    EXPECT_EQ(g_printErrors, std::vector<int>{KPVERR_NO_PRINTER});
    g_printErrors.clear();
    // a named printer that is not there
    KPVPRINTERREC pr = {L"Tiskárna v kanceláři", DMPAPER_A4, DMORIENT_PORTRAIT, DMBIN_AUTO, 0};
    ASSERT_EQ(e.PSSetActivePrinter(doc, &pr), 1);
    EXPECT_EQ(e.PSQuietPrint(doc, L"ZORVA"), 0);
    EXPECT_EQ(g_printErrors, std::vector<int>{KPVERR_NO_PRINTER});
    g_printErrors.clear();

    // the dialog step answered by the program: cancel is no error; a device that refuses the job is
    ASSERT_NE(e.KPVSetPrintDialogHook, nullptr);
    EXPECT_EQ(e.KPVSetPrintDialogHook(AnswerPrintDialog), nullptr);
    g_dialogAnswer = FALSE;
    EXPECT_EQ(e.PSPrint2(doc, nullptr, L"ZORVA"), 0);
    EXPECT_EQ(g_dialogCalls, 1);
    EXPECT_EQ(g_dialogPages, 1);
    EXPECT_TRUE(g_printErrors.empty());
    g_dialogAnswer = TRUE;
    g_dialogDc = nullptr; // OK without a device
    EXPECT_EQ(e.PSPrint(doc, nullptr, L"ZORVA"), 0);
    EXPECT_EQ(g_printErrors, std::vector<int>{KPVERR_PRINT});
    g_printErrors.clear();
    g_dialogDc = CreateCompatibleDC(nullptr); // a screen bitmap takes no print job
    EXPECT_EQ(e.PSPrint3(doc, nullptr, L"ZORVA"), 0);
    EXPECT_EQ(g_printErrors, std::vector<int>{KPVERR_PRINT});
    EXPECT_EQ(e.KPVSetPrintDialogHook(nullptr), AnswerPrintDialog);
    e.PSDestroyDocument(doc);
}

} // namespace
