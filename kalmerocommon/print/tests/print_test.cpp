// Tests of the print engine binding and of the print-document layer. The layer is checked
// against what the real engine (KPV.dll beside this program) records in its call journal and
// writes as plain text; the binding's failures against small stand-in engines that answer
// only their version (tests folder, fakekpv\full and fakekpv\broken).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <float.h>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "afxseams.h"
#include "commdef.h"
#include "kpvcalls.h"
#include "printdoc.h"
#include "str.h"
#include "fpcheck.h"
#include "tracecapture.h"

namespace {

std::string ProgramFolder()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    *strrchr(path, '\\') = 0;
    return path;
}

struct Box
{
    std::string text, caption;
    UINT style;
};
std::vector<Box> g_boxes;
int RecordBox(HWND, LPCSTR text, LPCSTR caption, UINT style)
{
    g_boxes.push_back({text ? text : "", caption ? caption : "", style});
    return IDOK;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line))
    {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// ---- binding ------------------------------------------------------------------------------

class Binding : public testing::Test
{
protected:
    void SetUp() override
    {
        g_boxes.clear();
        PDUnloadEngine();
    }
    void TearDown() override
    {
        PDUnloadEngine();
        SetEnvironmentVariableA("FAKEKPV_VERSION", nullptr);
        SetEnvironmentVariableA("FAKEKPV_REVISION", nullptr);
    }
    BOOL LoadFake(const char* variant, const char* version, const char* revision)
    {
        SetEnvironmentVariableA("FAKEKPV_VERSION", version);
        SetEnvironmentVariableA("FAKEKPV_REVISION", revision);
        std::string folder = ProgramFolder() + "\\fakekpv\\" + variant;
        AfxMessageBoxHandlerScope boxes(RecordBox);
        HMODULE module = nullptr;
        return PDLoadEngine(folder.c_str(), &module);
    }
};

TEST_F(Binding, VersionBitZeroIsIgnoredAndMinorOneIsRefused)
{
    EXPECT_TRUE(LoadFake("full", "20001", "267"));
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_EQ(KPVBindingStage(), KPVStageBound);
    EXPECT_TRUE(PDUnloadEngine());
    EXPECT_EQ(KPVModule(), nullptr);

    EXPECT_FALSE(LoadFake("full", "20002", "267"));
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "Nepodařilo se inicializovat knihovnu KPV.DLL.\nJe vyžadována knihovna verze 2.0.\n"
                               "Instalovaná knihovna je verze 2.1.\n\nPříkazy pro tisk a náhled nebudou dostupné.");
    EXPECT_EQ(g_boxes[0].style, UINT(MB_OK | MB_SYSTEMMODAL));
    EXPECT_EQ(KPVModule(), nullptr);
    EXPECT_EQ(KPVBindingStage(), KPVStageNone);
}

TEST_F(Binding, RevisionOtherThan267IsRefusedWithItsMessage)
{
    EXPECT_FALSE(LoadFake("full", "20000", "266"));
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text,
              "Nepodařilo se inicializovat knihovnu KPV.DLL.\nJe vyžadována knihovna verze 2.0 (revize 267).\n"
              "Instalovaná knihovna je verze 2.0 (revize 266).\n\nPříkazy pro tisk a náhled nebudou dostupné.");
    EXPECT_EQ(KPVModule(), nullptr);
}

TEST_F(Binding, MissingNamedExportGivesTheExportMessageAndThenTheLoadMessage)
{
    // This engine has no KPVVersion either: its revision is not compared.
    EXPECT_FALSE(LoadFake("broken", "20000", "266"));
    ASSERT_EQ(g_boxes.size(), 2u);
    EXPECT_EQ(g_boxes[0].text, "Export PSPrint3 was not found in KPV.DLL.");
    EXPECT_EQ(g_boxes[0].caption, "Error loading KPV library");
    EXPECT_EQ(g_boxes[0].style, UINT(MB_OK));
    EXPECT_EQ(g_boxes[1].text.rfind("Nepodařilo se inicializovat knihovnu KPV.DLL.\n", 0), 0u) << g_boxes[1].text;
    EXPECT_NE(g_boxes[1].text.find("\nPříkazy pro tisk a náhled nebudou dostupné."), std::string::npos);
    EXPECT_EQ(KPVModule(), nullptr);
    EXPECT_EQ(KPVNamedEntry(0), nullptr);
}

TEST_F(Binding, AMissingFileGivesTheLoadMessageWithTheSystemsText)
{
    AfxMessageBoxHandlerScope boxes(RecordBox);
    std::string folder = ProgramFolder() + "\\fakekpv\\none";
    EXPECT_FALSE(PDLoadEngine(folder.c_str(), nullptr));
    ASSERT_EQ(g_boxes.size(), 1u);
    const std::string start = "Nepodařilo se inicializovat knihovnu KPV.DLL.\n";
    ASSERT_EQ(g_boxes[0].text.rfind(start, 0), 0u);
    // the system's own text for "module not found" sits between the two fixed lines
    EXPECT_GT(g_boxes[0].text.size(), start.size() + std::string("\nPříkazy pro tisk a náhled nebudou dostupné.").size());
}

