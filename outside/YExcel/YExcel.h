// YExcel: the spreadsheet-writing kit. It keeps a workbook in memory (sheets of cells
// holding UTF-16 texts or numbers, column widths) and saves it as an Excel 97 workbook:
// a BIFF8 "Workbook" stream inside a compound file.
//
// Every entry point of the kit is declared here once. Handles are owned by the workbook:
// sheets and cells live until the workbook is freed or made new.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct YXWorkbook YXWorkbook;
typedef struct YXSheet YXSheet;
typedef struct YXCell YXCell;

// Limits of the file format: rows 0..65535, columns 0..255, 31 characters of a sheet
// name, 32767 characters of a cell text.
enum { YX_MAX_ROW = 65535, YX_MAX_COL = 255, YX_MAX_SHEET_NAME = 31, YX_MAX_TEXT = 32767 };

// An empty workbook object (no sheets); null without memory.
YXWorkbook* __cdecl YXCreateWorkbook(void);
// Frees the workbook with its sheets and cells; null is allowed.
void __cdecl YXFreeWorkbook(YXWorkbook* book);

// Throws away everything in the workbook and gives it `sheets` empty sheets (at least one)
// named "Sheet1", "Sheet2", ... Returns 1, or 0 on a null workbook.
int __cdecl YXNewWorkbook(YXWorkbook* book, int sheets);
// Number of sheets.
int __cdecl YXSheetCount(const YXWorkbook* book);
// Sheet by 0-based index, or null.
YXSheet* __cdecl YXGetSheet(YXWorkbook* book, int index);
// Adds a sheet named `name` at `position` (0-based; -1 or beyond the end: at the end).
// Returns the sheet, or null when the name is not a valid sheet name (empty, longer than
// 31 characters, one of : \ / ? * [ ]) or another sheet has it (compared without case).
YXSheet* __cdecl YXAddSheet(YXWorkbook* book, const wchar_t* name, int position);
// Renames a sheet; the same rules as YXAddSheet. Returns 1, or 0 when refused.
int __cdecl YXRenameSheet(YXSheet* sheet, const wchar_t* name);
// The sheet's name (valid until the sheet changes).
const wchar_t* __cdecl YXSheetName(const YXSheet* sheet);

// The cell at a 0-based row and column, made empty when it does not exist yet; null
// outside rows 0..65535 and columns 0..255.
YXCell* __cdecl YXGetCell(YXSheet* sheet, int row, int col);
// Cell contents. A text longer than 32767 characters is cut there.
void __cdecl YXSetCellText(YXCell* cell, const wchar_t* text);
void __cdecl YXSetCellNumber(YXCell* cell, double value);
void __cdecl YXSetCellInteger(YXCell* cell, int value);
// Width of a column in 1/256 of the width of the digit zero; widths beyond 255 digits
// (65280) are saved as 255 digits, the widest column the format allows.
void __cdecl YXSetColumnWidth(YXSheet* sheet, int col, int width);

// Writes the workbook to a file (8-bit path in the system code page), replacing the file.
// Returns 1 when the whole file was written, 0 otherwise (no sheet, the file cannot be
// created, e.g. because another program holds it open, or a write failed).
int __cdecl YXSaveWorkbook(const YXWorkbook* book, const char* path);

#ifdef __cplusplus
}
#endif
