#include "porovnat_CM.h"

#include <string.h>

#include "trace.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Compares the leading decimal numbers of two texts that begin with the same number of
// zeros (already walked over) by their digits, so that numbers of any length compare right.
int CompareLeadingNumbers(const char* a, const char* b)
{
    while (*a == '0') a++;
    while (*b == '0') b++;
    size_t digitsA = 0, digitsB = 0;
    while (IsDigit(a[digitsA])) digitsA++;
    while (IsDigit(b[digitsB])) digitsB++;
    if (digitsA != digitsB) return digitsA < digitsB ? -1 : 1;
    int order = strncmp(a, b, digitsA);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace

int PorovnatCM(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr)
    {
        TRACE_ERROR("PorovnatCM(): nektery z parametru je nullptr!");
        return 0;
    }
    if (!IsDigit(a[0]) || !IsDigit(b[0]))
    {
        int order = strcmp(a, b);
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    size_t i = 0;
    while (a[i] == '0' && b[i] == '0') i++;
    if (a[i] == '0' && b[i] != '0') return -1;
    if (b[i] == '0' && a[i] != '0') return 1;
    if (a[i] == '\0' || b[i] == '\0')
    {
        TRACE_ERROR("PorovnatCM(): jeden z parametru neobsahuje validni cislo!");
        return 0;
    }
    int order = CompareLeadingNumbers(a, b);
    if (order != 0) return order;
    size_t lengthA = strlen(a), lengthB = strlen(b);
    if (lengthA != lengthB) return lengthA < lengthB ? -1 : 1;
    // Signed, so the accented letters of code page 1250 come before the ASCII letters.
    signed char lastA = (signed char)a[lengthA - 1];
    signed char lastB = (signed char)b[lengthB - 1];
    if (lastA == lastB) return 0;
    return lastA < lastB ? -1 : 1;
}
