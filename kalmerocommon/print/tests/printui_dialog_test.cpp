// The job-data dialog, run modally and driven from a timer of the test's thread: every box
// goes to a recorder, so nothing waits for a click.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Dlg_UdajeProTisk.h"
#include "afxseams.h"
#include "printres.h"
#include "regtransfer.h"
#include "windriver.h"

namespace {

const char* const kRoot = "KALMERO_TEST_PRINTUI_DLG";

struct Box
{
    std::string text, caption;
    UINT style;
};
std::vector<Box> g_boxes;
int g_answer = IDOK;
int RecordBox(HWND, LPCSTR text, LPCSTR caption, UINT style)
{
    g_boxes.push_back({text ? text : "", caption ? caption : "", style});
    return g_answer;
}

std::string g_chosenFile;
BOOL ChooseFile(HWND, BOOL, const char*, const char*, CString& path)
{
    if (g_chosenFile.empty()) return FALSE;
    path = g_chosenFile.c_str();
    return TRUE;
}

std::function<void(CDlg_UdajeProTisk&)> g_script;
CDlg_UdajeProTisk* g_dialog = nullptr;
void CALLBACK RunScript(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    if (!g_dialog || !g_dialog->GetSafeHwnd()) return;
    g_script(*g_dialog);
}

// A script that did not close the dialog must not leave it waiting.
void CALLBACK Watchdog(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    if (g_dialog && g_dialog->GetSafeHwnd()) g_dialog->EndDialog(IDABORT);
}

INT_PTR RunDialog(CDlg_UdajeProTisk& dialog, std::function<void(CDlg_UdajeProTisk&)> script)
{
    g_dialog = &dialog;
    g_script = script;
    SetTimer(nullptr, 0, 100, RunScript);
    UINT_PTR watchdog = SetTimer(nullptr, 0, 30000, Watchdog);
    INT_PTR result = dialog.DoModal();
    KillTimer(nullptr, watchdog);
    g_dialog = nullptr;
    return result;
}

std::string Text(HWND window, int id) { return testkit::GetItemText(window, id); }
void Type(HWND window, int id, const char* text) { SetDlgItemTextA(window, id, text); }
void Choose(HWND page, int combo, int index)
{
    SendDlgItemMessageA(page, combo, CB_SETCURSEL, index, 0);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), (LPARAM)GetDlgItem(page, combo));
}
void Press(HWND window, int id) { SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(window, id)); }

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class JobDataDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\KALMERO_TEST_PRINTUI_DLG");
        g_boxes.clear();
        g_answer = IDOK;
        g_chosenFile.clear();
        m_previousBox = AfxSetMessageBoxHandler(RecordBox);
        m_previousFile = SetZakFileDialog(ChooseFile);
    }
    void TearDown() override
    {
        SetZakFileDialog(m_previousFile);
        AfxSetMessageBoxHandler(m_previousBox);
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\KALMERO_TEST_PRINTUI_DLG");
    }
    void Prepare(CDlg_UdajeProTisk& dialog)
    {
        dialog.m_pageZakazky.m_strRoot = kRoot;
        dialog.m_pageZpracovatel.m_strRoot = kRoot;
        dialog.m_pageZakazky.m_strZakazka = "Bytový dům Kolín";
        dialog.m_pageZakazky.m_strStavba = "Bytový dům";
    }
    CString Registry(const char* name)
    {
        CString value;
        RegTransferCString(1, kRoot, "UdajeProTisk", nullptr, name, &value);
        return value;
    }
    AfxMessageBoxHandler m_previousBox = nullptr;
    ZakFileDialogProc m_previousFile = nullptr;
};

