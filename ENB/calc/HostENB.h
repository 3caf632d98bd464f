// The certificate library's road to its host: private messages to the host's main window.
// They go through one replaceable function, so that the tests (and a host stand-in) answer
// them without a window.
#pragma once

#include <windows.h>

class CZakazkaENB;

// Answers one host message (message, wParam, lParam in; the host's answer out).
typedef LRESULT (*EnbHostHandler)(UINT zprava, WPARAM wParam, LPARAM lParam);

// Installs a handler; null puts back sending to the application's main window. Returns the
// handler installed before.
EnbHostHandler EnbNastavObsluhuHosta(EnbHostHandler obsluha);
// Sends a message to the host: through the installed handler, or to the application's main
// window; 0 when there is none.
LRESULT EnbPosliHostu(UINT zprava, WPARAM wParam = 0, LPARAM lParam = 0);
// The job document (UM_DEJ_ZAKAZKU); null when the host does not answer one.
CZakazkaENB* EnbDejZakazku();
// The calculation-rules version (UM_VERZE_VYPOCTU).
int EnbDejVerziVypoctu();
