// The kit's own view of a workbook; not for callers (they see only YExcel.h).
#pragma once

#include "YExcel.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct YXCell
{
    enum Kind { Empty, Text, Number, Integer };
    Kind kind = Empty;
    std::wstring text;
    double number = 0;
    int integer = 0;
};

struct YXSheet
{
    YXWorkbook* book = nullptr;
    std::wstring name;
    // Keyed by row * 256 + column, so the map runs row by row, left to right, as the file
    // wants its cells. Nodes of a map never move: cell handles stay valid.
    std::map<uint32_t, YXCell> cells;
    std::map<int, int> widths;  // column -> width in 1/256 of a digit
};

struct YXWorkbook
{
    std::vector<std::unique_ptr<YXSheet>> sheets;
};

namespace yexcel {

inline uint32_t CellKey(int row, int col) { return (uint32_t)row << 8 | (uint32_t)col; }

// The BIFF8 Workbook stream of a workbook with at least one sheet.
std::vector<unsigned char> BuildWorkbookStream(const YXWorkbook& book);
// A compound file holding `workbook` as its one stream "Workbook".
std::vector<unsigned char> BuildCompoundFile(std::vector<unsigned char> workbook);

}  // namespace yexcel
