// Tests of the printer paper data, the job-data files and author data, and the preview's
// export commands, against the real engine (KPV.dll beside this program) and a printer of
// our own answered through the device-capabilities seam.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PrinterData.h"
#include "UdajeZakazky.h"
#include "afxseams.h"
#include "previewexport.h"
#include "printdoc.h"
#include "printres.h"
#include "tracecapture.h"
#include "regtransfer.h"

namespace {

std::string ProgramFolder()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    *strrchr(path, '\\') = 0;
    return path;
}

std::string TempFolder()
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    return temp;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::vector<std::string> JournalLines(const std::string& path, const char* call)
{
    std::vector<std::string> lines;
    std::istringstream in(ReadBytes(path));
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, strlen(call), call) == 0) lines.push_back(line);
    return lines;
}

struct Box
{
    std::string text, caption;
    UINT style;
};
std::vector<Box> g_boxes;
int g_boxAnswer = IDOK;
int RecordBox(HWND, LPCSTR text, LPCSTR caption, UINT style)
{
    g_boxes.push_back({text ? text : "", caption ? caption : "", style});
    return g_boxAnswer;
}

// ---- a printer of our own ------------------------------------------------------------------

struct FakeForm
{
    const char* name;
    WORD code;
    POINT size;
};
struct FakePrinter
{
    std::vector<std::pair<std::string, WORD>> bins;
    std::vector<FakeForm> forms;
    int binCodeCount = -1;  // -1: as many as names
    int calls = 0;
};
FakePrinter g_printer;

int WINAPI FakeDeviceCapabilities(LPCSTR, LPCSTR, WORD capability, LPSTR output, const DEVMODEA*)
{
    g_printer.calls++;
    int bins = static_cast<int>(g_printer.bins.size());
    int forms = static_cast<int>(g_printer.forms.size());
    switch (capability)
    {
    case DC_BINNAMES:
        if (output)
            for (int i = 0; i < bins; i++) strncpy(output + 24 * i, g_printer.bins[i].first.c_str(), 24);
        return bins;
    case DC_BINS:
        if (output)
            for (int i = 0; i < bins; i++) reinterpret_cast<WORD*>(output)[i] = g_printer.bins[i].second;
        return g_printer.binCodeCount >= 0 ? g_printer.binCodeCount : bins;
    case DC_PAPERNAMES:
        if (output)
            for (int i = 0; i < forms; i++) strncpy(output + 64 * i, g_printer.forms[i].name, 64);
        return forms;
    case DC_PAPERS:
        if (output)
            for (int i = 0; i < forms; i++) reinterpret_cast<WORD*>(output)[i] = g_printer.forms[i].code;
        return forms;
    case DC_PAPERSIZE:
        if (output)
            for (int i = 0; i < forms; i++) reinterpret_cast<POINT*>(output)[i] = g_printer.forms[i].size;
        return forms;
    }
    return -1;
}

class PrintUi : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        AfxMessageBoxHandlerScope boxes(RecordBox);
        ASSERT_TRUE(PDLoadEngine(ProgramFolder().c_str(), nullptr));
        CPrinterData::SetDeviceCapabilitiesProc(FakeDeviceCapabilities);
    }
    static void TearDownTestSuite()
    {
        CPrinterData::SetDeviceCapabilitiesProc(nullptr);
        PDUnloadEngine();
    }

    void SetUp() override
    {
        m_journal = TempFolder() + "kalmero_printui_journal.txt";
        DeleteFileA(m_journal.c_str());
        SetEnvironmentVariableA("KPV_JOURNAL", m_journal.c_str());
        g_boxes.clear();
        g_boxAnswer = IDOK;
        m_previousBox = AfxSetMessageBoxHandler(RecordBox);
        g_printer = FakePrinter();
        g_printer.bins = {{"Automaticky", 7}, {"Zásobník 1", 1}, {"Ruční podávání", 4}};
        g_printer.forms = {{"Letter", 1, {2159, 2794}}, {"A4 (tiskárna)", 999, {2100, 2960}},
                           {"A3", 8, {2970, 4200}}};
        m_doc = PSCreateDocument();
        ASSERT_NE(m_doc, nullptr);
        // A named printer the spooler does not know keeps the engine's own settings.
        KPVPRINTERRECA printer = {"Tiskárna zkušební", 0, 0, 0, 0};
        PSSelectOutputDeviceA(m_doc, 4, &printer);
        CPrinterData& data = PrinterData();
        data.m_hDocument = m_doc;
        data.m_szPrinter[0] = 0;
        data.m_szPort[0] = 0;
        data.m_Bins.DeleteAll();
        data.m_Forms.DeleteAll();
    }
    void TearDown() override
    {
        PrinterData().m_hDocument = nullptr;
        if (m_doc) PSDestroyDocument(m_doc);
        AfxSetMessageBoxHandler(m_previousBox);
        SetEnvironmentVariableA("KPV_JOURNAL", nullptr);
    }

    KPVDOC m_doc = nullptr;
    std::string m_journal;
    AfxMessageBoxHandler m_previousBox = nullptr;
};

