// The file dialog's side panel: its hook reads the selected job file through the program's
// CFileInfo and shows the texts. Here the panel sits in a stand-in of the dialog that answers
// the selected path as the system's dialog does (CDM_GETFILEPATH).
#include <windows.h>
#include <gtest/gtest.h>

#include <stdio.h>

#include <string>

#include "KalmeroFileDialog.h"
#include "windriver.h"

namespace {

// Job files of the test: one text per line, in the order of the panel.
class CLineFileInfo : public CFileInfo
{
public:
    void GetFileInfo(const char* path) override
    {
        m_reads++;
        FILE* f = fopen(path, "r");
        if (!f) return;
        CString* texts[] = {&m_Archive, &m_Building, &m_Place, &m_Designer, &m_Investor, &m_Date, &m_Version, &m_Note};
        char line[256];
        for (CString* t : texts) {
            if (!fgets(line, sizeof(line), f)) break;
            line[strcspn(line, "\r\n")] = 0;
            *t = line;
        }
        fclose(f);
    }
    int m_reads = 0;
};

std::string selectedPath;

LRESULT CALLBACK StandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == CDM_GETFILEPATH) {
        if (selectedPath.empty()) return 0;
        lstrcpynA((char*)lParam, selectedPath.c_str(), (int)wParam);
        return (LRESULT)selectedPath.size() + 1;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class FilePanel : public testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = StandInProc;
        wc.hInstance = GetModuleHandleA(NULL);
        wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
        wc.lpszClassName = "TabsFileDialogStandIn";
        RegisterClassA(&wc);
        m_frame = CreateWindowExA(0, wc.lpszClassName, "Otevřít", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 420, 460,
                                  NULL, NULL, wc.hInstance, NULL);
        ASSERT_NE(m_frame, (HWND)NULL);
        m_ofn.lStructSize = sizeof(m_ofn);
        m_ofn.lCustData = (LPARAM)&m_info;
        m_panel = CreateDialogParamA(wc.hInstance, MAKEINTRESOURCEA(IDD_FILEINFO_PANEL), m_frame,
                                     (DLGPROC)FileDialogHook, (LPARAM)&m_ofn);
        ASSERT_NE(m_panel, (HWND)NULL);
        m_job = testkit::OutputDir() + "\\tabs_job.zak";
        FILE* f = fopen(m_job.c_str(), "w");
        ASSERT_NE(f, (FILE*)NULL);
        fputs("A-17\nRodinný dům Vrbová\nŽďár nad Sázavou\nIng. Říha\nObec Vrbová\n12.3.2026\n9.2.31\n"
              "Vymyšlený příklad pro zkoušku panelu.\n",
              f);
        fclose(f);
    }
    void TearDown() override
    {
        DestroyWindow(m_frame);
        DeleteFileA(m_job.c_str());
        selectedPath.clear();
    }
    LRESULT Select(const std::string& path)
    {
        selectedPath = path;
        NMHDR hdr = {m_frame, 0, (UINT)CDN_SELCHANGE};
        return SendMessageA(m_panel, WM_NOTIFY, 0, (LPARAM)&hdr);
    }
    std::string Field(int id) { return testkit::GetItemText(m_panel, id); }

    HWND m_frame = NULL, m_panel = NULL;
    OPENFILENAMEA m_ofn = {};
    CLineFileInfo m_info;
    std::string m_job;
};

TEST_F(FilePanel, ShowsTheSelectedJobAndEmptiesForOtherSelections)
{
    // The panel of the template: its caption and labels as the user sees them.
    EXPECT_NE(testkit::FindChild(m_panel, "Button", "Údaje o zakázce:"), (HWND)NULL);
    EXPECT_NE(testkit::FindChild(m_panel, "Static", "Projektant:"), (HWND)NULL);

    EXPECT_EQ(Select(m_job), 0);
    EXPECT_EQ(m_info.m_reads, 1);
    EXPECT_EQ(Field(IDC_FILEINFO_ARCHIVE), "A-17");
    EXPECT_EQ(Field(IDC_FILEINFO_BUILDING), "Rodinný dům Vrbová");
    EXPECT_EQ(Field(IDC_FILEINFO_PLACE), "Žďár nad Sázavou");
    EXPECT_EQ(Field(IDC_FILEINFO_DESIGNER), "Ing. Říha");
    EXPECT_EQ(Field(IDC_FILEINFO_INVESTOR), "Obec Vrbová");
    EXPECT_EQ(Field(IDC_FILEINFO_DATE), "12.3.2026");
    EXPECT_EQ(Field(IDC_FILEINFO_VERSION), "9.2.31");
    EXPECT_EQ(Field(IDC_FILEINFO_NOTE), "Vymyšlený příklad pro zkoušku panelu.");
    testkit::Screenshot("tabs_filepanel");

    // A folder, a file that no longer exists and no selection leave the fields empty
    // without asking the program.
    const std::string others[] = {testkit::OutputDir(), m_job + ".neni", ""};
    for (const std::string& other : others) {
        SCOPED_TRACE(other);
        Select(m_job);
        EXPECT_EQ(Select(other), 0);
        EXPECT_EQ(Field(IDC_FILEINFO_ARCHIVE), "");
        EXPECT_EQ(Field(IDC_FILEINFO_NOTE), "");
        EXPECT_EQ(Field(IDC_FILEINFO_VERSION), "");
    }
    EXPECT_EQ(m_info.m_reads, 4);

    // The hook answers other notifications as not its own.
    NMHDR hdr = {m_frame, 0, (UINT)CDN_FOLDERCHANGE};
    EXPECT_NE(FileDialogHook(m_panel, WM_NOTIFY, 0, (LPARAM)&hdr), 0u);
    EXPECT_EQ(FileDialogHook(m_panel, WM_SIZE, 0, 0), 0u);
}

TEST_F(FilePanel, WithoutInformationTheFieldsStayAsTheyAre)
{
    DestroyWindow(m_panel);
    m_ofn.lCustData = 0;
    m_panel = CreateDialogParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_FILEINFO_PANEL), m_frame,
                                 (DLGPROC)FileDialogHook, (LPARAM)&m_ofn);
    ASSERT_NE(m_panel, (HWND)NULL);
    SetDlgItemTextA(m_panel, IDC_FILEINFO_ARCHIVE, "x");
    EXPECT_EQ(Select(m_job), 0);
    EXPECT_EQ(m_info.m_reads, 0);
    EXPECT_EQ(Field(IDC_FILEINFO_ARCHIVE), "x");
}

}  // namespace
