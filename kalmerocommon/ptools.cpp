#include "ptools.h"

#include <cmath>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "commdef.h"
#include "str.h"
#include "trace.h"

// ---------------------------------------------------------------------------------------
// Formatting with the user's numeric conventions

namespace {

// The numeric conventions of the user's default locale, read once; the process's C locale
// is left alone.
struct NumericLocale
{
    char decimal[8];

    NumericLocale()
    {
        if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal, sizeof(decimal)) <= 1)
            StrCpyN(decimal, ".", sizeof(decimal));
    }
};

const NumericLocale& UserNumericLocale()
{
    static NumericLocale locale;
    return locale;
}

// Appends one conversion formatted in the C locale.
void AppendPiece(std::string& out, const char* spec, ...)
{
    char small[128];
    va_list args;
    va_start(args, spec);
    va_list again;
    va_copy(again, args);
    int n = vsnprintf(small, sizeof(small), spec, args);
    if (n >= 0 && n < static_cast<int>(sizeof(small)))
        out.append(small, n);
    else if (n >= 0)
    {
        std::string big(n + 1, '\0');
        vsnprintf(&big[0], n + 1, spec, again);
        out.append(big.data(), n);
    }
    va_end(again);
    va_end(args);
}

// printf with the locale's decimal separator in floating-point conversions. Each conversion
// is formatted on its own in the C locale, and only the point of a floating-point result is
// replaced, so texts and integers pass unchanged.
void FormatLocale(std::string& out, const char* format, va_list args)
{
    const char* decimal = UserNumericLocale().decimal;
    const char* p = format;
    while (*p)
    {
        if (*p != '%')
        {
            const char* run = p;
            while (*p && *p != '%')
                ++p;
            out.append(run, p - run);
            continue;
        }
        const char* start = p++;
        if (*p == '%')
        {
            out += '%';
            ++p;
            continue;
        }
        std::string spec = "%";
        while (*p && strchr("-+ #0", *p))
            spec += *p++;
        if (*p == '*')
        {
            int width = va_arg(args, int);
            spec += std::to_string(width);
            ++p;
        }
        else
            while (*p >= '0' && *p <= '9')
                spec += *p++;
        if (*p == '.')
        {
            spec += *p++;
            if (*p == '*')
            {
                int precision = va_arg(args, int);
                // A negative precision counts as none.
                if (precision < 0)
                    spec.erase(spec.size() - 1);
                else
                    spec += std::to_string(precision);
                ++p;
            }
            else
                while (*p >= '0' && *p <= '9')
                    spec += *p++;
        }
        enum { lenNone, lenChar, lenShort, lenLong, lenLongLong, lenLongDouble, lenIntMax, lenSize } length = lenNone;
        if (p[0] == 'h' && p[1] == 'h') { length = lenChar; p += 2; }
        else if (p[0] == 'h') { length = lenShort; ++p; }
        else if (p[0] == 'l' && p[1] == 'l') { length = lenLongLong; p += 2; }
        else if (p[0] == 'l' || p[0] == 'w') { length = lenLong; ++p; }
        else if (p[0] == 'L') { length = lenLongDouble; ++p; }
        else if (p[0] == 'q') { length = lenLongLong; ++p; }
        else if (p[0] == 'I' && p[1] == '6' && p[2] == '4') { length = lenLongLong; p += 3; }
        else if (p[0] == 'I' && p[1] == '3' && p[2] == '2') { length = lenNone; p += 3; }
        else if (p[0] == 'I' || p[0] == 'z' || p[0] == 't') { length = lenSize; ++p; }
        else if (p[0] == 'j') { length = lenIntMax; ++p; }
        char conversion = *p;
        if (!conversion)
        {
            out.append(start);
            break;
        }
        ++p;
        switch (conversion)
        {
        case 'd': case 'i': case 'o': case 'u': case 'x': case 'X':
        {
            bool isSigned = conversion == 'd' || conversion == 'i';
            if (length == lenLongLong || length == lenIntMax)
            {
                spec += "ll";
                spec += conversion;
                AppendPiece(out, spec.c_str(), va_arg(args, long long));
            }
            else
            {
                int value = va_arg(args, int);
                if (length == lenChar) value = isSigned ? static_cast<signed char>(value) : static_cast<unsigned char>(value);
                if (length == lenShort) value = isSigned ? static_cast<short>(value) : static_cast<unsigned short>(value);
                spec += conversion;
                AppendPiece(out, spec.c_str(), value);
            }
            break;
        }
        case 'c':
            spec += 'c';
            AppendPiece(out, spec.c_str(), va_arg(args, int));
            break;
        case 's':
            if (length == lenLong)
            {
                spec += "ls";
                AppendPiece(out, spec.c_str(), va_arg(args, const wchar_t*));
            }
            else
            {
                spec += 's';
                AppendPiece(out, spec.c_str(), va_arg(args, const char*));
            }
            break;
        case 'S':
            spec += "ls";
            AppendPiece(out, spec.c_str(), va_arg(args, const wchar_t*));
            break;
        case 'p':
            spec += 'p';
            AppendPiece(out, spec.c_str(), va_arg(args, void*));
            break;
        case 'n':
            *va_arg(args, int*) = static_cast<int>(out.size());
            break;
        case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
        {
            size_t before = out.size();
            if (length == lenLongDouble)
            {
                spec += 'L';
                spec += conversion;
                AppendPiece(out, spec.c_str(), va_arg(args, long double));
            }
            else
            {
                spec += conversion;
                AppendPiece(out, spec.c_str(), va_arg(args, double));
            }
            size_t point = out.find('.', before);
            if (point != std::string::npos) out.replace(point, 1, decimal);
            break;
        }
        default:
            // Not a conversion: shown as written.
            out.append(start, p - start);
            break;
        }
    }
}

}  // namespace

