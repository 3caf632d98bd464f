// Skevor.dll as its users see it: loaded by file name from the shared folder, the seven
// entry points bound by ordinal into a table, the files checked byte for byte.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "commdef.h"
#include "dxfwriter.h"
#include "formatujcislo.h"
#include "trace.h"
#include "traceviewer.h"

namespace {

// The tests run in KALMERO\tests, beside the shared folder.
const char kKnihovna[] = "..\\Spolecne\\Skevor.dll";
const char kVystup[] = "dxfwriter_out";
const int kBezHodnoty = 2147483647;

// The binding table of a user, in ordinal order.
struct Skevor
{
    HMODULE module = nullptr;
    FARPROC entries[DXF_ORD_COUNT] = {};

    PFN_DXF_CreateFile CreateFile() const { return reinterpret_cast<PFN_DXF_CreateFile>(entries[0]); }
    PFN_DXF_CloseFile CloseFile() const { return reinterpret_cast<PFN_DXF_CloseFile>(entries[1]); }
    PFN_DXF_Line Line() const { return reinterpret_cast<PFN_DXF_Line>(entries[2]); }
    PFN_DXF_Circle Circle() const { return reinterpret_cast<PFN_DXF_Circle>(entries[3]); }
    PFN_DXF_Arc Arc() const { return reinterpret_cast<PFN_DXF_Arc>(entries[4]); }
    PFN_DXF_Text Text() const { return reinterpret_cast<PFN_DXF_Text>(entries[5]); }
    PFN_DXF_Meritko Meritko() const { return reinterpret_cast<PFN_DXF_Meritko>(entries[6]); }
};

// Loaded once per process, as the users do; the binding fails when any ordinal is missing.
const Skevor& Knihovna()
{
    static Skevor skevor = [] {
        Skevor s;
        s.module = LoadLibraryA(kKnihovna);
        if (!s.module)
            return s;
        for (int ordinal = 1; ordinal <= DXF_ORD_COUNT; ++ordinal) {
            s.entries[ordinal - 1] = GetProcAddress(s.module, MAKEINTRESOURCEA(ordinal));
            if (!s.entries[ordinal - 1]) {
                s.module = nullptr;
                return s;
            }
        }
        return s;
    }();
    return skevor;
}

std::string Cesta(const char* name)
{
    CreateDirectoryA(kVystup, nullptr);
    return std::string(kVystup) + "\\" + name;
}

std::string Obsah(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file that the lines make, each ended by CR LF.
std::string Radky(std::initializer_list<const char*> lines)
{
    std::string s;
    for (const char* line : lines) {
        s += line;
        s += "\r\n";
    }
    return s;
}

// Calls fn with the given 32-bit argument words (the first word is the first argument)
// and answers how many bytes of them were still on the stack when it returned: all of
// them when the callee is cdecl, none when it removed them itself.
__attribute__((noinline)) int BajtyPonechaneNaZasobniku(const void* fn, const unsigned* words, int count)
{
    int left;
    __asm__ volatile(
        "movl %[fn], %%edx\n\t"
        "movl %[count], %%ecx\n\t"
        "movl %%esp, %%edi\n"
        "1:\n\t"
        "testl %%ecx, %%ecx\n\t"
        "jz 2f\n\t"
        "pushl -4(%[words],%%ecx,4)\n\t"
        "decl %%ecx\n\t"
        "jmp 1b\n"
        "2:\n\t"
        "call *%%edx\n\t"
        "movl %%edi, %%eax\n\t"
        "subl %%esp, %%eax\n\t"
        "movl %%edi, %%esp\n\t"
        : "=&a"(left)
        : [fn] "g"(fn), [words] "r"(words), [count] "g"(count)
        : "ecx", "edx", "edi", "memory", "cc");
    return left;
}

// A callee that removes its own arguments, to show that the probe above tells the two apart.
__attribute__((noinline)) void __stdcall OdstraniSveArgumenty(int, double) {}

// Argument words of one call, in the order of the parameters.
struct Argumenty
{
    std::vector<unsigned> words;
    Argumenty& D(double v)
    {
        unsigned w[2];
        std::memcpy(w, &v, sizeof v);
        words.push_back(w[0]);
        words.push_back(w[1]);
        return *this;
    }
    Argumenty& I(int v)
    {
        words.push_back(static_cast<unsigned>(v));
        return *this;
    }
    Argumenty& P(const void* p)
    {
        words.push_back(reinterpret_cast<unsigned>(p));
        return *this;
    }
};

class DxfWriter : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(Knihovna().module, nullptr) << "cannot load and bind " << kKnihovna;
        Knihovna().Meritko()(1.0);
    }
    void TearDown() override
    {
        if (Knihovna().module)
            Knihovna().Meritko()(1.0);
    }
    const Skevor& dxf = Knihovna();
};

