// PCX decoder and the start-up logo. The fixtures are built here by a small encoder, so
// each case says what it is made of; a table of cases covers the variants and the malformed
// inputs that must be refused without a crash.
#include <windows.h>
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "KalmeroPCX.h"
#include "ProgramLogo.h"
#include "afxwin.h"
#include "boxrecorder.h"
#include "ptools.h"
#include "tracecapture.h"
#include "windriver.h"

namespace {

typedef std::vector<unsigned char> Bytes;

struct PcxSpec
{
    int bits = 8;
    int planes = 1;
    int width = 1;
    int height = 1;
    int bytesPerLine = -1;  // -1: even, large enough for the width
    int encoding = 1;
    int manufacturer = 10;
    int xmin = 0, ymin = 0;
    int rawXmax = -1, rawYmax = -1;  // used instead of xmin + width - 1 when not -1
};

int DefaultBytesPerLine(const PcxSpec& s)
{
    int bpl = (s.width * s.bits + 7) / 8;
    return bpl + (bpl & 1);
}

// Run-length coding as writers do it: runs of at most 63, a lone byte below 0xC0 as itself.
void Encode(const Bytes& raw, Bytes& out)
{
    for (size_t i = 0; i < raw.size();) {
        size_t run = 1;
        while (i + run < raw.size() && raw[i + run] == raw[i] && run < 63) run++;
        if (run > 1 || raw[i] >= 0xC0) {
            out.push_back((unsigned char)(0xC0 | run));
            out.push_back(raw[i]);
        } else {
            out.push_back(raw[i]);
        }
        i += run;
    }
}

Bytes Header(const PcxSpec& s, const unsigned char* palette16 = NULL)
{
    Bytes h(128, 0);
    int bpl = s.bytesPerLine >= 0 ? s.bytesPerLine : DefaultBytesPerLine(s);
    int xmax = s.rawXmax != -1 ? s.rawXmax : s.xmin + s.width - 1;
    int ymax = s.rawYmax != -1 ? s.rawYmax : s.ymin + s.height - 1;
    h[0] = (unsigned char)s.manufacturer;
    h[1] = 5;
    h[2] = (unsigned char)s.encoding;
    h[3] = (unsigned char)s.bits;
    auto word = [&h](int at, int v) {
        h[at] = (unsigned char)(v & 0xFF);
        h[at + 1] = (unsigned char)((v >> 8) & 0xFF);
    };
    word(4, s.xmin);
    word(6, s.ymin);
    word(8, xmax);
    word(10, ymax);
    if (palette16) memcpy(&h[16], palette16, 48);
    h[65] = (unsigned char)s.planes;
    word(66, bpl);
    return h;
}

// Whole file: header, coded lines, and for 8 bits in one plane the marker and the palette.
Bytes MakePcx(const PcxSpec& s, const Bytes& rawImage, const unsigned char* palette16 = NULL,
              const Bytes* palette256 = NULL, unsigned char marker = 12)
{
    Bytes out = Header(s, palette16);
    Encode(rawImage, out);
    if (palette256) {
        out.push_back(marker);
        out.insert(out.end(), palette256->begin(), palette256->end());
    }
    return out;
}

// The 256 colours i -> (i, 255 - i, i / 2).
Bytes RampPalette()
{
    Bytes p;
    for (int i = 0; i < 256; i++) {
        p.push_back((unsigned char)i);
        p.push_back((unsigned char)(255 - i));
        p.push_back((unsigned char)(i / 2));
    }
    return p;
}

// 16 colours: entry i = (16 i, 8 i, 255 - 16 i).
const unsigned char* Palette16()
{
    static unsigned char p[48];
    for (int i = 0; i < 16; i++) {
        p[3 * i] = (unsigned char)(16 * i);
        p[3 * i + 1] = (unsigned char)(8 * i);
        p[3 * i + 2] = (unsigned char)(255 - 16 * i);
    }
    return p;
}

COLORREF Ramp(int i) { return RGB(i, 255 - i, i / 2); }
COLORREF Pal16(int i) { return RGB(16 * i, 8 * i, 255 - 16 * i); }

struct Picture
{
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;
    bool opaque = true;
    COLORREF At(int x, int y) const { return pixels[(size_t)y * width + x]; }
};

// Reads the decoder's 32-bit section back (rows from the top: the cases' pixel checks show
// that the rows are not upside down).
bool ReadPicture(HBITMAP bitmap, Picture& picture)
{
    DIBSECTION ds;
    if (GetObjectA(bitmap, sizeof(ds), &ds) != sizeof(ds)) return false;
    if (ds.dsBm.bmBitsPixel != 32 || !ds.dsBm.bmBits) return false;
    picture.width = ds.dsBm.bmWidth;
    picture.height = ds.dsBm.bmHeight;
    const unsigned char* p = (const unsigned char*)ds.dsBm.bmBits;
    for (int i = 0; i < picture.width * picture.height; i++, p += 4) {
        picture.pixels.push_back(RGB(p[2], p[1], p[0]));
        if (p[3] != 255) picture.opaque = false;
    }
    return true;
}

struct DecodeCase
{
    const char* name;
    Bytes data;
    bool decodes;
    int width, height;
    // Expected pixels (x, y, colour) of a decoded picture.
    std::vector<std::pair<std::pair<int, int>, COLORREF>> checks;
    const char* trace;  // a trace text the case must write, or null
};

std::vector<DecodeCase> Cases()
{
    std::vector<DecodeCase> cases;
    Bytes ramp = RampPalette();
    {
        // 8 bits, width 3: each line has an extra byte that belongs to no pixel.
        PcxSpec s;
        s.width = 3;
        s.height = 2;
        s.bytesPerLine = 4;
        Bytes raw = {10, 20, 30, 0xEE, 40, 50, 60, 0xEE};
        cases.push_back({"8 bits odd width", MakePcx(s, raw, NULL, &ramp), true, 3, 2,
                         {{{0, 0}, Ramp(10)}, {{2, 0}, Ramp(30)}, {{0, 1}, Ramp(40)}, {{2, 1}, Ramp(60)}}, NULL});
        // The same with a wrong palette marker still takes the 768 bytes after it.
        cases.push_back({"8 bits bad palette marker", MakePcx(s, raw, NULL, &ramp, 11), true, 3, 2,
                         {{{1, 0}, Ramp(20)}, {{1, 1}, Ramp(50)}}, "Bad color map signature."});
        // Without the palette after the image the data are short.
        Bytes noPalette = MakePcx(s, raw);
        cases.push_back({"8 bits palette missing", noPalette, false, 0, 0, {}, NULL});
    }
    {
        // 24 bits, width 3, 4 bytes per plane: green and blue start at 4 and 8.
        PcxSpec s;
        s.planes = 3;
        s.width = 3;
        s.height = 1;
        s.bytesPerLine = 4;
        Bytes raw = {200, 201, 202, 0, 100, 101, 102, 0, 50, 51, 52, 0};
        cases.push_back({"24 bits odd width", MakePcx(s, raw), true, 3, 1,
                         {{{0, 0}, RGB(200, 100, 50)}, {{2, 0}, RGB(202, 102, 52)}}, NULL});
    }
    {
        // 4 bits in one plane, width 4: the last byte holds the last two columns.
        PcxSpec s;
        s.bits = 4;
        s.width = 4;
        s.height = 1;
        s.bytesPerLine = 2;
        Bytes raw = {0x12, 0x3F};
        cases.push_back({"4 bits packed", MakePcx(s, raw, Palette16()), true, 4, 1,
                         {{{0, 0}, Pal16(1)}, {{1, 0}, Pal16(2)}, {{2, 0}, Pal16(3)}, {{3, 0}, Pal16(15)}}, NULL});
    }
    {
        // 2 bits in one plane: four pixels a byte, the highest pair first.
        PcxSpec s;
        s.bits = 2;
        s.width = 5;
        s.height = 1;
        s.bytesPerLine = 2;
        Bytes raw = {0x1B, 0x80};  // 0 1 2 3 | 2
        cases.push_back({"2 bits packed", MakePcx(s, raw, Palette16()), true, 5, 1,
                         {{{0, 0}, Pal16(0)}, {{1, 0}, Pal16(1)}, {{3, 0}, Pal16(3)}, {{4, 0}, Pal16(2)}}, NULL});
    }
    {
        // Monochrome, width 10: eight pixels a byte, the highest bit first.
        PcxSpec s;
        s.bits = 1;
        s.width = 10;
        s.height = 1;
        s.bytesPerLine = 2;
        Bytes raw = {0x81, 0x40};
        cases.push_back({"1 bit monochrome", MakePcx(s, raw, Palette16()), true, 10, 1,
                         {{{0, 0}, Pal16(1)}, {{1, 0}, Pal16(0)}, {{7, 0}, Pal16(1)}, {{9, 0}, Pal16(1)}}, NULL});
    }
    {
        // 16 colours in 4 planes, width 16: the last 8 columns come from each plane's second byte.
        PcxSpec s;
        s.bits = 1;
        s.planes = 4;
        s.width = 16;
        s.height = 1;
        s.bytesPerLine = 2;
        // Column 15: planes 0 and 3 set (index 9); column 8: plane 1 (index 2); column 0: plane 2 (4).
        Bytes raw = {0x00, 0x01, 0x00, 0x80, 0x80, 0x00, 0x00, 0x01};
        cases.push_back({"16 colours planar", MakePcx(s, raw, Palette16()), true, 16, 1,
                         {{{0, 0}, Pal16(4)}, {{8, 0}, Pal16(2)}, {{15, 0}, Pal16(9)}, {{14, 0}, Pal16(0)}}, NULL});
    }
    {
        // A run that crosses from one line into the next, and one that runs past the image.
        PcxSpec s;
        s.width = 4;
        s.height = 2;
        s.bytesPerLine = 4;
        Bytes data = Header(s);
        data.push_back(0xC0 | 6);
        data.push_back(7);
        data.push_back(0xC0 | 9);  // two are missing, nine are asked for
        data.push_back(9);
        data.push_back(12);
        data.insert(data.end(), ramp.begin(), ramp.end());
        cases.push_back({"runs across lines and the end", data, true, 4, 2,
                         {{{3, 0}, Ramp(7)}, {{1, 1}, Ramp(7)}, {{2, 1}, Ramp(9)}, {{3, 1}, Ramp(9)}},
                         "Repeat count spans end of image."});
    }
    {
        // An unknown encoding is reported and decoded as run-length coding.
        PcxSpec s;
        s.encoding = 0;
        s.width = 2;
        s.bytesPerLine = 2;
        cases.push_back({"unknown encoding", MakePcx(s, {5, 6}, NULL, &ramp), true, 2, 1,
                         {{{1, 0}, Ramp(6)}}, "File has unknown encoding scheme."});
    }
    {
        // Bytes per line too few for the width: the pixels without data stay colour 0, no
        // pixel is taken from the next line.
        PcxSpec s;
        s.width = 8;
        s.height = 2;
        s.bytesPerLine = 4;
        Bytes raw = {1, 2, 3, 4, 5, 6, 7, 8};
        cases.push_back({"bytes per line below the width", MakePcx(s, raw, NULL, &ramp), true, 8, 2,
                         {{{3, 0}, Ramp(4)}, {{4, 0}, Ramp(0)}, {{7, 0}, Ramp(0)}, {{0, 1}, Ramp(5)}}, NULL});
    }

    // Refused inputs.
    Bytes hundred = MakePcx(PcxSpec(), {1}, NULL, &ramp);
    hundred.resize(100);
    cases.push_back({"100 bytes", hundred, false, 0, 0, {}, "Error decoding pcx: Not a PCX file."});
    {
        PcxSpec s;
        s.manufacturer = 11;
        cases.push_back({"bad manufacturer", MakePcx(s, {1}, NULL, &ramp), false, 0, 0, {},
                         "Error decoding pcx: Not a PCX file."});
    }
    auto variant = [&](const char* name, int bits, int planes, const char* trace) {
        PcxSpec s;
        s.bits = bits;
        s.planes = planes;
        s.width = 8;
        Bytes raw(64, 0);
        cases.push_back({name, MakePcx(s, raw), false, 0, 0, {}, trace});
    };
    variant("1 bit, 5 planes", 1, 5, "Can't handle image with more than 4 planes.");
    variant("4 bits, 3 planes", 4, 3, "Can't handle more than 1 bit per pixel.");
    variant("8 bits, 2 planes", 8, 2, "Can't handle bits per pixel image with planes.");
    variant("3 bits", 3, 1, "Can't handle bits per pixel image with planes.");
    variant("1 bit, 0 planes", 1, 0, "Can't handle bits per pixel image with planes.");
    {
        PcxSpec s;
        s.xmin = 10;
        s.rawXmax = 5;  // right edge before the left one
        cases.push_back({"negative width", MakePcx(s, {1}, NULL, &ramp), false, 0, 0, {}, NULL});
    }
    {
        // 65536 x 65536 pixels: more than the decoder makes.
        PcxSpec s;
        s.rawXmax = 0xFFFF;
        s.rawYmax = 0xFFFF;
        s.bytesPerLine = 0xFFFF;
        cases.push_back({"65536 x 65536", MakePcx(s, {1}, NULL, &ramp), false, 0, 0, {}, NULL});
    }
    {
        // The largest line and height a header can state with a few bytes of data: the product
        // overflows 32 bits and the data cannot hold it.
        PcxSpec s;
        s.bits = 1;
        s.planes = 4;
        s.width = 100;
        s.rawYmax = 0xFFFF;
        s.bytesPerLine = 0xFFFF;
        Bytes raw(200, 0xAA);
        cases.push_back({"bytes per line 65535 with short data", MakePcx(s, raw), false, 0, 0, {}, NULL});
    }
    {
        // An image cut in the middle of its data.
        PcxSpec s;
        s.planes = 3;
        s.width = 40;
        s.height = 40;
        Bytes raw;
        for (int i = 0; i < 40 * 40 * 3; i++) raw.push_back((unsigned char)(i * 7 % 192));
        Bytes cut = MakePcx(s, raw);
        cut.resize(128 + (cut.size() - 128) / 2);
        cases.push_back({"data cut in half", cut, false, 0, 0, {}, "Error decoding pcx: Data end before the image does."});
    }
    return cases;
}

class PcxDecode : public testing::Test
{
protected:
    void SetUp() override { tracecapture::Take(); }
};

TEST_F(PcxDecode, CasesDecodeOrAreRefused)
{
    for (const DecodeCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        tracecapture::Take();
        HBITMAP bitmap = DecodePcxMemory(c.data.data(), (unsigned)c.data.size());
        std::string traces = tracecapture::Take();
        EXPECT_NE(traces.find("Decoding PCX."), std::string::npos);
        if (c.trace) {
            EXPECT_NE(traces.find(c.trace), std::string::npos) << traces;
        }
        if (!c.decodes) {
            EXPECT_EQ(bitmap, (HBITMAP)NULL);
            if (bitmap) DeleteObject(bitmap);
            continue;
        }
        ASSERT_NE(bitmap, (HBITMAP)NULL) << traces;
        Picture picture;
        ASSERT_TRUE(ReadPicture(bitmap, picture));
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        EXPECT_TRUE(picture.opaque);
        for (const auto& check : c.checks) {
            int x = check.first.first, y = check.first.second;
            EXPECT_EQ(picture.At(x, y), check.second) << "pixel " << x << "," << y;
        }
        DeleteObject(bitmap);
    }
}

// Headers of every kind with few data: each is decoded or refused, none crashes, and no
// picture beyond the decoder's limit is made.
TEST_F(PcxDecode, MangledHeadersNeverCrash)
{
    uint32_t seed = 12345;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) & 0xFFFF;
    };
    const int bitsChoices[] = {0, 1, 2, 3, 4, 8, 16, 255};
    int decoded = 0;
    for (int i = 0; i < 400; i++) {
        PcxSpec s;
        s.bits = bitsChoices[next() % 8];
        s.planes = next() % 6;
        s.xmin = next() % 4 == 0 ? next() : 0;
        s.ymin = next() % 4 == 0 ? next() : 0;
        s.rawXmax = next() % 3 == 0 ? (int)(next() % 2000) : (int)(next() % 40);
        s.rawYmax = next() % 3 == 0 ? (int)(next() % 2000) : (int)(next() % 40);
        s.bytesPerLine = next() % 3 == 0 ? next() : (int)(next() % 30);
        Bytes data = Header(s);
        int extra = next() % 300;
        for (int k = 0; k < extra; k++) data.push_back((unsigned char)next());
        HBITMAP bitmap = DecodePcxMemory(data.data(), (unsigned)data.size());
        tracecapture::Take();  // read as they come: a full trace pipe would stop the decoder
        if (bitmap) {
            Picture picture;
            ASSERT_TRUE(ReadPicture(bitmap, picture));
            EXPECT_LE((uint64_t)picture.width * picture.height, (uint64_t)kPcxMaxPixels) << "case " << i;
            decoded++;
            DeleteObject(bitmap);
        }
    }
    EXPECT_GT(decoded, 0);
    EXPECT_EQ(DecodePcxMemory(NULL, 0), (HBITMAP)NULL);
}