const char* LocaleDecimalSeparator()
{
    return UserNumericLocale().decimal;
}

int FormatCString(CString& text, const char* format, ...)
{
    std::string formatted;
    va_list args;
    va_start(args, format);
    FormatLocale(formatted, format, args);
    va_end(args);

    // The string's room grows in steps of 4096 characters; a room beyond a million is a
    // runaway text, not a real one.
    int length = static_cast<int>(formatted.size());
    long long room = 4096;
    while (room < static_cast<long long>(formatted.size()) + 1)
    {
        if (room > 1000000) break;
        room += 4096;
    }
    if (room > 1000000) TRACE_C("Prilis velky buffer, pravdepodobne jde o chybu.");
    char* buffer = text.GetBuffer(static_cast<int>(room) - 1);
    if (!buffer) TRACE_C("Nedostatek pameti!");
    memcpy(buffer, formatted.data(), length);
    buffer[length] = '\0';
    text.ReleaseBuffer(length);
    return length;
}

int FormatBuffer(char* buffer, int size, const char* format, ...)
{
    if (size <= 0) return -1;
    std::string formatted;
    va_list args;
    va_start(args, format);
    FormatLocale(formatted, format, args);
    va_end(args);
    StrCpyN(buffer, formatted.c_str(), size);
    return formatted.size() < static_cast<size_t>(size) ? static_cast<int>(formatted.size()) : -1;
}

// ---------------------------------------------------------------------------------------
// Rounding. The NaN test comes first: the main program traps invalid operations, and an
// ordered comparison with a NaN is one.

int RoundToInt(double value)
{
    if (std::isnan(value) || value <= -2147483648.0) return INT32_MIN;
    if (value >= 2147483647.0) return INT32_MAX;
    return value >= 0 ? static_cast<int>(value + 0.5) : static_cast<int>(value - 0.5);
}

double RoundToDecimals(double value, int decimals)
{
    if (std::isnan(value) || value <= -2147483648.0) return -2147483648.0;
    if (value >= 2147483647.0) return 2147483647.0;
    double scale = pow(10.0, decimals);
    return ceil(value * scale - 0.49) / scale;
}

// ---------------------------------------------------------------------------------------
// Paths

namespace {

inline bool IsPathSeparator(char c)
{
    return c == '\\' || c == ':';
}

// The last "\" or ":" of the path, or null.
const char* LastSeparator(const char* path)
{
    const char* last = NULL;
    for (const char* p = path; *p; ++p)
        if (IsPathSeparator(*p)) last = p;
    return last;
}

}  // namespace