TEST_F(DxfWriter, SevenEntryPointsByNameAndOrdinalLeaveTheirArgumentsToTheCaller)
{
    const char* names[DXF_ORD_COUNT] = {"DXF_CreateFile", "DXF_CloseFile", "DXF_Line", "DXF_Circle",
                                        "DXF_Arc", "DXF_Text", "DXF_Meritko"};
    for (int i = 0; i < DXF_ORD_COUNT; ++i) {
        EXPECT_EQ(GetProcAddress(dxf.module, names[i]), dxf.entries[i]) << names[i] << " is not ordinal " << i + 1;
    }

    // Each call goes through the raw entry point; a callee that removed its own
    // arguments would leave 0 bytes behind.
    const unsigned probe[3] = {1, 0, 0};
    ASSERT_EQ(BajtyPonechaneNaZasobniku(reinterpret_cast<const void*>(&OdstraniSveArgumenty), probe, 3), 0);
    const std::string path = Cesta("cdecl.dxf");
    struct Volani
    {
        int ordinal;
        Argumenty args;
    } calls[] = {
        {DXF_ORD_MERITKO, Argumenty().D(2.0)},
        {DXF_ORD_CREATEFILE, Argumenty().P(path.c_str())},
        {DXF_ORD_LINE, Argumenty().D(1).D(2).D(3).D(4).I(1).P("L").P("H")},
        {DXF_ORD_CIRCLE, Argumenty().D(1).D(2).D(3).I(2).P("L").P("H")},
        {DXF_ORD_ARC, Argumenty().D(1).D(2).D(3).D(10).D(20).I(3).P("L").P("H")},
        {DXF_ORD_TEXT, Argumenty().P("T").D(1).D(2).D(3).D(0.5).I(45).I(1).I(2).I(4).P("S").P("H")},
        {DXF_ORD_CLOSEFILE, Argumenty()},
    };
    for (const Volani& c : calls) {
        const int n = static_cast<int>(c.args.words.size());
        EXPECT_EQ(BajtyPonechaneNaZasobniku(reinterpret_cast<const void*>(dxf.entries[c.ordinal - 1]),
                                            c.args.words.data(), n),
                  4 * n)
            << names[c.ordinal - 1];
    }

    // The arguments arrived where the declarations put them.
    EXPECT_EQ(Obsah(path), Radky({"  0", "SECTION", "  2", "ENTITIES", "  0",
                                  "LINE", "  8", "H", "  6", "L", " 62", "1",
                                  " 10", "2.0", " 20", "-4.0", " 11", "6.0", " 21", "-8.0", " 0",
                                  "CIRCLE", "  8", "H", "  6", "L", " 62", "2",
                                  " 10", "2.0", " 20", "-4.0", " 40", "6.0", " 0",
                                  "ARC", "  8", "H", "  6", "L", " 62", "3",
                                  " 10", "2.0", " 20", "-4.0", " 40", "6.0", " 50", "10.0", " 51", "20.0", " 0",
                                  "TEXT", "  8", "H", "  7", "S", " 62", "4",
                                  " 10", "2.0", " 20", "4.0", " 40", "6.00", " 41", "0.50",
                                  " 50", "45", " 72", "1", " 73", "2", " 11", "2.0", " 21", "4.0", "  1", "T", "  0",
                                  "ENDSEC", "  0", "EOF"}));
}