TEST_F(Binding, WithoutAFolderTheEngineComesFromTheProgramsFolder)
{
    // The current folder holds a broken engine: the library search path would find it first.
    char previous[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, previous);
    SetCurrentDirectoryA((ProgramFolder() + "\\fakekpv\\broken").c_str());
    AfxMessageBoxHandlerScope boxes(RecordBox);
    HMODULE module = nullptr;
    BOOL loaded = PDLoadEngine(nullptr, &module);
    SetCurrentDirectoryA(previous);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(g_boxes.empty());
    char path[MAX_PATH];
    GetModuleFileNameA(module, path, MAX_PATH);
    EXPECT_EQ(StrICmp(path, (ProgramFolder() + "\\KPV.dll").c_str()), 0) << path;
    EXPECT_NE(g_hPDLineNone, nullptr);
    EXPECT_NE(g_hPDLineThick, nullptr);

    // A folder that already ends in a backslash gets no second one.
    EXPECT_TRUE(PDUnloadEngine());
    EXPECT_EQ(g_hPDLineNone, nullptr);
    EXPECT_TRUE(KPVLoadLibrary((ProgramFolder() + "\\").c_str(), nullptr, &module));
    EXPECT_EQ(KPVBindingStage(), KPVStageLoaded);
    EXPECT_TRUE(KPVFreeLibrary());
}

TEST_F(Binding, AttachTakesTheHostsModuleOnce)
{
    HMODULE host = LoadLibraryA((ProgramFolder() + "\\KPV.dll").c_str());
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(KPVAttach(host));
    EXPECT_EQ(KPVBindingStage(), KPVStageBound);
    FARPROC create = KPVOrdinalEntry(5);
    EXPECT_EQ(create, GetProcAddress(host, MAKEINTRESOURCEA(5)));
    EXPECT_EQ(KPVAttach(reinterpret_cast<HMODULE>(0x1234)), TRUE); // already attached: nothing bound again
    EXPECT_EQ(KPVModule(), host);
    EXPECT_EQ(KPVOrdinalEntry(5), create);
    KPVDetach();
    EXPECT_EQ(KPVModule(), nullptr);
    EXPECT_EQ(KPVOrdinalEntry(5), nullptr);
    // Detaching leaves the host's module loaded.
    EXPECT_NE(GetProcAddress(host, MAKEINTRESOURCEA(5)), nullptr);
    FreeLibrary(host);

    // An engine without a named export is not attached, and a later attach tries again.
    HMODULE broken = LoadLibraryA((ProgramFolder() + "\\fakekpv\\broken\\KPV.dll").c_str());
    ASSERT_NE(broken, nullptr);
    {
        AfxMessageBoxHandlerScope boxes(RecordBox);
        EXPECT_FALSE(KPVAttach(broken));
        EXPECT_FALSE(KPVAttach(broken));
    }
    ASSERT_EQ(g_boxes.size(), 2u);
    EXPECT_EQ(g_boxes[1].text, "Export PSPrint3 was not found in KPV.DLL.");
    EXPECT_EQ(KPVModule(), nullptr);
    EXPECT_EQ(KPVBindingStage(), KPVStageNone);
    FreeLibrary(broken);
}

TEST_F(Binding, TheHostHandsItsEngineToALibraryThatPrints)
{
    HMODULE library = LoadLibraryA((ProgramFolder() + "\\printlib_test.dll").c_str());
    ASSERT_NE(library, nullptr);
    typedef int(__cdecl * StageProc)();
    typedef HMODULE(__cdecl * ModuleProc)();
    StageProc stage = reinterpret_cast<StageProc>(GetProcAddress(library, "PrintLibStage"));
    ModuleProc module = reinterpret_cast<ModuleProc>(GetProcAddress(library, "PrintLibModule"));
    StageProc makeDocument = reinterpret_cast<StageProc>(GetProcAddress(library, "PrintLibMakeDocument"));
    ASSERT_TRUE(stage && module && makeDocument);

    // Without an engine the library gets a null handle and stays unbound.
    EXPECT_TRUE(KPVHandToLibrary(library, nullptr));
    EXPECT_EQ(stage(), KPVStageNone);
    EXPECT_EQ(makeDocument(), 0);

    HMODULE engine = nullptr;
    ASSERT_TRUE(PDLoadEngine(ProgramFolder().c_str(), &engine));
    EXPECT_TRUE(KPVHandToLibrary(library, engine));
    EXPECT_EQ(stage(), KPVStageBound);
    EXPECT_EQ(module(), engine);
    EXPECT_EQ(makeDocument(), 1);

    // Unloading the library leaves the host's engine in place.
    FreeLibrary(library);
    EXPECT_EQ(KPVModule(), engine);
    KPVDOC document = PSCreateDocument();
    EXPECT_NE(document, nullptr);
    PSDestroyDocument(document);

    EXPECT_FALSE(KPVHandToLibrary(GetModuleHandleA(nullptr), engine)); // no such export
}

TEST_F(Binding, ThePrintDocumentNeedsALoadedEngine)
{
    structVzhledStranky page;
    CPrintDocumentHolder holder;
    EXPECT_EQ(holder.Create(&page), nullptr);
    EXPECT_EQ(holder.Contents(), nullptr);

    ASSERT_TRUE(PDLoadEngine(ProgramFolder().c_str(), nullptr));
    ASSERT_NE(holder.Create(&page), nullptr);
    ASSERT_NE(holder.Contents(), nullptr);
    EXPECT_TRUE(holder.Contents()->m_bNumbered);
    EXPECT_EQ(holder.Contents()->m_hDocument, holder.Document());
    KPVDOC first = holder.Document();
    EXPECT_EQ(holder.Create(&page), first); // made once, on first use
    holder.Destroy();
    EXPECT_EQ(holder.Document(), nullptr);
    EXPECT_EQ(holder.Contents(), nullptr);
}

