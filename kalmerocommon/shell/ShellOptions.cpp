// Options pages shared by the programs.
#include "ShellOptions.h"

#include <string.h>

#include "afxdlgs.h"
#include "grid.h"
#include "pconfig.h"
#include "ptools.h"
#include "str.h"
#include "transfer.h"

// ---- folders -------------------------------------------------------------------------------

CShellPageFolders::CShellPageFolders(UINT templateId, const structShellFolderField* fields)
    : CPPropertyPage(templateId), m_fields(fields)
{
}

void CShellPageFolders::Transfer(CTransfer* t)
{
    for (const structShellFolderField* f = m_fields; f->editId != 0; ++f) {
        if (f->size > 0) {
            char* buffer = (char*)f->value;
            if (t->direction == 0 && *buffer != '\0' && (int)strlen(buffer) < f->size - 1)
                AddBackslash(buffer);
            t->Text(f->editId, buffer, f->size, FALSE);
        }
        else {
            CString* text = (CString*)f->value;
            if (t->direction == 0 && !text->IsEmpty())
                AddBackslashCStr(*text);
            t->TextCString(f->editId, text, 260, FALSE);
        }
    }
}

BOOL CShellPageFolders::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        for (const structShellFolderField* f = m_fields; f->editId != 0; ++f) {
            if ((int)LOWORD(wParam) != f->buttonId)
                continue;
            char current[MAX_PATH] = "", chosen[MAX_PATH] = "";
            ::GetDlgItemTextA(m_hWnd, f->editId, current, sizeof current);
            if (GetTargetDirectory(m_hWnd, "Hledání", f->prompt, chosen, FALSE, current)) {
                AddBackslash(chosen);
                ::SetDlgItemTextA(m_hWnd, f->editId, chosen);
            }
            return TRUE;
        }
    }
    return CPPropertyPage::OnCommand(wParam, lParam);
}

// ---- colours -------------------------------------------------------------------------------

CShellPageColours::CShellPageColours(UINT templateId, const structShellColourIds& ids, structBarvyPopisku* colours,
                                     COLORREF* customColours)
    : CPPropertyPage(templateId), m_ids(ids), m_pColours(colours), m_pCustomColours(customColours), m_bChanged(FALSE)
{
}

BOOL CShellPageColours::OnInitDialog()
{
    m_btnQuantity.SubclassDlgItem(m_ids.quantityButton, this);
    m_btnUnit.SubclassDlgItem(m_ids.unitButton, this);
    m_btnQuantity.CreateColorBitmap(m_pColours->quantityColour);
    m_btnUnit.CreateColorBitmap(m_pColours->unitColour);
    return CPPropertyPage::OnInitDialog();
}

void CShellPageColours::EnableButtons()
{
    ::EnableWindow(::GetDlgItem(m_hWnd, m_ids.unitButton), IsDlgButtonChecked(m_ids.unitCheck) != 0);
    ::EnableWindow(::GetDlgItem(m_hWnd, m_ids.quantityButton), IsDlgButtonChecked(m_ids.quantityCheck) != 0);
}

void CShellPageColours::Transfer(CTransfer* t)
{
    int units = m_pColours->colourUnits, quantities = m_pColours->colourQuantities;
    t->Check(m_ids.unitCheck, &units);
    t->Check(m_ids.quantityCheck, &quantities);
    if (t->direction == 0) {
        EnableButtons();
        m_bChanged = FALSE;
        return;
    }
    m_pColours->colourUnits = units;
    m_pColours->colourQuantities = quantities;
    m_pColours->unitColour = m_btnUnit.GetColor();
    m_pColours->quantityColour = m_btnQuantity.GetColor();
}

void CShellPageColours::OnColorButton(CPBmpButton& button)
{
    CColorDialog dialog(button.GetColor(), CC_RGBINIT, this);
    dialog.m_cc.lpCustColors = m_pCustomColours;
    if (dialog.DoModal() == IDOK) {
        button.SetColor(dialog.GetColor());
        m_bChanged = TRUE;
    }
}

BOOL CShellPageColours::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        int id = LOWORD(wParam);
        if (id == m_ids.quantityCheck || id == m_ids.unitCheck) {
            EnableButtons();
            m_bChanged = TRUE;
            return TRUE;
        }
        if (id == m_ids.quantityButton) {
            OnColorButton(m_btnQuantity);
            return TRUE;
        }
        if (id == m_ids.unitButton) {
            OnColorButton(m_btnUnit);
            return TRUE;
        }
    }
    return CPPropertyPage::OnCommand(wParam, lParam);
}

// ---- automatic backup ----------------------------------------------------------------------

