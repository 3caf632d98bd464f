// Dialogs: modal and modeless, from a resource or a template in memory, and the value
// exchange between the controls and the members.
#include "afxwnd.h"
#include "afxseams.h"
#include <float.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <errno.h>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

HWND AfxCreateBoundDialog(CWnd* pWnd, HINSTANCE hInst, LPCDLGTEMPLATEA tpl, HWND hParent, DLGPROC proc);

// The dialog procedure of the dialog manager: everything reaches the object through the
// window procedure it was bound with (AfxWndProc), so nothing is left to do here.
static INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

void CDialog::Construct(LPCSTR lpszTemplateName, CWnd* pParentWnd, HINSTANCE hTemplateModule)
{
    m_nIDHelp = IS_INTRESOURCE(lpszTemplateName) ? (UINT)(UINT_PTR)lpszTemplateName : 0;
    m_lpszTemplateName = lpszTemplateName;
    m_hTemplateModule = hTemplateModule;
    m_pParentWnd = pParentWnd;
    m_lpDialogTemplate = NULL;
    m_bModal = FALSE;
    m_bEnded = FALSE;
    m_nModalResult = -1;
}

CDialog::~CDialog()
{
    if (m_hWnd != NULL && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
}

BOOL CDialog::CreateFromResource(HINSTANCE hInst, LPCSTR lpszTemplateName, CWnd* pParentWnd)
{
    HRSRC res = ::FindResourceA(hInst, lpszTemplateName, (LPCSTR)RT_DIALOG);
    HGLOBAL h = res ? ::LoadResource(hInst, res) : NULL;
    LPCDLGTEMPLATEA tpl = h ? (LPCDLGTEMPLATEA)::LockResource(h) : NULL;
    if (tpl == NULL)
        return FALSE;
    m_lpszTemplateName = lpszTemplateName;
    m_hTemplateModule = hInst;
    return CreateIndirect(tpl, pParentWnd);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATEA lpDialogTemplate, CWnd* pParentWnd)
{
    if (m_hWnd != NULL || lpDialogTemplate == NULL)
        return FALSE;
    AfxInitCommonControls();
    if (pParentWnd != NULL)
        m_pParentWnd = pParentWnd;
    HWND hParent = SafeHwnd(m_pParentWnd);
    m_bEnded = FALSE;
    // Bound while it is made: WM_INITDIALOG and everything before it reach the object.
    HWND hWnd = AfxCreateBoundDialog(this, m_hTemplateModule ? m_hTemplateModule : GetModuleHandleA(NULL),
                                     lpDialogTemplate, hParent, AfxDlgProc);
    return hWnd != NULL && m_hWnd == hWnd;
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATEA lpDialogTemplate, CWnd* pParentWnd)
{
    m_lpDialogTemplate = lpDialogTemplate;
    if (pParentWnd != NULL)
        m_pParentWnd = pParentWnd;
    return lpDialogTemplate != NULL;
}

INT_PTR CDialog::DoModal()
{
    // A stand-in answer for the template (a test's) ends the dialog before it is made.
    UINT nIDTemplate = IS_INTRESOURCE(m_lpszTemplateName) ? (UINT)(UINT_PTR)m_lpszTemplateName : 0;
    INT_PTR answer;
    if (nIDTemplate != 0 && AfxAnswerModal(nIDTemplate, this, NULL, &answer))
        return answer;

    LPCDLGTEMPLATEA tpl = m_lpDialogTemplate;
    if (tpl == NULL && m_lpszTemplateName != NULL) {
        HINSTANCE hInst = m_hTemplateModule ? m_hTemplateModule : GetModuleHandleA(NULL);
        HRSRC res = ::FindResourceA(hInst, m_lpszTemplateName, (LPCSTR)RT_DIALOG);
        HGLOBAL h = res ? ::LoadResource(hInst, res) : NULL;
        tpl = h ? (LPCDLGTEMPLATEA)::LockResource(h) : NULL;
    }
    if (tpl == NULL)
        return -1;

    // The owner is the given parent's top-level window, else the active window of the
    // program; it is disabled while the dialog runs, as with the system's modal dialogs.
    HWND hOwner = SafeHwnd(m_pParentWnd);
    if (hOwner == NULL) {
        CWinApp* app = AfxGetApp();
        hOwner = app && app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : ::GetActiveWindow();
    }
    while (hOwner != NULL && (::GetWindowLongA(hOwner, GWL_STYLE) & WS_CHILD))
        hOwner = ::GetParent(hOwner);
    BOOL enableOwner = FALSE;
    if (hOwner != NULL && ::IsWindowEnabled(hOwner)) {
        ::EnableWindow(hOwner, FALSE);
        enableOwner = TRUE;
    }
    CWnd* savedParent = m_pParentWnd;
    m_pParentWnd = hOwner ? CWnd::FromHandle(hOwner) : nullptr;
    m_bModal = TRUE;
    m_nModalResult = -1;
    if (CreateIndirect(tpl, m_pParentWnd)) {
        if (!m_bEnded && (GetStyle() & WS_VISIBLE) == 0)
            ShowWindow(SW_SHOWNORMAL);
        if (!m_bEnded)
            RunModalLoop();
    }
    if (enableOwner)
        ::EnableWindow(hOwner, TRUE);
    if (m_hWnd != NULL) {
        // Hide first, so that the owner is active again before the dialog goes.
        ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        if (hOwner != NULL && ::GetActiveWindow() == m_hWnd)
            ::SetActiveWindow(hOwner);
        DestroyWindow();
    }
    m_bModal = FALSE;
    m_pParentWnd = savedParent;
    return m_nModalResult;
}

int CDialog::RunModalLoop()
{
    MSG msg;
    while (!m_bEnded) {
        if (!::GetMessageA(&msg, NULL, 0, 0)) {
            // WM_QUIT ends the dialog and is passed on to the outer loop.
            ::PostQuitMessage((int)msg.wParam);
            m_nModalResult = IDCANCEL;
            break;
        }
        if (!AfxPreTranslateMessage(&msg, m_hWnd)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    if (m_bModal) {
        m_bEnded = TRUE;
        // Wakes the modal loop when it waits in GetMessage.
        ::PostMessageA(m_hWnd, WM_NULL, 0, 0);
    } else if (m_hWnd != NULL) {
        // A modeless dialog is hidden; its owner destroys it.
        ::ShowWindow(m_hWnd, SW_HIDE);
    }
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    // Keyboard messages of the dialog and its controls get the dialog's navigation
    // (Tab, arrows, Enter, Escape, mnemonics).
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hWnd != NULL &&
        (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)))
        return ::IsDialogMessageA(m_hWnd, pMsg);
    return FALSE;
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_INITDIALOG) {
        *pResult = OnInitDialog();
        return TRUE;
    }
    BOOL handled = CWnd::OnWndMsg(message, wParam, lParam, pResult);
    // A control that asks its parent's answer through the dialog manager reads it from
    // DWLP_MSGRESULT (the return value of the dialog procedure is not the answer there).
    if (handled && message == WM_NOTIFY && m_hWnd != NULL)
        ::SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, *pResult);
    return handled;
}

