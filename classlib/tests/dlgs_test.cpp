// Tests of property sheets (driven by messages inside the sheet's own modal loop, with a
// watchdog that cancels it) and of the common dialogs answered through their seam.
#include "afxwin.h"
#include "afxdlgs.h"
#include "boxrecorder.h"
#include "dlgs_res.h"
#include "windriver.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

// --- property sheet -----------------------------------------------------------------------------

// A page with one whole number in millimetres (0 to 500), checked by the value exchange;
// m_ownCheckFails makes its OK refuse the way a page with its own check does (it does not
// reach the base OnOK).
class CValuePage : public CPropertyPage
{
public:
    CValuePage(UINT id, UINT caption, int value) : CPropertyPage(id, caption), m_value(value) {}
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_PAGE_VALUE, m_value);
        DDV_MinMaxInt(pDX, m_value, 0, 500);
    }
    BOOL OnSetActive() override
    {
        ++m_activations;
        return CPropertyPage::OnSetActive();
    }
    void OnOK() override
    {
        ++m_oks;
        if (m_ownCheckFails)
            return;
        m_stored = m_value;
        CPropertyPage::OnOK();
    }
    int m_value;
    int m_stored = -1;
    int m_activations = 0;
    int m_oks = 0;
    BOOL m_ownCheckFails = FALSE;
};

struct SheetScript
{
    CPropertySheet* sheet = nullptr;
    std::vector<std::function<void(HWND)>> steps;
    size_t next = 0;
    int ticks = 0;
    bool running = false;
};
SheetScript* g_sheet = nullptr;

void CALLBACK SheetTick(HWND, UINT, UINT_PTR, DWORD)
{
    SheetScript& s = *g_sheet;
    HWND h = s.sheet->m_hWnd;
    if (s.running || h == NULL)
        return;
    if (++s.ticks > 150) {  // the watchdog: whatever happened, the sheet goes
        ADD_FAILURE() << "the sheet script did not finish";
        s.sheet->EndDialog(IDCANCEL);
        return;
    }
    if (!::IsWindowVisible(h) || s.next >= s.steps.size())
        return;
    s.running = true;
    auto step = s.steps[s.next++];
    step(h);
    s.running = false;
}

INT_PTR RunSheet(CPropertySheet& sheet, std::vector<std::function<void(HWND)>> steps)
{
    SheetScript script;
    script.sheet = &sheet;
    script.steps = std::move(steps);
    g_sheet = &script;
    UINT_PTR timer = ::SetTimer(NULL, 0, 60, SheetTick);
    INT_PTR result = sheet.DoModal();
    ::KillTimer(NULL, timer);
    g_sheet = nullptr;
    return result;
}

HWND CurrentPage(HWND sheet) { return (HWND)::SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0); }

void SetValue(HWND sheet, const char* text) { ::SetDlgItemTextA(CurrentPage(sheet), IDC_PAGE_VALUE, text); }

int ActiveIndex(HWND sheet)
{
    return (int)::SendMessageA((HWND)::SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0), TCM_GETCURSEL, 0, 0);
}

