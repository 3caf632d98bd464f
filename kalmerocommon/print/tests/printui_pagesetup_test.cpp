// The page setup sheet, run modally and driven from a timer, with a printer of our own behind
// the printer paper data.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "PageSetup.h"
#include "PrinterData.h"
#include "afxseams.h"
#include "printdoc.h"
#include "printres.h"
#include "windriver.h"

namespace {

std::string Folder()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    *strrchr(path, '\\') = 0;
    return path;
}

int WINAPI SheetPrinter(LPCSTR, LPCSTR, WORD capability, LPSTR output, const DEVMODEA*)
{
    static const char* bins[2] = {"Automaticky", "Zásobník 2"};
    static const WORD binCodes[2] = {7, 2};
    static const char* forms[3] = {"A4", "A3", "Letter"};
    static const WORD formCodes[3] = {9, 8, 1};
    static const POINT sizes[3] = {{2100, 2970}, {2970, 4200}, {2159, 2794}};
    switch (capability)
    {
    case DC_BINNAMES:
        if (output)
            for (int i = 0; i < 2; i++) strncpy(output + 24 * i, bins[i], 24);
        return 2;
    case DC_BINS:
        if (output) memcpy(output, binCodes, sizeof(binCodes));
        return 2;
    case DC_PAPERNAMES:
        if (output)
            for (int i = 0; i < 3; i++) strncpy(output + 64 * i, forms[i], 64);
        return 3;
    case DC_PAPERS:
        if (output) memcpy(output, formCodes, sizeof(formCodes));
        return 3;
    case DC_PAPERSIZE:
        if (output) memcpy(output, sizes, sizeof(sizes));
        return 3;
    }
    return -1;
}

int g_answer = IDYES;
int g_boxes = 0;
int Answer(HWND, LPCSTR, LPCSTR, UINT)
{
    g_boxes++;
    return g_answer;
}

std::function<void(CPageSetupDlg&)> g_script;
CPageSetupDlg* g_sheet = nullptr;
void CALLBACK RunScript(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    if (g_sheet && g_sheet->GetSafeHwnd()) g_script(*g_sheet);
}
void CALLBACK Watchdog(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    if (g_sheet && g_sheet->GetSafeHwnd()) g_sheet->EndDialog(IDABORT);
}
INT_PTR RunSheet(CPageSetupDlg& sheet, std::function<void(CPageSetupDlg&)> script)
{
    g_sheet = &sheet;
    g_script = script;
    SetTimer(nullptr, 0, 100, RunScript);
    UINT_PTR watchdog = SetTimer(nullptr, 0, 30000, Watchdog);
    INT_PTR result = sheet.DoModal();
    KillTimer(nullptr, watchdog);
    g_sheet = nullptr;
    return result;
}

void Type(HWND page, int id, const char* text) { SetDlgItemTextA(page, id, text); }
void Click(HWND page, int id)
{
    SendDlgItemMessageA(page, id, BM_CLICK, 0, 0);
}
void Choose(HWND page, int combo, int index)
{
    SendDlgItemMessageA(page, combo, CB_SETCURSEL, index, 0);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), (LPARAM)GetDlgItem(page, combo));
}

class PageSetup : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        AfxMessageBoxHandlerScope boxes(Answer);
        ASSERT_TRUE(PDLoadEngine(Folder().c_str(), nullptr));
    }
    static void TearDownTestSuite() { PDUnloadEngine(); }
    void SetUp() override
    {
        m_previousBox = AfxSetMessageBoxHandler(Answer);
        g_boxes = 0;
        m_previousCaps = CPrinterData::SetDeviceCapabilitiesProc(SheetPrinter);
        m_doc = PSCreateDocument();
        ASSERT_NE(m_doc, nullptr);
        KPVPRINTERRECA printer = {"Tiskárna listů", 9, 1, 7, 0};
        PSSelectOutputDeviceA(m_doc, 4, &printer);
        CPrinterData& data = PrinterData();
        data.m_hDocument = m_doc;
        data.m_szPrinter[0] = 0;
        data.m_Forms.DeleteAll();
        data.m_Bins.DeleteAll();
    }
    void TearDown() override
    {
        PrinterData().m_hDocument = nullptr;
        PSDestroyDocument(m_doc);
        CPrinterData::SetDeviceCapabilitiesProc(m_previousCaps);
        AfxSetMessageBoxHandler(m_previousBox);
    }
    int EngineWord(int item)
    {
        short value = 0;
        int size = 2;
        PSGetContextA(m_doc, item, &value, &size);
        return value;
    }
    KPVDOC m_doc = nullptr;
    AfxMessageBoxHandler m_previousBox = nullptr;
    CPrinterData::DeviceCapabilitiesProc m_previousCaps = nullptr;
};

