// The grid as a window: metrics, layout, empty texts, scrolling, the keyboard, the mouse,
// the in-cell editor with its validation, quick search and input from a CAD program.
// Every grid lives in a host window of its own on the test's display; keys, clicks and
// clipboard changes are sent as messages, message boxes are recorded, nothing waits.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boxrecorder.h"
#include "commdef.h"
#include "dialogframe_res.h"
#include "grid.h"
#include "gridres.h"
#include "ptools.h"
#include "windriver.h"

namespace {

const int GRID_ID = 100;
const int EDIT_ID = 101;

enum ColumnId
{
    COL_NAME = 1,
    COL_LENGTH = 2,
    COL_FLOW = 3,
    COL_DONE = 4,
};

struct Row
{
    std::string name;
    double length;
    double flow;
    int done;
};

struct Notice
{
    int code;
    int column;     // column id of a cell request, 0 otherwise
    int op;         // operation of a cell request
    std::string text;
    double value;
    int noValue;
    int scope;
};

// The parent of a test grid: its rows, its layout and what the grid told it.
struct Model
{
    std::vector<Row> rows;
    DWORD style = GRDS_EDITABLE;
    DWORD lengthFlags = GRDCF_ENABLE_EDIT | GRDCF_CAD_INPUT | GRDCF_PROPORTIONAL;
    int views = 1;
    bool columns = true;
    int validateAnswer = 0;
    int readOnlyColumn = 0;
    bool appendOnNewRow = false;
    int getRequests = 0;
    std::vector<Notice> notices;