TEST(ClassLibPropertySheet, OkStoresEveryPageThatWasShown)
{
    testkit::MessageBoxRecorder boxes;
    CValuePage margins(IDD_PAGE_MARGINS, IDS_PAGE_MARGINS, 15);
    CValuePage paper(IDD_PAGE_PAPER, 0, 210);
    CPropertySheet sheet("Vzhled stránky");
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&margins);
    sheet.AddPage(&paper);
    EXPECT_EQ(sheet.GetPageCount(), 2);
    EXPECT_EQ(sheet.GetPageIndex(&paper), 1);
    INT_PTR result = RunSheet(sheet, {
        [&](HWND h) {
            EXPECT_EQ(testkit::GetText(h), "Vzhled stránky");
            EXPECT_EQ(sheet.GetActivePage(), &margins);
            EXPECT_EQ(testkit::GetItemText(CurrentPage(h), IDC_PAGE_VALUE), "15");
            HWND apply = ::GetDlgItem(h, 0x3021);  // the sheet's Apply button
            EXPECT_TRUE(apply == NULL || !::IsWindowVisible(apply));
            SetValue(h, "20");
            sheet.SetActivePage(1);
        },
        [&](HWND h) {
            EXPECT_EQ(ActiveIndex(h), 1);
            EXPECT_EQ(sheet.GetActivePage(), &paper);
            EXPECT_EQ(margins.m_value, 20);  // taken when the page was left
            SetValue(h, "297");
            testkit::Click(h, IDOK);
        },
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(margins.m_stored, 20);
    EXPECT_EQ(paper.m_stored, 297);
    EXPECT_EQ(margins.m_activations, 1);
    EXPECT_EQ(paper.m_activations, 1);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(sheet.m_hWnd, nullptr);
}

TEST(ClassLibPropertySheet, PageWhoseCheckFailsKeepsTheSheetOpenOnThatPage)
{
    testkit::MessageBoxRecorder boxes;
    CValuePage margins(IDD_PAGE_MARGINS, IDS_PAGE_MARGINS, 15);
    CValuePage paper(IDD_PAGE_PAPER, 0, 210);
    CPropertySheet sheet("Vzhled stránky");
    sheet.AddPage(&margins);
    sheet.AddPage(&paper);
    INT_PTR result = RunSheet(sheet, {
        [&](HWND h) { sheet.SetActivePage(1); },
        [&](HWND h) {
            // The page shown refuses its value: OK keeps the sheet, on that page.
            SetValue(h, "900");
            testkit::Click(h, IDOK);
        },
        [&](HWND h) {
            EXPECT_TRUE(::IsWindowVisible(h));
            EXPECT_EQ(ActiveIndex(h), 1);
            ASSERT_EQ(boxes.Texts().size(), 1u);
            EXPECT_EQ(boxes.Texts()[0], "Zadejte celé číslo od 0 do 500.");
            EXPECT_EQ(paper.m_stored, -1);
            testkit::Screenshot("classlib_property_sheet_refused");
            // A page not shown now refuses in its own OK: the sheet goes back to it.
            SetValue(h, "297");
            margins.m_ownCheckFails = TRUE;
            testkit::Click(h, IDOK);
        },
        [&](HWND h) {
            EXPECT_TRUE(::IsWindowVisible(h));
            EXPECT_EQ(ActiveIndex(h), 0);
            EXPECT_EQ(sheet.GetActivePage(), &margins);
            EXPECT_GE(margins.m_oks, 1);
            // Its check passes now: the sheet closes with both values.
            margins.m_ownCheckFails = FALSE;
            testkit::Click(h, IDOK);
        },
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(margins.m_stored, 15);
    EXPECT_EQ(paper.m_stored, 297);
}

TEST(ClassLibPropertySheet, CancelLeavesTheValuesAlone)
{
    CValuePage margins(IDD_PAGE_MARGINS, IDS_PAGE_MARGINS, 15);
    CPropertySheet sheet("Vzhled stránky");
    sheet.AddPage(&margins);
    INT_PTR result = RunSheet(sheet, {
        [&](HWND h) {
            SetValue(h, "30");
            testkit::Click(h, IDCANCEL);
        },
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(margins.m_stored, -1);
    EXPECT_EQ(margins.m_oks, 0);
}

// --- common dialogs through the seam ------------------------------------------------------------

struct Answer
{
    std::function<INT_PTR(CCommonDialog*)> fn;
    int calls = 0;
};
Answer* g_answer = nullptr;
INT_PTR AnswerDialog(CCommonDialog* dlg)
{
    ++g_answer->calls;
    return g_answer->fn(dlg);
}

struct ScopedAnswer
{
    explicit ScopedAnswer(std::function<INT_PTR(CCommonDialog*)> fn) : scope(AnswerDialog)
    {
        answer.fn = std::move(fn);
        g_answer = &answer;
    }
    ~ScopedAnswer() { g_answer = nullptr; }
    Answer answer;
    AfxCommonDialogHandlerScope scope;
};

UINT_PTR CALLBACK CallerHook(HWND, UINT, WPARAM, LPARAM) { return 0; }

TEST(ClassLibCommonDialogs, FileOpenAnsweredThroughTheSeamReturnsTheScriptedPath)
{
    ScopedAnswer answer([](CCommonDialog* d) -> INT_PTR {
        EXPECT_EQ(d->GetKind(), CCommonDialog::fileOpen);
        CFileDialog* f = static_cast<CFileDialog*>(d);
        // The caller's record as the system would get it: Explorer style, its template
        // and its hook, the filter with zeros.
        EXPECT_NE(f->m_ofn.Flags & OFN_EXPLORER, 0u);
        EXPECT_NE(f->m_ofn.Flags & OFN_FILEMUSTEXIST, 0u);
        EXPECT_EQ(f->m_ofn.lpTemplateName, MAKEINTRESOURCEA(IDD_FILE_PANEL));
        EXPECT_EQ(f->m_ofn.lpfnHook, &CallerHook);
        EXPECT_STREQ(f->m_ofn.lpstrFilter, "Zakázky (*.zak)");
        EXPECT_STREQ(f->m_ofn.lpstrFilter + strlen("Zakázky (*.zak)") + 1, "*.zak");
        EXPECT_STREQ(f->m_ofn.lpstrDefExt, "zak");
        EXPECT_STREQ(f->m_ofn.lpstrFile, "dum.zak");
        EXPECT_EQ(f->m_ofn.lStructSize, 88u);
        lstrcpynA(f->m_ofn.lpstrFile, "C:\\Zakázky\\Rodinný dům.zak", (int)f->m_ofn.nMaxFile);
        return IDOK;
    });
    CFileDialog dlg(TRUE, "zak", "dum.zak", OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                    "Zakázky (*.zak)|*.zak|Všechny soubory (*.*)|*.*||");
    dlg.m_ofn.Flags |= OFN_ENABLETEMPLATE | OFN_ENABLEHOOK;
    dlg.m_ofn.hInstance = ::GetModuleHandleA(NULL);
    dlg.m_ofn.lpTemplateName = MAKEINTRESOURCEA(IDD_FILE_PANEL);
    dlg.m_ofn.lpfnHook = CallerHook;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(answer.answer.calls, 1);
    EXPECT_EQ(dlg.GetPathName(), CString("C:\\Zakázky\\Rodinný dům.zak"));
    EXPECT_EQ(dlg.GetFileName(), CString("Rodinný dům.zak"));
    EXPECT_EQ(dlg.GetFileTitle(), CString("Rodinný dům"));
    EXPECT_EQ(dlg.GetFileExt(), CString("zak"));
    EXPECT_EQ(dlg.GetFolderPath(), CString("C:\\Zakázky"));
}

TEST(ClassLibCommonDialogs, CancelAndSeveralFilesAndTheOtherDialogs)
{
    {
        ScopedAnswer answer([](CCommonDialog* d) -> INT_PTR {
            EXPECT_EQ(d->GetKind(), CCommonDialog::fileSave);
            return IDCANCEL;
        });
        CFileDialog save(FALSE, "zak", "nova.zak");
        EXPECT_EQ(save.DoModal(), IDCANCEL);
        EXPECT_EQ(save.GetPathName(), CString("nova.zak"));
    }
    {
        ScopedAnswer answer([](CCommonDialog* d) -> INT_PTR {
            CFileDialog* f = static_cast<CFileDialog*>(d);
            static const char names[] = "C:\\Data\0a.zak\0b.zak\0";
            memcpy(f->m_ofn.lpstrFile, names, sizeof names);
            return IDOK;
        });
        CFileDialog open(TRUE, NULL, NULL, OFN_ALLOWMULTISELECT);
        ASSERT_EQ(open.DoModal(), IDOK);
        std::vector<std::string> paths;
        for (POSITION pos = open.GetStartPosition(); pos != NULL;)
            paths.push_back((LPCSTR)open.GetNextPathName(pos));
        EXPECT_EQ(paths, (std::vector<std::string>{"C:\\Data\\a.zak", "C:\\Data\\b.zak"}));
    }
    {
        ScopedAnswer answer([](CCommonDialog* d) -> INT_PTR {
            EXPECT_EQ(d->GetKind(), CCommonDialog::folder);
            CFolderDialog* f = static_cast<CFolderDialog*>(d);
            EXPECT_EQ(f->m_strPath, CString("C:\\Zakázky"));
            EXPECT_EQ(f->m_strTitle, CString("Vyberte složku pro dokumenty"));
            f->m_strPath = "D:\\Dokumenty";
            return IDOK;
        });
        CFolderDialog folder("Vyberte složku pro dokumenty", "C:\\Zakázky");
        ASSERT_EQ(folder.DoModal(), IDOK);
        EXPECT_EQ(folder.GetPathName(), CString("D:\\Dokumenty"));
    }
    {
        ScopedAnswer answer([](CCommonDialog* d) -> INT_PTR {
            EXPECT_EQ(d->GetKind(), CCommonDialog::color);
            CColorDialog* c = static_cast<CColorDialog*>(d);
            EXPECT_EQ(c->m_cc.rgbResult, RGB(10, 20, 30));
            EXPECT_NE(c->m_cc.Flags & CC_RGBINIT, 0u);
            c->m_cc.rgbResult = RGB(200, 0, 0);
            return IDOK;
        });
        CColorDialog color(RGB(10, 20, 30));
        ASSERT_EQ(color.DoModal(), IDOK);
        EXPECT_EQ(color.GetColor(), RGB(200, 0, 0));
    }
    {
        ScopedAnswer answer([](CCommonDialog* d) -> INT_PTR {
            EXPECT_EQ(d->GetKind(), CCommonDialog::font);
            CFontDialog* f = static_cast<CFontDialog*>(d);
            EXPECT_STREQ(f->m_lf.lfFaceName, "Tahoma");
            lstrcpynA(f->m_lf.lfFaceName, "Arial", LF_FACESIZE);
            f->m_lf.lfWeight = FW_BOLD;
            f->m_cf.iPointSize = 120;
            return IDOK;
        });
        LOGFONTA initial = {};
        lstrcpynA(initial.lfFaceName, "Tahoma", LF_FACESIZE);
        CFontDialog font(&initial);
        ASSERT_EQ(font.DoModal(), IDOK);
        EXPECT_EQ(font.GetFaceName(), CString("Arial"));
        EXPECT_TRUE(font.IsBold());
        EXPECT_FALSE(font.IsItalic());
        EXPECT_EQ(font.GetSize(), 120);
    }
}

// The system's dialog itself (no answer installed): the library's hook binds the dialog
// object to the child window made from the caller's template; a timer cancels it.
class CPanelFileDialog : public CFileDialog
{
public:
    CPanelFileDialog() : CFileDialog(TRUE, "zak", NULL, OFN_HIDEREADONLY, "Zakázky (*.zak)|*.zak||") {}
    BOOL OnInitDialog() override
    {
        ++m_inits;
        m_panelText = testkit::GetItemText(m_hWnd, IDC_PANEL_TEXT);
        return CFileDialog::OnInitDialog();
    }
    int m_inits = 0;
    std::string m_panelText;
};

CPanelFileDialog* g_panelDialog = nullptr;
BOOL CALLBACK CancelEach(HWND h, LPARAM)
{
    ::PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
}
int g_cancelTicks = 0;
void CALLBACK CancelFileDialog(HWND, UINT, UINT_PTR, DWORD)
{
    ++g_cancelTicks;
    HWND child = g_panelDialog->m_hWnd;
    HWND dialog = child ? ::GetParent(child) : NULL;
    if (dialog != NULL && ::IsWindowVisible(dialog))
        ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    else if (g_cancelTicks > 200)  // never shown as expected: close whatever dialog this thread has
        ::EnumThreadWindows(::GetCurrentThreadId(), CancelEach, 0);
}

TEST(ClassLibCommonDialogs, SystemFileDialogBindsTheObjectToTheChildTemplate)
{
    CPanelFileDialog dlg;
    dlg.m_ofn.Flags |= OFN_ENABLETEMPLATE;
    dlg.m_ofn.hInstance = ::GetModuleHandleA(NULL);
    dlg.m_ofn.lpTemplateName = MAKEINTRESOURCEA(IDD_FILE_PANEL);
    g_panelDialog = &dlg;
    g_cancelTicks = 0;
    UINT_PTR timer = ::SetTimer(NULL, 0, 100, CancelFileDialog);
    INT_PTR result = dlg.DoModal();
    ::KillTimer(NULL, timer);
    g_panelDialog = nullptr;
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dlg.m_inits, 1);
    EXPECT_EQ(dlg.m_panelText, "Údaje o zakázce:");
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(dlg.m_ofn.lpfnHook, nullptr);  // the library's hook is not left in the caller's record
}

}  // namespace