// --- value exchange ---------------------------------------------------------------------------

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_hWndLastControl(NULL), m_bEditLastControl(FALSE),
      m_bFailed(FALSE)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND h = ::GetDlgItem(CWnd::SafeHwnd(m_pDlgWnd), nIDC);
    m_hWndLastControl = h;
    m_bEditLastControl = FALSE;
    return h;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND h = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return h;
}

void CDataExchange::Fail()
{
    if (m_bFailed)
        return;
    m_bFailed = TRUE;
    if (m_hWndLastControl != NULL && m_bSaveAndValidate) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl)
            ::SendMessageA(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
}

namespace {

// The control of one exchange step, or NULL when an earlier step failed (the pass stops at the
// first failure) or the dialog has no such control.
HWND ExchangeCtrl(CDataExchange* pDX, int nIDC, bool edit)
{
    if (pDX->m_bFailed)
        return NULL;
    return edit ? pDX->PrepareEditCtrl(nIDC) : pDX->PrepareCtrl(nIDC);
}

// The selected index of a list box or combo box: the two differ only in their messages.
void ExchangeSelection(CDataExchange* pDX, int nIDC, int& index, UINT getMsg, UINT setMsg)
{
    HWND h = ExchangeCtrl(pDX, nIDC, false);
    if (h == NULL)
        return;
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessageA(h, getMsg, 0, 0);
    else
        ::SendMessageA(h, setMsg, index, 0);
}

CString ControlText(HWND h)
{
    CString s;
    int n = ::GetWindowTextLengthA(h);
    int got = ::GetWindowTextA(h, s.GetBuffer(n), n + 1);
    s.ReleaseBuffer(got);
    return s;
}

void Refuse(CDataExchange* pDX, LPCSTR text)
{
    AfxMessageBox(text, MB_ICONEXCLAMATION);
    pDX->Fail();
}

// Whole number of a control: optional sign, digits, spaces around; anything else is refused.
BOOL ParseLong(LPCSTR s, long long& value)
{
    while (*s == ' ' || *s == '\t')
        ++s;
    if (*s == '\0')
        return FALSE;
    char* end = nullptr;
    errno = 0;
    value = strtoll(s, &end, 10);
    if (end == s || errno == ERANGE)
        return FALSE;
    while (*end == ' ' || *end == '\t')
        ++end;
    return *end == '\0';
}

// A number; a decimal comma is taken like a point (the C locale is never changed).
BOOL ParseDouble(LPCSTR s, double& value)
{
    CString text(s);
    text.Replace(',', '.');
    text.Trim();
    if (text.IsEmpty())
        return FALSE;
    char* end = nullptr;
    errno = 0;
    value = strtod(text, &end);
    return end != (LPCSTR)text && *end == '\0' && errno != ERANGE;
}

template <class T>
void ExchangeWhole(CDataExchange* pDX, int nIDC, T& value, long long lo, long long hi, bool isUnsigned)
{
    HWND h = ExchangeCtrl(pDX, nIDC, true);
    if (h == NULL)
        return;
    if (pDX->m_bSaveAndValidate) {
        long long v;
        if (!ParseLong(ControlText(h), v) || v < lo || v > hi) {
            Refuse(pDX, "Zadejte celé číslo.");
            return;
        }
        value = (T)v;
    } else {
        char buf[32];
        if (isUnsigned)
            snprintf(buf, sizeof buf, "%llu", (unsigned long long)value);
        else
            snprintf(buf, sizeof buf, "%lld", (long long)value);
        ::SetWindowTextA(h, buf);
    }
}

template <class T>
void ExchangeReal(CDataExchange* pDX, int nIDC, T& value, int digits)
{
    HWND h = ExchangeCtrl(pDX, nIDC, true);
    if (h == NULL)
        return;
    if (pDX->m_bSaveAndValidate) {
        double v;
        if (!ParseDouble(ControlText(h), v)) {
            Refuse(pDX, "Zadejte číslo.");
            return;
        }
        value = (T)v;
    } else {
        char buf[64];
        snprintf(buf, sizeof buf, "%.*g", digits, (double)value);
        ::SetWindowTextA(h, buf);
    }
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) { ExchangeWhole(pDX, nIDC, value, INT_MIN, INT_MAX, false); }
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) { ExchangeWhole(pDX, nIDC, value, 0, UINT_MAX, true); }
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) { ExchangeWhole(pDX, nIDC, value, LONG_MIN, LONG_MAX, false); }
void DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value) { ExchangeWhole(pDX, nIDC, value, 0, ULONG_MAX, true); }
void DDX_Text(CDataExchange* pDX, int nIDC, short& value) { ExchangeWhole(pDX, nIDC, value, SHRT_MIN, SHRT_MAX, false); }
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) { ExchangeWhole(pDX, nIDC, value, 0, 255, true); }
void DDX_Text(CDataExchange* pDX, int nIDC, float& value) { ExchangeReal(pDX, nIDC, value, FLT_DIG); }
void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { ExchangeReal(pDX, nIDC, value, DBL_DIG); }

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND h = ExchangeCtrl(pDX, nIDC, true);
    if (h == NULL)
        return;
    if (pDX->m_bSaveAndValidate)
        value = ControlText(h);
    else
        ::SetWindowTextA(h, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, LPSTR value, int nMaxLen)
{
    if (pDX->m_bFailed || value == NULL || nMaxLen <= 0)
        return;
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (h == NULL)
        return;
    if (pDX->m_bSaveAndValidate) {
        ::GetWindowTextA(h, value, nMaxLen);
    } else {
        ::SendMessageA(h, EM_LIMITTEXT, nMaxLen - 1, 0);
        ::SetWindowTextA(h, value);
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND h = ExchangeCtrl(pDX, nIDC, false);
    if (h == NULL)
        return;
    if (pDX->m_bSaveAndValidate)
        value = (int)::SendMessageA(h, BM_GETCHECK, 0, 0);
    else
        ::SendMessageA(h, BM_SETCHECK, (WPARAM)(value < 0 || value > 2 ? 0 : value), 0);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND h = ExchangeCtrl(pDX, nIDC, false);
    if (h == NULL)
        return;
    if (pDX->m_bSaveAndValidate)
        value = -1;
    // The group: from nIDC up to (not including) the next control with WS_GROUP.
    int index = 0;
    do {
        LRESULT code = ::SendMessageA(h, WM_GETDLGCODE, 0, 0);
        if (code & DLGC_RADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessageA(h, BM_GETCHECK, 0, 0) == BST_CHECKED)
                    value = index;
            } else {
                ::SendMessageA(h, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
            }
            ++index;
        }
        h = ::GetWindow(h, GW_HWNDNEXT);
    } while (h != NULL && !(::GetWindowLongA(h, GWL_STYLE) & WS_GROUP));
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    ExchangeSelection(pDX, nIDC, index, LB_GETCURSEL, LB_SETCURSEL);
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    ExchangeSelection(pDX, nIDC, index, CB_GETCURSEL, CB_SETCURSEL);
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND h = ExchangeCtrl(pDX, nIDC, false);
    if (h == NULL)
        return;
    if (pDX->m_bSaveAndValidate) {
        int i = (int)::SendMessageA(h, LB_GETCURSEL, 0, 0);
        value.Empty();
        if (i >= 0) {
            int n = (int)::SendMessageA(h, LB_GETTEXTLEN, i, 0);
            if (n >= 0) {
                ::SendMessageA(h, LB_GETTEXT, i, (LPARAM)value.GetBuffer(n));
                value.ReleaseBuffer(n);
            }
        }
    } else if (::SendMessageA(h, LB_SELECTSTRING, (WPARAM)-1, (LPARAM)(LPCSTR)value) == LB_ERR) {
        ::SendMessageA(h, LB_SETCURSEL, (WPARAM)-1, 0);
    }
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND h = ExchangeCtrl(pDX, nIDC, false);
    if (h == NULL)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = ControlText(h);
    } else if (::SendMessageA(h, CB_SELECTSTRING, (WPARAM)-1, (LPARAM)(LPCSTR)value) == CB_ERR) {
        ::SetWindowTextA(h, value);
    }
}