    int Count(int code) const
    {
        int n = 0;
        for (const Notice& x : notices)
            if (x.code == code)
                ++n;
        return n;
    }
    const Notice* Last(int code, int op = -1) const
    {
        for (auto it = notices.rbegin(); it != notices.rend(); ++it)
            if (it->code == code && (op < 0 || it->op == op))
                return &*it;
        return nullptr;
    }
};

Model* g_model = nullptr;

int Callback(NMGRID* nm, CPDialog*)
{
    Model& m = *g_model;
    int code = (int)nm->hdr.code;
    Notice n = {code, 0, -1, "", 0, 0, 0};
    switch (code)
    {
    case GRDN_QUERYVIEWS:
    {
        CGrid* grid = nm->views.pGrid;
        if (nm->views.nMode == 1)
        {
            grid->SetStyle(m.style);
            grid->RegisterColumn(COL_NAME, GRDCF_ENABLE_EDIT | GRDCF_CAD_INPUT, GRDCK_TEXT, "Název", "Název úseku",
                                 GRDA_LEFT, GRDVT_TEXT, 0, 120, 0);
            grid->SetColumnMaxChars(COL_NAME, 10);
            grid->RegisterColumn(COL_LENGTH, m.lengthFlags, GRDCK_TEXT, "Délka", "Délka úseku", GRDA_RIGHT,
                                 GRDVT_REAL, 4, 90, 0);
            grid->AddColumnUnit(COL_LENGTH, 4);
            grid->AddColumnUnit(COL_LENGTH, 1);
            grid->RegisterColumn(COL_FLOW, GRDCF_ENABLE_EDIT | GRDCF_CAD_INPUT | GRDCF_PROPORTIONAL, GRDCK_TEXT,
                                 "Průtok", "Hmotnostní průtok", GRDA_RIGHT, GRDVT_REAL, 3, 90, 0);
            grid->RegisterColumn(COL_DONE, GRDCF_ENABLE_EDIT, GRDCK_TEXT, "Hotovo", "Zadání je hotové", GRDA_CENTER,
                                 GRDVT_YESNO, 12, 60, 0);
        }
        else
        {
            static const char* names[] = {"Vše", "Délky", "Průtoky"};
            for (int v = 0; v < m.views; v++)
            {
                int index = grid->AddView(names[v % 3], 0);
                if (!m.columns)
                    continue;
                grid->AddViewColumn(index, COL_NAME, 120);
                grid->AddViewColumn(index, COL_LENGTH, 100);
                grid->AddViewColumn(index, COL_FLOW, 100);
                grid->AddViewColumn(index, COL_DONE, 60);
            }
        }
        return 1;
    }
    case GRDN_ITEMINFO:
    {
        GRDITEMINFO& info = nm->cell.info;
        Row& row = *(Row*)info.pItemData;
        int id = info.pColumn->m_nID;
        n.column = id;
        n.op = info.nOperation;
        if (info.nOperation == GRDOP_GET)
        {
            m.getRequests++;
            switch (id)
            {
            case COL_NAME: snprintf(info.pszText, (size_t)info.nTextSize, "%s", row.name.c_str()); break;
            case COL_LENGTH:
                info.dValue = row.length;
                info.bNoValue = IsNoValue(row.length);
                break;
            case COL_FLOW:
                info.dValue = row.flow;
                info.bNoValue = IsNoValue(row.flow);
                break;
            case COL_DONE: info.bValue = row.done; break;
            }
            return 1;
        }
        if (info.nOperation == GRDOP_SET)
        {
            n.text = info.pszText ? info.pszText : "";
            n.value = info.dValue;
            n.noValue = info.bNoValue;
            switch (id)
            {
            case COL_NAME: row.name = n.text; break;
            case COL_LENGTH: row.length = info.bNoValue ? NoValue : info.dValue; break;
            case COL_FLOW: row.flow = info.bNoValue ? NoValue : info.dValue; break;
            case COL_DONE: row.done = info.bValue; break;
            }
        }
        m.notices.push_back(n);
        return 1;
    }
    case GRDN_VALIDATE:
        n.column = nm->cell.info.pColumn->m_nID;
        n.text = nm->cell.info.pszText ? nm->cell.info.pszText : "";
        n.scope = nm->cell.nScope;
        m.notices.push_back(n);
        return m.validateAnswer;
    case GRDN_QUERYREADONLY:
        return nm->cell.info.pColumn->m_nID == m.readOnlyColumn;
    case GRDN_ENDEDIT:
        n.column = nm->cell.info.pColumn->m_nID;
        m.notices.push_back(n);
        return 0;
    case GRDN_NEWROW:
        m.notices.push_back(n);
        if (m.appendOnNewRow)
        {
            m.rows.push_back({"Nový", NoValue, NoValue, 0});  // room was reserved: rows do not move
            ((CGrid*)CWnd::FromHandlePermanent(nm->hdr.hwndFrom))->AddItem(&m.rows.back(), 0, 1);
        }
        return 0;
    default:
        m.notices.push_back(n);
        return 0;
    }
}

// A font whose tmHeight is exactly 13, as the metrics of the grid are stated for it.
HFONT Font13(bool bold = false)
{
    static const char* faces[] = {"Tahoma",      "MS Sans Serif", "DejaVu Sans",     "Liberation Serif",
                                  "Noto Sans",   "Droid Sans",    "Liberation Mono", "DejaVu Sans Mono",
                                  "DejaVu Serif"};
    HDC dc = GetDC(NULL);
    HFONT found = NULL;
    for (const char* face : faces)
        for (int h = -20; h <= 20 && !found; h++)
        {
            HFONT f = CreateFontA(h, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, EASTEUROPE_CHARSET, 0, 0, 0, 0, face);
            HGDIOBJ old = SelectObject(dc, f);
            TEXTMETRICA tm;
            GetTextMetricsA(dc, &tm);
            SelectObject(dc, old);
            if (tm.tmHeight == 13)
                found = f;
            else
                DeleteObject(f);
        }
    ReleaseDC(NULL, dc);
    return found;
}

class GridWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        RegisterStandardUnits();
        CGrid::RegisterClass(GetModuleHandleA(NULL));
        WNDCLASSA wc = {};
        // The host behaves as a dialog: Tab, Return and Esc go through IsDialogMessage.
        wc.lpfnWndProc = DefDlgProcA;
        wc.cbWndExtra = DLGWINDOWEXTRA;
        wc.hInstance = GetModuleHandleA(NULL);
        wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
        wc.lpszClassName = "GridWindowTestHost";
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        RegisterClassA(&wc);
    }

    void SetUp() override { g_model = &m; }

    void TearDown() override
    {
        delete grid;
        grid = nullptr;
        if (host)
            DestroyWindow(host);
        host = NULL;
        g_model = nullptr;
        testkit::PumpPending();
    }

    // A host window with the grid (client size w x h, no border) and an edit box after it.
    void Make(int rows, int w = 520, int h = 260)
    {
        static const char* names[] = {"Alfa", "aBeceda", "Beta", "Gama", "Delta", "Epsilon"};
        m.rows.reserve((size_t)rows + 16);
        for (int i = 0; i < rows; i++)
            m.rows.push_back({names[i % 6], 1.25 * (i + 1), 0.5 * i, i % 2});
        host = CreateWindowExA(0, "GridWindowTestHost", "Grid", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, w + 40,
                               h + 120, NULL, NULL, GetModuleHandleA(NULL), NULL);
        gridWnd = CreateWindowExA(0, "GridClass", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL, 10, 10,
                                  w + GetSystemMetrics(SM_CXVSCROLL), h, host, (HMENU)(INT_PTR)GRID_ID,
                                  GetModuleHandleA(NULL), NULL);
        edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 10, h + 20, 100, 20,
                               host, (HMENU)(INT_PTR)EDIT_ID, GetModuleHandleA(NULL), NULL);
        grid = new CGrid(CWnd::FromHandle(host), GRID_ID, NULL, 1, NULL, NULL, Callback, NULL);
        for (Row& r : m.rows)
            grid->AddItem(&r, 0, 0);
        grid->RecalcLayout();
        grid->Redraw();
        SetForegroundWindow(host);
        testkit::WaitFor([&] { return GetForegroundWindow() == host; });
    }

    void Key(UINT vk) { SendMessageA(gridWnd, WM_KEYDOWN, vk, 1); }
    // Ctrl and Shift as GetKeyState sees them for the messages sent next.
    void Hold(bool ctrl, bool shift)
    {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_CONTROL] = ctrl ? 0x80 : 0;
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
    }
    void Char(char c) { SendMessageA(gridWnd, WM_CHAR, (unsigned char)c, 1); }
    void Type(const char* s)
    {
        while (*s)
            Char(*s++);
    }
    int RowY(int item) { return grid->m_rcData.top + (item - grid->m_nTopRow) * grid->m_nRowHeight + 3; }
    int ColumnX(int viewColumn)
    {
        CGridColumn* c = grid->GetView()->At(viewColumn);
        return c->m_nX + c->m_nWidth / 2;
    }
    void Click(int x, int y)
    {
        SendMessageA(gridWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageA(gridWnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
    // Focus on the grid and row `item` selected; the editor opens in its first editable cell.
    void FocusRow(int item)
    {
        SetFocus(gridWnd);
        testkit::WaitFor([&] { return GetFocus() == gridWnd; });
        grid->SetItemState(item, GRDIS_SELECTED | GRDIS_FOCUSED, GRDIS_SELECTED | GRDIS_FOCUSED);
    }
    void PutOnClipboard(UINT format, const char* text)
    {
        ASSERT_TRUE(OpenClipboard(host));
        EmptyClipboard();
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
        strcpy((char*)GlobalLock(h), text);
        GlobalUnlock(h);
        SetClipboardData(format, h);
        CloseClipboard();
    }
    // As a CAD program hands a value over: on the clipboard, and the grid as its viewer is
    // told. Waits until the grid has taken it (taken); a system that has not told the viewers
    // by then is stood in for.
    template <class Taken>
    void PutFromCad(UINT format, const char* text, Taken taken)
    {
        PutOnClipboard(format, text);
        if (!testkit::WaitFor(taken, 3000))
            SendMessageA(gridWnd, WM_DRAWCLIPBOARD, 0, 0);
    }

    void Drag(int x0, int y0, int x1, int y1)
    {
        SendMessageA(gridWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x0, y0));
        SendMessageA(gridWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((x0 + x1) / 2, (y0 + y1) / 2));
        SendMessageA(gridWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x1, y1));
        SendMessageA(gridWnd, WM_LBUTTONUP, 0, MAKELPARAM(x1, y1));
    }
    std::vector<int> Selected()
    {
        std::vector<int> rows;
        for (int i = grid->GetNextItem(-1, GRDNI_SELECTED); i >= 0; i = grid->GetNextItem(i, GRDNI_SELECTED))
            rows.push_back(i);
        return rows;
    }

    Model m;
    HWND host = NULL, gridWnd = NULL, edit = NULL;
    CGrid* grid = nullptr;
};

