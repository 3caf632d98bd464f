// Options sheet of the water-distribution program.
#include "PS_Moznosti.h"

#include "ConfigVamu.h"
#include "resource.h"
#include "transfer.h"

namespace {

const structShellFolderField Adresare[] = {
    {IDC_ADR_ZAKAZKY, IDC_ADR_ZAKAZKY_BTN, ConfigVamu.m_szZakazky, 260, "Najdi adresář pro archiv zakázek"},
    {IDC_ADR_PDF, IDC_ADR_PDF_BTN, &ConfigVamu.m_PdfFolder, 0, "Najdi adresář pro archiv PDF"},
    {IDC_ADR_SABLONY, IDC_ADR_SABLONY_BTN, ConfigVamu.m_szSablony, 260, "Najdi adresář pro archiv šablon"},
    {0, 0, nullptr, 0, nullptr},
};

const structShellColourIds Barvy = {IDC_BARVY_VELICINY, IDC_BARVA_VELICINY, IDC_BARVY_JEDNOTKY, IDC_BARVA_JEDNOTKY};

}  // namespace

CPP_Vychozi::CPP_Vychozi() : CPPropertyPage(IDD_PP_VYCHOZI) {}

void CPP_Vychozi::Transfer(CTransfer* t)
{
    t->TextDouble(IDC_TW1SV, &ConfigVamu.m_tw1SV, "%.1f", FALSE);
    t->TextDouble(IDC_TW1TV, &ConfigVamu.m_tw1TV, "%.1f", FALSE);
    t->TextDouble(IDC_TO, &ConfigVamu.m_to, "%.1f", FALSE);
    t->TextDouble(IDC_DT, &ConfigVamu.m_dt, "%.1f", FALSE);
    t->TextInt(IDC_D1, &ConfigVamu.m_d1, FALSE);
    t->TextInt(IDC_D2, &ConfigVamu.m_d2, FALSE);
    t->TextDouble(IDC_U, &ConfigVamu.m_u, "%.1f", FALSE);
    t->TextDouble(IDC_U_IZOLACE, &ConfigVamu.m_UIzolace, "%.2f", FALSE);
    t->TextDouble(IDC_W1, &ConfigVamu.m_w1, "%.2f", FALSE);
    t->TextDouble(IDC_W2, &ConfigVamu.m_w2, "%.2f", FALSE);
}

CPP_Nastaveni::CPP_Nastaveni() : CPPropertyPage(IDD_PP_NASTAVENI) {}

void CPP_Nastaveni::Transfer(CTransfer* t) { t->Check(IDC_UKAZOVAT_HODVYPO, &ConfigVamu.m_bUkazovatHodVypo); }

CPS_Moznosti::CPS_Moznosti(const char* caption, CWnd* parent, UINT firstPage)
    : CShellOptionsSheet(caption, parent, firstPage, IDR_MAINFRAME),
      m_ppAdresare(IDD_PP_ADRESARE, Adresare),
      m_ppBarvy(IDD_PP_BARVY, Barvy, &ConfigVamu.m_BarvyPopisku, ConfigVamu.m_CustomColors),
      m_ppAutoSave(IDD_PP_AUTOSAVE, IDC_AUTOSAVE_INTERVAL, IDC_AUTOSAVE_SPIN, IDC_ZACHOVAT_ZALOHU,
                   &ConfigVamu.m_nAutoSaveInterval, &ConfigVamu.m_bZachovatZalohu)
{
    AddPage(&m_ppAdresare);
    AddPage(&m_ppBarvy);
    AddPage(&m_ppVychozi);
    AddPage(&m_ppAutoSave);
    AddPage(&m_ppNastaveni);
}
