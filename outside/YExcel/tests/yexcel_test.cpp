// The spreadsheet kit: its rules for sheets, cells and saving, and the workbooks that
// yexcel_readers (check_workbooks.sh) then opens with xlrd and LibreOffice.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "YExcel.h"
#include "windriver.h"

namespace {

std::string OutDir()
{
    std::string d = testkit::OutputDir();
    if (!d.empty() && d.back() != '\\')
        d += '\\';
    d += "yexcel\\";
    CreateDirectoryA(d.c_str(), nullptr);
    return d;
}

struct Book
{
    YXWorkbook* b = YXCreateWorkbook();
    ~Book() { YXFreeWorkbook(b); }
};

void Text(YXSheet* s, int r, int c, const wchar_t* t) { YXSetCellText(YXGetCell(s, r, c), t); }
void Num(YXSheet* s, int r, int c, double v) { YXSetCellNumber(YXGetCell(s, r, c), v); }

TEST(YExcel, CellsExistOnlyWithinTheSheetLimits)
{
    Book book;
    ASSERT_TRUE(YXNewWorkbook(book.b, 1));
    YXSheet* s = YXGetSheet(book.b, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_NE(YXGetCell(s, 0, 0), nullptr);
    EXPECT_NE(YXGetCell(s, 65535, 255), nullptr);
    EXPECT_EQ(YXGetCell(s, 65536, 0), nullptr);
    EXPECT_EQ(YXGetCell(s, 0, 256), nullptr);
    EXPECT_EQ(YXGetCell(s, -1, 0), nullptr);
    EXPECT_EQ(YXGetCell(s, 0, -1), nullptr);
    EXPECT_EQ(YXGetCell(s, 3, 4), YXGetCell(s, 3, 4)) << "a cell is one object";
    EXPECT_EQ(YXGetSheet(book.b, 1), nullptr);
    EXPECT_EQ(YXGetSheet(book.b, -1), nullptr);
}

TEST(YExcel, SheetNamesFollowTheFileFormatsRules)
{
    Book book;
    ASSERT_TRUE(YXNewWorkbook(book.b, 2));
    EXPECT_STREQ(YXSheetName(YXGetSheet(book.b, 0)), L"Sheet1");
    EXPECT_STREQ(YXSheetName(YXGetSheet(book.b, 1)), L"Sheet2");
    YXSheet* first = YXGetSheet(book.b, 0);
    EXPECT_TRUE(YXRenameSheet(first, L"Čerpadla"));
    EXPECT_TRUE(YXRenameSheet(first, L"čerpadla")) << "a sheet may keep its own name in another case";
    EXPECT_FALSE(YXRenameSheet(YXGetSheet(book.b, 1), L"ČERPADLA")) << "names are compared without case";

    struct { const wchar_t* name; bool ok; } cases[] = {
        {L"Legenda", true},
        {L"LEGENDA", false},
        {L"", false},
        {L"a/b", false}, {L"a\\b", false}, {L"a:b", false}, {L"a?b", false},
        {L"a*b", false}, {L"[a]", false}, {L"'a", false}, {L"a'", false},
        {L"x'y", true},
        {L"1234567890123456789012345678901", true},    // 31 characters
        {L"12345678901234567890123456789012", false},  // 32
    };
    for (const auto& c : cases)
        EXPECT_EQ(YXAddSheet(book.b, c.name, -1) != nullptr, c.ok) << "name: " << testing::PrintToString(std::wstring(c.name));

    YXSheet* front = YXAddSheet(book.b, L"Úvod", 0);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(YXGetSheet(book.b, 0), front);
    EXPECT_EQ(YXSheetCount(book.b), 6);
    ASSERT_TRUE(YXNewWorkbook(book.b, 1));
    EXPECT_EQ(YXSheetCount(book.b), 1);
}

TEST(YExcel, SavingReportsFailure)
{
    Book book;
    std::string dir = OutDir();
    EXPECT_FALSE(YXSaveWorkbook(book.b, (dir + "nosheet.xls").c_str())) << "a workbook without sheets";
    ASSERT_TRUE(YXNewWorkbook(book.b, 1));
    EXPECT_FALSE(YXSaveWorkbook(book.b, (dir + "no such folder\\a.xls").c_str()));
    EXPECT_FALSE(YXSaveWorkbook(nullptr, (dir + "a.xls").c_str()));

    // A file another program keeps open without sharing stays as it is.
    std::string held = dir + "held.xls";
    HANDLE h = CreateFileA(held.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(h, "abc", 3, &written, nullptr);
    EXPECT_FALSE(YXSaveWorkbook(book.b, held.c_str()));
    CloseHandle(h);
    WIN32_FILE_ATTRIBUTE_DATA a{};
    ASSERT_TRUE(GetFileAttributesExA(held.c_str(), GetFileExInfoStandard, &a));
    EXPECT_EQ(a.nFileSizeLow, 3u);
    DeleteFileA(held.c_str());
}

// basic.xls: texts in Czech, numbers, integers (RK and beyond), column widths, the corner
// cell, a second sheet; checked by the readers.
TEST(YExcel, WritesBasicWorkbook)
{
    Book book;
    ASSERT_TRUE(YXNewWorkbook(book.b, 1));
    YXSheet* s = YXGetSheet(book.b, 0);
    ASSERT_TRUE(YXRenameSheet(s, L"Přehled"));
    Text(s, 0, 0, L"Označení");
    Text(s, 0, 1, L"Výkon");
    Text(s, 0, 2, L"Počet");
    Text(s, 1, 1, L"kW");
    Text(s, 2, 0, L"Žluťoučký kůň");
    Num(s, 2, 1, 1.5);
    YXSetCellInteger(YXGetCell(s, 2, 2), 42);
    Text(s, 3, 0, L"Označení");  // the same text twice: one shared string
    Num(s, 3, 1, -0.125);
    YXSetCellInteger(YXGetCell(s, 3, 2), -2000000000);  // beyond a 30-bit RK value
    Text(s, 4, 0, L"");
    YXGetCell(s, 5, 0);  // fetched but never set: stays empty
    Num(s, 6, 1, 1e300);
    YXSetCellInteger(YXGetCell(s, 6, 2), (1 << 29) - 1);
    Text(s, 65535, 255, L"roh");
    YXSetColumnWidth(s, 0, 4400);
    YXSetColumnWidth(s, 1, 2560);
    YXSetColumnWidth(s, 2, 1000000);  // widest the format allows
    YXSheet* l = YXAddSheet(book.b, L"Legenda", -1);
    ASSERT_NE(l, nullptr);
    Text(l, 0, 0, L"Výkon");
    Text(l, 0, 1, L"kW");
    Text(l, 0, 2, L"Tepelný výkon tělesa");
    EXPECT_TRUE(YXSaveWorkbook(book.b, (OutDir() + "basic.xls").c_str()));
}

// empty.xls: one empty sheet with the kit's default name.
TEST(YExcel, WritesEmptyWorkbook)
{
    Book book;
    ASSERT_TRUE(YXNewWorkbook(book.b, 1));
    EXPECT_TRUE(YXSaveWorkbook(book.b, (OutDir() + "empty.xls").c_str()));
}

// strings.xls: enough texts for the shared string table to go on in CONTINUE records,
// with long texts cut at the record boundaries and one text beyond the cell limit.
TEST(YExcel, WritesManyAndLongTexts)
{
    Book book;
    ASSERT_TRUE(YXNewWorkbook(book.b, 1));
    YXSheet* s = YXGetSheet(book.b, 0);
    for (int r = 0; r < 3000; ++r) {
        std::wstring t = L"řádek " + std::to_wstring(r) + L" " + std::wstring(r % 37, L'ž');
        Text(s, r, 0, t.c_str());
    }
    std::wstring longText;
    for (int i = 0; i < 10000; ++i)
        longText += (wchar_t)(L'a' + i % 26);
    Text(s, 0, 1, longText.c_str());
    std::wstring tooLong(40000, L'Ř');
    Text(s, 1, 1, tooLong.c_str());
    EXPECT_TRUE(YXSaveWorkbook(book.b, (OutDir() + "strings.xls").c_str()));
}

// big.xls: every row of a sheet, large enough that the compound file needs DIFAT sectors.
TEST(YExcel, WritesFullHeightSheet)
{
    Book book;
    ASSERT_TRUE(YXNewWorkbook(book.b, 1));
    YXSheet* s = YXGetSheet(book.b, 0);
    for (int r = 0; r <= 65535; ++r)
        for (int c = 0; c < 7; ++c)
            Num(s, r, c, r + c / 8.0);
    std::string path = OutDir() + "big.xls";
    EXPECT_TRUE(YXSaveWorkbook(book.b, path.c_str()));
    WIN32_FILE_ATTRIBUTE_DATA a{};
    ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &a));
    EXPECT_GT(a.nFileSizeLow, 109u * 128 * 512) << "more FAT sectors than the header can list";
}

}  // namespace
