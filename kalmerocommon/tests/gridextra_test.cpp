// The grid's export, header menu, layout dialogs and in-cell list. The exported workbooks
// are opened afterwards by gridextra_readers (xlrd and LibreOffice Calc).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "afxapp.h"
#include "afxseams.h"
#include "commdef.h"
#include "gdi.h"
#include "grid.h"
#include "gridcommdlg.h"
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
        grid->m_bUnitLineShown = on;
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

}  // namespace
