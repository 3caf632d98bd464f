// The main frame of the heating program on the suite's shared shell: its names and files
// (the mode's signature, .ZV, .~ZV), its settings, its job, its main job window with the
// job's sixteen pages in their fixed order, and the whole-job calculation command.
#pragma once
#include "ShellFileInfo.h"
#include "ShellMainFrame.h"
#include "Uloha.h"

// The program's one job (the model's job pointer points to it while the program runs).
extern CUloha UlohaZorva;

// The job as the shell sees it.
class CZorvaJob : public CShellJob
{
public:
    explicit CZorvaJob(CUloha& job) : m_job(job) {}
    char* FileName() override { return m_job.ArchivniJmeno; }
    int& Modified() override { return m_job.Zmeneno; }
    // Empties the job; the program's own job also gives up the lock of its file and the
    // refusal to save a job that another user holds.
    void Reset() override;
    int RegisterClasses(CIdStream& stream, int mode) override;
    int CheckHeader(const char* headerId, const char* path) override;
    BOOL Read(CIdStream& stream) override;
    BOOL Write(CIdStream& stream) override;
    CString GetVersionStamp() override { return CString(m_job.VerzeZalozeni); }
    CString GetWriterStamp() override { return CString(m_job.VerzeUlozeni); }
    void SetWriterStamp(const char* stamp) override;
    structVzhledStranky* PageAppearance() override { return &m_job.VzhledStranky; }
    void GetTexts(structShellJobTexts& texts) override;
    void SetTexts(const structShellJobTexts& texts) override;
    CUloha& m_job;
};

// The program record of the present mode (names, signature, extensions).
const structShellProgram& ZorvaProgram();

// The file information of the open and save dialogs: a job of its own reads the texts.
class CZorvaFileInfo final : public CShellFileInfo
{
public:
    explicit CZorvaFileInfo(CIdStream* stream);
    CUloha m_uloha;
    CZorvaJob m_adapter;
};

// The main job window: the job's pages in their fixed order; a page that is not there yet
// keeps its tab. Its refresh message (50184): 0 re-links the job's consumers and refreshes
// every page; -1 repaints the current page; -2 refreshes every page but the one whose
// template is lParam; a template id repaints that page.
class CDlg_Main : public CShellJobWindow
{
public:
    enum { PocetZalozek = 16 };
    explicit CDlg_Main(CWnd* frame);
    static const char* const Zalozky[PocetZalozek + 1];
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// The drawing library's requests to the main frame: save the error copy of the job (lParam a
// text or 0), show the frame's own tool bar again.
const UINT WM_ZORVA_CHYBOVA_KOPIE = 52193;
const UINT WM_ZORVA_UKAZ_NASTROJE = 50240;

// The job's request to show a text in the first pane of the status bar (lParam the text).
const UINT WM_ZORVA_TEXT_STAVU = 51184;

// The whole-job calculation: the job's own calculation unless another one is installed (the
// previous one is answered). Its result: non-zero when the job was calculated.
typedef int (*VypocetUlohyFn)(CUloha* uloha);
VypocetUlohyFn NastavVypocetUlohy(VypocetUlohyFn funkce);
int SpustVypocetUlohy(CUloha* uloha);

class CMainFrame : public CShellMainFrame
{
public:
    CMainFrame();
    virtual ~CMainFrame();
    CShellJobWindow* NewJobWindow() override;
    CFileInfo* NewFileInfo(CIdStream* stream) override;
    void DeleteFileInfo(CFileInfo* info) override;
    CString WriterStamp() const override;
    // Job files through the heating program's own reader and writer (mode, extension,
    // signature, lock file of the open job).
    int CtiUlohu(const char* path) override;
    int WriteJobFile(const char* path) override;

    // The whole-job calculation command with its progress in the status bar; the pages are
    // refreshed afterwards.
    void OnVypocet();
    void OnForumCommand() { OnForum(); }
    // The job's requests to the main window: the backup (52185), a text for the first pane
    // of the status bar (51184), the error copy (52193), the tool bar shown again (50240);
    // the progress messages are the shell's.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    CZorvaJob m_zorvaJob;

protected:
    DECLARE_MESSAGE_MAP()
};
