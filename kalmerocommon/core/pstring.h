// CPString: the class library's string with the suite's parsing, formatting and field
// operations. It adds no data, so any CString can be used as a CPString (the static forms
// take a CString directly).
//
// Numbers in texts: a ',' is read as the decimal point, leading blanks are skipped, and an
// empty text is the no-value for doubles.
#pragma once
#include "afxstr.h"

class CPString : public CString
{
public:
    CPString() {}
    CPString(const CString& text) : CString(text) {}
    CPString(const char* text) : CString(text) {}
    CPString(const char* text, int length) : CString(text, length) {}

    const CPString& operator=(const CString& text) { CString::operator=(text); return *this; }
    const CPString& operator=(const char* text) { CString::operator=(text); return *this; }

    // AppendFormat (inherited) formats with the printf rules in the C locale and appends.

    // Reads a number. An empty string gives NoValue and valid 1. Otherwise every ',' of the
    // string itself becomes '.', leading blanks are skipped and a decimal number (sign, point,
    // exponent) is read; valid is 1 only when something was read and nothing follows it. The
    // value read is returned in any case (0.0 when nothing could be read); a number beyond
    // the range of a double gives NoValue and valid 0.
    double ToDouble(int* valid = NULL);
    static double ToDouble(CString& text, int* valid = NULL);

    // Reads a decimal integer with an optional sign after leading blanks; valid is 1 only when
    // something was read and nothing follows it (an empty string gives 0 and valid 0).
    int ToInt(int* valid = NULL) const;
    static int ToInt(const CString& text, int* valid = NULL);

    // Fields separated by any single character of `separators`; two separators in a row
    // enclose an empty field. FindField gives the offset where field n (from 1) begins, or -1
    // (also for an empty string and n < 1). GetField copies the field into the buffer (at
    // most size - 1 characters, terminated); a missing field gives an empty buffer.
    int FindField(int n, const char* separators) const;
    static int FindField(const CString& text, int n, const char* separators);
    void GetField(int n, const char* separators, char* buffer, int size) const;
    static void GetField(const CString& text, int n, const char* separators, char* buffer, int size);

    // The number of occurrences of the byte c in the string (0 for an empty string).
    int CountChar(char c) const;
    static int CountChar(const CString& text, char c);

    // Converts a text of the DOS-era programs (Kamenický code page) in place to code page 1250,
    // through the same process-wide table as the object stream's DOS readers.
    static void DosToWin(CString& text);
};
