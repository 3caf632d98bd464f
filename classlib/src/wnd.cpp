// CCmdTarget's message maps, CWnd (binding of handles, routing of messages), the message
// loop of the application object.
#include "afxwnd.h"
#include "afxseams.h"
#include <unordered_map>
#include <vector>
#include <string.h>
#include <stdio.h>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

// Kept equal to WM_IDLEUPDATECMDUI of the frames.
#define WM_IDLEUPDATECMDUI_MSG 0x0363

// Kept by the drawing and menu parts of the library.
void AfxDeleteTempGdiObjects();
void AfxDeleteTempMenus();
CMenu* AfxMenuOfItem(HWND hWndOwner, UINT nItemID);

namespace {

// Windows bound to objects, for every thread (a window may be sent messages from another
// thread's SendMessage, but it is always handled on its own thread).
SRWLOCK permanentLock = SRWLOCK_INIT;
std::unordered_map<HWND, CWnd*>& PermanentMap()
{
    static std::unordered_map<HWND, CWnd*>* map = new std::unordered_map<HWND, CWnd*>;
    return *map;
}

// Per-thread state: the window being created, the creation hook, the message in hand and
// the wrappers made by FromHandle.
struct ThreadState
{
    CWnd* pWndInit = nullptr;
    HHOOK hHookCbt = nullptr;
    int nHookUsers = 0;
    MSG lastMsg = {};
    std::unordered_map<HWND, CWnd*> tempWnds;
};
thread_local ThreadState t_state;

CWnd* LookupPermanent(HWND h)
{
    AcquireSRWLockShared(&permanentLock);
    auto& map = PermanentMap();
    auto it = map.find(h);
    CWnd* p = it == map.end() ? nullptr : it->second;
    ReleaseSRWLockShared(&permanentLock);
    return p;
}

void SetPermanent(HWND h, CWnd* p)
{
    AcquireSRWLockExclusive(&permanentLock);
    if (p)
        PermanentMap()[h] = p;
    else
        PermanentMap().erase(h);
    ReleaseSRWLockExclusive(&permanentLock);
}

const char plainClassName[] = "ClasslibWnd";
// The window procedure a bound window had before, kept with the window as well: a window
// whose object let go of it (Detach) still works as before instead of falling back to
// the bare default procedure.
const char superProp[] = "Classlib.Super";

}  // namespace

// --- message maps --------------------------------------------------------------------------

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

