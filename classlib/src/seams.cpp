// The seams of the class library: message boxes, the fatal-trace box, modal dialogs,
// help calls and progress reports.
#include "afxseams.h"
#include "afxwnd.h"

#include <map>

namespace {

int SystemMessageBox(HWND hOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    return ::MessageBoxA(hOwner, lpszText, lpszCaption, nType);
}

void DefaultFatalTrace(LPCSTR lpszText, LPCSTR lpszCaption)
{
    AfxShowMessageBox(NULL, lpszText, lpszCaption, MB_OK | MB_ICONSTOP | MB_TASKMODAL | MB_SETFOREGROUND);
}

AfxMessageBoxHandler volatile messageBoxHandler = SystemMessageBox;
AfxFatalTraceHandler volatile fatalTraceHandler = DefaultFatalTrace;

}  // namespace

AfxMessageBoxHandler AfxSetMessageBoxHandler(AfxMessageBoxHandler handler)
{
    AfxMessageBoxHandler previous = reinterpret_cast<AfxMessageBoxHandler>(InterlockedExchangePointer(
        reinterpret_cast<void* volatile*>(&messageBoxHandler), reinterpret_cast<void*>(handler ? handler : SystemMessageBox)));
    return previous;
}

int AfxShowMessageBox(HWND hOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    AfxMessageBoxHandler handler = messageBoxHandler;
    return handler(hOwner, lpszText ? lpszText : "", lpszCaption, nType);
}

AfxFatalTraceHandler AfxSetFatalTraceHandler(AfxFatalTraceHandler handler)
{
    return reinterpret_cast<AfxFatalTraceHandler>(InterlockedExchangePointer(
        reinterpret_cast<void* volatile*>(&fatalTraceHandler),
        reinterpret_cast<void*>(handler ? handler : DefaultFatalTrace)));
}

void AfxShowFatalTrace(LPCSTR lpszText, LPCSTR lpszCaption)
{
    AfxFatalTraceHandler handler = fatalTraceHandler;
    handler(lpszText ? lpszText : "", lpszCaption);
}

// --- modal dialogs --------------------------------------------------------------------------

namespace {

// The answers and runners by template id. Dialogs run on the thread of the windows, but a
// test may register from another thread, so the tables are guarded.
struct ModalTables
{
    CRITICAL_SECTION lock;
    std::map<UINT, AfxModalAnswer> answers;
    std::map<UINT, AfxModalRunner> runners;
    ModalTables() { ::InitializeCriticalSection(&lock); }
    ~ModalTables() { ::DeleteCriticalSection(&lock); }
};

ModalTables& Tables()
{
    static ModalTables tables;
    return tables;
}

class TablesLock
{
public:
    TablesLock() { ::EnterCriticalSection(&Tables().lock); }
    ~TablesLock() { ::LeaveCriticalSection(&Tables().lock); }
};

}  // namespace

BOOL AfxSetModalAnswer(UINT nIDTemplate, const AfxModalAnswer* pAnswer, AfxModalAnswer* pPrevious)
{
    TablesLock lock;
    std::map<UINT, AfxModalAnswer>& answers = Tables().answers;
    auto it = answers.find(nIDTemplate);
    BOOL had = it != answers.end();
    if (had && pPrevious != NULL)
        *pPrevious = it->second;
    if (pAnswer != NULL)
        answers[nIDTemplate] = *pAnswer;
    else if (had)
        answers.erase(it);
    return had;
}

BOOL AfxAnswerModal(UINT nIDTemplate, CDialog* pDialog, void* pData, INT_PTR* pResult)
{
    AfxModalAnswer answer;
    {
        TablesLock lock;
        auto it = Tables().answers.find(nIDTemplate);
        if (it == Tables().answers.end())
            return FALSE;
        answer = it->second;
    }
    // The fill runs outside the lock: it may ask another dialog.
    if (answer.pfnFill != NULL)
        answer.pfnFill(pDialog, pData, answer.pContext);
    if (pResult != NULL)
        *pResult = answer.nResult;
    return TRUE;
}

AfxModalRunner AfxSetModalRunner(UINT nIDTemplate, AfxModalRunner runner)
{
    TablesLock lock;
    std::map<UINT, AfxModalRunner>& runners = Tables().runners;
    auto it = runners.find(nIDTemplate);
    AfxModalRunner previous = it != runners.end() ? it->second : NULL;
    if (runner != NULL)
        runners[nIDTemplate] = runner;
    else if (it != runners.end())
        runners.erase(it);
    return previous;
}

