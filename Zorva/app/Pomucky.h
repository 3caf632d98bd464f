// Small window routines the heating program's pages share.
#pragma once
#include "afxwin.h"
#include "smallctrl.h"  // PrekresliPolozku

// Owner-draw of the recalculation warning label: the parent's themed background (else the
// button face), and the label's text in red only while the job has branches and its results
// are out of date; otherwise the label stays empty.
void KresliUpozorneniNaVypocet(CWnd* okno, int idPolozky, LPDRAWITEMSTRUCT dis);
// The same with the two conditions given (the job has branches, a calculation is needed).
void KresliUpozorneniNaVypocet(CWnd* okno, int idPolozky, LPDRAWITEMSTRUCT dis, BOOL maVetve, BOOL nutnoPocitat);

// The width in pixels a list box needs for its widest tabbed line, with a vertical scroll bar
// and its two edges.
int DejSirkuSeznamu(CListBox* seznam, int pocetZarazek, const int* zarazky);

// Selects the combo box entry whose item data equals the value; FALSE when there is none
// (the selection is then cleared).
BOOL VyberPolozkuComboSData(CWnd* okno, int idCombo, DWORD_PTR hodnota);
// Adds an entry with its item data; its index, or a negative value when it cannot be added.
int PridejPolozkuComboSData(CWnd* okno, int idCombo, const char* text, DWORD_PTR hodnota);