// Every ordinal and name that a caller of the suite calls has an entry of its own in the
// engine beside this program; the ordinals nothing calls all share the one stub.
TEST(ReconciledCalls, NoCalledOrdinalOrNameLandsOnTheStub)
{
    HMODULE engine = LoadLibraryA((ProgramFolder() + "\\KPV.dll").c_str());
    ASSERT_NE(engine, nullptr);
    FARPROC stub = GetProcAddress(engine, "PSUnused");
    ASSERT_NE(stub, nullptr);
    struct Called
    {
        int ordinal;
        const char* name;
    };
    const Called called[] = {
#define KPV_ORD(ordinal, name, callers) {ordinal, #name},
#define KPV_NAMED(name, callers) {0, #name},
#define KPV_NOT_FIXED(ordinal)
#include "kpvcalls.inc"
#undef KPV_ORD
#undef KPV_NAMED
#undef KPV_NOT_FIXED
    };
    const int notFixed[] = {
#define KPV_ORD(ordinal, name, callers)
#define KPV_NAMED(name, callers)
#define KPV_NOT_FIXED(ordinal) ordinal,
#include "kpvcalls.inc"
#undef KPV_ORD
#undef KPV_NAMED
#undef KPV_NOT_FIXED
    };
    FARPROC notOffered = GetProcAddress(engine, MAKEINTRESOURCEA(notFixed[0]));
    ASSERT_NE(notOffered, nullptr);
    EXPECT_NE(notOffered, stub);
    std::vector<char> listed(250, 0);
    for (const Called& c : called)
    {
        FARPROC entry = c.ordinal ? GetProcAddress(engine, MAKEINTRESOURCEA(c.ordinal)) : GetProcAddress(engine, c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_NE(entry, stub) << c.name << " (ordinal " << c.ordinal << ") lands on the stub";
        EXPECT_NE(entry, notOffered) << c.name << " (ordinal " << c.ordinal << ") is not offered";
        if (c.ordinal) listed[c.ordinal] = 1;
    }
    for (int n : notFixed)
    {
        EXPECT_EQ(GetProcAddress(engine, MAKEINTRESOURCEA(n)), notOffered) << "ordinal " << n;
        listed[n] = 1;
    }
    // and the other way round: an ordinal with an entry of its own is one somebody calls
    for (int n = 2; n <= 249; n++)
        if (!listed[n]) EXPECT_EQ(GetProcAddress(engine, MAKEINTRESOURCEA(n)), stub) << "ordinal " << n << " is not listed";
    FreeLibrary(engine);
}

TEST(KPVText, ShortTextsStayInlineLongerOnesGoToTheHeapNullStaysNull)
{
    std::string t200(200, 'x'), t201(201, 'y');
    CKPVText w200(t200.c_str()), w201(t201.c_str());
    EXPECT_FALSE(w200.OnHeap());
    EXPECT_TRUE(w201.OnHeap());
    EXPECT_EQ(std::wstring(w200.W()), std::wstring(200, L'x'));
    EXPECT_EQ(std::wstring(w201.W()), std::wstring(201, L'y'));

    CKPVText a400(std::wstring(400, L'a').c_str()), a401(std::wstring(401, L'b').c_str());
    EXPECT_FALSE(a400.OnHeap());
    EXPECT_TRUE(a401.OnHeap());
    EXPECT_EQ(std::string(a400.A()), std::string(400, 'a'));
    EXPECT_EQ(std::string(a401.A()), std::string(401, 'b'));

    CKPVText none(static_cast<const char*>(nullptr));
    EXPECT_TRUE(none.IsNull());
    EXPECT_EQ(none.W(), nullptr);
    CKPVText empty("");
    EXPECT_NE(empty.W(), nullptr);
    EXPECT_EQ(empty.W()[0], L'\0');

    CKPVText czech("Příkon čerpadla");
    EXPECT_EQ(std::wstring(czech.W()), std::wstring(L"P\u0159\u00edkon \u010derpadla"));
}

// ---- print documents --------------------------------------------------------------------------

class PrintDoc : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        g_boxes.clear();
        AfxMessageBoxHandlerScope boxes(RecordBox);
        ASSERT_TRUE(PDLoadEngine(ProgramFolder().c_str(), nullptr));
    }
    static void TearDownTestSuite() { PDUnloadEngine(); }

    void SetUp() override
    {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        m_journal = std::string(temp) + "kalmero_print_journal.txt";
        m_text = std::string(temp) + "kalmero_print_text.txt";
        DeleteFileA(m_journal.c_str());
        DeleteFileA(m_text.c_str());
        SetEnvironmentVariableA("KPV_JOURNAL", m_journal.c_str());
        // No box may wait for a click; a test that expects one looks at g_boxes.
        g_boxes.clear();
        m_previousBox = AfxSetMessageBoxHandler(RecordBox);
        m_doc = PSCreateDocument();
        ASSERT_NE(m_doc, nullptr);
        PDSetupDocument(m_doc);
        m_body = PSDocGetBody(m_doc, 1, 0);
        PDSetTextFont(m_body, "Arial", 238, 3.5, 1);
    }
    void TearDown() override
    {
        if (m_doc) PSDestroyDocument(m_doc);
        AfxSetMessageBoxHandler(m_previousBox);
        SetEnvironmentVariableA("KPV_JOURNAL", nullptr);
        DeleteFileA(m_journal.c_str());
        DeleteFileA(m_text.c_str());
    }
    // The body as the engine writes it in code page 1250.
    std::vector<std::string> BodyText()
    {
        EXPECT_TRUE(PSWriteTextA(m_doc, m_text.c_str(), 1250, 0));
        return Lines(ReadFile(m_text));
    }
    // Journal lines (UTF-8) from the first one that starts with `from`.
    std::vector<std::string> Journal(const std::string& from = "")
    {
        std::vector<std::string> all = Lines(ReadFile(m_journal)), out;
        bool on = from.empty();
        for (const std::string& l : all)
        {
            if (!on && l.rfind(from, 0) == 0) on = true;
            if (on) out.push_back(l);
        }
        return out;
    }
    // The operations of the journal with handles dropped: "PSTextAddText(\"21,2\")".
    static std::vector<std::string> Calls(const std::vector<std::string>& lines, const char* prefix = "PSText")
    {
        std::vector<std::string> out;
        for (std::string l : lines)
        {
            if (l.rfind(prefix, 0) != 0) continue;
            size_t open = l.find("(0x");
            if (open != std::string::npos)
            {
                size_t end = l.find_first_of(",)", open);
                if (l[end] == ',') end += 2; // the handle and its separator
                l.erase(open + 1, end - open - 1);
            }
            size_t arrow = l.find(" -> ");
            if (arrow != std::string::npos) l.erase(arrow);
            out.push_back(l);
        }
        return out;
    }

    std::string m_journal, m_text;
    AfxMessageBoxHandler m_previousBox = nullptr;
    KPVDOC m_doc = nullptr;
    KPVTEXT m_body = nullptr;
};

