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
