// Seams of the class library: every message box of the suite, and the box of a fatal
// trace, goes through one replaceable function, so that tests answer them without a
// window ever waiting for a click.
#pragma once
#include "afxdefs.h"
#include "afxmodule.h"

// Shows a message box: owner window (may be null), text, caption and MB_ style in,
// the answer (IDOK, IDYES, ...) out.
typedef int (*AfxMessageBoxHandler)(HWND hOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType);

// Installs a handler for all message boxes; null puts back the system's MessageBox.
// Returns the handler that was installed before.
CLASSLIB_API AfxMessageBoxHandler AfxSetMessageBoxHandler(AfxMessageBoxHandler handler);

// The one function through which every message box is shown.
CLASSLIB_API int AfxShowMessageBox(HWND hOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType);

// Box of a fatal error found by the trace (shown before the process ends). The default
// shows it through AfxShowMessageBox as a stop box with the given caption.
typedef void (*AfxFatalTraceHandler)(LPCSTR lpszText, LPCSTR lpszCaption);
CLASSLIB_API AfxFatalTraceHandler AfxSetFatalTraceHandler(AfxFatalTraceHandler handler);
CLASSLIB_API void AfxShowFatalTrace(LPCSTR lpszText, LPCSTR lpszCaption);

// The application's message box: caption is the application's name, owner the active
// window of the calling thread. The help context is kept for the help key.
CLASSLIB_API int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The text is a string resource of the given module (or of another module, see
// AfxFindResourceHandle); the help context is the string's id unless given.
CLASSLIB_API int AfxMessageBoxFrom(HINSTANCE hModule, UINT nIDPrompt, UINT nType, UINT nIDHelp);
// The text is a string resource of the calling module (or of another module).
inline int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1)
{
    return AfxMessageBoxFrom(AfxThisModule(), nIDPrompt, nType, nIDHelp);
}

// Installs a message-box handler for the life of a scope (tests).
class AfxMessageBoxHandlerScope
{
public:
    explicit AfxMessageBoxHandlerScope(AfxMessageBoxHandler handler) : m_previous(AfxSetMessageBoxHandler(handler)) {}
    ~AfxMessageBoxHandlerScope() { AfxSetMessageBoxHandler(m_previous); }
    AfxMessageBoxHandlerScope(const AfxMessageBoxHandlerScope&) = delete;
    AfxMessageBoxHandlerScope& operator=(const AfxMessageBoxHandlerScope&) = delete;

private:
    AfxMessageBoxHandler m_previous;
};
