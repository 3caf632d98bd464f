// The circulation program's main frame.
#include "MainFrm.h"

#include <string.h>

#include "ConfigMurvex.h"
#include "Globals.h"
#include "PS_Moznosti.h"
#include "XIzolace.h"
#include "XKapalina.h"
#include "XTypTrubky.h"
#include "idstream.h"
#include "ptools.h"
#include "resource.h"
#include "str.h"

CUloha UlohaMurvex;

const structShellProgram MurvexProgram = {
    "Murvex",
    "Murvex",
    "2.1.8",
    "MX016",
    "MXV",
    "~MX",
    "Murvex (*.mxv)|*.mxv||",
    "Murvex (*.~mx)|*.~mx||",
    "Murvex (*.MXV)|*.MXV||",
    "MXV",
    "Soubor %s\nbyl pořízen vyšší verzí programu Murvex, nebo je porušen, nebo není archivem programu Murvex.",
    MB_ICONWARNING,
    ID_OTEVRIT_ZALOHU,
    5, 200, 3, 1,
    FALSE,
};

BOOL CMurvexJob::Read(CIdStream& stream) { return stream.Get(m_job); }

BOOL CMurvexJob::Write(CIdStream& stream) { return stream.Put(m_job); }

void CMurvexJob::SetWriterStamp(const char* stamp) { StrCpyN(m_job.VerzeUlozeni, stamp, sizeof m_job.VerzeUlozeni); }

int CtiUlohu(const char* path, CUloha& job)
{
    CMurvexJob adapter(job);
    return ShellCtiUlohu(path, adapter, MurvexProgram, ConfigMurvex.m_szZakazky);
}

CMurvexFileInfo::CMurvexFileInfo(CIdStream* stream)
    : CShellFileInfo(stream, &m_adapter, MurvexProgram, TRUE), m_adapter(m_uloha)
{
    Register();
}

void PrevezmiVychoziHodnoty()
{
    ImplicitniHodnoty.d1 = ConfigMurvex.m_d1;
    ImplicitniHodnoty.d2 = ConfigMurvex.m_d2;
    ImplicitniHodnoty.w1 = ConfigMurvex.m_w1;
    ImplicitniHodnoty.w2 = ConfigMurvex.m_w2;
    ImplicitniHodnoty.u = ConfigMurvex.m_u;
    ImplicitniHodnoty.U = ConfigMurvex.m_UIzolace;
    ImplicitniHodnoty.tw1 = ConfigMurvex.m_tw1;
    ImplicitniHodnoty.dt = ConfigMurvex.m_dt;
    ImplicitniHodnoty.to = ConfigMurvex.m_to;
}

// ---- main job window -----------------------------------------------------------------------

const char* const CDlg_Main::Zalozky[] = {"Zakázka", "Větve", "Zadání úseků", "Úseky", "Paty větví", nullptr};

CDlg_Main::CDlg_Main(CWnd* frame)
    : CShellJobWindow(IDD_DLG_MAIN, IDC_MAIN_TAB, Zalozky, &ConfigMurvex.m_Umisteni[CConfigMurvex::umHlavniDialog])
{
    m_pParentWnd = frame;
    m_bSetIcon = FALSE;
    m_pFillWorkArea = &ConfigMurvex.m_bUseJobWorkArea;
}

// ---- frame ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CMainFrame, CShellMainFrame)
    ON_COMMAND(ID_MOZNOSTI, OnSetup)
    ON_COMMAND(ID_FORUM, OnForumCommand)
    ON_UPDATE_COMMAND_UI(ID_OTEVRIT_ZALOHU, OnUpdateAlways)
END_MESSAGE_MAP()

CMainFrame::CMainFrame() : CShellMainFrame(MurvexProgram, ShellSettingsOf(ConfigMurvex), m_murvexJob), m_murvexJob(UlohaMurvex)
{
    m_pClosingFlag = &ZaviraniHlavnihoOkna;
    m_strForumAddress = "https://forum.kalmero.cz/murvex";
}

CShellJobWindow* CMainFrame::NewJobWindow() { return new CDlg_Main(this); }

CFileInfo* CMainFrame::NewFileInfo(CIdStream* stream) { return new CMurvexFileInfo(stream); }

void CMainFrame::DeleteFileInfo(CFileInfo* info) { delete static_cast<CMurvexFileInfo*>(info); }

CString CMainFrame::BackupName()
{
    if (ShellIsUnnamed(m_job.FileName())) {
        CString folder(m_settings.jobsFolder);
        AddBackslashCStr(folder);
        return folder + "BezJmena.~MX";
    }
    CString name(m_job.FileName());
    name.MakeLower();
    if (name.Find(".mxv") > 0) {
        name.Replace(".mxv", ".~mx");
        return name;
    }
    // A job saved under another extension: its backup must never be the job's own file.
    return name + ".~mx";
}

void CMainFrame::NameFromBackup(char* fileName)
{
    CString name(fileName);
    name.MakeLower();
    int at = name.Find("~mx");
    if (at >= 0) {
        name = name.Left(at) + "mxv" + name.Mid(at + 3);
        StrCpyN(fileName, name, 260);
    }
}

CString CMainFrame::JobDataName()
{
    char name[260];
    GetFileName(m_job.FileName(), name);
    return CString(name);
}

BOOL CMainFrame::TakeCatalogueItem(WPARAM kind, LPARAM record)
{
    switch (kind) {
    case 1:
        if (((const XTypTrubky*)record)->Velikost != XTypTrubky::ZNACKA)
            AfxMessageBox("Nesprávná verze EXE nebo Stolvik.DLL", MB_OK);
        // The job catalogue takes pipe types through the catalogue bridge.
        return FALSE;
    case 2:
        if (((const XModelIzolace*)record)->Verze != XModelIzolace::VERZE)
            AfxMessageBox("Nesprávná verze EXE nebo Plimbra.DLL", MB_OK);
        return FALSE;
    case 3:
        UlohaMurvex.Kapalina.NastavZKatalogu(*(const XKapalina*)record);
        return TRUE;
    default:
        return FALSE;
    }
}

void CMainFrame::FreeCatalogues() { UvolniKatalogy(); }

void CMainFrame::OnSetup()
{
    CPS_Moznosti sheet("Možnosti", this, 0);
    ShellRunOptionsSheet(sheet);
    PrevezmiVychoziHodnoty();
}
