// The workbook in memory and its entry points. The file itself is written by
// biff8.cpp (the Workbook stream) and compound.cpp (the compound file around it).
#include "YExcel.h"
#include "yexcel_internal.h"

#include <windows.h>

#include <cstdio>
#include <new>

using namespace yexcel;

namespace {

bool ValidSheetName(const std::wstring& name)
{
    if (name.empty() || name.size() > YX_MAX_SHEET_NAME)
        return false;
    if (name.front() == L'\'' || name.back() == L'\'')
        return false;
    return name.find_first_of(L":\\/?*[]") == std::wstring::npos;
}

bool SameSheetName(const std::wstring& a, const std::wstring& b)
{
    return CompareStringOrdinal(a.c_str(), (int)a.size(), b.c_str(), (int)b.size(), TRUE) == CSTR_EQUAL;
}

// A name another sheet of the workbook already has (Excel compares sheet names without case).
bool NameTaken(const YXWorkbook* book, const std::wstring& name, const YXSheet* except)
{
    for (const auto& s : book->sheets)
        if (s.get() != except && SameSheetName(s->name, name))
            return true;
    return false;
}

std::wstring Cut(const wchar_t* text, size_t limit)
{
    if (!text)
        return std::wstring();
    size_t n = 0;
    while (n < limit && text[n])
        ++n;
    return std::wstring(text, n);
}

}  // namespace

extern "C" {

YXWorkbook* __cdecl YXCreateWorkbook(void)
{
    return new (std::nothrow) YXWorkbook;
}

void __cdecl YXFreeWorkbook(YXWorkbook* book)
{
    delete book;
}

int __cdecl YXNewWorkbook(YXWorkbook* book, int sheets)
{
    if (!book)
        return 0;
    if (sheets < 1)
        sheets = 1;
    try {
        book->sheets.clear();
        for (int i = 1; i <= sheets; ++i) {
            auto sheet = std::make_unique<YXSheet>();
            sheet->book = book;
            sheet->name = L"Sheet" + std::to_wstring(i);
            book->sheets.push_back(std::move(sheet));
        }
    } catch (const std::bad_alloc&) {
        book->sheets.clear();
        return 0;
    }
    return 1;
}

int __cdecl YXSheetCount(const YXWorkbook* book)
{
    return book ? (int)book->sheets.size() : 0;
}

YXSheet* __cdecl YXGetSheet(YXWorkbook* book, int index)
{
    if (!book || index < 0 || index >= (int)book->sheets.size())
        return nullptr;
    return book->sheets[index].get();
}

YXSheet* __cdecl YXAddSheet(YXWorkbook* book, const wchar_t* name, int position)
{
    if (!book || !name)
        return nullptr;
    try {
        std::wstring n(name);
        if (!ValidSheetName(n) || NameTaken(book, n, nullptr))
            return nullptr;
        auto sheet = std::make_unique<YXSheet>();
        sheet->book = book;
        sheet->name = n;
        YXSheet* result = sheet.get();
        if (position < 0 || position >= (int)book->sheets.size())
            book->sheets.push_back(std::move(sheet));
        else
            book->sheets.insert(book->sheets.begin() + position, std::move(sheet));
        return result;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

int __cdecl YXRenameSheet(YXSheet* sheet, const wchar_t* name)
{
    if (!sheet || !name)
        return 0;
    try {
        std::wstring n(name);
        if (!ValidSheetName(n) || NameTaken(sheet->book, n, sheet))
            return 0;
        sheet->name = n;
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

const wchar_t* __cdecl YXSheetName(const YXSheet* sheet)
{
    return sheet ? sheet->name.c_str() : L"";
}

YXCell* __cdecl YXGetCell(YXSheet* sheet, int row, int col)
{
    if (!sheet || row < 0 || row > YX_MAX_ROW || col < 0 || col > YX_MAX_COL)
        return nullptr;
    try {
        return &sheet->cells[CellKey(row, col)];
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void __cdecl YXSetCellText(YXCell* cell, const wchar_t* text)
{
    if (!cell)
        return;
    try {
        cell->text = Cut(text, YX_MAX_TEXT);
        cell->kind = YXCell::Text;
    } catch (const std::bad_alloc&) {
        cell->text.clear();
        cell->kind = YXCell::Empty;
    }
}

void __cdecl YXSetCellNumber(YXCell* cell, double value)
{
    if (!cell)
        return;
    cell->text.clear();
    cell->kind = YXCell::Number;
    cell->number = value;
}

void __cdecl YXSetCellInteger(YXCell* cell, int value)
{
    if (!cell)
        return;
    cell->text.clear();
    cell->kind = YXCell::Integer;
    cell->integer = value;
}

void __cdecl YXSetColumnWidth(YXSheet* sheet, int col, int width)
{
    if (!sheet || col < 0 || col > YX_MAX_COL)
        return;
    if (width < 0)
        width = 0;
    if (width > 0xFF00)
        width = 0xFF00;
    try {
        sheet->widths[col] = width;
    } catch (const std::bad_alloc&) {
    }
}

int __cdecl YXSaveWorkbook(const YXWorkbook* book, const char* path)
{
    if (!book || book->sheets.empty() || !path || !*path)
        return 0;
    std::vector<unsigned char> file;
    try {
        file = BuildCompoundFile(BuildWorkbookStream(*book));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // Nothing is touched before the whole file is ready; a file another program keeps
    // open for writing is refused by the open itself and stays as it was.
    FILE* f = std::fopen(path, "wb");
    if (!f)
        return 0;
    bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    ok = (std::fclose(f) == 0) && ok;
    if (!ok)
        std::remove(path);  // a cut-off workbook would only mislead the reader
    return ok ? 1 : 0;
}

}  // extern "C"