// ---- the start-up logo ----------------------------------------------------------------------

// A picture of the logo: blue gradient with a light band, 24 bits, 300 x 120.
Bytes LogoPcx(int width = 300, int height = 120)
{
    PcxSpec s;
    s.planes = 3;
    s.width = width;
    s.height = height;
    int bpl = DefaultBytesPerLine(s);
    Bytes raw;
    for (int y = 0; y < height; y++) {
        bool band = y > height / 3 && y < 2 * height / 3;
        for (int plane = 0; plane < 3; plane++)
            for (int x = 0; x < bpl; x++) {
                int v = band ? (plane == 2 ? 250 : 230) : (plane == 2 ? 120 + x * 100 / width : 20 + x * 40 / width);
                raw.push_back((unsigned char)(x < width ? v : 0));
            }
    }
    return MakePcx(s, raw);
}

std::string WriteFile(const std::string& path, const Bytes& data)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return "";
    fwrite(data.data(), 1, data.size(), f);
    fclose(f);
    return path;
}

std::string ExePathWithExtension(const char* extension)
{
    char path[MAX_PATH];
    GetModuleFileNameA(NULL, path, MAX_PATH);
    char* dot = strrchr(path, '.');
    strcpy(dot + 1, extension);
    return path;
}

// Watches the ticks of a logo's own timer: when each came and whether the logo was still there
// after it. The logo's time is checked tick by tick against its own start, not against a
// stopwatch of the test, which a busy machine makes late.
struct LogoTicks
{
    struct Tick
    {
        DWORD before, after;  // GetTickCount before and after the logo handled the tick
        bool stayed;
    };
    static std::vector<Tick>& Seen()
    {
        static std::vector<Tick> seen;
        return seen;
    }
    static WNDPROC& Original()
    {
        static WNDPROC original;
        return original;
    }
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != WM_TIMER) return CallWindowProcA(Original(), window, message, wParam, lParam);
        DWORD before = GetTickCount();
        LRESULT result = CallWindowProcA(Original(), window, message, wParam, lParam);
        Seen().push_back({before, GetTickCount(), IsWindow(window) != FALSE});
        return result;
    }
    static void Watch(HWND window)
    {
        Seen().clear();
        Original() = (WNDPROC)SetWindowLongPtrA(window, GWLP_WNDPROC, (LONG_PTR)Proc);
    }
};

