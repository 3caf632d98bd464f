// The main frame of the water-distribution program on the suite's shared shell: its names and
// files ("VM016", .VMW, .~VM), its settings, its job and its main job window.
#pragma once
#include "ShellFileInfo.h"
#include "ShellMainFrame.h"
#include "Uloha.h"

// The program's one job.
extern CUloha UlohaVamu;

// The job as the shell sees it.
class CVamuJob : public TShellJobTexts<CUloha>
{
public:
    explicit CVamuJob(CUloha& job) : TShellJobTexts<CUloha>(job) {}
    void Reset() override { m_job.Inicializuj(); }
    int RegisterClasses(CIdStream& stream, int mode) override { return RegistraceTrid(stream, mode); }
    int CheckHeader(const char* headerId, const char* path) override { return KontrolaHlavicky(headerId, path); }
    BOOL Read(CIdStream& stream) override;
    BOOL Write(CIdStream& stream) override;
    CString GetVersionStamp() override { return CString(m_job.VerzeText); }
    CString GetWriterStamp() override { return CString(m_job.UlozenoVerzi); }
    void SetWriterStamp(const char* stamp) override;
};

extern const structShellProgram VamuProgram;

// Reads a job file into the job; 1 on success (Part of the shell's reader with this
// program's names).
int CtiUlohu(const char* path, CUloha& job);

// The settings' defaults of new jobs into the model (after loading and after the options).
void PrevezmiVychoziHodnoty();

// The file information of the open and save dialogs: a job of its own reads the texts.
class CVamuFileInfo final : public CShellFileInfo
{
public:
    explicit CVamuFileInfo(CIdStream* stream);
    CUloha m_uloha;
    CVamuJob m_adapter;
};

// The main job window: its tabs in order; the pages come with their own windows.
class CDlg_Main : public CShellJobWindow
{
public:
    explicit CDlg_Main(CWnd* frame);
    static const char* const Zalozky[];
};

class CMainFrame : public CShellMainFrame
{
public:
    CMainFrame();
    CShellJobWindow* NewJobWindow() override;
    CFileInfo* NewFileInfo(CIdStream* stream) override;
    void DeleteFileInfo(CFileInfo* info) override;
    CString WriterStamp() const override;
    BOOL TakeCatalogueItem(WPARAM kind, LPARAM record) override;
    void FreeCatalogues() override;

    void OnSetup();
    void OnForumCommand() { OnForum(); }

    CVamuJob m_vamuJob;

protected:
    DECLARE_MESSAGE_MAP()
};

// The installation's identification in the writer stamp.
extern const char IdentifikaceInstalace[];
