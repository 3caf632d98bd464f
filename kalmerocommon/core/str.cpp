#include "str.h"

#include <windows.h>
#include <stdlib.h>
#include <string.h>

#include "trace.h"

namespace {

unsigned char lowerCaseTable[256];

// The table is needed before main() by other static objects, so it is filled by an early
// initialiser of its own; the library's ordered start-up runs the case tables right after
// the trace client.
struct LowerCaseTableInit
{
    LowerCaseTableInit() { InitLowerCaseTable(); }
};
LowerCaseTableInit lowerCaseTableInit __attribute__((init_priority(120)));

}  // namespace

char* StrCat(char* destination, const char* source)
{
    return strcat(destination, source);
}

char* StrCpy(char* destination, const char* source)
{
    return strcpy(destination, source);
}

char* StrCpyN(char* destination, const char* source, int size)
{
    if (size <= 0) return destination;
    int i = 0;
    for (; i < size - 1 && source[i] != '\0'; ++i)
        destination[i] = source[i];
    destination[i] = '\0';
    return destination;
}

int StrLen(const char* text)
{
    return text ? static_cast<int>(strlen(text)) : 0;
}

int WStrLen(const wchar_t* text)
{
    return text ? static_cast<int>(wcslen(text)) : 0;
}

char* StrDup(const char* text)
{
    if (!text) return NULL;
    size_t size = strlen(text) + 1;
    char* copy = static_cast<char*>(malloc(size));
    if (!copy)
    {
        TRACE_ERROR("Low memory.");
        return NULL;
    }
    memcpy(copy, text, size);
    return copy;
}

int StrICmp(const char* a, const char* b)
{
    const unsigned char* pa = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* pb = reinterpret_cast<const unsigned char*>(b);
    for (;; ++pa, ++pb)
    {
        if (*pa == *pb)
        {
            if (*pa == 0) return 0;
            continue;
        }
        unsigned char la = lowerCaseTable[*pa];
        unsigned char lb = lowerCaseTable[*pb];
        if (la == lb) continue;
        return la < lb ? -1 : 1;
    }
}

void InitLowerCaseTable()
{
    char chars[256];
    for (int i = 0; i < 256; ++i)
        chars[i] = static_cast<char>(i);
    // Byte 0 stays 0; the rest is folded by the system in its ANSI code page.
    CharLowerBuffA(chars + 1, 255);
    for (int i = 0; i < 256; ++i)
        lowerCaseTable[i] = static_cast<unsigned char>(chars[i]);
}

const unsigned char* LowerCaseTable()
{
    return lowerCaseTable;
}