INT_PTR AfxDoModal(UINT nIDTemplate, CWnd* pParentWnd, void* pData)
{
    INT_PTR result;
    if (AfxAnswerModal(nIDTemplate, NULL, pData, &result))
        return result;
    AfxModalRunner runner;
    {
        TablesLock lock;
        auto it = Tables().runners.find(nIDTemplate);
        runner = it != Tables().runners.end() ? it->second : NULL;
    }
    return runner != NULL ? runner(nIDTemplate, pParentWnd, pData) : -1;
}

// --- help -----------------------------------------------------------------------------------

namespace {

BOOL SystemHelp(int nKind, HWND hWnd, LPCSTR lpszFile, UINT nCommand, DWORD_PTR dwData)
{
    if (nKind == afxHelpWin)
        return ::WinHelpA(hWnd, lpszFile, nCommand, dwData);
    // HTML help lives in its own control, loaded when help is first asked for.
    typedef HWND(WINAPI * HtmlHelpProc)(HWND, LPCSTR, UINT, DWORD_PTR);
    static HMODULE control = ::LoadLibraryA("hhctrl.ocx");
    static HtmlHelpProc show = control ? reinterpret_cast<HtmlHelpProc>(::GetProcAddress(control, "HtmlHelpA")) : NULL;
    return show != NULL && show(hWnd, lpszFile, nCommand, dwData) != NULL;
}

AfxHelpHandler volatile helpHandler = SystemHelp;

}  // namespace

AfxHelpHandler AfxSetHelpHandler(AfxHelpHandler handler)
{
    return reinterpret_cast<AfxHelpHandler>(InterlockedExchangePointer(
        reinterpret_cast<void* volatile*>(&helpHandler), reinterpret_cast<void*>(handler ? handler : SystemHelp)));
}

BOOL AfxShowHelp(int nKind, HWND hWnd, LPCSTR lpszFile, UINT nCommand, DWORD_PTR dwData)
{
    AfxHelpHandler handler = helpHandler;
    return handler(nKind, hWnd, lpszFile, nCommand, dwData);
}

// --- progress -------------------------------------------------------------------------------

namespace {

// Shows nothing: the sink of a process without a frame (a test without a spy, a tool).
class CNoProgress : public CProgressSink
{
public:
    void Open(LPCSTR) override {}
    void SetText(LPCSTR) override {}
    void SetRange(int) override {}
    void SetPos(int) override {}
    void StepIt() override {}
    void Close() override {}
};

CNoProgress noProgress;
CProgressSink* volatile progressSink = &noProgress;

}  // namespace

CProgressSink* AfxSetProgressSink(CProgressSink* pSink)
{
    return static_cast<CProgressSink*>(InterlockedExchangePointer(
        reinterpret_cast<void* volatile*>(&progressSink), pSink ? pSink : static_cast<CProgressSink*>(&noProgress)));
}

CProgressSink* AfxGetProgressSink()
{
    return progressSink;
}

void CProgressMessageSink::Report(UINT nMsg, LPARAM lParam, BOOL bText)
{
    if (nMsg == 0)
        return;
    HWND target = m_hWnd;
    if (target == NULL) {
        CWinApp* app = AfxGetApp();
        target = app != NULL && app->m_pMainWnd != NULL ? app->m_pMainWnd->m_hWnd : NULL;
    }
    if (target == NULL || !::IsWindow(target))
        return;
    if (m_bPost && !bText)
        ::PostMessageA(target, nMsg, 0, lParam);
    else
        ::SendMessageA(target, nMsg, 0, lParam);
}

void CProgressMessageSink::Open(LPCSTR lpszText) { Report(m_ids.nOpen, (LPARAM)(lpszText ? lpszText : ""), TRUE); }
void CProgressMessageSink::SetText(LPCSTR lpszText) { Report(m_ids.nText, (LPARAM)(lpszText ? lpszText : ""), TRUE); }
void CProgressMessageSink::SetRange(int nUpper) { Report(m_ids.nRange, nUpper, FALSE); }
void CProgressMessageSink::SetPos(int nPos) { Report(m_ids.nPos, nPos, FALSE); }
void CProgressMessageSink::StepIt() { Report(m_ids.nStep, 0, FALSE); }
void CProgressMessageSink::Close() { Report(m_ids.nClose, 0, FALSE); }
