#include "windriver.h"

#include <cstdio>
#include <vector>

namespace testkit {
namespace {

struct FindData {
    const char* caption;
    const char* className;
    HWND found;
};

bool Matches(HWND hwnd, const char* caption, const char* className)
{
    char buf[512];
    if (className) {
        GetClassNameA(hwnd, buf, sizeof buf);
        if (lstrcmpiA(buf, className) != 0) return false;
    }
    if (caption) {
        GetWindowTextA(hwnd, buf, sizeof buf);
        if (lstrcmpA(buf, caption) != 0) return false;
    }
    return true;
}

BOOL CALLBACK FindProc(HWND hwnd, LPARAM lp)
{
    FindData* d = reinterpret_cast<FindData*>(lp);
    if (Matches(hwnd, d->caption, d->className)) {
        d->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

std::string EnvDir(const char* name)
{
    char buf[MAX_PATH];
    DWORD n = GetEnvironmentVariableA(name, buf, sizeof buf);
    if (n == 0 || n >= sizeof buf) return std::string();
    return std::string(buf);
}

// Windows path of a Linux path ("/x/y" -> "Z:\x\y"); Wine maps drive Z: to the root.
std::string ToWindowsPath(const std::string& p)
{
    if (p.empty() || p[0] != '/') return p;
    std::string w = "Z:" + p;
    for (char& c : w)
        if (c == '/') c = '\\';
    return w;
}

bool FileExists(const std::string& path)
{
    DWORD a = GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// Plain GDI capture of the screen into a 24-bit BMP.
bool SaveScreenBmp(const std::string& path)
{
    int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool ok = false;
    if (bmp) {
        HGDIOBJ old = SelectObject(mem, bmp);
        BitBlt(mem, 0, 0, w, h, screen, 0, 0, SRCCOPY);
        GdiFlush();
        SelectObject(mem, old);
        DWORD stride = ((w * 3 + 3) & ~3u), size = stride * h;
        BITMAPFILEHEADER fh = {};
        fh.bfType = 0x4D42;
        fh.bfOffBits = sizeof fh + sizeof(BITMAPINFOHEADER);
        fh.bfSize = fh.bfOffBits + size;
        FILE* f = std::fopen(path.c_str(), "wb");
        if (f) {
            ok = std::fwrite(&fh, sizeof fh, 1, f) == 1 &&
                 std::fwrite(&bi.bmiHeader, sizeof(BITMAPINFOHEADER), 1, f) == 1 &&
                 std::fwrite(bits, size, 1, f) == 1;
            ok = (std::fclose(f) == 0) && ok;
        }
        DeleteObject(bmp);
    }
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return ok;
}

BOOL CALLBACK ChildNeedsPaint(HWND hwnd, LPARAM lp)
{
    if (IsWindowVisible(hwnd) && GetUpdateRect(hwnd, nullptr, FALSE)) {
        *reinterpret_cast<bool*>(lp) = true;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK OwnTopLevelNeedsPaint(HWND hwnd, LPARAM lp)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid == GetCurrentProcessId() && NeedsPaint(hwnd)) {
        *reinterpret_cast<bool*>(lp) = true;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

bool NeedsPaint(HWND hwnd)
{
    if (!IsWindow(hwnd) || !IsWindowVisible(hwnd)) return false;
    if (GetUpdateRect(hwnd, nullptr, FALSE)) return true;
    bool pending = false;
    EnumChildWindows(hwnd, ChildNeedsPaint, reinterpret_cast<LPARAM>(&pending));
    return pending;
}

bool WaitForPainted(HWND hwnd, DWORD timeoutMs)
{
    return WaitFor(
        [hwnd] {
            if (hwnd) return !NeedsPaint(hwnd);
            bool pending = false;
            EnumWindows(OwnTopLevelNeedsPaint, reinterpret_cast<LPARAM>(&pending));
            return !pending;
        },
        timeoutMs);
}

HWND WaitForWindow(const char* caption, const char* className, DWORD timeoutMs)
{
    DWORD start = GetTickCount();
    for (;;) {
        FindData d = {caption, className, nullptr};
        EnumWindows(FindProc, reinterpret_cast<LPARAM>(&d));
        if (d.found) return d.found;
        if (GetTickCount() - start >= timeoutMs) return nullptr;
        Pump(50);
    }
}

HWND FindChild(HWND parent, const char* className, const char* caption)
{
    FindData d = {caption, className, nullptr};
    EnumChildWindows(parent, FindProc, reinterpret_cast<LPARAM>(&d));
    return d.found;
}

std::string GetText(HWND hwnd)
{
    int n = GetWindowTextLengthA(hwnd);
    std::vector<char> buf(n + 2);
    GetWindowTextA(hwnd, buf.data(), n + 1);
    return std::string(buf.data());
}

std::string GetItemText(HWND dialog, int id)
{
    HWND item = GetDlgItem(dialog, id);
    return item ? GetText(item) : std::string();
}

void Click(HWND dialog, int id)
{
    SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

void PumpPending()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void Pump(DWORD ms)
{
    DWORD start = GetTickCount();
    do {
        PumpPending();
        Sleep(10);
    } while (GetTickCount() - start < ms);
}

std::string OutputDir()
{
    std::string d = EnvDir("SUITE_SCREENSHOT_DIR");
    if (d.empty()) {
        char buf[MAX_PATH];
        GetTempPathA(sizeof buf, buf);
        return buf;
    }
    return ToWindowsPath(d);
}

std::string Screenshot(const char* name)
{
    WaitForPainted();
    // Only for the picture: the display driver copies painted windows to the screen in
    // its own time.
    Pump(100);
    // tools/wine-run watches a request folder and takes the picture with
    // "import -window root", exactly what a user would see on the display.
    std::string unixDir = EnvDir("SUITE_SCREENSHOT_DIR");
    std::string req = EnvDir("SUITE_SCREENSHOT_REQ");
    if (!unixDir.empty() && !req.empty()) {
        std::string png = unixDir + "/" + name + ".png";
        std::string winPng = ToWindowsPath(png);
        DeleteFileA(winPng.c_str());
        std::string reqFile = ToWindowsPath(req) + "\\" + name;
        std::string tmp = reqFile + ".tmp";
        FILE* f = std::fopen(tmp.c_str(), "wb");
        if (f) {
            std::fputs(png.c_str(), f);
            std::fclose(f);
            MoveFileA(tmp.c_str(), reqFile.c_str());
            DWORD start = GetTickCount();
            while (GetTickCount() - start < 20000) {
                Pump(100);
                if (!FileExists(reqFile) && FileExists(winPng)) return png;
            }
        }
    }
    std::string bmp = OutputDir() + "\\" + name + ".bmp";
    return SaveScreenBmp(bmp) ? bmp : std::string();
}

}  // namespace testkit