CShellPageAutoSave::CShellPageAutoSave(UINT templateId, int editId, int spinId, int keepId, int* interval, int* keep)
    : CPPropertyPage(templateId), m_nEditId(editId), m_nSpinId(spinId), m_nKeepId(keepId), m_pInterval(interval),
      m_pKeep(keep)
{
}

BOOL CShellPageAutoSave::OnInitDialog()
{
    ::SendDlgItemMessageA(m_hWnd, m_nSpinId, UDM_SETRANGE32, 0, 99);
    return CPPropertyPage::OnInitDialog();
}

void CShellPageAutoSave::Transfer(CTransfer* t)
{
    int interval = *m_pInterval;
    t->TextInt(m_nEditId, &interval, FALSE);
    if (t->direction == 1) {
        CWnd* main = AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr;
        if (main != nullptr && main->m_hWnd != NULL) {
            if (interval != 0)
                ::SetTimer(main->m_hWnd, 1, (UINT)interval * 60000u, nullptr);
            else
                ::KillTimer(main->m_hWnd, 1);
        }
        *m_pInterval = interval;
    }
    t->Check(m_nKeepId, m_pKeep);
}

CShellOptionsSheet::CShellOptionsSheet(const char* caption, CWnd* parent, UINT firstPage, UINT iconId)
    : CPropertySheet(caption, parent, firstPage), m_nIconId(iconId)
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~PSH_HASHELP;
}

BOOL CShellOptionsSheet::OnInitDialog()
{
    BOOL result = CPropertySheet::OnInitDialog();
    if (m_nIconId != 0) {
        HICON icon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(m_nIconId));
        if (icon != NULL)
            SendMessage(WM_SETICON, ICON_BIG, (LPARAM)icon);
    }
    return result;
}

INT_PTR ShellRunOptionsSheet(CShellOptionsSheet& sheet)
{
    INT_PTR result = sheet.DoModal();
    if (result == IDOK)
        ::InvalidateRect(NULL, NULL, TRUE);
    return result;
}

void ShellTransferLabelColours(CConfigTransfer& t, structBarvyPopisku& c)
{
    t.TransferInt("Barvy", "Rozlišovat jednotky", &c.colourUnits);
    t.TransferInt("Barvy", "Rozlišovat zkratky", &c.colourAbbreviations);
    t.TransferInt("Barvy", "Rozlišovat veličiny", &c.colourQuantities);
    t.TransferColor("Barvy", "Barva pro jednotky", &c.unitColour);
    t.TransferColor("Barvy", "Barva pro zkratky", &c.abbreviationColour);
    t.TransferColor("Barvy", "Barva pro veličiny", &c.quantityColour);
}

void ShellTransferCustomColours(CConfigTransfer& t, COLORREF* customColours)
{
    for (int i = 0; i < 16; ++i) {
        char name[32];
        wsprintfA(name, "Zákaznická barva %d", i + 1);
        t.TransferColor("Barvy", name, &customColours[i]);
    }
}

void ShellTransferStartSwitches(CConfigTransfer& t, CPConfig& c)
{
    t.TransferInt("Program", "Otevřít předešlou zakázku", &c.m_bOpenLastJob);
    t.TransferInt("Program", "Nabízet název posledních souborů", &c.m_bOfferRecentNames);
    t.TransferInt("Program", "Počet posledních souborů", &c.m_nRecentFiles);
    t.TransferInt("Program", "Potvrzovat mazání položek", &c.m_bConfirmDelete);
    t.TransferInt("Program", "Používat Enter jako Tab", &c.m_bEnterAsTab);
    t.TransferInt("Program", "Uživatel je začátečník", &c.m_bBeginner);
}

void ShellTransferKeptFolder(CConfigTransfer& t, const char* section, const char* name, CString& folder)
{
    CString value = folder;
    t.TransferCString(section, name, &value);
    if (t.direction == CConfigTransfer::Save || !value.IsEmpty())
        folder = value;
}

void ShellTransferPlacements(CConfigTransfer& t, const char* section, const char* const* names,
                             WINDOWPLACEMENT* placements, int count)
{
    for (int i = 0; i < count; ++i)
        t.TransferPlacement(section, names[i], &placements[i]);
}

void ShellTransferGridLayouts(CConfigTransfer& t, const char* section, const char* const* names,
                              CGridConfiguration* layouts, int count)
{
    for (int i = 0; i < count; ++i)
        t.TransferGridConfig(section, names[i], &layouts[i]);
}

CGridConfiguration* ShellFindGridLayout(const char* const* names, CGridConfiguration* layouts, int count,
                                        const char* name)
{
    for (int i = 0; i < count; ++i)
        if (strcmp(names[i], name) == 0)
            return &layouts[i];
    return nullptr;
}
