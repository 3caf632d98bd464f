// The page setup sheet "Vzhled stránky": margins, binding, mirrored margins and print order
// on one page, the printer's paper, orientation and source on the other, each with a small
// drawing of the page. The sheet works on a copy of the caller's page appearance and gives
// it back on OK only.
#pragma once
#include <windows.h>

#include "afxwnd.h"
#include "vzhledstranky.h"

// ---- the page drawing ----------------------------------------------------------------------

// Where the drawing puts the page(s) and the text area in a client area of w x h pixels.
struct PageSetupLayout
{
    BOOL bPages;       // FALSE: nothing to draw (no height, or a paper without a size)
    BOOL bTwoPages;    // mirrored margins: two facing pages 30 mm apart
    RECT page1, page2;
    BOOL bTextFits;    // the margins leave a text area
    int nBinding;      // pixels
    int nTop, nBottom, nLeft, nRight;
};
void ComputePageSetupLayout(const structVzhledStranky* appearance, int width, int height, PageSetupLayout* layout);

// The drawing takes over a static frame of a page of the sheet and follows the appearance it
// is given after every change.
class CPageSetupPreview : public CWnd
{
public:
    explicit CPageSetupPreview(const structVzhledStranky* appearance);
    ~CPageSetupPreview() override;

    BOOL TakeOver(CWnd* page, int frameId);
    void RecalcLayout();
    const PageSetupLayout& Layout() const { return m_layout; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);
    void PaintContents(HDC dc, const RECT& page, BOOL bindingLeft);

    const structVzhledStranky* m_pAppearance;
    int m_cx, m_cy;
    HBRUSH m_hChecker;
    PageSetupLayout m_layout;
};

// ---- margin fields -------------------------------------------------------------------------

// The spin controls and the stored margins go from 0 to 500 mm.
enum { PSMarginMaxMm = 500 };
// A margin typed in millimetres as tenths of a millimetre (cut toward zero). An empty,
// unreadable or non-numeric text gives 0 with *readable FALSE; values outside 0 to 500 mm
// are kept inside that range.
WORD MarginTextToTenths(const char* text, BOOL* readable);
// The margin shown in whole millimetres.
CString MarginTenthsToText(WORD tenths);

// ---- the sheet -----------------------------------------------------------------------------

#include "kpvbind.h"
#include "afxdlgs.h"
#include "ppropertypage.h"

class CPageSetupDlg;

// Page "Okraje": margins, binding and print order.
class CPPPSOkraje : public CPPropertyPage
{
public:
    CPPPSOkraje(structVzhledStranky* appearance, CPageSetupDlg* sheet, BOOL withDefault);
    ~CPPPSOkraje() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Transfer(CTransfer* t) override;
    // Each page shows the sheet's copy as the other page left it.
    BOOL OnSetActive() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void UpdateControls();

    structVzhledStranky* m_pAppearance;
    CPageSetupDlg* m_pSheet;
    BOOL m_bWithDefault;
    BOOL m_bInitialising;
    CPageSetupPreview m_wndPreview;
};

// Page "Papír": the printer's paper sizes and sources and the orientation.
class CPPPSFormat : public CPPropertyPage
{
public:
    CPPPSFormat(structVzhledStranky* appearance, CPageSetupDlg* sheet, KPVDOC document);
    ~CPPPSFormat() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Transfer(CTransfer* t) override;
    BOOL OnSetActive() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Selects the chosen paper, orientation and source on the printer and takes the
    // printer's page back into the appearance (the sheet's OK, whether or not the page was
    // ever shown).
    void ApplyPaper();
    void FillLists();
    void OnPaperChanged();
    void OnSourceChanged();
    void OnOrientationChanged();

    structVzhledStranky* m_pAppearance;
    CPageSetupDlg* m_pSheet;
    KPVDOC m_hDocument;
    CPageSetupPreview m_wndPreview;
};

// The sheet "Vzhled stránky": works on its own copy of the appearance; OK gives it to the
// caller (and selects the paper on the printer), Cancel changes neither.
class CPageSetupDlg : public CPropertySheet
{
public:
    CPageSetupDlg(CWnd* parent, structVzhledStranky* appearance, KPVDOC document,
                  structVzhledStranky* defaultAppearance, int* changedDefault, BOOL withPaperPage);
    ~CPageSetupDlg() override;

    INT_PTR DoModal() override;
    // Adds the button "Výc&hozí..." (shown when there is a default appearance to change).
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void SetAsDefault();
    BOOL SelectPage(int index);
    int PageCount() const { return m_bWithPaperPage ? 2 : 1; }

    structVzhledStranky m_copy;
    structVzhledStranky* m_pCaller;
    structVzhledStranky* m_pDefault;
    int* m_pChangedDefault;
    BOOL m_bWithPaperPage;
    CPPPSOkraje m_pageOkraje;
    CPPPSFormat m_pageFormat;
    CButton m_btnDefault;
};
