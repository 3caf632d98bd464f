// Window driver for tests: finds windows of the program under test, drives them by
// messages and saves screenshots that a developer can open.
#pragma once
#include <windows.h>
#include <string>

namespace testkit {

// Waits up to timeoutMs for a top-level window of this process or any other with the
// given caption and/or class (either may be null); returns null when none appears.
HWND WaitForWindow(const char* caption, const char* className, DWORD timeoutMs = 5000);

// Finds a descendant window by class and/or caption (either may be null).
HWND FindChild(HWND parent, const char* className, const char* caption = nullptr);

// Text of a window or a dialog control, as the ANSI (code page 1250) text the user sees.
std::string GetText(HWND hwnd);
std::string GetItemText(HWND dialog, int id);

// Presses a button as the user would (BM_CLICK goes through the normal notifications).
void Click(HWND dialog, int id);

// Lets pending messages of this thread run for about ms milliseconds. Not a way to wait for
// a window to reach a state: use WaitFor with that state.
void Pump(DWORD ms = 100);

// Runs the messages that are waiting in this thread's queue now, then returns.
void PumpPending();

// Waits until ready() holds (the text, the focus, the page a test checks), running this
// thread's messages meanwhile, and gives up after timeoutMs. Returns whether ready() held;
// it is asked once more at the timeout, so a state reached late still counts.
template <class Ready>
bool WaitFor(Ready ready, DWORD timeoutMs = 10000)
{
    DWORD start = GetTickCount();
    for (;;) {
        PumpPending();
        if (ready()) return true;
        if (GetTickCount() - start >= timeoutMs) {
            PumpPending();
            return ready();
        }
        Sleep(5);
    }
}

// Whether a visible window or one of its visible descendants still has a part to paint.
bool NeedsPaint(HWND hwnd);

// Waits until the window (null: every visible top-level window of this process) has painted
// everything it was asked to paint; returns false after timeoutMs.
bool WaitForPainted(HWND hwnd = nullptr, DWORD timeoutMs = 5000);

// Saves a picture of the whole screen as <screenshot dir>/<name>.png (falls back to .bmp)
// once this process's windows have painted (WaitForPainted), and returns the Linux path of the file, or an empty string on failure.
std::string Screenshot(const char* name);

// Folder where tests put their screenshots and output files (Windows path).
std::string OutputDir();

}  // namespace testkit