void DDX_Scroll(CDataExchange* pDX, int nIDC, int& value)
{
    HWND h = ExchangeCtrl(pDX, nIDC, false);
    if (h == NULL)
        return;
    if (pDX->m_bSaveAndValidate)
        value = ::GetScrollPos(h, SB_CTL);
    else
        ::SetScrollPos(h, SB_CTL, value, TRUE);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd != NULL)
        return;
    HWND h = pDX->PrepareCtrl(nIDC);
    if (h == NULL || !rControl.SubclassWindow(h))
        pDX->m_bFailed = TRUE;
}

namespace {
template <class T>
void CheckRange(CDataExchange* pDX, T value, T minVal, T maxVal, LPCSTR fmt)
{
    if (pDX->m_bFailed || !pDX->m_bSaveAndValidate)
        return;
    if (value < minVal || value > maxVal) {
        char text[160];
        snprintf(text, sizeof text, fmt, minVal, maxVal);
        Refuse(pDX, text);
    }
}
}  // namespace

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, "Zadejte celé číslo od %d do %d.");
}
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, "Zadejte celé číslo od %u do %u.");
}
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, "Zadejte celé číslo od %ld do %ld.");
}
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, "Zadejte celé číslo od %lu do %lu.");
}
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal)
{
    CheckRange(pDX, (int)value, (int)minVal, (int)maxVal, "Zadejte celé číslo od %d do %d.");
}
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal)
{
    CheckRange(pDX, (int)value, (int)minVal, (int)maxVal, "Zadejte celé číslo od %d do %d.");
}
void DDV_MinMaxFloat(CDataExchange* pDX, float const& value, float minVal, float maxVal)
{
    CheckRange(pDX, (double)value, (double)minVal, (double)maxVal, "Zadejte číslo od %g do %g.");
}
void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, "Zadejte číslo od %g do %g.");
}

void DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars)
{
    if (pDX->m_bFailed)
        return;
    if (!pDX->m_bSaveAndValidate) {
        if (pDX->m_hWndLastControl != NULL && pDX->m_bEditLastControl)
            ::SendMessageA(pDX->m_hWndLastControl, EM_LIMITTEXT, nChars, 0);
        return;
    }
    if (value.GetLength() > nChars) {
        char text[80];
        snprintf(text, sizeof text, "Zadejte nejvýše %d znaků.", nChars);
        Refuse(pDX, text);
    }
}
