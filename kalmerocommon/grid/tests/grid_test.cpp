#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "afxapp.h"
#include "afxseams.h"
#include "commdef.h"
#include "grid.h"
#include "pconfig.h"

namespace {

enum { ColName = 1, ColLength = 2, ColCount = 3, ColDone = 4, ColSilent = 5 };
const UINT GridId = 100;

// One object of the parent, shown as a row.
struct Row
{
    const char* name;
    double length;  // metres
    int count;
    int done;
};

// The parent's side of the protocol: records every notification and answers as scripted.
struct Parent
{
    std::vector<int> codes;
    std::vector<int> queryModes;
    std::vector<int> newViews;
    int changingAnswer = 0;
    int viewsWithTabs = 0;
    int defaultViews = 1;

    int Answer(NMGRID* nm)
    {
        int code = (int)nm->hdr.code;
        // Cells read for painting come with every repaint; the codes list the protocol's events.
        if (!(code == GRDN_ITEMINFO && nm->cell.info.nOperation == GRDOP_GET))
            codes.push_back(code);
        switch (code)
        {
        case GRDN_QUERYVIEWS: return QueryViews(nm->views.nMode, nm->views.pGrid);
        case GRDN_ITEMCHANGING: return changingAnswer;
        case GRDN_VIEWCHANGING:
        case GRDN_VIEWCHANGED: newViews.push_back(nm->view.nNewView); return 1;
        case GRDN_ITEMINFO: return ItemInfo(&nm->cell.info);
        }
        return 0;
    }

    int QueryViews(int mode, CGrid* grid)
    {
        queryModes.push_back(mode);
        if (mode == 1)
        {
            grid->SetStyle(GRDS_SORTABLE | GRDS_TABS);
            grid->RegisterColumn(ColName, 0, GRDCK_TEXT, "Název", "Název prvku", GRDA_LEFT, GRDVT_TEXT, 0, 80, -1);
            grid->RegisterColumn(ColLength, GRDCF_PROPORTIONAL, GRDCK_TEXT, "Délka", "Délka úseku", GRDA_RIGHT,
                                 GRDVT_REAL, 5, 60, -1);
            grid->AddColumnUnit(ColLength, 1);  // mm
            grid->AddColumnUnit(ColLength, 4);  // m
            grid->RegisterColumn(ColCount, GRDCF_SORT_DESCENDING_FIRST, GRDCK_TEXT, "Počet", "", GRDA_RIGHT,
                                 GRDVT_INTEGER, 1, 40, -1);
            grid->RegisterColumn(ColDone, 0, GRDCK_TEXT, "Hotovo", "", GRDA_CENTER, GRDVT_YESNO, 12, 30, -1);
            grid->RegisterColumn(ColSilent, 0, GRDCK_TEXT, "Nic", "", GRDA_LEFT, GRDVT_INTEGER, 1, 30, -1);
        }
        else if (defaultViews)
        {
            int v = grid->AddView("Základní", 0);
            for (int id = ColName; id <= ColSilent; id++) grid->AddViewColumn(v, id, 100);
            grid->AddView("Druhý", 0);
            grid->AddViewColumn(1, ColName, 50);
        }
        return 1;
    }

    int ItemInfo(GRDITEMINFO* info)
    {
        const Row* row = static_cast<const Row*>(info->pItemData);
        if (info->nOperation != GRDOP_GET) return 0;
        switch (info->pColumn->m_nID)
        {
        case ColName: lstrcpynA(info->pszText, row->name, info->nTextSize); break;
        case ColLength: info->dValue = row->length; break;
        case ColCount: info->nValue = row->count; break;
        case ColDone: info->bValue = row->done; break;
        default: break;  // ColSilent is never answered
        }
        return 1;
    }

