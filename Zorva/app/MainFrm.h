// The main frame of the heating program on the suite's shared shell: its names and files
// (the mode's signature, .ZV, .~ZV), its settings, its job, its main job window with the
// job's sixteen pages in their fixed order, and the whole-job calculation command.
#pragma once
#include "NahledUlohy.h"
#include "ShellMainFrame.h"
#include "TiskSestavy.h"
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

// The file information of the open and save dialogs: the model's description of a job file,
// which reads every file with a stream and a job object of its own (the dialog's stream is
// not used), so that a damaged file leaves nothing behind for the next one.
class CZorvaFileInfo final : public CNahledUlohy
{
public:
    explicit CZorvaFileInfo(CIdStream* stream) { (void)stream; }
};

// The job's windows that the drawing library asks the main job window for: the modeless
// section input window for a field code 0 to 11 (template 294), the modeless palette of the
// consumers placed in the plan (293) and the modeless branch list (314). Each is made by the
// part of the program that owns its dialog, which installs its maker here (the previous maker
// is answered); the job window keeps the window, shows it again when asked once more and
// ends it. Without a maker the window is not there and the request answers 0.
typedef CWnd* (*TvurceOknaUlohy)(CWnd* rodic, WPARAM parametr);
TvurceOknaUlohy NastavTvurceOknaUlohy(UINT sablona, TvurceOknaUlohy tvurce);

// The record of the consumer dialog of the drawing modes (template 293), run modally through
// the dialog seam: the section whose consumer the user picks or edits (none for a consumer
// placed in the plan) and the dialog's working consumer; after OK `zvolen` says that an
// emitter was chosen for it.
class CUsek;
class CSpotrebic;
struct structSpotrebicVKR
{
    CUsek* usek;
    CSpotrebic* spotrebic;
    int zvolen;
};

// Messages of the main job window (wParam, lParam; the answer).
const UINT WM_ZORVA_SPOTREBIC_USEKU = 52180;        // 0, section: the consumer dialog; 1
const UINT WM_ZORVA_ZADANI_USEKU = 52181;           // field code, 0: the section input window; its handle
const UINT WM_ZORVA_UKAZ_USEK = 52182;              // 1 in the plan / 0 in the results, section; 1
const UINT WM_ZORVA_KONEC_OKNA = 52183;             // to the drawing page: a window of the job ended
const UINT WM_ZORVA_SEZNAM_VETVI = 52192;           // 0, 0: the branch list; its handle
const UINT WM_ZORVA_NOVY_SPOTREBIC_PUD = 52197;     // element id, 0: a new plan consumer or 0
const UINT WM_ZORVA_PALETA_SPOTREBICU = 52198;      // 0, 0: the consumers' palette; its handle
const UINT WM_ZORVA_OKNO_MISTNOSTI = 52214;         // not answered by this program: 0
const UINT WM_ZORVA_ZAVRI_ZADANI_USEKU = 51177;     // the section input window ends; 1
const UINT WM_ZORVA_KONEC_UKAZANI_USEKU = 51179;    // 0, a window: its display of sections ends
const UINT WM_ZORVA_PALETA_KONEC = 51181;           // the palette ends
const UINT WM_ZORVA_PALETA_SKRYTA = 51182;          // passed on to the palette, shown again
const UINT WM_ZORVA_PALETA_ZNOVU = 51183;           // passed on to the palette, shown again

// The main job window: the job's pages in their fixed order; a page that is not there yet
// keeps its tab. Its refresh message (50184): 0 re-links the job's consumers, hands the job's
// defaults of new branches to the model and refreshes every page and the section input
// window; -1 repaints the current page; -2 refreshes every page but the one whose template is
// lParam; a template id repaints that page. It also answers the drawing library's requests
// for the job's windows (above).
class CDlg_Main : public CShellJobWindow
{
public:
    enum { PocetZalozek = 16 };
    enum { SablonaVysledkuUseku = 118 };
    explicit CDlg_Main(CWnd* frame);
    ~CDlg_Main() override;
    static const char* const Zalozky[PocetZalozek + 1];
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void UpdateContents() override;
    void OnOK() override {}

