#include <gtest/gtest.h>
#include <windows.h>

#include <float.h>
#include <stdio.h>
#include <stdlib.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "commdef.h"
#include "fpcheck.h"
#include "pstring.h"
#include "ptools.h"
#include "str.h"

namespace {

// The main program traps invalid operations, division by zero, overflow and underflow; the
// numeric code runs here with the same control word and fails on a raised fault flag.
using TrappingFloat = testkit::FpCheckedTest;

const double NaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// ---- zero-terminated texts ---------------------------------------------------------------

TEST(Str, StrCpyNAlwaysTerminates)
{
    struct { const char* source; int size; const char* expected; } cases[] = {
        {"abcdef", 4, "abc"}, {"ab", 10, "ab"}, {"abc", 4, "abc"}, {"abc", 1, ""}, {"", 5, ""},
    };
    for (auto& c : cases)
    {
        char buffer[16];
        memset(buffer, 'z', sizeof(buffer));
        EXPECT_EQ(StrCpyN(buffer, c.source, c.size), buffer);
        EXPECT_STREQ(buffer, c.expected) << c.source << " size " << c.size;
        // Nothing beyond the terminator is touched.
        EXPECT_EQ(buffer[strlen(c.expected) + 1], 'z');
    }
    for (int size : {0, -3})
    {
        char buffer[4] = {'z', 'z', 'z', 'z'};
        StrCpyN(buffer, "abc", size);
        EXPECT_EQ(std::string(buffer, 4), "zzzz") << size;
    }
}

TEST(Str, LengthsAndCopiesAcceptNull)
{
    EXPECT_EQ(StrLen(NULL), 0);
    EXPECT_EQ(StrLen("žluť"), 4);  // one byte per letter in code page 1250
    EXPECT_EQ(WStrLen(NULL), 0);
    EXPECT_EQ(WStrLen(L"abc"), 3);
    EXPECT_EQ(StrDup(NULL), nullptr);
    char* copy = StrDup("kopie");
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "kopie");
    free(copy);
    char buffer[16] = "ab";
    StrCat(buffer, "cd");
    EXPECT_STREQ(buffer, "abcd");
    StrCpy(buffer, "x");
    EXPECT_STREQ(buffer, "x");
}

TEST(Str, StrICmpFoldsCzechLettersByTheCodePage)
{
    struct { const char* a; const char* b; int expected; } cases[] = {
        {"ŽLUŤOUČKÝ KŮŇ", "žluťoučký kůň", 0},
        {"ŘEŠENÍ", "řešení", 0},
        {"Šárka", "šÁRKA", 0},
        {"", "", 0},
        {"a", "B", -1},
        {"B", "a", 1},
        {"ab", "abc", -1},
        {"abc", "AB", 1},
        // Not a collation: letters with diacritics sort by their code, after 'z'.
        {"č", "d", 1},
        {"Č", "z", 1},
    };
    for (auto& c : cases)
        EXPECT_EQ(StrICmp(c.a, c.b), c.expected) << c.a << " / " << c.b;
    const unsigned char* lower = LowerCaseTable();
    EXPECT_EQ(lower[0xC8], 0xE8);  // Č č
    EXPECT_EQ(lower[0x8A], 0x9A);  // Š š
    EXPECT_EQ(lower[0x8E], 0x9E);  // Ž ž
    EXPECT_EQ(lower['A'], 'a');
    EXPECT_EQ(lower['1'], '1');
}

// ---- CPString ------------------------------------------------------------------------------

TEST_F(TrappingFloat, ToDoubleReadsCommaAndPoint)
{
    struct { const char* text; double value; int valid; const char* after; } cases[] = {
        {"3,5", 3.5, 1, "3.5"},
        {"3.5", 3.5, 1, "3.5"},
        {" 12", 12.0, 1, " 12"},
        {"12 ", 12.0, 0, "12 "},
        {"-1,5e2", -150.0, 1, "-1.5e2"},
        {".5", 0.5, 1, ".5"},
        {"+7.", 7.0, 1, "+7."},
        {"1,2,3", 1.2, 0, "1.2.3"},
        {"abc", 0.0, 0, "abc"},
        {"nan", 0.0, 0, "nan"},
        {"1e", 1.0, 0, "1e"},
        {"1e999", NoValue, 0, "1e999"},
        {"1e-400", 0.0, 1, "1e-400"},
        {"", NoValue, 1, ""},
    };
    for (auto& c : cases)
    {
        CPString s(c.text);
        int valid = -1;
        double value = s.ToDouble(&valid);
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(valid, c.valid) << c.text;
        EXPECT_STREQ((const char*)s, c.after) << c.text;
    }
    // The static form works on a plain CString; the flag may be left out.
    CString plain("2,25");
    EXPECT_EQ(CPString::ToDouble(plain), 2.25);
    EXPECT_STREQ((const char*)plain, "2.25");
}