TEST_F(PageSetup, CancelChangesNeitherTheAppearanceNorThePrinter)
{
    structVzhledStranky page;
    structVzhledStranky original = page;
    CPageSetupDlg sheet(nullptr, &page, m_doc, nullptr, nullptr, TRUE);
    std::string top, bottom, left, right, binding, cleared;
    BOOL side = FALSE, drawn = FALSE, fits = FALSE, mirroredEnabled = TRUE;
    INT_PTR result = RunSheet(sheet, [&](CPageSetupDlg& s) {
        HWND margins = s.m_pageOkraje.GetSafeHwnd();
        top = testkit::GetItemText(margins, IDC_PS_HORNI);
        bottom = testkit::GetItemText(margins, IDC_PS_DOLNI);
        left = testkit::GetItemText(margins, IDC_PS_LEVY);
        right = testkit::GetItemText(margins, IDC_PS_PRAVY);
        binding = testkit::GetItemText(margins, IDC_PS_VAZBA);
        side = IsDlgButtonChecked(margins, IDC_PS_VAZBA_BOKEM) == BST_CHECKED;
        drawn = s.m_pageOkraje.m_wndPreview.Layout().bPages;
        fits = s.m_pageOkraje.m_wndPreview.Layout().bTextFits;
        testkit::Screenshot("printui-pagesetup-margins");
        Type(margins, IDC_PS_HORNI, "12,5");
        Type(margins, IDC_PS_LEVY, "");
        cleared = testkit::GetItemText(margins, IDC_PS_LEVY);
        Click(margins, IDC_PS_VAZBA_NAHORE);
        mirroredEnabled = IsWindowEnabled(GetDlgItem(margins, IDC_PS_ZRCADLOVE));
        s.SelectPage(1);
        HWND paper = s.m_pageFormat.GetSafeHwnd();
        Choose(paper, IDC_PS_PAPIR, 1);
        Click(paper, IDC_PS_NA_SIRKU);
        testkit::Screenshot("printui-pagesetup-paper");
        Click(s.GetSafeHwnd(), IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(top, "15");
    EXPECT_EQ(bottom, "15");
    EXPECT_EQ(left, "15");
    EXPECT_EQ(right, "10");
    EXPECT_EQ(binding, "10");
    EXPECT_TRUE(side);
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(fits);
    EXPECT_EQ(cleared, "0") << "an emptied margin shows 0 at once";
    EXPECT_FALSE(mirroredEnabled) << "binding at the top";
    EXPECT_EQ(sheet.m_copy.nOkrajHorni, 125) << "the sheet's copy took the typed value";
    EXPECT_EQ(sheet.m_copy.nPapir, 8);
    EXPECT_EQ(memcmp(&page, &original, sizeof(page)), 0) << "Cancel leaves the caller's appearance";
    EXPECT_EQ(EngineWord(KPVDCI_PRINTER_PAGE_ORIENTATION), 1) << "and the printer";
    EXPECT_EQ(EngineWord(KPVDCI_PRINTER_PAGE_SIZE), 9);
}

TEST_F(PageSetup, OkGivesTheAppearanceBackAndSelectsThePaper)
{
    structVzhledStranky page;
    page.nPapir = 70;  // a paper this printer does not know: the first entry is chosen
    structVzhledStranky defaults;
    int changed = -1;
    CPageSetupDlg sheet(nullptr, &page, m_doc, &defaults, &changed, TRUE);
    EXPECT_EQ(changed, 0);
    std::string firstPaper, width, height, innerLabel, outerLabel;
    BOOL twoPages = FALSE, defaultButton = FALSE;
    INT_PTR result = RunSheet(sheet, [&](CPageSetupDlg& s) {
        HWND margins = s.m_pageOkraje.GetSafeHwnd();
        defaultButton = IsWindowVisible(GetDlgItem(s.GetSafeHwnd(), IDC_PS_VYCHOZI));
        Type(margins, IDC_PS_HORNI, "12.5");
        Click(margins, IDC_PS_ZRCADLOVE);
        innerLabel = testkit::GetItemText(margins, IDC_PS_LABEL_LEVY);
        outerLabel = testkit::GetItemText(margins, IDC_PS_LABEL_PRAVY);
        twoPages = s.m_pageOkraje.m_wndPreview.Layout().bTwoPages;
        s.SelectPage(1);
        HWND paper = s.m_pageFormat.GetSafeHwnd();
        char text[64];
        GetDlgItemTextA(paper, IDC_PS_PAPIR, text, sizeof(text));
        firstPaper = text;
        Choose(paper, IDC_PS_PAPIR, 1);
        width = testkit::GetItemText(paper, IDC_PS_SIRKA);
        height = testkit::GetItemText(paper, IDC_PS_VYSKA);
        Choose(paper, IDC_PS_ZDROJ, 1);
        Click(paper, IDC_PS_NA_SIRKU);
        s.SendMessage(WM_COMMAND, IDC_PS_VYCHOZI, 0);
        Click(s.GetSafeHwnd(), IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(defaultButton);
    EXPECT_EQ(innerLabel, "Vn&itřní");
    EXPECT_EQ(outerLabel, "Vně&jší");
    EXPECT_TRUE(twoPages);
    EXPECT_EQ(firstPaper, "A4");
    EXPECT_EQ(width, "297");
    EXPECT_EQ(height, "420");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(g_boxes, 1);
    EXPECT_EQ(defaults.nPapir, 8);
    EXPECT_EQ(page.nOkrajHorni, 125);
    EXPECT_TRUE(page.bZrcadlove);
    EXPECT_EQ(page.nPapir, 8);
    EXPECT_EQ(page.nSirkaPapiru, 2970);
    EXPECT_EQ(page.nDelkaPapiru, 4200);
    EXPECT_EQ(page.nOrientace, 2);
    EXPECT_EQ(page.nZdroj, 2);
    EXPECT_EQ(EngineWord(KPVDCI_PRINTER_PAGE_ORIENTATION), 2);
    EXPECT_EQ(EngineWord(KPVDCI_PRINTER_PAGE_SIZE), 8);
    EXPECT_EQ(EngineWord(KPVDCI_PRINTER_DEFAULT_SOURCE), 2);
}

TEST_F(PageSetup, OkWithoutShowingThePaperPageStillSelectsThePaper)
{
    structVzhledStranky page;
    page.nPapir = 8;
    page.nOrientace = 2;
    CPageSetupDlg sheet(nullptr, &page, m_doc, nullptr, nullptr, TRUE);
    BOOL paperMade = TRUE;
    INT_PTR result = RunSheet(sheet, [&](CPageSetupDlg& s) {
        paperMade = s.m_pageFormat.GetSafeHwnd() != nullptr;
        Click(s.GetSafeHwnd(), IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(paperMade) << "the paper page was never shown";
    EXPECT_EQ(EngineWord(KPVDCI_PRINTER_PAGE_SIZE), 8);
    EXPECT_EQ(EngineWord(KPVDCI_PRINTER_PAGE_ORIENTATION), 2);
    EXPECT_EQ(page.nPapir, 8);
}

}  // namespace
