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

// --- modal dialogs --------------------------------------------------------------------------
// Every modal dialog of the library (CDialog::DoModal, AfxDoModal) asks for a stand-in answer
// by its template id before it is shown, so that a test answers the questions of the model
// the way the user would, and no window waits for a click. Ids without an answer show their
// dialog as usual.
class CDialog;
class CWnd;

// Sets what the user would have set before the dialog ends: the dialog object's members
// (pDialog) when the dialog object exists, or the caller's record (pData) when the dialog is
// asked for by id (AfxDoModal); the one that does not exist is null. pContext is the answer's.
typedef void (*AfxModalFill)(CDialog* pDialog, void* pData, void* pContext);
struct AfxModalAnswer
{
    INT_PTR nResult;       // what DoModal returns (IDOK, IDCANCEL, IDYES, ...)
    AfxModalFill pfnFill;  // may be null: only the result is answered
    void* pContext;
};

// Registers the answer for the dialogs of template nIDTemplate (null removes it); the answer
// it replaces, if any, is copied to *pPrevious. Returns whether there was one.
CLASSLIB_API BOOL AfxSetModalAnswer(UINT nIDTemplate, const AfxModalAnswer* pAnswer, AfxModalAnswer* pPrevious = NULL);
// Answers the dialog of nIDTemplate when an answer is registered: runs its fill and puts its
// result in *pResult. FALSE when the dialog is to be shown.
CLASSLIB_API BOOL AfxAnswerModal(UINT nIDTemplate, CDialog* pDialog, void* pData, INT_PTR* pResult);

// A module that builds a dialog registers how it runs it: the dialog is made for the record
// pData, run modally, and its values are put back into the record. So a layer below the
// dialogs (the model) can ask by template id without the dialog's class.
typedef INT_PTR (*AfxModalRunner)(UINT nIDTemplate, CWnd* pParentWnd, void* pData);
// Returns the runner it replaces; null removes the id's runner.
CLASSLIB_API AfxModalRunner AfxSetModalRunner(UINT nIDTemplate, AfxModalRunner runner);
// Asks the user through the modal dialog of nIDTemplate with the record pData: a registered
// answer first, then the id's runner; -1 (as DoModal when a dialog cannot be made) when there
// is neither.
CLASSLIB_API INT_PTR AfxDoModal(UINT nIDTemplate, CWnd* pParentWnd, void* pData);

// Answers the dialogs of one template for the life of a scope (tests); the answer that was
// registered before comes back at its end. Count() tells how often the dialog was answered.
class AfxModalAnswerScope
{
public:
    // Only the result.
    AfxModalAnswerScope(UINT nIDTemplate, INT_PTR nResult) : AfxModalAnswerScope(nIDTemplate, nResult, nullptr, nullptr) {}
    // The result, after fill(pDialog, pData, pContext) has set the values.
    AfxModalAnswerScope(UINT nIDTemplate, INT_PTR nResult, AfxModalFill fill, void* pContext)
        : m_nIDTemplate(nIDTemplate), m_fill(fill), m_pContext(pContext)
    {
        AfxModalAnswer answer = {nResult, &AfxModalAnswerScope::Fill, this};
        m_bHadPrevious = AfxSetModalAnswer(nIDTemplate, &answer, &m_previous);
    }
    ~AfxModalAnswerScope() { AfxSetModalAnswer(m_nIDTemplate, m_bHadPrevious ? &m_previous : NULL); }
    AfxModalAnswerScope(const AfxModalAnswerScope&) = delete;
    AfxModalAnswerScope& operator=(const AfxModalAnswerScope&) = delete;
    int Count() const { return m_nCount; }

private:
    static void Fill(CDialog* pDialog, void* pData, void* pContext)
    {
        AfxModalAnswerScope* self = static_cast<AfxModalAnswerScope*>(pContext);
        ++self->m_nCount;
        if (self->m_fill != nullptr)
            self->m_fill(pDialog, pData, self->m_pContext);
    }
    UINT m_nIDTemplate;
    AfxModalFill m_fill;
    void* m_pContext;
    int m_nCount = 0;
    BOOL m_bHadPrevious;
    AfxModalAnswer m_previous = {};
};

// --- help -----------------------------------------------------------------------------------
// Every help call of the suite (HTML help topics "file.chm::/Topic.html", contexts of the
// old WinHelp) goes through one replaceable function, so that tests record them.
enum AfxHelpKind
{
    afxHelpHtml = 0,  // HtmlHelp: nCommand an HH_ command (HH_DISPLAY_TOPIC, HH_HELP_CONTEXT, ...)
    afxHelpWin = 1    // WinHelp: nCommand a HELP_ command (HELP_CONTEXT, HELP_FINDER, ...)
};
typedef BOOL (*AfxHelpHandler)(int nKind, HWND hWnd, LPCSTR lpszFile, UINT nCommand, DWORD_PTR dwData);
// Null puts back the system's help. Returns the handler installed before.
CLASSLIB_API AfxHelpHandler AfxSetHelpHandler(AfxHelpHandler handler);
// The one function through which help is shown; TRUE when the help was shown.
CLASSLIB_API BOOL AfxShowHelp(int nKind, HWND hWnd, LPCSTR lpszFile, UINT nCommand, DWORD_PTR dwData);
inline BOOL AfxHtmlHelp(HWND hWnd, LPCSTR lpszFile, UINT nCommand, DWORD_PTR dwData)
{
    return AfxShowHelp(afxHelpHtml, hWnd, lpszFile, nCommand, dwData);
}