// ---- metrics and layout -----------------------------------------------------------------

TEST_F(GridWindow, MetricsOfAFontOfHeight13)
{
    Make(3);
    HFONT f = Font13();
    ASSERT_NE(f, (HFONT)NULL) << "no font with tmHeight 13";
    grid->SetCellFont(f);
    grid->SetHeaderFont(f);
    grid->SetFooterFont(f);
    grid->SetShowUnits(0);
    grid->RecalcLayout();
    EXPECT_EQ(grid->m_nRowHeight, 17);
    EXPECT_EQ(grid->m_nHeaderHeight, 23);
    EXPECT_EQ(grid->m_nFooterHeight, 17);  // int(16.33) = 16 is raised to the least 17
    grid->SetShowUnits(1);
    EXPECT_EQ(grid->m_nHeaderHeight, 36);
    ASSERT_EQ(grid->SetHorzLines(GRDL_SOLID, RGB(192, 192, 192)), 1);
    EXPECT_EQ(grid->m_nRowHeight, 18);
    grid->SetHorzLines(GRDL_NONE, RGB(192, 192, 192));
    EXPECT_EQ(grid->m_nRowHeight, 17);
    delete grid;
    grid = nullptr;
    DeleteObject(f);
}

TEST_F(GridWindow, ProportionalColumnsEndAtTheRightEdge)
{
    Make(3);
    for (int width : {520, 731, 300})
    {
        SetWindowPos(gridWnd, NULL, 0, 0, width, 200, SWP_NOMOVE | SWP_NOZORDER);
        RECT client;
        GetClientRect(gridWnd, &client);
        CGridView* view = grid->GetView();
        CGridColumn* last = view->At(view->Count - 1);
        int x = 0;
        for (int i = 0; i < view->Count; i++)
        {
            EXPECT_EQ(view->At(i)->m_nX, x) << "column " << i;
            x += view->At(i)->m_nWidth;
        }
        EXPECT_EQ(last->m_nX + last->m_nWidth, client.right) << "width " << width;
        EXPECT_EQ(grid->m_nColumnsRight, client.right);
    }
}

TEST_F(GridWindow, EmptyTextsNameWhatIsMissing)
{
    struct Case
    {
        int views;
        bool columns;
        int rows;
        int kind;  // -1 none
    } cases[] = {{1, true, 0, 0}, {0, true, 3, 1}, {1, false, 3, 2}, {1, true, 3, -1}};
    for (const Case& c : cases)
    {
        m = Model();
        m.views = c.views;
        m.columns = c.columns;
        Make(c.rows);
        EXPECT_EQ(grid->EmptyTextKind(), c.kind) << c.views << " " << c.columns << " " << c.rows;
        if (c.kind >= 0)
        {
            // The text is drawn in the middle of the data area.
            HDC dc = GetDC(gridWnd);
            int dark = 0;
            RECT r = grid->m_rcData;
            for (int y = r.top + 5; y < r.top + 40; y++)
                for (int x = 5; x < 500; x += 2)
                    if (GetPixel(dc, x, y) == GetSysColor(COLOR_WINDOWTEXT))
                        dark++;
            ReleaseDC(gridWnd, dc);
            EXPECT_GT(dark, 20) << "kind " << c.kind;
        }
        if (c.kind == 2)
            testkit::Screenshot("grid_empty_columns");
        TearDown();
        SetUp();
    }
}

// ---- scrolling ---------------------------------------------------------------------------

