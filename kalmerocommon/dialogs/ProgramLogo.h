// The start-up logo: a borderless, topmost picture in the middle of the screen, shown from
// the start of the process until a set time after the program asks it to go.
//
// The program's logo is an RCDATA resource holding a PCX image (or a bitmap resource) of the
// identifier GetProgramLogoID gives, or, for identifier 0, the PCX file named like the
// program's executable with the extension "LGO". Without a picture nothing is shown.
//
// While a logo shows, a box that can appear during start-up first closes it and waits until
// it is gone (CloseStartupLogo in ptools).
#pragma once
#include <windows.h>

// The program's logo resource identifier; 0: the "LGO" file beside the executable. The common
// library's own definition answers 0; a program with a logo resource defines its own.
int GetProgramLogoID();

class CProgramLogo
{
public:
    // The program's own logo, shown at once.
    CProgramLogo();
    // Shows the given picture, which the logo then owns (null: nothing is shown).
    explicit CProgramLogo(HBITMAP picture);
    ~CProgramLogo();

    // The program is ready: the logo goes 2000 ms after it appeared plus 1000 ms, so at the
    // earliest 3000 ms after it appeared, within one timer step of 100 ms.
    void HideDelayed();
    // Closes the logo at once.
    void Hide();
    // Runs the thread's messages until the logo has gone (50 ms sleeps in between).
    void WaitForHide();
    // Destroys the windows and the picture.
    void Close();

    // The logo window while it shows; null otherwise.
    HWND GetSafeHwnd() const { return m_window; }
    // Start of the display (GetTickCount).
    DWORD GetStartTime() const { return m_startTime; }

    // The picture the program's logo shows, or null: the resource of GetProgramLogoID, or the
    // "LGO" file beside the executable.
    static HBITMAP LoadProgramPicture();
    // A PCX file read whole; null when it cannot be read whole or decoded.
    static HBITMAP LoadPictureFile(const char* path);

private:
    void Show(HBITMAP picture);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static void CloseShownLogo();

    HBITMAP m_picture;
    HGDIOBJ m_previousObject;
    HDC m_memoryDC;
    HWND m_owner;
    HWND m_window;
    int m_width;
    int m_height;
    DWORD m_startTime;
    BOOL m_armed;

    CProgramLogo(const CProgramLogo&);
    CProgramLogo& operator=(const CProgramLogo&);
};

// The program's start-up logo, made during static initialisation.
extern CProgramLogo KalmeroProgramLogo;
