// Property pages with the transfer protocol, and the suite's file dialog through the
// common-dialog seam. The sheet runs modally, driven by a timer script with a watchdog.
#include "afxwin.h"
#include "afxdlgs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KalmeroFileDialog.h"
#include "boxrecorder.h"
#include "ppropertypage.h"
#include "tabs_res.h"
#include "windriver.h"

namespace {

class CValuePPage : public CPPropertyPage
{
public:
    CValuePPage(UINT id, int value) : CPPropertyPage(id), m_value(value) {}
    void Transfer(CTransfer* t) override
    {
        if (t->direction == 1) m_stores++;
        t->TextInt(IDC_PAGE_VALUE, &m_value, FALSE);
    }
    void Validate(CTransfer* t) override
    {
        m_checks++;
        t->RangeInt(IDC_PAGE_VALUE, 0, 100);
    }
    int m_value;
    int m_stores = 0;
    int m_checks = 0;
};

struct Script
{
    CPropertySheet* sheet = nullptr;
    std::vector<std::function<void(HWND)>> steps;
    size_t next = 0;
    int ticks = 0;
    bool running = false;
};
Script* script = nullptr;

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
{
    Script& s = *script;
    HWND h = s.sheet->m_hWnd;
    if (s.running || h == NULL) return;
    if (++s.ticks > 150) {
        ADD_FAILURE() << "the sheet script did not finish";
        s.sheet->EndDialog(IDCANCEL);
        return;
    }
    if (!::IsWindowVisible(h) || s.next >= s.steps.size()) return;
    s.running = true;
    auto step = s.steps[s.next++];
    step(h);
    s.running = false;
}

INT_PTR RunSheet(CPropertySheet& sheet, std::vector<std::function<void(HWND)>> steps)
{
    Script s;
    s.sheet = &sheet;
    s.steps = std::move(steps);
    script = &s;
    UINT_PTR timer = ::SetTimer(NULL, 0, 60, Tick);
    INT_PTR result = sheet.DoModal();
    ::KillTimer(NULL, timer);
    script = nullptr;
    return result;
}

HWND CurrentPage(HWND sheet) { return (HWND)::SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0); }
int ActiveIndex(HWND sheet)
{
    return (int)::SendMessageA((HWND)::SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0), TCM_GETCURSEL, 0, 0);
}

