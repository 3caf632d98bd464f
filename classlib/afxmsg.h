// Message maps: a class lists the messages it handles between BEGIN_MESSAGE_MAP and
// END_MESSAGE_MAP. Each entry carries a small dispatch function made by its macro: it
// unpacks wParam/lParam into the handler's own parameters, so a handler with the wrong
// signature is a compile error, not a crash.
//
// Reflection: a control's parent first offers WM_COMMAND and WM_NOTIFY of the control to
// the control object itself (ON_CONTROL_REFLECT, ON_NOTIFY_REFLECT(_EX)), and WM_DRAWITEM,
// WM_MEASUREITEM and WM_CTLCOLOR... when its own map has no handler (or its handler calls
// the base), so an owner-drawn control draws itself.
#pragma once
#include "afxapp.h"

// Reflected messages arrive at the control as WM_REFLECT_BASE + the message.
#define WM_REFLECT_BASE 0xB000
// Stands for every WM_CTLCOLORxxx message in a map entry (the old 16-bit WM_CTLCOLOR).
#define AFX_WM_CTLCOLOR 0x0019

#define DECLARE_MESSAGE_MAP()                               \
protected:                                                  \
    static const AFX_MSGMAP* GetThisMessageMap();           \
    virtual const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                 \
    {                                                                               \
        typedef theClass ThisClass;                                                 \
        typedef baseClass TheBaseClass;                                             \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                        \
            {0, 0, 0, 0, nullptr}                                                \
        };                                                                       \
        static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
        return &map;                                                             \
    }

// The entry with its dispatch function; the body sees pThis (the object as ThisClass),
// pEntry, nMsg, wParam, lParam and pResult and returns TRUE when it handled the message.
#define AFX_MSG_ENTRY(msg, code, id, lastId, ...)                                             \
    {(UINT)(msg), (UINT)(code), (UINT)(id), (UINT)(lastId),                                   \
     [](CCmdTarget* pTarget, const AFX_MSGMAP_ENTRY* pEntry, UINT nMsg, WPARAM wParam,        \
        LPARAM lParam, LRESULT* pResult) -> BOOL {                                            \
         ThisClass* pThis = static_cast<ThisClass*>(pTarget);                                 \
         (void)pThis; (void)pEntry; (void)nMsg; (void)wParam; (void)lParam; (void)pResult;    \
         __VA_ARGS__                                                                          \
     }},

#define AFX_POINT_OF(l) CPoint((int)(short)LOWORD(l), (int)(short)HIWORD(l))

// --- commands and control notifications --------------------------------------------------

#define ON_COMMAND(id, memberFxn) \
    AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id, pThis->memberFxn(); return TRUE;)
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, pThis->memberFxn((UINT)LOWORD(wParam)); return TRUE;)
// Handler BOOL fn(UINT id): FALSE lets the command go on to the next target.
#define ON_COMMAND_EX(id, memberFxn) \
    AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id, return pThis->memberFxn((UINT)LOWORD(wParam));)
#define ON_CONTROL(code, id, memberFxn) \
    AFX_MSG_ENTRY(WM_COMMAND, code, id, id, pThis->memberFxn(); return TRUE;)
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn) \
    AFX_MSG_ENTRY(WM_COMMAND, code, id, idLast, pThis->memberFxn((UINT)LOWORD(wParam)); return TRUE;)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)

// Handler void fn(NMHDR* pNotifyStruct, LRESULT* pResult).
#define ON_NOTIFY(code, id, memberFxn) \
    AFX_MSG_ENTRY(WM_NOTIFY, code, id, id, pThis->memberFxn((NMHDR*)lParam, pResult); return TRUE;)
// Handler void fn(UINT id, NMHDR*, LRESULT*).
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn) \
    AFX_MSG_ENTRY(WM_NOTIFY, code, id, idLast, pThis->memberFxn((UINT)((NMHDR*)lParam)->idFrom, (NMHDR*)lParam, pResult); return TRUE;)

// --- reflected to the control ---------------------------------------------------------------

// Handler void fn(NMHDR*, LRESULT*): the parent does not see the notification.
#define ON_NOTIFY_REFLECT(code, memberFxn) \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, pThis->memberFxn((NMHDR*)lParam, pResult); return TRUE;)
// Handler BOOL fn(NMHDR*, LRESULT*): TRUE keeps the notification from the parent, FALSE
// lets the parent handle it too. *pResult is the answer (TCN_SELCHANGING: TRUE vetoes).
#define ON_NOTIFY_REFLECT_EX(code, memberFxn) \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, return pThis->memberFxn((NMHDR*)lParam, pResult);)
// Handler void fn().
#define ON_CONTROL_REFLECT(code, memberFxn) \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, pThis->memberFxn(); return TRUE;)
// Handler BOOL fn(): FALSE lets the parent handle it too.
#define ON_CONTROL_REFLECT_EX(code, memberFxn) \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, return pThis->memberFxn();)
// Handler HBRUSH CtlColor(CDC* pDC, UINT nCtlColor): a null brush leaves the colours to
// the parent.
#define ON_WM_CTLCOLOR_REFLECT()                                                             \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + AFX_WM_CTLCOLOR, 0, 0, 0,                                \
                  CDC dc; dc.Attach((HDC)wParam);                                            \
                  HBRUSH b = pThis->CtlColor(&dc, nMsg - WM_CTLCOLORMSGBOX); dc.Detach();    \
                  if (b == NULL) return FALSE; *pResult = (LRESULT)b; return TRUE;)