static bool IsCtlColor(UINT msg) { return msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC; }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(const AFX_MSGMAP* pMap, UINT nMsg, UINT nCode, UINT nID)
{
    if (IsCtlColor(nMsg))
        nMsg = AFX_WM_CTLCOLOR;
    else if (nMsg >= WM_REFLECT_BASE && IsCtlColor(nMsg - WM_REFLECT_BASE))
        nMsg = WM_REFLECT_BASE + AFX_WM_CTLCOLOR;
    bool withCode = nMsg == WM_COMMAND || nMsg == WM_NOTIFY || nMsg == WM_REFLECT_BASE + WM_COMMAND ||
                    nMsg == WM_REFLECT_BASE + WM_NOTIFY;
    bool withId = nMsg == WM_COMMAND || nMsg == WM_NOTIFY;
    for (; pMap != nullptr; pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = pMap->lpEntries; e->pfn != nullptr; ++e) {
            if (e->nMessage != nMsg)
                continue;
            if (withCode && e->nCode != nCode)
                continue;
            if (withId && (nID < e->nID || nID > e->nLastID))
                continue;
            return e;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    if (AFX_IS_NOTIFY_CODE(nCode)) {
        // The whole code is the one of the notification itself (the packed one has 16 bits).
        AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(pExtra);
        if (n == nullptr || n->pNMHDR == nullptr)
            return FALSE;
        const AFX_MSGMAP_ENTRY* e = FindMessageEntry(GetMessageMap(), WM_NOTIFY, n->pNMHDR->code, nID);
        if (e == nullptr)
            return FALSE;
        LRESULT dummy = 0;
        return e->pfn(this, e, WM_NOTIFY, nID, (LPARAM)n->pNMHDR, n->pResult ? n->pResult : &dummy);
    }
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(GetMessageMap(), WM_COMMAND, (UINT)nCode, nID);
    if (e == nullptr)
        return FALSE;
    if (pHandlerInfo != nullptr) {
        static_cast<AFX_CMDHANDLERINFO*>(pHandlerInfo)->pTarget = this;
        return TRUE;
    }
    LRESULT result = 0;
    if (nCode == CN_UPDATE_COMMAND_UI)
        return e->pfn(this, e, WM_COMMAND, MAKEWPARAM(nID, 0xFFFF), (LPARAM)pExtra, &result);
    return e->pfn(this, e, WM_COMMAND, MAKEWPARAM(nID, nCode), 0, &result);
}

// --- binding of windows ---------------------------------------------------------------------

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = LookupPermanent(hWnd);
    if (pWnd == nullptr) {
        WNDPROC super = (WNDPROC)GetPropA(hWnd, superProp);
        if (message == WM_NCDESTROY)
            RemovePropA(hWnd, superProp);
        if (super != nullptr)
            return ::CallWindowProcA(super, hWnd, message, wParam, lParam);
        return ::DefWindowProcA(hWnd, message, wParam, lParam);
    }
    MSG saved = t_state.lastMsg;
    t_state.lastMsg.hwnd = hWnd;
    t_state.lastMsg.message = message;
    t_state.lastMsg.wParam = wParam;
    t_state.lastMsg.lParam = lParam;
    LRESULT result;
    if (message == WM_NCDESTROY) {
        // The last message: let the window and its old procedure see it, then unbind, and
        // only then tell the object (which may delete itself).
        result = pWnd->WindowProc(message, wParam, lParam);
        RemovePropA(hWnd, superProp);
        if (LookupPermanent(hWnd) == pWnd) {
            if (pWnd->m_pfnSuper && (WNDPROC)GetWindowLongPtrA(hWnd, GWLP_WNDPROC) == AfxWndProc)
                SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)pWnd->m_pfnSuper);
            pWnd->Detach();
        }
        pWnd->PostNcDestroy();
    } else {
        result = pWnd->WindowProc(message, wParam, lParam);
    }
    t_state.lastMsg = saved;
    return result;
}

// Binds the window being made by CreateEx before it gets its first message.
LRESULT CALLBACK AfxCbtFilterHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && t_state.pWndInit != nullptr) {
        CWnd* pWnd = t_state.pWndInit;
        t_state.pWndInit = nullptr;
        HWND hWnd = (HWND)wParam;
        pWnd->Attach(hWnd);
        pWnd->PreSubclassWindow();
        WNDPROC old = (WNDPROC)SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)AfxWndProc);
        if (old != AfxWndProc) {
            pWnd->m_pfnSuper = old;
            SetPropA(hWnd, superProp, (HANDLE)old);
        }
    }
    return CallNextHookEx(t_state.hHookCbt, code, wParam, lParam);
}

namespace {
struct CreationHook
{
    explicit CreationHook(CWnd* pWnd)
    {
        if (t_state.nHookUsers++ == 0)
            t_state.hHookCbt = SetWindowsHookExA(WH_CBT, AfxCbtFilterHook, NULL, GetCurrentThreadId());
        saved = t_state.pWndInit;
        t_state.pWndInit = pWnd;
    }
    ~CreationHook()
    {
        t_state.pWndInit = saved;
        if (--t_state.nHookUsers == 0 && t_state.hHookCbt) {
            UnhookWindowsHookEx(t_state.hHookCbt);
            t_state.hHookCbt = nullptr;
        }
    }
    CWnd* saved;
};
}  // namespace

// The next window this thread makes is bound to pWnd (an MDI child made through the MDI
// client, a property sheet made by the system); AfxUnhookWindowCreate ends it. TRUE from
// the unhook when the window was bound.
void AfxHookWindowCreate(CWnd* pWnd)
{
    if (t_state.nHookUsers++ == 0)
        t_state.hHookCbt = SetWindowsHookExA(WH_CBT, AfxCbtFilterHook, NULL, GetCurrentThreadId());
    t_state.pWndInit = pWnd;
}

BOOL AfxUnhookWindowCreate()
{
    BOOL bound = t_state.pWndInit == nullptr;
    t_state.pWndInit = nullptr;
    if (--t_state.nHookUsers == 0 && t_state.hHookCbt) {
        UnhookWindowsHookEx(t_state.hHookCbt);
        t_state.hHookCbt = nullptr;
    }
    return bound;
}

