// The BIFF8 Workbook stream: the workbook globals (fonts, cell formats, sheet list, shared
// strings) followed by one substream per sheet. Only what a plain table needs is written:
// every cell uses the default cell format, texts go through the shared string table in
// UTF-16, numbers are IEEE doubles (integers as RK values when they fit).
#include "yexcel_internal.h"

#include <algorithm>
#include <cstring>

namespace yexcel {
namespace {

enum : uint16_t {
    rtEOF = 0x000A, rtPRECISION = 0x000E, rtPROTECT = 0x0012, rtPASSWORD = 0x0013,
    rtWINDOWPROTECT = 0x0019, rtDATEMODE = 0x0022, rtFONT = 0x0031, rtWINDOW1 = 0x003D,
    rtBACKUP = 0x0040, rtCODEPAGE = 0x0042, rtDEFCOLWIDTH = 0x0055, rtWRITEACCESS = 0x005C,
    rtCOLINFO = 0x007D, rtBOUNDSHEET = 0x0085, rtHIDEOBJ = 0x008D, rtMMS = 0x00C1,
    rtBOOKBOOL = 0x00DA, rtXF = 0x00E0, rtINTERFACEHDR = 0x00E1, rtINTERFACEEND = 0x00E2,
    rtSST = 0x00FC, rtLABELSST = 0x00FD, rtEXTSST = 0x00FF, rtCONTINUE = 0x003C,
    rtTABID = 0x013D, rtDSF = 0x0161, rtREFRESHALL = 0x01B7, rtDIMENSIONS = 0x0200,
    rtNUMBER = 0x0203, rtROW = 0x0208, rtWINDOW2 = 0x023E, rtRK = 0x027E, rtSTYLE = 0x0293,
    rtBOF = 0x0809,
};

const size_t kMaxRecordData = 8224;  // longer records go on in CONTINUE records
const uint16_t kCellXF = 15;         // the default cell format (0..14 are style formats)

class Stream
{
public:
    std::vector<unsigned char> bytes;

    size_t Size() const { return bytes.size(); }
    void U8(unsigned v) { bytes.push_back((unsigned char)v); }
    void U16(unsigned v) { U8(v & 0xFF); U8((v >> 8) & 0xFF); }
    void U32(uint32_t v) { U16(v & 0xFFFF); U16(v >> 16); }
    void F64(double v)
    {
        unsigned char b[8];
        std::memcpy(b, &v, 8);  // the target is little-endian IEEE, as the file
        bytes.insert(bytes.end(), b, b + 8);
    }
    void Patch32(size_t at, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = (unsigned char)(v >> (8 * i));
    }

    // A record whose data is given as a little builder; the length is filled in after.
    template <class F> void Record(uint16_t type, F body)
    {
        U16(type);
        size_t lenAt = Size();
        U16(0);
        size_t start = Size();
        body();
        size_t len = Size() - start;
        bytes[lenAt] = (unsigned char)(len & 0xFF);
        bytes[lenAt + 1] = (unsigned char)(len >> 8);
    }
    void Record16(uint16_t type, unsigned v) { Record(type, [&] { U16(v); }); }
};

struct SharedStrings
{
    std::vector<const std::wstring*> unique;
    std::map<std::wstring, uint32_t> index;
    uint32_t total = 0;

