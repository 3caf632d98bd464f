// Tests of the seams through which the model asks the user and reports: modal dialogs
// answered by template id (also a dialog whose class does not exist in this program), help
// calls, and progress reports with their nesting, to a spy and as a frame's messages.
#include "afxwin.h"
#include "helprecorder.h"
#include "modalscript.h"
#include "progressspy.h"
#include "seams_res.h"
#include "windriver.h"
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

// --- modal dialogs ------------------------------------------------------------------------------

// A question with a number the user types; DDX moves it.
class CQuestionDialog : public CDialog
{
public:
    CQuestionDialog() : CDialog(IDD_SEAM_QUESTION) {}
    BOOL OnInitDialog() override
    {
        ++m_inits;
        return CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_SEAM_CHOICE, m_choice); }
    int m_choice = 1;
    int m_inits = 0;
};

// What a test's answer sets: the member the user would have typed.
void ChooseThree(CDialog* pDialog, void* pData, void*)
{
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pData, nullptr);
    static_cast<CQuestionDialog*>(pDialog)->m_choice = 3;
}

TEST(ModalAnswers, AnAnsweredDialogIsNotShownAndGetsWhatTheUserWouldSet)
{
    CQuestionDialog dlg;
    {
        AfxModalAnswerScope answer(IDD_SEAM_QUESTION, IDOK, ChooseThree, nullptr);
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_choice, 3);
        EXPECT_EQ(dlg.m_inits, 0);  // never made
        EXPECT_EQ(dlg.m_hWnd, nullptr);
        EXPECT_EQ(dlg.DoModal(), IDOK);  // the answer holds for every asking while the scope lasts
        EXPECT_EQ(answer.Count(), 2);
        // Another template is not answered.
        INT_PTR result = 0;
        EXPECT_FALSE(AfxAnswerModal(IDD_SEAM_LATER, nullptr, nullptr, &result));
    }
    // Without an answer the dialog is shown as usual.
    dlg.m_choice = 5;
    INT_PTR shown = testkit::RunScripted(dlg, {
        [](HWND h) {
            EXPECT_EQ(testkit::GetItemText(h, IDC_SEAM_CHOICE), "5");
            ::SetDlgItemTextA(h, IDC_SEAM_CHOICE, "7");
        },
        [](HWND h) { testkit::Click(h, IDOK); },
    });
    EXPECT_EQ(shown, IDOK);
    EXPECT_EQ(dlg.m_inits, 1);
    EXPECT_EQ(dlg.m_choice, 7);
}

TEST(ModalAnswers, AnInnerAnswerHidesTheOuterOneUntilItsScopeEnds)
{
    CQuestionDialog dlg;
    AfxModalAnswerScope outer(IDD_SEAM_QUESTION, IDCANCEL);
    {
        AfxModalAnswerScope inner(IDD_SEAM_QUESTION, IDOK, ChooseThree, nullptr);
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_choice, 3);
    }
    dlg.m_choice = 1;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_choice, 1);  // only the result was answered
    EXPECT_EQ(outer.Count(), 1);
    EXPECT_EQ(dlg.m_inits, 0);
}

// The dialog of IDD_SEAM_LATER is built by another module, which this program does not link:
// its class is only declared. The caller asks by template id with its record of values.
class CDlg_Pozdeji;
struct SPozdeji
{
    int volba = 0;
    CString poznamka;
};

void AnswerLater(CDialog* pDialog, void* pData, void* pContext)
{
    EXPECT_EQ(pDialog, nullptr);  // no object of the class exists
    SPozdeji* record = static_cast<SPozdeji*>(pData);
    record->volba = *static_cast<int*>(pContext);
    record->poznamka = "Odpověď testu";
}

// Stands in for the module that builds the dialog: it would make CDlg_Pozdeji for the record.
INT_PTR RunLater(UINT nIDTemplate, CWnd*, void* pData)
{
    EXPECT_EQ(nIDTemplate, (UINT)IDD_SEAM_LATER);
    static_cast<SPozdeji*>(pData)->volba = 9;
    return IDNO;
}

TEST(ModalAnswers, ADialogWhoseClassIsOnlyDeclaredIsAnsweredById)
{
    CDlg_Pozdeji* notMade = nullptr;  // the class is known by name only
    (void)notMade;
    SPozdeji record;
    {
        int choice = 2;
        AfxModalAnswerScope answer(IDD_SEAM_LATER, IDYES, AnswerLater, &choice);
        EXPECT_EQ(AfxDoModal(IDD_SEAM_LATER, nullptr, &record), IDYES);
        EXPECT_EQ(record.volba, 2);
        EXPECT_STREQ((LPCSTR)record.poznamka, "Odpověď testu");
        EXPECT_EQ(answer.Count(), 1);
    }
    // Neither an answer nor a module that runs the dialog: it cannot be made.
    record.volba = 0;
    EXPECT_EQ(AfxDoModal(IDD_SEAM_LATER, nullptr, &record), -1);
    EXPECT_EQ(record.volba, 0);
    // The module that builds the dialog runs it; a test's answer still comes first.
    EXPECT_EQ(AfxSetModalRunner(IDD_SEAM_LATER, RunLater), nullptr);
    EXPECT_EQ(AfxDoModal(IDD_SEAM_LATER, nullptr, &record), IDNO);
    EXPECT_EQ(record.volba, 9);
    {
        AfxModalAnswerScope answer(IDD_SEAM_LATER, IDCANCEL);
        EXPECT_EQ(AfxDoModal(IDD_SEAM_LATER, nullptr, &record), IDCANCEL);
    }
    EXPECT_EQ(AfxSetModalRunner(IDD_SEAM_LATER, nullptr), RunLater);
    EXPECT_EQ(AfxDoModal(IDD_SEAM_LATER, nullptr, &record), -1);
}