// ---- printer paper data ----------------------------------------------------------------------

TEST_F(PrintUi, RefreshReadsThePrinterOnceAndAgainForAnotherPrinter)
{
    CPrinterData& data = PrinterData();
    ASSERT_TRUE(data.Refresh());
    ASSERT_EQ(data.m_Bins.Count, 3);
    ASSERT_EQ(data.m_Forms.Count, 3);
    EXPECT_STREQ(data.m_Bins[1].szName, "Zásobník 1");
    EXPECT_EQ(data.m_Bins[2].nCode, 4);
    EXPECT_STREQ(data.m_Forms[1].szName, "A4 (tiskárna)");
    EXPECT_EQ(data.m_Forms[1].nCode, 999);
    EXPECT_EQ(data.m_Forms[2].nWidth, 2970);
    EXPECT_EQ(data.m_Forms[2].nLength, 4200);
    EXPECT_STREQ(data.m_szPrinter, "Tiskárna zkušební");

    int calls = g_printer.calls;
    EXPECT_TRUE(data.Refresh());
    EXPECT_EQ(g_printer.calls, calls) << "the same printer and port are not asked again";

    KPVPRINTERRECA other = {"Jiná tiskárna", 0, 0, 0, 0};
    PSSelectOutputDeviceA(m_doc, 4, &other);
    EXPECT_TRUE(data.Refresh());
    EXPECT_GT(g_printer.calls, calls);
    EXPECT_STREQ(data.m_szPrinter, "Jiná tiskárna");
}

TEST_F(PrintUi, RefreshFailuresLeaveListsEmptyAndTryAgain)
{
    ASSERT_TRUE(tracecapture::Session::Instance().Begin());
    tracecapture::Take();
    CPrinterData& data = PrinterData();

    g_printer.bins.clear();
    EXPECT_FALSE(data.Refresh());
    EXPECT_EQ(data.m_Bins.Count, 0);
    EXPECT_EQ(data.m_Forms.Count, 0);
    EXPECT_STREQ(data.m_szPrinter, "") << "a failed refresh keeps the held printer";

    g_printer.bins = {{"A", 1}, {"B", 2}};
    g_printer.binCodeCount = 1;
    EXPECT_FALSE(data.Refresh());
    EXPECT_EQ(data.m_Bins.Count, 0);

    // A name that fills its whole width is kept one character shorter.
    g_printer.binCodeCount = -1;
    std::string longName(24, 'x');
    g_printer.bins = {{longName, 1}};
    EXPECT_TRUE(data.Refresh());
    EXPECT_EQ(std::string(data.m_Bins[0].szName), std::string(23, 'x'));

    std::string traces = tracecapture::Take();
    tracecapture::Session::Instance().End();
    EXPECT_NE(traces.find("DeviceCapabilities vraci pocet DC_BINNAMES = 0"), std::string::npos) << traces;
    EXPECT_NE(traces.find("DeviceCapabilities vraci ruzne pocty DC_BINS a DC_BINNAMES"), std::string::npos);
    EXPECT_NE(traces.find("Prekrocena delka BIN_NAME_MAX"), std::string::npos);
}

TEST_F(PrintUi, MatchChoosesTheNearestFormAndKeepsAKnownSource)
{
    CPrinterData& data = PrinterData();
    ASSERT_TRUE(data.Refresh());
    structVzhledStranky page;  // A4 2100 x 2970, code 9, which this printer does not have
    page.nZdroj = 4;           // a source the printer has
    EXPECT_TRUE(data.MatchPrinterPage(&page));
    EXPECT_EQ(page.nPapir, 999);
    EXPECT_EQ(page.nSirkaPapiru, 2100);
    EXPECT_EQ(page.nDelkaPapiru, 2960);
    EXPECT_EQ(page.nZdroj, 4);
    EXPECT_EQ(page.nOrientace, 1);
    std::vector<std::string> paper = JournalLines(m_journal, "PSDocSetPaper");
    ASSERT_FALSE(paper.empty());
    EXPECT_NE(paper.back().find("210.00 x 296.00"), std::string::npos) << paper.back();

    // A source the printer lacks: the printer's default source (here the one the engine holds).
    structVzhledStranky other;
    other.nZdroj = 512;
    int engineSource = 0;
    short word = 0;
    int size = 2;
    ASSERT_TRUE(PSGetContextA(m_doc, KPVDCI_PRINTER_DEFAULT_SOURCE, &word, &size));
    engineSource = static_cast<WORD>(word);
    EXPECT_TRUE(data.MatchPrinterPage(&other));
    EXPECT_EQ(other.nZdroj, engineSource);
    EXPECT_NE(other.nZdroj, 512);
}