    uint32_t Add(const std::wstring& s)
    {
        ++total;
        auto it = index.find(s);
        if (it != index.end())
            return it->second;
        uint32_t i = (uint32_t)unique.size();
        auto ins = index.emplace(s, i).first;
        unique.push_back(&ins->first);
        return i;
    }
};

void WriteBOF(Stream& s, uint16_t kind)
{
    s.Record(rtBOF, [&] {
        s.U16(0x0600);  // BIFF8
        s.U16(kind);    // 5 workbook globals, 0x10 worksheet
        s.U16(0x0DBB);  // build and year of the writing application, as Excel 97 has them
        s.U16(0x07CC);
        s.U32(0);
        s.U32(0x06);    // lowest version that can read all records: BIFF8
    });
}

void WriteFont(Stream& s)
{
    s.Record(rtFONT, [&] {
        s.U16(200);     // 10 points in twips
        s.U16(0);       // no attributes
        s.U16(0x7FFF);  // window text colour
        s.U16(400);     // normal weight
        s.U16(0);       // no super- or subscript
        s.U8(0);        // no underline
        s.U8(0);        // family
        s.U8(0xEE);     // central European character set
        s.U8(0);
        const char name[] = "Arial";
        s.U8(sizeof name - 1);
        s.U8(0);  // 8-bit characters
        for (const char* p = name; *p; ++p)
            s.U8(*p);
    });
}

void WriteXF(Stream& s, bool style, unsigned usedAttributes)
{
    s.Record(rtXF, [&] {
        s.U16(0);                            // font 0
        s.U16(0);                            // number format "General"
        s.U16(style ? 0xFFF5 : 0x0001);      // locked; a style format has no parent
        s.U8(0x20);                          // general alignment, bottom
        s.U8(0);                             // no rotation
        s.U8(0);                             // no indent
        s.U8(usedAttributes);
        s.U32(0);                            // no borders
        s.U32(0);
        s.U16(0x20C0);                       // default pattern colours (64, 65)
    });
}

// The SST record with its CONTINUE records. A string's length and flags never split; its
// characters may, and the part in the next record starts again with the flags byte.
// Remembers for EXTSST where every `bucket`-th string starts.
void WriteSST(Stream& s, const SharedStrings& strings, uint32_t bucket,
              std::vector<std::pair<uint32_t, uint16_t>>& bucketStarts)
{
    size_t recordStart = s.Size();
    auto begin = [&](uint16_t type) {
        recordStart = s.Size();
        s.U16(type);
        s.U16(0);
    };
    auto end = [&] {
        size_t len = s.Size() - recordStart - 4;
        s.bytes[recordStart + 2] = (unsigned char)(len & 0xFF);
        s.bytes[recordStart + 3] = (unsigned char)(len >> 8);
    };
    auto room = [&] { return kMaxRecordData - (s.Size() - recordStart - 4); };

    begin(rtSST);
    s.U32(strings.total);
    s.U32((uint32_t)strings.unique.size());
    for (size_t i = 0; i < strings.unique.size(); ++i) {
        const std::wstring& text = *strings.unique[i];
        if (room() < 3 + (text.empty() ? 0 : 2)) {
            end();
            begin(rtCONTINUE);
        }
        if (i % bucket == 0)
            bucketStarts.emplace_back((uint32_t)s.Size(), (uint16_t)(s.Size() - recordStart));
        s.U16((unsigned)text.size());
        s.U8(0x01);  // uncompressed UTF-16, no rich text, no phonetics
        size_t done = 0;
        while (done < text.size()) {
            size_t n = std::min(text.size() - done, room() / 2);
            for (size_t k = 0; k < n; ++k)
                s.U16(text[done + k]);
            done += n;
            if (done < text.size()) {
                end();
                begin(rtCONTINUE);
                s.U8(0x01);
            }
        }
    }
    end();
}

void WriteGlobals(Stream& s, const YXWorkbook& book, const SharedStrings& strings,
                  std::vector<size_t>& sheetOffsetAt)
{
    WriteBOF(s, 0x0005);
    s.Record16(rtINTERFACEHDR, 0x04B0);
    s.Record16(rtMMS, 0);
    s.Record(rtINTERFACEEND, [] {});
    s.Record(rtWRITEACCESS, [&] {
        const char user[] = "YExcel";
        s.U16(sizeof user - 1);
        s.U8(0);
        for (const char* p = user; *p; ++p)
            s.U8(*p);
        for (size_t n = 3 + sizeof user - 1; n < 112; ++n)
            s.U8(' ');
    });
    s.Record16(rtCODEPAGE, 0x04B0);  // texts are UTF-16
    s.Record16(rtDSF, 0);
    s.Record(rtTABID, [&] {
        for (size_t i = 0; i < book.sheets.size(); ++i)
            s.U16((unsigned)(i + 1));
    });
    s.Record16(rtWINDOWPROTECT, 0);
    s.Record16(rtPROTECT, 0);
    s.Record16(rtPASSWORD, 0);
    s.Record16(rtBACKUP, 0);
    s.Record16(rtHIDEOBJ, 0);
    s.Record(rtWINDOW1, [&] {
        s.U16(0x0168);  // position and size in twips
        s.U16(0x001E);
        s.U16(0x3A98);
        s.U16(0x2328);
        s.U16(0x0038);  // horizontal and vertical scroll bars, sheet tabs
        s.U16(0);       // the first sheet is active
        s.U16(0);
        s.U16(1);       // one sheet selected
        s.U16(0x0258);  // width of the tab bar in 1/1000 of the window
    });
    s.Record16(rtDATEMODE, 0);
    s.Record16(rtPRECISION, 1);
    s.Record16(rtREFRESHALL, 0);
    s.Record16(rtBOOKBOOL, 0);
    // Font 4 does not exist in the file format's numbering: five records give fonts 0-3 and 5.
    for (int i = 0; i < 5; ++i)
        WriteFont(s);
    WriteXF(s, true, 0x00);
    for (int i = 1; i < 15; ++i)
        WriteXF(s, true, 0xF4);
    WriteXF(s, false, 0x00);
    s.Record(rtSTYLE, [&] {
        s.U16(0x8000);  // built-in style on format 0
        s.U8(0);        // "Normal"
        s.U8(0xFF);
    });
    for (const auto& sheet : book.sheets) {
        s.Record(rtBOUNDSHEET, [&] {
            sheetOffsetAt.push_back(s.Size());
            s.U32(0);  // stream offset of the sheet's BOF, filled in later
            s.U8(0);   // visible
            s.U8(0);   // worksheet
            s.U8((unsigned)sheet->name.size());
            s.U8(0x01);
            for (wchar_t c : sheet->name)
                s.U16(c);
        });
    }
    uint32_t bucket = std::max<uint32_t>(8, (uint32_t)strings.unique.size() / 128 + 1);
    std::vector<std::pair<uint32_t, uint16_t>> bucketStarts;
    WriteSST(s, strings, bucket, bucketStarts);
    s.Record(rtEXTSST, [&] {
        s.U16(bucket);
        for (const auto& b : bucketStarts) {
            s.U32(b.first);
            s.U16(b.second);
            s.U16(0);
        }
    });
    s.Record(rtEOF, [] {});
}

void WriteCell(Stream& s, int row, int col, const YXCell& cell, uint32_t sst)
{
    switch (cell.kind) {
    case YXCell::Text:
        s.Record(rtLABELSST, [&] {
            s.U16(row); s.U16(col); s.U16(kCellXF); s.U32(sst);
        });
        break;
    case YXCell::Integer:
        if (cell.integer >= -(1 << 29) && cell.integer < (1 << 29)) {
            s.Record(rtRK, [&] {
                s.U16(row); s.U16(col); s.U16(kCellXF);
                s.U32(((uint32_t)cell.integer << 2) | 0x02);  // a 30-bit integer, not scaled
            });
            break;
        }
        s.Record(rtNUMBER, [&] {
            s.U16(row); s.U16(col); s.U16(kCellXF); s.F64(cell.integer);
        });
        break;
    case YXCell::Number:
        s.Record(rtNUMBER, [&] {
            s.U16(row); s.U16(col); s.U16(kCellXF); s.F64(cell.number);
        });
        break;
    case YXCell::Empty:
        break;
    }
}

void WriteSheet(Stream& s, const YXSheet& sheet, bool first, const SharedStrings& strings)
{
    WriteBOF(s, 0x0010);
    s.Record16(rtDEFCOLWIDTH, 8);
    for (const auto& w : sheet.widths) {
        s.Record(rtCOLINFO, [&] {
            s.U16(w.first); s.U16(w.first);
            s.U16(w.second);
            s.U16(kCellXF);
            s.U16(0x0002);  // width set by the user
            s.U16(0);
        });
    }

    // Rows that hold something, with their first and last used column.
    struct RowSpan { int row, first, last; };
    std::vector<RowSpan> rows;
    for (const auto& c : sheet.cells) {
        if (c.second.kind == YXCell::Empty)
            continue;
        int row = (int)(c.first >> 8), col = (int)(c.first & 0xFF);
        if (rows.empty() || rows.back().row != row)
            rows.push_back({row, col, col});
        else
            rows.back().last = col;
    }
    s.Record(rtDIMENSIONS, [&] {
        if (rows.empty()) {
            s.U32(0); s.U32(0); s.U16(0); s.U16(0);
        } else {
            int firstCol = 255, lastCol = 0;
            for (const auto& r : rows) {
                firstCol = std::min(firstCol, r.first);
                lastCol = std::max(lastCol, r.last);
            }
            s.U32(rows.front().row); s.U32(rows.back().row + 1);
            s.U16(firstCol); s.U16(lastCol + 1);
        }
        s.U16(0);
    });

    // Row blocks of up to 32 rows: the blocks' ROW records, then their cells.
    size_t r = 0;
    while (r < rows.size()) {
        size_t e = r;
        while (e < rows.size() && rows[e].row / 32 == rows[r].row / 32)
            ++e;
        for (size_t k = r; k < e; ++k) {
            s.Record(rtROW, [&] {
                s.U16(rows[k].row);
                s.U16(rows[k].first);
                s.U16(rows[k].last + 1);
                s.U16(0x00FF);  // default height
                s.U16(0);
                s.U16(0);
                s.U16(0x0100);
                s.U16(kCellXF);
            });
        }
        auto it = sheet.cells.lower_bound(CellKey(rows[r].row, 0));
        auto stop = sheet.cells.upper_bound(CellKey(rows[e - 1].row, 255));
        for (; it != stop; ++it) {
            uint32_t sst = 0;
            if (it->second.kind == YXCell::Text)
                sst = strings.index.find(it->second.text)->second;
            WriteCell(s, (int)(it->first >> 8), (int)(it->first & 0xFF), it->second, sst);
        }
        r = e;
    }

    s.Record(rtWINDOW2, [&] {
        // grid lines, headers, zeros, default header colour, outline symbols;
        // the first sheet is the selected and shown one
        s.U16(0x00B6 | (first ? 0x0600 : 0));
        s.U16(0);
        s.U16(0);
        s.U32(0x40);
        s.U16(0);
        s.U16(0);
        s.U32(0);
    });
    s.Record(rtEOF, [] {});
}

}  // namespace

std::vector<unsigned char> BuildWorkbookStream(const YXWorkbook& book)
{
    SharedStrings strings;
    for (const auto& sheet : book.sheets)
        for (const auto& c : sheet->cells)
            if (c.second.kind == YXCell::Text)
                strings.Add(c.second.text);

    Stream s;
    std::vector<size_t> sheetOffsetAt;
    WriteGlobals(s, book, strings, sheetOffsetAt);
    for (size_t i = 0; i < book.sheets.size(); ++i) {
        s.Patch32(sheetOffsetAt[i], (uint32_t)s.Size());
        WriteSheet(s, *book.sheets[i], i == 0, strings);
    }
    return std::move(s.bytes);
}

}  // namespace yexcel
