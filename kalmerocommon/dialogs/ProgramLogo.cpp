#include "ProgramLogo.h"

#include <string.h>

#include <string>
#include <vector>

#include "KalmeroPCX.h"
#include "ptools.h"
#include "trace.h"

// After the common library's own start-up groups, before the program's statics.
CProgramLogo KalmeroProgramLogo __attribute__((init_priority(200)));

namespace {

const char kLogoClass[] = "KalmeroLogoClass";
const UINT_PTR kLogoTimer = 666;
const UINT kLogoTimerStep = 100;
// The logo stays this long after it appeared, counted from the moment the program is
// ready (HideDelayed adds a second to the start).
const DWORD kLogoMinimumTime = 2000;
const DWORD kReadyDelay = 1000;

// The logo that shows now; the start-up boxes close this one.
CProgramLogo* shownLogo = NULL;

HINSTANCE ProgramInstance() { return GetModuleHandleA(NULL); }

}  // namespace

CProgramLogo::CProgramLogo()
    : m_picture(NULL), m_previousObject(NULL), m_memoryDC(NULL), m_owner(NULL), m_window(NULL), m_width(0),
      m_height(0), m_startTime(0), m_armed(FALSE)
{
    Show(LoadProgramPicture());
}

CProgramLogo::CProgramLogo(HBITMAP picture)
    : m_picture(NULL), m_previousObject(NULL), m_memoryDC(NULL), m_owner(NULL), m_window(NULL), m_width(0),
      m_height(0), m_startTime(0), m_armed(FALSE)
{
    Show(picture);
}

CProgramLogo::~CProgramLogo() { Close(); }

HBITMAP CProgramLogo::LoadProgramPicture()
{
    int id = GetProgramLogoID();
    HINSTANCE instance = ProgramInstance();
    if (id != 0) {
        HRSRC resource = FindResourceExA(instance, (LPCSTR)RT_RCDATA, MAKEINTRESOURCEA(id),
                                         MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
        if (resource)
            return LoadPcxResource(instance, resource);
        return (HBITMAP)LoadImageA(instance, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, 0);
    }
    char path[MAX_PATH + 8];
    DWORD length = GetModuleFileNameA(instance, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return NULL;
    // The extension after the last "." of the file name becomes "LGO".
    char* name = strrchr(path, '\\');
    char* dot = strrchr(name ? name : path, '.');
    if (dot)
        strcpy(dot + 1, "LGO");
    else
        strcat(path, ".LGO");
    return LoadPictureFile(path);
}

HBITMAP CProgramLogo::LoadPictureFile(const char* path)
{
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return NULL;
    HBITMAP picture = NULL;
    DWORD high = 0;
    DWORD size = GetFileSize(file, &high);
    // A logo is a small picture; anything beyond 64 MB is no logo.
    if (size != INVALID_FILE_SIZE && high == 0 && size <= 64u * 1024u * 1024u) {
        std::vector<unsigned char> data(size ? size : 1);
        DWORD read = 0;
        if (ReadFile(file, data.data(), size, &read, NULL) && read == size)
            picture = DecodePcxMemory(data.data(), size);
    }
    CloseHandle(file);
    return picture;
}

void CProgramLogo::Show(HBITMAP picture)
{
    if (!picture)
        return;
    BITMAP info;
    if (!GetObjectA(picture, sizeof(info), &info)) {
        DeleteObject(picture);
        return;
    }
    m_picture = picture;
    m_width = info.bmWidth;
    m_height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    int x = (GetSystemMetrics(SM_CXSCREEN) - m_width) / 2;
    int y = (GetSystemMetrics(SM_CYSCREEN) - m_height) / 2;

    HDC screen = GetDC(NULL);
    m_memoryDC = CreateCompatibleDC(screen);
    ReleaseDC(NULL, screen);
    if (m_memoryDC)
        m_previousObject = SelectObject(m_memoryDC, m_picture);

    HINSTANCE instance = ProgramInstance();
    WNDCLASSA wc;
    if (!GetClassInfoA(instance, kLogoClass, &wc)) {
        memset(&wc, 0, sizeof(wc));
        wc.lpfnWndProc = WindowProc;
        wc.hInstance = instance;
        wc.lpszClassName = kLogoClass;
        RegisterClassA(&wc);
    }
    // The owner gives the program its taskbar button while the logo shows.
    m_owner = CreateWindowExA(WS_EX_APPWINDOW | WS_EX_TOPMOST, kLogoClass, "", WS_POPUP, 0, 0, 0, 0, NULL, NULL,
                              instance, NULL);
    m_window = CreateWindowExA(WS_EX_TOPMOST, kLogoClass, "", WS_POPUP, x, y, m_width, m_height, m_owner, NULL,
                               instance, NULL);
    if (!m_window) {
        Close();
        return;
    }
    SetWindowLongPtrA(m_window, GWLP_USERDATA, (LONG_PTR)this);
    ShowWindow(m_window, SW_SHOW);
    UpdateWindow(m_window);
    m_startTime = GetTickCount();
    SetTimer(m_window, kLogoTimer, kLogoTimerStep, NULL);
    shownLogo = this;
    SetStartupLogoCloser(CloseShownLogo);
}

void CProgramLogo::HideDelayed()
{
    m_armed = TRUE;
    m_startTime += kReadyDelay;
}

void CProgramLogo::Hide() { Close(); }

void CProgramLogo::WaitForHide()
{
    while (m_window) {
        MSG msg;
        while (m_window && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                // Not ours to take: the program's own loop must still see it.
                PostQuitMessage((int)msg.wParam);
                return;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (m_window)
            Sleep(50);
    }
}

void CProgramLogo::Close()
{
    if (shownLogo == this) {
        shownLogo = NULL;
        SetStartupLogoCloser(NULL);
    }
    HWND window = m_window, owner = m_owner;
    m_window = NULL;
    m_owner = NULL;
    if (window) {
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        DestroyWindow(window);
    }
    if (owner)
        DestroyWindow(owner);
    if (m_memoryDC) {
        SelectObject(m_memoryDC, m_previousObject);
        DeleteDC(m_memoryDC);
        m_memoryDC = NULL;
        m_previousObject = NULL;
    }
    if (m_picture) {
        DeleteObject(m_picture);
        m_picture = NULL;
    }
}

void CProgramLogo::CloseShownLogo()
{
    if (shownLogo) {
        CProgramLogo* logo = shownLogo;
        logo->Hide();
        logo->WaitForHide();
    }
}

LRESULT CALLBACK CProgramLogo::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CProgramLogo* logo = (CProgramLogo*)GetWindowLongPtrA(window, GWLP_USERDATA);
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        if (logo && logo->m_memoryDC)
            BitBlt(dc, 0, 0, logo->m_width, logo->m_height, logo->m_memoryDC, 0, 0, SRCCOPY);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_TIMER:
        if (wParam == kLogoTimer && logo && logo->m_armed && GetTickCount() > logo->m_startTime + kLogoMinimumTime)
            logo->Close();
        return 0;
    case WM_CLOSE:
        if (logo)
            logo->Close();
        return 0;
    case WM_DESTROY:
        KillTimer(window, kLogoTimer);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
