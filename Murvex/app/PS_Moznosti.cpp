// Options sheet of the circulation program.
#include "PS_Moznosti.h"

#include <math.h>

#include "ConfigMurvex.h"
#include "commdef.h"
#include "resource.h"
#include "transfer.h"

namespace {

const structShellFolderField Adresare[] = {
    {IDC_ADR_ZAKAZKY, IDC_ADR_ZAKAZKY_BTN, ConfigMurvex.m_szZakazky, 260, "Najdi adresář pro archiv zakázek"},
    {IDC_ADR_PDF, IDC_ADR_PDF_BTN, &ConfigMurvex.m_PdfFolder, 0, "Najdi adresář pro archiv PDF"},
    {0, 0, nullptr, 0, nullptr},
};

const structShellColourIds Barvy = {IDC_BARVY_VELICINY, IDC_BARVA_VELICINY, IDC_BARVY_JEDNOTKY, IDC_BARVA_JEDNOTKY};

// A real field whose text is empty or no number keeps the setting's value.
void RealKeepingPrevious(CTransfer* t, int id, double* value, const char* format)
{
    double field = *value;
    t->TextDouble(id, &field, format, FALSE);
    if (t->direction == 0 || (!IsNoValue(field) && !std::isnan(field)))
        *value = field;
}

}  // namespace

CPP_Vychozi::CPP_Vychozi() : CPPropertyPage(IDD_PP_VYCHOZI) {}

void CPP_Vychozi::Transfer(CTransfer* t)
{
    RealKeepingPrevious(t, IDC_TW1, &ConfigMurvex.m_tw1, "%.1f");
    RealKeepingPrevious(t, IDC_DT, &ConfigMurvex.m_dt, "%.1f");
    RealKeepingPrevious(t, IDC_TO, &ConfigMurvex.m_to, "%.1f");
    RealKeepingPrevious(t, IDC_U, &ConfigMurvex.m_u, "%.1f");
    RealKeepingPrevious(t, IDC_U_IZOLACE, &ConfigMurvex.m_UIzolace, "%.2f");
}

CPS_Moznosti::CPS_Moznosti(const char* caption, CWnd* parent, UINT firstPage)
    : CShellOptionsSheet(caption, parent, firstPage, 0),
      m_ppAdresare(IDD_PP_ADRESARE, Adresare),
      m_ppBarvy(IDD_PP_BARVY, Barvy, &ConfigMurvex.m_BarvyPopisku, ConfigMurvex.m_CustomColors),
      m_ppAutoSave(IDD_PP_AUTOSAVE, IDC_AUTOSAVE_INTERVAL, IDC_AUTOSAVE_SPIN, IDC_ZACHOVAT_ZALOHU,
                   &ConfigMurvex.m_nAutoSaveInterval, &ConfigMurvex.m_bZachovatZalohu)
{
    AddPage(&m_ppAdresare);
    AddPage(&m_ppBarvy);
    AddPage(&m_ppVychozi);
    AddPage(&m_ppAutoSave);
}