TEST_F(GridWindow, AWheelNotchScrollsByTheLinesOfThePage)
{
    Make(40);
    int lines = (int)GetMouseWheelScrollLines();
    ASSERT_GT(grid->m_nPage, lines + 1);
    SendMessageA(gridWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-120), 0);
    EXPECT_EQ(grid->m_nTopRow, lines);
    SendMessageA(gridWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
    EXPECT_EQ(grid->m_nTopRow, 0);

    // A page of 3 rows: at most page - 1 = 2 lines per notch.
    int client = grid->m_nHeaderHeight + 2 * grid->m_nRowHeight + 2;
    SetWindowPos(gridWnd, NULL, 0, 0, 400, client, SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_EQ(grid->m_nPage, 3);
    SendMessageA(gridWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-120), 0);
    EXPECT_EQ(grid->m_nTopRow, lines >= 2 ? 2 : lines);
    // A quarter notch is not a step yet.
    SendMessageA(gridWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-30), 0);
    EXPECT_EQ(grid->m_nTopRow, lines >= 2 ? 2 : lines);
}

TEST_F(GridWindow, FewerItemsThanThePageDoNotScroll)
{
    Make(3);
    SendMessageA(gridWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-120), 0);
    SendMessageA(gridWnd, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(grid->m_nTopRow, 0);
}

// ---- editing -----------------------------------------------------------------------------

TEST_F(GridWindow, AClickOnAnotherRowStoresTheEdit)
{
    Make(5);
    FocusRow(0);
    ASSERT_TRUE(grid->m_bEditing);
    ASSERT_EQ(grid->m_nEditColumn, 0);
    Type("Xy");  // replaces the selected text
    EXPECT_STREQ(grid->m_szEditText, "Xy");
    EXPECT_EQ(m.Count(GRDN_ENDEDIT), 0);
    Click(ColumnX(1), RowY(2));
    const Notice* set = m.Last(GRDN_ITEMINFO, GRDOP_SET);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->column, COL_NAME);
    EXPECT_EQ(set->text, "Xy");
    EXPECT_EQ(m.rows[0].name, "Xy");
    EXPECT_EQ(m.Count(GRDN_ENDEDIT), 1);
    // The set request comes before the end of the edit.
    size_t setAt = 0, endAt = 0;
    for (size_t i = 0; i < m.notices.size(); i++)
    {
        if (m.notices[i].code == GRDN_ITEMINFO && m.notices[i].op == GRDOP_SET)
            setAt = i;
        if (m.notices[i].code == GRDN_ENDEDIT)
            endAt = i;
    }
    EXPECT_LT(setAt, endAt);
    EXPECT_EQ(grid->m_nFocused, 2);
    EXPECT_EQ(grid->m_nSelected, 2);
    EXPECT_EQ(grid->m_nEditItem, 2);
    EXPECT_EQ(grid->m_nEditColumn, 1);  // the clicked editable cell
}

TEST_F(GridWindow, TabAtTheLastCellAsksForANewRow)
{
    m.style = GRDS_EDITABLE | GRDS_NEWROW;
    m.appendOnNewRow = true;
    Make(2);
    FocusRow(1);
    ASSERT_EQ(grid->SetEditField(1, COL_DONE, 1), 1);
    Key(VK_TAB);
    EXPECT_EQ(m.Count(GRDN_NEWROW), 1);
    EXPECT_EQ(grid->GetItemCount(), 3);
    EXPECT_EQ(GetFocus(), gridWnd);
}

TEST_F(GridWindow, TabAtTheLastCellWithoutNewRowsLeavesTheGrid)
{
    Make(2);
    FocusRow(1);
    ASSERT_EQ(grid->SetEditField(1, COL_DONE, 1), 1);
    Key(VK_TAB);
    EXPECT_EQ(m.Count(GRDN_NEWROW), 0);
    EXPECT_EQ(GetFocus(), edit);
}

TEST_F(GridWindow, TabMovesToTheNextEditableCellAndStores)
{
    Make(3);
    FocusRow(0);
    grid->SetEditField(0, COL_LENGTH, 1);
    Type("2,5");
    Key(VK_TAB);
    EXPECT_DOUBLE_EQ(m.rows[0].length, 2.5);
    const Notice* v = m.Last(GRDN_VALIDATE);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->scope, GRDVS_CELL);
    EXPECT_EQ(v->text, "2.5");  // parsed in place: the comma became the point
    EXPECT_EQ(grid->m_nEditColumn, 2);
    EXPECT_EQ(grid->m_nEditItem, 0);
}

TEST_F(GridWindow, ValidationAnswerOneKeepsTheEditorOnTheCell)
{
    Make(3);
    FocusRow(0);
    grid->SetEditField(0, COL_LENGTH, 1);
    Type("7");
    m.validateAnswer = 1;
    Key(VK_TAB);
    EXPECT_TRUE(grid->m_bEditing);
    EXPECT_EQ(grid->m_nEditColumn, 1);
    EXPECT_STREQ(grid->m_szEditText, "7");
    EXPECT_DOUBLE_EQ(m.rows[0].length, 1.25);  // nothing stored
    EXPECT_EQ(m.Last(GRDN_ITEMINFO, GRDOP_SET), nullptr);
    // Answer 1 for a row: another row is not entered.
    Key(VK_DOWN);
    EXPECT_EQ(grid->m_nFocused, 0);
    const Notice* v = m.Last(GRDN_VALIDATE);
    EXPECT_EQ(v->scope, GRDVS_ROW);
}