TEST_F(PrintUi, LandscapeGivesTheLengthAsPageWidth)
{
    CPrinterData& data = PrinterData();
    ASSERT_TRUE(data.Refresh());
    structVzhledStranky page;
    page.nPapir = 8;  // A3
    page.nOrientace = 2;
    page.bZrcadlove = TRUE;
    EXPECT_TRUE(data.MatchPrinterPage(&page));
    EXPECT_EQ(page.nOrientace, 2);
    EXPECT_EQ(page.nSirkaPapiru, 2970);
    std::vector<std::string> paper = JournalLines(m_journal, "PSDocSetPaper");
    ASSERT_FALSE(paper.empty());
    EXPECT_NE(paper.back().find("420.00 x 297.00"), std::string::npos) << paper.back();

    KPVPAPER record;
    MakePaperRecord(&page, &record);
    EXPECT_DOUBLE_EQ(record.dWidth, 420.0);
    EXPECT_DOUBLE_EQ(record.dHeight, 297.0);
    EXPECT_EQ(record.nResolution, 300);
    EXPECT_EQ(record.bMirror, 1);
}

TEST_F(PrintUi, MatchWithoutFormsAndReadWithAnUnknownPaperFail)
{
    CPrinterData& data = PrinterData();
    structVzhledStranky page;
    EXPECT_FALSE(data.MatchPrinterPage(&page)) << "no forms read yet";
    EXPECT_EQ(page.nPapir, 9);

    ASSERT_TRUE(data.Refresh());
    KPVPRINTERRECA unknown = {nullptr, 77, 1, 7, 0};
    PSSelectOutputDeviceA(m_doc, 4, &unknown);
    structVzhledStranky read;
    EXPECT_FALSE(data.ReadPrinterPage(&read));
    EXPECT_EQ(read.nPapir, 77) << "values read before the failure stay";
    EXPECT_EQ(read.nSirkaPapiru, 2100);
}

TEST_F(PrintUi, DocumentsSetUpWithThePrinterDataGetTheMatchedPaper)
{
    PDUsePrinterData();
    CPrintDocumentHolder holder;
    structVzhledStranky page;
    KPVDOC document = holder.Create(&page);
    ASSERT_NE(document, nullptr);
    PDSetPrinterDataHooks(nullptr);
    EXPECT_EQ(PrinterData().m_hDocument, document);
    // Without a printer of the spooler the engine reports no name; whatever it reports, the
    // appearance keeps a paper of a known size.
    EXPECT_GT(page.nSirkaPapiru, 0);
    EXPECT_GT(page.nDelkaPapiru, 0);
    holder.Destroy();
    PrinterData().m_hDocument = m_doc;
}

// ---- job data files ---------------------------------------------------------------------------

class ZakFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = TempFolder() + "kalmero_zak\\";
        CreateDirectoryA(m_folder.c_str(), nullptr);
    }
    std::string m_folder;
};

TEST_F(ZakFiles, WriteAndReadBackInCodePage1250)
{
    structZakData data;
    data.archiv = "A-12/2021";
    data.stavba = "Dům = nový";
    data.misto = "Kolín";
    data.investor = "Obec Žďár";
    data.datum = "5.3.2021";
    data.poznamka = "první řádek\r\n; druhý s poznámkou\r\ntřetí=3";
    std::string path = m_folder + "naše.zak";
    CString reason;
    ASSERT_EQ(WriteZakFile(path.c_str(), data, reason), zakOK);

    std::string bytes = ReadBytes(path);
    const std::string mark = "\xDA\x64\x61je zak\xE1zky\r\n";  // "Údaje zakázky" in code page 1250
    EXPECT_EQ(bytes.compare(0, mark.size(), mark), 0);
    EXPECT_NE(bytes.find("\r\n;stavba\r\nstavba=D\xF9m = nov\xFD\r\n\r\n"), std::string::npos);
    EXPECT_NE(bytes.find(";poznamka\r\npoznamka=prvn\xED \xF8\xE1\x64\x65k\r\n; druh"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 9), "t\xF8\x65t\xED=3\r\n");

    structZakData back;
    ASSERT_EQ(ReadZakFile(path.c_str(), back, reason), zakOK);
    EXPECT_STREQ(back.archiv, "A-12/2021");
    EXPECT_STREQ(back.stavba, "Dům = nový") << "a value keeps every '=' after the first";
    EXPECT_STREQ(back.misto, "Kolín");
    EXPECT_STREQ(back.investor, "Obec Žďár");
    EXPECT_STREQ(back.datum, "5.3.2021");
    EXPECT_STREQ(back.poznamka, "první řádek\r\n; druhý s poznámkou\r\ntřetí=3");
}

