// Options sheet of the heating program.
#include "PS_Moznosti.h"

#include "ConfigZorva.h"
#include "Globals.h"
#include "NastaveniZorva.h"
#include "resource.h"
#include "transfer.h"

namespace {

const structShellFolderField Adresare[] = {
    {IDC_ADR_ZAKAZKY, IDC_ADR_ZAKAZKY_BTN, NastaveniZorva.m_szZakazky, 260, "Najdi adresář pro archiv zakázek"},
    {IDC_ADR_V9, IDC_ADR_V9_BTN, NastaveniZorva.m_szArchivV9, 260, "Najdi adresář pro archiv V9"},
    {IDC_ADR_PDF, IDC_ADR_PDF_BTN, &NastaveniZorva.m_PdfFolder, 0, "Najdi adresář pro archiv PDF"},
    {IDC_ADR_DXF_VYSTUP, IDC_ADR_DXF_VYSTUP_BTN, ConfigZorva.AdresarDXFVystup, MAX_PATH,
     "Najdi adresář pro výstup DXF"},
    {IDC_ADR_DXF_VSTUP, IDC_ADR_DXF_VSTUP_BTN, ConfigZorva.AdresarDXFVstup, MAX_PATH, "Najdi adresář pro vstup DXF"},
    {IDC_ADR_VERIZE, IDC_ADR_VERIZE_BTN, NastaveniZorva.m_szArchivVERIZE, 260, "Najdi adresář pro archiv VERIZE"},
    {0, 0, nullptr, 0, nullptr},
};

const structShellColourIds Barvy = {IDC_BARVY_VELICINY, IDC_BARVA_VELICINY, IDC_BARVY_JEDNOTKY, IDC_BARVA_JEDNOTKY};

// A margin of the page record (tenths of a millimetre) through an integer field.
void TransferWord(CTransfer* t, int id, WORD* value)
{
    int v = *value;
    t->TextInt(id, &v, FALSE);
    if (t->direction == 1 && v >= 0 && v <= 0xFFFF)
        *value = (WORD)v;
}

}  // namespace

CPP_Vychozi::CPP_Vychozi() : CPPropertyPage(IDD_PP_VYCHOZI) {}

void CPP_Vychozi::Transfer(CTransfer* t)
{
    CConfigZorva& c = ConfigZorva;
    t->TextInt(IDC_D1, &c.d1, FALSE);
    t->TextInt(IDC_D2, &c.d2, FALSE);
    t->TextDouble(IDC_W1, &c.w1, "%.2f", FALSE);
    t->TextDouble(IDC_W2, &c.w2, "%.2f", FALSE);
    t->TextDouble(IDC_U, &c.u, "%.2f", FALSE);
    t->TextDouble(IDC_U_IZOLACE, &c.U, "%.2f", FALSE);
    t->TextDouble(IDC_TW1, &c.tw1, "%.1f", FALSE);
    t->TextDouble(IDC_DT, &c.dt, "%.1f", FALSE);
    t->TextDouble(IDC_TO, &c.to, "%.1f", FALSE);
    t->TextCString(IDC_PREFIX_PS, &NastaveniZorva.m_strPrefixPS, 20, FALSE);
}

CPP_Tisk::CPP_Tisk() : CPPropertyPage(IDD_PP_TISK) {}

BOOL CPP_Tisk::OnInitDialog()
{
    BOOL result = CPPropertyPage::OnInitDialog();
    // The reports have no English texts yet.
    HWND gb = ::GetDlgItem(m_hWnd, IDC_JAZYK_GB);
    if (gb != NULL)
        ::EnableWindow(gb, FALSE);
    return result;
}

void CPP_Tisk::Transfer(CTransfer* t)
{
    CConfigZorva& c = ConfigZorva;
    TransferWord(t, IDC_OKRAJ_LEVY, &c.OkrajLevy);
    TransferWord(t, IDC_OKRAJ_PRAVY, &c.OkrajPravy);
    TransferWord(t, IDC_OKRAJ_HORNI, &c.OkrajHorni);
    TransferWord(t, IDC_OKRAJ_DOLNI, &c.OkrajDolni);
    TransferWord(t, IDC_VAZBA, &c.Vazba);
    t->Check(IDC_ZRCADLOVE, &c.Zrcadlove);
    t->Check(IDC_VAZBA_BOKEM, &c.VazbaBokem);
    t->Check(IDC_OBRACENE_PORADI, &c.ObracenePoradi);
    t->Radio(IDC_JAZYK_CZ, 0, &JazykSestavy);
    t->Radio(IDC_JAZYK_DE, 1, &JazykSestavy);
    t->Radio(IDC_JAZYK_GB, 2, &JazykSestavy);
}

CPP_Program::CPP_Program() : CPPropertyPage(IDD_PP_PROGRAM) {}

void CPP_Program::Transfer(CTransfer* t)
{
    CNastaveniZorva& n = NastaveniZorva;
    t->Check(IDC_UZIVATELSKE_CISLO, &n.m_bUzivatelskeCisloMistnosti);
    t->TextInt(IDC_TOLERANCE_OBARVENI, &n.m_nToleranceObarveni, FALSE);
    t->RangeInt(IDC_TOLERANCE_OBARVENI, 0, 1000000);
    t->Check(IDC_BARVIT_PRIVODY, &n.m_bBarvitPrivody);
    t->Check(IDC_BARVIT_ZPATECKY, &n.m_bBarvitZpatecky);
    t->Check(IDC_BARVIT_LICHE, &n.m_bBarvitLiche);
    t->Check(IDC_BARVIT_PODRIZENE, &n.m_bBarvitPodrizeneVetve);
    t->Check(IDC_INFO_TCH, &n.m_bInfoTCh);
    t->Check(IDC_AUTORENUM, &n.m_bAutorenum);
}

CPS_Moznosti::CPS_Moznosti(const char* caption, CWnd* parent, UINT firstPage)
    : CShellOptionsSheet(caption, parent, firstPage, IDR_MAINFRAME),
      m_ppAdresare(IDD_PP_ADRESARE, Adresare),
      m_ppBarvy(IDD_PP_BARVY, Barvy, &NastaveniZorva.m_BarvyPopisku, NastaveniZorva.m_CustomColors),
      m_ppAutoSave(IDD_PP_AUTOSAVE, IDC_AUTOSAVE_INTERVAL, IDC_AUTOSAVE_SPIN, IDC_ZACHOVAT_ZALOHU,
                   &NastaveniZorva.m_nAutoSaveInterval, &NastaveniZorva.m_bZachovatZalohu)
{
    AddPage(&m_ppAdresare);
    AddPage(&m_ppBarvy);
    AddPage(&m_ppVychozi);
    AddPage(&m_ppTisk);
    AddPage(&m_ppProgram);
    AddPage(&m_ppAutoSave);
}