// --- private and registered messages -----------------------------------------------------

// Handler LRESULT fn(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) \
    AFX_MSG_ENTRY(message, 0, 0, 0, *pResult = pThis->memberFxn(wParam, lParam); return TRUE;)
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) \
    AFX_MSG_ENTRY(nMessageVariable, 0, 0, 0, *pResult = pThis->memberFxn(wParam, lParam); return TRUE;)

// --- window messages ----------------------------------------------------------------------

#define AFX_VOID_MSG(msg, call) AFX_MSG_ENTRY(msg, 0, 0, 0, pThis->call; *pResult = 0; return TRUE;)

#define ON_WM_CREATE() \
    AFX_MSG_ENTRY(WM_CREATE, 0, 0, 0, *pResult = pThis->OnCreate((LPCREATESTRUCT)lParam); return TRUE;)
#define ON_WM_DESTROY() AFX_VOID_MSG(WM_DESTROY, OnDestroy())
#define ON_WM_NCDESTROY() AFX_VOID_MSG(WM_NCDESTROY, OnNcDestroy())
#define ON_WM_CLOSE() AFX_VOID_MSG(WM_CLOSE, OnClose())
#define ON_WM_PAINT() AFX_VOID_MSG(WM_PAINT, OnPaint())
#define ON_WM_ERASEBKGND()                                                                     \
    AFX_MSG_ENTRY(WM_ERASEBKGND, 0, 0, 0, CDC dc; dc.Attach((HDC)wParam);                      \
                  *pResult = pThis->OnEraseBkgnd(&dc); dc.Detach(); return TRUE;)
#define ON_WM_SIZE() AFX_VOID_MSG(WM_SIZE, OnSize((UINT)wParam, (short)LOWORD(lParam), (short)HIWORD(lParam)))
#define ON_WM_MOVE() AFX_VOID_MSG(WM_MOVE, OnMove((short)LOWORD(lParam), (short)HIWORD(lParam)))
#define ON_WM_SIZING() AFX_MSG_ENTRY(WM_SIZING, 0, 0, 0, pThis->OnSizing((UINT)wParam, (LPRECT)lParam); *pResult = TRUE; return TRUE;)
#define ON_WM_GETMINMAXINFO() AFX_VOID_MSG(WM_GETMINMAXINFO, OnGetMinMaxInfo((MINMAXINFO*)lParam))
#define ON_WM_WINDOWPOSCHANGING() AFX_VOID_MSG(WM_WINDOWPOSCHANGING, OnWindowPosChanging((WINDOWPOS*)lParam))
#define ON_WM_WINDOWPOSCHANGED() AFX_VOID_MSG(WM_WINDOWPOSCHANGED, OnWindowPosChanged((WINDOWPOS*)lParam))
#define ON_WM_SHOWWINDOW() AFX_VOID_MSG(WM_SHOWWINDOW, OnShowWindow((BOOL)wParam, (UINT)lParam))
#define ON_WM_ENABLE() AFX_VOID_MSG(WM_ENABLE, OnEnable((BOOL)wParam))
#define ON_WM_ACTIVATE() \
    AFX_VOID_MSG(WM_ACTIVATE, OnActivate(LOWORD(wParam), CWnd::FromHandle((HWND)lParam), (BOOL)HIWORD(wParam)))
#define ON_WM_TIMER() AFX_VOID_MSG(WM_TIMER, OnTimer((UINT_PTR)wParam))
#define ON_WM_CTLCOLOR()                                                                        \
    AFX_MSG_ENTRY(AFX_WM_CTLCOLOR, 0, 0, 0, CDC dc; dc.Attach((HDC)wParam);                     \
                  *pResult = (LRESULT)pThis->OnCtlColor(&dc, CWnd::FromHandle((HWND)lParam),    \
                                                        nMsg - WM_CTLCOLORMSGBOX);              \
                  dc.Detach(); return TRUE;)