TEST_F(JobDataDialog, FirstStartShowsTheHintAndAChosenEmptyFooterTextKeepsTheDialogOpen)
{
    CDlg_UdajeProTisk dialog(nullptr);
    Prepare(dialog);
    bool hint = false, stayedOpen = false;
    std::string date, job, shown;
    INT_PTR result = RunDialog(dialog, [&](CDlg_UdajeProTisk& d) {
        hint = IsWindowVisible(GetDlgItem(d.GetSafeHwnd(), IDC_UPT_HINT)) != 0;
        HWND jobPage = d.m_pageZakazky.GetSafeHwnd();
        date = Text(jobPage, IDC_UZ_DATUM);
        job = Text(jobPage, IDC_UZ_ZAKAZKA);
        Type(jobPage, IDC_UZ_DATUM, "5. 3. 2021");
        ::SendMessageA(d.GetSafeHwnd(), WM_UPT_NEXTPAGE, 1, 0);  // Ctrl+Tab
        HWND author = d.m_pageZpracovatel.GetSafeHwnd();
        shown = std::to_string(d.CurrentPage()) + (IsWindowVisible(author) ? " visible" : " hidden");
        testkit::Screenshot("printui-jobdata-author");
        // Left position "Projektant" with no designer: OK is refused with the message.
        Press(d.GetSafeHwnd(), IDOK);
        stayedOpen = IsWindowVisible(d.GetSafeHwnd()) != 0 && GetFocus() == GetDlgItem(author, IDC_ZP_PROJEKTANT);
        Type(author, IDC_ZP_PROJEKTANT, "Ing. Novák");
        Type(author, IDC_ZP_TELEFON, "123 456 789");
        Type(author, IDC_ZP_EMAIL, "novak@example.cz");
        Press(d.GetSafeHwnd(), IDOK);
    });
    EXPECT_TRUE(hint) << "no author data saved yet";
    EXPECT_FALSE(date.empty()) << "a job without a date shows today's";
    EXPECT_EQ(job, "Bytový dům Kolín");
    EXPECT_EQ(shown, "1 visible");
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "Údaj \"Projektant\" je třeba zadat.");
    EXPECT_EQ(g_boxes[0].caption, "Chyba");
    EXPECT_EQ(g_boxes[0].style, UINT(MB_OK | MB_ICONERROR));
    EXPECT_EQ(result, IDOK);
    EXPECT_STREQ(dialog.m_pageZakazky.m_strDatum, "5.3.2021") << "blanks removed from the date";
    EXPECT_STREQ(Registry("Projektant"), "Ing. Novák");
    EXPECT_STREQ(Registry("Telefon"), "123 456 789");

    // The next run: no hint, and a job without a designer proposes the author data's.
    CDlg_UdajeProTisk again(nullptr);
    Prepare(again);
    std::string designer;
    RunDialog(again, [&](CDlg_UdajeProTisk& d) {
        hint = IsWindowVisible(GetDlgItem(d.GetSafeHwnd(), IDC_UPT_HINT)) != 0;
        designer = Text(d.m_pageZakazky.GetSafeHwnd(), IDC_UZ_PROJEKTANT);
        testkit::Screenshot("printui-jobdata-job");
        Press(d.GetSafeHwnd(), IDCANCEL);
    });
    EXPECT_FALSE(hint);
    EXPECT_EQ(designer, "Ing. Novák");
}

