// What every catalogue exchange record shares: the lists it carries, the fixed text
// fields and the check of the size/version mark that a receiving library makes.
//
// The records are the binary contract between the programs and the catalogue libraries:
// 32-bit little-endian, int32 for every integer, doubles on 8-byte boundaries, CString
// one pointer, fixed texts 8-bit code page 1250 with the terminating zero counted in
// their capacity. Every module links its own copy of this code; a record built in one
// module may be read, changed and destroyed in another, and the items a module appends
// to a pointer list are deleted through their own virtual destructor, i.e. by the code
// of the module that built them.
#pragma once

#include "afx.h"
#include "commdef.h"
#include "array.h"

#include <string.h>

// Copies a text into a fixed text field, cut to the field's capacity (one byte is kept
// for the terminating zero); a null text clears the field.
void XNastavText(char* cil, size_t kapacita, LPCSTR zdroj);
template <size_t N>
inline void XNastavText(char (&cil)[N], LPCSTR zdroj)
{
    XNastavText(cil, N, zdroj);
}

// Reads a fixed text field of a record that came from another module. A field filled to
// the last byte without its terminating zero is read up to its capacity and no further.
CString XCtiText(const char* zdroj, size_t kapacita);
template <size_t N>
inline CString XCtiText(const char (&zdroj)[N])
{
    return XCtiText(zdroj, N);
}

// At most maxZnaku characters of a text: what the job keeps of a longer catalogue text.
CString XOrizni(LPCSTR text, int maxZnaku);

// The designation "%3s %d" of a catalogue item: brand abbreviation and catalogue number.
CString XOznaceni(LPCSTR zkratkaZnacky, int cislo);

// The message of a receiving library whose caller passed a record of another build.
extern const char* const XTEXT_SPATNA_VERZE;   // "Nesprávná verze EXE nebo DLL "

// The receiver's check of a record's size/version mark: a different mark shows
// "Nesprávná verze EXE nebo DLL " (OK button) and answers FALSE. The mark is a version
// agreed by both sides, not necessarily the record's length.
BOOL XZkontrolujZnacku(int znackaZaznamu, int ocekavanaZnacka);
