// The main frame of the circulation program on the suite's shared shell: its names and files
// ("MX016", .mxv, .~mx), its settings, its job and its main job window.
#pragma once
#include "ShellFileInfo.h"
#include "ShellMainFrame.h"
#include "Globals.h"
#include "Uloha.h"

// The program's one job.
extern CUloha UlohaMurvex;

class CMurvexJob : public TShellJobTexts<CUloha>
{
public:
    explicit CMurvexJob(CUloha& job) : TShellJobTexts<CUloha>(job) {}
    void Reset() override { m_job.Inicializuj(); }
    int RegisterClasses(CIdStream& stream, int mode) override { return RegistraceTrid(stream, mode); }
    int CheckHeader(const char* headerId, const char* path) override { return KontrolaHlavicky(headerId, path); }
    BOOL Read(CIdStream& stream) override;
    BOOL Write(CIdStream& stream) override;
    CString GetVersionStamp() override { return CString(m_job.VerzeVytvoreni); }
    CString GetWriterStamp() override { return CString(m_job.VerzeUlozeni); }
    void SetWriterStamp(const char* stamp) override;
};

extern const structShellProgram MurvexProgram;

int CtiUlohu(const char* path, CUloha& job);

class CMurvexFileInfo final : public CShellFileInfo
{
public:
    explicit CMurvexFileInfo(CIdStream* stream);
    CUloha m_uloha;
    CMurvexJob m_adapter;
};

class CDlg_Main : public CShellJobWindow
{
public:
    explicit CDlg_Main(CWnd* frame);
    static const char* const Zalozky[];
};

// The settings' defaults of new jobs into the model.
void PrevezmiVychoziHodnoty();

class CMainFrame : public CShellMainFrame
{
public:
    CMainFrame();
    CShellJobWindow* NewJobWindow() override;
    CFileInfo* NewFileInfo(CIdStream* stream) override;
    void DeleteFileInfo(CFileInfo* info) override;
    BOOL EndJob() override { return CloseMainDlg(); }
    CString BackupName() override;
    void NameFromBackup(char* fileName) override;
    CString JobDataName() override;
    BOOL TakeCatalogueItem(WPARAM kind, LPARAM record) override;
    void FreeCatalogues() override;

    void OnSetup();
    void OnForumCommand() { OnForum(); }

    CMurvexJob m_murvexJob;

protected:
    DECLARE_MESSAGE_MAP()
};