TEST(ProgramLogo, ProgramLogoFileBesideTheExecutable)
{
    // No logo file: the logo of this program stays empty.
    EXPECT_EQ(KalmeroProgramLogo.GetSafeHwnd(), (HWND)NULL);

    std::string path = ExePathWithExtension("LGO");
    ASSERT_FALSE(WriteFile(path, LogoPcx()).empty());
    {
        CProgramLogo logo;
        HWND window = logo.GetSafeHwnd();
        ASSERT_NE(window, (HWND)NULL);
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_TRUE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
        EXPECT_EQ(GetWindowLongA(window, GWL_STYLE) & (WS_POPUP | WS_CAPTION | WS_BORDER), (LONG)WS_POPUP);
        RECT r;
        GetWindowRect(window, &r);
        EXPECT_EQ(r.right - r.left, 300);
        EXPECT_EQ(r.bottom - r.top, 120);
        EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - 300) / 2);
        EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - 120) / 2);
        char className[64] = "";
        GetClassNameA(window, className, sizeof(className));
        EXPECT_STREQ(className, "KalmeroLogoClass");
        // Other test programs may share the screen: the picture is checked on the screenshot.
        testkit::Screenshot("tabs_logo");
        logo.Hide();
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(logo.GetSafeHwnd(), (HWND)NULL);
    }
    // A damaged logo file shows nothing.
    Bytes hundred = LogoPcx();
    hundred.resize(100);
    WriteFile(path, hundred);
    {
        CProgramLogo logo;
        EXPECT_EQ(logo.GetSafeHwnd(), (HWND)NULL);
    }
    DeleteFileA(path.c_str());
    EXPECT_EQ(CProgramLogo::LoadPictureFile(path.c_str()), (HBITMAP)NULL);
}

