// The grid's export, header menu, layout dialogs and in-cell list. The exported workbooks
// are opened afterwards by gridextra_readers (xlrd and LibreOffice Calc).
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "afxapp.h"
#include "afxseams.h"
#include "commdef.h"
#include "gdi.h"
#include "grid.h"
#include "GridCombo.h"
#include "gridcommdlg.h"
#include "griddlg.h"
#include "str.h"
#include "windriver.h"

namespace {

enum { ColName = 1, ColLength = 2, ColCount = 3, ColDone = 4, ColArea = 5, ColNote = 6, ColPower = 7 };
const UINT GridId = 100;

struct Row
{
    const char* name;
    double length;  // metres
    int count;
    int done;
    double area;    // square metres; NoValue: the parent says the cell has no value
};

// A value the grid stored through a set request.
struct Stored
{
    int column;
    double value;
    std::string text;
};

struct Parent
{
    std::vector<int> codes;
    std::vector<Stored> stored;
    const char* viewName = "Přehled";
    DWORD style = GRDS_SORTABLE | GRDS_TABS | GRDS_EDITVIEWS | GRDS_EDITABLE;
    bool defaultViews = true;

    int Answer(NMGRID* nm)
    {
        int code = (int)nm->hdr.code;
        codes.push_back(code);
        if (code == GRDN_QUERYVIEWS) return QueryViews(nm->views.nMode, nm->views.pGrid);
        if (code == GRDN_ITEMINFO) return ItemInfo(&nm->cell.info);
        return 0;
    }

    int QueryViews(int mode, CGrid* grid)
    {
        if (mode == 1)
        {
            grid->SetStyle(style);
            grid->RegisterColumn(ColName, GRDCF_KEEP_VISIBLE, GRDCK_TEXT, "Název", "Název úseku", GRDA_LEFT,
                                 GRDVT_TEXT, 0, 80, -1);
            grid->RegisterColumn(ColLength, 0, GRDCK_TEXT, "Délka", "Délka úseku", GRDA_RIGHT, GRDVT_REAL, 5, 60, -1);
            grid->AddColumnUnit(ColLength, 1);  // mm, factor 1000
            grid->AddColumnUnit(ColLength, 4);  // m
            grid->RegisterColumn(ColCount, 0, GRDCK_TEXT, "Počet", "Počet kusů", GRDA_RIGHT, GRDVT_INTEGER, 1, 40, -1);
            grid->RegisterColumn(ColDone, 0, GRDCK_TEXT, "Hotovo", "Úsek je hotov", GRDA_CENTER, GRDVT_YESNO, 12, 30,
                                 -1);
            grid->RegisterColumn(ColArea, 0, GRDCK_TEXT | GRDCK_FLEXWRITE, "Plocha S@dp", "Průřez", GRDA_RIGHT,
                                 GRDVT_REAL, 5, 40, -1);
            grid->AddColumnUnit(ColArea, 25);  // mm@h2: a FlexWrite name
            grid->RegisterColumn(ColNote, GRDCF_NOT_SELECTABLE | GRDCF_ENABLE_EDIT, GRDCK_TEXT, "Pozn.", "",
                                 GRDA_LEFT, GRDVT_TEXT, 0, 40, -1);
            grid->RegisterColumn(ColPower, GRDCF_ENABLE_EDIT | GRDCF_EDIT_BUTTON, GRDCK_TEXT, "Výkon", "Výkon tělesa",
                                 GRDA_RIGHT, GRDVT_REAL, 5, 50, -1);
            grid->AddColumnUnit(ColPower, 7);  // W, the base unit
            grid->AddColumnUnit(ColPower, 8);  // kW
        }
        else if (defaultViews)
        {
            int v = grid->AddView(viewName, 0);
            for (int id = ColName; id <= ColArea; id++) grid->AddViewColumn(v, id, 80);
        }
        return 1;
    }