TEST_F(ZakFiles, ReadingKeepsFieldsOfMissingOrUnknownKeys)
{
    struct Case
    {
        const char* contents;
        int result;
        const char* stavba;
        const char* misto;
    };
    const Case cases[] = {
        {"Údaje zakázky\r\nSTAVBA=Velká\r\nMISTO=Brno\r\n", zakOK, "stará", "staré"},
        {"Údaje zakázky\r\n  stavba=  Škola  \r\n;misto=Brno\r\n", zakOK, "  Škola", "staré"},
        {"Udaje zakazky\r\nstavba=Škola\r\n", zakNotZakFile, "stará", "staré"},
        {"", zakNotZakFile, "stará", "staré"},
    };
    for (const Case& c : cases)
    {
        std::string path = m_folder + "case.zak";
        WriteBytes(path, c.contents);
        structZakData data;
        data.stavba = "stará";
        data.misto = "staré";
        CString reason;
        EXPECT_EQ(ReadZakFile(path.c_str(), data, reason), c.result) << c.contents;
        EXPECT_STREQ(data.stavba, c.stavba) << c.contents;
        EXPECT_STREQ(data.misto, c.misto) << c.contents;
    }
    structZakData data;
    CString reason;
    EXPECT_EQ(ReadZakFile((m_folder + "není.zak").c_str(), data, reason), zakCannotOpen);
    EXPECT_FALSE(reason.IsEmpty());
    EXPECT_EQ(WriteZakFile((m_folder + "chybí\\x.zak").c_str(), data, reason), zakCannotOpen);
    EXPECT_FALSE(reason.IsEmpty());
}

TEST_F(ZakFiles, SavedNameTakesTheZakExtension)
{
    EXPECT_STREQ(ZakFilePathFor("C:\\Data\\naše.txt"), "C:\\Data\\naše.zak");
    EXPECT_STREQ(ZakFilePathFor("C:\\Data\\zakázka"), "C:\\Data\\zakázka.zak");
    EXPECT_STREQ(ZakFilePathFor("C:\\Data\\a.b.zak"), "C:\\Data\\a.b.zak");
}

// ---- author data ------------------------------------------------------------------------------

class AutorData : public testing::Test
{
protected:
    void SetUp() override
    {
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\KALMERO_TEST_PRINTUI");
    }
    void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\KALMERO_TEST_PRINTUI"); }
    const char* m_root = "KALMERO_TEST_PRINTUI";
};

TEST_F(AutorData, WrittenValuesReadBackAndMissingOnesKeepDefaults)
{
    EXPECT_FALSE(AutorDataExist(m_root));
    structAutorData empty;
    ReadAutorData(m_root, empty);
    EXPECT_TRUE(empty.projektant.IsEmpty());
    EXPECT_EQ(empty.index1, 1);

    structAutorData data;
    data.zpracovatel = "Topení s.r.o.";
    data.projektant = "Ing. Čermák";
    data.email = "info@example.cz";
    data.web = "www.example.cz";
    data.telefon = "123 456 789";
    data.index1 = 2;
    data.index2 = 2;
    data.index3 = 0;
    WriteAutorData(m_root, data);
    EXPECT_TRUE(AutorDataExist(m_root));
    structAutorData back;
    ReadAutorData(m_root, back);
    EXPECT_STREQ(back.projektant, "Ing. Čermák");
    EXPECT_STREQ(back.web, "www.example.cz");
    EXPECT_EQ(back.index1, 2);
    EXPECT_EQ(back.index3, 0);
    EXPECT_STREQ(FooterLeft(back), "Topení s.r.o.");
    EXPECT_STREQ(FooterMiddle(back), "www.example.cz");
    EXPECT_STREQ(FooterRight(back), "");
    back.index3 = 1;
    EXPECT_STREQ(FooterRight(back), "Tel.: 123 456 789");
}

TEST_F(AutorData, CheckNamesTheFirstMissingChosenText)
{
    struct Case
    {
        int i1, i2, i3;
        const char* projektant;
        const char* telefon;
        int control;
        const char* message;
    };
    const Case cases[] = {
        {1, 0, 0, "  ", "", IDC_ZP_PROJEKTANT, "Údaj \"Projektant\" je třeba zadat."},
        {2, 0, 0, "Novák", "", IDC_ZP_ZPRACOVATEL, "Údaj \"Zpracovatel\" je třeba zadat."},
        {0, 1, 0, "", "", IDC_ZP_EMAIL, "Údaj \"E-mail\" je třeba zadat."},
        {0, 2, 0, "", "", IDC_ZP_WEB, "Údaj \"Web\" je třeba zadat."},
        {0, 0, 1, "", " ", IDC_ZP_TELEFON, "Údaj \"Telefon\" je třeba zadat."},
        {1, 0, 1, "Novák", "1", 0, ""},
        {0, 0, 0, "", "", 0, ""},
    };
    for (const Case& c : cases)
    {
        structAutorData data;
        data.index1 = c.i1;
        data.index2 = c.i2;
        data.index3 = c.i3;
        data.projektant = c.projektant;
        data.telefon = c.telefon;
        CString message;
        EXPECT_EQ(CheckAutorData(data, message), c.control) << c.message;
        EXPECT_STREQ(message, c.message);
    }
}

