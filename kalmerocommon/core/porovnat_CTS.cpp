#include "porovnat_CTS.h"

#include <stdlib.h>
#include <string.h>
#include <string>

#include "porovnat_CM.h"
#include "trace.h"

namespace {

// The first two tokens of the text between dashes; empty tokens do not count.
void SplitAtDashes(const char* text, std::string& first, std::string& second)
{
    std::string* tokens[2] = {&first, &second};
    int found = 0;
    const char* p = text;
    while (*p != '\0' && found < 2)
    {
        while (*p == '-') p++;
        if (*p == '\0') break;
        const char* start = p;
        while (*p != '\0' && *p != '-') p++;
        tokens[found++]->assign(start, p - start);
    }
}

// The ordinal as atoi reads it (0 when missing or not a number); one too long for a long
// is held at the largest value instead of overflowing.
long Ordinal(const std::string& token)
{
    return strtol(token.c_str(), nullptr, 10);
}

}  // namespace

int PorovnatCTS(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr)
    {
        TRACE_ERROR("PorovnatCTS(): nektery z parametru je NULL!");
        return 0;
    }
    if (strchr(a, '-') == nullptr || strchr(b, '-') == nullptr)
    {
        TRACE_ERROR("PorovnatCTS(): nektery z parametru neni ve formatu CM-nn!");
        return 0;
    }
    std::string roomA, ordinalA, roomB, ordinalB;
    SplitAtDashes(a, roomA, ordinalA);
    SplitAtDashes(b, roomB, ordinalB);
    int order = PorovnatCM(roomA.c_str(), roomB.c_str());
    if (order != 0) return order;
    long numberA = Ordinal(ordinalA), numberB = Ordinal(ordinalB);
    if (numberA > numberB) return 1;
    if (numberA < numberB) return -1;
    return 0;
}