// A dialog made from a template, bound to its object like a window of CreateEx.
HWND AfxCreateBoundDialog(CWnd* pWnd, HINSTANCE hInst, LPCDLGTEMPLATEA tpl, HWND hParent, DLGPROC proc)
{
    CreationHook hook(pWnd);
    return ::CreateDialogIndirectParamA(hInst, tpl, hParent, proc, 0);
}

CWnd::CWnd() : m_hWnd(NULL), m_pfnSuper(NULL) {}

CWnd::~CWnd()
{
    if (m_hWnd != NULL && LookupPermanent(m_hWnd) == this) {
        // The object goes first: the window must not call into it any more.
        HWND h = m_hWnd;
        ::DestroyWindow(h);
        if (m_hWnd != NULL)
            Detach();
    }
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) { return hWnd ? LookupPermanent(hWnd) : nullptr; }

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (hWnd == NULL)
        return nullptr;
    if (CWnd* p = LookupPermanent(hWnd))
        return p;
    auto& temp = t_state.tempWnds;
    auto it = temp.find(hWnd);
    if (it != temp.end())
        return it->second;
    CWnd* p = new CWnd;
    p->m_hWnd = hWnd;  // a wrapper only: not in the permanent map, never destroys the window
    temp[hWnd] = p;
    return p;
}

void AfxDeleteTempMaps()
{
    for (auto& kv : t_state.tempWnds) {
        kv.second->m_hWnd = NULL;
        delete kv.second;
    }
    t_state.tempWnds.clear();
    AfxDeleteTempGdiObjects();
    AfxDeleteTempMenus();
}

BOOL CWnd::Attach(HWND hWndNew)
{
    if (hWndNew == NULL || m_hWnd != NULL)
        return FALSE;
    m_hWnd = hWndNew;
    SetPermanent(hWndNew, this);
    // A wrapper of the same handle made earlier is now stale.
    auto it = t_state.tempWnds.find(hWndNew);
    if (it != t_state.tempWnds.end()) {
        it->second->m_hWnd = NULL;
        delete it->second;
        t_state.tempWnds.erase(it);
    }
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND h = m_hWnd;
    if (h != NULL && LookupPermanent(h) == this)
        SetPermanent(h, nullptr);
    m_hWnd = NULL;
    return h;
}

void CWnd::PreSubclassWindow() {}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!::IsWindow(hWnd) || LookupPermanent(hWnd) != nullptr || !Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    WNDPROC old = (WNDPROC)SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)AfxWndProc);
    if (old != AfxWndProc) {
        m_pfnSuper = old;
        SetPropA(hWnd, superProp, (HANDLE)old);
    }
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND hCtl = ::GetDlgItem(SafeHwnd(pParent), (int)nID);
    return hCtl != NULL && SubclassWindow(hCtl);
}

HWND CWnd::UnsubclassWindow()
{
    if (m_pfnSuper != NULL)
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
    RemovePropA(m_hWnd, superProp);
    m_pfnSuper = NULL;
    return Detach();
}

LPCSTR CWnd::RegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    // One class per combination, named after it, registered in the library's module.
    static thread_local char name[96];
    snprintf(name, sizeof name, "Classlib:%x:%p:%p:%p", nClassStyle, (void*)hCursor, (void*)hbrBackground,
             (void*)hIcon);
    HINSTANCE hInst = AfxModuleFromAddress((const void*)&AfxWndProc);
    WNDCLASSA wc;
    if (!GetClassInfoA(hInst, name, &wc)) {
        memset(&wc, 0, sizeof wc);
        wc.style = nClassStyle;
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = hInst;
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.hIcon = hIcon;
        wc.lpszClassName = name;
        RegisterClassA(&wc);
    }
    return name;
}

static LPCSTR PlainClass()
{
    HINSTANCE hInst = AfxModuleFromAddress((const void*)&AfxWndProc);
    WNDCLASSA wc;
    if (!GetClassInfoA(hInst, plainClassName, &wc)) {
        memset(&wc, 0, sizeof wc);
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = hInst;
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
        wc.lpszClassName = plainClassName;
        RegisterClassA(&wc);
    }
    return plainClassName;
}

