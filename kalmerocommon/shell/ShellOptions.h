// Pages of the programs' options sheets that every program has in the same form with its own
// control identifiers: the data folders, the distinction colours of the grids' labels and
// the automatic backup.
#pragma once
#include "afxdlgs.h"
#include "afxwin.h"

#include "gdi.h"
#include "ppropertypage.h"
#include "smallctrl.h"

// One folder of the folders page: its field, its "..." button, the setting (a buffer of
// `size` bytes or, with size 0, a CString) and the prompt of the folder choice.
struct structShellFolderField
{
    int editId;
    int buttonId;
    void* value;
    int size;
    const char* prompt;
};

class CShellPageFolders : public CPPropertyPage
{
public:
    // fields: closed by a record with editId 0.
    CShellPageFolders(UINT templateId, const structShellFolderField* fields);
    void Transfer(CTransfer* t) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    const structShellFolderField* m_fields;
};

// The colours of quantity signs and unit names: each with a check box that switches the
// distinction on and a colour button enabled only while it is ticked.
struct structShellColourIds
{
    int quantityCheck, quantityButton, unitCheck, unitButton;
};

class CShellPageColours : public CPPropertyPage
{
public:
    CShellPageColours(UINT templateId, const structShellColourIds& ids, structBarvyPopisku* colours,
                      COLORREF* customColours);
    BOOL OnInitDialog() override;
    void Transfer(CTransfer* t) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void EnableButtons();
    void OnColorButton(CPBmpButton& button);

    structShellColourIds m_ids;
    structBarvyPopisku* m_pColours;
    COLORREF* m_pCustomColours;  // sixteen
    CPBmpButton m_btnQuantity;
    CPBmpButton m_btnUnit;
    BOOL m_bChanged;
};

// The automatic backup: the interval in minutes (0 to 99) and whether backups are kept.
// Taking the interval over restarts (or, for 0, stops) timer 1 of the main window at once.
class CShellPageAutoSave : public CPPropertyPage
{
public:
    CShellPageAutoSave(UINT templateId, int editId, int spinId, int keepId, int* interval, int* keep);
    BOOL OnInitDialog() override;
    void Transfer(CTransfer* t) override;

    int m_nEditId, m_nSpinId, m_nKeepId;
    int* m_pInterval;
    int* m_pKeep;
};

// The base of the programs' options sheets: no apply button and no help; with an icon
// resource, the sheet's window shows that icon (0: the sheet keeps the default one).
class CShellOptionsSheet : public CPropertySheet
{
public:
    CShellOptionsSheet(const char* caption, CWnd* parent, UINT firstPage, UINT iconId);
    BOOL OnInitDialog() override;

    UINT m_nIconId;
};

// The settings of the label colours under "Barvy": the six values of the record, and the
// sixteen custom colours of the colour chooser.
class CConfigTransfer;
void ShellTransferLabelColours(CConfigTransfer& t, structBarvyPopisku& colours);
void ShellTransferCustomColours(CConfigTransfer& t, COLORREF* customColours);

// The switches of the start and of the editing that every program keeps under "Program":
// opening the previous job, offering and counting the recent files, confirming deletions,
// Enter as Tab and the beginner's help.
class CPConfig;
void ShellTransferStartSwitches(CConfigTransfer& t, CPConfig& config);

// A folder setting as a string whose missing value keeps the folder as it is (the common
// string operation would empty it).
void ShellTransferKeptFolder(CConfigTransfer& t, const char* section, const char* name, CString& folder);

// Window placements and grid layouts under their value names, in the order of the names.
class CGridConfiguration;
void ShellTransferPlacements(CConfigTransfer& t, const char* section, const char* const* names,
                             WINDOWPLACEMENT* placements, int count);
void ShellTransferGridLayouts(CConfigTransfer& t, const char* section, const char* const* names,
                              CGridConfiguration* layouts, int count);
// The layout stored under `name`; null for a name that is not in the list.
CGridConfiguration* ShellFindGridLayout(const char* const* names, CGridConfiguration* layouts, int count,
                                        const char* name);

// Shows an options sheet; on OK every window is repainted so that the grids take new
// colours. IDOK or IDCANCEL.
INT_PTR ShellRunOptionsSheet(CShellOptionsSheet& sheet);