    // The drawing page (set by the drawing library's start when it adds its page; none
    // without the library).
    HWND m_hStrankaVykresu;
    CWnd* m_pZadaniUseku;   // the section input window while it exists
    CWnd* m_pPaleta;        // the consumers' palette while it exists
    CWnd* m_pSeznamVetvi;   // the branch list while it exists

private:
    LRESULT ZpravaVykresu(UINT message, WPARAM wParam, LPARAM lParam, BOOL& obslouzeno);
    CWnd* OtevriOkno(CWnd*& okno, UINT sablona, WPARAM parametr);
    static void ZnicOkno(CWnd*& okno);
    LRESULT PosliStranceVykresu(UINT message, WPARAM wParam, LPARAM lParam);
};

// The drawing library's requests to the main frame: save the error copy of the job (lParam a
// text or 0), show the frame's own tool bar again.
const UINT WM_ZORVA_CHYBOVA_KOPIE = 52193;
const UINT WM_ZORVA_UKAZ_NASTROJE = 50240;

// The drawing library's request to calculate the job's floor-heating loops (answered 1).
const UINT WM_ZORVA_VYPOCET_SMYCEK = 52206;

// The job's request to show a text in the first pane of the status bar (lParam the text).
const UINT WM_ZORVA_TEXT_STAVU = 51184;

// The whole-job calculation: the job's own calculation unless another one is installed (the
// previous one is answered). Its result: non-zero when the job was calculated.
// The folder choice of the frame's commands (the system's folder dialog unless another one
// is installed; the previous one is answered): TRUE and the folder chosen.
typedef BOOL (*VyberAdresareFn)(CWnd* rodic, const char* vyzva, const char* pocatek, char* vysledek);
VyberAdresareFn NastavVyberAdresare(VyberAdresareFn funkce);

// Frees every catalogue library the program loaded (pumps, fluids, radiators, pipes); a
// later use loads it again.
void UvolniKatalogy();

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
    // A job file whose name holds "BezJmena" (in any letter case) is saved under a name of
    // its own right after it was opened.
    BOOL AsksForNameAfterOpen() override;
    // Job files through the heating program's own reader and writer (mode, extension,
    // signature, lock file of the open job).
    int CtiUlohu(const char* path) override;
    int WriteJobFile(const char* path) override;

    // The whole-job calculation command with its progress in the status bar; the pages are
    // refreshed afterwards.
    void OnVypocet();
    void OnForumCommand() { OnForum(); }
    // The options sheet; after OK the model takes the settings it reads.
    void OnMoznosti();
    // The pump catalogue: the choice of a pump for the job's catalogue, and browsing.
    void OnKatalogCerpadel();
    void OnKatalogCerpadelProhlizeni();
    // "Export těles pro VERIZE": the radiators of the job into "<folder><job name>.CAD" in
    // the folder the user chooses (the VERIZE archive is offered and then remembered).
    void OnFileSaveEXPCAD();
    // The fluid catalogue: the chosen fluid is handed over as the catalogue's message (3).
    void OnKatalogKapalin();
    // A pump (50185, 5), a fluid (3) or a floor-heating component (11) picked in a catalogue joins the job's catalogue unless
    // an equal one is there already; TRUE when the job changed.
    BOOL TakeCatalogueItem(WPARAM kind, LPARAM record) override;
    void FreeCatalogues() override;
    // The print set chosen in the print-set dialog into the print document (created when
    // there is none), the job calculated first when its results are out of date; then the
    // preview. FALSE when nothing was printed into (no engine, no document, no set).
    BOOL FillPrintDocument(CSestavy* sestava);
    // The print preview of the frame's print document; FALSE when it cannot be opened.
    BOOL ZobrazNahled();
    // The job's requests to the main window: the backup (52185), a text for the first pane
    // of the status bar (51184), the error copy (52193), the tool bar shown again (50240);
    // the progress messages are the shell's.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    CZorvaJob m_zorvaJob;

protected:
    DECLARE_MESSAGE_MAP()
};