TEST_F(GridWindow, ValidationAnswerTwoDropsTheEdit)
{
    Make(3);
    FocusRow(0);
    grid->SetEditField(0, COL_LENGTH, 1);
    Type("7");
    m.validateAnswer = 2;
    Key(VK_TAB);
    EXPECT_FALSE(grid->m_bEditing);
    EXPECT_EQ(grid->m_nEditColumn, 1);
    m.validateAnswer = 0;
    grid->CommitEdit();
    grid->EndEdit();
    EXPECT_DOUBLE_EQ(m.rows[0].length, 1.25);
    EXPECT_EQ(m.Last(GRDN_ITEMINFO, GRDOP_SET), nullptr);
}

TEST_F(GridWindow, ARealColumnRefusesLetters)
{
    testkit::MessageBoxRecorder boxes;
    Make(3);
    FocusRow(0);
    grid->SetEditField(0, COL_LENGTH, 1);
    Type("1");
    Char('x');
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "V tomto sloupci je možné zadat jen tyto znaky:  +-.,0123456789");
    EXPECT_STREQ(grid->m_szEditText, "1");
    Type(",5");
    EXPECT_STREQ(grid->m_szEditText, "1,5");
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

TEST_F(GridWindow, EscapeRestoresTheParentsValue)
{
    Make(3);
    FocusRow(1);
    Type("Zmena");
    Key(VK_ESCAPE);
    EXPECT_FALSE(grid->m_bEditing);
    EXPECT_EQ(m.rows[1].name, "aBeceda");
    EXPECT_EQ(m.Count(GRDN_ENDEDIT), 0);
}

TEST_F(GridWindow, TextColumnKeepsItsMaximum)
{
    Make(2);
    FocusRow(0);
    Type("0123456789AB");
    EXPECT_STREQ(grid->m_szEditText, "0123456789");
}

TEST_F(GridWindow, DownOnTheLastRowAsksForANewRow)
{
    m.style = GRDS_EDITABLE | GRDS_NEWROW;
    Make(2);
    FocusRow(1);
    Key(VK_DOWN);  // the parent appends nothing: the focus stays
    EXPECT_EQ(m.Count(GRDN_NEWROW), 1);
    EXPECT_EQ(grid->m_nFocused, 1);
    m.appendOnNewRow = true;
    Key(VK_DOWN);
    EXPECT_EQ(m.Count(GRDN_NEWROW), 2);
    EXPECT_EQ(grid->GetItemCount(), 3);
    EXPECT_EQ(grid->m_nFocused, 2);
    EXPECT_EQ(grid->m_nSelected, 2);
}

TEST_F(GridWindow, ViewKeysWrapOnlyWithPageKeys)
{
    m.style = GRDS_TABS;
    m.views = 3;
    Make(3);
    FocusRow(0);
    grid->SetCurrentView(2);
    Hold(true, false);
    Key(VK_NEXT);
    EXPECT_EQ(grid->GetCurrentView(), 0);
    Key(VK_PRIOR);
    EXPECT_EQ(grid->GetCurrentView(), 2);
    Hold(true, true);
    Key(VK_RIGHT);
    EXPECT_EQ(grid->GetCurrentView(), 2);
    Key(VK_LEFT);
    EXPECT_EQ(grid->GetCurrentView(), 1);
    Hold(false, false);
    // A click on a tab of the footer shows its view.
    CGridView* first = grid->GetViewAt(0);
    int x = grid->m_rcFooter.left + (first->m_TabShape[1].x + first->m_TabShape[2].x) / 2;
    int y = grid->m_rcFooter.top + grid->m_nFooterHeight / 2;
    Click(x, y);
    EXPECT_EQ(grid->GetCurrentView(), 0);
}

TEST_F(GridWindow, MultipleSelectionByShiftAndCtrlClicks)
{
    m.style = GRDS_MULTISELECT;
    Make(6);
    FocusRow(1);
    Hold(false, true);
    Click(ColumnX(0), RowY(4));
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3, 4}));
    Hold(true, false);
    Click(ColumnX(0), RowY(2));
    EXPECT_EQ(Selected(), (std::vector<int>{1, 3, 4}));
    // Ctrl+Down moves the focus only; Ctrl+Space toggles the focused row.
    Key(VK_DOWN);
    EXPECT_EQ(grid->m_nFocused, 3);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 3, 4}));
    Key(VK_SPACE);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 4}));
    Hold(false, false);
    Click(ColumnX(0), RowY(5));
    EXPECT_EQ(Selected(), (std::vector<int>{5}));
}

TEST_F(GridWindow, PastingBeyondTheMaximumChangesNothing)
{
    testkit::MessageBoxRecorder boxes;
    Make(2);
    FocusRow(0);
    struct Case
    {
        const char* held;
        const char* expected;
        size_t boxes;
    } cases[] = {{"123456", "123456", 1}, {"12345", "12345abcde", 1}};
    for (const Case& c : cases)
    {
        grid->SetEditField(0, COL_NAME, 1);
        Type(c.held);
        ASSERT_TRUE(OpenClipboard(host));
        EmptyClipboard();
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 6);
        strcpy((char*)GlobalLock(h), "abcde");
        GlobalUnlock(h);
        SetClipboardData(CF_TEXT, h);
        CloseClipboard();
        Char(22);  // Ctrl+V
        EXPECT_STREQ(grid->m_szEditText, c.expected) << c.held;
        EXPECT_EQ(boxes.Texts().size(), c.boxes) << c.held;
    }
    EXPECT_EQ(boxes.Texts()[0], "Maximální počet znaků je pro tento sloupec omezen na 10");
}