TEST_F(JobDataDialog, CancelPutsBackAuthorDataTakenOverAtATabSwitch)
{
    structAutorData before;
    before.projektant = "Ing. Novák";
    before.index2 = 0;
    before.index3 = 0;
    WriteAutorData(kRoot, before);
    CDlg_UdajeProTisk dialog(nullptr);
    Prepare(dialog);
    dialog.m_pageZakazky.m_strProjektant = "Svoboda";
    CString during;
    INT_PTR result = RunDialog(dialog, [&](CDlg_UdajeProTisk& d) {
        ::SendMessageA(d.GetSafeHwnd(), WM_UPT_NEXTPAGE, 1, 0);
        Type(d.m_pageZpracovatel.GetSafeHwnd(), IDC_ZP_PROJEKTANT, "Dvořák");
        ::SendMessageA(d.GetSafeHwnd(), WM_UPT_NEXTPAGE, 0, 0);
        during = Registry("Projektant");
        Press(d.GetSafeHwnd(), IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_STREQ(during, "Dvořák") << "the switch took the page over";
    EXPECT_STREQ(Registry("Projektant"), "Ing. Novák");
    CString jobDesigner;
    EXPECT_FALSE(RegTransferCString(1, kRoot, "UdajeProTisk", nullptr, "Projektant_zakazka", &jobDesigner));
}

TEST_F(JobDataDialog, FooterPreviewFollowsTheEdits)
{
    CDlg_UdajeProTisk dialog(nullptr);
    Prepare(dialog);
    std::string typed, emptyTyped, afterCombo, left;
    RunDialog(dialog, [&](CDlg_UdajeProTisk& d) {
        ::SendMessageA(d.GetSafeHwnd(), WM_UPT_NEXTPAGE, 1, 0);
        HWND author = d.m_pageZpracovatel.GetSafeHwnd();
        Type(author, IDC_ZP_TELEFON, "777 111");
        typed = Text(author, IDC_ZP_NAHLED_VPRAVO);
        Type(author, IDC_ZP_TELEFON, "");
        emptyTyped = Text(author, IDC_ZP_NAHLED_VPRAVO);
        Choose(author, IDC_ZP_VPRAVO, 1);
        afterCombo = Text(author, IDC_ZP_NAHLED_VPRAVO);
        Type(author, IDC_ZP_ZPRACOVATEL, "Topení s.r.o.");
        Choose(author, IDC_ZP_VLEVO, 2);
        left = Text(author, IDC_ZP_NAHLED_VLEVO);
        Press(d.GetSafeHwnd(), IDCANCEL);
    });
    EXPECT_EQ(typed, "Tel.: 777 111");
    EXPECT_EQ(emptyTyped, "Tel.: ");
    EXPECT_EQ(afterCombo, "");
    EXPECT_EQ(left, "Topení s.r.o.");
}

TEST_F(JobDataDialog, ZakFilesAreSavedAndOpenedFromTheEdits)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string documents = std::string(temp) + "kalmero_dlg_docs";
    CreateDirectoryA(documents.c_str(), nullptr);
    CString value = documents.c_str();
    RegTransferCString(0, kRoot, "Path", nullptr, "DOCUMENTS", &value);
    std::string folder = documents + "\\DlgZakazka_txt\\";
    DeleteFileA((folder + "naše.zak").c_str());

    CDlg_UdajeProTisk dialog(nullptr);
    Prepare(dialog);
    std::string building, place, note;
    size_t boxesAfterSaves = 0;
    std::string afterNo, afterYes;
    RunDialog(dialog, [&](CDlg_UdajeProTisk& d) {
        HWND page = d.m_pageZakazky.GetSafeHwnd();
        Type(page, IDC_UZ_STAVBA, "Dům = nový");
        Type(page, IDC_UZ_MISTO, "Kolín");
        Type(page, IDC_UZ_POZNAMKA, "řádek 1\r\n;řádek 2");
        g_chosenFile = folder + "naše.txt";
        Press(page, IDC_UZ_ULOZIT);
        Type(page, IDC_UZ_MISTO, "Brno");
        g_answer = IDNO;
        Press(page, IDC_UZ_ULOZIT);
        afterNo = ReadBytes(folder + "naše.zak");
        g_answer = IDYES;
        Press(page, IDC_UZ_ULOZIT);
        afterYes = ReadBytes(folder + "naše.zak");
        boxesAfterSaves = g_boxes.size();
        Type(page, IDC_UZ_STAVBA, "");
        Type(page, IDC_UZ_MISTO, "");
        Type(page, IDC_UZ_POZNAMKA, "");
        g_chosenFile = folder + "naše.zak";
        Press(page, IDC_UZ_OTEVRIT);
        building = Text(page, IDC_UZ_STAVBA);
        place = Text(page, IDC_UZ_MISTO);
        note = Text(page, IDC_UZ_POZNAMKA);
        Press(d.GetSafeHwnd(), IDCANCEL);
    });
    EXPECT_NE(afterNo.find("misto=Kol\xEDn\r\n"), std::string::npos) << "No keeps the file";
    EXPECT_NE(afterYes.find("misto=Brno\r\n"), std::string::npos) << "Yes replaces it";
    ASSERT_EQ(boxesAfterSaves, 2u) << "a question only when the file exists";
    EXPECT_EQ(g_boxes[0].text, "Soubor " + folder + "naše.zak již existuje.\nChcete jej nahradit?");
    EXPECT_EQ(g_boxes[0].style, UINT(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(building, "Dům = nový");
    EXPECT_EQ(place, "Brno");
    EXPECT_EQ(note, "řádek 1\r\n;řádek 2");
}

}  // namespace