TEST_F(PrintDoc, SuperscriptAfterANumberAndBackToNormal)
{
    PDTextFormat(m_body, "Teplota %.1f @h2@n", 21.24);
    std::vector<std::string> calls = Calls(Journal());
    std::vector<std::string> expected = {"PSTextSetFont(\"Arial\", 238, 3.50, 1)", "PSTextAddText(\"Teplota \")",
                                         "PSTextAddText(\"21,2\")",    "PSTextAddText(\" \")",
                                         "PSTextSuperscript()",        "PSTextAddText(\"2\")",
                                         "PSTextBaseline()"};
    EXPECT_EQ(calls, expected);
    std::vector<std::string> body = BodyText();
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(body[0], "Teplota 21,2 2");
}

TEST_F(PrintDoc, NumbersAreLocalisedAndTheNoValuePrintsNothing)
{
    struct Case
    {
        const char* format;
        double value;
        const char* text;
    } cases[] = {{"%.2f", -0.001, "0,00"},
                 {"%.2f", 1234567.5, "1 234 567,50"},
                 {"%.3f", 1234567.891, "1 234 567,891"},
                 {"%.f", -1234.0, "-1 234"},
                 {"%.f", -123.0, "-123"},
                 {"%f", 0.5, "0,500000"},
                 {"%f", NoValue, ""},
                 {"%.1f", std::numeric_limits<double>::quiet_NaN(), ""}};
    // with the programs' floating-point control word: the no-value and NaN must not trap
    testkit::FpCheck check;
    check.Begin();
    std::vector<std::string> results;
    for (const Case& c : cases)
    {
        CString s;
        PDStringFormat(s, c.format, c.value);
        results.push_back((const char*)s);
    }
    check.End();
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++)
        EXPECT_EQ(results[i], cases[i].text) << cases[i].format << " " << cases[i].value;
    CString integer;
    PDStringFormat(integer, "%d|%s|%%", 1234567, "");
    EXPECT_STREQ((const char*)integer, "1234567||%");

    // The same through the document: one line per case.
    PDTextFormat(m_body, "[%.2f]\n[%.2f]\n[%f]\t\t\t[%d]", -0.001, 1234567.5, NoValue, 1234567);
    std::vector<std::string> body = BodyText();
    ASSERT_GE(body.size(), 3u);
    EXPECT_EQ(body[0], "[0,00]");
    EXPECT_EQ(body[1], "[1 234 567,50]");
    EXPECT_EQ(body[2], "[]\t[1234567]");
    std::vector<std::string> tabs = Calls(Journal(), "PSTextTab");
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(tabs[0], "PSTextTab(30.00, 1)");
}

TEST_F(PrintDoc, ChaptersAreNumberedAndEnterTheContents)
{
    CContentList list(m_doc, TRUE);
    const struct
    {
        const char* title;
        int level;
    } chapters[] = {{"Úvod", 0}, {"Tepelné ztráty", 1}, {"Otopná tělesa", 1}, {"Potrubí", 0}, {"Dimenze", 1}};
    for (const auto& c : chapters)
    {
        PDTextFormat(m_body, "%o", &list, c.title, c.level);
        PSTextNewLine(m_body);
    }
    // A level beyond the numbering limit: the chapter is added without a number.
    PDTextFormat(m_body, "%o", &list, "Hluboko", 26);
    // "%k" adds the chapter and shows nothing.
    PDTextFormat(m_body, "[%k]", &list, "Skrytá", 0);

    ASSERT_EQ(list.GetCount(), 7);
    const char* numbers[] = {"1", "1.1", "1.2", "2", "2.1", "", "3"};
    for (int i = 0; i < 7; i++)
    {
        EXPECT_STREQ(list[i].m_szNumber, numbers[i]) << i;
        EXPECT_EQ(list[i].m_nAnchor, i);
    }
    EXPECT_EQ(list.m_nNextId, 7);

    std::vector<std::string> body = BodyText();
    ASSERT_GE(body.size(), 6u);
    EXPECT_EQ(body[0], "1 Úvod");
    EXPECT_EQ(body[1], "1.1 Tepelné ztráty");
    EXPECT_EQ(body[2], "1.2 Otopná tělesa");
    EXPECT_EQ(body[3], "2 Potrubí");
    EXPECT_EQ(body[4], "2.1 Dimenze");
    EXPECT_EQ(body[5], "Hluboko[]");

    std::vector<std::string> contents = Calls(Journal(), "PSAddItemToContent");
    ASSERT_EQ(contents.size(), 7u);
    // level, text, anchor id (the journal keeps texts in UTF-8)
    EXPECT_EQ(contents[1], "PSAddItemToContent(1, \"1.1 Tepeln\xc3\xa9 ztr\xc3\xa1ty\", 1)");
    EXPECT_EQ(contents[4], "PSAddItemToContent(1, \"2.1 Dimenze\", 4)");
    EXPECT_EQ(contents[5], "PSAddItemToContent(26, \"Hluboko\", 5)");
    std::vector<std::string> anchors = Calls(Journal(), "PSTextAddAnchor");
    ASSERT_EQ(anchors.size(), 7u);
    EXPECT_EQ(anchors[6], "PSTextAddAnchor(6)");
}