TEST_F(GridWindow, BackspaceWithASelectionDoesNothing)
{
    Make(2);
    FocusRow(0);  // the whole text is selected
    Key(VK_BACK);
    EXPECT_STREQ(grid->m_szEditText, "Alfa");
    Key(VK_END);
    Key(VK_BACK);
    EXPECT_STREQ(grid->m_szEditText, "Alf");
    Type("x");
    EXPECT_STREQ(grid->m_szEditText, "Alfx");
}

TEST_F(GridWindow, HeaderClickSortsAndBorderDragResizes)
{
    m.style = GRDS_SORTABLE;
    Make(6);
    CGridView* view = grid->GetView();
    int headerY = grid->m_nHeaderHeight / 2;
    Click(ColumnX(0), headerY);
    EXPECT_EQ(view->At(0)->m_nSortDirection, 1);
    auto names = [&]() {
        std::vector<std::string> v;
        for (int i = 0; i < grid->GetItemCount(); i++)
            v.push_back(((Row*)grid->GetItem(i).pData)->name);
        return v;
    };
    std::vector<std::string> ascending = names();
    for (size_t i = 1; i < ascending.size(); i++)
        EXPECT_LE(_stricmp(ascending[i - 1].c_str(), ascending[i].c_str()), 0) << i;
    Click(ColumnX(0), headerY);
    EXPECT_EQ(view->At(0)->m_nSortDirection, 2);
    std::vector<std::string> descending = names();
    EXPECT_EQ(descending.front(), ascending.back());

    // The border between the two proportional columns moves; the columns still end at the edge.
    CGridColumn* length = view->At(1);
    int border = length->m_nX + length->m_nWidth - 1;
    int before = length->m_nWidth;
    Drag(border, headerY, border + 30, headerY);
    EXPECT_EQ(length->m_nWidth, before + 30);
    CGridColumn* last = view->At(view->Count - 1);
    EXPECT_EQ(last->m_nX + last->m_nWidth, grid->m_nColumnsRight);
    RECT client;
    GetClientRect(gridWnd, &client);
    EXPECT_EQ(grid->m_nColumnsRight, client.right);
}

TEST_F(GridWindow, DraggingAHeaderCellMovesTheColumn)
{
    Make(3);
    CGridView* view = grid->GetView();
    int headerY = grid->m_nHeaderHeight / 2;
    // "Název" dropped right of "Průtok": after it.
    CGridColumn* flow = view->At(2);
    Drag(ColumnX(0), headerY, flow->m_nX + flow->m_nWidth - 5, headerY);
    EXPECT_EQ(view->At(2)->m_nID, COL_NAME);
    EXPECT_EQ(view->At(0)->m_nID, COL_LENGTH);
    EXPECT_EQ(view->Count, 4);
    // While dragged, the header cell follows the mouse in a popup of its own; far below the
    // header the release removes the column from the view.
    int x = ColumnX(3);
    SendMessageA(gridWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, headerY));
    SendMessageA(gridWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x - 40, headerY + 60));
    ASSERT_NE(grid->m_pDragWindow, nullptr);
    EXPECT_TRUE(IsWindowVisible(grid->m_pDragWindow->m_hWnd));
    EXPECT_FALSE(grid->m_bDropMark);
    testkit::Screenshot("grid_drag");
    SendMessageA(gridWnd, WM_LBUTTONUP, 0, MAKELPARAM(x - 40, grid->m_rcData.top + 100));
    EXPECT_EQ(grid->m_pDragWindow, nullptr);
    EXPECT_EQ(view->Count, 3);
}

// The library's cursors are all in the module that links the library: the grid's resize and
// removal cursors beside the splitter bars' (two resource scripts with cursors in one module
// used to crash the linker, so the grid fell back to the system's cursors).
TEST_F(GridWindow, TheLibrarysCursorsAreInTheModule)
{
    HMODULE module = GetModuleHandleA(NULL);
    for (int id : {IDC_GRID_RESIZE, IDC_GRID_REMOVE, IDC_SPLITBAR_VERTICAL, IDC_SPLITBAR_HORIZONTAL})
    {
        EXPECT_NE(FindResourceA(module, MAKEINTRESOURCEA(id), (LPCSTR)RT_GROUP_CURSOR), nullptr) << std::hex << id;
        EXPECT_NE(LoadCursorA(module, MAKEINTRESOURCEA(id)), nullptr) << std::hex << id;
    }
    EXPECT_EQ(IDC_GRID_RESIZE, 0x2713);
    EXPECT_EQ(IDC_GRID_REMOVE, 0x2714);
}

// Over a movable boundary of the header the grid shows its resize cursor.
TEST_F(GridWindow, TheResizeCursorOverAColumnBoundary)
{
    Make(3);
    CGridColumn* length = grid->GetView()->At(1);
    POINT pt = {length->m_nX + length->m_nWidth - 1, grid->m_nHeaderHeight / 2};
    ClientToScreen(gridWnd, &pt);
    SetCursorPos(pt.x, pt.y);
    testkit::WaitFor([&] {
        POINT at;
        return GetCursorPos(&at) && at.x == pt.x && at.y == pt.y;
    });
    SendMessageA(gridWnd, WM_SETCURSOR, (WPARAM)gridWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursorA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDC_GRID_RESIZE)));
}

