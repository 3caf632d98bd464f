// The progress display of the main window, as the job's long operations drive it: open with a
// text, range, steps, position, close (the display nests). The model does not know the
// window: the shell installs the function that sends a message to its main window. Without
// one, as in tests and before the main window exists, there is no main window and nothing
// is shown. The same function carries the request to save the automatic backup.
#pragma once

#include <windows.h>

const UINT WM_PRUBEH_OTEVRI = 50580;   // lParam: the text
const UINT WM_PRUBEH_ZAVRI = 50581;
const UINT WM_PRUBEH_ROZSAH = 50582;   // lParam: n (range 0 to n, step 1)
const UINT WM_PRUBEH_KROK = 50583;
const UINT WM_PRUBEH_POZICE = 50584;   // lParam: 0 to 100
const UINT WM_PRUBEH_TEXT = 50596;     // lParam: the text
const UINT WM_ULOZ_ZALOHU = 52185;     // save the automatic backup of the job

typedef LRESULT (*ZpravaHlavnimuOknu)(UINT zprava, WPARAM wParam, LPARAM lParam);
ZpravaHlavnimuOknu NastavZpravyHlavnimuOknu(ZpravaHlavnimuOknu funkce);  // answers the previous one

// 1 when the program has a main window (a function is installed).
int MaHlavniOkno();

void PrubehOtevri(const char* text);
void PrubehRozsah(int n);
void PrubehKrok();
void PrubehPozice(int pozice);
void PrubehZavri();

// Asks the main window to save the automatic backup of the job (it does so when the job
// window exists).
void UlozAutomatickouZalohu();