TEST_F(PrintDoc, ABadCodeStopsTheFormatAndKeepsWhatWasWritten)
{
    PDTextFormat(m_body, "A@sB%.2xC", 1.0);
    PDTextFormat(m_body, "|D%xE");
    std::vector<std::string> calls = Calls(Journal());
    std::vector<std::string> expected = {"PSTextSetFont(\"Arial\", 238, 3.50, 1)", "PSTextAddText(\"A\")",
                                         "PSTextSetFont(\"Symbol\", 1, 3.50, 1)", "PSTextAddText(\"B\")",
                                         "PSTextAddText(\"|D\")"};
    EXPECT_EQ(calls, expected); // the Symbol font stays: nothing is closed after an error
}

int FillWideTable(void* userData, KPVTEXT* body, double size1, double size2, int);

TEST_F(PrintDoc, FormatErrorsChapterLimitAndLayoutEventsAreTraced)
{
    ASSERT_TRUE(tracecapture::Session::Instance().Begin());
    tracecapture::Take();
    PDTextFormat(m_body, "A%xB");
    PDTextFormat(m_body, "%.2x", 1.0);
    PDTextFormat(m_body, "@q");
    CString string;
    PDStringFormat(string, "x%.3", 1.0);
    CContentList list(m_doc, TRUE);
    PDTextFormat(m_body, "%k", &list, "Hluboko", 26);
    structVzhledStranky page;
    std::vector<double> seen;
    CheckTableWidth(FillWideTable, &seen, &page, 3.5, 3.0);
    std::string traces = tracecapture::Take();
    tracecapture::Session::Instance().End();

    EXPECT_NE(traces.find("Chybná syntaxe (2): A%xB\n"), std::string::npos) << traces;
    EXPECT_NE(traces.find("Chybná syntaxe (3): %.2x\n"), std::string::npos) << traces;
    EXPECT_NE(traces.find("Chybná syntaxe (1): @q\n"), std::string::npos) << traces;
    EXPECT_NE(traces.find("Chybná syntaxe (4): x%.3\n"), std::string::npos) << traces;
    EXPECT_NE(traces.find("Podporujeme maximalne 25 zanoreni kapitol (omezeni bufferu)!"), std::string::npos);
    EXPECT_NE(traces.find("Formatting Notification (in KPVTest.exe): STARTED"), std::string::npos);
    EXPECT_NE(traces.find("Formatting Notification (in KPVTest.exe): PAGE COMPLETED: 1"), std::string::npos);
    EXPECT_EQ(traces.find("Formatting Notification (in KPVTest.exe): FINISHED"), std::string::npos) << traces;
}

class Registry
{
public:
    // Author data under HKCU\Software\KALMERO\UdajeProTisk (the tests' shared folder names
    // KALMERO as the root); removed again afterwards.
    Registry() { RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_key, nullptr); }
    ~Registry()
    {
        if (m_key) RegCloseKey(m_key);
        RegDeleteKeyA(HKEY_CURRENT_USER, kKey);
    }
    void Text(const char* name, const char* value)
    {
        RegSetValueExA(m_key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), DWORD(strlen(value) + 1));
    }
    void Number(const char* name, DWORD value)
    {
        RegSetValueExA(m_key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    }
    static constexpr const char* kKey = "Software\\KALMERO\\UdajeProTisk";

private:
    HKEY m_key = nullptr;
};

void ResetAuthorData()
{
    structUdajeZpracovatele& d = PDUdajeZpracovatele();
    d.szZpracovatel[0] = d.szProjektant[0] = d.szEmail[0] = d.szTelefon[0] = d.szWeb[0] = 0;
    d.nIndex1 = d.nIndex2 = d.nIndex3 = 1;
}

TEST_F(PrintDoc, FooterShowsTheChosenAuthorData)
{
    struct Case
    {
        DWORD left, middle, right;
        const char* phone;
        std::vector<std::string> texts; // texts added to the footer's cells, in order
    } cases[] = {
        {0, 2, 1, "", {"PSTextAddText(\"www.projekce.cz\")", "PSTextAddText(\"\xc2\xa0/\xc2\xa0\")"}},
        {1, 1, 1, "777 123 456",
         {"PSTextAddText(\"Ing. Novák\")", "PSTextAddText(\"novak@projekce.cz\")",
          "PSTextAddText(\"Tel.: 777 123 456\")", "PSTextAddText(\"\xc2\xa0/\xc2\xa0\")"}},
        {2, 0, 0, "777 123 456", {"PSTextAddText(\"Projekce s.r.o.\")", "PSTextAddText(\"\xc2\xa0/\xc2\xa0\")"}},
    };
    for (Case& c : cases)
    {
        ResetAuthorData();
        Registry registry;
        registry.Text("Zpracovatel", "Projekce s.r.o.");
        registry.Text("Projektant", "Ing. Novák");
        registry.Text("Email", "novak@projekce.cz");
        registry.Text("Web", "www.projekce.cz");
        registry.Text("Telefon", c.phone);
        registry.Number("index1", c.left);
        registry.Number("index2", c.middle);
        registry.Number("index3", c.right);
        DeleteFileA(m_journal.c_str());
        VytvorPaticku(m_doc);
        std::vector<std::string> journal = Journal("PSDocCreateFooter");
        std::vector<std::string> texts = Calls(journal, "PSTextAddText");
        for (std::string& t : texts) // the UTF-8 journal names Novák in UTF-8
            if (t.find("Nov\xc3\xa1k") != std::string::npos) t = "PSTextAddText(\"Ing. Novák\")";
        EXPECT_EQ(texts, c.texts) << c.left << c.middle << c.right;
        std::vector<std::string> fields = Calls(journal, "PSTextAddPage");
        EXPECT_EQ(fields, (std::vector<std::string>{"PSTextAddPageNumber()", "PSTextAddPageCount()"}));
        EXPECT_EQ(Calls(journal, "PSDocSetFooterSpacing"), std::vector<std::string>{"PSDocSetFooterSpacing(4.00, 1)"});
    }
    ResetAuthorData();
}