// A dragged header cell outside the header: the removal cursor only where releasing would
// remove the column; a column that must stay visible and has no other place shows "no".
TEST_F(GridWindow, TheRemovalCursorOnlyWhereReleasingRemoves)
{
    m.lengthFlags |= GRDCF_KEEP_VISIBLE;
    Make(3);
    int headerY = grid->m_nHeaderHeight / 2;
    HCURSOR removal = LoadCursorA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDC_GRID_REMOVE));
    ASSERT_NE(removal, nullptr);
    struct Case
    {
        int column;
        HCURSOR expected;
    } cases[] = {{0, removal}, {1, LoadCursor(NULL, IDC_NO)}};
    for (const Case& c : cases)
    {
        int x = ColumnX(c.column);
        SendMessageA(gridWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, headerY));
        SendMessageA(gridWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x - 20, headerY + 80));
        SendMessageA(gridWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x - 30, headerY + 90));
        EXPECT_EQ(GetCursor(), c.expected) << c.column;
        // Back over its own place in the header and released there: nothing moves or goes.
        SendMessageA(gridWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, headerY));
        SendMessageA(gridWnd, WM_LBUTTONUP, 0, MAKELPARAM(x, headerY));
        EXPECT_EQ(grid->GetView()->Count, 4) << c.column;
    }
}

// ---- quick search ------------------------------------------------------------------------

TEST_F(GridWindow, QuickSearchFindsByPrefixIgnoringCase)
{
    m.style = 0;
    Make(3);  // Alfa, aBeceda, Beta
    FocusRow(0);
    Char('a');
    EXPECT_EQ(grid->m_nFocused, 0);
    Char('b');
    EXPECT_EQ(grid->m_nFocused, 1);
    EXPECT_EQ(grid->m_nSelected, 1);
    EXPECT_STREQ(grid->m_szQuickSearch, "ab");
    Key(VK_LEFT);
    EXPECT_STREQ(grid->m_szQuickSearch, "a");
    Char('z');  // matches nothing: prefix and selection stay
    EXPECT_STREQ(grid->m_szQuickSearch, "a");
    EXPECT_EQ(grid->m_nSelected, 1);
    Key(VK_RETURN);
    EXPECT_FALSE(grid->m_bQuickSearch);
}

// ---- input from a CAD program -------------------------------------------------------------

TEST_F(GridWindow, CadValueGoesIntoTheCurrentCell)
{
    m.style = GRDS_EDITABLE | GRDS_CADINPUT;
    Make(3);
    FocusRow(0);
    grid->SetEditField(0, COL_LENGTH, 1);
    SetFocus(edit);  // another window has the focus: the value still arrives
    testkit::WaitFor([&] { return GetFocus() == edit; });
    PutFromCad(CGrid::GetCadClipboardFormat(), "12,5", [&] { return m.Last(GRDN_ITEMINFO, GRDOP_SET) != nullptr; });
    EXPECT_DOUBLE_EQ(m.rows[0].length, 12.5);
    EXPECT_EQ(grid->m_nEditItem, 0);
    EXPECT_EQ(grid->m_nEditColumn, 2);  // on to the next editable cell

    // No number in it: the cell gets no value, never the previous one.
    PutFromCad(CGrid::GetCadClipboardFormat(), "abc",
               [&] { return m.Last(GRDN_ITEMINFO, GRDOP_SET)->column == COL_FLOW; });
    EXPECT_TRUE(IsNoValue(m.rows[0].flow));
    EXPECT_EQ(m.Last(GRDN_ITEMINFO, GRDOP_SET)->noValue, 1);
}

TEST_F(GridWindow, CadListFillsConsecutiveEditableCells)
{
    m.style = GRDS_EDITABLE | GRDS_CADINPUT;
    Make(3);
    FocusRow(0);
    grid->SetEditField(0, COL_LENGTH, 1);
    size_t before = m.notices.size();
    PutFromCad(CGrid::GetCadListClipboardFormat(), "1,5*2,25*Kotel", [&] { return m.notices.size() != before; });
    EXPECT_DOUBLE_EQ(m.rows[0].length, 1.5);
    EXPECT_DOUBLE_EQ(m.rows[0].flow, 2.25);
    // The yes/no column takes no CAD input: the third value waits in it, unused.
    EXPECT_EQ(grid->m_nEditItem, 0);
    EXPECT_EQ(grid->m_nEditColumn, 3);
    EXPECT_EQ(m.rows[0].done, 0);
    EXPECT_EQ(m.rows[1].name, "aBeceda");
}

TEST_F(GridWindow, ClosingTheSelectionWindowKeepsTheGridInTheClipboardChain)
{
    m.style = GRDS_EDITABLE | GRDS_CADINPUT;
    Make(3);
    ASSERT_EQ(GetClipboardViewer(), gridWnd);
    SendMessageA(gridWnd, WM_USER + 1, 0, 0);
    EXPECT_EQ(GetClipboardViewer(), gridWnd);
    EXPECT_TRUE(grid->m_bInClipboardChain);
    FocusRow(0);
    grid->SetEditField(0, COL_LENGTH, 1);
    PutFromCad(CGrid::GetCadClipboardFormat(), "3,5", [&] { return m.Last(GRDN_ITEMINFO, GRDOP_SET) != nullptr; });
    EXPECT_DOUBLE_EQ(m.rows[0].length, 3.5);
}