BOOL AfxInitCommonControls(DWORD dwICC)
{
    INITCOMMONCONTROLSEX icc = {sizeof icc, dwICC};
    return InitCommonControlsEx(&icc);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (cs.lpszClass == NULL)
        cs.lpszClass = PlainClass();
    return TRUE;
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, LPVOID lpParam)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, SafeHwnd(pParentWnd), (HMENU)(UINT_PTR)nID, lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    if (m_hWnd != NULL)
        return FALSE;
    static LONG commonControlsDone = 0;
    if (InterlockedExchange(&commonControlsDone, 1) == 0)
        AfxInitCommonControls();
    CREATESTRUCTA cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = (LONG)dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = NULL;  // found below from the class, unless PreCreateWindow says
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    if (cs.hInstance == NULL) {
        // A class of this process is registered for one module: the library's own
        // classes, else the program's. A class of another library is found when its
        // PreCreateWindow gives that library's instance.
        WNDCLASSEXA wc = {sizeof wc};
        HINSTANCE lib = AfxModuleFromAddress((const void*)&AfxWndProc);
        cs.hInstance = GetClassInfoExA(lib, cs.lpszClass, &wc) ? lib : GetModuleHandleA(NULL);
    }
    HWND hWnd;
    {
        CreationHook hook(this);
        hWnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, (DWORD)cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                 cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    }
    // A window that failed in WM_CREATE has been destroyed (and unbound) already.
    return hWnd != NULL && m_hWnd == hWnd;
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == NULL)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}

void CWnd::PostNcDestroy() {}

void CWnd::OnNcDestroy()
{
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    Default();
}

// --- routing of messages -------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_CTLCOLOR()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper != NULL)
        return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    const MSG& m = t_state.lastMsg;
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

const MSG* CWnd::GetCurrentMessage() { return &t_state.lastMsg; }

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT dummy = 0;
    if (pResult == nullptr)
        pResult = &dummy;
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam)) {
            *pResult = 0;
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_NOTIFY) {
        NMHDR* nm = (NMHDR*)lParam;
        return nm != nullptr && OnNotify(wParam, lParam, pResult);
    }
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(GetMessageMap(), message, 0, 0);
    if (e == nullptr)
        return FALSE;
    return e->pfn(this, e, message, wParam, lParam, pResult);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    HWND hCtl = (HWND)lParam;
    int nCode = HIWORD(wParam);
    if (hCtl != NULL) {
        // A control's notification: the control object first.
        if (ReflectLastMsg(hCtl))
            return TRUE;
    } else {
        nCode = CN_COMMAND;  // a menu item (0) or an accelerator (1): both are commands
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* nm = (NMHDR*)lParam;
    if (nm->hwndFrom != NULL && ReflectLastMsg(nm->hwndFrom, pResult))
        return TRUE;
    AFX_NOTIFY notify = {pResult, nm};
    return OnCmdMsg((UINT)nm->idFrom, AFX_NOTIFY_CODE(nm->code), &notify, nullptr);
}

BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    CWnd* pChild = LookupPermanent(hWndChild);
    if (pChild == nullptr)
        return FALSE;
    const MSG& m = t_state.lastMsg;
    return pChild->OnChildNotify(m.message, m.wParam, m.lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT dummy = 0;
    if (pResult == nullptr)
        pResult = &dummy;
    UINT code = 0;
    if (message == WM_NOTIFY)
        code = ((NMHDR*)lParam)->code;
    else if (message == WM_COMMAND)
        code = HIWORD(wParam);
    else if (!(IsCtlColor(message) || message == WM_DRAWITEM || message == WM_MEASUREITEM ||
               message == WM_DELETEITEM || message == WM_COMPAREITEM || message == WM_HSCROLL ||
               message == WM_VSCROLL || message == WM_PARENTNOTIFY))
        return FALSE;
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(GetMessageMap(), WM_REFLECT_BASE + message, code, 0);
    if (e == nullptr)
        return FALSE;
    return e->pfn(this, e, message, wParam, lParam, pResult);
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT)
{
    LRESULT result = 0;
    if (pWnd != nullptr && ReflectLastMsg(pWnd->m_hWnd, &result))
        return (HBRUSH)result;
    return (HBRUSH)Default();
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct->CtlType == ODT_MENU) {
        CMenu* pMenu = CMenu::FromHandle((HMENU)lpDrawItemStruct->hwndItem);
        if (pMenu != nullptr) {
            pMenu->DrawItem(lpDrawItemStruct);
            return;
        }
    } else if (ReflectLastMsg(lpDrawItemStruct->hwndItem)) {
        return;
    }
    Default();
}

