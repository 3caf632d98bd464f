// Small operations on zero-terminated 8-bit texts (code page 1250): bounded copies that
// always terminate, lengths that accept a null pointer, and a comparison without regard
// to case through the lower-case table of the system's 8-bit code page.
#pragma once
#include <wchar.h>

// Appends and copies without any check of size or null; for callers that know their buffers.
char* StrCat(char* destination, const char* source);
char* StrCpy(char* destination, const char* source);

// Copies at most size - 1 characters, stops at the source's end and always terminates the
// destination; with size <= 0 nothing is written. Returns the destination.
char* StrCpyN(char* destination, const char* source, int size);

// Lengths; 0 for a null pointer.
int StrLen(const char* text);
int WStrLen(const wchar_t* text);

// A copy of the text in a block of the C run-time heap (free it with free()); null for a
// null text and when the heap is exhausted (traced as "Low memory.").
char* StrDup(const char* text);

// Compares without regard to case: -1, 0 or 1. Bytes that differ are compared by their
// lower-case table entries as unsigned values, so Czech letters fold like the system folds them.
int StrICmp(const char* a, const char* b);

// Fills the lower-case table from the system's 8-bit code page. Runs once during the
// library's start-up (before any static object of a program); calling it again is harmless.
void InitLowerCaseTable();

// The lower-case table: 256 entries, one for each byte value.
const unsigned char* LowerCaseTable();
