// Vistrel.dll: shows an HTML page modally as formatted text in a window of its own.
// No browser engine is used: the page is turned into text (htmltext.cpp), so nothing of it
// can run, load or fetch anything.
#include "vistrel.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "htmltext.h"

namespace {

HINSTANCE g_hInstance = nullptr;

const int ID_ZAVRIT = IDCANCEL;
const char* const TextZavrit = "Zavřít";

// A page file larger than this is shown only in its first part.
const DWORD MaxVelikostSouboru = 8u << 20;

struct OknoStranky
{
    HWND hText = nullptr;
    HWND hTlacitko = nullptr;
};

void Rozmistit(HWND hwnd)
{
    auto* data = reinterpret_cast<OknoStranky*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (!data)
        return;
    RECT rc;
    GetClientRect(hwnd, &rc);
    const int okraj = 8, sirka = 88, vyska = 26;
    int w = rc.right - rc.left, h = rc.bottom - rc.top;
    MoveWindow(data->hText, okraj, okraj, w - 2 * okraj, h - 3 * okraj - vyska, TRUE);
    MoveWindow(data->hTlacitko, w - okraj - sirka, h - okraj - vyska, sirka, vyska, TRUE);
}

LRESULT CALLBACK OknoProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE: {
        auto* data = new OknoStranky;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(data));
        HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
        data->hText = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "",
                                      WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY |
                                          ES_AUTOVSCROLL,
                                      0, 0, 10, 10, hwnd, reinterpret_cast<HMENU>(VISTREL_TEXT_ID), g_hInstance, nullptr);
        data->hTlacitko = CreateWindowExA(0, "BUTTON", TextZavrit, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                                          0, 0, 10, 10, hwnd, reinterpret_cast<HMENU>(ID_ZAVRIT), g_hInstance, nullptr);
        SendMessageA(data->hText, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        SendMessageA(data->hText, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(6, 6));
        SendMessageA(data->hTlacitko, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return 0;
    }
    case WM_SIZE:
        Rozmistit(hwnd);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            DestroyWindow(hwnd);
            return 0;
        }
        break;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_NCDESTROY:
        delete reinterpret_cast<OknoStranky*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        break;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// "file:" addresses name local files; %XX escapes are decoded and '/' becomes '\'.
std::string CestaZAdresy(const char* address)
{
    const char* p = address + 5;
    while (*p == '/')
        ++p;
    std::string path;
    for (; *p; ++p) {
        if (*p == '%' && isxdigit(static_cast<unsigned char>(p[1])) && isxdigit(static_cast<unsigned char>(p[2]))) {
            char hex[3] = {p[1], p[2], 0};
            path += static_cast<char>(strtoul(hex, nullptr, 16));
            p += 2;
        } else {
            path += *p == '/' ? '\\' : *p;
        }
    }
    return path;
}

// A scheme of two or more letters before ':' (one letter is a drive).
bool MaSchema(const char* page)
{
    const char* p = page;
    while (isalpha(static_cast<unsigned char>(*p)))
        ++p;
    return *p == ':' && p - page >= 2;
}

bool NactiSoubor(const std::string& path, std::string& content)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD size = GetFileSize(file, nullptr);
    if (size == INVALID_FILE_SIZE)
        size = 0;
    if (size > MaxVelikostSouboru)
        size = MaxVelikostSouboru;
    content.assign(size, '\0');
    DWORD read = 0;
    BOOL ok = size == 0 || ReadFile(file, &content[0], size, &read, nullptr);
    content.resize(read);
    CloseHandle(file);
    return ok != FALSE;
}

// The HTML text of the page, or a short HTML text that says why it cannot be shown.
std::string HtmlStrankyZ(const char* page, int options)
{
    if (options == 1)
        return page;
    std::string path;
    if (_strnicmp(page, "file:", 5) == 0) {
        path = CestaZAdresy(page);
    } else if (MaSchema(page)) {
        return std::string("<title>" VISTREL_DEFAULT_CAPTION "</title><p>Stránku z adresy ") + page +
               " nelze zobrazit: zobrazují se jen stránky uložené v počítači.";
    } else {
        path = page;
    }
    std::string content;
    if (!NactiSoubor(path, content))
        return std::string("<title>" VISTREL_DEFAULT_CAPTION "</title><p>Stránku ") + path + " nelze otevřít.";
    return content;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_hInstance = instance;
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

extern "C" HRESULT WINAPI ShowHTMLDialog(HWND parent, const char* page, int options, VARIANT* result)
{
    if (result)
        VariantInit(result);
    if (!page)
        return E_INVALIDARG;

    HtmlStranka stranka = HtmlNaText(HtmlStrankyZ(page, options));

    // The class lives only for this showing: the library is loaded and freed around each call.
    WNDCLASSA wc = {};
    wc.lpfnWndProc = OknoProc;
    wc.hInstance = g_hInstance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = VISTREL_WINDOW_CLASS;
    bool registered = RegisterClassA(&wc) != 0;

    if (parent && !IsWindow(parent))
        parent = nullptr;
    const int sirka = 720, vyska = 540;
    RECT area;
    if (parent)
        GetWindowRect(parent, &area);
    else
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    int x = area.left + ((area.right - area.left) - sirka) / 2;
    int y = area.top + ((area.bottom - area.top) - vyska) / 2;
    if (x < 0)
        x = 0;
    if (y < 0)
        y = 0;
    const char* caption = stranka.Titulek.empty() ? VISTREL_DEFAULT_CAPTION : stranka.Titulek.c_str();
    HWND hwnd = CreateWindowExA(WS_EX_DLGMODALFRAME, VISTREL_WINDOW_CLASS, caption,
                                WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN, x, y, sirka, vyska,
                                parent, nullptr, g_hInstance, nullptr);
    if (!hwnd) {
        if (registered)
            UnregisterClassA(VISTREL_WINDOW_CLASS, g_hInstance);
        return E_FAIL;
    }
    auto* data = reinterpret_cast<OknoStranky*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    SetWindowTextA(data->hText, stranka.Text.c_str());
    Rozmistit(hwnd);

    bool parentEnabled = parent && IsWindowEnabled(parent);
    if (parentEnabled)
        EnableWindow(parent, FALSE);
    ShowWindow(hwnd, SW_SHOW);
    SetFocus(data->hTlacitko);

    MSG msg;
    bool quit = false;
    WPARAM quitCode = 0;
    while (IsWindow(hwnd)) {
        BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            quit = true;
            quitCode = msg.wParam;
            break;
        }
        if (got < 0)
            break;
        if (!IsDialogMessageA(hwnd, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    if (parentEnabled)
        EnableWindow(parent, TRUE);
    if (IsWindow(hwnd))
        DestroyWindow(hwnd);
    if (parent)
        SetActiveWindow(parent);
    if (registered)
        UnregisterClassA(VISTREL_WINDOW_CLASS, g_hInstance);
    // A quit request that ended the wait belongs to the caller's loop.
    if (quit)
        PostQuitMessage(static_cast<int>(quitCode));

    if (result && stranka.MaHodnotu) {
        int n = MultiByteToWideChar(1250, 0, stranka.Hodnota.c_str(), -1, nullptr, 0);
        BSTR value = SysAllocStringLen(nullptr, n > 0 ? n - 1 : 0);
        if (value) {
            if (n > 0)
                MultiByteToWideChar(1250, 0, stranka.Hodnota.c_str(), -1, value, n);
            result->vt = VT_BSTR;
            result->bstrVal = value;
        }
    }
    return S_OK;
}