TEST(ProgramLogo, ReadyEarlyKeepsTheLogoForItsTime)
{
    Bytes pcx = LogoPcx(120, 60);
    CProgramLogo logo(DecodePcxMemory(pcx.data(), (unsigned)pcx.size()));
    HWND window = logo.GetSafeHwnd();
    ASSERT_NE(window, (HWND)NULL);
    DWORD start = logo.GetStartTime();
    LogoTicks::Watch(window);
    // The program is ready while the logo's timer runs: the logo stays until three seconds
    // after it appeared and goes at the first tick after that.
    ASSERT_TRUE(testkit::WaitFor([] { return LogoTicks::Seen().size() >= 2; }));
    LogoTicks::Seen().clear();
    logo.HideDelayed();
    ASSERT_TRUE(testkit::WaitFor([&] { return !IsWindow(window); }, 30000)) << "the logo did not go";
    const std::vector<LogoTicks::Tick>& ticks = LogoTicks::Seen();
    ASSERT_FALSE(ticks.empty());
    EXPECT_FALSE(ticks.back().stayed) << "gone at a tick of its timer";
    EXPECT_GT(ticks.back().after - start, 3000u) << "gone before its time";
    for (size_t i = 0; i + 1 < ticks.size(); i++)
        EXPECT_LE(ticks[i].before - start, 3000u) << "a tick after its time left it, tick " << i;
}

