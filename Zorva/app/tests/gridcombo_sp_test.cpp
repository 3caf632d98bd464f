// The grids' owner-drawn consumer list: what it hands to the edited cell (always text, with the
// line's item data), its keys and its entries' height.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "GridCombo_Sp.h"
#include "gdi.h"
#include "grid.h"
#include "gridres.h"
#include "windriver.h"

namespace {

enum { ColSpotrebic = 1 };
const UINT GridId = 100;

// What the grid stored into the cell, and the list's item data the owner saw meanwhile.
struct Stored
{
    std::string text;
    DWORD data;
    int sending;
};
std::vector<Stored> g_stored;
CGridCombo_Sp* g_combo = nullptr;
int g_row = 0;

int Callback(NMGRID* nm, CPDialog*)
{
    if ((int)nm->hdr.code == GRDN_QUERYVIEWS) {
        CGrid* grid = nm->views.pGrid;
        if (nm->views.nMode == 1) {
            grid->SetStyle(GRDS_EDITABLE);
            grid->RegisterColumn(ColSpotrebic, GRDCF_ENABLE_EDIT | GRDCF_EDIT_BUTTON, GRDCK_TEXT, "Spotřebič", "",
                                 GRDA_LEFT, GRDVT_TEXT, 0, 120, -1);
        }
        else
            grid->AddViewColumn(grid->AddView("Spotřebiče", 0), ColSpotrebic, 120);
        return 1;
    }
    if ((int)nm->hdr.code == GRDN_ITEMINFO) {
        GRDITEMINFO* info = &nm->cell.info;
        if (info->nOperation == GRDOP_SET) {
            g_stored.push_back({info->pszText ? info->pszText : "", g_combo ? g_combo->m_dwItemData : 0,
                                g_combo ? g_combo->m_bSending : 0});
            return 1;
        }
        if (info->nOperation == GRDOP_GET && info->pszText)
            lstrcpynA(info->pszText, "", info->nTextSize);
        return 1;
    }
    return 0;
}

LRESULT CALLBACK ParentProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

class GridComboSp : public testing::Test
{
protected:
    void SetUp() override
    {
        static bool registered = false;
        if (!registered) {
            registered = true;
            CGrid::RegisterClass(GetModuleHandleA(NULL));
            g_GdiSet.Create();
            WNDCLASSA wc = {};
            wc.lpfnWndProc = ParentProc;
            wc.cbWndExtra = DLGWINDOWEXTRA;
            wc.hInstance = GetModuleHandleA(NULL);
            wc.lpszClassName = "GridComboSpParent";
            RegisterClassA(&wc);
        }
        g_stored.clear();
        parentWindow = CreateWindowExA(0, "GridComboSpParent", "", WS_POPUP, 0, 0, 400, 200, NULL, NULL,
                                       GetModuleHandleA(NULL), NULL);
        parent.Attach(parentWindow);
        CreateWindowExA(0, "GridClass", "", WS_CHILD | WS_VISIBLE, 0, 0, 380, 180, parentWindow,
                        (HMENU)(UINT_PTR)GridId, GetModuleHandleA(NULL), NULL);
        grid = new CGrid(&parent, GridId, nullptr, 1, &g_GdiSet.m_FlexWriteAttrs, nullptr, Callback, nullptr);
        grid->AddItem(&g_row, 0, 0);
        g_combo = &combo;
    }
    void TearDown() override
    {
        g_combo = nullptr;
        if (combo.m_hWnd != NULL) combo.DestroyWindow();
        delete grid;
        parent.Detach();
        DestroyWindow(parentWindow);
    }
    void Open(std::vector<std::pair<const char*, DWORD>> lines)
    {
        ASSERT_TRUE(grid->BeginEdit(0, 0));
        RECT r = {100, 100, 360, 200};
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT, r,
                                 CWnd::FromHandle(GetDesktopWindow()), IDC_GRID_COMBO, grid, &g_GdiSet));
        for (auto& l : lines) {
            int i = combo.AddString(l.first);
            combo.SetItemData(i, l.second);
        }
        combo.SetCurSel(0);
    }
    void Key(UINT key) { SendMessageA(combo.m_hWnd, WM_KEYDOWN, key, 0); }

    HWND parentWindow = NULL;
    CWnd parent;
    CGrid* grid = nullptr;
    CGridCombo_Sp combo;
};

}  // namespace