TEST_F(AutorData, SnapshotPutsBackWhatWasThereBefore)
{
    // First start: the key did not exist, so Cancel leaves none.
    {
        CAutorDataSnapshot snapshot(m_root);
        structAutorData data;
        data.projektant = "Novák";
        WriteAutorData(m_root, data);
        ASSERT_TRUE(AutorDataExist(m_root));
        snapshot.Restore();
        EXPECT_FALSE(AutorDataExist(m_root));
    }
    // Later runs: the earlier values come back, values that were missing go again.
    structAutorData before;
    before.projektant = "Novák";
    before.index2 = 2;
    WriteAutorData(m_root, before);
    CAutorDataSnapshot snapshot(m_root);
    structAutorData changed;
    changed.projektant = "Dvořák";
    changed.index2 = 0;
    WriteAutorData(m_root, changed);
    WriteJobDesigner(m_root, "Svoboda");
    snapshot.Restore();
    structAutorData back;
    ReadAutorData(m_root, back);
    EXPECT_STREQ(back.projektant, "Novák");
    EXPECT_EQ(back.index2, 2);
    CString designer;
    EXPECT_FALSE(RegTransferCString(1, m_root, "UdajeProTisk", nullptr, "Projektant_zakazka", &designer));
}

TEST_F(AutorData, ZakFolderFollowsTheDocumentsFolder)
{
    EXPECT_STREQ(ZakFolder(m_root), "") << "no documents folder";
    std::string documents = TempFolder() + "kalmero_docs";
    CreateDirectoryA(documents.c_str(), nullptr);
    CString value = documents.c_str();
    RegTransferCString(0, m_root, "Path", nullptr, "DOCUMENTS", &value);
    CString folder = ZakFolder(m_root);
    EXPECT_STREQ(folder, (documents + "\\DlgZakazka_txt\\").c_str());
    DWORD attributes = GetFileAttributesA(folder);
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
    value = "Q:\\neexistuje\\nikde";
    RegTransferCString(0, m_root, "Path", nullptr, "DOCUMENTS", &value);
    EXPECT_STREQ(ZakFolder(m_root), "");
}

// ---- preview exports --------------------------------------------------------------------------

class Exports : public PrintUi
{
protected:
    void SetUp() override
    {
        PrintUi::SetUp();
        PDSetupDocument(m_doc);
        KPVTEXT body = PSDocGetBody(m_doc, 1, 0);
        PSTextAddTextA(body, "Výpočet tepelných ztrát");
        PSTextNewLine(body);
        PSTextAddTextA(body, "Žluťoučký kůň úpěl ďábelské ódy.");
        m_out = testkit_out();
    }
    static std::string testkit_out()
    {
        std::string folder = ProgramFolder() + "\\printui";
        CreateDirectoryA(folder.c_str(), nullptr);
        return folder + "\\";
    }
    std::string m_out;
};