    int Count(int code) const
    {
        int n = 0;
        for (int c : codes) n += c == code;
        return n;
    }
};

Parent* g_parent = nullptr;

int Callback(NMGRID* nm, CPDialog*)
{
    return g_parent->Answer(nm);
}

// Without a callback the grid sends WM_NOTIFY; a dialog answers in DWL_MSGRESULT.
LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && g_parent != nullptr)
    {
        SetWindowLongA(hwnd, DWL_MSGRESULT, g_parent->Answer(reinterpret_cast<NMGRID*>(lParam)));
        return 0x5A5A;  // what the window procedure returns is not the answer
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

std::vector<std::string> g_boxes;
std::vector<std::string> g_boxCaptions;
int RecordBox(HWND, LPCSTR text, LPCSTR caption, UINT)
{
    g_boxes.push_back(text ? text : "");
    g_boxCaptions.push_back(caption ? caption : "");
    return IDOK;
}

void RegisterOnce()
{
    static bool done = false;
    if (done) return;
    done = true;
    CGrid::RegisterClass(GetModuleHandleA(NULL));
    RegisterStandardUnits();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ParentProc;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "GridTestParent";
    RegisterClassA(&wc);
}

struct GridTest : ::testing::Test
{
    Parent parent;
    HWND parentWindow = NULL;
    CWnd parentWnd;
    AfxMessageBoxHandlerScope boxes{RecordBox};
    Row rows[6] = {{"Beta", 1.5, 3, 0},  {"Alfa", 0.25, 7, 1}, {"Gama", 1.5, 1, 0},
                   {"Delta", 0.75, 3, 1}, {"Alfa", 2.0, 5, 0}, {"Epsilon", 1.5, 9, 1}};

    void SetUp() override
    {
        RegisterOnce();
        g_parent = &parent;
        g_boxes.clear();
        g_boxCaptions.clear();
        parentWindow = CreateWindowExA(0, "GridTestParent", "", WS_POPUP, 0, 0, 400, 300, NULL, NULL,
                                       GetModuleHandleA(NULL), NULL);
        ASSERT_NE((HWND)NULL, parentWindow);
        parentWnd.Attach(parentWindow);
    }
    void TearDown() override
    {
        parentWnd.Detach();
        DestroyWindow(parentWindow);
        g_parent = nullptr;
    }

    // The dialog's control; a grid destroys its window with itself.
    CGrid* MakeGrid(CGridConfiguration* config = nullptr, WORD version = 1, bool callback = true)
    {
        if (GetDlgItem(parentWindow, GridId) == NULL)
            CreateWindowExA(0, "GridClass", "", WS_CHILD | WS_VISIBLE, 0, 0, 380, 280, parentWindow,
                            (HMENU)(UINT_PTR)GridId, GetModuleHandleA(NULL), NULL);
        return new CGrid(&parentWnd, GridId, config, version, nullptr, nullptr, callback ? Callback : nullptr,
                         nullptr);
    }
    void Fill(CGrid& grid, int n, int keepSorted = 0)
    {
        for (int i = 0; i < n; i++) grid.AddItem(&rows[i], keepSorted, 0);
    }
    std::vector<std::string> Names(CGrid& grid)
    {
        std::vector<std::string> names;
        for (int i = 0; i < grid.GetItemCount(); i++)
            names.push_back(static_cast<Row*>(grid.GetItem(i).pData)->name);
        return names;
    }
    std::vector<const Row*> Order(CGrid& grid)
    {
        std::vector<const Row*> order;
        for (int i = 0; i < grid.GetItemCount(); i++) order.push_back(static_cast<Row*>(grid.GetItem(i).pData));
        return order;
    }
};

// ---------------------------------------------------------------------------------------
// Creation and the parent protocol

TEST_F(GridTest, ConstructionAsksForColumnsThenForTheDefaultViews)
{
    CGrid* grid = MakeGrid();
    EXPECT_EQ((std::vector<int>{1, 0}), parent.queryModes);
    EXPECT_EQ(5, grid->GetColumnCount());
    EXPECT_EQ(2, grid->GetViewCount());
    EXPECT_EQ((DWORD)(GRDS_SORTABLE | GRDS_TABS), grid->GetStyle());
    EXPECT_EQ(5, grid->GetViewAt(0)->Count);
    delete grid;
}

TEST_F(GridTest, AValidStoredLayoutReplacesTheDefaultViews)
{
    CGridConfiguration config;
    {
        CGrid* grid = MakeGrid(&config, 3);
        grid->GetViewAt(0)->SetName("Uložený");
        ASSERT_EQ(1, grid->StoreConfiguration());
        delete grid;
    }
    ASSERT_TRUE(config.m_bValid);
    parent.queryModes.clear();
    CGrid* grid = MakeGrid(&config, 3);
    EXPECT_EQ((std::vector<int>{1}), parent.queryModes);
    EXPECT_STREQ("Uložený", grid->GetViewAt(0)->m_szName);
    delete grid;

    // Another layout version of the grid's columns discards it; version 1 keeps 0xF0F0.
    parent.queryModes.clear();
    grid = MakeGrid(&config, 4);
    EXPECT_EQ((std::vector<int>{1, 0}), parent.queryModes);
    EXPECT_FALSE(config.m_bValid);
    EXPECT_EQ(4, config.m_nLayoutVersion);
    delete grid;
    config.m_nLayoutVersion = 0xF0F0;
    config.m_bValid = 1;
    parent.queryModes.clear();
    grid = MakeGrid(&config, 1);
    EXPECT_EQ((std::vector<int>{1}), parent.queryModes);
    delete grid;
}

TEST_F(GridTest, AnswersTravelBackThroughDwlMsgResultWithoutACallback)
{
    CGrid* grid = MakeGrid(nullptr, 1, false);
    EXPECT_EQ((std::vector<int>{1, 0}), parent.queryModes);
    Fill(*grid, 3);
    parent.changingAnswer = 1;
    EXPECT_EQ(0, grid->SetItemState(1, GRDIS_SELECTED, GRDIS_SELECTED));
    EXPECT_EQ(-1, grid->GetNextItem(-1, GRDNI_SELECTED));
    parent.changingAnswer = 0;
    EXPECT_EQ(1, grid->SetItemState(1, GRDIS_SELECTED, GRDIS_SELECTED));
    EXPECT_EQ(1, grid->GetNextItem(-1, GRDNI_SELECTED));

    // A get request answered through WM_NOTIFY.
    GRDITEMINFO info;
    InitGridItemInfo(&info);
    char text[64];
    info.pColumn = grid->GetViewAt(0)->At(0);
    info.pszText = text;
    info.nTextSize = sizeof(text);
    EXPECT_EQ(1, grid->GetCellValue(&info, 2));
    EXPECT_STREQ("Gama", text);
    delete grid;
}

TEST_F(GridTest, AVetoedChangeGivesZeroAndChangesNothing)
{
    CGrid* grid = MakeGrid();
    Fill(*grid, 4);
    parent.codes.clear();
    parent.changingAnswer = 1;
    EXPECT_EQ(0, grid->SetItemState(2, GRDIS_SELECTED | GRDIS_FOCUSED, GRDIS_SELECTED | GRDIS_FOCUSED));
    EXPECT_EQ(0, grid->GetFocusedItem());
    EXPECT_EQ(0, grid->GetSelectedCount());
    EXPECT_EQ(0, parent.Count(GRDN_ITEMCHANGED));

    // A change that changes nothing asks nobody.
    parent.codes.clear();
    EXPECT_EQ(1, grid->SetItemState(0, GRDIS_FOCUSED, GRDIS_FOCUSED));
    EXPECT_TRUE(parent.codes.empty());

    parent.changingAnswer = 0;
    EXPECT_EQ(1, grid->SetItemState(2, GRDIS_SELECTED | GRDIS_FOCUSED, GRDIS_SELECTED | GRDIS_FOCUSED));
    EXPECT_EQ((std::vector<int>{GRDN_ITEMCHANGING, GRDN_ITEMCHANGED}), parent.codes);
    EXPECT_EQ(2, grid->GetFocusedItem());
    // Single selection: selecting another item deselects the first.
    EXPECT_EQ(1, grid->SetItemState(3, GRDIS_SELECTED, GRDIS_SELECTED));
    EXPECT_EQ(1, grid->GetSelectedCount());
    EXPECT_EQ(3, grid->m_nSelected);
    delete grid;
}

TEST_F(GridTest, AnUnansweredCellShowsNothingOfThePreviousCell)
{
    CGrid* grid = MakeGrid();
    Fill(*grid, 2);
    CGridView* view = grid->GetViewAt(0);
    char text[64];
    GRDITEMINFO* answered = grid->RequestCell(0, view->At(2), &rows[0], text, sizeof(text));  // count 3
    EXPECT_EQ(3, answered->nValue);
    GRDITEMINFO* silent = grid->RequestCell(0, view->At(4), &rows[1], text, sizeof(text));
    FormatGridValue(silent);
    EXPECT_STREQ("", text);

    strcpy(text, "Beta");
    silent = grid->RequestCell(0, view->At(1), &rows[1], text, sizeof(text));  // answered: 0.25 m
    FormatGridValue(silent);
    EXPECT_STREQ("250,000", text);
    delete grid;
}

TEST_F(GridTest, ViewOperations)
{
    CGrid* grid = MakeGrid();
    CGridView* second = grid->GetViewAt(1);
    EXPECT_EQ(1, grid->AddViewColumn(1, 99, 10));  // not registered: nothing added
    EXPECT_EQ(1, second->Count);
    EXPECT_EQ(0, grid->AddViewColumn(5, ColName, 10));
    EXPECT_EQ(1, grid->AddViewColumn(1, ColCount, 500));  // fixed width: the registered one
    EXPECT_EQ(40, second->At(1)->m_nWidth);
    EXPECT_EQ(1, grid->AddViewColumn(1, ColLength, 2));  // proportional: at least the minimum
    EXPECT_EQ(4, second->At(2)->m_nWidth);
    EXPECT_EQ(2, second->At(2)->m_Units.Count);
    EXPECT_EQ(0, second->At(2)->m_nCurrentUnit);

    EXPECT_EQ(1, grid->AddSortColumn(1, ColCount, 1));
    EXPECT_EQ(1, grid->AddSortColumn(1, ColName, 2));
    ASSERT_EQ(1, second->m_SortLevels.Count);
    EXPECT_EQ(second->At(0), second->m_SortLevels.At(0));
    EXPECT_EQ(0, second->At(1)->m_nSortDirection);
    EXPECT_EQ(0, grid->AddSortColumn(1, ColDone, 1));  // not in the view
    EXPECT_EQ(0, grid->AddSortColumn(2, ColName, 1));

    grid->SetColumnMaxChars(ColName, 12);
    EXPECT_EQ(1024, grid->GetViewAt(0)->At(0)->m_nMaxChars);  // copies made before keep theirs
    EXPECT_EQ(1, grid->SetColumnText(ColName, "Jméno", "Jméno prvku"));
    EXPECT_STREQ("Jméno", grid->GetViewAt(0)->At(0)->m_pszCaption);
    EXPECT_STREQ("Jméno prvku", second->At(0)->m_pszDescription);
    EXPECT_EQ(0, grid->SetColumnText(99, "x", "y"));
    EXPECT_EQ(0, grid->AddColumnUnit(ColName, 500));  // no such unit
    EXPECT_EQ(second, grid->FindView("Druhý"));
    EXPECT_EQ(nullptr, grid->FindView("druhý"));
    delete grid;
}

// ---------------------------------------------------------------------------------------
// Items

TEST_F(GridTest, DeletingTheFocusedItemKeepsItsIndex)
{
    CGrid* grid = MakeGrid();
    Fill(*grid, 4);
    grid->SetItemState(1, GRDIS_FOCUSED | GRDIS_SELECTED, GRDIS_FOCUSED | GRDIS_SELECTED);
    parent.codes.clear();
    EXPECT_EQ(1, grid->DeleteItem(1));
    EXPECT_EQ((std::vector<int>{GRDN_ITEMDELETED}), parent.codes);
    EXPECT_EQ(1, grid->GetFocusedItem());
    EXPECT_EQ(&rows[2], grid->GetItem(1).pData);
    EXPECT_EQ(-1, grid->m_nSelected);  // the selected item went with it
    EXPECT_EQ(0, grid->GetSelectedCount());

    // The last one: the focus moves to the new last item.
    grid->SetItemState(2, GRDIS_FOCUSED, GRDIS_FOCUSED);
    EXPECT_EQ(1, grid->DeleteItem(2));
    EXPECT_EQ(1, grid->GetFocusedItem());
    // Order numbers stay the parent's sequence 0..n-1.
    EXPECT_EQ(0, grid->GetItem(0).nOrder);
    EXPECT_EQ(1, grid->GetItem(1).nOrder);
    EXPECT_EQ(0, grid->DeleteItem(5));
    delete grid;
}

TEST_F(GridTest, DeleteAllItemsOnAnEmptyGridSendsNothing)
{
    CGrid* grid = MakeGrid();
    parent.codes.clear();
    EXPECT_EQ(1, grid->DeleteAllItems());
    EXPECT_TRUE(parent.codes.empty());
    Fill(*grid, 3);
    grid->SetItemState(2, GRDIS_SELECTED, GRDIS_SELECTED);
    parent.codes.clear();
    EXPECT_EQ(1, grid->DeleteAllItems());
    EXPECT_EQ((std::vector<int>{GRDN_ALLITEMSDELETED}), parent.codes);
    EXPECT_EQ(0, grid->GetSelectedCount());
    EXPECT_EQ(0, grid->m_nSelectedCount);
    EXPECT_EQ(-1, grid->m_nSelected);
    delete grid;
}

TEST_F(GridTest, GetNextItemCases)
{
    CGrid* grid = MakeGrid();
    EXPECT_EQ(-1, grid->GetNextItem(-1, 0));  // no items
    grid->SetStyle(GRDS_MULTISELECT);
    Fill(*grid, 5);
    grid->SelectRange(1, 1, 1);
    grid->SelectRange(3, 3, 1);
    grid->SetItemState(2, GRDIS_FOCUSED, GRDIS_FOCUSED);
    struct Case
    {
        int start, flags, expected;
    } cases[] = {
        {-1, 0, 0},
        {0, 0, 1},
        {4, 0, -1},
        {-1, GRDNI_BACKWARD, 4},
        {0, GRDNI_BACKWARD, -1},
        {3, GRDNI_BACKWARD, 2},
        {-1, GRDNI_SELECTED, 1},
        {1, GRDNI_SELECTED, 3},
        {3, GRDNI_SELECTED, -1},
        {-1, GRDNI_SELECTED | GRDNI_BACKWARD, 3},
        {3, GRDNI_SELECTED | GRDNI_BACKWARD, 1},
        {-1, GRDNI_FOCUSED, 2},
        {3, GRDNI_FOCUSED | GRDNI_BACKWARD, 2},
        {-1, GRDNI_FOCUSED | GRDNI_SELECTED, -1},  // focused but not selected
        {5, 0, -1},                                 // past the items
        {7, GRDNI_SELECTED, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, grid->GetNextItem(c.start, c.flags)) << "start " << c.start << " flags " << c.flags;
    grid->SelectRange(2, 2, 1);
    EXPECT_EQ(2, grid->GetNextItem(-1, GRDNI_FOCUSED | GRDNI_SELECTED));
    EXPECT_EQ(1, grid->SelectRange(4, 0, 0));
    EXPECT_EQ(0, grid->GetSelectedCount());
    EXPECT_EQ(0, grid->SelectRange(2, 5, 1));  // leaves the items: nothing changes
    EXPECT_EQ(0, grid->GetSelectedCount());
    delete grid;
}

TEST_F(GridTest, InsertItemRenumbersAndMovesFocus)
{
    CGrid* grid = MakeGrid();
    Fill(*grid, 3);
    grid->SetItemState(1, GRDIS_FOCUSED | GRDIS_SELECTED, GRDIS_FOCUSED | GRDIS_SELECTED);
    EXPECT_EQ(1, grid->InsertItem(&rows[5], 1, 0));
    EXPECT_EQ(2, grid->GetFocusedItem());
    EXPECT_EQ(2, grid->m_nSelected);
    int orders[4] = {0, 1, 2, 3};
    for (int i = 0; i < 4; i++) EXPECT_EQ(orders[i], grid->GetItem(i).nOrder);
    delete grid;
}

// ---------------------------------------------------------------------------------------
// Sorting

TEST_F(GridTest, EqualItemsKeepTheirOrderOfAddition)
{
    CGrid* grid = MakeGrid();
    Fill(*grid, 6);
    grid->SetItemState(4, GRDIS_FOCUSED | GRDIS_SELECTED, GRDIS_FOCUSED | GRDIS_SELECTED);
    ASSERT_EQ(1, grid->AddSortColumn(0, ColLength, 1));
    // 0.25 Alfa, 0.75 Delta, 1.5 Beta, Gama, Epsilon in the order they were added, 2.0 Alfa.
    EXPECT_EQ((std::vector<const Row*>{&rows[1], &rows[3], &rows[0], &rows[2], &rows[5], &rows[4]}), Order(*grid));
    // The same item keeps the focus and the selection.
    EXPECT_EQ(5, grid->GetFocusedItem());
    EXPECT_EQ(5, grid->m_nSelected);
    // Descending: the equal ones still in their order of addition.
    ASSERT_EQ(1, grid->AddSortColumn(0, ColLength, 2));
    EXPECT_EQ((std::vector<const Row*>{&rows[4], &rows[0], &rows[2], &rows[5], &rows[3], &rows[1]}), Order(*grid));

    // A new item equal to existing ones lands after them.
    Row extra = {"Nový", 1.5, 0, 0};
    int at = grid->AddItem(&extra, 1, 0);
    EXPECT_EQ(4, at);
    EXPECT_EQ(6, grid->GetItem(at).nOrder);
    delete grid;
}

TEST_F(GridTest, AddItemKeepSortedWithoutLevelsAppends)
{
    CGrid* grid = MakeGrid();
    Fill(*grid, 3, 1);
    EXPECT_EQ((std::vector<const Row*>{&rows[0], &rows[1], &rows[2]}), Order(*grid));
    delete grid;
}

TEST_F(GridTest, ColumnClicksCycleAscendingDescendingAndOriginalOrder)
{
    CGrid* grid = MakeGrid();
    Fill(*grid, 6);
    CGridView* view = grid->GetViewAt(0);
    std::vector<std::string> original = Names(*grid);

    ASSERT_EQ(1, grid->ClickSortColumn(0, FALSE));  // name
    EXPECT_EQ(1, view->At(0)->m_nSortDirection);
    EXPECT_EQ((std::vector<std::string>{"Alfa", "Alfa", "Beta", "Delta", "Epsilon", "Gama"}), Names(*grid));
    EXPECT_EQ(&rows[1], grid->GetItem(0).pData);  // equal names in their order of addition
    ASSERT_EQ(1, grid->ClickSortColumn(0, FALSE));
    EXPECT_EQ(2, view->At(0)->m_nSortDirection);
    EXPECT_EQ((std::vector<std::string>{"Gama", "Epsilon", "Delta", "Beta", "Alfa", "Alfa"}), Names(*grid));
    EXPECT_EQ(&rows[1], grid->GetItem(4).pData);
    ASSERT_EQ(1, grid->ClickSortColumn(0, FALSE));
    EXPECT_EQ(0, view->At(0)->m_nSortDirection);
    EXPECT_EQ(0, view->m_SortLevels.Count);
    EXPECT_EQ(original, Names(*grid));

    // A descending-first column: descending, ascending, original.
    ASSERT_EQ(1, grid->ClickSortColumn(2, FALSE));
    EXPECT_EQ(2, view->At(2)->m_nSortDirection);
    EXPECT_EQ(&rows[5], grid->GetItem(0).pData);  // count 9
    ASSERT_EQ(1, grid->ClickSortColumn(2, FALSE));
    EXPECT_EQ(1, view->At(2)->m_nSortDirection);
    EXPECT_EQ(&rows[2], grid->GetItem(0).pData);  // count 1
    ASSERT_EQ(1, grid->ClickSortColumn(2, FALSE));
    EXPECT_EQ(original, Names(*grid));
    delete grid;
}

TEST_F(GridTest, AFifthSortLevelShowsTheBoxAndKeepsFour)
{
    CGrid* grid = MakeGrid();
    Fill(*grid, 6);
    CGridView* view = grid->GetViewAt(0);
    grid->ClickSortColumn(1, FALSE);  // length
    grid->ClickSortColumn(0, TRUE);   // then name
    grid->ClickSortColumn(2, TRUE);
    grid->ClickSortColumn(3, TRUE);
    ASSERT_EQ(4, view->m_SortLevels.Count);
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_EQ(0, grid->ClickSortColumn(4, TRUE));
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ("Příliš mnoho úrovní řazení.", g_boxes[0]);
    EXPECT_EQ("Info", g_boxCaptions[0]);
    EXPECT_EQ(4, view->m_SortLevels.Count);
    EXPECT_EQ(0, view->At(4)->m_nSortDirection);
    // Two levels: length, then name: the two 1.5 m rows Beta, Epsilon, Gama by name.
    EXPECT_EQ((std::vector<std::string>{"Alfa", "Delta", "Beta", "Epsilon", "Gama", "Alfa"}), Names(*grid));

    // Shift on a level until its direction returns to 0 removes only that level.
    grid->ClickSortColumn(0, TRUE);  // 1 -> 2
    grid->ClickSortColumn(0, TRUE);  // 2 -> 0
    ASSERT_EQ(3, view->m_SortLevels.Count);
    EXPECT_EQ(view->At(1), view->m_SortLevels.At(0));
    EXPECT_EQ(view->At(2), view->m_SortLevels.At(1));
    // Without Shift a former level becomes the only one, one step on, the others unmarked.
    grid->ClickSortColumn(2, FALSE);
    EXPECT_EQ(1, view->m_SortLevels.Count);
    EXPECT_EQ(0, view->At(1)->m_nSortDirection);
    EXPECT_EQ(0, view->At(3)->m_nSortDirection);
    delete grid;
}

TEST_F(GridTest, RemovingViewColumnsAndResettingViews)
{
    CGrid* grid = MakeGrid();
    Fill(*grid, 6);
    CGridView* view = grid->GetViewAt(0);
    grid->GetViewAt(1)->At(0)->m_nFlags |= GRDCF_KEEP_VISIBLE;
    view->At(0)->m_nFlags |= GRDCF_KEEP_VISIBLE;
    grid->ClickSortColumn(0, FALSE);  // by name
    EXPECT_EQ(&rows[1], grid->GetItem(0).pData);
    EXPECT_EQ(1, grid->RemoveViewColumn(0, 0));  // the other view still shows it
    EXPECT_EQ(4, view->Count);
    EXPECT_EQ(0, view->m_SortLevels.Count);
    EXPECT_EQ(&rows[0], grid->GetItem(0).pData);  // sorted once more: the addition order
    EXPECT_EQ(1, grid->RemoveViewColumn(1, 0));   // now its only occurrence: refused
    EXPECT_EQ(1, grid->GetViewAt(1)->Count);

    view->m_nFlags |= GRDVF_FIXED_LAYOUT;
    EXPECT_EQ(1, grid->RemoveViewColumn(0, 0));
    EXPECT_EQ(4, view->Count);

    parent.codes.clear();
    parent.queryModes.clear();
    EXPECT_EQ(1, grid->ResetViews());
    EXPECT_EQ((std::vector<int>{0}), parent.queryModes);
    EXPECT_EQ(GRDN_VIEWSRESET, parent.codes.back());
    EXPECT_EQ(5, grid->GetViewAt(0)->Count);
    delete grid;
}

TEST_F(GridTest, AnotherViewIsAnnouncedAndSortsTheItemsByItsLevels)
{
    CGrid* grid = MakeGrid();
    Fill(*grid, 6);
    grid->AddSortColumn(1, ColName, 2);  // the second view sorts by name, descending
    EXPECT_EQ(&rows[0], grid->GetItem(0).pData);  // not the current view: nothing sorted
    grid->SetItemState(1, GRDIS_FOCUSED, GRDIS_FOCUSED);
    parent.codes.clear();
    EXPECT_EQ(1, grid->SetCurrentView(1));
    EXPECT_EQ(GRDN_VIEWCHANGING, parent.codes.front());  // before the sort asks for cells
    EXPECT_EQ(GRDN_VIEWCHANGED, parent.codes.back());
    EXPECT_EQ((std::vector<int>{1, 1}), parent.newViews);
    EXPECT_EQ(1, grid->GetCurrentView());
    EXPECT_EQ((std::vector<std::string>{"Gama", "Epsilon", "Delta", "Beta", "Alfa", "Alfa"}), Names(*grid));
    EXPECT_EQ(&rows[1], grid->GetItem(grid->GetFocusedItem()).pData);
    parent.codes.clear();
    EXPECT_EQ(1, grid->SetCurrentView(1));  // the same view: nothing happens
    EXPECT_TRUE(parent.codes.empty());
    delete grid;
}

TEST(GridValues, CompareGridValuesByType)
{
    CGridColumn column;
    GRDITEMINFO a, b;
    InitGridItemInfo(&a);
    InitGridItemInfo(&b);
    a.pColumn = b.pColumn = &column;
    column.m_nValueType = GRDVT_REAL;
    a.dValue = 1.0;
    b.dValue = 2.0;
    EXPECT_EQ(-1, CompareGridValues(&a, &b));
    EXPECT_EQ(1, CompareGridValues(&b, &a));
    b.bNoValue = 1;
    EXPECT_EQ(0, CompareGridValues(&a, &b));  // no value equals anything
    b.bNoValue = 0;
    column.m_nValueType = GRDVT_INTEGER;
    a.nValue = INT_MIN;
    b.nValue = 5;
    EXPECT_LT(CompareGridValues(&a, &b), 0);  // no overflow
    column.m_nValueType = GRDVT_YESNO;
    a.bValue = 1;
    b.bValue = 0;
    EXPECT_GT(CompareGridValues(&a, &b), 0);
}

// ---------------------------------------------------------------------------------------
// Physical units and value texts

TEST(GridUnits, TheStandardUnitsAreRegisteredOnce)
{
    RegisterOnce();
    TIndirectArray<CGridPhysicalUnit>& units = GridPhysicalUnits();
    ASSERT_GE(units.Count, 117);  // other tests may register their own after them
    EXPECT_EQ(116, units.At(116)->m_nID);
    for (int id = 0; id <= 116; id++)
    {
        int index = -1;
        ASSERT_EQ(1, FindPhysicalUnit(id, &index)) << id;
        EXPECT_EQ(id, units.At(index)->m_nID);
    }
    EXPECT_EQ(72, units.At(71)->m_nID);  // 72 is registered before 71
    EXPECT_EQ(71, units.At(72)->m_nID);
    EXPECT_STREQ("mm", units.At(1)->m_szName);
    EXPECT_EQ(1000.0, units.At(1)->m_dFactor);
    EXPECT_STREQ("Kč", units.At(6)->m_szName);
    EXPECT_STREQ("W/(m@h2@n·K)", units.At(21)->m_szName);
    EXPECT_EQ(GRDUF_FLEXWRITE, units.At(21)->m_nFlags);
    EXPECT_EQ(0, FindPhysicalUnit(117, nullptr));
}

TEST(GridUnits, LongNamesAreCutAndTheFirstOfAnIdIsFound)
{
    RegisterOnce();
    std::string fifty(50, 'x'), sixty(60, 'y');
    int before = GridPhysicalUnits().Count;
    EXPECT_EQ(1, RegisterPhysicalUnit(900, fifty.c_str(), 2.0, 0));
    EXPECT_EQ(1, RegisterPhysicalUnit(900, sixty.c_str(), 3.0, 0));
    ASSERT_EQ(before + 2, GridPhysicalUnits().Count);
    EXPECT_EQ(std::string(49, 'x'), GridPhysicalUnits().At(before)->m_szName);
    EXPECT_EQ(std::string(49, 'y'), GridPhysicalUnits().At(before + 1)->m_szName);
    int index = -1;
    ASSERT_EQ(1, FindPhysicalUnit(900, &index));
    EXPECT_EQ(before, index);
}

struct CellFixture
{
    CGridColumn column;
    char text[1024];
    GRDITEMINFO info;
    CellFixture(int type, int format, int unitId)
    {
        RegisterOnce();
        column.m_nValueType = type;
        column.m_nNumberFormat = format;
        int index = 0;
        if (unitId >= 0 && FindPhysicalUnit(unitId, &index))
        {
            column.m_Units.Add(GridPhysicalUnits().At(index));
            column.m_nCurrentUnit = 0;
        }
        InitGridItemInfo(&info);
        info.pColumn = &column;
        info.pszText = text;
        info.nTextSize = sizeof(text);
        text[0] = 0;
    }
    std::string Format(double value)
    {
        info.dValue = value;
        info.bNoValue = 0;
        FormatGridValue(&info);
        return text;
    }
    void Parse(const char* typed)
    {
        strcpy(text, typed);
        info.bNoValue = 0;
        ParseGridValue(&info);
    }
};

TEST(GridUnits, RealValuesInTheColumnsUnitWithADecimalComma)
{
    CellFixture mm(GRDVT_REAL, 5, 1);  // "%.3f" in millimetres
    EXPECT_EQ("1250,000", mm.Format(1.25));
    mm.Parse("980,5");
    EXPECT_EQ(0, mm.info.bNoValue);
    EXPECT_DOUBLE_EQ(0.9805, mm.info.dValue);
    mm.Parse("12,5 mm");
    EXPECT_DOUBLE_EQ(0.0125, mm.info.dValue);
    mm.Parse("");
    EXPECT_EQ(1, mm.info.bNoValue);
    EXPECT_EQ(NoValue, mm.info.dValue);
    mm.Parse("x");
    EXPECT_EQ(1, mm.info.bNoValue);
    mm.Parse("nan");
    EXPECT_EQ(1, mm.info.bNoValue);
    EXPECT_EQ(NoValue, mm.info.dValue);

    CellFixture plain(GRDVT_REAL, 4, -1);  // "%.2f", no unit
    EXPECT_EQ("0,00", plain.Format(-0.0004));
    EXPECT_EQ("-0,01", plain.Format(-0.006));
    EXPECT_EQ("", plain.Format(NoValue));
    plain.info.bNoValue = 1;
    plain.info.dValue = 3.0;
    FormatGridValue(&plain.info);
    EXPECT_STREQ("", plain.text);
}

TEST(GridUnits, TheFourteenValueFormats)
{
    struct Case
    {
        int format;
        const char* expected;
    } cases[] = {
        {2, "179"},        {3, "178,6"},   {4, "178,64"},   {5, "178,639"},           {6, "178,6392"},
        {7, "178,63921"},  {8, "178,639210"}, {9, "1,7864E+002"},
    };
    for (const Case& c : cases)
    {
        CellFixture cell(GRDVT_REAL, c.format, -1);
        EXPECT_EQ(c.expected, cell.Format(178.63921)) << "format " << c.format;
        EXPECT_EQ(GRDVT_REAL, GridValueFormats[c.format].nValueType);
    }
    struct TypeCase
    {
        int format, type;
        const char* menu;
    } types[] = {
        {0, GRDVT_TEXT, "Text"},    {1, GRDVT_INTEGER, "Celé číslo"}, {2, GRDVT_REAL, "Celé číslo\t179"},
        {3, GRDVT_REAL, "Desetiny\t178.6"}, {4, GRDVT_REAL, "Setiny\t178.64"}, {5, GRDVT_REAL, "Tisíciny\t178.639"},
        {6, GRDVT_REAL, "Desetitisíciny\t178.6392"}, {7, GRDVT_REAL, "Stotitisíciny\t178.63921"},
        {8, GRDVT_REAL, "Plný rozsah\t178.639210"},
        {9, GRDVT_REAL, "Vědecký tvar\t1.7864E+002"}, {10, GRDVT_TIME, "Čas"}, {11, GRDVT_FORMULA, "Vzorec"},
        {12, GRDVT_YESNO, "Ikona"}, {13, GRDVT_IMAGE, "Ikona"},
    };
    for (const TypeCase& t : types)
    {
        EXPECT_EQ(t.type, GridValueFormats[t.format].nValueType) << t.format;
        EXPECT_STREQ(t.menu, GridValueFormats[t.format].pszMenuText) << t.format;
    }

    CellFixture integer(GRDVT_INTEGER, 1, -1);
    integer.info.nValue = -42;
    FormatGridValue(&integer.info);
    EXPECT_STREQ("-42", integer.text);
    integer.Parse("17kusů");
    EXPECT_EQ(17, integer.info.nValue);
    integer.Parse("abc");
    EXPECT_EQ(1, integer.info.bNoValue);
    EXPECT_EQ(0, integer.info.nValue);

    CellFixture yesNo(GRDVT_YESNO, 12, -1);
    yesNo.info.bValue = 1;
    FormatGridValue(&yesNo.info);
    EXPECT_STREQ("Ano", yesNo.text);
    yesNo.Parse("ano");
    EXPECT_EQ(1, yesNo.info.bValue);
    yesNo.Parse("Ne");
    EXPECT_EQ(0, yesNo.info.bValue);
    yesNo.Parse("x");
    EXPECT_EQ(0, yesNo.info.bValue);
    yesNo.Parse("");
    EXPECT_EQ(1, yesNo.info.bNoValue);

    CellFixture text(GRDVT_TEXT, 0, -1);
    strcpy(text.text, "od rodiče");
    FormatGridValue(&text.info);
    EXPECT_STREQ("od rodiče", text.text);
}

TEST(GridUnits, FlexWriteToPlainText)
{
    struct Case
    {
        const char* flex;
        const char* plain;
    } cases[] = {
        {"m@h2", "m2"},
        {"W/(m@h2@n·K)", "W/(m2·K)"},
        {"@sa@sb", "alfabeta"},
        {"a@@b", "a@b"},
        {"konec@", "konec"},
        {"@s1x", "1x"},
    };
    for (const Case& c : cases)
    {
        char out[64];
        TranslateFlexToLatin(c.flex, out, sizeof(out));
        EXPECT_STREQ(c.plain, out) << c.flex;
    }
    char small[4];
    TranslateFlexToLatin("@sa@sb", small, sizeof(small));
    EXPECT_STREQ("alf", small);
}

// ---------------------------------------------------------------------------------------
// Stored layouts

std::vector<BYTE> Block(const CGridConfiguration& config)
{
    BYTE* buffer = nullptr;
    int size = 0;
    EXPECT_EQ(1, config.Serialize(&buffer, &size));
    std::vector<BYTE> block(buffer, buffer + size);
    free(buffer);
    return block;
}

int ReadBlock(CGridConfiguration& config, const std::vector<BYTE>& block)
{
    const BYTE* cursor = block.data();
    config.Empty();
    int ok = config.Read(&cursor, block.data() + block.size());
    if (ok)
    {
        EXPECT_EQ(block.data() + block.size(), cursor);
    }
    return ok;
}

TEST_F(GridTest, ALayoutBlockRoundTripsWithItsSize)
{
    CGridConfiguration config;
    CGrid* grid = MakeGrid(&config, 7);
    Fill(*grid, 6);
    CGridView* view = grid->GetViewAt(0);
    grid->AddSortColumn(0, ColLength, 2);
    grid->ClickSortColumn(0, TRUE);
    view->At(1)->m_nNumberFormat = 9;
    view->At(1)->m_nCurrentUnit = 1;
    view->At(0)->m_nAlignment = GRDA_CENTER;
    view->At(0)->m_crText = RGB(1, 2, 3);
    view->m_nFlags = GRDVF_FIXED_LAYOUT | 0x100;
    grid->SetVertLines(GRDL_SOLID, RGB(9, 9, 9));
    grid->SetShowUnits(0);
    grid->SetCurrentView(1);
    // Set once the view is no longer shown: the layout of a shown view shares out the width.
    view->At(1)->m_nWidth = 123;
    ASSERT_EQ(1, grid->StoreConfiguration());
    delete grid;

    std::vector<BYTE> block = Block(config);
    // 8 + (42 + 32*5 + 4*2) + (42 + 32*1) + 24
    EXPECT_EQ(8 + (42 + 32 * 5 + 4 * 2) + (42 + 32 * 1) + 24, (int)block.size());
    EXPECT_EQ(config.GetStoredSize(), (int)block.size());
    EXPECT_EQ(5, block[0] | (block[1] << 8));
    EXPECT_EQ(7, block[2] | (block[3] << 8));

    CGridConfiguration back;
    ASSERT_EQ(1, ReadBlock(back, block));
    EXPECT_EQ(block, Block(back));
    ASSERT_EQ(2, back.Count);
    EXPECT_EQ(1, back.m_nCurrentView);
    EXPECT_EQ(GRDL_SOLID, back.m_nVertLineStyle);
    EXPECT_EQ(RGB(9, 9, 9), back.m_crVertLine);
    EXPECT_EQ(7, back.m_nLayoutVersion);
    EXPECT_STREQ("Základní", back.At(0)->m_szName);
    EXPECT_EQ(GRDVF_FIXED_LAYOUT | 0x100, back.At(0)->m_nFlags);
    ASSERT_EQ(2, back.At(0)->m_SortLevels.Count);
    EXPECT_EQ(ColLength, back.At(0)->m_SortLevels.At(0));
    EXPECT_EQ(ColName, back.At(0)->m_SortLevels.At(1));

    // The grid rebuilds the same views from it.
    back.m_bValid = 1;
    parent.queryModes.clear();
    grid = MakeGrid(&back, 7);
    EXPECT_EQ((std::vector<int>{1}), parent.queryModes);
    EXPECT_EQ(1, grid->GetCurrentView());
    EXPECT_EQ(0, grid->GetShowUnits());
    view = grid->GetViewAt(0);
    EXPECT_EQ(123, view->At(1)->m_nWidth);  // proportional: the stored width
    EXPECT_EQ(80, view->At(0)->m_nWidth);   // fixed: the registered width
    EXPECT_EQ(9, view->At(1)->m_nNumberFormat);
    EXPECT_EQ(1, view->At(1)->m_nCurrentUnit);
    EXPECT_EQ(GRDA_CENTER, view->At(0)->m_nAlignment);
    EXPECT_EQ(RGB(1, 2, 3), view->At(0)->m_crText);
    EXPECT_EQ(2, view->At(1)->m_nSortDirection);
    EXPECT_EQ(view->At(1), view->m_SortLevels.At(0));
    delete grid;
}

// Offsets into the block of a configuration with one view of one column and no levels.
struct OneColumnBlock
{
    std::vector<BYTE> bytes;
    enum { Columns = 8, Id = 12, Width = 16, Direction = 20, Format = 24, Unit = 28, Align = 32, Levels = 44,
           Current = 82 };
    OneColumnBlock()
    {
        CGridConfiguration config;
        CGridViewConfiguration* view = new CGridViewConfiguration();
        config.Add(view);
        CGridColumnConfiguration* column = new CGridColumnConfiguration{ColLength, 70, 0, 4, 0, GRDA_RIGHT, 0, 0};
        view->Add(column);
        strcpy(view->m_szName, "Jeden");
        config.m_nLayoutVersion = 1;
        bytes = Block(config);
    }
    void Set(int offset, int value)
    {
        for (int i = 0; i < 4; i++) bytes[offset + i] = (BYTE)((DWORD)value >> (8 * i));
    }
};

TEST(GridLayout, ForeignTruncatedAndOutOfRangeBlocksAreRejected)
{
    OneColumnBlock good;
    ASSERT_EQ(8 + 42 + 32 + 24, (int)good.bytes.size());
    CGridConfiguration config;
    ASSERT_EQ(1, ReadBlock(config, good.bytes));
    EXPECT_EQ(ColLength, config.At(0)->At(0)->nID);

    struct Case
    {
        const char* what;
        int offset, value;
    } cases[] = {
        {"format version 4", -1, 4},
        {"number format 14", OneColumnBlock::Format, 14},
        {"number format -1", OneColumnBlock::Format, -1},
        {"unit index -2", OneColumnBlock::Unit, -2},
        {"alignment 0", OneColumnBlock::Align, 0},
        {"alignment 4", OneColumnBlock::Align, 4},
        {"sort direction 3", OneColumnBlock::Direction, 3},
        {"column count beyond the block", OneColumnBlock::Columns, 2},
        {"huge column count", OneColumnBlock::Columns, 0x7FFFFFFF},
        {"negative column count", OneColumnBlock::Columns, -1},
        {"level count beyond the block", OneColumnBlock::Levels, 20},
        {"view count beyond the block", 4, 3},
    };
    for (const Case& c : cases)
    {
        OneColumnBlock bad;
        if (c.offset < 0)
            bad.bytes[0] = (BYTE)c.value;
        else
            bad.Set(c.offset, c.value);
        CGridConfiguration read;
        EXPECT_EQ(0, ReadBlock(read, bad.bytes)) << c.what;
    }
    for (size_t length = 0; length < good.bytes.size(); length++)
    {
        std::vector<BYTE> cut(good.bytes.begin(), good.bytes.begin() + length);
        CGridConfiguration read;
        EXPECT_EQ(0, ReadBlock(read, cut)) << "cut to " << length;
    }
    // A current view outside the stored views is read as the first.
    OneColumnBlock current;
    current.Set(OneColumnBlock::Current, 5);
    ASSERT_EQ(1, ReadBlock(config, current.bytes));
    EXPECT_EQ(0, config.m_nCurrentView);
}

TEST_F(GridTest, AnOutOfRangeLayoutGivesTheDefaultViews)
{
    // Built in memory rather than read: the grid checks the indexes itself.
    CGridConfiguration config;
    CGridViewConfiguration* view = new CGridViewConfiguration();
    config.Add(view);
    view->Add(new CGridColumnConfiguration{ColLength, 70, 0, 1, 0, GRDA_RIGHT, 0, 0});  // an integer format
    config.m_nLayoutVersion = 1;
    config.m_bValid = 1;
    CGrid* grid = MakeGrid(&config, 1);
    EXPECT_EQ((std::vector<int>{1, 0}), parent.queryModes);
    EXPECT_STREQ("Základní", grid->GetViewAt(0)->m_szName);
    delete grid;

    // A stored unit index beyond the column's units keeps the registered one; -1 takes the first.
    CGridConfiguration units;
    view = new CGridViewConfiguration();
    units.Add(view);
    view->Add(new CGridColumnConfiguration{ColLength, 70, 0, 4, 9, GRDA_RIGHT, 0, 0});
    view->Add(new CGridColumnConfiguration{ColLength, 70, 0, 4, -1, GRDA_RIGHT, 0, 0});
    units.m_nLayoutVersion = 1;
    units.m_bValid = 1;
    parent.queryModes.clear();
    grid = MakeGrid(&units, 1);
    EXPECT_EQ((std::vector<int>{1}), parent.queryModes);
    EXPECT_EQ(0, grid->GetViewAt(0)->At(0)->m_nCurrentUnit);
    EXPECT_EQ(0, grid->GetViewAt(0)->At(1)->m_nCurrentUnit);
    delete grid;

    // A sort level whose column is not registered gives the whole layout up.
    CGridConfiguration lost;
    view = new CGridViewConfiguration();
    lost.Add(view);
    view->Add(new CGridColumnConfiguration{77, 70, 1, 0, -1, GRDA_LEFT, 0, 0});
    view->m_SortLevels.Add(77);
    lost.m_nLayoutVersion = 1;
    lost.m_bValid = 1;
    parent.queryModes.clear();
    g_boxes.clear();
    grid = MakeGrid(&lost, 1);
    EXPECT_EQ((std::vector<int>{1, 0}), parent.queryModes);
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ("Sloupec ID = 77 není registrován. Nebude zařazen.", g_boxes[0]);
    EXPECT_EQ(2, grid->GetViewCount());
    delete grid;
}

// ---------------------------------------------------------------------------------------
// Settings transfer

const char* const kRegRoot = "KalmeroZkouskaGrid";

struct GridSettings : ::testing::Test
{
    CWinApp app{"ZORVA"};
    void SetUp() override
    {
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\KalmeroZkouskaGrid");
        app.SetRegistryKey(kRegRoot);
    }
    void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\KalmeroZkouskaGrid"); }
};

TEST_F(GridSettings, TransferGridConfigStoresTheBlockAsABinaryValue)
{
    OneColumnBlock block;
    CGridConfiguration config;
    ASSERT_EQ(1, ReadBlock(config, block.bytes));
    config.m_bValid = 1;

    CConfigTransfer save(CConfigTransfer::Save);
    ASSERT_TRUE(save.TransferGridConfig("Tabulky", "Seznam", &config));
    LPBYTE data = nullptr;
    UINT size = 0;
    ASSERT_TRUE(app.GetProfileBinary("Tabulky", "Seznam", &data, &size));
    EXPECT_EQ(block.bytes, std::vector<BYTE>(data, data + size));
    delete[] data;

    CGridConfiguration loaded;
    CConfigTransfer load(CConfigTransfer::Load);
    EXPECT_TRUE(load.TransferGridConfig("Tabulky", "Seznam", &loaded));
    EXPECT_TRUE(loaded.m_bValid);
    EXPECT_EQ(block.bytes, Block(loaded));

    // Missing: unchanged, FALSE.
    EXPECT_FALSE(load.TransferGridConfig("Tabulky", "Chybi", &loaded));
    EXPECT_TRUE(loaded.m_bValid);
    EXPECT_EQ(1, loaded.Count);

    // Another format version: empty and not valid, FALSE.
    block.bytes[0] = 4;
    app.WriteProfileBinary("Tabulky", "Cizi", block.bytes.data(), (UINT)block.bytes.size());
    EXPECT_FALSE(load.TransferGridConfig("Tabulky", "Cizi", &loaded));
    EXPECT_FALSE(loaded.m_bValid);
    EXPECT_EQ(0, loaded.Count);

    CConfigTransfer other(2);
    EXPECT_FALSE(other.TransferGridConfig("Tabulky", "Seznam", &loaded));
}

TEST_F(GridTest, ARejectedStoredBlockLeavesTheGridWithItsDefaultViews)
{
    CWinApp app{"ZORVA"};
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\KalmeroZkouskaGrid");
    app.SetRegistryKey(kRegRoot);
    CConfigTransfer load(CConfigTransfer::Load);
    struct Case
    {
        const char* what;
        int offset, value;
        size_t cut;
    } cases[] = {
        {"foreign", -1, 6, 0},
        {"truncated", 0, 0, 20},
        {"alignment 9", OneColumnBlock::Align, 9, 0},
        {"unit index -7", OneColumnBlock::Unit, -7, 0},
    };
    for (const Case& c : cases)
    {
        OneColumnBlock bad;
        if (c.offset < 0) bad.bytes[0] = (BYTE)c.value;
        if (c.offset > 0) bad.Set(c.offset, c.value);
        if (c.cut > 0) bad.bytes.resize(bad.bytes.size() - c.cut);
        app.WriteProfileBinary("Tabulky", "Seznam", bad.bytes.data(), (UINT)bad.bytes.size());
        CGridConfiguration config;
        EXPECT_FALSE(load.TransferGridConfig("Tabulky", "Seznam", &config)) << c.what;
        parent.queryModes.clear();
        CGrid* grid = MakeGrid(&config, 1);
        EXPECT_EQ((std::vector<int>{1, 0}), parent.queryModes) << c.what;
        EXPECT_STREQ("Základní", grid->GetViewAt(0)->m_szName) << c.what;
        delete grid;
    }
    // The sound block goes the other way.
    OneColumnBlock good;
    app.WriteProfileBinary("Tabulky", "Seznam", good.bytes.data(), (UINT)good.bytes.size());
    CGridConfiguration config;
    EXPECT_TRUE(load.TransferGridConfig("Tabulky", "Seznam", &config));
    parent.queryModes.clear();
    CGrid* grid = MakeGrid(&config, 1);
    EXPECT_EQ((std::vector<int>{1}), parent.queryModes);
    EXPECT_STREQ("Jeden", grid->GetViewAt(0)->m_szName);
    delete grid;
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\KalmeroZkouskaGrid");
}

}  // namespace