void AddBackslash(const char* source, char* destination)
{
    size_t length = strlen(source);
    if (destination != source) memmove(destination, source, length + 1);
    if (length == 0 || IsPathSeparator(destination[length - 1])) return;
    destination[length] = '\\';
    destination[length + 1] = '\0';
}

void AddBackslashCStr(CString& path)
{
    int length = path.GetLength();
    if (length == 0 || IsPathSeparator(path[length - 1])) return;
    path += '\\';
}

void GetFileExtension(const char* path, char* extension)
{
    const char* dot = strrchr(path, '.');
    StrCpyN(extension, dot ? dot + 1 : "", 4);
}

void GetFileExtensionAll(const char* path, char* extension)
{
    const char* dot = strrchr(path, '.');
    strcpy(extension, dot ? dot + 1 : "");
}

void GetFileName(const char* path, char* name)
{
    const char* separator = LastSeparator(path);
    memmove(name, separator ? separator + 1 : path, strlen(separator ? separator + 1 : path) + 1);
}

char* GetFileTitle(const char* path, char* title)
{
    GetFileName(path, title);
    char* dot = strchr(title, '.');
    if (!dot) return NULL;
    *dot = '\0';
    return dot;
}

void GetFileDirectory(const char* path, char* directory)
{
    const char* separator = LastSeparator(path);
    if (!separator)
    {
        directory[0] = '\0';
        return;
    }
    if (separator == path)
    {
        // The only separator is a leading one: the root itself.
        StrCpy(directory, path[0] == '\\' ? "\\" : "");
        return;
    }
    size_t length = separator - path;
    memmove(directory, path, length);
    directory[length] = '\0';
}

// ---------------------------------------------------------------------------------------
// Tokens

int FindToken(int n, const char* text, const char* delimiters)
{
    if (n < 1) return -1;
    const char* p = text;
    for (int found = 1; found < n; ++found)
    {
        p += strcspn(p, delimiters);
        if (*p == '\0') return -1;
        ++p;
    }
    return static_cast<int>(p - text);
}

char* GetToken(int n, const char* text, const char* delimiters, char* token, int size)
{
    if (size <= 0) return token;
    int start = FindToken(n, text, delimiters);
    if (start < 0)
    {
        token[0] = '\0';
        return token;
    }
    int length = static_cast<int>(strcspn(text + start, delimiters));
    if (length > size - 1) length = size - 1;
    memmove(token, text + start, length);
    token[length] = '\0';
    return token;
}

char* GetTokenCStr(int n, const CString& text, const char* delimiters, char* token, int size)
{
    return GetToken(n, text, delimiters, token, size);
}

void GetTokenCString(int n, const CString& text, const char* delimiters, CString& token)
{
    const char* whole = text;
    int start = FindToken(n, whole, delimiters);
    if (start < 0)
    {
        token.Empty();
        return;
    }
    token = CString(whole + start, static_cast<int>(strcspn(whole + start, delimiters)));
}

// ---------------------------------------------------------------------------------------
// Characters

int IsAllDigits(const char* text)
{
    if (!text || !*text) return 0;
    for (; *text; ++text)
        if (*text < '0' || *text > '9') return 0;
    return 1;
}

void ReplaceChar(char* text, char from, char to)
{
    for (; *text; ++text)
        if (*text == from) *text = to;
}

namespace {

inline bool IsControlOrBlank(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}

}  // namespace

void TrimLeftControlChars(const char* source, char* destination)
{
    while (IsControlOrBlank(*source))
        ++source;
    memmove(destination, source, strlen(source) + 1);
}

void TrimRightControlChars(const char* source, char* destination)
{
    size_t length = strlen(source);
    while (length > 0 && IsControlOrBlank(source[length - 1]))
        --length;
    memmove(destination, source, length);
    destination[length] = '\0';
}

void TrimControlChars(const char* source, char* destination)
{
    TrimLeftControlChars(source, destination);
    TrimRightControlChars(destination, destination);
}

void TrimSpaces(const char* source, char* destination)
{
    while (*source == ' ')
        ++source;
    size_t length = strlen(source);
    while (length > 0 && source[length - 1] == ' ')
        --length;
    memmove(destination, source, length);
    destination[length] = '\0';
}