TEST(PString, ToIntReadsDecimalIntegers)
{
    struct { const char* text; int value; int valid; } cases[] = {
        {"42", 42, 1}, {" -7", -7, 1}, {"+3", 3, 1}, {"12a", 12, 0}, {"12 ", 12, 0},
        {"", 0, 0}, {"-", 0, 0}, {"x1", 0, 0}, {"3,5", 3, 0},
    };
    for (auto& c : cases)
    {
        int valid = -1;
        EXPECT_EQ(CPString(c.text).ToInt(&valid), c.value) << c.text;
        EXPECT_EQ(valid, c.valid) << c.text;
    }
    EXPECT_EQ(CPString::ToInt(CString("15")), 15);
}

TEST(PString, FindAndGetField)
{
    struct { const char* text; int n; int offset; const char* field; } cases[] = {
        {"a;;c", 1, 0, "a"}, {"a;;c", 2, 2, ""}, {"a;;c", 3, 3, "c"}, {"a;;c", 4, -1, ""},
        {";b", 1, 0, ""}, {";b", 2, 1, "b"}, {"a;b;", 3, 4, ""}, {"", 1, -1, ""},
        {"a;b", 0, -1, ""}, {"x,y;z", 3, 4, "z"},
    };
    for (auto& c : cases)
    {
        CPString s(c.text);
        EXPECT_EQ(s.FindField(c.n, ";,"), c.offset) << c.text << " #" << c.n;
        char buffer[8] = "zzzzzzz";
        s.GetField(c.n, ";,", buffer, sizeof(buffer));
        EXPECT_STREQ(buffer, c.field) << c.text << " #" << c.n;
    }
    char small[4];
    CPString::GetField(CString("abcdef;g"), 1, ";", small, sizeof(small));
    EXPECT_STREQ(small, "abc");
}

TEST(PString, CountChar)
{
    const struct
    {
        const char* text;
        char c;
        int count;
    } cases[] = {{"", '.', 0}, {"2020", '.', 0}, {"1.2.2020", '.', 2}, {"...", '.', 3}, {"Úpěl ďábel", 'l', 2}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(CPString(c.text).CountChar(c.c), c.count) << c.text;
        EXPECT_EQ(CPString::CountChar(CString(c.text), c.c), c.count) << c.text;
    }
}

