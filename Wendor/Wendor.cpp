// Wendor.exe, the suite's tool program. It keeps one instance: a second start hands its
// request to the running one (private message 50686) and ends. "/a" (or "-a") asks for
// the automatic update of the suite.
#include <windows.h>
#include <string.h>

#include <initializer_list>

#include "VigrelShared.h"
#include "afxseams.h"

namespace {

// The request a second start hands to the running instance.
const UINT WM_WENDOR_POZADAVEK = 50686;
enum { PozadavekZobrazit = 0, PozadavekAktualizace = 1 };

const char* const JmenoMutexu = "KALMERO_Wendor_Instance";
const char* const JmenoMutexuPredani = "KALMERO_Wendor_Predani";
const char* const JmenoMapovani = "KALMERO_Wendor_Pozadavek";
const char* const JmenoUdalostiPripraven = "KALMERO_Wendor_PozadavekPripraven";
const char* const JmenoUdalostiPrevzat = "KALMERO_Wendor_PozadavekPrevzat";

const char* const TridaOkna = "WendorHlavniOkno";
const char* const Titulek = "Wendor";

const char* const TextNelzeSpojit =
    "Nepodařilo se spojit se serverem s aktualizacemi programů KALMERO.\n\n"
    "Zkontrolujte prosím připojení k internetu a zkuste aktualizaci spustit později.";

struct SPozadavek
{
    HWND hOkno;        // main window of the running instance
    DWORD Pozadavek;   // PozadavekZobrazit or PozadavekAktualizace
};

HWND g_hOkno = nullptr;
SPozadavek* g_Sdileny = nullptr;
HANDLE g_hPripraven = nullptr;
HANDLE g_hPrevzat = nullptr;
bool g_AktualizaceBezi = false;

// "/a", "-a" (and anything that begins so) start the automatic update.
bool JeAutomatickaAktualizace(const char* argument)
{
    return argument && (argument[0] == '/' || argument[0] == '-') && argument[1] == 'a';
}

// No address of an update server is built into this program, and downloading is not
// part of it: the automatic update ends with the message that the server is out of reach.
void AutomatickaAktualizace(HWND window)
{
    AfxShowMessageBox(window, TextNelzeSpojit, Titulek, MB_OK | MB_ICONWARNING);
    DestroyWindow(window);
}

DWORD WINAPI RidiciVlakno(void*)
{
    for (;;) {
        if (WaitForSingleObject(g_hPripraven, INFINITE) != WAIT_OBJECT_0)
            return 0;
        PostMessageA(g_hOkno, WM_WENDOR_POZADAVEK, g_Sdileny->Pozadavek, 0);
        SetEvent(g_hPrevzat);
    }
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        CreateWindowExA(0, "STATIC", "Nástroje programů KALMERO", WS_CHILD | WS_VISIBLE | SS_CENTER, 10, 20, 360, 20,
                        hwnd, nullptr, nullptr, nullptr);
        return 0;
    case WM_WENDOR_POZADAVEK:
        if (IsIconic(hwnd))
            ShowWindow(hwnd, SW_RESTORE);
        SetForegroundWindow(hwnd);
        // A request that comes while the update's message is shown waits for nothing.
        if (wParam == PozadavekAktualizace && !g_AktualizaceBezi) {
            g_AktualizaceBezi = true;
            AutomatickaAktualizace(hwnd);
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// A second start: give the request to the running instance and end.
int PredejPrvniInstanci(DWORD request)
{
    HANDLE handOver = CreateMutexA(nullptr, FALSE, JmenoMutexuPredani);
    if (handOver)
        WaitForSingleObject(handOver, 5000);
    int result = 1;
    // The first instance may still be setting up its objects.
    for (int tries = 0; tries < 50 && result; ++tries) {
        HANDLE mapping = OpenFileMappingA(FILE_MAP_WRITE, FALSE, JmenoMapovani);
        HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, JmenoUdalostiPripraven);
        HANDLE accepted = OpenEventA(SYNCHRONIZE | EVENT_MODIFY_STATE, FALSE, JmenoUdalostiPrevzat);
        auto* shared = mapping ? static_cast<SPozadavek*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0)) : nullptr;
        if (shared && ready && accepted) {
            ResetEvent(accepted);
            shared->Pozadavek = request;
            SetEvent(ready);
            if (WaitForSingleObject(accepted, 5000) == WAIT_OBJECT_0) {
                AllowSetForegroundWindow(ASFW_ANY);
                result = 0;
            }
        }
        if (shared)
            UnmapViewOfFile(shared);
        for (HANDLE h : {mapping, ready, accepted})
            if (h)
                CloseHandle(h);
        if (result)
            Sleep(100);
    }
    if (handOver) {
        ReleaseMutex(handOver);
        CloseHandle(handOver);
    }
    return result;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    DWORD request = (__argc > 1 && JeAutomatickaAktualizace(__argv[1])) ? PozadavekAktualizace : PozadavekZobrazit;

    HANDLE single = CreateMutexA(nullptr, FALSE, JmenoMutexu);
    if (single && GetLastError() == ERROR_ALREADY_EXISTS)
        return PredejPrvniInstanci(request);

    if (!SpustVigrelNeboOznam("Wendor", "1.0"))
        return 0;

    HANDLE mapping =
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(SPozadavek), JmenoMapovani);
    g_Sdileny = mapping ? static_cast<SPozadavek*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0)) : nullptr;
    g_hPripraven = CreateEventA(nullptr, FALSE, FALSE, JmenoUdalostiPripraven);
    g_hPrevzat = CreateEventA(nullptr, FALSE, FALSE, JmenoUdalostiPrevzat);

    WNDCLASSA wc = {};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = TridaOkna;
    RegisterClassA(&wc);
    g_hOkno = CreateWindowExA(0, TridaOkna, Titulek, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                              CW_USEDEFAULT, CW_USEDEFAULT, 400, 120, nullptr, nullptr, instance, nullptr);
    if (!g_hOkno)
        return 1;
    ShowWindow(g_hOkno, show);
    if (g_Sdileny && g_hPripraven && g_hPrevzat) {
        g_Sdileny->hOkno = g_hOkno;
        CloseHandle(CreateThread(nullptr, 0, RidiciVlakno, nullptr, 0, nullptr));
    }
    if (request == PozadavekAktualizace)
        PostMessageA(g_hOkno, WM_WENDOR_POZADAVEK, request, 0);

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return (int)msg.wParam;
}
