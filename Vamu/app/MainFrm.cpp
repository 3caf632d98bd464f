// The water-distribution program's main frame.
#include "MainFrm.h"

#include <string.h>

#include "ConfigVamu.h"
#include "Globals.h"
#include "KUIzolace.h"
#include "KUTrubky.h"
#include "PS_Moznosti.h"
#include "Vychozi.h"
#include "XIzolace.h"
#include "XKapalina.h"
#include "XTypTrubky.h"
#include "idstream.h"
#include "resource.h"
#include "str.h"

CUloha UlohaVamu;

const char IdentifikaceInstalace[] = "KALMERO";

const structShellProgram VamuProgram = {
    "Vamu",
    "Zuzirav izaz",
    "3.2.11",
    "VM016",
    "VMW",
    "~VM",
    "Vamu (*.VMW)|*.VMW||",
    "Záloha Vamu (*.~vm; *.~vm~)|*.~vm?||",
    "Vamu (*.VMW)|*.VMW||",
    "VMW",
    "Soubor %s\nje porušen nebo není archivem programu Vamu.",
    MB_ICONEXCLAMATION,
    ID_OTEVRIT_ZALOHU,
    20, 200, 2, 2,
    TRUE,
};

BOOL CVamuJob::Read(CIdStream& stream) { return stream.Get(m_job); }

BOOL CVamuJob::Write(CIdStream& stream) { return stream.Put(m_job); }

void CVamuJob::SetWriterStamp(const char* stamp) { StrCpyN(m_job.UlozenoVerzi, stamp, sizeof m_job.UlozenoVerzi); }

int CtiUlohu(const char* path, CUloha& job)
{
    CVamuJob adapter(job);
    return ShellCtiUlohu(path, adapter, VamuProgram, ConfigVamu.m_szZakazky);
}

CVamuFileInfo::CVamuFileInfo(CIdStream* stream)
    : CShellFileInfo(stream, &m_adapter, VamuProgram, FALSE), m_adapter(m_uloha)
{
    Register();
}

void PrevezmiVychoziHodnoty()
{
    ImplicitniHodnoty.tw1SV = ConfigVamu.m_tw1SV;
    ImplicitniHodnoty.tw1TV = ConfigVamu.m_tw1TV;
    ImplicitniHodnoty.dt = ConfigVamu.m_dt;
    ImplicitniHodnoty.to = ConfigVamu.m_to;
    ImplicitniHodnoty.d1 = ConfigVamu.m_d1;
    ImplicitniHodnoty.d2 = ConfigVamu.m_d2;
    ImplicitniHodnoty.w1 = ConfigVamu.m_w1;
    ImplicitniHodnoty.w2 = ConfigVamu.m_w2;
}

// ---- main job window -----------------------------------------------------------------------

const char* const CDlg_Main::Zalozky[] = {"Zakázka", "Podlaží", "Větve", "Zadání úseků", "Úseky",
                                          "Úseky CV", "Výtoky", "Paty větví CV", nullptr};

CDlg_Main::CDlg_Main(CWnd* frame)
    : CShellJobWindow(IDD_DLG_MAIN, IDC_MAIN_TAB, Zalozky, &ConfigVamu.m_Umisteni[CConfigVamu::umHlavniDialog])
{
    m_pParentWnd = frame;
    m_bSetIcon = FALSE;
    m_pFillWorkArea = &ConfigVamu.m_bUseJobWorkArea;
}

// ---- frame ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CMainFrame, CShellMainFrame)
    ON_COMMAND(ID_MOZNOSTI, OnSetup)
    ON_COMMAND(ID_FORUM, OnForumCommand)
    ON_UPDATE_COMMAND_UI(ID_OTEVRIT_ZALOHU, OnUpdateAlways)
END_MESSAGE_MAP()

CMainFrame::CMainFrame() : CShellMainFrame(VamuProgram, ShellSettingsOf(ConfigVamu), m_vamuJob), m_vamuJob(UlohaVamu)
{
    m_pClosingFlag = &UkonceniProgramu;
    m_strForumAddress = "https://forum.kalmero.cz/vamu";
    Uloha = &UlohaVamu;
}

CShellJobWindow* CMainFrame::NewJobWindow() { return new CDlg_Main(this); }

CFileInfo* CMainFrame::NewFileInfo(CIdStream* stream) { return new CVamuFileInfo(stream); }

void CMainFrame::DeleteFileInfo(CFileInfo* info) { delete static_cast<CVamuFileInfo*>(info); }

CString CMainFrame::WriterStamp() const
{
    CString stamp;
    stamp.Format("%s/%s", m_program.version, IdentifikaceInstalace);
    return stamp;
}

BOOL CMainFrame::TakeCatalogueItem(WPARAM kind, LPARAM record)
{
    switch (kind) {
    case 1: {
        const XTypTrubky* typ = (const XTypTrubky*)record;
        if (typ->Velikost != XTypTrubky::ZNACKA) {
            AfxMessageBox("Nesprávná verze EXE nebo Stolvik.DLL", MB_OK);
            return FALSE;
        }
        CKUTrubky* polozka = new CKUTrubky;
        polozka->NastavZKatalogu(*typ);
        if (!UlohaVamu.KUZak.Zarad(polozka))
            delete polozka;
        return TRUE;
    }
    case 2: {
        const XModelIzolace* model = (const XModelIzolace*)record;
        if (model->Verze != XModelIzolace::VERZE) {
            AfxMessageBox("Nesprávná verze EXE nebo Plimbra.DLL", MB_OK);
            return FALSE;
        }
        CKUIzolace* polozka = new CKUIzolace;
        polozka->NastavZKatalogu(*model);
        if (!UlohaVamu.KUZak.Zarad(polozka))
            delete polozka;
        return TRUE;
    }
    case 3:
        UlohaVamu.Kapalina.NastavZKatalogu(*(const XKapalina*)record);
        return TRUE;
    default:
        return FALSE;
    }
}

// The catalogue libraries are freed when the main frame closes (and when Windows
// asks to end).
void CMainFrame::FreeCatalogues() { UvolniKatalogy(); }

void CMainFrame::OnSetup()
{
    CPS_Moznosti sheet("Možnosti", this, 0);
    ShellRunOptionsSheet(sheet);
    PrevezmiVychoziHodnoty();
}