// ---- painting ------------------------------------------------------------------------------

TEST_F(GridWindow, ButtonGlyphsTakeTheButtonTextColour)
{
    Make(1);
    // A strip of two 7-pixel glyphs: the second is a black square in white.
    BYTE bits[9][2];  // rows of 16 bits, white = 1
    memset(bits, 0xFF, sizeof(bits));
    for (int y = 2; y < 7; y++)
        bits[y][1] = (BYTE)(0xFF & ~0x7C);  // x 9..13 black
    HBITMAP glyphs = CreateBitmap(14, 9, 1, 1, bits);
    HDC screen = GetDC(NULL);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP target = CreateCompatibleBitmap(screen, 20, 20);
    ReleaseDC(NULL, screen);
    HGDIOBJ old = SelectObject(dc, target);
    RECT all = {0, 0, 20, 20};
    HBRUSH green = CreateSolidBrush(RGB(0, 200, 0));
    FillRect(dc, &all, green);
    SelectObject(dc, green);  // whatever brush the DC held must not colour the glyph
    grid->PaintBitmapTransparent(dc, &all, glyphs, 7, 1);
    COLORREF inside = GetPixel(dc, 9, 9);  // glyph 1 drawn at (6,5): its square covers 8..12 x 7..11
    COLORREF outside = GetPixel(dc, 1, 1);
    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
    DeleteObject(glyphs);
    DeleteObject(green);
    EXPECT_EQ(inside, GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(outside, RGB(0, 200, 0));
}

TEST_F(GridWindow, Screenshot)
{
    m.style = GRDS_EDITABLE | GRDS_TABS | GRDS_SORTABLE;
    m.views = 3;
    Make(12, 520, 260);
    grid->SetVertLines(GRDL_SOLID, RGB(200, 200, 200));
    grid->SetHorzLines(GRDL_SOLID, RGB(200, 200, 200));
    FocusRow(2);
    grid->SetEditField(2, COL_LENGTH, 1);
    Type("3,7");
    grid->Redraw();
    std::string path = testkit::Screenshot("gridwindow");
    EXPECT_FALSE(path.empty());
}

// ---- a benchmark, not a timed test: the figure goes to the output ---------------------------

TEST_F(GridWindow, BenchmarkFullRepaintOf10000Rows)
{
    m.views = 1;
    Make(10000, 900, 600);
    grid->SetHorzLines(GRDL_SOLID, RGB(200, 200, 200));
    grid->SetVertLines(GRDL_SOLID, RGB(200, 200, 200));
    FocusRow(0);
    int visible = (grid->m_rcData.bottom - grid->m_rcData.top + grid->m_nRowHeight - 1) / grid->m_nRowHeight;
    m.getRequests = 0;
    grid->RedrawItems(NULL);
    // Only the visible cells are asked of the parent: 4 columns of the visible rows.
    EXPECT_EQ(m.getRequests, visible * 4);

    LARGE_INTEGER f, t0, t1;
    QueryPerformanceFrequency(&f);
    // A few rounds each: the figures are for reading, the test checks what is asked and shown.
    const int repeats = 10;
    QueryPerformanceCounter(&t0);
    for (int i = 0; i < repeats; i++)
        grid->RedrawItems(NULL);
    GdiFlush();
    QueryPerformanceCounter(&t1);
    double perRepaint = 1000.0 * (double)(t1.QuadPart - t0.QuadPart) / (double)f.QuadPart / repeats;

    auto ms = [&](int n) { return 1000.0 * (double)(t1.QuadPart - t0.QuadPart) / (double)f.QuadPart / n; };
    QueryPerformanceCounter(&t0);
    for (int i = 0; i < repeats; i++)
        SendMessageA(gridWnd, WM_VSCROLL, SB_PAGEDOWN, 0);
    QueryPerformanceCounter(&t1);
    double perPage = ms(repeats);
    QueryPerformanceCounter(&t0);
    for (int i = 0; i < repeats; i++)
        SendMessageA(gridWnd, WM_VSCROLL, SB_LINEDOWN, 0);
    QueryPerformanceCounter(&t1);
    double perLine = ms(repeats);
    // What the system's scroll bar alone costs for each new position.
    QueryPerformanceCounter(&t0);
    for (int i = 0; i < repeats; i++)
    {
        SCROLLINFO si = {sizeof(si), SIF_POS, 0, 0, 0, grid->m_nTopRow + (i & 1), 0};
        SetScrollInfo(gridWnd, SB_VERT, &si, TRUE);
    }
    QueryPerformanceCounter(&t1);
    double perBar = ms(repeats);
    SendMessageA(gridWnd, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 9990), 0);
    EXPECT_EQ(grid->m_nTopRow, 10000 - grid->m_nPage + 1);
    printf("[ BENCHMARK ] 10000 items, %d visible rows x 4 columns: full repaint %.1f ms; page down %.1f ms; "
           "line down %.1f ms, of which the system scroll bar %.1f ms\n",
           visible, perRepaint, perPage, perLine, perBar);
}

}  // namespace