class AfxHelpHandlerScope
{
public:
    explicit AfxHelpHandlerScope(AfxHelpHandler handler) : m_previous(AfxSetHelpHandler(handler)) {}
    ~AfxHelpHandlerScope() { AfxSetHelpHandler(m_previous); }
    AfxHelpHandlerScope(const AfxHelpHandlerScope&) = delete;
    AfxHelpHandlerScope& operator=(const AfxHelpHandlerScope&) = delete;

private:
    AfxHelpHandler m_previous;
};

// --- progress -------------------------------------------------------------------------------
// Long operations of the model report how far they are to one sink: the program's frame
// shows it (CProgressMessageSink turns the reports into its progress messages), a test
// records it. Open and Close come in pairs and nest: an operation run inside another opens
// its own display within the outer one. Positions are per cent unless SetRange gave another
// upper bound.
class CProgressSink
{
public:
    virtual ~CProgressSink() {}
    virtual void Open(LPCSTR lpszText) = 0;
    virtual void SetText(LPCSTR lpszText) = 0;
    virtual void SetRange(int nUpper) = 0;
    virtual void SetPos(int nPos) = 0;
    virtual void StepIt() = 0;
    virtual void Close() = 0;
};

// Installs the sink of the process (it is not owned); null puts back the sink that shows
// nothing. Returns the sink installed before (never null).
CLASSLIB_API CProgressSink* AfxSetProgressSink(CProgressSink* pSink);
// The sink to report to; never null.
CLASSLIB_API CProgressSink* AfxGetProgressSink();

// Opens a progress display for the life of a scope, so that every way out of an operation
// closes it again.
class CProgressScope
{
public:
    explicit CProgressScope(LPCSTR lpszText) : m_pSink(AfxGetProgressSink()) { m_pSink->Open(lpszText); }
    ~CProgressScope() { m_pSink->Close(); }
    CProgressScope(const CProgressScope&) = delete;
    CProgressScope& operator=(const CProgressScope&) = delete;
    void SetText(LPCSTR lpszText) { m_pSink->SetText(lpszText); }
    void SetRange(int nUpper) { m_pSink->SetRange(nUpper); }
    void SetPos(int nPos) { m_pSink->SetPos(nPos); }
    void StepIt() { m_pSink->StepIt(); }

private:
    CProgressSink* m_pSink;
};

// Installs a sink for the life of a scope (tests, a frame while it exists).
class AfxProgressSinkScope
{
public:
    explicit AfxProgressSinkScope(CProgressSink* pSink) : m_previous(AfxSetProgressSink(pSink)) {}
    ~AfxProgressSinkScope() { AfxSetProgressSink(m_previous); }
    AfxProgressSinkScope(const AfxProgressSinkScope&) = delete;
    AfxProgressSinkScope& operator=(const AfxProgressSinkScope&) = delete;

private:
    CProgressSink* m_previous;
};

// The identifiers of a frame's progress messages; 0: that report is not sent.
struct AfxProgressMessages
{
    UINT nOpen;   // lParam: the text
    UINT nText;   // lParam: the text
    UINT nRange;  // lParam: the upper bound
    UINT nPos;    // lParam: the position
    UINT nStep;   // lParam: 0
    UINT nClose;  // lParam: 0
};

// Turns the reports into messages to a window, wParam 0 and the value in lParam. The window
// is the given one, or with null the application's main window at the time of each report
// (no window: the report is dropped). Texts are always sent, so that the pointer is valid
// while the window reads it; with bPost the other reports are posted.
class CLASSLIB_API CProgressMessageSink : public CProgressSink
{
public:
    explicit CProgressMessageSink(const AfxProgressMessages& ids, HWND hWnd = NULL, BOOL bPost = FALSE)
        : m_ids(ids), m_hWnd(hWnd), m_bPost(bPost)
    {
    }
    void Open(LPCSTR lpszText) override;
    void SetText(LPCSTR lpszText) override;
    void SetRange(int nUpper) override;
    void SetPos(int nPos) override;
    void StepIt() override;
    void Close() override;

    AfxProgressMessages m_ids;
    HWND m_hWnd;
    BOOL m_bPost;

private:
    void Report(UINT nMsg, LPARAM lParam, BOOL bText);
};