void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (lpMeasureItemStruct->CtlType == ODT_MENU) {
        // The menu being shown is the one tracked (or the window's); its object answers.
        if (CMenu* pMenu = AfxMenuOfItem(m_hWnd, lpMeasureItemStruct->itemID)) {
            pMenu->MeasureItem(lpMeasureItemStruct);
            return;
        }
    } else if (HWND hCtl = ::GetDlgItem(m_hWnd, (int)lpMeasureItemStruct->CtlID)) {
        if (ReflectLastMsg(hCtl))
            return;
    }
    Default();
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    if (pScrollBar != nullptr && ReflectLastMsg(pScrollBar->m_hWnd))
        return;
    Default();
}

void CWnd::OnVScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    if (pScrollBar != nullptr && ReflectLastMsg(pScrollBar->m_hWnd))
        return;
    Default();
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    for (HWND h = ::GetTopWindow(m_hWnd); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) {
        ::SendMessageA(h, message, wParam, lParam);
        if (bDeep && ::GetTopWindow(h) != NULL) {
            CWnd* p = FromHandle(h);
            p->SendMessageToDescendants(message, wParam, lParam, TRUE);
        }
    }
}

// --- the window ------------------------------------------------------------------------------

static BOOL ModifyLong(HWND h, int index, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD style = (DWORD)GetWindowLongA(h, index);
    DWORD newStyle = (style & ~dwRemove) | dwAdd;
    if (style == newStyle)
        return FALSE;
    SetWindowLongA(h, index, (LONG)newStyle);
    if (nFlags != 0)
        SetWindowPos(h, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) { return ModifyLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags); }

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

CWnd* CWnd::GetTopLevelParent() const
{
    HWND h = m_hWnd;
    HWND parent;
    while ((GetWindowLongA(h, GWL_STYLE) & WS_CHILD) && (parent = ::GetParent(h)) != NULL)
        h = parent;
    return FromHandle(h);
}

CWnd* CWnd::GetParentFrame() const
{
    // The nearest top-level window above this one (never the window itself), null at the
    // top: callers walk GetParentFrame() until null.
    for (HWND h = ::GetParent(m_hWnd); h != NULL; h = ::GetParent(h))
        if (!(GetWindowLongA(h, GWL_STYLE) & WS_CHILD))
            return FromHandle(h);
    return nullptr;
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    // The special values (wndTop, wndTopMost, ...) are passed as pointers to fake handles.
    HWND after = reinterpret_cast<UINT_PTR>(pWndInsertAfter) <= 2 || reinterpret_cast<INT_PTR>(pWndInsertAfter) == -1 ||
                         reinterpret_cast<INT_PTR>(pWndInsertAfter) == -2
                     ? (HWND)pWndInsertAfter
                     : pWndInsertAfter->m_hWnd;
    return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, nFlags);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const
{
    lpwndpl->length = sizeof(WINDOWPLACEMENT);
    return ::GetWindowPlacement(m_hWnd, lpwndpl);
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl)
{
    WINDOWPLACEMENT wp = *lpwndpl;
    wp.length = sizeof wp;
    return ::SetWindowPlacement(m_hWnd, &wp);
}

void CWnd::ClientToScreen(LPRECT lpRect) const { ::MapWindowPoints(m_hWnd, NULL, (LPPOINT)lpRect, 2); }

