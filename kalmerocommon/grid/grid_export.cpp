// The grid's export of its current view to an Excel 97 workbook through the spreadsheet kit:
// the view as the first sheet (captions, units, the values as the parent answers them) and a
// sheet "Legenda" with every column's caption, unit and description.
#include "grid.h"

#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "YExcel.h"
#include "commdef.h"
#include "gridcommdlg.h"
#include "str.h"
#include "trace.h"

namespace {

// Every text of the export is cut to this many characters.
const int MaxExportText = 999;

// 8-bit text of the system code page as UTF-16 (at most MaxExportText characters).
struct Wide
{
    wchar_t text[MaxExportText + 1];
    explicit Wide(const char* s)
    {
        text[0] = 0;
        if (s == NULL) return;
        char cut[MaxExportText + 1];
        StrCpyN(cut, s, sizeof(cut));
        if (::MultiByteToWideChar(CP_ACP, 0, cut, -1, text, MaxExportText + 1) <= 0) text[0] = 0;
    }
};

// The plain text of a caption or unit name, FlexWrite codes turned into letters.
void PlainText(const char* text, bool flexWrite, char* out, int size)
{
    out[0] = 0;
    if (text == NULL) return;
    if (flexWrite)
        TranslateFlexToLatin(text, out, size);
    else
        StrCpyN(out, text, size);
}

void SetText(YXSheet* sheet, int row, int col, const char* text)
{
    YXCell* cell = YXGetCell(sheet, row, col);  // null beyond the sheet's limits
    if (cell != NULL) YXSetCellText(cell, Wide(text).text);
}

bool UnitIsFlexWrite(const CGridPhysicalUnit* unit)
{
    return (unit->m_nFlags & GRDUF_FLEXWRITE) != 0;
}

}  // namespace

int CGrid::SaveAsXlsDialog(char* path, int size)
{
    if (path == NULL || size <= 0) return 0;
    // The filter in the dialog's form: pairs of texts ending in NULs.
    static const char filter[] = "XLS soubory (*.xls)\0*.xls\0";
    StrCpyN(path, "*.xls", size);
    OPENFILENAMEA ofn;
    memset(&ofn, 0, sizeof(ofn));
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = m_hWnd;
    ofn.lpstrFilter = filter;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = path;
    ofn.nMaxFile = size;
    ofn.lpstrInitialDir = NULL;
    ofn.lpstrTitle = "Uložit do XLS souboru";
    ofn.lpstrDefExt = "xls";
    ofn.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_EXPLORER;
    if (!GridGetSaveFileName(&ofn))
    {
        path[0] = 0;
        return 0;
    }
    return 1;
}

int CGrid::ExportToXls()
{
    char path[MAX_PATH];
    if (!SaveAsXlsDialog(path, sizeof(path))) return 0;

    YXWorkbook* book = YXCreateWorkbook();
    if (book == NULL || !YXNewWorkbook(book, 1))
    {
        YXFreeWorkbook(book);
        AfxMessageBox("Nedostatek pameti", MB_OK);
        return 0;
    }
    YXSheet* sheet = YXGetSheet(book, 0);
    CGridView* view = GetView();
    bool unitLine = m_bUnitLineShown != 0;
    char text[1024];
    char plain[1024];

    if (sheet != NULL && view != NULL)
    {
        char name[64];
        if (view->m_szName[0] != 0)
            PlainText(view->m_szName, false, name, sizeof(name));
        else
            snprintf(name, sizeof(name), "List%d", 1);
        YXRenameSheet(sheet, Wide(name).text);

        int firstRow = unitLine ? 2 : 1;
        for (int c = 0; c < view->Count; c++)
        {
            CGridColumn* column = view->At(c);
            PlainText(column->m_pszCaption, (column->m_nCaptionKind & GRDCK_FLEXWRITE) != 0, plain, MaxExportText + 1);
            SetText(sheet, 0, c, plain);
            int longest = (int)strlen(plain);

            CGridPhysicalUnit* unit = column->GetCurrentUnit();
            if (unitLine && unit != NULL)
            {
                PlainText(unit->m_szName, UnitIsFlexWrite(unit), plain, MaxExportText + 1);
                SetText(sheet, 1, c, plain);
                if ((int)strlen(plain) > longest) longest = (int)strlen(plain);
            }

            double factor = unit != NULL ? unit->m_dFactor : 1.0;
            for (int i = 0; i < m_Items.Count; i++)
            {
                GRDITEMINFO* info = RequestCell(0, column, m_Items.At(i).pData, text, sizeof(text));
                text[sizeof(text) - 1] = 0;
                FormatGridValue(info);
                if (info->bNoValue) continue;
                // What the grid shows as an empty cell stays empty in the sheet as well: the
                // request's "not answered" integer and a real without a value.
                if (column->m_nValueType == GRDVT_INTEGER && info->nValue == INT_MIN) continue;
                if (column->m_nValueType == GRDVT_REAL && (isnan(info->dValue) || IsNoValue(info->dValue))) continue;

                YXCell* cell = YXGetCell(sheet, firstRow + i, c);
                if (cell != NULL)
                {
                    switch (column->m_nValueType)
                    {
                    case GRDVT_INTEGER:
                        YXSetCellInteger(cell, info->nValue);
                        break;
                    case GRDVT_REAL:
                        // The value in the unit the grid shows, not rounded to the column's format.
                        YXSetCellNumber(cell, info->dValue * factor);
                        break;
                    default:
                        PlainText(text, (column->m_nFlags & GRDCF_FLEXWRITE) != 0, plain, MaxExportText + 1);
                        YXSetCellText(cell, Wide(plain).text);
                        break;
                    }
                }
                if ((int)strlen(text) > longest) longest = (int)strlen(text);
            }
            YXSetColumnWidth(sheet, c, ((5 * longest) / 4 + longest) * 200);
        }
    }

    if (view != NULL)
    {
        YXSheet* legend = YXAddSheet(book, L"Legenda", -1);
        if (legend == NULL)
            TRACE_ERROR("callWorkbookSheet() failed");
        else
        {
            for (int c = 0; c < view->Count; c++)
            {
                CGridColumn* column = view->At(c);
                PlainText(column->m_pszCaption, (column->m_nCaptionKind & GRDCK_FLEXWRITE) != 0, plain, MaxExportText + 1);
                SetText(legend, c, 0, plain);
                CGridPhysicalUnit* unit = column->GetCurrentUnit();
                if (unitLine && unit != NULL)
                {
                    PlainText(unit->m_szName, UnitIsFlexWrite(unit), plain, MaxExportText + 1);
                    SetText(legend, c, 1, plain);
                }
                SetText(legend, c, unitLine ? 2 : 1, column->m_pszDescription != NULL ? column->m_pszDescription : "");
            }
        }
    }

    if (!YXSaveWorkbook(book, path))
        AfxShowMessageBox(m_hWnd,
                          "Nepodařilo se provést export. Zkontrolujte prosím, že soubor není otevřený v programu Excel.",
                          "Chyba při exportu do XLS", MB_OK | MB_ICONWARNING);
    YXFreeWorkbook(book);
    return 0;
}
