// Friction factor and pipe gradient (the suite's, GlobalsHydraulika.h) and the kv pressure loss: every
// part of the program computes them here. The kv loss takes the mass flow in kg/h and gives
// whole pascals.
#pragma once

#include "GlobalsHydraulika.h"
#include "afxstr.h"
#include "array.h"

// Pressure loss (Pa) of an element of the given kv at a mass flow in kg/h; 0 when it cannot
// be computed.
int Dej_dpKv(double kv, double M, double ro);

// The sources of room data the rooms page offers (name and one-character code); the page
// fills the list before it asks.
struct structZdrojDat
{
    CString Nazev;
    char Kod;
};
extern TIndirectArray<structZdrojDat> SeznamZdrojuDat;
// Position of the first source with the code, or -1.
int IndexZdrojeDat(char kod);

// ---- Program-wide state that the model shares with the shell, pages and report -----------------

// Report language: 0 Czech, 1 German, 2 English (offered but not selectable). Some parts of
// the program call it JazykDokumentu; both names are this one value.
extern int JazykSestavy;
extern int& JazykDokumentu;

// The program's job changed since it was opened or saved, and its results are out of date
// (the warning "Je nutno spustit výpočet" and the recalculation before printing follow the
// second). Every edit sets them, a save clears the first and a calculation the second. Some
// parts of the program call the second NutnoSpustitVypocet; both names are this one value.
extern int ZmenaUlohy;
extern int PotrebaPrepoctu;
extern int& NutnoSpustitVypocet;

// The private message that asks the main job window to refresh (wParam 0: re-link the
// consumers and refresh every page; -1: repaint the current page; -2: refresh the pages whose
// texts depend on the job; a page's template id: refresh that page; lParam 0).
const UINT WM_ZORVA_OBNOVIT = 50184;

// The model does not know the window: the shell installs the function that delivers the
// refresh to its main job window (sent, so the pages are current when the call returns).
// Without one, as in tests and before the window exists, nothing is delivered.
typedef void (*ObnovaOknaUlohy)(WPARAM wParam, LPARAM lParam);
ObnovaOknaUlohy NastavObnovuOknaUlohy(ObnovaOknaUlohy funkce);  // answers the previous one
void ObnovOknoUlohy(WPARAM wParam, LPARAM lParam = 0);

// ---- Process-wide state of the heating program (the shell sets most of it) -------------------

#include "KatUdaje.h"

// The program runs with a drawing switch ("-rG " or "-rP "); the second flag: the mode that
// loads the floor-plan drawing library.
extern int RezimVykresu;
extern int RezimVykresuPud;
// The loaded drawing library, null when none.
extern HMODULE HandleVykresu;
// Set once the main window is initialised; set while the program closes.
extern int StartDokoncen;
extern int UkoncovaniProgramu;
// Set while rooms are read from another job file.
extern int ImportMistnosti;
// Set while a job is read only to list or preview it: the after-load processing is silent.
extern int TicheNacitani;
// The program's and the drawing library's version texts (at most 24 characters).
extern char VerzeProgramu[25];
extern char VerzeVykresu[25];
// Defaults of new objects: room temperature (°C), the fluid of a new branch, a colour value.
extern double VychoziTeplotaMistnosti;
extern structKatUdaje VychoziKapalina;
extern int VychoziBarva;
// The print command's recalculation before printing runs.
extern int VypocetProTisk;
// The report is being composed (the checks after the calculation read it).
extern int TiskProbiha;

// The single-threaded switches of the job's copies: a whole-job copy runs (set together with
// the branch's own switch, CVetev::KopieCeleUlohy); the job copies itself into or out of
// undo/redo (consumers and rooms do not re-point the links of the live job); undo or redo
// steps are being dropped (a dropped copy deletes the drawing state it owns); a branch is
// duplicated with its rooms; the report or a consumer's label is being made.
extern int KopirovaniUlohy;
extern int KopieUndo;
extern int MazaniUndo;
extern int DuplikaceVetve;
extern int SestavaNeboOznaceniSpotrebice;
// The one-time notice about loop supply lengths is armed (the job's reset arms it again).
extern int UpozornitNaDelkyPrivodu;

// 1 and the value when some value of the list occurs again later in it (the first such value
// in list order), else 0.
int NajdiDuplicitu(const TDirectArray<int>& seznam, int& hodnota);
