#include "ppropertypage.h"

#include <string.h>

#include "focusrestore.h"
#include "mdidialogholder.h"
#include "pdialog.h"

CPPropertyPage::CPPropertyPage(UINT templateId)
    : CPropertyPage(templateId), m_hRememberedFocus(NULL), m_nReserved(0), m_bResizing(FALSE), m_ToolList(10, 1, 1)
{
    ::SetRectEmpty(&m_rcLastClient);
}

CPPropertyPage::~CPPropertyPage()
{
    if (m_ToolTip.m_hWnd)
        m_ToolTip.DestroyWindow();
    m_ToolList.DeleteAll();
}

BEGIN_MESSAGE_MAP(CPPropertyPage, CPropertyPage)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

BOOL CPPropertyPage::FinishPass(CTransfer& t) { return FinishTransferPass(t); }

BOOL CPPropertyPage::TransferData(int direction)
{
    CTransfer t(direction, m_hWnd);
    Transfer(&t);
    return FinishPass(t);
}

BOOL CPPropertyPage::CheckData()
{
    CTransfer t(1, m_hWnd);
    Validate(&t);
    return FinishPass(t);
}

void CPPropertyPage::Transfer(CTransfer*) {}

void CPPropertyPage::Validate(CTransfer*) {}

void CPPropertyPage::EnableChild(int id, BOOL enable) { EnableDialogChild(m_hWnd, id, enable); }

void CPPropertyPage::SetChildEditable(int id, BOOL editable, BOOL clearWhenReadOnly)
{
    SetDialogChildEditable(m_hWnd, id, editable, clearWhenReadOnly);
}

void CPPropertyPage::ShowChild(int id, BOOL show) { ShowDialogChild(m_hWnd, id, show); }

BOOL CPPropertyPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    TransferData(0);
    if (m_ToolTip.Create(this, 0)) {
        m_ToolTip.Activate(TRUE);
        m_ToolTip.SetFont(GetFont());
    }
    return TRUE;
}

void CPPropertyPage::OnOK()
{
    // A page whose values are refused does not reach the base: the sheet stays open on it and
    // none of its values go into the data.
    if (CheckData() && TransferData(1))
        CPropertyPage::OnOK();
}

BOOL CPPropertyPage::OnSetActive()
{
    char className[32] = "";
    HWND focus = ::GetFocus();
    if (!focus || !::GetClassNameA(focus, className, sizeof(className)) || strcmp(className, "SysTabControl32") != 0)
        PostMessage(WM_SETFOCUS);
    return CPropertyPage::OnSetActive();
}

HBRUSH CPPropertyPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH brush = CPropertyPage::OnCtlColor(pDC, pWnd, nCtlColor);
    ColourLabelText(pDC, pWnd, nCtlColor);
    return brush;
}

void CPPropertyPage::RememberFocus()
{
    HWND focus = ::GetFocus();
    if (focus && ::IsChild(m_hWnd, focus))
        m_hRememberedFocus = focus;
}

LRESULT CPPropertyPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_REMEMBER_FOCUS:
        RememberFocus();
        return 0;
    case WM_NCACTIVATE:
        if (!wParam)
            RememberFocus();
        break;
    case WM_SETFOCUS: {
        LRESULT result = CPropertyPage::WindowProc(message, wParam, lParam);
        if (m_hRememberedFocus && ::IsWindow(m_hRememberedFocus))
            RestoreRememberedFocus(m_hRememberedFocus);
        return result;
    }
    case WM_SIZE:
        if (wParam == SIZE_RESTORED) {
            // No page of the system has resizing rules: only the size is kept.
            LRESULT result = CPropertyPage::WindowProc(message, wParam, lParam);
            ::SetRect(&m_rcLastClient, 0, 0, (short)LOWORD(lParam), (short)HIWORD(lParam));
            return result;
        }
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        RelayToolTipEvent(m_ToolTip, m_hWnd, message, wParam, lParam);
        break;
    }
    return CPropertyPage::WindowProc(message, wParam, lParam);
}
