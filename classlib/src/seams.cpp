// The message-box and fatal-trace seams.
#include "afxseams.h"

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