// --- help ---------------------------------------------------------------------------------------

TEST(HelpSeam, HelpCallsOfTheProgramAreRecorded)
{
    testkit::HelpRecorder help;
    CWinApp app("Nápověda");
    app.m_pszHelpFilePath = _strdup("C:\\KALMERO\\Spolecne\\Help\\Zorva.CHM");  // freed by the application
    app.HtmlHelp(4711);
    app.WinHelp(12, HELP_FINDER);
    EXPECT_TRUE(AfxHtmlHelp(NULL, "Zorva.CHM::/VlozitVetev.html", 0x0000 /* HH_DISPLAY_TOPIC */, 0));
    const auto& calls = testkit::HelpRecorder::Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, afxHelpHtml);
    EXPECT_EQ(calls[0].file, "C:\\KALMERO\\Spolecne\\Help\\Zorva.CHM");
    EXPECT_EQ(calls[0].command, 0x000Fu);  // HH_HELP_CONTEXT
    EXPECT_EQ(calls[0].data, 4711u);
    EXPECT_EQ(calls[1].kind, afxHelpWin);
    EXPECT_EQ(calls[1].command, (UINT)HELP_FINDER);
    EXPECT_EQ(calls[1].data, 12u);
    EXPECT_EQ(calls[2].file, "Zorva.CHM::/VlozitVetev.html");
    EXPECT_EQ(calls[2].command, 0x0000u);
}

// --- progress -----------------------------------------------------------------------------------

// A calculation of the model as it reports: the whole job, each branch inside it; a branch
// without sections ends early.
void CalculateJob(int branches)
{
    CProgressScope progress("Probíhá výpočet");
    progress.SetPos(5);
    for (int i = 1; i <= branches; ++i) {
        CProgressScope branch("Větev");
        branch.SetRange(2);
        branch.StepIt();
        if (i == 2)
            continue;  // nothing more to do for it: the scope still closes its display
        branch.StepIt();
    }
    progress.SetText("Vyhodnocení");
    progress.SetPos(100);
}

TEST(ProgressSeam, TheModelReportsToTheSinkWithNesting)
{
    testkit::ProgressSpy spy;
    CalculateJob(2);
    const std::vector<std::string> expected = {
        "1 open Probíhá výpočet", "1 pos 5",
        "2 open Větev", "2 range 2", "2 step", "2 step", "2 close",
        "2 open Větev", "2 range 2", "2 step", "2 close",
        "1 text Vyhodnocení", "1 pos 100", "1 close"};
    EXPECT_EQ(spy.lines, expected);
    EXPECT_EQ(spy.Depth(), 0);
}

TEST(ProgressSeam, WithoutASinkTheReportsGoNowhere)
{
    {
        testkit::ProgressSpy spy;
        EXPECT_EQ(AfxGetProgressSink(), &spy);
    }
    CProgressSink* none = AfxGetProgressSink();
    ASSERT_NE(none, nullptr);
    CalculateJob(1);  // must not fail
    EXPECT_EQ(AfxGetProgressSink(), none);
}

// A frame's progress display as far as its messages: each message with its value, texts read
// while the message is handled.
class CProgressWindow : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= 50580 && message <= 50596) {
            std::string line = std::to_string(message) + " " + std::to_string(wParam) + " ";
            line += message == 50580 || message == 50596 ? std::string((LPCSTR)lParam) : std::to_string(lParam);
            log.push_back(line);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::string> log;
};

const AfxProgressMessages frameMessages = {50580, 50596, 50582, 50584, 50583, 50581};

TEST(ProgressSeam, TheFramesAdapterSendsItsProgressMessages)
{
    CProgressWindow window;
    ASSERT_TRUE(window.CreateEx(0, NULL, "Průběh", WS_POPUP, 0, 0, 10, 10, HWND_MESSAGE, NULL));
    const std::vector<std::string> expected = {
        "50580 0 Probíhá výpočet", "50584 0 5",
        "50580 0 Větev", "50582 0 2", "50583 0 0", "50583 0 0", "50581 0 0",
        "50596 0 Vyhodnocení", "50584 0 100", "50581 0 0"};
    {
        CProgressMessageSink frame(frameMessages, window.m_hWnd);
        AfxProgressSinkScope scope(&frame);
        CalculateJob(1);
        EXPECT_EQ(window.log, expected);  // sent: each was handled before the report returned
    }
    // Posted: the numbers arrive when the window's messages run; texts are still sent, while
    // the text is there to be read.
    window.log.clear();
    {
        CProgressMessageSink frame(frameMessages, window.m_hWnd, TRUE);
        frame.Open("Import");
        EXPECT_EQ(window.log, std::vector<std::string>{"50580 0 Import"});
        frame.SetPos(40);
        frame.Close();
        MSG msg;
        while (::PeekMessageA(&msg, window.m_hWnd, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
        EXPECT_EQ(window.log, (std::vector<std::string>{"50580 0 Import", "50584 0 40", "50581 0 0"}));
    }
    // Without a window the reports go to the application's main window; without either they
    // are dropped.
    window.log.clear();
    {
        CProgressMessageSink frame(frameMessages);
        frame.SetPos(10);
        CWinApp app("Průběh");
        app.m_pMainWnd = &window;
        frame.SetPos(20);
        app.m_pMainWnd = nullptr;
    }
    EXPECT_EQ(window.log, std::vector<std::string>{"50584 0 20"});
    window.DestroyWindow();
}

}  // namespace