TEST_F(PrintDoc, WithoutTheRegistryKeyTheFooterKeepsTheRecordsValues)
{
    ResetAuthorData();
    RegDeleteKeyA(HKEY_CURRENT_USER, Registry::kKey);
    StrCpy(PDUdajeZpracovatele().szProjektant, "Zadaný ručně");
    NactiUdajeZpracovatele();
    EXPECT_STREQ(PDUdajeZpracovatele().szProjektant, "Zadaný ručně");
    EXPECT_EQ(PDUdajeZpracovatele().nIndex2, 1);
    ResetAuthorData();
}

TEST_F(PrintDoc, HeaderAndHeadingBlockCarryTheJobAndAuthorData)
{
    ResetAuthorData();
    Registry registry;
    registry.Text("Zpracovatel", "Projekce s.r.o.");
    registry.Text("Projektant", "Ing. Novák");
    registry.Text("Email", "novak@projekce.cz");
    registry.Text("Telefon", "777 123 456");
    NactiUdajeZpracovatele();
    const structUdajeZpracovatele& author = PDUdajeZpracovatele();

    structPDHeader header;
    StrCpy(header.szProgram, "ZORVA");
    StrCpy(header.szVerze, "5.1.2");
    StrCpy(header.szRadek2Levy, "Bytový dům Lipová");
    StrCpy(header.szRadek3Levy, "Výpočet otopné soustavy");
    StrCpy(header.szRadek3Pravy, "m@h2@n");
    SYSTEMTIME date = {};
    date.wYear = 2021;
    date.wMonth = 3;
    date.wDay = 5;
    VytvorHeader(m_doc, &header, "Technická zpráva", TRUE, &date);

    structPDHlavicka heading;
    StrCpy(heading.szZpracovatel, author.szZpracovatel);
    StrCpy(heading.szProjektant, author.szProjektant);
    StrCpy(heading.szEmail, author.szEmail);
    StrCpy(heading.szTelefon, author.szTelefon);
    StrCpy(heading.szStavba, "Bytový dům Lipová");
    StrCpy(heading.szMisto, "Brno");
    StrCpy(heading.szZadavatel, "SVJ Lipová 12");
    StrCpy(heading.szZakazka, "Vytápění");
    StrCpy(heading.szArchiv, "2021/07");
    StrCpy(heading.szDatum, "5.3.2021");
    VytvorHlavicku(m_body, &heading);

    std::vector<std::string> body = BodyText();
    std::vector<std::string> expected = {"Stavba:\tBytový dům Lipová",
                                         "Místo:\tBrno\tZadavatel:\tSVJ Lipová 12",
                                         "Zpracovatel:\tProjekce s.r.o.",
                                         "Zakázka:\tVytápění\tArchiv:\t2021/07",
                                         "Projektant:\tIng. Novák\tDatum:\t5.3.2021",
                                         "E-mail:\tnovak@projekce.cz\tTelefon:\t777 123 456"};
    EXPECT_EQ(body, expected);

    std::vector<std::string> journal = Journal("PSDocCreateHeader");
    std::vector<std::string> texts = Calls(journal, "PSTextAddText");
    ASSERT_GE(texts.size(), 7u);
    EXPECT_EQ(texts[0], "PSTextAddText(\"Technick\xc3\xa1 zpr\xc3\xa1va\")");
    EXPECT_EQ(texts[1].rfind("PSTextAddText(\"ZORVA v.5.1.2 ", 0), 0u) << texts[1];
    EXPECT_EQ(texts[3], "PSTextAddText(\"Datum tisku: \")");
    EXPECT_NE(texts[4].find("2021"), std::string::npos) << texts[4];
    // the third row's right text goes through the FlexWrite codes
    std::vector<std::string> all = Calls(journal);
    auto at = std::find(all.begin(), all.end(), "PSTextAddText(\"m\")");
    ASSERT_NE(at, all.end());
    EXPECT_EQ(*(at + 1), "PSTextSuperscript()");
    EXPECT_EQ(*(at + 2), "PSTextAddText(\"2\")");
    EXPECT_EQ(*(at + 3), "PSTextBaseline()");
    std::vector<std::string> tables = Calls(journal, "PSTableSetColumnWidth");
    EXPECT_EQ(tables, (std::vector<std::string>{"PSTableSetColumnWidth(0, 1, 0.00, 1, 0.00)",
                                                "PSTableSetColumnWidth(1, 1, 40.00, 5, 0.00)",
                                                "PSTableSetColumnWidth(2, 1, 0.00, 1, 0.00)",
                                                "PSTableSetColumnWidth(3, 3, 0.00, 5, 0.00)"}));
    EXPECT_EQ(Calls(journal, "PSTextSetSpacing"), std::vector<std::string>{"PSTextSetSpacing(0.00, 4.00, 1, 1)"});
    ResetAuthorData();
}

