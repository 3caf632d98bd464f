// Inside of the print engine: document model, handle table, layout result.
#pragma once
#include "kpv.h"
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kpv {

struct Document;
struct Table;
struct Text;
struct Picture;

// ---- fonts ----------------------------------------------------------------
struct Font {
    std::wstring face = L"Arial";
    double size = 10.0; // points
    int charset = 238;
    bool operator==(const Font& o) const { return face == o.face && size == o.size && charset == o.charset; }
};

// ---- text flow --------------------------------------------------------------
// KeepStart/KeepEnd bracket lines that stay on one page with what follows them (a heading
// and the first rows of its table); KeepNext does that for the next paragraph only.
enum class ItemKind { Run, NewLine, NewPage, Tab, PageNumber, PageCount, Anchor, Spacing, Object, KeepStart, KeepEnd,
                      KeepNext };
enum VertPos { VNormal = 0, VSuper = 1, VSub = 2 };

struct Item {
    ItemKind kind;
    std::wstring text;   // Run
    int font = -1;       // index into Text::fonts, -1 = the container's font
    int style = 0;       // KPVSTYLE_*
    int vert = VNormal;
    double value = 0;    // Tab position, Spacing after
    int id = 0;          // Anchor id
    Table* table = nullptr;     // Object
    Picture* picture = nullptr; // Object
};

struct Text {
    Document* doc = nullptr;
    uint32_t handle = 0;
    std::vector<Item> items;
    std::vector<Font> fonts;
    int curFont = -1, curStyle = 0, curVert = VNormal;
    std::vector<std::unique_ptr<Table>> tables;
    std::vector<std::unique_ptr<Picture>> pictures;
    bool empty() const { return items.empty(); }
};

struct Picture {
    Document* doc = nullptr;
    uint32_t handle = 0;
    HENHMETAFILE emf = nullptr;
    double x = 0, y = 0, cx = 0, cy = 0;
    ~Picture() { if (emf) DeleteEnhMetaFile(emf); }
};

// ---- tables -----------------------------------------------------------------
struct LineStyle {
    double width = 0; // 0 = invisible
    COLORREF color = 0;
};

struct Cell {
    std::unique_ptr<Text> text;
    std::unique_ptr<Table> nested; // shown after the text
    int colspan = 1, rowspan = 1;
    bool covered = false;          // inside another cell's merge
    int halign = KPVH_LEFT, valign = KPVV_TOP;
    bool decimalAlign = false; // the number's decimal characters line up down the column
    double pad[4] = {0.5, 0.5, 0.3, 0.3}; // left, right, top, bottom
    uint32_t line[4] = {0, 0, 0, 0};      // line-style handles by side
    int font = -1;                         // own font, -1 = the table's
    Font ownFont;
    int itemKind = 0, itemId = 0;          // link to an item of an editing host; not printed
    // a number written by the numeric operations: its text follows the document's format
    bool numeric = false;
    double number = 0;
    int decimals = 0;
};

struct ColumnRule {
    int mode = -1; // -1 none, 0 fixed, 1 content with a minimum, 3 takes the rest
    double width = 0;
    int mode2 = 0;
    double width2 = 0;
};

struct Table {
    Document* doc = nullptr;
    uint32_t handle = 0;
    int ncols = 0;
    std::vector<std::vector<Cell>> parts[3]; // [part][row][col]
    std::vector<ColumnRule> rules;
    Font font;
    bool hasFont = false;
    std::vector<char> keepWithNext; // body rows kept with the row after them
    std::vector<double> minHeight[3]; // least height of each row, by part; 0 = as the content needs
    int layoutMode = 1;   // 1: columns without a width rule share the rest of the line; 0: natural width
    bool keepWhole = false; // the table goes to a new page rather than break, when it fits on one
    // by part: heading rows 1 on every page (default), 2 only where the table starts; body 1 kept
    // whole like keepWhole; closing rows 1 kept with the last body row
    int partOption[3] = {0, 1, 0};
    // a free-standing table: created outside any text, appended to one later
    bool appended = false, released = false;
    std::vector<double> colWidth;   // result of the last layout
    Cell* cell(int part, int col, int row)
    {
        if (part < 0 || part > 2 || col < 0 || col >= ncols || row < 0 || row >= (int)parts[part].size())
            return nullptr;
        return &parts[part][row][col];
    }
};

// ---- layout result: one page list used by every output ------------------------
struct Prim {
    enum Kind { TextRun, Line, Pict } kind = TextRun;
    double x = 0, y = 0, x2 = 0, y2 = 0; // text: x and baseline; line: ends; picture: rect
    double width = 0;                    // line width
    COLORREF color = 0;
    std::wstring text;
    std::wstring face;
    double size = 0;
    int style = 0;
    int field = 0; // 1 page number, 2 page count (text filled at output)
    double fieldRight = -1; // right alignment edge of a field, <0 = left aligned at x
    const Picture* picture = nullptr;
};

struct Page {
    std::vector<Prim> prims;
};

struct ContentItem {
    int level = 0;
    std::wstring text;
    int anchor = 0;
};

struct AnchorPos {
    int id, page;
    double x, y;
};

// The preview's state: the window it draws into and what it shows there.
struct Preview {
    HWND hwnd = nullptr;
    COLORREF back = RGB(176, 176, 176), paper = RGB(255, 255, 255), shadow = RGB(152, 152, 152);
    int shadowWidth = 4;
    int fit = 2;            // 0 page width, 1 whole page, 2 free zoom
    int scrollX = 0, scrollY = 0;
    int mouseMode = 0;
    // selection: indices of text runs on one page of one layout
    int selPage = 0;        // from 1, 0 = nothing selected
    unsigned selLayout = 0;
    std::vector<int> selected;
    // dragging with the left button
    bool dragging = false;
    POINT dragFrom = {0, 0}, dragTo = {0, 0};
    int dragScrollX = 0, dragScrollY = 0;
    bool inLayout = false;
};

struct Document {
    uint32_t handle = 0;
    std::unique_ptr<Text> body;
    struct HF {
        int mask = 7;
        std::unique_ptr<Text> text;   // kind 1
        std::unique_ptr<Table> table; // kind 2
    };
    std::vector<HF> headers, footers;
    double headerSpacing = 0, footerSpacing = 0;
    double paperW = 210, paperH = 297;
    double marginL = 15, marginT = 15, marginR = 10, marginB = 15;
    bool mirror = false, reverse = false;
    Font defaultFont;
    wchar_t numDecimal = L'.', numGroup = L' ', numThird = L' ';
    const void* pageData = nullptr; // the caller's page appearance value; kept, never read
    std::vector<ContentItem> contents;
    // tables replaced in a cell stay alive: handles the caller still holds must not dangle
    std::vector<std::unique_ptr<Table>> retired;
    KPVERRORPROC errorProc = nullptr;
    KPVDOCERRORPROC docErrorProc = nullptr;
    int docErrorUser = 0;
    // printer chosen for the document
    std::wstring printer;
    std::vector<BYTE> devmode;
    short paperCode = DMPAPER_A4, orientation = DMORIENT_PORTRAIT, source = DMBIN_AUTO;
    // layout
    bool dirty = true;
    std::set<std::pair<int, uint32_t>> reported; // errors told during the current layout, by object
    double bodyTop = 25, bodyBottom = 282; // body area of the first page
    std::vector<Page> pages;
    std::vector<AnchorPos> anchors;
    unsigned layoutCount = 0; // grows with every layout: page-list positions of older ones are stale
    int previewPage = 1;
    double zoom = 1.0;
    Preview pv;
};

// handle table: every handle is checked here before use
enum HandleType { HDoc = 1, HText, HTable, HPicture, HLine };
uint32_t addHandle(HandleType t, void* p, Document* owner);
void setHandleOwner(uint32_t h, Document* owner);
void* findHandle(uint32_t h, HandleType t);
void dropHandles(Document* owner);
void dropHandle(uint32_t h);
LineStyle* findLine(uint32_t h);

// journal of calls, switched on by the environment variable KPV_JOURNAL (a file name)
void journal(const char* fmt, ...);
std::string jstr(const wchar_t* s);

// errors
int severityOf(int code);
const wchar_t* errorText(int code);
void raiseError(Document* doc, int code, int page, uint32_t object, int v1, int v2);

// layout (layout.cpp): false when the notification stopped it
bool formatDocument(Document* doc, KPVFORMATPROC notify, int user);
bool ensureLayout(Document* doc);
double textWidth(const std::wstring& face, int style, double size, const std::wstring& s);

// numbers in the document's format: decimal character, a group character before every
// three integer digits, no minus before a zero
std::wstring formatNumber(const Document* doc, double value, int decimals);

// outputs
bool writePdf(Document* doc, const wchar_t* file, const KPVPDFOPTIONS* opt);
std::string buildRtf(Document* doc, const KPVRTFOPTIONS* opt);
bool writeText(Document* doc, const wchar_t* file, int codepage, int bom);
std::wstring documentText(Document* doc);

// drawing of the page list with GDI (preview.cpp): the page's top left corner
// at (ox, oy) device pixels, scale in pixels per millimetre
void drawPageGdi(Document* doc, HDC dc, int pageIndex, double scale, double ox, double oy,
                 const std::vector<int>* selected);
// preview and printing (preview.cpp)
bool hasSelection(Document* doc);
bool selectionClipboard(Document* doc, const KPVRTFOPTIONS* opt, bool selection);
int printDocument(Document* doc, HWND owner, const wchar_t* title, bool dialog);
void releasePreviewResources(); // screen fonts and the clipboard's owner window

HFONT measuringFont(const std::wstring& face, int style);
bool isSymbolFace(const std::wstring& face);
bool writeFileBytes(const wchar_t* file, const void* data, size_t size);
std::string toCodePage(const std::wstring& s, UINT cp);

} // namespace kpv
