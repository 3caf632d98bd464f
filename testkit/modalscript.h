// Driving a modal dialog of the class library from a test: steps run one per timer tick while
// DoModal's loop runs; after the last one (or after about five seconds) the dialog is ended
// anyway with -2, so a test cannot hang. Header only: the test kit itself does not link the
// class library.
#pragma once

#include <utility>
#include <vector>

#include "afxwin.h"

namespace testkit {

struct ModalScript
{
    CDialog* dialog = nullptr;
    std::vector<void (*)(HWND)> steps;
    size_t next = 0;
    int ticks = 0;
};

inline ModalScript*& CurrentModalScript()
{
    static ModalScript* script = nullptr;
    return script;
}

inline void CALLBACK ModalScriptTick(HWND, UINT, UINT_PTR, DWORD)
{
    ModalScript& s = *CurrentModalScript();
    HWND h = s.dialog->m_hWnd;
    if (++s.ticks > 100) {
        s.dialog->EndDialog(-2);
        return;
    }
    if (h == NULL || !::IsWindowVisible(h))
        return;
    if (s.next < s.steps.size())
        s.steps[s.next++](h);
}

inline INT_PTR RunScripted(CDialog& dialog, std::vector<void (*)(HWND)> steps)
{
    ModalScript script;
    script.dialog = &dialog;
    script.steps = std::move(steps);
    CurrentModalScript() = &script;
    UINT_PTR timer = ::SetTimer(NULL, 0, 50, ModalScriptTick);
    INT_PTR result = dialog.DoModal();
    ::KillTimer(NULL, timer);
    CurrentModalScript() = nullptr;
    return result;
}

}  // namespace testkit