TEST_F(PrintDoc, MarginsAddTheBindingAtTheSideOrAtTheTop)
{
    structVzhledStranky page;
    PDSetPageMargins(m_doc, &page);
    page.nVazbaBokem = 0;
    page.bZrcadlove = TRUE;
    PDSetPageMargins(m_doc, &page);
    std::vector<std::string> layouts = Calls(Journal(), "PSDocSetPageLayout");
    EXPECT_EQ(layouts, (std::vector<std::string>{"PSDocSetPageLayout(L 25.00 T 15.00 R 10.00 B 15.00 mirror 0 mask 124)",
                                                 "PSDocSetPageLayout(L 15.00 T 25.00 R 10.00 B 15.00 mirror 1 mask 124)"}));
}

// A table of ten fixed columns whose width follows the second font size, as the report
// composer's columns do: 61 mm at 3 pt does not fit the 175 mm of an A4 page between the
// margins, 55 mm at 2.75 pt does.
int FillWideTable(void* userData, KPVTEXT* body, double size1, double size2, int)
{
    std::vector<double>* seen = static_cast<std::vector<double>*>(userData);
    seen->push_back(size2);
    PDSetTextFont(*body, "Arial", 238, size1, 1);
    PSTextAddTextA(*body, "Tabulka");
    KPVTABLEDESC description = {10, {3, 0, 0}};
    KPVTABLE table = PSTextAddObject(*body, KPVOBJ_TABLE, &description);
    PSTableOption130(table, 1);
    PSTableSetFontA(table, "Arial", 238, size2, 0, 1);
    for (int c = 0; c < 10; c++)
    {
        PSTableSetColumnWidth(table, c, 0, size2 * 6.1, 1, 0.0);
        for (int r = 0; r < 3; r++) PDCellFormat(table, 0, c, r, "%d", r * 10 + c);
    }
    return 1;
}

TEST_F(PrintDoc, TooWideTableIsRetriedWithSmallerFont)
{
    structVzhledStranky page;
    std::vector<double> seen;
    EXPECT_EQ(CheckTableWidth(FillWideTable, &seen, &page, 3.5, 3.0), 0);
    EXPECT_TRUE(PDTableTooWide());

    seen.clear();
    double size1 = 0, size2 = 0;
    EXPECT_NE(PDFindTableFontSizes(FillWideTable, &seen, &page, &size1, &size2), 0);
    EXPECT_FALSE(PDTableTooWide());
    EXPECT_EQ(size1, 3.5);
    EXPECT_EQ(size2, 2.75);
    EXPECT_EQ(seen, (std::vector<double>{3.0, 2.75}));
}

TEST_F(PrintDoc, LayoutWarningsAreShownOncePerCodeAndCanBeSilenced)
{
    g_boxes.clear();
    AfxMessageBoxHandlerScope boxes(RecordBox);
    KPVERRORINFOA info = {};
    info.nCode = KPVERR_TABLE_TOO_WIDE;
    PDDocumentErrorCallback(0, KPVERR_TABLE_TOO_WIDE, &info, 0);
    PDDocumentErrorCallback(0, KPVERR_TABLE_TOO_WIDE, &info, 0);
    PDDocumentErrorCallback(0, KPVERR_BAD_HANDLE, &info, 0); // class 2: never shown
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text.rfind("Tabulka je širší než stránka.\n\nZašlete nám prosím tuto zakázku na e-mail ", 0), 0u)
        << g_boxes[0].text;
    EXPECT_EQ(g_boxes[0].style, UINT(MB_OKCANCEL | MB_ICONWARNING));
    PDSetupDocument(m_doc); // a new document shows its warnings again
    PDDocumentErrorCallback(0, KPVERR_TABLE_TOO_WIDE, &info, 0);
    EXPECT_EQ(g_boxes.size(), 2u);
}

TEST_F(PrintDoc, MultilineTextBreaksAtCarriageReturns)
{
    PDAddMultilineText(m_body, "první\r\ndruhý\rtřetí");
    PDAddMultilineText(m_body, "");
    std::vector<std::string> body = BodyText();
    EXPECT_EQ(body, (std::vector<std::string>{"první", "druhý", "třetí"}));
}

TEST_F(PrintDoc, NumbersFormatSendsTheThreeCharacters)
{
    PSSetNumbersFormatA(m_doc, 0, 2, ',', ' ', ' ', 0, 0, 0);
    PSSetNumbersFormatA(m_doc, 0, 2, 0, 0, 0, 0, 0, 0);
    std::vector<std::string> calls = Calls(Journal(), "PSSetNumbersFormat");
    EXPECT_EQ(calls, (std::vector<std::string>{"PSSetNumbersFormat(0, 2, 44, 32, 32)", "PSSetNumbersFormat(0, 2, 0, 0, 0)"}));
}

TEST_F(PrintDoc, NullTextReachesTheEngineAsNull)
{
    PSTextAddTextA(m_body, nullptr);
    PSTextAddTextA(m_body, "");
    std::vector<std::string> calls = Calls(Journal(), "PSTextAddText");
    EXPECT_EQ(calls, (std::vector<std::string>{"PSTextAddText(null)", "PSTextAddText(\"\")"}));
}

TEST_F(PrintDoc, ContextTextsAreSizedInCharactersNumbersInBytes)
{
    int size = 0;
    EXPECT_TRUE(PSGetContextA(m_doc, KPVDCI_PRINTER, nullptr, &size));
    int bytes = 0;
    EXPECT_TRUE(PSGetContext(m_doc, KPVDCI_PRINTER, nullptr, &bytes));
    EXPECT_EQ(size, (bytes + 1) / 2);
    char name[300];
    int characters = sizeof(name);
    EXPECT_TRUE(PSGetContextA(m_doc, KPVDCI_PRINTER, name, &characters));
    EXPECT_EQ(int(strlen(name)) + 1, characters);

    int page = -1;
    size = sizeof(page);
    EXPECT_TRUE(PSGetContextA(m_doc, KPVDCI_PREVIEW_PAGE_INDEX, &page, &size));
    EXPECT_EQ(size, 4);
}

