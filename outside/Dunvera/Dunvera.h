// Interface of the pump catalogue library Dunvera.dll (shared folder). The programs load it by
// name and bind its exports by name; this header declares every entry point once, with the
// library's own argument lists (callers pass 0 for what they do not have).
#pragma once

#include <windows.h>

class CWnd;
class XCerpadlo;

// OtevriKatalog(mode, pump record or none, ten GDI values, colour record, parent window,
// context record of the calling program), standard calling convention.
//   mode 0: the choice of a pump in a list window; the pumps that meet the record's required
//           head and flow are marked. The chosen pump is written into the record, sent to the
//           parent window as message 50185 with wParam 5 and the record as lParam (valid only
//           during the send), and the call answers 1; cancelled: 0.
//   mode 1: no window: fills the record for the pump that it names (pump identifier, and the
//           catalogue file when one is given) and answers 1, or 0 when there is no such pump.
typedef int(__stdcall* DunveraOtevriKatalog)(int rezim, XCerpadlo* zaznam, const int* gdi, const void* barvy,
                                              CWnd* rodic, const void* kontext);
// EditujKatalog(0, ten GDI values, colour record, parent window, context record): shows the
// catalogue's pumps with their curves; the example catalogue itself is read-only. Answers 1.
typedef int(__stdcall* DunveraEditujKatalog)(int rezim, const int* gdi, const void* barvy, CWnd* rodic,
                                              const void* kontext);
// KontrolaPracBodu(pump record): the working point of the pump named by the record on the
// system curve through the required point (head PozVyska in kPa, flow PozPrutok in m³/h) is
// written into the record's working point. Answers
//   1  the pump suits: its working flow plus 0.01 m³/h reaches the required flow,
//   0  it does not (or the required point is not a positive pair of numbers),
//   2  the record names a catalogue file other than this catalogue's (not evaluated),
//   3  the catalogue has no pump with the record's identifier (not evaluated).
typedef int(__stdcall* DunveraKontrolaPracBodu)(XCerpadlo* zaznam);

#define DUNVERA_DLL "Dunvera.DLL"
#define DUNVERA_OTEVRI_KATALOG "OtevriKatalog"
#define DUNVERA_EDITUJ_KATALOG "EditujKatalog"
#define DUNVERA_KONTROLA_PRAC_BODU "KontrolaPracBodu"
// The catalogue file name that the library's pumps carry in their records.
#define DUNVERA_SOUBOR "Dunvera-priklady.kat"
// The message and its wParam with which a chosen pump reaches the parent window.
#define DUNVERA_ZPRAVA_VYBER 50185
#define DUNVERA_DRUH_CERPADLO 5
// Flow tolerance of the working-point check, m³/h.
#define DUNVERA_TOLERANCE_PRUTOKU 0.01
