#include "pstring.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "commdef.h"
#include "idstream.h"
#include "str.h"

namespace {

inline bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the decimal number at the start of the text (sign, digits, point, exponent),
// 0 when there is none. Only such plain numbers are converted, never words like "nan".
int ScanNumber(const char* text)
{
    const char* p = text;
    if (*p == '+' || *p == '-') ++p;
    int digits = 0;
    while (IsDigit(*p))
        ++p, ++digits;
    if (*p == '.')
    {
        ++p;
        while (IsDigit(*p))
            ++p, ++digits;
    }
    if (digits == 0) return 0;
    if (*p == 'e' || *p == 'E')
    {
        const char* e = p + 1;
        if (*e == '+' || *e == '-') ++e;
        if (IsDigit(*e))
        {
            while (IsDigit(*e))
                ++e;
            p = e;
        }
    }
    return static_cast<int>(p - text);
}

}  // namespace

double CPString::ToDouble(int* valid)
{
    return ToDouble(*this, valid);
}

double CPString::ToDouble(CString& text, int* valid)
{
    if (text.IsEmpty())
    {
        if (valid) *valid = 1;
        return NoValue;
    }
    if (valid) *valid = 0;
    text.Replace(',', '.');
    const char* p = text;
    while (IsBlank(*p))
        ++p;
    int length = ScanNumber(p);
    if (length == 0) return 0.0;
    // The number is copied out: the conversion must not read past what was scanned.
    char number[64];
    char* big = NULL;
    char* digits = number;
    if (length >= static_cast<int>(sizeof(number)))
    {
        big = static_cast<char*>(malloc(length + 1));
        if (!big) return 0.0;
        digits = big;
    }
    memcpy(digits, p, length);
    digits[length] = '\0';
    double value = strtod(digits, NULL);
    free(big);
    double checked = SanitizeDouble(value);
    if (checked != value) return NoValue;
    if (valid) *valid = p[length] == '\0';
    return value;
}

int CPString::ToInt(int* valid) const
{
    return ToInt(*this, valid);
}

int CPString::ToInt(const CString& text, int* valid)
{
    if (valid) *valid = 0;
    const char* p = text;
    while (IsBlank(*p))
        ++p;
    const char* digits = p;
    if (*digits == '+' || *digits == '-') ++digits;
    if (!IsDigit(*digits)) return 0;
    char* end = NULL;
    long value = strtol(p, &end, 10);
    if (valid) *valid = *end == '\0';
    return static_cast<int>(value);
}

int CPString::FindField(int n, const char* separators) const
{
    return FindField(*this, n, separators);
}

int CPString::FindField(const CString& text, int n, const char* separators)
{
    if (text.IsEmpty() || n < 1) return -1;
    const char* start = text;
    const char* p = start;
    for (int field = 1; field < n; ++field)
    {
        p += strcspn(p, separators);
        if (*p == '\0') return -1;
        ++p;
    }
    return static_cast<int>(p - start);
}

void CPString::GetField(int n, const char* separators, char* buffer, int size) const
{
    GetField(*this, n, separators, buffer, size);
}

void CPString::GetField(const CString& text, int n, const char* separators, char* buffer, int size)
{
    if (size <= 0) return;
    int start = FindField(text, n, separators);
    if (start < 0)
    {
        buffer[0] = '\0';
        return;
    }
    const char* field = static_cast<const char*>(text) + start;
    int length = static_cast<int>(strcspn(field, separators));
    // StrCpyN copies at most size - 1 characters; the field ends at its separator.
    StrCpyN(buffer, field, length + 1 < size ? length + 1 : size);
}

int CPString::CountChar(char c) const { return CountChar(*this, c); }

int CPString::CountChar(const CString& text, char c)
{
    int count = 0;
    for (int at = text.Find(c); at >= 0; at = text.Find(c, at + 1))
        ++count;
    return count;
}

void CPString::DosToWin(CString& text) { DosCodeTable().Translate(text); }
