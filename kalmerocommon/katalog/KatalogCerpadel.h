// The programs' bridge to the pump catalogue library (Dunvera.DLL in the shared folder):
// loaded by its full path on first use and kept for the process; an export that is missing
// unloads it again, so that the next call tries afresh.
#pragma once

#include <windows.h>

class CWnd;
class XCerpadlo;

// Asks the library whether the pump named by the record meets the record's required head
// (kPa) and flow (m³/h); the library writes the working point it finds into the record.
// Answers the library's answer (1 suits, 0 does not, other values: not evaluated), or 0
// when the shared folder is empty (nothing shown) or the library or its entry point cannot
// be reached (after an application message box: "Spuštění Dunvera.DLL bylo neuspěšné." or
// "Funkce GetProcAddress-KatalogCerpadel-KontrolaPracBodu nebyla úspěšná").
int KatalogCerpadel_KontrolaPracBodu(XCerpadlo* zaznam);
// Opens the library's choice of a pump (mode 0) over the parent window for the record (or
// none); the chosen pump reaches the parent as message 50185 with wParam 5. Failures are
// shown over the parent with the caption "Chyba".
void KatalogCerpadel(CWnd* rodic, XCerpadlo* zaznam, const int* gdi = nullptr, const void* barvy = nullptr);
// Opens the library's catalogue editor over the parent window.
void KatalogCerpadel_Edit(CWnd* rodic, const int* gdi = nullptr, const void* barvy = nullptr);
// Frees a loaded library (program end); a second call does nothing.
void UvolniKatalogCerpadel();

// The loaded library (null until the first successful load).
extern HMODULE HandleKatalogCerpadel;

// The shared folder the library is loaded from: set by the program's start-up; until then the
// folder "Spolecne" beside the program's folder. Null returns to that default; an empty text
// means no folder (the bridge then does nothing). A loaded library is freed first.
void KatalogCerpadel_NastavSlozku(const char* slozka);
// The full path of the library for the current folder; empty when there is no folder.
void KatalogCerpadel_DejCestu(char* cesta, size_t velikost);