    int ItemInfo(GRDITEMINFO* info)
    {
        const Row* row = static_cast<const Row*>(info->pItemData);
        if (info->nOperation == GRDOP_SET)
        {
            stored.push_back({info->pColumn->m_nID, info->dValue, info->pszText ? info->pszText : ""});
            return 1;
        }
        if (info->nOperation != GRDOP_GET) return 0;
        switch (info->pColumn->m_nID)
        {
        case ColName: lstrcpynA(info->pszText, row->name, info->nTextSize); break;
        case ColLength: info->dValue = row->length; break;
        case ColCount: info->nValue = row->count; break;
        case ColDone: info->bValue = row->done; break;
        case ColArea:
            if (IsNoValue(row->area))
                info->bNoValue = 1;
            else
                info->dValue = row->area;
            break;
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
int Callback(NMGRID* nm, CPDialog*) { return g_parent->Answer(nm); }

LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

struct Box
{
    std::string text, caption;
    UINT type;
};
std::vector<Box> g_boxes;
int RecordBox(HWND, LPCSTR text, LPCSTR caption, UINT type)
{
    g_boxes.push_back({text ? text : "", caption ? caption : "", type});
    return IDOK;
}

// The save dialog: records what the grid asked for and answers with a scripted path.
struct SaveDialog
{
    static std::string& Answer() { static std::string s; return s; }
    static OPENFILENAMEA& Asked() { static OPENFILENAMEA o; return o; }
    static std::string& AskedTitle() { static std::string s; return s; }
    static std::string& AskedFile() { static std::string s; return s; }
    static BOOL Handler(OPENFILENAMEA* ofn)
    {
        Asked() = *ofn;
        AskedTitle() = ofn->lpstrTitle ? ofn->lpstrTitle : "";
        AskedFile() = ofn->lpstrFile ? ofn->lpstrFile : "";
        if (Answer().empty()) return FALSE;
        lstrcpynA(ofn->lpstrFile, Answer().c_str(), ofn->nMaxFile);
        return TRUE;
    }
};

std::string OutDir()
{
    std::string d = testkit::OutputDir();
    if (!d.empty() && d.back() != '\\') d += '\\';
    d += "gridextra\\";
    CreateDirectoryA(d.c_str(), nullptr);
    return d;
}

bool FileExists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void RegisterOnce()
{
    static bool done = false;
    if (done) return;
    done = true;
    CGrid::RegisterClass(GetModuleHandleA(NULL));
    g_GdiSet.Create();
    RegisterStandardUnits();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ParentProc;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "GridExtraParent";
    RegisterClassA(&wc);
}

struct GridExtra : ::testing::Test
{
    Parent parent;
    HWND parentWindow = NULL;
    CWnd parentWnd;
    CGrid* grid = nullptr;
    AfxMessageBoxHandlerScope boxes{RecordBox};
    GRIDSAVEFILEPROC previousSave = nullptr;
    Row rows[4] = {{"Abcdefghij", 0.0015, 3, 1, 2.5e-6},
                   {"Úsek Ř", 0.25, -7, 0, NoValue},
                   {"B", 2.0, 1234567, 1, 1e-6},
                   {"C", 1.0, 0, 0, 0.0}};

    void SetUp() override
    {
        RegisterOnce();
        g_parent = &parent;
        g_boxes.clear();
        previousSave = SetGridSaveFileHandler(SaveDialog::Handler);
        SaveDialog::Answer().clear();
        parentWindow = CreateWindowExA(0, "GridExtraParent", "", WS_POPUP, 0, 0, 600, 300, NULL, NULL,
                                       GetModuleHandleA(NULL), NULL);
        ASSERT_NE((HWND)NULL, parentWindow);
        parentWnd.Attach(parentWindow);
    }
    void TearDown() override
    {
        delete grid;
        parentWnd.Detach();
        DestroyWindow(parentWindow);
        SetGridSaveFileHandler(previousSave);
        g_parent = nullptr;
    }
    CGrid* MakeGrid(int items = 4)
    {
        CreateWindowExA(0, "GridClass", "", WS_CHILD | WS_VISIBLE, 0, 0, 580, 280, parentWindow,
                        (HMENU)(UINT_PTR)GridId, GetModuleHandleA(NULL), NULL);
        grid = new CGrid(&parentWnd, GridId, nullptr, 1, &g_GdiSet.m_FlexWriteAttrs, nullptr, Callback, nullptr);
        for (int i = 0; i < items; i++) grid->AddItem(&rows[i], 0, 0);
        return grid;
    }
    // The export follows what the header shows: the unit line of the window's layout.
    void ShowUnits(bool on)
    {
        grid->SetShowUnits(on);
        grid->RecalcLayout();
        ASSERT_EQ((int)on, grid->m_bUnitLineShown);
    }
    // Exports through the menu command's own path into <out>/gridextra/<name>.
    std::string Export(const char* name)
    {
        std::string path = OutDir() + name;
        DeleteFileA(path.c_str());
        SaveDialog::Answer() = path;
        grid->ExportToXls();
        return path;
    }
};

// ---------------------------------------------------------------------------------------
// Export

TEST_F(GridExtra, ExportAsksForTheFileInTheSaveDialog)
{
    MakeGrid();
    SaveDialog::Answer().clear();  // the user cancels
    EXPECT_EQ(0, grid->ExportToXls());
    EXPECT_EQ("Uložit do XLS souboru", SaveDialog::AskedTitle());
    EXPECT_EQ("*.xls", SaveDialog::AskedFile());
    EXPECT_STREQ("xls", SaveDialog::Asked().lpstrDefExt);
    EXPECT_EQ(std::string("XLS soubory (*.xls)\0*.xls\0", 27),
              std::string(SaveDialog::Asked().lpstrFilter, 27));
    DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    EXPECT_EQ(flags, SaveDialog::Asked().Flags & flags);
    EXPECT_EQ(grid->m_hWnd, SaveDialog::Asked().hwndOwner);
    EXPECT_TRUE(g_boxes.empty()) << "a cancelled export says nothing: " << (g_boxes.empty() ? "" : g_boxes[0].text);
}

// units.xls: a named view with the unit line: captions, units, values from row 2.
TEST_F(GridExtra, ExportWritesTheCurrentViewWithUnits)
{
    MakeGrid();
    ShowUnits(true);
    std::string path = Export("units.xls");
    EXPECT_TRUE(FileExists(path));
    EXPECT_TRUE(g_boxes.empty());
}

// plain.xls: a view without a name, the unit line hidden: values from row 1, "List1".
TEST_F(GridExtra, ExportOfAnUnnamedViewWithoutUnitLine)
{
    parent.viewName = "";
    parent.style &= ~GRDS_TABS;
    MakeGrid();
    ShowUnits(false);
    EXPECT_TRUE(FileExists(Export("plain.xls")));
}

// empty.xls: no items: the caption and unit rows and the legend.
TEST_F(GridExtra, ExportOfAnEmptyGrid)
{
    MakeGrid(0);
    ShowUnits(true);
    EXPECT_TRUE(FileExists(Export("empty.xls")));
}

// legenda.xls: a view that is itself called "Legenda": the legend cannot be added and the
// workbook is saved with the data sheet alone.
TEST_F(GridExtra, ExportWithoutRoomForTheLegend)
{
    parent.viewName = "Legenda";
    MakeGrid(2);
    ShowUnits(false);
    EXPECT_TRUE(FileExists(Export("legenda.xls")));
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(GridExtra, ExportThatCannotWriteTheFileSaysSo)
{
    MakeGrid();
    std::string path = OutDir() + "held.xls";
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    SaveDialog::Answer() = path;
    grid->ExportToXls();
    CloseHandle(h);
    DeleteFileA(path.c_str());
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ("Nepodařilo se provést export. Zkontrolujte prosím, že soubor není otevřený v programu Excel.",
              g_boxes[0].text);
    EXPECT_EQ("Chyba při exportu do XLS", g_boxes[0].caption);
    EXPECT_EQ((UINT)MB_ICONWARNING, g_boxes[0].type & MB_ICONMASK);
}

// ---------------------------------------------------------------------------------------
// Header menu

// Enabled (not greyed) state of a command or of a submenu at a position.
bool CommandEnabled(HMENU menu, UINT id)
{
    UINT state = GetMenuState(menu, id, MF_BYCOMMAND);
    return state != (UINT)-1 && !(state & (MF_GRAYED | MF_DISABLED));
}
bool CommandChecked(HMENU menu, UINT id)
{
    UINT state = GetMenuState(menu, id, MF_BYCOMMAND);
    return state != (UINT)-1 && (state & MF_CHECKED);
}
// The enabled commands and submenus, by their texts.
std::vector<std::string> EnabledItems(HMENU menu)
{
    std::vector<std::string> items;
    for (int i = 0; i < GetMenuItemCount(menu); i++)
    {
        char text[128] = "";
        GetMenuStringA(menu, i, text, sizeof(text), MF_BYPOSITION);
        UINT state = GetMenuState(menu, i, MF_BYPOSITION);
        if (text[0] && !(state & (MF_GRAYED | MF_DISABLED))) items.push_back(text);
    }
    return items;
}

TEST_F(GridExtra, MenuOnTheFooterOrWithoutViewsOffersOnlySettingsAndExport)
{
    const std::vector<std::string> onlyTwo = {"&Nastavení tabulky...", "&Exportovat..."};
    MakeGrid();
    HMENU footer = grid->BuildHeaderMenu(0, -1);
    EXPECT_EQ(onlyTwo, EnabledItems(footer));
    DestroyMenu(footer);
    delete grid;
    grid = nullptr;

    parent.defaultViews = false;
    MakeGrid();
    ASSERT_EQ(0, grid->GetViewCount());
    HMENU header = grid->BuildHeaderMenu(1, -1);  // right of the last column of no view
    EXPECT_EQ(onlyTwo, EnabledItems(header));
    DestroyMenu(header);
}

TEST_F(GridExtra, MenuOnAColumnOffersItsCommands)
{
    MakeGrid();
    HMENU menu = grid->BuildHeaderMenu(1, 1);  // "Délka": units, removable
    EXPECT_EQ((std::vector<std::string>{"Seřadit v&zestupně", "Seřadit &sestupně", "&Odstranit tento sloupec",
                                        "&Barva sloupce", "&Výběr sloupců", "Zarovnat", "Jednotky (rozměr)", "Formát",
                                        "&Nastavení tabulky...", "&Exportovat..."}),
              EnabledItems(menu));
    HMENU units = GetSubMenu(menu, 8);
    ASSERT_NE((HMENU)NULL, units);
    EXPECT_EQ(2, GetMenuItemCount(units));
    EXPECT_TRUE(GetMenuState(units, 0, MF_BYPOSITION) & MF_CHECKED) << "the current unit, mm";
    HMENU formats = GetSubMenu(menu, 9);
    int reals = 0;
    for (int j = 0; j < GRID_VALUE_FORMATS; j++) reals += GridValueFormats[j].nValueType == GRDVT_REAL;
    EXPECT_EQ(reals, GetMenuItemCount(formats));
    EXPECT_TRUE(CommandChecked(formats, CGrid::HeaderCmdFirstFormat + 5));
    EXPECT_TRUE(CommandChecked(GetSubMenu(menu, 7), CGrid::HeaderCmdAlignRight));
    DestroyMenu(menu);

    menu = grid->BuildHeaderMenu(1, 0);  // "Název": kept visible, no units
    EXPECT_FALSE(CommandEnabled(menu, CGrid::HeaderCmdRemoveColumn));
    EXPECT_TRUE(GetMenuState(menu, 8, MF_BYPOSITION) & MF_GRAYED) << "no units to choose";
    DestroyMenu(menu);

    grid->GetView()->m_nFlags |= GRDVF_FIXED_LAYOUT;
    menu = grid->BuildHeaderMenu(1, 1);
    EXPECT_FALSE(CommandEnabled(menu, CGrid::HeaderCmdRemoveColumn));
    EXPECT_FALSE(CommandEnabled(menu, CGrid::HeaderCmdSelectColumns));
    DestroyMenu(menu);
}

TEST_F(GridExtra, CheckedSortCommandClearsTheSorting)
{
    MakeGrid();
    grid->RunHeaderCommand(CGrid::HeaderCmdSortDescending, 1);  // by length, descending
    ASSERT_EQ(1, grid->GetView()->m_SortLevels.Count);
    EXPECT_EQ(&rows[2], grid->GetItem(0).pData) << "the longest first";
    HMENU menu = grid->BuildHeaderMenu(1, 1);
    EXPECT_TRUE(CommandChecked(menu, CGrid::HeaderCmdSortDescending));
    EXPECT_FALSE(CommandChecked(menu, CGrid::HeaderCmdSortAscending));
    DestroyMenu(menu);

    grid->RunHeaderCommand(CGrid::HeaderCmdSortDescending, 1);  // the checked one
    EXPECT_EQ(0, grid->GetView()->m_SortLevels.Count);
    EXPECT_EQ(0, grid->GetView()->At(1)->m_nSortDirection);
    for (int i = 0; i < 4; i++) EXPECT_EQ(&rows[i], grid->GetItem(i).pData) << "back in addition order";
}

TEST_F(GridExtra, ColumnCommandsChangeOnlyTheCurrentViewsColumn)
{
    MakeGrid();
    grid->RunHeaderCommand(CGrid::HeaderCmdAlignCenter, 1);
    EXPECT_EQ(GRDA_CENTER, grid->GetView()->At(1)->m_nAlignment);
    grid->RunHeaderCommand(CGrid::HeaderCmdFirstUnit + 1, 1);
    EXPECT_EQ(1, grid->GetView()->At(1)->m_nCurrentUnit);
    grid->RunHeaderCommand(CGrid::HeaderCmdFirstFormat + 4, 1);
    EXPECT_EQ(4, grid->GetView()->At(1)->m_nNumberFormat);
    int index = 0;
    ASSERT_TRUE(grid->FindColumn(ColLength, &index));
    EXPECT_EQ(GRDA_RIGHT, grid->GetRegisteredColumn(index)->m_nAlignment) << "the registered column stays";

    grid->RunHeaderCommand(CGrid::HeaderCmdRemoveColumn, 0);  // kept visible: refused
    EXPECT_EQ(5, grid->GetView()->Count);
    grid->RunHeaderCommand(CGrid::HeaderCmdRemoveColumn, 1);
    ASSERT_EQ(4, grid->GetView()->Count);
    EXPECT_EQ(ColCount, grid->GetView()->At(1)->m_nID);
}

TEST_F(GridExtra, RightButtonOverTheRowsAsksTheParentForItsMenu)
{
    MakeGrid();
    grid->RecalcLayout();
    POINT row = {10, grid->m_rcData.top + grid->m_nRowHeight + 2};  // row 1
    grid->OnContextMenu(row);
    EXPECT_EQ(1, parent.Count(GRDN_CONTEXTMENU));
    POINT below = {10, grid->m_rcData.top + 4 * grid->m_nRowHeight + 2};  // below the last of four rows
    ASSERT_LT(below.y, grid->m_rcData.bottom);
    grid->OnContextMenu(below);
    EXPECT_EQ(2, parent.Count(GRDN_CONTEXTMENU));
}

// ---------------------------------------------------------------------------------------
// Modal dialogs, driven by a timer of the test (the modal loop runs its callbacks). Each step
// is a function of the windows on the screen; the driver gives up after two seconds so that
// no test waits for a click.

struct DialogSearch
{
    const char* caption;
    HWND found;
};
BOOL CALLBACK MatchCaption(HWND hwnd, LPARAM lp)
{
    DialogSearch* s = reinterpret_cast<DialogSearch*>(lp);
    char text[128];
    GetWindowTextA(hwnd, text, sizeof(text));
    if (IsWindowVisible(hwnd) && strcmp(text, s->caption) == 0)
    {
        s->found = hwnd;
        return FALSE;
    }
    return TRUE;
}
HWND FindDialog(const char* caption)
{
    DialogSearch search = {caption, NULL};
    EnumThreadWindows(GetCurrentThreadId(), MatchCaption, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

struct DialogScript
{
    // A step runs when its window is there; it returns true when it acted.
    std::vector<std::pair<const char*, std::function<void(HWND)>>> steps;
    size_t next = 0;
    int ticks = 0;
    static DialogScript*& Running() { static DialogScript* s; return s; }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        DialogScript* s = Running();
        if (s == nullptr) return;
        if (++s->ticks > 100)
        {
            // Lost: close whatever is open so that the test goes on and fails.
            for (auto caption : {"Název listu", "Nastavení tabulky", "Nastavení barev"})
                if (HWND w = FindDialog(caption)) PostMessageA(w, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        if (s->next >= s->steps.size()) return;
        HWND w = FindDialog(s->steps[s->next].first);
        if (w == NULL) return;
        auto step = s->steps[s->next++].second;
        step(w);
    }
    void Run(const std::function<void()>& action)
    {
        Running() = this;
        UINT_PTR timer = SetTimer(NULL, 0, 20, Tick);
        action();
        KillTimer(NULL, timer);
        Running() = nullptr;
    }
};

void Post(HWND dialog, int id) { PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

TEST_F(GridExtra, SettingsDialogRefusesADuplicateSheetNameAndOkSendsConfigChanged)
{
    MakeGrid();
    grid->AddView("Druhý", 0);
    grid->AddViewColumn(1, ColName, 60);
    bool promptStayedOpen = false;
    std::string listAtOk;
    DialogScript script;
    script.steps = {
        {"Nastavení tabulky", [](HWND d) {
             SendDlgItemMessageA(d, IDC_GRIDCFG_VIEWS, LB_SETCURSEL, 0, 0);
             Post(d, IDC_GRIDCFG_RENAME);
         }},
        {"Název listu", [](HWND d) {
             SetDlgItemTextA(d, IDC_GRIDNAME_EDIT, "Druhý");  // the other sheet's name
             Post(d, IDOK);
         }},
        {"Název listu", [&](HWND d) {
             promptStayedOpen = true;
             SetDlgItemTextA(d, IDC_GRIDNAME_EDIT, "Přehled");  // its own name is accepted
             Post(d, IDOK);
         }},
        {"Nastavení tabulky", [&](HWND d) {
             if (FindDialog("Název listu") != NULL) { promptStayedOpen = false; return; }
             Post(d, IDC_GRIDCFG_NEW);
         }},
        {"Název listu", [](HWND d) {
             SetDlgItemTextA(d, IDC_GRIDNAME_EDIT, "Třetí  ");  // trailing blanks are cut
             Post(d, IDOK);
         }},
        {"Nastavení tabulky", [&](HWND d) {
             char text[64];
             for (int i = 0; i < (int)SendDlgItemMessageA(d, IDC_GRIDCFG_VIEWS, LB_GETCOUNT, 0, 0); i++)
             {
                 SendDlgItemMessageA(d, IDC_GRIDCFG_VIEWS, LB_GETTEXT, i, (LPARAM)text);
                 listAtOk += std::string(text) + "|";
             }
             Post(d, IDOK);
         }},
    };
    script.Run([&] { grid->RunHeaderCommand(CGrid::HeaderCmdSettings, -1); });

    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ("Tento název již existuje. Zvolte jiný.", g_boxes[0].text);
    EXPECT_TRUE(promptStayedOpen);
    EXPECT_EQ("Třetí|Přehled|Druhý|", listAtOk);
    ASSERT_EQ(3, grid->GetViewCount());
    EXPECT_STREQ("Třetí", grid->GetViewAt(0)->m_szName) << "a new sheet goes in at the selected place";
    EXPECT_STREQ("Přehled", grid->GetViewAt(1)->m_szName);
    EXPECT_EQ(5, grid->GetViewAt(1)->Count) << "an existing sheet keeps its columns";
    EXPECT_EQ(0, grid->GetViewAt(0)->Count) << "a new sheet of a grid with views starts empty";
    EXPECT_EQ(1, grid->GetCurrentView()) << "the sheet that was current, at its new place";
    EXPECT_EQ(1, parent.Count(GRDN_CONFIGCHANGED));
}

TEST_F(GridExtra, SettingsDialogCancelledChangesNothing)
{
    MakeGrid();
    DialogScript script;
    script.steps = {{"Nastavení tabulky", [](HWND d) {
                         Post(d, IDC_GRIDCFG_DELETE);
                         Post(d, IDCANCEL);
                     }}};
    script.Run([&] { grid->RunHeaderCommand(CGrid::HeaderCmdSettings, -1); });
    EXPECT_EQ(1, grid->GetViewCount());
    EXPECT_EQ(0, parent.Count(GRDN_CONFIGCHANGED));
}

TEST_F(GridExtra, SettingsDialogAppliesLinesAndUnits)
{
    MakeGrid();
    grid->SetHorzLines(GRDL_SOLID, 0x646464);
    grid->SetVertLines(GRDL_SOLID, 0xC8C8C8);  // different colours: no colour is shown
    int shownColour = 0;
    DialogScript script;
    script.steps = {{"Nastavení tabulky", [&](HWND d) {
                         shownColour = (int)SendDlgItemMessageA(d, IDC_GRIDCFG_LINECOLOR, CB_GETCURSEL, 0, 0);
                         SendDlgItemMessageA(d, IDC_GRIDCFG_HSTYLE, CB_SETCURSEL, 0, 0);  // "Žádná"
                         CheckDlgButton(d, IDC_GRIDCFG_SHOWUNITS, BST_CHECKED);
                         testkit::Screenshot("gridextra-settings");
                         Post(d, IDOK);
                     }}};
    grid->SetShowUnits(0);
    script.Run([&] { grid->RunHeaderCommand(CGrid::HeaderCmdSettings, -1); });
    EXPECT_EQ(CB_ERR, shownColour);
    EXPECT_EQ(GRDL_NONE, grid->m_nHorzLineStyle);
    EXPECT_EQ((COLORREF)0x646464, grid->m_crHorzLine) << "without a chosen colour each keeps its own";
    EXPECT_EQ((COLORREF)0xC8C8C8, grid->m_crVertLine);
    EXPECT_EQ(1, grid->GetShowUnits());
}

COLORREF g_chosenColour = RGB(10, 20, 30);
BOOL ChooseScripted(CHOOSECOLORA* cc)
{
    cc->rgbResult = g_chosenColour;
    return TRUE;
}

TEST_F(GridExtra, ColumnColourDialogSetsTheViewsColours)
{
    MakeGrid();
    GRIDCHOOSECOLORPROC previous = SetGridChooseColorHandler(ChooseScripted);
    DialogScript script;
    script.steps = {{"Nastavení barev", [](HWND d) {
                         Post(d, IDC_GRIDCOLOR_HEADER);
                         Post(d, IDOK);
                     }}};
    script.Run([&] { grid->RunHeaderCommand(CGrid::HeaderCmdColumnColor, 1); });
    SetGridChooseColorHandler(previous);
    COLORREF text = 1, header = 1;
    ASSERT_TRUE(grid->GetViewColumnColors(ColLength, &text, &header));
    EXPECT_EQ(g_chosenColour, header);
    EXPECT_NE(g_chosenColour, text);
}

TEST_F(GridExtra, ColumnSelectionWindowOpensAndClosesFromTheMenu)
{
    MakeGrid();
    SetGridDialogParent(parentWindow);
    grid->RunHeaderCommand(CGrid::HeaderCmdSelectColumns, 1);
    EXPECT_EQ(1, parent.Count(GRDN_COLUMNSELECT));
    CGridSelectColumnDialog* window = GetColumnSelectionWindow();
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(IsColumnSelectionOpenFor(grid));
    EXPECT_EQ(6, window->m_List.GetCount()) << "every registered column but the one not offered";
    HMENU menu = grid->BuildHeaderMenu(1, 1);
    EXPECT_TRUE(CommandChecked(menu, CGrid::HeaderCmdSelectColumns));
    DestroyMenu(menu);
    grid->RunHeaderCommand(CGrid::HeaderCmdSelectColumns, 1);
    EXPECT_EQ(nullptr, GetColumnSelectionWindow());
    SetGridDialogParent(NULL);
}

TEST_F(GridExtra, ColumnDraggedFromTheSelectionWindowGoesInWhereItIsDropped)
{
    MakeGrid();
    grid->RecalcLayout();
    SetGridDialogParent(parentWindow);
    ToggleColumnSelection(grid);
    CGridSelectColumnDialog* window = GetColumnSelectionWindow();
    ASSERT_NE(nullptr, window);
    HWND list = window->m_List.m_hWnd;
    ASSERT_EQ(6, window->m_List.GetCount());
    window->m_List.SetCurSel(5);  // "Výkon", the last offered column
    RECT entry;
    window->m_List.GetItemRect(5, &entry);
    POINT press = {(entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2};
    // A point in the grid's header, on the left half of its second column, in list coordinates.
    auto inList = [&](int x, int y) {
        POINT p = {x, y};
        ClientToScreen(grid->m_hWnd, &p);
        ScreenToClient(list, &p);
        return p;
    };
    CGridColumn* second = grid->GetView()->At(1);
    POINT header = inList(second->m_nX + 3, grid->m_rcHeader.top + 2);
    POINT rows = inList(second->m_nX + 3, grid->m_rcData.top + 2);

    // Dropped over the rows: nothing goes in.
    window->OnListButtonDown(press);
    window->OnListMouseMove(rows);
    EXPECT_FALSE(grid->m_bDropMark);
    window->OnListButtonUp(rows);
    EXPECT_EQ(5, grid->GetView()->Count);

    window->OnListButtonDown(press);
    window->OnListMouseMove(header);
    ASSERT_NE(nullptr, window->m_pDragImage);
    EXPECT_TRUE(IsWindowVisible(window->m_pDragImage->m_hWnd)) << "the entry follows the mouse";
    EXPECT_TRUE(grid->m_bDropMark);
    EXPECT_EQ(1, grid->m_nDropPosition);
    window->OnListButtonUp(header);
    EXPECT_EQ((HWND)NULL, window->m_pDragImage->m_hWnd);
    EXPECT_FALSE(grid->m_bDropMark);
    ASSERT_EQ(6, grid->GetView()->Count);
    EXPECT_EQ(ColPower, grid->GetView()->At(1)->m_nID);
    ToggleColumnSelection(grid);
    EXPECT_EQ(nullptr, GetColumnSelectionWindow());
    SetGridDialogParent(NULL);
}

// ---------------------------------------------------------------------------------------
// In-cell list

struct GridComboTest : GridExtra
{
    CGridCombo combo{0};
    int powerColumn = -1;
    void SetUp() override
    {
        GridExtra::SetUp();
        MakeGrid();
        grid->AddViewColumn(0, ColPower, 60);
        grid->AddViewColumn(0, ColNote, 60);
        powerColumn = grid->GetView()->Count - 2;
    }
    void TearDown() override
    {
        if (combo.m_hWnd != NULL) combo.DestroyWindow();
        GridExtra::TearDown();
    }
    void Open(int viewColumn, std::vector<const char*> entries)
    {
        grid->BeginEdit(0, viewColumn);
        ASSERT_TRUE(grid->m_bEditing);
        RECT r = {100, 100, 260, 200};
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, r,
                                 CWnd::FromHandle(GetDesktopWindow()), IDC_GRID_COMBO, grid, &g_GdiSet));
        for (auto e : entries) combo.AddString(e);
        combo.SetCurSel(0);
    }
    void Key(UINT key) { SendMessageA(combo.m_hWnd, WM_KEYDOWN, key, 0); }
};

TEST_F(GridComboTest, EnterSendsTheEntryAsARealWithTheFactorAndCloses)
{
    Open(powerColumn, {"12,5 kW", "20 kW"});
    combo.m_nValueType = 2;
    combo.m_dFactor = 1000;  // kW to W, the column's base unit
    EXPECT_EQ(combo.m_hWnd, GetCapture()) << "the list holds the mouse";
    Key(VK_RETURN);
    EXPECT_EQ((HWND)NULL, combo.m_hWnd);
    ASSERT_EQ(1u, parent.stored.size());
    EXPECT_EQ(ColPower, parent.stored[0].column);
    EXPECT_NEAR(12500.0, parent.stored[0].value, 1e-6);
    EXPECT_EQ(1, parent.Count(GRDN_ENDEDIT));
}

TEST_F(GridComboTest, EscapeClosesWithoutSending)
{
    Open(powerColumn, {"12,5 kW"});
    Key(VK_ESCAPE);
    EXPECT_EQ((HWND)NULL, combo.m_hWnd);
    EXPECT_TRUE(parent.stored.empty());
}

TEST_F(GridComboTest, ArrowsSendEachEntryUnlessOnlyConfirmationSends)
{
    Open(powerColumn, {"1 kW", "2 kW", "3 kW"});
    combo.m_nValueType = 2;
    combo.m_dFactor = 1000;
    Key(VK_DOWN);
    ASSERT_EQ(1u, parent.stored.size());
    EXPECT_NEAR(2000.0, parent.stored[0].value, 1e-6);
    EXPECT_NE((HWND)NULL, combo.m_hWnd) << "the list stays open";
    combo.m_bSendOnConfirmOnly = 1;
    Key(VK_DOWN);
    EXPECT_EQ(1u, parent.stored.size());
    EXPECT_EQ(2, combo.GetCurSel());
}

TEST_F(GridComboTest, TextEntriesByTokenOrFirstWord)
{
    int note = powerColumn + 1;
    Open(note, {"první\tdruhý", "slovo a další"});
    combo.m_nToken = 2;
    StrCpyN(combo.m_szDelimiters, "\t", sizeof(combo.m_szDelimiters));
    combo.SendSel2Grid();
    ASSERT_EQ(1u, parent.stored.size());
    EXPECT_EQ("druhý", parent.stored[0].text);

    combo.m_nToken = -1;
    combo.SetCurSel(1);
    combo.SendSel2Grid();
    ASSERT_EQ(2u, parent.stored.size());
    EXPECT_EQ("slovo", parent.stored[1].text) << "without keeping the whole text only the first word goes";
}

TEST_F(GridComboTest, CreateWithoutGridMakesNoWindow)
{
    RECT r = {0, 0, 100, 100};
    EXPECT_FALSE(combo.Create(WS_CHILD | WS_BORDER, r, CWnd::FromHandle(GetDesktopWindow()), IDC_GRID_COMBO, nullptr,
                              &g_GdiSet));
    EXPECT_FALSE(combo.Create(WS_CHILD | WS_BORDER, r, CWnd::FromHandle(GetDesktopWindow()), IDC_GRID_COMBO, grid,
                              nullptr));
    EXPECT_EQ((HWND)NULL, combo.m_hWnd);
}

TEST_F(GridComboTest, AClickOutsideClosesTheListAndActsOnTheGrid)
{
    Open(powerColumn, {"1 kW", "2 kW"});
    grid->RecalcLayout();
    POINT p = {10, grid->m_rcData.top + 2 * grid->m_nRowHeight + 2};  // row 2 of the grid
    ClientToScreen(grid->m_hWnd, &p);
    ScreenToClient(combo.m_hWnd, &p);
    SendMessageA(combo.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    EXPECT_EQ((HWND)NULL, combo.m_hWnd);
    EXPECT_TRUE(parent.stored.empty()) << "nothing chosen";
    testkit::WaitFor([&] { return grid->GetFocusedItem() == 2; });
    EXPECT_EQ(2, grid->GetFocusedItem()) << "the same click selected the row";
}

TEST_F(GridComboTest, AWheelNotchScrollsAtMostFourLines)
{
    std::vector<const char*> many(30, "x kW");
    Open(powerColumn, many);
    UINT saved = 3;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &saved, 0);
    SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, 10, nullptr, 0);
    SendMessageA(combo.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-WHEEL_DELTA), MAKELPARAM(150, 150));
    int top = combo.GetTopIndex();
    SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, saved, nullptr, 0);
    EXPECT_EQ(4, top);
    SendMessageA(combo.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(150, 150));
    EXPECT_EQ(top - (int)(saved == 0 ? 1 : saved > 4 ? 4 : saved), combo.GetTopIndex());
}

}  // namespace