void CWnd::ScreenToClient(LPRECT lpRect) const { ::MapWindowPoints(NULL, m_hWnd, (LPPOINT)lpRect, 2); }

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    RECT rc, area;
    ::GetWindowRect(m_hWnd, &rc);
    HWND center = pAlternateOwner ? pAlternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    if (GetStyle() & WS_CHILD)
        center = ::GetParent(m_hWnd);
    if (center != NULL && (GetStyle() & WS_CHILD)) {
        ::GetClientRect(center, &area);
        ::MapWindowPoints(center, ::GetParent(m_hWnd), (LPPOINT)&area, 2);
    } else if (center != NULL && ::IsWindowVisible(center) && !::IsIconic(center)) {
        ::GetWindowRect(center, &area);
    } else {
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    }
    int w = rc.right - rc.left, h = rc.bottom - rc.top;
    int x = (area.left + area.right - w) / 2, y = (area.top + area.bottom - h) / 2;
    if (!(GetStyle() & WS_CHILD)) {
        RECT work;
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        if (x + w > work.right) x = work.right - w;
        if (y + h > work.bottom) y = work.bottom - h;
        if (x < work.left) x = work.left;
        if (y < work.top) y = work.top;
    }
    ::SetWindowPos(m_hWnd, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::GetWindowText(CString& rString) const
{
    int n = ::GetWindowTextLengthA(m_hWnd);
    int got = ::GetWindowTextA(m_hWnd, rString.GetBuffer(n), n + 1);
    rString.ReleaseBuffer(got);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    rString.Empty();
    HWND h = ::GetDlgItem(m_hWnd, nID);
    if (h == NULL)
        return 0;
    FromHandle(h)->GetWindowText(rString);
    return rString.GetLength();
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        if (::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED)
            return id;
    return 0;
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask) const
{
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    return TRUE;
}

int CWnd::GetScrollLimit(int nBar) const
{
    SCROLLINFO si = {sizeof si, SIF_RANGE | SIF_PAGE};
    if (!::GetScrollInfo(m_hWnd, nBar, &si))
        return 0;
    int limit = si.nMax - (si.nPage > 0 ? (int)si.nPage - 1 : 0);
    return limit < si.nMin ? si.nMin : limit;
}

int CWnd::ReleaseDC(CDC* pDC) { return ::ReleaseDC(m_hWnd, CDC::SafeHdc(pDC)); }

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    if (lpszCaption == NULL)
        lpszCaption = AfxGetAppName();
    return AfxShowMessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_bFailed;
}

// --- the message loop ----------------------------------------------------------------------

BOOL AfxPreTranslateMessage(MSG* pMsg, HWND hWndStop)
{
    for (HWND h = pMsg->hwnd; h != NULL; h = ::GetParent(h)) {
        CWnd* p = LookupPermanent(h);
        if (p != nullptr && p->PreTranslateMessage(pMsg))
            return TRUE;
        if (h == hWndStop)
            break;
    }
    return FALSE;
}

int CWinApp::Run()
{
    if (m_pMainWnd == nullptr)
        return ExitInstance();
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    for (;;) {
        while (bIdle && !::PeekMessageA(&m_msgCur, NULL, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(lIdleCount++))
                bIdle = FALSE;
        }
        do {
            if (!PumpMessage())
                return ExitInstance();
            if (IsIdleMessage(&m_msgCur)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessageA(&m_msgCur, NULL, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinApp::PumpMessage()
{
    if (!::GetMessageA(&m_msgCur, NULL, 0, 0)) {
        m_nExitCode = (int)m_msgCur.wParam;
        return FALSE;
    }
    if (!PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageA(&m_msgCur);
    }
    return TRUE;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    HWND hMain = CWnd::SafeHwnd(m_pMainWnd);
    if (AfxPreTranslateMessage(pMsg, hMain))
        return TRUE;
    // A window outside the main window's family (an owned popup, a modeless dialog)
    // still lets the main window see the message.
    if (hMain != NULL && pMsg->hwnd != hMain && !::IsChild(hMain, pMsg->hwnd) && m_pMainWnd->PreTranslateMessage(pMsg))
        return TRUE;
    if (m_hAccelTable != NULL && hMain != NULL && pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)
        return ::TranslateAcceleratorA(hMain, m_hAccelTable, pMsg) != 0;
    return FALSE;
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    if (lCount == 0) {
        // The main window and all its windows bring their commands up to date (menus,
        // toolbar buttons, status-bar panes), then the wrappers of the last messages go.
        if (m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != NULL) {
            m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI_MSG, TRUE, 0);
            m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI_MSG, TRUE, 0, TRUE);
        }
        AfxDeleteTempMaps();
    }
    return FALSE;
}

BOOL CWinApp::IsIdleMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
        POINT pt = pMsg->pt;
        if (m_nLastMouseMsg == pMsg->message && pt.x == m_ptLastMouse.x && pt.y == m_ptLastMouse.y)
            return FALSE;
        m_ptLastMouse = pt;
        m_nLastMouseMsg = pMsg->message;
        return TRUE;
    }
    // The caret blink timer and paint messages do not start new idle work.
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118;
}

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }

BOOL CWnd::SetMenu(CMenu* pMenu) { return ::SetMenu(m_hWnd, pMenu ? pMenu->m_hMenu : NULL); }

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const { return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert)); }