TEST_F(GridComboSp, EntriesAreOwnerDrawnInTheirOrderAndTenDialogUnitsHigh)
{
    Open({{"T2\t1200 W", 2}, {"T1\t800 W", 1}});
    const LONG style = GetWindowLongA(combo.m_hWnd, GWL_STYLE);
    EXPECT_TRUE(style & LBS_OWNERDRAWFIXED);
    EXPECT_TRUE(style & LBS_HASSTRINGS);
    EXPECT_FALSE(style & LBS_SORT) << "the lines stay in the order they are given";
    CString first;
    combo.GetText(0, first);
    EXPECT_EQ(std::string(first), "T2\t1200 W");
    const int expected = MulDiv(10, HIWORD(GetDialogBaseUnits()), 8) + 2;
    EXPECT_EQ((int)SendMessageA(combo.m_hWnd, LB_GETITEMHEIGHT, 0, 0), expected);

    // It draws its entries itself: the chosen one on the highlight colour, the rest on the
    // window colour.
    RECT client;
    GetClientRect(combo.m_hWnd, &client);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageA(combo.m_hWnd, WM_PRINTCLIENT, (WPARAM)dc, PRF_CLIENT);
    RECT second;
    combo.GetItemRect(1, &second);
    EXPECT_EQ(GetPixel(dc, client.right - 2, 1), GetSysColor(COLOR_HIGHLIGHT)) << "the chosen first line";
    EXPECT_EQ(GetPixel(dc, client.right - 2, second.top + 1), GetSysColor(COLOR_WINDOW));
    int text = 0;
    for (int x = 0; x < client.right; ++x)
        for (int y = second.top; y < second.bottom; ++y)
            if (GetPixel(dc, x, y) == GetSysColor(COLOR_WINDOWTEXT)) ++text;
    EXPECT_GT(text, 0) << "the second line's text";
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
}

TEST_F(GridComboSp, ReturnHandsTheWholeLineAsTextWithItsDataClosesAndMovesOn)
{
    Open({{"T1\t800 W", 11}, {"T2\t1200 W", 22}});
    combo.m_nValueType = 2;  // a number column: the list still hands text
    Key(VK_DOWN);
    g_stored.clear();
    Key(VK_RETURN);
    EXPECT_EQ(combo.m_hWnd, (HWND)NULL) << "closed";
    ASSERT_EQ(g_stored.size(), 1u);
    EXPECT_EQ(g_stored[0].text, "T2\t1200 W");
    EXPECT_EQ(g_stored[0].data, 22u) << "the line's item data while the cell is stored";
    EXPECT_EQ(g_stored[0].sending, 1);
    EXPECT_EQ(combo.m_dwItemData, 0u) << "and cleared afterwards";
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, grid->m_hWnd, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    EXPECT_EQ(msg.wParam, (WPARAM)VK_TAB) << "the grid goes on to the next cell";
}

TEST_F(GridComboSp, ArrowsHandEachLineUnlessOnlyConfirmationSendsAndEscapeSendsNothing)
{
    struct Case
    {
        int confirmOnly;
        size_t sent;
    } cases[] = {{0, 1}, {1, 0}};
    for (const Case& c : cases) {
        Open({{"T1", 1}, {"T2", 2}});
        combo.m_bSendOnConfirmOnly = c.confirmOnly;
        g_stored.clear();
        Key(VK_DOWN);
        EXPECT_EQ(g_stored.size(), c.sent) << c.confirmOnly;
        Key(VK_ESCAPE);
        EXPECT_EQ(combo.m_hWnd, (HWND)NULL);
        EXPECT_EQ(g_stored.size(), c.sent) << "Esc sends nothing";
        grid->EndEdit();
    }
}

TEST_F(GridComboSp, TokenOfTheLineWhenAskedFor)
{
    Open({{"T1\t800 W\tObývací pokoj", 5}});
    combo.m_nToken = 3;
    lstrcpynA(combo.m_szDelimiters, "\t", sizeof combo.m_szDelimiters);
    Key(VK_RETURN);
    ASSERT_EQ(g_stored.size(), 1u);
    EXPECT_EQ(g_stored[0].text, "Obývací pokoj");
    EXPECT_EQ(g_stored[0].data, 5u);
}