std::vector<std::string> g_progress;
int g_progressFlag = 0;
int KPVCALL RecordProgress(int value, KPVPROGRESSA* info)
{
    g_progress.push_back(std::to_string(value) + ":" + (info && info->pszText ? info->pszText : "(null)"));
    if (info) info->nFlag = g_progressFlag;
    return 1;
}

TEST_F(PrintDoc, WritersTakeEightBitOptionsAndCarryTheProgressFlagBack)
{
    PSTextAddTextA(m_body, "Zpráva o výpočtu");
    std::string pdf = m_text + ".pdf", rtf = m_text + ".rtf";
    KPVPDFOPTIONSA options = {};
    options.pszTitle = "Zpráva";
    options.pfnProgress = RecordProgress;
    options.nProgressValue = 7;
    g_progress.clear();
    g_progressFlag = 0;
    EXPECT_TRUE(PSWritePDFA(m_doc, pdf.c_str(), &options));
    EXPECT_EQ(g_progress, std::vector<std::string>{"7:Strana 1 z 1"});
    EXPECT_EQ(ReadFile(pdf).substr(0, 5), "%PDF-");
    // A callback that leaves the flag at -1 stops the writing.
    g_progressFlag = -1;
    EXPECT_FALSE(PSWritePDFA(m_doc, pdf.c_str(), &options));
    DeleteFileA(pdf.c_str());

    KPVRTFOPTIONSA rtfOptions = {};
    rtfOptions.pszText[0] = "Zpráva";
    rtfOptions.pfnProgress = RecordProgress;
    g_progress.clear();
    g_progressFlag = 0;
    EXPECT_TRUE(PSWriteRTFA(m_doc, rtf.c_str(), &rtfOptions));
    EXPECT_EQ(g_progress, std::vector<std::string>{"0:RTF"});
    EXPECT_EQ(ReadFile(rtf).substr(0, 5), "{\\rtf");
    DeleteFileA(rtf.c_str());
    // The stopped PDF is the one problem of this document, shown as a layout warning.
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text.rfind("Chyba při vytváření souboru PDF.\n\n", 0), 0u);
}

TEST_F(PrintDoc, DestroyingKeepsThePrinterAndANullHolderDoesNothing)
{
    KPVDOC none = nullptr;
    EXPECT_TRUE(DestroyDocument(&none));
    EXPECT_TRUE(DestroyDocument(&m_doc));
    EXPECT_EQ(m_doc, nullptr);
    KPVDOC next = PSCreateDocument();
    structVzhledStranky page;
    PDSetupDocumentWithPrinter(next, &page);
    std::vector<std::string> journal = Journal("PSDestroyDocumentKeepPrinter");
    // With kept settings the next document gets them instead of the default printer.
    bool keptPrinter = !Calls(journal, "PSDocSetPrinter").empty();
    bool defaultPrinter = !Calls(journal, "PSSetActivePrinter").empty();
    EXPECT_NE(keptPrinter, defaultPrinter);
    EXPECT_TRUE(DestroyDocument(&next));
}

// The callers' names reach the engine's operations they mean: a title block bracketed on the
// document, a table made on the document, borders by width, white lines, a real number in the
// report's number format and a spacer.
TEST_F(PrintDoc, CallersNamesReachTheEngineByMeaning)
{
    PSSetNumbersFormatA(m_doc, 0, 2, ',', ' ', ' ', 0, 0, 0);
    EXPECT_EQ(PSBeginTitleBlock(m_doc), 1);
    PSTextAddTextA(m_body, "Provozní skupina 1");
    PSTextNewParagraph(m_body);
    EXPECT_EQ(PSEndTitleBlock(m_doc), 1);
    KPVTABLEDESC layout = {2, {1, 1, 0}};
    KPVTABLE table = PSTableCreate(m_doc, 2, &layout);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(PSTableSetMode(table, 1), 1);
    EXPECT_EQ(PSTableSetBorders(table, 0, 0, 0, 1, 0, 15, 0, 0.5), 1);
    EXPECT_EQ(PSTableSetLineColour(table, 0, 0, 0, 0, 0, 2, RGB(255, 255, 255), 1), 1);
    EXPECT_EQ(PSTableSetBorders(table, 0, 0, 0, 1, 0, 15, 0, std::numeric_limits<double>::quiet_NaN()), 0);
    PSTableSetTextCellA(table, 1, 0, 0, "Výkon");
    EXPECT_EQ(PSTableSetRealCell(table, 0, 1, 0, 1234.5, 2), 1);
    EXPECT_EQ(PSTextAddSpacer(m_body, 4.0), 1);
    EXPECT_EQ(PSDocSetPageData(m_doc, nullptr), 1);
    EXPECT_EQ(PSDocUpdate(m_doc), 1);

    std::vector<std::string> calls = Calls(Journal(), "PS");
    auto has = [&](const std::string& call) { return std::find(calls.begin(), calls.end(), call) != calls.end(); };
    EXPECT_TRUE(has("PSTextMark161()"));
    EXPECT_TRUE(has("PSTextMark162()"));
    EXPECT_TRUE(has("PSTextAddObject(2)"));
    EXPECT_TRUE(has("PSTextSetSpacing(0.00, 4.00, 1, 1)"));
    std::vector<std::string> lines = Journal("PSCreateLine(0.500");
    ASSERT_FALSE(lines.empty());
    EXPECT_FALSE(Journal("PSCreateNoLine()").empty());
    std::vector<std::string> text = BodyText();
    std::string all;
    for (const std::string& l : text) all += l + "\n";
    EXPECT_NE(all.find("Provozn\xed skupina 1"), std::string::npos);
    EXPECT_NE(all.find("1 234,50"), std::string::npos) << all;
}

} // namespace
