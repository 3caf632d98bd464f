#include "HostENB.h"

#include "afxapp.h"
#include "afxwnd.h"
#include "ZakazkaENB.h"

namespace {
EnbHostHandler g_obsluhaHosta = nullptr;
}

EnbHostHandler EnbNastavObsluhuHosta(EnbHostHandler obsluha)
{
    EnbHostHandler predchozi = g_obsluhaHosta;
    g_obsluhaHosta = obsluha;
    return predchozi;
}

LRESULT EnbPosliHostu(UINT zprava, WPARAM wParam, LPARAM lParam)
{
    if (g_obsluhaHosta != nullptr) return g_obsluhaHosta(zprava, wParam, lParam);
    CWinApp* app = AfxGetApp();
    HWND okno = app != nullptr ? CWnd::SafeHwnd(app->m_pMainWnd) : NULL;
    if (okno == NULL) return 0;
    return SendMessageA(okno, zprava, wParam, lParam);
}

CZakazkaENB* EnbDejZakazku() { return reinterpret_cast<CZakazkaENB*>(EnbPosliHostu(UM_DEJ_ZAKAZKU)); }

int EnbDejVerziVypoctu() { return (int)EnbPosliHostu(UM_VERZE_VYPOCTU); }