#define ON_WM_DRAWITEM() AFX_VOID_MSG(WM_DRAWITEM, OnDrawItem((int)wParam, (LPDRAWITEMSTRUCT)lParam))
#define ON_WM_MEASUREITEM() AFX_MSG_ENTRY(WM_MEASUREITEM, 0, 0, 0, pThis->OnMeasureItem((int)wParam, (LPMEASUREITEMSTRUCT)lParam); *pResult = TRUE; return TRUE;)
#define ON_WM_SETFOCUS() AFX_VOID_MSG(WM_SETFOCUS, OnSetFocus(CWnd::FromHandle((HWND)wParam)))
#define ON_WM_KILLFOCUS() AFX_VOID_MSG(WM_KILLFOCUS, OnKillFocus(CWnd::FromHandle((HWND)wParam)))
#define ON_WM_SETCURSOR()                                                                     \
    AFX_MSG_ENTRY(WM_SETCURSOR, 0, 0, 0,                                                      \
                  *pResult = pThis->OnSetCursor(CWnd::FromHandle((HWND)wParam), LOWORD(lParam), HIWORD(lParam)); \
                  return TRUE;)
#define ON_WM_GETDLGCODE() AFX_MSG_ENTRY(WM_GETDLGCODE, 0, 0, 0, *pResult = pThis->OnGetDlgCode(); return TRUE;)
#define ON_WM_NCHITTEST() AFX_MSG_ENTRY(WM_NCHITTEST, 0, 0, 0, *pResult = pThis->OnNcHitTest(AFX_POINT_OF(lParam)); return TRUE;)
#define ON_WM_CAPTURECHANGED() AFX_VOID_MSG(WM_CAPTURECHANGED, OnCaptureChanged(CWnd::FromHandle((HWND)lParam)))
#define ON_WM_CONTEXTMENU() AFX_VOID_MSG(WM_CONTEXTMENU, OnContextMenu(CWnd::FromHandle((HWND)wParam), AFX_POINT_OF(lParam)))
#define ON_WM_SYSCOLORCHANGE() AFX_VOID_MSG(WM_SYSCOLORCHANGE, OnSysColorChange())
#define ON_WM_HSCROLL() \
    AFX_VOID_MSG(WM_HSCROLL, OnHScroll(LOWORD(wParam), (short)HIWORD(wParam), (CScrollBar*)CWnd::FromHandle((HWND)lParam)))
#define ON_WM_VSCROLL() \
    AFX_VOID_MSG(WM_VSCROLL, OnVScroll(LOWORD(wParam), (short)HIWORD(wParam), (CScrollBar*)CWnd::FromHandle((HWND)lParam)))
#define ON_WM_INITMENUPOPUP() \
    AFX_VOID_MSG(WM_INITMENUPOPUP, OnInitMenuPopup(CMenu::FromHandle((HMENU)wParam), LOWORD(lParam), (BOOL)HIWORD(lParam)))
#define ON_WM_HELPINFO() AFX_MSG_ENTRY(WM_HELP, 0, 0, 0, *pResult = pThis->OnHelpInfo((HELPINFO*)lParam); return TRUE;)

#define AFX_MOUSE_MSG(msg, fn) AFX_VOID_MSG(msg, fn((UINT)wParam, AFX_POINT_OF(lParam)))
#define ON_WM_MOUSEMOVE() AFX_MOUSE_MSG(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() AFX_MOUSE_MSG(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MOUSE_MSG(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MOUSE_MSG(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_MOUSE_MSG(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_MOUSE_MSG(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() AFX_MOUSE_MSG(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() AFX_MOUSE_MSG(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() AFX_MOUSE_MSG(WM_MBUTTONUP, OnMButtonUp)
#define ON_WM_MOUSEWHEEL()                                                                    \
    AFX_MSG_ENTRY(WM_MOUSEWHEEL, 0, 0, 0,                                                     \
                  *pResult = pThis->OnMouseWheel(LOWORD(wParam), (short)HIWORD(wParam), AFX_POINT_OF(lParam)); \
                  return TRUE;)
#define ON_WM_MOUSELEAVE() AFX_VOID_MSG(WM_MOUSELEAVE, OnMouseLeave())

#define AFX_KEY_MSG(msg, fn) AFX_VOID_MSG(msg, fn((UINT)wParam, LOWORD(lParam), HIWORD(lParam)))
#define ON_WM_KEYDOWN() AFX_KEY_MSG(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() AFX_KEY_MSG(WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() AFX_KEY_MSG(WM_CHAR, OnChar)
#define ON_WM_SYSKEYDOWN() AFX_KEY_MSG(WM_SYSKEYDOWN, OnSysKeyDown)
#define ON_WM_SYSKEYUP() AFX_KEY_MSG(WM_SYSKEYUP, OnSysKeyUp)
#define ON_WM_SYSCHAR() AFX_KEY_MSG(WM_SYSCHAR, OnSysChar)