TEST_F(Exports, TheFilterIndexChoosesTheFormat)
{
    struct Case
    {
        int filter;
        const char* name;
        std::string start;
    };
    const Case cases[] = {
        {psfPdf, "report.pdf", "%PDF-"},
        {psfRtf, "report.rtf", "{\\rtf1"},
        {psfText, "report.txt", "V\xFDpo\xE8\x65t"},
        {psfUnicodeText, "unicode.pdf", std::string("\xFF\xFEV\0\xFD\0", 6)},
    };
    for (const Case& c : cases)
    {
        std::string path = m_out + c.name;
        DeleteFileA(path.c_str());
        EXPECT_TRUE(PreviewSaveFile(nullptr, m_doc, path.c_str(), c.filter)) << c.name;
        std::string bytes = ReadBytes(path);
        EXPECT_EQ(bytes.compare(0, c.start.size(), c.start), 0) << c.name;
    }
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(Exports, FailedWritesAndCopiesAreReported)
{
    std::string path = m_out + "chybí\\report.pdf";
    EXPECT_FALSE(PreviewSaveFile(nullptr, m_doc, path.c_str(), psfPdf));
    // The document's error callback may have told of the engine's error already (once per
    // document); the preview names the file every time.
    ASSERT_FALSE(g_boxes.empty());
    EXPECT_EQ(g_boxes.back().text, "Soubor " + path + " se nepodařilo uložit.");
    EXPECT_EQ(g_boxes.back().caption, "Chyba");
    EXPECT_EQ(g_boxes.back().style, UINT(MB_OK | MB_ICONERROR));
    for (int filter : {psfRtf, psfText})
    {
        g_boxes.clear();
        EXPECT_FALSE(PreviewSaveFile(nullptr, m_doc, path.c_str(), filter));
        ASSERT_FALSE(g_boxes.empty());
        EXPECT_EQ(g_boxes.back().text, "Soubor " + path + " se nepodařilo uložit.");
    }

    g_boxes.clear();
    EXPECT_FALSE(PreviewCopyToClipboard(nullptr, nullptr, 0)) << "no document";
    ASSERT_FALSE(g_boxes.empty());
    EXPECT_EQ(g_boxes.back().text, "Zkopírování do schránky se nezdařilo.");

    g_boxes.clear();
    EXPECT_TRUE(PreviewCopyToClipboard(nullptr, m_doc, 0));
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(Exports, OptionRecordsHoldTheFixedValues)
{
    KPVPDFOPTIONSA pdf;
    memset(&pdf, 0x55, sizeof(pdf));
    InitPdfOptions(&pdf);
    const int* fixed = reinterpret_cast<const int*>(static_cast<intptr_t>(pdf.nFlags));
    EXPECT_EQ(fixed[0], 1);
    EXPECT_EQ(fixed[1], -1);
    EXPECT_EQ(fixed[2], 0);
    EXPECT_EQ(pdf.nProgressValue, 1);
    double d[2];
    memcpy(d, pdf.reserved32, 16);
    EXPECT_EQ(d[0], 10.0);
    EXPECT_EQ(d[1], 2.0);
    EXPECT_EQ(pdf.pszTitle, nullptr);
    EXPECT_EQ(pdf.pfnProgress, nullptr);
    EXPECT_EQ(pdf.nLastPage, 0);

    KPVRTFOPTIONSA rtf;
    memset(&rtf, 0x55, sizeof(rtf));
    InitRtfOptions(&rtf);
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&rtf);
    int i44, i88;
    double d56, d64;
    memcpy(&i44, bytes + 44, 4);
    memcpy(&i88, bytes + 88, 4);
    memcpy(&d56, bytes + 56, 8);
    memcpy(&d64, bytes + 64, 8);
    EXPECT_EQ(i44, 1);
    EXPECT_EQ(i88, 1);
    EXPECT_EQ(d56, 2.0);
    EXPECT_EQ(d64, 100.0);
    EXPECT_EQ(rtf.pszText[0], nullptr);
    EXPECT_EQ(rtf.pfnProgress, nullptr);
}

TEST_F(Exports, TempFoldersSkipExistingNumbersAndGoAtTheEnd)
{
    std::string base = TempFolder() + "KALMERO\\";
    CreateDirectoryA(base.c_str(), nullptr);
    RemoveDirectoryA((base + "1A2D").c_str());
    CreateDirectoryA((base + "1A2B").c_str(), nullptr);
    CreateDirectoryA((base + "1A2C").c_str(), nullptr);
    char folder[MAX_PATH];
    ASSERT_TRUE(CreatePreviewTempFolderFrom(folder, 0x1A2B));
    EXPECT_EQ(std::string(folder), base + "1A2D\\");
    RemoveDirectoryA((base + "1A2B").c_str());
    RemoveDirectoryA((base + "1A2C").c_str());

    // Two mail files in two numbered folders; both go at the end, "KALMERO" stays.
    RunPostponedDeletes();
    char first[MAX_PATH], second[MAX_PATH];
    ASSERT_TRUE(CreatePreviewTempFolder(first));
    ASSERT_TRUE(CreatePreviewTempFolder(second));
    EXPECT_STRNE(first, second);
    std::string a = std::string(first) + "vypocet.pdf", b = std::string(second) + "vypocet.rtf";
    ASSERT_TRUE(PreviewWriteFile(m_doc, a.c_str(), psfPdf));
    ASSERT_TRUE(PreviewWriteFile(m_doc, b.c_str(), psfRtf));
    AddPostponedDelete(a.c_str());
    AddPostponedDelete(b.c_str());
    AddPostponedDelete((std::string(folder) + "vypocet.pdf").c_str());  // never written
    EXPECT_EQ(PostponedDeleteCount(), 3);
    RunPostponedDeletes();
    EXPECT_EQ(PostponedDeleteCount(), 0);
    EXPECT_EQ(GetFileAttributesA(a.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA(first), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA(second), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA(folder), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesA(base.c_str()), INVALID_FILE_ATTRIBUTES);
}

// ---- Word ----

struct WordKey
{
    WordKey(const char* command)
    {
        HKEY key = nullptr;
        RegCreateKeyExA(HKEY_CLASSES_ROOT, "Applications\\Winword.exe\\shell\\edit\\command", 0,
                        nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
        RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command),
                       static_cast<DWORD>(strlen(command) + 1));
        RegCloseKey(key);
    }
    ~WordKey() { RegDeleteTreeA(HKEY_CLASSES_ROOT, "Applications\\Winword.exe"); }
};

std::string g_started, g_parameters;
BOOL WINAPI RecordShell(SHELLEXECUTEINFOA* info)
{
    g_started = info->lpFile ? info->lpFile : "";
    g_parameters = info->lpParameters ? info->lpParameters : "";
    return TRUE;
}

TEST_F(Exports, WordPathComesFromTheQuotedRegistration)
{
    struct Case
    {
        const char* command;
        BOOL result;
        const char* path;
    };
    const Case cases[] = {
        {"\"C:\\Program Files\\Office\\WINWORD.EXE\" /n \"%1\"", TRUE, "C:\\Program Files\\Office\\WINWORD.EXE"},
        {"C:\\Office\\WINWORD.EXE /n", FALSE, ""},
        {"\"C:\\Office\\WINWORD.EXE /n", FALSE, ""},
    };
    for (const Case& c : cases)
    {
        WordKey key(c.command);
        char path[MAX_PATH] = "";
        EXPECT_EQ(GetMicrosoftWordPath(path, sizeof(path)), c.result) << c.command;
        EXPECT_STREQ(path, c.path);
    }
    char path[MAX_PATH] = "";
    EXPECT_FALSE(GetMicrosoftWordPath(path, sizeof(path))) << "no registration";
    WordKey key("\"C:\\Office\\WINWORD.EXE\"");
    char small[10];
    EXPECT_FALSE(GetMicrosoftWordPath(small, sizeof(small)));
}

TEST_F(Exports, WordGetsTheQuotedFileAndAFailedStartIsShown)
{
    RunPostponedDeletes();
    WordKey key("\"C:\\Office\\WINWORD.EXE\" /n \"%1\"");
    PreviewShellExecuteProc previous = SetPreviewShellExecute(RecordShell);
    EXPECT_TRUE(PreviewEditInWord(nullptr, m_doc));
    SetPreviewShellExecute(previous);
    EXPECT_EQ(g_started, "C:\\Office\\WINWORD.EXE");
    ASSERT_EQ(g_parameters.compare(0, 4, "/f \""), 0) << g_parameters;
    ASSERT_EQ(g_parameters.back(), '"');
    std::string file = g_parameters.substr(4, g_parameters.size() - 5);
    EXPECT_EQ(file.substr(file.size() - 12), "\\vypocet.rtf");
    EXPECT_EQ(ReadBytes(file).compare(0, 6, "{\\rtf1"), 0);
    EXPECT_EQ(PostponedDeleteCount(), 1);

    // Word's file is gone: the system's reason in the warning box, the RTF still goes at the end.
    EXPECT_FALSE(PreviewEditInWord(nullptr, m_doc));
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text.compare(0, 45, "Nepodařilo se spustit soubor Microsoft Word\n\n"), 0) << g_boxes[0].text;
    EXPECT_GT(g_boxes[0].text.size(), 45u);
    EXPECT_EQ(g_boxes[0].caption, "Chyba");
    EXPECT_EQ(g_boxes[0].style, UINT(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(PostponedDeleteCount(), 2);
    RunPostponedDeletes();
    EXPECT_EQ(GetFileAttributesA(file.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace

// ---- page setup drawing and margins ------------------------------------------------------------

#include "PageSetup.h"
#include "preview.h"

namespace {

TEST(PageSetupDrawing, DefaultA4PortraitFitsTheHeight)
{
    structVzhledStranky page;
    PageSetupLayout layout;
    ComputePageSetupLayout(&page, 202, 202, &layout);
    ASSERT_TRUE(layout.bPages);
    EXPECT_FALSE(layout.bTwoPages);
    // t = 200 / 2970; the page is centred across: 100 - t * 2100 / 2
    EXPECT_EQ(layout.page1.top, 0);
    EXPECT_EQ(layout.page1.left, 29);
    EXPECT_EQ(layout.page1.bottom, 200);
    EXPECT_EQ(layout.page1.right, 29 + 141);
    EXPECT_TRUE(layout.bTextFits);
    EXPECT_EQ(layout.nBinding, 6);   // 100 * t
    EXPECT_EQ(layout.nLeft, 11);     // 150 * t + 1
    EXPECT_EQ(layout.nRight, 7);     // 100 * t + 1
}

TEST(PageSetupDrawing, MirroredMarginsDrawTwoFacingPages)
{
    structVzhledStranky page;
    page.bZrcadlove = TRUE;
    PageSetupLayout layout;
    ComputePageSetupLayout(&page, 202, 202, &layout);
    ASSERT_TRUE(layout.bTwoPages);
    // 2 * 2100 + 300 tenths across 200 pixels: t = 200 / 4500, centred vertically
    EXPECT_EQ(layout.page1.left, 0);
    EXPECT_EQ(layout.page1.right, 93);
    EXPECT_EQ(layout.page2.left, 93 + 13);
    EXPECT_EQ(layout.page2.right - layout.page2.left, 93);
    EXPECT_EQ(layout.page1.top, 100 - 66);
}

TEST(PageSetupDrawing, NoTextAreaAndNoPaperSize)
{
    structVzhledStranky page;
    page.nOkrajLevy = 1500;
    page.nOkrajPravy = 1500;
    PageSetupLayout layout;
    ComputePageSetupLayout(&page, 202, 202, &layout);
    EXPECT_TRUE(layout.bPages);
    EXPECT_FALSE(layout.bTextFits) << "150 + 150 mm on a 210 mm page";

    // A paper reported without a size or a frame without height draws no page at all
    // instead of dividing by zero.
    structVzhledStranky zero;
    zero.nSirkaPapiru = 0;
    ComputePageSetupLayout(&zero, 202, 202, &layout);
    EXPECT_FALSE(layout.bPages);
    zero = structVzhledStranky();
    zero.nDelkaPapiru = 0;
    zero.nOrientace = 2;
    ComputePageSetupLayout(&zero, 202, 202, &layout);
    EXPECT_FALSE(layout.bPages);
    ComputePageSetupLayout(&page, 202, 0, &layout);
    EXPECT_FALSE(layout.bPages);
}

TEST(PageSetupMargins, TypedMillimetresBecomeTenthsWithinTheRange)
{
    struct Case
    {
        const char* text;
        WORD tenths;
        BOOL readable;
    };
    const Case cases[] = {
        {"12.5", 125, TRUE}, {"12,5", 125, TRUE}, {"15", 150, TRUE},   {"2,3", 23, TRUE},
        {"0", 0, TRUE},      {"", 0, FALSE},      {"abc", 0, FALSE},   {"12mm", 0, FALSE},
        {"-5", 0, TRUE},     {"500", 5000, TRUE}, {"7000", 5000, TRUE}, {"1e300000", 0, FALSE},
        {"nan", 0, FALSE},   {"inf", 0, FALSE},
    };
    for (const Case& c : cases)
    {
        BOOL readable = -1;
        EXPECT_EQ(MarginTextToTenths(c.text, &readable), c.tenths) << c.text;
        EXPECT_EQ(readable, c.readable) << c.text;
    }
    EXPECT_STREQ(MarginTenthsToText(150), "15");
    EXPECT_STREQ(MarginTenthsToText(0), "0");
}

// ---- preview rules and contents tree -----------------------------------------------------------

TEST(PreviewRules, MouseModeFollowsToolAndKeys)
{
    // tool, none, Ctrl, Alt, both
    const int table[4][5] = {{0, 3, 1, 2, 2}, {1, 1, 3, 2, 3}, {2, 4, 4, 4, 4}, {3, 0, 0, 0, 0}};
    for (const auto& row : table)
    {
        EXPECT_EQ(PreviewMouseMode(row[0], FALSE, FALSE), row[1]) << row[0];
        EXPECT_EQ(PreviewMouseMode(row[0], TRUE, FALSE), row[2]) << row[0];
        EXPECT_EQ(PreviewMouseMode(row[0], FALSE, TRUE), row[3]) << row[0];
        EXPECT_EQ(PreviewMouseMode(row[0], TRUE, TRUE), row[4]) << row[0];
    }
}

TEST(PreviewRules, TreeWidthKeepsBothSidesUsable)
{
    EXPECT_EQ(PreviewTreeWidth(150, 800), 150);
    EXPECT_EQ(PreviewTreeWidth(10, 800), 80);
    EXPECT_EQ(PreviewTreeWidth(790, 800), 720);
    EXPECT_EQ(PreviewTreeWidth(100, 120), 40) << "below 160 pixels the page view's minimum wins";
    EXPECT_FALSE(PreviewCanGoBack(1));
    EXPECT_TRUE(PreviewCanGoBack(2));
    EXPECT_TRUE(PreviewCanGoForward(2, 3));
    EXPECT_FALSE(PreviewCanGoForward(3, 3));
}

TEST(PreviewContents, EntriesHangUnderTheNearestLowerLevel)
{
    ASSERT_TRUE(tracecapture::Session::Instance().Begin());
    tracecapture::Take();
    CContentList list(nullptr, TRUE);
    struct Entry
    {
        const char* title;
        int level;
        const char* number;
    };
    const Entry entries[] = {{"Úvod", 1, ""}, {"Výpočet", 0, "1"}, {"Tabulka", 2, "1.1.1"}, {"Větev", 1, "1.2"},
                             {"Závěr", 0, "2"}};
    for (const Entry& e : entries)
    {
        CContentItem item;
        memset(&item, 0, sizeof(item));
        item.m_nAnchor = list.m_nNextId++;
        item.m_pszTitle = _strdup(e.title);
        item.m_nLevel = e.level;
        strcpy(item.m_szNumber, e.number);
        list.Add(item);
    }
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr, nullptr));
    CContentWnd tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_LINESATROOT, CRect(0, 0, 280, 280), &host, 1));
    tree.m_pContents = &list;
    tree.FillContent();
    std::string traces = tracecapture::Take();
    tracecapture::Session::Instance().End();

    HTREEITEM items[5];
    for (int i = 0; i < 5; i++) items[i] = static_cast<HTREEITEM>(list[i].m_hTreeItem);
    EXPECT_EQ(tree.GetParentItem(items[0]), nullptr) << "a first entry of level 1 goes to the top";
    EXPECT_NE(traces.find("nenalezena nadrazena nadrazena polozka pro Úvod"), std::string::npos) << traces;
    EXPECT_EQ(tree.GetParentItem(items[2]), items[1]) << "level 2 right after level 0";
    EXPECT_EQ(tree.GetParentItem(items[3]), items[1]);
    EXPECT_EQ(tree.GetParentItem(items[4]), nullptr);
    EXPECT_STREQ(tree.GetItemText(items[2]), "1.1.1 Tabulka");
    EXPECT_STREQ(tree.GetItemText(items[0]), " Úvod");
    EXPECT_TRUE(tree.GetItemState(items[1], TVIS_EXPANDED) & TVIS_EXPANDED);
    tree.DestroyWindow();
    host.DestroyWindow();
}

}  // namespace