TEST(ProgramLogo, ReadyLateClosesAtTheNextTick)
{
    Bytes pcx = LogoPcx(120, 60);
    CProgramLogo logo(DecodePcxMemory(pcx.data(), (unsigned)pcx.size()));
    HWND window = logo.GetSafeHwnd();
    ASSERT_NE(window, (HWND)NULL);
    DWORD start = logo.GetStartTime();
    LogoTicks::Watch(window);
    // Its time is over, but the program is not ready: the logo stays.
    ASSERT_TRUE(testkit::WaitFor(
        [&] { return !LogoTicks::Seen().empty() && LogoTicks::Seen().back().before - start > 3100; }, 30000));
    EXPECT_TRUE(IsWindow(window));
    LogoTicks::Seen().clear();
    logo.HideDelayed();
    ASSERT_TRUE(testkit::WaitFor([&] { return !IsWindow(window); }, 30000)) << "the logo did not go";
    ASSERT_EQ(LogoTicks::Seen().size(), 1u) << "the first tick after the program is ready closes it";
    EXPECT_FALSE(LogoTicks::Seen()[0].stayed);
}

// A box during start-up first closes the logo and waits until it is gone.
TEST(ProgramLogo, ClosedBeforeAStartUpMessageBox)
{
    Bytes pcx = LogoPcx(120, 60);
    CProgramLogo logo(DecodePcxMemory(pcx.data(), (unsigned)pcx.size()));
    static HWND window;
    static int boxesWithLogo;
    window = logo.GetSafeHwnd();
    boxesWithLogo = 0;
    ASSERT_NE(window, (HWND)NULL);
    static std::vector<std::string> texts;
    texts.clear();
    AfxMessageBoxHandlerScope scope([](HWND, LPCSTR text, LPCSTR, UINT) {
        texts.push_back(text);
        if (IsWindow(window) && IsWindowVisible(window)) boxesWithLogo++;
        return IDOK;
    });
    // A folder name the file system refuses: the folder tools tell the user in a box.
    std::string folder = testkit::OutputDir() + "\\tabs_logo<>";
    EXPECT_FALSE(CreateFolderPath(NULL, folder.c_str()));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].find("Nepodařilo se vytvořit složku:"), 0u);
    EXPECT_EQ(boxesWithLogo, 0);
    EXPECT_FALSE(IsWindow(window));
    // Without a logo the same box comes without waiting.
    EXPECT_FALSE(CreateFolderPath(NULL, folder.c_str()));
    EXPECT_EQ(texts.size(), 2u);
}

}  // namespace
