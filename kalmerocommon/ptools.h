// Number tools and the small path and token routines of the common library.
//
// Formatting: FormatCString and FormatBuffer format with the printf rules but with the
// numeric conventions of the user's default locale (in Czech a decimal comma); the C locale
// of the process is never changed, so files and the registry keep their '.'.
//
// Paths use "\" and ":" as separators ("/" is an ordinary character); all routines work on
// zero-terminated 8-bit texts (code page 1250) in caller-supplied buffers unless their name
// says they work on a CString.
#pragma once
#include <windows.h>
// GetFileTitle below is mapped like the system's GetFileTitle; the mapping must be the same
// in every source, also in those that left the dialog headers out of windows.h.
#include <commdlg.h>

#include "afxstr.h"

// ---- formatting -------------------------------------------------------------------------

// Formats into a string that grows as needed; returns the length of the text. A text of a
// million characters or more is taken as a programming error and ends the program (fatal trace).
int FormatCString(CString& text, const char* format, ...);

// Formats into the caller's buffer, which must hold the whole text with its zero. Returns the
// length, or -1 when the text does not fit (the buffer then holds as much of it as fits,
// terminated) or the size is not positive.
int FormatBuffer(char* buffer, int size, const char* format, ...);

// The user's decimal separator as FormatCString and FormatBuffer use it.
const char* LocaleDecimalSeparator();

// ---- rounding ---------------------------------------------------------------------------

// Half away from zero. A NaN, the no-value and values at or below -2147483648 give
// -2147483648; values at or above 2147483647 give 2147483647.
int RoundToInt(double value);

// ceil(value * 10^decimals - 0.49) / 10^decimals, with the same limits as RoundToInt
// (as doubles). The part beyond the decimals rounds up only when it is more than 0.49 of a unit.
double RoundToDecimals(double value, int decimals);

// ---- paths ------------------------------------------------------------------------------

// destination := source followed by "\" unless the source is empty or already ends with "\"
// or ":". Source and destination may be the same buffer (paths of at most 259 characters).
void AddBackslash(const char* source, char* destination);
inline void AddBackslash(char* path) { AddBackslash(path, path); }
void AddBackslashCStr(CString& path);

// At most 3 characters after the last "." of the path (buffer of at least 4 bytes); empty
// when there is no "." or the path is empty. The last "." of the whole path counts, even one
// in a folder name.
void GetFileExtension(const char* path, char* extension);
// Everything after the last "."; empty when there is none.
void GetFileExtensionAll(const char* path, char* extension);
// The part after the last "\" or ":"; the whole path when it has neither.
void GetFileName(const char* path, char* name);
// GetFileName cut before its first "."; returns the place in `title` where it was cut, or
// null when the name has no ".". (Windows headers map the name to GetFileTitleA, whose
// arguments differ, so both can be called.)
char* GetFileTitle(const char* path, char* title);
// The part before the last "\" or ":" without the separator; "\" for a path whose only
// separator is a leading "\"; empty when the path has no separator or is empty.
void GetFileDirectory(const char* path, char* directory);

// ---- tokens -----------------------------------------------------------------------------
// Any character of `delimiters` separates tokens; two delimiters in a row enclose an empty
// token, a leading one makes the first token empty and a trailing one the last. Tokens are
// counted from 1.

// Offset of the n-th token in the text, or -1 when there is none (or n < 1).
int FindToken(int n, const char* text, const char* delimiters);
// Copies the n-th token into the buffer (at most size - 1 characters, always terminated);
// an empty text when there is none. Returns the buffer.
char* GetToken(int n, const char* text, const char* delimiters, char* token, int size);
char* GetTokenCStr(int n, const CString& text, const char* delimiters, char* token, int size);
// The n-th token, whole, as a string (empty when there is none).
void GetTokenCString(int n, const CString& text, const char* delimiters, CString& token);

// ---- characters -------------------------------------------------------------------------

// 1 when the text is not empty and has only the digits 0 to 9; 0 otherwise (also for null).
int IsAllDigits(const char* text);
// Replaces every occurrence of `from` in place.
void ReplaceChar(char* text, char from, char to);
// Trims characters of codes 1 to 32 (by unsigned code, so letters with diacritics stay).
// Source and destination may be the same buffer.
void TrimLeftControlChars(const char* source, char* destination);
void TrimRightControlChars(const char* source, char* destination);
void TrimControlChars(const char* source, char* destination);
// Trims blanks (code 32) only; tabs stay.
void TrimSpaces(const char* source, char* destination);