// A refused page keeps the sheet open on itself; nothing of it is stored until it passes.
TEST(PropertyPages, FailedCheckKeepsTheSheetOpenOnTheFailingPage)
{
    testkit::MessageBoxRecorder boxes;
    CValuePPage rooms(IDD_PP_ROOMS, 20), pipes(IDD_PP_PIPES, 35);
    CPropertySheet sheet("Možnosti programu");
    sheet.AddPage(&rooms);
    sheet.AddPage(&pipes);
    INT_PTR result = RunSheet(sheet, {
        [&](HWND h) {
            EXPECT_EQ(testkit::GetItemText(CurrentPage(h), IDC_PAGE_VALUE), "20");  // shown at start
            ::SetDlgItemTextA(CurrentPage(h), IDC_PAGE_VALUE, "30");
            sheet.SetActivePage(1);
        },
        [&](HWND h) {
            ::SetDlgItemTextA(CurrentPage(h), IDC_PAGE_VALUE, "900");
            testkit::Click(h, IDOK);
        },
        [&](HWND h) {
            EXPECT_TRUE(::IsWindowVisible(h));
            EXPECT_EQ(ActiveIndex(h), 1);
            ASSERT_EQ(boxes.Texts().size(), 1u);
            EXPECT_EQ(boxes.Texts()[0], "Hodnota musí být v rozsahu 0 až 100");
            EXPECT_EQ(pipes.m_stores, 0);
            EXPECT_EQ(pipes.m_value, 35);
            ::SetDlgItemTextA(CurrentPage(h), IDC_PAGE_VALUE, "40");
            testkit::Click(h, IDOK);
        },
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(rooms.m_value, 30);
    EXPECT_EQ(pipes.m_value, 40);
    EXPECT_GE(rooms.m_stores, 1);
    EXPECT_GE(pipes.m_stores, 1);
}

// ---- the file dialog through the seam --------------------------------------------------------

class CTestFileInfo : public CFileInfo
{
public:
    void GetFileInfo(const char* path) override
    {
        m_Archive = "A-9";
        m_Note = path;
    }
};

std::string answerPath;

LRESULT CALLBACK StandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == CDM_GETFILEPATH) {
        lstrcpynA((char*)lParam, answerPath.c_str(), (int)wParam);
        return (LRESULT)answerPath.size() + 1;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

std::string panelArchive;

// Opens the dialog's record as the system would: the child template with the hook inside a
// stand-in of the dialog, a selection, then the chosen name.
INT_PTR OpenThroughSeam(CCommonDialog* dialog)
{
    CFileDialog* file = static_cast<CFileDialog*>(dialog);
    OPENFILENAMEA& ofn = file->m_ofn;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = StandInProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "TabsSeamFileDialog";
    RegisterClassA(&wc);
    HWND frame = CreateWindowExA(0, wc.lpszClassName, "Otevřít", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 420,
                                 NULL, NULL, wc.hInstance, NULL);
    HWND panel = CreateDialogParamA(ofn.hInstance, ofn.lpTemplateName, frame, (DLGPROC)ofn.lpfnHook, (LPARAM)&ofn);
    if (panel) {
        NMHDR hdr = {frame, 0, (UINT)CDN_SELCHANGE};
        SendMessageA(panel, WM_NOTIFY, 0, (LPARAM)&hdr);
        panelArchive = testkit::GetItemText(panel, IDC_FILEINFO_ARCHIVE);
    }
    DestroyWindow(frame);
    lstrcpynA(ofn.lpstrFile, answerPath.c_str(), ofn.nMaxFile);
    return panel ? IDOK : IDCANCEL;
}

TEST(KalmeroFileDialog, OpensWithItsPanelAndHookThroughTheSeam)
{
    answerPath = testkit::OutputDir() + "\\tabs_seam.zak";
    FILE* f = fopen(answerPath.c_str(), "w");
    ASSERT_NE(f, (FILE*)NULL);
    fputs("x", f);
    fclose(f);
    static CTestFileInfo* expectedInfo;
    CTestFileInfo info;
    expectedInfo = &info;
    panelArchive.clear();
    AfxCommonDialogHandlerScope scope([](CCommonDialog* d) -> INT_PTR {
        CFileDialog* file = static_cast<CFileDialog*>(d);
        EXPECT_EQ(d->GetKind(), CCommonDialog::fileOpen);
        const DWORD wanted = OFN_EXPLORER | OFN_ENABLETEMPLATE | OFN_ENABLEHOOK | OFN_OVERWRITEPROMPT |
                             OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
        EXPECT_EQ(file->m_ofn.Flags & wanted, wanted);
        EXPECT_EQ(file->m_ofn.lpTemplateName, MAKEINTRESOURCEA(IDD_FILEINFO_PANEL));
        EXPECT_EQ(file->m_ofn.lpfnHook, &FileDialogHook);
        EXPECT_EQ(file->m_ofn.lCustData, (LPARAM)expectedInfo);
        EXPECT_STREQ(file->m_ofn.lpstrInitialDir, "C:\\Zakazky");
        return OpenThroughSeam(d);
    });
    CKalmeroFileDialog dialog(TRUE, &info, "zak", NULL, "C:\\Zakazky",
                              OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                              "Zakázky (*.zak)|*.zak||", NULL);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(panelArchive, "A-9");
    EXPECT_EQ(std::string(dialog.GetPathName()), answerPath);
    DeleteFileA(answerPath.c_str());
}

}  // namespace