TEST_F(DxfWriter, EmptyDrawingReplacesAnExistingFile)
{
    const std::string path = Cesta("prazdny.dxf");
    {
        std::ofstream old(path, std::ios::binary);
        old << std::string(1000, 'x');
    }
    ASSERT_EQ(dxf.CreateFile()(path.c_str()), 1);
    dxf.CloseFile()();
    EXPECT_EQ(Obsah(path), "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
}

TEST_F(DxfWriter, EntityLinesNumbersAndColours)
{
    const std::string path = Cesta("entity.dxf");
    ASSERT_EQ(dxf.CreateFile()(path.c_str()), 1);
    dxf.Line()(10, 20, 110.25, 70, 3, "CONTINUOUS", "Stěny");
    dxf.Line()(10, 20, 110.25, 70, 255, "CONTINUOUS", "Stěny");
    dxf.Line()(0, 0, 5, 0, 255, "", "");
    dxf.Circle()(1, 0, 2.5, 0, "DASHED", "Osy");
    dxf.Arc()(0, 0, 10, 0, 90, 256, "CONTINUOUS", "Dveře");
    dxf.Text()("Kuchyň", 10, 20, 2.5, 0.8, 90, 1, 2, 7, "STANDARD", "Popisy");
    dxf.Text()("", NoValue, 0, 2.5, 1, kBezHodnoty, 0, 0, kBezHodnoty, "", "Popisy");
    dxf.CloseFile()();

    EXPECT_EQ(Obsah(path),
              Radky({"  0", "SECTION", "  2", "ENTITIES", "  0",
                     // colour before the points, the half of 110.25 goes down
                     "LINE", "  8", "Stěny", "  6", "CONTINUOUS", " 62", "3",
                     " 10", "10.0", " 20", "-20.0", " 11", "110.2", " 21", "-70.0", " 0",
                     // colour 255: the layer's colour, no group 62
                     "LINE", "  8", "Stěny", "  6", "CONTINUOUS",
                     " 10", "10.0", " 20", "-20.0", " 11", "110.2", " 21", "-70.0", " 0",
                     // empty names give empty lines; y = 0 negated is -0.0
                     "LINE", "  8", "", "  6", "",
                     " 10", "0.0", " 20", "-0.0", " 11", "5.0", " 21", "-0.0", " 0",
                     "CIRCLE", "  8", "Osy", "  6", "DASHED", " 62", "0",
                     " 10", "1.0", " 20", "-0.0", " 40", "2.5", " 0",
                     "ARC", "  8", "Dveře", "  6", "CONTINUOUS", " 62", "256",
                     " 10", "0.0", " 20", "-0.0", " 40", "10.0", " 50", "0.0", " 51", "90.0", " 0",
                     // a text keeps its y and repeats its point as the alignment point
                     "TEXT", "  8", "Popisy", "  7", "STANDARD", " 62", "7",
                     " 10", "10.0", " 20", "20.0", " 40", "2.50", " 41", "0.80",
                     " 50", "90", " 72", "1", " 73", "2", " 11", "10.0", " 21", "20.0", "  1", "Kuchyň", "  0",
                     // the no-values give empty lines
                     "TEXT", "  8", "Popisy", "  7", "", " 62", "",
                     " 10", "", " 20", "0.0", " 40", "2.50", " 41", "1.00",
                     " 50", "", " 72", "0", " 73", "0", " 11", "", " 21", "0.0", "  1", "", "  0",
                     "ENDSEC", "  0", "EOF"}));
}

TEST_F(DxfWriter, LineBreaksInsideValuesKeepTheGroupsInStep)
{
    const std::string path = Cesta("zalomeni.dxf");
    ASSERT_EQ(dxf.CreateFile()(path.c_str()), 1);
    dxf.Text()("Obývací\r\npokoj", 1, 2, 2.5, 1, 0, 0, 0, 255, "STANDARD", "Po\npisy");
    dxf.CloseFile()();
    EXPECT_EQ(Obsah(path),
              Radky({"  0", "SECTION", "  2", "ENTITIES", "  0",
                     "TEXT", "  8", "Po pisy", "  7", "STANDARD",
                     " 10", "1.0", " 20", "2.0", " 40", "2.50", " 41", "1.00",
                     " 50", "0", " 72", "0", " 73", "0", " 11", "1.0", " 21", "2.0", "  1", "Obývací  pokoj", "  0",
                     "ENDSEC", "  0", "EOF"}));
}

TEST_F(DxfWriter, ScaleFactorAppliesToCoordinatesRadiiAndTextHeightsAndStaysForTheNextFile)
{
    dxf.Meritko()(2.0);
    const std::string first = Cesta("meritko1.dxf");
    ASSERT_EQ(dxf.CreateFile()(first.c_str()), 1);
    dxf.Circle()(1, 1, 2.5, 255, "CONTINUOUS", "0");
    dxf.Arc()(1, 1, 2.5, 30, 45.25, 255, "CONTINUOUS", "0");
    dxf.Text()("A", 10, 20, 2.5, 0.8, 30, 0, 0, 255, "STANDARD", "0");
    dxf.CloseFile()();
    EXPECT_EQ(Obsah(first),
              Radky({"  0", "SECTION", "  2", "ENTITIES", "  0",
                     "CIRCLE", "  8", "0", "  6", "CONTINUOUS", " 10", "2.0", " 20", "-2.0", " 40", "5.0", " 0",
                     // angles are neither scaled nor mirrored
                     "ARC", "  8", "0", "  6", "CONTINUOUS", " 10", "2.0", " 20", "-2.0", " 40", "5.0",
                     " 50", "30.0", " 51", "45.2", " 0",
                     // the height is scaled, the width factor and the rotation are not
                     "TEXT", "  8", "0", "  7", "STANDARD", " 10", "20.0", " 20", "40.0", " 40", "5.00", " 41", "0.80",
                     " 50", "30", " 72", "0", " 73", "0", " 11", "20.0", " 21", "40.0", "  1", "A", "  0",
                     "ENDSEC", "  0", "EOF"}));

    const std::string second = Cesta("meritko2.dxf");
    ASSERT_EQ(dxf.CreateFile()(second.c_str()), 1);
    dxf.Line()(1, 2, 3, 4, 255, "CONTINUOUS", "0");
    dxf.CloseFile()();
    EXPECT_EQ(Obsah(second), Radky({"  0", "SECTION", "  2", "ENTITIES", "  0",
                                    "LINE", "  8", "0", "  6", "CONTINUOUS",
                                    " 10", "2.0", " 20", "-4.0", " 11", "6.0", " 21", "-8.0", " 0",
                                    "ENDSEC", "  0", "EOF"}));
}

TEST_F(DxfWriter, FileInAMissingFolderIsRefusedAndNothingIsWritten)
{
    const std::string folder = Cesta("neexistuje");
    const std::string path = folder + "\\plan.dxf";
    ASSERT_EQ(GetFileAttributesA(folder.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(dxf.CreateFile()(path.c_str()), 0);
    // Calls that follow a refused open must not write anywhere either.
    dxf.Line()(0, 0, 1, 1, 1, "CONTINUOUS", "0");
    dxf.CloseFile()();
    EXPECT_EQ(GetFileAttributesA(folder.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(DxfWriter, OpeningASecondFileFinishesTheFirst)
{
    const std::string first = Cesta("prvni.dxf");
    const std::string second = Cesta("druhy.dxf");
    ASSERT_EQ(dxf.CreateFile()(first.c_str()), 1);
    dxf.Circle()(0, 0, 1, 255, "CONTINUOUS", "0");
    ASSERT_EQ(dxf.CreateFile()(second.c_str()), 1);
    dxf.CloseFile()();
    const std::string empty = Radky({"  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC", "  0", "EOF"});
    EXPECT_EQ(Obsah(first), Radky({"  0", "SECTION", "  2", "ENTITIES", "  0",
                                   "CIRCLE", "  8", "0", "  6", "CONTINUOUS",
                                   " 10", "0.0", " 20", "-0.0", " 40", "1.0", " 0",
                                   "ENDSEC", "  0", "EOF"}));
    EXPECT_EQ(Obsah(second), empty);
}

TEST_F(DxfWriter, AFileStillOpenIsClosedWhenTheLibraryIsUnloaded)
{
    // A second copy of the library is a module of its own that can be unloaded here.
    const char copy[] = "SkevorKopie.dll";
    ASSERT_TRUE(CopyFileA(kKnihovna, copy, FALSE));
    HMODULE module = LoadLibraryA(copy);
    ASSERT_NE(module, nullptr);
    auto create = reinterpret_cast<PFN_DXF_CreateFile>(GetProcAddress(module, MAKEINTRESOURCEA(DXF_ORD_CREATEFILE)));
    auto circle = reinterpret_cast<PFN_DXF_Circle>(GetProcAddress(module, MAKEINTRESOURCEA(DXF_ORD_CIRCLE)));
    const std::string path = Cesta("neuzavreny.dxf");
    ASSERT_EQ(create(path.c_str()), 1);
    circle(0, 0, 1, 255, "CONTINUOUS", "0");
    ASSERT_TRUE(FreeLibrary(module));
    // Closed: the lines are on disk and nobody holds the file any more.
    EXPECT_EQ(Obsah(path), Radky({"  0", "SECTION", "  2", "ENTITIES", "  0",
                                  "CIRCLE", "  8", "0", "  6", "CONTINUOUS",
                                  " 10", "0.0", " 20", "-0.0", " 40", "1.0", " 0"}));
    EXPECT_TRUE(DeleteFileA(path.c_str()));
    DeleteFileA(copy);
}

// The sample drawing that the DXF reader check (dxfwriter_ezdxf) reads back; the expected
// entities are listed in check_ezdxf.py.
TEST_F(DxfWriter, WritesTheSampleDrawingForTheReaderCheck)
{
    const char path[] = "dxfwriter_ezdxf.dxf";
    DeleteFileA(path);
    ASSERT_EQ(dxf.CreateFile()(path), 1);
    dxf.Line()(0, 0, 4000, 0, 255, "CONTINUOUS", "Stěny");
    dxf.Line()(4000, 0, 4000, 3000, 1, "CONTINUOUS", "Stěny");
    dxf.Line()(-1250.5, 3000, 0, -12.25, 3, "DASHED", "Osy potrubí");
    dxf.Circle()(2000, 1500, 250.5, 5, "CONTINUOUS", "Tělesa");
    dxf.Arc()(1000, 1000, 500, 0, 90, 255, "CONTINUOUS", "Dveře");
    dxf.Arc()(-300, 200, 75.25, 270, 45, 2, "CONTINUOUS", "Dveře");
    dxf.Text()("Obývací pokoj 1.01", 200, 300, 2.5, 1, 0, 0, 0, 255, "STANDARD", "Popisy místností");
    dxf.Text()("Těleso 22/600×1000 – Ťuk, ďábel, kůň, Řež, Žďár", -50.5, 1200.25, 3.5, 0.8, 90, 1, 2, 7,
               "STANDARD", "Popisy těles");
    dxf.CloseFile()();
    EXPECT_GT(Obsah(path).size(), 0u);
}

// Run a second time as a child process that only loads the library, while this process
// acts as the trace viewer: the library's trace client connects when it is loaded.
TEST(SkevorTrace, LoadingGivesTheViewerTheLibraryAndThreadNames)
{
    const char kDite[] = "SKEVOR_TRACE_CHILD";
    if (GetEnvironmentVariableA(kDite, nullptr, 0) > 0) {
        ASSERT_NE(LoadLibraryA(kKnihovna), nullptr);
        return;
    }
    // One viewer at a time: when the tests of another program have theirs running, wait.
    CTestTraceViewer viewer;
    bool listening = false;
    for (int attempt = 0; attempt < 300; ++attempt) {
        listening = viewer.Start(CTestTraceViewer::TakeClientHandles);
        if (listening)
            break;
        viewer.Stop();  // lets go of the names it did get, or they would stay taken by us
        Sleep(200);
    }
    ASSERT_TRUE(listening);
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string command = std::string("\"") + exe + "\" --gtest_filter=SkevorTrace.*";
    STARTUPINFOA startup = {sizeof(startup)};
    PROCESS_INFORMATION process;
    SetEnvironmentVariableA(kDite, "1");
    const BOOL started = CreateProcessA(exe, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
    SetEnvironmentVariableA(kDite, nullptr);
    ASSERT_TRUE(started);
    const DWORD loadingThread = process.dwThreadId;
    DWORD exitCode = 0xFFFFFFFF;
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &exitCode);
    else
        TerminateProcess(process.hProcess, 99);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(exitCode, 0u);
    viewer.WaitForClientEnd(10000);

    // Programs that start meanwhile connect as well; only the child's loading thread counts.
    std::string names, log;
    for (const TraceViewerMessage& m : viewer.Messages()) {
        log += CTestTraceViewer::Describe(m).substr(0, 200) + "\n";
        if (m.threadId == loadingThread &&
            (m.type == CTraceClient::ttProcessName || m.type == CTraceClient::ttThreadName))
            names += std::to_string(m.type) + ":" + m.data.c_str() + ";";
    }
    EXPECT_EQ(names, "2:Skevor;3:Dll;") << log;
}

TEST(FormatujCislo, RoundsHalvesDownAndCutsToTheDecimals)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct
    {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {12.34, 1, "12.3"},   {7.86, 1, "7.9"},     {0.05, 1, "0.0"},     {0.06, 1, "0.1"},
        {-0.04, 1, "-0.0"},   {2.25, 1, "2.2"},     {-2.25, 1, "-2.3"},   {2.5, 2, "2.50"},
        {NoValue, 1, ""},     {NoValue, 2, ""},     {110.25, 1, "110.2"}, {-0.0, 1, "-0.0"},
        {0.0, 1, "0.0"},      {0.8, 2, "0.80"},     {0.005, 2, "0.00"},   {1234567.89, 1, "1234567.9"},
        {-4000.0, 1, "-4000.0"}, {nan, 1, ""},
        // ten significant digits: from 10^9 up no decimal is left, and from 10^10 up the
        // integer places beyond the tenth digit are zeros
        {1234567890.0, 1, "1234567890."}, {123456789012.0, 1, "123456789000."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatujCislo(c.value, c.decimals), c.text) << c.value << " with " << c.decimals << " decimals";
}

TEST(FormatujCislo, IntegersAndTheIntegerNoValue)
{
    struct
    {
        int value;
        const char* text;
    } cases[] = {{0, "0"}, {7, "7"}, {-15, "-15"}, {256, "256"}, {-2147483647 - 1, "-2147483648"}, {kBezHodnoty, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CisloNaText(c.value), c.text) << c.value;
}

}  // namespace