// DOS-era texts: the Kamenický bytes of "Příliš žluťoučký kůň úpěl ďábelské ódy", of the
// capitals and of the degree sign become code page 1250; ASCII and the DOS box drawing stay.
TEST(PString, DosToWinConvertsKamenickyTexts)
{
    const struct
    {
        const char* dos;
        const char* win;
    } cases[] = {
        {"P\xA9\xA1li\xA8 \x91lu\x9Fou\x87k\x98 k\x96\xA4 \xA3p\x88l \x83\xA0" "belsk\x82 \xA2" "dy",
         "Příliš žluťoučký kůň úpěl ďábelské ódy"},
        {"\x80\x85\x86\x89\x8A\x8B\x8E\x8F\x90\x92\x95\x97\x99\x9A\x9B\x9C\x9D\x9E\xA5\xA6\xA7\xAB",
         "ČĎŤĚĹÍÄÁÉŽÓÚÖÜŠĽÝŘŇŮÔŔ"},
        {"\x81\x84\x8C\x8D\x93\x94\xAA 20\xF8" "C", "üäľĺôöŕ 20°C"},
        {"\xC4\xC4\xB3 Kotel 1", "\xC4\xC4\xB3 Kotel 1"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        CString text(c.dos);
        CPString::DosToWin(text);
        EXPECT_EQ(std::string((const char*)text), std::string(c.win)) << c.win;
    }
}

TEST(PString, AppendFormatUsesThePoint)
{
    CPString s("x=");
    s.AppendFormat("%.1f;%d", 1.5, 3);
    EXPECT_STREQ((const char*)s, "x=1.5;3");
}

// ---- rounding ------------------------------------------------------------------------------

TEST_F(TrappingFloat, RoundToInt)
{
    struct { double value; int expected; } cases[] = {
        {2.5, 3}, {-2.5, -3}, {2.49, 2}, {-0.4, 0}, {0.0, 0}, {1e-300, 0},
        {2147483646.7, 2147483647}, {2147483647.0, INT_MAX}, {3e9, INT_MAX},
        {-2147483647.6, INT_MIN}, {-2147483648.0, INT_MIN}, {-3e9, INT_MIN},
        {NoValue, INT_MIN}, {NaN, INT_MIN}, {-NaN, INT_MIN},
        {std::numeric_limits<double>::infinity(), INT_MAX},
    };
    for (auto& c : cases)
        EXPECT_EQ(RoundToInt(c.value), c.expected) << c.value;
}

TEST_F(TrappingFloat, RoundToDecimals)
{
    struct { double value; int decimals; double expected; } cases[] = {
        {2.345, 2, 2.35},       // 234.5 - 0.49 = 234.01, ceiling 235
        {-2.5, 0, -2.0},        // ceil(-2.99)
        {2.491, 0, 3.0},        // more than 0.49 of a unit rounds up
        {1.49, 0, 1.0},         // exactly 0.49 rounds down
        {0.49, 0, 0.0},
        {12.0, 3, 12.0},
        {-1.234, 1, -1.2},
        {NaN, 2, -2147483648.0},
        {NoValue, 2, -2147483648.0},
        {-3e9, 1, -2147483648.0},
        {1e10, 2, 2147483647.0},
    };
    for (auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundToDecimals(c.value, c.decimals), c.expected) << c.value << " n=" << c.decimals;
}

// ---- formatting with the user's locale -------------------------------------------------------

TEST_F(TrappingFloat, FormatBufferUsesTheUsersDecimalSeparator)
{
    // The test prefix runs with the Czech locale: a decimal comma.
    char locale[8] = "";
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, locale, sizeof(locale));
    ASSERT_STREQ(locale, ",");
    EXPECT_STREQ(LocaleDecimalSeparator(), ",");

    char buffer[64];
    struct { int length; const char* expected; } results[6];
    results[0] = {FormatBuffer(buffer, sizeof(buffer), "%.2f", 3.14159), "3,14"};
    EXPECT_STREQ(buffer, results[0].expected);
    EXPECT_EQ(results[0].length, 4);
    EXPECT_EQ(FormatBuffer(buffer, sizeof(buffer), "%d; %s; %.1f", 5, "a.b", -0.25 - 0.01), 12);
    EXPECT_STREQ(buffer, "5; a.b; -0,3");
    FormatBuffer(buffer, sizeof(buffer), "%8.3f|%-4d|%5s|%%", 2.5, 7, "ab");
    EXPECT_STREQ(buffer, "   2,500|7   |   ab|%");
    FormatBuffer(buffer, sizeof(buffer), "%*.*f|%g|%I64d|%c", 6, 1, -2.26, 0.5, 1LL << 40, 'x');
    EXPECT_STREQ(buffer, "  -2,3|0,5|1099511627776|x");
    FormatBuffer(buffer, sizeof(buffer), "%lu %lld %x %hd", 4000000000UL, -5LL, 255, (short)-2);
    EXPECT_STREQ(buffer, "4000000000 -5 ff -2");

    // A buffer that cannot hold the whole text.
    char small[4] = "zzz";
    EXPECT_EQ(FormatBuffer(small, sizeof(small), "%.2f", 3.14159), -1);
    EXPECT_STREQ(small, "3,1");
    EXPECT_EQ(FormatBuffer(small, 0, "%d", 1), -1);
    EXPECT_EQ(FormatBuffer(buffer, 5, "%.2f", 3.14159), 4);

    // The process's C locale still writes a point.
    snprintf(buffer, sizeof(buffer), "%.1f", 1.5);
    EXPECT_STREQ(buffer, "1.5");
}

TEST_F(TrappingFloat, FormatCStringGrowsToTheText)
{
    CString s("old");
    EXPECT_EQ(FormatCString(s, "%.3f m", 1.25), 7);
    EXPECT_STREQ((const char*)s, "1,250 m");
    std::string big(5000, 'y');
    EXPECT_EQ(FormatCString(s, "<%s>", big.c_str()), 5002);
    EXPECT_EQ(s.GetLength(), 5002);
    EXPECT_EQ(std::string((const char*)s), "<" + big + ">");
    // The longest text that is still accepted.
    std::string longest(999423, 'z');
    EXPECT_EQ(FormatCString(s, "%s", longest.c_str()), 999423);
    EXPECT_EQ(s.GetLength(), 999423);
}
